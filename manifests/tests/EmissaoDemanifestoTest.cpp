// The manifest emission screen and the bill details dialog against the in-process server on the
// demo database: the trip search and its messages, the series offered, the vehicle checks, a
// new trip with two manifests, the removals with their history, the cancellation that frees
// the bills, the destination rules of a new manifest and the details dialog.
#include "manifests/DetalhesNF.h"
#include "manifests/EmissaoDemanifesto.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/tests/SessaoDasTelas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "appserver/db/Database.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;
using manifests::TForm_EmissaoDemanifesto;

namespace {

// Like data::Param with its type left at the default. Where the type matters, as for the weight of
// the bills below, the Param is written out with its FieldType.
data::Param pt(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Fixture with a fresh session, five vehicles, three bills ready to board for branch 02 and a new
// screen for each test. Most tests start from viagemNova(), manifestoNovo() and carrega(), in that
// order, as each needs what the one before has stored.
class TelaDeViagem : public manifests::test::SessaoDasTelas {
protected:
    // The configuration and rows are in place before the screen is built. Tests that change what
    // is read at construction, such as the company name, the check-list switch or the insured
    // limit, therefore build a new screen.
    void SetUp() override
    {
        abreSessao(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
        shell::TConfig &cfg = shell::Config();
        cfg.Cidade = QStringLiteral("SAO PAULO");
        cfg.Uf = QStringLiteral("SP");
        cfg.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        // Brings in the products tab of the documents, which stays hidden without it.
        cfg.ForcarCheckListSim = true;

        exec("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('101.202.303-01', 'JOAO MOTORISTA'), "
             "('404.505.606-02', 'PEDRO DONO')");
        // Each plate stands for one outcome: VGM-2001 is inactive, VGM-3001 names a driver and
        // VGM-3002 an owner who are not registered, and VGM-1001 and VGM-4001 pass the checks.
        const char *const veiculos[][4] = {{"VGM-1001", "101.202.303-01", "404.505.606-02", "SIM"},
                                           {"VGM-2001", "101.202.303-01", "404.505.606-02", "NAO"},
                                           {"VGM-3001", "999.999.999-99", "404.505.606-02", "SIM"},
                                           {"VGM-3002", "101.202.303-01", "888.888.888-88", "SIM"},
                                           {"VGM-4001", "101.202.303-01", "404.505.606-02", "SIM"}};
        for (const auto &v : veiculos)
            c->exec(QStringLiteral("INSERT INTO Veiculo (Placa, Motorista, Proprietario, VeiculoAtivo) VALUES (:P, :M, :O, :A)"),
                    {pt("P", QLatin1String(v[0])), pt("M", QLatin1String(v[1])), pt("O", QLatin1String(v[2])), pt("A", QLatin1String(v[3]))});
        // 03 is an ordinary destination. 99 is the off-route one, for which the screen asks for a
        // city.
        exec("INSERT INTO FILIAL (Filial, Empresa, Sigla, Cidade, Uf) VALUES ('03', '01', 'STS', 'SANTOS', 'SP'), "
             "('99', '01', 'F/ROTA', 'SAO PAULO', 'SP')");
        // Cleared first, so the series lists hold just the rows below: UNI for the bills, and VIA,
        // E/C and PAR for the manifests.
        exec("DELETE FROM FormularioSerieFilial WHERE Filial='01'");
        exec("INSERT INTO FormularioSerieFilial (Filial, Serie, TipoDeFormulario, CodigoDoFormulario) VALUES "
             "('01', 'UNI', 'CTRC', '0001'), ('01', 'VIA', 'MANIFESTO DE VIAGEM', '9999'), "
             "('01', 'E/C', 'MANIFESTO DE VIAGEM', '0002'), ('01', 'PAR', 'MANIFESTO DE VIAGEM', '0003')");
        // Campinas lies two days from the branch's city, whatever the demo says
        exec("INSERT INTO REGIOES (Cliente) SELECT 'GENERICO' WHERE NOT EXISTS (SELECT 1 FROM REGIOES WHERE Cliente='GENERICO')");
        // The city must belong to one region only, otherwise the look-up could find another
        // delivery time than the two days given below.
        exec("DELETE FROM REGIOESNOMECIDADE WHERE Cliente='GENERICO' AND CodigoDaCidade='000002'");
        exec("INSERT INTO REGIOESNOME (Cliente, CodigoDaRegiao, NomeDaRegiao) VALUES ('GENERICO', 'RVG', 'INTERIOR')");
        exec("INSERT INTO REGIOESNOMECIDADE (Cliente, CodigoDaRegiao, CodigoDaCidade) VALUES ('GENERICO', 'RVG', '000002')");
        // Two days from SAO PAULO to the region of city 000002: with the clock at 15 June, a
        // manifest to branch 02 is expected on 17 June.
        exec("INSERT INTO PRAZODEENTREGA (Cliente, CodigoDaRegiao, UfOrigem, CidadeOrigem, Prazo) VALUES "
             "('GENERICO', 'RVG', 'SP', 'SAO PAULO', 2)");
        exec("DELETE FROM CONHECIMENTO");
        // Bill i has the number 100 + i and weighs 10 * i: the three are 00000101 to 00000103,
        // weighing 10, 20 and 30. Each is worth 1000 with a freight of 100, which the expected
        // totals build on.
        for (int i = 1; i <= 3; ++i) {
            const QString ctrl = QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0'));
            c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                   "SerieDoConhecimento, Conhecimento, Peso, ValorDaNota, FreteTotal, Volumes) VALUES ('01', :C, '01', "
                                   "'01', '02', 'UNI', :N, :P, 1000, 100, 2)"),
                    {pt("C", ctrl), pt("N", QStringLiteral("%1").arg(100 + i, 8, 10, QLatin1Char('0'))), data::Param{QStringLiteral("P"), 10.0 * i, data::FieldType::Float}});
            c->exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, "
                                   "FilialDestino, Situacao) VALUES ('01', '01', :C, '01', '02', 'AGUARDANDO EMBARQUE')"),
                    {pt("C", ctrl)});
        }
        tela = new TForm_EmissaoDemanifesto;
        // Offers the series "VIA", which most tests use. It can be set after construction because
        // the series list is filled later, when the manifests tab is shown.
        tela->TodasAsSeries = true;
    }
    void TearDown() override
    {
        delete tela;
        fechaSessao();
    }
    QString campo(ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString().trimmed(); }
    // Writes to the field as a bound control would, but without any focus change, so the tests
    // call the matching exit or change handler themselves.
    void define(ClientDataSet *ds, const char *nome, const QVariant &v) { ds->fieldByName(QLatin1String(nome))->setValue(v); }

    // A new trip on VGM-1001, confirmed.
    void viagemNova()
    {
        // PlacaExit has to run between the plate and Confirmar: it checks the vehicle and brings
        // in its driver and owner.
        tela->Novo();
        define(tela->ClientDataSet_Viagem, "Placa", "VGM-1001");
        tela->PlacaExit();
        tela->Confirmar();
    }
    // A new manifest of `serie` to `destino`, saved by leaving the destination.
    void manifestoNovo(const char *serie, const char *destino)
    {
        // The series comes before the destination because it governs it: "E/C" adds the trip's own
        // branch to the list, and "PAR" fills the destination by itself.
        tela->NovoManifesto();
        define(tela->ClientDataSet_ViagemManifesto, "Serie", serie);
        tela->SerieChange();
        define(tela->ClientDataSet_ViagemManifesto, "FilialDestino", destino);
        tela->FilialDestinoExit();
    }
    // Loads a bill by branch, series and number. The argument is the bill's place in the fixture,
    // so carrega(2) types "102" and finds 00000102.
    void carrega(int numero)
    {
        tela->ComboBox_Acesso->setCurrentIndex(0);
        tela->Edit_FilialOrigem->setText(QStringLiteral("01"));
        tela->Edit_Serie->setText(QStringLiteral("UNI"));
        tela->Edit_Numero->setText(QString::number(100 + numero));
        tela->IncluirConhecimento();
    }
    // Reads the table and not the screen, so it shows what the server really stored for the bill.
    QString embarque(int i)
    {
        return texto(QStringLiteral("SELECT Situacao FROM ConhecimentoAEmbarcar WHERE Controle='%1'").arg(i, 12, 10, QLatin1Char('0')));
    }

    TForm_EmissaoDemanifesto *tela = nullptr;
};

