/*
 * Lays out two fixed-column printouts by writing text at line and column positions of a print job,
 * from rows the caller has already gathered. Each printout has a function that returns the sheet
 * settings and another that draws the lines. Both drawing functions walk the bills once, call a
 * local heading lambda when a page fills, add up sums on the way and print them below the last
 * row. Nothing is kept between calls: page number, current line and sums are locals, which the
 * lambdas reach by reference.
 */
#include "billing/relacao/ImpressoesDaRelacao.h"

#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace cv::billing::relacao {

namespace {

using print::RightEdge;

// Parts are trimmed but the separators are fixed: "RUA ", "CENTRAL " and "10" give "RUA CENTRAL
// 10", while an empty number leaves a trailing space.
QString juntaDoEndereco(const Endereco &e)
{
    return e.tipo.trimmed() + u' ' + e.endereco.trimmed() + u' ' + e.numero.trimmed();
}
QString cidadeDaFilial(const FilialDoCabecalho &f)
{
    return f.endereco.cidade.trimmed() + u' ' + f.endereco.uf + QStringLiteral(" - ") + f.cnpj + QStringLiteral("- ") + f.inscricao;
}
// A mask sets no width, so these results go through printRight to line up on their right edge.
QString mascaraDaRelacao(const char *mascara, double v) { return text::formatFloat(QString::fromLatin1(mascara), v); }
QString especificadorDaRelacao(const char *fmt, double v) { return text::format(QString::fromLatin1(fmt), {v}); }

} // namespace

print::TextSettings folhaDoResumo(bool preview, const QString &numero)
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 132, QStringLiteral("Relacao de Entrega NR: ") + numero);
    s.printer = print::PrinterModel::Epson;
    s.testPort = false;
    s.useSpooler = true;
    // The caller decides on the preview here; the listing keeps what previewedReport returns.
    s.preview.enabled = preview;
    s.preview.caption = QString::fromUtf8("Visualização do Relatório de Relação de Entrega");
    return s;
}

