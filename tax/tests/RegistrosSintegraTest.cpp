// The records keep values as the file's model does: cuts, upper case where marked, low bits,
// defaults, list operations and the computed tax amounts.
#include "tax/sintegra/Registros.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cv::tax::sintegra;
using cv::text::Currency;

namespace {

// Amounts built here pass through fromDouble, so they carry the same four-decimal rounding that
// the first test checks.
Currency dinheiro(double v) { return Currency::fromDouble(v); }

}  // namespace

TEST(MoedaDeQuatroCasas, roundsHalvesToEvenAtTheFourthDecimalAndTruncatesForFields)
{
    // raw counts ten-thousandths; centavos and milesimos are what truncated(2) and truncated(3)
    // give. For 1234.5678 that is 12345678, 123456 and 1234567: the cut drops digits and does not
    // round the cents up to 123457.
    struct Caso { double valor; std::int64_t raw; std::int64_t centavos; std::int64_t milesimos; };
    const Caso casos[] = {
        {1234.5678, 12345678, 123456, 1234567},
        {0.009, 90, 0, 9},
        {0.00005, 0, 0, 0},        // half: to the even 0
        {0.00015, 2, 0, 0},        // half: to the even 2
        {0.00025, 2, 0, 0},
        {12.345, 123450, 1234, 12345},
        {-12.345, -123450, -1234, -12345},   // truncated toward zero, not down
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.valor);
        const Currency m = Currency::fromDouble(c.valor);
        EXPECT_EQ(m.raw(), c.raw);
        EXPECT_EQ(m.truncated(2), c.centavos);
        EXPECT_EQ(m.truncated(3), c.milesimos);
    }
    // Sums work on the raw integers: 105000 + 2500 = 107500.
    EXPECT_EQ((dinheiro(10.5) + dinheiro(0.25)).raw(), 107500);
    // 7 % of 0.05 is 0.0035, which still fits four decimals exactly and so is raw 35.
    EXPECT_EQ(dinheiro(0.05).percent(dinheiro(7)).raw(), 35);
}

