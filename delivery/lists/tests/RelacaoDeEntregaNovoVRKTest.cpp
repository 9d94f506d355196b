// The menu's delivery-list screen on the in-process server with the demo database, on both
// engines: the read-only menu row, a list filled by invoice, bill, store and pickup with the
// refusals of the seeded bills, the inactive vehicle's history, the automatic inclusion, the
// driver's guards, printing through the preview, the cancellation through the server and the
// freight contract of a printed list.
#include "appserver/db/Database.h"
#include "contracts/ContratoDeFreteVRK.h"
#include "delivery/lists/RelacaoDeEntregaNovoVRK.h"
#include "delivery/lists/VeiculoInativo.h"
#include "delivery/printouts/ImpressaoRE.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/print/TextJob.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/Processa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;
using data::ClientDataSet;
using data::Param;

namespace {

// Expected texts with accents must be decoded as UTF-8; the QLatin1String used elsewhere in these
// tests would turn each accented letter into two wrong ones, so it is kept for plain ASCII.
QString u8(const char *t) { return QString::fromUtf8(t); }

// Each test gets its own object, hence its own database and server. The members are destroyed in
// reverse order of declaration, so the connection handle goes before the server it came from, and
// the server before the database it runs on. Keep that order when adding members.
class RelacaoDeEntregaNovoVRK : public ::testing::Test {
protected:
    // The order matters: the server is built from the options of the new database, the direct
    // connection comes from the server, and the shared brokers and settings must be in place
    // before a test opens a screen.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        banco = std::make_unique<test::BancoDoTeste>("cvrv_");
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        // A fixed clock keeps the results independent of the day the tests run.
        f->setClock(QDateTime(QDate(2026, 12, 18), QTime(9, 15)));
        db = std::make_unique<db::ConnectionHandle>(f->connection());
        // The connection module is shared by the whole process, while the sockets belong to this
        // test's server. The four brokers are therefore pointed at the new sockets in every
        // set-up.
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        m.ConnectionBroker_OperacionalCadastro->setConnection(&f->socket(remote::identity::OperacionalCadastro));
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Comercial->setConnection(&f->socket(remote::identity::Comercial));
        // These settings are process-wide too. A test that needs another company name or payment
        // regime changes them before it creates the screen.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Nivel = QStringLiteral("9");
        c.Filial = QStringLiteral("01");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        c.RegimePagtoAutonomo = QStringLiteral("Manual");
        c.VariosContratoPorViagem = QStringLiteral("NAO");
        // High enough for the demo vehicle to take a further list; with a limit of 2 its two
        // seeded lists already cause a refusal.
        limite(10);
    }
    void TearDown() override
    {
        // Some tests change these two settings, so they are emptied here and do not leak into
        // whatever runs next in the same process.
        shell::Config().NomeFantasia.clear();
        shell::Config().RegimePagtoAutonomo.clear();
    }
    // The limit lives both in the settings in memory and in the branch's row. Writing the two
    // together keeps the screen and the server from working with different numbers.
    void limite(int n)
    {
        shell::Config().QuantidadeDeRE = n;
        exec("UPDATE FILIAL SET QuantidadeDeRE=:Q WHERE Filial='01'", {Param{QStringLiteral("Q"), n}});
    }
    // Goes straight to the database, past the screen, so a test can prepare rows or change them
    // behind a record that is already loaded.
    void exec(const char *sql, const data::Params &p = {}) { (*db)->exec(QString::fromUtf8(sql), p); }
    // Gives a single value as trimmed text, so padded columns compare equal and counts are
    // expected as strings such as "3".
    QString valor(const char *sql, const data::Params &p = {}) { return (*db)->scalar(QString::fromUtf8(sql), p).toString().trimmed(); }

