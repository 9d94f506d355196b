// The bill of lading's store on each back end (SQLite here, PostgreSQL with the test command's
// cluster): one packet with every kind of detail under the server's Controle, the field
// metadata the entry relies on, all-or-nothing packets, the guards of a sent or printed bill,
// the numbering under concurrent sessions and the entry's named statements.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "invoices/Consultas.h"
#include "invoices/RegrasDaNota.h"
#include "invoices/server/ServidorLancamento.h"
#include "invoices/server/ServidorRedespacho.h"
#include "platform/data/ClientDataSet.h"
#include "shell/ConsultaComum.h"

#include <QRegularExpression>
#include <QSet>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace cv;
using cv::db::test::DbTest;
using cv::db::test::P;
using data::ClientDataSet;

namespace {

// The writer holds the screens the providers ask for; the menu right itself is tried over the wire.
bool podeUsarAsTelas(db::Connection &, const QStringList &) { return true; }

// The tests put these digits into both Controle and Conhecimento of a new bill, then search the
// stored tables for them. A row still holding them means the server did not put its own key there.
constexpr auto Provisoria = "090507";   // the workstation's clock digits at 09:05:07

// Names of the nested fields in the bill's dataset. abre opens each one by name, and the metadata
// test expects exactly this set, so a new kind of detail needs an entry here, one in
// TabelasDoConhecimento and a higher count in that test.
const char *const Detalhes[] = {"SQLDataSet_Cubagem",        "SQLDataSet_CnhNotaFiscal",        "SQLDataSet_CnhRedespacho",
                                "SQLDataSet_LocalDeEntrega", "SQLDataSet_LocalDeSaida",         "SQLDataSet_CnhAEmbarcar",
                                "SQLDataSet_Coleta",         "SQLDataSet_ConhecimentoAFaturar", "SQLDataSet_Observacao"};

// Shared ground for the tests below: a registry with the bill's provider and table rules, helpers
// that open a dataset and fill a packet, and a list that collects refusals. The usual path is
// sessao, then abre, then novoConhecimento or an edit, then applyUpdates, with the outcome read
// back through conn.
class LancamentoNoBanco : public DbTest {
protected:
    // The base class goes first because everything after it uses conn. A skip raised in the base
    // only returns from the base's own SetUp, so it is tested again here before the connection is
    // touched.
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped())
            return;
        // One provider and two table rules go in before any session is made. The provider serves
        // the bill's dataset; the rules are registered apart from it, and the guard test shows
        // that they hold for the generic provider as well.
        registry->add(invoices::server::providerDeConhecimento());
        registry->addTableRule(invoices::server::regraDoConhecimentoTravado());
        registry->addTableRule(invoices::server::regraDoConhecimentoSoPeloProvider());
        // this fixture's own status rows, not the seeded table's
        conn->exec(QStringLiteral("DELETE FROM SpedErros"));
        conn->exec(QStringLiteral("INSERT INTO SpedErros (CodigoDoErro, Sped, ReEnvia) VALUES ('100', 'CT-e', 'NAO')"));
        // The trailing blank is deliberate: a bill with code 101 must still count as one that may
        // not be sent again, so the comparison has to ignore padding. 'Ambos' makes the code count
        // for the CT-e too.
        conn->exec(QStringLiteral("INSERT INTO SpedErros (CodigoDoErro, Sped, ReEnvia) VALUES ('101', 'Ambos', 'NAO ')"));
        // ReEnvia 'SIM' is the opposite case: the code is known and applies to the CT-e, yet the
        // bill stays open to changes.
        conn->exec(QStringLiteral("INSERT INTO SpedErros (CodigoDoErro, Sped, ReEnvia) VALUES ('225', 'Ambos', 'SIM')"));
        // This row has the same 'NAO' as code 100 but belongs to the MDF-e alone, so it must not
        // lock a bill.
        conn->exec(QStringLiteral("INSERT INTO SpedErros (CodigoDoErro, Sped, ReEnvia) VALUES ('300', 'MDF-e', 'NAO')"));
    }

    QVariant scalar(const QString &sql, const data::Params &p = {}) { return conn->scalar(sql, p); }
    // The statement passed in has to name its parameter :C, since that is the only one bound here.
    int conta(const QString &sql, const QString &controle) { return scalar(sql, {P("C", controle)}).toInt(); }

    // Builds a session over the given connection with the fixture's registry. The default login
    // ANA is what the stored Usuario is later compared with, and the branch matters because the
    // carrier test expects rows under it whatever the packet says. Keep the connection alive for
    // as long as the session.
    std::unique_ptr<db::ProviderSession> sessao(db::Connection &c, const char *filial = "01", const char *login = "ANA")
    {
        auto s = std::make_unique<db::ProviderSession>(c, registry);
        s->setWriter({QLatin1String(login), QStringLiteral("1"), QLatin1String(filial), podeUsarAsTelas});
        return s;
    }

    // The entry's dataset as the screen opens it; refusals are collected, not answered.
    void abre(ClientDataSet &ds, db::ProviderSession &s, const QString &filial, const QString &controle)
    {
        // The dataset is handed the session's address, so the tests declare the session first;
        // locals are destroyed in reverse order and the dataset goes before it.
        ds.setRemoteServer(&s);
        // Cancel drops the refused change and the message lands in recusas, which grows from one
        // call to the next. A test that compares messages has to clear the list before each
        // attempt.
        ds.onReconcileError = [this](data::ReconcileEvent &e) {
            recusas.append(e.error.message);
            return data::ReconcileAction::Cancel;
        };
        ds.setProviderName(QLatin1String(invoices::server::ProviderConhecimento));
        // Both parameters are named in the command and set before open. A Controle of "?" matches
        // no bill, because stored keys are twelve digits, so the dataset opens empty but with its
        // fields, ready for append.
        ds.setCommandText("Select * From CONHECIMENTO where FilialLancamento= :FilialLancamento and Controle= :Controle");
        ds.setParam("FilialLancamento", filial);
        ds.setParam("Controle", controle);
        ds.open();
        for (const char *d : Detalhes) {
            ClientDataSet *n = ds.fieldByName(d)->nestedDataSet();
            n->open();
            // the screen leaves the key of five details unset: the server fills it
            for (const char *k : {"FilialLancamento", "Controle"})
                n->fieldByName(k)->setRequired(false);
        }
    }
    // The pointer comes from a field of ds and is not the caller's to delete; do not use it once
    // ds is gone.
    static ClientDataSet *det(ClientDataSet &ds, const char *nome) { return ds.fieldByName(nome)->nestedDataSet(); }

    // Appends one row, sets just the fields listed and posts it. A field left out stays unset,
    // which is how the tests send details without the bill's key.
    static void linha(ClientDataSet *n, const std::initializer_list<std::pair<const char *, QVariant>> &valores)
    {
        n->append();
        for (const auto &[campo, valor] : valores)
            n->fieldByName(campo)->setValue(valor);
        n->post();
    }

    // A new entry as the confirm sends it: the clock's placeholder as Controle and Conhecimento,
    // every kind of detail, keys set only where the screen sets them.
    void novoConhecimento(ClientDataSet &ds, const QString &provisoria = QLatin1String(Provisoria), const char *nota2 = "00000002")
    {
        ds.append();
        // Several values are chosen to be checked after storing. "INTRUSO" must give way to the
        // session's login, and "12", "ABC" and the forwarding CNPJ are shorter than their columns,
        // so they show the blank padding on the way back.
        const std::pair<const char *, QVariant> mestre[] = {
            {"FilialLancamento", "01"}, {"Controle", provisoria}, {"Servico", "01"}, {"FilialOrigem", "01"},
            {"FilialDestino", "02"}, {"SerieDoConhecimento", "UNI"}, {"Conhecimento", provisoria},
            {"Usuario", "INTRUSO"}, {"CnpjRemetente", "77.889.900/0001-66"},
            {"SituacaoDaImpressaoDoCtrc", "AGUARDANDO IMPRESSAO"}, {"ColetaFilial", "01"}, {"ColetaControle", "12"},
            {"ChaveDoSetor", "ABC"}, {"CnpjRedespacho", "33.445.566/0001-86"}, {"Modal", QString::fromUtf8("Rodoviário")}};
        for (const auto &[campo, valor] : mestre)
            ds.fieldByName(campo)->setValue(valor);
        // The bill's own row is posted before the details are appended beneath it.
        ds.post();
        const QString filial = QStringLiteral("01");
        // FilialLancamento and Controle are absent from this row on purpose; the server has to
        // supply them from the bill it travels with.
        linha(det(ds, "SQLDataSet_CnhNotaFiscal"), {{"Cnpj", "77.889.900/0001-66"}, {"NotaFiscal", "00000001"},
                                                    {"SerieDaNota", "UNI"}, {"Servico", "01"}, {"Volumes", 2}, {"Peso", 10.5},
                                                    {"ValorDaNota", 100.0}, {"MinutaGerada", "NAO"}});
        // With the default nota2 the two invoices differ only in number. Passing "00000001" makes
        // Cnpj, NotaFiscal, SerieDaNota and Servico all equal to the row above, which is a
        // repeated key and the way the rollback test breaks a packet.
        linha(det(ds, "SQLDataSet_CnhNotaFiscal"), {{"Cnpj", "77.889.900/0001-66"}, {"NotaFiscal", nota2},
                                                    {"SerieDaNota", "UNI"}, {"Servico", "01"}, {"Volumes", 3}, {"Peso", 4.25},
                                                    {"ValorDaNota", 50.0}, {"MinutaGerada", "NAO"}});
        // These rows are told apart by Ordem, so they do not collide even when nota2 repeats the
        // first invoice.
        linha(det(ds, "SQLDataSet_Cubagem"), {{"Ordem", "001"}, {"NotaFiscal", "00000001"}, {"MetragemCubica", 0.06}});
        linha(det(ds, "SQLDataSet_Cubagem"), {{"Ordem", "002"}, {"NotaFiscal", nota2}, {"MetragemCubica", 0.12}});
        linha(det(ds, "SQLDataSet_LocalDeEntrega"), {{"Endereco", "RUA DAS FLORES"}, {"Cidade", "SANTOS"}, {"Uf", "SP"}});
        linha(det(ds, "SQLDataSet_LocalDeSaida"), {{"Cnpj", "77.889.900/0001-66"}, {"Cidade", "CAMPINAS"}, {"Uf", "SP"}});
        linha(det(ds, "SQLDataSet_CnhRedespacho"), {{"Fantasia", "RAPIDO"}, {"Cnpj", "33.445.566/0001-86"}});
        // Unlike the invoices, this row does carry the key, and with the placeholder in it. The
        // server therefore has to replace a wrong Controle as well as fill an empty one.
        linha(det(ds, "SQLDataSet_CnhAEmbarcar"), {{"FilialAtual", filial}, {"FilialLancamento", filial}, {"Controle", provisoria},
                                                   {"FilialOrigem", filial}, {"FilialDestino", "02"}, {"Situacao", "AGUARDANDO ENTREGA"}});
        linha(det(ds, "SQLDataSet_ConhecimentoAFaturar"), {{"FilialLancamento", filial}, {"Controle", provisoria}, {"CodigoDeBloqueio", "001"}});
        // Two keys travel in this row. Only Controle holds the placeholder; FilialLancamentoColeta
        // and ControleColeta carry values of their own.
        linha(det(ds, "SQLDataSet_Coleta"), {{"FilialLancamento", filial}, {"Controle", provisoria}, {"FilialLancamentoColeta", filial},
                                             {"ControleColeta", "000000000012"}, {"Coleta", "00000057"}});
        // Two numbered lines with different texts, so that reading them back also shows which one
        // comes first.
        linha(det(ds, "SQLDataSet_Observacao"), {{"Linha", "001"}, {"Observacao", "PRIMEIRA"}});
        linha(det(ds, "SQLDataSet_Observacao"), {{"Linha", "002"}, {"Observacao", "SEGUNDA"}});
    }

    // A stored bill for the guards, written directly as CT-e issuing and printing leave it.
    void conhecimento(const char *controle, const char *serie, const QVariant &codigoDoErro, const char *situacao)
    {
        // Written straight through conn, so neither the provider nor the table rules see it; that
        // is what allows a bill to start out already sent or cancelled. The :C value fills both
        // Controle and Conhecimento, and the branch is fixed at 01.
        conn->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                  "SerieDoConhecimento, Conhecimento, CodigoDoErroCte, SituacaoDaImpressaoDoCtrc, Natureza) "
                                  "VALUES ('01', :C, '01', '01', '01', :S, :C, :E, :Sit, 'CONF NF')"),
                   {P("C", QLatin1String(controle)), P("S", QLatin1String(serie)), P("E", codigoDoErro),
                    P("Sit", QLatin1String(situacao))});
        // Exactly one invoice per bill: the guard test asserts a single row before editing it, and
        // counts this table after a delete.
        conn->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                  "Servico) VALUES ('01', :C, '77.889.900/0001-66', '00000001', 'UNI', '01')"),
                   {P("C", QLatin1String(controle))});
    }

    // GoogleTest builds a new fixture object for every test, so providers and rules that one test
    // adds do not reach the next. Sessions get this same registry, not a separate one.
    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
    // Refusal messages in order of arrival. Nothing guards it against several threads, so the
    // concurrent test uses its own handler and an atomic counter.
    QStringList recusas;
};

