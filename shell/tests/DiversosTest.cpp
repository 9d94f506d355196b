/*
 * Checks a set of general helpers: amounts in words, the tax sentence, spreadsheet column letters,
 * SQL lists built from ticked items, window centring, grey pictures, screen capture and help. The
 * text helpers are compared with exact strings, blanks and padding included. The helpers that
 * speak to the user are run with a recording sink in scope, so their messages can be read back and
 * counted. The capture test works inside a temporary home directory and needs an active window.
 */
#include "shell/Diversos.h"
#include "shell/DiversosTela.h"
#include "platform/ui/MessageSink.h"

#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace cv::shell;

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

TEST(DiversosTest, AmountInWords)
{
    // Without cents the words end in a blank before the asterisks begin, so the blank inside these
    // strings is part of the result. The wording is matched literally, including the missing E in
    // "UM MILHAO UM REAIS".
    struct Case {
        double valor;
        const char *palavras;   // before the asterisks
    } cases[] = {
        {1234.56, "UM MIL E DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"},
        {100, "CEM REAIS "},
        {1000000, "UM MILHAO DE REAIS "},
        {0.50, "CINQUENTA CENTAVOS DE REAIS"},
        {0.01, "UM CENTAVO DE REAL"},
        {1, "UM REAL "},
        {2000000000, "DOIS BILHOES DE REAIS "},
        {1000001, "UM MILHAO UM REAIS "},
        {1001000, "UM MILHAO E UM MIL REAIS "},
        {21, "VINTE E UM REAIS "},
        {101, "CENTO E UM REAIS "},
        {115.15, "CENTO E QUINZE REAIS E QUINZE CENTAVOS"},
        {1.01, "UM REAL E UM CENTAVO"},
        {999999999999.99, "NOVECENTOS E NOVENTA E NOVE BILHOES E NOVECENTOS E NOVENTA E NOVE "
                          "MILHOES E NOVECENTOS E NOVENTA E NOVE MIL E NOVECENTOS E NOVENTA E "
                          "NOVE REAIS E NOVENTA E NOVE CENTAVOS"},
    };
    for (const Case &c : cases) {
        const QString r = ValorPorExtenso(c.valor);
        // Checked apart from the text because leftJustified does not cut a longer string, so the
        // comparison below would not notice words that run past 250.
        EXPECT_EQ(r.size(), 250) << c.valor;
        EXPECT_EQ(r, QString(c.palavras).leftJustified(250, '*')) << c.valor;
    }
    // Zero is returned bare, without the asterisks that fill the other amounts up to 250
    // characters.
    EXPECT_EQ(ValorPorExtenso(0), "ZERO");
    EXPECT_EQ(ValorPorExtenso(-2), QString("DOIS REAIS NEGATIVO").leftJustified(250, '*'));
}

TEST(DiversosTest, TaxTransparencySentence)
{
    const QString inicio = "Lei da Transparencia - Valor Aproximado dos Tributos deste Servico - R$ ";
    // The regime chooses the rate and the ICMS is added on top. For SIMPLES NACIONAL 1000 x 6,44%
    // = 64,40, plus 120 gives 184,40; for LUCRO REAL 200 x 9,25% = 18,50, plus 10 gives 28,50. An
    // unknown regime leaves the ICMS alone. Blanks around the name are ignored, and the last
    // argument, 99, shows up in none of the results.
    struct Case {
        const char *regime;
        double total, icms;
        const char *valor;
    } cases[] = {
        {"SIMPLES NACIONAL", 1000, 120, "184,40"},
        {" LUCRO PRESUMIDO ", 100, 0, "3,65"},
        {"LUCRO REAL", 200, 10, "28,50"},
        {"LUCRO ESTIMADO", 200, 10, "28,50"},
        {"OUTRO", 1000, 12.5, "12,50"},
        {"SIMPLES NACIONAL", 12.5, 0, "0,80"},     // 0,805: half to the even cent
        {"SIMPLES NACIONAL", 13.5, 0, "0,87"},     // 0,8694
    };
    for (const Case &c : cases)
        EXPECT_EQ(TextoLeiDaTransparencia(c.regime, c.total, c.icms, 99), inicio + c.valor) << c.regime;
}

