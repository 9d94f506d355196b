/*
 * Pins down the NF-e helper functions with fixed inputs and exact outputs: access keys, check
 * digits, codes, enumeration texts, dates and times. Most refusals go through one helper that
 * turns a raised exception into its message, so tables can compare results and errors as plain
 * strings. The message texts, including their carriage returns and capitals, are therefore part of
 * what is tested. Date failures are also counted in the log under a home folder that belongs to
 * the running test.
 */
#include "fiscaldocs/nfe/base/UtilitariosNFe.h"

#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace cv::fiscal::nfe;

namespace {

// The key constants below embed this CNPJ, so changing it means recomputing their check digits as
// well.
const QString kCnpj = QStringLiteral("12345678000195");
// Worked by hand: weights 2..9 from the right over the 43 digits.
const QString kChave = QStringLiteral("35140512345678000195550010000001231000045674");
// Older layout: no emission type, and a cNF of nine digits instead of eight. The weighted sum is
// 555, 555 mod 11 is 5, and 11 - 5 gives the final 6. For the key above the sum is 557, the
// remainder 7 and the digit 4.
const QString kChaveAntiga = QStringLiteral("35140512345678000195550010000001230000045676");

class UtilitariosNFeTest : public ::testing::Test
{
protected:
    int linhasNoLog() const
    {
        QFile f(QDir(m_home.path()).filePath(QStringLiteral("nfe_exception.log")));
        // No log yet counts as zero lines.
        if (!f.open(QIODevice::ReadOnly))
            return 0;
        // Counts line endings, so a last line without \r\n would not be included.
        return static_cast<int>(f.readAll().count("\r\n"));
    }
    // The message of the NF-e exception `f` raises, or "no exception".
    static QString mensagem(const std::function<void()> &f)
    {
        // Only EfdException becomes text; an unrelated exception type passes through and fails the
        // test. The fixed text at the end makes a missing exception show up as an ordinary
        // mismatch.
        try {
            f();
        } catch (const EfdException &e) {
            return e.message();
        }
        return QStringLiteral("no exception");
    }
    cv::test::TemporaryHome m_home;
};

TEST_F(UtilitariosNFeTest, KeysOfBothLayouts)
{
    EXPECT_EQ(GeraChaveNFe("2014-05-20", "35", kCnpj, "55", "1", "123", "1", "4567"), kChave);
    // The time and offset of the newer date format don't affect the key: only year and month enter
    // it, here as 1405.
    EXPECT_EQ(GeraChaveNFe("2014-05-20T10:00:00-03:00", "35", kCnpj, "55", "1", "123", "1", "4567"), kChave);
    // Takes no emission type, hence one argument fewer than the calls above.
    EXPECT_EQ(GeraChaveNFeManual3("2014-05-20", "35", kCnpj, "55", "1", "123", "4567"), kChaveAntiga);
    EXPECT_TRUE(ValidaDigitoChaveNFe(kChave, TVersaoManual::vm50a));
    EXPECT_TRUE(ValidaDigitoChaveNFe(kChaveAntiga, TVersaoManual::vm30));
    QString trocada = kChave;
    // Index 43 is the check digit, the last of 44. Turning 4 into 5 keeps the length right, so the
    // answer is false and not an exception.
    trocada[43] = QLatin1Char('5');
    EXPECT_FALSE(ValidaDigitoChaveNFe(trocada, TVersaoManual::vm40));
    // A wrong length raises, unlike a wrong digit, so callers must be ready for both outcomes.
    EXPECT_EQ(mensagem([] { ValidaDigitoChaveNFe(kChave.left(43), TVersaoManual::vm40); }),
              QStringLiteral("A Chave da NFe %1 deve possuir exatamente 44 dígitos.").arg(kChave.left(43)));
}

TEST_F(UtilitariosNFeTest, EachCheckOfTheKeyInItsOrder)
{
    // The lambdas capture nothing, since they use only literals and the constants at namespace
    // scope.
    struct Caso
    {
        const char *nome;
        std::function<void()> f;
        QString esperada;
    };
    // The message lists each value as received, so the missing number shows as nothing between its
    // equals sign and the \r.
    const QString obrigatorios6 = QStringLiteral(
        "Os Campos: Código da UF Emitente =  35\rCNPJ do Emitente = %1 \rCódigo do Modelo do Documento Fiscal = 55 "
        "\rNúmero da Nota Fiscal = \rTipo de emissão = 1\rCódigo (controle do sistema) Nota Fiscal = 4567\rsão campos "
        "obrigatórios para o cálculo do dígito verificador.").arg(kCnpj);
    // Each row breaks one rule and leaves the rest valid, except the last, where CNPJ and date are
    // both bad and the message reveals which is checked first. The two date messages differ by one
    // space after "inválido.", depending on the function called.
    const Caso casos[] = {
        {"cNF of 9 digits", [] { GeraChaveNFe("2014-05-20", "35", kCnpj, "55", "1", "123", "1", "123456789"); },
         QStringLiteral("O Código da nota(cNF) \"123456789\", excede o máximo de 8 dígitos (Manual 4.01)")},
        {"series 1000", [] { GeraChaveNFe("2014-05-20", "35", kCnpj, "55", "1000", "123", "1", "4567"); },
         QStringLiteral("A série não pode ser maior que 999")},
        {"tpEmis 12", [] { GeraChaveNFe("2014-05-20", "35", kCnpj, "55", "1", "123", "12", "4567"); },
         QStringLiteral("O valor do tipo de emissão(tpEmis) \"12\" é inesperado.")},
        {"date of 9", [] { GeraChaveNFe("2014-5-20", "35", kCnpj, "55", "1", "123", "1", "4567"); },
         QStringLiteral("2014-5-20 Data de Emissão no Formato inválido.Utilizar YYYY-MM-DD para NF-e 2.0 ou "
                        "YYYY-MM-DDTHH:mm:ssTZD para NF-e 3.10")},
        {"old date of 9", [] { GeraChaveNFeManual3("2014-5-20", "35", kCnpj, "55", "1", "123", "4567"); },
         QStringLiteral("2014-5-20 Data de Emissão no Formato inválido. Utilizar YYYY-MM-DD para NF-e 2.0 ou "
                        "YYYY-MM-DDTHH:mm:ssTZD para NF-e 3.10")},
        {"CNPJ with a letter", [] { GeraChaveNFe("2014-05-20", "35", "1234567800019A", "55", "1", "123", "1", "4567"); },
         QStringLiteral("O campo CNPJ: 1234567800019A deve ser um número Inteiro")},
        {"old CNPJ with a letter", [] { GeraChaveNFeManual3("2014-05-20", "35", "1234567800019A", "55", "1", "123", "4567"); },
         QStringLiteral("O campo CNPJ: 1234567800019A deve ser um número Inteiro")},
        {"CNPJ with a sign", [] { GeraChaveNFe("2014-05-20", "35", "+2345678000195", "55", "1", "123", "1", "4567"); },
         QStringLiteral("O campo CNPJ: +2345678000195 deve ser um número Inteiro")},
        {"number missing", [] { GeraChaveNFe("2014-05-20", "35", kCnpj, "55", "1", "", "1", "4567"); }, obrigatorios6},
        // The CNPJ is checked before the date.
        {"CNPJ before date", [] { GeraChaveNFe("x", "35", "A", "55", "1", "1", "1", "1"); },
         QStringLiteral("O campo CNPJ: A deve ser um número Inteiro")},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(mensagem(c.f), c.esperada) << c.nome;
}

TEST_F(UtilitariosNFeTest, DecodingByManualVersion)
{
    // Fields come back as they stand in the key, with their leading zeros: series 1 reads 001 and
    // number 123 reads 000000123.
    const TfdDecodeChaveNFe novo = DecodificaChaveNFe(kChave, TVersaoManual::vm50);
    EXPECT_EQ(novo.cUF, "35");
    EXPECT_EQ(novo.AAMM, "1405");
    EXPECT_EQ(novo.CNPJ, kCnpj);
    EXPECT_EQ(novo.mod, "55");
    EXPECT_EQ(novo.serie, "001");
    EXPECT_EQ(novo.nNF, "000000123");
    EXPECT_EQ(novo.tpEmis, "1");
    EXPECT_EQ(novo.cNF, "00004567");
    EXPECT_EQ(novo.cDV, "4");
    // The nine digits before the check digit are split by manual version: 1 and 00004567 in the
    // newer layout, a single 000004567 here. Decoding with the wrong version would therefore give
    // wrong fields.
    const TfdDecodeChaveNFe antigo = DecodificaChaveNFe(kChaveAntiga, TVersaoManual::vm202a);
    EXPECT_EQ(antigo.tpEmis, "");
    EXPECT_EQ(antigo.cNF, "000004567");
    EXPECT_EQ(antigo.cDV, "6");
    // The key holds only two digits of the year and no day, so the result is in the 2000s and on
    // the first of the month.
    EXPECT_EQ(DataDoAnoMes("1405"), "2014-05-01");
    EXPECT_EQ(mensagem([] { DecodificaChaveNFe(kChave, static_cast<TVersaoManual>(9)); }),
              "Versão de Manual não suportada para decodificação.");
}

TEST_F(UtilitariosNFeTest, CheckDigitsAndCodes)
{
    EXPECT_EQ(DigitoMod11("0"), "0");             // remainder 0
    EXPECT_EQ(DigitoMod11("6"), "0");             // remainder 1
    // With the last argument true the bare remainder is returned: 6 times 2 is 12, and 12 mod 11
    // is 1.
    EXPECT_EQ(DigitoMod11("6", 9, true), "1");
    // 1 times 2 leaves remainder 2, and 11 - 2 is 9.
    EXPECT_EQ(DigitoMod11("1"), "9");
    // The parts are 35, 1, the CNPJ, the value padded to 14 digits (00000000015000), 1, 2, 20 and
    // the check digit. The weighted sum is 322, the remainder 3 and the digit 8. The fourth
    // argument, 20, ends up after the two flags.
    EXPECT_EQ(GeraDadosNFeContingencia("35", "1", kCnpj, "20", "1", "2", "15000"),
              "351123456780001950000000001500012208");
    EXPECT_EQ(GeraDadosNFeContingencia("35", "1", kCnpj, "20", "1", "2", "15000").size(), 36);
    EXPECT_EQ(mensagem([] { GeraDadosNFeContingencia("35", "1", "1.5", "20", "1", "2", "1"); }),
              "O campo CNPJ: 1.5 deve ser um número Inteiro");

    struct Gtin { const char *codigo; bool valido; };
    // An empty code is accepted, while all zeros are refused although their check digit fits. For
    // 7891000315507 the weights 1 and 3 give 73, and 7 more reach 80. Ten digits is not a valid
    // length; eight is.
    for (const Gtin &g : {Gtin{"", true}, Gtin{"00000000", false}, Gtin{"7891000315507", true},
                          Gtin{"7891000315508", false}, Gtin{"7891000315", false}, Gtin{"96385074", true}})
        EXPECT_EQ(ValidaGTIN(QLatin1String(g.codigo)), g.valido) << g.codigo;

    EXPECT_TRUE(ValidaCodigoMunicipio("5203939"));    // an exception of the table
    // The ordinary calculation gives 0, not the 9 that ends 5203939, so that code passes only
    // through the exception table.
    EXPECT_EQ(DigitoCodigoMunicipio("520393"), "0");
    // Weights 1 and 2 alternate and the digits of each product are added: 3 + 1 + 5 + 0 + 3 + 0 =
    // 12, and 8 more reach 20.
    EXPECT_TRUE(ValidaCodigoMunicipio("3550308"));
    EXPECT_FALSE(ValidaCodigoMunicipio("3550307"));
    EXPECT_FALSE(ValidaCodigoMunicipio("355030"));

    // Empty text counts as only zeros, so a caller that needs a value must test for emptiness
    // separately.
    EXPECT_TRUE(SomenteZeros(""));
    EXPECT_FALSE(SomenteZeros("0010"));
    // Both limits are inclusive. The operands are exact in binary, so rounding can't disturb the
    // comparison at the edge.
    EXPECT_TRUE(ValorNaTolerancia(10.5, 10, 0.5));
    EXPECT_TRUE(ValorNaTolerancia(9.5, 10, 0.5));
    EXPECT_FALSE(ValorNaTolerancia(10.75, 10, 0.5));

    EXPECT_EQ(CodigoUF("sp"), "35");
    EXPECT_EQ(CodigoUF("AN"), "91");
    EXPECT_EQ(CodigoUF("to"), "17");
    // An unknown state gives empty text, not an exception.
    EXPECT_EQ(CodigoUF("XX"), "");
}

TEST_F(UtilitariosNFeTest, EnumerationTexts)
{
    EXPECT_EQ(StrToVersaoManual("5.0a"), TVersaoManual::vm50a);
    EXPECT_EQ(StrToVersaoManual("2.0.2a"), TVersaoManual::vm202a);
    // Letter case matters for manual versions, whereas the operation modes below accept any of the
    // mixtures tried.
    EXPECT_EQ(mensagem([] { StrToVersaoManual("5.0A"); }),
              "Versão do Manual informada: 5.0A não é suportada. \rUtilize: 2.0.2a, 3.0, 4.0, 5.0 ou 5.0a");
    EXPECT_EQ(VersaoManualToStr(TVersaoManual::vm40), "4.0");
    // The release letter matters too: pl_006e and pl_006m belong to different manuals.
    EXPECT_EQ(VersaoManualDoEsquema(TVersaoEsquema::pl_005f), TVersaoManual::vm30);
    EXPECT_EQ(VersaoManualDoEsquema(TVersaoEsquema::pl_006e), TVersaoManual::vm40);
    EXPECT_EQ(VersaoManualDoEsquema(TVersaoEsquema::pl_006m), TVersaoManual::vm50);
    EXPECT_EQ(VersaoManualDoEsquema(TVersaoEsquema::pl_008f), TVersaoManual::vm50a);
    EXPECT_EQ(VersaoEsquemaToStr(TVersaoEsquema::pl_008f), "pl_008f");
    EXPECT_EQ(StrToModoOperacao("svcan"), TModoOperacao::moSVCAN);
    EXPECT_EQ(StrToModoOperacao("Epec"), TModoOperacao::moEPEC);
    EXPECT_EQ(mensagem([] { StrToModoOperacao("svc"); }),
              "Modo Operação informado: svc não é suportado. \rUtilize: Normal, EPEC, SVCAN ou SVCRS");
    EXPECT_EQ(ModoOperacaoToStr(TModoOperacao::moNormal), "NORMAL");
    EXPECT_EQ(ModoOperacaoToStr(TModoOperacao::moSVCRS), "SVCRS");
    EXPECT_EQ(StrToTipoCertificado("smartcard"), TCertificadoKind::ckSmartCard);
    // Unknown text falls back to a file certificate instead of raising.
    EXPECT_EQ(StrToTipoCertificado("qualquer"), TCertificadoKind::ckFile);
    EXPECT_EQ(AmbienteToStr(TAmbienteKind::akHomologacao), "2");
    EXPECT_EQ(AmbienteToStr(TAmbienteKind::akProducao), "1");
}

TEST_F(UtilitariosNFeTest, DatesAsATable)
{
    // An empty version selects the function that takes no version. The version decides the
    // accepted shape: a plain date passes for 2.00 but not for 3.10, and 1.10 takes a one-digit
    // day and pads it, so 2014-05-5 becomes 05/05/2014.
    struct Caso { const char *texto; const char *versao; const char *esperada; };
    const Caso casos[] = {
        {"2014-05-20", "", "20/05/2014"},
        {" 2014-05-20 ", "", "20/05/2014"},
        {"", "", ""},
        {"2014-5-20", "", "Erro na conversão de datas: data inválida"},
        {"201A-05-20", "", "Erro na conversão de datas: ano inválido"},
        {"2014-0X-20", "", "Erro na conversão de datas: mês inválido"},
        {"2014-05-20", "2.00", "20/05/2014"},
        {"2014-05-20", "3.10", "Erro na conversão de datas: data inválida"},
        {"2014-05-20T10:11:12-03:00", "3.10", "20/05/2014"},
        {"2014-05-5", "1.10", "05/05/2014"},
        {"2014-05-", "1.10", "Erro na conversão de datas: dia inválido"},
    };
    for (const Caso &c : casos) {
        const QString versao = QLatin1String(c.versao);
        // The result is thrown as a message, so a good conversion and a failed one both come out
        // of the same helper. If the conversion itself raises, its exception leaves before the
        // outer one is built.
        const QString r = mensagem([&] {
            throw EfdException(versao.isEmpty() ? DataNFeToStr(QLatin1String(c.texto))
                                                : DataNFeVersaoToStr(QLatin1String(c.texto), versao));
        });
        EXPECT_EQ(r, QString::fromUtf8(c.esperada)) << c.texto << " " << c.versao;
    }
}

TEST_F(UtilitariosNFeTest, AFailedDateStepLeavesTwoLines)
{
    EXPECT_EQ(mensagem([] { DataNFeToStr("2014-5-20"); }), "Erro na conversão de datas: data inválida");
    // Must directly follow the single failure above, as later failures may add to the log.
    EXPECT_EQ(linhasNoLog(), 2);
    EXPECT_EQ(StrToDataNFe("2014-05-20"), QDate(2014, 5, 20));
    // Well formed but not in the calendar, so the shape alone is not enough.
    EXPECT_EQ(mensagem([] { StrToDataNFe("2014-02-30"); }), "Erro na conversão de datas: data inválida");
    EXPECT_EQ(mensagem([] { AnoDaData("20"); }), "Erro na conversão de datas: ano inválido");
    // Text that is too short gives an EfdException, but a year that isn't a number gives
    // std::invalid_argument, which the message helper doesn't catch.
    EXPECT_THROW(AnoDaData("20x4-01-01"), std::invalid_argument);
}

TEST_F(UtilitariosNFeTest, TimesAsATable)
{
    struct Caso { const char *texto; const char *esperada; };
    // Without the offset the whole text is refused with a lowercase "hora", while a non-numeric
    // hour gives "Hora"; the capital tells the two cases apart. Empty text gives an empty result.
    const Caso casos[] = {
        {"2014-05-20T10:11:12-03:00", "10:11:12"},
        {"", ""},
        {"2014-05-20T10:11:12", "Erro na conversão de horas: hora inválida"},
        {"2014-05-20Txx:11:12-03:00", "Erro na conversão de horas: Hora inválida"},
        {"2014-05-20T10:1a:12-03:00", "Erro na conversão de horas: minuto inválido"},
        {"2014-05-20T10:11:zz-03:00", "Erro na conversão de horas: segundo inválido"},
    };
    for (const Caso &c : casos) {
        const QString r = mensagem([&] { throw EfdException(HoraNFeToStr(QLatin1String(c.texto))); });
        EXPECT_EQ(r, QString::fromUtf8(c.esperada)) << c.texto;
    }
}

}  // namespace
