/*
 * Connects the operational socket when needed and hands out one shared reader over its broker.
 */
#include "freight/LeitorDoPrograma.h"

#include "freight/LeitorRemoto.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Conexao.h"

namespace cv::freight {

LeitorDeTabelaDeFrete &leitorOperacional()
{
    // The connection is checked on each call, so a dropped socket is reconnected before the
    // existing reader is returned.
    shell::TdmConexao &dm = shell::dmConexao();
    if (!dm.SocketConnection_Operacional->connected())
        dm.conecta(*dm.SocketConnection_Operacional, true);
    // Built once, and only after the connection step returned; if that throws, the next call tries
    // again.
    static LeitorRemoto leitor(*dm.ConnectionBroker_Operacional);
    return leitor;
}

} // namespace cv::freight
