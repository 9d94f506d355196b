/*
 * Builds the region register by filling in a configuration for the generic register screen, which
 * supplies the form itself. The constructor passes that configuration to the base class, then
 * adjusts the generated controls and hooks the new-record signal so that the server supplies the
 * code. The user therefore types only the description.
 */
#include "registers/Regiao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"

namespace cv::registers {

namespace {

cv::ui::RegisterConfig configuracaoRegiao(remote::ConnectionBroker *comercial)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_Regiao");
    c.caption = QStringLiteral("Cadastro de Regiões");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Regiao"));
    c.connection = comercial;
    c.provider = QStringLiteral("DataSetProvider_Regiao");
    c.captions.cadastro = QStringLiteral("  Manutenção  ");
    c.deleteQuestion = QStringLiteral("Deseja excluir esta Região");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Formulários");
    c.columns = {{QStringLiteral("Regiao"), QStringLiteral("Região"), 70, {}}, {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 380, {}}};
    c.fields = {campo("Regiao", "Região"), campo("Descricao", "Descrição")};
    return c;
}

} // namespace

// The connection is resolved twice because the base class is constructed before m_comercial
// receives its value.
TForm_Regiao::TForm_Regiao(remote::ConnectionBroker *comercial, QWidget *parent)
    : RegisterScreen(configuracaoRegiao(conexao(comercial, Servidor::Comercial)), parent), m_comercial(conexao(comercial, Servidor::Comercial))
{
    // The code is assigned by the afterNew handler below, so its control is locked and the first
    // editable control becomes the description.
    if (auto *w = control(QStringLiteral("Regiao")))
        w->setEnabled(false);
    setFirstEdit(control(QStringLiteral("Descricao")));
    // The code comes from the server, so two workstations creating regions in the same second
    // never share one.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        // The error is handled here because an exception must not leave a Qt slot; after a failure
        // the new record stays open without a code.
        try {
            dataSet()->fieldByName(QStringLiteral("Regiao"))
                ->setValue(m_comercial->appServer().call(QStringLiteral("ProximoCodigoClientes"), {QStringLiteral("Regiao")}));
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    });
}

} // namespace cv::registers
