/*
 * Drives the vehicle and driver registers, their lookup dialogs and the driver sheet as a user
 * would, then checks both what the screen shows and what the database holds. A test usually
 * prepares rows through db, opens a screen with mostra, acts on it, and compares the texts
 * gathered in sink with an exact list. Modal lookups run inside a plain function call, so a
 * ScopedModalRunner has to be in place before that call to act on the dialog. Names and plates
 * such as JOSE DA SILVA, ABC-1234 and BRA2E19 come from the demo database, so extra rows inserted
 * there change the counts expected here. Login, branch, date and the check list switch are shared
 * settings, set again for every test.
 */
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/ConsultaMotorista.h"
#include "registers/FichaMotorista.h"
#include "registers/Motorista.h"
#include "registers/ObsNoVeiculo.h"
#include "registers/PesquisasFrota.h"
#include "registers/Telas.h"
#include "registers/VeiculoMarcaCadastro.h"
#include "registers/VeiculoTipoCadastro.h"
#include "registers/tests/TelasComServidor.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace cv;
using namespace cv::registers;
using data::ClientDataSet;

namespace {

// Googletest builds a new object of this class for each TEST_F, so SetUp runs before each of them.
// The database and the message sink used by the tests are reached through the base class.
class FrotaTelas : public teste::TelasComServidor {
protected:
    FrotaTelas() : TelasComServidor({1000, 720}) {}
    void SetUp() override
    {
        conectaModulo();
        // This login comes back in many expectations: in the Usuario column, in history lines such
        // as VEICULO INATIVADO PELO USUARIO MASTER, and in the rule that lets a user delete only
        // his own observations. Changing it here means changing those texts too.
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Nivel = QStringLiteral("9");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA");
        // The settings object is not a member of the fixture, so a value left by one test would
        // reach the next. The check list test turns this on; clearing it here gives every other
        // test the plain vehicle save.
        shell::Config().ForcarCheckListSim = false;
        // Several expectations depend on this day: the Cadastro default of a new person, the date
        // of a new vehicle observation, and the text 15/06/2026 on the printed sheet.
        f.setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
    }
};

using teste::clicaNaCelula;
using teste::digita;
using teste::sai;
using teste::tecla;

} // namespace

// Takes the form names from the menu table, puts a T in front and looks each one up in the screen
// registry. The registration call must come first, because both isScreenRegistered and
// createScreen are asked by that class name.
TEST_F(FrotaTelas, screensOpenByTheirMenuNames)
{
    registraTelasCadastros();
    const auto linhas = db->query(QStringLiteral("Select Form from Menu where Parent='0160' order by Id"));
    // With no menu rows both loops below would run zero times and the test would pass without
    // checking anything, so an empty result stops it here.
    ASSERT_FALSE(linhas.rows.isEmpty());
    // Unregistered names are collected instead of failing one by one, so a single failure lists
    // all of them.
    QStringList faltam;
    for (const auto &r : linhas.rows) {
        const QString classe = u'T' + r.value(0).toString().trimmed();
        if (!ui::isScreenRegistered(classe))
            faltam << classe;
    }
    EXPECT_TRUE(faltam.isEmpty()) << faltam.join(u' ').toStdString();
    // each opens on the demo database as the dispatch creates it, without a message
    for (const auto &r : linhas.rows) {
        const QString nome = r.value(0).toString().trimmed();
        if (nome.isEmpty())
            continue;
        std::unique_ptr<QWidget> tela(ui::createScreen(u'T' + nome));
        ASSERT_TRUE(tela) << nome.toStdString();
        // The unique_ptr owns the screen. If closing also deleted the widget, it would be
        // destroyed twice, so that attribute is switched off before the screen is shown.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->resize(1000, 700);
        tela->show();
        QApplication::processEvents();
        EXPECT_EQ(tela->objectName(), nome);
        foto(tela.get(), ("menu_" + nome).toLatin1().constData());
    }
    // The sink is not cleared between screens, so one message from any of them fails the test
    // here. The joined text shows what was said.
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
}

// Type 000 can be neither edited nor deleted, while 001 is merely left out of the first list and
// otherwise behaves like an ordinary type. A new type has no key to type: the key is given when
// the row is saved.
TEST_F(FrotaTelas, genericVehicleTypeIsProtectedAndOtherTypesGetServerKeys)
{
    // Inserted before the screen is created, so that the row already exists when the opening list
    // is read.
    db->exec(QStringLiteral("Insert into VeiculoTipo (Tipo, Descricao) values ('001', 'RESERVADO')"));
    auto *t = mostra(new TForm_VeiculoTipoCadastro);
    ClientDataSet *ds = t->dataSet();
    // "000" and "001" are left out of the opening list
    EXPECT_FALSE(ds->locate(QStringLiteral("Tipo"), QStringLiteral("000")));
    EXPECT_TRUE(ds->locate(QStringLiteral("Tipo"), QStringLiteral("003")));
    // OK reloads the list with the types held back at opening, which is why the same locate for
    // 000 that failed above now succeeds. The locate also makes 000 the current row for the checks
    // that follow.
    t->Button_OkClick();
    ASSERT_TRUE(ds->locate(QStringLiteral("Tipo"), QStringLiteral("000")));
    EXPECT_FALSE(t->control(QStringLiteral("Descricao"))->isEnabled());
    // A yes is prepared although no question is expected. If the refusal were lost and the screen
    // asked for confirmation, the row would really be deleted and the count below would show it.
    sink.answerYes();
    t->deletar();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Tipo de Veículo Genérico não pode ser Excluido")});
    EXPECT_EQ(scalar("Select COUNT(*) from VeiculoTipo where Tipo='000'").toInt(), 1);

    sink.clear();
    ASSERT_TRUE(ds->locate(QStringLiteral("Tipo"), QStringLiteral("001")));
    // Whether the description can be edited follows the current row: it was disabled on 000 and is
    // enabled again after moving to 001.
    EXPECT_TRUE(t->control(QStringLiteral("Descricao"))->isEnabled());
    sink.answerYes();
    t->deletar();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Deseja excluir Tipo de Veículo?")});
    EXPECT_TRUE(scalar("Select Tipo from VeiculoTipo where Tipo='001'").isNull());

    t->novo();
    EXPECT_FALSE(t->control(QStringLiteral("Tipo"))->isVisibleTo(t));
    set(ds, "Descricao", "BITREM");
    t->confirmar();
    // The new row is looked up by its description because the test never set a key. The value 005
    // depends on the types already in the demo database.
    EXPECT_EQ(scalar("Select Tipo from VeiculoTipo where Descricao='BITREM'").toString(), "005");

    sink.clear();
    t->Edit_Consulta->setText(QStringLiteral("ZZZ"));
    // The handler is called directly, so this part checks the search itself without depending on
    // focus. The next test reaches the same search through real key presses.
    t->Edit_ConsultaExit();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Nenhum Tipo de Veículo foi Encontrado")});
    t->Edit_Consulta->setText(QStringLiteral("car"));
    t->Edit_ConsultaExit();
    EXPECT_EQ(ds->recordCount(), 1);
    foto(t, "VeiculoTipoCadastro");

    auto *m = mostra(new TForm_VeiculoMarcaCadastro);
    EXPECT_EQ(m->dataSet()->recordCount(), 2);
    foto(m, "VeiculoMarcaCadastro");
}

