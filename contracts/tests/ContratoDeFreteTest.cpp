// The freight-contract screens against the in-process server, on SQLite and, in the Pg twin, on
// PostgreSQL: a trip's contract found or made, the destination and series checks, the entry
// grid's keys, printing before the payable (a test layout in the dispatcher), cancelling with
// the payable, the openers of the trip screens, the delivery list's contract with its automatic
// freight, the cash check, reprinting, and the cancellation checks by installation.
#include "contracts/ContratoDeFrete.h"
#include "contracts/ContratoDeFreteVRK.h"
#include "contracts/LancamentosDoContrato.h"
#include "contracts/RegrasDaTelaDoContrato.h"
#include "contracts/printouts/Cfv.h"
#include "contracts/printouts/ImprimeContratoDeFrete.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Server.h"
#include "manifests/EmissaoDemanifesto.h"
#include "manifests/mdfe/EmissaoDeMDFe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/FechaJanelas.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using contracts::TForm_ContratoDeFrete;
using contracts::TForm_ContratoDeFreteVRK;
using data::ClientDataSet;

namespace {

// Leaves the field type undeclared, which serves for strings and for the null QVariants that
// viagem() passes. Dates and integers are built as data::Param directly, with an explicit
// FieldType.
data::Param pt(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Fixture of the screen tests: a private database behind an in-process server, with the
// application's connection brokers pointed at that server's sockets. The tests drive the real
// screens by their controls, then compare what the screen shows, what the message sink recorded
// and what SQL reads back over the server fixture's own connection. Layouts, previews and printing
// are replaced by hooks, so a test decides through `imprime` whether a document counts as printed.
class TelaDoContrato : public ::testing::Test {
protected:
    // Ends in a known state: one series for contracts, one INSS rate, no income-tax tables and no
    // trips. The tests add their own trips and contracts, so counts over a whole table such as
    // ContratoDeFrete can be exact.
    void SetUp() override
    {
        // Comes before the server fixture is created. If set-up stops here, `f` stays null, which
        // is why TearDown and ContratoDaRelacao::SetUp test it first.
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        c = f->connection();
        // The clock stands one day after the 17 December that viagem() gives its trips, so a test
        // can tell a contract dated by the clock from one dated by its trip.
        f->setClock(QDateTime(QDate(2026, 12, 18), QTime(10, 0)));
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        m.ConnectionBroker_OperacionalCadastro->setConnection(&f->socket(remote::identity::OperacionalCadastro));
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        m.ConnectionBroker_Comercial->setConnection(&f->socket(remote::identity::Comercial));
        // The configuration is a shared object reached by reference, so every value the tests
        // depend on is set again here. Several tests change NomeFantasia or RegimePagtoAutonomo,
        // and the next set-up overwrites what they left.
        shell::TConfig &cfg = shell::Config();
        cfg.Login = QStringLiteral("MASTER");
        cfg.Nivel = QStringLiteral("9");
        cfg.Filial = QStringLiteral("01");
        cfg.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        cfg.VariosContratoPorViagem = QStringLiteral("NAO");
        cfg.RegimePagtoAutonomo = QString();

        // The two people differ in INSSRecolhe: NAO for the driver, SIM for the owner. An INSS
        // entry on a new contract therefore follows from the owner, not from the driver.
        exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, INSSRecolhe) VALUES ('101.202.303-01', 'JOAO MOTORISTA', 'NAO'), "
             "('404.505.606-02', 'PEDRO DONO', 'SIM')");
        exec("DELETE FROM FormularioSerieFilial WHERE TipoDeFormulario='CONTRATO DE FRETE'");
        // One series on layout 0001, the code whose layout is replaced below. Tests that need
        // another layout update this row or add a second one.
        exec("INSERT INTO FormularioSerieFilial (Filial, Serie, TipoDeFormulario, CodigoDoFormulario) VALUES "
             "('01', 'CF', 'CONTRATO DE FRETE', '0001')");
        // The tax tables are emptied so that just the row inserted below takes part. With no
        // income-tax brackets, a freight of 1000 gains an INSS entry and nothing else.
        exec("DELETE FROM INSS");
        exec("DELETE FROM IRRFFaixa");
        exec("DELETE FROM IRRF");
        // Worked through for a freight of 1000: 20 % gives a base of 200, 11 % of that is 22, well
        // under the limit of 1000. Balances such as 978,00 and 678 in the tests rest on this row.
        exec("INSERT INTO INSS (Codigo, BaseDeCalculo, Aliquota, LimiteMaximo) VALUES ('001', 20, 11, 1000)");
        exec("DELETE FROM Viagem");
        anteriorLayout = contracts::printouts::defineLayoutDeContrato(QStringLiteral("0001"),
                                                                      [this](contracts::printouts::TForm_Cfv &, bool, bool) {
                                                                          ++impressoes;
                                                                          return imprime;
                                                                      });
        anteriorPrevia = print::setPagePreviewHook([](const print::PageDocument &) {});
        // The choice preview is the path the customer variant's tests count with `previas`, while
        // the layout above counts `impressoes`. Both return the same `imprime`.
        anteriorEscolha = print::setPagePreviewChoiceHook([this](const print::PageDocument &) {
            ++previas;
            return imprime;
        });
        // Reports success without reaching a printer, so a test never depends on one being
        // installed.
        anteriorImpressao = print::setPagePrintHook([](const print::PageDocument &, const QString &) { return true; });
        contracts::registraTelasDeContratoDeFrete();
    }
    // Undoes the set-up in reverse dependency: screens first, while their brokers still have a
    // server behind them, then the hooks, and the database connection and server last.
    void TearDown() override
    {
        if (!f)
            return;
        // The list holds QPointers, so a screen that closed and deleted itself during the test
        // reads as null here, and deleting null does nothing.
        for (auto &t : telas)
            delete t.data();
        // Catches windows that did not pass through abre(), and the print form, before the
        // connection goes away.
        test::fechaJanelas([](QWidget *w) { return w->inherits("cv::contracts::TForm_ContratoDeFrete") || w->objectName() == QLatin1String("Form_Cfv"); });
        // The hooks capture this fixture object, so they must be put back before it is destroyed.
        // Left in place, the next print in the same process would call into a dead fixture.
        contracts::printouts::defineLayoutDeContrato(QStringLiteral("0001"), anteriorLayout);
        print::setPagePreviewHook(anteriorPrevia);
        print::setPagePreviewChoiceHook(anteriorEscolha);
        print::setPagePrintHook(anteriorImpressao);
        contracts::printouts::LiberaForm_Cfv();
        // The connection handle is released before the server fixture it came from is destroyed.
        c = {};
        f.reset();
    }

    void exec(const char *sql, const data::Params &p = {}) { c->exec(QString::fromUtf8(sql), p); }
    // Trimmed, so that blanks padding a stored value do not make a comparison with a literal fail.
    // campo() trims in the same way for datasets.
    QString texto(const char *sql) { return c->scalar(QString::fromUtf8(sql)).toString().trimmed(); }
    int conta(const char *sql) { return c->scalar(QString::fromUtf8(sql)).toInt(); }
    double valor(const char *sql) { return c->scalar(QString::fromUtf8(sql)).toDouble(); }
    static QString campo(const ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString().trimmed(); }

