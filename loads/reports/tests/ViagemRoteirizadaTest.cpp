// The bills awaiting a trip in routing order on SQLite and PostgreSQL: the statements prepared
// and the destination choosing the bills ("TODAS" with "FR" of any situation, the inner joins
// leaving out a bill without group or sector, a quote choosing nothing), the printout by golden
// grid (a group of city lines only, recipient changes as deliveries, the growing branch
// subtotal), a group cut by the page end, and the branch lists by the user's level.
#include "loads/reports/ConsultasDaViagem.h"
#include "loads/reports/RelatorioDeViagemRoteirizado.h"
#include "loads/reports/ViagemRoteirizada.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "loads/reports/tests/RelatorioNoBanco.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/ServerFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <gtest/gtest.h>

#include <memory>

using namespace cv;
using loads::reports::TForm_RelatorioDeViagemRoteirizado;

namespace {

// Waiting bills and orders built so that each rule of the choice has a row that passes and a row
// that fails. The base class calls semeia() from SetUp, once the connection, the clock and the
// user are in place, so every TEST_F starts from the same rows.
class ViagemRoteirizada : public test::RelatorioDeCargaNoBanco {
protected:
    // The clock is fixed because the printout is compared with a golden grid; a running clock
    // would change the page from run to run.
    ViagemRoteirizada() : RelatorioDeCargaNoBanco(QDateTime(QDate(2026, 7, 2), QTime(8, 15, 40))) {}

