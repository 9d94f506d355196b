/*
 * Builds the register screen of the clients that use EDI. configuracao fills the settings the base
 * class is constructed from, and the constructor then adds the series lookup and the client's name
 * to the base's edit page. The series list is opened just before the register's dataset opens. The
 * name is not edited here: LeRazaoSocial queries it by CNPJ when the row moves, the dataset
 * changes or the CNPJ is altered.
 */
#include "edi/import/OcorrenciaCliente.h"

#include "edi/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "shell/Conexao.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace cv::edi {

namespace {

// Decodes the literal as UTF-8, which the accented captions need; QLatin1String would show the "é"
// of "Série" as two wrong characters.
QString t(const char *s) { return QString::fromUtf8(s); }

// A free function because its result is an argument of the base constructor, which runs before any
// member of the screen exists.
ui::RegisterConfig configuracao(remote::ConnectionBroker *operacional)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_OcorrenciaCliente");
    c.caption = t("Cadastro de Clientes que Utilizam EDI");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_OcorrenciaCliente"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_OcorrenciaCliente");
    c.commandText = QLatin1String(consulta::RegistrosDoCliente);
    c.listDataSet = new data::ClientDataSet;
    c.listDataSet->setObjectName(QStringLiteral("ClientDataSet_Consulta"));
    c.listDataSet->setRemoteServer(operacional);
    c.listDataSet->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    c.listDataSet->setCommandText(QLatin1String(consulta::ClientesEdi));
    c.listKey = QStringLiteral("Cnpj");
    c.captions.consulta = QStringLiteral("  Consulta ");
    c.captions.cadastro = t("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Cliente ?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Clientes");
    c.columns = {{QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 130, {}},
                 {QStringLiteral("RazaoSocial"), t("Razão Social"), 300, {}},
                 {QStringLiteral("SerieDaOcorrencia"), t("Série"), 50, {}},
                 {QStringLiteral("Descricao"), t("Descrição"), 250, {}}};
    c.fields = {ui::editField("Cnpj", "Cnpj do Cliente", ui::EditKind::CnpjCpf),
                ui::editField("CaixaPostalDoCliente", "Cliente"),
                ui::editField("CaixaPostalDaTransportadora", "Transportadora"),
                ui::editField("Doccob", "Nº Envio DocCob"),
                ui::editField("Concob", "ConCob"),
                ui::editField("Ocoren", "Ocoren"),
                ui::editField("Conemb", "ConEmb")};
    return c;
}

}  // namespace

// The broker is resolved twice because the base class is initialised before `m_operacional`, so
// the member cannot yet be read in the base's argument.
TForm_OcorrenciaCliente::TForm_OcorrenciaCliente(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracao(shell::brokerDaTela(operacional, QStringLiteral("Operacional"))), parent),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    // These two pointers are other names for the datasets made in configuracao. The series dataset
    // is created here, with the screen as its Qt parent, which deletes it.
    ClientDataSet_OcorrenciaCliente = dataSet();
    ClientDataSet_Consulta = m_config.listDataSet;
    ClientDataSet_Serie = new data::ClientDataSet(this);
    ClientDataSet_Serie->setObjectName(QStringLiteral("ClientDataSet_Serie"));
    ClientDataSet_Serie->setRemoteServer(m_operacional);
    ClientDataSet_Serie->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Serie->setCommandText(QLatin1String(consulta::Series));

    // The series first, then the CNPJ with the client's name beside it, then the mailboxes and counters.
    auto *form = qobject_cast<QFormLayout *>(editPage()->layout());
    DBLookupComboBox_Serie = new ui::DBLookupComboBox(editPage());
    DBLookupComboBox_Serie->setObjectName(QStringLiteral("DBLookupComboBox_Serie"));
    DBLookupComboBox_Serie->setDataField(ClientDataSet_OcorrenciaCliente, QStringLiteral("SerieDaOcorrencia"));
    DBLookupComboBox_Serie->setListSource(ClientDataSet_Serie, QStringLiteral("SerieDaOcorrencia"), QStringLiteral("Descricao"));
    Label_RazaoSocial = new QLabel(editPage());
    Label_RazaoSocial->setObjectName(QStringLiteral("Label_RazaoSocial"));
    // The row numbers count on the CNPJ being the first field in the configuration: the series at
    // 0 pushes it to 1, the name goes under it at 2 and the mailbox heading at 3, before the two
    // mailbox fields. Reordering the first fields means revising these numbers. If the page's
    // layout is not a form, the rows are not inserted.
    if (form) {
        form->insertRow(0, t("Série da Ocorrência"), DBLookupComboBox_Serie);
        form->insertRow(2, QString(), Label_RazaoSocial);
        form->insertRow(3, new QLabel(QStringLiteral("Caixa Postal"), editPage()));
    }
    setFirstEdit(DBLookupComboBox_Serie);

    // The series must be loaded before the register shows a row, so that the combo can match its
    // code to a description. The active() test keeps later openings from reading the list again
    // while it is open.
    ClientDataSet_OcorrenciaCliente->beforeOpen = [this](data::ClientDataSet &) {
        if (!ClientDataSet_Serie->active()) {
            ClientDataSet_Serie->open();
            DBLookupComboBox_Serie->reloadList();
        }
    };
    connect(ClientDataSet_OcorrenciaCliente, &data::ClientDataSet::scrolled, this, &TForm_OcorrenciaCliente::LeRazaoSocial);
    connect(ClientDataSet_OcorrenciaCliente, &data::ClientDataSet::dataSetChanged, this, &TForm_OcorrenciaCliente::LeRazaoSocial);
    // Edits to other fields are ignored to spare a server query for each one. A null field does
    // not say what changed, so it counts as a possible change of CNPJ.
    connect(ClientDataSet_OcorrenciaCliente, &data::ClientDataSet::recordChanged, this, [this](data::Field *f) {
        if (!f || f->fieldName().compare(QLatin1String("Cnpj"), Qt::CaseInsensitive) == 0)
            LeRazaoSocial();
    });
}

// `nome` starts empty and the label is set on every path handled here, so a closed or empty
// dataset, a blank CNPJ, an unknown client or a failed query clears the previous client's name.
void TForm_OcorrenciaCliente::LeRazaoSocial()
{
    QString nome;
    data::ClientDataSet *ds = ClientDataSet_OcorrenciaCliente;
    if (ds->active() && !ds->isEmpty()) {
        const QString cnpj = ds->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed();
        if (!cnpj.isEmpty()) {
            try {
                data::ClientDataSet q;
                q.setRemoteServer(m_operacional);
                q.setProviderName(QStringLiteral("DataSetProvider_Geral"));
                q.setCommandText(QLatin1String(consulta::RazaoSocial));
                q.setParam(QStringLiteral("P0"), cnpj);
                q.open();
                if (!q.isEmpty())
                    nome = q.fieldByName(QStringLiteral("RazaoSocial"))->asString().trimmed();
            } catch (const std::exception &) {
                // The name is only shown: a failed read leaves it empty.
            }
        }
    }
    Label_RazaoSocial->setText(nome);
}

}  // namespace cv::edi
