/*
 * Lays out the delivery-performance reports: a listing of bills by destination branch with
 * subtotals, a summary of days taken and delivery states, and a simplified report per invoice. The
 * listing rows are built from a data packet by conhecimentosDaListagem and placed line by line by
 * the Listagem class, which breaks pages itself. The summary has two forms fed by the same day
 * rows and counters: imprimeResumo writes straight to the text job, while linhasDoResumoEmPagina
 * builds plain lines for paginaDoResumo to draw on A4. Line and column numbers are fixed and count
 * from 1, so they hold only with the page sizes set in the configuration functions here.
 */
#include "delivery/reports/ImpressaoDeEficiencia.h"

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"
#include "shell/Formatacao.h"

namespace cv::delivery::eficiencia {

namespace {

// Last line on which a bill or one of its invoices may go. Totals can run slightly lower: a total
// starting on 61 ends on 62, still inside the 66-line page.
constexpr int kUltimaLinha = 60;
constexpr int kPrimeiraLinha = 11;
// Lines 11 to 55: the summary block below the last region line still ends on line 66.
constexpr int kUltimaLinhaDeRegiao = 55;

QString tracos(int n) { return QString(n, u'-'); }
QString inteiro(int n) { return text::formatFloat(u"0", n); }
// An invalid date, such as the delivery date of a bill not yet delivered, leaves its column blank.
QString data(const QDateTime &d) { return d.isValid() ? text::dateTimeToStr(d) : QString(); }

const char *const kTitulosDaListagem =
    "REMET/DESTIN           DESTINO         CONHECIM   VOL   PESO    VLR NOTA  N.FISCAL  EMISSAO     PREVISAO    AGENDAMEN"
    "    ENTREGA   DIAS  OCORRENCIA";
const char *const kTitulosDaListagemAlterada =
    "REMET/DESTIN           DESTINO     CTRC/CONTROLE  VOLUMES       PESO     VLR DA NOTA  NOTA FISCAL     EMISSAO    "
    "PREVISAO ENTREGA   DATA ENTREGA   DIAS  OCORRENCIA";
const char *const kTitulosDosDias =
    "Ori  Dest  Regiao                   0 Dia  01 Dia  02 Dias  03 Dias  04 Dias  05 Dias  06 Dias  07 Dias  08 Dias  "
    "09 Dias  10 Dias";
// Unlike the dot-matrix titles above, this text has an accented letter, so it must be read with
// QString::fromUtf8; QLatin1String would garble it.
const char *const kTitulosDosDiasEmPagina =
    "Ori  Dest  Região                   0 Dia  01 Dia  02 Dias  03 Dias  04 Dias  05 Dias  06 Dias  07 Dias  08 Dias  "
    "09 Dias  10 Dias";

// The bill line's columns; the altered-emission listing is wider and has no schedule.
struct ColunasDaListagem {
    // Start columns on the 165-column page. The masks travel with the columns because the room for
    // a number differs between the two layouts: the altered one prints the weight with three
    // decimals, the other as a whole number.
    int conhecimento, volumes;
    const char *mascaraDosVolumes;
    int peso;
    const char *mascaraDoPeso;
    int valor, notas, emissao, previsao, agendamento, entrega, dias, ocorrencia, larguraDaOcorrencia;
};
// The last column sets the limit: an occurrence text starting at 138 and cut to 28 characters ends
// exactly on column 165.
constexpr ColunasDaListagem kListagem{40, 49, "#####", 55, "#####0", 63, 75, 85, 97, 109, 122, 132, 138, 28};
// The 0 in the agendamento place means the column does not exist, and conhecimento() skips it.
// Real columns start at 1, so 0 cannot be mistaken for one.
constexpr ColunasDaListagem kListagemAlterada{38, 53, "#######", 57, "#######0.000", 75, 89, 102, 117, 0, 134, 147, 155, 10};

// One state and its label in two spellings: texto for the text job, emPagina for the drawn page.
struct Estados {
    Estado estado;
    const char *texto, *emPagina;
};
// The order here is the printed order in both summaries. imprimeResumo reserves exactly five lines
// for these entries, g + 3 to g + 7, so a sixth would land on the rule at g + 8 unless the lines
// below it move too.
const Estados kEstadosImpressos[] = {
    {Estado::NoPrazo, "Entregas efetuadas dentro do prazo", "Entregas efetuadas dentro do prazo"},
    {Estado::AtrasoComOcorrencia, "Entregas efetuadas com atraso(BO)", "Entregas efetuadas com atraso(BO)"},
    {Estado::ForaDoPrazo, "Entregas efetuadas fora do prazo", "Entregas efetuadas fora do prazo"},
    {Estado::NaoEntregueNoPrazo, "Entregas nao efetuadas, ainda dentro do prazo", "Entregas não efetuadas, ainda dentro do prazo"},
    {Estado::NaoEntregueForaDoPrazo, "Entregas nao efetuadas, já fora do prazo", "Entregas não efetuadas, já fora do prazo"},
};

// Running sums for one branch or for the whole listing. Assigning {} brings every figure back to
// 0, which is how a new branch starts.
struct Somas {
    double conhecimentos = 0, volumes = 0, peso = 0, pesoCubado = 0, valor = 0;
    void soma(const ConhecimentoListado &b)
    {
        conhecimentos += 1;
        volumes += b.volumes;
        peso += b.peso;
        pesoCubado += b.pesoCubado;
        valor += b.valorDaNota;
    }
};

void cabecalhoComum(print::TextJob &job, const CabecalhoDoRelatorio &c, const char *titulo)
{
    job.print(1, 1, c.dataHora);
    job.printCentered(1, 82, QString::fromUtf8(titulo));
    job.printRight(1, 165, QStringLiteral("Pagina: ") + text::formatFloat(u"0", job.currentPage()), print::RightEdge::EndsAt);
    job.printCentered(3, 82, QStringLiteral("PERIODO DE: ") + text::dateToStr(c.inicio) + QStringLiteral(" A ")
                                 + text::dateToStr(c.fim));
    for (int i = 0; i < 4; ++i)
        job.print(4 + i, 1, c.cliente.value(i));
}

// Prints one listing. It keeps references to the job, the run and the heading data, so these must
// outlive it; imprimeListagem uses it as a temporary within a single call.
class Listagem {
public:
    Listagem(print::TextJob &job, const ExecucaoImpressa &e, const CabecalhoDoRelatorio &c) : m_job(job), m_e(e), m_c(c) {}