TEST_F(FrotaTelas, vehicleTypeSearchTextHasTheFocusAtOpeningAndSearchesWhenLeft)
{
    auto *t = mostra(new TForm_VeiculoTipoCadastro);
    // Without an active window QApplication::focusWidget() returns null and keyboard focus does
    // not move as it does for a user. The focus tests here therefore activate the window and let
    // the events run first.
    QApplication::setActiveWindow(t);
    QApplication::processEvents();
    ClientDataSet *ds = t->dataSet();
    EXPECT_EQ(QApplication::focusWidget(), t->Edit_Consulta);
    foto(t, "VeiculoTipoCadastroAberto");
    QTest::keyClicks(t->Edit_Consulta, QStringLiteral("car"));
    // Tab does two things at once: it leaves the text, which runs the search, and it moves on to
    // the grid. The single row proves the first and the focus check the second.
    QTest::keyClick(t->Edit_Consulta, Qt::Key_Tab);
    EXPECT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), t->grid());

    // nothing found: the message and the text again
    t->Edit_Consulta->setFocus();
    // Selecting everything makes the typed ZZZ replace whatever the text still holds, instead of
    // being added to it.
    t->Edit_Consulta->selectAll();
    QTest::keyClicks(t->Edit_Consulta, QStringLiteral("ZZZ"));
    QTest::keyClick(t->Edit_Consulta, Qt::Key_Tab);
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Nenhum Tipo de Veículo foi Encontrado")});
    EXPECT_EQ(QApplication::focusWidget(), t->Edit_Consulta);

    // "OK" by the mouse reloads every type, without the search of leaving the text
    sink.clear();
    // The text still holds the failed search and has the focus. Had the click also run the search
    // of leaving the text, the message would appear again. An empty sink together with type 000 in
    // the list shows that only the full reload ran.
    QTest::mouseClick(t->Button_Ok, Qt::LeftButton);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_TRUE(ds->locate(QStringLiteral("Tipo"), QStringLiteral("000")));
}

// Leaving the make's search text searches once; "OK" by the mouse searches once, by itself.
TEST_F(FrotaTelas, makeSearchRunsOnceWhenLeftOrWithOk)
{
    auto *m = mostra(new TForm_VeiculoMarcaCadastro);
    QApplication::setActiveWindow(m);
    QApplication::processEvents();
    m->Edit_Consulta->setFocus();
    QTest::keyClicks(m->Edit_Consulta, QStringLiteral("ZZZ"));
    QTest::keyClick(m->Edit_Consulta, Qt::Key_Tab);
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Nenhuma Marca de Veículo foi Encontrado")});
    EXPECT_EQ(QApplication::focusWidget(), m->Edit_Consulta);

    sink.clear();
    QTest::mouseClick(m->Button_Ok, Qt::LeftButton);
    // The comparison is with a list of exactly one message. A search by the button plus another by
    // leaving the text would give the same message twice and fail.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Nenhuma Marca de Veículo foi Encontrado")});

    // a focus the program moves searches nothing
    sink.clear();
    // ZZZ is still in the text, so a search at this point would find nothing and say so. Moving
    // the focus by setFocus stays silent, unlike Tab above.
    m->Edit_Consulta->setFocus();
    m->grid()->setFocus();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();

    m->Edit_Consulta->setFocus();
    // With an empty text OK lists every make, so the count returns to the two makes of the demo
    // database and the focus goes to the grid.
    m->Edit_Consulta->clear();
    QTest::mouseClick(m->Button_Ok, Qt::LeftButton);
    EXPECT_EQ(m->dataSet()->recordCount(), 2);
    EXPECT_EQ(QApplication::focusWidget(), m->grid());
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
}

// "Primeiro" and "Ultimo" sit around "F10"/"F11" and move while browsing; "Ajuda" (also F1)
// sits before "&Fechar" and has no work.
TEST_F(FrotaTelas, typeAndMakeToolbarsGoToTheFirstAndLastRowAndHaveAjuda)
{
    // A third make puts the last row two steps from the first, so reaching it takes more than a
    // single step forward.
    db->exec(QStringLiteral("Insert into VeiculoMarca (Marca, Descricao) values ('003', 'TERCEIRA')"));
    // These are factories and not finished screens, so each screen is created in its own turn of
    // the loop and after the row inserted above.
    const std::function<ui::RegisterScreen *()> telas[] = {[] { return new TForm_VeiculoTipoCadastro; },
                                                           [] { return new TForm_VeiculoMarcaCadastro; }};
    for (const auto &cria : telas) {
        ui::RegisterScreen *t = mostra(cria());
        QApplication::setActiveWindow(t);
        QApplication::processEvents();
        SCOPED_TRACE(t->objectName().toStdString());
        ClientDataSet *ds = t->dataSet();
        ASSERT_GE(ds->recordCount(), 2);
        QStringList ordem;
        for (QAction *a : t->toolBar()->actions())
            if (QWidget *w = t->toolBar()->widgetForAction(a))
                ordem << w->objectName();
        // True when b comes directly after a in the toolbar. With a at position 2 and b at
        // position 3, 2 + 1 == 3 holds; another widget between them moves b to 4 and the check
        // fails.
        const auto junto = [&](const char *a, const char *b) { return ordem.indexOf(QLatin1String(a)) + 1 == ordem.indexOf(QLatin1String(b)); };
        EXPECT_TRUE(junto("ToolButton_Primeiro", "ToolButton_Anterior")) << ordem.join(u',').toStdString();
        EXPECT_TRUE(junto("ToolButton_Proximo", "ToolButton_Ultimo")) << ordem.join(u',').toStdString();
        EXPECT_TRUE(junto("ToolButton_Ajuda", "ToolButton_Sair")) << ordem.join(u',').toStdString();
        QToolButton *primeiro = t->button(QStringLiteral("ToolButton_Primeiro"));
        QToolButton *ultimo = t->button(QStringLiteral("ToolButton_Ultimo"));
        QToolButton *ajuda = t->button(QStringLiteral("ToolButton_Ajuda"));
        ASSERT_TRUE(primeiro && ultimo && ajuda);
        EXPECT_EQ(primeiro->text(), "Primeiro");
        EXPECT_EQ(ultimo->text(), "Ultimo");
        EXPECT_EQ(ajuda->text(), "Ajuda");

        QTest::mouseClick(ultimo, Qt::LeftButton);
        EXPECT_EQ(ds->recNo(), ds->recordCount());
        QTest::mouseClick(primeiro, Qt::LeftButton);
        EXPECT_EQ(ds->recNo(), 1);

        // The key is sent to the grid and not to the button, so one recorded click means that F1
        // was passed on to Ajuda. The unchanged row and the still visible screen show that nothing
        // else happened.
        QSignalSpy pedidos(ajuda, &QToolButton::clicked);
        QTest::keyClick(t->grid(), Qt::Key_F1);
        EXPECT_EQ(pedidos.count(), 1) << "F1 presses Ajuda";
        EXPECT_EQ(ds->recNo(), 1);
        EXPECT_TRUE(t->isVisible());
        foto(t, qPrintable(t->objectName() + QStringLiteral("Barra")));

        // while a row is being typed the list does not move
        QTest::keyClick(t->grid(), Qt::Key_F5);
        ASSERT_TRUE(ds->isEditing());
        EXPECT_EQ(QApplication::focusWidget(), t->control(QStringLiteral("Descricao")));
        EXPECT_FALSE(primeiro->isEnabled());
        EXPECT_FALSE(ultimo->isEnabled());
        QTest::keyClick(t->grid(), Qt::Key_F7);
        EXPECT_TRUE(primeiro->isEnabled());
        EXPECT_TRUE(ultimo->isEnabled());
    }
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
}

