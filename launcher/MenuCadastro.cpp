/*
 * Lets the user browse and edit the menu rows of one module, as a grid and as a tree. Choosing a
 * module runs Visualizar, which names the module to the server, opens the dataset and fills the
 * tree. For a new row the level comes first: NivelChange shapes the code field, leaving that field
 * gives an early warning, and the beforePost handler makes the binding checks and fills in the
 * parent. Both checks look codes up through IdDaConta, so they agree on what counts as missing or
 * taken.
 */
#include "launcher/MenuCadastro.h"

#include "launcher/ArvoreDeMenu.h"
#include "launcher/ConsultaCadastro.h"
#include "launcher/server/ServidorLauncher.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/FieldExit.h"
#include "shell/Conexao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cv::launcher {

// Keeps the first `nivel` groups of the template and turns each 9 into a 0: level 2 gives
// "999.999" and then "000.000". A level outside 1 to 7 gives an empty mask.
QString mascaraDoNivel(int nivel)
{
    const QString modelo = QString::fromLatin1(ModeloDeConta);
    if (nivel < 1 || nivel > 7)
        return {};
    QString corte = modelo.section(QLatin1Char('.'), 0, nivel - 1);
    corte.replace(QLatin1Char('9'), QLatin1Char('0'));
    return corte;
}

// Cuts at the last dot: "001.002.003" gives "001.002", and "001", which has no dot, gives an empty
// string.
QString contaDoPai(const QString &conta)
{
    const QString c = conta.trimmed();
    const int i = c.lastIndexOf(QLatin1Char('.'));
    return i < 0 ? QString() : c.left(i);
}

namespace {

// These texts are sent to the server and stored in NomeDoModulo as they stand, so changing a
// spelling here would stop matching the rows already saved under it.
const QStringList ModulosDoMenu{QStringLiteral("Coleta"),       QStringLiteral("Comercial"), QStringLiteral("Operacional"),
                                QStringLiteral("Contabil"),     QStringLiteral("Gerencial"), QStringLiteral("Financeiro"),
                                QStringLiteral("Servicos"),     QStringLiteral("Distribuicao"), QStringLiteral("Logistica"),
                                QStringLiteral("Ajuda")};

ui::EditField campo(const char *nome, const char *rotulo, bool maiusculas = false)
{
    return ui::editField(nome, rotulo, ui::EditKind::Text, {}, maiusculas);
}

ui::RegisterConfig configuracaoMenuCadastro(remote::ConnectionBroker *licenca)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_CadastroDeMenu");
    c.caption = QStringLiteral("Cadastro de Menus do Sistema");
    c.connection = licenca;
    c.provider = QLatin1String(server::ProviderMenuCadastro);
    c.captions.cadastro = QStringLiteral("Cadastro ");
    c.columns = {ui::gridColumn("Conta"), ui::gridColumn("DescricaoDoMenu"), ui::gridColumn("NomeDoModulo"), ui::gridColumn("Form")};
    c.fields = {campo("Conta", "Conta", true), campo("DescricaoDoMenu", "Descrição do Menu"), campo("Comentario", "Comentário"),
                campo("Form", "Form"), campo("Endereco", "Site")};
    // Visualizar opens the dataset itself, after it has told the server which module is wanted.
    c.openOnShow = false;
    // a deleted row reaches the database with the next confirmed save
    c.applyAfterDelete = false;
    return c;
}

} // namespace

