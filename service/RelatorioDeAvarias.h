#pragma once
// The damage report ("RELATÓRIO PARA ANÁLISE DE AVARIAS"), A4 landscape: one line per damaged
// invoice, grouped by the process's branch, with branch and grand totals. A process's indemnity
// is added once to the totals, however many damaged invoices it has (each line still shows
// it). The screen TForm_AvariaRelatorio (menu row Form_AvariaRelatorio) selects the rows with
// the named statement RelatorioDeAvarias on the general data server.

#include "platform/data/Provider.h"
#include "platform/print/PageModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace cv::service {

struct LinhaDeAvaria {
    QString filial, sigla, lancamento, controle, conhecimento, razaoSocial, notaFiscal, tipoDeAvaria, descricao;
    QDateTime emissao, pagamento;
    int volumes = 0;
    double valorDaIndenizacao = 0;
};

struct FiltrosDeAvarias {
    QString empresa, tipoDeEndereco, endereco, numero, cidade, uf;
    QString avariaEmitida = QStringLiteral("TODAS"), cteEmitido = QStringLiteral("TODAS"), situacao = QStringLiteral("TODAS");
    QDate inicio, fim;
    bool especificarIndenizado = false;
    QString cnpjIndenizado, nomeDoIndenizado;
    QDateTime impressoEm;
};

// The statement's conditions and parameters, in the order the screen's choices add them.
struct ConsultaDeAvarias {
    QString sql;
    data::Params params;
};
ConsultaDeAvarias consultaDeAvarias(const FiltrosDeAvarias &f);

struct TotaisDeAvarias {
    QList<std::pair<QString, double>> porFilial;
    double geral = 0;
};
// Each process once, in the rows' branch order.
TotaisDeAvarias totaisDeAvarias(const QList<LinhaDeAvaria> &linhas);

cv::print::PageDocument relatorioDeAvarias(const QList<LinhaDeAvaria> &linhas, const FiltrosDeAvarias &f);

} // namespace cv::service
