/*
 * Edits the regions of one client and the cities of each region, and prints the report of all
 * stored regions. Three nested datasets hold the client row, its regions and their cities; edits
 * to regions and cities stay local until Salvar sends them through the outermost one.
 * CarregaCliente and Novo open a client and must then link the city level again, while
 * MostraCidadesDaRegiao keeps the city list in step with the current region. That list is filled
 * by hand, so methods that change cities or discard edits must update it or force its rebuild.
 */
#include "registers/Regioes.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/ConsultaComum.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::registers {

using cv::data::ClientDataSet;
using Col = cv::data::DataSetModel::Column;

namespace {
data::Param textoRegioes(const char *nome, const QString &v) { return data::Param{QString::fromLatin1(nome), v, data::FieldType::String}; }
// Reads from the current row, so the result changes with any navigation in the dataset.
QString valor(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QString::fromLatin1(campo))->asString(); }
} // namespace

// Prints one line per city and writes the client, code and region name only on the first line of a
// group. Rows of one region must arrive together, since a group ends as soon as the key changes.
// With no rows nothing is printed and the result is 0.
int ListagemDeRegioes(print::TextJob &job, const data::DataPacket &linhas, const QDateTime &dataHora)
{
    // Columns are found by name, so the order of the query's select list does not matter here.
    const int iCli = linhas.indexOf(QStringLiteral("Cliente")), iCod = linhas.indexOf(QStringLiteral("CodigoDaRegiao"));
    const int iNome = linhas.indexOf(QStringLiteral("NomeDaRegiao")), iCid = linhas.indexOf(QStringLiteral("Cidade"));
    const int iUf = linhas.indexOf(QStringLiteral("Uf"));
    // Starting past the limit of 63 makes the first row open page 1 through the same test that
    // handles later page breaks.
    int pagina = 0, linha = 64;
    QString grupo;
    // Starts a page and leaves linha at 5, the first body line under the heading. The job already
    // begins on a page, so newPage is called only from the second heading onwards.
    auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, dataHora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
        job.printCentered(1, 65, QStringLiteral("RELATORIO DE GRUPOS"));
        job.printRight(1, 130, QStringLiteral("Pagina: ") + QString::number(pagina), print::RightEdge::EndsAt);
        job.print(2, 1, QString(129, u'-'));
        job.print(3, 1, QStringLiteral("CLIENTE"));
        job.print(3, 23, QStringLiteral("CODIGO"));
        job.print(3, 32, QStringLiteral("NOME DA REGIAO"));
        job.print(3, 68, QStringLiteral("UF"));
        job.print(3, 73, QStringLiteral("CIDADE"));
        job.print(4, 1, QString(129, u'-'));
        linha = 5;
    };
    // Does not advance linha: the group heading shares its line with the first city, whose UF and
    // name go to columns 68 and 73.
    auto titulo = [&](const data::Row &row) {
        job.print(linha, 1, row.value(iCli).toString().trimmed());
        job.print(linha, 23, row.value(iCod).toString().trimmed());
        job.print(linha, 32, row.value(iNome).toString().trimmed());
    };
    for (const auto &row : linhas.rows) {
        // The separator keeps different pairs apart: client 1 with code 23 gives "1|23", and
        // client 12 with code 3 gives "12|3". It also means a key is never empty, so an empty
        // grupo can only mean that no row has been printed yet.
        const QString chave = row.value(iCli).toString().trimmed() + u'|' + row.value(iCod).toString().trimmed();
        const bool novoGrupo = chave != grupo;
        if (novoGrupo && !grupo.isEmpty())
            ++linha;   // a blank line between groups
        if (linha > 63) {
            cabecalho();
            titulo(row);   // a group that runs over repeats its heading
        } else if (novoGrupo) {
            titulo(row);
        }
        grupo = chave;
        job.print(linha, 68, row.value(iUf).toString().trimmed());
        job.print(linha, 73, row.value(iCid).toString().trimmed());
        ++linha;
    }
    return pagina;
}

