#include "launcher/UsuarioCadastro.h"

#include "launcher/ArvoreDeMenu.h"
#include "launcher/ConsultaCadastro.h"
#include "launcher/server/ServidorLauncher.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/FieldExit.h"
#include "shell/Cifras.h"
#include "shell/Conexao.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <utility>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::launcher {

namespace {


const QStringList SimNao{QStringLiteral("SIM"), QStringLiteral("NAO")};

ui::EditField texto(const char *campo, const char *rotulo, bool maiusculas = true)
{
    return ui::editField(campo, rotulo, ui::EditKind::Text, {}, maiusculas);
}

ui::EditField lista(const char *campo, const char *rotulo, QStringList itens)
{
    return ui::editField(campo, rotulo, ui::EditKind::Combo, std::move(itens));
}

ui::RegisterConfig configuracaoUsuarioCadastro(remote::ConnectionBroker *licenca)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_UsuarioCadastro");
    c.caption = QStringLiteral("Cadastro de Usuarios");
    c.connection = licenca;
    c.provider = QLatin1String(server::ProviderUsuario);
    c.columns = {ui::gridColumn("Filial"), ui::gridColumn("Login"), ui::gridColumn("Nome"), ui::gridColumn("Nivel"), ui::gridColumn("Ativo")};
    c.fields = {texto("Login", "Login"),
                texto("Senha", "Senha"),
                lista("Nivel", "Nível", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("9")}),
                texto("Nome", "Nome"),
                texto("Email", "Email", false),
                texto("TelefoneResidencial", "Telefone Residencial"),
                texto("TelefoneCelular", "Telefone Celular"),
                lista("Ativo", "Ativo", SimNao),
                lista("CadastraUsuario", "Cadastra Usuário", SimNao),
                lista("MenuFixo", "Menu Fixo", SimNao),
                lista("MostrarReceber", "Mostrar Receber", SimNao),
                lista("MostrarPagar", "Mostrar Pagar", SimNao),
                lista("Inclui", "Inclui", SimNao),
                lista("Exclui", "Exclui", SimNao),
                lista("Altera", "Altera", SimNao),
                lista("Cancela", "Cancela", SimNao),
                texto("DiasVencidoCP", "Dias Vencidos (Pagar)"),
                texto("DiasVencerCP", "Dias a Vencer (Pagar)"),
                texto("DiasVencidoCR", "Dias Vencidos (Receber)"),
                texto("DiasVencerCR", "Dias a Vencer (Receber)")};
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Acessos");
    c.openOnShow = false;
    return c;
}

QString valor(data::ClientDataSet *ds, const char *campo)
{
    data::Field *f = ds->active() ? ds->findField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

} // namespace

