// The OCOREN records as the peers read them: whole files from fixture rows for each form, the
// field rules as tables, and a value too long for its field refusing the file by name.
#include "edi/export/Ocoren.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::edi::exporta;

namespace {

const QString kCliente = QStringLiteral("41.522.007/0001-50");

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
    c.cnpj = kCliente + QStringLiteral("      ");
    c.razaoSocial = QString::fromUtf8("CONFECÇÕES ALGODÃO LTDA");
    c.caixaPostalDoCliente = QStringLiteral("ALGODAO");
    c.caixaPostalDaTransportadora = QStringLiteral("CARROVELOX");
    return c;
}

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
    for (const auto &[t, w] : campos)
        s += t.leftJustified(w, u' ');
    return s;
}

}  // namespace

TEST(Ocoren31, writesHeaderCarrierAndBothRecordsPerOccurrenceAt120)
{
    ContextoOcoren ctx = contexto();
    OcorrenciaEdi semRedespacho = ocorrencia(QStringLiteral("000000000001"), QStringLiteral("001"), QStringLiteral("NF-12.345"));
    OcorrenciaEdi comRedespacho = ocorrencia(QStringLiteral("000000000002"), QStringLiteral("102"), QStringLiteral("123456789"));
    comRedespacho.fantasiaDoRedespacho = QStringLiteral("RAPIDO SUL");
    OcorrenciaEdi semConhecimento = ocorrencia(QStringLiteral("000000000003"), QStringLiteral("0000000001"), QString());
    semConhecimento.comConhecimento = false;
    const ArquivoEdi a = escreveOcoren31(ctx, cliente(), {semRedespacho, comRedespacho, semConhecimento});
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
    EXPECT_EQ(a.chaves, (QStringList{QStringLiteral("01;000000000001"), QStringLiteral("01;000000000002"), QStringLiteral("01;000000000003")}));
}

TEST(Ocoren31, theSeriesAndSenderFollowTheInstallationAndShippersQAndD)
{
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
        if (c.embarcador)
            ctx.particulares.le({{QStringLiteral("EMBARCADOR PARTICULAR ") + QLatin1Char(c.embarcador), kCliente}});
        const ArquivoEdi a = escreveOcoren31(ctx, cliente(), {ocorrencia(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("A-1"))});
        ASSERT_EQ(a.linhas.size(), 5);
        EXPECT_EQ(a.linhas[3].mid(17, 3), QLatin1String(c.serie));
        EXPECT_EQ(a.linhas[3].mid(3, 14), QLatin1String(c.cnpj));
        EXPECT_EQ(a.linhas[3].mid(20, 8), QStringLiteral("00000001"));
    }
}

TEST(Ocoren30, standardFileSkipsCode01AndKeepsItsWidths)
{
    const ContextoOcoren ctx = contexto();
    const ArquivoEdi a = escreveOcoren30(ctx, cliente(),
                                         {ocorrencia(QStringLiteral("1"), QStringLiteral(" 01 "), QStringLiteral("1")),
                                          ocorrencia(QStringLiteral("2"), QStringLiteral("001"), QStringLiteral("NF-12.345")),
                                          ocorrencia(QStringLiteral("3"), QStringLiteral("0000000002"), QString())});
    const QStringList esperado{
        l({{"000", 3}, {"TRANSPORTES CARROVELOX LTDA", 35}, {QString::fromUtf8("CONFECÇÕES ALGODÃO LTDA"), 35}, {"150626", 6}, {"0907", 4},
           {"OCO150609070", 12}, {"", 25}}),
        l({{"340", 3}, {"OCORR150609072", 14}, {"", 103}}),
        l({{"341", 3}, {"12345678000195", 14}, {"TRANSPORTES CARROVELOX LTDA", 40}, {"", 63}}),
        l({{"342", 3}, {"41522007000150", 14}, {"1", 3}, {"00012345", 8}, {"01", 2}, {"14062026", 8}, {"0805", 4}, {"03", 2}, {"", 75}}),
        l({{"342", 3}, {"41522007000150", 14}, {"1", 3}, {"00000000", 8}, {"02", 2}, {"14062026", 8}, {"0805", 4}, {"01", 2}, {"", 75}}),
    };
    EXPECT_EQ(a.linhas, esperado);
    EXPECT_EQ(a.linhas[3].size(), 119);
    // the row of code "01" is neither written nor reported
    EXPECT_EQ(a.chaves, (QStringList{QStringLiteral("01;2"), QStringLiteral("01;3")}));
}

