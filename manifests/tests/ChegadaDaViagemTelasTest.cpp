// The release, arrival and reopen screens against the in-process server on the demo database
// with the seeded trips of both branches: the check-list refusals, the arrival's checks in their
// order, the search by number, the layout the arrival prints in and the reopen button by
// situation.
#include "manifests/ConfirmacaoChegadaVeiculo.h"
#include "manifests/EmissaoDemanifesto.h"
#include "manifests/LiberacaoDeViagem.h"
#include "manifests/LiberarViagem.h"
#include "manifests/tests/ViagensSemeadas.h"
#include "manifests/tests/SessaoDasTelas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// Builds a named parameter and leaves its type at the default of data::Param. A null QVariant goes
// through as it is, and avaliacao relies on that to store an evaluation tied to no trip.
data::Param pTela(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Fixture for the tests of the three screens. Seeds and status changes go into the database before
// a test builds its screen, because the screens read their lists when constructed; a change made
// later shows up after the screen reads again.
class TelasDaChegada : public manifests::test::SessaoDasTelas {
protected:
    // The order matters: the session comes first because the seeding works through its connection,
    // and the UPDATE comes after the seeding because it changes a seeded row.
    void SetUp() override
    {
        // The moment given is the morning after the 15/06/2026 18:45 that avaliacao stamps.
        abreSessao(QDateTime(QDate(2026, 6, 16), QTime(9, 30)));
        shell::TConfig &cfg = shell::Config();
        cfg.ForcarCheckListSim = false;
        manifests::test::semeiaViagens(*c);
        // 02/00000021 released: its manifest PAR 00000031 is on its way to branch 01
        c->exec(QStringLiteral("UPDATE ViagemManifesto SET Situacao='MANIFESTO LIBERADO' WHERE Manifesto='00000031'"));
    }
    // Runs even when an ASSERT has ended the test early, so cleanup placed here is not skipped.
    void TearDown() override
    {
        // The configuration is one shared object that outlives the test. A switch left on by the
        // release test would change what later tests are asked.
        shell::Config().ForcarCheckListSim = false;
        fechaSessao();
    }
    // Trims the value, so that padding blanks in a stored field don't break the comparison.
    static QString campo(ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString().trimmed(); }
    // the vehicle's evaluation of trip 01/00000011's day, as the release list joins it
    void avaliacao(const char *situacao, const char *viagem)
    {
        // The date is bound with an explicit DateTime type. A null viagem becomes a null
        // NumeroDaViagem, meaning the evaluation is not tied to a trip. situacao must not be null:
        // the caller skips this helper when it wants no evaluation at all.
        c->exec(QStringLiteral("INSERT INTO VeiculoAvaliacao (Filial, Placa, Data, NumeroDaViagem, Situacao) VALUES ('01', 'VGM-1001', "
                               ":D, :V, :S)"),
                {data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 6, 15), QTime(18, 45)), data::FieldType::DateTime},
                 pTela("V", viagem ? QVariant(QLatin1String(viagem)) : QVariant()), pTela("S", QLatin1String(situacao))});
    }
    // A product on the manifest on its way, and the vehicle's check-list of two conditions at 01.
    void produtoECheckList()
    {
        // Quantity 4 at 10 each gives the value 40. QuantidadeBaixada starts at 0, the state the
        // arrival screen refuses until a delivered quantity is typed.
        c->exec(QStringLiteral("INSERT INTO ViagemManifestoProduto (Filial, NumeroDaViagem, Serie, Manifesto, CodigoDoProduto, "
                               "Descricao, Quantidade, ValorUnitario, Valor, Situacao, QuantidadeBaixada) VALUES ('02', '00000021', "
                               "'PAR', '00000031', '000001', 'PALETE', 4, 10, 40, 'EM ABERTO', 0)"));
        // The rows go in from the referred to the referring: the two conditions, the check-list 91
        // of branch 01, its two items, then the link to the vehicle.
        c->exec(QStringLiteral("INSERT INTO CheckListCondicao (Condicao, Descricao) VALUES (901, 'PNEUS'), (902, 'FREIOS')"));
        c->exec(QStringLiteral("INSERT INTO CheckList (Filial, Codigo, Descricao) VALUES ('01', 91, 'CHEGADA')"));
        c->exec(QStringLiteral("INSERT INTO CheckListItemCondicao (Filial, Codigo, Condicao, Descricao) VALUES ('01', 91, 901, 'P'), "
                               "('01', 91, 902, 'F')"));
        // This link is what brings the two conditions to the arrival screen for vehicle VGM-1001.
        // The check-list belongs to branch 01, where the manifest arrives, not to branch 02, where
        // it was issued.
        c->exec(QStringLiteral("INSERT INTO VeiculoCheckList (Placa, Filial, Codigo) VALUES ('VGM-1001', '01', 91)"));
    }
};