    // Each turn of the outer loop prints a branch, or the part of it that fits, then a subtotal,
    // the grand total or a page break. The bills must arrive grouped by filialDestino, since each
    // is compared only with the current branch. With no bills, just the headings come out.
    void imprime(const QList<ConhecimentoListado> &bills)
    {
        cabecalho();
        int l = kPrimeiraLinha;
        qsizetype i = 0;
        QString filial;
        Somas daFilial, total;
        while (i < bills.size()) {
            // After a page break inside a branch this is false, so the branch's sums carry on
            // across pages while the heading below is printed again.
            if (bills[i].filialDestino != filial) {
                filial = bills[i].filialDestino;
                daFilial = {};
            }
            // After a subtotal l can already be past 60. The heading is then held back, the bill
            // loop does not run, and the next turn prints the heading on the fresh page.
            if (l < kUltimaLinha + 1) {
                m_job.print(l, 1, QStringLiteral("FILIAL: ") + filial);
                l += 2;
            }
            while (i < bills.size() && l <= kUltimaLinha && bills[i].filialDestino == filial) {
                l = conhecimento(l, bills[i], filial);
                daFilial.soma(bills[i]);
                total.soma(bills[i]);
                ++i;
            }
            // With bills left and room on the page, the loop above can only have stopped because
            // the branch changed.
            if (i < bills.size() && l <= kUltimaLinha) {
                somas(l, QStringLiteral("SUB TOTAL FILIAL: ") + filial, daFilial, false);
                // Two lines for the rule and the figures, two left blank before the next branch
                // heading.
                l += 4;
                continue;
            }
            if (i == bills.size()) {
                somas(l, QStringLiteral("TOTAL"), total, true);
                return;
            }
            novaPagina();
            l = kPrimeiraLinha;
        }
    }

private:
    bool alterada() const { return m_e.variante == Variante::EmissaoAlterada; }

