// The screens of the trees against the in-process server on SQLite or PostgreSQL, on the demo's
// chart (mask "0.00.000"): the two registers driven by their keys, their printouts as page grids,
// the pickers, the supplier defaults, the document types and the automatic-posting rules.
#include "appserver/db/Database.h"
#include "finance/accounts/ArvoreDeContas.h"
#include "finance/accounts/CadastrosDasContas.h"
#include "finance/accounts/ConfigLactoAutomac.h"
#include "finance/accounts/ConsultarConta.h"
#include "finance/accounts/ListagemDaArvore.h"
#include "finance/accounts/PlanoDeContasECentroDeCusto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataTreeView.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace cv;
using namespace cv::finance::contas;
using data::ClientDataSet;

namespace {

// The expected texts hold accented letters, so they are read as UTF-8 and not as Latin-1.
QString u8(const char *s) { return QString::fromUtf8(s); }

// Runs the screens against a server fixture of their own. Messages and refusals are recorded, so a
// test can demand exactly the texts it expects, or none.
class TelasDasContas : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        shell::Config().Login = QStringLiteral("MASTER");
        // Set for the whole class and bound to this fixture; TearDown clears it so that it cannot
        // be called after the fixture is gone.
        ClientDataSet::setDefaultReconcileHandler([this](data::ReconcileEvent &e) {
            recusas << e.error.message;
            return data::ReconcileAction::Cancel;
        });
    }
    void TearDown() override
    {
        ClientDataSet::setDefaultReconcileHandler({});
        // The handle is released before the server fixture it came from.
        db = {};
        f.reset();
    }
    remote::ConnectionBroker &financeiro() { return f->broker(remote::identity::Faturamento); }
    remote::ConnectionBroker &licenca() { return f->broker(remote::identity::Licenca); }
    // Trimmed, so the padding of a fixed-width column does not matter. A null also reads as empty
    // text, so comparing with an empty string covers null and blank alike.
    QString texto(const QString &s) { return db->scalar(s).toString().trimmed(); }
    int conta(const QString &s) { return db->scalar(s).toInt(); }
    // Saves a picture of the widget under the binaries' folder. The results of mkpath and save are
    // not checked, so a failed write does not fail the test.
    void foto(QWidget *w, const char *nome)
    {
        QDir().mkpath(test::binDir() + QStringLiteral("/shots"));
        w->grab().save(test::binDir() + QStringLiteral("/shots/") + QLatin1String(nome) + QStringLiteral(".png"));
    }

    // Has to stand before f: members are destroyed in reverse order, so the database outlives the
    // server fixture that uses it.
    test::BancoDoTeste banco{"cvcontas_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    QStringList recusas;
};

// Types a code and a description into a new row of level `nivel` and confirms.
void novaLinha(TForm_ArvoreDeContas &t, int nivel, const char *codigo, const char *descricao)
{
    t.novo();
    // Levels count from 1 and the list from 0, so level 3 is index 2.
    t.ComboBox_Nivel->setCurrentIndex(nivel - 1);
    // NivelChange here and SaiDaConta below are called directly, so the helper does not rely on
    // signals or on the window having focus.
    t.NivelChange();
    t.DBEdit_Conta->setFocus();
    // The edit mask puts the points in, so only the digits are typed: "3.01.001" goes in as
    // 301001.
    QTest::keyClicks(t.DBEdit_Conta, QString::fromLatin1(codigo).remove(u'.'));
    t.SaiDaConta();
    auto *descricaoEdit = qobject_cast<QLineEdit *>(t.control(QStringLiteral("Descricao")));
    descricaoEdit->setFocus();
    QTest::keyClicks(descricaoEdit, QString::fromLatin1(descricao));
    // The confirm may be refused; the row then stays in edit, and the caller has to cancel it
    // before starting another.
    t.confirmar();
}

// What differs between the two tree screens in the shared test: the table, the class to open and
// the text for an empty description. The texts are compared letter by letter with what the screen
// shows.
struct Tela { const char *tabela; bool plano; const char *descricaoVazia; };
const Tela Telas[] = {{"PlanoDeContas", true, "Descrição nao pode ser em branco"},
                      {"CentroDeCusto", false, "Descrição noa pode ser em branco"}};

