// The manifest by sector against the in-process server on the demo database: a saved manifest
// readable by branch and number, a sector taken bill by bill with only the server's accepted
// bills counted and the refused ones listed, the add button's refusal before saving, and the
// print refusals and the mark made only after a real print.
#include "manifests/GeracaoDeManifestoPorGrupo.h"
#include "manifests/Instalacao.h"
#include "manifests/tests/SessaoDasTelas.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Pairs a placeholder name with its value for the queries below: the name is given without the
// colon, so "M" fills :M.
data::Param pGrupo(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }
// Zero-pads the bill number to the 12 digits stored in Controle: 2 becomes "000000000002", and its
// last 8 digits, "00000002", serve as the Conhecimento number. Rows, updates and message checks
// all build the number here, so they stay in step.
QString controleDoSetor(int n) { return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')); }

// SetUp configures this shipper on the screen and gives it to bills 1 to 3. Bill 4 carries another
// one, so it must stay out of the sector totals.
constexpr auto Remetente = "44.555.666/0001-77";

// Gives every test the same four bills, one vehicle with its driver, one print layout and a form
// already set to destination 02 and series SET. The tests drive the form's methods directly, then
// compare its widgets with the rows in the database.
class ManifestoPorGrupoTela : public manifests::test::SessaoDasTelas {
protected:
    void SetUp() override
    {
        // The session opens before any statement runs. Its day is the one the saving test expects
        // in Edit_Data, as 17/12/2026.
        abreSessao(QDateTime(QDate(2026, 12, 17), QTime(8, 0)));
        manifests::instalacao::defineCnpjDoRemetenteDoManifestoPorGrupo(QLatin1String(Remetente));
        c->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        c->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('555.444.333-22', 'PEDRO DO SETOR')"));
        c->exec(QStringLiteral("INSERT INTO Veiculo (Placa, Motorista, Proprietario) VALUES ('SET-4321', '555.444.333-22', "
                               "'555.444.333-22')"));
        // Any existing row for this branch, form type and series goes first, so that code 0007 is
        // the one the printing test finds.
        c->exec(QStringLiteral("DELETE FROM FormularioSerieFilial WHERE TipoDeFormulario='MANIFESTO DE VIAGEM' AND Filial='01' "
                               "AND Serie='VIA'"));
        c->exec(QStringLiteral("INSERT INTO FormularioSerieFilial (Filial, TipoDeFormulario, Serie, CodigoDoFormulario, Descricao) "
                               "VALUES ('01', 'MANIFESTO DE VIAGEM', 'VIA', '0007', 'MANIFESTO')"));
        // The series list must be in place before the form is built, because the combo is searched
        // for SET right after construction.
        c->exec(QStringLiteral("DELETE FROM ConhecimentoSerie"));
        c->exec(QStringLiteral("INSERT INTO ConhecimentoSerie (Sequencia, SerieDoConhecimento) VALUES (1, 'UNI'), (2, 'SET')"));
        serie = QStringLiteral("SET");
        // sector CENTRO: bills 1 and 2; sector NORTE: bill 3; bill 4 is another shipper's
        struct B {
            int n;
            const char *setor, *remetente;
            double peso, valor, frete;
        };
        // CENTRO adds up to 2 bills, weight 30, value 300 and freight 30. With bill 4 counted it
        // would be 3 bills and 31, 301 and 31, so a missing shipper filter shows in the totals.
        for (const B &b : {B{1, "CENTRO", Remetente, 10, 100, 10}, B{2, "CENTRO", Remetente, 20, 200, 20},
                           B{3, "NORTE", Remetente, 5, 50, 5}, B{4, "CENTRO", "99.999.999/0001-99", 1, 1, 1}}) {
            c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                   "SerieDoConhecimento, Conhecimento, CnpjRemetente, SetorDoCliente, Peso, ValorDaNota, "
                                   "FreteTotal, Volumes) VALUES ('01', :C, '01', '01', '02', :S, :N, :R, :T, :P, :V, :F, 1)"),
                    {pGrupo("C", controleDoSetor(b.n)), pGrupo("S", serie), pGrupo("N", controleDoSetor(b.n).right(8)),
                     pGrupo("R", QLatin1String(b.remetente)), pGrupo("T", QLatin1String(b.setor)), pGrupo("P", b.peso),
                     pGrupo("V", b.valor), pGrupo("F", b.frete)});
            // The waiting row is separate from the bill itself. Changing its Situacao is how a
            // test makes a bill unavailable after the search.
            c->exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, "
                                   "FilialDestino, Situacao) VALUES ('01', '01', :C, '01', '02', 'AGUARDANDO EMBARQUE')"),
                    {pGrupo("C", controleDoSetor(b.n))});
        }
        tela = std::make_unique<manifests::TForm_GeracaoDeManifestoPorGrupo>();
        // The unique_ptr owns the form. If closing also deleted it, the reset in TearDown would
        // delete it a second time.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->ComboBox_Destino->setCurrentIndex(tela->ComboBox_Destino->findText(QStringLiteral("02"), Qt::MatchStartsWith));
        tela->ComboBox_Serie->setCurrentIndex(tela->ComboBox_Serie->findText(serie));
        // Stands in for the print step: it records manifest, preview flag and layout code joined
        // by slashes, and ignores the last argument. The answer is read from imprime at call time,
        // so a test can change it between two presses.
        tela->imprimeManifesto = [this](const QString &, const QString &, const QString &, const QString &manifesto,
                                        const QString &visualizar, const QString &codigo, bool) {
            impressoes << manifesto + u'/' + visualizar + u'/' + codigo;
            return imprime;
        };
    }
    void TearDown() override
    {
        // The form goes while the session is still open. The shipper setting lives outside the
        // fixture, so it is cleared here instead of vanishing with the object.
        tela.reset();
        manifests::instalacao::defineCnpjDoRemetenteDoManifestoPorGrupo(QString());
        fechaSessao();
    }
    // Goes through the steps of a new manifest and returns the number shown. PlacaExit is called
    // by hand because setting the value does not move the focus out of the field. Success is not
    // checked here.
    QString salva()
    {
        tela->Novo();
        tela->MaskEdit_Placa->setValue(QStringLiteral("SET-4321"));
        tela->PlacaExit();
        tela->Salvar();
        return tela->Edit_Manifesto->text();
    }
    // Selects the node by the start of its text, since the totals follow the sector name. When
    // nothing matches, the current item stays as it was.
    void escolhe(const char *setor)
    {
        QTreeWidget *t = tela->TreeView_Setores;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            if (t->topLevelItem(i)->text(0).startsWith(QLatin1String(setor)))
                t->setCurrentItem(t->topLevelItem(i));
    }
    // Counts the bills stored on the manifest, so a test can compare the screen's totals with what
    // was really written. The count comes back as text.
    QString noManifesto(const QString &manifesto)
    {
        return texto(QStringLiteral("SELECT Count(*) FROM ViagemManifestoConhecimento WHERE Filial='01' AND Manifesto=:M"),
                     {pGrupo("M", manifesto)});
    }

    QString serie;
    std::unique_ptr<manifests::TForm_GeracaoDeManifestoPorGrupo> tela;
    QStringList impressoes;
    // True stands for a real print, false for a preview closed without printing.
    bool imprime = true;
};

