/*
 * Maintains freight tables as one nested packet: a table row owns validities, divisions and notes,
 * a validity owns routes and relationships, a route owns brackets and discounts. The search page
 * yields a key, AbreTabelaDeFrete loads the packet under it, and edits on the other pages stay in
 * memory until Confirmar posts the levels from the deepest up and applies them together. Removal
 * also goes from details to owner. Signals of the upper datasets lead to atualizaEstado, which
 * keeps labels and buttons in step. A read-only variant shares the pages but locks the fields.
 */
#include "freight/telas/TabelaCadastro.h"

#include "freight/Instalacao.h"
#include "freight/telas/DialogosTabela.h"
#include "freight/telas/ImpressaoTabela.h"
#include "freight/telas/PesquisaDeTabelas.h"
#include "freight/telas/RegrasTabela.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/ClienteBasico.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::freight {

using data::ClientDataSet;
using data::DataSetState;
using data::Param;

namespace {

// These two texts are both the choices of the type combo and the values compared with
// TipoDeTabela. The SQL in the constructor spells 'TABELA GERAL' out again, so a change here has
// to be made there too.
const QString kCliente = QStringLiteral("TABELA DE CLIENTE");
const QString kGeral = QStringLiteral("TABELA GERAL");
// Three parts split by semicolons, as in a Delphi edit mask: the pattern, a 1 that keeps the
// punctuation in the value, and the blank character. Fourteen digits and four marks make 18
// characters, the maximum length given to DBEdit_Cliente.
const QString kMascaraCnpj = QStringLiteral("99.999.999/9999-99;1;_");

// The dataset is returned closed and belongs to `dono`, which deletes it. With no `sql` the
// command text is left unset, as for the table packet, whose provider is named instead, and the
// client search, whose text is passed at search time.
ClientDataSet *novoDataSet(QObject *dono, const char *nome, remote::ConnectionBroker *c, const QString &sql = {},
                           const QString &provider = QStringLiteral("DataSetProvider_Geral"))
{
    auto *ds = new ClientDataSet(dono);
    ds->setObjectName(QString::fromLatin1(nome));
    ds->setRemoteServer(c);
    ds->setProviderName(provider);
    if (!sql.isEmpty())
        ds->setCommandText(sql);
    return ds;
}

// A nested dataset gets no server and no provider: its rows come out of a field of the master's
// current record. The master therefore has to exist when this is called and be open before the
// detail opens.
ClientDataSet *aninhado(QObject *dono, const char *nome, ClientDataSet *mestre, const char *campo)
{
    auto *ds = new ClientDataSet(dono);
    ds->setObjectName(QString::fromLatin1(nome));
    ds->setDataSetField(mestre, QString::fromLatin1(campo));
    return ds;
}

// Tolerates a closed or empty dataset and an unknown field, giving an empty string for each.
// atualizaEstado relies on this, since it runs at moments when parts of the packet are closed.
QString campo(ClientDataSet *ds, const char *nome)
{
    if (!ds->active() || ds->isEmpty())
        return {};
    data::Field *f = ds->findField(QString::fromLatin1(nome));
    return f ? f->asString().trimmed() : QString();
}

// Unlike campo this makes no test: the dataset must be open and hold the field.
void poe(ClientDataSet *ds, const char *nome, const QVariant &v) { ds->fieldByName(QString::fromLatin1(nome))->setValue(v); }

// The code after the greatest one the rows of `ds` hold in `nome`.
QString proximoCodigoDe(ClientDataSet *ds, const char *nome, int largura)
{
    // Rows are addressed by index instead of by stepping through the dataset, so the current
    // record, on which the nested levels depend, isn't moved by this loop.
    QStringList codigos;
    for (int i = 0; i < ds->recordCount(); ++i)
        codigos << ds->valueAt(i, ds->fieldByName(QString::fromLatin1(nome))).toString();
    return ProximoCodigo(MaiorCodigo(codigos), largura);
}

// An editable grid over a nested dataset.
QTableView *grade(QWidget *pai, ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas, const char *nome, bool leitura)
{
    // The read-only form takes the shared consultation grid; what follows builds the editable one.
    if (leitura)
        return shell::CriaGradeConsulta(pai, ds, colunas, QString::fromLatin1(nome));
    auto *g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    auto *m = new data::DataSetModel(g);
    m->setColumns(colunas);
    m->setDataSet(ds);
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->horizontalHeader()->setStretchLastSection(true);
    // Selecting a row in the grid makes it the dataset's current record, which in turn brings its
    // details into view. The comparison with currentRow stops the echo when the selection merely
    // follows a move made by the dataset.
    QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, g,
                     [m](const QModelIndex &i) { if (i.isValid() && m->currentRow() != i.row()) m->setCurrentRow(i.row()); });
    return g;
}

// The object name comes from the field name, so two edits on one field would share it.
// DBEdit_Cliente and DBEdit_NomeDaTabela are both bound to Tabela and get their own names after
// this call.
ui::DBEdit *edit(QWidget *pai, ClientDataSet *ds, const char *campoDaTabela, bool leitura)
{
    auto *e = new ui::DBEdit(pai);
    e->setObjectName(QStringLiteral("DBEdit_") + QString::fromLatin1(campoDaTabela));
    e->setDataField(ds, QString::fromLatin1(campoDaTabela));
    e->setUpperCase(true);
    e->setReadOnly(leitura);
    return e;
}

// In read-only use the combo is disabled as a whole, where edit() sets the read-only property
// instead.
ui::DBComboBox *lista(QWidget *pai, ClientDataSet *ds, const char *campoDaTabela, const QStringList &itens, bool leitura)
{
    auto *c = new ui::DBComboBox(pai);
    c->setObjectName(QStringLiteral("DBComboBox_") + QString::fromLatin1(campoDaTabela));
    c->addItems(itens);
    c->setDataField(ds, QString::fromLatin1(campoDaTabela));
    c->setEnabled(!leitura);
    return c;
}

// `pai` is the context object of the connection, so the action can't run after that widget is
// destroyed. This matters because the actions capture the form or a dataset by pointer.
QToolButton *botao(QWidget *pai, const char *nome, const QString &texto, const QString &dica, std::function<void()> acao)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    QObject::connect(b, &QToolButton::clicked, pai, [acao = std::move(acao)] { acao(); });
    return b;
}

// A grid column whose cell is chosen from a fixed list.
class ListaNaGrade : public QStyledItemDelegate {
public:
    // `dono` becomes the QObject parent and frees the delegate; a Qt view doesn't take ownership
    // of a delegate given to one of its columns.
    ListaNaGrade(QObject *dono, QStringList itens) : QStyledItemDelegate(dono), m_itens(std::move(itens)) {}
    // Just the editor is built here. Loading the cell's text into it and writing the choice back
    // are left to QStyledItemDelegate, which goes through the combo's user property, its current
    // text.
    QWidget *createEditor(QWidget *pai, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *c = new QComboBox(pai);
        c->addItems(m_itens);
        return c;
    }

private:
    QStringList m_itens;
};

// Rows of the details go first, so no bracket, discount or relationship item outlives its owner.
void esvazia(ClientDataSet *ds)
{
    // Each pass removes the first row, so the loop ends when none is left. A closed dataset ends
    // it at once. Rows are removed one by one because the packet has to name each deletion for the
    // server.
    while (ds->active() && !ds->isEmpty()) {
        ds->first();
        ds->remove();
    }
}

} // namespace