    // Branch 01's waiting bills: to 02 in group 1 over two sectors (MOEMA's three recipients
    // in the order X, Y, X by delivery place) and in group 2, which has no sector of its own,
    // to two delivery cities (one not registered); to 03; to "FR" in transit. Left out: a bill
    // to 02 in transit, one to the branch itself, one whose group has no row, one waiting at 02.
    void semeia() override
    {
        // only these: the database's own waiting bills and orders would join every choice
        c->exec(QStringLiteral("Delete from ConhecimentoAEmbarcar"));
        c->exec(QStringLiteral("Delete from EdiKelpaQuib"));
        // Branches 01 and 02 are not inserted here, as the fixture's database already has them. FR
        // is a branch like the others in this table; its special treatment is in the choice of
        // bills and in the lists.
        c->exec(QStringLiteral("Insert into FILIAL (Filial, Empresa, Sigla) values ('03', '01', 'STS'), ('FR', '01', 'FRA')"));
        // 979201 is the one delivery city registered here. Bill 98007 goes to 979209, which has no
        // row, so the report must cope with a city that it cannot name.
        c->exec(QStringLiteral("Insert into CIDADE (CodigoDaCidade, Uf, Cidade) values ('979201', 'SP', 'CAMPINAS DO INTERIOR PAULISTA')"));
        // The third row, with code 000000, is what the bills without a sector of their own join
        // to. Without it the inner join would drop bills 98005 to 98007.
        c->exec(QStringLiteral("Insert into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) values "
                               "('ZT00000001', 'BAI', '979100', '979101', 'VILA MARIANA'), "
                               "('ZT00000002', 'BAI', '979100', '979102', 'MOEMA E ARREDORES DO IBIRAPUERA'), "
                               "('ZT00000003', 'BAI', '979200', '000000', 'INTERIOR SEM SETOR')"));
        c->exec(QStringLiteral("Insert into Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) values "
                               "('ZV00000001', '01', '1', 'ROTA SUL DA CAPITAL PAULISTA'), ('ZV00000002', '01', '2', 'INTERIOR')"));
        // MOEMA has order 1 and VILA MARIANA order 2, the reverse of their codes 979102 and
        // 979101, so sorting by code instead of by the group's order would show. Group 2 has no
        // row here.
        c->exec(QStringLiteral("Insert into GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor, OrdemDoSetor) values "
                               "('01', 'ZV00000001', 'ZT00000001', 2), ('01', 'ZV00000001', 'ZT00000002', 1)"));
        // The fields follow the columns of the table below. atual is both the branch where the
        // bill waits and its origin, and a setor of 000000 means that the bill has no sector.
        struct Nota {
            const char *controle, *atual, *destino, *situacao, *grupo, *setor, *local, *destinatario;
            double peso, valor, frete;
        };
        // In the rows that count, the value is ten times the weight and the freight equals the
        // weight, so a printed total can be traced: branch 02 weighs 10 + 20 + 30 + 1.5 + 4 + 6 +
        // 7 = 78.5 before its order of 2. The rows to be left out carry 99 in all three amounts,
        // which would stand out in a total.
        const Nota notas[] = {
            {"000000098001", "01", "02", "AGUARDANDO EMBARQUE", "ZV00000001", "979102", "979101", "11.111.111/0001-11", 10, 100, 10},
            {"000000098002", "01", "02", "AGUARDANDO EMBARQUE", "ZV00000001", "979102", "979102", "22.222.222/0001-22", 20, 200, 20},
            {"000000098003", "01", "02", "AGUARDANDO EMBARQUE", "ZV00000001", "979102", "979103", "11.111.111/0001-11", 30, 300, 30},
            {"000000098004", "01", "02", "AGUARDANDO EMBARQUE", "ZV00000001", "979101", "979101", "33.333.333/0001-33", 1.5, 15, 1.5},
            {"000000098005", "01", "02", "AGUARDANDO EMBARQUE", "ZV00000002", "000000", "979201", "44.444.444/0001-44", 4, 40, 4},
            {"000000098006", "01", "02", "AGUARDANDO EMBARQUE", "ZV00000002", "000000", "979201", "44.444.444/0001-44", 6, 60, 6},
            {"000000098007", "01", "02", "AGUARDANDO EMBARQUE", "ZV00000002", "000000", "979209", "55.555.555/0001-55", 7, 70, 7},
            {"000000098008", "01", "03", "AGUARDANDO EMBARQUE", "ZV00000001", "979101", "979101", "66.666.666/0001-66", 8, 80, 8},
            {"000000098009", "01", "FR", "EM TRANSITO", "ZV00000001", "979101", "979101", "77.777.777/0001-77", 9, 90, 9},
            {"000000098010", "01", "02", "EM TRANSITO", "ZV00000001", "979101", "979101", "88.888.888/0001-88", 99, 99, 99},
            {"000000098011", "01", "01", "AGUARDANDO EMBARQUE", "ZV00000001", "979101", "979101", "88.888.888/0001-88", 99, 99, 99},
            {"000000098012", "01", "02", "AGUARDANDO EMBARQUE", "ZV0000000X", "979101", "979101", "88.888.888/0001-88", 99, 99, 99},
            {"000000098013", "02", "03", "AGUARDANDO EMBARQUE", "ZV00000001", "979101", "979101", "88.888.888/0001-88", 99, 99, 99},
        };
        for (const Nota &n : notas) {
            // The city has to follow the sector, since SETOR holds 000000 under city 979200 and
            // the named sectors under 979100; any other pair would match no sector row.
            const bool semSetor = QLatin1String(n.setor) == QLatin1String("000000");
            // One list serves both inserts, which pick what they need by name: the bill does not
            // use S, and the waiting row uses just C, D, A and S.
            const data::Params p{{QStringLiteral("C"), QLatin1String(n.controle)},
                                 {QStringLiteral("D"), QLatin1String(n.destino)},
                                 {QStringLiteral("A"), QLatin1String(n.atual)},
                                 {QStringLiteral("S"), QLatin1String(n.situacao)},
                                 {QStringLiteral("G"), QLatin1String(n.grupo)},
                                 {QStringLiteral("Cid"), semSetor ? QStringLiteral("979200") : QStringLiteral("979100")},
                                 {QStringLiteral("St"), QLatin1String(n.setor)},
                                 {QStringLiteral("L"), QLatin1String(n.local)},
                                 {QStringLiteral("Dest"), QLatin1String(n.destinatario)},
                                 data::Param{QStringLiteral("Peso"), n.peso, data::FieldType::Float},
                                 data::Param{QStringLiteral("V"), n.valor, data::FieldType::Float},
                                 data::Param{QStringLiteral("F"), n.frete, data::FieldType::Float}};
            // The launching branch is 01 for every bill, even for 98013, which starts at 02.
            // Launching branch and control number together tie the bill to its waiting row and to
            // its invoices.
            c->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                   "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, "
                                   "LocalDeEntrega, FilialGrupo, Grupo, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Peso, ValorDaNota, "
                                   "FreteTotal) values ('01', :C, '01', :A, :D, 'UNI', '00000000', '99.999.999/0001-99', :Dest, "
                                   "'99.999.999/0001-99', :L, '01', :G, 'BAI', :Cid, :St, :Peso, :V, :F)"),
                    p);
            // The situation and the current branch are stored in this table and not in the bill,
            // so emptying it alone is enough to leave no bill waiting, as the printing test does
            // at its end.
            c->exec(QStringLiteral("Insert into ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, "
                                   "FilialDestino, Situacao) values (:A, '01', :C, '01', :D, :S)"),
                    p);
        }
        // Just two of the three bills without a sector get an invoice; 98007 has none. This is
        // where the count of two read by the analytic choice comes from.
        c->exec(QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                               "Volumes, Peso, ValorDaNota) values ('01', '000000098005', '99.999.999/0001-99', '00098005', '1', '01', 1, 4, "
                               "40), ('01', '000000098006', '99.999.999/0001-99', '00098006', '1', '01', 1, 6, 60)"));
        // an order from 01 to 02 in MOEMA, one to 03, one from 02
        c->exec(QStringLiteral("Insert into EdiKelpaQuib (Chave, Sequencia, CnpjDestinatario, FilialOrigem, FilialDestino, LocalDeEntrega, "
                               "TipoDeSetor, CodigoDaCidade, CodigoDoSetor, FilialGrupo, Grupo, Peso, ValorDaNota, FreteTotal) values "
                               "('ZKPEDIDOS00000000001', '000001', '12.121.212/0001-12', '01', '02', '979104', 'BAI', '979100', '979102', "
                               "'01', 'ZV00000001', 2, 20, 2), "
                               "('ZKPEDIDOS00000000001', '000002', '12.121.212/0001-12', '01', '03', '979101', 'BAI', '979100', '979101', "
                               "'01', 'ZV00000001', 3, 30, 3), "
                               "('ZKPEDIDOS00000000001', '000003', '12.121.212/0001-12', '02', '03', '979101', 'BAI', '979100', '979101', "
                               "'01', 'ZV00000001', 99, 99, 99)"));
    }
};

