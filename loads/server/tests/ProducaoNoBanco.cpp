// The daily production statements on each engine over a fixture of lists, bills, occurrences,
// pickups and movements: the open list by group with its totals, the written-off list's payable
// part and totals, the last day taken whole, cancelled lists left out; every statement prepared.
#include "appserver/db/tests/DbFixture.h"
#include "loads/reports/Consultas.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::P;
namespace consulta = cv::loads::reports::consulta;

namespace {

// SetUp inserts a fixed set of lists and bills whose sums the tests state as plain numbers, and
// the helpers insert more of them or run a statement over December 2026. A changed weight, freight
// or sector in SetUp has to be followed through every expected total.
class ProducaoNoBanco : public db::test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip in the base setup does not stop this function by itself, so it returns here
        // before any insert runs.
        if (IsSkipped())
            return;
        exec("Insert Into FILIAL (Filial, Empresa, Sigla) Values ('01', '01', 'SPO')");
        // Both groups belong to branch 01, so a list with bills in both must give two rows in the
        // statements by group.
        exec("Insert Into Grupo (ChaveDoGrupo, Filial, NomeDoGrupo) Values ('0000000001', '01', 'CENTRO'), ('0000000002', '01', 'ZONA SUL')");
        // Each sector leads to one group and brings an additional value and a distance: 5 and 12
        // km for S1, 8 and 20 km for S2. A list that visits both is expected to take the larger
        // figures, 8 and 20 km, not their sums.
        exec("Insert Into GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor, ValorAdicional, DistanciaEmKM) Values "
             "('01', '0000000001', 'S1', 5, 12), ('01', '0000000002', 'S2', 8, 20)");
        // With 0.1 a kilo and a minimum of 20, list 1's 200 kg come to exactly 20, and list 2's 60
        // payable kg come to 6 and are raised to 20.
        exec("Insert Into TabelaPagamentoAutonomos (Filial, Codigo, Diaria, ValorPorEntrega, ValorPorColeta, ValorPorKilo, ValorMinimo, "
             "ValorPorKm) Values ('01', '002', 180, 12.5, 4, 0.1, 20, 0.5)");
        exec("Insert Into MotoristaProprietario (CnpjCpf, Nome) Values ('123.456.789-09', 'ANTONIO PEREIRA')");
        // The vehicle has no driver at this point. The test by vehicle sets one later, because the
        // statements by bill take the name from there.
        exec("Insert Into Veiculo (Placa, CapacidadeEmKg) Values ('BRA2E19', 8000)");
        // The two flags act separately. PagarEntrega decides whether the driver is paid for the
        // bill, and Responsavel whether its freight counts as the client's; code 30 fails the
        // first and code 40 the second.
        exec("Insert Into Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, PagarEntrega, Responsavel) Values "
             "('001', '30', 'RECUSADA PELO DESTINATARIO', 'NAO', 'CLIENTE'), ('001', '40', 'AVARIA', 'SIM', 'TRANSPORTADOR')");
        // List 1 is the open one, with bills in both groups, a pickup and a current-account
        // movement.
        lista("00000001", "DOCUMENTO IMPRESSO", QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
        // issued in the last day's last second, after 23:59:59.059
        lista("00000002", "BAIXADA", QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 500)));
        // The date lies within the period, so the state alone must keep list 3 out.
        lista("00000003", "CANCELADA", QDateTime(QDate(2026, 12, 11), QTime(10, 0)));
        // One millisecond after the end of the period, which closes at 23:59:59.999, so it marks
        // the upper bound from the outside.
        lista("00000004", "DOCUMENTO IMPRESSO", QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
        //    list        bill            sector sender recipient weight goods  freight
        conhecimento("00000001", "000000000001", "S1", "A", "X", 100, 1000, 50);
        // It goes to the same recipient as bill 1, so the two bills make one delivery.
        conhecimento("00000001", "000000000002", "S1", "A", "X", 40, 500, 20);
        // Another recipient and another sector, which gives list 1 its second delivery and its
        // second group.
        conhecimento("00000001", "000000000003", "S2", "A", "Y", 60, 800, 70);
        conhecimento("00000002", "000000000004", "S1", "A", "X", 30, 300, 15);
        conhecimento("00000002", "000000000005", "S2", "B", "Y", 50, 700, 25);
        // Recipient Z differs from bill 5's Y within the same group, so the two make two
        // deliveries.
        conhecimento("00000002", "000000000006", "S2", "B", "Z", 10, 100, 9);
        // Lists 3 and 4 get a bill each, so that they would appear in the results if the state or
        // the period stopped filtering them.
        conhecimento("00000003", "000000000007", "S1", "A", "X", 10, 100, 10);
        conhecimento("00000004", "000000000008", "S1", "A", "X", 10, 100, 10);
        // the branch's share of bill 3's freight
        exec("Insert Into ConhecimentoFrete (FilialLancamento, Controle, FilialDestino, ValorDoFrete) Values ('01', '000000000003', '01', 30)");
        // bill 4 refused: not paid to the driver; bill 6 damaged: paid to him, its freight not the client's
        ocorrencia("00000002", "000000000004", "000000000001", "30");
        ocorrencia("00000002", "000000000006", "000000000002", "40");
        // One pickup for each list that the statements count, with its own control number.
        for (const char *re : {"00000001", "00000002"})
            coleta(re, re == QLatin1String("00000001") ? "000000000101" : "000000000102");
        // The header ties the movement to list 1 and the two lines hold a debit of 10 and a credit
        // of 100, so the statements have to add up the lines by column.
        exec("Insert Into MovimentoDeAutonomo (FilialLancamento, Lancamento, Filial, Serie, RelacaoDeEntrega) Values "
             "('01', '000000000001', '01', 'REC', '00000001')");
        exec("Insert Into MovimentoDeAutonomoCC (FilialLancamento, Lancamento, Sequencia, Debito, Credito) Values "
             "('01', '000000000001', '00001', 10, 0), ('01', '000000000001', '00002', 0, 100)");
    }

    void exec(const char *sql) { conn->exec(QString::fromUtf8(sql)); }

    // Inserts a list of branch 01, series REC. The state and the issue time decide which
    // statements see it, and the defaults let the later tests vary just the plate, the payment
    // table or the driver.
    void lista(const char *re, const char *situacao, const QDateTime &emissao, const char *placa = "BRA2E19", const char *tabela = "002",
               const char *motorista = "123.456.789-09")
    {
        conn->exec(QStringLiteral("Insert Into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Situacao, "
                                  "CodigoTabelaPagto) Values ('01', 'REC', :R, :E, :Placa, :M, :S, :T)"),
                   {P("R", QLatin1String(re)), data::Param{QStringLiteral("E"), emissao, data::FieldType::DateTime},
                    P("S", QLatin1String(situacao)), P("Placa", QLatin1String(placa)), P("T", QLatin1String(tabela)),
                    P("M", QLatin1String(motorista))});
    }

    // Inserts a bill and puts it on a list. It creates the bill each time, so a second list that
    // carries an existing bill needs its own insert into the link table, as the test by vehicle
    // does.
    void conhecimento(const char *re, const char *controle, const char *setor, const char *remetente, const char *destinatario,
                      double peso, double valor, double frete)
    {
        // The control number is also stored as the bill number, which is why the tests find bill
        // numbers of twelve digits.
        conn->exec(QStringLiteral("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                  "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, Peso, ValorDaNota, FreteTotal, "
                                  "ChaveDoSetor) Values ('01', :C, '01', '01', '01', 'MINUTA', :C, :Rem, :Dest, :Peso, :Valor, :Frete, :Setor)"),
                   {P("C", QLatin1String(controle)), P("Rem", QLatin1String(remetente)), P("Dest", QLatin1String(destinatario)),
                    P("Peso", peso), P("Valor", valor), P("Frete", frete), P("Setor", QLatin1String(setor))});
        conn->exec(QStringLiteral("Insert Into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                                  "Values ('01', 'REC', :R, '01', :C)"),
                   {P("R", QLatin1String(re)), P("C", QLatin1String(controle))});
    }

    // Writes two rows: the occurrence of the bill, and the link that ties this occurrence to the
    // list on which it happened.
    void ocorrencia(const char *re, const char *controle, const char *lancamento, const char *codigo)
    {
        conn->exec(QStringLiteral("Insert Into ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, SerieDaOcorrencia, "
                                  "CodigoDaOcorrencia) Values ('01', :L, '01', :C, '001', :O)"),
                   {P("L", QLatin1String(lancamento)), P("C", QLatin1String(controle)), P("O", QLatin1String(codigo))});
        conn->exec(QStringLiteral("Insert Into ConhecimentoOcorrenciaRE (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega, "
                                  "FilialOcorrencia, Lancamento) Values ('01', :C, '01', 'REC', :R, '01', :L)"),
                   {P("C", QLatin1String(controle)), P("R", QLatin1String(re)), P("L", QLatin1String(lancamento))});
    }

    // Inserts a pickup and links it to the list. The pickup number is the last eight digits of the
    // control, so 000000000101 becomes 00000101.
    void coleta(const char *re, const char *controle)
    {
        // One date serves as both the order date and the pickup date, because the statement names
        // :D twice.
        const data::Param dia{QStringLiteral("D"), QDateTime(QDate(2026, 12, 9), QTime(0, 0)), data::FieldType::DateTime};
        conn->exec(QStringLiteral("Insert Into Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
                                  "CadastroDestinatario, CnpjRemetente) Values ('01', :C, '01', '01', :N, :D, :D, 'CADASTRADO', 'A')"),
                   {P("C", QLatin1String(controle)), P("N", QLatin1String(controle).right(8)), dia});
        conn->exec(QStringLiteral("Insert Into RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                                  "Values ('01', 'REC', :R, '01', :C)"),
                   {P("R", QLatin1String(re)), P("C", QLatin1String(controle))});
    }

    // The statement by driver uses other names for the period, so the entries of periodo() are
    // renamed by position. Their order there has to stay branch, start, end.
    data::Params doMotorista(const char *placa = "%") const
    {
        data::Params p = periodo();
        p[1].name = QStringLiteral("DataIni");
        p[2].name = QStringLiteral("DataFim");
        return p + data::Params{P("Motorista", QStringLiteral("%")), P("Placa", QLatin1String(placa))};
    }

    // December 2026 up to its last millisecond, for all branches. Callers change the entries by
    // index, with the branch at 0.
    data::Params periodo() const
    {
        // The branch is matched as a pattern, so the percent sign takes in every branch.
        return {P("Filial", QStringLiteral("%")),
                data::Param{QStringLiteral("DataInicial"), QDateTime(QDate(2026, 12, 1), QTime(0, 0)), data::FieldType::DateTime},
                data::Param{QStringLiteral("DataFinal"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)), data::FieldType::DateTime}};
    }

    // The rows of `sql` keyed by list and group, each column by its lower-case name.
    QMap<QString, QVariantMap> linhas(const char *sql)
    {
        // Works for the statements that take exactly the three parameters of periodo().
        const data::DataPacket p = conn->query(QString::fromUtf8(sql), periodo());
        QMap<QString, QVariantMap> out;
        for (const data::Row &r : p.rows) {
            QVariantMap m;
            // Column names are lowered because engines may return them in different cases, so the
            // tests must ask for them in lower case.
            for (int i = 0; i < p.fields.size(); ++i)
                m.insert(p.fields[i].name.toLower(), r.value(i));
            // A statement with no group column gives a key such as 00000001/ with nothing after
            // the slash. The map sorts its keys, so the tests do not see the order of the query,
            // and a second row with the same key would replace the first.
            out.insert(m.value(QStringLiteral("relacaodeentrega")).toString().trimmed() + u'/' +
                           m.value(QStringLiteral("chavedogrupo")).toString().trimmed(),
                       m);
        }
        return out;
    }
};