// The bill's table followed by one table for each nested dataset. The names are pasted into the
// statements with arg(), since a table name cannot be a bound parameter.
const char *const TabelasDoConhecimento[] = {"CONHECIMENTO", "ConhecimentoNotaFiscal", "ConhecimentoCubagem",
                                              "ConhecimentoLocalDeEntrega", "ConhecimentoLocalDeSaida", "ConhecimentoRedespacho",
                                              "ConhecimentoAEmbarcar", "ConhecimentoColeta", "ConhecimentoAFaturar",
                                              "ConhecimentoObservacao"};

// Follows one packet all the way: applied, checked table by table, then read back through a second
// dataset. A last part sends a bill whose number was typed by hand.
TEST_F(LancamentoNoBanco, aNewBillIsStoredWithEveryDetailUnderTheServersKey)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s, QStringLiteral("01"), QStringLiteral("?"));
    novoConhecimento(ds);
    // The argument is the number of errors tolerated and the result is the number that occurred,
    // so zero on both sides means the whole packet went in. The collected refusals are printed if
    // it did not.
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();

    // the applied row carries the stored key, and the placeholder number took it too
    const QString controle = ds.fieldByName("Controle")->asString();
    // The first bill of branch 01 in this test takes number 1, zero-filled to the twelve
    // characters of the column.
    EXPECT_EQ(controle, "000000000001");
    EXPECT_EQ(ds.fieldByName("Conhecimento")->asString().trimmed(), controle);
    // The packet said "INTRUSO"; the login given to setWriter must win.
    EXPECT_EQ(scalar("SELECT Usuario FROM CONHECIMENTO WHERE Controle=:C", {P("C", controle)}).toString().trimmed(), "ANA");

    for (const char *t : TabelasDoConhecimento) {
        // Looks for the placeholder under any branch, in the bill's table and in each detail's.
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Controle=:C").arg(QLatin1String(t)), QLatin1String(Provisoria)), 0)
            << t << " holds the workstation's placeholder";
        // Only asks for at least one row per table; exact numbers are compared after reopening the
        // bill.
        EXPECT_GT(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FilialLancamento='01' AND Controle=:C").arg(QLatin1String(t)),
                        controle), 0)
            << t;
    }

    // reopened by its key, the bill brings every detail back
    ClientDataSet de;
    abre(de, *s, QStringLiteral("01"), controle);
    ASSERT_EQ(de.recordCount(), 1);
    // The counts mirror novoConhecimento, which sends two invoices, two cubage rows and two
    // observation lines, and one row of each other kind. Change both together.
    const std::pair<const char *, int> linhas[] = {{"SQLDataSet_Cubagem", 2},        {"SQLDataSet_CnhNotaFiscal", 2},
                                                   {"SQLDataSet_CnhRedespacho", 1},  {"SQLDataSet_LocalDeEntrega", 1},
                                                   {"SQLDataSet_LocalDeSaida", 1},   {"SQLDataSet_CnhAEmbarcar", 1},
                                                   {"SQLDataSet_Coleta", 1},         {"SQLDataSet_ConhecimentoAFaturar", 1},
                                                   {"SQLDataSet_Observacao", 2}};
    for (const auto &[nome, n] : linhas) {
        ClientDataSet *d = det(de, nome);
        ASSERT_EQ(d->recordCount(), n) << nome;
        // Checks each row and not just the first, since a detail with two rows could have had only
        // one of them rekeyed.
        for (d->first(); !d->eof(); d->next())
            EXPECT_EQ(d->fieldByName("Controle")->asString(), controle) << nome;
    }
    EXPECT_EQ(det(de, "SQLDataSet_Coleta")->fieldByName("Coleta")->asString().trimmed(), "00000057");
    det(de, "SQLDataSet_Observacao")->first();
    EXPECT_EQ(det(de, "SQLDataSet_Observacao")->fieldByName("Observacao")->asString(), "PRIMEIRA");

    // fixed-width columns come back blank-padded to their width
    EXPECT_EQ(de.fieldByName("ColetaControle")->asString(), "12          ");
    // "ABC" plus seven blanks makes the ten characters of ChaveDoSetor. The CNPJ below has 18
    // characters and gets two blanks to reach 20.
    EXPECT_EQ(de.fieldByName("ChaveDoSetor")->asString(), "ABC       ");
    EXPECT_EQ(de.fieldByName("CnpjRedespacho")->asString(), "33.445.566/0001-86  ");

    // a manual-number entry keeps the number the user typed
    ClientDataSet dm;
    abre(dm, *s, QStringLiteral("01"), QStringLiteral("?"));
    novoConhecimento(dm);
    // Edits the row that is still waiting to be sent, so Controle keeps the placeholder while
    // Conhecimento no longer equals it. That difference is what lets the typed number survive.
    dm.edit();
    dm.fieldByName("Conhecimento")->setValue("00000000");
    dm.post();
    ASSERT_EQ(dm.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    // The bill still takes the branch's next key, 2, even though its visible number was typed.
    EXPECT_EQ(dm.fieldByName("Controle")->asString(), "000000000002");
    EXPECT_EQ(dm.fieldByName("Conhecimento")->asString().trimmed(), "00000000");
}