// ------------------------------------------------------------------------------------------
// Release.

TEST_F(TelasDaChegada, releaseRefusesWhatTheCheckListForbidsWithItsTexts)
{
    // A null situacao means no evaluation row at all, and a null viagem means a row with no trip
    // number. The two differ: the first is refused, while an approved evaluation with no trip is
    // accepted.
    struct Caso {
        const char *nome, *situacao, *viagem;
        QString aviso;   // empty: the question is asked
    } casos[] = {
        {"no evaluation", nullptr, nullptr,
         QString::fromUtf8("A viagem não poderá ser liberada pois o veículo VGM-1001 não passou no check-list.")},
        {"not approved", "REPROVADO", nullptr,
         QString::fromUtf8("A viagem não poderá ser liberada pois o veículo VGM-1001 não passou no check-list.")},
        {"tied to another trip", "APROVADO", "00000099",
         QString::fromUtf8("Esse veículo já foi utilizado na viagem 00000099.\rÉ necessário escolher outro veículo e fazer seu "
                           "check-list para liberação desta viagem.")},
        {"tied to this trip", "APROVADO", "00000011", {}},
        {"approved and free", "APROVADO", nullptr, {}},
    };
    // With the switch off these refusals don't appear; the next test releases a trip whose
    // evaluation would fail here on both counts.
    shell::Config().ForcarCheckListSim = true;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases share one database, so the evaluation of the case before has to go. Otherwise
        // the "approved" rows could sit beside the new one and decide the result.
        c->exec(QStringLiteral("DELETE FROM VeiculoAvaliacao"));
        if (caso.situacao)
            avaliacao(caso.situacao, caso.viagem);
        // The messages of the case before are dropped, so that the count of one below belongs to
        // this click.
        sink.messages.clear();
        // Built inside the loop, after the evaluation is written, because the list takes the
        // evaluation in when it is read. A screen kept from the case before would still show the
        // old one.
        auto tela = std::make_unique<manifests::TForm_LiberacaoDeViagem>();
        ASSERT_EQ(tela->ClientDataSet_Viagem->recordCount(), 1);
        // The answer is set before the click because the question is asked and answered inside
        // click(). Answering No also keeps the trip waiting, so the next case finds it in the list
        // again.
        sink.answerNo();
        tela->BitBtn_Liberar->click();
        // A fatal check, since messages[0] is read next and an empty list would be read out of
        // range.
        ASSERT_EQ(sink.messages.size(), 1);
        if (caso.aviso.isEmpty()) {
            EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("Confirma a Liberação do Motorista para Viagem"));
        } else {
            EXPECT_EQ(sink.messages[0].text, caso.aviso);
            // A refusal is told apart from the question by its icon as well as its text.
            EXPECT_EQ(sink.messages[0].icon, ui::MessageIcon::Warning);
        }
        // Holds in all five cases: a refusal stops before the release, and an accepted case stops
        // at the No.
        EXPECT_EQ(texto("SELECT Situacao FROM Viagem WHERE NumeroDaViagem='00000011'"), "AGUARDANDO LIBERACAO");
    }
}

