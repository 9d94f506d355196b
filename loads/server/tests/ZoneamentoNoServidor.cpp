// The re-zoning and Geomapas methods over the wire on the demo database, on each back end: the
// postal code and shipper's code the zoning takes, the undefined answer leaving the bill, the
// older columns following the key, the session's branch, the hand assignment in one
// transaction, and the Geomapas generation by chunks, its stops, a renamed city and a rerun.
#include "appserver/db/Database.h"
#include "loads/server/Setorizar.h"
#include "loads/server/Zoneamento.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>

using namespace cv;
using loads::server::VarianteDoZoneamento;

namespace {

data::Param pzt(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Demo bills of branch 01 waiting at 01, to a Campinas recipient (13015001) delivered by 02.
constexpr auto Bill = "000000009605";
// A second bill of the same recipient, which lets a test see whether a sector fixed through the
// first bill reaches the next one.
constexpr auto Other = "000000009606";

// Tests act through the server's remote methods and then read the tables through a direct
// connection, so they check what was stored as well as what was answered.
class ZoneamentoNoServidor : public ::testing::Test {
protected:
    ZoneamentoNoServidor() : banco{"cvzona_"} {}
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<cv::test::ServerFixture>(banco.opcoes);
        c = f->connection();
    }
    void TearDown() override
    {
        // The connection handle is let go before the server fixture that supplied it is destroyed.
        c = {};
        f.reset();
    }
    // Goes through the broker as a client would. An error raised by the method comes out here as
    // an exception, which the refusal tests rely on.
    QVariant chama(const char *metodo, const remote::Args &args)
    {
        return f->broker(remote::identity::Operacional).appServer().call(QLatin1String(metodo), args);
    }
    // A null value becomes an empty text, so comparing with QString() means "nothing stored".
    QString texto(const QString &sql, const data::Params &p = {}) { return c->scalar(sql, p).toString().trimmed(); }
    // Keys are looked up by type and code, so the tests do not depend on the key values of the
    // demo database. An unknown pair gives an empty text.
    QString chaveDe(const char *tipo, const char *codigo)
    {
        return texto(QStringLiteral("Select ChaveDoSetor From SETOR where TipoDeSetor=:T and CodigoDoSetor=:C"),
                     {pzt("T", QLatin1String(tipo)), pzt("C", QLatin1String(codigo))});
    }
    QString setorDe(const char *controle)
    {
        return texto(QStringLiteral("Select ChaveDoSetor From CONHECIMENTO where FilialLancamento='01' and Controle=:C"),
                     {pzt("C", QLatin1String(controle))});
    }
    // Sets one column and clears the sector key in the same statement, so any key found afterwards
    // was put there by the call under test and not left from an earlier case.
    void poe(const char *controle, const char *coluna, const QVariant &valor)
    {
        // A column name cannot be a bound parameter, so it is placed in the text; the callers pass
        // literals. The value itself is bound.
        c->exec(QStringLiteral("Update CONHECIMENTO Set %1=:V, ChaveDoSetor=null where FilialLancamento='01' and Controle=:C")
                    .arg(QLatin1String(coluna)),
                {pzt("V", valor), pzt("C", QLatin1String(controle))});
    }
    // [key, sector name, stored]
    QVariantList zona(const char *controle, int variante = 1)
    {
        // The answer is one text, the key in its first 10 characters and the sector's name after
        // them. Variant 1 is the newer screen's behaviour and 0 the older one's.
        const QString r = chama("SetorizaConhecimento", {QStringLiteral("01"), QString::fromLatin1(controle), variante}).toString();
        // The third item compares the answered key with the one read back from the bill. An empty
        // key never counts as stored; otherwise an empty answer on a bill without sector would
        // look like a success.
        return {r.left(10).trimmed(), r.mid(10).trimmed(), setorDe(controle) == r.left(10).trimmed() && !r.left(10).trimmed().isEmpty()};
    }
    QStringList gera(const QVariant &cep, int quantidade)
    {
        // The parts are, in order, the postal code to resume from (empty once the file is done),
        // the streets handled, the sectors made and the ranges made.
        return chama("GerarSetoresGeomapas", {cep, quantidade}).toString().split(u';');
    }

    // Members are destroyed in reverse order, so the database declared first outlives the server
    // and the connection that use it.
    cv::test::BancoDoTeste banco;
    std::unique_ptr<cv::test::ServerFixture> f;
    db::ConnectionHandle c;
};

} // namespace

