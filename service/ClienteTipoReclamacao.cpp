/*
 * Shows the complaint types in a register screen: a free function describes the set, columns,
 * fields and delete rule to the RegisterScreen base, and the constructor then adds a search bar
 * above the grid and connects to the base's new, apply and cancel signals. A search closes the
 * set, changes its command text between the full list and a description prefix, and reopens it
 * through abre(). Scrolling decides again whether the description may be typed, since the row with
 * code "000" is protected there as well as in the delete confirmation.
 */
#include "service/ClienteTipoReclamacao.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "service/Consultas.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "service/Textos.h"

namespace cv::service {

using data::ClientDataSet;
namespace sql = consultas;

namespace {

// Gives an empty text when the set is closed or empty or lacks the field, so callers can compare
// the result with "000" without testing the set first.
QString codigoAtual(ClientDataSet *ds)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(u8("CodigoDaReclamacao")) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

// Runs while the base class is still being initialised, before the screen exists. That is why the
// confirm hook captures the data set pointer and not the screen.
ui::RegisterConfig configuracaoDosTipos(remote::ConnectionBroker *licenca)
{
    ui::RegisterConfig c;
    c.objectName = u8("Form_ClienteTipoReclamacao");
    c.caption = u8("Cadastro de Tipos de Reclamação");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(u8("ClientDataSet_ClienteTipoReclamacao"));
    c.connection = licenca;
    c.provider = QLatin1String(sql::ProviderTipoReclamacao);
    c.commandText = QLatin1String(sql::Tipos);
    c.captions.cadastro = u8("Manutenção");
    c.deleteQuestion = u8("Deseja excluir Tipo de Reclamação?");
    c.waitMessage = u8("Aguarde! Pesquisando Tipos de Reclamação");
    c.columns = {{u8("CodigoDaReclamacao"), u8("Código"), 60, {}},
                 {u8("DescricaoReclamacao"), u8("Descrição"), 340, {}},
                 {u8("ColetaOuCtrc"), u8("Ctrc/Coleta"), 90, {}}};
    c.fields = {ui::editField("CodigoDaReclamacao", "Código"), ui::editField("DescricaoReclamacao", "Descrição"),
                ui::editField("ColetaOuCtrc", "Ctrc/Coleta", ui::EditKind::Combo, {u8("CTRC"), u8("COLETA"), u8("AMBOS")})};
    // the system's own type is never deleted
    c.confirm = [ds = c.dataSet](const QString &pergunta) {
        // Compared as text: "000" with blanks around it matches, "0" does not. Returning before
        // askYesNo gives the user the reason in place of the question.
        if (codigoAtual(ds) == QLatin1String("000")) {
            ui::showMessage(u8("Tipo Cadastrado pelo Sistema não pode ser Excluido"));
            return false;
        }
        return ui::askYesNo(pergunta);
    };
    return c;
}

} // namespace

TForm_ClienteTipoReclamacao::TForm_ClienteTipoReclamacao(remote::ConnectionBroker *licenca, QWidget *parent)
    : RegisterScreen(configuracaoDosTipos(shell::brokerDaTela(licenca, u8("Licenca"))), parent)
{
    ClientDataSet_ClienteTipoReclamacao = dataSet();
    // Set again on each open because every search closes and reopens the set.
    ClientDataSet_ClienteTipoReclamacao->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(u8("CodigoDaReclamacao"))) {
            f->setRequired(false);   // the server gives the code when the type is stored
            f->setReadOnly(true);
        }
    };
    ClientDataSet_ClienteTipoReclamacao->afterScroll = [this](ClientDataSet &) { descricaoPorCodigo(); };

    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    Edit_Pesquisa = new QLineEdit(barra);
    Edit_Pesquisa->setObjectName(u8("Edit_Pesquisa"));
    connect(Edit_Pesquisa, &QLineEdit::textEdited, Edit_Pesquisa, [this](const QString &t) {
        // setText moves the cursor to the end, so its position is put back; otherwise a letter
        // typed in the middle of a word would send the next one to the end. setText does not emit
        // textEdited, so this does not call itself.
        const int pos = Edit_Pesquisa->cursorPosition();
        Edit_Pesquisa->setText(t.toUpper());
        Edit_Pesquisa->setCursorPosition(pos);
    });
    Button_OK = new QPushButton(u8("OK"), barra);
    Button_OK->setObjectName(u8("Button_OK"));
    h->addWidget(new QLabel(u8("Consulta"), barra));
    h->addWidget(Edit_Pesquisa, 1);
    h->addWidget(Button_OK);
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    ui::onFieldExit(Edit_Pesquisa, [this] { Edit_PesquisaExit(); }, {Button_OK});
    connect(Button_OK, &QPushButton::clicked, this, &TForm_ClienteTipoReclamacao::Button_OKClick);
    connect(this, &RegisterScreen::afterNew, this, [this] {
        // A new type has no code yet, so the box is hidden until the record is applied or
        // cancelled.
        if (QWidget *codigo = control(u8("CodigoDaReclamacao")))
            codigo->setVisible(false);
        // The row left behind may have been "000", which locks the description. Field and box are
        // both released here, as descricaoPorCodigo locks both.
        if (data::Field *f = ClientDataSet_ClienteTipoReclamacao->findField(u8("DescricaoReclamacao")))
            f->setReadOnly(false);
        if (auto *d = qobject_cast<QLineEdit *>(control(u8("DescricaoReclamacao"))))
            d->setReadOnly(false);
    });
    connect(this, &RegisterScreen::afterApply, this, [this](bool) {
        if (QWidget *codigo = control(u8("CodigoDaReclamacao")))
            codigo->setVisible(true);
    });
    connect(this, &RegisterScreen::afterCancel, this, [this] {
        if (QWidget *codigo = control(u8("CodigoDaReclamacao")))
            codigo->setVisible(true);
    });
    // Deferred to the event loop because the screen is still being built. The box is the timer's
    // context, so nothing runs if it is destroyed first.
    QTimer::singleShot(0, Edit_Pesquisa, [this] { Edit_Pesquisa->setFocus(); });
}

