/*
 * Runs the entry rules of a freight contract over an in-memory list and checks which entries
 * appear, change or vanish. Each test builds a context with contexto(), adjusts it where needed,
 * and calls lanca, exclui or recalculaDeducoes on a LancamentosDoContrato that works directly on
 * the fixture's Entradas. The results are read back from that same list by codigos and debitoDe.
 * The deductions 006 and 009 and the toll discount 011 are made by the rules themselves, so the
 * tests watch them follow the freight 001 and the voucher 005.
 */
#include "contracts/LancamentosDoContrato.h"

#include <gtest/gtest.h>
#include <vector>

using namespace cv::contracts;

namespace {

class Entradas : public EntradasDoContrato {
public:
    std::vector<Lancamento> v;
    int quantidade() const override { return int(v.size()); }
    Lancamento lancamento(int i) const override { return v.at(size_t(i)); }
    void acrescenta(const Lancamento &l) override { v.push_back(l); }
    // The index must name an existing entry; erase does not check it, whereas lancamento throws
    // through at().
    void remove(int i) override { v.erase(v.begin() + i); }
};

const QString kCpf = QStringLiteral("123.456.789-01");
const QString kCnpj = QStringLiteral("12.345.678/0001-90");

// The defaults describe an owner with a CPF whose INSS is withheld and who has nothing withheld
// yet this month, so the full ceiling of 500 is free. Passing a CNPJ turns the owner into a
// company.
ContextoDoContrato contexto(const QString &proprietario = kCpf)
{
    ContextoDoContrato c;
    c.situacao = kSituacaoAguardando;
    c.placa = "ABC1234";
    c.proprietario = proprietario;
    c.proprietarioDaViagem = proprietario;
    c.inss = {20, 11, 500};
    // Each bracket reads as upper limit, rate in percent and amount to subtract; the huge last
    // limit makes that bracket catch whatever lies above 3000.
    c.irrf = {0, {{1000, 0, 0}, {3000, 7.5, 142.80}, {1e12, 27.5, 869.36}}};
    c.inssRecolhe = [](const QString &) { return QStringLiteral("SIM"); };
    c.inssNoMes = [](const QString &, const QString &) { return 0.0; };
    return c;
}

class LancamentosDoContratoTest : public ::testing::Test {
protected:
    Entradas e;

