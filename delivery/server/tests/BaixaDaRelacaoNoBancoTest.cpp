// The write-off and its reversal on each engine over one list: four bills (one with an
// occurrence through the list, one delivered earlier, one whose two invoices carry two dates,
// one plain), an open pickup and a pickup with an occurrence. Delivery dates, entry times, days
// spent and history lines; boarding states; the pickups; the stored totals; the carrier's pay
// and its cases; the refusals, a failure half way; the reversal and its refusals.
#include "appserver/db/tests/DbFixture.h"
#include "delivery/server/BaixaDaRelacao.h"
#include "platform/data/Provider.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::P;
namespace sv = cv::delivery::server;

namespace {

// Carries seconds because the stored entry time is compared with it exactly. Its day is also the
// limit for write-off dates: the 18th passes, the 19th is refused.
const QDateTime Agora(QDate(2026, 12, 18), QTime(10, 30, 15));
// The bills' emission, from which the days spent are counted: a delivery on the 16th gives 6.
const QDate Emissao(2026, 12, 10);

// Builds the same list for each test and offers the write-off, the reversal and a snapshot of the
// rows they touch. The tests lean on the exact figures below, so a change to one seeded bill, date
// or amount shifts the expected totals and pay.
class BaixaDaRENoBanco : public db::test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The base class may have skipped the test, and a skip does not leave this method by
        // itself; the inserts must not run then.
        if (IsSkipped())
            return;
        // Plate, pay table, driver, owner and RPA holder are the same values that pedido() sends;
        // the refusal tests change one of them at a time.
        exec("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Proprietario, TitularRPA, "
             "CodigoTabelaPagto, CodigoDoPeriodo, Situacao) VALUES ('01', 'REC', '00000007', :E, 'ABC-1234', '111', '222', '333', "
             "'001', '00012', 'DOCUMENTO IMPRESSO')",
             {P("E", QDateTime(QDate(2026, 12, 16), QTime(0, 0)))});
        // A: occurrence through the list; B: delivered earlier; C: two invoices; D: plain
        conhecimento("000000000001", "D1", "S9", 1);
        // B and C share consignee D2 and sector S1, so the pay has to count them as one delivery
        // point.
        conhecimento("000000000002", "D2", "S1", 1);
        conhecimento("000000000003", "D2", "S1", 2);
        conhecimento("000000000004", "D3", "S2", 1);
        // Five days before the write-off date, so the test can tell a kept date from one newly
        // written.
        exec("UPDATE Conhecimento SET DataDeEntrega=:D WHERE Controle='000000000002'", {P("D", QDateTime(QDate(2026, 12, 12), QTime(0, 0)))});
        // PagarEntrega 'NAO' keeps A out of the pay; a case in CasosDoPagamento moves the
        // occurrence to a code with 'SIM'.
        exec("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, PagarEntrega) VALUES ('001', '05', "
             "'CLIENTE AUSENTE', 'NAO')");
        exec("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, SerieDaOcorrencia, "
             "CodigoDaOcorrencia, SituacaoDaOcorrencia, Solucionada, TodasNfs) VALUES ('01', '000000000001', '01', '000000000001', "
             ":D, '001', '05', 'AGUARDANDO SOLUCAO', 'NAO', 'SIM')",
             {P("D", QDateTime(QDate(2026, 12, 17), QTime(0, 0)))});
        // Ties the occurrence to this list.
        exec("INSERT INTO ConhecimentoOcorrenciaRE (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega, FilialOcorrencia, "
             "Lancamento) VALUES ('01', '000000000001', '01', 'REC', '00000007', '01', '000000000001')");
        coleta("000000000031", "00000031");
        coleta("000000000032", "00000032");
        // The link to the list is what sets this pickup apart; the other one, without it, is
        // collected by the write-off.
        exec("INSERT INTO COLETAOCORRENCIARE (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega) VALUES ('01', "
             "'000000000032', '01', 'REC', '00000007')");
        // Daily rate 100, helpers 30 and 10 per delivery: the base of each expected credit.
        exec("INSERT INTO TabelaPagamentoAutonomos (Filial, Codigo, Descricao, Diaria, Ajudantes, ValorPorEntrega) VALUES ('01', "
             "'001', 'TOCO', 100, 30, 10)");
        int g = 0;
        // S9 has by far the largest additional value but belongs to A alone, so 50 in the pay
        // would show that A was counted although its occurrence does not pay.
        for (const auto &[setor, adicional] : {std::pair{"S1", 5.0}, std::pair{"S2", 8.0}, std::pair{"S9", 50.0}})
            exec("INSERT INTO GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor, ValorAdicional) VALUES ('01', :G, :S, :V)",
                 {P("G", QStringLiteral("G%1").arg(++g)), P("S", QLatin1String(setor)), P("V", adicional)});
    }
    void exec(const char *sql, const data::Params &p = {}) { conn->exec(QString::fromUtf8(sql), p); }
    QVariant valor(const char *sql, const data::Params &p = {}) { return conn->scalar(QString::fromUtf8(sql), p); }
    // Trimmed, so that a column returned padded with blanks on one engine compares equal on all of
    // them. A null comes back as an empty string.
    QString texto(const char *sql, const data::Params &p = {}) { return valor(sql, p).toString().trimmed(); }
    // One bill as it stands on a printed list: the bill, its invoices, its boarding row and its
    // place on the list. All four must agree on the control number and on list 00000007.
    void conhecimento(const char *controle, const char *destinatario, const char *setor, int notas)
    {
        // Every bill has the same figures, which makes the list's totals four times these: 8
        // volumes, weight 42, value 400 and freight 80.
        exec("INSERT INTO Conhecimento (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
             "Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, ChaveDoSetor, Volumes, Peso, ValorDaNota, FreteTotal, "
             "SituacaoDaImpressaoDoCtrc) VALUES ('01', :C, '01', '01', '01', 'MINUTA', :N, :E, 'R1', :D, :S, 2, 10.5, 100, 20, "
             "'DOCUMENTO IMPRESSO')",
             {P("C", QLatin1String(controle)), P("N", QLatin1String(controle).right(8)), P("E", QDateTime(Emissao, QTime(8, 0))),
              P("D", QLatin1String(destinatario)), P("S", QLatin1String(setor))});
        // The invoice number is the last digit of the control number and the index: bill 3 gets 31
        // and 32, the numbers written in pedido(). Bills ending in the same digit would share
        // numbers.
        for (int i = 1; i <= notas; ++i)
            exec("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, ValorDaNota) "
                 "VALUES ('01', :C, 'R1', :N, '1', '01', 50)",
                 {P("C", QLatin1String(controle)), P("N", QLatin1String(controle).right(1) + QString::number(i))});
        exec("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, Situacao, Filial, Serie, Numero) VALUES "
             "('01', '01', :C, 'EM ENTREGA', '01', 'REC', '00000007')",
             {P("C", QLatin1String(controle))});
        exec("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) VALUES ('01', "
             "'REC', '00000007', '01', :C)",
             {P("C", QLatin1String(controle))});
    }
    // An open pickup placed on the list; whether it has an occurrence is left to the caller.
    void coleta(const char *controle, const char *numero)
    {
        exec("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
             "CadastroDestinatario, CnpjRemetente, SituacaoDaColeta, SituacaoImpressao) VALUES ('01', :C, '01', '01', :N, :D, :D, "
             "'X', 'R1', 'AGUARDANDO COLETAR', 'IMPRESSAO EFETUADA')",
             {P("C", QLatin1String(controle)), P("N", QLatin1String(numero)), P("D", QDateTime(QDate(2026, 12, 15), QTime(0, 0)))});
        exec("INSERT INTO RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) VALUES ('01', 'REC', "
             "'00000007', '01', :C)",
             {P("C", QLatin1String(controle))});
    }
    // The packet as the screen fills it: the occurrence row empty, the delivered one with its
    // date, C's two invoices with two dates, D with the day.
    sv::PedidoDeBaixa pedido() const
    {
        // The order of the invoices matters: tests reach D as notas[4], and D comes last so that a
        // failure on it happens after the other bills.
        return {"01", "REC", "00000007", QDate(2026, 12, 17), "ABC-1234", "001", "111", "222", "333",
                {{"01", "000000000001", "11", {}},
                 {"01", "000000000002", "21", QDate(2026, 12, 12)},
                 {"01", "000000000003", "31", QDate(2026, 12, 15)},
                 {"01", "000000000003", "32", QDate(2026, 12, 16)},
                 {"01", "000000000004", "41", QDate(2026, 12, 17)}}};
    }
    // User, branch and the time to record. The branch is the session's, so a request for branch 02
    // is another branch's list.
    sv::AutorDaBaixa autor() const { return {QStringLiteral("JOAO"), QStringLiteral("01"), Agora}; }
    // The commit is skipped when the write-off throws. The refusal tests then compare snapshots,
    // so they also check that the abandoned transaction leaves nothing.
    void baixa(const sv::PedidoDeBaixa &p)
    {
        db::Transaction tx(*conn);
        sv::baixaRelacaoDeEntrega(*conn, autor(), p);
        tx.commit();
    }
    void estorno()
    {
        db::Transaction tx(*conn);
        sv::estornaRelacaoDeEntrega(*conn, autor(), QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000007"));
        tx.commit();
    }
    // Gives the reason of a refusal, or an empty string when the call went through. Other
    // exceptions are not caught and fail the test, so a database error cannot pass for a refusal.
    QString recusa(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return {};
    }
    data::Params ctrc(const char *controle) const { return {P("C", QLatin1String(controle))}; }
    // An empty column gives an invalid date, which is how the tests ask whether a bill is
    // undelivered.
    QDate entrega(const char *controle)
    {
        return valor("SELECT DataDeEntrega FROM Conhecimento WHERE Controle=:C", ctrc(controle)).toDateTime().date();
    }
    QString embarque(const char *controle)
    {
        return texto("SELECT Situacao FROM ConhecimentoAEmbarcar WHERE Controle=:C", ctrc(controle));
    }
    int movimentos() { return valor("SELECT Count(*) FROM MovimentoDeAutonomo").toInt(); }
    // Adds up all credits with code 020, so a second movement left behind would double the figure.
    // With no rows the sum is null and reads as 0.
    double credito() { return valor("SELECT Sum(Credito) FROM MovimentoDeAutonomoCC WHERE CodigoDoLancamento='020'").toDouble(); }
    // Every row the write-off may change, as text, to compare before and after.
    QStringList retrato()
    {
        // Nulls become '-' because joining a null would turn the whole line null and hide the
        // other columns. History lines are not part of the snapshot, as a reversal adds to them;
        // the tests query them separately.
        QStringList r;
        for (const char *sql :
             {"SELECT FilialLancamento || Controle || COALESCE(CAST(DataDeEntrega AS VARCHAR(30)),'-') || "
              "COALESCE(CAST(DataLactoDataDeEntrega AS VARCHAR(30)),'-') || COALESCE(CAST(DiasGastosNaEntrega AS VARCHAR(9)),'-') FROM "
              "Conhecimento ORDER BY Controle",
              "SELECT Controle || Situacao || COALESCE(Filial,'-') || COALESCE(Numero,'-') || COALESCE(FilialAtual,'-') FROM "
              "ConhecimentoAEmbarcar ORDER BY Controle",
              "SELECT Controle || COALESCE(CAST(DataDeEntregaDaBaixa AS VARCHAR(30)),'-') FROM RelacaoDeEntregaConhecimento ORDER BY "
              "Controle",
              "SELECT Controle || SituacaoDaColeta || COALESCE(CAST(DataDaColeta AS VARCHAR(30)),'-') || SituacaoImpressao FROM Coleta "
              "ORDER BY Controle",
              "SELECT Controle || COALESCE(CAST(DataDaColetaDaBaixa AS VARCHAR(30)),'-') FROM RelacaoDeEntregaColeta ORDER BY Controle",
              "SELECT Situacao || COALESCE(CAST(DataDaBaixa AS VARCHAR(30)),'-') || COALESCE(UsuarioDaBaixa,'-') || "
              "COALESCE(CAST(CtrcNotas AS VARCHAR(9)),'-') || COALESCE(CAST(Frete AS VARCHAR(20)),'-') FROM RelacaoDeEntrega ORDER BY "
              "RelacaoDeEntrega",
              "SELECT FilialLancamento || Lancamento FROM MovimentoDeAutonomo",
              "SELECT FilialLancamento || Lancamento || Sequencia FROM MovimentoDeAutonomoCC"}) {
            for (const data::Row &row : conn->query(QString::fromUtf8(sql)).rows)
                r << row.value(0).toString();
            // Closes each table's rows, so a row missing from one table cannot be made up for by
            // one in the next.
            r << QStringLiteral("|");
        }
        return r;
    }
};