TEST_F(TelaDeViagem, opensWithItsTabsAndFindsNoTrip)
{
    EXPECT_EQ(tela->windowTitle(), QString::fromUtf8("Emissão de Manifesto de Viagem"));
    const QStringList abas{QStringLiteral("Consulta"), QStringLiteral("Cadastro de Viagem"), QStringLiteral("Manifestos")};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tela->PageControl_Viagem->tabText(i), abas[i]);
    EXPECT_EQ(tela->CodigoDaCidadeOrigem, "000001");
    EXPECT_EQ(tela->ComboBox_Acesso->currentText(), "CT-E");
    EXPECT_EQ(tela->ComboBox_Pesquisa->currentText(), QString::fromUtf8("Aguardando Liberação"));
    // Both controls depend on the installation. With the company name "ZNQ" a later test finds the
    // weight box shown.
    EXPECT_TRUE(tela->BitBtn_Configurar->isHidden());
    EXPECT_TRUE(tela->CheckBox_AlterarPeso->isHidden());

    // The fixture stores no trip, so the default search, for those awaiting release, has to end in
    // the message.
    tela->Pesquisar();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não Existe Viagem para os Dados Informado!")});
    sink.clear();
    // a trip number that is not a number stays in its field
    tela->ComboBox_Pesquisa->setCurrentIndex(0);
    tela->ModoDePesquisaChange();
    tela->Edit_NumeroDaViagem->setText(QStringLiteral("12A"));
    tela->NumeroDaViagemExit();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Digite apenas Numero para este Campo!")});
    tela->Edit_NumeroDaViagem->setText(QStringLiteral("7"));
    // The refused "12A" was not padded; a valid "7" is filled up to the eight digits under which
    // trips are stored.
    tela->NumeroDaViagemExit();
    EXPECT_EQ(tela->Edit_NumeroDaViagem->text(), "00000007");
}

TEST_F(TelaDeViagem, theSeriesListLeavesViaOutUnlessOpenedFromTheMenu)
{
    for (bool todas : {false, true}) {
        auto *t = new TForm_EmissaoDemanifesto;
        t->TodasAsSeries = todas;
        // The switch is set before the manifests tab is shown, since this is when the list of
        // series is filled.
        t->MostraAba(2);
        QStringList series;
        for (int i = 0; i < t->DBComboBox_Serie->count(); ++i)
            series << t->DBComboBox_Serie->itemText(i);
        EXPECT_EQ(series.contains(QStringLiteral("VIA")), todas) << series.join(u',').toStdString();
        EXPECT_TRUE(series.contains(QStringLiteral("E/C")));
        // The series and branch for loading bills are preset: UNI is the series this branch has
        // for CTRC, and 01 is the session's branch.
        EXPECT_EQ(t->Edit_Serie->text(), "UNI");
        EXPECT_EQ(t->Edit_FilialOrigem->text(), "01");
        // the destination list leaves the own branch out
        EXPECT_EQ(t->ClientDataSet_Filial->lookup(QStringLiteral("Filial"), QStringLiteral("01"), QStringLiteral("Sigla")), QVariant());
        delete t;
    }
    // the menu row sets the switch through the dispatch's property
    auto *t = new TForm_EmissaoDemanifesto;
    // setProperty() with an undeclared name would just create a dynamic property and leave the
    // member untouched. Reading the member afterwards proves that the name is wired to it.
    t->setProperty("TodasAsSeries", true);
    EXPECT_TRUE(t->TodasAsSeries);
    delete t;
}

TEST_F(TelaDeViagem, vehicleChecks)
{
    // descartada tells the two kinds of refusal apart: an unknown or inactive vehicle leaves the
    // new trip in edit, so another plate can be typed, while an unknown driver or owner throws the
    // trip away.
    struct Caso {
        const char *placa;
        const char *mensagem;   // null: accepted
        bool descartada;
    };
    // The accepted plate has to stay last, because the checks after the loop read the trip it
    // leaves open.
    const Caso casos[] = {
        {"XYZ-9999", "Veículo não Cadastrado", false},
        {"VGM-2001", "Veiculo INATIVO. Selecione um veículo ativo para Continuar.", false},
        {"VGM-3001", "CPF do Motorista 999.999.999-99 não esta cadastrado!", true},
        {"VGM-3002", "CPF/CNPJ do Proprietário 888.888.888-88 não esta cadastrado!", true},
        {"VGM-1001", nullptr, false},
    };
    for (const Caso &k : casos) {
        sink.clear();
        // Cancelar first, since a refused plate may have left the previous round's trip in edit.
        tela->Cancelar();
        tela->Novo();
        define(tela->ClientDataSet_Viagem, "Placa", k.placa);
        tela->PlacaExit();
        EXPECT_EQ(sink.texts(), k.mensagem ? QStringList{QString::fromUtf8(k.mensagem)} : QStringList{}) << k.placa;
        EXPECT_EQ(tela->ClientDataSet_Viagem->isEditing(), !k.descartada) << k.placa;
        if (k.descartada)
            EXPECT_TRUE(tela->ClientDataSet_Viagem->isEmpty()) << k.placa;
    }
    EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "Nome"), "JOAO MOTORISTA");
    EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "Proprietario"), "404.505.606-02");
    // a blank second plate goes unchecked; a typed one is checked and gives its owner
    sink.clear();
    // What an empty plate mask leaves in the field: a hyphen between blanks, not an empty string.
    // It must count as no plate.
    define(tela->ClientDataSet_Viagem, "SegundaPlaca", "   -    ");
    tela->SegundaPlacaExit();
    EXPECT_TRUE(sink.texts().isEmpty());
    define(tela->ClientDataSet_Viagem, "SegundaPlaca", "XXX-0000");
    tela->SegundaPlacaExit();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Segundo Veículo não Cadastrado")});
    define(tela->ClientDataSet_Viagem, "SegundaPlaca", "VGM-4001");
    tela->SegundaPlacaExit();
    // Comes from the vehicle's own row, as for the first plate, but goes into the fields of the
    // second owner.
    EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "SegundoProprietario"), "404.505.606-02");
}

