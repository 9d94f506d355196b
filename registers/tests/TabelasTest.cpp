/*
 * Drives the tax, city, company and seller register screens against the server and database of a
 * fixture. Screens are opened through a broker, worked by method calls or by simulated keys and
 * clicks, and then checked twice: in their client data sets and by SQL run straight on the
 * database. Messages and questions go to a recording sink, which also supplies the answers. Rows a
 * screen must show at opening are inserted before it is created.
 */
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/MessageSink.h"
#include "registers/Cfop.h"
#include "registers/Classificacao.h"
#include "registers/EmpresaCadastro.h"
#include "registers/VendedorCadastro.h"
#include "registers/CidadeCadastro.h"
#include "registers/INSS.h"
#include "registers/IRRF.h"
#include "registers/TabelaReducaoIcms.h"
#include "registers/Ibge.h"
#include "registers/Icms.h"
#include "registers/IcmsDiferenciado.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::registers;
using data::ClientDataSet;

namespace {

// GoogleTest builds a new object of this class for each test, so screens, messages and answers do
// not carry over from one test to the next.
class Tabelas : public ::testing::Test {
protected:
    // Takes ownership of the screen and returns the same pointer typed. It lives until the test
    // ends, so callers must not delete it.
    template <class T> T *mostra(T *tela)
    {
        telas.emplace_back(tela);
        tela->resize(900, 600);
        tela->show();
        // Lets the events queued by showing the window run before the test touches its controls.
        QApplication::processEvents();
        return tela;
    }
    // Saves a picture of the widget under the test binaries. The result of the save is not
    // asserted, so a picture decides no test.
    void foto(QWidget *w, const char *nome)
    {
        QDir().mkpath(test::binDir() + "/shots");
        w->grab().save(test::binDir() + "/shots/" + nome + ".png");
    }
    remote::ConnectionBroker *broker(const remote::ServerIdentity &id) { return &f.broker(id); }
    // Reads the database itself, so it sees what a screen has sent and not rows still pending in
    // its data set.
    QVariant scalar(const char *sql) { return db->scalar(QString::fromLatin1(sql)); }

