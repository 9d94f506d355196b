#include "launcher/ConsultaCadastro.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"

namespace cv::launcher {

bool abreConsulta(ui::RegisterScreen &tela, remote::ConnectionBroker *licenca, const QString &metodo, const QString &texto,
                  const QString &naoCadastrado)
{
    try {
        licenca->appServer().call(metodo, {texto});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    tela.abre();
    if (!texto.isEmpty() && tela.dataSet()->isEmpty()) {
        ui::showMessage(naoCadastrado);
        return false;
    }
    return true;
}

} // namespace cv::launcher
