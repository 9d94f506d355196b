// The cash-flow selection's account filter as a table, and its statements on SQLite and
// PostgreSQL: open instalments of the period only, the cost centre "0001" still leaving out rows
// without one, a first-level account, the consolidated sets without daily balance rows and with
// "Receita" leaving out manual entries, the grouped sums adding up to the detail rows.
#include "appserver/db/Database.h"
#include "finance/cash/server/Transferencia.h"
#include "finance/reports/SelecaoDoFluxo.h"
#include "finance/server/ContasAPagar.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::relatorios;
namespace fs = cv::finance::server;

namespace {

// Each case fixes both the SQL text and the values bound to it. A reduced code is looked at first
// and forces an exact match; without one the length of the number decides between a prefix, a
// range and an exact match.
TEST(FiltroDaConta, PeloCodigoReduzidoOuPeloTamanho)
{
    struct Caso { const char *numero, *reduzida, *sql; QStringList valores; };
    // A partial number becomes a range by filling the missing levels with zeros and nines: "01.01"
    // runs from "01.01.00.0000" to "01.01.99.9999". "01.0" ends in the middle of a level, so it
    // gives no condition and no parameter, the same as an empty number, and the selection is then
    // not narrowed by account at all.
    const Caso casos[] = {
        {"01.01.0001", "000123", " and PC.Conta=:ContaFiltro", {"01.01.0001"}},
        {"01", "000123", " and PC.Conta=:ContaFiltro", {"01"}},   // a reduced code: that account whatever its length
        {"01", "", " and substr(PC.Conta,1,2)=:ContaFiltro", {"01"}},
        {"01.01", "", " and PC.Conta>=:ContaDe and PC.Conta<=:ContaAte", {"01.01.00.0000", "01.01.99.9999"}},
        {"01.01.01", "", " and PC.Conta>=:ContaDe and PC.Conta<=:ContaAte", {"01.01.01.0000", "01.01.01.9999"}},
        {"01.01.01.0001", "", " and PC.Conta=:ContaFiltro", {"01.01.01.0001"}},
        {"01.0", "", "", {}},
        {"", "", "", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.numero) + "/" + c.reduzida);
        const FiltroDaConta f = filtroDaConta(QLatin1String(c.numero), QLatin1String(c.reduzida), QStringLiteral("PC.Conta"));
        EXPECT_EQ(f.sql, QLatin1String(c.sql));
        QStringList valores;
        // Values are collected in parameter order, so a range must bind its lower limit before its
        // upper one to match the table.
        for (const data::Param &p : f.params)
            valores << p.value.toString();
        EXPECT_EQ(valores, c.valores);
    }
}

// The result counts characters including the separator: "00.00.00.0000" gives 2 + 1 + 2 = 5 and
// "000.000.00" gives 3 + 1 + 3 = 7. It is the length of account number that the grouped reports
// cut to, so a wrong value moves rows to another group.
TEST(TamanhoDoGrupo, AteOSegundoNivelDaMascaraDoPlano)
{
    struct Caso { const char *mascara; int tamanho; };
    const Caso casos[] = {{"0.00.000", 4},       // the demo's: "1.01.001" under "1.01"
                          {"00.00.00.0000", 5}, {"00.00.0000", 5}, {"000.000.00", 7},
                          {"0.00", 4},          // two levels: the account is its own group
                          {"0000", 4},          // one level
                          {"", 5},              // no mask configured
                          {"0.00.000  ", 4}};
    for (const Caso &c : casos)
        EXPECT_EQ(tamanhoDoGrupo(QLatin1String(c.mascara)), c.tamanho) << c.mascara;
}

