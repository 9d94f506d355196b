/*
 * Maintains user profiles: a header record, and beside it two trees, the full menu of the module
 * and the items the profile may use. The header is edited through the screen's dataset, while
 * access items are changed by direct server calls that take effect at once. Those calls identify
 * the profile by the header's values, so additions wait until the header is saved. CarregaArvores
 * keeps both trees in step as the current record or the editing state changes, and alteraAcessos
 * rereads the access tree after each accepted change.
 */
#include "launcher/PerfilCadastro.h"

#include "launcher/ConsultaCadastro.h"
#include "launcher/ArvoreDeMenu.h"
#include "launcher/server/ServidorLauncher.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/FieldExit.h"
#include "shell/Conexao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cv::launcher {

// Serves three purposes that must agree: the choices of the module combo, the list beforePost
// accepts, and, through its first entry, the module of a new profile.
const QStringList ModulosDePerfil{QStringLiteral("Coleta"),     QStringLiteral("Comercial"),    QStringLiteral("Operacional"),
                                  QStringLiteral("Contabil"),   QStringLiteral("Gerencial"),    QStringLiteral("Financeiro"),
                                  QStringLiteral("Servico"),    QStringLiteral("Distribuicao"), QStringLiteral("Logistica")};

namespace {


ui::RegisterConfig configuracaoPerfilCadastro(remote::ConnectionBroker *licenca)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_PerfilCadastro");
    c.caption = QStringLiteral("Cadastro de Perfil de Usuarios");
    c.connection = licenca;
    c.provider = QLatin1String(server::ProviderPerfis);
    c.columns = {ui::gridColumn("Filial"), ui::gridColumn("CodigoDoPerfil", "Perfil"), ui::gridColumn("NomeDoModulo", "Módulo"), ui::gridColumn("DescricaoDoPerfil", "Descrição do Perfil")};
    c.fields = {ui::editField("CodigoDoPerfil", "Código do Perfil"),
                ui::editField("DescricaoDoPerfil", "Descrição do Perfil"),
                ui::editField("NomeDoModulo", "Modulo", ui::EditKind::Combo, ModulosDePerfil, false),
                ui::editField("CadastraUsuario", "Cadastra Usuario", ui::EditKind::Combo, {QStringLiteral("SIM"), QStringLiteral("NAO")})};
    c.deleteQuestion = QStringLiteral("Confirma Exclusão deste Perfil?");
    // The first show runs Pesquisa, which does the opening, so the base screen must not open the
    // dataset by itself.
    c.openOnShow = false;
    return c;
}

// Runs a query through the general provider. The dataset is closed first because the same object
// is reused for one profile after another, each time with new parameter values.
void abreGeral(data::ClientDataSet &ds, remote::ConnectionBroker *b, const QString &sql, const QList<std::pair<QString, QString>> &params)
{
    ds.close();
    ds.setRemoteServer(b);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(sql);
    for (const auto &[n, v] : params)
        ds.setParam(n, v);
    ds.open();
}

} // namespace