    // CIDADE and ESTADO are not emptied: the city tests search and count the rows present there,
    // and the ICMS test updates a state.
    void SetUp() override
    {
        // the registers start from the empty tables the tests fill, not from the demo's
        for (const char *tabela : {"ICMS", "INSS", "IRRF", "IRRFFaixa", "ClienteVendedor", "VENDEDOR", "IcmsCabrunel", "CFOP"})
            db->exec(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
    }

    // The order of these members matters: the connection comes from the fixture, and since
    // destruction runs backwards the screens go first, while the sink, connection and server still
    // exist.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    std::vector<std::unique_ptr<QWidget>> telas;
};

} // namespace

TEST_F(Tabelas, cfopSearchAndTextLinesNumberedWithinTheCode)
{
    db->exec("INSERT INTO CFOP VALUES ('5353','SAIDA','PRESTACAO DE SERVICO DE TRANSPORTE'), ('6353','SAIDA','PRESTACAO INTERESTADUAL')");
    auto *t = mostra(new TForm_Cfop(broker(remote::identity::Licenca)));
    // The screen opens with all the codes listed, before any search.
    EXPECT_EQ(t->dataSet()->recordCount(), 2);
    t->Edit_Pesquisa->setText("xyz");
    t->Pesquisa();
    EXPECT_EQ(sink.texts().last(), "Nenhum CFOP foi Encontrado para esta pesquisa");
    // A search without result leaves the data set closed, so its fields cannot be used until
    // another search succeeds.
    EXPECT_FALSE(t->dataSet()->active());
    // Lower case finds the upper-case description, and the text is long enough to leave out
    // "PRESTACAO DE SERVICO", so only 6353 remains.
    t->Edit_Pesquisa->setText("prestacao int");
    t->Pesquisa();
    ASSERT_EQ(t->dataSet()->recordCount(), 1);

    // The test fills in the text alone; the line number and the code of the CFOP shown come from
    // the screen.
    ClientDataSet *h = t->ClientDataSet_Historico;
    for (const char *texto : {"PRIMEIRA", "SEGUNDA"}) {
        h->append();
        h->fieldByName("Historico")->setValue(QString::fromLatin1(texto));
        h->post();
    }
    t->confirmar();
    // The inner query orders the lines before they are joined. Numbering starts at 001 within the
    // code.
    EXPECT_EQ(scalar("SELECT group_concat(Linha || Historico || Cfop, ',') FROM (SELECT * FROM CfopHistorico ORDER BY Linha)").toString(),
              "001PRIMEIRA6353,002SEGUNDA6353");

    // The answer must be set before the deletion, which asks for confirmation. The row then leaves
    // the server without a further confirmar.
    sink.answerYes();
    t->ExcluiLinhaDoHistorico();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CfopHistorico").toInt(), 1);
    foto(t, "Cfop");
}

TEST_F(Tabelas, inssKeepsOneParametersRowAndItsCeiling)
{
    auto *t = mostra(new TForm_INSS(broker(remote::identity::OperacionalCadastro)));
    // A new row is offered only while the table is empty, as SetUp left it.
    QToolButton *novo = t->button("ToolButton_Novo");
    EXPECT_TRUE(novo->isEnabled());
    t->novo();
    ClientDataSet *ds = t->dataSet();
    EXPECT_EQ(ds->fieldByName("Codigo")->asString(), "001");
    ds->fieldByName("Aliquota")->setValue(11.0);
    ds->fieldByName("SalarioBaseMaximo")->setValue(8157.41);
    // The ceiling is calculated as the fields are set, before saving: 11 % of 8157.41 is 897.3151,
    // rounded to 897.32.
    EXPECT_DOUBLE_EQ(ds->fieldByName("LimiteMaximo")->asFloat(), 897.32);
    t->confirmar();
    EXPECT_DOUBLE_EQ(scalar("SELECT LimiteMaximo FROM INSS").toDouble(), 897.32);
    // Once the row is stored the button closes, which keeps the table at one set of parameters.
    EXPECT_FALSE(novo->isEnabled());
}

// A corrected rate recomputes the ceiling as a corrected maximum base does.
TEST_F(Tabelas, inssCeilingFollowsACorrectedRate)
{
    auto *t = mostra(new TForm_INSS(broker(remote::identity::OperacionalCadastro)));
    t->novo();
    ClientDataSet *ds = t->dataSet();
    ds->fieldByName("Aliquota")->setValue(20.0);
    ds->fieldByName("SalarioBaseMaximo")->setValue(8157.41);
    // 20 % of 8157.41 is 1631.482, rounded to 1631.48.
    EXPECT_DOUBLE_EQ(ds->fieldByName("LimiteMaximo")->asFloat(), 1631.48);
    // Only the rate changes here, so the ceiling has to follow this field too and not just the
    // maximum base.
    ds->fieldByName("Aliquota")->setValue(11.0);
    EXPECT_DOUBLE_EQ(ds->fieldByName("LimiteMaximo")->asFloat(), 897.32);
    t->confirmar();
    EXPECT_DOUBLE_EQ(scalar("SELECT LimiteMaximo FROM INSS").toDouble(), 897.32);
}

// Rates, ceilings and brackets below zero mean nothing: each is refused naming the field, which
// keeps what it had; zero stays allowed.
TEST_F(Tabelas, taxTablesRefuseNegativeValues)
{
    // The ICMS screen edits this stored row, so it must exist before the screen opens; the other
    // two get a new row from novo.
    db->exec("INSERT INTO ICMS VALUES ('SP','RJ',12,7,0.1,0.2)");
    auto *icms = mostra(new TForm_Icms(broker(remote::identity::Operacional)));
    auto *inss = mostra(new TForm_INSS(broker(remote::identity::OperacionalCadastro)));
    inss->novo();
    auto *irrf = mostra(new TForm_IRRF(broker(remote::identity::OperacionalCadastro)));
    irrf->novo();
    // One field to test: its data set, its name there and the label the user reads in the refusal.
    struct Caso {
        ClientDataSet *ds;
        const char *campo;
        const char *rotulo;
    };
    const Caso casos[] = {
        {icms->dataSet(), "AliquotaContribuinte", "Alíquota para contribuinte"},
        {icms->dataSet(), "AliquotaRoubo", "Seguro roubo"},
        {inss->dataSet(), "Aliquota", "Alíquota"},
        {inss->dataSet(), "SalarioBaseMaximo", "Salário-base máximo"},
        {irrf->ClientDataSet_IRRF, "ValorMinimoRetencao", "Valor mínimo para retenção do IRRF"},
        {irrf->ClientDataSet_IRRFFaixa, "Aliquota", "Alíquota"},
        {irrf->ClientDataSet_IRRFFaixa, "Deduzir", "Parcela à Deduzir"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.campo);
        ASSERT_TRUE(c.ds->active());
        // Rows begun by novo already accept values; one that is merely browsed must be put into
        // edit first. The screens stay open with their rows unsaved.
        if (!c.ds->isEditing())
            c.ds->edit();
        data::Field *f = c.ds->fieldByName(QLatin1String(c.campo));
        // A known valid value goes in first, so that the check after the refusal can tell a kept
        // value from a cleared one.
        f->setValue(5.0);
        try {
            // The refusal comes as an exception from the assignment itself, not later at post.
            // ADD_FAILURE records the miss and lets the remaining fields be tested.
            f->setValue(-0.01);
            ADD_FAILURE() << "a negative value was taken";
        } catch (const data::DataSetError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("O valor de %1 não pode ser negativo.").arg(QString::fromUtf8(c.rotulo)));
        }
        EXPECT_DOUBLE_EQ(f->asFloat(), 5.0);
        f->setValue(0.0);
        EXPECT_DOUBLE_EQ(f->asFloat(), 0.0);
    }
}

