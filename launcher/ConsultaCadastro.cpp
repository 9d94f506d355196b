#include "launcher/ConsultaCadastro.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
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

void somenteNaInclusao(ui::RegisterScreen &tela, const QStringList &campos)
{
    data::ClientDataSet *ds = tela.dataSet();
    const auto ajusta = [&tela, ds, campos] {
        const bool inserindo = ds->state() == data::DataSetState::Insert;
        for (const QString &campo : campos) {
            if (data::Field *f = ds->active() ? ds->findField(campo) : nullptr)
                f->setReadOnly(!inserindo);
            // the controls saw the state change before this
            if (auto *controle = dynamic_cast<ui::DataControl *>(tela.control(campo)))
                controle->refresh();
        }
    };
    QObject::connect(ds, &data::ClientDataSet::stateChanged, &tela, ajusta);
    ajusta();
}

} // namespace cv::launcher
