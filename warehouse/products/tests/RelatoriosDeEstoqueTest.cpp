// The stock position reports: the rules as tables (the share of used positions, the typed
// position, the minimum-unit conversion and its groups) and each screen on the demo with a
// small fixture of positions, pallets and outgoing invoices, on each engine.
#include "warehouse/products/RelatoriosDeEstoque.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Accented messages stand in the source as UTF-8 bytes. Read through QLatin1String, each accented
// letter would turn into two characters and no comparison with the screen's text would match.
QString utfDosRelatorios(const char *s) { return QString::fromUtf8(s); }
// The client given to defineCliente in the screen tests. The invoice inserted in the sales test
// carries the same value in Cliente, so the chosen client and the stored row must go on agreeing.
const QString kClienteDoEstoque = QStringLiteral("61.234.567/0001-17");

// The first argument counts active positions, the second occupied ones: 3 over 2 give 150, 1 over
// 4 gives 25. With no active position there is nothing to divide by, so the result is an empty
// optional rather than 0.
TEST(RegrasDosRelatoriosDeEstoque, percentualSoComPosicoesAtivas)
{
    EXPECT_FALSE(warehouse::PercentualUtilizado(0, 3).has_value()) << "inactive positions whose pallets still count";
    EXPECT_DOUBLE_EQ(*warehouse::PercentualUtilizado(2, 3), 150);
    EXPECT_DOUBLE_EQ(*warehouse::PercentualUtilizado(4, 1), 25);
}

TEST(RegrasDosRelatoriosDeEstoque, posicaoDigitada)
{
    // Digits alone are trimmed, padded with zeros to six places and searched exactly, so " 7 "
    // becomes 000007 and an empty box 000000. A text with a letter in it stays as typed and is
    // marked as not exact.
    const struct {
        const char *digitado, *procura;
        bool exata;
    } casos[] = {{"12", "000012", true}, {" 7 ", "000007", true}, {"", "000000", true}, {"A1", "A1", false}, {"01-A", "01-A", false}};
    for (const auto &c : casos) {
        const warehouse::PosicaoPesquisada p = warehouse::PosicaoDaPesquisa(QLatin1String(c.digitado));
        EXPECT_EQ(p.texto, QLatin1String(c.procura)) << c.digitado;
        EXPECT_EQ(p.exata, c.exata) << c.digitado;
    }
}

// Boxes of 12 count twelve units each; a product's rows form one group only when they follow
// each other; a product without packagings counts as it was shipped, in "UN".
TEST(RegrasDosRelatoriosDeEstoque, menorUnidadeEGruposConsecutivos)
{
    // Fills product, unit and quantity only; qtdMenorUnidade, total and menorUnidade are left for
    // ConverteParaMenorUnidade to write.
    const auto linha = [](const char *produto, const char *unidade, double q) {
        warehouse::ProdutoVendido v;
        v.codigoDoProduto = QLatin1String(produto);
        v.unidade = QLatin1String(unidade);
        v.quantidade = q;
        return v;
    };
    // The factor is asked by product, not by unit, so the conversion itself must tell which rows
    // to multiply: P1's 10 CX become 120, while its 5 PC are already in the minimum unit and stay
    // 5.
    const auto fator = [](const QString &p) { return p == u"P1" ? 12.0 : 1.0; };
    const auto menor = [](const QString &p) { return p == u"P1" ? QStringLiteral("PC") : QStringLiteral("UN"); };
    // A group's total lands on its last row and the row before it holds 0, so 120 and 5 give {0,
    // 125}. With P2 between them the two P1 rows are separate groups, each carrying its own total.
    const struct {
        QList<warehouse::ProdutoVendido> linhas;
        QList<double> menores, totais;
    } casos[] = {
        {{linha("P1", "CX", 10), linha("P1", "PC", 5)}, {120, 5}, {0, 125}},
        {{linha("P1", "CX", 10), linha("P2", "UN", 8), linha("P1", "PC", 5)}, {120, 8, 5}, {120, 8, 5}},
        {{linha("P3", "CX", 4)}, {4}, {4}},
    };
    for (const auto &c : casos) {
        // The conversion writes its results into the list it receives and the cases are const, so
        // each case works on a copy.
        QList<warehouse::ProdutoVendido> l = c.linhas;
        warehouse::ConverteParaMenorUnidade(l, fator, menor);
        for (int i = 0; i < l.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(l[i].qtdMenorUnidade, c.menores[i]);
            EXPECT_DOUBLE_EQ(l[i].total, c.totais[i]);
        }
        // The unit name also comes from the product: P3 was shipped in CX but ends up labelled UN.
        EXPECT_EQ(l.last().menorUnidade, l.last().codigoDoProduto == u"P1" ? QStringLiteral("PC") : QStringLiteral("UN"));
    }
}

