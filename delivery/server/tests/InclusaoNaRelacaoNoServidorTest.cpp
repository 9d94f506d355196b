// Putting bills and pickups on a list, on each engine: the look-ups the checks read, a bill or
// pickup moved between open lists only when the new list is saved and only after the user
// agreed, one bill taken by one of two lists, a travelling bill refused, the cancellation and
// the write right of the read-only menu row.
#include "delivery/server/InclusaoNaRelacao.h"
#include "delivery/lists/ConsultasDaInclusao.h"
#include "delivery/server/tests/RelacaoDeEntregaNoBanco.h"

#include <mutex>
#include <thread>

using namespace cv;
using namespace cv::delivery::test;
using data::ClientDataSet;

namespace {

// Exercises the server's rules for putting bills and pickups on delivery lists, mostly by saving
// through a client dataset as a screen would. A test prepares rows, opens a session, tries to save
// a list and then reads the tables back to see where the item ended up. Refused saves leave their
// text in recusas, while direct server calls return a text that is empty on success. Moving an
// item off another open list takes two steps: an agreement recorded by concordaComMudanca, then a
// save that consumes it. State carries over between the steps of a test, so their order matters.
class InclusaoNoBanco : public RelacaoDeEntregaNoBanco {
protected:
    // Builds the writer for direct server calls, with branch 01 and a fixed time so that results
    // do not depend on the clock. Rights are answered by the fixture's temDireito, through a
    // lambda that captures this, so the writer must not outlive the test object.
    db::ProviderWriter escritor(const char *login = "ANA") const
    {
        return {QLatin1String(login), QStringLiteral("1"), QStringLiteral("01"),
                [this](db::Connection &, const QStringList &telas) { return temDireito(telas); }, QDateTime(QDate(2026, 12, 18), QTime(10, 0))};
    }
    // The rows of a query, each as its columns joined by "|".
    QStringList linhas(const QString &sql, const data::Params &p = {})
    {
        QStringList out;
        for (const auto &r : conn->query(sql, p).rows) {
            QStringList c;
            // An empty or NULL column still adds its separator, so a row can end in a bar, as in
            // "01|01|AGUARDANDO ENTREGA|". Expected strings must keep those trailing bars.
            for (const auto &v : r)
                c << v.toString().trimmed();
            out << c.join(u'|');
        }
        return out;
    }
    // Looks the list up by number alone, so a test must not store the same number under two
    // branches or series.
    QString situacaoDe(const QString &numero)
    {
        return conn->scalar(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega WHERE RelacaoDeEntrega=:N"), {P("N", numero)})
            .toString()
            .trimmed();
    }
    // Goes through the production look-up and not a query of its own, so the row order seen in the
    // tests is the order the checks rely on.
    QStringList listasDe(int i)
    {
        return linhas(QString::fromUtf8(delivery::consulta::ListasDoConhecimento), {P("FilialLancamento", "01"), P("Controle", controle(i))});
    }
    // Returns list numbers only, one per line that holds the pickup, so a size of 1 proves that
    // the pickup was moved and not copied.
    QStringList listasDaColeta(int i)
    {
        return linhas(QStringLiteral("Select RelacaoDeEntrega from RelacaoDeEntregaColeta where Controle=:C order by RelacaoDeEntrega"),
                      {P("C", controle(i))});
    }
    // Registers an occurrence type. The series 001 must match the one used when posting, and "SIM"
    // in restringe makes the type hold a bill back from loading.
    void ocorrencia(const char *codigo, const char *restringe)
    {
        conn->exec(QStringLiteral("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, RestringirCarregamento) "
                                  "VALUES ('001', :C, :D, :R)"),
                   {P("C", QLatin1String(codigo)), P("D", QStringLiteral("OCORRENCIA %1").arg(QLatin1String(codigo))),
                    P("R", QLatin1String(restringe))});
    }
    // An occurrence posted on bill i through list `numero`.
    void ocorrenciaNaLista(int i, const char *numero, const char *lancamento, const char *codigo, const char *solucionada)
    {
        // Two rows share the same Lancamento: the occurrence on the bill, and the link to the list
        // it came through. The status text follows solucionada, "SIM" giving SOLUCIONADA and
        // anything else AGUARDANDO SOLUCAO.
        conn->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, SerieDaOcorrencia, "
                                  "CodigoDaOcorrencia, SituacaoDaOcorrencia, Solucionada) VALUES ('01', :L, '01', :C, '001', :O, :S, :Sol)"),
                   {P("L", QLatin1String(lancamento)), P("C", controle(i)), P("O", QLatin1String(codigo)),
                    P("S", QLatin1String(QByteArray(solucionada) == "SIM" ? "SOLUCIONADA" : "AGUARDANDO SOLUCAO")),
                    P("Sol", QLatin1String(solucionada))});
        conn->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrenciaRE (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega, "
                                  "FilialOcorrencia, Lancamento) VALUES ('01', :C, '01', 'REC', :N, '01', :L)"),
                   {P("C", controle(i)), P("N", QLatin1String(numero)), P("L", QLatin1String(lancamento))});
    }
};

