#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/Despacho.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>
#include <QCoreApplication>

using namespace cv;
using namespace cv::shell;

namespace {

// A screen that counts how often its help button is clicked.
QWidget *telaComAjuda()
{
    auto *w = new QWidget;
    auto *b = new QPushButton(w);
    // The tests below never click this button themselves, so a filled listaCarregadaPara proves
    // that the dispatcher found it and clicked it.
    b->setObjectName(QStringLiteral("dxBarButton_Ajuda"));
    // Copies the kind as it is at the moment of the click. A click that came before
    // TipoDeDocumento was set would copy an invalid value, which is how the order of the two steps
    // becomes visible to a test.
    QObject::connect(b, &QPushButton::clicked, w, [w] {
        // the list loads for the kind already set
        w->setProperty("listaCarregadaPara", w->property("TipoDeDocumento"));
    });
    return w;
}

struct DespachoFixture : ::testing::Test {
    void SetUp() override
    {
        // Screens are registered under the class name, with the leading T, while the menu rows in
        // the tests carry the name without it.
        for (const char *c : {"TForm_Motorista", "TForm_NotaFiscalCadastro", "TForm_ExcluiConhecimento", "TForm_ContratoDeFreteVRK",
                              "TForm_RelacaoDeEntregaNovoVRK", "TForm_QualquerTela", "TForm_TabelaDeErrosCTe"})
            ui::registerScreen(QString::fromLatin1(c), [] { return new QWidget; });
        ui::registerScreen(QStringLiteral("TForm_ServidoresSefaz"), telaComAjuda);
        area.resize(800, 600);
        // An ordinary user, so that the restricted screen is refused unless a test changes the
        // login.
        config.Login = QStringLiteral("JOAO");
    }
    QWidget *despacha(const char *id, const char *form)
    {
        // Just the row's id and form name vary between the tests; the other fields keep fixed or
        // empty values.
        return despacho.despacha(LinhaDoMenu{QString::fromLatin1(id), QStringLiteral("0001"), {}, {}, {}, QString::fromLatin1(form)});
    }
    QMdiArea area;
    TConfig config;
    // Declared after area and config because it is built from both and must be destroyed before
    // them. The rectangle is computed at the time of the call, so the resize in SetUp counts.
    // Login is changed after this construction too, so the dispatcher has to see the config object
    // itself and not a copy taken here.
    Despacho despacho{&area, [this] { return area.viewport()->rect(); }, config};
    ui::RecordingMessageSink sink;
};

} // namespace

TEST(DespachoTabela, sixtySixDistinctNamesEachWithItsClass)
{
    const auto itens = itensDoDespacho();
    // the documented 66, then the promotional register's views
    ASSERT_EQ(itens.size(), 67u);
    QSet<QString> nomes;
    for (const auto &i : itens) {
        const QString form = QString::fromUtf8(i.form);
        EXPECT_TRUE(form.startsWith(QLatin1String("Form_"))) << i.form;
        nomes.insert(form);
        // Compares addresses, not contents: the lookup must return the table's own entry, so a
        // function that handed out copies would fail here.
        EXPECT_EQ(itemDoDespacho(form), &i);
    }
    EXPECT_EQ(nomes.size(), 67);
    // compared exactly: blanks and letter case miss the table
    EXPECT_EQ(itemDoDespacho(QStringLiteral("Form_Motorista ")), nullptr);
    EXPECT_EQ(itemDoDespacho(QStringLiteral("form_motorista")), nullptr);
    // The positions are pinned as well: moving the first, the 66th or the last entry fails the
    // test even if the names stay complete.
    EXPECT_EQ(QString::fromUtf8(itens[0].form), QStringLiteral("Form_RelacaoDeEntregaNovoVRK"));
    EXPECT_EQ(QString::fromUtf8(itens[65].form), QStringLiteral("Form_Motorista"));
    EXPECT_EQ(QString::fromUtf8(itens[66].form), QStringLiteral("Form_FornecedorLoja"));
}

