// The closing and the cash movement report screens against the in-process server on SQLite or
// PostgreSQL: the "Caixa" list by level, the closing from the screen, and the reports' opening
// balance (a carried row on the start date, the sums after it, an account never closed).
#include "appserver/db/Database.h"
#include "finance/cash/CaixaFechamento.h"
#include "finance/cash/RelatorioDeCaixa.h"
#include "finance/server/ContasAPagar.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <map>

using namespace cv;
using namespace cv::finance::caixa;
namespace fs = cv::finance::server;

namespace {

// The server clock is set to this day in SetUp, so the expected closing balance date and the
// "Emitido em 15/04/2026" line don't depend on the day the tests run.
const QDate kHoje(2026, 4, 15);

// GoogleTest builds a new fixture object for each test, so the rows written through movimento and
// transportado belong to that test. The tests seed the cash book, open a screen with tela, queue
// answers in mensagens and then read either the database or the laid-out report page.
class TelasDoCaixa : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(kHoje, QTime(9, 0)));
        db = f->connection();
        // The configuration outlives the fixture, so it's written again before each test.
        // AListaDeCaixasPeloNivel leaves the level at "2", for instance, and the next test needs
        // "9" back.
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
    }
    void TearDown() override
    {
        // The connection handle comes from the server fixture, so it's released while that fixture
        // still exists.
        db = {};
        f.reset();
    }
    remote::ConnectionBroker &financeiro() { return f->broker(remote::identity::Faturamento); }
    remote::ConnectionBroker &licenca() { return f->broker(remote::identity::Licenca); }
    // Books one movement on account 0012 of branch 01 through lancaNoCaixa, in a transaction of
    // its own. Callers fill either debito or credito and leave the other at 0.
    void movimento(const QDate &d, double debito, double credito, const char *historico = "MOVIMENTO")
    {
        fs::MovimentoDeCaixa m;
        m.contaCaixa = QStringLiteral("0012");
        m.filial = QStringLiteral("01");
        m.data = d;
        m.debito = debito;
        m.credito = credito;
        m.conta = QStringLiteral("0003");
        m.historico1 = QLatin1String(historico);
        db::Transaction tx(*db);
        fs::lancaNoCaixa(*db, m);
        tx.commit();
    }
    // Inserts the carried row directly with SQL instead of through lancaNoCaixa, because the test
    // has to fix its history text, control number and launch order. The value goes into Credito,
    // so a positive valor is a positive balance.
    void transportado(const QDate &d, double valor)
    {
        db->exec(QStringLiteral("Insert into Caixa (ContaCaixa, Filial, Controle, Historico1, Data, Credito, OrdemDeLancamento) values "
                                "('0012', '01', '900000000001', 'SALDO ANTERIOR', :D, :V, '000000')"),
                 {data::Param{QStringLiteral("D"), QDateTime(d, QTime(0, 0)), data::FieldType::DateTime},
                  data::Param{QStringLiteral("V"), valor, data::FieldType::Float}});
    }
    // The picture is for a person to look at: nothing is compared with it, and the result of save
    // isn't checked.
    void foto(QWidget *w, const char *nome)
    {
        QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
        w->grab().save(test::binDir() + QStringLiteral("/shots/") + QLatin1String(nome) + QStringLiteral(".png"));
    }
    // The closing screen takes one broker and the report screens take two. With if constexpr the
    // branch that doesn't fit T is discarded, so the constructor call that doesn't exist is never
    // compiled. Events are processed after show so that the first-show work is done before a test
    // touches the controls.
    template <typename T>
    std::unique_ptr<T> tela()
    {
        std::unique_ptr<T> t;
        if constexpr (std::is_same_v<T, TForm_CaixaFechamento>)
            t = std::make_unique<T>(&financeiro());
        else
            t = std::make_unique<T>(&financeiro(), &licenca());
        t->show();
        QApplication::processEvents();
        return t;
    }

    // Declared before f because members are destroyed in reverse order: the database description
    // must outlive the server built from its options.
    test::BancoDoTeste banco{"cvcaixa_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Records each message and question in order. Questions are answered from here, so answerYes
    // or answerNo has to come before the call that asks.
    ui::RecordingMessageSink mensagens;
};

