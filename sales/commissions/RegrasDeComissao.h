#pragma once
// What a seller earns on an invoice or on a bill of lading, for the commission screens, the
// receipt the server issues and the detailed printouts alike, and the options of the one
// commission selection as they travel from a screen to the server.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace cv::sales {

// The seller's switches ("SIM"/"NAO"); anything but "NAO" deducts, as the stored rows have it.
struct RegrasDoVendedor {
    QString deduzIcms, deduzDesconto;
};

struct ValoresDaFatura {
    double valor = 0, icms = 0, desconto = 0;
};

// The rounding every commission amount goes through: to the cent, halves to even.
double arredondaComissao(double valor);
// The invoice's base: its value less ICMS and discount by the seller's switches.
double baseDaFatura(const ValoresDaFatura &f, const RegrasDoVendedor &r);
// The rate is the client's link in percent; none (or 0) earns nothing.
double comissaoDaFatura(const ValoresDaFatura &f, const RegrasDoVendedor &r, double percentual);

// One bill of an invoice (or an invoice's bills summed): its freight less its ICMS unless the
// seller keeps the ICMS, and the invoice's discount, once the invoice is liquidated and the
// seller deducts it, taken off the base.
struct ValoresDoConhecimento {
    double frete = 0, icms = 0;
    double descontoDaFatura = 0;
    bool faturaLiquidada = false;
};
double baseDoConhecimento(const ValoresDoConhecimento &c, const RegrasDoVendedor &r);
double comissaoDoConhecimento(const ValoresDoConhecimento &c, const RegrasDoVendedor &r, double percentual);

// The per-invoice report's amounts, each to the cent halves to even: the base is what was
// credited (or, with nothing credited, the value less the shortfall) less the ICMS, never below
// 0, so an invoice nobody paid earns nothing instead of a negative commission.
struct ValoresDoRelatorioPorFatura {
    double valor = 0, desconto = 0, icms = 0, liquidado = 0, base = 0, comissao = 0;
};
ValoresDoRelatorioPorFatura valoresDoRelatorioPorFatura(double valor, double desconto, double icms, double liquidado, double percentual);

// A bill of the per-bill report. Its base is the freight less ICMS and its granted discounts
// (at one installation the weight and value parts instead of the whole freight, the rest shown
// as "OUTROS"); a discounted bill earns nothing in the general report.
struct ValoresDoConhecimentoNoRelatorio {
    double freteTotal = 0, freteIcms = 0, freteValor = 0, fretePeso = 0, desconto = 0;
    bool semBaseDeCalculo = false;   // the bill's FreteBaseDeCalculo is null: its base column shows 0
};
struct ComissaoDoConhecimentoNoRelatorio {
    double base = 0, baseMostrada = 0, outros = 0, comissao = 0;
};
ComissaoDoConhecimentoNoRelatorio comissaoNoRelatorioPorConhecimento(const ValoresDoConhecimentoNoRelatorio &c, double percentual,
                                                                     bool basePorComponentes, bool semComissaoComDesconto);

// The freight components a client-seller link pays commission on, each with its "SIM" switch;
// the analysis report's base is their sum.
struct ComponenteDoFrete {
    double valor = 0;
    QString paga;   // "SIM" counts it
};
double baseDosComponentes(const QList<ComponenteDoFrete> &componentes);

// The selection's variants: R one row per invoice (the receipt), B one row per bill, F one row
// per invoice for the report, ordered by seller and client.
namespace variante {
inline constexpr auto PorFatura = "R";
inline constexpr auto PorConhecimento = "B";
inline constexpr auto RelatorioPorFatura = "F";
} // namespace variante

namespace periodo {
inline constexpr auto Emissao = "Emissão";
inline constexpr auto Vencimento = "Vencimento";
inline constexpr auto Liquidacao = "Liquidação";
} // namespace periodo

namespace faturas {
inline constexpr auto EmAberto = "em Aberto";
inline constexpr auto Liquidadas = "Liquidadas (Total e/ou Parcial)";
inline constexpr auto LiquidadasTotal = "Liquidadas Total";
inline constexpr auto LiquidadasParcial = "Liquidadas Parcial";
inline constexpr auto Todas = "Todas";
} // namespace faturas

struct OpcoesDaSelecao {
    QString periodo = QString::fromUtf8(periodo::Emissao);
    bool todasAsSeries = true;
    QStringList series;                 // the checked ones; none: the session branch's own "F" series
    QString situacao = QString::fromUtf8(faturas::LiquidadasTotal);
    QString cnpjDoCliente;              // empty: every client
    QString filialDoVendedor;
    QString vendedorInicial, vendedorFinal;
    QString vendedorParecido;           // set: a LIKE pattern in place of the range
    QString faturaInicial, faturaFinal; // empty: the whole range
    QDate dataInicial, dataFinal;       // the last day whole

    QByteArray emCbor() const;
    static OpcoesDaSelecao deCbor(const QByteArray &cbor);
};

} // namespace cv::sales