TEST_F(ZoneamentoNoServidor, aBillIsZonedByItsPostalCodeOrItsRecipientsAndKeepsTheOlderColumns)
{
    const QString campinas = chaveDe("BAI", "000201"), centroSp = chaveDe("BAI", "000101");
    // Stops here if the demo sector is missing, because an empty expected key could match an
    // unzoned bill.
    ASSERT_FALSE(campinas.isEmpty());
    const QVariantList r = zona(Bill);
    EXPECT_EQ(r.value(0).toString(), campinas) << "no code of its own: the recipient's 13015-001";
    EXPECT_EQ(r.value(1).toString(), QStringLiteral("CENTRO CAMPINAS"));
    EXPECT_TRUE(r.value(2).toBool());
    const auto linha = c->query(QStringLiteral("Select TipoDeSetor, CodigoDaCidade, CodigoDoSetor, FilialGrupo, Grupo From CONHECIMENTO "
                                               "where FilialLancamento='01' and Controle=:C"),
                                {pzt("C", QLatin1String(Bill))})
                           .rows.value(0);
    // Type, city and code are joined into one text: BAI, 000002 and 000201.
    EXPECT_EQ(linha.value(0).toString().trimmed() + linha.value(1).toString().trimmed() + linha.value(2).toString().trimmed(),
              QStringLiteral("BAI000002000201"));
    // The bill was launched at branch 01 but is delivered by 02, so 02 shows that the group
    // follows the destination.
    EXPECT_EQ(linha.value(3).toString().trimmed(), QStringLiteral("02")) << "the group of its destination branch";
    EXPECT_EQ(linha.value(4).toString().trimmed(),
              texto(QStringLiteral("Select ChaveDoGrupo From Grupo where NomeDoGrupo='ROTA CAMPINAS'")));

    struct Caso {
        const char *nome, *cep, *chave;
    } casos[] = {{"an 8-character code is used", "01000100", "000101"},
                 {"a cut one gives way to the recipient's (the column holds no 9 characters on every engine)", "0100010", "000201"},
                 {"an empty one too", "", "000201"}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // Also empties the key, so each case starts unzoned. For 0100010, which has 7 characters,
        // the recipient's 13015001 is used and leads to sector 000201, not to 000101.
        poe(Other, "CepParaSetorizar", QLatin1String(k.cep));
        zona(Other);
        EXPECT_EQ(setorDe(Other), chaveDe("BAI", k.chave));
    }
    // The cases above prove something only if the two sectors have different keys.
    EXPECT_NE(centroSp, campinas);
}

TEST_F(ZoneamentoNoServidor, theShippersCodeIsSentAsSixDigitsAndTheUndefinedAnswerLeavesTheBill)
{
    // Both codes are registered as six digits. The sector 000000 exists so that sending zeros and
    // sending an empty code give different answers.
    c->exec(QStringLiteral("Insert Into SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) Values "
                           "('ZT00000012', 'CLI', '000002', '000012', 'DOZE'), ('ZT00000000', 'CLI', '000002', '000000', 'ZERO')"));
    // The delivery place receives the same city code as the two sectors just inserted.
    c->exec(QStringLiteral("Update CONHECIMENTO Set LocalDeEntrega='000002' where FilialLancamento='01' and Controle=:C"),
            {pzt("C", QLatin1String(Other))});
    // A null key in the table means that the shipper's code must not count and the bill falls to
    // the sector of its recipient's postal range.
    struct Caso {
        const char *nome, *codigo;
        int variante;
        const char *chave;
    } casos[] = {{"12 is sent as 000012", "12", 1, "ZT00000012"},
                 {"a non-number is sent empty", "1A", 1, nullptr},
                 {"000000 as it is by the older screen", "000000", 0, "ZT00000000"},
                 {"and empty by the newer", "000000", 1, nullptr}};
    const QString pelaFaixa = chaveDe("BAI", "000201");
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        poe(Other, "SetorDoCliente", QLatin1String(k.codigo));
        zona(Other, k.variante);
        EXPECT_EQ(setorDe(Other), k.chave ? QLatin1String(k.chave) : pelaFaixa);
    }
    // a code no range holds: the bill keeps what it had
    c->exec(QStringLiteral("Update CLIENTE Set Cep='09999-999' where Cnpj='33.445.566/0001-86'"));
    // Removes the shipper's code as well, leaving nothing that could lead to a sector, and empties
    // the key so that a wrongly stored undefined sector would be seen.
    poe(Other, "SetorDoCliente", QString());
    const QVariantList r = zona(Other);
    // The caller is still told the name of the undefined sector, but the bill's key remains empty.
    EXPECT_EQ(r.value(1).toString(), QLatin1String(loads::server::SetorNaoDefinido));
    EXPECT_FALSE(r.value(2).toBool());
    EXPECT_EQ(setorDe(Other), QString());
}