TEST(DiversosTest, SmallHelpers)
{
    // Counted from zero and without a zero letter: 103 is 3x26 + 25, which gives the third letter,
    // C, followed by Z.
    const std::pair<int, const char *> colunas[] = {{0, "A"}, {25, "Z"}, {26, "AA"},
                                                     {51, "AZ"}, {52, "BA"}, {103, "CZ"}};
    for (const auto &[i, letra] : colunas)
        EXPECT_EQ(LetraDaColuna(i), letra) << i;

    // The code is the part before the dash. A quote inside it is doubled, so that D'AVILA stays
    // one SQL literal.
    EXPECT_EQ(ListaSqlDosMarcados(QStringList{"01 - Matriz", "02 - Filial"}), "( '01', '02' )");
    EXPECT_EQ(ListaSqlDosMarcados(QStringList{}), "(  )");
    EXPECT_EQ(ListaSqlDosMarcados(QStringList{"D'AVILA - x"}), "( 'D''AVILA' )");

    QListWidget lista;
    for (const char *t : {"01 - Matriz", "02 - Filial", "03 - Outra"}) {
        // Passing the list as parent adds the item to it and gives it ownership, so nothing is
        // deleted by hand.
        auto *item = new QListWidgetItem(t, &lista);
        item->setCheckState(QString(t).startsWith("02") ? Qt::Unchecked : Qt::Checked);
    }
    EXPECT_EQ(ListaSqlDosMarcados(&lista), "( '01', '03' )");

    cv::ui::RecordingMessageSink sink;
    EXPECT_TRUE(ValidaTextoDePesquisa("abc"));
    EXPECT_TRUE(sink.messages.isEmpty());
    // Six characters long, but two once the outer blanks are dropped, and the minimum is three.
    EXPECT_FALSE(ValidaTextoDePesquisa("  ab  "));
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, "Para efetuar uma pesquisa, digite no minimo 3 ou mais caracteres!");

    EXPECT_EQ(SeVariant(true, 1, "x"), QVariant(1));
    EXPECT_EQ(SeVariant(false, 1, "x"), QVariant("x"));
}

TEST(DiversosTest, CentringAndGreyPicture)
{
    QWidget imagem, form;
    imagem.resize(800, 600);
    form.resize(200, 100);
    CentralizaForm(&form, &imagem);
    EXPECT_EQ(form.pos(), QPoint(300, 250));
    form.resize(1001, 801);
    CentralizaForm(&form, &imagem);
    // (800-1001)/2 and (600-801)/2 are both -100,5, and integer division cuts toward zero.
    // Rounding down would place the window at -101.
    EXPECT_EQ(form.pos(), QPoint(-100, -100));   // larger than the picture

    QImage cores(2, 1, QImage::Format_RGB32);
    cores.setPixel(0, 0, qRgb(255, 0, 0));
    cores.setPixel(1, 0, qRgb(10, 200, 30));
    QLabel label;
    label.setPixmap(QPixmap::fromImage(cores));
    ImagemEmCinza(&label);
    const QImage cinza = label.pixmap().toImage();
    EXPECT_EQ(qRed(cinza.pixel(0, 0)), 76);    // 255 x 299/1002 = 76,09
    EXPECT_EQ(qGreen(cinza.pixel(0, 0)), 76);
    // The three parts add up to 123,96, so the expected 124 also shows that the sum is rounded and
    // not cut off.
    EXPECT_EQ(qBlue(cinza.pixel(1, 0)), 124);  // 2,98 + 117,56 + 3,41
}

TEST(DiversosTest, ScreenCaptureAndHelp)
{
    // Created before the capture, because the picture is written below the home directory and must
    // not land in the real one.
    cv::test::TemporaryHome home;
    cv::ui::RecordingMessageSink sink;

    QWidget janela;
    janela.resize(120, 80);
    janela.show();
    QApplication::setActiveWindow(&janela);
    // Not every platform plugin activates a window on request. The skip leaves the whole test, so
    // the help checks at the end do not run either.
    if (QApplication::activeWindow() != &janela)
        GTEST_SKIP() << "no active window on this platform";
    if (!QImageReader::supportedImageFormats().contains("jpeg"))
        GTEST_SKIP() << "no JPEG writer";
    const QString caminho = CapturaTelaArquivo();
    EXPECT_TRUE(caminho.startsWith(QDir(home.path()).filePath("img/IMG")));
    EXPECT_TRUE(caminho.endsWith(".jpeg"));
    // IMG, fourteen characters that vary, and the extension with its dot.
    EXPECT_EQ(QFileInfo(caminho).fileName().size(), 3 + 14 + 5);
    EXPECT_EQ(QImage(caminho).size(), QSize(120, 80));
    // The function that returns the path is silent; CapturaTela below is the one that reports to
    // the user.
    EXPECT_TRUE(sink.messages.isEmpty());
    CapturaTela();
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.startsWith("Tela Capturada com Sucesso na pasta "));

    // Drops the capture message so that the count below refers to the help call alone.
    sink.clear();
    AbreAjuda("nao_existe", "topico");
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.startsWith("Erro ao abrir Ajuda! \rO arquivo de ajuda "));
    EXPECT_TRUE(sink.messages[0].text.endsWith(QString::fromUtf8("nao_existe.chm não pode ser encontrado ")));
}

}  // namespace