// Widths, required and key flags and fixed-width columns the entry's fields are built from.
TEST_F(LancamentoNoBanco, theFieldsCarryTheEntrysMetadata)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    // No bill matches "?", which is enough here: the test reads the field definitions and needs no
    // row.
    abre(ds, *s, QStringLiteral("01"), QStringLiteral("?"));
    // One expected field. The size is in characters, and fixo stands for the FixedChar type as
    // opposed to any other.
    struct Caso {
        const char *detalhe;   // nullptr: the bill itself
        const char *campo;
        int tamanho;
        bool obrigatorio, chave, fixo;
    };
    // For example, Controle of the bill is 12 wide, required, part of the key and fixed. The
    // FilialLancamento and Controle of the details are not listed, because abre has already lifted
    // their required flag and a check here would read the test's own change.
    const Caso casos[] = {
        {nullptr, "FilialLancamento", 2, true, true, true},
        {nullptr, "Controle", 12, true, true, true},
        {nullptr, "Servico", 2, true, false, true},
        {nullptr, "FilialOrigem", 2, true, false, true},
        {nullptr, "FilialDestino", 2, true, false, true},
        {nullptr, "SerieDoConhecimento", 12, true, false, false},
        {nullptr, "Conhecimento", 12, true, false, false},
        {nullptr, "CnpjRemetente", 20, false, false, false},
        {nullptr, "Natureza", 30, false, false, false},
        {nullptr, "Usuario", 15, false, false, false},
        {nullptr, "SituacaoDaImpressaoDoCtrc", 20, false, false, false},
        {nullptr, "CepParaSetorizar", 8, false, false, false},
        {nullptr, "RegistroTransferido", 3, false, false, true},
        {nullptr, "ChaveDoSetor", 10, false, false, true},
        {nullptr, "ColetaFilial", 2, false, false, true},
        {nullptr, "ColetaControle", 12, false, false, true},
        {nullptr, "RedespachoCifFob", 3, false, false, true},
        {nullptr, "OrdemDeCompra", 12, false, false, true},
        {nullptr, "CnpjRedespacho", 20, false, false, true},
        {nullptr, "Modal", 15, false, false, false},
        {nullptr, "RazaotransporteAnterior", 60, false, false, false},
        {nullptr, "DACTE", 50, false, false, false},
        {"SQLDataSet_CnhNotaFiscal", "Cnpj", 20, true, true, false},
        {"SQLDataSet_CnhNotaFiscal", "NotaFiscal", 12, true, true, false},
        {"SQLDataSet_CnhNotaFiscal", "SerieDaNota", 12, true, true, false},
        {"SQLDataSet_CnhNotaFiscal", "Servico", 2, true, true, true},
        {"SQLDataSet_CnhNotaFiscal", "OrdemDeCompraAlternativo", 30, false, false, true},
        {"SQLDataSet_CnhNotaFiscal", "MinutaGerada", 3, false, false, true},
        {"SQLDataSet_CnhNotaFiscal", "PedidoDeCompra", 30, false, false, true},
        {"SQLDataSet_CnhNotaFiscal", "DANFE", 44, false, false, false},
        {"SQLDataSet_Cubagem", "Ordem", 3, true, true, false},
        {"SQLDataSet_Cubagem", "NotaFiscal", 12, false, false, false},
        {"SQLDataSet_LocalDeEntrega", "Numero", 40, false, false, false},
        {"SQLDataSet_LocalDeEntrega", "Cep", 9, false, false, false},
        {"SQLDataSet_LocalDeSaida", "Endereco", 60, false, false, false},
        {"SQLDataSet_CnhRedespacho", "Fantasia", 30, false, false, false},
        {"SQLDataSet_CnhRedespacho", "Cnpj", 20, false, false, true},
        {"SQLDataSet_CnhRedespacho", "Inscricao", 20, false, false, true},
        {"SQLDataSet_CnhAEmbarcar", "Historico", 200, false, false, false},
        {"SQLDataSet_CnhAEmbarcar", "Situacao", 30, false, false, false},
        {"SQLDataSet_Coleta", "Coleta", 8, false, false, false},
        {"SQLDataSet_Coleta", "ControleColeta", 12, false, false, false},
        {"SQLDataSet_ConhecimentoAFaturar", "CodigoDeBloqueio", 3, false, false, false},
        {"SQLDataSet_Observacao", "Linha", 3, true, true, true},
        {"SQLDataSet_Observacao", "Observacao", 100, false, false, false},
    };
    for (const Caso &c : casos) {
        ClientDataSet &alvo = c.detalhe ? *det(ds, c.detalhe) : ds;
        const data::Field *f = alvo.findField(QLatin1String(c.campo));
        // Must be an assertion that stops the test, since the lines below dereference f.
        ASSERT_NE(f, nullptr) << c.campo;
        const std::string nome = std::string(c.detalhe ? c.detalhe : "CONHECIMENTO") + "." + c.campo;
        EXPECT_EQ(f->size(), c.tamanho) << nome;
        EXPECT_EQ(f->isKey(), c.chave) << nome;
        // Compares two booleans, so it fails both when a fixed column arrives as variable and when
        // a variable one arrives as fixed.
        EXPECT_EQ(f->dataType() == data::FieldType::FixedChar, c.fixo) << nome;
        // Placed after the size, key and type checks so that Linha and Ordem still go through
        // those; just their required flag is left out, and the value in the table is not compared
        // for them.
        if (c.detalhe && (QLatin1String(c.campo) == QLatin1String("Linha") || QLatin1String(c.campo) == QLatin1String("Ordem")))
            continue;   // numbered by the server when left empty
        EXPECT_EQ(f->def().required, c.obrigatorio) << nome;
    }
    // the nested fields in the entry's order
    QStringList aninhados;
    // Collects the nested fields found in the dataset. A count of nine together with all nine
    // names present leaves no room for an extra or a renamed one; position is not compared.
    for (int i = 0; i < ds.fieldCount(); ++i)
        if (ds.field(i)->dataType() == data::FieldType::Nested)
            aninhados << ds.field(i)->fieldName();
    EXPECT_EQ(aninhados.size(), 9);
    for (const char *d : Detalhes)
        EXPECT_TRUE(aninhados.contains(QLatin1String(d))) << d;
}

