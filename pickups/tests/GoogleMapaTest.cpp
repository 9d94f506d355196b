// The map window: the address text, the URL the desktop's browser gets (host from Host.Ini or
// the default), one window reused for every address.
#include "pickups/GoogleMapa.h"

#include "platform/os/IniFile.h"
#include "shell/HostIni.h"
#include "shell/PaginaWeb.h"
#include "tests/support/FechaJanelas.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::pickups;

namespace {

class GoogleMapaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::setAbreEndereco([this](const QUrl &u) {
            abertas << u;
            return true;
        });
    }
    void TearDown() override
    {
        shell::setAbreEndereco({});
        test::fechaJanelas([](QWidget *w) { return qobject_cast<TForm_GoogleMapa *>(w) != nullptr; });
    }
    static QString q(const QUrl &u) { return QUrlQuery(u).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded); }

    test::TemporaryHome home;
    QList<QUrl> abertas;
};

TEST_F(GoogleMapaTest, addressTextJoinsTrimmedPieces)
{
    struct Caso {
        const char *cidade, *uf, *tipo, *endereco, *numero, *cep, *esperado;
    } casos[] = {
        {"CAMPINAS", "SP", "RUA", "DAS FLORES", "10", "13010-000", "CAMPINAS,SP,RUA DAS FLORES 10,13010-000"},
        {"  SANTOS  ", "SP ", " AV", "ANA COSTA", "500 ", " 11060-000", "SANTOS,SP,AV ANA COSTA 500,11060-000"},
        {"SOROCABA", "SP", "", "", "", "", "SOROCABA,SP,,"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(textoDoEnderecoNoMapa(QString::fromUtf8(c.cidade), QString::fromUtf8(c.uf), QString::fromUtf8(c.tipo),
                                        QString::fromUtf8(c.endereco), QString::fromUtf8(c.numero), QString::fromUtf8(c.cep)),
                  QString::fromUtf8(c.esperado))
            << c.cidade;
}

TEST_F(GoogleMapaTest, theBrowserGetsPathMapsAndAnEncodedQuery)
{
    TForm_GoogleMapa *mapa = MostraMapaDoEndereco(QStringLiteral("CAMPINAS"), QStringLiteral("SP"), QStringLiteral("RUA"),
                                                  QStringLiteral("DAS FLORES"), QStringLiteral("10"), QStringLiteral("13010-000"),
                                                  QStringLiteral(" 11.222.333/0001-44 "), QStringLiteral(" FLORES LTDA "),
                                                  QStringLiteral(" 00000123 "), QStringLiteral(" ORDEM DE COLETA "));
    ASSERT_EQ(abertas.size(), 1);
    const QUrl u = abertas.first();
    EXPECT_EQ(u.host(), QStringLiteral("www.google.com"));
    EXPECT_EQ(u.path(), QStringLiteral("/maps"));
    EXPECT_EQ(q(u), QStringLiteral("CAMPINAS,SP,RUA DAS FLORES 10,13010-000"));
    EXPECT_EQ(mapa->windowTitle(), QStringLiteral("Google Maps"));
    EXPECT_EQ(mapa->Panel_Titulo->text(), QStringLiteral("ORDEM DE COLETA"));
    EXPECT_EQ(mapa->Edit_Documento->text(), QStringLiteral("00000123"));
    EXPECT_EQ(mapa->Edit_Cnpj->text(), QStringLiteral("11.222.333/0001-44"));
    EXPECT_EQ(mapa->Edit_RazaoSocial->text(), QStringLiteral("FLORES LTDA"));

    // "&" and "#" in the street stay in the address, and the window is the same one
    QPointer<TForm_GoogleMapa> primeiro(mapa);
    TForm_GoogleMapa *outro = MostraMapaDoEndereco(QStringLiteral("RIO"), QStringLiteral("RJ"), QStringLiteral("RUA"),
                                                   QStringLiteral("A & B #2"), QStringLiteral("5"), QStringLiteral("20000-000"), {}, {},
                                                   QStringLiteral("1"), QStringLiteral("X"));
    EXPECT_EQ(outro, primeiro.data());
    ASSERT_EQ(abertas.size(), 2);
    EXPECT_EQ(abertas[1].path(), QStringLiteral("/maps"));
    EXPECT_EQ(abertas[1].fragment(), QString());
    EXPECT_EQ(q(abertas[1]), QStringLiteral("RIO,RJ,RUA A & B #2 5,20000-000"));
    EXPECT_EQ(QUrl(abertas[1].toString()).query(QUrl::FullyEncoded).count(u'&'), 0);
}

TEST_F(GoogleMapaTest, hostComesFromHostIniWhenSet)
{
    EXPECT_EQ(servidorDeMapas(), QString::fromLatin1(ServidorDeMapasPadrao));
    os::IniFile ini(shell::caminhoDoHostIni());
    ini.writeString(QStringLiteral("Mapas"), QStringLiteral("Servidor"), QStringLiteral("http://mapas.exemplo.test:8080"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(servidorDeMapas(), QStringLiteral("http://mapas.exemplo.test:8080"));
    const QUrl u = enderecoDoMapa(servidorDeMapas(), QStringLiteral("X,Y"));
    EXPECT_EQ(u.toString(), QStringLiteral("http://mapas.exemplo.test:8080/maps?q=X,Y"));
}

} // namespace
