/*
 * Screen that starts from an order or an entry invoice, lists the matching order and invoice
 * pairs, and on a second tab shows the invoice of the selected row with its items, freight bill,
 * occurrences and delivery status. The constructor wires datasets to grids and labels and opens
 * only the list; selecting the second tab runs mostraNota, which loads the rest from the list's
 * current row. The bill's key found there is kept in m_cnhFilial and m_cnhControle, and
 * mostraOutrasInformacoes relies on it later. Value labels are tied to datasets by an object-name
 * prefix plus a "campo" property, so one routine fills them all. A screen that finds nothing tells
 * the user on first show and then closes itself.
 */
#include "warehouse/entry/ConsultaNFEntrada.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PecasDaTela.h"
#include "warehouse/Consultas.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::warehouse {

namespace {

using Coluna = data::DataSetModel::Column;

// Used by the datasets that send their own SQL statement along; the bill's provider below is given
// no statement and gets its key through a server call in mostraNota.
constexpr auto Geral = "DataSetProvider_Geral";
constexpr auto ProviderDoCtrc = "DataSetProvider_Ctrc";

// Trims the value here, so callers may pass raw field text: mostraOutrasInformacoes hands over
// untrimmed keys and relies on it.
data::Param nfeParametro(const char *nome, const QString &v) { return data::Param{QString::fromLatin1(nome), v.trimmed()}; }

// Read-only grid over a dataset, selecting whole rows. The model is a child of the view and dies
// with it. Selecting a row also moves the dataset's current row, and the rest of the screen
// depends on that: mostraNota and consultaPedido read the current record, not the grid's
// selection.
QTableView *grade(QWidget *pai, const char *nome, data::ClientDataSet *ds, const QList<Coluna> &colunas)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QLatin1String(nome));
    auto *m = new data::DataSetModel(g);
    m->setReadOnly(true);
    m->setDataSet(ds);
    m->setColumns(colunas);
    g->setModel(m);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    // Has to follow setModel, because the view gets a new selection model at that point and a
    // connection made earlier would be to the old one. An invalid index, as when the selection is
    // cleared, leaves the dataset where it was.
    QObject::connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, g,
                     [m](const QModelIndex &i) { if (i.isValid()) m->setCurrentRow(i.row()); });
    return g;
}

// Field names are plain ASCII, while titles carry accents in UTF-8 and would come out garbled
// through QLatin1String.
Coluna col(const char *campo, const char *titulo, int largura = 0) { return {QLatin1String(campo), QString::fromUtf8(titulo), largura, {}}; }

// Caption and value pairs whose values follow a dataset's current row (property "campo").
QWidget *quadro(QWidget *pai, const char *prefixo, std::initializer_list<std::pair<const char *, const char *>> campos, int colunas)
{
    // Each pair takes two grid columns, caption then value, and wraps after `colunas` pairs. With
    // 6 per row, the pair at index 7 lands in row 1 (7 / 6), with its caption in column 2 (7 % 6 *
    // 2) and its value in column 3.
    auto *w = new QWidget(pai);
    auto *g = new QGridLayout(w);
    int i = 0;
    for (const auto &[campo, titulo] : campos) {
        auto *valor = new QLabel(w);
        // The prefix tells preenche which dataset a label belongs to, and the property below tells
        // it which field. Captions get no object name, so preenche passes over them.
        valor->setObjectName(QLatin1String(prefixo) + QLatin1String(campo));
        valor->setProperty("campo", QLatin1String(campo));
        valor->setStyleSheet(QStringLiteral("font-weight: bold;"));
        valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
        g->addWidget(new QLabel(QString::fromUtf8(titulo), w), i / colunas, (i % colunas) * 2);
        g->addWidget(valor, i / colunas, (i % colunas) * 2 + 1);
        ++i;
    }
    // Odd columns hold the values; they share the spare width while captions keep their natural
    // size.
    for (int c = 0; c < colunas; ++c)
        g->setColumnStretch(c * 2 + 1, 1);
    return w;
}

// Fills the value labels under `raiz` whose object name begins with `prefixo` from the dataset's
// current row. A null, closed or empty dataset, or a field it does not have, blanks the label
// instead of leaving the previous record's text. The prefixes in use (NF_, Item_, Cnh_) must
// therefore stay distinct, since atualizaCampos runs this over the whole screen once for each.
void preenche(QWidget *raiz, const char *prefixo, const data::ClientDataSet *ds)
{
    for (QLabel *l : raiz->findChildren<QLabel *>()) {
        if (!l->objectName().startsWith(QLatin1String(prefixo)))
            continue;
        const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(l->property("campo").toString()) : nullptr;
        l->setText(f ? f->displayText().trimmed() : QString());
    }
}

} // namespace

