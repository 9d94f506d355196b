// The generation screen and the two batch screens offscreen against the in-process server on
// SQLite or PostgreSQL: the CPF in the CNPJ field, trimming the lists, the bill field, the
// installation's defaults, criteria that close the lists, a batch generated through the screen,
// its address list and its cancellation.
#include "appserver/db/Database.h"
#include "billing/CancelaLoteFaturamento.h"
#include "billing/GerarFatura.h"
#include "billing/LoteFaturasEndereco.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace cv;
using data::FieldType;
using data::Param;

namespace {

constexpr auto Um = "11.111.111/0001-91";
constexpr auto Dois = "22.222.222/0001-00";

Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

// Drives the real screen against the server fixture. Messages are recorded and answered by the
// sink, and printed pages are caught by the preview hook, so no test waits for a person.
class TelasDaGeracao : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // The clock is fixed because the screen takes its dates from the server: the issue date
        // and the start date checked further down both follow from this day.
        f->setClock(QDateTime(QDate(2026, 12, 19), QTime(10, 30)));
        db = f->connection();
        // The configuration is shared by the whole process, so each test sets what it depends on.
        // The trade name has to be cleared because the test of the installation defaults leaves
        // its last value behind.
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().NomeFantasia.clear();
        // The queue is emptied first, so that the counts and totals below come from this test's
        // bills alone.
        db->exec(QStringLiteral("Delete from CONHECIMENTOAFATURAR"));
        for (const auto &[cnpj, nome] : {std::pair{Um, "AAA PAGADOR UM"}, std::pair{Dois, "BBB PAGADOR DOIS"}})
            db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Cidade, Uf, Prazo) values (:C, :N, 'SAO PAULO', 'SP', 30)"),
                     {p("C", QLatin1String(cnpj)), p("N", QLatin1String(nome))});
        // The first payer has 600 in three bills and the second 400 in one, 1000 together. The
        // totals expected in the tests are worked out from these four amounts.
        conhecimento(1, Um, 100);
        conhecimento(2, Um, 200);
        conhecimento(3, Um, 300);
        conhecimento(4, Dois, 400);
        // The hook collects pages in vistos in place of the previous one, which is kept so that
        // TearDown can put it back.
        previewAnterior = print::setPagePreviewHook([this](const print::PageDocument &d) { vistos << d; });
    }
    void TearDown() override
    {
        // The hook captures this object, so it must be gone before the object is.
        print::setPagePreviewHook(previewAnterior);
        // The screen holds brokers of the fixture, so it is deleted while the fixture still
        // exists. If a test has deleted it already, the guarded pointer is null and the delete
        // does nothing.
        delete tela.data();
        db = {};
        f.reset();
    }
    // Bill 1 becomes 000000009801 here, and its bill number is 00009801.
    static QString controle(int n) { return QStringLiteral("%1").arg(9800 + n, 12, 10, QLatin1Char('0')); }
    // Inserts a bill that is already printed and queues it with code 001. The day of issue is 10 +
    // n, so n may not go beyond 21 or the date stops being valid in December.
    void conhecimento(int n, const char *pagador, double frete)
    {
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Empresa, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                                "CnpjResponsavelPeloFrete, CifFob, FreteTotal, SituacaoDaImpressaoDoCtrc) values ('01', :C, '01', '01', "
                                "'01', '02', 'UNI', :N, :E, :P, :P, :P, 'CIF', :V, 'DOCUMENTO IMPRESSO')"),
                 {p("C", controle(n)), p("N", QStringLiteral("%1").arg(9800 + n, 8, 10, QLatin1Char('0'))),
                  Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 10 + n), QTime(9, 0)), FieldType::DateTime},
                  p("P", QLatin1String(pagador)), p("V", frete)});
        db->exec(QStringLiteral("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :C, '001')"),
                 {p("C", controle(n))});
    }
    // Opens a new screen and keeps it in tela. The pointer follows one screen at a time, so a test
    // that calls this again has to delete the previous one first.
    billing::TForm_GerarFatura *abre()
    {
        tela = new billing::TForm_GerarFatura(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
        tela->show();
        return tela;
    }
    // The text must match an entry exactly. A text that is not found gives index -1, which leaves
    // the box with no choice.
    void modo(const char *texto) { tela->ComboBox_FaturarPor->setCurrentIndex(tela->ComboBox_FaturarPor->findText(QString::fromUtf8(texto))); }
    void geral()
    {
        modo("Faturamento Geral");
        tela->Selecionar();
    }
    // Returns -1 for a closed data set, so that closed lists can be told from lists that are open
    // but empty, which give 0.
    int pagadores() { return tela->ClientDataSet_ClienteAFaturar->active() ? tela->ClientDataSet_ClienteAFaturar->recordCount() : -1; }
    // Has no return value because ASSERT macros can only be used in functions returning void.
    void vaiAoPagador(const char *cnpj)
    {
        ASSERT_TRUE(tela->ClientDataSet_ClienteAFaturar->locate(QStringLiteral("CnpjResponsavelPeloFrete"), QLatin1String(cnpj)));
    }
    // The pattern covers control numbers 9800 to 9809 and therefore counts this test's bills as
    // long as n stays below 10.
    int naFila() { return db->scalar(QStringLiteral("Select Count(*) from CONHECIMENTOAFATURAR where Controle like '00000000980%'")).toInt(); }

    test::BancoDoTeste banco{"cvtger_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    // A guarded pointer, which turns null when the screen is deleted.
    QPointer<billing::TForm_GerarFatura> tela;
    QList<print::PageDocument> vistos;
    print::PagePreviewHook previewAnterior;
};

// The field is laid out for the fourteen digits of a CNPJ. Eleven digits have to be rearranged as
// a CPF first, since the client is stored under the punctuated form and would not be found
// otherwise.
TEST_F(TelasDaGeracao, elevenDigitsAreLaidOutAsACpfBeforeTheLookUp)
{
    db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial) values ('123.456.789-01', 'PESSOA FISICA DE TESTE')"));
    abre();
    tela->MaskEdit_Cnpj->setFocus();
    // Puts the cursor at the start of the mask, so the first digit typed lands in the first place.
    QTest::keyClick(tela->MaskEdit_Cnpj, Qt::Key_Home);
    QTest::keyClicks(tela->MaskEdit_Cnpj, QStringLiteral("12345678901"));
    tela->MaskEdit_CnpjExit();
    EXPECT_EQ(tela->MaskEdit_Cnpj->value().trimmed(), QStringLiteral("123.456.789-01"));
    EXPECT_EQ(tela->Label_NomeDoCliente->text(), QStringLiteral("PESSOA FISICA DE TESTE"));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
}