// Leaving the driver's name searches; "Cancelar" and "&Fechar" close without searching.
TEST_F(FrotaTelas, vehicleLookupByDriverClosesWithoutSearchingTheTypedName)
{
    enum class Como { Cancelar, Fechar, AltF };
    // The whole dialog is run once for each way of closing it, with the sink cleared first so that
    // a message can be tied to its case.
    for (const Como como : {Como::Cancelar, Como::Fechar, Como::AltF}) {
        sink.clear();
        bool procurou = false;
        // The runner hands the open dialog to this function, and the returned value is the
        // dialog's result. The cast has no check at run time: it holds because the call below
        // opens a TForm_ConsultaMotorista.
        ui::ScopedModalRunner runner([&](QDialog &d) {
            auto &dlg = static_cast<TForm_ConsultaMotorista &>(d);
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), dlg.Edit_Motorista);
            QTest::keyClicks(dlg.Edit_Motorista, QStringLiteral("jose"));
            QTest::keyClick(dlg.Edit_Motorista, Qt::Key_Tab);
            // Kept in an outer variable and checked after the lookup has returned. It proves that
            // leaving by Tab does search, without which the silence of the closing buttons would
            // mean little.
            procurou = dlg.ClientDataSet_Motorista->active() && dlg.ClientDataSet_Motorista->recordCount() == 1;
            dlg.Edit_Motorista->setFocus();
            dlg.Edit_Motorista->selectAll();
            // A name that belongs to nobody makes an unwanted search visible: it would put a not
            // found message into the sink, which is expected to stay empty.
            QTest::keyClicks(dlg.Edit_Motorista, QStringLiteral("ninguem"));
            switch (como) {
            case Como::Cancelar: QTest::mouseClick(dlg.BitBtn_Cancelar, Qt::LeftButton); break;
            case Como::Fechar: QTest::mouseClick(dlg.BitBtn_Fechar, Qt::LeftButton); break;
            case Como::AltF:   // the mnemonic's click comes a moment later
                QTest::keyClick(dlg.Edit_Motorista, Qt::Key_F, Qt::AltModifier);
                QTest::qWait(300);
                break;
            }
            QApplication::processEvents();
            EXPECT_FALSE(d.isVisible()) << int(como);
            return d.result();
        });
        // Both start with text, so finding them empty afterwards proves that a closed lookup
        // clears its results and does not just leave them alone.
        QString nome = QStringLiteral("X"), placa = QStringLiteral("Y");
        PesquisaVeiculoPorMotorista(nome, placa);
        EXPECT_TRUE(procurou) << "Tab out of the name searches";
        EXPECT_TRUE(sink.texts().isEmpty()) << int(como) << ": " << sink.texts().join(u'|').toStdString();
        EXPECT_TRUE(nome.isEmpty());
        EXPECT_TRUE(placa.isEmpty());
    }
}

// Follows one person screen through a new key, an existing key, a detail line, the sheet and a
// wrong key. The steps share the same data set, so each must end with no edit pending before the
// next Novo.
TEST_F(FrotaTelas, personKeyTypedAsCpfInTheCnpjMaskAndDuplicates)
{
    auto *t = mostra(new TForm_Motorista);
    ClientDataSet *ds = t->ClientDataSet_MotoristaProprietario;
    t->Novo();
    EXPECT_EQ(get(ds, "ProprietarioMotoristaAmbos"), "AMBOS");
    EXPECT_EQ(get(ds, "Cidade"), "SAO PAULO");
    EXPECT_EQ(ds->fieldByName("Cadastro")->asDateTime().date(), QDate(2026, 6, 15));
    set(ds, "CnpjCpf", "52.998.224/725 -  ");   // eleven digits typed into the CNPJ mask
    t->ChaveExit();
    EXPECT_EQ(get(ds, "CnpjCpf"), "529.982.247-25");
    EXPECT_EQ(get(ds, "ProprietarioMotoristaAmbos"), "AMBOS");
    EXPECT_TRUE(sink.texts().isEmpty());
    set(ds, "Nome", "CARLOS NOVO");
    t->Confirmar();
    EXPECT_EQ(scalar("Select Nome || '|' || ProprietarioMotoristaAmbos || '|' || TRIM(Usuario) from MotoristaProprietario "
                     "where CnpjCpf='529.982.247-25'").toString(),
              "CARLOS NOVO|AMBOS|MASTER");

    // an existing key drops the insert and shows the stored row
    t->Novo();
    set(ds, "CnpjCpf", "111.444.777-35");
    t->ChaveExit();
    // Only the last text is compared, because the sink is not cleared between these steps. Leaving
    // the key field has already ended the insert: the state is Browse and the stored person is the
    // current row.
    EXPECT_EQ(sink.texts().last(), "Motorista-Proprietário já está cadastrado");
    EXPECT_EQ(ds->state(), data::DataSetState::Browse);
    EXPECT_EQ(get(ds, "Nome"), "JOSE DA SILVA");
    EXPECT_EQ(static_cast<QLineEdit *>(t->controle("DBEdit_CnpjCpf"))->text(), "111.444.777-35");   // in the CPF mask

    // an observation line goes with the person's save, numbered by the server
    t->NovaObservacaoDoMotoristaClick();
    // The observations are a data set nested in a field of the person's row. Writing to it stores
    // nothing by itself; Confirmar on the person sends both, and the first line gets the number
    // 00001.
    ClientDataSet *obs = ds->fieldByName("SQLDataSet_MotoristaObservacao")->nestedDataSet();
    set(obs, "Observacao", "PREFERE ROTAS DIURNAS");
    t->Confirmar();
    EXPECT_EQ(scalar("Select Linha || '|' || Observacao from MotoristaObservacao where CnpjCpf='111.444.777-35'").toString(),
              "00001|PREFERE ROTAS DIURNAS");

    // the sheet opens with the vehicles this person drives
    registraTelasCadastros();
    t->FichaDeMotoristaClick();
    TForm_FichaMotorista *ficha = nullptr;
    // The button hands back no pointer, so the sheet is searched for among the top-level windows.
    // The test then deletes it itself.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *x = qobject_cast<TForm_FichaMotorista *>(w))
            ficha = x;
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(ficha->ClientDataSet_MiniFicha->recordCount(), 1);
    EXPECT_EQ(ficha->ClientDataSet_MiniFicha->fieldByName("Placa")->asString().trimmed(), "ABC-1234");
    delete ficha;

    // a wrong key is refused on save, nothing stored
    sink.clear();
    t->Novo();
    set(ds, "CnpjCpf", "111.444.777-00");
    t->ChaveExit();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("CPF do Motorista não é válido!")});
    t->Confirmar();
    EXPECT_EQ(sink.texts().last(), "CNPJ ou CPF Está Incorreto, favor Verificar");
    EXPECT_EQ(ds->state(), data::DataSetState::Insert);
    t->Cancelar();
    EXPECT_TRUE(scalar("Select CnpjCpf from MotoristaProprietario where CnpjCpf='111.444.777-00'").isNull());
    foto(t, "Motorista");
}

// Here the screens live inside an MDI area, where the sheet is a sub-window. A second press of the
// button must restore and refill the existing sheet and not open another.
TEST_F(FrotaTelas, driverSheetButtonBringsAMinimisedSheetBackWithTheCurrentPerson)
{
    registraTelasCadastros();
    QMdiArea area;
    area.resize(1100, 800);
    area.show();
    auto *t = new TForm_Motorista;
    // The area takes over the new screen through its sub-window, so neither this screen nor the
    // sheet is deleted by hand here.
    area.addSubWindow(t)->show();
    QApplication::processEvents();
    digita(t->Edit_ConsultaMotorista, QStringLiteral("JOSE"));
    t->findChild<QPushButton *>(QStringLiteral("Button_OkMotorista"))->click();
    auto *botao = t->findChild<QToolButton *>(QStringLiteral("ToolButton_Ficha"));
    botao->click();
    QApplication::processEvents();
    ASSERT_EQ(area.subWindowList().size(), 2);
    QMdiSubWindow *folha = nullptr;
    for (auto *sub : area.subWindowList())
        if (qobject_cast<TForm_FichaMotorista *>(sub->widget()))
            folha = sub;
    ASSERT_NE(folha, nullptr);
    auto *ficha = static_cast<TForm_FichaMotorista *>(folha->widget());
    EXPECT_EQ(get(ficha->ClientDataSet_MiniFicha, "Placa"), "ABC-1234");

    folha->showMinimized();
    // subWindowList() gives the windows in order of creation by default, so the first one is the
    // register. Activating it leaves the sheet both minimised and inactive before the button is
    // pressed.
    area.setActiveSubWindow(area.subWindowList().first());
    QApplication::processEvents();
    // With the sheet's data closed, the plate read after the second press can only come from a new
    // load, not from what was left of the first.
    ficha->ClientDataSet_MiniFicha->close();
    botao->click();
    QApplication::processEvents();
    EXPECT_EQ(area.subWindowList().size(), 2) << "the same sheet, not another";
    EXPECT_FALSE(folha->isMinimized());
    EXPECT_EQ(area.activeSubWindow(), folha);
    EXPECT_EQ(get(ficha->ClientDataSet_MiniFicha, "Placa"), "ABC-1234");
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    area.closeAllSubWindows();
}