TEST_F(ManifestoPorGrupoTela, savingMakesAManifestReadableByBranchAndNumber)
{
    const QString manifesto = salva();
    // The screen's last message explains a failed save. The empty check matters because last()
    // must not be called on an empty list.
    ASSERT_EQ(manifesto.size(), 8) << (sink.messages.isEmpty() ? "" : sink.messages.last().text.toStdString());
    // The name is reached through the vehicle: plate SET-4321 leads to driver 555.444.333-22,
    // whose row holds it.
    EXPECT_EQ(tela->Label_Motorista->text(), "PEDRO DO SETOR");
    EXPECT_EQ(tela->Edit_Data->text(), "17/12/2026");
    EXPECT_TRUE(tela->BitBtn_Novo->isEnabled());
    EXPECT_FALSE(tela->BitBtn_Salvar->isEnabled());
    EXPECT_EQ(texto(QStringLiteral("SELECT FilialDestino FROM ViagemManifesto WHERE Filial='01' AND Manifesto=:M"),
                    {pGrupo("M", manifesto)}),
              "02");
}

TEST_F(ManifestoPorGrupoTela, savingWithoutAVehicleAsksForIt)
{
    tela->Novo();
    tela->Salvar();
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.last().text, "Favor informar o veiculo");
    EXPECT_TRUE(tela->Edit_Manifesto->text().isEmpty());
    EXPECT_EQ(texto(QStringLiteral("SELECT Count(*) FROM Viagem WHERE Placa='SET-4321'")), "0");
}

TEST_F(ManifestoPorGrupoTela, theSearchShowsOneNodePerSectorOfTheShipper)
{
    tela->Pesquisar();
    QTreeWidget *t = tela->TreeView_Setores;
    ASSERT_EQ(t->topLevelItemCount(), 2);
    EXPECT_EQ(t->topLevelItem(0)->text(0),
              "CENTRO                                   2        30,000        300,00         30,00");
    EXPECT_TRUE(t->topLevelItem(1)->text(0).startsWith(QLatin1String("NORTE ")));
    // isHidden is used because the form has not been shown: isVisible would be false for the
    // button whatever its own state.
    EXPECT_FALSE(tela->BitBtn_Incluir->isHidden());
    // another destination empties the tree
    tela->ComboBox_Destino->setCurrentIndex(tela->ComboBox_Destino->currentIndex() == 0 ? 1 : 0);
    EXPECT_EQ(t->topLevelItemCount(), 0);
}

