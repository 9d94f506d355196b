// The maintenance screen on each engine against the in-process server on the demo: the search,
// the local mirror of a discount and the server's rows after the next change of tab, a refusal
// of the server shown with its reason, the deactivation's question, the reversal list and the
// history lines.
#include "appserver/db/Database.h"
#include "finance/payables/Manutencao.h"
#include "finance/server/ContasAPagar.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataTreeView.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::manutencao;
using data::ClientDataSet;
namespace fs = cv::finance::server;

namespace {

// Server clock, payment date and base of the due dates; purchases are dated five days before it.
const QDate kHoje(2026, 12, 18);

// Each test stores its payables through the server's own functions, opens the screen with `abre`
// and drives it by its public methods. `paga` works behind the screen's back, so the screen shows
// a payment only after it reads again, which a change of tab makes it do.
class Manutencao : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(kHoje, QTime(9, 0)));
        db = f->connection();
        // The configuration is shared by the whole process. Login and branch are set here, before
        // a test creates the screen.
        auto &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Nivel = QStringLiteral("9");
        c.Filial = QStringLiteral("01");
        // The screen talks through the shell's shared broker, which is pointed at this test's
        // server.
        shell::dmConexao().ConnectionBroker_Faturamento->setConnection(&f->socket(remote::identity::Faturamento));
    }
    // The order matters. The screen goes first, while its broker still has a connection; then the
    // shared broker lets go of the socket, which belongs to `f` and would be left dangling in a
    // broker that outlives the test; then the handle, and the server last.
    void TearDown() override
    {
        tela.reset();
        shell::dmConexao().ConnectionBroker_Faturamento->setConnection(nullptr);
        db = {};
        f.reset();
    }
    // Creates a payable with the server's generator and returns its Controle. `valor` is the
    // amount of one instalment: conta(3) makes a purchase of 300 in three parts of 100. `filial`
    // changes just the branch the payable belongs to; the entry branch, part of the key, stays
    // "01".
    QString conta(int parcelas, double valor = 100, const char *chave = "NF1", const char *filial = "01", int venceEmDias = 0)
    {
        fs::NovaContaPagar n;
        n.filialLancamento = QStringLiteral("01");
        n.filial = QLatin1String(filial);
        n.tipoDeConta = QStringLiteral("BOLETO");
        n.chave = QLatin1String(chave);
        n.fornecedor = QStringLiteral("45.678.901/0001-75");
        n.diversos = QStringLiteral("PAPELARIA CENTRAL LTDA");
        n.valor = valor * parcelas;
        n.parcelas = parcelas;
        n.primeiroVencimento = kHoje.addDays(venceEmDias);
        n.dataDaCompra = QDateTime(kHoje.addDays(-5), QTime(0, 0));
        n.conta = n.centroDeCusto = QStringLiteral("0003");
        db::Transaction tx(*db);
        const QString controle = fs::geraContaPagar(*db, n, QDateTime(kHoje, QTime(8, 0)));
        // The row is marked as not entered by the system, in the same transaction as its creation,
        // so it is never seen in between.
        db->exec(QStringLiteral("UPDATE ContaPagar SET LancadoPeloSistema='NAO' WHERE Controle='%1'").arg(controle));
        tx.commit();
        return controle;
    }
    // Pays one instalment in cash, today, calling the server's function directly. `ordem` names
    // the instalment as number and total, such as "001/002" for the first of two. A `valor` below
    // the balance leaves the instalment partly open.
    void paga(const QString &controle, const char *ordem, double valor)
    {
        data::DataPacket l;
        for (const char *nome : {"FilialLancamento", "Controle", "Ordem", "Marcada", "XValorPrincipal"}) {
            data::FieldDef d;
            d.name = QLatin1String(nome);
            // The amount is the one numeric field; the others travel as text.
            d.type = QByteArray(nome) == "XValorPrincipal" ? data::FieldType::Float : data::FieldType::String;
            l.fields << d;
        }
        // The values follow the order of the field names above. "SIM" is the mark that selects
        // this instalment for payment.
        l.rows << data::Row{QStringLiteral("01"), controle, QLatin1String(ordem), QStringLiteral("SIM"), valor};
        fs::Pagamento p;
        p.forma = QLatin1String(fs::FormaDinheiro);
        p.data = p.hoje = kHoje;
        p.lista = l;
        p.filial = QStringLiteral("01");
        p.usuario = QStringLiteral("MARIA");
        db::Transaction tx(*db);
        fs::pagaContas(*db, p);
        tx.commit();
    }
    // The screen with the search of the payable's branch done, the Maintenance tab shown.
    TForm_Manutencao &abre()
    {
        tela = std::make_unique<TForm_Manutencao>(shell::dmConexao().ConnectionBroker_Faturamento);
        // The items of the box begin with the branch code, so the branch is found by its prefix.
        tela->ComboBox_Filial->setCurrentIndex(tela->ComboBox_Filial->findText(QStringLiteral("01"), Qt::MatchStartsWith));
        // Choosing this filter also moves the situation from "ABERTAS" to "TODAS", so settled
        // payables are found as well.
        tela->ComboBox_FiltroDatas->setCurrentText(QStringLiteral("SEM FILTRO"));
        tela->Pesquisar();
        // After the search, not before: the tab shows the instalments and entries of the payable
        // that was found.
        tela->PageControl->setCurrentIndex(1);
        return *tela;
    }
    // Each line of the grid as "code name amount", for example "004 DESCONTO 10,00", from columns
    // 0, 1 and 4.
    QStringList codigosNaGrade()
    {
        QStringList r;
        for (int i = 0; i < tela->DBGrid_Lancamentos->rowCount(); ++i)
            r << tela->DBGrid_Lancamentos->item(i, 0)->text() + QLatin1Char(' ') + tela->DBGrid_Lancamentos->item(i, 1)->text() + QLatin1Char(' ')
                     + tela->DBGrid_Lancamentos->item(i, 4)->text();
        return r;
    }

    test::BancoDoTeste banco{"cvtmn_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Records what the screen says and gives the answers the tests prepare. An answer has to be
    // set before the action that asks. Declared before the screen, it also outlives it.
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<TForm_Manutencao> tela;
};

