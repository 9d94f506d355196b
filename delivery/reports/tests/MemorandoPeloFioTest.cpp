// The memo over the wire on the demo database: the selection through the generic provider,
// the marking of exactly the bills sent by key, the second run, and who may mark.
#include "delivery/reports/ConsultasDeComprovantes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery::comprovantes;

namespace {

const QString kRemetenteDaDemonstracao = QStringLiteral("47.318.295/0001-02");

// Builds the memo's selection from the filter, runs it through the provider and gives back the
// last two characters of each Controle, so "000000009601" becomes "01". Rows keep the order served
// and repeats are not removed, so comparing the list also checks order and duplicates.
QStringList controles(remote::ConnectionBroker &b, const FiltroDoMemorando &f)
{
    const Selecao s = itensDoMemorando(f);
    data::ClientDataSet ds;
    ds.setRemoteServer(&b);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(s.sql);
    // The SQL text and its values travel separately: each parameter is bound by name before the
    // open that runs the selection.
    for (const data::Param &p : s.params)
        ds.setParam(p.name, p.value);
    ds.open();
    QStringList c;
    for (ds.first(); !ds.eof(); ds.next())
        c.append(ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed().right(2));
    return c;
}

// The steps share one database and build on each other: the first listing needs unmarked bills,
// and the later ones read the marks set in between.
TEST(MemorandoPeloFio, MarcaSoOQueListouDepoisDeImpresso)
{
    CV_REQUIRE_ENGINE();
    // Declared before the fixture, so it is destroyed after it.
    test::BancoDoTeste banco{"cvmemo_"};
    test::ServerFixture f(banco.opcoes);
    remote::ConnectionBroker &b = f.broker(remote::identity::Operacional);
    const QDate hoje = QDate::currentDate();
    FiltroDoMemorando filtro{QStringLiteral("01"), false, TipoDePeriodo::LancamentoDaEntrega, true, true, kRemetenteDaDemonstracao, hoje, hoje};
    // An assert, since everything below counts on these four bills being listed.
    ASSERT_EQ(controles(b, filtro), (QStringList{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04")}));

    // the memo listed two of them; an undelivered bill and another branch's key are left alone
    const QVariant marcados = b.appServer().call(QLatin1String(MetodoMarcaMemorando),
                                                 {"01", "000000009601;000000009603;000000009605"});
    // The call answers with how many bills it marked, not how many keys it was sent: three keys go
    // in, 9601 and 9603 count.
    EXPECT_EQ(marcados.toInt(), 2);
    EXPECT_EQ(b.appServer().call(QLatin1String(MetodoMarcaMemorando), {"02", "000000009602"}).toInt(), 0);
    db::ConnectionHandle c = f.connection();
    // Reads the column straight from the database, past the server's methods. A NULL comes back as
    // an empty string, which is what the unmarked bills are compared with.
    auto memorando = [&c](const char *controle) {
        return c->scalar(QStringLiteral("Select Memorando From CONHECIMENTO Where FilialLancamento='01' and Controle=:c"),
                         {data::Param{QStringLiteral("c"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    };
    EXPECT_EQ(memorando("000000009601"), QStringLiteral("SIM"));
    EXPECT_EQ(memorando("000000009602"), QString());
    EXPECT_EQ(memorando("000000009605"), QString());
    // marked once: a second call marks nothing
    EXPECT_EQ(b.appServer().call(QLatin1String(MetodoMarcaMemorando), {"01", "000000009601"}).toInt(), 0);

    EXPECT_EQ(controles(b, filtro), (QStringList{QStringLiteral("02"), QStringLiteral("04")}));
    // Turning the flag off does not list everything: it swaps to the marked bills, so 02 and 04
    // drop out.
    filtro.somenteNaoEnviadas = false;
    EXPECT_EQ(controles(b, filtro), (QStringList{QStringLiteral("01"), QStringLiteral("03")}));
}

TEST(MemorandoPeloFio, SemDireitoNaoMarca)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvmemo_"};
    // The user has to be in the options before the fixture is built from them.
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    remote::ConnectionBroker &b = f.broker(remote::identity::Operacional);
    EXPECT_THROW(b.appServer().call(QLatin1String(MetodoMarcaMemorando), {"01", "000000009601"}), data::RemoteError);
    // The refusal must also leave the row untouched: the column is still NULL, and an empty string
    // would fail here.
    EXPECT_TRUE(f.connection()->scalar(QStringLiteral("Select Memorando From CONHECIMENTO Where Controle='000000009601'")).isNull());
}

} // namespace
