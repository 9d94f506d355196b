// The payables entry's rules: a new payable's values, the checks before a save in their order,
// the remark lines' numbers, the instalment generation and its refusal, the branch choice and the
// installation predicates.
#include "finance/Instalacao.h"
#include "finance/payables/RegrasDoLancamento.h"
#include "shell/Config.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cv::finance::lancamento;

namespace {
// Takes day, month, year, the reverse of QDate's own order, so that the cases read like the dates
// on the screen.
QDate d(int dia, int mes, int ano) { return QDate(ano, mes, dia); }
} // namespace

// The branch given fills both branch fields, and the two dates stay apart: the first becomes the
// purchase date, the second the first due date.
TEST(RegrasDoLancamento, ContaNovaComOsValoresDeInicio)
{
    const ContaNova c = contaNova(QStringLiteral("02"), d(18, 12, 2026), d(19, 12, 2026));
    EXPECT_EQ(c.filialLancamento, QStringLiteral("02"));
    EXPECT_EQ(c.filial, QStringLiteral("02"));
    EXPECT_EQ(c.dataDaCompra, d(18, 12, 2026));
    EXPECT_EQ(c.primeiroVencimento, d(19, 12, 2026));   // the server's day, not the workstation's
    EXPECT_EQ(c.parcelas, 1);
    // The starting amount of 1.00 and the single instalment already satisfy the checks made before
    // a save, which refuse zero in either.
    EXPECT_DOUBLE_EQ(c.valorDaCompra, 1.00);
    EXPECT_DOUBLE_EQ(c.multaPorAtraso, 0);
    EXPECT_DOUBLE_EQ(c.jurosAoDia, 0);
    EXPECT_EQ(c.conta, QStringLiteral("0000"));
    EXPECT_EQ(c.custo, QStringLiteral("0000"));
}

// Each case damages a valid payable and expects one message together with the field it belongs to.
TEST(RegrasDoLancamento, VerificacoesNaOrdemComMensagemECampo)
{
    // The valid starting point: a case can fail only through what its own function changes.
    const ContaParaGravar boa{QStringLiteral("45.678.901/0001-75"), QStringLiteral("0003"), QStringLiteral("01"),
                              QStringLiteral("123"), false, 10.0, 1};
    // The function gets the payable by reference and spoils it in place, so one row can carry
    // several faults.
    struct Caso {
        const char *nome;
        std::function<void(ContaParaGravar &)> estraga;
        const char *mensagem;
        CampoDaVerificacao campo;
    };
    const Caso casos[] = {
        // every later fault is present too: the first one in the order wins
        {"fornecedor", [](ContaParaGravar &c) { c.fornecedor = QStringLiteral("  "); c.filial.clear(); c.parcelas = 0; },
         "Você precisa informar um Fornecedor para esta Compra!", CampoDaVerificacao::Fornecedor},
        {"filial", [](ContaParaGravar &c) { c.filial.clear(); c.chave.clear(); c.valorDaCompra = 0; },
         "Informe a Filial", CampoDaVerificacao::Filial},
        {"documento", [](ContaParaGravar &c) { c.chave = QStringLiteral(" "); c.valorDaCompra = -1; },
         "Informe o Número da Nota Fiscal/Documento", CampoDaVerificacao::Documento},
        {"valor", [](ContaParaGravar &c) { c.valorDaCompra = 0; c.parcelas = -2; },
         "Informe um valor válido para o campo (Valor da Prestação)!", CampoDaVerificacao::ValorDaCompra},
        {"parcelas", [](ContaParaGravar &c) { c.parcelas = 0; }, "Informe a quantidade de parcelas", CampoDaVerificacao::Parcelas},
    };
    for (const Caso &k : casos) {
        // A fresh copy for each row keeps the faults of one case out of the next.
        ContaParaGravar c = boa;
        k.estraga(c);
        const auto r = verificaAntesDeGravar(c);
        // ASSERT stops the test here, since reading r-> below on an empty optional would be
        // undefined.
        ASSERT_TRUE(r.has_value()) << k.nome;
        EXPECT_EQ(r->mensagem, QString::fromUtf8(k.mensagem)) << k.nome;
        EXPECT_EQ(r->campo, k.campo) << k.nome;
    }
    // A blank account is no fault. The check takes the payable by reference and writes "0000" into
    // it, so the call must come before the account is compared.
    ContaParaGravar semConta = boa;
    semConta.conta.clear();
    semConta.tipoAutoNumerado = true;   // an automatic document may stay empty: the server gives it
    // The same empty document is refused in the table above, where the type is not numbered
    // automatically.
    semConta.chave.clear();
    EXPECT_FALSE(verificaAntesDeGravar(semConta).has_value());
    EXPECT_EQ(semConta.conta, QStringLiteral("0000"));
}