// Control for the test above: with ForcarCheckListSim off, the evaluation is not looked at and the
// trip goes through after the question.
TEST_F(TelasDaChegada, releaseWithoutTheSwitchAsksAndReleases)
{
    // Wrong on both counts, not approved and tied to trip 00000099, so either check would stop the
    // release if it ran.
    avaliacao("REPROVADO", "00000099");
    manifests::TForm_LiberacaoDeViagem tela;
    sink.answerYes();
    tela.BitBtn_Liberar->click();
    EXPECT_EQ(sink.texts(), (QStringList{QString::fromUtf8("Confirma a Liberação do Motorista para Viagem"),
                                         QStringLiteral("Ok - Motorista Liberado...!")}));
    EXPECT_EQ(texto("SELECT Situacao FROM Viagem WHERE NumeroDaViagem='00000011'"), "VIAGEM LIBERADA");
    // read again: nothing left to release, and saying so
    EXPECT_TRUE(tela.ClientDataSet_Viagem->isEmpty());
    // Cleared so that the second click is judged by its own message. The list is now empty, and
    // the screen answers with a notice instead of the question.
    sink.messages.clear();
    tela.BitBtn_Liberar->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há Viagem para ser Liberada...")});
}

// The server can answer that nothing was released. The screen then stays silent: neither the
// success text nor an error follows the question.
TEST_F(TelasDaChegada, aReleaseTheServerAnswersFalseShowsNothing)
{
    // The screen has to be built before the UPDATE. Built after it, the list would already be
    // empty and the click would never reach the server.
    manifests::TForm_LiberacaoDeViagem tela;
    // released from another workstation after the list was read
    c->exec(QStringLiteral("UPDATE Viagem SET Situacao='VIAGEM LIBERADA' WHERE NumeroDaViagem='00000011'"));
    sink.answerYes();
    tela.BitBtn_Liberar->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Confirma a Liberação do Motorista para Viagem")});
    // The row is still there although the trip is released in the database, so a false answer does
    // not make the screen read its list again. After a successful release the same list comes back
    // empty.
    EXPECT_EQ(tela.ClientDataSet_Viagem->recordCount(), 1);
}

// ------------------------------------------------------------------------------------------
// Arrival.

TEST_F(TelasDaChegada, aManifestWithoutProductsNorCheckListAsksOnlyTheQuestion)
{
    // The list holds the manifest SetUp released towards branch 01, one row. With no product and
    // no check-list inserted, neither of the two fill-in checks has anything to refuse.
    manifests::TForm_ConfirmacaoChegadaVeiculo tela;
    ASSERT_EQ(tela.ClientDataSet_ViaBaixa->recordCount(), 1);
    EXPECT_EQ(campo(tela.ClientDataSet_ViaBaixa, "Manifesto"), "00000031");
    // The observation comes from its own dataset, which is already on the listed manifest without
    // any selection by the test.
    EXPECT_EQ(campo(tela.ClientDataSet_ViaBaixaObs, "Observacao"), "CARGA FRAGIL");
    sink.answerYes();
    tela.BitBtn_Receber->click();
    EXPECT_EQ(sink.texts(), (QStringList{QStringLiteral("Confirma o Recebimento do Manifesto de Carga?"),
                                         QStringLiteral("Manifesto Recebido com Sucesso...")}));
    EXPECT_EQ(texto("SELECT Situacao FROM ViagemManifesto WHERE Manifesto='00000031'"), "MANIFESTO RECEBIDO");
    // read again: it left the list
    EXPECT_TRUE(tela.ClientDataSet_ViaBaixa->isEmpty());
    // Receiving took the row off the list, so the next click finds no current manifest and says so
    // instead of asking.
    sink.messages.clear();
    tela.BitBtn_Receber->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há um manifesto selecionado para ser recebido...")});
}