TEST(DespachoTabela, setUpByMenuRow)
{
    TConfig c;
    c.VariosContratoPorViagem = QStringLiteral("SIM");
    // The flag nova tells whether the screen was just created. It matters for
    // Form_ServidoresSefaz, where row 0871 sets the kind on a new screen and nothing on an open
    // one. Form_Motorista takes its set-up in both cases.
    const struct {
        const char *form, *id;
        bool nova;
        QVariantMap esperado;
    } casos[] = {
        {"Form_Motorista", "0008", true, {{"ModoCadastro", false}}},
        {"Form_Motorista", "0139", false, {{"ModoCadastro", true}}},
        {"Form_Motorista", "0311", true, {{"ModoCadastro", true}}},
        {"Form_Motorista", "0999", true, {}},
        {"Form_NotaFiscalCadastro", "0283", true, {{"CalculoDeFrete", false}}},
        {"Form_NotaFiscalCadastro", "0286", true, {{"CalculoDeFrete", true}, {"ManutencaoDeConhecimento", false}}},
        {"Form_NotaFiscalCadastro", "0301", false, {{"CalculoDeFrete", true}, {"ManutencaoDeConhecimento", true}}},
        {"Form_NotaFiscalCadastro", "0100", true, {}},
        {"Form_ServidoresSefaz", "0714", true, {{"TipoDeDocumento", "CT-e"}}},
        {"Form_ServidoresSefaz", "0871", true, {{"TipoDeDocumento", "MDF-e"}}},
        {"Form_ServidoresSefaz", "0871", false, {}},
        {"Form_TabelaDeErrosCTe", "0715", true, {{"TipoDeDocumento", "CT-e"}}},
        {"Form_TabelaDeErrosCTe", "0872", true, {{"TipoDeDocumento", "MDF-e"}}},
        {"Form_TabelaDeErrosCTe", "0714", true, {}},
        {"Form_ContratoDeFreteVRK", "0001", false, {{"Origem", "VIAGEM"}, {"VariosContratos", true}}},
        {"Form_EmissaoDemanifesto", "0001", true, {{"TodasAsSeries", true}}},
        {"Form_RelacaoDeEntregaNovoVRK", "0010", true, {{"Completo", false}}},
        {"Form_RelacaoDeEntregaNovoVRK", "0315", true, {{"Completo", true}}},
        {"Form_CTe", "0001", true, {}},
        {"Form_FornecedorLoja", "3066", true, {{"Modo", ""}}},
        {"Form_FornecedorLoja", "3067", false, {{"Modo", "FORNECEDOR"}}},
        {"Form_FornecedorLoja", "3068", true, {{"Modo", "LOJA"}}},
    };
    for (const auto &k : casos) {
        const ItemDoDespacho *item = itemDoDespacho(QString::fromLatin1(k.form));
        ASSERT_NE(item, nullptr) << k.form;
        LinhaDoMenu linha;
        linha.Id = QString::fromLatin1(k.id);
        // Whole maps are compared, so a property too many fails just like a missing one. An id
        // without a rule, such as 0999 for Form_Motorista, must give an empty map.
        EXPECT_EQ(ajustesDoItem(*item, linha, c, k.nova), k.esperado) << k.form << " " << k.id;
    }
    c.VariosContratoPorViagem = QStringLiteral("NAO");
    // VariosContratos follows the configuration and not the menu row, which is why an empty row is
    // enough here.
    EXPECT_EQ(ajustesDoItem(*itemDoDespacho(QStringLiteral("Form_ContratoDeFreteVRK")), {}, c, true).value("VariosContratos"), false);
}