TEST_F(TelasDaGeracao, unknownPayerAsksToSearchByName)
{
    abre();
    tela->MaskEdit_Cnpj->setValue(QStringLiteral("99.999.999/0001-99"));
    // The answer is queued before the call, because the question is asked while the exit handler
    // runs. A No keeps the search by name from being opened.
    mensagens.answerNo();
    tela->MaskEdit_CnpjExit();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Cliente não Encontrado...Desseja Pesquisar por Razão Social?")});
}

// Rows are deleted with the Delete key in either grid, and the total must follow from both sides.
TEST_F(TelasDaGeracao, deletingAPayerOrItsLastBillTrimsTheListsAndTheTotal)
{
    abre();
    geral();
    ASSERT_EQ(pagadores(), 2) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(tela->dxBarEdit_TotalFaturamento->text(), QStringLiteral("1.000,00"));
    EXPECT_TRUE(tela->dxBarEdit_TotalFaturamento->isVisible());
    // the payer of three bills: their freight once
    vaiAoPagador(Um);
    // Four bills are loaded, but the list shows the three of the payer the cursor is on.
    EXPECT_EQ(tela->ClientDataSet_ConhecimentoAFaturar->recordCount(), 3);
    mensagens.answerYes();
    QTest::keyClick(tela->DBGrid_Clientes, Qt::Key_Delete);
    EXPECT_EQ(pagadores(), 1);
    // 1000 less the payer's 600 leaves 400. Taking his freight off again for his bills would give
    // a wrong total.
    EXPECT_EQ(tela->dxBarEdit_TotalFaturamento->text(), QStringLiteral("400,00"));
    // the last bill of the other takes the payer with it
    vaiAoPagador(Dois);
    mensagens.answerYes();
    QTest::keyClick(tela->DBGrid_Conhecimentos, Qt::Key_Delete);
    // The list is empty but still open, hence 0 and not -1. With nothing left to bill, the
    // generate button is disabled and the total hidden.
    EXPECT_EQ(pagadores(), 0);
    EXPECT_FALSE(tela->dxBarButton_GerarFatura->isEnabled());
    EXPECT_FALSE(tela->dxBarEdit_TotalFaturamento->isVisible());
    EXPECT_EQ(mensagens.texts(), (QStringList{QStringLiteral("Confirma a exclusão deste Cliente desta lista de Faturamento ? "),
                                              QStringLiteral("Confirma a Exclusão deste Conhecimento da Lista de Faturas ? ")}));
}