// The bills (by control) and orders (by weight) a choice's statement selects.
QStringList documentosDaViagem(remote::ConnectionBroker *b, const loads::reports::EscolhaDaViagem &e)
{
    // Runs the choice's statement through the broker, as the screen does, and turns each row into
    // a short label: control 000000098013 becomes "13", and a row with an empty control is an
    // order, labelled by its weight, as in "pedido 2".
    data::ClientDataSet ds;
    shell::preparaConsulta(ds, b, loads::reports::consultaDaViagem(e));
    ds.open();
    QStringList out;
    for (ds.first(); !ds.eof(); ds.next()) {
        const QString controle = ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
        out << (controle.isEmpty() ? QStringLiteral("pedido %1").arg(ds.fieldByName(QStringLiteral("Peso"))->asFloat()) : controle.right(2));
    }
    // Sorted because this check is about which rows are chosen; their order is left to the
    // printout test. Digits sort before letters, so the orders come after the bills.
    out.sort();
    return out;
}

TEST_F(ViagemRoteirizada, theDestinationChoosesTheBillsAndTheOrdersJoinAsTheBillsDo)
{
    remote::ConnectionBroker *b = shell::dmConexao().ConnectionBroker_Operacional;
    {
        // The block closes this data set before the cases run. Bill 98005 has exactly one invoice,
        // found by launching branch and control.
        data::ClientDataSet ds;
        shell::preparaConsulta(ds, b, {QLatin1String(loads::reports::consulta::NotasDoConhecimentoDaViagem),
                                       {{QStringLiteral("P0"), QStringLiteral("01")}, {QStringLiteral("P1"), QStringLiteral("000000098005")}}});
        ds.open();
        EXPECT_EQ(ds.recordCount(), 1);
    }
    struct Caso { const char *origem, *destino; bool pedidos; QStringList esperados; };
    // Under "TODAS" from 01, four bills stay out: 10 is in transit to 02, 11 goes to its own
    // branch, 12 has no group row and 13 waits at 02. Choosing 02 as origin turns this round and
    // gives 13 alone. The last two cases carry a quote inside the value, which must be compared as
    // plain text and so matches no branch.
    const QList<Caso> casos{
        // every other branch waiting, "FR" whatever its situation; no group row, no listing
        {"01", "TODAS", false, {"01", "02", "03", "04", "05", "06", "07", "08", "09"}},
        {"01", "02", false, {"01", "02", "03", "04", "05", "06", "07"}},
        {"01", "FR", false, {"09"}},
        {"01", "TODAS", true, {"01", "02", "03", "04", "05", "06", "07", "08", "09", "pedido 2", "pedido 3"}},
        {"01", "03", true, {"08", "pedido 3"}},
        {"02", "TODAS", false, {"13"}},
        {"01' or '1'='1", "TODAS", true, {}},
        {"01", "02' or '1'='1", false, {}},
    };
    // The failure message names origin, destination and whether orders were asked for, because all
    // the cases share one expectation.
    for (const Caso &k : casos) {
        EXPECT_EQ(documentosDaViagem(b, {QLatin1String(k.origem), QLatin1String(k.destino), k.pedidos}), k.esperados)
            << k.origem << " -> " << k.destino << (k.pedidos ? " com pedidos" : "");
    }
}