    // Branch, plates, driver and owner are fixed, and the emission is 17 December at midnight.
    // Without `controleContrato` both link columns are null and the trip has no contract; with it
    // they point to branch 01 and that number. The contract row itself must be inserted apart.
    void viagem(const char *numero, const char *situacao = "EMITIDA", const char *controleContrato = nullptr)
    {
        exec("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, SegundaPlaca, Motorista, Proprietario, Emissao, Situacao, "
             "FilialContrato, ControleContrato) VALUES ('01', :N, 'CTR-1001', 'CTR-2002', '101.202.303-01', '404.505.606-02', :E, :S, "
             ":F, :C)",
             {pt("N", QLatin1String(numero)), data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 17), QTime(0, 0)), data::FieldType::DateTime},
              pt("S", QLatin1String(situacao)), pt("F", controleContrato ? QVariant(QStringLiteral("01")) : QVariant()),
              pt("C", controleContrato ? QVariant(QLatin1String(controleContrato)) : QVariant())});
    }
    // Trip 00000001's contract 50 waiting for print, with the payable the server made for it; the
    // customer's screen sends the contract's origin too. Callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void contratoComContaPagar(const char *origem = nullptr)
    {
        // The trip and contract rows must exist, linked to each other, before the call below,
        // which names both by branch and number. The payable is made by the server method alone,
        // with no screen open.
        viagem("00000001", "EMITIDA", "000000000050");
        contratoGravado("000000000050", "AGUARDANDO IMPRESSAO");
        remote::Args argumentos{"01", "000000000050", "01", "CTR-1001", "01", "00000001"};
        if (origem)
            argumentos << origem;
        remote::ConnectionBroker &op = *shell::dmConexao().ConnectionBroker_Operacional;
        // A failed ASSERT returns from this function only, so without the ASSERT_NO_FATAL_FAILURE
        // wrapper the test would carry on with no payable. Success also moves the contract on: the
        // cancelling test reads it as DOCUMENTO IMPRESSO without having printed it.
        ASSERT_TRUE(op.appServer().call(QStringLiteral("GeraContaPagarContratoFrete"), argumentos).toBool());
    }
    // A stored contract of `viagem` with a freight of 1000.00 and an advance of 300.00.
    void contratoGravado(const char *controle, const char *situacao, const char *viagem = "00000001", const char *origem = "VIAGEM")
    {
        // The same value serves as Controle and Contrato, so a search by contract number and a
        // check by control number agree. The destination 02 differs from the branch 01, which lets
        // a test see whether a screen overwrote it.
        exec("INSERT INTO ContratoDeFrete (Filial, Controle, Serie, Contrato, FilialDestino, Emissao, Placa, Motorista, Proprietario, "
             "Situacao, FilialViagem, NumeroDaViagem, OrigemDoContrato) VALUES ('01', :C, 'CF', :C, '02', :E, 'CTR-1001', "
             "'101.202.303-01', '404.505.606-02', :S, '01', :V, :O)",
             {pt("C", QLatin1String(controle)), data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 17), QTime(0, 0)), data::FieldType::DateTime},
              pt("S", QLatin1String(situacao)), pt("V", QLatin1String(viagem)), pt("O", QLatin1String(origem))});
        // The entries go straight into the table, so no INSS is worked out for them. The stored
        // balance is 1000 - 300 = 700, not the 678 of the same amounts posted through the screen.
        exec("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Credito) VALUES ('01', :C, '001', "
             "'001', 1000)",
             {pt("C", QLatin1String(controle))});
        exec("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito) VALUES ('01', :C, '002', "
             "'002', 300)",
             {pt("C", QLatin1String(controle))});
    }

    // Creates a screen that TearDown will delete, and wires each dataset found under it so that a
    // row refused by the server lands in `recusas`. A save that fails would otherwise show only as
    // a missing row, so tests check that list is empty after confirming.
    template <class T> T *abre()
    {
        auto *t = new T;
        telas.append(t);
        for (ClientDataSet *ds : t->template findChildren<ClientDataSet *>())
            ds->onReconcileError = [this](data::ReconcileEvent &e) {
                // Only the text is kept. Cancel gives up the refused change instead of asking the
                // user, which would stop an unattended test.
                recusas.append(e.error.message);
                return data::ReconcileAction::Cancel;
            };
        return t;
    }
    // Finds a trip by number as a user does. Entry 1 of the combo is the search by number, entry 0
    // the one by plate and day. The click handler is called by hand after the index is set in
    // code. For a screen whose origin is "RE" the same field takes a delivery list's number.
    static void pelaViagem(TForm_ContratoDeFrete *t, const char *numero)
    {
        t->ComboBox1->setCurrentIndex(1);
        t->ComboBox1Click();
        t->Edit_AcessarNumeroViagem->setText(QLatin1String(numero));
        t->BitBtn_Ok->click();
    }
    // Matches the start of the item text, which begins with the code. If no item matches, the
    // selection stays as it was; if several do, the last one wins.
    static void escolheTipo(TForm_ContratoDeFrete *t, const char *codigo)
    {
        for (int i = 0; i < t->ComboBox_Lancamentos->count(); ++i)
            if (t->ComboBox_Lancamentos->itemText(i).startsWith(QLatin1String(codigo)))
                t->ComboBox_Lancamentos->setCurrentIndex(i);
    }
    // The kind is chosen before the amount is set, because choosing a kind can itself change the
    // amount, as the toll entry does. An amount the field does not accept adds no row and leaves a
    // message in `sink`.
    static void lanca(TForm_ContratoDeFrete *t, const char *codigo, double v)
    {
        escolheTipo(t, codigo);
        t->CurrencyEdit_Valor->setValue(v);
        t->BitBtn_Lancar->click();
    }
    // Codes in the order of the grid's rows, with the tax entries the screen added itself. For an
    // owner with INSS withheld, posting one freight gives two codes.
    QStringList codigosNaTela(TForm_ContratoDeFrete *t)
    {
        QStringList r;
        ClientDataSet *l = t->ClientDataSet_ContaCorrente;
        for (int i = 0; i < l->recordCount(); ++i)
            r << l->valueAt(i, l->fieldByName(QStringLiteral("CodigoDoLancamento"))).toString().trimmed();
        return r;
    }
    // Returns -1 when the code is not in the grid, so a missing entry cannot be mistaken for one
    // with a credit of zero.
    double creditoNaTela(TForm_ContratoDeFrete *t, const char *codigo)
    {
        ClientDataSet *l = t->ClientDataSet_ContaCorrente;
        for (int i = 0; i < l->recordCount(); ++i)
            if (l->valueAt(i, l->fieldByName(QStringLiteral("CodigoDoLancamento"))).toString().trimmed() == QLatin1String(codigo))
                return l->valueAt(i, l->fieldByName(QStringLiteral("Credito"))).toDouble();
        return -1;
    }

    // Declared before the server fixture that is built from its options, and so destroyed after
    // it.
    test::BancoDoTeste banco{"cvcfv_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    // Collects the texts of messages and questions in order until clear(). Tests compare the whole
    // list, so a message too many fails as surely as one missing, and each step that follows a
    // message clears it first.
    ui::RecordingMessageSink sink;
    QList<QPointer<QWidget>> telas;
    QStringList recusas;
    int impressoes = 0, previas = 0;
    // Starts as true, so a test that does not care about the preview gets a document that counts
    // as printed.
    bool imprime = true;
    contracts::printouts::LayoutDeContrato anteriorLayout;
    print::PagePreviewHook anteriorPrevia;
    print::PagePreviewChoiceHook anteriorEscolha;
    print::PagePrintHook anteriorImpressao;
};

// --- the standard screen --------------------------------------------------------------------

TEST_F(TelaDoContrato, umContratoEmVigorAparecePorViagemEVariosContratosCriaOutro)
{
    // The trip and its contract point to each other: the trip carries the number 50 and the
    // contract carries trip 00000001.
    viagem("00000001", "EMITIDA", "000000000050");
    contratoGravado("000000000050", "AGUARDANDO IMPRESSAO");
    auto *t = abre<TForm_ContratoDeFrete>();
    ASSERT_TRUE(t->aberta());
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Contrato de Transporte Rodoviário de Bens"));

    pelaViagem(t, "00000001");
    ASSERT_EQ(t->ClientDataSet_ContratoDeFrete->recordCount(), 1);
    EXPECT_EQ(campo(t->ClientDataSet_ContratoDeFrete, "Controle"), "000000000050");
    // No pending change proves the stored contract was loaded for display, not copied or edited on
    // the way in.
    EXPECT_EQ(t->ClientDataSet_ContratoDeFrete->changeCount(), 0);
    EXPECT_EQ(t->PageControl_ContratoDeFrete->currentIndex(), 1);
    // The balance comes from the stored entries, 1000.00 of credit less 300.00 of debit.
    EXPECT_EQ(t->Label_Saldo->text(), "700,00");

    // The flag is set on the open screen and the same trip is asked for again. The existing
    // contract no longer stops a new one, which shows as one pending change.
    t->VariosContratos = true;
    pelaViagem(t, "00000001");
    ClientDataSet *ct = t->ClientDataSet_ContratoDeFrete;
    EXPECT_EQ(ct->changeCount(), 1);
    EXPECT_EQ(campo(ct, "Situacao"), "AGUARDANDO IMPRESSAO");
    EXPECT_EQ(campo(ct, "Serie"), "CF");
    EXPECT_EQ(campo(ct, "NumeroDaViagem"), "00000001");
    EXPECT_EQ(campo(ct, "Proprietario"), "404.505.606-02");
    // This screen leaves the destination for the user to fill, and confirming refuses an empty
    // one. The variant screen fills it instead.
    EXPECT_EQ(campo(ct, "FilialDestino"), "");
    // A new contract takes the day of the server's clock, 18 December, and not the trip's 17.
    EXPECT_EQ(ct->fieldByName(QStringLiteral("Emissao"))->asDateTime().date(), QDate(2026, 12, 18));
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
}

TEST_F(TelaDoContrato, viagensEContratosCancelados)
{
    // Three situations side by side: a live trip with a cancelled contract, a cancelled trip with
    // no contract, and a cancelled trip with a live one.
    viagem("00000001", "EMITIDA", "000000000050");
    contratoGravado("000000000050", "CANCELADO");
    viagem("00000002", "CANCELADO");
    viagem("00000003", "CANCELADO", "000000000051");
    contratoGravado("000000000051", "AGUARDANDO IMPRESSAO", "00000003");
    auto *t = abre<TForm_ContratoDeFrete>();
    ClientDataSet *ct = t->ClientDataSet_ContratoDeFrete;

    // the trip's only contract was cancelled: a new one
    pelaViagem(t, "00000001");
    // The link stored in the trip does not block it: a cancelled contract counts as none, so the
    // screen starts a fresh one, still unsaved.
    EXPECT_EQ(ct->changeCount(), 1);
    EXPECT_EQ(campo(ct, "Situacao"), "AGUARDANDO IMPRESSAO");

    // a cancelled trip without a contract: the warning and no row
    t->CancelaContratoPendente();
    pelaViagem(t, "00000002");
    // The second argument selects the wording: true when the trip has no contract to show, false
    // when it has one.
    EXPECT_EQ(sink.texts(), QStringList{contracts::avisoDeViagemCancelada(QStringLiteral("00000002"), true)});
    EXPECT_EQ(ct->changeCount(), 0);
    EXPECT_TRUE(ct->isEmpty());

    // a cancelled trip keeps showing its contract, with the warning that it cannot change
    sink.clear();
    pelaViagem(t, "00000003");
    EXPECT_EQ(sink.texts(), QStringList{contracts::avisoDeViagemCancelada(QStringLiteral("00000003"), false)});
    EXPECT_EQ(campo(ct, "Controle"), "000000000051");

    sink.clear();
    // A number with no trip behind it gives the not-found message, not the one for a cancelled
    // trip.
    pelaViagem(t, "00000099");
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(contracts::MsgViagemNaoLocalizada)});
}