// The row of one group carries both the group's own sums and figures of the whole list, and the
// cases check the two kinds side by side.
TEST_F(ProducaoNoBanco, ListaAbertaPorGrupoComSeusTotais)
{
    CV_REQUIRE_ENGINE();
    const auto l = linhas(consulta::ProducaoAnalitica);
    // list 3 cancelled, list 4 issued after the period; list 2's time on the last day counts
    EXPECT_EQ(l.keys(), (QStringList{QStringLiteral("00000001/0000000001"), QStringLiteral("00000001/0000000002"),
                                     QStringLiteral("00000002/0000000001"), QStringLiteral("00000002/0000000002")}));
    const QVariantMap centro = l.value(QStringLiteral("00000001/0000000001"));
    // For CENTRO the group's own figures come from bills 1 and 2: weight 100 + 40 = 140, goods
    // 1000 + 500 = 1500, freight 50 + 20 = 70. The list's figures add bill 3: weight 200, and
    // freight 70 + 30 = 100.
    struct Caso { const char *coluna; double valor; } casos[] = {
        {"notas", 2}, {"entregas", 1}, {"coletas", 1}, {"peso", 140}, {"valordanota", 1500}, {"frete", 70},
        // bill 3's freight is the branch's share, 30 of its 70
        {"fretetotal", 100}, {"numgrupos", 2}, {"pesototal", 200}, {"ad_percurso", 5}, {"ad_percursoentregue", 8},
        {"distanciapercorrida", 20}, {"debitos", 10}, {"creditos", 100}, {"valorporentrega", 12.5}, {"valorminimopeso", 20},
        {"diaria", 180}, {"capacidadeemkg", 8000},
    };
    // A name missing from the row would read as 0, which no case expects, and the printed column
    // name tells which one failed.
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(centro.value(QLatin1String(c.coluna)).toDouble(), c.valor) << c.coluna;
    EXPECT_EQ(centro.value(QStringLiteral("nomedogrupo")).toString().trimmed(), QStringLiteral("CENTRO"));
    EXPECT_EQ(centro.value(QStringLiteral("nomemotorista")).toString().trimmed(), QStringLiteral("ANTONIO PEREIRA"));
    // Bill 3 is alone in the second group, so this is the branch's share of 30 and not the bill's
    // freight of 70.
    EXPECT_DOUBLE_EQ(l.value(QStringLiteral("00000001/0000000002")).value(QStringLiteral("frete")).toDouble(), 30);

    // The synthetic statement gives one row for each list, so the keys have no group and two lists
    // give two entries.
    const auto s = linhas(consulta::ProducaoSintetica);
    ASSERT_EQ(s.size(), 2);
    const QVariantMap um = s.value(QStringLiteral("00000001/"));
    // Recipients X and Y: the three bills of list 1 make two deliveries.
    EXPECT_EQ(um.value(QStringLiteral("entregas")).toInt(), 2);
    EXPECT_DOUBLE_EQ(um.value(QStringLiteral("frete")).toDouble(), 100);
}

