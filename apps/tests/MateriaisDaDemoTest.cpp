// The campaign materials on a fresh demo database: from their "Comercial" menu rows a clerk
// confirms the supplier invoice waiting for confirmation and sees the balances rise, takes a
// quantity out by an adjustment and finds both movements in the period's list.
#include "shell/Despacho.h"
#include "shell/Menu.h"   // before the demo session, which registers its screens
#include "apps/tests/SessaoDoDemo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/campaigns/AcertoSaldo.h"
#include "sales/campaigns/AlteraBandeira.h"
#include "sales/campaigns/Bandeira.h"
#include "sales/campaigns/CampanhaVRK.h"
#include "sales/campaigns/VisoesDaCampanha.h"
#include "sales/campaigns/EntradaDeMateriais.h"
#include "sales/campaigns/ProdutoVRK.h"
#include "sales/campaigns/RelatorioDeMateriais.h"
#include "shell/PainelDePesquisa.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QToolButton>
#include <QDateEdit>
#include <QLineEdit>
#include <QImage>
#include <QMdiArea>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace cv;

TEST(MateriaisDaDemo, theWaitingInvoiceIsConfirmedAnAdjustmentTakesOutAndBothAreListed)
{
    // Declared before the server fixture, so it is destroyed after it and the home outlasts the
    // server.
    test::TemporaryHome home;
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(QDate::currentDate(), QTime(9, 30)));
    // Each dialog ends at once with 0, which is QDialog::Rejected, instead of waiting for a user.
    ui::ScopedModalRunner modal([](QDialog &) { return 0; });
    ui::RecordingMessageSink sink;
    // Questions are answered Yes, without which the confirmations below would not go through. The
    // question itself is recorded too, which is why the results are looked for in second place.
    sink.defaultAnswer = ui::MessageResult::Yes;
    auto db = f.connection();
    // Each call queries the database again, so it gives the stored balance at that moment and not
    // what a screen shows. The code must be the full six digits, as in 009701.
    auto saldo = [&](const char *codigo) {
        return db->scalar(QStringLiteral("Select Saldo from ProdutoVRK where Filial='01' and CodigoDoProduto=:C"),
                          {data::Param{QStringLiteral("C"), QLatin1String(codigo)}})
            .toDouble();
    };

    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    auto *produtos = qobject_cast<sales::TForm_ProdutoVRK *>(test::abrePeloMenu(despacho, f, "Form_ProdutoVRK"));
    ASSERT_NE(produtos, nullptr);
    produtos->ComboBox_Pesquisa->setCurrentIndex(1);
    produtos->Edit_Pesquisa->setText(QStringLiteral("CA"));
    produtos->Pesquisar();
    EXPECT_EQ(produtos->ClientDataSet_ProdutoVRK->recordCount(), 3);

    auto *entrada = qobject_cast<sales::TForm_EntradaDeMateriais *>(test::abrePeloMenu(despacho, f, "Form_EntradaDeMateriais"));
    ASSERT_NE(entrada, nullptr);
    // One invoice exactly must be waiting, because the confirmation below is called without
    // choosing a row.
    ASSERT_EQ(entrada->ClientDataSet_EntradaVRK->recordCount(), 1);
    // Emptied here so that positions count from this confirmation: text 0 is the question and text
    // 1 the outcome. If the second text is missing, value(1) gives an empty string and the check
    // fails without reading past the end.
    sink.clear();
    entrada->ConfirmarEntrada();
    EXPECT_EQ(sink.texts().value(1), QStringLiteral("Entrada Confirmada com Sucesso!"));
    EXPECT_EQ(saldo("009701"), 1700);
    EXPECT_EQ(saldo("009703"), 950);

    auto *acerto = qobject_cast<sales::TForm_AcertoSaldo *>(test::abrePeloMenu(despacho, f, "Form_AcertoSaldo"));
    ASSERT_NE(acerto, nullptr);
    // The code is typed without its leading zeros, yet the adjustment must reach product 009701,
    // whose balance is checked below.
    acerto->Edit_Produto->setText(QStringLiteral("9701"));
    // Setting the text does not move the focus, so the handler for leaving the field is called
    // directly, and it must accept the product before the rest is filled in.
    ASSERT_TRUE(acerto->ProdutoSaiu());
    // The second kind of entry takes stock out: the 1700 left by the invoice less 200 gives the
    // 1500 expected below.
    acerto->ComboBox_TipoDeLancamento->setCurrentIndex(1);
    acerto->Edit_Acerto->setText(QStringLiteral("200"));
    acerto->Edit_Observacao->setText(QStringLiteral("AMOSTRAS AO CLIENTE"));
    EXPECT_TRUE(acerto->Confirmar());
    EXPECT_EQ(saldo("009701"), 1500);

    auto *relatorio = qobject_cast<sales::TForm_RelatorioDeMateriais *>(test::abrePeloMenu(despacho, f, "Form_RelatorioDeMateriais"));
    ASSERT_NE(relatorio, nullptr);
    ASSERT_TRUE(relatorio->Pesquisar());
    QStringList tipos;
    for (const sales::LinhaDeMovimento &l : relatorio->linhas())
        if (l.codigo.trimmed() == QStringLiteral("009701"))
            tipos << l.tipo.trimmed();
    // The whole list is compared, so the order and the number of movements count too. The last two
    // come from the steps above, the invoice and then the adjustment; the first is an incoming
    // adjustment that this test does not make itself.
    EXPECT_EQ(tipos, (QStringList{QStringLiteral("ACERTO ENTRADA"), QStringLiteral("ENTRADA"), QStringLiteral("ACERTO SAIDA")}));
    // The screens are closed while the dispatcher, the session and the server they work with still
    // exist.
    area.closeAllSubWindows();
}

