/*
 * Answers the layouts' requests for one invoice by field name, from data already in memory.
 * FonteDaFatura keeps a reference to that data, which must outlive it. Text requests end in
 * textoDoCampo, which formats by value type and then by field, while number requests return the
 * raw value. An unknown list reads as empty, but an unknown predicate or look-up throws.
 */
#include "billing/printouts/DadosDaFatura.h"

#include "platform/text/NumberFormat.h"

#include <QDateTime>

namespace cv::billing {

// Takes the first row as the current instalment and does no sorting, so the list must arrive in
// order. The empty row is static to keep the returned reference valid after the call.
const RegistroDaFatura &DadosDaFatura::duplicata() const
{
    static const RegistroDaFatura nenhuma;
    return duplicatas.isEmpty() ? nenhuma : duplicatas.first();
}

namespace {

bool ehData(const QVariant &v)
{
    return v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate;
}

// A number delivered as a string does not count here, so it gets no format and prints as it came.
bool ehNumero(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Int: case QMetaType::LongLong:
    case QMetaType::UInt: case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// The two display formats of the invoice's numbers: the amounts of the invoice and of the
// instalment take thousands; the instalment's discount and the bill's values do not.
QString mascara(const QString &conjunto, const QString &campo)
{
    // Field names are lowered before the comparison, so entries in these lists must be written in
    // lower case.
    static const QStringList daFatura{"valordafatura", "taxadejurosaodia", "multaporatraso", "desconto"};
    static const QStringList daDuplicata{"valordaduplicata", "saldo", "valorjurosaodia", "valordamulta"};
    const QString c = campo.toLower();
    if (conjunto.isEmpty())
        return daFatura.contains(c) ? QStringLiteral("###,###0.00") : QString();
    if (conjunto == QLatin1String("Duplicata"))
        return daDuplicata.contains(c) ? QStringLiteral("###,###0.00") : (c == QLatin1String("desconto") ? QStringLiteral("0.00") : QString());
    // Applies to every number of the bill links, whole ones included, so a count would also print
    // with two decimals.
    if (conjunto == QLatin1String("Controle"))
        return QStringLiteral("0.00");
    return {};
}

} // namespace

QString textoDoCampo(const QString &conjunto, const QString &campo, const QVariant &valor)
{
    // Must come first: a null value can still carry a numeric type and would otherwise print as
    // zero.
    if (!valor.isValid() || valor.isNull())
        return {};
    if (ehData(valor)) {
        const QDateTime dt = valor.toDateTime();
        QString t = dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        // A plain date converts to midnight and so prints without a time; a value at 14:30 gets "
        // 14:30:00" after the date.
        if (dt.time() != QTime(0, 0))
            t += QLatin1Char(' ') + dt.time().toString(QStringLiteral("hh:mm:ss"));
        return t;
    }
    if (ehNumero(valor)) {
        const QString m = mascara(conjunto, campo);
        if (!m.isEmpty())
            return text::formatFloat(m, valor.toDouble());
        return text::floatToStr(valor.toDouble());
    }
    return valor.toString();
}

// List names are case-sensitive, unlike field names. The row methods turn the null result into
// zero rows, blank text or 0.
const QList<RegistroDaFatura> *FonteDaFatura::lista(const QString &nome) const
{
    if (nome == QLatin1String("Duplicata"))
        return &m_dados.duplicatas;
    if (nome == QLatin1String("Controle"))
        return &m_dados.controle;
    if (nome == QLatin1String("Historico"))
        return &m_dados.historico;
    if (nome == QLatin1String("Ctrc"))
        return &m_dados.ctrc;
    return nullptr;
}

QString FonteDaFatura::text(const QString &field) const
{
    // The prefix is 10 characters long, so "Duplicata.Ordem" becomes field "Ordem" of row 0. Going
    // through rowText also applies the instalment's formats, and gives blank text when there is no
    // instalment.
    if (field.startsWith(QLatin1String("Duplicata.")))
        return rowText(QStringLiteral("Duplicata"), 0, field.mid(10));
    return textoDoCampo({}, field, m_dados.fatura.valor(field));
}

double FonteDaFatura::number(const QString &field) const
{
    if (field.startsWith(QLatin1String("Duplicata.")))
        return rowNumber(QStringLiteral("Duplicata"), 0, field.mid(10));
    return m_dados.fatura.numero(field);
}

bool FonteDaFatura::isNull(const QString &field) const
{
    // Without instalments the value is invalid, so every "Duplicata." field counts as null.
    const QVariant v = field.startsWith(QLatin1String("Duplicata.")) ? m_dados.duplicata().valor(field.mid(10))
                                                                     : m_dados.fatura.valor(field);
    return !v.isValid() || v.isNull();
}

int FonteDaFatura::rowCount(const QString &list) const
{
    const auto *l = lista(list);
    return l ? int(l->size()) : 0;
}

QString FonteDaFatura::rowText(const QString &list, int row, const QString &field) const
{
    const auto *l = lista(list);
    if (!l || row < 0 || row >= l->size())
        return {};
    return textoDoCampo(list, field, l->at(row).valor(field));
}

double FonteDaFatura::rowNumber(const QString &list, int row, const QString &field) const
{
    const auto *l = lista(list);
    if (!l || row < 0 || row >= l->size())
        return 0;
    return l->at(row).numero(field);
}

// No predicate is defined for invoices, so a layout that asks for one stops with its name in the
// error.
bool FonteDaFatura::predicate(const QString &name) const
{
    throw print::layout::LayoutError("predicado desconhecido: " + name.toStdString());
}

QStringList FonteDaFatura::lookup(const QString &name) const
{
    // A missing telephone gives an empty list, not a list holding one blank line.
    if (name == QLatin1String("TelefoneComercial"))
        return m_dados.telefoneComercial.isEmpty() ? QStringList() : QStringList{m_dados.telefoneComercial};
    if (name == QLatin1String("InstrucoesDaConta"))
        return m_dados.instrucoesDaConta;
    throw print::layout::LayoutError("consulta desconhecida: " + name.toStdString());
}

} // namespace cv::billing