// Hook through which other code supplies the opener of the order view, so this screen need not
// call it directly. The function-local static is shared by all instances, exists from the first
// call on, and is empty until something is assigned to the returned reference; consultaPedido
// tests it before calling.
std::function<void(const QString &, const QString &)> &TForm_ConsultaNFEntrada::abreConsultaDePedidos()
{
    static std::function<void(const QString &, const QString &)> abre;
    return abre;
}

// Searches all widgets, not just top-level ones, so a screen embedded in an MDI subwindow is found
// too. A screen that has marked itself "cv_fechando" is still visible until its deferred close
// runs, yet it must not count as open, or it would block opening the next one.
QWidget *telaAbertaChamada(const char *nome)
{
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String(nome) && !w->isHidden() && !w->property("cv_fechando").toBool())
            return w;
    return nullptr;
}

// The order matters here: datasets first, because the grids bind to them; then the pages; then the
// signal connections, because PageControl_Nota exists only after montaNota has run; and the list
// is opened last. The origin is upper-cased so that the comparison with OrigemPedido ignores the
// caller's casing.
TForm_ConsultaNFEntrada::TForm_ConsultaNFEntrada(const QString &origem, const QString &filialLancamento, const QString &controle,
                                                 remote::ConnectionBroker *logistica, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca"))),
      m_origem(origem.trimmed().toUpper()), m_filial(filialLancamento.trimmed()), m_controle(controle.trimmed())
{
    setObjectName(QLatin1String(NomeDaConsultaNFEntrada));
    setWindowTitle(QStringLiteral("Consultas - Notas fiscais de entrada"));
    // Closing destroys the screen, so a pointer to it is no longer valid after close().
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 640);

    // The key means different things by origin: for an order the statement lists its invoices,
    // otherwise it finds the order of the given invoice. Both take the same two parameters, and
    // mostraNota expects ControleNF in the result of either.
    const bool doPedido = m_origem == QLatin1String(OrigemPedido);
    ClientDataSet_Lista = shell::conjuntoDaTela(this, "ClientDataSet_Lista", m_logistica, Geral, doPedido ? sql::NotasDoPedido : sql::PedidoDaNota);
    ClientDataSet_Nota = shell::conjuntoDaTela(this, "ClientDataSet_Nota", m_logistica, Geral, sql::NotaDeEntradaDaFilial);
    ClientDataSet_Itens = shell::conjuntoDaTela(this, "ClientDataSet_Itens", m_logistica, Geral, sql::ItensDaNotaNoDetalhe);
    ClientDataSet_Ctrc = shell::conjuntoDaTela(this, "ClientDataSet_Ctrc", m_licenca, ProviderDoCtrc);
    // The nested sets take their rows from the bill's dataset; nothing in this class opens or
    // closes them separately. The occurrence history hangs one level deeper, under the
    // occurrences, so that set has to be created before it.
    ClientDataSet_CtrcNf = data::conjuntoAninhado(ClientDataSet_Ctrc, "ClientDataSet_CtrcNf", "SQLDataSet_CtrcNf");
    ClientDataSet_CtrcObs = data::conjuntoAninhado(ClientDataSet_Ctrc, "ClientDataSet_CtrcObs", "SQLDataSet_CtrcObs");
    ClientDataSet_CtrcViagem = data::conjuntoAninhado(ClientDataSet_Ctrc, "ClientDataSet_CtrcViagem", "SQLDataSet_CtrcViagem");
    ClientDataSet_CtrcOcorrencia = data::conjuntoAninhado(ClientDataSet_Ctrc, "ClientDataSet_CtrcOcorrencia", "SQLDataSet_CtrcOcorrencia");
    ClientDataSet_CtrcOcorrenciaHst =
        data::conjuntoAninhado(ClientDataSet_CtrcOcorrencia, "ClientDataSet_CtrcOcorrenciaHst", "SQLDataSet_CtrcOcorrenciaHst");
    ClientDataSet_CtrcRelacao = data::conjuntoAninhado(ClientDataSet_Ctrc, "ClientDataSet_CtrcRelacao", "SQLDataSet_CtrcRelacao");
    ClientDataSet_CtrcHistorico = data::conjuntoAninhado(ClientDataSet_Ctrc, "ClientDataSet_CtrcHistorico", "SQLDataSet_CtrcHistorico");

    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    auto *fechar = shell::botaoDaTela("Button_Fechar", QStringLiteral("&Fechar"));
    Button_ConsultarPedido = shell::botaoDaTela("Button_ConsultarPedido", QStringLiteral("Consultar Pedido (Origem desta nota fiscal)"));
    barra->addWidget(fechar);
    barra->addWidget(Button_ConsultarPedido);
    v->addWidget(barra);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(Button_ConsultarPedido, &QPushButton::clicked, this, &TForm_ConsultaNFEntrada::consultaPedido);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto *consultas = new QWidget(PageControl);
    auto *vc = new QVBoxLayout(consultas);
    DBGrid_Lista = grade(consultas, "DBGrid_Lista", ClientDataSet_Lista,
                         {col("Pedido", "Pedido", 90), col("Emissao", "Emissão", 90), col("Remetente", "Remetente", 200),
                          col("CNPJRemetente", "CNPJ(Remetente)", 130), col("Destinatario", "Destinatário", 200),
                          col("CNPJDestinatario", "CNPJ(Destinatário)", 130), col("NotaFiscal", "Nota Fiscal", 90),
                          col("EmissaoNF", "Emissão (NF)", 90), col("StatusNF", "Situação da NF", 110)});
    vc->addWidget(DBGrid_Lista);
    PageControl->addTab(consultas, QStringLiteral("Consultas"));
    PageControl->addTab(montaNota(), QStringLiteral("Nota Fiscal"));
    v->addWidget(PageControl);
    // Loads the invoice only when its tab is reached, and again on each later visit, so a
    // different row picked in the list takes effect. The index depends on the addTab order above.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            mostraNota();
    });
    // Index 3 is "Outras Inf", the fourth page montaNota adds; its extra queries are put off until
    // someone looks at it. Inserting a page before it means changing this number.
    connect(PageControl_Nota, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 3)
            mostraOutrasInformacoes();
    });
    // Only switches the tab; the currentChanged handler above does the loading. When the tab
    // changes, the clicked row is already the dataset's current one.
    connect(DBGrid_Lista, &QTableView::doubleClicked, this, [this] { PageControl->setCurrentIndex(1); });

    // the key is the caller's; a screen from the menu has none and finds nothing
    ClientDataSet_Lista->setParam(QStringLiteral("FilialLancamento"), m_filial);
    ClientDataSet_Lista->setParam(QStringLiteral("Controle"), m_controle);
    if (!m_controle.isEmpty())
        ClientDataSet_Lista->open();
}

