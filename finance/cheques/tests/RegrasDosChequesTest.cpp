// The cheque rules: history numbering and texts, the actions' states and captions, the bank
// texts and the register's save checks in their order.
#include "finance/cheques/RegrasDosCheques.h"

#include <gtest/gtest.h>

using namespace cv::finance::cheques;

namespace {
QString s(const char *t) { return QString::fromUtf8(t); }
}

// The next number comes from the last one stored, so an empty text, meaning no history yet, starts
// the count at 001.
TEST(RegrasDosCheques, historyLinesAreNumberedFromTheLastOneWithThreeDigits)
{
    EXPECT_EQ(proximaLinha(QString()), s("001"));
    EXPECT_EQ(proximaLinha(s("002")), s("003"));
    // The trailing blank must not spoil the conversion: "099 " is read as 99, and adding one gives
    // 100, which fills the three digits without padding.
    EXPECT_EQ(proximaLinha(s("099 ")), s("100"));
}

TEST(RegrasDosCheques, statusTextsCarryTheActionTheServerTimeTheUserAndTheMotive)
{
    // The 33 seconds are there to show that the text stops at the minute: 14:05:33 is written as
    // 14:05.
    const QDateTime quando(QDate(2026, 12, 19), QTime(14, 5, 33));
    // User and motive each come with a blank on one side, and the expected text has single blanks,
    // so both are trimmed before they are joined.
    EXPECT_EQ(historicoDaAcao(textoDaAcao(Acao::Devolvido1), quando, s("MARIA "), s(" SEM FUNDOS")),
              s("CHEQUE DEVOLVIDO 1ª VEZ EM: 19/12/2026 14:05 PELO USUÁRIO: MARIA MOTIVO: SEM FUNDOS"));
    // Without an earlier clearing date the text names just the third argument, the day of the
    // operation; 18/12 does not appear.
    EXPECT_EQ(historicoDaBaixa(std::nullopt, QDate(2026, 12, 18), QDate(2026, 12, 19)), s("Baixa do cheque realizada em 19/12/2026"));
    // With an earlier date the same call reports a change instead: from the first date to the
    // second, carried out on the third.
    EXPECT_EQ(historicoDaBaixa(QDate(2026, 12, 10), QDate(2026, 12, 18), QDate(2026, 12, 19)),
              s("Data de compensação do cheque alterada de 10/12/2026 para 18/12/2026. Realizado em 19/12/2026"));
    EXPECT_EQ(historicoDoVinculo(s("NF123 "), s("001/002")), s("CHEQUE VINCULADO AO PAGAMENTO DO DOCUMENTO: NF123 DUPLICATA: 001/002"));
}

TEST(RegrasDosCheques, actionsTakeTheirCaptionsAndStates)
{
    struct Caso { const char *texto; const char *legenda; const char *situacao; };
    // Two spellings, ESTORNAR BAIXA and ESTORNO BAIXA, share one caption and put the cheque back
    // to CHEQUE IMPRESSO. EXCLUIR is a known action with empty caption and state, so an empty
    // caption does not mean an unknown action.
    const Caso casos[] = {
        {"CANCELAR", "&Cancelar", "CHEQUE CANCELADO"}, {"DEVOLVIDO 1ª VEZ", "&Devolver", "DEVOLVIDO 1ª VEZ"},
        {"DEVOLVIDO 2ª VEZ", "&Devolver", "DEVOLVIDO 2ª VEZ"}, {"SUSTADO", "&Sustar", "SUSTADO"}, {"TROCADO", "&Trocar", "TROCADO"},
        {"ESTORNAR BAIXA", "&Estornar", "CHEQUE IMPRESSO"}, {"ESTORNO BAIXA", "&Estornar", "CHEQUE IMPRESSO"}, {"EXCLUIR", "", ""},
    };
    for (const Caso &c : casos) {
        const auto a = acaoDoTexto(s(c.texto));
        // An assertion, not an expectation, because the optional is dereferenced right after.
        ASSERT_TRUE(a) << c.texto;
        EXPECT_EQ(legendaDaAcao(*a), s(c.legenda)) << c.texto;
        EXPECT_EQ(situacaoDaAcao(*a), s(c.situacao)) << c.texto;
    }
    // An unknown text gives an empty optional, not a default action.
    EXPECT_FALSE(acaoDoTexto(s("QUALQUER")));
    EXPECT_EQ(acoesDoRegistro().first(), s("BAIXAR"));
    EXPECT_EQ(acoesDoRegistro().size(), 8);
}

