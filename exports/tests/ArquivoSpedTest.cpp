// The SPED file's seven lines and the G5 file's blocks from small fixtures: the payer's code as CNPJ
// or CPF, the side whose city counts, the block counts, a cancelled document, the invoices' lines,
// the document values of the three modes and the participants' faults.
#include "exports/sped/ArquivoSped.h"

#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv::exports::sped;

namespace {

// Checks the text of two fiscal files, comparing whole "|" lines or single fields with expected
// strings. The builders give a company, a participant and a freight bill with punctuated documents
// and city codes, and the tests change only what a case needs. The seven-line file comes back from
// arquivoSped as a list, while the G5 file is pushed line by line into a callback, which escreveG5
// gathers and registroG5 searches by record code. Amounts and participant faults are also checked
// directly, through valoresDoDocumento and errosDoParticipante.
EmpresaSped empresaSped()
{
    EmpresaSped e;
    e.razaoSocial = QStringLiteral(" TRANSPORTES DEMONSTRACAO LTDA ");
    e.cnpjFilial = QStringLiteral("11.222.333/0001-81");
    e.uf = QStringLiteral("SP");
    e.inscricao = QStringLiteral("110.042.490.114");
    e.ibgeFilial = QStringLiteral("35.503.08");
    e.fantasia = QStringLiteral("DEMONSTRACAO");
    e.cep = QStringLiteral("01001-000");
    e.tipoDeEndereco = QStringLiteral("RUA");
    e.endereco = QStringLiteral("DAS OFICINAS");
    e.numero = QStringLiteral("100");
    e.bairro = QStringLiteral("CENTRO");
    e.fone = QStringLiteral("(11) 3333-4444");
    e.email = QStringLiteral("fiscal@demo.com.br");
    return e;
}

// The city is fixed at 35.095.02, which the 0150 line shows as 3509502; the callers vary the
// document, the registration and the state.
ParticipanteSped participanteSped(const char *cnpj, const char *inscricao, const char *uf = "SP")
{
    return {QString::fromLatin1(cnpj), QStringLiteral("XAVANTE EXPORTADORA"), QString::fromLatin1(inscricao), QStringLiteral("RUA"),
            QStringLiteral("DAS CONTAS"), QStringLiteral("120"), QStringLiteral("CENTRO"), QString::fromLatin1(uf), QStringLiteral("35.095.02")};
}

// A bill of 1500.00 with 12% ICMS, 180.00, already stored. The CFOP is split, class "5" and "353",
// and is joined as 5353 in D190. The redespacho has a CPF where the sender and the recipient have
// CNPJs, so one bill covers both kinds of document. Invoice i is numbered 4501 followed by i and
// worth 1000.25 times i.
DocumentoG5 documentoG5(int notas)
{
    DocumentoG5 d;
    d.conhecimento = QStringLiteral("00205001");
    d.situacao = QStringLiteral("DOCUMENTO IMPRESSO");
    d.cifFob = QStringLiteral("CIF");
    d.classeCfop = QStringLiteral("5");
    d.cfop = QStringLiteral("353");
    d.cnpjRemetente = QStringLiteral("61.205.001/0001-67");
    d.inscricaoRemetente = QStringLiteral("111.222.333.444");
    d.cnpjDestinatario = QStringLiteral("61.205.002/0001-01");
    d.cnpjRedespacho = QStringLiteral("205.001.001-01");
    d.ibgeRemetente = QStringLiteral("35.503.08");
    d.ibgeDestinatario = QStringLiteral("35.095.02");
    d.ibgeRemOriginal = QStringLiteral("35.503.08");
    d.emissao = QDate(2026, 12, 9);
    d.freteTotal = 1500;
    d.freteIcms = 180;
    d.aliquota = 12;
    d.coleta = 10.5;
    for (int i = 1; i <= notas; ++i)
        d.notas << NotaG5{QStringLiteral("4501%1").arg(i), 1000.25 * i, 40.5, i};
    return d;
}

// Returns the lines in the order the callback received them. The participants' faults are the
// return value of escreveArquivoG5, not lines of the file, so they reach the caller only through
// erros.
QStringList escreveG5(const ConteudoG5 &c, QStringList *erros = nullptr)
{
    QStringList linhas;
    SaidaG5 s;
    s.linha = [&](const QString &l) { linhas << l; };
    const QStringList e = escreveArquivoG5(c, s);
    if (erros)
        *erros = e;
    return linhas;
}

// The pattern is anchored at the start, so a code appearing in a later field does not match. Gives
// the first such line, hence the first participant for "0150", and an empty string when there is
// none, which fails the comparison instead of reading out of range.
QString registroG5(const QStringList &linhas, const char *codigo)
{
    return linhas.filter(QRegularExpression(QStringLiteral("^\\|") + QLatin1String(codigo) + QStringLiteral("\\|"))).value(0);
}

}  // namespace