// googletest builds a new fixture object for each test and runs SetUp again, so a test may add
// accounts or change seeded rows without affecting the others. The totals expected below (180 for
// the future set, 110 and 50 for the consolidated one) come from the rows seeded here; adding a
// row that passes the filters changes them in several tests.
class SelecaoDoFluxoNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // S002 has S001 as its Parent, yet the tests expect its group to be S005, "RECEITAS DE
        // FRETE". The group is therefore found by the leading characters of the number ("01.01"
        // out of "01.01.0001") and not by following Parent. Only S004 has a reduced code.
        db->exec(QStringLiteral("Insert into PlanoDeContas (Id, Parent, Conta, ContaReduzida, Descricao, Tipo) values "
                                "('S001', '0000', '01', '', 'RECEITAS', 'ENTRADAS'), ('S002', 'S001', '01.01.0001', '', 'FRETES', 'ENTRADAS'), "
                                "('S003', '0000', '02.01', '', 'DESPESAS GERAIS', 'SAIDAS'), ('S005', 'S001', '01.01', '', 'RECEITAS DE FRETE', 'ENTRADAS'), "
                                "('S004', 'S003', '02.01.0001', '000777', 'COMBUSTIVEL', 'SAIDAS')"));
        const auto dia = [](int m, int d) { return QDateTime(QDate(2026, m, d), QTime(0, 0)); };
        db->exec(QStringLiteral("Insert into ContaReceber (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Conta, Custo) values "
                                "('01', '00000701', 'F01', '45.678.901/0001-75', :D, 'S002', '0003')"),
                 {data::Param{QStringLiteral("D"), dia(3, 1), data::FieldType::DateTime}});
        struct Dup { const char *ordem; int mes, dia; const char *situacao; double saldo; };
        // One instalment of the four qualifies, 001/004, due on the last day of the period. The
        // others each fail for a single reason: a day too late, already settled though due inside
        // the period, and a day too early. The series adds 100 to the future totals.
        for (const Dup &d : {Dup{"001/004", 4, 30, "ABERTA", 100}, Dup{"002/004", 5, 1, "ABERTA", 100}, Dup{"003/004", 4, 10, "LIQUIDADA", 0},
                             Dup{"004/004", 3, 31, "ABERTA", 100}})
            db->exec(QStringLiteral("Insert into ContaReceberDuplicata (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, ValorDaDuplicata, Saldo, "
                                    "SituacaoDaDuplicata, Portador) values ('01', '00000701', 'F01', :O, :V, 100, :S, :Si, '001')"),
                     {data::Param{QStringLiteral("O"), QLatin1String(d.ordem)}, data::Param{QStringLiteral("V"), dia(d.mes, d.dia), data::FieldType::DateTime},
                      data::Param{QStringLiteral("S"), d.saldo, data::FieldType::Float}, data::Param{QStringLiteral("Si"), QLatin1String(d.situacao)}});
        struct Pagar { const char *controle; QVariant custo; double saldo; int dia; };
        // QVariant() is stored as null and QStringLiteral("") as an empty text, the two ways a
        // cost centre can be absent. The balances all differ so that a wrong total points to the
        // row that slipped in: with the 70 one included, the future total would be 250 and not
        // 180.
        for (const Pagar &p : {Pagar{"000000000123", QStringLiteral("0004"), 50, 15}, Pagar{"000000000124", QVariant(), 70, 15},
                               Pagar{"000000000125", QStringLiteral("0003"), 30, 20},
                               Pagar{"000000000126", QStringLiteral(""), 40, 18}}) {
            // One list serves both inserts, although each statement names only some of its
            // parameters. The date is both purchase and due date, and :S fills the value as well
            // as the balance, so these payables are wholly unpaid.
            const data::Params k{data::Param{QStringLiteral("C"), QLatin1String(p.controle)}, data::Param{QStringLiteral("Cu"), p.custo},
                                 data::Param{QStringLiteral("V"), dia(4, p.dia), data::FieldType::DateTime},
                                 data::Param{QStringLiteral("S"), p.saldo, data::FieldType::Float}};
            db->exec(QStringLiteral("Insert into ContaPagar (FilialLancamento, Controle, Filial, TipoDeConta, Chave, Fornecedor, Diversos, Conta, "
                                    "Custo, DataDaCompra) values ('01', :C, '01', 'BOLETO', '', '45.678.901/0001-75', 'POSTO RODOVIA', "
                                    "'S004', :Cu, :V)"),
                     k);
            db->exec(QStringLiteral("Insert into ContaPagarDuplicata (FilialLancamento, Controle, Ordem, Vencimento, Valor, Saldo, "
                                    "SituacaoDaDuplicata) values ('01', :C, '001/001', :V, :S, :S, 'ABERTA')"),
                     k);
        }
        // the cash book: a manual entry, a receipt, a payment, and a daily balance row
        lanca(QDate(2026, 4, 5), "S002", "0003", 0, 10, false, false);
        lanca(QDate(2026, 4, 6), "S002", "0003", 0, 100, true, false);
        lanca(QDate(2026, 4, 7), "S004", "0004", 50, 0, false, true);
        // This row is inserted directly instead of through lanca. Its 9000 is far larger than the
        // other amounts, so a query that fails to leave it out shows credits of 9110 instead of
        // 110.
        db->exec(QStringLiteral("Insert into Caixa (ContaCaixa, Filial, Controle, Data, Credito, OrdemDeLancamento, Conta, CentroDeCusto) "
                                "values ('0012', '01', '000000000999', :D, 9000, '9999999999', 'S002', '0003')"),
                 {data::Param{QStringLiteral("D"), dia(4, 7), data::FieldType::DateTime}});
    }
    void TearDown() override
    {
        // The handle was obtained from the server fixture, so it is let go before the fixture is
        // destroyed.
        db = {};
        f.reset();
    }
    // Posts through the server's own cash routine, so the row has whatever that routine fills in,
    // and commits before returning so that the later reads through the broker do not depend on an
    // open transaction.
    void lanca(const QDate &d, const char *conta, const char *centro, double debito, double credito, bool receber, bool pagar)
    {
        fs::MovimentoDeCaixa m;
        m.contaCaixa = QStringLiteral("0012");
        m.filial = QStringLiteral("01");
        m.data = d;
        m.debito = debito;
        m.credito = credito;
        m.conta = QLatin1String(conta);
        m.centroDeCusto = QLatin1String(centro);
        m.historico = QStringLiteral("FLUXO");
        // The link points to instalment 003/004, the settled one of the seeded invoice, so the
        // receipt agrees with the receivable's state.
        if (receber) {
            m.crEmpresa = QStringLiteral("01");
            m.crFatura = QStringLiteral("00000701");
            m.crSerieDaFatura = QStringLiteral("F01");
            m.crOrdem = QStringLiteral("003/004");
        }
        if (pagar) {
            m.cpFilial = QStringLiteral("01");
            m.cpControle = QStringLiteral("000000000123");
            m.cpOrdem = QStringLiteral("001/001");
        }
        db::Transaction tx(*db);
        fs::lancaNoCaixa(*db, m);
        tx.commit();
    }
    // Runs the selection the way a client does: the SQL and its parameters go through a
    // ClientDataSet and the broker to the general provider, not straight to the connection. This
    // also checks that the provider accepts the statement.
    data::DataPacket abre(const SelecaoDoFluxo &s)
    {
        const std::optional<ConsultaDoFluxo> q = consultaDoFluxo(s);
        // An ASSERT macro can't be used in a function that returns a value, hence the EXPECT
        // followed by a manual exit. The empty packet then makes the caller's row checks fail too,
        // where they expect rows.
        EXPECT_TRUE(q.has_value());
        if (!q)
            return {};
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Faturamento));
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(q->sql);
        for (const data::Param &p : q->params)
            ds.setParam(p.name, p.value);
        ds.open();
        return ds.data();
    }
    // Fields not set here keep the defaults of SelecaoDoFluxo, and tests change them on the
    // returned copy. Both ends of the period count: the instalment due on April 30 is expected in
    // the result.
    SelecaoDoFluxo selecao(bool futuro, ModeloDoFluxo m, const char *centro = "0001")
    {
        SelecaoDoFluxo s;
        s.futuro = futuro;
        s.modelo = m;
        s.centro = QLatin1String(centro);
        s.inicio = QDate(2026, 4, 1);
        s.fim = QDate(2026, 4, 30);
        return s;
    }
    // Trimming removes the padding that fixed-width columns may bring back, so one expected list
    // serves both engines. A null also comes out as an empty string, so this helper can't tell
    // null from empty.
    static QStringList coluna(const data::DataPacket &p, const char *campo)
    {
        QStringList l;
        for (const data::Row &r : p.rows)
            l << r.value(p.indexOf(QLatin1String(campo))).toString().trimmed();
        return l;
    }
    // A null amount converts to 0 and leaves the sum unchanged.
    static double soma(const data::DataPacket &p, const char *campo)
    {
        double s = 0;
        for (const data::Row &r : p.rows)
            s += r.value(p.indexOf(QLatin1String(campo))).toDouble();
        return s;
    }
    // Declaration order matters: members are destroyed in reverse, so the database options outlive
    // the server fixture that was started with them.
    test::BancoDoTeste banco{"cvselecaofluxo_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(SelecaoDoFluxoNoBanco, OFuturoSoAsParcelasAbertasDoPeriodo)
{
    const data::DataPacket p = abre(selecao(true, ModeloDoFluxo::Analitico));
    // the one due on the last day; not the next month's, the settled one, the one due before, nor
    // the payables without a cost centre (none, or an empty text stored before)
    // by cost centre, then group account
    EXPECT_EQ(coluna(p, "Ordem"), (QStringList{"001/001", "001/004", "001/001"}));
    // Within cost centre 0003 the payable of group 02.01 (S003) comes before the receivable of
    // group 01.01 (S005), so the groups are not in account number order.
    EXPECT_EQ(coluna(p, "ChaveAcesso"), (QStringList{"000000000125", "00000701", "000000000123"}));
    // Row 1 is the receivable. Its customer name and the bearer description below are not seeded
    // in SetUp; they come from the fixture's base data. value(1) yields an empty string when the
    // row is missing, so the check fails instead of reading out of range.
    EXPECT_EQ(coluna(p, "ClienteFornecedor").value(1), QStringLiteral("PAPELARIA CENTRAL LTDA"));
    EXPECT_EQ(coluna(p, "DescricaoSecundaria"), (QStringList{"DESPESAS GERAIS", "RECEITAS DE FRETE", "DESPESAS GERAIS"}));
    EXPECT_EQ(coluna(p, "DescricaPortador").value(1), QStringLiteral("A VISTA"));
    EXPECT_EQ(coluna(p, "SerieDaFatura"), (QStringList{"", "F01", ""}));
    // one cost centre
    EXPECT_EQ(coluna(abre(selecao(true, ModeloDoFluxo::Analitico, "0004 FILIAL 02")), "ChaveAcesso"), QStringList{"000000000123"});
    // the first-level account "01": receivables and payables whose numbers start with it
    SelecaoDoFluxo s = selecao(true, ModeloDoFluxo::SuperAnalitico);
    s.todasAsContas = false;
    // With no reduced code, two characters select by prefix: 01.01.0001 passes and the payables,
    // all on 02.01.0001, drop out.
    s.numero = QStringLiteral("01");
    EXPECT_EQ(coluna(abre(s), "ContaConta"), QStringList{"01.01.0001"});
    // a reduced code: that account only
    s.numero = QStringLiteral("02.01.0001");
    s.reduzida = QStringLiteral("000777");
    // All four payables are on this account, but only two return, because the centre "0001" still
    // leaves out those without a cost centre.
    EXPECT_EQ(coluna(abre(s), "ChaveAcesso"), (QStringList{"000000000125", "000000000123"}));
}

TEST_F(SelecaoDoFluxoNoBanco, OFuturoAgrupado)
{
    const data::DataPacket semi = abre(selecao(true, ModeloDoFluxo::SemiSintetico));
    // 100 receivable + 30 + 50 payable = 180. Payables enter as positive amounts, so this is a sum
    // of movements and not a net balance, which would be 20.
    EXPECT_DOUBLE_EQ(soma(semi, "TotalPorConta"), 180.0);
    const data::DataPacket sint = abre(selecao(true, ModeloDoFluxo::Sintetico));
    EXPECT_DOUBLE_EQ(soma(sint, "TotalPorConta"), 180.0);
    // the super-synthetic: a cost centre with receivables and payables has a row of each type
    const data::DataPacket super = abre(selecao(true, ModeloDoFluxo::SuperSintetico));
    // ASSERT and not EXPECT, because the loop below indexes three rows.
    ASSERT_EQ(super.rows.size(), 3);
    QStringList linhas;
    for (int i = 0; i < 3; ++i)
        linhas << coluna(super, "ContaCusto")[i] + QLatin1Char(' ') + coluna(super, "Tipo")[i] + QLatin1Char(' ')
                      + QString::number(super.rows[i].value(super.indexOf(QStringLiteral("TotalPorConta"))).toDouble());
    // Sorting removes the dependence on which type comes first inside a cost centre; the order of
    // the centres is checked separately on the unsorted rows.
    linhas.sort();
    EXPECT_EQ(linhas, (QStringList{"1.01.001 ENTRADAS 100", "1.01.001 SAIDAS 30", "1.01.002 SAIDAS 50"}));
    EXPECT_EQ(coluna(super, "ContaCusto").value(2), QStringLiteral("1.01.002"));   // in cost-centre order
}

TEST_F(SelecaoDoFluxoNoBanco, OConsolidadoSemOsSaldosDiarios)
{
    const data::DataPacket a = abre(selecao(false, ModeloDoFluxo::Analitico));
    ASSERT_EQ(a.rows.size(), 3);
    EXPECT_DOUBLE_EQ(soma(a, "Credito"), 110.0);
    EXPECT_DOUBLE_EQ(soma(a, "Debito"), 50.0);
    EXPECT_EQ(coluna(a, "ContaPrincipal"), (QStringList{"01.01", "01.01", "02.01"}));
    EXPECT_EQ(coluna(a, "DescricaoContaPrincipal").value(2), QStringLiteral("DESPESAS GERAIS"));
    SelecaoDoFluxo s = selecao(false, ModeloDoFluxo::Analitico);
    s.receitaDespesa = ReceitaDespesa::Receita;
    // Of the 110 in credits, the manual 10 goes and the receipt of 100 stays.
    EXPECT_DOUBLE_EQ(soma(abre(s), "Credito"), 100.0);   // the manual entry is out
    s.receitaDespesa = ReceitaDespesa::Despesa;
    EXPECT_EQ(abre(s).rows.size(), 1);
    for (const ModeloDoFluxo m : {ModeloDoFluxo::SemiSintetico, ModeloDoFluxo::Sintetico, ModeloDoFluxo::SuperSintetico}) {
        SCOPED_TRACE(int(m));
        // The grouped sets name their totals Receita and Despesa where the detail has Credito and
        // Debito. Both must match the detail, so no grouping may lose or repeat an entry.
        const data::DataPacket g = abre(selecao(false, m));
        EXPECT_DOUBLE_EQ(soma(g, "Receita"), 110.0);
        EXPECT_DOUBLE_EQ(soma(g, "Despesa"), 50.0);
    }
    // The three entries fall into two rows: 110 under centre 0003 and 50 under 0004.
    EXPECT_EQ(abre(selecao(false, ModeloDoFluxo::SuperSintetico)).rows.size(), 2);
    // The super-analytic model exists for the future set only; for the consolidated one there is
    // no statement, and a caller must test the optional before using it.
    EXPECT_FALSE(consultaDoFluxo(selecao(false, ModeloDoFluxo::SuperAnalitico)).has_value());
}

// Transfers between the company's accounts carry no cost centre: "0001" leaves both legs out,
// and a movement stored with an empty centre is read as one without.
TEST_F(SelecaoDoFluxoNoBanco, TodosOsCentrosSemAsTransferenciasEntreContas)
{
    namespace cxs = cv::finance::caixa::server;
    db->exec(QStringLiteral("Insert into ContaBancaria (CodigoDaConta, Tipo, Descricao, Banco, ContaCorrente) values "
                            "('091', 'BANCO', 'BANCO DA TRANSFERENCIA', '341', '12345'), ('092', 'CAIXA', 'CARTEIRA', '000', '0')"));
    {
        const cxs::Transferencia t{QStringLiteral("091"), QStringLiteral("092"), QStringLiteral("01"), QDate(2026, 4, 8), 500.0,
                                   QStringLiteral("TED"), QStringLiteral("BANCO"), QStringLiteral("JOAO"), QDate(2026, 4, 30),
                                   QStringLiteral("3"), QStringLiteral("01")};
        db::Transaction tx(*db);
        cxs::transfereValores(*db, t);
        tx.commit();
    }
    // Confirms the premise first: both legs were stored, with a null centre. Otherwise the
    // unchanged totals below would prove nothing.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from Caixa where ContaCaixa in ('091', '092') and CentroDeCusto is null")).toInt(), 2);
    // The other form of absence, an empty text. If it were counted, the credits would be 810 and
    // not 110.
    db->exec(QStringLiteral("Insert into Caixa (ContaCaixa, Filial, Controle, Data, Credito, OrdemDeLancamento, Conta, CentroDeCusto) "
                            "values ('0012', '01', '000000000998', :D, 700, '0000000998', 'S002', '')"),
             {data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 4, 9), QTime(0, 0)), data::FieldType::DateTime}});
    struct Caso { ModeloDoFluxo modelo; const char *receita, *despesa; };
    const Caso casos[] = {{ModeloDoFluxo::Analitico, "Credito", "Debito"},
                          {ModeloDoFluxo::SemiSintetico, "Receita", "Despesa"},
                          {ModeloDoFluxo::Sintetico, "Receita", "Despesa"},
                          {ModeloDoFluxo::SuperSintetico, "Receita", "Despesa"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(int(c.modelo));
        const data::DataPacket p = abre(selecao(false, c.modelo));
        EXPECT_DOUBLE_EQ(soma(p, c.receita), 110.0);
        EXPECT_DOUBLE_EQ(soma(p, c.despesa), 50.0);
        // An empty QString equals the text that coluna gives for null as well as for empty, so
        // this one check covers both.
        EXPECT_FALSE(coluna(p, "CentroDeCusto").contains(QString()));
    }
}