TEST_F(Tabelas, citySearchesNewCodesAndMessages)
{
    auto *t = mostra(new TForm_CidadeCadastro(broker(remote::identity::Comercial)));
    ClientDataSet *ds = t->dataSet();
    // Unlike the CFOP screen, this one opens with no rows and waits for a search.
    EXPECT_TRUE(ds->isEmpty());

    t->ComboBox_Pesquisar->setCurrentText("Codigo da cidade");
    t->Edit_Pesquisa->setText("999999");
    t->Pesquisa();
    EXPECT_EQ(sink.texts().last(), "Nenhuma Cidade foi Encontrada para esta Pesquisa");
    // The text stays after a failed search, so the user can correct it; after a successful one,
    // below, it is cleared.
    EXPECT_EQ(t->Edit_Pesquisa->text(), "999999");

    t->ComboBox_Pesquisar->setCurrentText("Cidade");
    t->Edit_Pesquisa->setText("CAMP");
    t->Pesquisa();
    EXPECT_EQ(ds->recordCount(), 1);
    EXPECT_TRUE(t->Edit_Pesquisa->text().isEmpty());

    // Choosing this item is enough to load the rows: no Pesquisa call follows, and the text box is
    // hidden because there is nothing to type.
    t->ComboBox_Pesquisar->setCurrentText("Todas as cidades");
    EXPECT_FALSE(t->Edit_Pesquisa->isVisibleTo(t));
    const int todas = ds->recordCount();
    EXPECT_EQ(todas, scalar("SELECT COUNT(*) FROM CIDADE").toInt());

    // Must be read before the new city is saved, as the new code is expected to be this one plus
    // one, padded with zeros to six digits: 004120 would give 004121.
    const QString maior = scalar("SELECT MAX(CodigoDaCidade) FROM CIDADE").toString();
    t->novo();
    ds->fieldByName("Uf")->setValue("SP");
    ds->fieldByName("Cidade")->setValue("NOVA CIDADE");
    t->confirmar();
    EXPECT_EQ(scalar("SELECT CodigoDaCidade FROM CIDADE WHERE Cidade='NOVA CIDADE'").toString(),
              QStringLiteral("%1").arg(maior.toInt() + 1, 6, 10, QLatin1Char('0')));
    t->pageControl()->setCurrentIndex(1);
    foto(t, "CidadeCadastro");
}

TEST_F(Tabelas, ibgeImportReadsWindows1252AtItsPositions)
{
    // One city has a matching line in the file built below and the other has none. The accents
    // make the match depend on correct decoding.
    db->exec("INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade) VALUES ('900001','PI','SÃO JOÃO DO TESTE'), ('900002','PI','OUTRA')");
    auto *t = mostra(new TForm_Ibge(broker(remote::identity::Comercial)));
    // The button needs a file name, but calling Executar directly still has to refuse an empty
    // one, with -1 and a message.
    EXPECT_FALSE(t->Button_Executar->isEnabled());
    EXPECT_EQ(t->Executar(), -1);
    EXPECT_EQ(sink.texts().last(), "Informe qual é o Arquivo que você quer Importar");
    t->FilenameEdit_Nome->setText("/nao/existe.txt");
    // A name of any kind opens the button; whether the file exists is tested only on running.
    EXPECT_TRUE(t->Button_Executar->isEnabled());
    EXPECT_EQ(t->Executar(), -1);
    EXPECT_EQ(sink.texts().last(), "Arquivo não Localizado...");

    // Builds a line of 215 blanks with each text at its position. The state must have 2 characters
    // and the code 7, or the names after them would move; the names replace as many blanks as they
    // have letters.
    auto linha = [](const QString &uf, const QString &codigo, const QString &nome, const QString &outro) {
        QString l(215, u' ');
        l.replace(0, 2, uf);
        l.replace(133, 7, codigo);
        l.replace(141, nome.size(), nome);
        l.replace(179, outro.size(), outro);
        return l;
    };
    QTemporaryDir dir;
    const QString nome = dir.path() + "/loc.txt";
    QFile arq(nome);
    ASSERT_TRUE(arq.open(QIODevice::WriteOnly));
    // In Windows-1252 each of these characters is one byte, so byte and character positions agree;
    // in UTF-8 the "Ã" would take two.
    arq.write(text::toWindows1252(linha("PI", "2209999", "SÃO JOÃO DO TESTE", "") + "\r\n" + linha("PI", "2201111", "NENHUMA", "NADA") + "\r\n"));
    // Closing writes out the buffer, so the import finds the complete file.
    arq.close();
    t->FilenameEdit_Nome->setText(nome);
    t->Button_Executar->click();
    EXPECT_EQ(sink.texts().last(), "Processo Finalizado com Sucesso...");
    // The city is found by its state and name, and 2209999 is stored as 22.099.99.
    EXPECT_EQ(scalar("SELECT CodigoIBGE FROM CIDADE WHERE CodigoDaCidade='900001'").toString(), "22.099.99");
    // The line for NENHUMA matches no city and does not stop the import; OUTRA, which no line
    // names, keeps its null code.
    EXPECT_TRUE(scalar("SELECT CodigoIBGE FROM CIDADE WHERE CodigoDaCidade='900002'").isNull());
    EXPECT_FALSE(t->Edit_Registro->isVisibleTo(t));
}