// A detail that breaks its key takes the whole packet with it.
TEST_F(LancamentoNoBanco, aBrokenDetailRollsTheWholePacketBack)
{
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s, QStringLiteral("01"), QStringLiteral("?"));
    novoConhecimento(ds, QLatin1String(Provisoria), "00000001");   // two invoice rows with one key
    // A limit of -1 tolerates any number of errors. The provider must still undo everything, so
    // the choice is not left to the caller.
    EXPECT_GT(ds.applyUpdates(-1), 0);   // even when the workstation would accept refusals
    // Counts whole tables without a key, because rows written before the bad invoice would have
    // carried a number this test never gets to see.
    for (const char *t : TabelasDoConhecimento)
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toInt(), 0) << t;
    // the number given back with the rollback is the next bill's
    ClientDataSet outro;
    // The same session is used again, which also shows that a refused packet leaves it able to
    // store the next one.
    abre(outro, *s, QStringLiteral("01"), QStringLiteral("?"));
    novoConhecimento(outro);
    ASSERT_EQ(outro.applyUpdates(0), 0);
    // Key 1 is handed out again because the counter's step was undone with the packet. Drawing the
    // number outside the packet's transaction would give 2 here and leave a gap.
    EXPECT_EQ(outro.fieldByName("Controle")->asString(), "000000000001");
    // other writers of new bills draw from the same counter
    db::Transaction tx(*conn);
    // The call continues from the bill just stored, so branch 01 gives 2.
    EXPECT_EQ(invoices::server::proximoControleDoConhecimento(*conn, QStringLiteral("01")), "000000000002");
    // Branch 02 has stored nothing yet and starts at 1, which shows that the counter is kept per
    // branch.
    EXPECT_EQ(invoices::server::proximoControleDoConhecimento(*conn, QStringLiteral("02")), "000000000001");
    tx.commit();
}

