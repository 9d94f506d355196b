// The trip romaneio built by group against the in-process server on the demo database: the tree
// from the waiting bills with their groups and sectors, "+" on a group (a name longer than 30
// characters), on a sector line, pressed twice, and the next search seeing every row again; the
// romaneio saved with the bills taken.
#include "manifests/GeracaoDeRomaneioPorGrupo.h"
#include "manifests/tests/SessaoDasTelas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// Builds five waiting bills in two groups and three sectors, then drives the screen as a user
// would and checks the tree, the rows taken and the saved tables. The fixture seeds the database
// first and opens the screen afterwards, with a new romaneio already started. Each test calls
// Procurar to fill the tree, mostly uses mais to select a node and take its bills, and reads the
// result back through controles. The screen's movement dataset is the shared state: bills taken
// stay there across searches until confirmar writes them.
data::Param pRomGrupo(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }
// Pads to twelve digits, so 3 gives "000000000003"; the seeding below uses the last eight,
// "00000003", as the bill's number.
QString controleDoRomGrupo(int n) { return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')); }

constexpr auto GrupoLongo = "GRUPO DE NOME COM TRINTA E UM C";   // 31 characters

class RomaneioPorGrupoTela : public manifests::test::SessaoDasTelas {
protected:
    void SetUp() override
    {
        abreSessao(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        // Clears the demo bills so that the counts and totals expected below come from the five
        // seeded here.
        c->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        c->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('606.505.404-03', 'ANA DO GRUPO')"));
        c->exec(QStringLiteral("INSERT INTO Veiculo (Placa, Motorista, Proprietario) VALUES ('GRU-2026', '606.505.404-03', "
                               "'606.505.404-03')"));
        c->exec(QStringLiteral("INSERT INTO Cliente (Cnpj, RazaoSocial) VALUES ('70.000.000/0001-07', 'CLIENTE DO SETOR')"));
        // The keys and the order columns agree, so the long-named group comes first and SUL
        // second, the positions the tree test reads by index.
        c->exec(QStringLiteral("INSERT INTO Grupo (ChaveDoGrupo, Filial, OrdemDoGrupo, NomeDoGrupo) VALUES ('GT00000001', '01', "
                               "'01', :N), ('GT00000002', '01', '02', 'SUL')"),
                {pRomGrupo("N", QLatin1String(GrupoLongo))});
        c->exec(QStringLiteral("INSERT INTO SETOR (ChaveDoSetor, TipoDeSetor, CodigoDaCidade, CodigoDoSetor, Bairro) VALUES "
                               "('ST00000001', 'BAI', '000101', '000001', 'CENTRO'), "
                               "('ST00000002', 'BAI', '000101', '000002', 'JARDIM'), "
                               "('ST00000003', 'BAI', '000101', '000003', 'PRAIA')"));
        // OrdemDoSetor puts CENTRO before JARDIM inside the first group; the running totals
        // checked in the tree depend on that order.
        c->exec(QStringLiteral("INSERT INTO GrupoSetor (Filial, ChaveDoGrupo, ChaveDoSetor, OrdemDoSetor) VALUES "
                               "('01', 'GT00000001', 'ST00000001', 1), ('01', 'GT00000001', 'ST00000002', 2), "
                               "('01', 'GT00000002', 'ST00000003', 1)"));
        // bills 1 and 2 in CENTRO, 3 in JARDIM (long group); 4 in PRAIA (SUL); 5 waiting elsewhere
        struct B {
            int n;
            const char *grupo, *setor, *atual;
        };
        for (const B &b : {B{1, "GT00000001", "000001", "01"}, B{2, "GT00000001", "000001", "01"},
                           B{3, "GT00000001", "000002", "01"}, B{4, "GT00000002", "000003", "01"},
                           B{5, "GT00000001", "000001", "03"}}) {
            // Every bill weighs 10, is worth 100 and pays 10 of freight, so an expected total is
            // just the number of bills times these values.
            c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                   "SerieDoConhecimento, Conhecimento, CnpjDestinatario, Peso, ValorDaNota, FreteTotal, Volumes, "
                                   "FilialGrupo, Grupo, TipoDeSetor, CodigoDaCidade, CodigoDoSetor) VALUES ('01', :C, '01', '01', "
                                   "'02', 'UNI', :N, '70.000.000/0001-07', 10, 100, 10, 1, '01', :G, 'BAI', '000101', :S)"),
                    {pRomGrupo("C", controleDoRomGrupo(b.n)), pRomGrupo("N", controleDoRomGrupo(b.n).right(8)),
                     pRomGrupo("G", QLatin1String(b.grupo)), pRomGrupo("S", QLatin1String(b.setor))});
            // FilialAtual is what sets bill 5 apart: it shares group and sector with bills 1 and 2
            // but waits at branch 03, so a search from branch 01 must leave it out.
            c->exec(QStringLiteral("INSERT INTO ConhecimentoAEmbarcar (FilialAtual, FilialLancamento, Controle, FilialOrigem, "
                                   "FilialDestino, Situacao) VALUES (:A, '01', :C, '01', '02', 'AGUARDANDO EMBARQUE')"),
                    {pRomGrupo("A", QLatin1String(b.atual)), pRomGrupo("C", controleDoRomGrupo(b.n))});
        }
        tela = std::make_unique<manifests::TForm_GeracaoDeRomaneioPorGrupo>();
        // The unique_ptr owns the form, so closing the window must not delete it as well.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->abre();
        tela->novo();
        ClientDataSet *ds = tela->ClientDataSet_Romaneio;
        // Both values match the seed: the bills go to branch 02 and the plate is the vehicle
        // inserted above.
        ds->fieldByName(QStringLiteral("FilialDestino"))->setValue(QStringLiteral("02"));
        ds->fieldByName(QStringLiteral("Placa"))->setValue(QStringLiteral("GRU-2026"));
    }
    void TearDown() override
    {
        // The form goes before the session it was opened in is closed.
        tela.reset();
        fechaSessao();
    }
    // The node whose text starts with `inicio`.
    QTreeWidgetItem *no(const QString &inicio)
    {
        // Walks the tree with each group ahead of its own sectors and returns the first match, so
        // the prefix has to be unique. A sector can be found by its district alone because its
        // line begins with that name.
        QTreeWidgetItemIterator it(tela->TreeView_Grupos);
        for (; *it; ++it)
            if ((*it)->text(0).startsWith(inicio))
                return *it;
        return nullptr;
    }
    // Reduces each bill taken to the last digit of its Controle, which identifies it only while
    // the seed stays below ten bills. Sorting makes the result independent of the order of taking.
    // The dataset is left at its end, so a caller must move to a row before reading fields.
    QStringList controles()
    {
        QStringList out;
        ClientDataSet *l = tela->Movimento();
        for (l->first(); !l->eof(); l->next())
            out << l->fieldByName(QStringLiteral("Controle"))->asString().trimmed().right(1);
        out.sort();
        return out;
    }
    // Selects the node and then presses "+", since Mais works on the current item. The assertion
    // leaves this helper and not the calling test, which goes on with nothing taken.
    void mais(const QString &inicio)
    {
        QTreeWidgetItem *n = no(inicio);
        ASSERT_NE(n, nullptr) << inicio.toStdString();
        tela->TreeView_Grupos->setCurrentItem(n);
        tela->Mais();
    }

    std::unique_ptr<manifests::TForm_GeracaoDeRomaneioPorGrupo> tela;
};