// Follows one trip through its life: two manifests, three bills, a bill and a manifest removed,
// then the cancellation. Bill 1 stays on the first manifest throughout, so it is the one that the
// cancellation has to free.
TEST_F(TelaDeViagem, aTripWithTwoManifestsRemovedAndCancelledFreesItsBills)
{
    tela->Novo();
    // the new trip's defaults come from the server's date
    EXPECT_EQ(tela->ClientDataSet_Viagem->fieldByName(QStringLiteral("Emissao"))->asDate(), QDate(2026, 6, 15));
    // The trip itself is expected the day after it is issued; its manifests work out their own
    // forecast.
    EXPECT_EQ(tela->ClientDataSet_Viagem->fieldByName(QStringLiteral("DataPrevisaoChegada"))->asDate(), QDate(2026, 6, 16));
    EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "HoraSaida"), "12:00");
    EXPECT_EQ(tela->PageControl_Viagem->currentIndex(), 1);
    // A trip has no number until it is stored, so the field is hidden and printing is off.
    EXPECT_TRUE(tela->DBEdit_NumeroDaViagem->isHidden());
    EXPECT_FALSE(tela->BitBtn_Imprimir->isEnabled());
    define(tela->ClientDataSet_Viagem, "Placa", "VGM-1001");
    tela->PlacaExit();
    // The line is added while the trip has no number yet. One Confirmar stores both, and the text
    // is saved in capitals.
    tela->ClientDataSet_ViagemObservacao->append();
    define(tela->ClientDataSet_ViagemObservacao, "Observacao", "carga fragil");
    tela->Confirmar();
    ASSERT_EQ(campo(tela->ClientDataSet_Viagem, "NumeroDaViagem"), "00000001");
    EXPECT_EQ(texto(QStringLiteral("SELECT Observacao FROM ViagemObservacao")), "CARGA FRAGIL");
    EXPECT_TRUE(tela->BitBtn_CancelarViagem->isEnabled());

    // the first manifest's forecast comes from the delivery-time table (two days from Campinas)
    manifestoNovo("VIA", "02");
    // 15 June plus the two days of the delivery-time table, and not the trip's own forecast of the
    // 16th.
    EXPECT_EQ(tela->ClientDataSet_ViagemManifesto->fieldByName(QStringLiteral("DataPrevisaoChegada"))->asDate(), QDate(2026, 6, 17));
    EXPECT_EQ(campo(tela->ClientDataSet_ViagemManifesto, "Manifesto"), "00000001");
    carrega(1);
    carrega(1);
    // loaded, the bill is "EM VIAGEM": the situation check, which comes before the duplicate one, refuses it
    EXPECT_TRUE(sink.texts().contains(
        QString::fromUtf8("Conhecimento Indisponível para Embarque!!! A Situação atual do CTRC é EM VIAGEM\n"
                          "Ele está na Viagem 00000001 da Filial 01, no Manifesto VIA 01-00000001.")))
        << sink.texts().join(u'|').toStdString();
    manifestoNovo("E/C", "03");
    // The number runs on from the first manifest although the series is another.
    EXPECT_EQ(campo(tela->ClientDataSet_ViagemManifesto, "Manifesto"), "00000002");
    // an "E/C" manifest offers the trip's own branch too; moving back to "VIA" leaves it out
    const auto propria = [this] {
        // lookup() gives an invalid QVariant when the branch is not in the list, so isValid()
        // tells whether the own branch is offered.
        return tela->ClientDataSet_Filial->lookup(QStringLiteral("Filial"), QStringLiteral("01"), QStringLiteral("Sigla")).isValid();
    };
    EXPECT_TRUE(propria());
    // Only the current row changes here, with no SerieChange, so the list of destinations has to
    // follow the cursor.
    tela->ClientDataSet_ViagemManifesto->first();
    EXPECT_FALSE(propria());
    tela->ClientDataSet_ViagemManifesto->last();
    EXPECT_TRUE(propria());
    // bills for 02 on a manifest to 03: Yes to the route question
    sink.answerYes();
    // The question comes once for each bill, so one "Yes" is queued before each load.
    carrega(2);
    sink.answerYes();
    carrega(3);
    EXPECT_EQ(tela->Label_TotalDeCtrc->text(), "2");
    // Bills 2 and 3 weigh 20 and 30. Bill 1 is on the other manifest and does not count in this
    // label.
    EXPECT_EQ(tela->Label_TotalPeso->text(), "50,000");
    EXPECT_EQ(embarque(2), "EM VIAGEM");

    // removing a bill writes its history and frees it
    sink.answerYes();
    // The removal works on the current row, so the cursor is put on bill 3 first.
    ASSERT_TRUE(tela->ClientDataSet_ViagemManifestoConhecimento->locate(QStringLiteral("Controle"), QStringLiteral("000000000003")));
    tela->RetiraConhecimento();
    EXPECT_EQ(embarque(3), "AGUARDANDO EMBARQUE");
    EXPECT_EQ(texto(QStringLiteral("SELECT Historico FROM ConhecimentoHistoricoNova WHERE Controle='000000000003'")),
              QString::fromUtf8("CT-e foi Excluido na Viagem nº 01-00000001 / Manifesto nº 00000002 e Disponibilizado para Embarque "
                                "Novamente."));
    EXPECT_EQ(tela->Label_TotalDeCtrc->text(), "1");

    // deleting the manifest writes the line on its remaining bill and frees it
    sink.answerYes();
    // Deletes the current manifest, still the "E/C" one, with bill 2 on it.
    tela->ExcluiManifesto();
    EXPECT_EQ(embarque(2), "AGUARDANDO EMBARQUE");
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova WHERE Controle='000000000002' AND Usuario='MASTER' "
                                   "AND Historico LIKE 'Manifesto Excluido%'")),
              1);
    // The "VIA" manifest with bill 1 is left for the cancellation below.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifesto")), 1);

    // the trip cancelled: the remaining bill is free and the trip reloaded
    sink.clear();
    sink.answerYes();
    tela->CancelarViagem();
    EXPECT_TRUE(sink.texts().contains(QStringLiteral("Viagem Cancelada!")));
    EXPECT_EQ(embarque(1), "AGUARDANDO EMBARQUE");
    // A cancelled trip stays in the table with its manifest and bills, unlike a deleted one; only
    // the boarding rows are released.
    EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "Situacao"), "CANCELADO");
    // the reloaded trip shows its manifest's bills again
    EXPECT_EQ(tela->ClientDataSet_ViagemManifestoConhecimento->recordCount(), 1);
    EXPECT_EQ(tela->Label_TotalDeCtrc->text(), "1");
    EXPECT_FALSE(tela->BitBtn_CancelarViagem->isEnabled());
    // a second cancellation answers false: nothing shown
    sink.clear();
    // The button is disabled by now, so the handler is called directly to reach the server a
    // second time.
    sink.answerYes();
    tela->CancelarViagem();
    // The question is the only text: neither the success message nor an error follows it.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Deseja realmente cancelar essa viagem?")});
}

