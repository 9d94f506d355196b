// The Fortes files from one fixture (3 clients, 5 bills, 7 invoices): the lines as the
// accounting system reads them, field by field, on each installation, and the edge cases of
// the codes, the cities and the numbers.
#include "exports/fortes/ArquivoFortes.h"
#include "exports/frame/NomesDosArquivos.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextFile.h"
#include "tests/support/PrintQString.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace cv::exports;
using namespace cv::exports::fortes;

namespace {

DadosFortes fixture()
{
    DadosFortes d;
    d.clientes = {
        {"000000001234", "11.111.111/0001-91", "123.456.789.110", "ALFA | TRANSPORTES LTDA", "RUA A", "12B", "SALA 3", "CENTRO", "SAO PAULO", "SP",
         "01010-000", "35.503.08"},
        {"000000000002", "123.456.789-09", "ISENTO", "JOSE DA SILVA", "RUA B", "45", "", "VILA", "CAMPINAS", "SP", "", "35.095.02"},
        {"000000000003", "22.222.222/0001-00", "", "BETA LTDA", "RUA C", "", "", "BAIRRO", "DISTRITO", "SP", "13000-000", ""},
    };
    const auto bill = [](const char *n, const char *sit, double frete, const char *regime, QDate dia) {
        ConhecimentoFortes b;
        b.conhecimento = QString::fromLatin1(n);
        b.situacao = QString::fromLatin1(sit);
        b.cifFob = QStringLiteral("CIF");
        b.classeCfop = QStringLiteral("5");
        b.cfop = QStringLiteral("5353");
        b.aidf = QStringLiteral("AIDF1");
        b.dacte = QStringLiteral("35260611111111000191570010000000011000000010");
        b.remetenteCodigo = QStringLiteral("000000001234");
        b.destinatarioCodigo = QStringLiteral("000000000002");
        b.ufRem = QStringLiteral("SP");
        b.ibgeRem = QStringLiteral("35.503.08");
        b.ufDes = QStringLiteral("SP");
        b.ibgeDes = QString();
        b.regimeDoPagador = QString::fromLatin1(regime);
        b.emissao = dia;
        b.freteTotal = frete;
        b.freteBase = frete;
        b.aliquota = 12;
        b.freteIcms = frete * 0.12;
        b.volumes = 3;
        return b;
    };
    d.conhecimentos = {bill("00000101", "DOCUMENTO IMPRESSO", 1500.00, "LUCRO PRESUMIDO", QDate(2026, 6, 1)),
                       bill("00000102", "DOCUMENTO IMPRESSO", 1500.00, "LUCRO REAL", QDate(2026, 6, 2)),
                       bill("00000103", "DOCUMENTO IMPRESSO", 300.00, "SIMPLES NACIONAL", QDate(2026, 6, 3)),
                       bill("00000104", "CANCELADO", 400.00, "LUCRO PRESUMIDO", QDate(2026, 6, 4)),
                       bill("00000105", "DOCUMENTO IMPRESSO", 5000.00, "LUCRO PRESUMIDO", QDate(2026, 6, 5))};
    const auto nota = [](const char *n, double v, QDate dia) { return NotaFortes{QString::fromLatin1(n), QString(), v, dia}; };
    d.notasDoConhecimento = {{nota("00123456", 100, QDate(2026, 6, 1)), nota("00123457", 200, QDate(2026, 6, 1))},
                             {nota("00223456", 300, QDate(2026, 6, 2))},
                             {nota("00323456", 400, QDate(2026, 6, 3)), nota("00323457", 500, QDate(2026, 6, 3))},
                             {nota("00423456", 600, QDate(2026, 6, 4))},
                             {nota("00523456", 700, QDate(2026, 6, 5))}};
    for (const auto &l : d.notasDoConhecimento)
        d.notas << l;
    return d;
}

ParametrosFortes parametros(const char *instalacao, bool tabela = false, const char *optante = "NAO")
{
    ParametrosFortes p;
    p.instalacao = QString::fromLatin1(instalacao);
    p.razaoSocial = QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA");
    p.optanteCte = QString::fromLatin1(optante);
    p.estabelecimento = QStringLiteral("0001 ");
    p.serieFortes = QStringLiteral("U");
    p.codigoDaEmpresa = QStringLiteral("0042");
    p.hoje = QDate(2026, 6, 15);
    p.inicio = QDate(2026, 6, 1);
    p.fim = QDate(2026, 6, 30);
    p.usarTabela = tabela;
    p.faixas = {{0, 999.99, 100}, {1000.00, 2000.00, 850.005}};
    return p;
}

QStringList linhas(Versao v, const ParametrosFortes &p, QStringList *erros = nullptr)
{
    QStringList out;
    escreveArquivo(ArquivoFortes(v, p), fixture(), [&](const QString &l) { out << l; }, {}, erros);
    return out;
}

// The "|" fields of a line, 1-based as the layout numbers them.
QString campo(const QString &linha, int n) { return linha.split(u'|').value(n - 1); }

} // namespace