TEST_F(DespachoFixture, anOpenScreenComesToTheFrontAndTakesTheNewSetUp)
{
    QWidget *consulta = despacha("0008", "Form_Motorista");
    ASSERT_NE(consulta, nullptr);
    EXPECT_EQ(consulta->property("ModoCadastro"), QVariant(false));
    // A second screen is opened in between so that the first one is no longer in front; otherwise
    // the check on the active window below would hold without the dispatcher doing anything.
    despacha("0001", "Form_QualquerTela");
    QWidget *cadastro = despacha("0139", "Form_Motorista");
    EXPECT_EQ(cadastro, consulta);
    EXPECT_EQ(cadastro->property("ModoCadastro"), QVariant(true));
    EXPECT_EQ(area.subWindowList().size(), 2);
    EXPECT_EQ(area.activeSubWindow()->widget(), consulta);
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(DespachoFixture, unknownOrUnbuiltNamesGiveTheMessage)
{
    for (const char *form : {"Form_NaoExiste", "Form_CTe" /* in the table, screen not built */}) {
        // Emptied in each round so that the count of 1 belongs to this name alone.
        sink.clear();
        EXPECT_EQ(despacha("0001", form), nullptr) << form;
        ASSERT_EQ(sink.messages.size(), 1) << form;
        EXPECT_EQ(sink.messages[0].text, QString::fromUtf8(kMensagemNaoConfigurado));
    }
    sink.clear();
    EXPECT_EQ(despacha("0001", "   "), nullptr);   // empty name: nothing at all
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(DespachoFixture, blanksAndCaseMissTheTableButOpenGenerically)
{
    // the generic path trims and looks the class up without regard to case: no set-up applied
    QWidget *t = despacha("0008", "Form_Motorista  ");
    ASSERT_NE(t, nullptr);
    // Row 0008 would have set ModoCadastro to false through the table. The test is for an invalid
    // value because a property that was never set also reads as false when converted to bool.
    EXPECT_FALSE(t->property("ModoCadastro").isValid());
    // The first window is closed so that the second name has to find the class by itself instead
    // of meeting a screen that is still open.
    t->parentWidget()->close();
    QCoreApplication::processEvents();
    QWidget *u = despacha("0008", "form_motorista");
    ASSERT_NE(u, nullptr);
    EXPECT_FALSE(u->property("ModoCadastro").isValid());
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(DespachoFixture, deleteOfBillsOnlyForMasterAndAdministrador)
{
    // Run twice to show that a refusal leaves nothing behind: the second attempt is refused with
    // its own message.
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_EQ(despacha("0720", "Form_ExcluiConhecimento"), nullptr);
    EXPECT_EQ(sink.texts(), QStringList(2, QString::fromUtf8(kMensagemSoMaster)));
    config.Login = QStringLiteral("ADMINISTRADOR");
    EXPECT_NE(despacha("0720", "Form_ExcluiConhecimento"), nullptr);
    // Still the two earlier refusals, so opening the screen as ADMINISTRADOR added no message.
    EXPECT_EQ(sink.messages.size(), 2);
}

TEST_F(DespachoFixture, webServiceListLoadsForItsKindBeforeShowing)
{
    QWidget *t = despacha("0871", "Form_ServidoresSefaz");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->property("TipoDeDocumento").toString(), QStringLiteral("MDF-e"));
    // Equal to the kind only if TipoDeDocumento was set first and the help button clicked
    // afterwards.
    EXPECT_EQ(t->property("listaCarregadaPara").toString(), QStringLiteral("MDF-e"));
    // an open one only comes to the front: its kind stays
    EXPECT_EQ(despacha("0714", "Form_ServidoresSefaz"), t);
    EXPECT_EQ(t->property("TipoDeDocumento").toString(), QStringLiteral("MDF-e"));
}

TEST_F(DespachoFixture, deliveryListOpensOnlyForItsRows)
{
    // Row 0500 may not create this screen, and the refusal is silent: no window and, as the last
    // check shows, no message.
    EXPECT_EQ(despacha("0500", "Form_RelacaoDeEntregaNovoVRK"), nullptr);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    QWidget *t = despacha("0010", "Form_RelacaoDeEntregaNovoVRK");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->property("Completo"), QVariant(false));
    // Once the screen is open the same row does bring it up. Row 0151 then changes Completo from
    // false to true on that same widget.
    EXPECT_EQ(despacha("0500", "Form_RelacaoDeEntregaNovoVRK"), t);
    EXPECT_EQ(despacha("0151", "Form_RelacaoDeEntregaNovoVRK"), t);
    EXPECT_EQ(t->property("Completo"), QVariant(true));
    EXPECT_TRUE(sink.messages.isEmpty());
}
