// The outgoing-invoice printing methods on each back end (SQLite here, PostgreSQL with the test
// command's cluster): numbers from the series' counter with the continuation pages reserved,
// concurrent sessions, the printed status after the print, the generated bill, cancel for a new
// number, release, delete, the list provider's guard and every statement of the screen.
#include "appserver/db/Numbering.h"
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "invoices/Consultas.h"
#include "invoices/server/NfImprimeServidor.h"
#include "platform/data/ClientDataSet.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <thread>

using namespace cv;
using namespace cv::invoices::server;
using cv::db::test::DbTest;
using cv::db::test::P;

namespace {

// Fixed, so a run does not depend on the clock. It has to stand above the class, whose static Ana
// is built from it during static initialisation.
const QDateTime Agora(QDate(2026, 12, 17), QTime(10, 30));

// The methods under test work on the caller's connection and leave the transaction to the caller,
// so numera() and emTransacao() open one, run the call and commit. An exception leaves before
// commit() and the open transaction is rolled back as it goes out of scope. Invoices come from
// nota() unnumbered and unprinted; imprime() takes them through the two steps to printed, and
// coluna() reads back what was stored.
class NfImprimeNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // inserts would run on a connection that may not be there.
        if (IsSkipped())
            return;
        // The first client is sender, recipient and customer of each invoice from nota(); the
        // other two are the carriers. 'R1' is the route that saving the list must leave alone.
        exec("Insert Into CLIENTE (Cnpj, RazaoSocial, NumeroDoRoteiro) Values ('11.111.111/0001-11', 'LOJA UM', 'R1'), "
             "('22.222.222/0001-22', 'TRANSPORTADORA SIM', ''), ('33.333.333/0001-33', 'TRANSPORTADORA NAO', '')");
        exec("Insert Into TRANSPORTADORAS (Cnpj, GerarCtrc) Values ('22.222.222/0001-22', 'SIM'), ('33.333.333/0001-33', 'NAO')");
    }

    void exec(const QString &sql, const data::Params &p = {}) { conn->exec(sql, p); }
    QVariant scalar(const QString &sql, const data::Params &p = {}) { return conn->scalar(sql, p); }

    // An unprinted invoice of branch 01, series NF, with `itens` items.
    void nota(const QString &controle, int itens = 1, const QString &transportadora = {}, const QString &filial = QStringLiteral("01"))
    {
        // NotaFiscal is left out, so the invoice starts without a number. PesoCubado 12.25 is
        // above PesoBruto 10.5 and the freight 80 is 70 plus 10, so a bill shows which value it
        // took. All these invoices point to order 000000000044.
        exec("Insert Into NOTAFISCALDESAIDA (FilialLancamento, Controle, Filial, SerieDaNotaFiscal, Situacao, Cliente, Remetente, "
             "Destinatario, Transportadora, CifFob, Volumes, Especie, PesoBruto, PesoCubado, ValorDoFrete, FretePeso, FreteIcms, "
             "FilialLancamentoPedido, ControlePedido, ModalDeTransporte) Values (:F, :C, :F, 'NF', 'AGUARDANDO IMPRESSAO', "
             "'11.111.111/0001-11', '11.111.111/0001-11', '11.111.111/0001-11', :T, 'FOB', 3, 'CAIXA', 10.5, 12.25, 80, 70, 10, "
             "'01', '000000000044', 'RODOVIARIO')",
             {P("F", filial), P("C", controle), P("T", transportadora)});
        for (int i = 1; i <= itens; ++i)
            exec("Insert Into NOTAFISCALDESAIDAITEM (FilialLancamento, Controle, Sequencia, CodigoDoProduto, Quantidade, "
                 "ValorUnitario, TotalDoItem) Values (:F, :C, :S, 'P1', 1, 2.5, 2.5)",
                 {P("F", filial), P("C", controle), P("S", QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')))});
    }

    QString numera(const QString &controle, const QString &proposto, const AutorDaNota &quem = Ana)
    {
        db::Transaction tx(*conn);
        const QString n = atualizaNota(*conn, quem, "01", controle, proposto, "NF");
        tx.commit();
        return n;
    }
    // The result is kept in r until after the commit, so f has to return something; callers with
    // nothing to give return 0.
    template <class F> auto emTransacao(F f)
    {
        db::Transaction tx(*conn);
        auto r = f(*conn);
        tx.commit();
        return r;
    }
    // A column name cannot be a bound parameter, so it is put into the text; pass literals only.
    // Null and blank both come back as an empty string.
    QString coluna(const char *col, const QString &controle)
    {
        return scalar(QStringLiteral("Select %1 From NOTAFISCALDESAIDA where FilialLancamento='01' and Controle=:C").arg(QLatin1String(col)),
                      {P("C", controle)})
            .toString()
            .trimmed();
    }
    // Two transactions in a fixed order: marcaNotaImpressa() refuses an invoice that has no number
    // yet.
    void imprime(const QString &controle, const QString &proposto)
    {
        numera(controle, proposto);
        emTransacao([&](db::Connection &c) {
            marcaNotaImpressa(c, Ana, "01", controle);
            return 0;
        });
    }

    static inline const AutorDaNota Ana{QStringLiteral("ANA"), QStringLiteral("01"), Agora};
};

} // namespace

TEST(NfImprimePaginas, theFormCarries23ItemsAPageAndClosesOnAPageOfItsOwnAfterAFullOne)
{
    // Each page takes 23 items and the closing needs room after them, so the expected count is
    // itens / 23 + 1 in whole numbers: 22 gives 1, 23 fills the first page and gives 2, 46 gives
    // 3.
    const struct { int itens, paginas; } casos[] = {{0, 1}, {1, 1}, {22, 1}, {23, 2}, {24, 2}, {45, 2}, {46, 3}};
    for (const auto &c : casos)
        EXPECT_EQ(paginasDoFormulario0003(c.itens), c.paginas) << c.itens;
}

TEST_F(NfImprimeNoBanco, theNumberIsTheProposalWhenAheadOfTheCounterElseTheCountersNext)
{
    // Branch 01 already holds 40, so the counter starts from there and the proposal 5 becomes 41.
    // The 900 of branch 02 would show up as 901 if branches shared their numbers.
    exec("Insert Into NOTAFISCALDESAIDA (FilialLancamento, Controle, Filial, SerieDaNotaFiscal, NotaFiscal, Situacao) Values "
         "('01', '000000000001', '01', 'NF', '00000040', 'NOTA FISCAL IMPRESSA'), "
         "('02', '000000000001', '02', 'NF', '00000900', 'NOTA FISCAL IMPRESSA')");
    // One invoice for each step, because a numbered one keeps its number. The calls depend on
    // their order, each moving the counter the next one meets.
    for (const char *c : {"000000000010", "000000000011", "000000000012", "000000000013", "000000000014"})
        nota(QLatin1String(c));
    // the stored numbers of the branch and series come first; another branch's do not count
    EXPECT_EQ(numera("000000000010", "00000005"), "00000041");
    EXPECT_EQ(numera("000000000011", "00000050"), "00000050");   // ahead: taken, gap and all
    EXPECT_EQ(numera("000000000012", "00000045"), "00000051");   // behind the counter
    EXPECT_EQ(numera("000000000013", ""), "00000052");
    EXPECT_EQ(numera("000000000014", "ABC"), "00000053");
    EXPECT_EQ(coluna("NotaFiscal", "000000000011"), "00000050");
    EXPECT_EQ(coluna("Situacao", "000000000011"), "AGUARDANDO IMPRESSAO");   // numbering only
    // an invoice that holds a number keeps it, whatever is proposed
    EXPECT_EQ(numera("000000000011", "00000099"), "00000050");
    EXPECT_EQ(numera("000000000011", ""), "00000050");
}

TEST_F(NfImprimeNoBanco, continuationPagesOfTheFormAreReservedForTheInvoice)
{
    // By the 23-item form, 24 and 23 items take two pages, and 2 and 1 take one. A two-page
    // invoice moves the counter by two, so the next one starts after its last page.
    nota("000000000020", 24);
    nota("000000000021", 23);
    nota("000000000022", 2);
    nota("000000000023", 1);
    EXPECT_EQ(numera("000000000020", "00000100"), "00000100");   // pages 100 and 101
    EXPECT_EQ(numera("000000000021", "00000101"), "00000102");   // pages 102 and 103
    // 103 is the second page of the invoice before, so it counts as used; with two items this one
    // takes a single page and 105 follows.
    EXPECT_EQ(numera("000000000022", "00000103"), "00000104");
    EXPECT_EQ(numera("000000000023", ""), "00000105");
}

TEST_F(NfImprimeNoBanco, twoSessionsProposingTheSameNumberGetDifferentOnes)
{
    nota("000000000030");
    nota("000000000031");
    QString numeros[2];
    QString erros[2];
    // Each thread writes only its own slots of numeros and erros, so no lock is needed, and the
    // main thread reads them after join(). An exception must not leave the function, since it
    // would end the whole process.
    auto pede = [&](int i, const char *controle) {
        try {
            // A connection of its own for each thread, so that two transactions really stand
            // against each other.
            auto c = db->acquire();
            db::Transaction tx(*c);
            numeros[i] = atualizaNota(*c, Ana, "01", QLatin1String(controle), "00000200", "NF");
            tx.commit();
        } catch (const std::exception &e) {
            erros[i] = QString::fromUtf8(e.what());
        }
    };
    std::thread a(pede, 0, "000000000030");
    std::thread b(pede, 1, "000000000031");
    a.join();
    b.join();
    ASSERT_TRUE(erros[0].isEmpty()) << erros[0].toStdString();
    ASSERT_TRUE(erros[1].isEmpty()) << erros[1].toStdString();
    QStringList dados{numeros[0], numeros[1]};
    // Either thread may win, so only the pair of numbers is fixed, not who got which.
    dados.sort();
    EXPECT_EQ(dados, (QStringList{"00000200", "00000201"}));
}

TEST_F(NfImprimeNoBanco, theInvoiceIsMarkedPrintedOnlyOnceNumberedAndOnlyWhenAsked)
{
    nota("000000000040");
    EXPECT_THROW(emTransacao([](db::Connection &c) {
                     marcaNotaImpressa(c, Ana, "01", "000000000040");
                     return 0;
                 }),
                 data::RemoteError);
    EXPECT_EQ(coluna("Situacao", "000000000040"), "AGUARDANDO IMPRESSAO");
    imprime("000000000040", "00000007");
    EXPECT_EQ(coluna("Situacao", "000000000040"), "NOTA FISCAL IMPRESSA");
    EXPECT_EQ(coluna("NotaFiscal", "000000000040"), "00000007");
}

TEST_F(NfImprimeNoBanco, anInvoiceOfAnotherBranchIsNotThereForTheSession)
{
    // Entered at branch 02, so the key passed below is right and only the author's branch, 01,
    // stands in the way.
    nota("000000000050", 1, {}, "02");
    const AutorDaNota deOutra{QStringLiteral("ANA"), QStringLiteral("01"), Agora};
    try {
        db::Transaction tx(*conn);
        atualizaNota(*conn, deOutra, "02", "000000000050", "00000001", "NF");
        FAIL() << "numbered another branch's invoice";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), "not-found");
    }
    EXPECT_TRUE(coluna("NotaFiscal", "000000000050").isEmpty());
}