TEST_F(RomaneioPorGrupoTela, theTreeShowsGroupsAndTheirSectorLines)
{
    tela->Procurar();
    QTreeWidget *t = tela->TreeView_Grupos;
    ASSERT_EQ(t->topLevelItemCount(), 2);
    EXPECT_EQ(t->topLevelItem(0)->text(0), QLatin1String(GrupoLongo));
    ASSERT_EQ(t->topLevelItem(0)->childCount(), 2);
    // Two bills make 20,000 of weight, 200,00 of value and 20,00 of freight; counting bill 5 would
    // give 3 and 30,000. JARDIM holds one bill, yet its line continues from here to 3 and 30,000.
    EXPECT_EQ(t->topLevelItem(0)->child(0)->text(0),
              "CENTRO                               2       1        20,000        200,00         20,00");
    // the group's totals run on into its second sector
    EXPECT_EQ(t->topLevelItem(0)->child(1)->text(0),
              "JARDIM                               3       1        30,000        300,00         30,00");
    EXPECT_EQ(t->topLevelItem(1)->text(0), "SUL");
}

TEST_F(RomaneioPorGrupoTela, aLongGroupNameTakesTheWholeGroupAndASecondPressAddsNothing)
{
    tela->Procurar();
    mais(QLatin1String(GrupoLongo));
    EXPECT_EQ(controles(), QStringList({"1", "2", "3"}));
    mais(QLatin1String(GrupoLongo));
    EXPECT_EQ(controles(), QStringList({"1", "2", "3"}));
    ClientDataSet *l = tela->Movimento();
    // controles left the cursor past the last row.
    l->first();
    EXPECT_EQ(l->fieldByName(QStringLiteral("DestinatarioAtual"))->asString().trimmed(), "CLIENTE DO SETOR");
    EXPECT_DOUBLE_EQ(l->fieldByName(QStringLiteral("PesoAtual"))->asFloat(), 10.0);
    // Taking the group also puts an icon on its sector lines, not just on the node pressed.
    EXPECT_FALSE(no(QStringLiteral("JARDIM"))->icon(0).isNull());
}

TEST_F(RomaneioPorGrupoTela, aSectorLineTakesOnlyItsSectorAndTheNextSearchSeesEveryRow)
{
    tela->Procurar();
    mais(QStringLiteral("JARDIM"));
    EXPECT_EQ(controles(), QStringList({"3"}));
    // Searching again rebuilds the tree but keeps bill 3 in the romaneio, so taking SUL afterwards
    // leaves 3 and 4.
    tela->Procurar();
    ASSERT_EQ(tela->TreeView_Grupos->topLevelItemCount(), 2);
    EXPECT_EQ(tela->TreeView_Grupos->topLevelItem(0)->childCount(), 2);
    mais(QStringLiteral("SUL"));
    EXPECT_EQ(controles(), QStringList({"3", "4"}));
}

TEST_F(RomaneioPorGrupoTela, theRomaneioIsSavedWithTheBillsTaken)
{
    tela->Procurar();
    // CENTRO stands for bills 1 and 2, hence the two rows expected in each table after saving.
    mais(QStringLiteral("CENTRO"));
    if (const QString shots = qEnvironmentVariable("CV_SHOTS"); !shots.isEmpty()) {
        tela->show();
        tela->grab().save(shots + QStringLiteral("/romaneio_por_grupo.png"));
    }
    tela->confirmar();
    // Counts the whole table, so it relies on the demo database having no romaneio rows of its
    // own. On failure the screen's last message is printed, which usually tells why the save was
    // refused.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Count(*) FROM RomaneioMovimento")).toInt(), 2)
        << (sink.messages.isEmpty() ? "" : sink.messages.last().text.toStdString());
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Count(*) FROM ConhecimentoAEmbarcar WHERE Numero IS NOT NULL AND Numero <> ''")).toInt(),
              2);
}

} // namespace