// Returns either screen through the base class. Deleting it that way works because QWidget's
// destructor is virtual.
std::unique_ptr<TForm_ArvoreDeContas> abreTela(bool plano, remote::ConnectionBroker &fin, remote::ConnectionBroker &lic)
{
    std::unique_ptr<TForm_ArvoreDeContas> t;
    if (plano)
        t = std::make_unique<TForm_PlanoDeContas>(&fin, &lic);
    else
        t = std::make_unique<TForm_CentroDeCusto>(&fin, &lic);
    t->show();
    QApplication::processEvents();
    return t;
}

// One sequence of steps run on both trees. The steps build on each other: the rows 3, 3.01 and
// 3.01.001 entered at the start are the ones later repeated, edited and deleted.
TEST_F(TelasDasContas, OCadastroDasArvoresPelasTeclas)
{
    for (const Tela &c : Telas) {
        SCOPED_TRACE(c.tabela);
        const QString tabela = QLatin1String(c.tabela);
        auto t = abreTela(c.plano, financeiro(), licenca());
        ASSERT_TRUE(t->ClientDataSet_Principal->active());
        EXPECT_FALSE(t->ClientDataSet_Principal->locate(QStringLiteral("Id"), QStringLiteral("0000")));   // no root on the screen
        EXPECT_EQ(t->DBTreeView_Consulta->topLevelItemCount(), c.plano ? 2 : 2);

        // the level list of the demo's mask, enabled only while inserting
        EXPECT_FALSE(t->ComboBox_Nivel->isEnabled());
        mensagens.clear();
        novaLinha(*t, 1, "3", "GRUPO DO TESTE");
        EXPECT_EQ(mensagens.texts(), QStringList());
        // The demo's mask "0.00.000" has two points, so it gives three levels.
        EXPECT_EQ(t->ComboBox_Nivel->count(), 3);
        // A level-1 row has no parent code, so it hangs from the root's Id. Its ContaReduzida
        // stays blank, because only the last level gets "000000".
        EXPECT_EQ(texto(QStringLiteral("Select Parent from %1 where Conta='3'").arg(tabela)), QStringLiteral("0000"));
        EXPECT_EQ(texto(QStringLiteral("Select ContaReduzida from %1 where Conta='3'").arg(tabela)), QString());
        // a parent and a child one after the other, no reopening: the child under the parent's new Id
        novaLinha(*t, 2, "3.01", "SUBGRUPO");
        novaLinha(*t, 3, "3.01.001", "FOLHA DO TESTE");
        EXPECT_EQ(mensagens.texts(), QStringList());
        const QString pai = texto(QStringLiteral("Select Id from %1 where Conta='3'").arg(tabela));
        EXPECT_EQ(pai.size(), 4);
        // The parent is stored as the Id the server side holds for code 3, not as the code, so the
        // screen must have learnt that Id after the first post.
        EXPECT_EQ(texto(QStringLiteral("Select Parent from %1 where Conta='3.01'").arg(tabela)), pai);
        EXPECT_EQ(texto(QStringLiteral("Select ContaReduzida from %1 where Conta='3.01.001'").arg(tabela)), QStringLiteral("000000"));
        // The tree shows the new row under its real key without having been reopened.
        EXPECT_NE(t->DBTreeView_Consulta->itemForKey(pai), nullptr);

        // a level-3 code whose parent is missing: the message, and nothing posted
        mensagens.clear();
        // The parent code of 3.09.001 is 3.09, which does not exist. The row is refused before the
        // post and stays in edit, which is why cancelar follows.
        novaLinha(*t, 3, "3.09.001", "SEM PAI");
        EXPECT_TRUE(mensagens.texts().contains(u8("O Nível Anterior desta Conta não foi encontrado"))) << mensagens.texts().join(u'|').toStdString();
        EXPECT_TRUE(t->ClientDataSet_Principal->isEditing());
        t->cancelar();
        EXPECT_EQ(conta(QStringLiteral("Select count(*) from %1 where Conta='3.09.001'").arg(tabela)), 0);
        // a repeated code says so on leaving it
        mensagens.clear();
        t->novo();
        t->ComboBox_Nivel->setCurrentIndex(1);
        t->NivelChange();
        // Level 2 has the pattern "0.00", so 301 becomes 3.01, a code stored above.
        QTest::keyClicks(t->DBEdit_Conta, QStringLiteral("301"));
        t->SaiDaConta();
        EXPECT_EQ(mensagens.texts(), QStringList{u8("Conta já Cadastrada")});
        // an empty description is refused first, with the screen's own text
        mensagens.clear();
        // The row still holds the repeated code, yet only the description is reported: that check
        // comes first and stops the confirm.
        t->confirmar();
        EXPECT_EQ(mensagens.texts(), QStringList{u8(c.descricaoVazia)});
        t->cancelar();

        // typing in the code of a stored row: the chart gives up the edit in progress, the cost centres do nothing
        ASSERT_TRUE(t->ClientDataSet_Principal->locate(QStringLiteral("Conta"), QStringLiteral("3.01")));
        t->pageControl()->setCurrentIndex(1);
        auto *descricao = qobject_cast<QLineEdit *>(t->control(QStringLiteral("Descricao")));
        descricao->setFocus();
        // The typed letter is what puts the stored row into edit; the state is asserted so that
        // the next step really has an edit to give up.
        QTest::keyClicks(descricao, QStringLiteral("X"));
        ASSERT_EQ(t->ClientDataSet_Principal->state(), data::DataSetState::Edit);
        t->DBEdit_Conta->setFocus();
        QTest::keyClicks(t->DBEdit_Conta, QStringLiteral("9"));
        // This is where the two screens part: a key in the code field returns the chart to
        // browsing, while the cost centres stay in edit with nothing changed.
        EXPECT_EQ(t->ClientDataSet_Principal->state(), c.plano ? data::DataSetState::Browse : data::DataSetState::Edit);
        if (t->ClientDataSet_Principal->isEditing())
            t->cancelar();
        // Code and description are read together, so one comparison shows that neither the 9 nor
        // the X reached the table.
        EXPECT_EQ(texto(QStringLiteral("Select Conta || Descricao from %1 where Conta='3.01'").arg(tabela)), QStringLiteral("3.01SUBGRUPO"));

        // a node with children is not deleted; a leaf used by payables is, after the question
        ASSERT_TRUE(t->ClientDataSet_Principal->locate(QStringLiteral("Id"), pai));
        mensagens.clear();
        t->deletar();
        // The refusal is the only message, so the question about deleting was not asked for a node
        // with children.
        EXPECT_EQ(mensagens.texts(), QStringList{u8("Conta não pode ser deletada porque existe conta dependente dela")});
        const QString folha = texto(QStringLiteral("Select Id from %1 where Conta='3.01.001'").arg(tabela));
        // Makes a payables row point at the leaf, to show that such use does not block the delete.
        db->exec(QStringLiteral("Insert into ContaPagarContaContabil (FilialLancamento, Controle, Filial, Conta, Valor) values "
                                "('01', '000000000777', '01', '%1', 1)").arg(folha));
        ASSERT_TRUE(t->ClientDataSet_Principal->locate(QStringLiteral("Id"), folha));
        mensagens.clear();
        mensagens.answerYes();
        t->deletar();
        // Just the question and no refusal: the leaf goes even though the payables row still names
        // it.
        EXPECT_EQ(mensagens.texts(), QStringList{u8("Deseja deletar esta Conta?")});
        EXPECT_EQ(recusas, QStringList());
        EXPECT_EQ(conta(QStringLiteral("Select count(*) from %1 where Id='%2'").arg(tabela, folha)), 0);
        if (c.plano)
            foto(t.get(), "PlanoDeContas");
        t->close();
    }
}

