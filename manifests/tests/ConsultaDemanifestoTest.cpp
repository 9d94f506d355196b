// The manifest search against the in-process server on the demo database with seeded trips of
// both branches: another branch's trip found with every level, "Imprimir" by the search row's
// situation, the layout each installation prints in (fake layouts record the dispatcher's call),
// and the Delete keys and hidden actions, which change nothing the search may not.
#include "manifests/ConsultaDemanifesto.h"
#include "manifests/printouts/ImpressaoViagem.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "manifests/tests/ViagensSemeadas.h"
#include "manifests/tests/SessaoDasTelas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Despacho.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;
using manifests::TForm_ConsultaDemanifesto;

namespace {

// Fixture giving each test its own search screen over freshly seeded trips. The helpers drive the
// screen through its own controls and handlers, in a fixed order: search, then escolhe to pick a
// result row, then mostraManifestos to load that trip.
class ConsultaDeManifesto : public manifests::test::SessaoDasTelas {
protected:
    void SetUp() override
    {
        // The fixed moment, 15 June 2026, lies inside the range that pesquisaJunho searches.
        abreSessao(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
        // A reference to the shared configuration, so these assignments are seen by the screen;
        // the layout test rewrites NomeFantasia through the same object.
        shell::TConfig &cfg = shell::Config();
        cfg.Cidade = QStringLiteral("SAO PAULO");
        cfg.Uf = QStringLiteral("SP");
        cfg.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        manifests::test::semeiaViagens(*c);
        // Created last, so that anything the constructor reads from the session, the configuration
        // or the seeded tables is already in place.
        tela = new TForm_ConsultaDemanifesto;
    }
    void TearDown() override
    {
        // The screen goes before the session that SetUp opened for it, and the session is closed
        // last.
        delete tela;
        manifests::printouts::LiberaForm_ImpressaoViagem();
        fechaSessao();
    }
    // Trimmed, so expected values can be written without the padding a column may carry.
    static QString campo(ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString().trimmed(); }

    // Every trip of June, whatever its branch.
    void pesquisaJunho()
    {
        // Index 4 is the mode that takes its range from the two date edits. The mode handler is
        // called by hand, so the helper does not depend on which combo box signal the screen
        // listens to.
        tela->ComboBox_Pesquisa->setCurrentIndex(4);
        tela->ModoDePesquisaChange();
        tela->DateEdit_Inicio->setDate(QDate(2026, 6, 1));
        tela->DateEdit_Fim->setDate(QDate(2026, 6, 30));
        tela->Pesquisar();
    }
    // Moves the cursor of the search result to one trip. It returns void because ASSERT_TRUE needs
    // that, and a failed ASSERT leaves only this helper: the calling test carries on, with the
    // missing key in the output.
    void escolhe(const char *filial, const char *numero)
    {
        // Both key fields are matched, since a trip is identified by branch and number together.
        ASSERT_TRUE(tela->ClientDataSet_Consulta->locate(QStringLiteral("Filial;NumeroDaViagem"),
                                                         QVariantList{QLatin1String(filial), QLatin1String(numero)}))
            << filial << "/" << numero;
    }
    // Loads the trip under the cursor of the search result, so escolhe has to come first. After
    // it, the trip, observation, manifest and bill datasets can be checked.
    void mostraManifestos()
    {
        tela->PageControl_Viagem->setCurrentIndex(TForm_ConsultaDemanifesto::AbaManifestos);
        tela->MostraAba(TForm_ConsultaDemanifesto::AbaManifestos);
    }
    void tecla(QWidget *w, int k)
    {
        // sendEvent delivers before it returns, so the event can live on the stack and the effects
        // can be checked on the next line. The widget needs neither focus nor to be shown.
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    // Null until SetUp creates the screen; deleting a null pointer does nothing, so TearDown copes
    // with a SetUp that ended early.
    TForm_ConsultaDemanifesto *tela = nullptr;
};

TEST_F(ConsultaDeManifesto, findsAnotherBranchsTripWithEveryLevel)
{
    EXPECT_EQ(tela->objectName(), "Form_ConsultaDemanifesto");
    EXPECT_EQ(tela->windowTitle(), "Consulta Manifesto de Viagem");
    // the toolbar of a search
    for (QToolButton *b : {tela->BitBtn_Novo, tela->BitBtn_Deletar, tela->BitBtn_Confirmar, tela->BitBtn_Cancelar, tela->BitBtn_Abertos,
                           tela->BitBtn_ContratoDeFrete, tela->BitBtn_CancelarViagem, tela->BitBtn_Configurar})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    // isHidden is used because the screen has not been shown: isVisible would be false for every
    // button here, while isHidden tells the ones hidden explicitly from the rest.
    for (QToolButton *b : {tela->BitBtn_Imprimir, tela->BitBtn_Ajuda, tela->BitBtn_Fechar, tela->BitBtn_Primeiro, tela->BitBtn_Anterior,
                           tela->BitBtn_Proximo, tela->BitBtn_Ultimo})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    // no bill entry, no weight correction; the hint under the bills instead
    for (QWidget *w : {static_cast<QWidget *>(tela->ComboBox_Acesso), tela->Panel_CTe, tela->Panel_CodigoDeBarras, tela->Panel_Dacte,
                       static_cast<QWidget *>(tela->BitBtn_Incluir), tela->Panel_NotaFiscal, tela->Panel_Peso,
                       static_cast<QWidget *>(tela->CheckBox_AlterarPeso)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(tela->Label_DuploClique->isHidden());
    EXPECT_EQ(tela->ComboBox_Acesso->itemText(1), "NOTA FISCAL");

    pesquisaJunho();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    // Two trips of each branch: 11 and 12 of branch 01, 21 and 22 of branch 02.
    EXPECT_EQ(tela->ClientDataSet_Consulta->recordCount(), 4);
    escolhe("02", "00000021");
    EXPECT_EQ(campo(tela->ClientDataSet_Consulta, "Nome"), "JOAO MOTORISTA");
    mostraManifestos();
    // From here each level of the trip is checked in turn: one trip, one observation, one manifest
    // and its two bills, with the total label agreeing with the bill count.
    EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "Filial"), "02");
    EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "NumeroDaViagem"), "00000021");
    EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "Nome"), "JOAO MOTORISTA");
    EXPECT_EQ(tela->ClientDataSet_ViagemObservacao->recordCount(), 1);
    EXPECT_EQ(campo(tela->ClientDataSet_ViagemObservacao, "Observacao"), "CARGA FRAGIL");
    ASSERT_EQ(tela->ClientDataSet_ViagemManifesto->recordCount(), 1);
    EXPECT_EQ(campo(tela->ClientDataSet_ViagemManifesto, "Manifesto"), "00000031");
    EXPECT_EQ(tela->ClientDataSet_ViagemManifestoConhecimento->recordCount(), 2);
    EXPECT_EQ(tela->Label_TotalDeCtrc->text(), "2");
    // the series and destination lists stay closed
    EXPECT_FALSE(tela->ClientDataSet_FormularioSerieFilial->active());

    // another number search finds the other branch's trip too
    tela->ComboBox_Pesquisa->setCurrentIndex(0);
    tela->ModoDePesquisaChange();
    // The seeded number is 00000022, typed here without its zeros. setText moves no focus, so the
    // exit handler is called by hand between typing and searching, as leaving the field would do.
    tela->Edit_NumeroDaViagem->setText(QStringLiteral("22"));
    tela->NumeroDaViagemExit();
    tela->Pesquisar();
    ASSERT_EQ(tela->ClientDataSet_Consulta->recordCount(), 1);
    EXPECT_EQ(campo(tela->ClientDataSet_Consulta, "Filial"), "02");

    // Optional picture of the loaded screen, saved in the directory CV_SHOTS names. It checks
    // nothing and comes last because it repeats the June search and shows the window.
    if (!qEnvironmentVariableIsEmpty("CV_SHOTS")) {
        pesquisaJunho();
        escolhe("02", "00000021");
        mostraManifestos();
        tela->resize(1100, 620);
        tela->show();
        QApplication::processEvents();
        tela->grab().save(QDir(qEnvironmentVariable("CV_SHOTS")).filePath(QStringLiteral("ConsultaDemanifesto.png")));
    }
}

