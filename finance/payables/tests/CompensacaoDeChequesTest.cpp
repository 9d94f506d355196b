// The compensation of issued cheques on the payment screen's second tab, on each engine against
// the in-process server on the demo: the search, the picks and "Total Selecionado", the look-up
// by number, and the compensation through ContaPagar with its refusal.
#include "appserver/db/Database.h"
#include "finance/payables/CompensacaoDeCheques.h"
#include "finance/payables/ContaPagarPagamento.h"
#include "finance/payables/ListaDePagamento.h"
#include "finance/server/ContasAPagar.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::pagamento;
using data::ClientDataSet;
namespace fs = cv::finance::server;

namespace {

// Runs the search, picking and compensation of cheques against a real database behind an
// in-process server. The fixture creates bills through the server's own routine and cheques by
// direct SQL, then drives a CompensacaoDeCheques built over a ListaDePagamento. Picking a cheque
// puts its instalment into that list or takes it out, and compensating settles the instalments the
// list holds along with the picked cheques. The tests that compensate go through search, pick,
// queued answer and compensa in that order, then check both the client datasets and the tables.
const QDate kHoje(2026, 12, 18);
QString s(const char *t) { return QString::fromUtf8(t); }
data::Param p(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

class Compensacao : public ::testing::Test {
protected:
    // The order matters: the server exists before the brokers are pointed at its sockets, and the
    // brokers before the lists are loaded. The server clock is fixed at 9:00 on kHoje, so results
    // do not depend on the day the tests run.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(kHoje, QTime(9, 0)));
        db = f->connection();
        auto &c = shell::Config();
        c.Login = s("MASTER");
        c.Filial = s("01");
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Faturamento->setConnection(&f->socket(remote::identity::Faturamento));
        // Cheques already in the demo are removed, because the tests count rows of Cheque by
        // Situacao alone and would otherwise count those too.
        for (const char *t : {"ChequeObservacao", "ChequeConta", "ChequeFatura", "Cheque"})
            db->exec(s("Delete from ") + QLatin1String(t));
        lista = std::make_unique<ListaDePagamento>(&f->broker(remote::identity::Faturamento));
        // Built over *lista, so lista has to exist first and has to be destroyed after it.
        comp = std::make_unique<CompensacaoDeCheques>(*lista, &f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
        filiais = comp->carregaListas();
        // the account list on "002", the demo's bank account
        ClientDataSet *cc = comp->ClientDataSet_ContaCorrente;
        // The break leaves the cursor on that account, the same '002' that cheque() writes to
        // ContaBancaria. The trim lets a padded code match.
        for (cc->first(); !cc->eof(); cc->next())
            if (cc->fieldByName(s("CodigoDaConta"))->asString().trimmed() == s("002"))
                break;
    }
    // Undoes SetUp from the user to the used: comp before the list it was built over, the shared
    // brokers off the sockets before the server that owns them goes, and the database handle
    // before the fixture it came from. The brokers belong to the shared dmConexao, so a connection
    // left there would outlive this test.
    void TearDown() override
    {
        comp.reset();
        lista.reset();
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Licenca->setConnection(nullptr);
        m.ConnectionBroker_Faturamento->setConnection(nullptr);
        db = {};
        f.reset();
    }
    // Creates a bill of the given value, due on kHoje, and returns its Controle. The counter gives
    // each bill its own document key: NF1, NF2 and so on. The entry is stamped 8:00, an hour
    // before the server's clock.
    QString conta(double valor)
    {
        fs::NovaContaPagar n;
        n.filialLancamento = n.filial = s("01");
        n.tipoDeConta = s("BOLETO");
        n.chave = s("NF%1").arg(++documentos);
        n.fornecedor = s("45.678.901/0001-75");
        n.diversos = s("PAPELARIA CENTRAL LTDA");
        n.valor = valor;
        n.primeiroVencimento = kHoje;
        n.conta = n.centroDeCusto = s("0003");
        db::Transaction tx(*db);
        const QString controle = fs::geraContaPagar(*db, n, QDateTime(kHoje, QTime(8, 0)));
        // The server and the client lists can count on the bill only once it is committed.
        tx.commit();
        return controle;
    }
    // Inserts a printed cheque tied to instalment 001/001 of the bill. Nothing checks the value
    // against the bill: a cheque keeps the default 100 even when its bill is of 250, which shows
    // where a total came from.
    void cheque(int numero, const QString &controle, const char *filial = "01", const QDate &dia = kHoje.addDays(-1), double valor = 100)
    {
        db->exec(s("Insert into Cheque (ContaBancaria, Cheque, DataDeLancamento, Vencimento, Portador, Valor, Situacao, ChequeTipo, Filial, "
                   "Controle, Ordem, Usuario) values ('002', :N, :D, :D, 'PAPELARIA', :V, 'CHEQUE IMPRESSO', 'PAGAR', :F, :C, '001/001', 'MASTER')"),
                 {p("N", numero), data::Param{s("D"), QDateTime(dia, QTime(0, 0)), data::FieldType::DateTime}, p("V", valor), p("F", s(filial)),
                  p("C", controle)});
    }
    // With kHoje at 18 December 2026 the period runs from 18 November to 18 December, so a cheque
    // with the default date, 17 December, falls inside.
    CompensacaoDeCheques::Pesquisa pesquisa(const char *filial = "TODAS FILIAIS")
    {
        CompensacaoDeCheques::Pesquisa q;
        q.periodo = true;
        q.de = kHoje.addDays(-30);
        q.ate = kHoje;
        q.filial = s(filial);
        q.hoje = kHoje;
        return q;
    }
    // Moves the cursor, since clica acts on the current row. FAIL ends just this helper: the
    // calling test goes on with the cursor past the last row.
    void vaiAoCheque(int numero)
    {
        ClientDataSet *l = comp->ClientDataSet_ChequesConsulta;
        for (l->first(); !l->eof(); l->next())
            if (l->fieldByName(s("Cheque"))->asInteger() == numero)
                return;
        FAIL() << "cheque " << numero;
    }
    QString v(const char *sql) { return db->scalar(s(sql)).toString().trimmed(); }

    // Declared before the server fixture, which SetUp builds from its options, so it is also
    // destroyed after it.
    test::BancoDoTeste banco{"cvcmp_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    std::unique_ptr<ListaDePagamento> lista;
    std::unique_ptr<CompensacaoDeCheques> comp;
    QStringList filiais;
    int documentos = 0;
};

// Three cheques on one bill tell the filters apart: 1 and 2 differ by branch, and 3, of 2001, lies
// outside the 30 days. The first search thus finds two, and the one for branch 02 finds just
// cheque 2.
TEST_F(Compensacao, searchByBranchAndPeriod)
{
    ASSERT_GE(filiais.size(), 2);
    EXPECT_EQ(filiais.first(), s("TODAS FILIAIS"));
    const QString a = conta(100);
    cheque(1, a, "01");
    cheque(2, a, "02");
    cheque(3, a, "01", QDate(2001, 5, 5));
    ui::RecordingMessageSink sink;
    EXPECT_EQ(comp->pesquisa(pesquisa()), 2);
    // The search is given the full text of the branch list, so the entry is looked up by its "02 "
    // prefix instead of being written out here.
    const QString dois = filiais.filter(QRegularExpression(s("^02 "))).value(0);
    ASSERT_FALSE(dois.isEmpty());
    auto q = pesquisa("x");
    q.filial = dois;
    EXPECT_EQ(comp->pesquisa(q), 1);
    EXPECT_EQ(comp->ClientDataSet_ChequesConsulta->fieldByName(s("Cheque"))->asInteger(), 2);
    // unticked: every cheque from the zero date up to today
    q = pesquisa();
    q.periodo = false;
    EXPECT_EQ(comp->pesquisa(q), 3);
    // The cheques were inserted as 'CHEQUE IMPRESSO', so none matches, and the empty result gives
    // the message.
    q.situacao = s("COMPENSADO");
    EXPECT_EQ(comp->pesquisa(q), 0);
    EXPECT_EQ(sink.messages.last().text, s("Cheque(s) não Localizado (s)"));
}

TEST_F(Compensacao, picksAddAndRemoveTheInstalmentWhileTheTotalKeepsTheFirstAmount)
{
    const QString a = conta(100), b = conta(250);
    cheque(1, a);
    cheque(2, a);
    cheque(3, b);
    ui::RecordingMessageSink sink;
    ASSERT_EQ(comp->pesquisa(pesquisa()), 3);
    ClientDataSet *l = lista->ClientDataSet_DPPagar;
    vaiAoCheque(3);
    comp->clica(true);
    EXPECT_TRUE(comp->ClientDataSet_ChequesConsulta->fieldByName(s("Selecionado"))->asBoolean());
    ASSERT_EQ(l->recordCount(), 1);
    EXPECT_EQ(l->fieldByName(s("Marcada"))->asString().trimmed(), s("SIM"));
    // The cheque is of 100 and the instalment of 250, so the amount offered for payment comes from
    // the instalment.
    EXPECT_DOUBLE_EQ(l->fieldByName(s("ValorInformado"))->asFloat(), 250.0);
    EXPECT_DOUBLE_EQ(lista->totalSelecionado(), 250.0);
    comp->clica(true);
    EXPECT_FALSE(comp->ClientDataSet_ChequesConsulta->fieldByName(s("Selecionado"))->asBoolean());
    EXPECT_EQ(l->recordCount(), 0);
    // The total is not recomputed from the rows: the list is empty here and the 250 of the first
    // pick still stands.
    EXPECT_DOUBLE_EQ(lista->totalSelecionado(), 250.0);
    // two cheques of one instalment: the second pick takes out the row the first put in
    vaiAoCheque(1);
    comp->clica(false);
    EXPECT_EQ(l->recordCount(), 1);
    vaiAoCheque(2);
    comp->clica(false);
    EXPECT_EQ(l->recordCount(), 0);
    EXPECT_FALSE(comp->ClientDataSet_ChequesConsulta->fieldByName(s("Selecionado"))->asBoolean());
    // the look-up by number marks the cheque; one not there beeps and says so
    EXPECT_EQ(comp->localiza(s("2")), CompensacaoDeCheques::Localizacao::Achou);
    EXPECT_TRUE(comp->ClientDataSet_ChequesConsulta->fieldByName(s("Selecionado"))->asBoolean());
    EXPECT_EQ(comp->localiza(s("99")), CompensacaoDeCheques::Localizacao::NaoAchou);
    EXPECT_EQ(sink.messages.last().text, s("Cheque não Localizado!"));
    EXPECT_EQ(sink.messages.last().caption, s("Atenção"));
}

TEST_F(Compensacao, selectingAllThenCompensatingClearsTheCheques)
{
    const QString a = conta(100);
    cheque(1, a);
    cheque(2, a);
    ui::RecordingMessageSink sink;
    ASSERT_EQ(comp->pesquisa(pesquisa()), 2);
    comp->selecionaTodos(true);
    // Selecting all marks the cheques without adding their instalments to the payment list, unlike
    // clica.
    EXPECT_EQ(lista->ClientDataSet_DPPagar->recordCount(), 0);
    // The answer is queued before the call, because compensa asks its question while it runs.
    sink.answerYes();
    EXPECT_EQ(comp->compensa(kHoje), CompensacaoDeCheques::Resultado::Compensado);
    EXPECT_EQ(v("Select Count(*) from Cheque where Situacao='COMPENSADO'"), s("2"));
    // no instalment was in the list: the bill stays open
    EXPECT_EQ(db->scalar(s("Select SituacaoDaDuplicata from ContaPagarDuplicata where Controle=:C"), {p("C", a)}).toString().trimmed(), s("ABERTA"));
    // A successful compensation closes the search, so its rows cannot be compensated a second
    // time.
    EXPECT_FALSE(comp->ClientDataSet_ChequesConsulta->active());
}

TEST_F(Compensacao, compensationPaysThePickedInstalmentsAndARefusalKeepsTheLists)
{
    const QString a = conta(100), b = conta(250);
    cheque(1, a);
    cheque(2, b);
    ui::RecordingMessageSink sink;
    ASSERT_EQ(comp->pesquisa(pesquisa()), 2);
    vaiAoCheque(1);
    comp->clica(true);
    vaiAoCheque(2);
    comp->clica(true);
    // Both picks together make the compensation possible; the change to the second bill comes
    // after this check.
    ASSERT_TRUE(comp->podeCompensar());
    // the second bill is paid elsewhere in between: the server refuses the whole compensation
    db->exec(s("Update ContaPagarDuplicata set SituacaoDaDuplicata='LIQUIDADA' where Controle=:C"), {p("C", b)});
    sink.answerYes();
    QString motivo;
    EXPECT_EQ(comp->compensa(kHoje, &motivo), CompensacaoDeCheques::Resultado::Recusado);
    EXPECT_TRUE(motivo.contains(s("LIQUIDADA"))) << motivo.toStdString();
    EXPECT_TRUE(sink.messages.last().text.startsWith(s("Compensação não efetuada.\r")));
    EXPECT_EQ(lista->ClientDataSet_DPPagar->recordCount(), 2);
    EXPECT_EQ(comp->ClientDataSet_ChequesConsulta->recordCount(), 2);
    // Cheque 1 belongs to a bill that is still open, so a count of 0 shows that the refusal left
    // no part of the work behind.
    EXPECT_EQ(v("Select Count(*) from Cheque where Situacao='COMPENSADO'"), s("0"));
    db->exec(s("Update ContaPagarDuplicata set SituacaoDaDuplicata='ABERTA' where Controle=:C"), {p("C", b)});
    sink.answerYes();
    // The same picks are sent again without a new search, which works because the refusal kept
    // both lists.
    EXPECT_EQ(comp->compensa(kHoje), CompensacaoDeCheques::Resultado::Compensado);
    // Restricted to the two bills of this test, so settled instalments of other bills do not enter
    // the count.
    EXPECT_EQ(db->scalar(s("Select Count(*) from ContaPagarDuplicata where SituacaoDaDuplicata='LIQUIDADA' and (Controle=:A or Controle=:B)"),
                         {p("A", a), p("B", b)})
                  .toInt(),
              2);
    EXPECT_EQ(v("Select Count(*) from Cheque where Situacao='COMPENSADO'"), s("2"));
    EXPECT_EQ(lista->ClientDataSet_DPPagar->recordCount(), 0);
}

// Builds the real window, which has its own list, and checks its state before any search: with no
// cheques loaded, neither looking up nor compensating is offered. Tab index 1 is the second tab.
TEST_F(Compensacao, theTabOpensOnThePaymentScreen)
{
    TForm_ContaPagarPagamento tela(&f->broker(remote::identity::Faturamento));
    tela.show();
    QApplication::processEvents();
    EXPECT_EQ(tela.PageControl->tabText(1), s("Compensar Cheques"));
    EXPECT_EQ(tela.ComboBox_FilialCompensacao->itemText(0), s("TODAS FILIAIS"));
    EXPECT_EQ(tela.DateEdit_DeCompensacao->date(), QDate(2010, 1, 20));
    tela.PageControl->setCurrentIndex(1);
    EXPECT_FALSE(tela.Button_Localizar->isEnabled());
    EXPECT_FALSE(tela.Button_Compensar->isEnabled());
}

} // namespace
