/*
 * Classifies a receipt by comparing amount and balance, and works out what a late instalment
 * costs. The kind offered and the kind checked both rest on the one comparison in cents, so they
 * cannot disagree over a fraction of a cent. The interest part works with four decimals instead.
 */
#include "billing/RegrasDoRecebimento.h"

#include "platform/text/NumberFormat.h"

namespace cv::billing::recebimento {

int comparaComSaldo(double valor, double saldo)
{
    const double v = text::roundMoney(valor), s = text::roundMoney(saldo);
    return v < s ? -1 : (v > s ? 1 : 0);
}

QString tipoDaBaixa(double valor, double saldo, bool liquidar)
{
    switch (comparaComSaldo(valor, saldo)) {
    case -1: return QLatin1String(liquidar ? ParcialLiquidando : Parcial);
    case 0: return QLatin1String(Exato);
    default: return QLatin1String(ComAcrescimo);
    }
}

// Below the balance both partial kinds fit, since the choice to settle is not known here; an
// unknown kind never fits.
bool tipoConfere(const QString &tipo, double valor, double saldo)
{
    const QString t = tipo.trimmed();
    const int c = comparaComSaldo(valor, saldo);
    if (t == QLatin1String(Parcial) || t == QLatin1String(ParcialLiquidando))
        return c < 0;
    if (t == QLatin1String(Exato))
        return c == 0;
    if (t == QLatin1String(ComAcrescimo))
        return c > 0;
    return false;
}

// The first failing check gives the message, so the order matters. An amount of 0.004 rounds to
// zero and is refused.
QString recusaDaBaixa(const QString &situacaoDaDuplicata, const QString &serieDaFatura, double saldo, double valor)
{
    if (situacaoDaDuplicata.trimmed() == QLatin1String("LIQUIDADA"))
        return QString::fromUtf8("Essa Duplicata já foi Liquidada");
    if (serieDaFatura.trimmed().startsWith(u'P', Qt::CaseInsensitive))
        return QString::fromUtf8("Não é possível efetuar recebimento em pré-fatura!");
    if (text::roundMoney(saldo) <= 0)
        return QStringLiteral("Essa Fatura não pode ser Baixada.");
    if (text::roundMoney(valor) <= 0)
        return QString::fromUtf8("Valor Pago não é Válido");
    return {};
}

} // namespace cv::billing::recebimento

namespace cv::billing::juros {

namespace {
double quatroCasas(double v) { return text::roundHalfEven(v, 4); }
} // namespace

// With 2.00 a day, 36 hours late, a fine of 2.00 and a balance of 100.00, the days are 1.5, the
// interest 3.00 and the total 105.00. If either date is invalid, the days stay 0 and no interest
// accrues.
CalculoDosJuros preencheCalculoDeJuros(const DadosDosJuros &d)
{
    CalculoDosJuros c;
    c.despesas = d.despesas < 0 ? 0 : quatroCasas(d.despesas);
    c.ate = d.ate;
    if (d.vencimento.isValid() && d.ate.isValid()) {
        c.dias = double(d.vencimento.msecsTo(d.ate)) / 86400000.0;
        if (c.dias < 0) {
            c.ate = d.vencimento;
            c.dias = 0;
        }
    }
    c.juros = quatroCasas(d.jurosAoDia * c.dias);
    // the fine counts even when the instalment is not late yet
    c.jurosMaisDespesas = quatroCasas(c.despesas + c.juros + d.multa + d.taxaBancaria);
    c.valorAPagar = quatroCasas(c.jurosMaisDespesas + d.saldo);
    return c;
}

} // namespace cv::billing::juros
