// The payables entry screen against the in-process server on the demo, on each engine: its
// lists at opening, a new payable's values, the save checks with their focus, the account and
// cost centre proposed from the supplier, and the generation saved with the server's key.
#include "appserver/db/Database.h"
#include "finance/payables/Compromisso.h"
#include "finance/payables/ContaPagar.h"
#include "finance/payables/ContaPagarFormaDePagamento.h"
#include "finance/payables/RegrasDoLancamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Erro.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::lancamento;
using data::ClientDataSet;

namespace {

// Drives the real payables entry form against an in-process server whose clock stands still on
// this date, so due dates and payment limits come out alike on whatever day the tests run. Each
// test opens the form, fills its dataset, calls the form's methods directly, and then checks both
// the screen and the rows the server stored. Modal dialogs are answered by a runner installed in
// the fixture and messages are recorded, so nothing waits for a user. The usual order is a new
// payable, its values, the proposal of account and cost centre, and then the generation of
// instalments. Shared state such as the configuration and the connection module is set up before
// each test.
const QDate kHoje(2026, 12, 18);

// Members are destroyed in reverse order of declaration, so the database outlives the server
// fixture built on its options even if TearDown does not get as far as releasing it.
class TelaContaPagar : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // The form takes its first due date from the server, so the clock has to be set before a
        // form is opened.
        f->setClock(QDateTime(kHoje, QTime(9, 0)));
        db = f->connection();
        // This is a reference to configuration shared by the whole process. Some tests change the
        // login or the chart-of-accounts switch, and these assignments put the values back before
        // the next test begins.
        auto &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Nivel = QStringLiteral("1");
        c.Filial = QStringLiteral("01");
        c.UsaPlanoDeContas = QStringLiteral("SIM");
        c.NomeFantasia = QStringLiteral("DEMO");
        // the look-ups read through the connection module
        shell::TdmConexao &m = shell::dmConexao();
        // The connection module outlives a test, yet it receives pointers to sockets that belong
        // to this fixture. A connection added here must also be added to the list in TearDown.
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Faturamento->setConnection(&f->socket(remote::identity::Faturamento));
        m.ConnectionBroker_Coleta->setConnection(&f->socket(remote::identity::Coleta));
        m.ConnectionBroker_Comercial->setConnection(&f->socket(remote::identity::Comercial));
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        m.ConnectionBroker_OperacionalCadastro->setConnection(&f->socket(remote::identity::OperacionalCadastro));
        // Replaces the modal loop for every dialog run through the runner. The name is recorded
        // before the answer is decided, so cancelled dialogs are listed too and an empty list
        // proves that none was opened.
        ui::setModalRunner([this](QDialog &d) {
            dialogos << d.objectName();
            // The supplier search is answered only when a test has named a supplier. It runs a
            // real search and accepts if the row arrived at is that supplier; otherwise the dialog
            // ends up cancelled.
            if (auto *consulta = qobject_cast<shell::TForm_ClienteBasicoConsulta *>(&d); consulta && !fornecedorEscolhido.isEmpty()) {
                consulta->MaskEdit_Pesquisar->setValue(QStringLiteral("PAPELARIA"));
                consulta->Pesquisa();
                if (consulta->CnpjEscolhido().trimmed() == fornecedorEscolhido)
                    return int(QDialog::Accepted);
            }
            // The object name is checked first because the static_cast below does not verify the
            // type. The amount is copied while the dialog still exists, and the form is accepted
            // with the values it opened with.
            if (d.objectName() == QLatin1String("Form_ContaPagarFormaDePagamento") && confirmaPagamento) {
                auto *forma = static_cast<TForm_ContaPagarFormaDePagamento *>(&d);
                valorMostrado = forma->Edit_ValorAPagar->text();
                return int(QDialog::Accepted);
            }
            // Anything not handled above counts as cancelled, for example the chart-of-accounts
            // picker or a supplier search with no supplier named.
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // The runner captures this fixture, so it is removed before the fixture goes away. The
        // brokers are then detached and the database handle dropped, both before the server that
        // owns the sockets and the connection is destroyed.
        ui::setModalRunner({});
        shell::TdmConexao &m = shell::dmConexao();
        for (remote::ConnectionBroker *b : {m.ConnectionBroker_Licenca, m.ConnectionBroker_Faturamento, m.ConnectionBroker_Coleta,
                                            m.ConnectionBroker_Comercial, m.ConnectionBroker_Operacional, m.ConnectionBroker_OperacionalCadastro})
            b->setConnection(nullptr);
        db = {};
        f.reset();
    }
    std::unique_ptr<TForm_ContaPagar> abre()
    {
        // The form is shown and pending events are processed so that its opening work is done and
        // keyboard focus can be checked. Configuration that affects the opening must be set before
        // this call. The caller owns the form.
        auto t = std::make_unique<TForm_ContaPagar>(&f->broker(remote::identity::Faturamento));
        t->show();
        QApplication::processEvents();
        return t;
    }
    static void poe(TForm_ContaPagar &t, const char *campo, const QVariant &v)
    {
        // Writes to the dataset field, not to the edit control, so no leave event of a control
        // takes part. Tests that need such a step call it themselves, for example
        // PropoeContaECentro or SaiDoNomeDiverso.
        t.ClientDataSet_CP->fieldByName(QLatin1String(campo))->setValue(v);
    }
    // A new BOLETO of the demo's stationery supplier, `valor` in `parcelas`.
    static void preenche(TForm_ContaPagar &t, double valor, int parcelas)
    {
        // Novo comes first because it puts in the starting values, which the lines below
        // overwrite. Account and cost centre are left at "0000" until a test proposes or sets
        // them.
        t.Novo();
        t.ComboBox_TipoDeConta->setCurrentText(QStringLiteral("BOLETO"));
        poe(t, "Chave", QStringLiteral("NF100"));
        poe(t, "Fornecedor", QStringLiteral("45.678.901/0001-75"));
        poe(t, "Diversos", QStringLiteral("PAPELARIA CENTRAL LTDA"));
        poe(t, "ValorDaCompra", valor);
        poe(t, "Parcelas", parcelas);
    }
    // Counts through the server's connection, so the result is what was stored, whatever the
    // screen holds. The table name is pasted into the SQL, so pass only literals.
    int quantos(const char *tabela) { return db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))).toInt(); }

    test::BancoDoTeste banco{"cvtcp_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Keeps the texts shown and supplies the answer to questions. Tests clear it just before the
    // step under test, so that an exact comparison covers that step alone.
    ui::RecordingMessageSink mensagens;
    QStringList dialogos;
    bool confirmaPagamento = true;
    // While this is empty, the supplier search is cancelled.
    QString fornecedorEscolhido;
    QString valorMostrado;
};