// A detail row the workstation keys to another bill is stored under the bill it travels with.
TEST_F(LancamentoNoBanco, detailRowsStayUnderTheirBill)
{
    // Both bills have to exist. If the server trusted the Controle in the detail row, it would
    // find a real bill 71 to hang it on, and the counts below would show it.
    conhecimento("000000000070", "NF", {}, "AGUARDANDO IMPRESSAO");
    conhecimento("000000000071", "NF", {}, "AGUARDANDO IMPRESSAO");
    auto s = sessao(*conn);
    ClientDataSet ds;
    abre(ds, *s, QStringLiteral("01"), QStringLiteral("000000000070"));
    ClientDataSet *obs = det(ds, "SQLDataSet_Observacao");
    obs->append();
    obs->fieldByName("FilialLancamento")->setValue("01");
    // Points the row at bill 71 while it sits inside bill 70's dataset.
    obs->fieldByName("Controle")->setValue("000000000071");
    obs->fieldByName("Linha")->setValue("001");
    obs->fieldByName("Observacao")->setValue("ALHEIA");
    obs->post();
    // The stray key is replaced without complaint, so no error is expected.
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoObservacao WHERE Controle=:C"), QStringLiteral("000000000070")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoObservacao WHERE Controle=:C"), QStringLiteral("000000000071")), 0);
}

// What a sent, printed, cancelled or grouped bill still allows, for every provider.
TEST_F(LancamentoNoBanco, storedBillsGuardThemselves)
{
    // One stored bill and what should happen to it. The two last members hold the expected
    // message, or nullptr when the operation must succeed.
    struct Caso {
        const char *controle, *serie;
        QVariant erro;
        const char *situacao;
        const char *recusaDaAlteracao;   // nullptr: allowed
        const char *recusaDaExclusao;
    };
    // Bill 81 has series UNI and code 100, a CT-e code with ReEnvia 'NAO', so edits and deletion
    // are both refused. Bill 83 has the same code under series NF and stays open. Bills 87 to 89
    // have no code: their printing status allows edits but blocks deletion.
    const Caso casos[] = {
        {"000000000081", "UNI", "100", "AGUARDANDO IMPRESSAO", invoices::server::MensagemCteEnviado, invoices::server::MensagemCteEnviado},
        {"000000000082", "UNI", "101", "AGUARDANDO IMPRESSAO", invoices::server::MensagemCteEnviado, invoices::server::MensagemCteEnviado},
        {"000000000083", "NF", "100", "AGUARDANDO IMPRESSAO", nullptr, nullptr},
        {"000000000084", "UNI", "225", "AGUARDANDO IMPRESSAO", nullptr, nullptr},
        {"000000000085", "UNI", "300", "AGUARDANDO IMPRESSAO", nullptr, nullptr},   // an MDF-e code
        {"000000000086", "UNI", "999", "AGUARDANDO IMPRESSAO", nullptr, nullptr},   // not in the table
        {"000000000087", "UNI", {}, "DOCUMENTO IMPRESSO", nullptr, invoices::server::MensagemImpresso},
        {"000000000088", "NF", {}, "CANCELADO", nullptr, invoices::server::MensagemCancelado},
        {"000000000089", "NF", {}, "CTRC AGRUPADO", nullptr, invoices::server::MensagemAgrupado},
    };
    for (const Caso &c : casos)
        conhecimento(c.controle, c.serie, c.erro, c.situacao);

    auto s = sessao(*conn);
    // Each bill gets four edits, from two providers times two targets, and then one delete. The
    // delete comes last because, where it is allowed, nothing is left to edit.
    for (const Caso &c : casos) {
        const QString controle = QLatin1String(c.controle);
        SCOPED_TRACE(c.controle);
        for (const bool generico : {false, true}) {
            // an edit of the bill, and one of its invoices
            for (const bool nota : {false, true}) {
                // The check below reads the first message, so one left over from the previous
                // round would be mistaken for this one.
                recusas.clear();
                ClientDataSet ds;
                ds.setRemoteServer(s.get());
                ds.onReconcileError = [this](data::ReconcileEvent &e) {
                    recusas.append(e.error.message);
                    return data::ReconcileAction::Cancel;
                };
                // The generic provider opens a single table from a plain command. Getting the same
                // refusal here as from the bill's provider shows that the guard belongs to the
                // table and cannot be avoided by choosing another route.
                if (generico) {
                    ds.setProviderName(QLatin1String(db::GenericProvider));
                    ds.setCommandText(nota ? QStringLiteral("Select * From ConhecimentoNotaFiscal where Controle=:Controle")
                                           : QStringLiteral("Select * From CONHECIMENTO where Controle=:Controle"));
                    ds.setParam("Controle", controle);
                    ds.open();
                } else {
                    abre(ds, *s, QStringLiteral("01"), controle);
                }
                // Through the bill's provider an invoice is edited in the nested dataset and sent
                // with its bill. Through the generic one, ds is already the invoice table. In both
                // cases ds is what gets applied.
                ClientDataSet &alvo = !generico && nota ? *det(ds, "SQLDataSet_CnhNotaFiscal") : ds;
                // Stops here when the row was not found, since an edit would have nothing to act
                // on.
                ASSERT_EQ(alvo.recordCount(), 1);
                alvo.edit();
                alvo.fieldByName(nota ? "Volumes" : "Natureza")->setValue(nota ? QVariant(9) : QVariant("SUCATA"));
                alvo.post();
                const int erros = ds.applyUpdates(0);
                if (c.recusaDaAlteracao) {
                    EXPECT_EQ(erros, 1) << generico << nota;
                    // value(0) gives an empty string when the list is empty, so an absent message
                    // fails the comparison without an index error.
                    EXPECT_EQ(recusas.value(0), QString::fromUtf8(c.recusaDaAlteracao));
                } else {
                    EXPECT_EQ(erros, 0) << generico << nota << recusas.join(u'\n').toStdString();
                }
            }
        }
        // deleting the bill
        recusas.clear();
        ClientDataSet ds;
        abre(ds, *s, QStringLiteral("01"), controle);
        // Removes the current row, which is the only one the key can bring.
        ds.remove();
        const int erros = ds.applyUpdates(0);
        // Read from the database and not from ds, whose own state after a refusal proves nothing
        // about what is stored.
        const int restam = conta(QStringLiteral("SELECT COUNT(*) FROM CONHECIMENTO WHERE Controle=:C"), controle);
        if (c.recusaDaExclusao) {
            EXPECT_EQ(erros, 1);
            EXPECT_EQ(recusas.value(0), QString::fromUtf8(c.recusaDaExclusao));
            // A refusal must also leave the bill in place, not merely report an error.
            EXPECT_EQ(restam, 1);
        } else {
            EXPECT_EQ(erros, 0) << recusas.join(u'\n').toStdString();
            EXPECT_EQ(restam, 0);
            // its details go with it
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoNotaFiscal WHERE Controle=:C"), controle), 0);
        }
    }
}