// The search's conditions as the maintenance builds them, run on the engine over three payables:
// an open one of branch 01 whose document holds a "%", one of branch 02, one settled today.
TEST_F(Manutencao, APesquisaPorFilialSituacaoDatasEDocumento)
{
    // Due on 21 December: inside a period of five days from today, outside one that ends today.
    conta(1, 100, "NF1%X", "01", 3);
    conta(1, 100, "NF2", "02");
    paga(conta(1, 100, "NF3"), "001/001", 100);
    struct Caso {
        const char *login, *tipo, *por, *filtro, *situacao;
        int ateDias;
        const char *texto;
        bool exato;
        int achadas;
    };
    // MASTER gets the two payables of branch 01, ADMINISTRADOR all three, with the same branch in
    // the filter. In the case of open ones due up to today the answer is 0: NF1 is due later, NF2
    // is of branch 02 and NF3 is settled. "%" as a wildcard would find 2 instead of 1, "NF" is no
    // whole document, and "papelaria" has to match a name stored in capitals.
    const Caso casos[] = {
        {"MASTER", "TODAS", "SEM FILTRO", "SEM FILTRO", "TODAS", 0, "", false, 2},
        {"ADMINISTRADOR", "TODAS", "SEM FILTRO", "SEM FILTRO", "TODAS", 0, "", false, 3},
        {"MASTER", "BOLETO", "SEM FILTRO", "SEM FILTRO", "TODAS", 0, "", false, 2},
        {"MASTER", "CONTRATO DE FRETE", "SEM FILTRO", "SEM FILTRO", "TODAS", 0, "", false, 0},
        {"MASTER", "TODAS", "SEM FILTRO", "VENCIMENTO EM", "ABERTAS", 5, "", false, 1},
        {"MASTER", "TODAS", "SEM FILTRO", "VENCIMENTO EM", "ABERTAS", 0, "", false, 0},
        {"MASTER", "TODAS", "SEM FILTRO", "LIQUIDADO EM", "LIQUIDADAS", 0, "", false, 1},
        // a typed "%" is the character itself
        {"MASTER", "TODAS", "DOCUMENTO", "SEM FILTRO", "TODAS", 0, "%", false, 1},
        {"MASTER", "TODAS", "DOCUMENTO", "SEM FILTRO", "TODAS", 0, "NF3", true, 1},
        {"MASTER", "TODAS", "DOCUMENTO", "SEM FILTRO", "TODAS", 0, "NF", true, 0},
        {"MASTER", "TODAS", "R. SOCIAL FORNECEDOR", "SEM FILTRO", "TODAS", 0, "papelaria", false, 2},
    };
    for (const Caso &c : casos) {
        finance::pagamento::CriteriosDaConsulta k;
        k.manutencao = true;
        k.login = QLatin1String(c.login);
        k.filial = QStringLiteral("01 SPO");
        k.tipo = QLatin1String(c.tipo);
        k.pesquisarPor = QLatin1String(c.por);
        k.filtroDatas = QLatin1String(c.filtro);
        k.situacao = QLatin1String(c.situacao);
        k.periodo = true;
        k.de = kHoje;
        k.ate = kHoje.addDays(c.ateDias);
        // Both fields get the text; `pesquisarPor` decides which of them is used, and with "SEM
        // FILTRO" neither is.
        k.documento = k.razaoSocial = QLatin1String(c.texto);
        k.identico = c.exato;
        const finance::pagamento::ConsultaMontada m = finance::pagamento::montaConsulta(k);
        // With `manutencao` set, the condition must not bring this name in: the statement below
        // reads from CP and DP alone.
        EXPECT_FALSE(m.condicao.contains(QLatin1String("FreferenciaPagamento")));
        ClientDataSet r;
        r.setRemoteServer(shell::dmConexao().ConnectionBroker_Faturamento);
        r.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        // The built condition is only the tail of a statement and counts on the aliases CP and DP
        // given here. The join yields one row per instalment; as each payable has a single one,
        // the record count is the number of payables.
        r.setCommandText(QStringLiteral("Select DP.Controle From CONTAPAGAR CP left join CONTAPAGARDUPLICATA DP on (DP.FilialLancamento=CP.FilialLancamento "
                                        "and DP.Controle=CP.Controle) ") + m.condicao);
        for (const data::Param &p : m.params)
            r.setParam(p.name, p.value);
        r.open();
        EXPECT_EQ(r.recordCount(), c.achadas) << c.login << " " << c.tipo << " " << c.por << " " << c.filtro << " " << c.texto << " "
                                             << m.condicao.toStdString();
    }
}