TForm_ConsultaNFEntrada::~TForm_ConsultaNFEntrada() = default;

// The active test comes first because the list is never opened when the screen has no Controle.
// Closed and empty both mean "nothing found" to showEvent, mostraNota and AbreConsultaNFEntrada.
bool TForm_ConsultaNFEntrada::encontrou() const { return ClientDataSet_Lista->active() && !ClientDataSet_Lista->isEmpty(); }

// Builds the invoice page: header fields, party names, then the inner tabs. It needs PageControl
// and the datasets to exist already, and it creates PageControl_Nota before calling the three
// methods that use it as parent.
QWidget *TForm_ConsultaNFEntrada::montaNota()
{
    auto *w = new QWidget(PageControl);
    auto *v = new QVBoxLayout(w);
    v->addWidget(quadro(w, "NF_",
                        {{"SerieDaNotaFiscal", "Série"}, {"NotaFiscal", "Nota Fiscal"}, {"Emissao", "Emissão"}, {"Entrada", "Entrada"},
                         {"Remetente", "Remetente"}, {"Destinatario", "Destinatário"}, {"Cliente", "Cliente"},
                         {"BaseDeCalculoDoIcms", "Base ICMS"}, {"ValorDoIcms", "Valor ICMS"}, {"ValorDoIpi", "Valor IPI"},
                         {"ValorDoFrete", "Frete"}, {"Seguro", "Seguro"}, {"FreteCifFob", "FreteCifFob"}, {"QuantidadeDeVolumes", "Volumes"},
                         {"PesoBruto", "Peso Bruto"}, {"PesoLiquido", "Peso Líquido"}, {"Cfop", "C.F.O.P"},
                         {"ValorTotalDosProdutos", "Valor dos Produtos"}, {"TotalDaNota", "Total Nota Fiscal"}, {"Situacao", "Situação"},
                         {"OrigemDaNota", "Origem"}},
                        6));
    auto *nomes = new QHBoxLayout;
    // These four are filled directly by mostraNota from a separate names query, not through
    // preenche, so they carry neither prefix nor "campo" property.
    Label_NomeRemetente = new QLabel(w);
    Label_NomeDestinatario = new QLabel(w);
    Label_Fantasia = new QLabel(w);
    Label_NomeCliente = new QLabel(w);
    for (auto [l, t] : {std::pair{Label_NomeRemetente, "Remetente:"}, std::pair{Label_NomeDestinatario, "Destinatário:"},
                        std::pair{Label_Fantasia, "Fantasia:"}, std::pair{Label_NomeCliente, "Cliente:"}}) {
        nomes->addWidget(new QLabel(QString::fromUtf8(t), w));
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        nomes->addWidget(l, 1);
    }
    v->addLayout(nomes);

    PageControl_Nota = new QTabWidget(w);
    PageControl_Nota->setObjectName(QStringLiteral("PageControl_Nota"));
    auto *itens = new QWidget(PageControl_Nota);
    auto *vi = new QVBoxLayout(itens);
    vi->addWidget(grade(itens, "DBGrid_Itens", ClientDataSet_Itens,
                        {col("CodigoDoProdutoCliente", "Prod.do Cliente", 100), col("CodigoDoFornecedor", "Prod.Fornec", 90),
                         col("Pedido", "Pedido", 80), col("Item_Descicao", "Descrição", 220), col("Quantidade", "Quantidade", 80),
                         col("Unidade", "UN", 40), col("QuantidadeUnidade", "Qtd.Unidades", 80), col("Fator", "Fator", 50),
                         col("QuantidadeCaixa", "Qtde.Caixas", 80), col("ValorUnitario", "Unitário", 80),
                         col("TotalDoItem", "Valor Total", 90), col("Metragem", "Metragem Cúbica", 90)}));
    vi->addWidget(quadro(itens, "Item_",
                         {{"Ean13", "Código (Ean13)"}, {"Dun14", "Código (Dun14)"}, {"Altura", "Altura"}, {"Largura", "Largura"},
                          {"Comprimento", "Comprimento"}},
                         5));
    // Keeps the barcodes and measures under the grid in step with the selected item. It is a plain
    // assignment, so setting afterScroll elsewhere would replace this handler.
    ClientDataSet_Itens->afterScroll = [itens](data::ClientDataSet &ds) { preenche(itens, "Item_", &ds); };
    PageControl_Nota->addTab(itens, QStringLiteral("Itens da nota fiscal"));
    PageControl_Nota->addTab(montaConhecimento(), QStringLiteral("Conhecimento"));
    PageControl_Nota->addTab(montaOcorrencias(), QString::fromUtf8("Ocorrências (Conhecimento)"));
    PageControl_Nota->addTab(montaOutras(), QStringLiteral("Outras Inf"));
    v->addWidget(PageControl_Nota, 1);
    return w;
}

