/*
 * Keeps the register of cheque books: a search page that finds them and a record page that edits
 * one. A search fills ClientDataSet_Pesquisa, and moving through its rows loads the matching book
 * into ClientDataSet_Cadastro by its number. ClientDataSet_Contas lists the bank accounts; its
 * cursor is kept on the account of the open book, and the account labels are read from that
 * cursor. While a book is being edited the list doesn't move to another one, because loading a
 * book closes the record. Saving runs through Confirmar, which checks the cheque range against the
 * other books of the same branch and account before anything is sent.
 */
#include "finance/cheques/CadastroChequeTaloes.h"
#include "platform/ui/DateEdit.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "finance/cheques/RegrasDosCheques.h"
#include "finance/cheques/RegrasDosTaloes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::finance::cheques {

using contas::comum::nomeado;
using contas::comum::protegido;
using contas::comum::textoDoCampo;
using data::ClientDataSet;
namespace sqlt = consultas;

namespace {

// For literals with accents: "õ" is two bytes in UTF-8, and QLatin1String would turn it into two
// characters.
QString u8t(const char *s) { return QString::fromUtf8(s); }

} // namespace

// Sets up the data sets first, since the grid and the field controls bind to them, then both
// pages, and connects the events last. No data set is opened here; the accounts are read on the
// first show and a book when one is chosen.
TForm_CadastroChequeTaloes::TForm_CadastroChequeTaloes(remote::ConnectionBroker *faturamento, QWidget *parent)
    : shell::TForm_Padrao(parent), m_faturamento(contas::comum::ou(faturamento, shell::dmConexao().ConnectionBroker_Faturamento))
{
    setObjectName(QStringLiteral("Form_CadastroChequeTaloes"));
    setWindowTitle(u8t("Cadastro de Talões de Cheques"));
    // Posting must not send the record by itself. Confirmar calls applyUpdates on its own so that
    // it can pick up the server's error and decide whether the save succeeded.
    m_config.applyAfterPost = false;
    ClientDataSet *t = ClientDataSet_Cadastro;
    t->setRemoteServer(m_faturamento);
    t->setProviderName(QLatin1String(sqlt::ProviderChequeTaloes));
    t->setCommandText(QLatin1String(sqlt::Talao));
    t->setParam(QStringLiteral("IdTalao"), 0);
    // Done after each open, because the field definitions arrive with the data. A new book has no
    // IDTalao until the server gives it one, so a required flag would stop the post. Fields absent
    // from the result are skipped.
    t->afterOpen = [](ClientDataSet &ds) {
        for (const char *c : {"IDTalao", "Filial", "Usuario", "FilialSigla"})
            if (data::Field *f = ds.findField(QLatin1String(c)))
                f->setRequired(false);   // the server's
    };
    // Has no command text: Pesquisar runs the query in a data set of its own and copies the rows
    // in here.
    ClientDataSet_Pesquisa = data::conjuntoNomeado(this, "ClientDataSet_Pesquisa", m_faturamento, "DataSetProvider_Geral");
    ClientDataSet_Contas = data::conjuntoNomeado(this, "ClientDataSet_Contas", m_faturamento, "DataSetProvider_Geral", sqlt::ContasDosTaloes);

    // --- search page -------------------------------------------------------------------------
    grid()->hide();
    // The base screen's grid and search panel give way to the filters and the grid built below.
    Panel_Pesquisa->hide();
    auto *filtros = nomeado(new QWidget(gridPage()), "Panel_Filtros");
    auto *fl = new QHBoxLayout(filtros);
    fl->addWidget(new QLabel(QStringLiteral("Pesquisar Por"), filtros));
    ComboBox_PesquisarPor = nomeado(new QComboBox(filtros), "ComboBox_PesquisarPor");
    // The position of each entry is the mode number that escolheModo and Pesquisar switch on: 0
    // branch, 1 book number, 2 cheque number, 3 period. Reordering them means changing both
    // methods.
    for (const char *modo : {"Filial de Destino", "Nro do Talão", "Nro do Cheque", "Período"})
        ComboBox_PesquisarPor->addItem(u8t(modo));
    fl->addWidget(ComboBox_PesquisarPor);
    // Three pages serve the four modes: 0 is the branch, 1 a number shared by book and cheque, 2
    // the period. The order of the addWidget calls below sets these indexes.
    Panel_Filtro = nomeado(new QStackedWidget(filtros), "Panel_Filtro");
    Edit_FilialDestinoPesquisa = nomeado(new QLineEdit(Panel_Filtro), "Edit_FilialDestinoPesquisa");
    Panel_Filtro->addWidget(Edit_FilialDestinoPesquisa);
    auto *numero = new QWidget(Panel_Filtro);
    auto *nl = new QHBoxLayout(numero);
    nl->setContentsMargins(0, 0, 0, 0);
    Label_Numero = nomeado(new QLabel(u8t("Número do Talão"), numero), "Label_Numero");
    Edit_Numero = nomeado(new QLineEdit(numero), "Edit_Numero");
    nl->addWidget(Label_Numero);
    nl->addWidget(Edit_Numero);
    Panel_Filtro->addWidget(numero);
    auto *periodo = new QWidget(Panel_Filtro);
    auto *pl = new QHBoxLayout(periodo);
    pl->setContentsMargins(0, 0, 0, 0);
    DateEdit_De = nomeado(new cv::ui::DateEdit(periodo), "DateEdit_De");
    DateEdit_Ate = nomeado(new cv::ui::DateEdit(periodo), "DateEdit_Ate");
    pl->addWidget(new QLabel(QStringLiteral("De"), periodo));
    pl->addWidget(DateEdit_De);
    pl->addWidget(new QLabel(u8t("Até"), periodo));
    pl->addWidget(DateEdit_Ate);
    for (QDateEdit *d : {DateEdit_De, DateEdit_Ate}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    Panel_Filtro->addWidget(periodo);
    Panel_Filtro->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    Panel_Filtro->setMinimumWidth(320);
    filtros->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fl->addWidget(Panel_Filtro);
    Button_PesquisarTaloes = nomeado(new QPushButton(QStringLiteral("Pesquisar"), filtros), "Button_PesquisarTaloes");
    fl->addWidget(Button_PesquisarTaloes);
    fl->addStretch(1);
    gridPage()->layout()->addWidget(filtros);
    DBGrid_Pesquisa = contas::gradeDeConsulta(ClientDataSet_Pesquisa,
                                              {{"IDTalao", "Talão", 60}, {"FilialSigla", "Filial", 80}, {"Destino", "Destino", 80},
                                               {"ContaBancaria", "Conta", 50}, {"Descricao", "Descrição", 200}, {"ChequeInicial", "Inicial", 70},
                                               {"ChequeFinal", "Final", 70}, {"UltimoCheque", "Último", 70}, {"Ativo", "Ativo", 45},
                                               {"Data", "Data", 90}, {"Usuario", "Usuário", 90}, {"Observacao", "Observação", 200}},
                                              "DBGrid_Pesquisa", gridPage());
    // A stretch factor can be given just to a box layout; there the grid takes the spare height.
    // With another kind of layout it's added plainly.
    if (auto *v = qobject_cast<QBoxLayout *>(gridPage()->layout()))
        v->addWidget(DBGrid_Pesquisa, 1);
    else
        gridPage()->layout()->addWidget(DBGrid_Pesquisa);

    // --- record page --------------------------------------------------------------------------
    auto *registro = nomeado(new QWidget(editPage()), "Panel_Talao");
    editPage()->layout()->addWidget(registro);
    auto *g = new QGridLayout(registro);
    int linha = 0;
    // Adds a label and a bound edit on the current grid line and moves linha on, so after a call
    // the line just used is linha - 1. The edit is returned for the callers that need to connect
    // or focus it.
    const auto caixa = [&](const char *rotulo, const char *campo, bool soLeitura = false) {
        auto *e = new ui::DBEdit(registro);
        e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(campo));
        e->setDataField(t, QLatin1String(campo));
        e->setReadOnly(soLeitura);
        g->addWidget(new QLabel(u8t(rotulo), registro), linha, 0);
        g->addWidget(e, linha++, 1);
        return e;
    };
    // These three are shown but not typed: Novo fills the branch and the user, and the number
    // comes from the server.
    caixa("Talão", "IDTalao", true);
    caixa("Filial", "FilialSigla", true);
    caixa("Usuário", "Usuario", true);
    auto *data = nomeado(new ui::DBDateEdit(registro), "DBDateEdit_Data");
    data->setDataField(t, QStringLiteral("Data"));
    g->addWidget(new QLabel(QStringLiteral("Data"), registro), linha, 0);
    g->addWidget(data, linha++, 1);
    ui::DBEdit *inicial = caixa("Cheque Inicial", "ChequeInicial");
    caixa("Cheque Final", "ChequeFinal");
    ui::DBEdit *destino = caixa("Filial Destino", "FilialDestino");
    Label_FilialDestino = nomeado(new QLabel(registro), "Label_FilialDestino");
    // Uses linha - 1 because caixa has already advanced: this puts the label beside the branch
    // edit, not on the next line.
    g->addWidget(Label_FilialDestino, linha - 1, 2);
    caixa("Observação", "Observacao");
    g->addWidget(new QLabel(QStringLiteral("Conta Corrente"), registro), linha, 0);
    auto *contas = new QHBoxLayout;
    Button_ContaAnterior = nomeado(new QPushButton(QStringLiteral("<"), registro), "Button_ContaAnterior");
    Button_ContaProxima = nomeado(new QPushButton(QStringLiteral(">"), registro), "Button_ContaProxima");
    contas->addWidget(Button_ContaAnterior);
    contas->addWidget(Button_ContaProxima);
    // Pairs the address of each member with its object name, so the loop can create the label and
    // store it in the member in one go.
    for (auto [l, nome] : {std::pair{&Label_Banco, "Label_Banco"}, std::pair{&Label_Agencia, "Label_Agencia"}, std::pair{&Label_Conta, "Label_Conta"},
                           std::pair{&Label_DescricaoConta, "Label_DescricaoConta"}}) {
        *l = nomeado(new QLabel(registro), nome);
        (*l)->setFrameShape(QFrame::Panel);
        (*l)->setMinimumWidth(90);
        (*l)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        contas->addWidget(*l);
    }
    contas->addStretch(1);
    g->addLayout(contas, linha++, 1, 1, 2);
    caixa("Último cheque utilizado", "UltimoCheque");
    auto *ativo = nomeado(new ui::DBComboBox(registro), "DBComboBox_Ativo");
    ativo->addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    ativo->setDataField(t, QStringLiteral("Ativo"));
    g->addWidget(new QLabel(QStringLiteral("Ativo"), registro), linha, 0);
    g->addWidget(ativo, linha++, 1);
    g->setColumnStretch(3, 1);
    setFirstEdit(destino);

    // --- toolbar and events -------------------------------------------------------------------
    QToolButton *salvar = button(QStringLiteral("ToolButton_Salvar"));
    // Passing null for receiver and slot drops every connection of this signal, including the base
    // screen's own. Without it a click would run both the standard save and Confirmar. The delete
    // and the previous/next buttons are treated the same way for the same reason.
    disconnect(salvar, &QToolButton::clicked, nullptr, nullptr);
    connect(salvar, &QToolButton::clicked, this, [this] { Confirmar(); });
    QToolButton *deletar = button(QStringLiteral("ToolButton_Deletar"));
    disconnect(deletar, &QToolButton::clicked, nullptr, nullptr);
    connect(deletar, &QToolButton::clicked, this, &TForm_CadastroChequeTaloes::Deletar);
    for (const auto &[nome, passo] : {std::pair{"ToolButton_Anterior", -1}, std::pair{"ToolButton_Proximo", 1}}) {
        QToolButton *b = button(QLatin1String(nome));
        disconnect(b, &QToolButton::clicked, nullptr, nullptr);
        // A plain copy for the lambda to capture, as capturing a structured binding isn't allowed
        // before C++20.
        const int p = passo;
        connect(b, &QToolButton::clicked, this, [this, p] { moveLista(p); });
    }
    // Runs once the base screen has started the new record, so Novo can write straight into its
    // fields.
    connect(this, &RegisterScreen::afterNew, this, &TForm_CadastroChequeTaloes::Novo);
    // During an edit moveConta may have moved the accounts cursor. Cancelling restores the record
    // but not that cursor, so it's placed again on the book's own account.
    connect(this, &RegisterScreen::afterCancel, this, &TForm_CadastroChequeTaloes::posicionaConta);
    connect(ComboBox_PesquisarPor, &QComboBox::currentIndexChanged, this, &TForm_CadastroChequeTaloes::escolheModo);
    connect(Button_PesquisarTaloes, &QPushButton::clicked, this, [this] { protegido([this] { Pesquisar(); }); });
    // The one place where a move in the list becomes a loaded book, whether it came from the grid
    // or from the arrow buttons. It does nothing while Pesquisar is swapping the rows, when
    // there's no row to read, or while a book is being edited, since opening another would close
    // the one in hand.
    connect(ClientDataSet_Pesquisa, &ClientDataSet::scrolled, this, [this] {
        if (m_abrindo || !ClientDataSet_Pesquisa->active() || ClientDataSet_Pesquisa->isEmpty() || ClientDataSet_Cadastro->isEditing())
            return;
        protegido([this] { AbreTalao(ClientDataSet_Pesquisa->fieldByName(QStringLiteral("IDTalao"))->asLargeInt()); });
    });
    connect(Button_ContaAnterior, &QPushButton::clicked, this, [this] { moveConta(-1); });
    connect(Button_ContaProxima, &QPushButton::clicked, this, [this] { moveConta(1); });
    connect(inicial, &QLineEdit::editingFinished, this, &TForm_CadastroChequeTaloes::SaiDoChequeInicial);
    // Needed because the first entry was already current before the signal was connected, so no
    // change is reported for it and the panel and label would stay unset.
    escolheModo();
}

