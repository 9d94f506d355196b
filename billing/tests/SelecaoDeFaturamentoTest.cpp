// The generation screen's selection on SQLite or PostgreSQL over one set of waiting bills: the
// payers statement A lists and the bills statement B gives those payers, mode by mode, and the
// by-bill look-up's checks with their messages.
#include "appserver/db/Database.h"
#include "billing/RegrasDaGeracao.h"
#include "billing/SelecaoDeFaturamento.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billing;
using data::FieldType;
using data::Param;

namespace {

// Three payers are enough to tell an exact CNPJ from a shared root: the first two agree in their
// first eight digits, the third does not.
constexpr auto Um = "11.111.111/0001-91";
constexpr auto UmFilial = "11.111.111/0002-72";   // the same CNPJ root
constexpr auto Dois = "22.222.222/0001-00";

Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

// One row of the table in SetUp. The last two fields have defaults, so a row names a destination
// or a product only when its case depends on one.
struct Conhecimento {
    int n;
    const char *pagador, *filial, *serie, *servico, *cifFob;
    QDateTime emissao;
    double frete;
    bool entregue;
    const char *bloqueio;   // null: not in the queue
    const char *destino = "02";
    const char *produto = "00001";
};

class SelecaoDeFaturamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        // The fixture takes its options from the test database member, so that member has to be
        // built first.
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // only this test's bills wait
        db->exec(QStringLiteral("Delete from CONHECIMENTOAFATURAR"));
        // The third payer differs from the other two in state, group and bearer, so a filter on
        // one of these should leave it alone in the list.
        for (const auto &[cnpj, nome, uf, grupo, portador] :
             {std::tuple{Um, "AAA PAGADOR UM", "SP", "001", "002"}, std::tuple{UmFilial, "AAB PAGADOR UM FILIAL", "SP", "001", "002"},
              std::tuple{Dois, "BBB PAGADOR DOIS", "RJ", "002", "051"}})
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Uf, FaturamentoGrupo, Portador, Prazo) values (:C, :N, :U, :G, :P, 30)"),
                     {p("C", QLatin1String(cnpj)), p("N", QLatin1String(nome)), p("U", QLatin1String(uf)), p("G", QLatin1String(grupo)),
                      p("P", QLatin1String(portador))});
        // This description is the text that turns up in the question about a blocked bill.
        db->exec(QStringLiteral("Insert into FATURAMENTOBLOQUEIO (CodigoDeBloqueio, Descricao) values ('061', 'BLOQUEADO PELO COMERCIAL')"));
        const QDateTime d(QDate(2026, 12, 10), QTime(10, 0));
        // Each row sits on one edge of the selection. Bill 4 is issued late on the end date and
        // bill 7 at midnight of the next day; bill 8 lies before the start date. Bill 5 has
        // service 99 and bill 6 the block code 061. Bill 2 is the one with series MINUTA, FOB and
        // product 00002, and bill 3 belongs to the payer's other CNPJ. Bills 10 and 11 are not in
        // the queue.
        const Conhecimento ks[] = {
            {1, Um, "01", "UNI", "01", "CIF", d, 100, true, "001"},
            {2, Um, "01", "MINUTA", "01", "FOB", d.addDays(1), 200, false, "001", "02", "00002"},
            {3, UmFilial, "02", "UNI", "02", "CIF", d.addDays(2), 300, false, "001", "01"},
            {4, Dois, "02", "UNI", "01", "CIF", QDateTime(QDate(2026, 12, 19), QTime(23, 30)), 400, false, "001", "03"},
            {5, Dois, "01", "UNI", "99", "CIF", d.addDays(-5), 500, false, "001"},
            {6, Dois, "01", "UNI", "01", "CIF", d.addDays(-4), 600, false, "061"},
            {7, Um, "01", "UNI", "01", "CIF", QDateTime(QDate(2026, 12, 20), QTime(0, 0)), 700, false, "001"},
            {8, Um, "01", "UNI", "01", "CIF", QDateTime(QDate(2026, 11, 1), QTime(8, 0)), 800, false, "001"},
            {10, Um, "01", "UNI", "01", "CIF", d, 50, false, nullptr},
            {11, Um, "01", "UNI", "01", "CIF", d, 60, false, nullptr},
            {12, Um, "01", "UNI", "01", "CIF", d, 70, false, "001"},
        };
        for (const Conhecimento &k : ks)
            conhecimento(k);
        // bill 1 has a waiting discount and a used one; bill 10 is invoiced; bill 12's invoice was cancelled
        db->exec(QStringLiteral("Insert into Desconto (Filial, Lancamento, FilialLancamento, Controle, Saldo, Situacao) values ('01', '000000000001', '01', :C, 10, "
                                "'AGUARDANDO FATURAMENTO')"),
                 {p("C", controle(1))});
        db->exec(QStringLiteral("Insert into Desconto (Filial, Lancamento, FilialLancamento, Controle, Saldo, Situacao) values ('01', '000000000002', '01', :C, 5, "
                                "'DESCONTO EFETUADO')"),
                 {p("C", controle(1))});
        // Both bills have an invoice link, and the situation alone makes the difference: bill 10
        // counts as invoiced, while bill 12 can be billed again.
        vinculo(10, "00000045", "FATURADO");
        vinculo(12, "00000046", "CANCELADO");
    }
    void TearDown() override
    {
        // The connection is released before the fixture that gave it is destroyed.
        db = {};
        f.reset();
    }
    // The number is moved up by 9900 and padded to twelve digits, so bill 1 becomes 000000009901.
    // The bill number uses the same sum with eight digits, 00009901, and seleciona takes the 9900
    // off again.
    static QString controle(int n) { return QStringLiteral("%1").arg(9900 + n, 12, 10, QLatin1Char('0')); }
    // Writes the bill and, when it has a block code, its place in the queue. The branch is stored
    // both as the launching and as the origin branch, and the payer also serves as sender and
    // recipient, so filters on these columns cannot be told apart by this data.
    void conhecimento(const Conhecimento &k)
    {
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Empresa, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, DataDeEmissao, DataDeEntrega, CnpjRemetente, CnpjDestinatario, "
                                "CnpjResponsavelPeloFrete, CifFob, FreteTotal, CodigoDoProduto) values (:F, :C, '01', :S, :F, :D, :Se, "
                                ":N, :E, :Ent, :P, :P, :P, :Cf, :V, :Pr)"),
                 {p("F", QLatin1String(k.filial)), p("C", controle(k.n)), p("S", QLatin1String(k.servico)), p("D", QLatin1String(k.destino)),
                  p("Se", QLatin1String(k.serie)), p("N", QStringLiteral("%1").arg(9900 + k.n, 8, 10, QLatin1Char('0'))),
                  Param{QStringLiteral("E"), k.emissao, FieldType::DateTime},
                  Param{QStringLiteral("Ent"), k.entregue ? QVariant(k.emissao.addDays(1)) : QVariant(QMetaType(QMetaType::QDateTime)),
                        FieldType::DateTime},
                  p("P", QLatin1String(k.pagador)), p("Cf", QLatin1String(k.cifFob)), p("V", k.frete), p("Pr", QLatin1String(k.produto))});
        // A null block code leaves the bill out of the queue altogether, which is a different
        // state from being queued with a blocking code.
        if (k.bloqueio)
            db->exec(QStringLiteral("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values (:F, :C, :B)"),
                     {p("F", QLatin1String(k.filial)), p("C", controle(k.n)), p("B", QLatin1String(k.bloqueio))});
    }
    // The link is fixed to branch 01, company 01 and invoice series F01. The message expected for
    // bill 10, "01-F01-00000045", is made of these values.
    void vinculo(int n, const char *fatura, const char *situacao)
    {
        db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                                "values ('01', :C, '01', :F, 'F01', :S)"),
                 {p("C", controle(n)), p("F", QLatin1String(fatura)), p("S", QLatin1String(situacao))});
    }
    // "series/payer" of each listed row, sorted; and the bills B gives the listed payers, by number
    std::pair<QStringList, QStringList> seleciona(const EscolhasDaSelecao &e, QMap<QString, double> *descontos = nullptr)
    {
        // Runs the two statements the way the screen needs them: A lists the payers, B fetches
        // bills, and the bills are then matched to the listed payers in memory.
        const InstrucaoDaSelecao a = instrucaoDosPagadores(e);
        const data::DataPacket pagadores = db->query(a.sql, a.params);
        QStringList ps;
        QSet<QString> listados;
        for (const data::Row &r : pagadores.rows) {
            // Statement A is read by position: company, series, payer. Changing the order of its
            // columns breaks this helper. The values are trimmed so that blanks from padded
            // columns do not spoil the comparisons.
            ps << r.value(1).toString().trimmed() + u'/' + r.value(2).toString().trimmed();
            // The key is company and payer without the series, so a payer listed under two series
            // is one entry here, and his bills are matched whatever their series.
            listados.insert(r.value(0).toString().trimmed() + u'|' + r.value(2).toString().trimmed());
        }
        // The payers are sorted as text, so the expected lists must be written in that order too:
        // MINUTA before UNI, then by CNPJ.
        ps.sort();
        QStringList ks;
        // With no payer there is no first row to take the CNPJ from for statement B, so the helper
        // has to return here.
        if (pagadores.rows.isEmpty())
            return {ps, ks};
        // Statement B gets the first listed payer's CNPJ along with the choices. It may return
        // bills of payers that A did not list, which the loop below filters out.
        const InstrucaoDaSelecao b = instrucaoDosConhecimentos(e, pagadores.rows[0].value(2).toString());
        const data::DataPacket conhecimentos = db->query(b.sql, b.params);
        // B's columns are found by name, so their order may change, unlike that of A.
        const int ctl = conhecimentos.indexOf(QStringLiteral("Controle")), emp = conhecimentos.indexOf(QStringLiteral("Empresa")),
                  pag = conhecimentos.indexOf(QStringLiteral("CnpjResponsavelPeloFrete")), des = conhecimentos.indexOf(QStringLiteral("Desconto"));
        for (const data::Row &r : conhecimentos.rows)
            if (listados.contains(r.value(emp).toString().trimmed() + u'|' + r.value(pag).toString().trimmed())) {
                // Turns the stored control number back into the short one of the table:
                // 000000009912 minus 9900 is 12. The numbers are not sorted, so the expected lists
                // also hold B to the order in which it returns the bills.
                const QString n = QString::number(r.value(ctl).toString().toLongLong() - 9900);
                ks << n;
                if (descontos)
                    (*descontos)[n] = r.value(des).toDouble();
            }
        return {ps, ks};
    }

    // Members are destroyed in reverse order, so the database options outlive the server fixture
    // built from them.
    test::BancoDoTeste banco{"cvsel_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

// The common starting point of the cases. The start date is set even though the date filter is not
// switched on here, so a case that leaves it off also proves that the start date is then ignored.
EscolhasDaSelecao base(ModoDeFaturamento modo)
{
    EscolhasDaSelecao e;
    e.modo = modo;
    e.ate = QDate(2026, 12, 19);
    e.de = QDate(2026, 12, 1);
    e.empresa = QStringLiteral("01 TRANSPORTES");   // the general mode always names a company
    return e;
}

TEST_F(SelecaoDeFaturamento, eachModeListsItsPayersAndTheirBills)
{
    using M = ModoDeFaturamento;
    using A = AbaDoGeral;
    // A case changes the base choices through its function and names the payer rows and bills it
    // expects. An empty pair of lists means that the selection must find nothing.
    struct Caso {
        const char *nome;
        std::function<void(EscolhasDaSelecao &)> ajusta;
        M modo;
        QStringList pagadores, conhecimentos;
    };
    const QString um = QLatin1String(Um), umF = QLatin1String(UmFilial), dois = QLatin1String(Dois);
    // Bill 8, from 1 November, shows when the start date counts: it is in the first case and gone
    // once usarData is set. Bill 7 is missing from both, since midnight of 20 December is past the
    // end date. Bill 12 is in, because its cancelled invoice no longer holds it. In client mode
    // the end date still applies, so bill 7 is missing there too.
    const Caso casos[] = {
        // every waiting bill up to the end date, 99 and blocked bills never, bill 4 issued at 23:30 on that day
        {"general, every branch", [](EscolhasDaSelecao &) {}, M::Geral,
         {"MINUTA/" + um, "UNI/" + um, "UNI/" + umF, "UNI/" + dois}, {"1", "2", "3", "4", "8", "12"}},
        {"general, by date", [](EscolhasDaSelecao &e) { e.usarData = true; }, M::Geral,
         {"MINUTA/" + um, "UNI/" + um, "UNI/" + umF, "UNI/" + dois}, {"1", "2", "3", "4", "12"}},
        {"general, company 01", [](EscolhasDaSelecao &e) { e.empresa = QStringLiteral("01 TRANSPORTES"); }, M::Geral,
         {"MINUTA/" + um, "UNI/" + um, "UNI/" + umF, "UNI/" + dois}, {"1", "2", "3", "4", "8", "12"}},
        {"general, another company", [](EscolhasDaSelecao &e) { e.empresa = QStringLiteral("09 OUTRA"); }, M::Geral, {}, {}},
        {"general, service 02", [](EscolhasDaSelecao &e) { e.servico = QStringLiteral("02-COLETA"); }, M::Geral, {"UNI/" + umF}, {"3"}},
        {"general, state RJ", [](EscolhasDaSelecao &e) { e.aba = A::Estado; e.uf = QStringLiteral("RJ"); }, M::Geral, {"UNI/" + dois}, {"4"}},
        {"general, group 002", [](EscolhasDaSelecao &e) { e.aba = A::Grupo; e.grupo = QStringLiteral("002 OUTRO GRUPO"); }, M::Geral,
         {"UNI/" + dois}, {"4"}},
        {"general, group 001 from branch 02",
         [](EscolhasDaSelecao &e) { e.aba = A::Grupo; e.grupo = QStringLiteral("001 SISTEMA"); e.grupoMaisFilial = QStringLiteral("02-FL2"); },
         M::Geral, {"UNI/" + umF}, {"3"}},
        {"general, origin branch 02", [](EscolhasDaSelecao &e) { e.aba = A::FilialOrigem; e.filialOrigem = QStringLiteral("02 FL2"); }, M::Geral,
         {"UNI/" + umF, "UNI/" + dois}, {"3", "4"}},
        {"general, all origin branches", [](EscolhasDaSelecao &e) { e.aba = A::FilialOrigem; }, M::Geral,
         {"MINUTA/" + um, "UNI/" + um, "UNI/" + umF, "UNI/" + dois}, {"1", "2", "3", "4", "8", "12"}},
        // the payer comes in by the destination, and brings all its bills
        {"general, destination 03", [](EscolhasDaSelecao &e) { e.aba = A::FilialDestino; e.filialDestino = QStringLiteral("03 FL3"); }, M::Geral,
         {"UNI/" + dois}, {"4"}},
        {"general, CIF", [](EscolhasDaSelecao &e) { e.cifFob = QStringLiteral("CIF"); }, M::Geral,
         {"UNI/" + um, "UNI/" + umF, "UNI/" + dois}, {"1", "3", "4", "8", "12"}},
        {"general, delivered", [](EscolhasDaSelecao &e) { e.entregue = true; }, M::Geral, {"UNI/" + um}, {"1"}},
        {"client, all series", [um](EscolhasDaSelecao &e) { e.cnpj = um; }, M::Cliente, {"MINUTA/" + um, "UNI/" + um}, {"1", "2", "8", "12"}},
        // the series chooses the payer row; the bills are all the payer's
        {"client, series UNI", [um](EscolhasDaSelecao &e) { e.cnpj = um; e.serie = QStringLiteral("UNI"); }, M::Cliente, {"UNI/" + um},
         {"1", "2", "8", "12"}},
        {"client, the CNPJ root", [um](EscolhasDaSelecao &e) { e.cnpj = um; e.agruparPorCnpj = true; }, M::Cliente,
         {"MINUTA/" + um, "UNI/" + um, "UNI/" + umF}, {"1", "2", "3", "8", "12"}},
        {"client, product 00002", [um](EscolhasDaSelecao &e) { e.cnpj = um; e.produto = QStringLiteral("00002-PALETES"); }, M::Cliente,
         {"MINUTA/" + um}, {"2"}},
        {"client, blocked bills", [dois](EscolhasDaSelecao &e) { e.cnpj = dois; e.tipoDeBloqueio = QStringLiteral("061-BLOQUEADO"); }, M::Cliente,
         {"UNI/" + dois}, {"6"}},
        {"client, branch 02", [um](EscolhasDaSelecao &e) { e.cnpj = um; e.filialDeEmissao = QStringLiteral("02-FL2"); }, M::Cliente, {}, {}},
        {"bearer 051", [](EscolhasDaSelecao &e) { e.portador = QStringLiteral("051"); }, M::Portador, {"UNI/" + dois}, {"4"}},
        // a typed bill is listed whatever its block code
        {"by bill, blocked", [](EscolhasDaSelecao &e) { e.filialLancamento = QStringLiteral("01"); e.controle = controle(6); }, M::Conhecimento,
         {"UNI/" + dois}, {"6"}},
        {"by bill, another series", [](EscolhasDaSelecao &e) {
             // Bill 6 has the series UNI, so asking for it under MINUTA finds nothing, although
             // the case before finds it by the same branch and control number.
             e.filialLancamento = QStringLiteral("01"); e.controle = controle(6); e.seriePorConhecimento = QStringLiteral("MINUTA"); },
         M::Conhecimento, {}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The choices are built anew for each case, so a filter set by one case cannot leak into
        // the next.
        EscolhasDaSelecao e = base(c.modo);
        c.ajusta(e);
        const auto [pagadores, conhecimentos] = seleciona(e);
        // Payers and bills are compared separately, because a filter may narrow the payer rows
        // without narrowing the bills, as the client case with series UNI shows.
        EXPECT_EQ(pagadores, c.pagadores);
        QStringList esperados = c.conhecimentos;
        EXPECT_EQ(conhecimentos, esperados);
    }
}

TEST_F(SelecaoDeFaturamento, onlyWaitingDiscountsAreSummed)
{
    // Bill 1 has a discount of 10 still waiting and one of 5 already used, so the sum must be 10
    // and not 15. Bill 2 has none and gives 0.
    QMap<QString, double> descontos;
    EscolhasDaSelecao e = base(ModoDeFaturamento::Cliente);
    e.cnpj = QLatin1String(Um);
    // The returned lists are not needed here; the call is made for the discounts it writes into
    // the map.
    seleciona(e, &descontos);
    EXPECT_DOUBLE_EQ(descontos.value(QStringLiteral("1")), 10);
    EXPECT_DOUBLE_EQ(descontos.value(QStringLiteral("2")), 0);
}

TEST_F(SelecaoDeFaturamento, typedBillChecksInTheirOrder)
{
    using R = ResultadoDaConsulta;
    // An empty pagadorListado stands for a list with no payer yet, so any payer is accepted.
    // blocoAceito is the user's Yes to the question about a blocked bill, which turns the verdict
    // from Perguntar into Aceito.
    struct Caso {
        const char *nome, *numero;
        QString pagadorListado;
        bool blocoAceito;
        R resultado;
        QString mensagem;
    };
    // The result separates a plain refusal from a question: a block can be overruled by the user,
    // the other obstacles cannot. Bill 11 is neither invoiced nor queued and so has its own
    // message. Bill 4 belongs to the third payer, so it is refused while the first payer is
    // listed.
    const Caso casos[] = {
        {"not found", "99999999", {}, false, R::Recusado, QStringLiteral("Conhecimento não Cadastrado...!")},
        {"invoiced", "00009910", {}, false, R::Recusado, QStringLiteral("Conhecimento já esta Faturado na Fatura -> 01-F01-00000045")},
        {"never released", "00009911", {}, false, R::Recusado,
         QStringLiteral("Conhecimento nunca foi Faturado porem não esta disponível para Faturamento!")},
        {"blocked", "00009906", {}, false, R::Perguntar,
         QStringLiteral("Conhecimento esta na Situação de BLOQUEADO PELO COMERCIAL Fatura assim mesmo?")},
        {"blocked, Yes", "00009906", {}, true, R::Aceito, {}},
        {"another payer", "00009904", QLatin1String(Um), false, R::Recusado,
         QStringLiteral("O Responsável por este Frete não é o Cliente! AAA PAGADOR UM")},
        {"its invoice cancelled", "00009912", QLatin1String(Um), false, R::Aceito, {}},
        {"free", "00009901", {}, false, R::Aceito, {}},
        // waiting and released, but its CT-e is not one SEFAZ authorised: refused by name
        {"its CT-e rejected", "00009913", {}, false, R::Recusado,
         QString::fromUtf8("Conhecimento 01-00009913 não pode ser faturado: o CT-e não está autorizado pelo SEFAZ (status 539)!")},
        {"its CT-e awaiting the answer", "00009914", {}, false, R::Recusado,
         QString::fromUtf8("Conhecimento 01-00009914 não pode ser faturado: o CT-e não está autorizado pelo SEFAZ (status ENV)!")},
        {"its CT-e authorised", "00009915", {}, false, R::Aceito, {}},
    };
    const QDateTime dia(QDate(2026, 12, 10), QTime(10, 0));
    // Three more bills that differ in their CT-e state: rejected with a key, still unanswered
    // without a key, and authorised with a key. They are added here and not in SetUp, because
    // there they would appear in the lists of the selection test.
    for (const auto &[n, status, chave] : {std::tuple{13, "539", true}, std::tuple{14, "ENV", false}, std::tuple{15, "100", true}}) {
        conhecimento({n, Um, "01", "UNI", "01", "CIF", dia, 10.0 * n, false, "001"});
        // The status and key are set afterwards, since the insert helper does not write these two
        // columns. The key comes to 44 digits, and 900 + n makes it different for each bill: 913
        // for bill 13, 915 for bill 15.
        db->exec(QStringLiteral("Update CONHECIMENTO set CodigoDoErroCte=:S, DACTE=:K where Controle=:C"),
                 {p("S", QLatin1String(status)),
                  p("K", chave ? QVariant(QStringLiteral("3526121122233300018157001000009%1").arg(900 + n, 3, 10, QLatin1Char('0'))
                                          + QStringLiteral("1000000011"))
                               : QVariant()),
                  p("C", controle(n))});
    }
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Bill 4 was launched at branch 02, and the others looked up here at branch 01. With the
        // wrong branch it would be reported as not found, and the check on the payer would not be
        // reached.
        const QString filial = QLatin1String(QByteArray(c.numero) == "00009904" ? "02" : "01");
        const InstrucaoDaSelecao i = consultaPorConhecimento(filial, QLatin1String(c.numero), QStringLiteral("UNI"), QStringLiteral("TODOS"));
        const data::DataPacket r = db->query(i.sql, i.params);
        ConhecimentoConsultado k;
        // When no row comes back, the remaining fields keep their defaults and the check has to
        // decide on this flag alone.
        k.achado = !r.rows.isEmpty();
        if (k.achado) {
            // The first row is copied field by field into a plain structure, so the check itself
            // works without a database.
            const data::Row &l = r.rows[0];
            k.empresa = l.value(r.indexOf(QStringLiteral("Empresa"))).toString().trimmed();
            k.fatura = l.value(r.indexOf(QStringLiteral("Fatura"))).toString().trimmed();
            k.serieDaFatura = l.value(r.indexOf(QStringLiteral("SerieDaFatura"))).toString().trimmed();
            k.descricaoDoBloqueio = l.value(r.indexOf(QStringLiteral("Descricao"))).toString();
            k.pagador = l.value(r.indexOf(QStringLiteral("CnpjResponsavelPeloFrete"))).toString();
            k.statusDoCTe = l.value(r.indexOf(QStringLiteral("CodigoDoErroCte"))).toString();
            k.chaveDoCTe = l.value(r.indexOf(QStringLiteral("DACTE"))).toString();
            // The name is built by the same function the generation rules offer, and it is what
            // the CT-e refusals quote, as in "01-00009913".
            geracao::ConhecimentoAFaturar n;
            n.filialLancamento = l.value(r.indexOf(QStringLiteral("FilialLancamento"))).toString();
            n.controle = l.value(r.indexOf(QStringLiteral("Controle"))).toString();
            n.filialOrigem = l.value(r.indexOf(QStringLiteral("FilialOrigem"))).toString();
            n.conhecimento = l.value(r.indexOf(QStringLiteral("Conhecimento"))).toString();
            k.nome = geracao::nomeDoConhecimento(n);
        }
        // Gets the facts about the bill, the payer already listed with his name, and the user's
        // answer. The name is used in the message about another payer, which quotes the listed one
        // and not the bill's own.
        const VereditoDaConsulta v = confereConhecimento(k, c.pagadorListado, QStringLiteral("AAA PAGADOR UM"), c.blocoAceito);
        EXPECT_EQ(v.resultado, c.resultado);
        // The message is compared even for accepted bills, where it must be empty.
        EXPECT_EQ(v.mensagem, c.mensagem);
    }
}

TEST_F(SelecaoDeFaturamento, aTypedBillOfAnySeriesIsFoundUnderTodas)
{
    // Counts the rows found for bill 2, the one with series MINUTA, so that the three calls differ
    // in nothing but the series.
    const auto acha = [this](const char *serie) {
        const InstrucaoDaSelecao i = consultaPorConhecimento(QStringLiteral("01"), QStringLiteral("00009902"), QLatin1String(serie),
                                                            QStringLiteral("TODOS"));
        return db->query(i.sql, i.params).rows.size();
    };
    EXPECT_EQ(acha("TODAS"), 1);
    EXPECT_EQ(acha("MINUTA"), 1);
    // A real series still filters: the same number under UNI must not bring up the MINUTA bill.
    EXPECT_EQ(acha("UNI"), 0);
}

// Needs no database, so it is a plain test outside the fixture.
TEST(FiltrosDaSelecao, allBranchEntriesRestrictNothing)
{
    // The pattern "%%" matches any branch in a LIKE comparison. An empty choice means the same as
    // the entries for all branches, while "02-FL2" is cut down to its code, 02.
    EXPECT_EQ(filtroDeFilial(QStringLiteral("TODAS AS FILIAIS")), QStringLiteral("%%"));
    EXPECT_EQ(filtroDeFilial(QStringLiteral("TODAS")), QStringLiteral("%%"));
    EXPECT_EQ(filtroDeFilial(QString()), QStringLiteral("%%"));
    EXPECT_EQ(filtroDeFilial(QStringLiteral("02-FL2")), QStringLiteral("02"));
}

} // namespace
