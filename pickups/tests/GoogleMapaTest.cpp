// The map window: the address text, the URL its page gets (host from Host.Ini or the default),
// one window reused for every address, the desktop's browser when the internal one cannot start,
// and the internal browser itself on a local page.
#include "pickups/GoogleMapa.h"

#include "platform/os/IniFile.h"
#include "platform/os/Privileges.h"
#include "platform/ui/MessageSink.h"
#include "shell/HostIni.h"
#include "shell/PaginaWeb.h"
#include "tests/support/FechaJanelas.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QDynamicPropertyChangeEvent>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::pickups;

namespace {

// Records every page a view is asked to load.
class PaginasPedidas : public QObject {
public:
    // The window hands a page over by setting the view's "url" property. A plain QWidget declares
    // no such property, so Qt keeps it as a dynamic one and sends this event, which a declared
    // property would not do.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // The type is tested first because the cast is valid only for this event; "url" keeps
        // other dynamic properties out of the list.
        if (e->type() == QEvent::DynamicPropertyChange && static_cast<QDynamicPropertyChangeEvent *>(e)->propertyName() == "url")
            urls << o->property("url").toUrl();
        // False lets the event go on to the view, so the filter only watches.
        return false;
    }
    QList<QUrl> urls;
};

// Puts recorders in place of the message box, the desktop's browser and the internal browser, so a
// test can tell which way an address went: pedidas for the view, abertas for the desktop.
class GoogleMapaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::setMessageSink(&sink);
        shell::setAbreEndereco([this](const QUrl &u) {
            abertas << u;
            return true;
        });
        // a view that loads nothing: no test reaches the map service
        setFabricaDoNavegador([this](QWidget *pai, QString *motivo, const std::function<void(const QString &)> &f) -> QWidget * {
            // Read when the window asks for a view, not in SetUp, so a test may set the reason at
            // its start and still get the refusal.
            if (!motivoSemNavegador.isEmpty()) {
                *motivo = motivoSemNavegador;
                return nullptr;
            }
            // Keeps the window's failure callback, with which a test plays a page that stops.
            falhou = f;
            auto *v = new QWidget(pai);
            // The filter goes on before the view is returned, so the first address the window sets
            // is recorded too.
            v->installEventFilter(&pedidas);
            return v;
        });
    }
    void TearDown() override
    {
        // Both hooks capture the fixture, so they are taken out before it is destroyed. The
        // windows are closed while the message sink is still set.
        setFabricaDoNavegador({});
        shell::setAbreEndereco({});
        test::fechaJanelas([](QWidget *w) { return qobject_cast<TForm_GoogleMapa *>(w) != nullptr; });
        ui::setMessageSink(nullptr);
    }
    // The "q" value fully decoded, so tests compare plain address text and not percent signs.
    static QString q(const QUrl &u) { return QUrlQuery(u).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded); }
    // One fixed address whose text is "CAMPINAS,SP,RUA DAS FLORES 10,13010-000"; a second call in
    // the same test shows what the reused window does.
    TForm_GoogleMapa *campinas()
    {
        return MostraMapaDoEndereco(QStringLiteral("CAMPINAS"), QStringLiteral("SP"), QStringLiteral("RUA"), QStringLiteral("DAS FLORES"),
                                    QStringLiteral("10"), QStringLiteral("13010-000"), {}, {}, QStringLiteral("1"), QStringLiteral("X"));
    }

    test::TemporaryHome home;
    ui::RecordingMessageSink sink;
    QList<QUrl> abertas;
    PaginasPedidas pedidas;
    // Empty means that the factory makes a view.
    QString motivoSemNavegador;
    std::function<void(const QString &)> falhou;
};

TEST_F(GoogleMapaTest, addressTextJoinsTrimmedPieces)
{
    // Pieces are trimmed, then street type, name and number are joined by blanks and the groups by
    // commas. Empty groups keep their commas: SOROCABA with no street and no CEP gives
    // "SOROCABA,SP,,".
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

TEST_F(GoogleMapaTest, thePageInsideTheWindowGetsPathMapsAndAnEncodedQuery)
{
    // The last four arguments are padded with blanks to show below that the window's fields get
    // them trimmed, while the document number keeps its leading zeros.
    TForm_GoogleMapa *mapa = MostraMapaDoEndereco(QStringLiteral("CAMPINAS"), QStringLiteral("SP"), QStringLiteral("RUA"),
                                                  QStringLiteral("DAS FLORES"), QStringLiteral("10"), QStringLiteral("13010-000"),
                                                  QStringLiteral(" 11.222.333/0001-44 "), QStringLiteral(" FLORES LTDA "),
                                                  QStringLiteral(" 00000123 "), QStringLiteral(" ORDEM DE COLETA "));
    ASSERT_EQ(pedidas.urls.size(), 1);
    EXPECT_TRUE(abertas.isEmpty());
    ASSERT_NE(mapa->WebBrowser, nullptr);
    EXPECT_TRUE(mapa->isAncestorOf(mapa->WebBrowser));
    const QUrl u = pedidas.urls.first();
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
    // The QPointer becomes null if the first window is deleted, so the comparison below also fails
    // for a new window that happens to get the same memory address.
    TForm_GoogleMapa *outro = MostraMapaDoEndereco(QStringLiteral("RIO"), QStringLiteral("RJ"), QStringLiteral("RUA"),
                                                   QStringLiteral("A & B #2"), QStringLiteral("5"), QStringLiteral("20000-000"), {}, {},
                                                   QStringLiteral("1"), QStringLiteral("X"));
    EXPECT_EQ(outro, primeiro.data());
    ASSERT_EQ(pedidas.urls.size(), 2);
    EXPECT_EQ(pedidas.urls[1].path(), QStringLiteral("/maps"));
    // A raw "#" would start the fragment and cut the address after "RUA A & B ".
    EXPECT_EQ(pedidas.urls[1].fragment(), QString());
    EXPECT_EQ(q(pedidas.urls[1]), QStringLiteral("RIO,RJ,RUA A & B #2 5,20000-000"));
    // The URL goes through text and back, and its encoded query must hold no bare "&": one would
    // end the "q" value at "RUA A ".
    EXPECT_EQ(QUrl(pedidas.urls[1].toString()).query(QUrl::FullyEncoded).count(u'&'), 0);
    EXPECT_TRUE(abertas.isEmpty());
    EXPECT_TRUE(sink.texts().isEmpty());
}

TEST_F(GoogleMapaTest, withoutTheInternalBrowserThePageGoesToTheDesktopsOneWithAMessageOnce)
{
    motivoSemNavegador = QStringLiteral("motivo de teste");
    TForm_GoogleMapa *mapa = campinas();
    EXPECT_EQ(mapa->WebBrowser, nullptr);
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_EQ(q(abertas[0]), QStringLiteral("CAMPINAS,SP,RUA DAS FLORES 10,13010-000"));
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("O mapa não pode ser mostrado nesta janela (motivo de teste) e será aberto no "
                                                          "navegador do sistema.")});
    // The second address is opened on the desktop as well, but the explanation stays at one
    // message per window.
    campinas();
    EXPECT_EQ(abertas.size(), 2);
    EXPECT_EQ(sink.texts().size(), 1);
}