// The connection fallback appears twice because the base class is constructed before m_licenca and
// needs the broker in its configuration.
TForm_PerfilCadastro::TForm_PerfilCadastro(remote::ConnectionBroker *licenca, QWidget *parent)
    : ui::RegisterScreen(configuracaoPerfilCadastro(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca), parent),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    // Customising the window hints drops the default title bar buttons, leaving just the title;
    // the window also stays above the others.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    data::ClientDataSet *ds = dataSet();
    // Both datasets feed the trees only. The screen owns them, so they are destroyed with it.
    ClientDataSet_Menu = new data::ClientDataSet(this);
    ClientDataSet_PerfisAcessos = new data::ClientDataSet(this);

    ds->afterOpen = [](data::ClientDataSet &d) {
        if (data::Field *f = d.findField(QStringLiteral("CodigoDoPerfil"))) {
            f->setRequired(false);   // the server numbers new profiles
            f->setReadOnly(true);
        }
    };
    connect(this, &ui::RegisterScreen::afterNew, this, [this, ds] {
        // The trees still show the profile that was current before; a new one has no access items
        // yet.
        dxDBTreeView1->clear();
        dxDBTreeView_Perfil->clear();
        ds->fieldByName(QStringLiteral("CadastraUsuario"))->setAsString(QStringLiteral("NAO"));
        ds->fieldByName(QStringLiteral("NomeDoModulo"))->setAsString(ModulosDePerfil.first());
    });
    ds->beforePost = [](data::ClientDataSet &d) {
        // The comparison is exact after trimming, so "coleta" is refused while "Coleta " passes.
        if (!ModulosDePerfil.contains(d.fieldByName(QStringLiteral("NomeDoModulo"))->asString().trimmed())) {
            ui::showMessage(QStringLiteral("Escolha um Nome de Módulo Válido"));
            data::abortOperation();
        }
    };
    connect(ds, &data::ClientDataSet::stateChanged, this, [this, ds] {
        ajustaCampos();
        // Once editing ends, whether saved or cancelled, the trees are loaded again for the record
        // that is now current.
        if (!ds->isEditing())
            CarregaArvores();
    });
    // No state change has happened yet, so the first adjustment is made by hand.
    ajustaCampos();
    DBLookupComboBox_Filial = listaDeFiliais(*this, m_licenca, QStringLiteral("Select Empresa,Filial,Cnpj,Sigla from Filial where Filial<>:Filial"),
                                             QStringLiteral("Filial"), QStringLiteral("FR"));
    setFirstEdit(DBLookupComboBox_Filial);
    somenteNaInclusao(*this, {QStringLiteral("Filial")});
    connect(ds, &data::ClientDataSet::scrolled, this, [this, ds] {
        // While a profile is being inserted, its menu tree follows the module combo instead,
        // through the handler connected further down.
        if (ds->state() != data::DataSetState::Insert)
            CarregaArvores();
    });
    if (QToolButton *b = button(QStringLiteral("ToolButton_Deletar"))) {
        // Removes every existing connection of the button's click, the base screen's included.
        // Otherwise one click would run the standard deletion as well as ExcluiPerfil.
        disconnect(b, &QToolButton::clicked, nullptr, nullptr);
        connect(b, &QToolButton::clicked, this, [this] { ExcluiPerfil(); });
    }

    auto *linha = new QHBoxLayout;
    auto *pesquisa = new QLineEdit(gridPage());
    pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    auto *ok = new QPushButton(QStringLiteral("OK"), gridPage());
    auto *todos = new QPushButton(QStringLiteral("Todos os Perfis"), gridPage());
    todos->setObjectName(QStringLiteral("Button_Todos"));
    linha->addWidget(new QLabel(QStringLiteral("Consulta"), gridPage()));
    linha->addWidget(pesquisa, 1);
    linha->addWidget(ok);
    linha->addWidget(todos);
    if (auto *lay = qobject_cast<QBoxLayout *>(gridPage()->layout()))
        lay->addLayout(linha);
    // textEdited is sent for the user's typing and not for setText, so writing the capitals back
    // does not call this handler again.
    connect(pesquisa, &QLineEdit::textEdited, pesquisa, [pesquisa](const QString &t) { pesquisa->setText(t.toUpper()); });
    const auto pesquisaDigitada = [this, pesquisa] {
        // Leaving the field empty must not start a query; listing everything is the job of the
        // other button, which passes an empty text on purpose.
        if (pesquisa->text().isEmpty())
            return;
        if (Pesquisa(pesquisa->text()))
            grid()->setFocus();
        else
            pesquisa->setFocus();
    };
    connect(ok, &QPushButton::clicked, this, pesquisaDigitada);
    ui::onFieldExit(pesquisa, pesquisaDigitada, {ok, todos});
    connect(todos, &QPushButton::clicked, this, [this] { Pesquisa(QString()); });

    auto *arvores = new QHBoxLayout;
    const auto arvore = [this](const char *nome, const QString &titulo) {
        auto *t = new cv::ui::DataTreeView(editPage());
        t->setObjectName(QString::fromLatin1(nome));
        t->setHeaderLabel(titulo);
        t->setMinimumHeight(220);
        return t;
    };
    dxDBTreeView1 = arvore("dxDBTreeView1", QStringLiteral("Menu Módulo Completo"));
    dxDBTreeView_Perfil = arvore("dxDBTreeView_Perfil", QStringLiteral("Menu Disponível neste Perfil"));
    auto *botoes = new QVBoxLayout;
    auto *incluir = new QPushButton(QStringLiteral(">"), editPage());
    incluir->setObjectName(QStringLiteral("SpeedButton_Incluir"));
    auto *excluir = new QPushButton(QStringLiteral("<"), editPage());
    excluir->setObjectName(QStringLiteral("SpeedButton_Excluir"));
    botoes->addStretch();
    botoes->addWidget(incluir);
    botoes->addWidget(excluir);
    botoes->addStretch();
    arvores->addWidget(dxDBTreeView1, 1);
    arvores->addLayout(botoes);
    arvores->addWidget(dxDBTreeView_Perfil, 1);
    auto *completo = new QPushButton(QStringLiteral("Adiciona Menu Completo"), editPage());
    completo->setObjectName(QStringLiteral("BitBtn1"));
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout())) {
        form->addRow(arvores);
        form->addRow(completo);
    }
    // a new profile: the module chosen shows its tree; Tab through the header ends on the
    // description, and leaving it saves the header as F6 does
    if (auto *modulo = qobject_cast<QComboBox *>(control(QStringLiteral("NomeDoModulo")))) {
        connect(modulo, &QComboBox::activated, this, [this, ds] {
            // For an existing profile the trees are loaded by the scroll and state handlers.
            if (ds->state() != data::DataSetState::Insert)
                return;
            try {
                // Only the module's menu is loaded, since an unsaved profile has no access rows.
                // The module is read from the row, not from the combo. A failed load is ignored
                // and leaves the user free to go on with the header.
                carregaMenuDoModulo();
            } catch (const std::exception &) {
            }
        });
        // The calls form a chain, each starting from the widget the previous one placed: branch,
        // module, user registration, description.
        setTabOrder(DBLookupComboBox_Filial, modulo);
        if (QWidget *cadastra = control(QStringLiteral("CadastraUsuario"))) {
            setTabOrder(modulo, cadastra);
            if (QWidget *descricao = control(QStringLiteral("DescricaoDoPerfil")))
                setTabOrder(cadastra, descricao);
        }
    }
    if (QWidget *descricao = control(QStringLiteral("DescricaoDoPerfil")))
        ui::onFieldExit(descricao, [this, ds] {
            // Leaving the description of an existing profile saves nothing; the condition limits
            // this to a new one.
            if (ds->state() == data::DataSetState::Insert)
                confirmar();
        });

    connect(incluir, &QPushButton::clicked, this, [this] { IncluiItem(); });
    connect(excluir, &QPushButton::clicked, this, [this] { ExcluiItem(); });
    connect(completo, &QPushButton::clicked, this, [this] { IncluiModuloCompleto(); });
}