TEST_F(TelaDeViagem, deletingATripWithAContractIsRefusedAndWithoutOneFreesEverything)
{
    viagemNova();
    manifestoNovo("VIA", "02");
    carrega(1);
    // The contract is written to the table only, and the screen still holds the trip as it was
    // loaded. The refusal names the contract, so the deletion goes by what is stored.
    exec("UPDATE Viagem SET FilialContrato='01', ControleContrato='000000000044'");
    sink.clear();
    tela->Deletar();
    // The expected text is built by the rule's own function, so the test checks when it is given
    // and with which contract, not its wording. No question is asked before it.
    EXPECT_EQ(sink.texts(), QStringList{manifests::recusaViagemComContrato(QStringLiteral("01"), QStringLiteral("000000000044"))});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Viagem")), 1);
    exec("UPDATE Viagem SET FilialContrato=NULL, ControleContrato=NULL");
    sink.clear();
    sink.answerYes();
    tela->Deletar();
    // Unlike the cancellation, this removes the trip itself. The history line of its bill names
    // the trip and no manifest.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Viagem")), 0);
    EXPECT_EQ(embarque(1), "AGUARDANDO EMBARQUE");
    EXPECT_EQ(texto(QStringLiteral("SELECT Historico FROM ConhecimentoHistoricoNova WHERE Controle='000000000001'")),
              QString::fromUtf8("Viagem Excluída - CT-e foi Excluido na Viagem nº 01-00000001 e Disponibilizado para Embarque Novamente."));
}

TEST_F(TelaDeViagem, aManifestWithoutBillsIsDeletedWithAnEmptyHistoryText)
{
    viagemNova();
    manifestoNovo("VIA", "02");
    sink.answerYes();
    tela->ExcluiManifesto();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifesto")), 0);
    // History lines are written on bills, so a manifest with none leaves nothing in the table.
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoHistoricoNova")), 0);
}

TEST_F(TelaDeViagem, offRouteNeedsACityAndAnUnknownPartnerIsRefused)
{
    viagemNova();
    // Unlike other destinations, leaving "99" does not store the manifest: the row stays in Insert
    // and the panel for the city opens.
    manifestoNovo("VIA", "99");
    EXPECT_FALSE(tela->Panel_Cidade->isHidden());
    EXPECT_EQ(tela->ClientDataSet_ViagemManifesto->state(), data::DataSetState::Insert);
    EXPECT_GT(tela->ComboBox_Uf->count(), 0);
    sink.clear();
    tela->CidadeDestinoExit();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Quando a Filial Destino é Fora de Rota é preciso Digitar uma Cidade de Destino!")});
    // Drops the manifest still waiting for its city, so the next one starts from a new row.
    tela->Cancelar();

    tela->NovoManifesto();
    define(tela->ClientDataSet_ViagemManifesto, "Serie", "PAR");
    tela->SerieChange();
    EXPECT_FALSE(tela->Panel_Parceiro->isHidden());
    // The partner series fills in the destination itself, with the session's own branch; what is
    // left to enter is the partner's CNPJ.
    EXPECT_EQ(campo(tela->ClientDataSet_ViagemManifesto, "FilialDestino"), "01");
    define(tela->ClientDataSet_ViagemManifesto, "ParceiroFilialDestino", "99.888.777/0001-66");
    sink.clear();
    tela->ParceiroExit();
    // Exactly one message, and as a warning: the text alone would not show which icon it came
    // with.
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages.first().text, QString::fromUtf8("Parceria não encontrada! Informe outro Cnpj!"));
    EXPECT_EQ(sink.messages.first().icon, ui::MessageIcon::Warning);
}

TEST_F(TelaDeViagem, observationLinesAreDeletedOnlyWhileTheTripAwaitsRelease)
{
    tela->Novo();
    define(tela->ClientDataSet_Viagem, "Placa", "VGM-1001");
    tela->PlacaExit();
    tela->ClientDataSet_ViagemObservacao->append();
    define(tela->ClientDataSet_ViagemObservacao, "Observacao", "linha");
    tela->Confirmar();
    exec("UPDATE Viagem SET Situacao='VIAGEM LIBERADA'");
    // The situation was changed in the table, so the trip is loaded again before the guard is
    // tried; the same is done further down when it is set back.
    tela->CarregaViagem(QStringLiteral("01"), QStringLiteral("00000001"));
    sink.clear();
    tela->ExcluiObservacao();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Linha de Observação não pode ser excluido desta Viagem!")});
    exec("UPDATE Viagem SET Situacao='AGUARDANDO LIBERACAO'");
    tela->CarregaViagem(QStringLiteral("01"), QStringLiteral("00000001"));
    sink.clear();
    sink.answerYes();
    tela->ExcluiObservacao();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Confirma a exclusão desta linha de Obeservação?")});
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemObservacao")), 0);
}

TEST_F(TelaDeViagem, productsAreSearchedByParameterAndChecked)
{
    // The descriptions differ only after "100". If the typed "%" acted as a wildcard, the search
    // for "100%" would find both products and not just VG0001.
    exec("INSERT INTO CheckListProduto (CodigoDoProduto, Descricao, Valor) VALUES ('VG0001', 'LONA 100%', 5), ('VG0002', 'LONA 1000', 6)");
    exec("INSERT INTO CHECKLISTPRODUTOESTOQUE (CodigoDoProduto, Filial, Saldo) VALUES ('VG0001', '01', 3)");
    viagemNova();
    manifestoNovo("VIA", "02");
    tela->ComboBox_TipoProduto->setCurrentIndex(1);
    tela->Edit_Produto->setText(QStringLiteral("100%"));
    // Typed before the search on purpose, to show that the search wipes it.
    tela->Edit_Quantidade->setText(QStringLiteral("5"));
    // Incluir with text typed and nothing searched yet runs the search first
    sink.clear();
    tela->IncluirProduto();
    EXPECT_EQ(tela->ClientDataSet_PesquisaProduto->recordCount(), 1);
    EXPECT_EQ(tela->Label_Saldo->text(), "3,00");
    // the search put the quantity back to 0, which the checks refuse
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages.first().text.startsWith(QString::fromUtf8("Quantidade inválida!")));
    sink.clear();
    // More than the three in stock, so it is refused with the same opening words as a quantity of
    // zero.
    tela->Edit_Quantidade->setText(QStringLiteral("4"));
    tela->IncluirProduto();
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages.first().text.startsWith(QString::fromUtf8("Quantidade inválida!")));
    // Within the stock of three: the product goes on the manifest with the situation "EM ABERTO".
    tela->Edit_Quantidade->setText(QStringLiteral("2"));
    tela->IncluirProduto();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoProduto WHERE CodigoDoProduto='VG0001' AND Situacao='EM ABERTO'")), 1);
    sink.clear();
    // The same product a second time is refused, so a manifest lists each product once.
    tela->IncluirProduto();
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages.first().text.startsWith(QString::fromUtf8("Esse produto já consta neste manifesto!")));
}

