/*
 * Drives the register screens against an in-process test server and checks what they show, ask and
 * store. The screen tests build a form on the fixture's brokers and pass it to mostra(), which
 * shows it and lets it open its rows; they then work it through direct calls and dataset writes,
 * or through simulated keys and clicks. Results are read back from the form's dataset, from the
 * database over a connection of the test's own, and from the message sink. The sink also supplies
 * the yes or no to a question, so an answer must be set before the step that asks.
 */
#include "appserver/db/Database.h"
#include "appserver/db/Password.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/EmpresaCadastro.h"
#include "registers/FilialCadastro.h"
#include "registers/Telas.h"
#include "registers/VendedorCadastro.h"
#include "appserver/db/Schema.h"
#include "shell/Config.h"
#include <QLabel>
#include <QPushButton>
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::registers;
using data::ClientDataSet;

namespace {

// Member order matters: db is initialised from f, so f must be declared first. telas comes last
// and is therefore destroyed first, while the sink, the connection and the server that the screens
// use still exist.
class Telas : public ::testing::Test {
protected:
    void SetUp() override
    {
        // the sellers and their links are the tests' own, not the demo's
        for (const char *tabela : {"ClienteVendedor", "VENDEDOR"})
            db->exec(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
    }
    remote::ConnectionBroker *comercial() { return &f.broker(remote::identity::Comercial); }
    remote::ConnectionBroker *licenca() { return &f.broker(remote::identity::Licenca); }
    QVariant scalar(const QString &sql) { return db->scalar(sql); }
    // Takes ownership of the screen, so the returned pointer stays valid until the fixture is
    // destroyed and a test must not delete it. T needs a dataSet() that is active after one round
    // of events; a screen that opens its rows later fails here.
    template <class T> T *mostra(T *tela)
    {
        telas.emplace_back(tela);
        tela->resize(900, 700);
        tela->show();
        QApplication::processEvents();   // the screen opens its rows once shown
        EXPECT_TRUE(tela->dataSet()->active());
        return tela;
    }
    // Saves a picture for a person to look at; nothing compares it, and a failed save does not
    // fail the test.
    void foto(QWidget *w, const char *nome)
    {
        QDir().mkpath(test::binDir() + "/shots");
        w->grab().save(test::binDir() + "/shots/" + nome + ".png");
    }
    // Writes to the dataset without passing through the control, so no focus moves and no field is
    // left. Tests that use it call the screen's exit handler themselves.
    static void set(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QString::fromLatin1(campo))->setValue(v); }
    static QString get(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QString::fromLatin1(campo))->asString(); }

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    std::vector<std::unique_ptr<QWidget>> telas;
};

} // namespace

TEST_F(Telas, everyScreenIsRegisteredUnderItsClassName)
{
    registraTelasCadastros();
    for (const char *c : {"TForm_FilialCadastro", "TForm_EmpresaCadastro", "TForm_VendedorCadastro", "TForm_Cfop", "TForm_Icms",
                          "TForm_Classificacao", "TForm_IRRF", "TForm_INSS", "TForm_IcmsDiferenciado", "TForm_TabelaReducaoIcms",
                          "TForm_CidadeCadastro", "TForm_Ibge", "TForm_Consiste", "TForm_RelatorioRemDesCnpjErrado"})
        EXPECT_TRUE(ui::isScreenRegistered(QString::fromLatin1(c))) << c;
}

