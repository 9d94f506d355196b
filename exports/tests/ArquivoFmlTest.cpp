// The ".FML" files of layout 1.80 from one fixture, as CucaWin and Folhamatic read them (the bill
// and the invoice file, the percentage, Folhamatic's fault list, its cancelled documents and CFOP
// rows), their names, and the "2009-A" records.
#include "exports/cucawin/ArquivoFml.h"

#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv::exports::cucawin;

namespace {

// Reads n characters from position p, counted from 1 as in a record layout, while QString::mid
// counts from 0. em(r, 120, 14) therefore covers positions 120 to 133, the same range that the
// fault texts quote. On a line that is too short the result is shorter and the comparison fails.
QString em(const QString &r, int p, int n) { return r.mid(p - 1, n); }

ParticipanteFml participante(const char *cnpj, const char *uf)
{
    ParticipanteFml p;
    p.cnpj = QString::fromLatin1(cnpj);
    p.uf = QString::fromLatin1(uf);
    p.razaoSocial = QStringLiteral("XAVANTE EXPORTADORA DE GRAOS LTDA");
    // The blanks here and the dashes and dots in the other values are there to be cleaned up: the
    // file must show RUA DAS CONTAS 120 as the address and 01010000 as the CEP.
    p.tipoDeEndereco = QStringLiteral(" RUA ");
    p.endereco = QStringLiteral("DAS CONTAS");
    p.numero = QStringLiteral("120");
    p.cidade = QStringLiteral("SAO PAULO");
    p.cep = QStringLiteral("01010-000");
    p.telefone = QStringLiteral("(11) 3205-0000");
    p.cadastro = QDate(2026, 3, 4);
    return p;
}

// A bill whose values tell the possible sources apart. The payer has the sender's CNPJ but another
// state, MS against SP, so the state in the E200 record reveals whose it is: the sender's on
// CucaWin, the payer's on Folhamatic.
ConhecimentoFml conhecimento(const char *numero, const char *situacao, const char *cifFob)
{
    ConhecimentoFml b;
    b.filialLancamento = QStringLiteral("01");
    b.serie = QStringLiteral("UNI");
    b.conhecimento = QString::fromLatin1(numero);
    b.situacao = QString::fromLatin1(situacao);
    b.cifFob = QString::fromLatin1(cifFob);
    b.classeCfop = QStringLiteral("5");
    b.cfop = QStringLiteral("353");
    b.cnpjPagador = QStringLiteral("61.205.001/0001-67");
    b.ufPagador = QStringLiteral("MS");
    b.cnpjRemetente = QStringLiteral("61.205.001/0001-67");
    b.ufRemetente = QStringLiteral("SP");
    b.cnpjDestinatario = QStringLiteral("61.205.002/0001-01");
    b.ufDestinatario = QStringLiteral("SP");
    b.emissao = QDate(2026, 12, 10);
    // The amounts agree with each other, 12 percent of 1500 being 180. The 20 in outros is there
    // so that a zero in that column can only come from the writer.
    b.freteTotal = 1500;
    b.base = 1500;
    b.aliquota = 12;
    b.icms = 180;
    b.outros = 20;
    // The dot in the first number must vanish in the file. The second value, 1000.5, halves
    // exactly to 500.25, so the percentage can be checked without any rounding.
    b.notas = {{QStringLiteral("1"), QStringLiteral("1.234"), 30000}, {QStringLiteral("1"), QStringLiteral("5678"), 1000.5}};
    return b;
}

// An invoice whose parts add up: the items are worth 255 and 200, together 455, and their ICMS of
// 30.6 and 24 makes 54.6. The series is longer than its place in the record, where only ENT is
// expected.
NotaDeSaidaFml nota(const char *numero, const char *situacao, const char *ufDestinatario)
{
    NotaDeSaidaFml n;
    n.filialLancamento = QStringLiteral("01");
    n.controle = QStringLiteral("000000000001");
    n.serie = QStringLiteral("ENTREGA");
    n.notaFiscal = QString::fromLatin1(numero);
    n.situacao = QString::fromLatin1(situacao);
    n.remetente = QStringLiteral("61.205.001/0001-67");
    n.ufRemetente = QStringLiteral("SP");
    n.destinatario = QStringLiteral("61.205.002/0001-01");
    n.ufDestinatario = QString::fromLatin1(ufDestinatario);
    n.emissao = QDate(2026, 12, 11);
    n.aliquota = 12;
    n.valorDoFrete = 150;
    n.freteSeguro = 3.5;
    n.pesoBruto = 120.5;
    n.pesoLiquido = 110;
    n.volumes = 4;
    n.especie = QStringLiteral("CAIXA");
    n.itens = {{QStringLiteral("001"), QStringLiteral("FML01"), 12, 10, 255, 25.5, 30.6}, {QStringLiteral("002"), QStringLiteral("FML02"), 12, 2, 200, 100, 24}};
    // Both CFOP rows carry the full 455 and 54.6 rather than a share, so a sum over the rows would
    // come out doubled.
    n.cfops = {{QStringLiteral("5"), QStringLiteral("102"), 455, 54.6}, {QStringLiteral("5"), QStringLiteral("949"), 455, 54.6}};
    return n;
}

// Keeps what one run produced. de() picks the lines that begin with a record code, anchored so
// that the same characters further along a line do not count, and leaves them in file order, which
// is why the tests can index them.
struct Arquivo {
    QStringList linhas, erros;
    QStringList de(const char *registro) const { return linhas.filter(QRegularExpression(QStringLiteral("^") + QLatin1String(registro))); }
};

// Runs the writer with a sink that collects the lines in memory, so no file is touched. The factor
// is a percentage, and the default of 100 leaves the amounts whole.
Arquivo escreve(Sistema s, TipoDoArquivo t, const ConteudoFml &c, double fator = 100)
{
    Arquivo a;
    SaidaFml saida;
    saida.linha = [&](const QString &l) { a.linhas << l; };
    a.erros = escreveArquivoFml(s, t, c, fator, saida);
    return a;
}

// Total length of a record by its code. The header shows the count: E001, 0007 and 1.80 are four
// characters apiece, 12 together.
const QHash<QString, int> larguras{{QStringLiteral("E001"), 12},  {QStringLiteral("E010"), 270}, {QStringLiteral("E020"), 209},
                                   {QStringLiteral("E200"), 147}, {QStringLiteral("E201"), 302}, {QStringLiteral("E220"), 140},
                                   {QStringLiteral("E221"), 340}, {QStringLiteral("E222"), 336}};

// A code missing from the table is looked up as -1, which no length can equal, so an unexpected
// record fails too. EXPECT rather than ASSERT lets one run report all the wrong lines.
void confereLarguras(const Arquivo &a)
{
    for (const QString &l : a.linhas)
        EXPECT_EQ(l.size(), larguras.value(l.left(4), -1)) << l.left(4).toStdString();
}

// Covers the two choices of the bill file in two bills: a printed CIF one and a cancelled FOB one.
// The participants likewise pair a CNPJ with a CPF.
ConteudoFml dosConhecimentos()
{
    ConteudoFml c;
    c.empresa = QStringLiteral("0007");
    c.participantes = {participante("61.205.001/0001-67", "SP"), participante("205.001.001-01", "SP")};
    c.conhecimentos = {conhecimento("00205001", "DOCUMENTO IMPRESSO", "CIF"), conhecimento("00205002", "CANCELADO", "FOB")};
    return c;
}

}  // namespace

