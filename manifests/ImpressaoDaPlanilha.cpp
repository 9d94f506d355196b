/*
 * Prints manifest rows as a fixed-column text sheet, with a subtotal for each run of rows sharing
 * origin and destination branch and a grand total at the end. imprimePlanilhaDeCarregamento walks
 * the rows once, gets each row's margin from planilha::margem, prints the row through
 * FolhaDaPlanilha and adds it to two running sums. The sheet's linha is the cursor that the
 * printing steps share: they write at it and move it down, and a page header sets it back to the
 * first body row. The header therefore has to be printed before the first group.
 */
#include "manifests/ImpressaoDaPlanilha.h"

#include "manifests/CalculoDaPlanilha.h"
#include "platform/print/TextJob.h"
#include "platform/text/NumberFormat.h"

namespace cv::manifests {

namespace {

constexpr int kColunasDaPlanilha = 156;
constexpr int kPrimeiraLinhaDaPlanilha = 7;
constexpr int kUltimaLinhaDeManifesto = 60;
// The same 66 is passed to previewedReport when the job is set up, so the two have to change
// together.
constexpr int kUltimaLinhaDaPagina = 66;

// The format must take exactly one double. Its width is a minimum, so a longer number is not cut
// but runs on to the right: 1234567.89 in "%10.2f" already fills columns 60 to 69, right up to the
// next figure at 70.
QString fmtPl(const char *formato, double v) { return QString::asprintf(formato, v); }

// Holds amounts only. Ratios are worked out from the sums at closing: nets of 10 on 100 and 60 on
// 300 give 70 / 400 = 17.50%, not the 15% that averaging 10% and 20% would give.
struct SomaDaPlanilha {
    double cif = 0, fob = 0, cubado = 0, valor = 0, carreteiro = 0, icms = 0, seguro = 0, pis = 0, liquido = 0;
    void soma(const LinhaDaPlanilha &l, const planilha::MargemDaLinha &m)
    {
        cif += l.freteCif;
        fob += l.freteFob;
        cubado += l.pesoCubado;
        valor += l.valorNota;
        carreteiro += l.carreteiro;
        icms += l.icms;
        seguro += l.seguroRoubo;
        pis += m.pis;
        liquido += m.liquido;
    }
};

// Keeps references to the job and the header data, so both must outlive it.
class FolhaDaPlanilha {
public:
    FolhaDaPlanilha(print::TextJob &rel, const CabecalhoDaPlanilha &cab) : m_rel(rel), m_cab(cab) {}

    void cabecalho()
    {
        const QString tracos(kColunasDaPlanilha, u'-');
        m_rel.print(1, 1, m_cab.razaoSocial.trimmed());
        m_rel.print(1, 67, QStringLiteral("Planilha de Carregamento"));
        m_rel.print(1, 148, QStringLiteral("Pagina: %1").arg(m_rel.currentPage()));
        m_rel.print(2, 62, QStringLiteral("Periodo de ") + m_cab.inicial.toString(QStringLiteral("dd/MM/yyyy")) +
                               QStringLiteral(" a ") + m_cab.final.toString(QStringLiteral("dd/MM/yyyy")));
        m_rel.print(3, 1, QStringLiteral("Impresso em ") + m_cab.impressoEm.toString(QStringLiteral("dd/MM/yyyy")));
        m_rel.print(3, 35, m_cab.campoOrigem + QStringLiteral("  ") + m_cab.campoDestino);
        m_rel.print(3, 61, QStringLiteral("Pis/Finsocial ") + text::formatFloat(u"0.00", m_cab.aliquotaPis) +
                               QStringLiteral("%  -  Seguro ") + text::floatToStr(m_cab.aliquotaRoubo) + QStringLiteral("%"));
        m_rel.print(4, 1, tracos);
        m_rel.print(5, 1, QStringLiteral("       Viagem   Manifesto  Emissao          Cif       Fob     Cif+Fob  Peso Cub    "
                                         "Vlr Nota  Carreteiro     Icms      Seguro  Pis/Cofins      Liquido      %"));
        m_rel.print(6, 1, tracos);
        linha = kPrimeiraLinhaDaPlanilha;
    }
    void novaPagina()
    {
        // The page is turned first because the header prints the job's current page number and
        // resets linha.
        m_rel.newPage();
        cabecalho();
    }
    void grupo(const LinhaDaPlanilha &l)
    {
        m_rel.print(linha++, 1, m_cab.siglas.value(l.filial.trimmed()).trimmed() + QStringLiteral(" -> ") +
                                    m_cab.siglas.value(l.filialDestino.trimmed()).trimmed());
    }
    // Writes on the current line without moving the cursor; rows and totals share it so their
    // columns agree, and the caller advances linha.
    void figuras(double cif, double fob, double cubado, double valor, double carreteiro, double icms, double seguro,
                 double pis, double liquido)
    {
        m_rel.print(linha, 40, fmtPl("%8.2f", cif));
        m_rel.print(linha, 50, fmtPl("%8.2f", fob));
        m_rel.print(linha, 60, fmtPl("%10.2f", cif + fob));
        m_rel.print(linha, 70, fmtPl("%10.0f", cubado));
        m_rel.print(linha, 82, fmtPl("%10.2f", valor));
        m_rel.print(linha, 94, fmtPl("%10.2f", carreteiro));
        m_rel.print(linha, 105, fmtPl("%8.2f", icms));
        m_rel.print(linha, 117, fmtPl("%8.2f", seguro));
        m_rel.print(linha, 129, fmtPl("%8.2f", pis));
        m_rel.print(linha, 142, fmtPl("%8.2f", liquido));
        // Without freight there is nothing to divide by, so the column stays blank. A net of 150
        // on 1000 prints 15.00, and the six characters from column 151 end on 156, the sheet's
        // last.
        if (cif + fob > 0)
            m_rel.print(linha, 151, fmtPl("%6.2f", liquido / (cif + fob) * 100.0));
    }
    void manifesto(const LinhaDaPlanilha &l, const planilha::MargemDaLinha &m)
    {
        m_rel.print(linha, 8, l.viagem.trimmed());
        m_rel.print(linha, 17, l.manifesto.trimmed());
        m_rel.print(linha, 28, l.emissao.date().toString(QStringLiteral("dd/MM/yyyy")));
        figuras(l.freteCif, l.freteFob, l.pesoCubado, l.valorNota, l.carreteiro, l.icms, l.seguroRoubo, m.pis, m.liquido);
        ++linha;
    }
    // The closing block of a group or of the sheet. The lines follow the last row; a block that
    // would run past the page's last line starts on a new page under the header.
    void fechamento(const SomaDaPlanilha &s, const QString &kilo, const QString &perc, const QString &titulo, bool branco)
    {
        // Counts the total line, the dashes and whichever ratio lines will print, so these
        // conditions must match the ones below. At linha 61 with both ratios, 61 + 4 - 1 = 64
        // fits. The cursor is then at 66 after the blank line, and a four-line grand total would
        // end on 69, so it moves to a new page.
        const int precisa = (s.cubado > 0 ? 1 : 0) + (s.valor > 0 ? 1 : 0) + 2;
        if (linha + precisa - 1 > kUltimaLinhaDaPagina)
            novaPagina();
        if (s.cubado > 0)
            m_rel.print(linha++, 8, kilo + fmtPl("%4.3f", (s.cif + s.fob) / s.cubado));
        if (s.valor > 0)
            m_rel.print(linha++, 8, perc + fmtPl("%4.3f", (s.cif + s.fob) / s.valor));
        m_rel.print(linha, 1, titulo);
        figuras(s.cif, s.fob, s.cubado, s.valor, s.carreteiro, s.icms, s.seguro, s.pis, s.liquido);
        ++linha;
        m_rel.print(linha++, 1, QString(kColunasDaPlanilha, u'-'));
        if (branco)
            ++linha;
    }