    void cabecalho()
    {
        cabecalhoComum(m_job, m_c, "RELATORIO DE DESEMPENHO DE ENTREGAS");
        const int largura = alterada() ? 163 : 165;
        m_job.print(8, 1, tracos(largura));
        m_job.print(9, 1, QLatin1String(alterada() ? kTitulosDaListagemAlterada : kTitulosDaListagem));
        m_job.print(10, 1, tracos(largura));
    }
    void novaPagina()
    {
        m_job.newPage();
        cabecalho();
    }

    // Prints the bill on line l; its invoices one a line from there, carried to the next page
    // under the branch heading when they pass line 60. Returns the line after it.
    int conhecimento(int l, const ConhecimentoListado &b, const QString &filial)
    {
        // Everything but the invoices is printed first, because an invoice may open a new page and
        // the bill's own figures belong on line l of the page where it starts.
        const ColunasDaListagem &k = alterada() ? kListagemAlterada : kListagem;
        // Shows the other party: when the client is the addressee, the sender at column 1,
        // otherwise the addressee indented to column 8. Cut to 14 characters, the indented name
        // ends on 21, clear of the destination at 24.
        if (m_e.papel == Papel::Destinatario)
            m_job.print(l, 1, b.remetente.left(14));
        else
            m_job.print(l, 8, b.destinatario.left(14));
        m_job.print(l, 24, b.uf + u' ' + b.cidade.left(10));
        m_job.print(l, k.conhecimento, b.conhecimento);
        m_job.printNumber(l, k.volumes, QLatin1String(k.mascaraDosVolumes), b.volumes);
        m_job.printNumber(l, k.peso, QLatin1String(k.mascaraDoPeso), b.peso);
        m_job.printNumber(l, k.valor, QStringLiteral("###,##0.00"), b.valorDaNota);
        m_job.print(l, k.emissao, data(b.emissao));
        m_job.print(l, k.previsao, data(b.previsao));
        if (k.agendamento)
            m_job.print(l, k.agendamento, data(b.agendamento));
        m_job.print(l, k.entrega, data(b.entrega));
        m_job.printNumber(l, k.dias, QStringLiteral("###0"), b.dias);
        // Skips the first 13 characters of the occurrence. The offset counts from the raw field,
        // which is why conhecimentosDaListagem leaves this one untrimmed.
        m_job.print(l, k.ocorrencia, b.ocorrencia.mid(13, k.larguraDaOcorrencia));
        int linha = l;
        bool quebrou = false;
        for (const QString &nota : b.notas) {
            if (linha > kUltimaLinha) {
                quebrou = true;
                novaPagina();
                m_job.print(kPrimeiraLinha, 1, QStringLiteral("FILIAL: ") + filial);
                linha = kPrimeiraLinha + 2;
            }
            m_job.print(linha++, k.notas, nota);
        }
        // Without a break, the maximum makes a bill with no invoices still take one line. After a
        // break it must not apply: l belongs to the previous page, and l + 1 would push the next
        // bill far down the new one.
        return quebrou ? linha : std::max(linha, l + 1);
    }

    // Takes two lines, a rule on l and the figures on l + 1. The altered listing has its own
    // columns and leaves early; in the other, the positions and masks also depend on whether the
    // run is per branch and whether this is the grand total.
    void somas(int l, const QString &rotulo, const Somas &s, bool total)
    {
        m_job.print(l, 1, tracos(163));
        m_job.print(l + 1, 1, rotulo);
        if (alterada()) {
            m_job.printNumber(l + 1, 50, QStringLiteral("#######"), s.conhecimentos);
            m_job.printNumber(l + 1, 53, QStringLiteral("#######"), s.volumes);
            m_job.printNumber(l + 1, 57, QStringLiteral("#######0.000"), s.peso);
            m_job.printNumber(l + 1, 75, QStringLiteral("###,##0.00"), s.valor);
            return;
        }
        m_job.printNumber(l + 1, 35, total && m_e.porFilial ? QStringLiteral("#######") : QStringLiteral("######"),
                          s.conhecimentos);
        m_job.printNumber(l + 1, m_e.porFilial ? 49 : 47, QStringLiteral("#######"), s.volumes);
        m_job.printNumber(l + 1, 55, QStringLiteral("#####0"), s.peso);
        m_job.printNumber(l + 1, 63, QStringLiteral("###,##0.00"), s.valor);
    }

