/*
 * Tries the 26 registered banks with one sample title and compares check digits, free fields, bar
 * codes and printed texts with values written out here. Bar codes and digitable lines are rebuilt
 * by small functions of this file, so the engine is not measured against its own arithmetic. The
 * usual path is to fill the sample, change what the case needs and call the engine, which needs
 * the drivers registered first; the fixture sees to that. Other tests hold the operations a bank
 * lacks, and values that are not numbers, to exact error messages.
 */
#include "collection/banks/Arquivos240.h"
#include "collection/banks/Bancos.h"
#include "collection/engine/Cobranca.h"
#include "collection/engine/DriverDeBanco.h"
#include "collection/engine/ProtocoloDeBancos.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/Titulo.h"
#include "shell/DigitoVerificador.h"
#include "shell/Formatacao.h"

#include "collection/engine/tests/LeituraDeBarras.h"

#include "collection/engine/tests/MensagemDoErro.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace cv::collection;
using cv::collection::teste::mensagemDoErro;
using cv::collection::teste::lido;

namespace {

struct BoletoBancos : ::testing::Test {
    static void SetUpTestSuite() { registraBancos(); }
};

// The sample title every bank is tried with.
void amostra(TbolTitulo &t, const QString &banco)
{
    // The literals in the tests below follow from these values, so changing one upsets whole
    // tables. NossoNumero has just five digits, which makes each bank's padding visible. A second
    // call on the same title restores the fields set here.
    t.Cedente.ContaBancaria.Banco.setCodigo(banco);
    t.Cedente.ContaBancaria.CodigoAgencia = "0123";
    t.Cedente.ContaBancaria.DigitoAgencia = "4";
    t.Cedente.ContaBancaria.NumeroConta = "56789";
    t.Cedente.ContaBancaria.DigitoConta = "0";
    t.Cedente.CodigoCedente = "1234567";
    t.Cedente.DigitoCodigoCedente = "8";
    t.Carteira = "18";
    t.NossoNumero = "12345";
    t.SeuNumero = "998877";
    t.EspecieDocumento = TEspecieDocumento::edDuplicataMercantil;
    t.DataVencimento = Data::de(QDate(2026, 12, 31));
    t.DataDocumento = Data::de(QDate(2026, 12, 1));
    t.ValorDocumento = Dinheiro::deCentavos(15075);
}

// The bar code put together apart from the engine: bank, currency 9, general digit, factor,
// value in cents, then the free field (bank 001's behind six zeros).
int mod11Geral(const QString &d)
{
    // Weights run from 2 to 9 starting at the right, then begin again at 2.
    int s = 0, w = 2;
    for (qsizetype i = d.size() - 1; i >= 0; --i) {
        s += (d[i].unicode() - u'0') * w;
        w = w == 9 ? 2 : w + 1;
    }
    // r lies between 1 and 11, since s % 11 is 0 to 10. Both 10 and 11 become 1, so the digit is
    // never 0.
    const int r = 11 - s % 11;
    return r == 0 || r == 1 || r >= 10 ? 1 : r;
}
int mod10Geral(const QString &d)
{
    // Weights alternate 2 and 1 from the right, and taking 9 from a two-digit product equals
    // adding its digits: 12345 gives 1 + 4 + 6 + 2 + 2 = 15, so the digit is 5.
    int s = 0, w = 2;
    for (qsizetype i = d.size() - 1; i >= 0; --i) {
        int p = (d[i].unicode() - u'0') * w;
        s += p > 9 ? p - 9 : p;
        w = 3 - w;
    }
    // Without the first branch a sum ending in 0 would give 10, which is two digits.
    return s % 10 == 0 ? 0 : 10 - s % 10;
}
QString codigoEsperado(const QString &banco, QDate vencimento, std::int64_t centavos, const QString &livre)
{
    // The due date factor has four digits. It counts days from 7 October 1997, reaches 9999 on 21
    // February 2025 and starts again at 1000 the day after. 31 December 2026 lies 677 days behind
    // that restart and gets 1677; the modulo turns it back to 1000 after the next 9999.
    const QDate virada(2025, 2, 22);
    const qint64 fator = vencimento >= virada ? 1000 + virada.daysTo(vencimento) % 9000
                                              : QDate(1997, 10, 7).daysTo(vencimento);
    // The literals for bank 001 have 19 characters; six zeros bring them to the 25 of a free
    // field.
    const QString campo = banco == "001" ? "000000" + livre : livre;
    // Makes 43 digits: three of bank, the 9, four of factor, ten of value and 25 of free field.
    // The check digit is computed over these and goes in as the fifth, which gives 44.
    const QString semDigito = banco + "9" + QString::number(fator).rightJustified(4, u'0') +
                              QString::number(centavos).rightJustified(10, u'0') + campo;
    return semDigito.left(4) + QString::number(mod11Geral(semDigito)) + semDigito.mid(4);
}
QString linhaEsperada(const QString &c)
{
    // The digitable line reorders the 44 digits: bank, currency and the first five of the free
    // field, then its other twenty in two tens, each of the three groups followed by its modulo 10
    // digit; then the general digit, the factor and the value. 10 + 11 + 11 + 1 + 14 makes 47.
    const QString a = c.left(4) + c.mid(19, 5), b = c.mid(24, 10), d = c.mid(34, 10);
    return a + QString::number(mod10Geral(a)) + b + QString::number(mod10Geral(b)) + d +
           QString::number(mod10Geral(d)) + c.mid(4, 1) + c.mid(5, 14);
}

// For an outside checker: one line per boleto made here.
void registraBoleto(const TbolTitulo &t, const QString &codigo, const QString &linha)
{
    // Nothing is written unless the environment variable names a directory, so an ordinary run
    // leaves no file.
    const QString pasta = qEnvironmentVariable("CV_BOLETO_OUT");
    if (pasta.isEmpty())
        return;
    QFile f(QDir(pasta).filePath("boletos.txt"));
    // Append lets the calls of one run add up; lines of earlier runs stay as well until the file
    // is removed.
    ASSERT_TRUE(f.open(QIODevice::Append | QIODevice::Text));
    // Ten-thousandths become cents by whole-number division; 15075 cents are then written as
    // 150.75, with the last part filled to two digits.
    const qint64 c = t.ValorDocumento.dezMilesimos() / 100;
    const QString valor = QStringLiteral("%1.%2").arg(c / 100).arg(c % 100, 2, 10, QChar(u'0'));
    f.write((codigo + u' ' + linha + u' ' + t.DataVencimento.paraQDate().toString(Qt::ISODate) + u' ' + valor + u'\n')
                .toUtf8());
}

// Has to stay in ascending order: RegistroENomes compares it as it stands with the sorted list of
// registered drivers.
const char *const kCodigos[] = {"001", "008", "021", "033", "038", "041", "104", "151", "237",
                                "244", "275", "291", "320", "341", "347", "353", "356", "389",
                                "394", "399", "409", "422", "453", "479", "745", "748"};

}  // namespace

