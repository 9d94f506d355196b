// The written EDI records as the peers read them: whole OCOREN files from fixture rows for each
// form, DuCôco's line and the partner manifest's, the field rules as tables, and a value too
// long for its field refusing the file by name.
#include "edi/export/Ocoren.h"
#include "edi/export/RegistrosParticulares.h"

#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::edi::exporta;

namespace {

// Occurrences carry the CNPJ in this punctuated form, while the records hold its 14 digits.
const QString kCliente = QStringLiteral("41.522.007/0001-50");

// Date, time and number are fixed because they go into the records: 15/06 at 09:07 gives
// OCO150609070 in the header, and number 00042 gives the final 2 of OCORR150609072. The
// installation is a parameter because it selects the form of the file.
ContextoOcoren contexto(const QString &instalacao = QStringLiteral("CARROVELOX"))
{
    ContextoOcoren c;
    c.instalacao = instalacao;
    c.razaoSocialDaEmpresa = QStringLiteral("TRANSPORTES CARROVELOX LTDA");
    c.agora = QDateTime(QDate(2026, 6, 15), QTime(9, 7, 31));
    c.transportadora = {QStringLiteral("TRANSPORTES CARROVELOX LTDA"), QStringLiteral("12.345.678/0001-95")};
    c.numero = QStringLiteral("00042");
    return c;
}

ClienteEdi cliente()
{
    ClienteEdi c;
    // Six trailing blanks, as a blank-padded column would deliver it. The occurrences have the
    // CNPJ without them, so the writers must cope with both.
    c.cnpj = kCliente + QStringLiteral("      ");
    c.razaoSocial = QString::fromUtf8("CONFECÇÕES ALGODÃO LTDA");
    // The two mailboxes go into the header of the 31 file; the standard 30 file puts the two
    // company names there.
    c.caixaPostalDoCliente = QStringLiteral("ALGODAO");
    c.caixaPostalDaTransportadora = QStringLiteral("CARROVELOX");
    return c;
}

// A complete occurrence with a bill and no redispatch carrier. Each test varies the entry, code
// and invoice number, and overrides single fields for its special case.
OcorrenciaEdi ocorrencia(const QString &lancamento, const QString &codigo, const QString &nota)
{
    OcorrenciaEdi o;
    o.filial = QStringLiteral("01");
    o.lancamento = lancamento;
    o.cnpj = kCliente;
    o.filialLancamento = QStringLiteral("01");
    o.controle = QStringLiteral("000000009401");
    o.serieDaOcorrencia = QStringLiteral("001");
    o.codigoDaOcorrencia = codigo;
    o.data = QDate(2026, 6, 14);
    o.hora = QStringLiteral("08:05");
    o.serieDaNota = QStringLiteral("1");
    o.notaFiscal = nota;
    o.comConhecimento = true;
    o.serieDoConhecimento = QStringLiteral("U");
    o.conhecimento = QStringLiteral("000009401");
    o.cnpjResponsavelPeloFrete = QStringLiteral("28.917.446/0001-31");
    o.cnpjRemetente = QStringLiteral("63.204.118/0001-09");
    o.historico = QStringLiteral("RECEBIDO POR JOAO NA PORTARIA");
    return o;
}

// A line from its pieces, each at the width it is given: the golden files are written field by
// field from the record tables, not copied from the writer.
QString l(std::initializer_list<std::pair<QString, int>> campos)
{
    QString s;
    // leftJustified fills but does not cut: a piece longer than its width lengthens the expected
    // line, and the comparison fails instead of hiding the mistake.
    for (const auto &[t, w] : campos)
        s += t.leftJustified(w, u' ');
    return s;
}

}  // namespace