// The order of construction matters: datasets first, since the controls bind to them, then the tab
// widget that receives the pages, and ligaEventos last, because it connects controls and datasets
// that must already exist. No query is run here; that waits for the first showEvent. A null broker
// is replaced by the application's shared one.
TForm_TabelaCadastro::TForm_TabelaCadastro(remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca, bool somenteLeitura,
                                           QWidget *parent)
    : QWidget(parent),
      m_comercial(comercial ? comercial : shell::dmConexao().ConnectionBroker_Comercial),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_somenteLeitura(somenteLeitura)
{
    setObjectName(somenteLeitura ? QStringLiteral("Form_ConsultaTabelaFrete") : QStringLiteral("Form_TabelaCadastro"));
    setWindowTitle(somenteLeitura ? QStringLiteral("Consulta de Tabelas de Frete") : QStringLiteral("Cadastro de Tabelas de Frete"));
    setAttribute(Qt::WA_DeleteOnClose);

    ClientDataSet_TabelaDeFrete = novoDataSet(this, "ClientDataSet_TabelaDeFrete", m_comercial, {},
                                              QStringLiteral("DataSetProvider_TabelaDeFrete"));
    // This key is meant to match no table, so the first open brings the structure of the packet
    // without rows. Novo uses the same key for the same purpose.
    ClientDataSet_TabelaDeFrete->setParam(QStringLiteral("Tabela"), QStringLiteral("99"));
    // The tree is built from the top down, because aninhado needs the master's pointer: table,
    // then validity, divisions and notes, then routes and relationships, then brackets, discounts
    // and relationship items.
    ClientDataSet_TabelaDeFreteVigencia = aninhado(this, "ClientDataSet_TabelaDeFreteVigencia", ClientDataSet_TabelaDeFrete,
                                                   "SQLDataSet_TabelaFreteVigencia");
    ClientDataSet_Divisao = aninhado(this, "ClientDataSet_Divisao", ClientDataSet_TabelaDeFrete, "SQLDataSet_Divisao");
    ClientDataSet_TabelaObs = aninhado(this, "ClientDataSet_TabelaObs", ClientDataSet_TabelaDeFrete, "SQLDataSet_Obs");
    ClientDataSet_TabelaDeFreteRota = aninhado(this, "ClientDataSet_TabelaDeFreteRota", ClientDataSet_TabelaDeFreteVigencia,
                                               "SQLDataSet_TabelaFreteRota");
    ClientDataSet_RelRota = aninhado(this, "ClientDataSet_RelRota", ClientDataSet_TabelaDeFreteVigencia, "SQLDataSet_TabelaFreteRelRota");
    ClientDataSet_TabelaDeFreteTarifa = aninhado(this, "ClientDataSet_TabelaDeFreteTarifa", ClientDataSet_TabelaDeFreteRota,
                                                 "SQLDataSet_TabelaFreteTarifa");
    ClientDataSet_Desconto = aninhado(this, "ClientDataSet_Desconto", ClientDataSet_TabelaDeFreteRota, "SQLDataSet_Desconto");
    ClientDataSet_RelRotaItem = aninhado(this, "ClientDataSet_RelRotaItem", ClientDataSet_RelRota, "SQLDataSet_TabelaFreteRelRotaIt");

    if (somenteLeitura) {
        // the search twin shows the packet only: its list controls would otherwise edit it
        for (ClientDataSet *ds : {ClientDataSet_TabelaDeFrete, ClientDataSet_TabelaDeFreteVigencia, ClientDataSet_Divisao,
                                  ClientDataSet_TabelaObs, ClientDataSet_TabelaDeFreteRota, ClientDataSet_RelRota,
                                  ClientDataSet_TabelaDeFreteTarifa, ClientDataSet_Desconto, ClientDataSet_RelRotaItem})
            ds->afterOpen = [](ClientDataSet &aberto) {
                // The lock is renewed after each open, because AbreTabelaDeFrete closes and
                // reopens these datasets for the table it loads.
                for (int i = 0; i < aberto.fieldCount(); ++i)
                    aberto.field(i)->setReadOnly(true);
            };
    }

    ClientDataSet_GrupoDeReajuste = novoDataSet(this, "ClientDataSet_GrupoDeReajuste", m_comercial, {},
                                                QStringLiteral("DataSetProvider_GrupoDeReajuste"));
    ClientDataSet_PesquisarCliente = novoDataSet(this, "ClientDataSet_PesquisarCliente", m_comercial);
    ClientDataSet_PesquisarTabelaGeral = novoDataSet(this, "ClientDataSet_PesquisarTabelaGeral", m_comercial,
                                                     QStringLiteral("Select * From TABELADEFRETE where TipoDeTabela= 'TABELA GERAL'"));
    // The client's name is read over the licence connection, while the table itself comes over the
    // commercial one. leCliente supplies the Cnpj parameter before opening it.
    ClientDataSet_ClienteComTabelaCadastrada = novoDataSet(this, "ClientDataSet_ClienteComTabelaCadastrada", m_licenca,
                                                           QStringLiteral("Select Filial, Cnpj, RazaoSocial From CLIENTE where Cnpj = :Cnpj"));
    // The joins are left joins, but the test CV.Filial=C.Filial in the where clause still drops a
    // row whose client wasn't found, as a comparison with null isn't true in SQL. A missing
    // seller, by contrast, leaves the row with empty seller columns.
    ClientDataSet_Vendedor = novoDataSet(
        this, "ClientDataSet_Vendedor", m_comercial,
        QStringLiteral("Select C.Filial,V.Vendedor,V.Nome from ClienteVendedor CV left join Vendedor V on (V.Filial=CV.Filial and "
                       "V.Vendedor=CV.Vendedor) left join Cliente C on (CV.Cnpj=C.Cnpj) where CV.Filial=C.Filial and CV.Cnpj=:Cnpj"));
    ClientDataSet_TabelaGeral = novoDataSet(this, "ClientDataSet_TabelaGeral", m_comercial,
                                            QStringLiteral("Select Tabela From TABELADEFRETE where TipoDeTabela='TABELA GERAL'"));
    ClientDataSet_Obs = novoDataSet(this, "ClientDataSet_Obs", m_comercial, QStringLiteral("Select * From TABELAOBSERVACAO"));
    // A key marked AMBOS appears in this list and in the destination list below, while ORIGEM and
    // DESTINO keys appear in one of them.
    ClientDataSet_ChaveDeAcessoOrigem = novoDataSet(
        this, "ClientDataSet_ChaveDeAcessoOrigem", m_comercial,
        QStringLiteral("Select ChaveDeAcesso From TABELACHAVEDEACESSO where OrigemDestinoAmbos='ORIGEM' or OrigemDestinoAmbos='AMBOS' "
                       "Order By ChaveDeAcesso"));
    ClientDataSet_ChaveDeAcessoDestino = novoDataSet(
        this, "ClientDataSet_ChaveDeAcessoDestino", m_comercial,
        QStringLiteral("Select ChaveDeAcesso From TABELACHAVEDEACESSO where OrigemDestinoAmbos='DESTINO' or OrigemDestinoAmbos='AMBOS' "
                       "Order By ChaveDeAcesso"));
    ClientDataSet_Filial = novoDataSet(this, "ClientDataSet_Filial", m_comercial, QStringLiteral("Select Filial,Sigla From FILIAL"));
    ClientDataSet_Estado = novoDataSet(this, "ClientDataSet_Estado", m_comercial, QStringLiteral("Select * From ESTADO"));
    ClientDataSet_Regiao = novoDataSet(this, "ClientDataSet_Regiao", m_comercial, QStringLiteral("Select * From REGIAO"));
    ClientDataSet_Regioes = novoDataSet(this, "ClientDataSet_Regioes", m_comercial,
                                        QStringLiteral("Select CodigoDaRegiao, NomeDaRegiao From RegioesNome order by NomedaRegiao"));
    ClientDataSet_Pruduto = novoDataSet(this, "ClientDataSet_Pruduto", m_comercial, QStringLiteral("Select * from ConhecimentoProduto"));
    // the route's product list shows the code with its description
    ClientDataSet_Pruduto->addField(data::FieldDef{QStringLiteral("CodigoEDescricao"), data::FieldType::String, 60},
                                    data::FieldKind::Calculated);
    // findField lets the text be built even if a column is missing, leaving that side blank. A
    // code 12 with the description MOVEIS gives "12 - MOVEIS".
    ClientDataSet_Pruduto->onCalcFields = [](ClientDataSet &ds) {
        data::Field *codigo = ds.findField(QStringLiteral("CodigoDoProduto"));
        data::Field *descricao = ds.findField(QStringLiteral("Descricao"));
        ds.fieldByName(QStringLiteral("CodigoEDescricao"))
            ->setValue((codigo ? codigo->asString().trimmed() : QString()) + QStringLiteral(" - ") +
                       (descricao ? descricao->asString().trimmed() : QString()));
    };

    // The look-up, the client registration and the print screen are reached through std::function
    // members, so other code can replace them without touching the handlers that call them.
    consultaCliente = [](const QString &tipo, const QString &texto, const QString &titulo) {
        return shell::ConsultaClienteBasica(tipo, texto, titulo);
    };
    cadastraCliente = [](const QString &chave) {
        return registers::CadastraClienteBasico(QStringLiteral("Inclusão"), chave, QStringLiteral("TELEFONE COMERCIAL"),
                                                QStringLiteral("Inclusão de Cliente"), true);
    };
    imprimeTabela = [](const QString &tabela, const QString &rota, const QString &tarifa, const QString &nome) {
        ImprimeTabelaDeFrete(tabela, rota, tarifa, nome);
    };

    auto *raiz = new QVBoxLayout(this);
    montaToolbar();
    raiz->addWidget(m_toolbar);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl);
    // The order of these three calls fixes the tab order. The currentChanged handler in
    // ligaEventos takes index 0 for the search page, so a tab put in front of it would break that
    // test.
    montaPesquisa();
    montaCadastro();
    montaRotas();
    ligaEventos();
    resize(980, 640);
}

TForm_TabelaCadastro::~TForm_TabelaCadastro() = default;

// In read-only mode the four changing actions aren't created. Their methods test m_somenteLeitura
// as well, so a call from elsewhere has no effect either.
void TForm_TabelaCadastro::montaToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("ToolBar"));
    // The callback is moved into a lambda whose context is the form, so the connection ends with
    // the form.
    auto add = [&](const char *nome, const QString &texto, std::function<void()> acao) {
        QAction *a = m_toolbar->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, [acao = std::move(acao)] { acao(); });
    };
    if (!m_somenteLeitura) {
        add("ToolButton_Novo", QStringLiteral("&Novo F5 "), [this] { Novo(); });
        add("ToolButton_Confirmar", QStringLiteral("&Confirmar F6 "), [this] { Confirmar(); });
        add("ToolButton_Cancelar", QStringLiteral("&Cancelar F7 "), [this] { Cancelar(); });
        add("ToolButton_Deletar", QStringLiteral("&Deletar  F8 "), [this] { Deletar(); });
    }
    add("ToolButton_Anterior", QStringLiteral("F9  "), [this] { Anterior(); });
    add("ToolButton_Proximo", QStringLiteral("F10 "), [this] { Proximo(); });
    add("ToolButton_Imprimir", QStringLiteral("  Imprimir"), [this] { Imprimir(); });
    add("ToolButton_Ajuda", QStringLiteral("Ajuda"), [] {});
    add("ToolButton_Fechar", QStringLiteral("&Fechar"), [this] { close(); });
}

