/*
 * Builds a register screen from a configuration, then adds a branch list to its edit page by hand.
 * The bearer rows and the branch list are two data sets on the same finance broker. Opening the
 * bearers also opens or refreshes the branch list, through an afterOpen hook chained to the one
 * CodigoDadoPeloServidor installs. Picking a branch in the list writes both the branch and its
 * company into the bearer being edited.
 */
#include "billing/registers/CadastroPortador.h"

#include "billing/Consultas.h"
#include "billing/registers/CadastrosDeCobranca.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"

#include <QFormLayout>

namespace cv::billing {

using registers::campo;
using registers::t;

namespace {
// Filial and Empresa are left out of the edit fields on purpose: the constructor adds the branch
// control itself, and FilialEscolhida fills the company.
ui::RegisterConfig configuracaoDoPortador(remote::ConnectionBroker *conexao)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_CadastroPortador");
    c.caption = QStringLiteral("Cadastro de Portadores");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Portador"));
    c.connection = faturamento(conexao);
    c.provider = QLatin1String(consultas::ProviderContaBancaria);
    c.commandText = QStringLiteral("Select * From CONTABANCARIA where Tipo='CARTEIRA'");
    c.captions.cadastro = t("Manutenção");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Portadores");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Portador ?");
    c.columns = {{QStringLiteral("CodigoDaConta"), QStringLiteral("Portador"), 70, {}},
                 {QStringLiteral("Descricao"), t("Descrição"), 360, {}}};
    c.fields = {campo("CodigoDaConta", "Código"), campo("Descricao", "Descrição")};
    return c;
}
} // namespace

TForm_CadastroPortador::TForm_CadastroPortador(remote::ConnectionBroker *conexao, QWidget *parent)
    : RegisterScreen(configuracaoDoPortador(conexao), parent), ClientDataSet_Portador(dataSet())
{
    remote::ConnectionBroker *broker = faturamento(conexao);
    CodigoDadoPeloServidor(this, QStringLiteral("CodigoDaConta"));
    // Empresa is fetched with the list so that FilialEscolhida can copy it without another query.
    ClientDataSet_Filial = registers::novoDataSet(this, "ClientDataSet_Filial", broker, QStringLiteral("DataSetProvider_Geral"),
                                                  QStringLiteral("Select Empresa, Filial, Sigla, Filial || ' - ' || Sigla as Nome From FILIAL"));
    DBLookupComboBox_Filial = new ui::DBLookupComboBox(editPage());
    DBLookupComboBox_Filial->setObjectName(QStringLiteral("DBLookupComboBox_Filial"));
    DBLookupComboBox_Filial->setDataField(dataSet(), QStringLiteral("Filial"));
    DBLookupComboBox_Filial->setListSource(ClientDataSet_Filial, QStringLiteral("Filial"), QStringLiteral("Nome"));
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->addRow(QStringLiteral("Filial"), DBLookupComboBox_Filial);
    // activated is emitted only for a choice made by the user, so moving between rows does not
    // rewrite the company.
    connect(DBLookupComboBox_Filial, &QComboBox::activated, this, &TForm_CadastroPortador::FilialEscolhida);
    // The screen reads only rows with Tipo='CARTEIRA'; without this value a new bearer would be
    // missing at the next read.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        dataSet()->fieldByName(QStringLiteral("Tipo"))->setValue(QStringLiteral("CARTEIRA"));
    });
    // The hook found here lifts the required flag from CodigoDaConta. It has to be kept and
    // called, or an empty code would be refused on new rows.
    auto anterior = dataSet()->afterOpen;
    dataSet()->afterOpen = [this, anterior](data::ClientDataSet &ds) {
        if (anterior)
            anterior(ds);
        try {
            // The branches are read once, but the control reloads its list at each opening of the
            // bearers. A remote error here is shown and leaves the bearers open.
            if (!ClientDataSet_Filial->active())
                ClientDataSet_Filial->open();
            DBLookupComboBox_Filial->reloadList();
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    };
}

void TForm_CadastroPortador::FilialEscolhida()
{
    data::ClientDataSet *ds = dataSet();
    if (!ds->isEditing())
        return;
    // The lookup below reads the data set's field and not the control, so the choice must be
    // committed first. If the branch is not found, Empresa keeps its value.
    DBLookupComboBox_Filial->commit();
    const QString filial = ds->fieldByName(QStringLiteral("Filial"))->asString().trimmed();
    if (ClientDataSet_Filial->locate(QStringLiteral("Filial"), filial))
        ds->fieldByName(QStringLiteral("Empresa"))->setValue(ClientDataSet_Filial->fieldByName(QStringLiteral("Empresa"))->asString());
}

} // namespace cv::billing
