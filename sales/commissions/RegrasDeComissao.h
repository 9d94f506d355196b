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

// The selection's variants: R one row per invoice (the receipt), B one row per bill.
namespace variante {
inline constexpr auto PorFatura = "R";
inline constexpr auto PorConhecimento = "B";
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