TEST_F(FrotaTelas, vehicleSaveRulesOldAndMercosulPlates)
{
    auto *t = mostra(new TForm_Motorista);
    t->PageControl_Principal->setCurrentIndex(1);
    ClientDataSet *ds = t->ClientDataSet_Veiculo;
    // Each row holds the plate as typed, the plate expected in the table, the driver's key and the
    // expected refusal. A null message means the save must succeed.
    const struct { const char *placa, *guardada, *motorista, *mensagem; } casos[] = {
        {"DEF4G56", "DEF4G56", "", nullptr},                      // Mercosul, no driver
        {"ghi 7890", "GHI-7890", "111.444.777-35", nullptr},      // old form typed loosely
        {"JKL-1234", "JKL-1234", "529.982.247-25", "Cnpf-Cpf digitado não é um Motorista cadastrado"},
        {"MN-12", "MN-12", "", "Placa do Veículo inválida"},
    };
    for (const auto &c : casos) {
        sink.clear();
        t->Novo();
        set(ds, "Placa", QString::fromLatin1(c.placa));
        // Leaving the plate field puts the plate into its stored form before the save: "ghi 7890"
        // becomes GHI-7890, while DEF4G56 stays without a dash.
        t->PlacaExit();
        set(ds, "Proprietario", "11.444.777/0001-61");
        set(ds, "Motorista", QString::fromLatin1(c.motorista));
        set(ds, "Marca", "001");
        set(ds, "Tipo", "002");
        t->Confirmar();
        if (c.mensagem) {
            EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8(c.mensagem)}) << c.placa;
            EXPECT_TRUE(ds->isEditing());
            // A refused save leaves the row in editing. Without this Cancelar the next turn would
            // start its Novo on top of it.
            t->Cancelar();
            EXPECT_TRUE(scalar(QStringLiteral("Select Placa from Veiculo where Placa='%1'").arg(QLatin1String(c.guardada))).isNull());
        } else {
            EXPECT_TRUE(sink.texts().isEmpty()) << c.placa << sink.texts().join(u'|').toStdString();
            // A vehicle without driver is expected to hold null, and null joined to text gives
            // null, hence the COALESCE. The first case reads "-MASTER", the second
            // "111.444.777-35MASTER".
            EXPECT_EQ(scalar(QStringLiteral("Select COALESCE(Motorista, '-') || TRIM(Usuario) from Veiculo where Placa='%1'")
                                 .arg(QLatin1String(c.guardada)))
                          .toString(),
                      QString::fromLatin1(*c.motorista ? c.motorista : "-") + "MASTER")
                << c.placa;
        }
    }
    // typing a plate that exists silently shows it
    sink.clear();
    t->Novo();
    set(ds, "Placa", "BRA2E19");
    // Unlike an existing person, an existing plate gives no message. The insert is dropped in the
    // same way, and the stored vehicle with its driver's name is shown.
    t->PlacaExit();
    EXPECT_TRUE(sink.texts().isEmpty());
    EXPECT_EQ(ds->state(), data::DataSetState::Browse);
    EXPECT_EQ(get(ds, "NomeMotorista"), "ANTONIO PEREIRA");
    foto(t, "MotoristaVeiculo");
}

TEST_F(FrotaTelas, vehicleSearchByDriverMatchesTheOwnersName)
{
    auto *t = mostra(new TForm_Motorista);
    t->PageControl_Principal->setCurrentIndex(1);
    t->ComboBox_ConsultaVeiculo->setCurrentIndex(1);
    t->Edit_ConsultaVeiculo->setText(QStringLiteral("TRANSPORTES"));
    t->PesquisaVeiculo();
    EXPECT_EQ(t->ClientDataSet_ConsultaVeiculo->recordCount(), 2);
    // JOSE drives ABC-1234 but owns no vehicle, so this kind of search finds nothing for him,
    // although its option speaks of the driver.
    t->Edit_ConsultaVeiculo->setText(QStringLiteral("JOSE"));
    t->PesquisaVeiculo();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Nenhum registro foi encontrado para esta pesquisa")});
}

TEST_F(FrotaTelas, observationOnAnActiveVehicleMayDeactivateItAndActivationWritesHistory)
{
    auto *t = mostra(new TForm_Motorista);
    t->PageControl_Principal->setCurrentIndex(1);
    t->Edit_ConsultaVeiculo->setText(QStringLiteral("ABC-1234"));
    t->ComboBox_ConsultaVeiculo->setCurrentIndex(0);
    t->PesquisaVeiculo();
    // The search fills only the list of results. This second call loads the chosen vehicle and its
    // history into the editing data set, so it has to follow the search.
    t->CarregaVeiculo();
    ClientDataSet *ds = t->ClientDataSet_Veiculo;
    ASSERT_EQ(get(ds, "Placa"), "ABC-1234");
    EXPECT_FALSE(t->BitBtn_Ativar->isEnabled());
    // the activity is shown, not typed: it changes only with its history line
    EXPECT_EQ(t->Label_VeiculoAtivo->text(), "SIM");
    EXPECT_EQ(t->controle(QStringLiteral("DBComboBox_VeiculoAtivo")), nullptr);

    t->NovaObservacaoClick();
    ClientDataSet *h = ds->fieldByName("SQLDataSet_VeiculoHistorico")->nestedDataSet();
    set(h, "Observacao", "PNEU FURADO NA VIAGEM");
    sink.answerYes();
    // Saving an observation on an active vehicle asks whether to deactivate it. Answering yes
    // writes two history lines, the typed one and an automatic one naming the user and the driver,
    // which gives the count of 2 below.
    t->GravaObservacaoClick();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Deseja Inativar este Veículo?")});
    EXPECT_EQ(scalar("Select VeiculoAtivo from Veiculo where Placa='ABC-1234'").toString(), "NAO");
    EXPECT_EQ(scalar("Select COUNT(*) from VeiculoHistorico where Placa='ABC-1234'").toInt(), 2);
    EXPECT_EQ(scalar("Select COUNT(*) from VeiculoHistorico where Observacao='VEICULO INATIVADO PELO USUARIO MASTER' "
                     "and Motorista='111.444.777-35' and DataEHoraDaObs is not null")
                  .toInt(),
              1);

    EXPECT_TRUE(t->BitBtn_Ativar->isEnabled());
    EXPECT_EQ(t->Label_VeiculoAtivo->text(), "NAO");
    sink.answerYes();
    // The button became enabled when the vehicle turned inactive. A real click is used, which a
    // disabled button would ignore, so the enabled state matters as well as the handler.
    t->BitBtn_Ativar->click();
    EXPECT_EQ(t->Label_VeiculoAtivo->text(), "SIM");
    EXPECT_EQ(scalar("Select VeiculoAtivo from Veiculo where Placa='ABC-1234'").toString(), "SIM");
    EXPECT_EQ(scalar("Select COUNT(*) from VeiculoHistorico where Observacao='VEICULO ATIVADO PELO USUARIO MASTER'").toInt(), 1);

    // another user's observation cannot be deleted
    db->exec(QStringLiteral("Update VeiculoHistorico set Usuario='JOAO' where Placa='ABC-1234'"));
    sink.clear();
    t->CarregaVeiculo();
    t->ExcluirHistoricoClick();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Esta Observação não foi cadastrada pelo Usuário MASTER e não poderá ser Excluida do sistema ")});
}

