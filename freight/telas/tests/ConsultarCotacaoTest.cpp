// The look-ups beside the quotation: the general-table pickers and the invoice entry's
// quotation look-up.
#include "appserver/db/Database.h"
#include "freight/telas/ConsultarCotacao.h"
#include "freight/telas/TabelaGeral.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include <QDir>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::freight;

namespace {

// Delivers Return straight to the widget, through its event filters, so neither focus nor a
// visible window is needed. sendEvent returns after handling and does not take ownership, which is
// why the event can live on the stack.
void enter(QWidget *w)
{
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The session configuration is global, so SetUp saves a copy and TearDown puts it back; otherwise
// the branch set here would leak into later tests.
class Consultas : public ::testing::Test {
protected:
    void SetUp() override
    {
        salvo = shell::Config();
        shell::Config().Filial = QStringLiteral("01");
        // Clears general tables already present, so that the count of 2 in the picker test depends
        // only on the rows below.
        db->exec("DELETE FROM TabelaDeFrete WHERE TipoDeTabela='TABELA GERAL'");
        // The third row is of another type and must stay out of the picker.
        db->exec("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela, Observacao1) VALUES ('GERAL NORTE', 'TABELA GERAL', 'NORTE'), "
                 "('GERAL SUL', 'TABELA GERAL', 'SUL'), ('45.789.123/0001-91', 'TABELA DE CLIENTE', '')");
        for (const char *c : {"000000000001", "000000000002"})
            db->exec(QStringLiteral("INSERT INTO Cotacao (FilialLancamento, Controle, Situacao, CnpjDoCliente) VALUES ('01', '%1', 'ABERTA', "
                                    "'45.789.123/0001-91')").arg(QLatin1String(c)));
        // A closed quotation in the same branch, which the look-up has to leave out.
        db->exec("INSERT INTO Cotacao (FilialLancamento, Controle, Situacao) VALUES ('01', '000000000003', 'FECHADA')");
        // Two items for quotation 2 and one for quotation 1, so the item count alone shows which
        // quotation was opened.
        db->exec("INSERT INTO CotacaoItem (FilialLancamento, Controle, Sequencia, NotaFiscal, FreteTotal) VALUES "
                 "('01', '000000000002', '000001', '00000010', 12.5), ('01', '000000000002', '000002', '00000011', 7.5), "
                 "('01', '000000000001', '000003', '00000020', 1)");
    }
    void TearDown() override { shell::Config() = salvo; }

    // Must be declared before db, whose initializer takes its connection from it.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    shell::TConfig salvo;
};

// The runner's lambda stands in for the user, and the result it returns is what EscolheTabelaGeral
// acts on. Accepted can only come from Enter having reached OK.
TEST_F(Consultas, generalTablePickerListsOnlyGeneralTablesAndEnterTakesTheRow)
{
    ui::ScopedModalRunner runner([](QDialog &d) {
        auto &t = static_cast<TForm_TabelaGeral &>(d);
        EXPECT_EQ(t.objectName(), "Form_TabelaGeralCotacao");
        EXPECT_EQ(t.ClientDataSet_TabelaGeral->recordCount(), 2);
        // The query has no ORDER BY, so the row is picked by value and not by position.
        t.ClientDataSet_TabelaGeral->locate("Tabela", "GERAL SUL");
        QDir().mkpath(test::binDir() + "/shots");
        t.grab().save(test::binDir() + "/shots/TabelaGeralCotacao.png");
        enter(t.DBGrid_TabelaGeral);
        return t.result();
    });
    EXPECT_EQ(EscolheTabelaGeral(true, &f.broker(remote::identity::Comercial)), "GERAL SUL");

    // "Cancelar", "&Fechar" and Escape leave without a table
    const std::function<void(TForm_TabelaGeral &)> saidas[] = {
        [](TForm_TabelaGeral &t) { t.Button_Cancelar->click(); },
        [](TForm_TabelaGeral &t) {
            EXPECT_EQ(t.Button_Fechar->text(), "&Fechar");
            t.Button_Fechar->click();
        },
        [](TForm_TabelaGeral &t) { QTest::keyClick(t.DBGrid_TabelaGeral, Qt::Key_Escape); },
    };
    for (const auto &sai : saidas) {
        ui::ScopedModalRunner cancela([&sai](QDialog &d) {
            auto &t = static_cast<TForm_TabelaGeral &>(d);
            EXPECT_EQ(t.objectName(), "Form_TabelaGeral");
            // A new dialog's result is already 0, which is Rejected. Starting from -1 makes the
            // check below fail if the button or key did nothing.
            d.setResult(-1);
            sai(t);
            EXPECT_EQ(d.result(), QDialog::Rejected);
            return d.result();
        });
        EXPECT_EQ(EscolheTabelaGeral(false, &f.broker(remote::identity::Comercial)), "");
        // An empty name alone would not prove that the dialog ran; the call count does.
        EXPECT_EQ(cancela.calls(), 1);
    }
}

TEST_F(Consultas, quotationLookUpOpensTheItemsOfTheQuotationChosen)
{
    TForm_ConsultarCotacao t(&f.broker(remote::identity::Licenca));
    EXPECT_EQ(t.windowTitle(), "Consulta Cotação de Frete");
    // Quotations 1 and 2 are open and 3 is closed, hence 2.
    EXPECT_EQ(t.ClientDataSet_Cotacao->recordCount(), 2);   // the open ones of the branch
    t.Edit_Cotacao->setText("2");
    // setText does not emit editingFinished, so the test does; the handler pads "2" with zeros to
    // the twelve digits of Controle.
    emit t.Edit_Cotacao->editingFinished();
    EXPECT_EQ(t.Edit_Cotacao->text(), "000000000002");
    t.localiza();
    ASSERT_TRUE(t.ClientDataSet_CotacaoItem->active());
    EXPECT_EQ(t.ClientDataSet_CotacaoItem->recordCount(), 2);

    // Back to quotation 1: Enter in the grid must replace the two items already loaded with its
    // single one, invoice 00000020.
    t.ClientDataSet_Cotacao->first();
    enter(t.DBGrid_Cotacao);
    EXPECT_EQ(t.ClientDataSet_CotacaoItem->recordCount(), 1);
    EXPECT_EQ(t.ClientDataSet_CotacaoItem->fieldByName("NotaFiscal")->asString().trimmed(), "00000020");
}

} // namespace

namespace {

// Opened by the invoice entry, the window lists the payer's open quotations of every branch.
TEST_F(Consultas, quotationLookUpListsOneClientsOpenQuotations)
{
    // Of these three only 4 belongs in the list: 5 is another client's and 6 is closed. With 1 and
    // 2 from SetUp the expected list is 01/1, 01/2 and 02/4.
    db->exec("INSERT INTO Cotacao (FilialLancamento, Controle, Situacao, CnpjDoCliente) VALUES "
             "('02', '000000000004', 'ABERTA', '45.789.123/0001-91'), ('01', '000000000005', 'ABERTA', '12.345.678/0001-95'), "
             "('02', '000000000006', 'FECHADA', '45.789.123/0001-91')");
    TForm_ConsultarCotacao t(&f.broker(remote::identity::Licenca));
    t.listaDoCliente(QStringLiteral("45.789.123/0001-91"));
    QStringList listadas;
    // Branch and number are joined because the list now spans branches; the comparison below also
    // fixes the order, branch 01 before 02.
    for (t.ClientDataSet_Cotacao->first(); !t.ClientDataSet_Cotacao->eof(); t.ClientDataSet_Cotacao->next())
        listadas << t.ClientDataSet_Cotacao->fieldByName("FilialLancamento")->asString().trimmed() + u'/' +
                        t.ClientDataSet_Cotacao->fieldByName("Controle")->asString().trimmed();
    EXPECT_EQ(listadas, (QStringList{"01/000000000001", "01/000000000002", "02/000000000004"}));
    // Listing alone must not open the items of any quotation.
    EXPECT_FALSE(t.ClientDataSet_CotacaoItem->active());
    // The session's branch is 01, yet typing 4 has to land on the quotation of branch 02, so the
    // search must not be tied to the session's branch.
    t.Edit_Cotacao->setText("4");
    emit t.Edit_Cotacao->editingFinished();
    t.localiza();
    EXPECT_EQ(t.ClientDataSet_Cotacao->fieldByName("FilialLancamento")->asString().trimmed(), "02");
}

} // namespace