TEST_F(Manutencao, AbreComODescontoEOsFiltrosDaTela)
{
    tela = std::make_unique<TForm_Manutencao>(shell::dmConexao().ConnectionBroker_Faturamento);
    EXPECT_EQ(tela->ComboBox_Tipo->currentText(), QStringLiteral("Desconto"));
    EXPECT_EQ(tela->Paineis->currentWidget()->objectName(), QStringLiteral("Panel_Desconto"));
    // isVisibleTo asks whether the page would show if its parent did, so it answers correctly
    // although the window is never shown.
    for (int i = 0; i < tela->Paineis->count(); ++i)
        EXPECT_EQ(tela->Paineis->widget(i)->isVisibleTo(tela->Paineis), i == 0) << i;
    EXPECT_EQ(tela->ComboBox_PesquisarPor->currentText(), QStringLiteral("SEM FILTRO"));
    EXPECT_EQ(tela->ComboBox_FiltroDatas->currentText(), QStringLiteral("VENCIMENTO EM"));
    EXPECT_EQ(tela->ComboBox_Situacao->currentText(), QStringLiteral("ABERTAS"));
    EXPECT_TRUE(tela->CheckBox_Periodo->isChecked());
    EXPECT_EQ(tela->ComboBox_TipoDeConta->itemText(1), QStringLiteral("CONTRATO DE FRETE"));
    // The date filter takes the situation with it: a settlement date makes sense for settled
    // payables, and no date filter goes back to all.
    tela->ComboBox_FiltroDatas->setCurrentText(QStringLiteral("LIQUIDADO EM"));
    EXPECT_EQ(tela->ComboBox_Situacao->currentText(), QStringLiteral("LIQUIDADAS"));
    tela->ComboBox_FiltroDatas->setCurrentText(QStringLiteral("SEM FILTRO"));
    EXPECT_EQ(tela->ComboBox_Situacao->currentText(), QStringLiteral("TODAS"));
    // the reversal is typed, never listed
    tela->ComboBox_Tipo->setEditText(QStringLiteral("Estornar Lancamento"));
    EXPECT_EQ(tela->Paineis->currentWidget()->objectName(), QStringLiteral("Panel_Estorno"));
}