// A null broker falls back to the shared license connection. The choice is written twice because
// the base class is built before m_licenca is initialised, so the configuration cannot read the
// member.
TForm_CadastroDeMenu::TForm_CadastroDeMenu(remote::ConnectionBroker *licenca, QWidget *parent)
    : ui::RegisterScreen(configuracaoMenuCadastro(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca), parent),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    data::ClientDataSet *ds = dataSet();
    auto *topo = new QHBoxLayout;
    ComboBox_Modulo = new QComboBox(gridPage());
    ComboBox_Modulo->setObjectName(QStringLiteral("ComboBox_Modulo"));
    ComboBox_Modulo->addItems(ModulosDoMenu);
    auto *visualizar = new QPushButton(QStringLiteral("Visualizar"), gridPage());
    topo->addWidget(ComboBox_Modulo, 1);
    topo->addWidget(visualizar);
    if (auto *lay = qobject_cast<QBoxLayout *>(gridPage()->layout()))
        lay->insertLayout(0, topo);
    TreeView_Visualizar = new cv::ui::DataTreeView;
    TreeView_Visualizar->setObjectName(QStringLiteral("TreeView_Visualizar"));
    TreeView_Visualizar->setHeaderHidden(true);
    TreeView_Visualizar->setToolTip(QStringLiteral("Lista de Menu's"));
    pageControl()->addTab(TreeView_Visualizar, QStringLiteral("Visualizar"));
    // Connected only after the list is filled: adding the first items selects one, and that would
    // already query the server from the constructor.
    connect(ComboBox_Modulo, &QComboBox::currentIndexChanged, this, [this] { Visualizar(); });
    connect(visualizar, &QPushButton::clicked, this, [this] {
        Visualizar();
        pageControl()->setCurrentWidget(TreeView_Visualizar);
    });

    ComboBox_Nivel = new QComboBox(editPage());
    ComboBox_Nivel->setObjectName(QStringLiteral("ComboBox_Nivel"));
    ComboBox_Nivel->setEditable(true);
    ComboBox_Nivel->setEnabled(false);
    TreeView_Diagrama = new cv::ui::DataTreeView(editPage());
    TreeView_Diagrama->setObjectName(QStringLiteral("TreeView_Diagrama"));
    TreeView_Diagrama->setHeaderLabel(QStringLiteral("Diagrama do Menu"));
    TreeView_Diagrama->setToolTip(QStringLiteral("Menu's"));
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout())) {
        form->insertRow(1, QStringLiteral("Nível"), ComboBox_Nivel);
        form->addRow(TreeView_Diagrama);
    }
    // This signal comes from the user's choice only, so clearing and refilling the combo for a new
    // row does not run NivelChange.
    connect(ComboBox_Nivel, &QComboBox::activated, this, [this] { NivelChange(); });

    // leaving the code tells at once that its parent is missing or the code is taken
    if (auto *conta = qobject_cast<QLineEdit *>(control(QStringLiteral("Conta"))))
        ui::onFieldExit(conta, [this, ds, conta] {
            // A first-level code has no parent to look up, and an existing row is not checked
            // here.
            if (ds->state() != data::DataSetState::Insert || ComboBox_Nivel->currentText().trimmed() == QLatin1String("1"))
                return;
            // what is typed reaches the row only after this check
            const QString codigo = conta->text().trimmed();
            const QString modulo = ComboBox_Modulo->currentText();
            try {
                if (IdDaConta(contaDoPai(codigo), modulo).isEmpty())
                    ui::showMessage(QStringLiteral("O Nível Anterior desta Conta não foi encontrado"));
                else if (!IdDaConta(codigo, modulo).isEmpty())
                    ui::showMessage(QStringLiteral("Item já Cadastrada"));
                else
                    return;
            } catch (const std::exception &) {
                // A failed look-up stays silent at this point; beforePost repeats the look-ups for
                // levels 2 to 7 before the row is posted.
                return;
            }
            ComboBox_Nivel->setFocus();
        });

    // the launcher connected the billing server for this screen's look-ups
    if (QToolButton *fechar = button(QStringLiteral("ToolButton_Sair")))
        connect(fechar, &QToolButton::clicked, this, [] { shell::dmConexao().SocketConnection_Faturamento->close(); });

    ds->afterOpen = [](data::ClientDataSet &d) {
        if (data::Field *f = d.findField(QStringLiteral("Id")))
            f->setRequired(false);   // the server numbers new rows
    };
    // A new row belongs to the module shown in the combo. Adding items to an empty combo selects
    // the first, so the index goes back to -1 afterwards: with no level chosen, beforePost refuses
    // the row.
    connect(this, &ui::RegisterScreen::afterNew, this, [this, ds] {
        ds->fieldByName(QStringLiteral("NomeDoModulo"))->setAsString(ComboBox_Modulo->currentText());
        ComboBox_Nivel->clear();
        for (int i = 1; i <= 7; ++i)
            ComboBox_Nivel->addItem(QString::number(i));
        ComboBox_Nivel->setCurrentIndex(-1);
        ComboBox_Nivel->setFocus();
    });
    connect(ds, &data::ClientDataSet::stateChanged, this,
            [this, ds] { ComboBox_Nivel->setEnabled(ds->state() == data::DataSetState::Insert); });
    somenteNaInclusao(*this, {QStringLiteral("Conta")});
    // Last gate before a row is stored. The checks have no return after abortOperation, so they
    // rely on it to leave the handler.
    ds->beforePost = [this](data::ClientDataSet &d) {
        if (d.fieldByName(QStringLiteral("DescricaoDoMenu"))->asString().trimmed().isEmpty()) {
            ui::showMessage(QStringLiteral("Descrição não pode ser em branco"));
            if (QWidget *w = control(QStringLiteral("DescricaoDoMenu")))
                w->setFocus();
            data::abortOperation();
        }
        // Level, code and parent are settled when the row is created; a later edit needs only the
        // description.
        if (d.state() != data::DataSetState::Insert)
            return;
        bool ok = false;
        // The combo is editable, so its text can be anything: "abc" fails the conversion and "8"
        // fails the range.
        const int nivel = ComboBox_Nivel->currentText().toInt(&ok);
        if (!ok || nivel < 1 || nivel > 7) {
            ui::showMessage(QStringLiteral("Valor do Nível é inválido"));
            ComboBox_Nivel->setFocus();
            data::abortOperation();
        }
        const QString conta = d.fieldByName(QStringLiteral("Conta"))->asString().trimmed();
        const QString modulo = d.fieldByName(QStringLiteral("NomeDoModulo"))->asString().trimmed();
        d.fieldByName(QStringLiteral("ContaReduzida"))->setAsString(nivel == 7 ? QStringLiteral("000000") : QString());
        // First-level rows hang from the fixed parent "0000" and need no look-up.
        if (nivel == 1) {
            d.fieldByName(QStringLiteral("Parent"))->setAsString(QStringLiteral("0000"));
            return;
        }
        // Parent stores the Id of the parent's row, not its code: for "001.002" the row of "001"
        // is looked up and its Id is kept.
        const QString pai = IdDaConta(contaDoPai(conta), modulo);
        if (pai.isEmpty()) {
            ui::showMessage(QStringLiteral("O Nível Anterior desta Conta não foi encontrado"));
            ComboBox_Nivel->setFocus();
            data::abortOperation();
        }
        // The look-up covers "Comum" as well, so a code used by a common row is taken for every
        // module.
        if (!IdDaConta(conta, modulo).isEmpty()) {
            ui::showMessage(QStringLiteral("Item já Cadastrada"));
            ComboBox_Nivel->setFocus();
            data::abortOperation();
        }
        d.fieldByName(QStringLiteral("Parent"))->setAsString(pai);
    };
    ds->afterPost = [this](data::ClientDataSet &) {
        // The zero timer lets the post finish before the diagram is rebuilt from the dataset. With
        // the screen as context, the call is dropped if the screen is destroyed first.
        QTimer::singleShot(0, this, [this] { preencheArvore(TreeView_Diagrama, *dataSet(), [](data::ClientDataSet &d) {
            return d.fieldByName(QStringLiteral("Conta"))->asString().trimmed() + QLatin1Char(' ')
                + d.fieldByName(QStringLiteral("DescricaoDoMenu"))->asString().trimmed();
        }); });
    };
}