void TForm_TabelaCadastro::montaPesquisa()
{
    TabSheet_Pesquisar = new QWidget;
    TabSheet_Pesquisar->setObjectName(QStringLiteral("TabSheet_Pesquisar"));
    PageControl->addTab(TabSheet_Pesquisar, QStringLiteral("   &Pesquisar   "));
    auto *v = new QVBoxLayout(TabSheet_Pesquisar);
    auto *modo = new QHBoxLayout;
    m_radioClientes = new QRadioButton(QStringLiteral("Tabela de Clientes"));
    m_radioClientes->setObjectName(QStringLiteral("RadioButton_Clientes"));
    m_radioGeral = new QRadioButton(QStringLiteral("Tabela Geral"));
    m_radioGeral->setObjectName(QStringLiteral("RadioButton_Geral"));
    m_radioClientes->setChecked(true);
    modo->addWidget(m_radioClientes);
    modo->addWidget(m_radioGeral);
    modo->addStretch();
    v->addLayout(modo);

    const PainelDePesquisa pesquisa = CriaPainelDePesquisa(
        {QStringLiteral("FANTASIA"), QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("CNPJ/CPF")}, QStringLiteral("CNPJ/CPF"), true);
    m_painelPesquisa = pesquisa.painel;
    ComboBox_PesquisarPor = pesquisa.por;
    Edit_Pesquisa = pesquisa.texto;
    v->addWidget(m_painelPesquisa);
    connect(pesquisa.pesquisar, &QPushButton::clicked, this, [this] {
        // digits choose the CPF or CNPJ mask only for that kind: a name such as "3M" stays as typed
        if (ComboBox_PesquisarPor->currentText() == QLatin1String("CNPJ/CPF"))
            AjustaMascaraAosDigitos(*Edit_Pesquisa);
        Pesquisar(ComboBox_PesquisarPor->currentText(), Edit_Pesquisa->value());
    });

    DBGrid_Clientes = shell::CriaGradeConsulta(TabSheet_Pesquisar, ClientDataSet_PesquisarCliente,
                                               {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                                                {QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 130, {}},
                                                {QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"), 260, {}},
                                                {QStringLiteral("Endereco"), QStringLiteral("Endereço"), 220, {}},
                                                {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 150, {}}},
                                               QStringLiteral("DBGrid_Clientes"));
    DBGrid_TabelaGeral = CriaGradeDaTabelaGeral(TabSheet_Pesquisar, ClientDataSet_PesquisarTabelaGeral);
    // Hidden at first because the client button starts checked; ModoDePesquisa swaps the two grids
    // afterwards.
    DBGrid_TabelaGeral->hide();
    v->addWidget(DBGrid_Clientes, 1);
    v->addWidget(DBGrid_TabelaGeral, 1);
    // Both grids open the selected table in two ways: by double click, connected here, and by
    // Enter, which eventFilter catches.
    for (QTableView *g : {DBGrid_Clientes, DBGrid_TabelaGeral}) {
        g->installEventFilter(this);
        connect(g, &QTableView::doubleClicked, this, [this] { AbreTabelaDeFrete(TabelaSelecionada()); });
    }
    // One connection covers both directions. The two buttons exclude each other, so choosing the
    // client mode turns this one off and the handler receives false.
    connect(m_radioGeral, &QRadioButton::toggled, this, [this](bool geral) { ModoDePesquisa(geral); });
}

// The table's key has two editors, one in the client panel and one in the general panel, both
// bound to the Tabela field. mostraPainelDoTipo shows the row that fits the type, so the two
// aren't seen at the same time.
void TForm_TabelaCadastro::montaCadastro()
{
    TabSheet_Cadastro = new QWidget;
    TabSheet_Cadastro->setObjectName(QStringLiteral("TabSheet_Cadastro"));
    PageControl->addTab(TabSheet_Cadastro, QStringLiteral("   &Cadastro   "));
    const bool ro = m_somenteLeitura;
    ClientDataSet *t = ClientDataSet_TabelaDeFrete;
    auto *grid = new QGridLayout(TabSheet_Cadastro);

    auto *form = new QFormLayout;
    // Kept because the layout can hide a whole row, label included, which hiding the widget alone
    // wouldn't do.
    m_formCadastro = form;
    DBComboBox_TipoDeTabela = lista(TabSheet_Cadastro, t, "TipoDeTabela", {kCliente, kGeral}, ro);
    form->addRow(QStringLiteral("Tipo de Tabela"), DBComboBox_TipoDeTabela);

    Panel_Cliente = new QWidget;
    Panel_Cliente->setObjectName(QStringLiteral("Panel_Cliente"));
    auto *hc = new QHBoxLayout(Panel_Cliente);
    hc->setContentsMargins(0, 0, 0, 0);
    DBEdit_Cliente = edit(Panel_Cliente, t, "Tabela", ro);
    DBEdit_Cliente->setObjectName(QStringLiteral("DBEdit_Cliente"));
    // Room for a CNPJ with its punctuation, such as the 18 positions of kMascaraCnpj.
    DBEdit_Cliente->setMaxLength(18);
    DBEdit_Cliente->setMinimumWidth(170);
    // While a new table is inserted, eventFilter clears this field on focus and checks the client
    // when the focus leaves.
    DBEdit_Cliente->installEventFilter(this);
    hc->addWidget(DBEdit_Cliente);
    auto *consulta = new QPushButton(QStringLiteral("..."));
    consulta->setObjectName(QStringLiteral("BitBtn_ConsultaCliente"));
    consulta->setToolTip(QStringLiteral("Pesquisar cliente"));
    consulta->setFixedWidth(28);
    hc->addWidget(consulta);
    Label_NomeDoCliente = new QLabel;
    Label_NomeDoCliente->setObjectName(QStringLiteral("Label_NomeDoCliente"));
    hc->addWidget(Label_NomeDoCliente, 1);
    form->addRow(QStringLiteral("Cliente"), Panel_Cliente);
    // While a new table is being inserted, the chosen client becomes its key and passes through
    // the same check as a typed one; an empty answer changes nothing. On a saved table the same
    // button merely shows the client and the returned value is dropped, so the key stays as it is.
    connect(consulta, &QPushButton::clicked, this, [this] {
        ClientDataSet *tab = ClientDataSet_TabelaDeFrete;
        if (tab->state() == DataSetState::Insert) {
            const QString cnpj = consultaCliente(QStringLiteral("FANTASIA"), DBEdit_Cliente->value(), QStringLiteral("Consultar Cliente"));
            if (!cnpj.isEmpty())
                ValidaClienteDaTabela(cnpj);
        } else {
            consultaCliente(QStringLiteral("CNPJ"), campo(tab, "Tabela"), QStringLiteral("Consultar Cliente"));
        }
    });

    Panel_Geral = new QWidget;
    Panel_Geral->setObjectName(QStringLiteral("Panel_Geral"));
    auto *hg = new QHBoxLayout(Panel_Geral);
    hg->setContentsMargins(0, 0, 0, 0);
    DBEdit_NomeDaTabela = edit(Panel_Geral, t, "Tabela", ro);
    DBEdit_NomeDaTabela->setObjectName(QStringLiteral("DBEdit_NomeDaTabela"));
    DBEdit_NomeDaTabela->setMaxLength(18);
    hg->addWidget(DBEdit_NomeDaTabela);
    form->addRow(QStringLiteral("Nome da tabela"), Panel_Geral);
    // Hidden from the start because a new record is given the client type; mostraPainelDoTipo
    // corrects it once a table is loaded.
    form->setRowVisible(Panel_Geral, false);

    auto *cadastro = new ui::DBDateEdit(TabSheet_Cadastro);
    cadastro->setObjectName(QStringLiteral("DBEdit_Cadastro"));
    cadastro->setDataField(t, QStringLiteral("Cadastro"));
    // The registration date can't be typed: onNewRecord fills it with the server's date.
    cadastro->setReadOnly(true);
    form->addRow(QStringLiteral("Cadastro"), cadastro);
    auto *grupo = new ui::DBLookupComboBox(TabSheet_Cadastro);
    grupo->setObjectName(QStringLiteral("DBLookupComboBox_GrupoDeReajuste"));
    grupo->setListSource(ClientDataSet_GrupoDeReajuste, QStringLiteral("GrupoDeReajuste"), QStringLiteral("Descricao"));
    grupo->setDataField(t, QStringLiteral("GrupoDeReajuste"));
    grupo->setEnabled(!ro);
    // The control is bound before its list has been opened, which happens in abreListas. Without
    // the reload on this signal it would keep the empty list it started with.
    connect(ClientDataSet_GrupoDeReajuste, &ClientDataSet::dataSetChanged, grupo, &ui::DBLookupComboBox::reloadList);
    form->addRow(QStringLiteral("Grupo de reajuste"), grupo);
    form->addRow(QStringLiteral("Observação"), edit(TabSheet_Cadastro, t, "Observacao2", ro));
    Label_UltimaAlteracao = new QLabel;
    Label_UltimaAlteracao->setObjectName(QStringLiteral("Label_UltimaAlteracao"));
    form->addRow(QStringLiteral("Última alteração"), Label_UltimaAlteracao);
    grid->addLayout(form, 0, 0, 1, 2);

    auto *vig = new QGroupBox(QStringLiteral("Vigência"));
    auto *vv = new QVBoxLayout(vig);
    vv->addWidget(grade(vig, ClientDataSet_TabelaDeFreteVigencia,
                        {{QStringLiteral("Vigencia"), QStringLiteral("Vigência"), 60, {}},
                         {QStringLiteral("PeriodoInicial"), QStringLiteral("a partir de:"), 100, QStringLiteral("dd/mm/yyyy")}},
                        "DBGrid_Vigencia", ro));
    // A read-only form gets the grid without the buttons, so nothing on the page can start a
    // change of the validities.
    if (!ro) {
        auto *hv = new QHBoxLayout;
        hv->addWidget(botao(vig, "SpeedButton_NovaVigencia", QStringLiteral("Nova vigência"), {}, [this] { NovaVigencia(); }));
        hv->addWidget(botao(vig, "SpeedButton_ExcluiVigencia", QStringLiteral("Excluir"), {}, [this] { ExcluiVigencia(); }));
        hv->addStretch();
        vv->addLayout(hv);
    }
    grid->addWidget(vig, 1, 0);

    auto *div = new QGroupBox(QStringLiteral("Setor/Pessoa"));
    auto *vd = new QVBoxLayout(div);
    vd->addWidget(grade(div, ClientDataSet_Divisao,
                        {{QStringLiteral("DivisaoDaTabela"), QStringLiteral("Código"), 60, {}},
                         {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 240, {}}},
                        "DBGrid_Divisao", ro));
    if (!ro) {
        auto *hd = new QHBoxLayout;
        hd->addWidget(botao(div, "SpeedButton_NovaDivisao", QStringLiteral("Incluir"), {}, [this] { NovaDivisao(); }));
        hd->addWidget(botao(div, "SpeedButton_ExcluiDivisao", QStringLiteral("Excluir"), {}, [this] {
            // The test for an empty dataset comes before the question, so the user isn't asked
            // about a row that doesn't exist.
            if (ClientDataSet_Divisao->isEmpty() || !ui::askYesNo(QStringLiteral("Confirma a exclusão deste Item ?")))
                return;
            ClientDataSet_Divisao->remove();
            editaTabela();
        }));
        hd->addStretch();
        vd->addLayout(hd);
    }
    grid->addWidget(div, 1, 1);

    auto *obs = new QGroupBox(QStringLiteral("Observações"));
    auto *vo = new QVBoxLayout(obs);
    // This grid is read-only even when the table can be edited, because notes are changed in the
    // dialog that Observacoes opens.
    vo->addWidget(grade(obs, ClientDataSet_TabelaObs,
                        {{QStringLiteral("Tipo"), QStringLiteral("Tipo"), 90, {}},
                         {QStringLiteral("Ordem"), QStringLiteral("Ordem"), 50, {}},
                         {QStringLiteral("Observacao"), QStringLiteral("Observação"), 400, {}}},
                        "DBGrid_Obs", true));
    auto *ho = new QHBoxLayout;
    auto *bObs = new QPushButton(QStringLiteral("Observações"));
    bObs->setObjectName(QStringLiteral("BitBtn_Observacoes"));
    bObs->setEnabled(!ro);
    connect(bObs, &QPushButton::clicked, this, [this] { Observacoes(); });
    ho->addWidget(bObs);
    BitBtn_CopiarTabela = new QPushButton(QStringLiteral("Copiar Tabela"));
    BitBtn_CopiarTabela->setObjectName(QStringLiteral("BitBtn_CopiarTabela"));
    // Hidden, not left out, in read-only mode: atualizaEstado still sets its enabled state through
    // the member.
    BitBtn_CopiarTabela->setVisible(!ro);
    connect(BitBtn_CopiarTabela, &QPushButton::clicked, this, [this] { CopiarTabela(); });
    ho->addWidget(BitBtn_CopiarTabela);
    ho->addStretch();
    vo->addLayout(ho);
    grid->addWidget(obs, 2, 0, 1, 2);
}

// Lays out the current route as single-record controls on top and its brackets as a grid below.
// Both follow the datasets' current records, so moving to another route changes the fields and the
// list of brackets together.
void TForm_TabelaCadastro::montaRotas()
{
    TabSheet_Rotas = new QWidget;
    TabSheet_Rotas->setObjectName(QStringLiteral("TabSheet_Rotas"));
    PageControl->addTab(TabSheet_Rotas, QStringLiteral("   &Rotas e Tarifas   "));
    const bool ro = m_somenteLeitura;
    ClientDataSet *r = ClientDataSet_TabelaDeFreteRota;
    auto *v = new QVBoxLayout(TabSheet_Rotas);
    // one beside the routes, one beside the brackets
    auto botaoVisualizar = [this](const char *nome) {
        auto *b = new QPushButton(QStringLiteral("Visualizar"));
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QStringLiteral("Visualizar Rotas e Tarifas"));
        connect(b, &QPushButton::clicked, this, [this] { VisualizaRotasTarifas(); });
        return b;
    };
    Label_TituloRotas = new QLabel;
    Label_TituloRotas->setObjectName(QStringLiteral("Panel_TituloRotas"));
    Label_TituloRotas->setStyleSheet(QStringLiteral("font-weight: bold"));
    v->addWidget(Label_TituloRotas);

    auto *nav = new QHBoxLayout;
    // The navigation buttons need just the dataset, so they capture its pointer. Button and
    // dataset are both owned, directly or through the page, by the form.
    nav->addWidget(botao(TabSheet_Rotas, "SpeedButton_PrimeiraRota", QStringLiteral("|<"), QStringLiteral("Primeira rota"), [r] { r->first(); }));
    nav->addWidget(botao(TabSheet_Rotas, "SpeedButton_RotaAnterior", QStringLiteral("<"), QStringLiteral("Rota anterior"), [r] { r->prior(); }));
    nav->addWidget(botao(TabSheet_Rotas, "SpeedButton_ProximaRota", QStringLiteral(">"), QStringLiteral("Próxima Rota"), [r] { r->next(); }));
    nav->addWidget(botao(TabSheet_Rotas, "SpeedButton_UltimaRota", QStringLiteral(">|"), QStringLiteral("Última Rota"), [r] { r->last(); }));
    if (!ro) {
        nav->addWidget(botao(TabSheet_Rotas, "SpeedButton_NovaRota", QStringLiteral("+"), QStringLiteral("Incluir nova Rota"), [this] { NovaRota(); }));
        nav->addWidget(botao(TabSheet_Rotas, "SpeedButton_ExcluiRota", QStringLiteral("-"), QStringLiteral("Excluir Rota"), [this] { ExcluiRota(); }));
        nav->addWidget(botao(TabSheet_Rotas, "SpeedButton_ConfirmaRota", QStringLiteral("✓"), QStringLiteral("Confirmar Rota"), [this] { ConfirmaRota(); }));
    }
    nav->addStretch();
    v->addLayout(nav);

    auto *g = new QGridLayout;
    int linha = 0;
    // Puts a label and its control in the pair of grid columns numbered `col`: pair 0 takes
    // columns 0 and 1, pair 2 takes columns 4 and 5. `linha` is captured by reference, so raising
    // it between calls moves the next controls one row down.
    auto rotulo = [&](const QString &t, QWidget *w, int col = 0, int span = 1) {
        g->addWidget(new QLabel(t), linha, col * 2);
        g->addWidget(w, linha, col * 2 + 1, 1, span);
    };
    // The route code is shown but not typed; NovaRota assigns it.
    auto *codigo = edit(TabSheet_Rotas, r, "Rota", true);
    rotulo(QStringLiteral("Rota"), codigo);
    auto *fob = lista(TabSheet_Rotas, r, "PropriaOuFobDirigido", {QStringLiteral("PROPRIA"), QStringLiteral("DIRIGIDO")}, ro);
    rotulo(QStringLiteral("Fob Dirigido"), fob, 1);
    rotulo(QStringLiteral("Cubagem"), edit(TabSheet_Rotas, r, "Cubagem", ro), 2);
    ++linha;
    // Built without items, since the kinds of origin aren't read yet. abreListas fills the list
    // through m_origem, and the check before posting a route uses the same pointer to return the
    // focus.
    auto *origem = new ui::DBComboBox(TabSheet_Rotas);
    origem->setObjectName(QStringLiteral("DBComboBox_AcessarOrigem"));
    origem->setDataField(r, QStringLiteral("AcessarOrigem"));
    origem->setEnabled(!ro);
    m_origem = origem;
    rotulo(QStringLiteral("Origem"), origem);
    rotulo(QString(), edit(TabSheet_Rotas, r, "ChaveOrigem", ro), 1);
    if (!ro)
        g->addWidget(botao(TabSheet_Rotas, "SpeedButton_Origem", QStringLiteral("..."), QStringLiteral("Informar qual é a origem"),
                           [this] { InformaOrigem(); }),
                     linha, 4);
    ++linha;
    auto *destino = new ui::DBComboBox(TabSheet_Rotas);
    destino->setObjectName(QStringLiteral("DBComboBox_AcessarDestino"));
    destino->setDataField(r, QStringLiteral("AcessarDestino"));
    destino->setEnabled(!ro);
    m_destino = destino;
    rotulo(QStringLiteral("Destino"), destino);
    rotulo(QString(), edit(TabSheet_Rotas, r, "ChaveDestino", true), 1);
    if (!ro)
        g->addWidget(botao(TabSheet_Rotas, "SpeedButton_Destino", QStringLiteral("..."), QStringLiteral("Informar qual é o destino"),
                           [this] { InformaDestino(); }),
                     linha, 4);
    ++linha;
    rotulo(QStringLiteral("Produto"), edit(TabSheet_Rotas, r, "Produto", ro));
    auto *produto = new ui::DBLookupComboBox(TabSheet_Rotas);
    produto->setObjectName(QStringLiteral("DBLookupComboBox_Produto"));
    // The list displays the calculated text with code and description, while the route stores the
    // code alone.
    produto->setListSource(ClientDataSet_Pruduto, QStringLiteral("CodigoDoProduto"), QStringLiteral("CodigoEDescricao"));
    produto->setDataField(r, QStringLiteral("CodigoDoProduto"));
    produto->setEnabled(!ro);
    rotulo(QStringLiteral("Prod."), produto, 1);
    ++linha;
    rotulo(QStringLiteral("Observação"), edit(TabSheet_Rotas, r, "Observacao", ro));
    auto *memo = new ui::DBMemo(TabSheet_Rotas);
    memo->setObjectName(QStringLiteral("DBMemo_ObservacaoRota"));
    memo->setDataField(r, QStringLiteral("ObservacaoRota"));
    memo->setReadOnly(ro);
    memo->setMaximumHeight(60);
    auto *divisao = new ui::DBLookupComboBox(TabSheet_Rotas);
    divisao->setObjectName(QStringLiteral("DBLookupComboBox_Divisao"));
    divisao->setListSource(ClientDataSet_Divisao, QStringLiteral("DivisaoDaTabela"), QStringLiteral("Descricao"));
    divisao->setDataField(r, QStringLiteral("DivisaoDaTabela"));
    divisao->setEnabled(!ro);
    // The divisions edited on the table page are also the choices here, so a division added or
    // removed there has to refresh this list.
    connect(ClientDataSet_Divisao, &ClientDataSet::dataSetChanged, divisao, &ui::DBLookupComboBox::reloadList);
    rotulo(QStringLiteral("Setor/Pessoa"), divisao, 1);
    ++linha;
    g->addWidget(memo, linha, 1, 1, 5);
    ++linha;
    auto *botoes = new QHBoxLayout;
    BitBtn_Desconto = new QPushButton(QStringLiteral("Cadastro"));
    BitBtn_Desconto->setObjectName(QStringLiteral("BitBtn_Desconto"));
    // Stays disabled until atualizaEstado finds a route whose origin is TABELA GERAL.
    BitBtn_Desconto->setEnabled(false);
    connect(BitBtn_Desconto, &QPushButton::clicked, this, [this] { CadastroDeDesconto(); });
    botoes->addWidget(new QLabel(QStringLiteral("Desconto")));
    botoes->addWidget(BitBtn_Desconto);
    if (!ro) {
        auto *rel = new QPushButton(QStringLiteral("..."));
        rel->setObjectName(QStringLiteral("BitBtn_Relacionamento"));
        rel->setToolTip(QStringLiteral("Relacionamento de Rotas"));
        connect(rel, &QPushButton::clicked, this, [this] { RelacionamentoDeRotas(); });
        botoes->addWidget(rel);
        botoes->addWidget(botaoVisualizar("BitBtn_VisualizarRotas"));
    }
    auto *vendedor = shell::CriaGradeConsulta(TabSheet_Rotas, ClientDataSet_Vendedor,
                                              {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                                               {QStringLiteral("Vendedor"), QStringLiteral("Vendedor"), 60, {}},
                                               {QStringLiteral("Nome"), QStringLiteral("Nome"), 200, {}}},
                                              QStringLiteral("DBGrid_Vendedor"));
    vendedor->setMaximumHeight(70);
    botoes->addWidget(new QLabel(QStringLiteral("Vendedor")));
    botoes->addWidget(vendedor, 1);
    g->addLayout(botoes, linha, 0, 1, 6);
    v->addLayout(g);

    auto *navT = new QHBoxLayout;
    ClientDataSet *t = ClientDataSet_TabelaDeFreteTarifa;
    navT->addWidget(botao(TabSheet_Rotas, "SpeedButton_PrimeiraTarifa", QStringLiteral("|<"), QStringLiteral("Primeira Tarifa"), [t] { t->first(); }));
    navT->addWidget(botao(TabSheet_Rotas, "SpeedButton_TarifaAnterior", QStringLiteral("<"), QStringLiteral("Tarifa anterior"), [t] { t->prior(); }));
    navT->addWidget(botao(TabSheet_Rotas, "SpeedButton_ProximaTarifa", QStringLiteral(">"), QStringLiteral("Próxima Tarifa"), [t] { t->next(); }));
    navT->addWidget(botao(TabSheet_Rotas, "SpeedButton_UltimaTarifa", QStringLiteral(">|"), QStringLiteral("Última Tarifa"), [t] { t->last(); }));
    if (!ro) {
        navT->addWidget(botao(TabSheet_Rotas, "SpeedButton_NovaTarifa", QStringLiteral("+"), QStringLiteral("Inserir nova Tarifa"), [this] { NovaTarifa(); }));
        navT->addWidget(botao(TabSheet_Rotas, "SpeedButton_ExcluiTarifa", QStringLiteral("-"), QStringLiteral("Excluir Tarifa"), [this] { ExcluiTarifa(); }));
        navT->addWidget(botao(TabSheet_Rotas, "SpeedButton_ConfirmaTarifa", QStringLiteral("✓"), QStringLiteral("Confirmar Tarifa"), [t] {
            // Posting makes sense just while a bracket is being edited or inserted; in browse
            // state the button does nothing.
            if (t->isEditing())
                t->post();
        }));
        navT->addWidget(botaoVisualizar("BitBtn_VisualizarTarifas"));
    }
    navT->addStretch();
    v->addLayout(navT);
    // Captions hold accented letters and are read as UTF-8, while field names and formats are
    // plain ASCII. A column without a format gets an empty one.
    auto col = [](const char *f, const char *c, int w, const char *fmt = "") {
        return data::DataSetModel::Column{QString::fromLatin1(f), QString::fromUtf8(c), w, QString::fromLatin1(fmt)};
    };
    auto *tarifas = grade(TabSheet_Rotas, t,
                          {col("Tarifa", "Tarifa", 50), col("De", "De", 60), col("Ate", "Até", 60), col("UnidadeDeMedida", "Unidade Medida", 50),
                           col("Operador", "Operador", 40), col("Valor", "Valor", 80, "0.000000"), col("ValorMinimo", "Valor Minimo", 80, "0.00"),
                           col("PesoExcedente", "Excedente a", 70), col("ValorExcedente", "Mais", 70, "0.0000"),
                           col("FreteValorAte", "Frete Valor %", 70, "0.000"), col("ValorDaNota", "Valor da Nota (R$)", 80, "0.00"),
                           col("FreteValorAcima", "Frete Valor Acima (%)", 80, "0.000"), col("FreteValorMinimo", "Frete Valor Mín.", 80, "0.00"),
                           col("Cat", "Cat (R$)", 60, "0.00"), col("Despacho", "Despacho (R$)", 70, "0.00"), col("Outros", "Outros (R$)", 70, "0.00"),
                           col("PedagioPeso", "Fração Peso (Kg)", 70), col("PedagioAcima", "Pedagio Acima (R$)", 70, "0.00"),
                           col("PedagioAte", "Pedagio Mínimo (R$)", 70, "0.00"), col("Gris", "Gris (%)", 60, "0.000"),
                           col("GrisMinimo", "Gris Mínimo (R$)", 70, "0.00"), col("Seguro", "Seguro (%)", 60, "0.000"),
                           col("Ademe", "Ademe (%)", 60, "0.000"), col("AdemeMinimo", "Ademe Mínimo (R$)", 70, "0.00"),
                           col("ValorPorNotaFiscal", "Valor por N Fiscal", 70, "0.00"), col("TaxaDeColeta", "Taxa de Coleta (R$)", 70, "0.00"),
                           col("TaxaDeEntrega", "Taxa de Entrega (R$)", 70, "0.00"), col("ValorMinimoDoFrete", "Frete Total Mínimo (R$)", 80, "0.00"),
                           col("TabelaMaisIcms", "Mais Icms/Iss", 50), col("PercentualSimplesNacional", "% Simples Nacional", 60, "0.00"),
                           col("ConsiderarMaiorValor", "Frete Peso / Frete Valor - Considerar maior valor", 60),
                           col("FreteCarreteiro", "Frete Carreteiro", 70, "0.00"), col("Observacao", "Observação", 200)},
                          "DBGrid_Tarifa", ro);
    if (!ro) {
        // The cast holds because grade() builds a DataSetModel when `leitura` is false, and this
        // block runs in that case alone.
        auto *m = static_cast<data::DataSetModel *>(tarifas->model());
        QStringList unidades = {QStringLiteral("KG"), QStringLiteral("M3"), QStringLiteral("TON"), QStringLiteral("VLR"), QStringLiteral("VOL")};
        // The unit UNI is offered just where the installation's configuration asks for it.
        if (instalacao::unidadeUniNaTarifa(shell::Config()))
            unidades << QStringLiteral("UNI");
        const QStringList simNao = {QStringLiteral("SIM"), QStringLiteral("NAO")};
        const std::pair<const char *, QStringList> listas[] = {{"UnidadeDeMedida", unidades},
                                                               {"Operador", {QStringLiteral("="), QStringLiteral("X")}},
                                                               {"TabelaMaisIcms", simNao},
                                                               {"ConsiderarMaiorValor", simNao}};
        // Columns are found by field name, so reordering the list above doesn't attach a choice
        // list to the wrong column. Each delegate is parented to the grid, which frees it.
        for (const auto &[coluna, itens] : listas)
            tarifas->setItemDelegateForColumn(m->columnOfField(QString::fromLatin1(coluna)), new ListaNaGrade(tarifas, itens));
    }
    v->addWidget(tarifas, 1);
}