TEST_F(NfImprimeNoBanco, aBillIsGeneratedOnlyForACarrierThatWantsItAndNeverTwice)
{
    nota("000000000060", 2, "22.222.222/0001-22");
    nota("000000000061", 1, "33.333.333/0001-33");
    nota("000000000062", 1);
    // Numbered first, because the bill copies the invoice's number into its ConhecimentoNotaFiscal
    // row.
    for (const char *c : {"000000000060", "000000000061", "000000000062"})
        numera(QLatin1String(c), "");
    const auto gera = [&](const char *controle) {
        return emTransacao([&](db::Connection &c) { return gerarCtrc(c, Ana, "01", QLatin1String(controle)); });
    };
    // The key of the new bill comes back, and an empty string means none was made, which is also
    // how the second call for the same invoice ends.
    const QString conhecimento = gera("000000000060");
    ASSERT_EQ(conhecimento.size(), 12);
    EXPECT_TRUE(gera("000000000060").isEmpty());
    EXPECT_TRUE(gera("000000000061").isEmpty());
    EXPECT_TRUE(gera("000000000062").isEmpty());
    EXPECT_EQ(scalar("Select Count(*) From CONHECIMENTO").toInt(), 1);

    const data::DataPacket cnh = conn->query(
        "Select SerieDoConhecimento, SituacaoDaImpressaoDoCtrc, CnpjRemetente, CnpjResponsavelPeloFrete, Peso, ValorDaNota, "
        "FreteTotal, FretePeso, FreteIcms, Volumes, Usuario, CifFob From CONHECIMENTO where FilialLancamento='01' and Controle=:C",
        {P("C", conhecimento)});
    ASSERT_EQ(cnh.rows.size(), 1);
    const data::Row &r = cnh.rows.first();
    EXPECT_EQ(r.value(0).toString().trimmed(), "UNI");
    EXPECT_EQ(r.value(1).toString().trimmed(), "AGUARDANDO IMPRESSAO");
    EXPECT_EQ(r.value(2).toString().trimmed(), "11.111.111/0001-11");
    EXPECT_EQ(r.value(3).toString().trimmed(), "11.111.111/0001-11");   // FOB: the recipient pays
    EXPECT_DOUBLE_EQ(r.value(4).toDouble(), 12.25);                     // the greater weight
    EXPECT_DOUBLE_EQ(r.value(5).toDouble(), 5.0);                       // the items' total
    EXPECT_DOUBLE_EQ(r.value(6).toDouble(), 80.0);
    EXPECT_DOUBLE_EQ(r.value(7).toDouble(), 70.0);
    EXPECT_DOUBLE_EQ(r.value(8).toDouble(), 10.0);
    EXPECT_EQ(r.value(9).toInt(), 3);
    EXPECT_EQ(r.value(10).toString().trimmed(), "ANA");
    EXPECT_EQ(scalar("Select NotaFiscal From ConhecimentoNotaFiscal where Controle=:C", {P("C", conhecimento)}).toString().trimmed(),
              coluna("NotaFiscal", "000000000060"));
    EXPECT_EQ(coluna("ControleConhecimento", "000000000060"), conhecimento);
}