TEST_F(Tabelas, differentiatedRateWithoutAClientRowShowsAnEmptyName)
{
    db->exec("INSERT INTO IcmsDiferenciado VALUES ('529.982.247-25', 7)");
    auto *t = mostra(new TForm_IcmsDiferenciado(broker(remote::identity::OperacionalCadastro)));
    ClientDataSet *ds = t->dataSet();
    // The row has to be listed even though no client has this number; only the company name is
    // missing.
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_TRUE(ds->fieldByName("RazaoSocial")->asString().isEmpty());
    t->novo();
    ds->fieldByName("Cnpj")->setValue("11.222.333/0001-81");
    ds->fieldByName("Aliquota")->setValue(4.0);
    t->confirmar();
    // The pattern ends in % so that the key is found even if it is stored with trailing blanks.
    EXPECT_DOUBLE_EQ(scalar("SELECT Aliquota FROM IcmsDiferenciado WHERE Cnpj LIKE '11.222.333/0001-81%'").toDouble(), 4.0);
}

TEST_F(Tabelas, icmsRatesFilteredByOriginState)
{
    // The entries of the state list join the abbreviation and this name, so it is set before the
    // screen is created.
    db->exec("UPDATE ESTADO SET Estado='SAO PAULO' WHERE Uf='SP'");
    db->exec("INSERT INTO ICMS VALUES ('SP','RJ',12,7,0.1,0.2), ('RJ','SP',12,7,NULL,NULL), ('SP','MG',12,7,NULL,NULL)");
    auto *t = mostra(new TForm_Icms(broker(remote::identity::Operacional)));
    EXPECT_EQ(t->dataSet()->recordCount(), 3);
    t->ComboBox_Estados->setCurrentText("SP-SAO PAULO");
    // Setting a text that is not in the list would leave a list-only combo unchanged, so this
    // confirms the choice before the filter is tested.
    ASSERT_EQ(t->ComboBox_Estados->currentText(), "SP-SAO PAULO");
    t->Pesquisar();
    // The two rows that leave SP remain. RJ to SP is dropped, since the state counts as origin and
    // not as destination.
    EXPECT_EQ(t->dataSet()->recordCount(), 2);
    foto(t, "Icms");
}

TEST_F(Tabelas, irrfConfirmSendsParametersAndBracketsInOrder)
{
    auto *t = mostra(new TForm_IRRF(broker(remote::identity::OperacionalCadastro)));
    ClientDataSet *p = t->ClientDataSet_IRRF;
    ASSERT_TRUE(p->active());
    // The parameters and the brackets are separate data sets on one screen. novo, below, starts a
    // bracket, while this value goes to the single parameters row.
    p->fieldByName("DeducaoDependente")->setValue(189.59);
    ClientDataSet *f = t->ClientDataSet_IRRFFaixa;
    // The higher bracket is typed first, so the order checked at the end cannot be just the order
    // of entry.
    for (double ate : {4664.68, 2826.65}) {
        t->novo();
        f->fieldByName("Ate")->setValue(ate);
        f->fieldByName("Aliquota")->setValue(ate > 3000 ? 27.5 : 7.5);
        // One click sends both data sets; the parameters typed before the loop leave with the
        // first bracket.
        t->button("ToolButton_Salvar")->click();
    }
    EXPECT_DOUBLE_EQ(scalar("SELECT DeducaoDependente FROM IRRF WHERE Codigo='001'").toDouble(), 189.59);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM IRRFFaixa WHERE Codigo='001'").toInt(), 2);
    f->first();
    EXPECT_DOUBLE_EQ(f->fieldByName("Ate")->asFloat(), 2826.65);   // kept in order of "Até"
    // Display uses the point for thousands and the comma for decimals, whereas asFloat gives the
    // plain number.
    EXPECT_EQ(f->fieldByName("Ate")->displayText(), "2.826,65");
}

