/*
 * Lays out three bill reports as text at fixed line and column positions: cancelled bills by
 * branch, typed-in freight by day, and bills for a destination branch by day or as one list. Each
 * printer walks a list the caller has already read, keeps its own line counter, starts pages when
 * that counter passes a limit, and adds up totals on the way. The lists must arrive sorted by the
 * field they are grouped on, because a group ends as soon as the next bill differs. The caller
 * opens and closes the job, and clears cancelled bills beforehand with zeraCancelados.
 */
#include "billoflading/RelatoriosDoConhecimento.h"

#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"

namespace cv::billoflading::relatorios {

namespace {

QString tracosDoRelatorio(int n) { return QString(n, QLatin1Char('-')); }

} // namespace

QDateTime inicioDoPeriodo(QDate inicio) { return QDateTime(inicio, QTime(0, 0)); }
// Gives the midnight after the last day, so the whole of that day lies before it: for 31/03 the
// result is 01/04 00:00, and a bill stamped 31/03 23:59 is still earlier. A comparison that
// includes this bound would also take a bill stamped exactly at that midnight.
QDateTime fimDoPeriodo(QDate fim) { return QDateTime(fim.addDays(1), QTime(0, 0)); }

// The 66 lines at six per inch make an eleven-inch page. The line limits in the printers below are
// fixed numbers chosen within those 66 lines, so a change here means going through them as well.
print::TextSettings paginaDoRelatorio(int colunas, const QString &titulo)
{
    print::TextSettings s;
    s.lines = 66;
    s.columns = colunas;
    s.lpi = print::LinesPerInch::Seis;
    s.pitch = print::Pitch::S17cpp;
    s.useSpooler = true;
    s.testPort = false;
    s.title = titulo;
    s.preview.enabled = true;
    s.preview.zoom = -1;
    s.preview.look = print::PageLook::Striped;
    s.preview.caption = titulo;
    return s;
}

// Prints the bills with a count after each branch and, when all branches were asked for, a grand
// count. A branch that comes up again later in the list would get a second heading and a second
// total.
void ImprimeCtrcCancelados(print::TextJob &job, const CabecalhoDosCancelados &cab, const QList<CtrcCancelado> &ctrcs,
                           const std::function<void()> &passo)
{
    const QString cancelados = QStringLiteral("- CONHECIMENTO(S) CANCELADO(S)");
    int pagina = 0;
    int linha = 1;
    bool comCabecalho = false;
    bool quebraPendente = false;   // the page is full; the next write starts another
    QString filialAtual;
    int contaFilial = 0, contaGeral = 0;

    // Starts the page late, just before something is written, so a page that fills up with the
    // very last line is not followed by a blank one. On the first page no break is pending and
    // nothing is ejected.
    const auto novaPagina = [&] {
        if (quebraPendente) {
            job.newPage();
            quebraPendente = false;
            linha = 1;
        }
    };
    const auto cabecalho = [&](const QString &filial) {
        novaPagina();
        ++pagina;
        job.print(1, 1, cab.dataHora.left(20));
        job.printCentered(1, 75, QStringLiteral("RELATORIO CONHECIMENTOS CANCELADOS PELA FILIAL: ") + cab.filialEscolhida);
        job.printRight(1, 135, QStringLiteral("Pagina: ") + QString::number(pagina), print::RightEdge::EndsAt);
        job.printCentered(2, 75, QStringLiteral("PERIODO: ") + text::dateToStr(cab.inicio) + QStringLiteral(" A ") + text::dateToStr(cab.fim));
        job.print(4, 1, tracosDoRelatorio(134));
        job.print(5, 1, QStringLiteral("CONHECIMENTO   SERIE      EMISSAO      REMETENTE                                           DESTINATARIO"));
        job.print(6, 1, tracosDoRelatorio(134));
        job.print(7, 1, QStringLiteral("Filial: ") + filial);
        filialAtual = filial;
        comCabecalho = true;
        linha = 8;
    };
    // Runs after a line or a total has been written, and only marks the break. Clearing
    // comCabecalho makes the next bill print a header, which then carries out the page change.
    const auto quebraSePassou = [&] {
        if (linha > 60) {
            quebraPendente = true;
            comCabecalho = false;
        }
    };

    for (int i = 0; i < ctrcs.size(); ++i) {
        const CtrcCancelado &c = ctrcs.at(i);
        if (!comCabecalho) {
            cabecalho(c.filialLancamento);
        } else if (c.filialLancamento != filialAtual) {
            job.print(linha, 1, QStringLiteral("Filial: ") + c.filialLancamento);
            ++linha;
            filialAtual = c.filialLancamento;
        }
        job.print(linha, 1, c.conhecimento);
        job.print(linha, 16, c.serie);
        job.print(linha, 27, text::dateTimeToStr(c.emissao));
        job.print(linha, 40, c.remetente.left(40));
        job.print(linha, 92, c.destinatario.left(40));
        ++linha;
        ++contaFilial;
        // An empty std::function throws when called, so callers may leave the step out.
        if (passo)
            passo();
        if (i + 1 < ctrcs.size() && ctrcs.at(i + 1).filialLancamento == filialAtual) {
            quebraSePassou();
            continue;
        }
        job.print(linha, 1, tracosDoRelatorio(134));
        ++linha;
        job.print(linha, 1, QStringLiteral("TOTAL DA FILIAL ") + filialAtual);
        job.printNumber(linha, 30, QStringLiteral("####"), contaFilial);
        job.print(linha, 38, cancelados);
        linha += 2;
        contaGeral += contaFilial;
        contaFilial = 0;
        quebraSePassou();
    }
    // For a single chosen branch the grand total would only repeat the branch total.
    if (!cab.todasAsFiliais)
        return;
    // If the last total filled the page, this moves to a new one and resets the line to 1; that
    // page carries no header. With an empty list the count printed is zero.
    novaPagina();
    job.print(linha, 1, tracosDoRelatorio(134));
    job.print(linha + 1, 1, QStringLiteral("TOTAL GERAL "));
    job.printNumber(linha + 1, 30, QStringLiteral("####"), contaGeral);
    job.print(linha + 1, 38, cancelados);
}

// Cancelled bills stay in the list, so they are still printed and counted, but their volumes,
// weight, note value and freight become zero before anything is added up.
void zeraCancelados(QList<CtrcDoRelatorio> &ctrcs)
{
    for (CtrcDoRelatorio &c : ctrcs)
        if (c.situacao.trimmed() == QLatin1String("CANCELADO"))
            c.volumes = c.peso = c.valorDaNota = c.freteTotal = 0;
}

namespace {

// The figures of a sub-total or of the grand total.
struct SomaDoRelatorio {
    int ctrcs = 0;
    double volumes = 0, peso = 0, cubadoOuPeso = 0, valor = 0, cif = 0, fob = 0, frete = 0;
    void soma(const CtrcDoRelatorio &c)
    {
        ++ctrcs;
        volumes += c.volumes;
        peso += c.peso;
        // Adds the cubed weight where there is one and the real weight otherwise: 150 cubed with
        // 120 real adds 150, while 0 cubed with 120 real adds 120.
        cubadoOuPeso += c.pesoCubado > 0 ? c.pesoCubado : c.peso;
        valor += c.valorDaNota;
        // Freight that is marked neither CIF nor FOB goes into the overall freight alone, so the
        // CIF and FOB columns can add up to less than the total.
        const QString cf = c.cifFob.trimmed();
        if (cf == QLatin1String("CIF"))
            cif += c.freteTotal;
        else if (cf == QLatin1String("FOB"))
            fob += c.freteTotal;
        frete += c.freteTotal;
    }
};

const QString MascaraValor = QStringLiteral("###,##0.00");

// Shared by the sub-totals and the grand total. From volumes to FOB the columns are those of the
// bill lines, so a column moved in one place must be moved in the other; the overall freight lies
// in the area where a bill shows its invoice.
void figurasDoFreteInformado(print::TextJob &job, int linha, const SomaDoRelatorio &s)
{
    const QString inteiro = QStringLiteral("#######");
    job.printNumber(linha, 47, inteiro, s.ctrcs);
    job.printNumber(linha, 60, inteiro, s.volumes);
    job.printNumber(linha, 69, inteiro, s.peso);
    job.printNumber(linha, 79, inteiro, s.cubadoOuPeso);
    job.printNumber(linha, 89, MascaraValor, s.valor);
    job.printNumber(linha, 100, MascaraValor, s.cif);
    job.printNumber(linha, 112, MascaraValor, s.fob);
    job.printNumber(linha, 123, MascaraValor, s.frete);
}

} // namespace

// Prints the bills day by day, with one line per bill or, in summary mode, one line per day. The
// first header is printed before the loop, so an empty list still gives a page with a grand total
// of zeros.
void ImprimeFreteInformado(print::TextJob &job, const CabecalhoDoFreteInformado &cab, const QList<CtrcDoRelatorio> &ctrcs,
                           const std::function<void()> &passo)
{
    int pagina = 0;
    const auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        const CabecalhoDaFilial &f = cab.filial;
        job.print(1, 1, cab.dataHora);
        job.printCentered(1, 76, QStringLiteral("RELATORIO DE CONHECIMENTOS EMITIDOS - FRETE INFORMADO"));
        job.printRight(1, 134, QStringLiteral("Pagina: ") + QString::number(pagina), print::RightEdge::EndsAt);
        job.print(3, 1, f.razaoSocial);
        job.print(4, 1, f.tipoDeEndereco + QLatin1Char(' ') + f.endereco + QStringLiteral(", ") + f.numero);
        job.print(5, 1, f.bairro + QStringLiteral(" - ") + f.cidade + QStringLiteral(" - ") + f.uf + QStringLiteral(" - ") + f.cep);
        job.print(6, 1, f.cnpj + QStringLiteral(" - ") + f.inscricao);
        job.printCentered(7, 67, QStringLiteral("PERIODO DE: ") + text::dateToStr(cab.inicio) + QStringLiteral(" A ") + text::dateToStr(cab.fim));
        job.print(8, 1, tracosDoRelatorio(133));
        job.print(9, 1, QStringLiteral("   REMETENTE             DESTINATARIO       CTRC/CONTROLE VOLUMES      PESO  PESO CUB  VLR DA NOTA  "
                                       "FRETE-CIF   FRETE-FOB     FATURA "));
        job.print(10, 1, tracosDoRelatorio(133));
        // The returned line is where the day's heading goes; callers reset their counter from it
        // after each new page.
        return 12;
    };
    const auto linhaDeData = [&](int linha, QDate d) { job.print(linha, 1, QStringLiteral("CONHECIMENTOS EMITIDOS EM: ") + text::dateToStr(d)); };

