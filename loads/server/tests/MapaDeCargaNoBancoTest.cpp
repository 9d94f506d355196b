// The load map on each engine: the view lists the month's loads and lists with their documents,
// the drivers' query keeps to the branch's fleet by availability, and the four changes refuse
// another branch's load, a load no longer open and a vehicle outside the fleet, writing nothing.
#include "appserver/db/tests/DbFixture.h"
#include "loads/docks/ServidorMapaDeCarga.h"
#include "platform/data/Provider.h"

#include <gtest/gtest.h>

using namespace cv;
using cv::db::test::P;
namespace mp = cv::loads::mapa;

namespace {

// Midnight on a day of December 2026, the month and year that the view queries below filter on.
QDateTime diaDoMapa(int d) { return QDateTime(QDate(2026, 12, d), QTime(0, 0)); }
// The field type is given outright, so the engine binds a date and time and does not have to infer
// it from the variant.
data::Param quando(const char *n, const QDateTime &d) { return data::Param{QLatin1String(n), d, data::FieldType::DateTime}; }

// SetUp builds a small two-branch world through conn, and the helpers either run a change and
// return its refusal text or read one value back. The tests compare against exact rows, so a new
// vehicle, list or load in SetUp can change the expected results of several of them.
class MapaNoBanco : public db::test::DbTest {
protected:
    void SetUp() override
    {
        // The base setup has to come first, because every statement below goes through conn. A
        // skip raised there only ends the base function, so it must be checked again here before
        // any insert.
        DbTest::SetUp();
        if (IsSkipped())
            return;
        // Both branches belong to company 01, so the refusals further down depend on the branch
        // and not on the company.
        for (const char *f : {"01", "02"})
            conn->exec(QStringLiteral("Insert into FILIAL (Filial, Empresa) values (:F, '01')"), {P("F", QLatin1String(f))});
        // A null disponivel is stored as a database null, which is the case of BENTO's vehicle.
        struct Motorista { const char *cpf, *nome, *placa, *filial, *disponivel; };
        // Each vehicle covers one case: AAA1111 is free in 01, BBB2222 is 02's but has worked for
        // 01, CCC3333 has no availability at all, and DDD4444 belongs to 02 with no list of 01.
        for (const Motorista &m : {Motorista{"111.444.777-35", "JOSE", "AAA1111", "01", "SIM"},
                                   Motorista{"123.456.789-09", "ANTONIO", "BBB2222", "02", "NAO"},
                                   Motorista{"529.982.247-25", "BENTO", "CCC3333", "01", nullptr},
                                   Motorista{"853.513.468-93", "CARLOS", "DDD4444", "02", "NAO"}}) {
            conn->exec(QStringLiteral("Insert into MotoristaProprietario (CnpjCpf, Nome, Bairro) values (:C, :N, 'CENTRO')"),
                       {P("C", QLatin1String(m.cpf)), P("N", QLatin1String(m.nome))});
            conn->exec(QStringLiteral("Insert into Veiculo (Placa, Motorista, FilialEntregaColeta, VeiculoAtivo, Disponivel) values "
                                      "(:P, :C, :F, 'SIM', :D)"),
                       {P("P", QLatin1String(m.placa)), P("C", QLatin1String(m.cpf)), P("F", QLatin1String(m.filial)),
                        P("D", m.disponivel ? QVariant(QLatin1String(m.disponivel)) : QVariant())});
        }
        // BBB2222 delivers for 02 but carried a list of 01: it is in 01's fleet; DDD4444 is not
        conn->exec(QStringLiteral("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Situacao) "
                                  "values ('01', 'REC', '00000001', :E, 'BBB2222', '123.456.789-09', 'DOCUMENTO IMPRESSO')"),
                   {quando("E", diaDoMapa(9))});
        // Load 1 is open, dated and has a vehicle, so it can be both shown on the map and
        // unlinked.
        carga("01", "000000000001", "BBB2222", "AGUARDANDO EXPORTACAO", diaDoMapa(10));
        // With neither vehicle nor date, load 2 is the one the tests link to a vehicle and then
        // give its loading data.
        carga("01", "000000000002", nullptr, "AGUARDANDO EXPORTACAO", {});
        // Load 3 is past the open state, so it still shows on the map but every change to it must
        // be refused.
        carga("01", "000000000003", "BBB2222", "CARGA GERADA", diaDoMapa(11));
        // The number, vehicle and day are those of 01's load 1. Only the branch tells the two
        // apart, so a query or change that ignored the branch would show up in the results.
        carga("02", "000000000001", "BBB2222", "AGUARDANDO EXPORTACAO", diaDoMapa(10));
        // the list made from load 3 carries its dock and hour
        conn->exec(QStringLiteral("Update Carga set FilialDaRelacao='01', SerieDaRelacao='REC', RelacaoDeEntrega='00000002' where "
                                  "FilialLancamento='01' and NumeroDaCarga='000000000003'"));
        // The list is issued on the 12th while its load is dated the 11th, so the view test can
        // tell which of the two days is used.
        conn->exec(QStringLiteral("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Situacao) "
                                  "values ('01', 'REC', '00000002', :E, 'BBB2222', '123.456.789-09', 'BAIXADA')"),
                   {quando("E", diaDoMapa(12))});
    }
    // Inserts one load with dock 1 and hour 08:30 for all. A null plate or an invalid date is
    // stored as a database null, so load 2 has an hour but no loading day.
    void carga(const char *filial, const char *numero, const char *placa, const char *situacao, const QDateTime &carregamento)
    {
        conn->exec(QStringLiteral("Insert into Carga (FilialLancamento, NumeroDaCarga, Data, Situacao, Tipo, PlacaDoVeiculo, Doca, "
                                  "DataDeCarregamento, HorarioDeCarregamento) values (:F, :N, :D, :S, 'ZERVO', :P, '1', :C, '08:30')"),
                   {P("F", QLatin1String(filial)), P("N", QLatin1String(numero)), quando("D", diaDoMapa(1)),
                    P("S", QLatin1String(situacao)), P("P", placa ? QVariant(QLatin1String(placa)) : QVariant()),
                    data::Param{QStringLiteral("C"), carregamento.isValid() ? QVariant(carregamento) : QVariant(), data::FieldType::DateTime}});
    }
    // Runs a change in its own transaction and returns the refusal text, or an empty string when
    // the change was accepted and committed. Any exception other than RemoteError passes through
    // and fails the test.
    QString recusa(const std::function<void()> &f)
    {
        try {
            // Declared inside the try block, so on a refusal the transaction is destroyed
            // uncommitted before the message is returned, and the reads that follow see what was
            // left after it ended.
            db::Transaction tx(*conn);
            f();
            tx.commit();
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return {};
    }
    // Trims the padding of fixed-width columns. A null also comes back as an empty string, so a
    // test that needs to see a null must call scalar itself.
    QString valor(const QString &sql) { return conn->scalar(sql).toString().trimmed(); }
    // Joins columns 1, 11 and 12 of the drivers' query as name/availability/branch. The positions
    // are fixed, so a change in the query's column order breaks this helper, and the row order is
    // part of what the tests compare.
    QStringList motoristas(const char *filial, const char *disponivel)
    {
        QStringList out;
        for (const data::Row &r : conn->query(mp::consultaDosMotoristas(), {P("Filial", QLatin1String(filial)),
                                                                             P("Disponivel", QLatin1String(disponivel))})
                                      .rows)
            out << r.value(1).toString().trimmed() + u'/' + r.value(11).toString().trimmed() + u'/' + r.value(12).toString().trimmed();
        return out;
    }
};

} // namespace

// Checks whole rows in order, so a missing, extra or misplaced entry fails. The last row carries
// day 11, the loading day of load 3, although its list was issued on the 12th.
TEST_F(MapaNoBanco, aVisaoListaCargasERelacoesDoMes)
{
    // Load 3 and list 00000002 share day 11, so the COALESCE decides between them: 000000000003
    // and 00000002 first differ at the eighth character, 0 against 2, which puts the load first.
    const data::DataPacket p = conn->query(
        QStringLiteral("Select FilialCarga, NumeroDaCarga, FilialRE, RelacaoDeEntrega, Serie, Doca, HorarioDeCarregamento, "
                       "DataDeCarregamento, Motorista, Situacao from MapaDeCarga where Filial='01' and Veiculo='BBB2222' and "
                       "Month(DataDeCarregamento)=12 and Year(DataDeCarregamento)=2026 Order by DataDeCarregamento, COALESCE(NumeroDaCarga, RelacaoDeEntrega)"));
    QStringList linhas;
    for (const data::Row &r : p.rows) {
        QStringList l;
        // The first seven columns are compared as text, and a null becomes an empty field. A list
        // without a load therefore starts with two bars.
        for (int i = 0; i < 7; ++i)
            l << r.value(i).toString().trimmed();
        // The date is cut down to its day, so the comparison does not depend on how an engine
        // formats dates.
        l << r.value(7).toDateTime().date().toString(QStringLiteral("dd")) << r.value(8).toString().trimmed() << r.value(9).toString().trimmed();
        linhas << l.join(u'|');
    }
    // the open list, load 1, the generated load and the list made from it (its load's dock and
    // hour, its own day); the load without date and 02's load are not 01's map
    EXPECT_EQ(linhas, QStringList({"||01|00000001|REC|||09|123.456.789-09|DOCUMENTO IMPRESSO",
                                   "01|000000000001||||1|08:30|10|123.456.789-09|AGUARDANDO EXPORTACAO",
                                   "01|000000000003||||1|08:30|11|123.456.789-09|CARGA GERADA",
                                   "||01|00000002|REC|1|08:30|11|123.456.789-09|BAIXADA"}));
    // the days of the month the calendar makes bold
    EXPECT_EQ(conn->query(QStringLiteral("Select Distinct Day(DataDeCarregamento) from MapaDeCarga where Filial='01' and "
                                         "Veiculo='BBB2222' and Month(DataDeCarregamento)=12 and Year(DataDeCarregamento)=2026"))
                  .rows.size(),
              3);
}

// ANTONIO's vehicle delivers for 02 but has two lists in 01, so he must appear for 01 too, and
// once rather than once per list. The last part of each entry follows the branch asked for, which
// is why he is /01 in one result and /02 in the other.
TEST_F(MapaNoBanco, osMotoristasDaFrotaDaFilialPorDisponibilidade)
{
    // a vehicle without availability is busy; the branch's own and those that worked for it
    EXPECT_EQ(motoristas("01", "NAO"), QStringList({"ANTONIO/NAO/01", "BENTO/NAO/01"}));
    EXPECT_EQ(motoristas("01", "SIM"), QStringList({"JOSE/SIM/01"}));
    EXPECT_EQ(motoristas("02", "NAO"), QStringList({"ANTONIO/NAO/02", "CARLOS/NAO/02"}));
}

// Each accepted change is read back after its transaction, and each refusal is followed by a check
// that the stored value stayed as it was.
TEST_F(MapaNoBanco, aDisponibilidadeSomenteDaFrotaDaFilial)
{
    // BBB2222 starts as NAO, so SIM is a real change. It is allowed to 01 because of the lists the
    // vehicle carried there.
    EXPECT_EQ(recusa([&] { mp::alteraDisponibilidadeDoVeiculo(*conn, QStringLiteral("01"), QStringLiteral("BBB2222"), QStringLiteral("SIM")); }),
              QString());
    EXPECT_EQ(valor(QStringLiteral("Select Disponivel from Veiculo where Placa='BBB2222'")), QStringLiteral("SIM"));
    EXPECT_EQ(recusa([&] { mp::alteraDisponibilidadeDoVeiculo(*conn, QStringLiteral("01"), QStringLiteral("BBB2222"), QStringLiteral("NAO")); }),
              QString());
    EXPECT_EQ(valor(QStringLiteral("Select Disponivel from Veiculo where Placa='BBB2222'")), QStringLiteral("NAO"));
    EXPECT_EQ(recusa([&] { mp::alteraDisponibilidadeDoVeiculo(*conn, QStringLiteral("01"), QStringLiteral("DDD4444"), QStringLiteral("SIM")); }),
              QString::fromUtf8("O veículo DDD4444 não pertence à frota da filial 01"));
    // AAA1111 is 01's own vehicle, so the value TALVEZ is the one thing left to refuse.
    EXPECT_EQ(recusa([&] { mp::alteraDisponibilidadeDoVeiculo(*conn, QStringLiteral("01"), QStringLiteral("AAA1111"), QStringLiteral("TALVEZ")); }),
              QString::fromUtf8("A disponibilidade do veículo é SIM ou NAO"));
    // DDD4444 was asked to become SIM, so finding NAO shows that the refused change wrote nothing.
    EXPECT_EQ(valor(QStringLiteral("Select Disponivel from Veiculo where Placa='DDD4444'")), QStringLiteral("NAO"));
    EXPECT_EQ(valor(QStringLiteral("Select Disponivel from Veiculo where Placa='AAA1111'")), QStringLiteral("SIM"));
}

// The first branch argument is the one acting and the second is the load's. The refusals run
// before load 1 is unlinked, because they need it open and with its vehicle.
TEST_F(MapaNoBanco, vinculoDesvinculoECarregamentoSomenteDeCargaAbertaDaFilial)
{
    const QString f01 = QStringLiteral("01");
    EXPECT_EQ(recusa([&] { mp::vinculaCargaAoVeiculo(*conn, f01, f01, QStringLiteral("000000000002"), QStringLiteral("AAA1111")); }), QString());
    EXPECT_EQ(valor(QStringLiteral("Select PlacaDoVeiculo from Carga where FilialLancamento='01' and NumeroDaCarga='000000000002'")),
              QStringLiteral("AAA1111"));
    // another branch's load, named in the refusal; a generated one; a vehicle not registered
    EXPECT_EQ(recusa([&] { mp::desvinculaCarga(*conn, f01, QStringLiteral("02"), QStringLiteral("000000000001")); }),
              QString::fromUtf8("Somente a filial responsável pela carga (02) poderá desvinculá-la dessa carga."));
    // The refusal names the load's branch, 02, and not the acting one, 01.
    EXPECT_EQ(recusa([&] { mp::vinculaCargaAoVeiculo(*conn, f01, QStringLiteral("02"), QStringLiteral("000000000001"), QStringLiteral("AAA1111")); }),
              QString::fromUtf8("Somente a filial responsável pela carga (02) poderá vinculá-la a um veículo."));
    // The message gives the state the load should have and, in brackets, the state it has.
    EXPECT_EQ(recusa([&] { mp::desvinculaCarga(*conn, f01, f01, QStringLiteral("000000000003")); }),
              QString::fromUtf8("A carga 000000000003 não está mais AGUARDANDO EXPORTACAO (CARGA GERADA)"));
    // Load 1 is open and belongs to 01, so the unknown plate is the single cause of this refusal.
    EXPECT_EQ(recusa([&] { mp::vinculaCargaAoVeiculo(*conn, f01, f01, QStringLiteral("000000000001"), QStringLiteral("ZZZ9999")); }),
              QString::fromUtf8("Veículo não cadastrado: ZZZ9999"));
    EXPECT_EQ(recusa([&] { mp::desvinculaCarga(*conn, f01, f01, QStringLiteral("000000000099")); }), QString::fromUtf8("Carga não cadastrada!"));
    // Branch 02 has one load and number 3 exists once, so these two reads need no fuller key.
    EXPECT_EQ(valor(QStringLiteral("Select PlacaDoVeiculo from Carga where FilialLancamento='02'")), QStringLiteral("BBB2222"));
    EXPECT_EQ(valor(QStringLiteral("Select PlacaDoVeiculo from Carga where NumeroDaCarga='000000000003'")), QStringLiteral("BBB2222"));

    EXPECT_EQ(recusa([&] { mp::desvinculaCarga(*conn, f01, f01, QStringLiteral("000000000001")); }), QString());
    // Unlinking must leave a null, not an empty text. scalar is used directly because valor would
    // show both as empty.
    EXPECT_TRUE(conn->scalar(QStringLiteral("Select PlacaDoVeiculo from Carga where FilialLancamento='01' and NumeroDaCarga='000000000001'"))
                    .isNull());

    // Load 2 starts with no date, hour 08:30 and dock 1, so all three values change here.
    EXPECT_EQ(recusa([&] {
                  mp::alteraDadosDeCarregamento(*conn, f01, f01, QStringLiteral("000000000002"), diaDoMapa(20), QStringLiteral("14:45"),
                                                QStringLiteral("doca b"));
              }),
              QString());
    const data::DataPacket c = conn->query(QStringLiteral("Select DataDeCarregamento, HorarioDeCarregamento, Doca from Carga where "
                                                          "FilialLancamento='01' and NumeroDaCarga='000000000002'"));
    // Stops the test when the row is missing, since rows[0] is read next.
    ASSERT_EQ(c.rows.size(), 1);
    EXPECT_EQ(c.rows[0].value(0).toDateTime(), diaDoMapa(20));
    EXPECT_EQ(c.rows[0].value(1).toString().trimmed(), QStringLiteral("14:45"));
    // The dock was sent in lower case and is stored in capitals.
    EXPECT_EQ(c.rows[0].value(2).toString().trimmed(), QStringLiteral("DOCA B"));
    // a wrong hour changes nothing
    EXPECT_EQ(recusa([&] {
                  // The day and the dock are valid here, so the dock still being DOCA B afterwards
                  // shows that one bad field holds back the whole change.
                  mp::alteraDadosDeCarregamento(*conn, f01, f01, QStringLiteral("000000000002"), diaDoMapa(21), QStringLiteral("25:00"),
                                                QStringLiteral("2"));
              }),
              QString::fromUtf8("Hora de carregamento inválida: 25:00"));
    EXPECT_EQ(valor(QStringLiteral("Select Doca from Carga where FilialLancamento='01' and NumeroDaCarga='000000000002'")),
              QStringLiteral("DOCA B"));
    EXPECT_EQ(recusa([&] {
                  mp::alteraDadosDeCarregamento(*conn, f01, QStringLiteral("02"), QStringLiteral("000000000001"), diaDoMapa(21),
                                                QStringLiteral("10:00"), QStringLiteral("2"));
              }),
              QString::fromUtf8("Somente a filial responsável pela carga (02) poderá alterar seus dados de carregamento."));
}