TForm_UsuarioCadastro::TForm_UsuarioCadastro(remote::ConnectionBroker *licenca, QWidget *parent)
    : ui::RegisterScreen(configuracaoUsuarioCadastro(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca), parent),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    data::ClientDataSet *ds = dataSet();

    // the stored password is a hash: never shown, typed only for a new user
    if (auto *senha = qobject_cast<QLineEdit *>(control(QStringLiteral("Senha")))) {
        senha->setEchoMode(QLineEdit::Password);
        senha->setMaxLength(15);
    }
    ds->afterOpen = [](data::ClientDataSet &d) {
        if (data::Field *id = d.findField(QStringLiteral("UserId")))
            id->setRequired(false);   // the server numbers new users
        for (const char *fone : {"TelefoneResidencial", "TelefoneCelular"})
            if (data::Field *f = d.findField(QString::fromLatin1(fone)))
                f->setEditMask(QStringLiteral("(99)999999999;1;_"));
        // what was typed for a new user is not shown once the row is stored
        if (data::Field *s = d.findField(QStringLiteral("Senha")))
            s->onGetText = [&d](data::Field &, QString &t, bool) {
                if (d.state() != data::DataSetState::Insert)
                    t.clear();
            };
    };
    connect(this, &ui::RegisterScreen::afterNew, this, [ds] {
        ds->fieldByName(QStringLiteral("Nivel"))->setAsString(QStringLiteral("1"));
        ds->fieldByName(QStringLiteral("Ativo"))->setAsString(QStringLiteral("SIM"));
        ds->fieldByName(QStringLiteral("CadastraUsuario"))->setAsString(QStringLiteral("NAO"));
        ds->fieldByName(QStringLiteral("MenuFixo"))->setAsString(QStringLiteral("SIM"));
    });
    ds->beforePost = [this](data::ClientDataSet &d) {
        // the address is kept in lower case, however it was typed
        if (data::Field *email = d.findField(QStringLiteral("Email")); email && email->asString() != email->asString().toLower())
            email->setAsString(email->asString().toLower());
        if (d.state() != data::DataSetState::Insert)
            return;
        // Branch and login can be typed only now: a user saved without them could never log in.
        for (const auto &[campo, mensagem] : {std::pair{"Filial", "Informe a Filial do Usuário"}, std::pair{"Login", "Informe o Login do Usuário"}})
            if (d.fieldByName(QString::fromLatin1(campo))->asString().trimmed().isEmpty()) {
                ui::showMessage(QString::fromUtf8(mensagem));
                if (QWidget *w = control(QString::fromLatin1(campo)))
                    w->setFocus();
                data::abortOperation();
            }
        const QString login = d.fieldByName(QStringLiteral("Login"))->asString().trimmed().toUpper();
        if (login == QLatin1String("ADMINISTRADOR") || login == QLatin1String("MASTER")) {
            ui::showMessage(QStringLiteral("Usuário já Cadastrado no Sistema"));
            data::abortOperation();
        }
        if (d.fieldByName(QStringLiteral("Senha"))->asString().trimmed().size() < 2) {
            ui::showMessage(QStringLiteral("Senha deverá ter no Minimo 2 Digitos"));
            data::abortOperation();
        }
        m_loginNovo = login;
        m_senhaNova = d.fieldByName(QStringLiteral("Senha"))->asString().trimmed();
    };
    connect(this, &ui::RegisterScreen::afterApply, this, [this, ds](bool ok) {
        if (m_senhaNova.isEmpty())
            return;
        const QString senha = std::exchange(m_senhaNova, QString());
        if (!ok || !ds->locate(QStringLiteral("Login"), m_loginNovo))
            return;
        try {
            m_licenca->appServer().call(QStringLiteral("GravaSenhaInicial"),
                                        {valor(ds, "UserId"), shell::CredencialEmbaralhada(m_loginNovo, senha)});
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    });
    DBLookupComboBox_Filial = listaDeFiliais(*this, m_licenca, QStringLiteral("Select Empresa,Filial,Cnpj,Sigla  from Filial"));
    setFirstEdit(DBLookupComboBox_Filial);
    // Senha is never served (an empty column): typed only for a new user, and sent by GravaSenhaInicial
    somenteNaInclusao(*this, {QStringLiteral("Filial"), QStringLiteral("Login"), QStringLiteral("Senha")});

    // checks on leaving a field keep the focus where the fault is; they read what is typed,
    // which reaches the row only after them
    auto *login = qobject_cast<QLineEdit *>(control(QStringLiteral("Login")));
    auto *senha = qobject_cast<QLineEdit *>(control(QStringLiteral("Senha")));
    if (login)
        ui::onFieldExit(login, [login] {
            const QString l = login->text().trimmed().toUpper();
            if (l == QLatin1String("ADMINISTRADOR") || l == QLatin1String("MASTER")) {
                ui::showMessage(QStringLiteral("Usuário já Cadastrado no Sistema"));
                login->setFocus();
            }
        });
    // a saved user's password is not typed here: only a new one is checked
    for (const char *campo : {"Senha", "Email", "TelefoneResidencial", "TelefoneCelular"})
        if (QWidget *w = control(QString::fromLatin1(campo)); w && senha)
            ui::onFieldExit(w, [ds, senha] {
                if (ds->state() != data::DataSetState::Insert || senha->text().trimmed().size() >= 2)
                    return;
                ui::showMessage(QStringLiteral("Senha Deverá ter no Minimo 2 Digitos"));
                senha->setFocus();
            });

    connect(ds, &data::ClientDataSet::scrolled, this, [this] { LeAcessos(); });

    // delete: the server takes the user's access rows along, in one transaction
    if (QToolButton *b = button(QStringLiteral("ToolButton_Deletar"))) {
        disconnect(b, &QToolButton::clicked, nullptr, nullptr);
        connect(b, &QToolButton::clicked, this, [this] { ExcluiUsuario(); });
    }

    // search line on the grid page
    auto *linha = new QHBoxLayout;
    auto *pesquisa = new QLineEdit(gridPage());
    pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    auto *pesquisar = new QPushButton(QStringLiteral("Pesquisar"), gridPage());
    auto *todos = new QPushButton(QStringLiteral("Todos os Usuários"), gridPage());
    linha->addWidget(pesquisa, 1);
    linha->addWidget(pesquisar);
    linha->addWidget(todos);
    if (auto *lay = qobject_cast<QBoxLayout *>(gridPage()->layout()))
        lay->addLayout(linha);
    connect(pesquisa, &QLineEdit::textEdited, pesquisa, [pesquisa](const QString &t) { pesquisa->setText(t.toUpper()); });
    connect(pesquisar, &QPushButton::clicked, this, [this, pesquisa] {
        if (!pesquisa->text().isEmpty() && !Pesquisa(pesquisa->text()))
            pesquisa->setFocus();
    });
    connect(todos, &QPushButton::clicked, this, [this, pesquisa] {
        pesquisa->clear();
        Pesquisa(QString());
    });

    // profiles of the user's branch and the user's own
    ClientDataSet_Perfil = new data::ClientDataSet(this);
    ClientDataSet_Perfil->setRemoteServer(m_licenca);
    ClientDataSet_Perfil->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_UsuariosAcessos = new data::ClientDataSet(this);
    ClientDataSet_UsuariosAcessos->setRemoteServer(m_licenca);
    ClientDataSet_UsuariosAcessos->setProviderName(QLatin1String(server::ProviderUsuariosAcessos));
    auto *perfis = new QHBoxLayout;
    DBGrid_Perfil = new QTableView(editPage());
    DBGrid_Perfil->setObjectName(QStringLiteral("DBGrid_Perfil"));
    DBGrid_UsuarioPerfil = new QTableView(editPage());
    DBGrid_UsuarioPerfil->setObjectName(QStringLiteral("DBGrid_UsuarioPerfil"));
    for (QTableView *g : {DBGrid_Perfil, DBGrid_UsuarioPerfil}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setMinimumHeight(120);
    }
    const auto modelo = [](data::ClientDataSet *ds, QTableView *g, QList<data::DataSetModel::Column> colunas) {
        auto *m = new data::DataSetModel(g);
        m->setDataSet(ds);
        m->setColumns(colunas);
        m->setReadOnly(true);
        g->setModel(m);
    };
    const auto col = [](const char *campo, const char *titulo) {
        data::DataSetModel::Column c;
        c.fieldName = QString::fromLatin1(campo);
        c.caption = QString::fromUtf8(titulo);
        return c;
    };
    modelo(ClientDataSet_Perfil, DBGrid_Perfil,
           {col("Filial", ""), col("NomeDoModulo", "Módulo"), col("DescricaoDoPerfil", "Descrição do Perfil")});
    modelo(ClientDataSet_UsuariosAcessos, DBGrid_UsuarioPerfil, {col("NomeDoModulo", "Módulo"), col("DescricaoDoPerfil", "Descrição do Perfil")});
    auto *botoes = new QVBoxLayout;
    auto *incluir = new QPushButton(QStringLiteral(">"), editPage());
    incluir->setObjectName(QStringLiteral("SpeedButton_Incluir"));
    auto *excluir = new QPushButton(QStringLiteral("<"), editPage());
    excluir->setObjectName(QStringLiteral("SpeedButton_Excluir"));
    botoes->addStretch();
    botoes->addWidget(incluir);
    botoes->addWidget(excluir);
    botoes->addStretch();
    perfis->addWidget(DBGrid_Perfil, 1);
    perfis->addLayout(botoes);
    perfis->addWidget(DBGrid_UsuarioPerfil, 1);
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->addRow(perfis);
    else if (auto *lay = qobject_cast<QBoxLayout *>(editPage()->layout()))
        lay->addLayout(perfis);
    // the menu items of the profile chosen on the left, below the grids and over the whole
    // page "Acessos Permitidos"
    ClientDataSet_PerfisAcessos = new data::ClientDataSet(this);
    ClientDataSet_PerfisAcessos->setRemoteServer(m_licenca);
    ClientDataSet_PerfisAcessos->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    const auto arvore = [](const char *nome) {
        auto *t = new cv::ui::DataTreeView;
        t->setObjectName(QString::fromLatin1(nome));
        t->setHeaderHidden(true);
        t->setMinimumHeight(120);
        return t;
    };
    dxDBTreeView_Perfil = arvore("dxDBTreeView_Perfil");
    dxDBTreeView_Acessos = arvore("dxDBTreeView_Acessos");
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout())) {
        form->addRow(dxDBTreeView_Perfil);

        // the rights and panel settings on a page of their own
        auto *config = new QWidget;
        config->setObjectName(QStringLiteral("TabSheet_Configuracoes"));
        auto *configForm = new QFormLayout(config);
        for (const char *campo : {"Ativo", "CadastraUsuario", "MenuFixo", "MostrarReceber", "MostrarPagar", "Inclui", "Exclui", "Altera",
                                  "Cancela", "DiasVencidoCP", "DiasVencerCP", "DiasVencidoCR", "DiasVencerCR"}) {
            QWidget *w = control(QString::fromLatin1(campo));
            if (!w)
                continue;
            const QFormLayout::TakeRowResult linha = form->takeRow(w);
            QWidget *rotulo = linha.labelItem ? linha.labelItem->widget() : nullptr;
            delete linha.labelItem;
            delete linha.fieldItem;
            configForm->addRow(rotulo, w);
        }

        auto *acessos = new QWidget;
        acessos->setObjectName(QStringLiteral("TabSheet_Acessos"));
        auto *cabecalho = new QFormLayout;
        for (const auto &[campo, rotulo] : {std::pair{"Login", "Login"}, {"UserId", "UserId"}, {"Nome", "Nome"}, {"Filial", "Filial"}}) {
            auto *l = new QLabel(acessos);
            l->setObjectName(QStringLiteral("Label_") + QLatin1String(campo));
            cabecalho->addRow(QString::fromUtf8(rotulo), l);
            m_cabecalho.append({QString::fromLatin1(campo), l});
        }
        auto *v = new QVBoxLayout(acessos);
        v->addLayout(cabecalho);
        v->addWidget(dxDBTreeView_Acessos, 1);
        pageControl()->addTab(acessos, QStringLiteral("Acessos Permitidos"));
        pageControl()->addTab(config, QStringLiteral("Configurações"));
    }
    connect(pageControl(), &QTabWidget::currentChanged, this, [this] { LeAcessos(); });
    connect(ClientDataSet_Perfil, &data::ClientDataSet::scrolled, this, [this] { LeMenuDoPerfil(); });

    connect(DBGrid_Perfil, &QTableView::clicked, this, [this](const QModelIndex &i) { ClientDataSet_Perfil->setRecNo(i.row() + 1); });
    connect(DBGrid_UsuarioPerfil, &QTableView::clicked, this,
            [this](const QModelIndex &i) { ClientDataSet_UsuariosAcessos->setRecNo(i.row() + 1); });
    connect(incluir, &QPushButton::clicked, this, [this] { IncluiPerfil(); });
    connect(excluir, &QPushButton::clicked, this, [this] { ExcluiPerfil(); });
}

