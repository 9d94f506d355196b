// The DOCCOB 3.0A file as the shipper's payables read it: whole files from fixture invoices for the
// standard form and each variant against their golden files, the instalment's fields as tables,
// the proposed names, and an account that is not a number refusing the run by the invoice's name.
#include "edi/export/Doccob.h"

#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::edi::exporta;

namespace {

// Builds invoices, bills and accounts with fixed values, runs them through the DOCCOB and CONCOB
// writers and checks the resulting lines, either whole against golden files or column by column.
// The fixtures are layered: a bill goes into an instalment, the instalment into a list, and the
// CONCOB versions start from the DOCCOB ones and add fields, so an edit to a basic fixture moves
// expected values and golden files in both groups. Client, context and data are returned by value,
// so a test can spoil its own copy. This payer is also the sender of the bills and the issuer of
// their invoices.
const QString kPagador = QStringLiteral("41.522.007/0001-50");

// The installation's name is the parameter because names and layouts branch on it. The rest is
// fixed, so that two contexts with different installations differ in nothing else.
ContextoDoccob contextoDoccob(const QString &instalacao = QStringLiteral("CARROVELOX"))
{
    ContextoDoccob c;
    c.instalacao = instalacao;
    c.razaoSocialDaEmpresa = QStringLiteral("TRANSPORTES CARROVELOX LTDA");
    // The moment shows up in names and headers: 15 June at 09:07 gives 1506 and 0907 in
    // COBRA1506090700008. The 31 seconds must not turn it into 0908.
    c.agora = QDateTime(QDate(2026, 6, 15), QTime(9, 7, 31));
    c.transportadora = {QStringLiteral("TRANSPORTES CARROVELOX LTDA"), QStringLiteral("12.345.678/0001-95")};
    // One above the 00007 held by clienteDoccob, as a run writes the number that follows the last
    // one.
    c.numero = QStringLiteral("00008");
    c.cnpjFixoKdw = QStringLiteral("98.765.432/0001-98");
    return c;
}

// Puts the test's payer, and no one else, under the given letter; these letters switch on a
// shipper's own rules. The context comes by value, so the caller's stays without the letter.
ContextoDoccob doEmbarcador(ContextoDoccob c, char letra)
{
    c.particulares.define(QLatin1Char(letra), {kPagador});
    return c;
}

// The name has accented letters, decoded from UTF-8, so the fixture does not hold plain ASCII
// alone.
ClienteEdi clienteDoccob()
{
    ClienteEdi c;
    c.cnpj = kPagador;
    c.razaoSocial = QString::fromUtf8("CONFECÇÕES ALGODÃO LTDA");
    c.doccob = QStringLiteral("00007");
    return c;
}

// The amounts agree with one another: 12% of 345.67 is 41.48. With a base equal to the freight the
// two columns look alike, so a test that must tell them apart changes one of them.
ConhecimentoDoccob conhecimentoDoccob(const QString &numero, int notas)
{
    ConhecimentoDoccob k;
    k.filialOrigem = QStringLiteral("02");
    k.serieDoConhecimento = QStringLiteral("UNI");
    k.conhecimento = numero;
    k.cnpjDaFilialDeOrigem = QStringLiteral("12.345.678/0002-76");
    k.cnpjRemetente = kPagador;
    k.cnpjDestinatario = QStringLiteral("33.445.566/0001-86");
    k.dataDeEmissao = QDate(2026, 6, 10);
    k.freteTotal = 345.67;
    k.freteBaseDeCalculo = 345.67;
    k.freteAliquotaIcms = 12;
    k.freteIcms = 41.48;
    // Numbering starts at 9410 for each bill, so two bills of one instalment share invoice 9410.
    // It still has to be written under both, as the record sequences below confirm.
    for (int i = 0; i < notas; ++i)
        k.notas.append({kPagador, QStringLiteral("1"), QString::number(9410 + i), 10.5, 500});
    return k;
}

// The first parameter is a due date in the form yyyy-MM-dd; any other form would give an invalid
// date without an error here. Number, series and account are the same in each call, so two calls
// with different dates make two instalments of one invoice.
DuplicataDoccob duplicata(const QString &ordemDeVencimento, double valor, double desconto)
{
    DuplicataDoccob d;
    d.empresa = QStringLiteral("01");
    d.fatura = QStringLiteral("00009430");
    d.serieDaFatura = QStringLiteral("F02");
    d.cnpj = kPagador;
    d.portador = QStringLiteral("002");
    d.emissao = QDate(2026, 6, 12);
    d.vencimento = QDate::fromString(ordemDeVencimento, QStringLiteral("yyyy-MM-dd"));
    d.valorDaFatura = valor;
    d.desconto = desconto;
    d.valorJurosAoDia = 0.35;
    // The account is optional, and some tests remove it or change it in place. Its digits stand
    // apart from the numbers: agency 1234 and digit 5 come out joined as 12345.
    d.conta = ContaDoPortador{QStringLiteral("BANCO BRADESCO S.A."), QStringLiteral("1234"), QStringLiteral("5"), QStringLiteral("0054321"),
                              QStringLiteral("9")};
    d.conhecimentos = {conhecimentoDoccob(QStringLiteral("9410"), 2), conhecimentoDoccob(QStringLiteral("9411"), 1)};
    return d;
}

// The amounts differ by a cent and only the second has a discount, so one file covers the fields
// with and without it.
QList<DuplicataDoccob> duasParcelas() { return {duplicata(QStringLiteral("2026-07-12"), 277.89, 0), duplicata(QStringLiteral("2026-08-11"), 277.88, 10.5)}; }

ArquivoEdi escreve(const ContextoDoccob &ctx, const QList<DuplicataDoccob> &d)
{
    // The name uses the first instalment's invoice. value(0) gives an empty instalment for an
    // empty list, where an index would go out of bounds.
    return escreveDoccob30(ctx, clienteDoccob(), nomePropostoDoccob30(ctx, clienteDoccob(), d.value(0).fatura), d);
}

}  // namespace

