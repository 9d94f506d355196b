/*
 * Runs the street and city look-up dialogs against a test server and checks what the user would
 * see and what the caller gets back. Each test starts from a fixture that connects the dialogs to
 * that server, adds a few rows chosen to trip up wildcard searches and records the messages shown.
 * The earlier tests mostly set fields and call the exit and click handlers themselves, while the
 * later ones send real keys and mouse clicks, so that focus changes have to trigger the searches.
 * Static look-ups that open a modal dialog are driven by a runner, whose lambda plays the user and
 * returns the dialog's result. Expected counts and names depend on both the server's base rows and
 * the rows added in the fixture.
 */
#include "shell/Cep.h"
#include "shell/CidadeCon.h"
#include "shell/CidadeConsulta.h"
#include "shell/ConsultaCidade.h"
#include "shell/ConsultaCidade2.h"
#include "shell/ConsultaCidadeEstado.h"
#include "shell/ConsultaComum.h"
#include "shell/ConsultaRua.h"
#include "shell/NavegadorDeTeclas.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/ServerIdentities.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "tests/support/FechaJanelas.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv;
using shell::TForm_Cep;

namespace {

// GoogleTest builds a new object of this class for each test, so server, inserted rows and
// recorded messages start afresh and tests don't depend on each other's order.
class Enderecos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The look-ups keep pointers to brokers that belong to f. They have to be set before a
        // dialog searches and withdrawn in TearDown, before f is destroyed.
        shell::DefineBrokersDasConsultas(&f.broker(remote::identity::Licenca), &f.broker(remote::identity::Comercial));
        auto c = f.connection();
        // The rows come in pairs that differ in one character. If a typed "_" or "%" worked as an
        // SQL wildcard, "MARIA_" would also bring MARIAXJOSE and "2%5" would bring both 25 DE
        // MARCO and 2X5 DE MARCO.
        c->exec(QStringLiteral("INSERT INTO LOGRADOURO (SiglaDaUf, NomeOficialDaLocalidade, BairroInicialDoLogradouro, "
                               "TipoOficialDoLogradouro, NomeOficialDoLogradouro, CepDoLogradouro) VALUES "
                               "('SP', 'SAO PAULO', 'CENTRO', 'RUA', '25 DE MARCO', '01021000'),"
                               "('SP', 'SAO PAULO', 'CENTRO', 'RUA', '2X5 DE MARCO', '01021001'),"
                               "('SP', 'SAO PAULO', 'BRAS', 'RUA', 'MARIA_JOSE', '03010001'),"
                               "('SP', 'SAO PAULO', 'BRAS', 'RUA', 'MARIAXJOSE', '03010002')"));
        // A city with a real underscore in its name, for the same check on city searches. It
        // counts in the totals below: a new SP city here would change the 10 expected by the
        // sector look-up.
        c->exec(QStringLiteral("INSERT INTO CIDADE (CodigoDaCidade, Uf, Cidade) VALUES ('900001', 'SP', 'SAO_PAULO MIRIM')"));
    }
    void TearDown() override
    {
        // Cleared while f still exists, so that no look-up is left with a pointer to a destroyed
        // broker.
        shell::DefineBrokersDasConsultas(nullptr, nullptr);
        // These two outlive their closing and read through this test's server, which goes now.
        test::fechaJanelas([](QWidget *w) { return w->objectName() == u"Form_CidadeCon" || w->objectName() == u"Form_ConsultaRua"; });
    }

    // Collects one column of all fetched rows, trimmed and sorted, so that expectations don't
    // depend on the server's row order. Duplicates stay in the list. It moves the dataset's cursor
    // and leaves it on the first row, so read the current row before calling it.
    static QStringList coluna(data::ClientDataSet *ds, const char *campo)
    {
        QStringList r;
        for (ds->first(); !ds->eof(); ds->next())
            r << ds->fieldByName(QString::fromLatin1(campo))->asString().trimmed();
        ds->first();
        r.sort();
        return r;
    }

    // Declared before the message sink, hence built first and destroyed last.
    test::ServerFixture f;
    // Messages pile up here until clear() is called. Comparing texts() with a one-item list
    // therefore also proves that nothing else was shown since the last clear.
    ui::RecordingMessageSink mensagens;
};

