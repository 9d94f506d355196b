// A campaign's invoices, re-opening and re-activation on each engine over the wire on the demo:
// one invoice per store with its materials and its campaign link, once; a stale store list, a
// wrong state, series or CFOP refused by name with nothing written; a re-opening that gives the
// balances back with movements only while nothing was received and nothing invoiced; a
// re-activation that removes the unprinted invoices and is refused as soon as one was printed.
#include "appserver/db/Database.h"
#include "invoices/server/NfImprimeServidor.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "sales/campaigns/Consultas.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using data::Param;
namespace sql = cv::sales::consultas;

namespace {

// The expected messages, such as "Já foi Gerado nota Fiscal desta Campanha!", contain accents and
// are compared character for character, so literals have to be decoded as UTF-8. SQL text and
// parameters go through the same helper to keep one conversion throughout.
QString nq(const char *s) { return QString::fromUtf8(s); }
// The server clock is set to this instant, so the tests can compare an emission time exactly and
// derive "today" and "tomorrow" without depending on the day they run. The delivery fixture dates
// its list one day earlier, at 2026-12-20 07:00.
const QDateTime kAgoraDasNotas(QDate(2026, 12, 21), QTime(9, 30));
constexpr auto kCampanha = "0000000001";

// Shared ground of the tests here: a test database, a server started on it, and a direct
// connection to the same data. The operations under test go through the server's socket, while
// preparation and checks mostly use the direct connection, so a result is read from the tables and
// not taken from the reply alone.
class NotasDaCampanhaPeloFio : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This has to come before the server is built. If SetUp ends here, f and c stay empty,
        // which is why TearDown resets both without using them and the derived fixture tests c
        // before going on.
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kAgoraDasNotas);
        c = f->connection();
    }
    void TearDown() override
    {
        // The connection was obtained from the server fixture, so the handle is let go first and
        // the fixture destroyed after it. Reversing the two would leave c holding a connection
        // whose provider is gone.
        c = {};
        f.reset();
    }
    // The store list as the invoice screen reads it for the session's branch.
    data::DataPacket lojas(const char *campanha = kCampanha)
    {
        // The resulting packet is also the input of gera: tests keep it, edit its rows and send it
        // back, so its columns must be the ones the generation method looks for. The branch is
        // fixed at 01, as in the other helpers that act for the session.
        return c->query(QLatin1String(sql::LojasAFaturar), {Param{nq("Filial"), nq("01")}, Param{nq("CodigoDaCampanha"), QLatin1String(campanha)}});
    }
    // Common path of the remote methods that answer with a boolean and hand the reason back
    // through a trailing by-reference argument. Returning both as a pair lets a test compare
    // outcome and text in one expectation; an accepted call is expected to give {true, ""}.
    std::pair<bool, QString> chama(const char *metodo, QList<remote::Arg> args)
    {
        QString motivo;
        // The reference points at the local string, so it must outlive the call, and it goes last
        // because the wrappers pass only the inputs, in order. The list is taken by value, so the
        // append does not reach the caller's copy.
        args.append(remote::Arg::ref(motivo));
        const bool ok = f->socket(remote::identity::Comercial).appServer().call(QLatin1String(metodo), args).toBool();
        return {ok, motivo};
    }
    // The defaults form a request that is accepted for the demo campaign. A refusal test can
    // therefore change a single argument and know that this argument caused the refusal.
    std::pair<bool, QString> gera(const data::DataPacket &p, const char *uf = "SP", const char *serie = "NF", const char *cfop = "949",
                                  const char *obs = "MATERIAL PROMOCIONAL SEM VALOR COMERCIAL")
    {
        return chama(sql::MetodoGeracaoDeNF, {remote::Arg(QVariant::fromValue(p)), remote::Arg(nq(uf)), remote::Arg(nq(serie)),
                                              remote::Arg(nq(cfop)), remote::Arg(nq(obs))});
    }
    std::pair<bool, QString> abre(const char *campanha = kCampanha)
    {
        return chama(sql::MetodoAbrirCampanha, {remote::Arg(nq("01")), remote::Arg(nq(campanha))});
    }
    std::pair<bool, QString> reativa(const char *campanha = kCampanha)
    {
        return chama(sql::MetodoReAtivarCampanha, {remote::Arg(nq("01")), remote::Arg(nq(campanha))});
    }
    // The order of the two campaigns matters: the first is emptied into the second and disappears,
    // the second receives. Swapping them is itself one of the refusal cases below.
    std::pair<bool, QString> agrupa(const char *juntada, const char *receptora = kCampanha)
    {
        return chama(sql::MetodoAgruparCampanha, {remote::Arg(nq("01")), remote::Arg(nq(juntada)), remote::Arg(nq(receptora))});
    }
    // A campaign of brand 00001 with the demo campaign's first store (009701 and 009704) and a
    // store of its own (009702), open and not invoiced.
    void campanhaAJuntar(const char *filial, const char *numero, const char *bandeira = "00001")
    {
        // One set of named parameters serves all four inserts, so the campaign, brand, store and
        // material rows are sure to share the same key.
        const data::Params k{Param{nq("F"), nq(filial)}, Param{nq("N"), nq(numero)}, Param{nq("B"), nq(bandeira)}};
        c->exec(nq("Insert into CampanhaVRK (Filial, CodigoDaCampanha, Cnpj, DescricaoDaCampanha, NFGerada, CampanhaLiberada, Avulso) values "
                   "(:F, :N, '61.234.567/0001-17', 'REFORCO DE NATAL', 'NAO', 'NAO', 'NAO')"), k);
        c->exec(nq("Insert into CampanhaBandeira (Filial, CodigoDaCampanha, CodigoDaBandeira, Descricao) values (:F, :N, :B, 'MAGAZINE')"), k);
        // Ordem restarts at 00001 within this campaign. Its second store therefore has 00002,
        // which the demo campaign already uses for another store, so grouping has to give it a new
        // position.
        c->exec(nq("Insert into CampanhaDestino (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Ordem, Fantasia, NumeroDaLoja) "
                   "values (:F, :N, :B, '73.444.555/0001-04', '00001', 'LOJA SE', '0000000101'), "
                   "(:F, :N, :B, '73.444.555/0003-68', '00002', 'LOJA SUL', '0000000103')"), k);
        // The quantities cover the three grouping outcomes: 009701 is already in the shared store
        // and must be added up, 009704 is new to that store and needs a new sequence, and 009702
        // arrives with a store of its own.
        c->exec(nq("Insert into CampanhaProdutos (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Sequencia, CodigoDoProduto, "
                   "Quantidade) values (:F, :N, :B, '73.444.555/0001-04', '0001', '009701', 10), (:F, :N, :B, '73.444.555/0001-04', '0002', "
                   "'009704', 5), (:F, :N, :B, '73.444.555/0003-68', '0001', '009702', 3)"), k);
    }
    // The stores and materials of a campaign, one line each.
    QStringList linhasDa(const char *numero)
    {
        QStringList l;
        // The left join keeps a store that has no material: it would show up as a line with blank
        // product fields and quantity 0 instead of vanishing from the comparison. Ordering by
        // store position and then sequence makes the list comparable as a whole on each engine.
        for (const data::Row &r : c->query(nq("Select D.CnpjDestinatario, D.Ordem, P.Sequencia, P.CodigoDoProduto, P.Quantidade from CampanhaDestino D "
                                              "left join CampanhaProdutos P on (P.Filial=D.Filial and P.CodigoDaCampanha=D.CodigoDaCampanha and "
                                              "P.CodigoDaBandeira=D.CodigoDaBandeira and P.CnpjDestinatario=D.CnpjDestinatario) where D.Filial='01' "
                                              "and D.CodigoDaCampanha=:N Order by D.Ordem, P.Sequencia"),
                                           {Param{nq("N"), nq(numero)}})
                                     .rows)
            l << QStringList{r.value(0).toString().trimmed(), r.value(1).toString().trimmed(), r.value(2).toString().trimmed(),
                             r.value(3).toString().trimmed(), QString::number(r.value(4).toDouble())}
                     .join(u' ');
        return l;
    }
    // Trimming removes the padding that fixed-width character columns can bring back, so one
    // expected text serves whichever engine is running. Counts read through here are compared as
    // text too, as in "0".
    QString v(const QString &sql) { return c->scalar(sql).toString().trimmed(); }
    // The count is not limited to a branch, so an invoice of the demo campaign written under a
    // wrong branch would be noticed as well.
    int notas() { return c->scalar(nq("Select Count(*) from NOTAFISCALDESAIDA where CodigoDaCampanhaVRK='0000000001'")).toInt(); }
    // Puts the stock of branch 01 into one line such as "009701=950 009702=288", ordered by
    // product. Comparing the whole line also shows a change in a product the campaign should not
    // have touched.
    QString saldos()
    {
        QStringList t;
        for (const data::Row &r : c->query(nq("Select CodigoDoProduto, Saldo from ProdutoVRK where Filial='01' Order by CodigoDoProduto")).rows)
            t << r.value(0).toString().trimmed() + u'=' + QString::number(r.value(1).toDouble());
        return t.join(u' ');
    }
    // The printing screen's two steps on one invoice: numbered, then marked printed.
    void imprime(const QString &controle)
    {
        // Both steps share one transaction, so the invoice is numbered and marked together. The
        // re-activation test runs the first step alone to get an invoice that has a number but
        // does not count as printed.
        db::Transaction tx(*c);
        const invoices::server::AutorDaNota autor{nq("MASTER"), nq("01"), kAgoraDasNotas};
        invoices::server::atualizaNota(*c, autor, nq("01"), controle, {}, nq("NF"));
        invoices::server::marcaNotaImpressa(*c, autor, nq("01"), controle);
        tx.commit();
    }
    // Members are destroyed in reverse order of declaration, so the database has to stay above the
    // server and the connection that use it. SetUp also reads its options to start the server.
    test::BancoDoTeste banco{"cvnfcamp_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
};

