#pragma once
// What the accountant and the service takers were sent: the status calls of their XML screens
// mark the bills of a sent list, each with a history line by the session's user.

#include <QString>

namespace cv::data { struct DataPacket; }
namespace cv::db { class Connection; }

namespace cv::cte::server {

struct Autor;

inline constexpr auto TelaEnvioXmlContador = "Form_EnvioXMLCTeContador";
inline constexpr auto TelaEnvioXmlTomador = "Form_EnvioXMLCTe";

enum class DestinoDoXml { Contador, Tomador };

// Marks XMLContadorEnviado or XMLTomadorEnviado "SIM" for the rows (FilialLancamento,
// Controle) of the packet, in one transaction. Only bills of a branch the screens offer (a
// registered branch, "FR" excluded) are marked; unknown keys are skipped, a key listed twice
// counts once. Answers the number of bills marked. RemoteError "input" for a packet without
// the two columns.
int registraEnvioDoXml(db::Connection &c, DestinoDoXml destino, const data::DataPacket &enviados, const Autor &autor);

} // namespace cv::cte::server
