/*
 * Follows a title to its printed bar code: CodigoBarra joins bank, due date, amount and the
 * driver's free field into the digits, LinhaDigitavel forms the typed line from them, and
 * PadraoBarras and Imagem turn them into elements and pixels. Expected digits are written out, the
 * pattern is also compared with the office encoder's, and the picture is read back by zbarimg,
 * which must be installed. The fixture registers the test drivers and resets the global printing
 * parameters around each of its tests.
 */
#include "collection/engine/CobCodBar.h"
#include "collection/engine/ParametrosDeImpressao.h"
#include "collection/engine/Titulo.h"
#include "collection/engine/tests/DriverDeTeste.h"
#include "platform/office/Barcode.h"

#include "collection/engine/tests/LeituraDeBarras.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

using namespace cv::collection;
using namespace cv::collection::teste;

namespace {

// Bank 001's free field is 19 characters; every other bank's 25. The test drivers answer the
// title's NossoNumero as the free field.
TbolTitulo &titulo(TbolTitulo &t, const QString &banco, QDate vencimento, std::int64_t centavos, const QString &livre)
{
    t.Cedente.ContaBancaria.Banco.setCodigo(banco);
    // An invalid date becomes an empty Data, which the bar code shows as a due-date factor of
    // 0000.
    t.DataVencimento = vencimento.isValid() ? Data::de(vencimento) : Data();
    t.ValorDocumento = Dinheiro::deCentavos(centavos);
    t.NossoNumero = livre;
    return t;
}

class BoletoCodigoBarra : public ::testing::Test {
protected:
    // The parameters are global, so they are cleared before and after: a fee switched on by one
    // test would change the amounts in the next.
    void SetUp() override { parametrosDeImpressao() = {}; }
    void TearDown() override { parametrosDeImpressao() = {}; }
    // Registered under three digits, though one case sets the bank as "1", so the code has to be
    // padded before the driver is looked up.
    DriverRegistrado b001 = DriverRegistrado::de<DriverCompleto>("001");
    DriverRegistrado b237 = DriverRegistrado::de<DriverCompleto>("237");
    DriverRegistrado b341 = DriverRegistrado::de<DriverCompleto>("341");
    DriverRegistrado b748 = DriverRegistrado::de<DriverCompleto>("748");
};

// Narrow/wide of the office encoder's symbol: bars and the gaps between them.
QString elementosDoEncoder(const QString &digitos)
{
    const cv::office::BarcodeSymbol s = cv::office::encodeBarcode(cv::office::BarcodeKind::Interleaved2of5, digitos);
    QList<QRectF> barras = s.dark;
    // The gaps are measured between neighbours, so the bars must run from left to right first.
    std::sort(barras.begin(), barras.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    QList<double> larguras;
    for (qsizetype i = 0; i < barras.size(); ++i) {
        // There is no gap before the first bar, so n bars give 2n - 1 elements, beginning and
        // ending with a bar.
        if (i > 0)
            larguras.append(barras[i].left() - barras[i - 1].right());
        larguras.append(barras[i].width());
    }
    // The narrowest element is the unit. The list must not be empty, since min_element would then
    // return an end iterator that cannot be read.
    const double estreito = *std::min_element(larguras.begin(), larguras.end());
    QString r;
    // The limit of 1.5 units lies between narrow and wide, so small rounding differences in the
    // coordinates do not change the result.
    for (double l : larguras)
        r += l > estreito * 1.5 ? u'1' : u'0';
    return r;
}

}  // namespace

TEST_F(BoletoCodigoBarra, ComposicaoELinhaDigitavel)
{
    struct Caso {
        QString banco;
        QDate vencimento;
        std::int64_t centavos;
        QString livre, codigo, linha;
    };
    // The code reads as bank, 9, check digit, factor, amount and free field. The first case is
    // 237, 9, 3, 1000, 0000010000 and then the 25 digits. The factor returns to 1000 on 22
    // February 2025, so 19 December 2026, 665 days later, gives 1665. In the last case the
    // eleven-digit amount makes the code 45 digits long instead of 44.
    const Caso casos[] = {
        {"237", QDate(2000, 7, 3), 10000, "1234567890123456789012345",
         "23793100000000100001234567890123456789012345",
         "23791.23454 67890.123457 67890.123457 3 10000000010000"},
        // Computed apart from this code: factor 9,000-day cycle from 22 February 2025.
        {"341", QDate(2026, 12, 19), 123456, "1090000012345678123456000",
         "34199166500001234561090000012345678123456000",
         "34191.09008 00012.345674 81234.560001 9 16650000123456"},
        // Bank 001: six zeros at positions 20-25 before its 19 characters.
        {"1", QDate(2026, 3, 15), 98765, "1234567000000012317",
         "00199138600000987650000001234567000000012317",
         "00190.00009 01234.567004 00000.123174 9 13860000098765"},
        // General check digit from remainders 1 and 0 (digit 0) is printed as 1.
        {"237", QDate(2000, 7, 3), 10000, "0000000000000000000000003",
         "23791100000000100000000000000000000000000003", ""},
        {"237", QDate(2000, 7, 3), 10000, "0000000000000000000000008",
         "23791100000000100000000000000000000000000008", ""},
        // Across the rollover.
        {"237", QDate(2025, 2, 22), 1, "1234567890123456789012345",
         "23797100000000000011234567890123456789012345", ""},
        // 100,000,000.00 or more keeps its eleven digits.
        {"748", QDate(1997, 10, 7), 12345678901LL, "1111111111222222222233333",
         "748910000123456789011111111111222222222233333", ""},
    };
    for (const Caso &c : casos) {
        TbolTitulo t;
        const auto codigo = titulo(t, c.banco, c.vencimento, c.centavos, c.livre).CodigoBarra();
        EXPECT_EQ(codigo->Codigo, c.codigo) << c.livre.toStdString();
        // An empty linha means that the case checks the code alone.
        if (!c.linha.isEmpty()) {
            EXPECT_EQ(codigo->LinhaDigitavel(), c.linha);
            // Fields of 11, 12, 12, 1 and 14 characters with four spaces between them make 54.
            EXPECT_EQ(codigo->LinhaDigitavel().size(), 54);
        }
    }
    // The drivers count themselves on construction and destruction, so zero shows that none made
    // for these titles is still held.
    EXPECT_EQ(driversVivos, 0);
}

TEST_F(BoletoCodigoBarra, TaxaBancariaSoComSIM)
{
    // Spaces around the flag are ignored but its case is not. With SIM the amount is 100.00 + 2.50
    // fee + 2.00 fine = 104.50; otherwise both additions are left out and 100.00 remains.
    const std::pair<QString, QString> casos[] = {
        {"SIM", "0000010450"}, {" SIM ", "0000010450"}, {"sim", "0000010000"}, {"", "0000010000"}, {"NAO", "0000010000"},
    };
    for (const auto &[flag, valor] : casos) {
        parametrosDeImpressao() = {flag, 2.50};
        TbolTitulo t;
        titulo(t, "237", QDate(2000, 7, 3), 10000, "1234567890123456789012345");
        t.ValorMulta = Dinheiro::deCentavos(200);
        // The amount starts at index 9, after bank (3), currency (1), check digit (1) and factor
        // (4).
        EXPECT_EQ(t.CodigoBarra()->Codigo.mid(9, 10), valor) << flag.toStdString();
    }
}

TEST_F(BoletoCodigoBarra, ValorArredondadoEVencimentoSemData)
{
    TbolTitulo t;
    titulo(t, "237", QDate(), 0, "1234567890123456789012345");
    // Given in ten-thousandths, because whole cents could not express the half cent to be rounded.
    t.ValorDocumento = Dinheiro::deDezMilesimos(1000050);   // 100.005: half a cent goes up
    const QString c = t.CodigoBarra()->Codigo;
    EXPECT_EQ(c.mid(5, 4), "0000");
    EXPECT_EQ(c.mid(9, 10), "0000010001");
}

TEST(BoletoPadraoBarras, ElementosDoInterleaved2de5)
{
    // Digits go in pairs, the first in the bars and the second in the gaps, with 1 for wide. For
    // "12", 10001 and 01001 interleave to 1001000011, between the start 0000 and the stop 100. An
    // odd count gets a zero in front, so "1" is drawn as "01". An empty code leaves just start and
    // stop.
    const std::pair<QString, QString> casos[] = {
        {"12", "00001001000011100"}, {"1", "00000100101001100"}, {"12A4", "Erro"}, {"", "0000100"},
    };
    for (const auto &[codigo, padrao] : casos) {
        TbolCobCodBar c;
        c.Codigo = codigo;
        EXPECT_EQ(c.PadraoBarras(), padrao) << codigo.toStdString();
    }
}

TEST(BoletoPadraoBarras, IgualAoDoCodigoDaPagina)
{
    for (const QString &digitos : {QStringLiteral("23793100000000100001234567890123456789012345"),
                                  QStringLiteral("00199138600000987650000001234567000000012317"),
                                  QStringLiteral("34199166500001234561090000012345678123456000")}) {
        TbolCobCodBar c;
        c.Codigo = digitos;
        const QString padrao = c.PadraoBarras();
        // 4 start elements, 5 for each of the 44 digits and 3 for the stop: 4 + 220 + 3 = 227.
        EXPECT_EQ(padrao.size(), 227);
        EXPECT_EQ(padrao, elementosDoEncoder(digitos));
    }
}

TEST(BoletoImagem, TamanhoBarrasEErro)
{
    TbolCobCodBar c;
    c.Codigo = "23793100000000100001234567890123456789012345";
    const QImage img = c.Imagem();
    // With narrow elements of 1 pixel and wide ones of 3, each digit takes 9: 4 + 44 × 9 + 5 =
    // 405.
    EXPECT_EQ(img.size(), QSize(405, 50));
    // Start: bar, space, bar, space, each one pixel; the last column is the stop's last bar.
    const auto preto = [&](int x) { return qGray(img.pixel(x, 25)) < 128; };
    EXPECT_TRUE(preto(0));
    EXPECT_FALSE(preto(1));
    EXPECT_TRUE(preto(2));
    EXPECT_FALSE(preto(3));
    EXPECT_TRUE(preto(404));
    // The first bar is dark in the top and bottom rows too, so it fills the whole height.
    EXPECT_TRUE(qGray(img.pixel(0, 0)) < 128 && qGray(img.pixel(0, 49)) < 128);

    TbolCobCodBar erro;
    // The letter makes the pattern invalid, so the picture must carry visible writing instead of
    // bars, at the usual height.
    erro.Codigo = "1234X";
    const QImage e = erro.Imagem();
    EXPECT_EQ(e.height(), 50);
    bool escrito = false;
    // Looks for one dark pixel in the upper left corner; which words are drawn there is not
    // checked.
    for (int y = 0; y < 25 && !escrito; ++y)
        for (int x = 0; x < 60 && !escrito; ++x)
            escrito = qGray(e.pixel(x, y)) < 128;
    EXPECT_TRUE(escrito);
    EXPECT_TRUE(lido(e).isEmpty());
}

TEST(BoletoImagem, LeituraIndependente)
{
    const QString codigos[] = {
        "23793100000000100001234567890123456789012345",   // the standard vector
        "34199166500001234561090000012345678123456000",   // 2026 due date
        "00199138600000987650000001234567000000012317",   // bank 001 with its zeros
        "23791100000000100000000000000000000000000003",   // check digit 1 from remainder 1
        "23797100000000000011234567890123456789012345",   // 22 February 2025, one cent
        "10491100000000000999876543210987654321098765",   // 14 October 2049
        "04199999901000000000000000000000000000000000",   // 21 February 2025, 1,000,000.00
        "74893000000000000000000000000000000000000000",   // no due date
        "99999999999999999999999999999999999999999999",
        "00000000000000000000000000000000000000000000",
        "39991000100000012345123456789012345678901234",
        "75691235400000999991111122222333334444455555",
    };
    for (const QString &codigo : codigos) {
        TbolCobCodBar c;
        c.Codigo = codigo;
        // The prefix shows that the reader recognised Interleaved 2 of 5. All the codes have 44
        // digits, an even count, so no zero is added and the digits must come back unchanged.
        EXPECT_EQ(lido(c.Imagem()), "I2/5:" + codigo);
    }
}