TEST_F(ConsultaDeManifesto, printIsEnabledOnlyForReleasedOrReceivedTrips)
{
    // Before the first search there is no row to judge by, so the button starts disabled.
    EXPECT_FALSE(tela->BitBtn_Imprimir->isEnabled());
    pesquisaJunho();
    struct Caso {
        const char *filial, *numero;
        bool imprime;
    };
    const Caso casos[] = {{"01", "00000011", false},   // AGUARDANDO LIBERACAO
                          {"01", "00000012", true},    // VIAGEM RECEBIDA
                          {"02", "00000021", true},    // VIAGEM LIBERADA
                          {"02", "00000022", false}};  // CANCELADO
    // Each trip is checked twice, on selection in the search result and again after its levels are
    // loaded, then the first tab is restored for the next selection.
    for (const Caso &k : casos) {
        escolhe(k.filial, k.numero);
        EXPECT_EQ(tela->BitBtn_Imprimir->isEnabled(), k.imprime) << k.numero;
        // loading the trip does not change it
        mostraManifestos();
        EXPECT_EQ(tela->BitBtn_Imprimir->isEnabled(), k.imprime) << k.numero;
        tela->PageControl_Viagem->setCurrentIndex(TForm_ConsultaDemanifesto::AbaConsulta);
    }
    // an empty result disables it
    tela->ComboBox_Pesquisa->setCurrentIndex(0);
    // Written with all eight digits because the exit handler is not called here; no seeded trip
    // has this number.
    tela->Edit_NumeroDaViagem->setText(QStringLiteral("00000099"));
    tela->Pesquisar();
    EXPECT_FALSE(tela->BitBtn_Imprimir->isEnabled());
}

