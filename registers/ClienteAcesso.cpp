#include "registers/ClienteAcesso.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/DiversosTela.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::registers {

using cv::data::ClientDataSet;

namespace {

cv::ui::RegisterConfig configuracaoClienteAcesso(remote::ConnectionBroker *comercial)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_ClienteAcesso");
    c.caption = QStringLiteral("Cadastrar Clientes para Acesso a Internet");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_ClienteLogin"));
    c.dataSet->setParam(QStringLiteral("Login"), QStringLiteral("\\%\\%"));   // opened empty: no login is "%%"
    c.connection = comercial;
    c.provider = QStringLiteral("DataSetProvider_ClienteLogin");
    c.deleteQuestion = QStringLiteral("Deseja Excluir este Usuário?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Base de Dados");
    c.columns = {{QStringLiteral("Login"), QStringLiteral("Login"), 200, {}}};
    c.fields = {campo("Login", "Login")};
    return c;
}

} // namespace

void ImprimeClientesComAcesso(print::TextJob &job, const data::DataPacket &linhas, const QString &razaoSocial, const QDate &hoje)
{
    int pagina = 0;
    int linha = 99;
    const auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 2, razaoSocial);
        job.print(1, 110, QStringLiteral("Pagina            :") + QStringLiteral("%1").arg(pagina, 3, 10, QLatin1Char('0')));
        job.print(2, 2, QStringLiteral("Impresso em ") + hoje.toString(QStringLiteral("dd/MM/yyyy")));
        job.print(2, 45, QStringLiteral("RELATORIO DE CLIENTES COM ACESSO A INTERNET (RolvemaWeb)"));
        job.print(3, 1, QString(130, u'-'));
        // the password column is gone: passwords are kept only as hashes
        job.print(4, 1, QStringLiteral("CNPJ                   RAZAO SOCIAL                                                 LOGIN"));
        job.print(5, 1, QString(130, u'-'));
        linha = 6;
    };
    for (const auto &r : linhas.rows) {
        if (linha > 58)
            cabecalho();
        job.print(linha, 2, r.value(1).toString());
        job.print(linha, 25, r.value(3).toString().left(60));
        job.print(linha, 86, r.value(2).toString());
        ++linha;
    }
}