    // The argument picks the menu row: true for the full one, false for the read-only one. The
    // caller owns the form.
    std::unique_ptr<TForm_RelacaoDeEntregaNovoVRK> tela(bool completo = true)
    {
        auto t = std::make_unique<TForm_RelacaoDeEntregaNovoVRK>();
        // The unique_ptr deletes the form; with delete-on-close left on, closing it would free it
        // a second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        // as the menu's dispatch sets it
        t->setProperty("Completo", completo);
        // Shown only after the property is set, so whatever the form decides on showing already
        // sees which row opened it.
        t->show();
        return t;
    }
    static QString campo(ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString().trimmed(); }
    // Reads by row index, so the current record stays where it is. The last four digits are enough
    // to tell the bills apart ('000000009101' becomes "9101"), and sorting makes the comparison
    // independent of the order of entry. An empty dataset gives an empty list.
    static QStringList controles(ClientDataSet *ds)
    {
        QStringList r;
        for (int i = 0; i < ds->recordCount(); ++i)
            r << ds->valueAt(i, ds->fieldByName(QStringLiteral("Controle"))).toString().trimmed().right(4);
        r.sort();
        return r;
    }
    // A new list on the plate, as the user types it and leaves the field.
    static void novaLista(TForm_RelacaoDeEntregaNovoVRK &t, const char *placa)
    {
        t.Novo();
        t.ClientDataSet_RelacaoDeEntrega->fieldByName(QStringLiteral("Placa"))->setValue(QLatin1String(placa));
        // Setting the field does not fire the edit's exit event, so the handler is called by hand.
        // When it returns, the list has either been stored under a number or been refused with the
        // vehicle.
        t.PlacaExit();
    }
    // Finds a list by its number and opens it for maintenance. The search mode is set before the
    // number is typed, and a short number will do: "1" finds "00000001".
    static void carrega(TForm_RelacaoDeEntregaNovoVRK &t, const char *numero)
    {
        t.ComboBox_Pesquisa->setCurrentIndex(TForm_RelacaoDeEntregaNovo::PorRelacao);
        t.ModoDePesquisaChange();
        t.Edit_RE->setText(QLatin1String(numero));
        t.Pesquisar();
        t.PageControl_RE->setCurrentIndex(TForm_RelacaoDeEntregaNovo::AbaManutencao);
        t.MostraAba(TForm_RelacaoDeEntregaNovo::AbaManutencao);
    }

    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<db::ConnectionHandle> db;
    // Collects the messages instead of showing them. They add up until clear() is called, so a
    // test clears them between steps to tie each text to the action that caused it.
    ui::RecordingMessageSink mensagens;
};