TForm_CadastroDeMenu::~TForm_CadastroDeMenu() = default;

void TForm_CadastroDeMenu::showEvent(QShowEvent *e)
{
    ui::RegisterScreen::showEvent(e);
    // Show events can come again while the screen lives; only the first one loads the rows.
    if (m_lido)
        return;
    m_lido = true;
    // Index 0 is usually current already, and then no signal is sent, which is why Visualizar is
    // called explicitly.
    ComboBox_Modulo->setCurrentIndex(0);
    Visualizar();
}

void TForm_CadastroDeMenu::Visualizar()
{
    try {
        // abre() below receives no module, so this call is what tells the server which one to
        // serve and must come first. On a refusal the method returns before anything is reopened,
        // leaving the present rows and tree in place.
        m_licenca->appServer().call(QStringLiteral("ConsultaMenuCadastro"), {ComboBox_Modulo->currentText()});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    abre();
    preencheArvore(TreeView_Visualizar, *dataSet());
    dataSet()->first();
}

void TForm_CadastroDeMenu::NivelChange()
{
    bool ok = false;
    const int nivel = ComboBox_Nivel->currentText().toInt(&ok);
    auto *conta = qobject_cast<QLineEdit *>(control(QStringLiteral("Conta")));
    if (!ok || nivel < 1 || nivel > 7) {
        ui::showMessage(QStringLiteral("Valor do Nível é inválido"));
        ComboBox_Nivel->setCurrentIndex(-1);
        ComboBox_Nivel->setFocus();
        return;
    }
    // Typed text reaches the row only later, so the code is cleared both in the row and in the
    // control. A code typed for the former level would not fit the new mask.
    if (dataSet()->isEditing())
        dataSet()->fieldByName(QStringLiteral("Conta"))->clear();
    if (conta) {
        conta->clear();
        // The part after the semicolon is the character shown for blanks: level 3 gives
        // "000.000.000;_".
        conta->setInputMask(mascaraDoNivel(nivel) + QStringLiteral(";_"));
    }
}

// Uses a dataset of its own, so the screen's rows and current position are left alone. Errors from
// opening it pass to the caller.
QString TForm_CadastroDeMenu::IdDaConta(const QString &conta, const QString &modulo)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(m_licenca);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(QStringLiteral("Select Id from Menu where Conta=:Conta and (NomeDoModulo=:NomeDoModulo or NomeDoModulo=:Comum)"));
    ds.setParam(QStringLiteral("Conta"), conta);
    ds.setParam(QStringLiteral("NomeDoModulo"), modulo);
    ds.setParam(QStringLiteral("Comum"), QStringLiteral("Comum"));
    ds.open();
    return ds.isEmpty() ? QString() : ds.fieldByName(QStringLiteral("Id"))->asString().trimmed();
}

} // namespace cv::launcher