TEST_F(TelaContaPagar, AbreComAsListasENovaContaComOsValoresDeInicio)
{
    auto t = abre();
    QStringList tipos;
    for (int i = 0; i < t->ComboBox_TipoDeConta->count(); ++i)
        tipos << t->ComboBox_TipoDeConta->itemText(i);
    EXPECT_EQ(tipos, (QStringList{"BOLETO", "NOTA FISCAL"}));   // the system's "RECIBO" left out
    EXPECT_EQ(t->ComboBox_FilialPesquisa->count(), 1);
    EXPECT_TRUE(t->ComboBox_FilialPesquisa->itemText(0).startsWith(QLatin1String("01 ")));
    // isHidden asks about the panel's own state. isVisible would also be false merely because the
    // panel sits on a tab page that is not in front.
    EXPECT_FALSE(t->Panel_PlanoDeContas->isHidden());

    t->Novo();
    // Page 1 is the entry page; the search test goes back to page 0.
    EXPECT_EQ(t->PageControl->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(t->ClientDataSet_CP->fieldByName(QStringLiteral("ValorDaCompra"))->asFloat(), 1.00);
    EXPECT_EQ(t->ClientDataSet_CP->fieldByName(QStringLiteral("Parcelas"))->asInteger(), 1);
    // trimmed() lets the comparison hold whether or not the engine pads the column with blanks.
    EXPECT_EQ(t->ClientDataSet_CP->fieldByName(QStringLiteral("Conta"))->asString().trimmed(), QStringLiteral("0000"));
    EXPECT_EQ(t->ClientDataSet_CP->fieldByName(QStringLiteral("Custo"))->asString().trimmed(), QStringLiteral("0000"));
    EXPECT_EQ(t->DateEdit_PrimeiroVencimento->date(), kHoje);   // the server's clock
}

TEST_F(TelaContaPagar, AVerificacaoRecusaEFocaOCampo)
{
    auto t = abre();
    preenche(*t, 10, 1);
    // The other values stay valid, so exactly one message is expected and it must be the one about
    // the amount.
    poe(*t, "ValorDaCompra", 0.0);
    mensagens.clear();
    EXPECT_FALSE(t->Confirmar());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Informe um valor válido para o campo (Valor da Prestação)!")});
    EXPECT_EQ(QApplication::focusWidget(), t->DBEdit_ValorDaCompra);
    EXPECT_TRUE(t->ClientDataSet_CP->isEditing());   // what was typed stays
    EXPECT_EQ(quantos("ContaPagar"), 0);

    // no supplier: the message, then the supplier search (cancelled, the inclusion refused)
    poe(*t, "ValorDaCompra", 10.0);
    poe(*t, "Fornecedor", QString());
    mensagens.clear();
    EXPECT_FALSE(t->Confirmar());
    // A fatal check, because reading at(1) from a shorter list would abort the whole run. Further
    // messages after these two are allowed.
    ASSERT_GE(mensagens.texts().size(), 2);
    EXPECT_EQ(mensagens.texts().at(0), QString::fromUtf8("Você precisa informar um Fornecedor para esta Compra!"));
    EXPECT_EQ(mensagens.texts().at(1), QStringLiteral("Incluir o Fornecedor agora ? "));
    EXPECT_EQ(quantos("ContaPagar"), 0);
}

TEST_F(TelaContaPagar, ContaECentroDoFornecedorEParcelasGravadasComAChaveDoServidor)
{
    auto t = abre();
    preenche(*t, 100.00, 3);
    t->PropoeContaECentro();
    EXPECT_EQ(dialogos, QStringList());   // one usual account and one cost centre: no dialog
    EXPECT_EQ(t->ClientDataSet_CP->fieldByName(QStringLiteral("Conta"))->asString().trimmed(), QStringLiteral("0003"));
    EXPECT_EQ(t->ClientDataSet_CP->fieldByName(QStringLiteral("Custo"))->asString().trimmed(), QStringLiteral("0003"));
    EXPECT_TRUE(t->Label_Conta->text().contains(QLatin1String("MATERIAL DE ESCRITORIO")));

    // The 31st is chosen for the month-end rule: February falls back to the 28th, but March
    // returns to the 31st. Each due date therefore has to be worked out from the first one and not
    // from the one before it.
    const QDate primeiro(2027, 1, 31);
    t->DateEdit_PrimeiroVencimento->setDate(primeiro);
    mensagens.clear();
    mensagens.answerYes();
    t->LancarParcelas();
    ASSERT_FALSE(mensagens.texts().isEmpty());
    EXPECT_EQ(mensagens.texts().first(), QString::fromUtf8("Deseja Lançar este registro com 3 Parcelas com vencimento todos os dias 31?"));
    ASSERT_EQ(quantos("ContaPagar"), 1) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    const QString controle = db->scalar(QStringLiteral("SELECT Controle FROM ContaPagar")).toString().trimmed();
    // The key given by the server must also have come back into the open form's dataset, as the
    // second generation below works on that same record.
    EXPECT_EQ(t->ClientDataSet_CP->fieldByName(QStringLiteral("Controle"))->asString().trimmed(), controle);
    EXPECT_EQ(controle.size(), 12);   // the server's numbering, not the workstation's six digits
    const data::DataPacket dup = db->query(QStringLiteral("SELECT Ordem, Valor, Vencimento FROM ContaPagarDuplicata ORDER BY Ordem"));
    ASSERT_EQ(dup.rows.size(), 3);
    // 100.00 in three parts gives 33.33 each, which adds up to 99.99, so the missing cent goes to
    // the last instalment and makes it 33.34.
    const double valores[] = {33.33, 33.33, 33.34};
    const QDate vencimentos[] = {QDate(2027, 1, 31), QDate(2027, 2, 28), QDate(2027, 3, 31)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(dup.rows[i].value(1).toDouble(), valores[i], 1e-9);
        EXPECT_EQ(dup.rows[i].value(2).toDateTime().date(), vencimentos[i]);
    }
    // Three instalments with one cost centre each give three rows in both tables.
    EXPECT_EQ(quantos("ContaPagarDuplicataCC"), 3);
    EXPECT_EQ(quantos("ContaPagarCentroDeCusto"), 3);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ContaPagarCentroDeCusto WHERE Conta='0003' AND CentroDeCusto='0003'")).toInt(), 3);

    // again on the saved payable, still open: exactly as many rows as instalments
    t->DateEdit_PrimeiroVencimento->setDate(primeiro);
    mensagens.answerYes();
    t->LancarParcelas();
    // If the second generation added to the first one instead of taking its place, the counts
    // would be 6.
    EXPECT_EQ(quantos("ContaPagarDuplicata"), 3);
    EXPECT_EQ(quantos("ContaPagarDuplicataCC"), 3);
    EXPECT_EQ(quantos("ContaPagarCentroDeCusto"), 3);
}

TEST_F(TelaContaPagar, DocumentoRepetidoDoFornecedorPergunta)
{
    auto t = abre();
    preenche(*t, 10, 1);
    // Confirmar stores the payable by itself, so there is a first document to collide with and no
    // instalments are needed.
    ASSERT_TRUE(t->Confirmar()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    const QString primeiro = db->scalar(QStringLiteral("SELECT Controle FROM ContaPagar")).toString().trimmed();

    // the same type and document for the same supplier: "No" drops the entry and shows the first
    t->Novo();
    t->ComboBox_TipoDeConta->setCurrentText(QStringLiteral("BOLETO"));
    poe(*t, "Chave", QStringLiteral("NF100"));
    // This makes the runner accept the search, so the supplier reaches the entry through
    // PesquisarFornecedor, which is where the repeated document is noticed.
    fornecedorEscolhido = QStringLiteral("45.678.901/0001-75");
    mensagens.clear();
    mensagens.answerNo();
    EXPECT_FALSE(t->PesquisarFornecedor());
    EXPECT_TRUE(mensagens.texts().contains(
        QString::fromUtf8("Já existe um Documento com este número para este fornecedor!\rDeseja continuar mesmo assim?")))
        << mensagens.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(t->ClientDataSet_CP->isEditing());
    ASSERT_EQ(t->ClientDataSet_CP->recordCount(), 1);
    EXPECT_EQ(t->ClientDataSet_CP->fieldByName(QStringLiteral("Controle"))->asString().trimmed(), primeiro);
    EXPECT_EQ(quantos("ContaPagar"), 1);
}

TEST_F(TelaContaPagar, LocalizarMostraOTotalOuAvisa)
{
    auto t = abre();
    for (double valor : {10.0, 32.5}) {
        preenche(*t, valor, 1);
        // Replaces the document number set by preenche so the two payables do not collide.
        // int(32.5) is 32, giving DOC10 and DOC32.
        poe(*t, "Chave", QStringLiteral("DOC%1").arg(int(valor)));
        ASSERT_TRUE(t->Confirmar()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    }
    t->PageControl->setCurrentIndex(0);
    // With the period switched off, the dates do not narrow the search and the document text
    // decides what is found.
    t->CheckBox_UsarPeriodo->setChecked(false);
    // Lower case and only a part of the number: both DOC10 and DOC32 must still be found. Their
    // total is 10.00 + 32.50 = 42,50, written with a decimal comma.
    t->Edit_Documento->setText(QStringLiteral("doc"));
    mensagens.clear();
    t->Localizar();
    EXPECT_EQ(mensagens.texts(), QStringList());
    EXPECT_EQ(t->ClientDataSet_CP->recordCount(), 2);
    EXPECT_EQ(t->Label_ValorTotal->text(), QStringLiteral("Valor Total de Contas 42,50"));
    // The percent sign has to be taken as a plain character. As an SQL wildcard it would match
    // both payables, and the message that nothing was found would not appear.
    t->Edit_Documento->setText(QStringLiteral("%"));
    t->Localizar();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não foi Localizado nenhuma conta para os dados Informado")});

    // "Ajuda" renumbers for MASTER only
    shell::Config().Login = QStringLiteral("JOAO");
    t->ComboBox_TipoDeConta->setCurrentText(QStringLiteral("BOLETO"));
    t->Ajuda();
    // Both numbers are unchanged after the call made as JOAO. The same call as MASTER then
    // replaces them with eight-digit numbers counted from 1.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ContaPagar WHERE Chave LIKE 'DOC%'")).toInt(), 2);
    shell::Config().Login = QStringLiteral("MASTER");
    t->Ajuda();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ContaPagar WHERE Chave IN ('00000001', '00000002')")).toInt(), 2);
}

TEST_F(TelaContaPagar, FornecedorDiversoPedeONome)
{
    auto t = abre();
    preenche(*t, 10, 1);
    poe(*t, "Fornecedor", QStringLiteral("00.000.000/0000-00"));
    poe(*t, "Diversos", QString());
    mensagens.clear();
    // The return value tells whether the field may be left: false with a message while the name is
    // missing, true and silent once it is filled in.
    EXPECT_FALSE(t->SaiDoNomeDiverso());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Informe a Razão Social do Fornecedor!")});
    poe(*t, "Diversos", QStringLiteral("OFICINA DO ZE"));
    mensagens.clear();
    EXPECT_TRUE(t->SaiDoNomeDiverso());
    EXPECT_EQ(mensagens.texts(), QStringList());
    // leaving an empty type
    t->ComboBox_TipoDeConta->addItem(QStringLiteral(""));
    t->ComboBox_TipoDeConta->setCurrentText(QStringLiteral(""));
    mensagens.clear();
    t->SaiDoTipo();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Informe o Tipo de Conta!")});
}

TEST_F(TelaContaPagar, SemPlanoDeContasOPainelSomeEFica0000)
{
    // Has to be set before the form is opened, since the panel is already expected to be hidden by
    // then.
    shell::Config().UsaPlanoDeContas = QStringLiteral("NAO");
    auto t = abre();
    EXPECT_TRUE(t->Panel_PlanoDeContas->isHidden());
    preenche(*t, 50, 1);
    t->PropoeContaECentro();
    EXPECT_EQ(dialogos, QStringList());
    EXPECT_EQ(t->ClientDataSet_CP->fieldByName(QStringLiteral("Conta"))->asString().trimmed(), QStringLiteral("0000"));
    EXPECT_EQ(t->ClientDataSet_CP->fieldByName(QStringLiteral("Custo"))->asString().trimmed(), QStringLiteral("0000"));
    // and it is stored, with no apportionment to a cost centre it does not have
    t->LancarParcelas();
    // With the chart of accounts switched off, cost centre "0000" does not stop the generation.
    // With it switched on, the same value is refused before anything is sent, as
    // SemCentroDeCustoAvisaAntesDeLancarEContinuaUsavel checks.
    EXPECT_EQ(quantos("ContaPagar"), 1) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Conta FROM ContaPagar")).toString().trimmed(), QStringLiteral("0000"));
    EXPECT_EQ(quantos("ContaPagarDuplicata"), 1);
    EXPECT_EQ(quantos("ContaPagarCentroDeCusto"), 0);
}

TEST_F(TelaContaPagar, SemContaHabitualAbreOSeletorECancelarDeixa0000)
{
    // Removes only the supplier's usual account. The usual cost centre is still found, so one
    // dialog is expected and not two.
    db->exec(QStringLiteral("DELETE FROM ClientePlanoDeContas WHERE Cnpj='45.678.901/0001-75'"));
    auto t = abre();
    preenche(*t, 50, 1);
    t->PropoeContaECentro();
    ASSERT_EQ(dialogos.size(), 1);   // the chart picker, cancelled; the cost centre is the usual one
    EXPECT_EQ(t->ClientDataSet_CP->fieldByName(QStringLiteral("Conta"))->asString().trimmed(), QStringLiteral("0000"));
    EXPECT_EQ(t->ClientDataSet_CP->fieldByName(QStringLiteral("Custo"))->asString().trimmed(), QStringLiteral("0003"));
}

TEST_F(TelaContaPagar, ContaJaPagaEmDinheiroLiquidadaPeloServidor)
{
    // One row per situation: whether the branch has a cash account, then the instalment status,
    // the number of payment rows and the number of cash movements expected after saving.
    struct Caso { const char *nome; bool comCaixa; const char *situacao; int pagamentos, movimentos; };
    const Caso casos[] = {{"com caixa", true, "LIQUIDADA", 1, 1}, {"sem caixa na filial", false, "ABERTA", 0, 0}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        // The counts below are absolute, so both cases must start from empty tables. Detail tables
        // are emptied before the main table they belong to.
        db->exec(QStringLiteral("DELETE FROM CaixaCentroDeCusto"));
        db->exec(QStringLiteral("DELETE FROM Caixa"));
        for (const char *t : {"ContaPagarDuplicataCC", "ContaPagarCentroDeCusto", "ContaPagarObservacao", "ContaPagarDuplicata", "ContaPagar"})
            db->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // This deletion is not undone within the loop, so the case without a cash account must
        // stay last.
        if (!k.comCaixa)
            db->exec(QStringLiteral("DELETE FROM ContaPagarConta WHERE Filial='01' AND Sistema='CAIXA'"));
        auto t = abre();
        preenche(*t, 50.00, 1);
        // Entry 1 marks the payable as already paid, which is what makes LancarParcelas open the
        // payment form.
        t->ComboBox_TipoLancamento->setCurrentIndex(1);
        t->PropoeContaECentro();
        t->DateEdit_PrimeiroVencimento->setDate(kHoje);
        mensagens.clear();
        // The list grows over the whole test. Left uncleared, the payment form of the first case
        // would satisfy the check in the second.
        dialogos.clear();
        t->LancarParcelas();
        EXPECT_TRUE(dialogos.contains(QStringLiteral("Form_ContaPagarFormaDePagamento")));
        EXPECT_EQ(valorMostrado, QStringLiteral("50,00"));
        ASSERT_EQ(quantos("ContaPagar"), 1) << mensagens.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT SituacaoDaDuplicata FROM ContaPagarDuplicata")).toString().trimmed(),
                  QLatin1String(k.situacao));
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ContaPagarDuplicataCC WHERE CodigoDeLancamento='002'")).toInt(), k.pagamentos);
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Caixa WHERE ContaCaixa='0012'")).toInt(), k.movimentos);
        // the screen shows what the server stored
        ClientDataSet *dup = t->ClientDataSet_CP->fieldByName(QStringLiteral("SQLDataSet_CPDuplicata"))->nestedDataSet();
        // The nested dataset must be open and hold the single instalment before its status is
        // read, hence the fatal checks.
        ASSERT_TRUE(dup->active());
        ASSERT_EQ(dup->recordCount(), 1);
        EXPECT_EQ(dup->fieldByName(QStringLiteral("SituacaoDaDuplicata"))->asString().trimmed(), QLatin1String(k.situacao));
        // a settled instalment locks its fields; only a new payable takes a value and a supplier
        EXPECT_EQ(t->DBEdit_Filial->isEnabled(), !k.comCaixa);
        // These two are locked in both cases, because the payable has been saved and is no longer
        // new, whether or not its instalment was settled.
        EXPECT_FALSE(t->DBEdit_ValorDaCompra->isEnabled());
        EXPECT_FALSE(t->Button_Pesquisar->isEnabled());
        const QStringList textos = mensagens.texts();
        // A refused payment does not undo the entry: without a cash account the payable is stored,
        // its instalment stays "ABERTA" and the user is told that the payment was not made.
        const bool recusado = std::any_of(textos.begin(), textos.end(),
                                          [](const QString &m) { return m.startsWith(QString::fromUtf8("Pagamento não Efetuado")); });
        EXPECT_EQ(recusado, !k.comCaixa) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(TelaContaPagar, DataDePagamentoDepoisDaDoServidorVolta)
{
    TForm_ContaPagarFormaDePagamento d;
    confirmaPagamento = false;
    // The form is used directly, without the modal runner. The date passed here is the latest
    // payment date it will accept.
    d.mostra(10, kHoje);
    d.DateEdit_DataPagamento->setDate(kHoje.addDays(1));
    mensagens.clear();
    // True means that the date was refused and put back, not that it passed: 19 December returns
    // to the 18th. An earlier date such as the 15th gives false and is kept.
    EXPECT_TRUE(d.conferaData());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("A Data de Pagamento não pode ser superior a Data da Hoje!")});
    EXPECT_EQ(d.dataDoPagamento(), kHoje);
    d.DateEdit_DataPagamento->setDate(kHoje.addDays(-3));
    EXPECT_FALSE(d.conferaData());
    EXPECT_EQ(d.dataDoPagamento(), kHoje.addDays(-3));
}

TEST_F(TelaContaPagar, CompromissoDaPaginaEDoPdf)
{
    auto t = abre();
    preenche(*t, 100.00, 3);
    t->PropoeContaECentro();
    t->DateEdit_PrimeiroVencimento->setDate(QDate(2027, 1, 31));
    mensagens.answerYes();
    t->LancarParcelas();
    ASSERT_EQ(quantos("ContaPagarDuplicata"), 3);
    // The folder must exist first, because saving the picture does not create it and the result of
    // the save is not checked.
    QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
    t->grab().save(test::binDir() + QStringLiteral("/shots/ContaPagar.png"));
    const QString controle = db->scalar(QStringLiteral("SELECT Controle FROM ContaPagar")).toString().trimmed();
    auto &fin = f->broker(remote::identity::Faturamento);

    // no remarks: an empty area; an installation outside the list: no logo
    DadosDoCompromisso d = leCompromisso(fin, QStringLiteral("01"), controle);
    ASSERT_TRUE(d.encontrado);
    {
        auto r = montaCompromisso(d, shell::Config());
        // Lays the pages out in memory, so their items can be looked up by name without a printer
        // or a file. The values expected are those of the first of the three instalments.
        const print::PageDocument &doc = r->prepare();
        ASSERT_EQ(doc.pages.size(), 1);
        const print::Page &p = doc.pages.first();
        ASSERT_NE(p.find(QStringLiteral("QRDBText_Valor")), nullptr);
        EXPECT_EQ(p.find(QStringLiteral("QRDBText_Valor"))->text, QStringLiteral("33,33"));
        EXPECT_EQ(p.find(QStringLiteral("QRDBText_Vencimento"))->text, QStringLiteral("31/01/2027"));
        EXPECT_EQ(p.find(QStringLiteral("QRDBText_Chave"))->text, QStringLiteral("NF100"));
        EXPECT_EQ(p.find(QStringLiteral("QRImage_Logo")), nullptr);
        const print::PageItem *memo = p.find(QStringLiteral("QRMemo_Observacao"));
        // A missing item and a blank one are both accepted as an empty remarks area.
        EXPECT_TRUE(memo == nullptr || memo->text.trimmed().isEmpty());
        // Letter paper is 8.5 inches wide, and 8.5 × 25.4 = 215.9 mm.
        EXPECT_NEAR(doc.setup.pageSizeMm().width(), 215.9, 0.2);   // Letter
    }
    // The remarks are stored with blanks at both ends so that reading them also tests the
    // trimming. They are expected back in line order.
    for (const char *linha : {"001", "002"})
        db->exec(QStringLiteral("INSERT INTO ContaPagarObservacao (FilialLancamento, Controle, Linha, Observacao, Sistema) VALUES "
                                "('01', :C, :L, :O, 'NAO')"),
                 {data::Param{QStringLiteral("C"), controle}, data::Param{QStringLiteral("L"), QLatin1String(linha)},
                  data::Param{QStringLiteral("O"), QStringLiteral("  PAGAR NO BANCO ") + QLatin1String(linha) + QStringLiteral("   ")}});
    // The data is a snapshot taken before the remarks were inserted, so it has to be read again.
    d = leCompromisso(fin, QStringLiteral("01"), controle);
    EXPECT_EQ(d.observacoes, (QStringList{"PAGAR NO BANCO 001", "PAGAR NO BANCO 002"}));

    // nothing for a payable that does not exist
    EXPECT_FALSE(ImprimeCompromisso(QStringLiteral("01"), QStringLiteral("999999999999"), QStringLiteral("NAO"), &fin));

    // "sim" prints (to the chosen PDF), " SIM " previews (no file written)
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("compromisso.pdf"));
    print::setPrinterChoice({QString(), pdf});
    // The preview runs before the print. In the other order the file would already exist and its
    // absence could not be checked.
    EXPECT_TRUE(ImprimeCompromisso(QStringLiteral("01"), controle, QStringLiteral(" SIM "), &fin));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(ImprimeCompromisso(QStringLiteral("01"), controle, QStringLiteral("sim"), &fin));
    // The printer choice is shared state and points into a temporary folder that disappears with
    // this test, so it is reset before any check that could end the test early.
    print::setPrinterChoice({});
    ASSERT_TRUE(QFile::exists(pdf));
    // QFile::copy does not overwrite, so a copy left by an earlier run would stay in place.
    QFile::remove(test::binDir() + QStringLiteral("/shots/Compromisso.pdf"));
    QFile::copy(pdf, test::binDir() + QStringLiteral("/shots/Compromisso.pdf"));
    QProcess texto;
    // Needs pdftotext on the PATH; the final "-" sends the text to standard output. The wait below
    // returns false if the program cannot start or takes longer than 30 seconds.
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char *esperado : {"COMPROMISSO DE PAGAMENTO", "NF100", "33,33", "31/01/2027", "PAGAR NO BANCO 002", "AUTORIZADO POR"})
        EXPECT_TRUE(lido.contains(QString::fromUtf8(esperado))) << esperado << "\n" << lido.toStdString();
}

} // namespace