TEST_F(FrotaTelas, consultationModeRefusesEveryChange)
{
    // The line belongs to MASTER, the current user. A refusal to delete it can therefore only come
    // from the consultation mode and not from the rule about other users' observations.
    db->exec(QStringLiteral("Insert into VeiculoHistorico (Placa, DataEHoraDaObs, LinhaDeObservacao, Usuario, Observacao) values "
                            "('ABC-1234', '2026-06-01 08:00:00', '000001', 'MASTER', 'PROPRIA')"));
    auto *t = new TForm_Motorista;
    // The mode is a dynamic property set between construction and showing, so the screen is
    // already in consultation mode when it first appears.
    t->setProperty("ModoCadastro", false);
    mostra(t);
    QApplication::processEvents();
    EXPECT_EQ(t->windowTitle(), "Consulta de Motorista-Proprietário-Veículos");
    EXPECT_FALSE(t->botao("ToolButton_Novo")->isEnabled());
    // Called directly, past the disabled button: the method itself must refuse too, and the data
    // set stays in Browse.
    t->Novo();
    EXPECT_EQ(t->ClientDataSet_MotoristaProprietario->state(), data::DataSetState::Browse);
    t->ComboBox_ConsultaMotorista->setCurrentIndex(2);
    t->Edit_ConsultaMotorista->setText(QStringLiteral("JOSE"));
    t->PesquisaMotorista();
    t->CarregaMotorista();
    // The data set itself rejects editing, so a control or handler that skipped the button checks
    // would still be unable to change the person.
    EXPECT_THROW(t->ClientDataSet_MotoristaProprietario->edit(), std::exception);
    EXPECT_FALSE(t->findChild<QPushButton *>(QStringLiteral("BitBtn_NovaObservacaoMotorista"))->isEnabled());

    // the vehicle's history stays as it is, the user's own observations too
    t->PageControl_Principal->setCurrentIndex(1);
    t->ComboBox_ConsultaVeiculo->setCurrentIndex(0);
    t->Edit_ConsultaVeiculo->setText(QStringLiteral("ABC-1234"));
    t->findChild<QPushButton *>(QStringLiteral("Button_OkVeiculo"))->click();
    t->PageControl_Veiculo->setCurrentIndex(1);
    ASSERT_EQ(get(t->ClientDataSet_Veiculo, "Placa"), "ABC-1234");
    for (QPushButton *b : {t->BitBtn_ExcluirHistorico, t->BitBtn_NovaObservacao, t->BitBtn_GravarObservacao, t->BitBtn_Ativar})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    sink.clear();
    // Yes answers are ready for any question the deletion might ask. The empty sink shows it asked
    // nothing, and the line is then counted both in the screen's data and in the table.
    sink.answerYes();
    sink.answerYes();
    t->ExcluirHistoricoClick();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(t->ClientDataSet_Veiculo->fieldByName("SQLDataSet_VeiculoHistorico")->nestedDataSet()->recordCount(), 1);
    EXPECT_EQ(scalar("Select COUNT(*) from VeiculoHistorico where Placa='ABC-1234'").toInt(), 1);
}

// Each search kind of the register keeps its own rule: plates whole, names and descriptions
// by their beginning (the "Motorista" vehicle search looks at the owner's name).
TEST_F(FrotaTelas, eachSearchKindFollowsItsOwnRule)
{
    auto *t = mostra(new TForm_Motorista);
    // pagina is the tab, 0 for persons and 1 for vehicles; tipo is the position in that tab's
    // search box; achados is the expected number of rows. Where it is 0, exactly one message is
    // expected, otherwise none.
    struct Caso {
        int pagina, tipo;
        const char *texto;
        int achados;
    };
    const Caso casos[] = {
        {1, 0, "ABC-1234", 1}, {1, 0, "abc1234", 1}, {1, 0, "ABC", 0},   // plate: whole, letter case and dash aside
        {1, 1, "TRANSP", 2},   {1, 1, "MODELO", 0},                     // owner's name from its start
        {1, 2, "CAMINHAO", 1}, {1, 2, "TOCO", 0},                       // type description
        {1, 3, "TRAM", 1},     {1, 3, "MONTA", 0},                      // make description
        {0, 2, "JOSE", 1},     {0, 2, "SILVA", 0},   {0, 2, "%", 0},    // person by name; "%" is a letter here
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.pagina) + "/" + std::to_string(c.tipo) + " " + c.texto);
        sink.clear();
        t->PageControl_Principal->setCurrentIndex(c.pagina);
        QComboBox *tipo = c.pagina == 0 ? t->ComboBox_ConsultaMotorista : t->ComboBox_ConsultaVeiculo;
        ui::MaskEdit *texto = c.pagina == 0 ? t->Edit_ConsultaMotorista : t->Edit_ConsultaVeiculo;
        ClientDataSet *lista = c.pagina == 0 ? t->ClientDataSet_ConsultaMotorista : t->ClientDataSet_ConsultaVeiculo;
        tipo->setCurrentIndex(c.tipo);
        texto->setText(QString::fromLatin1(c.texto));
        c.pagina == 0 ? t->PesquisaMotorista() : t->PesquisaVeiculo();
        // The row count is read only from an open data set; a list that is closed after a search
        // counts as no result.
        EXPECT_EQ(lista->active() ? lista->recordCount() : 0, c.achados);
        EXPECT_EQ(sink.texts().size(), c.achados == 0 ? 1 : 0);
    }
}

TEST_F(FrotaTelas, vehicleLookupByDriverOnlyActiveVehiclesAndCancelEmptiesBoth)
{
    // JOSE gets a second active vehicle, while ANTONIO is left with inactive ones only, because
    // BRA2E19 is switched off next. A search for ANTONIO must then find nothing although he is a
    // stored person.
    db->exec(QStringLiteral("Insert into Veiculo (Placa, Motorista, VeiculoAtivo) values ('XYZ9A87', '111.444.777-35', 'SIM'), "
                            "('OLD-0001', '123.456.789-09', 'NAO')"));
    db->exec(QStringLiteral("Update Veiculo set VeiculoAtivo='NAO' where Placa='BRA2E19'"));
    QStringList mensagens;
    ui::ScopedModalRunner runner([&](QDialog &d) {
        auto &dlg = static_cast<TForm_ConsultaMotorista &>(d);
        dlg.Edit_Motorista->setText(QStringLiteral("ANTONIO"));
        dlg.Edit_MotoristaExit();
        dlg.Edit_Motorista->setText(QStringLiteral("JOSE"));
        dlg.Edit_MotoristaExit();
        // JOSE should have exactly ABC-1234 and XYZ9A87. With another count the dialog is
        // rejected, which empties the results and makes the checks after the call fail.
        if (dlg.ClientDataSet_Motorista->recordCount() != 2)
            return int(QDialog::Rejected);
        dlg.ClientDataSet_Motorista->locate(QStringLiteral("Placa"), QStringLiteral("XYZ9A87"));
        return int(QDialog::Accepted);
    });
    QString nome = "X", placa = "Y";
    PesquisaVeiculoPorMotorista(nome, placa);
    // Checked before the second lookup, because the same runner answers that one too and would add
    // the message a second time.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Motorista não Cadastrado")});
    EXPECT_EQ(nome, "JOSE DA SILVA");
    EXPECT_EQ(placa, "XYZ9A87");
    QString cpf;
    PesquisaVeiculoPorMotoristaCpf(nome, cpf);
    EXPECT_EQ(cpf, "111.444.777-35");

    // Takes over from the runner above for the next lookup. The two variables still hold the
    // earlier results, so the test shows that cancelling empties them.
    ui::ScopedModalRunner cancela([](QDialog &) { return int(QDialog::Rejected); });
    PesquisaVeiculoPorMotorista(nome, placa);
    EXPECT_TRUE(nome.isEmpty());
    EXPECT_TRUE(placa.isEmpty());
}

