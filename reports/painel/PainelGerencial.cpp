/*
 * Builds a window with a side bar and one panel per view of the freight bills, each with a
 * grouping grid, its own data source, preset layouts and export buttons. The tables at the top
 * hold what differs between the views, and montaView turns them into widgets and layout texts
 * during construction, without reading data. A click on the side bar runs abreView, which reads
 * the rows, binds them to the grid and shows the panel. Tables, sources, grids, panels and presets
 * are indexed by the same View value, so their orders must agree. Saving and loading return the
 * path used, or an empty string.
 */
#include "reports/painel/PainelGerencial.h"

#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/text/TextFile.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/GroupingGrid.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/server/RelatoriosGerenciais.h"
#include "shell/Conexao.h"
#include "shell/PlanilhaDasLinhas.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <span>

namespace cv::reports {

namespace {

using ui::ColumnSort;
using ui::GroupingColumn;
using ui::GroupSummary;

// Shared by money columns and group sums, so that a group's total looks like the figures below it.
constexpr auto MascaraDoPainel = "###,###0.00";
// Object name of the window and also the first name given to each grid view. The presets are
// written under it too, so both sides must use this constant.
constexpr auto Cabeca = "Form_PainelGerencial";

// Names and titles of one view. `dataSet` must begin with the 14 characters of "ClientDataSet_",
// because mid(14) cuts them off to name the widgets: "ClientDataSet_CNF" gives "Panel_CNF" and
// "NavBarItem_CNF".
struct DadosDaView {
    const char *item;
    const char *dataSet;
    const char *grade;
    const char *titulo;
    const char *subtitulo;
};
// The position in the table is the View value. Moving a row without moving its enumerator would
// put one view's title over another's data.
const DadosDaView DadosDoPainel[] = {
    {"Emitidos", "ClientDataSet_CE", "cxGridCEDBV", "Conhecimentos emitidos", ""},
    {"Não Faturados", "ClientDataSet_CNF", "cxGridCNFDBV", "Conhecimentos não faturados",
     "- Conhecimentos que ainda não estão ligados a Faturas (Contas a Receber)"},
    {"Faturados", "ClientDataSet_CF", "cxGridCFDBV", "Conhecimentos já faturados",
     "- Conhecimentos que já estão ligados a Faturas (Contas a Receber)"},
    {"Não Embarcados", "ClientDataSet_CNE", "cxGridCNEDBV", "Conhecimentos não embarcados", "- Conhecimentos que não viajaram."},
    {"Não Entregues", "ClientDataSet_CNEn", "cxGridCNEnDBV", "Conhecimentos não entregues", "- Conhecimentos sem data de entrega."},
};

// `campo` is the dataset field and also the word by which presets and summaries find the column,
// so renaming it means changing those lists as well. The defaults give a left-aligned column that
// has no mask and can be filtered.
struct ColunaDoPainel {
    const char *campo;
    const char *titulo;
    int largura;
    bool direita = false;
    const char *formato = "";
    bool filtra = true;
};

// Serves CE, CNF and CF, whose rows are already totals: Quantidade holds how many bills a row
// stands for.
const ColunaDoPainel ColunasDoResumo[] = {
    {"Filial", "Filial", 58}, {"Dia", "Dia", 64, true}, {"Mes", "Mes", 64}, {"Ano", "Ano", 64, true},
    {"Quantidade", "Quantidade", 64, true, "", false}, {"Frete", "Frete", 116, true, MascaraDoPainel, false},
};
// Here a row is a single bill, so there is no quantity column and the group summaries count rows.
const ColunaDoPainel ColunasNaoEmbarcados[] = {
    {"Filial", "Filial", 43}, {"Local", "Local", 51}, {"Dias", "Dias", 31, true, "", false}, {"Conhecimento", "Cnh", 57},
    {"Emissao", "Emissao", 63}, {"Remetente", "Remetente", 100}, {"Origem", "Origem", 100},
    {"Destinatario", "Destinatario", 100}, {"Destino", "Destino", 100},
    {"FreteTotal", "Frete", 64, true, "###,###.00", false}, {"Volumes", "Volumes", 64, true, "", false},
    {"Peso", "Peso", 64, true, "0", false}, {"ValorDaNota", "MascaraDoPainel Merc", 64, true, "###,###.00", false},
    {"CifFob", "C_F", 22, false, "", false},
};
// Not interchangeable with the table above: the column captioned "Cnh" reads the field Cnh here
// and Conhecimento there.
const ColunaDoPainel ColunasNaoEntregues[] = {
    {"Filial", "Filial", 40}, {"Cnh", "Cnh", 55}, {"Emissao", "Emissao", 64}, {"Previsao", "Previsao", 64},
    {"Dias", "Dias", 41, true}, {"BOs", "BOs", 41, true}, {"Remetente", "Remetente", 100}, {"Origem", "Origem", 100},
    {"Destinatario", "Destinatario", 100}, {"Destino", "Destino", 100}, {"FreteTotal", "FreteTotal", 64, true, MascaraDoPainel},
    {"Volumes", "Volumes", 64, true}, {"Peso", "Peso", 64, true}, {"ValorDaNota", "ValorDaNota", 64, true, MascaraDoPainel},
    {"CifFob", "CifFob", 22},
};

// A preset: the groups outermost first and the order of the rows inside the innermost one,
// each field with "-" in front running descending.
struct DeclaracaoDoPreset {
    // Doubles as the key of the preset: the button passes this text to aplicaPreset, which looks
    // it up. It must be unique within a view and differ from "Abertura", the name kept for the
    // opening layout.
    const char *botao;
    const char *dica;
    std::initializer_list<const char *> grupos;
    std::initializer_list<const char *> ordem;
};

// The lists are static because an initializer_list does not own its elements; the array behind a
// local one would be gone once the function returned.
std::initializer_list<DeclaracaoDoPreset> presetsDe(int v)
{
    static const std::initializer_list<DeclaracaoDoPreset> naoFaturados = {
        {"Ano", "Agrupar por Ano", {"-Ano", "-Mes", "Filial"}, {}},
        {"Mês", "Agrupar por Mes", {"-Mes", "Filial"}, {"-Ano"}},
        {"Dia", "Agrupar por Dia", {"-Ano", "-Mes", "-Dia"}, {"Filial"}},
        {"Filial", "Agrupar por Filial", {"Filial", "-Ano"}, {}},
        {"Desagrupar", "Desagrupar", {}, {"Filial", "-Ano", "-Mes", "-Dia"}},
    };
    static const std::initializer_list<DeclaracaoDoPreset> faturados = {
        {"Ano", "Agrupar por Ano", {"-Ano", "-Mes", "Filial"}, {"-Dia"}},
        {"Mês", "Agrupar por Mes", {"-Mes", "Filial"}, {"-Dia", "-Ano"}},
        {"Dia", "Agrupar por Dia", {"-Ano", "-Mes", "-Dia"}, {"Filial"}},
        {"Filial", "Agrupar por Filial", {"Filial", "-Ano"}, {"-Mes"}},
        {"Desagrupar", "Desagrupar", {}, {"Filial"}},
    };
    static const std::initializer_list<DeclaracaoDoPreset> emitidos = {
        {"Ano", "Agrupar por Ano", {"-Ano", "-Mes", "-Dia"}, {}},
        {"Mês", "Agrupar por Mes", {"-Mes", "Filial"}, {"-Dia", "-Ano"}},
        {"Dia", "Agrupar por Dia", {"-Ano", "-Mes", "-Dia"}, {}},
        {"Filial", "Agrupar por Filial", {"Filial", "-Ano"}, {"-Dia", "-Mes"}},
        {"Desagrupar", "Desagrupar", {}, {"-Dia", "-Ano", "-Mes"}},
    };
    static const std::initializer_list<DeclaracaoDoPreset> naoEmbarcados = {
        {"Local", "Agrupar por Local", {"Local", "Filial"}, {}},
        {"Emissão", "", {"Emissao"}, {"-Dias"}},
        {"Dias", "Agrupar por Dia", {"-Dias"}, {}},
        {"Filial", "Agrupar por Filial", {"Filial"}, {}},
        {"Desagrupar", "Desagrupar", {}, {}},
    };
    static const std::initializer_list<DeclaracaoDoPreset> naoEntregues = {
        {"Filial", "Agrupar por Filial", {"Filial"}, {}},
        {"Emissão", "Agrupar por Emissão", {"Emissao"}, {}},
        {"Previsão", "Agrupar por Previsão de Entrgra", {"Previsao"}, {"Emissao"}},
        {"Dias", "Agrupar por Dias de atrazo", {"-Dias"}, {}},
        {"Desagrupar", "Desagrupar", {}, {}},
    };
    switch (v) {
    case TForm_PainelGerencial::CE: return emitidos;
    case TForm_PainelGerencial::CNF: return naoFaturados;
    case TForm_PainelGerencial::CF: return faturados;
    case TForm_PainelGerencial::CNE: return naoEmbarcados;
    // CNEn has no case of its own and is served by the default.
    default: return naoEntregues;
    }
}

// The span points into the constant tables above, so nothing is copied and it stays valid after
// the return.
std::span<const ColunaDoPainel> colunasDe(int v)
{
    if (v == TForm_PainelGerencial::CNE)
        return ColunasNaoEmbarcados;
    if (v == TForm_PainelGerencial::CNEn)
        return ColunasNaoEntregues;
    return ColunasDoResumo;
}

// The first three views sum Quantidade instead of counting rows: two rows with 12 and 8 bills make
// 20, where a row count would say 2. The other two have one row per bill and use Count. The list
// `g` holds the group fields that go with each summary.
QList<GroupSummary> resumosDe(int v)
{
    const auto campos = [](std::initializer_list<const char *> l) {
        QStringList out;
        for (const char *c : l)
            out << QLatin1String(c);
        return out;
    };
    if (v == TForm_PainelGerencial::CNE) {
        const QStringList g = campos({"Local", "Filial"});
        return {{GroupSummary::Count, {}, QStringLiteral("Cnhs  "), {}, g},
                {GroupSummary::Sum, QStringLiteral("Peso"), QStringLiteral(" Peso "), QStringLiteral("0"), g},
                {GroupSummary::Sum, QStringLiteral("FreteTotal"), QStringLiteral(" Frete "), QLatin1String(MascaraDoPainel), g}};
    }
    if (v == TForm_PainelGerencial::CNEn) {
        const QStringList g = campos({"Filial", "Emissao", "Previsao", "Dias", "Origem", "Remetente", "Destinatario", "Destino"});
        return {{GroupSummary::Count, {}, QStringLiteral(" Cnhs "), {}, g},
                {GroupSummary::Sum, QStringLiteral("FreteTotal"), QStringLiteral(" R$ "), QLatin1String(MascaraDoPainel), g}};
    }
    const QStringList g = campos({"Filial", "Mes", "Dia", "Ano"});
    return {{GroupSummary::Sum, QStringLiteral("Quantidade"), QStringLiteral(" Cnhs "), {}, g},
            {GroupSummary::Sum, QStringLiteral("Frete"), QStringLiteral(" R$ "), QLatin1String(MascaraDoPainel), g}};
}

// Turns the view's table into grid columns that carry no group or sort yet; textoDoPreset or an
// applied layout adds those.
QList<GroupingColumn> colunasDaGrade(int v)
{
    QList<GroupingColumn> cols;
    for (const ColunaDoPainel &c : colunasDe(v)) {
        GroupingColumn g;
        // The grid's name goes in front, so the same field gets a different column name in each
        // view, for instance "cxGridCEDBVFrete" and "cxGridCNFDBVFrete".
        g.name = QLatin1String(DadosDoPainel[v].grade) + QLatin1String(c.campo);
        g.field = QLatin1String(c.campo);
        g.caption = QString::fromUtf8(c.titulo);
        g.width = c.largura;
        g.alignment = c.direita ? Qt::AlignRight : Qt::AlignLeft;
        g.displayFormat = QLatin1String(c.formato);
        g.filterable = c.filtra;
        cols << g;
    }
    return cols;
}

// The preset's layout text: the view's columns with its groups and orders.
QString textoDoPreset(int v, std::initializer_list<const char *> grupos, std::initializer_list<const char *> ordem,
                      const QList<std::pair<const char *, int>> &larguras = {})
{
    // A throwaway view, used to let storeLayout write the text. Presets thus have the same form as
    // layouts saved by the user, and both go through applyLayout.
    ui::GroupingView view;
    view.setNames(QLatin1String(Cabeca), QLatin1String(DadosDoPainel[v].grade));
    QList<GroupingColumn> cols = colunasDaGrade(v);
    // Marks one field as group or sort key. With groups {"-Mes", "Filial"} and order {"-Ano"}, Mes
    // becomes group 0 descending, Filial group 1 ascending, and Ano sort key 0 descending; the two
    // groups are hidden as columns and Ano stays visible. A name that matches no column uses up no
    // index.
    const auto marca = [&cols](const char *campo, int &indice, bool grupo) {
        const bool desc = *campo == '-';
        const QString nome = QLatin1String(desc ? campo + 1 : campo);
        for (GroupingColumn &c : cols)
            if (c.field == nome) {
                (grupo ? c.groupIndex : c.sortIndex) = indice++;
                c.sortOrder = desc ? ColumnSort::Descending : ColumnSort::Ascending;
                c.visible = !grupo;
            }
    };
    // Groups and sort keys are numbered separately, each from 0 in the order of its list.
    int g = 0, o = 0;
    for (const char *c : grupos)
        marca(c, g, true);
    for (const char *c : ordem)
        marca(c, o, false);
    // A list of widths is also a list of what to show: columns outside it are hidden. Without one,
    // the table's widths remain and just the grouped columns are hidden.
    if (!larguras.isEmpty())
        for (GroupingColumn &c : cols) {
            c.visible = false;
            for (const auto &[campo, largura] : larguras)
                if (c.field == QLatin1String(campo)) {
                    // A listed column that is also a group stays hidden, since its values already
                    // head the groups.
                    c.visible = c.groupIndex < 0;
                    c.width = largura;
                }
        }
    view.setColumns(cols);
    return view.storeLayout();
}

// SP_CustomBase serves as "no icon". With an icon the button shows just that and `texto` goes
// unused, which is why those callers pass an empty one.
QToolButton *botaoDoPainel(QHBoxLayout *barra, const QString &nome, const QString &texto, const QString &dica, QStyle::StandardPixmap icone = QStyle::SP_CustomBase)
{
    auto *b = new QToolButton;
    b->setObjectName(nome);
    // A click on the bar leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    if (icone != QStyle::SP_CustomBase) {
        b->setIcon(b->style()->standardIcon(icone));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else {
        b->setText(texto);
    }
    b->setToolTip(dica);
    // The button was created without a parent; it gets one, and with it an owner, when the bar is
    // attached to the panel's layout.
    barra->addWidget(b);
    return b;
}

// Makes a button text usable in an object name: "Mês" becomes "Mes" and "Previsão" becomes
// "Previsao".
QString nomeSemAcento(const QString &s)
{
    // Form D splits an accented letter into the letter and its mark, so the filter drops just the
    // mark. Without this step "Mês" would shrink to "Ms".
    QString out = s.normalized(QString::NormalizationForm_D);
    out.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    return out;
}

} // namespace

// A button's text paired with the finished layout text. The layouts are worked out once in
// montaView, so applying one is just a lookup.
struct TForm_PainelGerencial::Preset {
    QString botao;
    QString texto;
};

// The comparison takes the part after the last dot and is case-sensitive: "a.CXG" stays, while "a"
// becomes "a.CXG" and "a.b" becomes "a.b.CXG".
QString nomeDoLayout(const QString &escolhido)
{
    return QFileInfo(escolhido).suffix() == QLatin1String("CXG") ? escolhido : escolhido + QStringLiteral(".CXG");
}

// Sets up the side bar, the waiting panel, the view panels and the two file dialogs. No rows are
// read here; that waits for the first click on a view.
TForm_PainelGerencial::TForm_PainelGerencial(remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QLatin1String(Cabeca));
    setWindowTitle(QStringLiteral("Painel Gerencial - 1.0"));
    // Closing the window deletes it, so it has to be created with new and a pointer kept elsewhere
    // dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QHBoxLayout(this);

