/*
 * Stands in for the bill being entered: its getters return public members that a test may change
 * at any time, and the pickup-fee call is counted and can run a test's own hook.
 */
#pragma once
// The bill being entered, as a test sets it up.

#include "freight/NotaEmLancamento.h"

#include <functional>

namespace cv::freight::teste {

struct NotaFalsa : NotaEmLancamento {
    int fator = 1;
    QString serie = QStringLiteral("UNICA");
    QString produto;
    QString remetente = QStringLiteral("22.222.222/0001-22");
    ChaveDaColeta doConhecimento;
    ChaveDaColeta daTarifa;
    double tarifa = 0;
    std::function<void()> aoCalcularTaxa;   // what the pickup-fee routine does this time
    int chamadasDaTaxa = 0;

    int FatorDivisorio() const override { return fator; }
    QString SerieDoConhecimento() const override { return serie; }
    QString CodigoDoProduto() const override { return produto; }
    QString CnpjRemetente() const override { return remetente; }
    // Returns 0 whatever happens; the effect of a fee calculation is simulated by the hook, which
    // may change members such as daTarifa or tarifa.
    double CalculaTaxaDeColeta(const QString &) override
    {
        ++chamadasDaTaxa;
        // Without a hook the call only counts, since invoking an empty std::function would throw.
        if (aoCalcularTaxa)
            aoCalcularTaxa();
        return 0;
    }
    ChaveDaColeta ColetaDoConhecimento() const override { return doConhecimento; }
    ChaveDaColeta ColetaDaTarifaDeColeta() const override { return daTarifa; }
    double TarifaDeColeta() const override { return tarifa; }
};

} // namespace cv::freight::teste
