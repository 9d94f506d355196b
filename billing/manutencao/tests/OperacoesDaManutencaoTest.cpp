// The maintenance screen's footer offscreen against the in-process server on SQLite or
// PostgreSQL: the operations act on the instalment the navigator shows with the bearer loaded
// with the invoice, mirror their entries at once (display only: the next load shows the stored
// rows), rebuild their lists, show the server's refusals, and a cancellation or a change of
// payer that the user does not complete sends nothing. With CARROVELOX_CAPTURAS set, the
// screen is saved there as a picture.
#include "appserver/db/Database.h"
#include "billing/tests/LayoutsTrocados.h"
#include "billing/ImprimeFatura.h"
#include "billing/manutencao/ManutencoaDeFatura.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

using namespace cv;
using data::Param;
using data::Params;

namespace {

// Set as the server fixture's clock, and the base for the dates the fixture stores. The due-date
// picker is compared with this day too, so the tests give the same result whatever day they run.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));
constexpr auto Cliente = "44.555.666/0001-77";

Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }
// Names the field type outright, which p leaves at the Param's default. The dates stored here go
// through this one.
Param d(const char *n, const QDateTime &v) { return Param{QLatin1String(n), v, data::FieldType::DateTime}; }
// The literals hold accents, as in "Instrução" or "Não". Reading them as Latin-1 would turn each
// accented letter into two characters, and both the choices in the combo box and the compared
// messages would stop matching.
QString s(const char *t) { return QString::fromUtf8(t); }