TEST_F(NotasDaCampanhaPeloFio, oneInvoicePerStoreWithItsMaterialsAndCampaignLinkOnce)
{
    // The packet is kept because the end of the test sends the very same one again, after the
    // campaign has been invoiced.
    const data::DataPacket p = lojas();
    ASSERT_EQ(p.rows.size(), 2);
    EXPECT_EQ(gera(p), (std::pair<bool, QString>{true, QString()}));
    EXPECT_EQ(v(nq("Select NFGerada from CampanhaVRK where Filial='01' and CodigoDaCampanha='0000000001'")), nq("SIM"));

    // The left join means an invoice lacking its CFOP row still appears and then fails on the
    // "SAIDA 5 949" check, while a second CFOP row would raise the row count above 2. Ordering by
    // recipient fixes which store is row 0 and which is row 1.
    const data::DataPacket n = c->query(
        nq("Select N.FilialLancamento, N.Controle, N.Filial, N.SerieDaNotaFiscal, N.NotaFiscal, N.Emissao, N.Cliente, N.Remetente, "
           "N.Destinatario, N.Situacao, N.Observacao, N.FilialVRK, N.CodigoDaCampanhaVRK, N.ValorDoIcms, F.TipoDeOperacao, F.ClasseCfop, F.Cfop "
           "from NOTAFISCALDESAIDA N left join NOTAFISCALDESAIDACFOP F on (F.FilialLancamento=N.FilialLancamento and F.Controle=N.Controle) "
           "where N.CodigoDaCampanhaVRK='0000000001' Order by N.Destinatario"));
    ASSERT_EQ(n.rows.size(), 2);
    QStringList controles;
    for (int i = 0; i < 2; ++i) {
        const data::Row &r = n.rows.at(i);
        SCOPED_TRACE(i);
        const QString controle = r.value(1).toString().trimmed();
        // Kept in recipient order, so position 0 stands for the first store's invoice. The item
        // check further down uses this to turn a generated control number into a stable label.
        controles << controle;
        EXPECT_EQ(controle.size(), 12);
        // The launching branch and the issuing branch are checked together: "01" and "01" joined
        // give "0101".
        EXPECT_EQ(r.value(0).toString().trimmed() + r.value(2).toString().trimmed(), nq("0101"));
        EXPECT_EQ(r.value(3).toString().trimmed(), nq("NF"));
        EXPECT_TRUE(r.value(4).toString().trimmed().isEmpty());   // numbered when printed
        // Exact equality works because the server takes the time from the fixed clock and not from
        // the machine.
        EXPECT_EQ(r.value(5).toDateTime(), kAgoraDasNotas);
        EXPECT_EQ(r.value(6).toString().trimmed(), nq("61.234.567/0001-17"));
        EXPECT_EQ(r.value(7).toString().trimmed(), nq("61.234.567/0001-17"));
        EXPECT_EQ(r.value(9).toString().trimmed(), nq("AGUARDANDO IMPRESSAO"));
        EXPECT_EQ(r.value(10).toString().trimmed(), nq("MATERIAL PROMOCIONAL SEM VALOR COMERCIAL"));
        EXPECT_EQ(r.value(11).toString().trimmed() + u'/' + r.value(12).toString().trimmed(), nq("01/0000000001"));
        EXPECT_EQ(r.value(14).toString().trimmed() + u' ' + r.value(15).toString().trimmed() + u' ' + r.value(16).toString().trimmed(),
                  nq("SAIDA 5 949"));   // both stores are of the branch's state
    }
    EXPECT_EQ(n.rows.at(0).value(8).toString().trimmed(), nq("73.444.555/0001-04"));
    EXPECT_EQ(n.rows.at(1).value(8).toString().trimmed(), nq("73.444.555/0002-87"));
    EXPECT_NE(controles.at(0), controles.at(1));
    // 18% of 185,00 + 19,00 and of 277,50 + 88,80
    EXPECT_DOUBLE_EQ(n.rows.at(0).value(13).toDouble(), 36.72);
    // 18% of 366.30 is 65.934, stored as 65.93. Rounding each item first gives 49.95 + 15.98,
    // which is 65.93 as well, so the header agrees with the sum of its items.
    EXPECT_DOUBLE_EQ(n.rows.at(1).value(13).toDouble(), 65.93);

    QStringList itens;
    // Items are reached through the join to their invoice, on both key columns, because the
    // campaign number is read from the invoice header. The order by recipient and sequence matches
    // the expected list below.
    for (const data::Row &r : c->query(nq("Select I.Controle, I.Sequencia, I.CodigoDoProduto, I.Quantidade, I.ValorUnitario, I.TotalDoItem, "
                                          "I.AliquotaDeIcms, I.Icms, I.Unidade from NOTAFISCALDESAIDAITEM I join NOTAFISCALDESAIDA N on "
                                          "(N.FilialLancamento=I.FilialLancamento and N.Controle=I.Controle) where "
                                          "N.CodigoDaCampanhaVRK='0000000001' Order by N.Destinatario, I.Sequencia"))
                                  .rows) {
        QStringList l{controles.indexOf(r.value(0).toString().trimmed()) == 0 ? nq("loja1") : nq("loja2"), r.value(1).toString().trimmed(),
                      r.value(2).toString().trimmed()};
        // Columns 3 to 7 are the numeric ones: quantity, unit price, item total, ICMS rate and
        // ICMS. Formatting them as numbers drops trailing zeros, so a stored 1.8500 and 1.85 both
        // read "1.85" whatever scale the engine returns.
        for (int i = 3; i <= 7; ++i)
            l << QString::number(r.value(i).toDouble());
        l << r.value(8).toString().trimmed();
        itens << l.join(u' ');
    }
    // The third line traces as 150 x 1.85 = 277.5, and 18% of that is 49.95. The fourth is 12 x
    // 7.4 = 88.8, whose 18% is 15.984 and is kept as 15.98. Sequences start again at 001 for each
    // invoice.
    EXPECT_EQ(itens, (QStringList{nq("loja1 001 009701 100 1.85 185 18 33.3 UN"), nq("loja1 002 009703 20 0.95 19 18 3.42 PC"),
                                  nq("loja2 001 009701 150 1.85 277.5 18 49.95 UN"), nq("loja2 002 009702 12 7.4 88.8 18 15.98 UN")}));

    // the same list again, from a second workstation that listed it before the first one ran
    EXPECT_EQ(gera(p), (std::pair<bool, QString>{false, nq("Já foi Gerado nota Fiscal desta Campanha!")}));
    // The refusal text alone would not show that the repeated call left the invoices alone, so the
    // count is checked as well: still one for each of the two stores.
    EXPECT_EQ(notas(), 2);
}