using Grade = std::map<std::pair<int, int>, QString>;
// Turns a page into cells keyed by (line, left edge): the top in millimetres divided by 4 and
// rounded, and the left rounded to a whole millimetre. A text at top 32.0 and left 86.2 is found
// at {8, 86}. Items that aren't text are skipped, and when two texts round to the same cell the
// later one replaces the earlier.
Grade gradeDaTela(const print::Page &p)
{
    Grade g;
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text)
            g[{int(std::lround(i.rectMm.top() / 4.0)), int(std::lround(i.rectMm.left()))}] = i.text.trimmed();
    return g;
}

// The configured branch stays "01" in both rounds. Level "9" is offered the accounts of both
// branches, level "2" just the one of its own.
TEST_F(TelasDoCaixa, AListaDeCaixasPeloNivel)
{
    for (const auto &[nivel, itens] : {std::pair{"9", QStringList{QStringLiteral("01 0012 2.01.001 CAIXA FILIAL 01"),
                                                                 QStringLiteral("02 0013 2.01.002 CAIXA FILIAL 02")}},
                                       std::pair{"2", QStringList{QStringLiteral("01 0012 2.01.001 CAIXA FILIAL 01")}}}) {
        SCOPED_TRACE(nivel);
        // The level has to be in place before the two screens are opened, since they fill their
        // lists from it.
        shell::Config().Nivel = QLatin1String(nivel);
        auto fechamento = tela<TForm_CaixaFechamento>();
        auto relatorio = tela<TForm_RelatorioCaixaCentroDeCustos>();
        for (QComboBox *lista : {fechamento->ComboBox_Caixa, relatorio->ComboBox_Caixa}) {
            QStringList vistos;
            for (int i = 0; i < lista->count(); ++i)
                vistos << lista->itemText(i);
            // Sorted so that the comparison checks which accounts are listed and not the order in
            // which they came.
            vistos.sort();
            EXPECT_EQ(vistos, itens);
            EXPECT_EQ(lista->currentIndex(), 0);
        }
    }
}

// Seeds a single debit of 50,00, closes up to the server's own day, and then tries to close the
// same day again.
TEST_F(TelasDoCaixa, OFechamentoPelaTela)
{
    movimento(QDate(2026, 3, 10), 50.0, 0);
    auto t = tela<TForm_CaixaFechamento>();
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Fechamento do Caixa"));
    t->ComboBox_Caixa->setCurrentIndex(t->ComboBox_Caixa->findText(QStringLiteral("01 0012 2.01.001 CAIXA FILIAL 01")));
    t->DateEdit_FecharAte->setDate(kHoje);
    foto(t.get(), "CaixaFechamento");
    ASSERT_TRUE(t->ExecutarFechamento());
    // nothing is shown after a closing
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    // The closing writes a 'SALDO' row dated midnight of the closing day. Credits of 0 less debits
    // of 50 give -50, and that signed amount is expected in the Debito column.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Debito from Caixa where Historico1='SALDO' and Data=:D"),
                         {data::Param{QStringLiteral("D"), QDateTime(kHoje, QTime(0, 0)), data::FieldType::DateTime}})
                  .toDouble(),
              -50.0);
    // The date must be later than the last closing, so a repeat on the same day is refused and the
    // message names that day.
    EXPECT_FALSE(t->ExecutarFechamento());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Data de fechamento deve ser posterior ao último fechamento (15/04/2026).")});
}