// Builds the freight bill page: charges on top, and below them the grids for the bill's invoices,
// trips, delivery lists and remarks. The charge labels follow ClientDataSet_Ctrc through its
// afterScroll.
QWidget *TForm_ConsultaNFEntrada::montaConhecimento()
{
    auto *w = new QWidget(PageControl_Nota);
    auto *v = new QVBoxLayout(w);
    Label_SemConhecimento = new QLabel(QString::fromUtf8("Nota fiscal sem conhecimento vinculado."), w);
    Label_SemConhecimento->setObjectName(QStringLiteral("Label_SemConhecimento"));
    // Stays hidden until mostraNota has looked for a bill, so the notice does not appear before an
    // answer is known.
    Label_SemConhecimento->hide();
    v->addWidget(Label_SemConhecimento);
    v->addWidget(quadro(w, "Cnh_",
                        {{"Conhecimento", "Conhecimento"}, {"FilialOrigem", "Origem"}, {"FilialDestino", "Destino"}, {"CifFob", "CIF/FOB"},
                         {"SituacaoDaImpressaoDoCtrc", "Situação"}, {"Natureza", "Natureza"}, {"PesoCubado", "Peso Cubado"},
                         {"Agendamento", "Previsão"}, {"DataDeEntrega", "Entrega"}, {"FretePeso", "Frete Peso"}, {"FreteValor", "Frete Valor"},
                         {"FreteCat", "Cat"}, {"FretePedagio", "Pedágio"}, {"FreteDespacho", "Despacho"}, {"FreteSeguro", "Seguro"},
                         {"FreteColeta", "Taxa Coleta"}, {"FreteEntrega", "Taxa de Entrega"}, {"FreteTaxas", "Taxas"},
                         {"FreteTotal", "Frete Total"}, {"FretePercentual", "Frete Percentual"}, {"FretePesoExcedente", "Peso Excedente"},
                         {"FreteGris", "Gris"}, {"FreteOutros", "Outros"}, {"FretePorNotaFiscal", "Frete por NF"},
                         {"FreteIcmsIss", "Outros ICMS/ISS"}, {"FreteAliquotaIcms", "% ICMS"}, {"FreteIcms", "ICMS"},
                         {"FreteAliquotaIss", "% ISS"}, {"FreteIss", "ISS"}},
                        6));
    auto *grades = new QGridLayout;
    grades->addWidget(grade(w, "DBGrid_CtrcNf", ClientDataSet_CtrcNf,
                            {col("NotaFiscal", "Nota Fiscal", 90), col("SerieDaNota", "Série da NF", 70), col("Volumes", "Volumes", 60),
                             col("Peso", "Peso", 70), col("ValorDaNota", "Valor Nota", 90)}),
                      0, 0);
    grades->addWidget(grade(w, "DBGrid_CtrcViagem", ClientDataSet_CtrcViagem,
                            {col("Origem", "Origem", 50), col("Destino", "Destino", 50), col("Viagem", "Viagem", 70), col("Serie", "Série", 50),
                             col("Manifesto", "Manifesto", 70), col("Veiculo", "Veículo", 70), col("Emissao", "Emissão", 90),
                             col("Motorista", "Motorista", 120), col("SituacaoDaViagem", "Situação da Viagem", 110),
                             col("DataSaida", "Saída", 90), col("DataPrevisaoChegada", "Previsão", 90), col("DataHoraChegada", "Chegada", 110),
                             col("Proprietario", "Proprietário", 100), col("Conferente", "Conferente", 100), col("Arrumador", "Arrumador", 100)}),
                      0, 1);
    grades->addWidget(grade(w, "DBGrid_CtrcRelacao", ClientDataSet_CtrcRelacao,
                            {col("Filial", "Filial", 40), col("Serie", "Série", 50), col("RelacaoDeEntrega", "R.E.", 70),
                             col("Emissao", "Emissão", 90), col("Veiculo", "Veículo", 70), col("Motorista", "Motorista", 120),
                             col("Situacao", "Situação", 100), col("UsuarioDaBaixa", "Resp. pela Baixa", 100)}),
                      1, 0);
    auto *obs = new QWidget(w);
    auto *vo = new QVBoxLayout(obs);
    auto *escolha = new QHBoxLayout;
    RadioButton_Observacao = new QRadioButton(QStringLiteral("Observação da NF"), obs);
    RadioButton_Historico = new QRadioButton(QStringLiteral("Histórico da NF"), obs);
    RadioButton_Observacao->setChecked(true);
    escolha->addWidget(RadioButton_Observacao);
    escolha->addWidget(RadioButton_Historico);
    vo->addLayout(escolha);
    // Starts on the remarks set to match the radio button checked above; that check happens before
    // the handler is connected, so it triggers no switch.
    DBGrid_ObsHistorico = grade(obs, "DBGrid_ObsHistorico", ClientDataSet_CtrcObs, {col("Observacao", "Observação", 400)});
    vo->addWidget(DBGrid_ObsHistorico);
    // One connection covers both choices: the two buttons share a parent and exclude each other,
    // so this one toggles to true when picked and to false when the other is.
    connect(RadioButton_Historico, &QRadioButton::toggled, this, [this](bool historico) {
        // The cast holds because grade installs a DataSetModel in the grids it makes.
        auto *m = static_cast<data::DataSetModel *>(DBGrid_ObsHistorico->model());
        m->setDataSet(historico ? ClientDataSet_CtrcHistorico : ClientDataSet_CtrcObs);
        // The columns must change along with the dataset, as the text is in a field of a different
        // name in each set.
        m->setColumns({historico ? col("Historico", "Histórico", 400) : col("Observacao", "Observação", 400)});
    });
    grades->addWidget(obs, 1, 1);
    v->addLayout(grades, 1);
    ClientDataSet_Ctrc->afterScroll = [w](data::ClientDataSet &ds) { preenche(w, "Cnh_", &ds); };
    return w;
}