TEST_F(TelaDoContrato, aViagemPelaPlacaEPeloDiaDaEmissao)
{
    viagem("00000001");
    auto *t = abre<TForm_ContratoDeFrete>();
    // `acha` says whether the pair of plate and day should lead to the trip, and so whether one
    // new contract or the not-found message is expected.
    struct Caso {
        const char *placa;
        QDate dia;
        bool acha;
    };
    // The first pair matches the stored trip. The other two each get one half wrong, the day
    // before and an unknown plate, so both must match.
    for (const Caso &k : {Caso{"CTR-1001", QDate(2026, 12, 17), true}, Caso{"CTR-1001", QDate(2026, 12, 16), false},
                          Caso{"XYZ-9999", QDate(2026, 12, 17), false}}) {
        SCOPED_TRACE(std::string(k.placa) + " " + k.dia.toString().toStdString());
        // Drops the unsaved contract the first case leaves behind. Without this, the later cases
        // would still count one change and hide that nothing was found.
        t->CancelaContratoPendente();
        sink.clear();
        t->ComboBox1->setCurrentIndex(0);
        t->ComboBox1Click();
        t->MaskEdit_PlacaViagem->setValue(QLatin1String(k.placa));
        t->DateEdit_EmissaoViagem->setDate(k.dia);
        t->BitBtn_Ok->click();
        EXPECT_EQ(t->ClientDataSet_ContratoDeFrete->changeCount(), k.acha ? 1 : 0);
        EXPECT_EQ(sink.texts(), k.acha ? QStringList() : QStringList{QString::fromUtf8(contracts::MsgViagemNaoLocalizada)});
    }
}

TEST_F(TelaDoContrato, aSerieDeUmContratoNovoSegueOLayoutEKmAbreOsCamposDeQuilometro)
{
    // A second series on another layout gives the navigator two records to move between. The test
    // does not assume which comes first: it reads the series shown and derives the expected
    // visibility from it.
    exec("INSERT INTO FormularioSerieFilial (Filial, Serie, TipoDeFormulario, CodigoDoFormulario) VALUES "
         "('01', 'KM', 'CONTRATO DE FRETE', '0002')");
    viagem("00000001");
    auto *t = abre<TForm_ContratoDeFrete>();
    pelaViagem(t, "00000001");
    ClientDataSet *ct = t->ClientDataSet_ContratoDeFrete;
    // Before any navigation the contract already has the series of the current record.
    ASSERT_EQ(campo(ct, "Serie"), campo(t->ClientDataSet_Serie, "Serie"));
    t->Navegador_FormularioProximo->click();
    const QString segunda = campo(t->ClientDataSet_Formulario, "Serie");
    EXPECT_EQ(campo(ct, "Serie"), segunda);
    // The kilometre field is shown exactly when the series on display is KM. One of the two steps
    // of this test must land on KM, so both outcomes are checked.
    EXPECT_EQ(t->DBEdit_TotalKM->isHidden(), segunda != QLatin1String("KM"));
    EXPECT_FALSE(t->DBEdit_TotalKM->isReadOnly());
    t->Navegador_FormularioAnterior->click();
    const QString primeira = campo(t->ClientDataSet_Formulario, "Serie");
    EXPECT_NE(primeira, segunda);
    EXPECT_EQ(campo(ct, "Serie"), primeira);
    EXPECT_EQ(t->DBEdit_TotalKM->isHidden(), primeira != QLatin1String("KM"));
    // a stored contract keeps its series and its kilometres closed
    t->setProperty("FilialDestino", QStringLiteral("02"));
    // Confirming stores the contract, which ends the stage in which moving through the layouts
    // also rewrites its series.
    t->BitBtn_Confirmar->click();
    const QString gravada = campo(ct, "Serie");
    t->Navegador_FormularioAnterior->click();
    EXPECT_EQ(campo(ct, "Serie"), gravada);
    EXPECT_TRUE(t->DBEdit_TotalKM->isReadOnly());
}

TEST_F(TelaDoContrato, semFilialDestinoNemConfirmaNemImprime)
{
    viagem("00000001");
    auto *t = abre<TForm_ContratoDeFrete>();
    pelaViagem(t, "00000001");
    // The destination is checked before anything is sent to the server, so the message appears and
    // the table stays empty.
    t->BitBtn_Confirmar->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(contracts::MsgSemDestino)});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContratoDeFrete"), 0);

    // An entry is posted first, so that the missing destination is what stops the printing and not
    // an empty contract.
    lanca(t, "001", 1000);
    sink.clear();
    t->BitBtn_Impressao->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(contracts::MsgSemDestino)});
    // The layout was not even called: the destination is checked before printing, and neither path
    // leaves a row behind.
    EXPECT_EQ(impressoes, 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContratoDeFrete"), 0);

    // with a destination it is saved under the server's numbers, linked to its trip
    t->setProperty("FilialDestino", QStringLiteral("02"));
    t->BitBtn_Confirmar->click();
    EXPECT_TRUE(recusas.isEmpty()) << recusas.join(u'|').toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContratoDeFrete"), 1);
    // Saving writes two ways: the contract gets its number from the server, and the trip's
    // ControleContrato is set to that same number.
    EXPECT_EQ(texto("SELECT ControleContrato FROM Viagem WHERE NumeroDaViagem='00000001'"),
              texto("SELECT Controle FROM ContratoDeFrete"));
}

// Saves a contract together with its two detail sets and checks that the parent's new number
// reaches both.
TEST_F(TelaDoContrato, confirmarGravaLancamentosEObservacoes)
{
    viagem("00000001");
    auto *t = abre<TForm_ContratoDeFrete>();
    pelaViagem(t, "00000001");
    t->setProperty("FilialDestino", QStringLiteral("02"));
    lanca(t, "001", 1000);
    ClientDataSet *obs = t->ClientDataSet_Observacao;
    obs->append();
    obs->fieldByName(QStringLiteral("Observacao"))->setValue(QStringLiteral("DESCARGA NO CLIENTE"));
    obs->post();
    obs->append();
    obs->fieldByName(QStringLiteral("Observacao"))->setValue(QStringLiteral("LIGAR ANTES"));
    obs->post();
    // The line number was not set by the test: the dataset numbers the lines itself, three digits
    // wide, from 001.
    EXPECT_EQ(campo(obs, "Linha"), "002");
    t->BitBtn_Confirmar->click();
    EXPECT_TRUE(recusas.isEmpty()) << recusas.join(u'|').toStdString();
    const QString controle = texto("SELECT Controle FROM ContratoDeFrete");
    EXPECT_EQ(controle, "000000000001");
    // Two rows from one posting: the freight and the INSS entry the screen worked out from it.
    // Both carry the number the server gave the contract.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContratoDeFreteLancamento WHERE Controle='000000000001'"), 2);
    EXPECT_EQ(texto("SELECT Observacao FROM ContratoDeFreteObservacao WHERE Controle='000000000001' AND Linha='001'"),
              "DESCARGA NO CLIENTE");
    EXPECT_EQ(texto("SELECT Observacao FROM ContratoDeFreteObservacao WHERE Controle='000000000001' AND Linha='002'"),
              "LIGAR ANTES");
    // After the save the screen holds the stored contract under its final number and has nothing
    // left to send, so a further print or confirm works on that row.
    EXPECT_EQ(t->ClientDataSet_ContratoDeFrete->changeCount(), 0);
    EXPECT_EQ(campo(t->ClientDataSet_ContratoDeFrete, "Controle"), "000000000001");
}

TEST_F(TelaDoContrato, umaFilialSemSerieNaoAbreATela)
{
    exec("DELETE FROM FormularioSerieFilial WHERE TipoDeFormulario='CONTRATO DE FRETE'");
    // A QPointer, because this screen deletes itself when it cannot open. A plain pointer could
    // not be tested afterwards.
    QPointer<TForm_ContratoDeFrete> t = abre<TForm_ContratoDeFrete>();
    EXPECT_FALSE(t->aberta());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há uma serie de \"CONTRATO DE FRETE\" cadastrada para esta filial")});
    // processEvents() does not deliver deferred deletes outside a running event loop, so they are
    // sent by hand. The rounds stop as soon as the screen is gone, and five are the limit so that
    // a screen that stays fails the test instead of hanging it.
    for (int i = 0; i < 5 && t; ++i) {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(t.isNull());
}