TEST_F(RelacaoDeEntregaNovoVRK, linhaDeConsultaNaoGravaELinhasEditaveisTudo)
{
    auto t = tela(false);
    EXPECT_EQ(t->windowTitle(), u8("Cadastro de Relação de Entrega"));
    EXPECT_EQ(t->PageControl_Itens->tabText(TForm_RelacaoDeEntregaNovo::AbaNotasFiscais), QStringLiteral("Protocolos e Conhecimentos"));
    for (QToolButton *b : {t->BitBtn_Novo, t->BitBtn_Confirmar, t->BitBtn_Cancelar, t->BitBtn_DeletarRE, t->BitBtn_ContratoDeFrete})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(t->BitBtn_Imprimir->isHidden());
    // Called directly although its button is hidden: the refusal has to sit in the method itself,
    // not just in the missing button.
    t->Novo();
    EXPECT_NE(t->ClientDataSet_RelacaoDeEntrega->state(), data::DataSetState::Insert);
    carrega(*t, "1");
    ASSERT_EQ(campo(t->ClientDataSet_RelacaoDeEntrega, "RelacaoDeEntrega"), QStringLiteral("00000001"));
    // The loaded record rejects edits as well, so a change cannot slip in through a bound field.
    EXPECT_THROW(t->ClientDataSet_RelacaoDeEntrega->fieldByName(QStringLiteral("Conferente"))->setValue(QStringLiteral("X")),
                 std::exception);
    EXPECT_TRUE(t->Panel_LancarPor->isHidden());
    // printed, never marked
    int impressas = 0;
    // Stands in for the real print. Returning true reports success, which on the full row would
    // move the list to printed.
    t->imprimeComPrevia = [&](const QString &, const QString &, const QString &, bool, const QString &, bool) {
        ++impressas;
        return true;
    };
    t->Imprimir();
    EXPECT_EQ(impressas, 1);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    t->CancelarRE();
    // One check for two refusals: neither the successful print nor the call to cancel changed the
    // stored status.
    EXPECT_EQ(valor("SELECT Situacao FROM RelacaoDeEntrega WHERE RelacaoDeEntrega='00000001'"), QStringLiteral("AGUARDANDO IMPRESSAO"));

    auto c = tela(true);
    for (QToolButton *b : {c->BitBtn_Novo, c->BitBtn_Confirmar, c->BitBtn_Cancelar, c->BitBtn_DeletarRE, c->BitBtn_ContratoDeFrete})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    // This button stays hidden even on the full row under the demo company name.
    EXPECT_TRUE(c->BitBtn_CancelarRE->isHidden());
    // The starting entry mode depends on the company name: bills for this one, stores for the name
    // used in the next test, which also brings out the radio button hidden here.
    EXPECT_EQ(c->ComboBox_LancarPor->currentText(), QStringLiteral("Conhecimento"));
    EXPECT_EQ(c->Edit_SerieConhecimento->text(), QStringLiteral("UNI"));
    EXPECT_TRUE(c->RadioButton_Numeros->isHidden());
}