// Three occurrences cover the cases of the record pair 342 and 343: an ordinary bill, a bill
// handed to a forwarding carrier, and no bill.
TEST(Ocoren31, writesHeaderCarrierAndBothRecordsPerOccurrenceAt120)
{
    ContextoOcoren ctx = contexto();
    // Only the digits of the invoice number count: NF-12.345 becomes 00012345.
    OcorrenciaEdi semRedespacho = ocorrencia(QStringLiteral("000000000001"), QStringLiteral("001"), QStringLiteral("NF-12.345"));
    // Too long on both counts: code 102 keeps its last two digits, 02, while invoice 123456789
    // keeps its first eight, 12345678.
    OcorrenciaEdi comRedespacho = ocorrencia(QStringLiteral("000000000002"), QStringLiteral("102"), QStringLiteral("123456789"));
    comRedespacho.fantasiaDoRedespacho = QStringLiteral("RAPIDO SUL");
    // A ten-digit code is also reduced to its last two digits, 01, and a missing invoice number is
    // written as eight zeros.
    OcorrenciaEdi semConhecimento = ocorrencia(QStringLiteral("000000000003"), QStringLiteral("0000000001"), QString());
    semConhecimento.comConhecimento = false;
    const ArquivoEdi a = escreveOcoren31(ctx, cliente(), {semRedespacho, comRedespacho, semConhecimento});
    // The pieces of each line add up to 120. The field after the time follows the occurrence code:
    // 03 for code 01 and 01 for code 02.
    const QStringList esperado{
        l({{"000", 3}, {"CARROVELOX", 35}, {"ALGODAO", 35}, {"150626", 6}, {"0907", 4}, {"OCO150609070", 12}, {"", 25}}),
        l({{"340", 3}, {"OCORR150609072", 14}, {"", 103}}),
        l({{"341", 3}, {"12345678000195", 14}, {"TRANSPORTES CARROVELOX LTDA", 40}, {"", 63}}),
        l({{"342", 3}, {"41522007000150", 14}, {"1", 3}, {"00012345", 8}, {"01", 2}, {"14062026", 8}, {"0805", 4}, {"03", 2}, {"", 76}}),
        l({{"343", 3}, {"28917446000131", 14}, {"01", 10}, {"U", 5}, {"000009401", 12}, {"", 76}}),
        l({{"342", 3}, {"41522007000150", 14}, {"1", 3}, {"12345678", 8}, {"02", 2}, {"14062026", 8}, {"0805", 4}, {"01", 2}, {"", 76}}),
        // a forwarding carrier: the carrier's own CNPJ
        l({{"343", 3}, {"12345678000195", 14}, {"01", 10}, {"U", 5}, {"000009401", 12}, {"", 76}}),
        l({{"342", 3}, {"41522007000150", 14}, {"1", 3}, {"00000000", 8}, {"01", 2}, {"14062026", 8}, {"0805", 4}, {"03", 2}, {"", 76}}),
        // no bill: blanks
        l({{"343", 3}, {"", 117}}),
    };
    EXPECT_EQ(a.linhas, esperado);
    for (const QString &linha : a.linhas)
        EXPECT_EQ(linha.size(), 120);
    // One key per occurrence, branch and entry joined by a semicolon, although each occurrence
    // takes two lines. The caller learns from it which occurrences are in the file.
    EXPECT_EQ(a.chaves, (QStringList{QStringLiteral("01;000000000001"), QStringLiteral("01;000000000002"), QStringLiteral("01;000000000003")}));
}

// The invoice series is written as it is, left blank or given an E, depending on the installation.
// Under LONVERDE a client marked as shipper D keeps the plain series, and with shipper Q the
// sender's CNPJ also replaces the client's.
TEST(Ocoren31, theSeriesAndSenderFollowTheInstallationAndShippersQAndD)
{
    // The padded LONVERDE row shows that blanks after the installation name do not change the
    // form.
    const struct {
        const char *instalacao;
        char embarcador;   // the client is this particular shipper; 0: none
        const char *serie, *cnpj;
    } casos[] = {
        {"CARROVELOX", 0, "1  ", "41522007000150"},   {"KELBUTO", 0, "   ", "41522007000150"},
        {"LONVERDE  ", 0, "1E ", "41522007000150"},   {"LONVERDE", 'D', "1  ", "41522007000150"},
        // shipper Q: the bill's sender in its place
        {"LONVERDE", 'Q', "1  ", "63204118000109"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.instalacao) + c.embarcador);
        ContextoOcoren ctx = contexto(QLatin1String(c.instalacao));
        // The shipper's letter ends the parameter's name and its value is the client's CNPJ;
        // without the entry the client has no special form.
        if (c.embarcador)
            ctx.particulares.le({{QStringLiteral("EMBARCADOR PARTICULAR ") + QLatin1Char(c.embarcador), kCliente}});
        const ArquivoEdi a = escreveOcoren31(ctx, cliente(), {ocorrencia(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("A-1"))});
        // Three header records, then 342 and 343. The ASSERT stops the test before index 3 is read
        // from a shorter file.
        ASSERT_EQ(a.linhas.size(), 5);
        // Offsets count from 0: the CNPJ takes 3 to 16, the series 17 to 19 and the invoice 20 to
        // 27.
        EXPECT_EQ(a.linhas[3].mid(17, 3), QLatin1String(c.serie));
        EXPECT_EQ(a.linhas[3].mid(3, 14), QLatin1String(c.cnpj));
        EXPECT_EQ(a.linhas[3].mid(20, 8), QStringLiteral("00000001"));
    }
}

