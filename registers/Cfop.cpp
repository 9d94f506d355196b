/*
 * Keeps the CFOP table and, nested in each row, the numbered standard texts of that code. The
 * texts have no connection of their own: they are read from the CFOP's CfopHistorico field and go
 * to the server through the CFOP dataset. A text line still being typed must therefore be posted
 * before its CFOP, which both the F6 key and the CFOP's beforePost see to. Searching closes the
 * CFOP dataset and reopens it with another command, while deleting a text line is sent to the
 * server at once.
 */
#include "registers/Cfop.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/TabelasFiscais.h"

#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::registers {

using cv::data::ClientDataSet;
using cv::ui::EditKind;

namespace {

cv::ui::RegisterConfig configuracaoCfop(remote::ConnectionBroker *licenca)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_Cfop");
    c.caption = QStringLiteral("Cadastro de CFOP");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Cfop"));
    c.connection = licenca;
    c.provider = QStringLiteral("DataSetProvider_Cfop");
    c.commandText = QStringLiteral("Select * from CFOP");
    c.captions.cadastro = QString::fromUtf8("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja Excluir este CFOP?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando CFOP");
    c.columns = {{QStringLiteral("Cfop"), QStringLiteral("CFOP"), 70, {}},
                 {QStringLiteral("TipoDeOperacao"), QString::fromUtf8("Operação"), 80, {}},
                 {QStringLiteral("Descricao"), QString::fromUtf8("Descrição"), 500, {}}};
    c.fields = {campo("Cfop", "CFOP"), campo("TipoDeOperacao", "Tipo de Operação", EditKind::Combo, {QStringLiteral("SAIDA"), QStringLiteral("ENTRADA")}),
                campo("Descricao", "Descrição")};
    return c;
}

} // namespace

TForm_Cfop::TForm_Cfop(remote::ConnectionBroker *licenca, QWidget *parent)
    : RegisterScreen(configuracaoCfop(conexao(licenca, Servidor::Licenca)), parent)
{
    ClientDataSet_Cfop = dataSet();
    const BarraDePesquisa barra = criaBarraDePesquisa(this, QString::fromUtf8("Pesquisa por Descrição"));
    Edit_Pesquisa = barra.edit;
    ui::onFieldExit(Edit_Pesquisa, [this] { Pesquisa(); }, {barra.ok});
    // textEdited fires for the user's typing and not for setText(), so the rewrite does not call
    // itself. Text already in capitals is left alone, which keeps the cursor where it is.
    connect(Edit_Pesquisa, &QLineEdit::textEdited, this, [this](const QString &s) {
        if (s != s.toUpper())
            Edit_Pesquisa->setText(s.toUpper());
    });
    connect(barra.ok, &QPushButton::clicked, this, &TForm_Cfop::Pesquisa);

    ClientDataSet_Historico = new ClientDataSet(this);
    ClientDataSet_Historico->setObjectName(QStringLiteral("ClientDataSet_Historico"));
    ClientDataSet_Historico->setDataSetField(ClientDataSet_Cfop, QStringLiteral("CfopHistorico"));
    // A new line belongs to the CFOP shown; its number follows the CFOP's last line.
    ClientDataSet_Historico->onNewRecord = [this](ClientDataSet &h) {
        // Takes the highest number in use, not the count of lines, so a gap is not filled: with
        // 001 and 003 the next line is 004. A blank or non-numeric number counts as 0, and a CFOP
        // without lines starts at 001. Three digits is a minimum width, so 999 is followed by
        // 1000.
        int ultima = 0;
        for (int i = 0; i < h.recordCount(); ++i)
            ultima = std::max(ultima, h.valueAt(i, h.fieldByName(QStringLiteral("Linha"))).toString().trimmed().toInt());
        h.fieldByName(QStringLiteral("Cfop"))->setValue(ClientDataSet_Cfop->fieldByName(QStringLiteral("Cfop"))->value());
        h.fieldByName(QStringLiteral("TipoDeOperacao"))->setValue(ClientDataSet_Cfop->fieldByName(QStringLiteral("TipoDeOperacao"))->value());
        h.fieldByName(QStringLiteral("Linha"))->setValue(QStringLiteral("%1").arg(ultima + 1, 3, 10, QLatin1Char('0')));
    };
    // A line still being typed is posted before the CFOP is confirmed: sent while still in
    // insertion, it stayed so, and deleting it then only dropped it here.
    ClientDataSet_Cfop->beforePost = [this](ClientDataSet &) { gravaLinhaEmDigitacao(); };
    DBGrid_Historico = new QTableView(editPage());
    DBGrid_Historico->setObjectName(QStringLiteral("DBGrid_Historico"));
    auto *model = new cv::data::DataSetModel(DBGrid_Historico);
    model->setColumns({{QStringLiteral("Linha"), QStringLiteral("Linha"), 50, {}},
                       {QStringLiteral("Historico"), QString::fromUtf8("Histórico"), 500, {}}});
    model->setDataSet(ClientDataSet_Historico);
    DBGrid_Historico->setModel(model);
    // The grid receives its own key presses, so Insert and Delete have to be caught by a filter on
    // it.
    DBGrid_Historico->installEventFilter(this);
    if (auto *l = editPage()->layout())
        if (auto *form = qobject_cast<QFormLayout *>(l))
            form->addRow(QString::fromUtf8("Históricos"), DBGrid_Historico);

    BotoesDoCatalogo(this);
    connect(this, &RegisterScreen::afterNew, this, [this] {
        if (auto *w = control(QStringLiteral("Cfop")))
            w->setFocus();
    });
}

