/*
 * Maps screen names to functions that build them, so a screen is created when its function runs
 * and not at registration, and logs a broker's closed connection in on demand.
 */
#include "billoflading/TelasEmLote.h"

#include "billoflading/AgrupaCTRC.h"
#include "billoflading/ConhecimentoProduto.h"
#include "billoflading/FreteCortesia.h"
#include "billoflading/TrocarCNPJs.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"

namespace cv::billoflading {

void registraTelasEmLote()
{
    // The lambda gives no arguments, so the screen gets its default brokers and no parent.
    ui::registerScreen(QStringLiteral("TForm_ConhecimentoProduto"), [] { return new TForm_ConhecimentoProduto; });
    ui::registerScreen(QStringLiteral("TForm_ConhecimentoEmbalagem"), [] { return new TForm_ConhecimentoEmbalagem; });
    ui::registerScreen(QStringLiteral("TForm_FreteCortesia"), [] { return new TForm_FreteCortesia; });
    ui::registerScreen(QStringLiteral("TForm_TrocarCNPJs"), [] { return new TForm_TrocarCNPJs; });
    ui::registerScreen(QStringLiteral("TForm_AgrupaCTRC"), [] { return new TForm_AgrupaCTRC; });
}

// A null broker, one without a connection or one already connected is left as it is.
void conectaSeFechado(remote::ConnectionBroker *broker)
{
    remote::SocketConnection *s = broker ? broker->connection() : nullptr;
    if (s && !s->connected())
        shell::dmConexao().conecta(*s, true);
}

} // namespace cv::billoflading