TEST(ArquivoFml, theBillFileOfCucaWinAtAHundredAndAtHalf)
{
    const Arquivo cheio = escreve(Sistema::CucaWin, TipoDoArquivo::Conhecimentos, dosConhecimentos());
    confereLarguras(cheio);
    // The header, 2 participants, an E200 and E201 pair for each of 2 bills, and 2 invoices for
    // each bill: 11 lines. So index 3, used below, is the first E200. ASSERT stops here on a wrong
    // count, before the direct indexing could run past the end.
    ASSERT_EQ(cheio.linhas.size(), 1 + 2 + 2 * 2 + 4);
    EXPECT_EQ(cheio.linhas[0], QStringLiteral("E00100071.80"));
    EXPECT_EQ(cheio.linhas.mid(3, 2).join(u'|').left(8), QStringLiteral("E200SCTR")) << "each bill's E200 with its E201 right after it";
    EXPECT_TRUE(cheio.linhas[4].startsWith(QStringLiteral("E201")));
    EXPECT_TRUE(cheio.erros.isEmpty()) << "CucaWin lists no faults";
    const QString e010 = cheio.de("E010").value(1);
    EXPECT_EQ(em(e010, 120, 14), QStringLiteral("20500100101   ")) << "a CPF and three blanks";
    EXPECT_EQ(em(e010, 40, 35).trimmed(), QStringLiteral("RUA DAS CONTAS 120"));
    EXPECT_EQ(em(e010, 112, 8), QStringLiteral("01010000"));
    EXPECT_EQ(em(e010, 228, 8), QStringLiteral("20260304"));
    const QString e200 = cheio.de("E200").value(0), e201 = cheio.de("E201").value(0);
    EXPECT_EQ(em(e200, 11, 3), QStringLiteral("U  "));
    // The number 00205001 stands twice, widened to ten digits each time.
    EXPECT_EQ(em(e200, 16, 20), QStringLiteral("00002050010000205001"));
    EXPECT_EQ(em(e200, 36, 14), QStringLiteral("61205001000167"));
    EXPECT_EQ(em(e200, 68, 3), QStringLiteral("SPS")) << "the sender's state; every document flagged S";
    // Amounts take 14 digits with the last two as cents and no separator: 1500.00 is written as
    // 150000 after eight zeros.
    EXPECT_EQ(em(e200, 71, 14), QStringLiteral("00000000150000"));
    // 1 belongs to the CIF bill; the FOB bill below has 2.
    EXPECT_EQ(em(e200, 86, 1), QStringLiteral("1"));
    EXPECT_EQ(em(cheio.de("E200").value(1), 70, 1), QStringLiteral("S")) << "a cancelled bill is written like the others";
    EXPECT_EQ(em(cheio.de("E200").value(1), 86, 1), QStringLiteral("2"));
    // The class 5 followed by the CFOP 353, exactly as the bill has them.
    EXPECT_EQ(em(e201, 40, 4), QStringLiteral("5353"));
    EXPECT_EQ(em(e201, 47, 14), QStringLiteral("00000000150000"));
    // Rates have three whole digits and four decimals, so 12 percent becomes 012 and 0000.
    EXPECT_EQ(em(e201, 69, 7), QStringLiteral("0120000"));
    EXPECT_EQ(em(e201, 76, 14), QStringLiteral("00000000018000"));
    EXPECT_EQ(em(e201, 104, 14), QStringLiteral("00000000002000"));
    const QStringList e220 = cheio.de("E220");
    ASSERT_EQ(e220.size(), 4);
    // The first two invoice lines belong to the CIF bill and carry D. Index 2 is the first invoice
    // of the FOB bill, which carries R.
    EXPECT_EQ(em(e220[0], 39, 1), QStringLiteral("D"));
    EXPECT_EQ(em(e220[0], 117, 24), QStringLiteral("000000123400000003000000")) << "the invoice's dots removed";
    EXPECT_EQ(em(e220[2], 39, 1), QStringLiteral("R"));

    // Each figure is halved on its own: 1500 to 750, 12 to 6, 180 to 90. The ICMS is not worked
    // out again from the reduced base and rate, which would give 45.
    const Arquivo metade = escreve(Sistema::CucaWin, TipoDoArquivo::Conhecimentos, dosConhecimentos(), 50);
    EXPECT_EQ(em(metade.de("E200").value(0), 71, 14), QStringLiteral("00000000075000"));
    EXPECT_EQ(em(metade.de("E201").value(0), 47, 14), QStringLiteral("00000000075000"));
    EXPECT_EQ(em(metade.de("E201").value(0), 69, 3), QStringLiteral("006")) << "half the rate";
    EXPECT_EQ(em(metade.de("E201").value(0), 76, 14), QStringLiteral("00000000009000"));
    EXPECT_EQ(em(metade.de("E220").value(1), 127, 14), QStringLiteral("00000000050025"));
}

