// Billing's installation rules: each predicate holds for its firms only, trimmed, and the one
// the system compares exactly does not take a padded name.
#include "billing/Instalacao.h"
#include "shell/Config.h"

#include <gtest/gtest.h>

using namespace cv;
namespace inst = billing::instalacao;

namespace {
// Checks the installation rules as plain functions of a configuration object, without the shared
// Config(). com() builds an object with just the trade name filled in, and the tests pass it to
// the rules with exact, padded, unknown and near-miss names. Tables of cases carry the expected
// firms and rates, so a new firm is a new table entry.
shell::TConfig com(const char *nome)
{
    shell::TConfig c;
    c.NomeFantasia = QLatin1String(nome);
    return c;
}
} // namespace

TEST(InstalacaoDoFaturamento, eachRuleHoldsForItsFirmsOnly)
{
    // regra merely labels the failure trace; f is the rule under test, held as a plain function
    // pointer so that one loop serves them all.
    struct Caso { const char *regra; bool (*f)(const shell::TConfig &); std::initializer_list<const char *> firmas; };
    const Caso casos[] = {
        {"consolida", inst::consolidaConhecimentosAoGerar, {"QUIRVANTE"}},
        {"empresa 01", inst::empresaUmNasContasAReceber, {"VRK TRANSPORTES"}},
        {"pre-fatura", inst::transformaPreFaturaEmFatura, {"VRK TRANSPORTES"}},
        {"por portador", inst::receberPorPortadorUmAnoAFrente, {"VRK TRANSPORTES"}},
        {"telefone", inst::telefoneNoRelatorioDeReceber, {"ZNQ"}},
        {"formulario da filial", inst::imprimeNoFormularioDaFilial, {"RODOVIARIO KDW", "ZANQUESA", "PRUVANEL", "LONVERDE"}},
        {"memorando", inst::memorandoSemDestinatario, {"NOBRISCA"}},
        {"logo no recibo", inst::logoNoRecibo, {"CABRUNEL", "JLM", "FIMBROT", "UZMA MATRIZ SP"}},
        {"ultimo portador", inst::ultimoPortadorNaGeracao, {"DOVELMARINO"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.regra);
        for (const char *firma : c.firmas) {
            EXPECT_TRUE(c.f(com(firma))) << firma;
            // The temporary string lives until the end of the whole expression, so the pointer is
            // still valid while com() reads it.
            EXPECT_TRUE(c.f(com((std::string(" ") + firma + "   ").c_str()))) << firma;   // trimmed
        }
        EXPECT_FALSE(c.f(com("TRANSPORTES DEMONSTRACAO")));
        EXPECT_FALSE(c.f(com("")));
        EXPECT_FALSE(c.f(com("VRK")));   // a prefix is another firm
    }
    EXPECT_EQ(inst::layoutDaDuplicata(com("JLM ")), QStringLiteral("9998"));
    // One letter more than JLM already falls back to the common layout: the name is compared
    // whole, not by its beginning.
    EXPECT_EQ(inst::layoutDaDuplicata(com("JLMX")), QStringLiteral("9999"));
    EXPECT_TRUE(inst::naoFaturadosNoRelatorio(com("FENDRAL")));
    EXPECT_FALSE(inst::naoFaturadosNoRelatorio(com("FENDRAL ")));   // compared exactly, as stored
}

TEST(InstalacaoDoFaturamento, generationStartsWithTheFirmsRatesOnly)
{
    struct Caso { const char *firma; std::optional<double> juros, multa; };
    // An absent rate is nullopt and not zero: the third firm has daily interest but no fine, and a
    // rule answering 0.0 for it would fail the comparison.
    const Caso casos[] = {{"JLM", 0.2, 6.0}, {" JLM ", 0.2, 6.0}, {"DOVELMARINO", 0.34, std::nullopt},
                          {"QUIRVANTE", std::nullopt, std::nullopt}, {"JLMX", std::nullopt, std::nullopt}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.firma);
        EXPECT_EQ(inst::jurosAoDiaNaGeracao(com(c.firma)), c.juros);
        EXPECT_EQ(inst::multaNaGeracao(com(c.firma)), c.multa);
    }
}