    print::TextJob &m_job;
    const ExecucaoImpressa &m_e;
    const CabecalhoDoRelatorio &m_c;
};

// Writes texto over linha from the given column, counted from 1, padding with spaces when the line
// is too short and keeping what lies beyond the text. Placing "RJ" at column 6 of "SP" pads to
// five characters and gives "SP   RJ".
QString comColuna(QString linha, int coluna, const QString &texto)
{
    if (linha.size() < coluna - 1)
        linha += QString(coluna - 1 - linha.size(), u' ');
    return linha.left(coluna - 1) + texto + linha.mid(coluna - 1 + texto.size());
}

// A day without a count becomes blank, while a count of 0 is printed as 0.
QString textoDoDia(const std::optional<int> &v, int largura)
{
    return shell::EspacosAEsquerda(v ? text::formatFloat(u"0", *v) : QString(), largura);
}

} // namespace

// Reads the packet's rows in their order, finding each column by name once before the loop. The
// invoices in notas are not filled here, yet the listing prints them from there, so they have to
// be added before printing.
QList<ConhecimentoListado> conhecimentosDaListagem(const data::DataPacket &p, Variante v)
{
    auto i = [&p](const char *n) { return p.indexOf(QLatin1String(n)); };
    const int iDes = i("FilialDestino"), iRem = i("Remetente"), iDst = i("Destinatario"), iUf = i("Uf"), iCid = i("Cidade");
    const int iCnh = i("Conhecimento"), iVol = i("Volumes"), iPeso = i("Peso"), iCub = i("PesoCubado"), iVal = i("ValorDaNota");
    // The altered variant swaps two source fields, the emission date here and the days taken
    // below; the others are the same for both.
    const int iEmi = v == Variante::EmissaoAlterada ? i("EmissaoAlterada") : i("DataDeEmissao");
    const int iPre = i("PrevisaoDeEntrega"), iAge = i("Agendamento"), iEnt = i("DataDeEntrega"), iOc = i("Ocorrencia");
    const int iDias = v == Variante::EmissaoAlterada ? i("DiasGastosNaEntregaAlterado") : i("DiasGastosNaEntrega");
    // These readers accept a column absent from the packet, index below 0, and give empty text, an
    // invalid date or 0 instead of reading the row.
    auto t = [](const data::Row &r, int k) { return k < 0 ? QString() : r.value(k).toString().trimmed(); };
    auto d = [](const data::Row &r, int k) { return k < 0 ? QDateTime() : r.value(k).toDateTime(); };
    auto n = [](const data::Row &r, int k) { return k < 0 ? 0.0 : r.value(k).toDouble(); };
    QList<ConhecimentoListado> bills;
    for (const data::Row &r : p.rows) {
        ConhecimentoListado b;
        b.filialDestino = t(r, iDes);
        b.remetente = t(r, iRem);
        b.destinatario = t(r, iDst);
        b.uf = t(r, iUf);
        b.cidade = t(r, iCid);
        b.conhecimento = t(r, iCnh);
        b.volumes = n(r, iVol);
        b.peso = n(r, iPeso);
        b.pesoCubado = n(r, iCub);
        b.valorDaNota = n(r, iVal);
        b.emissao = d(r, iEmi);
        b.previsao = d(r, iPre);
        b.agendamento = d(r, iAge);
        b.entrega = d(r, iEnt);
        b.dias = iDias < 0 ? 0 : r.value(iDias).toInt();
        // Kept as it comes, without trimming: the listing cuts it at a fixed position, which
        // leading spaces removed here would shift.
        b.ocorrencia = iOc < 0 ? QString() : r.value(iOc).toString();
        bills.append(b);
    }
    return bills;
}

// Returns the four lines that the report heading prints on 4 to 7, so their number and order
// matter. The outer trim of the address drops the leading space left when there is no address
// type.
QStringList linhasDoCliente(const QString &razaoSocial, const QString &tipoDeEndereco, const QString &endereco,
                            const QString &numero, const QString &cidade, const QString &uf, const QString &cnpj)
{
    return {razaoSocial, (tipoDeEndereco.trimmed() + u' ' + endereco.trimmed() + u' ' + numero).trimmed(),
            cidade.trimmed() + u' ' + uf, cnpj};
}

// The 66 lines and 165 columns are what the listing and summary layouts are measured against; the
// page number, for one, ends on column 165.
print::TextSettings configuracaoDoRelatorio()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S20cpp, 66, 165, QStringLiteral("Relatório de Movimento de Cliente"));
    s.printer = print::PrinterModel::Epson;
    s.testPort = false;
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Striped;
    return s;
}