TEST_F(Enderecos, postalCodeWithMoreThanTenStreetsFetchesTenAtATime)
{
    TForm_Cep dlg;
    // Before a search there is nothing to accept or continue, and only the field of the initial
    // search type, the postal code, can be edited.
    EXPECT_FALSE(dlg.Button_Mais->isEnabled());
    EXPECT_FALSE(dlg.Button_OK->isEnabled());
    EXPECT_TRUE(dlg.MaskEdit_Cep->isEnabled());
    EXPECT_FALSE(dlg.Edit_Rua->isEnabled());
    EXPECT_EQ(dlg.ComboBox_Uf->count(), 27);

    dlg.MaskEdit_Cep->setValue(QStringLiteral("36300000"));
    // Setting the value from code moves no focus, so the exit handler that starts the search is
    // called directly.
    dlg.MaskEdit_CepExit();
    // recordCount() counts the rows fetched so far and Total() all the matches. With 12 streets
    // and ten per fetch, the first search gives 10 of 12, and the label and gauge must agree.
    EXPECT_EQ(dlg.ClientDataSet_Logradouro->recordCount(), 10);
    EXPECT_EQ(dlg.Total(), 12);
    EXPECT_EQ(dlg.Label_Contador->text(), QStringLiteral("10/12"));
    // A screenshot is written only when CV_SHOTS names a folder. No check depends on it.
    if (!qEnvironmentVariableIsEmpty("CV_SHOTS"))
        dlg.grab().save(qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/Cep.png"));
    EXPECT_EQ(dlg.Gauge->maximum(), 12);
    EXPECT_EQ(dlg.Gauge->value(), 10);
    EXPECT_TRUE(dlg.Button_Mais->isEnabled());
    EXPECT_TRUE(dlg.Button_OK->isEnabled());

    // The second fetch adds to the rows already there instead of replacing them: 10 + 2 = 12. With
    // everything fetched, the button for more goes off.
    dlg.Button_MaisClick();
    EXPECT_EQ(dlg.ClientDataSet_Logradouro->recordCount(), 12);
    EXPECT_EQ(dlg.Label_Contador->text(), QStringLiteral("12/12"));
    EXPECT_FALSE(dlg.Button_Mais->isEnabled());
    EXPECT_TRUE(mensagens.messages.isEmpty());
}

TEST_F(Enderecos, eachSearchTypeFindsItsStreetsAndSaysWhenNothingIsFound)
{
    TForm_Cep dlg;
    dlg.MaskEdit_Cep->setValue(QStringLiteral("01310100"));
    dlg.MaskEdit_CepExit();
    EXPECT_EQ(coluna(dlg.ClientDataSet_Logradouro, "NomeOficialDoLogradouro"), QStringList{QStringLiteral("PAULISTA")});
    EXPECT_EQ(dlg.Label_Contador->text(), QStringLiteral("1/1"));
    EXPECT_FALSE(dlg.Button_Mais->isEnabled());

    // A failed search after a successful one must undo its effects: OK is disabled again and the
    // code field is emptied. The value is trimmed before comparing, so blanks left by the mask
    // don't matter.
    dlg.MaskEdit_Cep->setValue(QStringLiteral("99999999"));
    dlg.MaskEdit_CepExit();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Endereço não Localizado com este número de Cep")});
    EXPECT_FALSE(dlg.Button_OK->isEnabled());
    EXPECT_EQ(dlg.MaskEdit_Cep->value().trimmed(), QString());

    // Changing the index is enough to switch which fields can be edited; no handler is called by
    // hand.
    dlg.ComboBox_PesquisaPor->setCurrentIndex(TForm_Cep::PorRua);
    EXPECT_FALSE(dlg.MaskEdit_Cep->isEnabled());
    struct Caso { const char *rua; QStringList esperadas; };
    // An empty list means that the search must find nothing and say so. DAS FLORES is listed twice
    // because coluna keeps one entry per row.
    const Caso casos[] = {
        {"DAS FLORES", {"DAS FLORES", "DAS FLORES"}},        // two cities
        {"25", {"25 DE MARCO"}},
        {"MARIA_", {"MARIA_JOSE"}},                          // "_" typed is not any character
        {"2%5", {}},                                         // nor "%" any text
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rua);
        // Without this, the message of an earlier case would still be in texts() and spoil the
        // comparison of the next one.
        mensagens.clear();
        dlg.Edit_Rua->setText(QString::fromLatin1(c.rua));
        dlg.Edit_RuaExit();
        if (c.esperadas.isEmpty()) {
            // The text is compared exactly, including the capital in "Nome"; the search by street,
            // city and state below uses a lower-case "nome".
            EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Endereço não Localizado com este Nome")});
            EXPECT_EQ(dlg.ClientDataSet_Logradouro->recordCount(), 0);
        } else {
            EXPECT_EQ(coluna(dlg.ClientDataSet_Logradouro, "NomeOficialDoLogradouro"), c.esperadas);
        }
    }

    // This type combines the three fields. Street and city are typed in lower case and still match
    // the upper-case rows, and the state narrows the result to one city.
    dlg.ComboBox_PesquisaPor->setCurrentIndex(TForm_Cep::PorRuaCidadeEstado);
    dlg.Edit_Rua->setText(QStringLiteral("das flores"));
    dlg.Edit_Cidade->setText(QStringLiteral("sao"));
    dlg.ComboBox_Uf->setCurrentText(QStringLiteral("RJ"));
    // The state is the last of the three fields, so leaving it starts the search.
    dlg.ComboBox_UfExit();
    EXPECT_EQ(coluna(dlg.ClientDataSet_Logradouro, "NomeOficialDaLocalidade"), QStringList{QStringLiteral("SAO GONCALO")});
    mensagens.clear();
    dlg.ComboBox_Uf->setCurrentText(QStringLiteral("MG"));
    dlg.ComboBox_UfExit();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Endereço não Localizado com este nome")});
}