// The page grid: the text items of a page by line and column (4 mm a line, 1 mm a column).
std::map<std::pair<int, int>, QString> grade(const print::Page &p)
{
    std::map<std::pair<int, int>, QString> g;
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text)
            g[{int(std::lround(i.rectMm.top() / 4.0)), int(std::lround(i.rectMm.left()))}] = i.text;
    return g;
}

QString em(const std::map<std::pair<int, int>, QString> &g, int linha, int coluna)
{
    // Uses find, so asking does not add a cell, and a missing text reads "<nada>", which cannot be
    // confused with an empty one.
    const auto i = g.find({linha, coluna});
    return i == g.end() ? QStringLiteral("<nada>") : i->second;
}

// Needs no server: the listing is built from rows made here and a fixed date.
TEST(ListagemDaArvore, PaginasComoGrades)
{
    QList<LinhaDaArvore> linhas;
    // The fields are made longer than the chart's limits, so the cuts show: 45 characters of code
    // against 30, 13 of reduced code against 10, and 59 of description against 40.
    for (int i = 0; i < 65; ++i)
        linhas << LinhaDaArvore{QStringLiteral("1.%1.").arg(i, 2, 10, QLatin1Char('0')) + QString(40, u'9'), QStringLiteral("0000001234567"),
                                QStringLiteral("CONTA %1 ").arg(i, 2, 10, QLatin1Char('0')) + QString(50, u'X')};
    // the chart: 64 rows on lines 7..70, the 65th on page 2, fields cut to 30/10/40
    print::PageDocument plano = ListagemDaArvore(linhas.mid(0, 64), formatoDoPlanoDeContas(), QDate(2026, 12, 19));
    // Exactly 64 rows still fit on one page, and one more row below opens the second. Testing both
    // sides of the limit catches a page break that comes a row early or late.
    ASSERT_EQ(plano.pages.size(), 1);
    plano = ListagemDaArvore(linhas, formatoDoPlanoDeContas(), QDate(2026, 12, 19));
    ASSERT_EQ(plano.pages.size(), 2);
    auto g = grade(plano.pages[0]);
    EXPECT_EQ(em(g, 3, 7), QStringLiteral("19/12/2026"));
    EXPECT_EQ(em(g, 3, 187), QStringLiteral("Pág.:1"));
    EXPECT_EQ(em(g, 3, 59), QStringLiteral("          PLANO DE CONTAS"));
    EXPECT_EQ(em(g, 6, 7), QStringLiteral("CONTA                  REDUZIDA           DESCRICAO"));
    EXPECT_EQ(em(g, 7, 7), linhas[0].conta.left(30));
    EXPECT_EQ(em(g, 7, 51), QStringLiteral("0000001234"));
    EXPECT_EQ(em(g, 7, 88), linhas[0].descricao.left(40));
    EXPECT_EQ(em(g, 70, 88), linhas[63].descricao.left(40));
    auto g2 = grade(plano.pages[1]);
    EXPECT_EQ(em(g2, 3, 187), QStringLiteral("Pág.:2"));
    EXPECT_EQ(em(g2, 7, 88), linhas[64].descricao.left(40));
    // Page 2 holds the 65th row and nothing on the line after it.
    EXPECT_EQ(g2.count(std::pair{8, 88}), 0u);

    // the cost centres: every second line from 8, 32 a page, fields whole
    print::PageDocument centros = ListagemDaArvore(linhas.mid(0, 33), formatoDoCentroDeCusto(), QDate(2026, 12, 19));
    ASSERT_EQ(centros.pages.size(), 2);
    g = grade(centros.pages[0]);
    EXPECT_EQ(em(g, 3, 59), QStringLiteral("          CENTRO DE CUSTOS"));
    // The full 45 characters are printed here, where the chart cuts the code at 30.
    EXPECT_EQ(em(g, 8, 7), linhas[0].conta);
    EXPECT_EQ(em(g, 8, 88), linhas[0].descricao);
    // The line between two rows stays empty.
    EXPECT_EQ(g.count(std::pair{9, 88}), 0u);
    EXPECT_EQ(em(g, 10, 88), linhas[1].descricao);
    EXPECT_EQ(em(g, 70, 88), linhas[31].descricao);
    EXPECT_EQ(em(grade(centros.pages[1]), 8, 88), linhas[32].descricao);
}

