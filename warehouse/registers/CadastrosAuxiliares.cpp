/*
 * Builds four register screens over the warehouse broker: storage tariffs with their items,
 * carriers, campaigns and employees. For each one a function fills a RegisterConfig with provider,
 * opening query, columns and editors, the base RegisterScreen is constructed from it, and the
 * constructor then adds what the base lacks, such as client boxes, search bars and defaults for
 * new rows. Clients are picked through the replaceable callback escolheCliente, which returns a
 * Cnpj. Searches close the dataset, change its query and parameters and reopen it with abre(), in
 * that order. Lookups that only fill names or lists tolerate a remote error, so a screen still
 * opens without them.
 */
#include "warehouse/registers/CadastrosAuxiliares.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"
#include "warehouse/ConsultasDosCadastros.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::warehouse {

using data::ClientDataSet;
using registers::t;

// The common part of a small register; the caller adds columns and fields. nome must begin with a
// five-character prefix such as "Form_", because the dataset's name is made from the rest:
// Form_Funcionario gives ClientDataSet_Funcionario. Title text may hold UTF-8, while nome,
// provider and sql are read as Latin-1.
cv::ui::RegisterConfig registroPequenoDoArmazem(const char *nome, const char *titulo, remote::ConnectionBroker *logistica, const char *provider,
                                                const char *sql)
{
    cv::ui::RegisterConfig c;
    c.objectName = QLatin1String(nome);
    c.caption = QString::fromUtf8(titulo);
    // Created without a parent, so the pointer in the config is the only hold on it until a screen
    // takes the config over.
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_") + QLatin1String(nome).mid(5));
    c.connection = shell::brokerDaTela(logistica, QStringLiteral("Logistica"));
    c.provider = QLatin1String(provider);
    c.commandText = QLatin1String(sql);
    c.captions.cadastro = QString::fromUtf8("Manutenção");
    c.captions.novo = QStringLiteral("Novo");
    c.captions.confirmar = QStringLiteral("Salvar");
    c.captions.cancelar = QStringLiteral("Cancelar");
    c.captions.deletar = QStringLiteral("Deletar");
    // Answers yes to any text, so an action that asks through this callback is not held back.
    c.confirm = [](const QString &) { return true; };
    return c;
}