void imprimeListagem(print::TextJob &job, const ExecucaoImpressa &e, const CabecalhoDoRelatorio &c,
                     const QList<ConhecimentoListado> &bills)
{
    Listagem(job, e, c).imprime(bills);
}

// Pass primeiraPagina as true when the summary starts the job, so it uses the page already open,
// and false when it follows other output, so it starts on a new one. The region lines come first,
// then the block of states and totals, placed relative to where they end.
void imprimeResumo(print::TextJob &job, const CabecalhoDoRelatorio &c, const QList<LinhaDeColunas> &dias,
                   const Contadores &contadores, bool primeiraPagina)
{
    // Each value is 7 wide, so the last one, from 124, ends on 130 together with the rule. The
    // region name, cut to 22 characters from column 12, ends on 33, before the first value.
    static constexpr int kColunas[kColunasDeDias] = {35, 43, 52, 61, 70, 79, 88, 97, 106, 115, 124};
    auto cabecalho = [&] {
        cabecalhoComum(job, c, "RESUMO DAS ENTREGAS");
        job.print(8, 1, tracos(130));
        job.print(9, 1, QLatin1String(kTitulosDosDias));
        job.print(10, 1, tracos(130));
    };
    if (!primeiraPagina)
        job.newPage();
    cabecalho();
    int l = kPrimeiraLinha;
    for (const LinhaDeColunas &d : dias) {
        if (l > kUltimaLinhaDeRegiao) {
            job.newPage();
            cabecalho();
            l = kPrimeiraLinha;
        }
        job.print(l, 1, d.filialOrigem);
        job.print(l, 6, d.filialDestino);
        job.print(l, 12, d.nomeDaRegiao.left(22));
        for (int k = 0; k < kColunasDeDias; ++k)
            job.print(l, kColunas[k], textoDoDia(d.colunas[k], 7));
        ++l;
    }
    const int g = l;
    job.print(g, 1, tracos(130));
    job.print(g + 2, 1, QStringLiteral("Resumo das operacoes"));
    job.print(g + 2, 50, QStringLiteral("Total Cnh"));
    job.print(g + 2, 65, QStringLiteral("Percentual"));
    job.print(g + 2, 80, QStringLiteral("Eficiencia Acumulada"));
    int linha = g + 3;
    for (const Estados &e : kEstadosImpressos) {
        job.print(linha, 1, QString::fromUtf8(e.texto));
        job.print(linha, 53, shell::EspacosAEsquerda(textoDaQuantidade(contadores.quantos(e.estado)), 6));
        job.print(linha, 69, shell::EspacosAEsquerda(textoDoPercentual(contadores.percentual(e.estado)), 6));
        // Not every state need have an accumulated efficiency; without one its column stays blank.
        if (const auto a = contadores.acumulada(e.estado))
            job.print(linha, 94, shell::EspacosAEsquerda(textoDoPercentual(*a), 6));
        ++linha;
    }
    job.print(g + 8, 1, tracos(130));
    job.print(g + 10, 1, QStringLiteral("Totais"));
    job.print(g + 10, 53, shell::EspacosAEsquerda(textoDaQuantidade(contadores.total()), 6));
    job.print(g + 10, 94, shell::EspacosAEsquerda(textoDoPercentual(contadores.acumuladaFinal()), 6));
}

