/*
 * Keeps the receipts of self-employed workers: it lists, shows, marks, deletes and prints them,
 * creates their payable accounts, and generates new receipts from delivery reports. The list half
 * is driven by its dataset's cursor, whose events refill the detail tab. The generation half holds
 * headers, movements and locally computed entries, the last two filtered by the holder in
 * m_titularAtual, which follows the header cursor. Its order is fixed: select and calculate, drop
 * unmarked holders, send the three datasets to the server, then reset. Bulk passes over the
 * headers detach the scroll handler first, so that the filter doesn't change under them.
 */
#include "contracts/rpa/ReciboPagamentoAutonomos.h"
#include "platform/ui/DateEdit.h"

#include "contracts/rpa/Consultas.h"
#include "contracts/rpa/ImpressaoRPA.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <optional>

namespace cv::contracts::rpa {

using data::ClientDataSet;
using data::Param;

namespace {

QString u8(const char *s) { return QString::fromUtf8(s); }
inline constexpr auto kGeral = "DataSetProvider_Geral";
// The row's mark, kept as the text "SIM" or "NAO"; the model below, marca and the bulk actions all
// read it by this name.
inline constexpr auto kMarcado = "Marcado";

// "Sel" drawn as a check picture: checked when the row's Marcado is "SIM".
class ModeloDosRecibos : public data::DataSetModel {
public:
    using DataSetModel::DataSetModel;
    // Takes over two roles of the mark column: the check state comes from the text, and the
    // display text is emptied so that "SIM" isn't written beside the box. Everything else goes to
    // the base model. The value is read by row index, not from the current record.
    QVariant data(const QModelIndex &index, int role) const override
    {
        const data::Field *f = fieldAt(index.column());
        if (f && f->fieldName() == QLatin1String(kMarcado)) {
            if (role == Qt::CheckStateRole)
                return dataSet()->valueAt(index.row(), f).toString().trimmed() == QLatin1String("SIM") ? Qt::Checked : Qt::Unchecked;
            if (role == Qt::DisplayRole)
                return {};
        }
        return DataSetModel::data(index, role);
    }
};

// Empty text stands for a null, closed or empty dataset and for an unknown field, so the labels
// can be filled without checks. The trim matters to the comparisons with "SIM" and "NAO".
QString campo(ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}
// Same tolerance as campo, with 0 as the fallback.
double valor(ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asFloat() : 0;
}
QString dinheiro(double v) { return text::formatFloat(u",#0.00", v); }
// The null test comes before the conversion, so a missing date gives a blank label instead of a
// made-up day.
QString dataDe(ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds && ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f && !f->isNull() ? f->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The current row alone, as the calculation reads packets.
data::DataPacket linhaAtual(ClientDataSet *ds)
{
    // Definitions and values are appended in the same loop, so position i of the row matches field
    // i. The packet holds exactly one row, which selecionaCom relies on when it takes the first
    // header.
    data::DataPacket p;
    data::Row r;
    for (int i = 0; i < ds->fieldCount(); ++i) {
        p.fields.append(ds->field(i)->def());
        r.append(ds->field(i)->value());
    }
    p.rows.append(r);
    return p;
}

// The entries' dataset, made on the workstation.
void criaLancamentos(ClientDataSet *ds)
{
    // Also serves as a reset: fechaGeracao calls it again to get an open dataset without rows.
    ds->close();
    ds->fieldDefs().clear();
    // The order is a contract: selecionaCom appends records by position as holder, sequence, code,
    // debit, credit, history. A column moved here must move there too.
    const struct { const char *nome; data::FieldType tipo; int tamanho; } campos[] = {
        {"Titular", data::FieldType::String, 20},    {"Sequencia", data::FieldType::String, 3},
        {"CodigoDoLancamento", data::FieldType::String, 3}, {"Debito", data::FieldType::Float, 0},
        {"Credito", data::FieldType::Float, 0},      {"Historico", data::FieldType::String, 120}};
    for (const auto &c : campos) {
        data::FieldDef d;
        d.name = QLatin1String(c.nome);
        d.type = c.tipo;
        d.size = c.tamanho;
        ds->fieldDefs().append(d);
    }
    // The fields are made from the definitions here, so the display formats can only be set
    // afterwards.
    ds->createDataSet();
    for (const char *n : {"Debito", "Credito"})
        ds->fieldByName(QLatin1String(n))->setDisplayFormat(QStringLiteral(",#0.00"));
}

// The current row's Marcado set, or inverted when `sim` is empty.
void marca(ClientDataSet *ds, std::optional<bool> sim)
{
    // When inverting, whatever isn't "SIM" counts as unmarked: "NAO" and blank both become "SIM",
    // and "SIM" becomes "NAO".
    data::Field *f = ds->fieldByName(QLatin1String(kMarcado));
    const bool fica = sim ? *sim : f->asString().trimmed() != QLatin1String("SIM");
    ds->edit();
    f->setValue(fica ? QStringLiteral("SIM") : QStringLiteral("NAO"));
    ds->post();
}

// `faz` on every row; the cursor goes back to the row it was on.
void emCadaLinha(ClientDataSet *ds, const std::function<void()> &faz)
{
    // Does nothing without rows, so `faz` can count on a current record. `faz` may edit that
    // record but must not remove it, since the loop steps on by itself and the saved position
    // would no longer fit.
    if (!ds->active() || ds->isEmpty())
        return;
    const int linha = ds->recNo();
    // Keeps the grid from following each step of the walk.
    ds->disableControls();
    for (ds->first(); !ds->eof(); ds->next())
        faz();
    ds->setRecNo(linha);
    ds->enableControls();
}

} // namespace

// Null brokers are resolved per server: the operational one serves lists and generation, the
// licence one the server's date, the registration one the tax tables.
TForm_ReciboPagamentoAutonomos::TForm_ReciboPagamentoAutonomos(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                                               remote::ConnectionBroker *cadastro, QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca)),
      m_cadastro(registers::conexao(cadastro, registers::Servidor::OperacionalCadastro))
{
    setObjectName(QStringLiteral("Form_ReciboPagamentoAutonomos"));
    setWindowTitle(QStringLiteral("Recibo de Pagamento de Autônomos"));
    // The screen is destroyed when closed, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(900, 600);
    const QString geral = QLatin1String(kGeral);
    ClientDataSet_Recibos = registers::novoDataSet(this, "ClientDataSet_Recibos", m_operacional, geral);
    ClientDataSet_RelacoesDoRecibo =
        registers::novoDataSet(this, "ClientDataSet_RelacoesDoRecibo", m_operacional, geral, u8(consulta::RelacoesDoRecibo));
    ClientDataSet_LancamentosDoRecibo =
        registers::novoDataSet(this, "ClientDataSet_LancamentosDoRecibo", m_operacional, geral, u8(consulta::LancamentosDoRecibo));
    ClientDataSet_Cabecalhos = registers::novoDataSet(this, "ClientDataSet_Cabecalhos", m_operacional, geral);
    ClientDataSet_Movimentos = registers::novoDataSet(this, "ClientDataSet_Movimentos", m_operacional, geral);
    // Has no broker and no query: its rows are computed in selecionaCom and travel to the server
    // only as an argument of GerarRPA.
    ClientDataSet_Lancamentos = new ClientDataSet(this);
    ClientDataSet_Lancamentos->setObjectName(QStringLiteral("ClientDataSet_Lancamentos"));
    // marks are the workstation's: nothing of the list is ever sent back
    ClientDataSet_Recibos->setLogChanges(false);
    ClientDataSet_Cabecalhos->setLogChanges(false);

    auto *raiz = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl);