// Occurrences of the freight bill above, the history below. The stretch factors 2 and 1 give the
// upper grid two thirds of the spare height.
QWidget *TForm_ConsultaNFEntrada::montaOcorrencias()
{
    auto *w = new QWidget(PageControl_Nota);
    auto *v = new QVBoxLayout(w);
    v->addWidget(grade(w, "DBGrid_CtrcOcorrencia", ClientDataSet_CtrcOcorrencia,
                       {col("DataDaOcorrencia", "Data", 120), col("Descricao", "Descrição", 260),
                        col("SituacaoDaOcorrencia", "Situação Ocorrência", 120), col("Solucionada", "Solucionada", 80),
                        col("Filial", "Filial", 60)}),
                 2);
    v->addWidget(grade(w, "DBGrid_CtrcOcorrenciaHst", ClientDataSet_CtrcOcorrenciaHst, {col("Historico", "Histórico", 500)}), 1);
    return w;
}

// Builds the last inner page. The loop takes the addresses of the label members because they point
// to nothing yet; it creates each label and stores it through that address.
QWidget *TForm_ConsultaNFEntrada::montaOutras()
{
    auto *w = new QWidget(PageControl_Nota);
    auto *g = new QGridLayout(w);
    int linha = 0;
    for (auto [l, nome, t] : {std::tuple{&Label_Carga, "Label_Carga", "Carga"}, std::tuple{&Label_NFTransporte, "Label_NFTransporte", "NF Transporte"},
                              std::tuple{&Label_CtrcTransporte, "Label_CtrcTransporte", "Conhecimento Transporte"},
                              std::tuple{&Label_Romaneio, "Label_Romaneio", "Romaneio de entrada"}}) {
        *l = new QLabel(w);
        (*l)->setObjectName(QLatin1String(nome));
        (*l)->setStyleSheet(QStringLiteral("font-weight: bold;"));
        g->addWidget(new QLabel(QString::fromUtf8(t), w), linha, 0);
        g->addWidget(*l, linha++, 1);
    }
    Button_Disponibilizar = shell::botaoDaTela("Button_Disponibilizar", QStringLiteral("Disponibilizar para entrega"));
    Button_Indisponibilizar = shell::botaoDaTela("Button_Indisponibilizar", QStringLiteral("Indisponibilizar entrega"));
    g->addWidget(Button_Disponibilizar, linha, 0);
    // After four labels `linha` is 4, so both buttons sit in row 4 and the increment leaves 5, an
    // empty row that absorbs the remaining height. The empty column 2 does the same for the width.
    g->addWidget(Button_Indisponibilizar, linha++, 1);
    g->setRowStretch(linha, 1);
    g->setColumnStretch(2, 1);
    connect(Button_Disponibilizar, &QPushButton::clicked, this, &TForm_ConsultaNFEntrada::disponibilizaParaEntrega);
    connect(Button_Indisponibilizar, &QPushButton::clicked, this, &TForm_ConsultaNFEntrada::indisponibilizaEntrega);
    return w;
}