TEST_F(ConsultaDeManifesto, printsInTheLayoutOfTheManifestsBranchAndSeries)
{
    // One recorded layout call. The defaulted comparison covers all four fields, which lets whole
    // lists of calls be compared below.
    struct Chamada {
        QString codigo, manifesto;
        bool visualizar, frete;
        bool operator==(const Chamada &) const = default;
    };
    QList<Chamada> chamadas;
    // defineLayoutDeManifesto returns the layout it replaces; each is kept with its code so it can
    // be put back at the end.
    QList<std::pair<QString, manifests::printouts::LayoutDeManifesto>> anteriores;
    for (const char *codigo : {"0002", "0003", "0004", "0005", "0008"}) {
        const QString cod = QLatin1String(codigo);
        anteriores.append({cod, manifests::printouts::defineLayoutDeManifesto(
                                    cod, [&chamadas, cod](manifests::printouts::TForm_ImpressaoViagem &d,
                                                         const manifests::printouts::ArgumentosDoManifesto &a) {
                                        // The manifest number is read from the print form's
                                        // dataset, so the record shows which manifest was really
                                        // loaded when the layout ran.
                                        chamadas.append({cod, d.ClientDataSet_ViaManifestoNovo->fieldByName(QStringLiteral("Manifesto"))
                                                                  ->asString()
                                                                  .trimmed(),
                                                         a.visualizar, a.comValorDoFrete});
                                        return true;
                                    })});
    }
    struct Caso {
        const char *instalacao, *filial, *numero;
        Chamada esperada;
    };
    // The same trip 02/00000021 appears under both installations: one expects layout 0008 with
    // preview, the other 0003 without. The two flags are visualizar and frete, and freight is
    // false throughout.
    const Caso casos[] = {
        // CABRUNEL: "0008" previewed whatever the series
        {"CABRUNEL", "02", "00000021", {"0008", "00000031", true, false}},
        {"CABRUNEL", "01", "00000012", {"0008", "00000042", true, false}},
        // elsewhere the manifest's own branch's layout of its series, printed directly
        {"DEMONSTRACAO", "02", "00000021", {"0003", "00000031", false, false}},
        {"DEMONSTRACAO", "01", "00000012", {"0004", "00000042", false, false}},
    };
    pesquisaJunho();
    for (const Caso &k : casos) {
        // Changed while the screen already exists, so the cases pass only if the installation is
        // read at the time of printing.
        shell::Config().NomeFantasia = QLatin1String(k.instalacao);
        chamadas.clear();
        tela->PageControl_Viagem->setCurrentIndex(TForm_ConsultaDemanifesto::AbaConsulta);
        escolhe(k.filial, k.numero);
        // click() does nothing on a disabled button, so the cases use only trips whose situation
        // enables it.
        tela->BitBtn_Imprimir->click();
        // Comparing with a one-element list also proves that exactly one layout ran, once.
        EXPECT_EQ(chamadas, QList<Chamada>{k.esperada}) << k.instalacao << " " << k.numero;
        // printing from the search shows the trip it printed
        EXPECT_EQ(tela->PageControl_Viagem->currentIndex(), TForm_ConsultaDemanifesto::AbaCadastro);
    }
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    // a series without a layout at its branch prints nothing and says nothing
    c->exec(QStringLiteral("DELETE FROM FormularioSerieFilial WHERE Filial='02' AND Serie='PAR'"));
    // The installation is still that of the last case, where the layout follows branch and series.
    // This same trip printed in 0003 above, so the deleted row is the only difference.
    chamadas.clear();
    tela->PageControl_Viagem->setCurrentIndex(TForm_ConsultaDemanifesto::AbaConsulta);
    escolhe("02", "00000021");
    tela->Imprimir();
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_TRUE(sink.texts().isEmpty());
    // The fakes hold a reference to the local list chamadas, so they must be replaced before this
    // test returns.
    for (const auto &[codigo, layout] : anteriores)
        manifests::printouts::defineLayoutDeManifesto(codigo, layout);
}

