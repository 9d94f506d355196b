/*
 * Prints the rows in one forward pass of three nested loops (branch, cost centre, row) that share
 * the index i and the grid line L. Each loop also ends once L passes 67, so a full page unwinds to
 * the outer loop, which opens the next page and repeats the branch and cost centre names. Changes
 * are seen only between neighbouring rows, so the rows must arrive grouped.
 */
#include "finance/reports/LayoutCentroCustoConta.h"

#include "finance/cash/Dinheiro.h"
#include "finance/cash/LayoutsDoCaixa.h"
#include "finance/reports/GradeDoRelatorio.h"

namespace cv::finance::relatorios {

print::PageDocument RelatorioCentroCustoConta(const DadosCentroCustoConta &d)
{
    using caixa::deDezMilesimos;
    using caixa::emDezMilesimos;
    GradeDoRelatorio grade(QString::fromUtf8(TituloCentroCustoConta), 6, 8, 67, [&](GradeDoRelatorio &g) {
        caixa::CabecalhoDaGrade(g.imp, d.razaoSocial, QString::fromUtf8("RELATÓRIO DE CENTRO DE CUSTO POR CONTA FINANCEIRA"), g.pagina(),
                                d.emissao, d.inicio, d.fim,
                                {{"FILIAL", 7}, {"CENTRO CUSTO", 25}, {"CONTA", 46}, {"FORNECEDOR", 97}, {"LIQUIDAÇÃO", 165}, {"RATEIO", 197}});
    });
    shell::TImpressao &imp = grade.imp;
    const auto valor = [&](double v, int linha) { grade.valor(QStringLiteral("#,##0.00"), 10, linha, 191, v); };

    const qsizetype n = d.linhas.size();
    qsizetype i = 0;
    qint64 soma = 0;
    QString contaAnterior, centroAnterior, filialAnterior;
    // Called before the loop, so an empty selection still yields a page with its heading.
    grade.cabecalho();
    int &L = grade.L;
    while (i < n && L <= 67) {
        const QString filial = d.linhas[i].filialRateio;
        imp.Imprime(QStringLiteral("FILIAL - ") + filial, L, 7);
        ++L;
        while (i < n && d.linhas[i].filialRateio == filial && L <= 67) {
            const LinhaCentroCustoConta &primeira = d.linhas[i];
            if (L != 9) {
                imp.LinhaHorizontal(true, L, 165, 204);
                valor(deDezMilesimos(soma), L + 1);
                L += 2;
                soma = 0;
            } else if (primeira.centroDeCusto != centroAnterior || filial != filialAnterior) {
                // a cost centre opening a page sums only its own rows
                soma = 0;
            }
            const QString centro = primeira.centroDeCusto;
            imp.Imprime(centro.trimmed() + QStringLiteral(" - ") + primeira.descricaoCentro.left(30), L, 25);
            ++L;
            while (i < n && d.linhas[i].filialRateio == filial && d.linhas[i].centroDeCusto == centro && L <= 67) {
                const LinhaCentroCustoConta &l = d.linhas[i];
                if (l.conta != contaAnterior)
                    imp.Imprime(l.conta.trimmed() + QStringLiteral(" - ") + l.descricaoConta.left(30), L, 46);
                imp.Imprime(l.fornecedor.left(30), L, 97);
                imp.Imprime(diaDaGrade(l.liquidacao), L, 165);
                valor(l.valor, L);
                // Whole ten-thousandths add without binary rounding: 100.10 and 50.05 give 1001000
                // + 500500 = 1501500, shown as 150.15.
                soma += emDezMilesimos(l.valor);
                contaAnterior = l.conta;
                // At the top of the next page these tell a continuing cost centre, whose sum runs
                // on, from a new one.
                centroAnterior = centro;
                filialAnterior = filial;
                ++i;
                ++L;
            }
        }
        if (i < n && !grade.cabe())
            grade.novaPagina();
    }
    return grade.paginas();
}

} // namespace cv::finance::relatorios