// The opening balance is the carried row plus what was booked from its date up to the day before
// the start. Starting on 1 April it's 500,00 alone, without the 100 received that day. Starting on
// 3 April it's 500 + 100 = 600,00, without the 20 paid that day. The 999 of March enters neither.
TEST_F(TelasDoCaixa, OSaldoTransportadoNaDataInicialESemSomas)
{
    movimento(QDate(2026, 3, 20), 0, 999.0);   // before the carried row: never summed
    transportado(QDate(2026, 4, 1), 500.0);
    movimento(QDate(2026, 4, 1), 0, 100.0, "RECEBIDO");
    movimento(QDate(2026, 4, 3), 20.0, 0, "PAGO");
    auto t = tela<TForm_RelatorioDeCaixa>();
    t->DateEdit_Fim->setDate(QDate(2026, 4, 30));
    struct Caso { QDate inicio; const char *saldo; };
    for (const Caso &c : {Caso{QDate(2026, 4, 1), "500,00"}, Caso{QDate(2026, 4, 3), "600,00"}}) {
        SCOPED_TRACE(c.inicio.toString().toStdString());
        t->DateEdit_Inicio->setDate(c.inicio);
        const auto doc = t->MontaRelatorio();
        ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
        const Grade g = gradeDaTela(doc->pages[0]);
        EXPECT_EQ(g.at({8, 86}), QStringLiteral("SALDO ANTERIOR"));
        EXPECT_EQ(g.at({8, 173}), QLatin1String(c.saldo));
        EXPECT_EQ(g.at({4, 7}), QStringLiteral("Emitido em 15/04/2026"));
        // Both cases write to the same name, so the PDF that remains is the one starting on 3
        // April.
        print::exportPdf(*doc, test::binDir() + QStringLiteral("/shots/RelatorioDeCaixa.pdf"));
    }
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

// Without a carried row the account report sums everything before the start: 300 - 100 = 200,00 on
// 1 April. The 40 of 5 April falls inside the period and is listed as a movement.
TEST_F(TelasDoCaixa, UmCaixaNuncaFechado)
{
    movimento(QDate(2026, 3, 10), 0, 300.0);
    movimento(QDate(2026, 3, 12), 100.0, 0);
    movimento(QDate(2026, 4, 5), 0, 40.0, "NO PERIODO");
    auto porConta = tela<TForm_RelatorioDeCaixa>();
    auto porCentro = tela<TForm_RelatorioCaixaCentroDeCustos>();
    EXPECT_EQ(porCentro->DateEdit_Inicio->date(), QDate(2004, 2, 4));
    EXPECT_EQ(porCentro->ComboBox_CentroDeCusto->count(), 0);
    // Both screens share this base, so one loop can set their dates. The list type is spelled out
    // because the two pointers have different types and a plain braced list wouldn't deduce a
    // common one.
    for (TFrame_RelatorioDeCaixa *t : std::initializer_list<TFrame_RelatorioDeCaixa *>{porConta.get(), porCentro.get()}) {
        t->DateEdit_Inicio->setDate(QDate(2026, 4, 1));
        t->DateEdit_Fim->setDate(QDate(2026, 4, 30));
    }
    const QString pergunta = QString::fromUtf8("O Caixa nunca foi fechado. Deseja Tirar o Relatório assim mesmo?");
    // With No as the answer there's no document, and the question stays the sole message.
    mensagens.answerNo();
    EXPECT_FALSE(porConta->MontaRelatorio().has_value());
    EXPECT_EQ(mensagens.texts(), QStringList{pergunta});
    mensagens.clear();
    mensagens.answerYes();
    auto doc = porConta->MontaRelatorio();
    ASSERT_TRUE(doc.has_value());
    Grade g = gradeDaTela(doc->pages[0]);
    EXPECT_EQ(g.at({8, 173}), QStringLiteral("200,00"));
    EXPECT_EQ(g.at({9, 86}), QStringLiteral("NO PERIODO"));
    mensagens.answerYes();
    doc = porCentro->MontaRelatorio();
    ASSERT_TRUE(doc.has_value());
    g = gradeDaTela(doc->pages[0]);
    EXPECT_EQ(g.at({8, 67}), QStringLiteral("NO PERIODO"));
    for (const auto &[k, v] : g)
        EXPECT_NE(v, QStringLiteral("SALDO ANTERIOR"));
    print::exportPdf(*doc, test::binDir() + QStringLiteral("/shots/RelatorioCaixaCentroDeCustos.pdf"));
    foto(porCentro.get(), "RelatorioCaixaCentroDeCustos");
    foto(porConta.get(), "RelatorioDeCaixa");
}

// The carried row is dated inside the period but doesn't count as a movement, so the report is
// refused with a message instead of coming out with a balance alone.
TEST_F(TelasDoCaixa, UmPeriodoSemMovimento)
{
    transportado(QDate(2026, 4, 1), 10.0);
    auto t = tela<TForm_RelatorioDeCaixa>();
    t->DateEdit_Inicio->setDate(QDate(2026, 4, 1));
    t->DateEdit_Fim->setDate(QDate(2026, 4, 30));
    EXPECT_FALSE(t->MontaRelatorio().has_value());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não existe movimento de caixa nesse periodo")});
}

} // namespace