QString TForm_CadastroChequeTaloes::campoDoTalao(const char *nome) const { return textoDoCampo(ClientDataSet_Cadastro, nome); }

// Loads the accounts and sets the initial filters on the first show only. Qt sends this event each
// time the window becomes visible again, and the filters the user chose must survive that.
void TForm_CadastroChequeTaloes::showEvent(QShowEvent *e)
{
    // The property doesn't exist yet on the first show; it then reads as an invalid value, which
    // converts to false.
    const bool primeira = !property("cvMostrada").toBool();
    shell::TForm_Padrao::showEvent(e);
    if (!primeira)
        return;
    setProperty("cvMostrada", true);
    Label_FilialDestino->clear();
    protegido([this] {
        ClientDataSet_Contas->close();
        ClientDataSet_Contas->open();
    });
    // Comes after the open, so the labels show the account on which the list starts.
    mostraConta();
    DateEdit_De->setDate(QDate::currentDate());
    DateEdit_Ate->setDate(QDate::currentDate());
    ComboBox_PesquisarPor->setCurrentIndex(0);
    habilitaSetas();
}

// Matches the filter page to the mode: 0 gives page 0, 3 gives page 2, and both 1 and 2 give page
// 1, where only the label tells book from cheque.
void TForm_CadastroChequeTaloes::escolheModo()
{
    const int modo = ComboBox_PesquisarPor->currentIndex();
    Panel_Filtro->setCurrentIndex(modo == 0 ? 0 : modo == 3 ? 2 : 1);
    Label_Numero->setText(modo == 2 ? u8t("Número do Cheque") : u8t("Número do Talão"));
}