TEST(ArquivoFml, folhamaticListsItsFaultsAndZeroesTheCancelled)
{
    ConteudoFml c = dosConhecimentos();
    c.participantes = {participante("61.205.001/0001-67", "XX"), participante("61.205.001/0001-00", "SP"), participante("", "SP"),
                       participante("61.205.001/0001-6", "SP")};
    // The 50 is passed on purpose: the full amounts checked below show that it has no effect here.
    const Arquivo a = escreve(Sistema::Folhamatic, TipoDoArquivo::Conhecimentos, c, 50);
    confereLarguras(a);
    ASSERT_EQ(a.erros.size(), 3) << a.erros.join(u'\n').toStdString();
    EXPECT_EQ(a.erros[0], QString::fromUtf8("LINHA 2 UF DO CLIENTE/FORNECEDOR ERRADO - 61.205.001/0001-67UF XX REGISTRO E010 - CAMPO 06 - POSIÇÃO 110 A 111"));
    EXPECT_EQ(a.erros[1], QString::fromUtf8("LINHA 3 CNPJ-CPF DO CLIENTE/FORNECEDOR ERRADO - 61.205.001/0001-00 REGISTRO E010 - CAMPO 08 - POSIÇÃO 120 A 133"));
    EXPECT_EQ(a.erros[2], QString::fromUtf8("LINHA 5 CNPJ-CPF DO CLIENTE/FORNECEDOR INCOMPLETO - 61.205.001/0001-6 REGISTRO E010 - CAMPO 08 - POSIÇÃO 120 A 133"))
        << "an empty document passes";
    EXPECT_EQ(cabecalhoDosErros().value(1), QString(98, u'_'));
    const QStringList e200 = a.de("E200"), e201 = a.de("E201");
    // no percentage on Folhamatic, the payer's state, the cancelled bill flagged with zero amounts
    EXPECT_EQ(em(e200[0], 68, 17), QStringLiteral("MSN00000000150000"));
    EXPECT_EQ(em(e200[1], 68, 17), QStringLiteral("MSS00000000000000"));
    EXPECT_EQ(em(e201[0], 40, 4), QStringLiteral("6353")) << "outside SP the operation is interstate";
    EXPECT_EQ(em(e201[0], 47, 14), QStringLiteral("00000000150000"));
    EXPECT_EQ(em(e201[0], 69, 7), QStringLiteral("0120000"));
    // The bill has 20 in outros, so this zero is the writer's decision and not an empty input.
    EXPECT_EQ(em(e201[0], 104, 14), QString(14, u'0')) << "with ICMS the other amount is zero";
    // The cancelled bill has the same 12 percent and 180 as the other one, yet its rate and ICMS
    // must come out as zeros.
    EXPECT_EQ(em(e201[1], 69, 7), QStringLiteral("0000000"));
    EXPECT_EQ(em(e201[1], 76, 14), QString(14, u'0'));
    EXPECT_EQ(em(e201[0], 151, 14), QString(14, u'0'));
    EXPECT_EQ(em(a.de("E220").value(1), 127, 14), QStringLiteral("00000000100050")) << "no percentage on the invoices either";
}