// Walks the three stages in order: products refused, check-list refused, then the question. Each
// stage is put right before the next click, so each message shows which check runs next.
TEST_F(TelasDaChegada, productsAndCheckListMustBeFilledInBeforeTheQuestion)
{
    // Products and check-list must exist before the screen is built, as it loads both with the
    // manifest.
    produtoECheckList();
    // The switch sits on branch 01, the destination. Without this UPDATE both tabs stay hidden, as
    // tabsFollowTheDestinationsSwitch shows.
    c->exec(QStringLiteral("UPDATE FILIAL SET ForcarCheckList='SIM' WHERE Filial='01'"));
    manifests::TForm_ConfirmacaoChegadaVeiculo tela;
    // isHidden reports an explicit hide, so it works for a child of a window the test never shows,
    // where isVisible would be false either way.
    EXPECT_FALSE(tela.PageControl_Recebimento->isHidden());
    EXPECT_TRUE(tela.PageControl_Recebimento->isTabVisible(0));
    EXPECT_TRUE(tela.PageControl_Recebimento->isTabVisible(1));
    ASSERT_EQ(tela.ClientDataSet_ViaBaixaPrd->recordCount(), 1);
    ASSERT_EQ(tela.ClientDataSet_ViaBaixaChk->recordCount(), 2);

    // The check-list tab is brought to the front first. The check on the current tab below then
    // proves that the refusal switched to the products, and not that they were there from the
    // start.
    tela.PageControl_Recebimento->setCurrentWidget(tela.TabSheet_CheckList);
    tela.BitBtn_Receber->click();
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("É necessário informar os dados de recebimento dos produtos.\rPreencha-os antes "
                                                       "de confirmar o recebimento do manifesto."));
    EXPECT_EQ(tela.PageControl_Recebimento->currentWidget(), tela.TabSheet_Produtos);

    // the delivered quantity typed into the grid, left in edit: posted by the button
    auto *produtos = static_cast<data::DataSetModel *>(tela.DBGrid_Produtos->model());
    // Column 0 can't be edited, while column 4, the delivered quantity, takes the value in the
    // next step.
    EXPECT_FALSE(produtos->flags(produtos->index(0, 0)) & Qt::ItemIsEditable);
    // Three of the four units are delivered. A partial quantity satisfies the check, and it is
    // what must end up in QuantidadeBaixada.
    ASSERT_TRUE(produtos->setData(produtos->index(0, 4), QStringLiteral("3"), Qt::EditRole));
    sink.messages.clear();
    // The products now pass, so the same button gets as far as the check-list and brings that tab
    // forward.
    tela.BitBtn_Receber->click();
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].text,
              QString::fromUtf8("É necessário informar os dados do Check-List\rPreencha-os antes de confirmar o recebimento do manifesto"));
    EXPECT_EQ(tela.PageControl_Recebimento->currentWidget(), tela.TabSheet_CheckList);

    auto *checkList = static_cast<data::DataSetModel *>(tela.DBGrid_CheckList->model());
    EXPECT_FALSE(checkList->flags(checkList->index(0, 0)) & Qt::ItemIsEditable);
    // Row 0 is the condition FREIOS, as the last query of the test confirms, although PNEUS has
    // the lower code and was inserted first.
    ASSERT_TRUE(checkList->setData(checkList->index(0, 1), QStringLiteral("INADEQUADO"), Qt::EditRole));
    sink.messages.clear();
    sink.answerYes();
    tela.BitBtn_Receber->click();
    EXPECT_EQ(sink.texts(), (QStringList{QStringLiteral("Confirma o Recebimento do Manifesto de Carga?"),
                                         QStringLiteral("Manifesto Recebido com Sucesso...")}));
    // The query has no filter, so it counts on a single product row in the table. The 3 typed into
    // the grid reached the database without the test posting it.
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT QuantidadeBaixada FROM ViagemManifestoProduto")).toDouble(), 3.0);
    // The answer is stored under the description of the condition and under branch 01, which did
    // the evaluation, not under the manifest's own branch 02.
    EXPECT_EQ(texto("SELECT Avaliacao FROM ViagemManifestoCheckList WHERE Condicao='FREIOS' AND FilialAvaliacao='01'"), "INADEQUADO");
}