// Checks the filter, runs the query for the chosen mode and opens the first book found. A blank
// branch or number is refused before anything goes to the server; the period always has dates and
// needs no such check.
void TForm_CadastroChequeTaloes::Pesquisar()
{
    const int modo = ComboBox_PesquisarPor->currentIndex();
    const QString destino = Edit_FilialDestinoPesquisa->text().trimmed(), numero = Edit_Numero->text().trimmed();
    if (modo == 0 && destino.isEmpty()) {
        ui::showMessage(u8t("Informe a Filial de Destino!"));
        return Edit_FilialDestinoPesquisa->setFocus();
    }
    if ((modo == 1 || modo == 2) && numero.isEmpty()) {
        ui::showMessage(u8t(modo == 1 ? "Informe o nro do Talão!" : "Informe o nro do Cheque!"));
        return Edit_Numero->setFocus();
    }
    // The query runs in a local data set, so if it throws, the list on the screen keeps its
    // previous rows.
    ClientDataSet lido;
    lido.setRemoteServer(m_faturamento);
    lido.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    QString sql = QLatin1String(sqlt::PesquisaDeTaloes);
    switch (modo) {
    case 0:
        sql += QLatin1String(sqlt::TaloesPorDestino);
        lido.setParam(QStringLiteral("FilialDestino"), destino);
        break;
    case 1:
        sql += QLatin1String(sqlt::TaloesPorNumero);
        // Text that isn't a whole number converts to 0, here and in the cheque search below, so
        // "12A" searches for 0.
        lido.setParam(QStringLiteral("IDTalao"), numero.toLongLong());
        break;
    case 2:
        sql += QLatin1String(sqlt::TaloesPorCheque);
        lido.setParam(QStringLiteral("Cheque"), numero.toLongLong());
        break;
    default:
        sql += QLatin1String(sqlt::TaloesPorPeriodo);
        lido.setParam(QStringLiteral("DataDe"), QDateTime(DateEdit_De->date(), QTime(0, 0)));
        // The range ends at the last millisecond of the final day. With the same date in both
        // boxes, a book stamped 10:30 on that day still falls between the two limits.
        lido.setParam(QStringLiteral("DataAte"), QDateTime(DateEdit_Ate->date(), QTime(23, 59, 59, 999)));
        break;
    }
    // The filter text was appended to the base query above, so the ordering has to be joined last.
    lido.setCommandText(sql + QLatin1String(sqlt::TaloesOrdem));
    lido.open();
    // Replacing the rows can move the cursor; the flag keeps the scrolled handler from loading a
    // book halfway through the swap.
    m_abrindo = true;
    ClientDataSet_Pesquisa->close();
    ClientDataSet_Pesquisa->setData(lido.data());
    m_abrindo = false;
    if (ClientDataSet_Pesquisa->isEmpty()) {
        ui::showMessage(u8t("Nenhum Talão de Cheques foi encontrado com o filtro aplicado!"));
        // The other path refreshes the arrows through AbreTalao. Nothing is opened here, so
        // they're switched off directly.
        habilitaSetas();
        return;
    }
    ClientDataSet_Pesquisa->first();
    // Opened explicitly, so the result doesn't hinge on first() reporting a move when the cursor
    // may already be on that row.
    AbreTalao(ClientDataSet_Pesquisa->fieldByName(QStringLiteral("IDTalao"))->asLargeInt());
}

