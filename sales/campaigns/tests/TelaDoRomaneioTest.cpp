// The loading list: its statement with one parameter per chosen campaign, its page grids against
// golden files (a blank route, a page break repeating the route and campaign lines, the detailed
// store lines), and the screen over the in-process server with the demo: the code search that
// appends at once, nothing chosen refused, the set-up dialog's cancel printing nothing.
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/campaigns/RomaneioVRK.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace cv;

namespace {

QString tr8(const char *t) { return QString::fromUtf8(t); }

TEST(RomaneioDeCarregamento, eachChosenCampaignIsAParameterOfItsOwnInTheirOrderAndTheRouteToo)
{
    const shell::ConsultaDoRelatorio q =
        sales::consultaDoRomaneio({tr8("0000000003"), tr8("0000000001"), tr8("0000000002")}, tr8("01"), tr8("R1"), true);
    EXPECT_TRUE(q.sql.contains(tr8("C.CodigoDaCampanha in (:Campanha1, :Campanha2, :Campanha3)  and L.NumeroDoRoteiro=:NumeroDoRoteiro ")));
    QStringList valores;
    for (const data::Param &p : q.params)
        valores << p.name + u'=' + p.value.toString();
    EXPECT_EQ(valores, (QStringList{tr8("Filial=01"), tr8("Campanha1=0000000003"), tr8("Campanha2=0000000001"), tr8("Campanha3=0000000002"),
                                    tr8("NumeroDoRoteiro=R1")}));
    // a code with a quote stays a value
    const shell::ConsultaDoRelatorio todos = sales::consultaDoRomaneio({tr8("1') or ('1'='1")}, tr8("01"), tr8("TODOS"), false);
    EXPECT_FALSE(todos.sql.contains(tr8("or (")));
    EXPECT_FALSE(todos.sql.contains(tr8("NumeroDoRoteiro=:")));
    EXPECT_TRUE(todos.sql.endsWith(tr8("order by L.NumeroDoRoteiro, C.Filial, C.CodigoDaCampanha, L.Cnpj, CDP.CodigoDoProduto ")));
}

// Two routes, the first blank; the second with two campaigns, its first long enough to cross
// line 63 in the summary.
QList<sales::LinhaDoRomaneio> linhasDeTeste(bool sintetico)
{
    QList<sales::LinhaDoRomaneio> l;
    l.append({QString(), tr8("01"), tr8("0000000004"), tr8("BRINDES AVULSOS"), tr8("0000000301"), tr8("LOJA CENTRO"), tr8("009702"),
              tr8("CANECA DE PORCELANA NATAL"), 3});
    for (int i = 1; i <= 60; ++i)
        l.append({tr8("R1"), tr8("01"), tr8("0000000001"), tr8("CAMPANHA DE NATAL"), i <= 30 ? tr8("0000000101") : tr8("0000000102"),
                  i <= 30 ? tr8("LOJA SE") : tr8("LOJA NORTE"), QStringLiteral("%1").arg(9000 + i, 6, 10, QLatin1Char('0')),
                  QStringLiteral("MATERIAL %1").arg(i), i * 10.5});
    l.append({tr8("R1"), tr8("01"), tr8("0000000002"), tr8("PASCOA"), tr8("0000000101"), tr8("LOJA SE"), tr8("009703"), tr8("CARTAZ A2"), 1234.5});
    Q_UNUSED(sintetico);
    return l;
}

QStringList grade(bool sintetico)
{
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 133, tr8("Romaneio de Carregamento")));
    job.open();
    int pagina = 0;
    sales::montaRomaneio(job, linhasDeTeste(sintetico), sintetico, tr8("TRANSPORTADORA DEMONSTRACAO LTDA"),
                         [&] { return QStringLiteral("22/12/2026 10:%1:00").arg(++pagina, 2, 10, QLatin1Char('0')); });
    return print::documentGrid(job.document());
}