// "Lançar Parcelas - F8" with no cost centre: the plain message before anything is asked or
// sent, no reconcile dialog; the screen stays usable and, the centre chosen, completes.
TEST_F(TelaContaPagar, SemCentroDeCustoAvisaAntesDeLancarEContinuaUsavel)
{
    auto t = abre();
    preenche(*t, 100.00, 1);
    t->PropoeContaECentro();
    // Only the cost centre is taken back after the proposal. The account stays valid, so the
    // refusal can be due to the centre alone.
    poe(*t, "Custo", QStringLiteral("0000"));
    mensagens.clear();
    t->LancarParcelas();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Informe o Centro de Custo antes de lançar as parcelas!")});
    EXPECT_EQ(dialogos, QStringList());
    EXPECT_EQ(quantos("ContaPagar"), 0);

    poe(*t, "Custo", QStringLiteral("0003"));
    mensagens.clear();
    t->LancarParcelas();
    EXPECT_EQ(quantos("ContaPagar"), 1) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM ContaPagarCentroDeCusto WHERE CentroDeCusto='0003'")).toInt(), 1);
}

// A refusal of the server (here a key the database will not take twice) is told with the
// server's reason, without the reconcile dialog; the entry stays as typed and is finished
// once the cause is gone, on the same screen.
TEST_F(TelaContaPagar, RecusaDoServidorAvisaEOLancamentoContinuaUsavel)
{
    // Both instalments are apportioned to the same account, so the second row breaks this index
    // and the server has to refuse. With one instalment the save would go through.
    db->exec(QStringLiteral("CREATE UNIQUE INDEX UX_TesteRateioPorConta ON ContaPagarCentroDeCusto (Conta)"));
    auto t = abre();
    preenche(*t, 100.00, 2);
    t->PropoeContaECentro();
    mensagens.clear();
    mensagens.answerYes();
    dialogos.clear();
    t->LancarParcelas();
    EXPECT_EQ(dialogos, QStringList());   // no reconcile dialog
    // The refusal comes partway through the rows, yet no payable may remain stored.
    EXPECT_EQ(quantos("ContaPagar"), 0);
    const QStringList textos = mensagens.texts();
    // Two messages are expected: the question about launching two instalments, answered yes, and
    // then the refusal.
    ASSERT_EQ(textos.size(), 2) << textos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(textos[1].startsWith(QString::fromUtf8("O servidor recusou a gravação: "))) << textos[1].toStdString();
    // The text built from an empty reason is the bare message, so a longer one must carry the
    // server's reason.
    EXPECT_GT(textos[1].size(), shell::MensagemDaRecusa(QString()).size());   // the server's reason is in it
    EXPECT_EQ(t->ClientDataSet_CP->fieldByName(QStringLiteral("Fornecedor"))->asString().trimmed(), QStringLiteral("45.678.901/0001-75"));
    EXPECT_NEAR(t->ClientDataSet_CP->fieldByName(QStringLiteral("ValorDaCompra"))->asFloat(), 100.0, 1e-9);

    // the entry still takes a change and is finished once the server accepts it
    db->exec(QStringLiteral("DROP INDEX UX_TesteRateioPorConta"));
    t->ClientDataSet_CP->edit();   // as the data field does on the first key
    poe(*t, "Diversos", QStringLiteral("PAPELARIA CENTRAL"));
    mensagens.clear();
    mensagens.answerYes();
    t->DateEdit_PrimeiroVencimento->setDate(QDate(2027, 1, 31));
    t->LancarParcelas();
    EXPECT_EQ(dialogos, QStringList());
    ASSERT_EQ(quantos("ContaPagar"), 1) << mensagens.texts().join(QLatin1Char('|')).toStdString();
    // Two rows and not four: the refused attempt must leave nothing behind that the second one
    // would send again.
    EXPECT_EQ(quantos("ContaPagarDuplicata"), 2);
    EXPECT_EQ(quantos("ContaPagarCentroDeCusto"), 2);
    // The name changed after the refusal is the one stored, so the second attempt sends the entry
    // as it now stands.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Diversos FROM ContaPagar")).toString().trimmed(), QStringLiteral("PAPELARIA CENTRAL"));
}