namespace {

QString latAux(const char *s) { return QString::fromLatin1(s); }
// The type is stated as String, so codes and Cnpj values do not depend on what the variant would
// suggest.
data::Param parametroAux(const char *nome, const QVariant &v) { return data::Param{latAux(nome), v, data::FieldType::String}; }

// Returns the query as a function instead of running it: the screens keep it in escolheCliente,
// and the dialog opens only when a box's button is pressed.
EscolhaDeCliente consultaBasicaAux()
{
    return [] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")).trimmed(); };
}

QString razaoSocialAux(remote::ConnectionBroker *c, const QString &cnpj)
{
    // A row without a client costs no trip to the server.
    if (cnpj.trimmed().isEmpty())
        return {};
    try {
        // An unknown Cnpj brings no rows and gives an empty name, the same result as a failed
        // read. Only RemoteError is absorbed; other exceptions pass to the caller.
        const data::DataPacket r = registers::consulta(c, latAux(sql::RazaoSocialDoCadastro), {parametroAux("P0", cnpj.trimmed())});
        return r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString().trimmed();
    } catch (const data::RemoteError &) {
        // a name that cannot be read shows empty, as the calculated column does
        return {};
    }
}

// The client box of "Manutenção": the chosen client (empty when cancelled) becomes the row's
// Cnpj, the row put into editing first, and the box shows its legal name.
void clienteDaLinhaAux(cv::ui::RegisterScreen &tela, remote::ConnectionBroker *c, const EscolhaDeCliente &escolha, QLineEdit *caixa)
{
    // Tested before the dialog opens, so the user is not asked for a client that no row could
    // receive.
    ClientDataSet *ds = tela.dataSet();
    if (!ds->active())
        return;
    const QString cnpj = escolha();
    // A new row is already being edited and is left as it is; a row only being viewed enters
    // editing here, and the buttons are switched to match.
    if (!ds->isEditing()) {
        ds->edit();
        tela.habilitaBotoes(false);
    }
    // A cancelled choice is written too: the empty string clears the row's Cnpj, and
    // razaoSocialAux then returns an empty name for the box.
    ds->fieldByName(QStringLiteral("Cnpj"))->setValue(cnpj);
    caixa->setText(razaoSocialAux(c, cnpj));
}

// The client's legal name beside each row, read per row from the client register.
void nomeDoClientePorLinhaAux(ClientDataSet *ds, remote::ConnectionBroker *c, const char *chave)
{
    // chave names both the dataset field that supplies the value and the query's parameter: "Cnpj"
    // gives "Where Cnpj = :Cnpj". The column compared is Cnpj whatever chave is. The name read
    // goes into the added field Cliente, which the grids show.
    registers::camposPorLinha(ds, c, latAux(chave), QStringLiteral("Select RazaoSocial From CLIENTE Where Cnpj = :%1").arg(latAux(chave)),
                              {{QStringLiteral("Cliente"), 60}},
                              [](ClientDataSet &d, const registers::ColunaLida &l) { d.fieldByName(QStringLiteral("Cliente"))->setValue(l(QStringLiteral("RazaoSocial"))); });
}

// Codes and stamps the server writes: never required of the row.
void livresNoServidorAux(ClientDataSet *ds, QStringList campos)
{
    // Runs after each opening, as the fields are there to be changed only then. The list is
    // captured by value because it must outlive this call. This is an assignment, so a second call
    // for the same dataset replaces the first list; pass all the fields at once.
    ds->afterOpen = [campos](ClientDataSet &d) {
        for (const QString &c : campos)
            if (data::Field *f = d.findField(c))
                f->setRequired(false);
    };
}

// Makes a read-only box with its "..." button and puts the pair at the top of the given layout.
// The text changes only through code, so what is shown comes from a choice or a stored row and not
// from typing. nome needs a five-character prefix: Edit_Cliente gives SpeedButton_Cliente.
QLineEdit *caixaDeClienteAux(QWidget *pai, const char *nome, const QString &rotulo, QBoxLayout *onde, const std::function<void()> &escolha)
{
    auto *linha = new QHBoxLayout;
    auto *e = new QLineEdit(pai);
    e->setObjectName(latAux(nome));
    e->setReadOnly(true);
    auto *b = new QPushButton(QStringLiteral("..."), pai);
    b->setObjectName(QStringLiteral("SpeedButton_") + latAux(nome).mid(5));
    // With pai as the context object the connection ends when the page is destroyed, so the
    // callback cannot run after it.
    QObject::connect(b, &QPushButton::clicked, pai, escolha);
    linha->addWidget(new QLabel(rotulo, pai));
    linha->addWidget(e, 1);
    linha->addWidget(b);
    onde->insertLayout(0, linha);
    return e;
}

// The cast gives null if the grid page has another kind of layout, and callers use the result
// directly: the page must keep a vertical box layout.
QVBoxLayout *layoutDaConsultaAux(cv::ui::RegisterScreen *tela)
{
    return qobject_cast<QVBoxLayout *>(tela->gridPage()->layout());
}

// The same condition for the edit page, which must keep a form layout for insertRow and addRow.
QFormLayout *layoutDoCadastroAux(cv::ui::RegisterScreen *tela)
{
    return qobject_cast<QFormLayout *>(tela->editPage()->layout());
}

// --- the storage tariff -----------------------------------------------------------------------

cv::ui::RegisterConfig tarifaAux(remote::ConnectionBroker *logistica)
{
    // Opens with TarifasVazias; consultaCliente later replaces it with the query for one client.
    // The Cliente column is not edited here: nomeDoClientePorLinhaAux fills it, and the
    // constructor adds a box to choose the client.
    cv::ui::RegisterConfig c = registroPequenoDoArmazem("Form_TabelaArmagenagem", "Cadastro de Tabela de Armazenagem", logistica, sql::ProviderTabArmazenagem,
                                       sql::TarifasVazias);
    c.columns = {{QStringLiteral("Cliente"), QStringLiteral("Cliente"), 360, {}},
                 {QStringLiteral("DataInicial"), QStringLiteral("Vigencia - Data Inicial"), 140, QStringLiteral("dd/mm/yyyy")},
                 {QStringLiteral("DataFinal"), QStringLiteral("Vigencia - Data Final"), 140, QStringLiteral("dd/mm/yyyy")}};
    c.fields = {registers::campo("DataInicial", "Vigencia", cv::ui::EditKind::Date), registers::campo("DataFinal", "Até", cv::ui::EditKind::Date)};
    return c;
}

QToolButton *botaoAux(QToolBar *barra, const char *nome, const char *texto)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(latAux(nome));
    b->setText(t(texto));
    barra->addWidget(b);
    return b;
}

} // namespace

