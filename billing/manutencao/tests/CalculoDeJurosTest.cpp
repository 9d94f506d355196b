// The interest screen offscreen, opened by the maintenance screen's "Calcular Juros" against the
// in-process server on SQLite or PostgreSQL: the figures of the current instalment, the update
// through the finance server with its question and message, a refusal shown as the server's
// message, and the screen closing with the maintenance screen.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "billing/manutencao/CalculoDeJuros.h"
#include "billing/manutencao/ManutencoaDeFatura.h"
#include "billing/manutencao/TelasDaManutencao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cv;
using data::Param;
using data::Params;

namespace calculodejuros {

// The server's clock; the stored dates are counted back from it or from Hoje.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));
// Must stay the same day as Agora, since the due date is taken from this constant and the server's
// idea of today from the other.
const QDate Hoje(2026, 12, 19);
constexpr auto Cliente = "44.555.666/0001-77";

Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }
// States the type explicitly, so the value is bound as date and time on either database.
Param d(const char *n, const QDateTime &v) { return Param{QLatin1String(n), v, data::FieldType::DateTime}; }

// Two screens are involved: the maintenance screen loads the invoice and opens the interest screen
// on it. Both are held in QPointers, so a test can see whether one has been destroyed.
class CalculoDeJuros : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
        // "Calcular Juros" finds its screen through the registry; without this call abre() would
        // come back with a null pointer.
        billing::registraTelasDaManutencaoDeFaturas();
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.Empresa = QStringLiteral("01");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep) values "
                                "(:C, 'METALURGICA DO TESTE LTDA', 'RUA', 'DAS FORJAS', '77', 'MOOCA', 'SAO PAULO', 'SP', '03100-000')"),
                 {p("C", QLatin1String(Cliente))});
        // 1000.00 open, due ten days ago, 1.25 a day, fine 20.00, bank fee 3.50
        db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, Desconto, "
                                "Refaturado, TaxaDeJurosAoDia, SituacaoImpressao, SituacaoDaFatura) values ('01', '00000555', 'F01', :C, :D, :D, "
                                "1000, 0, 0, 0.125, 'FATURA IMPRESSA', 'ATIVA')"),
                 {p("C", QLatin1String(Cliente)), d("D", Agora.addDays(-40))});
        // Due on 09/12/2026, ten days before Hoje. ValorDoJuros is left out and reads as 0.00
        // until the update posts interest.
        db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, ValorDaDuplicata, Saldo, "
                                "Desconto, Acrescimo, ValorJurosAoDia, ValorDaMulta, ValorTaxaBancaria, Multa, Portador, SituacaoDaDuplicata) "
                                "values ('01', '00000555', 'F01', '001/001', :V, 1000, 1000, 0, 0, 1.25, 20, 3.5, 'SIM', '002', 'ABERTA')"),
                 {d("V", QDateTime(Hoje.addDays(-10), QTime(0, 0)))});
        // The opening debit, equal to the balance. It is the single account line that the later
        // counts start from.
        db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, "
                                "CodigoDeLancamento, DataDoProcessamento, DataDoLancamento, Debito, Credito, Estornado) values ('01', "
                                "'00000555', 'F01', '001/001', '001', '001', :D, :D, 1000, 0, 'NAO')"),
                 {d("D", Agora.addDays(-40))});
    }
    void TearDown() override
    {
        // The interest screen depends on the maintenance screen, so it goes first. Either may
        // already be gone by the end of a test, and deleting a null pointer does nothing.
        delete juros.data();
        delete manutencao.data();
        db = {};
        f.reset();
    }

    // The maintenance screen with the invoice loaded, and the interest screen it opened, asked
    // up to today.
    billing::TForm_CalculoDeJuros *abre()
    {
        // Created directly rather than through the registry, so that it uses the brokers of this
        // test's server.
        auto *m = new billing::TForm_ManutencoaDeFatura(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
        manutencao = m;
        m->show();
        QCoreApplication::processEvents();
        m->Edit_Fatura->setText(QStringLiteral("00000555"));
        m->PesquisaPorFatura();
        // The invoice must be loaded before CalcularJuros, because the interest screen shows the
        // maintenance screen's current instalment.
        EXPECT_TRUE(m->CarregaFatura());
        m->CalcularJuros();
        // CalcularJuros hands back no pointer, so the new screen is looked for by type among the
        // top-level windows.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<billing::TForm_CalculoDeJuros *>(w))
                juros = t;
        if (!juros)
            return nullptr;
        // The date is fixed before the click, so the figures do not depend on the real calendar.
        juros->DateTimePicker_CalcularAteEstaData->setDate(Hoje);
        juros->BitBtn_CalcularJuros->click();
        const QString pasta = qEnvironmentVariable("CARROVELOX_CAPTURAS");
        if (!pasta.isEmpty())
            juros->grab().save(QDir(pasta).filePath(QStringLiteral("CalculoDeJuros.png")));
        return juros;
    }
    // Sums up the stored state in one line: balance, interest, Multa, due date and number of
    // account lines. As seeded it reads "1000.00 0.00 SIM 2026-12-09 1", so one comparison shows
    // whether anything moved.
    QString duplicata()
    {
        const data::Row r = db->query(QStringLiteral("Select Saldo, ValorDoJuros, Multa, Vencimento from CONTARECEBERDUPLICATA where "
                                                     "Fatura='00000555'"))
                                .rows.value(0);
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(QString::number(r.value(0).toDouble(), 'f', 2), QString::number(r.value(1).toDouble(), 'f', 2),
                 r.value(2).toString().trimmed(), r.value(3).toDateTime().date().toString(Qt::ISODate),
                 db->scalar(QStringLiteral("Select Count(*) from CONTARECEBERDUPLICATACC where Fatura='00000555'")).toString());
    }

    test::BancoDoTeste banco{"cvcalcjuros_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    QPointer<billing::TForm_ManutencoaDeFatura> manutencao;
    QPointer<billing::TForm_CalculoDeJuros> juros;
    ui::RecordingMessageSink sink;
};

// Checks the figures on the screen alone; nothing is sent for saving here.
TEST_F(CalculoDeJuros, showsTheCurrentInstalmentAndItsFiguresUpToTheDate)
{
    auto *t = abre();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Calculo de Juros"));
    EXPECT_EQ(t->DBEdit_Vencimento->text(), QStringLiteral("09/12/2026"));
    EXPECT_EQ(t->DBEdit_Saldo->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(t->DBEdit_ValorJurosAoDia->text(), QStringLiteral("1,25"));
    EXPECT_EQ(t->DBEdit_ValorDaMulta->text(), QStringLiteral("20,00"));
    EXPECT_EQ(t->DBEdit_ValorTaxaBancaria->text(), QStringLiteral("3,50"));
    EXPECT_EQ(t->DBEdit_EmpresaFatura->text(), QStringLiteral("01/00000555"));
    // The rate is a percentage a day and keeps three decimals: 0.125% of 1000.00 is the 1.25
    // above.
    EXPECT_EQ(t->DBEdit_TaxaDeJurosAoDia->text(), QStringLiteral("0,125"));
    // From 09/12 to 19/12 is 10 days, so interest is 10 * 1.25 = 12.50. Adding the fine of 20.00
    // and the bank fee of 3.50 gives 36.00, and with the balance 1036.00.
    EXPECT_EQ(t->Edit_DiasDeAtraso->text(), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(t->CurrencyEdit_Juros->value(), 12.50);
    EXPECT_DOUBLE_EQ(t->CurrencyEdit_JurosMaisDespesas->value(), 36.00);
    EXPECT_DOUBLE_EQ(t->CurrencyEdit_ValorAPagar->value(), 1036.00);
    // leaving "Despesas" recalculates; a negative expense becomes 0
    t->CurrencyEdit_Despesas->setValue(4.00);
    // setValue does not emit editingFinished, so it is emitted here as if the user had left the
    // edit. The total becomes 36.00 + 4.00 = 40.00.
    emit t->CurrencyEdit_Despesas->editingFinished();
    EXPECT_DOUBLE_EQ(t->CurrencyEdit_JurosMaisDespesas->value(), 40.00);
    t->CurrencyEdit_Despesas->setValue(-4.00);
    emit t->CurrencyEdit_Despesas->editingFinished();
    EXPECT_DOUBLE_EQ(t->CurrencyEdit_Despesas->value(), 0.0);
    EXPECT_DOUBLE_EQ(t->CurrencyEdit_ValorAPagar->value(), 1036.00);
    // a date before the due date moves to it: nothing late
    t->DateTimePicker_CalcularAteEstaData->setDate(Hoje.addDays(-20));
    // Asked up to 29/11, the screen goes back to the due date, 09/12. The days late are then 0
    // instead of negative, and no interest is charged.
    t->CalcularJuros();
    EXPECT_EQ(t->DateTimePicker_CalcularAteEstaData->date(), Hoje.addDays(-10));
    EXPECT_EQ(t->Edit_DiasDeAtraso->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(t->CurrencyEdit_Juros->value(), 0.0);
}

// The same screen is refused first and confirmed afterwards, which shows that a "no" leaves it
// open and usable.
TEST_F(CalculoDeJuros, updatingAsksThenThePostsInterestThroughTheServerAndCloses)
{
    auto *t = abre();
    ASSERT_NE(t, nullptr);
    sink.answerNo();
    EXPECT_FALSE(t->AtualizarValores());
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Confirma alteração de Vencimento e Valores para o pagamento em 19/12/2026?"));
    // Still the seeded state: declining the question sends nothing.
    EXPECT_EQ(duplicata(), QStringLiteral("1000.00 0.00 SIM 2026-12-09 1"));
    ASSERT_TRUE(juros);

    sink.answerYes();
    EXPECT_TRUE(t->AtualizarValores());
    // Index 0 is the declined question and 1 the accepted one, so the success message is at 2.
    EXPECT_EQ(sink.texts().value(2), QString::fromUtf8("Dados Alterado com Sucesso...Favor Re-Imprimir o Bloqueto Bancário."));
    // Only the interest joins the balance: 1000.00 + 12.50 = 1012.50, without the fine and the
    // bank fee. Multa turns to NAO, the due date moves to the chosen day and a second account line
    // is written.
    EXPECT_EQ(duplicata(), QStringLiteral("1012.50 12.50 NAO 2026-12-19 2"));
    // A widget released with deleteLater survives processEvents in a test with no running event
    // loop, so its deferred deletion is delivered explicitly before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(juros);
    EXPECT_TRUE(manutencao);
}

// The screen works on the copy it loaded, in which the instalment is still open, so the state has
// to be checked again by the server at the moment of the update.
TEST_F(CalculoDeJuros, aRefusalOfTheServerIsShownAndTheScreenStays)
{
    auto *t = abre();
    ASSERT_NE(t, nullptr);
    // settled elsewhere after the maintenance screen loaded it
    db->exec(QStringLiteral("Update CONTARECEBERDUPLICATA set SituacaoDaDuplicata='LIQUIDADA' where Fatura='00000555'"));
    sink.answerYes();
    EXPECT_FALSE(t->AtualizarValores());
    // Index 0 is the confirmation question; the server's text follows it, naming the instalment
    // and the state found.
    EXPECT_EQ(sink.texts().value(1), QString::fromUtf8("A Duplicata 001/001 não está ABERTA (LIQUIDADA)!"));
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from CONTARECEBERDUPLICATACC where Fatura='00000555'")).toInt(), 1);
    // Delivers any pending deletion first; otherwise a screen that was about to close would still
    // look alive here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(juros);
}

// Covers both ends of the dependency: losing the maintenance screen while open, and never having
// had one.
TEST_F(CalculoDeJuros, itGoesWithTheMaintenanceScreenAndNeverOpensWithoutIt)
{
    ASSERT_NE(abre(), nullptr);
    delete manutencao.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(juros);

    // opened by name with no maintenance screen, it closes at once
    QPointer<QWidget> sozinha = ui::createScreen(QString::fromLatin1(billing::TelaDeCalculoDeJuros));
    // The screen must exist before it is shown, or the final check would pass without having
    // tested anything.
    ASSERT_TRUE(sozinha);
    // Showing it starts the self-closing; processEvents runs what that queues, and the next call
    // carries out the deletion.
    sozinha->show();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(sozinha);
}

} // namespace calculodejuros