TEST_F(ViagemRoteirizada, thePrintoutGoesByBranchGroupAndSectorWithTheGrowingSubtotal)
{
    TForm_RelatorioDeViagemRoteirizado t;
    // The destination is left as the form offers it, so the run covers all branches; just the
    // origin and the orders are set.
    ASSERT_EQ(t.ComboBox_FilialDestino->currentText(), QStringLiteral("TODAS"));
    t.ComboBox_FilialOrigem->setCurrentIndex(t.ComboBox_FilialOrigem->findText(QStringLiteral("01-SPO")));
    t.CheckBox_Pedido->setChecked(true);
    t.Imprimir();
    // A refusal would reach the sink and not the printer, so its messages are shown when nothing
    // was printed. The assertion stops the test, as all that follows reads the printed document.
    ASSERT_EQ(impressoes, 1) << sink.texts().join(u'\n').toStdString();
    EXPECT_TRUE(test::matchesGolden(grade(), QStringLiteral("loads/reports/tests/golden/ViagemRoteirizada.txt")));
    EXPECT_EQ(impresso.pages.size(), 3) << "a page per destination: 02, 03, FR";
    // the subtotal of each branch counts the branches before it: 8 bills and orders, then 10
    const QStringList subtotais = grade().filter(QStringLiteral("SUB TOTAL DA FILIAL"));
    // Three destinations but two subtotals: the last branch goes straight to the grand total.
    // Branch 02 has 7 bills and 1 order, 03 adds 1 and 1 to make 10, and FR's single bill makes
    // 11.
    ASSERT_EQ(subtotais.size(), 2);
    EXPECT_EQ(subtotais.value(0).mid(77, 7).trimmed(), QStringLiteral("8"));
    EXPECT_EQ(subtotais.value(1).mid(77, 7).trimmed(), QStringLiteral("10"));
    EXPECT_EQ(grade().filter(QStringLiteral("TOTAL GERAL")).value(0).mid(77, 7).trimmed(), QStringLiteral("11"));
    // MOEMA by delivery place: recipients X, Y, X and the order's Z, four deliveries for three clients
    const QString moema = grade().filter(QStringLiteral("979102  MOEMA")).value(0);
    // Index 77 holds the documents, three bills and one order; index 87 holds the deliveries. By
    // delivery place 979101 to 979104 the recipient changes at each row, so X counts twice;
    // counting distinct recipients would give 3.
    EXPECT_EQ(moema.mid(77, 7).trimmed(), QStringLiteral("4"));
    EXPECT_EQ(moema.mid(87, 7).trimmed(), QStringLiteral("4"));

    // a workstation in another language prints the same page
    const QStringList antes = grade();
    // A default-constructed QLocale copies the current default, so this keeps the one to put back.
    // It is restored before the comparison, so a failed expectation does not leave the other
    // language set for later tests.
    const QLocale local;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    t.Imprimir();
    QLocale::setDefault(local);
    EXPECT_EQ(grade(), antes);

    // the analytic choice reads the invoices of the bills without sector and prints the same
    t.CheckBox_Analitico->setChecked(true);
    t.Imprimir();
    // The invoices read are those of bills 98005 and 98006. The counter is needed because the
    // printed page is the same with and without this choice.
    EXPECT_EQ(t.notasLidasDoAnalitico(), 2);
    EXPECT_EQ(grade(), antes);

    // Both steps below are needed for an empty result: the orders are in another table, so with
    // the box still ticked they would be printed even with no bill waiting.
    const int impressas = impressoes;
    c->exec(QStringLiteral("Delete from ConhecimentoAEmbarcar"));
    t.CheckBox_Pedido->setChecked(false);
    t.Imprimir();
    EXPECT_EQ(impressoes, impressas) << "nothing printed";
    EXPECT_TRUE(sink.texts().contains(QString::fromUtf8("Não há movimento para esta filial")));
}