TEST_F(Enderecos, selecionaCepReturnsTheCodeTwiceAndCancelEmptiesBoth)
{
    // Both start with some text, so the checks below can only pass if the call really writes to
    // them.
    QString cep = QStringLiteral("x"), cep2 = QStringLiteral("y");
    {
        // The runner must exist before the call that opens the dialog. Its lambda runs in place of
        // the user's session, and the value it returns counts as the dialog's result.
        ui::ScopedModalRunner runner([](QDialog &d) {
            // The cast is to a reference, so if another kind of dialog opened it would throw
            // std::bad_cast instead of going on with a null pointer.
            auto &dlg = dynamic_cast<TForm_Cep &>(d);
            dlg.MaskEdit_Cep->setValue(QStringLiteral("13015001"));
            dlg.MaskEdit_CepExit();
            return int(QDialog::Accepted);
        });
        TForm_Cep::SelecionaCep(cep, cep2);
    }
    EXPECT_EQ(cep, QStringLiteral("13015001"));
    EXPECT_EQ(cep2, cep);
    {
        // The same code is found again but the dialog is rejected. The outcome must depend on the
        // result and not on whether a row was found.
        ui::ScopedModalRunner runner([](QDialog &d) {
            auto &dlg = dynamic_cast<TForm_Cep &>(d);
            dlg.MaskEdit_Cep->setValue(QStringLiteral("13015001"));
            dlg.MaskEdit_CepExit();
            return int(QDialog::Rejected);
        });
        // cep and cep2 still hold 13015001 from the accepted run, so finding them empty afterwards
        // shows that cancelling clears them.
        TForm_Cep::SelecionaCep(cep, cep2);
    }
    EXPECT_TRUE(cep.isEmpty());
    EXPECT_TRUE(cep2.isEmpty());
}

TEST_F(Enderecos, streetLookUpFillsSixValuesAndCancelAfterASearchEmptiesThem)
{
    QString tipo, rua, bairro, cidade, uf, cep;
    {
        ui::ScopedModalRunner runner([](QDialog &d) {
            auto &dlg = dynamic_cast<shell::TForm_ConsultaRua &>(d);
            // SP is already chosen when the dialog opens, so the search below needs only the
            // street.
            EXPECT_EQ(dlg.ComboBox_Uf->currentText(), QStringLiteral("SP"));
            dlg.Edit_Rua->setText(QStringLiteral("barao"));
            dlg.Edit_RuaExit();
            EXPECT_TRUE(dlg.Button_OK->isEnabled());
            return int(QDialog::Accepted);
        });
        shell::TForm_ConsultaRua::SelecionaLogradouro(tipo, rua, bairro, cidade, uf, cep);
    }
    // Compared as one list, so that two values handed back in each other's place, such as district
    // and city, would fail.
    EXPECT_EQ(QStringList({tipo, rua, bairro, cidade, uf, cep}),
              QStringList({"RUA", "BARAO DE JAGUARA", "CENTRO", "CAMPINAS", "SP", "13015001"}));
    {
        // The dialog lives on with its last search; cancelling still returns nothing.
        ui::ScopedModalRunner runner([](QDialog &d) {
            auto &dlg = dynamic_cast<shell::TForm_ConsultaRua &>(d);
            // Checked before any search in this run: the one row is left from the previous call,
            // because the same dialog object is used again.
            EXPECT_EQ(dlg.ClientDataSet_Logradouro->recordCount(), 1);
            dlg.Edit_Rua->setText(QStringLiteral("NENHUMA"));
            dlg.Edit_RuaExit();
            return int(QDialog::Rejected);
        });
        shell::TForm_ConsultaRua::SelecionaLogradouro(tipo, rua, bairro, cidade, uf, cep);
    }
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Endreço não foi Localizado no Cadastro dos Correios")});
    // All six were filled by the accepted run, so each of them has to be cleared by the cancelled
    // one.
    for (const QString &s : {tipo, rua, bairro, cidade, uf, cep})
        EXPECT_TRUE(s.isEmpty());
}

TEST_F(Enderecos, cityByNameReturnsCityAndStateOrNothing)
{
    QString cidade, uf;
    ui::ScopedModalRunner runner([](QDialog &d) {
        auto &dlg = dynamic_cast<shell::TForm_CidadeCon &>(d);
        dlg.Edit_Cidade->setText(QStringLiteral("campin"));
        dlg.Edit_CidadeExit();
        // The dialog is accepted only if the search enabled OK. Should the city not be found, the
        // call is cancelled and the name checks below fail.
        return int(dlg.Button_OK->isEnabled() ? QDialog::Accepted : QDialog::Rejected);
    });
    shell::TForm_CidadeCon::SelecionaCidade(cidade, uf);
    EXPECT_EQ(cidade, QStringLiteral("CAMPINAS"));
    EXPECT_EQ(uf, QStringLiteral("SP"));

    // Installed while the first runner is still in scope; the newer one handles the next dialog.
    ui::ScopedModalRunner nada([](QDialog &d) {
        auto &dlg = dynamic_cast<shell::TForm_CidadeCon &>(d);
        dlg.Edit_Cidade->setText(QStringLiteral("SAO_"));   // only the city with "_" in its name
        dlg.Edit_CidadeExit();
        EXPECT_EQ(dlg.ClientDataSet_Cidade->recordCount(), 1);
        // This search follows one that found a row, so OK has to go from enabled back to disabled.
        dlg.Edit_Cidade->setText(QStringLiteral("XINGU"));
        dlg.Edit_CidadeExit();
        EXPECT_FALSE(dlg.Button_OK->isEnabled());
        return int(QDialog::Rejected);
    });
    shell::TForm_CidadeCon::SelecionaCidade(cidade, uf);
    EXPECT_TRUE(cidade.isEmpty());
    EXPECT_TRUE(uf.isEmpty());
    // The sink isn't cleared between the two look-ups, so this single message also shows that the
    // successful searches were silent.
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Cidade não Cadastrada")});
}