// Holds the rules that apply whichever control or method starts the change: default values, keys
// inherited from the masters, checks before posting, and the signals that refresh the form. It has
// to run after the pages are built because it connects to their controls.
void TForm_TabelaCadastro::ligaEventos()
{
    ClientDataSet *t = ClientDataSet_TabelaDeFrete;
    // Runs for the append in Novo. The type starts as a client's table, which is why the client
    // panel shows first, and the date comes from the server, so a new record needs the licence
    // connection.
    t->onNewRecord = [this](ClientDataSet &ds) {
        poe(&ds, "TipoDeTabela", kCliente);
        poe(&ds, "GrupoDeReajuste", QStringLiteral("001"));
        poe(&ds, "Cadastro", dataDoServidor());
        poe(&ds, "TabelaValeParaBaseDeCnpj", QStringLiteral("NAO"));
    };
    // verificaAdministrador refuses by throwing, which stops the post before the row is stored;
    // Confirmar catches the error and shows its message.
    t->beforePost = [this](ClientDataSet &) { verificaAdministrador(); };
    // Copies the owner's keys into a new detail row. findField is asked first because a level may
    // lack the field. Vigencia is left alone in the validity dataset, where it is the row's own
    // key, and in divisions and notes, which hang from the table and not from a validity.
    auto chaveDoMestre = [this](ClientDataSet &ds) {
        if (ds.findField(QStringLiteral("Tabela")))
            poe(&ds, "Tabela", ClientDataSet_TabelaDeFrete->fieldByName(QStringLiteral("Tabela"))->value());
        if (&ds != ClientDataSet_TabelaDeFreteVigencia && &ds != ClientDataSet_Divisao && &ds != ClientDataSet_TabelaObs &&
            ds.findField(QStringLiteral("Vigencia")))
            poe(&ds, "Vigencia", ClientDataSet_TabelaDeFreteVigencia->fieldByName(QStringLiteral("Vigencia"))->value());
    };
    // Routes and brackets have no such handler: NovaRota and NovaTarifa write their keys
    // themselves.
    ClientDataSet_TabelaDeFreteVigencia->onNewRecord = chaveDoMestre;
    ClientDataSet_Divisao->onNewRecord = chaveDoMestre;
    ClientDataSet_TabelaObs->onNewRecord = chaveDoMestre;
    ClientDataSet_RelRota->onNewRecord = [this, chaveDoMestre](ClientDataSet &ds) {
        chaveDoMestre(ds);
        // The relationship receives its own code here, after the inherited keys, so its items can
        // refer to it.
        poe(&ds, "Chave", codigoNovo("Chave", ClientDataSet_RelRota, 3));
    };
    ClientDataSet_RelRotaItem->onNewRecord = [this, chaveDoMestre](ClientDataSet &ds) {
        chaveDoMestre(ds);
        // An item repeats the code of the relationship it was added under, so that relationship
        // must be the current one at the time.
        poe(&ds, "Chave", ClientDataSet_RelRota->fieldByName(QStringLiteral("Chave"))->value());
    };
    // A discount belongs to the current route, so the route code joins the table and validity
    // keys.
    ClientDataSet_Desconto->onNewRecord = [this, chaveDoMestre](ClientDataSet &ds) {
        chaveDoMestre(ds);
        poe(&ds, "Rota", ClientDataSet_TabelaDeFreteRota->fieldByName(QStringLiteral("Rota"))->value());
    };
    // A route whose ends aren't properly filled in can't be stored, whether the post comes from
    // ConfirmaRota, Confirmar or a move to another row. The focus goes to the list of the end that
    // lacks its key before the post is aborted; ConfirmaRota and Confirmar turn that silent abort
    // into false.
    ClientDataSet_TabelaDeFreteRota->beforePost = [this](ClientDataSet &r) {
        const auto recusa = VerificaRota(campo(&r, "AcessarOrigem"), campo(&r, "AcessarDestino"), campo(&r, "ChaveOrigem"),
                                         campo(&r, "ChaveDestino"));
        if (recusa == RecusaDaRota::SemChaveOrigem && m_origem)
            m_origem->setFocus();
        if (recusa == RecusaDaRota::SemChaveDestino && m_destino)
            m_destino->setFocus();
        if (recusa != RecusaDaRota::Nenhuma)
            data::abortOperation();
    };
    // Choosing a kind clears that end's key.
    connect(ClientDataSet_TabelaDeFreteRota, &ClientDataSet::recordChanged, this, [this](data::Field *f) {
        ClientDataSet *r = ClientDataSet_TabelaDeFreteRota;
        // m_copiando is set while NovaRota fills a route, so that writing a kind there doesn't
        // clear a key. Clearing a key raises this signal again, but for ChaveOrigem or
        // ChaveDestino, which match neither name below, so it goes no deeper.
        if (!f || !r->isEditing() || m_copiando)
            return;
        if (f->fieldName().compare(QLatin1String("AcessarOrigem"), Qt::CaseInsensitive) == 0)
            r->fieldByName(QStringLiteral("ChaveOrigem"))->clear();
        else if (f->fieldName().compare(QLatin1String("AcessarDestino"), Qt::CaseInsensitive) == 0)
            r->fieldByName(QStringLiteral("ChaveDestino"))->clear();
    });
    // Moving, changing state and reloading at the three upper levels can alter titles, the copy
    // button and the discount button, so each of these signals leads to the same refresh.
    for (ClientDataSet *ds : {ClientDataSet_TabelaDeFrete, ClientDataSet_TabelaDeFreteVigencia, ClientDataSet_TabelaDeFreteRota})
        for (auto sinal : {&ClientDataSet::scrolled, &ClientDataSet::stateChanged, &ClientDataSet::dataSetChanged})
            connect(ds, sinal, this, [this] { atualizaEstado(); });
    // Field changes matter as well for the route, because choosing another origin decides whether
    // the discount button is enabled.
    connect(ClientDataSet_TabelaDeFreteRota, &ClientDataSet::recordChanged, this, [this] { atualizaEstado(); });
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int pagina) {
        // Leaving the search page loads the table selected there. The Browse test protects a table
        // being inserted or edited, which would otherwise be replaced by the selected one.
        if (pagina != 0 && ClientDataSet_TabelaDeFrete->state() == DataSetState::Browse)
            carregaTabelaSelecionadaSeOutra();
        atualizaEstado();
    });
    // The signal is activated, which comes from a choice of the user and not from the control
    // following its record.
    connect(DBComboBox_TipoDeTabela, &QComboBox::activated, this, [this] {
        ClientDataSet *tab = ClientDataSet_TabelaDeFrete;
        if (tab->state() == DataSetState::Insert) {
            // The choice has to reach the record first, because mostraPainelDoTipo reads the type
            // from the dataset and not from the combo.
            ui::commitDataControls(TabSheet_Cadastro);
            mostraPainelDoTipo();
        } else if (tab->isEditing()) {
            tab->cancel();   // the kind of an existing table never changes
        } else {
            mostraPainelDoTipo();
        }
    });
}

