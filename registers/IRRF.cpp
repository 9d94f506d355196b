/*
 * Edits two datasets on one screen: the brackets, which belong to the inherited grid and
 * navigator, and a separate parameters row shown in a box above the grid. Opening the brackets
 * opens the parameters as well, and an empty parameters table gets its row at once. Because the
 * base class handles just the brackets, the confirm button is rewired to ConfirmaTudo, which sends
 * the parameters and then calls the inherited confirmar. habilitaBotoes takes both datasets into
 * account, so either one being edited enables that button.
 */
#include "registers/IRRF.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/RecusaDeValores.h"

#include <QFormLayout>
#include <QApplication>
#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::registers {

using cv::data::ClientDataSet;

namespace {

// Picks the format by data type instead of by name, so it serves both datasets: floats get a
// thousands separator and two decimals, dates are shown as day, month and year. It needs an open
// dataset, as it walks the fields present.
void formataValores(ClientDataSet &ds)
{
    for (int i = 0; i < ds.fieldCount(); ++i) {
        if (ds.field(i)->dataType() == cv::data::FieldType::Float)
            ds.field(i)->setDisplayFormat(QStringLiteral(",#0.00"));
        else if (ds.field(i)->dataType() == cv::data::FieldType::DateTime)
            ds.field(i)->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
}

// Describes the brackets only; the parameters are built by hand in the constructor. Codigo is not
// listed here because the user does not type it: the afterNew handler fills it in.
cv::ui::RegisterConfig configuracaoIRRF(remote::ConnectionBroker *cadastro)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_IRRF");
    c.caption = QStringLiteral("Tabela de IRRF");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_IRRFFaixa"));
    c.connection = cadastro;
    c.provider = QStringLiteral("DataSetProvider_IRRFFaixa");
    c.deleteQuestion = QStringLiteral("Deseja excluir esta faixa de IRRF?");
    c.columns = {{QStringLiteral("Ate"), QString::fromUtf8("Até"), 120, QStringLiteral(",#0.00")},
                 {QStringLiteral("Aliquota"), QString::fromUtf8("Alíquota"), 100, QStringLiteral(",#0.00")},
                 {QStringLiteral("Deduzir"), QString::fromUtf8("Parcela à Deduzir"), 140, QStringLiteral(",#0.00")}};
    c.fields = {campo("Ate", "Até"), campo("Aliquota", "Alíquota"), campo("Deduzir", "Parcela à Deduzir")};
    return c;
}

} // namespace