// The broker is resolved for the base as well as for m_logistica because the base class is
// constructed first, when the member has no value yet.
TForm_TabelaArmagenagem::TForm_TabelaArmagenagem(remote::ConnectionBroker *logistica, QWidget *parent)
    : RegisterScreen(tarifaAux(shell::brokerDaTela(logistica, QStringLiteral("Logistica"))), parent),
      m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica"))), escolheCliente(consultaBasicaAux())
{
    ClientDataSet *ds = dataSet();
    livresNoServidorAux(ds, {QStringLiteral("Codigo"), QStringLiteral("Cadastro"), QStringLiteral("Filial")});
    nomeDoClientePorLinhaAux(ds, m_logistica, "Cnpj");
    ClientDataSet_Itens = new ClientDataSet(this);
    ClientDataSet_Itens->setObjectName(QStringLiteral("ClientDataSet_TabArmagItem"));
    // The items are a nested dataset held in a field of the tariff row, so they belong to the
    // current tariff and their changes are sent through the parent dataset.
    ClientDataSet_Itens->setDataSetField(ds, QStringLiteral("SQLDataSet_TabArmagItem"));
    livresNoServidorAux(ClientDataSet_Itens, {QStringLiteral("Codigo"), QStringLiteral("Cnpj")});

    Edit_ClienteConsulta = caixaDeClienteAux(gridPage(), "Edit_ClienteConsulta", QStringLiteral("Cliente"), layoutDaConsultaAux(this),
                                          [this] { consultaCliente(); });
    auto *cadastro = layoutDoCadastroAux(this);
    // caixaDeClienteAux inserts into a box layout and the edit page has a form layout, so the box
    // is built in a layout of its own and placed as the first row.
    auto *linha = new QVBoxLayout;
    Edit_Cliente = caixaDeClienteAux(editPage(), "Edit_Cliente", QStringLiteral("Cliente"), linha, [this] { clienteDaTarifa(); });
    cadastro->insertRow(0, linha);

    // the items: their own toolbar, their editors and their grid
    auto *barra = new QToolBar(editPage());
    barra->setObjectName(QStringLiteral("ToolBar_Itens"));
    connect(botaoAux(barra, "ToolButton_NovoItem", "Novo"), &QToolButton::clicked, this, &TForm_TabelaArmagenagem::novoItem);
    connect(botaoAux(barra, "ToolButton_SalvarItem", "Salvar"), &QToolButton::clicked, this, &TForm_TabelaArmagenagem::salvaItem);
    connect(botaoAux(barra, "ToolButton_CancelarItem", "Cancelar"), &QToolButton::clicked, this, &TForm_TabelaArmagenagem::cancelaItem);
    connect(botaoAux(barra, "ToolButton_DeletarItem", "Deletar"), &QToolButton::clicked, this, &TForm_TabelaArmagenagem::deletaItem);
    cadastro->addRow(barra);
    auto *filial = new cv::ui::DBComboBox(editPage());
    filial->setObjectName(QStringLiteral("DBComboBox_Filial"));
    filial->setDataField(ClientDataSet_Itens, QStringLiteral("Filial"));
    // The list is read once, while the screen is built. An error leaves the combo without choices
    // but lets the constructor finish.
    try {
        const data::DataPacket f = registers::consulta(m_logistica, latAux(sql::FiliaisDaTarifa), {parametroAux("P0", QStringLiteral("FR"))});
        for (const auto &r : f.rows)
            filial->addItem(r.value(0).toString().trimmed());
    } catch (const data::RemoteError &) {
        // no branch list: the grid still shows the stored items
    }
    auto *unidade = new cv::ui::DBComboBox(editPage());
    unidade->setObjectName(QStringLiteral("DBComboBox_UnidadeDeCobranca"));
    unidade->addItems({QStringLiteral("DIA"), QStringLiteral("MES")});
    unidade->setDataField(ClientDataSet_Itens, QStringLiteral("UnidadeDeCobranca"));
    auto *valor = new cv::ui::DBEdit(editPage());
    valor->setObjectName(QStringLiteral("DBEdit_Valor"));
    valor->setDataField(ClientDataSet_Itens, QStringLiteral("Valor"));
    cadastro->addRow(QStringLiteral("Filial"), filial);
    cadastro->addRow(QStringLiteral("Cobrar por"), unidade);
    cadastro->addRow(QStringLiteral("Valor"), valor);
    DBGrid_Itens = registers::novaGrade(editPage(), "DBGrid_Itens", ClientDataSet_Itens,
                                        {{QStringLiteral("Filial"), QStringLiteral("Filial"), 60, {}},
                                         {QStringLiteral("UnidadeDeCobranca"), QStringLiteral("Cobrar por"), 90, {}},
                                         {QStringLiteral("Valor"), QStringLiteral("Valor"), 100, QStringLiteral("###,##0.00")}});
    cadastro->addRow(DBGrid_Itens);

    // A new tariff takes the branch from the configuration. It has no client yet, so the name left
    // by the previous row is removed.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        dataSet()->fieldByName(QStringLiteral("Filial"))->setValue(shell::Config().Filial);
        Edit_Cliente->clear();
    });
    // The box is not bound to a field, so it must be refreshed whenever the current row changes.
    // The test keeps it from reading a field when there is no row.
    connect(ds, &ClientDataSet::scrolled, this, [this] {
        if (dataSet()->active() && !dataSet()->isEmpty())
            Edit_Cliente->setText(dataSet()->fieldByName(QStringLiteral("Cliente"))->asString().trimmed());
    });
}