TEST_F(FrotaTelas, driverOwnerLookupReturnsTheStoredKey)
{
    ui::ScopedModalRunner runner([this](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), "Consulta de Proprietário - Motorista");
        auto *edit = d.findChild<QLineEdit *>(QStringLiteral("Edit_Pesquisa"));
        edit->setText(QStringLiteral("TRANSP"));
        d.findChild<QPushButton *>(QStringLiteral("BitBtn_Pesquisar"))->click();
        d.resize(640, 380);
        d.show();
        QApplication::processEvents();
        foto(&d, "ConsultaMotoristaProprietario");
        // Accepting takes the current row of the search result. No row is picked by hand, since
        // the search leaves the wanted owner as the current one.
        return int(QDialog::Accepted);
    });
    QString nome;
    EXPECT_EQ(PesquisaMotoristaProprietario("Ambos", "Consulta de Proprietário - Motorista", &nome), "11.444.777/0001-61");
    EXPECT_EQ(nome.trimmed(), "TRANSPORTES MODELO LTDA");
}

TEST_F(FrotaTelas, leavingTheDriverOwnerLookupsTextGoesToPesquisar)
{
    ui::ScopedModalRunner runner([](QDialog &d) {
        d.show();
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
        auto *edit = d.findChild<QLineEdit *>(QStringLiteral("Edit_Pesquisa"));
        auto *pesquisar = d.findChild<QPushButton *>(QStringLiteral("BitBtn_Pesquisar"));
        auto *grade = d.findChild<QTableView *>(QStringLiteral("DBGrid_MotoristaProprietario"));
        EXPECT_EQ(QApplication::focusWidget(), edit);
        QTest::keyClicks(edit, QStringLiteral("transp"));
        // From the text, Shift+Tab and a click on the grid both end on the search button. The text
        // must still be there, shown in capitals, because leaving it starts no search in this
        // dialog.
        QTest::keyClick(edit, Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), pesquisar) << "backwards too";
        edit->setFocus();
        QTest::mouseClick(grade->viewport(), Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), pesquisar) << "a click elsewhere too";
        EXPECT_EQ(edit->text(), "TRANSP") << "leaving searches nothing by itself";
        // Space presses the focused button and this time the search runs: the text is emptied and
        // the focus moves to the grid.
        QTest::keyClick(pesquisar, Qt::Key_Space);
        EXPECT_EQ(QApplication::focusWidget(), grade);
        EXPECT_TRUE(edit->text().isEmpty());
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("BitBtn_Ok")), Qt::LeftButton);
        return d.result();
    });
    EXPECT_EQ(PesquisaMotoristaProprietario("Ambos", "Consulta de Proprietário - Motorista"), "11.444.777/0001-61");
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
}

TEST_F(FrotaTelas, observationDialogSavesOrDropsTheNewLine)
{
    // The refused save goes first, so the table must still be empty after it. After the second
    // pass there is one line in all, which lets the queries below read the table without a
    // condition.
    for (const bool grava : {false, true}) {
        ui::ScopedModalRunner runner([&](QDialog &d) {
            auto &dlg = static_cast<TForm_ObsNoVeiculo &>(d);
            EXPECT_EQ(dlg.Label_Placa->text(), "BRA2E19");
            digita(dlg.DBMemo_Observacao, QStringLiteral("ATRASO NA ENTREGA"));
            // The question is asked while the close button's click is being handled, so the answer
            // has to be prepared beforehand.
            grava ? sink.answerYes() : sink.answerNo();
            dlg.BitBtn_Fechar->click();
            return dlg.result();
        });
        // The blanks around the arguments are deliberate: the label and the stored name are
        // expected without them.
        IncluiObservacaoNoVeiculo(" BRA2E19 ", "123.456.789-09 ", "ANTONIO PEREIRA  ");
        EXPECT_EQ(sink.texts().last(), "Você não gravou o Histórico, deseja grava-lo antes de sair?");
        EXPECT_EQ(scalar("Select COUNT(*) from VeiculoHistorico where Placa='BRA2E19'").toInt(), grava ? 1 : 0);
    }
    EXPECT_EQ(scalar("Select TRIM(Motorista) || '|' || Nome || '|' || TRIM(Usuario) || '|' || Observacao from VeiculoHistorico").toString(),
              "123.456.789-09|ANTONIO PEREIRA|MASTER|ATRASO NA ENTREGA");
    EXPECT_EQ(QDateTime::fromString(scalar("Select DataEHoraDaObs from VeiculoHistorico").toString(), Qt::ISODate).date(), QDate(2026, 6, 15));
}