// Sessions storing bills at once on one branch get every number once, with no gaps; another
// branch counts on its own.
TEST_F(LancamentoNoBanco, concurrentSessionsNumberTheirBillsWithoutRepeatsOrGaps)
{
    // Twenty workers store 50 bills each on branch 01, 1000 in all. One more, with index 20,
    // stores five on branch 02.
    constexpr int sessoes = 20, porSessao = 50;
    // Atomic because all the workers add to it.
    std::atomic<int> erros{0};
    // One list per worker, created before the threads start. Each thread touches only its own
    // element and the vector is not resized, so no lock is needed.
    std::vector<QStringList> devolvidos(sessoes + 1);
    auto trabalho = [&](int k) {
        // Every worker takes its own connection and session, which is what makes the transactions
        // truly overlap. The connection is declared first so that it outlives the session.
        auto c = db->acquire();
        const char *filial = k == sessoes ? "02" : "01";
        auto s = sessao(*c, filial);
        for (int i = 0; i < (k == sessoes ? 5 : porSessao); ++i) {
            ClientDataSet ds;
            ds.setRemoteServer(s.get());
            // abre is not used here because its handler writes to the shared recusas list; this
            // one only counts.
            ds.onReconcileError = [&](data::ReconcileEvent &) {
                ++erros;
                return data::ReconcileAction::Cancel;
            };
            ds.setProviderName(QLatin1String(invoices::server::ProviderConhecimento));
            ds.setParam("FilialLancamento", QLatin1String(filial));
            ds.setParam("Controle", QStringLiteral("?"));
            ds.open();
            ds.append();
            // every workstation sends the same clock digits
            for (const auto &[campo, valor] : {std::pair<const char *, const char *>{"FilialLancamento", filial},
                                               {"Controle", Provisoria}, {"Servico", "01"}, {"FilialOrigem", filial},
                                               {"FilialDestino", filial}, {"SerieDoConhecimento", "UNI"}, {"Conhecimento", Provisoria}})
                ds.fieldByName(campo)->setValue(QLatin1String(valor));
            ds.post();
            // A single kind of detail is enough to show that child rows follow their bill's number
            // while other sessions are drawing theirs.
            ClientDataSet *aEmbarcar = ds.fieldByName("SQLDataSet_CnhAEmbarcar")->nestedDataSet();
            aEmbarcar->open();
            aEmbarcar->append();
            aEmbarcar->fieldByName("FilialLancamento")->setValue(QLatin1String(filial));
            aEmbarcar->fieldByName("Controle")->setValue(QLatin1String(Provisoria));
            aEmbarcar->fieldByName("Situacao")->setValue("AGUARDANDO ENTREGA");
            aEmbarcar->post();
            // A refused bill may be counted here and in the handler too. That does no harm, as the
            // test only cares whether the total is zero.
            erros += ds.applyUpdates(0);
            // Read after applying, so this is the key sent back to the workstation and no longer
            // the clock digits.
            devolvidos[k].append(ds.fieldByName("Controle")->asString());
        }
    };
    std::vector<std::thread> threads;
    // The bound is inclusive: index 20 is the extra worker for the other branch.
    for (int k = 0; k <= sessoes; ++k)
        threads.emplace_back(trabalho, k);
    // The workers refer to local variables of this test, so all of them must finish before the
    // results are read or the function returns.
    for (auto &t : threads)
        t.join();
    ASSERT_EQ(erros.load(), 0);

    const data::DataPacket pk = conn->query(QStringLiteral("SELECT Controle, Conhecimento FROM CONHECIMENTO WHERE FilialLancamento='01'"));
    // Asserted before the smallest and largest keys are taken, because dereferencing either on an
    // empty set would be invalid.
    ASSERT_EQ(pk.rows.size(), sessoes * porSessao);
    QSet<qint64> controles;
    for (const data::Row &r : pk.rows) {
        EXPECT_EQ(r.value(0).toString().size(), 12);
        // Each bill's placeholder number must have become its own key, not that of a bill stored
        // at the same moment.
        EXPECT_EQ(r.value(1).toString().trimmed(), r.value(0).toString());
        controles.insert(r.value(0).toString().toLongLong());
    }
    // Together with the two checks below this rules out repeats and gaps: 1000 different whole
    // numbers between 1 and 1000 must be all of them.
    EXPECT_EQ(controles.size(), sessoes * porSessao);
    EXPECT_EQ(*std::min_element(controles.begin(), controles.end()), 1);
    EXPECT_EQ(*std::max_element(controles.begin(), controles.end()), sessoes * porSessao);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ConhecimentoAEmbarcar WHERE FilialLancamento='01'").toInt(), sessoes * porSessao);
    // each workstation got back the keys its own bills were stored under
    QSet<QString> todos;
    for (int k = 0; k < sessoes; ++k)
        for (const QString &c : devolvidos[k])
            todos.insert(c);
    // Stored keys could be right while two workstations were told the same one. A total of 1000
    // different returned keys excludes that.
    EXPECT_EQ(todos.size(), sessoes * porSessao);
    // Only one session writes to branch 02, so here even the order is known. On branch 01 the
    // sessions interleave and no worker's list can be predicted.
    EXPECT_EQ(devolvidos[sessoes], (QStringList{"000000000001", "000000000002", "000000000003", "000000000004", "000000000005"}));
}