// Builds the same summary as imprimeResumo, but as whole lines of text with no page breaks or
// headings, which paginaDoResumo adds. A change to the columns or the calculations shown must be
// made in both.
QStringList linhasDoResumoEmPagina(const QList<LinhaDeColunas> &dias, const Contadores &contadores)
{
    // One column to the right of the dot-matrix positions but with values 6 wide instead of 7, so
    // the right edges agree: 36 to 41 here, 35 to 41 there.
    static constexpr int kColunas[kColunasDeDias] = {36, 44, 53, 62, 71, 80, 89, 98, 107, 116, 125};
    QStringList linhas{tracos(130), QString::fromUtf8(kTitulosDosDiasEmPagina), tracos(130)};
    for (const LinhaDeColunas &d : dias) {
        QString l = comColuna(comColuna(d.filialOrigem, 6, d.filialDestino), 12, d.nomeDaRegiao.left(22));
        for (int k = 0; k < kColunasDeDias; ++k)
            l = comColuna(l, kColunas[k], textoDoDia(d.colunas[k], 6));
        linhas.append(l);
    }
    linhas.append(tracos(130));
    linhas.append(QString());
    linhas.append(comColuna(comColuna(comColuna(QStringLiteral("Resumo das operações"), 51, QStringLiteral("Total Cnh")), 66,
                                      QStringLiteral("Percentual")),
                            81, QStringLiteral("Eficiencia Acumulada")));
    for (const Estados &e : kEstadosImpressos) {
        QString l = comColuna(QString::fromUtf8(e.emPagina), 54, shell::EspacosAEsquerda(textoDaQuantidade(contadores.quantos(e.estado)), 6));
        l = comColuna(l, 70, shell::EspacosAEsquerda(textoDoPercentual(contadores.percentual(e.estado)), 6));
        if (const auto a = contadores.acumulada(e.estado))
            l = comColuna(l, 95, shell::EspacosAEsquerda(textoDoPercentual(*a), 6));
        linhas.append(l);
    }
    linhas.append(tracos(130));
    linhas.append(QString());
    linhas.append(comColuna(comColuna(QStringLiteral("Totais"), 54, shell::EspacosAEsquerda(textoDaQuantidade(contadores.total()), 6)),
                            95, shell::EspacosAEsquerda(textoDoPercentual(contadores.acumuladaFinal()), 6)));
    return linhas;
}

namespace {
constexpr double kEsquerda = 7;                          // 0.7 cm from the page's left edge
constexpr double kPonto = 25.4 / 72;
// Line height in millimetres for a font size in points, with a fifth added as spacing: 10 points
// give 10 x 25.4 / 72 x 1.2, about 4.23 mm.
double alturaDaLinha(double pontos) { return pontos * kPonto * 1.2; }
} // namespace