TEST_F(TelaDoContrato, asTeclasDaGradeDeLancamentos)
{
    viagem("00000001");
    auto *t = abre<TForm_ContratoDeFrete>();
    pelaViagem(t, "00000001");
    lanca(t, "001", 1000);
    // the owner has INSS withheld: 20 % of the freight at 11 %
    ASSERT_EQ(codigosNaTela(t), QStringList({"001", "006"}));
    // 1000 of freight less the INSS of 22, which comes from 20 % of 1000 = 200 and 11 % of 200.
    EXPECT_EQ(t->Label_Saldo->text(), "978,00");
    ClientDataSet *l = t->ClientDataSet_ContaCorrente;
    // Record numbers start at 1, so this makes the INSS entry, code 006, the current row that the
    // keys below act on.
    l->setRecNo(2);

    QKeyEvent ctrlDelete(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
    // The grid swallows Ctrl+Delete: no row goes and no message appears. Plain Delete below does
    // reach the removal rule and is answered with a refusal.
    QApplication::sendEvent(t->DBGrid_ContaCorrente, &ctrlDelete);
    EXPECT_EQ(codigosNaTela(t), QStringList({"001", "006"}));
    EXPECT_TRUE(sink.texts().isEmpty());

    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(t->DBGrid_ContaCorrente, &del);
    EXPECT_EQ(codigosNaTela(t), QStringList({"001", "006"}));
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Você não pode Apagar um Lançamento de Imposto Calculado pelo Sistema...")});

    // an amount outside the field's range is never posted
    sink.clear();
    // Zero is refused by the amount field's range before a row is made, so neither the entry nor a
    // recalculated tax appears.
    lanca(t, "002", 0);
    EXPECT_EQ(codigosNaTela(t), QStringList({"001", "006"}));
    EXPECT_EQ(sink.texts(), QStringList{contracts::recusaDoValor(0)});
}

// Follows one contract through the printing order: store, print, then payable. Each stage is
// checked in the database, because a payable made before the print would remain even when the user
// closes the preview.
TEST_F(TelaDoContrato, imprimeAntesDoContasAPagarESoUmaVez)
{
    viagem("00000001");
    auto *t = abre<TForm_ContratoDeFrete>();
    pelaViagem(t, "00000001");
    t->setProperty("FilialDestino", QStringLiteral("02"));
    lanca(t, "001", 1000);
    lanca(t, "002", 300);
    ASSERT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();

    // the preview closed without printing: the contract is stored, still awaiting its print
    imprime = false;
    t->BitBtn_Impressao->click();
    EXPECT_TRUE(recusas.isEmpty()) << recusas.join(u'|').toStdString();
    // The count rises although nothing was printed, because it counts calls of the layout and not
    // finished prints.
    EXPECT_EQ(impressoes, 1);
    EXPECT_EQ(texto("SELECT Situacao FROM ContratoDeFrete"), "AGUARDANDO IMPRESSAO");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContaPagar"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContaPagarDuplicata"), 0);

    // printed: the payable of the balance with its one open instalment, and the contract points to it
    imprime = true;
    // The same button now works on the contract stored by the first click, and the preview reports
    // a print, so the payable is made in this pass.
    t->BitBtn_Impressao->click();
    EXPECT_EQ(impressoes, 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContaPagar"), 1);
    // Balance of the three entries: 1000 of freight - 300 of advance - 22 of INSS = 678.
    EXPECT_DOUBLE_EQ(valor("SELECT ValorDaCompra FROM ContaPagar"), 678.0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContaPagarDuplicata WHERE SituacaoDaDuplicata='ABERTA'"), 1);
    EXPECT_EQ(texto("SELECT Situacao FROM ContratoDeFrete"), "DOCUMENTO IMPRESSO");
    EXPECT_EQ(texto("SELECT FilialCF FROM ContratoDeFrete"), "01");
    // The contract keeps the branch and control number of its payable, which ties the two
    // documents together.
    EXPECT_EQ(texto("SELECT ControleCF FROM ContratoDeFrete"), texto("SELECT Controle FROM ContaPagar"));
    // After a successful print the screen lets the contract go and returns to its first page, so
    // the next click cannot act on it by accident.
    EXPECT_FALSE(t->ClientDataSet_ContratoDeFrete->active());
    EXPECT_EQ(t->PageControl_ContratoDeFrete->currentIndex(), 0);

    // found again and printed a second time: refused, nothing printed or written
    t->ComboBox_Pesquisa->setCurrentIndex(2);
    // Typed as "1", the trip number is padded to the eight digits it is stored with, as the check
    // after the search shows.
    t->Edit_NumeroViagem->setText(QStringLiteral("1"));
    t->Pesquisar();
    ASSERT_EQ(t->ClientDataSet_Localizar->recordCount(), 1);
    EXPECT_EQ(t->Edit_NumeroViagem->text(), "00000001");
    t->CarregaContratoSelecionado();
    sink.clear();
    // The refusal rests on the stored situation read back by the search, not on something the
    // screen remembered from the first print.
    t->BitBtn_Impressao->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(contracts::MsgJaImpresso)});
    EXPECT_EQ(impressoes, 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContaPagar"), 1);
}

TEST_F(TelaDoContrato, umaSerieDeLayout0010ImprimeOInstrumentoPelaPrevia)
{
    // Moves the branch's only series to another layout code, so the dispatcher has to choose by
    // the code in the table.
    exec("UPDATE FormularioSerieFilial SET CodigoDoFormulario='0010' WHERE TipoDeFormulario='CONTRATO DE FRETE'");
    contracts::printouts::registraImpressaoDeContrato();
    QList<print::TextDocument> saidas;
    // Captures the finished text document in place of sending it to the preview. Returning true
    // stands for a user who printed from it.
    const print::TextOutputHook anterior = print::setTextOutputHook([&saidas](const print::TextDocument &d) {
        saidas.append(d);
        return true;
    });
    viagem("00000001");
    auto *t = abre<TForm_ContratoDeFrete>();
    pelaViagem(t, "00000001");
    t->setProperty("FilialDestino", QStringLiteral("02"));
    lanca(t, "001", 1000);
    lanca(t, "002", 300);
    t->BitBtn_Impressao->click();
    // Restored before the assertions: the hook refers to the local `saidas`, and a failed ASSERT
    // would return with the hook still installed.
    print::setTextOutputHook(anterior);
    EXPECT_EQ(impressoes, 0);   // the stand-in of "0001" is not called
    ASSERT_EQ(saidas.size(), 1);
    const print::TextDocument &d = saidas[0];
    // The document asks for a preview before it goes out, so the decision to print stays with the
    // user as in the other layouts.
    EXPECT_TRUE(d.settings.preview.enabled);
    EXPECT_EQ(d.settings.title, "CFV NR: " + texto("SELECT Contrato FROM ContratoDeFrete"));
    // Renders the first page as rows of characters, so the checks below look at text in its
    // printed columns. The contracted party is the owner, not the driver.
    const QString pagina = print::textGrid(d.pages[0], d.settings).join(u'\n');
    EXPECT_TRUE(pagina.contains(QStringLiteral("CONTRATADO    PEDRO DONO"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("001   FRETE"))) << pagina.toStdString();
    // printed from the preview: the payable follows
    EXPECT_EQ(texto("SELECT Situacao FROM ContratoDeFrete"), "DOCUMENTO IMPRESSO");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContaPagar"), 1);
}

// Walks the cancelling rules of the standard screen: a paid instalment blocks it, an open one is
// cancelled along with the contract, and a second attempt is refused.
TEST_F(TelaDoContrato, cancelaComOContasAPagarMenosOPago)
{
    ASSERT_NO_FATAL_FAILURE(contratoComContaPagar());
    // Marks the payable's instalment as paid, the state that must block cancelling.
    exec("UPDATE ContaPagarDuplicata SET SituacaoDaDuplicata='LIQUIDADA'");
    remote::ConnectionBroker &op = *shell::dmConexao().ConnectionBroker_Operacional;

    auto *t = abre<TForm_ContratoDeFrete>();
    t->ComboBox_Pesquisa->setCurrentIndex(0);
    // A short number is enough: 50 finds the contract stored as 000000000050.
    t->Edit_NumeroCFV->setText(QStringLiteral("50"));
    t->Pesquisar();
    ASSERT_EQ(t->ClientDataSet_Localizar->recordCount(), 1);
    // The yes is prepared although no question is expected yet. The paid instalment is found
    // before the user is asked, so only the refusal is recorded.
    sink.answerYes();
    t->BitBtn_CancelaContrato->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(contracts::MsgDuplicataPaga)});
    EXPECT_EQ(texto("SELECT Situacao FROM ContratoDeFrete"), "DOCUMENTO IMPRESSO");
    // the server refuses it on its own
    EXPECT_FALSE(op.appServer()
                     .call(QStringLiteral("CancelaContratoDeFrete"), {"01", "000000000050", "01", "00000001", "01", ""})
                     .toBool());

    exec("UPDATE ContaPagarDuplicata SET SituacaoDaDuplicata='ABERTA'");
    sink.clear();
    // With the instalment open again the order is question, cancelling, confirmation. The result
    // list is updated too, so the row still selected there reads CANCELADO.
    t->BitBtn_CancelaContrato->click();
    EXPECT_EQ(sink.texts(), QStringList({QString::fromUtf8(contracts::PerguntaCancela), QString::fromUtf8(contracts::MsgCancelado)}));
    EXPECT_EQ(texto("SELECT Situacao FROM ContratoDeFrete"), "CANCELADO");
    EXPECT_EQ(texto("SELECT SituacaoDaDuplicata FROM ContaPagarDuplicata"), "CANCELADA");
    EXPECT_EQ(campo(t->ClientDataSet_Localizar, "Situacao"), "CANCELADO");

    sink.clear();
    // The answer comes from the situation alone, so neither the question nor a second server
    // call's message appears.
    t->BitBtn_CancelaContrato->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(contracts::MsgJaCancelado)});
}