// Same rows as in the test above, but the destination's ForcarCheckList is not set to SIM, so the
// whole page control is hidden along with both tabs.
TEST_F(TelasDaChegada, tabsFollowTheDestinationsSwitch)
{
    produtoECheckList();
    manifests::TForm_ConfirmacaoChegadaVeiculo tela;
    EXPECT_TRUE(tela.PageControl_Recebimento->isHidden());
    EXPECT_FALSE(tela.PageControl_Recebimento->isTabVisible(0));
    EXPECT_FALSE(tela.PageControl_Recebimento->isTabVisible(1));
    // hidden tabs, the products are checked all the same
    tela.BitBtn_Receber->click();
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.startsWith(QString::fromUtf8("É necessário informar os dados de recebimento dos produtos")));
    // The refusal comes before anything is written, so the manifest is still on its way.
    EXPECT_EQ(texto("SELECT Situacao FROM ViagemManifesto WHERE Manifesto='00000031'"), "MANIFESTO LIBERADO");
}

// The products are unfilled here as well, so more than one refusal could apply. Getting just the
// "already received" text proves that this check comes before the others.
TEST_F(TelasDaChegada, aManifestFoundByNumberAlreadyReceivedIsRefusedFirst)
{
    produtoECheckList();
    // Received before the screen opens, so the list leaves it out and the search by number is the
    // way to reach it.
    c->exec(QStringLiteral("UPDATE ViagemManifesto SET Situacao='MANIFESTO RECEBIDO' WHERE Manifesto='00000031'"));
    manifests::TForm_ConfirmacaoChegadaVeiculo tela;
    EXPECT_TRUE(tela.ClientDataSet_ViaBaixa->isEmpty());
    // The search button follows the number field: off while it is empty, on as soon as there is
    // text.
    EXPECT_FALSE(tela.BitBtn_Pesquisar->isEnabled());
    tela.Edit_Manifesto->setText(QStringLiteral("31"));
    EXPECT_TRUE(tela.BitBtn_Pesquisar->isEnabled());
    tela.BitBtn_Pesquisar->click();
    // The typed number is padded with zeros to the eight digits the database holds: "31" becomes
    // "00000031".
    EXPECT_EQ(tela.Edit_Manifesto->text(), "00000031");
    ASSERT_EQ(tela.ClientDataSet_ViaBaixa->recordCount(), 1);
    // untouched products and check-list are not what it says
    tela.BitBtn_Receber->click();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Manifesto já foi Recebido...")});

    // 77 is padded and searched in the same way but matches no manifest, which gives a message of
    // its own.
    sink.messages.clear();
    tela.Edit_Manifesto->setText(QStringLiteral("77"));
    tela.BitBtn_Pesquisar->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Manifesto não Cadastrado...")});
}

// The printing step is replaced by a function that records its arguments, so the test sees which
// layout is chosen without a printer.
TEST_F(TelasDaChegada, printUsesTheLayoutOfTheManifestsOwnBranch)
{
    manifests::TForm_ConfirmacaoChegadaVeiculo tela;
    QStringList chamadas;
    // The recorder holds chamadas by reference, so the list must live as long as this function is
    // installed. Returning true means success, and the screen then shows no message.
    tela.imprimeManifesto = [&chamadas](const QString &f, const QString &v, const QString &s, const QString &m, const QString &vis,
                                        const QString &codigo, bool frete) {
        chamadas << QStringList{f, v, s, m, vis, codigo, frete ? QStringLiteral("frete") : QStringLiteral("sem frete")}.join(u'|');
        return true;
    };
    tela.CheckBox_ImpressaoHP->setChecked(true);
    tela.BitBtn_Imprimir->click();
    // The freight box starts ticked: the first recorded call ends in "frete". Unticking it changes
    // that last argument and leaves the layout as it was.
    tela.CheckBox_ValorDoFrete->setChecked(false);
    tela.BitBtn_Imprimir->click();
    // branch 02's PAR layout, not the first row of another branch's
    EXPECT_EQ(chamadas, (QStringList{"02|00000021|PAR|00000031|SIM|0003|frete", "02|00000021|PAR|00000031|SIM|0003|sem frete"}));
    EXPECT_TRUE(sink.texts().isEmpty());

    // An exception from the printing step must not leave the click handler. The screen catches it
    // and shows a plain message without the exception's text.
    tela.imprimeManifesto = [](const QString &, const QString &, const QString &, const QString &, const QString &, const QString &,
                               bool) -> bool { throw std::runtime_error("sem impressora"); };
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Houve um Problema na Impressão do Manifesto...")});

    sink.messages.clear();
    // Marks all manifests received, which empties the list at the next reading. The rows already
    // on the screen don't change until Listar runs.
    c->exec(QStringLiteral("UPDATE ViagemManifesto SET Situacao='MANIFESTO RECEBIDO'"));
    tela.Listar();
    tela.BitBtn_Imprimir->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há Manifestos Selecionado para ser Impresso...")});
}