TEST(RegrasDosCheques, newChequesTakeTheStateOfTheirKindAndTheBranchSetting)
{
    EXPECT_EQ(situacaoDoNovoCheque(false, s(" SIM ")), s("AGUARDANDO IMPRESSAO"));
    // Just SIM, once trimmed, makes a new cheque wait for printing; NAO and an empty setting both
    // count it as printed already.
    EXPECT_EQ(situacaoDoNovoCheque(false, s("NAO")), s("CHEQUE IMPRESSO"));
    EXPECT_EQ(situacaoDoNovoCheque(false, QString()), s("CHEQUE IMPRESSO"));
    // The kind flag outranks the branch setting: with true, SIM no longer matters.
    EXPECT_EQ(situacaoDoNovoCheque(true, s("SIM")), s("CHEQUE RECEBIDO"));
}

TEST(RegrasDosCheques, bankTextsJoinTheDigitOrABlank)
{
    EXPECT_EQ(textoDoBanco(s("237 "), s("2"), s("BANCO X ")), s("237-2  BANCO X"));
    EXPECT_EQ(textoDoBanco(s("999"), QString(), s("DEMO")), s("999 DEMO"));
    EXPECT_EQ(textoComDigito(s("1234"), s(" 5")), s("1234-5"));
    // The blank that replaces a missing digit stays even with nothing after it, so comparisons
    // must expect "1234 " and not "1234".
    EXPECT_EQ(textoComDigito(s("1234"), s("")), s("1234 "));
}

TEST(RegrasDosCheques, saveChecksStopAtTheFirstMissingFieldInOrder)
{
    // The values follow the declaration order of the members, nearly all of them strings, so
    // reordering the struct would shift them without a compile error. The flag in fourth place is
    // what makes the bank fields compulsory.
    ChequeDigitado ok{s("10"), s("FORNECEDOR"), s("100,00"), true, s("237"), s("1234"), s("5"), s("00123"), s("6")};
    EXPECT_FALSE(confereCheque(ok));
    // The pointer to member lets one loop empty whichever field a row names.
    struct Caso { QString ChequeDigitado::*campo; const char *mensagem; const char *foco; bool faturas; };
    // The rows stand in the order of the checks, and the loop below depends on it: at i = 3 bank,
    // branch, account and both digits are empty, and the bank's message must win.
    const Caso casos[] = {
        {&ChequeDigitado::numero, "Informe o número do Cheque!", "Cheque", false},
        {&ChequeDigitado::portador, "Informe o portador do Cheque!", "Portador", false},
        {&ChequeDigitado::valor, "Informe o valor do Cheque!", "Valor", false},
        {&ChequeDigitado::banco, "Informe o código do Banco!", "ChequeBanco", true},
        {&ChequeDigitado::agencia, "Informe o código da Agência!", "ChequeAgencia", true},
        {&ChequeDigitado::digitoAgencia, "Informe o dígito da Agência!", "ChequeDigitoAgencia", true},
        {&ChequeDigitado::conta, "Informe o número da Conta Corrente!", "ChequeConta", true},
        {&ChequeDigitado::digitoConta, "Informe o dígito da Conta Corrente!", "ChequeDigitoConta", true},
    };
    // each case also empties every later field: the earlier message still wins
    for (size_t i = 0; i < std::size(casos); ++i) {
        ChequeDigitado c = ok;
        for (size_t j = i; j < std::size(casos); ++j)
            c.*(casos[j].campo) = QString();
        const auto f = confereCheque(c);
        ASSERT_TRUE(f) << casos[i].mensagem;
        EXPECT_EQ(f->mensagem, s(casos[i].mensagem));
        EXPECT_EQ(f->campo, s(casos[i].foco));
        EXPECT_EQ(f->paginaFaturas, casos[i].faturas);
    }
    // a cheque of payables needs no bank data; a number of zero is refused last
    ChequeDigitado pagar{s("0"), s("FORNECEDOR"), s("10"), false, {}, {}, {}, {}, {}};
    // "0" is not empty, so it passes the first check and meets a separate one, whose message
    // differs in its small c and its trailing blank.
    ASSERT_TRUE(confereCheque(pagar));
    EXPECT_EQ(confereCheque(pagar)->mensagem, s("Informe o número do cheque! "));
    pagar.numero = s("15");
    EXPECT_FALSE(confereCheque(pagar));
}
