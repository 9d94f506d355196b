// The unpayable-invoice screen offscreen against the in-process server on SQLite or PostgreSQL:
// the number padded and checked, the two lists and their values, the write-off through
// FaturaImpagavel with the row leaving the list and the total following it.
#include "appserver/db/Database.h"
#include "billing/manutencao/Impagaveis.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

using namespace cv;
using data::Param;

// named: the unity build joins this file with the other screen tests
namespace teste_impagaveis {

// Server clock and base of the emission dates, which lie thirty days earlier.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));
// Decodes UTF-8 because the expected messages contain accented letters.
QString s(const char *t) { return QString::fromUtf8(t); }
Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

// Gives each test two invoices that differ only in number and state, so a different result for
// them can come only from the state.
class Impagaveis : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
        shell::Config().Login = s("MASTER");
        db->exec(s("Insert into CLIENTE (Cnpj, RazaoSocial) values ('44.555.666/0001-77', 'METALURGICA DO TESTE LTDA')"));
        // 00000123 of 500.00 with 50.00 discounted, in one instalment with 450.00 open; 00000124 settled
        for (const auto &[numero, situacao] : {std::pair{"00000123", "ATIVA"}, std::pair{"00000124", "BAIXADA"}}) {
            // The state comes from the pair: ATIVA for 00000123 and BAIXADA for 00000124.
            db->exec(s("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, ValorDaFatura, Desconto, Refaturado, "
                       "SituacaoDaFatura) values ('01', :N, 'F01', '44.555.666/0001-77', :D, 500, 50, 0, :S)"),
                     {p("N", s(numero)), Param{s("D"), Agora.addDays(-30), data::FieldType::DateTime}, p("S", s(situacao))});
            // The instalment stays ABERTA with 450.00 for both numbers, so leaving out 00000124
            // has to rest on the invoice's own state.
            db->exec(s("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, ValorDaDuplicata, Saldo, Desconto, "
                       "SituacaoDaDuplicata) values ('01', :N, 'F01', '001/001', 500, 450, 50, 'ABERTA')"),
                     {p("N", s(numero))});
            // Two account lines that agree with the balance: debit 500 less credit 50 for the
            // discount is 450.
            db->exec(s("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, CodigoDeLancamento, "
                       "Debito, Credito, Estornado) values ('01', :N, 'F01', '001/001', '001', '001', 500, 0, 'NAO'), ('01', :N, 'F01', "
                       "'001/001', '002', '002', 0, 50, 'NAO')"),
                     {p("N", s(numero))});
        }
        tela = new billing::TForm_Impagaveis(&f->broker(remote::identity::Faturamento));
        tela->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The screen is destroyed while the broker it was built on still exists; connection and
        // server follow.
        delete tela.data();
        db = {};
        f.reset();
    }
    // Turns the label back into a number: "1.234,50" becomes 1234.5. The thousands points must go
    // before the comma is replaced, or the new decimal point would be removed with them.
    double total() { return tela->Label_Total->text().remove(u'.').replace(u',', u'.').toDouble(); }

    test::BancoDoTeste banco{"cvimpag_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    QPointer<billing::TForm_Impagaveis> tela;
    ui::RecordingMessageSink sink;
};

TEST_F(Impagaveis, theNumberIsPaddedAndASettledInvoiceIsNotFound)
{
    tela->Edit_Fatura->setText(s("12A"));
    // The exit handler refuses the whole text as soon as it holds a letter; it does not pick out
    // the digits.
    EXPECT_FALSE(tela->Edit_FaturaExit());
    EXPECT_EQ(sink.texts().value(0), s("Favor utilizar apenas números para este campo..."));
    sink.clear();
    tela->Edit_Fatura->setText(s("123"));
    // The handler is not called this time: the search pads the number itself, so pressing the
    // button without leaving the edit works too.
    tela->Pesquisar();
    EXPECT_EQ(tela->Edit_Fatura->text(), s("00000123"));
    ASSERT_EQ(tela->ClientDataSet_Fatura->recordCount(), 1);
    // the search lists the stored value
    EXPECT_DOUBLE_EQ(tela->ClientDataSet_Fatura->fieldByName(s("ValorDaFatura"))->asFloat(), 500.0);
    EXPECT_EQ(tela->Label_Total->text(), s("500,00"));
    EXPECT_TRUE(sink.texts().isEmpty());
    // This number exists but is settled, and the user gets the same message as for one that does
    // not exist.
    tela->Edit_Fatura->setText(s("124"));
    tela->Pesquisar();
    EXPECT_EQ(sink.texts(), (QStringList{s("Fatura não Encontrada ou já esta Liquidada...")}));
    sink.clear();
    // The failed search leaves no invoice to write off, so the screen says so and asks no
    // question.
    EXPECT_FALSE(tela->AdicionarAosImpagaveis());
    EXPECT_EQ(sink.texts(), (QStringList{s("Náo há Faturas selecionada para lançamento...")}));
}

// Declines once and then accepts, comparing list, total and tables at each stage.
TEST_F(Impagaveis, aWriteOffTakesTheRowOutOfTheListAndTheTotalDropsByItsValue)
{
    tela->ListarTodasAbertas();
    // The write-off acts on the current row, so the list must be positioned on this invoice first.
    ASSERT_TRUE(tela->ClientDataSet_Fatura->locate(s("Fatura"), s("00000123")));
    // the list of open invoices shows the value less its discount
    EXPECT_DOUBLE_EQ(tela->ClientDataSet_Fatura->fieldByName(s("ValorDaFatura"))->asFloat(), 450.0);
    // The list takes in all open invoices in the database, not just this test's, so the checks use
    // differences from these two starting values.
    const int linhas = tela->ClientDataSet_Fatura->recordCount();
    const double antes = total();
    sink.answerNo();
    EXPECT_FALSE(tela->AdicionarAosImpagaveis());
    EXPECT_EQ(tela->ClientDataSet_Fatura->recordCount(), linhas);
    sink.answerYes();
    EXPECT_TRUE(tela->AdicionarAosImpagaveis());
    // Index 0 holds the question that was declined; this is the second time it is asked.
    EXPECT_EQ(sink.texts().value(1), s("Deseja tornar esta Fatura impagável?"));
    EXPECT_EQ(tela->ClientDataSet_Fatura->recordCount(), linhas - 1);
    EXPECT_FALSE(tela->ClientDataSet_Fatura->locate(s("Fatura"), s("00000123")));
    // Drops by the 450.00 shown in the list, not by the stored 500.00. The tolerance absorbs
    // floating-point error in the subtraction.
    EXPECT_NEAR(total(), antes - 450.0, 0.001);
    // The row leaves the list without being counted as a pending deletion, so a later save of this
    // dataset would not try to delete the invoice.
    EXPECT_EQ(tela->ClientDataSet_Fatura->changeCount(), 0);
    EXPECT_EQ(db->scalar(s("Select SituacaoDaFatura from CONTARECEBER where Fatura='00000123'")).toString().trimmed(), s("IMPAGAVEL"));
    // The write-off changes the state and leaves the instalment's balance alone: the 450.00 is
    // still recorded as owed.
    EXPECT_EQ(db->scalar(s("Select Saldo from CONTARECEBERDUPLICATA where Fatura='00000123'")).toDouble(), 450.0);
    const QString pasta = qEnvironmentVariable("CARROVELOX_CAPTURAS");
    if (!pasta.isEmpty())
        tela->grab().save(QDir(pasta).filePath(s("impagaveis.png")));
}

} // namespace teste_impagaveis