// Loads one book by number. The close comes first because the parameter takes effect on the next
// open, and it ends any edit in progress, which is why the scrolled handler never gets here during
// one.
void TForm_CadastroChequeTaloes::AbreTalao(qint64 idTalao)
{
    ClientDataSet_Cadastro->close();
    ClientDataSet_Cadastro->setParam(QStringLiteral("IdTalao"), idTalao);
    ClientDataSet_Cadastro->open();
    // Has to follow the open: it reads ContaBancaria from the record just loaded.
    posicionaConta();
    habilitaSetas();
}

// Brings the accounts cursor to the account of the open book and refreshes the labels. If the
// accounts are closed or the book has no account, the cursor stays where it was.
void TForm_CadastroChequeTaloes::posicionaConta()
{
    if (ClientDataSet_Contas->active() && !campoDoTalao("ContaBancaria").isEmpty())
        ClientDataSet_Contas->locate(QStringLiteral("CodigoDaConta"), campoDoTalao("ContaBancaria"));
    mostraConta();
}

// Shows the current row of the accounts list, not the fields of the book, so whoever calls it must
// have placed that cursor first.
void TForm_CadastroChequeTaloes::mostraConta()
{
    const ClientDataSet *c = ClientDataSet_Contas;
    Label_Banco->setText(textoDoBanco(textoDoCampo(c, "Banco"), textoDoCampo(c, "DigitoDoBanco"), QString()).trimmed());
    Label_Agencia->setText(textoComDigito(textoDoCampo(c, "Agencia"), textoDoCampo(c, "DigitoDaAgencia")));
    Label_Conta->setText(textoComDigito(textoDoCampo(c, "ContaCorrente"), textoDoCampo(c, "DigitoDaContaCorrente")));
    Label_DescricaoConta->setText(textoDoCampo(c, "Descricao"));
}

