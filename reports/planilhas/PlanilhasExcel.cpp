/*
 * Builds the query windows that turn server reports into Excel sheets. TelaDePlanilha supplies the
 * frame: each tab pairs a grid and a search button with its own report source and column table. A
 * derived constructor adds its pages, puts the filter fields into the panel it gets back, and
 * hands over the action that reads them. That action calls pesquisa, which fetches the rows and
 * attaches them to the grid; GerarPlanilha then writes the rows of the current tab to a workbook
 * named by the derived class. So a sheet can only follow a search that found rows on the same tab.
 */
#include "reports/planilhas/PlanilhasExcel.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/server/RelatoriosGerenciais.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Privilegio.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::reports {

namespace {

using shell::ColunaDaPlanilha;

// These formats go through the column tables to both the grid model and the workbook, so a change
// here alters screen and file together.
constexpr auto Peso = "0.000";
constexpr auto Valor = "0.00";
constexpr auto Data = "dd/mm/yyyy";
// Both the text shown in the branch and series lists and the value compared against to drop the
// filter, so the two uses must stay the same constant.
constexpr auto Todas = "TODAS";

// In the column tables an entry holds the heading, the field name in the report, the width in
// characters and, where needed, a display format. The order of entries is the order of columns in
// the grid. Headings may repeat, as "Cidade" does for sender and recipient in other tables,
// because the values are found by field name.
const ColunaDaPlanilha ColunasDaPlaca[] = {
    {"CT-e", "Conhecimento", 10}, {"Destinatário", "RazaoSocial", 40}, {"Cidade", "Cidade", 25}, {"Uf", "Uf", 4},
    {"Tipo de Veículo", "Descricao", 20}, {"Emissão", "DataDeEmissao", 12, Data}, {"Peso", "Peso", 12, Peso},
    {"Valor da Nota", "ValorDaNota", 14, Valor}, {"Valor Frete", "FreteTotal", 12, Valor},
};
const ColunaDaPlanilha ColunasDoModelo2[] = {
    {"Filial", "FilialLancamento", 6}, {"Série", "SerieDoConhecimento", 7}, {"CT-e", "Conhecimento", 10}, {"Cif/Fob", "CifFob", 7},
    {"Emissão", "DataDeEmissao", 12, Data}, {"Entrega", "DataDeEntrega", 12, Data}, {"Cnpj Remetente", "CnpjRemetente", 20},
    {"Remetente", "RazaoSocialRem", 40}, {"Cidade", "CidadeRem", 25}, {"UF", "UfRem", 4}, {"Cnpj Destinatario", "CnpjDestinatario", 20},
    {"Destinatário", "RazaoSocialDes", 40}, {"Cidade", "CidadeDes", 25}, {"UF", "UfDes", 4}, {"Volumes", "Volumes", 8},
    {"Peso", "Peso", 12, Peso}, {"Peso Cubado", "PesoCubado", 12, Peso}, {"Valor da Nota", "ValorDaNota", 14, Valor},
    {"ICMS", "FreteIcms", 12, Valor}, {"Valor Frete", "FreteTotal", 12, Valor}, {"Situação do CT-e", "SituacaoDaImpressaoDoCtrc", 22},
};
// The columns shared by models 3 and 4, kept as a macro because one array initializer cannot
// include another array. Model 4 appends its own columns after these, so an insertion here shifts
// them in both models.
#define CV_COLUNAS_DO_MODELO3                                                                                                            \
    {"Usuário", "Usuario", 12}, {"Emissão", "DataDeEmissao", 12, Data}, {"Motorista", "Nome", 30}, {"Placa", "PlacaDoVeiculo", 10},      \
        {"Remetente", "RazaoSocialRem", 40}, {"Destinat´riob", "RazaoSocialDes", 40}, {"Tipo", "TipoDeEndereco", 8},                    \
        {"Endereço", "Endereco", 40}, {"Número", "Numero", 8}, {"Cidade", "Cidade", 25}, {"Uf", "Uf", 4},                                \
        {"Série", "SerieDoConhecimento", 7}, {"CT-e", "Conhecimento", 10}, {"NF-e", "NotaFiscal", 10},                                  \
        {"Frete Pedagio", "FretePedagio", 12, Valor}, {"Frete Outros", "FreteOutros", 12, Valor}, {"Frete Total", "FreteTotal", 12, Valor}, \
        {"Volumes", "Volumes", 8}, {"Espécie", "Especie", 12}, {"Peso", "Peso", 12, Peso}, {"Valor da Nota", "ValorDaNota", 14, Valor},   \
        {"Fatura", "Fatura", 10}
const ColunaDaPlanilha ColunasDoModelo3[] = {CV_COLUNAS_DO_MODELO3};
const ColunaDaPlanilha ColunasDoModelo4[] = {
    CV_COLUNAS_DO_MODELO3,
    {"Status Fatura", "SituacaoDaFatura", 14}, {"Redespacho", "Fantasia", 30}, {"Cidade", "CidadeRedespacho", 25},
    {"Uf", "UfRedespacho", 4}, {"Cif/Fob", "CifFob", 7}, {"Serviço", "DescricaoServico", 20}, {"Produto", "DescricaoProduto", 20},
    {"Frete Carreteiro", "FreteCarreteiro", 14, Valor},
};
#undef CV_COLUNAS_DO_MODELO3
// The manifest columns place the trip and manifest identification before the bill fields. The
// manifest's own series is the field Serie, while the bill's is SerieDoConhecimento.
const ColunaDaPlanilha ColunasDoManifesto[] = {
    {"Filial", "Filial", 6}, {"Viagem", "NumeroDaViagem", 10}, {"Série", "Serie", 6}, {"Manifesto", "Manifesto", 10},
    {"CT-e", "Conhecimento", 10}, {"Série CT-e", "SerieDoConhecimento", 8}, {"Cif/Fob", "CifFob", 7}, {"Emissão", "DataDeEmissao", 12, Data},
    {"Entrega", "DataDeEntrega", 12, Data}, {"Cnpj Remetente", "CnpjRemetente", 20}, {"Remetente", "RazaoSocialRem", 40},
    {"Cidade", "CidadeRem", 25}, {"UF", "UfRem", 4}, {"Cnpj Destinatário", "CnpjDestinatario", 20}, {"Destinatário", "RazaoSocialDes", 40},
    {"Cidade", "CidadeDes", 25}, {"UF", "UfDes", 4}, {"Volumes", "Volumes", 8}, {"Peso", "Peso", 12, Peso},
    {"Peso Cubado", "PesoCubado", 12, Peso}, {"Valor da Nota", "ValorDaNota", 14, Valor}, {"ICMS", "FreteIcms", 12, Valor},
    {"Valor Frete", "FreteTotal", 12, Valor},
};
// UltimoCarregamento may be replaced on the client before display; the field that supplies the
// other date, UltimaRelacao, is used for that step and has no column here.
const ColunaDaPlanilha ColunasDosVeiculos[] = {
    {"Tipo de Veiculo", "DescricaoTipo", 20}, {"Marca Veículo", "DescricaoMarca", 20}, {"Ano", "Ano", 6}, {"Motorista", "Nome", 35},
    {"Placa", "Placa", 10}, {"Telefône", "Telefone", 15}, {"CPF", "CnpjCpf", 20}, {"Ativo", "Ativo", 6}, {"Cadastro", "Cadastro", 12, Data},
    {"Ultima Alteração", "UltimaAlteracao", 14, Data}, {"Último Carregamento", "UltimoCarregamento", 18, Data},
};
const ColunaDaPlanilha ColunasDoMovimento[] = {
    {"Remetente", "Remetente", 40}, {"Destinatário", "Destinatario", 40}, {"Cidade", "DestinatarioCidade", 25}, {"UF", "DestinatarioUF", 4},
    {"Série", "SerieDoConhecimento", 7}, {"CT-e", "Conhecimento", 10}, {"Volumes", "Volumes", 8}, {"Peso", "Peso", 12, Peso},
    {"Cubagem", "PesoCubado", 12, Peso}, {"Valor da Nota", "ValorDaNota", 14, Valor}, {"CIF/FOB", "CifFob", 7},
    {"Frete", "FreteTotal", 12, Valor}, {"Emissão", "DataDeEmissao", 12, Data}, {"Previsão", "PrevisaoDeEntrega", 12, Data},
    {"Entrega", "DataDeEntrega", 12, Data},
};

// The button has no parent yet; it gets one when the row is added to the window's layout. Without
// a focus policy, a click on the toolbar leaves the keyboard focus in the field being edited, so
// that field sees no exit.
QPushButton *botao(QHBoxLayout *l, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    b->setFocusPolicy(Qt::NoFocus);
    l->addWidget(b);
    return b;
}

// With no initial text the box stays on its first item, as Qt selects it when items are added. An
// initial text has to match an item exactly: findText gives -1 otherwise, and the box ends with
// nothing selected.
QComboBox *escolha(const char *nome, const QStringList &itens, const QString &inicial = {})
{
    auto *c = new QComboBox;
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    if (!inicial.isEmpty())
        c->setCurrentIndex(c->findText(inicial));
    return c;
}

// The server's option texts are UTF-8 and contain accents, so they are converted as such; a
// Latin-1 conversion would garble them and break the match with the initial choice in escolha.
QStringList itensDe(std::span<const char *const> itens)
{
    QStringList l;
    for (const char *i : itens)
        l << QString::fromUtf8(i);
    return l;
}

// The branches but "FR", each "code-Sigla"; a user who may not see others gets his own only,
// and `todas` ends the list for the others.
void filiaisDaPlanilha(QComboBox *lista, remote::ConnectionBroker *broker, bool todas)
{
    const shell::TConfig &c = shell::Config();
    const bool privilegiado = shell::usuarioPrivilegiado(c.Login, c.Nivel);
    const data::DataPacket filiais = leRelatorioAuxiliar(broker, QStringLiteral("FiliaisDasPlanilhas"));
    for (const data::Row &r : filiais.rows) {
        const QString filial = textoDaLinha(filiais, r, "Filial").trimmed();
        // Both sides are trimmed, so padding in the stored branch code does not hide the user's
        // own branch. A user without the privilege whose branch is not in the report gets an empty
        // list.
        if (privilegiado || filial == c.Filial.trimmed())
            lista->addItem(shell::entradaDaFilial(filial, textoDaLinha(filiais, r, "Sigla")));
    }
    // The "TODAS" entry lets pesquisaModelo leave the branch out of the query, so it is offered
    // only to those who may see other branches.
    if (todas && privilegiado)
        lista->addItem(QLatin1String(Todas));
    lista->setCurrentIndex(0);
}

// Both ends of a period start at today, so an untouched filter covers the current day.
QDateEdit *campoDeData(const char *nome)
{
    auto *d = new ui::DateEdit(QDate::currentDate());
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

} // namespace

// The state of one tab. The grid and its model belong to the Qt parent tree; the page itself owns
// only the report source, whose data set the model points to after a successful search. The
// columns are a view without ownership, so they must refer to tables that live as long as the
// window, like the constants above.
struct TelaDePlanilha::Pagina {
    QTableView *grade = nullptr;
    data::DataSetModel *modelo = nullptr;
    std::unique_ptr<FonteDoRelatorio> fonte;
    std::span<const ColunaDaPlanilha> colunas;
    QString folha;
    QByteArray nomeDoDataSet;
};

// A null broker falls back to the shared connection of the Licenca server. The base builds only
// the toolbar, an empty tab control and the folder label; the pages come from the derived
// constructor. The window deletes itself on close, so it has to be created with new, and pointers
// to it are invalid afterwards.
TelaDePlanilha::TelaDePlanilha(const char *form, const QString &titulo, const char *subPasta, remote::ConnectionBroker *licenca,
                               QWidget *parent)
    : QWidget(parent), m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_subPasta(QStringLiteral("Planilhas/") + QLatin1String(subPasta))
{
    setObjectName(QLatin1String(form));
    setWindowTitle(titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ToolButton_Excel = botao(barra, "ToolButton_Excel", QStringLiteral("Gerar Planilha Excel"));
    ToolButton_Excel->setToolTip(QStringLiteral("Gerar Planilha Excel"));
    ToolButton_Ajuda = botao(barra, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    ToolButton_Fechar = botao(barra, "ToolButton_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch();
    raiz->addLayout(barra);
    PageControl = new QTabWidget;
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl, 1);
    Label_Pasta = new QLabel(QString::fromUtf8("Pasta de Geração do Arquivo Excel : ")
                             + QDir::toNativeSeparators(QDir(os::installFolderPath()).filePath(m_subPasta)));
    Label_Pasta->setObjectName(QStringLiteral("Label_Pasta"));
    raiz->addWidget(Label_Pasta);
    connect(ToolButton_Excel, &QPushButton::clicked, this, [this] { GerarPlanilha(); });
    connect(ToolButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    resize(1000, 560);
}

// Defined here because destroying the pages needs the complete type Pagina, which the header only
// declares.
TelaDePlanilha::~TelaDePlanilha() = default;

// Returns the empty panel above the grid, where the caller installs its own layout with the
// filters. The search action is only stored here and runs on a click, so it may use fields that
// the caller creates after this call returns.
QWidget *TelaDePlanilha::novaPagina(const QString &titulo, std::span<const ColunaDaPlanilha> colunas, const char *folha,
                                    std::function<void()> pesquisar)
{
    auto p = std::make_unique<Pagina>();
    p->colunas = colunas;
    p->folha = QLatin1String(folha);
    // Numbers start at 1 while page indexes start at 0: the first page, with m_paginas still
    // empty, becomes ClientDataSet_Pagina1. The name is kept in the page because the source
    // receives a raw pointer to its bytes.
    p->nomeDoDataSet = "ClientDataSet_Pagina" + QByteArray::number(int(m_paginas.size()) + 1);
    p->fonte = std::make_unique<FonteDoRelatorio>(this, m_licenca, p->nomeDoDataSet.constData());
    auto *aba = new QWidget;
    auto *l = new QVBoxLayout(aba);
    auto *topo = new QWidget;
    topo->setObjectName(QStringLiteral("Panel_Topo"));
    auto *linha = new QHBoxLayout;
    linha->addWidget(topo, 1);
    auto *pesquisa = new QPushButton(QStringLiteral("Pesquisar"));
    pesquisa->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    pesquisa->setDefault(true);
    pesquisa->setAutoDefault(true);
    linha->addWidget(pesquisa, 0, Qt::AlignBottom);
    l->addLayout(linha);
    p->grade = new QTableView;
    p->grade->setObjectName(QStringLiteral("cxGrid_Pagina%1").arg(m_paginas.size() + 1));
    p->grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p->grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With sorting off the grid keeps the row order of the data set, which is the order asked for
    // in the "Ordem" option where a window has one.
    p->grade->setSortingEnabled(false);
    p->modelo = new data::DataSetModel(p->grade);
    p->modelo->setReadOnly(true);
    QList<data::DataSetModel::Column> cols;
    // The model wants the field before the heading, the reverse of the tables. The character width
    // becomes pixels at 8 per character, so 40 for a company name gives 320. Headings are decoded
    // as UTF-8 for their accents, while field names and formats are plain ASCII.
    for (const ColunaDaPlanilha &c : colunas)
        cols << data::DataSetModel::Column{QLatin1String(c.campo), QString::fromUtf8(c.titulo), int(c.largura * 8), QLatin1String(c.formato)};
    p->modelo->setColumns(cols);
    p->grade->setModel(p->modelo);
    for (int i = 0; i < cols.size(); ++i)
        p->grade->horizontalHeader()->resizeSection(i, cols[i].width);
    l->addWidget(p->grade, 1);
    connect(pesquisa, &QPushButton::clicked, this, std::move(pesquisar));
    PageControl->addTab(aba, titulo);
    // The tab and the page are appended in step, so a tab index is also an index into m_paginas.
    // GerarPlanilha depends on this when it looks up the current page.
    m_paginas.push_back(std::move(p));
    return topo;
}

QTableView *TelaDePlanilha::grade(int pagina) const { return m_paginas.at(pagina)->grade; }

int TelaDePlanilha::linhas(int pagina) const { return m_paginas.at(pagina)->modelo->rowCount(); }

FonteDoRelatorio &TelaDePlanilha::fonte(int pagina) const { return *m_paginas.at(pagina)->fonte; }

// Returns true only when the grid has rows. A server error and an empty result both show a message
// and return false, but only the empty result moves the focus, to the field given in `vazio`, if
// there is one. `ajusta` may change the rows before they are shown.
bool TelaDePlanilha::pesquisa(int pagina, const QString &relatorio, const QVariantMap &opcoes, QWidget *vazio, const QString &espera,
                              const QString &semLinhas, const std::function<void(data::DataPacket &)> &ajusta)
{
    Pagina &p = *m_paginas.at(pagina);
    // The model points at the source's own data set, which the next call fills again, so it is
    // detached first. This also leaves the grid empty, not showing the previous result, when the
    // new search fails.
    p.modelo->setDataSet(nullptr);
    try {
        data::ClientDataSet &ds = p.fonte->abre(relatorio, opcoes, espera);
        // The adjustment works on a copy of the packet that then replaces the whole content. It
        // comes before the data set is attached, so the grid and a later export both see the
        // changed values. An empty result is not passed to it.
        if (ajusta && !ds.isEmpty()) {
            data::DataPacket linhas = ds.data();
            ajusta(linhas);
            ds.setData(std::move(linhas));
        }
        p.modelo->setDataSet(&ds);
        p.modelo->setColumns(p.modelo->columns());
    } catch (const data::RemoteError &e) {
        // Only a remote error is handled here. Any other exception goes on to the caller, with the
        // grid already detached from the old rows.
        p.fonte->esquece();
        ui::showMessage(e.message());
        return false;
    }
    if (p.modelo->rowCount() > 0)
        return true;
    ui::showMessage(semLinhas);
    if (vazio)
        vazio->setFocus();
    return false;
}

QString TelaDePlanilha::pasta() const { return QDir(os::installFolderPath()).filePath(m_subPasta); }

// Gives the path of the file written, or an empty string when there were no rows, the user
// declined, the path was refused or the write failed. A desktop that cannot open the file does not
// change the result.
QString TelaDePlanilha::GerarPlanilha()
{
    const int atual = PageControl->currentIndex();
    Pagina &p = *m_paginas.at(atual);
    if (avisaGradeVazia() && p.modelo->rowCount() == 0) {
        ui::showMessage(QString::fromUtf8("Não dados pesquisado para geração de Planilha."));
        return {};
    }
    const QString dir = os::installSubFolder(m_subPasta);
    // Where avisaGradeVazia() is false an empty grid still brings up the question, but even a yes
    // ends here without a file. The row test also ensures that the data set is read below only
    // when one is attached.
    if (!ui::askYesNo(QString::fromUtf8("Deseja gerar uma Planilha Excel destes Dados?")) || p.modelo->rowCount() == 0)
        return {};
    // typed plates and client names become one file name that stays in the folder
    const QString arquivo = QDir(dir).filePath(os::fileNameComponent(nomeDoArquivo().trimmed()) + QStringLiteral(".xlsx"));
    // The file must sit directly in the window's folder: the plate ABC-1234 belongs at
    // Planilhas/CT-e/ABC-1234.xlsx, and a path that resolves to any other folder is refused. The
    // refusal shows the same message as a failed write.
    if (!os::insideInstallFolder(arquivo) || QFileInfo(arquivo).absolutePath() != QFileInfo(dir).absoluteFilePath()) {
        ui::showMessage(shell::mensagemDaPlanilhaAberta(arquivo));
        return {};
    }
    try {
        // The rows come from the last search on this tab, not from a new query, so filters changed
        // since then do not affect them until the next search.
        office::writeXlsx(arquivo, {shell::planilhaDasLinhas(p.modelo->dataSet()->data(), p.colunas, p.folha)});
    } catch (const office::SpreadsheetError &) {
        ui::showMessage(shell::mensagemDaPlanilhaAberta(arquivo));
        return {};
    }
    office::openWithDesktop(arquivo);   // no program to open it with is no failure of the file
    return arquivo;
}

// --- bills --------------------------------------------------------------------------------

TForm_ExcelCTe::TForm_ExcelCTe(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDePlanilha("Form_ExcelCTe", QStringLiteral("Geração de Planilha Excel (CT-e) "), "CT-e", licenca, parent),
      m_hora(QTime::currentTime())
{
    // One column table per model, indexed like the tabs. The tables have different lengths, which
    // is why the array holds spans.
    static const std::span<const ColunaDaPlanilha> colunas[] = {ColunasDaPlaca, ColunasDoModelo2, ColunasDoModelo3, ColunasDoModelo4};
    // Page 0 filters by plate and has neither branch nor series, so those arrays have no entry for
    // it and are indexed by m - 1: "Modelo Excel 3" is m = 2 and uses ComboBox_Filial[1]. The date
    // fields and search buttons exist on all four pages and are indexed by m.
    for (int m = 0; m < 4; ++m) {
        QWidget *topo = novaPagina(m == 0 ? QStringLiteral("Modelo Excel 1 ") : QStringLiteral("Modelo Excel %1").arg(m + 1), colunas[m],
                                   "CT-e", [this, m] { pesquisaModelo(m); });
        auto *f = new QFormLayout(topo);
        f->setContentsMargins(0, 0, 0, 0);
        DateTimePicker_Inicio[m] = campoDeData("DateTimePicker_Inicio");
        DateTimePicker_Fim[m] = campoDeData("DateTimePicker_Fim");
        if (m == 0) {
            MaskEdit_Placa = new ui::MaskEdit;
            MaskEdit_Placa->setObjectName(QStringLiteral("MaskEdit_Placa"));
            MaskEdit_Placa->setEditMask(QStringLiteral("AAA-9999;1;_"));
            MaskEdit_Placa->setUpperCase(true);
            f->addRow(QString::fromUtf8("Placa do Veículo"), MaskEdit_Placa);
        } else {
            ComboBox_Filial[m - 1] = escolha("ComboBox_Filial", {});
            filiaisDaPlanilha(ComboBox_Filial[m - 1], m_licenca, true);
            f->addRow(QStringLiteral("Filial"), ComboBox_Filial[m - 1]);
        }
        f->addRow(QString::fromUtf8("Período de emissão do CT-e"),
                  linhaDoPeriodo(topo, DateTimePicker_Inicio[m], DateTimePicker_Fim[m], QString::fromUtf8("até")));
        if (m > 0) {
            // No initial choice is given, so the box starts on "UNI" and the search is limited to
            // that series until the user picks another entry or "TODAS".
            ComboBox_Serie[m - 1] = escolha("ComboBox_Serie", {QStringLiteral("UNI"), QStringLiteral("MINUTA"), QStringLiteral("NFST"),
                                                               QStringLiteral("NF"), QLatin1String(Todas), QStringLiteral("UNIA")});
            f->addRow(QString::fromUtf8("Série"), ComboBox_Serie[m - 1]);
        }
        // All pages use the same object name for this button, so the search starts at the page's
        // own widget. Started at the window, it would not tell the four buttons apart.
        BitBtn_Pesquisar[m] = PageControl->widget(m)->findChild<QPushButton *>(QStringLiteral("BitBtn_Pesquisar"));
    }
    PageControl->setCurrentIndex(0);
}

// Page 0 asks for the plate report with the user's own branch and sends date and time, the time
// being the one read when the window was built. The other pages share one report, send plain dates
// and tell the server which model is wanted.
void TForm_ExcelCTe::pesquisaModelo(int m)
{
    if (m == 0) {
        pesquisa(0, QStringLiteral("PlanilhaDaPlaca"),
                 {{QStringLiteral("Filial"), shell::Config().Filial.trimmed()},
                  {QStringLiteral("Placa"), MaskEdit_Placa->text()},
                  {QStringLiteral("Inicio"), QDateTime(DateTimePicker_Inicio[0]->date(), m_hora)},
                  {QStringLiteral("Fim"), QDateTime(DateTimePicker_Fim[0]->date(), m_hora)}},
                 MaskEdit_Placa);
        return;
    }
    // The model is sent as its number on the tab, as text: page index 1 gives "2".
    QVariantMap opcoes{{QStringLiteral("Modelo"), QString::number(m + 1)},
                       {QStringLiteral("Inicio"), DateTimePicker_Inicio[m]->date()},
                       {QStringLiteral("Fim"), DateTimePicker_Fim[m]->date()}};
    // Choosing "TODAS" leaves the option out altogether, for the branch as for the series below.
    // Otherwise only the code before the dash is sent: "01-ABC" gives "01", which relies on branch
    // codes of two characters.
    if (const QString f = ComboBox_Filial[m - 1]->currentText(); f != QLatin1String(Todas))
        opcoes.insert(QStringLiteral("Filial"), f.left(2));
    if (const QString s = ComboBox_Serie[m - 1]->currentText().trimmed(); s != QLatin1String(Todas))
        opcoes.insert(QStringLiteral("Serie"), s);
    pesquisa(m, QStringLiteral("PlanilhaDosConhecimentos"), opcoes, DateTimePicker_Inicio[m]);
}

// Follows the current tab. Models 2, 3 and 4 share the fixed name, so their sheets go to the same
// path, while model 1 gets one file per plate.
QString TForm_ExcelCTe::nomeDoArquivo() const
{
    return PageControl->currentIndex() == 0 ? MaskEdit_Placa->text().trimmed() : QStringLiteral("Conhecimento");
}

// --- a manifest's bills ----------------------------------------------------------------------

TForm_ExcelManifesto::TForm_ExcelManifesto(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDePlanilha("Form_ExcelManifesto", QStringLiteral("Geração de Planilha Excel (Manifesto de Viagem) "), "Manifesto", licenca, parent)
{
    // The number is checked again on the click, since the button can be triggered while the field
    // still has unchecked text. The check also rewrites the field, so it must run before the
    // options read it.
    QWidget *topo = novaPagina(QStringLiteral("Manifesto de Viagem"), ColunasDoManifesto, "Manifesto", [this] {
        if (!Edit_ManifestoExit())
            return;
        pesquisa(0, QStringLiteral("PlanilhaDoManifesto"),
                 {{QStringLiteral("Filial"), ComboBox_Filial->currentText().left(2)},
                  {QStringLiteral("Manifesto"), Edit_Manifesto->text().trimmed()},
                  {QStringLiteral("Ordem"), ComboBox_Ordem->currentText()}},
                 Edit_Manifesto);
    });
    auto *f = new QFormLayout(topo);
    f->setContentsMargins(0, 0, 0, 0);
    ComboBox_Filial = escolha("ComboBox_Filial", {});
    filiaisDaPlanilha(ComboBox_Filial, m_licenca, false);
    f->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    Edit_Manifesto = new QLineEdit;
    Edit_Manifesto->setObjectName(QStringLiteral("Edit_Manifesto"));
    // The same 8 as the width used when Edit_ManifestoExit rewrites the number.
    Edit_Manifesto->setMaxLength(8);
    f->addRow(QString::fromUtf8("Número do Manifesto"), Edit_Manifesto);
    ui::onFieldExit(Edit_Manifesto, [this] { Edit_ManifestoExit(); });
    ComboBox_Ordem = escolha("ComboBox_Ordem", itensDe(server::OrdensDoManifesto), QString::fromUtf8("Número do CT-e"));
    f->addRow(QString::fromUtf8("Ordem de Saída"), ComboBox_Ordem);
    BitBtn_Pesquisar = findChild<QPushButton *>(QStringLiteral("BitBtn_Pesquisar"));
}

// Runs when the field is left and again before each search. Only the success flag of the
// conversion matters: "12a" and an empty field both fail, bring up the message and put the focus
// back in the field. The return value tells the search whether to go on.
bool TForm_ExcelManifesto::Edit_ManifestoExit()
{
    const QString t = Edit_Manifesto->text().trimmed();
    bool numero = false;
    t.toLongLong(&numero);
    if (!numero) {
        ui::showMessage(QStringLiteral("Utilize apenas números para este campo!"));
        Edit_Manifesto->setFocus();
        return false;
    }
    Edit_Manifesto->setText(shell::IncrementaComZeros(t, 0, 8));
    return true;
}

QString TForm_ExcelManifesto::nomeDoArquivo() const { return QStringLiteral("Manifesto_") + Edit_Manifesto->text().trimmed(); }

// --- vehicles ---------------------------------------------------------------------------------

TForm_ExcelVeiculo::TForm_ExcelVeiculo(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDePlanilha("Form_ExcelVeiculo", QString::fromUtf8("Geração de Planilha Excel (Veículos/Motoristas/Proprietários) "),
                     "VeiculoMotorista", licenca, parent)
{
    QWidget *topo = novaPagina(QString::fromUtf8("Veículos/Motoristas"), ColunasDosVeiculos, "Veiculo", [this] {
        // the last delivery list's date over the driver's registration, on the client only
        const auto ultimoCarregamento = [](data::DataPacket &p) {
            // For a driver registered with 01/02 and a last delivery list of 10/02, the row shows
            // 10/02; with no list it keeps 01/02. The list's date wins whenever it is present,
            // without comparing the two.
            const int ultimo = p.indexOf(QStringLiteral("UltimoCarregamento")), relacao = p.indexOf(QStringLiteral("UltimaRelacao"));
            for (data::Row &r : p.rows)
                if (!r.value(relacao).isNull())
                    r[ultimo] = r.value(relacao);
        };
        pesquisa(0, QStringLiteral("PlanilhaDosVeiculos"),
                 {{QStringLiteral("Situacao"), ComboBox_Ativo->currentText()}, {QStringLiteral("Ordem"), ComboBox_Ordem->currentText()}},
                 ComboBox_Ativo, QStringLiteral("Aguarde! Pesquisando Base de Dados"),
                 QString::fromUtf8("Não há Movimento para os Dados Informados..."), ultimoCarregamento);
    });
    auto *f = new QFormLayout(topo);
    f->setContentsMargins(0, 0, 0, 0);
    ComboBox_Ativo = escolha("ComboBox_Ativo", {QStringLiteral("TODOS"), QStringLiteral("ATIVOS"), QStringLiteral("INATIVOS")});
    f->addRow(QStringLiteral("Ativos/Inativos"), ComboBox_Ativo);
    ComboBox_Ordem = escolha("ComboBox_Ordem", itensDe(server::OrdensDoVeiculo), QString::fromUtf8("Marca de Veículo"));
    f->addRow(QString::fromUtf8("Ordem de Saída"), ComboBox_Ordem);
    BitBtn_Pesquisar = findChild<QPushButton *>(QStringLiteral("BitBtn_Pesquisar"));
}

// --- a client's movement ------------------------------------------------------------------------

TForm_ExcelMovCliente::TForm_ExcelMovCliente(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDePlanilha("Form_ExcelMovCliente", QStringLiteral("Geração de Planilha Excel (Cadastro de Cliente / Movimento de Cliente) "),
                     "Cliente", licenca, parent),
      pesquisaCliente([] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), {}, QStringLiteral("Consulta de Clientes")); })
{
    // At least one series has to be checked, otherwise the search stops before asking the server.
    // The series list is empty when the window opens and is filled by choosing a client or
    // changing the movement type, so one of these has to come first.
    QWidget *topo = novaPagina(QStringLiteral("Movimento de Cliente"), ColunasDoMovimento, "Cliente", [this] {
        const QStringList s = series();
        if (s.isEmpty()) {
            ui::showMessage(QString::fromUtf8("É necessário escolher pelo menos uma serie"));
            return;
        }
        pesquisa(0, QStringLiteral("MovimentoDoCliente"),
                 {{QStringLiteral("Cnpj"), Edit_Cnpj->text().trimmed()},
                  {QStringLiteral("Raiz"), CheckBox_Raiz->isChecked()},
                  {QStringLiteral("Movimento"), ComboBox_Movimento->currentText()},
                  {QStringLiteral("Referencia"), ComboBox_Referencia->currentText()},
                  {QStringLiteral("Inicio"), DateEdit_Inicio->date()},
                  {QStringLiteral("Fim"), DateEdit_Fim->date()},
                  {QStringLiteral("Series"), s},
                  {QStringLiteral("Ordem"), ComboBox_Ordem->currentText()}},
                 Edit_Cnpj, QStringLiteral("Pesquisando Registros. Aguarde..."), QString::fromUtf8("Não há Movimento"));
    });
    auto *f = new QFormLayout(topo);
    f->setContentsMargins(0, 0, 0, 0);
    auto *cliente = new QHBoxLayout;
    Edit_Cnpj = new QLineEdit;
    Edit_Cnpj->setObjectName(QStringLiteral("Edit_Cnpj"));
    // Read-only, as is the name beside it: both are filled only from the client lookup, so the
    // search sends a number that the server returned.
    Edit_Cnpj->setReadOnly(true);
    // Wide enough for a formatted CNPJ, which has 18 characters; the sample text has one digit
    // more as margin.
    Edit_Cnpj->setMinimumWidth(Edit_Cnpj->fontMetrics().horizontalAdvance(QStringLiteral("00.000.000/0000-000")));
    Edit_RazaoSocial = new QLineEdit;
    Edit_RazaoSocial->setObjectName(QStringLiteral("Edit_RazaoSocial"));
    Edit_RazaoSocial->setReadOnly(true);
    SpeedButton_Cliente = new QPushButton(QStringLiteral("..."));
    SpeedButton_Cliente->setObjectName(QStringLiteral("SpeedButton_Cliente"));
    SpeedButton_Cliente->setToolTip(QStringLiteral("Clique aqui para localizar o Cliente"));
    cliente->addWidget(Edit_Cnpj);
    cliente->addWidget(Edit_RazaoSocial, 1);
    cliente->addWidget(SpeedButton_Cliente);
    f->addRow(QStringLiteral("Cliente"), cliente);
    ComboBox_Movimento = escolha("ComboBox_Movimento", itensDe(server::MovimentosDoCliente));
    f->addRow(QStringLiteral("Movimento"), ComboBox_Movimento);
    CheckBox_Raiz = new QCheckBox(QStringLiteral("Usar base do Cnpj"));
    CheckBox_Raiz->setObjectName(QStringLiteral("CheckBox_Raiz"));
    f->addRow(QString(), CheckBox_Raiz);
    DateEdit_Inicio = campoDeData("DateEdit_Inicio");
    DateEdit_Fim = campoDeData("DateEdit_Fim");
    f->addRow(QString::fromUtf8("Período"), linhaDoPeriodo(topo, DateEdit_Inicio, DateEdit_Fim, QString::fromUtf8("até")));
    ComboBox_Referencia = escolha("ComboBox_Referencia", {QString::fromUtf8("Emissão"), QStringLiteral("Cadastro")});
    f->addRow(QString::fromUtf8("Preíodo Ref."), ComboBox_Referencia);
    CheckListBox_Serie = new QListWidget;
    CheckListBox_Serie->setObjectName(QStringLiteral("CheckListBox_Serie"));
    CheckListBox_Serie->setMaximumHeight(70);
    f->addRow(QString::fromUtf8("Série"), CheckListBox_Serie);
    ComboBox_Ordem = escolha("ComboBox_Ordem", {QStringLiteral("CT-e"), QStringLiteral("Cidade")});
    f->addRow(QString::fromUtf8("Ordem de Saída"), ComboBox_Ordem);
    BitBtn_Pesquisar = findChild<QPushButton *>(QStringLiteral("BitBtn_Pesquisar"));
    connect(SpeedButton_Cliente, &QPushButton::clicked, this, &TForm_ExcelMovCliente::SpeedButton_ClienteClick);
    // Connected last, after the box has its items and the series list exists, so filling the box
    // does not start a query. Each later change of movement rebuilds the series list and clears
    // the checks made before.
    connect(ComboBox_Movimento, &QComboBox::currentIndexChanged, this, [this] { leSeries(); });
}

// The CNPJ is taken from the first 20 characters of the lookup's result. An empty result or a
// client the server does not find leaves the previous client and its series as they were.
void TForm_ExcelMovCliente::SpeedButton_ClienteClick()
{
    const QString cnpj = pesquisaCliente().left(20).trimmed();
    if (cnpj.isEmpty())
        return;
    const data::DataPacket p = leRelatorioAuxiliar(m_licenca, QStringLiteral("ClienteDoMovimento"), {{QStringLiteral("Cnpj"), cnpj}});
    if (p.rows.isEmpty())
        return;
    Edit_Cnpj->setText(textoDaLinha(p, p.rows[0], "Cnpj").trimmed());
    // Kept apart from the field because nomeDoArquivo builds the file name from it.
    m_razaoSocial = textoDaLinha(p, p.rows[0], "RazaoSocial").trimmed();
    Edit_RazaoSocial->setText(m_razaoSocial);
    leSeries();
}

// Rebuilds the list with every series unchecked, so the user has to check them again after each
// call. The query takes no options: neither the client nor the movement type narrows the list.
void TForm_ExcelMovCliente::leSeries()
{
    CheckListBox_Serie->clear();
    const data::DataPacket p = leRelatorioAuxiliar(m_licenca, QStringLiteral("SeriesDoMovimento"));
    for (const data::Row &r : p.rows) {
        // Passing the list as parent both inserts the item and gives the list its ownership, so
        // clear() deletes it later.
        auto *item = new QListWidgetItem(textoDaLinha(p, r, "SerieDoConhecimento").trimmed(), CheckListBox_Serie);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Qt draws the check box only once an item has a check state, so even the unchecked state
        // has to be set.
        item->setCheckState(Qt::Unchecked);
    }
}

// The checked series in list order; an empty result is what makes the search ask for at least one.
QStringList TForm_ExcelMovCliente::series() const
{
    QStringList l;
    for (int i = 0; i < CheckListBox_Serie->count(); ++i)
        if (CheckListBox_Serie->item(i)->checkState() == Qt::Checked)
            l << CheckListBox_Serie->item(i)->text();
    return l;
}

// Uses the client last accepted by the lookup; before any choice the name is just the prefix.
QString TForm_ExcelMovCliente::nomeDoArquivo() const { return QStringLiteral("MovimentoDoCliente_") + m_razaoSocial; }

} // namespace cv::reports