TEST_F(Telas, newBranchDefaultsAndServiceInvoiceSeries)
{
    auto *t = mostra(new TForm_FilialCadastro(comercial(), licenca()));
    EXPECT_EQ(t->windowTitle(), "Cadastro de Filiais");
    // Two branches exist beforehand, which is why the row added below takes the code 03.
    EXPECT_EQ(t->dataSet()->recordCount(), 2);
    t->button("ToolButton_Novo")->click();
    ClientDataSet *ds = t->dataSet();
    EXPECT_EQ(get(ds, "Bairro"), "CENTRO");
    EXPECT_EQ(ds->fieldByName("QuantidadeDeRE")->asInteger(), 10);
    EXPECT_EQ(ds->fieldByName("QuantidadeDePacotes")->asInteger(), -1);
    for (const char *campo : {"NotaFiscalServico", "RoteirizarPeloGeomapas", "ForcarCheckList", "PagtoAgrupadoRE"})
        EXPECT_EQ(get(ds, campo), "NAO") << campo;

    // on a new row "NF Serviço" is closed; "Serie NF" and the chart-of-accounts list never open
    EXPECT_FALSE(t->control("NotaFiscalServico")->isEnabled());
    // A disabled control and a read-only one both count as closed, here and after the save.
    auto *serie = qobject_cast<QLineEdit *>(t->control("NotaFiscalFormulario"));
    EXPECT_TRUE(!serie->isEnabled() || serie->isReadOnly());
    EXPECT_FALSE(t->control("UsaPlanoDeContas")->isEnabled());
    set(ds, "NotaFiscalServico", "SIM");
    // The series follows the field as soon as the dataset value changes, before any save: SIM
    // gives NFST, and going back to NAO empties it again.
    EXPECT_EQ(get(ds, "NotaFiscalFormulario"), "NFST");
    set(ds, "NotaFiscalServico", "NAO");
    EXPECT_EQ(get(ds, "NotaFiscalFormulario"), "");

    set(ds, "Empresa", "01");
    set(ds, "Filial", "03");
    set(ds, "Sigla", "RIB");
    set(ds, "Cidade", "RIBEIRAO PRETO");
    set(ds, "Uf", "SP");
    t->button("ToolButton_Salvar")->click();
    // One string covers three defaults: CENTRO, then 10, then -1, whose minus sign is part of the
    // value and not a separator.
    EXPECT_EQ(scalar("SELECT Bairro || QuantidadeDeRE || QuantidadeDePacotes FROM FILIAL WHERE Filial='03'").toString(), "CENTRO10-1");

    // on the stored row the user picks "SIM" in the list and "Serie NF" follows
    auto *nf = qobject_cast<QComboBox *>(t->control("NotaFiscalServico"));
    // The same list was disabled on the new row; saving has opened it. The test stops here if it
    // has not, as the key press below would then change nothing.
    ASSERT_TRUE(nf->isEnabled());
    t->pageControl()->setCurrentIndex(1);
    nf->setFocus();
    // Home picks the first entry of the list. The change goes through the control this time, so it
    // also proves that the list writes to the dataset and that the series edit is refreshed from
    // it.
    QTest::keyClick(nf, Qt::Key_Home);   // "SIM"
    EXPECT_EQ(get(ds, "NotaFiscalFormulario"), "NFST");
    EXPECT_EQ(serie->text(), "NFST");
    EXPECT_TRUE(!serie->isEnabled() || serie->isReadOnly());
    EXPECT_FALSE(t->control("UsaPlanoDeContas")->isEnabled());
    t->button("ToolButton_Salvar")->click();
    EXPECT_EQ(scalar("SELECT NotaFiscalFormulario FROM FILIAL WHERE Filial='03'").toString(), "NFST");
    foto(t, "FilialCadastro");
}