void TForm_TabelaCadastro::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window can be shown more than once, for instance after being hidden. The lists are read on
    // the first occasion, and later ones keep the user's page and search.
    if (m_mostrado)
        return;
    m_mostrado = true;
    // The lists come before the search mode because ModoDePesquisa works on a form whose packet is
    // already open.
    abreListas();
    PageControl->setCurrentWidget(TabSheet_Pesquisar);
    ModoDePesquisa(false);
}

// Every level of the packet, down to the brackets, follows the table row.
void TForm_TabelaCadastro::abreAninhados()
{
    // Masters stand before their details in this list. Opening follows it forwards, since a nested
    // dataset needs an open master, and closing follows it backwards, so brackets close before
    // their routes and routes before their validities.
    const QList<ClientDataSet *> niveis = {ClientDataSet_TabelaDeFreteVigencia, ClientDataSet_Divisao, ClientDataSet_TabelaObs,
                                            ClientDataSet_TabelaDeFreteRota, ClientDataSet_RelRota, ClientDataSet_TabelaDeFreteTarifa,
                                            ClientDataSet_Desconto, ClientDataSet_RelRotaItem};
    // a deeper level may still hold the rows of the packet read before
    for (auto it = niveis.rbegin(); it != niveis.rend(); ++it)
        if ((*it)->active())
            (*it)->close();
    for (ClientDataSet *ds : niveis)
        ds->open();
}

void TForm_TabelaCadastro::abreListas()
{
    // The table packet is indispensable, so its failure is passed on, after the waiting window has
    // been closed. The other lists are optional and are opened one by one in their own try block,
    // so a failing list doesn't keep the next from opening.
    shell::MostraProcessa(QStringLiteral("Aguarde! Abrindo Tabelas de Frete"));
    try {
        ClientDataSet_TabelaDeFrete->open();
        abreAninhados();
    } catch (const std::exception &) {
        shell::FechaProcessa();
        throw;
    }
    // Lists of other registers: a missing one leaves its list empty.
    for (ClientDataSet *ds : {ClientDataSet_GrupoDeReajuste, ClientDataSet_ChaveDeAcessoOrigem, ClientDataSet_ChaveDeAcessoDestino,
                              ClientDataSet_Filial, ClientDataSet_Estado, ClientDataSet_Regiao, ClientDataSet_Regioes,
                              ClientDataSet_Obs, ClientDataSet_Pruduto}) {
        try {
            ds->open();
        } catch (const std::exception &) {
        }
    }
    shell::FechaProcessa();
    // The kinds of origin and destination can be filled in just now, after their datasets were
    // opened. A dataset that failed to open yields no items.
    m_origem->clear();
    m_origem->addItems(itensDe(ClientDataSet_ChaveDeAcessoOrigem, QStringLiteral("%1")));
    m_destino->clear();
    m_destino->addItems(itensDe(ClientDataSet_ChaveDeAcessoDestino, QStringLiteral("%1")));
    atualizaEstado();
}

// Turns each row into one text by filling the markers of `formato` with the fields in their order,
// and stops when no marker remains. With "%1 - %2" and a row holding 12 and SUL the item is "12 -
// SUL"; with "%1" the first field alone is used. A closed dataset gives an empty list.
QStringList TForm_TabelaCadastro::itensDe(ClientDataSet *ds, const QString &formato) const
{
    QStringList itens;
    if (!ds->active())
        return itens;
    for (int i = 0; i < ds->recordCount(); ++i) {
        QString s = formato;
        for (int c = 0; c < ds->fieldCount() && s.contains(QStringLiteral("%")); ++c)
            s = s.arg(ds->valueAt(i, ds->field(c)).toString().trimmed());
        itens << s;
    }
    return itens;
}

// The date is asked of the server so that a wrong clock on the workstation doesn't enter the
// records. The time is set to midnight.
QDateTime TForm_TabelaCadastro::dataDoServidor()
{
    const QDate d = m_licenca->connection()->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    return QDateTime(d, QTime(0, 0));
}

void TForm_TabelaCadastro::ModoDePesquisa(bool tabelaGeral)
{
    // setChecked raises toggled, which calls this method again with the same value. There the
    // button already agrees, so the nesting stops after one level.
    if (m_radioGeral->isChecked() != tabelaGeral)
        (tabelaGeral ? m_radioGeral : m_radioClientes)->setChecked(true);
    m_painelPesquisa->setVisible(!tabelaGeral);
    DBGrid_Clientes->setVisible(!tabelaGeral);
    DBGrid_TabelaGeral->setVisible(tabelaGeral);
    if (tabelaGeral) {
        // The list of the mode being left is closed, so its old rows are gone when the user
        // returns and a new search or listing is needed.
        ClientDataSet_PesquisarCliente->close();
        shell::AbreComEspera(*ClientDataSet_PesquisarTabelaGeral, QStringLiteral("Aguarde! Pesquisando Tabela Geral"));
    } else {
        ClientDataSet_PesquisarTabelaGeral->close();
    }
}

void TForm_TabelaCadastro::Pesquisar(const QString &pesquisarPor, const QString &digitado)
{
    // Text that matches neither CNPJ/CPF nor FANTASIA is taken as RAZÃO SOCIAL.
    const PesquisaPor por = pesquisarPor == QLatin1String("CNPJ/CPF") ? PesquisaPor::Cnpj
                            : pesquisarPor == QLatin1String("FANTASIA") ? PesquisaPor::Fantasia
                                                                        : PesquisaPor::RazaoSocial;
    // The text ends at "where " and doesn't join CLIENTE to TABELADEFRETE, so that join has to
    // come with the search condition the helper adds. The tail is empty because no validity is
    // selected here.
    PesquisaTabelasDeClientes(*ClientDataSet_PesquisarCliente, por, digitado,
                              QStringLiteral("Select Cli.Cnpj, Cli.Filial, Cli.Inscricao, Cli.Fantasia, Cli.RazaoSocial, Cli.TipoDeEndereco, "
                                             "Cli.Endereco, Cli.Numero, Cli.Bairro, Cli.Cidade, Cli.Uf, Cli.Cep From CLIENTE Cli, "
                                             "TABELADEFRETE Tab where "),
                              QString(), QStringLiteral("Tabela de Cliente não Cadastrada!"));
    // The active test comes first because a search that wasn't run may leave the dataset closed.
    // When it ran and found nothing, the focus returns to the text for another try.
    if (ClientDataSet_PesquisarCliente->active() && ClientDataSet_PesquisarCliente->isEmpty())
        Edit_Pesquisa->setFocus();
}

// In the client mode the Cnpj is the answer, because a client's table is stored under the client's
// Cnpj. With no row selected the result is empty, which the callers take as nothing to open.
QString TForm_TabelaCadastro::TabelaSelecionada() const
{
    if (m_radioGeral->isChecked())
        return campo(ClientDataSet_PesquisarTabelaGeral, "Tabela");
    return campo(ClientDataSet_PesquisarCliente, "Cnpj");
}

QString TForm_TabelaCadastro::tabelaAberta() const { return campo(ClientDataSet_TabelaDeFrete, "Tabela"); }

// Reads the selected table unless it is the one already loaded. Without this comparison a mere
// change of page would reread the packet and return to its first route.
void TForm_TabelaCadastro::carregaTabelaSelecionadaSeOutra()
{
    const QString sel = TabelaSelecionada();
    if (!sel.isEmpty() && sel != tabelaAberta())
        AbreTabelaDeFrete(sel);
}