// Draws the prepared lines in a fixed-width font, since their columns are made of spaces. At
// Courier New 10, twelve characters to the inch, 130 columns take about 275 mm, which fits across
// the long side of A4 but not the short one.
print::PageDocument paginaDoResumo(const CabecalhoDoRelatorio &c, const QStringList &linhas)
{
    print::PageSetup setup = print::PageSetup::a4(true);
    setup.marginsMm = {5, 5, 10, 5};
    setup.title = QStringLiteral("Relatório de Eficiência de Entrega");
    const print::FontSpec courier{QStringLiteral("Courier New"), 10};
    const double linha = alturaDaLinha(10);
    return print::drawPages(setup, [&](print::Canvas &canvas) {
        const auto cabecalho = [&](print::Canvas &cc) {
            const double largura = cc.setup().pageSizeMm().width();
            cc.setY(cc.y() + alturaDaLinha(14));
            // The font is set before the title is measured, because centring uses its width in the
            // current font. The same holds for the page number further down, measured in Courier
            // to end 10 mm from the right edge.
            cc.setFont({QStringLiteral("Arial"), 14});
            const QString titulo = QStringLiteral("RELATORIO DE DESEMPENHO DE ENTREGAS");
            cc.textAt((largura - cc.textWidthMm(titulo)) / 2, cc.y(), titulo);
            cc.setFont(courier);
            cc.textAt(kEsquerda, cc.y(), c.dataHora);
            const QString pagina = QStringLiteral("Pagina: ") + text::formatFloat(u"0", cc.pageNumber());
            cc.textAt(largura - 10 - cc.textWidthMm(pagina), cc.y(), pagina);
            cc.setY(cc.y() + 2 * linha);
            cc.textAt(kEsquerda, cc.y(), QStringLiteral("PERIODO DE: ") + text::dateToStr(c.inicio) + QStringLiteral(" A ")
                                             + text::dateToStr(c.fim));
            cc.setY(cc.y() + linha);
            for (int i = 0; i < 4; ++i) {
                cc.textAt(kEsquerda, cc.y(), c.cliente.value(i));
                cc.setY(cc.y() + linha);
            }
        };
        // The heading is registered with the canvas and also drawn directly once, before the first
        // line, so the lines start below it.
        canvas.setHeader(cabecalho);
        cabecalho(canvas);
        for (const QString &l : linhas) {
            // Set again for each line, so none depends on the font that a heading drawn in between
            // leaves behind.
            canvas.setFont(courier);
            canvas.textAt(kEsquerda, canvas.y(), l);
            canvas.newLine(linha);
        }
    });
}

print::TextSettings configuracaoDoSimplificado()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 132,
                                                   QStringLiteral("RELATORIO DE EFICIENCIA DE ENTREGA SIMPLIFICADO"));
    s.printer = print::PrinterModel::Epson;
    s.testPort = false;
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Striped;
    return s;
}

QStringList linhasDoClienteSimplificado(const QString &cnpj, const QString &razaoSocial, const QString &tipoDeEndereco,
                                        const QString &endereco, const QString &numero, const QString &bairro,
                                        const QString &cidade, const QString &uf, const QString &cep)
{
    return {cnpj, razaoSocial, tipoDeEndereco.trimmed() + u' ' + (endereco + u' ' + numero.trimmed()).trimmed(), bairro,
            cidade.trimmed() + u'-' + uf, QStringLiteral("CEP ") + cep};
}