// The demo's chart ("0.00.000"): the group account is the second level, four characters long.
TEST_F(SelecaoDoFluxoNoBanco, OsGruposPelaMascaraDoPlano)
{
    // These accounts are added beside the "01.01.0001" style ones, so one table holds numbers of
    // two shapes and each mask fits only one of them.
    db->exec(QStringLiteral("Insert into PlanoDeContas (Id, Parent, Conta, ContaReduzida, Descricao, Tipo) values "
                            "('D001', '0000', '3', '', 'OPERACIONAL', 'SAIDAS'), ('D002', 'D001', '3.01', '', 'VEICULOS', 'SAIDAS'), "
                            "('D003', 'D002', '3.01.001', '000000', 'PNEUS', 'SAIDAS')"));
    lanca(QDate(2026, 4, 10), "D003", "0003", 80, 0, false, false);
    // Moves an open payable of the period to the new account, so that the future set also has
    // something to group under 3.01.
    db->exec(QStringLiteral("Update ContaPagar set Conta='D003' where Controle='000000000125'"));
    // Joins number and description in one text per row. A group that matches no account leaves a
    // trailing space, as in "01.0 ", which makes a missing description visible in the expected
    // lists.
    const auto grupos = [&](const char *mascara, bool futuro, ModeloDoFluxo m, const char *numero, const char *descricao) {
        SelecaoDoFluxo s = selecao(futuro, m);
        s.mascara = QLatin1String(mascara);
        const data::DataPacket p = abre(s);
        QStringList l;
        for (const data::Row &r : p.rows)
            l << r.value(p.indexOf(QLatin1String(numero))).toString().trimmed() + QLatin1Char(' ')
                     + r.value(p.indexOf(QLatin1String(descricao))).toString().trimmed();
        l.sort();
        return l;
    };
    // Cut at four characters, "01.01.0001" becomes "01.0", which is no account in the chart. The
    // row must remain, with an empty description, or its amount would vanish from the report. The
    // detail shows "01.0" twice, for the manual entry and the receipt, and the synthetic set
    // merges them.
    EXPECT_EQ(grupos("0.00.000", false, ModeloDoFluxo::Analitico, "ContaPrincipal", "DescricaoContaPrincipal"),
              (QStringList{"01.0 ", "01.0 ", "02.0 ", "3.01 VEICULOS"}));
    EXPECT_EQ(grupos("0.00.000", false, ModeloDoFluxo::Sintetico, "ContaPrincipal", "DescricaoContaPrincipal"),
              (QStringList{"01.0 ", "02.0 ", "3.01 VEICULOS"}));
    // Only the new group is looked for here. The future set identifies it by the Id of the
    // account, D002, under a different column name in the detail and in the grouped set.
    EXPECT_TRUE(grupos("0.00.000", true, ModeloDoFluxo::Analitico, "Id", "DescricaoSecundaria").contains(QStringLiteral("D002 VEICULOS")));
    EXPECT_TRUE(grupos("0.00.000", true, ModeloDoFluxo::SemiSintetico, "IdSecundaria", "DescricaoSecundaria")
                    .contains(QStringLiteral("D002 VEICULOS")));
    // the five characters of a chart without a mask stay as they were
    EXPECT_EQ(grupos("", false, ModeloDoFluxo::Sintetico, "ContaPrincipal", "DescricaoContaPrincipal"),
              (QStringList{"01.01 RECEITAS DE FRETE", "02.01 DESPESAS GERAIS", "3.01. "}));
}

} // namespace