    SomaDoRelatorio geral;
    // From here on g is the line for the next day's heading or summary, while s trails behind on
    // the last sub-total and places the grand total.
    int g = cabecalho();
    int s = g;   // the line of the last sub-total
    int i = 0;
    while (i < ctrcs.size()) {
        const QDate dia = ctrcs.at(i).emissao;
        SomaDoRelatorio sub;
        linhaDeData(g, dia);
        int linha = g + 2;
        // The inner loop moves the same index as the outer one, so it ends on the first bill of
        // the next day or past the end of the list.
        for (; i < ctrcs.size() && ctrcs.at(i).emissao == dia; ++i) {
            const CtrcDoRelatorio &c = ctrcs.at(i);
            if (!cab.sintetico) {
                if (linha > 57) {
                    g = cabecalho();
                    linhaDeData(g, dia);
                    linha = g + 2;
                }
                job.print(linha, 3, c.remetente.left(18));
                job.print(linha, 26, c.destinatario.left(18));
                job.print(linha, 46, c.conhecimento);
                job.printNumber(linha, 60, QStringLiteral("######"), c.volumes);
                job.printNumber(linha, 69, QStringLiteral("#######"), c.peso);
                job.printNumber(linha, 79, QStringLiteral("#######"), c.pesoCubado);
                job.printNumber(linha, 89, MascaraValor, c.valorDaNota);
                const QString cf = c.cifFob.trimmed();
                if (cf == QLatin1String("CIF"))
                    job.printNumber(linha, 100, MascaraValor, c.freteTotal);
                else if (cf == QLatin1String("FOB"))
                    job.printNumber(linha, 112, MascaraValor, c.freteTotal);
                // A cancelled bill shows its status in the invoice column in place of the invoice
                // number.
                job.print(linha, 125, c.situacao.trimmed() == QLatin1String("CANCELADO") ? QStringLiteral("CANCELADO") : c.fatura);
                ++linha;
            }
            sub.soma(c);
            geral.soma(c);
            if (passo)
                passo();
        }
        // The summary puts the figures on the day's own heading line and moves two lines down,
        // from 12 to 14 and so on.
        if (cab.sintetico) {
            figurasDoFreteInformado(job, g, sub);
            s = g;
            g += 2;
        } else {
            job.print(linha + 2, 26, tracosDoRelatorio(107));
            job.print(linha + 3, 26, QStringLiteral("Sub-Total ") + text::dateToStr(dia));
            figurasDoFreteInformado(job, linha + 3, sub);
            s = linha + 3;
            g = linha + 5;
        }
        // Breaks only if more bills follow. After the last day a new page would separate the grand
        // total from s, which still points to a line on the old page.
        if (i < ctrcs.size() && g > 58)
            g = cabecalho();
    }
    job.print(s + 3, 26, tracosDoRelatorio(107));
    job.print(s + 4, 26, QStringLiteral("Total Geral"));
    figurasDoFreteInformado(job, s + 4, geral);
}