TEST_F(RelacaoDeEntregaNovoVRK, listaPorNotaConhecimentoLojaEColetaComAsRecusas)
{
    shell::Config().NomeFantasia = QStringLiteral("VRK TRANSPORTES");
    // The name is changed in the settings and in the company's row, both before the screen is
    // created, because its defaults are already fixed by the time it is shown.
    exec("UPDATE EMPRESA SET NomeFantasia='VRK TRANSPORTES'");
    auto t = tela();
    EXPECT_EQ(t->ComboBox_LancarPor->currentText(), QStringLiteral("Loja"));
    EXPECT_FALSE(t->RadioButton_Numeros->isHidden());
    novaLista(*t, "ABC-1234");
    ASSERT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    ClientDataSet *re = t->ClientDataSet_RelacaoDeEntrega;
    const QString numero = campo(re, "RelacaoDeEntrega");
    // stored at once with the server's number
    EXPECT_EQ(valor("SELECT Situacao FROM RelacaoDeEntrega WHERE RelacaoDeEntrega=:N", {Param{QStringLiteral("N"), numero}}),
              QStringLiteral("AGUARDANDO IMPRESSAO"));

    // a store of the campaign
    t->Edit_FilialCampanha->setText(QStringLiteral("01"));
    t->Edit_Campanha->setText(QStringLiteral("1"));
    // Leaving the field pads "1" to the ten digits of the key. It has to run before the store is
    // entered, as the store is looked up within this campaign.
    t->CampanhaExit();
    EXPECT_EQ(t->Edit_Campanha->text(), QStringLiteral("0000000001"));
    t->Edit_Loja->setText(QStringLiteral("101"));
    t->LojaExit();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(controles(t->ClientDataSet_RECNova), QStringList{QStringLiteral("9106")});

    // by invoice: one bill, then the shared invoice's chooser cancelled, the travelling bill and
    // the one out on the printed list refused
    t->ComboBox_LancarPor->setCurrentText(QStringLiteral("Nota Fiscal"));
    t->LancarPorChange();
    QStringList dialogos;
    // Answers modal dialogs in place of a user, who would otherwise be waited for. It stays in
    // force until the end of the test, so every dialog opened from here on counts as cancelled.
    ui::ScopedModalRunner runner([&](QDialog &d) {
        dialogos << d.objectName();
        return int(QDialog::Rejected);
    });
    // Invoice 5003 adds bill 9103. 5001 opens the chooser and, once that is cancelled, adds
    // nothing. 5004 and 5005 each leave one message and no row. With 9106 from the store, the list
    // ends at two bills.
    for (const char *nota : {"5003", "5001", "5004", "5005"}) {
        t->Edit_NotaFiscal->setText(QLatin1String(nota));
        t->NotaFiscalExit();
    }
    // The field keeps the last number typed, padded to eight digits, even though that invoice was
    // refused.
    EXPECT_EQ(t->Edit_NotaFiscal->text(), QStringLiteral("00005005"));
    EXPECT_EQ(dialogos.size(), 1);
    EXPECT_EQ(controles(t->ClientDataSet_RECNova), QStringList({"9103", "9106"}));
    ASSERT_EQ(mensagens.texts().size(), 2) << mensagens.texts().join(u'\n').toStdString();
    // Only the first line is compared; the text after the line break is left open.
    EXPECT_TRUE(mensagens.texts()[0].startsWith(u8("Nota Fiscal 00005004 Embarcou na 02-VIA-00000021 PARA A FILIAL 01\n")));
    EXPECT_EQ(mensagens.texts()[1], u8("Nota Fiscal já está EM ENTREGA na Filial 01 Relação de Entrega 00000002"));
    mensagens.clear();

    // by bill number, and the same bill again
    t->ComboBox_LancarPor->setCurrentText(QStringLiteral("Conhecimento"));
    t->Edit_FilialOrigem->setText(QStringLiteral("02"));
    // The first pass adds the bill silently and the second is refused, so exactly one message is
    // expected and the row is not doubled.
    for (const char *n : {"9101", "9101"}) {
        t->Edit_Conhecimento->setText(QLatin1String(n));
        t->ConhecimentoExit();
    }
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Este Conhecimento já está nesta Relação de Entrega")});
    mensagens.clear();

    // a pickup
    t->PageControl_Itens->setCurrentIndex(TForm_RelacaoDeEntregaNovo::AbaColeta);
    t->Edit_Coleta->setText(QStringLiteral("9201"));
    t->ColetaExit();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(t->ClientDataSet_RECLNova->recordCount(), 1);
    // The sender was not typed, so a filled value shows that the pickup's own data was brought
    // into the row.
    EXPECT_EQ(campo(t->ClientDataSet_RECLNova, "Remetente").isEmpty(), false);

    ASSERT_TRUE(t->Confirmar()) << mensagens.texts().join(u'\n').toStdString();
    // Three rows: 9106 by store, 9103 by invoice and 9101 by number. The refused bills and the
    // repeated one left nothing behind.
    EXPECT_EQ(valor("SELECT Count(*) FROM RelacaoDeEntregaConhecimento WHERE RelacaoDeEntrega=:N", {Param{QStringLiteral("N"), numero}}),
              QStringLiteral("3"));
    // Confirming also writes the list's number on the bill waiting to be shipped, which ties the
    // bill to this list.
    EXPECT_EQ(valor("SELECT Numero FROM ConhecimentoAEmbarcar WHERE FilialLancamento='02' AND Controle='000000009101'"), numero);
    EXPECT_EQ(valor("SELECT Count(*) FROM RelacaoDeEntregaColeta WHERE RelacaoDeEntrega=:N", {Param{QStringLiteral("N"), numero}}),
              QStringLiteral("1"));
}