TEST_F(TelaDeViagem, detailsDialogTotalsColoursAndPagerFollowingItsOpener)
{
    exec("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES ('11.111.111/0001-11', 'ALFA LTDA')");
    // Bill 1 has two invoices from the registered client and one from a CNPJ that is not
    // registered, with figures large enough to show up in the totals if it were counted. Bill 2
    // has one, for the pager to move to.
    exec("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, Peso, "
         "ValorDaNota) VALUES ('01', '000000000001', '11.111.111/0001-11', '00000011', '1', '01', 2, 1234.5, 100.25), "
         "('01', '000000000001', '11.111.111/0001-11', '00000012', '1', '01', 3, 10, 50), "
         "('01', '000000000001', '55.555.555/0001-55', '00000013', '1', '01', 9, 99, 99), "
         "('01', '000000000002', '11.111.111/0001-11', '00000021', '1', '01', 1, 1, 1)");
    viagemNova();
    manifestoNovo("VIA", "02");
    carrega(1);
    carrega(2);
    ClientDataSet *contas = tela->ClientDataSet_ViagemManifestoConhecimento;
    contas->first();
    // The dialog shares the opener's dataset and keeps no copy, so moving its pager also moves the
    // current bill on the screen.
    manifests::TForm_DetalhesNF d(contas, nullptr);
    d.AbreNotas(QStringLiteral("01"), QStringLiteral("000000000001"));
    // the invoice whose issuer is no client is not listed
    EXPECT_EQ(d.ClientDataSet_Notas->recordCount(), 2);
    // 1234.5 + 10 is 1.244,500 in weight, 2 + 3 makes 5 volumes and 100.25 + 50 makes 150,25. The
    // invoice left out would have added 99 to the weight and value and 9 to the volumes.
    EXPECT_EQ(d.Label_TotalPeso->text(), "1.244,500");
    EXPECT_EQ(d.Label_TotalVolumes->text(), "5");
    EXPECT_EQ(d.Label_TotalValorDaNota->text(), "150,25");
    const QColor janela(Qt::white);
    // Rows are counted from 1: odd ones are grey, even ones keep the window's colour.
    EXPECT_EQ(manifests::TForm_DetalhesNF::corDaLinha(1, janela), QColor(0xE9, 0xE9, 0xE9));
    EXPECT_EQ(manifests::TForm_DetalhesNF::corDaLinha(2, janela), janela);
    EXPECT_EQ(manifests::TForm_DetalhesNF::corDaLinha(3, janela), QColor(0xE9, 0xE9, 0xE9));
    // the pager moves the opener's list and shows the bill now current there
    d.DBNavigator_Paginar->click(ui::DataNavigator::Next);
    EXPECT_EQ(campo(contas, "Controle"), "000000000002");
    EXPECT_EQ(d.ClientDataSet_Notas->recordCount(), 1);
    EXPECT_EQ(d.Label_TotalVolumes->text(), "1");
    // without an opener's list the pager stays inactive
    manifests::TForm_DetalhesNF sozinho(nullptr, nullptr);
    EXPECT_FALSE(sozinho.DBNavigator_Paginar->isEnabled());

    // the screen gives it its title before showing it
    QString titulo;
    // Runs in place of the modal loop, which would otherwise wait for a user. It notes the title
    // and closes the dialog as rejected.
    ui::ScopedModalRunner runner([&](QDialog &dlg) {
        titulo = dlg.windowTitle();
        return int(QDialog::Rejected);
    });
    // The pager above left the shared list on bill 2, so it is moved back before the screen opens
    // its own dialog.
    contas->first();
    tela->DetalhesDoConhecimento();
    EXPECT_EQ(titulo, QStringLiteral("Viagem [01] 00000001- Manifesto  => Manifesto [VIA] 00000001"));
}

} // namespace

namespace {

TEST_F(TelaDeViagem, weightCorrectionAtItsInstallationsChangesTheBillNotTheManifestRow)
{
    // The company name and the check-list switch are read when the screen is built, so the
    // fixture's screen is replaced. TearDown deletes the new one.
    delete tela;
    shell::Config().NomeFantasia = QStringLiteral("ZNQ");
    shell::Config().ForcarCheckListSim = false;
    tela = new TForm_EmissaoDemanifesto;
    EXPECT_FALSE(tela->CheckBox_AlterarPeso->isHidden());
    EXPECT_FALSE(tela->PageControl_Documentos->isTabVisible(1));   // products only with the branch's check-list
    viagemNova();
    manifestoNovo("VIA", "02");
    // Bill 2 weighs 20; the manifest row takes this figure when the bill is loaded.
    carrega(2);
    tela->Edit_NovoPeso->setText(QStringLiteral("25,5"));
    tela->Edit_NovoPesoCubado->setText(QStringLiteral("30"));
    sink.clear();
    tela->AlterarPeso();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Peso alterado com sucesso!")});
    // 25.5 proves that the comma was read as the decimal sign.
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT Peso FROM CONHECIMENTO WHERE Controle='000000000002'")).toDouble(), 25.5);
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT PesoCubado FROM CONHECIMENTO WHERE Controle='000000000002'")).toDouble(), 30.0);
    // The manifest keeps the weight the bill had when it was loaded; only the bill itself was
    // corrected.
    EXPECT_DOUBLE_EQ(c->scalar(QStringLiteral("SELECT Peso FROM ViagemManifestoConhecimento")).toDouble(), 20.0);
    // a bill no longer there is reported, not passed over as done
    exec("UPDATE ConhecimentoAEmbarcar SET Situacao='AGUARDANDO EMBARQUE'");
    exec("DELETE FROM ViagemManifestoConhecimento");
    // The row on the screen outlives the deleted bill, so the correction is still tried and
    // changes nothing in the table.
    exec("DELETE FROM CONHECIMENTO WHERE Controle='000000000002'");
    sink.clear();
    tela->AlterarPeso();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Conhecimento não Encontrado")});
}

} // namespace

namespace {

TEST_F(TelaDeViagem, theVehicleLookUpPutsASavedTripIntoEditOnlyWhileItAwaitsRelease)
{
    viagemNova();
    // On a stored trip the plate cannot be typed over, but the search stays open: it is the way
    // back into edit.
    EXPECT_FALSE(tela->DBEdit_Placa->isEnabled());
    EXPECT_TRUE(tela->BitBtn_PesquisaPlaca->isEnabled());
    QString escolhida;
    // Stands in for the look-up window. Leaving both arguments untouched is how a cancelled
    // look-up is told from a choice.
    tela->pesquisaVeiculo = [&](QString &nome, QString &placa) {
        if (!escolhida.isEmpty()) {
            nome = QStringLiteral("JOAO MOTORISTA");
            placa = escolhida;
        }
    };
    // a cancelled look-up leaves the trip as it was
    tela->PesquisaPlacaClick(false);
    EXPECT_FALSE(tela->ClientDataSet_Viagem->isEditing());
    escolhida = QStringLiteral("VGM-4001");
    // The argument picks the field: true fills the second plate, false the first. Choosing a
    // vehicle puts the stored trip back into edit.
    tela->PesquisaPlacaClick(true);
    EXPECT_TRUE(tela->ClientDataSet_Viagem->isEditing());
    EXPECT_TRUE(tela->DBEdit_Placa->isEnabled());
    EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "SegundaPlaca"), "VGM-4001");
    tela->Confirmar();
    EXPECT_EQ(texto(QStringLiteral("SELECT SegundaPlaca FROM Viagem")), "VGM-4001");
    // a released trip is no longer changed
    exec("UPDATE Viagem SET Situacao='VIAGEM LIBERADA'");
    tela->CarregaViagem(QStringLiteral("01"), QStringLiteral("00000001"));
    sink.clear();
    // Refused although escolhida still holds a valid plate, so the situation decides here and not
    // the choice.
    tela->PesquisaPlacaClick(false);
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Viagem não pode mais ser Alterada!")});
    EXPECT_FALSE(tela->ClientDataSet_Viagem->isEditing());
}

} // namespace