// The instalments are identical in the five cases, so a difference between two golden files comes
// from the installation or the shipper letter alone.
TEST(Doccob30, wholeFilesOfTheStandardFormAndEachVariantMatchTheirGoldenFiles)
{
    const struct {
        const char *golden;
        ContextoDoccob ctx;
    } casos[] = {
        {"doccob30a.txt", contextoDoccob()},
        {"doccob30a-embarcador-r.txt", doEmbarcador(contextoDoccob(), 'R')},
        {"doccob30a-cabrunel-c.txt", doEmbarcador(contextoDoccob(QStringLiteral("CABRUNEL")), 'C')},
        {"doccob30a-lonverde-t.txt", doEmbarcador(contextoDoccob(QStringLiteral("LONVERDE")), 'T')},
        {"doccob30a-rodoviario-kdw.txt", contextoDoccob(QStringLiteral("RODOVIARIO KDW"))},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.golden);
        const ArquivoEdi a = escreve(c.ctx, duasParcelas());
        // The golden file is compared line by line with the records in memory, before any encoding
        // or line ending of a file on disk plays a part.
        EXPECT_TRUE(test::matchesGolden(a.linhas, QStringLiteral("edi/tests/golden/") + QLatin1String(c.golden)));
        EXPECT_TRUE(a.chaves.isEmpty()) << "nothing is flagged by a collection file";
    }
}

TEST(Doccob30, eachInstalmentIsFollowedByAllItsBillsAndARunningTotal)
{
    QList<DuplicataDoccob> tres;
    for (const char *v : {"2026-07-01", "2026-08-01", "2026-09-01"})
        tres.append(duplicata(QLatin1String(v), 100.1, 0));
    const QStringList l = escreve(contextoDoccob(), tres).linhas;
    QString tipos;
    // Reduces each line to one letter by its record type: P for an instalment, C for a bill, N for
    // an invoice, T for a total and H for whatever else. PCNNCNT is then one instalment whose
    // first bill has two invoices and whose second has one.
    for (const QString &x : l)
        tipos += x.left(3) == QLatin1String("352") ? u'P' : x.left(3) == QLatin1String("353") ? u'C' : x.left(3) == QLatin1String("354") ? u'N'
               : x.left(3) == QLatin1String("355") ? u'T' : u'H';
    EXPECT_EQ(tipos, QStringLiteral("HHH") + QStringLiteral("PCNNCNT").repeated(3));
    // the last trailer counts the three instalments and adds them to the cent
    EXPECT_EQ(l.last().mid(3, 4), QStringLiteral("0003"));
    // 100.1 has no exact binary form, so adding it three times could drift; the sum must still
    // come out as 300.30, written 30030 in 15 digits.
    EXPECT_EQ(l.last().mid(7, 15), QStringLiteral("000000000030030"));
    // Index 9 follows from three leading lines and the seven of the first group, at 3 to 9. Four
    // digits of count and 15 of amount are read together.
    EXPECT_EQ(l[9].mid(3, 19), QStringLiteral("0001000000000010010")) << "the first trailer carries the first instalment only";
}

