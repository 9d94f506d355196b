/*
 * Works out how much ICMS the reduced freight leaves unpaid on each bill and prints the bills as a
 * paged listing with a closing total. imprimeIcmsReduzido drives it: it opens pages through
 * cabecalhoDoReduzido, asks linhaDoReduzido for the amounts of a row, prints them and adds the
 * same rounded figures to the total. The caller passes an open job, the bills and the rule; no
 * state is kept between calls. The positions assume the 66 by 133 form of configuracaoDoReduzido,
 * so form, dashes and limits change together.
 */
#include "tax/icms/IcmsReduzido.h"

#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace cv::tax::icms {

namespace {

QString rz(const char *s) { return QString::fromUtf8(s); }

constexpr int UltimaLinhaDoReduzido = 66;
constexpr int PrimeiraLinhaDoReduzido = 10;

// The ICMS carried inside a price: the freight over (1 - rate) less the freight.
double icmsPorDentroDoFrete(double frete, double aliquota) { return text::roundMoney(frete / ((100 - aliquota) / 100) - frete); }

void cabecalhoDoReduzido(print::TextJob &job, int pagina, const CabecalhoDoReduzido &h, const RegraDoReduzido &r, const QString &dataHora)
{
    job.print(1, 1, dataHora);
    job.printCentered(1, 67, rz("RELATÓRIO APURAÇÃO DE ICMS"));
    // The right edge is exclusive: 134 makes the page number end in column 133, the last of the
    // form.
    job.printRight(1, 134, rz("Pagina: ") + QString::number(pagina), print::RightEdge::EndsBefore);
    job.print(3, 1, h.razaoSocial);
    job.print(4, 1, h.tipoDeEndereco + u' ' + h.endereco + rz(", ") + h.numero);
    job.print(5, 1, h.bairro + rz(" - ") + h.cidade + rz(" - ") + h.uf + rz(" - ") + h.cep);
    job.print(6, 1, h.cnpj + rz(" - ") + h.inscricao);
    job.printCentered(6, 67, rz("PERIODO DE: ") + text::dateToStr(h.inicio) + rz(" A ") + text::dateToStr(h.fim) + rz(" - FILIAL ") +
                                 h.filial.trimmed() + rz(" - CALCULADO SOBRE  ") + text::floatToStr(r.devido) + rz("%"));
    const QString tracos(133, u'-');
    job.print(7, 1, tracos);
    job.print(8, 1, rz("CT-e     Tomador do Servico    Emissao   Frete Real   ICMS Real  %Aliq  %Red   Frete Fis    ICMS Fis      VLR.N.Rec     "
                       "Saldo a Pagar"));
    job.print(9, 1, tracos);
}

}  // namespace

// Example outside Simples Nacional: freight 1000, ICMS 120, rate 12, share 50, components 1000 and
// 20% due give a fiscal freight of 500, a fiscal ICMS of 500 / 0.88 - 500 = 68.18, an unpaid 120 -
// 68.18 = 51.82 and a balance of 10.36. The later steps start from amounts already rounded, so the
// printed columns can be checked against one another.
LinhaDoReduzido linhaDoReduzido(const ConhecimentoReduzido &c, const RegraDoReduzido &r)
{
    LinhaDoReduzido l;
    // Under Simples Nacional the rule's rate serves both ICMS columns and the stored ICMS is not
    // used: freight 1000 at 10% gives 1000 / 0.9 - 1000 = 111.11.
    const double aliquota = r.simplesNacional ? r.aliquotaSimples : c.aliquota;
    l.freteReal = text::roundMoney(c.frete);
    l.icmsReal = r.simplesNacional ? icmsPorDentroDoFrete(c.frete, r.aliquotaSimples) : text::roundMoney(c.icms);
    l.aliquota = aliquota;
    l.reducao = text::floatToStr(c.percentual);
    l.freteFiscal = text::roundMoney(c.percentual * c.componentes / 100);
    l.icmsFiscal = icmsPorDentroDoFrete(l.freteFiscal, aliquota);
    l.naoRecolhido = text::roundMoney(l.icmsReal - l.icmsFiscal);
    l.saldo = text::roundMoney(r.devido * l.naoRecolhido / 100);
    return l;
}