TEST_F(BoletoBancos, RegistroENomes)
{
    registraBancos();   // again: one entry each
    QStringList esperados;
    for (const char *c : kCodigos)
        esperados << QStringLiteral("TbolBanco") + QLatin1String(c);
    QStringList registrados = driversRegistrados();
    registrados.sort();
    EXPECT_EQ(registrados, esperados);

    // 008 and 353 share a name, so a name alone does not identify a bank.
    const std::pair<const char *, const char *> nomes[] = {
        {"001", "BANCO DO BRASIL"}, {"008", "Banco Santander"}, {"021", "BANESTES"}, {"033", "BANESPA"},
        {"038", "BANESTADO"}, {"041", "BANRISUL"}, {"104", "Caixa Econ. Federal"}, {"151", "Nossa Caixa"},
        {"237", "BRADESCO"}, {"244", "Banco Cidade"}, {"275", "Banco Real S.A."}, {"291", "BCN"},
        {"320", "BICBANCO"}, {"341", "Banco Itaú S.A."}, {"347", "SUDAMERIS"}, {"353", "Banco Santander"},
        {"356", "Banco Real ABN AMRO"}, {"389", "Banco Mercantil Brasil"}, {"394", "BMC"}, {"399", "HSBC"},
        {"409", "UNIBANCO"}, {"422", "Banco Safra"}, {"453", "Banco RURAL S.A"}, {"479", "Bank Boston"},
        {"745", "CITIBANK"}, {"748", "SICREDI"}};
    for (const auto &[codigo, nome] : nomes) {
        TbolBanco b;
        b.setCodigo(codigo);
        EXPECT_EQ(b.Nome(), QString::fromUtf8(nome)) << codigo;
    }
}