TEST_F(Enderecos, cityCodeMatchesTheWholeNameUntilOtherCitiesIsUsed)
{
    // The starting values are the opposite of what is expected. If the lambda never ran, true and
    // -1 would fail the checks after the call.
    bool aceitarNoInicio = true;
    int achadasNoInicio = -1;
    ui::ScopedModalRunner runner([&](QDialog &d) {
        auto &dlg = dynamic_cast<shell::TForm_ConsultaCidade2 &>(d);
        aceitarNoInicio = dlg.Button_Aceitar->isEnabled();
        achadasNoInicio = dlg.ClientDataSet_Cidade->recordCount();
        // The first search, made on opening, wants the whole name, and SAO JOAO is only part of
        // one. The search for other cities accepts a part, so "joao" finds the single row whose
        // code is returned.
        dlg.Edit_OutrasCidades->setText(QStringLiteral("joao"));
        dlg.Button_OutrasCidadesClick();
        EXPECT_EQ(dlg.ClientDataSet_Cidade->recordCount(), 1);
        return int(dlg.Button_Aceitar->isEnabled() ? QDialog::Accepted : QDialog::Rejected);
    });
    EXPECT_EQ(shell::ConsultaCidade2(QStringLiteral("SAO JOAO"), QStringLiteral("MG")), QStringLiteral("000023"));
    EXPECT_FALSE(aceitarNoInicio);
    EXPECT_EQ(achadasNoInicio, 0);

    ui::ScopedModalRunner inteira([](QDialog &d) {
        auto &dlg = dynamic_cast<shell::TForm_ConsultaCidade2 &>(d);
        EXPECT_EQ(dlg.ClientDataSet_Cidade->recordCount(), 1);
        return int(QDialog::Rejected);
    });
    // The blanks around CAMPINAS must not prevent the whole-name match, which the runner checks as
    // one row. As the dialog is rejected, the code returned is empty even so.
    EXPECT_TRUE(shell::ConsultaCidade2(QStringLiteral(" CAMPINAS "), QStringLiteral("SP")).isEmpty());
}