// The store brands on a fresh demo: from their "Comercial" rows the clerk lists the brands with
// their logos and moves the demo campaign to the second brand.
TEST(MateriaisDaDemo, theBrandsAreListedWithTheirLogosAndTheDemoCampaignMovesToAnother)
{
    // This test builds its own home, server and demo session again, so the balances changed by the
    // test above do not reach it.
    test::TemporaryHome home;
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(QDate::currentDate(), QTime(9, 30)));
    ui::ScopedModalRunner modal([](QDialog &) { return 0; });
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::Yes;
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    auto *bandeiras = qobject_cast<sales::TForm_Bandeira *>(test::abrePeloMenu(despacho, f, "Form_Bandeira"));
    ASSERT_NE(bandeiras, nullptr);
    bandeiras->Pesquisar();
    ASSERT_EQ(bandeiras->ClientDataSet_Bandeira->recordCount(), 2);
    // QImage::fromData gives a null image for empty bytes as well as for bytes it cannot decode,
    // so a brand with no logo fails here just like one with a damaged logo.
    for (bandeiras->ClientDataSet_Bandeira->first(); !bandeiras->ClientDataSet_Bandeira->eof(); bandeiras->ClientDataSet_Bandeira->next())
        EXPECT_FALSE(QImage::fromData(bandeiras->ClientDataSet_Bandeira->fieldByName(QStringLiteral("Logo"))->asBytes()).isNull());

    auto *altera = qobject_cast<sales::TForm_AlteraBandeira *>(test::abrePeloMenu(despacho, f, "Form_AlteraBandeira"));
    ASSERT_NE(altera, nullptr);
    // The short number 1 stands for the campaign stored as 0000000001, the form used in the query
    // at the end.
    altera->Edit_CodigoDaCampanha->setText(QStringLiteral("1"));
    ASSERT_TRUE(altera->CampanhaSaiu());
    altera->Consultar();
    ASSERT_EQ(altera->DBGrid_Campanha->rowCount(), 1);
    // The brand before the change is checked first; otherwise the final SUPERBOM could pass
    // without anything having moved.
    EXPECT_EQ(altera->DBGrid_Campanha->item(0, 2)->text(), QStringLiteral("MAGAZINE"));
    sink.clear();
    // The test picks no target brand, so the change goes to the one the screen itself has
    // selected.
    EXPECT_TRUE(altera->Alterar());
    EXPECT_EQ(sink.texts().value(1), QStringLiteral("Ok. Bandeira alterada, favor re-imprimir os Protocolos!"));
    EXPECT_EQ(f.connection()->scalar(QStringLiteral("Select Descricao from CampanhaBandeira where Filial='01' and CodigoDaCampanha='0000000001'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("SUPERBOM"));
    area.closeAllSubWindows();
}

// The demo campaign from its "Comercial" row: it opens with its stores and totals, a store of the
// second brand is added by its number with a material, the balance view shows what it takes, and
// closing it for the write-off lowers the balances.
TEST(MateriaisDaDemo, theDemoCampaignTakesAStoreOfTheSecondBrandAndClosesForTheWriteOff)
{
    test::TemporaryHome home;
    test::ServerFixture f;
    shell::TConfig &c = test::abreSessaoDoDemo(f, QDateTime(QDate::currentDate(), QTime(9, 30)));
    QStringList notas;
    // The runner looks into the balance dialog while it is open and writes what it finds to notas,
    // which is declared earlier because the lambda holds it by reference. Other dialogs simply end
    // with 0.
    ui::ScopedModalRunner modal([&](QDialog &d) {
        if (auto *saldo = dynamic_cast<sales::TForm_DisponibilidadeDeSaldo *>(&d)) {
            data::ClientDataSet *s = saldo->ClientDataSet_Saldos;
            // Each row becomes one text of product code and outgoing quantity, such as 009701|250.
            for (int i = 0; i < s->recordCount(); ++i)
                notas << s->valueAt(i, s->fieldByName(QStringLiteral("CodigoDoProduto"))).toString().trimmed() + u'|' +
                             QString::number(s->valueAt(i, s->fieldByName(QStringLiteral("QuantidadeSaida"))).toDouble());
            // The last entry is 1 when the label is not hidden. isHidden tells the label's own
            // state, whereas isVisible would also depend on the dialog being on screen.
            notas << QString::number(!saldo->Label_Obs1->isHidden());
        }
        return 0;
    });
    ui::RecordingMessageSink sink;
    sink.defaultAnswer = ui::MessageResult::Yes;
    auto db = f.connection();
    auto saldo = [&](const char *codigo) {
        return db->scalar(QStringLiteral("Select Saldo from ProdutoVRK where Filial='01' and CodigoDoProduto=:C"),
                          {data::Param{QStringLiteral("C"), QLatin1String(codigo)}})
            .toDouble();
    };
    QMdiArea area;
    area.resize(1280, 900);
    area.show();
    shell::Despacho despacho(&area, [&area] { return area.viewport()->rect(); }, c);

    auto *campanha = qobject_cast<sales::TForm_CampanhaVRK *>(test::abrePeloMenu(despacho, f, "Form_CampanhaVRK"));
    ASSERT_NE(campanha, nullptr);
    // Choosing the entry is enough to run the query: the record count is checked right after it
    // with no separate search call.
    campanha->ComboBox_Consulta->setCurrentIndex(4);   // "Campanhas Abertas"
    ASSERT_EQ(campanha->ClientDataSet_CampanhaVRK->recordCount(), 1);
    EXPECT_EQ(campanha->ClientDataSet_CampanhaDestino->recordCount(), 2);
    // The total is the sum of the quantities seen later in the balance view: 250 + 12 + 20 = 282.
    EXPECT_EQ(campanha->totalGeral(), 282);

    campanha->NovaBandeira();
    // The handler gets the index directly. If the brand were not in the list, findText would give
    // -1.
    campanha->BandeiraEscolhida(campanha->ComboBox_Bandeiras->findText(QStringLiteral("SUPERBOM")));
    campanha->Edit_NumeroDaLoja->setText(QStringLiteral("212"));
    // Each field is left in turn, store, product, quantity, and each handler must accept its value
    // before the next one is filled in.
    ASSERT_TRUE(campanha->LojaSaiu());
    campanha->Edit_Produto->setText(QStringLiteral("9704"));
    ASSERT_TRUE(campanha->ProdutoSaiu());
    campanha->Edit_Quantidade->setText(QStringLiteral("6"));
    ASSERT_TRUE(campanha->QuantidadeSaiu());
    EXPECT_EQ(sink.texts(), QStringList{});
    // The 6 units just added bring 282 to 288.
    EXPECT_EQ(campanha->totalGeral(), 288);
    // Only the store's number was typed, so the trade name found here was filled in by the screen.
    EXPECT_EQ(db->scalar(QStringLiteral("Select Fantasia from CampanhaDestino where CodigoDaCampanha='0000000001' and CodigoDaBandeira='00002'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("SUPERBOM TAQUARAL"));

    // The click opens the dialog through the runner above, so notas is already filled when it
    // returns.
    campanha->ToolButton_Disponibilidade->click();
    EXPECT_EQ(notas, (QStringList{QStringLiteral("009701|250"), QStringLiteral("009702|12"), QStringLiteral("009703|20"), QStringLiteral("009704|6"),
                                  QStringLiteral("1")}));
    // The balance is read just before closing, so the check below measures only what the write-off
    // takes: the campaign's 250.
    const double antes = saldo("009701");
    campanha->FecharCampanha();
    // The sink is not cleared first, as it was still empty after the quantity was entered.
    // Position 1 therefore holds only if the balance view added no message.
    EXPECT_EQ(sink.texts().value(1), QStringLiteral("Campanha Baixada com Sucesso!"));
    EXPECT_EQ(saldo("009701"), antes - 250);
    EXPECT_EQ(saldo("009704"), 54);
    area.closeAllSubWindows();
}