    QStringList codigos() const
    {
        QStringList r;
        for (const Lancamento &l : e.v)
            r << l.codigo;
        return r;
    }
    // Takes the first entry with the code. The result is empty both when the code is absent and
    // when its entry carries no debit, so callers dereference it only where a debit is expected.
    std::optional<double> debitoDe(const QString &c) const
    {
        for (const Lancamento &l : e.v)
            if (l.codigo == c)
                return l.debito;
        return std::nullopt;
    }
};

TEST_F(LancamentosDoContratoTest, SequenciaContinuaDoUltimo)
{
    LancamentosDoContrato r(e, contexto());
    // Asking for the next number does not use it up: the first entry below still receives "001".
    EXPECT_EQ(r.proximaSequencia(), "001");
    r.lanca("003-C-OUTROS CREDITOS", 10);
    r.lanca("003-C-OUTROS CREDITOS", 10);
    ASSERT_EQ(e.v.size(), 2u);
    EXPECT_EQ(e.v[0].sequencia, "001");
    EXPECT_EQ(e.v[1].sequencia, "002");
    EXPECT_EQ(e.v[1].descricao, "OUTROS CREDITOS");
    EXPECT_EQ(r.proximaSequencia(), "003");
}

TEST_F(LancamentosDoContratoTest, FreteTrazInssEIrrfComSeusTextos)
{
    LancamentosDoContrato r(e, contexto());
    EXPECT_TRUE(r.lanca("001-C-FRETE", 5000).isEmpty());
    // 5000 x 20 % x 11 % = 110.00; IRRF base 2000 in the 7.5 % bracket: 150.00 - 142.80.
    EXPECT_EQ(codigos(), QStringList({"001", "006", "009"}));
    EXPECT_DOUBLE_EQ(*debitoDe("006"), 110.00);
    EXPECT_DOUBLE_EQ(*debitoDe("009"), 7.20);
    EXPECT_EQ(e.v[1].historico, "DEDUCAO DE IMPOSTO (INSS)");
    EXPECT_EQ(e.v[1].descricao, "INSS");
    EXPECT_EQ(e.v[2].historico, "DEDUCAO DE IMPOSTO (IRRF)");
    EXPECT_DOUBLE_EQ(r.saldo(), 5000 - 110 - 7.20);
}

TEST_F(LancamentosDoContratoTest, CodigosQueSubstituemEOsLivres)
{
    LancamentosDoContrato r(e, contexto());
    r.lanca("001-C-FRETE", 1000);
    r.lanca("001-C-FRETE", 2000);
    // Freight and advance replace their earlier entry, while the damage discount 007 may be
    // repeated.
    r.lanca("002-D-ADIANTAMENTO", 100);
    r.lanca("002-D-ADIANTAMENTO", 200);
    r.lanca("007-D-DESCONTO AVARIA", 5);
    r.lanca("007-D-DESCONTO AVARIA", 5);
    EXPECT_EQ(codigos().count("001"), 1);
    EXPECT_EQ(codigos().count("002"), 1);
    EXPECT_EQ(codigos().count("007"), 2);
    EXPECT_EQ(codigos().count("006"), 1);
    EXPECT_DOUBLE_EQ(*debitoDe("002"), 200);
    EXPECT_DOUBLE_EQ(*debitoDe("006"), 44.00);   // from the second freight
    EXPECT_DOUBLE_EQ(r.totalCredito(), 2000);
}

TEST_F(LancamentosDoContratoTest, ValePedagioCongelaAsDeducoes)
{
    LancamentosDoContrato r(e, contexto());
    r.lanca("001-C-FRETE", 1000);
    r.lanca("005-C-VALE PEDAGIO", 50);
    r.lanca("001-C-FRETE", 3000);
    // A freight of 3000 would give 66.00, but the voucher keeps the 22.00 computed from the
    // freight of 1000.
    EXPECT_DOUBLE_EQ(*debitoDe("006"), 22.00);
    EXPECT_FALSE(debitoDe("009").has_value());

    // Only once the voucher is gone does a new freight recompute them.
    r.exclui(codigos().indexOf("005"));
    r.lanca("001-C-FRETE", 3000);
    EXPECT_DOUBLE_EQ(*debitoDe("006"), 66.00);
}

TEST_F(LancamentosDoContratoTest, DescontoDePedagioSoNaInstalacaoQueOUsa)
{
    struct { bool fendral; double pedagio; std::optional<double> desconto; } casos[] = {
        {true, 20, 20.0}, {true, 50, 30.0}, {false, 50, std::nullopt}};
    for (const auto &c : casos) {
        // The cases share one list, so entries left by the previous case would spoil the counts.
        e.v.clear();
        auto ctx = contexto();
        ctx.fendral = c.fendral;
        LancamentosDoContrato r(e, ctx);
        r.lanca("001-C-FRETE", 3000);
        r.lanca("005-C-VALE PEDAGIO", c.pedagio);
        // With the switch on, a voucher of 20 is discounted in full and one of 50 only up to 30;
        // with it off there is no 011 at all.
        EXPECT_EQ(debitoDe("011"), c.desconto) << c.pedagio;
        EXPECT_EQ(codigos().count("011"), c.desconto ? 1 : 0);
    }
}

TEST_F(LancamentosDoContratoTest, ProprietarioEmpresaNaoTemDeducoesEPerdeAsAntigas)
{
    // The fields run sequence, code, credit or debit letter, description, debit, credit and
    // history. The list is seeded directly, as if the deductions had been made while the owner was
    // still a person.
    e.v = {{"001", "001", "C", "FRETE", std::nullopt, 1000.0, {}},
           {"002", "006", "D", "INSS", 22.0, std::nullopt, "DEDUCAO DE IMPOSTO (INSS)"},
           {"003", "009", "D", "IRRF", 5.0, std::nullopt, "DEDUCAO DE IMPOSTO (IRRF)"}};
    LancamentosDoContrato r(e, contexto(kCnpj));
    r.recalculaDeducoes(1000, 0);
    EXPECT_EQ(codigos(), QStringList({"001"}));
}

TEST_F(LancamentosDoContratoTest, OMesDosOutrosContratosLimitaOInss)
{
    auto ctx = contexto();
    QString placaPedida, proprietarioPedido;
    ctx.placa = " ABC1234 ";
    ctx.inssNoMes = [&](const QString &placa, const QString &prop) {
        placaPedida = placa;
        proprietarioPedido = prop;
        return 490.0;
    };
    LancamentosDoContrato r(e, ctx);
    r.lanca("001-C-FRETE", 1000);
    // 1000 x 20 % x 11 % would be 22.00, but 490 of the 500 ceiling is already taken by other
    // contracts, which leaves 10.00. The plate reaches the query without its surrounding blanks.
    EXPECT_DOUBLE_EQ(*debitoDe("006"), 10.00);
    EXPECT_EQ(placaPedida, "ABC1234");
    EXPECT_EQ(proprietarioPedido, kCpf);
}

TEST_F(LancamentosDoContratoTest, ExclusaoEmCascataERecusas)
{
    auto ctx = contexto();
    ctx.fendral = true;
    LancamentosDoContrato r(e, ctx);
    r.lanca("001-C-FRETE", 5000);
    r.lanca("002-D-ADIANTAMENTO", 100);
    r.lanca("008-C-OUTROS", 10);
    r.lanca("005-C-VALE PEDAGIO", 50);
    // These checks come first because indexOf gives -1 for a missing code, which is no valid index
    // for the calls below.
    ASSERT_TRUE(codigos().contains("011"));
    ASSERT_TRUE(codigos().contains("006"));
    ASSERT_TRUE(codigos().contains("009"));

    for (const QString c : {"006", "009", "011"})
        EXPECT_EQ(r.recusaExclusao(codigos().indexOf(c)),
                  "Você não pode Apagar um Lançamento de Imposto Calculado pelo Sistema...") << c.toStdString();
    EXPECT_TRUE(r.recusaExclusao(codigos().indexOf("002")).isEmpty());

    r.exclui(codigos().indexOf("001"));
    // Removing the freight takes the advance, the voucher and the three calculated entries with
    // it; only the free credit 008 survives.
    EXPECT_EQ(codigos(), QStringList({"008"}));
}

TEST_F(LancamentosDoContratoTest, ExcluirValePedagioLevaODesconto)
{
    auto ctx = contexto();
    ctx.fendral = true;
    LancamentosDoContrato r(e, ctx);
    r.lanca("001-C-FRETE", 5000);
    r.lanca("005-C-VALE PEDAGIO", 50);
    r.exclui(codigos().indexOf("005"));
    // Removing the voucher takes its discount along but leaves the freight's deductions in place.
    EXPECT_EQ(codigos(), QStringList({"001", "006", "009"}));
}

TEST_F(LancamentosDoContratoTest, SaldoNegativoDesfazOLancamento)
{
    LancamentosDoContrato r(e, contexto());
    r.lanca("001-C-FRETE", 1000);
    const auto antes = codigos();
    // After 22.00 of INSS the balance is 978.00, so an advance of 990 would bring it to -12.00 and
    // is taken back.
    const QStringList msgs = r.lanca("002-D-ADIANTAMENTO", 990);
    EXPECT_EQ(msgs.value(0), "Este Lançamento não poderá ser Efetuado devido a Insuficiência de Saldo...");
    EXPECT_EQ(codigos(), antes);
    EXPECT_GE(r.saldo(), 0);

    // Switched off (the customer screen elsewhere than its own installation) the entry stays.
    r.contexto().regraDoSaldo = false;
    EXPECT_TRUE(r.lanca("002-D-ADIANTAMENTO", 990).isEmpty());
    EXPECT_LT(r.saldo(), 0);
}

TEST_F(LancamentosDoContratoTest, ContratoImpressoOuCanceladoNaoMuda)
{
    struct { QString situacao, mensagem; } casos[] = {
        {kSituacaoImpresso, "Não é mais possível Alterar esta Carta de Frete\r\rO Documento já foi Impresso e Lançado no Contas a Pagar"},
        {kSituacaoCancelado, "Não é mais possível Alterar esta Carta de Frete\r\rO Documento foi Cancelado"},
    };
    for (const auto &c : casos) {
        e.v = {{"001", "001", "C", "FRETE", std::nullopt, 1000.0, {}},
               {"002", "002", "D", "ADIANTAMENTO", 10.0, std::nullopt, {}}};
        auto ctx = contexto();
        ctx.situacao = c.situacao;
        LancamentosDoContrato r(e, ctx);
        // The refusal comes before anything is touched: the old freight keeps its 1000 and no
        // deduction is added.
        EXPECT_EQ(r.lanca("001-C-FRETE", 2000), QStringList{c.mensagem});
        EXPECT_EQ(r.recusaExclusao(1), c.mensagem);
        EXPECT_EQ(codigos(), QStringList({"001", "002"}));
        EXPECT_DOUBLE_EQ(*e.v[0].credito, 1000);
    }
}

} // namespace
