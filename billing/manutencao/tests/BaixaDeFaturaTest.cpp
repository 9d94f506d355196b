// The earlier receipt screen offscreen against the in-process server on SQLite or PostgreSQL:
// the session's company and series, the padded search, what a found invoice shows, the message
// of a missing one, and "Baixar" that never records anything.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "billing/manutencao/BaixaDeFatura.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/XPButton.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace cv;
using data::Param;

namespace baixaantiga {

// The server's clock and the emission dates both use this instant, so results do not depend on the
// day the tests run.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));

Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

// Each test gets its own server, rows and screen. The sink is a member, so it exists before SetUp
// shows the screen and collects messages without a dialog waiting for an answer.
class BaixaAntiga : public ::testing::Test {
public:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
        // Set before the screen is built, because it takes its company and series from here:
        // branch 07 gives series F07.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Empresa = QStringLiteral("02");
        c.Filial = QStringLiteral("07");
        db->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial) values ('44.555.666/0001-77', 'METALURGICA DO TESTE LTDA')"));
        // the same number in the session's series, in another series and in another company
        for (const auto &[empresa, serie, valor] : {std::tuple{"02", "F07", 123.45}, std::tuple{"02", "F01", 999.0}, std::tuple{"01", "F07", 888.0}})
            db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, Desconto, "
                                    "Refaturado, SituacaoImpressao, SituacaoDaFatura) values (:E, '00000123', :S, '44.555.666/0001-77', :D, :D, "
                                    ":V, 4.5, 0, 'FATURA IMPRESSA', 'ATIVA')"),
                     {p("E", QLatin1String(empresa)), p("S", QLatin1String(serie)), Param{QStringLiteral("D"), Agora, data::FieldType::DateTime},
                      p("V", valor)});
        // Built last, once the session and the rows exist; processEvents then lets the work queued
        // by show() finish before a test looks at the screen.
        tela = new billing::TForm_BaixaDeFatura(&f->broker(remote::identity::Faturamento));
        tela->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The screen goes first, since it was built on a broker that belongs to the fixture f; the
        // connection handle is let go before the server it came from.
        delete tela.data();
        db = {};
        f.reset();
    }
    // Reads what the user sees, not the field's value, so number formatting is tested too. The
    // name must be that of an existing DBEdit, because the result of findChild is used directly.
    // Trimming drops the padding of fixed-width columns.
    QString campo(const char *nome) { return tela->findChild<ui::DBEdit *>(QLatin1String(nome))->text().trimmed(); }

    test::BancoDoTeste banco{"cvbaixaantiga_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    QPointer<billing::TForm_BaixaDeFatura> tela;
    ui::RecordingMessageSink sink;
};

TEST_F(BaixaAntiga, findsThePaddedNumberInTheSessionsCompanyAndSeriesAndShowsWhatItSelects)
{
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Recebimento de Contas"));
    EXPECT_EQ(tela->Edit_Empresa->text(), QStringLiteral("02"));
    EXPECT_EQ(tela->Edit_Serie->text(), QStringLiteral("F07"));
    EXPECT_TRUE(tela->Edit_Empresa->isReadOnly());
    EXPECT_FALSE(tela->SpeedButton1->isEnabled());
    EXPECT_EQ(tela->SpeedButton1->text(), QStringLiteral("Baixar"));
    EXPECT_EQ(tela->SpeedButton1->glyphTextGap(), 3);

    tela->Edit_Fatura->setText(QStringLiteral("123"));
    // Goes through the button, so its connection to the search is covered as well; "123" is padded
    // to eight digits before the query.
    tela->BitBtn1->click();
    EXPECT_EQ(tela->Edit_Fatura->text(), QStringLiteral("00000123"));
    EXPECT_TRUE(sink.texts().isEmpty());
    // Three stored invoices share the number 00000123. A single record shows that both company and
    // series filter the search: dropping either would bring in the 999.00 or the 888.00 row.
    ASSERT_EQ(tela->ClientDataSet_Fatura->recordCount(), 1);
    EXPECT_EQ(campo("DBEdit_Fatura"), QStringLiteral("00000123"));
    EXPECT_EQ(campo("DBEdit_SerieDaFatura"), QStringLiteral("F07"));
    EXPECT_EQ(campo("DBEdit_RazaoSocial"), QStringLiteral("METALURGICA DO TESTE LTDA"));
    // Stored as 4.5; the control shows two decimals and a decimal comma.
    EXPECT_EQ(campo("DBEdit_Desconto"), QStringLiteral("4,50"));
    // the instalment fields the look-up does not select stay empty; "Baixar" stays off
    EXPECT_EQ(campo("DBEdit_Ordem"), QString());
    EXPECT_EQ(campo("DBEdit_ValorAPagar"), QString());
    EXPECT_FALSE(tela->SpeedButton1->isEnabled());
    // The picture is taken only when this variable names a folder; otherwise the test leaves no
    // file behind.
    const QString pasta = qEnvironmentVariable("CARROVELOX_CAPTURAS");
    if (!pasta.isEmpty()) {
        tela->PageControl->setCurrentWidget(tela->TabSheet_Fatura);
        tela->grab().save(QDir(pasta).filePath(QStringLiteral("BaixaDeFatura.png")));
    }
}

TEST_F(BaixaAntiga, aMissingInvoiceSaysSoAndLettersSearchNothing)
{
    // Valid digits with no matching row: the search returns false and tells the user.
    tela->Edit_Fatura->setText(QStringLiteral("124"));
    EXPECT_FALSE(tela->Pesquisar());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Fatura não encontrada.")});
    EXPECT_FALSE(tela->SpeedButton1->isEnabled());

    // Text that is no number also returns false, but silently. The count stays at 1, which is the
    // message left by the search for 124; the empty edit below behaves the same way.
    tela->Edit_Fatura->setText(QStringLiteral("ABC"));
    EXPECT_FALSE(tela->Pesquisar());
    EXPECT_EQ(sink.texts().size(), 1);
    tela->Edit_Fatura->clear();
    EXPECT_FALSE(tela->Pesquisar());
    EXPECT_EQ(sink.texts().size(), 1);
}

} // namespace baixaantiga
