/*
 * Builds the register of freight values on top of the generic RegisterScreen. A configuration
 * function supplies the data set, query, grid columns and plain edit fields, and the constructor
 * then adds the branch masks and a lookup for the vehicle type. The last function registers this
 * screen together with the toll screens.
 */
#include "contracts/carriers/ValoresContratoDeFrete.h"

#include "contracts/carriers/Km.h"
#include "contracts/carriers/Pedagio.h"
#include "contracts/carriers/ReimpressaoContratoDeFrete.h"
#include "contracts/carriers/TelaRelatorioContratoFreteViagem.h"
#include "contracts/carriers/RotasDePedagio.h"
#include "contracts/carriers/ValoresDoPedagio.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"

#include <QFormLayout>
#include <QLineEdit>

namespace cv::contracts::carriers {

using data::ClientDataSet;
using registers::t;

namespace {

// Runs in the constructor's initializer list, before the base class exists, so it has to stay a
// free function that touches no member. The data set created here is fetched back afterwards
// through dataSet().
ui::RegisterConfig configuracaoDosValores(remote::ConnectionBroker *cadastro)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_ValoresContratoDeFrete");
    c.caption = QStringLiteral("Tabela de Valores de Contrato de Frete");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Valores"));
    c.connection = cadastro;
    c.provider = QLatin1String(ProviderValoresContratoDeFrete);
    // The join supplies Descricao for the grid. A value whose type has no row in VEICULOTIPO is
    // not listed.
    c.commandText = QStringLiteral("Select T.*, VT.Descricao from TabelaDeValoresContratoDeFrete T, VEICULOTIPO VT where T.VeiculoTipo=VT.Tipo");
    c.captions.cadastro = t("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Registro");
    c.waitMessage = QLatin1String(AguardeKilometragens);
    c.columns = {{QStringLiteral("FilialOrigem"), QStringLiteral("Origem"), 60, {}},
                 {QStringLiteral("FilialDestino"), QStringLiteral("Destino"), 60, {}},
                 {QStringLiteral("VeiculoTipo"), QStringLiteral("Tipo"), 50, {}},
                 {QStringLiteral("Descricao"), t("Tipo de Veículo"), 220, {}},
                 {QStringLiteral("Valor"), QStringLiteral("Valor"), 90, QStringLiteral("0.00")}};
    // VeiculoTipo is left out because the constructor inserts a lookup for it instead of a text
    // field.
    c.fields = {registers::campo("FilialOrigem", "Origem"), registers::campo("FilialDestino", "Destino"),
                registers::campo("Valor", "Valor")};
    return c;
}

} // namespace

TForm_ValoresContratoDeFrete::TForm_ValoresContratoDeFrete(remote::ConnectionBroker *cadastro, QWidget *parent)
    : RegisterScreen(configuracaoDosValores(registers::conexao(cadastro, registers::Servidor::OperacionalCadastro)), parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Valores = dataSet();
    // The format is applied after each opening, when the field can be looked up; a result without
    // Valor is passed over.
    ClientDataSet_Valores->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("Valor")))
            f->setDisplayFormat(QStringLiteral("0.00"));
    };
    // The mask asks for two digits, as in "01". The cast skips a control that is missing or is no
    // line edit.
    for (const char *filial : {"FilialOrigem", "FilialDestino"})
        if (auto *e = qobject_cast<QLineEdit *>(control(QLatin1String(filial))))
            e->setInputMask(QStringLiteral("99"));
    // The list has its own data set, so moving through the types does not move the register's
    // current row.
    ClientDataSet_VeiculoTipo = registers::novoDataSet(this, "ClientDataSet_VeiculoTipo", registers::conexao(cadastro, registers::Servidor::OperacionalCadastro),
                                                       QStringLiteral("DataSetProvider_Geral"), QStringLiteral("Select * from VeiculoTipo"));
    DBLookupComboBox_VeiculoTipo = new ui::DBLookupComboBox(editPage());
    DBLookupComboBox_VeiculoTipo->setObjectName(QStringLiteral("DBLookupComboBox_VeiculoTipo"));
    DBLookupComboBox_VeiculoTipo->setDataField(dataSet(), QStringLiteral("VeiculoTipo"));
    // If the types cannot be read, the message is shown and the screen opens with an empty list.
    try {
        ClientDataSet_VeiculoTipo->open();
        DBLookupComboBox_VeiculoTipo->setListSource(ClientDataSet_VeiculoTipo, QStringLiteral("Tipo"), QStringLiteral("Descricao"));
        DBLookupComboBox_VeiculoTipo->reloadList();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Rows count from 0, so with the fields in configured order the lookup lands after origin and
    // destination and before the value.
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->insertRow(2, t("Tipo de Veículo"), DBLookupComboBox_VeiculoTipo);
    // the grid shows the type's description of a row posted here too
    connect(DBLookupComboBox_VeiculoTipo, &QComboBox::activated, this, [this] {
        // The signal comes from a user's choice, not from the program changing the selection. The
        // description is written only while the row is being edited.
        if (ClientDataSet_Valores->isEditing())
            if (data::Field *f = ClientDataSet_Valores->findField(QStringLiteral("Descricao")))
                f->setValue(DBLookupComboBox_VeiculoTipo->currentText());
    });
}

// One call covers six screens: three through their own functions and three registered here
// directly.
void registraTelasDePedagio()
{
    registraTelaPedagio();
    registraTelaReimpressaoContratoDeFrete();
    registraTelaRelatorioContratoFreteViagem();
    ui::registerScreen(QStringLiteral("TForm_RotasDePedagio"), [] { return new TForm_RotasDePedagio; });
    ui::registerScreen(QStringLiteral("TForm_Km"), [] { return new TForm_Km; });
    ui::registerScreen(QStringLiteral("TForm_ValoresContratoDeFrete"), [] { return new TForm_ValoresContratoDeFrete; });
}

} // namespace cv::contracts::carriers