TEST_F(TelaDoContrato, osCincoModosDePesquisa)
{
    // One findable contract and, below, one with the same plate, trip and day whose driver does
    // not exist. Any search that returned both would give two rows and fail.
    viagem("00000001", "EMITIDA", "000000000050");
    contratoGravado("000000000050", "AGUARDANDO IMPRESSAO");
    // a contract whose driver is not registered is never found
    contratoGravado("000000000051", "AGUARDANDO IMPRESSAO");
    exec("UPDATE ContratoDeFrete SET Motorista='999.999.999-99' WHERE Controle='000000000051'");
    auto *t = abre<TForm_ContratoDeFrete>();
    const QDate dia(2026, 12, 17), antes(2026, 12, 1);
    // `modo` is the index of the search combo, `linhas` the rows expected and `mensagem` the text
    // for an empty result, null when something is found.
    struct Caso {
        int modo;
        const char *texto;
        QDate inicio, fim;
        int linhas;
        const char *mensagem;
    };
    // Modes in order: contract number, plate, trip number, period, plate within a period. Each
    // comes as a pair, one hit and one miss, and each miss has its own message.
    const Caso casos[] = {
        {0, "50", {}, {}, 1, nullptr},          {0, "52", {}, {}, 0, "Contrato não Cadastrado"},
        {1, "CTR-1001", {}, {}, 1, nullptr},    {1, "XYZ-9999", {}, {}, 0, "Não existe Contrato para esta Placa"},
        {2, "1", {}, {}, 1, nullptr},           {2, "2", {}, {}, 0, "Contrato não Cadastrado"},
        {3, "", dia, dia, 1, nullptr},          {3, "", antes, antes, 0, "Não existe Contrato para este Período!"},
        {4, "CTR-1001", dia, dia, 1, nullptr},  {4, "XYZ-9999", dia, dia, 0, "Este Veículo não tem Movimento neste Período!"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::to_string(k.modo) + " " + k.texto);
        t->ComboBox_Pesquisa->setCurrentIndex(k.modo);
        if (k.modo == 0)
            t->Edit_NumeroCFV->setText(QLatin1String(k.texto));
        else if (k.modo == 2)
            t->Edit_NumeroViagem->setText(QLatin1String(k.texto));
        else if (k.modo == 1 || k.modo == 4)
            t->MaskEdit_Placa->setValue(QLatin1String(k.texto));
        // The first three modes carry null dates, which are invalid, so the date fields are left
        // alone for them.
        if (k.inicio.isValid()) {
            t->DateEdit_Inicial->setDate(k.inicio);
            t->DateEdit_Final->setDate(k.fim);
        }
        sink.clear();
        t->Pesquisar();
        EXPECT_EQ(t->ClientDataSet_Localizar->recordCount(), k.linhas);
        EXPECT_EQ(sink.texts(), k.mensagem ? QStringList{QString::fromUtf8(k.mensagem)} : QStringList());
        if (k.linhas) {
            EXPECT_EQ(campo(t->ClientDataSet_Localizar, "Contrato"), "000000000050");
        }
    }
    // a contract of the last half second of the period's last day is still in it
    exec("UPDATE ContratoDeFrete SET Emissao=:E WHERE Controle='000000000050'",
         {data::Param{QStringLiteral("E"), QDateTime(dia, QTime(23, 59, 59, 500)), data::FieldType::DateTime}});
    t->ComboBox_Pesquisa->setCurrentIndex(3);
    t->DateEdit_Inicial->setDate(dia);
    t->DateEdit_Final->setDate(dia);
    t->Pesquisar();
    // The emission is 23:59:59.500 on the last day. A period closed at 23:59:59 would lose it, so
    // the search has to reach to the end of that second.
    EXPECT_EQ(t->ClientDataSet_Localizar->recordCount(), 1);
}

TEST_F(TelaDoContrato, oDestinoEAsObservacoesSeguemASituacao)
{
    // `editavel` covers both the destination and the observation grid, which open and close
    // together. `cancelavel` is the state of the cancel button.
    struct Caso {
        const char *situacao, *instalacao;
        bool editavel, cancelavel;
    };
    // Situation and installation decide together: a printed contract is normally closed to
    // changes, but one installation keeps it open. A cancelled contract is closed even there, and
    // can no longer be cancelled.
    const Caso casos[] = {{"AGUARDANDO IMPRESSAO", "DEMONSTRACAO", true, true},
                          {"DOCUMENTO IMPRESSO", "DEMONSTRACAO", false, true},
                          {"DOCUMENTO IMPRESSO", "TORMEVALE", true, true},
                          {"CANCELADO", "TORMEVALE", false, false}};
    int n = 50;
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.situacao) + " " + k.instalacao);
        // Pads the counter to twelve digits, so 50 becomes 000000000050, and gives each case its
        // own contract. The byte array is a named variable because contratoGravado() takes a plain
        // pointer into it.
        const QByteArray controle = QStringLiteral("%1").arg(n++, 12, 10, QLatin1Char('0')).toLatin1();
        contratoGravado(controle.constData(), k.situacao);
        // Set before the screen of this case is created, so both its construction and its later
        // reads see the same installation.
        shell::Config().NomeFantasia = QLatin1String(k.instalacao);
        auto *t = abre<TForm_ContratoDeFrete>();
        t->ComboBox_Pesquisa->setCurrentIndex(0);
        t->Edit_NumeroCFV->setText(QLatin1String(controle));
        t->Pesquisar();
        t->CarregaContratoSelecionado();
        EXPECT_EQ(t->DBLookupComboBox_FilialDestino->isEnabled(), k.editavel);
        EXPECT_EQ(t->DBGrid_Observacao->editTriggers() != QAbstractItemView::NoEditTriggers, k.editavel);
        EXPECT_EQ(t->BitBtn_CancelaContrato->isEnabled(), k.cancelavel);
    }
}

TEST_F(TelaDoContrato, umContasAPagarRecusadoEDitoEOContratoContinuaAguardando)
{
    viagem("00000001", "EMITIDA", "000000000050");
    contratoGravado("000000000050", "AGUARDANDO IMPRESSAO");
    // a negative balance: the server refuses the payable after the layout printed
    exec("UPDATE ContratoDeFreteLancamento SET Debito=1500 WHERE CodigoDoLancamento='002'");
    auto *t = abre<TForm_ContratoDeFrete>();
    t->ComboBox_Pesquisa->setCurrentIndex(0);
    t->Edit_NumeroCFV->setText(QStringLiteral("50"));
    t->Pesquisar();
    t->CarregaContratoSelecionado();
    // The stored entries give 1000 - 1500 = -500. Printing runs first and succeeds, and only then
    // does the server turn the payable down.
    t->BitBtn_Impressao->click();
    EXPECT_EQ(impressoes, 1);
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(contracts::MsgContaPagarRecusada)});
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContaPagar"), 0);
    // A refused payable leaves the situation as it was, so the contract can be corrected and
    // printed again.
    EXPECT_EQ(texto("SELECT Situacao FROM ContratoDeFrete"), "AGUARDANDO IMPRESSAO");
}

TEST_F(TelaDoContrato, oValePedagioDaFendralAbreARotaComOsEixosDasDuasPlacas)
{
    // Three axles on the first plate and two on the second; the trip carries both plates, so the
    // toll route should be asked for five.
    exec("INSERT INTO Veiculo (Placa, Motorista, Proprietario, VeiculoAtivo, QuatidadeDeEixos) VALUES "
         "('CTR-1001', '101.202.303-01', '404.505.606-02', 'SIM', 3), ('CTR-2002', '101.202.303-01', '404.505.606-02', 'SIM', 2)");
    viagem("00000001");
    struct Caso {
        const char *instalacao;
        int aberturas;
    };
    for (const Caso &k : {Caso{"FENDRAL", 1}, Caso{"DEMONSTRACAO", 0}}) {
        SCOPED_TRACE(k.instalacao);
        shell::Config().NomeFantasia = QLatin1String(k.instalacao);
        auto *t = abre<TForm_ContratoDeFrete>();
        int aberturas = 0, eixos = -1;
        // Replaces the toll screen. It refers to counters of this pass of the loop, so the entry
        // must be chosen before the pass ends. Returning true accepts the amount handed back
        // through defineValorDoPedagio().
        t->abrePedagio = [&](contracts::ContratoDoPedagio &c) {
            ++aberturas;
            eixos = c.EixosDoVeiculo();
            EXPECT_EQ(c.Filial(), "01");
            c.defineValorDoPedagio(55.5);
            return true;
        };
        pelaViagem(t, "00000001");
        t->VariosContratos = true;
        escolheTipo(t, "005");
        // Starts from zero, so an amount of 55.5 afterwards can only have come from the toll hook.
        t->CurrencyEdit_Valor->setValue(0);
        // Called directly because the kind was selected from code. Only the first installation
        // opens the toll route; for the other the counter must stay at zero.
        t->LancamentoEscolhido();
        EXPECT_EQ(aberturas, k.aberturas);
        if (k.aberturas) {
            EXPECT_EQ(eixos, 5);
            EXPECT_DOUBLE_EQ(t->CurrencyEdit_Valor->value(), 55.5);
        }
    }
}

TEST_F(TelaDoContrato, aPesquisaDeTiposDeLancamentoDevolveOEscolhido)
{
    // Filled with values the look-up cannot return, so the test sees both the chosen entry written
    // over them and, later, the clearing on cancel.
    QString descricao = QStringLiteral("X"), codigo = QStringLiteral("Y");
    {
        // Runs instead of the dialog's own modal loop. The lambda plays the user and its return
        // value becomes the dialog's result; the enclosing block limits it to this one call.
        ui::ScopedModalRunner runner([](QDialog &d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Consulta Tipo de Lançamento para Contrato de Frete"));
            auto *ds = d.findChild<ClientDataSet *>(QStringLiteral("ClientDataSet_ContaFrete"));
            EXPECT_TRUE(ds->locate(QStringLiteral("CodigoDoLancamento"), QStringLiteral("002")));
            auto *ok = d.findChild<QPushButton *>(QStringLiteral("BitBtn_Ok"));
            EXPECT_TRUE(ok->isEnabled());
            ok->click();
            return d.result();
        });
        contracts::PesquisaTipoDeLancamentoFrete(descricao, codigo);
    }
    EXPECT_EQ(codigo.trimmed(), "002");
    EXPECT_EQ(descricao.trimmed(), "ADIANTAMENTO");
    {
        ui::ScopedModalRunner fecha([](QDialog &) { return int(QDialog::Rejected); });
        // Leaving the look-up without a choice empties both strings instead of keeping the
        // previous choice, so a caller has to treat an empty code as nothing chosen.
        contracts::PesquisaTipoDeLancamentoFrete(descricao, codigo);
    }
    EXPECT_TRUE(codigo.isEmpty());
    EXPECT_TRUE(descricao.isEmpty());

    // the look-up button appends an entry of the chosen kind, with no amount
    viagem("00000001");
    auto *t = abre<TForm_ContratoDeFrete>();
    pelaViagem(t, "00000001");
    // The look-up is a replaceable function of the screen, so the button can be tested without a
    // dialog.
    t->pesquisaTipoDeLancamento = [](QString &d, QString &c) {
        d = QStringLiteral("VALE PEDAGIO");
        c = QStringLiteral("005");
    };
    t->SpeedButton_Conta->click();
    EXPECT_EQ(codigosNaTela(t), QStringList{"005"});
}