// The question is asked before anything changes, so after a No both the three rows and the total
// of 1000 must be as they were.
TEST_F(TelasDaGeracao, aNoKeepsTheRows)
{
    abre();
    geral();
    vaiAoPagador(Um);
    mensagens.answerNo();
    QTest::keyClick(tela->DBGrid_Conhecimentos, Qt::Key_Delete);
    EXPECT_EQ(tela->ClientDataSet_ConhecimentoAFaturar->recordCount(), 3);
    EXPECT_EQ(tela->dxBarEdit_TotalFaturamento->text(), QStringLiteral("1.000,00"));
}

TEST_F(TelasDaGeracao, billFieldTakesDigitsAndF2)
{
    abre();
    modo("Faturamento por Conhecimento");
    // One letter among the digits is enough to have the field refused.
    tela->Edit_Conhecimento->setText(QStringLiteral("12A"));
    tela->Edit_ConhecimentoExit();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Utilize apenas números para este campo...!")});
    // The focus is moved away first; otherwise F2 could do nothing and the check would still pass.
    tela->RxCalcEdit_TaxaDeJuros->setFocus();
    QTest::keyClick(tela, Qt::Key_F2);
    EXPECT_EQ(tela->focusWidget(), tela->Edit_Conhecimento);
}

// In this mode the list grows one typed bill at a time, and the first bill decides whose list it
// is.
TEST_F(TelasDaGeracao, typedBillsOfOnePayerAccumulate)
{
    abre();
    modo("Faturamento por Conhecimento");
    const auto digita = [this](const char *n) {
        tela->Edit_Conhecimento->setText(QLatin1String(n));
        tela->Edit_ConhecimentoExit();
    };
    digita("9801");
    // The typed number is padded to eight digits, the form in which it is stored.
    EXPECT_EQ(tela->Edit_Conhecimento->text(), QStringLiteral("00009801"));
    digita("9802");
    ASSERT_EQ(pagadores(), 1) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(tela->ClientDataSet_ConhecimentoAFaturar->recordCount(), 2);
    EXPECT_EQ(tela->dxBarEdit_TotalFaturamento->text(), QStringLiteral("300,00"));
    // A bill already listed and a bill of another payer are both refused with a message, and the
    // two rows already there are kept.
    digita("9802");
    digita("9804");
    EXPECT_EQ(tela->ClientDataSet_ConhecimentoAFaturar->recordCount(), 2);
    EXPECT_EQ(mensagens.texts(), (QStringList{QStringLiteral("Conhecimento já esta nesta Fatura!!"),
                                              QStringLiteral("O Responsável por este Frete não é o Cliente! AAA PAGADOR UM")}));
    // a changed criterion keeps a typed list
    tela->ComboBox_CifFob->setCurrentIndex(1);
    EXPECT_EQ(pagadores(), 1);
}

// Lists found under old criteria must not be billed under new ones, so a change closes them and
// disables the generate button until the next selection.
TEST_F(TelasDaGeracao, aChangedCriterionClosesTheLists)
{
    abre();
    geral();
    ASSERT_EQ(pagadores(), 2);
    tela->ComboBox_CifFob->setCurrentIndex(1);
    EXPECT_EQ(pagadores(), -1);
    EXPECT_FALSE(tela->dxBarButton_GerarFatura->isEnabled());
    geral();
    tela->CheckBox_UsarData->setChecked(true);
    EXPECT_EQ(pagadores(), -1);
}

