/*
 * Prints the conference of a pre-invoice as text placed by row and column: one line per bill, then
 * a summary page and, when the note counts differ, the missing notes. The heading fills rows 1 to
 * 9 and is drawn again after each newPage, before the body goes on. The current row is kept here,
 * not asked of the job. The column positions count on the 132-column page set by
 * configuracaoDaConferencia.
 */
#include "edi/import/RelatorioPreFatura.h"

#include "platform/text/NumberFormat.h"

namespace cv::edi {

namespace {

// Body lines use rows 10 to 58, which makes 49 to a page; reaching 59 turns the page.
constexpr int kPrimeiraLinhaDaConferencia = 10;
constexpr int kNovaPaginaDaConferencia = 59;



void cabecalhoDaConferencia(print::TextJob &job, const RelatorioDaPreFatura &r)
{
    const QString regua(132, u'-');
    const EnderecoDoFornecedor &f = r.fornecedor;
    // Skips blank parts so that a missing one leaves no double space: "Rua A", "", "12" gives "Rua
    // A 12".
    const auto juntos = [](const QStringList &partes) {
        QStringList l;
        for (const QString &p : partes)
            if (!p.trimmed().isEmpty())
                l << p.trimmed();
        return l.join(u' ');
    };
    job.print(1, 1, r.razaoSocial.trimmed());
    job.print(1, 52, QStringLiteral("RELATORIO DE CONFERENCIA DE PRE-FATURA"));
    job.print(1, 110, QStringLiteral("Impresso em ") + r.impressoEm.toString(QStringLiteral("dd/MM/yyyy")));
    job.print(2, 1, regua);
    job.print(3, 1, f.razaoSocial.trimmed());
    job.print(4, 1, juntos({f.tipoDeEndereco, f.endereco, f.numero}));
    job.print(5, 1, juntos({f.bairro, f.cidade, f.uf}));
    job.print(6, 1, f.cep.trimmed());
    job.print(7, 1, regua);
    job.print(8, 1,
              QStringLiteral("CONHECIM  DATA EMISSAO   DESTINATARIO                                   NOTA FISCAL     PRE-FATURA                   FATURA"));
    job.print(9, 1, regua);
}

}  // namespace

print::TextSettings configuracaoDaConferencia()
{
    print::TextSettings s = print::previewedReport(print::Pitch::S17cpp, 66, 132, QStringLiteral("RELATORIO DE CONFERENCIA DE PRE-FATURA"));
    s.preview.zoom = -1;
    return s;
}

void imprimeConferenciaDaPreFatura(print::TextJob &job, const RelatorioDaPreFatura &r)
{
    cabecalhoDaConferencia(job, r);
    int linha = kPrimeiraLinhaDaConferencia;
    const auto proximaLinha = [&] {
        if (++linha >= kNovaPaginaDaConferencia) {
            job.newPage();
            cabecalhoDaConferencia(job, r);
            linha = kPrimeiraLinhaDaConferencia;
        }
    };
    for (const LinhaDaConferencia &l : r.linhas) {
        job.print(linha, 1, l.conhecimento);
        job.print(linha, 11, l.emissao.toString(QStringLiteral("dd/MM/yyyy")));
        // Cut to 35 characters, columns 26 to 60, so that a long name cannot run into the note
        // number at column 73.
        job.print(linha, 26, l.destinatario.left(35));
        job.print(linha, 73, l.notaFiscal);
        job.print(linha, 89, l.preFatura);
        // The last column stays blank for a bill not yet invoiced.
        if (l.faturado())
            job.print(linha, 118, l.empresa + u'-' + l.serieDaFatura + u'-' + l.fatura);
        proximaLinha();
    }
    // the summary always on a page of its own
    job.newPage();
    cabecalhoDaConferencia(job, r);
    const FigurasDaConferencia &f = r.figuras;
    // The label starts at column 1 and the amount ends at column 60, so the two totals line up on
    // the right. The mask gives two decimals and no thousands separator.
    const auto valor = [&](int l, const QString &texto, double v) {
        job.print(l, 1, texto);
        job.printRight(l, 60, text::formatFloat(u"########0.00", v), print::RightEdge::EndsAt);
    };
    const auto numero = [&](int l, const QString &texto, int n) { job.print(l, 1, texto + QString::number(n)); };
    job.print(10, 1, QStringLiteral("*** RESUMO GERAL ***"), print::Bold);
    valor(12, QStringLiteral("VALOR TOTAL DESTA PRE-FATURA                -> "), f.valorDaPreFatura);
    valor(13, QStringLiteral("VALOR TOTAL DE FRETE APURADO NO Carrovelox  -> "), f.freteAFaturar);
    job.print(14, 1, QString(132, u'-'));
    numero(15, QStringLiteral("QUANTIDADE DE NOTAS NO ARQUIVO PRE-FATURA   -> "), f.notasNoArquivo);
    numero(16, QString::fromUtf8("CONHECIMENTOS JÁ FATURADO NO Carrovelox     -> "), f.conhecimentosFaturados);
    numero(17, QStringLiteral("CONHECIMENTOS A FATURAR NO Carrovelox       -> "), f.conhecimentosAFaturar);
    numero(18, QString::fromUtf8("NOTAS JÁ FATURADA NO Carrovelox             -> "), f.notasFaturadas);
    numero(19, QStringLiteral("NOTAS A FATURAR NO Carrovelox               -> "), f.notasAFaturar);
    numero(20, QStringLiteral("TOTAL DE NOTAS ENCONTRADAS NO Carrovelox    -> "), f.notasEncontradas());
    numero(21, QStringLiteral("QUANTIDADE DE NOTAS FALTANTES NO Carrovelox -> "), f.notasFaltantes());
    job.print(21, 52, QStringLiteral("< - CASO ESTE NUMERO SEJA NEGATIVO, SIGNIFICA QUE EXISTE NF A MAIS NO Carrovelox"));
    // Equal counts end the report here even if `faltantes` has entries; an empty list ends it too,
    // so the title below never stands alone.
    if (f.notasNoArquivo == f.notasEncontradas() || r.faltantes.isEmpty())
        return;
    // proximaLinha holds `linha` by reference and goes on from this row. Here it runs before each
    // print, because the title takes row 23: the first note falls on row 24, this page holds 35
    // notes, and later pages start at row 10.
    linha = 23;
    job.print(linha, 1, QStringLiteral("ESTA FALTANDO AS SEGUINTES NOTAS FISCAIS NO Carrovelox"), print::Bold);
    for (const auto &[nota, serie] : r.faltantes) {
        proximaLinha();
        job.print(linha, 1, QStringLiteral("N.F -> ") + nota + QStringLiteral(" SERIE ") + serie, print::Bold);
    }
}

}  // namespace cv::edi
