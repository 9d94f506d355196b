// The cash book's save checks in their order, and its dot-matrix list as page grids: the previous
// balance on line 9, 54 movements on page 1, the 55th on line 9 of page 2, the totals line.
#include "finance/cash/RegrasDoCaixa.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cv;
using namespace cv::finance::caixa;

namespace {

// Handed to verificaLancamento as the current day, so the future date check doesn't depend on the
// clock of the machine that runs the tests.
const QDate kHojeDoCaixa(2026, 4, 15);

// An entry that passes every check; the cases below each start from it and spoil some fields. As
// credito is false, the amount that counts is valorDebito.
LancamentoDoCaixa completo()
{
    LancamentoDoCaixa l;
    l.data = kHojeDoCaixa;
    l.sistema = QStringLiteral("NAO");
    l.contaBancaria = QStringLiteral("001");
    l.tipoDeConta = QStringLiteral("NOTA FISCAL");
    l.autoNumeracaoDoc = QStringLiteral("NAO");
    l.documento = QStringLiteral("123");
    l.conta = QStringLiteral("0003");
    l.centroDeCusto = QStringLiteral("0003");
    l.historico = QStringLiteral("MATERIAL");
    l.credito = false;
    l.valorDebito = 10;
    return l;
}

TEST(RegrasDoCaixa, AsVerificacoesNaOrdem)
{
    // The cases change a valid entry through muda. cancela is the second result compared, and only
    // the system row expects it to be true.
    struct Caso {
        const char *nome;
        std::function<void(LancamentoDoCaixa &)> muda;
        const char *mensagem;   // null: accepted
        bool cancela = false;
    };
    // Most failing cases also spoil a field that is checked later, so the message proves which
    // check runs first. "sem conta" clears the type as well, for example, and must still report
    // the account. An automatic document number makes an empty document acceptable, and a history
    // of three spaces counts as empty. "credito zero" only flips the flag, which shows that the 10
    // in valorDebito doesn't stand in for a credit.
    const Caso casos[] = {
        {"completo", [](LancamentoDoCaixa &) {}, nullptr},
        {"hoje sem documento de tipo automatico", [](LancamentoDoCaixa &l) { l.autoNumeracaoDoc = QStringLiteral("SIM"); l.documento.clear(); }, nullptr},
        // the future date comes first, even before a system row's refusal
        {"futuro", [](LancamentoDoCaixa &l) { l.data = kHojeDoCaixa.addDays(1); l.sistema = QStringLiteral("SIM"); },
         "Não é possível efetuar lançamentos futuro no Caixa"},
        {"sistema", [](LancamentoDoCaixa &l) { l.sistema = QStringLiteral("SIM"); l.contaBancaria.clear(); },
         "Este Lançamento não pode ser alterado...\rLançamento efetuado pelo sistema.", true},
        {"sem conta", [](LancamentoDoCaixa &l) { l.contaBancaria.clear(); l.tipoDeConta.clear(); }, "Informe a Conta Caixa ou Bancária"},
        {"sem tipo", [](LancamentoDoCaixa &l) { l.tipoDeConta.clear(); l.documento.clear(); }, "Informe o tipo de Conta"},
        {"sem documento", [](LancamentoDoCaixa &l) { l.documento.clear(); l.conta.clear(); }, "Informe o Número da Nota Fiscal/Documento"},
        {"sem plano", [](LancamentoDoCaixa &l) { l.conta.clear(); l.centroDeCusto.clear(); }, "Informe um Plano de Contas"},
        {"sem centro", [](LancamentoDoCaixa &l) { l.centroDeCusto.clear(); l.valorDebito = 0; }, "Informe um Centro de Custo"},
        {"credito zero", [](LancamentoDoCaixa &l) { l.credito = true; }, "Informe um valor válido para o campo (Crédito)!"},
        {"debito zero", [](LancamentoDoCaixa &l) { l.valorDebito = 0; l.historico.clear(); }, "Informe um valor válido para o campo (Débito)!"},
        {"sem historico", [](LancamentoDoCaixa &l) { l.historico = QStringLiteral("   "); }, "Informe o Histórico deste Lançamento."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh entry for each case, so that one case's changes don't reach the next.
        LancamentoDoCaixa l = completo();
        c.muda(l);
        const auto f = verificaLancamento(l, kHojeDoCaixa);
        if (!c.mensagem) {
            // The streamed message is evaluated only when the expectation fails, that is, when f
            // does hold a value, so reading it is valid there.
            EXPECT_FALSE(f.has_value()) << f->mensagem.toStdString();
            continue;
        }
        // Stops the test before f is read while empty; the remaining cases then don't run.
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f->cancela, c.cancela);
    }
}

// Matches the column where the cell starts and returns its text untrimmed, so padding counts in
// comparisons.
QString celula(const print::TextPage &p, int linha, int coluna)
{
    for (const print::TextCell &c : p.cells)
        if (c.line == linha && c.column == coluna)
            return c.text;
    return QStringLiteral("<nada>");
}

// The text ending just before `coluna` on a line (the right-aligned numbers).
QString antesDe(const print::TextPage &p, int linha, int coluna)
{
    // The length is taken before trimming, since leading padding is part of the cell: eight
    // characters starting at column 102 end at 109 and match coluna 110.
    for (const print::TextCell &c : p.cells)
        if (c.line == linha && c.column + c.text.size() == coluna)
            return c.text.trimmed();
    return QStringLiteral("<nada>");
}

TEST(RegrasDoCaixa, AListagemComoGrades)
{
    CabecalhoDoCaixa cab{QStringLiteral("TRANSPORTES DEMO LTDA"), QStringLiteral("RUA DAS FLORES 100"), QStringLiteral("CAMPINAS SP"),
                         kHojeDoCaixa, QDate(2026, 4, 1), QDate(2026, 4, 30)};
    QList<LinhaDoCaixa> linhas;
    // Even indexes are credits of 10 and odd ones debits of 2.5. With 55 rows that makes 28
    // credits and 27 debits.
    for (int i = 0; i < 55; ++i)
        linhas << LinhaDoCaixa{QStringLiteral("NOTA FISCAL"), QString::number(i + 1), QStringLiteral("MOVIMENTO %1").arg(i + 1),
                               QDate(2026, 4, 2), i % 2 ? 0.0 : 10.0, i % 2 ? 2.5 : 0.0, std::nullopt};
    for (const bool comSaldo : {false, true}) {
        SCOPED_TRACE(comSaldo);
        // A new job for each pass, so its pages hold one list only; it is opened before anything
        // is printed.
        print::TextJob job(configuracaoDoCaixa());
        job.open();
        imprimeCaixa(job, cab, comSaldo ? SaldoAnteriorDoCaixa{QStringLiteral("SALDO DO DIA"), 1234.5} : SaldoAnteriorDoCaixa{}, linhas);
        const print::TextDocument &d = job.document();
        EXPECT_EQ(d.settings.columns, 132);
        EXPECT_EQ(d.settings.lines, 66);
        EXPECT_EQ(d.settings.pitch, print::Pitch::S17cpp);
        EXPECT_EQ(d.settings.preview.caption, QString::fromUtf8("Relatório de Lançamento no Caixa"));
        ASSERT_EQ(d.pages.size(), 2);
        const print::TextPage &p1 = d.pages[0], &p2 = d.pages[1];
        EXPECT_EQ(celula(p1, 1, 130), QStringLiteral("001"));
        EXPECT_EQ(celula(p1, 3, 99), QStringLiteral("EMISSAO EM............: 15/04/2026"));
        EXPECT_EQ(celula(p1, 5, 10), QString::fromUtf8("LANÇAMENTO NO CAIXA - PERÍODO DE 01/04/2026 ATE 30/04/2026"));
        // the previous balance; "0.00" and an empty text without a daily balance row
        EXPECT_EQ(celula(p1, 9, 58), comSaldo ? QStringLiteral("SALDO DO DIA") : QString());
        // 133 is one past the 132 columns, so the balance ends at the right edge. The thousands
        // carry no separator.
        EXPECT_EQ(antesDe(p1, 9, 133), comSaldo ? QStringLiteral("1234,50") : QStringLiteral("0,00"));
        EXPECT_EQ(celula(p1, 10, 58), QStringLiteral("MOVIMENTO 1"));
        EXPECT_EQ(antesDe(p1, 10, 110), QStringLiteral("10,00"));
        EXPECT_EQ(antesDe(p1, 11, 121), QStringLiteral("2,50"));
        EXPECT_EQ(antesDe(p1, 11, 110), QStringLiteral("<nada>"));
        EXPECT_EQ(celula(p1, 63, 58), QStringLiteral("MOVIMENTO 54"));
        EXPECT_EQ(celula(p1, 64, 58), QStringLiteral("<nada>"));
        EXPECT_EQ(celula(p2, 1, 130), QStringLiteral("002"));
        EXPECT_EQ(celula(p2, 9, 58), QStringLiteral("MOVIMENTO 55"));
        EXPECT_EQ(celula(p2, 9, 43), QStringLiteral("02/04/2026"));
        EXPECT_EQ(celula(p2, 10, 1), QString(132, u'-'));
        EXPECT_EQ(celula(p2, 11, 58), QStringLiteral("TOTAL"));
        // 28 x 10 = 280 and, in the next check, 27 x 2.5 = 67.5. Both passes expect the same
        // figures, so the previous balance stays out of the totals.
        EXPECT_EQ(antesDe(p2, 11, 110), QStringLiteral("280,00"));
        EXPECT_EQ(antesDe(p2, 11, 121), QStringLiteral("67,50"));
    }
}

} // namespace
