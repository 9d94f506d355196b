// The cheque report on each engine against the in-process server on the demo: the fifteen
// arguments the screen sends, the server's selection, and the laid-out pages with their totals.
#include "appserver/db/Database.h"
#include "finance/cheques/RelatorioDeCheques.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::cheques;

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }
data::Param p(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Runs the real screen against a server in the same process and catches the report as text instead
// of showing it. Each test starts from the same five cheques, four in account 002 and one, 401, in
// account 009.
class RelatorioDeChequesTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The configuration is reached by reference and outlives the test, so a copy is kept for
        // TearDown to put back.
        antes = shell::Config();
        shell::TdmConexao &m = shell::dmConexao();
        // The shared connection module is pointed at this fixture's sockets before the form is
        // built, so that whatever the screen asks through it reaches the test server.
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Faturamento->setConnection(&f->socket(remote::identity::Faturamento));
        // ChequeObservacao refers to Cheque by IdCheque, so it is emptied before it. With earlier
        // cheques gone, the totals come just from the rows inserted below.
        for (const char *t : {"ChequeObservacao", "ChequeConta", "ChequeFatura", "Cheque", "ChequeTaloes"})
            db->exec(s("Delete from ") + QLatin1String(t));
        db->exec(s("Insert into CONTABANCARIA (CodigoDaConta, Tipo, Descricao, Banco, Agencia, ContaCorrente, Empresa, Filial) values ('009', "
                   "'BANCO', 'OUTRO BANCO', '999', '77', '8888', '01', '01')"));
        cheque(301, "CHEQUE IMPRESSO", 100);
        cheque(302, "CHEQUE CANCELADO", 50);
        cheque(303, "CHEQUE DESVINCULADO", 25);
        cheque(304, "COMPENSADO", 200);
        cheque(401, "CHEQUE IMPRESSO", 10, "009");
        // The key of cheque 304 is given by the database, so the Select reads it back by number
        // instead of assuming a value.
        db->exec(s("Insert into ChequeObservacao (IdCheque, Linha, Observacao, Tipo, Usuario) Select IDCheque, '001', 'BAIXA DO CHEQUE "
                   "REALIZADA', 'SISTEMA', 'MASTER' from Cheque where Cheque=304"));
        tela = std::make_unique<TForm_RelatorioDeCheques>(&f->broker(remote::identity::Faturamento));
        // The unique_ptr owns the form; if closing also deleted it, it would be destroyed twice.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        // Takes the place of showing the report. It prepares the same report twice, so that
        // paginas holds two renderings to compare, each with the texts of its pages joined in one
        // list. When the screen finds nothing to print, this does not run.
        tela->mostra = [this](RelatorioDeCheques &r) {
            paginas.clear();
            for (int vez = 0; vez < 2; ++vez) {
                QStringList textos;
                for (const print::Page &pg : r.report().prepare().pages)
                    textos << pg.texts();
                paginas << textos;
            }
            // CV_SHOTS keeps the report where a developer looks at it
            if (qEnvironmentVariableIsSet("CV_SHOTS"))
                r.report().exportPdf(qEnvironmentVariable("CV_SHOTS") + s("/relatorio-de-cheques.pdf"));
        };
        tela->show();
        QApplication::processEvents();
        // Ticked, this period covers the current month, while the cheques are dated 10/12/2026;
        // unticking it keeps the results independent of the day the tests run.
        tela->CheckBox_DataLancamento->setChecked(false);
    }
    // Undoes the setup from the user end: first the form, which works through the broker, then the
    // shared connections and the database handle, and last the server they all lead to.
    void TearDown() override
    {
        tela.reset();
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Licenca->setConnection(nullptr);
        m.ConnectionBroker_Faturamento->setConnection(nullptr);
        shell::Config() = antes;
        db = {};
        f.reset();
    }
    void cheque(int numero, const char *situacao, double valor, const char *conta = "002")
    {
        // :D is bound once and fills both the launch and the due date. Date and value carry an
        // explicit field type; the other parameters go by their variant alone.
        db->exec(s("Insert into Cheque (ContaBancaria, Cheque, DataDeLancamento, Vencimento, Portador, Valor, Situacao, ChequeTipo, Filial, "
                   "Usuario) values (:C, :N, :D, :D, 'POSTO', :V, :S, 'PAGAR', '01', 'MASTER')"),
                 {p("C", s(conta)), p("N", numero), data::Param{s("D"), QDateTime(QDate(2026, 12, 10), QTime(0, 0)), data::FieldType::DateTime},
                  data::Param{s("V"), valor, data::FieldType::Float}, p("S", s(situacao))});
    }
    // Moves the screen's account list to 002, the account that the next print sends. A failed
    // assertion here ends this helper but not the test that called it.
    void naConta002()
    {
        ASSERT_TRUE(tela->ClientDataSet_Contas->locate(s("CodigoDaConta"), s("002")));
    }
    // Looks at the first rendering; value(0) gives an empty list when nothing was printed, so the
    // comparison fails cleanly instead of reading out of range.
    QStringList linhasCom(const char *comeco) const
    {
        QStringList r;
        for (const QString &t : paginas.value(0))
            if (t.startsWith(s(comeco)))
                r << t;
        return r;
    }

    // Declared first and so destroyed last: the database outlives the server, the connection and
    // the form.
    test::BancoDoTeste banco{"cvrelch_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    shell::TConfig antes;
    std::unique_ptr<TForm_RelatorioDeCheques> tela;
    QList<QStringList> paginas;   // the pages' texts of each rendering
};