// Loads the whole packet of one table and goes to the table page. A blank key is ignored. Pending
// changes aren't saved here: a caller that needs them must confirm first, as CopiarTabela does.
void TForm_TabelaCadastro::AbreTabelaDeFrete(const QString &tabela)
{
    if (tabela.trimmed().isEmpty())
        return;
    ClientDataSet *t = ClientDataSet_TabelaDeFrete;
    // The dataset is closed before the key is changed, because the parameter takes part in the
    // query at the next open.
    t->close();
    t->setParam(QStringLiteral("Tabela"), tabela.trimmed());
    shell::MostraProcessa(QStringLiteral("Aguarde! Abrindo Tabela de Frete"));
    try {
        t->open();
        abreAninhados();
    } catch (...) {
        // The waiting window would stay on the screen if the error passed without this.
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
    // The client is read before the panel is shown, as the refresh that follows takes the name
    // from that dataset.
    leCliente(tabela.trimmed());
    mostraPainelDoTipo();
    PageControl->setCurrentWidget(TabSheet_Cadastro);
    atualizaEstado();
}

// Loads the client's name and the sellers linked to the client. An error while reading the client
// is passed on, since the name belongs to the form; one while reading the sellers leaves their
// grid empty and lets the table open.
void TForm_TabelaCadastro::leCliente(const QString &cnpj)
{
    ClientDataSet_ClienteComTabelaCadastrada->close();
    ClientDataSet_ClienteComTabelaCadastrada->setParam(QStringLiteral("Cnpj"), cnpj);
    ClientDataSet_ClienteComTabelaCadastrada->open();
    ClientDataSet_Vendedor->close();
    ClientDataSet_Vendedor->setParam(QStringLiteral("Cnpj"), cnpj);
    try {
        ClientDataSet_Vendedor->open();
    } catch (const std::exception &) {
    }
}

void TForm_TabelaCadastro::mostraPainelDoTipo()
{
    const bool geral = campo(ClientDataSet_TabelaDeFrete, "TipoDeTabela") == kGeral;
    m_formCadastro->setRowVisible(Panel_Cliente, !geral);
    m_formCadastro->setRowVisible(Panel_Geral, geral);
    // The client edit stays bound to Tabela even while hidden. A general table has a free name, so
    // the CNPJ mask is removed to keep it from reshaping that name.
    DBEdit_Cliente->setEditMask(geral ? QString() : kMascaraCnpj);
    atualizaEstado();
}

// Recomputes titles and buttons from the datasets alone and keeps no state of its own, so it can
// be called as often as the signals come. Most reads go through campo, which gives blanks while a
// dataset is closed.
void TForm_TabelaCadastro::atualizaEstado()
{
    ClientDataSet *t = ClientDataSet_TabelaDeFrete;
    const bool geral = campo(t, "TipoDeTabela") == kGeral;
    const QString nome = geral ? campo(t, "Tabela") : campo(ClientDataSet_ClienteComTabelaCadastrada, "RazaoSocial");
    Label_NomeDoCliente->setText(geral ? QString() : campo(ClientDataSet_ClienteComTabelaCadastrada, "RazaoSocial"));
    Label_TituloRotas->setText(nome);
    // The last change is shown for a stored table that isn't being edited. The row is hidden
    // during an insert or edit and when no table is loaded, and the direct fieldByName below
    // depends on that test.
    const bool navegando = t->state() == DataSetState::Browse && !t->isEmpty();
    m_formCadastro->setRowVisible(Label_UltimaAlteracao, navegando);
    if (navegando) {
        const QDateTime quando = t->fieldByName(QStringLiteral("UltimaAlteracao"))->asDateTime();
        Label_UltimaAlteracao->setText(quando.isValid() ? quando.toString(QStringLiteral("dd/MM/yyyy hh:mm")) + QStringLiteral("  ") +
                                                              campo(t, "UsuarioQueAlterou")
                                                        : QString());
    }
    if (BitBtn_CopiarTabela)
        BitBtn_CopiarTabela->setEnabled(PermiteCopiarTabela());
    // Discounts can be registered just for a route whose origin is TABELA GERAL, so this follows
    // the current route.
    if (BitBtn_Desconto)
        BitBtn_Desconto->setEnabled(campo(ClientDataSet_TabelaDeFreteRota, "AcessarOrigem") == QLatin1String("TABELA GERAL"));
}

// Copying needs a validity to receive the routes and no route in it yet, so a copy can't mix with
// routes already there. Both active tests come before isEmpty, which would say nothing useful
// about a closed dataset.
bool TForm_TabelaCadastro::PermiteCopiarTabela() const
{
    return !m_somenteLeitura && ClientDataSet_TabelaDeFreteVigencia->active() && !ClientDataSet_TabelaDeFreteVigencia->isEmpty() &&
           ClientDataSet_TabelaDeFreteRota->active() && ClientDataSet_TabelaDeFreteRota->isEmpty();
}

// Validity "000" belongs to the administrators.
void TForm_TabelaCadastro::verificaAdministrador() const
{
    // Throws just when the three conditions hold together: validity "000", a branch other than 01
    // and a level other than 9. Branch 02 with level 5 is refused, while branch 01 passes with any
    // level, and level 9 passes in any branch.
    if (campo(ClientDataSet_TabelaDeFreteVigencia, "Vigencia") == QLatin1String("000") &&
        shell::Config().Filial.trimmed() != QLatin1String("01") && shell::Config().Nivel.trimmed() != QLatin1String("9"))
        throw data::DataSetError(QStringLiteral("Esta tabela pode ser alterada somente por usuários Administradores"));
}

// Called after a detail was changed, to put the stored table row in edit state too, so that the
// form no longer shows the table as untouched. A new table is already in insert state and is left
// as it is.
void TForm_TabelaCadastro::editaTabela()
{
    if (ClientDataSet_TabelaDeFrete->state() == DataSetState::Browse && !ClientDataSet_TabelaDeFrete->isEmpty())
        ClientDataSet_TabelaDeFrete->edit();
}

// --- toolbar -------------------------------------------------------------------------------

void TForm_TabelaCadastro::Novo()
{
    if (m_somenteLeitura)
        return;
    // With both search lists closed TabelaSelecionada returns nothing, so a row from an earlier
    // search can't be loaded over the new table. The client and the sellers are closed for the
    // same reason: their values belong to the previous table.
    ClientDataSet_PesquisarCliente->close();
    ClientDataSet_PesquisarTabelaGeral->close();
    ClientDataSet_ClienteComTabelaCadastrada->close();
    ClientDataSet_Vendedor->close();
    ClientDataSet *t = ClientDataSet_TabelaDeFrete;
    t->close();
    // Opens an empty packet with its full structure, nested levels included, so the appended row
    // is the only one in it.
    t->setParam(QStringLiteral("Tabela"), QStringLiteral("99"));
    t->open();
    abreAninhados();
    t->append();
    PageControl->setCurrentWidget(TabSheet_Cadastro);
    mostraPainelDoTipo();
    // Setting the focus makes eventFilter apply the CNPJ mask and empty the field, ready for the
    // client to be typed.
    DBEdit_Cliente->setFocus();
}

// Returns true when the changes were accepted or there was nothing to save, and false when a row
// was refused or the form is read-only. CopiarTabela depends on this answer before it goes on.
bool TForm_TabelaCadastro::Confirmar()
{
    if (m_somenteLeitura)
        return false;
    // Text still sitting in the control that has the focus reaches its dataset here; otherwise the
    // last value typed would be missing from the update.
    ui::commitDataControls(this);
    ClientDataSet *t = ClientDataSet_TabelaDeFrete;
    if (!t->active())
        return false;
    // Saving ends in a reopen, which would otherwise leave the user on the first route.
    const QString rota = campo(ClientDataSet_TabelaDeFreteRota, "Rota");
    try {
        // Details settle before their masters, brackets before routes and routes before
        // validities, because moving or posting a master changes which detail rows are in view.
        // The table row comes last.
        for (ClientDataSet *ds : {ClientDataSet_TabelaDeFreteTarifa, ClientDataSet_Desconto, ClientDataSet_RelRotaItem,
                                  ClientDataSet_TabelaDeFreteRota, ClientDataSet_RelRota, ClientDataSet_TabelaDeFreteVigencia,
                                  ClientDataSet_Divisao, ClientDataSet_TabelaObs})
            if (ds->active())
                ds->checkBrowseMode();
        t->checkBrowseMode();
    } catch (const data::SilentAbort &) {
        return false;
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
        return false;
    }
    if (t->changeCount() == 0)
        return true;
    // A change typed straight into a bracket or a route leaves the table row unposted: the
    // rule still holds for it.
    try {
        verificaAdministrador();
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
        return false;
    }
    int recusadas = 0;
    try {
        // Zero is the number of errors tolerated. The result counts the rows refused, and with one
        // or more of them the edits remain in the packet for the user to correct.
        recusadas = t->applyUpdates(0);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    if (recusadas > 0)
        return false;
    // Follows the accepted update, since it rereads the packet and so needs the new rows to be on
    // the server.
    marcaAlteracao();
    if (!rota.isEmpty())
        ClientDataSet_TabelaDeFreteRota->locate(QStringLiteral("Rota"), rota);
    atualizaEstado();
    return true;
}

// The server stamps the moment and the session's user; a failure here never reports.
void TForm_TabelaCadastro::marcaAlteracao()
{
    // The key is taken while the row is still loaded; after the close below tabelaAberta() would
    // give an empty string.
    const QString tabela = tabelaAberta();
    // The changes are already stored when this runs, so an error in the stamp or in the rereading
    // mustn't make Confirmar look as if it had failed.
    try {
        m_comercial->connection()->appServer().call(QStringLiteral("MarcaAlteracaoDaTabela"), {tabela});
        // read back under its own key (a new table was opened with a key that matches none)
        const QString rota = campo(ClientDataSet_TabelaDeFreteRota, "Rota");
        ClientDataSet *t = ClientDataSet_TabelaDeFrete;
        t->close();
        t->setParam(QStringLiteral("Tabela"), tabela);
        t->open();
        abreAninhados();
        if (!rota.isEmpty())
            ClientDataSet_TabelaDeFreteRota->locate(QStringLiteral("Rota"), rota);
    } catch (const std::exception &) {
    }
}

void TForm_TabelaCadastro::Cancelar()
{
    if (m_somenteLeitura)
        return;
    ClientDataSet *t = ClientDataSet_TabelaDeFrete;
    if (!t->active())
        return;
    // Two kinds of change have to go. Rows still being edited are cancelled first, from the
    // brackets up, and cancelUpdates below then drops the rows that were posted in memory but not
    // yet sent.
    for (ClientDataSet *ds : {ClientDataSet_TabelaDeFreteTarifa, ClientDataSet_Desconto, ClientDataSet_RelRotaItem,
                              ClientDataSet_TabelaDeFreteRota, ClientDataSet_RelRota, ClientDataSet_TabelaDeFreteVigencia,
                              ClientDataSet_Divisao, ClientDataSet_TabelaObs})
        if (ds->active() && ds->isEditing())
            ds->cancel();
    if (t->isEditing())
        t->cancel();
    t->cancelUpdates();
    // After cancelling a new table nothing is left in the packet, so the form goes back to the
    // search page. A stored table stays on view with its former values.
    if (t->isEmpty())
        PageControl->setCurrentWidget(TabSheet_Pesquisar);
    mostraPainelDoTipo();
}

void TForm_TabelaCadastro::Deletar()
{
    if (m_somenteLeitura)
        return;
    // The table to delete is the one selected on the search page, not the one loaded. With both
    // lists closed, as after Novo, the key is empty and nothing happens.
    const QString sel = TabelaSelecionada();
    if (sel.isEmpty())
        return;
    // Loading it serves two ends: the user sees what is about to go before answering, and the
    // packet holds the detail rows that have to be named in the deletion.
    AbreTabelaDeFrete(sel);
    PageControl->setCurrentWidget(TabSheet_Cadastro);
    if (!ui::askYesNo(QStringLiteral("Confirma a exclusão deste Tabela?")))
        return;
    // The search rows would go on listing a table that is being deleted.
    ClientDataSet_PesquisarCliente->close();
    ClientDataSet_PesquisarTabelaGeral->close();
    ClientDataSet *v = ClientDataSet_TabelaDeFreteVigencia;
    // The validities go one at a time with everything beneath them, then divisions and notes, and
    // the table row last. Up to applyUpdates these removals exist in the packet alone.
    while (!v->isEmpty()) {
        v->first();
        excluiVigenciaAtual();
    }
    esvazia(ClientDataSet_Divisao);
    esvazia(ClientDataSet_TabelaObs);
    ClientDataSet_TabelaDeFrete->remove();
    try {
        ClientDataSet_TabelaDeFrete->applyUpdates(0);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    PageControl->setCurrentWidget(TabSheet_Pesquisar);
}

// The target depends on the page: routes on the routes page, the list of the current mode on the
// search page. On the table page there is nothing to move through and the call has no effect.
void TForm_TabelaCadastro::Anterior()
{
    if (PageControl->currentWidget() == TabSheet_Rotas)
        ClientDataSet_TabelaDeFreteRota->prior();
    else if (PageControl->currentWidget() == TabSheet_Pesquisar)
        (m_radioGeral->isChecked() ? ClientDataSet_PesquisarTabelaGeral : ClientDataSet_PesquisarCliente)->prior();
}

void TForm_TabelaCadastro::Proximo()
{
    if (PageControl->currentWidget() == TabSheet_Rotas)
        ClientDataSet_TabelaDeFreteRota->next();
    else if (PageControl->currentWidget() == TabSheet_Pesquisar)
        (m_radioGeral->isChecked() ? ClientDataSet_PesquisarTabelaGeral : ClientDataSet_PesquisarCliente)->next();
}

void TForm_TabelaCadastro::Imprimir()
{
    // From the search page the selected row is what the user expects to print, so it is loaded
    // first if another table is in memory.
    if (PageControl->currentWidget() == TabSheet_Pesquisar)
        carregaTabelaSelecionadaSeOutra();
    ClientDataSet *t = ClientDataSet_TabelaDeFrete;
    // A table in insert state isn't stored yet, so it is refused in the same way as having no
    // table loaded.
    if (!t->active() || t->isEmpty() || t->state() == DataSetState::Insert) {
        ui::showMessage(QStringLiteral("Você precisa consultar uma tabela antes de imprimi-la..."));
        return;
    }
    const bool geral = campo(t, "TipoDeTabela") == kGeral;
    const QString nome = geral ? QStringLiteral("TABELA GERAL") : campo(ClientDataSet_ClienteComTabelaCadastrada, "RazaoSocial");
    // An empty std::function would throw when called, hence the test. The route and the code of
    // the current bracket go along with the table key, and both are blank if the route has no
    // brackets.
    if (imprimeTabela)
        imprimeTabela(tabelaAberta(), campo(ClientDataSet_TabelaDeFreteTarifa, "Rota"), campo(ClientDataSet_TabelaDeFreteTarifa, "Tarifa"),
                      nome);
}

// --- table page ----------------------------------------------------------------------------

static data::DataPacket linhas(remote::ConnectionBroker *c, const QString &sql, const data::Params &params)
{
    // A single read whose rows are returned to the caller, without disturbing a dataset of the
    // form.
    return c->open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), sql, params, -1}).packet;
}

