/*
 * Runs the screen where cash movements are entered, and prints the movement list of a period.
 * NovoLancamento appends a row to ClientDataSet_Lancamentos from the chosen kind; Confirmar writes
 * the amount to its debit or credit side, posts it, sends it to the server and reloads the day's
 * list. The state of that dataset steers the screen: habilita reads it on state and scroll
 * signals, and the focus filter and closeEvent ask it whether something is pending. The amount
 * lives in Edit_Valor, outside the dataset, until Confirmar copies it in. Printing reads the
 * server through a dataset of its own and leaves the screen's rows alone.
 */
#include "finance/cash/LancamentoDeCaixaDinheiro.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/GradeDeConsulta.h"
#include "finance/cash/ConsultasDoCaixaDinheiro.h"
#include "finance/cash/server/CaixaDinheiro.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DataControls.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cv::finance::caixa {

using namespace cv::finance::contas::comum;
using data::ClientDataSet;
namespace sql = consultas;

namespace {

// Each entry gives the dataset field, the caption shown and the width; the first name has to match
// a field of the movement query, so it carries no accents.
const QList<contas::ColunaDaGrade> ColunasDoCaixaDinheiro{
    {"Filial", "Filial", 40},     {"Lancamento", "Lançamento", 100}, {"DataDeLancamento", "Data", 80}, {"CodigoDoLancamento", "Cód.", 40},
    {"Descricao", "Descrição", 200}, {"Debito", "Débito", 80},        {"Credito", "Crédito", 80},      {"Saldo", "Saldo", 80},
    {"Observacao", "Observação", 240}, {"Usuario", "Usuário", 90}};

QString campoDoDinheiro(const ClientDataSet *ds, const char *nome) { return textoDoCampo(ds, nome); }

// Dates travel as date-times with a zero time. NovoLancamento stores the movement date the same
// way, so period bounds and stored dates compare on equal terms.
QDateTime meiaNoite(const QDate &d) { return QDateTime(d, QTime(0, 0)); }

// The second company's legal name of the VRK TRANSPORTES installation, kept beside the program.
QString segundaEmpresaDoCaixaDinheiro()
{
    // An absent file or entry is no error for QSettings: the result is then an empty string, and
    // the caller passes it on as it is.
    QSettings ini(QDir(os::installFolder()).filePath(QStringLiteral("RazoesSociaisDoCaixaDinheiro.ini")), QSettings::IniFormat);
    return ini.value(QStringLiteral("VRK_TRANSPORTES/Filial02")).toString().trimmed();
}

} // namespace

// The zeros of the mask keep a units digit and two decimals, so half a real shows with a leading
// zero and 1234.5 gets its thousands separator and a final zero.
QString textoDoSaldoDoCaixaDinheiro(double saldo) { return text::formatFloat(u"###,###,##0.00", saldo); }

double SaldoAtualCaixaDinheiro(remote::ConnectionBroker *comercial, const QString &filial)
{
    return comercial->appServer().call(QLatin1String(server::MetodoSaldoAtualCaixaDinheiro), {filial}).toDouble();
}

// Uses a dataset local to the call, so the rows, position and pending edit of an open screen are
// not touched. The select is the one abreLista uses, with a period filter in place of the day's.
QList<LinhaDoCaixaDinheiro> CarregaCaixaDinheiro(remote::ConnectionBroker *licenca, const QString &filial, const QDate &inicio, const QDate &fim)
{
    ClientDataSet ds;
    ds.setRemoteServer(licenca);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(QString::fromUtf8(sql::MovimentoDoCaixaDinheiro) + QLatin1String(sql::CaixaDinheiroDoPeriodoDaFilial));
    ds.setParam(QStringLiteral("Inicio"), meiaNoite(inicio));
    ds.setParam(QStringLiteral("Fim"), meiaNoite(fim));
    ds.setParam(QStringLiteral("Filial"), filial.trimmed());
    ds.open();
    QList<LinhaDoCaixaDinheiro> linhas;
    for (ds.first(); !ds.eof(); ds.next()) {
        const auto valor = [&](const char *campo) { return ds.fieldByName(QLatin1String(campo))->asFloat(); };
        // The values fill the struct by position. Debit, credit and balance are all doubles, so
        // swapping two of them would still compile and print in the wrong columns.
        linhas << LinhaDoCaixaDinheiro{ds.fieldByName(QStringLiteral("DataDeLancamento"))->asDate().toString(QStringLiteral("dd/MM/yyyy")),
                                       campoDoDinheiro(&ds, "CodigoDoLancamento"), campoDoDinheiro(&ds, "Descricao"),
                                       campoDoDinheiro(&ds, "Observacao"), valor("Debito"), valor("Credito"), valor("Saldo")};
    }
    return linhas;
}