// Digits and free fields of the sample title, computed apart from the product's rules.
TEST_F(BoletoBancos, CodigoDeBarrasDeCadaBanco)
{
    // Bank, digit of the Nosso Número, free field. For 237 the free field is agency 0123,
    // portfolio 18, the number in eleven digits, account 0056789 and a 0. Bank 399 has three check
    // digits. 151 is not in the table because it makes no bar code; it is tried after the loop.
    const std::tuple<const char *, const char *, const char *> casos[] = {
        {"001", "6", "1234567000001234518"},       {"008", "5", "0123000567890012345500000"},
        {"021", "2", "0001234500000056789202158"}, {"033", "5", "1231234567000000001234517"},
        {"038", "5", "1123056789000000012345500"}, {"041", "5", "2112312345670000012304108"},
        {"104", "5", "0000012345012300001234567"}, {"237", "2", "0123180000001234500567890"},
        {"244", "5", "1232345678180000123455000"}, {"275", "2", "0123005678900000000012345"},
        {"291", "5", "1231234567000000001234517"}, {"320", "5", "5234567800000000000012345"},
        {"341", "6", "0180001234560123567893000"}, {"347", "9", "1230123456700001234500000"},
        {"353", "5", "0123000567890012345500000"}, {"356", "2", "0123005678920000000012345"},
        {"389", "0", "0123000001234500012345672"}, {"394", "5", "5234567800000000000012345"},
        {"399", "543", "1234567000000001234536562"}, {"409", "5", "0426123101234000001234558"},
        {"422", "5", "7012300123456780000123452"}, {"453", "8", "0123000056789000123458000"},
        {"479", "5", "0012345670000000000123459"}, {"745", "5", "5234567800000000000012345"},
        {"748", "9", "1126212345901230434567107"},
    };
    for (const auto &[banco, digito, livre] : casos) {
        SCOPED_TRACE(banco);
        TbolTitulo t;
        amostra(t, banco);
        EXPECT_EQ(t.DigitoNossoNumero(), digito);
        EXPECT_EQ(chamaGetCampoLivreCodigoBarra(t), livre);
        const auto codigo = t.CodigoBarra();
        // Built from the literal and not from the engine's free field, so the assembly of the bar
        // code is checked on its own.
        const QString esperado = codigoEsperado(banco, QDate(2026, 12, 31), 15075, livre);
        EXPECT_EQ(codigo->Codigo, esperado);
        QString linha = codigo->LinhaDigitavel();
        linha.remove(u'.').remove(u' ');
        EXPECT_EQ(linha, linhaEsperada(esperado));
        // Reads the bars back from the drawn picture, so the Interleaved 2 of 5 symbol itself is
        // checked and not just the number behind it.
        EXPECT_EQ(lido(codigo->Imagem()), "I2/5:" + esperado);
        registraBoleto(t, codigo->Codigo, linha);
    }
    // For 151 the digit can be computed although the bar code is refused.
    TbolTitulo t;
    amostra(t, "151");
    EXPECT_EQ(t.DigitoNossoNumero(), "8");
    EXPECT_EQ(mensagemDoErro([&] { t.CodigoBarra(); }),
              QString::fromUtf8("Geração de boleto bancário não está disponível para o banco 151 - Nossa Caixa"));
}

