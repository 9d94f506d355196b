/*
 * Prints the paid and the open payables by chart of accounts, walking the rows once through nested
 * loops for page, account and run of one day. The index and the sums outlive the page loop, so an
 * account cut by a page end repeats its heading and keeps adding up. Rows must come grouped by
 * account and then by day, since a break is seen only between neighbouring rows. The report type
 * and the observation flag choose the texts, columns and figure style, while the walk stays the
 * same.
 */
#include "finance/reports/LayoutPorPlanoDeContas.h"

#include "finance/cash/Dinheiro.h"
#include "finance/reports/GradeDoRelatorio.h"

namespace cv::finance::relatorios {

print::PageDocument RelatorioPorPlanoDeContas(const DadosPorPlano &d)
{
    using caixa::deDezMilesimos;
    using caixa::emDezMilesimos;
    const bool pagas = d.tipo == PorPlano::Pagas;
    const QString titulo = QString::fromUtf8(pagas ? TituloContasPagasPorPlano : TituloContasAPagarPorPlano);
    GradeDoRelatorio g(titulo, 7, 9, 70, [&](GradeDoRelatorio &p) {
        p.texto(diaDaGrade(d.emissao), 3, 7);
        p.texto(QString::fromUtf8(pagas ? "RELATÓRIO DE CONTAS PAGAS POR PLANO DE CONTAS" : "RELATÓRIO DE CONTAS A PAGAR POR PLANO DE CONTAS"), 3, 75);
        p.texto(QString::fromUtf8("PÁGINA.: "), 3, 183);
        p.texto(QString::number(p.pagina()), 3, 200);
        p.texto(d.razaoSocial.trimmed(), 4, 7);
        QString plano = d.todasAsContas ? QStringLiteral("TODOS OS PLANO DE CONTAS")
                                        : QStringLiteral("PLANO DE CONTAS ") + d.codigo.trimmed() + QStringLiteral(" - ") + d.descricaoDoCodigo.left(35);
        const QString periodo = QString::fromUtf8(" ATÉ ");
        if (pagas) {
            p.texto(plano, 5, 7);
            p.texto(QString::fromUtf8("PERÍODO DE ") + diaDaGrade(d.inicio) + periodo + diaDaGrade(d.fim), 5, 148);
        } else {
            p.texto(plano + QStringLiteral(" DA FILIAL/CENTRO DE CUSTOS ") + d.filial.trimmed(), 5, 7);
            p.texto(QString::fromUtf8("PERÍODO ") + d.periodo.trimmed() + QStringLiteral(" DE ") + diaDaGrade(d.inicio) + periodo + diaDaGrade(d.fim), 5, 125);
        }
        p.regua(6, 7, 202);
        p.texto(QLatin1String(pagas ? "PLANO DE CONTAS" : "CENTRO DE CUSTO"), 7, 7);
        p.texto(QStringLiteral("FORNECEDOR"), 7, 40);
        // The observation takes the place of two columns. The detail tests the same flag, and both
        // places must change together or the headings stop matching the rows.
        if (d.imprimeObservacao) {
            p.texto(QString::fromUtf8("OBSERVAÇÃO DO USUÁRIO"), 7, 80);
        } else {
            p.texto(QStringLiteral("CONTA"), 7, 80);
            p.texto(QLatin1String(pagas ? "CENTRO DE CUSTO" : "PLANO DE CONTAS"), 7, 104);
        }
        p.texto(QStringLiteral("DOCUMENTO"), 7, 160);
        p.texto(QStringLiteral("VALOR"), 7, 194);
        p.regua(8, 7, 202);
    });
    // the paid report's figures in bold, padded to 13; the open report's as its detail
    const auto valor = [&](double v, int linha) {
        // Bold is a state of the printer object, so it is switched off again after the figure;
        // otherwise the texts that follow would inherit it.
        if (pagas) {
            g.imp.Negrito(true);
            g.valor(QStringLiteral("###,##0.00"), 13, linha, 183, v);
            g.imp.Negrito(false);
        } else {
            g.valor(QStringLiteral("#,##0.00"), 10, linha, 187, v);
        }
    };
    const qsizetype n = d.linhas.size();
    qsizetype i = 0;
    // Only grupo goes back to zero, at the end of each account; corrente and total run through to
    // the last row.
    qint64 grupo = 0, corrente = 0, total = 0;
    int &L = g.L;
    g.cabecalho();
    for (;;) {
        while (i < n && g.cabe()) {
            // The break compares conta, though the heading prints ccConta. The key is a copy
            // because i moves on before it is compared again.
            const QString chave = d.linhas[i].conta;
            g.texto(d.linhas[i].ccConta.trimmed() + QStringLiteral(" - ") + d.linhas[i].descricaoPlano, L, 7);
            ++L;
            while (i < n && d.linhas[i].conta == chave && g.cabe()) {
                const QDate dia = d.linhas[i].dia;
                // L does not advance here: the date shares the line of the run's first row. It is
                // that row's diaImpresso, while the run itself breaks on dia.
                g.texto(diaDaGrade(d.linhas[i].diaImpresso), L, 17);
                while (i < n && d.linhas[i].conta == chave && d.linhas[i].dia == dia && g.cabe()) {
                    const LinhaPorPlano &l = d.linhas[i];
                    // This text stands under the FORNECEDOR heading; 24 characters from column 40
                    // end at 63, clear of column 80.
                    g.texto(l.historico.left(24), L, 40);
                    if (d.imprimeObservacao) {
                        g.texto(l.observacao.left(50), L, 80);
                    } else {
                        g.texto(l.conta, L, 80);
                        g.texto(l.descricaoPlano, L, 104);
                    }
                    g.texto(l.documento, L, 160);
                    valor(l.valor, L);
                    // Each amount is converted once and the same integer goes to the three sums,
                    // so the account totals add up exactly to the grand total: 150.00 and 30.00
                    // give 180.00.
                    const qint64 v = emDezMilesimos(l.valor);
                    grupo += v;
                    corrente += v;
                    total += v;
                    ++i;
                    ++L;
                }
            }
            // a page that filled inside an account goes on with it, and its sum, on the next page
            if (i == n || d.linhas[i].conta != chave) {
                g.texto(QLatin1String(pagas ? "TOTAL CENTRO CUSTO" : "TOTAL DA CONTA"), L, 160);
                valor(deDezMilesimos(grupo), L);
                ++L;
                grupo = 0;
            }
            // True only after the last account. L moves one line though two are used, so it rests
            // on the Sub-Total line: a rule on 40 and the sum on 41 put the grand total's rule on
            // 42.
            if (i == n) {
                g.regua(L, 145, 202);
                g.texto(QStringLiteral("Sub-Total ->"), L + 1, 145);
                valor(deDezMilesimos(corrente), L + 1);
                ++L;
            }
        }
        // The line reached is kept across the page change and used again below.
        if (L >= 70) {
            const int continua = L;
            g.novaPagina(false);
            L = continua;
        }
        // An empty list comes here on the first pass and prints the heading with a zero grand
        // total, without account total or Sub-Total.
        if (i == n) {
            g.regua(L + 1, 7, 202);
            g.texto(QStringLiteral("Total Geral ->"), L + 2, 145);
            valor(deDezMilesimos(total), L + 2);
            g.regua(L + 3, 7, 202);
            break;
        }
        g.cabecalho();
    }
    return g.paginas();
}

} // namespace cv::finance::relatorios