// Rows are read before anything else is prepared, so an empty period ends with the warning and
// false, without asking for the server date or opening a print job. Connections left null are
// taken from the shell's data module.
bool ImprimeCaixaDinheiro(bool previa, const QString &filial, const QDate &inicio, const QDate &fim, remote::ConnectionBroker *licenca,
                          remote::ConnectionBroker *acesso)
{
    licenca = ou(licenca, shell::dmConexao().ConnectionBroker_Licenca);
    acesso = ou(acesso, shell::dmConexao().ConnectionBroker_Acesso);
    const QList<LinhaDoCaixaDinheiro> linhas = CarregaCaixaDinheiro(licenca, filial, inicio, fim);
    if (linhas.isEmpty()) {
        ui::messageBox(u8("Movimento não Encontrado!"), u8("Atenção!"), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return false;
    }
    const shell::TConfig &k = shell::Config();
    CabecalhoDoCaixaDinheiro cab;
    cab.razaoSocial = razaoDoCaixaDinheiro(k.NomeFantasia, k.RazaoSocial, filial, segundaEmpresaDoCaixaDinheiro());
    cab.endereco = QStringList{k.TipoDeEndereco.trimmed(), k.Endereco.trimmed(), k.Numero.trimmed()}.join(QLatin1Char(' '));
    cab.cidade = k.Cidade.trimmed() + QLatin1Char(' ') + k.Uf.trimmed();
    // The emission date comes from the server, so a workstation with a wrong clock still prints
    // the right day.
    cab.emissao = acesso->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    cab.inicio = inicio;
    cab.fim = fim;
    // The job has to be open before the report writes to it, and closed after the last line.
    print::TextJob job(configuracaoDoCaixaDinheiro(previa));
    job.open();
    RelatorioCaixaDinheiro(job, cab, linhas);
    job.close();
    return true;
}

// Builds the widgets, connects the signals, then loads data. That order matters: habilita uses the
// buttons and fields, and it can be called as soon as the datasets start to open.
TForm_LancamentoDeCaixaDinheiro::TForm_LancamentoDeCaixaDinheiro(remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca,
                                                                 remote::ConnectionBroker *acesso, QWidget *parent)
    : QWidget(parent), m_comercial(ou(comercial, shell::dmConexao().ConnectionBroker_Comercial)),
      m_licenca(ou(licenca, shell::dmConexao().ConnectionBroker_Licenca)), m_acesso(ou(acesso, shell::dmConexao().ConnectionBroker_Acesso))
{
    setObjectName(QStringLiteral("Form_LancamentoDeCaixaDinheiro"));
    setWindowTitle(u8("Lançamento no Caixa - Dinheiro"));
    // The window deletes itself once a close is accepted, so it must be created with new, and a
    // caller must not keep using its pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 620);
    // The movements get their command text in abreLista, before the first open; the kinds have a
    // fixed query and are opened once, below.
    ClientDataSet_Lancamentos = novoConjunto(this, m_comercial, "ClientDataSet_Lancamentos", server::ProviderCaixaDinheiro, "");
    ClientDataSet_Tipos = novoConjunto(this, m_comercial, "ClientDataSet_Tipos", "DataSetProvider_Geral", sql::TiposDoCaixaDinheiro);

    auto *lay = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    const auto botao = [&](const char *nome, const QString &texto) { return botaoDaBarra(this, barra, nome, texto); };
    Button_Novo = botao("BitBtn_Novo", QStringLiteral("&Novo F5"));
    Button_Confirmar = botao("BitBtn_Confirmar", QStringLiteral("&Confirmar F6 "));
    Button_Fechar = botao("BitBtn_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch(1);
    lay->addLayout(barra);

    auto *meio = new QHBoxLayout;
    TreeView_Tipos = new QTreeWidget(this);
    TreeView_Tipos->setObjectName(QStringLiteral("TreeView_Tipos"));
    TreeView_Tipos->setHeaderHidden(true);
    TreeView_Tipos->setMinimumWidth(260);
    meio->addWidget(TreeView_Tipos);
    auto *direita = new QVBoxLayout;
    auto *campos = new QGridLayout;
    Edit_Valor = new QDoubleSpinBox(this);
    Edit_Valor->setObjectName(QStringLiteral("Edit_Valor"));
    // Negative amounts can be typed on purpose of the check in conferenciaDoValor, which answers
    // them with a message. Without a range the spin box would stop at its default maximum of
    // 99.99.
    Edit_Valor->setRange(-1e12, 1e12);
    Edit_Valor->setDecimals(2);
    Edit_Valor->setGroupSeparatorShown(true);
    DBEdit_Observacao = new ui::DBEdit(this);
    DBEdit_Observacao->setObjectName(QStringLiteral("DBEdit_Observacao"));
    DBEdit_Observacao->setDataField(ClientDataSet_Lancamentos, QStringLiteral("Observacao"));
    DBEdit_Observacao->setUpperCase(true);
    Label_Saldo = new QLabel(this);
    Label_Saldo->setObjectName(QStringLiteral("Label_Saldo"));
    QFont grande = Label_Saldo->font();
    grande.setBold(true);
    grande.setPointSize(grande.pointSize() + 4);
    Label_Saldo->setFont(grande);
    campos->addWidget(new QLabel(QStringLiteral("Valor"), this), 0, 0);
    campos->addWidget(Edit_Valor, 0, 1);
    campos->addWidget(new QLabel(u8("Saldo Atual R$"), this), 0, 2);
    campos->addWidget(Label_Saldo, 0, 3);
    campos->addWidget(new QLabel(u8("Observação"), this), 1, 0);
    campos->addWidget(DBEdit_Observacao, 1, 1, 1, 3);
    direita->addLayout(campos);
    auto *nota = new QLabel(u8("Os lançamentos são sempre efetuados na filial em que o usuário está logado."), this);
    nota->setObjectName(QStringLiteral("Label_Nota"));
    direita->addWidget(nota);
    direita->addWidget(new QLabel(u8("Últimos Lançamentos"), this));
    direita->addWidget(contas::gradeDeConsulta(ClientDataSet_Lancamentos, ColunasDoCaixaDinheiro, "DBGrid_Lancamentos", this), 1);
    meio->addLayout(direita, 1);
    lay->addLayout(meio, 1);

    auto *relatorio = new QGroupBox(u8("Relatório"), this);
    relatorio->setObjectName(QStringLiteral("Panel_Relatorio"));
    auto *lr = new QHBoxLayout(relatorio);
    DateTimePicker_Inicio = seletorDeData(relatorio, "DateTimePicker_Inicio");
    DateTimePicker_Fim = seletorDeData(relatorio, "DateTimePicker_Fim");
    ComboBox_Filial = new QComboBox(relatorio);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    Button_Imprimir = new QPushButton(QStringLiteral("Imprimir"), relatorio);
    Button_Imprimir->setObjectName(QStringLiteral("BitBtn_Imprimir"));
    lr->addWidget(new QLabel(u8("Período de "), relatorio));
    lr->addWidget(DateTimePicker_Inicio);
    lr->addWidget(new QLabel(u8("até"), relatorio));
    lr->addWidget(DateTimePicker_Fim);
    lr->addWidget(new QLabel(QStringLiteral("Filial"), relatorio));
    lr->addWidget(ComboBox_Filial, 1);
    lr->addWidget(Button_Imprimir);
    lay->addWidget(relatorio);

    // The root of the tree carries no code, so with it selected the text is empty and
    // NovoLancamento returns false.
    connect(Button_Novo, &QPushButton::clicked, this, [this] {
        if (QTreeWidgetItem *i = TreeView_Tipos->currentItem())
            NovoLancamento(i->data(0, Qt::UserRole).toString());
    });
    connect(Button_Confirmar, &QPushButton::clicked, this, [this] { Confirmar(); });
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(Button_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    // Only items with a parent are kinds; a double click on the root just folds or unfolds the
    // tree.
    connect(TreeView_Tipos, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *i) {
        if (i && i->parent())
            NovoLancamento(i->data(0, Qt::UserRole).toString());
    });
    // editingFinished also fires when the field is left with no movement open. The guard keeps the
    // amount check, with its messages, for a pending edit.
    connect(Edit_Valor, &QDoubleSpinBox::editingFinished, this, [this] {
        if (ClientDataSet_Lancamentos->isEditing())
            SaiDoValor();
    });
    DBEdit_Observacao->installEventFilter(this);
    connect(ClientDataSet_Lancamentos, &ClientDataSet::stateChanged, this, [this] { habilita(); });
    connect(ClientDataSet_Lancamentos, &ClientDataSet::scrolled, this, [this] { habilita(); });

    // The server date comes first because abreLista filters by m_hoje.
    protegido([this] {
        m_hoje = m_comercial->appServer().call(QStringLiteral("DataDoServidor")).toDate();
        ClientDataSet_Tipos->open();
        auto *raiz = new QTreeWidgetItem(TreeView_Tipos, {u8("Tipos de Lançamento Disponível")});
        for (ClientDataSet_Tipos->first(); !ClientDataSet_Tipos->eof(); ClientDataSet_Tipos->next()) {
            auto *i = new QTreeWidgetItem(raiz, {campoDoDinheiro(ClientDataSet_Tipos, "Descricao")});
            // The code is stored as the same text that NovoLancamento later compares with the
            // dataset, so both sides must keep going through campoDoDinheiro.
            i->setData(0, Qt::UserRole, campoDoDinheiro(ClientDataSet_Tipos, "CodigoDoLancamento"));
        }
        TreeView_Tipos->expandAll();
        abreLista();
        SaldoAtual();
        ClientDataSet licencas;
        licencas.setRemoteServer(m_licenca);
        licencas.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        licencas.setCommandText(QLatin1String(sql::FiliaisDoCaixaDinheiro));
        licencas.open();
        // Entries read like "01-ABC". Imprimir takes the first two characters back as the branch,
        // so the code has to stay in front and be two characters long.
        for (licencas.first(); !licencas.eof(); licencas.next())
            ComboBox_Filial->addItem(campoDoDinheiro(&licencas, "Filial") + QLatin1Char('-') + campoDoDinheiro(&licencas, "Sigla"));
        ComboBox_Filial->setCurrentIndex(ComboBox_Filial->count() ? 0 : -1);
    });
    // Sets the first enabled state explicitly instead of relying on a signal having fired during
    // loading.
    habilita();
}

// Lists the session branch's movements of one day, with m_hoje as both ends of the period. It
// closes the dataset, so it is called where no edit is pending: from the constructor and after a
// successful Confirmar.
void TForm_LancamentoDeCaixaDinheiro::abreLista()
{
    ClientDataSet *c = ClientDataSet_Lancamentos;
    c->close();
    c->setCommandText(QString::fromUtf8(sql::MovimentoDoCaixaDinheiro) + QLatin1String(sql::CaixaDinheiroDoDia));
    c->setParam(QStringLiteral("Filial"), shell::Config().Filial);
    c->setParam(QStringLiteral("Inicio"), meiaNoite(m_hoje));
    c->setParam(QStringLiteral("Fim"), meiaNoite(m_hoje));
    c->open();
    // Formats are set after the open, when the fields exist; findField lets a missing one be
    // skipped.
    for (const char *nome : {"Debito", "Credito", "Saldo"})
        if (data::Field *f = c->findField(QLatin1String(nome)))
            f->setDisplayFormat(QStringLiteral("0.00"));
}

// Both refreshes the label and returns the figure, so the balance Confirmar tests is the one the
// user sees.
double TForm_LancamentoDeCaixaDinheiro::SaldoAtual()
{
    const double saldo = SaldoAtualCaixaDinheiro(m_comercial, shell::Config().Filial);
    Label_Saldo->setText(textoDoSaldoDoCaixaDinheiro(saldo));
    return saldo;
}

// Finds the kind, appends a row and fills what is known before the amount. Debit and credit stay
// untouched until Confirmar. The result is true only when the last step of the lambda was reached.
bool TForm_LancamentoDeCaixaDinheiro::NovoLancamento(const QString &codigo)
{
    ClientDataSet *c = ClientDataSet_Lancamentos;
    // Refusing while an edit is open protects the pending movement from a second append.
    if (!c->active() || c->isEditing() || codigo.isEmpty())
        return false;
    bool feito = false;
    protegido([&] {
        ClientDataSet *t = ClientDataSet_Tipos;
        // The empty loop is a search: it leaves the kinds dataset on the matching row, whose
        // fields are copied below. Reaching the end means the code is unknown, and nothing is
        // appended.
        for (t->first(); !t->eof() && campoDoDinheiro(t, "CodigoDoLancamento") != codigo; t->next()) {
        }
        if (t->eof())
            return;
        c->append();
        const auto poe = [&](const char *campo, const QVariant &v) { c->fieldByName(QLatin1String(campo))->setValue(v); };
        poe("Filial", shell::Config().Filial);
        // a placeholder: the server gives the serial from its counter
        poe("Lancamento", QTime::currentTime().toString(QStringLiteral("HHmmsszzz")));
        poe("CodigoDoLancamento", codigo);
        poe("Descricao", campoDoDinheiro(t, "Descricao"));
        poe("DebitoCredito", campoDoDinheiro(t, "DebitoCredito"));
        poe("Sistema", campoDoDinheiro(t, "Sistema"));
        // The date is asked from the server again for each movement and cut to midnight, as the
        // list filter expects.
        poe("DataDeLancamento", meiaNoite(m_comercial->appServer().call(QStringLiteral("DataDoServidor")).toDate()));
        poe("DataDoMovimento", meiaNoite(m_comercial->appServer().call(QStringLiteral("DataDoServidor")).toDate()));
        // Also provisional: the running balance is kept by the server and appears when the list is
        // reloaded.
        poe("Saldo", 0.0);
        poe("Usuario", shell::Config().Login.trimmed());
        // Clears the amount left from an earlier movement. The field can take the focus because
        // the append has already put the dataset in insert state, which is when habilita enables
        // it.
        Edit_Valor->setValue(0);
        Edit_Valor->setFocus();
        Edit_Valor->selectAll();
        feito = true;
    });
    habilita();
    return feito;
}

// Shared by leaving the field and by confirming. Zero gives up a new movement, a negative amount
// warns and returns to the field, and a positive one goes on.
TForm_LancamentoDeCaixaDinheiro::Passo TForm_LancamentoDeCaixaDinheiro::conferenciaDoValor()
{
    const double valor = Edit_Valor->value();
    // Compares after rounding to money, so a remainder too small to be a cent counts as nothing
    // typed.
    if (text::roundMoney(valor) == 0) {
        // nothing typed: the new movement is given up
        if (ClientDataSet_Lancamentos->state() == data::DataSetState::Insert)
            ClientDataSet_Lancamentos->cancel();
        return Passo::Abandona;
    }
    if (valor < 0) {
        ui::showMessage(u8("Digite um valor válido para efetuar o lançamento!"));
        // After -5 the field goes back to 0 with the focus; leaving it again like that takes the
        // zero branch above and cancels the movement.
        Edit_Valor->setValue(0);
        Edit_Valor->setFocus();
        return Passo::Para;
    }
    return Passo::Segue;
}

// The result is dropped because the cancel, the message and the focus change inside the check are
// what matters here.
void TForm_LancamentoDeCaixaDinheiro::SaiDoValor() { conferenciaDoValor(); }

// A new movement passes the amount and balance checks before it is posted; an edit of an existing
// row, such as its note, goes straight to the post. False covers nothing to confirm, a failed
// check and a refusal by the server.
bool TForm_LancamentoDeCaixaDinheiro::Confirmar()
{
    // Brings text still being typed into the dataset first; otherwise the post would miss it.
    ui::commitDataControls(this);
    ClientDataSet *c = ClientDataSet_Lancamentos;
    if (!c->isEditing())
        return false;
    bool feito = false;
    protegido([&] {
        // Taken before the check, because conferenciaDoValor may cancel the insert and change the
        // state.
        const bool inserindo = c->state() == data::DataSetState::Insert;
        if (inserindo) {
            if (conferenciaDoValor() != Passo::Segue)
                return;
        }
        const double valor = Edit_Valor->value();
        const bool debito = campoDoDinheiro(c, "DebitoCredito") == QLatin1String("D");
        if (inserindo) {
            // One side gets the amount and the other an explicit zero: a "D" kind with 50 stores
            // Debito 50 and Credito 0, while other kinds store the reverse.
            c->fieldByName(debito ? QStringLiteral("Debito") : QStringLiteral("Credito"))->setValue(valor);
            c->fieldByName(debito ? QStringLiteral("Credito") : QStringLiteral("Debito"))->setValue(0.0);
            // The balance is asked afresh from the server, and for debits alone. Equality passes:
            // with 100 in the box a debit of 100 is accepted and 100.01 refused. A refused row
            // stays in insert state, so the amount can be corrected.
            if (debito && SaldoAtual() < valor) {
                ui::showMessage(u8("Não há saldo suficiente para este lançamento!"));
                Edit_Valor->setFocus();
                return;
            }
        }
        c->post();
        // Post changes just the local rows; applyUpdates sends them, tolerating no error. Success
        // needs both a zero error count and an empty change log.
        feito = c->applyUpdates(0) == 0 && c->changeCount() == 0;
        SaldoAtual();
        if (feito) {
            // The reload replaces the provisional number and balance with the server's values.
            Edit_Valor->setValue(0);
            abreLista();
        }
    });
    habilita();
    return feito;
}

// Derives the enabled state from the dataset alone, so it can be called at any moment and
// repeatedly.
void TForm_LancamentoDeCaixaDinheiro::habilita()
{
    ClientDataSet *c = ClientDataSet_Lancamentos;
    const bool editando = c->isEditing();
    Button_Confirmar->setEnabled(editando);
    // The amount can be typed for a new movement only; on an existing row the note is what remains
    // editable.
    Edit_Valor->setEnabled(c->state() == data::DataSetState::Insert);
    // Active and not empty are tested before the field is read. Rows entered by the system user
    // get a read-only note, while an open edit leaves it writable.
    const bool sistema = !editando && c->active() && !c->isEmpty() && campoDoDinheiro(c, "Usuario") == QLatin1String(server::UsuarioSistema);
    DBEdit_Observacao->setReadOnly(sistema);
}

void TForm_LancamentoDeCaixaDinheiro::Imprimir()
{
    protegido([this] {
        // The wait notice is tied to this scope and has to stay a named variable; an unnamed
        // temporary would end before the report starts.
        const shell::ProcessaNoEscopo espera(u8("Aguarde...Gerando o Relatório!"));
        // The branch is cut from the front of the entry, "01-ABC" giving "01", and the first
        // argument asks for the preview.
        ImprimeCaixaDinheiro(true, ComboBox_Filial->currentText().left(2), DateTimePicker_Inicio->date(), DateTimePicker_Fim->date(), m_licenca,
                             m_acesso);
    });
}

// Confirms when the note is left, provided an edit was open both on entering and on leaving it. An
// edit that begins by typing in the note itself is therefore not confirmed this way. The events
// are watched, not consumed.
bool TForm_LancamentoDeCaixaDinheiro::eventFilter(QObject *o, QEvent *e)
{
    // leaving "Observação" confirms a movement the user went there for
    if (o == DBEdit_Observacao && e->type() == QEvent::FocusIn)
        m_naObservacao = ClientDataSet_Lancamentos->isEditing();
    if (o == DBEdit_Observacao && e->type() == QEvent::FocusOut) {
        const bool confirma = m_naObservacao && ClientDataSet_Lancamentos->isEditing();
        m_naObservacao = false;
        // Queued so that the focus change finishes before Confirmar shows messages or moves the
        // focus. If a button has confirmed meanwhile, the late call finds no open edit and returns
        // false.
        if (confirma)
            QMetaObject::invokeMethod(this, [this] { Confirmar(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(o, e);
}

// A movement typed and not confirmed is not lost with the window: the screens' question; what
// the server refuses stays on screen.
void TForm_LancamentoDeCaixaDinheiro::closeEvent(QCloseEvent *e)
{
    ui::commitDataControls(this);
    ClientDataSet *c = ClientDataSet_Lancamentos;
    // A new movement without a positive amount is not worth the question and is cancelled below;
    // an edit of an existing row always asks.
    const bool pendente = c->isEditing() && (c->state() != data::DataSetState::Insert || Edit_Valor->value() > 0);
    // Confirmar runs only after a yes. If it fails, the close is ignored and the window stays with
    // the data.
    if (pendente && ui::askYesNo(u8("Exite dados que não foram salvos! Deseja salva-los agora?")) && !Confirmar()) {
        e->ignore();
        return;
    }
    // Reached after a no, or when there was nothing worth saving: the open edit is dropped before
    // the window goes.
    if (c->isEditing())
        c->cancel();
    QWidget::closeEvent(e);
}

// The shortcuts go through the buttons, so they follow the same handlers. A key with modifiers,
// such as Ctrl+F5, is passed on to teclaDaTela and then to the base class.
void TForm_LancamentoDeCaixaDinheiro::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F5 && e->modifiers() == Qt::NoModifier) {
        Button_Novo->click();
        return;
    }
    if (e->key() == Qt::Key_F6 && e->modifiers() == Qt::NoModifier) {
        // F6 is consumed even when there is nothing to confirm.
        if (Button_Confirmar->isEnabled())
            Button_Confirmar->click();
        return;
    }
    if (!teclaDaTela(this, e))
        QWidget::keyPressEvent(e);
}

} // namespace cv::finance::caixa
