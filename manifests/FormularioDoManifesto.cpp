/*
 * Looks up the layout code of a branch and series with a single query, trimming both keys before
 * they are bound.
 */
#include "manifests/FormularioDoManifesto.h"

#include "manifests/Consultas.h"
#include "registers/Comum.h"

namespace cv::manifests {

QString codigoDoFormularioDoManifesto(data::ProviderConnection *operacional, const QString &filial, const QString &serie)
{
    const data::DataPacket r = registers::consulta(operacional, QString::fromUtf8(consulta::FormularioDoManifesto),
                                                   {data::Param{QStringLiteral("Filial"), filial.trimmed()},
                                                    data::Param{QStringLiteral("Serie"), serie.trimmed()},
                                                    data::Param{QStringLiteral("TipoDeFormulario"), QStringLiteral("MANIFESTO DE VIAGEM")}});
    // With several matching rows the first one wins; a blank code comes back empty, just like a
    // missing row.
    return r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString().trimmed();
}

} // namespace cv::manifests
