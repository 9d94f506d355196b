// The cost centre by account screen against the in-process server on SQLite or PostgreSQL: the
// branch list, the statement with the branch and the period (texts holding quotes and "%"), the
// supplier's name, the apportionment rows of another branch, and the empty period.
#include "appserver/db/Database.h"
#include "finance/reports/RelatarioCentroCustoConta.h"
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
#include <map>

using namespace cv;
using namespace cv::finance::relatorios;
namespace fs = cv::finance::server;

namespace {

// Each test gets its own database, server and clock. Tests pay their payables through paga(), open
// the screen with tela() on March 2026 and read the page as a grid of rows and millimetres.
class CentroCustoConta : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // Fixes the server's time, so what depends on the date does not change with the day the
        // tests run.
        f->setClock(QDateTime(QDate(2026, 4, 15), QTime(9, 0)));
        db = f->connection();
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMO LTDA");
    }
    void TearDown() override
    {
        // The connection was handed out by the server, so it is let go first. After a skipped
        // SetUp both are empty and the two lines do nothing.
        db = {};
        f.reset();
    }
    // A payable of `filial` paid from its cash account on `dia`; returns its Controle.
    QString paga(const char *filial, const char *diversos, const char *conta, const char *centro, double valor, const QDate &dia,
                 double credito = 0, int parcelas = 1)
    {
        db::Transaction tx(*db);
        fs::NovaContaPagar n;
        n.filialLancamento = n.filial = QLatin1String(filial);
        n.tipoDeConta = QStringLiteral("RECIBO");
        // A new number for each payable of a test: "91", "92" and so on.
        n.chave = QStringLiteral("9%1").arg(++m_numero);
        n.diversos = QString::fromUtf8(diversos);
        // `valor` is one instalment. With 300 in 3 instalments the payable is 900, while the cash
        // movement below stays at 300.
        n.valor = valor * parcelas;
        n.parcelas = parcelas;
        n.primeiroVencimento = dia;
        n.conta = QLatin1String(conta);
        n.centroDeCusto = QLatin1String(centro);
        const QString controle = fs::geraContaPagar(*db, n, QDateTime(dia, QTime(8, 0)));
        fs::MovimentoDeCaixa m;
        m.contaCaixa = QLatin1String(filial) == QLatin1String("01") ? QStringLiteral("0012") : QStringLiteral("0013");
        m.filial = QLatin1String(filial);
        m.data = dia;
        // A movement is either a debit or a credit. Giving `credito` turns the payment into a
        // reversal with a debit of 0.
        m.debito = credito > 0 ? 0 : valor;
        m.credito = credito;
        m.conta = n.conta;
        m.historico1 = QStringLiteral("PAGAMENTO");
        // These three fields tie the cash movement to one instalment of the payable. The order is
        // always the first of `parcelas`, padded to three digits: "001/003" for three.
        m.cpFilial = n.filialLancamento;
        m.cpControle = controle;
        m.cpOrdem = QStringLiteral("001/%1").arg(parcelas, 3, 10, QLatin1Char('0'));
        fs::lancaNoCaixa(*db, m);
        tx.commit();
        return controle;
    }
    // Opens the screen with two connections, one for each identity it needs, and sets the period
    // to March 2026. The events are processed after show() so that the screen is up before its
    // dates are set.
    std::unique_ptr<TForm_RelatarioCentroCustoConta> tela()
    {
        auto t = std::make_unique<TForm_RelatarioCentroCustoConta>(&f->broker(remote::identity::Faturamento),
                                                                   &f->broker(remote::identity::Licenca));
        t->show();
        QApplication::processEvents();
        t->DateEdit_Inicio->setDate(QDate(2026, 3, 1));
        t->DateEdit_Fim->setDate(QDate(2026, 3, 31));
        return t;
    }

    test::BancoDoTeste banco{"cvccconta_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    int m_numero = 0;
};

using GradeDaTelaCCC = std::map<std::pair<int, int>, QString>;
// Places each text by its row of 4 mm and its left edge in whole millimetres: a text 40 mm from
// the top and 191 mm from the left lands in {10, 191}. Two texts in the same cell leave just the
// later one.
GradeDaTelaCCC gradeDaTelaCCC(const print::Page &p)
{
    GradeDaTelaCCC g;
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text)
            g[{int(std::lround(i.rectMm.top() / 4.0)), int(std::lround(i.rectMm.left()))}] = i.text.trimmed();
    return g;
}

} // namespace