    // the group bar
    auto *barra = new QWidget;
    barra->setObjectName(QStringLiteral("dxNavBar"));
    barra->setFixedWidth(170);
    auto *lb = new QVBoxLayout(barra);
    const auto grupo = [lb](const char *nome, const QString &titulo) {
        auto *g = new QLabel(titulo);
        g->setObjectName(QLatin1String(nome));
        g->setStyleSheet(QStringLiteral("background:#3a6ea5; color:white; font-weight:bold; padding:4px"));
        lb->addWidget(g);
    };
    const auto item = [lb](const QString &nome, const QString &texto, bool ativo) {
        auto *b = new QToolButton;
        b->setObjectName(nome);
        b->setText(texto);
        b->setAutoRaise(true);
        b->setEnabled(ativo);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        lb->addWidget(b);
        return b;
    };
    grupo("NavBarGroup_Conhecimentos", QStringLiteral("Conhecimentos"));
    for (int v = 0; v < Views; ++v) {
        Item[v] = item(QStringLiteral("NavBarItem_") + QLatin1String(DadosDoPainel[v].dataSet).mid(14), QString::fromUtf8(DadosDoPainel[v].item), true);
        // v is captured by value, because the lambda runs long after the loop variable is gone.
        connect(Item[v], &QToolButton::clicked, this, [this, v] { abreView(View(v)); });
    }
    // shown without any action
    grupo("NavBarGroup_Financeiro", QStringLiteral("Financeiro"));
    item(QStringLiteral("NavBarItem_ContasAReceber"), QStringLiteral("Contas a Receber"), false);
    item(QStringLiteral("NavBarItem_Inadimplencia"), QString::fromUtf8("Inadimplência"), false);
    item(QStringLiteral("NavBarItem_ContasAPagar"), QStringLiteral("Contas a Pagar"), false);
    grupo("NavBarGroup_Transferencias", QString::fromUtf8("Transferências"));
    item(QStringLiteral("NavBarItem_Carregamentos"), QStringLiteral("Carregamentos"), false);
    lb->addStretch();
    raiz->addWidget(barra);

