// The payers the invoice entry never reduces, against the in-process server on each engine: only
// a client and only once (eleven digits kept as a CPF), the list changed on screen after the
// server's answer (Enter presses "Incluir"), a "No" leaving it alone, and no write but through the two methods.
#include "tax/icms/ListaCnpj.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::tax::icms;

namespace {

// Runs the list's screen, TForm_ListaCNPJ, against a server and database built afresh for the test
// at hand, and checks twice: what the user sees and what the table holds. The fixture starts the
// server, keeps a direct database connection for the counts, and records the messages the screen
// raises. Tests open a form through tela(), act on it, then compare the form's dataset with
// listados(), which bypasses the form. The last test leaves the screen out and tries to write the
// table by the general provider.
QString lcS(const char *t) { return QString::fromUtf8(t); }

class ListaDeCnpj : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // the demo's client registered by a CPF
        pessoaFisica = db->scalar(lcS("Select RazaoSocial from CLIENTE where Cnpj='123.456.789-09'")).toString().trimmed();
    }
    std::unique_ptr<TForm_ListaCNPJ> tela()
    {
        auto t = std::make_unique<TForm_ListaCNPJ>(&f->broker(remote::identity::Licenca));
        // The unique_ptr owns the form; if closing deleted it as well, it would be destroyed
        // twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    int listados(const char *cnpj)
    {
        // QLatin1String only points at the caller's characters, so they must live until the query
        // returns; a temporary made in the call expression does.
        return db->scalar(lcS("Select Count(*) from CNPJQueNaoDeveReduzir where Cnpj=:C"), {data::Param{lcS("C"), QLatin1String(cnpj)}}).toInt();
    }

    QString pessoaFisica;
    // Declared before f, whose server is built from its options. Destruction runs backwards: the
    // connection handle goes first, then the server, then the database.
    test::BancoDoTeste banco{"cvlista_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
};

TEST_F(ListaDeCnpj, onlyAClientAndOnlyOnceElevenDigitsKeptAsACpf)
{
    auto t = tela();
    const int antes = t->ClientDataSet_Lista->recordCount();
    ASSERT_GE(antes, 1) << "the demo's excluded payer";
    ASSERT_FALSE(pessoaFisica.isEmpty());
    t->MaskEdit_Cnpj->setValue(lcS("99.888.777/0001-66"));
    t->Incluir();
    EXPECT_EQ(sink.texts(), QStringList{lcS("Cliente não foi encontrado no cadastro de clientes")});
    EXPECT_EQ(listados("99.888.777/0001-66"), 0);
    // The first pass adds the CPF and expects silence; the second repeats it and expects the
    // refusal. Both together must add one row, hence antes + 1 below.
    for (int vez = 0; vez < 2; ++vez) {
        sink.clear();
        t->show();
        t->MaskEdit_Cnpj->setFocus();
        // The field keeps the CPF after Enter, so the second pass must empty it before typing.
        t->MaskEdit_Cnpj->clear();
        QTest::keyClicks(t->MaskEdit_Cnpj, lcS("12345678909"));
        QTest::keyClick(t->MaskEdit_Cnpj, Qt::Key_Return);   // presses "Incluir"
        EXPECT_EQ(t->MaskEdit_Cnpj->value(), lcS("123.456.789-09"));
        EXPECT_EQ(sink.texts(), vez == 0 ? QStringList{} : QStringList{lcS("CNPJ já consta na lista")}) << vez;
    }
    EXPECT_EQ(listados("123.456.789-09"), 1);
    EXPECT_EQ(t->ClientDataSet_Lista->recordCount(), antes + 1);
    EXPECT_EQ(t->ClientDataSet_Lista->fieldByName("RazaoSocial")->asString().trimmed(), pessoaFisica);
}

TEST_F(ListaDeCnpj, deleteAsksAndANoChangesNothing)
{
    auto t = tela();
    ASSERT_FALSE(t->ClientDataSet_Lista->isEmpty());
    const QString cnpj = t->ClientDataSet_Lista->fieldByName("Cnpj")->asString().trimmed();
    const int antes = t->ClientDataSet_Lista->recordCount();
    // The answer is set beforehand because the question is asked inside Excluir().
    sink.answerNo();
    t->Excluir();
    EXPECT_EQ(t->ClientDataSet_Lista->recordCount(), antes);
    EXPECT_EQ(listados(cnpj.toUtf8().constData()), 1);
    sink.answerYes();
    t->Excluir();
    EXPECT_EQ(t->ClientDataSet_Lista->recordCount(), antes - 1);
    EXPECT_EQ(listados(cnpj.toUtf8().constData()), 0);
    // The sink is not cleared between the two calls, so this also proves that the question came
    // exactly once per call.
    EXPECT_EQ(sink.texts(), (QStringList{lcS("Deseja Excluir este CNPJ da lista?"), lcS("Deseja Excluir este CNPJ da lista?")}));
}

TEST_F(ListaDeCnpj, theListIsWrittenOnlyByItsMethods)
{
    data::ClientDataSet geral;
    geral.setRemoteServer(&f->broker(remote::identity::Licenca));
    geral.setProviderName(lcS("DataSetProvider_Geral"));
    geral.setCommandText(lcS("Select * from CNPJQueNaoDeveReduzir"));
    geral.open();
    geral.append();
    // The screen accepts this same CPF in the first test, so the refusal here comes from the route
    // and not from the value.
    geral.fieldByName("Cnpj")->setValue("123.456.789-09");
    geral.post();
    bool recusado = false;
    try {
        // A refusal may arrive as an error count or as an exception; either is accepted, and the
        // count in the table settles it.
        recusado = geral.applyUpdates(0) > 0;
    } catch (const std::exception &) {
        recusado = true;
    }
    EXPECT_TRUE(recusado);
    EXPECT_EQ(listados("123.456.789-09"), 0);
    // The second route sends the insert as the command text of an open request, without a dataset.
    data::OpenRequest insert;
    insert.provider = lcS("DataSetProvider_Geral");
    insert.commandText = lcS("Insert into CNPJQueNaoDeveReduzir (Cnpj) values ('123.456.789-09')");
    EXPECT_ANY_THROW(f->broker(remote::identity::Licenca).open(insert));
    EXPECT_EQ(listados("123.456.789-09"), 0);
}

}  // namespace