// Row numbers start at 1. With three books found, row 1 enables just the next arrow, row 2 both
// and row 3 just the previous one; a single book or an empty list enables neither.
void TForm_CadastroChequeTaloes::habilitaSetas()
{
    const ClientDataSet *l = ClientDataSet_Pesquisa;
    const bool tem = l->active() && !l->isEmpty();
    button(QStringLiteral("ToolButton_Anterior"))->setEnabled(tem && l->recNo() > 1);
    button(QStringLiteral("ToolButton_Proximo"))->setEnabled(tem && l->recNo() < l->recordCount());
}

// Only moves the list cursor; the scrolled signal then loads the book. It's refused during an edit
// because the list would move on while the record stayed behind.
void TForm_CadastroChequeTaloes::moveLista(int passo)
{
    ClientDataSet *l = ClientDataSet_Pesquisa;
    if (!l->active() || l->isEmpty() || ClientDataSet_Cadastro->isEditing())
        return;
    passo < 0 ? l->prior() : l->next();
    habilitaSetas();
}

// Steps through the accounts and writes the code of the one reached into the book, so using these
// buttons counts as editing the record.
void TForm_CadastroChequeTaloes::moveConta(int passo)
{
    ClientDataSet *c = ClientDataSet_Contas;
    if (!c->active() || !ClientDataSet_Cadastro->active())
        return;
    passo < 0 ? c->prior() : c->next();
    protegido([&] {
        // The edit begins here and not from the toolbar, so the buttons have to be switched to
        // their editing state by hand, and just once per edit.
        if (!ClientDataSet_Cadastro->isEditing()) {
            ClientDataSet_Cadastro->edit();
            habilitaBotoes(false);
        }
        ClientDataSet_Cadastro->fieldByName(QStringLiteral("ContaBancaria"))->setAsString(textoDoCampo(c, "CodigoDaConta"));
    });
    mostraConta();
}

