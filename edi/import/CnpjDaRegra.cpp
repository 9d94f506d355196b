/*
 * Describes a maintenance screen for the table CnpjDaRegra and leaves its working to
 * RegisterScreen. The configuration is built first, as an argument of the base constructor; the
 * constructor's body then hooks the opening of the data set.
 */
#include "edi/import/CnpjDaRegra.h"

#include "edi/RegrasDaInstalacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Conexao.h"

namespace cv::edi {

namespace {

ui::RegisterConfig configuracaoDasRegras(remote::ConnectionBroker *edi)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_CnpjDaRegra");
    c.caption = QString::fromUtf8("Cnpjs das Regras da Instalação");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_CnpjDaRegra"));
    c.connection = edi;
    c.provider = QStringLiteral("DataSetProvider_CnpjDaRegra");
    c.commandText = QStringLiteral("Select * From CnpjDaRegra order by Regra, Sequencia");
    c.captions.cadastro = QString::fromUtf8("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Cnpj da regra ?");
    c.columns = {{QStringLiteral("Regra"), QStringLiteral("Regra"), 300, {}},
                 {QStringLiteral("Sequencia"), QStringLiteral("Sequencia"), 80, {}},
                 {QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 160, {}}};
    // Sequencia is a grid column but not an edit field, since the user does not number the rows.
    // The rule is picked from the names nomesDasRegras() returns.
    c.fields = {ui::editField("Regra", "Regra", ui::EditKind::Combo, nomesDasRegras()), ui::editField("Cnpj", "Cnpj ou raiz do Cnpj")};
    return c;
}

}  // namespace

TForm_CnpjDaRegra::TForm_CnpjDaRegra(remote::ConnectionBroker *edi, QWidget *parent)
    : RegisterScreen(configuracaoDasRegras(shell::brokerDaTela(edi, QStringLiteral("Edi"))), parent)
{
    // Done on opening, when the field can be looked up; a data set without Sequencia is left as it
    // is.
    dataSet()->afterOpen = [](data::ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("Sequencia")))
            f->setRequired(false);   // the server numbers a new row
    };
}

}  // namespace cv::edi