// Builds one invoice, 00000888 of series F01, worth 250 in two open instalments of 100 and 150,
// and opens the real form on it. The tests call the form's methods directly, then compare three
// things: the messages in `sink`, the rows the form shows and the rows stored in the database. The
// instalments differ in amount, bearer and bank so that acting on the wrong one shows up in a
// figure or a list.
class OperacoesDaManutencao : public ::testing::Test {
public:
    // SetUp stores this name in the configuration before it creates the form. GoogleTest calls
    // SetUp once the object is fully constructed, so an override in a derived fixture is the one
    // that runs.
    virtual QString instalacao() const { return s("DEMONSTRACAO"); }
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
        // Config() is one shared object that outlives a test, and some tests change it, as the one
        // that sets Cancela to NAO. The fields are therefore written again for each test instead
        // of relying on what the last one left.
        shell::TConfig &c = shell::Config();
        c.Login = s("MASTER");
        c.Filial = s("01");
        c.Cancela = s("SIM");
        c.NomeFantasia = instalacao();
        c.Empresa = s("01");
        db->exec(s("Insert into CLIENTE (Cnpj, RazaoSocial) values (:C, 'METALURGICA DO TESTE LTDA')"), {p("C", s(Cliente))});
        // the first instalment's bearer is of bank 777, the second's of bank 778
        for (const auto &[codigo, banco] : {std::pair{"771", "777"}, std::pair{"772", "778"}})
            db->exec(s("Insert into CONTABANCARIA (CodigoDaConta, Tipo, Descricao, Banco, DigitoDoBanco, Agencia, DigitoDaAgencia, "
                       "ContaCorrente, DigitoDaContaCorrente, Empresa, Filial) values (:C, 'BANCO', :D, :B, '7', '1234', '5', '98765', '4', "
                       "'01', '01')"),
                     {p("C", s(codigo)), p("D", s("CONTA ") + s(codigo)), p("B", s(banco))});
        // One instruction for each bank, so the content of the instruction list tells which bank
        // the form used. Inside the loop `banco` is the bank's code and hides the fixture's
        // database member of that name.
        for (const auto &[banco, codigo, texto] : {std::tuple{"777", "04", "CONCESSAO DE ABATIMENTO"}, std::tuple{"778", "09", "PROTESTAR"}})
            db->exec(s("Insert into BANCOOCORRENCIAREMESSA (Banco, Codigo, Descricao) values (:B, :C, :D)"),
                     {p("B", s(banco)), p("C", s(codigo)), p("D", s(texto))});
        db->exec(s("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, Desconto, Refaturado, "
                   "SituacaoImpressao, SituacaoDaFatura) values ('01', '00000888', 'F01', :C, :D, :D, 250, 0, 0, 'FATURA IMPRESSA', 'ATIVA')"),
                 {p("C", s(Cliente)), d("D", Agora.addDays(-20))});
        // Counts the instalments from 1 and picks due date and bank: the first falls due 10 days
        // after Agora, on 29 December, with bank 777, the second 20 days after, on 8 January, with
        // bank 778.
        int n = 0;
        for (const auto &[ordem, valor, portador] : {std::tuple{"001/002", 100.0, "771"}, std::tuple{"002/002", 150.0, "772"}}) {
            ++n;
            // :A fills both the value and the balance, so each instalment starts with nothing
            // paid.
            db->exec(s("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, ValorDaDuplicata, Saldo, "
                       "Desconto, Acrescimo, Portador, Banco, SituacaoDaDuplicata) values ('01', '00000888', 'F01', :O, :V, :A, :A, 0, 0, :P, "
                       ":B, 'ABERTA')"),
                     {p("O", s(ordem)), d("V", Agora.addDays(10 * n)), p("A", valor), p("P", s(portador)),
                      p("B", s(n == 1 ? "777" : "778"))});
            // The opening debit equals the instalment's value, so debits less credits agree with
            // the balance from the start. Its order 001 makes 002 the next entry's order.
            db->exec(s("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, CodigoDeLancamento, "
                       "DataDoProcessamento, DataDoLancamento, Debito, Credito, Estornado) values ('01', '00000888', 'F01', :O, '001', '001', "
                       ":D, :D, :A, 0, 'NAO')"),
                     {p("O", s(ordem)), d("D", Agora.addDays(-20)), p("A", valor)});
        }
        tela = new billing::TForm_ManutencoaDeFatura(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
        tela->resize(1200, 760);
        tela->show();
        QCoreApplication::processEvents();
        // setText does not emit editingFinished, so the exit handler is called by hand, as if the
        // user had left the field. 888 typed without zeros has to find 00000888.
        tela->Edit_Fatura->setText(s("888"));
        tela->Edit_FaturaExit();
        // A fatal failure in SetUp keeps the test body from running, so the tests may take a
        // loaded invoice for granted.
        ASSERT_TRUE(tela->faturaCarregada());
        // Drops whatever was shown while loading, so that index 0 in a test is the first message
        // of that test.
        sink.clear();
    }
    // The form goes first because it works through brokers that belong to the server fixture, then
    // the connection handle, then the fixture itself. It also runs when SetUp stopped early:
    // deleting a null form and resetting an empty pointer do nothing.
    void TearDown() override
    {
        delete tela.data();
        db = {};
        f.reset();
    }
    // Returns one value as trimmed text, so padding in a character column does not spoil a
    // comparison.
    QString v(const char *sql) { return db->scalar(s(sql)).toString().trimmed(); }
    // If the combo box is not editable, a text that matches no item leaves the choice as it was. A
    // misspelt operation would then go unnoticed here and the test would run on the previous
    // panel.
    void escolhe(const char *tipo) { tela->ComboBox_Manutencao->setCurrentText(s(tipo)); }
    QStringList itens(QComboBox *c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
    // The current instalment's entries as the grid shows them.
    QString lancamentos()
    {
        QStringList l;
        data::ClientDataSet *cc = tela->ClientDataSet_DuplicataCC;
        // Each row reads "order code debit/credit", and rows are joined with "; ". A mirrored row
        // has no order yet, so its text starts with a blank and two blanks follow the semicolon:
        // "001 001 150.00/0.00;  002 0.00/150.00". The loop moves the form's own dataset and
        // leaves it past the last row.
        for (cc->first(); !cc->eof(); cc->next())
            l << cc->fieldByName(s("OrdemDeLancamento"))->asString().trimmed() + u' ' + cc->fieldByName(s("CodigoDeLancamento"))->asString().trimmed()
                     + u' ' + QString::number(cc->fieldByName(s("Debito"))->asFloat(), 'f', 2) + u'/'
                     + QString::number(cc->fieldByName(s("Credito"))->asFloat(), 'f', 2);
        return l.join(s("; "));
    }

    // Declared before the server fixture and the connection: members are destroyed in reverse
    // order, so the database outlasts both.
    test::BancoDoTeste banco{"cvopfat_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Turns null by itself if the form is deleted elsewhere, which keeps the delete in TearDown
    // from running twice on one object.
    QPointer<billing::TForm_ManutencoaDeFatura> tela;
    // Keeps the texts in the order shown, questions included, and gives the queued answers in
    // turn. An answer has to be queued before the call that asks for it.
    ui::RecordingMessageSink sink;
};

TEST_F(OperacoesDaManutencao, theFooterOpensOnDiscountAndShowsOnlyTheChosenPanel)
{
    EXPECT_EQ(tela->ComboBox_Manutencao->count(), 12);
    EXPECT_EQ(tela->ComboBox_Manutencao->itemText(0), s("Cancelar"));
    EXPECT_EQ(tela->ComboBox_Manutencao->itemText(11), s("Reverter Sacado"));
    EXPECT_EQ(tela->ComboBox_Manutencao->currentText(), s("Desconto"));
    EXPECT_EQ(tela->Paineis->currentWidget()->objectName(), s("Panel_Desconto"));
    escolhe("Alterar Vencimento");
    EXPECT_EQ(tela->Paineis->currentWidget()->objectName(), s("Panel_Vencimento"));
    EXPECT_EQ(tela->DateTimePicker_Vencimento->date(), Agora.date());
}

// The second instalment is shown while the first one's bearer was loaded with the invoice. The
// instruction list must follow the loaded bearer, the discount the instalment shown.
TEST_F(OperacoesDaManutencao, operationsActOnTheShownInstalmentWithTheBearerLoadedWithTheInvoice)
{
    tela->ClientDataSet_Duplicata->next();
    ASSERT_EQ(tela->daDuplicata("Ordem"), s("002/002"));
    // the instructions of the bank of the bearer loaded with the invoice (771, bank 777)
    escolhe("Instrução");
    // Had the form used the shown instalment's own bearer, 772 of bank 778, the list would hold
    // 09-PROTESTAR instead.
    EXPECT_EQ(itens(tela->ComboBox_Instrucao), (QStringList{s("04-CONCESSAO DE ABATIMENTO")}));

    escolhe("Desconto");
    // One cent above the balance of 150 is refused, and exactly 150.00 is accepted below, which
    // fixes the limit as inclusive. Since 150.00 is more than the first instalment's 100, its
    // acceptance also shows that the second one's balance is used.
    tela->CurrencyEdit_Desconto->setValue(150.01);
    EXPECT_FALSE(tela->Desconto());
    EXPECT_EQ(sink.texts().value(0), s("Desconto Concedido é maior que o Saldo da Duplicata"));
    sink.clear();
    tela->CurrencyEdit_Desconto->setValue(150.00);
    sink.answerYes();
    EXPECT_TRUE(tela->Desconto());
    // stored on the instalment shown
    EXPECT_EQ(v("Select Saldo || '/' || SituacaoDaDuplicata from CONTARECEBERDUPLICATA where Ordem='002/002'").left(1), s("0"));
    // The first instalment still has its opening debit alone, so the discount did not land there.
    EXPECT_EQ(v("Select Count(*) from CONTARECEBERDUPLICATACC where Ordem='001/002'"), s("1"));
    // mirrored at once, never sent back
    EXPECT_EQ(lancamentos().toStdString(), "001 001 150.00/0.00;  002 0.00/150.00");
    EXPECT_DOUBLE_EQ(tela->valorDaDuplicata("Saldo"), 0.0);
    // The mirrored rows must not count as pending changes of the invoice dataset, or a later
    // update could send to the server what it has already stored.
    EXPECT_EQ(tela->ClientDataSet_Fatura->changeCount(), 0);
    // the next load shows the stored rows
    tela->Edit_Fatura->setText(s("00000888"));
    tela->PesquisaPorFatura();
    // The load starts again at the first instalment, so the test steps to the second before
    // comparing.
    tela->ClientDataSet_Duplicata->next();
    // Same entries as the mirror, but the discount now carries the order 002 it was stored with.
    EXPECT_EQ(lancamentos().toStdString(), "001 001 150.00/0.00; 002 002 0.00/150.00");
    EXPECT_EQ(tela->daDuplicata("SituacaoDaDuplicata"), s("LIQUIDADA"));
}

TEST_F(OperacoesDaManutencao, aReversalIsMirroredAndLeavesTheList)
{
    tela->CurrencyEdit_Desconto->setValue(30);
    sink.answerYes();
    ASSERT_TRUE(tela->Desconto());
    escolhe("Estornar Lançamento");
    // The opening debit is not offered, only the discount. The label shows order 002, which the
    // mirrored row lacks, so it comes from the stored entry and not from the grid's row.
    EXPECT_EQ(itens(tela->ComboBox_Lancamento), (QStringList{s("002-002-DESCONTO NA FATURA - R$ 30,00")}));
    EXPECT_TRUE(tela->Button_Estornar->isEnabled());
    sink.clear();
    // The list is filled with nothing selected, so a reversal without a choice is stopped with a
    // message before any question is asked.
    EXPECT_FALSE(tela->Estornar());
    EXPECT_EQ(sink.texts().value(0), s("Escolha o Item que deverá ser Estornado..."));
    tela->ComboBox_Lancamento->setCurrentIndex(0);
    sink.answerYes();
    EXPECT_TRUE(tela->Estornar());
    // The reversal does not remove the discount but adds a debit of the same amount under code
    // 009. The balance goes 100 - 30 = 70, then 70 + 30 = 100. Both new rows are mirrored and so
    // have no order.
    EXPECT_EQ(lancamentos().toStdString(), "001 001 100.00/0.00;  002 0.00/30.00;  009 30.00/0.00");
    EXPECT_DOUBLE_EQ(tela->valorDaDuplicata("Saldo"), 100.0);
    // Neither the reversed discount nor the reversal entry itself may be offered again, which
    // leaves the list empty and the button disabled.
    EXPECT_TRUE(itens(tela->ComboBox_Lancamento).isEmpty());
    EXPECT_FALSE(tela->Button_Estornar->isEnabled());
    EXPECT_EQ(v("Select Saldo from CONTARECEBERDUPLICATA where Ordem='001/002'").left(3), s("100"));
    // every load empties the lists
    escolhe("Mudança de Portador");
    // All accounts but the current bearer, 771. The count is asked of the table, so the check does
    // not depend on how many accounts the database holds.
    EXPECT_EQ(itens(tela->ComboBox_NovoPortador).size(), db->scalar(s("Select Count(*) from CONTABANCARIA where CodigoDaConta<>'771'")).toInt());
    tela->PesquisaPorFatura();
    EXPECT_TRUE(itens(tela->ComboBox_NovoPortador).isEmpty());
}

TEST_F(OperacoesDaManutencao, theServersRefusalIsShownAndNothingIsMirrored)
{
    // another workstation cancelled the invoice after this one loaded it
    db->exec(s("Update CONTARECEBER set SituacaoDaFatura='CANCELADA' where Fatura='00000888'"));
    tela->CurrencyEdit_Desconto->setValue(10);
    sink.answerYes();
    EXPECT_FALSE(tela->Desconto());
    // Index 0 is the confirmation, answered with yes. The refusal comes after it, from the server,
    // because the form still holds the invoice as it was before the update above.
    EXPECT_EQ(sink.texts().value(1), s("Fatura não esta mais Diponível para Lançamentos..."));
    EXPECT_EQ(lancamentos().toStdString(), "001 001 100.00/0.00");
    EXPECT_DOUBLE_EQ(tela->valorDaDuplicata("Saldo"), 100.0);
}

TEST_F(OperacoesDaManutencao, aUserDecliningToNameAnotherUserCancelsNothingAndSeesNothingMore)
{
    // Changed after the form was opened: the right is looked up when the operation runs, not when
    // the screen is built.
    shell::Config().Cancela = s("NAO");
    escolhe("Cancelar");
    sink.answerNo();
    EXPECT_FALSE(tela->Cancelar());
    // The whole list is compared, so a second message after the "no" would fail the test.
    EXPECT_EQ(sink.texts(), (QStringList{s("Seu usuário não esta configurado para executar \rresta operação! Deseja usar outro usuário?")}));
    EXPECT_EQ(v("Select SituacaoDaFatura from CONTARECEBER where Fatura='00000888'"), s("ATIVA"));
    // with the right, the cancellation goes through and is shown
    shell::Config().Cancela = s("SIM");
    sink.clear();
    sink.answerYes();
    EXPECT_TRUE(tela->Cancelar());
    EXPECT_EQ(v("Select SituacaoDaFatura from CONTARECEBER where Fatura='00000888'"), s("CANCELADA"));
    EXPECT_EQ(tela->daFatura("SituacaoDaFatura"), s("CANCELADA"));
    // Index 0 is the question answered with yes, index 1 the notice of success.
    EXPECT_EQ(sink.texts().value(1), s("Fatura Cancelada Corretamente"));
}

TEST_F(OperacoesDaManutencao, reverterWithNoClientFoundSendsNothing)
{
    escolhe("Reverter Sacado");
    tela->MaskEdit_Cnpj->setText(s("99999999000199"));
    // The exit handler asks whether to search by name when the number matches no client. The "no"
    // is queued first and leaves the form without a client.
    sink.answerNo();
    tela->MaskEdit_CnpjExit();
    EXPECT_EQ(sink.texts().value(0), s("Cliente não Encontrado...Desseja Pesquisar por Razão Social?"));
    sink.clear();
    EXPECT_FALSE(tela->ReverterSacado());
    // The form stops before any confirmation: the list holds this message alone, and the invoice
    // and its history stay untouched.
    EXPECT_EQ(sink.texts(), (QStringList{s("Cliente não Encontrado...")}));
    EXPECT_EQ(v("Select Cnpj from CONTARECEBER where Fatura='00000888'"), s(Cliente));
    EXPECT_EQ(v("Select Count(*) from ContaReceberHistorico where Fatura='00000888'"), s("0"));
    // a registered client: sent, stored and recorded
    db->exec(s("Insert into CLIENTE (Cnpj, RazaoSocial) values ('11.111.111/0001-91', 'OUTRO PAGADOR LTDA')"));
    // Typed as bare digits, stored with punctuation: 11111111000191 must find 11.111.111/0001-91.
    tela->MaskEdit_Cnpj->setText(s("11111111000191"));
    tela->MaskEdit_CnpjExit();
    sink.clear();
    sink.answerYes();
    EXPECT_TRUE(tela->ReverterSacado());
    EXPECT_EQ(sink.texts().value(0), s("Confirma a Reverção de Sacado para o Cliente OUTRO PAGADOR LTDA?"));
    EXPECT_EQ(v("Select Cnpj from CONTARECEBER where Fatura='00000888'"), s("11.111.111/0001-91"));
    const QString pasta = qEnvironmentVariable("CARROVELOX_CAPTURAS");
    if (!pasta.isEmpty())
        tela->grab().save(QDir(pasta).filePath(s("manutencao-rodape.png")));
}

// The installation that turns pre-invoices into invoices.
class PreFaturaNaManutencao : public OperacoesDaManutencao {
public:
    // In the configuration before the form is built, so the form already sees this installation
    // when it decides on its tabs.
    QString instalacao() const override { return s("VRK TRANSPORTES"); }
    void SetUp() override
    {
        OperacoesDaManutencao::SetUp();
        // A fatal failure or a skip in the base SetUp returns only from that function. Without
        // this test the inserts below would run on a connection that may never have been opened.
        if (HasFatalFailure() || IsSkipped())
            return;
        db->exec(s("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Emissao, ValorDaFatura, Desconto, Refaturado, "
                   "SituacaoDaFatura) values ('01', '00000500', 'P01', :C, :D, 300, 0, 0, 'ATIVA')"),
                 {p("C", s(Cliente)), d("D", Agora.addDays(-3))});
        // The 300 is split into two instalments of 150, so a list with one row per instalment
        // shows this single pre-invoice twice.
        for (const char *ordem : {"001/002", "002/002"}) {
            db->exec(s("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, ValorDaDuplicata, Saldo, "
                       "Desconto, Portador, SituacaoDaDuplicata) values ('01', '00000500', 'P01', :O, :V, 150, 150, 0, '771', 'ABERTA')"),
                     {p("O", s(ordem)), d("V", Agora.addDays(20))});
            db->exec(s("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, CodigoDeLancamento, "
                       "Debito, Credito, Estornado) values ('01', '00000500', 'P01', :O, '001', '001', 150, 0, 'NAO')"),
                     {p("O", s(ordem))});
        }
        // the service invoices: 00000123 of the pre-invoice's client, 00000124 of another payer
        db->exec(s("Insert into CLIENTE (Cnpj, RazaoSocial) values ('22.222.222/0001-91', 'OUTRO TOMADOR LTDA')"));
        for (const auto &[controle, numero, pagador] : {std::tuple{"000000004401", "00000123", Cliente},
                                                        std::tuple{"000000004402", "00000124", "22.222.222/0001-91"}}) {
            db->exec(s("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, Empresa, FilialOrigem, FilialDestino, "
                       "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjResponsavelPeloFrete, FreteTotal, SituacaoDaImpressaoDoCtrc) "
                       "values ('01', :K, '01', '01', '01', '02', 'NFST', :N, :D, :P, 300.5, 'DOCUMENTO IMPRESSO')"),
                     {p("K", s(controle)), p("N", s(numero)), d("D", Agora.addDays(-1)), p("P", s(pagador))});
            db->exec(s("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :K, '001')"),
                     {p("K", s(controle))});
        }
    }
    // The input box answers each of `numeros` in turn.
    std::unique_ptr<ui::ScopedModalRunner> digita(QStringList numeros)
    {
        // The answers are in force only while the returned object lives, so the caller keeps it in
        // a variable around the call. The lambda owns its copy of the list and is mutable because
        // each question takes one number from it.
        return std::make_unique<ui::ScopedModalRunner>([this, numeros](QDialog &d) mutable {
            auto *pergunta = qobject_cast<QInputDialog *>(&d);
            // Another kind of dialog, or a question beyond the last number, is cancelled. A form
            // that asks once too often thus ends its operation instead of waiting for an answer
            // that never comes.
            if (!pergunta || numeros.isEmpty())
                return int(QDialog::Rejected);
            perguntas << pergunta->windowTitle() + u'|' + pergunta->labelText();
            pergunta->setTextValue(numeros.takeFirst());
            return int(QDialog::Accepted);
        });
    }
    QStringList perguntas;
};

TEST_F(PreFaturaNaManutencao, aNonPreInvoiceIsRefusedAndANumberIsReaskedAndPadded)
{
    ASSERT_NE(tela->TabSheet_PreFatura, nullptr);
    // the invoice loaded on the look-up is no pre-invoice
    EXPECT_FALSE(tela->TransformarEmFatura());
    EXPECT_EQ(sink.texts(), (QStringList{s("Este documento não é uma Pré-Fatura...")}));
    // the list of pre-invoices, one row per instalment
    tela->PageControl_PreFatura->setCurrentWidget(tela->TabSheet_ListaPreFatura);
    // Showing the tab loads the list. Invoice 00000888 is not in it.
    ASSERT_EQ(tela->ClientDataSet_PreFatura->recordCount(), 2);
    tela->PageControl->setCurrentWidget(tela->TabSheet_PreFatura);
    const QString pasta = qEnvironmentVariable("CARROVELOX_CAPTURAS");
    if (!pasta.isEmpty())
        tela->grab().save(QDir(pasta).filePath(s("pre-fatura.png")));
    sink.clear();
    {
        // 12X is not a number, so the form complains and asks again. That makes two questions, but
        // only one confirmation to answer.
        auto r = digita({s("12X"), s("124")});
        sink.answerYes();
        EXPECT_FALSE(tela->TransformarEmFatura());
    }
    EXPECT_EQ(perguntas.value(0), s("Néumero da Nota |Informe o número da NFST desta Pré-Fatura"));
    EXPECT_EQ(perguntas.size(), 2);
    // 124 read as 00000124: found, confirmed, and refused for its payer
    ASSERT_EQ(sink.texts().size(), 3);
    EXPECT_EQ(sink.texts().value(0), s("Informe apenas número para este campo!"));
    EXPECT_TRUE(sink.texts().value(1).startsWith(s("Confirma a transformação da Pré-Fauta nº P01-00000500?\rCliente OUTRO TOMADOR LTDA")));
    EXPECT_EQ(sink.texts().value(2), s("Nota Fiscal de Serviço é referente ao CNPJ nº 22.222.222/0001-91 não será possível devido ao CNPJ da "
                                       "Pré-Fatura 44.555.666/0001-77 ser diferente!"));
    EXPECT_EQ(v("Select SituacaoDaFatura from CONTARECEBER where Fatura='00000500'"), s("ATIVA"));
}

TEST_F(PreFaturaNaManutencao, theServiceInvoiceBecomesTheInvoiceWhoseNumberTheResultGives)
{
    tela->PageControl_PreFatura->setCurrentWidget(tela->TabSheet_ListaPreFatura);
    // The print module takes its broker from a global setting, not from the form, so it has to be
    // set before the new invoice is printed.
    billing::DefineBrokerDaFatura(&f->broker(remote::identity::Faturamento));
    QStringList impressas;
    test::LayoutsTrocados layouts;
    // Stands in for the layout and notes which invoice it was given, so nothing is drawn.
    // `layouts` is declared after `impressas` and is therefore destroyed before the list its
    // callback writes to.
    layouts.troca(s("0000"), [&impressas](const billing::DadosDaFatura &dados, const billing::PedidoDaFatura &) {
        impressas << dados.fatura.texto(s("SerieDaFatura")).trimmed() + u'-' + dados.fatura.texto(s("Fatura")).trimmed();
        return billing::ResultadoDaFatura{billing::ResultadoDaFatura::Situacao::Visualizada, {}, {}};
    });
    {
        auto r = digita({s("123")});
        sink.answerYes();   // the confirmation
        sink.answerYes();   // the print
        EXPECT_TRUE(tela->TransformarEmFatura());
    }
    // The print form is released and the broker taken back before the first ASSERT, since a failed
    // one leaves the test at once and the global would keep pointing at a broker of this fixture.
    billing::LiberaForm_Fat();
    billing::DefineBrokerDaFatura(nullptr);
    ASSERT_EQ(sink.texts().size(), 2);
    const QString aviso = sink.texts().value(1);
    EXPECT_TRUE(aviso.startsWith(s("Operacão Realizada com Sucesso, o número da Fatura é F01-"))) << aviso.toStdString();
    // Skips the four characters of "F01-" and takes the eight digits after them: "F01-00000889"
    // would give 00000889.
    const QString numero = aviso.mid(aviso.indexOf(s("F01-")) + 4, 8);
    EXPECT_EQ(v(QStringLiteral("Select ValorDaFatura || ' ' || SituacaoDaFatura from CONTARECEBER where Fatura='%1' and SerieDaFatura='F01'")
                    .arg(numero)
                    .toUtf8()
                    .constData())
                  .right(5),
              s("ATIVA"));
    EXPECT_EQ(v("Select SituacaoDaFatura from CONTARECEBER where Fatura='00000500'"), s("CANCELADA"));
    // characters 5 to 12 of the result opened the new invoice, which printed
    EXPECT_EQ(impressas, QStringList{s("F01-") + numero});
    EXPECT_EQ(tela->daFatura("Fatura"), numero);
    EXPECT_FALSE(tela->ClientDataSet_PreFatura->active());
    // the same service invoice again: refused after the confirmation, by the link it now has
    sink.clear();
    perguntas.clear();
    // Makes the cancelled pre-invoice active again so that it can be listed. The refusal then has
    // to come from the service invoice, not from the state of the pre-invoice.
    db->exec(s("Update CONTARECEBER set SituacaoDaFatura='ATIVA' where Fatura='00000500'"));
    // A tab widget reports no change when the current tab is chosen again. Going through another
    // tab makes sure the list is loaded anew.
    tela->PageControl_PreFatura->setCurrentWidget(tela->TabSheet_Lancamentos);
    tela->PageControl_PreFatura->setCurrentWidget(tela->TabSheet_ListaPreFatura);
    {
        auto r = digita({s("123")});
        sink.answerYes();
        EXPECT_FALSE(tela->TransformarEmFatura());
    }
    ASSERT_EQ(sink.texts().size(), 2);
    EXPECT_TRUE(sink.texts().value(0).startsWith(s("Confirma a transformação")));
    EXPECT_EQ(sink.texts().value(1), s("Nota Fiscal de Serviço já esta faturado na Fatura nº ") + numero + s("-F01"));
}

} // namespace