void TForm_ClienteTipoReclamacao::descricaoPorCodigo()
{
    // the field itself: its edit shows it, and the row refuses a typed description
    const bool doSistema = codigoAtual(ClientDataSet_ClienteTipoReclamacao) == QLatin1String("000");
    if (data::Field *f = ClientDataSet_ClienteTipoReclamacao->findField(u8("DescricaoReclamacao")))
        f->setReadOnly(doSistema);
    if (auto *d = qobject_cast<QLineEdit *>(control(u8("DescricaoReclamacao"))))
        d->setReadOnly(doSistema);
}

void TForm_ClienteTipoReclamacao::Edit_PesquisaExit()
{
    ClientDataSet *ds = ClientDataSet_ClienteTipoReclamacao;
    // Blanks alone count as no text and bring the full list back.
    const QString texto = Edit_Pesquisa->text().trimmed();
    ds->close();
    if (texto.isEmpty()) {
        ds->setCommandText(QLatin1String(sql::Tipos));
    } else {
        // the typed text is the description's beginning, its wildcards taken literally
        ds->setCommandText(QLatin1String(sql::TiposPorDescricao));
        // Typing AVARIA sends "AVARIA%", which finds the descriptions that begin with that word.
        ds->setParam(u8("P0"), shell::EscapaLike(texto) + u'%');
    }
    abre();
    // An open that left the set inactive and a search without rows get the same message.
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(u8("Nenhum Tipo foi Encontrado"));
        // This runs while the focus is leaving the box, so the focus is sent back after that move
        // has finished.
        QTimer::singleShot(0, Edit_Pesquisa, [this] { Edit_Pesquisa->setFocus(); });
        return;
    }
    grid()->setFocus();
}

// Returns to the full list whatever the search box holds, and leaves the typed text there.
void TForm_ClienteTipoReclamacao::Button_OKClick()
{
    ClientDataSet *ds = ClientDataSet_ClienteTipoReclamacao;
    ds->close();
    ds->setCommandText(QLatin1String(sql::Tipos));
    abre();
}

} // namespace cv::service