    auto *area = new QVBoxLayout;
    // Shares the area with the view panels and takes their place while abreView is reading.
    Panel_Carregando = new QWidget;
    Panel_Carregando->setObjectName(QStringLiteral("Panel_Carregando"));
    auto *lc = new QVBoxLayout(Panel_Carregando);
    auto *processa = new QLabel(QStringLiteral("P R O C E S S A N D O"));
    processa->setObjectName(QStringLiteral("Label_Processando"));
    processa->setStyleSheet(QStringLiteral("font-size:18pt; font-weight:bold; color:navy"));
    auto *andamento = new QLabel(QStringLiteral("Pesquisa em andamento"));
    andamento->setObjectName(QStringLiteral("Label_Andamento"));
    lc->addStretch();
    lc->addWidget(processa, 0, Qt::AlignHCenter);
    lc->addWidget(andamento, 0, Qt::AlignHCenter);
    lc->addStretch();
    Panel_Carregando->hide();
    area->addWidget(Panel_Carregando, 1);
    // The panels go into the same area and come out of montaView hidden, so the area stays empty
    // until a view is opened.
    for (int v = 0; v < Views; ++v) {
        montaView(View(v));
        area->addWidget(Panel[v], 1);
    }
    raiz->addLayout(area, 1);

    // One dialog serves layouts, Excel and HTML. escolheArquivo changes its filter for each use,
    // and the folder of the last chosen file carries over to the next save.
    m_dialogo = new QFileDialog(this, QStringLiteral("Modelo de Grid"), os::installFolder());
    m_dialogo->setAcceptMode(QFileDialog::AcceptSave);
    m_dialogo->setOption(QFileDialog::DontUseNativeDialog);   // the modal runner can answer it in tests
    m_dialogo->setOption(QFileDialog::DontConfirmOverwrite);  // the screen asks its own question
    // A dialog of its own for loading, so the folder and filter set for saving do not affect it.
    m_abre = new QFileDialog(this, QStringLiteral("Modelo de Grid"), os::installFolder(), QStringLiteral("Modelo de Grid (*.CXG)"));
    m_abre->setAcceptMode(QFileDialog::AcceptOpen);
    m_abre->setFileMode(QFileDialog::ExistingFile);
    m_abre->setOption(QFileDialog::DontUseNativeDialog);
    resize(1100, 600);
}