TEST_F(Manutencao, ODescontoEspelhaNaTelaEAProximaAbaLeOServidor)
{
    conta(1);
    TForm_Manutencao &t = abre();
    ASSERT_EQ(t.ClientDataSet_Consulta->recordCount(), 1) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(codigosNaGrade(), QStringList{QStringLiteral("001 LANCAMENTO 0,00")});
    t.Edit_ValorDoDesconto->setText(QStringLiteral("10,00"));
    mensagens.answerYes();
    t.Lancar();
    // The question shows the amount as a number, "10", and not as typed.
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Confirma o Desconto de R$ 10")});
    EXPECT_EQ(codigosNaGrade(), (QStringList{QStringLiteral("001 LANCAMENTO 0,00"), QStringLiteral("004 DESCONTO 10,00")}));
    // The mirrored line carries a provisional sequence, which the server's own "002" replaces at
    // the next reading.
    EXPECT_EQ(t.lancamentos()->fieldByName(QStringLiteral("Sequencia"))->asString(), QStringLiteral("999"));
    // The mirrored line must not remain as a pending change, or a later apply would send to the
    // server a discount it has already recorded.
    EXPECT_EQ(t.ClientDataSet_CP->changeCount(), 0);
    // the next tab reads what the server wrote
    t.PageControl->setCurrentIndex(2);
    t.PageControl->setCurrentIndex(1);
    ClientDataSet *l = t.lancamentos();
    l->last();
    EXPECT_EQ(l->fieldByName(QStringLiteral("Sequencia"))->asString(), QStringLiteral("002"));
    // 100 less the discount of 10, as the server worked it out.
    EXPECT_DOUBLE_EQ(t.duplicatas()->fieldByName(QStringLiteral("Saldo"))->asFloat(), 90.0);
}

TEST_F(Manutencao, UmaRecusaDoServidorDizPorQueENadaMudaNaTela)
{
    const QString controle = conta(1);
    TForm_Manutencao &t = abre();
    // paid meanwhile at another desk: the screen still shows it open
    paga(controle, "001/001", 100);
    // Taken after the payment, and still without it: the screen has not read again. This is the
    // state the refusal has to leave untouched.
    const QStringList antes = codigosNaGrade();
    t.Edit_ValorDoDesconto->setText(QStringLiteral("10"));
    mensagens.answerYes();
    t.Lancar();
    // The confirmation first, then the refusal. The clerk is asked before the server is, so the
    // answer has to be ready even for an action that fails.
    ASSERT_EQ(mensagens.texts().size(), 2);
    EXPECT_TRUE(mensagens.texts().last().startsWith(QString::fromUtf8("Operação não efetuada.\rDuplicata nao pode mais ser Alterada")))
        << mensagens.texts().last().toStdString();
    // The mirror line is added only once the server has accepted; here the grid keeps its single
    // opening entry.
    EXPECT_EQ(codigosNaGrade(), antes);
    EXPECT_EQ(t.lancamentos()->recordCount(), 1);
}

TEST_F(Manutencao, DesativarPerguntaComAsAbertasOuRecusa)
{
    const QString controle = conta(2);
    // One of the two instalments is settled, so the question has to speak of 1 and not of 2.
    paga(controle, "001/002", 100);
    TForm_Manutencao &t = abre();
    mensagens.answerNo();
    t.DesativarConta();
    // After a No there is just the question and no result; the payable stays as it was, which lets
    // the second call ask again.
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts().first().startsWith(QString::fromUtf8("Atenção...Existe 1 parcelas em aberto")));
    mensagens.clear();
    mensagens.answerYes();
    t.DesativarConta();
    EXPECT_EQ(mensagens.texts().last(), QStringLiteral("Conta desativada com Sucesso..."));
    // Once deactivated, the payable is no longer loaded and `duplicatas` returns null, so it must
    // be tested before use.
    EXPECT_FALSE(t.duplicatas());
    // Coming back loads the payable again, now without open instalments. The call then refuses at
    // once: its message is the only one, with no question before it.
    t.PageControl->setCurrentIndex(0);
    t.PageControl->setCurrentIndex(1);
    mensagens.clear();
    t.DesativarConta();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Esta Conta não existe parcelas para serem desativada!")});
}