TEST(ArquivoSped, theSevenLinesOfTheSpedFile)
{
    ContabilistaSped c;
    c.nome = QStringLiteral(" ROSANGELA MACHADO ");
    c.cpf = QStringLiteral("284.613.570-35");
    c.crc = QStringLiteral("1SP214433/O-8");
    c.cep = QStringLiteral("01002-000");
    c.tipoDeEndereco = QStringLiteral("RUA");
    c.endereco = QStringLiteral("DOS CONTADORES");
    c.numero = QStringLiteral("88");
    c.telefone = QStringLiteral("(11) 3104-2200");
    c.ibge = QStringLiteral("35.503.08");
    // The same CNPJ, registration and city as empresaSped(), but already as bare digits: the 0000
    // and 0140 lines must show equal values.
    const EstabelecimentoSped e{QStringLiteral("11222333000181"), QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"), QStringLiteral("SP"),
                                QStringLiteral("110042490114"), QStringLiteral("3550308"), QString()};
    const QStringList l = arquivoSped(empresaSped(), c, e, participanteSped("61.205.001/0001-67", "111.222.333.444"), QDate(2026, 12, 1), QDate(2026, 12, 31));
    // ASSERT stops the test here on a wrong count, before the indexes below read past the end.
    ASSERT_EQ(l.size(), 7);
    EXPECT_EQ(l[0], QStringLiteral("|0000|002|0|||01122026|31122026|TRANSPORTES DEMONSTRACAO LTDA|11222333000181|SP|110042490114|3550308|000000000|00|1|"));
    EXPECT_EQ(l[1], QStringLiteral("|0001|0|"));
    EXPECT_EQ(l[2], QStringLiteral("|0100|ROSANGELA MACHADO|28461357035|1SP214433/O-8||01002000|RUA DOS CONTADORES|88|||1131042200|||3550308|"))
        << "the accountant's columns left empty stay empty fields";
    EXPECT_EQ(l[3], QStringLiteral("|0110|1|2|1|"));
    EXPECT_EQ(l[4], QStringLiteral("|0111|0,00|0,00|0,00|0,00|0,00|"));
    EXPECT_EQ(l[5], QStringLiteral("|0140|11222333000181|TRANSPORTES DEMONSTRACAO LTDA|11222333000181|SP|110042490114|3550308||000000000|"));
    EXPECT_EQ(l[6], QStringLiteral("|0150|61205001000167|XAVANTE EXPORTADORA|1058|61205001000167||111222333444|3509502||RUA DAS CONTAS|120||CENTRO|"));
    // a CPF payer fills the CPF field; an unformatted document gives an empty code and both fields empty
    EXPECT_EQ(registro0150(participanteSped("205.001.001-01", ""), false).section(u'|', 2, 6), QStringLiteral("20500100101|XAVANTE EXPORTADORA|1058||20500100101"));
    EXPECT_EQ(registro0150(participanteSped("20500100101", ""), false).section(u'|', 2, 7), QStringLiteral("|XAVANTE EXPORTADORA|1058|||"));
    EXPECT_EQ(municipio(QString()), QString());
}

