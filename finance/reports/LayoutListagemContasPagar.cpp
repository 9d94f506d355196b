/*
 * Prints the three payables listings with one loop that takes the rows in the order given,
 * breaking them first into groups by the key from grupoLCP and then into runs of one supplier. The
 * row index and the sums live outside the page loop, so a group cut by the end of a page goes on
 * under a repeated heading without losing its sum. Nothing is sorted here: rows of one group that
 * are not adjacent come out as separate groups, each with its own sub-total.
 */
#include "finance/reports/LayoutListagemContasPagar.h"

#include "finance/cash/Dinheiro.h"
#include "finance/reports/GradeDoRelatorio.h"

namespace cv::finance::relatorios {

namespace {

// The two flags are periodoFixo and brokerFaturamento, in that order: only Pagas fixes the period
// and only PorVencimento goes through the faturamento broker. The last number is the column of the
// sub-total and grand total labels.
const ConfiguracaoDaListagem listagensLCP[] = {
    {Listagem::PorConta, "TForm_RelatorioContasPagar", "Form_RelatorioContasPagar", "Relatorio de Contas a Pagar Abertas (Conta)",
     "Usar Período de vencimento", "Vencimento", false, false, "RELATÓRIO DE CONTAS A PAGAR (POR CONTA)", 75,
     {{"CONTA", 7}, {"FORNECEDOR", 20}, {"DATA", 86}, {"NR. DOCUMENTO", 107}, {"VENCIMENTO", 145}, {"VALOR", 194}}, 145},
    {Listagem::PorVencimento, "TForm_RelatorioContasPagarVencto", "Form_RelatorioContasPagarVencto",
     "Relatório de Contas a Pagar Abertas (Vencimento)", "Usar Período de Vencimento", "Vencimento", false, true,
     "RELTAÓRIO DE CONTAS A PAGAR (POR VENCIMENTO)", 70,
     {{"VENCIMENTO", 7}, {"FORNECEDOR", 23}, {"CONTA", 62}, {"DATA", 128}, {"NR. DOCUMENTO", 148}, {"VALOR", 194}}, 148},
    {Listagem::Pagas, "TForm_RelatorioContasPaga", "Form_RelatorioContasPaga", "Relatório de Pagamentos Efetuados por Período",
     "Usar Período", "Pagamento", true, false, "RELTAÓRIO DE CONTAS A PAGAR (LIQUIDADA)", 70,
     {{"LIQUIDAÇÃO", 7}, {"FORNECEDOR", 23}, {"CONTA", 62}, {"DATA", 128}, {"NR. DOCUMENTO", 148}, {"VALOR", 194}}, 148},
};

// The group a row belongs to: its account, or the calendar day of its due or payment date.
QString grupoLCP(Listagem tipo, const LinhaDaListagem &l)
{
    switch (tipo) {
    case Listagem::PorConta: return l.conta;
    case Listagem::PorVencimento: return diaDaGrade(l.vencimento);
    case Listagem::Pagas: return diaDaGrade(l.liquidacao);
    }
    // Reached only by a value outside the enum; the empty key would put all such rows in one
    // group.
    return {};
}

} // namespace

const ConfiguracaoDaListagem &configuracaoDaListagem(Listagem tipo)
{
    for (const ConfiguracaoDaListagem &c : listagensLCP)
        if (c.tipo == tipo)
            return c;
    // An unknown type falls back to the first row of the table, PorConta, so the reference
    // returned is valid for any input.
    return listagensLCP[0];
}

print::PageDocument ListagemContasPagar(const DadosDaListagem &d)
{
    using caixa::deDezMilesimos;
    using caixa::emDezMilesimos;
    const ConfiguracaoDaListagem &cfg = configuracaoDaListagem(d.tipo);
    const bool porConta = d.tipo == Listagem::PorConta;
    // The heading is a callback that asks the grid for the page number when it runs. It holds cfg
    // and d by reference, which is sound because the grid does not outlive this call.
    GradeDoRelatorio g(QString::fromUtf8(TituloDaListagemContasPagar), 7, 9, 70, [&](GradeDoRelatorio &p) {
        p.texto(diaDaGrade(d.emissao), 3, 7);
        p.texto(QString::fromUtf8(cfg.titulo), 3, cfg.colunaDoTitulo);
        p.texto(QString::fromUtf8("PÁGINA.: "), 3, 183);
        p.texto(QString::number(p.pagina()), 3, 200);
        p.texto(d.razaoSocial.trimmed(), 5, 7);
        if (d.comPeriodo)
            p.texto(QString::fromUtf8("PERÍODO DE ") + diaDaGrade(d.inicio) + QString::fromUtf8(" ATÉ ") + diaDaGrade(d.fim), 5, 149);
        p.regua(6, 7, 201);
        for (const TituloDaListagem &t : cfg.titulos)
            p.texto(QString::fromUtf8(t.texto), 7, t.coluna);
        p.regua(8, 7, 201);
    });
    const auto valor = [&](double v, int linha) { g.valor(QStringLiteral("#,##0.00"), 10, linha, 187, v); };
    const int coluna = cfg.colunaDoSubTotal;
    const qsizetype n = d.linhas.size();
    qsizetype i = 0;
    // Sums are whole ten-thousandths, so adding many amounts gathers no binary rounding: 10.10 and
    // 20.20 add as 101000 + 202000 = 303000, printed as 30.30.
    qint64 soma = 0, total = 0;
    // A reference to the grid's own line, not a copy, so that moving it here moves the grid as
    // well.
    int &L = g.L;
    g.cabecalho();
    for (;;) {
        while (i < n && g.cabe()) {
            const QString grupo = grupoLCP(d.tipo, d.linhas[i]);
            if (porConta)
                g.texto(d.linhas[i].conta.trimmed() + QStringLiteral(" - ") + d.linhas[i].nomeDaConta.trimmed(), L, 7);
            else
                g.texto(grupo, L, 7);
            ++L;
            // Each inner loop repeats the tests of the outer ones, with i < n first so that no row
            // is read past the end. If the heading took the last free line, no row prints here and
            // the heading comes again on the next page.
            while (i < n && grupoLCP(d.tipo, d.linhas[i]) == grupo && g.cabe()) {
                // the supplier stands on the line of its first instalment of a run
                const QString fornecedor = d.linhas[i].fornecedor;
                // The cut keeps the name clear of the next column: 41 characters from column 20
                // end at 60, and 25 from column 23 end at 47.
                if (porConta)
                    g.texto(fornecedor.trimmed().left(41), L, 20);
                else
                    g.texto(fornecedor.trimmed().left(25), L, 23);
                while (i < n && grupoLCP(d.tipo, d.linhas[i]) == grupo && d.linhas[i].fornecedor == fornecedor && g.cabe()) {
                    const LinhaDaListagem &l = d.linhas[i];
                    const QString documento = l.chave.trimmed() + QStringLiteral(" - ") + l.ordem.trimmed();
                    if (porConta) {
                        g.texto(diaDaGrade(l.dataDaCompra), L, 85);
                        g.texto(documento, L, 107);
                        g.texto(diaDaGrade(l.vencimento), L, 145);
                    } else {
                        g.texto(l.conta.trimmed() + QStringLiteral(" - ") + l.nomeDaConta.trimmed().left(30), L, 62);
                        g.texto(diaDaGrade(l.dataDaCompra), L, 128);
                        g.texto(documento, L, 148);
                    }
                    valor(l.valor, L);
                    soma += emDezMilesimos(l.valor);
                    ++i;
                    ++L;
                }
            }
            // a page that filled inside a group goes on with it, and its sum, on the next page
            if (i == n || grupoLCP(d.tipo, d.linhas[i]) != grupo) {
                // The block takes three lines with no test for room. With L at 40 the rules go on
                // 40 and 42, the sum on 41, and the next group starts at 43. The sum must reach
                // the total before it is cleared.
                g.regua(L, coluna, 201);
                g.texto(QStringLiteral("Sub-Total ->"), L + 1, coluna);
                valor(deDezMilesimos(soma), L + 1);
                g.regua(L + 2, 7, 201);
                L += 3;
                total += soma;
                soma = 0;
            }
        }
        // L is put back after the page change, so the code below goes on from the line the rows
        // reached.
        if (L >= 70) {
            const int continua = L;
            g.novaPagina(false);
            L = continua;
        }
        // With no rows the loop above is skipped and the page gets its heading and a grand total
        // of zero.
        if (i == n) {
            g.regua(L + 1, 7, 201);
            g.texto(QStringLiteral("Total Geral ->"), L + 2, coluna);
            valor(deDezMilesimos(total), L + 2);
            g.regua(L + 3, 7, 201);
            break;
        }
        g.cabecalho();
    }
    return g.paginas();
}

} // namespace cv::finance::relatorios