TEST_F(Tabelas, reductionBracketsGetDistinctCodes)
{
    auto *t = mostra(new TForm_TabelaReducaoIcms(broker(remote::identity::Licenca)));
    // Gives the brackets 0 to 999.99 and 1000 to 1999.99.
    for (double de : {0.0, 1000.0}) {
        t->novo();
        t->dataSet()->fieldByName("De")->setValue(de);
        t->dataSet()->fieldByName("Ate")->setValue(de + 999.99);
        t->dataSet()->fieldByName("Valor")->setValue(10.0);
        t->confirmar();
    }
    // The codes are not typed: the second row must get 002 and not repeat the first.
    EXPECT_EQ(scalar("SELECT group_concat(Codigo, ',') FROM (SELECT Codigo FROM IcmsCabrunel ORDER BY Codigo)").toString(), "001,002");
}

namespace {
// Toolbar captions in their order.
QStringList legendas(ui::RegisterScreen *t)
{
    QStringList l;
    // Separators and other widgets on the bar fail the cast and are left out, so neighbouring
    // positions in the result are neighbouring buttons.
    for (QAction *a : t->toolBar()->actions())
        if (auto *b = qobject_cast<QToolButton *>(t->toolBar()->widgetForAction(a)))
            l << b->text();
    return l;
}
} // namespace

// The tax tables have "Primeiro" and "Ultimo" around the previous and next-row buttons and
// "Ajuda" before "&Fechar", F1 pressing it on the CFOP and classification screens only; the
// city register has "Ultimo" and "Ajuda".
TEST_F(Tabelas, taxTableToolbarsGoToTheFirstAndLastRowAndHaveAjuda)
{
    db->exec("INSERT INTO CFOP VALUES ('5353','SAIDA','PRESTACAO DE SERVICO DE TRANSPORTE'), ('6353','SAIDA','PRESTACAO INTERESTADUAL')");
    // The six screens are all created and shown here, so each pass must bring its own window to
    // the front.
    const struct { ui::RegisterScreen *tela; bool primeiro; bool f1; } casos[] = {
        {mostra(new TForm_Cfop(broker(remote::identity::Licenca))), true, true},
        {mostra(new TForm_Classificacao(broker(remote::identity::Operacional))), true, true},
        {mostra(new TForm_Icms(broker(remote::identity::Operacional))), true, false},
        {mostra(new TForm_IRRF(broker(remote::identity::OperacionalCadastro))), true, false},
        {mostra(new TForm_INSS(broker(remote::identity::OperacionalCadastro))), true, false},
        {mostra(new TForm_CidadeCadastro(broker(remote::identity::Comercial))), false, false},
    };
    for (const auto &c : casos) {
        const QString nome = c.tela->objectName();
        const QStringList l = legendas(c.tela);
        EXPECT_EQ(l.contains("Primeiro"), c.primeiro) << nome.toStdString();
        // A missing caption gives -1, so if both were absent the comparison would be -1 against 0
        // and fail.
        EXPECT_EQ(l.indexOf("Ultimo"), l.indexOf("F1&1") + 1) << nome.toStdString();
        EXPECT_EQ(l.indexOf("Ajuda"), l.indexOf("&Fechar") - 1) << nome.toStdString();
        // Keys and shortcuts depend on the active window and its focus, so both are set before F1
        // is sent.
        QApplication::setActiveWindow(c.tela);
        c.tela->grid()->setFocus();
        // The spy must exist before the key is pressed. It counts real clicks of the button, so it
        // shows that F1 presses it.
        QSignalSpy ajuda(c.tela->button("ToolButton_Ajuda"), &QToolButton::clicked);
        QTest::keyClick(c.tela->grid(), Qt::Key_F1);
        EXPECT_EQ(ajuda.count(), c.f1 ? 1 : 0) << nome.toStdString();
    }
    ui::RegisterScreen *cfop = casos[0].tela;
    ClientDataSet *ds = cfop->dataSet();
    ASSERT_EQ(ds->recordCount(), 2);
    // With two rows in code order, the last is 6353 and the first 5353; trimming ignores any
    // padding of the column.
    cfop->button("ToolButton_Ultimo")->click();
    EXPECT_EQ(ds->fieldByName("Cfop")->asString().trimmed(), "6353");
    cfop->button("ToolButton_Primeiro")->click();
    EXPECT_EQ(ds->fieldByName("Cfop")->asString().trimmed(), "5353");
    foto(cfop, "CfopBarra");
}