TEST_F(ConsultaDeManifesto, deleteKeysAndHiddenDeletionChangeNothing)
{
    const char *const contagens[] = {"SELECT COUNT(*) FROM Viagem", "SELECT COUNT(*) FROM ViagemManifesto",
                                     "SELECT COUNT(*) FROM ViagemManifestoConhecimento"};
    // Row counts of trips, manifests and bills, taken from the database before any attempt and
    // compared again at the end.
    QList<int> antes;
    for (const char *sql : contagens)
        antes << conta(sql);
    pesquisaJunho();
    escolhe("01", "00000011");
    mostraManifestos();
    const QString recusa = QString::fromUtf8("Não é Permitido Excluir ou Alterar os dados desta Viagem!");
    tecla(tela->DBGrid_Manifesto, Qt::Key_Delete);
    tecla(tela->DBGrid_Conhecimento, Qt::Key_Delete);
    // One refusal for each key press, from the manifest grid and from the bill grid.
    EXPECT_EQ(sink.texts(), (QStringList{recusa, recusa}));
    EXPECT_EQ(tela->ClientDataSet_ViagemManifesto->recordCount(), 1);
    EXPECT_EQ(tela->ClientDataSet_ViagemManifestoConhecimento->recordCount(), 1);

    // the hidden trip deletion: a trip no longer open is refused with its message...
    sink.clear();
    tela->PageControl_Viagem->setCurrentIndex(TForm_ConsultaDemanifesto::AbaConsulta);
    escolhe("02", "00000021");
    mostraManifestos();
    tela->Deletar();
    // The refusal is the only text, so no confirmation was asked first.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Viagem não pode mais ser Alterada ou Excluída!")});
    // ...an open one is asked about, and the read-only packet refuses the deletion
    sink.clear();
    tela->PageControl_Viagem->setCurrentIndex(TForm_ConsultaDemanifesto::AbaConsulta);
    escolhe("01", "00000011");
    mostraManifestos();
    // The answer has to be in place before the call, because Deletar asks while it runs.
    sink.answerYes();
    tela->Deletar();
    // The question plus one further message, whose wording is left unchecked. ASSERT is needed
    // because first() must not be called on an empty list.
    ASSERT_EQ(sink.texts().size(), 2);
    EXPECT_EQ(sink.texts().first(), "Deseja Excluir esta Viagem?");
    EXPECT_EQ(tela->ClientDataSet_Viagem->recordCount(), 1);
    // No pending change either: the deletion was refused outright, not held in the client dataset
    // for a later update.
    EXPECT_FALSE(tela->ClientDataSet_Viagem->changeCount() > 0);
    // nor can a new trip or an observation line be typed
    EXPECT_THROW(tela->Novo(), data::DataSetError);
    EXPECT_THROW(tela->ClientDataSet_ViagemObservacao->append(), data::DataSetError);
    EXPECT_THROW(tela->ClientDataSet_ViagemManifesto->edit(), data::DataSetError);
    QList<int> depois;
    for (const char *sql : contagens)
        depois << conta(sql);
    // The checks above looked at the client datasets; this one shows that the database itself kept
    // its rows.
    EXPECT_EQ(depois, antes);
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM Viagem WHERE NumeroDaViagem='00000011'")), "AGUARDANDO LIBERACAO");
}

