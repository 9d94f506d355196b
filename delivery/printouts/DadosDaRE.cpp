/*
 * Answers a layout's questions about one list by resolving a field name to a variant and then
 * turning it into text or a number. Item rows pass through an index order, so a layout can re-sort
 * them without touching the data. The source keeps a reference to that data, which must outlive
 * it.
 */
#include "delivery/printouts/DadosDaRE.h"

#include "delivery/Instalacao.h"
#include "platform/text/NumberFormat.h"

namespace cv::delivery {

QString chaveDoItem(const QString &filialLancamento, const QString &controle)
{
    // Trimming lets padded and unpadded codes meet on one key. The bar keeps pairs apart: "1" with
    // "23" gives "1|23", while "12" with "3" gives "12|3".
    return filialLancamento.trimmed() + u'|' + controle.trimmed();
}

QString textoImpresso(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime d = v.toDateTime();
        return d.time() == QTime(0, 0) ? d.toString(QStringLiteral("dd/MM/yyyy")) : d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::Double:
    case QMetaType::Float: return text::floatToStr(v.toDouble());
    default: return v.toString();
    }
}

FonteDaRE::FonteDaRE(const DadosDaRE &dados, bool frete) : m_dados(dados), m_frete(frete)
{
    for (int i = 0; i < dados.itens.size(); ++i)
        m_ordem.append(i);
}

QVariant FonteDaRE::valor(const QString &field) const
{
    // Running values come first, so one set by a layout hides a list field of the same name.
    if (m_corrente.tem(field))
        return m_corrente.valor(field);
    // The prefix is seven characters long: "Filial.Cnpj" reads Cnpj from the letterhead, while
    // plain "Filial" falls through to the list.
    if (field.startsWith(QLatin1String("Filial."), Qt::CaseInsensitive))
        return m_dados.filial.valor(field.mid(7));
    if (field.compare(QLatin1String("TotalDeEntrega"), Qt::CaseInsensitive) == 0)
        return m_dados.totalDeEntrega;
    return m_dados.lista.valor(field);
}

QString FonteDaRE::text(const QString &field) const { return textoImpresso(valor(field)); }
double FonteDaRE::number(const QString &field) const { return valor(field).toDouble(); }
bool FonteDaRE::isNull(const QString &field) const { return valor(field).isNull(); }

int FonteDaRE::rowCount(const QString &list) const
{
    if (list == QLatin1String("Itens"))
        return int(m_ordem.size());
    if (list == QLatin1String("Obs"))
        return int(m_dados.observacoes.size());
    return 0;
}

QString FonteDaRE::rowText(const QString &list, int row, const QString &field) const
{
    // An observation is bare text, so the field name is ignored; a row out of range gives an empty
    // string.
    if (list == QLatin1String("Obs"))
        return m_dados.observacoes.value(row);
    if (list == QLatin1String("Itens") && row >= 0 && row < m_ordem.size())
        return textoImpresso(item(row).valor(field));
    return {};
}

double FonteDaRE::rowNumber(const QString &list, int row, const QString &field) const
{
    if (list == QLatin1String("Itens") && row >= 0 && row < m_ordem.size())
        return item(row).numero(field);
    return 0;
}

bool FonteDaRE::predicate(const QString &name) const
{
    const QString &n = m_dados.instalacao;
    if (name == QLatin1String("Frete"))
        return m_frete;
    if (name == QLatin1String("CABRUNEL"))
        return instalacao::enderecoNaRelacaoImpressa(n);
    if (name == QLatin1String("FENDRAL"))
        return instalacao::configuraImpressoraDaRelacao(n);
    if (name == QLatin1String("JLM"))
        return instalacao::conferenteNaRelacaoImpressa(n);
    if (name == QLatin1String("SemEndereco"))
        return instalacao::filialNoCabecalhoDaRelacao(n);
    if (name == QLatin1String("VRK"))
        return instalacao::campanhasNaRelacaoImpressa(n);
    // Stops the rendering on a misspelt name, which would otherwise pass as false. These names are
    // case-sensitive, unlike field names.
    throw print::layout::LayoutError("unknown predicate " + name.toStdString());
}

QStringList FonteDaRE::lookup(const QString &) const { return {}; }

} // namespace cv::delivery