TEST_F(TelasDaGeracao, installationDefaults)
{
    // One row per installation name, with the defaults the screen must show for it. The empty name
    // is the plain case, with nothing preset.
    struct Caso { const char *firma; bool consolida; double juros, multa; bool ultimoPortador; };
    const Caso casos[] = {{"", false, 0, 0, false}, {"QUIRVANTE", true, 0, 0, false}, {"JLM", false, 0.2, 6, false},
                          {"DOVELMARINO", false, 0.34, 0, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.firma);
        // The name has to be set before the screen is created, because the defaults are applied as
        // it opens.
        shell::Config().NomeFantasia = QLatin1String(c.firma);
        abre();
        EXPECT_EQ(tela->CheckBox_ConsolidaCTRC->isChecked(), c.consolida);
        EXPECT_DOUBLE_EQ(tela->RxCalcEdit_TaxaDeJuros->value(), c.juros);
        EXPECT_DOUBLE_EQ(tela->RxCalcEdit_MultaAtraso->value(), c.multa);
        data::ClientDataSet *b = tela->ClientDataSet_Portador;
        // With a single bearer the first row would also be the last, and the check of the position
        // below would tell nothing.
        ASSERT_GT(b->recordCount(), 1);
        EXPECT_EQ(b->recNo() == b->recordCount(), c.ultimoPortador);
        // the dates on records start at the server's date
        EXPECT_EQ(tela->DateEdit_Emissao->date(), QDate(2026, 12, 19));
        // The start date is one month before the server's date: 19 November for 19 December.
        EXPECT_EQ(tela->DateEdit_FaturarDe->date(), QDate(2026, 11, 19));
        // Each round deletes its screen, since the next abre would overwrite the only pointer to
        // it.
        delete tela.data();
    }
}

TEST_F(TelasDaGeracao, aPayerUnderTwoSeriesIsOneBlockOfTheAddressList)
{
    conhecimento(5, Um, 50);
    // The bill is inserted as UNI and moved to another series here, which splits the first payer
    // into two rows of the payer list. With the second payer that makes three.
    db->exec(QStringLiteral("Update CONHECIMENTO set SerieDoConhecimento='MINUTA' where Controle=:C"), {p("C", controle(5))});
    abre();
    geral();
    ASSERT_EQ(pagadores(), 3);
    tela->ImprimirEnderecos();
    ASSERT_EQ(vistos.size(), 1);
    int blocos = 0;
    QStringList totais;
    for (const print::Page &pg : vistos[0].pages)
        for (const print::PageItem &it : pg.items) {
            // The CNPJ is printed once per address block, so counting it on the pages counts the
            // payer's blocks.
            if (it.text.trimmed() == QLatin1String(Um))
                ++blocos;
            if (it.text.trimmed().endsWith(QStringLiteral(",00")))
                totais << it.text.trimmed();
        }
    EXPECT_EQ(blocos, 1);
    // The payer's 650 plus the other's 400 make 1050. If his whole amount were counted for both of
    // his rows, the total would be 650 + 650 + 400, or 1700.
    EXPECT_TRUE(totais.contains(QStringLiteral("1.050,00"))) << totais.join(u' ').toStdString();
    EXPECT_FALSE(totais.contains(QStringLiteral("1.700,00"))) << totais.join(u' ').toStdString();
}