TEST(ArquivoFortes82, theRecordsInOrderAndTheTrailerCountsThem)
{
    QStringList erros;
    const QStringList l = linhas(Versao::V82, parametros("DEMONSTRACAO"), &erros);
    ASSERT_EQ(l.size(), 17);
    EXPECT_EQ(l[0], QStringLiteral("CAB|82|Carrovelox 3.0|20260615|20260601|20260630|SAIDAS (CTRC)|N"));
    // a bill's invoices right after it
    QStringList tipos;
    for (const QString &x : l)
        tipos << x.left(3);
    EXPECT_EQ(tipos.join(u' '), QStringLiteral("CAB PAR PAR PAR CTC NCT NCT CTC NCT CTC NCT NCT CTC NCT CTC NCT TRA"));
    EXPECT_EQ(l.last(), QStringLiteral("TRA|0000000017"));
    // the participant, whole: a "|" in the name is a blank, so the line keeps its 32 fields
    EXPECT_EQ(l[1], QStringLiteral("PAR|000001234|ALFA   TRANSPORTES LTDA|SP|11111111000191|123.456.789.110||N|N|N|N|N|N|N|N|35|RUA A|0|"
                                   "SALA 3|01|CENTRO|01010-00|50308|000|00000000||N|||1058|N|1|"));
    EXPECT_EQ(l[1].count(u'|'), 32);
    // the city without IBGE code: zeros and a line for "Erros"
    EXPECT_EQ(campo(l[3], 23), QStringLiteral("00000"));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0], QString::fromUtf8("CNPJ 22.222.222/0001-00 - Cidade DISTRITO-SP com código de IBGE inválido"));
    EXPECT_EQ(l[4].count(u'|'), 66);
    EXPECT_EQ(l[5], QStringLiteral("NCT|NF1|1||123456|20260601|000000000100.00|00000000000000000000000000000000000000000000"));
}

TEST(ArquivoFortes82, valueAndIcmsByInstallation)
{
    struct Caso {
        const char *nome, *instalacao;
        bool tabela;
        int linha, campo;
        const char *esperado;
    };
    // lines: 4 bill 101 (1500.00), 7 bill 102 (LUCRO REAL), 9 bill 103 (SN), 12 bill 104 (cancelled)
    const Caso casos[] = {
        // elsewhere the bill's own freight and ICMS
        {"elsewhere value", "DEMONSTRACAO", false, 4, 17, "000000001500.00"},
        {"elsewhere ICMS", "DEMONSTRACAO", false, 4, 20, "000000000180.00"},
        {"elsewhere 41", "DEMONSTRACAO", false, 4, 41, "000000001500.00"},
        // the band's value to cents half to even: 850.005 gives 850.00, ICMS 12% of it
        {"band value", "CABRUNEL", true, 4, 17, "000000000850.00"},
        {"band 46", "CABRUNEL", true, 4, 46, "000000000850.00"},
        {"band ICMS", "CABRUNEL", true, 4, 20, "000000000102.00"},
        {"band aliquota", "CABRUNEL", true, 4, 19, "012.0"},
        // a payer in LUCRO REAL keeps the freight whatever the table says
        {"lucro real", "CABRUNEL", true, 7, 17, "000000001500.00"},
        {"without the table", "CABRUNEL", false, 4, 17, "000000001500.00"},
        // SN payer on Cabrunel: the value fields as for any payer, the SN codes
        {"SN cabrunel 18", "CABRUNEL", true, 9, 18, "000000000100.00"},
        {"SN cabrunel 55", "CABRUNEL", true, 9, 55, "41"},
        {"SN cabrunel 58", "CABRUNEL", true, 9, 58, "08"},
        {"SN cabrunel 65", "CABRUNEL", true, 9, 65, "306"},
        // SN payer on JLM: field 18 zero, 19 and 20 empty, 22 the value (no table on JLM)
        {"SN jlm 18", "JLM", false, 9, 18, "000000000000.00"},
        {"SN jlm 19", "JLM", false, 9, 19, ""},
        {"SN jlm 20", "JLM", false, 9, 20, ""},
        {"SN jlm 22", "JLM", false, 9, 22, "000000000300.00"},
        {"jlm tail", "JLM", false, 9, 70, "99999999"},
        {"jlm tail 69", "JLM", false, 9, 69, "0"},
        // a cancelled bill: fields 1-10, "1" in 11, the rest empty
        {"cancelled 10", "DEMONSTRACAO", false, 12, 10, "20260604"},
        {"cancelled 11", "DEMONSTRACAO", false, 12, 11, "1"},
        {"cancelled 17", "DEMONSTRACAO", false, 12, 17, ""},
    };
    for (const Caso &c : casos) {
        const QStringList l = linhas(Versao::V82, parametros(c.instalacao, c.tabela));
        EXPECT_EQ(campo(l[c.linha], c.campo), QString::fromLatin1(c.esperado)) << c.nome;
    }
    // the firms' header carries their code and (JLM) their book
    EXPECT_EQ(linhas(Versao::V82, parametros("JLM"))[0], QStringLiteral("CAB|82|Carrovelox 3.0|20260615|0042|20260601|20260630|SAIDAS (CTE)|N"));
    EXPECT_EQ(linhas(Versao::V82, parametros("JLM"))[9].count(u'|'), 69);
}

