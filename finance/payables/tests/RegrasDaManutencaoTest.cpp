// The maintenance's checks as the screen makes them, before anything is sent: each operation's
// refusals in order, the edge values of dates and amounts, and the texts of its questions.
#include "finance/payables/RegrasDaManutencao.h"

#include <gtest/gtest.h>

using namespace cv::finance::manutencao;

namespace {

// The two dates sit 30 days apart so that a case can stand exactly on an edge or one day past it:
// kCompra is the first refused due date, and kVencimento the last accepted document date.
const QDate kCompra(2026, 12, 1), kVencimento(2026, 12, 31);

// Only the situation has to be given. The defaults describe an ordinary payable, not the system's,
// with a real value and a balance of 100, so a case that passes more arguments shows which fact it
// is about. The braces fill ParcelaEmManutencao by position, so a change in its field order must
// be followed here.
ParcelaEmManutencao parcela(const char *situacao, const char *sistema = "NAO", double saldo = 100, const char *real = "REAL")
{
    return {QString::fromLatin1(situacao), QString::fromLatin1(real), QString::fromLatin1(sistema), saldo, kCompra, kVencimento};
}

// The accented texts are UTF-8 literals; read as Latin-1, each accented letter would become two
// characters and no comparison would match.
QString u(const char *s) { return QString::fromUtf8(s); }

// Each row calls one rule and compares its text with the expected one. An empty text means the
// operation is allowed, and Qt compares a null and an empty QString as equal, so {} accepts both.
TEST(RegrasDaManutencao, CadaOperacaoComSuasRecusasNaOrdem)
{
    // Three rules share this text: discount, due date and document date give it for a payable that
    // is LIQUIDADA or CANCELADA.
    const QString alterada = u("Duplicata nao pode mais ser Alterada, a mesma ja foi Liquidada ou Cancelada...");
    const QString peloSistema = u("Lançamento Efetuado pelo sistema não pode ser alterado....");
    // The refusal is already a result, not a call: all the rules run while the array is being
    // built, before the loop starts.
    struct Caso {
        const char *nome;
        QString recusa, esperado;
    };
    // Rows with several faults at once prove the order. A discount of 0 on a settled estimate
    // breaks three rules and gets the estimate's text; the same 0 on a settled real value gets the
    // invalid value's text; only a discount of 1 reaches the situation. In the same way an open
    // payable of two instalments is told it is ABERTA, so its situation is tested before the
    // count.
    const Caso casos[] = {
        // a system payable still takes discounts, due dates, reactivations, deactivation, reversals
        {"desconto numa conta do sistema", recusaDoDesconto(parcela("ABERTA", "SIM"), 10), {}},
        {"vencimento numa conta do sistema", recusaDoVencimento(parcela("ABERTA", "SIM"), kCompra.addDays(1)), {}},
        {"re-ativar conta do sistema", recusaDaReativacaoDaConta(parcela("LIQUIDADA", "SIM"), 1), {}},
        {"re-ativar parcela do sistema", recusaDaReativacaoDaParcela(parcela("LIQUIDADA", "SIM")), {}},
        {"estorno numa conta do sistema", recusaDoEstorno(parcela("ABERTA", "SIM"), QStringLiteral("002-002-PAGAMENTO - R$ 10,00")), {}},
        // ... and refuses its removal, the removal of an instalment and the document date
        {"remover conta do sistema", recusaDaRemocaoDaConta(parcela("ABERTA", "SIM"), 0), peloSistema},
        {"remover parcela do sistema", recusaDaRemocaoDaParcela(parcela("ABERTA", "SIM")), peloSistema},
        {"emissão do sistema", recusaDaEmissao(parcela("ABERTA", "SIM"), kCompra), u("Lançamento automático não pode ser alterado....")},
        // a paid payable of two instalments is never reactivated, whatever their situations
        {"re-ativar de duas parcelas", recusaDaReativacaoDaConta(parcela("LIQUIDADA"), 2), u("Este pagamento tem mais de uma parcela, impossível reativa-lo....")},
        {"re-ativar aberta de duas", recusaDaReativacaoDaConta(parcela("ABERTA"), 2), u("Impossível! Esta conta ainda esta ABERTA ou foi CANCELADA...")},
        // the discount's order: estimate, value, situation, balance (in cents)
        {"desconto igual ao saldo", recusaDoDesconto(parcela("ABERTA", "NAO", 100), 100), {}},
        {"desconto um centavo acima", recusaDoDesconto(parcela("ABERTA", "NAO", 100), 100.01), QStringLiteral("Desconto Maior que Valor da Duplicata...")},
        {"desconto zero", recusaDoDesconto(parcela("LIQUIDADA"), 0), QStringLiteral("Valor Invalido para Desconto")},
        {"desconto estimado", recusaDoDesconto(parcela("LIQUIDADA", "NAO", 100, "ESTIMATIVA"), 0),
         u("Não é permitido o lançamento de desconto para Duplicatas com valor Estimado!")},
        {"desconto liquidada", recusaDoDesconto(parcela("LIQUIDADA"), 1), alterada},
        // dates: the due date after the purchase, the document date up to the due date
        {"vencimento igual à compra", recusaDoVencimento(parcela("ABERTA"), kCompra), QStringLiteral("Data Invalida para o Novo Vencimento desta Duplicata...")},
        {"vencimento numa cancelada", recusaDoVencimento(parcela("CANCELADA"), kVencimento), alterada},
        {"emissão igual ao vencimento", recusaDaEmissao(parcela("ABERTA"), kVencimento), {}},
        {"emissão depois do vencimento", recusaDaEmissao(parcela("ABERTA"), kVencimento.addDays(1)), u("Data Invalida para o Nova Emissão desta Duplicata...")},
        {"emissão numa liquidada", recusaDaEmissao(parcela("LIQUIDADA"), kCompra), alterada},
        {"remover conta com liquidada", recusaDaRemocaoDaConta(parcela("ABERTA"), 1),
         u("Já houve pagamentos efetuados..não é mais possível cancelar este pagamento....")},
        {"remover parcela liquidada", recusaDaRemocaoDaParcela(parcela("LIQUIDADA")), u("Não é possível Cancelar uma Duplicata LIQUIDADA....")},
        {"remover parcela cancelada", recusaDaRemocaoDaParcela(parcela("CANCELADA")), {}},
        {"re-ativar parcela aberta", recusaDaReativacaoDaParcela(parcela("ABERTA")), u("Esta Parcela não esta Liquidada...")},
        {"desativar sem abertas", recusaDaDesativacao(0), u("Esta Conta não existe parcelas para serem desativada!")},
        {"desativar com uma", recusaDaDesativacao(1), {}},
        {"estorno numa liquidada", recusaDoEstorno(parcela("LIQUIDADA"), QStringLiteral("002")), u("Duplicata nao esta Diponível para Lançamentos...")},
        {"estorno sem item", recusaDoEstorno(parcela("ABERTA"), QString()), u("Escolha o Item que deverá ser Estornado...")},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the name tells which row failed.
    for (const Caso &c : casos)
        EXPECT_EQ(c.recusa, c.esperado) << c.nome;
}

// The texts are compared whole, because spaces, carriage returns and decimal commas are part of
// what the user reads.
TEST(RegrasDaManutencao, PerguntasItensEOperacoes)
{
    // The wording does not change with the count: one open instalment still gives the plural
    // sentence.
    EXPECT_EQ(perguntaDaDesativacao(1), u("Atenção...Existe 1 parcelas em aberto, Deseja Desativar todas?\rOBS: O desativamento de uma conta significa "
                                          "que você não dará continuidade aos pagamento."));
    EXPECT_EQ(perguntaDoDesconto(10), QStringLiteral("Confirma o Desconto de R$ 10"));
    // The discount's question drops trailing zeros, 10 as "10" and 12.5 as "12,5", while the
    // reversal's item below always shows two decimals, 1234.5 as "1234,50", with no thousands
    // separator.
    EXPECT_EQ(perguntaDoDesconto(12.5), QStringLiteral("Confirma o Desconto de R$ 12,5"));
    EXPECT_EQ(itemDoEstorno(QStringLiteral("002"), QStringLiteral("004"), QStringLiteral("DESCONTO"), 1234.5),
              QStringLiteral("002-004-DESCONTO - R$ 1234,50"));
    // A description of 35 characters is cut to 30. Taking the part before " - " leaves the amount
    // out of the comparison.
    EXPECT_EQ(itemDoEstorno(QStringLiteral("003"), QStringLiteral("002"), QString(35, QLatin1Char('X')), 1).section(QStringLiteral(" - "), 0, 0),
              QStringLiteral("003-002-") + QString(30, QLatin1Char('X')));
    EXPECT_EQ(operacaoNaoEfetuada(QStringLiteral("motivo")), u("Operação não efetuada.\rmotivo"));
    EXPECT_EQ(operacaoDoTexto(QStringLiteral("Estornar Lancamento")), Operacao::Estornar);
    EXPECT_EQ(operacaoDoTexto(QStringLiteral("Desativar Conta")), Operacao::DesativarConta);
    // The match is case-sensitive: the same words in lower case are not taken for a reversal and
    // give Desconto.
    EXPECT_EQ(operacaoDoTexto(QStringLiteral("estornar lancamento")), Operacao::Desconto);
    // The reversal is recognised as a text but is not among the listed items, so the list and the
    // recognised texts must not be assumed equal.
    EXPECT_FALSE(itensDasOperacoes().contains(QStringLiteral("Estornar Lancamento")));
    EXPECT_EQ(itensDasOperacoes().size(), 8);
}

} // namespace