// Prints the bills, unless sintetico is set, and then one page with two blocks of counts by days
// taken. The sintetico form has that page alone, on the page already open.
void imprimeSimplificado(print::TextJob &job, const CabecalhoSimplificado &c, bool sintetico,
                         const QList<ConhecimentoSimplificado> &bills, const Baldes &todas, const Baldes &comOcorrencia)
{
    const QString regra = tracos(130);
    auto cabecalho = [&](bool titulos) {
        job.print(1, 2, c.empresa);
        job.print(1, 50, QStringLiteral("RELATORIO DE EFICIENCIA DE ENTREGA SIMPLIFICADO"));
        job.print(1, 110, QStringLiteral("Pagina            :") + text::formatFloat(u"000", job.currentPage()));
        job.print(2, 110, QStringLiteral("Impresso em ") + text::dateToStr(c.impressoEm));
        job.print(3, 2, regra);
        for (int i = 0; i < 6; ++i)
            job.print(4 + i, 2, c.cliente.value(i));
        job.print(9, 98, QStringLiteral("Periodo de ") + text::dateToStr(c.inicio) + QStringLiteral(" a ") + text::dateToStr(c.fim));
        if (sintetico)
            return;
        job.print(9, 50, QStringLiteral("Order de Saida -> ") + c.ordem);
        if (!titulos)
            return;
        job.print(10, 2, regra);
        job.print(11, 2, QStringLiteral("FL CTRC      NOTA      DESTINATARIO                     EMISSAO      RECEBIMEN    ENTREGA      DIAS OCORRENCIA"));
        job.print(12, 2, regra);
    };
    if (!sintetico) {
        cabecalho(true);
        int l = 13;
        for (const ConhecimentoSimplificado &b : bills) {
            if (l > 58) {
                job.newPage();
                cabecalho(true);
                l = 13;
            }
            job.print(l, 2, b.filial);
            job.print(l, 5, b.conhecimento);
            job.print(l, 15, b.nota);
            job.print(l, 25, b.destinatario.left(30));
            job.print(l, 58, text::dateToStr(b.emissao.date()));
            job.print(l, 71, text::dateToStr(b.emissaoAlterada.date()));
            job.print(l, 84, text::dateToStr(b.entrega.date()));
            if (b.diasAlterado)
                job.print(l, 97, text::formatFloat(u"0", *b.diasAlterado));
            // The occurrence is shown only while there is no delivery date. Cut to 30 characters
            // from column 102, it ends on 131, level with the rule.
            if (!b.entrega.isValid())
                job.print(l, 102, b.ocorrencia.left(30));
            ++l;
        }
        // Done even when there were no bills: the headings are already on the first page, so the
        // counts need a page of their own.
        job.newPage();
    }
    cabecalho(false);
    // Labels follow the order of the counters in Baldes::n, as both are read with the same index.
    static const char *const kRotulos[Baldes::kBaldes] = {"Zero dia",    "Hum dia",   "Dois dias",          "Treis dias",
                                                          "Quatro dias", "Cinco dias", "Seis Dias", "Mais que Seis dias",
                                                          "Notas nao Entregue"};
    // A block takes twelve lines: the title, a blank, nine counters from titulo + 2 to titulo + 10
    // and a rule on titulo + 11. Started at 16 it ends on 27, and at 31 on 42, so the fixed lines
    // printed after each block depend on there being nine counters.
    auto bloco = [&](int titulo, const char *nome, const Baldes &b) {
        job.print(titulo, 1, QLatin1String(nome), print::Bold);
        for (int i = 0; i < Baldes::kBaldes; ++i) {
            const int l = titulo + 2 + i;
            // The label is padded to 24 characters so that the arrows line up with those of the
            // totals under each block, whose texts carry their spaces by hand.
            job.print(l, 2, shell::EspacosADireita(QLatin1String(kRotulos[i]), 24) + QStringLiteral("-> ") + inteiro(b.n[i]));
            job.printRight(l, 49, text::formatFloat(u"##0.00", b.percentual(i)), print::RightEdge::EndsAt);
            job.print(l, 50, QStringLiteral("%"));
            job.printRight(l, 99, text::formatFloat(u"##0.00", b.acumulado(i)), print::RightEdge::EndsAt);
            job.print(l, 100, QStringLiteral("%"));
        }
        job.print(titulo + 11, 2, regra);
    };
    job.print(13, 2, regra);
    job.print(14, 2, QStringLiteral("                                       Percentual                                         Acumudado"));
    job.print(15, 2, regra);
    bloco(16, "NOTAS SEM OCORRENCIA", todas);
    job.print(28, 2, QStringLiteral("Notas Entregue          -> ") + inteiro(todas.entregues));
    // entregues leaves out the undelivered invoices, so their counter is added to reach the total
    // of the period.
    job.print(29, 2, QStringLiteral("Total  Notas no Periodo -> ") + inteiro(todas.entregues + todas.n[Baldes::kNaoEntregue]));
    job.print(30, 2, regra);
    bloco(31, "NOTAS COM OCORRENCIA", comOcorrencia);
    job.print(43, 2, QStringLiteral("Notas Entregue          -> ") + inteiro(comOcorrencia.entregues));
    job.print(44, 2, QStringLiteral("Total Notas no Periodo  -> ") + inteiro(comOcorrencia.entregues + comOcorrencia.n[Baldes::kNaoEntregue]));
}

} // namespace cv::delivery::eficiencia
