// The store brands on the server, on each engine over the wire on the demo: a new brand's code
// is the counter's five digits whatever the screen sent and never changes afterwards (that no
// other writer reaches the brands is the materials' generic-provider case); and the brand change of a campaign moves its brand row, stores and
// materials, or refuses with its reason and changes nothing.
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "sales/campaigns/Consultas.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;
using data::Param;
namespace sql = cv::sales::consultas;

namespace {

QString tb(const char *s) { return QString::fromUtf8(s); }

class BandeirasPeloFio : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        c = f->connection();
    }
    void TearDown() override
    {
        c = {};
        f.reset();
    }
    QString texto(const QString &consulta) { return c->scalar(consulta).toString().trimmed(); }
    // The brand change as the screen sends it, the server's refusal or empty.
    QString altera(const char *campanha, const char *bandeira, const char *filial = "01")
    {
        try {
            f->socket(remote::identity::Operacional)
                .appServer()
                .call(QLatin1String(sql::MetodoAlterarBandeira),
                      {remote::Arg(QString::fromLatin1(filial)), remote::Arg(QString::fromLatin1(campanha)), remote::Arg(QString::fromLatin1(bandeira))});
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return {};
    }
    // What the campaign's rows say of their brand, one text per table.
    QString bandeirasGravadas(const char *campanha)
    {
        QStringList t;
        for (const char *tabela : {"CampanhaBandeira", "CampanhaDestino", "CampanhaProdutos"}) {
            const data::DataPacket p = c->query(tb("Select CodigoDaBandeira, Count(*) from %1 where Filial='01' and CodigoDaCampanha=:C "
                                                   "Group by CodigoDaBandeira Order by CodigoDaBandeira")
                                                    .arg(QLatin1String(tabela)),
                                                {Param{tb("C"), QLatin1String(campanha)}});
            QStringList linhas;
            for (const data::Row &r : p.rows)
                linhas << r.value(0).toString().trimmed() + u'x' + QString::number(r.value(1).toInt());
            t << QLatin1String(tabela) + u':' + linhas.join(u',');
        }
        return t.join(u' ');
    }
    test::BancoDoTeste banco{"cvband_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
};

TEST_F(BandeirasPeloFio, aNewBrandTakesTheCountersCodeAndKeepsIt)
{
    ClientDataSet ds;
    ds.setRemoteServer(&f->broker(remote::identity::Comercial));
    ds.setProviderName(QLatin1String(sql::ProviderBandeira));
    ds.setCommandText(QLatin1String(sql::BandeiraNenhuma));
    ds.open();
    ds.fieldByName(tb("CodigoDaBandeira"))->setRequired(false);
    for (const char *nome : {"ATACADAO DO BAIRRO", "REDE ECONOMIA"}) {
        ds.append();
        ds.fieldByName(tb("CodigoDaBandeira"))->setValue(tb("00001"));   // a provisional code that is taken
        ds.fieldByName(tb("Descricao"))->setValue(QLatin1String(nome));
        ds.post();
    }
    ASSERT_EQ(ds.applyUpdates(0), 0);
    // the demo's two brands came before them
    EXPECT_EQ(texto(tb("Select CodigoDaBandeira from Bandeira where Descricao='ATACADAO DO BAIRRO'")), tb("00003"));
    EXPECT_EQ(texto(tb("Select CodigoDaBandeira from Bandeira where Descricao='REDE ECONOMIA'")), tb("00004"));
    EXPECT_EQ(texto(tb("Select Descricao from Bandeira where CodigoDaBandeira='00001'")), tb("MAGAZINE"));

    ClientDataSet todas;
    todas.setRemoteServer(&f->broker(remote::identity::Comercial));
    todas.setProviderName(QLatin1String(sql::ProviderBandeira));
    todas.setCommandText(QLatin1String(sql::BandeirasPorNome));
    todas.setParam(tb("Descricao"), tb("REDE%"));
    todas.open();
    ASSERT_EQ(todas.recordCount(), 1);
    todas.edit();
    todas.fieldByName(tb("CodigoDaBandeira"))->setValue(tb("00009"));
    todas.post();
    int recusadas = 0;
    try {
        recusadas = todas.applyUpdates(0);
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.message(), tb("O campo CodigoDaBandeira é gravado somente pelo servidor"));
        recusadas = 1;
    }
    EXPECT_GT(recusadas, 0);
    EXPECT_EQ(texto(tb("Select CodigoDaBandeira from Bandeira where Descricao='REDE ECONOMIA'")), tb("00004"));
}