// Defaulted here, where Preset is a complete type and its lists can be destroyed.
TForm_PainelGerencial::~TForm_PainelGerencial() = default;

// Builds one view from its tables. The presets come first because the grid takes its opening
// layout from them, and the grid must exist before the buttons are connected to it.
void TForm_PainelGerencial::montaView(View v)
{
    const DadosDaView &d = DadosDoPainel[v];
    // The source is just created here; abreView opens it.
    m_fontes[v] = std::make_unique<FonteDoRelatorio>(this, m_licenca, d.dataSet);
    // Each declared preset gets its layout text, and "Abertura" is appended after them. For CNE
    // and CNEn it equals the first button's preset; for the other three it also sets widths and
    // shows just Filial, Quantidade and Frete.
    for (const DeclaracaoDoPreset &p : presetsDe(v))
        m_presets[v] << Preset{QString::fromUtf8(p.botao), textoDoPreset(v, p.grupos, p.ordem)};
    // the opening layout, before any button
    if (v == CNE)
        m_presets[v] << Preset{QStringLiteral("Abertura"), textoDoPreset(v, {"Local", "Filial"}, {})};
    else if (v == CNEn)
        m_presets[v] << Preset{QStringLiteral("Abertura"), textoDoPreset(v, {"Filial"}, {})};
    else
        m_presets[v] << Preset{QStringLiteral("Abertura"),
                               textoDoPreset(v, {"-Ano", "-Mes", "-Dia"}, {}, {{"Filial", 58}, {"Quantidade", 116}, {"Frete", 116}})};

    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("Panel_") + QLatin1String(d.dataSet).mid(14));
    auto *l = new QVBoxLayout(p);
    auto *titulos = new QHBoxLayout;
    auto *titulo = new QLabel(QString::fromUtf8(d.titulo));
    titulo->setObjectName(QStringLiteral("Label_Titulo"));
    titulo->setStyleSheet(QStringLiteral("color:navy; font-weight:bold; font-size:12pt"));
    auto *sub = new QLabel(QString::fromUtf8(d.subtitulo));
    sub->setObjectName(QStringLiteral("Label_Subtitulo"));
    titulos->addWidget(titulo);
    titulos->addWidget(sub);
    titulos->addStretch();
    l->addLayout(titulos);
    auto *barra = new QHBoxLayout;
    const QString prefixo = QLatin1String(d.grade);
    // Second pass over the same declarations, now for the buttons. The text captured here is the
    // key stored with the preset above, so both must be made from `botao` in the same way.
    for (const DeclaracaoDoPreset &pr : presetsDe(v)) {
        const QString nome = QString::fromUtf8(pr.botao);
        QToolButton *b = botaoDoPainel(barra, QStringLiteral("Button_") + prefixo + nomeSemAcento(nome), nome, QString::fromUtf8(pr.dica));
        connect(b, &QToolButton::clicked, this, [this, v, nome] { aplicaPreset(v, nome); });
    }
    barra->addSpacing(12);
    auto *retrai = botaoDoPainel(barra, QStringLiteral("Button_") + prefixo + QStringLiteral("Retrair"), {}, QStringLiteral("Retrair itens do Grid"),
                         QStyle::SP_ArrowUp);
    auto *expande = botaoDoPainel(barra, QStringLiteral("Button_") + prefixo + QStringLiteral("Expandir"), {}, QStringLiteral("Expandir itens do Grid"),
                          QStyle::SP_ArrowDown);
    auto *salva = botaoDoPainel(barra, QStringLiteral("Button_") + prefixo + QStringLiteral("SalvarLayout"), {}, QStringLiteral("Salvar layout do Grid"),
                        QStyle::SP_DialogSaveButton);
    auto *carrega = botaoDoPainel(barra, QStringLiteral("Button_") + prefixo + QStringLiteral("CarregarLayout"), {},
                          QStringLiteral("Carregar layout do Grid"), QStyle::SP_DialogOpenButton);
    auto *excel = botaoDoPainel(barra, QStringLiteral("Button_") + prefixo + QStringLiteral("Excel"), {}, QStringLiteral("Salvar Grid como Excel"),
                        QStyle::SP_FileDialogDetailedView);
    auto *html = botaoDoPainel(barra, QStringLiteral("Button_") + prefixo + QStringLiteral("Html"), {}, QStringLiteral("Salvar Grid como Html"),
                       QStyle::SP_FileDialogContentsView);
    auto *imprime = botaoDoPainel(barra, QStringLiteral("Button_") + prefixo + QStringLiteral("Imprimir"), {}, QStringLiteral("Imprimir Grid"),
                          QStyle::SP_FileIcon);
    imprime->setEnabled(false);   // shown without any action
    barra->addStretch();
    l->addLayout(barra);
    // Must come before the connections below, which take Grid[v] as their receiver.
    Grid[v] = new ui::GroupingGrid;
    Grid[v]->setObjectName(prefixo);
    Grid[v]->setGroupBoxPrompt(QString::fromUtf8("Arraste o título de uma coluna para agrupar por ela"));
    Grid[v]->view().setNames(QLatin1String(Cabeca), prefixo);
    Grid[v]->view().setColumns(colunasDaGrade(v));
    Grid[v]->view().setSummaries(resumosDe(v));
    // last() is "Abertura", so any preset added after it would become the opening layout.
    Grid[v]->applyLayout(m_presets[v].last().texto);
    l->addWidget(Grid[v], 1);
    connect(retrai, &QToolButton::clicked, Grid[v], &ui::GroupingGrid::collapseAll);
    connect(expande, &QToolButton::clicked, Grid[v], &ui::GroupingGrid::expandAll);
    connect(salva, &QToolButton::clicked, this, [this, v] { SalvaLayout(v); });
    connect(carrega, &QToolButton::clicked, this, [this, v] { CarregaLayout(v); });
    connect(excel, &QToolButton::clicked, this, [this, v] { SalvaExcel(v); });
    connect(html, &QToolButton::clicked, this, [this, v] { SalvaHtml(v); });
    // Stays hidden until abreView shows it.
    p->hide();
    Panel[v] = p;
}