TEST_F(Manutencao, AListaDeEstornosSoTemOQueAindaSeEstorna)
{
    const QString semEstornaveis = conta(1);
    TForm_Manutencao &t = abre();
    t.ComboBox_Tipo->setEditText(QStringLiteral("Estornar Lancamento"));
    // The opening entry is the only one, and it cannot be reversed: the list is empty and the
    // button off.
    EXPECT_EQ(t.ComboBox_Lancamento->count(), 0);
    EXPECT_FALSE(t.Button_Estornar->isEnabled());
    // A part payment, 40 of 100. The list learns of it only when the tab is entered again.
    paga(semEstornaveis, "001/001", 40);
    t.PageControl->setCurrentIndex(2);
    t.PageControl->setCurrentIndex(1);
    ASSERT_EQ(t.ComboBox_Lancamento->count(), 1);
    EXPECT_EQ(t.ComboBox_Lancamento->itemText(0), QStringLiteral("002-002-PAGAMENTO - R$ 40,00"));
    EXPECT_TRUE(t.Button_Estornar->isEnabled());
    mensagens.answerYes();
    t.Estornar();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Confirma o Estorno do Lançamento 002-002-PAGAMENTO - R$ 40,00")});
    t.PageControl->setCurrentIndex(2);
    t.PageControl->setCurrentIndex(1);
    // Neither the reversed payment nor the reversal itself is offered again, and the balance is
    // back at 100.
    EXPECT_EQ(t.ComboBox_Lancamento->count(), 0);
    EXPECT_FALSE(t.Button_Estornar->isEnabled());
    EXPECT_DOUBLE_EQ(t.duplicatas()->fieldByName(QStringLiteral("Saldo"))->asFloat(), 100.0);
}

TEST_F(Manutencao, HistoricoNumeraENaoMexeNasLinhasDoSistema)
{
    const QString controle = conta(1);
    TForm_Manutencao &t = abre();
    t.PageControl->setCurrentIndex(2);
    t.NovaObs();
    ClientDataSet *h = t.historico();
    EXPECT_EQ(h->fieldByName(QStringLiteral("Linha"))->asString(), QStringLiteral("001"));
    // While a line is being written the buttons swap: no second new line, and saving allowed.
    EXPECT_FALSE(t.Button_NovaObs->isEnabled());
    EXPECT_TRUE(t.Button_SalvarObs->isEnabled());
    t.SalvarObs();   // empty: abandoned
    EXPECT_EQ(h->recordCount(), 0);
    // The abandoned line has not used up its number: the new one is stored as "001" again, as the
    // query below shows.
    t.NovaObs();
    h->fieldByName(QStringLiteral("Observacao"))->setValue(QStringLiteral("FORNECEDOR LIGOU"));
    t.SalvarObs();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Observacao FROM ContaPagarObservacao WHERE Controle='%1' AND Linha='001'").arg(controle)).toString().trimmed(),
              QStringLiteral("FORNECEDOR LIGOU"))
        << mensagens.texts().join(QLatin1Char('|')).toStdString();
    // a discount writes the server's line 002
    t.PageControl->setCurrentIndex(1);
    t.Edit_ValorDoDesconto->setText(QStringLiteral("5"));
    mensagens.answerYes();
    t.Lancar();
    t.PageControl->setCurrentIndex(2);
    // Asked for again after the change of tab, as the earlier pointer may belong to the previous
    // reading.
    h = t.historico();
    ASSERT_EQ(h->recordCount(), 2);
    h->last();
    // A line written by the server is protected twice: it cannot be deleted and its text is
    // read-only. Both follow the current row, so moving to the clerk's line frees the button
    // again.
    EXPECT_EQ(h->fieldByName(QStringLiteral("Sistema"))->asString(), QStringLiteral("SIM"));
    EXPECT_FALSE(t.Button_ApagarObs->isEnabled());
    EXPECT_TRUE(h->fieldByName(QStringLiteral("Observacao"))->readOnly());
    h->first();
    EXPECT_TRUE(t.Button_ApagarObs->isEnabled());
    t.NovaObs();
    // The server's lines count in the numbering too: after 001 and 002 comes 003.
    EXPECT_EQ(h->fieldByName(QStringLiteral("Linha"))->asString(), QStringLiteral("003"));
}

} // namespace