void TForm_TabelaArmagenagem::consultaCliente()
{
    // Cancelling here leaves the listing as it was, unlike clienteDaTarifa, where an empty choice
    // is written to the row.
    const QString cnpj = escolheCliente();
    if (cnpj.isEmpty())
        return;
    Edit_ClienteConsulta->setText(razaoSocialAux(m_logistica, cnpj));
    // The dataset is closed before its query changes, and P0 is set after the new text that uses
    // it; abre() then runs the search.
    dataSet()->close();
    dataSet()->setCommandText(latAux(sql::TarifasDoCliente));
    dataSet()->setParam(QStringLiteral("P0"), cnpj);
    abre();
}

void TForm_TabelaArmagenagem::clienteDaTarifa()
{
    clienteDaLinhaAux(*this, m_logistica, escolheCliente, Edit_Cliente);
}

// Starts an item in the nested dataset, which needs an open tariff dataset. The screen's buttons
// go to their editing state, because the item is a change to the tariff.
void TForm_TabelaArmagenagem::novoItem()
{
    if (!dataSet()->active())
        return;
    ClientDataSet_Itens->append();
    habilitaBotoes(false);
}

void TForm_TabelaArmagenagem::salvaItem()
{
    if (!ClientDataSet_Itens->isEditing())
        return;
    // Brings what is still typed in the editors into the row before the post; without it the value
    // in the box being edited could be left out.
    cv::ui::commitDataControls(editPage());
    try {
        // Posts the item locally; it reaches the server with the tariff. A refusal is shown as a
        // message and does not escape from the button's slot. The screen's buttons keep the state
        // novoItem gave them.
        ClientDataSet_Itens->post();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

void TForm_TabelaArmagenagem::cancelaItem()
{
    // Drops only the item being typed; the tariff's own edits and the items already posted stay.
    if (ClientDataSet_Itens->isEditing())
        ClientDataSet_Itens->cancel();
}

// Deleting an item sends the tariff's pending changes at once: a stored item goes from the
// server now, not with the next save.
void TForm_TabelaArmagenagem::deletaItem()
{
    if (!ClientDataSet_Itens->active() || ClientDataSet_Itens->isEmpty())
        return;
    ClientDataSet_Itens->remove();
    // A tariff still in editing is posted first, so that its row is among the pending changes sent
    // next.
    if (dataSet()->isEditing())
        dataSet()->post();
    registers::gravaPendentes(dataSet());
    // The state is read again after sending: the buttons return to normal only if the tariff is no
    // longer being edited.
    habilitaBotoes(!dataSet()->isEditing());
}

// --- carriers ---------------------------------------------------------------------------------

namespace {

cv::ui::RegisterConfig transportadoraAux(remote::ConnectionBroker *logistica)
{
    // Lists from TodasAsTransportadoras at once, so this screen has no client search on its grid
    // page. The name shown is read through each row's Cnpj.
    cv::ui::RegisterConfig c = registroPequenoDoArmazem("Form_Transportadoras", "Cadastro de Transportadoras", logistica, sql::ProviderTransportadora,
                                       sql::TodasAsTransportadoras);
    c.columns = {{QStringLiteral("Cliente"), QStringLiteral("Cliente"), 420, {}}};
    c.fields = {registers::campo("GerarCtrc", "Gerar Ctrc", cv::ui::EditKind::Combo, registers::simNao())};
    return c;
}

} // namespace

TForm_Transportadoras::TForm_Transportadoras(remote::ConnectionBroker *logistica, QWidget *parent)
    : RegisterScreen(transportadoraAux(shell::brokerDaTela(logistica, QStringLiteral("Logistica"))), parent),
      m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica"))), escolheCliente(consultaBasicaAux())
{
    nomeDoClientePorLinhaAux(dataSet(), m_logistica, "Cnpj");
    auto *linha = new QVBoxLayout;
    Edit_Transportadora = caixaDeClienteAux(editPage(), "Edit_Transportadora", QStringLiteral("Transportadora"), linha,
                                         [this] { escolheTransportadora(); });
    layoutDoCadastroAux(this)->insertRow(0, linha);
    // GerarCtrc starts as NAO, so a new carrier has a definite answer even if the combo is not
    // touched.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        dataSet()->fieldByName(QStringLiteral("GerarCtrc"))->setValue(QStringLiteral("NAO"));
        Edit_Transportadora->clear();
    });
    // Keeps the unbound name box in step with the current row, as the tariff screen does.
    connect(dataSet(), &ClientDataSet::scrolled, this, [this] {
        if (dataSet()->active() && !dataSet()->isEmpty())
            Edit_Transportadora->setText(dataSet()->fieldByName(QStringLiteral("Cliente"))->asString().trimmed());
    });
}