TEST(ArquivoSped, theG5FileCountsItsLines)
{
    ConteudoG5 c;
    c.empresa = empresaSped();
    c.inicio = QDate(2026, 12, 1);
    c.fim = QDate(2026, 12, 31);
    // Percentages, not fractions: on 1500 they give the 9,75 and the 45 of the D101 line.
    c.pis = 0.65;
    c.cofins = 3;
    c.participantes = {participanteSped("61.205.001/0001-67", "ISENTO"), participanteSped("61.205.002/0001-01", "ISENTO")};
    c.documentos = {documentoG5(1)};
    const QStringList um = escreveG5(c);
    // The closing records count themselves, as 9999 does: its 32 equals the size of the list with
    // that line included.
    EXPECT_EQ(registroG5(um, "0990"), QStringLiteral("|0990|7|"));
    EXPECT_EQ(registroG5(um, "D990"), QStringLiteral("|D990|8|"));
    EXPECT_EQ(registroG5(um, "9999"), QStringLiteral("|9999|32|"));
    EXPECT_EQ(um.size(), 32) << "9999 counts the lines written";
    EXPECT_EQ(um[0], QStringLiteral("|0000|207|0|01122026|31122026|TRANSPORTES DEMONSTRACAO LTDA|11222333000181||SP|110042490114|3550308|||A|1|"));
    EXPECT_EQ(um[2], QStringLiteral("|0005|DEMONSTRACAO|DEMONSTRACAO|01001000|RUA DAS OFICINAS|100||CENTRO|1133334444|1133334444|fiscal@demo.com.br|"));
    EXPECT_EQ(registroG5(um, "0150").section(u'|', 7, 7), QStringLiteral("ISENTO"));
    EXPECT_EQ(registroG5(um, "D100"), QStringLiteral("|D100|1|0|61205002000101|08|00|CTRC||000205001||09122026|09122026|||1500|0|0|1500|1500|180|0||"));
    EXPECT_EQ(registroG5(um, "D101"), QStringLiteral("|D101||1500|01||1500|0,65|9,75||01|1500|3|45||0|0|"));
    // 1320 is the freight less its ICMS, 1500 - 180; the pickup of 10,5 has its own field and is
    // not taken off.
    EXPECT_EQ(registroG5(um, "D130"), QStringLiteral("|D130||20500100101|9|3550308|3509502||1320|10,5|0|0|0|1500|SP|"));
    // The fixture gives a state registration to the sender alone, so the recipient's comes out as
    // ISENTO.
    EXPECT_EQ(registroG5(um, "D160"), QStringLiteral("|D160||61205001000167|111222333444|3550308|61205002000101|ISENTO|3509502|"));
    EXPECT_EQ(registroG5(um, "D162"), QStringLiteral("|D162|01|NF|000045011|09122026|1000,25|1000,25|1|40,5|40,5|"));
    EXPECT_EQ(registroG5(um, "D190"), QStringLiteral("|D190|000|5353|12|1500|1500|180|0||"));
    EXPECT_EQ(um.last(), QStringLiteral("|9999|32|"));

    // two invoices: two identical D160 and two D162, eight block-D lines of the document; a cancelled one is "02"
    DocumentoG5 dois = documentoG5(2);
    dois.situacao = QStringLiteral("CANCELADO");
    c.documentos = {dois};
    // The second invoice adds one D160 and one D162, taking block D from 8 to 10 lines and the
    // file from 32 to 34. Cancelling changes the situation code in D100 but removes no line.
    const QStringList l = escreveG5(c);
    EXPECT_EQ(registroG5(l, "D990"), QStringLiteral("|D990|10|"));
    EXPECT_EQ(l.filter(QStringLiteral("|D160|")).size(), 2);
    // D160 holds only the bill's two sides, so it repeats word for word; the invoice's own data is
    // in D162.
    EXPECT_EQ(l.filter(QStringLiteral("|D160|")).value(0), l.filter(QStringLiteral("|D160|")).value(1));
    EXPECT_EQ(l.filter(QStringLiteral("|D162|")).value(1).section(u'|', 4, 4), QStringLiteral("000045012"));
    EXPECT_EQ(registroG5(l, "D100").section(u'|', 6, 6), QStringLiteral("02"));
    EXPECT_EQ(registroG5(l, "9999"), QStringLiteral("|9999|34|"));
    EXPECT_EQ(l.size(), 34);
}

