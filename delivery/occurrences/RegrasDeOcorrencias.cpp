/*
 * Turns occurrence data into a coloured notice and two paper reports, keeping no state between
 * calls. Each report pairs a settings function with a writer that places text at fixed line and
 * column positions of a job already open. The writers start on the current page, call newPage only
 * when another page is needed and return the page count. Their row limits depend on the 66-line
 * page in the settings, so the two must change together. The catalogue has the same layout on
 * every page, while the ROC's first page shifts down with its invoices and only the history runs
 * on.
 */
#include "delivery/occurrences/RegrasDeOcorrencias.h"

#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace cv::delivery {

// A code of spaces counts as no code, because the test is made on the trimmed text. With " 01 "
// and "NORMAL " the notice reads "Data de Entrega Normal -> 01 - NORMAL", in blue whether or not
// the list has rows.
AvisoDeEntregaNormal avisoDeEntregaNormal(const QString &codigo, const QString &descricao, bool listaComLinhas)
{
    if (!codigo.trimmed().isEmpty())
        return {QStringLiteral("Data de Entrega Normal -> ") + codigo.trimmed() + QStringLiteral(" - ") + descricao.trimmed(),
                CorDoAviso::Azul};
    return {QString::fromUtf8("Esta Série de Ocorrência ainda não possui uma uma Ocorrência de Entrega Normal"),
            listaComLinhas ? CorDoAviso::Vermelho : CorDoAviso::Padrao};
}

namespace {

// Both reports differ only in width and pitch. At six lines per inch, 66 lines make an 11-inch
// page.
print::TextSettings ajustes(int colunas, print::Pitch pitch)
{
    print::TextSettings s;
    s.printer = print::PrinterModel::Epson;
    s.port = QStringLiteral("LPT1");
    s.lines = 66;
    s.columns = colunas;
    s.lpi = print::LinesPerInch::Seis;
    s.pitch = pitch;
    s.useSpooler = true;
    s.testPort = false;
    return s;
}

// Rules are printed from column 2, so 130 dashes end at column 131 of 132 and 79 dashes end
// exactly at column 80.
QString regra(int n) { return QString(n, u'-'); }

// "###,##0.00" right-aligned in a field of ten characters (a longer number is kept whole).
QString valorEmDez(double v) { return text::formatFloat(u"###,##0.00", v).rightJustified(10, u' '); }

} // namespace

print::TextSettings ajustesDoCatalogo() { return ajustes(132, print::Pitch::S17cpp); }

int imprimeCatalogo(print::TextJob &job, const CabecalhoDoCatalogo &cab, const QList<LinhaDoCatalogo> &linhas)
{
    int pagina = 0;
    qsizetype i = 0;
    // The body runs before the test, so an empty list still gives one page with the header and
    // returns 1. A list that exactly fills a page ends there, with no blank page after it.
    do {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 2, cab.razaoSocial);
        job.print(1, 52, QStringLiteral("RELATORIO DE DESCRICOES DE OCORRENCIA"));
        job.print(1, 110, QStringLiteral("Pagina            :") + text::formatFloat(u"000", pagina));
        job.print(2, 2, QStringLiteral("SERIE DA OCORRENCIA - ") + cab.serie);
        job.print(2, 110, QStringLiteral("Impresso em ") + text::dateToStr(cab.impressoEm));
        job.print(4, 2, QStringLiteral("Ocorrencia"));
        job.print(4, 13, QStringLiteral("Descricao"));
        job.print(4, 77, QStringLiteral("Ambiente"));
        job.print(4, 91, QStringLiteral("Pagar"));
        job.print(4, 105, QStringLiteral("Bloquear"));
        job.print(4, 121, QStringLiteral("Responsavel"));
        job.print(5, 90, QStringLiteral("Entrega"));
        job.print(5, 103, QStringLiteral("Carregamento"));
        job.print(6, 2, regra(130));
        for (int linha = 7; i < linhas.size() && linha < 59; ++linha, ++i) {
            const LinhaDoCatalogo &l = linhas[i];
            job.print(linha, 2, l.codigo);
            // Sixty characters from column 13 end at column 72, clear of the next column at 77.
            job.print(linha, 13, l.descricao.left(60));
            job.print(linha, 77, l.ambiente);
            job.print(linha, 91, l.pagarEntrega);
            job.print(linha, 105, l.restringirCarregamento);
            job.print(linha, 121, l.responsavel);
        }
    } while (i < linhas.size());
    return pagina;
}

print::TextSettings ajustesDoRoc() { return ajustes(80, print::Pitch::S20cpp); }