TEST_F(ZoneamentoNoServidor, onlyTheSessionsBranchesBillsAndNoCancelledOne)
{
    // 02/9104 waits at branch 02
    EXPECT_THROW(chama("SetorizaConhecimento", {QStringLiteral("02"), QStringLiteral("000000009104"), 1}), std::exception);
    // The sector given is a registered one, so the refusal cannot be put down to an unknown key.
    EXPECT_THROW(chama("AtribuiSetorAoConhecimento", {QStringLiteral("02"), QStringLiteral("000000009104"), chaveDe("BAI", "000201"), 1}),
                 std::exception);
    c->exec(QStringLiteral("Update CONHECIMENTO Set SituacaoDaImpressaoDoCtrc='CANCELADO' where FilialLancamento='01' and Controle=:C"),
            {pzt("C", QLatin1String(Bill))});
    // The bill has no sector beforehand, so the empty key read next shows that the refused call
    // wrote nothing.
    EXPECT_THROW(zona(Bill), std::exception);
    EXPECT_EQ(setorDe(Bill), QString());
}

TEST_F(ZoneamentoNoServidor, aSectorGivenByHandFixesTheRecipientsSectorInOneTransaction)
{
    const QString cli = chaveDe("CLI", "000901");
    chama("AtribuiSetorAoConhecimento", {QStringLiteral("01"), QString::fromLatin1(Bill), cli, 1});
    EXPECT_EQ(setorDe(Bill), cli);
    // The hand assignment writes in two places, the bill and the recipient's row in SetorCliente;
    // the newer variant also sets SetorEspecial to NAO.
    EXPECT_EQ(texto(QStringLiteral("Select ChaveDoSetor || '/' || SetorEspecial From SetorCliente where Cnpj='33.445.566/0001-86'")),
              cli + QStringLiteral("/NAO"));
    // later bills of the recipient fall in it
    zona(Other);
    // The postal code of this bill's recipient alone would give the Campinas sector, so finding
    // the CLI key here shows the fixed sector taking precedence.
    EXPECT_EQ(setorDe(Other), cli);
    // the older screen records it without SetorEspecial
    const QString campinas = chaveDe("BAI", "000201");
    chama("AtribuiSetorAoConhecimento", {QStringLiteral("01"), QString::fromLatin1(Bill), campinas, 0});
    // One row remains, so the second assignment replaced the recipient's fixed sector instead of
    // adding another.
    EXPECT_EQ(c->scalar(QStringLiteral("Select Count(*) From SetorCliente where Cnpj='33.445.566/0001-86'")).toInt(), 1);
    EXPECT_TRUE(c->scalar(QStringLiteral("Select SetorEspecial From SetorCliente where Cnpj='33.445.566/0001-86'")).isNull());
    EXPECT_THROW(chama("AtribuiSetorAoConhecimento", {QStringLiteral("01"), QString::fromLatin1(Bill), QStringLiteral("XX"), 1}), std::exception);

    // a failure after the deletion: the recipient keeps his fixed sector, the bill its key
    try {
        db::Transaction tx(*c);
        // Called directly, since the function passed last cannot travel in a remote call. It
        // throws midway, the commit is not reached, and the transaction is undone as it goes out
        // of scope.
        loads::server::atribuiSetorAoConhecimento(*c, QStringLiteral("01"), QStringLiteral("01"), QLatin1String(Bill), cli,
                                                  VarianteDoZoneamento::Nova, [] { throw std::runtime_error("falha"); });
        tx.commit();
        ADD_FAILURE() << "the failure did not stop the assignment";
    } catch (const std::runtime_error &) {
    }
    // An empty text here would mean the deletion survived, and the CLI key that the new row did.
    // The expected value is the sector of the previous assignment.
    EXPECT_EQ(texto(QStringLiteral("Select ChaveDoSetor From SetorCliente where Cnpj='33.445.566/0001-86'")), campinas);
    EXPECT_EQ(setorDe(Bill), campinas);
}