TEST_F(TelasDasContas, ImprimirMostraARaizSoNoPlano)
{
    QList<print::PageDocument> vistos;
    // Catches the documents instead of showing a preview. The hook holds a reference to the local
    // vistos, so the previous one has to be put back before the test ends.
    const auto anterior = print::setPagePreviewHook([&](const print::PageDocument &d) { vistos << d; });
    for (bool plano : {true, false}) {
        auto t = abreTela(plano, financeiro(), licenca());
        // The printed date comes from this function, so a fixed day keeps the pages the same on
        // any run.
        t->dataDoServidor = [] { return QDate(2026, 12, 19); };
        t->Imprimir();
    }
    print::setPagePreviewHook(anterior);
    ASSERT_EQ(vistos.size(), 2);
    // The chart is printed first, so it is vistos[0] and the cost centres are vistos[1].
    const QStringList plano = vistos[0].pages[0].texts(), centros = vistos[1].pages[0].texts();
    // contains looks for a whole item. The page heading is drawn with blanks in front, so it does
    // not match and this text can only be the root's row.
    EXPECT_TRUE(plano.contains(QStringLiteral("PLANO DE CONTAS")));      // the root's description
    EXPECT_TRUE(plano.contains(QStringLiteral("MATERIAL DE ESCRITORIO")));
    // The root is called "CENTROS DE CUSTO" and the heading "CENTRO DE CUSTOS", so the heading
    // cannot be mistaken for the root.
    EXPECT_FALSE(centros.contains(QStringLiteral("CENTROS DE CUSTO")));  // root excluded
    EXPECT_TRUE(centros.contains(QStringLiteral("FROTA PROPRIA")));
    EXPECT_EQ(vistos[1].setup.title, QStringLiteral("Centro de Custos"));

    // nothing to print
    db->exec(QStringLiteral("Delete from ClienteCentroDeCusto"));
    db->exec(QStringLiteral("Delete from LancamentoAutomaticoContaECusto"));
    // Rows that point at cost centres were deleted first. The root stays in the table, and as this
    // listing leaves it out there is nothing to print.
    db->exec(QStringLiteral("Delete from CentroDeCusto where Id<>'0000'"));
    auto t = abreTela(false, financeiro(), licenca());
    mensagens.clear();
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Nenhum Registro Encontrado")});
}

