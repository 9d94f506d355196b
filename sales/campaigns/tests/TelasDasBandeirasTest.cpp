// The store brands' screens offscreen over the in-process server with the demo: the register's
// name search, its hidden provisional code and its logo picture; the brand change of a campaign
// with its number padding, the brands it offers and the server's refusal shown as such.
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "sales/campaigns/AlteraBandeira.h"
#include "sales/campaigns/Bandeira.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QComboBox>
#include <QFormLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using data::ClientDataSet;

namespace {

// Decodes as UTF-8 so that accented messages such as "não" compare equal to what the screens say.
QString tb(const char *t) { return QString::fromUtf8(t); }

// Each test gets its own database and server, so brands inserted by one are not seen by the next,
// and the codes expected below can count on the demo's two brands alone.
class TelasDasBandeiras : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        auto &c = shell::Config();
        c.Login = tb("MASTER");
        c.Filial = tb("01");
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        db = f->connection();
    }
    void TearDown() override
    {
        // The modal runner is global and outlives the fixture, so it is reset here; the connection
        // handle is then dropped before the server that gave it.
        ui::setModalRunner({});
        db = {};
        f.reset();
    }
    // Reads one value straight from the database, past the screen under test; trimming keeps
    // column padding out of the comparisons.
    QString v(const QString &sql) { return db->scalar(sql).toString().trimmed(); }
    // Collects the codes the search left in the dataset. The walk leaves the cursor at the end, so
    // a caller must not count on the current row afterwards. A closed dataset gives an empty list,
    // and sorting frees the result from the query's order.
    static QStringList codigos(ClientDataSet *ds)
    {
        QStringList l;
        if (ds->active())
            for (ds->first(); !ds->eof(); ds->next())
                l << ds->fieldByName(tb("CodigoDaBandeira"))->asString().trimmed();
        l.sort();
        return l;
    }
    test::BancoDoTeste banco{"cvbandt_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
};

TEST_F(TelasDasBandeiras, theRegisterSearchesNamesBeginningWithTheTextAsTyped)
{
    // This third name shares "SUPER" with SUPERBOM but goes on with a blank, so "SUP" finds both
    // brands and "SUPER " finds only this one.
    db->exec(tb("Insert into Bandeira (CodigoDaBandeira, Descricao) values ('00007', 'SUPER ECONOMICO')"));
    sales::TForm_Bandeira tela(&f->broker(remote::identity::Comercial));
    tela.show();
    struct Caso {
        const char *texto;
        QStringList codigos;
        bool vazio;
    };
    // Each case gives the text typed, the codes expected and whether the not-found message must
    // appear. The empty text lists every brand and says nothing.
    const Caso casos[] = {
        {"", {tb("00001"), tb("00002"), tb("00007")}, false},
        {"SUP", {tb("00002"), tb("00007")}, false},
        {"SUPER ", {tb("00007")}, false},   // the blank typed stays in the pattern
        {"MAGAZINE", {tb("00001")}, false},
        {"AZINE", {}, true},                // names beginning with it, not containing it
        {"%", {}, true},                    // a typed wildcard is a character
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.texto);
        // The whole message list is compared, so one left from an earlier case would fail the
        // next.
        mensagens.clear();
        tela.Edit_Pesquisa->setText(tb(k.texto));
        tela.Pesquisar();
        EXPECT_EQ(codigos(tela.ClientDataSet_Bandeira), k.codigos);
        EXPECT_EQ(mensagens.texts(), k.vazio ? QStringList{tb("Bandeira não Cadastrada!")} : QStringList{});
    }
}