namespace {

struct SomaDoDestino {
    int ctrcs = 0;
    double peso = 0, valor = 0, frete = 0, cif = 0, fob = 0;
    // Unlike the sum of the other report, whatever is not CIF counts as FOB here, so the two parts
    // add up to the whole freight.
    void soma(const CtrcDoRelatorio &c)
    {
        ++ctrcs;
        peso += c.peso;
        valor += c.valorDaNota;
        frete += c.freteTotal;
        (c.cifFob.trimmed() == QLatin1String("CIF") ? cif : fob) += c.freteTotal;
    }
};

const QString MascaraPeso = QStringLiteral("#######0.000");

// Uses the columns of the bill line for weight, note value and freight, so the sums stand under
// the figures they add up.
void figurasDoDestino(print::TextJob &job, int linha, const SomaDoDestino &s)
{
    job.printNumber(linha, 47, QStringLiteral("#######"), s.ctrcs);
    job.printNumber(linha, 79, MascaraPeso, s.peso);
    job.printNumber(linha, 110, MascaraValor, s.valor);
    job.printNumber(linha, 124, MascaraValor, s.frete);
}

} // namespace

// Prints either one running list or groups by day, as tipoDoRelatorio says, with the grand total
// split into CIF and FOB at the end. In both forms summary mode leaves out the bill lines but
// still adds every bill.
void ImprimeFilialDestino(print::TextJob &job, const CabecalhoDaFilialDestino &cab, const QList<CtrcDoRelatorio> &ctrcs,
                          const std::function<void()> &passo)
{
    int pagina = 0;
    bool primeira = true;
    // Changes the page without printing a header; cabecalho builds on it. The flag keeps the first
    // header from ejecting a blank page.
    const auto quebra = [&] {
        if (!primeira)
            job.newPage();
        primeira = false;
    };
    const auto cabecalho = [&] {
        quebra();
        ++pagina;
        job.print(1, 1, cab.empresa.left(34));
        job.printCentered(1, 67, QStringLiteral("RELATORIO DE CONHECIMENTOS EMITIDOS NA FILIAL ") + cab.origem.trimmed() +
                                     QStringLiteral(" COM DESTINO ") + cab.destino.trimmed());
        job.printRight(1, 134, QStringLiteral("Pagina: ") + QString::number(pagina), print::RightEdge::EndsAt);
        job.print(3, 1, QStringLiteral("IMPRESSO EM "));
        // The time is asked for again on each page through a function the caller supplies, so
        // later pages can show a later time; without the function the place stays empty.
        job.print(3, 13, cab.dataHora ? cab.dataHora() : QString());
        job.printCentered(3, 67, QStringLiteral("PERIODO DE: ") + text::dateToStr(cab.inicio) + QStringLiteral(" A ") + text::dateToStr(cab.fim));
        job.print(3, 94, cab.tipo.trimmed());
        job.print(4, 1, tracosDoRelatorio(133));
        job.print(5, 1, QStringLiteral("REMETENTE                DESTINATARIO        CTRC      CIDADE DESTINO                 PESO      C/F         "
                                       "VLR DA NOTA  VLR DO FRETE"));
        job.print(6, 1, tracosDoRelatorio(133));
    };
    const auto linhaDoCtrc = [&](int linha, const CtrcDoRelatorio &c) {
        job.print(linha, 1, c.remetente.left(21));
        job.print(linha, 26, c.destinatario.left(18));
        job.print(linha, 46, c.conhecimento);
        job.print(linha, 56, c.cidadeDestino.left(20));
        job.print(linha, 77, c.ufDestino);
        job.printNumber(linha, 79, MascaraPeso, c.peso);
        job.print(linha, 97, c.cifFob);
        job.printNumber(linha, 110, MascaraValor, c.valorDaNota);
        job.printNumber(linha, 124, MascaraValor, c.freteTotal);
    };
    SomaDoDestino geral;
    // Takes four lines on the current page, starting at the given one: the rule, the total, then
    // the CIF and FOB parts. It does no page check of its own.
    const auto totais = [&](int linhaDosTracos, int tracos) {
        job.print(linhaDosTracos, 26, tracosDoRelatorio(tracos));
        job.print(linhaDosTracos + 1, 26, QStringLiteral("Total Geral"));
        figurasDoDestino(job, linhaDosTracos + 1, geral);
        job.print(linhaDosTracos + 2, 124, QStringLiteral("CIF"));
        job.printNumber(linhaDosTracos + 2, 110, MascaraValor, geral.cif);
        job.print(linhaDosTracos + 3, 124, QStringLiteral("FOB"));
        job.printNumber(linhaDosTracos + 3, 110, MascaraValor, geral.fob);
    };

    cabecalho();
    if (cab.tipoDoRelatorio != QuebraPorData) {
        int linha = 7;
        for (const CtrcDoRelatorio &c : ctrcs) {
            if (!cab.sintetico) {
                // Bill lines run from 7 to 63, which gives 57 to a page.
                if (linha > 63) {
                    cabecalho();
                    linha = 7;
                }
                linhaDoCtrc(linha++, c);
            }
            geral.soma(c);
            if (passo)
                passo();
        }
        const int t = cab.sintetico ? 6 : linha;
        if (t > 61)
            quebra();
        totais(t, 107);
        return;
    }

    // The date mode starts one line lower than the plain list, on 8, with the first bill on 9.
    int data = 8;   // the next date line
    int s = data;   // the last sub-total's line
    int i = 0;
    while (i < ctrcs.size()) {
        const QDate dia = ctrcs.at(i).emissao;
        // a summary date line past the page's end starts a new page too, as a bill line would
        if (cab.sintetico && data > 63) {
            cabecalho();
            data = 8;
        }
        job.print(data, 1, text::dateToStr(dia), print::Bold);
        SomaDoDestino sub;
        int linha = data + 1;
        for (; i < ctrcs.size() && ctrcs.at(i).emissao == dia; ++i) {
            const CtrcDoRelatorio &c = ctrcs.at(i);
            if (!cab.sintetico) {
                if (linha > 63) {
                    cabecalho();
                    job.print(8, 1, text::dateToStr(dia), print::Bold);
                    linha = 9;
                }
                linhaDoCtrc(linha++, c);
            }
            sub.soma(c);
            geral.soma(c);
            if (passo)
                passo();
        }
        if (cab.sintetico) {
            figurasDoDestino(job, data, sub);
            s = data;
            data += 1;
            continue;
        }
        if (linha > 61)
            quebra();
        job.print(linha, 26, tracosDoRelatorio(108));
        job.print(linha + 1, 26, QStringLiteral("Sub-Total ") + text::dateToStr(dia));
        figurasDoDestino(job, linha + 1, sub);
        s = linha + 1;
        data = linha + 2;
    }
    if (s > 61)
        quebra();
    totais(s + 1, 108);
}

} // namespace cv::billoflading::relatorios
