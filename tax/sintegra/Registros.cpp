/*
 * Holds the computed parts of the tax records: counts of rate entries by CFOP, accumulated totals
 * and ICMS amounts. Each is worked out from the stored values on every call, so later changes to a
 * list or record show at once.
 */
#include "tax/sintegra/Registros.h"

#include "tax/sintegra/FuncoesSintegra.h"

#include <string>

namespace cv::tax::sintegra {

ErroDeIndiceDaLista::ErroDeIndiceDaLista(int i)
    : std::out_of_range("List index out of bounds (" + std::to_string(i) + ")"), indice(i)
{
}

namespace {

// Counts rate entries, not invoices: one invoice with CFOPs 1102, 5102 and 5405 adds one entry and
// two exits. An empty CFOP is skipped before its first character is read.
template <class Primeiros>
int contaPorCfop(const TSintegraReg50_lista &lista, Primeiros primeiros)
{
    int n = 0;
    for (int i = 0; i < lista.Count(); ++i) {
        const auto &aliquotas = lista.Items(i).Aliquotas();
        for (int k = 0; k < aliquotas.Count(); ++k) {
            const QString &cfop = aliquotas.Items(k).CFOP();
            if (!cfop.isEmpty() && QStringView(primeiros).contains(cfop[0]))
                ++n;
        }
    }
    return n;
}

// An empty list gives zero.
template <class Lista>
Currency somaAcumulada(const Lista &lista)
{
    Currency total;
    for (int i = 0; i < lista.Count(); ++i)
        total += lista.Items(i).ValorAcumulado();
    return total;
}

// The rate a tax-situation code stands for: "1700" is 17.00 %, a letter code 0.
Currency taxaDaSituacao(const QString &situacao) { return Currency::fromDouble(TextoParaValor(situacao, 2)); }

}  // namespace

int TSintegraReg50_lista::QuantEntradas() const { return contaPorCfop(*this, u"123"); }
int TSintegraReg50_lista::QuantSaidas() const { return contaPorCfop(*this, u"567"); }

Currency TSintegraReg60A_Lista::TotalAcumulado() const { return somaAcumulada(*this); }
Currency TSintegraReg60D_Lista::TotalAcumulado() const { return somaAcumulada(*this); }

// With situation "1700", a base of 200.00 gives 34.00; a letter code gives zero.
Currency TSintegraReg60D_unico::ValorICMS() const { return m_BaseCalcICMS.percent(taxaDaSituacao(m_SitTributaria)); }
Currency TSintegraReg60I_unico::ValorICMS() const { return m_BaseICMS.percent(taxaDaSituacao(m_SitTributaria)); }

}  // namespace cv::tax::sintegra