// Turns the typed text into a table key and settles what it refers to. If a table exists under
// that key it is opened, and the new row is given up; otherwise the client is looked up, with the
// offer to register one that is missing. It is reached when the focus leaves the client field and
// from the look-up button.
void TForm_TabelaCadastro::ValidaClienteDaTabela(const QString &digitada)
{
    ClientDataSet *t = ClientDataSet_TabelaDeFrete;
    const QString chave = ChaveDaTabelaDigitada(digitada);
    if (chave.isEmpty())
        return;
    // The normalised key replaces the typed text, so the record holds the same form that the
    // queries below search for.
    if (t->isEditing())
        poe(t, "Tabela", chave);
    const data::Params p{Param{QStringLiteral("Cnpj"), chave}};
    if (!linhas(m_comercial, QStringLiteral("Select Tabela From TABELADEFRETE where Tabela=:Cnpj"), p).rows.isEmpty()) {
        // Ends the insert before the packet is closed and reopened under the existing key, so the
        // abandoned new row doesn't linger in insert state.
        if (t->state() == DataSetState::Insert)
            t->cancel();
        AbreTabelaDeFrete(chave);
        return;
    }
    leCliente(chave);
    if (ClientDataSet_ClienteComTabelaCadastrada->isEmpty()) {
        if (!ui::askYesNo(QStringLiteral("Cliente não encontrado, Incluir agora ?"))) {
            // While inserting, gaining the focus empties the field, so the user starts with a
            // clear one.
            DBEdit_Cliente->setFocus();
            return;
        }
        const QString nova = cadastraCliente ? cadastraCliente(chave) : QString();
        // If the registration returned no key, a blank is looked up instead. It stands for no
        // client, so the dataset is left without a name that belongs to someone else.
        leCliente(nova.trimmed().isEmpty() ? QStringLiteral(" ") : nova.trimmed());
    }
    atualizaEstado();
}

// The typed header is posted before a validity or a division is added under it.
bool TForm_TabelaCadastro::gravaCabecalhoParaDetalhe()
{
    // Returns false when there is no table row to hang a detail on, and the callers stop.
    // Otherwise the text typed on the page is committed and the row posted, so that the new detail
    // inherits the final key.
    ClientDataSet *t = ClientDataSet_TabelaDeFrete;
    if (m_somenteLeitura || !t->active() || t->isEmpty())
        return false;
    ui::commitDataControls(TabSheet_Cadastro);
    if (t->isEditing())
        t->post();
    return true;
}

// Takes the greater of two proposals: the next code after the rows in memory, which may include
// unsaved ones, and the server's, which knows what is stored. If memory holds up to 00007 it
// proposes 00008; a server answer of 00012 wins. The comparison is between texts, which orders
// codes correctly as long as both are padded to the same width.
QString TForm_TabelaCadastro::codigoNovo(const char *nome, ClientDataSet *ds, int largura)
{
    const QString local = proximoCodigoDe(ds, nome, largura);
    const QString servidor = m_comercial->appServer()
                                 .call(QStringLiteral("ProximoCodigoDaTabelaDeFrete"),
                                       {QString::fromLatin1(nome), campo(ClientDataSet_TabelaDeFrete, "Tabela"),
                                        campo(ClientDataSet_TabelaDeFreteVigencia, "Vigencia"),
                                        campo(ClientDataSet_TabelaDeFreteRota, "Rota")})
                                 .toString();
    return servidor > local ? servidor : local;
}

void TForm_TabelaCadastro::NovaVigencia()
{
    ClientDataSet *v = ClientDataSet_TabelaDeFreteVigencia;
    if (!gravaCabecalhoParaDetalhe())
        return;
    // Worked out from the rows in memory without asking the server. If "001" is present the next
    // code is "002", which is greater than "001", and the method ends without adding anything.
    const QString codigo = proximoCodigoDe(v, "Vigencia", 3);
    if (codigo > QLatin1String("001"))   // the register keeps one validity per table
        return;
    const QDateTime hoje = dataDoServidor();
    v->append();
    poe(v, "Vigencia", codigo);
    poe(v, "PeriodoInicial", hoje);
    // The end lies 365 days on, not a calendar year, so a period that spans a leap day ends one
    // day earlier than the same date next year.
    poe(v, "PeriodoFinal", hoje.addDays(365));
    v->post();
    atualizaEstado();
}

void TForm_TabelaCadastro::NovaDivisao()
{
    ClientDataSet *d = ClientDataSet_Divisao;
    if (!gravaCabecalhoParaDetalhe())
        return;
    // The code is obtained before the append, while the dataset still holds just finished rows.
    // The new row then stays open so the description can be typed; Confirmar posts it.
    const QString codigo = codigoNovo("DivisaoDaTabela", d, 3);
    d->append();
    poe(d, "DivisaoDaTabela", codigo);
}

void TForm_TabelaCadastro::CopiarTabela()
{
    if (!PermiteCopiarTabela())
        return;
    // The copy is made on the server from what is stored there, so the table and its validity have
    // to be saved first. If saving fails, nothing is copied.
    if (ClientDataSet_TabelaDeFrete->changeCount() > 0 || ClientDataSet_TabelaDeFrete->isEditing())
        if (!Confirmar())
            return;
    // The list of general tables is opened the first time it is needed. A failure leaves it
    // closed, and the choice dialog still opens.
    if (!ClientDataSet_TabelaGeral->active()) {
        try {
            ClientDataSet_TabelaGeral->open();
        } catch (const std::exception &) {
        }
    }
    // Not const because it is passed by reference to the server call below. An empty choice means
    // the user gave up.
    QString origem = EscolheTabelaParaCopiar(*this);
    if (origem.isEmpty())
        return;
    // Both keys are kept in local strings because the reload below replaces the records they are
    // read from.
    const QString tabela = tabelaAberta();
    const QString vigencia = campo(ClientDataSet_TabelaDeFreteVigencia, "Vigencia");
    try {
        const bool copiou = m_comercial->connection()->appServer().call(
            QStringLiteral("DuplicarTabela"), {remote::Arg::ref(origem), tabela, vigencia}).toBool();
        if (!copiou)
            return;
    } catch (const data::RemoteError &e) {
        ui::showMessage(QStringLiteral("Tabela não pode ser duplicada ! \r") + e.message());
        return;
    }
    // The copied routes exist on the server and not in this packet, so the table is loaded again
    // and the same validity is made current.
    AbreTabelaDeFrete(tabela);
    ClientDataSet_TabelaDeFreteVigencia->locate(QStringLiteral("Vigencia"), vigencia);
}

void TForm_TabelaCadastro::Observacoes()
{
    if (m_somenteLeitura || !ClientDataSet_TabelaDeFrete->active() || ClientDataSet_TabelaDeFrete->isEmpty())
        return;
    EditaObservacoes(*this);
}

// --- routes page ---------------------------------------------------------------------------

void TForm_TabelaCadastro::NovaRota()
{
    ClientDataSet *v = ClientDataSet_TabelaDeFreteVigencia;
    ClientDataSet *r = ClientDataSet_TabelaDeFreteRota;
    ClientDataSet *t = ClientDataSet_TabelaDeFreteTarifa;
    if (m_somenteLeitura || !v->active() || v->isEmpty())
        return;
    ui::commitDataControls(TabSheet_Rotas);
    // The owners are settled from the top down before a route is added: table, validity, then a
    // route still open. If that route is refused, the new one isn't started.
    if (ClientDataSet_TabelaDeFrete->isEditing())
        ClientDataSet_TabelaDeFrete->post();
    if (v->isEditing())
        v->post();
    if (r->isEditing() && !ConfirmaRota())
        return;
    // What the new route copies: the current route and its brackets, in order.
    const bool primeira = r->isEmpty();
    // The values are taken before the append, because afterwards the current route is the new one
    // and the nested brackets are its own, still empty.
    QVariantList rotaAtual;
    for (const char *c : {"AcessarOrigem", "AcessarDestino", "ChaveOrigem", "ChaveDestino", "Produto"})
        rotaAtual << (primeira ? QVariant() : r->fieldByName(QString::fromLatin1(c))->value());
    static const QStringList colunas = {
        "Tarifa", "TipoDeTabela", "De", "Ate", "UnidadeDeMedida", "Operador", "Valor", "ValorMinimo", "ValorExcedente", "PesoExcedente",
        "FreteValorAte", "FreteValorAcima", "ValorDaNota", "FreteValorMinimo", "Cat", "Despacho", "PedagioAte", "PedagioPeso",
        "PedagioAcima", "Gris", "GrisMinimo", "Seguro", "Outros", "Taxas", "ValorPorNotaFiscal", "TaxaDeColeta", "TaxaDeEntrega",
        "ValorMinimoDoFrete", "TabelaMaisIcms"};
    QList<QVariantList> tarifas;
    if (!primeira) {
        // Sorting by code makes the record index follow the order of the brackets, so the copies
        // are added in that same order.
        t->setIndexFieldNames(QStringLiteral("Tarifa"));
        for (int i = 0; i < t->recordCount(); ++i) {
            QVariantList linha;
            // Values are stored and written back by position, so `linha[c]` belongs to
            // `colunas[c]`; the list may grow without other changes here.
            for (const auto &c : colunas)
                linha << t->valueAt(i, t->fieldByName(c));
            tarifas << linha;
        }
    }
    // Asked for before the append, so the server receives the code of the route still current and
    // not a blank one.
    const QString novaRota = codigoNovo("Rota", r, 5);

    // While this is set, writing the kinds of origin and destination doesn't clear their keys. It
    // has to be lowered on each way out: the early return of the first route, the catch block and
    // the normal end.
    m_copiando = true;
    try {
        r->append();
        poe(r, "Tabela", ClientDataSet_TabelaDeFrete->fieldByName(QStringLiteral("Tabela"))->value());
        poe(r, "Vigencia", v->fieldByName(QStringLiteral("Vigencia"))->value());
        poe(r, "Rota", novaRota);
        poe(r, "PropriaOuFobDirigido", QStringLiteral("PROPRIA"));
        if (primeira) {
            // The first route of a validity has nothing to copy, so it gets this default cubage
            // and stays in insert state. Its ends are still blank, and the check before posting
            // would refuse it now.
            poe(r, "Cubagem", 300.0);
            m_copiando = false;
            atualizaEstado();
            return;   // stays open for the ends to be chosen
        }
        const char *nomes[] = {"AcessarOrigem", "AcessarDestino", "ChaveOrigem", "ChaveDestino", "Produto"};
        for (int i = 0; i < 5; ++i)
            poe(r, nomes[i], rotaAtual[i]);
        // The route is posted before its brackets, because they are nested in its record. This
        // post goes through the same check of the ends as a typed route.
        r->post();
        for (const auto &linha : tarifas) {
            t->append();
            poe(t, "Tabela", r->fieldByName(QStringLiteral("Tabela"))->value());
            poe(t, "Vigencia", r->fieldByName(QStringLiteral("Vigencia"))->value());
            poe(t, "Rota", r->fieldByName(QStringLiteral("Rota"))->value());
            for (int c = 0; c < colunas.size(); ++c)
                t->fieldByName(colunas[c])->setValue(linha[c]);
            t->post();
        }
        // The appends leave the last bracket current; this shows the new route from its first one.
        t->first();
    } catch (...) {
        m_copiando = false;
        throw;
    }
    m_copiando = false;
    atualizaEstado();
}