TEST(ArquivoFml, theInvoiceFileOfBothSystems)
{
    ConteudoFml c;
    c.empresa = QStringLiteral("0001");
    c.participantes = {participante("61.205.001/0001-67", "SP")};
    c.produtos = {{QStringLiteral("FML01"), QStringLiteral("PAPELAO"), QStringLiteral("UN"), QDate(2026, 11, 20)}};
    // Despite its name this is a single invoice; it is the one with two CFOP rows. The other is
    // left with one row, so CucaWin must write three pairs in total.
    NotaDeSaidaFml duas = nota("008701", "NOTA FISCAL IMPRESSA", "SP");
    NotaDeSaidaFml cancelada = nota("008702", "CANCELADA", "MS");
    cancelada.controle = QStringLiteral("000000000002");
    cancelada.cfops = {{QStringLiteral("6"), QStringLiteral("902"), 455, 54.6}};
    // Kept apart from the items' 455 so that the source of the amount can be seen: at 50 percent,
    // 50000 can only be this 1000, while the items would give 22750.
    cancelada.valorDosClientes = 1000;
    cancelada.itens[0].aliquota = 7.5;
    c.notas = {duas, cancelada};

    const Arquivo cuca = escreve(Sistema::CucaWin, TipoDoArquivo::Notas, c, 50);
    confereLarguras(cuca);
    const QStringList e200 = cuca.de("E200"), e201 = cuca.de("E201");
    ASSERT_EQ(e200.size(), 3) << "a pair per CFOP row";
    // Two fields of five characters, NFS and the first three letters of the series, both filled up
    // with blanks.
    EXPECT_EQ(em(e200[0], 6, 10), QStringLiteral("NFS  ENT  "));
    EXPECT_EQ(em(e200[0], 71, 14), QStringLiteral("00000000022750")) << "the items' sum, halved";
    EXPECT_EQ(em(e200[1], 71, 14), em(e200[0], 71, 14)) << "each pair with the whole invoice's sums";
    EXPECT_EQ(em(e200[2], 14, 2), QStringLiteral("??"));
    EXPECT_EQ(em(e200[2], 71, 14), QStringLiteral("00000000050000")) << "CFOP 902: the client's invoices";
    EXPECT_EQ(em(e201[1], 40, 4), QStringLiteral("5949"));
    // The ICMS follows the percentage as well: half of 54.60 is 27.30.
    EXPECT_EQ(em(e201[0], 76, 14), QStringLiteral("00000000002730"));
    EXPECT_EQ(em(e200[0], 99, 3), QStringLiteral("000")) << "the invoice file's own constant";
    const QStringList e221 = cuca.de("E221"), e222 = cuca.de("E222");
    ASSERT_EQ(e221.size(), 2);
    // The 50 percent does not reach this record: the freight of 150 stays 15000 in cents.
    EXPECT_EQ(em(e221[0], 46, 14), QStringLiteral("00000000015000")) << "the transport data keep their values";
    EXPECT_EQ(em(e221[0], 88, 3), QStringLiteral("002"));
    // The gross and the net weight, 13 digits apiece with three decimals: 120.500 and 110.000.
    EXPECT_EQ(em(e221[0], 113, 26), QStringLiteral("00000001205000000000110000"));
    ASSERT_EQ(e222.size(), 4);
    EXPECT_EQ(em(e222[0], 40, 3), QStringLiteral("001"));
    // The rate of 12 comes first, then the quantity of 10 and the item's value of 255.00, which is
    // not halved either.
    EXPECT_EQ(em(e222[0], 61, 35), QStringLiteral("01200000000000001000000000000025500"));
    EXPECT_EQ(em(cuca.de("E020").value(0), 175, 8), QStringLiteral("20261120"));
    // These 15 positions are blank on CucaWin. Folhamatic fills them with a text that the product
    // in this fixture does not contain, so it comes from the writer.
    EXPECT_EQ(em(cuca.de("E020").value(0), 85, 15), QString(15, u' '));

    const Arquivo folha = escreve(Sistema::Folhamatic, TipoDoArquivo::Notas, c);
    confereLarguras(folha);
    QStringList ordem;
    for (const QString &l : folha.linhas)
        ordem << l.left(4);
    // Pins the whole order. Folhamatic writes one E200 per invoice, followed by an E201 for each
    // CFOP row, where CucaWin repeats the pair. The E221 and E222 records come only after the last
    // invoice's E201, again invoice by invoice.
    EXPECT_EQ(ordem.join(u' '), QStringLiteral("E001 E010 E020 E200 E201 E201 E200 E201 E221 E222 E222 E221 E222 E222"));
    const QStringList f200 = folha.de("E200"), f201 = folha.de("E201"), f222 = folha.de("E222");
    EXPECT_EQ(em(f200[0], 87, 2), QStringLiteral("02"));
    EXPECT_EQ(em(f200[0], 11, 5), QString(5, u' '));
    EXPECT_EQ(em(f200[0], 36, 14), QStringLiteral("61205002000101")) << "the receiver";
    // Without a factor the helper uses 100, so the items' 455.00 appears whole.
    EXPECT_EQ(em(f200[0], 71, 14), QStringLiteral("00000000045500"));
    EXPECT_EQ(em(f200[0], 124, 2), QStringLiteral("01"));
    // The two CFOP rows of one invoice are numbered 01 and 02.
    EXPECT_EQ(em(f201[0], 239, 2) + em(f201[1], 239, 2), QStringLiteral("0102"));
    EXPECT_EQ(em(f201[0], 40, 4), QStringLiteral("5102")) << "to SP the row's own class";
    EXPECT_EQ(em(f201[0], 47, 14), QStringLiteral("00000000045500"));
    EXPECT_EQ(em(f201[0], 76, 14), QStringLiteral("00000000005460"));
    EXPECT_EQ(em(f201[1], 76, 14), em(f201[0], 76, 14));
    // The flag S followed by a zero amount, even though this invoice has items and a client value
    // of 1000.
    EXPECT_EQ(em(f200[1], 70, 15), QStringLiteral("S00000000000000")) << "the cancelled invoice";
    EXPECT_EQ(em(f201[2], 69, 7), QStringLiteral("0000000"));
    EXPECT_EQ(em(f201[2], 40, 4), QStringLiteral("6902"));
    EXPECT_EQ(em(folha.de("E221").value(0), 88, 3), QStringLiteral("004")) << "each item once per CFOP row";
    // The tail of the record, from position 251 to its end at 340. The pieces add up to the 90
    // characters read: 19, 1, 34, 1, 34 and 1.
    EXPECT_EQ(em(folha.de("E221").value(0), 251, 90),
              QString(19, u' ') + u'0' + QString(34, u' ') + u'0' + QString(34, u' ') + u'0');
    // The second item, 002, followed by the class and CFOP of the invoice's first row, 5102. Index
    // 3 is the second item of the other invoice, hence 6902.
    EXPECT_EQ(em(f222[1], 40, 7), QStringLiteral("0025102"));
    EXPECT_EQ(em(f222[3], 40, 7), QStringLiteral("0026902"));
    EXPECT_EQ(em(folha.de("E020").value(0), 85, 15), QStringLiteral("1234.56.78EX001"));

    // a rate with decimals is its whole percent, where the run used to stop
    cancelada.situacao = QStringLiteral("NOTA FISCAL IMPRESSA");
    // c.notas holds copies, so the changed invoice has to be assigned again. Now that it is no
    // longer cancelled its rate shows: 7.5 becomes 8, written as 008 and four zero decimals.
    c.notas = {cancelada};
    EXPECT_EQ(em(escreve(Sistema::Folhamatic, TipoDoArquivo::Notas, c).de("E201").value(0), 69, 7), QStringLiteral("0080000"));
}