// The carrier is itself a client of the register: the choice goes into the row's Cnpj and its
// legal name into the box.
void TForm_Transportadoras::escolheTransportadora()
{
    clienteDaLinhaAux(*this, m_logistica, escolheCliente, Edit_Transportadora);
}

// --- campaigns --------------------------------------------------------------------------------

namespace {

cv::ui::RegisterConfig campanhaAux(remote::ConnectionBroker *logistica)
{
    cv::ui::RegisterConfig c = registroPequenoDoArmazem("Form_CampanhaLogistica", "Cadastro de Campanha", logistica, sql::ProviderCampanha, sql::CampanhasVazias);
    // "DateDeTermino" is the field's name as the dataset knows it, and it is repeated in the
    // editors below; correcting the spelling in one place would break the link to the field.
    c.columns = {{QStringLiteral("Campanha"), QStringLiteral("Campanha"), 300, {}},
                 {QStringLiteral("DataDeInicio"), QStringLiteral("Data de Inicio"), 120, QStringLiteral("dd/mm/yyyy")},
                 {QStringLiteral("DateDeTermino"), QStringLiteral("Date de Termino"), 120, QStringLiteral("dd/mm/yyyy")}};
    c.fields = {registers::campo("Campanha", "Campanha"), registers::campo("DataDeInicio", "Inicio", cv::ui::EditKind::Date),
                registers::campo("DateDeTermino", "Termino", cv::ui::EditKind::Date)};
    return c;
}

} // namespace

