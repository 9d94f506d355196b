/*
 * Searches a branch's loads, edits one load and moves documents between an available and a
 * selected tree, then has the server make the delivery list, the shipment notice and the data for
 * two printed reports. The trees' document nodes hold row numbers of ClientDataSet_Disponiveis, an
 * in-memory working set; a move also adds or removes the load's items, which reach the server when
 * Salvar applies the load. Loads are read through abreCargas, and the data set's hooks run
 * cargaMudou to bring the unbound controls in line. mostraPaginas hides the search page while
 * changes are unsaved, and a load in situation CargaGerada takes no more moves.
 */
#include "loads/assembly/CargaNova.h"

#include "delivery/lists/InclusaoRemota.h"
#include "delivery/lists/RegrasRelacaoDeEntrega.h"
#include "loads/assembly/ArvoreDoTreeWidget.h"
#include "loads/assembly/CaminhoNaArvore.h"
#include "loads/assembly/Consultas.h"
#include "loads/assembly/DetalhesCarga.h"
#include "loads/assembly/MapaDeSeparacao.h"
#include "loads/assembly/RegrasDaCarga.h"
#include "loads/assembly/TelasDeCarga.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/PesquisasFrota.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"
#include "shell/Validacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QScopeGuard>

namespace cv::loads {

using data::ClientDataSet;
using shell::ErroDeConversao;
using shell::FormataDocumento;
using shell::IncrementaComZeros;
using shell::RemoveCaracteres;
using shell::SoNumeros;
using shell::ValidaCnpjCpf;

namespace {

// Needed for literals with accented letters: QLatin1String would make a character of each UTF-8
// byte, so a two-byte letter such as ã would show as two wrong ones.
QString t8(const char *s) { return QString::fromUtf8(s); }
// Bound as the DataZero parameter of both document queries in abreDocumentos, so a change here
// reaches the available and the selected documents alike.
const QDateTime DataZero(QDate(1900, 1, 1), QTime(0, 0));

} // namespace

// The order of the build matters: widgets, then most of the signal wiring, then the data set
// hooks, and last the first abreCargas, whose hooks run cargaMudou and mostraPaginas over controls
// made before. A search run earlier would reach pointers not yet set. The brokers pass through
// brokerDaTela with the name of their server, so a caller may leave them out, as
// registraTelaDeCargaNova does.
TForm_CargaNova::TForm_CargaNova(remote::ConnectionBroker *operacional, remote::ConnectionBroker *logistica,
                                 remote::ConnectionBroker *promocional, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional"))),
      m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica"))),
      m_promocional(shell::brokerDaTela(promocional, QStringLiteral("Promocional"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    setObjectName(QStringLiteral("Form_CargaNova"));
    setWindowTitle(QStringLiteral("Montagem de Carga"));
    // Closing the window also deletes it, with the data sets and widgets it parents. It therefore
    // has to be created with new, and code that calls close() should leave at once, as
    // keyPressEvent does.
    setAttribute(Qt::WA_DeleteOnClose);
    // PesquisaVeiculo, ParceiroExit and the search for a document number reach their dialogs
    // through these function members, so another function can answer in place of a window. This
    // one hands its answer back through both references, and an empty plate counts as nothing
    // chosen.
    pesquisaVeiculo = [](QString &nome, QString &placa) { registers::PesquisaVeiculoPorMotorista(nome, placa); };
    consultaCliente = [](const QString &tipo, const QString &texto, const QString &titulo) {
        return shell::ConsultaClienteBasica(tipo, texto, titulo);
    };
    perguntaTexto = [this](const QString &titulo, const QString &rotulo) {
        return QInputDialog::getText(this, titulo, rotulo);
    };

    ClientDataSet_Carga = telas::comNome(new ClientDataSet(this), "ClientDataSet_Carga");
    ClientDataSet_Carga->setRemoteServer(m_operacional);
    ClientDataSet_Carga->setProviderName(QStringLiteral("DataSetProvider_Carga"));
    // Null until abreCargas stores the set that comes back with the loads. The load set's open
    // hook can run mostraPaginas before that assignment, which is why mostraPaginas tests the
    // pointer.
    ClientDataSet_CargaItem = nullptr;
    // Filled from the logistics server, while the load and its items go to the operational one.
    // The two sets are not linked: incluiItem and excluiItem keep a row here and its item in the
    // load in step.
    ClientDataSet_Disponiveis = telas::comNome(new ClientDataSet(this), "ClientDataSet_Disponiveis");
    ClientDataSet_Disponiveis->setRemoteServer(m_logistica);
    ClientDataSet_Disponiveis->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    // The buttons start as children of the screen, and adding them to a layout moves them to the
    // widget that owns it, so one helper serves the top bar and the inner pages.
    const auto botao = [&](const char *nome, const QString &texto, QBoxLayout *onde) {
        auto *b = telas::comNome(new QToolButton(this), nome);
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        onde->addWidget(b);
        return b;
    };
    BitBtn_Nova = botao("BitBtn_Nova", QStringLiteral("Nova"), barra);
    BitBtn_Salvar = botao("BitBtn_Salvar", QStringLiteral("Salvar"), barra);
    BitBtn_Cancelar = botao("BitBtn_Cancelar", QStringLiteral("Cancelar"), barra);
    BitBtn_Deletar = botao("BitBtn_Deletar", QStringLiteral("Deletar"), barra);
    BitBtn_GerarRE = botao("BitBtn_GerarRE", t8("Gerar Relação de Entrega"), barra);
    BitBtn_MapaSeparacao = botao("BitBtn_MapaSeparacao", t8("Mapa de separação"), barra);
    barra->addWidget(new QLabel(QStringLiteral("Tipo"), this));
    ComboBox_TipoMapa = telas::comNome(new QComboBox(this), "ComboBox_TipoMapa");
    ComboBox_TipoMapa->addItems({QStringLiteral("ANALITICO"), QStringLiteral("SINTETICO")});
    barra->addWidget(ComboBox_TipoMapa);
    BitBtn_CargaDisponivel = botao("BitBtn_CargaDisponivel", QStringLiteral("Carga disponivel por loja"), barra);
    BitBtn_ReenviarEmail = botao("BitBtn_ReenviarEmail", QStringLiteral("Reenviar e-mail"), barra);
    BitBtn_Fechar = botao("BitBtn_Fechar", QStringLiteral("Fechar"), barra);
    barra->addStretch();

    PageControl = telas::comNome(new QTabWidget(this), "PageControl");
    raiz->addWidget(PageControl, 1);

    // --- Pesquisa ------------------------------------------------------------------------
    TabSheet_Pesquisa = telas::comNome(new QWidget, "TabSheet_Pesquisa");
    PageControl->addTab(TabSheet_Pesquisa, QStringLiteral("Pesquisa"));
    auto *pesquisa = new QVBoxLayout(TabSheet_Pesquisa);
    auto *criterios = new QHBoxLayout;
    pesquisa->addLayout(criterios);
    CheckBox_Abertas = telas::comNome(new QCheckBox(QStringLiteral("Cargas em Aberto"), this), "CheckBox_Abertas");
    CheckBox_Geradas = telas::comNome(new QCheckBox(QStringLiteral("Cargas Geradas"), this), "CheckBox_Geradas");
    CheckBox_Exportadas = telas::comNome(new QCheckBox(QStringLiteral("Cargas Exportadas"), this), "CheckBox_Exportadas");
    auto *situacoes = new QVBoxLayout;
    situacoes->addWidget(CheckBox_Abertas);
    situacoes->addWidget(CheckBox_Geradas);
    situacoes->addWidget(CheckBox_Exportadas);
    criterios->addLayout(situacoes);
    ComboBox_TipoDePesquisa = telas::comNome(new QComboBox(this), "ComboBox_TipoDePesquisa");
    ComboBox_TipoDePesquisa->addItems(
        {QStringLiteral("POR INTERVALO DE CARGA"), QStringLiteral("POR MOTORISTA"), QStringLiteral("POR VEICULO"), QStringLiteral("POR DATA")});
    Edit_CargaIni = telas::comNome(new QLineEdit(this), "Edit_CargaIni");
    Edit_CargaFim = telas::comNome(new QLineEdit(this), "Edit_CargaFim");
    MaskEdit_Motorista = telas::comNome(new ui::MaskEdit(this), "MaskEdit_Motorista");
    MaskEdit_Motorista->setEditMask(QStringLiteral("999.999.999-99;1;_"));
    MaskEdit_Veiculo = telas::comNome(new ui::MaskEdit(this), "MaskEdit_Veiculo");
    MaskEdit_Veiculo->setEditMask(QStringLiteral("AAA-9999;1;_"));
    MaskEdit_Veiculo->setUpperCase(true);
    // Both ends start at today, so with POR DATA chosen below, the first click on Pesquisar asks
    // for the same day that the constructor loads by itself.
    DateEdit_Inicial = telas::comNome(new ui::DateEdit(QDate::currentDate(), this), "DateEdit_Inicial");
    DateEdit_Final = telas::comNome(new ui::DateEdit(QDate::currentDate(), this), "DateEdit_Final");
    BitBtn_Pesquisar = botao("BitBtn_Pesquisar", QStringLiteral("Pesquisar"), criterios);
    auto *tipo = new QGridLayout;
    tipo->addWidget(new QLabel(QStringLiteral("Tipo de Pesquisa"), this), 0, 0);
    tipo->addWidget(ComboBox_TipoDePesquisa, 0, 1, 1, 3);
    tipo->addWidget(new QLabel(QStringLiteral("Carga de"), this), 1, 0);
    tipo->addWidget(Edit_CargaIni, 1, 1);
    tipo->addWidget(new QLabel(t8("até"), this), 1, 2);
    tipo->addWidget(Edit_CargaFim, 1, 3);
    tipo->addWidget(new QLabel(QStringLiteral("Motorista (CPF)"), this), 2, 0);
    tipo->addWidget(MaskEdit_Motorista, 2, 1);
    tipo->addWidget(new QLabel(t8("Veículo"), this), 2, 2);
    tipo->addWidget(MaskEdit_Veiculo, 2, 3);
    tipo->addWidget(new QLabel(QStringLiteral("Data de"), this), 3, 0);
    tipo->addWidget(DateEdit_Inicial, 3, 1);
    tipo->addWidget(new QLabel(t8("até"), this), 3, 2);
    tipo->addWidget(DateEdit_Final, 3, 3);
    // The button is already at position 1, after the check boxes at 0, so inserting the grid at 1
    // puts it between them: situations, criteria, Pesquisar.
    criterios->insertLayout(1, tipo);
    criterios->addStretch();
    ComboBox_TipoDePesquisa->setCurrentText(QStringLiteral("POR DATA"));
    // The order of these columns is repeated in the sort handler below, along with their number,
    // 7. A column added, removed or moved has to change in both places.
    DBGrid_Cargas = registers::novaGrade(this, "DBGrid_Cargas", ClientDataSet_Carga,
                                         {{QStringLiteral("NumeroDaCarga"), QStringLiteral("Numero da Carga"), 110, {}},
                                          {QStringLiteral("PlacaDoVeiculo"), QStringLiteral("Placa"), 80, {}},
                                          {QStringLiteral("Data"), QStringLiteral("Data"), 90, QStringLiteral("dd/mm/yyyy")},
                                          {QStringLiteral("Situacao"), QStringLiteral("Situacao"), 170, {}},
                                          {QStringLiteral("NomeDoMotorista"), QStringLiteral("Motorista"), 200, {}},
                                          {QStringLiteral("Observacao"), t8("Observação"), 200, {}},
                                          {QStringLiteral("AvisoDeEmbarque"), QStringLiteral("Aviso de Embarque - Email"), 220, {}}},
                                         registers::LinhaAtual::PelaSelecao);
    // Ctrl and Shift can mark several loads; the actions of this class read the data set's current
    // record, whatever else is marked.
    DBGrid_Cargas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid_Cargas->setContextMenuPolicy(Qt::CustomContextMenu);
    pesquisa->addWidget(DBGrid_Cargas, 1);
    // Sorts through the data set's index. The index received is the logical one, which dragging
    // columns does not change: 2 means Data wherever that column stands. With no list open the
    // click does nothing.
    connect(DBGrid_Cargas->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        static const char *campos[] = {"NumeroDaCarga", "PlacaDoVeiculo", "Data", "Situacao", "NomeDoMotorista", "Observacao", "AvisoDeEmbarque"};
        if (coluna >= 0 && coluna < 7 && ClientDataSet_Carga->active())
            ClientDataSet_Carga->setIndexFieldNames(QLatin1String(campos[coluna]));
    });
    // A table reports the menu position in the coordinates of its viewport, so the viewport maps
    // it to the screen; mapping from the grid would shift the menu by the size of the headings.
    // exec blocks until a choice is made, which lets the menu live on the stack.
    connect(DBGrid_Cargas, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Enviar E-Mail - Aviso de Embarque"), this, &TForm_CargaNova::EnviarAvisoDeEmbarque);
        menu.exec(DBGrid_Cargas->viewport()->mapToGlobal(p));
    });

    // --- Manutenção: header ----------------------------------------------------------------
    TabSheet_Manutencao = telas::comNome(new QWidget, "TabSheet_Manutencao");
    PageControl->addTab(TabSheet_Manutencao, t8("Manutenção"));
    auto *manutencao = new QVBoxLayout(TabSheet_Manutencao);
    auto *cabecalho = new QGridLayout;
    manutencao->addLayout(cabecalho);
    // These edits work on the current load's field directly, unlike the loading date and the
    // transport choice, which are copied by handlers. A new editable field also belongs in the
    // list in mostraPaginas, or it stays open to typing in a generated load.
    const auto dbEdit = [&](const char *nome, const char *fieldName) {
        auto *e = telas::comNome(new ui::DBEdit(this), nome);
        e->setDataField(ClientDataSet_Carga, QLatin1String(fieldName));
        return e;
    };
    DBEdit_NumeroDaCarga = dbEdit("DBEdit_NumeroDaCarga", "NumeroDaCarga");
    // The number is not typed: Nova puts in the CargaNova constant, and Salvar reads the number
    // from the record after the update is applied.
    DBEdit_NumeroDaCarga->setReadOnly(true);
    DBEdit_Doca = dbEdit("DBEdit_Doca", "Doca");
    DBEdit_Observacao = dbEdit("DBEdit_Observacao", "Observacao");
    DBEdit_Pallets = dbEdit("DBEdit_Pallets", "Pallets");
    DBEdit_PalletsChep = dbEdit("DBEdit_PalletsChep", "PalletsChep");
    DBEdit_Frete = dbEdit("DBEdit_Frete", "Frete");
    DBEdit_Adicional = dbEdit("DBEdit_Adicional", "Adicional");
    DBEdit_Descarga = dbEdit("DBEdit_Descarga", "Descarga");
    DBEdit_Placa = dbEdit("DBEdit_Placa", "PlacaDoVeiculo");
    DBEdit_Placa->setUpperCase(true);
    DBEdit_Descricao = dbEdit("DBEdit_Descricao", "Descricao");
    // Description, driver and partner are shown and not typed: PlacaExit fills the first two from
    // the vehicle it finds, and ParceiroExit fills the partner's from the register.
    DBEdit_Descricao->setReadOnly(true);
    DBEdit_NomeDoMotorista = dbEdit("DBEdit_NomeDoMotorista", "NomeDoMotorista");
    DBEdit_NomeDoMotorista->setReadOnly(true);
    DBEdit_CnpjParceiro = dbEdit("DBEdit_CnpjParceiro", "CnpjParceiro");
    DBEdit_CnpjParceiro->setReadOnly(true);
    DBEdit_RazaoSocialParceiro = dbEdit("DBEdit_RazaoSocialParceiro", "RazaoSocialParceiro");
    DBEdit_RazaoSocialParceiro->setReadOnly(true);
    // Not bound to the data set. The dateChanged handler writes the chosen day to
    // DataDeCarregamento, and cargaMudou loads it back with signals blocked. Nova and
    // abreDocumentos read this box and not the field.
    DateEdit_Carregamento = telas::comNome(new ui::DateEdit(this), "DateEdit_Carregamento");
    Label_DiaDaSemana = telas::comNome(new QLabel(this), "Label_DiaDaSemana");
    cabecalho->addWidget(new QLabel(QStringLiteral("Numero da Carga"), this), 0, 0);
    cabecalho->addWidget(DBEdit_NumeroDaCarga, 0, 1);
    cabecalho->addWidget(new QLabel(QStringLiteral("Doca"), this), 0, 2);
    cabecalho->addWidget(DBEdit_Doca, 0, 3);
    cabecalho->addWidget(new QLabel(QStringLiteral("Data de Carregamento"), this), 0, 4);
    cabecalho->addWidget(DateEdit_Carregamento, 0, 5);
    cabecalho->addWidget(Label_DiaDaSemana, 0, 6);
    cabecalho->addWidget(new QLabel(t8("Observação"), this), 1, 0);
    cabecalho->addWidget(DBEdit_Observacao, 1, 1, 1, 3);
    cabecalho->addWidget(new QLabel(QStringLiteral("Nr de Pallets PBR"), this), 1, 4);
    cabecalho->addWidget(DBEdit_Pallets, 1, 5);
    cabecalho->addWidget(new QLabel(QStringLiteral("Nr de Pallets CHEP"), this), 1, 6);
    cabecalho->addWidget(DBEdit_PalletsChep, 1, 7);

    auto *transporte = telas::comNome(new QGroupBox(QStringLiteral(" Transporte "), this), "RadioGroup_Transporte");
    auto *radios = new QHBoxLayout(transporte);
    // Both buttons have the group box as parent, which makes them exclusive: turning one on turns
    // the other off. The wiring relies on this by listening to one of them.
    RadioButton_Proprio = telas::comNome(new QRadioButton(t8("Próprio"), transporte), "RadioButton_Proprio");
    RadioButton_Parceiro = telas::comNome(new QRadioButton(QStringLiteral("Parceiro"), transporte), "RadioButton_Parceiro");
    RadioButton_Proprio->setChecked(true);
    radios->addWidget(RadioButton_Proprio);
    radios->addWidget(RadioButton_Parceiro);
    cabecalho->addWidget(transporte, 2, 0, 1, 2);

    Panel_Veiculo = telas::comNome(new QFrame(this), "Panel_Veiculo");
    auto *veiculo = new QHBoxLayout(Panel_Veiculo);
    veiculo->setContentsMargins(0, 0, 0, 0);
    BitBtn_PesquisaVeiculo = telas::comNome(new QToolButton(Panel_Veiculo), "BitBtn_PesquisaVeiculo");
    BitBtn_PesquisaVeiculo->setText(QStringLiteral("..."));
    BitBtn_PesquisaVeiculo->setToolTip(t8("Pesquisa Veículo por Nome do Motorista"));
    veiculo->addWidget(new QLabel(QStringLiteral("Veiculo"), Panel_Veiculo));
    veiculo->addWidget(DBEdit_Placa);
    veiculo->addWidget(BitBtn_PesquisaVeiculo);
    veiculo->addWidget(DBEdit_Descricao, 1);
    veiculo->addWidget(DBEdit_NomeDoMotorista, 2);
    Panel_Parceiro = telas::comNome(new QFrame(this), "Panel_Parceiro");
    auto *parceiro = new QHBoxLayout(Panel_Parceiro);
    parceiro->setContentsMargins(0, 0, 0, 0);
    ComboBox_TipoParceiro = telas::comNome(new QComboBox(Panel_Parceiro), "ComboBox_TipoParceiro");
    ComboBox_TipoParceiro->addItems({QStringLiteral("CNPJ"), QStringLiteral("FANTASIA"), t8("RAZÃO SOCIAL"), t8("CÓDIGO DO CLIENTE")});
    MaskEdit_Parceiro = telas::comNome(new ui::MaskEdit(Panel_Parceiro), "MaskEdit_Parceiro");
    MaskEdit_Parceiro->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
    parceiro->addWidget(new QLabel(QStringLiteral("Parceiro"), Panel_Parceiro));
    parceiro->addWidget(ComboBox_TipoParceiro);
    parceiro->addWidget(MaskEdit_Parceiro, 1);
    parceiro->addWidget(DBEdit_CnpjParceiro);
    parceiro->addWidget(DBEdit_RazaoSocialParceiro, 2);
    // Matches Próprio being checked above. TransporteMudou and cargaMudou later swap the two
    // panels with opposite flags, so one is shown when the other is hidden.
    Panel_Parceiro->setVisible(false);
    cabecalho->addWidget(Panel_Veiculo, 2, 2, 1, 6);
    cabecalho->addWidget(Panel_Parceiro, 3, 2, 1, 6);
    cabecalho->addWidget(new QLabel(QStringLiteral("Valor do Frete"), this), 4, 0);
    cabecalho->addWidget(DBEdit_Frete, 4, 1);
    cabecalho->addWidget(new QLabel(QStringLiteral("Adicional"), this), 4, 2);
    cabecalho->addWidget(DBEdit_Adicional, 4, 3);
    cabecalho->addWidget(new QLabel(QStringLiteral("Descarga"), this), 4, 4);
    cabecalho->addWidget(DBEdit_Descarga, 4, 5);

    PageControl_Carga = telas::comNome(new QTabWidget(this), "PageControl_Carga");
    manutencao->addWidget(PageControl_Carga, 1);

    // --- Documentos disponíveis ----------------------------------------------------------------
    TabSheet_Documentos = telas::comNome(new QWidget, "TabSheet_Documentos");
    PageControl_Carga->addTab(TabSheet_Documentos, t8("Documentos disponíveis"));
    auto *documentos = new QVBoxLayout(TabSheet_Documentos);
    auto *linhaDeTeclas = new QHBoxLayout;
    documentos->addLayout(linhaDeTeclas);
    BitBtn_PesquisarDocumentos = botao("BitBtn_PesquisarDocumentos", QStringLiteral("Pesquisar"), linhaDeTeclas);
    linhaDeTeclas->addWidget(new QLabel(
        QStringLiteral("[Enter] move Item        [Ctrl+Enter] mostra detalhes do item        [Ctrl+L] localiza um Pedido/NF"), this));
    linhaDeTeclas->addStretch();
    // Both trees use the same drop callback. It receives just the node, and move works out the
    // direction from the tree that the node is in.
    const auto arvore = [&](const char *nome) {
        return telas::novaArvore(this, nome, this, [this](QTreeWidgetItem *no) {
            // a drop asks what Enter does not: a load still open, of a branch
            if (!no || situacao() == QLatin1String(CargaGerada) || telas::valorDe(ClientDataSet_Carga, "FilialLancamento").isEmpty())
                return;
            move(no, false);
        });
    };
    TreeView_Disponiveis = arvore("TreeView_Disponiveis");
    documentos->addWidget(TreeView_Disponiveis, 1);
    auto *selecionados = telas::comNome(new QGroupBox(QStringLiteral(" Selecionados "), this), "GroupBox_Selecionados");
    auto *sel = new QVBoxLayout(selecionados);
    TreeView_Selecionados = arvore("TreeView_Selecionados");
    sel->addWidget(TreeView_Selecionados, 1);
    GroupBox_DataDeEntrega = telas::comNome(new QGroupBox(QStringLiteral("Data de Entrega por Loja:"), this), "GroupBox_DataDeEntrega");
    auto *entrega = new QHBoxLayout(GroupBox_DataDeEntrega);
    Edit_Loja = telas::comNome(new QLineEdit(GroupBox_DataDeEntrega), "Edit_Loja");
    Edit_Loja->setReadOnly(true);
    Edit_CnpjLoja = telas::comNome(new QLineEdit(GroupBox_DataDeEntrega), "Edit_CnpjLoja");
    Edit_CnpjLoja->setReadOnly(true);
    DateEdit_Entrega = telas::comNome(new ui::DateEdit(GroupBox_DataDeEntrega), "DateEdit_Entrega");
    // The helper appends the button first; the inserts at 0, 1 and 2 then push it to the end,
    // giving store, CNPJ, date, Aplicar.
    auto *aplicaEntrega = botao("BitBtn_DataDeEntrega", QStringLiteral("Aplicar"), entrega);
    entrega->insertWidget(0, Edit_Loja, 2);
    entrega->insertWidget(1, Edit_CnpjLoja, 1);
    entrega->insertWidget(2, DateEdit_Entrega);
    // Stays off until a store node is picked in the selected tree, because defineDataDeEntrega
    // works by the CNPJ remembered from that node.
    GroupBox_DataDeEntrega->setEnabled(false);
    sel->addWidget(GroupBox_DataDeEntrega);
    documentos->addWidget(selecionados, 1);

    // --- Conteúdo da carga -----------------------------------------------------------------------
    TabSheet_Conteudo = telas::comNome(new QWidget, "TabSheet_Conteudo");
    PageControl_Carga->addTab(TabSheet_Conteudo, t8("Conteúdo da carga "));
    auto *conteudo = new QVBoxLayout(TabSheet_Conteudo);
    auto *linhaCnh = new QHBoxLayout;
    conteudo->addLayout(linhaCnh);
    Edit_SerieCnh = telas::comNome(new QLineEdit(QStringLiteral("UNI"), this), "Edit_SerieCnh");
    Edit_SerieCnh->setMaximumWidth(60);
    Edit_NumeroCnh = telas::comNome(new QLineEdit(this), "Edit_NumeroCnh");
    Edit_NumeroCnh->setMaximumWidth(120);
    linhaCnh->addWidget(new QLabel(t8("Série"), this));
    linhaCnh->addWidget(Edit_SerieCnh);
    linhaCnh->addWidget(new QLabel(QStringLiteral("Conhecimento"), this));
    linhaCnh->addWidget(Edit_NumeroCnh);
    BitBtn_IncluirCnh = botao("BitBtn_IncluirCnh", QStringLiteral("Incluir"), linhaCnh);
    BitBtn_ExcluirCnh = botao("BitBtn_ExcluirCnh", QStringLiteral("Excluir"), linhaCnh);
    linhaCnh->addStretch();
    DBGrid_Itens = new QTableView(this);
    DBGrid_Itens->setObjectName(QStringLiteral("DBGrid_Itens"));
    DBGrid_Itens->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Itens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    conteudo->addWidget(DBGrid_Itens, 1);

    // --- wiring ------------------------------------------------------------------------------
    BitBtn_ReenviarEmail->setEnabled(shell::Config().Nivel.trimmed() == QLatin1String("9"));
    connect(BitBtn_Nova, &QToolButton::clicked, this, &TForm_CargaNova::Nova);
    connect(BitBtn_Salvar, &QToolButton::clicked, this, &TForm_CargaNova::Salvar);
    connect(BitBtn_Cancelar, &QToolButton::clicked, this, &TForm_CargaNova::Cancelar);
    connect(BitBtn_Deletar, &QToolButton::clicked, this, &TForm_CargaNova::Deletar);
    connect(BitBtn_GerarRE, &QToolButton::clicked, this, &TForm_CargaNova::GerarRelacaoDeEntrega);
    connect(BitBtn_MapaSeparacao, &QToolButton::clicked, this, &TForm_CargaNova::MapaDeSeparacao);
    connect(BitBtn_CargaDisponivel, &QToolButton::clicked, this, &TForm_CargaNova::CargaDisponivelPorLoja);
    connect(BitBtn_ReenviarEmail, &QToolButton::clicked, this, &TForm_CargaNova::ReenviarEmail);
    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(BitBtn_Pesquisar, &QToolButton::clicked, this, &TForm_CargaNova::Pesquisar);
    connect(BitBtn_PesquisarDocumentos, &QToolButton::clicked, this, &TForm_CargaNova::PesquisarDocumentos);
    connect(BitBtn_PesquisaVeiculo, &QToolButton::clicked, this, &TForm_CargaNova::PesquisaVeiculo);
    connect(BitBtn_IncluirCnh, &QToolButton::clicked, this, &TForm_CargaNova::IncluirConhecimento);
    connect(BitBtn_ExcluirCnh, &QToolButton::clicked, this, &TForm_CargaNova::ExcluirConhecimento);
    // One connection is enough for the pair, since any change of choice toggles Próprio too.
    // Connecting both buttons would run TransporteMudou twice per click.
    connect(RadioButton_Proprio, &QRadioButton::toggled, this, &TForm_CargaNova::TransporteMudou);
    // The day is read at the click, so picking a date changes no document until Aplicar is
    // pressed.
    connect(aplicaEntrega, &QToolButton::clicked, this, [this] { defineDataDeEntrega(DateEdit_Entrega->date()); });
    ui::onFieldExit(Edit_CargaIni, [this] { CargaIniExit(); }, {BitBtn_Fechar});
    ui::onFieldExit(Edit_CargaFim, [this] { CargaFimExit(); }, {BitBtn_Fechar});
    ui::onFieldExit(DBEdit_Placa, [this] { PlacaExit(); }, {BitBtn_Fechar, BitBtn_Cancelar, BitBtn_PesquisaVeiculo});
    // Leaving the freight, extra or unloading value runs the plate check as well, so a load in
    // edit with an own vehicle has its vehicle looked up on the server again.
    for (QWidget *valor : {static_cast<QWidget *>(DBEdit_Frete), static_cast<QWidget *>(DBEdit_Adicional),
                           static_cast<QWidget *>(DBEdit_Descarga)})
        ui::onFieldExit(valor, [this] { PlacaExit(); }, {BitBtn_Fechar, BitBtn_Cancelar});
    ui::onFieldExit(MaskEdit_Parceiro, [this] { ParceiroExit(); }, {BitBtn_Fechar, BitBtn_Cancelar});
    // activated comes from the user's choice and not from changes made by code, so the focus jumps
    // to the partner box just when someone is using the combo box.
    connect(ComboBox_TipoParceiro, &QComboBox::activated, this, [this] {
        // the mask fits only the CNPJ kind; any text is typed for the others
        MaskEdit_Parceiro->setEditMask(ComboBox_TipoParceiro->currentText() == QLatin1String("CNPJ")
                                           ? QStringLiteral("99.999.999/9999-99;1;_")
                                           : QString());
        MaskEdit_Parceiro->setFocus();
    });
    // The weekday follows any change, but the load is written just when it can still change and
    // the day differs. The comparison drops the time: a stored 10 May 14:00 against a chosen 10
    // May does not start an edit, while 11 May starts one and stores 11 May at midnight.
    connect(DateEdit_Carregamento, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        Label_DiaDaSemana->setText(diaDaSemana(d));
        if (ClientDataSet_Carga->active() && !ClientDataSet_Carga->isEmpty() && !geradaOuSemCarga()) {
            const QDateTime guardada = ClientDataSet_Carga->fieldByName(QStringLiteral("DataDeCarregamento"))->value().toDateTime();
            if (guardada.date() != d) {
                editaCarga();
                ClientDataSet_Carga->fieldByName(QStringLiteral("DataDeCarregamento"))->setValue(QDateTime(d, QTime(0, 0)));
            }
        }
    });
    // The load's documents are read on entering the maintenance page, so scrolling through the
    // list costs no document query. Nova passes through here too when it switches the page.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        if (PageControl->widget(i) == TabSheet_Manutencao)
            reconstroiSelecionados();
    });
    // The box and m_lojaCnpj are emptied first, so leaving a store, clearing the tree or having no
    // open working set ends with no store chosen. CNPJ and name come from the first document under
    // the node, and that CNPJ then stands for the store in defineDataDeEntrega.
    connect(TreeView_Selecionados, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *no) {
        // Levels count from 0 at the top: 1 is a group, 2 a store, 3 a date and 4 a document, the
        // same numbers that mostraDetalhes and localiza use.
        const bool loja = no && telas::nivelDoNo(no) == 2;
        GroupBox_DataDeEntrega->setEnabled(loja);
        m_lojaCnpj.clear();
        Edit_Loja->clear();
        Edit_CnpjLoja->clear();
        if (!loja || !ClientDataSet_Disponiveis->active())
            return;
        const QList<int> linhas = linhasSob(no);
        if (linhas.isEmpty())
            return;
        const int l = linhas.first();
        m_lojaCnpj = ClientDataSet_Disponiveis->valueAt(l, ClientDataSet_Disponiveis->fieldByName(QStringLiteral("CnpjDestinatario")))
                         .toString()
                         .trimmed();
        Edit_CnpjLoja->setText(m_lojaCnpj);
        Edit_Loja->setText(
            ClientDataSet_Disponiveis->valueAt(l, ClientDataSet_Disponiveis->fieldByName(QStringLiteral("NomeDoDestinatario"))).toString().trimmed());
    });
    // Set before the first open below, or that open would leave the panels, the date and the
    // fields' read-only state as built. Scrolling to another load and opening another list need
    // the same refresh, hence the one method.
    ClientDataSet_Carga->afterScroll = [this](ClientDataSet &) { cargaMudou(); };
    ClientDataSet_Carga->afterOpen = [this](ClientDataSet &) { cargaMudou(); };

    // the branch's loads of today, whatever their state
    abreCargas(QString::fromUtf8(consulta::PorData),
               {{QStringLiteral("DataInicial"), QDateTime(QDate::currentDate(), QTime(0, 0))},
                {QStringLiteral("DataFinal"), QDateTime(QDate::currentDate(), QTime(23, 59, 59))}});
    PageControl->setCurrentWidget(TabSheet_Pesquisa);
    mostraPaginas();
    ComboBox_TipoDePesquisa->setFocus();
}

