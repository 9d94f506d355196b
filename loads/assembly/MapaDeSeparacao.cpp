/*
 * Turns query rows into plain records and draws them as two paged reports on a grid of text lines
 * and columns. Each report has a reader, which maps columns by name, and a drawing function, which
 * works only on the resulting list and its other arguments. While drawing, a line counter shared
 * by the local lambdas says where the next text goes; the head resets it on each page. Groups are
 * found by comparing neighbouring rows, so the rows must arrive already ordered by load and
 * invoice, or by store.
 */
#include "loads/assembly/MapaDeSeparacao.h"

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "shell/Impressao.h"

namespace cv::loads {

namespace {

// Reads one row by column name, as trimmed text or as a number. It keeps a reference to the packet
// and a pointer to the row, so the packet must outlive it and r must be set before t or x is
// called.
struct Coluna {
    const data::DataPacket &p;
    const data::Row *r = nullptr;
    QString t(const char *n) const { return r->value(p.indexOf(QLatin1String(n))).toString().trimmed(); }
    double x(const char *n) const { return r->value(p.indexOf(QLatin1String(n))).toDouble(); }
};

constexpr int kUltimaLinhaDoMapa = 62, kUltimaLinhaDaPrevisao = 70;
const QString kQuantidade = QStringLiteral("#,0");
const QString kPeso = QStringLiteral("#######.00");

} // namespace

// Keeps the packet's row order, on which the grouping in mapaDeSeparacao depends.
QList<LinhaDoMapa> linhasDoMapa(const data::DataPacket &p)
{
    QList<LinhaDoMapa> out;
    Coluna c{p};
    for (const data::Row &r : p.rows) {
        c.r = &r;
        LinhaDoMapa l;
        l.filialLancamento = c.t("FilialLancamento");
        l.numeroDaCarga = c.t("NumeroDaCarga");
        l.nomeDoDestinatario = c.t("NomeDoDestinatario");
        l.pedido = c.t("Pedido");
        l.notaFiscal = c.t("NotaFiscal");
        l.notaFiscalSerie = c.t("NotaFiscalSerie");
        l.controle = c.t("Controle");
        l.nomeDoRemetente = c.t("NomeDoRemetente");
        l.codigoDoProdutoCliente = c.t("CodigoDoProdutoCliente");
        l.descricao = c.t("Descricao");
        l.dun14 = c.t("Dun14");
        l.ean13 = c.t("EAN13");
        l.quantidadeUnidade = c.x("QuantidadeUnidade");
        l.quantidadeCaixa = c.x("QuantidadeCaixa");
        out.append(l);
    }
    return out;
}

// Keeps the packet's row order too: previsaoDeCarregamento opens a new store block whenever the
// name changes.
QList<NotaDaPrevisao> notasDaPrevisao(const data::DataPacket &p)
{
    QList<NotaDaPrevisao> out;
    Coluna c{p};
    for (const data::Row &r : p.rows) {
        c.r = &r;
        NotaDaPrevisao n;
        n.destinatario = c.t("DestFantasia");
        n.remetente = c.t("RemeFantasia");
        n.conhecimento = c.t("Conhecimento");
        n.notaFiscal = c.t("NotaFiscal");
        n.volumes = c.x("QuantidadeDeVolumes");
        n.pesoBruto = c.x("PesoBruto");
        n.pesoCubado = c.x("PesoCubado");
        n.cubagem = c.x("Cubagem");
        n.valor = c.x("TotalDaNota");
        out.append(n);
    }
    return out;
}

// Draws one line per invoice with its quantities, or, when analitico is set, an invoice heading
// followed by its product lines and the total of its boxes. An empty list gives a page with the
// head alone.
print::PageDocument mapaDeSeparacao(const QList<LinhaDoMapa> &linhas, bool analitico, const QString &dataHora)
{
    print::PageSetup setup = print::PageSetup::a4(true);
    setup.marginsMm = {0, 0, 0, 0};
    setup.title = QStringLiteral("ROMANEIO DE SEPARACAO DE PRODUTOS");
    return print::drawPages(setup, [&](print::Canvas &canvas) {
        shell::TImpressao imp;
        imp.DefineSistema(&canvas);
        imp.DefineAlturaDaLinha(kPassoDaLinhaDoMapa);
        int pagina = 1, linha = 0;
        const auto cabecalho = [&] {
            imp.DefineTamanhoDaFonte(10);
            imp.Imprime(QStringLiteral("ROMANEIO DE SEPARACAO DE PRODUTOS"), 2, 5);
            imp.Imprime(dataHora, 2, 100);
            imp.Imprime(QStringLiteral("PAGINA"), 2, 170);
            imp.ImprimeValor(QStringLiteral("#"), 4, 2, 185, pagina);
            imp.LinhaHorizontal(true, 3, 5, 192);
            linha = 4;
            if (analitico) {
                imp.DefineTamanhoDaFonte(8);
                imp.Imprime(QStringLiteral("PRODUTO"), 4, 5);
                imp.Imprime(QStringLiteral("DESCRICAO"), 4, 25);
                imp.Imprime(QStringLiteral("   QTD"), 4, 126);
                imp.Imprime(QStringLiteral("DUN14/EAN13"), 4, 142);
                imp.Imprime(QStringLiteral("SEPARACAO"), 4, 175);
                imp.LinhaHorizontal(true, 5, 5, 192);
                linha = 6;
            }
        };
        // a quantity and its unit only when there is one
        const auto quantidade = [&](double valor, int coluna, const QString &unidade, int colunaDaUnidade) {
            if (valor <= 0)
                return;
            imp.ImprimeValor(kQuantidade, 6, linha, coluna, valor);
            imp.Imprime(unidade, linha, colunaDaUnidade);
        };
        double caixasDaNota = 0;
        // Prints the boxes summed for the invoice under its last product line, in the column of
        // the box quantities, and restarts the sum. It must run before linha moves on to the next
        // heading; products of 3 and 2 boxes give 5.
        const auto totalDaNota = [&] {
            if (caixasDaNota > 0)
                imp.ImprimeValor(kQuantidade, 6, linha, 172, caixasDaNota);
            caixasDaNota = 0;
        };
        cabecalho();
        const LinhaDoMapa *anterior = nullptr;
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            const LinhaDoMapa &r = linhas[i];
            // A load is known by its branch and number together, so the same number in two
            // branches makes two loads.
            const bool novaCarga = !anterior || anterior->filialLancamento != r.filialLancamento || anterior->numeroDaCarga != r.numeroDaCarga;
            if (novaCarga) {
                if (anterior) {
                    // the last invoice of the load before ends with its boxes, as at the report's end
                    if (analitico)
                        totalDaNota();
                    ++linha;
                }
                if (!r.numeroDaCarga.isEmpty()) {
                    imp.DefineTamanhoDaFonte(10);
                    imp.ImprimeNegrito(QStringLiteral("CARGA: ") + r.numeroDaCarga, linha, 5);
                    imp.LinhaHorizontal(true, linha + 1, 5, 192);
                    linha += 3;
                }
            }
            // Set again for each row because the load heading, and the head of a synthetic page,
            // leave the font at 10.
            imp.DefineTamanhoDaFonte(8);
            // A new load always opens an invoice, even if controle repeats; testing it first also
            // keeps the null anterior of the first row from being read.
            if (novaCarga || anterior->controle != r.controle) {
                // At a change of load the total was already printed above, so only a change of
                // invoice inside a load prints it here.
                if (analitico && !novaCarga) {
                    totalDaNota();
                    linha += 2;
                }
                // In the analytic map the invoice line is a heading over its products, hence the
                // bold, which is switched off before they are printed.
                imp.Negrito(analitico);
                imp.Imprime(QStringLiteral("NF: ") + r.notaFiscal, linha, 5);
                if (!analitico) {
                    quantidade(r.quantidadeUnidade, 28, QStringLiteral("UN"), 42);
                    quantidade(r.quantidadeCaixa, 53, QStringLiteral("CX"), 66);
                }
                imp.Imprime(QStringLiteral("[   ]"), linha, 75);
                imp.Imprime(QStringLiteral("REM: ") + r.nomeDoRemetente.left(15), linha, 88);
                imp.Imprime(QStringLiteral("DES: ") + r.nomeDoDestinatario.left(100), linha, 130);
                imp.Imprime(r.pedido.rightJustified(9), linha, 176);
                imp.Negrito(false);
                imp.LinhaHorizontal(true, linha + 1, 5, 192);
                linha += 2;
            }
            if (analitico) {
                imp.Imprime(r.codigoDoProdutoCliente, linha, 8);
                imp.Imprime(r.descricao.left(60), linha, 25);
                quantidade(r.quantidadeUnidade, 122, QStringLiteral("UN"), 135);
                // The DUN14 is preferred; the EAN13 is printed only when the product has none.
                imp.Imprime(r.dun14.isEmpty() ? r.ean13 : r.dun14, linha, 142);
                quantidade(r.quantidadeCaixa, 172, QStringLiteral("CX"), 188);
                caixasDaNota += r.quantidadeCaixa;
                ++linha;
            }
            // Points into the caller's list, which stays unchanged while the pages are drawn.
            anterior = &r;
            if (linha > kUltimaLinhaDoMapa && i + 1 < linhas.size()) {
                imp.NovaPagina();
                ++pagina;
                cabecalho();
            }
        }
        // No later row closes the last invoice, so its total is printed here.
        if (analitico && anterior)
            totalDaNota();
    });
}

