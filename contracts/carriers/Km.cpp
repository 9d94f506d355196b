/*
 * Sets up a register screen over KMENTREFILIAIS. The configuration is built first and goes to the
 * RegisterScreen constructor; the TForm_Km body then adjusts the dataset that came with it. No
 * edit fields are configured, and registroNaGrade is called last, on the finished screen.
 */
#include "contracts/carriers/Km.h"

#include "contracts/carriers/ValoresDoPedagio.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"

namespace cv::contracts::carriers {

using data::ClientDataSet;

namespace {

// A free function, since its result is an argument of the base constructor, where the form's own
// members can't be used yet.
ui::RegisterConfig configuracaoDoKm(remote::ConnectionBroker *cadastro)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_Km");
    c.caption = QStringLiteral("Kilometragem entre Filiais");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Km"));
    c.connection = cadastro;
    c.provider = QLatin1String(ProviderKm);
    c.commandText = QStringLiteral("Select * from KMENTREFILIAIS Order by FilialOrigem, FilialDestino");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Registro");
    c.waitMessage = QLatin1String(AguardeKilometragens);
    c.columns = {{QStringLiteral("FilialOrigem"), QStringLiteral("Origem"), 60, {}},
                 {QStringLiteral("FilialDestino"), QStringLiteral("Destino"), 60, {}},
                 {QStringLiteral("Kilometros"), QStringLiteral("Kilometros"), 100, QStringLiteral("0.000")}};
    return c;
}

} // namespace

TForm_Km::TForm_Km(remote::ConnectionBroker *cadastro, QWidget *parent)
    : RegisterScreen(configuracaoDoKm(registers::conexao(cadastro, registers::Servidor::OperacionalCadastro)), parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Km = dataSet();
    // Repeats on the field the mask the grid column has in the configuration; change both when the
    // number of decimals changes.
    ClientDataSet_Km->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("Kilometros")))
            f->setDisplayFormat(QStringLiteral("0.000"));
    };
    registers::registroNaGrade(this);
}

} // namespace cv::contracts::carriers