TEST_F(TelaDoContrato, oAcumuladoDoMesDaPlacaEDoProprietario)
{
    viagem("00000001", "EMITIDA", "000000000050");
    // Both contracts carry the same plate, owner and day, and each has a freight of 1000. If the
    // cancelled one were counted, the month's freight would read 2.000,00.
    contratoGravado("000000000050", "AGUARDANDO IMPRESSAO");
    contratoGravado("000000000051", "CANCELADO");
    // Stored tax entries, INSS as 006 and income tax as 009. The monthly figures add up such
    // debits and do not work the taxes out again from the tables, which hold no income-tax row
    // here.
    exec("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito) VALUES "
         "('01', '000000000050', '003', '006', 22), ('01', '000000000050', '004', '009', 15)");
    exec("UPDATE MotoristaProprietario SET Dependentes=2 WHERE CnpjCpf='404.505.606-02'");
    auto *t = abre<TForm_ContratoDeFrete>();
    t->ComboBox_Pesquisa->setCurrentIndex(0);
    t->Edit_NumeroCFV->setText(QStringLiteral("50"));
    t->Pesquisar();
    t->CarregaContratoSelecionado();
    QStringList valores;
    // Reads the fields while the dialog is open, since they are gone once it closes, and leaves
    // the comparison for after the click.
    ui::ScopedModalRunner runner([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Acumulado (Mensal) IRRF");
        for (const char *nome : {"DBEdit_FreteMes", "DBEdit_InssMes", "DBEdit_IrrfMes", "DBEdit_Dependentes"})
            valores << d.findChild<QLineEdit *>(QLatin1String(nome))->text();
        return int(QDialog::Accepted);
    });
    t->BitBtn_AcumuladoMensal->click();
    // the cancelled contract of the same plate and owner is not counted
    EXPECT_EQ(valores, QStringList({"1.000,00", "22,00", "15,00", "2"}));
}

// --- the openers ------------------------------------------------------------------------------

TEST_F(TelaDoContrato, asTelasDaViagemAbremOContratoDaViagem)
{
    viagem("00000001");
    viagem("00000002", "EMITIDA", "000000000050");
    contratoGravado("000000000050", "AGUARDANDO IMPRESSAO", "00000002");
    // Owns the windows opened in it and deletes them at the end of the test. The contract screen
    // is also in `telas`, where its QPointer turns null, so TearDown does not delete it twice.
    QMdiArea area;
    auto *manifesto = new manifests::TForm_EmissaoDemanifesto;
    ui::openInMdi(&area, manifesto);
    manifesto->CarregaViagem(QStringLiteral("01"), QStringLiteral("00000001"));
    manifesto->ContratoDeFrete();
    // The opener returns nothing, so the screen it made is looked up in the area by its registered
    // name.
    auto *contrato = qobject_cast<TForm_ContratoDeFreteVRK *>(ui::findOpenScreen(&area, QStringLiteral("TForm_ContratoDeFreteVRK")));
    ASSERT_NE(contrato, nullptr);
    telas.append(contrato);
    ClientDataSet *ct = contrato->ClientDataSet_ContratoDeFrete;
    EXPECT_EQ(contrato->OrigemDoContrato, "VIAGEM");
    EXPECT_FALSE(contrato->VariosContratos);
    EXPECT_EQ(ct->changeCount(), 1);
    EXPECT_EQ(campo(ct, "NumeroDaViagem"), "00000001");
    EXPECT_EQ(campo(ct, "SegundaPlaca"), "CTR-2002");
    // Opened from a trip, this variant fills in a destination itself, which is why the print
    // button is enabled straight away.
    EXPECT_EQ(campo(ct, "FilialDestino"), "01");
    EXPECT_EQ(contrato->PageControl_ContratoDeFrete->currentIndex(), 1);
    EXPECT_TRUE(contrato->BitBtn_Impressao->isEnabled());

    // the MDF-e screen, on a trip that has its contract: that one, and only one screen
    auto *mdfe = new manifests::mdfe::TForm_EmissaoDeMDFe;
    ui::openInMdi(&area, mdfe);
    mdfe->ClientDataSet_Viagem->close();
    // The query is replaced to bring in the second trip directly, because the opener reads the
    // trip from this dataset's current row.
    mdfe->ClientDataSet_Viagem->setCommandText(QStringLiteral("Select * from Viagem where Filial=:F and NumeroDaViagem=:N"));
    mdfe->ClientDataSet_Viagem->setParam(QStringLiteral("F"), QStringLiteral("01"));
    mdfe->ClientDataSet_Viagem->setParam(QStringLiteral("N"), QStringLiteral("00000002"));
    mdfe->ClientDataSet_Viagem->open();
    mdfe->ContratoDeFrete();
    // The open screen is reused, not doubled. The unsaved contract of the first trip gives way to
    // the stored one of the second, which is why no change is pending.
    EXPECT_EQ(ui::findOpenScreen(&area, QStringLiteral("TForm_ContratoDeFreteVRK")), contrato);
    EXPECT_EQ(ct->changeCount(), 0);
    EXPECT_EQ(campo(ct, "Controle"), "000000000050");
    // a stored contract keeps its destination, and the screen stays ready to print it
    EXPECT_EQ(campo(ct, "FilialDestino"), "02");
    EXPECT_FALSE(ct->isEditing());
    EXPECT_TRUE(contrato->BitBtn_Impressao->isEnabled());
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    delete manifesto;
    delete mdfe;
}

// --- the delivery list's contract -----------------------------------------------------------

class ContratoDaRelacao : public TelaDoContrato {
protected:
    // Adds a delivery list with two bills to the base set-up, and the tariff and daily-rate rows
    // from which its automatic freight is worked out.
    void SetUp() override
    {
        TelaDoContrato::SetUp();
        // The base set-up may have stopped before creating the server; without it the inserts
        // below would have no connection.
        if (!f)
            return;
        exec("DELETE FROM RelacaoDeEntregaConhecimento");
        exec("DELETE FROM RelacaoDeEntrega");
        // Emitted on 10 December, unlike both the trips and the clock, so a contract dated from
        // the list can be recognised.
        exec("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, SegundaPlaca, Motorista, Proprietario, "
             "Situacao) VALUES ('01', 'REC', '00000007', :E, 'CTR-1001', 'CTR-2002', '101.202.303-01', '404.505.606-02', 'EMITIDA')",
             {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 10), QTime(0, 0)), data::FieldType::DateTime}});
        // The carrier's freight by tariff: 2000 for A and 500 for B. Each bill below points to one
        // of them.
        exec("INSERT INTO TabelaDeFreteTarifa (Tabela, Vigencia, Rota, Tarifa, FreteCarreteiro) VALUES ('T1', '001', 'R1', 'A', 2000), "
             "('T1', '001', 'R1', 'B', 500)");
        exec("DELETE FROM TabelaPagamentoAutonomos WHERE Codigo='001'");
        // The same code exists in two branches with different rates. A look-up by code alone would
        // also take the 900 of the other branch.
        exec("INSERT INTO TabelaPagamentoAutonomos (Filial, Codigo, Descricao, Diaria) VALUES ('01', '001', 'TOCO', 300), "
             "('02', '001', 'TOCO', 900)");
        // two bills: 2000 / 2, and 500 whose divisor is 0 counts undivided
        const char *const contas[][3] = {{"000000000901", "A", "2"}, {"000000000902", "B", "0"}};
        // Each bill is stored and then tied to the list. The first gives 2000 / 2 = 1000 and the
        // second 500, so the list's carrier freight is 1500. Both name vehicle table 001 for the
        // daily rate.
        for (const auto &b : contas) {
            exec("INSERT INTO Conhecimento (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento, Tabela, Vigencia, Rota, Tarifa, FatorDivisorio, TabelaDoVeiculo) "
                 "VALUES ('01', :C, '01', '01', '02', 'UNI', :C, 'T1', '001', 'R1', :T, :F, '001')",
                 {pt("C", QLatin1String(b[0])), pt("T", QLatin1String(b[1])), data::Param{QStringLiteral("F"), QString::fromLatin1(b[2]).toInt(), data::FieldType::Integer}});
            exec("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) VALUES "
                 "('01', 'REC', '00000007', '01', :C)",
                 {pt("C", QLatin1String(b[0]))});
        }
        // Makes the screen post the freight by itself when a list is loaded. The base set-up
        // leaves this empty.
        shell::Config().RegimePagtoAutonomo = QStringLiteral("Automatico");
    }
    // The origin has to be set before the search, since it decides that the number is a list's and
    // not a trip's. The freight kind is chosen first because the automatic entry is made during
    // that same search.
    TForm_ContratoDeFreteVRK *daRelacao()
    {
        auto *t = abre<TForm_ContratoDeFreteVRK>();
        t->OrigemDoContrato = QStringLiteral("RE");
        escolheTipo(t, "001");
        pelaViagem(t, "00000007");
        return t;
    }
};