TEST_F(NotasDaCampanhaPeloFio, aStaleListAWrongStateSeriesOrCfopAndAnotherBranchAreRefusedWritingNothing)
{
    const data::DataPacket p = lojas();
    // Each variant starts as a copy of a valid listing and differs in one respect, so the server's
    // complaint can be tied to that difference.
    data::DataPacket semUma = p;
    // The list is now one store short of what the campaign holds, which the server sees as a store
    // added after the listing. The removed row is 73.444.555/0002-87, the store named in the
    // expected message.
    semUma.rows.removeLast();
    data::DataPacket comOutra = p;
    comOutra.rows.append(p.rows.first());
    // The appended row repeats the first store in every column but this one, so the unknown CNPJ
    // is what makes it foreign to the campaign. The column is found by name, which keeps the test
    // independent of the select's column order.
    comOutra.rows.last()[p.indexOf(nq("CnpjDestinatario"))] = nq("52.333.444/0001-42");
    data::DataPacket deOutraFilial = p;
    for (data::Row &r : deOutraFilial.rows)
        r[p.indexOf(nq("Filial"))] = nq("02");
    struct Caso {
        const char *nome;
        data::DataPacket pacote;
        const char *uf, *serie, *cfop, *motivo;
    };
    // The last case keeps the field definitions and drops the rows, so it tests an empty selection
    // and not a malformed packet. The rows before it pass a valid value in every position except
    // the one they are about.
    const Caso casos[] = {
        {"a store added since the listing", semUma, "SP", "NF", "949",
         "A Loja 73.444.555/0002-87 foi incluída na Campanha depois da consulta! Consulte a Campanha novamente."},
        {"a store removed since the listing", comOutra, "SP", "NF", "949",
         "A Loja 52.333.444/0001-42 não está mais na Campanha! Consulte a Campanha novamente."},
        {"another state than the branch's", p, "RJ", "NF", "949", "O Estado informado não é o da Filial 01 (SP)!"},
        {"another series", p, "SP", "UNI", "949", "As Notas Fiscais de Campanha são da série NF!"},
        {"an input CFOP or none", p, "SP", "NF", "102", "Escolha um CFOP para esta Operacção!"},
        {"another branch's campaign", deOutraFilial, "SP", "NF", "949", "Campanha não Localizada ou a Campanha esta Imcompleta!"},
        {"no stores", data::DataPacket{p.fields, {}}, "SP", "NF", "949", "Você precisa secelionar os Destinos!"},
    };
    // The code must exist as an ENTRADA operation for its case to mean something: the refusal then
    // comes from the type of operation and not merely from a code missing in the table.
    c->exec(nq("Insert into CFOP (Cfop, TipoDeOperacao, Descricao) values ('102', 'ENTRADA', 'COMPRA')"));
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(gera(k.pacote, k.uf, k.serie, k.cfop), (std::pair<bool, QString>{false, nq(k.motivo)}));
        // Checked after every case and not once at the end, so a partial write is reported under
        // the case that caused it. The NFGerada flag is checked too, because setting it without
        // invoices would block the campaign's next generation.
        EXPECT_EQ(notas(), 0);
        EXPECT_EQ(v(nq("Select NFGerada from CampanhaVRK where Filial='01' and CodigoDaCampanha='0000000001'")), nq("NAO"));
    }

    // a campaign whose brand has no store lists nothing, and a packet naming it finds nothing
    c->exec(nq("Insert into CampanhaVRK (Filial, CodigoDaCampanha, Cnpj, DescricaoDaCampanha, NFGerada, CampanhaLiberada, Avulso) values "
               "('01', '0000007701', '61.234.567/0001-17', 'SEM LOJAS', 'NAO', 'NAO', 'NAO')"));
    // The brand row is there but no CampanhaDestino row follows, so the campaign exists and is
    // still incomplete.
    c->exec(nq("Insert into CampanhaBandeira (Filial, CodigoDaCampanha, CodigoDaBandeira, Descricao) values ('01', '0000007701', '00002', "
               "'SUPERBOM')"));
    EXPECT_TRUE(lojas("0000007701").rows.isEmpty());
    data::DataPacket vazia = p;
    // The rows still name the demo campaign's stores, and only the campaign number changes. The
    // packet is therefore not empty, and the refusal comes from the campaign lookup and not from
    // the "no stores" check.
    for (data::Row &r : vazia.rows)
        r[p.indexOf(nq("CodigoDaCampanha"))] = nq("0000007701");
    EXPECT_EQ(gera(vazia), (std::pair<bool, QString>{false, nq("Campanha não Localizada ou a Campanha esta Imcompleta!")}));
}

