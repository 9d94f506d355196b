/*
 * Prints the rows of a tree as pages of text at fixed line and column positions. The format
 * structure carries what differs between the two lists, so one routine serves both.
 */
#include "finance/accounts/ListagemDaArvore.h"

#include "platform/print/Report.h"
#include "shell/Impressao.h"

namespace cv::finance::contas {

FormatoDaListagem formatoDoPlanoDeContas()
{
    // Positional values: heading, report title, first line, line step, and whether the fields are
    // cut.
    return {QStringLiteral("          PLANO DE CONTAS"), QStringLiteral("Plano de Contas"), 7, 1, true};
}

FormatoDaListagem formatoDoCentroDeCusto()
{
    return {QStringLiteral("          CENTRO DE CUSTOS"), QStringLiteral("Centro de Custos"), 8, 2, false};
}

cv::print::PageDocument ListagemDaArvore(const QList<LinhaDaArvore> &linhas, const FormatoDaListagem &f, const QDate &dataDoServidor)
{
    cv::print::PageDocument doc;
    doc.setup = cv::print::PageSetup::a4();
    doc.setup.marginsMm = {0, 0, 0, 0};
    doc.setup.title = f.tituloDoRelatorio;
    cv::print::Canvas canvas(doc);
    shell::TImpressao imp;
    imp.DefineSistema(&canvas);
    int pagina = 0;
    // Runs once per page and advances the page number itself, so it must follow each NovaPagina.
    // It is also called before the loop, so an empty list still yields one headed page.
    const auto cabecalho = [&] {
        ++pagina;
        imp.DefineFonte(QStringLiteral("Courier New"));
        imp.DefineTamanhoDaFonte(10);
        imp.Imprime(dataDoServidor.toString(QStringLiteral("dd/MM/yyyy")), 3, 7);
        imp.Imprime(QStringLiteral("Pág.:") + QString::number(pagina), 3, 187);
        imp.DefineTamanhoDaFonte(12);
        imp.ImprimeNegrito(f.titulo, 3, 59);
        imp.DefineTamanhoDaFonte(10);
        imp.LinhaHorizontal(true, 4, 7, 202);
        imp.DefineTamanhoDaFonte(9);
        imp.ImprimeNegrito(QStringLiteral("CONTA                  REDUZIDA           DESCRICAO"), 6, 7);
    };
    cabecalho();
    int linha = f.primeiraLinha;
    for (const LinhaDaArvore &l : linhas) {
        if (linha > 70) {
            imp.NovaPagina();
            cabecalho();
            linha = f.primeiraLinha;
        }
        imp.DefineTamanhoDaFonte(9);
        // Cutting limits how far a long value can run towards the next column, at 51 or 88.
        imp.Imprime(f.cortaCampos ? l.conta.left(30) : l.conta, linha, 7);
        imp.Imprime(f.cortaCampos ? l.reduzida.left(10) : l.reduzida, linha, 51);
        imp.Imprime(f.cortaCampos ? l.descricao.left(40) : l.descricao, linha, 88);
        linha += f.passo;
    }
    return doc;
}

} // namespace cv::finance::contas