// An occurrence is skipped when its code, trimmed, is exactly 01. Code 001 is not skipped, though
// it too is written as 01, so the comparison has to come before the cut to two digits.
TEST(Ocoren30, standardFileSkipsCode01AndKeepsItsWidths)
{
    const ContextoOcoren ctx = contexto();
    const ArquivoEdi a = escreveOcoren30(ctx, cliente(),
                                         {ocorrencia(QStringLiteral("1"), QStringLiteral(" 01 "), QStringLiteral("1")),
                                          ocorrencia(QStringLiteral("2"), QStringLiteral("001"), QStringLiteral("NF-12.345")),
                                          ocorrencia(QStringLiteral("3"), QStringLiteral("0000000002"), QString())});
    // Occurrences have a single 342 record in this form, with no 343. Accented letters count as
    // one position each, so the widths are in characters, not bytes.
    const QStringList esperado{
        l({{"000", 3}, {"TRANSPORTES CARROVELOX LTDA", 35}, {QString::fromUtf8("CONFECÇÕES ALGODÃO LTDA"), 35}, {"150626", 6}, {"0907", 4},
           {"OCO150609070", 12}, {"", 25}}),
        l({{"340", 3}, {"OCORR150609072", 14}, {"", 103}}),
        l({{"341", 3}, {"12345678000195", 14}, {"TRANSPORTES CARROVELOX LTDA", 40}, {"", 63}}),
        l({{"342", 3}, {"41522007000150", 14}, {"1", 3}, {"00012345", 8}, {"01", 2}, {"14062026", 8}, {"0805", 4}, {"03", 2}, {"", 75}}),
        l({{"342", 3}, {"41522007000150", 14}, {"1", 3}, {"00000000", 8}, {"02", 2}, {"14062026", 8}, {"0805", 4}, {"01", 2}, {"", 75}}),
    };
    EXPECT_EQ(a.linhas, esperado);
    // The 342 record is one position shorter here than the 120 of the header records, so a common
    // fill to 120 would break this form.
    EXPECT_EQ(a.linhas[3].size(), 119);
    // the row of code "01" is neither written nor reported
    EXPECT_EQ(a.chaves, (QStringList{QStringLiteral("01;2"), QStringLiteral("01;3")}));
}