TEST_F(Telas, branchCityUnknownForTheStateOffersSimilarOnesWhenTheStateIsLeft)
{
    auto *t = mostra(new TForm_FilialCadastro(comercial(), licenca()));
    QString pedida;
    // Stands in for the city lookup: it records what was asked and answers with a city code. The
    // screen has to turn that code into the name, which is why the row ends up with CAMPINAS and
    // not 000002.
    t->consultaCidade = [&](const QString &cidade, const QString &uf) {
        pedida = cidade + "|" + uf;
        return QStringLiteral("000002");
    };
    ClientDataSet *ds = t->dataSet();
    ds->edit();
    set(ds, "Cidade", "CAMPINA ");
    set(ds, "Uf", "SP");
    sink.answerYes();
    t->ComboBox_UfExit();
    ASSERT_EQ(sink.texts().size(), 1);
    EXPECT_EQ(sink.texts().first(), "Não foi possível localizar esta Cidade no sistema, Deseja Visualizar Cidades com nome parecido?");
    // The typed "CAMPINA " loses its trailing blank before the wildcard is added; otherwise the
    // pattern would be "CAMPINA %" and would not match CAMPINAS.
    EXPECT_EQ(pedida, "CAMPINA%|SP");
    EXPECT_EQ(get(ds, "Cidade"), "CAMPINAS");

    // a known city asks nothing; "No" leaves the row alone
    sink.clear();
    // The row now holds CAMPINAS from the previous step, so this exit runs against a city that
    // exists.
    t->ComboBox_UfExit();
    EXPECT_TRUE(sink.texts().isEmpty());
    set(ds, "Cidade", "XYZ");
    sink.answerNo();
    t->ComboBox_UfExit();
    EXPECT_EQ(get(ds, "Cidade"), "XYZ");
}

TEST_F(Telas, companyCnpjCheckedOnlyWhileInsertingAndOnlyMovesTheFocus)
{
    auto *t = mostra(new TForm_EmpresaCadastro(comercial()));
    ClientDataSet *ds = t->dataSet();
    t->novo();
    EXPECT_EQ(get(ds, "AceitaCnpjErrado"), "NAO");
    // A null msg means that no message may appear. The check digits for 11.222.333/0001 are 81, so
    // the number ending in 82 is wrong in its last digit alone. The first case is the bare mask
    // with blanks, which must count as empty although the string is not.
    const struct { const char *cnpj; const char *msg; } casos[] = {
        {"  .   .   /    -  ", "CNPJ ou CPF não pode ser branco !"},
        {"11.222.333/0001-82", "CNPJ ou CPF Está Incorreto, favor Verificar."},
        {"11.222.333/0001-81", nullptr},
    };
    for (const auto &c : casos) {
        sink.clear();
        set(ds, "Cnpj", QString::fromLatin1(c.cnpj));
        t->DBEdit_CnpjExit();
        EXPECT_EQ(sink.texts(), c.msg ? QStringList{QString::fromUtf8(c.msg)} : QStringList{}) << c.cnpj;
    }
    set(ds, "Empresa", "09");
    set(ds, "Cnpj", "11.222.333/0001-82");
    // The wrong number has already been reported and is stored all the same: the check warns but
    // does not block the save.
    t->confirmar();
    EXPECT_EQ(scalar("SELECT Cnpj FROM EMPRESA WHERE Empresa='09'").toString(), "11.222.333/0001-82");

    sink.clear();
    // The current row still holds the wrong number just saved, so silence here comes from the
    // row's state and not from a valid value.
    ds->edit();   // no check on an existing row
    t->DBEdit_CnpjExit();
    EXPECT_TRUE(sink.texts().isEmpty());
    ds->cancel();
}

TEST_F(Telas, companyLogoIsStoredInTheRowAndACancelledDialogCancelsTheEdit)
{
    auto *t = mostra(new TForm_EmpresaCadastro(comercial()));
    QTemporaryDir dir;
    const QString arquivo = dir.path() + "/logo.JPG";
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(arquivo, "JPG"));
    const QString falso = dir.path() + "/falso.bmp";
    // The temporary QFile closes at the end of the statement and leaves a file of zero bytes: it
    // exists and has an image extension, but cannot be decoded.
    QFile(falso).open(QIODevice::WriteOnly);

    QString escolhido;
    // Captures escolhido by reference, so each later assignment changes what the next
    // CarregaLogo() is given. The empty string it starts with plays the cancelled dialog.
    t->escolheImagem = [&] { return escolhido; };
    EXPECT_FALSE(t->CarregaLogo());
    EXPECT_FALSE(t->dataSet()->isEditing());
    escolhido = falso;
    EXPECT_FALSE(t->CarregaLogo());
    // An unreadable picture must end like a cancelled dialog, with the dataset out of edit mode,
    // so that no half-made change waits to be saved.
    EXPECT_FALSE(t->dataSet()->isEditing());
    escolhido = arquivo;
    ASSERT_TRUE(t->CarregaLogo());
    t->confirmar();
    QImage lida;
    ASSERT_TRUE(lida.loadFromData(scalar("SELECT LogoTipo FROM EMPRESA WHERE Empresa='01'").toByteArray()));
    // JPG is lossy, so the size is compared and not the pixels. Decoding the column also shows
    // that it holds a complete image file.
    EXPECT_EQ(lida.size(), QSize(40, 20));
    t->pageControl()->setCurrentIndex(2);
    foto(t, "EmpresaCadastro");
}

