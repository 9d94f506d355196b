#pragma once
// What the freight calculation and the route location read of the bill being entered on the
// invoice entry screen. The invoice entry implements it and installs itself while it exists;
// the quotation and the tests bring their own.

#include <QString>

namespace cv::freight {

// A pickup order by its key (Coleta.FilialLancamento + Coleta.Controle).
struct ChaveDaColeta {
    QString filial;
    QString controle;
    bool vazia() const { return filial.trimmed().isEmpty() && controle.trimmed().isEmpty(); }
};

class NotaEmLancamento {
public:
    virtual ~NotaEmLancamento() = default;

    virtual int FatorDivisorio() const = 0;
    virtual QString SerieDoConhecimento() const = 0;
    virtual QString CodigoDoProduto() const = 0;
    virtual QString CnpjRemetente() const = 0;

    // The invoice entry's pickup-fee routine for the bill's sender: may let the user pick a
    // pickup order, link it to the bill and open the pickup-fee query for it. May throw.
    virtual double CalculaTaxaDeColeta(const QString &cnpjRemetente) = 0;

    // The pickup order linked to the bill (its ColetaFilial, ColetaControle); empty when none.
    virtual ChaveDaColeta ColetaDoConhecimento() const = 0;
    // The pickup-fee query: the order it was last opened for (empty when never) and its
    // TarifaDeColeta. It keeps its content when the routine links nothing, so it may still
    // hold an order of an earlier bill.
    virtual ChaveDaColeta ColetaDaTarifaDeColeta() const = 0;
    virtual double TarifaDeColeta() const = 0;
};

// The bill being entered, or null when the invoice entry screen does not exist.
NotaEmLancamento *notaEmLancamento();
// The invoice entry installs itself on creation and passes nullptr when it closes.
void setNotaEmLancamento(NotaEmLancamento *nota);

} // namespace cv::freight