TEST_F(BaixaDaRENoBanco, BaixaGravaEntregasColetasTotaisEPagamento)
{
    CV_REQUIRE_ENGINE();
    baixa(pedido());

    // C takes the latest of its two dates; D its own; both with the server's clock and the days
    EXPECT_EQ(entrega("000000000003"), QDate(2026, 12, 16));
    EXPECT_EQ(entrega("000000000004"), QDate(2026, 12, 17));
    // Counted from the emission on the 10th: C's 16th gives 6 days and D's 17th gives 7.
    for (const auto &[controle, dias] : {std::pair{"000000000003", 6}, std::pair{"000000000004", 7}}) {
        // The entry time comes from the author passed in, to the second, not from the delivery
        // date.
        EXPECT_EQ(valor("SELECT DataLactoDataDeEntrega FROM Conhecimento WHERE Controle=:C", ctrc(controle)).toDateTime(), Agora);
        EXPECT_EQ(valor("SELECT DiasGastosNaEntrega FROM Conhecimento WHERE Controle=:C", ctrc(controle)).toInt(), dias);
        EXPECT_EQ(texto("SELECT Usuario FROM ConhecimentoHistoricoNova WHERE Controle=:C", ctrc(controle)), QStringLiteral("JOAO"));
        EXPECT_TRUE(texto("SELECT Historico FROM ConhecimentoHistoricoNova WHERE Controle=:C", ctrc(controle))
                        .startsWith(QString::fromUtf8("Lançamento da Data de Entrega ")));
    }
    // B keeps its earlier date and gets no history; A is not delivered
    EXPECT_EQ(entrega("000000000002"), QDate(2026, 12, 12));
    // The packet does carry B's date, but it is the one already stored, so nothing is recorded as
    // entered.
    EXPECT_EQ(valor("SELECT Count(*) FROM ConhecimentoHistoricoNova WHERE Controle='000000000002'").toInt(), 0);
    EXPECT_FALSE(entrega("000000000001").isValid());

    // Undelivered, A goes back to waiting at the branch and its boarding row lets go of the list,
    // as the empty number shows.
    EXPECT_EQ(embarque("000000000001"), QStringLiteral("AGUARDANDO ENTREGA"));
    EXPECT_TRUE(texto("SELECT Numero FROM ConhecimentoAEmbarcar WHERE Controle='000000000001'").isEmpty());
    // B counts as finished although this list did not set its date.
    for (const char *c : {"000000000002", "000000000003", "000000000004"})
        EXPECT_EQ(embarque(c), QStringLiteral("BAIXADO")) << c;
    // C and D, the bills whose date this write-off entered. B was delivered before it and A not at
    // all, so their rows on the list stay empty.
    EXPECT_EQ(valor("SELECT Count(*) FROM RelacaoDeEntregaConhecimento WHERE DataDeEntregaDaBaixa IS NOT NULL").toInt(), 2);

    // the open pickup collected on the write-off date, the one with an occurrence untouched
    EXPECT_EQ(texto("SELECT SituacaoDaColeta FROM Coleta WHERE Controle='000000000031'"), QStringLiteral("COLETA EFETUADA"));
    EXPECT_EQ(valor("SELECT DataDaColeta FROM Coleta WHERE Controle='000000000031'").toDateTime().date(), QDate(2026, 12, 17));
    EXPECT_EQ(texto("SELECT SituacaoDaColeta FROM Coleta WHERE Controle='000000000032'"), QStringLiteral("AGUARDANDO COLETAR"));
    EXPECT_TRUE(valor("SELECT DataDaColeta FROM Coleta WHERE Controle='000000000032'").isNull());

    // the list with its totals: 5 invoices, 3 sender-recipient pairs, the bills' sums
    const data::DataPacket re = conn->query(QStringLiteral("SELECT Situacao, DataDaBaixa, UsuarioDaBaixa, CtrcNotas, Entregas, Volumes, "
                                                           "Peso, ValorDaNota, Frete FROM RelacaoDeEntrega"));
    ASSERT_EQ(re.rows.size(), 1);
    const data::Row &r = re.rows.first();
    EXPECT_EQ(r.value(0).toString().trimmed(), QStringLiteral("BAIXADA"));
    EXPECT_EQ(r.value(1).toDateTime().date(), QDate(2026, 12, 17));
    EXPECT_EQ(r.value(2).toString().trimmed(), QStringLiteral("JOAO"));
    // Invoices on the list, 1 + 1 + 2 + 1, including A's: the totals describe what the list
    // carried, not what was delivered.
    EXPECT_EQ(r.value(3).toInt(), 5);
    // The sender is R1 throughout, so the pairs are told apart by D1, D2 and D3; B and C fall into
    // one.
    EXPECT_EQ(r.value(4).toInt(), 3);
    EXPECT_EQ(r.value(5).toInt(), 8);
    EXPECT_DOUBLE_EQ(r.value(6).toDouble(), 42);
    EXPECT_DOUBLE_EQ(r.value(7).toDouble(), 400);
    EXPECT_DOUBLE_EQ(r.value(8).toDouble(), 80);

    // one open system movement: 100 + 30 + 10 x 2 consignees (D2, D3) + the largest of S1, S2 (8)
    const data::DataPacket m = conn->query(QStringLiteral("SELECT FilialLancamento, Lancamento, Situacao, RegistroDeSistema, Titular, "
                                                          "Veiculo, Filial, Serie, RelacaoDeEntrega, InicioDoPeriodo, FimDoPeriodo "
                                                          "FROM MovimentoDeAutonomo"));
    // One movement for the whole list, however many bills it has.
    ASSERT_EQ(m.rows.size(), 1);
    const data::Row &mv = m.rows.first();
    EXPECT_EQ(mv.value(0).toString().trimmed(), QStringLiteral("01"));
    EXPECT_EQ(mv.value(1).toString().trimmed(), QStringLiteral("000000000001"));
    EXPECT_EQ(mv.value(2).toString().trimmed(), QStringLiteral("EM ABERTO"));
    EXPECT_EQ(mv.value(3).toString().trimmed(), QStringLiteral("SIM"));
    // The pay goes to the RPA holder, 333, not to the driver 111 or the owner 222.
    EXPECT_EQ(mv.value(4).toString().trimmed(), QStringLiteral("333"));
    EXPECT_EQ(mv.value(5).toString().trimmed(), QStringLiteral("ABC-1234"));
    EXPECT_EQ(mv.value(8).toString().trimmed(), QStringLiteral("00000007"));
    // The period runs from the list's emission on the 16th to the write-off date on the 17th, not
    // to the server's day, the 18th.
    EXPECT_EQ(mv.value(9).toDateTime().date(), QDate(2026, 12, 16));
    EXPECT_EQ(mv.value(10).toDateTime().date(), QDate(2026, 12, 17));
    EXPECT_DOUBLE_EQ(credito(), 158);
    EXPECT_TRUE(valor("SELECT Debito FROM MovimentoDeAutonomoCC").isNull());
}