TEST_F(RelacaoDeEntregaNovoVRK, veiculoInativoMostraOHistoricoEAbandonaALista)
{
    exec("INSERT INTO Veiculo (Placa, Tipo, Motorista, Proprietario, TitularRPA, VeiculoAtivo) VALUES ('INA-0001', '002', "
         "'111.444.777-35', '11.444.777/0001-61', 'MOTORISTA', 'NAO')");
    // The notes are stored oldest first, November before December, so the order expected below
    // cannot come from the order of insertion.
    exec("INSERT INTO VeiculoHistorico (Placa, LinhaDeObservacao, DataEHoraDaObs, Usuario, Observacao) VALUES ('INA-0001', '000001', "
         ":A, 'ANA', 'PRIMEIRA NOTA'), ('INA-0001', '000002', :B, 'BIA', 'BLOQUEADO PELA MANUTENCAO')",
         {Param{QStringLiteral("A"), QDateTime(QDate(2026, 11, 1), QTime(8, 0)), data::FieldType::DateTime},
          Param{QStringLiteral("B"), QDateTime(QDate(2026, 12, 1), QTime(8, 0)), data::FieldType::DateTime}});
    const QString antes = valor("SELECT Count(*) FROM RelacaoDeEntrega");
    auto t = tela();
    QStringList titulo, notas;
    // The history is read while the dialog is open, from the dataset of the main screen. The
    // lambda holds the screen by reference, so the screen must be created before the runner.
    ui::ScopedModalRunner runner([&](QDialog &d) {
        if (auto *v = qobject_cast<TForm_VeiculoInativo *>(&d)) {
            titulo << v->Panel_Motorista->text();
            ClientDataSet *h = t->ClientDataSet_VeiculoHistorico;
            for (int i = 0; i < h->recordCount(); ++i)
                notas << h->valueAt(i, h->fieldByName(QStringLiteral("Observacao"))).toString();
        }
        // Even when the dialog is accepted the list is given up; no answer here lets the inactive
        // vehicle through.
        return int(QDialog::Accepted);
    });
    novaLista(*t, "INA-0001");
    // The driver's name is looked up from the document on the vehicle's row; the plate alone would
    // not give it.
    EXPECT_EQ(titulo, QStringList{u8("Veículo Inativo INA-0001 - JOSE DA SILVA")});
    // Newest note first: 1 December, then 1 November.
    EXPECT_EQ(notas, QStringList({"BLOQUEADO PELA MANUTENCAO", "PRIMEIRA NOTA"}));
    EXPECT_EQ(t->PageControl_RE->currentIndex(), TForm_RelacaoDeEntregaNovo::AbaConsulta);
    EXPECT_NE(t->ClientDataSet_RelacaoDeEntrega->state(), data::DataSetState::Insert);
    EXPECT_EQ(valor("SELECT Count(*) FROM RelacaoDeEntrega"), antes);
}

TEST_F(RelacaoDeEntregaNovoVRK, inclusaoAutomaticaSoDepoisDoVeiculoAceito)
{
    shell::Config().RegimePagtoAutonomo = QStringLiteral("Automatico");
    // refused by the limit (lists 1 and 2 hold the vehicle): nothing added, nothing stored
    limite(2);
    const QString antes = valor("SELECT Count(*) FROM RelacaoDeEntrega");
    {
        auto t = tela();
        novaLista(*t, "ABC-1234");
        ASSERT_EQ(mensagens.texts().size(), 1);
        EXPECT_TRUE(mensagens.texts()[0].startsWith(u8("Este Veículo já possui o Limite de 2 Relações de Entrega")));
        // After a refusal the dataset may never have been opened, so an inactive one counts as
        // empty too.
        EXPECT_TRUE(!t->ClientDataSet_RECNova->active() || t->ClientDataSet_RECNova->isEmpty());
        EXPECT_EQ(valor("SELECT Count(*) FROM RelacaoDeEntrega"), antes);
    }
    mensagens.clear();
    // The same plate is tried again with room for more lists, so the limit is the only thing that
    // differs from the refused attempt.
    limite(10);
    auto t = tela();
    novaLista(*t, "ABC-1234");
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    // the vehicle's printed bills waiting for delivery, none travelling or out on a list
    EXPECT_EQ(controles(t->ClientDataSet_RECNova), QStringList({"9101", "9102", "9103", "9106", "9107"}));
    ASSERT_TRUE(t->Confirmar());
    EXPECT_EQ(valor("SELECT Count(*) FROM RelacaoDeEntregaConhecimento WHERE RelacaoDeEntrega=:N",
                    {Param{QStringLiteral("N"), campo(t->ClientDataSet_RelacaoDeEntrega, "RelacaoDeEntrega")}}),
              QStringLiteral("5"));
}