// Acts on the first show only, since Qt sends further show events, for example when a minimised
// window is restored. If the list has rows there is nothing to do; otherwise the user is told, in
// words that depend on the origin, and the screen is closed.
void TForm_ConsultaNFEntrada::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_mostrada)
        return;
    m_mostrada = true;
    if (encontrou())
        return;
    ui::showMessage(m_origem == QLatin1String(OrigemPedido)
                        ? QStringLiteral("Não foram localizadas notas fiscais para o pedido informado ...")
                        : QStringLiteral("Não foi possível localizar o detalhamento da nota fiscal para consulta."));
    // Makes telaAbertaChamada ignore this screen between now and the deferred close.
    setProperty("cv_fechando", true);
    // Deferred to the event loop because show() is still running: closing here would start the
    // deletion of a widget its caller still uses. AbreConsultaNFEntrada calls encontrou() right
    // after show(), which needs the object alive.
    QTimer::singleShot(0, this, [this] {
        // In an MDI area the subwindow must be the one to close, or its empty frame would remain.
        if (QWidget *janela = parentWidget(); janela && janela->inherits("QMdiSubWindow"))
            janela->close();
        else
            close();
    });
}

// Loads everything that belongs to the list's current row: invoice, items, party names, freight
// bill and receiving list, then refreshes the labels. Besides the tab change, chamaNoServidor
// calls it to show the state after a server action.
void TForm_ConsultaNFEntrada::mostraNota()
{
    if (!encontrou())
        return;
    const QString controleNF = ClientDataSet_Lista->fieldByName(QStringLiteral("ControleNF"))->asString().trimmed();
    // always the session's branch: another branch's invoice shows no detail
    const QString filial = shell::Config().Filial.trimmed();
    for (data::ClientDataSet *ds : {ClientDataSet_Nota, ClientDataSet_Itens}) {
        // Closed before the parameters change, so that open() runs the statement with the new key
        // instead of keeping the previous invoice's rows.
        ds->close();
        ds->setParam(QStringLiteral("FilialLancamento"), filial);
        ds->setParam(QStringLiteral("Controle"), controleNF);
        ds->open();
    }
    // Yields an empty string when the invoice was not found, so the names query below still runs,
    // just with empty codes.
    const auto t = [this](const char *c) { return ClientDataSet_Nota->isEmpty() ? QString() : ClientDataSet_Nota->fieldByName(QLatin1String(c))->asString().trimmed(); };
    const data::DataPacket nomes =
        registers::consulta(m_logistica, QLatin1String(sql::NomesDasPartes),
                            {nfeParametro("Cli", t("Cliente")), nfeParametro("Rem", t("Remetente")), nfeParametro("Des", t("Destinatario"))});
    // Relies on the column order of the names statement: customer, sender, recipient, then trade
    // name.
    const auto nome = [&](int i) { return nomes.rows.isEmpty() ? QString() : nomes.rows.first().value(i).toString().trimmed(); };
    Label_NomeCliente->setText(nome(0));
    Label_NomeRemetente->setText(nome(1));
    Label_NomeDestinatario->setText(nome(2));
    Label_Fantasia->setText(nome(3));

    // Cleared first, so an invoice without a bill does not inherit the key of the one shown
    // before; an empty m_cnhControle is what "no bill" means in the rest of the class.
    m_cnhFilial.clear();
    m_cnhControle.clear();
    ClientDataSet_Ctrc->close();
    if (!ClientDataSet_Nota->isEmpty()) {
        const data::DataPacket link = registers::consulta(m_logistica, QLatin1String(sql::CtrcDaNotaDeEntrada),
                                                          {nfeParametro("FilialLancamento", t("FilialLancamento")), nfeParametro("Controle", t("Controle"))});
        if (!link.rows.isEmpty()) {
            m_cnhFilial = link.rows.first().value(0).toString().trimmed();
            m_cnhControle = link.rows.first().value(1).toString().trimmed();
            // Goes through the same broker as ClientDataSet_Ctrc and must precede its open(). The
            // dataset itself gets no parameters here, so this call is the only place where the
            // bill's key is sent for it.
            m_licenca->appServer().call(QStringLiteral("ConsultaCtrcNovo"),
                                        {m_cnhFilial, m_cnhControle, QString(), QString(), QString(), QStringLiteral("NCC")});
            ClientDataSet_Ctrc->open();
        }
    }
    // an invoice no bill carries yet shows the bill's part empty, and nothing there to press
    Label_SemConhecimento->setVisible(m_cnhControle.isEmpty());
    // Uses the list's key and the session's branch, not the invoice record, so it runs even when
    // no detail was found.
    const data::DataPacket romaneio =
        registers::consulta(m_logistica, QLatin1String(sql::RomaneioDaNotaDeEntrada),
                            {nfeParametro("FilialLancamento", filial), nfeParametro("ControleNotaFiscaldeEntrada", controleNF)});
    Label_Romaneio->setText(romaneio.rows.isEmpty() ? QString() : romaneio.rows.first().value(0).toString().trimmed());
    // Comes last, when all three datasets have reached their final state, whether open, empty or
    // closed.
    atualizaCampos();
}

