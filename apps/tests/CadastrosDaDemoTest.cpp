// The warehouse's auxiliary and promotional registers and the direct mail on a fresh demo
// database, on SQLite and on PostgreSQL, from their menu rows: each screen opens on its demo
// rows, the supplier and store rows open the promotional register in their views, the demo's
// prospect becomes a client through TornaCliente and its campaign's label prints.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/marketing/MalaDireta.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "warehouse/registers/CadastrosAuxiliares.h"
#include "warehouse/registers/FornecedorLoja.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QTableView>

#include <gtest/gtest.h>

using namespace cv;

// The screens work over one database, one MDI area and one message sink, so rows and messages left
// by one step are still there for the next. A screen pointer or a row count is checked with ASSERT
// where the following lines depend on it, while stored and displayed values use EXPECT, so that
// one wrong value doesn't hide the results of the later registers.
TEST(CadastrosDaDemo, eachRegisterOpensFromItsRowAndAProspectBecomesAClientWithItsLabel)
{
    CV_REQUIRE_ENGINE();
    // Locals are destroyed in reverse order, so the dispatcher and the MDI area go first and the
    // server fixture, the database and the temporary home go last. Keep new locals in that order.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvdemocad_"};
    test::ServerFixture f(banco.opcoes);
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(QDate::currentDate(), QTime(9, 30)));
    // No dialog run through this runner waits for a user: it returns at once with 0, the value of
    // QDialog::Rejected.
    ui::ScopedModalRunner modal([](QDialog &) { return 0; });
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::Yes;
    auto db = f.connection();

    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    // The rectangle is passed as a function, so the dispatcher can read the viewport's size at the
    // time of the call. It holds the area by reference, which therefore has to outlive the
    // dispatcher.
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    // the four small registers on their demo rows
    auto *tarifas = qobject_cast<warehouse::TForm_TabelaArmagenagem *>(test::abrePeloMenu(despacho, f, "Form_TabelaArmagenagem"));
    ASSERT_NE(tarifas, nullptr);
    // Set before the query runs, so that the client is chosen without anyone at the screen.
    tarifas->escolheCliente = [] { return QStringLiteral("61.234.567/0001-17"); };
    tarifas->consultaCliente();
    EXPECT_EQ(tarifas->ClientDataSet_Itens->recordCount(), 2);
    auto *transportadoras = qobject_cast<warehouse::TForm_Transportadoras *>(test::abrePeloMenu(despacho, f, "Form_Transportadoras"));
    ASSERT_NE(transportadoras, nullptr);
    // Runs the events already queued, so that loading left to the event loop is done before the
    // data set is checked.
    QApplication::processEvents();
    EXPECT_TRUE(transportadoras->dataSet()->active());
    auto *campanhas = qobject_cast<warehouse::TForm_CampanhaLogistica *>(test::abrePeloMenu(despacho, f, "Form_CampanhaLogistica"));
    ASSERT_NE(campanhas, nullptr);
    campanhas->escolheCliente = [] { return QStringLiteral("61.234.567/0001-17"); };
    campanhas->escolheClienteDaCampanha();
    EXPECT_EQ(campanhas->dataSet()->fieldByName(QStringLiteral("Campanha"))->asString().trimmed(), QStringLiteral("VOLTA AS AULAS"));
    auto *funcionarios = qobject_cast<warehouse::TForm_Funcionario *>(test::abrePeloMenu(despacho, f, "Form_Funcionario"));
    ASSERT_NE(funcionarios, nullptr);
    funcionarios->Edit_Pesquisa->setText(QStringLiteral("CARLOS"));
    funcionarios->procurar();
    EXPECT_EQ(funcionarios->dataSet()->recordCount(), 1);

    // the promotional register: its own row opens it without a mode, the others in their views
    struct Vista { const char *id; const char *modo; int opcoes; bool fornecedores, lojas; };
    // Each entry gives the expected search options and visible grid: row 3067 must open in mode
    // FORNECEDOR with 6 options, the supplier grid shown and the store grid hidden.
    for (const Vista &v : {Vista{"3066", "", 4, false, false}, Vista{"3067", "FORNECEDOR", 6, true, false}, Vista{"3068", "LOJA", 5, false, true}}) {
        const auto r = db->query(QStringLiteral("Select Id, Parent, DescricaoDoMenu, Comentario, Conta, Form from Menu where Id=:I"),
                                 {data::Param{QStringLiteral("I"), QLatin1String(v.id)}});
        ASSERT_EQ(r.rows.size(), 1) << v.id;
        // Filled by position, so the order of the columns in the Select and the order of the
        // fields here have to change together.
        const shell::LinhaDoMenu linha{r.rows[0].value(0).toString(), r.rows[0].value(1).toString(), r.rows[0].value(2).toString(),
                                       r.rows[0].value(3).toString(), r.rows[0].value(4).toString(), r.rows[0].value(5).toString()};
        auto *tela = qobject_cast<warehouse::TForm_FornecedorLoja *>(despacho.despacha(linha));
        ASSERT_NE(tela, nullptr) << v.id;
        EXPECT_EQ(tela->modo(), QLatin1String(v.modo));
        EXPECT_EQ(tela->ComboBox_Pesquisa->count(), v.opcoes) << v.id;
        // isHidden tells whether this grid itself was hidden; isVisible would also depend on its
        // parents being on screen.
        EXPECT_EQ(!tela->DBGrid_Fornecedor->isHidden(), v.fornecedores) << v.id;
        EXPECT_EQ(!tela->DBGrid_Loja->isHidden(), v.lojas) << v.id;
        // The condition groups as (suppliers or stores) ? 1 : 0, so 3066 must open empty and the
        // other two on one row each.
        EXPECT_EQ(tela->dataSet()->recordCount(), v.fornecedores || v.lojas ? 1 : 0) << v.id;
    }

    // the demo's prospect becomes a client, then its campaign's label goes to the printer
    auto *mala = qobject_cast<sales::marketing::TForm_ClienteMala *>(test::abrePeloMenu(despacho, f, "Form_ClienteMala"));
    ASSERT_NE(mala, nullptr);
    mala->ComboBox_Pesquisa->setCurrentIndex(2);
    mala->Edit_Pesquisa->setText(QStringLiteral("8401"));
    mala->pesquisar();
    // One row exactly, so the conversion that follows cannot fall on another prospect.
    ASSERT_EQ(mala->dataSet()->recordCount(), 1);
    mala->tornarCliente();
    mala->MaskEdit_Cnpj->setText(QStringLiteral("28.401.739/0001-24"));
    mala->enviar();
    // The sink has not been cleared since the start, so equality with a one-item list also proves
    // that no earlier screen reported anything through it.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Deseja que este Registro seja um Cliente?")});
    EXPECT_EQ(db->scalar(QStringLiteral("Select RazaoSocial From CLIENTE where Cnpj = '28.401.739/0001-24'")).toString().trimmed(),
              QStringLiteral("PAPELARIA ARCO IRIS LTDA"));
    EXPECT_EQ(db->scalar(QStringLiteral("Select Count(*) From CLIENTECONTATO where Cnpj = '28.401.739/0001-24'")).toInt(), 2);

    auto *campanha = qobject_cast<sales::marketing::TForm_Campanha *>(test::abrePeloMenu(despacho, f, "Form_Campanha"));
    ASSERT_NE(campanha, nullptr);
    campanha->Edit_Campanha->setText(QStringLiteral("VOLTA"));
    campanha->pesquisarCampanhas();
    ASSERT_EQ(campanha->ClientDataSet_Enviar->recordCount(), 1);
    QList<print::TextDocument> etiquetas;
    const auto antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        etiquetas << d;
        return true;
    });
    // The sink answers Yes by default, so the No has to be given before the printing starts.
    sink.answerNo();
    campanha->imprimirEtiquetas();
    // The hook writes to a local list, so the previous one goes back before the ASSERT below,
    // which leaves the test at once when it fails.
    print::setTextOutputHook(antes);
    ASSERT_EQ(etiquetas.size(), 1);
    EXPECT_EQ(etiquetas[0].pages.first().cells.first().text, QStringLiteral("PAPELARIA ARCO IRIS LTDA"));
}