TEST_F(ManifestoPorGrupoTela, addingBeforeSavingIsRefused)
{
    tela->Pesquisar();
    escolhe("CENTRO");
    // Novo and Salvar were not called, so there is no manifest to receive the sector. The refusal
    // must leave both nodes in the tree.
    tela->Incluir();
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.last().text, QString::fromUtf8("Manifesto não cadastrado!"));
    EXPECT_EQ(texto(QStringLiteral("SELECT Count(*) FROM ViagemManifestoConhecimento")), "0");
    EXPECT_EQ(tela->TreeView_Setores->topLevelItemCount(), 2);
}

// Bill 2 is taken by another workstation between the search and the add: the sector counts
// bill 1 only and names bill 2; the last sector taken hides the button.
TEST_F(ManifestoPorGrupoTela, onlyTheBillsTheServerTookAreCountedAndTheOthersListed)
{
    const QString manifesto = salva();
    tela->Pesquisar();
    if (const QString shots = qEnvironmentVariable("CV_SHOTS"); !shots.isEmpty()) {
        tela->show();
        tela->grab().save(shots + QStringLiteral("/manifesto_por_grupo.png"));
    }
    // This must come after Pesquisar: the tree still lists bill 2, and the refusal has to come
    // from the server during the add.
    c->exec(QStringLiteral("UPDATE ConhecimentoAEmbarcar SET Situacao='EM VIAGEM' WHERE Controle=:C"),
            {pGrupo("C", controleDoSetor(2))});
    escolhe("CENTRO");
    sink.messages.clear();
    tela->Incluir();
    // Bill 1 alone gives weight 10 and value 100, not the 30 and 300 that the search showed for
    // the sector.
    EXPECT_EQ(tela->totais().notas, 1);
    EXPECT_EQ(tela->Label_Peso->text(), "10,000");
    EXPECT_EQ(tela->Label_Valor->text(), "100,00");
    EXPECT_EQ(noManifesto(manifesto), "1");
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("01-") + controleDoSetor(2))) << sink.messages[0].text.toStdString();
    EXPECT_FALSE(sink.messages[0].text.contains(controleDoSetor(1)));
    // The sector leaves the tree even though one of its bills was refused. NORTE remains, so the
    // button stays.
    ASSERT_EQ(tela->TreeView_Setores->topLevelItemCount(), 1);
    EXPECT_FALSE(tela->BitBtn_Incluir->isHidden());

    escolhe("NORTE");
    tela->Incluir();
    // Totals run on across sectors: 1 bill plus 1 makes 2, and freight 10 plus 5 makes 15,00.
    EXPECT_EQ(tela->Label_Notas->text(), "2");
    EXPECT_EQ(tela->Label_Frete->text(), "15,00");
    EXPECT_EQ(noManifesto(manifesto), "2");
    EXPECT_EQ(tela->TreeView_Setores->topLevelItemCount(), 0);
    EXPECT_TRUE(tela->BitBtn_Incluir->isHidden());
}

TEST_F(ManifestoPorGrupoTela, printingRefusalsAndTheMarkAfterARealPrint)
{
    tela->Imprimir();
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.last().text, QString::fromUtf8("Não há Manfesto para ser Impresso"));
    const QString manifesto = salva();
    tela->Imprimir();
    EXPECT_EQ(sink.messages.last().text, QString::fromUtf8("Manifesto sem Conhecimento para ser Impresso."));
    // Neither refusal may reach the print step, so nothing has been recorded yet.
    EXPECT_TRUE(impressoes.isEmpty());

    tela->Pesquisar();
    escolhe("NORTE");
    tela->Incluir();
    // Queries again on each call, so the state before and after the real print can be compared.
    const auto situacao = [&] {
        return texto(QStringLiteral("SELECT Situacao FROM ViagemManifesto WHERE Filial='01' AND Manifesto=:M"), {pGrupo("M", manifesto)});
    };
    // a preview closed without printing leaves it waiting
    imprime = false;
    tela->Imprimir();
    ASSERT_EQ(impressoes.size(), 1);
    // SIM is the preview argument and 0007 the layout code seeded in SetUp.
    EXPECT_EQ(impressoes[0], manifesto + QStringLiteral("/SIM/0007"));
    EXPECT_EQ(situacao(), "AGUARDANDO IMPRESSAO");
    imprime = true;
    tela->Imprimir();
    EXPECT_EQ(situacao(), "DOCUMENTO IMPRESSO");
}

TEST_F(ManifestoPorGrupoTela, noLayoutForTheBranchSeriesIsReported)
{
    // Wider than the delete in SetUp: it covers every series of the branch, so no other layout can
    // be picked up.
    c->exec(QStringLiteral("DELETE FROM FormularioSerieFilial WHERE TipoDeFormulario='MANIFESTO DE VIAGEM' AND Filial='01'"));
    salva();
    tela->Pesquisar();
    escolhe("NORTE");
    // A bill is needed on the manifest. Without one, printing would stop earlier at the refusal
    // for a manifest without bills.
    tela->Incluir();
    tela->Imprimir();
    EXPECT_EQ(sink.messages.last().text, QString::fromUtf8("Não Existe Formulário de Manifesto Cadastrado"));
    EXPECT_TRUE(impressoes.isEmpty());
}

} // namespace
