// The CONEMB files (3.0A, 3.1 and 4.0) as the shippers read them: whole files from fixture bills for each version and
// variant against their golden files, the bill record's field rules as tables, the trailer's sum
// exact to the cent, and a value too long for its field refusing the file by the bill's name.
#include "edi/export/Conemb.h"

#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::edi::exporta;

namespace {

// Shared on purpose: clienteConemb uses it as the client's CNPJ, each fixture bill as sender and
// freight payer, and comEmbarcador as the particular shipper's CNPJ. Give one of them another
// value and the shipper variants would no longer meet the bills. The files carry its digits alone,
// 41522007000150.
const QString kEmbarcador = QStringLiteral("41.522.007/0001-50");

// The context is fixed in full so that the output is repeatable. The installation name is the one
// parameter, since several rules branch on it; the default name stands for an installation without
// special rules in these tables.
ContextoConemb contextoConemb(const QString &instalacao = QStringLiteral("CARROVELOX"))
{
    ContextoConemb c;
    c.instalacao = instalacao;
    c.razaoSocialDaEmpresa = QStringLiteral("TRANSPORTES CARROVELOX LTDA");
    // Dates and names in the expected values come from this clock: 15062026 for a bill without an
    // emission date, and 1506 followed by 0907 inside the proposed file names. Changing it means
    // changing the golden files too.
    c.agora = QDateTime(QDate(2026, 6, 15), QTime(9, 7, 31));
    c.transportadora = {QStringLiteral("TRANSPORTES CARROVELOX LTDA"), QStringLiteral("12.345.678/0001-95")};
    // Equals what proximoNumero gives for the client's stored 00041, so tests that skip that call
    // still write a consistent pair of context and client.
    c.numero = QStringLiteral("00042");
    return c;
}

// The client holds the counters as last stored, before the file under test takes its number. The
// tests read both: 00041 leads to 00042, and the Doccob counter 7 leads to the 008 in ZANQUESA's
// file names.
ClienteEdi clienteConemb()
{
    ClienteEdi c;
    c.cnpj = kEmbarcador;
    // Decoded from UTF-8 because the name has accented letters, which puts non-ASCII text through
    // the writers and into the golden comparison.
    c.razaoSocial = QString::fromUtf8("CONFECÇÕES ALGODÃO LTDA");
    c.caixaPostalDoCliente = QStringLiteral("ALGODAO");
    c.caixaPostalDaTransportadora = QStringLiteral("CARROVELOX");
    c.conemb = QStringLiteral("00041");
    c.doccob = QStringLiteral("7");
    return c;
}

// A bill with `notas` invoices numbered from 5001, series "1".
ConhecimentoConemb conhecimentoConemb(const QString &controle, int notas)
{
    // Every amount below differs from the others, so a field written in the wrong place shows up
    // as a wrong number and not as a lucky match. The tests change single fields of the returned
    // bill and leave the rest alone.
    ConhecimentoConemb k;
    k.servico = QStringLiteral("01");
    k.filialLancamento = QStringLiteral("01");
    k.controle = controle;
    k.filialOrigem = QStringLiteral("01");
    k.cnpjRemetente = kEmbarcador;
    k.cnpjResponsavelPeloFrete = kEmbarcador;
    k.serieDoConhecimento = QStringLiteral("UNI");
    // The bill number is the tail of the control number: 000000009411 gives 009411. Shipper D's
    // case in the 3.0A table expects these six digits, while the control number itself fills
    // twelve.
    k.conhecimento = controle.right(6);
    k.dataDeEmissao = QDate(2026, 6, 10);
    k.cifFob = QStringLiteral("CIF");
    // Written with two implied decimals in seven digits, so 12.3 appears as 0001230.
    k.peso = 12.3;
    // Differs from the calculation base below so that a test can tell which of the two was written
    // at position 62: the CONEMB tests expect 123450 there, from this field, and the MANEMB test
    // expects 100000, from the bill's own base.
    k.freteTotal = 1234.5;
    k.freteBaseDeCalculo = 1000;   // never written: the base is the total freight
    k.freteAliquotaIcms = 12;
    k.freteIcms = 148.14;
    k.fretePeso = 900.1;
    k.freteValor = 200.2;
    k.freteCat = 10;
    k.freteDespacho = 30.5;
    k.freteGris = 44.44;
    k.fretePedagio = 7.77;
    // Class and CFOP are joined in the 3.1 and 4.0 bill records as 6353, whereas 3.0A writes the
    // class at 675 and also repeats 353 without it after the digit at 201.
    k.classeCfop = QStringLiteral("6");
    k.cfop = QStringLiteral("353");
    // Numbers run on without gaps, so the last slot written reveals where a list was cut: with 41
    // invoices the fortieth slot must show 5001 + 39 = 5040. With zero invoices the list stays
    // empty.
    for (int i = 0; i < notas; ++i)
        k.notas.append({QStringLiteral("1"), QString::number(5001 + i)});
    // Exactly 44 characters, the width the layouts give to the key. All fixture bills share this
    // value, so the tests cannot use it to tell one bill from another.
    k.dacte = QStringLiteral("35260612345678000195570010000094011000094015");
    k.numeroDoProtocolo = QStringLiteral("135260000123456789");
    return k;
}

// The particular shipper `letra` is the test's client.
ContextoConemb comEmbarcador(ContextoConemb c, char letra)
{
    // The context arrives by value, so the letter is added to a copy and the caller's context
    // stays without it. Some rules need the letter together with an installation name, which is
    // why the two are set separately.
    c.particulares.define(QLatin1Char(letra), {kEmbarcador});
    return c;
}

// Takes positions counted from 1, as the layouts give them, while mid counts from 0: campo(l, 40,
// 7) reads indexes 39 to 45. Reading past the end gives a shorter string, so a line that is too
// short fails the comparison instead of crashing.
QString campo(const QString &linha, int inicio, int tamanho) { return linha.mid(inicio - 1, tamanho); }

TEST(Conemb31, wholeFilesOfEachVersionAndVariantMatchTheirGoldenFiles)
{
    // Two bills in one file: the first fills three invoice slots, the second has none and so
    // exercises the empty slots and the missing key. Their control numbers also fix the order in
    // which the keys must come back.
    const QList<ConhecimentoConemb> dois{conhecimentoConemb(QStringLiteral("000000009411"), 3),
                                         conhecimentoConemb(QStringLiteral("000000009412"), 0)};
    ContextoConemb naoRevisada = contextoConemb();
    // Selects the other form of the 3.1 layout, whose CFOP sits at 202 instead of 676;
    // billFieldsFollowTheirRules compares the two forms field by field.
    naoRevisada.revisada = false;
    const struct {
        const char *golden;
        ContextoConemb ctx;
    } casos[] = {
        {"conemb31-revisada.txt", contextoConemb()},
        {"conemb31-nao-revisada.txt", naoRevisada},
        {"conemb31-embarcador-v.txt", comEmbarcador(contextoConemb(), 'V')},
        {"conemb31-lonverde-m.txt", comEmbarcador(contextoConemb(QStringLiteral("LONVERDE")), 'M')},
        {"conemb31-outra-m.txt", comEmbarcador(contextoConemb(), 'M')},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.golden);
        const ArquivoEdi a = escreveConemb31(c.ctx, clienteConemb(), dois);
        EXPECT_TRUE(test::matchesGolden(a.linhas, QStringLiteral("edi/tests/golden/") + QLatin1String(c.golden)));
        // The writer returns one key per bill, in the order the bills were given, including the
        // bill without invoices.
        EXPECT_EQ(a.chaves, (QStringList{QStringLiteral("01;000000009411"), QStringLiteral("01;000000009412")}));
    }
}