// The next number is worked out from the last one's text: nothing gives "001", and the zeros on
// the left shrink as the number grows, "099" to "100", keeping three digits.
TEST(RegrasDoLancamento, LinhasDeObservacaoDe001EmDiante)
{
    EXPECT_EQ(proximaLinha(QString()), QStringLiteral("001"));
    EXPECT_EQ(proximaLinha(QStringLiteral("001")), QStringLiteral("002"));
    EXPECT_EQ(proximaLinha(QStringLiteral("099")), QStringLiteral("100"));
}

// Covers the split of the amount, the monthly due dates, the order labels and the odd counts.
TEST(RegrasDoLancamento, GeracaoDasParcelas)
{
    // The three lists run in parallel, one entry for each expected instalment.
    struct Caso {
        double valor;
        int parcelas;
        QDate primeiro;
        QList<double> valores;
        QList<QDate> vencimentos;
        QStringList ordens;
    };
    // The last instalment takes the cents the division leaves: 100.00 in three gives 33.33 twice,
    // 66.66, and then 33.34. A due date of 31 January goes to 29 February and back to 31 March, so
    // each date is counted from the first one and not from the one before. A count of 0 is treated
    // as one instalment.
    const Caso casos[] = {
        {100.00, 3, d(10, 1, 2024), {33.33, 33.33, 33.34}, {d(10, 1, 2024), d(10, 2, 2024), d(10, 3, 2024)},
         {"001/003", "002/003", "003/003"}},
        // the day is always the first due date's, stepping back over days a month lacks
        {400.00, 4, d(31, 1, 2024), {100, 100, 100, 100}, {d(31, 1, 2024), d(29, 2, 2024), d(31, 3, 2024), d(30, 4, 2024)},
         {"001/004", "002/004", "003/004", "004/004"}},
        {50.00, 1, d(5, 6, 2024), {50.00}, {d(5, 6, 2024)}, {"001/001"}},
        {10.00, 0, d(5, 6, 2024), {10.00}, {d(5, 6, 2024)}, {"001/001"}},
    };
    for (const Caso &k : casos) {
        const Geracao g = geraParcelas(k.valor, k.parcelas, k.primeiro, QStringLiteral("REAL"), d(19, 12, 2026));
        // The sizes must agree before the loop indexes both lists; going on with a shorter result
        // would read past its end.
        ASSERT_EQ(g.parcelas.size(), k.valores.size()) << k.valor;
        double soma = 0;
        for (qsizetype i = 0; i < g.parcelas.size(); ++i) {
            EXPECT_NEAR(g.parcelas[i].valor, k.valores[i], 1e-9) << k.valor << " #" << i;
            EXPECT_EQ(g.parcelas[i].vencimento, k.vencimentos[i]) << k.valor << " #" << i;
            EXPECT_EQ(g.parcelas[i].ordem, k.ordens[i]);
            EXPECT_EQ(g.parcelas[i].realOuEstimativa, QStringLiteral("REAL"));
            soma += g.parcelas[i].valor;
        }
        // Rounding may move cents between instalments but must never change the total.
        EXPECT_NEAR(soma, k.valor, 1e-9);
        EXPECT_EQ(g.ultimoVencimento, k.vencimentos.last());
        EXPECT_EQ(g.dataDoLancamento, d(19, 12, 2026));
    }
    // The blank after ESTIMATIVA is trimmed before the kind is copied to the instalments.
    const Geracao e = geraParcelas(30, 2, d(1, 1, 2025), QStringLiteral("ESTIMATIVA "), d(19, 12, 2026));
    EXPECT_EQ(e.parcelas[1].realOuEstimativa, QStringLiteral("ESTIMATIVA"));
}

// The count arrives as typed text. A single instalment needs no question, so the result is empty;
// " 3 " is trimmed, and the day is written with two digits, 5 as "05".
TEST(RegrasDoLancamento, PerguntaSoParaMaisDeUmaParcela)
{
    EXPECT_TRUE(perguntaDaGeracao(QStringLiteral("1"), d(31, 1, 2024)).isEmpty());
    EXPECT_EQ(perguntaDaGeracao(QStringLiteral(" 3 "), d(5, 1, 2024)),
              QString::fromUtf8("Deseja Lançar este registro com 3 Parcelas com vencimento todos os dias 05?"));
}