TForm_UsuarioCadastro::~TForm_UsuarioCadastro() = default;

void TForm_UsuarioCadastro::showEvent(QShowEvent *e)
{
    ui::RegisterScreen::showEvent(e);
    if (m_lido)
        return;
    m_lido = true;
    pageControl()->setCurrentIndex(0);
    Pesquisa(QString());
}

bool TForm_UsuarioCadastro::Pesquisa(const QString &textoDigitado)
{
    if (!abreConsulta(*this, m_licenca, QStringLiteral("ConsultaUsuarios"), textoDigitado, QStringLiteral("Usuário não Cadastrado")))
        return false;
    LeAcessos();
    return true;
}

void TForm_UsuarioCadastro::LeAcessos()
{
    data::ClientDataSet *ds = dataSet();
    if (!ds->active() || ds->state() == data::DataSetState::Insert)
        return;
    try {
        ClientDataSet_Perfil->close();
        ClientDataSet_Perfil->setCommandText(QStringLiteral("Select * from Perfis where Filial=:Filial"));
        ClientDataSet_Perfil->setParam(QStringLiteral("Filial"), valor(ds, "Filial"));
        ClientDataSet_Perfil->open();
        LeMenuDoPerfil();
        m_licenca->appServer().call(QStringLiteral("ConsultaUsuariosAcessos"), {valor(ds, "UserId")});
        ClientDataSet_UsuariosAcessos->close();
        ClientDataSet_UsuariosAcessos->open();
    } catch (const std::exception &) {
    }
}