// The 322 record has a body of 680 characters and a tail that depends on both the installation and
// the shipper's letter. Each row gives the total length and the tail itself, so the two must
// agree: 680 + 44 = 724, or 680 + 1 + 44 = 725 with the extra blank. The M row names the
// installation with a trailing blank, which must still count as LONVERDE.
TEST(Conemb31, recordLengthsFollowTheShipperAndTheInstallation)
{
    const QList<ConhecimentoConemb> um{conhecimentoConemb(QStringLiteral("000000009411"), 2)};
    const struct {
        const char *caso;
        ContextoConemb ctx;
        int comprimento322;
        QString ultimo;   // from 681
    } casos[] = {
        {"standard: 44 blanks", contextoConemb(), 724, QString(44, u' ')},
        {"LONVERDE with M: a blank and the key", comEmbarcador(contextoConemb(QStringLiteral("LONVERDE ")), 'M'), 725,
         u' ' + um[0].dacte},
        {"LONVERDE with W: the key", comEmbarcador(contextoConemb(QStringLiteral("LONVERDE")), 'W'), 724, um[0].dacte},
        {"LONVERDE with E: the key", comEmbarcador(contextoConemb(QStringLiteral("LONVERDE")), 'E'), 724, um[0].dacte},
        {"another installation with M ends at 680", comEmbarcador(contextoConemb(), 'M'), 680, QString()},
        {"another installation with Y ends at 680", comEmbarcador(contextoConemb(), 'Y'), 680, QString()},
        {"another installation with W: blanks", comEmbarcador(contextoConemb(), 'W'), 724, QString(44, u' ')},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QStringList l = escreveConemb31(c.ctx, clienteConemb(), um).linhas;
        // One bill gives six lines: 000, 320, 321, then its 322 and 329, and the 323 trailer. This
        // is an ASSERT because the lines are indexed below and a short list would be read out of
        // bounds.
        ASSERT_EQ(l.size(), 6);
        EXPECT_EQ(l[0].size(), 680);
        EXPECT_EQ(l[1].size(), 678);
        EXPECT_EQ(l[2].size(), 680);
        EXPECT_EQ(l[3].size(), c.comprimento322);
        // Where the record ends at 680, mid returns an empty string, which equals the null
        // QString() in the table.
        EXPECT_EQ(l[3].mid(680), c.ultimo);
        EXPECT_EQ(l[4].size(), 680);
        EXPECT_EQ(l[5].size(), 680);
    }
    // a bill without invoices has no key to give: LONVERDE's M writes blanks after its one blank
    const QStringList sem = escreveConemb31(comEmbarcador(contextoConemb(QStringLiteral("LONVERDE")), 'M'), clienteConemb(),
                                            {conhecimentoConemb(QStringLiteral("000000009412"), 0)})
                                .linhas;
    // 45 blanks are the one leading blank plus 44 in place of the key, so the record keeps its 725
    // characters although the fixture bill does have a key. What decides is the empty invoice
    // list.
    EXPECT_EQ(sem[3].mid(680), QString(45, u' '));
}

