/*
 * Draws four management reports on a fixed character grid and runs the screens that ask for them.
 * A screen turns its fields into a report name and a map of options; Imprimir has the rows read,
 * lets the screen complete them with computed columns, and passes them to the screen's pagina.
 * That method calls one of the drawing functions, which work from their arguments alone and count
 * their own lines to decide on page breaks. Between two prints a screen keeps the completed rows
 * and the count of server reads they belong to, so unchanged choices are drawn again without being
 * computed again. The financial statement must have its computed columns before it is drawn.
 */
#include "reports/analises/Analises.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/server/RelatoriosGerenciais.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Impressao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <tuple>
#include <cmath>

namespace cv::reports {

namespace {

// The list entry that stands for every branch. The screens recognise it by its exact text, so the
// same constant has to fill the lists and be compared with the choice.
constexpr auto TextoTodas = "TODAS";

// A zero divisor gives zero, so a row without bills, weight or goods value prints 0.00 and no
// infinity enters the sums.
double razao(double a, double b) { return b == 0 ? 0.0 : a / b; }
// Rounds to three decimals, halves away from zero: 12.3456 becomes 12.346.
double tresCasas(double v) { return std::round(v * 1000.0) / 1000.0; }

// The character grid of one run: the helper bound to the page being drawn, Courier New at the
// screen's size, a column the width of "W" in that font as the page measures it.
class Grade {
public:
    // The canvas already stands on its first page when the grid is made, so the constructor only
    // binds to it; novaPagina is for the pages after it.
    Grade(print::Canvas &canvas, int tamanho) : m_canvas(canvas), m_tamanho(tamanho) { liga(); }