TEST_F(Telas, sellerCodesFromTheServerPasswordHashedAndDuplicatesRefused)
{
    auto *t = mostra(new TForm_VendedorCadastro(comercial()));
    ClientDataSet *ds = t->dataSet();
    EXPECT_EQ(ds->recordCount(), 0);   // opens empty
    t->novo();
    EXPECT_FALSE(t->control("Vendedor")->isVisibleTo(t));   // the code shows once the row exists
    set(ds, "Filial", "01");
    set(ds, "Nome", "ANA");
    set(ds, "CnpjCpf", "529.982.247-25");
    EXPECT_TRUE(t->DBEdit_CnpjCpfExit());
    t->Edit_Senha->setText("segredo");
    t->confirmar();
    QApplication::processEvents();
    // SetUp() emptied the sellers, so the first code given out is 001. The test never sets it: the
    // value reaches the row through the save.
    EXPECT_EQ(get(ds, "Vendedor"), "001");
    t->pageControl()->setCurrentIndex(1);
    EXPECT_TRUE(t->control("Vendedor")->isVisibleTo(t));
    const QString hash = scalar("SELECT Senha FROM VENDEDOR WHERE Vendedor='001'").toString();
    // The seller's code takes part in the verification along with the password, so the hash has to
    // be made with the final code, which the new row did not have while the password was typed.
    EXPECT_TRUE(db::verifyPassword(hash, "001", "segredo"));
    EXPECT_TRUE(t->Edit_Senha->text().isEmpty());

    t->novo();
    set(ds, "CnpjCpf", "529.982.247-25");
    // The number is valid but belongs to the seller stored above, so the refusal comes from the
    // duplicate search. The next number fails on its digits instead: 111.444.777 calls for 35, not
    // 00.
    EXPECT_FALSE(t->DBEdit_CnpjCpfExit());
    EXPECT_EQ(sink.texts().last(), "Cnpj/Cpf já cadastrado para outro Vendedor!");
    set(ds, "CnpjCpf", "111.444.777-00");
    EXPECT_FALSE(t->DBEdit_CnpjCpfExit());
    EXPECT_EQ(sink.texts().last(), "CNPJ ou CPF Está Incorreto, favor Verificar");
    // Drops the unfinished second seller, so the searches below count the stored one alone.
    t->cancelar();

    t->Edit_Pesquisa->setText("AN");
    t->Pesquisa();
    EXPECT_EQ(ds->recordCount(), 1);
    t->Edit_Pesquisa->setText("ZZ");
    t->Pesquisa();
    EXPECT_EQ(sink.texts().last(), "Vendedor não Encontrado");
    t->Edit_Pesquisa->clear();
    t->Pesquisa();
    // An empty search text lists the sellers instead of reporting that none was found.
    EXPECT_EQ(ds->recordCount(), 1);
    EXPECT_FALSE(t->Panel_LancarVendedores->isVisibleTo(t));
    foto(t, "VendedorCadastro");

    // "Ajuda" does nothing for other logins
    shell::Config().Login = "JOAO";
    t->Button_AjudaClick();
    EXPECT_FALSE(t->Panel_LancarVendedores->isVisibleTo(t));
}

