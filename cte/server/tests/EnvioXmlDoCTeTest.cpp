// The status calls of the accountant's and the takers' XML screens, on both engines: the listed
// bills marked in one transaction with a history line by the session's user, nothing else.
#include "appserver/db/Database.h"
#include "cte/server/EnvioXmlDoCTe.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

class EnvioXmlDoCTe : public ::testing::Test {
protected:
    void SetUp() override
    {
#ifdef CV_TEST_POSTGRES
        CV_REQUIRE_POSTGRES();
#endif
    }
    void servidor(const char *login, const char *nivel)
    {
        test::ServerFixtureOptions o = banco.opcoes;
        o.user = {QLatin1String(login), QLatin1String(nivel), QStringLiteral("01")};
        db = {};
        f = std::make_unique<test::ServerFixture>(o);
        db = f->connection();
        db->exec(QStringLiteral("DELETE FROM ConhecimentoHistoricoNova"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        if (db->scalar(QStringLiteral("Select Count(*) from FILIAL where Filial='FR'")).toInt() == 0)
            db->exec(QStringLiteral("INSERT INTO FILIAL (Filial, Sigla, Empresa) SELECT 'FR', 'FRT', Empresa FROM FILIAL WHERE Filial='01'"));
        // 01: two authorised, one cancelled; FR: the franchise row no screen lists; 88: no such branch
        const char *bills[][3] = {{"01", "000000000041", "100"}, {"01", "000000000042", "100"}, {"01", "000000000043", "101"},
                                  {"FR", "000000000044", "100"}, {"88", "000000000045", "100"}};
        for (const auto &b : bills)
            db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, CifFob, SituacaoDaImpressaoDoCtrc, CodigoDoErroCte, "
                                    "XMLContadorEnviado, XMLTomadorEnviado) VALUES (:F, :C, '01', '01', '02', 'UNI', :C, 'CIF', "
                                    "'DOCUMENTO IMPRESSO', :S, 'NAO', 'NAO')"),
                     {data::Param{QStringLiteral("F"), QLatin1String(b[0])}, data::Param{QStringLiteral("C"), QLatin1String(b[1])},
                      data::Param{QStringLiteral("S"), QLatin1String(b[2])}});
    }
    static data::DataPacket enviados(std::initializer_list<std::pair<const char *, const char *>> chaves)
    {
        data::DataPacket p;
        data::FieldDef fl;
        fl.name = QStringLiteral("FilialLancamento");
        fl.type = data::FieldType::String;
        fl.size = 2;
        data::FieldDef ct = fl;
        ct.name = QStringLiteral("Controle");
        ct.size = 12;
        p.fields = {fl, ct};
        for (const auto &[filial, controle] : chaves)
            p.rows.append(data::Row{QLatin1String(filial), QLatin1String(controle)});
        return p;
    }
    QVariant chama(const char *metodo, const QVariant &pacote)
    {
        return f->broker(remote::identity::Operacional).appServer().call(QLatin1String(metodo), {pacote});
    }
    QString coluna(const char *col, const char *filial, const char *controle)
    {
        return db->scalar(QStringLiteral("Select %1 from CONHECIMENTO where FilialLancamento=:F and Controle=:C").arg(QLatin1String(col)),
                          {data::Param{QStringLiteral("F"), QLatin1String(filial)}, data::Param{QStringLiteral("C"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }
    int historicos(const char *controle, const QString &usuario)
    {
        return db->scalar(QStringLiteral("Select Count(*) from ConhecimentoHistoricoNova where Controle=:C and Usuario=:U"),
                          {data::Param{QStringLiteral("C"), QLatin1String(controle)}, data::Param{QStringLiteral("U"), usuario}})
            .toInt();
    }

    test::BancoDoTeste banco{"cvctexml_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

} // namespace

// Each call marks only its own column on the listed bills of branches the screens offer; a key
// listed twice is marked and written in the history once, unknown keys are skipped.
TEST_F(EnvioXmlDoCTe, eachCallMarksItsOwnColumnOnTheListedBillsWithOneHistoryLineEach)
{
    struct Caso {
        const char *metodo, *marcada, *outra;
    };
    const Caso casos[] = {{"AtualizaStatusEnvioContador", "XMLContadorEnviado", "XMLTomadorEnviado"},
                          {"AtualizaStatusEnvioTomador", "XMLTomadorEnviado", "XMLContadorEnviado"}};
    for (const Caso &c : casos) {
        servidor("MASTER", "9");
        const QVariant n = chama(c.metodo, QVariant::fromValue(enviados({{"01", "000000000041"}, {"01", " 000000000043 "},
                                                                         {"01", "000000000041"}, {"FR", "000000000044"},
                                                                         {"88", "000000000045"}, {"01", "000000009999"}})));
        EXPECT_EQ(n.toInt(), 2) << c.metodo;
        EXPECT_EQ(coluna(c.marcada, "01", "000000000041"), "SIM") << c.metodo;
        EXPECT_EQ(coluna(c.marcada, "01", "000000000043"), "SIM") << c.metodo;
        EXPECT_EQ(coluna(c.marcada, "01", "000000000042"), "NAO") << c.metodo;
        EXPECT_EQ(coluna(c.marcada, "FR", "000000000044"), "NAO") << c.metodo;
        EXPECT_EQ(coluna(c.marcada, "88", "000000000045"), "NAO") << c.metodo;
        for (const char *controle : {"000000000041", "000000000043"})
            EXPECT_EQ(coluna(c.outra, "01", controle), "NAO") << c.metodo;
        EXPECT_EQ(historicos("000000000041", QStringLiteral("MASTER")), 1) << c.metodo;
        EXPECT_EQ(historicos("000000000043", QStringLiteral("MASTER")), 1) << c.metodo;
        EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from ConhecimentoHistoricoNova")).toInt(), 2) << c.metodo;
    }
}

// Only holders of the screen's menu row call it, and a list the screens never send is refused
// before anything changes.
TEST_F(EnvioXmlDoCTe, refusesUsersWithoutTheScreenAndListsWithoutTheKey)
{
    servidor("JOAO", "1");
    for (const char *metodo : {"AtualizaStatusEnvioContador", "AtualizaStatusEnvioTomador"}) {
        try {
            chama(metodo, QVariant::fromValue(enviados({{"01", "000000000041"}})));
            ADD_FAILURE() << metodo << " answered a user without the screen";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("denied")) << metodo;
        }
    }
    EXPECT_EQ(coluna("XMLContadorEnviado", "01", "000000000041"), "NAO");
    EXPECT_EQ(coluna("XMLTomadorEnviado", "01", "000000000041"), "NAO");

    servidor("MASTER", "9");
    data::DataPacket semControle = enviados({{"01", "000000000041"}});
    semControle.fields[1].name = QStringLiteral("Conhecimento");
    for (const QVariant &arg : {QVariant::fromValue(semControle), QVariant(QStringLiteral("01;000000000041"))}) {
        try {
            chama("AtualizaStatusEnvioContador", arg);
            ADD_FAILURE() << "an argument without the key was applied";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("input"));
        }
    }
    EXPECT_EQ(coluna("XMLContadorEnviado", "01", "000000000041"), "NAO");
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from ConhecimentoHistoricoNova")).toInt(), 0);
}