// Gives an empty text when there is no load, so a comparison with CargaGerada is false both for a
// load that can still change and for no load at all. Callers that must tell these apart also test
// the data set or use geradaOuSemCarga.
QString TForm_CargaNova::situacao() const
{
    return ClientDataSet_Carga->active() && !ClientDataSet_Carga->isEmpty() ? telas::valorDe(ClientDataSet_Carga, "Situacao") : QString();
}

// True also when there is no load, so a false answer means a current load that can still change.
// The date handler, TransporteMudou and defineDataDeEntrega write to the load on that answer.
bool TForm_CargaNova::geradaOuSemCarga() const
{
    return !ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty() || situacao() == QLatin1String(CargaGerada);
}

// The first list, Pesquisar and releCarga all end here. The item set is taken from the helper's
// answer after each read, so the grid's model has to be pointed at it again, and code elsewhere
// should use the member and not a copy kept from before.
void TForm_CargaNova::abreCargas(const QString &condicao, const QList<std::pair<QString, QVariant>> &parametros)
{
    ClientDataSet_CargaItem = telas::abreCargasDaFilial(*ClientDataSet_Carga, consulta::Cargas, condicao, parametros);
    auto *modelo = qobject_cast<data::DataSetModel *>(DBGrid_Itens->model());
    // The cast gives null while the grid has no model, which is the case on the first read. The
    // model is then created with the grid as parent and reused by later reads.
    if (!modelo) {
        modelo = new data::DataSetModel(DBGrid_Itens);
        DBGrid_Itens->setModel(modelo);
    }
    modelo->setDataSet(ClientDataSet_CargaItem);
    modelo->setColumns({{QStringLiteral("SerieDoConhecimento"), QStringLiteral("Serie (CNH)"), 80, {}},
                        {QStringLiteral("Conhecimento"), QStringLiteral("CTRC/NF"), 100, {}},
                        {QStringLiteral("Numero"), QStringLiteral("Nota Fiscal"), 100, {}},
                        {QStringLiteral("Peso"), QStringLiteral("Peso"), 90, QStringLiteral("0.000")},
                        {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 70, {}},
                        {QStringLiteral("Valor"), QStringLiteral("Valor da Nota"), 100, QStringLiteral("0.00")},
                        {QStringLiteral("FreteValor"), QStringLiteral("Frete"), 90, QStringLiteral("0.00")}});
    mostraPaginas();
}