TEST_F(RelatorioDeChequesTela, theArgumentsInOrder)
{
    // every period unticked: six empty dates; the account always goes
    QVariantList a = tela->argumentos();
    ASSERT_EQ(a.size(), 15);
    for (int i = 5; i <= 10; ++i)
        EXPECT_EQ(a[i].toString(), QString()) << i;
    EXPECT_EQ(a[0].toString(), QString());
    // The account code is sent even when it does not filter; the flag in position 14 tells the
    // server whether to apply it. It is false here and true once CheckBox_FiltrarConta is ticked
    // below.
    EXPECT_EQ(a[1].toString(), s("001"));
    EXPECT_EQ(a[2].toLongLong(), 0);
    EXPECT_EQ(a[3].toLongLong(), 99999999);
    EXPECT_EQ(a[11].toString(), QString());
    EXPECT_EQ(a[12].toString(), QString());
    EXPECT_FALSE(a[14].toBool());
    // dates as short-date texts; the ticks' rules
    tela->CheckBox_DataLancamento->setChecked(true);
    tela->CheckBox_DataCompensacao->setChecked(true);
    // Ticked after the clearing period on purpose: it must both clear and disable that box, since
    // a cheque not yet cleared has no clearing date to search by.
    tela->CheckBox_NaoCompensados->setChecked(true);
    EXPECT_FALSE(tela->CheckBox_DataCompensacao->isChecked());
    EXPECT_FALSE(tela->CheckBox_DataCompensacao->isEnabled());
    a = tela->argumentos();
    const QDate hoje = QDate::currentDate();
    // The period defaults to the whole current month: a run in February 2027 expects 01/02/2027
    // and 28/02/2027.
    EXPECT_EQ(a[5].toString(), QDate(hoje.year(), hoje.month(), 1).toString(s("dd/MM/yyyy")));
    EXPECT_EQ(a[6].toString(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString(s("dd/MM/yyyy")));
    EXPECT_TRUE(a[4].toBool());
    // The box for unregistered numbers depends on the account filter: disabled without it, enabled
    // as soon as it is ticked.
    EXPECT_FALSE(tela->CheckBox_NaoCadastrados->isEnabled());
    tela->CheckBox_FiltrarConta->setChecked(true);
    EXPECT_TRUE(tela->CheckBox_NaoCadastrados->isEnabled());
    tela->ComboBox_Filial->setCurrentIndex(1);
    tela->ComboBox_Situacao->setCurrentText(s("SUSTADO"));
    a = tela->argumentos();
    // Just the two-character branch code is sent; index 0, used at the start of this test, gave an
    // empty text.
    EXPECT_EQ(a[0].toString().size(), 2);
    EXPECT_EQ(a[11].toString(), s("SUSTADO"));
    EXPECT_TRUE(a[14].toBool());
}

TEST_F(RelatorioDeChequesTela, cancelledAndUnlinkedAreListedButLeftOutOfTheTotals)
{
    naConta002();
    // the account goes but does not filter: both accounts
    ui::RecordingMessageSink sink;
    tela->Imprimir();
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(paginas[0], paginas[1]);   // a second rendering gives the same pages and totals
    EXPECT_TRUE(paginas[0].contains(s("CHEQUE CANCELADO")));
    EXPECT_TRUE(paginas[0].contains(s("CHEQUE DESVINCULADO")));
    EXPECT_TRUE(paginas[0].contains(s("50,00")));
    EXPECT_TRUE(paginas[0].contains(s("BAIXA DO CHEQUE REALIZADA")));
    // Account 002 adds 100 and 200; with the cancelled 50 and the unlinked 25 it would show
    // 375,00. Account 009 has its single cheque of 10.
    EXPECT_EQ(linhasCom("Total da Conta"), (QStringList{s("Total da Conta Bancária:300,00"), s("Total da Conta Bancária:10,00")}));
    EXPECT_EQ(linhasCom("Total ..."), QStringList{s("Total .......:310,00")});
    EXPECT_TRUE(paginas[0].contains(s("Relatório de Cheques")));
    EXPECT_TRUE(paginas[0].contains(s("Cheque Número 00000000 a 99999999")));
    // filtering by the account
    tela->CheckBox_FiltrarConta->setChecked(true);
    tela->Imprimir();
    // The 10,00 of account 009 leaves the total together with cheque 401.
    EXPECT_EQ(linhasCom("Total ..."), QStringList{s("Total .......:300,00")});
    EXPECT_FALSE(paginas[0].contains(s("401")));
    // nothing found
    tela->ComboBox_Situacao->setCurrentText(s("TROCADO"));
    // The earlier pages are dropped first, because an empty result leaves paginas untouched and
    // old pages would hide that.
    paginas.clear();
    tela->Imprimir();
    EXPECT_TRUE(paginas.isEmpty());
    // The exact list also proves that the two successful prints gave no message.
    EXPECT_EQ(sink.texts(), QStringList{s("Não foram encontrados cheques que satisfaçam a essa condição.")});
}

TEST_F(RelatorioDeChequesTela, theBooksNumbersWithoutACheque)
{
    // The book runs from 300 to 306 and cheques 301 to 304 exist. Its last used number is 304, yet
    // 305 is expected in the report, so that column does not limit the search.
    db->exec(s("Insert into ChequeTaloes (Filial, ChequeInicial, ChequeFinal, FilialDestino, ContaBancaria, Ativo, UltimoCheque) values ('01', "
               "300, 306, '01', '002', 'SIM', 304)"));
    naConta002();
    tela->CheckBox_FiltrarConta->setChecked(true);
    tela->CheckBox_NaoCadastrados->setChecked(true);
    tela->Edit_ChequeInicial->setText(s("00000300"));
    tela->Edit_ChequeFinal->setText(s("00000305"));
    tela->Imprimir();
    ASSERT_FALSE(paginas.isEmpty());
    EXPECT_EQ(paginas[0].count(s("NÃO CADASTRADO")), 2);   // 300 and 305; 306 is past the range asked
    // This compares whole texts, so an amount such as 300,00 cannot pass for the number 300.
    EXPECT_TRUE(paginas[0].contains(s("300")));
    EXPECT_TRUE(paginas[0].contains(s("305")));
    EXPECT_FALSE(paginas[0].contains(s("306")));
    // Numbers without a cheque add nothing: the total is still 100 plus 200.
    EXPECT_EQ(linhasCom("Total ..."), QStringList{s("Total .......:300,00")});
}

} // namespace