TEST(RegistrosSintegra, textsAreCutAndUpperCasedOnlyWhereMarked)
{
    // The lambdas below hold these records by reference, so the records must be declared before
    // the table and outlive the loop that calls it.
    TSintegraReg50_unico r50;
    TSintegraReg55_unico r55;
    TSintegraReg61_unico r61;
    TSintegraReg70_unico r70;
    TSintegraReg71_unico r71;
    TSintegraReg74_unico r74;
    TSintegraReg75_unico r75;
    TSintegraReg60R_unico r60r;
    // poeLe sets a property and reads it back from the same record, which lets one loop cover
    // records of different types. The cut counts characters, punctuation included: the 18
    // characters of 11.222.333/0001-81 keep their first 14, not 14 digits.
    struct Caso { const char *quem; std::function<QString(const QString &)> poeLe; const char *dado; const char *lido; };
    const Caso casos[] = {
        {"50 UF", [&](const QString &v) { r50.setUF(v); return r50.UF(); }, "sp", "SP"},
        {"50 Serie", [&](const QString &v) { r50.setSerie(v); return r50.Serie(); }, "abcd", "ABC"},
        {"50 CNPJ with punctuation", [&](const QString &v) { r50.setCNPJ(v); return r50.CNPJ(); }, "11.222.333/0001-81", "11.222.333/000"},
        {"55 UFFavorecido", [&](const QString &v) { r55.setUFFavorecido(v); return r55.UFFavorecido(); }, "rs", "RS"},
        {"55 NumConvenio", [&](const QString &v) { r55.setNumConvenio(v); return r55.NumConvenio(); }, "1234567890123456789012345678901234567890", "123456789012345678901234567890"},
        {"61 Serie", [&](const QString &v) { r61.setSerie(v); return r61.Serie(); }, "d1", "D1"},
        {"61 SubSerie stays", [&](const QString &v) { r61.setSubSerie(v); return r61.SubSerie(); }, "ab", "ab"},
        {"70 UF stays", [&](const QString &v) { r70.setUF(v); return r70.UF(); }, "sp", "sp"},
        {"70 Serie one character", [&](const QString &v) { r70.setSerie(v); return r70.Serie(); }, "UNI", "U"},
        {"70 CFOP", [&](const QString &v) { r70.setCFOP(v); return r70.CFOP(); }, "5.353", "5.35"},
        {"71 UFRemetDest stays", [&](const QString &v) { r71.setUFRemetDest(v); return r71.UFRemetDest(); }, "mg", "mg"},
        {"74 UF stays", [&](const QString &v) { r74.setUF(v); return r74.UF(); }, "pr", "pr"},
        {"75 DescricaoProd", [&](const QString &v) { r75.setDescricaoProd(v); return r75.DescricaoProd(); }, "12345678901234567890123456789012345678901234567890123456", "12345678901234567890123456789012345678901234567890123"},
        {"75 CodNCM", [&](const QString &v) { r75.setCodNCM(v); return r75.CodNCM(); }, "1234567890", "12345678"},
        {"60R CodProduto", [&](const QString &v) { r60r.setCodProduto(v); return r60r.CodProduto(); }, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMN"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.poeLe(QString::fromUtf8(c.dado)), QString::fromUtf8(c.lido)) << c.quem;
}

TEST(RegistrosSintegra, integersKeepTheLowBitsOfTheirStorage)
{
    TSintegraReg50_unico r50;
    TSintegraReg54_unico r54;
    TSintegraReg60I_unico r60i;
    TSintegraReg60M_unico r60m;
    TSintegraReg71_unico r71;
    // Values go in and come out as int, so a row can pass more than the field stores. A 16-bit
    // field drops multiples of 65536: 70000 leaves 4464, and 40000 in a signed one reads 40000 -
    // 65536 = -25536. A one-byte field keeps the remainder by 256, so 264 reads 8.
    struct Caso { const char *quem; std::function<int(int)> poeLe; int dado; int lido; };
    const Caso casos[] = {
        {"50 Modelo 1", [&](int v) { r50.setModelo(v); return r50.Modelo(); }, 1, 1},
        {"50 Modelo one byte", [&](int v) { r50.setModelo(v); return r50.Modelo(); }, 256, 0},
        {"50 Modelo 257", [&](int v) { r50.setModelo(v); return r50.Modelo(); }, 257, 1},
        {"60I NumItem 16 bits", [&](int v) { r60i.setNumItem(v); return r60i.NumItem(); }, 70000, 4464},
        {"60M NumSequencial unsigned", [&](int v) { r60m.setNumSequencial(v); return r60m.NumSequencial(); }, 65535, 65535},
        {"54 NumItem signed 16 bits", [&](int v) { r54.setNumItem(v); return r54.NumItem(); }, 70000, 4464},
        {"54 NumItem negative past 32767", [&](int v) { r54.setNumItem(v); return r54.NumItem(); }, 40000, -25536},
        {"71 NFModelo full 16 bits", [&](int v) { r71.setNFModelo(v); return r71.NFModelo(); }, 256, 256},
        {"71 Modelo one byte", [&](int v) { r71.setModelo(v); return r71.Modelo(); }, 264, 8},
    };
    // Rows on the same record run one after another; each sets its value before reading it, so
    // what an earlier row left behind does not matter.
    for (const Caso &c : casos)
        EXPECT_EQ(c.poeLe(c.dado), c.lido) << c.quem;
}

TEST(RegistrosSintegra, newRecordsStartEmptyWithTheirNestedListsAndDefaults)
{
    TSintegraReg50_lista lista;
    // Add returns a reference to the record just appended, so it can be filled or checked in place
    // without looking it up by index.
    TSintegraReg50_unico &r = lista.Add();
    // The four nested lists can be asked for their Count at once on a new record; nobody has to
    // create them first.
    EXPECT_EQ(r.Aliquotas().Count() + r.Registro54().Count() + r.Registro51().Count() + r.Registro53().Count(), 0);
    EXPECT_EQ(r.TipoEmitente(), TTipoEmitente::tpeProprio);
    EXPECT_EQ(r.Situacao(), TSitNotaFiscal::nfNormal);
    // An unset date is an invalid QDate, not today or some first day, so code that writes the
    // field has to allow for it.
    EXPECT_TRUE(r.CNPJ().isEmpty() && r.Frete().isZero() && !r.Data().isValid() && r.Numero() == 0);

    TSintegraReg60D_Lista d;
    // The tax situation of a new 60D record is the text 0 and not an empty string; with it the
    // computed ICMS is zero.
    EXPECT_EQ(d.Add().SitTributaria(), QStringLiteral("0"));
    EXPECT_TRUE(d.Items(0).ValorICMS().isZero());

    TSintegraReg70_Lista l70;
    // This second list of the same type stays apart: adding to the list inside the record must
    // leave its Count at 0.
    TSintegraReg71_Lista topo;
    TSintegraReg70_unico &r70 = l70.Add();
    EXPECT_EQ(r70.ModFrete(), TModalidadeFrete::frCIF);
    r70.Registro71().Add();
    EXPECT_EQ(r70.Registro71().Count(), 1);
    EXPECT_EQ(topo.Count(), 0);

    // A nested list may be handed another list, which the record then fills in place.
    auto outra = std::make_shared<TSintegraReg71_Lista>();
    outra->Add();
    outra->Add();
    // The record shares the list it is given instead of copying its entries. The two entries added
    // before show through the record, and the one added through the record brings outra to 3.
    r70.setRegistro71(outra);
    EXPECT_EQ(r70.Registro71().Count(), 2);
    r70.Registro71().Add();
    EXPECT_EQ(outra->Count(), 3);
}

TEST(RegistrosSintegra, record74IgnoresTheHolderCnpjOfOwnGoods)
{
    TSintegraReg74_unico r;
    // A new record starts as tpo1, the one setting under which this test expects setCNPJ to be
    // ignored.
    EXPECT_EQ(r.TipoPosse(), TTipoPosse::tpo1);
    r.setCNPJ(QStringLiteral("11222333000181"));
    EXPECT_TRUE(r.CNPJ().isEmpty());
    // The order of calls matters: the possession type has to leave tpo1 before the CNPJ is set, or
    // the number is dropped without an error. The 17 digits are then cut to 14.
    r.setTipoPosse(TTipoPosse::tpo2);
    r.setCNPJ(QStringLiteral("11222333000181999"));
    EXPECT_EQ(r.CNPJ(), QStringLiteral("11222333000181"));
    r.setTipoPosse(TTipoPosse::tpo1);   // a stored CNPJ stays
    // Back under tpo1 the setter does nothing at all: it neither stores 99 nor empties the number
    // already there.
    r.setCNPJ(QStringLiteral("99"));
    EXPECT_EQ(r.CNPJ(), QStringLiteral("11222333000181"));
}

TEST(ListasSintegra, deleteItemsAndClearWithTheIndexError)
{
    TSintegraReg75_Lista l;
    // Clearing a list that never had an entry is allowed and must not raise the index error.
    EXPECT_NO_THROW(l.Clear());
    for (const char *c : {"A", "B", "C"})
        l.Add().setCodProduto(QString::fromLatin1(c));
    // Deleting the first entry moves the rest down, so B takes index 0 and valid indexes are now 0
    // and 1.
    l.Delete(0);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Items(0).CodProduto(), QStringLiteral("B"));
    // 2 equals the Count, the first index past the end, and -1 lies just below the start.
    for (int ruim : {2, -1}) {
        // A try block is used because the message is compared as well as the type; it must carry
        // the index that was asked for. ADD_FAILURE reports a missing error and lets the other
        // index still run.
        try {
            l.Items(ruim);
            ADD_FAILURE() << "no error for " << ruim;
        } catch (const ErroDeIndiceDaLista &e) {
            EXPECT_STREQ(e.what(), ("List index out of bounds (" + std::to_string(ruim) + ")").c_str());
        }
    }
    EXPECT_THROW(l.Delete(5), ErroDeIndiceDaLista);
    EXPECT_EQ(l.Count(), 2) << "a bad Delete changes nothing";
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

TEST(ListasSintegra, entriesAndExitsCountTheRateEntriesByTheirCfop)
{
    TSintegraReg50_lista l;
    auto &a = l.Add();
    // The counts go over the rate entries of all records, not over the records, and follow the
    // first digit of the CFOP. Here 1102, 2102 and 3101 are entries, 5102 and 7101 are exits, and
    // the entry without a CFOP falls in neither count.
    a.Aliquotas().Add().setCFOP(QStringLiteral("1102"));
    a.Aliquotas().Add().setCFOP(QStringLiteral("5102"));
    auto &b = l.Add();
    b.Aliquotas().Add().setCFOP(QStringLiteral("2102"));
    b.Aliquotas().Add();
    b.Aliquotas().Add().setCFOP(QStringLiteral("7101"));
    b.Aliquotas().Add().setCFOP(QStringLiteral("3101"));
    EXPECT_EQ(l.QuantEntradas(), 3);
    EXPECT_EQ(l.QuantSaidas(), 2);
}

TEST(ListasSintegra, computedIcmsHalvesToEvenAndAccumulatedTotals)
{
    // icms is the raw amount in ten-thousandths. A four-digit situacao is a rate with two
    // decimals: 1700 is 17 %, so 1000 gives 170, raw 1700000, while the letter F gives zero. At
    // 0.5 %, a base of 0.01 makes raw 0.5, which goes to 0, and 0.03 makes raw 1.5, which goes to
    // 2.
    struct Caso { const char *quem; double base; const char *situacao; double aliquota; std::int64_t icms; };
    const Caso casos[] = {
        {"60D 17%", 1000.0, "1700", 0, 1700000},
        {"60D letter code", 1000.0, "F", 0, 0},
        {"61 0.05 at 7%", 0.05, nullptr, 7.0, 35},
        {"61 exact half down to even", 0.01, nullptr, 0.5, 0},
        {"61 exact half up to even", 0.03, nullptr, 0.5, 2},
        {"60I 7%", 100.0, "0700", 0, 70000},
    };
    for (const Caso &c : casos) {
        std::int64_t obtido = 0;
        const QString quem = QString::fromLatin1(c.quem);
        // The start of the row's name picks the record type, so a new row needs the right prefix.
        // Any other name lands in the last branch, which takes its rate from aliquota and never
        // reads situacao, null in those rows.
        if (quem.startsWith(u"60D")) {
            TSintegraReg60D_unico r;
            r.setBaseCalcICMS(c.base);
            r.setSitTributaria(QString::fromLatin1(c.situacao));
            obtido = r.ValorICMS().raw();
        } else if (quem.startsWith(u"60I")) {
            TSintegraReg60I_unico r;
            r.setBaseICMS(c.base);
            r.setSitTributaria(QString::fromLatin1(c.situacao));
            obtido = r.ValorICMS().raw();
        } else {
            TSintegraReg61_unico r;
            r.setBaseICMS(c.base);
            r.setAliquota(c.aliquota);
            obtido = r.ValorICMS().raw();
        }
        EXPECT_EQ(obtido, c.icms) << c.quem;
    }
    TSintegraReg60A_Lista a;
    // The total of a list without entries is zero, not an error.
    EXPECT_TRUE(a.TotalAcumulado().isZero());
    a.Add().setValorAcumulado(10.5);
    a.Add().setValorAcumulado(0.25);
    EXPECT_EQ(a.TotalAcumulado(), Currency::fromRaw(107500));
    TSintegraReg60D_Lista d;
    d.Add().setValorAcumulado(0.1);
    d.Add().setValorAcumulado(0.2);
    EXPECT_EQ(d.TotalAcumulado(), Currency::fromRaw(3000)) << "exact in money, not 0.30000000000000004";
}