TEST_F(Telas, sellerBulkLinksOnlyForItsInstallation)
{
    db->exec("INSERT INTO CLIENTE (Cnpj, Cidade, Uf) VALUES ('11.111.111/0001-11', 'TERESINA', 'PI')");
    db->exec("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, SerieDoConhecimento, CnpjResponsavelPeloFrete, Servico, FilialOrigem, FilialDestino, Conhecimento) VALUES ('01','000000000001','UNI','11.111.111/0001-11','01','01','01','000001')");
    db->exec("UPDATE EMPRESA SET NomeFantasia='TAVRIX'");
    // The trailing blank is deliberate input: the name must still match the one in EMPRESA, which
    // has none.
    shell::Config().NomeFantasia = "TAVRIX ";
    shell::Config().Filial = "01";
    auto *t = mostra(new TForm_VendedorCadastro(comercial()));
    // Cleared as soon as the screen is up; the panel must stay visible, so its visibility is
    // settled while the screen opens and is not worked out again from Config.
    shell::Config().NomeFantasia.clear();
    ASSERT_TRUE(t->Panel_LancarVendedores->isVisibleTo(t));
    t->Button_LancarVendedoresClick();
    // One client with one bill gives one link, so the counter shows 1. The link goes to seller 001
    // with a commission of 30, and the button is closed after the run.
    EXPECT_EQ(t->Label_Contador->text(), "1");
    EXPECT_FALSE(t->Button_LancarVendedores->isEnabled());
    EXPECT_EQ(scalar("SELECT Comissao FROM ClienteVendedor WHERE Vendedor='001'").toDouble(), 30);
}