// Gives a new book its defaults: the first account in the list, the branch and login from the
// configuration, today's date at midnight, and not active.
void TForm_CadastroChequeTaloes::Novo()
{
    ClientDataSet *t = ClientDataSet_Cadastro;
    protegido([&] {
        // Reading the accounts again puts the cursor on the first one, whose code is the default
        // below. It also reopens the list after Deletar has closed it.
        ClientDataSet_Contas->close();
        ClientDataSet_Contas->open();
        const shell::TConfig &c = shell::Config();
        t->fieldByName(QStringLiteral("ContaBancaria"))->setAsString(textoDoCampo(ClientDataSet_Contas, "CodigoDaConta"));
        t->fieldByName(QStringLiteral("Filial"))->setAsString(c.Filial.trimmed());
        // Cut to nine characters: branch "01" with the name "MATRIZ SUL" becomes "01 MATRIZ".
        t->fieldByName(QStringLiteral("FilialSigla"))->setAsString((c.Filial.trimmed() + QLatin1Char(' ') + c.Sigla.trimmed()).left(9));
        t->fieldByName(QStringLiteral("Usuario"))->setAsString(c.Login.trimmed());
        t->fieldByName(QStringLiteral("Data"))->setAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
        t->fieldByName(QStringLiteral("Ativo"))->setAsString(QStringLiteral("NAO"));
    });
    mostraConta();
    ui::focusFieldControl(this, QStringLiteral("FilialDestino"));
}

// On leaving the first cheque number, proposes a value for the last cheque used. It acts only
// during an edit and only while that field is zero, so a number already there isn't overwritten.
void TForm_CadastroChequeTaloes::SaiDoChequeInicial()
{
    ClientDataSet *t = ClientDataSet_Cadastro;
    if (!t->active() || !t->isEditing())
        return;
    protegido([&] {
        // Moves the typed text into the record first; otherwise the calculation could read the
        // previous ChequeInicial.
        ui::commitDataControls(this);
        if (t->fieldByName(QStringLiteral("UltimoCheque"))->asLargeInt() == 0)
            t->fieldByName(QStringLiteral("UltimoCheque"))->setValue(ultimoChequeInicial(t->fieldByName(QStringLiteral("ChequeInicial"))->asLargeInt()));
    });
}