TEST(Ocoren30, carrierAndShipperFormsHaveTheirOwnRecords)
{
    {
        SCOPED_TRACE("STEVIRA, 95 characters");
        const ArquivoEdi a = escreveOcoren30(contexto(QStringLiteral("STEVIRA ")), cliente(),
                                             {ocorrencia(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("77"))});
        EXPECT_EQ(a.linhas[0].mid(83, 12), QStringLiteral("OCOREN      "));
        EXPECT_EQ(a.linhas[3], l({{"342", 3}, {"41522007000150", 14}, {"1", 3}, {"00000077", 8}, {"01", 2}, {"14062026", 8}, {"0805", 4},
                                  {"01", 2}, {"ENTREGA", 45}, {"", 6}}));
        EXPECT_EQ(a.linhas[3].size(), 95);
    }
    {
        SCOPED_TRACE("CABRUNEL with shipper C, 120 characters");
        ContextoOcoren ctx = contexto(QStringLiteral("CABRUNEL"));
        ctx.particulares.le({{QStringLiteral("EMBARCADOR PARTICULAR C"), kCliente}});
        const ArquivoEdi a = escreveOcoren30(ctx, cliente(), {ocorrencia(QStringLiteral("1"), QStringLiteral("023"), QStringLiteral("77"))});
        EXPECT_EQ(a.linhas[3], l({{"342", 3}, {"41522007000150", 14}, {"1", 3}, {"00000077", 8}, {" 23", 3}, {"14062026", 8}, {"0805", 4},
                                  {"01", 2}, {"", 9}, {"RECEBIDO POR JOAO NA PORTARIA", 60}, {"090502", 6}}));
    }
    {
        SCOPED_TRACE("ZANQUESA by the bill's series, and by invoice elsewhere");
        OcorrenciaEdi o = ocorrencia(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("77"));
        o.serieDoConhecimento = QStringLiteral("NFST");
        const ArquivoEdi z = escreveOcoren30(contexto(QStringLiteral("ZANQUESA")), cliente(), {o});
        EXPECT_EQ(z.linhas[0].mid(83, 12), QStringLiteral("OCOZANQ15042"));
        EXPECT_EQ(z.linhas[3].mid(17, 3), QStringLiteral("A  "));
        ContextoOcoren f = contexto();
        f.porFatura = true;
        f.faturaInicial = QStringLiteral(" 812 ");
        EXPECT_EQ(nomePropostoOcoren30(f, cliente()), QStringLiteral("OCO_FATURA_812"));
    }
}

TEST(OcorenArquivo, aValueTooLongForItsFieldRefusesTheFileNamingIt)
{
    OcorrenciaEdi o = ocorrencia(QStringLiteral("000000000009"), QStringLiteral("001"), QStringLiteral("1"));
    o.serieDoConhecimento = QStringLiteral("UNICA9");   // five positions in record 343
    try {
        (void)escreveOcoren31(contexto(), cliente(), {o});
        FAIL() << "written";
    } catch (const ErroDoArquivoEdi &e) {
        for (const char *parte : {"41.522.007/0001-50", "01-000000000009", "Serie", "343", "UNICA9"})
            EXPECT_TRUE(e.mensagem.contains(QString::fromUtf8(parte))) << parte << " in " << e.mensagem.toStdString();
    }
}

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
    EXPECT_THROW(proximoNumero(QStringLiteral("12A")), ErroDoArquivoEdi);
    // a longer number gives a longer name, never a cut one
    ContextoOcoren ctx = contexto();
    ctx.numero = QStringLiteral("100000");
    EXPECT_EQ(nomePropostoOcoren31(ctx), QStringLiteral("OCO15060907100000"));
    const struct {
        const char *escolhido, *arquivo;
    } nomes[] = {{"/tmp/OCO1", "/tmp/OCO1.TXT"}, {"/tmp/OCO1.TXT", "/tmp/OCO1.TXT"}, {"/tmp/OCO1.edi", "/tmp/OCO1.edi"},
                 {"/tmp/pasta.v2/OCO1", "/tmp/pasta.v2/OCO1.TXT"}};
    for (const auto &n : nomes)
        EXPECT_EQ(completaNomeOcoren(QLatin1String(n.escolhido)), QLatin1String(n.arquivo));
}
