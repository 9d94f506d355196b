// The pre-printed forms of the seven banks, printed through the print entry from the server's
// rows: golden page grids, the fee line of Blq0041, the name cut, the job's set-up.
#include "collection/printouts/tests/FixtureDoBloqueto.h"

#include "collection/printouts/Bloquetos.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

using namespace cv;
using namespace cv::collection::printouts;
using namespace cv::collection::printouts::teste;

namespace {

// Prints each form through ImprimeBloqueto and reads the recorded text job back as a character
// grid. The tests give each call of grade its own invoice number, since the rows it inserts stay
// in the database until the test ends.
class FormulariosDoBloqueto : public FixtureDoBloqueto {
protected:
    // The duplicata of one form: value 1,234.50, balance 1,000.00, discount 12.34, fee 3.50.
    QStringList grade(const char *numero, const char *conta, double taxa = 3.5)
    {
        fatura(numero, conta, 0, "1234567890", 1234.5, taxa);
        // fatura stores its amount as both the value and the balance, with no discount. This
        // update sets them apart, so a form that printed the balance 1,000.00 in place of the
        // value 1,234.50 would show in the grid.
        f->connection()->exec("Update CONTARECEBERDUPLICATA set Saldo=1000, Desconto=12.34, ValorJurosAoDia=0.41 where Fatura=:F",
                              {{"F", QLatin1String(numero)}});
        // Jobs of earlier calls are dropped first, so the count of one below speaks of this print
        // alone.
        impressos.clear();
        const ResultadoDoBloqueto r = ImprimeBloqueto("01", "F01", QLatin1String(numero), "001/001", "", false, "PADRAO", "NAO");
        EXPECT_EQ(r.situacao, ResultadoDoBloqueto::Situacao::Impresso) << numero;
        // No job, or more than one, gives an empty grid. The callers assert 32 rows before they
        // index it, so such a case ends the test there.
        return impressos.size() == 1 ? print::documentGrid(impressos.first()) : QStringList{};
    }
    void SetUp() override
    {
        // The base goes first because it creates f and inserts the payer that the update renames.
        // It can end before f exists, hence the check.
        FixtureDoBloqueto::SetUp();
        if (f)
            f->connection()->exec("Update CLIENTE set RazaoSocial='TRANSPORTADORA E DISTRIBUIDORA VALE LTDA', CobCep='13010000' "
                                  "where Cnpj='11.222.333/0001-44'");
    }
};

} // namespace

TEST_F(FormulariosDoBloqueto, eachBanksFormMatchesItsGoldenGrid)
{
    CV_REQUIRE_ENGINE();
    struct Caso { const char *conta, *banco, *numero; };
    // The forms and golden files use four digits for the bank, while the fixture's accounts hold
    // three: account 705 has bank 001 and is compared with Blq0001.txt.
    const Caso casos[] = {{"705", "0001", "00000701"}, {"706", "0104", "00000702"}, {"707", "0399", "00000703"},
                          {"708", "0237", "00000704"}, {"709", "0041", "00000705"}, {"710", "0353", "00000706"},
                          {"711", "0356", "00000707"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.banco);
        const QStringList g = grade(c.numero, c.conta);
        ASSERT_EQ(g.size(), 32);
        EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("collection/printouts/tests/golden/Blq%1.txt").arg(QLatin1String(c.banco))));
        const print::TextSettings &s = impressos.first().settings;
        EXPECT_EQ(s.title, QStringLiteral("Bloqueto: ") + QLatin1String(c.numero));
        EXPECT_EQ(s.columns, 120);
        EXPECT_EQ(s.lpi, print::LinesPerInch::Oito);
        // Bank 0356 is the one form expected in the narrower 20 cpp pitch; the other six share 12
        // cpp.
        EXPECT_EQ(s.pitch, QLatin1String(c.banco) == QLatin1String("0356") ? print::Pitch::S20cpp : print::Pitch::S12cpp);
        EXPECT_EQ(s.printer, print::PrinterModel::Epson);
        EXPECT_FALSE(s.preview.enabled);
    }
}

TEST_F(FormulariosDoBloqueto, blq0041PrintsTheFeeLineForAnyFeeButZeroAndTheFeeAlways)
{
    CV_REQUIRE_ENGINE();
    struct Caso { const char *numero; double taxa; bool linha15; const char *valor; };
    // The texts are eight characters wide and right-aligned, as printed: -2.0 gives three blanks
    // and "-2,00". The negative case shows that the test is for zero, not for a positive fee.
    const Caso casos[] = {{"00000711", -2.0, true, "   -2,00"}, {"00000712", 0.0, false, "    0,00"}, {"00000713", 3.5, true, "    3,50"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.numero);
        const QStringList g = grade(c.numero, "709", c.taxa);
        ASSERT_EQ(g.size(), 32);
        // instruction 2 is empty: the line is the blank and the fee
        EXPECT_EQ(g[14].trimmed().isEmpty(), !c.linha15) << g[14].toStdString();
        if (c.linha15)
            EXPECT_EQ(g[14].mid(1, 9), QStringLiteral(" ") + QLatin1String(c.valor));
        // This second place, on the sixteenth row, shows the fee even at zero, when row 14 of the
        // grid stays blank.
        EXPECT_EQ(g[15].mid(73, 8), QLatin1String(c.valor));
        EXPECT_EQ(g[15].mid(1, 8), QStringLiteral("TERCEIRA"));
    }
}

TEST_F(FormulariosDoBloqueto, aFortyCharacterNameIsCutTo29ExceptOnBlq0356)
{
    CV_REQUIRE_ENGINE();
    const QString nome = QStringLiteral("TRANSPORTADORA E DISTRIBUIDORA VALE LTDA");
    const QStringList g0001 = grade("00000721", "705");
    ASSERT_EQ(g0001.size(), 32);
    // The 29 letters end in "DISTRIBUIDOR", and the 8 blanks fill the 37 columns read. Comparing
    // the blanks too proves the cut, which a test of the beginning alone would miss.
    EXPECT_EQ(g0001[19].mid(5, 37), nome.left(29) + QString(8, u' '));
    const QStringList g0356 = grade("00000722", "711");
    ASSERT_EQ(g0356.size(), 32);
    EXPECT_EQ(g0356[19].mid(9, nome.size()), nome);
}