// Validates, posts and sends the book. Returns true when it was stored or when there was nothing
// to send, and false when no record is open, a check refused it or the server reported an error.
bool TForm_CadastroChequeTaloes::Confirmar()
{
    ClientDataSet *t = ClientDataSet_Cadastro;
    if (!t->active())
        return false;
    protegido([&] { ui::commitDataControls(this); });
    // The checks apply to a record still in edit. A change already posted but not yet accepted by
    // the server goes straight on to applyUpdates below.
    if (t->isEditing()) {
        // Shows the reason and takes the user to the field. The record page is brought forward
        // first, since a control on a hidden page can't take the focus. It returns false so that a
        // check can end with a single return.
        const auto falha = [this](const char *mensagem, const char *campo) {
            ui::showMessage(u8t(mensagem));
            pageControl()->setCurrentIndex(1);
            ui::focusFieldControl(this, QLatin1String(campo));
            return false;
        };
        if (campoDoTalao("FilialDestino").isEmpty())
            return falha("Informe a Filial de Destino!", "FilialDestino");
        if (t->fieldByName(QStringLiteral("ChequeInicial"))->isNull())
            return falha("Informe a numeração inicial do talão!", "ChequeInicial");
        if (t->fieldByName(QStringLiteral("ChequeFinal"))->isNull())
            return falha("Informe a numeração final do talão!", "ChequeFinal");
        // Stays empty when confereTalao has no objection; otherwise it holds the text to show.
        std::optional<QString> recusa;
        protegido([&] {
            ClientDataSet outros;
            outros.setRemoteServer(m_faturamento);
            outros.setProviderName(QStringLiteral("DataSetProvider_Geral"));
            outros.setCommandText(QLatin1String(sqlt::TaloesDaFilialEConta));
            outros.setParam(QStringLiteral("FilialDestino"), campoDoTalao("FilialDestino"));
            outros.setParam(QStringLiteral("ContaBancaria"), campoDoTalao("ContaBancaria"));
            outros.open();
            // The books of the same destination branch and account, in the form confereTalao
            // expects, so the rule itself works without a data set.
            QList<TalaoDeCheques> lista;
            for (outros.first(); !outros.eof(); outros.next())
                lista << TalaoDeCheques{outros.fieldByName(QStringLiteral("IDTalao"))->asLargeInt(), textoDoCampo(&outros, "Ativo"),
                                        outros.fieldByName(QStringLiteral("ChequeInicial"))->asLargeInt(),
                                        outros.fieldByName(QStringLiteral("ChequeFinal"))->asLargeInt(), outros.fieldByName(QStringLiteral("Data"))->asDate(),
                                        textoDoCampo(&outros, "Usuario")};
            // A book not yet stored has no number and is passed as 0.
            const data::Field *id = t->findField(QStringLiteral("IDTalao"));
            recusa = confereTalao({id && !id->isNull() ? id->asLargeInt() : 0, campoDoTalao("Ativo"), t->fieldByName(QStringLiteral("ChequeInicial"))->asLargeInt(),
                                   t->fieldByName(QStringLiteral("ChequeFinal"))->asLargeInt(), QDate(), QString()},
                                  lista);
        });
        if (recusa) {
            ui::showMessage(*recusa);
            ui::focusFieldControl(this, QStringLiteral("ChequeInicial"));
            return false;
        }
    }
    QString erro;
    bool ok = true;
    // The temporary handler holds a reference to the local erro, so the previous one must be put
    // back before this method returns. Catching exceptions below lets the code reach that line
    // when the post or the sending fails.
    const data::ReconcileHandler antes = t->onReconcileError;
    t->onReconcileError = [&erro](data::ReconcileEvent &e) {
        erro = e.error.message;
        return data::ReconcileAction::Abort;
    };
    // Failure arrives in two ways: a rejected row is counted by applyUpdates, with its message
    // stored by the handler, and anything thrown brings its text in the exception. Both end in the
    // same message after the handler is restored.
    try {
        if (t->isEditing())
            t->post();
        // Zero means that no error is tolerated, and the result is the number of rows that failed.
        // The call is skipped when there are no changes to send.
        if (t->changeCount() > 0 && t->applyUpdates(0) > 0)
            ok = false;
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
        ok = false;
    }
    t->onReconcileError = antes;
    if (!ok) {
        ui::showMessage(erro);
        return false;
    }
    HabilitaBotoes(true);
    return true;
}

// Deletes the open book after a confirmation. It needs both a search result and a loaded record,
// and otherwise returns without asking.
void TForm_CadastroChequeTaloes::Deletar()
{
    ClientDataSet *t = ClientDataSet_Cadastro;
    if (!ClientDataSet_Pesquisa->active() || ClientDataSet_Pesquisa->isEmpty() || !t->active() || t->isEmpty())
        return;
    if (!ui::askYesNo(u8t("Deseja excluir este Talão de Cheques?")))
        return;
    protegido([&] {
        // The removal is local until applyUpdates sends it to the server.
        t->remove();
        t->applyUpdates(0);
        // With the accounts closed, the "<" and ">" buttons do nothing until Novo opens the list
        // again.
        ClientDataSet_Contas->close();
        Label_DescricaoConta->clear();
    });
}

// F8 without modifiers deletes, just like the toolbar button. True marks the key as handled so it
// goes no further; every other key is left to the base screen.
bool TForm_CadastroChequeTaloes::handleKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers == Qt::NoModifier && key == Qt::Key_F8) {
        Deletar();
        return true;
    }
    return shell::TForm_Padrao::handleKey(key, modifiers);
}

} // namespace cv::finance::cheques
