// Write-off, cancellation and reversal of an order on each back end (SQLite here, PostgreSQL
// with the test command's cluster): the lines they append, the checks made again under the
// order's lock, and nothing left half written.
#include "appserver/db/tests/DbFixture.h"
#include "pickups/server/BaixaDeColeta.h"
#include "platform/data/Provider.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::pickups;
using cv::db::test::DbTest;
using cv::db::test::P;

namespace {

// Rows go in by plain SQL, past DataSetProvider_Coleta and its counters, so a test picks the
// Controle, state and date it needs. Orders belong to branch 01, the branch that move names. The
// reading helpers filter by Controle alone, so within a test a Controle must stand for one order
// only.
class BaixaNoBanco : public DbTest {
protected:
    // The fixed time makes results repeatable: its day is the latest write-off date accepted, and
    // kCarimbo is the same instant as text. Change both together.
    const server::AutorDoMovimento ana{QStringLiteral("01"), QStringLiteral("ANA"), QDateTime(QDate(2026, 12, 17), QTime(14, 5, 9))};

    // The order number is the last eight digits of the Controle: 000000000021 gives 00000021.
    // Pedido and DataParaColeta are both 10/12/2026 09:00, the day that bounds write-off dates
    // from below. Without `data` the order has a null DataDaColeta.
    void ordem(const char *controle, const char *situacao, const char *impressao = "IMPRESSAO EFETUADA", const QVariant &data = {})
    {
        conn->exec(QStringLiteral("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
                                  "CadastroDestinatario, CnpjRemetente, SituacaoDaColeta, SituacaoImpressao, DataDaColeta) "
                                  "VALUES ('01', :C, '01', '01', :C8, :D, :D, 'NÃO INFORMADO', '61.234.567/0001-17', :S, :I, :Data)"),
                   {P("C", QLatin1String(controle)), P("C8", QString::fromLatin1(controle).right(8)),
                    P("D", QDateTime(QDate(2026, 12, 10), QTime(9, 0))), P("S", QLatin1String(situacao)),
                    P("I", QLatin1String(impressao)), P("Data", data)});
    }
    void observacao(const char *controle, const char *linha)
    {
        conn->exec(QStringLiteral("INSERT INTO ColetaObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES ('01', :C, :L, 'X')"),
                   {P("C", QLatin1String(controle)), P("L", QLatin1String(linha))});
    }
    // One move in its own transaction, as a method call runs; the error's message, empty on success.
    QString move(const char *controle, MovimentoDeColeta m, const QDate &data = {}, const QString &obs = {},
                 const server::AutorDoMovimento *autor = nullptr)
    {
        // A refusal returns before the commit, so what the move had written is dropped with the
        // transaction; the comparisons of estado after a refusal depend on that. Only
        // data::RemoteError becomes a message: an exception of another type leaves this helper and
        // fails the test.
        db::Transaction tx(*conn);
        try {
            // The branch passed is 01 even when `autor` belongs to another one, which is how a
            // test asks for an order outside the session's branch.
            server::movimentaColeta(*conn, autor ? *autor : ana, QStringLiteral("01"), QLatin1String(controle), {m, data, obs});
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        tx.commit();
        return {};
    }
    QVariant scalar(const QString &sql, const char *controle)
    {
        return conn->scalar(sql, {P("C", QLatin1String(controle))});
    }
    // Gives one "number|text" entry for each stored line, such as "001|X". Sorting the numbers as
    // text keeps their order because they are zero-padded to three digits. Table and column names
    // are pasted into the statement, so pass literals only; trailing blanks in the text are
    // ignored.
    QStringList linhas(const char *tabela, const char *numero, const char *texto, const char *controle)
    {
        QStringList l;
        const data::DataPacket pk = conn->query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE Controle=:C ORDER BY %1")
                                                    .arg(QLatin1String(numero), QLatin1String(texto), QLatin1String(tabela)),
                                                {P("C", QLatin1String(controle))});
        for (const data::Row &r : pk.rows)
            l << r.value(0).toString() + u'|' + r.value(1).toString().trimmed();
        return l;
    }
    // The order with its lines, to compare before and after a refused or failed move.
    QStringList estado(const char *controle)
    {
        // A null date becomes an empty string here, so use isNull on the column where null itself
        // matters. FilialCte and the Usuario of the lines are not part of the comparison.
        return QStringList{scalar(QStringLiteral("SELECT SituacaoDaColeta FROM Coleta WHERE Controle=:C"), controle).toString(),
                           scalar(QStringLiteral("SELECT SituacaoImpressao FROM Coleta WHERE Controle=:C"), controle).toString(),
                           scalar(QStringLiteral("SELECT DataDaColeta FROM Coleta WHERE Controle=:C"), controle).toString()} +
               linhas("ColetaObservacao", "Linha", "Observacao", controle) + linhas("ColetaHistorico", "Sequencia", "Historico", controle);
    }
};

// ana.agora as the observation lines print it, 19 characters that count towards their limit of
// 100.
const QString kCarimbo = QStringLiteral("17/12/2026 14:05:09");

// Follows one order through write-off, reversal and second write-off, so each step depends on the
// lines and the date the step before it left.
TEST_F(BaixaNoBanco, writeOffAppendsNumberedLinesAndAReversalLeavesNoDate)
{
    ordem("000000000001", "AGUARDANDO COLETAR");
    // 95 characters exceed both limits checked below: the user's text is cut to 80 and the whole
    // observation line to 100.
    ASSERT_EQ(move("000000000001", MovimentoDeColeta::Baixa, QDate(2026, 12, 16), QString(95, u'R')), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT SituacaoDaColeta FROM Coleta WHERE Controle=:C"), "000000000001").toString(), "COLETA EFETUADA");
    EXPECT_EQ(scalar(QStringLiteral("SELECT DataDaColeta FROM Coleta WHERE Controle=:C"), "000000000001").toDateTime().date(),
              QDate(2026, 12, 16));
    EXPECT_EQ(linhas("ColetaObservacao", "Linha", "Observacao", "000000000001"),
              (QStringList{"001|" + kCarimbo + " BAIXA EFETUADA MANUALMENTE POR: ANA",
                           "002|" + (kCarimbo + " OBS DO USUARIO ANA - " + QString(80, u'R')).left(100)}));
    // The history keeps the user's text on its own line without stamp or prefix, so all 80
    // characters remain.
    EXPECT_EQ(linhas("ColetaHistorico", "Sequencia", "Historico", "000000000001"),
              (QStringList{"001|COLETA EFETUADA - BAIXA INDIVIDUAL", "002|" + QString(80, u'R')}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(Usuario) FROM ColetaHistorico WHERE Controle=:C"), "000000000001").toString().trimmed(), "ANA");

    ASSERT_EQ(move("000000000001", MovimentoDeColeta::Estorno), QString());
    EXPECT_EQ(scalar(QStringLiteral("SELECT SituacaoDaColeta FROM Coleta WHERE Controle=:C"), "000000000001").toString(), "AGUARDANDO COLETAR");
    EXPECT_TRUE(scalar(QStringLiteral("SELECT DataDaColeta FROM Coleta WHERE Controle=:C"), "000000000001").isNull());
    // A reversal removes no earlier line: it adds its own after the two of the write-off.
    EXPECT_EQ(linhas("ColetaObservacao", "Linha", "Observacao", "000000000001").last(),
              "003|" + kCarimbo + " COLETA ESTORNADA POR: ANA");

    // with the date gone, the next write-off is a first one again
    ASSERT_EQ(move("000000000001", MovimentoDeColeta::Baixa, QDate(2026, 12, 17)), QString());
    EXPECT_EQ(linhas("ColetaObservacao", "Linha", "Observacao", "000000000001").last(),
              "004|" + kCarimbo + " BAIXA EFETUADA MANUALMENTE POR: ANA");
}

// The next number is the greatest stored plus one, so the gap from 003 to 006 stays open. Counting
// rows would give 004 here and later run into the stored 007.
TEST_F(BaixaNoBanco, lineNumbersFollowTheLastStoredLine)
{
    ordem("000000000002", "COLETA EFETUADA");
    for (const char *l : {"001", "002", "007"})
        observacao("000000000002", l);
    ASSERT_EQ(move("000000000002", MovimentoDeColeta::Cancelamento, {}, QStringLiteral("DESISTIU")), QString());
    const QStringList obs = linhas("ColetaObservacao", "Linha", "Observacao", "000000000002");
    // An assertion, because the indexes 3 and 4 below need five lines.
    ASSERT_EQ(obs.size(), 5);
    EXPECT_EQ(obs[3], "008|" + kCarimbo + " COLETA CANCELADA POR: ANA");
    // The cancellation writes a colon after USUARIO where the write-off has none; the texts are
    // compared exactly.
    EXPECT_EQ(obs[4], "009|" + kCarimbo + " OBS DO USUARIO: ANA - DESISTIU");
}

TEST_F(BaixaNoBanco, writeOffDateBetweenTheOrderAndTheServersDay)
{
    struct Caso { const char *controle; QDate data; bool aceita; };
    // Both ends are included and whole days count: the 10th passes although the order is from
    // 09:00 that day, and the 17th is the server's own day. The 18th and the 9th are the first
    // days outside.
    const Caso casos[] = {{"000000000011", QDate(2026, 12, 10), true}, {"000000000012", QDate(2026, 12, 17), true},
                          {"000000000013", QDate(2026, 12, 18), false}, {"000000000014", QDate(2026, 12, 9), false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.controle);
        ordem(c.controle, "AGUARDANDO COLETAR");
        const QStringList antes = estado(c.controle);
        const QString erro = move(c.controle, MovimentoDeColeta::Baixa, c.data, QStringLiteral("OBS"));
        if (c.aceita) {
            EXPECT_EQ(erro, QString());
            EXPECT_EQ(scalar(QStringLiteral("SELECT DataDaColeta FROM Coleta WHERE Controle=:C"), c.controle).toDateTime().date(), c.data);
        } else {
            EXPECT_EQ(erro, mensagemDataDaBaixa());
            // The refused write-off carried an observation, so this also shows that no line of it
            // was stored.
            EXPECT_EQ(estado(c.controle), antes);
        }
    }
}

TEST_F(BaixaNoBanco, checksAreMadeAgainOnWhatTheOrderHoldsNow)
{
    ordem("000000000021", "AGUARDANDO COLETAR", "AGUARDANDO IMPRESSAO");
    ordem("000000000022", "AGUARDANDO COLETAR");
    ordem("000000000023", "CANCELADA");
    // after the screen read them: a delivery list took one, a bill of lading the other
    conn->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                              "VALUES ('01', 'UNI', '00000012', '01', '000000000021')"));
    // A filled FilialCte marks the order as used by a bill of lading. The direct update stands for
    // that other work.
    conn->exec(QStringLiteral("UPDATE Coleta SET FilialCte='01', ControleCte='000000000077' WHERE Controle='000000000022'"));
    // Taken after the two links are stored, so a later difference could come only from the refused
    // cancellations.
    const QStringList antes21 = estado("000000000021"), antes22 = estado("000000000022");
    // The message names the list by branch and number, 01-00000012, taken from the row inserted
    // above.
    EXPECT_EQ(move("000000000021", MovimentoDeColeta::Cancelamento),
              QString::fromUtf8("Esta coleta não pode ser Cancelada, pois esta na Relação de Entrega nº 01-00000012"));
    EXPECT_EQ(move("000000000022", MovimentoDeColeta::Cancelamento),
              QString::fromUtf8("Impossível Cancelar...Coleta já foi utilizada por um CT-e!"));
    EXPECT_EQ(estado("000000000021"), antes21);
    EXPECT_EQ(estado("000000000022"), antes22);
    // The date is within the accepted range, so the cancelled state alone causes the refusal.
    EXPECT_EQ(move("000000000023", MovimentoDeColeta::Baixa, QDate(2026, 12, 17)),
              QString::fromUtf8("Coleta cancelada, não pode ser efetuada a baixa"));

    // an order of another branch is not found for this session; nor is a missing one
    const server::AutorDoMovimento outra{QStringLiteral("02"), QStringLiteral("BETO"), ana.agora};
    EXPECT_EQ(move("000000000023", MovimentoDeColeta::Estorno, {}, {}, &outra), "Coleta não encontrada");
    // No order 99 was inserted. The write-off's text differs from the reversal's and ends in a
    // blank, which the comparison includes.
    EXPECT_EQ(move("000000000099", MovimentoDeColeta::Baixa, QDate(2026, 12, 17)), QString::fromUtf8("Coleta não Encontrada ou já "));
    EXPECT_EQ(scalar(QStringLiteral("SELECT SituacaoDaColeta FROM Coleta WHERE Controle=:C"), "000000000023").toString(), "CANCELADA");
}

// Each kind of move is made to fail at its history line, after its earlier writes, to show that
// the caller's transaction takes everything back.
TEST_F(BaixaNoBanco, aFailureAfterTheStateChangeLeavesTheOrderAsItWas)
{
    struct Caso { const char *controle; const char *situacao; MovimentoDeColeta m; QDate data; };
    const Caso casos[] = {{"000000000031", "AGUARDANDO COLETAR", MovimentoDeColeta::Baixa, QDate(2026, 12, 16)},
                          {"000000000032", "AGUARDANDO COLETAR", MovimentoDeColeta::Cancelamento, {}},
                          {"000000000033", "COLETA EFETUADA", MovimentoDeColeta::Estorno, {}}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.controle);
        // The stored date, the 15th, differs from the 16th that the write-off sets and from the
        // null a reversal leaves, so a change that survived would show in estado.
        ordem(c.controle, c.situacao, "AGUARDANDO IMPRESSAO", QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
        observacao(c.controle, "001");
        // a history line that cannot be numbered: the order and its observations are written first
        conn->exec(QStringLiteral("INSERT INTO ColetaHistorico (FilialLancamento, Controle, Sequencia, Usuario, Historico) "
                                  "VALUES ('01', :C, 'ABC', 'X', 'X')"),
                   {P("C", QLatin1String(c.controle))});
        const QStringList antes = estado(c.controle);
        {
            // The block ends the transaction without a commit before estado reads again. The
            // helper move is not used because it turns only data::RemoteError into a result, while
            // here an exception of any type will do.
            db::Transaction tx(*conn);
            EXPECT_ANY_THROW(server::movimentaColeta(*conn, ana, QStringLiteral("01"), QLatin1String(c.controle),
                                                     {c.m, c.data, QStringLiteral("MOTIVO")}));
        }
        EXPECT_EQ(estado(c.controle), antes);
    }
}

} // namespace