// What the user types into the company's CNPJ and leaves with Tab is what is checked, once; a
// focus the program moves checks nothing.
TEST_F(Telas, companyCnpjTypedAndLeftWithTabIsTheOneChecked)
{
    auto *t = mostra(new TForm_EmpresaCadastro(comercial()));
    // Focus moves and Tab work within the active window; without this, focusWidget() would not
    // follow the keys.
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    t->button("ToolButton_Novo")->click();
    QWidget *empresa = t->control("Empresa");
    QWidget *cnpj = t->control("Cnpj");
    EXPECT_EQ(QApplication::focusWidget(), empresa);
    QTest::keyClicks(empresa, "09");
    const struct { const char *digitos; const char *msg; } casos[] = {
        {"11222333000182", "CNPJ ou CPF Está Incorreto, favor Verificar."},
        {"", "CNPJ ou CPF não pode ser branco !"},
        {"11222333000181", nullptr},
    };
    for (const auto &c : casos) {
        sink.clear();
        cnpj->setFocus();
        // Ctrl+A and Delete clear what the previous case left, and Home returns the cursor to the
        // first position of the mask, so the digits fill it from the left.
        QTest::keyClick(cnpj, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(cnpj, Qt::Key_Delete);
        QTest::keyClick(cnpj, Qt::Key_Home);
        QTest::keyClicks(cnpj, QString::fromLatin1(c.digitos));
        QTest::keyClick(cnpj, Qt::Key_Tab);
        // Comparing the whole list, not just the last text, is what catches a check that runs
        // twice.
        EXPECT_EQ(sink.texts(), c.msg ? QStringList{QString::fromUtf8(c.msg)} : QStringList{}) << c.digitos;
        // Covers both outcomes in one line: after a message the focus must be back on the company
        // code, and after a valid number it must not be.
        EXPECT_EQ(QApplication::focusWidget() == empresa, c.msg != nullptr) << c.digitos;
    }
    // the wrong one is saved all the same when confirmed
    sink.clear();
    cnpj->setFocus();
    QTest::keyClick(cnpj, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(cnpj, Qt::Key_Delete);
    QTest::keyClick(cnpj, Qt::Key_Home);
    QTest::keyClicks(cnpj, "11222333000182");
    t->grid()->setFocus();   // by the program: no check
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    // F6 confirms the row from whichever field has the key, here one other than the CNPJ. The
    // fourteen typed digits arrive in the table with their punctuation.
    QTest::keyClick(t->control("RazaoSocial"), Qt::Key_F6);
    EXPECT_EQ(scalar("SELECT Cnpj FROM EMPRESA WHERE Empresa='09'").toString(), "11.222.333/0001-82");
}

// A seller's CPF typed as eleven digits and left is stored in the CPF layout and checked as
// such; a second seller with it is refused once; "OK" searches once.
TEST_F(Telas, sellerCpfTypedIntoTheCnpjMaskAndTheSearchWorkedByTheUser)
{
    auto *t = mostra(new TForm_VendedorCadastro(comercial()));
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    ClientDataSet *ds = t->dataSet();
    QWidget *doc = t->control("CnpjCpf");
    // The first pass stores the seller; the second types the same data into another new row and
    // must be refused, with the focus back in the document field.
    for (int vez = 0; vez < 2; ++vez) {
        sink.clear();
        QTest::keyClick(t->grid(), Qt::Key_F5);
        set(ds, "Filial", "01");
        QTest::keyClicks(t->control("Nome"), "ANA");
        doc->setFocus();
        QTest::keyClicks(doc, "52998224725");
        QTest::keyClick(doc, Qt::Key_Tab);
        EXPECT_EQ(get(ds, "CnpjCpf"), "529.982.247-25");
        if (vez == 0) {
            EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
            t->button("ToolButton_Salvar")->click();
        } else {
            EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Cnpj/Cpf já cadastrado para outro Vendedor!")});
            EXPECT_EQ(QApplication::focusWidget(), doc);
            t->button("ToolButton_Cancelar")->click();
        }
    }
    EXPECT_EQ(scalar("SELECT CnpjCpf FROM VENDEDOR").toString(), "529.982.247-25");

    sink.clear();
    t->Edit_Pesquisa->setFocus();
    QTest::keyClicks(t->Edit_Pesquisa, "ZZ");
    QTest::mouseClick(t->Button_Ok, Qt::LeftButton);
    // Clicking the button also takes the user out of the search text, so two events could each
    // start a search. A single message shows that one did.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Vendedor não Encontrado")});
    sink.clear();
    t->Edit_Pesquisa->setFocus();
    t->Edit_Pesquisa->clear();
    QTest::keyClicks(t->Edit_Pesquisa, "AN");
    // Leaving the text with Tab searches without the button, and the focus ends up on the grid
    // with the result.
    QTest::keyClick(t->Edit_Pesquisa, Qt::Key_Tab);
    EXPECT_EQ(ds->recordCount(), 1);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(t->grid()));
}

// The similar-cities question comes when the state list is left, not when its list opens.
TEST_F(Telas, branchStateListAsksOnlyWhenLeft)
{
    auto *t = mostra(new TForm_FilialCadastro(comercial(), licenca()));
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    int consultas = 0;
    // Counts the calls and returns an empty string, as a lookup closed without a choice would.
    t->consultaCidade = [&](const QString &, const QString &) {
        ++consultas;
        return QString();
    };
    t->pageControl()->setCurrentIndex(1);
    QWidget *cidade = t->control("Cidade");
    auto *uf = qobject_cast<QComboBox *>(t->control("Uf"));
    ASSERT_TRUE(uf);
    cidade->setFocus();
    qobject_cast<QLineEdit *>(cidade)->selectAll();
    QTest::keyClicks(cidade, "CAMPINA");
    QTest::keyClick(cidade, Qt::Key_Tab);   // leaving the city asks nothing
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    uf->setFocus();
    // Opening the list moves the focus to its popup and closing it gives the focus back. Neither
    // may be taken for the user leaving the field.
    uf->showPopup();
    QApplication::processEvents();
    uf->hidePopup();
    QApplication::processEvents();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    sink.answerYes();
    uf->setFocus();
    QTest::keyClick(uf, Qt::Key_Tab);
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não foi possível localizar esta Cidade no sistema, Deseja Visualizar Cidades com nome parecido?")});
    EXPECT_EQ(consultas, 1);
    foto(t, "FilialCadastroEdicao");
}