// The input is branch, short name and company joined by dashes, and the name of the file puts them
// in another order. The cases fix the details: padding blanks in the short name survive, a slash
// becomes an underscore, lower case turns into capitals, and a missing company leaves nothing
// before the extension.
TEST(ArquivoFml, fileNamesAsTheyAreBuilt)
{
    const struct {
        TipoDoArquivo tipo;
        const char *entrada, *nome;
    } casos[] = {
        {TipoDoArquivo::Conhecimentos, "01-MATRIZ-0007", "EXPORTACAO_DE_CTRC_MATRIZ_FILIAL_01_EMPRESA_0007.FML"},
        {TipoDoArquivo::Notas, "02-SP    -5", "EXPORTACAO_DE_NFS_SP    _FILIAL_02_EMPRESA_5.FML"},
        {TipoDoArquivo::Conhecimentos, "03-S/P   -0003", "EXPORTACAO_DE_CTRC_S_P   _FILIAL_03_EMPRESA_0003.FML"},
        {TipoDoArquivo::Conhecimentos, "04-cpn   -", "EXPORTACAO_DE_CTRC_CPN   _FILIAL_04_EMPRESA_.FML"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(nomeDoArquivoFml(c.tipo, QString::fromLatin1(c.entrada)), QString::fromLatin1(c.nome)) << c.entrada;
}

TEST(ArquivoFml, theRecordsOf2009)
{
    EmpresaDoArquivo2009 e{QStringLiteral("61.200.000/0001-00"), QStringLiteral("TRANSPORTADORA DEMO"), QStringLiteral(""), QStringLiteral("35.503.08"),
                           QStringLiteral("SP")};
    Conhecimento2009 b;
    b.serie = QStringLiteral("UNI");
    b.conhecimento = QStringLiteral("002051");
    b.cifFob = QStringLiteral("FOB");
    b.classeCfop = QStringLiteral("6");
    b.cfop = QStringLiteral("353");
    b.emissao = QDate(2026, 12, 9);
    b.freteTotal = 1234.56;
    b.base = 1234.56;
    b.aliquota = 12;
    b.icms = 148.15;
    b.fretePeso = 1000;
    b.pagador = {QStringLiteral("61.205.001/0001-67"), QStringLiteral("XAVANTE"), QStringLiteral("ISENTA"), QStringLiteral("SP"), QStringLiteral("35.503.08")};
    // Sender and recipient have the same lack of a registration and differ in the trailing flag
    // set here. With it the registration is written as ISENTO, without it the field stays blank.
    b.remetente = {QStringLiteral("61.205.002/0001-01"), QStringLiteral("YPIRANGA"), QString(), QStringLiteral("MG"), {}, true};
    b.destinatario = {QStringLiteral("205.001.001-01"), QStringLiteral("WALDEMAR"), QString(), QStringLiteral("RJ"), {}};
    b.notas = {{QStringLiteral("1"), QStringLiteral("00123456"), 10}, {QStringLiteral("1"), QStringLiteral("00000002"), 10},
               {QStringLiteral("1"), QStringLiteral("00000003"), 10}};
    // The factor of 50 goes to both records, and the checks below separate what it changes from
    // what it leaves alone. Here numbers are written with a decimal comma: half of 1234.56 is
    // 617,28.
    const QString doc = documentoDo2009(e, b, 50), val = valoresDo2009(e, b, 50);
    ASSERT_EQ(doc.size(), 998);
    ASSERT_EQ(val.size(), 665);
    // Two fields of six characters. The number 002051 loses its leading zeros in both and gets two
    // blanks after it.
    EXPECT_EQ(em(doc, 30, 12), QStringLiteral("2051  2051  ")) << "a short number blank-filled, the rest in place";
    EXPECT_EQ(em(doc, 42, 10), QStringLiteral("09/12/2026"));
    EXPECT_EQ(em(doc, 112, 20), QStringLiteral("ISENTO") + QString(14, u' '));
    EXPECT_EQ(em(doc, 141, 12), QStringLiteral("000000617,28"));
    EXPECT_EQ(em(doc, 406, 20), QStringLiteral("ISENTO") + QString(14, u' ')) << "a null registration";
    EXPECT_EQ(em(doc, 493, 20), QString(20, u' ')) << "an empty one stays blank";
    EXPECT_EQ(em(doc, 580, 20), QStringLiteral("ISENTO") + QString(14, u' ')) << "the company's empty registration";
    EXPECT_EQ(em(doc, 647, 18), QStringLiteral("00000000001000,000")) << "the freight by weight is not halved";
    EXPECT_EQ(em(doc, 833, 3), QStringLiteral("003"));
    EXPECT_EQ(em(doc, 996, 3), QStringLiteral("010"));
    // In this layout a dot separates the class from the CFOP, unlike the plain 6353 of the FML
    // records.
    EXPECT_EQ(em(val, 20, 6), QStringLiteral("6.353 "));
    // The two amounts of 1234.56 are halved to 617,28, while the rate of 12,00 and the ICMS of
    // 148,15 keep their values.
    EXPECT_EQ(em(val, 26, 43), QStringLiteral("000000617,28000000617,2812,0000000000148,15"));
    EXPECT_EQ(em(val, 337, 1), QStringLiteral("2"));
    for (const NotaDoConhecimentoFml &n : b.notas) {
        const QString r = notaDo2009(b, n, 50);
        ASSERT_EQ(r.size(), 94);
        EXPECT_EQ(em(r, 29, 20), QStringLiteral("MG61.205.002/0001-01")) << "a FOB bill's invoices carry the sender";
        EXPECT_EQ(em(r, 69, 16), QStringLiteral("0000000000617,28")) << "each with the bill's whole freight";
    }
    // The number 00123456 has eight digits and fits the six positions only once its leading zeros
    // are gone.
    EXPECT_EQ(em(notaDo2009(b, b.notas[0], 100), 13, 6), QStringLiteral("123456"));
}