// Members are destroyed in reverse order of declaration, so the server fixture goes before the
// database it was built on; banco must stay declared ahead of f.
struct RelatoriosDeEstoque : ::testing::Test {
    RelatoriosDeEstoque() : banco("cvrde_")
    {
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        logistica = &f->broker(remote::identity::Logistica);
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Login = QStringLiteral("MASTER");
        // A print ends up in vistas as a page document that the tests can read. The hook set
        // before is kept, because this one captures the fixture and must not outlive it.
        anterior = print::setPagePreviewHook([this](const print::PageDocument &d) { vistas << d; });
        auto c = f->connection();
        // line 07: four positions of their own, T1 and T2 active
        for (int i = 1; i <= 4; ++i) {
            // The screens search by description: T00001 is 000012, and T00002 to T00004 are A1-02
            // to A1-04. T00003 and T00004 are inactive, which the map and the search tests rely
            // on.
            const QString codigo = QStringLiteral("T0000%1").arg(i);
            c->exec(QStringLiteral("Insert Into LOCALIZACAO (Filial, CodigoDeLocalizacao, Descricao, AreaDeColeta, Ativo) Values ('01', :C, :D, 'NAO', :A)"),
                    {texto("C", codigo), texto("D", i == 1 ? QStringLiteral("000012") : QStringLiteral("A1-0%1").arg(i)),
                     texto("A", i <= 2 ? QStringLiteral("SIM") : QStringLiteral("NAO"))});
            // The content 07 is what ties these positions to the line typed in the map test.
            c->exec(QStringLiteral("Insert Into LOCALIZACAOITEM (Filial, CodigoDeLocalizacao, TipoDeLocalizacao, Conteudo) Values ('01', :C, '000001', '07')"),
                    {texto("C", codigo)});
        }
    }
    ~RelatoriosDeEstoque() override
    {
        // Put back before the members go, since a later preview would otherwise append to a
        // destroyed list.
        print::setPagePreviewHook(anterior);
        // Objects released with deleteLater wait for an event loop, and none runs here; they are
        // flushed while the server and the database still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static data::Param texto(const char *n, const QString &v) { return data::Param{QLatin1String(n), v}; }
    void palete(const char *produto, const char *lote, const char *posicao, const char *entrada = nullptr)
    {
        // One row is one pallet; the balance of 2 CX is the same for all, as the tests count rows
        // and not boxes. Without an entry invoice a null string is passed for EntradaControle.
        f->connection()->exec(QStringLiteral("Insert into PRODUTOESTOQUELOTE (Filial, CodigoDoProduto, Lote, Localizacao, Saldo, Unidade, EntradaFilialLancamento, "
                                             "EntradaControle) values ('01', :P, :L, :Pos, 2, 'CX', '01', :E)"),
                              {texto("P", QLatin1String(produto)), texto("L", QLatin1String(lote)), texto("Pos", QLatin1String(posicao)),
                               texto("E", entrada ? QLatin1String(entrada) : QString())});
    }
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    remote::ConnectionBroker *logistica = nullptr;
    ui::RecordingMessageSink sink;
    print::PagePreviewHook anterior;
    QList<print::PageDocument> vistas;
};

TEST_F(RelatoriosDeEstoque, mapaContaPosicoesAtivasEPaletes)
{
    CV_REQUIRE_ENGINE();
    palete("0000000001", "M1", "T00003");
    palete("0000000001", "M2", "T00003");   // one position, two pallets: twice occupied
    palete("0000000002", "M3", "T00004");
    warehouse::TForm_MapaDePosicoes t(logistica);
    // The form lives on the stack, so Qt must not delete it when it closes.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.Edit_Linha->setText(QStringLiteral("07"));
    t.Edit_Ate->setText(QStringLiteral("07"));
    t.Button_Calcular->click();
    ASSERT_EQ(t.ClientDataSet_Resultado->recordCount(), 1);
    EXPECT_EQ(t.ClientDataSet_Resultado->fieldByName(QStringLiteral("TotalDePosicoes"))->asInteger(), 2);
    EXPECT_EQ(t.ClientDataSet_Resultado->fieldByName(QStringLiteral("PosicoesOcupadas"))->asInteger(), 3);
    EXPECT_EQ(t.Label_Utilizado->text(), QStringLiteral("150,00")) << "the pallets stand on inactive positions";

    // With no active position left the pallets are still counted, and the share is blank instead
    // of zero.
    f->connection()->exec(QStringLiteral("Update LOCALIZACAO set Ativo = 'NAO' where CodigoDeLocalizacao like 'T%'"));
    t.Button_Calcular->click();
    EXPECT_EQ(t.Label_TotalAtivas->text(), QStringLiteral("0"));
    EXPECT_EQ(t.Label_TotalOcupadas->text(), QStringLiteral("3"));
    EXPECT_TRUE(t.Label_Utilizado->text().isEmpty()) << "no share of nothing";

    // The sink gathers messages until cleared, and the next check compares its whole content.
    sink.clear();
    t.Edit_Linha->setText(QStringLiteral("80"));
    t.Edit_Ate->setText(QStringLiteral("90"));
    t.Button_Calcular->click();
    EXPECT_EQ(sink.texts(), QStringList{utfDosRelatorios("Linha não encontrada")});
    EXPECT_EQ(t.ClientDataSet_Resultado->recordCount(), 0) << "each calculation starts empty";
}

TEST_F(RelatoriosDeEstoque, posicoesPorProdutoAcimaDoNumero)
{
    CV_REQUIRE_ENGINE();
    // Each lot is a pallet of its own though all share one position, so product 1 counts four and
    // product 2 three.
    for (const char *l : {"A", "B", "C", "D"})
        palete("0000000001", l, "T00001");
    for (const char *l : {"E", "F", "G"})
        palete("0000000002", l, "T00002");
    warehouse::TForm_PosicaoPorProduto t(logistica);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    // The limit is exclusive: above 3 leaves only the product with four, above 2 brings both, 3 +
    // 4 = 7 in the sum, and above 4 brings none.
    const struct {
        int acimaDe;
        QStringList produtos;
        const char *soma;
    } casos[] = {{3, {QStringLiteral("PAR-10")}, "4"}, {2, {QStringLiteral("KIT-FIX"), QStringLiteral("PAR-10")}, "7"}, {4, {}, "0"}};
    // Both products would pass a limit of 1, so the empty result can only come from the missing
    // client.
    t.Edit_Posicoes->setValue(1);
    t.Button_Ok->click();
    EXPECT_EQ(t.ClientDataSet_Resultado->recordCount(), 0) << "no client, no products";
    ASSERT_TRUE(t.defineCliente(kClienteDoEstoque));
    EXPECT_FALSE(t.Edit_Cliente->text().isEmpty());
    for (const auto &c : casos) {
        SCOPED_TRACE(c.acimaDe);
        t.Edit_Posicoes->setValue(c.acimaDe);
        t.Button_Ok->click();
        QStringList achados;
        for (t.ClientDataSet_Resultado->first(); !t.ClientDataSet_Resultado->eof(); t.ClientDataSet_Resultado->next())
            achados << t.ClientDataSet_Resultado->fieldByName(QStringLiteral("CodigoDoProdutoCliente"))->asString().trimmed();
        EXPECT_EQ(achados, c.produtos) << "fewest first";
        EXPECT_EQ(t.Edit_Soma->text(), QLatin1String(c.soma));
    }
}

TEST_F(RelatoriosDeEstoque, conteudoDaPosicaoPeloNomeEImpressao)
{
    CV_REQUIRE_ENGINE();
    palete("0000000001", "N1", "T00001", "000000009502");
    palete("0000000002", "N2", "T00003");
    warehouse::TForm_ProdutoPorLocalizacao t(logistica);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    // A1 matches three descriptions and the screen settles on A1-02, which holds no pallet; A1-03
    // typed in full reaches T00003 and its one pallet. Digits come back padded in the box, even
    // when nothing is found.
    const struct {
        const char *digitado, *noCampo, *nome;   // nome null: not found
        int paletes;
    } casos[] = {{"12", "000012", "000012", 1}, {"A1", "A1", "A1-02", 0}, {"A1-03", "A1-03", "A1-03", 1}, {"99", "000099", nullptr, 0}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        sink.clear();
        t.Edit_Posicao->setText(QLatin1String(c.digitado));
        t.Button_Pesquisar->click();
        EXPECT_EQ(t.Edit_Posicao->text(), QLatin1String(c.noCampo));
        EXPECT_EQ(t.Edit_NomeDaPosicao->text(), c.nome ? QLatin1String(c.nome) : QString());
        EXPECT_EQ(sink.texts(), c.nome ? QStringList{} : QStringList{utfDosRelatorios("Posição não encontrada.")});
        // The result set may be closed after a search, and then counts as 0 pallets.
        EXPECT_EQ(t.ClientDataSet_Resultado->active() ? t.ClientDataSet_Resultado->recordCount() : 0, c.paletes);
    }
    // The loop ended on a position that does not exist, so a good search is repeated to have a row
    // to show and print.
    t.Edit_Posicao->setText(QStringLiteral("12"));
    t.Button_Pesquisar->click();
    // The twelve-digit control 000000009502 is shown by its last eight digits.
    EXPECT_EQ(t.Detalhes[1]->text(), QStringLiteral("00009502")) << "the entry invoice that brought the pallet";
    vistas.clear();
    t.BitBtn_Imprimir->click();
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(vistas[0].setup.landscape);
    const QStringList textos = vistas[0].pages.value(0).texts();
    EXPECT_TRUE(textos.contains(QStringLiteral("PAR-10")));
    EXPECT_TRUE(textos.contains(QStringLiteral("00009502")));
    EXPECT_TRUE(textos.contains(QStringLiteral("   1"))) << "the page number";
}

// Boxes through the largest unit's factor, grouped only when consecutive; the print refused
// before a validated search, then ordered by the quantity in minimum units.
TEST_F(RelatoriosDeEstoque, vendidosNaMenorUnidadeEImpressaoDepoisDaValidacao)
{
    CV_REQUIRE_ENGINE();
    auto c = f->connection();
    const QDate hoje = QDate::currentDate();
    // Issued at 18:00 and not at midnight, so a period whose end is today at 00:00 would lose the
    // invoice.
    c->exec(QStringLiteral("Insert into NOTAFISCALDESAIDA (FilialLancamento, Controle, Filial, Emissao, Cliente) values ('01', '000000008141', '01', :E, :C)"),
            {data::Param{QStringLiteral("E"), QDateTime(hoje, QTime(18, 0)), data::FieldType::DateTime}, texto("C", kClienteDoEstoque)});
    // The sequence puts product 2 between the two rows of product 1, which keeps those in separate
    // groups. Ten boxes are expected as 1000, so the demo's factor for this product is 100.
    const struct {
        const char *seq, *produto, *unidade;
        double q;
    } itens[] = {{"001", "0000000001", "PC", 50}, {"002", "0000000002", "UN", 20}, {"003", "0000000001", "CX", 10}};
    for (const auto &i : itens)
        c->exec(QStringLiteral("Insert into NOTAFISCALDESAIDAITEM (FilialLancamento, Controle, Sequencia, CodigoDoProduto, Quantidade, Unidade) "
                               "values ('01', '000000008141', :S, :P, :Q, :U)"),
                {texto("S", QLatin1String(i.seq)), texto("P", QLatin1String(i.produto)), data::Param{QStringLiteral("Q"), i.q, data::FieldType::Float},
                 texto("U", QLatin1String(i.unidade))});
    warehouse::TForm_CurvaAbcVendidos t(logistica);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    sink.clear();
    // Nothing was searched yet, so Validado does not allow the print: one message and no preview.
    t.BitBtn_Imprimir->click();
    EXPECT_EQ(sink.texts(), QStringList{utfDosRelatorios("O Moviento não foi passado pela validação")});
    EXPECT_TRUE(vistas.isEmpty());
    ASSERT_TRUE(t.defineCliente(kClienteDoEstoque));
    t.Button_Ok->click();
    const QList<warehouse::ProdutoVendido> l = t.linhas();
    ASSERT_EQ(l.size(), 3) << "today's invoice at 18:00 is in the period";
    const struct {
        const char *unidade;
        double menor, total;
    } esperados[] = {{"PC", 50, 50}, {"UN", 20, 20}, {"CX", 1000, 1000}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].unidade, QLatin1String(esperados[i].unidade));
        EXPECT_DOUBLE_EQ(l[i].qtdMenorUnidade, esperados[i].menor);
        EXPECT_DOUBLE_EQ(l[i].total, esperados[i].total) << "the screws' two rows are apart: two groups";
    }
    EXPECT_TRUE(t.Validado);
    t.BitBtn_Imprimir->click();
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_FALSE(vistas[0].setup.landscape);
    const QStringList textos = vistas[0].pages.value(0).texts();
    // Quantities are printed padded to four places, hence the blanks before 50. indexOf gives -1
    // for a missing text, and both are checked first because -1 would pass the order comparison.
    const qsizetype caixas = textos.indexOf(QStringLiteral("1000")), pecas = textos.indexOf(QStringLiteral("  50"));
    ASSERT_GE(caixas, 0);
    ASSERT_GE(pecas, 0);
    EXPECT_LT(caixas, pecas) << "largest quantity in minimum units first";
}

