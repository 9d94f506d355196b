// The hand-entry register offscreen against the in-process server on SQLite or PostgreSQL: a
// manual invoice and a pre-invoice entered as a clerk does, numbered by the server; the value
// refusal, the confirm checks, deletion only before a receipt, and the copy before saving.
#include "appserver/db/Database.h"
#include "billing/Razao.h"
#include "billing/manutencao/CadastroDeContasAReceber.h"
#include "billing/server/RazaoNoBanco.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace cv;
using data::Param;

namespace cadastrocr {

// Given to the server as its clock and reused as the date of the receipt in the deletion test, so
// both fall on the same moment.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));
// The Cnpj the client look-up hands to the screen, expected again in the stored invoice.
constexpr auto Cliente = "61.234.567/0001-17";

// Each test starts with a server whose M01 and P01 series hold no invoices, which is why the
// expected numbers and counts can be written as constants.
class CadastroDeContasAReceber : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
        // The branch decides the series: with 01, manual invoices go to M01 and pre-invoices to
        // P01. The login ends up in the text of the history line.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.NomeFantasia = QStringLiteral("TRANSPORTES DEMO");
        tela = new billing::TForm_CadastroDeContasAReceber(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
        // Replaces the client search with a fixed answer, so a new invoice gets its client without
        // a window waiting for a choice. It must be set before the first Novo.
        tela->consultaCliente = [] { return QLatin1String(Cliente); };
        tela->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The screen uses two brokers of the fixture f, so it is destroyed before the server. A
        // QPointer that is already null makes this delete do nothing.
        delete tela.data();
        db = {};
        f.reset();
    }
    // Returns the first value of a query as trimmed text, so padded columns compare equal to plain
    // literals; counts are compared as text too.
    QString texto(const QString &s, const data::Params &ps = {}) { return db->scalar(s, ps).toString().trimmed(); }
    double numero(const QString &s, const data::Params &ps = {}) { return db->scalar(s, ps).toDouble(); }
    // The clerk's road: new, client, value, fine and rate, leaving the value edit.
    bool entra(double valor, double multa, double juros, bool pre = false)
    {
        // The kind is chosen before Novo, so that the new invoice starts out as a pre-invoice and
        // is stored in series P01 instead of M01.
        if (pre)
            tela->RadioButton_PreFatura->setChecked(true);
        tela->Novo();
        data::ClientDataSet *cr = tela->ClientDataSet_ContaReceber;
        // Values go straight into the dataset that the edits are bound to. Fine and rate come
        // before the value is left, because the instalment's amounts are worked out from them at
        // that point.
        cr->fieldByName(QStringLiteral("ValorDaFatura"))->setValue(valor);
        cr->fieldByName(QStringLiteral("MultaPorAtraso"))->setValue(multa);
        cr->fieldByName(QStringLiteral("TaxaDeJurosAoDia"))->setValue(juros);
        // Setting fields moves no focus, so the exit handler is called by hand. When it returns
        // true the invoice is already stored: the tests query the tables right after it, with no
        // Confirmar in between.
        return tela->AoSairDoValor();
    }
    // Read from the dataset, where the number given by the server arrives after saving.
    QString numeroNaTela() { return tela->ClientDataSet_ContaReceber->fieldByName(QStringLiteral("Fatura"))->asString().trimmed(); }