TEST_F(RelacaoDeEntregaNovoVRK, motoristaNaoMudaEmVeiculoAgregadoNemComContrato)
{
    auto t = tela();
    int consultas = 0;
    // Replaces the driver search and counts its calls. The count shows whether a guard stopped the
    // click before the search or only after it.
    t->pesquisaMotorista = [&](QString &nome, QString &cpf) {
        ++consultas;
        nome = QStringLiteral("OUTRO MOTORISTA");
        cpf = QStringLiteral("222.333.444-05");
    };
    carrega(*t, "1");
    t->AlterarMotoristaClick();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Não é Possível alterar o Motorista de Veículo Agregado!")});
    mensagens.clear();
    // Takes the vehicle out of the first guard's reach, so the next click gets as far as the
    // contract check.
    exec("UPDATE Veiculo SET ProprioParticular='PROPRIO' WHERE Placa='ABC-1234'");
    // The screen is not reloaded after this update, yet the click is refused because of the
    // contract: the guard relies on what is stored now, not on the record loaded earlier.
    exec("UPDATE RelacaoDeEntrega SET FilialContrato='01' WHERE RelacaoDeEntrega='00000001'");
    t->AlterarMotoristaClick();
    t->PesquisaVeiculoClick();
    // Changing the vehicle is refused as well, hence two messages; only the driver's text is
    // compared.
    ASSERT_EQ(mensagens.texts().size(), 2);
    EXPECT_EQ(mensagens.texts()[0], u8("Relação de Entrega já possui Contrato de Frete!\nPara alterar o Motorista, favor cancelar o "
                                       "Contrato,\nalterar e Fazer um novo Contrato"));
    EXPECT_EQ(consultas, 0);

    mensagens.clear();
    exec("UPDATE RelacaoDeEntrega SET FilialContrato=NULL WHERE RelacaoDeEntrega='00000001'");
    // The driver returned by the replaced search is registered first, so that his document has a
    // record behind it.
    exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, ProprietarioMotoristaAmbos) VALUES ('222.333.444-05', 'OUTRO MOTORISTA', "
         "'MOTORISTA')");
    t->AlterarMotoristaClick();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(consultas, 1);
    // The new driver is in the database without a call to Confirmar: the click itself saves him.
    EXPECT_EQ(valor("SELECT Motorista FROM RelacaoDeEntrega WHERE RelacaoDeEntrega='00000001'"), QStringLiteral("222.333.444-05"));
}

TEST_F(RelacaoDeEntregaNovoVRK, impressaoPelaPreviaReimpressaoECancelamentoPeloServidor)
{
    auto t = tela();
    QStringList impressas;
    // Notes the list number and whether a preview was asked for, so a direct print would show up
    // as "00000001" without the suffix.
    t->imprimeComPrevia = [&](const QString &, const QString &, const QString &r, bool previa, const QString &, bool) {
        impressas << r + (previa ? QStringLiteral(" previa") : QString());
        return true;
    };
    carrega(*t, "1");
    t->Imprimir();
    EXPECT_EQ(impressas, QStringList{QStringLiteral("00000001 previa")});
    EXPECT_EQ(valor("SELECT Situacao FROM RelacaoDeEntrega WHERE RelacaoDeEntrega='00000001'"), QStringLiteral("DOCUMENTO IMPRESSO"));
    // printed again as it is
    t->Imprimir();
    EXPECT_EQ(impressas.size(), 2);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();

    // cancelled through the server, read back; then no longer printed
    mensagens.answerYes();
    t->CancelarRE();
    EXPECT_EQ(valor("SELECT Situacao FROM RelacaoDeEntrega WHERE RelacaoDeEntrega='00000001'"), QStringLiteral("CANCELADA"));
    EXPECT_EQ(campo(t->ClientDataSet_RelacaoDeEntrega, "Situacao"), QStringLiteral("CANCELADA"));
    // Reading the list back must leave no pending change, or a later confirmation would send the
    // old edits over the cancelled list.
    EXPECT_FALSE(t->ClientDataSet_RelacaoDeEntrega->changeCount() > 0);
    mensagens.clear();
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Relação de Entrega esa Cancelada!")});
    // Still two prints: the cancelled list is turned away before the print call.
    EXPECT_EQ(impressas.size(), 2);
    mensagens.clear();
    t->CancelarRE();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Relacao de Entrega já esta Cancelada")});
}