// Each block fixes one installation's form by the positions where it departs from the standard
// file.
TEST(Ocoren30, carrierAndShipperFormsHaveTheirOwnRecords)
{
    {
        SCOPED_TRACE("STEVIRA, 95 characters");
        const ArquivoEdi a = escreveOcoren30(contexto(QStringLiteral("STEVIRA ")), cliente(),
                                             {ocorrencia(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("77"))});
        // This form has the word OCOREN where the standard header has the file's number; the 83
        // positions before it are the same.
        EXPECT_EQ(a.linhas[0].mid(83, 12), QStringLiteral("OCOREN      "));
        // The text field holds ENTREGA, not the occurrence's own history, and the field before it
        // is 01 where the standard form writes 03 for the same code.
        EXPECT_EQ(a.linhas[3], l({{"342", 3}, {"41522007000150", 14}, {"1", 3}, {"00000077", 8}, {"01", 2}, {"14062026", 8}, {"0805", 4},
                                  {"01", 2}, {"ENTREGA", 45}, {"", 6}}));
        EXPECT_EQ(a.linhas[3].size(), 95);
    }
    {
        SCOPED_TRACE("CABRUNEL with shipper C, 120 characters");
        ContextoOcoren ctx = contexto(QStringLiteral("CABRUNEL"));
        ctx.particulares.le({{QStringLiteral("EMBARCADOR PARTICULAR C"), kCliente}});
        const ArquivoEdi a = escreveOcoren30(ctx, cliente(), {ocorrencia(QStringLiteral("1"), QStringLiteral("023"), QStringLiteral("77"))});
        // The code field is three wide here: 023 loses its leading zero and is right-aligned as a
        // blank and 23. The occurrence's history fills the 60 positions of text.
        EXPECT_EQ(a.linhas[3], l({{"342", 3}, {"41522007000150", 14}, {"1", 3}, {"00000077", 8}, {" 23", 3}, {"14062026", 8}, {"0805", 4},
                                  {"01", 2}, {"", 9}, {"RECEBIDO POR JOAO NA PORTARIA", 60}, {"090502", 6}}));
    }
    {
        SCOPED_TRACE("ZANQUESA by the bill's series, and by invoice elsewhere");
        OcorrenciaEdi o = ocorrencia(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("77"));
        o.serieDoConhecimento = QStringLiteral("NFST");
        // With the bill's series NFST the invoice series comes out as A, not the 1 stored with the
        // invoice.
        const ArquivoEdi z = escreveOcoren30(contexto(QStringLiteral("ZANQUESA")), cliente(), {o});
        EXPECT_EQ(z.linhas[0].mid(83, 12), QStringLiteral("OCOZANQ15042"));
        EXPECT_EQ(z.linhas[3].mid(17, 3), QStringLiteral("A  "));
        ContextoOcoren f = contexto();
        // A file made for an invoice is named after the invoice number, trimmed, instead of date,
        // time and counter.
        f.porFatura = true;
        f.faturaInicial = QStringLiteral(" 812 ");
        EXPECT_EQ(nomePropostoOcoren30(f, cliente()), QStringLiteral("OCO_FATURA_812"));
    }
}

// A cut series would still look valid to whoever reads the file, so nothing is written and the
// error must say where to look.
TEST(OcorenArquivo, aValueTooLongForItsFieldRefusesTheFileNamingIt)
{
    OcorrenciaEdi o = ocorrencia(QStringLiteral("000000000009"), QStringLiteral("001"), QStringLiteral("1"));
    o.serieDoConhecimento = QStringLiteral("UNICA9");   // five positions in record 343
    try {
        (void)escreveOcoren31(contexto(), cliente(), {o});
        // Reached only if the writer accepted the value; without it the test would pass when
        // nothing is thrown.
        FAIL() << "written";
    } catch (const ErroDoArquivoEdi &e) {
        // Client, entry, field, record and value must all be named. The entry is shown with a
        // hyphen here, while the keys returned for a written file use a semicolon.
        for (const char *parte : {"41.522.007/0001-50", "01-000000000009", "Serie", "343", "UNICA9"})
            EXPECT_TRUE(e.mensagem.contains(QString::fromUtf8(parte))) << parte << " in " << e.mensagem.toStdString();
    }
}

// The next number is the counter plus one, filled to five digits; an empty counter starts at 1.
// After 99999 it grows to six digits instead of wrapping. The document digit is the last digit of
// the number, so 00042 gives 2 and 100000 gives 0.
TEST(OcorenArquivo, numbersNamesAndTheDocumentDigit)
{
    const struct {
        const char *contador, *numero;
        char digito;
    } numeros[] = {{"00041", "00042", '2'}, {"", "00001", '1'}, {"99999", "100000", '0'}, {"00009", "00010", '0'}};
    for (const auto &n : numeros) {
        EXPECT_EQ(proximoNumero(QLatin1String(n.contador)), QLatin1String(n.numero));
        EXPECT_EQ(digitoDoDocumento(QLatin1String(n.numero)), QLatin1Char(n.digito));
    }
    // A counter that is not numeric is refused, not taken as zero, which would start the numbering
    // again.
    EXPECT_THROW(proximoNumero(QStringLiteral("12A")), ErroDoArquivoEdi);
    // a longer number gives a longer name, never a cut one
    ContextoOcoren ctx = contexto();
    ctx.numero = QStringLiteral("100000");
    // Day, month, hour and minute, then the whole number: OCO, 1506, 0907, 100000.
    EXPECT_EQ(nomePropostoOcoren31(ctx), QStringLiteral("OCO15060907100000"));
    // .TXT is added only when the file name itself has no extension. A dot in a folder name does
    // not count, as the last pair shows.
    const struct {
        const char *escolhido, *arquivo;
    } nomes[] = {{"/tmp/OCO1", "/tmp/OCO1.TXT"}, {"/tmp/OCO1.TXT", "/tmp/OCO1.TXT"}, {"/tmp/OCO1.edi", "/tmp/OCO1.edi"},
                 {"/tmp/pasta.v2/OCO1", "/tmp/pasta.v2/OCO1.TXT"}};
    for (const auto &n : nomes)
        EXPECT_EQ(completaNomeOcoren(QLatin1String(n.escolhido)), QLatin1String(n.arquivo));
}