TEST_F(BoletoBancos, CasosDeBorda)
{
    struct Caso {
        const char *banco;
        std::function<void(TbolTitulo &)> ajuste;
        const char *digito;   // nullptr: not checked
        // nullptr leaves out the bar code too; such a case tests the digit alone.
        const char *livre;
    };
    using T = TbolTitulo &;
    // The digits for 237 agree with weights 2 to 7 from the right over portfolio and number: 19
    // with 00000000001 sums to 67, remainder 1, written P; ending in 2 it sums to 69, remainder 3,
    // so 8; 09 with 00000000010 gives 66 and 0. With portfolio 80 bank 244 carries SeuNumero
    // 998877 in place of NossoNumero. Bank 399 holds the due date as day of the year plus last
    // digit of the year, 1 February 2027 as 0327, and no date as 0000.
    const Caso casos[] = {
        {"001", [](T t) { t.NossoNumero = "00000000005"; }, "X", "1234567000000000518"},
        {"001", [](T t) { t.Carteira = "7"; }, nullptr, "123456700000123457 "},
        {"237", [](T t) { t.Carteira = "19"; t.NossoNumero = "00000000001"; }, "P", nullptr},
        {"237", [](T t) { t.Carteira = "19"; t.NossoNumero = "00000000002"; }, "8", nullptr},
        {"237", [](T t) { t.Carteira = "09"; t.NossoNumero = "00000000010"; }, "0", nullptr},
        // A short number is its own last eleven, zeros in front.
        {"237", [](T t) { t.NossoNumero = "123"; }, nullptr, "0123180000000012300567890"},
        {"237", [](T t) { t.NossoNumero = "12345678901234"; }, nullptr, "0123184567890123400567890"},
        {"244", [](T t) { t.Carteira = "80"; }, nullptr, "1232345678800000000998877"},
        {"244", [](T) {}, nullptr, "1232345678180000123455000"},
        {"399", [](T t) { t.DataVencimento = Data(); }, "554", "1234567000000001234500002"},
        {"399", [](T t) { t.DataVencimento = Data::de(QDate(2027, 2, 1)); }, "545", "1234567000000001234503272"},
        // Fifteen digits above 2,147,483,647: 999999999999974 + 1234567 + 311226.
        {"399", [](T t) { t.NossoNumero = "9999999999999"; }, "744", nullptr},
        {"104", [](T t) { t.NossoNumero = "123456789012"; }, nullptr, "3456789012012300001234567"},
        {"341",
         [](T t) {
             // Gives the free field 109, 12345678, its digit 0, agency 0057, account 12345, a 7
             // and three zeros.
             t.Cedente.ContaBancaria.CodigoAgencia = "0057";
             t.Cedente.ContaBancaria.NumeroConta = "12345";
             t.Carteira = "109";
             t.NossoNumero = "12345678";
         },
         "0", "1091234567800057123457000"},
        {"021", [](T t) { t.NossoNumero = "00000004"; t.Cedente.ContaBancaria.NumeroConta = "00000012345"; }, nullptr,
         "0000000400000012345202168"},
        {"021", [](T t) { t.NossoNumero = "00000001"; t.Cedente.ContaBancaria.NumeroConta = "00000012345"; }, nullptr,
         "0000000100000012345202180"},
        {"041",
         [](T t) {
             // The free field takes the first eight of the ten digits, 00000001, so this case and
             // the next, whose number ends in 00, expect the same text.
             t.Cedente.ContaBancaria.CodigoAgencia = "100";
             t.NossoNumero = "0000000123";
         },
         nullptr, "2110012345670000000104168"},
        {"041",
         [](T t) {
             t.Cedente.ContaBancaria.CodigoAgencia = "100";
             t.NossoNumero = "0000000100";
         },
         nullptr, "2110012345670000000104168"},
    };
    for (const Caso &c : casos) {
        TbolTitulo t;
        amostra(t, c.banco);
        // Has to come after the sample, which would overwrite the case's values.
        c.ajuste(t);
        SCOPED_TRACE(std::string(c.banco) + " " + t.NossoNumero.toStdString());
        if (c.digito)
            EXPECT_EQ(t.DigitoNossoNumero(), c.digito);
        if (c.livre) {
            EXPECT_EQ(chamaGetCampoLivreCodigoBarra(t), c.livre);
            // Portfolio 7 is filled to two places with a blank on the right, and the free field
            // lets that through.
            if (QString(c.livre).contains(u' ')) {
                // The blank reaches the bar code's check digit, which refuses it.
                EXPECT_THROW(t.CodigoBarra(), cv::shell::ErroDeConversao);
                // No code was made, so there is nothing to measure or record.
                continue;
            }
            const auto codigo = t.CodigoBarra();
            EXPECT_EQ(codigo->Codigo.size(), 44);
            QString linha = codigo->LinhaDigitavel();
            // remove changes linha in place and returns it, so the bare digits are recorded,
            // without dots and blanks.
            registraBoleto(t, codigo->Codigo, linha.remove(u'.').remove(u' '));
        }
    }
}