TForm_PerfilCadastro::~TForm_PerfilCadastro() = default;

// Hides the whole form row, label included, and shows it again in the other states. It runs once
// from the constructor and then at each state change.
void TForm_PerfilCadastro::ajustaCampos()
{
    // the server numbers a new profile: no code to show while inserting
    if (QWidget *w = control(QStringLiteral("CodigoDoPerfil")))
        if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
            form->setRowVisible(w, dataSet()->state() != data::DataSetState::Insert);
}

void TForm_PerfilCadastro::showEvent(QShowEvent *e)
{
    ui::RegisterScreen::showEvent(e);
    if (m_lido)
        return;
    m_lido = true;
    Pesquisa(QString());
}

// Reloads the trees only when the query succeeded; on false they stay as they were. An empty text
// is what the button for all profiles and the first show pass.
bool TForm_PerfilCadastro::Pesquisa(const QString &texto)
{
    if (!abreConsulta(*this, m_licenca, QStringLiteral("ConsultaPerfis"), texto, QStringLiteral("Perfil não cadastrado")))
        return false;
    CarregaArvores();
    return true;
}

// Reads a value of the current profile. A closed dataset or an unknown field gives an empty
// string, so callers can build parameters without testing first.
QString TForm_PerfilCadastro::chave(const char *campo) const
{
    data::Field *f = dataSet()->active() ? dataSet()->findField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

// A profile is identified by branch and code together: code 5 of one branch and code 5 of another
// have separate access rows.
void TForm_PerfilCadastro::releAcessos()
{
    abreGeral(*ClientDataSet_PerfisAcessos, m_licenca,
              QStringLiteral("Select * from PerfisAcessos where Filial=:Filial and CodigoDoPerfil=:CodigoDoPerfil"),
              {{QStringLiteral("Filial"), chave("Filial")}, {QStringLiteral("CodigoDoPerfil"), chave("CodigoDoPerfil")}});
    preencheArvore(dxDBTreeView_Perfil, *ClientDataSet_PerfisAcessos);
}

void TForm_PerfilCadastro::CarregaArvores()
{
    // With no current profile there is no key to query by, so the trees are emptied.
    if (!dataSet()->active() || dataSet()->isEmpty()) {
        dxDBTreeView1->clear();
        dxDBTreeView_Perfil->clear();
        return;
    }
    try {
        carregaMenuDoModulo();
        releAcessos();
    } catch (const std::exception &) {
    }
}

// Rows marked "Comum" are offered with every module, next to the module's own.
void TForm_PerfilCadastro::carregaMenuDoModulo()
{
    abreGeral(*ClientDataSet_Menu, m_licenca, QStringLiteral("Select * from Menu where NomeDoModulo=:NomeDoModulo or NomeDoModulo=:Comum"),
              {{QStringLiteral("NomeDoModulo"), chave("NomeDoModulo")}, {QStringLiteral("Comum"), QStringLiteral("Comum")}});
    preencheArvore(dxDBTreeView1, *ClientDataSet_Menu);
}

// A profile still being edited may not have its server-given code yet, and the access calls need
// it. The user is told about an unsaved header; having no profile at all just gives false.
bool TForm_PerfilCadastro::cabecalhoSalvo()
{
    if (dataSet()->isEditing()) {
        ui::showMessage(QStringLiteral("Favor Salvar primeiro o Cabeçalho do Perfil!"));
        return false;
    }
    return dataSet()->active() && !dataSet()->isEmpty();
}

bool TForm_PerfilCadastro::IncluiItem()
{
    if (!cabecalhoSalvo())
        return false;
    QTreeWidgetItem *item = dxDBTreeView1->currentItem();
    if (!item)
        return false;
    const QString id = item->data(0, PapelId).toString();
    // Compares against the items already shown on the right, which avoids a server call for a
    // duplicate. The iterator yields null after the last item, which ends the loop.
    for (QTreeWidgetItemIterator it(dxDBTreeView_Perfil); *it; ++it)
        if ((*it)->data(0, PapelId).toString() == id) {
            ui::showMessage(QStringLiteral("Este Perfil já possui este item cadastrado para este Modulo"));
            return false;
        }
    if (!ui::askYesNo(QStringLiteral("Confirma Inclusão deste itens neste Perfil?")))
        return false;
    // The value sent is the one held under PapelId + 2, not the id compared above. The four
    // arguments go by position: item, module, branch, profile.
    return alteraAcessos(QStringLiteral("IncluiPerfilAcesso"),
                         {item->data(0, PapelId + 2).toString(), chave("NomeDoModulo"), chave("Filial"), chave("CodigoDoPerfil")});
}

bool TForm_PerfilCadastro::ExcluiItem()
{
    QTreeWidgetItem *item = dxDBTreeView_Perfil->currentItem();
    // Without a selected item the method stops before asking, so the question always refers to a
    // real choice.
    if (!item || !ui::askYesNo(QStringLiteral("Confirma exclusão deste itens do Perfil?")))
        return false;
    return alteraAcessos(QStringLiteral("DeletaPerfilAcesso"),
                         {item->data(0, PapelId + 2).toString(), chave("NomeDoModulo"), chave("Filial"), chave("CodigoDoPerfil")});
}

bool TForm_PerfilCadastro::IncluiModuloCompleto()
{
    if (!cabecalhoSalvo())
        return false;
    if (!ui::askYesNo(QStringLiteral("Confirma Inclusão de Todos os itens do módulo ") + chave("NomeDoModulo") + QStringLiteral(" para este Perfil?")))
        return false;
    // No item list is sent, only the profile's key and module. The order differs from the
    // single-item calls: here the module comes last.
    return alteraAcessos(QStringLiteral("IncluiPerfilAcessoCompleto"), {chave("Filial"), chave("CodigoDoPerfil"), chave("NomeDoModulo")});
}

// Common path of the three access changes. A false answer from the server ends quietly, an error
// shows its message, and in both cases the tree stays unchanged. Only after success is the access
// list read again, so the tree shows what the server stored.
bool TForm_PerfilCadastro::alteraAcessos(const QString &metodo, const remote::Args &args)
{
    try {
        if (!m_licenca->appServer().call(metodo, args).toBool())
            return false;
    } catch (const data::RemoteError &e) {
        // the rights are the server's: its refusal is the user's answer
        ui::showMessage(e.message());
        return false;
    }
    releAcessos();
    return true;
}

bool TForm_PerfilCadastro::ExcluiPerfil()
{
    // Needs a current record that is not being edited, since branch, code and module are taken
    // from it.
    if (!dataSet()->active() || dataSet()->isEmpty() || dataSet()->isEditing())
        return false;
    if (!ui::askYesNo(QStringLiteral("Confirma Exclusão deste Perfil?")))
        return false;
    try {
        m_licenca->appServer().call(QStringLiteral("DeletaPerfil"), {chave("Filial"), chave("CodigoDoPerfil"), chave("NomeDoModulo")});
    } catch (const data::RemoteError &e) {
        // A refusal for lack of rights is shown in the server's own words; other errors get a
        // heading saying that the profile was not deleted.
        if (e.code() == QLatin1String("denied"))
            ui::showMessage(e.message());
        else
            ui::showMessage(QStringLiteral("Perfil não foi Deletado\r\r") + e.message());
        return false;
    }
    // The row was removed on the server and not in the dataset, so the list is opened again to
    // drop it from the screen.
    abre();
    return true;
}

} // namespace cv::launcher