// Two look-ups behind the checks: the lists a bill stands on, whose last row is the one that
// counts, and the shipment row that says whether the bill can still be delivered.
TEST_F(InclusaoNoBanco, consultaREPoeAListaAtualPorUltimoEConsultaCnhAEmbEscondeBaixado)
{
    listaGravada("00000005", "AGUARDANDO IMPRESSAO");
    listaGravada("00000009", "CANCELADA");
    listaGravada("00000001", "BAIXADA");
    // The cancelled list gets the late issue date on purpose. Sorting by date alone would put it
    // last and hide the open list that really holds the bill.
    conn->exec(QStringLiteral("UPDATE RelacaoDeEntrega SET Emissao=:E WHERE RelacaoDeEntrega='00000009'"),
               {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 18), QTime(0, 0)), data::FieldType::DateTime}});
    for (const char *n : {"00000005", "00000009", "00000001"})
        conn->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                                  "VALUES ('01', 'REC', :N, '01', :C)"),
                   {P("N", QLatin1String(n)), P("C", controle(1))});
    // the cancelled list, though issued last, holds nothing back: the open one is the last row
    EXPECT_EQ(listasDe(1), QStringList({"01|REC|00000009|CANCELADA", "01|REC|00000001|BAIXADA", "01|REC|00000005|AGUARDANDO IMPRESSAO"}));

    const data::Params chave{P("FilialLancamento", "01"), P("Controle", controle(2))};
    const QString sql = QString::fromUtf8(delivery::consulta::EmbarqueAEntregar);
    EXPECT_EQ(linhas(sql, chave), QStringList{QStringLiteral("01|01|AGUARDANDO ENTREGA|")});
    // A written-off shipment row stays in the table but must vanish from the look-up, so an empty
    // result means nothing to deliver and not necessarily that no row exists.
    conn->exec(QStringLiteral("UPDATE ConhecimentoAEmbarcar SET Situacao='BAIXADO' WHERE Controle=:C"), {P("C", controle(2))});
    EXPECT_TRUE(linhas(sql, chave).isEmpty());
}