namespace {

// A picked plate must pass the same checks as a typed one and bring in the same people. Without
// that, the trip would be stored with a plate but no driver or owner.
TEST_F(TelaDeViagem, aPlatePickedWithTheSearchKeepsTheTripsDriverAndOwnerAsATypedOneDoes)
{
    QString escolhida;
    tela->pesquisaVeiculo = [&](QString &nome, QString &placa) {
        nome = QStringLiteral("JOAO MOTORISTA");
        placa = escolhida;
    };
    // guardada marks the plate that goes on to be stored; for the refused ones the message alone
    // is checked.
    struct Caso { const char *placa, *mensagem; bool guardada; };
    const Caso casos[] = {
        {"VGM-2001", "Veiculo INATIVO. Selecione um veículo ativo para Continuar.", false},
        {"VGM-3002", "CPF/CNPJ do Proprietário 888.888.888-88 não esta cadastrado!", false},
        {"VGM-1001", nullptr, true},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.placa);
        tela->Cancelar();
        tela->Novo();
        sink.clear();
        escolhida = QLatin1String(k.placa);
        tela->PesquisaPlacaClick(false);
        // Checked right after the look-up, with no PlacaExit called here: the search has to run
        // the vehicle's checks by itself.
        EXPECT_EQ(sink.texts(), k.mensagem ? QStringList{QString::fromUtf8(k.mensagem)} : QStringList{});
        if (!k.guardada)
            continue;
        EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "Motorista"), "101.202.303-01");
        EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "Proprietario"), "404.505.606-02");
        tela->Confirmar();
        // Read from the table as well, since a value shown on the screen could still be missing
        // from the stored trip.
        EXPECT_EQ(texto(QStringLiteral("SELECT Motorista FROM Viagem WHERE Placa='VGM-1001'")), "101.202.303-01");
        EXPECT_EQ(texto(QStringLiteral("SELECT Proprietario FROM Viagem WHERE Placa='VGM-1001'")), "404.505.606-02");
    }
}

TEST_F(TelaDeViagem, platesAreTypedInTheOldAndTheMercosulFormAndFoundWithTheirPeople)
{
    // A plate of the newer form is stored without a hyphen, while the fixture's plates have one.
    exec("INSERT INTO Veiculo (Placa, Motorista, Proprietario, VeiculoAtivo) VALUES "
         "('VGM2E01', '101.202.303-01', '404.505.606-02', 'SIM')");
    // what the plate fields' mask keeps of what is typed
    const ui::EditMask &mascara = tela->DBEdit_Placa->editMask();
    // Each case follows a plate through three stages: as typed, as the mask hands it to the field,
    // and as PlacaExit leaves it. "vgm1001_" becomes VGM1001 and then VGM-1001, as its vehicle is
    // stored; VGM2E01 gets no hyphen.
    const struct { const char *digitado, *doCampo, *guardado; } casos[] = {
        {"vgm2e01_", "VGM2E01", "VGM2E01"}, {"vgm-1001", "VGM-1001", "VGM-1001"}, {"vgm1001_", "VGM1001", "VGM-1001"}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.digitado);
        // The mask turns the letters into capitals and drops the "_" of the unused place.
        const QString doCampo = mascara.valueFromDisplay(QLatin1String(k.digitado));
        EXPECT_EQ(doCampo.trimmed(), QLatin1String(k.doCampo));
        tela->Cancelar();
        tela->Novo();
        sink.clear();
        define(tela->ClientDataSet_Viagem, "Placa", doCampo);
        tela->PlacaExit();
        EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
        EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "Placa"), QLatin1String(k.guardado));
        EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "Motorista"), "101.202.303-01");
        EXPECT_EQ(campo(tela->ClientDataSet_Viagem, "Proprietario"), "404.505.606-02");
    }
}

TEST_F(TelaDeViagem, cancellingFollowsTheSearchRowsSituation)
{
    // The trips are written straight to the table, with a driver and a date inside the period, so
    // that the search lists them in situations that the screen would take many steps to reach.
    exec("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Motorista, Emissao, Situacao) VALUES "
         "('01', '00000071', 'VGM-1001', '101.202.303-01', '2026-06-15 00:00:00', 'CANCELADO'), "
         "('01', '00000072', 'VGM-1001', '101.202.303-01', '2026-06-15 00:00:00', 'AGUARDANDO LIBERACAO'), "
         "('01', '00000073', 'VGM-1001', '101.202.303-01', '2026-06-15 00:00:00', 'VIAGEM RECEBIDA')");
    tela->ComboBox_Pesquisa->setCurrentIndex(4);
    tela->DateEdit_Inicio->setDate(QDate(2026, 6, 1));
    tela->DateEdit_Fim->setDate(QDate(2026, 6, 30));
    tela->Pesquisar();
    ASSERT_EQ(tela->ClientDataSet_Consulta->recordCount(), 3);
    for (const auto &[numero, pode] : {std::pair{"00000071", false}, {"00000072", true}, {"00000073", false}}) {
        // Moving the cursor is enough: the button is expected to change with the row, before any
        // trip is opened.
        ASSERT_TRUE(tela->ClientDataSet_Consulta->locate(QStringLiteral("NumeroDaViagem"), QLatin1String(numero)));
        EXPECT_EQ(tela->BitBtn_CancelarViagem->isEnabled(), pode) << numero;
    }
}

} // namespace

namespace {

// Covers the two other ways of finding a bill. Each has its own panel, and choosing one hides the
// others, so AcessoChange is called after each change of the list.
TEST_F(TelaDeViagem, billsAreFoundByBarCodeAndByAccessKeyToo)
{
    exec("UPDATE CONHECIMENTO SET DACTE='35260611222333000162570010000001031000001030' WHERE Controle='000000000003'");
    viagemNova();
    manifestoNovo("VIA", "02");
    tela->ComboBox_Acesso->setCurrentIndex(1);
    tela->AcessoChange();
    EXPECT_FALSE(tela->Panel_CodigoDeBarras->isHidden());
    EXPECT_TRUE(tela->Panel_CTe->isHidden());
    // Fourteen digits: the branch 01 followed by the twelve-digit control number of bill 2.
    tela->Edit_CodigoDeBarras->setText(QStringLiteral("01000000000002"));
    tela->IncluirConhecimento();
    tela->ComboBox_Acesso->setCurrentIndex(2);
    tela->AcessoChange();
    // The key that was given to bill 3 at the top of the test.
    tela->Edit_Dacte->setText(QStringLiteral("35260611222333000162570010000001031000001030"));
    tela->IncluirConhecimento();
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento WHERE Controle IN ('000000000002', "
                                   "'000000000003')")),
              2);
    sink.clear();
    tela->Edit_Dacte->setText(QStringLiteral("99999"));
    tela->IncluirConhecimento();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Conhecimento não Encontrado")});
}

} // namespace

