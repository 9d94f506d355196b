#pragma once
// The occurrence bulletin and, at one installation, the pending-goods notice: the page grids of
// an occurrence posted on a bill, as plain functions over the data the print window reads.

#include "platform/print/TextJob.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::delivery {

struct NotaDoBoletim {
    QString notaFiscal;
    int volumes = 0;
    double peso = 0;
    double valorDaNota = 0;
};

struct ParteDoBoletim {
    QString cnpj, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep;
};

struct DadosDoBoletim {
    QString filial, lancamento, codigoDaOcorrencia, descricao;
    QDateTime dataDaOcorrencia;
    QString conhecimento;
    QDateTime dataDeEmissao;
    ParteDoBoletim remetente, destinatario;
    // the posting branch
    QString cnpj, tipoDeEndereco, endereco, numero, cidade, cep;
    QList<NotaDoBoletim> notas;
    QStringList historico;
};

// Who prints and where: the session's company, state, city and login; the server's date.
struct EmissorDoBoletim {
    QString razaoSocial, uf, cidade, login;
    QDate hoje;
};

print::TextSettings ajustesDoBoletim(const QString &lancamento, bool aviso);
// Each returns the number of pages printed.
int imprimeBoletim(print::TextJob &job, const EmissorDoBoletim &e, const DadosDoBoletim &d);
int imprimeAvisoDePendencia(print::TextJob &job, const EmissorDoBoletim &e, const DadosDoBoletim &d);

} // namespace cv::delivery