// Follows one bill through a refused save, an agreement whose list is abandoned, a save that moves
// it, and agreements that must not work. Each step starts from what the previous one left in the
// tables.
TEST_F(InclusaoNoBanco, umConhecimentoMudaDeListaSoAoGravarESoComAConcordancia)
{
    auto s = sessao(*conn);
    const QString a = criaLista(*s, {1});
    ASSERT_EQ(a, QStringLiteral("00000001"));

    // without the user's Yes the other list keeps it
    {
        ClientDataSet ds;
        abre(ds, *s);
        novaLista(ds);
        poeConhecimento(ds, 1);
        // A non-zero result is the number of records the server refused. The message names both
        // the bill and the list that holds it, which is what the user needs to decide on the move.
        EXPECT_NE(aplica(ds), 0);
        ASSERT_FALSE(recusas.isEmpty());
        EXPECT_EQ(recusas.last(), QStringLiteral("Conhecimento 01-%1 já está na Relação de Entrega REC 01-00000001").arg(controle(1)));
    }
    // agreed, then the new list abandoned before saving: still on the old list, nothing lost
    EXPECT_EQ(sv::concordaComMudanca(*conn, escritor(), 'C', "01", controle(1), "01", "REC", a), QString());
    {
        ClientDataSet ds;
        abre(ds, *s);
        novaLista(ds);
        poeConhecimento(ds, 1);
        // The pending records are dropped in the client and applyUpdates is never called, so the
        // server sees nothing of this list.
        ds.cancelUpdates();
    }
    EXPECT_EQ(listasDe(1), QStringList{QStringLiteral("01|REC|00000001|AGUARDANDO IMPRESSAO")});
    EXPECT_EQ(embarque(1), QStringLiteral("EM ENTREGA|01|01|REC|00000001"));

    // agreed and saved: on exactly the new list, in one transaction, the agreement used up
    const QString b = criaLista(*s, {1});
    ASSERT_FALSE(b.isEmpty()) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(listasDe(1), QStringList{QStringLiteral("01|REC|%1|AGUARDANDO IMPRESSAO").arg(b)});
    EXPECT_EQ(embarque(1), QStringLiteral("EM ENTREGA|01|01|REC|%1").arg(b));
    // The agreement's row goes away with the move. If it stayed, the next save could pull the bill
    // off its new list without asking anyone.
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Count(*) FROM RelacaoDeEntregaMudanca")).toInt(), 0);
    // The same save that just worked is now refused, because the agreement was good for one move.
    EXPECT_TRUE(criaLista(*s, {1}).isEmpty());

    // another user's agreement moves nothing for this one; an agreement only for an open list
    EXPECT_EQ(sv::concordaComMudanca(*conn, escritor("BIA"), 'C', "01", controle(1), "01", "REC", b), QString());
    EXPECT_TRUE(criaLista(*s, {1}).isEmpty());
    listaGravada("00000077", "DOCUMENTO IMPRESSO");
    // List 00000077 is already printed. The refusal comes back as text and is not thrown, so a
    // caller has to look at the returned string.
    EXPECT_FALSE(sv::concordaComMudanca(*conn, escritor(), 'C', "01", controle(1), "01", "REC", "00000077").isEmpty());
}

// The same rule for a pickup: refused without agreement, moved with it.
TEST_F(InclusaoNoBanco, umaColetaMudaDeListaComAConcordancia)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s);
    novaLista(ds);
    poeColeta(ds, 1);
    ASSERT_EQ(ds.applyUpdates(0), 0);
    // The list number is read from the record after the save. It is needed later to name the list
    // the pickup leaves.
    const QString a = ds.fieldByName("RelacaoDeEntrega")->asString().trimmed();
    // Each attempt uses a fresh dataset, so records refused in the first try are not sent again by
    // the second. It returns true when the server accepted the list.
    const auto outra = [&] {
        ClientDataSet d2;
        abre(d2, *s);
        novaLista(d2);
        poeColeta(d2, 1);
        return aplica(d2) == 0;
    };
    EXPECT_FALSE(outra());
    EXPECT_EQ(listasDaColeta(1), QStringList{a});
    // 'L' stands for a pickup where 'C' stood for a bill.
    EXPECT_EQ(sv::concordaComMudanca(*conn, escritor(), 'L', "01", controle(1), "01", "REC", a), QString());
    EXPECT_TRUE(outra());
    // Both checks are needed: value(0) of an empty list is an empty string, which also differs
    // from the old number, so the second check alone would pass if the pickup had been lost.
    EXPECT_EQ(listasDaColeta(1).size(), 1);
    EXPECT_NE(listasDaColeta(1).value(0), a);
}