// The helper turns the criteria controls into a condition and a list of parameters for it. The
// button sits on the search page, which is hidden while a load has unsaved changes, so a search
// does not replace such a load.
void TForm_CargaNova::Pesquisar()
{
    const auto [condicao, parametros] = telas::condicaoDasCargas({CheckBox_Abertas, CheckBox_Geradas, CheckBox_Exportadas,
                                                                  ComboBox_TipoDePesquisa, Edit_CargaIni, Edit_CargaFim, MaskEdit_Motorista,
                                                                  MaskEdit_Veiculo, DateEdit_Inicial, DateEdit_Final});
    abreCargas(condicao, parametros);
}

void TForm_CargaNova::CargaIniExit() { telas::saiuDaCargaInicial(Edit_CargaIni, Edit_CargaFim); }

void TForm_CargaNova::CargaFimExit() { telas::saiuDaCargaFinal(Edit_CargaIni, Edit_CargaFim); }

// Works from the data sets' state and keeps no flag of its own, so it can be called after any
// change. Unsaved means a set in edit or changes not yet applied: after a post whose update the
// server refused, no set need be in edit, but changeCount is above 0 and the search page stays
// hidden.
void TForm_CargaNova::mostraPaginas()
{
    const bool editando = ClientDataSet_Carga->isEditing() || (ClientDataSet_CargaItem && ClientDataSet_CargaItem->isEditing())
                          || ClientDataSet_Carga->changeCount() > 0;
    PageControl->setTabVisible(PageControl->indexOf(TabSheet_Pesquisa), !editando);
    const bool somenteLeitura = geradaOuSemCarga();
    // These fields lock when the load is generated or absent and the set is not in edit. A field
    // left out of this list keeps the state it was built with, as the description and the driver's
    // name do.
    for (ui::DBEdit *e : {DBEdit_Doca, DBEdit_Observacao, DBEdit_Pallets, DBEdit_PalletsChep, DBEdit_Frete, DBEdit_Adicional,
                          DBEdit_Descarga, DBEdit_Placa})
        e->setReadOnly(somenteLeitura && !ClientDataSet_Carga->isEditing());
    // Tests the situation alone, so the vehicle search stays enabled with no load on the screen;
    // PesquisaVeiculo itself returns in that case.
    BitBtn_PesquisaVeiculo->setEnabled(situacao() != QLatin1String(CargaGerada));
    MaskEdit_Parceiro->setReadOnly(situacao() == QLatin1String(CargaGerada));
}