// Prints the invoices grouped by store, with a subtotal for each and a general total at the end.
// An empty list still gives the head and a general total of zeros.
print::PageDocument previsaoDeCarregamento(const QList<NotaDaPrevisao> &notas, const QString &razaoSocial, const QDate &hoje)
{
    print::PageSetup setup = print::PageSetup::a4(false);
    setup.marginsMm = {0, 0, 0, 0};
    setup.title = QStringLiteral("RELATORIO DE PREVISAO DE CARREGAMENTO");
    return print::drawPages(setup, [&](print::Canvas &canvas) {
        shell::TImpressao imp;
        imp.DefineSistema(&canvas);
        imp.DefineAlturaDaLinha(kPassoDaLinhaDaPrevisao);
        imp.DefineFonte(QStringLiteral("Courier New"));
        imp.DefineTamanhoDaFonte(7);
        int pagina = 1, linha = 0;
        const QString traco(150, u'-'), tracoDoTotal(99, u'-');
        const auto cabecalho = [&] {
            imp.Imprime(razaoSocial, 2, 6);
            imp.Imprime(QStringLiteral("PAGINA:  ") + text::formatFloat(u"0", pagina), 2, 190);
            imp.Imprime(QStringLiteral("RELATORIO DE PREVISAO DE CARREGAMENTO"), 3, 6);
            imp.Imprime(text::dateToStr(hoje), 3, 190);
            imp.Imprime(traco, 4, 6);
            imp.Imprime(QStringLiteral("DESTINATARIO"), 5, 6);
            imp.Imprime(QStringLiteral("REMETENTE"), 5, 40);
            imp.Imprime(QStringLiteral("CTRC"), 5, 74);
            imp.Imprime(QStringLiteral("NOTA FISCAL"), 5, 89);
            imp.Imprime(QStringLiteral("VOLUMES"), 5, 108);
            imp.Imprime(QStringLiteral("PESO BRUTO"), 5, 125);
            imp.Imprime(QStringLiteral("PESO CUBADO"), 5, 147);
            imp.Imprime(QStringLiteral("CUBAGEM"), 5, 172);
            imp.Imprime(QStringLiteral("VALOR NOTA"), 5, 191);
            imp.Imprime(traco, 6, 6);
            linha = 7;
        };
        // Holds the five totals in the order of the columns, so that invoices, subtotals and the
        // general total share one printing function.
        struct Somas {
            double volumes = 0, pesoBruto = 0, pesoCubado = 0, cubagem = 0, valor = 0;
            void soma(const NotaDaPrevisao &n)
            {
                volumes += n.volumes;
                pesoBruto += n.pesoBruto;
                pesoCubado += n.pesoCubado;
                cubagem += n.cubagem;
                valor += n.valor;
            }
        };
        const auto valores = [&](const Somas &s) {
            imp.ImprimeValor(QStringLiteral("#######"), 7, linha, 109, s.volumes);
            imp.ImprimeValor(kPeso, 10, linha, 125, s.pesoBruto);
            imp.ImprimeValor(kPeso, 10, linha, 147, s.pesoCubado);
            imp.ImprimeValor(kPeso, 10, linha, 168, s.cubagem);
            imp.ImprimeValor(kPeso, 10, linha, 191, s.valor);
        };
        // Changes the page when the lines are used up and an invoice is still to come. A true
        // result therefore also means that proxima is a valid index, on which the caller below
        // relies.
        const auto quebra = [&](qsizetype proxima) {
            if (linha <= kUltimaLinhaDaPrevisao || proxima >= notas.size())
                return false;
            imp.NovaPagina();
            ++pagina;
            cabecalho();
            return true;
        };
        cabecalho();
        Somas geral;
        qsizetype i = 0;
        while (i < notas.size()) {
            const QString loja = notas[i].destinatario;
            Somas daLoja;
            imp.Imprime(loja.left(20), linha, 6);
            while (i < notas.size() && notas[i].destinatario == loja) {
                const NotaDaPrevisao &n = notas[i];
                imp.Imprime(n.remetente.left(20), linha, 40);
                imp.Imprime(n.conhecimento, linha, 74);
                imp.Imprime(n.notaFiscal, linha, 89);
                // A sum of one invoice, made only to print its values through the same columns as
                // the totals.
                Somas so;
                so.soma(n);
                valores(so);
                daLoja.soma(n);
                geral.soma(n);
                ++linha;
                ++i;
                // the store goes on under its name on the new page
                if (quebra(i) && notas[i].destinatario == loja)
                    imp.Imprime(loja.left(20), linha, 6);
            }
            // If the page broke after the store's last invoice, its subtotal opens the new page,
            // without the store's name.
            imp.Imprime(tracoDoTotal, linha, 75);
            ++linha;
            imp.Imprime(QStringLiteral("SUB TOTAL"), linha, 75);
            valores(daLoja);
            linha += 3;
            // The result is not needed here: the next store prints its own name in any case.
            quebra(i);
        }
        imp.Imprime(tracoDoTotal, linha, 75);
        ++linha;
        imp.Imprime(QStringLiteral("TOTAL GERAL"), linha, 75);
        valores(geral);
    });
}

} // namespace cv::loads