// Runs a picker: `acao` acts on the dialog and returns its result.
template <typename F>
QString comSeletor(F &&escolhe, std::function<int(TForm_ConsultaDaArvore &)> acao)
{
    // Stands in for the modal loop while this function runs: the picker's dialog goes to acao,
    // whose result is taken as the dialog's. The cast holds only for pickers that open a
    // TForm_ConsultaDaArvore.
    ui::ScopedModalRunner runner([&](QDialog &d) { return acao(static_cast<TForm_ConsultaDaArvore &>(d)); });
    return escolhe();
}

TEST_F(TelasDasContas, OsSeletoresSoConfirmamOUltimoNivel)
{
    // Two last-level accounts beside the demo's, one of empty type and one of type 2, for the
    // checks on types further down.
    db->exec(QStringLiteral("Insert into PlanoDeContas (Id, Parent, Conta, ContaReduzida, Descricao, Tipo) values "
                            "('0090', '0000', '9', '000000', 'SEM TIPO', ''), ('0091', '0000', '8', '000000', 'TIPO 2', '2')"));
    struct Caso {
        const char *caso;
        // Takes the action to run on the dialog, so the same picker can be called once to accept
        // and once to reject.
        std::function<QString(std::function<int(TForm_ConsultaDaArvore &)>)> chama;
        const char *grupo, *folha, *esperado;
    };
    auto &fin = financeiro();
    auto &lic = licenca();
    // The first two pickers return the Id of the chosen row, the third its code: for row 0003 that
    // is "0003" or "1.01.001". The blanks around SAIDAS show that the type is trimmed.
    const Caso casos[] = {
        {"contas", [&](auto a) { return comSeletor([&] { return SelecionaPlanoDeContas(QStringLiteral(" SAIDAS "), &fin); }, a); }, "0002", "0003",
         "0003"},
        {"centros", [&](auto a) { return comSeletor([&] { return SelecionaCentroDeCusto(&lic); }, a); }, "0006", "0007", "0007"},
        {"codigos", [&](auto a) { return comSeletor([&] { return SelecionaCodigoDaConta(QStringLiteral("SAIDAS"), &fin); }, a); }, "0002", "0003",
         "1.01.001"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caso);
        // Both start with the opposite of what is expected, so the test fails if the action never
        // ran.
        bool okNoGrupo = true, okNaFolha = false;
        int abaInicial = -1;
        const QString escolhido = c.chama([&](TForm_ConsultaDaArvore &d) {
            abaInicial = d.PageControl->currentIndex();
            // Moves the list's row to a group, after which OK has to be disabled; the leaf below
            // is chosen through the tree instead, which covers the other way in.
            EXPECT_TRUE(d.ClientDataSet_Contas->locate(QStringLiteral("Id"), QLatin1String(c.grupo)));
            okNoGrupo = d.BitBtn_OK->isEnabled();
            d.DBTreeView_Diagrama->selectKey(QLatin1String(c.folha));   // the tree moves the list
            okNaFolha = d.BitBtn_OK->isEnabled();
            d.show();
            QApplication::processEvents();
            foto(&d, c.caso);
            return QDialog::Accepted;
        });
        EXPECT_FALSE(okNoGrupo);
        EXPECT_TRUE(okNaFolha);
        EXPECT_EQ(escolhido, QLatin1String(c.esperado));
        // The code picker opens on its first tab, the other two on the second.
        EXPECT_EQ(abaInicial, std::string(c.caso) == "codigos" ? 0 : 1);
        // A row is current when the dialog is rejected, but the picker still has to return empty
        // text.
        EXPECT_EQ(c.chama([](TForm_ConsultaDaArvore &) { return QDialog::Rejected; }), QString());
    }

    // an empty type lists only the accounts of empty type; "&Atualizar" lists "SAIDAS" whatever was asked
    QStringList semTipo, atualizadas;
    // Reads the list as it opened, then again after the refresh. What is gathered here after the
    // refresh is cleared by the next picker before it is compared.
    comSeletor([&] { return SelecionaPlanoDeContas(QString(), &fin); }, [&](TForm_ConsultaDaArvore &d) {
        for (int i = 0; i < d.ClientDataSet_Contas->recordCount(); ++i)
            semTipo << d.ClientDataSet_Contas->valueAt(i, d.ClientDataSet_Contas->fieldByName(QStringLiteral("Id"))).toString();
        d.ToolButton_Atualizar->click();
        for (int i = 0; i < d.ClientDataSet_Contas->recordCount(); ++i)
            atualizadas << d.ClientDataSet_Contas->valueAt(i, d.ClientDataSet_Contas->fieldByName(QStringLiteral("Tipo"))).toString().trimmed();
        return QDialog::Rejected;
    });
    EXPECT_EQ(semTipo, QStringList{QStringLiteral("0090")});
    // Type 2 lists just the account 0091 added above; the refresh then replaces it with the SAIDAS
    // accounts.
    comSeletor([&] { return SelecionaPlanoDeContas(QStringLiteral("2"), &fin); }, [&](TForm_ConsultaDaArvore &d) {
        EXPECT_EQ(d.ClientDataSet_Contas->recordCount(), 1);
        atualizadas.clear();
        d.ToolButton_Atualizar->click();
        for (int i = 0; i < d.ClientDataSet_Contas->recordCount(); ++i)
            atualizadas << d.ClientDataSet_Contas->valueAt(i, d.ClientDataSet_Contas->fieldByName(QStringLiteral("Tipo"))).toString().trimmed();
        return QDialog::Rejected;
    });
    // Eight rows and eight of them SAIDAS, so neither added account is among them.
    EXPECT_EQ(atualizadas.size(), 8);
    EXPECT_EQ(atualizadas.count(QStringLiteral("SAIDAS")), 8);

    // the code picker offers the root when its type matches, and finds by the description's start
    bool raiz = false;
    const QString porNome = comSeletor([&] { return SelecionaCodigoDaConta(QString(), &fin); }, [&](TForm_ConsultaDaArvore &d) {
        raiz = d.ClientDataSet_Contas->locate(QStringLiteral("Id"), QStringLiteral("0000"));
        // The search goes to the account whose description starts with SEM, which is "SEM TIPO"
        // with code 9, and that code is what the picker returns.
        QTest::keyClicks(d.Edit_Localizar, QStringLiteral("sem"));   // typed in upper case
        return QDialog::Accepted;
    });
    EXPECT_TRUE(raiz);
    EXPECT_EQ(porNome, QStringLiteral("9"));
}