// Calls the printing function directly with rows made in memory, so it needs neither the database
// nor the form.
TEST(ViagemRoteirizadaPaginas, aGroupCutByThePageEndGoesOnUnderItsHeadingAndTotalsWhole)
{
    // 55 rows of one branch and one group, each with its own sector and recipient, so each row
    // prints as one line and counts as one document. The sector code is a 1 followed by the index
    // in five digits: row 7 gives 100007.
    QList<manifests::LinhaDoGrupo> linhas;
    for (int i = 0; i < 55; ++i) {
        manifests::LinhaDoGrupo l;
        l.filialDestino = QStringLiteral("02");
        l.filialGrupo = QStringLiteral("01");
        l.grupo = QStringLiteral("GRUPO0001");
        l.nomeDoGrupo = QStringLiteral("LONGO");
        l.tipoDeSetor = QStringLiteral("BAI");
        l.codigoDaCidade = QStringLiteral("100000");
        l.codigoDoSetor = QStringLiteral("1%1").arg(i, 5, 10, QLatin1Char('0'));
        l.bairro = QStringLiteral("SETOR %1").arg(i);
        l.cnpjDestinatario = QStringLiteral("%1").arg(i);
        l.peso = 1;
        linhas << l;
    }
    print::TextDocument doc;
    // The hook keeps a copy of the document for the checks and returns the hook that was set
    // before, which goes back once the job is closed; doc is filled only through this hook, so it
    // has to stay until then.
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        doc = d;
        return true;
    });
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 137, QStringLiteral("teste")));
    job.open();
    int passos = 0;
    loads::reports::imprimeViagemRoteirizada(job, {QStringLiteral("02/07/2026 08:15:40"), {{QStringLiteral("02"), QStringLiteral("CPS")}}, {}},
                                             linhas, [&] { ++passos; });
    job.close();
    print::setTextOutputHook(antes);
    // The step function is called once per row, whatever the number of pages.
    EXPECT_EQ(passos, 55);
    const QStringList g = print::documentGrid(doc);
    ASSERT_EQ(doc.pages.size(), 2);
    // lines 9 to 60 on the first page, the group's heading again on the second page's first line
    const int porPagina = int(g.indexOf(QStringLiteral("\f"))) + 1;
    // The pages are separated by a form feed line, so porPagina is the index of the second page's
    // first line. With no such line indexOf gives -1 and porPagina 0, which this assertion stops
    // before the indexes below are used.
    ASSERT_GT(porPagina, 60);
    // Sectors 0 to 51 take indexes 8 to 59, 52 lines in all; 52, 53 and 54 are left for the second
    // page.
    EXPECT_TRUE(g.value(59).contains(QStringLiteral("SETOR 51")));
    // The second page also starts its rows at index 8, and the first of them carries the group's
    // code and name again, so a reader of that page alone knows the group.
    EXPECT_TRUE(g.value(porPagina + 8).startsWith(QStringLiteral("GRUPO0001  LONGO"))) << g.value(porPagina + 8).toStdString();
    EXPECT_TRUE(g.value(porPagina + 8).contains(QStringLiteral("SETOR 52")));
    EXPECT_TRUE(g.value(porPagina).contains(QStringLiteral("Pagina: 2")));
    // The branch heading is repeated as well, two lines above the first row.
    EXPECT_EQ(g.value(porPagina + 6).left(6), QStringLiteral("02  CP"));
    const QStringList totais = g.filter(QStringLiteral("TOTAL GERAL"));
    ASSERT_EQ(totais.size(), 1);
    // 55 and not 3: the page break must not reset the counters.
    EXPECT_EQ(totais.value(0).mid(77, 7).trimmed(), QStringLiteral("55"));
    // the group's total line covers the whole group too
    EXPECT_EQ(g.value(porPagina + 12).mid(77, 7).trimmed(), QStringLiteral("55")) << g.value(porPagina + 12).toStdString();
}