TForm_CampanhaLogistica::TForm_CampanhaLogistica(remote::ConnectionBroker *logistica, QWidget *parent)
    : RegisterScreen(campanhaAux(shell::brokerDaTela(logistica, QStringLiteral("Logistica"))), parent),
      m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica"))), escolheCliente(consultaBasicaAux())
{
    livresNoServidorAux(dataSet(), {QStringLiteral("Filial"), QStringLiteral("Controle")});
    // This box is on the grid page, not on the edit page: one choice filters the list and also
    // supplies the client of new campaigns.
    Edit_Cliente = caixaDeClienteAux(gridPage(), "Edit_Cliente", QStringLiteral("Cliente"), layoutDaConsultaAux(this),
                                  [this] { escolheClienteDaCampanha(); });
    // "Novo" (and F5, which presses it) asks for the client first
    if (QToolButton *novo = button(QStringLiteral("ToolButton_Novo"))) {
        // Removes the handlers the base connected to the click. If they stayed, one press would
        // start a row through the base as well, without the test for a client.
        disconnect(novo, &QToolButton::clicked, nullptr, nullptr);
        connect(novo, &QToolButton::clicked, this, &TForm_CampanhaLogistica::novaCampanha);
    }
    connect(this, &RegisterScreen::afterNew, this, [this] {
        dataSet()->fieldByName(QStringLiteral("Filial"))->setValue(shell::Config().Filial);
        // Here Cliente is a stored field and receives the Cnpj held in m_cliente, while in the
        // tariff and carrier screens the field of that name holds the legal name read for display.
        dataSet()->fieldByName(QStringLiteral("Cliente"))->setValue(m_cliente);
    });
}

void TForm_CampanhaLogistica::escolheClienteDaCampanha()
{
    m_cliente = escolheCliente();
    ClientDataSet *ds = dataSet();
    ds->close();
    // A cancelled choice forgets the client: the box is cleared and the list goes back to
    // CampanhasVazias, so the list, the box and m_cliente continue to agree.
    if (m_cliente.isEmpty()) {
        Edit_Cliente->clear();
        ds->setCommandText(latAux(sql::CampanhasVazias));
    } else {
        Edit_Cliente->setText(razaoSocialAux(m_logistica, m_cliente));
        ds->setCommandText(latAux(sql::CampanhasDoCliente));
        // The parameters go by position in the query: P0 is the branch, P1 the client.
        ds->setParam(QStringLiteral("P0"), shell::Config().Filial);
        ds->setParam(QStringLiteral("P1"), m_cliente);
    }
    abre();
}

void TForm_CampanhaLogistica::novaCampanha()
{
    // Stops here because afterNew copies m_cliente into the row, and an empty one would make a
    // campaign without a client.
    if (m_cliente.isEmpty()) {
        ui::showMessage(QStringLiteral("Favor escolher um cliente inicialmente!"));
        return;
    }
    novo();
}

// --- employees --------------------------------------------------------------------------------

namespace {

cv::ui::RegisterConfig funcionarioAux(remote::ConnectionBroker *logistica)
{
    cv::ui::RegisterConfig c = registroPequenoDoArmazem("Form_Funcionario", "Cadastro de Funcionario", logistica, sql::ProviderFuncionario, sql::FuncionariosVazios);
    c.columns = {{QStringLiteral("Codigo"), t("Código"), 60, {}},    {QStringLiteral("Nome"), QStringLiteral("Nome"), 260, {}},
                 {QStringLiteral("Cpf"), QStringLiteral("CPF"), 120, {}}, {QStringLiteral("Funcao"), t("Função"), 160, {}},
                 {QStringLiteral("Situacao"), t("Situação"), 160, {}}};
    using cv::ui::EditKind;
    // Read while the config is being built, before the screen exists, because the combo takes its
    // choices from the field list. If the read fails the list is empty and the screen is still
    // made.
    QStringList ufs;
    try {
        for (const auto &r : registers::consulta(logistica, latAux(sql::UfsDoFuncionario)).rows)
            ufs << r.value(0).toString().trimmed();
    } catch (const data::RemoteError &) {
        // no state list: the state is typed from the stored row
    }
    c.fields = {registers::campo("Codigo", "Código"), registers::campo("Login", "Login"), registers::campo("Nome", "Nome"),
                registers::campo("Cpf", "CPF"), registers::campo("Funcao", "Função"),
                registers::campo("DataDeCadastro", "Data de Cadastro", EditKind::Date),
                registers::campo("TipoDeEndereco", "Tipo", EditKind::Combo,
                                 {QStringLiteral("ALAMEDA"), QStringLiteral("AVENIDA"), QStringLiteral("ESTRADA"), t("PRAÇA"), QStringLiteral("RUA"),
                                  QStringLiteral("TRAVESSA")}),
                registers::campo("Endereco", "Endereço"), registers::campo("Numero", "Número"), registers::campo("Bairro", "Bairro"),
                registers::campo("Cidade", "Cidade"), registers::campo("Uf", "UF", EditKind::Combo, ufs), registers::campo("Cep", "CEP"),
                registers::campo("Telefone", "Telefone"), registers::campo("Celular", "Celular"),
                registers::campo("HorarioDeEntrada", "Entrada"), registers::campo("HorarioDeSaida", "Saída"),
                registers::campo("Situacao", "Situação")};
    return c;
}

} // namespace