TEST_F(TelasDasContas, ContasECentrosDoFornecedor)
{
    // Lives on the stack with the test's own broker, so the test must not close it: the screen
    // deletes itself on close.
    TForm_PlanoDeContasECentroDeCusto t(&financeiro());
    t.show();
    QApplication::processEvents();
    t.consultaFornecedor = [] { return QStringLiteral("45.678.901/0001-75"); };
    t.PesquisarFornecedor();
    ASSERT_TRUE(t.ClientDataSet_CliPlanoConta->active());
    // The demo supplier starts with one account, which is why the one added below gets Sequencia
    // "002".
    EXPECT_EQ(t.ClientDataSet_CliPlanoConta->recordCount(), 1);
    EXPECT_TRUE(t.Labels_Fornecedor[0]->text().contains(QStringLiteral("PAPELARIA CENTRAL")));

    // a group node cannot be added
    t.PageControl->setCurrentIndex(1);
    // Choosing a node in the tree moves its dataset, and that move is what switches the button:
    // 0002 is a group, 0004 a leaf.
    ASSERT_TRUE(t.DBTreeView_PlanoDeContas->selectKey(QStringLiteral("0002")));
    EXPECT_FALSE(t.BitBtn_IncluirPlano->isEnabled());
    ASSERT_TRUE(t.DBTreeView_PlanoDeContas->selectKey(QStringLiteral("0004")));
    EXPECT_TRUE(t.BitBtn_IncluirPlano->isEnabled());
    t.IncluirPlano();
    EXPECT_EQ(recusas, QStringList());
    EXPECT_EQ(texto(QStringLiteral("Select Sequencia from ClientePlanoDeContas where Cnpj='45.678.901/0001-75' and IdPlanoDeContas='0004'")),
              QStringLiteral("002"));
    // the same account twice reaches the reconcile dialog
    t.IncluirPlano();
    // The repeated account is refused once and the table still holds the two rows: the demo's and
    // the first one added.
    EXPECT_EQ(recusas.size(), 1);
    EXPECT_EQ(conta(QStringLiteral("Select count(*) from ClientePlanoDeContas where Cnpj='45.678.901/0001-75'")), 2);
    ClientDataSet *lista = t.ClientDataSet_CliPlanoConta;
    // Drops the refused row from the local list, so the removal below sends nothing but its own
    // delete.
    lista->cancelUpdates();
    // removing asks nothing
    ASSERT_TRUE(lista->locate(QStringLiteral("IdPlanoDeContas"), QStringLiteral("0004")));
    mensagens.clear();
    t.ExcluirPlano();
    EXPECT_EQ(mensagens.texts(), QStringList());
    EXPECT_EQ(conta(QStringLiteral("Select count(*) from ClientePlanoDeContas where IdPlanoDeContas='0004'")), 0);
    // cost centres the same way
    t.PageControl->setCurrentIndex(2);
    ASSERT_TRUE(t.DBTreeView_CentroDeCusto->selectKey(QStringLiteral("0004")));
    t.IncluirCentro();
    // One centre from the demo and the one just added.
    EXPECT_EQ(conta(QStringLiteral("Select count(*) from ClienteCentroDeCusto where Cnpj='45.678.901/0001-75'")), 2);
    foto(&t, "PlanoDeContasECentroDeCusto");

    // an unknown supplier says so and keeps the lists
    t.consultaFornecedor = [] { return QStringLiteral("99.999.999/0001-91"); };
    mensagens.clear();
    t.PesquisarFornecedor();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Cliente não Encontrado!")});
    // The failed search returns before the labels and the lists are touched, so both still belong
    // to the first supplier.
    EXPECT_EQ(t.ClientDataSet_CliCentroCusto->recordCount(), 2);
    EXPECT_TRUE(t.Labels_Fornecedor[0]->text().contains(QStringLiteral("45.678.901/0001-75")));
}