TEST_F(RelacaoDeEntregaNovoVRK, previaSemJanelaDeEsperaPorCima)
{
    auto t = tela();
    // the branch's own layout through the dispatcher, as the menu's screen prints
    QList<bool> esperaVisivel;
    int previas = 0;
    // The print call is not replaced here, so the real path runs down to the text output. The hook
    // looks at the wait window at the very moment the preview would open; the window may not exist
    // at all, hence the null test before isVisible().
    const print::TextOutputHook anterior = print::setTextOutputHook([&](const print::TextDocument &d) {
        esperaVisivel << (shell::Form_Processa() && shell::Form_Processa()->isVisible());
        previas += d.settings.preview.enabled ? 1 : 0;
        return true;
    });
    carrega(*t, "1");
    t->Imprimir();
    // The hook refers to local variables of this test, so the former one must be back before they
    // go out of scope.
    print::setTextOutputHook(anterior);
    // the print screen the dispatcher kept is this server's: it goes with it
    LiberaForm_ImpressaoRE();
    // A list with exactly one false means one output with no wait window over it. If nothing was
    // printed the list is empty, and the recorded messages tell why.
    EXPECT_EQ(esperaVisivel, QList<bool>{false}) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    EXPECT_EQ(valor("SELECT Situacao FROM RelacaoDeEntrega WHERE RelacaoDeEntrega='00000001'"), QStringLiteral("DOCUMENTO IMPRESSO"));
}

TEST_F(RelacaoDeEntregaNovoVRK, contratoDeFreteDaListaImpressaPosicionadoNoNumero)
{
    auto t = tela();
    std::unique_ptr<contracts::TForm_ContratoDeFreteVRK> contrato;
    // The screen asks for the contract form through this function and gets a plain pointer; the
    // test keeps ownership and can still inspect the form after the call.
    t->telaDoContrato = [&] {
        contrato = std::make_unique<contracts::TForm_ContratoDeFreteVRK>();
        contrato->setAttribute(Qt::WA_DeleteOnClose, false);
        return contrato.get();
    };
    carrega(*t, "1");
    t->ContratoDeFrete();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Relação de Entrega ainda não foi Impressa!")});
    // The refusal comes before the form is requested, so nothing was created for the unprinted
    // list.
    EXPECT_FALSE(contrato);
    mensagens.clear();

    // List 2 is already printed in the demo data, which is what lets the contract open.
    carrega(*t, "2");
    t->ContratoDeFrete();
    ASSERT_TRUE(contrato);
    // The contract has to know that it comes from a delivery list, and its search must already
    // hold that list's full number under the matching search mode.
    EXPECT_EQ(contrato->OrigemDoContrato, QStringLiteral("RE"));
    EXPECT_EQ(contrato->Edit_AcessarNumeroViagem->text(), QStringLiteral("00000002"));
    EXPECT_EQ(contrato->ComboBox1->currentText(), QStringLiteral("Numero da Viagem"));
}

} // namespace