TEST_F(TelasDaGeracao, aBatchGeneratedThroughTheScreenIsPrintedAndCancelled)
{
    abre();
    modo("Faturamento por Cliente");
    tela->MaskEdit_Cnpj->setValue(QLatin1String(Um));
    tela->Selecionar();
    ASSERT_EQ(pagadores(), 1) << mensagens.texts().join(u'|').toStdString();
    tela->ImprimirEnderecos();
    ASSERT_EQ(vistos.size(), 1);
    // Forgets earlier messages, so that the generation's question is at index 0 and its success
    // message at index 1.
    mensagens.clear();
    mensagens.answerYes();
    tela->GerarFatura();
    // The batch just generated has the highest number, so the maximum finds it.
    const QString lote = db->scalar(QStringLiteral("Select Max(NumeroDoLote) from FATURAMENTOLOTE")).toString().trimmed();
    const data::DataPacket faixa = db->query(QStringLiteral("Select Min(Fatura), Max(Fatura), Count(*) from CONTARECEBER where NumeroDoLote=:L"),
                                             {p("L", lote)});
    // The payer's three bills go into one invoice, so the first and last invoice numbers in the
    // message are the same here.
    ASSERT_EQ(faixa.rows[0].value(2).toInt(), 1) << mensagens.texts().join(u'|').toStdString();
    ASSERT_EQ(mensagens.texts().size(), 2);
    EXPECT_EQ(mensagens.texts()[1], QStringLiteral("Faturamento Gerado com Sucesso.\rLote Número [") + lote +
                                        QStringLiteral("]\r\robs.: Esse lote contém as Faturas de número ") +
                                        faixa.rows[0].value(0).toString().trimmed() + QStringLiteral(" até ") +
                                        faixa.rows[0].value(1).toString().trimmed());
    EXPECT_EQ(naFila(), 1);   // the other payer's bill waits
    // After generating, the lists are closed and a new selection is possible, so the same bills
    // cannot be sent twice from old rows.
    EXPECT_EQ(pagadores(), -1);
    EXPECT_TRUE(tela->dxBarButton_Selecionar->isEnabled());

    // the address list after generation lists printed invoices only
    auto *enderecos = new billing::TForm_LoteFaturasEndereco(&f->broker(remote::identity::Faturamento));
    enderecos->show();
    // The screen opens with the newest batch already chosen.
    EXPECT_EQ(enderecos->ComboBox_Lote->currentText(), lote);
    mensagens.clear();
    // The invoices of this batch have not been printed yet, so there is nothing to list and the
    // call returns false with a message.
    EXPECT_FALSE(enderecos->Imprimir());
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Não há Faturas Emitidas com este Numero de Lote")});
    // Marks the invoices as printed directly in the table, which is the state the list asks for.
    db->exec(QStringLiteral("Update CONTARECEBER set SituacaoImpressao='FATURA IMPRESSA' where NumeroDoLote=:L"), {p("L", lote)});
    EXPECT_TRUE(enderecos->Imprimir());
    // The first document came from the generation screen, the second from this one.
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos[1].setup.title, QStringLiteral("Lote de Faturamento ") + lote);
    delete enderecos;

    // the batch cancelled from its screen puts the bills back
    auto *cancela = new billing::TForm_CancelaLoteFaturamento(&f->broker(remote::identity::Faturamento));
    cancela->show();
    // The cancel button stays disabled until a search has found a batch.
    EXPECT_FALSE(cancela->BitBtn_Cancelar->isEnabled());
    cancela->ComboBox_Lote->setCurrentText(lote);
    cancela->Pesquisar();
    EXPECT_EQ(cancela->ClientDataSet_CancelarLote->recordCount(), 1);
    // The batch total is the three freights of the payer: 100 + 200 + 300.
    EXPECT_EQ(cancela->Edit_TotalLote->text(), QStringLiteral("600,00"));
    EXPECT_TRUE(cancela->BitBtn_Cancelar->isEnabled());
    mensagens.clear();
    mensagens.answerYes();
    EXPECT_TRUE(cancela->Cancelar());
    EXPECT_EQ(mensagens.texts(), (QStringList{QStringLiteral("Confirma o Cancelamento deste Lote de Faturamento ") + lote + u'?',
                                              QStringLiteral("Lote de Faturamento ") + lote + QStringLiteral(" Cancelado com Sucesso...")}));
    // The three bills are back in the queue and join the one of the other payer, which was waiting
    // all along.
    EXPECT_EQ(naFila(), 4);
    mensagens.clear();
    // A cancelled batch is no longer found by the search, so it cannot be cancelled a second time
    // from here.
    cancela->Pesquisar();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Lote de Faturamento não Cadastrado...")});
    delete cancela;
}

// One run over both payers makes a single batch with two invoices, so here the first and last
// numbers in the message differ.
TEST_F(TelasDaGeracao, generalModeGeneratesOneInvoicePerPayer)
{
    abre();
    geral();
    ASSERT_EQ(pagadores(), 2);
    mensagens.answerYes();
    tela->GerarFatura();
    const QString lote = db->scalar(QStringLiteral("Select Max(NumeroDoLote) from FATURAMENTOLOTE")).toString().trimmed();
    const data::DataPacket faixa = db->query(QStringLiteral("Select Min(Fatura), Max(Fatura), Count(*) from CONTARECEBER where NumeroDoLote=:L"),
                                             {p("L", lote)});
    EXPECT_EQ(faixa.rows[0].value(2).toInt(), 2) << mensagens.texts().join(u'|').toStdString();
    ASSERT_FALSE(mensagens.texts().isEmpty());
    // Only the end of the message is compared, the range of invoice numbers; its full text is
    // checked in the test of the client batch.
    EXPECT_TRUE(mensagens.texts().last().endsWith(faixa.rows[0].value(0).toString().trimmed() + QStringLiteral(" até ") +
                                                  faixa.rows[0].value(1).toString().trimmed()));
    // With both payers billed, none of the four bills may be left waiting.
    EXPECT_EQ(naFila(), 0);
}

} // namespace