// Shows what enters the carrier's pay and when no movement is made. The cases share one fixture,
// so each runs in a transaction that is rolled back.
TEST_F(BaixaDaRENoBanco, CasosDoPagamento)
{
    CV_REQUIRE_ENGINE();
    struct Caso {
        const char *nome;
        const char *preparo;   // run before the write-off; null: nothing
        double credito;        // 0: no movement
        // Set when the stored pay table is removed too, so that the request and the list go on
        // agreeing.
        bool semTabela = false;
    };
    // In the first case A counts as well: three consignees give 30 and its sector S9 becomes the
    // largest with 50, so 100 + 30 + 30 + 50 = 210. In the third, S1 at 20 overtakes the 8 of S2:
    // 100 + 30 + 20 + 20 = 170.
    const Caso casos[] = {
        {"occurrence paying the delivery: its consignee and sector count",
         "INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, PagarEntrega) VALUES ('001', '06', 'SIM'); "
         "UPDATE ConhecimentoOcorrencia SET CodigoDaOcorrencia='06'",
         100 + 30 + 10 * 3 + 50},
        {"occurrence not paying the delivery", nullptr, 158},
        {"the additional value of the largest sector", "UPDATE GrupoSetor SET ValorAdicional=20 WHERE ChaveDoSetor='S1'",
         100 + 30 + 20 + 20},
        {"a contracted list is paid by its contract", "UPDATE RelacaoDeEntrega SET FilialContrato='01', ControleContrato='1'", 0},
        {"a list already in a receipt", "INSERT INTO RPARelacaoDeEntrega (Filial, NumeroDoRecibo, FilialRelacaoDeEntrega, "
                                        "SerieRelacaoDeEntrega, RelacaoDeEntrega) VALUES ('01', '00000001', '01', 'REC', '00000007')",
         0},
        {"no pay table", "UPDATE RelacaoDeEntrega SET CodigoTabelaPagto=NULL", 0, true},
        {"a pay table worth nothing", "UPDATE TabelaPagamentoAutonomos SET Diaria=0, Ajudantes=0, ValorPorEntrega=0; "
                                      "UPDATE GrupoSetor SET ValorAdicional=0",
         0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        db::Transaction tx(*conn);
        if (c.preparo)
            conn->execScript(QString::fromUtf8(c.preparo));
        sv::PedidoDeBaixa p = pedido();
        if (c.semTabela)
            p.tabela.clear();
        // Called directly and not through baixa(), which would commit and carry this case's
        // changes into the next.
        sv::baixaRelacaoDeEntrega(*conn, autor(), p);
        // Pay of zero leaves no movement at all, not one with a zero credit.
        EXPECT_EQ(movimentos(), c.credito > 0 ? 1 : 0);
        if (c.credito > 0)
            EXPECT_DOUBLE_EQ(credito(), c.credito);
        // The list is written off in every case: having nothing to pay is no reason to refuse.
        EXPECT_EQ(texto("SELECT Situacao FROM RelacaoDeEntrega"), QStringLiteral("BAIXADA"));
        // each case from the same fixture
        conn->rollback();
    }
}

TEST_F(BaixaDaRENoBanco, RecusasNaoGravamNada)
{
    CV_REQUIRE_ENGINE();
    // Taken before the first refusal; each case must leave the rows exactly like this.
    const QStringList antes = retrato();
    struct Caso {
        const char *nome;
        std::function<void(sv::PedidoDeBaixa &)> muda;
        // The rest of the text is not compared.
        const char *mensagem;   // the start of the reason
    };
    // Each case spoils one thing in a good request, so the reason can come from nothing else. The
    // clock is on the 18th, which makes the 19th too late; the day before the emission is the 9th,
    // as the message prints it.
    const Caso casos[] = {
        {"a plate that no longer matches", [](sv::PedidoDeBaixa &p) { p.placa = QStringLiteral("XYZ-9999"); }, "Placa da Relação"},
        {"a stale RPA holder", [](sv::PedidoDeBaixa &p) { p.titular = QStringLiteral("999"); }, "Titular do RPA da Relação"},
        {"a date after the server's", [](sv::PedidoDeBaixa &p) { p.data = Agora.date().addDays(1); }, "Você esta Tentando Lançar"},
        {"no date", [](sv::PedidoDeBaixa &p) { p.data = {}; }, "Informe a Data da Baixa"},
        {"the zero date is no date", [](sv::PedidoDeBaixa &p) { p.data = sv::dataDaBaixaInformada(QDateTime(QDate(1899, 12, 30), QTime(0, 0))); },
         "Informe a Data da Baixa"},
        {"a bill not on the list", [](sv::PedidoDeBaixa &p) { p.notas.append({"01", "000000000099", "1", Agora.date()}); },
         "Conhecimento 01-000000000099"},
        {"a delivery before the bill's emission", [](sv::PedidoDeBaixa &p) { p.notas[4].dataDeEntrega = Emissao.addDays(-1); },
         "Data de Entrega 09/12/2026 do Conhecimento 01-000000000004"},
        {"another branch's list", [](sv::PedidoDeBaixa &p) { p.filial = QStringLiteral("02"); }, "Relação de Entrega de outra Filial"},
    };
    for (const Caso &c : casos) {
        sv::PedidoDeBaixa p = pedido();
        c.muda(p);
        // The second call runs only if the check fails, to print the reason that actually came.
        EXPECT_TRUE(recusa([&] { baixa(p); }).startsWith(QString::fromUtf8(c.mensagem))) << c.nome << ": " << recusa([&] { baixa(p); }).toStdString();
        EXPECT_EQ(retrato(), antes) << c.nome;
    }

    // a failure after the second bill delivered (D cannot be delivered) leaves nothing of it
    exec("UPDATE Conhecimento SET SituacaoDaImpressaoDoCtrc='AGUARDANDO IMPRESSAO' WHERE Controle='000000000004'");
    const QStringList impressa = retrato();
    // D is last in the packet, so the bills before it have been worked on by the time this reason
    // is given.
    EXPECT_EQ(recusa([&] { baixa(pedido()); }), QString::fromUtf8("Este Conhecimento ainda não foi Impresso..."));
    EXPECT_EQ(retrato(), impressa);
    // C comes before D; its missing date shows that the work already done was undone with the
    // rest.
    EXPECT_FALSE(entrega("000000000003").isValid());
    exec("UPDATE Conhecimento SET SituacaoDaImpressaoDoCtrc='DOCUMENTO IMPRESSO' WHERE Controle='000000000004'");

    // a second write-off
    baixa(pedido());
    // The list's state stops the repeat, and the single movement below shows that the carrier is
    // not paid twice.
    EXPECT_EQ(recusa([&] { baixa(pedido()); }), QString::fromUtf8("Relação de Entrega já foi Baixada!"));
    EXPECT_EQ(movimentos(), 1);
}

// A packet can carry an empty date as day zero, 30/12/1899, as the number 0.0 or as a null; all
// three must read as no date, or bills would be recorded as delivered in 1899.
TEST_F(BaixaDaRENoBanco, DataZeroDoPacoteEhVazia)
{
    CV_REQUIRE_ENGINE();
    EXPECT_FALSE(sv::dataDaBaixaInformada(QDateTime(QDate(1899, 12, 30), QTime(0, 0))).isValid());
    EXPECT_FALSE(sv::dataDaBaixaInformada(0.0).isValid());
    EXPECT_FALSE(sv::dataDaBaixaInformada(QVariant()).isValid());
    EXPECT_EQ(sv::dataDaBaixaInformada(QDateTime(QDate(2026, 12, 17), QTime(0, 0))), QDate(2026, 12, 17));
    // D sent with the zero date is left without a date and waits at the branch again
    sv::PedidoDeBaixa p = pedido();
    p.notas[4].dataDeEntrega = sv::dataDaBaixaInformada(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    baixa(p);
    // With no date D is treated like A: undelivered and waiting at the branch, while the write-off
    // itself goes through.
    EXPECT_FALSE(entrega("000000000004").isValid());
    EXPECT_EQ(embarque("000000000004"), QStringLiteral("AGUARDANDO ENTREGA"));
    // a stored zero date is no delivery either: C is delivered over it
    estorno();
    // D now holds day zero in the column where there was a null. Were that taken for a delivery, D
    // would keep it as B keeps its date, and the write-off below would not set the 17th.
    exec("UPDATE Conhecimento SET DataDeEntrega=:Z WHERE Controle='000000000004'", {P("Z", QDateTime(QDate(1899, 12, 30), QTime(0, 0)))});
    baixa(pedido());
    EXPECT_EQ(entrega("000000000004"), QDate(2026, 12, 17));
}

// Compares whole snapshots, so a column that the write-off changes and the reversal forgets shows
// up without a check of its own.
TEST_F(BaixaDaRENoBanco, EstornoDevolveTudoOQueABaixaMudou)
{
    CV_REQUIRE_ENGINE();
    const QStringList antes = retrato();
    baixa(pedido());
    // Without a change here, the comparison after the reversal would prove nothing.
    ASSERT_NE(retrato(), antes);
    estorno();
    // A had gone back to the deposit at the write-off and stays there; everything else is back
    QStringList esperado = antes;
    // The line is control number, state, list branch 01, list number 00000007 and current branch
    // 01 run together. After the write-off, branch and number are null and print as '-'.
    const qsizetype a = esperado.indexOf(QStringLiteral("000000000001EM ENTREGA010000000701"));
    // Stops the test if the line's format has changed; replacing at -1 would be an invalid index.
    ASSERT_GE(a, 0);
    esperado.replace(a, QStringLiteral("000000000001AGUARDANDO ENTREGA--01"));
    EXPECT_EQ(retrato(), esperado);
    // The highest sequence is the last line written, and the reversal must have added one for D.
    EXPECT_EQ(texto("SELECT Historico FROM ConhecimentoHistoricoNova WHERE Controle='000000000004' ORDER BY Sequencia DESC LIMIT 1"),
              QStringLiteral("Estorno da Data de Entrega"));
    EXPECT_EQ(texto("SELECT Usuario FROM ConhecimentoHistoricoNova WHERE Controle='000000000004' ORDER BY Sequencia DESC LIMIT 1"),
              QStringLiteral("JOAO"));
    // B's date was neither entered nor taken back by this list, so it has no line from either
    // step.
    EXPECT_EQ(valor("SELECT Count(*) FROM ConhecimentoHistoricoNova WHERE Controle='000000000002'").toInt(), 0);
    // written off and reversed again, the same way
    baixa(pedido());
    // The sum covers all the movements, so a first one surviving the reversal would make this 316.
    EXPECT_DOUBLE_EQ(credito(), 158);
    estorno();
    EXPECT_EQ(retrato(), esperado);
}

// Each obstacle is put in place, must stop the reversal without changing a row, and is then
// removed, so the cases share one written-off list.
TEST_F(BaixaDaRENoBanco, EstornoRecusado)
{
    CV_REQUIRE_ENGINE();
    // The list is still only printed here, and there is nothing to reverse.
    EXPECT_EQ(recusa([&] { estorno(); }), QString::fromUtf8("Esta Relação de Entrega ainda não foi Baixada!"));
    baixa(pedido());
    const QStringList baixada = retrato();
    // The script in desfaz has to undo the one in preparo completely, since no transaction is
    // rolled back between cases.
    struct Caso {
        const char *nome, *preparo, *desfaz, *mensagem;
    };
    // The first two protect pay already settled in a receipt. The last two protect bills that have
    // moved on: D sits on list 00000008 and C is travelling, so putting them back on delivery here
    // would give them two places at once.
    const Caso casos[] = {
        {"the movement in a receipt", "UPDATE MovimentoDeAutonomo SET Situacao='CONSTA NO RECIBO 01-00000001'",
         "UPDATE MovimentoDeAutonomo SET Situacao='EM ABERTO'", "O Lançamento 000000000001 da Conta Corrente"},
        {"the list in a receipt",
         "INSERT INTO RPARelacaoDeEntrega (Filial, NumeroDoRecibo, FilialRelacaoDeEntrega, SerieRelacaoDeEntrega, RelacaoDeEntrega) "
         "VALUES ('01', '00000001', '01', 'REC', '00000007')",
         "DELETE FROM RPARelacaoDeEntrega", "Relação de Entrega já consta em Recibo de RPA!"},
        {"a bill on another live list",
         "INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Situacao) VALUES ('01', 'REC', '00000008', "
         "'AGUARDANDO IMPRESSAO'); INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, "
         "Controle) VALUES ('01', 'REC', '00000008', '01', '000000000004')",
         "DELETE FROM RelacaoDeEntregaConhecimento WHERE RelacaoDeEntrega='00000008'; DELETE FROM RelacaoDeEntrega WHERE "
         "RelacaoDeEntrega='00000008'",
         "Conhecimento 01-000000000004 já está na Relação de Entrega REC 01-00000008"},
        {"a bill on a manifest", "UPDATE ConhecimentoAEmbarcar SET Situacao='EM VIAGEM' WHERE Controle='000000000003'",
         "UPDATE ConhecimentoAEmbarcar SET Situacao='BAIXADO' WHERE Controle='000000000003'", "Conhecimento 01-000000000003 está EM VIAGEM"},
    };
    for (const Caso &c : casos) {
        conn->execScript(QString::fromUtf8(c.preparo));
        // Taken after the preparation, since some obstacles change rows that the snapshot reads.
        const QStringList preparado = retrato();
        EXPECT_TRUE(recusa([&] { estorno(); }).startsWith(QString::fromUtf8(c.mensagem))) << c.nome;
        EXPECT_EQ(retrato(), preparado) << c.nome;
        conn->execScript(QString::fromUtf8(c.desfaz));
        // Shows that the obstacle is gone before the next case. The snapshot reads neither the
        // receipt rows nor the movement's state, so for the first two cases this rests on desfaz
        // alone.
        EXPECT_EQ(retrato(), baixada) << c.nome;
    }
    // With the obstacles removed the same reversal succeeds, which shows that they were what held
    // it; the list is printed again and not merely open.
    estorno();
    EXPECT_EQ(texto("SELECT Situacao FROM RelacaoDeEntrega WHERE RelacaoDeEntrega='00000007'"), QStringLiteral("DOCUMENTO IMPRESSO"));
}

} // namespace