TEST(ArquivoFortes82, aFreightInNoBandKeepsItsTotalAndIsNamed)
{
    ParametrosFortes p = parametros("CABRUNEL", true);
    QStringList erros;
    const QStringList l = linhas(Versao::V82, p, &erros);
    // 5000.00 lies in no band: its own freight, and the bill in "Erros" beside the city
    EXPECT_EQ(campo(l[14], 17), QStringLiteral("000000005000.00"));
    ASSERT_EQ(erros.size(), 2);
    EXPECT_TRUE(erros[1].contains(QStringLiteral("00000105"))) << erros[1].toStdString();
}

TEST(ArquivoFortes82, withCteTheKeysAndTheSeries)
{
    const QStringList l = linhas(Versao::V82, parametros("DEMONSTRACAO", false, "SIM"));
    EXPECT_EQ(campo(l[4], 4), QStringLiteral("CTE"));
    EXPECT_EQ(campo(l[4], 6), QStringLiteral("1"));
    EXPECT_EQ(campo(l[4], 56), QStringLiteral("35260611111111000191570010000000011000000010"));
    EXPECT_EQ(campo(l[12], 56), QStringLiteral("35260611111111000191570010000000011000000010"));   // cancelled keeps it
    EXPECT_EQ(campo(l[5], 2), QStringLiteral("NFE"));
    EXPECT_EQ(campo(l[5], 8), QString(44, u' '));
    EXPECT_EQ(campo(linhas(Versao::V82, parametros("DEMONSTRACAO"))[4], 6), QStringLiteral("U"));
}

