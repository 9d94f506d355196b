// The MDF-e sending's rules without a window: buttons by status, the checks before building,
// the party corrections, the capture of an answer, the number field and the local files.
#include "manifests/mdfe/EnvioDeMDFeRegras.h"

#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace cv::manifests::mdfe;

namespace {

// Each row turns on at most one button: the first for 000 and the sampled rejections 200, 539 and
// 700, the second for 103 to 105, the third for 100. 701 sits just past the upper edge and gets
// none, like 997, 101, 135, empty text and an incomplete code.
TEST(EnvioDeMDFeRegras, buttonsFollowTheStatusInTheirOrder)
{
    struct Caso {
        const char *codigo;
        BotoesDoEnvio botoes;
    };
    const Caso casos[] = {
        {"000", {true, false, false}},  {"103", {false, true, false}}, {"104", {false, true, false}},
        {"105", {false, true, false}},  {"100", {false, false, true}}, {"200", {true, false, false}},
        {"539", {true, false, false}},  {"700", {true, false, false}}, {"701", {}},
        {"997", {}},                    {"101", {}},                   {"135", {}},
        {"", {}},                       {"1", {}},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(botoesDoEnvio(QLatin1String(k.codigo)), k.botoes) << k.codigo;
}

// Data that passes every check, so a case changes it in one respect and the refusal comes from
// that change. The trailing blanks in the branch's state and the owner's document belong to the
// valid data, and a second plate holding only its mask must count as no trailer.
ChecagemDoEnvio valida()
{
    ChecagemDoEnvio c;
    c.IBGEDestino = QStringLiteral("35.095.02");
    c.CidadeDestino = QStringLiteral("CAMPINAS");
    c.UfDestino = QStringLiteral("SP");
    c.quantidadeDeCTe = 1;
    c.dataDoServidor = QDate(2026, 12, 17);
    c.validadeDoCertificado = QDate(2027, 1, 10);
    c.ufDaFilial = QStringLiteral("SP ");
    c.Placa = QStringLiteral("MDF-1001");
    c.UfVeiculo = QStringLiteral("SP");
    c.UfProprietario = QStringLiteral("SP");
    c.Proprietario = QStringLiteral("44.555.666/0001-72 ");
    c.SegundaPlaca = QStringLiteral("   -    ");
    return c;
}

TEST(EnvioDeMDFeRegras, theChecksBeforeBuildingRefuseWithTheirReason)
{
    struct Caso {
        const char *nome;
        std::function<void(ChecagemDoEnvio &)> muda;
        const char *mensagem;   // nullptr: sent
    };
    // The certificate cases stand on both sides of the limit: against a server date of 17/12/2026,
    // one that ended on 16/12 is refused and one that ends on 17/12 still passes, so the last day
    // is included.
    const Caso casos[] = {
        {"all in order, blank second plate mask", [](ChecagemDoEnvio &) {}, nullptr},
        {"empty IBGE code names city and state", [](ChecagemDoEnvio &c) { c.IBGEDestino.clear(); },
         "esta errado - Cidade/UF CAMPINAS/SP"},
        {"no CT-e", [](ChecagemDoEnvio &c) { c.quantidadeDeCTe = 0; }, "não possui nenhum CT-e"},
        {"certificate expired yesterday", [](ChecagemDoEnvio &c) { c.validadeDoCertificado = QDate(2026, 12, 16); },
         "Venceu em 16/12/2026 e não \npoderá mais ser utilizado para envio de CT-e para o SEFAZ/SP"},
        {"certificate expiring today still sends", [](ChecagemDoEnvio &c) { c.validadeDoCertificado = QDate(2026, 12, 17); },
         nullptr},
        {"blank vehicle state", [](ChecagemDoEnvio &c) { c.UfVeiculo.clear(); }, "(Primeira Placa) MDF-1001\nesta em branco"},
        {"blank owner state", [](ChecagemDoEnvio &c) { c.UfProprietario = QStringLiteral("  "); }, "CNPJ/CPF 44.555.666/0001-72"},
        {"trailer without state", [](ChecagemDoEnvio &c) {
             // Only the trailer's own state is missing; its owner's is filled, so that check
             // cannot be the one answering.
             c.SegundaPlaca = QStringLiteral("REB-2002");
             c.UfSegundoProprietario = QStringLiteral("PR");
         }, "(Segunda Placa) REB-2002"},
        {"trailer owner without state", [](ChecagemDoEnvio &c) {
             // The reverse: the trailer has its state, and its owner has a document but no state.
             c.SegundaPlaca = QStringLiteral("REB-2002");
             c.UfVeiculoReboque = QStringLiteral("PR");
             c.SegundoProprietario = QStringLiteral("123.456.789-09");
         }, "segundo proprietário do veículo de Placa REB-2002"},
    };
    for (const Caso &k : casos) {
        // A fresh copy for each case keeps the changes from adding up.
        ChecagemDoEnvio c = valida();
        k.muda(c);
        const auto recusa = recusaDoEnvio(c);
        if (!k.mensagem) {
            EXPECT_FALSE(recusa.has_value()) << k.nome << ": " << recusa.value_or(QString()).toStdString();
            // An accepted case ends here, because the lines below dereference the refusal.
            continue;
        }
        ASSERT_TRUE(recusa.has_value()) << k.nome;
        EXPECT_TRUE(recusa->contains(QString::fromUtf8(k.mensagem))) << k.nome << ": " << recusa->toStdString();
    }
}

TEST(EnvioDeMDFeRegras, partiesAreCorrectedOwnerFirst)
{
    // The first two arguments are the owner and driver to be corrected, the last two the current
    // ones. Here both differ, A against B and M against N, yet only the owner is reported, with B
    // as the value to record.
    const auto dono = correcaoDaPrimeiraPlaca(QStringLiteral("A "), QStringLiteral("M"), QStringLiteral("B"), QStringLiteral("N"));
    ASSERT_TRUE(dono.has_value());
    EXPECT_EQ(dono->coluna, "Proprietario");
    EXPECT_EQ(dono->valor, "B");
    EXPECT_TRUE(dono->mensagem.startsWith(QString::fromUtf8("O Sistema detectou que foi alterado o proprietário da primeira placa "
                                                            "do veículo desta viagem!\rO sistema já acertou")));
    // The owners are equal once trimmed, so the comparison moves on to the driver, M against N. A
    // difference in both therefore takes two passes to correct.
    const auto motorista = correcaoDaPrimeiraPlaca(QStringLiteral("A"), QStringLiteral("M"), QStringLiteral(" A"), QStringLiteral("N"));
    ASSERT_TRUE(motorista.has_value());
    EXPECT_EQ(motorista->coluna, "Motorista");
    EXPECT_FALSE(correcaoDaPrimeiraPlaca(QStringLiteral("A"), QStringLiteral("M"), QStringLiteral("A "), QStringLiteral("M")));
    // The second plate has only an owner to compare; here too, blanks at the end make no
    // difference.
    EXPECT_EQ(correcaoDaSegundaPlaca(QStringLiteral("X"), QStringLiteral("Y"))->coluna, "SegundoProprietario");
    EXPECT_FALSE(correcaoDaSegundaPlaca(QStringLiteral("X "), QStringLiteral("X")));
}

TEST(EnvioDeMDFeRegras, theCaptureReadsTheProtocolsStatusWhateverItsAttributes)
{
    const QString ns = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/mdfe\"");
    struct Caso {
        const char *nome;
        QString resposta;
        // In the result, lida tells whether a status was found, not whether the text was XML: the
        // third answer parses and even gives receipt 1, yet counts as not read.
        CapturaDoMDFe esperado;
    };
    // The same 44-digit layout as a CT-e key, with model 58 and the number 000000009.
    const QString chave = QStringLiteral("35261211222333000181580010000000091000000097");
    // The first answer carries two statuses, 104 for the batch and 100 inside infProt. The
    // protocol's wins, together with its xMotivo, while the receipt comes from the outer element.
    // With no protocol, as in the second answer, the outer 105 is taken and key and protocol stay
    // empty. The fourth lacks its last bracket, so nothing is captured although 100 is visible in
    // the text.
    const Caso casos[] = {
        {"authorised, infProt with an Id",
         QStringLiteral("<retConsReciMDFe %1><nRec>351000000000001</nRec><cStat>104</cStat><xMotivo>Lote processado</xMotivo>"
                        "<protMDFe><infProt Id=\"MDFe1\"><chMDFe>%2</chMDFe><nProt>135260000000077</nProt><cStat>100</cStat>"
                        "<xMotivo>Autorizado</xMotivo></infProt></protMDFe></retConsReciMDFe>")
             .arg(ns, chave),
         {QStringLiteral("100"), chave, QStringLiteral("135260000000077"), QStringLiteral("351000000000001"),
          QStringLiteral("Autorizado"), true}},
        {"in processing: the answer's own status",
         QStringLiteral("<retConsReciMDFe %1><nRec>351000000000001</nRec><cStat>105</cStat><xMotivo>Lote em processamento</xMotivo>"
                        "</retConsReciMDFe>")
             .arg(ns),
         {QStringLiteral("105"), {}, {}, QStringLiteral("351000000000001"), QStringLiteral("Lote em processamento"), true}},
        {"no status at all", QStringLiteral("<retConsReciMDFe %1><nRec>1</nRec></retConsReciMDFe>").arg(ns),
         {{}, {}, {}, QStringLiteral("1"), {}, false}},
        {"not XML", QStringLiteral("<cStat>100</cStat"), {{}, {}, {}, {}, {}, false}},
    };
    for (const Caso &k : casos) {
        const CapturaDoMDFe c = capturaDoMDFe(k.resposta);
        // The five texts are compared as one list, so a failure shows them together.
        EXPECT_EQ(QStringList({c.status, c.chave, c.protocolo, c.recibo, c.motivo}),
                  QStringList({k.esperado.status, k.esperado.chave, k.esperado.protocolo, k.esperado.recibo, k.esperado.motivo}))
            << k.nome;
        EXPECT_EQ(c.lida, k.esperado.lida) << k.nome;
    }
}

TEST(EnvioDeMDFeRegras, smallRulesOfTheScreen)
{
    // Blanks around the number are dropped and it is filled with zeros to eight digits, the width
    // in which manifests are stored.
    EXPECT_EQ(numeroDoCampo(QStringLiteral(" 9 ")).texto, "00000009");
    EXPECT_EQ(numeroDoCampo(QStringLiteral("9A")).recusa, QString::fromUtf8("Utilize apnenas número para este campo!"));
    // The length is counted after trimming: 16 characters with the blanks but 14 of text, one
    // short of the 15 accepted on the next line.
    EXPECT_TRUE(recusaDaJustificativa(QStringLiteral(" 12345678901234 ")).has_value());
    EXPECT_FALSE(recusaDaJustificativa(QStringLiteral("123456789012345")).has_value());
    EXPECT_EQ(dataHoraDoEvento(QDateTime(QDate(2026, 12, 17), QTime(9, 5, 3))), "2026-12-17T09:05:03");
    // 35.095.02 without its points is 3509502, and its first two digits are the state. 35.095
    // leaves only five digits, so no place is given.
    EXPECT_EQ(localDoEncerramento(QStringLiteral("35.095.02")).uf, "35");
    EXPECT_EQ(localDoEncerramento(QStringLiteral("35.095.02")).municipio, "3509502");
    EXPECT_TRUE(localDoEncerramento(QStringLiteral("35.095")).municipio.isEmpty());
    // Only the end of the query is checked: the bracket around the status condition must close
    // before the period is added, so that the dates limit the whole condition.
    const PesquisaDeEnvio p = pesquisaDeEnvio(ModoDeEnvio::Rejeitados, QStringLiteral("01 "), {}, QDate(2026, 12, 1), QDate(2026, 12, 17));
    EXPECT_TRUE(p.sql.endsWith(QStringLiteral("VMA.CodigoDoErroMDFe<=:Rejeicao2) and V.Emissao between :Inicio and :Fim ")));
}

// Every file of the state whose number matches is examined, however many there are.
TEST(EnvioDeMDFeRegras, theLocalFilesOfTheManifestAreAllFound)
{
    cv::test::TemporaryHome home;
    const QDir pasta(home.path());
    // The files are created empty, as the search is tested on their names alone.
    auto arquivo = [&](const QString &nome) {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    // Each name is a 44-digit key: 25 digits up to the series, the number in nine, one digit,
    // eight digits from i that make the name unique, and a final 7. Even i gives number 8 and odd
    // i number 9, so the odd values from 1 to 5001 make 2501 matches, which is 5003 / 2 in whole
    // numbers.
    for (int i = 0; i < 5003; ++i)
        arquivo(QStringLiteral("3526121122233300018158001") + QStringLiteral("00000000%1").arg(i % 2 ? 9 : 8) + u'1'
                + QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0')) + QStringLiteral("7-mdfe.xml"));
    arquivo(QStringLiteral("31261211222333000181580010000000091000000097-mdfe.xml"));   // another state
    arquivo(QStringLiteral("35261211222333000181580010000000091000000097-can.xml"));    // not an MDF-e file
    const QStringList achados = arquivosLocaisDoManifesto(pasta.path(), QStringLiteral("35"), QStringLiteral("00000009"));
    EXPECT_EQ(achados.size(), 5003 / 2);   // the odd ones carry number 9, past the 5,001st file too
    // Position 26 skips the 25 digits before the number and its first zero, so 000000009 is
    // compared as the eight digits that were asked for.
    for (const QString &a : achados)
        EXPECT_EQ(QFileInfo(a).fileName().mid(26, 8), "00000009");
}

} // namespace