TEST_F(Enderecos, cityQueryRunsEachModeThroughTheServer)
{
    shell::TForm_CidadeConsulta tela;
    EXPECT_EQ(tela.ComboBox_Selecionar->currentIndex(), shell::TForm_CidadeConsulta::PorCidadeUf);
    EXPECT_EQ(tela.ComboBox_Uf->itemText(0), QStringLiteral("AC"));

    tela.Edit_CidadeUf->setText(QStringLiteral("sao"));
    tela.ComboBox_Uf->setCurrentText(QStringLiteral("SP"));
    // Pesquisa runs the mode chosen in the combo box with that mode's own fields. Here the name
    // must match "sao" and the state must be SP.
    tela.Pesquisa();
    EXPECT_EQ(coluna(tela.ClientDataSet_CidadeConsulta, "Cidade"),
              QStringList({"SAO JOSE DOS CAMPOS", "SAO PAULO", "SAO_PAULO MIRIM"}));
    EXPECT_FALSE(tela.Edit_Tempo->text().isEmpty());
    if (!qEnvironmentVariableIsEmpty("CV_SHOTS"))
        tela.grab().save(qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/CidadeConsulta.png"));

    // The name and state typed before stay in their fields. Finding CURITIBA by its code shows
    // that this mode ignores them.
    tela.ComboBox_Selecionar->setCurrentIndex(shell::TForm_CidadeConsulta::PorCodigo);
    tela.Edit_Codigo->setText(QStringLiteral("000012"));
    tela.Pesquisa();
    EXPECT_EQ(coluna(tela.ClientDataSet_CidadeConsulta, "Cidade"), QStringList{QStringLiteral("CURITIBA")});

    tela.ComboBox_Selecionar->setCurrentIndex(shell::TForm_CidadeConsulta::PorCidade);
    // "paulo" stands in the middle of both names, so this mode finds the text anywhere in the
    // name.
    tela.Edit_Cidade->setText(QStringLiteral("paulo"));
    tela.Pesquisa();
    EXPECT_EQ(coluna(tela.ClientDataSet_CidadeConsulta, "Cidade"), QStringList({"SAO PAULO", "SAO_PAULO MIRIM"}));
    // "Pesquisa Simples" takes the text as typed, wildcards included, literally.
    tela.CheckBox_PesquisaSimples->setChecked(true);
    // The text is still "paulo", which found two cities a moment ago. With the box checked it
    // finds none, and the user is told.
    tela.Pesquisa();
    EXPECT_EQ(tela.ClientDataSet_CidadeConsulta->recordCount(), 0);
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Cidade não Encontrada!")});
    // The full name, underscore included, finds its city in this search too, and lower case still
    // matches.
    tela.Edit_Cidade->setText(QStringLiteral("sao_paulo mirim"));
    tela.Pesquisa();
    EXPECT_EQ(coluna(tela.ClientDataSet_CidadeConsulta, "CodigoDaCidade"), QStringList{QStringLiteral("900001")});
}

TEST_F(Enderecos, sectorCityLookUpReplacesTheCallersRowsEvenWhenCancelled)
{
    // The dialog gets a pointer to this dataset and works on it directly, so it is declared first
    // and outlives the dialog.
    data::ClientDataSet cidades;
    cidades.setRemoteServer(&f.broker(remote::identity::Licenca));
    cidades.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // The condition is never true, so opening yields the columns without any rows.
    cidades.setCommandText(QStringLiteral("Select CodigoDaCidade, Uf, Cidade From CIDADE where 1 = 2"));
    cidades.open();
    // The dialog is never shown or accepted in this test. The changes in cidades come from its
    // button handlers alone.
    shell::TForm_ConsultaCidade dlg(&cidades);
    EXPECT_EQ(dlg.Edit_Uf->text(), QStringLiteral("SP"));
    dlg.Button_OkUfClick();
    EXPECT_EQ(cidades.recordCount(), 10);   // nine of the base and the one with "_"

    // Switches from searching by state to searching by city name for the cases below.
    dlg.RadioButton_Cidade->setChecked(true);
    struct Caso { const char *texto; bool inicio; int linhas; };
    const Caso casos[] = {
        {"SAO PAULO", false, 1},     // the whole name
        {"SAO", false, 0},           // without the box the text is the whole name
        {"SAO", true, 5},            // with it, any city starting so
        {"SAO_", true, 1},           // "_" typed is not any character
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        mensagens.clear();
        dlg.Edit_Cidade->setText(QString::fromLatin1(c.texto));
        // Set before the click, because the same text gives different results: "SAO" finds none
        // without the box and 5 with it.
        dlg.CheckBox_QualquerPosicao->setChecked(c.inicio);
        dlg.Button_OkCidadeClick();
        // The count is read from the caller's dataset. For the case with 0 rows this means that
        // the rows of the case before are gone, not kept.
        EXPECT_EQ(cidades.recordCount(), c.linhas);
        EXPECT_EQ(mensagens.texts().size(), c.linhas == 0 ? 1 : 0);
    }

    // The box is still checked from the last case, so a single "S" lists every city starting with
    // it.
    dlg.Edit_Cidade->setText(QStringLiteral("S"));
    dlg.Button_OkCidadeClick();
    // Typing here runs no button handler. It moves the current row of the caller's dataset to the
    // nearest match, so "sant" lands on SANTOS.
    dlg.Edit_Aproximar->setText(QStringLiteral("sant"));
    EXPECT_EQ(cidades.fieldByName(QStringLiteral("Cidade"))->asString(), QStringLiteral("SANTOS"));
}

TEST_F(Enderecos, cityAndStateFindsCitiesOfTheChosenState)
{
    shell::TForm_ConsultaCidadeEstado dlg;
    EXPECT_EQ(dlg.ComboBox_Uf->count(), 27);
    dlg.Edit_Cidade->setText(QStringLiteral("sao"));
    dlg.ComboBox_Uf->setCurrentText(QStringLiteral("RJ"));
    dlg.Button_LocalizarClick();
    EXPECT_TRUE(dlg.Button_OK->isEnabled());
    EXPECT_EQ(coluna(dlg.ClientDataSet_Cidade, "Cidade"), QStringList{QStringLiteral("SAO GONCALO")});
    // The name stays "sao" and only the state changes. No such city exists in AC, so OK, enabled
    // by the search before, must go off.
    dlg.ComboBox_Uf->setCurrentText(QStringLiteral("AC"));
    dlg.Button_LocalizarClick();
    EXPECT_FALSE(dlg.Button_OK->isEnabled());
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Cidade não Cadastrada")});
}

TEST_F(Enderecos, cidadeConsultaRefusesAnUnknownMode)
{
    QString cidade = QStringLiteral("X");
    try {
        // Calls the server method directly, without the screen and its list of modes, to check
        // that the server itself refuses the value.
        f.broker(remote::identity::Licenca)
            .appServer()
            .call(QStringLiteral("CidadeConsulta"), {QStringLiteral("3"), QStringLiteral("CIDADE"), QString(), remote::Arg::ref(cidade), QString()});
        // Reached only if the call doesn't throw. An exception of another type isn't caught here
        // and makes GoogleTest fail the test as well.
        ADD_FAILURE() << "accepted";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("denied"));
    }
}

} // namespace