    int linha = kPrimeiraLinhaDaPlanilha;

private:
    print::TextJob &m_rel;
    const CabecalhoDaPlanilha &m_cab;
};

} // namespace

bool imprimePlanilhaDeCarregamento(const QList<LinhaDaPlanilha> &linhas, const CabecalhoDaPlanilha &cab)
{
    print::TextSettings s = print::previewedReport(print::Pitch::S20cpp, 66, kColunasDaPlanilha, QStringLiteral("Planilha de Carregamento"));
    print::TextJob rel(s);
    rel.open();
    // When setup answers false the job is abandoned before any line is written, and the caller
    // gets false.
    if (!rel.setup()) {
        rel.abandon();
        return false;
    }
    FolhaDaPlanilha folha(rel, cab);
    folha.cabecalho();
    SomaDaPlanilha geral, doGrupo;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const LinhaDaPlanilha &l = linhas[i];
        // Groups are found by comparing neighbours only, so the list must arrive ordered by the
        // two branches; a pair that comes back later would get a second heading and subtotal.
        const bool inicio = i == 0 || linhas[i - 1].filial != l.filial || linhas[i - 1].filialDestino != l.filialDestino;
        if (inicio)
            folha.grupo(l);
        if (folha.linha > kUltimaLinhaDeManifesto) {
            // the group goes on under the next page's header, its totals carried
            folha.novaPagina();
            folha.grupo(l);
        }
        const planilha::MargemDaLinha m =
            planilha::margem(l.freteCif, l.freteFob, l.seguroRoubo, l.carreteiro, l.icms, cab.aliquotaPis);
        folha.manifesto(l, m);
        doGrupo.soma(l, m);
        geral.soma(l, m);
        const bool fim = i + 1 == linhas.size() || linhas[i + 1].filial != l.filial ||
                         linhas[i + 1].filialDestino != l.filialDestino;
        if (fim) {
            folha.fechamento(doGrupo, QStringLiteral("Frete Kilo:"), QStringLiteral("Frete Perc:"), QStringLiteral("Sub-Total"),
                             true);
            // Without this reset the next subtotal would include the group just closed; geral
            // keeps running.
            doGrupo = {};
        }
    }
    // This also runs for an empty list, which gives one page with the header and a total line of
    // zeros, without ratios or percentage.
    folha.fechamento(geral, QStringLiteral("Fre. Kilo:"), QStringLiteral("Fre. Perc:"), QStringLiteral("Total Geral"), false);
    return rel.close();
}

} // namespace cv::manifests