TForm_Funcionario::TForm_Funcionario(remote::ConnectionBroker *logistica, QWidget *parent)
    : RegisterScreen(funcionarioAux(shell::brokerDaTela(logistica, QStringLiteral("Logistica"))), parent),
      m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    // the code is the server's on insert and stays on edits: the screen neither types nor sends it
    livresNoServidorAux(dataSet(), {QStringLiteral("Codigo"), QStringLiteral("Filial")});
    // The code is displayed but closed to typing, which is also why the first editor is set to
    // Login further down.
    registers::controlesFechados(this, {QStringLiteral("Codigo")});
    // The mask is applied only if the control really is a MaskEdit. It is the same mask
    // opcaoDePesquisa puts on the search box, so a CPF is typed in one format in both places.
    if (auto *cpf = qobject_cast<cv::ui::MaskEdit *>(control(QStringLiteral("Cpf"))))
        cpf->setEditMask(QStringLiteral("000.000.000-00;1; "));
    if (auto *cep = qobject_cast<cv::ui::MaskEdit *>(control(QStringLiteral("Cep"))))
        cep->setEditMask(QStringLiteral("00000-000;1; "));
    if (QWidget *login = control(QStringLiteral("Login")))
        setFirstEdit(login);

    auto *linha = new QHBoxLayout;
    ComboBox_PesquisarPor = new QComboBox(gridPage());
    ComboBox_PesquisarPor->setObjectName(QStringLiteral("ComboBox_PesquisarPor"));
    ComboBox_PesquisarPor->addItems({QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("CPF")});
    // Starts on NOME. This is set before the signal is connected, because opcaoDePesquisa uses
    // Edit_Pesquisa, which is created only on the next line; the unmasked box already suits a
    // name.
    ComboBox_PesquisarPor->setCurrentIndex(1);
    Edit_Pesquisa = new cv::ui::MaskEdit(gridPage());
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    auto *procura = new QPushButton(QStringLiteral("Procurar"), gridPage());
    procura->setObjectName(QStringLiteral("BitBtn_Procurar"));
    linha->addWidget(new QLabel(QStringLiteral("Pesquisar por"), gridPage()));
    linha->addWidget(ComboBox_PesquisarPor);
    linha->addWidget(Edit_Pesquisa, 1);
    linha->addWidget(procura);
    layoutDaConsultaAux(this)->insertLayout(0, linha);
    connect(ComboBox_PesquisarPor, &QComboBox::currentIndexChanged, this, &TForm_Funcionario::opcaoDePesquisa);
    connect(procura, &QPushButton::clicked, this, &TForm_Funcionario::procurar);

    auto *senha = new QHBoxLayout;
    // A plain edit, not bound to the dataset: the password does not travel with the employee's row
    // but by the button's own call, gravaSenha.
    Edit_Senha = new QLineEdit(editPage());
    Edit_Senha->setObjectName(QStringLiteral("Edit_Senha"));
    Edit_Senha->setEchoMode(QLineEdit::Password);
    Edit_Senha->setMaxLength(20);
    // textEdited comes only from the user's typing, so the setText inside does not trigger it
    // again.
    connect(Edit_Senha, &QLineEdit::textEdited, this, [this](const QString &s) { Edit_Senha->setText(s.toUpper()); });
    auto *grava = new QPushButton(QStringLiteral("Gravar Senha"), editPage());
    grava->setObjectName(QStringLiteral("BitBtn_GravarSenha"));
    connect(grava, &QPushButton::clicked, this, &TForm_Funcionario::gravaSenha);
    senha->addWidget(Edit_Senha, 1);
    senha->addWidget(grava);
    layoutDoCadastroAux(this)->addRow(QStringLiteral("Senha"), senha);

    // Branch and initial situation are set by the screen; the code is left to the server.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        dataSet()->fieldByName(QStringLiteral("Filial"))->setValue(shell::Config().Filial);
        dataSet()->fieldByName(QStringLiteral("Situacao"))->setValue(QStringLiteral("FORA DE EXPEDIENTE"));
    });
}