TEST_F(ContratoDaRelacao, naZanquesaOFreteDoCarreteiroESalvo)
{
    shell::Config().NomeFantasia = QStringLiteral("ZANQUESA");
    auto *t = daRelacao();
    // The contract is already saved when daRelacao() returns, so refusals and messages from that
    // save are looked for here, without any click on confirm.
    EXPECT_TRUE(recusas.isEmpty()) << recusas.join(u'|').toStdString();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    ASSERT_EQ(conta("SELECT COUNT(*) FROM ContratoDeFrete"), 1);
    // 2000 / 2 + 500 / 1 = 1500, the sum over the two bills.
    EXPECT_DOUBLE_EQ(valor("SELECT Credito FROM ContratoDeFreteLancamento WHERE CodigoDoLancamento='001'"), 1500.0);
    EXPECT_EQ(texto("SELECT FilialDestino FROM ContratoDeFrete"), "01");
    EXPECT_EQ(texto("SELECT OrigemDoContrato FROM ContratoDeFrete"), "RE");
    // The contract takes the list's own emission day and not the clock's 18 December.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Emissao FROM ContratoDeFrete")).toDateTime().date(), QDate(2026, 12, 10));
    // the server linked the list to its contract
    EXPECT_EQ(texto("SELECT FilialContrato FROM RelacaoDeEntrega"), "01");
    EXPECT_EQ(texto("SELECT ControleContrato FROM RelacaoDeEntrega"), texto("SELECT Controle FROM ContratoDeFrete"));
    EXPECT_EQ(t->ClientDataSet_ContratoDeFrete->changeCount(), 0);

    // with VariosContratos false the list shows that contract; once cancelled, a new one is made
    sink.clear();
    pelaViagem(t, "00000007");
    EXPECT_EQ(t->ClientDataSet_ContratoDeFrete->changeCount(), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContratoDeFrete"), 1);
    // Cancelled directly in the table, so the next search has to read the contract's situation
    // again from the database.
    exec("UPDATE ContratoDeFrete SET Situacao='CANCELADO'");
    pelaViagem(t, "00000007");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContratoDeFrete"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContratoDeFrete WHERE Situacao='AGUARDANDO IMPRESSAO'"), 1);
}

TEST_F(ContratoDaRelacao, outraInstalacaoLancaADiariaDaFilialSemSalvar)
{
    auto *t = daRelacao();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    // two bills at the list branch's daily rate: the other branch's row of the same code is not added
    EXPECT_DOUBLE_EQ(creditoNaTela(t, "001"), 600.0);
    // This path fills the destination with FR, while the installation that saves by itself stores
    // the branch 01. Here the contract is only prepared and waits for the user to confirm.
    EXPECT_EQ(campo(t->ClientDataSet_ContratoDeFrete, "FilialDestino"), "FR");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContratoDeFrete"), 0);
    EXPECT_GT(t->ClientDataSet_ContratoDeFrete->changeCount(), 0);
}

TEST_F(ContratoDaRelacao, aRelacaoPelaPlacaEOsDestinosPelaOrigem)
{
    // Overrides the automatic mode of the set-up, so loading the list leaves the entry grid empty.
    shell::Config().RegimePagtoAutonomo = QStringLiteral("Manual");
    auto *t = abre<TForm_ContratoDeFreteVRK>();
    t->OrigemDoContrato = QStringLiteral("RE");
    t->ComboBox1->setCurrentIndex(0);
    t->ComboBox1Click();
    t->MaskEdit_PlacaViagem->setValue(QStringLiteral("CTR-1001"));
    // One day after the list's emission. It must miss, and with the message for lists and not the
    // one for trips, as the origin demands.
    t->DateEdit_EmissaoViagem->setDate(QDate(2026, 12, 11));
    t->BitBtn_Ok->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(contracts::MsgRelacaoNaoLocalizada)});
    sink.clear();
    t->DateEdit_EmissaoViagem->setDate(QDate(2026, 12, 10));
    t->BitBtn_Ok->click();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    ClientDataSet *ct = t->ClientDataSet_ContratoDeFrete;
    EXPECT_EQ(campo(ct, "NumeroDaViagem"), "00000007");
    EXPECT_EQ(campo(ct, "SegundaPlaca"), "CTR-2002");
    // not automatic: nothing posted
    EXPECT_TRUE(codigosNaTela(t).isEmpty());

    // leaving the observation lines reopens the destinations by the contract's origin
    auto filiais = [t] {
        QStringList r;
        ClientDataSet *d = t->ClientDataSet_FilialDestino;
        for (int i = 0; i < d->recordCount(); ++i)
            r << d->valueAt(i, d->fieldByName(QStringLiteral("Filial"))).toString().trimmed();
        return r;
    };
    QFocusEvent sai(QEvent::FocusOut);
    // The event is sent straight to the grid, so the result does not depend on whether the window
    // really has the focus.
    QApplication::sendEvent(t->DBGrid_Observacao, &sai);
    // For a list the only destination offered is the branch itself. For a trip it is the reverse:
    // 01 is left out and others such as 02 appear.
    EXPECT_EQ(filiais(), QStringList{"01"});
    t->OrigemDoContrato = QStringLiteral("VIAGEM");
    QApplication::sendEvent(t->DBGrid_Observacao, &sai);
    EXPECT_FALSE(filiais().contains("01"));
    EXPECT_TRUE(filiais().contains("02"));
}

TEST_F(ContratoDaRelacao, semDiariaNaTabelaZeroERecusadoPelaFaixa)
{
    exec("UPDATE Conhecimento SET TabelaDoVeiculo='999' WHERE Controle IN ('000000000901', '000000000902')");
    auto *t = daRelacao();
    // With no daily rate for the code the automatic amount is 0, and it meets the same range check
    // as an amount typed by hand. The contract stays on the screen without entries.
    EXPECT_EQ(sink.texts(), QStringList{contracts::recusaDoValor(0)});
    EXPECT_EQ(t->CurrencyEdit_Valor->value(), 0.0);
    EXPECT_TRUE(codigosNaTela(t).isEmpty());
    EXPECT_EQ(t->ClientDataSet_ContratoDeFrete->recordCount(), 1);
}

// --- the customer variant's printing and cancelling ------------------------------------------

class ContratoDoCliente : public TelaDoContrato {
protected:
    // Opens the variant on a stored contract through the search by number, with the origin a trip
    // screen would have set. Nothing is created, so whatever changes afterwards comes from the
    // button under test.
    TForm_ContratoDeFreteVRK *pelaPesquisa(const char *contrato)
    {
        auto *t = abre<TForm_ContratoDeFreteVRK>();
        t->OrigemDoContrato = QStringLiteral("VIAGEM");
        t->ComboBox_Pesquisa->setCurrentIndex(0);
        t->Edit_NumeroCFV->setText(QLatin1String(contrato));
        t->Pesquisar();
        t->CarregaContratoSelecionado();
        return t;
    }
    // A deposit in the session branch's box of paper money, stored through the box's provider
    // (kind "201" of the demo: money put in).
    void depositaNoCaixa(double valor)
    {
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Comercial));
        ds.setProviderName(QStringLiteral("DataSetProvider_ControleDeCaixaDinheiro"));
        // Asks for a branch the tests put nothing in: the dataset is opened for its fields, to
        // append one row to.
        ds.setCommandText(QStringLiteral("Select * from ControleDeCaixaDinheiro CCD where CCD.Filial='99'"));
        QStringList recusas;
        ds.onReconcileError = [&](data::ReconcileEvent &ev) {
            recusas << ev.error.message;
            return data::ReconcileAction::Abort;
        };
        ds.open();
        ds.append();
        ds.fieldByName(QStringLiteral("Filial"))->setValue(QStringLiteral("01"));
        ds.fieldByName(QStringLiteral("Lancamento"))->setValue(QStringLiteral("NOVO"));
        ds.fieldByName(QStringLiteral("CodigoDoLancamento"))->setValue(QStringLiteral("201"));
        ds.fieldByName(QStringLiteral("Credito"))->setValue(valor);
        ds.fieldByName(QStringLiteral("Debito"))->setValue(0.0);
        ds.post();
        // Zero errors means the deposit was stored. As this returns only from the helper, callers
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'|').toStdString();
    }
};