// Returns true also when no route is open, so callers can use it as a condition for going on. The
// silent abort of the check becomes false, while other errors pass to the caller.
bool TForm_TabelaCadastro::ConfirmaRota()
{
    ClientDataSet *r = ClientDataSet_TabelaDeFreteRota;
    ui::commitDataControls(TabSheet_Rotas);
    if (!r->isEditing())
        return true;
    try {
        r->post();
    } catch (const data::SilentAbort &) {
        return false;
    }
    editaTabela();
    return true;
}

void TForm_TabelaCadastro::NovaTarifa()
{
    ClientDataSet *r = ClientDataSet_TabelaDeFreteRota;
    ClientDataSet *t = ClientDataSet_TabelaDeFreteTarifa;
    // A route that is still being inserted counts as present, even if the dataset reports no
    // stored row; the next step then has to confirm it.
    if (m_somenteLeitura || !r->active() || (r->isEmpty() && !r->isEditing()))
        return;
    if (r->isEditing() && !ConfirmaRota())
        return;
    if (t->isEditing())
        t->post();
    // The last bracket by code continues the scale.
    int ultima = -1;
    // Finds the greatest code by comparing texts, whatever order the rows are in. `ultima` stays
    // at -1 when the route has no brackets, which later selects the defaults.
    QString maior;
    for (int i = 0; i < t->recordCount(); ++i) {
        const QString c = t->valueAt(i, t->fieldByName(QStringLiteral("Tarifa"))).toString().trimmed();
        if (c > maior) {
            maior = c;
            ultima = i;
        }
    }
    QVariantList anterior;
    // The code and the limits De and Ate are missing from this list on purpose of the method's
    // logic: they are computed for the new bracket, not copied.
    static const QStringList copiadas = {
        "TipoDeTabela", "UnidadeDeMedida", "Operador", "Valor", "ValorMinimo", "ValorExcedente", "PesoExcedente", "FreteValorAte",
        "FreteValorAcima", "ValorDaNota", "FreteValorMinimo", "Cat", "Despacho", "PedagioAte", "PedagioPeso", "PedagioAcima", "Gris",
        "GrisMinimo", "Seguro", "Outros", "Taxas", "ValorPorNotaFiscal", "TaxaDeColeta", "TaxaDeEntrega", "ValorMinimoDoFrete",
        "TabelaMaisIcms"};
    double ate = 0;
    if (ultima >= 0) {
        // Brackets follow one another without a gap. If the last one ends at 50, the new one
        // starts at 51 and runs to FimDaEscala. If the last one already ends at FimDaEscala there
        // is no range left, so the user has to lower its limit before adding another.
        ate = t->valueAt(ultima, t->fieldByName(QStringLiteral("Ate"))).toDouble();
        if (ate == FimDaEscala)
            return;   // the scale of the route is complete
        for (const auto &c : copiadas)
            anterior << t->valueAt(ultima, t->fieldByName(c));
    }
    const QString tarifa = codigoNovo("Tarifa", t, 5);
    t->append();
    poe(t, "Tabela", r->fieldByName(QStringLiteral("Tabela"))->value());
    poe(t, "Vigencia", r->fieldByName(QStringLiteral("Vigencia"))->value());
    poe(t, "Rota", r->fieldByName(QStringLiteral("Rota"))->value());
    poe(t, "Tarifa", tarifa);
    poe(t, "Ate", FimDaEscala);
    // The first bracket of a route begins at 1 and covers the whole scale. It is left open, since
    // its price still has to be typed.
    if (ultima < 0) {
        poe(t, "De", 1.0);
        poe(t, "UnidadeDeMedida", QStringLiteral("KG"));
        poe(t, "Operador", QStringLiteral("="));
        poe(t, "TabelaMaisIcms", QStringLiteral("SIM"));
        return;   // open for editing
    }
    poe(t, "De", ate + 1);
    for (int c = 0; c < copiadas.size(); ++c)
        t->fieldByName(copiadas[c])->setValue(anterior[c]);
    // A following bracket is complete with the copied values, so it is posted at once and can be
    // adjusted in the grid.
    t->post();
    editaTabela();
}

void TForm_TabelaCadastro::excluiRotaAtual()
{
    ClientDataSet *r = ClientDataSet_TabelaDeFreteRota;
    const QString rota = campo(r, "Rota");
    // Brackets and discounts follow the current route, so they are emptied while it is still
    // current; removed later they would belong to another route.
    esvazia(ClientDataSet_TabelaDeFreteTarifa);
    esvazia(ClientDataSet_Desconto);
    ClientDataSet *rel = ClientDataSet_RelRota;
    ClientDataSet *item = ClientDataSet_RelRotaItem;
    // Relationships hang from the validity and mention routes by code, so deleting a route doesn't
    // reach them. Each relationship is made current in turn, and the item that names this route is
    // removed from it.
    for (rel->first(); !rel->eof(); rel->next())
        if (item->locate(QStringLiteral("Rota"), rota))
            item->remove();
    // remove() acts on the current record, so the route is located once more by the code noted at
    // the start.
    r->locate(QStringLiteral("Rota"), rota);
    r->remove();
}

// The server deletes only the rows the packet names: routes and relationships go first.
void TForm_TabelaCadastro::excluiVigenciaAtual()
{
    // The first row is taken again on each pass, because the removal shifts the remaining ones.
    // Routes clear their own items out of the relationships, and what is left of the relationships
    // goes afterwards.
    while (!ClientDataSet_TabelaDeFreteRota->isEmpty()) {
        ClientDataSet_TabelaDeFreteRota->first();
        excluiRotaAtual();
    }
    while (!ClientDataSet_RelRota->isEmpty()) {
        ClientDataSet_RelRota->first();
        esvazia(ClientDataSet_RelRotaItem);
        ClientDataSet_RelRota->remove();
    }
    ClientDataSet_TabelaDeFreteVigencia->remove();
}

void TForm_TabelaCadastro::ExcluiVigencia()
{
    ClientDataSet *v = ClientDataSet_TabelaDeFreteVigencia;
    // The question comes last in the condition, so it appears just when there is a validity that
    // may be deleted.
    if (m_somenteLeitura || !v->active() || v->isEmpty() || !ui::askYesNo(QStringLiteral("Confirma a exclusão desta Vigência ?")))
        return;
    if (v->isEditing())
        v->cancel();
    excluiVigenciaAtual();
    editaTabela();
}

void TForm_TabelaCadastro::ExcluiRota()
{
    ClientDataSet *r = ClientDataSet_TabelaDeFreteRota;
    if (m_somenteLeitura || !r->active() || r->isEmpty() || !ui::askYesNo(QStringLiteral("Confirma a exclusão desta Rota ?")))
        return;
    // A pending edit of the route is dropped before the deletion, so the check of its ends isn't
    // run on a route about to go.
    if (r->isEditing())
        r->cancel();
    excluiRotaAtual();
    editaTabela();
}

void TForm_TabelaCadastro::ExcluiTarifa()
{
    ClientDataSet *t = ClientDataSet_TabelaDeFreteTarifa;
    if (m_somenteLeitura || !t->active() || t->isEmpty() || !ui::askYesNo(QStringLiteral("Confirma a exclusão desta Tarifa ?")))
        return;
    // A bracket has no details of its own, so it can be removed directly.
    t->remove();
    editaTabela();
}

void TForm_TabelaCadastro::InformaOrigem()
{
    // The kind chosen in the combo has to be in the record before the dialog asks for the matching
    // key. The flag tells the dialog which end is meant: true for the origin, false for the
    // destination.
    ui::commitDataControls(TabSheet_Rotas);
    InformaChaveDaRota(*this, true);
}

void TForm_TabelaCadastro::InformaDestino()
{
    ui::commitDataControls(TabSheet_Rotas);
    InformaChaveDaRota(*this, false);
}

// These dialogs receive the form itself and work on its datasets, so changes made there are part
// of the same packet that Confirmar saves.
void TForm_TabelaCadastro::RelacionamentoDeRotas() { EditaRelacionamentos(*this); }
void TForm_TabelaCadastro::CadastroDeDesconto() { EditaDesconto(*this); }
void TForm_TabelaCadastro::VisualizaRotasTarifas() { MostraRotasTarifas(*this); }

// --- keys ----------------------------------------------------------------------------------

bool TForm_TabelaCadastro::eventFilter(QObject *watched, QEvent *event)
{
    // In insert state the client field starts over whenever it gains the focus and is checked when
    // it loses it. On a stored table neither branch applies, so visiting the field doesn't alter
    // the key.
    if (watched == DBEdit_Cliente && event->type() == QEvent::FocusIn && ClientDataSet_TabelaDeFrete->state() == DataSetState::Insert) {
        DBEdit_Cliente->setEditMask(kMascaraCnpj);
        DBEdit_Cliente->setValue(QString());
    } else if (watched == DBEdit_Cliente && event->type() == QEvent::FocusOut &&
               ClientDataSet_TabelaDeFrete->state() == DataSetState::Insert) {
        ValidaClienteDaTabela(DBEdit_Cliente->value());
    } else if ((watched == DBGrid_Clientes || watched == DBGrid_TabelaGeral) && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        // Enter opens the selected table and is consumed, so the grid doesn't act on it as well.
        // Other keys go on to the normal handling.
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            AbreTabelaDeFrete(TabelaSelecionada());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm_TabelaCadastro::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape: close(); return;
    // In read-only mode the editing keys are swallowed without effect, not passed to the base
    // class.
    case Qt::Key_F5: if (!m_somenteLeitura) Novo(); return;
    case Qt::Key_F6: if (!m_somenteLeitura) Confirmar(); return;
    case Qt::Key_F7: if (!m_somenteLeitura) Cancelar(); return;
    case Qt::Key_F9: Anterior(); return;
    case Qt::Key_F10: Proximo(); return;
    case Qt::Key_K:
        // With Ctrl the key hands the form to the capture hook, if one is installed. A plain K
        // goes on to the base class like other keys.
        if (event->modifiers() & Qt::ControlModifier) {
            if (auto &hooks = ui::screenHooks(); hooks.capture)
                hooks.capture(this, windowTitle());
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace cv::freight
