#pragma once
// The address check list of a generation batch: each payer with its billing address and its
// bills, before generation from the generation screen's lists, after it from a batch's printed
// invoices. One page layout for both; the caller previews the document.

#include "platform/data/DataPacket.h"
#include "platform/print/PageModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace cv::billing {

struct ConhecimentoDaConferencia {
    QString filialLancamento, conhecimento;
    double freteTotal = 0;
};

struct BlocoDaConferencia {
    QString cnpj, razaoSocial, cobTipoDeEndereco, cobEndereco, cobNumero, cobBairro, cobCidade, cobUf, cobCep;
    QString empresa, fatura, serieDaFatura;   // after generation: the invoice shown on the city line
    QDateTime emissao;
    QList<ConhecimentoDaConferencia> conhecimentos;
    double total = 0;                         // what the block adds to the totals
};

// What the list reads: the generation screen gives its payers and their listed bills (each
// payer's total its TotalDoFrete); the batch screen gives blocosDoLote of its query.
class FonteDaConferencia {
public:
    virtual ~FonteDaConferencia() = default;
    virtual QList<BlocoDaConferencia> blocos() = 0;
};

enum class MomentoDaConferencia { AntesDaGeracao, DepoisDaGeracao };

// The batch query's rows (one per bill and instalment) as blocks: a run of rows of one Cnpj is a
// block, each bill listed and added once however many instalments its invoice has.
QList<BlocoDaConferencia> blocosDoLote(const data::DataPacket &movimento);

print::PageDocument ListaDeConferenciaDeEnderecos(FonteDaConferencia &fonte, MomentoDaConferencia momento,
                                                  const QString &lote = {});

} // namespace cv::billing
