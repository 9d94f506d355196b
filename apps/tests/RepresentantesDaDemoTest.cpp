// The representatives on a fresh demo database, on SQLite and on PostgreSQL, from their menu
// rows: the demo's representative with its two shippers, the list it prints, the shipments of
// those shippers' bills and the ranking that counts the same bills.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/representatives/CadastroDeRepresentantes.h"
#include "sales/representatives/RelatoriosDeRepresentantes.h"
#include "sales/representatives/RelatoriosDeVisitas.h"
#include "shell/PainelDePesquisa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMdiArea>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace cv;

namespace {

QString rd(const char *t) { return QString::fromUtf8(t); }
constexpr auto kRepresentanteDemo = "45.789.123/0001-91";

} // namespace

TEST(RepresentantesDaDemo, theDemoRepresentativeListsItsShippersAndPrintsTheirShipmentsAndRanking)
{
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvdemorep_"};
    test::ServerFixture f(banco.opcoes);
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(QDate::currentDate(), QTime(10, 0)));
    sales::registraTelasDeRepresentantes();
    ui::ScopedModalRunner modal([](QDialog &) { return 0; });
    ui::RecordingMessageSink sink;
    QList<print::PageDocument> paginas;
    print::setPagePreviewHook([&](const print::PageDocument &d) { paginas << d; });
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    auto *cadastro = qobject_cast<sales::TForm_RepresentadesCadastro *>(test::abrePeloMenu(despacho, f, "Form_RepresentadesCadastro"));
    ASSERT_NE(cadastro, nullptr);
    QApplication::processEvents();
    cadastro->Todos();
    EXPECT_EQ(cadastro->Label_Quantidade->text(), rd("1"));
    EXPECT_EQ(cadastro->ClientDataSet_Representado->recordCount(), 3);   // its own row and the two shippers
    cadastro->Impressao();
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_EQ(paginas[0].pages[0].texts().count(rd("*")), 1);

    // every bill of the two shippers since the oldest demo bill
    const QDate desde(QDate::currentDate().addYears(-1));
    auto *embarques =
        qobject_cast<sales::TForm_Conhecimento_Representante *>(test::abrePeloMenu(despacho, f, "Form_Conhecimento_Representante"));
    ASSERT_NE(embarques, nullptr);
    embarques->RadioButton_Todos->setChecked(true);
    embarques->painel->inicio->setDate(desde);
    const std::optional<print::PageDocument> doc = embarques->MontaRelatorio();
    ASSERT_TRUE(doc.has_value()) << sink.texts().join(u'|').toStdString();
    ASSERT_FALSE(doc->pages.isEmpty());
    EXPECT_TRUE(doc->pages[0].texts().contains(rd("Cgc/Cpf ") + QLatin1String(kRepresentanteDemo)));
    QStringList tudo;
    for (const print::Page &p : doc->pages)
        tudo << p.texts();
    const QStringList totais = tudo.filter(rd("Totais    Conhecimento:"));
    ASSERT_EQ(totais.size(), 1);

    auto *ranking = qobject_cast<sales::TForm_Representate_Ranking *>(test::abrePeloMenu(despacho, f, "Form_Representate_Ranking"));
    ASSERT_NE(ranking, nullptr);
    ranking->painel->inicio->setDate(desde);
    const QList<sales::LinhaDoRanking> linhas = ranking->Linhas();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas[0].cnpj, QLatin1String(kRepresentanteDemo));
    // the demo's shippers share no company root: the ranking counts what the shipments list
    EXPECT_EQ(rd("Totais    Conhecimento:     ") + QString::number(linhas[0].conhecimentos), totais[0].trimmed());
    EXPECT_EQ(linhas[0].percentual, rd("100,0"));

    // the demo's visits of the last days, every visitor
    auto *visitas = qobject_cast<sales::TForm_RelatorioDeVisitas *>(test::abrePeloMenu(despacho, f, "Form_RelatorioDeVisitas"));
    ASSERT_NE(visitas, nullptr);
    visitas->ComboBox_RelatorioPor->setCurrentIndex(2);
    visitas->painel->inicio->setDate(QDate::currentDate().addDays(-7));
    EXPECT_EQ(visitas->Visitas().size(), 4);
    print::setPagePreviewHook({});
}