// One instalment that is no longer purely open is enough to refuse the whole generation.
TEST(RegrasDoLancamento, ParcelasComPagamentoNaoSaoGeradasDeNovo)
{
    // Open, with both amounts at zero and the flag off: the only kind of instalment that may be
    // replaced. An empty list, a payable's first generation, is accepted too.
    const ParcelaExistente aberta{QStringLiteral("ABERTA"), 0, 0, false};
    EXPECT_FALSE(regeracaoRecusada({}));
    EXPECT_FALSE(regeracaoRecusada({aberta, aberta}));
    EXPECT_TRUE(regeracaoRecusada({aberta, {QStringLiteral("LIQUIDADA"), 0, 0, true}}));
    // From here each row departs from the open instalment in a single value, which shows that an
    // amount, the flag or the situation refuses by itself, even while the text still says ABERTA.
    EXPECT_TRUE(regeracaoRecusada({{QStringLiteral("ABERTA"), 1.5, 0, false}}));
    EXPECT_TRUE(regeracaoRecusada({{QStringLiteral("ABERTA"), 0, 0, true}}));
    EXPECT_TRUE(regeracaoRecusada({{QStringLiteral("CANCELADA"), 0, 0, false}}));
}

// Level 3 gets the list of branches; levels 1 and 9 get only the user's own, the last argument.
// The entries join code and short name with a space.
TEST(RegrasDoLancamento, FiliaisDaPesquisaPeloNivel)
{
    const QList<Filial> filiais{{QStringLiteral("01"), QStringLiteral("MTZ")}, {QStringLiteral("02"), QStringLiteral("SPO")},
                                {QStringLiteral("FR"), QStringLiteral("FRT")}};
    // FR is left out even at level 3, so the wider list is not simply every branch.
    EXPECT_EQ(filiaisDaPesquisa(filiais, QStringLiteral("3"), QStringLiteral("02")), (QStringList{"01 MTZ", "02 SPO"}));
    EXPECT_EQ(filiaisDaPesquisa(filiais, QStringLiteral("1"), QStringLiteral("02")), (QStringList{"02 SPO"}));
    EXPECT_EQ(filiaisDaPesquisa(filiais, QStringLiteral("9"), QStringLiteral("01")), (QStringList{"01 MTZ"}));
}

// The two predicates read the same trade name but answer differently for it. Blanks at the end are
// ignored.
TEST(RegrasDoLancamento, PredicadosDaInstalacao)
{
    cv::shell::TConfig c;
    namespace i = cv::finance::instalacao;
    c.NomeFantasia = QStringLiteral("CABRUNEL  ");
    EXPECT_TRUE(i::lancaReciboNoContasAPagar(c));
    EXPECT_FALSE(i::logoNoCompromisso(c));
    // The longer name contains the shorter one, yet the receipt predicate is false: it compares
    // the whole name, not a part of it.
    c.NomeFantasia = QStringLiteral("TRANSCABRUNEL");
    EXPECT_FALSE(i::lancaReciboNoContasAPagar(c));
    EXPECT_TRUE(i::logoNoCompromisso(c));
    c.NomeFantasia = QStringLiteral("ZNQ ");
    EXPECT_TRUE(i::logoNoCompromisso(c));
    // Lower case does not match, so the configured name has to be in capitals.
    c.NomeFantasia = QStringLiteral("znq");
    EXPECT_FALSE(i::logoNoCompromisso(c));
}

// Before instalments are generated: with the chart, an account and a cost centre found in it;
// without the chart nothing is apportioned and nothing is asked.
TEST(RegrasDoLancamento, RateioPedeContaECentroDeCustoAntesDasParcelas)
{
    // With both missing, the account's text is expected: it is asked for before the cost centre.
    const QString conta = QString::fromUtf8("Informe a Conta do Plano de Contas antes de lançar as parcelas!");
    const QString centro = QString::fromUtf8("Informe o Centro de Custo antes de lançar as parcelas!");
    // The two flags carry the result of looking the codes up in the chart, so the rule itself
    // needs no database.
    struct Caso { bool comPlano; const char *conta; bool contaNoPlano; const char *custo; bool centroNoPlano; QString esperado; };
    const Caso casos[] = {
        {true, "0012", true, "0003", true, QString()},
        {true, "0012", true, "0000", false, centro},
        {true, "0012", true, "", false, centro},
        {true, "0012", true, "0099", false, centro},   // typed, but no cost centre of the chart
        {true, "0000", false, "0003", true, conta},
        {true, " ", false, "", false, conta},
        {false, "0000", false, "0000", false, QString()},
    };
    for (const Caso &c : casos) {
        // The trace names the failing row by its codes, such as "0012/0099".
        SCOPED_TRACE(std::string(c.conta) + "/" + c.custo);
        EXPECT_EQ(faltaNoRateio(c.comPlano, QLatin1String(c.conta), c.contaNoPlano, QLatin1String(c.custo), c.centroNoPlano), c.esperado);
    }
}