TEST(Conemb31, billFieldsFollowTheirRules)
{
    const ClienteEdi cli = clienteConemb();
    // Writes a whole file for a single bill and keeps its fourth line, the 322 that follows the
    // three header records. The full path through the writer is used, so the header and trailer
    // rules must accept the bill as well.
    const auto linha322 = [&](const ContextoConemb &ctx, const ConhecimentoConemb &k) { return escreveConemb31(ctx, cli, {k}).linhas[3]; };
    const ConhecimentoConemb base = conhecimentoConemb(QStringLiteral("000000009411"), 3);
    const QString l = linha322(contextoConemb(), base);
    // amounts with two implied decimals; the calculation base is the total freight
    EXPECT_EQ(campo(l, 40, 7), QStringLiteral("0001230"));
    // Positions 47 and 62 must both show the 1234.50 total; a base taken from the bill's own 1000
    // would read 000000000100000 at 62.
    EXPECT_EQ(campo(l, 47, 15), QStringLiteral("000000000123450"));
    EXPECT_EQ(campo(l, 62, 15), QStringLiteral("000000000123450"));
    // The rate has two implied decimals as well, in four digits: 12 becomes 1200.
    EXPECT_EQ(campo(l, 77, 4), QStringLiteral("1200"));
    // Three amounts of 15 digits in a row: a zero, the dispatch charge 30.50 and the toll 7.77.
    // Shipper V's key takes over this same stretch of 45 characters.
    EXPECT_EQ(campo(l, 141, 45), QStringLiteral("000000000000000") + QStringLiteral("000000000003050") + QStringLiteral("000000000000777"));
    EXPECT_EQ(campo(l, 19, 12), QStringLiteral("000000009411"));
    EXPECT_EQ(campo(l, 31, 8), QStringLiteral("10062026"));
    // The carrier's CNPJ comes first and the shipper's second, 14 digits each with the punctuation
    // removed.
    EXPECT_EQ(campo(l, 205, 28), QStringLiteral("1234567800019541522007000150"));
    // three invoices, then 37 empty slots, "U"
    EXPECT_EQ(campo(l, 233, 33), QStringLiteral("1  000050011  000050021  00005003"));
    // A slot is 11 characters, three of series and eight of number. Three used slots end at 265,
    // and 37 empty ones fill 266 to 672, so the fields from 673 on do not move with the number of
    // invoices.
    EXPECT_EQ(campo(l, 266, 407), QStringLiteral("   00000000").repeated(37));
    EXPECT_EQ(campo(l, 673, 3), QStringLiteral("INU"));

    // Each row changes one thing in the base bill or its context and reads one field back. The
    // digit at 201 is 1 in the row that has both branch 03 and rate 0; either condition alone
    // gives 2. An installation may be matched by its full name: YRU LOGISTICA turns series UNI
    // into 1, YRU EXPRESS leaves it. An invoice number that is not whole does not refuse the file:
    // its slot becomes blank series and zeros, and the next slot keeps its place.
    const struct {
        const char *caso;
        ContextoConemb ctx;
        std::function<void(ConhecimentoConemb &)> muda;
        int inicio, tamanho;
        QString esperado;
    } casos[] = {
        {"41 invoices write 40 and say C", contextoConemb(), [](ConhecimentoConemb &k) { k = conhecimentoConemb(k.controle, 41); }, 662, 14,
         QStringLiteral("1  00005040INC")},
        {"no invoice: 40 empty slots", contextoConemb(), [](ConhecimentoConemb &k) { k.notas.clear(); }, 233, 443,
         QStringLiteral("   00000000").repeated(40) + QStringLiteral("INU")},
        {"an invoice number that is not whole", contextoConemb(), [](ConhecimentoConemb &k) { k.notas[0].notaFiscal = QStringLiteral("50A1"); },
         233, 22, QStringLiteral("   000000001  00005002")},
        {"branch 03 at rate 0 is 1", contextoConemb(),
         [](ConhecimentoConemb &k) {
             // Both fields change together here because the fixture starts at branch 01 with rate
             // 12; the two rows after this one change just one of them.
             k.filialOrigem = QStringLiteral("03");
             k.freteAliquotaIcms = 0;
         },
         201, 1, QStringLiteral("1")},
        {"branch 03 with a rate is 2", contextoConemb(), [](ConhecimentoConemb &k) { k.filialOrigem = QStringLiteral("03"); }, 201, 1,
         QStringLiteral("2")},
        {"another branch at rate 0 is 2", contextoConemb(), [](ConhecimentoConemb &k) { k.freteAliquotaIcms = 0; }, 201, 1, QStringLiteral("2")},
        {"no emission date: the server's", contextoConemb(), [](ConhecimentoConemb &k) { k.dataDeEmissao = {}; }, 31, 8,
         QStringLiteral("15062026")},
        {"ZANQUESA: UNI is U, slots 01", contextoConemb(QStringLiteral("ZANQUESA")), [](ConhecimentoConemb &) {}, 14, 5, QStringLiteral("U    ")},
        {"ZANQUESA: NFST is A", contextoConemb(QStringLiteral("ZANQUESA")),
         [](ConhecimentoConemb &k) { k.serieDoConhecimento = QStringLiteral("NFST"); }, 14, 5, QStringLiteral("A    ")},
        {"ZANQUESA's invoice series", contextoConemb(QStringLiteral("ZANQUESA")), [](ConhecimentoConemb &) {}, 233, 11,
         QStringLiteral("01 00005001")},
        {"YRU LOGISTICA: UNI is 1", contextoConemb(QStringLiteral("YRU LOGISTICA")), [](ConhecimentoConemb &) {}, 14, 5, QStringLiteral("1    ")},
        {"YRU EXPRESS keeps the series", contextoConemb(QStringLiteral("YRU EXPRESS")), [](ConhecimentoConemb &) {}, 14, 5,
         QStringLiteral("UNI  ")},
        {"LONVERDE: 0 whatever the series", contextoConemb(QStringLiteral("LONVERDE")),
         [](ConhecimentoConemb &k) { k.serieDoConhecimento = QStringLiteral("NFST"); }, 14, 5, QStringLiteral("0    ")},
        {"QOV RODOVIARIO: 1", contextoConemb(QStringLiteral("QOV RODOVIARIO")), [](ConhecimentoConemb &) {}, 14, 5, QStringLiteral("1    ")},
        {"STEVIRA with O: series U, slots 03", comEmbarcador(contextoConemb(QStringLiteral("STEVIRA")), 'O'), [](ConhecimentoConemb &) {}, 233,
         11, QStringLiteral("03 00005001")},
        {"KELBUTO: slots without series", contextoConemb(QStringLiteral("KELBUTO")), [](ConhecimentoConemb &) {}, 233, 11,
         QStringLiteral("   00005001")},
        {"shipper K: slots 16", comEmbarcador(contextoConemb(), 'K'), [](ConhecimentoConemb &) {}, 233, 11, QStringLiteral("16 00005001")},
        {"shipper M: number without its zeros, slots 1", comEmbarcador(contextoConemb(), 'M'), [](ConhecimentoConemb &) {}, 19, 12,
         QStringLiteral("9411        ")},
        {"shipper V: the key over 141 to 185", comEmbarcador(contextoConemb(), 'V'), [](ConhecimentoConemb &) {}, 141, 60,
         QStringLiteral("35260612345678000195570010000094011000094015 000000000004444")},
        {"LONVERDE with T: the key too", comEmbarcador(contextoConemb(QStringLiteral("LONVERDE")), 'T'), [](ConhecimentoConemb &) {}, 141, 45,
         QStringLiteral("35260612345678000195570010000094011000094015 ")},
        {"another installation with T: the amounts", comEmbarcador(contextoConemb(), 'T'), [](ConhecimentoConemb &) {}, 141, 15,
         QStringLiteral("000000000000000")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh copy for each row, so no change carries over into the next case.
        ConhecimentoConemb k = base;
        c.muda(k);
        EXPECT_EQ(campo(linha322(c.ctx, k), c.inicio, c.tamanho), c.esperado);
    }
    // the two versions differ in their CFOP fields only
    ContextoConemb nao = contextoConemb();
    nao.revisada = false;
    const QString revisada = linha322(contextoConemb(), base), naoRevisada = linha322(nao, base);
    EXPECT_EQ(campo(revisada, 202, 3), QStringLiteral("   "));
    EXPECT_EQ(campo(revisada, 676, 5), QStringLiteral("6353 "));
    EXPECT_EQ(campo(naoRevisada, 202, 3), QStringLiteral("635"));
    EXPECT_EQ(campo(naoRevisada, 676, 5), QStringLiteral("     "));
    // Joins positions 1 to 201 and 205 to 675, leaving out the two CFOP fields at 202 to 204 and
    // from 676 on. The sum is 204 + 471 = 675, so any other difference between the two forms
    // within the first 675 characters fails here.
    EXPECT_EQ(revisada.left(201) + revisada.mid(204, 471), naoRevisada.left(201) + naoRevisada.mid(204, 471));
}

TEST(Conemb31, headerNamesAndTrailerAddExactly)
{
    ContextoConemb ctx = contextoConemb();
    // The next number keeps the five digits with their leading zeros. The context must receive it
    // before the names are asked for, because they end with it.
    ctx.numero = proximoNumero(QStringLiteral("00041"));
    const ClienteEdi cli = clienteConemb();
    EXPECT_EQ(ctx.numero, QStringLiteral("00042"));
    // The identifier carries day and month and then a number of three digits taken from characters
    // 2 to 4 of the counter, plus one: 00042 gives 004, then 005. Counters that differ in the last
    // digit alone therefore share an identifier on the same day.
    EXPECT_EQ(intercambioConemb31(ctx), QStringLiteral("CON311506005"));
    EXPECT_EQ(nomePropostoConemb31(ctx, cli), QStringLiteral("CON31150609070") + QStringLiteral("0042"));
    ctx.porFatura = true;
    // The blanks around the number test trimming: the expected name has 00000812 directly after
    // FATURA_.
    ctx.faturaInicial = QStringLiteral(" 00000812 ");
    ctx.faturaFinal = QStringLiteral("00000815");
    EXPECT_EQ(nomePropostoConemb31(ctx, cli), QStringLiteral("CON311506090700042_FATURA_00000812_00000815"));
    // ZANQUESA, compared whole: the next Doccob, never the file's number
    ctx.instalacao = QStringLiteral("ZANQUESA");
    // Day 15 and then Doccob 7 + 1 in three digits. The file is still marked as by invoice, yet
    // ZANQUESA's name takes no FATURA part.
    EXPECT_EQ(nomePropostoConemb31(ctx, cli), QStringLiteral("CONZANQ15008"));
    // One trailing blank is enough to lose ZANQUESA's name, unlike the LONVERDE match in the 322
    // record, which ignores it.
    ctx.instalacao = QStringLiteral("ZANQUESA ");
    EXPECT_TRUE(nomePropostoConemb31(ctx, cli).startsWith(QStringLiteral("CON31")));

    // ten cents, twenty cents and the rest: the trailer adds them as the peer does, to the cent
    QList<ConhecimentoConemb> k;
    // 0.1, 0.2 and 0.07 have no exact binary form, so these amounts expose a sum that drifts. Each
    // control number is built before its append, while k.size() is still the index of the new
    // bill, which gives 9411 to 9415.
    for (const double frete : {0.1, 0.2, 1234.5, 0.07, 0.01})
        k.append(conhecimentoConemb(QStringLiteral("00000000%1").arg(9411 + k.size()), 1)), k.back().freteTotal = frete;
    // Three thousand more additions of 0.1 let any rounding error pile up. Eight digits after four
    // zeros keep the control numbers at twelve characters and apart from the first five.
    for (int i = 0; i < 3000; ++i)
        k.append(conhecimentoConemb(QStringLiteral("0000%1").arg(10000000 + i), 0)), k.back().freteTotal = 0.1;
    const QStringList l = escreveConemb31(contextoConemb(), cli, k).linhas;
    // Five bills give 1234.88 and 3000 times 0.10 gives 300.00, together 1534.88, written as
    // 153488 in 15 digits. The count before it is 5 + 3000 = 3005, which fills its four digits.
    EXPECT_EQ(l.last().left(22), QStringLiteral("323") + QStringLiteral("3005") + QStringLiteral("000000000153488"));
    // Three headers, a 322 and a 329 for each bill and one trailer: 3 + 2 x 3005 + 1 = 6014 lines.
    EXPECT_EQ(l.size(), 3 + 2 * k.size() + 1);
    const QString zanquesa329 = escreveConemb31(contextoConemb(QStringLiteral("ZANQUESA")), cli, {k[0]}).linhas[4];
    EXPECT_EQ(zanquesa329.left(38), QStringLiteral("32907   ") + QString(30, u'0'));
}

// Truncating a value would give a readable but false file, so the writer throws instead, and its
// message must name the bill and what did not fit. The limits follow from the fields: 1e13 has 14
// digits and two decimals make 16, one more than the 15 available; an invoice slot holds eight
// digits. A bill number that is not numeric refuses the file, whereas the same thing in an invoice
// number just empties its slot.
TEST(Conemb31, aValueTooLongRefusesTheFileByTheBill)
{
    const struct {
        const char *caso;
        // The text looked for is the field's name in the first two cases and the offending value
        // in the last two.
        std::function<void(ConhecimentoConemb &)> muda;
        const char *oQue;
    } casos[] = {
        {"a freight of 14 digits", [](ConhecimentoConemb &k) { k.freteTotal = 1e13; }, "FreteTotal"},
        {"a branch of 11 characters", [](ConhecimentoConemb &k) { k.filialOrigem = QStringLiteral("01234567890"); }, "FilialOrigem"},
        {"an invoice of nine digits", [](ConhecimentoConemb &k) { k.notas[1].notaFiscal = QStringLiteral("123456789"); }, "123456789"},
        {"a number that is not a number", [](ConhecimentoConemb &k) { k.conhecimento = QStringLiteral("94A1"); }, "94A1"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ConhecimentoConemb k = conhecimentoConemb(QStringLiteral("000000009411"), 3);
        c.muda(k);
        try {
            escreveConemb31(contextoConemb(), clienteConemb(), {k});
            // Reached when nothing was thrown. An exception of another type is not caught below
            // and fails the test too, so the refusal must be an ErroDoArquivoEdi.
            ADD_FAILURE() << "written";
        } catch (const ErroDoArquivoEdi &e) {
            // Branch and control number together identify the bill to the user; the control number
            // appears with all its zeros.
            EXPECT_TRUE(e.mensagem.contains(QStringLiteral("conhecimento 01-000000009411"))) << e.mensagem.toStdString();
            EXPECT_TRUE(e.mensagem.contains(QLatin1String(c.oQue))) << e.mensagem.toStdString();
        }
    }
}

// In 3.0A the 322 record has no common length: it ranges here from 678 up to 746 for shipper K and
// 737 for shipper P, whose lengths are given as sums of the pieces added to the line. The length
// is checked apart from the golden file, so a regenerated golden file cannot hide a change in it.
TEST(Conemb30, wholeFilesOfEachVariantMatchTheirGoldenFiles)
{
    const QList<ConhecimentoConemb> dois{conhecimentoConemb(QStringLiteral("000000009411"), 3),
                                         conhecimentoConemb(QStringLiteral("000000009412"), 0)};
    const struct {
        const char *golden;
        ContextoConemb ctx;
        int comprimento322;   // the first bill's line
    } casos[] = {
        {"conemb30a.txt", contextoConemb(), 678},
        {"conemb30a-zanquesa.txt", contextoConemb(QStringLiteral("ZANQUESA")), 678},
        {"conemb30a-embarcador-s.txt", comEmbarcador(contextoConemb(), 'S'), 678},
        {"conemb30a-kzw.txt", contextoConemb(QStringLiteral("KZW TRANSPORTES")), 679},
        {"conemb30a-cabrunel-c.txt", comEmbarcador(contextoConemb(QStringLiteral("CABRUNEL")), 'C'), 681},
        {"conemb30a-embarcador-k.txt", comEmbarcador(contextoConemb(), 'K'), 687 + 8 + 1 + 6 + 44},
        {"conemb30a-embarcador-p.txt", comEmbarcador(contextoConemb(), 'P'), 678 + 44 + 15},
        {"conemb30a-lonverde-t.txt", comEmbarcador(contextoConemb(QStringLiteral("LONVERDE")), 'T'), 678},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.golden);
        ClienteEdi cli = clienteConemb();
        cli.conemb = QStringLiteral("00007");
        ContextoConemb ctx = c.ctx;
        // Derived from the client's counter and not written by hand, because the headers of this
        // version read the client's counter as well and the two must belong together.
        ctx.numero = proximoNumero(cli.conemb);
        const ArquivoEdi a = escreveConemb30(ctx, cli, dois);
        EXPECT_TRUE(test::matchesGolden(a.linhas, QStringLiteral("edi/tests/golden/") + QLatin1String(c.golden)));
        // value(3) gives an empty string when the line is missing, so a file that is too short
        // fails on the length instead of reading out of bounds.
        EXPECT_EQ(a.linhas.value(3).size(), c.comprimento322);
        EXPECT_EQ(a.chaves.size(), 2);
    }
}

TEST(Conemb30, headersBillFieldsAndNamesFollowTheirRules)
{
    ClienteEdi cli = clienteConemb();
    cli.conemb = QStringLiteral("00007");
    ContextoConemb ctx = contextoConemb();
    ctx.numero = proximoNumero(cli.conemb);
    EXPECT_EQ(ctx.numero, QStringLiteral("00008"));
    // 41 invoices, one more than the 40 slots, so the same bill also tests the cut.
    const ConhecimentoConemb base = conhecimentoConemb(QStringLiteral("000000009411"), 41);
    const QStringList l = escreveConemb30(ctx, cli, {base}).linhas;
    // Five lines for one bill, one fewer than in 3.1: the trailer follows directly after the 322
    // record.
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[0].size(), 682);
    EXPECT_EQ(campo(l[0], 84, 14), QStringLiteral("CON15060907010"));
    // The last digit is the fifth digit of the client's stored counter plus one: 00007 gives 8.
    EXPECT_EQ(campo(l[1], 4, 14), QStringLiteral("CONHE150609078"));
    EXPECT_EQ(l[1].size(), 680);
    // 41 invoices write 40; the calculation base is the total freight; rate 12 gives 2
    EXPECT_EQ(campo(l[3], 662, 11), QStringLiteral("1  00005040"));
    // Read to the end of the line, so it also proves that the record stops after the CFOP at 678.
    // There is no U or C here to say whether the invoice list was cut, as there is in 3.1.
    EXPECT_EQ(l[3].mid(672), QStringLiteral("IN6353"));
    EXPECT_EQ(campo(l[3], 47, 30), QStringLiteral("000000000123450000000000123450"));
    EXPECT_EQ(campo(l[3], 40, 7), QStringLiteral("0001230"));
    EXPECT_EQ(campo(l[3], 201, 4), QStringLiteral("2353"));
    EXPECT_EQ(l[4].left(22), QStringLiteral("3230001000000000123450"));
    // a counter whose fifth digit is 9 writes a two-digit document number, its line one longer
    cli.conemb = QStringLiteral("00019");
    const QStringList nove = escreveConemb30(ctx, cli, {base}).linhas;
    EXPECT_EQ(campo(nove[1], 4, 15), QStringLiteral("CONHE1506090710"));
    EXPECT_EQ(nove[1].size(), 681);

    // The same positions as in 3.1, but with rules of their own. The digit at 201 is 1 for rate 0
    // even outside branch 03, and FENDRAL gives 1 to a CIF bill from branch 03 although its rate
    // is 12. Shipper S writes the invoice series as a number, so 003 becomes 3, and an invoice
    // without a series gets 1.
    const struct {
        const char *caso;
        ContextoConemb ctx;
        std::function<void(ConhecimentoConemb &)> muda;
        int inicio, tamanho;
        QString esperado;
    } casos[] = {
        {"no invoice: 40 empty slots", contextoConemb(), [](ConhecimentoConemb &k) { k.notas.clear(); }, 233, 440,
         QStringLiteral("   00000000").repeated(40)},
        {"rate 0 gives 1", contextoConemb(), [](ConhecimentoConemb &k) { k.freteAliquotaIcms = 0; }, 201, 1, QStringLiteral("1")},
        {"FENDRAL: CIF from branch 03 gives 1", contextoConemb(QStringLiteral("FENDRAL")),
         [](ConhecimentoConemb &k) { k.filialOrigem = QStringLiteral("03"); }, 201, 1, QStringLiteral("1")},
        {"FENDRAL: FOB from branch 03 gives 2", contextoConemb(QStringLiteral("FENDRAL")),
         [](ConhecimentoConemb &k) {
             // Differs from the row before it in the FOB alone, which shows that the branch by
             // itself does not decide FENDRAL's digit.
             k.filialOrigem = QStringLiteral("03");
             k.cifFob = QStringLiteral("FOB");
         },
         201, 1, QStringLiteral("2")},
        {"no emission date: the server's", contextoConemb(), [](ConhecimentoConemb &k) { k.dataDeEmissao = {}; }, 31, 8,
         QStringLiteral("15062026")},
        {"shipper D: six digits and blanks", comEmbarcador(contextoConemb(), 'D'), [](ConhecimentoConemb &) {}, 19, 12,
         QStringLiteral("009411      ")},
        {"shipper S: the series as a number", comEmbarcador(contextoConemb(), 'S'),
         [](ConhecimentoConemb &k) {
             // The first invoice tests the removal of zeros and the second the missing series,
             // both read from one span of two slots.
             k.notas[0].serieDaNota = QStringLiteral("003");
             k.notas[1].serieDaNota = QString();
         },
         233, 22, QStringLiteral("3  000050011  00005002")},
        {"YRU with I: series 2", comEmbarcador(contextoConemb(QStringLiteral("YRU EXPRESS")), 'I'), [](ConhecimentoConemb &) {}, 14, 5,
         QStringLiteral("2    ")},
        {"YRU: slots 16", contextoConemb(QStringLiteral("YRU LOGISTICA")), [](ConhecimentoConemb &) {}, 233, 11, QStringLiteral("16 00005001")},
        {"ZANQUESA: UNI is 01", contextoConemb(QStringLiteral("ZANQUESA")), [](ConhecimentoConemb &) {}, 14, 5, QStringLiteral("01   ")},
        {"KELBUTO: service 02 is R", contextoConemb(QStringLiteral("KELBUTO")), [](ConhecimentoConemb &k) { k.servico = QStringLiteral("02"); },
         673, 2, QStringLiteral("IR")},
        {"shipper A: slots 91", comEmbarcador(contextoConemb(), 'A'), [](ConhecimentoConemb &) {}, 233, 11, QStringLiteral("91 00005001")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        ConhecimentoConemb k = conhecimentoConemb(QStringLiteral("000000009411"), 3);
        c.muda(k);
        // The table is const, so the number is set on a copy; it is the one that follows the
        // stored 00007 used earlier in this test.
        ContextoConemb x = c.ctx;
        x.numero = QStringLiteral("00008");
        EXPECT_EQ(campo(escreveConemb30(x, clienteConemb(), {k}).linhas[3], c.inicio, c.tamanho), c.esperado);
    }

    // the proposed names
    ContextoConemb n = contextoConemb();
    // The steps below build on each other: n keeps its by-invoice setting and invoice numbers
    // while the installation changes. The letters go into copies, so T and R do not stay on n.
    n.numero = QStringLiteral("00008");
    ClienteEdi nc = clienteConemb();
    EXPECT_EQ(nomePropostoConemb30(n, nc), QStringLiteral("CON1506090700008"));
    n.porFatura = true;
    n.faturaInicial = QStringLiteral("00000812");
    n.faturaFinal = QStringLiteral("00000815");
    EXPECT_EQ(nomePropostoConemb30(n, nc), QStringLiteral("CON1506090700008_FATURA_00000812_00000815"));
    // Shipper T alone changes nothing; the next pair of lines shows that LONVERDE must be the
    // installation as well, and that its name then carries just the first invoice number.
    EXPECT_EQ(nomePropostoConemb30(comEmbarcador(n, 'T'), nc), QStringLiteral("CON1506090700008_FATURA_00000812_00000815"));
    n.instalacao = QStringLiteral("LONVERDE");
    EXPECT_EQ(nomePropostoConemb30(comEmbarcador(n, 'T'), nc), QStringLiteral("CONEMB_00000812"));
    n.instalacao = QStringLiteral("KZW TRANSPORTES");
    // The by-invoice setting is still on, yet KZW's name has no FATURA part.
    EXPECT_EQ(nomePropostoConemb30(n, nc), QStringLiteral("CON1506090700008"));   // Doccob 7 plus one
    n.instalacao = QStringLiteral("ZANQUESA");
    EXPECT_EQ(nomePropostoConemb30(n, nc), QStringLiteral("CONZANQ15008"));
    // Shipper R replaces ZANQUESA's counter name with the full date and the time, so this name
    // holds no number at all.
    EXPECT_EQ(nomePropostoConemb30(comEmbarcador(n, 'R'), nc), QStringLiteral("ZANQUESA150620260907"));
    // An extension of txt is accepted in lower case and left as it is. Any other extension is kept
    // and .TXT is added after it, so A.DAT is not renamed to A.TXT.
    EXPECT_EQ(completaNomeConemb30(QStringLiteral("/tmp/A.txt")), QStringLiteral("/tmp/A.txt"));
    EXPECT_EQ(completaNomeConemb30(QStringLiteral("/tmp/A.DAT")), QStringLiteral("/tmp/A.DAT.TXT"));
}

// MANEMB 3.1: a manifest's bills with their recipients: a bill repeated for each of the
// recipient's telephones (and counted so), the empty manifest's single row, a CPF recipient, the
// postal code as a number of nine digits, the bill's own base, and two runs giving one identifier.
LinhaDoManemb linhaDoManemb(const QString &controle, const QString &cnpj, const QString &contato)
{
    // Two invoices per bill; the recipient starts empty and is filled in below.
    LinhaDoManemb x{conhecimentoConemb(controle, 2), {}};
    // The values are chosen to strain the fields: leading blanks in the name, punctuation in the
    // document and the postal code, and a street type, street and number that do not fit together
    // in 40 characters. Order matters, since this fills an aggregate by position.
    x.destinatario = {QStringLiteral("  DISTRIBUIDORA BOA VIAGEM LTDA"), cnpj, QStringLiteral("110.042.490.114"), QStringLiteral("AVENIDA"),
                      QStringLiteral("DAS NACOES UNIDAS DO BRASIL CENTRAL"), QStringLiteral("12345"), QStringLiteral("VILA OLIMPIA"),
                      QStringLiteral("SAO PAULO"), QStringLiteral("01310-100"), QStringLiteral("SP"), contato};
    return x;
}

TEST(Manemb31, theManifestsBillsWithTheirRecipients)
{
    const ContextoConemb ctx = contextoConemb();
    // The first two rows are the same bill with two telephones. The writer does not merge them:
    // each row gets its own 322, 312 and 329 and adds to the trailer's count and sum. The third
    // row has a CPF of eleven digits and no telephone.
    const QList<LinhaDoManemb> linhas{linhaDoManemb(QStringLiteral("000000009401"), QStringLiteral("61.205.002/0001-01"), QStringLiteral("(11) 3205-0000")),
                                      linhaDoManemb(QStringLiteral("000000009401"), QStringLiteral("61.205.002/0001-01"), QStringLiteral("(11) 3205-9999")),
                                      linhaDoManemb(QStringLiteral("000000009402"), QStringLiteral("205.001.001-01"), QString())};
    const ArquivoEdi a = escreveManemb31(ctx, clienteConemb(), linhas);
    // 000, 320, 321, three groups of 322, 312 and 329, 323
    ASSERT_EQ(a.linhas.size(), 13);
    // Index 83 is position 84; this test uses mid with indexes from 0 and not campo. The counter
    // 00042 gives 004 + 1 = 005, as in CONEMB 3.1.
    EXPECT_EQ(a.linhas[0].mid(83, 12), QStringLiteral("MAN311506005")) << "characters 2 to 4 of the stored counter plus one";
    EXPECT_EQ(a.linhas[1].mid(3, 12), QStringLiteral("MAN311506005"));
    // A manifest returns no keys, unlike the CONEMB writers, which return one per bill.
    EXPECT_TRUE(a.chaves.isEmpty()) << "nothing flagged";
    const QString b = a.linhas[3];
    ASSERT_EQ(b.size(), 680);
    // 1000.00 here, where the CONEMB records show the 1234.50 total in the same position.
    EXPECT_EQ(b.mid(61, 15), QStringLiteral("000000000100000")) << "the bill's own calculation base";
    EXPECT_EQ(b.mid(140, 15), QStringLiteral("000000000000000"));
    EXPECT_EQ(b.mid(201, 3), QStringLiteral("   "));
    EXPECT_EQ(b.mid(672, 8), QStringLiteral("INU6353 "));
    // Each row takes three lines from index 3 on, so the recipients' 312 records are at 4, 7 and
    // 10.
    const QString r = a.linhas[4];
    ASSERT_EQ(r.size(), 240);
    // The two leading blanks of the fixture's name are gone before the padding to 40.
    EXPECT_EQ(r.mid(3, 40), QStringLiteral("DISTRIBUIDORA BOA VIAGEM LTDA").leftJustified(40, u' '));
    EXPECT_EQ(r.mid(72, 40), QStringLiteral("AVENI DAS NACOES UNIDAS DO BRASIL , 1234")) << "five, twenty-eight and five, cut at 40";
    // The hyphen is dropped and the digits 01310100 are padded on the left to nine, which is where
    // the extra zero in front comes from.
    EXPECT_EQ(r.mid(167, 9), QStringLiteral("001310100"));
    EXPECT_EQ(r.mid(198, 14), QStringLiteral("(11) 3205-0000"));
    // 1 marks a recipient with a CNPJ; the CPF below gives 2.
    EXPECT_EQ(r.mid(233, 1), QStringLiteral("1"));
    EXPECT_EQ(a.linhas[7].mid(198, 14), QStringLiteral("(11) 3205-9999")) << "the same bill again for the other telephone";
    const QString cpf = a.linhas[10];
    // Eleven digits padded on the right with blanks, because the field is as wide as a CNPJ's 14
    // digits.
    EXPECT_EQ(cpf.mid(43, 14), QStringLiteral("20500100101   "));
    EXPECT_EQ(cpf.mid(233, 1), QStringLiteral("2"));
    EXPECT_EQ(a.linhas[12].mid(0, 22), QStringLiteral("3230003") + QStringLiteral("%1").arg(370350, 15, 10, QLatin1Char('0')))
        << "three bills counted, 3 x 1234,50";
    EXPECT_EQ(escreveManemb31(ctx, clienteConemb(), linhas).linhas, a.linhas) << "a second run of the day writes the same file";
    EXPECT_EQ(nomePropostoManemb31(ctx), QStringLiteral("MAN31" "1506" "0907" "00042"));

    // a manifest without bills: one row of blanks and zeros with today's date, its recipient a "2"
    LinhaDoManemb vazia;
    // Set to null explicitly, since the date written for this row must come from the context's
    // clock.
    vazia.conhecimento.dataDeEmissao = QDate();
    const ArquivoEdi semBills = escreveManemb31(ctx, clienteConemb(), {vazia});
    ASSERT_EQ(semBills.linhas.size(), 7);
    // Twelve zeros stand in for the missing control number, followed by the context's date.
    EXPECT_EQ(semBills.linhas[3].mid(18, 20), QStringLiteral("00000000000015062026"));
    // Without a document the recipient falls under 2, the same mark as a CPF.
    EXPECT_EQ(semBills.linhas[4].mid(233, 1), QStringLiteral("2"));
    EXPECT_EQ(semBills.linhas[4].mid(167, 9), QStringLiteral("000000000"));

    // An empty postal code is written as nine zeros, as just seen, but one with letters cannot
    // become a number and must refuse the file.
    LinhaDoManemb cepRuim = linhaDoManemb(QStringLiteral("000000009403"), QStringLiteral("61.205.002/0001-01"), {});
    cepRuim.destinatario.cep = QStringLiteral("CEP 0131");
    EXPECT_THROW(escreveManemb31(ctx, clienteConemb(), {cepRuim}), ErroDoArquivoEdi);
}

// CONEMB 4.0: a bill in four records of 300 characters (the complement 290), its invoices with
// their loading lists, its consignee or the blank form, and the freight-only substitution form.
ConhecimentoConemb40 conhecimentoConemb40(const QString &controle, int notas, bool substituicao = false, bool comConsignatario = true)
{
    // Built on the 3.1 fixture, so amounts and numbers are the same across versions. The consignee
    // starts as nullopt, which the writer turns into the blank form of record 425.
    ConhecimentoConemb40 x{conhecimentoConemb(controle, notas), substituicao, std::nullopt};
    // Every other invoice gets a loading list: the first is ROM0001, the second has none, the
    // third is ROM0003. This shows that a missing list leaves blanks without moving the next slot.
    for (int i = 0; i < x.conhecimento.notas.size(); ++i)
        x.conhecimento.notas[i].romaneio = i % 2 ? QString() : QStringLiteral("ROM%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    if (comConsignatario)
        x.consignatario = DestinatarioManemb{QStringLiteral("ARMAZENS GERAIS PAULISTA LTDA"), QStringLiteral("61.205.002/0001-01"),
                                             QStringLiteral("110042490114"), QStringLiteral("AVENIDA"),
                                             QStringLiteral("DOS AUTONOMISTAS DO BRASIL CENTRAL"), QStringLiteral("12345"),
                                             QStringLiteral("VILA YARA"), QStringLiteral("OSASCO"), QStringLiteral("06020-010"),
                                             QStringLiteral("SP"), QStringLiteral("(11) 3681-0000")};
    return x;
}

// Version 4.0 uses four records per bill whatever its contents: the second bill, with no invoices
// and no consignee, takes as many lines as the first. Two bills give 3 + 4 x 2 + 1 = 12 lines.
// Just the 426 record is 290 long, so the loop picks the length by its prefix.
TEST(Conemb40, wholeFilesInTheNormalAndSubstitutionFormsMatchTheirGoldenFiles)
{
    const struct {
        const char *golden;
        QList<ConhecimentoConemb40> bills;
    } casos[] = {
        // the second bill's consignee is not a client: the blank form of its record
        {"conemb40.txt", {conhecimentoConemb40(QStringLiteral("000000009421"), 3), conhecimentoConemb40(QStringLiteral("000000009422"), 0, false, false)}},
        {"conemb40-substituicao.txt", {conhecimentoConemb40(QStringLiteral("000000009421"), 3, true)}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.golden);
        const ArquivoEdi a = escreveConemb40(contextoConemb(), clienteConemb(), c.bills);
        EXPECT_TRUE(test::matchesGolden(a.linhas, QStringLiteral("edi/tests/golden/") + QLatin1String(c.golden)));
        ASSERT_EQ(a.linhas.size(), 3 + 4 * c.bills.size() + 1);
        for (int i = 0; i < a.linhas.size(); ++i)
            EXPECT_EQ(a.linhas[i].size(), a.linhas[i].startsWith(QStringLiteral("426")) ? 290 : 300) << i;
        EXPECT_EQ(a.chaves.size(), c.bills.size());
    }
}

TEST(Conemb40, billFieldsSlotsAndConsigneeFollowTheirRules)
{
    const ClienteEdi cli = clienteConemb();
    // Skips the three headers and returns the bill's own four records: 0 the bill, 1 its invoices,
    // 2 the consignee (425), 3 the complement (426). The registro column of the table below uses
    // these indexes.
    const auto registros = [&](const ContextoConemb &ctx, const ConhecimentoConemb40 &x) {
        const QStringList l = escreveConemb40(ctx, cli, {x}).linhas;
        return l.mid(3, 4);
    };
    const QStringList normal = registros(contextoConemb(), conhecimentoConemb40(QStringLiteral("000000009421"), 3));
    EXPECT_EQ(campo(normal[0], 14, 5), QStringLiteral("UNI  "));
    EXPECT_EQ(campo(normal[0], 40, 7), QStringLiteral("0001230"));
    EXPECT_EQ(campo(normal[0], 47, 30), QStringLiteral("000000000123450000000000123450")) << "the base is the total freight";
    // The rate 12.00 in four digits and then the ICMS 148.14 in fifteen.
    EXPECT_EQ(campo(normal[0], 77, 19), QStringLiteral("1200000000000014814"));
    // Five amounts of 15 digits: the CAT charge 10.00, a zero, the dispatch charge 30.50, the toll
    // 7.77 and the GRIS 44.44. They end at 200, just before the digit at 201.
    EXPECT_EQ(campo(normal[0], 126, 75), QStringLiteral("000000000001000") + QString(15, u'0') + QStringLiteral("000000000003050") +
                                             QStringLiteral("000000000000777") + QStringLiteral("000000000004444"));
    EXPECT_EQ(campo(normal[0], 201, 4), QStringLiteral("2   "));
    EXPECT_EQ(campo(normal[0], 205, 49), QStringLiteral("1234567800019541522007000150") + QStringLiteral("IN6353 ") + QString(14, u'0'));
    // an invoice with its loading list, one without, then the empty slots
    EXPECT_EQ(campo(normal[1], 4, 78), QStringLiteral("1  00005001ROM0001        1  00005002               1  00005003ROM0003        "));
    // A slot here is 26 characters, 3 of series, 8 of number and 15 of loading list. Ten slots
    // fill 4 to 263: three used, 78 characters, and seven empty, 182.
    EXPECT_EQ(campo(normal[1], 82, 182), (QStringLiteral("   00000000") + QString(15, u' ')).repeated(7));
    // The address differs from MANEMB's: five characters of the street type, 29 of the street and
    // the number after a blank with no comma, cut at 40 so that 12345 loses its 5. The postal code
    // keeps its hyphen here instead of becoming a number.
    EXPECT_EQ(campo(normal[2], 1, 229), QStringLiteral("425") + QStringLiteral("ARMAZENS GERAIS PAULISTA LTDA").leftJustified(40, u' ') +
                                            QStringLiteral("61205002000101") + QStringLiteral("110042490114   ") +
                                            QStringLiteral("AVENI DOS AUTONOMISTAS DO BRASIL CE 1234") +
                                            QStringLiteral("VILA YARA").leftJustified(20, u' ') + QStringLiteral("OSASCO").leftJustified(35, u' ') +
                                            QStringLiteral("06020-010") + QString(9, u' ') + QStringLiteral("SP       ") +
                                            QStringLiteral("(11) 3681-0000").leftJustified(35, u' '));
    EXPECT_EQ(normal[3], QStringLiteral("426     ") + QString(30, u'0') + QString(252, u' '));

    // substitution: the freight total, weight and value only, "1" at 201
    const QString subst = registros(contextoConemb(), conhecimentoConemb40(QStringLiteral("000000009421"), 3, true))[0];
    EXPECT_EQ(campo(subst, 40, 22), QStringLiteral("0001230000000000123450"));
    // Base, rate and ICMS together, 15 + 4 + 15 = 34 zeros, although the bill carries a rate of 12
    // and an ICMS amount.
    EXPECT_EQ(campo(subst, 62, 34), QString(34, u'0'));
    EXPECT_EQ(campo(subst, 96, 30), QStringLiteral("000000000090010000000000020020"));
    EXPECT_EQ(campo(subst, 126, 75), QString(75, u'0'));
    EXPECT_EQ(campo(subst, 201, 1), QStringLiteral("1"));

    // The records are picked by index and the positions count from 1 within each. The tenth of
    // twelve invoices sits at 4 + 9 x 26 = 238 and has no loading list. An invoice number that is
    // not whole loses its series too but keeps its loading list, and STEVIRA writes series 1 even
    // over a 9. ZANQUESA is matched here despite a trailing blank.
    const struct {
        const char *caso;
        ContextoConemb ctx;
        std::function<void(ConhecimentoConemb40 &)> muda;
        int registro, inicio, tamanho;
        QString esperado;
    } casos[] = {
        {"twelve invoices list ten", contextoConemb(), [](ConhecimentoConemb40 &x) { x = conhecimentoConemb40(x.conhecimento.controle, 12); }, 1, 238,
         26, QStringLiteral("1  00005010") + QString(15, u' ')},
        {"a number that is not whole keeps its loading list", contextoConemb(),
         [](ConhecimentoConemb40 &x) { x.conhecimento.notas[0].notaFiscal = QStringLiteral("50A1"); }, 1, 4, 26,
         QStringLiteral("   00000000ROM0001        ")},
        {"a loading list longer than 15 is cut", contextoConemb(),
         [](ConhecimentoConemb40 &x) { x.conhecimento.notas[0].romaneio = QStringLiteral("ROMANEIO-0000000001"); }, 1, 15, 15,
         QStringLiteral("ROMANEIO-000000")},
        {"shipper Z by its CNPJ root: series 2", comEmbarcador(contextoConemb(), 'Z'), [](ConhecimentoConemb40 &) {}, 1, 4, 3,
         QStringLiteral("2  ")},
        {"KELBUTO: no series", contextoConemb(QStringLiteral("KELBUTO")), [](ConhecimentoConemb40 &) {}, 1, 4, 3, QStringLiteral("   ")},
        {"STEVIRA: series 1", contextoConemb(QStringLiteral("STEVIRA")),
         [](ConhecimentoConemb40 &x) { x.conhecimento.notas[0].serieDaNota = QStringLiteral("9"); }, 1, 4, 3, QStringLiteral("1  ")},
        {"ZANQUESA compared trimmed: bill series 01", contextoConemb(QStringLiteral("ZANQUESA ")), [](ConhecimentoConemb40 &) {}, 0, 14, 5,
         QStringLiteral("01   ")},
        {"no emission date: the server's", contextoConemb(), [](ConhecimentoConemb40 &x) { x.conhecimento.dataDeEmissao = {}; }, 0, 31, 8,
         QStringLiteral("15062026")},
        {"a consignee that is not a client: the blank form", contextoConemb(), [](ConhecimentoConemb40 &x) { x.consignatario.reset(); }, 2, 1,
         300, QStringLiteral("425") + QString(40, u' ') + QString(14, u'0') + QString(243, u' ')},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Rebuilt for each row, so a removed consignee or a replaced invoice list does not reach
        // the next case.
        ConhecimentoConemb40 x = conhecimentoConemb40(QStringLiteral("000000009421"), 3);
        c.muda(x);
        EXPECT_EQ(campo(registros(c.ctx, x)[c.registro], c.inicio, c.tamanho), c.esperado);
    }
    // the root of shipper Z: another establishment of the same firm is Z too
    ContextoConemb z = contextoConemb();
    // The branch and check digits differ from the bill's CNPJ, 0009-99 against 0001-50. Just the
    // first eight digits, 41522007, agree, and that must be enough.
    z.particulares.define(QLatin1Char('Z'), {QStringLiteral("41.522.007/0009-99")});
    EXPECT_EQ(campo(registros(z, conhecimentoConemb40(QStringLiteral("000000009421"), 1))[1], 4, 3), QStringLiteral("2  "));
}

TEST(Conemb40, headersDoNotFollowTheCounterNamesDoAndTheTrailerAddsExactly)
{
    const ClienteEdi cli = clienteConemb();
    ContextoConemb ctx = contextoConemb();
    ctx.numero = proximoNumero(cli.conemb);
    ContextoConemb outro = ctx;
    // A later number and a later hour on the same day: neither may change the two header
    // identifiers, which depend on the date alone in this comparison.
    outro.numero = QStringLiteral("00043");
    outro.agora = ctx.agora.addSecs(3600);
    const QStringList um = escreveConemb40(ctx, cli, {conhecimentoConemb40(QStringLiteral("000000009421"), 1)}).linhas;
    const QStringList dois = escreveConemb40(outro, cli, {conhecimentoConemb40(QStringLiteral("000000009421"), 1)}).linhas;
    EXPECT_EQ(campo(um[0], 84, 12), QStringLiteral("CON415060001"));
    EXPECT_EQ(campo(um[1], 4, 14), QStringLiteral("CONEMB41506001"));
    EXPECT_EQ(campo(dois[0], 84, 12), campo(um[0], 84, 12)) << "two files of a day share the identifiers";
    EXPECT_EQ(dois[1], um[1]);
    EXPECT_EQ(campo(um[2], 4, 54), QStringLiteral("12345678000195") + QStringLiteral("TRANSPORTES CARROVELOX LTDA").leftJustified(40, u' '));

    // The name, in contrast, holds the time 0907 and the number 00042, so two files of one day can
    // be told apart by name.
    EXPECT_EQ(nomePropostoConemb40(ctx, cli), QStringLiteral("CON4150609070") + QStringLiteral("0042"));
    ctx.porFatura = true;
    ctx.faturaInicial = QStringLiteral(" 00000812 ");
    ctx.faturaFinal = QStringLiteral("00000815");
    EXPECT_EQ(nomePropostoConemb40(ctx, cli), QStringLiteral("CON41506090700042_FATURA_00000812_00000815"));
    ctx.instalacao = QStringLiteral("ZANQUESA");
    // Stored Conemb 41 + 1 = 42, padded to 042. The 3.0A and 3.1 names take the Doccob counter at
    // this place and would end in 008.
    EXPECT_EQ(nomePropostoConemb40(ctx, cli), QStringLiteral("CONZANQ15042")) << "the next Conemb, at least three digits";

    // ten cents and twenty cents and three thousand more: exact to the cent
    QList<ConhecimentoConemb40> k;
    // The same amounts as in the 3.1 test, so both trailers must reach the same 1534.88.
    for (const double frete : {0.1, 0.2, 1234.5, 0.07, 0.01})
        k.append(conhecimentoConemb40(QStringLiteral("00000000%1").arg(9421 + k.size()), 1)), k.back().conhecimento.freteTotal = frete;
    for (int i = 0; i < 3000; ++i)
        k.append(conhecimentoConemb40(QStringLiteral("0000%1").arg(10000000 + i), 0)), k.back().conhecimento.freteTotal = 0.1;
    const QStringList l = escreveConemb40(contextoConemb(), cli, k).linhas;
    // The whole line is compared: 3 + 4 + 15 characters of content and 278 blanks make the 300 of
    // this version.
    EXPECT_EQ(l.last(), QStringLiteral("429") + QStringLiteral("3005") + QStringLiteral("000000000153488") + QString(278, u' '));
}

}  // namespace