// List 2 holds a refused bill, a plain one and a damaged one, so what is paid to the driver and
// what is charged to the client give different sums.
TEST_F(ProducaoNoBanco, ListaBaixadaSoComOQueOMotoristaRecebe)
{
    CV_REQUIRE_ENGINE();
    const auto bx = linhas(consulta::BaixadasAnalitica);
    // the refused bill 4 was the list's only one in CENTRO
    ASSERT_EQ(bx.keys(), QStringList{QStringLiteral("00000002/0000000002")});
    const QVariantMap sul = bx.first();
    // Bills 5 and 6 go to Y and Z, and both are paid to the driver in spite of the damage.
    EXPECT_EQ(sul.value(QStringLiteral("entregas")).toInt(), 2);
    EXPECT_EQ(sul.value(QStringLiteral("coletas")).toInt(), 1);
    // 50 + 10 from bills 5 and 6. Bill 4's 30 kg would make it 90.
    EXPECT_DOUBLE_EQ(sul.value(QStringLiteral("peso")).toDouble(), 60);
    // bill 6's damage is the carrier's: its freight is not the client's
    EXPECT_DOUBLE_EQ(sul.value(QStringLiteral("frete")).toDouble(), 25);
    // The distance of S2. S1's 12 km belong to the refused bill's group, which is not in the
    // result.
    EXPECT_DOUBLE_EQ(sul.value(QStringLiteral("distanciapercorrida")).toDouble(), 20);
    // The synthetic statement is expected to report 0 here, where the analytic one gives 25. The
    // freight of the written-off lists as a whole is checked in the totals that follow.
    EXPECT_DOUBLE_EQ(linhas(consulta::BaixadasSintetica).first().value(QStringLiteral("frete")).toDouble(), 0);

    const data::DataPacket t = conn->query(QString::fromUtf8(consulta::TotaisDasBaixadas), periodo());
    ASSERT_EQ(t.rows.size(), 1);
    // Here the columns are looked up in the packet by the name in the statement, not through the
    // lower-case map.
    auto v = [&t](const char *n) { return t.rows.first().value(t.indexOf(QLatin1String(n))).toDouble(); };
    EXPECT_DOUBLE_EQ(v("FreteTotal"), 40);    // bills 4 and 5, the client's
    EXPECT_DOUBLE_EQ(v("NumGrupos"), 1);      // payable bills 5 and 6, one group
    // The payable weight only, 50 + 10.
    EXPECT_DOUBLE_EQ(v("PesoTotal"), 60);
    // The goods value takes in all three bills, the refused one too: 300 + 700 + 100.
    EXPECT_DOUBLE_EQ(v("ValorDaNota"), 1100);
    // The additional of S2, the one group still payable.
    EXPECT_DOUBLE_EQ(v("Ad_PercursoEntregue"), 8);
}

