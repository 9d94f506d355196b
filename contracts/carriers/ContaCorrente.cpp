/*
 * Pure rules over codes, amounts and dates that keep no state between calls: a typed code is
 * padded, tested against the reserved range and matched to one amount column, and an instalment
 * count becomes a list of due dates.
 */
#include "contracts/carriers/ContaCorrente.h"

#include <QRegularExpression>

namespace cv::contracts::carriers {

QString codigoDoLancamento(const QString &digitado)
{
    const QString t = digitado.trimmed();
    static const QRegularExpression digitos(QStringLiteral("^\\d{1,3}$"));
    if (!digitos.match(t).hasMatch())
        return t;
    return t.rightJustified(3, u'0');
}

bool codigoDoSistema(const QString &codigo)
{
    const QString c = codigo.trimmed();
    // The order is that of text, so the code must be padded first: "007" sorts below "050", while
    // a bare "7" sorts above it.
    return c.isEmpty() || c.compare(QLatin1String(UltimoCodigoDoSistema)) <= 0;
}

ValoresDoItem valoresDoItem(const QString &debitoCredito, double debito, double credito)
{
    if (debitoCredito.trimmed().compare(QLatin1String("D"), Qt::CaseInsensitive) == 0)
        return {debito > 0 ? debito : 1.0, 0};
    return {0, credito > 0 ? credito : 1.0};
}

QList<ParcelaAutomatica> parcelasAutomaticas(const QString &mesAno, int parcelas, int porMes)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d{2})/(\\d{4})$"));
    const auto m = forma.match(mesAno.trimmed());
    if (!m.hasMatch() || parcelas < 1 || (porMes != 1 && porMes != 2))
        return {};
    const QDate primeiro(m.captured(2).toInt(), m.captured(1).toInt(), 1);
    if (!primeiro.isValid())
        return {};
    QList<ParcelaAutomatica> out;
    for (int i = 0; i < parcelas; ++i) {
        // At two a month the month advances on each second instalment: three from "11/2030" fall
        // on 01/11, 15/11 and 01/12.
        const QDate mes = primeiro.addMonths(i / porMes);
        out.append({i + 1, porMes == 2 && i % 2 == 1 ? mes.addDays(14) : mes});
    }
    return out;
}

} // namespace cv::contracts::carriers