TEST_F(BandeirasPeloFio, theBrandChangeMovesTheCampaignsRowsOrRefusesWithItsReason)
{
    // the demo campaign: brand 00001 with its two stores of two materials each
    const QString antes = bandeirasGravadas("0000000001");
    ASSERT_EQ(antes, tb("CampanhaBandeira:00001x1 CampanhaDestino:00001x2 CampanhaProdutos:00001x4"));
    // a second campaign with two brands
    c->exec(tb("Insert into CampanhaVRK (Filial, CodigoDaCampanha, DescricaoDaCampanha) values ('01', '0000009710', 'DUAS BANDEIRAS')"));
    c->exec(tb("Insert into CampanhaBandeira (Filial, CodigoDaCampanha, CodigoDaBandeira, Descricao) values ('01', '0000009710', '00001', "
               "'MAGAZINE'), ('01', '0000009710', '00002', 'SUPERBOM')"));
    c->exec(tb("Insert into CampanhaVRK (Filial, CodigoDaCampanha, DescricaoDaCampanha) values ('01', '0000009711', 'SEM BANDEIRA')"));
    struct Caso {
        const char *campanha, *bandeira, *filial, *recusa;
    };
    const Caso recusadas[] = {
        {"0000009710", "00002", "01", "Esta Campanha possui mais de uma Bandeira! A Bandeira não pode ser alterada."},
        {"0000009711", "00002", "01", "Esta Campanha não possui Bandeira para ser alterada!"},
        {"0000000001", "00099", "01", "Bandeira não Cadastrada!"},
        {"0000000001", "", "01", "Bandeira não Cadastrada!"},
        {"0000000001", "00001", "01", "A Campanha já pertence a esta Bandeira!"},
        {"0000000999", "00002", "01", "Campanha não encontrada nesta Filial!"},
    };
    for (const Caso &k : recusadas) {
        SCOPED_TRACE(std::string(k.campanha) + " -> " + k.bandeira);
        EXPECT_EQ(altera(k.campanha, k.bandeira, k.filial), tb(k.recusa));
    }
    EXPECT_EQ(bandeirasGravadas("0000000001"), antes);
    EXPECT_EQ(bandeirasGravadas("0000009710"), tb("CampanhaBandeira:00001x1,00002x1 CampanhaDestino: CampanhaProdutos:"));

    // the branch is the session's ("01"), never the argument's
    EXPECT_EQ(altera("0000000001", "00002", "02"), QString());
    EXPECT_EQ(bandeirasGravadas("0000000001"), tb("CampanhaBandeira:00002x1 CampanhaDestino:00002x2 CampanhaProdutos:00002x4"));
    // the brand row carries the new brand's name and logo, as when it is chosen in the entry
    EXPECT_EQ(texto(tb("Select Descricao from CampanhaBandeira where Filial='01' and CodigoDaCampanha='0000000001'")), tb("SUPERBOM"));
    const QByteArray logo = c->scalar(tb("Select Logo from CampanhaBandeira where Filial='01' and CodigoDaCampanha='0000000001'")).toByteArray();
    EXPECT_FALSE(logo.isEmpty());
    EXPECT_EQ(logo, c->scalar(tb("Select Logo from Bandeira where CodigoDaBandeira='00002'")).toByteArray());
    // the other campaign's rows stay where they were
    EXPECT_EQ(bandeirasGravadas("0000009710"), tb("CampanhaBandeira:00001x1,00002x1 CampanhaDestino: CampanhaProdutos:"));
}

} // namespace