TEST(ArquivoDucoco, eachValueIsNormalisedIntoItsPositions)
{
    // Services 01 and 02 share code 1 and 03 has code 2. The last two rows show 3 as the result
    // for another service and for an empty one.
    const struct {
        const char *servico, *codigo;
    } servicos[] = {{"01", "1"}, {"02", "1"}, {"03", "2"}, {"05", "3"}, {"", "3"}};
    for (const auto &s : servicos) {
        TRegistroDucoco r;
        r.setServico(QLatin1String(s.servico));
        // Only the service is set, yet its code is at offset 28, so the fields before it must hold
        // their widths (14 + 6 + 8) even when they are unset.
        EXPECT_EQ(r.linha().mid(28, 1), QLatin1String(s.codigo)) << s.servico;
    }
    // Digits only, zero-filled to six. A longer number keeps its last six digits, 345678 out of
    // 12345678, whereas the OCOREN record keeps the first eight.
    const struct {
        const char *nota, *escrita;
    } notas[] = {{"12345678", "345678"}, {"12", "000012"}, {"NF-9.401", "009401"}, {"", "000000"}};
    for (const auto &n : notas) {
        TRegistroDucoco r;
        r.setNotaFiscal(QLatin1String(n.nota));
        EXPECT_EQ(r.linha().mid(14, 6), QLatin1String(n.escrita)) << n.nota;
    }
    TRegistroDucoco r;
    r.setCnpjRemetente(QStringLiteral("77.889.900/0001-66"));
    r.setNotaFiscal(QStringLiteral("9401"));
    r.setDataDaOcorrencia(QDate(2026, 12, 3));
    r.setServico(QStringLiteral("02"));
    r.setCnpjTransportadora(QStringLiteral("12.345.678/0001-95"));
    // The description is trimmed, put in capitals and cut at 40 positions, which here ends it with
    // the blank after RECEBIDA. With 14 + 6 + 8 + 1 + 14 before it the line comes to 83.
    r.setDescricao(QString::fromUtf8("  entrega realizada normalmente, recebida na portaria pelo vigia  "));
    EXPECT_EQ(r.linha(), QStringLiteral("77889900000166") + QStringLiteral("009401") + QStringLiteral("03122026") + u'1'
                             + QStringLiteral("12345678000195") + QStringLiteral("ENTREGA REALIZADA NORMALMENTE, RECEBIDA "));
    EXPECT_EQ(r.linha().size(), 83);
    EXPECT_EQ(nomeDoArquivoDucoco(QStringLiteral(" CARROVELOX "), QStringLiteral("77.889.900/0001-66")),
              QStringLiteral("C:\\Carrovelox 3.0\\Ocorrencias_CARROVELOX_DuCoco_77889900000166.txt"));
    // an installation name never names another folder
    EXPECT_FALSE(nomeDoArquivoDucoco(QStringLiteral("A\\..\\B"), QStringLiteral("1")).mid(19).contains(u'\\'));
}