// Narrows the branch to 02, which has no lists, so the same period must give no rows.
TEST_F(ProducaoNoBanco, ListaDeUmaFilialSo)
{
    CV_REQUIRE_ENGINE();
    data::Params p = periodo();
    // Entry 0 of periodo() is the branch.
    p[0].value = QStringLiteral("02");
    EXPECT_TRUE(conn->query(QString::fromUtf8(consulta::ProducaoAnalitica), p).rows.isEmpty());
    EXPECT_EQ(conn->query(QString::fromUtf8(consulta::Filiais)).rows.size(), 1);
}

// Adds three lists to those of SetUp, so the truck BRA2E19 ends up with lists 1, 2 and 7 to be
// counted. The foreseen value covers all three, and the realised one rests mainly on the
// written-off list 2.
TEST_F(ProducaoNoBanco, ProducaoPorMotoristaPrevistoRealizadoEConta)
{
    CV_REQUIRE_ENGINE();
    // a list awaiting print does not count; a second plate gets its own line; a list paying more
    // a delivery raises the rate of all his deliveries on that plate
    lista("00000005", "AGUARDANDO IMPRESSAO", QDateTime(QDate(2026, 12, 12), QTime(8, 0)));
    // A delivery on list 5 would raise the expected 6 to 7 if that list were counted.
    conhecimento("00000005", "000000000009", "S1", "E", "W", 10, 100, 10);
    // SetUp registers no vehicle for this plate, and its line is still expected.
    lista("00000006", "DOCUMENTO IMPRESSO", QDateTime(QDate(2026, 12, 13), QTime(8, 0)), "ABC1234");
    conhecimento("00000006", "000000000010", "S1", "D", "V", 10, 100, 10);
    // This table pays more for a delivery but has a daily rate of 0 and sets none of the other
    // rates.
    exec("Insert Into TabelaPagamentoAutonomos (Filial, Codigo, Diaria, ValorPorEntrega) Values ('01', '003', 0, 20)");
    lista("00000007", "DOCUMENTO IMPRESSO", QDateTime(QDate(2026, 12, 14), QTime(8, 0)), "BRA2E19", "003");
    // With no sector and no weight, the bill adds one delivery and nothing for distance,
    // additional or weight.
    conhecimento("00000007", "000000000011", "", "C", "W", 0, 100, 10);

    const data::DataPacket p = conn->query(QString::fromUtf8(consulta::ProducaoPorMotorista), doMotorista());
    // The two plates come in order, ABC1234 before BRA2E19, and the checks below rely on those
    // positions.
    ASSERT_EQ(p.rows.size(), 2);
    auto v = [&p](int linha, const char *n) { return p.rows[linha].value(p.indexOf(QLatin1String(n))); };
    EXPECT_EQ(v(0, "Placa").toString().trimmed(), QStringLiteral("ABC1234"));
    EXPECT_EQ(v(1, "Placa").toString().trimmed(), QStringLiteral("BRA2E19"));
    EXPECT_EQ(v(1, "Nome").toString().trimmed(), QStringLiteral("ANTONIO PEREIRA"));
    // The 6 deliveries are 2 on list 1, 3 on list 2 and 1 on list 7. The foreseen value is 16 +
    // 120 + 8 + 20 + 360 + 40 = 564 and the realised one adds up to 282, with list 2's two paid
    // deliveries also at 20 instead of its own table's 12.5.
    struct Caso { const char *coluna; double valor; } casos[] = {
        {"Entregas", 6}, {"Coletas", 2},
        // additional 8 + 8, 6 deliveries at the largest 20,00, 2 pickups at 4,00, 40 km at 0,50,
        // daily 180 + 180 + 0, weight at the minimum 20 + 20 + 0
        {"VlrPrevisto", 564},
        // the written-off list only: its two paid deliveries, one pickup, 20 km, its daily rate;
        // the open lists' realised weight is the table's minimum
        {"EntregasEfetuadas", 2}, {"ColetasEfetuadas", 1}, {"VlrCalculado", 8 + 2 * 20 + 4 + 10 + 180 + 20 + 20 + 0},
        {"Debitos", 10}, {"Creditos", 100}, {"QtdRelacaoDeEntrega", 3}, {"QtdRelacaoDeEntregaBaixada", 1},
    };
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(v(1, c.coluna).toDouble(), c.valor) << c.coluna;
    // List 6 alone stands under ABC1234.
    EXPECT_DOUBLE_EQ(v(0, "QtdRelacaoDeEntrega").toDouble(), 1);
    // The plate parameter narrows the same statement to one of the two lines.
    EXPECT_EQ(conn->query(QString::fromUtf8(consulta::ProducaoPorMotorista), doMotorista("ABC1234")).rows.size(), 1);
}