    // --- "Consulta"
    auto *consulta = new QWidget;
    consulta->setObjectName(QStringLiteral("TabSheet_Consulta"));
    auto *lc = new QVBoxLayout(consulta);
    auto *pesquisa = new QHBoxLayout;
    pesquisa->addWidget(new QLabel(QStringLiteral("Consulta por")));
    ComboBox_ConsultaPor = new QComboBox(consulta);
    ComboBox_ConsultaPor->setObjectName(QStringLiteral("ComboBox_ConsultaPor"));
    // The item's text is the key by which EscolheConsulta and CarregaLista find its mask and
    // condition again.
    for (const consulta::ItemDaConsulta &i : consulta::itensDaConsulta())
        ComboBox_ConsultaPor->addItem(u8(i.item));
    // Only picks the item; the signal isn't connected yet, and the call at the end of the
    // constructor does the loading.
    ComboBox_ConsultaPor->setCurrentText(QStringLiteral("Aguardando Impressão"));
    pesquisa->addWidget(ComboBox_ConsultaPor);
    MaskEdit_Pesquisa = new ui::MaskEdit(consulta);
    MaskEdit_Pesquisa->setObjectName(QStringLiteral("MaskEdit_Pesquisa"));
    pesquisa->addWidget(MaskEdit_Pesquisa, 1);
    BitBtn_OK = registers::novoBotao(consulta, "BitBtn_OK", QStringLiteral("OK"));
    BitBtn_OK->setDefault(true);
    pesquisa->addWidget(BitBtn_OK);
    lc->addLayout(pesquisa);
    Label_Teclas = new QLabel(u8(LinhaDasTeclas), consulta);
    Label_Teclas->setObjectName(QStringLiteral("Label_Teclas"));
    lc->addWidget(Label_Teclas);
    DBGrid_Recibos = new QTableView(consulta);
    DBGrid_Recibos->setObjectName(QStringLiteral("DBGrid_Recibos"));
    auto *modelo = new ModeloDosRecibos(DBGrid_Recibos);
    modelo->setDataSet(ClientDataSet_Recibos);
    modelo->setColumns({{QLatin1String(kMarcado), QStringLiteral("Sel"), 30, {}},
                        {QStringLiteral("CtasAPagar"), QStringLiteral("Pagar"), 45, {}},
                        {QStringLiteral("NumeroDoRecibo"), QStringLiteral("Recibo"), 75, {}},
                        {QStringLiteral("DataDeAquisicao"), QStringLiteral("RE's emitidas até"), 110, QStringLiteral("dd/mm/yyyy")},
                        {QStringLiteral("Nome"), QStringLiteral("Nome"), 230, {}},
                        {QStringLiteral("DataDeCadastro"), QStringLiteral("Cadastro"), 80, QStringLiteral("dd/mm/yyyy")},
                        {QStringLiteral("ValorBruto"), QStringLiteral("Valor bruto"), 90, QStringLiteral(",#0.00")},
                        {QStringLiteral("Situacao"), QStringLiteral("Situação"), 150, {}}});
    // Marks don't go through cell editing: a click or the space bar reaches marca, which writes to
    // the dataset.
    modelo->setReadOnly(true);
    DBGrid_Recibos->setModel(modelo);
    DBGrid_Recibos->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Recibos->verticalHeader()->hide();
    DBGrid_Recibos->horizontalHeader()->setStretchLastSection(true);
    // The count and the order of the widths must match the eight columns set above.
    for (int i = 0; i < 8; ++i)
        DBGrid_Recibos->setColumnWidth(i, QList<int>{30, 45, 75, 110, 230, 80, 90, 150}[i]);
    registers::ordenaPeloTitulo(DBGrid_Recibos);
    // The grid holds the focus, so its space key has to be caught here before the table view acts
    // on it.
    DBGrid_Recibos->installEventFilter(this);
    lc->addWidget(DBGrid_Recibos, 1);
    auto *botoes = new QHBoxLayout;
    BitBtn_Apagar = registers::novoBotao(consulta, "BitBtn_Apagar", QStringLiteral("Apagar"));
    BitBtn_ContasAPagar = registers::novoBotao(consulta, "BitBtn_ContasAPagar", QStringLiteral("Gerar contas a pagar"));
    BitBtn_Imprimir = registers::novoBotao(consulta, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_Configurar = registers::novoBotao(consulta, "BitBtn_Configurar", QStringLiteral("Configurar"));
    for (QPushButton *b : {BitBtn_Apagar, BitBtn_ContasAPagar, BitBtn_Imprimir, BitBtn_Configurar})
        botoes->addWidget(b);
    botoes->addStretch();
    lc->addLayout(botoes);
    PageControl->addTab(consulta, QStringLiteral("Consulta"));

    // --- "Visualização"
    auto *visao = new QWidget;
    visao->setObjectName(QStringLiteral("TabSheet_Visualizacao"));
    auto *lv = new QVBoxLayout(visao);
    auto *painel = new QGridLayout;
    // Each logical column takes two grid columns, title then value: coluna 1 puts the title in
    // column 2 and the value in column 3.
    const auto rotulo = [&](const char *nome, int linha, int coluna, const QString &titulo) {
        painel->addWidget(new QLabel(titulo), linha, coluna * 2);
        auto *l = new QLabel(visao);
        l->setObjectName(QLatin1String(nome));
        painel->addWidget(l, linha, coluna * 2 + 1);
        return l;
    };
    Label_Titular = rotulo("Label_Titular", 0, 0, QStringLiteral("Titular"));
    Label_Recibo = rotulo("Label_Recibo", 0, 1, QStringLiteral("Recibo"));
    Label_ValorBruto = rotulo("Label_ValorBruto", 1, 0, QStringLiteral("Valor bruto"));
    Label_ValorLiquido = rotulo("Label_ValorLiquido", 1, 1, QStringLiteral("Valor líquido"));
    Label_Emissao = rotulo("Label_Emissao", 2, 0, QStringLiteral("Data de emissão"));
    Label_Aquisicao = rotulo("Label_Aquisicao", 2, 1, QStringLiteral("RE's emitidas até"));
    Label_Cadastro = rotulo("Label_Cadastro", 3, 0, QStringLiteral("Cadastro"));
    Label_Situacao = rotulo("Label_Situacao", 3, 1, QStringLiteral("Situação"));
    painel->addWidget(new QLabel(QStringLiteral("Bases e alíquotas")), 4, 0);
    Label_Bases = new QLabel(visao);
    Label_Bases->setObjectName(QStringLiteral("Label_Bases"));
    // Spans the three columns right of its title, as the text carries three pairs of values.
    painel->addWidget(Label_Bases, 4, 1, 1, 3);
    lv->addLayout(painel);
    DBGrid_Relacoes = registers::novaGrade(visao, "DBGrid_Relacoes", ClientDataSet_RelacoesDoRecibo,
                                           {{QStringLiteral("SerieRelacaoDeEntrega"), QStringLiteral("Série"), 60, {}},
                                            {QStringLiteral("RelacaoDeEntrega"), QStringLiteral("RE"), 80, {}},
                                            {QStringLiteral("Emissao"), QStringLiteral("Emissão"), 80, QStringLiteral("dd/mm/yyyy")},
                                            {QStringLiteral("Debito"), QStringLiteral("Débito"), 90, QStringLiteral(",#0.00")},
                                            {QStringLiteral("Credito"), QStringLiteral("Crédito"), 90, QStringLiteral(",#0.00")}});
    lv->addWidget(DBGrid_Relacoes, 1);
    DBGrid_LancamentosDoRecibo =
        registers::novaGrade(visao, "DBGrid_LancamentosDoRecibo", ClientDataSet_LancamentosDoRecibo,
                             {{QStringLiteral("CodigoDoLancamento"), QStringLiteral("Código"), 60, {}},
                              {QStringLiteral("Historico"), QStringLiteral("Descrição"), 320, {}},
                              {QStringLiteral("Debito"), QStringLiteral("Débito"), 90, QStringLiteral(",#0.00")},
                              {QStringLiteral("Credito"), QStringLiteral("Crédito"), 90, QStringLiteral(",#0.00")}});
    lv->addWidget(DBGrid_LancamentosDoRecibo, 1);
    PageControl->addTab(visao, QStringLiteral("Visualização"));

    // --- "Geração automática"
    auto *geracao = new QWidget;
    geracao->setObjectName(QStringLiteral("TabSheet_Geracao"));
    auto *lg = new QVBoxLayout(geracao);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Relações de entrega emitidas até")));
    DateEdit_DataFinal = new cv::ui::DateEdit(geracao);
    DateEdit_DataFinal->setObjectName(QStringLiteral("DateEdit_DataFinal"));
    DateEdit_DataFinal->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateEdit_DataFinal->setCalendarPopup(true);
    // The cut-off starts at the server's date, not the workstation's clock.
    DateEdit_DataFinal->setDate(registers::DataDoServidor(m_licenca));
    topo->addWidget(DateEdit_DataFinal);
    CheckBox_SomenteBaixadas = new QCheckBox(QStringLiteral("Somente baixadas"), geracao);
    CheckBox_SomenteBaixadas->setObjectName(QStringLiteral("CheckBox_SomenteBaixadas"));
    topo->addWidget(CheckBox_SomenteBaixadas);
    BitBtn_Selecionar = registers::novoBotao(geracao, "BitBtn_Selecionar", QStringLiteral("Selecionar"));
    topo->addWidget(BitBtn_Selecionar);
    topo->addStretch();
    BitBtn_GerarRecibos = registers::novoBotao(geracao, "BitBtn_GerarRecibos", QStringLiteral("Gerar recibos"));
    topo->addWidget(BitBtn_GerarRecibos);
    lg->addLayout(topo);
    auto *meio = new QHBoxLayout;
    auto *lista = new QVBoxLayout;
    CheckListBox_Titulares = new QListWidget(geracao);
    CheckListBox_Titulares->setObjectName(QStringLiteral("CheckListBox_Titulares"));
    lista->addWidget(CheckListBox_Titulares, 1);
    BitBtn_MarcarTodos = registers::novoBotao(geracao, "BitBtn_MarcarTodos", QStringLiteral("Marcar todos"));
    BitBtn_DesmarcarTodos = registers::novoBotao(geracao, "BitBtn_DesmarcarTodos", QStringLiteral("Desmarcar todos"));
    BitBtn_InverterSelecao = registers::novoBotao(geracao, "BitBtn_InverterSelecao", QStringLiteral("Inverter seleção"));
    for (QPushButton *b : {BitBtn_MarcarTodos, BitBtn_DesmarcarTodos, BitBtn_InverterSelecao})
        lista->addWidget(b);
    meio->addLayout(lista, 2);
    auto *grades = new QVBoxLayout;
    DBGrid_Movimentos = registers::novaGrade(geracao, "DBGrid_Movimentos", ClientDataSet_Movimentos,
                                             {{QStringLiteral("serie"), QStringLiteral("Série"), 50, {}},
                                              {QStringLiteral("relacaodeentrega"), QStringLiteral("RE"), 75, {}},
                                              {QStringLiteral("lancamento"), QStringLiteral("Lançamento"), 100, {}},
                                              {QStringLiteral("emissao"), QStringLiteral("Emissão"), 80, QStringLiteral("dd/mm/yyyy")},
                                              {QStringLiteral("debito"), QStringLiteral("Débito"), 80, QStringLiteral(",#0.00")},
                                              {QStringLiteral("credito"), QStringLiteral("Crédito"), 80, QStringLiteral(",#0.00")}});
    grades->addWidget(DBGrid_Movimentos, 1);
    criaLancamentos(ClientDataSet_Lancamentos);
    DBGrid_Lancamentos = registers::novaGrade(geracao, "DBGrid_Lancamentos", ClientDataSet_Lancamentos,
                                              {{QStringLiteral("Sequencia"), QStringLiteral("Seq"), 40, {}},
                                               {QStringLiteral("CodigoDoLancamento"), QStringLiteral("Código"), 55, {}},
                                               {QStringLiteral("Historico"), QStringLiteral("Histórico"), 300, {}},
                                               {QStringLiteral("Debito"), QStringLiteral("Débito"), 80, {}},
                                               {QStringLiteral("Credito"), QStringLiteral("Crédito"), 80, {}}});
    grades->addWidget(DBGrid_Lancamentos, 1);
    auto *totais = new QHBoxLayout;
    Label_TotalCredito = new QLabel(geracao);
    Label_TotalCredito->setObjectName(QStringLiteral("Label_TotalCredito"));
    Label_TotalDebito = new QLabel(geracao);
    Label_TotalDebito->setObjectName(QStringLiteral("Label_TotalDebito"));
    Label_Saldo = new QLabel(geracao);
    Label_Saldo->setObjectName(QStringLiteral("Label_Saldo"));
    for (QLabel *l : {Label_TotalCredito, Label_TotalDebito, Label_Saldo})
        totais->addWidget(l);
    grades->addLayout(totais);
    meio->addLayout(grades, 5);
    lg->addLayout(meio, 1);
    PageControl->addTab(geracao, QStringLiteral("Geração automática"));

    // activated answers only to the user, so choosing an item in code doesn't load the list.
    connect(ComboBox_ConsultaPor, &QComboBox::activated, this, [this] { EscolheConsulta(); });
    connect(MaskEdit_Pesquisa, &QLineEdit::editingFinished, this, [this] { SaiuDaPesquisa(); });
    connect(BitBtn_OK, &QPushButton::clicked, this, [this] { CarregaLista(); });
    connect(BitBtn_Apagar, &QPushButton::clicked, this, [this] { Apagar(); });
    connect(BitBtn_ContasAPagar, &QPushButton::clicked, this, [this] { GerarContasAPagar(); });
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(BitBtn_Configurar, &QPushButton::clicked, this, [this] { Configurar(); });
    connect(BitBtn_Selecionar, &QPushButton::clicked, this, [this] { Selecionar(); });
    connect(BitBtn_GerarRecibos, &QPushButton::clicked, this, [this] { GerarRecibos(); });
    // The argument is the mode: 0 marks all, 1 clears all, 2 inverts.
    connect(BitBtn_MarcarTodos, &QPushButton::clicked, this, [this] { MarcaRecibos(0); });
    connect(BitBtn_DesmarcarTodos, &QPushButton::clicked, this, [this] { MarcaRecibos(1); });
    connect(BitBtn_InverterSelecao, &QPushButton::clicked, this, [this] { MarcaRecibos(2); });
    connect(CheckListBox_Titulares, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { VaiParaTitular(i->text()); });
    // The dataset is moved to the clicked row first, because MarcaLinha acts on the current
    // record. Only a click on the mark column toggles it; elsewhere a click just selects.
    connect(DBGrid_Recibos, &QTableView::clicked, this, [this, modelo](const QModelIndex &i) {
        modelo->setCurrentRow(i.row());
        const data::Field *f = modelo->fieldAt(i.column());
        if (f && f->fieldName() == QLatin1String(kMarcado))
            MarcaLinha();
    });
    // Opens the detail tab, which the scroll event has already filled for this row.
    connect(DBGrid_Recibos, &QTableView::doubleClicked, this, [this] {
        if (ClientDataSet_Recibos->active() && !ClientDataSet_Recibos->isEmpty())
            PageControl->setCurrentIndex(1);
    });
    // Brings the dataset along when the row changes by keyboard. Connected after setModel, which
    // gives the view a new selection model; the current index can be invalid, for instance after a
    // reset, hence the test.
    connect(DBGrid_Recibos->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [modelo](const QModelIndex &i) {
        if (i.isValid())
            modelo->setCurrentRow(i.row());
    });
    // Opening and moving both refresh the detail tab, so it follows a new search as well as a
    // change of row.
    ClientDataSet_Recibos->afterScroll = [this](ClientDataSet &) { MostraRecibo(); };
    ClientDataSet_Recibos->afterOpen = [this](ClientDataSet &) { MostraRecibo(); };
    ClientDataSet_Cabecalhos->afterScroll = [this](ClientDataSet &) { filtraDoTitular(); };
    // An empty m_titularAtual lets all rows through; preparaRecibos counts on that. Otherwise only
    // rows of the current holder pass.
    const auto doTitular = [this](ClientDataSet &ds) {
        const data::Field *f = ds.findField(QStringLiteral("Titular"));
        return m_titularAtual.isEmpty() || (f && f->asString().trimmed() == m_titularAtual);
    };
    ClientDataSet_Movimentos->onFilterRecord = doTitular;
    ClientDataSet_Lancamentos->onFilterRecord = doTitular;

    // the list opens on the receipts awaiting print
    EscolheConsulta();
}

// The datasets are children of this widget and are deleted by the base class after this body, when
// the members the handlers use are gone. Clearing the handlers keeps an event during that teardown
// from calling back.
TForm_ReciboPagamentoAutonomos::~TForm_ReciboPagamentoAutonomos()
{
    ClientDataSet_Recibos->afterScroll = nullptr;
    ClientDataSet_Recibos->afterOpen = nullptr;
    ClientDataSet_Cabecalhos->afterScroll = nullptr;
}

// --- the receipt list ---------------------------------------------------------------------------

void TForm_ReciboPagamentoAutonomos::EscolheConsulta()
{
    // Applies the chosen item's mask and, where the table asks for it, loads the list at once
    // without the "nothing found" message. Text that matches no item changes nothing.
    const QString item = ComboBox_ConsultaPor->currentText();
    for (const consulta::ItemDaConsulta &i : consulta::itensDaConsulta()) {
        if (u8(i.item) != item)
            continue;
        MaskEdit_Pesquisa->setEditMask(QLatin1String(i.mascara));
        MaskEdit_Pesquisa->setFocus();
        if (i.carregaAoEscolher)
            CarregaLista(false);
        return;
    }
}

// Only the search by receipt number rewrites the typed text when the field is left; the comparison
// depends on the exact wording of the item.
void TForm_ReciboPagamentoAutonomos::SaiuDaPesquisa()
{
    if (ComboBox_ConsultaPor->currentText() == QLatin1String("Numero do Recibo"))
        MaskEdit_Pesquisa->setText(consulta::numeroDoRecibo(MaskEdit_Pesquisa->text()));
}

// Returns whether receipts were found. `avisaSeVazia` separates an explicit search, which reports
// an empty result, from the load on choosing an item, which stays silent.
bool TForm_ReciboPagamentoAutonomos::CarregaLista(bool avisaSeVazia)
{
    const QString item = ComboBox_ConsultaPor->currentText();
    // Stays empty when no item matches; the base query then runs without an extra condition.
    QString condicao;
    for (const consulta::ItemDaConsulta &i : consulta::itensDaConsulta())
        if (u8(i.item) == item)
            condicao = QLatin1String(i.condicao);
    // Query text and parameters change only while the dataset is closed; the open below runs them.
    ClientDataSet_Recibos->close();
    ClientDataSet_Recibos->setCommandText(u8(consulta::ListaDeRecibos) + condicao);
    ClientDataSet_Recibos->params() = {Param{QStringLiteral("Filial"), shell::Config().Filial}};
    const QVariant parametro = consulta::parametroDaConsulta(item, MaskEdit_Pesquisa->text());
    // Some searches take no value. A null result means that the condition has no Parametro, so
    // none is added.
    if (!parametro.isNull())
        ClientDataSet_Recibos->params().append(Param{QStringLiteral("Parametro"), parametro});
    ClientDataSet_Recibos->open();
    // marca writes to this field, so it has to be unlocked after each open.
    if (const data::Field *f = ClientDataSet_Recibos->findField(QLatin1String(kMarcado)))
        const_cast<data::Field *>(f)->setReadOnly(false);
    if (ClientDataSet_Recibos->isEmpty()) {
        if (avisaSeVazia) {
            ui::showMessage(u8(MsgNenhumRecibo));
            MaskEdit_Pesquisa->setFocus();
        }
        return false;
    }
    return true;
}

// Fills the detail tab from the current receipt. Runs on each open and scroll of the list; without
// a receipt the keys are empty and the amounts show zero.
void TForm_ReciboPagamentoAutonomos::MostraRecibo()
{
    const QString filial = campo(ClientDataSet_Recibos, "Filial"), recibo = campo(ClientDataSet_Recibos, "NumeroDoRecibo");
    for (ClientDataSet *ds : {ClientDataSet_RelacoesDoRecibo, ClientDataSet_LancamentosDoRecibo}) {
        // Each dataset has its own try, so a failed read of the delivery reports doesn't keep the
        // entries from loading.
        try {
            ds->close();
            ds->params() = {Param{QStringLiteral("Filial"), filial}, Param{QStringLiteral("Recibo"), recibo}};
            ds->open();
        } catch (const std::exception &) {
            // the view follows the list; a failed read leaves it empty
        }
    }
    Label_Titular->setText(campo(ClientDataSet_Recibos, "Titular") + QStringLiteral(" - ") + campo(ClientDataSet_Recibos, "Nome"));
    Label_Recibo->setText(recibo);
    Label_ValorBruto->setText(dinheiro(valor(ClientDataSet_Recibos, "ValorBruto")));
    // Net value is the sum of credits less debits over the entries: a credit of 1000.00 with
    // debits of 110.00 and 15.00 shows 875.00. Rows are read by index, and a dataset that failed
    // to open leaves it at zero.
    double liquido = 0;
    if (ClientDataSet_LancamentosDoRecibo->active())
        for (int i = 0; i < ClientDataSet_LancamentosDoRecibo->recordCount(); ++i)
            liquido += ClientDataSet_LancamentosDoRecibo->valueAt(i, ClientDataSet_LancamentosDoRecibo->findField(QStringLiteral("Credito"))).toDouble()
                       - ClientDataSet_LancamentosDoRecibo->valueAt(i, ClientDataSet_LancamentosDoRecibo->findField(QStringLiteral("Debito"))).toDouble();
    Label_ValorLiquido->setText(dinheiro(liquido));
    Label_Emissao->setText(dataDe(ClientDataSet_Recibos, "DataDeEmissao"));
    Label_Aquisicao->setText(dataDe(ClientDataSet_Recibos, "DataDeAquisicao"));
    Label_Cadastro->setText(dataDe(ClientDataSet_Recibos, "DataDeCadastro"));
    Label_Bases->setText(QStringLiteral("INSS %1 / %2   IRRF %3 / %4   SEST/SENAT %5 / %6")
                             .arg(dinheiro(valor(ClientDataSet_Recibos, "BaseCalculoINSS")), dinheiro(valor(ClientDataSet_Recibos, "AliquotaINSS")),
                                  dinheiro(valor(ClientDataSet_Recibos, "BaseCalculoIRRF")), dinheiro(valor(ClientDataSet_Recibos, "AliquotaIRRF")),
                                  dinheiro(valor(ClientDataSet_Recibos, "BaseCalculoSestSenat")),
                                  dinheiro(valor(ClientDataSet_Recibos, "AliquotaSestSenat"))));
    const QString situacao = campo(ClientDataSet_Recibos, "Situacao");
    Label_Situacao->setText(situacao);
    // Only a cancelled receipt is red; any other state is green.
    Label_Situacao->setStyleSheet(situacao == QLatin1String("CANCELADO") ? QStringLiteral("color: red") : QStringLiteral("color: green"));
}

// Passing no value makes marca invert the current row.
void TForm_ReciboPagamentoAutonomos::MarcaLinha()
{
    if (ClientDataSet_Recibos->active() && !ClientDataSet_Recibos->isEmpty())
        marca(ClientDataSet_Recibos, std::nullopt);
}

// Marks each row whatever its state, so repeating it changes nothing.
void TForm_ReciboPagamentoAutonomos::MarcaTodas()
{
    emCadaLinha(ClientDataSet_Recibos, [this] { marca(ClientDataSet_Recibos, true); });
}

// Inverts row by row, so a second call restores a list whose marks were all "SIM" or "NAO".
void TForm_ReciboPagamentoAutonomos::InverteTodas()
{
    emCadaLinha(ClientDataSet_Recibos, [this] { marca(ClientDataSet_Recibos, std::nullopt); });
}

// Space toggles the row, Ctrl+Space marks all and Shift+Space inverts all. Ctrl is tested first,
// so Ctrl+Shift+Space marks all. Returning true consumes the key, and the table view doesn't act
// on it as well.
bool TForm_ReciboPagamentoAutonomos::eventFilter(QObject *o, QEvent *e)
{
    if (o == DBGrid_Recibos && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Space) {
            if (k->modifiers() & Qt::ControlModifier)
                MarcaTodas();
            else if (k->modifiers() & Qt::ShiftModifier)
                InverteTodas();
            else
                MarcaLinha();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

// Deletes the marked receipts that have no payable account yet, then reports how many were marked
// and how many were deleted.
void TForm_ReciboPagamentoAutonomos::Apagar()
{
    PageControl->setCurrentIndex(1);
    ClientDataSet *ds = ClientDataSet_Recibos;
    if (!ds->active() || ds->isEmpty()) {
        ui::messageBox(u8(MsgSelecioneParaExcluir), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    // podeCancelar is consulted only after a Yes, since the first No ends the test.
    if (!ui::askYesNo(u8(PerguntaExcluir)) || !podeCancelar())
        return;
    int marcados = 0, excluidos = 0;
    ds->disableControls();
    ds->first();
    while (!ds->eof()) {
        if (campo(ds, kMarcado) != QLatin1String("SIM")) {
            ds->next();
            continue;
        }
        // Counted before the other conditions, so the two totals may differ: of 5 marked receipts,
        // 2 with a payable account and 1 refused by the server, the message gives 5 selected and 2
        // deleted.
        ++marcados;
        if (campo(ds, "CtasAPagar") == QLatin1String("NAO")) {
            // Plain variables rather than constants, because exclui hands them to the server by
            // reference.
            QString filial = campo(ds, "Filial"), numero = campo(ds, "NumeroDoRecibo");
            if (exclui(filial, numero)) {
                // No next() follows: removing already brings up the next row, and another step
                // would skip it.
                ds->remove();   // the next row becomes the current one
                ++excluidos;
                continue;
            }
        }
        // Reached by marked rows that stay, either for having a payable account or because the
        // server refused.
        ds->next();
    }
    ds->first();
    ds->enableControls();
    ui::showMessage(QStringLiteral("Registros selecionados: ") + text::formatFloat(u"####0", marcados) + QLatin1Char('\r')
                    + QStringLiteral("Registros excluídos: ") + text::formatFloat(u"0", excluidos));
}

// Both keys go as reference arguments, so the call may change the caller's strings. The answer
// says whether the row can leave the list.
bool TForm_ReciboPagamentoAutonomos::exclui(QString &filial, QString &numero)
{
    return m_operacional->appServer().call(QStringLiteral("ExcluirRPA"), {remote::Arg::ref(filial), remote::Arg::ref(numero)}).toBool();
}

// Creates payable accounts for the marked receipts without one; the others are passed over
// silently.
void TForm_ReciboPagamentoAutonomos::GerarContasAPagar()
{
    ClientDataSet *ds = ClientDataSet_Recibos;
    emCadaLinha(ds, [this, ds] {
        if (campo(ds, kMarcado) != QLatin1String("SIM") || campo(ds, "CtasAPagar") != QLatin1String("NAO"))
            return;
        if (m_operacional->appServer()
                .call(QStringLiteral("GeraContaPagarRPA"), {campo(ds, "Filial"), campo(ds, "NumeroDoRecibo")})
                .toBool()) {
            // The row changes only after the server's yes. With "SIM" in place, a second run skips
            // it and Apagar no longer deletes it.
            ds->edit();
            ds->fieldByName(QStringLiteral("CtasAPagar"))->setValue(QStringLiteral("SIM"));
            ds->post();
        }
    });
}

// Prints the current row, not the marked ones; "SIM" asks for a preview.
void TForm_ReciboPagamentoAutonomos::Imprimir()
{
    if (!ClientDataSet_Recibos->active() || ClientDataSet_Recibos->isEmpty())
        return;
    ImprimeReciboRPA(campo(ClientDataSet_Recibos, "Filial"), campo(ClientDataSet_Recibos, "NumeroDoRecibo"), QStringLiteral("SIM"));
}

void TForm_ReciboPagamentoAutonomos::Configurar()
{
    QPrinter impressora;
    QPrintDialog dialogo(&impressora, this);
    ui::runModal(dialogo);
}

// --- selection and generation -----------------------------------------------------------------

void TForm_ReciboPagamentoAutonomos::Selecionar()
{
    // Kept in a member so that the calculation and GerarRPA use the date of this selection, even
    // if the date field is changed afterwards.
    m_corte = DateEdit_DataFinal->date();
    const bool somenteBaixadas = CheckBox_SomenteBaixadas->isChecked();
    // The last millisecond of the day makes the cut-off inclusive: with the 10th chosen, a
    // delivery report issued on the 10th at 18:30 still falls before the limit.
    const data::Params parametros{Param{QStringLiteral("Filial"), shell::Config().Filial},
                                  Param{QStringLiteral("DataFinal"), QDateTime(m_corte, QTime(23, 59, 59, 999)), data::FieldType::DateTime}};
    // Headers and movements take the same parameters here, and no adjustment is passed.
    if (!selecionaCom(consulta::cabecalhosDoRecibo(somenteBaixadas), consulta::movimentosDoRecibo(somenteBaixadas), parametros, parametros,
                      {}))
        ui::showMessage(u8(MsgSemCreditos));
}

// Loads headers and movements, computes each holder's entries and opens the generation tab.
// Returns false when there are no headers. Exceptions are passed on after the progress window is
// closed.
bool TForm_ReciboPagamentoAutonomos::selecionaCom(const QString &textoDosCabecalhos, const QString &textoDosMovimentos,
                                                  const data::Params &parametros, const data::Params &doMovimento,
                                                  const std::function<void()> &ajusta)
{
    // Discards the previous selection first, so entries and list items of two runs don't mix.
    fechaGeracao();
    shell::MostraProcessa(QStringLiteral("Selecionando movimentos. Por favor, aguarde..."));
    try {
        ClientDataSet_Cabecalhos->setCommandText(textoDosCabecalhos);
        ClientDataSet_Cabecalhos->params() = parametros;
        ClientDataSet_Cabecalhos->open();
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    if (QApplication::clipboard())
        QApplication::clipboard()->setText(textoDosCabecalhos);
    if (ClientDataSet_Cabecalhos->isEmpty()) {
        shell::FechaProcessa();
        // Leaves the generation tab as fechaGeracao does, with nothing open but the empty local
        // entries.
        ClientDataSet_Cabecalhos->close();
        return false;
    }
    const int total = ClientDataSet_Cabecalhos->recordCount();
    try {
        ClientDataSet_Movimentos->setCommandText(textoDosMovimentos);
        ClientDataSet_Movimentos->params() = doMovimento;
        ClientDataSet_Movimentos->open();
        // The calculation's bases and rates are written back to the headers below, so these fields
        // must be writable before the loop. A header query lacking one of them isn't expected:
        // fieldByName is used, not findField.
        for (const char *n : {"ValorBruto", "BaseCalculoINSS", "AliquotaINSS", "BaseCalculoIRRF", "AliquotaIRRF", "BaseCalculoSestSenat"})
            ClientDataSet_Cabecalhos->fieldByName(QLatin1String(n))->setReadOnly(false);
        for (const char *n : {"debito", "credito"})
            if (data::Field *f = ClientDataSet_Movimentos->findField(QLatin1String(n)))
                f->setReadOnly(false);
        // The last point at which the loaded rows can be changed and still count in the
        // calculation.
        if (ajusta)
            ajusta();

        shell::MostraProcessa(QStringLiteral("Gerando os lançamentos. Por favor, aguarde..."), total);
        // The tax tables are read once and serve all holders. The calculation also takes the
        // cut-off and the server's date.
        const GeraLancamentos gera(inssDoPacote(registers::consulta(m_cadastro, u8(consulta::TabelaINSS))),
                                   irrfDosPacotes(registers::consulta(m_cadastro, u8(consulta::TabelaIRRF)),
                                                  registers::consulta(m_cadastro, u8(consulta::FaixasIRRF))),
                                   m_corte, registers::DataDoServidor(m_licenca));
        // The month's limits come from the calculation object, so the query for each holder covers
        // the same month that the calculation works with.
        const data::Params mes{Param{QStringLiteral("Inicio"), QDateTime(gera.inicioDoMes(), QTime(0, 0)), data::FieldType::DateTime},
                               Param{QStringLiteral("Fim"), QDateTime(gera.fimDoMes(), QTime(0, 0)), data::FieldType::DateTime}};
        ClientDataSet *cab = ClientDataSet_Cabecalhos;
        // With the handler attached, each step would refilter the entries while they are being
        // appended and redo the totals.
        cab->afterScroll = nullptr;
        cab->disableControls();
        for (cab->first(); !cab->eof(); cab->next()) {
            std::vector<CabecalhoRPA> linha = cabecalhosDoPacote(linhaAtual(cab));
            // A reference, not a copy: the values written back further down are read from this
            // same header.
            CabecalhoRPA &c = linha.front();
            const QString titular = titularDoCabecalho(c);
            auto *item = new QListWidgetItem(GeraLancamentos::itemDaLista(c), CheckListBox_Titulares);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Holders start unmarked, so receipts are generated only for those the user picks.
            item->setCheckState(Qt::Unchecked);
            // One query per holder, for what the month already holds for that holder; the
            // calculation takes it together with the header.
            const MesDoTitular doMes =
                mesDoPacote(registers::consulta(m_operacional, u8(consulta::MesDoTitular), data::Params{Param{QStringLiteral("Titular"), titular}} + mes));
            for (const LancamentoRPA &l : gera.doTitular(c, doMes))
                ClientDataSet_Lancamentos->appendRecord({l.titular, l.sequencia, l.codigo, l.debito, l.credito, l.historico});
            // Must come after doTitular, as the bases and rates are taken from the header once it
            // has been through the calculation. GerarRPA later receives them inside the header
            // data.
            cab->edit();
            cab->fieldByName(QStringLiteral("BaseCalculoINSS"))->setValue(c.baseCalculoINSS);
            cab->fieldByName(QStringLiteral("AliquotaINSS"))->setValue(c.aliquotaINSS);
            cab->fieldByName(QStringLiteral("BaseCalculoSestSenat"))->setValue(c.baseCalculoSestSenat);
            cab->fieldByName(QStringLiteral("BaseCalculoIRRF"))->setValue(c.baseCalculoIRRF);
            cab->fieldByName(QStringLiteral("AliquotaIRRF"))->setValue(c.aliquotaIRRF);
            cab->post();
            if (shell::TForm_Processa *w = shell::Form_Processa())
                w->stepIt();
            // Lets the progress window repaint between holders, since the loop runs on the
            // interface thread.
            QApplication::processEvents();
        }
        // Back to the first holder while the handler is still off; the explicit filtraDoTitular
        // below then sets the filter and totals once.
        cab->first();
        cab->enableControls();
        cab->afterScroll = [this](ClientDataSet &) { filtraDoTitular(); };
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
    filtraDoTitular();
    PageControl->setCurrentIndex(2);
    return true;
}

// Takes the holder from the header cursor and narrows movements and entries to it. Without headers
// the name is empty and the filter lets everything through.
void TForm_ReciboPagamentoAutonomos::filtraDoTitular()
{
    m_titularAtual = ClientDataSet_Cabecalhos->active() ? campo(ClientDataSet_Cabecalhos, "titular") : QString();
    for (ClientDataSet *ds : {ClientDataSet_Movimentos, ClientDataSet_Lancamentos})
        if (ds->active()) {
            // The filter depends on m_titularAtual, whose change the dataset can't notice;
            // switching it off and on makes it test the rows again.
            ds->setFiltered(false);
            ds->setFiltered(true);
        }
    // Comes last because the totals are summed over the entries as just filtered.
    atualizaTotais();
}

void TForm_ReciboPagamentoAutonomos::atualizaTotais()
{
    // Sums by row index, leaving the entries' cursor where it is. Credits of 500.00 and debits of
    // 55.00 show a balance of 445.00; a closed dataset shows zeros.
    double credito = 0, debito = 0;
    ClientDataSet *ds = ClientDataSet_Lancamentos;
    if (ds->active())
        for (int i = 0; i < ds->recordCount(); ++i) {
            credito += ds->valueAt(i, ds->fieldByName(QStringLiteral("Credito"))).toDouble();
            debito += ds->valueAt(i, ds->fieldByName(QStringLiteral("Debito"))).toDouble();
        }
    Label_TotalCredito->setText(QStringLiteral("Créditos: ") + dinheiro(credito));
    Label_TotalDebito->setText(QStringLiteral("Débitos: ") + dinheiro(debito));
    Label_Saldo->setText(QStringLiteral("Saldo: ") + dinheiro(credito - debito));
}

// Moves the header cursor to the first holder whose code starts with the part of the list text
// before " - ". The move is a side effect that callers use: they read or remove the current header
// afterwards.
bool TForm_ReciboPagamentoAutonomos::localizaTitular(const QString &item)
{
    const QString prefixo = item.section(QStringLiteral(" - "), 0, 0).trimmed();
    ClientDataSet *cab = ClientDataSet_Cabecalhos;
    // An empty prefix would match the first header, so it is refused.
    if (!cab->active() || prefixo.isEmpty())
        return false;
    for (int i = 0; i < cab->recordCount(); ++i)
        if (cab->valueAt(i, cab->fieldByName(QStringLiteral("titular"))).toString().startsWith(prefixo)) {
            // Row indexes start at 0 and record numbers at 1, so index 0 becomes record 1.
            cab->setRecNo(i + 1);
            return true;
        }
    return false;
}

// A click on the list shows that holder's movements, entries and totals; text without a matching
// header leaves the view as it was.
void TForm_ReciboPagamentoAutonomos::VaiParaTitular(const QString &item)
{
    if (localizaTitular(item))
        filtraDoTitular();
}

void TForm_ReciboPagamentoAutonomos::MarcaRecibos(int modo)
{
    for (int i = 0; i < CheckListBox_Titulares->count(); ++i) {
        QListWidgetItem *it = CheckListBox_Titulares->item(i);
        // Mode 0 marks whatever the state, mode 2 marks only what wasn't marked, and any other
        // value clears. In mode 2 a checked item fails both tests and ends up unchecked.
        const bool marcado = modo == 0 || (modo == 2 && it->checkState() != Qt::Checked);
        it->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
    }
}

// Deletes the holder's movements and entries, then the current header. The header cursor must
// already be on this holder, because the last line removes whichever header is current.
void TForm_ReciboPagamentoAutonomos::removeDoTitular(const QString &titular)
{
    for (ClientDataSet *ds : {ClientDataSet_Movimentos, ClientDataSet_Lancamentos}) {
        // A row hidden by the filter would be missed, so the filter goes off and stays off.
        ds->setFiltered(false);
        ds->first();
        while (!ds->eof()) {
            // After a removal the next row is already current, so only a kept row needs next().
            if (campo(ds, "Titular") == titular)
                ds->remove();
            else
                ds->next();
        }
    }
    ClientDataSet_Cabecalhos->remove();
}

// Sends the prepared headers, entries and movements to the server in one call, then empties the
// generation tab.
void TForm_ReciboPagamentoAutonomos::GerarRecibos()
{
    if (!preparaRecibos())
        return;
    // A copy, because the argument goes by reference and the call may change it; m_corte keeps its
    // value.
    QDate corte = m_corte;
    const QString recusas = m_operacional->appServer()
                                .call(QStringLiteral("GerarRPA"),
                                      {shell::Config().Filial, QVariant::fromValue(ClientDataSet_Cabecalhos->data()),
                                       QVariant::fromValue(ClientDataSet_Lancamentos->data()),
                                       QVariant::fromValue(ClientDataSet_Movimentos->data()), remote::Arg::ref(corte)})
                                .toString();
    // The tab is cleared even when some receipts were refused. The returned text lists the
    // refusals and is shown only when there is something in it.
    fechaGeracao();
    if (!recusas.isEmpty())
        ui::messageBox(recusas, QStringLiteral("Atenção"), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
}

// Reduces the three datasets to the holders to be generated. Returns false, before changing
// anything, when no holder is marked or the user doesn't confirm.
bool TForm_ReciboPagamentoAutonomos::preparaRecibos()
{
    int n = 0;
    for (int i = 0; i < CheckListBox_Titulares->count(); ++i)
        if (CheckListBox_Titulares->item(i)->checkState() == Qt::Checked)
            ++n;
    if (n == 0) {
        ui::messageBox(u8(MsgNenhumMarcado), QStringLiteral("Atenção"), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return false;
    }
    if (ui::messageBox(consulta::confirmacaoDosRecibos(n), QStringLiteral("Atenção"), ui::MessageButtons::YesNo, ui::MessageIcon::Question)
        != ui::MessageResult::Yes)
        return false;
    // The removals below move the header cursor, and the handler would set the holder filter again
    // each time.
    ClientDataSet_Cabecalhos->afterScroll = nullptr;
    // With no current holder the filter accepts all rows.
    m_titularAtual.clear();
    // Runs backwards because taking an item shifts those after it: removing index 1 of three moves
    // index 2 down to 1, which a forward loop would then skip.
    for (int i = CheckListBox_Titulares->count() - 1; i >= 0; --i) {
        QListWidgetItem *it = CheckListBox_Titulares->item(i);
        if (it->checkState() == Qt::Checked)
            continue;
        // Finds the header first, as removeDoTitular deletes the current one.
        if (localizaTitular(it->text()))
            removeDoTitular(campo(ClientDataSet_Cabecalhos, "titular"));
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete CheckListBox_Titulares->takeItem(i);
    }
    ClientDataSet *cab = ClientDataSet_Cabecalhos;
    // A second pass drops holders without a code or with code or name marked as not informed, even
    // if the user checked them. The removal brings up the next header, so only a kept one steps
    // on.
    cab->first();
    while (!cab->eof()) {
        const QString titular = campo(cab, "titular");
        if (titular.isEmpty() || titular == QLatin1String(NaoInformado) || campo(cab, "nometitular") == QLatin1String(NaoInformado))
            removeDoTitular(titular);
        else
            cab->next();
    }
    // Repeated here because removeDoTitular may not have run, as when all holders are marked and
    // valid; the server must get the rows of all holders, not just the one last shown.
    for (ClientDataSet *ds : {ClientDataSet_Movimentos, ClientDataSet_Lancamentos})
        ds->setFiltered(false);
    return true;
}

// Brings the generation half back to its empty state; runs before each selection and after each
// generation.
void TForm_ReciboPagamentoAutonomos::fechaGeracao()
{
    // Off while things close, so that no event filters by a holder that is going away; attached
    // again below once all is empty.
    ClientDataSet_Cabecalhos->afterScroll = nullptr;
    ClientDataSet_Cabecalhos->close();
    ClientDataSet_Movimentos->close();
    criaLancamentos(ClientDataSet_Lancamentos);
    CheckListBox_Titulares->clear();
    m_titularAtual.clear();
    ClientDataSet_Cabecalhos->afterScroll = [this](ClientDataSet &) { filtraDoTitular(); };
    // With no entries left, the three totals return to zero.
    atualizaTotais();
}

// The name is the key under which the screen is created. The factory passes no brokers, so the
// constructor resolves the default connections.
void registraTelaDeRecibos()
{
    ui::registerScreen(QStringLiteral("TForm_ReciboPagamentoAutonomos"), [] { return new TForm_ReciboPagamentoAutonomos; });
}

} // namespace cv::contracts::rpa