TEST(RomaneioDeCarregamento, theSummaryAndTheDetailedListMatchTheirGoldenPages)
{
    const QStringList sintetico = grade(true), analitico = grade(false);
    EXPECT_TRUE(test::matchesGolden(sintetico, tr8("sales/campaigns/tests/golden/romaneio-sintetico.txt")));
    EXPECT_TRUE(test::matchesGolden(analitico, tr8("sales/campaigns/tests/golden/romaneio-analitico.txt")));
    // the header of each page: the title centred on 62, the page ending before 134, the time asked anew
    ASSERT_GE(sintetico.size(), 67);
    EXPECT_EQ(sintetico.value(0).mid(44, 34), tr8("ROMANEIO DE CARREGAMENTO SINTETICO"));
    EXPECT_EQ(sintetico.value(0).mid(124), tr8("Pagina: 1"));
    EXPECT_EQ(sintetico.value(2), tr8("IMPRESSO EM 22/12/2026 10:01:00"));
    const int segunda = int(sintetico.indexOf(tr8("\f"))) + 1;
    ASSERT_GT(segunda, 0);
    EXPECT_EQ(sintetico.value(segunda + 2), tr8("IMPRESSO EM 22/12/2026 10:02:00"));
    // the continued page repeats the route and the campaign on its first body line
    EXPECT_TRUE(sintetico.value(segunda + 5).startsWith(tr8("ROTEIRO R1         0000000001-CAMPANHA DE NATAL")));
    EXPECT_EQ(sintetico.value(6), tr8("ROTEIRO EM BRANCO  0000000004-BRINDES AVULSOS"));
    EXPECT_EQ(analitico.value(0).mid(44, 34), tr8("ROMANEIO DE CARREGAMENTO ANALITICO"));
}

class TelaDoRomaneio : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        auto &c = shell::Config();
        c.Login = tr8("MASTER");
        c.Filial = tr8("01");
        c.RazaoSocial = tr8("TRANSPORTADORA DEMONSTRACAO LTDA");
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        saidaAntes = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
    }
    void TearDown() override
    {
        print::setTextOutputHook(saidaAntes);
        print::setTextSetupHook(setupAntes);
        ui::setModalRunner({});
        f.reset();
    }
    test::BancoDoTeste banco{"cvromaneio_"};
    std::unique_ptr<test::ServerFixture> f;
    ui::RecordingMessageSink mensagens;
    QList<print::TextDocument> impressos;
    print::TextOutputHook saidaAntes;
    print::TextSetupHook setupAntes = print::setTextSetupHook({});
};

TEST_F(TelaDoRomaneio, aCodeIsAppendedAtOnceNothingChosenIsRefusedAndACancelledSetUpPrintsNothing)
{
    sales::TForm_RomaneioVRK tela(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
    tela.show();
    EXPECT_EQ(tela.ComboBox_Roteiro->itemText(0), tr8("TODOS"));
    EXPECT_EQ(tela.ImprimirRomaneio(), 0);
    EXPECT_EQ(mensagens.texts(), QStringList{tr8("Não há Campanhas Selecionadas!")});

    mensagens.clear();
    tela.Edit_CodigoDaCampanha->setText(tr8("9999"));
    tela.Pesquisar();
    EXPECT_EQ(mensagens.texts(), QStringList{tr8("Campanha não Cadastrada!")});
    tela.Edit_CodigoDaCampanha->setText(tr8("1"));
    tela.Pesquisar();
    EXPECT_EQ(tela.selecionadas(), QStringList{tr8("0000000001")});
    EXPECT_EQ(tela.DBGrid_Disponiveis->rowCount(), 1);   // still listed on the left

    mensagens.clear();
    print::setTextSetupHook([](print::TextSettings &) { return false; });
    EXPECT_EQ(tela.ImprimirRomaneio(), 0);
    EXPECT_TRUE(impressos.isEmpty());

    print::setTextSetupHook([](print::TextSettings &) { return true; });
    EXPECT_EQ(tela.ImprimirRomaneio(), 1);
    ASSERT_EQ(impressos.size(), 1);
    const QStringList g = print::documentGrid(impressos.first());
    EXPECT_TRUE(g.value(6).contains(tr8("0000000001-CAMPANHA DE NATAL")));
    // the demo stores are on routes of their own: the material is summed per route
    QStringList canetas;
    for (const QString &l : g)
        if (l.contains(tr8("009701-CANETA PROMOCIONAL NATAL")))
            canetas << l.mid(110).trimmed();
    canetas.sort();
    EXPECT_EQ(canetas, (QStringList{tr8("100,000"), tr8("150,000")}));
    EXPECT_EQ(impressos.first().settings.title, tr8("Romaneio de Carregamento"));
    EXPECT_EQ(impressos.first().settings.columns, 133);

    // the detailed list names each store
    impressos.clear();
    tela.CheckBox_Sintetico->setChecked(false);
    EXPECT_EQ(tela.ImprimirRomaneio(), 1);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_TRUE(print::documentGrid(impressos.first()).join(u'\n').contains(tr8("LOJA 0000000102-LOJA NORTE")));
}

} // namespace