// Swaps the visible panel for the waiting one, reads the rows and shows the view. Each call opens
// the source again. If the read throws, no view panel is left showing and the exception goes on to
// the caller.
void TForm_PainelGerencial::abreView(View v)
{
    Panel_Carregando->show();
    for (QWidget *p : Panel)
        p->hide();
    // Gives the waiting panel a chance to paint before the read holds up the event loop. User
    // input is held back, so a second click cannot enter this method again from here.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Item[v]->setEnabled(false);
    // Undoes the three changes on both the normal and the failing path. Override cursors form a
    // stack, so each set needs exactly one restore.
    const auto restaura = [this, v] {
        Panel_Carregando->hide();
        Item[v]->setEnabled(true);
        QApplication::restoreOverrideCursor();
    };
    try {
        data::ClientDataSet &ds = m_fontes[v]->abre(QLatin1String(server::ViewsDoPainel[v]), {}, QStringLiteral("Pesquisa em andamento"));
        // The grid is bound when the dataset is not yet the one it holds; reopening with the same
        // object leaves the binding alone.
        if (Grid[v]->view().dataSet() != &ds)
            Grid[v]->setDataSet(&ds);
    } catch (...) {
        // Cleans up before throwing again, otherwise the item would stay disabled and the wait
        // cursor would remain.
        restaura();
        throw;
    }
    restaura();
    Panel[v]->show();
}