void TForm_Funcionario::opcaoDePesquisa()
{
    // Only CPF has a fixed format; an empty mask frees the box for codes and names.
    Edit_Pesquisa->setEditMask(ComboBox_PesquisarPor->currentText() == QLatin1String("CPF") ? QStringLiteral("000.000.000-00;1; ") : QString());
}

// Searches employees of the configured branch by code, CPF or name. Each option settles the query
// and the value for P1, and the common part at the end runs it. A name search is the default.
void TForm_Funcionario::procurar()
{
    const QString opcao = ComboBox_PesquisarPor->currentText();
    QString valor = Edit_Pesquisa->text();
    const char *texto = sql::FuncionariosPorNome;
    if (opcao == QLatin1String("CODIGO")) {
        try {
            // The code is put into its four-digit form with an increment of 0, and the result is
            // written back so the box shows what was really searched.
            valor = shell::IncrementaComZeros(valor.trimmed(), 0, 4);
        } catch (const std::exception &) {
            return;   // not a number: nothing is searched
        }
        Edit_Pesquisa->setText(valor);
        texto = sql::FuncionariosPorCodigo;
    } else if (opcao == QLatin1String("CPF")) {
        texto = sql::FuncionariosPorCpf;
    } else {
        // The wildcard is added after the escaping, so only the final % acts as one: "ANA" finds
        // names that begin with ANA, and a % typed by the user counts as a plain character. An
        // empty box becomes "%" and matches any name.
        valor = shell::EscapaLike(valor) + u'%';
    }
    ClientDataSet *ds = dataSet();
    ds->close();
    ds->setCommandText(latAux(texto));
    ds->setParam(QStringLiteral("P0"), shell::Config().Filial);
    ds->setParam(QStringLiteral("P1"), valor);
    abre();
    // The message needs an open dataset with no rows; if the opening failed, nothing is said about
    // the employee not existing.
    if (ds->active() && ds->isEmpty())
        ui::showMessage(t("Funcionario não encontrado!"));
}

void TForm_Funcionario::gravaSenha()
{
    ClientDataSet *ds = dataSet();
    // An empty code stands for no open dataset, no row, or a row the server has not numbered yet;
    // the next test refuses all three.
    const QString codigo = !ds->active() || ds->isEmpty() ? QString() : ds->fieldByName(QStringLiteral("Codigo"))->asString().trimmed();
    // Unsaved edits are refused too: the server finds the employee by branch and code, so the row
    // must already be stored there as shown.
    if (codigo.isEmpty() || ds->isEditing() || ds->changeCount() > 0) {
        ui::showMessage(t("Salve o funcionário antes de gravar a senha"));
        return;
    }
    try {
        const bool ok = m_logistica->appServer()
                            .call(QStringLiteral("GravaSenhaDoFuncionario"),
                                  {remote::Arg(shell::Config().Filial), remote::Arg(codigo), remote::Arg(Edit_Senha->text())})
                            .toBool();
        // A false answer is a refusal by the server and asks for login and password; a failed call
        // is reported with the error's own text.
        ui::showMessage(ok ? QStringLiteral("Senha gravada") : t("Informe o login e a senha do funcionário"));
    } catch (const data::RemoteError &erro) {
        ui::showMessage(erro.message());
    }
    // The typed password is removed after the call, whether it was accepted, refused or failed.
    // When the employee must be saved first, the early return keeps it in the box.
    Edit_Senha->clear();
}

} // namespace cv::warehouse
