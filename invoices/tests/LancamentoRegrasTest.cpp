// The invoice entry's rules without a window: the financial block, the CT-e lock, the lists
// and the installation predicates.
#include "invoices/Instalacao.h"
#include "invoices/LancamentoRegras.h"
#include "shell/Config.h"

#include <gtest/gtest.h>

using namespace cv::invoices;

// The block that counts is that of whoever pays the freight: the sender under CIF, the recipient
// under FOB. Only while editing does it raise the message; the click stops just for CIF with
// debtors refused, and the focus returns to the CIF/FOB field whenever debtors are refused.
TEST(Calote, answersByPayerKindBlockAndSetting)
{
    struct Caso {
        bool editando;
        const char *cifFob, *remBloq, *desBloq, *permite;
        // The three answers are expected separately, because a message does not imply a stop: FOB
        // with debtors refused gives continua true, mensagem true and foco true.
        bool continua, mensagem, foco;
    } casos[] = {
        {true, "CIF", "SIM", "NAO", "NAO", false, true, true},   // blocked sender, debtors refused
        {true, "CIF", "SIM", "NAO", "SIM", true, true, false},   // blocked sender, debtors permitted
        {true, "FOB", "NAO", "SIM", "NAO", true, true, true},    // FOB goes on after the message
        {true, "FOB", "NAO", "SIM", "SIM", true, true, false},
        {true, "CIF", "NAO", "SIM", "NAO", true, false, false},  // the recipient does not pay CIF
        {true, "FOB", "SIM", "NAO", "NAO", true, false, false},  // nor the sender FOB
        {false, "CIF", "SIM", "NAO", "NAO", true, false, false}, // a bill only shown
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.cifFob) + " rem " + c.remBloq + " des " + c.desBloq + " permite " + c.permite);
        // The braces fill the fields by position, so the order editando, cifFob, remBloq, desBloq,
        // permite has to match the struct's declaration.
        const RespostaDoCalote r = Calote({c.editando, c.cifFob, c.remBloq, c.desBloq, c.permite});
        EXPECT_EQ(r.continua, c.continua);
        EXPECT_EQ(r.mensagem, c.mensagem);
        EXPECT_EQ(r.focoNoCifFob, c.foco);
    }
}

TEST(TravaDoCte, onlyAUniBillWhoseCodeIsNotResentIsLocked)
{
    EXPECT_TRUE(conhecimentoTravado(QStringLiteral("UNI"), QStringLiteral("NAO")));
    // Trailing blanks are ignored in both the series and the answer, so padded values lock the
    // bill just like the bare ones.
    EXPECT_TRUE(conhecimentoTravado(QStringLiteral("UNI         "), QStringLiteral("NAO ")));
    EXPECT_FALSE(conhecimentoTravado(QStringLiteral("UNI"), QStringLiteral("SIM")));
    // With no answer at all the bill stays open: the lock needs an explicit NAO.
    EXPECT_FALSE(conhecimentoTravado(QStringLiteral("UNI"), std::nullopt));
    // another series decides again rather than keeping the previous bill's lock
    EXPECT_FALSE(conhecimentoTravado(QStringLiteral("NF"), QStringLiteral("NAO")));
}

TEST(ListasDoLancamento, percentagesRemarkLinesAndControlBranch)
{
    const QStringList cinco = listaDePercentuais(false);
    // Steps of five give 5, 10, up to 100, which is 20 entries; with true the step is one and
    // there are 100. The size is asserted first because first() and last() are not allowed on an
    // empty list.
    ASSERT_EQ(cinco.size(), 20);
    EXPECT_EQ(cinco.first(), "5");
    EXPECT_EQ(cinco.last(), "100");
    const QStringList um = listaDePercentuais(true);
    ASSERT_EQ(um.size(), 100);
    EXPECT_EQ(um.first(), "1");
    // An empty last line starts the numbering at 001. Later ones add one and keep three digits, so
    // 099 becomes 100.
    EXPECT_EQ(proximaLinhaDeObservacao({}), "001");
    EXPECT_EQ(proximaLinhaDeObservacao(QStringLiteral("001")), "002");
    EXPECT_EQ(proximaLinhaDeObservacao(QStringLiteral("099")), "100");
    // MASTER and ADMINISTRADOR may edit the branch even with "1", where the user name decides. For
    // another user the second value decides: JOAO passes with "3" and is refused with "2".
    EXPECT_TRUE(filialDoControleEditavel(QStringLiteral("MASTER"), QStringLiteral("1")));
    EXPECT_TRUE(filialDoControleEditavel(QStringLiteral("ADMINISTRADOR"), QStringLiteral("1")));
    EXPECT_TRUE(filialDoControleEditavel(QStringLiteral("JOAO"), QStringLiteral("3")));
    EXPECT_FALSE(filialDoControleEditavel(QStringLiteral("JOAO"), QStringLiteral("2")));
    EXPECT_EQ(legendaDoLancamento(false), QString::fromUtf8("Lançamento de Notas Fiscais"));
    EXPECT_EQ(legendaDoLancamento(true), QString::fromUtf8("Lançamento de Notas Fiscais - Cálculo de Frete"));
}

TEST(InstalacaoDoLancamento, trimmedAgainstExactWithATrailingBlank)
{
    cv::shell::TConfig c;
    using P = bool (*)(const cv::shell::TConfig &);
    struct Caso {
        P regra;
        const char *nome;
        bool aparado;   // compared after trimming
    } casos[] = {
        {instalacao::painelKzw, "KZW TRANSPORTES", true}, {instalacao::painelKzw, "XDR", true},
        {instalacao::semDisponibilizarParaEntrega, "CABRUNEL", true}, {instalacao::dataDeCadastroEditavel, "PELVENCO", true},
        {instalacao::ordemDeCompraDoPit, "VRK TRANSPORTES", true}, {instalacao::botaoDeEtiquetas, "ZNQ", true},
        {instalacao::percentualDeUmEmUm, "CALVENTO", true}, {instalacao::fatorDivisorio, "ZANQUESA", true},
        {instalacao::naoConfereAPlaca, "GORTESCA", true},
        {instalacao::serieNf, "ZEMBA", false}, {instalacao::servicoPrimeiro, "KELBUTO", false},
        {instalacao::servicoPrimeiro, "ZHVSSA", false}, {instalacao::pedidosDeCompra, "GESTROVA", false},
        {instalacao::paletes, "STEVIRA", false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        c.NomeFantasia = QString::fromLatin1(k.nome);
        EXPECT_TRUE(k.regra(c));
        // One trailing blank tells the two kinds of comparison apart: a trimmed rule still accepts
        // the name, an exact one no longer does. That is why aparado serves directly as the
        // expected result on the next line.
        c.NomeFantasia = QString::fromLatin1(k.nome) + QLatin1Char(' ');
        EXPECT_EQ(k.regra(c), k.aparado);
        // A name that none of the listed rules accepts must be refused, which catches a predicate
        // that would answer true for everybody.
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        EXPECT_FALSE(k.regra(c));
    }
    // This rule needs both name and branch, so it is kept out of the table: CABRUNEL passes at
    // branch 01 and fails at 02.
    c.NomeFantasia = QStringLiteral("CABRUNEL");
    c.Filial = QStringLiteral("01");
    EXPECT_TRUE(instalacao::painelDeUnidade(c));
    c.Filial = QStringLiteral("02");
    EXPECT_FALSE(instalacao::painelDeUnidade(c));
}