// Bank 237's bar code carries the same eleven digits as its check digit and its print: the
// last eleven of the stored number, whatever stands in front of them (portfolio, zeros).
TEST_F(BoletoBancos, BradescoTomaOsOnzeUltimosDoNossoNumero)
{
    const std::pair<const char *, const char *> casos[] = {
        {"00000000045", "00000000045"},    // 11, zeros in front: as before
        {"12345678901", "12345678901"},    // 11, a digit in front: the title's own number
        {"90000000001", "90000000001"},
        {"1800000000045", "00000000045"},  // portfolio + 11, zeros: as before
        {"1812345678901", "12345678901"},  // portfolio + 11
        {"00012345678901", "12345678901"}, // 14 characters, zeros in front
        {"12345678901234", "45678901234"}, // 14 characters
    };
    for (const auto &[guardado, onze] : casos) {
        SCOPED_TRACE(guardado);
        TbolTitulo t;
        amostra(t, "237");
        t.NossoNumero = guardado;
        // Agency and portfolio stand in front, account 0056789 and a 0 behind. The 18 comes from
        // Carteira and is expected even where the stored number has no portfolio in front.
        const QString livre = QStringLiteral("012318") + QLatin1String(onze) + QStringLiteral("00567890");
        EXPECT_EQ(chamaGetCampoLivreCodigoBarra(t), livre);
        EXPECT_EQ(t.CodigoBarra()->Codigo, codigoEsperado("237", QDate(2026, 12, 31), 15075, livre));
        // the printed number names the same eleven digits
        QString agencia, nosso, carteira, especie;
        ASSERT_TRUE(chamaFormatarBoleto(t, agencia, nosso, carteira, especie));
        // The print has the form 18 / 00000012345-2, so the number begins behind five characters.
        EXPECT_EQ(nosso.mid(5, 11), QLatin1String(onze));
    }
}

TEST_F(BoletoBancos, PaisComAsMesmasRegras)
{
    // Lengths from 1 to 15 digits, so that numbers shorter and longer than a bank's field are both
    // compared.
    const QStringList numeros = {"1", "12345", "9876543", "00000000005", "314159265358979"};
    const std::pair<const char *, const char *> digitoECampo[] = {
        {"008", "353"}, {"320", "394"}, {"320", "745"}, {"033", "291"}};
    for (const QString &n : numeros)
        for (const auto &[a, b] : digitoECampo) {
            TbolTitulo ta, tb;
            amostra(ta, a);
            amostra(tb, b);
            ta.NossoNumero = tb.NossoNumero = n;
            EXPECT_EQ(ta.DigitoNossoNumero(), tb.DigitoNossoNumero()) << a << b;
            EXPECT_EQ(chamaGetCampoLivreCodigoBarra(ta), chamaGetCampoLivreCodigoBarra(tb)) << a << b;
            QString x[4], y[4];
            chamaFormatarBoleto(ta, x[0], x[1], x[2], x[3]);
            chamaFormatarBoleto(tb, y[0], y[1], y[2], y[3]);
            // 033 prints the cedente's code, 123/234567-8 for the sample, and 291 the account,
            // 123/056789-0. That text must differ; for this pair the other three are not compared.
            if (QLatin1String(a) == QLatin1String("033"))
                EXPECT_NE(x[0], y[0]);
            else
                EXPECT_TRUE(std::equal(x, x + 4, y)) << a << b;
        }
    for (const QString &n : numeros) {
        TbolTitulo r, a, c, rural;
        amostra(r, "275");
        amostra(a, "356");
        amostra(c, "151");
        amostra(rural, "453");
        // These four banks are compared on the last nine digits: 314159265358979 becomes
        // 265358979, shorter numbers stay whole.
        r.NossoNumero = a.NossoNumero = c.NossoNumero = rural.NossoNumero = n.right(9);
        r.Cedente.ContaBancaria.DigitoConta = "7";
        a.Cedente.ContaBancaria.DigitoConta = "7";
        EXPECT_EQ(r.DigitoNossoNumero(), a.DigitoNossoNumero());
        const QString lr = chamaGetCampoLivreCodigoBarra(r), la = chamaGetCampoLivreCodigoBarra(a);
        // The free fields of 275 and 356 differ in one place, the twelfth character: 275 has the
        // account digit there, 356 the digit of the Nosso Número. It is left out of this
        // comparison and checked on its own below.
        EXPECT_EQ(lr.left(11) + lr.mid(12), la.left(11) + la.mid(12));
        EXPECT_EQ(lr.mid(11, 1), "7");
        EXPECT_EQ(la.mid(11, 1), a.DigitoNossoNumero());
        EXPECT_EQ(c.DigitoNossoNumero(), rural.DigitoNossoNumero());
    }
}