    // Binding again after a new page keeps the font the page starts with the run's.
    void liga()
    {
        // The order matters: the size is set before the font is taken from the helper, and the
        // font is on the canvas before "W" is measured. Measured earlier, the column width would
        // belong to another font and the columns would not line up with the text.
        m_imp.DefineSistema(&m_canvas);
        m_imp.DefineTamanhoDaFonte(m_tamanho);
        m_canvas.setFont(m_imp.fonte());
        m_imp.DefineLarguraDaColuna(m_canvas.textWidthMm(QStringLiteral("W")));
    }
    void novaPagina()
    {
        // The page is opened first and the grid bound afterwards, because font and column width
        // have to be set on the page that will be drawn.
        m_canvas.newPage();
        liga();
    }
    void texto(const QString &t, int linha, int coluna) { m_imp.Imprime(t, linha, coluna); }
    void valor(const char *mascara, int largura, int linha, int coluna, double v)
    {
        m_imp.ImprimeValor(QLatin1String(mascara), largura, linha, coluna, v);
    }
    // (W - n) div 2, never before the first column.
    void centra(const QString &t, int linha, int largura) { texto(t, linha, std::max(1, int((largura - t.size()) / 2))); }
    void regua(int linha, int coluna, int tamanho) { texto(QString(tamanho, u'-'), linha, coluna); }

private:
    // Held by reference, and the helper below keeps its address as well, so a grid must not
    // outlive the canvas. The layouts create it inside the drawing callback for that reason.
    print::Canvas &m_canvas;
    int m_tamanho;
    shell::TImpressao m_imp;
};

print::PageSetup folha(bool paisagem, const QString &titulo)
{
    print::PageSetup s = print::PageSetup::a4(paisagem);
    // the grid counts from the page's edge, as the helper places it
    s.marginsMm = {0, 0, 0, 0};
    s.title = titulo;
    return s;
}

QString periodo(const QDate &inicio, const QDate &fim)
{
    return QStringLiteral("PERIODO DE: ") + text::dateToStr(inicio) + QStringLiteral(" A ") + text::dateToStr(fim);
}

// Callers raise their counter before calling, so the first page reads 1 under either mask in use,
// "####" or "###0".
QString pagina(const char *mascara, int n) { return QStringLiteral("Pagina: ") + text::formatFloat(QString::fromLatin1(mascara), n); }

// A layout's running figures, added field by field; each layout names its fields.
template <std::size_t N> struct Somas {
    // Starts at zero, and assigning {} clears it again. The type is an aggregate: a list of values
    // fills it by position, so the values must come in the order of the layout's enum, whose last
    // entry N is the number of fields.
    std::array<double, N> v{};
    double operator[](std::size_t i) const { return v[i]; }
    void soma(const Somas &o)
    {
        // Only raw sums are added here. Ratios are worked out from the sums afterwards, since
        // adding up the ratios of the rows would give a meaningless figure.
        for (std::size_t i = 0; i < N; ++i)
            v[i] += o.v[i];
    }
};

// A row's columns by name, read once per layout.
struct Colunas {
    // A reference, so the packet must live as long as the layout draws. Each call looks the name
    // up in the packet, and a column that is missing gives zero or empty text instead of stopping
    // the report.
    const data::DataPacket &p;
    double v(const data::Row &r, const char *nome) const { return valorDaLinha(p, r, nome); }
    // Trimmed, so that a code padded with blanks compares equal to the same code without them in
    // sort keys and group breaks.
    QString t(const data::Row &r, const char *nome) const { return textoDaLinha(p, r, nome).trimmed(); }
};

} // namespace

// ---- branch performance ---------------------------------------------------------------

namespace {

namespace des { enum { Exp, Rec, Total, Vol, Peso, Ctrc, N }; }
using Desempenho = Somas<des::N>;

// Shared by the city rows, the TOTAL line and the MEDIAS line, which keeps the three under the
// same headings. The averages come from the caller because the MEDIAS line does not derive them
// from the figures in `d`.
void linhaDoDesempenho(Grade &g, int linha, const Desempenho &d, double medias[3])
{
    g.valor("###,###,##0.00", 14, linha, 40, d[des::Exp]);
    g.valor("###,###,##0.00", 14, linha, 56, d[des::Rec]);
    g.valor("##,###,###,##0.00", 17, linha, 72, d[des::Total]);
    g.valor("#,###,##0", 9, linha, 90, d[des::Vol]);
    g.valor("##,###,###,##0.00", 17, linha, 100, d[des::Peso]);
    g.valor("#,###,##0", 9, linha, 116, d[des::Ctrc]);
    g.valor("###,##0.00", 10, linha, 128, medias[0]);
    g.valor("###,##0.00", 10, linha, 140, medias[1]);
    g.valor("###,##0.00", 10, linha, 152, medias[2]);
}

} // namespace

print::PageDocument paginasDoDesempenhoPorFilial(const data::DataPacket &linhas, const QMap<QString, QString> &siglas,
                                                 const CabecalhoDaAnalise &c)
{
    // The packet stays as it was received: sorting moves pointers to its rows, which remain valid
    // because nothing changes the packet while the pages are drawn.
    const Colunas k{linhas};
    QList<const data::Row *> ordem;
    for (const data::Row &r : linhas.rows)
        ordem << &r;
    // Branch comes first because the page breaks below compare only neighbouring rows; a branch
    // whose rows were scattered would be totalled several times. Rows with equal keys keep the
    // order in which they came.
    std::stable_sort(ordem.begin(), ordem.end(), [&](const data::Row *a, const data::Row *b) {
        return std::tuple(k.t(*a, "filial"), k.t(*a, "uf"), k.t(*a, "cidade")) < std::tuple(k.t(*b, "filial"), k.t(*b, "uf"), k.t(*b, "cidade"));
    });
    return print::drawPages(folha(true, QStringLiteral("Análise de desempenho por Filial")), [&](print::Canvas &canvas) {
        Grade g(canvas, 8);
        int numero = 0;
        // Starts a page for a branch. A new page is opened only from the second heading on, as the
        // first page is already there. It does not touch `linha`: whoever calls it sets the line
        // back to 9.
        const auto cabecalho = [&](const QString &filial) {
            if (numero > 0)
                g.novaPagina();
            ++numero;
            g.texto(text::dateTimeToStr(c.agora), 2, 2);
            // Centred on 160 columns, this title of 32 characters starts at column (160 - 32) / 2
            // = 64.
            g.centra(QStringLiteral("ANALISE DE DESEMPENHO POR FILIAL"), 2, 160);
            g.texto(pagina("####", numero), 2, 147);
            g.centra(periodo(c.inicio, c.fim), 3, 160);
            // A code without an entry in `siglas` gives empty text, so the line then ends after
            // the dash.
            g.centra(QStringLiteral("FILIAL: ") + filial + QStringLiteral(" - ") + siglas.value(filial), 4, 160);
            g.regua(5, 2, 160);
            for (int col : {133, 145, 157})
                g.texto(QStringLiteral("MEDIA"), 6, col);
            const std::pair<const char *, int> titulos[] = {{"UF/CIDADE", 2}, {"VLR. EXP.", 45}, {"VLR. REC.", 61}, {"TOTAL", 84},
                                                            {"VOLUMES", 92},  {"PESO", 113},     {"DOCTOS", 119},    {"FRETE/KG", 130},
                                                            {"FRETE/CTRC", 140}, {"VOL/CTRC", 154}};
            for (const auto &[t, col] : titulos)
                g.texto(QLatin1String(t), 7, col);
            g.regua(8, 2, 160);
        };
        // Without rows there is no first branch to head the page with, and ordem[0] below would be
        // out of range.
        if (ordem.isEmpty())
            return;
        int linha = 9, naFilial = 0;
        Desempenho daFilial;
        const auto totais = [&] {
            g.regua(linha, 2, 160);
            g.texto(QStringLiteral("TOTAL"), linha + 1, 2);
            double medias[3] = {razao(daFilial[des::Peso], daFilial[des::Ctrc]), razao(daFilial[des::Total], daFilial[des::Ctrc]), razao(daFilial[des::Vol], daFilial[des::Ctrc])};
            linhaDoDesempenho(g, linha + 1, daFilial, medias);
            g.regua(linha + 2, 2, 160);
            // With a single city the mean would repeat the total, so the MEDIAS line is left out.
            if (naFilial > 1) {
                const double n = naFilial;
                // The mean per city line: a freight total of 300.00 over three cities prints
                // 100.00. `daFilial` itself is copied and stays whole.
                Desempenho m = daFilial;
                for (double &v : m.v)
                    v /= n;
                double mm[3] = {medias[0] / n, medias[1] / n, medias[2] / n};
                g.texto(QStringLiteral("MEDIAS"), linha + 3, 2);
                linhaDoDesempenho(g, linha + 3, m, mm);
                g.regua(linha + 4, 2, 160);
            }
        };
        cabecalho(k.t(*ordem[0], "filial"));
        for (qsizetype i = 0; i < ordem.size(); ++i) {
            const data::Row &r = *ordem[i];
            // The values fill the sums by position, in the order of the `des` enum.
            const Desempenho d{k.v(r, "pro_exp"), k.v(r, "pro_rec"), k.v(r, "pro_total"), k.v(r, "tot_vol"), k.v(r, "tot_peso"), k.v(r, "qtd_ctrc")};
            g.texto((k.t(r, "uf") + u'/' + k.t(r, "cidade")).left(36), linha, 2);
            double medias[3] = {razao(d[des::Peso], d[des::Ctrc]), razao(d[des::Total], d[des::Ctrc]), razao(d[des::Vol], d[des::Ctrc])};
            linhaDoDesempenho(g, linha, d, medias);
            daFilial.soma(d);
            ++naFilial;
            ++linha;
            // The last row has no successor to compare with; its branch is closed by the call
            // after the loop.
            if (i + 1 == ordem.size())
                break;
            const QString proxima = k.t(*ordem[i + 1], "filial");
            // Order matters at a branch change: the totals still belong to the page and the sums
            // of the old branch, so they are printed before the sums are cleared and the next
            // heading opens a page.
            if (proxima != k.t(r, "filial")) {
                totais();
                daFilial = {};
                naFilial = 0;
                cabecalho(proxima);
                linha = 9;
            } else if (linha >= 49) {
                cabecalho(proxima);
                linha = 9;
            }
        }
        totais();
    });
}

// ---- client by city -------------------------------------------------------------------

namespace {

namespace lad { enum { Frete, Vol, Cubado, Peso, Merc, Ctrc, N }; }
using Lado = Somas<lad::N>;

// Reads one side of a row by joining measure and suffix into a column name: "pro_" with "exp"
// reads "pro_exp", with "rec" it reads "pro_rec". The values are listed in the order of the `lad`
// enum.
Lado ladoDaLinha(const Colunas &k, const data::Row &r, const char *sufixo)
{
    const auto v = [&](const char *m) { return k.v(r, (QByteArray(m) + sufixo).constData()); };
    return {v("pro_"), v("vol_"), v("pesocubado_"), v("peso_"), v("merc_"), v("ctrc_")};
}

} // namespace

// Prints the cities in the order in which the rows come, without sorting them, and closes with one
// general total for both sides.
print::PageDocument paginasDoClientePorCidade(const data::DataPacket &linhas, const QString &cliente, const CabecalhoDaAnalise &c)
{
    const Colunas k{linhas};
    return print::drawPages(folha(true, QString::fromUtf8("Análise de Cliente por Cidade")), [&](print::Canvas &canvas) {
        Grade g(canvas, 7);
        int numero = 0;
        const auto cabecalho = [&] {
            if (numero > 0)
                g.novaPagina();
            ++numero;
            g.texto(text::dateTimeToStr(c.agora), 2, 2);
            g.centra(QStringLiteral("ANALISE DE CLIENTE POR CIDADE"), 2, 165);
            g.texto(pagina("####", numero), 2, 152);
            g.centra(QStringLiteral("CLIENTE: ") + cliente, 3, 165);
            g.centra(periodo(c.inicio, c.fim), 4, 165);
            // The plus signs fall on columns 31, 82 and 136. The bars drawn in each row use 82 and
            // 136, so a change to this text has to move them too.
            const QString regua = QStringLiteral("------------------------------+--------------------------------------------------+"
                                                 "-----------------------------------------------------+----------------------------");
            g.texto(regua, 5, 1);
            g.texto(QStringLiteral("                              |                  RECEITA EXPEDIDA                |                 "
                                   "   RECEITA RECEBIDA                 |            TOTAL           "),
                    6, 1);
            g.texto(QStringLiteral(" CIDADE                       +--------------------------------------------------+---------------------"
                                   "--------------------------------+----------------------------"),
                    7, 1);
            g.texto(QStringLiteral("                              |     FRETE     VOLS.     PESO CUB. FRT.KG  %FRETE |        FRETE      "
                                   "VOLS.     PESO CUB. FRT.KG %FRETE |        FRETE FRT.KG  %FRETE"),
                    8, 1);
            g.texto(regua, 9, 1);
        };
        cabecalho();
        int linha = 10;
        Lado exp, rec;
        // Draws one side of a line, `s` columns to the right: the sent side with 0, the received
        // side with 54, which puts their freight at columns 30 and 84. Freight 150 on cubed weight
        // 500 and goods worth 3000 prints 0.30 per kilo and 5.00 per cent. The parameter `linha`
        // hides the page's counter, so drawing does not advance it.
        const auto bloco = [&](int s, int linha, const Lado &l) {
            g.valor("#,###,##0.00", 12, linha, s + 30, l[lad::Frete]);
            g.valor("#,###,##0", 9, linha, s + 43, l[lad::Vol]);
            g.valor("#,###,##0.00", 12, linha, s + 54, l[lad::Cubado]);
            g.valor("##0.00", 6, linha, s + 67, razao(l[lad::Frete], l[lad::Cubado]));
            g.valor("###0.00", 7, linha, s + 74, razao(l[lad::Frete], l[lad::Merc]) * 100);
        };
        // The right-hand block takes its three bases from the caller, because a city row and the
        // general total get them from different places.
        const auto total = [&](int linha, double frete, double cubado, double merc) {
            g.valor("#,###,##0.00", 12, linha, 138, frete);
            g.valor("##0.00", 6, linha, 151, razao(frete, cubado));
            g.valor("###0.00", 7, linha, 158, razao(frete, merc) * 100);
        };
        for (const data::Row &r : linhas.rows) {
            if (linha >= 47) {
                cabecalho();
                linha = 10;
            }
            const Lado e = ladoDaLinha(k, r, "exp"), d = ladoDaLinha(k, r, "rec");
            // Cut to 25 characters, so the name ends at column 26, ahead of the first figures at
            // column 30.
            g.texto((k.t(r, "uf") + u'/' + k.t(r, "cidade")).left(25), linha, 2);
            bloco(0, linha, e);
            g.texto(QStringLiteral("|"), linha, 82);
            bloco(54, linha, d);
            g.texto(QStringLiteral("|"), linha, 136);
            // Freight and goods value come from the row's own total columns; only the cubed weight
            // is added up from the two sides.
            total(linha, k.v(r, "pro_total"), e[lad::Cubado] + d[lad::Cubado], k.v(r, "merc_total"));
            exp.soma(e);
            rec.soma(d);
            ++linha;
        }
        g.regua(linha, 1, 164);
        const int l = linha + 1;
        g.texto(QStringLiteral("TOTAL GERAL"), l, 3);
        // The volumes get a mask one character wider than in the rows and start one column
        // earlier: 42 to 51 here against 43 to 51 above, so both end on the same column.
        for (const auto &[lado, c0] : {std::pair{&exp, 30}, std::pair{&rec, 84}}) {
            g.valor("#,###,##0.00", 12, l, c0, (*lado)[lad::Frete]);
            g.valor("##,###,##0", 10, l, c0 + 12, (*lado)[lad::Vol]);
            g.valor("#,###,##0.00", 12, l, c0 + 24, (*lado)[lad::Cubado]);
            g.valor("##0.00", 6, l, c0 + 37, razao((*lado)[lad::Frete], (*lado)[lad::Cubado]));
            g.valor("###0.00", 7, l, c0 + 44, razao((*lado)[lad::Frete], (*lado)[lad::Merc]) * 100);
        }
        g.texto(QStringLiteral("|"), l, 82);
        g.texto(QStringLiteral("|"), l, 136);
        // The general total is built from the two sides' sums, not from the rows' total columns,
        // which are not accumulated.
        total(l, exp[lad::Frete] + rec[lad::Frete], exp[lad::Cubado] + rec[lad::Cubado], exp[lad::Merc] + rec[lad::Merc]);
        g.regua(l + 1, 1, 164);
    });
}

// ---- financial statement --------------------------------------------------------------

void calculaDemonstrativo(data::DataPacket &linhas)
{
    // The column "liquido" marks a packet that has already been completed. Without this test a
    // second call would add the three columns again.
    if (linhas.indexOf(QStringLiteral("liquido")) >= 0)
        return;
    const Colunas k{linhas};
    QList<data::Row> calculadas;
    // Each row is copied and extended while the packet keeps its original rows and fields, so the
    // lookups by name see a consistent packet throughout the loop.
    for (data::Row r : linhas.rows) {
        // The manifest's share of the driver's freight, by weight: 2000 kg out of a trip of 8000
        // kg with a freight of 1000.00 gives 0.25 * 1000 = 250.000. A trip without weight gives a
        // share of zero.
        const double carreteiro = tresCasas(razao(k.v(r, "tot_peso"), k.v(r, "tot_peso_viagem")) * k.v(r, "frt_motorista_via"));
        // What remains of the freight: 1000.00 less 250.00 for the driver, 50.00 of tax and 20.00
        // of discount leaves 680.00. The driver's share goes in already rounded.
        const double liquido = k.v(r, "tot_prest") - carreteiro - k.v(r, "vlr_imposto") - k.v(r, "desconto");
        // A commission of 68.00 on those 680.00 is 10.000 per cent; a net value of zero gives
        // zero. The three values must be appended in the order in which the fields are named
        // below.
        r << carreteiro << liquido << tresCasas(razao(k.v(r, "comissao"), liquido) * 100);
        calculadas << r;
    }
    // The definitions are added once, after every row has been extended, so field positions and
    // row positions match again when the new rows are put in.
    for (const char *nome : {"frt_motorista_manif", "liquido", "perccomissao"}) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.type = data::FieldType::Float;
        f.readOnly = true;
        linhas.fields << f;
    }
    linhas.rows = calculadas;
}