// Returning true ends the key press here, before the table view sees it. Delete is taken even with
// no line to delete, because ExcluiLinhaDoHistorico() has its own message for that.
bool TForm_Cfop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_Historico && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Delete) {
            ExcluiLinhaDoHistorico();
            return true;
        }
        // Needs a current CFOP, since onNewRecord copies its code and operation type into the
        // line.
        if (key == Qt::Key_Insert && dataSet()->active() && !dataSet()->isEmpty()) {
            ClientDataSet_Historico->append();
            return true;
        }
    }
    return RegisterScreen::eventFilter(watched, event);
}

bool TForm_Cfop::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_F6 && modifiers == Qt::NoModifier)
        gravaLinhaEmDigitacao();   // then confirmed as on any register
    return RegisterScreen::handleKey(key, modifiers);
}

// Does nothing when no line is open, so reaching it twice in one confirmation, by F6 and then by
// beforePost, is harmless. A refused post is shown to the user and the exception ends here.
void TForm_Cfop::gravaLinhaEmDigitacao()
{
    if (!ClientDataSet_Historico->isEditing())
        return;
    try {
        ClientDataSet_Historico->post();
    } catch (const std::exception &e) {
        cv::ui::showMessage(QString::fromUtf8(e.what()));
    }
}

void TForm_Cfop::Pesquisa()
{
    ClientDataSet *ds = dataSet();
    const QString t = Edit_Pesquisa->text().toUpper();
    ds->close();
    if (t.isEmpty()) {
        ds->setCommandText(QStringLiteral("Select * from CFOP"));
        ds->open();
        return;
    }
    ds->setCommandText(QStringLiteral("Select * from CFOP where Descricao like :P0"));
    // Matches from the start of the description: VENDA is sent as VENDA%. A % typed by the user
    // also works as a wildcard, so %VENDA finds the word in any position.
    ds->setParam(QStringLiteral("P0"), t + u'%');
    ds->open();
    if (ds->isEmpty()) {
        ds->close();
        cv::ui::showMessage(QStringLiteral("Nenhum CFOP foi Encontrado para esta pesquisa"));
        Edit_Pesquisa->setFocus();
        return;
    }
    grid()->setFocus();
}

void TForm_Cfop::ExcluiLinhaDoHistorico()
{
    ClientDataSet *h = ClientDataSet_Historico;
    if (!h->active() || h->isEmpty()) {
        cv::ui::showMessage(QStringLiteral("Linha Vazia..."));
        return;
    }
    if (!cv::ui::askYesNo(QString::fromUtf8("Confirma a exclusão desta Linha de Histórico do CFOP?")))
        return;
    // The order matters: the line leaves the nested set, the CFOP is posted if that left it in
    // edition, and only then are the changes sent.
    try {
        h->remove();
        if (dataSet()->isEditing())
            dataSet()->post();
        // A count of rejected changes is turned into an exception, so a rejection and a failed
        // call end in the same message.
        if (dataSet()->applyUpdates(0) > 0)
            throw cv::data::RemoteError(QStringLiteral("conflict"), QString());
    } catch (const std::exception &) {
        cv::ui::showMessage(QString::fromUtf8("Houve um erro ao tentar excluir a Linha do Histórico!"));
    }
}

} // namespace cv::registers