TEST_F(ConsultaDeManifesto, hiddenCancelAndContractActions)
{
    pesquisaJunho();
    escolhe("01", "00000011");
    mostraManifestos();
    // the two-argument cancel of the server
    sink.answerYes();
    tela->CancelarViagem();
    EXPECT_EQ(sink.texts(), (QStringList{QStringLiteral("Deseja realmente cancelar essa viagem?"), QStringLiteral("Viagem cancelada!")}));
    EXPECT_EQ(texto(QStringLiteral("SELECT Situacao FROM Viagem WHERE Filial='01' AND NumeroDaViagem='00000011'")), "CANCELADO");
    // The screen's own copy must show the new situation as well as the database row.
    EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "Situacao"), "CANCELADO");
    // a second time the server says no and nothing is shown
    sink.clear();
    sink.answerYes();
    tela->CancelarViagem();
    // Only the question is recorded: neither the success message nor an error follows.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Deseja realmente cancelar essa viagem?")});

    // the standard contract screen, not yet registered: the menu's own message
    sink.clear();
    // Precondition for the next check: with no screen registered under this name, ContratoDeFrete
    // has nothing to open.
    ASSERT_EQ(ui::createScreen(QStringLiteral("TForm_ContratoDeFrete")), nullptr);
    tela->ContratoDeFrete();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(shell::kMensagemNaoConfigurado)});
    // registered, it is opened for the trip with no origin text
    QPointer<QWidget> aberta;
    ui::registerScreen(QStringLiteral("TForm_ContratoDeFrete"), [&aberta] {
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("Form_ContratoDeFrete"));
        (new QLineEdit(w))->setObjectName(QStringLiteral("Edit_AcessarNumeroViagem"));
        aberta = w;
        return w;
    });
    sink.clear();
    tela->ContratoDeFrete();
    ASSERT_TRUE(aberta);
    EXPECT_TRUE(sink.texts().isEmpty());
    // property() gives an invalid value for a name that was never set, which differs from one set
    // to empty text.
    EXPECT_FALSE(aberta->property("Origem").isValid());
    EXPECT_EQ(aberta->findChild<QLineEdit *>(QStringLiteral("Edit_AcessarNumeroViagem"))->text(), "00000011");
    // The opened screen is still alive after the call, so the test frees it.
    delete aberta;
}

} // namespace
