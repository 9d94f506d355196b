// The DAE screens against the in-process server, offscreen: the revenue code typed short is kept
// as six digits, the CT-e number padded or refused, a CT-e's open DAE reopened instead of a second
// one, a DAE recorded and paid from the register, and each refusal of the screen sending nothing.
#include "tax/dae/TelasDoDae.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::tax::dae;

namespace {

// The expected messages carry accents and the source literals are UTF-8, so they are decoded here
// before being compared with the text the screens show.
QString telaS(const char *t) { return QString::fromUtf8(t); }

// Each test gets its own database, in-process server and message sink. The members' order matters:
// banco must exist before f, which is built from its options, and destruction runs backwards, so
// the connection handle goes first, then the server, then the database it worked on.
class TelasDoDae : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        db->exec(QStringLiteral("Delete from ClienteContato where Cnpj='33.445.566/0001-86'"));
        // Branch and login are set before a form is built. Branch 01 is also the one used by the
        // DAE row that a later test inserts by hand.
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Login = QStringLiteral("MASTER");
    }
    std::unique_ptr<TForm_InclusaoDae> registro()
    {
        auto t = std::make_unique<TForm_InclusaoDae>(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
        // The unique_ptr owns the form. With WA_DeleteOnClose left on, a close would let Qt delete
        // it too, and it would be destroyed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    // Reads a single value straight from the database, past the screens, so a check made with it
    // proves what was stored and not what is displayed. Trimming keeps blank padding out of the
    // comparisons.
    QString v(const char *sql) { return db->scalar(QString::fromUtf8(sql)).toString().trimmed(); }
    // Reads the record under the cursor, so the answer depends on where the dataset was last
    // positioned.
    QString situacaoNaTela(TForm_InclusaoDae &t) { return t.ClientDataSet_DAE->fieldByName("Situacao")->asString().trimmed(); }
    // The demo CT-e 100 of branch 01 opened in the register by the bottom search, on its DAE in `situacao`.
    void noDaeDaDemo(TForm_InclusaoDae &t, const char *situacao)
    {
        t.Edit_CTe2->setText(QStringLiteral("100"));
        t.PesquisarDae();
        // ASSERT_TRUE and FAIL work only in a function returning void, so this helper gives its
        // result through the cursor and not through a return value.
        ASSERT_TRUE(t.ClientDataSet_DAE->active());
        // Returning from inside the loop leaves the cursor on the matching DAE, the record the
        // caller's button will then act on. FAIL is reached only after the whole dataset has been
        // walked.
        for (t.ClientDataSet_DAE->first(); !t.ClientDataSet_DAE->eof(); t.ClientDataSet_DAE->next())
            if (situacaoNaTela(t) == QLatin1String(situacao))
                return;
        FAIL() << "no demo DAE " << situacao;
    }

    test::BancoDoTeste banco{"cvdaetela_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // No form is handed this sink, yet the tests read the screens' messages and give their answers
    // through it. As a fixture member it exists before the test body starts and outlives the forms
    // created there.
    ui::RecordingMessageSink sink;
};

TEST_F(TelasDoDae, aRevenueCodeTypedShortIsKeptAsSixDigitsAndANonNumberIsNotSent)
{
    // the demo's 000025 goes, so the typed 25 is the only one of its key
    db->exec(QStringLiteral("Delete from CodigoDaReceita where CodigoDaReceita='000025'"));
    TForm_CodigoReceita t(&f->broker(remote::identity::Faturamento));
    // The form lives on the stack, so Qt must not delete it on close.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.abre();
    ASSERT_TRUE(t.ClientDataSet_CodigoDaReceita->active());
    // The same steps run for a good code and a bad one: "25" has to end up stored as "000025",
    // while "12A" has to leave no row at all.
    for (const auto &[typed, descricao] : {std::pair{"25", "ICMS ST TRANSPORTE BIS"}, std::pair{"12A", "NAO NUMERO"}}) {
        t.novo();
        t.ClientDataSet_CodigoDaReceita->fieldByName("CodigoDaReceita")->setValue(typed);
        t.ClientDataSet_CodigoDaReceita->fieldByName("Descricao")->setValue(descricao);
        t.confirmar();
        // A refused confirmation can leave the record in edit. Cancelling drops it, so neither the
        // next novo() nor the end of the form meets a pending row.
        if (t.ClientDataSet_CodigoDaReceita->isEditing())
            t.cancelar();
    }
    // The row is looked up by its description, so the query returns the code exactly as it was
    // stored. Searching by "000025" would not tell an unpadded "25" from a missing row.
    EXPECT_EQ(v("Select CodigoDaReceita from CodigoDaReceita where Descricao='ICMS ST TRANSPORTE BIS'"), QStringLiteral("000025"));
    EXPECT_EQ(v("Select Count(*) from CodigoDaReceita where Descricao='NAO NUMERO'"), QStringLiteral("0"));
    EXPECT_TRUE(sink.texts().contains(telaS("'12A' não é um número inteiro válido"))) << sink.texts().join(u'|').toStdString();
}

TEST_F(TelasDoDae, theCTeNumberIsPaddedToEightAndANonNumberClearsTheField)
{
    auto t = registro();
    t->Novo();
    // isVisibleTo asks whether the panel would show if the form were shown, so the check doesn't
    // need the form on screen.
    EXPECT_TRUE(t->Panel_CTe->isVisibleTo(t.get()));
    EXPECT_FALSE(t->GroupBox_Manutencao->isVisibleTo(t.get()));
    t->Edit_CTe->setText(QStringLiteral("123"));
    t->PesquisarCTe();
    // Three digits typed, five zeros put in front. The padded text stays in the field even though
    // no such CT-e is found.
    EXPECT_EQ(t->Edit_CTe->text(), QStringLiteral("00000123"));
    EXPECT_EQ(sink.texts().value(0), telaS("CT-e não Cadastrado!"));
    sink.clear();
    t->Edit_CTe->setText(QStringLiteral("12A"));
    t->PesquisarCTe();
    EXPECT_TRUE(t->Edit_CTe->text().isEmpty());
    EXPECT_EQ(sink.texts(), QStringList{telaS("Utilize apenas número para este item")});
    sink.clear();
    // A blank between digits survives trimming, so "1 0" checks that the bottom search also
    // refuses a number broken in the middle.
    t->Edit_CTe2->setText(QStringLiteral("1 0"));
    t->PesquisarDae();
    EXPECT_TRUE(t->Edit_CTe2->text().isEmpty());
    EXPECT_EQ(sink.texts(), QStringList{telaS("Utilize apenas número para este item")});
}

TEST_F(TelasDoDae, aCTesOpenDaeIsReopenedAndAPaidOnesCTeTakesANewDaeThatIsThenPaid)
{
    auto t = registro();
    // CT-e 100 has the demo's open DAE: the register shows it instead of a new row
    t->Novo();
    t->Edit_CTe->setText(QStringLiteral("100"));
    t->PesquisarCTe();
    // Any state but Insert means that the existing record was opened and no second DAE begun for
    // the same CT-e.
    EXPECT_NE(t->ClientDataSet_DAE->state(), data::DataSetState::Insert);
    ASSERT_EQ(t->ClientDataSet_DAE->recordCount(), 1);
    EXPECT_EQ(situacaoNaTela(*t), QStringLiteral("ABERTO"));
    EXPECT_TRUE(t->GroupBox_Manutencao->isVisibleTo(t.get()));
    EXPECT_FALSE(t->Panel_CTe->isVisibleTo(t.get()));

    // CT-e 103 with only a paid DAE takes a new one, the CT-e's values copied into it
    const QString antes = v("Select Count(*) from DocArrecadacaoEstadual");
    // The paid DAE is written directly, with the Controle that CT-e 103 carries; the check on the
    // new row below expects the same 000000009007. The count in antes was taken before this
    // insert.
    db->exec(QStringLiteral("Insert into DocArrecadacaoEstadual (Filial, Lancamento, FilialLancamento, Controle, Situacao, DataDepagto) values "
                            "('01', '000000008990', '01', '000000009007', 'PAGO', :P)"),
             {data::Param{QStringLiteral("P"), QDateTime(QDate(2026, 12, 1), QTime(0, 0)), data::FieldType::DateTime}});
    t->Novo();
    t->Edit_CTe->setText(QStringLiteral("103"));
    t->PesquisarCTe();
    // This has to be an ASSERT: the field values set below need a record in insertion.
    ASSERT_EQ(t->ClientDataSet_DAE->state(), data::DataSetState::Insert);
    EXPECT_EQ(t->ClientDataSet_DAE->fieldByName("Conhecimento")->asString().trimmed(), QStringLiteral("00000103"));
    EXPECT_EQ(t->ClientDataSet_DAE->fieldByName("Controle")->asString().trimmed(), QStringLiteral("000000009007"));
    EXPECT_EQ(t->ClientDataSet_NotaFiscal->recordCount(), 1);
    t->ClientDataSet_DAE->fieldByName("ValorDaDAE")->setValue(42.0);
    // This number identifies the new DAE in the queries below, so no other row may have it.
    t->ClientDataSet_DAE->fieldByName("IdentificacaoDaDAE")->setValue("8900000000033");
    t->Confirmar();
    // Two more than antes: the paid row inserted by hand and the one the screen has just recorded.
    EXPECT_EQ(v("Select Count(*) from DocArrecadacaoEstadual"), QString::number(antes.toInt() + 2));
    EXPECT_EQ(v("Select Situacao from DocArrecadacaoEstadual where IdentificacaoDaDAE='8900000000033'"), QStringLiteral("ABERTO"));

    // found by the bottom search and paid on the picker's date
    t->Edit_CTe2->setText(QStringLiteral("103"));
    t->PesquisarDae();
    ASSERT_EQ(t->ClientDataSet_DAE->recordCount(), 2);
    // CT-e 103 now has a paid and an open DAE. The cursor must stand on the open one, because
    // payment applies to the current record.
    for (t->ClientDataSet_DAE->first(); situacaoNaTela(*t) != QLatin1String("ABERTO"); t->ClientDataSet_DAE->next()) {}
    t->DateEdit_Pagamento->setDate(QDate(2026, 12, 22));
    sink.clear();
    // The answer is set before Pagar, which asks its question and goes on within the same call.
    // The question is therefore message 0 and the success text message 1.
    sink.answerYes();
    t->Pagar();
    EXPECT_EQ(sink.texts().value(1), telaS("Pagamento efetuado com sucesso!"));
    EXPECT_EQ(situacaoNaTela(*t), QStringLiteral("PAGO"));
    // The screen shows PAGO with no pending change in the dataset, so a later save has nothing of
    // this payment to send again.
    EXPECT_EQ(t->ClientDataSet_DAE->changeCount(), 0) << "shown, never sent";
    EXPECT_EQ(v("Select Situacao from DocArrecadacaoEstadual where IdentificacaoDaDAE='8900000000033'"), QStringLiteral("PAGO"));
}

TEST_F(TelasDoDae, eachRefusalOfTheScreenSendsNothing)
{
    const struct {
        const char *situacao;
        // A pointer to member lets one loop press a different button for each case.
        void (TForm_InclusaoDae::*botao)();
        const char *mensagem;
    } casos[] = {
        {"PAGO", &TForm_InclusaoDae::Pagar, "Este DAE já foi paga..."},
        {"ABERTO", &TForm_InclusaoDae::Estornar, "Este DAE ainda não foi pago..."},
        {"PAGO", &TForm_InclusaoDae::CancelarDae, "Este DAE já foi pago, para cancelá-lo você deverá estornar o pagamento primeiro"},
    };
    const QString estados = v("Select Count(*) from DocArrecadacaoEstadual where Situacao='PAGO'");
    for (const auto &k : casos) {
        auto t = registro();
        noDaeDaDemo(*t, k.situacao);
        sink.clear();
        // With Yes as the default, a question asked by mistake would let the operation go ahead
        // and show up in the checks below. The refusal must come before any question.
        sink.defaultAnswer = ui::MessageResult::Yes;   // never asked
        (t.get()->*k.botao)();
        sink.defaultAnswer = ui::MessageResult::No;
        // Comparing the whole list proves that the refusal was the one message shown.
        EXPECT_EQ(sink.texts(), QStringList{telaS(k.mensagem)});
        EXPECT_EQ(situacaoNaTela(*t), QLatin1String(k.situacao));
        sink.clear();
    }
    // a "No" to the question changes nothing either
    auto t = registro();
    noDaeDaDemo(*t, "ABERTO");
    sink.answerNo();
    t->CancelarDae();
    EXPECT_EQ(situacaoNaTela(*t), QStringLiteral("ABERTO"));
    EXPECT_EQ(v("Select Count(*) from DocArrecadacaoEstadual where Situacao='CANCELADO'"), QStringLiteral("0"));
    // The count taken before the first case still holds, so neither the refused payment nor the
    // refused reversal changed a row.
    EXPECT_EQ(v("Select Count(*) from DocArrecadacaoEstadual where Situacao='PAGO'"), estados);
}

}  // namespace