namespace {
// Shows `janela` with `uf` already in `lista` (as left from before), puts the focus there and
// presses Tab: the user passes through the state list without picking anything.
void saiDaListaComTab(QWidget &janela, QComboBox *lista, const char *uf)
{
    lista->setCurrentText(QString::fromLatin1(uf));
    janela.show();
    // Key and focus events need an active window. ASSERT works here because the function returns
    // void, but it leaves only this helper; the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    lista->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(lista, Qt::Key_Tab);
    // If the focus stayed in the list, the exit handler would not have run and the callers' checks
    // would fail for a less obvious reason.
    EXPECT_FALSE(lista->hasFocus());
}
} // namespace

TEST_F(Enderecos, leavingTheStateListRunsTheStreetCityAndStateSearch)
{
    TForm_Cep dlg;
    dlg.ComboBox_PesquisaPor->setCurrentIndex(TForm_Cep::PorRuaCidadeEstado);
    dlg.Edit_Rua->setText(QStringLiteral("das flores"));
    dlg.Edit_Cidade->setText(QStringLiteral("sao"));
    saiDaListaComTab(dlg, dlg.ComboBox_Uf, "RJ");
    // Fatal on purpose: a search that never started leaves the dataset closed, and reading its
    // columns would then make no sense.
    ASSERT_TRUE(dlg.ClientDataSet_Logradouro->active());
    EXPECT_EQ(coluna(dlg.ClientDataSet_Logradouro, "NomeOficialDaLocalidade"), QStringList{QStringLiteral("SAO GONCALO")});
    EXPECT_TRUE(dlg.Button_OK->isEnabled());
    EXPECT_TRUE(mensagens.messages.isEmpty());

    // Opening the list to pick a state is not leaving it.
    mensagens.clear();
    // Opening the drop-down can take the focus from the combo box in Qt, which is why this case is
    // tried separately from Tab.
    dlg.ComboBox_Uf->setFocus(Qt::OtherFocusReason);
    dlg.ComboBox_Uf->showPopup();
    dlg.ComboBox_Uf->hidePopup();
    EXPECT_TRUE(mensagens.messages.isEmpty());
}