// Redraws labels and buttons from the datasets without querying anything. It also covers a bill
// set that was closed and not reopened: preenche then blanks the charges of the previous bill.
void TForm_ConsultaNFEntrada::atualizaCampos()
{
    preenche(this, "NF_", ClientDataSet_Nota);
    preenche(this, "Item_", ClientDataSet_Itens);
    preenche(this, "Cnh_", ClientDataSet_Ctrc);
    Label_NFTransporte->setText(ClientDataSet_Nota->active() && !ClientDataSet_Nota->isEmpty()
                                    ? ClientDataSet_Nota->fieldByName(QStringLiteral("SituacaoTransporte"))->asString().trimmed()
                                    : QString());
    // Both actions need an invoice record for their key; chamaNoServidor repeats the test before
    // calling.
    const bool temNota = ClientDataSet_Nota->active() && !ClientDataSet_Nota->isEmpty();
    Button_Disponibilizar->setEnabled(temNota);
    Button_Indisponibilizar->setEnabled(temNota);
}

// Text of one field of the loaded bill, trimmed. No bill, no row and no such field all give an
// empty string, so a caller cannot tell them apart from a blank value.
QString TForm_ConsultaNFEntrada::doCtrc(const char *campo) const
{
    if (!ClientDataSet_Ctrc->active() || ClientDataSet_Ctrc->isEmpty())
        return {};
    const data::Field *f = ClientDataSet_Ctrc->findField(QLatin1String(campo));
    return f ? f->asString().trimmed() : QString();
}

// Fills the load and the bill's transport status on the last inner tab. It uses the key mostraNota
// left in m_cnhFilial and m_cnhControle, so it has to run after that method; without an invoice it
// clears both labels and makes no query.
void TForm_ConsultaNFEntrada::mostraOutrasInformacoes()
{
    if (!ClientDataSet_Nota->active() || ClientDataSet_Nota->isEmpty()) {
        Label_Carga->clear();
        Label_CtrcTransporte->clear();
        return;
    }
    const QString filial = ClientDataSet_Nota->fieldByName(QStringLiteral("FilialLancamento"))->asString();
    const QString controle = ClientDataSet_Nota->fieldByName(QStringLiteral("Controle"))->asString();
    const data::DataPacket carga = registers::consulta(m_logistica, QLatin1String(sql::CargaDaNotaDeEntrada),
                                                       {nfeParametro("FilialLancamento", filial), nfeParametro("Controle", controle)});
    // The text shown is in the second column of the load statement, not the first.
    Label_Carga->setText(carga.rows.isEmpty() ? QString() : carga.rows.first().value(1).toString().trimmed());
    // Stays empty when the invoice has no bill, so the label is cleared without asking the server.
    QString situacao;
    if (!m_cnhControle.isEmpty()) {
        const data::DataPacket a = registers::consulta(m_logistica, QLatin1String(sql::SituacaoDoCtrcAEmbarcar),
                                                       {nfeParametro("FilialLancamento", m_cnhFilial), nfeParametro("Controle", m_cnhControle)});
        situacao = a.rows.isEmpty() ? QString() : a.rows.first().value(0).toString().trimmed();
    }
    Label_CtrcTransporte->setText(situacao);
}