namespace {

namespace res { enum { Prest, Carreteiro, Imposto, Desconto, Liquido, Comissao, N }; }
using Resultado = Somas<res::N>;

} // namespace

// Expects rows completed by calculaDemonstrativo: without its columns the driver's share, the net
// value and the commission percentage of the rows would print as zero. It sorts, prints one line
// per manifest and, when asked to group, closes each destination with its own totals.
print::PageDocument paginasDoDemonstrativo(const data::DataPacket &linhas, const EscolhasDoDemonstrativo &e, const CabecalhoDaAnalise &c)
{
    const Colunas k{linhas};
    const bool umDestino = !e.destino.isEmpty();
    // With one destination its column is dropped and everything to the right moves 12 columns
    // left: PRESTACAO goes from column 36 to 24. Any new column to the right has to subtract `s`
    // as well.
    const int s = umDestino ? 12 : 0;
    const bool agrupa = e.agrupar;
    QList<const data::Row *> ordem;
    for (const data::Row &r : linhas.rows)
        ordem << &r;
    // The sort key, compared item by item as text, so "10" comes before "9" unless the codes are
    // padded.
    const auto chave = [&](const data::Row *r) {
        const QString dest = k.t(*r, "filialdestino");
        QStringList l{k.t(*r, "filial"), k.t(*r, "numerodaviagem"), k.t(*r, "serie"), k.t(*r, "manifesto")};
        // When grouping, the destination goes right after the branch, which brings the manifests
        // of one destination together for the group break below. Otherwise it only settles ties at
        // the end.
        if (agrupa)
            l.insert(1, dest);
        else
            l.append(dest);
        return l;
    };
    std::stable_sort(ordem.begin(), ordem.end(), [&](const data::Row *a, const data::Row *b) { return chave(a) < chave(b); });
    return print::drawPages(folha(false, QStringLiteral("Demonstrativo Financeiro")), [&](print::Canvas &canvas) {
        Grade g(canvas, 7);
        int numero = 0, linha = 9;
        // Unlike the headings of the two reports above, this one also sets `linha` back to 9, so a
        // caller can go on drawing at once.
        const auto cabecalho = [&] {
            if (numero > 0)
                g.novaPagina();
            ++numero;
            g.texto(text::dateTimeToStr(c.agora), 2, 5);
            g.centra(QStringLiteral("DEMONSTRATIVO FINANCEIRO AGENTE OU FILIAL"), 2, 135);
            g.texto(pagina("####", numero), 2, 123);
            g.texto(QStringLiteral("FILIAL: ") + e.filial.left(10), 3, 5);
            g.centra(periodo(c.inicio, c.fim), 3, 135);
            if (umDestino)
                g.texto(QStringLiteral("DESTINO: ") + e.destino.left(10), 4, 5);
            g.regua(5, 5, 134);
            g.texto(QStringLiteral("TOTAL DA"), 6, 37 - s);
            g.texto(QStringLiteral("DESCONTO"), 6, 88 - s);
            g.texto(QStringLiteral("COMISSAO"), 6, 127 - s);
            g.texto(QStringLiteral("MANIFESTO"), 7, 5);
            if (!umDestino)
                g.texto(QStringLiteral("DESTINO"), 7, 19);
            const std::pair<const char *, int> titulos[] = {{"PRESTACAO", 36}, {"CARRETEIRO", 48}, {"%CARRET", 61}, {"IMPOSTO", 76},
                                                            {"FRETE", 91},     {"LIQUIDO", 106},   {"%COM", 116},   {"A PAGAR", 128}};
            for (const auto &[t, col] : titulos)
                g.texto(QLatin1String(t), 7, col - s);
            g.regua(8, 5, 134);
            linha = 9;
        };
        // Draws the figures of a manifest or of a group. The driver's percentage is derived here,
        // 250.00 of 1000.00 printing 25.000, while the commission percentage is passed in: a row
        // brings its own and a group has it worked out from its sums.
        const auto valores = [&](int l, const Resultado &v, double percComissao) {
            g.valor("###,###,##0.00", 14, l, 31 - s, v[res::Prest]);
            g.valor("###,##0.00", 10, l, 48 - s, v[res::Carreteiro]);
            g.valor("###0.000", 8, l, 60 - s, razao(v[res::Carreteiro], v[res::Prest]) * 100);
            g.valor("##,###,##0.00", 13, l, 70 - s, v[res::Imposto]);
            g.valor("###,##0.00", 10, l, 86 - s, v[res::Desconto]);
            g.valor("###,###,##0.00", 14, l, 99 - s, v[res::Liquido]);
            g.valor("#0.00", 5, l, 115 - s, percComissao);
            g.valor("#,###,##0.00", 12, l, 123 - s, v[res::Comissao]);
        };
        Resultado doGrupo, geral;
        QString grupo;
        bool grupoAberto = false;
        const auto totaisDoGrupo = [&] {
            if (linha + 2 >= 64)
                cabecalho();
            g.regua(linha, 5, 134);
            g.texto(QStringLiteral("Total Filial: ") + grupo, linha + 1, 5);
            valores(linha + 1, doGrupo, tresCasas(razao(doGrupo[res::Comissao], doGrupo[res::Liquido]) * 100));
            // Rule, total line and one blank line before the next group.
            linha += 3;
        };
        cabecalho();
        for (const data::Row *p : ordem) {
            const data::Row &r = *p;
            if (linha >= 63)
                cabecalho();
            const QString destino = k.t(r, "filialdestino");
            // The flag is needed besides the comparison: a first destination with an empty code
            // would equal the initial `grupo`, and its heading would never be printed.
            if (agrupa && (!grupoAberto || destino != grupo)) {
                // a group that carried no freight closes without totals or a page of its own
                if (grupoAberto && doGrupo[res::Prest] > 0) {
                    totaisDoGrupo();
                    // Comes after the totals, so they stay with their group and the new page
                    // starts with the next destination's heading.
                    if (e.novaPagina)
                        cabecalho();
                }
                // Cleared even when the old group closed without totals, or its tax and discounts
                // would slip into the next group.
                doGrupo = {};
                grupo = destino;
                grupoAberto = true;
                g.texto(QStringLiteral("Filial destino: ") + destino + QStringLiteral(" - ") + k.t(r, "siglafilialdestino"), linha, 3);
                ++linha;
            }
            // Listed in the order of the `res` enum, the computed columns among those of the
            // statement.
            const Resultado v{k.v(r, "tot_prest"), k.v(r, "frt_motorista_manif"), k.v(r, "vlr_imposto"),
                              k.v(r, "desconto"),  k.v(r, "liquido"),             k.v(r, "comissao")};
            g.texto(k.t(r, "serie") + u' ' + k.t(r, "manifesto"), linha, 5);
            if (!umDestino)
                g.texto(destino + u' ' + k.t(r, "siglafilialdestino"), linha, 19);
            valores(linha, v, k.v(r, "perccomissao"));
            ++linha;
            doGrupo.soma(v);
            // The general sum takes every row directly, so it also holds the groups that printed
            // no totals of their own.
            geral.soma(v);
        }
        // No further row triggers the break for the last group, so it is closed here under the
        // same condition, without a new page after it.
        if (agrupa && grupoAberto && doGrupo[res::Prest] > 0)
            totaisDoGrupo();
        if (linha + 3 > 63)
            cabecalho();
        g.regua(linha, 5, 134);
        const int l = linha + 1;
        g.texto(QStringLiteral("TOTAL GERAL"), l, 5);
        // The general totals use wider masks that start further left and end where the rows'
        // figures end: 28 to 44 here against 31 to 44 above. Changing a width means changing the
        // column with it.
        g.valor("##,###,###,##0.00", 17, l, 28 - s, geral[res::Prest]);
        g.valor("##,###,##0.00", 13, l, 45 - s, geral[res::Carreteiro]);
        g.valor("###0.000", 8, l, 60 - s, razao(geral[res::Carreteiro], geral[res::Prest]) * 100);
        g.valor("##,##,###,##0.00", 16, l, 67 - s, geral[res::Imposto]);
        g.valor("##,###,##0.00", 13, l, 83 - s, geral[res::Desconto]);
        g.valor("##,###,###,##0.00", 17, l, 96 - s, geral[res::Liquido]);
        // Worked out from the sums, not averaged over the rows: commissions of 10 on 100 and 30 on
        // 900 give 40 / 1000 = 4 per cent, where the mean of 10 and 3.33 would give 6.67.
        g.valor("#0.00", 5, l, 115 - s, tresCasas(razao(geral[res::Comissao], geral[res::Liquido]) * 100));
        g.valor("###,###,##0.00", 14, l, 121 - s, geral[res::Comissao]);
        g.regua(l + 1, 5, 134);
    });
}