// Compares two ways of finding the truck: by the plate on the bill, with the driver taken from the
// vehicle, and by the plate and the driver of the list that carried the bill.
TEST_F(ProducaoNoBanco, ProducaoPorVeiculoPeloCteEPelaLista)
{
    CV_REQUIRE_ENGINE();
    const data::Param emissao{QStringLiteral("E"), QDateTime(QDate(2026, 12, 10), QTime(10, 0)), data::FieldType::DateTime};
    //         bill            print state               plate
    struct Cnh { const char *controle, *situacao, *placa; } cnhs[] = {
        {"000000000001", "DOCUMENTO IMPRESSO", "BRA2E19"}, {"000000000002", "DOCUMENTO IMPRESSO", "XYZ9999"},
        {"000000000003", "DOCUMENTO IMPRESSO", nullptr},   {"000000000004", "AGUARDANDO IMPRESSAO", "BRA2E19"},
        {"000000000005", "DOCUMENTO IMPRESSO", "BRA2E19"},
    };
    // Sets the print state, the plate and the tariff of bills 1 to 5. The tariff is the last digit
    // of the control, so bill 1 gets tariff 1 and bill 5 gets tariff 5, and a null plate is stored
    // as a null.
    for (const Cnh &c : cnhs)
        conn->exec(QStringLiteral("Update Conhecimento set SituacaoDaImpressaoDoCtrc=:S, PlacaDoVeiculo=:P, DataDeEmissao=:E, "
                                  "Tabela='T1', Vigencia='001', Rota='R1', Tarifa=:Tarifa where Controle=:C"),
                   {P("S", QLatin1String(c.situacao)), P("P", c.placa ? QVariant(QLatin1String(c.placa)) : QVariant()), emissao,
                    P("C", QLatin1String(c.controle)), P("Tarifa", QLatin1String(c.controle).right(1))});
    // only bill 1's tariff row exists
    exec("Insert Into TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, FreteCarreteiro) Values ('T1', '001', 'R1', '1', 12.5)");
    // The statements by bill need this link to name ANTONIO on the truck's line.
    exec("Update Veiculo set Motorista='123.456.789-09' where Placa='BRA2E19'");
    // the same truck driven by another driver on a list that carries bill 1 again
    exec("Insert Into MotoristaProprietario (CnpjCpf, Nome) Values ('529.982.247-25', 'BENEDITO SOUZA')");
    // The list has its own driver, different from the vehicle's, so the two ways of finding the
    // driver give different names.
    lista("00000008", "DOCUMENTO IMPRESSO", QDateTime(QDate(2026, 12, 11), QTime(8, 0)), "BRA2E19", "002", "529.982.247-25");
    // Inserted directly because conhecimento() would try to create bill 1 a second time.
    exec("Insert Into RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) Values "
         "('01', 'REC', '00000008', '01', '000000000001')");
    // a printed bill of branch 02 on the truck
    conn->exec(QStringLiteral("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                              "Conhecimento, SituacaoDaImpressaoDoCtrc, PlacaDoVeiculo, DataDeEmissao, Peso, FreteTotal) Values ('02', "
                              "'000000000020', '01', '02', '02', 'MINUTA', '20', 'DOCUMENTO IMPRESSO', 'BRA2E19', :E, 5, 7)"),
               {emissao});

    // Runs a statement for printed bills over the whole of December. The ordering is appended
    // last, so any grouping text has to be in sql already.
    auto roda = [this](QString sql, const char *filial, const char *ordem) {
        sql += QLatin1String(ordem);
        return conn->query(sql, {P("SituacaoDaImpressaoDoCtrc", QStringLiteral("DOCUMENTO IMPRESSO")), P("FilialLancamento", QLatin1String(filial)),
                                 data::Param{QStringLiteral("Inicio"), QDateTime(QDate(2026, 12, 1), QTime(0, 0)), data::FieldType::DateTime},
                                 data::Param{QStringLiteral("Fim"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)), data::FieldType::DateTime}});
    };
    // rows.value() hands over a default row for an index past the end, so the checks made without
    // a size assert do not read out of range.
    auto coluna = [](const data::DataPacket &p, int linha, const char *n) { return p.rows.value(linha).value(p.indexOf(QLatin1String(n))); };

    // The coalesce in the ordering puts the bill without a plate first on every engine, since
    // engines differ on where nulls are sorted.
    const data::DataPacket s = roda(QString::fromUtf8(consulta::VeiculoSinteticoPeloCte) + QLatin1String(consulta::GrupoSinteticoPeloCte), "01",
                                    " Order by coalesce(C.PlacaDoVeiculo, ''), coalesce(MT.Nome, '')");
    // One line each for no plate, BRA2E19 and XYZ9999.
    ASSERT_EQ(s.rows.size(), 3);
    EXPECT_TRUE(coluna(s, 0, "PlacaDoVeiculo").toString().trimmed().isEmpty());
    // Bill 3, the one without a plate.
    EXPECT_DOUBLE_EQ(coluna(s, 0, "Peso").toDouble(), 60);
    EXPECT_EQ(coluna(s, 1, "PlacaDoVeiculo").toString().trimmed(), QStringLiteral("BRA2E19"));
    EXPECT_EQ(coluna(s, 1, "Nome").toString().trimmed(), QStringLiteral("ANTONIO PEREIRA"));
    // 100 + 50. Bill 1 is on two lists and must still be counted once here.
    EXPECT_DOUBLE_EQ(coluna(s, 1, "Peso").toDouble(), 150);          // bills 1 and 5; 4 is not printed
    EXPECT_DOUBLE_EQ(coluna(s, 1, "FreteTotal").toDouble(), 75);
    EXPECT_DOUBLE_EQ(coluna(s, 1, "FreteCarreteiro").toDouble(), 12.5);   // bill 5 has no tariff row
    // The bill stays in the result although its plate matches no vehicle, with the driver's name
    // null.
    EXPECT_TRUE(coluna(s, 2, "Nome").isNull());                       // a plate with no vehicle
    // every branch: branch 02's bill joins the truck's line
    const data::DataPacket todas = roda(QString::fromUtf8(consulta::VeiculoSinteticoPeloCte) + QLatin1String(consulta::GrupoSinteticoPeloCte),
                                        "%", " Order by coalesce(C.PlacaDoVeiculo, ''), coalesce(MT.Nome, '')");
    // 150 from branch 01 and 5 from branch 02's bill.
    EXPECT_DOUBLE_EQ(coluna(todas, 1, "Peso").toDouble(), 155);
    // the freight order by the row's own sums
    const data::DataPacket porFrete = roda(QString::fromUtf8(consulta::VeiculoSinteticoPeloCte) + QLatin1String(consulta::GrupoSinteticoPeloCte),
                                           "01", " Order by coalesce(sum(C.FreteTotal), 0) desc, coalesce(C.PlacaDoVeiculo, '')");
    // BRA2E19 has 75 of freight, just ahead of the 70 of the bill without a plate, so ordering by
    // plate instead would put another line first.
    EXPECT_EQ(coluna(porFrete, 0, "PlacaDoVeiculo").toString().trimmed(), QStringLiteral("BRA2E19"));

    // In this statement the plate comes from the list, so bills 2 and 3 appear under BRA2E19
    // although their own plates are XYZ9999 and null.
    const data::DataPacket a = roda(QString::fromUtf8(consulta::VeiculoAnaliticoPelaLista), "01", consulta::OrdemAnaliticaPelaLista);
    QStringList grupos;
    for (int i = 0; i < a.rows.size(); ++i)
        grupos << coluna(a, i, "PlacaDoVeiculo").toString().trimmed() + u' ' + coluna(a, i, "CnpjCpf").toString().trimmed() + u'/' +
                      coluna(a, i, "Conhecimento").toString().trimmed();
    // Bill 1 appears twice, once for each list and driver that carried it, and bill 4 is left out
    // because it is not printed.
    EXPECT_EQ(grupos, (QStringList{QStringLiteral("BRA2E19 123.456.789-09/000000000001"), QStringLiteral("BRA2E19 123.456.789-09/000000000002"),
                                   QStringLiteral("BRA2E19 123.456.789-09/000000000003"), QStringLiteral("BRA2E19 123.456.789-09/000000000005"),
                                   QStringLiteral("BRA2E19 529.982.247-25/000000000001")}));
    const data::DataPacket sl = roda(QString::fromUtf8(consulta::VeiculoSinteticoPelaLista) + QLatin1String(consulta::GrupoSinteticoPelaLista), "01",
                                     " Order by coalesce(RE.Placa, ''), coalesce(MT.Nome, '')");
    // Two lines for one truck, because the driver is part of the grouping. ANTONIO sorts before
    // BENEDITO.
    ASSERT_EQ(sl.rows.size(), 2);
    // 100 + 40 + 60 + 50.
    EXPECT_DOUBLE_EQ(coluna(sl, 0, "Peso").toDouble(), 250);   // bills 1, 2, 3 and 5 under ANTONIO
    EXPECT_EQ(coluna(sl, 1, "Nome").toString().trimmed(), QStringLiteral("BENEDITO SOUZA"));
    // The filter by plate goes between the statement and its ordering, and it adds the
    // PlacaDoVeiculo parameter to the usual four.
    const data::DataPacket um = conn->query(
        QString::fromUtf8(consulta::VeiculoAnaliticoPeloCte) + QLatin1String(consulta::VeiculoDoCte) + QLatin1String(consulta::OrdemAnaliticaPeloCte),
        {P("SituacaoDaImpressaoDoCtrc", QStringLiteral("DOCUMENTO IMPRESSO")), P("FilialLancamento", QStringLiteral("01")),
         data::Param{QStringLiteral("Inicio"), QDateTime(QDate(2026, 12, 1), QTime(0, 0)), data::FieldType::DateTime},
         data::Param{QStringLiteral("Fim"), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 999)), data::FieldType::DateTime},
         P("PlacaDoVeiculo", QStringLiteral("XYZ9999"))});
    ASSERT_EQ(um.rows.size(), 1);
    EXPECT_EQ(coluna(um, 0, "Conhecimento").toString().trimmed(), QStringLiteral("000000000002"));
}