namespace {

// "Imprimir" previews the current manifest's internal manifest with its freight.
TEST_F(TelaDeViagem, imprimirPreviewsTheCurrentManifest)
{
    viagemNova();
    manifestoNovo("VIA", "02");
    carrega(1);
    carrega(2);
    QList<print::PageDocument> previas;
    // The hook collects previews in a local list, so the earlier one is put back right after the
    // click and before any ASSERT can leave the test.
    const auto anterior = print::setPagePreviewHook([&previas](const print::PageDocument &d) { previas.append(d); });
    sink.clear();
    // Goes through the button and not the handler, so the button also has to be enabled by now;
    // click() does nothing on a disabled one.
    tela->BitBtn_Imprimir->click();
    print::setPagePreviewHook(anterior);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    ASSERT_EQ(previas.size(), 1);
    EXPECT_EQ(previas[0].setup.title, "Manifesto Interno de Viagem 00000001");
    const print::PageItem *totais = previas[0].pages[0].find(QStringLiteral("Totais"));
    // Checked before use, since a missing item would otherwise be read through a null pointer.
    ASSERT_TRUE(totais);
    EXPECT_EQ(totais->text, "TOTAIS -> 2 CTe(s) 0 NFe(e)");
    const print::PageItem *peso = previas[0].pages[0].find(QStringLiteral("TotalPeso"));
    ASSERT_TRUE(peso);
    // Bills 1 and 2 weigh 10 and 20, and each has a freight of 100, hence the "200,00" further
    // down.
    EXPECT_EQ(peso->text, "30,000");
    const print::PageItem *frete = previas[0].pages[0].find(QStringLiteral("TotalFrete"));
    ASSERT_TRUE(frete);
    EXPECT_EQ(frete->text, "200,00");
}

// Another workstation takes the bill while this one waits on the route question.
class SinkComOutraEstacao : public ui::RecordingMessageSink {
public:
    // What the other workstation does. A test sets it before the action and has to set it again
    // for each further question.
    std::function<void()> aoPerguntar;
    ui::MessageResult show(const ui::Message &m) override
    {
        // Runs before the answer is given, so the table has already changed when the screen
        // carries on. std::exchange empties the callback first, so it works for one question only;
        // messages without Yes and No leave it waiting.
        if (m.buttons == ui::MessageButtons::YesNo && aoPerguntar)
            std::exchange(aoPerguntar, {})();
        return ui::RecordingMessageSink::show(m);
    }
};

TEST_F(TelaDeViagem, loadingABillChecksItsBoardingStateBranchAndInsuredLimit)
{
    // The limit is read when the screen is built, so the screen is replaced after this update, as
    // the check of LimiteSegurado shows.
    exec("UPDATE Filial SET LimiteEmbarqueSeguro=1500 WHERE Filial='01'");
    delete tela;
    tela = new TForm_EmissaoDemanifesto;
    tela->TodasAsSeries = true;
    EXPECT_DOUBLE_EQ(tela->LimiteSegurado, 1500);
    viagemNova();
    manifestoNovo("VIA", "02");

    // delivered: refused with its situation, nothing posted
    exec("UPDATE ConhecimentoAEmbarcar SET Situacao='BAIXADO' WHERE Controle='000000000003'");
    sink.clear();
    carrega(3);
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Conhecimento Indisponível para Embarque!!! A Situação atual do CTRC é BAIXADO")});
    // The refused bill must not linger in the dataset either, where a later save could send it.
    EXPECT_EQ(tela->ClientDataSet_ViagemManifestoConhecimento->recordCount(), 0);

    // at another branch: refused here, loaded at the installations that allow it
    exec("UPDATE ConhecimentoAEmbarcar SET FilialAtual='03' WHERE Controle='000000000002'");
    sink.clear();
    carrega(2);
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Conhecimento não Pertence a esta Filial...")});

    // no boarding row: made available at the session's branch and loaded in the same action
    exec("DELETE FROM ConhecimentoAEmbarcar WHERE Controle='000000000001'");
    sink.clear();
    // Queued before the load. A "Yes" both creates the boarding row at the session's branch and
    // puts the bill on the manifest.
    sink.answerYes();
    carrega(1);
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Este Conhecimento não esta mais Disponível para Entrega\n"
                                                          "Deseja torna-lo Disponível e Incluir nesta Viagem?")});
    EXPECT_EQ(embarque(1), "EM VIAGEM");
    EXPECT_EQ(texto(QStringLiteral("SELECT FilialAtual FROM ConhecimentoAEmbarcar WHERE Controle='000000000001'")), "01");
    EXPECT_EQ(tela->Label_TotalValorDaNota->text(), "1.000,00");
    // The typed "101" was filled up to eight digits on the way.
    EXPECT_EQ(tela->Edit_Numero->text(), "00000101");

    // The screen is not rebuilt here, so this rule reads the company name at the time of loading.
    // Under this name the bill that stands at branch 03 is accepted.
    shell::Config().NomeFantasia = QStringLiteral("STEVIRA");
    sink.clear();
    carrega(2);
    // the manifest held 1000 before this bill: no notice; the one that crossed gets it next time
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(embarque(2), "EM VIAGEM");
    // A bill awaiting delivery can be loaded as well, unlike the one marked "BAIXADO" above.
    exec("UPDATE ConhecimentoAEmbarcar SET Situacao='AGUARDANDO ENTREGA' WHERE Controle='000000000003'");
    sink.clear();
    carrega(3);
    // The limit is compared with what the manifest held before the bill: 1000 for bill 2, which is
    // under 1500, and 2000 for bill 3, which is over. It is a notice and no refusal: the count
    // goes on to 3.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Limite valor Segurado ultrapassou o valor de R$ 1500,00")});
    EXPECT_EQ(tela->Label_TotalDeCtrc->text(), "3");
    shell::Config().NomeFantasia = QStringLiteral("DEMONSTRACAO");

    // a number that is not one is refused on leaving the edit
    sink.clear();
    tela->Edit_Numero->setText(QStringLiteral("1A"));
    tela->NumeroExit();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Digite apenas Numero para este Campo!")});
    tela->Edit_Numero->setText(QStringLiteral("7"));
    tela->NumeroExit();
    EXPECT_EQ(tela->Edit_Numero->text(), "00000007");
}