int imprimeRoc(print::TextJob &job, const QString &razaoSocial, QDate impressoEm, const DadosDoRoc &r)
{
    int pagina = 1;
    // `pagina` is captured by reference, so the same lambda prints the new number on continuation
    // pages, provided it is incremented before the call.
    const auto cabecalho = [&] {
        job.print(1, 2, razaoSocial);
        job.print(1, 70, QStringLiteral("Pagina: ") + text::formatFloat(u"000", pagina));
        job.print(2, 2, QStringLiteral("ROC - REGISTRO DE OCORRENCIAS COM MERCADORIA"), print::Bold);
        job.print(2, 59, QStringLiteral("Impresso em ") + text::dateToStr(impressoEm));
        job.print(3, 2, regra(79));
    };
    cabecalho();
    job.print(4, 2, QStringLiteral("NUMERO DO ROC..........: ") + r.filial + u'/' + r.lancamento);
    job.print(5, 2, QStringLiteral("REMETENTE DO ROC.......: ")
                        + (r.loginRem.trimmed() == QLatin1String("ADMINISTRADOR")
                               ? r.loginRem.trimmed()
                               : r.filialRem + u'-' + r.siglaRem.trimmed() + u'-' + r.loginRem.trimmed()));
    job.print(6, 2, QStringLiteral("DESTINATARIO DO ROC....: ") + r.filialDes + u'-' + r.siglaDes.trimmed() + u'-' + r.loginDes.trimmed());
    job.print(7, 2, regra(79));
    job.print(8, 2, QStringLiteral("DADOS DO CONHECIMENTO"), print::Bold);
    job.print(9, 2, regra(79));
    job.print(10, 2, QStringLiteral("CONHECIMENTO...........: ") + r.filialLancamento + u'-' + r.conhecimento);
    job.print(10, 61, QStringLiteral("EMISSAO.: ") + text::dateTimeToStr(r.dataDeEmissao));
    // The label takes 25 characters, so the name starts at column 27 and its 30 characters end at
    // 56, before the city at 61.
    job.print(11, 2, QStringLiteral("REMETENTE..............: ") + r.razaoSocialRem.left(30));
    job.print(11, 61, r.cidadeRem.left(17) + u'-' + r.ufRem);
    job.print(12, 2, QStringLiteral("DESTINATARIO...........: ") + r.razaoSocialDes.left(30));
    job.print(12, 61, r.cidadeDes.left(17) + u'-' + r.ufDes);
    job.print(13, 2, QStringLiteral("TIPO DE FRETE..........: ") + r.cifFob);
    job.print(14, 2, QStringLiteral("ESPECIE................: ") + r.especie);
    job.print(15, 2, QStringLiteral("NATUREZA...............: ") + r.natureza);
    job.print(16, 2, QStringLiteral("VOLUMES................: ") + text::formatFloat(u"0", r.volumes));
    job.print(17, 2, QStringLiteral("PESO...................: ") + text::floatToStr(r.peso));
    job.print(18, 2, QStringLiteral("PESO CUBADO............: ") + text::floatToStr(r.pesoCubado));
    job.print(19, 2, QStringLiteral("VALOR DA MERCADORIA....: "));
    job.print(19, 27, valorEmDez(r.valorDaNota));
    job.print(20, 2, QStringLiteral("VALOR DO FRETE.........: "));
    job.print(20, 27, valorEmDez(r.freteTotal));
    job.print(21, 2, regra(79));
    job.print(22, 2, QStringLiteral("NOTAS FISCAIS"), print::Bold);
    job.print(23, 2, regra(79));
    job.print(24, 2, QStringLiteral("NOTA FISCAL             VOLUMES               PESO                VALOR DA NOTA"));
    job.print(25, 2, regra(79));
    int linha = PrimeiraLinhaDasNotas;
    for (const NotaDoRoc &n : r.notas) {
        if (linha > UltimaLinhaDasNotas)
            break;
        job.print(linha, 2, n.notaFiscal);
        job.print(linha, 26, text::formatFloat(u"0", n.volumes));
        job.print(linha, 48, text::floatToStr(n.peso));
        job.print(linha, 71, valorEmDez(n.valor));
        ++linha;
    }
    job.print(linha, 2, regra(79));
    job.print(linha + 1, 2, QStringLiteral("DADOS DA OCORRENCIA"), print::Bold);
    job.print(linha + 2, 2, regra(79));
    job.print(linha + 3, 2, QStringLiteral("TIPO DE OCORRENCIA..: ") + r.descricao.left(57));
    job.print(linha + 4, 2, QStringLiteral("DATA DA OCORRENCIA..: ") + text::dateTimeToStr(r.dataDaOcorrencia));
    job.print(linha + 5, 2, regra(79));
    job.print(linha + 6, 2, QStringLiteral("OBSERVACOES"), print::Bold);
    job.print(linha + 7, 2, regra(79));
    // the history has no bound: past line 64 it continues on a new page under the header
    linha += 8;
    for (const QString &h : r.historico) {
        if (linha > UltimaLinhaDoHistorico) {
            job.newPage();
            ++pagina;
            cabecalho();
            linha = 4;
        }
        job.print(linha++, 2, h.left(80), print::Cpi20);
    }
    return pagina;
}

} // namespace cv::delivery