TEST_F(BoletoBancos, TextosImpressos)
{
    struct Caso {
        const char *banco, *agencia, *nosso, *carteira, *especie;
    };
    // Blanks at the end, as in the portfolio "18 ", belong to the expected text.
    const Caso casos[] = {
        {"001", "0123.00001234567.8", "00000012345.6", "18", ""},
        {"008", "0123/00056789-0", "0012345-5", "18 ", ""},
        {"021", "0123/00000056789-0", "00012345-2", "8", ""},
        {"033", "123/234567-8", "0012345-5", "18 ", ""},
        {"038", "123/056789-0", "00000012345-5", "18 ", ""},
        {"041", "123/1234567-8", "0000012345.5", "18", "DM"},
        {"104", "0123.00000056789.0", "0000012345.5", "18", "DM"},
        {"151", "0123.00000056789.0", "0000012345.8", "18", "DM"},
        {"237", "0123-4/1234567-8", "18 / 00000012345-2", "18", ""},
        {"244", "0123.00000056789.0", "0000012345.5", "18", "01"},
        {"275", "0123/0056789-0", "000000000012345-2", "8", ""},
        {"291", "123/056789-0", "0012345-5", "18 ", ""},
        {"320", "0123/1234567", "000000000012345-5", "18 ", ""},
        {"341", "0123/56789-0", "018/00012345-6", "018", ""},
        {"347", "0123.00000056789.0", "0000012345.9", "18", "01"},
        {"353", "0123/00056789-0", "0012345-5", "18 ", ""},
        {"356", "0123/0056789-2", "000000000012345", "18", "RC"},
        {"389", "0123 / 001234567", "00000123450", "18 ", ""},
        {"394", "0123/1234567", "000000000012345-5", "18 ", ""},
        {"399", "0123/56789", "0000000012345-543", "18 ", ""},
        {"409", "0123-4/56789-0", "1/0000012345-5/8", "18 ", ""},
        {"422", "0123/56789", "000012345-5", "8", ""},
        {"453", "0123.1234567.8", "0012345.8", "18", "DM"},
        {"479", "0123/56789-0", "00000000012345-5", "18 ", ""},
        {"745", "0123/1234567", "000000000012345-5", "18 ", ""},
        {"748", "0123.04/34567", "(padrão)", "18", ""},
    };
    for (const Caso &c : casos) {
        TbolTitulo t;
        amostra(t, c.banco);
        // The starting text tells a field the driver leaves alone from one it sets to empty; 748
        // leaves the Nosso Número alone.
        QString a = "(padrão)", n = "(padrão)", ca = "(padrão)", e = "(padrão)";
        ASSERT_TRUE(chamaFormatarBoleto(t, a, n, ca, e));
        EXPECT_EQ(QStringList({a, n, ca, e}),
                  QStringList({c.agencia, QString::fromUtf8(c.nosso), c.carteira, c.especie}))
            << c.banco;
    }
    // Kind tables: a kind outside a bank's table prints nothing.
    const std::tuple<const char *, TEspecieDocumento, const char *> especies[] = {
        {"104", TEspecieDocumento::edFatura, "FAT"},   {"151", TEspecieDocumento::edFatura, "FT"},
        {"244", TEspecieDocumento::edRecibo, "05"},    {"347", TEspecieDocumento::edDuplicataServico, "08"},
        {"347", TEspecieDocumento::edCheque, ""},      {"356", TEspecieDocumento::edFatura, "RC"},
        {"453", TEspecieDocumento::edWarrant, ""},     {"041", TEspecieDocumento::edTriplicataServico, "TS"},
    };
    // One kind has several texts: edFatura prints FAT at 104, FT at 151 and RC at 356, which
    // prints RC for the sample's edDuplicataMercantil as well.
    for (const auto &[banco, especie, texto] : especies) {
        TbolTitulo t;
        amostra(t, banco);
        t.EspecieDocumento = especie;
        QString a, n, c, e = "(padrão)";
        chamaFormatarBoleto(t, a, n, c, e);
        EXPECT_EQ(e, texto) << banco;
    }
}