// Brings the controls that are not bound to a field in line with the current load. It runs on
// scrolling, on opening and at the end of Cancelar, so showing a load must not start an edit; the
// two signal blockers below prevent that.
void TForm_CargaNova::cargaMudou()
{
    // When the load changes away from the maintenance page, the available documents go, tree and
    // working set together: the tree's nodes hold row numbers of that set and mean nothing without
    // it.
    if (PageControl->currentWidget() != TabSheet_Manutencao) {
        TreeView_Disponiveis->clear();
        ClientDataSet_Disponiveis->close();
    }
    // Off while code clears or fills a tree. The add callback in move tests it and creates no item
    // while it is off. It has to be turned on again afterwards, or later moves would show
    // documents in the selected tree without adding them to the load.
    m_bookkeeping = false;
    TreeView_Selecionados->clear();
    m_bookkeeping = true;
    const bool temCarga = ClientDataSet_Carga->active() && !ClientDataSet_Carga->isEmpty();
    const bool parceiro = temCarga && !telas::valorDe(ClientDataSet_Carga, "CnpjParceiro").isEmpty();
    // Checking Parceiro below unchecks Próprio, and Próprio is the button with a listener. Without
    // the blocker, scrolling from a load with an own vehicle to a partner's would run
    // TransporteMudou and put the load in edit.
    const QSignalBlocker bloqueio(RadioButton_Proprio);
    RadioButton_Parceiro->setChecked(parceiro);
    RadioButton_Proprio->setChecked(!parceiro);
    Panel_Veiculo->setVisible(!parceiro);
    Panel_Parceiro->setVisible(parceiro);
    // A load without a loading date shows today's. With signals on, the date handler would find
    // today different from the empty field and write it to the load. The blocked handler also sets
    // the weekday, so the label is written by hand below.
    const QSignalBlocker bloqueioDaData(DateEdit_Carregamento);
    const QDateTime carregamento =
        temCarga ? ClientDataSet_Carga->fieldByName(QStringLiteral("DataDeCarregamento"))->value().toDateTime() : QDateTime();
    DateEdit_Carregamento->setDate(carregamento.isValid() ? carregamento.date() : QDate::currentDate());
    Label_DiaDaSemana->setText(diaDaSemana(DateEdit_Carregamento->date()));
    mostraPaginas();
}

// Can be called repeatedly: a set already in edit is left alone, and an empty one is not put in
// edit. The page refresh at the end hides the search page as soon as a change begins.
void TForm_CargaNova::editaCarga()
{
    if (!ClientDataSet_Carga->isEditing() && !ClientDataSet_Carga->isEmpty())
        ClientDataSet_Carga->edit();
    mostraPaginas();
}

// Switching the kind clears no field. Salvar clears those of the kind not chosen, so the user can
// switch back before saving and find them as they were. A load that can still change goes in edit,
// so that the new choice can be saved.
void TForm_CargaNova::TransporteMudou()
{
    const bool parceiro = RadioButton_Parceiro->isChecked();
    Panel_Veiculo->setVisible(!parceiro);
    Panel_Parceiro->setVisible(parceiro);
    if (ClientDataSet_Carga->active() && !geradaOuSemCarga())
        editaCarga();
}

// Needs an open list, though an empty one will do. The fields are filled before the page switch,
// because entering the maintenance page runs reconstroiSelecionados, which queries by the record's
// NumeroDaCarga. The date is copied from its box, as that control is not bound.
void TForm_CargaNova::Nova()
{
    if (!ClientDataSet_Carga->active())
        return;
    ClientDataSet_Carga->append();
    ClientDataSet_Carga->fieldByName(QStringLiteral("FilialLancamento"))->setValue(shell::Config().Filial.trimmed());
    ClientDataSet_Carga->fieldByName(QStringLiteral("NumeroDaCarga"))->setValue(QLatin1String(CargaNova));
    ClientDataSet_Carga->fieldByName(QStringLiteral("Situacao"))->setValue(QLatin1String(CargaAguardando));
    ClientDataSet_Carga->fieldByName(QStringLiteral("Tipo"))->setValue(QLatin1String(TipoZervo));
    ClientDataSet_Carga->fieldByName(QStringLiteral("DataDeCarregamento"))->setValue(QDateTime(DateEdit_Carregamento->date(), QTime(0, 0)));
    PageControl->setCurrentWidget(TabSheet_Manutencao);
    PageControl_Carga->setCurrentWidget(TabSheet_Documentos);
    mostraPaginas();
    DBEdit_Observacao->setFocus();
}

// The key, the load kind and the cleared fields go in before post, so they travel in the same
// update as the rest. applyUpdates(0) tolerates no error: on a failure the method stops, the
// changes stay pending and the load is not read again, so the user can correct it and save once
// more.
void TForm_CargaNova::Salvar()
{
    ClientDataSet &c = *ClientDataSet_Carga;
    if (!c.active() || c.isEmpty())
        return;
    telas::completaChaveDaCarga(c);
    // Written on each save and not just by Nova, so an existing load with another kind takes this
    // screen's kind when it is saved here.
    c.fieldByName(QStringLiteral("Tipo"))->setValue(QLatin1String(TipoZervo));
    // the transport kind clears the other kind's fields
    const char *limpos[] = {"PlacaDoVeiculo", "Descricao", "Motorista", "NomeDoMotorista"};
    const char *doParceiro[] = {"CnpjParceiro", "RazaoSocialParceiro"};
    // The record keeps one transport kind. With Parceiro checked, plate, description, driver and
    // driver's name are cleared; otherwise the partner's CNPJ and name are. cargaMudou chooses the
    // radio button by CnpjParceiro, so a partner left in a load with an own vehicle would bring it
    // back as a partner's load.
    if (RadioButton_Parceiro->isChecked())
        for (const char *n : limpos)
            c.fieldByName(QLatin1String(n))->clear();
    else
        for (const char *n : doParceiro)
            c.fieldByName(QLatin1String(n))->clear();
    c.post();
    if (c.applyUpdates(0) != 0)
        return;
    // Read after the update and before the reopening, which replaces the current record.
    const QString numero = telas::valorDe(&c, "NumeroDaCarga");
    releCarga(numero);
    // the saved contents stay in view, on either inner page
    if (PageControl->currentWidget() == TabSheet_Manutencao)
        reconstroiSelecionados();
}

// Back to the one load after its save or a server method, as the server left it.
void TForm_CargaNova::releCarga(const QString &numero)
{
    // The search criteria are not applied again: the load list then holds this one load until
    // Pesquisar runs.
    abreCargas(QString::fromUtf8(consulta::CargaPorNumero), {{QStringLiteral("Numero"), numero}});
}

// Typed fields and moves sit in the data sets until Salvar, so cancelling undoes them locally, for
// the load and its items. Both trees are emptied because they may show moves that were just
// undone.
void TForm_CargaNova::Cancelar()
{
    if (!ClientDataSet_Carga->active())
        return;
    telas::desfazAlteracoes(*ClientDataSet_Carga, ClientDataSet_CargaItem);
    TreeView_Disponiveis->clear();
    m_bookkeeping = false;
    TreeView_Selecionados->clear();
    m_bookkeeping = true;
    if (ClientDataSet_CargaItem && !ClientDataSet_CargaItem->isEmpty())
        reconstroiSelecionados();
    // Puts the transport choice, the panels and the loading date back to what the record says.
    // They are not bound to fields, so undoing the data alone would leave the cancelled choices on
    // the screen.
    cargaMudou();
}