void TForm_UsuarioCadastro::LeMenuDoPerfil()
{
    for (const auto &[campo, rotulo] : std::as_const(m_cabecalho))
        rotulo->setText(valor(dataSet(), campo.toLatin1().constData()));
    dxDBTreeView_Perfil->clear();
    dxDBTreeView_Acessos->clear();
    if (!ClientDataSet_Perfil->active() || ClientDataSet_Perfil->isEmpty())
        return;
    try {
        ClientDataSet_PerfisAcessos->close();
        ClientDataSet_PerfisAcessos->setCommandText(
            QStringLiteral("Select * from PerfisAcessos where Filial=:Filial and CodigoDoPerfil=:CodigoDoPerfil"));
        ClientDataSet_PerfisAcessos->setParam(QStringLiteral("Filial"), valor(ClientDataSet_Perfil, "Filial"));
        ClientDataSet_PerfisAcessos->setParam(QStringLiteral("CodigoDoPerfil"), valor(ClientDataSet_Perfil, "CodigoDoPerfil"));
        ClientDataSet_PerfisAcessos->open();
    } catch (const std::exception &) {
        return;
    }
    preencheArvore(dxDBTreeView_Perfil, *ClientDataSet_PerfisAcessos);
    preencheArvore(dxDBTreeView_Acessos, *ClientDataSet_PerfisAcessos);
}

