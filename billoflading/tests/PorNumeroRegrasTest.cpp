// The by-number screens' rules without widgets: typed numbers, the invoices memo, the number box
// and marker, the groups a bill allows, the delivery gate and the delivery's date rules.
#include "billoflading/Instalacao.h"
#include "billoflading/PorNumeroRegras.h"

#include <gtest/gtest.h>

using namespace cv::billoflading;

namespace {

// Checks the by-number rules as plain functions, with tables of inputs and expected results and
// neither a server nor a screen. Today's date, the installation name and the bill's dates are
// passed in as arguments, so no clock or configuration has to be prepared. The two delivery rules
// belong together: liberaEntrega decides whether the panel may open for a bill, and decideEntrega
// then judges the date entered. Both depend on the installation name.
TEST(NumeroDigitado, isPaddedOrRefused)
{
    struct Caso {
        const char *texto;
        int largura;
        std::optional<QString> esperado;
    };
    // An empty text is not refused but becomes all zeros. A letter or a decimal point refuses the
    // whole text, while one longer than the width passes through unchanged.
    const Caso casos[] = {
        {"123", 8, QStringLiteral("00000123")},
        {"4711", 8, QStringLiteral("00004711")},
        {"", 12, QStringLiteral("000000000000")},
        {"00000123", 8, QStringLiteral("00000123")},
        {"123456789", 8, QStringLiteral("123456789")},   // never cut
        {"12a", 8, std::nullopt},
        {"ABC", 12, std::nullopt},
        {"1.5", 8, std::nullopt},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(numeroDigitado(QLatin1String(c.texto), c.largura), c.esperado) << c.texto;
}

// The result is a heading followed by one line for each pair of invoices: three invoices give 1 +
// 2 = 3 lines, two give 2, and none leaves the heading alone.
TEST(MemoDasNotas, putsTwoInvoicesALine)
{
    const QStringList tres = memoDasNotas({{QStringLiteral("00004711"), 100.5}, {QStringLiteral("4712"), 1234.56},
                                           {QStringLiteral("0000471399"), 7.0}});
    // An assertion and not an expectation, because the lines below index into the list.
    ASSERT_EQ(tres.size(), 3);
    EXPECT_EQ(tres[0], " NF           VALOR     NF           VALOR");
    // A number is left-aligned in 8 characters and its value right-aligned in 10, so 4712 is
    // followed by four blanks and then "   1234,56". Decimals use a comma and thousands have no
    // separator.
    EXPECT_EQ(tres[1], QString::fromUtf8(" 00004711    100,50     4712       1234,56"));
    // the second line holds the third invoice alone, its number cut to eight
    EXPECT_EQ(tres[2], QString::fromUtf8(" 00004713      7,00"));
    EXPECT_EQ(memoDasNotas({}), QStringList{" NF           VALOR     NF           VALOR"});
    EXPECT_EQ(memoDasNotas({{QStringLiteral("1"), 1}, {QStringLiteral("2"), 2}}).size(), 2);
}

// Covers the number box, the marker and the groups, which all depend on texts read from the bill.
// Blanks around those texts must not matter, hence the padded inputs.
TEST(QuadroDoNumero, marksAwaitingPrintingAndPlacesTheMarker)
{
    EXPECT_EQ(numeroDoQuadro(QStringLiteral("AGUARDANDO IMPRESSAO  "), QStringLiteral("00000123")), QString::fromUtf8("NÃO  IMP"));
    EXPECT_EQ(numeroDoQuadro(QStringLiteral("DOCUMENTO IMPRESSO"), QStringLiteral("00000123")), "00000123");
    EXPECT_EQ(numeroDoQuadro(QStringLiteral("CANCELADO"), QStringLiteral("00000123")), "00000123");
    EXPECT_EQ(posicaoDoMarcador(QStringLiteral("CIF")), 94);
    EXPECT_EQ(posicaoDoMarcador(QStringLiteral(" FOB ")), 135);
    EXPECT_EQ(posicaoDoMarcador(QStringLiteral("CON")), 178);
    // Without a freight type there is no position at all, which the caller can tell apart from a
    // position of zero.
    EXPECT_EQ(posicaoDoMarcador(QString()), std::nullopt);
    // A cancelled bill keeps group 7 alone, while one awaiting printing has the same three groups
    // as a printed one.
    EXPECT_EQ(gruposDoConhecimento(QStringLiteral("CANCELADO")), QList<int>{7});
    EXPECT_EQ(gruposDoConhecimento(QStringLiteral("DOCUMENTO IMPRESSO")), (QList<int>{5, 6, 7}));
    EXPECT_EQ(gruposDoConhecimento(QStringLiteral("AGUARDANDO IMPRESSAO")), (QList<int>{5, 6, 7}));
}

// The first gate that applies gives the message: cancelled, already delivered, awaiting printing,
// then emitted after the date. Rows that match two gates would fail if that order changed.
TEST(LiberaEntrega, refusesInTheGatesOrder)
{
    const QDate hoje(2026, 12, 17);
    const QDateTime ontem(QDate(2026, 12, 16), QTime(15, 0));
    const QDateTime amanha(QDate(2026, 12, 18), QTime(0, 0));
    // Later than any morning time but still the same day. The bill passes, which shows that the
    // emission is compared by day and not by hour.
    const QDateTime hojeTarde(hoje, QTime(18, 0));
    struct Caso {
        const char *nome, *situacao;
        // An empty entrega in the rows below means that no delivery has been recorded.
        QDateTime entrega, emissao;
        const char *instalacao;
        bool abre;
        const char *mensagem;
        // paraHoje is expected only when the emission date is the reason for refusing. focaEmissao
        // is expected only when the panel opens for one of the special firms.
        bool paraHoje, focaEmissao;
    };
    // For those firms an emission date of tomorrow does not close the panel, and blanks around the
    // installation name are ignored. The cancellation gate still comes first for them.
    const Caso casos[] = {
        {"cancelled", "CANCELADO", {}, ontem, "", false, "Este Conhecimento esta Cancelado", false, false},
        // cancellation is told before the delivery already recorded
        {"cancelled and delivered", "CANCELADO", ontem, ontem, "", false, "Este Conhecimento esta Cancelado", false, false},
        {"delivered", "DOCUMENTO IMPRESSO", ontem, ontem, "", false, "Conhecimento já possui Data de Entrega Lançada...", false, false},
        {"awaiting printing", "AGUARDANDO IMPRESSAO", {}, ontem, "", false, "Este Conhecimento ainda não foi Impresso...", false, false},
        {"emitted after the date", "DOCUMENTO IMPRESSO", {}, amanha, "", false, "Data de Entrega menor que a Data de Emissão...", true, false},
        {"emitted later today", "DOCUMENTO IMPRESSO", {}, hojeTarde, "", true, "", false, false},
        {"ready", "DOCUMENTO IMPRESSO", {}, ontem, "", true, "", false, false},
        {"three firms after the date", "DOCUMENTO IMPRESSO", {}, amanha, "KELBUTO", true, "", false, true},
        {"three firms", "DOCUMENTO IMPRESSO", {}, ontem, " ZHVSSA ", true, "", false, true},
        {"three firms still refuse a cancelled bill", "CANCELADO", {}, ontem, "ZHVW", false, "Este Conhecimento esta Cancelado", false, false},
    };
    for (const Caso &c : casos) {
        const LiberacaoDaEntrega r = liberaEntrega(QLatin1String(c.situacao), c.entrega, c.emissao, hoje, QLatin1String(c.instalacao));
        EXPECT_EQ(r.abre, c.abre) << c.nome;
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(r.entregaParaHoje, c.paraHoje) << c.nome;
        EXPECT_EQ(r.focaEmissao, c.focaEmissao) << c.nome;
    }
}

// Runs an entered delivery date against an emission on 10/12 and a registration on 08/12. The
// installation decides which of the two is the limit and whether an early date is refused or asked
// about.
TEST(DecideEntrega, followsTheInstallation)
{
    using P = DecisaoDaEntrega::Passo;
    const QDateTime emissao(QDate(2026, 12, 10), QTime(0, 0));
    const QDateTime cadastro(QDate(2026, 12, 8), QTime(9, 30));
    struct Caso {
        const char *instalacao;
        QDate data;
        P passo;
        // The refusal or the question to show. It is empty when the step is Confirma.
        const char *texto;
        bool ocorrencia;
    };
    // The limit itself is allowed: 10/12 passes and 09/12 is refused. Where the registration date
    // is the limit, 09/12 passes and 07/12 is refused, although the text still quotes the emission
    // date. An installation name without a rule of its own behaves like the empty one.
    const Caso casos[] = {
        {"", QDate(2026, 12, 9), P::Recusa, "A data de entrega informada (09/12/2026) é menor que a data de emissão (10/12/2026)", false},
        {"", QDate(2026, 12, 10), P::Confirma, "", false},
        // against the registration date, which came two days before the emission
        {"ZEMBA", QDate(2026, 12, 9), P::Confirma, "", false},
        {"ZEMBA", QDate(2026, 12, 7), P::Recusa, "A data de Entrega Informada (07/12/2026) é menor que a data de emissão (10/12/2026)", false},
        {"KELBUTO", QDate(2026, 12, 9), P::PerguntaAntes,
         "A data Informada é Menor que a Data de Emissão, Atualiza Data de Entrega assim mesmo?", true},
        {"STEVIRA", QDate(2026, 12, 11), P::Confirma, "", true},
        {"ZHVW", QDate(2026, 12, 11), P::Confirma, "", true},
        {"KELPA", QDate(2026, 12, 9), P::Recusa, "A data de entrega informada (09/12/2026) é menor que a data de emissão (10/12/2026)", false},
    };
    for (const Caso &c : casos) {
        const DecisaoDaEntrega d = decideEntrega(QLatin1String(c.instalacao), c.data, emissao, cadastro);
        EXPECT_EQ(d.passo, c.passo) << c.instalacao << " " << c.data.toString().toStdString();
        EXPECT_EQ(d.texto, QString::fromUtf8(c.texto)) << c.instalacao;
        EXPECT_EQ(d.lancaOcorrencia, c.ocorrencia) << c.instalacao;
    }
}

// Each rule has its own list of firms, so belonging to one says nothing about another: the same
// name is refused by emissaoAlterada and accepted by entregaComOcorrencia.
TEST(InstalacaoPorNumero, namesTheFirms)
{
    // Blanks around the name are ignored, but the full name is required; its first word alone does
    // not match.
    EXPECT_TRUE(instalacao::logoPorFilial(QStringLiteral(" VRK TRANSPORTES ")));
    EXPECT_FALSE(instalacao::logoPorFilial(QStringLiteral("VRK")));
    EXPECT_EQ(instalacao::empresaDaFilialVrk(QStringLiteral("02")), "VRK LOGISTICA DAVU");
    // An unlisted branch gives an empty name, not an error.
    EXPECT_EQ(instalacao::empresaDaFilialVrk(QStringLiteral("03")), "");
    // For this firm the flag decides in branch 13, while branch 01 gets the seal even without it.
    // For another firm the flag does not help.
    EXPECT_TRUE(instalacao::seloFiscal(QStringLiteral("CABRUNEL"), QStringLiteral("13"), true));
    EXPECT_FALSE(instalacao::seloFiscal(QStringLiteral("CABRUNEL"), QStringLiteral("13"), false));
    EXPECT_TRUE(instalacao::seloFiscal(QStringLiteral("CABRUNEL"), QStringLiteral("01"), false));
    EXPECT_FALSE(instalacao::seloFiscal(QStringLiteral("KELBUTO"), QStringLiteral("01"), true));
    EXPECT_TRUE(instalacao::ordensDeCompra(QStringLiteral("PELVENCO")));
    EXPECT_FALSE(instalacao::emissaoAlterada(QStringLiteral("STEVIRA")));
    EXPECT_TRUE(instalacao::entregaComOcorrencia(QStringLiteral("STEVIRA")));
    EXPECT_EQ(mensagemSemOcorrenciaEdi(QStringLiteral("007"), QStringLiteral("EDI ALFA")),
              QString::fromUtf8("Cliente usa EDI e não esta Cadastrado uma Ocorrência \rde Entrega Normal, para solucionar cadastre "
                                "uma Ocorrência\rde Entrega Normal para a Série de Ocorrência nº 007\rDescrição EDI ALFA"));
}

} // namespace