// A generated load is refused before the question is asked. After a yes, the removal is sent to
// the server at once and does not wait for Salvar.
void TForm_CargaNova::Deletar()
{
    if (!ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty())
        return;
    if (situacao() == QLatin1String(CargaGerada)) {
        ui::showMessage(t8("Essa carga não pode ser excluída pois já foi gerado Manifesto ou Relação de Entrega!"));
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Deseja realmente excluir essa carga?")))
        return;
    ClientDataSet_Carga->remove();
    ClientDataSet_Carga->applyUpdates(0);
    mostraPaginas();
}

// Looks up the plate and completes the load's vehicle fields. It acts when the load is in edit
// with an own vehicle, so passing through the fields of a load at rest sends nothing.
// PesquisaVeiculo calls it directly, and leaving one of the three value fields runs it too.
void TForm_CargaNova::PlacaExit()
{
    if (!ClientDataSet_Carga->isEditing() || RadioButton_Parceiro->isChecked())
        return;
    const QString placa = telas::valorDe(ClientDataSet_Carga, "PlacaDoVeiculo");
    // A plate box with nothing typed can still hold separators. Blanks, dashes, slashes and
    // brackets are taken out for this test, so a lone dash ends as an empty text and asks nothing
    // of the server.
    if (RemoveCaracteres(placa, QStringLiteral(" -/[]")).isEmpty())
        return;
    // The plate travels in this method call, and the provider opened next receives no parameter,
    // so the call has to come first and on the same connection.
    m_operacional->appServer().call(QStringLiteral("ConsultaVeiculo"), {placa});
    ClientDataSet v;
    v.setRemoteServer(m_operacional);
    v.setProviderName(QStringLiteral("DataSetProvider_ConsultaVeiculo"));
    v.open();
    const delivery::VeiculoDaLista lido{!v.isEmpty(), telas::valorDe(&v, "NomeMotorista"), telas::valorDe(&v, "Motorista"), telas::valorDe(&v, "VeiculoAtivo")};
    const delivery::RecusaDoVeiculo recusa = delivery::recusaDoVeiculo(lido);
    // For an unknown vehicle nothing is written to the load, and the search by driver opens
    // instead. A plate picked there comes back through this method, so the two call each other
    // until a known plate is chosen or the search returns none.
    if (recusa == delivery::RecusaDoVeiculo::NaoCadastrado) {
        ui::showMessage(delivery::mensagem(recusa));
        PesquisaVeiculo();
        DBEdit_Placa->setFocus();
        return;
    }
    // From here on the vehicle exists. Its description and driver's name are written even when it
    // is refused for another reason, so they are on the screen beside the message; the Motorista
    // field is written when there is no refusal.
    ClientDataSet_Carga->fieldByName(QStringLiteral("Descricao"))->setValue(telas::valorDe(&v, "Descricao"));
    ClientDataSet_Carga->fieldByName(QStringLiteral("NomeDoMotorista"))->setValue(telas::valorDe(&v, "NomeMotorista"));
    if (recusa != delivery::RecusaDoVeiculo::Nenhuma) {
        ui::showMessage(delivery::mensagem(recusa));
        DBEdit_Placa->setFocus();
        return;
    }
    ClientDataSet_Carga->fieldByName(QStringLiteral("Motorista"))->setValue(telas::valorDe(&v, "Motorista"));
}

// A load not yet in edit is put in edit first, since the picked plate is written to its record; a
// generated one is refused with a message. An empty plate from the search leaves the load's
// vehicle as it was.
void TForm_CargaNova::PesquisaVeiculo()
{
    if (!ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty())
        return;
    if (!ClientDataSet_Carga->isEditing()) {
        if (situacao() == QLatin1String(CargaGerada)) {
            ui::showMessage(t8("Relação de Entrega não pode mais ser Alterada!"));
            return;
        }
        editaCarga();
    }
    QString nome, placa;
    pesquisaVeiculo(nome, placa);
    if (!placa.trimmed().isEmpty()) {
        ClientDataSet_Carga->fieldByName(QStringLiteral("PlacaDoVeiculo"))->setValue(placa.trimmed());
        ClientDataSet_Carga->fieldByName(QStringLiteral("NomeDoMotorista"))->setValue(nome.trimmed());
        // Setting the field by code is not the same as leaving the box, so the vehicle check is
        // called here.
        PlacaExit();
    }
    DBEdit_Placa->setFocus();
}

// Finds the partner by one of four kinds of text and writes its CNPJ and name to the load. Each
// kind leads to one CNPJ, and the partner is then read by that CNPJ, so what is written comes from
// the register and not from the typed text.
void TForm_CargaNova::ParceiroExit()
{
    if (!ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty()) {
        ui::showMessage(QStringLiteral("sem carga!"));
        return;
    }
    const QString tipo = ComboBox_TipoParceiro->currentText();
    QString texto = MaskEdit_Parceiro->value().trimmed();
    // The CNPJ mask can leave its punctuation in an empty box, so emptiness is judged by the
    // digits: a text of dots, slash and dash has none and counts as blank.
    if (tipo == QLatin1String("CNPJ") && SoNumeros(texto).isEmpty())
        return;
    // Blank text ends the search, except for the client code, where the look-up opens anyway and
    // the user searches there.
    if (texto.isEmpty() && tipo != t8("CÓDIGO DO CLIENTE"))
        return;
    if (situacao() == QLatin1String(CargaGerada)) {
        ui::showMessage(t8("A carga não pode mais ser alterada! Ela já foi ") + QStringLiteral("TRANSFORMADA EM RE/MANIFESTO"));
        return;
    }
    // The edit starts before the search, so a search that finds nobody still leaves the load in
    // edit until Salvar or Cancelar.
    editaCarga();
    QString cnpj;
    if (tipo == t8("CÓDIGO DO CLIENTE")) {
        // the whole client table is never read: the client look-up searches as the user types
        cnpj = consultaCliente(QStringLiteral("FANTASIA"), texto, QStringLiteral("Consultando"));
    } else {
        QString sql;
        data::Params p;
        // typed text is a parameter; LIKE takes it literally, its own wildcards escaped
        const auto comeco = [](QString t) {
            // The backslash has to be doubled first; done last, it would also double the ones just
            // put before % and _. So 10%_A becomes 10\%\_A and then gets the closing % that makes
            // it a search by beginning.
            t.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("\\%")).replace(u'_', QStringLiteral("\\_"));
            return t + u'%';
        };
        if (tipo == QLatin1String("CNPJ")) {
            texto = FormataDocumento(SoNumeros(texto));
            // The check digits stop the search when the setting is NAO; with another value, a
            // number that fails them is searched all the same. The formatted text is the one
            // checked and the one sent.
            if (shell::Config().AceitaCnpjErrado.trimmed() == QLatin1String("NAO") && !ValidaCnpjCpf(texto)) {
                ui::showMessage(t8("Cnpj/Cpf do Remetente não é válido!"));
                return;
            }
            sql = QString::fromUtf8(consulta::ParceiroPorCnpj);
            p << data::Param{QStringLiteral("Cnpj"), texto};
        } else if (tipo == QLatin1String("FANTASIA")) {
            sql = QString::fromUtf8(consulta::ParceiroPorFantasia);
            p << data::Param{QStringLiteral("Fantasia"), comeco(texto)};
        } else {
            sql = QString::fromUtf8(consulta::ParceiroPorRazao);
            p << data::Param{QStringLiteral("RazaSocial"), comeco(texto)};
        }
        const data::DataPacket r = registers::consulta(m_operacional, sql, p);
        if (r.rows.isEmpty()) {
            ui::showMessage(t8("Registro não encontrado! Informe outro CNPJ/CPF"));
            return;
        }
        // One match is used directly, from its first column. Several go to the client look-up,
        // opened with the same kind and text, for the user to choose.
        cnpj = r.rows.size() > 1 ? consultaCliente(tipo, texto, QStringLiteral("Consultando")) : r.rows.first().value(0).toString();
    }
    // With no CNPJ to go by, as when nothing was chosen in the look-up, the load keeps the partner
    // it had.
    if (cnpj.trimmed().isEmpty())
        return;
    // Read again even when the search above already had the row, because the look-up gives back a
    // CNPJ alone. Columns are taken by position, 0 for the CNPJ and 2 for the name, so the column
    // order in ParceiroPorCnpj matters here.
    const data::DataPacket r =
        registers::consulta(m_operacional, QString::fromUtf8(consulta::ParceiroPorCnpj), {data::Param{QStringLiteral("Cnpj"), cnpj.trimmed()}});
    if (r.rows.isEmpty())
        return;
    ClientDataSet_Carga->fieldByName(QStringLiteral("CnpjParceiro"))->setValue(r.rows.first().value(0).toString().trimmed());
    ClientDataSet_Carga->fieldByName(QStringLiteral("RazaoSocialParceiro"))->setValue(r.rows.first().value(2).toString().trimmed());
}

// --- documents ----------------------------------------------------------------------------------

void TForm_CargaNova::abreDocumentos(bool conteudo)
{
    // One working set serves two queries, with the same four parameters: conteudo true asks for
    // what the load holds, false for the documents to choose from. Opening it replaces the rows,
    // and with them the meaning of row numbers handed out before.
    ClientDataSet &d = *ClientDataSet_Disponiveis;
    d.close();
    d.setLogChanges(false);
    d.setCommandText(QString::fromUtf8(conteudo ? consulta::ConteudoDaCarga : consulta::DocumentosDisponiveis));
    d.setParam(QStringLiteral("Filial"), shell::Config().Filial.trimmed());
    d.setParam(QStringLiteral("NumeroDaCarga"), telas::valorDe(ClientDataSet_Carga, "NumeroDaCarga"));
    // Comes from the date box and not from the record, so a day just chosen counts before the load
    // is saved.
    d.setParam(QStringLiteral("Data"), QDateTime(DateEdit_Carregamento->date(), QTime(0, 0)));
    d.setParam(QStringLiteral("DataZero"), DataZero);
    d.open();
    // the working set only follows the moves in memory: nothing in it is ever applied
    for (int i = 0; i < d.fieldCount(); ++i) {
        // excluiItem clears the branch and load number of a row and posts it, which a required
        // field would refuse, and fields marked read-only could not be written at all.
        d.field(i)->setRequired(false);
        d.field(i)->setReadOnly(false);
    }
}

// Turns one row into a path of texts and hands the row number along for the document's node. The
// values stand in the order of DocumentoDaCarga's members; swapping two of the same type would
// still compile and put the document in the wrong place. No add callback is set, so filling a tree
// creates no items.
void TForm_CargaNova::poeNaArvore(QTreeWidget *arvore, int linha)
{
    const ClientDataSet &d = *ClientDataSet_Disponiveis;
    const auto v = [&](const char *n) { return d.valueAt(linha, d.fieldByName(QLatin1String(n))); };
    DocumentoDaCarga doc{v("SituacaoDoEmbarque").toString(), v("Grupo").toString(), v("NomeDoDestinatario").toString(),
                         v("Numero").toString(),             v("NomeDoRemetente").toString(), v("DataMaxima").toDateTime(),
                         v("DataEntrega").toDateTime(),      v("Emissao").toDateTime(),       v("PesoPedido").toDouble(),
                         v("ValorDoPedido").toDouble(),      v("Peso").toDouble(),            v("Valor").toDouble()};
    ArvoreDoTreeWidget a(arvore);
    adicionaCaminho(a, caminhoDoDocumento(doc), linha, false);
}

// Divides the rows of a fresh search by owner. With load 120 of branch 01 on the screen, a row
// marked 01 and 120 goes to the selected tree, one with neither branch nor load number to the
// available tree, and one marked 01 and 119 to neither.
void TForm_CargaNova::enche()
{
    m_bookkeeping = false;
    TreeView_Disponiveis->clear();
    TreeView_Selecionados->clear();
    const QString filial = telas::valorDe(ClientDataSet_Carga, "FilialLancamento"), numero = telas::valorDe(ClientDataSet_Carga, "NumeroDaCarga");
    const ClientDataSet &d = *ClientDataSet_Disponiveis;
    const data::Field *fFilial = d.fieldByName(QStringLiteral("FilialLancamento")), *fNumero = d.fieldByName(QStringLiteral("NumeroDaCarga"));
    for (int i = 0; i < d.recordCount(); ++i) {
        const QString f = d.valueAt(i, fFilial).toString().trimmed(), n = d.valueAt(i, fNumero).toString().trimmed();
        // The test for a blank branch matters when the load's record has neither branch nor
        // number: a free document would then match it on both and pass for part of the load.
        if (!filial.isEmpty() && f == filial && n == numero)
            poeNaArvore(TreeView_Selecionados, i);
        else if (f.isEmpty() && n.isEmpty())
            poeNaArvore(TreeView_Disponiveis, i);
        // another load's documents go in neither tree
    }
    // The rows arrive in the query's order, so both trees are sorted once they are full and not on
    // each insertion.
    TreeView_Disponiveis->sortItems(0, Qt::AscendingOrder);
    TreeView_Selecionados->sortItems(0, Qt::AscendingOrder);
    TreeView_Disponiveis->expandAll();
    TreeView_Selecionados->expandAll();
    m_bookkeeping = true;
}

