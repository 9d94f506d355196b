#pragma once
// The damage-indemnity receipt ("PROCESSO DE INDENIZAÇÃO Nº "), Letter portrait: letterhead,
// state line, cargo, trip and delivery blocks, the damaged invoices and, at the foot of every
// page, the remarks, the amount in words and the signature lines. `ImprimeReciboAvaria` reads
// the process through the damage view and previews it; the layout is a plain function over
// the value, which the tests read.

#include "platform/print/PageModel.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

namespace cv::remote { class ConnectionBroker; }

namespace cv::service {

struct ReciboAvaria {
    // the session's company and branch
    QString razaoSocial, tipoDeEndereco, endereco, numero, cidade, uf, cep, cnpjEmpresa, email, fone, login;
    QImage logo;
    QDateTime impressoEm;
    // the process and its view
    QString filial, lancamento, situacao;
    QDateTime pagamento;
    double valorDaIndenizacao = 0;
    QString observacao, cnpjIndenizado, nomeDoIndenizado;
    QString filialLancamento, conhecimento, razaoSocialRem, cidadeRem, ufRem, razaoSocialDes, cidadeDes, ufDes;
    QDateTime dataDeEmissao;
    int volumesTotal = 0;
    double pesoTotal = 0, valorDaNota = 0;
    QString filialViagem, serie, numeroDaViagem, manifesto, arrumador, nomeMot, conferente, placaViagem, descricaoTipo, descricao;
    QDateTime emissaoViagem;
    QString filialRE, serieRE, relacaoDeEntrega, motoristaRE, placaRE, descricaoTipoRE, descricaoRE;
    QDateTime emissaoRE;
    struct Linha {
        QString notaFiscal;
        int volumes = 0;
        double valor = 0;
        QString descricao;
    };
    QList<Linha> linhas;
};

// "AGUARDANDO LANÇAMENTO NO FINANCEIRO", "AGUARDANDO PAGAMENTO", "PAGAMENTO EFETUADO EM dd/mm/yyyy"
// or "Situação".
QString linhaDaSituacao(const QString &situacao, const QDateTime &pagamento);

cv::print::PageDocument reciboDeAvaria(const ReciboAvaria &r);

// Reads the process (Filial, Lancamento) through the damage view on `operacional` and the
// indemnified party's name, with the session's company values; previews the receipt.
ReciboAvaria leReciboAvaria(cv::remote::ConnectionBroker *operacional, const QString &filial, const QString &lancamento);
void ImprimeReciboAvaria(const QString &filial, const QString &lancamento, cv::remote::ConnectionBroker *operacional = nullptr);

} // namespace cv::service