// A partner list behaves differently from an ordinary one. Without agreement the save goes through
// and the pickup stays on both; with agreement the save also takes it off the partner list.
TEST_F(InclusaoNoBanco, umaColetaDeixaARepartirDaParceriaAbertaSoComAConcordancia)
{
    // One open and one written-off partner list. The pickup goes on the open one, and the other
    // only serves to show that its agreement is refused.
    for (auto [numero, situacao] : {std::pair{"00000091", "ABERTA"}, std::pair{"00000092", "BAIXADA"}})
        conn->exec(QStringLiteral("INSERT INTO REParceria (Filial, Serie, NumeroRE, Situacao) VALUES ('01', 'PAR', :N, :S)"),
                   {P("N", QLatin1String(numero)), P("S", QLatin1String(situacao))});
    conn->exec(QStringLiteral("INSERT INTO REParceriaConhecimento (Filial, Serie, NumeroRE, FilialLancamento, Controle, Coleta) "
                              "VALUES ('01', 'PAR', '00000091', '01', :C, '00000001')"),
               {P("C", controle(1))});
    // Counts the pickup's lines on partner lists: 1 while it is still there, 0 once it has left.
    const auto naParceria = [&] {
        return conn->scalar(QStringLiteral("SELECT Count(*) FROM REParceriaConhecimento WHERE Controle=:C"), {P("C", controle(1))}).toInt();
    };
    auto s = sessao(*conn);
    const auto poe = [&] {
        ClientDataSet ds;
        abre(ds, *s);
        novaLista(ds);
        poeColeta(ds, 1);
        return aplica(ds) == 0;
    };
    // without the Yes it keeps the partner list, as before
    ASSERT_TRUE(poe()) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(naParceria(), 1);
    // agreed: off the partner list in the line's saving, the agreement used up
    conn->exec(QStringLiteral("DELETE FROM RelacaoDeEntregaColeta WHERE Controle=:C"), {P("C", controle(1))});
    // 'P' names a partner list as the one to leave.
    EXPECT_EQ(sv::concordaComMudanca(*conn, escritor(), 'P', "01", controle(1), "01", "PAR", "00000091"), QString());
    ASSERT_TRUE(poe()) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(naParceria(), 0);
    EXPECT_EQ(listasDaColeta(1).size(), 1);
    // The agreement is spent here too, in the same save that removed the partner line.
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Count(*) FROM RelacaoDeEntregaMudanca")).toInt(), 0);
    // only an open partner list of the session's branch takes an agreement
    EXPECT_EQ(sv::concordaComMudanca(*conn, escritor(), 'P', "01", controle(1), "01", "PAR", "00000092"), QStringLiteral("RE Parceria não está Aberta"));
    // The list's branch is 02 while the writer works for branch 01, so the agreement is refused.
    EXPECT_FALSE(sv::concordaComMudanca(*conn, escritor(), 'P', "01", controle(1), "02", "PAR", "00000091").isEmpty());
}

// Two threads try to put the same bill on two new lists at the same time. Whichever comes first,
// one save must win and the other must get the usual refusal.
TEST_F(InclusaoNoBanco, duasSessoesComOMesmoConhecimentoUmaERecusada)
{
    std::mutex m;
    QStringList aceitas, erros;
    // Each thread takes its own connection and session, so the two saves compete in the database
    // and not over one shared connection. The results are only collected here and are checked
    // after both threads end.
    auto trabalho = [&](const char *login) {
        auto c = db->acquire();
        auto s = sessao(*c, login);
        ClientDataSet ds;
        // Refusals arrive through this callback, which either thread may run, hence the lock
        // around the shared list.
        abreParaNova(ds, *s, [&](const QString &erro) {
            std::lock_guard<std::mutex> l(m);
            erros << erro;
        });
        novaLista(ds);
        poeConhecimento(ds, 3);
        // The loser can learn of its defeat through the callback or through an exception, and both
        // paths add to erros. The catch also matters for the run itself: an exception leaving a
        // thread function ends the whole process.
        try {
            if (ds.applyUpdates(0) == 0) {
                std::lock_guard<std::mutex> l(m);
                aceitas << QLatin1String(login);
            }
        } catch (const data::RemoteError &e) {
            std::lock_guard<std::mutex> l(m);
            erros << e.message();
        }
    };
    std::thread a(trabalho, "ANA"), b(trabalho, "BIA");
    // After both joins no other thread touches the two lists, so they are read below without the
    // lock.
    a.join();
    b.join();
    // One accepted login and one error account for both threads. The error text is checked as
    // well, so a failure for some other reason, such as a lock timeout, does not pass as the
    // expected refusal.
    EXPECT_EQ(aceitas.size(), 1) << erros.join(u'\n').toStdString();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QString::fromUtf8("já está na Relação de Entrega"))) << erros[0].toStdString();
    EXPECT_EQ(listasDe(3).size(), 1);
}