// The CFOP and city searches run once when their text is left or "OK" is clicked; the city
// search text has the focus at opening.
TEST_F(Tabelas, cfopAndCitySearchesRunOnceFromTheirControls)
{
    auto *cfop = mostra(new TForm_Cfop(broker(remote::identity::Licenca)));
    QApplication::setActiveWindow(cfop);
    QApplication::processEvents();
    cfop->Edit_Pesquisa->setFocus();
    QTest::keyClicks(cfop->Edit_Pesquisa, "xyz");
    // The box turns what is typed into capitals.
    EXPECT_EQ(cfop->Edit_Pesquisa->text(), "XYZ");
    // The click also takes the focus out of the text, and each of these events can start a search.
    // Comparing the whole message list shows that only one ran.
    QTest::mouseClick(cfop->findChild<QPushButton *>("Button_Ok"), Qt::LeftButton);
    EXPECT_EQ(sink.texts(), QStringList{"Nenhum CFOP foi Encontrado para esta pesquisa"});
    sink.clear();
    cfop->grid()->setFocus();   // a focus the program moves searches nothing
    EXPECT_TRUE(sink.texts().isEmpty());
    // The other way in: leaving by Tab searches without a click on the button.
    cfop->Edit_Pesquisa->setFocus();
    QTest::keyClick(cfop->Edit_Pesquisa, Qt::Key_Tab);
    EXPECT_EQ(sink.texts(), QStringList{"Nenhum CFOP foi Encontrado para esta pesquisa"});

    sink.clear();
    auto *cidade = mostra(new TForm_CidadeCadastro(broker(remote::identity::Comercial)));
    QApplication::setActiveWindow(cidade);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), cidade->Edit_Pesquisa);
    cidade->ComboBox_Pesquisar->setCurrentText("Codigo da cidade");
    // The focus is put back in the text box after the search kind is chosen, so the keys that
    // follow go there.
    cidade->Edit_Pesquisa->setFocus();
    QTest::keyClicks(cidade->Edit_Pesquisa, "999999");
    QTest::mouseClick(cidade->findChild<QPushButton *>("Button_Ok"), Qt::LeftButton);
    EXPECT_EQ(sink.texts(), QStringList{"Nenhuma Cidade foi Encontrada para esta Pesquisa"});
    // A failed search brings the focus back to the text to be corrected; a successful one, below,
    // moves it to the grid.
    EXPECT_EQ(QApplication::focusWidget(), cidade->Edit_Pesquisa);
    sink.clear();
    cidade->ComboBox_Pesquisar->setCurrentText("Cidade");
    // The failed code is still in the box, so it must be cleared before the city name is typed.
    cidade->Edit_Pesquisa->clear();
    QTest::keyClicks(cidade->Edit_Pesquisa, "camp");
    QTest::keyClick(cidade->Edit_Pesquisa, Qt::Key_Tab);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(cidade->dataSet()->recordCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(cidade->grid()));
}

// Parameters typed while the brackets are browsed go out with F6 and with "&Confirmar F6 ".
TEST_F(Tabelas, irrfParametersTypedAreSentByF6)
{
    auto *t = mostra(new TForm_IRRF(broker(remote::identity::OperacionalCadastro)));
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    // No new bracket is started: typing into this control alone has to make the parameters count
    // as changed.
    auto *deducao = t->findChild<QLineEdit *>("DBEdit_DeducaoDependente");
    ASSERT_TRUE(deducao);
    deducao->setFocus();
    QTest::keyClicks(deducao, "189,59");
    EXPECT_TRUE(t->button("ToolButton_Salvar")->isEnabled());
    // The key is pressed with the cursor still in the control, so the typed text must reach the
    // data set before it is sent.
    QTest::keyClick(deducao, Qt::Key_F6);
    EXPECT_DOUBLE_EQ(scalar("SELECT DeducaoDependente FROM IRRF WHERE Codigo='001'").toDouble(), 189.59);
    // With nothing left to send, the button closes again.
    EXPECT_FALSE(t->button("ToolButton_Salvar")->isEnabled());

    auto *minimo = t->findChild<QLineEdit *>("DBEdit_ValorMinimoRetencao");
    minimo->setFocus();
    QTest::keyClicks(minimo, "10");
    // Calling click() on a button does not move the focus, so Tab is what makes the control hand
    // over its text first.
    QTest::keyClick(minimo, Qt::Key_Tab);
    t->button("ToolButton_Salvar")->click();
    EXPECT_DOUBLE_EQ(scalar("SELECT ValorMinimoRetencao FROM IRRF WHERE Codigo='001'").toDouble(), 10);
    foto(t, "IRRF");
}