TEST_F(BoletoBancos, DigitoDuploDoBanrisulIgualNosTresCaminhos)
{
    // The first digit is modulo 10, the second modulo 11 with weights 2 to 7 over the number and
    // the first digit. 00000001 gives 8, then 16 + 3 = 19, remainder 8, so 3. 00000016 gives 6,
    // then 34 with remainder 1, which has no single digit; the first is raised to 7, and 36 leaves
    // 3, so the pair is 78.
    const std::pair<const char *, const char *> linhas[] = {
        {"00000001", "83"}, {"00000005", "90"}, {"00000020", "89"}, {"00000016", "78"}, {"00000000", "00"}, {"00000019", "02"}};
    for (const auto &[n, d] : linhas)
        EXPECT_EQ(cv::shell::DigitoDuploNossoNumero(n), d) << n;

    // A fixed seed gives the same 12,000 numbers on every run, so a failure can be repeated.
    QRandomGenerator gerador(130);
    for (int i = 0; i < 12000; ++i) {
        const QString n = QString::number(gerador.bounded(100000000)).rightJustified(8, u'0');
        const QString tela = cv::shell::DigitoDuploNossoNumero(n);
        // Not const, because the modulo 11 step can raise the last digit in place, from 6 to 7 for
        // 00000016. The first digit therefore has to be read from the string after that call.
        QString laser = n + cv::shell::DigitoModulo10(n);
        const QString d2Laser = cv::shell::DigitoModulo11(laser, 7, false);
        QString campo = n + Mod10(n);
        const QString d2Campo = Mod11Ajustado(campo, 7, false);
        // ASSERT stops at the first number that differs instead of reporting thousands.
        ASSERT_EQ(tela, laser.right(1) + d2Laser) << n.toStdString();
        ASSERT_EQ(tela, campo.right(1) + d2Campo) << n.toStdString();
    }
}

TEST_F(BoletoBancos, RemessaERetornoIndisponiveis)
{
    const std::pair<const char *, const char *> somenteBoleto[] = {
        {"021", "BANESTES"}, {"038", "BANESTADO"}, {"151", "Nossa Caixa"}, {"244", "Banco Cidade"},
        {"275", "Banco Real S.A."}, {"291", "BCN"}, {"347", "SUDAMERIS"}, {"353", "Banco Santander"},
        {"399", "HSBC"}, {"409", "UNIBANCO"}, {"422", "Banco Safra"}, {"479", "Bank Boston"}};
    for (const auto &[cod, nome] : somenteBoleto) {
        const QString codigo = QLatin1String(cod);
        TbolCobranca c;
        TbolTitulo t;
        c.Titulos.Adicionar(t);
        // A line put in beforehand, like the title above, shows whether a refused call touches
        // what it was given.
        QStringList linhas{"linha"};
        const QString sufixo = QStringLiteral(" não está disponível para o banco %1 - %2").arg(codigo, QString::fromUtf8(nome));
        EXPECT_EQ(mensagemDoErro([&] { chamaGerarRemessa(codigo, c, linhas); }),
                  QString::fromUtf8("Geração de arquivo remessa") + sufixo);
        const QString arquivo = codigo == QLatin1String("347") ? "remessa" : "retorno";
        EXPECT_EQ(mensagemDoErro([&] { chamaLerRetorno(codigo, c, linhas); }),
                  QString::fromUtf8("Processamento de arquivo ") + arquivo + sufixo);
        EXPECT_EQ(linhas, QStringList{"linha"});
        EXPECT_EQ(c.Titulos.Count(), 1);
    }
    TbolCobranca c;
    QStringList linhas;
    // A layout whose writer a bank lacks, now that every bank with files writes CNAB 400.
    c.LayoutArquivo = TLayoutArquivo::laCNAB400;
    // Serves as the CNAB 240 writer; the empty function passed beside it is the one CNAB 400
    // needs, and it has to end in the message and not in a call to it.
    const GeradorDeRemessa so240 = [](TbolCobranca &, QStringList &) { return true; };
    EXPECT_EQ(mensagemDoErro([&] { gerarRemessaPorLayout("041", c, linhas, so240, {}); }),
              QString::fromUtf8("A geração de arquivo remessa para o banco 041 não está disponível"));
    // A code without a driver is refused with a message that depends on what was asked, the files
    // or the name.
    EXPECT_EQ(mensagemDoErro([&] { chamaGerarRemessa("999", c, linhas); }),
              QString::fromUtf8("Processamento de arquivos remessa / retorno para o banco 999 não está disponível"));
    EXPECT_EQ(mensagemDoErro([&] { chamaGetNomeBanco("999"); }), QString::fromUtf8("O banco 999 não está disponível"));
}