// Both server reads happen before the print dialog, so an empty register or a failed connection is
// reported without asking the user for any settings. The result is false as well when the job's
// setup does not succeed.
bool ImprimeRelatorioDeRegioes(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca)
{
    data::DataPacket linhas;
    QDateTime agora;
    try {
        // The inner joins leave out regions that have no cities, and cities whose code is not in
        // Cidade. There is no client filter, so the report covers every client.
        linhas = consulta(operacional,
                          QStringLiteral("Select N.Cliente, N.CodigoDaRegiao, N.NomeDaRegiao, NC.CodigoDaCidade, C.Cidade, C.Uf "
                                         "From RegioesNome N, RegioesNomeCidade NC, Cidade C where N.CLiente=NC.Cliente and "
                                         "N.CodigoDaRegiao=NC.CodigoDaRegiao and NC.CodigoDaCidade=C.CodigoDaCidade Order By N.NomeDaRegiao, C.Cidade"));
        if (linhas.rows.isEmpty()) {
            ui::showMessage(t("Não há cadastro de regiões para ser impresso"));
            return false;
        }
        // Read once and passed on, so all pages carry the same server time rather than the
        // workstation's clock.
        agora = licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    print::TextSettings s;
    s.printer = print::PrinterModel::Epson;
    s.lines = 66;
    s.columns = 130;
    s.lpi = print::LinesPerInch::Seis;
    s.pitch = print::Pitch::S17cpp;
    s.useSpooler = true;
    s.title = t("Reltório de Regioes");
    s.preview.enabled = true;
    print::TextJob job(s);
    if (!job.setup())
        return false;
    job.open();
    ListagemDeRegioes(job, linhas, agora);
    return job.close();
}

// Creates the datasets first, because the grids and handlers built afterwards refer to them, and
// contacts the server only at the end, when every control that the loading methods fill exists.
TForm_Regioes::TForm_Regioes(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_operacional(conexao(operacional, Servidor::Operacional)), m_licenca(conexao(licenca, Servidor::Licenca))
{
    setObjectName(QStringLiteral("Form_Regioes"));
    setWindowTitle(t("Cadastro de Regiões"));
    // Closing destroys the form, so it has to be created with new and must not be used after it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    // Can be replaced after construction. Novo treats an empty result as a cancelled choice.
    escolheCliente = [] {
        return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")).left(20);
    };

    ClientDataSet_Regioes = new ClientDataSet(this);
    ClientDataSet_Regioes->setObjectName(QStringLiteral("ClientDataSet_Regioes"));
    ClientDataSet_Regioes->setRemoteServer(m_operacional);
    ClientDataSet_Regioes->setProviderName(QStringLiteral("DataSetProvider_Regioes"));
    // Selects a single client's record. The parameter is set again on each load, and the region
    // and city levels come along as nested fields of that row.
    ClientDataSet_Regioes->setCommandText(QStringLiteral("Select * From REGIOES Where Cliente = :P0"));
    ClientDataSet_Regioes->setParam(QStringLiteral("P0"), QString());
    ClientDataSet_RegioesNome = new ClientDataSet(this);
    ClientDataSet_RegioesNome->setObjectName(QStringLiteral("ClientDataSet_RegioesNome"));
    ClientDataSet_RegioesNome->setDataSetField(ClientDataSet_Regioes, QStringLiteral("REGIOESNOME"));
    ClientDataSet_RegioesNomeCidade = new ClientDataSet(this);
    ClientDataSet_RegioesNomeCidade->setObjectName(QStringLiteral("ClientDataSet_RegioesNomeCidade"));
    ClientDataSet_RegioesNomeCidade->setDataSetField(ClientDataSet_RegioesNome, QStringLiteral("REGIOESNOMECIDADE"));
    ClientDataSet_Clientes = new ClientDataSet(this);
    ClientDataSet_Clientes->setRemoteServer(m_operacional);
    ClientDataSet_Clientes->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // The left join keeps clients with no match in Cliente, such as the generic entry, and names
    // them GENERICO. preencheClientes reads these columns by position, so their order matters.
    ClientDataSet_Clientes->setCommandText(QStringLiteral("select reg.Cliente, COALESCE(Cli.RazaoSocial,'GENERICO') Nome from Regioes reg "
                                                          "left join Cliente cli on (cli.cnpj=reg.cliente) "));
    // Has no command text until ProcuraCidades sets it, so the grid of available cities starts out
    // empty.
    ClientDataSet_Cidades = new ClientDataSet(this);
    ClientDataSet_Cidades->setObjectName(QStringLiteral("ClientDataSet_Cidades"));
    ClientDataSet_Cidades->setRemoteServer(m_operacional);
    ClientDataSet_Cidades->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar"));
    raiz->addWidget(barra);
    connect(barra->addAction(QStringLiteral("Fechar")), &QAction::triggered, this, &QWidget::close);
    connect(barra->addAction(QStringLiteral("F10")), &QAction::triggered, this, [this] { ClientDataSet_Regioes->prior(); });
    connect(barra->addAction(QStringLiteral("F11")), &QAction::triggered, this, [this] { ClientDataSet_Regioes->next(); });
    connect(barra->addAction(QStringLiteral("Novo")), &QAction::triggered, this, &TForm_Regioes::Novo);
    connect(barra->addAction(QStringLiteral("Deletar")), &QAction::triggered, this, &TForm_Regioes::Deletar);
    connect(barra->addAction(QStringLiteral("Salvar")), &QAction::triggered, this, [this] { Salvar(); });
    connect(barra->addAction(QStringLiteral("Cancelar")), &QAction::triggered, this, &TForm_Regioes::Cancelar);
    connect(barra->addAction(QStringLiteral("Impressao")), &QAction::triggered, this, [this] { Imprimir(); });

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl, 1);

    auto *pesquisa = new QWidget;
    auto *lp = new QVBoxLayout(pesquisa);
    ComboBox_Cliente = new QComboBox;
    ComboBox_Cliente->setObjectName(QStringLiteral("ComboBox_Cliente"));
    lp->addWidget(new QLabel(QStringLiteral("Cliente")));
    lp->addWidget(ComboBox_Cliente);
    DBGrid_Regioes = shell::CriaGradeConsulta(pesquisa, ClientDataSet_RegioesNome,
                                              {Col{QStringLiteral("Cliente"), QStringLiteral("Cliente"), 160, {}},
                                               Col{QStringLiteral("NomeDaRegiao"), t("Nome da Região"), 300, {}}},
                                              QStringLiteral("DBGrid_Regioes"));
    lp->addWidget(DBGrid_Regioes, 1);
    PageControl->addTab(pesquisa, QStringLiteral("Pesquisa"));
    // activated fires only when the user picks an entry. Filling the list or calling
    // setCurrentIndex, as Salvar does, therefore does not reload the client and discard the open
    // record.
    connect(ComboBox_Cliente, &QComboBox::activated, this, [this] { CarregaCliente(ComboBox_Cliente->currentData().toString()); });

    auto *clientes = new QWidget;
    auto *lc = new QVBoxLayout(clientes);
    Label_RazaoSocial = new QLabel;
    Label_RazaoSocial->setObjectName(QStringLiteral("Label_RazaoSocial"));
    lc->addWidget(Label_RazaoSocial);
    // Built over the same dataset as the search grid, so both show the regions of the client that
    // is loaded.
    lc->addWidget(shell::CriaGradeConsulta(clientes, ClientDataSet_RegioesNome,
                                           {Col{QStringLiteral("NomeDaRegiao"), t("Região"), 300, {}}}, QStringLiteral("DBGrid_RegioesDoCliente")),
                  1);
    PageControl->addTab(clientes, QStringLiteral("Clientes"));

    auto *regioes = new QWidget;
    auto *lr = new QVBoxLayout(regioes);
    auto *nav = new QHBoxLayout;
    // Captures by reference, which is fine because it is called only while the constructor runs;
    // connect keeps its own copy of the action.
    auto botao = [&](const char *nome, const char *texto, auto &&acao) {
        auto *b = new QPushButton(QString::fromUtf8(texto));
        b->setObjectName(QString::fromLatin1(nome));
        nav->addWidget(b);
        connect(b, &QPushButton::clicked, this, acao);
    };
    // Moving to another region must be followed by MostraCidadesDaRegiao, as neither the name
    // field nor the city list is bound to the dataset.
    botao("Button_RegiaoAnterior", "<", [this] { ClientDataSet_RegioesNome->prior(); MostraCidadesDaRegiao(); });
    botao("Button_RegiaoProxima", ">", [this] { ClientDataSet_RegioesNome->next(); MostraCidadesDaRegiao(); });
    botao("Button_RegiaoNova", "+", [this] { NovaRegiao(); });
    // The removal is local until Salvar sends it, and Cancelar can still undo it.
    botao("Button_RegiaoExclui", "-", [this] {
        if (ClientDataSet_RegioesNome->active() && !ClientDataSet_RegioesNome->isEmpty())
            ClientDataSet_RegioesNome->remove();
        MostraCidadesDaRegiao();
    });
    botao("Button_RegiaoGrava", "OK", [this] { GravaNomeDaRegiao(); });
    botao("Button_RegiaoCancela", "X", [this] { ClientDataSet_RegioesNome->cancel(); });
    Edit_NomeDaRegiao = new QLineEdit;
    Edit_NomeDaRegiao->setObjectName(QStringLiteral("Edit_NomeDaRegiao"));
    nav->addWidget(Edit_NomeDaRegiao, 1);
    lr->addLayout(nav);
    auto *busca = new QHBoxLayout;
    Edit_Cidade = new QLineEdit;
    Edit_Cidade->setObjectName(QStringLiteral("Edit_Cidade"));
    ComboBox_Uf = new QComboBox;
    ComboBox_Uf->setObjectName(QStringLiteral("ComboBox_Uf"));
    auto *procurar = new QPushButton(QStringLiteral("Procurar"));
    procurar->setObjectName(QStringLiteral("Button_Procurar"));
    busca->addWidget(Edit_Cidade, 1);
    busca->addWidget(ComboBox_Uf);
    busca->addWidget(procurar);
    lr->addLayout(busca);
    connect(procurar, &QPushButton::clicked, this, &TForm_Regioes::ProcuraCidades);
    auto *listas = new QHBoxLayout;
    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(t("Cidades da Regiões")));
    ListBox_CidadesDaRegiao = new QListWidget;
    ListBox_CidadesDaRegiao->setObjectName(QStringLiteral("ListBox_CidadesDaRegiao"));
    esquerda->addWidget(ListBox_CidadesDaRegiao, 1);
    auto *meio = new QVBoxLayout;
    auto *adiciona = new QPushButton(QStringLiteral("<"));
    adiciona->setObjectName(QStringLiteral("Button_AdicionaCidade"));
    auto *remove = new QPushButton(QStringLiteral(">"));
    remove->setObjectName(QStringLiteral("Button_RemoveCidade"));
    meio->addWidget(adiciona);
    meio->addWidget(remove);
    meio->addStretch();
    connect(adiciona, &QPushButton::clicked, this, [this] { AdicionaCidade(); });
    connect(remove, &QPushButton::clicked, this, &TForm_Regioes::RemoveCidade);
    auto *direita = new QVBoxLayout;
    direita->addWidget(new QLabel(QStringLiteral("Cidades Disponivel")));
    DBGrid_Cidades = shell::CriaGradeConsulta(regioes, ClientDataSet_Cidades,
                                              {Col{QStringLiteral("Cidade"), QStringLiteral("Cidade"), 220, {}},
                                               Col{QStringLiteral("Uf"), QStringLiteral("Uf"), 40, {}}},
                                              QStringLiteral("DBGrid_Cidades"));
    direita->addWidget(DBGrid_Cidades, 1);
    listas->addLayout(esquerda, 1);
    listas->addLayout(meio);
    listas->addLayout(direita, 1);
    lr->addLayout(listas, 1);
    PageControl->addTab(regioes, t("Regiões"));
    // Index 2 is the regions tab, following the order of the addTab calls. Inserting a tab before
    // it would require changing this number, and likewise the index 1 used by Novo.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 2)
            MostraCidadesDaRegiao();
    });
    connect(DBGrid_Regioes, &QTableView::clicked, this, [this] { MostraCidadesDaRegiao(); });

    try {
        // the regions of every client fall back on the generic one, which must exist
        m_operacional->appServer().call(QStringLiteral("AbrirRegioes"));
        preencheClientes();
        for (const auto &r : consulta(m_operacional, QStringLiteral("Select Uf from Estado where Uf<>'' order by Uf")).rows)
            ComboBox_Uf->addItem(r.value(0).toString().trimmed());
        // With an empty client list currentData is invalid and converts to an empty string, so the
        // load simply looks for a client with an empty code.
        CarregaCliente(ComboBox_Cliente->currentData().toString());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Reads the list from the server again and rebuilds the combo box. Each entry shows code and name
// but carries the trimmed code as data, so callers must search with findData and a trimmed code.
// The previous selection is lost, and callers that need it restore it themselves.
void TForm_Regioes::preencheClientes()
{
    ComboBox_Cliente->clear();
    ClientDataSet_Clientes->close();
    ClientDataSet_Clientes->open();
    for (int r = 0; r < ClientDataSet_Clientes->recordCount(); ++r) {
        const QString cliente = ClientDataSet_Clientes->valueAt(r, ClientDataSet_Clientes->field(0)).toString().trimmed();
        ComboBox_Cliente->addItem(cliente + QStringLiteral(" - ") + ClientDataSet_Clientes->valueAt(r, ClientDataSet_Clientes->field(1)).toString().trimmed(),
                                  cliente);
    }
}

// Has to follow each opening of ClientDataSet_Regioes, as CarregaCliente and Novo do.
void TForm_Regioes::ligaCidades()
{
    // the regions know their cities' field only once the client rows are read
    ClientDataSet_RegioesNomeCidade->setDataSetField(ClientDataSet_RegioesNome, QStringLiteral("REGIOESNOMECIDADE"));
}

// Replaces the open record with the given client's, dropping whatever was not saved. A client
// missing from the combo box is still loaded, and the label then shows the bare code.
void TForm_Regioes::CarregaCliente(const QString &cliente)
{
    ClientDataSet_Regioes->close();
    ClientDataSet_Regioes->setParam(QStringLiteral("P0"), cliente);
    ClientDataSet_Regioes->open();
    ligaCidades();
    // A marker that differs from the empty string and from a normal region code. It gets
    // MostraCidadesDaRegiao past its comparison, so the list is rebuilt even if the new client's
    // region has the same code as the one last shown, or if there is no region at all.
    m_regiaoMostrada = QStringLiteral("\x01");
    const int i = ComboBox_Cliente->findData(cliente);
    Label_RazaoSocial->setText(i >= 0 ? ComboBox_Cliente->itemText(i) : cliente);
    MostraCidadesDaRegiao();
}

// Opens the chosen client for editing, and adds a record only if the client has none, so choosing
// an existing client does not create a duplicate. The added row stays local until Salvar.
void TForm_Regioes::Novo()
{
    // The function may be unset; that case and a cancelled look-up both leave the form as it was.
    const QString cnpj = escolheCliente ? escolheCliente().trimmed() : QString();
    if (cnpj.isEmpty())
        return;
    try {
        ClientDataSet_Regioes->close();
        ClientDataSet_Regioes->setParam(QStringLiteral("P0"), cnpj);
        ClientDataSet_Regioes->open();
        ligaCidades();
        if (ClientDataSet_Regioes->isEmpty()) {
            ClientDataSet_Regioes->append();
            ClientDataSet_Regioes->fieldByName(QStringLiteral("Cliente"))->setValue(cnpj);
        }
        const data::DataPacket nome = consulta(m_operacional, QStringLiteral("Select RazaoSocial From CLIENTE Where CNPJ = :P0"), {textoRegioes("P0", cnpj)});
        // The combo box may not list this client yet, so the name is read from CLIENTE; if it is
        // not found, only the code and the dash appear.
        Label_RazaoSocial->setText(cnpj + QStringLiteral(" - ") + (nome.rows.isEmpty() ? QString() : nome.rows.first().value(0).toString().trimmed()));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    PageControl->setCurrentIndex(1);
}

// Returns true when there was nothing to send or when the server accepted everything. On failure
// the client list is left as it was.
bool TForm_Regioes::Salvar()
{
    try {
        // Open edits are settled from the innermost level outwards, so that the client row already
        // includes its regions' and cities' changes when the changes are counted and sent.
        ClientDataSet_RegioesNomeCidade->checkBrowseMode();
        ClientDataSet_RegioesNome->checkBrowseMode();
        ClientDataSet_Regioes->checkBrowseMode();
        // applyUpdates is called with no tolerated errors, and a result of 0 means that none
        // occurred.
        const bool ok = ClientDataSet_Regioes->changeCount() == 0 || ClientDataSet_Regioes->applyUpdates(0) == 0;
        if (ok) {
            // Taken before the list is rebuilt, so that the saved client can be selected again.
            // This is what brings a client just added by Novo into the combo box.
            const QString cliente = ClientDataSet_Regioes->isEmpty() ? QString() : valor(ClientDataSet_Regioes, "Cliente").trimmed();
            preencheClientes();
            const int i = ComboBox_Cliente->findData(cliente);
            if (i >= 0)
                ComboBox_Cliente->setCurrentIndex(i);
        }
        return ok;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
}

// Deletes the whole client record and sends it at once, whereas removing a region or a city waits
// for Salvar.
void TForm_Regioes::Deletar()
{
    if (!ClientDataSet_Regioes->active() || ClientDataSet_Regioes->isEmpty())
        return;
    try {
        ClientDataSet_Regioes->remove();
        ClientDataSet_Regioes->applyUpdates(0);
        preencheClientes();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void TForm_Regioes::Cancelar()
{
    // Cancels open edits from the innermost level outwards; cancelUpdates then drops the changes
    // that were already posted locally but not sent.
    for (ClientDataSet *ds : {ClientDataSet_RegioesNomeCidade, ClientDataSet_RegioesNome, ClientDataSet_Regioes})
        if (ds->active())
            ds->cancel();
    if (ClientDataSet_Regioes->active())
        ClientDataSet_Regioes->cancelUpdates();
    // The region code may be unchanged while its cities were restored, so the list has to be
    // rebuilt regardless.
    m_regiaoMostrada = QStringLiteral("\x01");
    MostraCidadesDaRegiao();
}

// Needs an open client row, whose code the region copies. The name is whatever is in the name
// field at that moment, so the user types it before pressing "+".
void TForm_Regioes::NovaRegiao()
{
    if (!ClientDataSet_Regioes->active() || ClientDataSet_Regioes->isEmpty())
        return;
    try {
        // once the workstation's "hhmmss", which repeated within a second
        const QString codigo = m_operacional->appServer().call(QStringLiteral("ProximoCodigoFiliais"), {QStringLiteral("CodigoDaRegiao")}).toString();
        ClientDataSet_RegioesNome->append();
        ClientDataSet_RegioesNome->fieldByName(QStringLiteral("Cliente"))->setRequired(false);   // the client row's, when stored
        ClientDataSet_RegioesNome->fieldByName(QStringLiteral("Cliente"))->setValue(valor(ClientDataSet_Regioes, "Cliente"));
        ClientDataSet_RegioesNome->fieldByName(QStringLiteral("CodigoDaRegiao"))->setValue(codigo);
        ClientDataSet_RegioesNome->fieldByName(QStringLiteral("NomeDaRegiao"))->setValue(Edit_NomeDaRegiao->text().trimmed().toUpper());
        ClientDataSet_RegioesNome->post();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    MostraCidadesDaRegiao();
}

void TForm_Regioes::GravaNomeDaRegiao()
{
    ClientDataSet *regioes = ClientDataSet_RegioesNome;
    // An empty set is accepted while a row is being edited, which lets the first region of a
    // client be completed.
    if (!regioes->active() || (regioes->isEmpty() && !regioes->isEditing()))
        return;
    try {
        // A row already being edited or inserted must keep its state, so edit is called only when
        // needed.
        if (!regioes->isEditing())
            regioes->edit();
        regioes->fieldByName(QStringLiteral("NomeDaRegiao"))->setValue(Edit_NomeDaRegiao->text().trimmed().toUpper());
        regioes->post();
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
    }
}

// Refreshes the name field on every call, but rebuilds the city list only when the region code
// differs from m_regiaoMostrada. Calling it repeatedly is therefore cheap, and the query runs only
// after a real change.
void TForm_Regioes::MostraCidadesDaRegiao()
{
    ClientDataSet *regioes = ClientDataSet_RegioesNome;
    const QString codigo = regioes->active() && !regioes->isEmpty() ? valor(regioes, "CodigoDaRegiao") : QString();
    // Skipped during an edit, so that a name being typed is not replaced by the stored one.
    if (regioes->active() && !regioes->isEmpty() && !regioes->isEditing())
        Edit_NomeDaRegiao->setText(valor(regioes, "NomeDaRegiao").trimmed());
    if (codigo == m_regiaoMostrada)
        return;
    // Recorded and cleared before the next test, so that a client without regions shows an empty
    // list instead of the previous region's cities.
    m_regiaoMostrada = codigo;
    ListBox_CidadesDaRegiao->clear();
    ClientDataSet *cidades = ClientDataSet_RegioesNomeCidade;
    if (codigo.isEmpty() || !cidades->active())
        return;
    // names of the stored cities in one read; cities added since carry their own
    QHash<QString, QString> nomes;
    try {
        const data::DataPacket p = consulta(m_operacional,
                                            QStringLiteral("Select cid.Cidade, cid.Uf, cid.CodigoDaCidade From RegioesNomeCidade rnc left join CIDADE cid "
                                                           "on (cid.codigodacidade=rnc.codigodacidade) Where rnc.CodigoDaRegiao = :Regiao and Cliente = :Cliente "),
                                            {textoRegioes("Regiao", codigo), textoRegioes("Cliente", valor(ClientDataSet_Regioes, "Cliente"))});
        // Maps the city code to its text: a row with Santos, SP and code 12 makes "12" lead to
        // "Santos - SP". A stored city absent from CIDADE yields an empty key, so its own code
        // finds nothing here.
        for (const auto &r : p.rows)
            nomes.insert(r.value(2).toString().trimmed(), r.value(0).toString().trimmed() + QStringLiteral(" - ") + r.value(1).toString().trimmed());
    } catch (const data::RemoteError &) {
        // the codes alone are still shown
    }
    // The entries come from the dataset, not from the query, so unsaved additions and removals are
    // respected. If code 12 has no name in the map, the entry reads "12".
    for (int r = 0; r < cidades->recordCount(); ++r) {
        const QString cod = cidades->valueAt(r, cidades->fieldByName(QStringLiteral("CodigoDaCidade"))).toString().trimmed();
        auto *item = new QListWidgetItem(nomes.value(cod, cod), ListBox_CidadesDaRegiao);
        // The code is kept with the entry because RemoveCidade needs it to find the row; the
        // visible text may be a name or a code.
        item->setData(Qt::UserRole, cod);
    }
}

// Searches for the text anywhere in the city name within the selected UF.
void TForm_Regioes::ProcuraCidades()
{
    try {
        ClientDataSet_Cidades->close();
        ClientDataSet_Cidades->setCommandText(QStringLiteral("Select CodigoDaCidade, Cidade, Uf From CIDADE Where Cidade like :P0 ESCAPE '\\' and Uf=:P1"));
        // Wildcards typed by the user are escaped to match literally, and the backslash must agree
        // with the ESCAPE clause above. Typing "sao" gives "%sao%"; an empty field gives "%%",
        // which leaves the UF as the only filter.
        ClientDataSet_Cidades->setParam(QStringLiteral("P0"), u'%' + shell::EscapaLike(Edit_Cidade->text().trimmed()) + u'%');
        ClientDataSet_Cidades->setParam(QStringLiteral("P1"), ComboBox_Uf->currentText().trimmed());
        ClientDataSet_Cidades->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Keeps a city from being listed twice for one client. The loop checks the current region's local
// rows, including those not yet saved, and the query then checks the stored regions of the client.
// Returns true only if the city was added.
bool TForm_Regioes::AdicionaCidade()
{
    ClientDataSet *achadas = ClientDataSet_Cidades;
    ClientDataSet *regioes = ClientDataSet_RegioesNome;
    ClientDataSet *cidades = ClientDataSet_RegioesNomeCidade;
    if (!achadas->active() || achadas->isEmpty() || !regioes->active() || regioes->isEmpty())
        return false;
    const QString codigo = valor(achadas, "CodigoDaCidade").trimmed();
    const QString cliente = valor(ClientDataSet_Regioes, "Cliente");
    for (int r = 0; r < cidades->recordCount(); ++r)
        if (cidades->valueAt(r, cidades->fieldByName(QStringLiteral("CodigoDaCidade"))).toString().trimmed() == codigo) {
            ui::showMessage(t("Cidade já está nessa região"));
            return false;
        }
    try {
        if (!consulta(m_operacional, QStringLiteral("Select CodigoDaCidade From REGIOESNOMECIDADE Where Cliente = :P0 and CodigoDaCidade = :P1"),
                      {textoRegioes("P0", cliente), textoRegioes("P1", codigo)})
                 .rows.isEmpty()) {
            ui::showMessage(t("Cidade já está em outra região"));
            return false;
        }
        cidades->append();
        // The row carries the full key of client, region and city, copied from the levels above.
        cidades->fieldByName(QStringLiteral("Cliente"))->setValue(cliente);
        cidades->fieldByName(QStringLiteral("CodigoDaRegiao"))->setValue(valor(regioes, "CodigoDaRegiao"));
        cidades->fieldByName(QStringLiteral("CodigoDaCidade"))->setValue(codigo);
        cidades->post();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    // The entry is added by hand because the region has not changed, so MostraCidadesDaRegiao
    // would return without rebuilding the list.
    auto *item = new QListWidgetItem(valor(achadas, "Cidade").trimmed() + QStringLiteral(" - ") + valor(achadas, "Uf").trimmed(),
                                     ListBox_CidadesDaRegiao);
    item->setData(Qt::UserRole, codigo);
    return true;
}

// Removes the row locally, to be sent by Salvar, and looks it up by the stored code because the
// list selection does not move the dataset.
void TForm_Regioes::RemoveCidade()
{
    QListWidgetItem *item = ListBox_CidadesDaRegiao->currentItem();
    if (!item)
        return;
    ClientDataSet *cidades = ClientDataSet_RegioesNomeCidade;
    if (cidades->locate(QStringLiteral("CodigoDaCidade"), item->data(Qt::UserRole).toString()))
        cidades->remove();
    // Deleting a QListWidgetItem also takes it out of its list. It comes last because the code is
    // read from it above.
    delete item;
}

// Prints what is stored on the server for all clients, so edits not yet saved do not appear.
bool TForm_Regioes::Imprimir() { return ImprimeRelatorioDeRegioes(m_operacional, m_licenca); }

} // namespace cv::registers