// Shared body of the two delivery buttons: calls the named server method with the invoice's branch
// and control number. If the server raises a RemoteError, its message is shown and the screen
// stays as it was.
void TForm_ConsultaNFEntrada::chamaNoServidor(const char *metodo)
{
    if (!ClientDataSet_Nota->active() || ClientDataSet_Nota->isEmpty())
        return;
    const QString controle = ClientDataSet_Nota->fieldByName(QStringLiteral("Controle"))->asString().trimmed();
    try {
        m_logistica->appServer().call(QLatin1String(metodo),
                                      {ClientDataSet_Nota->fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed(), controle});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // Reloads from the server so the labels show what was actually stored. mostraNota goes first
    // because it renews the bill key that the second call reads.
    mostraNota();
    mostraOutrasInformacoes();
}

// The text is the name of the method invoked on the server, so renaming this C++ method must leave
// it unchanged.
void TForm_ConsultaNFEntrada::disponibilizaParaEntrega() { chamaNoServidor("DisponibilizaParaEntrega"); }
void TForm_ConsultaNFEntrada::indisponibilizaEntrega() { chamaNoServidor("IndisponibilizaEntrega"); }

// Goes to the order behind the current item. What a press does depends on the state: from the list
// tab it only brings up the invoice, and from the invoice tab it opens the order or returns to it.
void TForm_ConsultaNFEntrada::consultaPedido()
{
    // Changing the tab triggers mostraNota, which loads the items the next press needs.
    if (PageControl->currentIndex() != 1) {
        PageControl->setCurrentIndex(1);
        return;
    }
    if (!ClientDataSet_Itens->active() || ClientDataSet_Itens->isEmpty()) {
        ui::showMessage(QStringLiteral("Localize a nota fiscal para consulta ao respectivo pedido !!!"));
        return;
    }
    // back to the order view this screen was opened from, rather than a second one
    if (telaAbertaChamada(NomeDaConsultaDePedidos)) {
        close();
        return;
    }
    ui::showMessage(QStringLiteral("Você solicitou consulta ao pedido ") + ClientDataSet_Itens->fieldByName(QStringLiteral("Pedido"))->asString().trimmed());
    // With no opener assigned, the message above is all that happens. The key comes from the
    // item's own ControlePedido, so with items from several orders the selected row decides which
    // one opens.
    if (const auto &abre = abreConsultaDePedidos())
        abre(ClientDataSet_Itens->fieldByName(QStringLiteral("FilialLancamento"))->asString().trimmed(),
             ClientDataSet_Itens->fieldByName(QStringLiteral("ControlePedido"))->asString().trimmed());
}

// Ctrl+K hands the screen and a title to the capture hook. The key is consumed even when no hook
// is set; other keys go on to QWidget.
void TForm_ConsultaNFEntrada::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        if (ui::screenHooks().capture)
            ui::screenHooks().capture(this, objectName() + QStringLiteral(" - ") + windowTitle());
        return;
    }
    QWidget::keyPressEvent(e);
}

// Opens the screen as an application-modal window without blocking the caller. The result is null
// both when such a screen is already open and when nothing was found, so null does not mean that
// nothing was shown. The screen has no parent and deletes itself on close, so the caller must not
// delete it or keep the pointer beyond that.
TForm_ConsultaNFEntrada *AbreConsultaNFEntrada(const QString &origem, const QString &filialLancamento, const QString &controle,
                                               remote::ConnectionBroker *logistica, remote::ConnectionBroker *licenca)
{
    if (telaAbertaChamada(NomeDaConsultaNFEntrada))
        return nullptr;
    auto *t = new TForm_ConsultaNFEntrada(origem, filialLancamento, controle, logistica, licenca);
    // Set before show(), as a change of modality has no effect on a window that is already
    // visible.
    t->setWindowModality(Qt::ApplicationModal);
    t->show();
    // By now showEvent has told the user and scheduled the close; returning the pointer would hand
    // out an object about to be destroyed.
    if (!t->encontrou())
        return nullptr;
    return t;
}

} // namespace cv::warehouse