namespace {

// The four tabs as a clerk sees them after a discount, kept for a look (build/bin/shots).
TEST_F(Manutencao, AsAbasParaVer)
{
    const QString controle = conta(3);
    paga(controle, "001/003", 40);
    TForm_Manutencao &t = abre();
    t.resize(1100, 640);
    t.Edit_ValorDoDesconto->setText(QStringLiteral("5"));
    mensagens.answerYes();
    t.Lancar();
    // The opening entry, the payment of 40 and the mirrored discount, all of the first instalment.
    // Checked before the pictures, so that they do not show a half-filled screen.
    ASSERT_EQ(t.DBGrid_Lancamentos->rowCount(), 3);
    // Saving a picture does not create folders, so the path has to exist first.
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    t.grab().save(test::binDir() + QStringLiteral("/shots/Manutencao-Manutencao.png"));
    // Tab 1 is already current and was taken above. Tab 3 comes last because the two checks that
    // follow read its tree and label.
    for (int aba : {0, 2, 3}) {
        t.PageControl->setCurrentIndex(aba);
        t.grab().save(test::binDir() + QStringLiteral("/shots/Manutencao-%1.png").arg(aba));
    }
    EXPECT_GT(t.TreeView_Plano->topLevelItemCount(), 0);
    // The name of account "0003", which `conta` gives to each payable.
    EXPECT_EQ(t.Label_DescricaoPC->text(), QStringLiteral("MATERIAL DE ESCRITORIO"));
}

} // namespace

namespace {

TEST_F(Manutencao, PlanoECentroPeloDuploCliqueSoNumaFolha)
{
    const QString controle = conta(1);
    TForm_Manutencao &t = abre();
    t.PageControl->setCurrentIndex(3);
    // An account that is not a leaf is refused at once, with no question asked.
    t.alteraPlano(QStringLiteral("0002"));
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Conta não pode ser Utilizada...")});
    mensagens.clear();
    mensagens.answerYes();
    t.alteraPlano(QStringLiteral("0004"));
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Deseja alterar o Plano de Contas desta Duplicata para ALUGUEL?")});
    EXPECT_EQ(t.Label_DescricaoPC->text(), QStringLiteral("ALUGUEL"));
    // The label shows the structured code, while the payable stores the short one, "0004".
    EXPECT_EQ(t.Label_ContaPC->text(), QStringLiteral("1.01.002"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Conta FROM ContaPagar WHERE Controle='%1'").arg(controle)).toString(), QStringLiteral("0004"));
    mensagens.clear();
    // Centres keep the same rule as accounts: "0005" cannot be used, and the refusal is again the
    // only message.
    t.alteraCentro(QStringLiteral("0005"));
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Centro não pode ser Utilizada...")});
}

TEST_F(Manutencao, RemoverUmaParcelaEAContaPelaTela)
{
    const QString controle = conta(2);
    TForm_Manutencao &t = abre();
    mensagens.answerYes();
    // Removes the current instalment alone. The screen and the table both go from two to one, so
    // the row is deleted and not merely hidden.
    t.CancelarDuplicata();
    EXPECT_EQ(mensagens.texts().last(), QStringLiteral("Duplicata Cancelada com Sucesso..."));
    EXPECT_EQ(t.duplicatas()->recordCount(), 1);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ContaPagarDuplicata WHERE Controle='%1'").arg(controle)).toInt(), 1);
    mensagens.clear();
    mensagens.answerYes();
    // Removes the whole payable with what is left of it. Nothing stays loaded afterwards, hence
    // the null `duplicatas`.
    t.CancelarPagamento();
    EXPECT_EQ(mensagens.texts(), (QStringList{QStringLiteral("Deseja excluir esta Conta?"), QStringLiteral("Conta Excluida com Sucesso...")}));
    EXPECT_FALSE(t.duplicatas());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ContaPagar WHERE Controle='%1'").arg(controle)).toInt(), 0);
}

} // namespace