TEST_F(NfImprimeNoBanco, aCancelledInvoiceIsPrintedAgainUnderANewNumberAndItsOldOneNeverReturns)
{
    nota("000000000070");
    nota("000000000071");
    imprime("000000000070", "00000300");
    const auto cancela = [&](const char *numero) {
        // The number travels with the request and must match the stored one; a mismatch or an
        // invoice that is not printed gives false instead of an exception.
        return emTransacao([&](db::Connection &c) { return cancelaNF(c, Ana, "01", "000000000070", QLatin1String(numero)); });
    };
    EXPECT_FALSE(cancela("00000301"));   // not the number it holds
    EXPECT_TRUE(cancela("00000300"));
    EXPECT_EQ(coluna("Situacao", "000000000070"), "AGUARDANDO IMPRESSAO");
    EXPECT_TRUE(coluna("NotaFiscal", "000000000070").isEmpty());
    // The number leaves the invoice but stays in this table with the user's name, which is what
    // keeps it from being given again.
    EXPECT_EQ(scalar("Select Count(*) From NotaFiscalDeSaidaCancelada where NotaFiscal='00000300' and Usuario='ANA'").toInt(), 1);
    EXPECT_FALSE(cancela("00000300"));   // no longer printed

    EXPECT_EQ(numera("000000000070", "00000300"), "00000301");
    // a counter set back by hand does not hand the cancelled number out either
    emTransacao([](db::Connection &c) {
        // The counter is named by document, branch and series; at 0 it no longer stands in the way
        // of 300.
        db::setLastNumber(c, QStringLiteral("NotaFiscalDeSaida.01.NF"), 0);
        return 0;
    });
    // Takes away the 301 stored above, so that neither counter nor invoices reach 300 and only the
    // cancelled row can push the next number to 301.
    exec("Update NOTAFISCALDESAIDA set NotaFiscal=NULL where Controle='000000000070'");
    EXPECT_EQ(numera("000000000071", "00000300"), "00000301");
}