// Two reasons to refuse a bill that no agreement is involved in: it is travelling, or it has an
// open occurrence that restricts loading.
TEST_F(InclusaoNoBanco, emViagemEBloqueadoRecusadosPeloNumero)
{
    // The refusal is built from Historico with its first word dropped: "MANIFESTO 02-VIA-00000012
    // PARA 01" appears as "Embarcou na 02-VIA-00000012 PARA 01".
    conn->exec(QStringLiteral("UPDATE ConhecimentoAEmbarcar SET Situacao='EM VIAGEM', Historico=:H WHERE Controle=:C"),
               {P("H", QStringLiteral("MANIFESTO 02-VIA-00000012 PARA 01")), P("C", controle(2))});
    auto s = sessao(*conn);
    EXPECT_TRUE(criaLista(*s, {2}).isEmpty());
    ASSERT_FALSE(recusas.isEmpty());
    EXPECT_TRUE(recusas.last().startsWith(QStringLiteral("Conhecimento 01-%1 Embarcou na 02-VIA-00000012 PARA 01\n").arg(controle(2))))
        << recusas.last().toStdString();
    // The refused save must leave no line behind.
    EXPECT_TRUE(listasDe(2).isEmpty());

    // Type 050 restricts loading and the occurrence on bill 4 is unresolved. Both conditions hold,
    // so the bill is refused with the type's description in the message.
    ocorrencia("050", "SIM");
    ocorrenciaNaLista(4, "00000001", "000000000001", "050", "NAO");
    EXPECT_TRUE(criaLista(*s, {4}).isEmpty());
    EXPECT_EQ(recusas.last(), QString::fromUtf8("Conhecimento 01-%1 com Ocorrência (OCORRENCIA 050) Aguardando Solução").arg(controle(4)));
}

// A bill on a printed list is held by that list until a restricting occurrence on it is resolved.
// Only then can a new list take it.
TEST_F(InclusaoNoBanco, listaImpressaSoDeixaSairOConhecimentoComOcorrenciaResolvida)
{
    listaGravada("00000040", "DOCUMENTO IMPRESSO");
    conn->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                              "VALUES ('01', 'REC', '00000040', '01', :C)"),
               {P("C", controle(1))});
    // The shipment row must point at list 00000040 as well as the line above it, since the refusal
    // is worded from this status, branch and number.
    conn->exec(QStringLiteral("UPDATE ConhecimentoAEmbarcar SET Situacao='EM ENTREGA', Filial='01', Serie='REC', Numero='00000040' "
                              "WHERE Controle=:C"),
               {P("C", controle(1))});
    // With no occurrence at all the bill is not released.
    EXPECT_FALSE(sv::conhecimentoLiberadoDoEmbarque(*conn, "01", controle(1)));
    auto s = sessao(*conn);
    EXPECT_TRUE(criaLista(*s, {1}).isEmpty());
    EXPECT_TRUE(recusas.last().contains(QStringLiteral("EM ENTREGA na Filial 01 Relação de Entrega 00000040"))) << recusas.last().toStdString();

    ocorrencia("060", "SIM");
    ocorrencia("061", "NAO");
    // A restricting occurrence that is still unresolved changes nothing: the bill stays held.
    ocorrenciaNaLista(1, "00000040", "000000000002", "060", "NAO");
    EXPECT_FALSE(sv::conhecimentoLiberadoDoEmbarque(*conn, "01", controle(1)));
    // Only the Solucionada flag changes and the status text keeps its old value, so it is the flag
    // that releases the bill.
    conn->exec(QStringLiteral("UPDATE ConhecimentoOcorrencia SET Solucionada='SIM' WHERE Lancamento='000000000002'"));
    EXPECT_TRUE(sv::conhecimentoLiberadoDoEmbarque(*conn, "01", controle(1)));
    const QString nova = criaLista(*s, {1});
    EXPECT_FALSE(nova.isEmpty()) << recusas.join(u'\n').toStdString();
    // The shipment row now names the new list. No agreement was recorded for this, unlike a move
    // between open lists.
    EXPECT_EQ(embarque(1), QStringLiteral("EM ENTREGA|01|01|REC|%1").arg(nova));
}