// If the read fails, its message is shown and the trees are not refilled, so they keep what they
// showed. The wait notice is a local object and goes with the method's scope on either way out.
void TForm_CargaNova::PesquisarDocumentos()
{
    if (!ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty())
        return;
    telas::Aguarde espera(QStringLiteral("Procurando documentos. Aguarde..."));
    try {
        abreDocumentos(false);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    enche();
}

// Shows the load's contents as the server has them. Unlike enche it does not test a row's owner,
// because the query already asks for this load's contents, and it leaves the available tree alone.
void TForm_CargaNova::reconstroiSelecionados()
{
    if (!ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty())
        return;
    telas::Aguarde espera(QStringLiteral("Montando a carga..."));
    try {
        abreDocumentos(true);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    m_bookkeeping = false;
    TreeView_Selecionados->clear();
    for (int i = 0; i < ClientDataSet_Disponiveis->recordCount(); ++i)
        poeNaArvore(TreeView_Selecionados, i);
    TreeView_Selecionados->sortItems(0, Qt::AscendingOrder);
    TreeView_Selecionados->expandAll();
    m_bookkeeping = true;
}

// Gathers the row numbers at and below a node: its own first, then those of its children in tree
// order; a null node gives an empty list. A document is told from a heading by the value being
// valid and not by the number, since 0 is a real row.
QList<int> TForm_CargaNova::linhasSob(QTreeWidgetItem *no) const
{
    QList<int> out;
    if (!no)
        return out;
    if (no->data(0, PapelDaLinha).isValid())
        out << no->data(0, PapelDaLinha).toInt();
    for (int i = 0; i < no->childCount(); ++i)
        out += linhasSob(no->child(i));
    return out;
}

// Runs from the add callback in move, for a document node entering the selected tree. The item
// takes its branch and number from the load on the screen, so in a new load it carries the number
// that Nova set.
void TForm_CargaNova::incluiItem(int linha)
{
    telas::incluiItemDaLinha(*ClientDataSet_CargaItem, *ClientDataSet_Disponiveis, linha,
                             telas::valorDe(ClientDataSet_Carga, "FilialLancamento"), telas::valorDe(ClientDataSet_Carga, "NumeroDaCarga"),
                             "FilialLancamento");
}

// Takes one document out of the load: its item is located by five key fields and removed, and its
// working row loses the delivery date, branch and load number. Those blanks make the row count as
// free in enche and keep it out of the tree that defineDataDeEntrega rebuilds. The row is freed
// even when no item is found.
void TForm_CargaNova::excluiItem(int linha)
{
    ClientDataSet &d = *ClientDataSet_Disponiveis;
    ClientDataSet &itens = *ClientDataSet_CargaItem;
    const auto v = [&](const char *n) { return d.valueAt(linha, d.fieldByName(QLatin1String(n))).toString().trimmed(); };
    try {
        if (itens.locate(QStringLiteral("FilialLancamento;TipoDeDocumento;Filial;Controle;Numero"),
                         QVariantList{shell::Config().Filial.trimmed(), v("TipoDeDocumento"), v("Filial"), v("Controle"), v("Numero")}))
            itens.remove();
        // Tree rows count from 0 and record numbers from 1, so row 4 is record 5.
        d.setRecNo(linha + 1);
        d.edit();
        for (const char *n : {"DataEntrega", "FilialLancamento", "NumeroDaCarga"})
            d.fieldByName(QLatin1String(n))->clear();
        d.post();
    } catch (const std::exception &) {
        // the Part ignores failures while an item is removed
    }
}

// Called once the moved node is gone, when the date, store or group above it may have no children
// left. The parent is null if the node stood at the top of its tree.
void TForm_CargaNova::podaAscendentes(QTreeWidget *, QTreeWidgetItem *pai) { telas::podaVazios(pai); }

// Moves a node and what lies under it by copying: its path is built in the other tree, the
// descendants are copied below, the items are added or removed, and the original is deleted.
// Moving a store thus takes its dates and documents along and lands under the same group on the
// other side.
void TForm_CargaNova::move(QTreeWidgetItem *no, bool pelaTecla)
{
    if (!no || !ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty())
        return;
    // Enter obeys the rule a drop obeys: a generated load takes and gives up nothing
    if (situacao() == QLatin1String(CargaGerada))
        return;
    Q_UNUSED(pelaTecla);
    QTreeWidget *origem = no->treeWidget();
    QTreeWidget *destino = origem == TreeView_Disponiveis ? TreeView_Selecionados : TreeView_Disponiveis;
    const bool paraACarga = destino == TreeView_Selecionados;
    // excluiItem reads the document's key from this set and clears its row there, so the set has
    // to be open before a document leaves the load.
    if (!paraACarga && !ClientDataSet_Disponiveis->active())
        abreDocumentos(true);
    // The edit starts before an item changes, so the search page is already hidden when the first
    // document moves.
    editaCarga();

    QStringList caminho;
    QList<QTreeWidgetItem *> ascendentes;
    // Climbs from the node to the top and prepends at each step, so the list starts at level 0. A
    // store at level 2 gives three texts, numbered 0, 1 and 2 in the loop below.
    for (QTreeWidgetItem *p = no; p; p = p->parent())
        ascendentes.prepend(p);
    for (int nivel = 0; nivel < ascendentes.size(); ++nivel)
        caminho << textoNoCaminho(ascendentes[nivel]->text(0), nivel);

    ArvoreDoTreeWidget alvo(destino);
    // Set before the path is added, because the moved node may itself be a document and its item
    // then comes from that first call. The way back needs no callback, as the removals are made
    // below through excluiItem.
    if (paraACarga)
        alvo.m_aoAdicionar = [this](QTreeWidgetItem *item) {
            if (m_bookkeeping && item->data(0, PapelDaLinha).isValid())
                incluiItem(item->data(0, PapelDaLinha).toInt());
        };
    // Not valid for a group, store or date, which then enters the other tree as a heading without
    // an item; a document takes its row number along.
    const QVariant linhaDoNo = no->data(0, PapelDaLinha);
    auto *topo = static_cast<QTreeWidgetItem *>(adicionaCaminho(alvo, caminho, linhaDoNo, false));
    // the descendants level by level, document nodes with their rows
    telas::copiaFilhos(alvo, no, topo);

    // Runs while the original branch still exists: its nodes hold the numbers of the rows to take
    // out, and they go with the delete below.
    if (!paraACarga)
        for (int linha : linhasSob(no))
            excluiItem(linha);
    // The parent has to be read first. Deleting a QTreeWidgetItem also deletes its children and
    // takes it out of its tree, after which there is no way back to the parent for the pruning.
    QTreeWidgetItem *pai = no->parent();
    delete no;
    podaAscendentes(origem, pai);
    TreeView_Disponiveis->sortItems(0, Qt::AscendingOrder);
    TreeView_Selecionados->sortItems(0, Qt::AscendingOrder);
    mostraPaginas();
}

// Sets one delivery day for a whole store in two places: the load's items, which Salvar sends, and
// the working rows, from which the tree is drawn. Rows are matched by CNPJ alone, so the store's
// documents still available in the working set get the day too. Without a chosen store, or in a
// generated load, it does nothing.
void TForm_CargaNova::defineDataDeEntrega(const QDate &data)
{
    if (m_lojaCnpj.isEmpty() || !ClientDataSet_Disponiveis->active() || geradaOuSemCarga())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    editaCarga();
    ClientDataSet &d = *ClientDataSet_Disponiveis;
    const QDateTime dia(data, QTime(0, 0));
    for (int i = 0; i < d.recordCount(); ++i) {
        // edit, fieldByName and post work on the current record, so each row is made current
        // before it is tested and changed.
        d.setRecNo(i + 1);
        if (telas::valorDe(&d, "CnpjDestinatario") == m_lojaCnpj) {
            d.edit();
            d.fieldByName(QStringLiteral("DataEntrega"))->setValue(dia);
            d.post();
        }
    }
    ClientDataSet &itens = *ClientDataSet_CargaItem;
    for (int i = 0; i < itens.recordCount(); ++i) {
        itens.setRecNo(i + 1);
        if (telas::valorDe(&itens, "CnpjDestinatario") == m_lojaCnpj) {
            itens.edit();
            itens.fieldByName(QStringLiteral("DataEntrega"))->setValue(dia);
            itens.post();
        }
    }
    m_bookkeeping = false;
    // Clearing the tree drops its current item, and that handler empties m_lojaCnpj. Both loops
    // above compare with it, so they have to finish first.
    TreeView_Selecionados->clear();
    // Rows without branch or load number are free documents, as excluiItem leaves them, and are
    // skipped. The date is a level of the tree, so a new day moves documents to another node;
    // hence the rebuild and not just a new text.
    for (int i = 0; i < d.recordCount(); ++i)
        if (!d.valueAt(i, d.fieldByName(QStringLiteral("FilialLancamento"))).toString().trimmed().isEmpty()
            && !d.valueAt(i, d.fieldByName(QStringLiteral("NumeroDaCarga"))).toString().trimmed().isEmpty())
            poeNaArvore(TreeView_Selecionados, i);
    TreeView_Selecionados->sortItems(0, Qt::AscendingOrder);
    TreeView_Selecionados->expandAll();
    m_bookkeeping = true;
    QApplication::restoreOverrideCursor();
    mostraPaginas();
}

void TForm_CargaNova::localiza(QTreeWidget *arvore, const QString &numero)
{
    // The search accepts nodes at level 4, the documents, so a group, store or date whose text
    // resembles the number is passed over.
    telas::localizaDocumento(arvore, numero, [](const QTreeWidgetItem *n) { return telas::nivelDoNo(n) == 4; });
}

// Works for a node of any level: a document gives one line, a heading the lines of the documents
// under it. Weight and value are added up from the same lines that go into the dialog, so its
// totals agree with its list.
void TForm_CargaNova::mostraDetalhes(QTreeWidgetItem *no)
{
    if (!no || !ClientDataSet_Disponiveis->active())
        return;
    TForm_DetalhesCarga detalhes(this);
    const ClientDataSet &d = *ClientDataSet_Disponiveis;
    double peso = 0, valor = 0;
    for (int linha : linhasSob(no)) {
        const auto v = [&](const char *n) { return d.valueAt(linha, d.fieldByName(QLatin1String(n))); };
        LinhaDoDetalhe l{v("Numero").toString().trimmed(), v("TipoDeDocumento").toString().trimmed(), v("Emissao").toDateTime(),
                         v("NomeDoRemetente").toString().trimmed(), v("NomeDoDestinatario").toString().trimmed(),
                         v("Endereco").toString().trimmed(), v("Bairro").toString().trimmed(), v("Cidade").toString().trimmed(),
                         v("Uf").toString().trimmed(), v("Peso").toDouble(), v("Valor").toDouble()};
        detalhes.adiciona(l);
        peso += l.peso;
        valor += l.valor;
    }
    // the description counts the groups, the stores and the stores' dates under the node
    int grupos = 0, lojas = 0, datas = 0;
    // Held in a std::function so that the lambda can call itself. The starting node is counted
    // too: a store with two dates and five documents gives Grupos: 0, Lojas: 1, Datas: 2,
    // Documentos: 5. The comparisons add 1 or 0.
    std::function<void(QTreeWidgetItem *)> conta = [&](QTreeWidgetItem *n) {
        const int nivel = telas::nivelDoNo(n);
        grupos += nivel == 1;
        lojas += nivel == 2;
        datas += nivel == 3;
        for (int i = 0; i < n->childCount(); ++i)
            conta(n->child(i));
    };
    conta(no);
    detalhes.defineCabecalho(textoComparado(no->text(0)),
                             QStringLiteral("Grupos: %1   Lojas: %2   Datas: %3   Documentos: %4")
                                 .arg(grupos).arg(lojas).arg(datas).arg(linhasSob(no).size()),
                             peso, valor, true);
    detalhes.mostra();
}

// Turns keys pressed in a tree into actions on its current node. Returning true ends the key's
// journey there, so the tree does not react to it as well. With no current node, move and
// mostraDetalhes receive null and return.
bool TForm_CargaNova::eventFilter(QObject *watched, QEvent *event)
{
    auto *arvore = qobject_cast<QTreeWidget *>(watched);
    switch (telas::pedidoDaTecla(arvore, event)) {
    case telas::PedidoDaTecla::Move: move(arvore->currentItem(), true); return true;
    case telas::PedidoDaTecla::Detalhes: mostraDetalhes(arvore->currentItem()); return true;
    case telas::PedidoDaTecla::Localiza:
        localiza(arvore, perguntaTexto(QStringLiteral("Localizar Pedido/NF"), QStringLiteral("Digite o numero: ")));
        return true;
    case telas::PedidoDaTecla::Nenhum: break;
    }
    // QEvent::Enter is the pointer coming over the tree and not the Enter key. m_lojaCnpj is
    // emptied along with the box, so no store is chosen until another node becomes current in the
    // selected tree. The event is not consumed and goes on below.
    if (watched == TreeView_Disponiveis && event->type() == QEvent::Enter) {
        // the store's box follows the selected tree only
        GroupBox_DataDeEntrega->setEnabled(false);
        m_lojaCnpj.clear();
    }
    return QWidget::eventFilter(watched, event);
}

// Receives the keys that the focused control does not take. Esc uses the same close() as the
// Fechar button.
void TForm_CargaNova::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_K && (event->modifiers() & Qt::ControlModifier)) {
        shell::CapturaTela(this);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// --- bills typed by number --------------------------------------------------------------------

namespace {

// The load's bill checks talk through the message sink.
class ConversaDaCarga : public delivery::ConversaDaInclusao {
public:
    void avisa(const QString &m) override { ui::showMessage(m); }
    bool pergunta(const QString &p) override { return ui::askYesNo(p); }
    std::optional<std::pair<QString, QString>> escolheConhecimento(const QString &) override { return std::nullopt; }
    std::optional<QString> escolheLoja(const QString &, const QString &) override { return std::nullopt; }
};

} // namespace

// Adds a bill typed by series and number. The checks go from local to remote: a load that can
// change, a valid number, a known bill, not yet in this load, its last delivery list, open to
// shipment and bound for this branch. Items are appended after the user confirms and stay in
// memory until Salvar.
void TForm_CargaNova::IncluirConhecimento()
{
    if (!ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty() || Edit_NumeroCnh->text().trimmed().isEmpty())
        return;
    if (situacao() == QLatin1String(CargaGerada)) {
        ui::showMessage(t8("A carga não pode mais ser alterada! Ela já foi ") + QStringLiteral("TRANSFORMADA EM RE/MANIFESTO"));
        return;
    }
    QString numero;
    try {
        // Text that cannot be converted raises ErroDeConversao and ends here with a message. The
        // converted form goes back to the box and is the one used for the server queries and for
        // the comparison with the load's items.
        numero = IncrementaComZeros(Edit_NumeroCnh->text(), 0, 8);
    } catch (const ErroDeConversao &) {
        ui::showMessage(t8("Digite somente Número..."));
        return;
    }
    Edit_NumeroCnh->setText(numero);
    const QString serie = Edit_SerieCnh->text().trimmed();
    delivery::ServidorDaInclusaoRemoto servidor(this, m_operacional, m_licenca);
    const auto cnh = servidor.consultaCnh(shell::Config().Filial.trimmed(), serie, numero);
    // From here on, each way out, whether a refusal, a No or success, rebuilds the selected tree.
    // The returns above, for an empty box, a generated load or a bad number, leave it alone.
    const auto fim = qScopeGuard([this] { reconstroiSelecionados(); });
    if (!cnh) {
        ui::showMessage(t8("Conhecimento não Cadastrado"));
        Edit_NumeroCnh->setFocus();
        return;
    }
    ClientDataSet &itens = *ClientDataSet_CargaItem;
    // A bill counts as present when an item of this branch has a series and a number beginning
    // with the typed ones. A blank series box therefore matches an item of any series with that
    // number.
    for (int i = 0; i < itens.recordCount(); ++i)
        if (itens.valueAt(i, itens.fieldByName(QStringLiteral("FilialLancamento"))).toString().trimmed() == shell::Config().Filial.trimmed()
            && itens.valueAt(i, itens.fieldByName(QStringLiteral("SerieDoConhecimento"))).toString().trimmed().startsWith(serie)
            && itens.valueAt(i, itens.fieldByName(QStringLiteral("Conhecimento"))).toString().trimmed().startsWith(numero)) {
            ui::showMessage(t8("Este Conhecimento já está nesta Carga"));
            Edit_SerieCnh->setFocus();
            return;
        }
    const QList<delivery::ListaDaInclusao> listas = servidor.consultaRE(cnh->filialLancamento, cnh->controle);
    if (!listas.isEmpty()) {
        // The last list of the answer decides. One waiting to be printed can give the bill up if
        // the user agrees; a printed one blocks it unless consultaCnhEmbarque finds something;
        // BAIXADA gives a notice and the checks go on. Another situation passes without a message.
        const delivery::ListaDaInclusao &ultima = listas.last();
        const QString s = ultima.situacao.trimmed();
        if (s == QLatin1String("AGUARDANDO IMPRESSAO")) {
            if (!ui::askYesNo(t8("Este Conhecimento já está na Relação de Entrega nº: ") + ultima.relacaoDeEntrega.trimmed()
                              + t8(". Deseja colocá-lo nesta Carga? ")))
                return;
            // Takes the bill off that list on the server at once; it does not wait for Salvar.
            m_operacional->appServer().call(QStringLiteral("DeletarRelacaoDeEntregaConhecimento"),
                                            {ultima.filial, ultima.serie, ultima.relacaoDeEntrega, cnh->filialLancamento, cnh->controle});
        } else if (s == QLatin1String("DOCUMENTO IMPRESSO")) {
            if (!servidor.consultaCnhEmbarque(cnh->filialLancamento, cnh->controle)) {
                ui::showMessage(t8("Conhecimento já está EM ENTREGA na Filial ") + ultima.filial.trimmed() + t8(" Relação de Entrega ")
                                + ultima.relacaoDeEntrega.trimmed());
                return;
            }
        } else if (s == QLatin1String("BAIXADA")) {
            ui::showMessage(t8("Conhecimento já possui Relação de Entrega ") + ultima.relacaoDeEntrega.trimmed() + u'\r'
                            + t8("e a mesma já foi BAIXADA"));
        }
    }
    // The bill needs a record here, and the record's destination has to be this branch. If either
    // fails, the inclusion ends before the user is asked to confirm.
    const auto emb = servidor.consultaCnhAEmb(cnh->filialLancamento, cnh->controle);
    if (!emb) {
        ui::showMessage(t8("Conheicmento não está Disponível para Embarque"));
        return;
    }
    if (emb->filialDestino.trimmed() != shell::Config().Filial.trimmed()) {
        ui::showMessage(t8("Conhecimento não está Disponível para Entrega nesta Filial"));
        return;
    }
    if (!ui::askYesNo(t8("Confirma a Inclusão do Conhecimento '") + numero + u'\''))
        return;
    const data::DataPacket notas = m_operacional->appServer()
                                       .call(QStringLiteral("Consulta_NFsConhecimento"), {cnh->filialLancamento, cnh->controle})
                                       .value<data::DataPacket>();
    // The edit starts this late so that a refused or unconfirmed bill does not put the load in
    // edit.
    editaCarga();
    const auto v = [&](const data::Row &r, const char *n) { return r.value(notas.indexOf(QLatin1String(n))); };
    // One item per invoice: a bill with three invoices gives three items, from which
    // ExcluirConhecimento later removes the bill as a whole. A bill without invoices adds none.
    for (const data::Row &r : notas.rows) {
        itens.append();
        // Pairs the item's field with its value. The answer's column names differ in places:
        // NotaFiscal fills Numero, FilialOrigem fills Filial, and Cnpj fills CnpjRemetente. The
        // load's key, the document type and Exportado do not come from the answer.
        const std::pair<const char *, QVariant> campos[] = {
            {"TipoDeDocumento", QStringLiteral("NF/CNH")},
            {"FilialLancamento", telas::valorDe(ClientDataSet_Carga, "FilialLancamento")},
            {"NumeroDaCarga", telas::valorDe(ClientDataSet_Carga, "NumeroDaCarga")},
            {"Controle", QStringLiteral("000000000000")},
            {"Filial", v(r, "FilialOrigem")},
            {"Numero", v(r, "NotaFiscal")},
            {"Serie", v(r, "SerieDaNota")},
            {"CnpjRemetente", v(r, "Cnpj")},
            {"Valor", v(r, "ValorDaNota")},
            {"Conhecimento", v(r, "Conhecimento")},
            {"SerieDoConhecimento", v(r, "SerieDoConhecimento")},
            {"ControleCNH", v(r, "ControleCNH")},
            {"FilialLancamentoCNH", v(r, "FilialLancamentoCNH")},
            {"CnpjDestinatario", v(r, "CnpjDestinatario")},
            {"Peso", v(r, "Peso")},
            {"Emissao", v(r, "Emissao")},
            {"Volumes", v(r, "Volumes")},
            {"FreteValor", v(r, "FreteValor")},
            {"Exportado", QStringLiteral("NAO")}};
        for (const auto &[n, valor] : campos)
            itens.fieldByName(QLatin1String(n))->setValue(valor);
        itens.post();
    }
    mostraPaginas();
}

// Removes a bill as a whole: the chosen row gives its number, and the items with that number go,
// since IncluirConhecimento makes one item per invoice. A generated load keeps its items.
void TForm_CargaNova::ExcluirConhecimento()
{
    ClientDataSet &itens = *ClientDataSet_CargaItem;
    if (!ClientDataSet_CargaItem || itens.isEmpty() || situacao() == QLatin1String(CargaGerada))
        return;
    // Grid rows count from 0 and records from 1, hence the step below. With no current cell, the
    // set's current record is the one used.
    const QModelIndex atual = DBGrid_Itens->currentIndex();
    if (atual.isValid())
        itens.setRecNo(atual.row() + 1);
    // Kept in a variable because the loop below moves the current record and may remove this one.
    const QString conhecimento = telas::valorDe(&itens, "Conhecimento");
    if (!ui::askYesNo(t8("Confirma a Exclusão do Conhecimento '") + conhecimento + u'\''))
        return;
    editaCarga();
    try {
        // Runs from the last record down, so a removal shifts just records already visited. With
        // matches at 2 and 3, removing 3 leaves 2 where it was; going upwards, removing 2 would
        // move the other match into its place and the loop would pass it by.
        for (int i = itens.recordCount() - 1; i >= 0; --i) {
            itens.setRecNo(i + 1);
            if (telas::valorDe(&itens, "Conhecimento") == conhecimento)
                itens.remove();
        }
    } catch (const std::exception &) {
        // the Part ignores failures while items are removed
    }
    PageControl_Carga->setCurrentWidget(TabSheet_Documentos);
    mostraPaginas();
}

// --- delivery list and shipment notice --------------------------------------------------------

QString TForm_CargaNova::avisoDeEmbarque()
{
    // Returns the server's answer as text to show. A RemoteError passes through to the three
    // callers, which catch it and show its message.
    return m_promocional->appServer()
        .call(QStringLiteral("AvisoEmbarque_Email"),
              {telas::valorDe(ClientDataSet_Carga, "FilialLancamento"), telas::valorDe(ClientDataSet_Carga, "NumeroDaCarga"), shell::Config().Login})
        .toString();
}

// Gathers the facts, lets verificaCargaParaRelacao judge them, checks pallets and freight, asks,
// reprograms the orders, creates the list, sends the notice and reads the load again. The server
// calls before the question are queries, so a refusal or a No changes nothing there.
void TForm_CargaNova::GerarRelacaoDeEntrega()
{
    ClientDataSet &c = *ClientDataSet_Carga;
    if (!c.active() || c.isEmpty())
        return;
    CargaParaRelacao carga;
    carga.situacao = situacao();
    carga.placa = telas::valorDe(&c, "PlacaDoVeiculo");
    carga.parceiro = telas::valorDe(&c, "CnpjParceiro");
    // Changes posted but not applied count as in edit too, because CriarRE receives just the
    // branch and load number and so works from what the server has stored.
    carga.emEdicao = c.isEditing() || c.changeCount() > 0;
    carga.limiteDeListas = shell::Config().QuantidadeDeRE;
    const QString filial = telas::valorDe(&c, "FilialLancamento"), numero = telas::valorDe(&c, "NumeroDaCarga");
    // A load in edit or already generated is judged without these queries; the items and the count
    // of open lists then keep their initial values, and the situation and the edit flag are there
    // to decide by.
    if (!carga.emEdicao && carga.situacao != QLatin1String(CargaGerada)) {
        const data::DataPacket itens = registers::consulta(m_operacional, QString::fromUtf8(consulta::ItensParaARelacao),
                                                           {data::Param{QStringLiteral("Filial"), filial},
                                                            data::Param{QStringLiteral("NumeroDaCarga"), numero}});
        // Columns are read by position and not in sequence: 0, 2, 3, 4 and then 1. Column 2
        // becomes a flag for having text, and column 1 a flag for holding a valid date, so a
        // change of column order in the query has to be repeated here.
        for (const data::Row &r : itens.rows)
            carga.itens << ItemParaRelacao{r.value(0).toString().trimmed(), !r.value(2).toString().trimmed().isEmpty(),
                                           r.value(3).toString().trimmed(), r.value(4).toString(), r.value(1).toDateTime().isValid()};
        // Counts the vehicle's lists that are printed or waiting to be printed, which go to the
        // check together with limiteDeListas. Without a plate nothing is counted, and an answer
        // without rows reads as 0.
        if (temPlaca(carga.placa))
            carga.listasAbertasDoVeiculo =
                registers::consulta(m_operacional, QString::fromUtf8(consulta::ListasAbertasDaPlaca),
                                    {data::Param{QStringLiteral("Placa"), carga.placa},
                                     data::Param{QStringLiteral("Situacao1"), QStringLiteral("DOCUMENTO IMPRESSO")},
                                     data::Param{QStringLiteral("Situacao2"), QStringLiteral("AGUARDANDO IMPRESSAO")}})
                    .rows.value(0)
                    .value(0)
                    .toInt();
    }
    // An empty text means no objection; otherwise the text is the message to show.
    const QString recusa = verificaCargaParaRelacao(carga);
    if (!recusa.isEmpty()) {
        ui::showMessage(recusa);
        return;
    }
    // Pallets are asked of both transport kinds, the freight value below just of an own vehicle.
    // Both have to be above 0, so a freight left empty, which reads as 0, is refused as well.
    if (c.fieldByName(QStringLiteral("Pallets"))->asInteger() <= 0) {
        ui::showMessage(QStringLiteral("Informe o quantidade de Pallets"));
        return;
    }
    if (RadioButton_Proprio->isChecked() && c.fieldByName(QStringLiteral("Frete"))->value().toDouble() <= 0) {
        ui::showMessage(QStringLiteral("Informe o valor do Frete a pagar"));
        return;
    }
    // asked before any order is reprogrammed, so No leaves the orders as they were
    if (!ui::askYesNo(t8("Confirma a geração da Relação de Entrega?")))
        return;
    const data::DataPacket pedidos = registers::consulta(m_logistica, QString::fromUtf8(consulta::PedidosDaCarga),
                                                         {data::Param{QStringLiteral("pFilialLancamento"), filial},
                                                          data::Param{QStringLiteral("pNumeroDaCarga"), numero}});
    // Orders are reprogrammed one call at a time, with the server's date and not the
    // workstation's. The first answer for which situacaoParaORE is true ends the method before
    // CriarRE, so no delivery list is made for a load with such an order.
    for (const data::Row &r : pedidos.rows) {
        const QVariant hoje = m_licenca->appServer().call(QStringLiteral("DataDoServidor"));
        const data::DataPacket resposta = m_promocional->appServer()
                                              .call(QStringLiteral("Reprograma_Pedidos"),
                                                    {hoje, r.value(5).toString().trimmed(), r.value(2).toString().trimmed(),
                                                     QStringLiteral("P"), shell::Config().Login, t8("AUTOMÁTICA")})
                                              .value<data::DataPacket>();
        const QString rSituacao = resposta.rows.value(0).value(resposta.indexOf(QStringLiteral("RSituacao"))).toString().trimmed();
        if (situacaoParaORE(rSituacao)) {
            ui::messageBox(t8("Não foi possível continuar....\rNota Fiscal:") + r.value(0).toString().trimmed() + t8("/Pedido :")
                               + r.value(1).toString().trimmed() + t8(" '") + rSituacao + u'\'' + t8(" Vefifique."),
                           {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
            return;
        }
    }
    try {
        m_operacional->appServer().call(QStringLiteral("CriarRE"), {filial, numero});
    } catch (const data::RemoteError &e) {
        // the server's refusal, which the old screen left silent
        ui::showMessage(e.message());
        return;
    }
    // The list exists by now, so a failed notice does not undo it: the error's text takes the
    // place of the server's answer in the success message.
    QString email;
    try {
        email = avisoDeEmbarque();
    } catch (const data::RemoteError &e) {
        email = e.message();
    }
    ui::showMessage(t8("Relação de entrega gerada com sucesso. - E-Mail ") + email);
    // The list was made on the server, and this data set knows nothing of it yet. Reading the load
    // again brings in its situation, and mostraPaginas then locks or opens the fields by it.
    releCarga(numero);
}

// Sends the notice for the current load whatever its situation, unlike ReenviarEmail. The load is
// read again afterwards, so the grid's notice column shows what the server holds.
void TForm_CargaNova::EnviarAvisoDeEmbarque()
{
    if (!ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Confirma o envio do Aviso de Embarque da Carga ?")))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString resposta;
    try {
        resposta = avisoDeEmbarque();
    } catch (const data::RemoteError &e) {
        resposta = e.message();
    }
    // Restored before the message box opens, so the user answers it with the normal pointer.
    QApplication::restoreOverrideCursor();
    ui::messageBox(resposta, {}, ui::MessageButtons::Ok, ui::MessageIcon::None);
    releCarga(telas::valorDe(ClientDataSet_Carga, "NumeroDaCarga"));
}

// Makes the same server call as the first notice; what differs is the demand for a generated load,
// and that the load is not read again afterwards.
void TForm_CargaNova::ReenviarEmail()
{
    if (!ClientDataSet_Carga->active() || ClientDataSet_Carga->isEmpty())
        return;
    if (situacao() != QLatin1String(CargaGerada)) {
        ui::messageBox(t8("Somente é permitido reenviar emails para CARGAS GERADAS."), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    if (!ui::askYesNo(t8("Confirma o reenvio do email ao(s) Destinatário(s)?")))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Gives the pointer back on each way out, including an exception other than RemoteError.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        ui::showMessage(QStringLiteral("Processado com sucesso! ") + avisoDeEmbarque());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

namespace {
// Takes the text as UTF-8, so callers can pass accented literals directly.
void avisa(const char *texto)
{
    ui::messageBox(QString::fromUtf8(texto), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
}
} // namespace

// The map is made from what the server holds for this load number. The item set is just tested for
// being empty, so moves not yet saved do not appear on it.
void TForm_CargaNova::MapaDeSeparacao()
{
    const ClientDataSet &c = *ClientDataSet_Carga;
    if (!c.active() || c.isEmpty()) {
        avisa("Nada para imprimir!");
        return;
    }
    if (!ClientDataSet_CargaItem || ClientDataSet_CargaItem->isEmpty()) {
        avisa("Não há itens nessa carga!");
        return;
    }
    // A choice other than SINTETICO gives the detailed map. The same flag picks the query and the
    // page layout, which keeps the two in agreement.
    const bool analitico = ComboBox_TipoMapa->currentText() != QLatin1String("SINTETICO");
    const QString numero = telas::valorDe(&c, "NumeroDaCarga");
    print::PageDocument paginas;
    try {
        data::DataPacket linhas;
        {
            // The inner block ends the wait notice as soon as the rows are in, before a message or
            // the preview opens.
            telas::Aguarde espera(QStringLiteral("Selecionando registros. Por Favor, Aguarde..."));
            // The query takes a range of loads; the same number at both ends, such as 1234 to
            // 1234, narrows it to this one.
            linhas = registers::consulta(
                m_logistica, QString::fromUtf8(analitico ? consulta::MapaDeSeparacaoAnalitico : consulta::MapaDeSeparacaoSintetico),
                {data::Param{QStringLiteral("Filial"), shell::Config().Filial.trimmed()}, data::Param{QStringLiteral("CargaIni"), numero},
                 data::Param{QStringLiteral("CargaFim"), numero}});
        }
        if (linhas.rows.isEmpty()) {
            avisa("Nenhum registro encontrado!");
            return;
        }
        // The time printed is the server's, so it does not depend on the workstation's clock.
        const QDateTime agora = m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
        paginas = mapaDeSeparacao(linhasDoMapa(linhas), analitico, text::dateTimeToStr(agora));
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    print::previewPages(paginas);
}

// Needs no current load: the branch from the configuration is the query's one parameter. The steps
// are those of MapaDeSeparacao: query under a wait notice, stop when there are no rows, build the
// pages, and preview them after the try block.
void TForm_CargaNova::CargaDisponivelPorLoja()
{
    print::PageDocument paginas;
    try {
        data::DataPacket notas;
        {
            telas::Aguarde espera(QStringLiteral("Selecionando registros. Por Favor, Aguarde..."));
            notas = registers::consulta(m_logistica, QString::fromUtf8(consulta::PrevisaoDeCarregamento),
                                        {data::Param{QStringLiteral("FilialLancamento"), shell::Config().Filial.trimmed()}});
        }
        if (notas.rows.isEmpty()) {
            avisa("Nenhum registro encontrado!");
            return;
        }
        // Just the day is kept from the server's date and time.
        const QDate hoje = m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime().date();
        paginas = previsaoDeCarregamento(notasDaPrevisao(notas), shell::Config().RazaoSocial.trimmed(), hoje);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    print::previewPages(paginas);
}

// The registry receives a function that makes the screen, so nothing is built or queried until it
// is called. It passes no brokers, which leaves the connections to the constructor, and the screen
// deletes itself when closed.
void registraTelaDeCargaNova()
{
    ui::registerScreen(QStringLiteral("TForm_CargaNova"), [] { return new TForm_CargaNova; });
}

} // namespace cv::loads