TEST_F(BoletoBancos, ValorNaoNumericoNomeiaBancoEPropriedade)
{
    TbolTitulo t;
    amostra(t, "104");
    // The free field needs the agency as a number, so 01-3 is refused; the message names the bank,
    // the property and the stored text.
    t.Cedente.ContaBancaria.CodigoAgencia = "01-3";
    EXPECT_EQ(mensagemDoErro([&] { chamaGetCampoLivreCodigoBarra(t); }),
              QString::fromUtf8("Banco 104 - Caixa Econ. Federal: CodigoAgencia \"01-3\" não é um número válido"));

    // Also restores the agency spoiled above, so that for 341 the account is the only wrong value.
    amostra(t, "341");
    t.Cedente.ContaBancaria.NumeroConta = "A2345";
    EXPECT_EQ(mensagemDoErro([&] { t.DigitoNossoNumero(); }),
              QString::fromUtf8("Banco 341 - Banco Itaú S.A.: NumeroConta \"A2345\" não é um número válido"));

    amostra(t, "748");
    // The message quotes the stored text with its blanks, not a trimmed copy.
    t.Cedente.ContaBancaria.CodigoAgencia = " 12x ";
    EXPECT_EQ(mensagemDoErro([&] { t.DigitoNossoNumero(); }),
              QString::fromUtf8("Banco 748 - SICREDI: CodigoAgencia \" 12x \" não é um número válido"));

    // A stored letter still prints as it is.
    amostra(t, "001");
    t.Cedente.DigitoCodigoCedente = "X";
    QString a, n, c, e;
    chamaFormatarBoleto(t, a, n, c, e);
    EXPECT_EQ(a, "0123.00001234567.X");
}

TEST_F(BoletoBancos, SegundoDigitoPublicadoDoBanrisul)
{
    const auto driver = criaDriver("TbolBanco041");
    ASSERT_TRUE(driver);
    // The operation is looked up by name and by the signature given here, so both have to match
    // what the driver publishes; the null check comes before any call.
    const auto *op = driver->operacaoOutra<QString(const TbolTitulo &)>("CalcularDigitoNossoNumero2");
    ASSERT_TRUE(op);
    // Weights to 9; on remainder 1 the last digit is raised and the digit computed again.
    const std::pair<const char *, const char *> casos[] = {{"12345", "5"}, {"6", "8"}};
    // 12345 sums to 10 + 12 + 12 + 10 + 6 = 50, remainder 6, so the digit is 5. 6 gives 12,
    // remainder 1; raised to 7 it gives 14, remainder 3, so 8. The sums run over the stored number
    // alone, without its modulo 10 digit.
    for (const auto &[numero, digito] : casos) {
        TbolTitulo t;
        amostra(t, "041");
        t.NossoNumero = numero;
        EXPECT_EQ((*op)(t), digito) << numero;
    }
}
