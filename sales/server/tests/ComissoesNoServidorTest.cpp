// The commission road through the wire, on each engine: the rules of the commission, the one
// selection with its options, the receipt with its invoices and payable (never paying an invoice
// twice, refusing a list changed since it was shown), the print marking and the cancellation
// that frees the invoices and cancels the payable.
#include "appserver/db/Database.h"
#include "appserver/db/tests/DbFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "sales/commissions/Consultas.h"
#include "sales/commissions/RegrasDeComissao.h"
#include "sales/server/tests/FaturasDeComissao.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::P;
using data::ClientDataSet;
namespace sql = cv::sales::consultas;

namespace {

// The server's clock in these tests. The default search period ends on this day, and the payable
// of a receipt is due on it.
const QDateTime kAgora(QDate(2026, 12, 18), QTime(10, 30));
QString s(const char *t) { return QString::fromUtf8(t); }

// An invoice's amounts, its rate in per cent and the seller's two switches as stored text, with
// the base and the commission they must give.
struct CasoDaFatura {
    const char *nome;
    double valor, icms, desconto, percentual;
    const char *deduzIcms, *deduzDesconto;
    double base, comissao;
};

TEST(RegrasDeComissao, invoiceBaseAndCommissionFollowTheSellerSwitches)
{
    // Worked from the first row: 1000 less 120 of ICMS is a base of 880, and 5% of it is 44.00.
    // With the discount of 10 deducted as well, the base is 870 and the commission 43.50.
    const CasoDaFatura casos[] = {
        {"icms deducted, discount kept", 1000, 120, 10, 5, "SIM", "NAO", 880, 44.00},
        {"both deducted", 1000, 120, 10, 5, "SIM", "SIM", 870, 43.50},
        {"neither deducted", 1000, 120, 10, 5, "NAO", "NAO", 1000, 50.00},
        {"an empty switch deducts", 1000, 120, 10, 5, "", "", 870, 43.50},
        {"rate zero", 1000, 120, 10, 0, "SIM", "NAO", 880, 0},
        {"half cent to even, down", 2.5, 0, 0, 5, "SIM", "SIM", 2.5, 0.12},   // 0.125
        {"half cent to even, up", 7.5, 0, 0, 5, "SIM", "SIM", 7.5, 0.38},     // 0.375
    };
    for (const CasoDaFatura &c : casos) {
        SCOPED_TRACE(c.nome);
        const sales::ValoresDaFatura f{c.valor, c.icms, c.desconto};
        const sales::RegrasDoVendedor r{s(c.deduzIcms), s(c.deduzDesconto)};
        EXPECT_DOUBLE_EQ(sales::baseDaFatura(f, r), c.base);
        // The tolerance is far below a cent, so a tie rounded the wrong way, 0.13 instead of 0.12,
        // would fail.
        EXPECT_NEAR(sales::comissaoDaFatura(f, r, c.percentual), c.comissao, 1e-9);
    }
}

TEST(RegrasDeComissao, billBaseTakesTheInvoiceDiscountOnlyOnceLiquidated)
{
    // Both sellers deduct the ICMS; they differ in the discount, which the second switch governs.
    const sales::RegrasDoVendedor deduz{s("SIM"), s("SIM")}, mantem{s("SIM"), s("NAO")};
    struct Caso {
        const char *nome;
        // In order: the freight, its ICMS, the discount of the invoice, and whether that invoice
        // is liquidated.
        sales::ValoresDoConhecimento c;
        sales::RegrasDoVendedor r;
        double base, comissao;
    } casos[] = {
        {"freight less icms", {200, 24, 0, false}, deduz, 176, 8.80},
        {"liquidated discount deducted", {200, 24, 10, true}, deduz, 166, 8.30},
        {"discount of an open invoice", {200, 24, 10, false}, deduz, 176, 8.80},
        {"seller keeps the discount", {200, 24, 10, true}, mantem, 176, 8.80},
        {"seller keeps the icms", {200, 24, 10, true}, {s("NAO"), s("SIM")}, 190, 9.50},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_DOUBLE_EQ(sales::baseDoConhecimento(c.c, c.r), c.base);
        EXPECT_NEAR(sales::comissaoDoConhecimento(c.c, c.r, 5), c.comissao, 1e-9);
    }
}

// Sends the options through CBOR and back, the form in which the query method receives them; a
// field lost on the way would quietly widen or narrow a search.
TEST(RegrasDeComissao, optionsTravelWhole)
{
    sales::OpcoesDaSelecao o;
    o.periodo = s(sales::periodo::Vencimento);
    // Differs from what a new object holds, so reading false back shows that the value travelled
    // and is not just the default.
    o.todasAsSeries = false;
    o.series = {s("F01"), s("F02")};
    o.situacao = s(sales::faturas::LiquidadasParcial);
    o.cnpjDoCliente = s("61.234.567/0001-17");
    o.filialDoVendedor = s("01");
    o.vendedorInicial = s("001");
    o.vendedorFinal = s("009");
    o.vendedorParecido = s("0%");
    o.faturaInicial = s("5");
    o.faturaFinal = s("77");
    o.dataInicial = QDate(2026, 1, 2);
    o.dataFinal = QDate(2026, 3, 4);
    const sales::OpcoesDaSelecao d = sales::OpcoesDaSelecao::deCbor(o.emCbor());
    EXPECT_EQ(d.periodo, o.periodo);
    EXPECT_FALSE(d.todasAsSeries);
    EXPECT_EQ(d.series, o.series);
    EXPECT_EQ(d.situacao, o.situacao);
    EXPECT_EQ(d.cnpjDoCliente, o.cnpjDoCliente);
    // Three fields checked at once by joining them: 001, 009 and 0%.
    EXPECT_EQ(d.vendedorInicial + d.vendedorFinal + d.vendedorParecido, s("0010090%"));
    EXPECT_EQ(d.faturaInicial + d.faturaFinal, s("577"));
    EXPECT_EQ(d.dataInicial, o.dataInicial);
    EXPECT_EQ(d.dataFinal, o.dataFinal);
}

using sales::test::kCliente;

// Walks the commission road as the screen does. The fatura helper writes an invoice into the
// database, seleciona asks for the list and opens it, devida adds up what is due, and gera sends
// the list back with that total to make the receipt. Calls and data sets share one broker, while c
// reads and alters the tables directly.
class Comissoes : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kAgora);
        c = f->connection();
        // Seller 981 deducts the ICMS but not the discount and has a document; 982 has the same
        // switches and no document, which a receipt needs.
        c->exec(s("Insert into VENDEDOR (Vendedor, Filial, Nome, CnpjCpf, DeduzIcms, DeduzDesconto, PagaAcrescimo) values "
                  "('981', '01', 'PAULO TESTE', '529.982.247-25', 'SIM', 'NAO', 'NAO'), "
                  "('982', '01', 'SEM DOCUMENTO', '', 'SIM', 'NAO', 'NAO')"));
        // Both sellers serve the same client at 5%, so an invoice belongs to each of them and the
        // seller filter decides how often it is listed.
        c->exec(s("Insert into ClienteVendedor (Filial, Cnpj, Vendedor, Comissao) values ('01', :C, '981', 5), ('01', :C, '982', 5)"),
                {P(s("C"), s(kCliente))});
    }
    void TearDown() override
    {
        // A plain pointer to a broker obtained from the fixture, so it is cleared before the
        // fixture goes.
        m_financeiro = nullptr;
        c = {};
        f.reset();
    }
    QString v(const QString &sql, const data::Params &p = {}) { return c->scalar(sql, p).toString().trimmed(); }
    int n(const QString &sql, const data::Params &p = {}) { return c->scalar(sql, p).toInt(); }

    // Writes one invoice. The credits are the amounts received, one per instalment, and 0 means
    // nothing received yet; the defaults describe a liquidated invoice of series F01 issued inside
    // the default period.
    void fatura(const char *numero, double valor, double icms, QList<double> creditos, const char *situacao = "BAIXADA",
                const char *serie = "F01", QDate emissao = QDate(2026, 12, 10), QList<QDate> liquidacoes = {})
    {
        sales::test::gravaFatura(*c, {numero, valor, icms, creditos, situacao, serie, emissao, liquidacoes});
    }

    QVariant chama(const char *metodo, QList<QVariant> args)
    {
        // The arguments are matched by position on the server, so the order of the list must be
        // that of the method.
        QList<remote::Arg> a;
        for (const QVariant &x : args)
            a << remote::Arg(x);
        return financeiro().appServer().call(QLatin1String(metodo), a);
    }
    // One session for the method and the dataset: the query is the session's.
    remote::ConnectionBroker &financeiro()
    {
        if (!m_financeiro)
            m_financeiro = &f->broker(remote::identity::Faturamento);
        return *m_financeiro;
    }
    sales::OpcoesDaSelecao opcoes(const char *vendedor = "981")
    {
        // What is not set here keeps its default: every series, the issue date as the period and
        // invoices liquidated in full. The test cases change one of these at a time or a few
        // together.
        sales::OpcoesDaSelecao o;
        o.filialDoVendedor = s("01");
        // The same code at both ends makes a range of one seller.
        o.vendedorInicial = o.vendedorFinal = s(vendedor);
        o.dataInicial = QDate(2026, 12, 1);
        o.dataFinal = QDate(2026, 12, 18);
        return o;
    }
    // The selection as the screen opens it.
    std::unique_ptr<ClientDataSet> seleciona(const sales::OpcoesDaSelecao &o, const char *variante = "R")
    {
        // The call must come before the open: it leaves the query in the session, and the data
        // set, which is given no command text of its own, then reads it through the provider. The
        // variant R lists one row per invoice, B one per bill.
        chama(sql::MetodoConsulta, {s(variante), o.emCbor()});
        auto ds = std::make_unique<ClientDataSet>();
        ds->setRemoteServer(&financeiro());
        ds->setProviderName(QLatin1String(sql::ProviderComissoes));
        ds->open();
        return ds;
    }
    QStringList faturas(ClientDataSet &ds)
    {
        // Moves the cursor to the end, so a test with several rows must locate the one it wants
        // before reading fields.
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName("Fatura")->asString().trimmed();
        return out;
    }
    double devida(ClientDataSet &ds)
    {
        // Repeats on the client the sum a receipt is checked against: the commission is worked out
        // per invoice and then added up.
        double t = 0;
        // A seller code on the row means that a receipt has already paid this invoice, so it adds
        // nothing to the due.
        for (ds.first(); !ds.eof(); ds.next())
            if (ds.fieldByName("CodigoDoVendedor")->isNull())
                t += sales::comissaoDaFatura({ds.fieldByName("ValorOriginal")->asFloat(), ds.fieldByName("Icms")->asFloat(),
                                              ds.fieldByName("Desconto")->asFloat()},
                                             {ds.fieldByName("DeduzIcms")->asString(), ds.fieldByName("DeduzDesconto")->asString()},
                                             ds.fieldByName("Comissao")->asFloat());
        return t;
    }
    QString gera(ClientDataSet &ds, double comissao, const char *vendedor = "981")
    {
        // The whole list travels with the total, which lets the server compare the two. The
        // document is sent empty on purpose of the check that the stored seller's is used. The
        // answer is the number of the new receipt.
        return chama(sql::MetodoGerarRecibo, {s("01"), s("01"), s(vendedor), s(""), s("SIM"), s("NAO"), s("NAO"), s("MASTER"), comissao,
                                              QVariant::fromValue(ds.data()), s("PAULO TESTE")})
            .toString();
    }
    QString recusa(ClientDataSet &ds, double comissao, const char *vendedor = "981")
    {
        // An empty answer means that nothing was refused, and therefore that a receipt has been
        // stored.
        try {
            gera(ds, comissao, vendedor);
        } catch (const data::RemoteError &e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    test::BancoDoTeste banco{"cvcom_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    // Not owned here: filled on the first use by financeiro and kept for the rest of the test, so
    // that later calls find the same session.
    remote::ConnectionBroker *m_financeiro = nullptr;
};

TEST_F(Comissoes, eachOptionSelectsItsInvoices)
{
    fatura("00009801", 1000, 120, {1000});                                              // liquidated whole
    fatura("00009802", 500, 60, {200}, "ATIVA");                                        // partly received
    fatura("00009803", 300, 36, {0}, "ATIVA");                                          // open
    fatura("00009804", 400, 48, {400}, "BAIXADA", "F02");                               // another series
    fatura("00009805", 100, 12, {100}, "BAIXADA", "F01", QDate(2026, 11, 20));          // issued before the period
    fatura("00009806", 100, 12, {0}, "CANCELADA");
    // Each case starts from the default options, alters them with muda and names the invoices
    // expected, in the order of the list.
    struct Caso {
        const char *nome;
        std::function<void(sales::OpcoesDaSelecao &)> muda;
        QStringList esperadas;
    } casos[] = {
        {"liquidated whole", [](auto &) {}, {"00009801", "00009804"}},
        {"open", [](auto &o) { o.situacao = s(sales::faturas::EmAberto); }, {"00009803"}},
        {"liquidated whole or part", [](auto &o) { o.situacao = s(sales::faturas::Liquidadas); }, {"00009801", "00009802", "00009804"}},
        {"liquidated part", [](auto &o) { o.situacao = s(sales::faturas::LiquidadasParcial); }, {"00009802"}},
        {"all but cancelled", [](auto &o) { o.situacao = s(sales::faturas::Todas); }, {"00009801", "00009802", "00009803", "00009804"}},
        {"chosen series", [](auto &o) { o.situacao = s(sales::faturas::Todas); o.todasAsSeries = false; o.series = {s("F02")}; },
         {"00009804"}},
        {"no series chosen is the branch's own",
         [](auto &o) { o.situacao = s(sales::faturas::Todas); o.todasAsSeries = false; }, {"00009801", "00009802", "00009803"}},
        {"invoice range", [](auto &o) { o.situacao = s(sales::faturas::Todas); o.faturaInicial = s("9802"); o.faturaFinal = s("9803"); },
         {"00009802", "00009803"}},
        {"another client", [](auto &o) { o.cnpjDoCliente = s("11.222.333/0001-81"); }, {}},
        {"the client", [](auto &o) { o.cnpjDoCliente = s(kCliente); }, {"00009801", "00009804"}},
        {"whole last day, earlier period", [](auto &o) { o.dataInicial = QDate(2026, 11, 1); o.dataFinal = QDate(2026, 11, 20); },
         {"00009805"}},
        {"by due date", [](auto &o) { o.periodo = s(sales::periodo::Vencimento); o.dataInicial = QDate(2027, 1, 9);
                                      // The invoices issued on 10 December fall due thirty days
                                      // later, on 9 January 2027, so a period of that single day
                                      // finds the two liquidated ones.
                                      o.dataFinal = QDate(2027, 1, 9); }, {"00009801", "00009804"}},
        {"by liquidation", [](auto &o) { o.periodo = s(sales::periodo::Liquidacao); o.dataInicial = QDate(2026, 11, 23);
                                         // Issued on 20 November and received on the 23rd,
                                         // 00009805 is found by its liquidation date although its
                                         // issue date is outside this period.
                                         o.dataFinal = QDate(2026, 11, 23); }, {"00009805"}},
        {"seller like", [](auto &o) { o.vendedorParecido = s("98_"); o.vendedorInicial = o.vendedorFinal = s("000"); },
         {"00009801", "00009804", "00009801", "00009804"}},
        {"seller without clients", [](auto &o) { o.vendedorInicial = o.vendedorFinal = s("983"); }, {}},
    };
    // Two seller cases deserve care. The pattern 98_ matches 981 and 982 even though the range
    // asks for 000, so the two invoices are listed once for each seller. Seller 983 has no clients
    // and gives an empty list, not an error.
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        sales::OpcoesDaSelecao o = opcoes();
        k.muda(o);
        auto ds = seleciona(o);
        // Compared as a list, so the order of the rows is checked along with the selection.
        EXPECT_EQ(faturas(*ds), k.esperadas);
    }
    // the liquidated whole: credit, ICMS of its bill and the seller's switches on the row
    auto ds = seleciona(opcoes());
    ASSERT_TRUE(ds->locate("Fatura", "00009801"));
    EXPECT_DOUBLE_EQ(ds->fieldByName("ValorLiquidado")->asFloat(), 1000);
    EXPECT_DOUBLE_EQ(ds->fieldByName("Icms")->asFloat(), 120);
    EXPECT_DOUBLE_EQ(ds->fieldByName("Desconto")->asFloat(), 0);
    EXPECT_EQ(ds->fieldByName("DeduzIcms")->asString().trimmed(), "SIM");
    EXPECT_DOUBLE_EQ(ds->fieldByName("Comissao")->asFloat(), 5);
    EXPECT_TRUE(ds->fieldByName("CodigoDoVendedor")->isNull());
    // the liquidation period is refused for open invoices
    sales::OpcoesDaSelecao o = opcoes();
    // An open invoice has no liquidation date to compare, so the pair is refused at the call,
    // before any data set is opened.
    o.periodo = s(sales::periodo::Liquidacao);
    o.situacao = s(sales::faturas::EmAberto);
    EXPECT_THROW(chama(sql::MetodoConsulta, {s("R"), o.emCbor()}), data::RemoteError);
}

// Checks that instalments are summed into their invoice and do not multiply its rows, while the
// bill variant does give a row to each bill.
TEST_F(Comissoes, instalmentsMakeOneRowAndBillsOneEach)
{
    // two instalments, received with a discount of 10.00 over both
    fatura("00009811", 1000, 120, {600, 390});
    auto ds = seleciona(opcoes());
    ASSERT_EQ(faturas(*ds), QStringList{"00009811"});
    // The credits 600 and 390 make 990, and what is missing from 1000 is the discount of 10.
    EXPECT_DOUBLE_EQ(ds->fieldByName("ValorLiquidado")->asFloat(), 990);
    EXPECT_DOUBLE_EQ(ds->fieldByName("Desconto")->asFloat(), 10);
    EXPECT_DOUBLE_EQ(ds->fieldByName("Icms")->asFloat(), 120);
    // 5% of 1000 - 120. The discount of 10 does not lower it, because seller 981 does not deduct
    // it.
    EXPECT_NEAR(devida(*ds), 44.00, 1e-9);
    // by bill: one row per bill with its freight
    c->exec(s("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
              "Conhecimento, FreteIcms, FreteTotal, SituacaoDaImpressaoDoCtrc) values ('01', '000000098119', '01', '01', '01', 'U', "
              "'98119', 24, 200, 'IMPRESSO')"));
    // Ties the new bill to the invoice; with the bill the invoice was created with, it now has
    // two.
    c->exec(s("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) values "
              "('01', '000000098119', '01', '00009811', 'F01')"));
    auto b = seleciona(opcoes(), "B");
    EXPECT_EQ(b->recordCount(), 2);
    ASSERT_TRUE(b->locate("Conhecimento", "98119"));
    EXPECT_DOUBLE_EQ(b->fieldByName("FreteTotal")->asFloat(), 200);
    EXPECT_DOUBLE_EQ(b->fieldByName("FreteIcms")->asFloat(), 24);
    // Selected again because the list opened earlier was read before the second bill existed; 120
    // and 24 now make 144.
    ds = seleciona(opcoes());
    EXPECT_DOUBLE_EQ(ds->fieldByName("Icms")->asFloat(), 144);   // the invoice's ICMS over its bills
}

// Follows a receipt from the shown list to its stored rows and its payable, then makes a second
// one from what was left out.
TEST_F(Comissoes, receiptPaysTheShownInvoicesWithItsPayable)
{
    fatura("00009821", 1000, 120, {1000});
    fatura("00009822", 500, 60, {500});
    fatura("00009823", 200, 24, {190});          // a discount of 10.00 the seller does not deduct
    fatura("00009824", 300, 36, {0}, "ATIVA");   // open: never selected
    auto ds = seleciona(opcoes());
    ASSERT_EQ(ds->recordCount(), 3);
    // 5% of 880, of 440 and of 176, which is 74.80 in all. The last invoice has a discount of 10,
    // not deducted for this seller.
    EXPECT_NEAR(devida(*ds), 44.00 + 22.00 + 8.80, 1e-9);
    // dropping one of three lowers the due by its commission
    ASSERT_TRUE(ds->locate("Fatura", "00009822"));
    // Takes the row out of the client's list alone; nothing is applied, and the invoice stays in
    // the database, free for a later receipt.
    ds->remove();
    EXPECT_NEAR(devida(*ds), 52.80, 1e-9);
    // a due that is not the list's is refused: the list changed since it was shown
    EXPECT_NE(recusa(*ds, 75.00), QString());
    // The refusal comes before anything is kept, so the number 0000000001 is still free for the
    // receipt below.
    EXPECT_EQ(n(s("Select Count(*) from ReciboDeVendedor")), 0);

    const QString numero = gera(*ds, 52.80);
    EXPECT_EQ(numero, "0000000001");
    const data::Params k{P(s("N"), numero)};
    const data::DataPacket r = c->query(s("Select Situacao, ValorDaComissao, CnpjCpf, Usuario, DeduzIcms, DeduzDesconto, FilialVendedor, "
                                          "CodigoDoVendedor, ContaPagarFilialLancamento, ContaPagarControle from ReciboDeVendedor where "
                                          "Filial='01' and NumeroDoRecibo=:N"),
                                        k);
    ASSERT_EQ(r.rows.size(), 1);
    const data::Row &x = r.rows.first();
    EXPECT_EQ(x.value(0).toString().trimmed(), "AGUARDANDO IMPRESSAO");
    EXPECT_NEAR(x.value(1).toDouble(), 52.80, 1e-9);
    EXPECT_EQ(x.value(2).toString().trimmed(), "529.982.247-25");   // the stored seller's, not the screen's empty one
    EXPECT_EQ(x.value(3).toString().trimmed(), "MASTER");
    EXPECT_EQ(x.value(4).toString().trimmed() + x.value(5).toString().trimmed(), "SIMNAO");
    EXPECT_EQ(x.value(6).toString().trimmed() + x.value(7).toString().trimmed(), "01981");
    // The receipt keeps the key of its payable in these two columns, and the queries below reach
    // the payable through it. The payable's Chave, 010000000001, is the branch 01 followed by the
    // receipt number.
    const data::Params conta{P(s("FL"), x.value(8).toString().trimmed()), P(s("CT"), x.value(9).toString().trimmed())};
    EXPECT_EQ(conta[0].value.toString(), "01");
    EXPECT_EQ(v(s("Select Fatura from ReciboDeVendedorFatura where NumeroDoRecibo=:N order by Fatura"), k), "00009821");
    // Two invoices, since the dropped one must not be tied to the receipt.
    EXPECT_EQ(n(s("Select Count(*) from ReciboDeVendedorFatura where NumeroDoRecibo=:N"), k), 2);
    EXPECT_NEAR(c->scalar(s("Select ComissaoDevida from ReciboDeVendedorFatura where Fatura='00009823'")).toDouble(), 8.80, 1e-9);
    // The discount is recorded on the receipt's row even though it did not lower the commission.
    EXPECT_NEAR(c->scalar(s("Select Desconto from ReciboDeVendedorFatura where Fatura='00009823'")).toDouble(), 10, 1e-9);
    EXPECT_NEAR(c->scalar(s("Select Icms from ReciboDeVendedorFatura where Fatura='00009821'")).toDouble(), 120, 1e-9);
    // the payable: the seller as supplier, the receipt as its document, one instalment due today
    EXPECT_EQ(v(s("Select TipoDeConta || '|' || Chave || '|' || Fornecedor from CONTAPAGAR where FilialLancamento=:FL and Controle=:CT"), conta),
              "RCV|010000000001|529.982.247-25");
    EXPECT_NEAR(c->scalar(s("Select ValorDaCompra from CONTAPAGAR where FilialLancamento=:FL and Controle=:CT"), conta).toDouble(), 52.80, 1e-9);
    EXPECT_EQ(v(s("Select Conta || Custo from CONTAPAGAR where FilialLancamento=:FL and Controle=:CT"), conta), "00070007");
    EXPECT_EQ(n(s("Select Count(*) from CONTAPAGARDUPLICATA where FilialLancamento=:FL and Controle=:CT and SituacaoDaDuplicata='ABERTA'"),
                conta),
              1);
    EXPECT_EQ(c->scalar(s("Select Vencimento from CONTAPAGARDUPLICATA where FilialLancamento=:FL and Controle=:CT"), conta).toDateTime().date(),
              kAgora.date());

    // a new search loads the paid ones marked and shows only the dropped one
    auto de_novo = seleciona(opcoes());
    // The two paid invoices are still listed, marked with the seller's code, next to the one that
    // was dropped.
    EXPECT_EQ(de_novo->recordCount(), 3);
    ASSERT_TRUE(de_novo->locate("Fatura", "00009821"));
    EXPECT_EQ(de_novo->fieldByName("CodigoDoVendedor")->asString().trimmed(), "981");
    EXPECT_NEAR(devida(*de_novo), 22.00, 1e-9);
    // The whole list is sent, paid rows included, with a due that counts the unmarked one alone:
    // 22.00 is accepted, so marked rows are passed over and not refused.
    EXPECT_EQ(gera(*de_novo, 22.00), "0000000002");
}

TEST_F(Comissoes, anInvoiceIsNeverPaidTwice)
{
    fatura("00009831", 1000, 120, {1000});
    // Both lists are read before the first receipt, as on two workstations with the same search
    // open.
    auto primeira = seleciona(opcoes());
    auto segunda = seleciona(opcoes());
    ASSERT_EQ(gera(*primeira, 44.00), "0000000001");
    // the other workstation's list still shows it unpaid
    EXPECT_TRUE(segunda->fieldByName("CodigoDoVendedor")->isNull());
    // The due agrees with the list that was sent, so the refusal has to come from the invoice's
    // present state in the database and not from the total.
    EXPECT_TRUE(recusa(*segunda, 44.00).contains(s("já foi paga")));
    EXPECT_EQ(n(s("Select Count(*) from ReciboDeVendedor")), 1);
    EXPECT_EQ(n(s("Select Count(*) from CONTAPAGAR where TipoDeConta='RCV'")), 1);
}

TEST_F(Comissoes, refusalsWriteNothing)
{
    fatura("00009841", 1000, 120, {1000});
    fatura("00009842", 300, 36, {0}, "ATIVA");
    // every invoice dropped
    auto ds = seleciona(opcoes());
    // The list holds one invoice, the open one not being selected, so removing a single row
    // empties it.
    ds->first();
    ds->remove();
    EXPECT_EQ(recusa(*ds, 0), s("Não há Registros para geração de Recibo!"));
    // a seller with no CNPJ or CPF
    auto sem = seleciona(opcoes("982"));
    // The sum is right and the invoice is liquidated: the missing document of seller 982 is what
    // stops the receipt.
    EXPECT_TRUE(recusa(*sem, 44.00, "982").contains(s("não possui nenhum CNPJ ou CPF")));
    // an open invoice slipped into the list
    data::DataPacket p = seleciona(opcoes())->data();
    // Changes nothing but the number in the packet, so the row still looks liquidated; the server
    // has to look the invoice up instead of believing the row.
    p.rows.first()[p.indexOf(s("Fatura"))] = s("00009842");
    QString erro;
    try {
        chama(sql::MetodoGerarRecibo, {s("01"), s("01"), s("981"), s(""), s("SIM"), s("NAO"), s("NAO"), s("MASTER"), 16.20,
                                       QVariant::fromValue(p), s("X")});
    } catch (const data::RemoteError &e) {
        erro = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(erro.contains(s("não está liquidada"))) << erro.toStdString();
    // a branch without its commission posting rule: the payable is refused and the receipt with it
    c->exec(s("Delete from LancamentoAutomaticoContaECusto where Filial='01' and TipoDeLancamento=:T"),
            {P(s("T"), s(sql::LancamentoDeComissao))});
    auto semRegra = seleciona(opcoes());
    EXPECT_TRUE(recusa(*semRegra, 44.00).contains(s("não configurado"))) << recusa(*semRegra, 44.00).toStdString();
    // Counted once after the whole series of refusals, so a receipt left behind by any of them
    // would show here.
    EXPECT_EQ(n(s("Select Count(*) from ReciboDeVendedor")), 0);
    EXPECT_EQ(n(s("Select Count(*) from ReciboDeVendedorFatura")), 0);
    // the seller with an empty list: no clients, no rows
    EXPECT_TRUE(seleciona(opcoes("983"))->isEmpty());
}

// Asking whether a receipt may be printed and marking it as printed are two separate calls; the
// first must leave the state alone.
TEST_F(Comissoes, printingAsksFirstAndMarksOnlyOnThePrinter)
{
    fatura("00009851", 1000, 120, {1000});
    const QString numero = gera(*seleciona(opcoes()), 44.00);
    // Reads the table again at each use, so a change made by the call before it is seen.
    const auto situacao = [&] { return v(s("Select Situacao from ReciboDeVendedor where NumeroDoRecibo=:N"), {P(s("N"), numero)}); };
    // a preview closed without printing: asked, never marked
    EXPECT_TRUE(chama(sql::MetodoImpressao, {s("01"), numero}).toBool());
    EXPECT_EQ(situacao(), "AGUARDANDO IMPRESSAO");
    // A receipt of another branch and an unknown number are answered with false, not with an
    // exception.
    EXPECT_FALSE(chama(sql::MetodoImpressao, {s("02"), numero}).toBool());   // another branch's
    EXPECT_FALSE(chama(sql::MetodoImpressao, {s("01"), s("0000000099")}).toBool());
    EXPECT_TRUE(chama(sql::MetodoMarcaImpresso, {s("01"), numero}).toBool());
    EXPECT_EQ(situacao(), "DOCUMENTO IMPRESSO");
    // Marking a second time is accepted and leaves the state as it is, so a reprint needs no
    // special path.
    EXPECT_TRUE(chama(sql::MetodoMarcaImpresso, {s("01"), numero}).toBool());   // a reprint
    EXPECT_EQ(situacao(), "DOCUMENTO IMPRESSO");
}

// Goes through the states that refuse a cancellation (not printed, payable already paid, already
// cancelled) and the one that allows it.
TEST_F(Comissoes, cancellationFreesTheInvoicesAndCancelsThePayable)
{
    fatura("00009861", 1000, 120, {1000});
    const QString numero = gera(*seleciona(opcoes()), 44.00);
    const data::Params k{P(s("N"), numero)};
    // Turns the three outcomes into text: ok, false, or the message of the refusal. It sends OUTRO
    // as the user, a name the server must not take over.
    const auto cancela = [&]() -> QString {
        try {
            return chama(sql::MetodoCancelar, {s("01"), numero, s("OUTRO")}).toBool() ? s("ok") : s("false");
        } catch (const data::RemoteError &e) {
            return QString::fromUtf8(e.what());
        }
    };
    EXPECT_EQ(cancela(), s("Recibo ainda não foi impresso!"));
    chama(sql::MetodoMarcaImpresso, {s("01"), numero});
    // The payable's key is read once from the receipt and used for the checks both before and
    // after the cancellation.
    const data::Params conta{P(s("FL"), v(s("Select ContaPagarFilialLancamento from ReciboDeVendedor where NumeroDoRecibo=:N"), k)),
                             P(s("CT"), v(s("Select ContaPagarControle from ReciboDeVendedor where NumeroDoRecibo=:N"), k))};
    // paid meanwhile: refused with the payment message, nothing undone
    c->exec(s("Update CONTAPAGARDUPLICATA set SituacaoDaDuplicata='LIQUIDADA' where FilialLancamento=:FL and Controle=:CT"), conta);
    EXPECT_EQ(cancela(), s("Atenção...Não é mais possível Cancelar este Recibo de Vendedor!\rMotivo -> Já foi efetuado o pagamento do Recibo."));
    // The invoice is still tied to the receipt, so the refusal undid nothing.
    EXPECT_EQ(n(s("Select Count(*) from ReciboDeVendedorFatura where NumeroDoRecibo=:N"), k), 1);
    c->exec(s("Update CONTAPAGARDUPLICATA set SituacaoDaDuplicata='ABERTA' where FilialLancamento=:FL and Controle=:CT"), conta);

    EXPECT_EQ(cancela(), s("ok"));
    EXPECT_EQ(v(s("Select Situacao from ReciboDeVendedor where NumeroDoRecibo=:N"), k), "CANCELADO");
    // The receipt itself stays as CANCELADO while its invoice rows go; losing those rows is what
    // makes the invoice free again.
    EXPECT_EQ(n(s("Select Count(*) from ReciboDeVendedorFatura where NumeroDoRecibo=:N"), k), 0);
    EXPECT_EQ(v(s("Select SituacaoDaDuplicata from CONTAPAGARDUPLICATA where FilialLancamento=:FL and Controle=:CT"), conta), "CANCELADA");
    EXPECT_EQ(n(s("Select Count(*) from CONTAPAGAROBSERVACAO where FilialLancamento=:FL and Controle=:CT and Observacao like '%MASTER%'"), conta),
              1);   // the session's user, not the one sent
    EXPECT_EQ(cancela(), s("Recibo já esta Cancelado!"));
    EXPECT_FALSE(chama(sql::MetodoImpressao, {s("01"), numero}).toBool());
    // the invoice is free again for a new receipt
    auto ds = seleciona(opcoes());
    EXPECT_TRUE(ds->fieldByName("CodigoDoVendedor")->isNull());
    // The next number is 0000000002: the cancelled receipt keeps its own.
    EXPECT_EQ(gera(*ds, 44.00), "0000000002");
}

TEST_F(Comissoes, clientCodesRenumberedAfterTheHighest)
{
    // Leaves a single client with a code, 41, so the highest one is known before the renumbering.
    c->exec(s("Update CLIENTE set CodigoDoCliente=NULL"));
    c->exec(s("Update CLIENTE set CodigoDoCliente='000000000041' where Cnpj=:C"), {P(s("C"), s(kCliente))});
    const int clientes = n(s("Select Count(*) from CLIENTE"));
    const QVariant r = f->socket(remote::identity::Comercial).appServer().call(QLatin1String(sql::MetodoRenumera), {});
    EXPECT_EQ(r.toInt(), clientes);
    // The lowest code is already 42, so the client that held 41 was given a new code like the
    // others.
    EXPECT_EQ(v(s("Select Min(CodigoDoCliente) from CLIENTE")), "000000000042");
    // As many codes as clients, starting after 41: with ten clients they would run from 42 to 51.
    // Together with the distinct count below, this leaves no gap and no duplicate.
    EXPECT_EQ(v(s("Select Max(CodigoDoCliente) from CLIENTE")), s("%1").arg(41 + clientes, 12, 10, QLatin1Char('0')));
    EXPECT_EQ(n(s("Select Count(distinct CodigoDoCliente) from CLIENTE")), clientes);
}

// Builds its own server instead of using the fixture, because the session must belong to another
// user. ADMINISTRADOR has level 9 and is refused all the same: the name decides, not the level.
TEST(RenumeracaoDeClientes, onlyMasterRenumbersAndTheServerSaysSo)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvren_"};
    // Set before the server is built, since the options are handed over in its constructor.
    banco.opcoes.user = appserver::UserIdentity{s("ADMINISTRADOR"), s("9"), s("01")};
    test::ServerFixture f(banco.opcoes);
    auto c = f.connection();
    c->exec(s("Update CLIENTE set CodigoDoCliente=NULL"));
    EXPECT_THROW(f.socket(remote::identity::Comercial).appServer().call(QLatin1String(sql::MetodoRenumera), {}), data::RemoteError);
    // The codes were cleared first, so one code found here would mean that rows were written
    // before the refusal.
    EXPECT_EQ(c->scalar(s("Select Count(*) from CLIENTE where CodigoDoCliente is not null")).toInt(), 0);
}

} // namespace