TForm_IRRF::TForm_IRRF(remote::ConnectionBroker *cadastro, QWidget *parent)
    : RegisterScreen(configuracaoIRRF(conexao(cadastro, Servidor::OperacionalCadastro)), parent)
{
    ClientDataSet_IRRFFaixa = dataSet();
    ClientDataSet_IRRFFaixa->afterOpen = [](ClientDataSet &ds) {
        formataValores(ds);
        ds.setIndexFieldNames(QStringLiteral("Ate"));
    };
    ClientDataSet_IRRF = new ClientDataSet(this);
    ClientDataSet_IRRF->setObjectName(QStringLiteral("ClientDataSet_IRRF"));
    ClientDataSet_IRRF->setRemoteServer(m_config.connection);
    ClientDataSet_IRRF->setProviderName(QStringLiteral("DataSetProvider_IRRF"));
    ClientDataSet_IRRF->afterOpen = [](ClientDataSet &ds) {
        formataValores(ds);
        shell::RecusaNegativos(ds, {{QStringLiteral("DeducaoDependente"), QString::fromUtf8("Valor a deduzir, por dependente:")},
                                    {QStringLiteral("LimiteDeducaoEspecialAposentado"), QString::fromUtf8("Limite de dedução para aposentados:")},
                                    {QStringLiteral("ValorMinimoRetencao"), QString::fromUtf8("Valor mínimo para retenção do IRRF")}});
        // The append leaves the dataset in edit state, which is what enables the confirm button
        // through stateChanged before anything has been typed.
        if (ds.isEmpty()) {   // the parameters row is made by typing into it
            ds.append();
            ds.fieldByName(QStringLiteral("Codigo"))->setValue(QStringLiteral("001"));
        }
    };

    // Parameters above the grid.
    auto *grupo = new QGroupBox(QString::fromUtf8("Parâmetros"), gridPage());
    auto *form = new QFormLayout(grupo);
    const char *rotulos[][2] = {{"DeducaoDependente", "Valor a deduzir, por dependente:"},
                                {"LimiteDeducaoEspecialAposentado", "Limite de dedução para aposentados:"},
                                {"ValorMinimoRetencao", "Valor mínimo para retenção do IRRF"}};
    // The controls are bound by field name before the dataset is opened; each name here must match
    // a field that the provider delivers.
    for (const auto &r : rotulos) {
        auto *e = new cv::ui::DBEdit(grupo);
        e->setObjectName(QStringLiteral("DBEdit_") + QString::fromLatin1(r[0]));
        e->setDataField(ClientDataSet_IRRF, QString::fromLatin1(r[0]));
        form->addRow(QString::fromUtf8(r[1]), e);
    }
    // Index 0 puts the box above the grid. With another kind of layout the box would stay a child
    // of the page but would not be placed by it.
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, grupo);

    // Each new bracket gets the same code as the parameters row, so the code alone does not tell
    // brackets apart.
    connect(this, &RegisterScreen::afterNew, this, [this] { dataSet()->fieldByName(QStringLiteral("Codigo"))->setValue(QStringLiteral("001")); });
    // Sorting by Ate keeps the brackets in ascending order of their upper limit, whatever order
    // the server returns. The active() test matters when the brackets are opened again: the
    // parameters stay as they are, with whatever is being typed into them.
    ClientDataSet_IRRFFaixa->afterOpen = [this](ClientDataSet &ds) {
        formataValores(ds);
        ds.setIndexFieldNames(QStringLiteral("Ate"));
        shell::RecusaNegativos(ds, {{QStringLiteral("Ate"), QString::fromUtf8("Até")},
                                    {QStringLiteral("Aliquota"), QString::fromUtf8("Alíquota")},
                                    {QStringLiteral("Deduzir"), QString::fromUtf8("Parcela à Deduzir")}});
        if (!ClientDataSet_IRRF->active())
            ClientDataSet_IRRF->open();
    };
    // Confirm sends the parameters too.
    if (QToolButton *b = button(QStringLiteral("ToolButton_Salvar"))) {
        // Drops the button's existing connections, the base class's click handler among them.
        // Without this, one click would run both that handler and ConfirmaTudo.
        b->disconnect();
        connect(b, &QToolButton::clicked, this, &TForm_IRRF::ConfirmaTudo);
    }
    // The base class follows the brackets, so a change of state in the parameters has to ask for
    // the button refresh itself.
    connect(ClientDataSet_IRRF, &ClientDataSet::stateChanged, this, [this] { habilitaBotoes(navegando()); });
    BotoesDoCatalogo(this, {.teclaF1 = false});
}

void TForm_IRRF::habilitaBotoes(bool navegando)
{
    // The base sets the buttons from the brackets alone and the line below widens that for one
    // button. Example: brackets browsing (navegando true) and parameters in edit gives false ||
    // true, so ToolButton_Salvar is enabled. The pointer is tested because the member starts as
    // null and is filled in during construction.
    RegisterScreen::habilitaBotoes(navegando);
    if (QToolButton *b = button(QStringLiteral("ToolButton_Salvar")))
        b->setEnabled(!navegando || (ClientDataSet_IRRF && ClientDataSet_IRRF->isEditing()));
}

// A failure while saving the parameters shows its message and returns before confirmar, so the
// brackets are not sent and the user can correct the value and confirm again. If the parameters
// dataset is not open, only the brackets are confirmed.
void TForm_IRRF::ConfirmaTudo()
{
    try {
        // a parameter still being typed belongs to the row
        if (QWidget *f = QApplication::focusWidget(); f && isAncestorOf(f))
            gravaOCampo(f);
        ClientDataSet *p = ClientDataSet_IRRF;
        if (p->active()) {
            // Must come before changeCount(), so that the count is taken after the pending edit
            // has been settled.
            p->checkBrowseMode();
            if (p->changeCount() > 0)
                p->applyUpdates(0);
            habilitaBotoes(navegando());
        }
    } catch (const std::exception &e) {
        cv::ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Outside the try block: an exception from the inherited confirmation is not turned into a
    // message here.
    confirmar();
}

} // namespace cv::registers