// Controls the user never changes stay closed on a stored row and while typing a new one.
TEST_F(Tabelas, readOnlyControlsStayClosed)
{
    auto *inss = mostra(new TForm_INSS(broker(remote::identity::OperacionalCadastro)));
    auto *cidade = mostra(new TForm_CidadeCadastro(broker(remote::identity::Comercial)));
    cidade->ComboBox_Pesquisar->setCurrentText("Todas as cidades");
    auto *vendedor = mostra(new TForm_VendedorCadastro(broker(remote::identity::Comercial)));
    // The row is added after the screen opened, so the search that follows is what brings it in.
    db->exec("INSERT INTO VENDEDOR (Filial, Vendedor, Nome) VALUES ('01', '001', 'ANA')");
    vendedor->Edit_Pesquisa->setText("A");
    vendedor->Pesquisa();
    const struct { ui::RegisterScreen *tela; const char *campo; } casos[] = {
        {inss, "LimiteMaximo"}, {cidade, "CodigoDaCidade"}, {vendedor, "Vendedor"}};
    for (const auto &c : casos) {
        QWidget *w = c.tela->control(QString::fromLatin1(c.campo));
        c.tela->button("ToolButton_Novo")->click();
        EXPECT_FALSE(w->isEnabled()) << c.campo;
        // The control is closed to the user only; the program can still set the field, and doing
        // so must not open the control.
        c.tela->dataSet()->fieldByName(QString::fromLatin1(c.campo))->setValue(QStringLiteral("1"));
        EXPECT_FALSE(w->isEnabled()) << c.campo;
        // Cancelling drops the new row, so first() goes to a stored one. INSS has none, as SetUp
        // emptied it, and the control must stay closed there too.
        c.tela->button("ToolButton_Cancelar")->click();
        c.tela->dataSet()->first();
        EXPECT_FALSE(w->isEnabled()) << c.campo;
    }
}

// The company's code is typed only into a new row.
TEST_F(Tabelas, companyCodeOpensOnlyOnANewRow)
{
    auto *t = mostra(new TForm_EmpresaCadastro(broker(remote::identity::Comercial)));
    QWidget *empresa = t->control("Empresa");
    EXPECT_FALSE(empresa->isEnabled());
    t->button("ToolButton_Novo")->click();
    EXPECT_TRUE(empresa->isEnabled());
    t->button("ToolButton_Cancelar")->click();
    EXPECT_FALSE(empresa->isEnabled());
    // Being in edit is not enough to open the code: a stored row under change keeps it closed, and
    // only an inserted one opens it.
    t->dataSet()->edit();
    t->dataSet()->fieldByName("RazaoSocial")->setValue("OUTRA");
    EXPECT_FALSE(empresa->isEnabled());
}

// A CPF typed as eleven digits into the CNPJ mask and left is stored in the CPF layout; a
// full CNPJ stays as typed.
TEST_F(Tabelas, differentiatedRateCnpjOrCpfTypedAndSavedWithF6)
{
    auto *t = mostra(new TForm_IcmsDiferenciado(broker(remote::identity::OperacionalCadastro)));
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    const struct { const char *digitos; const char *guardado; } casos[] = {
        {"52998224725", "529.982.247-25"}, {"11222333000181", "11.222.333/0001-81"}};
    for (const auto &c : casos) {
        // F5 in the grid starts a row and puts the cursor in the CNPJ control, ready for the
        // digits.
        QTest::keyClick(t->grid(), Qt::Key_F5);
        QWidget *cnpj = t->control("Cnpj");
        EXPECT_EQ(QApplication::focusWidget(), cnpj);
        QTest::keyClicks(cnpj, QString::fromLatin1(c.digitos));
        // Leaving the control is what converts the key: 52998224725 sits in the mask as
        // 52.998.224/725 and becomes 529.982.247-25.
        QTest::keyClick(cnpj, Qt::Key_Tab);
        QWidget *aliquota = t->control("Aliquota");
        // The focus is set directly, so the test does not depend on where Tab leads.
        aliquota->setFocus();
        QTest::keyClicks(aliquota, "7");
        QTest::keyClick(aliquota, Qt::Key_F6);
        // Both passes use the rate 7, so the key tells the rows apart; trimming allows for padding
        // in the column.
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM IcmsDiferenciado WHERE Aliquota=7 AND TRIM(Cnpj)='%1'").arg(QLatin1String(c.guardado))).toInt(), 1)
            << c.digitos;
    }
    // "Ajuda", also F1, before "&Fechar"
    const QStringList l = legendas(t);
    EXPECT_EQ(l.indexOf("Ajuda"), l.indexOf("&Fechar") - 1);
    QSignalSpy ajuda(t->button("ToolButton_Ajuda"), &QToolButton::clicked);
    t->grid()->setFocus();
    QTest::keyClick(t->grid(), Qt::Key_F1);
    EXPECT_EQ(ajuda.count(), 1);
    t->pageControl()->setCurrentIndex(0);
    foto(t, "IcmsDiferenciado");
}