// Cancelling a list: each refusal has its own text, an empty text means it was cancelled, and the
// bills become available again.
TEST_F(InclusaoNoBanco, deletaRERecusaContratoERecibosELiberaOsItens)
{
    auto s = sessao(*conn);
    const QString a = criaLista(*s, {1, 2});
    ASSERT_FALSE(a.isEmpty());
    // Two lists that must be refused for different reasons: the first is stored with a plate and a
    // further "01" and is refused over its freight contract, the second because it is already
    // written off.
    listaGravada("00000050", "DOCUMENTO IMPRESSO", "ABC-1234", "01");
    listaGravada("00000051", "BAIXADA");
    EXPECT_EQ(sv::deletaRE(*conn, "01", "01", "REC", "00000050"), QString::fromUtf8("Impossivel! Relação de Entrega possui um Contrato de Frete!"));
    EXPECT_EQ(sv::deletaRE(*conn, "01", "01", "REC", "00000051"), QString::fromUtf8("Relacao de Entrega não pode ser Cancelada"));
    // The asking branch differs from the list's branch here, and the next call names a list that
    // does not exist. Both are answered with a text and not with an exception.
    EXPECT_FALSE(sv::deletaRE(*conn, "02", "01", "REC", a).isEmpty());
    EXPECT_FALSE(sv::deletaRE(*conn, "01", "01", "REC", "00009999").isEmpty());
    // A refused cancellation must leave the status untouched.
    EXPECT_EQ(situacaoDe(QStringLiteral("00000050")), QStringLiteral("DOCUMENTO IMPRESSO"));

    EXPECT_EQ(sv::deletaRE(*conn, "01", "01", "REC", a), QString());
    EXPECT_EQ(situacaoDe(a), QStringLiteral("CANCELADA"));
    // The bill goes back to waiting for delivery in branch 01 with the reference to the list
    // emptied, which explains the three bars at the end.
    EXPECT_EQ(embarque(1), QStringLiteral("AGUARDANDO ENTREGA|01|||"));
    // free for another list, without any question
    EXPECT_FALSE(criaLista(*s, {1}).isEmpty()) << recusas.join(u'\n').toStdString();
}

// A list that appears on a receipt cannot be cancelled, even though its status alone would not
// show it.
TEST_F(InclusaoNoBanco, deletaRERecusaUmaListaNumReciboDeRPA)
{
    listaGravada("00000060", "DOCUMENTO IMPRESSO");
    // the receipts' table comes with the RPA screens
    conn->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS RPARelacaoDeEntrega (Filial CHAR(2), NumeroDoRecibo CHAR(8), "
                              "FilialRelacaoDeEntrega CHAR(2), SerieRelacaoDeEntrega VARCHAR(12), RelacaoDeEntrega CHAR(8))"));
    // The receipt's own number has nothing to do with the match. What ties it to the list are the
    // three columns with the list's branch, series and number.
    conn->exec(QStringLiteral("INSERT INTO RPARelacaoDeEntrega (Filial, NumeroDoRecibo, FilialRelacaoDeEntrega, SerieRelacaoDeEntrega, "
                              "RelacaoDeEntrega) VALUES ('01', '00000001', '01', 'REC', '00000060')"));
    EXPECT_EQ(sv::deletaRE(*conn, "01", "01", "REC", "00000060"), QString::fromUtf8("Relação de Entrega já consta em Recibo de RPA!"));
}