// ---- gross margin ---------------------------------------------------------------------

PeriodosDaMargem periodosDaMargem(const QDate &hoje)
{
    // Whole calendar months, whatever the day: any day of March in a leap year gives 1 to 29
    // February and 1 to 31 March. Starting from the first of the month keeps the month arithmetic
    // away from short months. The print time is left empty, as the screen supplies it when it
    // prints.
    const QDate atual(hoje.year(), hoje.month(), 1), anterior = atual.addMonths(-1);
    return {anterior, atual.addDays(-1), atual, atual.addMonths(1).addDays(-1), {}};
}

namespace {

// The four raw sums of a period. Groups are joined by adding these and only then taking averages,
// so the averages are weighted: 50 for 100 kg and 90 for 300 kg give 140 / 400 = 0.350 per kilo,
// not the 0.400 between 0.500 and 0.300.
struct Medidas {
    double frete = 0, vol = 0, peso = 0, ctrc = 0;
    Medidas operator+(const Medidas &o) const { return {frete + o.frete, vol + o.vol, peso + o.peso, ctrc + o.ctrc}; }
    // The eight lines of a block: the four sums, then the four averages to three decimals.
    std::array<double, 8> linhas() const
    {
        // The order is fixed by the labels and masks of the page, which are matched to these lines
        // by index.
        return {frete, vol, peso, ctrc, tresCasas(razao(frete, peso)), tresCasas(razao(frete, ctrc)), tresCasas(razao(peso, ctrc)),
                tresCasas(razao(vol, ctrc))};
    }
};

// CIF and FOB of both periods of one row ("EXP" or "REC"); zeros when the branch has none.
struct Lados {
    Medidas cifAnt, cifAtu, fobAnt, fobAtu;
};

Lados ladosDaLinha(const Colunas &k, const data::Row *r)
{
    // A branch may have only sent or only received goods; the missing side then counts as zeros
    // and the page still shows its block.
    if (!r)
        return {};
    const auto m = [&](const char *tipo, const char *periodo) {
        // Builds the column name from its three parts, as in "frete_cif_ant".
        const auto v = [&](const char *medida) { return k.v(*r, (QByteArray(medida) + '_' + tipo + '_' + periodo).constData()); };
        return Medidas{v("frete"), v("vol"), v("peso"), v("ctrc")};
    };
    return {m("cif", "ant"), m("cif", "atu"), m("fob", "ant"), m("fob", "atu")};
}

} // namespace