TEST_F(ZoneamentoNoServidor, theGeomapasFileBecomesSectorsChunkByChunkAndOnceOnly)
{
    // The number is the run of digits at the start, after any leading space, padded to six:
    // 12-77031 gives 000012. AB123 gives an empty text because its digits do not come first.
    for (auto [ref, numero] : {std::pair{"123A0101", "000123"}, std::pair{"12-77031", "000012"}, std::pair{"045C", "000045"},
                               std::pair{"AB123", ""}, std::pair{" 7X", "000007"}})
        EXPECT_EQ(loads::server::numeroDoSetorGeomapas(QLatin1String(ref)), QLatin1String(numero)) << ref;

    // An empty postal code starts from the beginning, and the chunk of 2 leaves streets over, so
    // the answer must carry a place to resume from.
    QStringList r = gera(QString(), 2);
    EXPECT_EQ(r.value(0), QStringLiteral("01310100"));
    EXPECT_EQ(r.value(1).toInt(), 2);
    EXPECT_EQ(r.value(2).toInt(), 1) << "two streets of 123 make one sector";
    EXPECT_EQ(r.value(3).toInt(), 2);
    // The first answer is fed back as the starting point. The 3 streets handled here and the 2
    // before add up without one being repeated.
    r = gera(r.value(0), 100);
    EXPECT_EQ(r.value(0), QString()) << "the file is done";
    EXPECT_EQ(r.value(1).toInt(), 3);
    // A generated sector has no neighbourhood name of its own and takes its six-digit number as
    // Bairro.
    const QString chave045 = texto(QStringLiteral("Select ChaveDoSetor From SETOR where TipoDeSetor='GEO' and CodigoDaCidade='000001' "
                                                  "and CodigoDoSetor='000045' and Bairro='000045'"));
    ASSERT_FALSE(chave045.isEmpty());
    // Each street gives a range of one code, with equal ends, so the two streets of 045 make two
    // ranges under one sector.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From SETORCEP where ChaveDoSetor=:K and CepInicial=CepFinal and TipoDeSetor='GEO'"),
                    {pzt("K", chave045)}),
              QStringLiteral("2"));
    const QString setores = texto(QStringLiteral("Select Count(*) From SETOR")), faixas = texto(QStringLiteral("Select Count(*) From SETORCEP"));
    // Starts over from the beginning, not from where the last chunk ended, so the existing sectors
    // and ranges are met again and must be recognised.
    r = gera(QString(), 100);
    EXPECT_EQ(r.value(2).toInt() + r.value(3).toInt(), 0) << "a rerun writes nothing";
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From SETOR")), setores);
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) From SETORCEP")), faixas);

    // a street of an unknown city stops the chunk; renamed to a registered one it is generated there
    c->exec(QStringLiteral("Insert Into LOGRA (Cep, Tipo, Nome, RefGeo, Municipio) Values ('13020000', 'R', 'DAS FLORES', '077A', "
                           "'CAMPINAS-SP')"));
    try {
        chama("GerarSetoresGeomapas", {QString(), 100});
        ADD_FAILURE() << "an unknown city was generated";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8("Cidade não Cadastrada: CAMPINAS-SP"))) << e.what();
    }
    // The new name must be a registered city. The refused call changes nothing, as the next one
    // still finds the street under its old name.
    EXPECT_THROW(chama("RenomeiaMunicipioGeomapas", {QStringLiteral("CAMPINAS-SP"), QStringLiteral("CAMPINA")}), std::exception);
    EXPECT_EQ(chama("RenomeiaMunicipioGeomapas", {QStringLiteral("CAMPINAS-SP"), QStringLiteral("CAMPINAS")}).toInt(), 1);
    chama("GerarSetoresGeomapas", {QString(), 100});
    EXPECT_EQ(texto(QStringLiteral("Select CodigoDaCidade From SETORCEP where CepInicial='13020000'")), QStringLiteral("000002"));

    c->exec(QStringLiteral("Insert Into LOGRA (Cep, Tipo, Nome, RefGeo, Municipio) Values ('13030000', 'R', 'SEM MAPA', 'AB', 'CAMPINAS')"));
    try {
        // Starting at 13021000 passes over the street 13020000 generated above and reaches the new
        // one at 13030000, whose reference AB has no leading number.
        chama("GerarSetoresGeomapas", {QStringLiteral("13021000"), 100});
        ADD_FAILURE() << "a reference without number was generated";
    } catch (const std::exception &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8("Erro na geração do numero do setor"))) << e.what();
        // The message names the street, so the user can tell which entry stopped the chunk.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("SEM MAPA"))) << e.what();
    }
}
