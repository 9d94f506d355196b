// The payables road through the screens, on SQLite and PostgreSQL: a payable of 300.00 in three
// instalments entered, its first instalment paid from bank account "001", a bill of 50.00
// entered as already paid in money, the branch's cash account closed up to today; then the
// instalments, the postings, the cash book, the closing, the cash report and a second closing.
#include "appserver/db/Database.h"
#include "finance/cash/CaixaFechamento.h"
#include "finance/cash/RelatorioDeCaixa.h"
#include "finance/payables/ContaPagar.h"
#include "finance/payables/ContaPagarFormaDePagamento.h"
#include "finance/payables/ContaPagarPagamento.h"
#include "finance/reports/RelatarioCentroCustoConta.h"
#include "finance/payables/ListaDePagamento.h"
#include "finance/payables/tests/LancamentoDeTeste.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>

using namespace cv;
using data::ClientDataSet;
namespace lc = cv::finance::lancamento;
namespace cx = cv::finance::caixa;

namespace {

// Plays one long scenario in which each form works on what the one before it stored, with a single
// server and database underneath. The order is therefore fixed: entries and payments come first,
// the closing sums them, and the reports read the closed book. Results are then read straight from
// the tables, past the screens. Modal dialogs never wait for a user, because a runner installed in
// SetUp answers them and notes the bank account offered.
const QDate kHojeDaEstrada(2026, 12, 18);

class EstradaDoPagamento : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(kHojeDaEstrada, QTime(9, 0)));
        db = f->connection();
        auto &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        // At this level the closing screen offers the session branch's account alone, which the
        // test relies on when it expects one entry in the box.
        c.Nivel = QStringLiteral("1");
        c.Filial = QStringLiteral("01");
        c.UsaPlanoDeContas = QStringLiteral("SIM");
        c.NomeFantasia = QStringLiteral("DEMO");
        shell::TdmConexao &m = shell::dmConexao();
        // The shared data module gets the fixture's sockets too, for code that reaches the server
        // through dmConexao() instead of a broker passed to it.
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Faturamento->setConnection(&f->socket(remote::identity::Faturamento));
        m.ConnectionBroker_Acesso->setConnection(&f->socket(remote::identity::Acesso));
        // Takes the place of the dialog's own loop, which would block the test. The payment dialog
        // is accepted as it stands, so the account noted is the one it had already chosen; any
        // other dialog is rejected.
        ui::setModalRunner([this](QDialog &d) {
            if (auto *forma = qobject_cast<lc::TForm_ContaPagarFormaDePagamento *>(&d)) {
                contas << forma->contaEscolhida();
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The runner captured `this`, so it is removed before the fixture's members go.
        ui::setModalRunner({});
        shell::TdmConexao &m = shell::dmConexao();
        // The data module outlives the fixture, so its brokers must let go of the sockets before
        // f.reset() destroys them.
        for (remote::ConnectionBroker *b : {m.ConnectionBroker_Licenca, m.ConnectionBroker_Faturamento, m.ConnectionBroker_Acesso})
            b->setConnection(nullptr);
        db = {};
        f.reset();
    }
    remote::ConnectionBroker *financeiro() { return &f->broker(remote::identity::Faturamento); }
    // A BOLETO of the demo's stationery supplier entered on the payables screen.
    void lanca(double valor, int parcelas, bool jaPago, const char *documento)
    {
        lc::teste::lancaContaDaPapelaria(financeiro(), mensagens, valor, parcelas, jaPago, documento, kHojeDaEstrada);
    }
    // Trimmed because fixed-width columns come back padded with blanks; a query without a result
    // gives an empty string.
    QString texto(const QString &sql) { return db->scalar(sql).toString().trimmed(); }
    double numero(const QString &sql) { return db->scalar(sql).toDouble(); }

    test::BancoDoTeste banco{"cvestrada_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    QStringList contas;
};

TEST_F(EstradaDoPagamento, DoLancamentoAoFechamentoDoCaixa)
{
    // the payable of 300.00 in three instalments
    lanca(300.0, 3, false, "NF300");
    // The server chose the serial, so it is looked up by the document number; the later queries on
    // the instalments go by it.
    const QString controle = texto(QStringLiteral("Select Controle from ContaPagar where Chave='NF300'"));
    ASSERT_FALSE(controle.isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(db->scalar(QStringLiteral("Select Count(*) from ContaPagarDuplicata where Controle='%1'").arg(controle)).toInt(), 3);

    // its first instalment paid on the payment screen from bank account "001"
    {
        // The block destroys the payment form before the next entry and the closing begin.
        cv::finance::pagamento::TForm_ContaPagarPagamento t(financeiro());
        t.show();
        QApplication::processEvents();
        // Both date limits are switched off so that an instalment's due date cannot keep it out of
        // the list.
        t.CheckBox_De->setChecked(false);
        t.CheckBox_Ate->setChecked(false);
        t.Pesquisar();
        ClientDataSet *l = t.lista().ClientDataSet_DPPagar;
        // Both parts are needed: the serial picks the payable among others that may be listed, and
        // the prefix "001" picks the first of its three instalments.
        const auto eAPrimeira = [&] {
            return l->fieldByName(QStringLiteral("Controle"))->asString().trimmed() == controle
                   && l->fieldByName(QStringLiteral("Ordem"))->asString().trimmed().startsWith(QLatin1String("001"));
        };
        // The empty body is intended: the loop only moves the cursor, and marca() below marks the
        // row it stops on.
        for (l->first(); !l->eof() && !eAPrimeira(); l->next()) {
        }
        // The loop also ends at the end of the list, so the row is tested once more before it is
        // marked and paid.
        ASSERT_TRUE(eAPrimeira());
        t.lista().marca(true);
        mensagens.clear();
        // Opens the payment dialog, which the runner accepts at once, so the payment is complete
        // when this returns.
        ASSERT_TRUE(t.FormaDePagamento()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    }
    // value(0) gives an empty string if the dialog never opened, so this also fails when the
    // runner was not reached.
    ASSERT_EQ(contas.value(0), QStringLiteral("001"));

    // a bill of 50.00 entered as already paid, in money
    lanca(50.0, 1, true, "NF050");
    const QString pago = texto(QStringLiteral("Select Controle from ContaPagar where Chave='NF050'"));

    // the branch's cash account closed up to today
    {
        // Must come after both payments, since the closing balance is made from the movements
        // stored by then.
        cx::TForm_CaixaFechamento t(financeiro());
        t.show();
        QApplication::processEvents();
        ASSERT_EQ(t.ComboBox_Caixa->count(), 1);   // level 1: the session branch's only
        // The text starts with the branch and then the account, 0012, the one used in the queries
        // on Caixa below.
        EXPECT_TRUE(t.ComboBox_Caixa->currentText().startsWith(QLatin1String("01 0012 ")));
        t.DateEdit_FecharAte->setDate(kHojeDaEstrada);
        mensagens.clear();
        ASSERT_TRUE(t.ExecutarFechamento()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
        // a second closing for the same date
        EXPECT_FALSE(t.ExecutarFechamento());
        // The messages were cleared before the first closing, so a list of exactly one text also
        // shows that the successful closing said nothing.
        EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Data de fechamento deve ser posterior ao último fechamento (18/12/2026).")});
    }

    // the instalments, their balances and postings
    const data::DataPacket dup = db->query(QStringLiteral("Select Ordem, SituacaoDaDuplicata, Saldo, ContaBancaria from ContaPagarDuplicata "
                                                          "where Controle='%1' order by Ordem").arg(controle));
    // The three rows come in instalment order: row 0 is the one paid, rows 1 and 2 must be
    // untouched. An assertion, because the rows are indexed next.
    ASSERT_EQ(dup.rows.size(), 3);
    EXPECT_EQ(dup.rows[0].value(1).toString().trimmed(), QStringLiteral("LIQUIDADA"));
    EXPECT_DOUBLE_EQ(dup.rows[0].value(2).toDouble(), 0.0);
    EXPECT_EQ(dup.rows[0].value(3).toString().trimmed(), QStringLiteral("001"));
    for (int i : {1, 2}) {
        EXPECT_EQ(dup.rows[i].value(1).toString().trimmed(), QStringLiteral("ABERTA"));
        // 300.00 in three instalments is 100.00 each, still owed in full.
        EXPECT_DOUBLE_EQ(dup.rows[i].value(2).toDouble(), 100.0);
    }
    // Counted over the whole payable, so a result of 1 also shows that the two open instalments
    // have no posting of this code.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from ContaPagarDuplicataCC where Controle='%1' and CodigoDeLancamento='002'").arg(controle)).toInt(), 1);
    EXPECT_EQ(texto(QStringLiteral("Select SituacaoDaDuplicata from ContaPagarDuplicata where Controle='%1'").arg(pago)), QStringLiteral("LIQUIDADA"));
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from ContaPagarDuplicataCC where Controle='%1' and CodigoDeLancamento='002'").arg(pago)).toInt(), 1);

    // one movement on "001" and one on the branch's cash account
    EXPECT_DOUBLE_EQ(numero(QStringLiteral("Select Sum(Debito) from Caixa where ContaCaixa='001'")), 100.0);
    // The sum alone would also fit two smaller movements; the count rules that out.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from Caixa where ContaCaixa='001'")).toInt(), 1);
    // The closing writes its balances into the same table, so rows whose text begins with SALDO
    // are left out of the count.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) from Caixa where ContaCaixa='0012' and Historico1 not like 'SALDO%'")).toInt(), 1);

    // the account's first closing: its zero pair, then -50.00 in Debito at today and tomorrow
    const data::DataPacket saldos = db->query(QStringLiteral("Select Data, Historico1, Debito, Credito from Caixa where ContaCaixa='0012' and "
                                                             "Historico1 like 'SALDO%' order by Data, Controle"));
    ASSERT_EQ(saldos.rows.size(), 4);
    // Each closing balance is followed by an opening one on the next day: the 17th and 18th, then
    // the 18th and 19th. Two rows share the 18th, and the query's second sort key, Controle, puts
    // the opening balance first.
    const QDate datas[] = {kHojeDaEstrada.addDays(-1), kHojeDaEstrada, kHojeDaEstrada, kHojeDaEstrada.addDays(1)};
    const char *historicos[] = {"SALDO", "SALDO ANTERIOR", "SALDO", "SALDO ANTERIOR"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(saldos.rows[i].value(0).toDateTime().date(), datas[i]);
        EXPECT_EQ(saldos.rows[i].value(1).toString().trimmed(), QLatin1String(historicos[i]));
        // The opening pair holds its zero in Credito. After the 50.00 paid the balance is 0 - 50 =
        // -50, kept as a negative number in Debito with Credito null.
        if (i < 2) {
            EXPECT_DOUBLE_EQ(saldos.rows[i].value(3).toDouble(), 0.0);
        } else {
            EXPECT_DOUBLE_EQ(saldos.rows[i].value(2).toDouble(), -50.0);
            EXPECT_TRUE(saldos.rows[i].value(3).isNull());
        }
    }

    // the cash movement report shows the payment from the closed balance
    cx::TForm_RelatorioDeCaixa r(financeiro(), &f->broker(remote::identity::Licenca));
    r.show();
    QApplication::processEvents();
    r.DateEdit_Inicio->setDate(kHojeDaEstrada);
    r.DateEdit_Fim->setDate(kHojeDaEstrada);
    mensagens.clear();
    const auto doc = r.MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    QStringList textos;
    // Rows are taken as 4 mm high, so a top of 36 mm is row 9; rounding accepts anything from 34
    // mm up to just under 38 mm.
    for (const print::PageItem &i : doc->pages.value(0).items)
        if (i.kind == print::PageItem::Kind::Text && std::lround(i.rectMm.top() / 4.0) == 9)
            textos << i.text.trimmed();
    EXPECT_TRUE(textos.contains(QStringLiteral("18/12/2026")));
    EXPECT_TRUE(textos.contains(QStringLiteral("50,00"))) << textos.join(QLatin1Char('|')).toStdString();

    // both payments, each once, under the payables' cost centre and account (the bank one too: the
    // report reads every debit of the branch), and no sum after the only cost centre
    cv::finance::relatorios::TForm_RelatarioCentroCustoConta porCentro(financeiro(), &f->broker(remote::identity::Licenca));
    porCentro.DateEdit_Inicio->setDate(kHojeDaEstrada);
    porCentro.DateEdit_Fim->setDate(kHojeDaEstrada);
    ASSERT_TRUE(porCentro.ComboBox_Filial->currentText().startsWith(QLatin1String("01")));
    const auto pagas = porCentro.MontaRelatorio();
    ASSERT_TRUE(pagas.has_value()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    QStringList rateios;
    // Keeps the texts whose left edge rounds to 191 mm, the column of the amounts, and that lie
    // below row 7, past the headings.
    for (const print::PageItem &i : pagas->pages.value(0).items)
        if (i.kind == print::PageItem::Kind::Text && std::lround(i.rectMm.left()) == 191 && std::lround(i.rectMm.top() / 4.0) > 7)
            rateios << i.text.trimmed();
    // Sorted as text, so "100,00" comes before "50,00"; the check then does not depend on the
    // order in the report.
    rateios.sort();
    // The lists must match in full, so a total of 150,00 in the same column would fail as a third
    // entry.
    EXPECT_EQ(rateios, (QStringList{QStringLiteral("100,00"), QStringLiteral("50,00")}));
}

} // namespace