TEST_F(NfImprimeNoBanco, theReleaseMarksUnprintedInvoicesOnly)
{
    nota("000000000080");
    nota("000000000081");
    imprime("000000000081", "");
    const auto libera = [&](const char *controle) {
        return emTransacao([&](db::Connection &c) { return atualizaNotaNaoImpressa(c, Ana, "01", QLatin1String(controle)); });
    };
    EXPECT_TRUE(libera("000000000080"));
    EXPECT_FALSE(libera("000000000081"));
    EXPECT_EQ(coluna("LiberadaParaCarregamento", "000000000080"), "SIM");
    EXPECT_TRUE(coluna("LiberadaParaCarregamento", "000000000081").isEmpty());
}

TEST_F(NfImprimeNoBanco, deletingAnUnprintedInvoiceReopensItsOrderInTheSameTransaction)
{
    // The order nota() links each invoice to; a deletion is expected to turn it from GERADO to
    // ABERTO.
    exec("Insert Into Pedido (FilialLancamento, Controle, Pedido, Situacao) Values ('01', '000000000044', 'PED-44', 'GERADO')");
    nota("000000000090", 2);
    nota("000000000091");
    imprime("000000000091", "");
    emTransacao([](db::Connection &c) {
        excluiNotaFiscalDeSaida(c, Ana, "01", "000000000090");
        return 0;
    });
    EXPECT_EQ(scalar("Select Count(*) From NOTAFISCALDESAIDA where Controle='000000000090'").toInt(), 0);
    EXPECT_EQ(scalar("Select Count(*) From NOTAFISCALDESAIDAITEM where Controle='000000000090'").toInt(), 0);
    EXPECT_EQ(scalar("Select Situacao From Pedido where Controle='000000000044'").toString().trimmed(), "ABERTO");

    // Back to GERADO, so that an order reopened by the refused deletion would show.
    exec("Update Pedido set Situacao='GERADO'");
    try {
        emTransacao([](db::Connection &c) {
            excluiNotaFiscalDeSaida(c, Ana, "01", "000000000091");
            return 0;
        });
        FAIL() << "deleted a printed invoice";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.message(), "A Nota Fiscal não pode ser deletada!");
    }
    EXPECT_EQ(scalar("Select Count(*) From NOTAFISCALDESAIDA where Controle='000000000091'").toInt(), 1);
    EXPECT_EQ(scalar("Select Situacao From Pedido where Controle='000000000044'").toString().trimmed(), "GERADO");
}