// Every named statement of the entry is accepted by the engine; the shared comparison ignores
// case and accents and takes typed wildcards literally.
TEST_F(LancamentoNoBanco, everyNamedStatementRunsAndTheCityComparisonIgnoresCaseAndAccents)
{
    namespace q = invoices::consulta;
    // The list is kept by hand: a statement added to invoices::consulta is tried here only once it
    // is named below.
    const char *const consultas[] = {
        q::Conhecimento, q::FilialOrigem, q::FilialDestino, q::Serie, q::CtrcServico, q::ConhecimentoProduto, q::TabelaDoVeiculo,
        q::ClienteEdi, q::LocalColetaEntrega, q::CalcularDeAte, q::ExisteNf, q::CTeComplementar, q::CotacaoItens, q::Remetente,
        q::Destinatario, q::Consignatario, q::ResponsavelPeloFrete, q::PesquisaPorControle, q::PesquisaPorDocumento,
        q::PesquisaPorPeriodo, q::PesquisaPorRemetente, q::PesquisaPorDestinatario, q::ClientePorFantasia,
        q::ClientePorRazaoSocial, q::TabelaDeNaoCadastrados, q::CidadeDoPrazoDaFilial, q::CidadeDoPrazoDaFilialNaCidade,
        q::CodigoDaCidade, q::AidfDaFilial, q::CidadeAtendida, q::ContasAReceberDoConhecimento, q::DocumentoJaCadastrado,
        q::FechaItemDaCotacao, q::ItensAbertosDaCotacao, q::FechaCotacao, q::PercentualIcmsDoPagador, q::NaoDeveReduzir,
        q::TotaisDasNotas, q::GravaTotais, q::ReEnviaDoErro, q::SituacaoGravada, q::TravaDoConhecimento, q::InsereHistorico,
        q::RedespachoDaFilial, q::ObservacoesDaColeta, q::InstalacaoDaFilial, q::MarcasGravadas, q::GravaColetaDoConhecimento,
        q::ColetaParaOConhecimento};
    // One pool of values for all the statements, looked up by parameter name. A statement with a
    // new parameter needs an entry here, in the same letter case, since the search below is
    // case-sensitive.
    const data::Params valores{P("FilialLancamento", "01"), P("Controle", "000000000001"), P("Filial", "01"), P("Coleta", "000001"),
                               P("Entrega", "000002"), P("De", "000001"), P("Ate", "000002"), P("Cnpj", "1"), P("Servico", "01"),
                               P("NotaFiscal", "1"), P("SerieDaNota", "UNI"), P("DACTE", "1"), P("Conhecimento", "1"),
                               P("DataDeCadastro", QDateTime(QDate(2026, 12, 1), QTime(0, 0))),
                               P("DataDeCadastro1", QDateTime(QDate(2026, 12, 31), QTime(0, 0))),
                               P("DataInicial", QDateTime(QDate(2026, 12, 1), QTime(0, 0))),
                               P("DataFinal", QDateTime(QDate(2026, 12, 31), QTime(0, 0))), P("CnpjRemetente", "1"),
                               P("Fantasia", "X%"), P("RazaoSocial", "X%"), P("ClienteNaoCadastrado", "SIM"), P("Uf", "SP"),
                               P("Cidade", "%X%"), P("FilialOrigem", "01"), P("SerieDoConhecimento", "UNI"), P("Sequencia", "001"),
                               P("Peso", 1.0), P("Volumes", 1), P("ValorDaNota", 1.0), P("CTEAlterado", "NAO"),
                               P("Percentual", 100.0), P("CodigoDoErro", "100"), P("Sped1", "CT-e"), P("Sped2", "Ambos"),
                               P("Data", QDateTime(QDate(2026, 12, 17), QTime(9, 0))), P("Usuario", "ANA"), P("Historico", "X"),
                               P("FilialDestino", "02"), P("ColetaFilial", "01"), P("ColetaControle", "000000000001")};
    for (const char *sql : consultas) {
        const QString texto = QString::fromUtf8(sql);
        data::Params usados;
        // Binds only what the statement mentions. The \b keeps a name from matching a longer one:
        // ":Filial" is not found in ":FilialOrigem", nor ":DataDeCadastro" in ":DataDeCadastro1".
        for (const data::Param &p : valores)
            if (texto.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(p.name))))
                usados.append(p);
        // Some of these statements write, so each runs in a transaction that is then undone. The
        // rollback also matters after an error, as PostgreSQL refuses further commands in a failed
        // transaction.
        conn->begin();
        // Only acceptance by the engine is tested; the rows returned are ignored. A failure is
        // recorded without leaving the loop, so the remaining statements still run.
        EXPECT_NO_THROW(conn->query(texto, usados)) << sql;
        conn->rollback();
    }

    // the complemented CT-e's key compares as every text column does: case and trailing blanks aside
    conhecimento("000000000090", "UNI", {}, "AGUARDANDO IMPRESSAO");
    conn->exec(QStringLiteral("UPDATE CONHECIMENTO SET DACTE='35261277889900000166570010000000901000000907' "
                              "WHERE Controle='000000000090'"));
    // The key is passed with two blanks at the end and must still find the bill stored without
    // them.
    EXPECT_EQ(conn->query(QString::fromUtf8(q::CTeComplementar),
                          {P("DACTE", "35261277889900000166570010000000901000000907  ")}).rows.size(), 1);
    // the branch's deadline city is found however it was typed
    conn->exec(QStringLiteral("INSERT INTO FILIAL (Filial, Empresa, UFPrazoDeEntrega, CidadePrazoDeEntrega) "
                              "VALUES ('07', '01', 'sp', 'campinas ')"));
    // The branch holds 'sp' and 'campinas ', lower case and with a trailing blank, and the lookup
    // must still arrive at the city's code.
    EXPECT_EQ(conn->scalar(QString::fromUtf8(q::CidadeDoPrazoDaFilial), {P("Filial", "07")}).toString().trimmed(), "000002");

    // "São Paulo" typed in any case and without accents finds the served city; a typed "%" does not
    // stand for anything
    conn->exec(QStringLiteral("INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade) VALUES ('990001', 'SP', :C)"),
               {P("C", QString::fromUtf8("SÃO JOSÉ DO RIO PRETO"))});
    // The search covers cities served by a branch, so the new city also needs this link to be
    // found.
    conn->exec(QStringLiteral("INSERT INTO CidadeAtendidaPelaFilial (Filial, CodigoDaCidade) VALUES ('01', '990001')"));
    // "rio preto" shows that the text may match in the middle of a name. "sao%preto" would match
    // if its % acted as a wildcard, and "campinas" finds nothing because this test links no branch
    // to it.
    const struct {
        const char *digitado;
        int linhas;
    } buscas[] = {{"sao jose", 1}, {"SÃO JOSÉ DO RIO PRETO", 1}, {"rio preto", 1}, {"sao%preto", 0}, {"campinas", 0}};
    for (const auto &b : buscas) {
        // The order counts: the typed text is trimmed and escaped first, and the outer wildcards
        // are added afterwards. Escaping the finished pattern would turn those into plain
        // characters too.
        const QString padrao = QLatin1Char('%') + shell::EscapaLike(QString::fromUtf8(b.digitado).trimmed()) + QLatin1Char('%');
        EXPECT_EQ(conn->query(QString::fromUtf8(q::CidadeAtendida), {P("Uf", "SP"), P("Cidade", padrao)}).rows.size(), b.linhas)
            << b.digitado;
    }
}