void imprimeResumo(print::TextJob &job, const FilialDoCabecalho &filial, const ClienteDaRelacao &cliente,
                   const RelacaoImpressa &re, const QList<ConhecimentoDaRelacao> &conhecimentos, int entregas,
                   bool imprimeFrete, const std::function<void(int)> &etapa)
{
    int passo = 1;
    // Keeps the last step so that the bill loop can advance from it, and tests `etapa` first
    // because calling an empty std::function throws.
    const auto conta = [&](int n) {
        passo = n;
        if (etapa)
            etapa(passo);
    };
    conta(1);
    conta(2);
    const QString hifens(132, u'-');
    int pagina = 0;
    // The page test precedes the increment, so the first heading uses the current page and only
    // later ones ask for a new one.
    const auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        // The counter falls back here: a full page of 48 bills takes it from 3 to 51, and the next
        // heading returns it to 3.
        conta(3);
        job.print(1, 1, filial.razaoSocial);
        job.print(1, 57, QStringLiteral("RELACAO DE ENTREGA"));
        job.print(1, 99, QStringLiteral("PAGINA................: "));
        job.print(1, 130, text::formatFloat(u"000", pagina));
        job.print(2, 1, juntaDoEndereco(filial.endereco));
        job.print(2, 99, QStringLiteral("RELACAO DE ENTREGA No.: "));
        job.print(2, 125, re.numero);
        job.print(3, 1, cidadeDaFilial(filial));
        job.print(3, 99, QStringLiteral("EMISSAO...............: ") + text::dateToStr(re.emissao.date()));
        job.print(4, 1, hifens);
        job.print(5, 1, QStringLiteral("REMETENTE"));
        job.print(5, 57, re.nomeDoMotorista);
        job.print(5, 99, QStringLiteral("PLACA.................:"));
        job.print(5, 125, re.placa.left(8));
        job.print(6, 1, cliente.razaoSocial.trimmed());
        const Endereco &m = re.doMotorista, &c = cliente.endereco;
        job.print(6, 57, m.tipo + u' ' + m.endereco + QStringLiteral(" No ") + m.numero);
        job.print(7, 1, c.tipo + u' ' + c.endereco + QStringLiteral(" No ") + c.numero);
        job.print(7, 57, m.bairro + u'-' + m.cidade + u'-' + m.uf);
        job.print(8, 1, c.bairro + u'-' + c.cidade + u'-' + c.uf);
        job.print(8, 57, m.cep);
        job.print(9, 1, c.cep + QStringLiteral("- ") + cliente.cnpj + QStringLiteral("- ") + cliente.inscricao);
        job.print(9, 57, re.motorista);
        job.print(10, 1, hifens);
        job.print(11, 1, imprimeFrete
                             ? QStringLiteral("DESTINATARIO                     EMISSAO      N.F.      VOLS      PESO       R$ NOTA   R$ FRETE  OCORRENCIA                         ")
                             : QStringLiteral("DESTINATARIO                     EMISSAO      N.F.      VOLS      PESO       R$ NOTA   OCORRENCIA                                   "));
        job.print(12, 1, hifens);
    };
    int notas = 0;
    double volumes = 0, peso = 0, valor = 0, frete = 0, naoCobrado = 0;
    cabecalho();
    int L = 13;
    for (const ConhecimentoDaRelacao &b : conhecimentos) {
        if (L > 60) {
            cabecalho();
            L = 13;
        }
        double freteDaLinha = b.frete;
        if (b.temOcorrencia) {
            // The row shows this freight as negative, yet the freight sum still takes it as
            // positive, and the deduction is made once in the totals. Bills of 100.00 and an
            // uncharged 40.00 give totals of 140.00, -40.00 and 100.00 due.
            if (b.naoCobrado()) {
                naoCobrado += b.frete;
                freteDaLinha = -b.frete;
            }
            job.print(L, 98, b.ocorrencia.left(35));
        }
        job.print(L, 1, b.destinatario.left(31));
        job.print(L, 34, text::dateToStr(b.emissao.date()));
        job.print(L, 47, b.conhecimento);
        job.printRight(L, 60, text::formatFloat(u"0", b.volumes), RightEdge::EndsAt);
        job.printRight(L, 70, mascaraDaRelacao("#####0.00", b.peso), RightEdge::EndsAt);
        job.printRight(L, 84, mascaraDaRelacao("###,##0.00", b.valorDaNota), RightEdge::EndsAt);
        if (imprimeFrete)
            job.printRight(L, 95, mascaraDaRelacao("###,##0.00", freteDaLinha), RightEdge::EndsAt);
        // Notes are counted one per bill here, while the number of deliveries is taken from the
        // caller.
        ++notas;
        volumes += b.volumes;
        peso += b.peso;
        valor += b.valorDaNota;
        frete += b.frete;
        conta(passo + 1);
        ++L;
    }
    conta(4);
    job.print(L, 1, hifens);
    job.print(L + 1, 1, QStringLiteral("TOTAIS DA RE - NF(s):"));
    job.printRight(L + 1, 26, mascaraDaRelacao("#####0", notas), RightEdge::EndsAt);
    job.print(L + 1, 34, QStringLiteral("ENTREGA(s):"));
    job.printRight(L + 1, 49, mascaraDaRelacao("#####0", entregas), RightEdge::EndsAt);
    job.printRight(L + 1, 60, mascaraDaRelacao("#####0", volumes), RightEdge::EndsAt);
    job.printRight(L + 1, 70, mascaraDaRelacao("#####0", peso), RightEdge::EndsAt);
    job.printRight(L + 1, 84, mascaraDaRelacao("###,##0.00", valor), RightEdge::EndsAt);
    if (imprimeFrete) {
        job.printRight(L + 1, 95, mascaraDaRelacao("###,##0.00", frete), RightEdge::EndsAt);
        job.print(L + 2, 98, QStringLiteral("RE-ENTREGA NAO COBRADA"));
        job.printRight(L + 2, 95, mascaraDaRelacao("###,##0.00", -naoCobrado), RightEdge::EndsAt);
        job.print(L + 3, 98, QStringLiteral("FRETE DEVIDO"));
        job.printRight(L + 3, 95, mascaraDaRelacao("###,##0.00", frete - naoCobrado), RightEdge::EndsAt);
    }
}

print::TextSettings folhaDaListagem(const QString &razaoDoCliente)
{
    const QString titulo = QStringLiteral("Listagem de RE's do Cliente ") + razaoDoCliente;
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 55, 132, titulo);
    s.printer = print::PrinterModel::Epson;
    s.testPort = false;
    s.useSpooler = true;
    s.preview.caption = titulo;
    return s;
}