    test::BancoDoTeste banco{"cvcadcr_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    QPointer<billing::TForm_CadastroDeContasAReceber> tela;
    ui::RecordingMessageSink sink;
};

// Follows one invoice of each kind from the screen into the tables: header, instalment, account
// line and history.
TEST_F(CadastroDeContasAReceber, aManualInvoiceAndAPreInvoiceAreStoredWithTheServersNumbers)
{
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Contas a Receber"));
    ASSERT_TRUE(entra(1234.56, 2, 0)) << sink.texts().join(u'\n').toStdString();
    const QString m = numeroNaTela();
    // The first number of an empty series, padded to eight digits.
    EXPECT_EQ(m, QStringLiteral("00000001"));
    EXPECT_EQ(tela->DBEdit_Fatura->text().trimmed(), m);
    // Only the number is bound; the series stays in each query, because the pre-invoice below
    // receives the same number in P01.
    const data::Params k{Param{QStringLiteral("F"), m}};
    // Joins four columns into one text, so a single comparison checks series, company, client and
    // account together.
    EXPECT_EQ(texto(QStringLiteral("Select SerieDaFatura || '/' || Empresa || '/' || Cnpj || '/' || Conta from CONTARECEBER where Fatura=:F "
                                   "and SerieDaFatura='M01'"), k),
              QStringLiteral("M01/01/61.234.567/0001-17/") + tela->conta());
    // the account of "RECEBIMENTO DE FATURA MANUAL" the demo configures for the branch
    EXPECT_EQ(tela->conta(), texto(QStringLiteral("Select IdPlanoDeConta from LancamentoAutomaticoContaECusto where Filial='01' and "
                                                  "TipoDeLancamento='RECEBIMENTO DE FATURA MANUAL'")).left(4));
    // The fine is a percentage of the invoice: 1234.56 * 2 / 100 = 24.6912, stored rounded to
    // 24.69.
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("Select ValorDaMulta from CONTARECEBERDUPLICATA where Fatura=:F and SerieDaFatura='M01'"), k), 24.69);
    EXPECT_EQ(texto(QStringLiteral("Select count(*) from CONTARECEBERDUPLICATA where Fatura=:F and SerieDaFatura='M01'"), k), QStringLiteral("1"));
    // The instalment takes the bearer on which the screen's bearer list is positioned.
    EXPECT_EQ(texto(QStringLiteral("Select Portador from CONTARECEBERDUPLICATA where Fatura=:F and SerieDaFatura='M01'"), k),
              tela->ClientDataSet_Portador->fieldByName(QStringLiteral("CodigoDaConta"))->asString().trimmed());
    // The instalment's account opens with line code 001, a debit of the full value.
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("Select Debito from CONTARECEBERDUPLICATACC where Fatura=:F and SerieDaFatura='M01' and "
                                           "CodigoDeLancamento='001'"), k),
                     1234.56);
    EXPECT_EQ(texto(QStringLiteral("Select Observacao from ContaReceberHistorico where Fatura=:F and SerieDaFatura='M01'"), k),
              QStringLiteral("DUPLICATA EMITIDA MANUALMENTE PELO USUARIO MASTER (NAO POSSUI CONHECIMENTO RELACIONADO)"));
    // the empty line waits for the user, and is not stored
    EXPECT_TRUE(tela->ClientDataSet_Historico->isEditing());

    // The daily rate is a percentage as well: 1000.00 * 0.033 / 100 = 0.33 a day.
    ASSERT_TRUE(entra(1000.00, 0, 0.033, true)) << sink.texts().join(u'\n').toStdString();
    // Number 1 again: pre-invoices are counted in their own series, apart from the manual invoice
    // saved above.
    EXPECT_EQ(numeroNaTela(), QStringLiteral("00000001"));
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("Select ValorJurosAoDia from CONTARECEBERDUPLICATA where SerieDaFatura='P01'")), 0.33);
    // Unlike a manual invoice, a pre-invoice gets no history line.
    EXPECT_EQ(texto(QStringLiteral("Select count(*) from ContaReceberHistorico where SerieDaFatura='P01'")), QStringLiteral("0"));
}