// Button texts in the order of the bar. "Abertura" is left out because it has no button.
QStringList TForm_PainelGerencial::presets(View v) const
{
    QStringList l;
    for (const Preset &p : m_presets[v])
        if (p.botao != QLatin1String("Abertura"))
            l << p.botao;
    return l;
}

// Unlike presets(), this also finds "Abertura". An unknown name gives an empty text.
QString TForm_PainelGerencial::presetText(View v, const QString &botao) const
{
    for (const Preset &p : m_presets[v])
        if (p.botao == botao)
            return p.texto;
    return {};
}

// An unknown name leaves the grid as it is.
void TForm_PainelGerencial::aplicaPreset(View v, const QString &botao)
{
    const QString texto = presetText(v, botao);
    if (!texto.isEmpty())
        Grid[v]->applyLayout(texto);
}

// The source's preparation count, passed on unchanged.
int TForm_PainelGerencial::leituras(View v) const { return m_fontes[v]->preparacoes(); }

// The save dialog until a name is taken: Cancel ends it, No to the overwrite question shows it
// again in the same folder.
QString TForm_PainelGerencial::escolheArquivo(const QString &filtro, const QString &sufixo, bool layout)
{
    m_dialogo->setNameFilter(filtro);
    for (;;) {
        if (ui::runModal(*m_dialogo) != QDialog::Accepted)
            return {};
        QString arquivo = m_dialogo->selectedFiles().value(0);
        // An empty selection or a folder ends the choice just as Cancel does.
        if (arquivo.isEmpty() || QFileInfo(arquivo).isDir())
            return {};
        // The extension is completed before the existence test, so the question concerns the file
        // that will really be written: "rel" is tested as "rel.xlsx". "Rel.XLSX" stays, since case
        // is ignored here, and "v1.2" becomes "v1.2.xlsx".
        if (layout)
            arquivo = nomeDoLayout(arquivo);
        else if (QFileInfo(arquivo).suffix().compare(sufixo, Qt::CaseInsensitive) != 0)
            arquivo += u'.' + sufixo;
        // Folder and completed name go back into the dialog, so it reappears with them if the user
        // declines to overwrite.
        m_dialogo->setDirectory(QFileInfo(arquivo).absolutePath());
        m_dialogo->selectFile(QFileInfo(arquivo).fileName());
        // Anything but Yes, including closing the question, goes round the loop again.
        if (QFile::exists(arquivo)
            && ui::messageBox(QDir::toNativeSeparators(arquivo) + QString::fromUtf8(" já existe. Deseja substitui-lo?"), {},
                              ui::MessageButtons::YesNo, ui::MessageIcon::Warning)
                   != ui::MessageResult::Yes)
            continue;
        return arquivo;
    }
}

