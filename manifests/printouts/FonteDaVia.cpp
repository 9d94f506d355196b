/*
 * Resolves the names a layout reads at the moment of rendering: a value set with define wins,
 * otherwise lugar picks the dataset whose current row answers. No row is cached, so moving the
 * holder's datasets changes what the next read returns, and the holder must outlive this object
 * because only a reference is kept.
 */
#include "manifests/printouts/FonteDaVia.h"

#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/MolduraDoManifesto.h"
#include "platform/data/ClientDataSet.h"

namespace cv::manifests::printouts {

FonteDaVia::FonteDaVia(const TForm_ImpressaoViagem &f) : m_f(f) {}

const data::ClientDataSet *FonteDaVia::lugar(const QString &campo) const
{
    // A dataset without a current row is passed over, but one that has the field answers even when
    // its value is null.
    for (const data::ClientDataSet *ds : {m_f.ClientDataSet_ViaManifestoNovo, m_f.ClientDataSet_ViaNovo})
        if (ds && ds->active() && !ds->isEmpty() && !ds->eof() && ds->findField(campo))
            return ds;
    return nullptr;
}

QString FonteDaVia::text(const QString &field) const
{
    if (const auto t = m_textos.constFind(field); t != m_textos.cend())
        return *t;
    const data::ClientDataSet *ds = lugar(field);
    return ds ? ds->findField(field)->asString() : QString();
}

double FonteDaVia::number(const QString &field) const
{
    // Texts and numbers are kept apart: a name defined only as text is still looked up in the
    // datasets here.
    if (const auto n = m_numeros.constFind(field); n != m_numeros.cend())
        return *n;
    const data::ClientDataSet *ds = lugar(field);
    return ds ? ds->findField(field)->asFloat() : 0.0;
}

bool FonteDaVia::isNull(const QString &field) const
{
    if (m_textos.contains(field) || m_numeros.contains(field))
        return false;
    const data::ClientDataSet *ds = lugar(field);
    return !ds || ds->findField(field)->isNull();
}

bool FonteDaVia::predicate(const QString &name) const
{
    throw print::layout::LayoutError(("predicado desconhecido: " + name).toStdString());
}

void imprimeTabela(MolduraDoManifesto &m, const FonteDaVia &fonte, const QList<print::layout::LayoutItem> &itens, int linha)
{
    print::layout::LayoutContext c{m.job(), fonte, linha, {}, -1};
    print::layout::renderItems(itens, c);
}

} // namespace cv::manifests::printouts