namespace {
// A valid line whose values each exercise a rule: texts longer than their fields, padded numbers,
// punctuated documents and, in the recipient, a CPF and a one-letter state. Tests change one field
// at a time from here.
LinhaDoManifesto linhaDeManifesto()
{
    LinhaDoManifesto l;
    l.manifesto = QStringLiteral("00009301");
    l.emissao = QDate(2026, 12, 15);
    l.sigla = QStringLiteral("MTZSP ");
    l.conhecimento = QStringLiteral("00009302");
    l.dataDeEmissao = QDate(2026, 12, 14);
    // The party is filled by position, so the order of these values must follow the fields of its
    // type.
    l.remetente = {QStringLiteral("33.445.566/0001-86"), QStringLiteral("DISTRIBUIDORA AURORA DE PRODUTOS ALIMENTICIOS LTDA"),
                   QStringLiteral("RUA"), QStringLiteral("DOUTOR JOAQUIM NABUCO DE ARAUJO FILHO"), QStringLiteral("1250"),
                   QStringLiteral("JARDIM DAS FLORES"), QStringLiteral("SAO PAULO"), QStringLiteral("SP"), QStringLiteral(" 110.042.490.114 "),
                   QStringLiteral("01001-000")};
    l.destinatario = {QStringLiteral("123.456.789-09"), QStringLiteral("JOAO DA SILVA"), QStringLiteral("AV"), QStringLiteral("BRASIL"),
                      QStringLiteral("7"), QStringLiteral("CENTRO"), QStringLiteral("CAMPINAS"), QStringLiteral("S"), QString(),
                      QStringLiteral("13010-000")};
    l.notaFiscal = QStringLiteral(" 9401 ");
    l.cifFob = QStringLiteral("FOB");
    l.valorDaNota = 1234.5;
    l.peso = 40;
    l.volumes = 2;
    l.freteTotal = 275.15;
    l.freteIcms = 33.02;
    return l;
}
}  // namespace

// Texts that do not fit are cut: MTZSP gives MTZ, and JARDIM DAS FLORES gives JARDIM DAS. Numbers
// are zero-filled without a decimal point: 1234.5 becomes 000000123450 and 275.15 becomes
// 000000027515, while the weight 40 is written in whole units as 000040.
TEST(ArquivoDoManifesto, writesTheLineWithItsCutFieldsAndBlankFilledParties)
{
    const QString linha = linhaDoManifesto(linhaDeManifesto());
    const QString esperado =
        l({{"009301", 6}, {"15122026", 8}, {"MTZ", 3}, {"009302", 6}, {"14122026", 8}, {"33445566000186", 14},
           {"DISTRIBUIDORA AURORA DE PRODUTOS AL", 35}, {"RUA DOUTOR JOAQUIM NABUCO DE A 125", 35}, {"JARDIM DAS", 10}, {"SAO PAULO", 35},
           {"SP", 2}, {"110042490114", 18}, {"01001000", 8},
           // a CPF and a one-letter state blank-filled to their fields
           {"12345678909", 14}, {"JOAO DA SILVA", 35}, {"AV BRASIL 7", 35}, {"CENTRO", 10}, {"CAMPINAS", 35}, {"S", 2}, {"", 18},
           {"13010000", 8}, {"0000009401", 10}, {"000000123450", 12}, {"000040", 6}, {"000002", 6}, {"F", 1}, {"000000027515", 12},
           {"", 60}, {"00000000003302", 14}});
    EXPECT_EQ(linha, esperado);
    // The widths add up to 466; a change to any field's width shows here as well as in the
    // comparison.
    EXPECT_EQ(linha.size(), 466);
}

// Text may be cut but an amount may not, since a shortened number would be another valid amount.
// The line is refused instead.
TEST(ArquivoDoManifesto, anAmountTooLargeForItsFieldRefusesNamingTheBillAndTheField)
{
    LinhaDoManifesto l = linhaDeManifesto();
    l.peso = 1234567;   // six digits at most
    try {
        (void)linhaDoManifesto(l);
        FAIL() << "written";
    } catch (const ErroDoArquivoEdi &e) {
        // The message has to lead the user to the bill and the field, because a manifest has a
        // line for each bill.
        EXPECT_TRUE(e.mensagem.contains(QStringLiteral("Conhecimento 00009302"))) << e.mensagem.toStdString();
        EXPECT_TRUE(e.mensagem.contains(QStringLiteral("campo Peso"))) << e.mensagem.toStdString();
    }
    // Starts again from the valid line; otherwise the weight would still cause the refusal and the
    // invoice number would go untested. A-1 is refused here, while the OCOREN 31 record takes its
    // digit and writes 00000001.
    l = linhaDeManifesto();
    l.notaFiscal = QStringLiteral("A-1");
    EXPECT_THROW((void)linhaDoManifesto(l), ErroDoArquivoEdi);
}