// Making a bill available creates its shipment row. It takes a printed bill that has no such row
// yet.
TEST_F(InclusaoNoBanco, disponibilizaSoOConhecimentoImpressoSemEmbarque)
{
    // The fixture's bills come with a shipment row, so it is removed first. The first call is then
    // refused only because the bill has not been printed.
    conn->exec(QStringLiteral("DELETE FROM ConhecimentoAEmbarcar WHERE Controle=:C"), {P("C", controle(3))});
    EXPECT_FALSE(sv::disponibilizaConhecimento(*conn, "01", "01", controle(3)).isEmpty());
    conn->exec(QStringLiteral("UPDATE CONHECIMENTO SET SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' WHERE Controle=:C"), {P("C", controle(3))});
    EXPECT_EQ(sv::disponibilizaConhecimento(*conn, "01", "01", controle(3)), QString());
    EXPECT_EQ(embarque(3), QStringLiteral("AGUARDANDO ENTREGA|01|||"));
    // The previous call created the row, so repeating it is refused and cannot add a second one.
    EXPECT_FALSE(sv::disponibilizaConhecimento(*conn, "01", "01", controle(3)).isEmpty());
    // Bill 4 has no shipment row either once it is deleted below, so the refusal comes from its
    // cancelled status.
    conn->exec(QStringLiteral("UPDATE CONHECIMENTO SET SituacaoDaImpressaoDoCtrc='CANCELADO' WHERE Controle=:C"), {P("C", controle(4))});
    conn->exec(QStringLiteral("DELETE FROM ConhecimentoAEmbarcar WHERE Controle=:C"), {P("C", controle(4))});
    EXPECT_FALSE(sv::disponibilizaConhecimento(*conn, "01", "01", controle(4)).isEmpty());
}

// One invoice number shared by three bills in different states, looked up in each mode. The modes
// differ in which bills get their shipment columns filled.
TEST_F(InclusaoNoBanco, consultaNotaPorModo)
{
    for (int i : {1, 2, 3})
        conn->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                  "Volumes, Peso, ValorDaNota) VALUES ('01', :C, '61.234.567/0001-17', '00005001', '1', '01', 2, 10, 100)"),
                   {P("C", controle(i))});
    // Bill 2 is written off and stands on a written-off list, bill 3 gets an unresolved
    // restricting occurrence, and bill 1 stays free. Each mode treats these three differently.
    conn->exec(QStringLiteral("UPDATE ConhecimentoAEmbarcar SET Situacao='BAIXADO' WHERE Controle=:C"), {P("C", controle(2))});
    listaGravada("00000070", "BAIXADA");
    conn->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                              "VALUES ('01', 'REC', '00000070', '01', :C)"),
               {P("C", controle(2))});
    ocorrencia("070", "SIM");
    ocorrenciaNaLista(3, "00000070", "000000000003", "070", "NAO");
    // Shortens each row to the last digit of its second and eighth columns. "1:1" is bill 1 with
    // the eighth column filled, and "2:" is bill 2 with that column empty.
    const auto nota = [&](const char *modo, const data::Params &p) {
        QStringList r;
        for (const QString &l : linhas(sv::sqlDaConsultaNota(QLatin1String(modo)), p)) {
            const QStringList c = l.split(u'|');
            r << c.value(1).right(1) + u':' + c.value(7).right(1);
        }
        return r;
    };
    const data::Params pelaNota{P("NotaFiscal", "00005001")};
    // All three bills are found, but only the free one has the eighth column filled. The
    // written-off bill and the one held by its occurrence come back with it blank.
    EXPECT_EQ(nota("N", pelaNota), QStringList({"1:1", "2:", "3:"}));
    // after the occurrence test: the written-off list's bill comes back to be explained
    EXPECT_EQ(nota("F", pelaNota), QStringList({"1:", "2:2", "3:"}));
    EXPECT_EQ(nota("C", {P("FilialLancamento", "01"), P("Controle", controle(1))}), QStringList({"1:1"}));
    // This mode needs the current branch besides the invoice number, and fills the column for all
    // three bills whatever their state.
    EXPECT_EQ(nota("E", pelaNota + data::Params{P("FilialAtual", "01")}), QStringList({"1:1", "2:2", "3:3"}));
    // An unknown mode gives an empty statement and no exception, so a caller has to test for it
    // before running the query.
    EXPECT_TRUE(sv::sqlDaConsultaNota(QStringLiteral("X")).isEmpty());
}