TEST_F(TelasDasBandeiras, aNewBrandHidesItsCodeTakesALogoAndIsStoredWithTheServersCode)
{
    QTemporaryDir pasta;
    // The uneven 40 by 20 size is checked again on the stored logo, to show that the same picture
    // came back.
    QImage imagem(40, 20, QImage::Format_RGB32);
    imagem.fill(Qt::darkBlue);
    const QString bmp = pasta.filePath(tb("logo.bmp")), jpg = pasta.filePath(tb("logo.JPG")), png = pasta.filePath(tb("logo.png"));
    ASSERT_TRUE(imagem.save(bmp, "BMP"));
    ASSERT_TRUE(imagem.save(jpg, "JPG"));
    ASSERT_TRUE(imagem.save(png, "PNG"));

    sales::TForm_Bandeira tela(&f->broker(remote::identity::Comercial));
    tela.show();
    tela.Pesquisar();
    ClientDataSet *ds = tela.ClientDataSet_Bandeira;
    QWidget *codigo = tela.control(tb("CodigoDaBandeira"));
    ASSERT_NE(codigo, nullptr);
    // The label is a widget apart from the field, so it is fetched through the form layout in
    // order to check that both are hidden together.
    QWidget *rotulo = qobject_cast<QFormLayout *>(tela.editPage()->layout())->labelForField(codigo);
    tela.novo();
    // isHidden() tells whether the widget itself was hidden, whatever the state of the page around
    // it; isVisible() would also depend on the parents.
    EXPECT_TRUE(codigo->isHidden());
    EXPECT_TRUE(rotulo->isHidden());
    // The code is provisional, yet already five characters long; confirmar() below ends with
    // 00003, the number after the demo's 00001 and 00002.
    EXPECT_EQ(ds->fieldByName(tb("CodigoDaBandeira"))->asString().trimmed().size(), 5);
    ds->fieldByName(tb("Descricao"))->setValue(tb("REDE ECONOMIA"));
    // a picture of another kind is not loaded and the brand stays being inserted
    tela.escolheImagem = [&] { return png; };
    // A refused kind of picture returns false, as a cancelled dialog does, but leaves the insert
    // open, so the description typed is not lost.
    EXPECT_FALSE(tela.CarregaLogo());
    EXPECT_TRUE(ds->isEditing());
    EXPECT_TRUE(tela.DBImage_Logo->pixmap().isNull());
    tela.escolheImagem = [&] { return jpg; };   // the extension in any case
    EXPECT_TRUE(tela.CarregaLogo());
    EXPECT_FALSE(tela.DBImage_Logo->pixmap().isNull());
    tela.confirmar();
    EXPECT_EQ(mensagens.texts(), QStringList{});
    EXPECT_FALSE(codigo->isHidden());
    EXPECT_FALSE(rotulo->isHidden());
    EXPECT_EQ(ds->fieldByName(tb("CodigoDaBandeira"))->asString().trimmed(), tb("00003"));
    QByteArray gravado = db->scalar(tb("Select Logo from Bandeira where CodigoDaBandeira='00003'")).toByteArray();
    // Bytes that are not a JPG decode to a null image of size 0 by 0, so this checks the format as
    // well as the size.
    EXPECT_TRUE(QImage::fromData(gravado, "JPG").size() == QSize(40, 20));

    // a bitmap replaces it; a cancelled dialog cancels the edit and keeps what was stored
    tela.escolheImagem = [&] { return bmp; };
    EXPECT_TRUE(tela.CarregaLogo());
    tela.confirmar();
    gravado = db->scalar(tb("Select Logo from Bandeira where CodigoDaBandeira='00003'")).toByteArray();
    // Bitmap files begin with "BM", so the column holds the bitmap and no longer the JPG stored
    // before.
    EXPECT_TRUE(gravado.startsWith("BM"));
    tela.escolheImagem = [] { return QString(); };
    // An empty path stands for a dialog closed without a choice.
    EXPECT_FALSE(tela.CarregaLogo());
    EXPECT_FALSE(ds->isEditing());
    EXPECT_EQ(db->scalar(tb("Select Logo from Bandeira where CodigoDaBandeira='00003'")).toByteArray(), gravado);

    // the delete asks first; No keeps the brand
    mensagens.answerNo();
    tela.deletar();
    EXPECT_EQ(mensagens.texts(), QStringList{tb("Deseja excluir esta Bandeira?")});
    EXPECT_EQ(v(tb("Select Count(*) from Bandeira where CodigoDaBandeira='00003'")), tb("1"));
}