TEST_F(NfImprimeNoBanco, theListSavesTransportDataButNeverTheNumberOrStatus)
{
    nota("000000000095");
    // The provider serves the screen's list; the rule is registered for the table apart from it,
    // so it also binds the generic provider used further down.
    auto registry = std::make_shared<db::ProviderRegistry>();
    registry->add(providerDeNotaFiscal());
    registry->addTableRule(regraDasNotasDeSaida());
    db::ProviderSession sessao(*conn, registry);
    // the printing screen on the writer's menu, as the server reads it from the profile
    bool temATela = false;
    // The check holds temATela by reference, so changing the variable later changes the user's
    // menu without a new session.
    sessao.setWriter({QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("01"),
                      [&temATela](db::Connection &, const QStringList &telas) {
                          return temATela && telas.contains(QStringLiteral("Form_NfImprime"));
                      }});
    data::ClientDataSet lista;
    lista.setRemoteServer(&sessao);
    lista.setProviderName(QLatin1String(ProviderNotaFiscal));
    lista.setCommandText(QString::fromUtf8(invoices::consulta::nfimprime::ListaInicial));
    lista.open();
    ASSERT_EQ(lista.recordCount(), 1);
    data::ClientDataSet itens;
    itens.setDataSetField(&lista, "SQLDataSet_NotaFiscalItem");
    EXPECT_EQ(itens.recordCount(), 1);
    QStringList recusas;
    lista.onReconcileError = [&](data::ReconcileEvent &e) {
        recusas << e.error.message;
        return data::ReconcileAction::Cancel;
    };
    lista.edit();
    lista.fieldByName("Placa")->setValue("ABC-1234");
    lista.fieldByName("Marcada")->setValue("SIM");
    lista.post();
    // a user without the screen on his menu writes nothing through its providers
    EXPECT_THROW(lista.applyUpdates(0), data::RemoteError);
    EXPECT_TRUE(coluna("Placa", "000000000095").isEmpty());
    temATela = true;
    // The edit refused above is still pending in the dataset, so it is sent again here without a
    // new edit.
    EXPECT_EQ(lista.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(coluna("Placa", "000000000095"), "ABC-1234");
    EXPECT_EQ(scalar("Select NumeroDoRoteiro From CLIENTE where Cnpj='11.111.111/0001-11'").toString().trimmed(), "R1");

    lista.edit();
    // The screen is on the menu by now, so this refusal is about the column, not the user.
    lista.fieldByName("NotaFiscal")->setValue("00000999");
    lista.post();
    EXPECT_THROW(lista.applyUpdates(0), data::RemoteError);
    EXPECT_TRUE(coluna("NotaFiscal", "000000000095").isEmpty());
    // nor does a client statement or the generic provider reach the number or the status
    data::ClientDataSet geral;
    geral.setRemoteServer(&sessao);
    geral.setProviderName(QLatin1String(db::GenericProvider));
    geral.setCommandText("Update NOTAFISCALDESAIDA set Situacao='NOTA FISCAL IMPRESSA', NotaFiscal='00000777'");
    EXPECT_THROW(geral.open(), data::RemoteError);
    geral.setCommandText("Select * From NOTAFISCALDESAIDA where Controle='000000000095'");
    geral.open();
    geral.edit();
    geral.fieldByName("Situacao")->setValue("NOTA FISCAL IMPRESSA");
    geral.post();
    geral.onReconcileError = [](data::ReconcileEvent &) { return data::ReconcileAction::Cancel; };
    // This time the refusal comes row by row: applyUpdates() returns the count of errors, 1, where
    // the list's provider throws.
    EXPECT_EQ(geral.applyUpdates(0), 1);
    EXPECT_TRUE(coluna("NotaFiscal", "000000000095").isEmpty());
    EXPECT_EQ(coluna("Situacao", "000000000095"), "AGUARDANDO IMPRESSAO");
}

// Two workstations that read the same greatest observation propose the same sequence; the
// server gives each row the next one under its invoice, whatever was proposed.
TEST_F(NfImprimeNoBanco, observationsAndOriginRowsAreNumberedUnderTheirInvoiceByTheServer)
{
    nota("000000000096");
    // Sequence 001 is taken, so the first free one is 002, which both passes below propose.
    exec("Insert Into NotaFiscalDeSaidaObs (FilialLancamento, Controle, Sequencia, CodigoDaObs) "
         "Values ('01', '000000000096', '001', '0001')");
    auto registry = std::make_shared<db::ProviderRegistry>();
    registry->add(providerDeObservacoesDaNota());
    registry->addTableRule(regraDasNotasDeSaida());
    // Each pass is a session with a dataset of its own, as on another workstation. The second one
    // proposes 002 after the first has stored it and gets 003.
    for (const char *obs : {"0002", "0003"}) {
        db::ProviderSession sessao(*conn, registry);
        sessao.setWriter({QStringLiteral("ANA"), QStringLiteral("1"), QStringLiteral("01"),
                          [](db::Connection &, const QStringList &) { return true; }});
        data::ClientDataSet linhas;
        linhas.setRemoteServer(&sessao);
        linhas.setProviderName(QLatin1String(ProviderNFSaidaObs));
        linhas.setCommandText("Select * From NotaFiscalDeSaidaObs where FilialLancamento=:F and Controle=:C");
        linhas.setParam("F", "01");
        linhas.setParam("C", "000000000096");
        linhas.open();
        linhas.append();
        for (const auto &[campo, valor] : {std::pair<const char *, const char *>{"FilialLancamento", "01"}, {"Controle", "000000000096"},
                                           {"Sequencia", "002"}, {"CodigoDaObs", obs}})
            linhas.fieldByName(campo)->setValue(QLatin1String(valor));
        linhas.post();
        EXPECT_EQ(linhas.applyUpdates(0), 0) << obs;
    }
    EXPECT_EQ(scalar("Select Sequencia From NotaFiscalDeSaidaObs where CodigoDaObs='0002'").toString(), "002");
    EXPECT_EQ(scalar("Select Sequencia From NotaFiscalDeSaidaObs where CodigoDaObs='0003'").toString(), "003");
}

TEST_F(NfImprimeNoBanco, everyStatementOfThePrintingScreenRunsOnTheEngine)
{
    namespace q = invoices::consulta::nfimprime;
    // Parameter names are taken from the SQL text itself, so a statement added to Todas gets its
    // parameters without a list kept here.
    static const QRegularExpression parametro(QStringLiteral(":([A-Za-z0-9_]+)"));
    QStringList textos;
    for (const char *t : q::Todas)
        textos << QString::fromUtf8(t);
    // The order's list is put together from pieces, so it is tried whole as well, in this order.
    textos << QString::fromUtf8(q::ListaDoPedido) + QLatin1String(q::ListaDoPedidoNaoImpressas) + QLatin1String(q::ListaDoPedidoOrdem);
    // A transaction for each statement: PostgreSQL refuses everything after an error until the
    // rollback, so one failure would otherwise spread to the rest.
    for (const QString &sql : textos) {
        data::Params ps;
        for (auto it = parametro.globalMatch(sql); it.hasNext();) {
            const QString nome = it.next().captured(1);
            // A name used twice in a statement is bound once. Quantidade gets a number, while the
            // other parameters take the text "01".
            if (!std::any_of(ps.begin(), ps.end(), [&](const data::Param &p) { return p.name == nome; }))
                ps.append(P(nome, nome == QLatin1String("Quantidade") ? QVariant(2.0) : QVariant(QStringLiteral("01"))));
        }
        // the writes run in a transaction that is rolled back; their effects are the methods' tests
        db::Transaction tx(*conn);
        EXPECT_NO_THROW(sql.startsWith(QLatin1String("Select")) ? (void)conn->query(sql, ps) : (void)0) << sql.toStdString();
        if (sql.startsWith(QLatin1String("UpDate"), Qt::CaseInsensitive) || sql.startsWith(QLatin1String("Delete")))
            EXPECT_NO_THROW(conn->exec(sql, ps)) << sql.toStdString();
    }
}