// Saving a list also creates the branch's generic payment table when there is none. The lists here
// carry no items, which is accepted.
TEST_F(InclusaoNoBanco, listaNovaCriaATabelaGenericaDaFilial)
{
    conn->exec(QStringLiteral("DELETE FROM TabelaPagamentoAutonomos WHERE Filial='01'"));
    auto s = sessao(*conn);
    ASSERT_FALSE(criaLista(*s).isEmpty()) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT Codigo, TipoDeVeiculo, Descricao FROM TabelaPagamentoAutonomos WHERE Filial='01'")),
              QStringList{QStringLiteral("001|000|GENERICO")});
    ASSERT_FALSE(criaLista(*s).isEmpty());
    // The second list finds the table already there and must not add another.
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Count(*) FROM TabelaPagamentoAutonomos WHERE Filial='01'")).toInt(), 1);
}

// The right to write comes from the user's menu rows, not from merely having the screen. The test
// changes the user's screens and profile rows step by step and tries to save after each change.
TEST_F(InclusaoNoBanco, soUmaLinhaEditavelDoMenuGrava)
{
    // the profile holds only the customer screen's Form, which the read-only row shares
    telasDoUsuario = {QStringLiteral("Form_RelacaoDeEntregaNovoVRK")};
    auto s = sessao(*conn, "JOAO");
    // Written out with try and catch because the error's code is checked too. Without ADD_FAILURE
    // a save that wrongly succeeded would pass unnoticed at this point.
    try {
        criaLista(*s);
        ADD_FAILURE() << "a list written without an editable row";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("denied"));
    }
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Count(*) FROM RelacaoDeEntrega")).toInt(), 0);

    // the customer-service screen prints copies of the lists and writes none
    telasDoUsuario = {QStringLiteral("Form_SAC")};
    // The check is made twice, by the direct call and by a real save, so that both ways of writing
    // are shown to apply the same rule.
    EXPECT_THROW(sv::exigeDireitoDeGravarRE(*conn, escritor("JOAO")), data::RemoteError);
    EXPECT_THROW(criaLista(*s), data::RemoteError);
    EXPECT_EQ(conn->scalar(QStringLiteral("SELECT Count(*) FROM RelacaoDeEntrega")).toInt(), 0);
    // the service centre puts bills and pickups on open lists
    telasDoUsuario = {QStringLiteral("Form_CentralDeAtendimento")};
    EXPECT_NO_THROW(sv::exigeDireitoDeGravarRE(*conn, escritor("JOAO")));
    // Back to the shared Form, so that from here on only the profile rows stored below decide the
    // outcome.
    telasDoUsuario = {QStringLiteral("Form_RelacaoDeEntregaNovoVRK")};

    // the consultation row "0010" is the same screen's Form and still writes nothing
    conn->exec(QStringLiteral("INSERT INTO USUARIO (UserId, Filial, Login, Nivel, Ativo) VALUES ('0077', '01', 'JOAO', '1', 'SIM')"));
    // Joins the user to profile 0077, whose menu rows are in PerfisAcessos. Without this link the
    // rows below would not belong to the login.
    conn->exec(QStringLiteral("INSERT INTO UsuariosAcessos (UserId, Filial, CodigoDoPerfil) VALUES ('0077', '01', '0077')"));
    conn->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) VALUES ('01', '0077', '0010', "
                              "'0001', 'Form_RelacaoDeEntregaNovoVRK')"));
    EXPECT_THROW(criaLista(*s), data::RemoteError);
    EXPECT_THROW(sv::exigeDireitoDeGravarRE(*conn, escritor("JOAO")), data::RemoteError);
    // Same Form, other Id. The consultation row stays in the profile, so one editable row beside
    // it is enough to grant the right.
    conn->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) VALUES ('01', '0077', '0315', "
                              "'0300', 'Form_RelacaoDeEntregaNovoVRK')"));
    EXPECT_NO_THROW(sv::exigeDireitoDeGravarRE(*conn, escritor("JOAO")));
    // The session is the one opened at the start of the test and it now writes, so the right is
    // looked up at each save and not kept from when the session was opened.
    EXPECT_FALSE(criaLista(*s).isEmpty()) << recusas.join(u'\n').toStdString();
}

} // namespace
