#pragma once
// The server identities a socket names when it connects (ProgID and GUID). One application
// server serves them all on one port; two sockets naming the same identity get two sessions.

#include <QString>
#include <span>

namespace cv::remote {

struct ServerIdentity {
    const char *progId;
    const char *guid;
};

namespace identity {
inline constexpr ServerIdentity Acesso{"ServidorCarrovelox30.ServidorAcesso", "{A372EC80-4363-48A7-8BA7-B65197CD0098}"};
inline constexpr ServerIdentity Licenca{"ServidorCarrovelox30.ServidorLicencas", "{02D1AE95-66C5-4DEF-A64E-4BFAD8573A44}"};
inline constexpr ServerIdentity Coleta{"ServidorCarrovelox30.ServidorColeta", "{4FED19E4-5DDB-41A4-AC81-D739AD72E4CB}"};
inline constexpr ServerIdentity Operacional{"ServidorCarrovelox30.ServidorOperacional", "{2830D5B1-FE6C-4F8F-B4B3-0B1518244EC6}"};
inline constexpr ServerIdentity OperacionalCadastro{"ServidorCarrovelox30.ServidorCadastro", "{459E3487-3A59-458C-A6F2-F315C30986A0}"};
inline constexpr ServerIdentity Faturamento{"ServidorCarrovelox30.ServidorFinanceiro", "{B286AA07-8E89-4EA7-86AF-2686A12E2DB3}"};
inline constexpr ServerIdentity Comercial{"ServidorCarrovelox30.ServidorComercial", "{0A252FE5-1A4F-4D8E-9065-3207692CC6D6}"};
inline constexpr ServerIdentity Logistica{"ServidorCarrovelox30.ServidorLogistica", "{B1A5FBFE-BA01-4439-8DD9-0FBF24646672}"};
inline constexpr ServerIdentity Edi{"ServidorCarrovelox30.ServidorEdi", "{63DDF421-52D3-492E-BD5D-135DD01EC88A}"};
inline constexpr ServerIdentity Envio{"ServidorEmail.Servidor_Email", "{406117E0-3686-4265-AAFD-F8D37CC3E9D0}"};
inline constexpr ServerIdentity LogGerencial{"ServidorCarrovelox30.LogisticaGerencial", "{75711AD4-9DE2-437C-8FCD-0C63424F273D}"};
inline constexpr ServerIdentity Promocional{"ServidorCarrovelox30.ServidorLogisticaPromocional", "{A5184BCF-2F1A-4F47-BADE-7F72AEF29F54}"};
// The second EDI pair names the same server as `Edi`, in a session of its own.
inline constexpr ServerIdentity ServidorEdi = Edi;
inline constexpr ServerIdentity ServidorEdiVastrel{"ServidorVastrel.ServidorEdiVastrel", "{03CA951F-3D0F-4B24-A4A2-9205349C8EBD}"};
inline constexpr ServerIdentity TransferenciaXML{"ServidorOperacional.Server_TransferenciaXML", "{AA9FFE0B-98A1-454D-86C5-32AFD2F9A1C6}"};
} // namespace identity

// Every distinct identity the server accepts (fourteen: the two EDI pairs share one).
std::span<const ServerIdentity> serverIdentities();

// Finds the identity a client named. With a GUID the GUID decides and a ProgID, when also
// given, must belong to it; without one the ProgID decides. Both compare case-insensitively.
const ServerIdentity *findServerIdentity(const QString &progId, const QString &guid);

} // namespace cv::remote