TEST_F(FrotaTelas, sheetPreviewsOneAndPrintsSeveral)
{
    db->exec(QStringLiteral("Insert into Veiculo (Placa, Proprietario, VeiculoAtivo) values ('SEM-0001', NULL, 'SIM')"));
    QList<print::PageDocument> vistas, impressas;
    // Both hooks are global and write into lists local to this test. They are replaced by empty
    // ones at the end, so that no later preview or print reaches lists that are gone.
    print::setPagePreviewHook([&](const print::PageDocument &d) { vistas << d; });
    print::setPagePrintHook([&](const print::PageDocument &d, const QString &) {
        impressas << d;
        return true;
    });
    // the photo stored in the driver's row is printed beside his identity
    QImage retrato(120, 150, QImage::Format_RGB32);
    retrato.fill(QColor(40, 90, 160));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    retrato.save(&buffer, "PNG");
    db->exec(QStringLiteral("Update MotoristaProprietario set Foto=:F where CnpjCpf='111.444.777-35'"),
             {data::Param{QStringLiteral("F"), png, data::FieldType::Blob}});
    auto *t = mostra(new TForm_FichaMotorista);
    // Takes a condition, the name of its parameter and the value. One vehicle matches, so
    // ImprimirClick opens the preview and sends nothing to the printer.
    t->AbreLista(QStringLiteral("V.Placa=:Placa"), QStringLiteral("Placa"), QStringLiteral("ABC-1234"));
    t->ImprimirClick();
    ASSERT_EQ(vistas.size(), 1);
    EXPECT_TRUE(impressas.isEmpty());
    QStringList textos;
    for (const auto &i : vistas.first().pages.first().items)
        textos << i.text;
    for (const char *esperado : {"FICHA DE MOTORISTA & VEÍCULO", "JOSE DA SILVA", "TRANSPORTES MODELO LTDA", "TRAMONTA", "ABC-1234",
                                 "TRANSPORTADORA DEMONSTRACAO LTDA", "15/06/2026"})
        EXPECT_TRUE(textos.join(u'\n').contains(QString::fromUtf8(esperado))) << esperado;
    // This text fills the photo's place when there is none. Its absence and exactly one image on
    // the page show together that the stored picture was printed.
    EXPECT_FALSE(textos.contains(QStringLiteral("F O T O")));
    int imagens = 0;
    for (const auto &i : vistas.first().pages.first().items)
        imagens += i.kind == print::PageItem::Kind::Image;
    EXPECT_EQ(imagens, 1);
    QDir().mkpath(test::binDir() + "/shots");
    EXPECT_FALSE(print::exportPdf(vistas.first(), test::binDir() + "/shots/FichaMotorista.pdf").isEmpty());
    foto(t, "FichaMotorista");

    // every vehicle marked: one sheet each, straight to the printer; one without driver or owner
    t->ComboBox_Pesquisa->setCurrentIndex(0);
    // No plate equals "-", so this condition lists every vehicle: the two of the demo database and
    // the one inserted above.
    t->AbreLista(QStringLiteral("V.Placa<>:Placa"), QStringLiteral("Placa"), QStringLiteral("-"));
    ClientDataSet *ds = t->ClientDataSet_MiniFicha;
    ASSERT_EQ(ds->recordCount(), 3);
    // a click in the mark column marks the row; the first one comes marked
    clicaNaCelula(t->DBGrid_MiniFicha, 1, 0);
    clicaNaCelula(t->DBGrid_MiniFicha, 2, 0);
    foto(t, "FichaMotoristaMarcadas");
    auto *imprimir = t->findChild<QPushButton *>(QStringLiteral("BitBtn_Imprimir"));
    imprimir->click();
    EXPECT_EQ(vistas.size(), 1);
    ASSERT_EQ(impressas.size(), 3);
    // the vehicle without driver or owner prints with those blocks empty and no photo
    QStringList semMotorista;
    // The order of the printed sheets is not assumed: the one without driver is found by its
    // plate.
    for (const auto &d : impressas) {
        QStringList textos;
        for (const auto &i : d.pages.first().items)
            textos << i.text;
        if (textos.contains(QStringLiteral("SEM-0001")))
            semMotorista = textos;
    }
    EXPECT_TRUE(semMotorista.contains(QStringLiteral("SEM-0001")));
    EXPECT_TRUE(semMotorista.contains(QStringLiteral("F O T O")));
    EXPECT_FALSE(semMotorista.join(u'|').contains(QStringLiteral("JOSE DA SILVA")));

    // All three rows are marked at this point, so one click on each unmarks them all and printing
    // has nothing left to do.
    for (int linha = 0; linha < 3; ++linha)
        clicaNaCelula(t->DBGrid_MiniFicha, linha, 0);
    sink.clear();
    imprimir->click();
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Não foi marcado nenhuma ficha para impressão...")});
    print::setPagePreviewHook({});
    print::setPagePrintHook({});
}

// Painting the whole screen has an effect on the data: it marks the row under the cursor.
// Repainting just the list or a button does not, and the test keeps these two cases apart.
TEST_F(FrotaTelas, sheetMarksTheRowUnderTheCursorWhenTheScreenIsRepainted)
{
    db->exec(QStringLiteral("Insert into Veiculo (Placa, Proprietario, VeiculoAtivo) values ('SEM-0001', NULL, 'SIM')"));
    auto *t = mostra(new TForm_FichaMotorista);
    QApplication::setActiveWindow(t);
    t->AbreLista(QStringLiteral("V.Placa<>:Placa"), QStringLiteral("Placa"), QStringLiteral("-"));
    QApplication::processEvents();
    ClientDataSet *ds = t->ClientDataSet_MiniFicha;
    ASSERT_EQ(ds->recordCount(), 3);
    // Reads the marks by row number without moving the cursor. Moving it would change the very row
    // whose marking is being tested.
    const auto marcas = [ds] {
        QStringList r;
        for (int i = 0; i < ds->recordCount(); ++i)
            r << ds->valueAt(i, ds->fieldByName(QStringLiteral("Marcada"))).toString().trimmed();
        return r.join(u',').toStdString();
    };
    EXPECT_EQ(marcas(), "SIM,NAO,NAO");

    // moving the cursor repaints the list only
    t->DBGrid_MiniFicha->setFocus();
    QTest::keyClick(t->DBGrid_MiniFicha, Qt::Key_Down);
    QTest::keyClick(t->DBGrid_MiniFicha, Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(ds->recNo(), 3);
    EXPECT_EQ(marcas(), "SIM,NAO,NAO");

    // the whole screen painted again marks the row under the cursor
    t->resize(900, 600);
    QApplication::processEvents();
    EXPECT_EQ(marcas(), "SIM,NAO,SIM");
    foto(t, "FichaMotoristaRepintada");

    // unmarked by a click it stays so while only the list repaints
    clicaNaCelula(t->DBGrid_MiniFicha, 2, 0);
    t->DBGrid_MiniFicha->viewport()->update();
    t->BitBtn_Imprimir->update();
    QApplication::processEvents();
    EXPECT_EQ(marcas(), "SIM,NAO,NAO");
    t->hide();
    t->show();
    QApplication::processEvents();
    EXPECT_EQ(marcas(), "SIM,NAO,SIM");
}

TEST_F(FrotaTelas, forcedCheckListGoesWithTheVehicleSave)
{
    // Set before the screen is created, since the check list controls are expected to be there as
    // soon as it opens.
    shell::Config().ForcarCheckListSim = true;
    // A second check list for the same branch makes the proposal a real choice: code 1 must be
    // offered and not code 7.
    db->exec(QStringLiteral("Insert into CheckList (Filial, Codigo, Descricao) values ('01', 7, 'OUTRA')"));
    auto *t = mostra(new TForm_Motorista);
    // isHidden() looks at the widget's own state, whatever its parents show, so the check does not
    // depend on which tab is in front.
    EXPECT_FALSE(t->DBLookupComboBox_CheckList->isHidden());
    EXPECT_FALSE(t->Label_CheckList->isHidden());
    t->PageControl_Principal->setCurrentIndex(1);
    t->ComboBox_ConsultaVeiculo->setCurrentIndex(0);
    t->Edit_ConsultaVeiculo->setText(QStringLiteral("BRA2E19"));
    t->PesquisaVeiculo();
    t->CarregaVeiculo();
    // the branch's first check list is proposed locally; nothing is stored until the vehicle is saved
    ClientDataSet *cl = t->ClientDataSet_VeiculoCheckList;
    ASSERT_EQ(cl->recordCount(), 1);
    EXPECT_EQ(cl->fieldByName("Codigo")->asInteger(), 1);
    EXPECT_TRUE(scalar("Select Codigo from VeiculoCheckList where Placa='BRA2E19'").isNull());
    ClientDataSet *ds = t->ClientDataSet_Veiculo;
    // The vehicle is really changed so that there is something to save. The proposed check list
    // row, still missing in the table just before, must then be stored by the same Confirmar.
    ds->edit();
    set(ds, "Cor", "VERDE");
    t->Confirmar();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(scalar("Select Cor from Veiculo where Placa='BRA2E19'").toString(), "VERDE");
    EXPECT_EQ(scalar("Select Codigo from VeiculoCheckList where Placa='BRA2E19' and Filial='01'").toInt(), 1);
    shell::Config().ForcarCheckListSim = false;
}

TEST_F(FrotaTelas, searchesRunWhenTheUserLeavesTheTextAndFindPlatesTypedWithoutTheDash)
{
    auto *t = mostra(new TForm_Motorista);
    digita(t->Edit_ConsultaMotorista, QStringLiteral("jose"));
    // Leaving the text runs the search and then empties it, so the next search starts clean.
    sai(t->Edit_ConsultaMotorista);
    ASSERT_TRUE(t->ClientDataSet_ConsultaMotorista->active());
    EXPECT_EQ(t->ClientDataSet_ConsultaMotorista->recordCount(), 1);
    EXPECT_TRUE(t->Edit_ConsultaMotorista->text().isEmpty());

    // the old plate typed as seven characters, as the plate mask used to lay it
    t->PageControl_Principal->setCurrentIndex(1);
    t->ComboBox_ConsultaVeiculo->setCurrentIndex(0);
    // Seven characters without the dash must still find the stored ABC-1234, both here and in the
    // sheet's own search further down.
    digita(t->Edit_ConsultaVeiculo, QStringLiteral("abc1234"));
    t->findChild<QPushButton *>(QStringLiteral("Button_OkVeiculo"))->click();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    ASSERT_EQ(t->ClientDataSet_ConsultaVeiculo->recordCount(), 1);
    EXPECT_EQ(get(t->ClientDataSet_ConsultaVeiculo, "Placa"), "ABC-1234");

    auto *ficha = mostra(new TForm_FichaMotorista);
    ficha->ComboBox_Pesquisa->setCurrentIndex(0);
    digita(ficha->Edit_Pesquisa, QStringLiteral("abc1234"));
    ficha->findChild<QPushButton *>(QStringLiteral("BitBtn_Pesquisar"))->click();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
    ASSERT_EQ(ficha->ClientDataSet_MiniFicha->recordCount(), 1);
    EXPECT_EQ(get(ficha->ClientDataSet_MiniFicha, "Placa"), "ABC-1234");
}

// Enter in a look-up's text searches and leaves the choice to the user.
TEST_F(FrotaTelas, enterInTheLookupsSearchesWithoutClosingTheDialog)
{
    db->exec(QStringLiteral("Insert into Veiculo (Placa, Motorista, VeiculoAtivo) values ('XYZ9A87', '111.444.777-35', 'SIM')"));
    // Return in a dialog can also press its default button. The callers therefore check that the
    // dialog is still visible afterwards, which shows that Enter only searched.
    const auto pressionaEnter = [](QDialog &d, const char *edit, const char *texto) {
        d.show();
        QApplication::processEvents();
        auto *e = d.findChild<QLineEdit *>(QString::fromLatin1(edit));
        e->setFocus();
        digita(e, QString::fromLatin1(texto));
        tecla(e, Qt::Key_Return);
        QApplication::processEvents();
    };
    ui::ScopedModalRunner porNome([&](QDialog &d) {
        auto &dlg = static_cast<TForm_ConsultaMotorista &>(d);
        pressionaEnter(d, "Edit_Motorista", "JOSE");
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.ClientDataSet_Motorista->recordCount(), 2);
        dlg.ClientDataSet_Motorista->locate(QStringLiteral("Placa"), QStringLiteral("XYZ9A87"));
        tecla(dlg.DBGrid_Motorista, Qt::Key_Return);   // Enter on the list takes its current row
        // If Enter on the list failed to close the dialog, it is rejected here. The plate then
        // comes back empty and the comparison after the call fails.
        return dlg.isVisible() ? int(QDialog::Rejected) : dlg.result();
    });
    QString nome, placa;
    PesquisaVeiculoPorMotorista(nome, placa);
    EXPECT_EQ(placa, "XYZ9A87");

    ui::ScopedModalRunner pessoas([&](QDialog &d) {
        pressionaEnter(d, "Edit_Pesquisa", "TRANSP");
        EXPECT_TRUE(d.isVisible());
        d.findChild<QPushButton *>(QStringLiteral("BitBtn_Ok"))->click();
        return d.result();
    });
    EXPECT_EQ(PesquisaMotoristaProprietario("Ambos", "Consulta de Proprietário - Motorista"), "11.444.777/0001-61");
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
}