TEST_F(GoogleMapaTest, aPageWhoseProcessStopsGoesOnInTheDesktopsBrowser)
{
    TForm_GoogleMapa *mapa = campinas();
    ASSERT_NE(mapa->WebBrowser, nullptr);
    ASSERT_TRUE(falhou);
    // Calls the callback kept by the factory, as if the page had died after it was shown.
    falhou(QStringLiteral("o processo da página parou"));
    EXPECT_EQ(mapa->WebBrowser, nullptr);
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_EQ(q(abertas[0]), QStringLiteral("CAMPINAS,SP,RUA DAS FLORES 10,13010-000"));
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("O mapa não pode ser mostrado nesta janela (o processo da página parou) e será "
                                                          "aberto no navegador do sistema.")});
    // After a failure the window asks for no new view: the address goes straight to the desktop,
    // so pedidas still holds only the first page.
    campinas();
    EXPECT_EQ(abertas.size(), 2);
    EXPECT_EQ(pedidas.urls.size(), 1);
}

// The internal browser itself on a page of the disk.
TEST_F(GoogleMapaTest, theInternalBrowserShowsALocalPageInsideTheWindow)
{
    // An empty factory undoes the one from SetUp, so the window makes its real browser.
    setFabricaDoNavegador({});
    // the engine refuses its sandbox to root: a test that loads only its own page may turn it off
    if (os::runningAsAdministrator())
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QString arquivo = home.path() + QStringLiteral("/mapa.html");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><head><title>Mapa da coleta</title></head><body><p>RUA DAS FLORES 10</p></body></html>");
    f.close();

    // Made directly and not through MostraMapaDoEndereco, since the page is a local file; TearDown
    // finds the window by its type.
    auto *mapa = new TForm_GoogleMapa;
    mapa->resize(800, 600);
    mapa->show();
    mapa->abre(QUrl::fromLocalFile(arquivo));
    // A null WebBrowser means that the engine did not start on this machine, which skips the test
    // instead of failing it.
    if (!mapa->WebBrowser)
        GTEST_SKIP() << "the internal browser cannot start here: " << sink.texts().join(u' ').toStdString();
    // The SIGNAL text is looked up at run time, so the test needs no web engine header.
    QSignalSpy carregou(mapa->WebBrowser, SIGNAL(loadFinished(bool)));
    // wait() reports only signals that arrive while it runs, so those already counted are looked
    // at first.
    ASSERT_TRUE(carregou.count() > 0 || carregou.wait(30000)) << sink.texts().join(u' ').toStdString();
    EXPECT_TRUE(carregou.first().first().toBool());
    EXPECT_EQ(mapa->WebBrowser->property("title").toString(), QStringLiteral("Mapa da coleta"));
    EXPECT_TRUE(abertas.isEmpty());
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u' ').toStdString();
}

TEST_F(GoogleMapaTest, hostComesFromHostIniWhenSet)
{
    // Without an entry in Host.Ini the default applies. The same call gives the new host after the
    // save, so the first answer is not kept.
    EXPECT_EQ(servidorDeMapas(), QString::fromLatin1(ServidorDeMapasPadrao));
    os::IniFile ini(shell::caminhoDoHostIni());
    ini.writeString(QStringLiteral("Mapas"), QStringLiteral("Servidor"), QStringLiteral("http://mapas.exemplo.test:8080"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(servidorDeMapas(), QStringLiteral("http://mapas.exemplo.test:8080"));
    const QUrl u = enderecoDoMapa(servidorDeMapas(), QStringLiteral("X,Y"));
    // Scheme and port of the configured host stay, and only the path and the query are added.
    EXPECT_EQ(u.toString(), QStringLiteral("http://mapas.exemplo.test:8080/maps?q=X,Y"));
}

} // namespace
