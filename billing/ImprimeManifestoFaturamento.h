#pragma once
// The manifest report for billing: a manifest's bills with their invoicing state, 132 columns at
// 17 cpi, through the spooler, previewed or printed directly. Reads through DataSetProvider_Geral
// of the general data identity (the licence server).

#include "billing/RegrasDoManifesto.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace cv::print { class TextJob; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing {

struct LinhaDoManifestoFaturamento {
    QString cnpj, razaoSocial, conhecimento, cifFob, condicao, grupo;
    double frete = 0;
    QVariant prazo;   // null: none
    QString empresa, fatura, serieDaFatura;
    QDateTime emissaoDaFatura;
};

struct CabecalhoDoManifestoFaturamento {
    QString empresa;                     // the company's name
    QString manifesto, emissao, siglaOrigem, siglaDestino, ordem;
    manifesto::TipoDoRelatorio tipo = manifesto::TipoDoRelatorio::Todos;
    bool valorFrete = true;
};

// Lays the report out on an open job: heading lines 1 to 7 on each page, bills from line 8 to
// 60, then the totals. `avanca` runs once per bill.
void imprimeManifestoFaturamento(print::TextJob &job, const CabecalhoDoManifestoFaturamento &c,
                                 const QList<LinhaDoManifestoFaturamento> &linhas, const std::function<void()> &avanca = {});

// The report of one manifest. `colunaDaOrdem` must be one of the six order columns. Throws
// data::RemoteError when the rows cannot be read, std::invalid_argument for an unknown kind or
// column; a cancelled set-up prints nothing. True when the pages went out (or were previewed).
bool ImprimeManifestoFaturamento(const QString &visualizar, bool valorFrete, const QString &filial, const QString &tipo,
                                 const QString &ordem, const QString &emissao, const QString &colunaDaOrdem, const QString &manifesto,
                                 const QString &serie, const QString &numeroDaViagem, remote::ConnectionBroker *geral = nullptr);

} // namespace cv::billing