bool TForm_UsuarioCadastro::ExcluiUsuario()
{
    data::ClientDataSet *ds = dataSet();
    if (!ds->active() || ds->isEmpty() || ds->isEditing())
        return false;
    const QString login = valor(ds, "Login");
    if (login.toUpper() == QLatin1String("MASTER") || login.toUpper() == QLatin1String("ADMINISTRADOR")) {
        ui::showMessage(QStringLiteral("Usuários Administrador e Master não podem ser Excluidos do Sistema!"));
        return false;
    }
    if (!ui::askYesNo(QStringLiteral("Confirma Exclusão deste do Usuário ") + login + QStringLiteral("?")))
        return false;
    try {
        if (!m_licenca->appServer().call(QStringLiteral("ExcluiUsuario"), {valor(ds, "UserId")}).toBool())
            return false;
    } catch (const data::RemoteError &e) {
        ui::showMessage(QStringLiteral("Usuário não foi Deletado\r\r") + e.message());
        return false;
    }
    abre();
    return true;
}

bool TForm_UsuarioCadastro::IncluiPerfil()
{
    data::ClientDataSet *ds = dataSet();
    if (!ClientDataSet_Perfil->active() || ClientDataSet_Perfil->isEmpty() || !ClientDataSet_UsuariosAcessos->active())
        return false;
    const QString modulo = valor(ClientDataSet_Perfil, "NomeDoModulo");
    const QString filial = valor(ClientDataSet_Perfil, "Filial");
    const QString perfil = valor(ClientDataSet_Perfil, "CodigoDoPerfil");
    // one profile per module, whatever its branch
    for (ClientDataSet_UsuariosAcessos->first(); !ClientDataSet_UsuariosAcessos->eof(); ClientDataSet_UsuariosAcessos->next()) {
        if (valor(ClientDataSet_UsuariosAcessos, "NomeDoModulo").compare(modulo, Qt::CaseInsensitive) == 0) {
            ui::showMessage(QStringLiteral("Usuário já possui um perfil cadastrado para o módulo ") + modulo);
            return false;
        }
        if (valor(ClientDataSet_UsuariosAcessos, "Filial") == filial && valor(ClientDataSet_UsuariosAcessos, "CodigoDoPerfil") == perfil) {
            ui::showMessage(QStringLiteral("Este usuário já possui um perfil cadastrado para este Modulo"));
            return false;
        }
    }
    try {
        ClientDataSet_UsuariosAcessos->append();
        ClientDataSet_UsuariosAcessos->fieldByName(QStringLiteral("UserId"))->setAsString(valor(ds, "UserId"));
        ClientDataSet_UsuariosAcessos->fieldByName(QStringLiteral("Filial"))->setAsString(filial);
        ClientDataSet_UsuariosAcessos->fieldByName(QStringLiteral("CodigoDoPerfil"))->setAsString(perfil);
        ClientDataSet_UsuariosAcessos->fieldByName(QStringLiteral("NomeDoModulo"))->setAsString(modulo);
        ClientDataSet_UsuariosAcessos->fieldByName(QStringLiteral("DescricaoDoPerfil"))->setAsString(valor(ClientDataSet_Perfil, "DescricaoDoPerfil"));
        ClientDataSet_UsuariosAcessos->post();
        return ClientDataSet_UsuariosAcessos->applyUpdates(0) == 0;
    } catch (const std::exception &) {
        ClientDataSet_UsuariosAcessos->cancel();
        return false;
    }
}

bool TForm_UsuarioCadastro::ExcluiPerfil()
{
    if (!ClientDataSet_UsuariosAcessos->active() || ClientDataSet_UsuariosAcessos->isEmpty())
        return false;
    try {
        ClientDataSet_UsuariosAcessos->remove();
        return ClientDataSet_UsuariosAcessos->applyUpdates(0) == 0;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace cv::launcher