TEST(ArquivoFortes, clientEdgeCasesInEachLayout)
{
    struct Caso {
        const char *nome;
        Versao versao;
        int linha, campo;
        const char *esperado;
    };
    const Caso casos[] = {
        // code 000000001234: nine characters in the 82 participant, eight where bills name it
        {"code in PAR 82", Versao::V82, 1, 2, "000001234"},
        {"code in CTC 82", Versao::V82, 4, 14, "00001234"},
        {"code in PAR 55", Versao::V55, 1, 2, "00001234"},
        // a house number that is not a number gives "0"; an empty one six zeros
        {"house 12B", Versao::V82, 1, 18, "0"},
        {"house empty", Versao::V82, 3, 18, "000000"},
        // the CPF client: its eleven digits, inscription kind "2" (ISENTO) in 82, "S" in 55
        {"cpf digits", Versao::V82, 2, 5, "12345678909"},
        {"cpf isento 82", Versao::V82, 2, 32, "2"},
        {"cpf isento 55", Versao::V55, 2, 32, "S"},
        {"isento kept in 55", Versao::V55, 2, 6, "ISENTO"},
        {"isento empty in 82", Versao::V82, 2, 6, ""},
        {"no cep", Versao::V82, 2, 22, "00000000"},
        // the delivery place without IBGE code: "00000" in 82, "04400" in 55
        {"ibge des 82", Versao::V82, 4, 26, "00000"},
        {"ibge des 55", Versao::V55, 4, 27, "04400"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(campo(linhas(c.versao, parametros("DEMONSTRACAO"))[c.linha], c.campo), QString::fromLatin1(c.esperado)) << c.nome;
}

TEST(ArquivoFortes55, invoicesAfterEveryBillDatedByTheirBill)
{
    const QStringList l = linhas(Versao::V55, parametros("DEMONSTRACAO"));
    ASSERT_EQ(l.size(), 17);
    EXPECT_EQ(l[0], QStringLiteral("CAB|55|Carrovelox 3.0|20260615|TRANSPORTADORA DEMONSTRACAO LTDA|20260601|20260630|SAIDAS (CTRC)|N"));
    QStringList tipos;
    for (const QString &x : l)
        tipos << x.left(3);
    EXPECT_EQ(tipos.join(u' '), QStringLiteral("CAB PAR PAR PAR CTC CTC CTC CTC CTC NCT NCT NCT NCT NCT NCT NCT TRA"));
    EXPECT_EQ(l[4].count(u'|'), 62);
    EXPECT_EQ(campo(l[7], 13), QString(8, u' '));   // the cancelled bill
    EXPECT_EQ(campo(l[7], 15), QStringLiteral("00001234"));
    EXPECT_EQ(campo(l[7], 18), QString());
    EXPECT_EQ(campo(l[7], 59), QStringLiteral("010101"));
    EXPECT_EQ(l[9], QStringLiteral("NCT|CTRC |UNI|||123456|20260601|000000000100.00||"));
    EXPECT_EQ(campo(l[15], 7), QStringLiteral("20260605"));
    EXPECT_EQ(l.last(), QStringLiteral("TRA|0000000017"));
}

TEST(ArquivoFortes36, fixedLinesAtTheirWidths)
{
    const QStringList l = linhas(Versao::V36, parametros("DEMONSTRACAO"));
    ASSERT_EQ(l.size(), 17);
    const QHash<QString, int> larguras{{"CAB", 158}, {"PAR", 336}, {"CTC", 511}, {"NCT", 83}, {"TRA", 13}};
    for (const QString &x : l)
        EXPECT_EQ(x.size(), larguras.value(x.left(3))) << x.toStdString();
    // the header: dates as the file's others, the company cut to its 15 positions
    EXPECT_EQ(l[0].mid(67, 8), QStringLiteral("20260615"));
    EXPECT_EQ(l[0].mid(75, 15), QStringLiteral("TRANSPORTADORA "));
    EXPECT_EQ(l[0].mid(106), QString::fromUtf8("APURAÇÃO DE SAIDAS DE CTRC 01/06/2026 ATÉ 30/06/2026"));
    // the participant without a code, the CPF client's digits blank-filled
    EXPECT_EQ(l[2].mid(73, 14), QStringLiteral("12345678909   "));
    EXPECT_EQ(l[2].mid(335, 1), QStringLiteral("S"));
    // a cancelled bill keeps 90-124 and 140-154, loses 125-139 and 155-169
    const QString c = l[7];
    EXPECT_EQ(c.mid(59, 1), QStringLiteral("S"));
    EXPECT_EQ(c.mid(89, 15), QStringLiteral("000000000400.00"));
    EXPECT_EQ(c.mid(124, 15), QString(15, u' '));
    EXPECT_EQ(c.mid(139, 15), QStringLiteral("000000000000.00"));
    EXPECT_EQ(c.mid(154, 15), QString(15, u' '));
    // a printed bill: the delivery place without code gives "04400"
    EXPECT_EQ(l[4].mid(178, 5), QStringLiteral("04400"));
    EXPECT_EQ(l[4].mid(171, 5), QStringLiteral("50308"));
    EXPECT_EQ(l.last(), QStringLiteral("TRA0000000017"));
    // a negative amount keeps both decimals in its 15 characters
    DadosFortes d = fixture();
    d.conhecimentos[0].freteTotal = -12.34;
    QStringList out;
    escreveArquivo(ArquivoFortes(Versao::V36, parametros("DEMONSTRACAO")), d, [&](const QString &x) { out << x; });
    EXPECT_EQ(out[4].mid(89, 15), QStringLiteral("-00000000012.34"));
}

TEST(NomesDosArquivos, pathsNamesAndBranchEntries)
{
    using namespace cv::exports::frame;
    // a piece of data never names another folder
    EXPECT_EQ(pedacoDoNome(QStringLiteral("../X")), QStringLiteral(".._X"));
    EXPECT_EQ(pedacoDoNome(QStringLiteral("A/B")), QStringLiteral("A_B"));
    EXPECT_FALSE(caminhoDoArquivo(QStringLiteral("C:\\Carrovelox 3.0\\..\\..\\etc\\passwd")).has_value());
    EXPECT_FALSE(caminhoDoArquivo(QStringLiteral("/etc/passwd")).has_value());
    EXPECT_TRUE(caminhoDoArquivo(QStringLiteral("C:\\Carrovelox 3.0\\SAIDA.FS")).value().endsWith(QStringLiteral("/SAIDA.FS")));
    EXPECT_TRUE(caminhoDoArquivo(QStringLiteral("C:\\Carrovelox\\SAIDA.TXT")).value().endsWith(QStringLiteral("/Carrovelox/SAIDA.TXT")));
    // the start date's rename keeps the folder
    EXPECT_EQ(trocaONome(QStringLiteral("D:\\MEUS\\CTRC.S05"), nomeComData(QStringLiteral("CTRC.S"), QDate(2026, 7, 3), QStringLiteral("MM"), {})),
              QStringLiteral("D:\\MEUS\\CTRC.S07"));
    EXPECT_EQ(comExtensaoTxt(QStringLiteral("C:\\X\\ALLIANZ")), QStringLiteral("C:\\X\\ALLIANZ.TXT"));
    // the extension only where the name lacks it, in any case
    for (const auto &[escolhido, esperado] : {std::pair{"C:\\X\\PR", "C:\\X\\PR.TXT"}, std::pair{"C:\\X\\PR.TXT", "C:\\X\\PR.TXT"},
                                              std::pair{"C:\\X\\pr.txt", "C:\\X\\pr.txt"}, std::pair{"C:\\X\\PR.TXT.BAK", "C:\\X\\PR.TXT.BAK.TXT"}})
        EXPECT_EQ(comExtensaoTxtSeFaltar(QLatin1String(escolhido)), QLatin1String(esperado)) << escolhido;
    const QList<QStringList> filiais{{"01", "MTZ  "}, {"FR", "FRETE"}, {"02", "CAMPINAS SUL", "0042"}};
    const struct {
        ListaDeFiliais lista;
        QStringList esperadas;
    } casos[] = {
        {{FormaDaFilial::Traco, true, {}, true}, {"01-MTZ", "02-CAMPINAS SUL"}},
        {{FormaDaFilial::TracoComEspacos, true, {}, true}, {"01 - MTZ", "02 - CAMPINAS SUL"}},
        {{FormaDaFilial::SiglaEmSeis, true, {}, true}, {"01-MTZ   -", "02-CAMPIN-0042"}},
        {{FormaDaFilial::Traco, false, QStringLiteral("TODAS"), false}, {"TODAS", "01-MTZ", "FR-FRETE", "02-CAMPINAS SUL"}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(entradasDasFiliais(c.lista, filiais), c.esperadas);
    EXPECT_EQ(filialDaEntrada(QStringLiteral("02 - CAMPINAS")), QStringLiteral("02"));
    EXPECT_EQ(periodoPadrao(TipoDeTela::Painel, QDate(2026, 3, 31)).first, QDate(2026, 3, 1));
    EXPECT_EQ(periodoPadrao(TipoDeTela::BarraDeFerramentas, QDate(2026, 3, 31)).first, QDate(2026, 3, 31));
}

// Two files written in turn, each with its layout's separator: neither depends on the other.
TEST(ArquivoFortes, theSeparatorBelongsToEachFile)
{
    QTemporaryDir dir;
    DadosFortes d = fixture();
    const QStringList a = linhas(Versao::V82, parametros("DEMONSTRACAO"));
    ASSERT_TRUE(cv::text::writeTextFile(dir.filePath("a.fs"), a).isEmpty());
    const QStringList b = linhas(Versao::V55, parametros("DEMONSTRACAO"));
    EXPECT_EQ(campo(b[4], 18), QStringLiteral("000000001500.00"));
    // nothing process-wide moved: what the screens format afterwards is still Brazilian
    EXPECT_EQ(cv::text::formatFloat(u"0.00", 10000), QStringLiteral("10000,00"));
    QFile f(dir.filePath("a.fs"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("TRA|0000000017\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 17);
    EXPECT_FALSE(bytes.contains('\x1a'));
}