// The first part stops at the value edit; the table then drives Confirmar through one refusal
// after another; the last part asks for a copy too early.
TEST_F(CadastroDeContasAReceber, aZeroValueAndTheConfirmChecksStopBeforeTheServer)
{
    EXPECT_FALSE(entra(0, 0, 0));
    EXPECT_EQ(sink.texts().value(0), QStringLiteral("Valor da Fatura inválido."));
    // One refusal: a label for the trace, the change that spoils a valid invoice, and the message
    // expected first.
    struct Caso { const char *nome; std::function<void(billing::TForm_CadastroDeContasAReceber *)> muda; const char *mensagem; };
    // Each entry starts from the same valid invoice of 100.00 with one instalment of 100.00. In
    // "no value" the zero also differs from the instalment, so its expected message shows that the
    // value is checked before the two are compared.
    const Caso casos[] = {
        {"no company", [](auto *t) { t->ClientDataSet_ContaReceber->fieldByName(QStringLiteral("Empresa"))->setValue(QString()); }, "Informe a Filial"},
        {"no bearer", [](auto *t) {
             // The instalment was already posted by the loop, so it has to be reopened and posted
             // again; the header is still being edited and takes a new value directly.
             t->ClientDataSet_Duplicata->edit();
             t->ClientDataSet_Duplicata->fieldByName(QStringLiteral("Portador"))->setValue(QString());
             t->ClientDataSet_Duplicata->post();
         }, "Deve ser informado um portador para este Título"},
        {"no value", [](auto *t) { t->ClientDataSet_ContaReceber->fieldByName(QStringLiteral("ValorDaFatura"))->setValue(0.0); },
         "Entre com o Valor da Fatura"},
        {"instalment differs", [](auto *t) { t->ClientDataSet_ContaReceber->fieldByName(QStringLiteral("ValorDaFatura"))->setValue(50.0); },
         "Ocorreu inconcistência entre o Valor da Fatura e o Valor da Duplicataq"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared for each case, so that index 0 is the message of this case and not of the one
        // before.
        sink.clear();
        // an invoice whose instalment was built, not yet sent
        tela->Novo();
        data::ClientDataSet *cr = tela->ClientDataSet_ContaReceber;
        cr->fieldByName(QStringLiteral("ValorDaFatura"))->setValue(100.0);
        // The instalment is put together by hand, because leaving the value edit would store the
        // invoice, and these checks concern one that has not been sent.
        data::ClientDataSet *dup = tela->ClientDataSet_Duplicata;
        dup->append();
        dup->fieldByName(QStringLiteral("Empresa"))->setValue(QStringLiteral("01"));
        // The instalment carries the header's company, number and series, so the two belong
        // together and only the case's own change is wrong.
        dup->fieldByName(QStringLiteral("Fatura"))->setValue(cr->fieldByName(QStringLiteral("Fatura"))->asString());
        dup->fieldByName(QStringLiteral("SerieDaFatura"))->setValue(QStringLiteral("M01"));
        dup->fieldByName(QStringLiteral("Ordem"))->setValue(QStringLiteral("001/001"));
        dup->fieldByName(QStringLiteral("Portador"))->setValue(QStringLiteral("051"));
        dup->fieldByName(QStringLiteral("ValorDaDuplicata"))->setValue(100.0);
        dup->post();
        // The changes in the table set header fields without opening the record, so the header
        // must be in edit state before one runs.
        if (!cr->isEditing())
            cr->edit();
        c.muda(tela);
        EXPECT_FALSE(tela->Confirmar());
        EXPECT_EQ(sink.texts().value(0), QString::fromUtf8(c.mensagem));
        // No case may leave a row behind; a stored invoice would also show up in the count of the
        // cases that follow.
        EXPECT_EQ(texto(QStringLiteral("Select count(*) from CONTARECEBER where SerieDaFatura='M01'")), QStringLiteral("0"));
        // Drops the pending header and instalment, so the next Novo starts from nothing.
        tela->Cancelar();
    }
    // the copy of an invoice not saved yet
    sink.clear();
    tela->Novo();
    tela->CopiaDeFatura();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Você precisa Gravar a Fatura para poder Imprimir..."));
}

// The receipt is recorded behind the screen's back, so the screen still holds the invoice as it
// was before, and the refusal appears only on confirming.
TEST_F(CadastroDeContasAReceber, anInvoiceWithAReceiptCannotBeDeleted)
{
    ASSERT_TRUE(entra(500.00, 0, 0)) << sink.texts().join(u'\n').toStdString();
    const QString m = numeroNaTela();
    {
        // Uses the ledger classes directly on the fixture's connection. The commit and the end of
        // the block close the transaction before the screen sends its deletion, so the server
        // finds the receipt already there.
        db::Transaction tx(*db);
        billing::server::RazaoNoBanco repositorio(*db, Agora);
        billing::Razao razao(repositorio, QStringLiteral("MASTER"));
        billing::Fatura fat = razao.abre(billing::ChaveDaFatura{QStringLiteral("01"), m, QStringLiteral("M01")});
        // A part payment, 100.00 of 500.00: a single receipt is enough to block deletion, even
        // with the invoice still open.
        razao.lanca(fat, QStringLiteral("001/001"), QLatin1String(billing::lancamento::Recebimento), Agora, 0, 100.00);
        tx.commit();
    }
    // Saving leaves an empty history line in edit; it is discarded so that the deletion starts
    // with nothing half entered.
    tela->ClientDataSet_Historico->cancel();
    sink.clear();
    // The answer has to be set beforehand, because the question is asked inside Excluir.
    sink.answerYes();
    // Returns true although the deletion will fail: at this point the user has only agreed to it.
    // Confirmar is what sends it.
    ASSERT_TRUE(tela->Excluir());
    EXPECT_EQ(sink.texts().value(0), QStringLiteral("Deseja excluir esta Conta ?"));
    sink.clear();
    EXPECT_FALSE(tela->Confirmar());
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Somente faturas lançadas manualmente, sem baixa e não impressas, podem ser alteradas"));
    EXPECT_EQ(texto(QStringLiteral("Select count(*) from CONTARECEBER where SerieDaFatura='M01'")), QStringLiteral("1"));
    // Both account lines survive, the opening debit and the receipt, so the refused deletion
    // removed nothing in part.
    EXPECT_EQ(texto(QStringLiteral("Select count(*) from CONTARECEBERDUPLICATACC where SerieDaFatura='M01'")), QStringLiteral("2"));
}

} // namespace cadastrocr
