/*
 * The first test swaps the function that opens web addresses for one that records them, then
 * creates each registered page screen by class name and checks the address it asked for. The
 * second saves pictures in a temporary home and looks them up by name.
 */
#include "platform/os/InstallFolder.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/LogoDeCliente.h"
#include "shell/PaginaWeb.h"

#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::shell;

TEST(PaginaWeb, eachScreenOpensItsPageAndThePostalSearchFollowsTheChoice)
{
    QList<QUrl> abertas;
    // The lambda holds abertas by reference, so the hook is reset at the end of the test, before
    // the list goes out of scope.
    setAbreEndereco([&abertas](const QUrl &u) {
        abertas << u;
        return true;
    });
    registraPaginasWeb();
    ASSERT_EQ(paginasWeb().size(), 10);
    for (const PaginaWeb &p : paginasWeb()) {
        abertas.clear();
        std::unique_ptr<QWidget> tela(ui::createScreen(QString::fromLatin1(p.classe)));
        ASSERT_NE(tela, nullptr) << p.classe;
        EXPECT_EQ(tela->windowTitle(), QString::fromUtf8(p.legenda));
        ASSERT_EQ(abertas.size(), 1) << p.classe;
        EXPECT_TRUE(abertas[0].isValid());
        EXPECT_EQ(abertas[0].scheme().left(4), QStringLiteral("http"));
    }
    std::unique_ptr<QWidget> correio(ui::createScreen(QStringLiteral("TForm_ConsultaSiteCorreio")));
    auto *combo = correio->findChild<QComboBox *>(QStringLiteral("ComboBox_Tipo"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 10);
    EXPECT_EQ(combo->currentText(), QStringLiteral("CEP por Localidade/Logradouro"));
    EXPECT_TRUE(abertas.last().toString().endsWith(QStringLiteral("Metodo=menuLogradouro")));
    // Index 9 is the last of the ten entries; selecting it is enough to open an address, with no
    // button pressed.
    combo->setCurrentIndex(9);
    EXPECT_TRUE(abertas.last().toString().endsWith(QStringLiteral("Metodo=menuCepPromocional")));
    setAbreEndereco({});
}

TEST(LogoDeCliente, picturesComeFromTheInstallationsImgFolderByName)
{
    cv::test::TemporaryHome home;
    QDir().mkpath(home.path() + QStringLiteral("/img"));
    QImage img(12, 7, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(home.path() + QStringLiteral("/img/QRImage_VRK.png")));
    // This picture does exist one level above img, so the null result for "../segredo" shows a
    // refused name, not a missing file.
    ASSERT_TRUE(img.save(home.path() + QStringLiteral("/segredo.png")));
    TForm_LogoDeCliente logos;
    EXPECT_EQ(logos.imagem(QStringLiteral("VRK ")).size(), QSize(12, 7));
    EXPECT_TRUE(logos.imagem(QStringLiteral("OUTRA")).isNull());
    EXPECT_TRUE(ImagemDaInstalacao(QStringLiteral("../segredo")).isNull());
}