// Gives each listed branch one page, in the order of `filiais`, whose entries are whole list texts
// such as "01 - SPO".
print::PageDocument paginasDaMargemBruta(const data::DataPacket &linhas, const QStringList &filiais, const PeriodosDaMargem &p)
{
    const Colunas k{linhas};
    return print::drawPages(folha(true, QStringLiteral("Margem Bruta - Análise de Desempenho")), [&](print::Canvas &canvas) {
        Grade g(canvas, 7);
        int numero = 0;
        for (const QString &item : filiais) {
            // The first two characters are the code that the rows carry.
            const QString filial = item.left(2);
            const data::Row *exp = nullptr, *rec = nullptr;
            // Goes through all rows to find the branch's two. Any type other than "EXP" is taken
            // as received, and if a type occurs twice the later row is the one kept.
            for (const data::Row &r : linhas.rows)
                if (k.t(r, "filial") == filial)
                    (k.t(r, "tipo") == QLatin1String("EXP") ? exp : rec) = &r;
            // A branch without rows takes neither a page nor a page number.
            if (!exp && !rec)
                continue;
            if (numero > 0)
                g.novaPagina();
            ++numero;
            g.texto(text::dateTimeToStr(p.agora), 2, 3);
            g.centra(QStringLiteral("MARGEM BRUTA - ANALISE DE DESEMPENHO"), 2, 150);
            g.texto(pagina("###0", numero), 2, 138);
            g.centra(QStringLiteral("PERIODO ANTERIOR: ") + text::dateToStr(p.anteriorInicio) + QStringLiteral(" A ") +
                         text::dateToStr(p.anteriorFim) + QStringLiteral("  /  PERIODO ATUAL: ") + text::dateToStr(p.atualInicio) +
                         QStringLiteral(" A ") + text::dateToStr(p.atualFim),
                     3, 150);
            g.regua(4, 3, 146);
            // What follows the first " - " is the name. Without that separator indexOf gives -1,
            // and the text from the third character on is used.
            g.centra(QStringLiteral("Filial: ") + filial + QStringLiteral(" - ") + item.mid(item.indexOf(QLatin1String(" - ")) + 3).trimmed(), 5,
                     150);
            g.regua(6, 3, 146);
            for (int col : {26, 42, 67, 83, 108, 124})
                g.texto(QStringLiteral("Periodo"), 7, col);
            // The three groups have the same width, 41 columns, the step that the figures below
            // use as well.
            for (int c = 0; c < 3; ++c) {
                g.texto(QStringLiteral("Anterior"), 8, 25 + 41 * c);
                g.texto(QStringLiteral("Atual"), 8, 44 + 41 * c);
                g.texto(QStringLiteral("Dif. %"), 8, 52 + 41 * c);
            }
            const Lados e = ladosDaLinha(k, exp), r = ladosDaLinha(k, rec);
            // per block, the previous and current values of its groups c = 1 and 2 (c = 3 is their sum)
            const std::array<std::array<Medidas, 4>, 3> blocos{{{e.cifAnt, e.cifAtu, e.fobAnt, e.fobAtu},
                                                                {r.cifAnt, r.cifAtu, r.fobAnt, r.fobAtu},
                                                                {e.cifAnt + e.fobAnt, e.cifAtu + e.fobAtu, r.cifAnt + r.fobAnt, r.cifAtu + r.fobAtu}}};
            static const char *const titulos[] = {"CARGA EXPEDIDA", "CARGA RECEBIDA", "EXPEDIDA+RECEBIDA"};
            static const char *const rotulos[] = {"         Fretes", "        Volumes", "           Peso", "     Qtd.CTRC's",
                                                  "  Med. Frete/Kg", "Med. Frete/CTRC", " Med. Peso/CTRC", " Med. Vol./CTRC"};
            static const char *const mascaras[] = {"##,###,##0.00", "#,###,###,##0", "##,###,##0.00", "#,###,###,##0",
                                                   "#,###,##0.000", "#,###,##0.000", "#,###,##0.000", "#,###,##0.000"};
            for (int b = 1; b <= 3; ++b) {
                const int h = 11 * b;
                g.regua(h - 2, 3, 146);
                g.texto(QLatin1String(titulos[b - 1]), h - 1, 3);
                if (b < 3) {
                    g.texto(QStringLiteral("C  I  F"), h - 1, 36);
                    g.texto(QStringLiteral("F  O  B"), h - 1, 77);
                } else {
                    g.texto(QStringLiteral("E X P E D I D A"), h - 1, 32);
                    g.texto(QStringLiteral("R E C E B I D A"), h - 1, 73);
                }
                g.texto(QStringLiteral("T  O  T  A  L"), h - 1, 124);
                g.regua(h, 3, 146);
                const auto &m = blocos[b - 1];
                // The third group adds the first two: CIF and FOB in the first two blocks, sent
                // and received in the last.
                const std::array<std::pair<Medidas, Medidas>, 3> grupos{{{m[0], m[1]}, {m[2], m[3]}, {m[0] + m[2], m[1] + m[3]}}};
                for (int i = 0; i < 8; ++i)
                    g.texto(QLatin1String(rotulos[i]), h + 1 + i, 3);
                // Group 1 has its previous value at column 20, the current one at 36 and the
                // difference at 51; each further group lies 41 columns to the right.
                for (int c = 1; c <= 3; ++c) {
                    const auto ant = grupos[c - 1].first.linhas(), atu = grupos[c - 1].second.linhas();
                    for (int i = 0; i < 8; ++i) {
                        g.valor(mascaras[i], 13, h + 1 + i, 41 * c - 21, ant[i]);
                        g.valor(mascaras[i], 13, h + 1 + i, 41 * c - 5, atu[i]);
                        // The change against the previous period: 200 then 250 gives (250 / 200 -
                        // 1) * 100 = 25.00. A previous value of zero has no percentage and prints
                        // 0.00. The averages are compared after their rounding to three decimals.
                        g.valor("###0.00", 7, h + 1 + i, 41 * c + 10, ant[i] == 0 ? 0.0 : (atu[i] / ant[i] - 1) * 100);
                    }
                }
            }
        }
    });
}