TForm_ClienteAcesso::TForm_ClienteAcesso(remote::ConnectionBroker *comercial, QWidget *parent)
    : RegisterScreen(configuracaoClienteAcesso(conexao(comercial, Servidor::Comercial)), parent), m_comercial(conexao(comercial, Servidor::Comercial))
{
    ClientDataSet_ClienteLogin = dataSet();
    shell::TeclaDeAjuda(this);
    ClientDataSet_ClienteLoginCnpj = new ClientDataSet(this);
    ClientDataSet_ClienteLoginCnpj->setObjectName(QStringLiteral("ClientDataSet_ClienteLoginCnpj"));
    ClientDataSet_ClienteLoginCnpj->setDataSetField(ClientDataSet_ClienteLogin, QStringLiteral("SQLDataSet_ClienteLoginCnpj"));
    ClientDataSet_ClienteLoginCnpj->onNewRecord = [this](ClientDataSet &c) {
        c.fieldByName(QStringLiteral("Codigo"))->setValue(ClientDataSet_ClienteLogin->fieldByName(QStringLiteral("Codigo"))->value());
    };

    auto *form = qobject_cast<QFormLayout *>(editPage()->layout());
    if (auto *login = qobject_cast<QLineEdit *>(control(QStringLiteral("Login"))))
        login->setMaxLength(12);
    Edit_Senha = new QLineEdit(editPage());
    Edit_Senha->setObjectName(QStringLiteral("Edit_Senha"));
    Edit_Senha->setMaxLength(12);
    Edit_Senha->setEchoMode(QLineEdit::Password);
    Edit_Senha->setPlaceholderText(QStringLiteral("(sem alteração)"));
    connect(Edit_Senha, &QLineEdit::textEdited, this, [this](const QString &t) {
        Edit_Senha->setText(t.toUpper());
        if (!ClientDataSet_ClienteLogin->isEditing() && !ClientDataSet_ClienteLogin->isEmpty()) {
            ClientDataSet_ClienteLogin->edit();
            habilitaBotoes(false);
        }
    });
    // each client row shows the client's legal name, read per row
    camposPorLinha(ClientDataSet_ClienteLoginCnpj, m_comercial, QStringLiteral("Cnpj"),
                   QStringLiteral("Select  RazaoSocial From CLIENTE where Cnpj=:Cnpj"), {{QStringLiteral("Cliente"), 60}},
                   [](ClientDataSet &c, const ColunaLida &l) { c.fieldByName(QStringLiteral("Cliente"))->setValue(l(QStringLiteral("RazaoSocial"))); });
    auto *grade = novaGrade(editPage(), "DBGrid_Cnpj", ClientDataSet_ClienteLoginCnpj,
                            {{QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 160, {}}, {QStringLiteral("Cliente"), QStringLiteral("Cliente"), 360, {}}});
    auto *botoes = new QHBoxLayout;
    auto *inclui = new QPushButton(QStringLiteral("+"), editPage());
    inclui->setObjectName(QStringLiteral("DBNavigator_Cnpj"));
    auto *exclui = new QPushButton(QStringLiteral("Exclui CNPJ"), editPage());
    exclui->setObjectName(QStringLiteral("BitBtn_ExcluiCnpj"));
    botoes->addWidget(inclui);
    botoes->addWidget(exclui);
    botoes->addStretch();
    if (form) {
        form->addRow(QStringLiteral("Senha"), Edit_Senha);
        form->addRow(QStringLiteral("Clientes"), grade);
        form->addRow(QString(), botoes);
    }
    connect(inclui, &QPushButton::clicked, this, &TForm_ClienteAcesso::incluiCnpj);
    connect(exclui, &QPushButton::clicked, this, &TForm_ClienteAcesso::BitBtn_ExcluiCnpjClick);

    auto *busca = new QWidget(gridPage());
    auto *h = new QHBoxLayout(busca);
    Edit_Pesquisa = new QLineEdit(busca);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    auto *pesquisar = new QPushButton(QStringLiteral("Pesquisar"), busca);
    pesquisar->setToolTip(QStringLiteral("Pesquisa conteúdo digitado."));
    auto *todos = new QPushButton(QStringLiteral("Todos"), busca);
    todos->setToolTip(QStringLiteral("Lista todos os Usuátios da Internet"));
    h->addWidget(Edit_Pesquisa, 1);
    h->addWidget(pesquisar);
    h->addWidget(todos);
    if (auto *v = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        v->insertWidget(0, busca);
    connect(pesquisar, &QPushButton::clicked, this, [this] { pesquisa(false); });
    connect(Edit_Pesquisa, &QLineEdit::returnPressed, this, [this] { pesquisa(false); });
    connect(todos, &QPushButton::clicked, this, [this] { pesquisa(true); });
    ui::onFieldExit(Edit_Pesquisa, [this] { pesquisa(false); }, {pesquisar, todos});

    auto *imprimir = addToolButton(QStringLiteral("ToolButton_Imprimir"), QStringLiteral("Imprimir"), QString());
    connect(imprimir, &QToolButton::clicked, this, &TForm_ClienteAcesso::BitBtn_ImprimirClick);
    // F6 clicks the same button: the password follows the login it belongs to
    if (auto *salvar = button(QStringLiteral("ToolButton_Salvar")))
        connect(salvar, &QToolButton::clicked, this, &TForm_ClienteAcesso::gravaSenha);

    consultaCliente = [] {
        return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes"));
    };
    connect(this, &RegisterScreen::afterNew, this, [this] {
        Edit_Senha->clear();
        try {
            ClientDataSet_ClienteLogin->fieldByName(QStringLiteral("Codigo"))
                ->setValue(m_comercial->appServer().call(QStringLiteral("ProximoCodigoClientes"), {QStringLiteral("ClienteAcessoLogin")}));
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
        if (auto *w = control(QStringLiteral("Login")))
            w->setFocus();
    });
    connect(this, &RegisterScreen::afterCancel, Edit_Senha, &QLineEdit::clear);
}

void TForm_ClienteAcesso::incluiCnpj()
{
    ClientDataSet *login = ClientDataSet_ClienteLogin;
    if (!login->active() || login->isEmpty())
        return;
    if (!login->isEditing()) {
        login->edit();
        habilitaBotoes(false);
    }
    ClientDataSet *c = ClientDataSet_ClienteLoginCnpj;
    c->append();
    const QString cnpj = consultaCliente().left(20);
    if (!cnpj.trimmed().isEmpty())
        c->fieldByName(QStringLiteral("Cnpj"))->setValue(cnpj);
}

void TForm_ClienteAcesso::BitBtn_ExcluiCnpjClick()
{
    ClientDataSet *c = ClientDataSet_ClienteLoginCnpj;
    if (!c->active() || c->isEmpty()) {
        ui::showMessage(QStringLiteral("Não há CNPJ marcado para exclusão..."));
        return;
    }
    if (ui::askYesNo(QStringLiteral("Deseja Excluir este CNPJ?"))) {
        if (!ClientDataSet_ClienteLogin->isEditing())
            ClientDataSet_ClienteLogin->edit();
        c->remove();
        confirmar();
    } else {
        cancelar();
    }
}

void TForm_ClienteAcesso::pesquisa(bool todos)
{
    ClientDataSet *ds = ClientDataSet_ClienteLogin;
    const QString texto = Edit_Pesquisa->text().trimmed();
    if (!todos && texto.isEmpty())
        return;
    ds->close();
    ds->setParam(QStringLiteral("Login"), todos ? QStringLiteral("%") : shell::EscapaLike(texto) + QString(20, u'%'));
    abre();
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Registro para esta consulta..."));
        Edit_Pesquisa->setFocus();
        return;
    }
    grid()->setFocus();
}

void TForm_ClienteAcesso::gravaSenha()
{
    ClientDataSet *ds = ClientDataSet_ClienteLogin;
    const QString senha = Edit_Senha->text().trimmed();
    // only once the login row is stored
    if (senha.isEmpty() || ds->isEditing() || ds->isEmpty() || ds->changeCount() > 0)
        return;
    try {
        m_comercial->appServer().call(QStringLiteral("GravarSenhaClienteAcesso"),
                                      {ds->fieldByName(QStringLiteral("Codigo"))->asString(), senha});
        Edit_Senha->clear();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void TForm_ClienteAcesso::BitBtn_ImprimirClick()
{
    const data::DataPacket linhas = consulta(
        m_comercial, QStringLiteral("Select CAC.Codigo,CAC.Cnpj, CAL.Login, C.RazaoSocial from CLIENTEACESSOCNPJ CAC left join "
                                    "CLIENTEACESSOLOGIN CAL on (CAC.Codigo=CAL.Codigo) left join Cliente C on (CAC.Cnpj=C.Cnpj) order by CAC.Cnpj"));
    if (linhas.rows.isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Registro para ser Impresso..."));
        return;
    }
    print::TextJob job;
    print::TextSettings &s = job.settings();
    s.lines = 66;
    s.columns = 132;
    s.pitch = print::Pitch::S17cpp;
    s.port = QStringLiteral("LPT1");
    s.title = QStringLiteral("Relatório de Clientes com Acesso a Internet");
    if (!job.setup())
        return;
    QDate hoje = QDate::currentDate();
    try {
        hoje = m_comercial->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const data::RemoteError &) {
    }
    job.open();
    ImprimeClientesComAcesso(job, linhas, shell::Config().RazaoSocial, hoje);
    job.close();
}

} // namespace cv::registers