TEST_F(TelasDasContas, UmTipoNovoSemEscolhaFicaNAO)
{
    TForm_TipoDeContas t(&financeiro());
    t.show();
    QApplication::processEvents();
    t.novo();
    auto *descricao = qobject_cast<QLineEdit *>(t.control(QStringLiteral("TipoDeConta")));
    ASSERT_NE(descricao, nullptr);
    // Without an active window Qt reports no focus widget at all, so that case is accepted too.
    EXPECT_TRUE(descricao->hasFocus() || QApplication::focusWidget() == nullptr);
    QTest::keyClicks(descricao, QStringLiteral("aluguel"));
    t.confirmar();
    // The description typed in lower case is stored in upper case, and the option nobody chose is
    // stored as NAO.
    EXPECT_EQ(texto(QStringLiteral("Select AutoNumeracaoDoc from ContaPagarTipoDeConta where TipoDeConta='ALUGUEL'")), QStringLiteral("NAO"));
}

TEST_F(TelasDasContas, LancamentoAutomatico)
{
    TForm_ConfigLactoAutomac t(&financeiro());
    t.show();
    QApplication::processEvents();
    ClientDataSet *regras = t.ClientDataSet_Lancamentos;
    // Both fields together pick the rule, with the values in the order of the names; this row is
    // the one changed below.
    ASSERT_TRUE(regras->locate(QStringLiteral("Filial;TipoDeLancamento"), QVariantList{QStringLiteral("01"), QStringLiteral("RPA")}));
    // branch 01 and FR are never offered
    QStringList filiais;
    // The items begin with the two-digit branch code, and keeping the list's order lets filiais be
    // used later to find an index in the box.
    for (int i = 0; i < t.ComboBox_Filial->count(); ++i)
        filiais << t.ComboBox_Filial->itemText(i).left(2);
    EXPECT_FALSE(filiais.isEmpty());
    EXPECT_FALSE(filiais.contains(QStringLiteral("01")));
    EXPECT_FALSE(filiais.contains(QStringLiteral("FR")));

    // a synthetic node: the three lines, nothing changes
    ASSERT_TRUE(t.DBTreeView_PlanoDeContas->selectKey(QStringLiteral("0005")));
    mensagens.clear();
    t.EscolheNo(true);
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Conta inválida para uso ...\rVocê precisa esolher uma conta válida...\r"
                                                "OBS: A conta válida corresponde ao último nível da árvore.")});
    // Read from the table, so the refusal is shown to have stored nothing: the rule still has
    // account 0007.
    EXPECT_EQ(texto(QStringLiteral("Select IdPlanoDeConta from LancamentoAutomaticoContaECusto where Filial='01' and TipoDeLancamento='RPA'")),
              QStringLiteral("0007"));
    // a leaf is taken at once
    ASSERT_TRUE(t.DBTreeView_PlanoDeContas->selectKey(QStringLiteral("0006")));
    mensagens.clear();
    t.EscolheNo(true);
    EXPECT_EQ(mensagens.texts(), QStringList());
    EXPECT_EQ(recusas, QStringList());
    // No confirm was called in between, so the choice itself sent the change.
    EXPECT_EQ(texto(QStringLiteral("Select IdPlanoDeConta from LancamentoAutomaticoContaECusto where Filial='01' and TipoDeLancamento='RPA'")),
              QStringLiteral("0006"));
    // The open rule also shows the new account's description, so the grid does not keep the name
    // of the old one.
    EXPECT_EQ(regras->fieldByName(QStringLiteral("DescricaoPC"))->asString().trimmed(), QStringLiteral("COMBUSTIVEL"));

    // the copy to branch 02 with the option: the target holds exactly 01's kinds, no cost centre
    t.PageControl->setCurrentIndex(1);
    // Positions in filiais match those in the combo box, because the list was read from it in
    // order.
    t.ComboBox_Filial->setCurrentIndex(filiais.indexOf(QStringLiteral("02")));
    t.CheckBox_Deletar->setChecked(true);
    t.Processar();
    // With the option ticked the target ends with as many rules as branch 01, whatever it held
    // before.
    EXPECT_EQ(conta(QStringLiteral("Select count(*) from LancamentoAutomaticoContaECusto where Filial='02'")),
              conta(QStringLiteral("Select count(*) from LancamentoAutomaticoContaECusto where Filial='01'")));
    EXPECT_EQ(conta(QStringLiteral("Select count(*) from LancamentoAutomaticoContaECusto where Filial='02'")), 4);   // the commission's too
    // The accounts are copied, but the copies' cost centre stays null.
    EXPECT_EQ(conta(QStringLiteral("Select count(*) from LancamentoAutomaticoContaECusto where Filial='02' and IdCentroDeCusto is not null")), 0);
    // The open dataset already holds the copied rules, so Processar brought it up to date.
    EXPECT_TRUE(regras->locate(QStringLiteral("Filial;TipoDeLancamento"), QVariantList{QStringLiteral("02"), QStringLiteral("AVARIA")}));
    foto(&t, "ConfigLactoAutomac");
}

} // namespace