// The texts grid of a CFOP: Insert adds a line of the CFOP shown, Delete asks and removes it on
// the server, or says the grid is empty.
TEST_F(Tabelas, cfopTextLinesByTheKeysOfTheirGrid)
{
    db->exec("INSERT INTO CFOP VALUES ('5353','SAIDA','PRESTACAO DE SERVICO DE TRANSPORTE')");
    auto *t = mostra(new TForm_Cfop(broker(remote::identity::Licenca)));
    QApplication::setActiveWindow(t);
    // The texts grid is on the second page, which must be shown for the grid to take the focus and
    // keys.
    t->pageControl()->setCurrentIndex(1);
    QTableView *textos = t->DBGrid_Historico;
    textos->setFocus();
    // On an empty grid Delete gives the notice alone, with no question.
    QTest::keyClick(textos, Qt::Key_Delete);
    EXPECT_EQ(sink.texts(), QStringList{"Linha Vazia..."});
    QTest::keyClick(textos, Qt::Key_Insert);
    ClientDataSet *h = t->ClientDataSet_Historico;
    ASSERT_EQ(h->recordCount(), 1);
    EXPECT_EQ(h->fieldByName("Cfop")->asString().trimmed(), "5353");
    EXPECT_EQ(h->fieldByName("Linha")->asString(), "001");
    h->fieldByName("Historico")->setValue("TEXTO PADRAO");
    // The first line has not been posted by the test; starting another one must keep it, as the
    // count of two further down confirms.
    QTest::keyClick(textos, Qt::Key_Insert);
    h->fieldByName("Historico")->setValue("OUTRO");
    QTest::keyClick(textos, Qt::Key_F6);   // the line still being typed
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM CfopHistorico").toInt(), 2);

    sink.clear();
    // The answer has to be ready before Delete asks. The old messages are cleared so that the
    // question can be compared as the only one.
    sink.answerYes();
    textos->setFocus();
    QTest::keyClick(textos, Qt::Key_Delete);
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Confirma a exclusão desta Linha de Histórico do CFOP?")});
    EXPECT_EQ(h->recordCount(), 1);
    // The deletion reaches the server at once, with no F6 after it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM CfopHistorico").toInt(), 1);
}

// ICMS rates and reduction brackets are typed straight into their grid: F5 gives a row there,
// the cells take what is typed and F6 sends it.
TEST_F(Tabelas, icmsAndReductionRowsTypedIntoTheGrid)
{
    auto *icms = mostra(new TForm_Icms(broker(remote::identity::Operacional)));
    auto *reducao = mostra(new TForm_TabelaReducaoIcms(broker(remote::identity::Licenca)));
    // The cells are listed in the order Tab visits them. The queries join the stored columns into
    // one text, in which real numbers show a decimal, as 12.0.
    const struct { ui::RegisterScreen *tela; QStringList celulas; const char *sql; const char *lido; } casos[] = {
        {icms, {"SP", "BA", "12", "7"}, "SELECT UFOrigem || UFDestino || AliquotaContribuinte || '/' || AliquotaNaoContribuinte FROM ICMS",
         "SPBA12.0/7.0"},
        {reducao, {"0", "1000", "15"}, "SELECT De || '/' || Ate || '/' || Valor FROM IcmsCabrunel", "0.0/1000.0/15.0"},
    };
    for (const auto &c : casos) {
        // These screens have a single page, so there is no separate form in which to type the row.
        EXPECT_EQ(c.tela->pageControl()->count(), 1);
        QApplication::setActiveWindow(c.tela);
        QApplication::processEvents();
        QTableView *grade = c.tela->grid();
        grade->setFocus();
        QTest::keyClick(grade, Qt::Key_F5);
        // F5 must leave the focus in the grid, or the keys below would go elsewhere.
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget *>(grade));
        for (const QString &v : c.celulas) {
            for (const QChar ch : v)   // the first key opens the cell's editor, which takes the rest
                QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
            // Tab closes the editor with its value and moves on to the next cell, so the values
            // need no further positioning. The focus widget is asked for again at each key because
            // it changes between grid and editor.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // The row has not been posted by the test, so F6 must both complete it and send it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        EXPECT_EQ(db->scalar(QString::fromLatin1(c.sql)).toString(), QString::fromLatin1(c.lido)) << c.tela->objectName().toStdString();
        foto(c.tela, c.tela == icms ? "IcmsGrade" : "TabelaReducaoIcms");
    }
}