// Changes an observation already stored and checks that typing in this detail line puts the
// person's row into Edit, so that the keys of the register decide whether the change is kept.
TEST_F(FrotaTelas, changedObservationLineOfAStoredPersonGoesWithF6AndNotWithF7)
{
    db->exec(QStringLiteral("Insert into MotoristaObservacao (CnpjCpf, Linha, DataObservacao, Observacao) values "
                            "('111.444.777-35', '00001', '2026-06-01 08:00:00', 'ANTIGA')"));
    auto *t = mostra(new TForm_Motorista);
    digita(t->Edit_ConsultaMotorista, QStringLiteral("JOSE"));
    t->findChild<QPushButton *>(QStringLiteral("Button_OkMotorista"))->click();
    t->PageControl_Motorista->setCurrentIndex(1);
    auto *obs = static_cast<QLineEdit *>(t->controle(QStringLiteral("DBEdit_Observacao")));
    ASSERT_EQ(obs->text(), "ANTIGA");
    // Each case gives the key, the typed text and the text expected afterwards. F7 goes first and
    // must leave ANTIGA in place, so the change F6 saves starts from the original line. Screen and
    // table are compared with the same value.
    for (const auto &[k, texto, guardado] : {std::tuple{Qt::Key_F7, "DESCARTADA", "ANTIGA"}, std::tuple{Qt::Key_F6, "REVISTA", "REVISTA"}}) {
        obs->selectAll();
        digita(obs, QString::fromLatin1(texto));
        EXPECT_EQ(t->ClientDataSet_MotoristaProprietario->state(), data::DataSetState::Edit) << texto;
        tecla(obs, k);
        EXPECT_EQ(scalar("Select Observacao from MotoristaObservacao where CnpjCpf='111.444.777-35'").toString(), QString::fromLatin1(guardado));
        EXPECT_EQ(obs->text(), QString::fromLatin1(guardado));
    }
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
}

// A date half typed into a date field of the person or of the vehicle, then Tab: the field
// says it is no date and keeps the text and the focus, nothing escapes the screen, the row
// keeps its value; the date typed in full afterwards is taken.
TEST_F(FrotaTelas, aHalfTypedDateIsRefusedOnLeavingAndKeptToBeCorrected)
{
    auto *t = mostra(new TForm_Motorista);
    t->Novo();
    t->PageControl_Motorista->setCurrentIndex(1);
    struct Caso { const char *controle; const char *campo; ClientDataSet *ds; };
    const Caso casos[] = {
        {"DBDateEdit_CnhEmissao", "CnhEmissao", t->ClientDataSet_MotoristaProprietario},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.controle);
        sink.clear();
        auto *e = static_cast<QLineEdit *>(t->controle(QString::fromLatin1(c.controle)));
        ASSERT_NE(e, nullptr);
        e->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // Only the difference counts: the number is remembered before typing and must be the same
        // after leaving the field, whatever it was at the start.
        const int escapadas = ui::escapedExceptionCount();
        // The mask takes the digits 1 and 5 for the day and does not keep the comma, so the text
        // is "15/  /    ", with month and year still blank.
        ui::typeText(e, QStringLiteral("1,5/"));
        EXPECT_EQ(static_cast<ui::MaskEdit *>(e)->value(), QStringLiteral("15/  /    "));
        ui::pressKey(e, Qt::Key_Tab);
        QApplication::processEvents();
        // A second round handles events that were posted during the first, so the focus is checked
        // after it has settled.
        QApplication::processEvents();
        EXPECT_EQ(ui::escapedExceptionCount(), escapadas);
        EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("'15/  /    ' não é um valor válido para o campo '%1'").arg(QString::fromLatin1(c.campo))});
        EXPECT_EQ(static_cast<ui::MaskEdit *>(e)->value(), QStringLiteral("15/  /    "));
        EXPECT_TRUE(e->hasFocus());
        EXPECT_TRUE(c.ds->fieldByName(QString::fromLatin1(c.campo))->isNull());
        // corrected: the rest of the date typed
        e->setCursorPosition(3);
        ui::typeText(e, QStringLiteral("032026"));
        ui::pressKey(e, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(c.ds->fieldByName(QString::fromLatin1(c.campo))->asDate(), QDate(2026, 3, 15));
        EXPECT_EQ(sink.texts().size(), 1);
    }
}