// The forwarding-carrier register's store: codes from the branch's own counter (carriers made in
// one second no longer share one), the session's branch whatever the workstation sent, and the two
// searches matching the typed text literally and in any case on each engine.
TEST_F(LancamentoNoBanco, forwardingCarriersAreNumberedPerBranchAndFoundLiterally)
{
    // This provider and its rule are needed by this test alone, so they join the registry here,
    // before the session is made.
    registry->add(invoices::server::providerDeRedespacho());
    registry->addTableRule(invoices::server::regraDoRedespachoSoPeloProvider());
    // The session belongs to branch 02 while the rows below claim 01, so the two can be told apart
    // in the table.
    auto s = sessao(*conn, "02");
    ClientDataSet ds;
    ds.setRemoteServer(s.get());
    ds.setProviderName(QLatin1String(invoices::server::ProviderRedespacho));
    ds.onReconcileError = [this](data::ReconcileEvent &e) {
        recusas.append(e.error.message);
        return data::ReconcileAction::Cancel;
    };
    ds.setCommandText("Select * From REDESPACHO");
    ds.open();
    for (const char *campo : {"FilialLancamento", "Codigo"})
        ds.fieldByName(campo)->setRequired(false);
    // The names are picked for the searches: one contains "_", one "%", and one is in lower case.
    // All three rows carry the same code when sent.
    for (const auto &[fantasia, empresa] : {std::pair{"TRANS_SUL", "TRANS SUL LTDA"}, std::pair{"T%CARGAS", "POR CENTO CARGAS"},
                                           std::pair{"transvale", "VALE TRANSPORTES"}}) {
        ds.append();
        ds.fieldByName("FilialLancamento")->setValue("01");   // what an older workstation sent
        ds.fieldByName("Codigo")->setValue("090507");         // its clock digits
        ds.fieldByName("Fantasia")->setValue(fantasia);
        ds.fieldByName("Empresa")->setValue(empresa);
        ds.post();
    }
    // The three carriers go in one packet, so the counter has to advance row by row within it.
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM REDESPACHO WHERE FilialLancamento='02'").toInt(), 3);
    // The third carrier appended gets the third code of the branch, zero-filled to six characters.
    EXPECT_EQ(scalar("SELECT Codigo FROM REDESPACHO WHERE Fantasia='transvale'").toString(), "000003");

    namespace r = invoices::consulta::redespacho;
    // An empty text becomes the pattern "%" and finds all three. "T%" finds just the name that
    // really holds a percent sign; as a wildcard it would find all of them. "vale" matches VALE
    // TRANSPORTES, and the result shows that carrier's Fantasia. The expected names are in sorted
    // order, upper case before lower.
    const struct {
        const char *sql, *digitado;
        QStringList achadas;
    } buscas[] = {
        {r::PorFantasia, "trans", {"TRANS_SUL", "transvale"}},
        {r::PorFantasia, "TRANS_", {"TRANS_SUL"}},      // "_" typed is a character
        {r::PorFantasia, "T%", {"T%CARGAS"}},
        {r::PorFantasia, "", {"T%CARGAS", "TRANS_SUL", "transvale"}},
        {r::PorEmpresa, "vale", {"transvale"}},
        {r::PorEmpresa, "TRANS SUL X", {}},
    };
    for (const auto &b : buscas) {
        // Both statements take their pattern in a parameter called Empresa, the search by Fantasia
        // included. The wildcard is added only at the end, after escaping, so names match from
        // their start.
        const data::DataPacket achou =
            conn->query(QString::fromUtf8(b.sql), {P("Empresa", shell::EscapaLike(QString::fromUtf8(b.digitado)) + QLatin1Char('%'))});
        QStringList nomes;
        // Takes the third column by position, so the column order of both statements matters to
        // this test.
        for (const auto &row : achou.rows)
            nomes << row.value(2).toString().trimmed();
        // Sorted here so that the comparison does not depend on the order the engine returns.
        nomes.sort();
        EXPECT_EQ(nomes, b.achadas) << b.digitado;
    }
}

} // namespace

namespace {

// The entry's party searches: each kind's condition runs on the engine, names match from their
// start with the typed wildcards taken literally, the CNPJ by equality.
TEST_F(LancamentoNoBanco, partySearchesFindTheirClientsByKind)
{
    namespace q = invoices::consulta;
    // Two names that differ in their third character, "%" against "0". A typed "50%" read as a
    // wildcard would find both; taken literally it finds one.
    conn->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia, Ativo) VALUES "
                              "('11.222.333/0001-81', '50% ATACADO LTDA', '50% ATACADO', 'SIM'), "
                              "('22.333.444/0001-05', '500 ATACADO LTDA', '500 ATACADO', 'SIM')"));
    // A negative linhas stands for every client in the table, a number not known until the test
    // runs. "50_" must find none, though as a wildcard it would match both new names.
    struct Caso {
        invoices::TipoDeParte tipo;
        const char *texto;
        int linhas;
    } casos[] = {
        {invoices::TipoDeParte::Fantasia, "50%", 1},
        {invoices::TipoDeParte::Fantasia, "50", 2},
        {invoices::TipoDeParte::RazaoSocial, "50_", 0},
        {invoices::TipoDeParte::RazaoSocial, "500 ata", 1},   // case aside, as every text comparison
        {invoices::TipoDeParte::Cnpj, "11.222.333/0001-81", 1},
        {invoices::TipoDeParte::CodigoDoCliente, "123", -1},   // every client
    };
    // Counted after the two inserts, so it includes them along with any client already there.
    const int todos = scalar(QStringLiteral("SELECT COUNT(*) FROM CLIENTE")).toInt();
    for (const char *selecao : {q::SelecaoDoRemetente, q::SelecaoDoDestinatario}) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(selecao).substr(0, 20) + " " + c.texto);
            // Turns the kind of search and the typed text into a condition, a parameter name and
            // its value. The condition is appended to the selection as it stands, so both texts
            // must join into one valid statement.
            const invoices::CondicaoDaParte k = invoices::condicaoDaParte(c.tipo, QString::fromUtf8(c.texto));
            data::Params params;
            // A kind that needs no value comes back with an empty parameter name, and then nothing
            // is bound.
            if (!k.parametro.isEmpty())
                params.append(P(k.parametro, k.valor));
            const auto r = conn->query(QString::fromUtf8(selecao) + k.condicao, params);
            EXPECT_EQ(int(r.rows.size()), c.linhas < 0 ? todos : c.linhas);
        }
    }
}

} // namespace