TEST_F(RelatoriosDeEstoque, paletesForaDoPicking)
{
    CV_REQUIRE_ENGINE();
    auto c = f->connection();
    c->exec(QStringLiteral("Update PRODUTO set AreaDeColeta = 'T00001' where CodigoDoProduto = '0000000001'"));
    // A null picking position is the edge case: in SQL a plain "different from" comparison with
    // null is not true and would drop Q4, yet the pallet is expected in the count.
    c->exec(QStringLiteral("Update PRODUTO set AreaDeColeta = null where CodigoDoProduto = '0000000002'"));
    palete("0000000001", "Q1", "T00001");   // in its picking position: not counted
    palete("0000000001", "Q2", "T00002");
    palete("0000000001", "Q3", "T00003");
    palete("0000000002", "Q4", "T00002");   // a product with no picking position
    warehouse::TForm_QuantiadePallets t(logistica);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    sink.clear();
    t.Button_Calcular->click();
    EXPECT_EQ(sink.texts(), QStringList{utfDosRelatorios("Movimento não encontrado para este cliente")});
    ASSERT_TRUE(t.defineCliente(kClienteDoEstoque));
    t.Button_Calcular->click();
    // Q2 and Q3 make 2 for PAR-10, Q4 makes 1 for the other product, and the larger count comes
    // first.
    ASSERT_EQ(t.ClientDataSet_Resultado->recordCount(), 2);
    t.ClientDataSet_Resultado->first();
    EXPECT_EQ(t.ClientDataSet_Resultado->fieldByName(QStringLiteral("CodigoDoProdutoCliente"))->asString().trimmed(), QStringLiteral("PAR-10"));
    EXPECT_EQ(t.ClientDataSet_Resultado->fieldByName(QStringLiteral("Quantidade"))->asInteger(), 2);
    t.ClientDataSet_Resultado->next();
    EXPECT_EQ(t.ClientDataSet_Resultado->fieldByName(QStringLiteral("Quantidade"))->asInteger(), 1);
}

} // namespace