TEST(Doccob30, theInstalmentsFieldsFollowTheirRules)
{
    // One field per row, with the position counted from 1 as in a layout. The net amount is 277.88
    // − 10.50 = 267.38, written 26738; without a discount its date is zeros even though the
    // instalment has a due date.
    const struct {
        const char *caso;
        double desconto;
        QString serie;
        int posicao, largura;   // from 1
        QString esperado;
    } casos[] = {
        {"no discount: zero date", 0, QStringLiteral("F01"), 92, 8, QStringLiteral("00000000")},
        {"no discount: zero amount", 0, QStringLiteral("F01"), 100, 15, QStringLiteral("000000000000000")},
        {"a discount: the due date", 10.5, QStringLiteral("F01"), 92, 8, QStringLiteral("11082026")},
        {"a discount: its amount", 10.5, QStringLiteral("F01"), 100, 15, QStringLiteral("000000000001050")},
        {"the net amount", 10.5, QStringLiteral("F01"), 44, 15, QStringLiteral("000000000026738")},
        {"series F01 gives 01 and eight blanks", 0, QStringLiteral("F01"), 4, 10, QStringLiteral("01        ")},
        {"the series whole", 0, QStringLiteral("F01"), 15, 3, QStringLiteral("F01")},
        {"the invoice number", 0, QStringLiteral("F01"), 18, 10, QStringLiteral("0000009430")},
        {"agency zero-filled", 0, QStringLiteral("F01"), 150, 5, QStringLiteral("12345")},
        {"account zero-filled", 0, QStringLiteral("F01"), 155, 12, QStringLiteral("00000543219 ")},
        {"client and carrier as digits", 0, QStringLiteral("F01"), 178, 28, QStringLiteral("4152200700015012345678000195")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        DuplicataDoccob d = duplicata(QStringLiteral("2026-08-11"), 277.88, c.desconto);
        d.serieDaFatura = c.serie;
        // Three lines come before the first instalment, so index 3 is its record. The length is
        // asserted before the fields, as a shift in any of them would make the later positions
        // meaningless.
        const QString l = escreve(contextoDoccob(), {d}).linhas.at(3);
        ASSERT_EQ(l.size(), 205);
        EXPECT_EQ(l.mid(c.posicao - 1, c.largura), c.esperado);
    }
}

// A missing account is accepted, unlike one with letters in it. The bank's 35 columns stay blank,
// while agency and account are filled with zeros; the last two columns, for the account's digit,
// are blank.
TEST(Doccob30, aPortadorWithoutAccountWritesABlankBankAndZeros)
{
    DuplicataDoccob d = duplicata(QStringLiteral("2026-08-11"), 277.88, 0);
    d.conta.reset();
    const QString l = escreve(contextoDoccob(), {d}).linhas.at(3);
    EXPECT_EQ(l.mid(114, 35), QString(35, u' '));
    EXPECT_EQ(l.mid(149, 17), QStringLiteral("000000000000000  "));
}

TEST(Doccob30, anAccountThatIsNotANumberRefusesTheRunNamingTheInvoiceAndTheField)
{
    // Each case carries a small function that damages one field, so one loop serves the three.
    // They capture nothing, which is what lets them be held as plain function pointers.
    const struct {
        const char *campo;
        void (*estraga)(ContaDoPortador &);
    } casos[] = {
        {"Agencia", [](ContaDoPortador &c) { c.agencia = QStringLiteral("12A4"); }},
        {"DigitoDaAgencia", [](ContaDoPortador &c) { c.digitoDaAgencia = QStringLiteral("X"); }},
        {"ContaCorrente", [](ContaDoPortador &c) { c.contaCorrente = QStringLiteral("54.321"); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        // A fresh list per case keeps the damage of the previous one out. Only the second
        // instalment is spoilt, so the check has to go beyond the first.
        QList<DuplicataDoccob> d = duasParcelas();
        c.estraga(*d[1].conta);
        try {
            // The result is dropped, since the call is expected to throw; reaching the next line
            // is the failure.
            escreve(contextoDoccob(), d);
            ADD_FAILURE() << "written";
        } catch (const ErroDoArquivoEdi &e) {
            EXPECT_TRUE(e.mensagem.contains(QStringLiteral("Fatura F02 00009430"))) << e.mensagem.toStdString();
            EXPECT_TRUE(e.mensagem.contains(QLatin1String(c.campo))) << e.mensagem.toStdString();
        }
    }
}

TEST(Doccob30, theProposedNamesAndTheChosenNamesCompletion)
{
    // Cases come in pairs to show what decides: STEVIRA alone gives FAT_SCJ and with letter O
    // another name, while KZW TRANSPORTES has its own name until letter R takes precedence over
    // it.
    const struct {
        const char *caso;
        ContextoDoccob ctx;
        QString nome;
    } casos[] = {
        {"standard", contextoDoccob(), QStringLiteral("COBRA1506090700008")},
        {"ZANQUESA", contextoDoccob(QStringLiteral("ZANQUESA")), QStringLiteral("FATZANQ15008")},
        {"STEVIRA", contextoDoccob(QStringLiteral("STEVIRA")), QStringLiteral("FAT_SCJ")},
        {"STEVIRA with shipper O", doEmbarcador(contextoDoccob(QStringLiteral("STEVIRA")), 'O'), QStringLiteral("COBRA150609078")},
        {"YRU with shipper G", doEmbarcador(contextoDoccob(QStringLiteral("YRU LOGISTICA")), 'G'), QStringLiteral("FATYRU8")},
        {"YRU without G", contextoDoccob(QStringLiteral("YRU EXPRESS")), QStringLiteral("COBRA1506090700008")},
        {"LONVERDE with shipper V", doEmbarcador(contextoDoccob(QStringLiteral("LONVERDE")), 'V'), QStringLiteral("DOCCOB_00009430")},
        {"KZW TRANSPORTES", contextoDoccob(QStringLiteral("KZW TRANSPORTES")), QStringLiteral("COB1506090700008")},
        {"shipper R anywhere", doEmbarcador(contextoDoccob(QStringLiteral("KZW TRANSPORTES")), 'R'),
         QStringLiteral("DOCCOBKZW TRANSPORTES150620260907")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The invoice number is passed with blanks around it and must be trimmed, which shows in
        // DOCCOB_00009430. The counter is used whole, as 00008, or shortened, as 008 and 8.
        EXPECT_EQ(nomePropostoDoccob30(c.ctx, clienteDoccob(), QStringLiteral(" 00009430 ")), c.nome);
    }
    EXPECT_EQ(completaNomeDoccob30(QStringLiteral("/tmp/X")), QStringLiteral("/tmp/X.TXT"));
    // The ending is added without looking at what is there, so a name that already has it gets it
    // twice.
    EXPECT_EQ(completaNomeDoccob30(QStringLiteral("/tmp/X.TXT")), QStringLiteral("/tmp/X.TXT.TXT"));
}

namespace {

// Takes the DOCCOB bill and adds the tax, freight parts and CFOP that CONCOB writes. The class 6
// and the code 353 are stored apart and joined with a point in the record, as 6.353.
ConhecimentoDoccob conhecimentoConcob(const QString &numero, int notas)
{
    ConhecimentoDoccob k = conhecimentoDoccob(numero, notas);
    k.cifFob = QStringLiteral("CIF");
    k.peso = 21;
    k.freteAliquotaIss = 5;
    k.fretePeso = 300;
    k.freteValor = 20.5;
    k.freteCat = 1.25;
    k.fretePedagio = 12.4;
    k.freteGris = 2.3;
    // Kept in step with the notes built by the base fixture, which are worth 500 each; two notes
    // make 1000.
    k.valorDaNota = 500.0 * notas;
    k.classeCfop = QStringLiteral("6");
    k.cfop = QStringLiteral("353");
    k.servico = QStringLiteral("01");
    return k;
}

// Keeps the DOCCOB counter 00007 next to the CONCOB one, which makes it visible which of the two a
// name was taken from.
ClienteEdi clienteConcob(const QString &concob = QStringLiteral("00041"))
{
    ClienteEdi c = clienteDoccob();
    c.concob = concob;
    c.caixaPostalDoCliente = QStringLiteral("CXCLIENTE");
    c.caixaPostalDaTransportadora = QStringLiteral("CXVELOX");
    return c;
}

// Only the number changes, to the one after the client's 00041.
ContextoDoccob contextoConcob(const QString &instalacao = QStringLiteral("CARROVELOX"))
{
    ContextoDoccob c = contextoDoccob(instalacao);
    c.numero = QStringLiteral("00042");
    return c;
}

// Two invoices: the first with two bills, the second cancelled, with one bill of another service.
QList<DuplicataDoccob> duasFaturasConcob()
{
    // The first invoice covers the usual path: active, no discount, ICMS charged, service 01. The
    // second turns each of these round, so the two branches of a rule can be read from a single
    // file.
    DuplicataDoccob a = duplicata(QStringLiteral("2026-07-12"), 277.89, 0);
    a.situacaoDaFatura = QStringLiteral("ATIVA");
    a.conhecimentos = {conhecimentoConcob(QStringLiteral("9410"), 2), conhecimentoConcob(QStringLiteral("9411"), 1)};
    DuplicataDoccob b = duplicata(QStringLiteral("2026-08-11"), 150.1, 10.5);
    b.fatura = QStringLiteral("00009431");
    b.situacaoDaFatura = QStringLiteral("CANCELADA");
    ConhecimentoDoccob k = conhecimentoConcob(QStringLiteral("9412"), 1);
    // An empty service is a value of its own here and comes out as R, where 01 gives N.
    k.servico.clear();
    // No ICMS rate makes the record carry the ISS rate of 5 instead, as 0500. The base is cleared
    // too, while the freight stays at 345.67, which is the amount ZEMBA writes in its place.
    k.freteAliquotaIcms = 0;
    k.freteBaseDeCalculo = 0;
    b.conhecimentos = {k};
    return {a, b};
}

// The special regime is off unless asked for, so the plain tests write the bills themselves and
// leave their former bills aside.
ArquivoEdi escreveConcob(const ContextoDoccob &ctx, const QList<DuplicataDoccob> &d, const ClienteEdi &cliente = clienteConcob(),
                         bool regimeEspecial = false)
{
    return escreveConcob10(ctx, cliente, nomePropostoConcob10(ctx, cliente), d, regimeEspecial);
}

// Two grouping bills standing for 3 and 2 former bills, the former bills numbered in order.
DuplicataDoccob faturaDeRegimeEspecial()
{
    DuplicataDoccob d = duplicata(QStringLiteral("2026-07-12"), 277.89, 0);
    d.situacaoDaFatura = QStringLiteral("CANCELADA");
    // Runs on across the groups: the first gets 9001 to 9003, the second 9004 and 9005. A bill
    // written twice or out of order is therefore easy to spot.
    int numero = 9001;
    // Drops the two ordinary bills that the base fixture has put in, which would otherwise appear
    // among the groups.
    d.conhecimentos.clear();
    for (int antigos : {3, 2}) {
        ConhecimentoDoccob grupo = conhecimentoConcob(QString::number(9500 + antigos), 1);
        for (int i = 0; i < antigos; ++i) {
            ConhecimentoDoccob a = conhecimentoConcob(QString::number(numero++), 1);
            // 100, 101 and 102 differ from the 345.67 of the grouping bill, so the record tells
            // which of the two supplied the freight.
            a.freteTotal = 100 + i;
            // With no base of its own, a former bill would show if the grouping bill's base were
            // written by mistake.
            a.freteBaseDeCalculo = 0;
            grupo.antigos.append(a);
        }
        d.conhecimentos.append(grupo);
    }
    return d;
}

// Joins the first three characters of each line with blanks between them, so a whole file's order
// can be compared as one text and a mismatch can be read at a glance.
QString tiposDosRegistros(const QStringList &l)
{
    QString t;
    for (const QString &x : l)
        t += x.left(3) + u' ';
    return t.trimmed();
}

}  // namespace

TEST(Concob10, wholeFilesMatchTheirGoldenFiles)
{
    const ArquivoEdi a = escreveConcob(contextoConcob(), duasFaturasConcob());
    EXPECT_TRUE(test::matchesGolden(a.linhas, QStringLiteral("edi/tests/golden/concob10.txt")));
    EXPECT_TRUE(a.chaves.isEmpty()) << "nothing is flagged by a collection file";
    // Two invoices with the same former bills but different numbers, written through both the
    // CONCOB and the DOCCOB form, so the two golden files come from the same data.
    QList<DuplicataDoccob> especial{faturaDeRegimeEspecial(), faturaDeRegimeEspecial()};
    especial[1].fatura = QStringLiteral("00009431");
    EXPECT_TRUE(test::matchesGolden(escreveConcob(contextoConcob(), especial, clienteConcob(), true).linhas,
                                    QStringLiteral("edi/tests/golden/concob10-antigos.txt")));
    EXPECT_TRUE(test::matchesGolden(escreveDoccobRegimeEspecial(contextoDoccob(), clienteConcob(),
                                                                nomePropostoDoccobRegimeEspecial(contextoDoccob(), clienteConcob()), especial)
                                        .linhas,
                                    QStringLiteral("edi/tests/golden/doccob-antigos.txt")));
}

TEST(Concob10, eachInstalmentIsFollowedByAllItsBillsAndTheFilesRunningTotals)
{
    QList<DuplicataDoccob> d = duasFaturasConcob();
    // A copy of the first, with the same bills. These are counted again for the second instalment,
    // which is why the totals below have five bills and not three.
    d.insert(1, d[0]);   // the first invoice's second instalment
    const QStringList l = escreveConcob(contextoConcob(), d).linhas;
    EXPECT_EQ(tiposDosRegistros(l), QStringLiteral("000 150 151 152 153 154 154 153 154 159 152 153 154 154 153 154 159 152 153 154 159"));
    const QString &ultimo = l.last();
    ASSERT_EQ(ultimo.size(), 350);
    // three instalments, five bills, seven invoices: the counts and sums never restart
    EXPECT_EQ(ultimo.mid(3, 20), QStringLiteral("00003") + QStringLiteral("000000000069538"));
    // 5 × 345.67 = 1728.35. The first field above is net of discounts, 277.89 + 277.89 + 139.60 =
    // 695.38, and the third below is 7 × 500.
    EXPECT_EQ(ultimo.mid(23, 20), QStringLiteral("00005") + QStringLiteral("000000000172835"));
    EXPECT_EQ(ultimo.mid(43, 20), QStringLiteral("00007") + QStringLiteral("000000000350000"));
    EXPECT_EQ(l[9].mid(3, 5), QStringLiteral("00001")) << "the first total carries the first instalment only";
}

TEST(Concob10, theFieldsFollowTheirRules)
{
    // The line numbers follow from the fixture: 4 is the first invoice, 5 its first bill and 6
    // that bill's first note, while 11 is the second invoice and 12 its bill. Adding a bill or a
    // note to the first invoice shifts 11 and 12.
    const struct {
        const char *caso;
        QString instalacao;
        int linha, posicao, largura;   // from 1
        QString esperado;
    } casos[] = {
        {"header: mailboxes", QString(), 1, 4, 70, QStringLiteral("CXVELOX").leftJustified(35) + QStringLiteral("CXCLIENTE").leftJustified(35)},
        {"header: first 12 of the name", QString(), 1, 84, 12, QStringLiteral("CCB150609070")},
        {"document: counter 00041 ends in 2", QString(), 2, 4, 14, QStringLiteral("CONCO150609072")},
        {"invoice: an active one is I", QString(), 4, 167, 1, QStringLiteral("I")},
        {"invoice: a cancelled one is E", QString(), 11, 167, 1, QStringLiteral("E")},
        {"invoice: no discount, zero date and amount", QString(), 4, 92, 23, QStringLiteral("00000000000000000000000")},
        {"invoice: a discount, its date and amount", QString(), 11, 92, 23, QStringLiteral("11082026000000000001050")},
        {"invoice: net value", QString(), 11, 44, 15, QStringLiteral("000000000013960")},
        {"bill: number zero-filled", QString(), 5, 19, 12, QStringLiteral("000000009410")},
        {"bill: ICMS rate and taxed", QString(), 5, 77, 4, QStringLiteral("1200")},
        {"bill: taxed flag 2", QString(), 5, 201, 1, QStringLiteral("2")},
        {"bill: no ICMS writes the ISS rate", QString(), 12, 77, 4, QStringLiteral("0500")},
        {"bill: no ICMS flag 1", QString(), 12, 201, 1, QStringLiteral("1")},
        {"bill: service 01 is N", QString(), 5, 311, 1, QStringLiteral("N")},
        {"bill: empty service is R", QString(), 12, 311, 1, QStringLiteral("R")},
        {"bill: a zero base stays zero", QString(), 12, 62, 15, QStringLiteral("000000000000000")},
        {"bill: ZEMBA's zero base is the freight", QStringLiteral("ZEMBA"), 12, 62, 15, QStringLiteral("000000000034567")},
        {"bill: ZEMBA keeps a base that is there", QStringLiteral("ZEMBA"), 5, 62, 15, QStringLiteral("000000000034567")},
        {"bill: the CFOP field", QString(), 5, 327, 5, QStringLiteral("6.353")},
        {"bill: the fixed tail", QString(), 5, 310, 17, QStringLiteral("IN98T00 00 00 00 ")},
        {"bill: origin branch and sender as digits", QString(), 5, 205, 28, QStringLiteral("1234567800027641522007000150")},
        {"invoice of the bill: series", QString(), 6, 4, 3, QStringLiteral("1  ")},
        {"invoice of the bill: no series at KELBUTO", QStringLiteral("KELBUTO"), 6, 4, 3, QStringLiteral("   ")},
        {"invoice of the bill: number and the bill's date", QString(), 6, 7, 16, QStringLiteral("0000941010062026")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // An empty installation in the table stands for CARROVELOX, the one without rules of its
        // own in these cases.
        const QStringList l = escreveConcob(contextoConcob(c.instalacao.isEmpty() ? QStringLiteral("CARROVELOX") : c.instalacao), duasFaturasConcob()).linhas;
        // Guards the index below: a file that came out too short ends the test here and is not
        // read past its end.
        ASSERT_GT(l.size(), c.linha - 1);
        EXPECT_EQ(l[c.linha - 1].mid(c.posicao - 1, c.largura), c.esperado);
    }
}

TEST(Concob10, theCountersDigitTheNamesAndTheUnusualValues)
{
    // the document identifier takes the counter's fifth digit plus one: a 9 makes it one longer
    const QStringList l49 = escreveConcob(contextoConcob(), duasFaturasConcob(), clienteConcob(QStringLiteral("00049"))).linhas;
    // CONCO, 1506, 0907 and then 9 + 1 = 10, which takes two characters. The line grows by one
    // with it, so what follows the identifier moves a column to the right.
    EXPECT_EQ(l49[1].mid(3, 15), QStringLiteral("CONCO1506090710"));
    EXPECT_EQ(l49[1].size(), 341);
    EXPECT_EQ(escreveConcob(contextoConcob(), duasFaturasConcob()).linhas[1].size(), 340);
    // The name carries the full number 00042, unlike the identifier inside the file, which has a
    // single digit taken from the client's counter.
    EXPECT_EQ(nomePropostoConcob10(contextoConcob(), clienteConcob()), QStringLiteral("CCB1506090700042"));
    // ZANQUESA's name reads the DOCCOB counter (00007), without advancing it
    EXPECT_EQ(nomePropostoConcob10(contextoConcob(QStringLiteral("ZANQUESA")), clienteConcob()), QStringLiteral("FATZANQ15008"));

    QList<DuplicataDoccob> d = duasFaturasConcob();
    // The two oddities go to different notes, so each shows in a record of its own: the first
    // note's at index 5, the second's at index 6.
    d[0].conhecimentos[0].notas[0].notaFiscal = QStringLiteral("12A");
    d[0].conhecimentos[0].notas[1].cnpj = QStringLiteral("41522007000150");
    const QStringList l = escreveConcob(contextoConcob(), d).linhas;
    // Bad shipper data is written as zeros or blanks and the run goes on, whereas a bad bank
    // account below stops it.
    EXPECT_EQ(l[5].mid(6, 8), QStringLiteral("00000000")) << "an invoice number that is not a number";
    EXPECT_EQ(l[6].mid(44, 14), QString(14, u' ')) << "a CNPJ without its punctuation";

    // a bank number with a letter stops the run before any line reaches a file
    d = duasFaturasConcob();
    // Spoils the second invoice, so the message has to name 00009431 and not the first one in the
    // file.
    d[1].conta->contaCorrente = QStringLiteral("54A21");
    try {
        escreveConcob(contextoConcob(), d);
        ADD_FAILURE() << "written";
    } catch (const ErroDoArquivoEdi &e) {
        EXPECT_TRUE(e.mensagem.contains(QStringLiteral("Fatura F02 00009431"))) << e.mensagem.toStdString();
        EXPECT_TRUE(e.mensagem.contains(QStringLiteral("ContaCorrente"))) << e.mensagem.toStdString();
    }
}

// One invoice with three grouping bills: the first with three former bills, the second with two
// and the third with none. Both writers get the same data, so their record sequences must match
// but for the type numbers.
TEST(RegimeEspecial, theFormerBillsTakeThePlaceOfEachGroupingBill)
{
    DuplicataDoccob d = faturaDeRegimeEspecial();
    // a bill that groups nothing contributes nothing; a former bill no longer found is blanks and zeros
    d.conhecimentos.append(conhecimentoConcob(QStringLiteral("9600"), 1));
    // Replaces former bill 9005 with an empty one. It still takes a bill record, but having no
    // notes it is followed by none, which is why the sequence ends in 153 159.
    d.conhecimentos[1].antigos[1] = ConhecimentoDoccob{};
    // ZEMBA is chosen because it fills a zero base with the freight for ordinary bills; former
    // bills are expected to be exempt from that.
    const QStringList c = escreveConcob(contextoConcob(QStringLiteral("ZEMBA")), {d}, clienteConcob(), true).linhas;
    EXPECT_EQ(tiposDosRegistros(c), QStringLiteral("000 150 151 152 153 154 153 154 153 154 153 154 153 159"));
    QStringList numeros;
    for (const QString &x : c)
        if (x.startsWith(QLatin1String("153")))
            numeros << x.mid(18, 12);
    // None of the grouping numbers 9503, 9502 and 9600 may appear; the last entry is the empty
    // bill, its number written as twelve zeros.
    EXPECT_EQ(numeros, (QStringList{QStringLiteral("000000009001"), QStringLiteral("000000009002"), QStringLiteral("000000009003"),
                                    QStringLiteral("000000009004"), QStringLiteral("000000000000")}));
    EXPECT_EQ(c[4].mid(61, 15), QStringLiteral("000000000000000")) << "the former bill's own base, even at ZEMBA";
    EXPECT_EQ(c[4].mid(46, 15), QStringLiteral("000000000010000")) << "the former bill's own freight";
    // Two stretches are joined, 15 characters before the bill number and 9 after it. The number
    // lies between them and is left out because it is zeros, not blanks.
    EXPECT_EQ(c[12].mid(3, 15) + c[12].mid(30, 9), QString(24, u' ')) << "a former bill not found: blank branch, series, date and freight kind";
    EXPECT_EQ(c[12].mid(46, 15), QStringLiteral("000000000000000")) << "and zero freight";
    // The count takes in the empty former bill but not 9600, since it follows the records written.
    EXPECT_EQ(c.last().mid(23, 5), QStringLiteral("00005"));
    EXPECT_EQ(c[3].mid(166, 1), QStringLiteral("E"));

    const QStringList dc = escreveDoccobRegimeEspecial(contextoDoccob(), clienteConcob(), QStringLiteral("COBRA1506090700008"), {d}).linhas;
    EXPECT_EQ(tiposDosRegistros(dc), QStringLiteral("000 350 351 352 353 354 353 354 353 354 353 354 353 355"));
    // The CONCOB file has E for the same cancelled invoice, so the two forms cannot share this
    // flag.
    EXPECT_EQ(dc[3].mid(166, 1), QStringLiteral("I")) << "a cancelled invoice is I in this DOCCOB";
    for (const QString &x : dc) {
        const QString r = x.left(3);
        SCOPED_TRACE(r.toStdString());
        // Lengths go by record type: 120, 205 and 184 for 351, 352 and 353, and 170 for the
        // others. An empty former bill has to keep the full 184, as a blank field may not shorten
        // its line.
        EXPECT_EQ(x.size(), r == QLatin1String("351") ? 120 : r == QLatin1String("352") ? 205 : r == QLatin1String("353") ? 184 : 170);
    }
    // The carrier's mailbox comes first and the client's second, 35 columns each, as in the CONCOB
    // header.
    EXPECT_EQ(dc[0].mid(3, 70), QStringLiteral("CXVELOX").leftJustified(35) + QStringLiteral("CXCLIENTE").leftJustified(35));
}