TEST_F(NotasDaCampanhaPeloFio, reOpeningGivesTheBalancesBackOnlyWhileNothingWasReceivedOrInvoiced)
{
    // Re-opening undoes a release, so the campaign is released first by the real method. That also
    // makes the balances below the product of the server's own deduction.
    ASSERT_EQ(chama(sql::MetodoLiberaCampanha, {remote::Arg(nq("01")), remote::Arg(nq(kCampanha)), remote::Arg(nq("MASTER"))}).first, true);
    // The release took the sum over both stores from each product: 1200 - (100 + 150) = 950, 300 -
    // 12 = 288 and 800 - 20 = 780. Product 009704 is not in the campaign and stays at 60.
    const QString liberada = nq("009701=950 009702=288 009703=780 009704=60");
    ASSERT_EQ(saldos(), liberada);
    // preparo creates one blocking condition and desfaz takes it away again, so every case starts
    // from the same released campaign and the order of the table does not matter.
    struct Caso {
        const char *nome, *preparo, *desfaz, *motivo;
    };
    const Caso casos[] = {
        {"received", "Insert into CampanhaProdutosRecebido (Filial, CodigoDaCampanha, CodigoDoProduto, QuantidadeRecebida, Saldo) values "
                     "('01', '0000000001', '009701', 5, 0)",
         "Delete from CampanhaProdutosRecebido", "Não é mais possível alterar esta Campanha, \rMotivo -> Já foi Efetuado recebimento de Material...!"},
        {"invoiced", "Update CampanhaVRK set NFGerada='SIM' where CodigoDaCampanha='0000000001'",
         "Update CampanhaVRK set NFGerada='NAO' where CodigoDaCampanha='0000000001'",
         "Esta Campanha já teve suas Notas Fiscais geradas! Re-Ative a Campanha antes de abri-la."},
        {"loose", "Update CampanhaVRK set Avulso='SIM' where CodigoDaCampanha='0000000001'",
         "Update CampanhaVRK set Avulso='NAO' where CodigoDaCampanha='0000000001'", "Esta Campanha é Avulsa e não Existe Entrada de Material!"},
        {"open", "Update CampanhaVRK set CampanhaLiberada='NAO' where CodigoDaCampanha='0000000001'",
         "Update CampanhaVRK set CampanhaLiberada='SIM' where CodigoDaCampanha='0000000001'",
         "Campanha ainda não esta Liberada para Entrada de Estoque!"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        c->exec(QLatin1String(k.preparo));
        EXPECT_EQ(abre(), (std::pair<bool, QString>{false, nq(k.motivo)}));
        // Undone before the balances are read. The undo touches no stock, so the comparison still
        // shows whether the refused call did.
        c->exec(QLatin1String(k.desfaz));
        EXPECT_EQ(saldos(), liberada);
        // A reversal is recorded as an 'ESTORNO CAMPANHA' movement. Counting zero of them shows
        // that the refused call left no trace in the history, even if the balances happen to
        // match.
        EXPECT_EQ(v(nq("Select Count(*) from MovimentoDeMateriaisVRK where TipoDeMovimento='ESTORNO CAMPANHA'")), nq("0"));
    }
    EXPECT_EQ(abre("0000009999"), (std::pair<bool, QString>{false, nq("Campanha não Localizada!")}));

    // received rows whose quantities are all zero do not block it
    c->exec(nq("Insert into CampanhaProdutosRecebido (Filial, CodigoDaCampanha, CodigoDoProduto, QuantidadeRecebida, Saldo) values "
               "('01', '0000000001', '009701', 0, 0)"));
    // The "received" case above was blocked by a quantity of 5. This row has the same shape with
    // 0, so it is the quantity that decides and not the existence of the row.
    EXPECT_EQ(abre(), (std::pair<bool, QString>{true, QString()}));
    EXPECT_EQ(saldos(), nq("009701=1200 009702=300 009703=800 009704=60"));
    EXPECT_EQ(v(nq("Select CampanhaLiberada from CampanhaVRK where Filial='01' and CodigoDaCampanha='0000000001'")), nq("NAO"));
    QStringList m;
    for (const data::Row &r : c->query(nq("Select CodigoDoProduto, Entrada, Saida, Saldo, ControleControle, Usuario from MovimentoDeMateriaisVRK "
                                          "where TipoDeMovimento='ESTORNO CAMPANHA' Order by CodigoDoProduto"))
                                  .rows)
        m << r.value(0).toString().trimmed() + u' ' + QString::number(r.value(1).toDouble()) + u' ' + QString::number(r.value(2).toDouble()) +
                 u' ' + QString::number(r.value(3).toDouble()) + u' ' + r.value(4).toString().trimmed() + u' ' + r.value(5).toString().trimmed();
    // One movement per product, not per store: 009701 comes back as 250 = 100 + 150, and its Saldo
    // column holds the balance after the entry, 950 + 250 = 1200. Product 009704 has no line
    // because nothing of it was taken out.
    EXPECT_EQ(m, (QStringList{nq("009701 250 0 1200 0000000001 MASTER"), nq("009702 12 0 300 0000000001 MASTER"),
                              nq("009703 20 0 800 0000000001 MASTER")}));
    // open now: a second call is refused and gives nothing back twice
    EXPECT_FALSE(abre().first);
    EXPECT_EQ(saldos(), nq("009701=1200 009702=300 009703=800 009704=60"));
}

TEST_F(NotasDaCampanhaPeloFio, reActivationRemovesTheUnprintedInvoicesAndIsRefusedOnceOneWasPrinted)
{
    EXPECT_EQ(reativa(), (std::pair<bool, QString>{false, nq("Não é possível re-ativar esta campanha, pois ainda não foi gerado Nota Fiscal!")}));
    EXPECT_EQ(reativa("0000009999"), (std::pair<bool, QString>{false, nq("Campanha não Cadastrada!")}));
    ASSERT_TRUE(gera(lojas()).first);
    ASSERT_EQ(notas(), 2);
    // one invoice numbered by a print that failed: its number is never handed out again
    const QString numerada = v(nq("Select Min(Controle) from NOTAFISCALDESAIDA where CodigoDaCampanhaVRK='0000000001'"));
    {
        db::Transaction tx(*c);
        // Only the numbering step is run and marcaNotaImpressa is left out, so the invoice has a
        // number but does not count as printed, and re-activation must still accept it.
        invoices::server::atualizaNota(*c, {nq("MASTER"), nq("01"), kAgoraDasNotas}, nq("01"), numerada, {}, nq("NF"));
        tx.commit();
    }
    const QString numero = v(nq("Select NotaFiscal from NOTAFISCALDESAIDA where FilialLancamento='01' and Controle='") + numerada + u'\'');
    // Without a number here, the later comparison with the cancelled invoice could succeed with
    // two empty texts and prove nothing.
    ASSERT_FALSE(numero.isEmpty());
    EXPECT_EQ(reativa(), (std::pair<bool, QString>{true, QString()}));
    EXPECT_EQ(notas(), 0);
    // Looks for items whose invoice is gone. It covers the whole table and not just this campaign,
    // so it would also catch a delete that removed headers and forgot their children. The CFOP
    // rows get the same check next.
    EXPECT_EQ(v(nq("Select Count(*) from NOTAFISCALDESAIDAITEM I where not exists (Select 1 from NOTAFISCALDESAIDA N where "
                   "N.FilialLancamento=I.FilialLancamento and N.Controle=I.Controle)")),
              nq("0"));
    EXPECT_EQ(v(nq("Select Count(*) from NOTAFISCALDESAIDACFOP F where not exists (Select 1 from NOTAFISCALDESAIDA N where "
                   "N.FilialLancamento=F.FilialLancamento and N.Controle=F.Controle)")),
              nq("0"));
    // The number was consumed although the invoice is deleted, so it must survive among the
    // cancelled ones under the same control number. This is what accounts for the gap in the
    // series.
    EXPECT_EQ(v(nq("Select NotaFiscal from NotaFiscalDeSaidaCancelada where Filial='01' and SerieDaNotaFiscal='NF' and Controle='") + numerada +
                u'\''),
              numero);
    EXPECT_EQ(v(nq("Select NFGerada from CampanhaVRK where Filial='01' and CodigoDaCampanha='0000000001'")), nq("NAO"));

    // generated again, one printed: the campaign stays invoiced with both invoices
    ASSERT_TRUE(gera(lojas()).first);
    // One of the two invoices is printed, which is where the "1" in the expected message comes
    // from. It is enough to protect the other, unprinted one too.
    imprime(v(nq("Select Max(Controle) from NOTAFISCALDESAIDA where CodigoDaCampanhaVRK='0000000001'")));
    EXPECT_EQ(reativa(), (std::pair<bool, QString>{false, nq("Já foi impresso 1 Nota(s) Fiscal(is). Não é mais possível Re-Ativar a Campanha sem o "
                                                             "devido Cancelamento das Notas que já foram Impressas!")}));
    EXPECT_EQ(notas(), 2);
    EXPECT_EQ(v(nq("Select NFGerada from CampanhaVRK where Filial='01' and CodigoDaCampanha='0000000001'")), nq("SIM"));
}

TEST_F(NotasDaCampanhaPeloFio, groupingSumsASharedStoresMaterialsAddsTheNewStoresAndRemovesTheJoinedCampaign)
{
    campanhaAJuntar("01", "0000007710");
    const QStringList antes = linhasDa(kCampanha);
    // Asserted before grouping, so that a change in the demo data fails here with a clear cause
    // and not as a wrong sum below.
    ASSERT_EQ(antes, (QStringList{nq("73.444.555/0001-04 00001 0001 009701 100"), nq("73.444.555/0001-04 00001 0002 009703 20"),
                                  nq("73.444.555/0002-87 00002 0001 009701 150"), nq("73.444.555/0002-87 00002 0002 009702 12")}));
    EXPECT_EQ(agrupa("0000007710"), (std::pair<bool, QString>{true, QString()}));
    // In the shared store 009701 becomes 100 + 10 = 110 and keeps sequence 0001, while 009704
    // takes the next free sequence, 0003. The new store had position 00002 in its own campaign,
    // which is taken here, so it becomes 00003 and its material keeps sequence 0001.
    EXPECT_EQ(linhasDa(kCampanha), (QStringList{nq("73.444.555/0001-04 00001 0001 009701 110"), nq("73.444.555/0001-04 00001 0002 009703 20"),
                                                nq("73.444.555/0001-04 00001 0003 009704 5"), nq("73.444.555/0002-87 00002 0001 009701 150"),
                                                nq("73.444.555/0002-87 00002 0002 009702 12"), nq("73.444.555/0003-68 00003 0001 009702 3")}));
    // Goes through the server's own list of tables, so a table added to it is checked here without
    // changing the test. The table name is attached to the failure message because the query is
    // the same for all of them.
    for (const char *tabela : sql::TabelasDaCampanhaAgrupada)
        EXPECT_EQ(v(nq("Select Count(*) from %1 where CodigoDaCampanha='0000007710'").arg(QLatin1String(tabela))), nq("0")) << tabela;
    // Shows that the store's own data moved along with its key, and not just the columns linhasDa
    // reads.
    EXPECT_EQ(v(nq("Select Fantasia from CampanhaDestino where CodigoDaCampanha='0000000001' and CnpjDestinatario='73.444.555/0003-68'")),
              nq("LOJA SUL"));
}

TEST_F(NotasDaCampanhaPeloFio, groupingIsRefusedAcrossBranchesBrandsStatesAndACampaignWithBillsChangingNothing)
{
    campanhaAJuntar("01", "0000007710");
    // agrupa sends branch 01, so this campaign of branch 02 exists in the table and must still be
    // reported as not registered.
    campanhaAJuntar("02", "0000007711");
    campanhaAJuntar("01", "0000007712", "00002");
    const QStringList antes = linhasDa(kCampanha);
    struct Caso {
        const char *nome, *preparo, *desfaz, *juntada, *receptora, *motivo;
    };
    // "Select 1" is a harmless statement for cases that need no preparation, because the loop runs
    // both statements for every case. The two cases that set a flag reset it afterwards, so the
    // following ones start from open campaigns.
    const Caso casos[] = {
        {"the same campaign", "Select 1", "Select 1", "0000000001", "0000000001",
         "Códigto da Campanha origem é igual ao Código da Campanha Destino!"},
        {"another branch's campaign", "Select 1", "Select 1", "0000007711", "0000000001", "Campanha não Cadastrada!"},
        {"another brand", "Select 1", "Select 1", "0000007712", "0000000001", "A Bandeira desta Campanha é diferente da Campanha Destino!"},
        {"the receiving one released", "Update CampanhaVRK set CampanhaLiberada='SIM' where CodigoDaCampanha='0000000001'",
         "Update CampanhaVRK set CampanhaLiberada='NAO' where CodigoDaCampanha='0000000001'", "0000007710", "0000000001",
         "Não é possível agrupar Campanhas já Liberadas para baixa de estoque!"},
        {"the joined one invoiced", "Update CampanhaVRK set NFGerada='SIM' where CodigoDaCampanha='0000007710'",
         "Update CampanhaVRK set NFGerada='NAO' where CodigoDaCampanha='0000007710'", "0000007710", "0000000001",
         "Não é possível agrupar Campanhas que já tiveram suas Notas Fiscais geradas!"},
        // the demo campaign's stores have bills on a delivery list
        {"a joined campaign with bills", "Select 1", "Select 1", "0000000001", "0000007710",
         "A Campanha 0000000001 já tem Conhecimentos ou Notas Fiscais e não pode ser agrupada!"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        c->exec(QLatin1String(k.preparo));
        EXPECT_EQ(agrupa(k.juntada, k.receptora), (std::pair<bool, QString>{false, nq(k.motivo)}));
        c->exec(QLatin1String(k.desfaz));
        EXPECT_EQ(linhasDa(kCampanha), antes);
        // Both sides have to stay whole, not just the receiving one. The joined campaign was
        // created with three material rows, two for the first store and one for the second.
        EXPECT_EQ(linhasDa("0000007710").size(), 3);
    }
}

// The demo campaign's two bills on a delivery list of branch 01 with its driver and vehicle.
class EntregasDaCampanhaPeloFio : public NotasDaCampanhaPeloFio {
protected:
    void SetUp() override
    {
        NotasDaCampanhaPeloFio::SetUp();
        // A return inside the base SetUp leaves only that function, so control still comes back
        // here when it stopped early. Without this test the inserts would run on an empty
        // connection.
        if (!c)
            return;
        c->exec(nq("Insert into MotoristaProprietario (CnpjCpf, Nome, Telefone, Celular, Nextel) values ('529.982.247-25', 'JOSE DAS ENTREGAS', "
                   "'(11)3000-0000', '(11)97777-0000', '55*1234')"));
        // The list belongs to branch 01 and points to the driver by the CPF inserted above, which
        // is how the query under test can find the driver's name and contacts. The emission date
        // is passed as a typed parameter, so no engine has to parse a date text.
        c->exec(nq("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Situacao) values ('01', 'REC', "
                   "'00007701', :E, 'CMP-7701', '529.982.247-25', 'EM ENTREGA')"),
                {Param{nq("E"), QDateTime(QDate(2026, 12, 20), QTime(7, 0)), data::FieldType::DateTime}});
        // The two bills were launched by branch 02 but travel on a list of branch 01, so the link
        // row carries both branches. Mixing them up would leave the list without stores.
        for (const char *controle : {"000000009106", "000000009107"})
            c->exec(nq("Insert into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) values ('01', "
                       "'REC', '00007701', '02', :C)"),
                    {Param{nq("C"), nq(controle)}});
    }
    // Sends branch 02 on purpose although the session belongs to 01. The method has no
    // by-reference reason: a refusal arrives as a RemoteError, which is turned into the same
    // {false, text} pair the other helpers return.
    std::pair<bool, QString> lanca(const char *loja, QDate data, const char *hora, const char *comprovante, const char *relacao = "00007701")
    {
        try {
            const bool ok = f->socket(remote::identity::Operacional)
                                .appServer()
                                .call(QLatin1String(sql::MetodoLancarDataEntrega),
                                      {remote::Arg(nq("02")), remote::Arg(nq(kCampanha)), remote::Arg(nq("00001")), remote::Arg(nq(loja)),
                                       remote::Arg(data), remote::Arg(nq(hora)), remote::Arg(nq("MARIA")), remote::Arg(nq("GERENTE")),
                                       remote::Arg(nq("REC")), remote::Arg(nq(relacao)), remote::Arg(nq("OUTRO")), remote::Arg(nq(comprovante))})
                                .toBool();
            return {ok, {}};
        } catch (const data::RemoteError &e) {
            return {false, e.message()};
        }
    }
    // Joins the five delivery columns with bars. A missing date formats as an empty text, so a
    // store with nothing launched reads "||||", and a single comparison covers all five fields.
    QString entrega(const char *loja)
    {
        const data::DataPacket p = c->query(nq("Select DataDeEntrega, HoraDeEntrega, Recebedor, Cargo, ComprovanteEntregue from CampanhaDestino "
                                               "where Filial='01' and CodigoDaCampanha='0000000001' and CnpjDestinatario=:L"),
                                            {Param{nq("L"), nq(loja)}});
        const data::Row &r = p.rows.value(0);
        return QStringList{r.value(0).toDate().toString(Qt::ISODate), r.value(1).toString().trimmed(), r.value(2).toString().trimmed(),
                           r.value(3).toString().trimmed(), r.value(4).toString().trimmed()}
            .join(u'|');
    }
};

TEST_F(EntregasDaCampanhaPeloFio, theCampaignListsItsDeliveryListsWithTheDriverAndTheStoresOnEach)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(&f->broker(remote::identity::Operacional));
    ds.setProviderName(QLatin1String(sql::ProviderCampEntrega));
    ds.setCommandText(QLatin1String(sql::CampanhaDaEntrega));
    // The parameters must be set before open, which sends the query. The result is one campaign
    // record holding its delivery lists and all its stores as nested datasets.
    ds.setParam(nq("Filial"), nq("01"));
    ds.setParam(nq("CodigoDaCampanha"), nq(kCampanha));
    ds.open();
    ASSERT_EQ(ds.recordCount(), 1);
    data::ClientDataSet *relacoes = ds.fieldByName(QLatin1String(sql::NivelDasRelacoes))->nestedDataSet();
    // Two bills of the campaign are on this list, yet it must appear once. The stores they go to
    // belong one level further down.
    ASSERT_EQ(relacoes->recordCount(), 1);
    EXPECT_EQ(relacoes->fieldByName(nq("RelacaoDeEntrega"))->asString().trimmed(), nq("00007701"));
    EXPECT_EQ(relacoes->fieldByName(nq("NomeMotorista"))->asString().trimmed(), nq("JOSE DAS ENTREGAS"));
    EXPECT_EQ(relacoes->fieldByName(nq("Nextel"))->asString().trimmed(), nq("55*1234"));
    data::ClientDataSet *lojas = relacoes->fieldByName(QLatin1String(sql::NivelDasLojasDaRelacao))->nestedDataSet();
    QStringList l;
    for (lojas->first(); !lojas->eof(); lojas->next())
        l << lojas->fieldByName(nq("NumeroDaLoja"))->asString().trimmed() + u' ' + lojas->fieldByName(nq("CnpjDestinatario"))->asString().trimmed() +
                 u' ' + lojas->fieldByName(nq("Serie"))->asString().trimmed();
    EXPECT_EQ(l, (QStringList{nq("0000000101 73.444.555/0001-04 REC"), nq("0000000102 73.444.555/0002-87 REC")}));
    // This level hangs directly from the campaign and not from a list. The two counts coincide
    // here because both stores have a bill on the list.
    EXPECT_EQ(ds.fieldByName(QLatin1String(sql::NivelDeTodasAsLojas))->nestedDataSet()->recordCount(), 2);
}

TEST_F(EntregasDaCampanhaPeloFio, aLaunchIsCheckedAndWrittenWithTheSessionsBranchAndAReversalKeepsTheProof)
{
    const QDate hoje = kAgoraDasNotas.date();
    // Takes the second store's bill off the list. The store remains in the campaign, so its case
    // below is refused because the list carries nothing to it and not because the store is
    // unknown.
    c->exec(nq("Delete from RelacaoDeEntregaConhecimento where Controle='000000009107'"));
    struct Caso {
        const char *nome, *loja;
        QDate data;
        const char *hora, *comprovante, *relacao, *motivo;
    };
    // The reference values are the first store, today, 10:30, SIM and list 00007701, and each case
    // departs from them in one field. The blank time is what an untouched input mask would send,
    // with just the colon in it.
    const Caso casos[] = {
        {"a proof other than SIM or NAO", "73.444.555/0001-04", hoje, "10:30", "TALVEZ", "00007701",
         "Utilize apenas SIM ou NAO para o campo (Comprovante Entregue?)!"},
        {"a time that is no hour", "73.444.555/0001-04", hoje, "25:10", "SIM", "00007701", "Hora de Entrega inválida! Utilize o formato 99:99."},
        {"a time left blank", "73.444.555/0001-04", hoje, "  :  ", "SIM", "00007701", "Hora de Entrega inválida! Utilize o formato 99:99."},
        {"a date after today", "73.444.555/0001-04", hoje.addDays(1), "10:30", "SIM", "00007701",
         "A Data de Entrega não pode ser posterior à data de hoje!"},
        {"a store the list carries nothing to", "73.444.555/0002-87", hoje, "10:30", "SIM", "00007701",
         "A Relação de Entrega REC-00007701 não leva material da Campanha para esta Loja!"},
        {"another list", "73.444.555/0001-04", hoje, "10:30", "SIM", "00000002",
         "A Relação de Entrega REC-00000002 não leva material da Campanha para esta Loja!"},
        {"a store not in the campaign", "52.333.444/0001-42", hoje, "10:30", "SIM", "00007701",
         "A Loja 52.333.444/0001-42 não pertence à Campanha 0000000001!"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(lanca(k.loja, k.data, k.hora, k.comprovante, k.relacao), (std::pair<bool, QString>{false, nq(k.motivo)}));
        // The first store is read even when the case names another one, so a launch written to the
        // wrong store would show up as well.
        EXPECT_EQ(entrega("73.444.555/0001-04"), nq("||||"));
    }
    // the branch argument says 02: the campaign is the session's (01)
    EXPECT_EQ(lanca("73.444.555/0001-04", hoje.addDays(-1), "10:30", "SIM"), (std::pair<bool, QString>{true, QString()}));
    // With the fixed clock this is "2026-12-20|10:30|MARIA|GERENTE|SIM". The row is read from
    // branch 01, so it also shows that the branch sent by lanca did not choose the campaign.
    EXPECT_EQ(entrega("73.444.555/0001-04"), hoje.addDays(-1).toString(Qt::ISODate) + nq("|10:30|MARIA|GERENTE|SIM"));

    // The reversal is called directly because its arguments differ: it takes just the keys of the
    // store and the list, with no date, time or receiver. An exception is not caught here and
    // would fail the test.
    const bool estornou = f->socket(remote::identity::Operacional)
                              .appServer()
                              .call(QLatin1String(sql::MetodoEstornoDataDeEntrega),
                                    {remote::Arg(nq("01")), remote::Arg(nq(kCampanha)), remote::Arg(nq("00001")), remote::Arg(nq("73.444.555/0001-04")),
                                     remote::Arg(nq("REC")), remote::Arg(nq("00007701"))})
                              .toBool();
    EXPECT_TRUE(estornou);
    // Date, time, receiver and position are cleared, while the fifth field keeps the SIM of the
    // launch.
    EXPECT_EQ(entrega("73.444.555/0001-04"), nq("||||SIM"));
}

} // namespace