// The level and login are set before the form is created, and the lists are read right after, so
// the constructor fills them from the configuration. A form already open would not show the
// change.
TEST_F(ViagemRoteirizada, theBranchListsOfferOnlyWhatTheLevelGives)
{
    struct Caso { const char *nivel, *login; QStringList origens, destinos; };
    // Level 1 gets its own branch as the only origin, but still has "TODAS" among the
    // destinations. Level 9 gets every branch, with FR just as a destination: bills may go there,
    // but no trip is chosen from it.
    const QList<Caso> casos{
        {"1", "JOAO", {QStringLiteral("01-SPO")}, {QStringLiteral("TODAS"), QStringLiteral("01-SPO")}},
        {"9", "MASTER", {QStringLiteral("01-SPO"), QStringLiteral("02-CPS"), QStringLiteral("03-STS")},
         {QStringLiteral("TODAS"), QStringLiteral("01-SPO"), QStringLiteral("02-CPS"), QStringLiteral("03-STS"), QStringLiteral("FR-FRA")}}};
    // The configuration is shared by the whole program; the fixture's TearDown puts back a default
    // one, so these levels do not reach the next test.
    for (const Caso &k : casos) {
        shell::Config().Nivel = QLatin1String(k.nivel);
        shell::Config().Login = QLatin1String(k.login);
        TForm_RelatorioDeViagemRoteirizado t;
        QStringList origens, destinos;
        for (int i = 0; i < t.ComboBox_FilialOrigem->count(); ++i)
            origens << t.ComboBox_FilialOrigem->itemText(i);
        for (int i = 0; i < t.ComboBox_FilialDestino->count(); ++i)
            destinos << t.ComboBox_FilialDestino->itemText(i);
        EXPECT_EQ(origens, k.origens) << k.login;
        EXPECT_EQ(destinos, k.destinos) << k.login;
        // Index 0 is the first origin and "TODAS" as destination, so both lists open with a valid
        // choice for either level.
        EXPECT_EQ(t.ComboBox_FilialOrigem->currentIndex(), 0);
        EXPECT_EQ(t.ComboBox_FilialDestino->currentIndex(), 0);
    }
}

} // namespace