TEST_F(CentroCustoConta, OsPagamentosDaFilialPorCentroEConta)
{
    auto t = tela();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Relatório de Centro de Custo por Conta Financeira"));
    ASSERT_GE(t->ComboBox_Filial->count(), 2);
    EXPECT_TRUE(t->ComboBox_Filial->itemText(0).startsWith(QStringLiteral("01-")));
    EXPECT_EQ(t->ComboBox_Filial->findText(QStringLiteral("FR"), Qt::MatchStartsWith), -1);

    // the first of three instalments paid: listed once, not once per instalment
    paga("01", "O'BRIEN 100% PECAS", "0006", "0007", 300.0, QDate(2026, 3, 10), 0, 3);
    // The CNPJ goes into Diversos and no supplier is set, so the name expected on row 10 has to be
    // looked up from that text.
    paga("01", "45.678.901/0001-75", "0003", "0003", 120.5, QDate(2026, 3, 5));
    const QString dividida = paga("01", "ALUGUEIS SA", "0004", "0003", 1000.0, QDate(2026, 3, 20));
    // the same payment also apportioned to branch 02: one row under each branch, the payment's amount on both
    db->exec(QStringLiteral("Insert into ContaPagarCentroDeCusto (FilialLancamento, Controle, Filial, Conta, CentroDeCusto, Ordem, Valor) "
                            "values ('01', :C, '02', '0004', '0004', '001/001', 400)"),
             {data::Param{QStringLiteral("C"), dividida}});
    // This payment and the next two must not be printed: one is dated in April, one belongs to
    // branch 02 and one is a credit.
    paga("01", "FORA DO PERIODO", "0003", "0003", 77.0, QDate(2026, 4, 2));
    paga("02", "OUTRA FILIAL", "0003", "0003", 55.0, QDate(2026, 3, 12));
    paga("01", "ESTORNO", "0003", "0003", 10.0, QDate(2026, 3, 12), 10.0);   // a credit is no payment

    const auto doc = t->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(mensagens.texts().isEmpty());
    ASSERT_EQ(doc->pages.size(), 1);
    const GradeDaTelaCCC g = gradeDaTelaCCC(doc->pages[0]);
    EXPECT_EQ(g.at({3, 7}), QStringLiteral("TRANSPORTES DEMO LTDA"));
    EXPECT_EQ(g.at({4, 35}), QString::fromUtf8("Período de : 01/03/2026 até 31/03/2026"));
    EXPECT_EQ(g.at({8, 7}), QStringLiteral("FILIAL - 01"));
    EXPECT_EQ(g.at({9, 25}), QStringLiteral("0003 - MATRIZ"));
    // ordered by account inside the cost centre; a CNPJ in Diversos shows the supplier's name
    EXPECT_EQ(g.at({10, 46}), QStringLiteral("0003 - MATERIAL DE ESCRITORIO"));
    EXPECT_EQ(g.at({10, 97}), QStringLiteral("PAPELARIA CENTRAL LTDA"));
    EXPECT_EQ(g.at({10, 165}), QStringLiteral("05/03/2026"));
    EXPECT_EQ(g.at({10, 191}), QStringLiteral("120,50"));
    EXPECT_EQ(g.at({11, 46}), QStringLiteral("0004 - ALUGUEL"));
    EXPECT_EQ(g.at({11, 97}), QStringLiteral("ALUGUEIS SA"));
    // 120,50 plus 1.000,00, the two lines of cost centre 0003.
    EXPECT_EQ(g.at({13, 191}), QStringLiteral("1.120,50"));
    EXPECT_EQ(g.at({14, 25}), QStringLiteral("0007 - FROTA PROPRIA"));
    EXPECT_EQ(g.at({15, 97}), QStringLiteral("O'BRIEN 100% PECAS"));
    EXPECT_EQ(g.at({15, 191}), QStringLiteral("300,00"));
    EXPECT_EQ(g.at({16, 7}), QStringLiteral("FILIAL - 02"));
    EXPECT_EQ(g.at({18, 191}), QStringLiteral("300,00"));
    EXPECT_EQ(g.at({19, 25}), QStringLiteral("0004 - FILIAL 02"));
    // The amount is that of the payment, 1.000,00, and not the 400 stored in the apportionment
    // row.
    EXPECT_EQ(g.at({20, 191}), QStringLiteral("1.000,00"));
    // Searches the whole grid, since a payment that slipped in could land on any row.
    for (const auto &[k, v] : g)
        EXPECT_TRUE(v != QStringLiteral("FORA DO PERIODO") && v != QStringLiteral("OUTRA FILIAL") && v != QStringLiteral("ESTORNO")) << v.toStdString();
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    print::exportPdf(*doc, test::binDir() + QStringLiteral("/shots/RelatarioCentroCustoConta.pdf"));
    t->grab().save(test::binDir() + QStringLiteral("/shots/RelatarioCentroCustoConta.png"));
}

TEST_F(CentroCustoConta, UmPeriodoSemMovimento)
{
    // The payment is inside the period but belongs to branch 01. Choosing branch 02 empties the
    // report through the branch condition, not through the dates.
    paga("01", "NO PERIODO DA OUTRA", "0003", "0003", 10.0, QDate(2026, 3, 10));
    auto t = tela();
    t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->findText(QStringLiteral("02"), Qt::MatchStartsWith));
    ASSERT_TRUE(t->ComboBox_Filial->currentText().startsWith(QStringLiteral("02")));
    EXPECT_FALSE(t->MontaRelatorio().has_value());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há Movimento para os Dados Informado!")});
}