// Sets up one campaign with three destinations and then runs the statements behind its printed
// forms, some of which are put together from a base, a filter and an ordering.
TEST_F(ProducaoNoBanco, ImpressosDeCampanha)
{
    CV_REQUIRE_ENGINE();
    exec("Insert Into EMPRESA (Empresa, RazaoSocial) Values ('01', 'TRANSPORTADORA DEMONSTRACAO LTDA')");
    exec("Insert Into Bandeira (CodigoDaBandeira, Descricao) Values ('00001', 'MAGAZINE'), ('00002', 'SUPERBOM')");
    // The four stores cover the cases of the store list: a route, no route, an inactive store with
    // a route, and a store of another banner whose route comes before L1's.
    exec("Insert Into CLIENTE (Cnpj, RazaoSocial, Fantasia, Cidade, Uf, NumeroDaLoja, CodigoDaBandeira, NumeroDoRoteiro, Ativo) Values "
         "('L1', 'MAGAZINE LTDA', 'LOJA SE', 'SAO PAULO', 'SP', '101', '00001', '002', 'SIM'), "
         "('L2', 'MAGAZINE LTDA', 'LOJA NORTE', 'SAO PAULO', 'SP', '102', '00001', null, 'SIM'), "
         "('L3', 'MAGAZINE LTDA', 'LOJA FECHADA', 'SAO PAULO', 'SP', '103', '00001', '001', 'NAO'), "
         "('L4', 'SUPERBOM LTDA', 'SUPERBOM', 'CAMPINAS', 'SP', '201', '00002', '001', 'SIM')");
    exec("Insert Into CampanhaVRK (Filial, CodigoDaCampanha, DescricaoDaCampanha, Usuario) Values ('01', '0000000001', 'CAMPANHA DE NATAL', 'MASTER')");
    exec("Insert Into ProdutoVRK (Filial, CodigoDoProduto, DescricaoDoProduto) Values ('01', '009701', 'CANETA'), ('01', '009702', 'CANECA')");
    // Product 009701 goes to two stores, so the campaign's product list has to add up 100 + 150.
    exec("Insert Into CampanhaProdutos (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, Sequencia, CodigoDoProduto, Quantidade) "
         "Values ('01', '0000000001', '00001', 'L1', '0001', '009701', 100), ('01', '0000000001', '00001', 'L2', '0001', '009701', 150), "
         "('01', '0000000001', '00001', 'L2', '0002', '009702', 12)");
    // L4 already has a delivery date, so it must stay out of the list of destinations without one.
    exec("Insert Into CampanhaDestino (Filial, CodigoDaCampanha, CodigoDaBandeira, CnpjDestinatario, DataDeEntrega) Values "
         "('01', '0000000001', '00001', 'L1', null), ('01', '0000000001', '00001', 'L2', null), ('01', '0000000001', '00002', 'L4', '2026-12-20')");
    // L1's material on two bills, one of them on list 1
    for (const char *c : {"000000000001", "000000000030"}) {
        // Bill 1 exists since SetUp. Bill 30 is created here and put on no list, which gives L1
        // one bill with a list and one without.
        if (QLatin1String(c) == QLatin1String("000000000030"))
            exec("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento) "
                 "Values ('01', '000000000030', '01', '01', '01', 'MINUTA', '30')");
        // This also changes bill 1's recipient from X to L1, which is what links the bill to that
        // destination.
        conn->exec(QStringLiteral("Update Conhecimento set FilialVRK='01', CodigoDaCampanhaVRK='0000000001', CnpjDestinatario='L1' where Controle=:C"),
                   {P("C", QLatin1String(c))});
    }
    const data::DataPacket produtos = conn->query(QString::fromUtf8(consulta::ProdutosDaCampanha),
                                                  {P("Filial", QStringLiteral("01")), P("CodigoDaCampanha", QStringLiteral("0000000001"))});
    // Three product lines become two rows, one for each product.
    ASSERT_EQ(produtos.rows.size(), 2);
    EXPECT_DOUBLE_EQ(produtos.rows[0].value(produtos.indexOf(QStringLiteral("Quantidade"))).toDouble(), 250);
    EXPECT_EQ(produtos.rows[1].value(produtos.indexOf(QStringLiteral("DescricaoDoProduto"))).toString().trimmed(), QStringLiteral("CANECA"));
    EXPECT_EQ(conn->query(QString::fromUtf8(consulta::EnderecoDaFilial), {P("Filial", QStringLiteral("01"))}).rows.size(), 1);
    EXPECT_EQ(conn->query(QString::fromUtf8(consulta::Bandeiras)).rows.size(), 2);

    // The statement ends where the list of banners begins, so the caller writes the brackets with
    // one named parameter for each banner.
    const data::DataPacket lojas = conn->query(QString::fromUtf8(consulta::LojasDasBandeiras) + QStringLiteral("(:B0, :B1)") +
                                                   QLatin1String(consulta::OrdemDasLojas),
                                               {P("Ativo", QStringLiteral("SIM")), P("B0", QStringLiteral("00001")), P("B1", QStringLiteral("00002"))});
    QStringList ordem;
    for (const data::Row &r : lojas.rows)
        ordem << r.value(lojas.indexOf(QStringLiteral("NumeroDaLoja"))).toString().trimmed();
    // the empty route first on both engines; the closed store left out
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("102"), QStringLiteral("201"), QStringLiteral("101")}));

    const data::DataPacket semData = conn->query(QString::fromUtf8(consulta::CampanhasSemData) + QLatin1String(consulta::OrdemSemData),
                                                 {P("Filial", QStringLiteral("01"))});
    // Each entry is the recipient and its list, with nothing after the slash when there is no
    // list.
    QStringList locais;
    for (const data::Row &r : semData.rows)
        locais << r.value(semData.indexOf(QStringLiteral("CnpjDestinatario"))).toString().trimmed() + u'/' +
                      r.value(semData.indexOf(QStringLiteral("RelacaoDeEntrega"))).toString().trimmed();
    // L1 comes once for each of its two bills, and L2 is listed although it has no bill at all.
    EXPECT_EQ(locais, (QStringList{QStringLiteral("L1/00000001"), QStringLiteral("L1/"), QStringLiteral("L2/")}));
    // The filters by campaign, user and vehicle each go between the same base and ordering, so
    // this checks that every combination runs and finds something. The vehicle is found through
    // list 1, whose plate is BRA2E19.
    for (const char *filtro : {consulta::SemDataDaCampanha, consulta::SemDataDoUsuario, consulta::SemDataDoVeiculo}) {
        const QString sql = QString::fromUtf8(consulta::CampanhasSemData) + QLatin1String(filtro) + QLatin1String(consulta::OrdemSemData);
        // Holds the parameters of all three filters, to be cut down for each statement.
        data::Params p{P("Filial", QStringLiteral("01")), P("CodigoDaCampanha", QStringLiteral("0000000001")), P("Usuario", QStringLiteral("MASTER")),
                       P("Placa", QStringLiteral("BRA2E19"))};
        // Removes the parameters that the statement does not name, so that just those in use are
        // bound. The branch is kept in every case, and the test is a plain text search for the
        // colon and the name.
        p.erase(std::remove_if(p.begin(), p.end(), [&](const data::Param &x) { return x.name != QLatin1String("Filial") && !sql.contains(u':' + x.name); }),
                p.end());
        EXPECT_FALSE(conn->query(sql, p).rows.isEmpty()) << filtro;
    }
}

} // namespace