// Saves the grid as it stands now, with the user's own grouping and widths, not the preset last
// applied. Cancel and a failed write both return an empty string, but just the failure shows a
// message.
QString TForm_PainelGerencial::SalvaLayout(View v)
{
    const QString arquivo = escolheArquivo(QStringLiteral("Arquivos GRID (*.CXG)"), {}, true);
    if (arquivo.isEmpty())
        return {};
    // writeTextFile takes lines, so the layout text is split at its line ends and blank lines are
    // dropped. An empty result means the write succeeded.
    const QString erro = text::writeTextFile(arquivo, Grid[v]->view().storeLayout().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
    if (!erro.isEmpty()) {
        ui::messageBox(erro, {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return {};
    }
    return arquivo;
}

// Replaces the grid's layout with one from a file. A file that cannot be opened and a text the
// grid rejects end in the same handler, because the first is thrown as a GridLayoutError too.
QString TForm_PainelGerencial::CarregaLayout(View v)
{
    if (ui::runModal(*m_abre) != QDialog::Accepted)
        return {};
    const QString arquivo = m_abre->selectedFiles().value(0);
    if (arquivo.isEmpty())
        return {};
    try {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw ui::GridLayoutError(QString::fromUtf8("Não foi possível ler o arquivo %1.").arg(QDir::toNativeSeparators(arquivo)));
        // The bytes are decoded as Windows-1252, so accented letters in a file with another
        // encoding would come out wrong.
        Grid[v]->applyLayout(text::fromWindows1252(f.readAll()));
    } catch (const ui::GridLayoutError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        // After an error the grid goes to the first button's preset, such as "Ano" for CE or
        // "Local" for CNE, and not back to the layout it had before.
        aplicaPreset(v, presets(v).value(0));
        return {};
    }
    return arquivo;
}

// Exports what the grid's view holds as a workbook with the single sheet "Plan1". Any spreadsheet
// error is reported with the message for a workbook that is open, and nothing is launched.
QString TForm_PainelGerencial::SalvaExcel(View v)
{
    const QString arquivo = escolheArquivo(QStringLiteral("Plainha do MS Excel (*.xlsx)"), QStringLiteral("xlsx"), false);
    if (arquivo.isEmpty())
        return {};
    try {
        office::writeXlsx(arquivo, {shell::planilhaDaGrade(Grid[v]->view(), QStringLiteral("Plan1"))});
    } catch (const office::SpreadsheetError &) {
        ui::showMessage(shell::mensagemDaPlanilhaAberta(arquivo));
        return {};
    }
    // Reached just after a successful write, so the desktop is not asked to open a file that
    // failed.
    office::openWithDesktop(arquivo);
    return arquivo;
}

// Works like SalvaExcel, but writeHtml reports failure through a returned text instead of an
// exception, so the result is tested and not caught.
QString TForm_PainelGerencial::SalvaHtml(View v)
{
    const QString arquivo = escolheArquivo(QStringLiteral("Arquivos HTML (*.HTML)"), QStringLiteral("html"), false);
    if (arquivo.isEmpty())
        return {};
    // The view's title from the table becomes the heading passed to the page, so the exported file
    // carries the same words as the panel.
    const QString erro = Grid[v]->view().writeHtml(arquivo, QString::fromUtf8(DadosDoPainel[v].titulo));
    if (!erro.isEmpty()) {
        ui::messageBox(erro, {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return {};
    }
    office::openWithDesktop(arquivo);
    return arquivo;
}

} // namespace cv::reports