// ---- the screens ----------------------------------------------------------------------

TelaDeAnalise::TelaDeAnalise(const char *nome, const QString &legenda, remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QLatin1String(nome), legenda,
                             shell::BarraDoRelatorio::doTopo(QStringLiteral("Imprimir"), true, QString::fromUtf8("Imprimir Relatório"), true),
                             parent),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_licenca, "ClientDataSet_Relatorio"))
{
    // Created here for Imprimir to use, but not placed: each screen adds it to the layout below
    // its own criteria.
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
}

// Defined here, where FonteDoRelatorio is a complete type, as the unique_ptr that owns it requires
// for deletion.
TelaDeAnalise::~TelaDeAnalise() = default;

// No Escape, help or capture keys of its own.
void TelaDeAnalise::keyPressEvent(QKeyEvent *e) { QWidget::keyPressEvent(e); }

// The screens call this while they are being built, so a server error is shown and this machine's
// date is used instead; thrown on, it would keep the screen from opening.
QDate TelaDeAnalise::dataDoServidor() const
{
    try {
        return m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
        return QDate::currentDate();
    }
}

QString TelaDeAnalise::semLinhas() const { return QString::fromUtf8("Não foram encontrados registros que satisfaçam essas condições."); }

// The print sequence common to the screens: options, rows, computed columns, pages, preview. What
// differs between reports lies in opcoes, calcula, semLinhas and pagina.
void TelaDeAnalise::Imprimir()
{
    QString relatorio;
    QVariantMap valores;
    // A screen whose choices are incomplete returns false, and nothing is read or shown.
    if (!opcoes(relatorio, valores))
        return;
    try {
        const data::DataPacket &lidas =
            m_fonte->abre(relatorio, valores, QStringLiteral("Aguarde! Pesquisando Manifestos de Viagem")).data();
        // The source's counter rises only when the server was asked again. While it stands still,
        // the completed copy is still valid and is drawn again as it is.
        if (m_preparacoesCalculadas != m_fonte->preparacoes()) {
            // The computed columns go into a copy, so the rows held by the source keep the shape
            // in which the server sent them.
            m_calculadas = lidas;
            calcula(m_calculadas);
            // Noted only after calcula has returned, so a computation that throws is done again at
            // the next print.
            m_preparacoesCalculadas = m_fonte->preparacoes();
        }
        ProgressBar1->setMaximum(int(m_calculadas.rows.size()));
        ProgressBar1->setValue(0);
        if (m_calculadas.rows.isEmpty()) {
            ui::messageBox(semLinhas(), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
            return;
        }
        // The pages are drawn anew at every print, even from kept rows, because the heading
        // carries the current server time and some choices affect only the layout.
        m_paginas = pagina(m_calculadas, dataHoraDoServidor(m_licenca));
        ProgressBar1->setValue(ProgressBar1->maximum());
        print::previewPages(m_paginas);
        ProgressBar1->setValue(0);
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

namespace {

QFormLayout *novoPeriodo(QFormLayout *f, QWidget *tela, QDateEdit *inicio, QDateEdit *fim, const QString &rotulo)
{
    f->addRow(rotulo, linhaDoPeriodo(tela, inicio, fim, QString::fromUtf8("até")));
    return f;
}

QComboBox *novaLista(QWidget *tela, const char *nome)
{
    auto *l = new QComboBox(tela);
    l->setObjectName(QLatin1String(nome));
    return l;
}

// The branches as "code - Sigla", the session's chosen; `todas` first for the privileged; the
// franchise pseudo-branch left out of the lists that carry "TODAS".
void preencheAsFiliais(QComboBox *l, remote::ConnectionBroker *b, const QString &todas)
{
    // An error is shown and not passed on; the code below then works with whatever entries the
    // list has.
    try {
        preencheFiliais(l, b, true, FormaDaFilial::ComTravessao, todas, todas.isEmpty() ? QStringList{} : QStringList{QStringLiteral("FR")});
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
    // Selects the session's own branch. The separator is part of the comparison so that a code
    // matches only as a whole, "1" not matching "10 - ...". Without a session branch the list
    // keeps its current entry.
    const QString minha = shell::Config().Filial.trimmed();
    for (int i = 0; i < l->count(); ++i)
        if (!minha.isEmpty() && l->itemText(i).startsWith(minha + QStringLiteral(" - ")))
            l->setCurrentIndex(i);
}

// The last 30 days and today, 31 days in all: on 31 March the period starts on 1 March.
void enchePeriodo(QDateEdit *inicio, QDateEdit *fim, const QDate &hoje)
{
    fim->setDate(hoje);
    inicio->setDate(hoje.addDays(-30));
}

} // namespace

TForm_AnaliseDesempenhoFilial::TForm_AnaliseDesempenhoFilial(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeAnalise("Form_AnaliseDesempenhoFilial", QString::fromUtf8("Análise de desempenho por filial"), licenca, parent)
{
    DateEdit_Inicio = novaData("DateEdit_Inicio");
    DateEdit_Fim = novaData("DateEdit_Fim");
    novoPeriodo(criterios(), this, DateEdit_Inicio, DateEdit_Fim, QString::fromUtf8("Período"));
    ComboBox_Filial = novaLista(this, "ComboBox_Filial");
    criterios()->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    raiz()->addWidget(ProgressBar1);
    enchePeriodo(DateEdit_Inicio, DateEdit_Fim, dataDoServidor());
    preencheAsFiliais(ComboBox_Filial, m_licenca, QLatin1String(TextoTodas));
}

bool TForm_AnaliseDesempenhoFilial::opcoes(QString &relatorio, QVariantMap &v)
{
    relatorio = QStringLiteral("AnaliseDesempenhoFilial");
    v = {{QStringLiteral("Inicio"), DateEdit_Inicio->date()}, {QStringLiteral("Fim"), DateEdit_Fim->date()}};
    // No "Filial" option means every branch. Otherwise the code is cut from the entry, "01 - SPO"
    // giving "01".
    if (ComboBox_Filial->currentText() != QLatin1String(TextoTodas))
        v.insert(QStringLiteral("Filial"), ComboBox_Filial->currentText().left(2));
    return true;
}

QString TForm_AnaliseDesempenhoFilial::semLinhas() const
{
    return QString::fromUtf8("Não há manifestos emitidos por essa filial ou destinados a ela.");
}

print::PageDocument TForm_AnaliseDesempenhoFilial::pagina(const data::DataPacket &linhas, const QDateTime &agora)
{
    // Takes the names from the whole list and not just from the choice, since with every branch
    // selected the rows belong to several. "01 - SPO" gives the key "01" and the name "SPO"; the
    // entry for every branch has no separator and is passed over.
    QMap<QString, QString> siglas;
    for (int i = 0; i < ComboBox_Filial->count(); ++i) {
        const QString item = ComboBox_Filial->itemText(i);
        if (item.contains(QLatin1String(" - ")))
            siglas.insert(item.left(2), item.mid(5).trimmed());
    }
    return paginasDoDesempenhoPorFilial(linhas, siglas, {DateEdit_Inicio->date(), DateEdit_Fim->date(), agora});
}

TForm_AnaliseDeClientePorCidade::TForm_AnaliseDeClientePorCidade(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeAnalise("Form_AnaliseDeClientePorCidade", QString::fromUtf8("Análise de Cliente por Cidade"), licenca, parent)
{
    DateEdit_Inicio = novaData("DateEdit_Inicio");
    DateEdit_Fim = novaData("DateEdit_Fim");
    novoPeriodo(criterios(), this, DateEdit_Inicio, DateEdit_Fim, QString::fromUtf8("Período"));
    Cliente = new CampoDoCliente(this, m_licenca, true, {BitBtn_Fechar});
    criterios()->addRow(QStringLiteral("Cliente"), Cliente->linha);
    raiz()->addWidget(ProgressBar1);
    enchePeriodo(DateEdit_Inicio, DateEdit_Fim, dataDoServidor());
}

bool TForm_AnaliseDeClientePorCidade::opcoes(QString &relatorio, QVariantMap &v)
{
    relatorio = QStringLiteral("AnaliseDeClientePorCidade");
    v = {{QStringLiteral("Inicio"), DateEdit_Inicio->date()},
         {QStringLiteral("Fim"), DateEdit_Fim->date()},
         {QStringLiteral("Cnpj"), Cliente->campo->text()}};
    return true;
}

print::PageDocument TForm_AnaliseDeClientePorCidade::pagina(const data::DataPacket &linhas, const QDateTime &agora)
{
    // The heading shows the client last read by the field, while the rows were selected by the
    // text in the field.
    return paginasDoClientePorCidade(linhas, Cliente->cliente(), {DateEdit_Inicio->date(), DateEdit_Fim->date(), agora});
}

TForm_DemonstrativoFinanceiro::TForm_DemonstrativoFinanceiro(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeAnalise("Form_DemonstrativoFinanceiro", QStringLiteral("Demonstrativo Financeiro"), licenca, parent)
{
    DateEdit_Inicio = novaData("DateEdit_Inicio");
    DateEdit_Fim = novaData("DateEdit_Fim");
    novoPeriodo(criterios(), this, DateEdit_Inicio, DateEdit_Fim, QString::fromUtf8("Período"));
    ComboBox_Filial = novaLista(this, "ComboBox_Filial");
    ComboBox_Destino = novaLista(this, "ComboBox_Destino");
    CheckBox_Agrupar = new QCheckBox(QStringLiteral("Agrupar por destino"), this);
    CheckBox_Agrupar->setObjectName(QStringLiteral("CheckBox_Agrupar"));
    CheckBox_NovaPagina = new QCheckBox(QString::fromUtf8("Criar nova página"), this);
    CheckBox_NovaPagina->setObjectName(QStringLiteral("CheckBox_NovaPagina"));
    // Both start disabled; habilita enables them as the choices allow, first when the destinations
    // are filled below.
    CheckBox_Agrupar->setEnabled(false);
    CheckBox_NovaPagina->setEnabled(false);
    criterios()->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    criterios()->addRow(QStringLiteral("Destino"), ComboBox_Destino);
    criterios()->addRow(QString(), CheckBox_Agrupar);
    criterios()->addRow(QString(), CheckBox_NovaPagina);
    raiz()->addWidget(ProgressBar1);
    // No entry for every branch here, because the statement is always for one branch; for the same
    // reason the franchise code is not left out.
    preencheAsFiliais(ComboBox_Filial, m_licenca, {});
    preencheDestinos();
    enchePeriodo(DateEdit_Inicio, DateEdit_Fim, dataDoServidor());
    // Connected after the lists are filled, so selecting the session's branch above does not run
    // the slots; the direct call to preencheDestinos does that work once.
    connect(ComboBox_Filial, &QComboBox::currentIndexChanged, this, [this] { preencheDestinos(); });
    connect(ComboBox_Destino, &QComboBox::currentIndexChanged, this, [this] { habilita(); });
    connect(CheckBox_Agrupar, &QCheckBox::toggled, this, [this] { habilita(); });
}

// The destinations are the branches the list offers besides the chosen one: a user who sees only
// his own branch has "TODAS" alone.
void TForm_DemonstrativoFinanceiro::preencheDestinos()
{
    // Clearing and refilling move the current index several times, and each move would call
    // habilita on a half-filled list. The signals are held back and habilita is called once at the
    // end.
    const QSignalBlocker bloqueio(ComboBox_Destino);
    ComboBox_Destino->clear();
    ComboBox_Destino->addItem(QLatin1String(TextoTodas));
    // The chosen branch is left out by its position, so the destinations keep the order of the
    // branch list.
    for (int i = 0; i < ComboBox_Filial->count(); ++i)
        if (i != ComboBox_Filial->currentIndex())
            ComboBox_Destino->addItem(ComboBox_Filial->itemText(i));
    ComboBox_Destino->setCurrentIndex(0);
    habilita();
}

void TForm_DemonstrativoFinanceiro::habilita()
{
    // Grouping makes sense only over several destinations. This line must come first, as the next
    // one reads the state set here.
    CheckBox_Agrupar->setEnabled(ComboBox_Destino->currentText() == QLatin1String(TextoTodas));
    // A box keeps its check mark while disabled, so anyone reading the choice has to test
    // isEnabled as well, as pagina does.
    CheckBox_NovaPagina->setEnabled(CheckBox_Agrupar->isEnabled() && CheckBox_Agrupar->isChecked());
}

bool TForm_DemonstrativoFinanceiro::opcoes(QString &relatorio, QVariantMap &v)
{
    relatorio = QStringLiteral("DemonstrativoFinanceiro");
    // Without a chosen branch there is nothing to ask the server for, and Imprimir ends without a
    // message.
    if (ComboBox_Filial->currentText().isEmpty())
        return false;
    v = {{QStringLiteral("Filial"), ComboBox_Filial->currentText().left(2)},
         {QStringLiteral("Inicio"), DateEdit_Inicio->date()},
         {QStringLiteral("Fim"), DateEdit_Fim->date()}};
    // Grouping and page breaks are not among the options, so changing only those prints the kept
    // rows again without a new read.
    if (ComboBox_Destino->currentText() != QLatin1String(TextoTodas))
        v.insert(QStringLiteral("FilialDestino"), ComboBox_Destino->currentText().left(2));
    return true;
}

print::PageDocument TForm_DemonstrativoFinanceiro::pagina(const data::DataPacket &linhas, const QDateTime &agora)
{
    EscolhasDoDemonstrativo e;
    e.filial = ComboBox_Filial->currentText();
    // An empty destination tells the layout to show the destination column; a chosen one moves to
    // the heading.
    if (ComboBox_Destino->currentText() != QLatin1String(TextoTodas))
        e.destino = ComboBox_Destino->currentText();
    e.agrupar = CheckBox_Agrupar->isEnabled() && CheckBox_Agrupar->isChecked();
    e.novaPagina = CheckBox_NovaPagina->isEnabled() && CheckBox_NovaPagina->isChecked();
    print::PageDocument d = paginasDoDemonstrativo(linhas, e, {DateEdit_Inicio->date(), DateEdit_Fim->date(), agora});
    // Set on the finished document, since the page setup shared by these reports does not carry
    // it.
    d.setup.offersPlainText = true;
    return d;
}

TForm_MargemBrutaDesempenho::TForm_MargemBrutaDesempenho(remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeAnalise("Form_MargemBrutaDesempenho", QStringLiteral("Margem Bruta - Análise de Desempenho"), licenca, parent)
{
    DateEdit_PeriodoAnteriorInicio = novaData("DateEdit_PeriodoAnteriorInicio");
    DateEdit_PeriodoAnteriorFim = novaData("DateEdit_PeriodoAnteriorFim");
    DateEdit_PeriodoAtualInicio = novaData("DateEdit_PeriodoAtualInicio");
    DateEdit_PeriodoAtualFim = novaData("DateEdit_PeriodoAtualFim");
    novoPeriodo(criterios(), this, DateEdit_PeriodoAnteriorInicio, DateEdit_PeriodoAnteriorFim, QString::fromUtf8("Período anterior"));
    novoPeriodo(criterios(), this, DateEdit_PeriodoAtualInicio, DateEdit_PeriodoAtualFim, QString::fromUtf8("Período atual"));
    ComboBox_Filial = novaLista(this, "ComboBox_Filial");
    criterios()->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    raiz()->addWidget(ProgressBar1);
    preencheAsFiliais(ComboBox_Filial, m_licenca, QLatin1String(TextoTodas));
    // The proposed months follow the server's date; the four fields can then be edited
    // independently, and only their contents go into the options.
    const PeriodosDaMargem p = periodosDaMargem(dataDoServidor());
    DateEdit_PeriodoAnteriorInicio->setDate(p.anteriorInicio);
    DateEdit_PeriodoAnteriorFim->setDate(p.anteriorFim);
    DateEdit_PeriodoAtualInicio->setDate(p.atualInicio);
    DateEdit_PeriodoAtualFim->setDate(p.atualFim);
}

bool TForm_MargemBrutaDesempenho::opcoes(QString &relatorio, QVariantMap &v)
{
    relatorio = QStringLiteral("MargemBrutaDesempenho");
    v = {{QStringLiteral("PeriodoAnteriorInicio"), DateEdit_PeriodoAnteriorInicio->date()},
         {QStringLiteral("PeriodoAnteriorFim"), DateEdit_PeriodoAnteriorFim->date()},
         {QStringLiteral("PeriodoAtualInicio"), DateEdit_PeriodoAtualInicio->date()},
         {QStringLiteral("PeriodoAtualFim"), DateEdit_PeriodoAtualFim->date()}};
    if (ComboBox_Filial->currentText() != QLatin1String(TextoTodas))
        v.insert(QStringLiteral("Filial"), ComboBox_Filial->currentText().left(2));
    return true;
}

print::PageDocument TForm_MargemBrutaDesempenho::pagina(const data::DataPacket &linhas, const QDateTime &agora)
{
    QStringList filiais;
    // The entry for every branch is the current one here, so starting after it collects all the
    // real branches in list order, which is also the order of the pages. The texts go whole,
    // because the layout takes both code and name from them.
    if (ComboBox_Filial->currentText() == QLatin1String(TextoTodas))
        for (int i = ComboBox_Filial->currentIndex() + 1; i < ComboBox_Filial->count(); ++i)
            filiais << ComboBox_Filial->itemText(i);
    else
        filiais << ComboBox_Filial->currentText();
    // The periods are read from the fields again, so the heading shows what was asked for, with
    // the print time as the last value.
    PeriodosDaMargem p{DateEdit_PeriodoAnteriorInicio->date(), DateEdit_PeriodoAnteriorFim->date(), DateEdit_PeriodoAtualInicio->date(),
                       DateEdit_PeriodoAtualFim->date(), agora};
    return paginasDaMargemBruta(linhas, filiais, p);
}

} // namespace cv::reports