// Goes from the refusals to the move: no campaign, a code that is not a number, an unknown
// campaign, a campaign with two brands, the user's No and finally the Yes.
TEST_F(TelasDasBandeiras, theBrandChangeOffersEveryBrandButTheFirstRowsAndSaysOkOnlyWhenTheServerMovedIt)
{
    db->exec(tb("Insert into Bandeira (CodigoDaBandeira, Descricao) values ('00007', 'ATACADAO')"));
    // Campaign 15 has two brands, which is the case the server refuses to change.
    db->exec(tb("Insert into CampanhaVRK (Filial, CodigoDaCampanha, DescricaoDaCampanha) values ('01', '0000000015', 'DUAS BANDEIRAS')"));
    db->exec(tb("Insert into CampanhaBandeira (Filial, CodigoDaCampanha, CodigoDaBandeira, Descricao) values ('01', '0000000015', '00001', "
                "'MAGAZINE'), ('01', '0000000015', '00002', 'SUPERBOM')"));
    sales::TForm_AlteraBandeira tela(&f->broker(remote::identity::Operacional));
    tela.show();

    EXPECT_FALSE(tela.Alterar());
    EXPECT_EQ(mensagens.texts(), QStringList{tb("Não Campanha selecionada para alteração de Bandeira...")});
    mensagens.clear();
    tela.Edit_CodigoDaCampanha->setText(tb("1A"));
    EXPECT_FALSE(tela.CampanhaSaiu());
    EXPECT_EQ(mensagens.texts(), QStringList{tb("Digite somente Número...")});
    mensagens.clear();
    tela.Edit_CodigoDaCampanha->setText(tb("16"));
    // Leaving the field only checks for digits and pads to ten, "16" becoming 0000000016; that the
    // campaign does not exist is found out by Consultar().
    ASSERT_TRUE(tela.CampanhaSaiu());
    EXPECT_EQ(tela.Edit_CodigoDaCampanha->text(), tb("0000000016"));
    tela.Consultar();
    EXPECT_EQ(mensagens.texts(), QStringList{tb("Não há dados para a Descrição de Campanha Informada!")});
    mensagens.clear();

    tela.Edit_CodigoDaCampanha->setText(tb("15"));
    ASSERT_TRUE(tela.CampanhaSaiu());
    EXPECT_EQ(tela.Edit_CodigoDaCampanha->text(), tb("0000000015"));
    tela.Consultar();
    ASSERT_EQ(tela.DBGrid_Campanha->rowCount(), 2);
    EXPECT_EQ(tela.DBGrid_Campanha->item(0, 2)->text(), tb("MAGAZINE"));
    EXPECT_EQ(tela.DBGrid_Campanha->item(1, 2)->text(), tb("SUPERBOM"));
    QStringList oferecidas;
    for (int i = 0; i < tela.ComboBox_NovaBandeira->count(); ++i)
        oferecidas << tela.ComboBox_NovaBandeira->itemText(i);
    // only the first row's brand is left out: the second row's is offered
    EXPECT_EQ(oferecidas, (QStringList{tb("00002-SUPERBOM"), tb("00007-ATACADAO")}));
    // The first brand offered is already selected, so Alterar() has a target here without a choice
    // being made.
    EXPECT_EQ(tela.ComboBox_NovaBandeira->currentIndex(), 0);
    mensagens.answerYes();
    // The confirmation comes before the server is asked, so the refusal is the second message and
    // the result is still false.
    EXPECT_FALSE(tela.Alterar());
    EXPECT_EQ(mensagens.texts(), (QStringList{tb("Confirma a alteração da Bandeira desta Campanha nº 0000000015?"),
                                              tb("Esta Campanha possui mais de uma Bandeira! A Bandeira não pode ser alterada.")}));
    mensagens.clear();

    // the demo campaign, one brand with two stores, moves to the brand chosen
    tela.Edit_CodigoDaCampanha->setText(tb("1"));
    ASSERT_TRUE(tela.CampanhaSaiu());
    tela.Consultar();
    ASSERT_EQ(tela.DBGrid_Campanha->rowCount(), 1);
    EXPECT_EQ(tela.DBGrid_Campanha->item(0, 1)->text(), tb("CAMPANHA DE NATAL"));
    // findText() gives -1 for a text that is not offered, which would clear the selection and make
    // the move below fail.
    tela.ComboBox_NovaBandeira->setCurrentIndex(tela.ComboBox_NovaBandeira->findText(tb("00007-ATACADAO")));
    mensagens.answerNo();
    EXPECT_FALSE(tela.Alterar());
    // After the No, the database itself is read to show that the brand is still 00001.
    EXPECT_EQ(v(tb("Select CodigoDaBandeira from CampanhaBandeira where Filial='01' and CodigoDaCampanha='0000000001'")), tb("00001"));
    mensagens.clear();
    mensagens.answerYes();
    EXPECT_TRUE(tela.Alterar());
    EXPECT_EQ(mensagens.texts(), (QStringList{tb("Confirma a alteração da Bandeira desta Campanha nº 0000000001?"),
                                              tb("Ok. Bandeira alterada, favor re-imprimir os Protocolos!")}));
    // A successful change empties the grid, so the campaign has to be consulted again before
    // another one.
    EXPECT_EQ(tela.DBGrid_Campanha->rowCount(), 0);
    EXPECT_EQ(v(tb("Select CodigoDaBandeira from CampanhaBandeira where Filial='01' and CodigoDaCampanha='0000000001'")), tb("00007"));
    // The brand is also stored on each of the campaign's stores, and both rows must have moved
    // with it.
    EXPECT_EQ(v(tb("Select Count(*) from CampanhaDestino where Filial='01' and CodigoDaCampanha='0000000001' and CodigoDaBandeira='00007'")),
              tb("2"));
}

} // namespace