TEST_F(ContratoDoCliente, aVrkComOCaixaVazioOuveOSaldoENadaImprime)
{
    shell::Config().NomeFantasia = QStringLiteral("VRK TRANSPORTES");
    viagem("00000001", "EMITIDA", "000000000050");
    contratoGravado("000000000050", "AGUARDANDO IMPRESSAO");
    // Raises the stored debit to 800. It is this debit, not the remaining balance of 200, that the
    // cash box has to cover.
    exec("UPDATE ContratoDeFreteLancamento SET Debito=800 WHERE CodigoDoLancamento='002'");
    QPointer<TForm_ContratoDeFreteVRK> t = pelaPesquisa("50");
    t->BitBtn_Impressao->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Seu Saldo de Caixa não é suficiente para esta operação, Saldo Atual é de R$ 0")});
    // The cash is checked before the preview opens, so nothing is shown, no payable is made and
    // the situation stays.
    EXPECT_EQ(previas, 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContaPagar"), 0);
    EXPECT_EQ(texto("SELECT Situacao FROM ContratoDeFrete"), "AGUARDANDO IMPRESSAO");
    // Delivers a deletion that might have been queued. Without it the pointer would be non-null
    // even if the screen had closed itself.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(t.isNull());   // the screen stays open

    // another installation does not ask for the balance and prints
    sink.clear();
    // The installation's name is read at the click, so changing it takes effect on the screen
    // already open.
    shell::Config().NomeFantasia = QStringLiteral("OUTRA TRANSPORTES");
    t->BitBtn_Impressao->click();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(previas, 1);
}

TEST_F(ContratoDoCliente, oCaixaDaVrkPagaOsDebitosGravados)
{
    shell::Config().NomeFantasia = QStringLiteral("VRK TRANSPORTES");
    viagem("00000001", "EMITIDA", "000000000050");
    contratoGravado("000000000050", "AGUARDANDO IMPRESSAO");
    exec("UPDATE ContratoDeFreteLancamento SET Debito=800 WHERE CodigoDoLancamento='002'");

    // 500 in the box against a debit of 800: refused, and the message quotes the 500.
    ASSERT_NO_FATAL_FAILURE(depositaNoCaixa(500));
    QPointer<TForm_ContratoDeFreteVRK> t = pelaPesquisa("50");
    t->BitBtn_Impressao->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Seu Saldo de Caixa não é suficiente para esta operação, Saldo Atual é de R$ 500")});
    EXPECT_EQ(previas, 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContaPagar"), 0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(t.isNull());   // the screen stays open

    // Brings the box to 500 + 300 = 800, exactly the debit. A balance equal to the debits is
    // enough.
    ASSERT_NO_FATAL_FAILURE(depositaNoCaixa(300));
    sink.clear();
    t->BitBtn_Impressao->click();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContaPagar"), 1);
    // The payable is the rest owed after the advance, 1000 - 800 = 200.
    EXPECT_DOUBLE_EQ(valor("SELECT ValorDaCompra FROM ContaPagar"), 200.0);
    EXPECT_EQ(texto("SELECT Situacao FROM ContratoDeFrete"), "DOCUMENTO IMPRESSO");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(t.isNull());   // closed after printing
}

TEST_F(ContratoDoCliente, reimprimirNaoCriaOutroContasAPagar)
{
    // The payable exists before the screen opens, so this click is a reprint. The standard screen
    // refuses that case; this one prints again.
    ASSERT_NO_FATAL_FAILURE(contratoComContaPagar("VIAGEM"));
    QPointer<TForm_ContratoDeFreteVRK> t = pelaPesquisa("50");
    t->BitBtn_Impressao->click();
    EXPECT_EQ(previas, 1);
    // Still one payable and one instalment: the second print must not create another debt for the
    // same freight.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContaPagar"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM ContaPagarDuplicata"), 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(t.isNull());
}

TEST_F(ContratoDoCliente, umContasAPagarRecusadoEDitoAntesDeFechar)
{
    viagem("00000001", "EMITIDA", "000000000050");
    contratoGravado("000000000050", "AGUARDANDO IMPRESSAO");
    // The entries now give 1000 - 1500 = -500, which the server does not turn into a payable.
    exec("UPDATE ContratoDeFreteLancamento SET Debito=1500 WHERE CodigoDoLancamento='002'");
    QPointer<TForm_ContratoDeFreteVRK> t = pelaPesquisa("50");
    t->BitBtn_Impressao->click();
    EXPECT_EQ(previas, 1);
    // The message is recorded although the screen then closes, so the user learns that the
    // contract is still awaiting its print.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(contracts::MsgContaPagarRecusada)});
    EXPECT_EQ(texto("SELECT Situacao FROM ContratoDeFrete"), "AGUARDANDO IMPRESSAO");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(t.isNull());
}

TEST_F(ContratoDoCliente, novoEscondidoMasF5CriaOContratoComDestinoFR)
{
    auto *t = abre<TForm_ContratoDeFreteVRK>();
    EXPECT_TRUE(t->BitBtn_Novo->isHidden());
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    // The button is hidden but the key still works, so a new contract can be started here without
    // a trip. It gets the destination FR at once.
    QApplication::sendEvent(t, &f5);
    ClientDataSet *ct = t->ClientDataSet_ContratoDeFrete;
    ASSERT_EQ(ct->recordCount(), 1);
    EXPECT_EQ(campo(ct, "FilialDestino"), "FR");
    EXPECT_EQ(campo(ct, "Situacao"), "AGUARDANDO IMPRESSAO");
    // the entry grid of this screen: fixed pitch, debits and credits in their own colours
    EXPECT_TRUE(t->DBGrid_ContaCorrente->font().fixedPitch());
    // Columns 2 and 3 have delegates of their own, different from the grid's general one; that is
    // how the two amounts get their colours.
    EXPECT_NE(t->DBGrid_ContaCorrente->itemDelegateForColumn(2), t->DBGrid_ContaCorrente->itemDelegate());
    EXPECT_NE(t->DBGrid_ContaCorrente->itemDelegateForColumn(3), t->DBGrid_ContaCorrente->itemDelegate());
    // and every entry kind of trips, the system's own included
    QStringList tipos;
    for (int i = 0; i < t->ComboBox_Lancamentos->count(); ++i)
        tipos << t->ComboBox_Lancamentos->itemText(i).left(3);
    // The tax kinds 006 and 009 are offered in this variant's list, though on the standard screen
    // the system adds 006 by itself.
    EXPECT_TRUE(tipos.contains("006"));
    EXPECT_TRUE(tipos.contains("009"));

    shell::Config().NomeFantasia = QStringLiteral("VRK TRANSPORTES");
    auto *vrk = abre<TForm_ContratoDeFreteVRK>();
    tipos.clear();
    for (int i = 0; i < vrk->ComboBox_Lancamentos->count(); ++i)
        tipos << vrk->ComboBox_Lancamentos->itemText(i).left(3);
    tipos.sort();
    // For this installation the list shrinks to freight and advance. It is sorted first, so the
    // order in the combo does not matter.
    EXPECT_EQ(tipos, QStringList({"001", "002"}));
}

TEST_F(ContratoDoCliente, aWupNaoCancelaOContratoDeUmRpaPago)
{
    shell::Config().NomeFantasia = QStringLiteral("WUP");
    viagem("00000001");
    // The contract comes from a delivery list, so its number field holds the list's number. The
    // receipt is found through that list and not through the trip.
    contratoGravado("000000000050", "DOCUMENTO IMPRESSO", "00000007", "RE");
    exec("INSERT INTO RPARelacaoDeEntrega (Filial, NumeroDoRecibo, FilialRelacaoDeEntrega, SerieRelacaoDeEntrega, RelacaoDeEntrega) "
         "VALUES ('01', '000123', '01', 'REC', '00000007')");
    // The payable of a receipt is found by its key, the branch and the receipt number joined by a
    // blank. The chain is contract, list, receipt, payable, paid instalment.
    exec("INSERT INTO ContaPagar (FilialLancamento, Controle, TipoDeConta, Chave) VALUES ('01', '000000000777', 'RPA', '01 000123')");
    exec("INSERT INTO ContaPagarDuplicata (FilialLancamento, Controle, Ordem, Valor, SituacaoDaDuplicata) VALUES ('01', "
         "'000000000777', '001', 10, 'LIQUIDADA')");
    auto *t = pelaPesquisa("50");
    sink.answerYes();
    t->BitBtn_CancelaContrato->click();
    // Only the refusal is recorded, although a yes was ready: the receipt is checked before the
    // user is asked.
    EXPECT_EQ(sink.texts(), QStringList{contracts::mensagemDoReciboPago(QStringLiteral("000123"))});
    EXPECT_EQ(texto("SELECT Situacao FROM ContratoDeFrete"), "DOCUMENTO IMPRESSO");

    // the contract itself in a receipt stops before anything else
    exec("INSERT INTO MovimentoDeAutonomoCC (FilialLancamento, Lancamento, Sequencia, FilialCVF, ControleCVF, NumeroDoRecibo) "
         "VALUES ('01', '000000000001', '001', '01', '000000000050', '000456')");
    sink.clear();
    t->BitBtn_CancelaContrato->click();
    // The message names receipt 000456, not the 000123 of the first half. Both obstacles are
    // present now, and the contract's own receipt is found first.
    EXPECT_EQ(sink.texts(), QStringList{contracts::mensagemDoReciboDoContrato(QStringLiteral("000456"))});
}

// Here the question comes before the check for payment, the reverse of the standard screen, where
// a paid instalment is reported without asking.
TEST_F(ContratoDoCliente, outrasInstalacoesPerguntamAntesDeRecusarOPago)
{
    ASSERT_NO_FATAL_FAILURE(contratoComContaPagar("VIAGEM"));
    exec("UPDATE ContaPagarDuplicata SET SituacaoDaDuplicata='LIQUIDADA'");
    auto *t = pelaPesquisa("50");
    sink.answerNo();
    t->BitBtn_CancelaContrato->click();
    // A no ends it at the question: the paid instalment is not even mentioned.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(contracts::PerguntaCancela)});

    sink.clear();
    sink.answerYes();
    t->BitBtn_CancelaContrato->click();
    // After a yes the payment is found and the cancelling stops, so the contract keeps its printed
    // situation.
    EXPECT_EQ(sink.texts(), QStringList({QString::fromUtf8(contracts::PerguntaCancela), QString::fromUtf8(contracts::MsgPagoPeloFinanceiro)}));
    EXPECT_EQ(texto("SELECT Situacao FROM ContratoDeFrete"), "DOCUMENTO IMPRESSO");

    exec("UPDATE ContaPagarDuplicata SET SituacaoDaDuplicata='ABERTA'");
    sink.clear();
    sink.answerYes();
    // With the instalment open again the same click goes through, on the screen still open from
    // the refusal: the state of the payable is read anew each time.
    t->BitBtn_CancelaContrato->click();
    EXPECT_EQ(sink.texts(), QStringList({QString::fromUtf8(contracts::PerguntaCancela), QString::fromUtf8(contracts::MsgCancelado)}));
    EXPECT_EQ(texto("SELECT Situacao FROM ContratoDeFrete"), "CANCELADO");
}

} // namespace