print::TextSettings configuracaoDoReduzido()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 133, rz("Relatório de Apuração de ICMS"));
    s.printer = print::PrinterModel::Grafico;
    s.testPort = false;
    s.useSpooler = true;
    return s;
}

void imprimeIcmsReduzido(print::TextJob &job, const CabecalhoDoReduzido &h, const RegraDoReduzido &r, const QList<ConhecimentoReduzido> &linhas,
                         const std::function<QString()> &dataHora)
{
    int pagina = 0;
    int l = PrimeiraLinhaDoReduzido;
    const auto novaPagina = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        cabecalhoDoReduzido(job, pagina, h, r, dataHora ? dataHora() : QString());
        l = PrimeiraLinhaDoReduzido;
    };
    LinhaDoReduzido total;
    int ultima = PrimeiraLinhaDoReduzido - 1;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (pagina == 0 || l > UltimaLinhaDoReduzido)
            novaPagina();
        const ConhecimentoReduzido &c = linhas[i];
        const LinhaDoReduzido v = linhaDoReduzido(c, r);
        job.print(l, 1, c.conhecimento);
        job.print(l, 10, c.pagador.left(20));
        job.print(l, 32, text::dateToStr(c.emissao));
        job.printNumber(l, 43, rz("##,##0.00"), v.freteReal);
        job.printNumber(l, 56, rz("#,##0.00"), v.icmsReal);
        job.printNumber(l, 66, rz("##.##"), v.aliquota);
        job.print(l, 75, v.reducao);
        job.printNumber(l, 81, rz("#,##0.00"), v.freteFiscal);
        job.printNumber(l, 93, rz("#,##0.00"), v.icmsFiscal);
        job.printNumber(l, 106, rz("###,##0.00"), v.naoRecolhido);
        job.printNumber(l, 125, rz("##,##0.00"), v.saldo);
        total.freteReal += v.freteReal;
        total.icmsReal += v.icmsReal;
        total.freteFiscal += v.freteFiscal;
        total.icmsFiscal += v.icmsFiscal;
        total.naoRecolhido += v.naoRecolhido;
        total.saldo += v.saldo;
        ultima = l++;
    }
    // No page was opened, so there were no rows: the job stays untouched, with neither header nor
    // total.
    if (pagina == 0)
        return;
    // the dashes and the totals stay together on the form: under a new header when the last
    // row left no room for both
    if (ultima + 2 > UltimaLinhaDoReduzido) {
        novaPagina();
        ultima = PrimeiraLinhaDoReduzido - 1;
    }
    job.print(ultima + 1, 1, QString(133, u'-'));
    const int t = ultima + 2;
    // Where this mask is wider than the row's, the total begins further left so that both end in
    // the same column: the real freight has nine characters from 43, its total ten from 42, both
    // up to 51.
    const QString mascara = rz("###,##0.00");
    job.print(t, 1, rz("Total Geral"));
    // Rounded once more, because cents added in binary floating point can leave small residues.
    job.printNumber(t, 42, mascara, text::roundMoney(total.freteReal));
    job.printNumber(t, 54, mascara, text::roundMoney(total.icmsReal));
    job.printNumber(t, 79, mascara, text::roundMoney(total.freteFiscal));
    job.printNumber(t, 91, mascara, text::roundMoney(total.icmsFiscal));
    job.printNumber(t, 106, mascara, text::roundMoney(total.naoRecolhido));
    job.printNumber(t, 124, mascara, text::roundMoney(total.saldo));
}

}  // namespace cv::tax::icms