// ------------------------------------------------------------------------------------------
// Reopening.

TEST_F(TelasDaChegada, openIsEnabledOnlyForAReleasedTrip)
{
    // The trip has a null issue date, so the lookup also has to cope with a trip that was never
    // given one.
    c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Emissao, Situacao) VALUES ('01', '00000123', 'VGM-1001', "
                           "NULL, 'AGUARDANDO LIBERACAO')"));
    manifests::TForm_LiberarViagem tela;
    // The branch field starts with the session's branch, so a number alone is enough to find a
    // trip of one's own branch.
    EXPECT_EQ(tela.Edit_Filial->text(), "01");
    EXPECT_FALSE(tela.BitBtn_Abrir->isEnabled());
    // The one situation that enables the button comes last, so the button is proved off for the
    // other three before it is seen to turn on.
    for (const char *situacao : {"AGUARDANDO LIBERACAO", "VIAGEM RECEBIDA", "CANCELADO", "VIAGEM LIBERADA"}) {
        SCOPED_TRACE(situacao);
        c->exec(QStringLiteral("UPDATE Viagem SET Situacao=:S WHERE NumeroDaViagem='00000123'"), {pTela("S", QLatin1String(situacao))});
        // ViagemEnter and ViagemExit are called directly, in place of the focus entering and
        // leaving the field. The lookup happens on exit, which also pads "123" to "00000123" and
        // fills in the trip shown.
        tela.ViagemEnter();
        tela.Edit_Viagem->setText(QStringLiteral("123"));
        tela.ViagemExit();
        EXPECT_EQ(tela.Edit_Viagem->text(), "00000123");
        EXPECT_EQ(tela.Edit_NumeroDaViagem->text(), "00000123");
        EXPECT_EQ(tela.Edit_Situacao->text(), QLatin1String(situacao));
        EXPECT_EQ(tela.BitBtn_Abrir->isEnabled(), QLatin1String(situacao) == QLatin1String("VIAGEM LIBERADA"));
    }
    EXPECT_TRUE(sink.texts().isEmpty());

    // another branch typed finds nothing
    tela.Edit_Filial->setText(QStringLiteral("02"));
    // The number stays in the field, so changing the branch and leaving again looks up
    // 02/00000123. The last trip found was released; its data and the enabled button must not
    // survive the failed search.
    tela.ViagemExit();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Viagem não Cadastrtada!")});
    EXPECT_TRUE(tela.Edit_Situacao->text().isEmpty());
    EXPECT_FALSE(tela.BitBtn_Abrir->isEnabled());
}