// The screen finds the bill free when it looks, but another manifest takes it before the row is
// sent. The server has to check once more and refuse, leaving the other manifest's claim as it is.
TEST_F(TelaDeViagem, aBillTakenByAnotherWorkstationMeanwhileIsRefusedByTheServer)
{
    // Takes the messages in place of the fixture's sink for the rest of this test.
    SinkComOutraEstacao outra;
    QStringList recusas;
    // The refusal arrives as a reconcile error and not as a message, so it is caught here. Cancel
    // gives up the refused row. The handler is shared by all datasets and refers to a local list,
    // so it is taken out again after the load.
    ClientDataSet::setDefaultReconcileHandler([&recusas](data::ReconcileEvent &e) {
        recusas.append(e.error.message);
        return data::ReconcileAction::Cancel;
    });
    viagemNova();
    manifestoNovo("VIA", "03");
    // the bill goes to 02: the route question comes, and meanwhile another manifest takes it
    outra.aoPerguntar = [this] {
        exec("UPDATE ConhecimentoAEmbarcar SET Situacao='EM VIAGEM', Filial='01', Serie='VIA', Numero='00000077' "
             "WHERE Controle='000000000001'");
    };
    outra.answerYes();
    carrega(1);
    ClientDataSet::setDefaultReconcileHandler({});
    // The route question and nothing else: the screen's own checks had passed.
    EXPECT_EQ(outra.texts().size(), 1) << outra.texts().join(u'|').toStdString();
    ASSERT_EQ(recusas.size(), 1);
    EXPECT_TRUE(recusas.first().contains(QLatin1String("EM VIAGEM no Manifesto VIA 01-00000077"))) << recusas.first().toStdString();
    // The bill is gone from both the screen and the table, so no half-loaded row is left.
    EXPECT_EQ(tela->ClientDataSet_ViagemManifestoConhecimento->recordCount(), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM ViagemManifestoConhecimento")), 0);
    EXPECT_EQ(texto(QStringLiteral("SELECT Numero FROM ConhecimentoAEmbarcar WHERE Controle='000000000001'")), "00000077");
    // with the manifest's trip stored, the server's refusal names the trip too
    exec("INSERT INTO Viagem (Filial, NumeroDaViagem, Situacao) VALUES ('01', '00000070', 'AGUARDANDO LIBERACAO')");
    exec("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) VALUES ('01', '00000070', 'MDFe', "
         "'00000078', '02')");
    // Releases the bill from the first round, so that the screen's own check lets it through
    // again.
    exec("UPDATE ConhecimentoAEmbarcar SET Situacao='AGUARDANDO EMBARQUE', Filial=NULL, Serie=NULL, Numero=NULL "
         "WHERE Controle='000000000001'");
    recusas.clear();
    // Set a second time because it was taken out after the first load.
    ClientDataSet::setDefaultReconcileHandler([&recusas](data::ReconcileEvent &e) {
        recusas.append(e.error.message);
        return data::ReconcileAction::Cancel;
    });
    // The callback was used up by the first question. This time the claim names a manifest stored
    // with its trip, so the server can tell the trip number; for 00000077 there was no such row.
    outra.aoPerguntar = [this] {
        exec("UPDATE ConhecimentoAEmbarcar SET Situacao='EM VIAGEM', Filial='01', Serie='MDFe', Numero='00000078' "
             "WHERE Controle='000000000001'");
    };
    outra.answerYes();
    carrega(1);
    ClientDataSet::setDefaultReconcileHandler({});
    ASSERT_EQ(recusas.size(), 1);
    EXPECT_TRUE(recusas.first().contains(QString::fromUtf8("EM VIAGEM no Manifesto MDFe 01-00000078 da Viagem 00000070\n"
                                                           "O MDF-e deste Manifesto é enviado na tela \"Envio de MDF-e (Sefaz)\".")))
        << recusas.first().toStdString();
}

TEST_F(TelaDeViagem, billsAreLoadedByOneOfTheirInvoices)
{
    exec("INSERT INTO Cliente (Cnpj, RazaoSocial) VALUES ('11.111.111/0001-11', 'EMITENTE UM'), "
         "('22.222.222/0001-22', 'EMITENTE DOIS')");
    // Number 5001 belongs to one bill. 5002 was issued by two clients, for bills 2 and 3, so the
    // number alone cannot tell which is meant.
    const char *const notas[][3] = {{"000000000001", "11.111.111/0001-11", "5001"},
                                    {"000000000002", "11.111.111/0001-11", "5002"},
                                    {"000000000003", "22.222.222/0001-22", "5002"}};
    for (const auto &n : notas)
        c->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                               "Volumes, Peso, ValorDaNota) VALUES ('01', :C, :J, :N, '1', '01', 1, 5, 500)"),
                {pt("C", QLatin1String(n[0])), pt("J", QLatin1String(n[1])), pt("N", QLatin1String(n[2]))});
    viagemNova();
    manifestoNovo("VIA", "02");
    EXPECT_TRUE(tela->Panel_NotaFiscal->isHidden());
    // one invoice: its bill goes on the manifest
    tela->Edit_NotaFiscal->setText(QStringLiteral("5001"));
    sink.clear();
    // With a single match the bill is loaded at once, and no CNPJ is asked for.
    tela->PesquisarNota();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(embarque(1), "EM VIAGEM");
    // the same again: already here (the bill is on a trip now: no longer waiting anywhere)
    sink.clear();
    tela->PesquisarNota();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Nota Fiscal não disponivel para embarque!")});
    // two issuers: the CNPJ is asked for, then narrows the look-up
    tela->Edit_NotaFiscal->setText(QStringLiteral("5002"));
    sink.clear();
    // Loads nothing yet: it only shows the field for the CNPJ. The second call, with the field
    // filled in, does the loading.
    tela->PesquisarNota();
    EXPECT_TRUE(sink.texts().isEmpty());
    EXPECT_FALSE(tela->MaskEdit_CnpjNota->isHidden());
    tela->MaskEdit_CnpjNota->setText(QStringLiteral("22.222.222/0001-22"));
    tela->PesquisarNota();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(embarque(3), "EM VIAGEM");
    // The other bill with the same invoice number must stay untouched.
    EXPECT_EQ(embarque(2), "AGUARDANDO EMBARQUE");
    EXPECT_TRUE(tela->MaskEdit_CnpjNota->isHidden());
    // at another branch
    exec("UPDATE ConhecimentoAEmbarcar SET FilialAtual='03' WHERE Controle='000000000002'");
    sink.clear();
    // The number is still 5002. Bill 3 is on the trip by now, so the search leads to bill 2 alone
    // and no CNPJ is needed; it is refused for its branch.
    tela->PesquisarNota();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Essa Nota Fiscal não pertence à essa filial. Ela pertence à filial 03, "
                                                          "verifique!")});
    // a released trip takes no more invoices
    exec("UPDATE Viagem SET Situacao='VIAGEM LIBERADA'");
    // Loaded again so that the screen knows the new situation. Its check comes first: the message
    // speaks of the released trip and no longer of the invoice's branch.
    tela->CarregaViagem(QStringLiteral("01"), QStringLiteral("00000001"));
    sink.clear();
    tela->PesquisarNota();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não é mais possível Incluir Notas nesta Viagem \n"
                                                          "Viagem com a Situação VIAGEM LIBERADA")});
}

} // namespace