TEST(ArquivoSped, documentValuesOfTheThreeModes)
{
    // Half of 200.00 is 100.00, and the ICMS is then built into the price: 100 / 0.88 = 113.64, of
    // which 13.64 is tax. With the 11.6 rate left unrounded the result would be 113.12, so the
    // last case shows that 12 was used.
    DocumentoG5 parcial = documentoG5(1);
    parcial.percentual = 50;
    parcial.peso = 150;
    parcial.pedagio = 30;
    parcial.coleta = 20;   // components summing to 200.00
    DocumentoG5 percentual = documentoG5(1);
    // In percentage mode the value stays the plain share of the freight, 200 or 100, while the
    // ICMS is still worked out on the grossed-up amount: 200 / 0.88 = 227.27, and 12% of that is
    // 27.27.
    percentual.freteTotal = 200;
    DocumentoG5 arredonda = documentoG5(1);
    arredonda.percentual = 100;
    arredonda.aliquota = 11.6;   // rounds to 12 in the other modes
    const struct {
        const char *nome;
        DocumentoG5 d;
        std::optional<double> fator;
        double valor, icms;
    } casos[] = {
        {"a partial bill grossed up", parcial, std::nullopt, 113.64, 13.64},
        {"percentage mode at 100", percentual, 100.0, 200, 27.27},
        {"percentage mode at 50", percentual, 50.0, 100, 13.64},
        {"stored values", documentoG5(1), std::nullopt, 1500, 180},
        {"a rate that rounds", [&] { DocumentoG5 x = parcial; x.aliquota = 11.6; return x; }(), std::nullopt, 113.64, 13.64},
    };
    for (const auto &c : casos) {
        const ValoresDoDocumento v = valoresDoDocumento(c.d, c.fator);
        // This comparison allows only a few units in the last place, so the values must already be
        // rounded to cents; 113.636 would fail.
        EXPECT_DOUBLE_EQ(v.valor, c.valor) << c.nome;
        EXPECT_DOUBLE_EQ(v.icms, c.icms) << c.nome;
    }
    ConteudoG5 g;
    g.documentos = {parcial};
    // The first case again, now through the file: field 15 of D100 is the value of the document
    // and field 20 its ICMS.
    EXPECT_EQ(registroG5(escreveG5(g), "D100").section(u'|', 15, 15) + u'/' + registroG5(escreveG5(g), "D100").section(u'|', 20, 20),
              QStringLiteral("113,64/13,64"));
}

TEST(ArquivoSped, theParticipantsFaultsWordForWord)
{
    // The lists are compared whole, so order, the leading blank and punctuation count. The
    // "suspeita" text shows the CNPJ as bare digits, the "Inválido" and "inválida" texts as it was
    // typed. One participant can give two faults, the CNPJ's first, as when the check digits 67
    // become 00.
    const struct {
        const char *cnpj, *inscricao, *uf;
        QStringList erros;
    } casos[] = {
        {"61.205.001/0001-67", "ISENTO", "SP", {QString::fromUtf8(" Inscrição suspeita CNPJ 61205001000167 IE ISENTO - UF SP")}},
        {"61.205.001/0001-00", "ISENTO", "SP",
         {QString::fromUtf8(" CNPJ Inválido 61.205.001/0001-00"), QString::fromUtf8(" Inscrição suspeita CNPJ 61205001000100 IE ISENTO - UF SP")}},
        {"61.205.001/0001-67", "111.111.111.111", "SP", {QString::fromUtf8(" Inscrição inválida CNPJ 61.205.001/0001-67 IE 111.111.111.111")}},
        {"61.205.001/0001-67", "", "SP", {QString::fromUtf8(" Inscrição inválida CNPJ 61.205.001/0001-67 IE ")}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(errosDoParticipante(participanteSped(c.cnpj, c.inscricao, c.uf)), c.erros) << c.cnpj << " " << c.inscricao;
    // an empty registration is checked and written "ISENTO"
    EXPECT_EQ(registro0150(participanteSped("61.205.001/0001-67", ""), true).section(u'|', 7, 7), QStringLiteral("ISENTO"));
}
