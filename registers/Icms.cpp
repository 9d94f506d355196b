/*
 * Lists the ICMS routes of one origin state and lets their rates be typed directly in the grid.
 * The constructor fills the state box from the server; Pesquisar then reloads the inherited
 * dataset with the routes of the state chosen. Edits and deletions can wait in the dataset, so
 * Pesquisar applies them before it replaces the rows.
 */
#include "registers/Icms.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"
#include "shell/RecusaDeValores.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::registers {

using cv::data::ClientDataSet;

namespace {

// Only columns are configured, no edit fields, because records are edited in the grid. The columns
// carry no display format, and their order in the table is their order on screen.
cv::ui::RegisterConfig configuracaoIcms(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_Icms");
    c.caption = QStringLiteral("Cadastro de Aliquotas de Icms");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Icms"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_Icms");
    c.deleteQuestion = QStringLiteral("Deseja excluir esta Rota de Icms ?");
    // a deletion travels with the next post or with "Confirmar"
    c.applyAfterDelete = false;
    const char *rotulos[][2] = {{"UFOrigem", "Uf Origem"}, {"UFDestino", "Uf Destino"},
                                {"AliquotaContribuinte", "Alíquota para contribuinte"},
                                {"AliquotaNaoContribuinte", "Alíquota para não contribuinte"},
                                {"AliquotaAcidente", "Seguro Acidente"}, {"AliquotaRoubo", "Seguro roubo"}};
    for (const auto &r : rotulos) {
        c.columns.append({QString::fromLatin1(r[0]), QString::fromUtf8(r[1]), 0, {}});
    }
    return c;
}

} // namespace

TForm_Icms::TForm_Icms(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoIcms(conexao(operacional, Servidor::Operacional)), parent)
{
    ClientDataSet_Icms = dataSet();
    // Attached to the open event because each search closes and reopens the dataset; the refusal
    // of negative rates is thus set up again for each state.
    ClientDataSet_Icms->afterOpen = [](ClientDataSet &ds) {
        shell::RecusaNegativos(ds, {{QStringLiteral("AliquotaContribuinte"), QString::fromUtf8("Alíquota para contribuinte")},
                                    {QStringLiteral("AliquotaNaoContribuinte"), QString::fromUtf8("Alíquota para não contribuinte")},
                                    {QStringLiteral("AliquotaAcidente"), QStringLiteral("Seguro Acidente")},
                                    {QStringLiteral("AliquotaRoubo"), QStringLiteral("Seguro roubo")}});
    };
    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    ComboBox_Estados = new QComboBox(barra);
    ComboBox_Estados->setObjectName(QStringLiteral("ComboBox_Estados"));
    auto *pesquisar = new QPushButton(QStringLiteral("Pesquisar"), barra);
    pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    h->addWidget(new QLabel(QStringLiteral("Estado"), barra));
    h->addWidget(ComboBox_Estados, 1);
    h->addWidget(pesquisar);
    // Index 0 places the search bar above the grid.
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    connect(pesquisar, &QPushButton::clicked, this, &TForm_Icms::Pesquisar);
    BotoesDoCatalogo(this, {.teclaF1 = false});
    registroNaGrade(this);   // the rates are typed straight into the grid

    // The states are read once, while the form is being built, so m_config.connection must already
    // be usable here.
    const data::DataPacket estados = consulta(m_config.connection, QStringLiteral("Select Uf,Estado from Estado Order by UF"));
    // Each entry starts with the Uf, and Pesquisar relies on that: from "SP-São Paulo" it takes
    // the first two characters, "SP". Changing this text means changing the extraction there.
    for (const auto &r : estados.rows)
        ComboBox_Estados->addItem(r.value(0).toString() + u'-' + r.value(1).toString());
    if (ComboBox_Estados->count() > 0)
        ComboBox_Estados->setCurrentIndex(0);
}

void TForm_Icms::Pesquisar()
{
    ClientDataSet *ds = dataSet();
    // Must happen before close(), which gives up the rows held in memory. A deletion counts as a
    // change too, and since applyAfterDelete is false it may still be waiting here.
    if (ds->changeCount() > 0)
        aplica();
    ds->close();
    // The dataset is closed while the command and its parameter are replaced; the open below runs
    // the new query. The state goes in as parameter P0 and is not pasted into the SQL. With no
    // state in the box the parameter is empty text.
    ds->setCommandText(QStringLiteral("Select * From ICMS where UfOrigem=:P0"));
    ds->setParam(QStringLiteral("P0"), ComboBox_Estados->currentText().left(2));
    ds->open();
}

} // namespace cv::registers