TEST_F(Enderecos, leavingTheStateListSearchesTheCityDialogs)
{
    {
        // Each window has its own block, so the first is destroyed before the second needs to
        // become active.
        shell::TForm_ConsultaCidadeEstado dlg;
        dlg.Edit_Cidade->setText(QStringLiteral("sao"));
        saiDaListaComTab(dlg, dlg.ComboBox_Uf, "RJ");
        EXPECT_EQ(coluna(dlg.ClientDataSet_Cidade, "Cidade"), QStringList{QStringLiteral("SAO GONCALO")});
        EXPECT_TRUE(dlg.Button_OK->isEnabled());
    }
    {
        shell::TForm_CidadeConsulta tela;
        tela.Edit_CidadeUf->setText(QStringLiteral("sao"));
        saiDaListaComTab(tela, tela.ComboBox_Uf, "SP");
        ASSERT_TRUE(tela.ClientDataSet_CidadeConsulta->active());
        EXPECT_EQ(coluna(tela.ClientDataSet_CidadeConsulta, "Cidade"),
                  QStringList({"SAO JOSE DOS CAMPOS", "SAO PAULO", "SAO_PAULO MIRIM"}));
    }
    EXPECT_TRUE(mensagens.messages.isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
}

namespace {
// Drives a name look-up as the user does: types `texto` into `campo`, leaves it with Tab (the
// search puts the focus on the grid when several rows come), tries Escape (back to the search
// field, the dialog stays), Tab again, then Down, F10 and F9, and presses OK. Returns the text
// of column `coluna` of the row then highlighted, which the look-up must hand back.
QString escolheComAsTeclas(QDialog &d, QLineEdit *campo, QTableView *grade, QPushButton *ok, const char *texto, int coluna)
{
    d.show();
    // ASSERT can't be used in a function that returns a value. The marker text is returned
    // instead, and it makes the caller's comparison with the look-up's result fail.
    if (!QTest::qWaitForWindowActive(&d))
        return QStringLiteral("<not active>");
    campo->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(campo, QString::fromLatin1(texto));
    QTest::keyClick(campo, Qt::Key_Tab);
    EXPECT_TRUE(grade->hasFocus());
    // The keys below go as far as row 2, so at least three rows are needed.
    EXPECT_GT(grade->model()->rowCount(), 2);
    EXPECT_TRUE(ok->isEnabled());
    QTest::keyClick(grade, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(campo->hasFocus());
    QTest::keyClick(campo, Qt::Key_Tab);
    // Puts the focus on the grid explicitly, so the keys that follow don't depend on where the
    // second Tab left it.
    grade->setFocus(Qt::TabFocusReason);
    // From row 0, Down goes to 1, F10 to the next row, 2, and F9 back to 1. Ending on a row other
    // than the first shows that the look-up returns the highlighted row and not simply the top
    // one.
    QTest::keyClick(grade, Qt::Key_Down);
    EXPECT_EQ(grade->currentIndex().row(), 1);
    QTest::keyClick(grade, Qt::Key_F10);
    EXPECT_EQ(grade->currentIndex().row(), 2);
    QTest::keyClick(grade, Qt::Key_F9);
    EXPECT_EQ(grade->currentIndex().row(), 1);
    // Read before OK is pressed, while the dialog is still open with its row highlighted.
    const QString destacada = grade->model()->index(grade->currentIndex().row(), coluna).data().toString().trimmed();
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    return destacada;
}
} // namespace

TEST_F(Enderecos, cityAndStreetLookUpsReturnTheRowHighlightedWithTheKeys)
{
    QString esperada, cidade, uf;
    {
        ui::ScopedModalRunner runner([&](QDialog &d) {
            auto &dlg = dynamic_cast<shell::TForm_CidadeCon &>(d);
            esperada = escolheComAsTeclas(dlg, dlg.Edit_Cidade, dlg.DBGrid_Cidade, dlg.Button_OK, "sao", 0);
            // Returns the result set by the real click on OK, where the earlier tests choose the
            // result themselves.
            return dlg.result();
        });
        shell::TForm_CidadeCon::SelecionaCidade(cidade, uf);
    }
    EXPECT_FALSE(esperada.isEmpty());
    EXPECT_EQ(cidade, esperada);

    QString tipo, rua, bairro, localidade, ufRua, cep;
    {
        ui::ScopedModalRunner runner([&](QDialog &d) {
            auto &dlg = dynamic_cast<shell::TForm_ConsultaRua &>(d);
            // Column 5 of this grid is the postal code, which is compared with cep below; in the
            // city grid above, column 0 is the name.
            esperada = escolheComAsTeclas(dlg, dlg.Edit_Rua, dlg.DBGrid_Logradouro, dlg.Button_OK, "d", 5);
            return dlg.result();
        });
        shell::TForm_ConsultaRua::SelecionaLogradouro(tipo, rua, bairro, localidade, ufRua, cep);
    }
    EXPECT_FALSE(esperada.isEmpty());
    EXPECT_EQ(cep, esperada);
    EXPECT_EQ(ufRua, QStringLiteral("SP"));
    EXPECT_TRUE(mensagens.messages.isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
}

// The other city dialogs, through their buttons and keys: the row highlighted is the one taken.
TEST_F(Enderecos, cityDialogsTakeTheRowHighlightedThroughTheirButtonsAndKeys)
{
    // City code: "Outras Cidades", Down, F10, F9, "Aceitar a Cidade Selecionada".
    QString esperado;
    ui::ScopedModalRunner runner([&](QDialog &d) {
        auto &dlg = dynamic_cast<shell::TForm_ConsultaCidade2 &>(d);
        d.show();
        // If the window never becomes active, esperado stays empty and the check after the call
        // fails the test.
        if (!QTest::qWaitForWindowActive(&d))
            return int(QDialog::Rejected);
        EXPECT_FALSE(dlg.Button_Aceitar->isEnabled());   // a partial name finds nothing
        QTest::mouseClick(dlg.Button_OutrasCidades, Qt::LeftButton);
        EXPECT_GT(dlg.DBGrid_Cidade->model()->rowCount(), 2);
        EXPECT_TRUE(dlg.Button_Aceitar->isEnabled());
        dlg.DBGrid_Cidade->setFocus();
        QTest::keyClick(dlg.DBGrid_Cidade, Qt::Key_Down);
        QTest::keyClick(dlg.DBGrid_Cidade, Qt::Key_F10);
        QTest::keyClick(dlg.DBGrid_Cidade, Qt::Key_F9);
        EXPECT_EQ(dlg.DBGrid_Cidade->currentIndex().row(), 1);
        // Column 0 holds the city code. It is taken before the button closes the dialog, to be
        // compared with what ConsultaCidade2 returns.
        esperado = dlg.DBGrid_Cidade->currentIndex().siblingAtColumn(0).data().toString().trimmed();
        QTest::mouseClick(dlg.Button_Aceitar, Qt::LeftButton);
        return dlg.result();
    });
    EXPECT_EQ(shell::ConsultaCidade2(QStringLiteral("SAO"), QStringLiteral("SP")).trimmed(), esperado);
    EXPECT_FALSE(esperado.isEmpty());

    // City and state: "Localizar", Down, OK; the caller reads the current row.
    {
        shell::TForm_ConsultaCidadeEstado dlg;
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        dlg.Edit_Cidade->setText(QStringLiteral("sao"));
        dlg.ComboBox_Uf->setCurrentText(QStringLiteral("SP"));
        QTest::mouseClick(dlg.Button_Localizar, Qt::LeftButton);
        // Down needs a second row to move to.
        ASSERT_GT(dlg.DBGrid_Cidade->model()->rowCount(), 1);
        dlg.activateWindow();   // the wait window took the activation; the desktop gives it back
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        EXPECT_TRUE(dlg.DBGrid_Cidade->hasFocus());
        QTest::keyClick(dlg.DBGrid_Cidade, Qt::Key_Down);
        const int linha = dlg.DBGrid_Cidade->currentIndex().row();
        EXPECT_EQ(linha, 1);
        QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
        EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
        // The dialog object still exists after closing, so its dataset can be read. Its current
        // row must have followed the grid's; column 2 of the grid shows the city.
        EXPECT_EQ(dlg.ClientDataSet_Cidade->fieldByName(QStringLiteral("Cidade"))->asString().trimmed(),
                  dlg.DBGrid_Cidade->model()->index(linha, 2).data().toString().trimmed());
    }

    // Sector screen's city look-up: its "Ok", F11 and F10, and Enter in the grid accepts.
    data::ClientDataSet cidades;
    cidades.setRemoteServer(&f.broker(remote::identity::Licenca));
    cidades.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    cidades.setCommandText(QStringLiteral("Select CodigoDaCidade, Uf, Cidade From CIDADE where 1 = 2"));
    cidades.open();
    shell::TForm_ConsultaCidade setor(&cidades);
    setor.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&setor));
    QTest::mouseClick(setor.Button_OkUf, Qt::LeftButton);
    // The keys below reach row 3 on their way, so at least four rows are needed.
    ASSERT_GT(cidades.recordCount(), 3);
    QTableView *grade = setor.DBGrid_Cidade;
    grade->setFocus();
    // From row 0, Down and two presses of F11 lead to row 3, and F10 goes back to 2. In this
    // dialog F10 moves up, unlike in the dialogs above, where it moves down.
    QTest::keyClick(grade, Qt::Key_Down);
    QTest::keyClick(grade, Qt::Key_F11);
    QTest::keyClick(grade, Qt::Key_F11);
    QTest::keyClick(grade, Qt::Key_F10);
    const int linha = grade->currentIndex().row();
    EXPECT_EQ(linha, 2);
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_FALSE(setor.isVisible());
    EXPECT_EQ(setor.result(), int(QDialog::Accepted));
    // The caller takes its city from the dataset's current row, so that row must be the one
    // highlighted, row 2, also after Enter has closed the dialog.
    EXPECT_EQ(cidades.fieldByName(QStringLiteral("CodigoDaCidade"))->asString().trimmed(),
              cidades.valueAt(linha, cidades.fieldByName(QStringLiteral("CodigoDaCidade"))).toString().trimmed());
    EXPECT_TRUE(mensagens.messages.isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
}

// As a work screen of the main window: eight digits and Tab find the street and go to OK;
// Escape, like "Fechar", closes the screen and its frame.
TEST_F(Enderecos, postalCodeScreenWorkedWithTheKeysInTheMainWindow)
{
    // One round for each way of closing, each with its own main area and a new screen.
    for (const bool porEscape : {true, false}) {
        SCOPED_TRACE(porEscape ? "Escape" : "Fechar");
        QMdiArea area;
        area.resize(900, 600);
        // Created with new and never deleted here, since closing the screen has to dispose of it.
        // Don't use tela after the close below.
        auto *tela = new TForm_Cep;
        ui::openInMdi(&area, tela);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
        ASSERT_EQ(area.subWindowList().size(), 1);
        tela->MaskEdit_Cep->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(tela->MaskEdit_Cep, QStringLiteral("13015001"));
        QTest::keyClick(tela->MaskEdit_Cep, Qt::Key_Tab);
        area.activateWindow();   // the wait window took the activation; the desktop gives it back
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
        ASSERT_EQ(tela->ClientDataSet_Logradouro->recordCount(), 1);
        EXPECT_EQ(tela->ClientDataSet_Logradouro->fieldByName(QStringLiteral("NomeOficialDoLogradouro"))->asString().trimmed(),
                  QStringLiteral("BARAO DE JAGUARA"));
        // With a single street found there is nothing to choose in the grid, so the focus goes
        // straight to OK.
        EXPECT_TRUE(tela->Button_OK->hasFocus());
        if (porEscape)
            QTest::keyClick(tela->Button_OK, Qt::Key_Escape);
        else
            QTest::mouseClick(tela->Button_Fechar, Qt::LeftButton);
        // Deletions asked for with deleteLater wait for an event loop, which the test doesn't run.
        // They are delivered by hand, then the other pending events, then any deletions those
        // events asked for; only then can the list of frames be checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(area.subWindowList().isEmpty());
    }
    EXPECT_TRUE(mensagens.messages.isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
}

// With the program's keyboard navigator, Enter in the city field moves on as Tab: the search
// runs and, one city found, waits on OK for a second Enter instead of taking it at once.
TEST_F(Enderecos, enterInTheCityFieldSearchesAndWaitsOnOk)
{
    // Has to exist while the keys are sent. Declared before the dialog, it is also destroyed after
    // it.
    shell::NavegadorDeTeclas navegador;
    shell::TForm_CidadeCon dlg;
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.Edit_Cidade->setFocus();
    QTest::keyClicks(dlg.Edit_Cidade, QStringLiteral("campin"));
    QTest::keyClick(dlg.Edit_Cidade, Qt::Key_Return);
    // In a plain QDialog, Enter in a line edit can press the default button and close the dialog
    // at once. Here the first Enter must only search and move the focus.
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.Button_OK->hasFocus());
    EXPECT_EQ(dlg.ClientDataSet_Cidade->recordCount(), 1);
    // The second Enter goes to the focused OK button and accepts the city found.
    QTest::keyClick(dlg.Button_OK, Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
}
