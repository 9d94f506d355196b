/*
 * Keeps a fixed table of identities and scans it for the ProgID and GUID a client sent, returning
 * a pointer into the table, valid for the whole run, or null when nothing fits.
 */
#include "platform/remote/ServerIdentities.h"

#include <array>

namespace cv::remote {

namespace {
// ServidorEdi is left out because it equals Edi. The size must match the list: a larger one would
// leave entries with null strings for the lookup to compare.
constexpr std::array<ServerIdentity, 14> kIdentities{
    identity::Acesso, identity::Licenca, identity::Coleta, identity::Operacional,
    identity::OperacionalCadastro, identity::Faturamento, identity::Comercial, identity::Logistica,
    identity::Edi, identity::Envio, identity::LogGerencial, identity::Promocional,
    identity::ServidorEdiVastrel, identity::TransferenciaXML};
} // namespace

std::span<const ServerIdentity> serverIdentities() { return kIdentities; }

const ServerIdentity *findServerIdentity(const QString &progId, const QString &guid)
{
    const QString g = guid.trimmed();
    const QString p = progId.trimmed();
    for (const auto &id : kIdentities) {
        if (!g.isEmpty()) {
            if (g.compare(QLatin1String(id.guid), Qt::CaseInsensitive) != 0)
                continue;
            // No other entry has this GUID, so a ProgID that disagrees ends the search.
            if (!p.isEmpty() && p.compare(QLatin1String(id.progId), Qt::CaseInsensitive) != 0)
                return nullptr;
            return &id;
        }
        if (!p.isEmpty() && p.compare(QLatin1String(id.progId), Qt::CaseInsensitive) == 0)
            return &id;
    }
    return nullptr;
}

} // namespace cv::remote