void imprimeListagem(print::TextJob &job, const FilialDoCabecalho &filial, const QString &cnpjDoCliente,
                     const QString &razaoDoCliente, const QList<RelacaoDaListagem> &relacoes, bool imprimeFrete)
{
    const QString hifens(132, u'-');
    const QString cnpj = cnpjDoCliente.trimmed().left(60), razao = razaoDoCliente.trimmed().left(60);
    // `pagina` holds the number of the next heading, since the lambda prints it and then
    // increments; above 1 means a page is already out.
    int pagina = 1, L = 7;
    const auto cabecalho = [&] {
        if (pagina > 1)
            job.newPage();
        job.print(1, 1, filial.razaoSocial);
        job.print(1, 57, QStringLiteral("LISTAGEM DE RE's"));
        job.print(1, 122, QStringLiteral("PAGINA: "));
        job.print(1, 130, text::formatFloat(u"000", pagina));
        job.print(2, 1, juntaDoEndereco(filial.endereco));
        job.printRight(2, 132, razao, RightEdge::EndsAt);
        job.print(3, 1, cidadeDaFilial(filial));
        job.printRight(3, 132, cnpj, RightEdge::EndsAt);
        job.print(4, 1, hifens);
        job.print(5, 1, QStringLiteral("RE        DESTINATARIO            EMISSAO   N.F.            VOLS       PESO      R$ NOTA              OCORRENCIA                    "));
        // Fills the blank gap left in the title line between "R$ NOTA" and "OCORRENCIA", so no
        // second title string is needed.
        if (imprimeFrete)
            job.print(5, 92, QStringLiteral("R$ FRETE"));
        job.print(6, 1, hifens);
        L = 7;
        ++pagina;
    };
    int notas = 0, entregas = 0;
    double volumes = 0, peso = 0, valor = 0, frete = 0, naoCobrado = 0;
    bool primeira = true;
    for (const RelacaoDaListagem &re : relacoes) {
        if (primeira || L >= 55)
            cabecalho();
        primeira = false;
        // L does not advance here, so the number shares its line with the first bill. A list
        // without bills still takes one line, through the increment after the loop.
        job.print(L, 1, re.numero);
        for (const ConhecimentoDaRelacao &b : re.conhecimentos) {
            job.print(L, 11, b.destinatario.left(20));
            job.print(L, 33, text::dateTimeToStr(b.emissao));
            job.print(L, 45, b.conhecimento.left(12));
            job.print(L, 59, text::formatFloat(u"0", b.volumes).rightJustified(6));
            job.print(L, 67, especificadorDaRelacao("%9.2f", b.peso));
            job.print(L, 79, especificadorDaRelacao("%10.2f", b.valorDaNota));
            if (imprimeFrete) {
                job.print(L, 92, especificadorDaRelacao("%8.2f", b.frete));
                // The freight stays positive on the row and the asterisk marks it. Unlike the
                // summary, this does not consult `temOcorrencia`.
                if (b.naoCobrado()) {
                    job.print(L, 100, QStringLiteral("*"));
                    naoCobrado += b.frete;
                }
            }
            if (!b.ocorrencia.isEmpty())
                job.print(L, 103, b.ocorrencia.left(30));
            frete += b.frete;
            volumes += b.volumes;
            peso += b.peso;
            valor += b.valorDaNota;
            ++L;
            if (L >= 55)
                cabecalho();
        }
        ++L;
        // Both counts come from the list's own row, not from the bills printed.
        notas += re.notas;
        entregas += re.entregas;
    }
    // With no lists the loop never printed a heading, so it is done here and the zero totals get a
    // headed page.
    if (primeira)
        cabecalho();
    job.print(L, 1, hifens);
    job.print(L + 1, 1, QStringLiteral("TOTAIS:   NF's: ") + text::formatFloat(u"0", notas) + QStringLiteral("   ENTREGAS: ") +
                            text::formatFloat(u"0", entregas));
    // The total fields start further left than the row fields but end on the same columns: 58 with
    // width 7 and 59 with width 6 both end at 64. Weight ends at 75, value at 88 and freight at
    // 99.
    job.print(L + 1, 58, text::formatFloat(u"0", volumes).rightJustified(7));
    job.print(L + 1, 66, especificadorDaRelacao("%10.2f", peso));
    job.print(L + 1, 78, especificadorDaRelacao("%11.2f", valor));
    if (imprimeFrete) {
        job.print(L + 1, 90, especificadorDaRelacao("%10.2f", frete));
        if (naoCobrado > 0) {
            job.print(L + 2, 90, especificadorDaRelacao("%10.2f", -naoCobrado) + QStringLiteral(" REENTREGA NAO COBRADA"));
            job.print(L + 3, 90, especificadorDaRelacao("%10.2f", frete - naoCobrado) + QStringLiteral(" FRETE DEVIDO"));
        }
    }
}

} // namespace cv::billing::relacao