// Reopening is the reverse of releasing: VIAGEM LIBERADA goes back to AGUARDANDO LIBERACAO. The
// test covers the No, the Yes and a trip that has already arrived.
TEST_F(TelasDaChegada, openReturnsAReleasedTripAndRefusesAReceivedOne)
{
    // Puts trip 00000011 and its manifest 00000041 in the state they have on the road, since the
    // seeds leave the trip waiting for release.
    c->exec(QStringLiteral("UPDATE Viagem SET Situacao='VIAGEM LIBERADA' WHERE NumeroDaViagem='00000011'"));
    c->exec(QStringLiteral("UPDATE ViagemManifesto SET Situacao='MANIFESTO LIBERADO' WHERE Manifesto='00000041'"));
    manifests::TForm_LiberarViagem tela;
    tela.Edit_Viagem->setText(QStringLiteral("11"));
    tela.ViagemExit();
    ASSERT_TRUE(tela.BitBtn_Abrir->isEnabled());
    // No: nothing changes and the trip shown goes
    sink.answerNo();
    tela.BitBtn_Abrir->click();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Confirma Liberação desta Viagem")});
    EXPECT_TRUE(tela.Edit_Situacao->text().isEmpty());
    EXPECT_EQ(texto("SELECT Situacao FROM Viagem WHERE NumeroDaViagem='00000011'"), "VIAGEM LIBERADA");

    sink.messages.clear();
    // The No cleared the trip shown but left the typed number, so leaving the field again is
    // enough to bring the trip back and enable the button.
    tela.ViagemExit();
    sink.answerYes();
    tela.BitBtn_Abrir->click();
    EXPECT_EQ(sink.texts(), (QStringList{QStringLiteral("Confirma Liberação desta Viagem"),
                                         QStringLiteral("Viagem Liberada com Sucesso...!")}));
    EXPECT_EQ(texto("SELECT Situacao FROM Viagem WHERE NumeroDaViagem='00000011'"), "AGUARDANDO LIBERACAO");
    EXPECT_FALSE(tela.BitBtn_Abrir->isEnabled());
    EXPECT_TRUE(tela.Edit_NumeroDaViagem->text().isEmpty());

    // a received trip shown: the refusal, with no question
    sink.messages.clear();
    // Trip 00000012 comes from the seeds and is already received.
    tela.Edit_Viagem->setText(QStringLiteral("12"));
    tela.ViagemExit();
    // Called directly because the button is disabled for a received trip, and click() on a
    // disabled button does nothing. Abrir therefore has to check the situation by itself.
    tela.Abrir();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não é mais possível Abrir esta Viagem para Alteração...\rA Viagem já foi "
                                                         "Recebida no Destino.")});
    EXPECT_EQ(texto("SELECT Situacao FROM Viagem WHERE NumeroDaViagem='00000012'"), "VIAGEM RECEBIDA");
}

// Needs no session or database: it looks the class names up in the registry and builds no screen.
TEST(TelasDaChegadaRegistro, theThreeScreensOpenByClassName)
{
    // The registration is an explicit call, and the names are looked up after it.
    manifests::registraTelasDeViagem();
    for (const char *nome : {"TForm_LiberacaoDeViagem", "TForm_ConfirmacaoChegadaVeiculo", "TForm_LiberarViagem"})
        EXPECT_TRUE(ui::isScreenRegistered(QLatin1String(nome))) << nome;
}

} // namespace

namespace {

// F6 receives as the button does; F10 and F11 walk the arrival list.
TEST_F(TelasDaChegada, arrivalKeysPressTheButtonAndWalkTheList)
{
    // Gives branch 01 a second manifest on its way, because walking the list needs two rows.
    c->exec(QStringLiteral("UPDATE ViagemManifesto SET Situacao='MANIFESTO LIBERADO', FilialDestino='01' WHERE Manifesto='00000041'"));
    manifests::TForm_ConfirmacaoChegadaVeiculo tela;
    ASSERT_EQ(tela.ClientDataSet_ViaBaixa->recordCount(), 2);
    // the screen's own shortcut for the key, as Qt would fire it
    auto tecla = [&tela](Qt::Key k) {
        int achados = 0;
        for (QShortcut *s : tela.findChildren<QShortcut *>())
            if (s->key() == QKeySequence(k)) {
                ++achados;
                emit s->activated();
            }
        EXPECT_EQ(achados, 1) << k;
    };
    // Sets a known start, so that F11 goes from record 1 to 2 and F10 back to 1.
    tela.ClientDataSet_ViaBaixa->first();
    tecla(Qt::Key_F11);
    EXPECT_EQ(tela.ClientDataSet_ViaBaixa->recNo(), 2);
    tecla(Qt::Key_F10);
    EXPECT_EQ(tela.ClientDataSet_ViaBaixa->recNo(), 1);
    // With No, the question is the single message expected, which is enough to show that F6 went
    // the same way as the button.
    sink.answerNo();
    tecla(Qt::Key_F6);
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Confirma o Recebimento do Manifesto de Carga?")});
}

} // namespace
