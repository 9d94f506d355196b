/*
 * Builds the maintenance screen for billing conditions over a master data set and a nested set of
 * terms. A configuration function describes the master for the base class, and the constructor
 * then adds the terms, which both term grids show from the same nested set. Storing a term posts
 * the detail row, then the master if it is in edit, and applies last, so the changes leave
 * together.
 */
#include "invoices/CondicaoFaturamanto.h"

#include "invoices/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::invoices {

using cv::data::ClientDataSet;

namespace {

QString u8Cond(const char *s) { return QString::fromUtf8(s); }

// Runs inside the base-class initialiser, when no member of the screen exists yet; that is why it
// is a free function that takes nothing but the connection.
cv::ui::RegisterConfig configuracaoCondicao(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_CondicaoFaturamanto");
    c.caption = u8Cond("Cadastro de Condições de Faturamento");
    // Created without a parent, since there is no screen to own it yet; the constructor picks it
    // up again through dataSet().
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_CondicaoDeFaturamento"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_CondicaoDeFaturamento");
    // none sent: the provider's own query
    c.deleteQuestion = u8Cond("Confirma Exclusão desta Condição de Pagamento?");
    c.waitMessage = u8Cond("Aguarde! Abrindo Condições de Pagamento");
    c.captions.cadastro = u8Cond("Manutenção");
    c.columns = {{QStringLiteral("CodigoDeFaturamento"), u8Cond("Código"), 60, {}},
                 {QStringLiteral("Descricao"), u8Cond("Descrição"), 300, {}},
                 {QStringLiteral("Parcelas"), QStringLiteral("Parcelas"), 70, {}}};
    // These names are also the keys the constructor passes to control() to find the editors, so
    // renaming a field here means renaming it there.
    c.fields = {registers::campo("CodigoDeFaturamento", "Código"), registers::campo("Descricao", "Descrição"),
                registers::campo("Parcelas", "Parcelas")};
    return c;
}

} // namespace

TForm_CondicaoFaturamanto::TForm_CondicaoFaturamanto(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoCondicao(registers::conexao(operacional, registers::Servidor::Operacional)), parent)
{
    ClientDataSet_CondicaoDeFaturamento = dataSet();
    registers::ordenaPeloTitulo(grid());
    // Set as a hook because the fields exist after opening; the findField test lets an answer
    // without the column pass.
    ClientDataSet_CondicaoDeFaturamento->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("CodigoDeFaturamento")))
            f->setRequired(false);   // the server gives a new condition its code
    };
    ClientDataSet_CondicaoPrazo = new ClientDataSet(this);
    ClientDataSet_CondicaoPrazo->setObjectName(QStringLiteral("ClientDataSet_CondicaoPrazo"));
    // The terms arrive inside this field of the condition's row, so they have no provider of their
    // own and follow the master's current row.
    ClientDataSet_CondicaoPrazo->setDataSetField(ClientDataSet_CondicaoDeFaturamento, QStringLiteral("SQLDataSet_CondicaoPrazo"));
    ClientDataSet_CondicaoPrazo->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("CodigoDeFaturamento")))
            f->setRequired(false);   // a new condition's terms follow its code from the server
    };
    // Copies the master's key into a new term: on condition 7 the term gets 7. On a condition not
    // yet stored the value is still empty, which the relaxed required flag above lets through.
    ClientDataSet_CondicaoPrazo->onNewRecord = [this](ClientDataSet &p) {
        p.fieldByName(QStringLiteral("CodigoDeFaturamento"))
            ->setValue(ClientDataSet_CondicaoDeFaturamento->fieldByName(QStringLiteral("CodigoDeFaturamento"))->value());
    };

    // the terms of the current condition beside the list
    DBGrid_PrazosConsulta = registers::novaGrade(gridPage(), "DBGrid_PrazosConsulta", ClientDataSet_CondicaoPrazo,
                                                 {{QStringLiteral("Prazo"), QStringLiteral("Prazo"), 70, {}}});
    DBGrid_PrazosConsulta->setMaximumWidth(140);
    // The list must leave the page's layout before the splitter takes it over. The splitter then
    // goes in at position 0 with stretch 1, in the place the list had.
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout())) {
        auto *lado = new QSplitter(gridPage());
        gl->removeWidget(grid());
        lado->addWidget(grid());
        lado->addWidget(DBGrid_PrazosConsulta);
        // Extra width goes to the list; the terms grid gets none and is capped at 140 pixels
        // anyway.
        lado->setStretchFactor(0, 1);
        lado->setStretchFactor(1, 0);
        gl->insertWidget(0, lado, 1);
    }

    // the terms grid with its own navigator on the maintenance page
    auto *quadro = new QWidget(editPage());
    auto *v = new QVBoxLayout(quadro);
    v->setContentsMargins(0, 0, 0, 0);
    DBNavigator_Prazos = new ui::DataNavigator(ClientDataSet_CondicaoPrazo,
                                               ui::DataNavigator::Insert | ui::DataNavigator::Delete | ui::DataNavigator::Post |
                                                   ui::DataNavigator::Cancel,
                                               quadro);
    DBNavigator_Prazos->setObjectName(QStringLiteral("DBNavigator_Prazos"));
    // Replaces the button's plain post, which would leave the term in the local data set without
    // applying it.
    DBNavigator_Prazos->setAction(ui::DataNavigator::Post, [this] { GravaPrazo(); });
    DBGrid_Prazos = registers::novaGrade(quadro, "DBGrid_Prazos", ClientDataSet_CondicaoPrazo,
                                         {{QStringLiteral("Prazo"), QStringLiteral("Prazo"), 80, {}}}, registers::LinhaAtual::PelaSelecao, true);
    ui::makeGridEditable(DBGrid_Prazos);
    DBGrid_Prazos->setMaximumWidth(160);
    v->addWidget(DBNavigator_Prazos);
    v->addWidget(DBGrid_Prazos, 1);
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->addRow(QStringLiteral("Prazos"), quadro);

    // Rechecked after each update because the state changes with inserting, editing and browsing:
    // the code can be entered while browsing and is locked otherwise, as the server assigns it.
    registers::aposCadaAtualizacao(this, [this] {
        if (QWidget *codigo = control(QStringLiteral("CodigoDeFaturamento")))
            codigo->setEnabled(navegando());
    });
    // Entry starts at the description, since the code's editor is disabled during an edit.
    setFirstEdit(control(QStringLiteral("Descricao")));
    registers::BotaoDeAjuda(this, QStringLiteral("Ajuda"));
}

void TForm_CondicaoFaturamanto::GravaPrazo()
{
    // The order matters: the term is posted first so that the master row is complete when it is
    // posted, and aplica() runs last so that it finds no pending edit. A master that is just being
    // browsed is not posted, but its new term is still applied.
    ClientDataSet_CondicaoPrazo->post();
    ClientDataSet *c = ClientDataSet_CondicaoDeFaturamento;
    if (c->isEditing())
        c->post();
    aplica();
}

} // namespace cv::invoices
