// The freight-table register against the in-process server: a whole table built on the screen
// and saved in one apply, the route and bracket rules, the dialogs and the copy.
#include "appserver/db/Database.h"
#include "freight/telas/DialogosTabela.h"
#include "freight/telas/RegrasTabela.h"
#include "freight/telas/TabelaCadastro.h"
#include "freight/telas/Telas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/ClienteBasico.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::freight;
using data::ClientDataSet;

namespace {

// Works the freight-table register as its user does, then looks at the database to see what was
// really written. Editing happens in linked client datasets (table, validity, route, bracket and
// their side lists), and Confirmar sends the pending changes to the server together. The message
// sink records texts and gives the answers to questions, which must be set before the step that
// asks. A modal runner calls a lambda in place of a dialog's own loop. Most tests open the seeded
// table of kDemo, with one validity, three routes and nine brackets.
const QString kDemo = QStringLiteral("61.234.567/0001-17");
// A registered client that starts without a table. Tests build or copy one under this key and
// count the rows by it.
const QString kSemTabela = QStringLiteral("45.789.123/0001-91");

// Shared set-up of the screen tests, with small helpers that act as the user's hands.
class TabelaCadastro : public ::testing::Test {
protected:
    // The configuration is global and some tests change it, so each one starts again from the same
    // user. Branch "01" and level "9" also pass the rule that guards validity "000".
    void SetUp() override
    {
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Nivel = QStringLiteral("9");
    }
    // Opens a screen and makes it the current one. The new form is built before the old one is
    // destroyed, and a pointer from an earlier call is dangling afterwards. Tests that need the
    // old screen gone first call tela.reset() themselves.
    TForm_TabelaCadastro *abre(bool somenteLeitura = false)
    {
        tela.reset(new TForm_TabelaCadastro(&f.broker(remote::identity::Comercial), &f.broker(remote::identity::Licenca), somenteLeitura));
        // The unique_ptr owns the form. Deleting itself on close would lead to a second delete.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->show();
        QApplication::processEvents();
        return tela.get();
    }
    // Saves a picture for the eye. Nothing compares it, so it cannot fail a test.
    void foto(const char *nome)
    {
        QDir().mkpath(test::binDir() + "/shots");
        tela->grab().save(test::binDir() + "/shots/" + nome + ".png");
    }
    // Asks the database directly and not the screen's datasets, so it sees nothing that has yet to
    // be confirmed.
    int conta(const QString &sql) { return db->scalar(sql).toInt(); }
    // What the user does: a visible, enabled button pressed; a key on a widget.
    static void clica(QWidget *dono, const char *nome)
    {
        // A click() on a disabled button does nothing in Qt, so both conditions are asserted to
        // turn that silence into a failure. isVisibleTo(dono) also holds when the owner itself is
        // not on screen. A failed ASSERT leaves only this helper, and the test goes on.
        auto *b = dono->findChild<QAbstractButton *>(nome);
        ASSERT_TRUE(b) << nome;
        ASSERT_TRUE(b->isVisibleTo(dono) && b->isEnabled()) << nome;
        b->click();
        QApplication::processEvents();
    }
    static void tecla(QWidget *w, int k)
    {
        // Sent straight to the widget, so it needs neither the focus nor an active window.
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        QApplication::processEvents();
    }
    // Writes one field, opening the row for editing only if it is not open yet, so a row being
    // inserted stays an insertion. It does not post: the caller does, or the screen's own
    // confirmation.
    static void poe(ClientDataSet *ds, const char *campo, const QVariant &v)
    {
        if (!ds->isEditing())
            ds->edit();
        ds->fieldByName(QString::fromLatin1(campo))->setValue(v);
    }
    // Trimmed, so that blanks padding a column do not upset the comparisons.
    static QString get(ClientDataSet *ds, const char *campo) { return ds->fieldByName(QString::fromLatin1(campo))->asString().trimmed(); }

    // The order matters: db is taken from f, and tela comes last so that the screen is destroyed
    // first, while sink, connection and server still exist.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    std::unique_ptr<TForm_TabelaCadastro> tela;
};

TEST_F(TabelaCadastro, wholeTableBuiltOnTheScreenIsSavedInOneApply)
{
    auto *t = abre();
    t->Novo();
    EXPECT_EQ(get(t->ClientDataSet_TabelaDeFrete, "TipoDeTabela"), "TABELA DE CLIENTE");
    EXPECT_EQ(get(t->ClientDataSet_TabelaDeFrete, "GrupoDeReajuste"), "001");
    EXPECT_EQ(get(t->ClientDataSet_TabelaDeFrete, "TabelaValeParaBaseDeCnpj"), "NAO");
    // The client is registered, so the key is accepted without a question.
    t->ValidaClienteDaTabela(kSemTabela);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join('|').toStdString();
    t->NovaVigencia();
    t->NovaVigencia();   // a second validity is refused without a word
    ASSERT_EQ(t->ClientDataSet_TabelaDeFreteVigencia->recordCount(), 1);
    EXPECT_EQ(get(t->ClientDataSet_TabelaDeFreteVigencia, "Vigencia"), "001");

    ClientDataSet *r = t->ClientDataSet_TabelaDeFreteRota;
    // Shows only the brackets of the route that is current in r. Moving r changes what b holds and
    // counts.
    ClientDataSet *b = t->ClientDataSet_TabelaDeFreteTarifa;
    t->NovaRota();
    EXPECT_EQ(get(r, "Rota"), "00001");
    EXPECT_EQ(get(r, "PropriaOuFobDirigido"), "PROPRIA");
    EXPECT_DOUBLE_EQ(r->fieldByName("Cubagem")->asFloat(), 300);
    // The kinds are checked before the keys, and a refusal returns false and leaves the route open
    // to be completed.
    EXPECT_FALSE(t->ConfirmaRota()) << "no origin kind yet";
    poe(r, "AcessarOrigem", "FILIAL");
    poe(r, "AcessarDestino", "NAO ESPECIFICADO");
    EXPECT_FALSE(t->ConfirmaRota()) << "origin key missing";
    poe(r, "ChaveOrigem", "01");
    EXPECT_TRUE(t->ConfirmaRota()) << "an unrestricted destination needs no key";
    // Writing the kind empties the key beside it, so the kind has to be written first. In the
    // other order the key would be lost.
    poe(r, "AcessarDestino", "UF");
    EXPECT_EQ(get(r, "ChaveDestino"), "") << "a new kind clears its key";
    poe(r, "ChaveDestino", "RJ");
    ASSERT_TRUE(t->ConfirmaRota());

    t->NovaTarifa();
    EXPECT_EQ(get(b, "Tarifa"), "00001");
    // The first bracket covers the whole scale, 1 to 28000, until its upper end is lowered.
    EXPECT_DOUBLE_EQ(b->fieldByName("De")->asFloat(), 1);
    EXPECT_DOUBLE_EQ(b->fieldByName("Ate")->asFloat(), 28000);
    EXPECT_EQ(get(b, "UnidadeDeMedida"), "KG");
    EXPECT_EQ(get(b, "Operador"), "=");
    EXPECT_EQ(get(b, "TabelaMaisIcms"), "SIM");
    // With the end at 100, the next bracket must begin at 100 + 1 = 101 and inherit the value and
    // the Gris percentage.
    poe(b, "Ate", 100.0);
    poe(b, "Valor", 50.0);
    poe(b, "Gris", 0.3);
    b->post();
    t->NovaTarifa();
    EXPECT_EQ(get(b, "Tarifa"), "00002");
    EXPECT_DOUBLE_EQ(b->fieldByName("De")->asFloat(), 101);
    EXPECT_DOUBLE_EQ(b->fieldByName("Valor")->asFloat(), 50);
    EXPECT_DOUBLE_EQ(b->fieldByName("Gris")->asFloat(), 0.3);
    // The second bracket already reaches the end of the scale, so this call has nothing to add.
    t->NovaTarifa();
    EXPECT_EQ(b->recordCount(), 2) << "the scale ends at 28000";

    t->NovaRota();   // a copy of the current route with its brackets
    EXPECT_EQ(get(r, "Rota"), "00002");
    // The copy takes the number after the last one but keeps the destination. Its two brackets
    // make four in the table, which the database count confirms further down.
    EXPECT_EQ(get(r, "ChaveDestino"), "RJ");
    EXPECT_EQ(b->recordCount(), 2);
    t->NovaDivisao();
    poe(t->ClientDataSet_Divisao, "Descricao", "COMPRAS");
    t->ClientDataSet_Divisao->post();
    {
        // The runner lives in its own block so that it is gone before the next one is set up. The
        // value returned is the result the dialog's caller sees.
        ui::ScopedModalRunner sai([](QDialog &d) {
            EXPECT_EQ(d.objectName(), "Form_TabelaObservacoes");
            return int(QDialog::Rejected);
        });
        t->Observacoes();
    }
    // The lines stay even though the dialog ended as rejected: it works directly on the screen's
    // dataset, and its result undoes nothing.
    EXPECT_EQ(t->ClientDataSet_TabelaObs->recordCount(), 3) << "the standard lines come in";
    {
        // "+" numbers a new line after the last of its kind, though the grid may not edit the order
        ui::ScopedModalRunner mais([&](QDialog &d) {
            d.findChild<QComboBox *>("ComboBox_Cadastrar")->setCurrentText("RODAPE");
            d.findChild<QPushButton *>("Nav_Inserir")->click();
            EXPECT_TRUE(t->ClientDataSet_TabelaObs->isEditing());
            // The lock binds the user, not the screen: the order is filled in all the same when
            // the line is inserted.
            EXPECT_TRUE(t->ClientDataSet_TabelaObs->fieldByName("Ordem")->readOnly());
            EXPECT_FALSE(t->ClientDataSet_TabelaObs->fieldByName("Ordem")->asString().trimmed().isEmpty());
            poe(t->ClientDataSet_TabelaObs, "Observacao", "ENTREGA AGENDADA");
            d.findChild<QPushButton *>("Nav_Gravar")->click();
            return int(QDialog::Rejected);
        });
        t->Observacoes();
    }
    // 3 + 1: the standard lines fill an empty list only, so opening the dialog a second time does
    // not add them again.
    EXPECT_EQ(t->ClientDataSet_TabelaObs->recordCount(), 4);
    // The lock lasts as long as the dialog, and the field is writable again once it has closed.
    EXPECT_FALSE(t->ClientDataSet_TabelaObs->fieldByName("Ordem")->readOnly());

    // Nothing was saved up to here. This single call writes the table with every level below it.
    ASSERT_TRUE(t->Confirmar()) << sink.texts().join('|').toStdString();
    const QString onde = " WHERE Tabela='" + kSemTabela + "'";
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFrete" + onde), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteVigencia" + onde), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRota" + onde), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteTarifa" + onde), 4);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteObs" + onde), 4);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteDivisao" + onde), 1);
    // Looks into the copied route: its second bracket must carry the limits of the original and
    // not just exist.
    EXPECT_DOUBLE_EQ(db->scalar("SELECT De FROM TabelaDeFreteTarifa" + onde + " AND Rota='00002' AND Tarifa='00002'").toDouble(), 101);
    EXPECT_EQ(db->scalar("SELECT UsuarioQueAlterou FROM TabelaDeFrete" + onde).toString(), "MASTER");

    // Changes, inserts and deletes three levels down go back together.
    t->AbreTabelaDeFrete(kSemTabela);
    // Makes route 00001 current, so that b holds its brackets before one of them is changed.
    ASSERT_TRUE(r->locate("Rota", "00001"));
    b->first();
    poe(b, "Valor", 55.5);
    b->post();
    ASSERT_TRUE(r->locate("Rota", "00002"));
    // The answer has to be waiting before ExcluiRota asks its question.
    sink.answerYes();
    t->ExcluiRota();
    ASSERT_TRUE(r->locate("Rota", "00001"));
    // One discount per route: the second request is refused with a message and adds no row.
    ASSERT_TRUE(NovoDesconto(*t));
    poe(t->ClientDataSet_Desconto, "FretePeso", 10.0);
    t->ClientDataSet_Desconto->post();
    EXPECT_FALSE(NovoDesconto(*t));
    EXPECT_EQ(sink.texts().last(), "Desconto já Cadastrado");
    ASSERT_TRUE(t->Confirmar()) << sink.texts().join('|').toStdString();
    // A changed bracket, a deleted route and a new discount travel in the same apply. Of two
    // routes with two brackets each, one route with two brackets is left.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRota" + onde), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteTarifa" + onde), 2) << "the deleted route takes its brackets";
    EXPECT_DOUBLE_EQ(db->scalar("SELECT Valor FROM TabelaDeFreteTarifa" + onde + " AND Tarifa='00001'").toDouble(), 55.5);
    EXPECT_DOUBLE_EQ(db->scalar("SELECT FretePeso FROM TabelaDeFreteRotaDesconto WHERE Tabela='" + kSemTabela + "'").toDouble(), 10);

    t->PageControl->setCurrentWidget(t->TabSheet_Rotas);
    QApplication::processEvents();
    foto("TabelaCadastro_Rotas");
    t->PageControl->setCurrentWidget(t->TabSheet_Cadastro);
    QApplication::processEvents();
    foto("TabelaCadastro_Cadastro");
}

TEST_F(TabelaCadastro, searchOpensExistingTablesAndTypingAnExistingKeyLoadsIt)
{
    auto *t = abre();
    // "MET" is the shortest text the search takes, three characters.
    t->Pesquisar("FANTASIA", "MET");
    ASSERT_EQ(t->ClientDataSet_PesquisarCliente->recordCount(), 1);
    EXPECT_EQ(t->TabelaSelecionada(), kDemo);
    t->Pesquisar("RAZÃO SOCIAL", "NINGUEM");
    EXPECT_EQ(sink.texts().last(), "Tabela de Cliente não Cadastrada!");
    // Switches the search from the tables of clients to the general ones, which are known by a
    // name instead of a CNPJ.
    t->ModoDePesquisa(true);
    EXPECT_EQ(t->TabelaSelecionada(), "GERAL SP");
    t->PageControl->setCurrentWidget(t->TabSheet_Pesquisar);
    foto("TabelaCadastro_Pesquisa");

    // a key that already has a table opens it instead of a new one, typed or chosen with "..."
    QStringList consultas;
    // Stands in for the client search window. The arguments are kept, so that the kind of search
    // and the title asked for can be checked.
    t->consultaCliente = [&](const QString &por, const QString &, const QString &titulo) {
        consultas << por + ':' + titulo;
        return kDemo;
    };
    t->findChild<QAction *>("ToolButton_Novo")->trigger();
    ASSERT_EQ(t->ClientDataSet_TabelaDeFrete->state(), data::DataSetState::Insert);
    clica(t, "BitBtn_ConsultaCliente");
    EXPECT_EQ(consultas, QStringList{"FANTASIA:Consultar Cliente"});
    // Back to Browse: the insertion just begun was dropped in favour of the stored table, so no
    // second row with the same key can arise.
    EXPECT_EQ(t->ClientDataSet_TabelaDeFrete->state(), data::DataSetState::Browse);
    EXPECT_EQ(t->tabelaAberta(), kDemo);
    EXPECT_EQ(t->ClientDataSet_TabelaDeFreteRota->recordCount(), 3) << "every level of the packet is read";

    // eleven digits in the CNPJ mask are a CPF; an unknown client asks before registering
    t->Novo();
    sink.answerNo();
    // The digits 12345678901 sit in a mask made for fourteen. Being eleven, they are laid out
    // again as 123.456.789-01, and the key stays in the field although the answer is No.
    t->ValidaClienteDaTabela("12.345.678/901 -  ");
    EXPECT_EQ(get(t->ClientDataSet_TabelaDeFrete, "Tabela"), "123.456.789-01");
    EXPECT_EQ(sink.texts().last(), "Cliente não encontrado, Incluir agora ?");

    // Yes opens the basic client register for that key
    tela.reset();
    t = abre();
    // The client register is given its brokers through a global setting. They belong to this
    // test's fixture, so they are taken away again below, before the fixture dies.
    registers::DefineBrokersDoCadastroBasico(&f.broker(remote::identity::Coleta), &f.broker(remote::identity::Licenca));
    t->Novo();
    sink.answerYes();
    int registros = 0;
    {
        ui::ScopedModalRunner runner([&](QDialog &d) {
            ++registros;
            // The cast gives null for another kind of dialog. The expectation reports that, and
            // the if keeps the fields from being read through a null pointer.
            auto *cadastro = qobject_cast<registers::TForm_ClienteBasicoCadastro *>(&d);
            EXPECT_TRUE(cadastro);
            if (cadastro) {
                EXPECT_EQ(cadastro->Modo, "Inclusão");
                EXPECT_EQ(cadastro->Cnpj, "123.456.789-01");
                EXPECT_EQ(cadastro->TipoDeContato, "TELEFONE COMERCIAL");
            }
            EXPECT_EQ(d.windowTitle(), "Inclusão de Cliente");
            return int(QDialog::Rejected);
        });
        t->ValidaClienteDaTabela("12.345.678/901 -  ");
    }
    registers::DefineBrokersDoCadastroBasico(nullptr, nullptr);
    // Without this count the test would pass even if no dialog had opened, since the checks are
    // inside the lambda.
    EXPECT_EQ(registros, 1);
}

TEST_F(TabelaCadastro, copyFillsTheEmptyValidityThroughTheServer)
{
    auto *t = abre();
    t->Novo();
    t->ValidaClienteDaTabela(kSemTabela);
    clica(t, "SpeedButton_NovaVigencia");
    t->findChild<QAction *>("ToolButton_Confirmar")->trigger();
    // The copy is made on the server, so the validity that receives it has to be in the database
    // first.
    ASSERT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteVigencia WHERE Tabela='" + kSemTabela + "'"), 1);
    ASSERT_TRUE(t->PermiteCopiarTabela());

    // Makes a callback that types a key and presses OK. The key is captured by value because the
    // callback outlives the call that made it, and result() hands back whatever the dialog
    // decided.
    auto escolhe = [](const QString &cnpj) {
        return [cnpj](QDialog &d) {
            d.findChild<ui::MaskEdit *>("MaskEdit_Cnpj")->setValue(cnpj);
            d.findChild<QPushButton *>("BitBtn_OK")->click();
            return d.result();
        };
    };
    {
        ui::ScopedModalRunner runner(escolhe(kSemTabela));
        clica(t, "BitBtn_CopiarTabela");
    }
    // value(n) gives an empty string when there is no such message, so a missing one fails the
    // comparison instead of stopping the run. The numbers follow the order in which the messages
    // appear.
    EXPECT_EQ(sink.texts().value(0), "Impossível Copiar a Tabela do Cliente para ele mesmo...");
    {
        ui::ScopedModalRunner runner(escolhe("33.445.566/0001-86"));
        clica(t, "BitBtn_CopiarTabela");
    }
    EXPECT_EQ(sink.texts().value(1), "Este Cliente não possui Tabela Cadastrada!");
    // Neither refusal left anything behind, and the validity is still empty for the real copy.
    EXPECT_EQ(t->ClientDataSet_TabelaDeFreteRota->recordCount(), 0);
    {
        ui::ScopedModalRunner runner(escolhe(kDemo));
        clica(t, "BitBtn_CopiarTabela");
    }
    EXPECT_EQ(t->ClientDataSet_TabelaDeFreteRota->recordCount(), 3);
    // Copying is allowed only into a validity without routes, so one copy rules out the next.
    EXPECT_FALSE(t->PermiteCopiarTabela());
    EXPECT_FALSE(t->findChild<QAbstractButton *>("BitBtn_CopiarTabela")->isEnabled()) << "the validity has routes now";
    // Nothing was confirmed after the copy, so these nine brackets were written by the server
    // itself.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteTarifa WHERE Tabela='" + kSemTabela + "'"), 9);
}

TEST_F(TabelaCadastro, routeKeyDialogWritesTheKeyOfTheChosenKind)
{
    auto *t = abre();
    t->AbreTabelaDeFrete(kDemo);
    ClientDataSet *r = t->ClientDataSet_TabelaDeFreteRota;
    r->first();
    // preenche acts on the dialog, chave is the key expected in the route, and a null mensagem
    // means that no message may appear.
    struct Caso {
        const char *tipo;
        std::function<void(QDialog &)> preenche;
        const char *chave;      // null: refused
        const char *mensagem;
    };
    // A key joins its parts with one blank, in capitals: SP and "campinas" give "SP CAMPINAS". An
    // interval keeps both ends, and 14000000 to 13099999 is refused for running backwards. Where
    // the lambda touches nothing, the dialog's starting values must count as "not filled in".
    const Caso casos[] = {
        {"UF + CIDADE", [](QDialog &d) {
             d.findChild<QComboBox *>("ComboBox_Uf")->setCurrentIndex(d.findChild<QComboBox *>("ComboBox_Uf")->findText("SP", Qt::MatchStartsWith));
             d.findChild<QLineEdit *>("Edit_Cidade")->setText("campinas");
         }, "SP CAMPINAS", nullptr},
        {"UF + CIDADE", [](QDialog &d) {
             d.findChild<QComboBox *>("ComboBox_Uf")->setCurrentIndex(d.findChild<QComboBox *>("ComboBox_Uf")->findText("SP", Qt::MatchStartsWith));
             d.findChild<QLineEdit *>("Edit_Cidade")->setText("ATLANTIDA");
         }, nullptr, "Cidade não Encontrada"},
        {"UF + CIDADE", [](QDialog &) {}, nullptr, "Informe a Cidade, é um item obrigatório"},
        {"INTERVALO DE CEP", [](QDialog &d) {
             d.findChild<ui::MaskEdit *>("MaskEdit_CepInicial")->setValue("13000000");
             d.findChild<ui::MaskEdit *>("MaskEdit_CepFinal")->setValue("13099999");
         }, "13000000 13099999", nullptr},
        {"INTERVALO DE CEP", [](QDialog &d) {
             d.findChild<ui::MaskEdit *>("MaskEdit_CepInicial")->setValue("14000000");
             d.findChild<ui::MaskEdit *>("MaskEdit_CepFinal")->setValue("13099999");
         }, nullptr, "Cep inicial é menor que o final"},
        {"FILIAL", [](QDialog &d) { d.findChild<QComboBox *>("ComboBox_Filial")->setCurrentIndex(2); }, "02", nullptr},
        {"FILIAL", [](QDialog &) {}, nullptr, "Informe a Filial, é um item obrigatório"},
        {"REGIOES", [](QDialog &d) {
             // a region named after the register opened is offered too
             auto *lista = d.findChild<QComboBox *>("ComboBox_Regioes");
             lista->setCurrentIndex(lista->findText("000777", Qt::MatchStartsWith));
         }, "000777", nullptr},
    };
    // Adds the client's region header only if it is missing. The named region comes in after the
    // table was opened, so the dialog has to read its list when it opens.
    db->exec("INSERT INTO Regioes (Cliente) SELECT '" + kDemo + "' WHERE NOT EXISTS (SELECT 1 FROM Regioes WHERE Cliente='" + kDemo + "')");
    db->exec("INSERT INTO RegioesNome (Cliente, CodigoDaRegiao, NomeDaRegiao) VALUES ('" + kDemo + "', '000777', 'LITORAL NORTE')");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        // Kind first, as it clears the key. "ANTES" then marks the key, so that a refusal can be
        // seen to leave it untouched.
        poe(r, "AcessarDestino", c.tipo);
        poe(r, "ChaveDestino", "ANTES");
        sink.clear();
        // Returns Accepted, as OK would. The checks on what was filled in must therefore refuse
        // the key after the dialog has ended.
        ui::ScopedModalRunner runner([&](QDialog &d) {
            c.preenche(d);
            return int(QDialog::Accepted);
        });
        // The false asks for the destination key, which is why ChaveDestino is the field compared.
        EXPECT_EQ(InformaChaveDaRota(*t, false), c.chave != nullptr);
        EXPECT_EQ(get(r, "ChaveDestino"), c.chave ? QString::fromLatin1(c.chave) : QStringLiteral("ANTES"));
        EXPECT_EQ(sink.texts().value(0), c.mensagem ? QString::fromUtf8(c.mensagem) : QString());
    }
}

TEST_F(TabelaCadastro, relationshipsObservationOrdersAndTheReadOnlyTwin)
{
    auto *t = abre();
    t->AbreTabelaDeFrete(kDemo);
    // A route can only join a relationship that exists.
    EXPECT_FALSE(RelacionaRotaAtual(*t));
    EXPECT_EQ(sink.texts().last(), "Crie primeiro um novo relacionamento, para depois incluir Rotas nele");
    t->ClientDataSet_RelRota->append();
    t->ClientDataSet_RelRota->post();
    // The key was filled in by the screen, as the test appended an empty row and posted it.
    EXPECT_EQ(get(t->ClientDataSet_RelRota, "Chave"), "001");
    EXPECT_TRUE(RelacionaRotaAtual(*t));
    EXPECT_FALSE(RelacionaRotaAtual(*t));
    EXPECT_EQ(sink.texts().last(), "Rota já Relacionada");
    t->ClientDataSet_RelRota->append();
    t->ClientDataSet_RelRota->post();
    EXPECT_EQ(get(t->ClientDataSet_RelRota, "Chave"), "002");
    EXPECT_TRUE(RelacionaRotaAtual(*t)) << "the same route may join another relationship";
    ASSERT_TRUE(t->Confirmar());
    // One route in two relationships makes two items. Only a repetition inside the same
    // relationship is refused.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRotaRelacionarItem WHERE Tabela='" + kDemo + "'"), 2);

    // A dataset in memory, with no screen or server, is enough to try the numbering on its own.
    ClientDataSet linhas;
    linhas.fieldDefs() = {{"Tipo", data::FieldType::String, 10}, {"Ordem", data::FieldType::String, 3}};
    linhas.createDataSet();
    EXPECT_EQ(ProximaOrdemDeObservacao(linhas, "RODAPE"), "001");
    // The CORPO lines are out of order on purpose. The next number is the highest of the kind plus
    // one, 009 to 010, not the last line's 007 plus one and not the number of lines. The 009 of
    // CORPO does not disturb RODAPE, which goes from 002 to 003.
    for (const char *l : {"RODAPE:001", "RODAPE:002", "CORPO:009", "CORPO:007"})
        linhas.appendRecord({QString::fromLatin1(l).section(':', 0, 0), QString::fromLatin1(l).section(':', 1)});
    EXPECT_EQ(ProximaOrdemDeObservacao(linhas, "RODAPE"), "003");
    EXPECT_EQ(ProximaOrdemDeObservacao(linhas, "CORPO"), "010");

    tela.reset();
    // The same class opened for reading only. It takes another object name and has no "Novo"
    // button at all.
    auto *twin = abre(true);
    EXPECT_EQ(twin->objectName(), "Form_ConsultaTabelaFrete");
    twin->AbreTabelaDeFrete(kDemo);
    for (const char *lista : {"DBLookupComboBox_GrupoDeReajuste", "DBLookupComboBox_Divisao", "DBLookupComboBox_Produto"})
        EXPECT_FALSE(twin->findChild<QComboBox *>(lista)->isEnabled()) << lista << ": the twin's lists change nothing";
    // Called directly, the editing methods change nothing: the three routes remain and Confirmar
    // returns false.
    twin->Novo();
    twin->NovaRota();
    EXPECT_EQ(twin->ClientDataSet_TabelaDeFreteRota->recordCount(), 3);
    EXPECT_FALSE(twin->Confirmar());
    EXPECT_EQ(twin->findChild<QObject *>("ToolButton_Novo"), nullptr);

    registraTelasTabelas();
    for (const char *c : {"TForm_TabelaCadastro", "TForm_ConsultaTabelaFrete"})
        EXPECT_TRUE(ui::isScreenRegistered(QString::fromLatin1(c))) << c;
}

// The "-" of each dialog takes its current row away and leaves the table to be confirmed; the
// "✓" posts the row being typed.
TEST_F(TabelaCadastro, dialogButtonsTakeRowsAwayOrPostThemAndMarkTheTableChanged)
{
    auto *t = abre();
    t->AbreTabelaDeFrete(kDemo);
    // The state of this top dataset shows whether there is something to confirm: Browse when all
    // is saved, Edit after a change in one of the lists below it.
    ClientDataSet *tab = t->ClientDataSet_TabelaDeFrete;
    t->ClientDataSet_RelRota->append();
    t->ClientDataSet_RelRota->post();
    ASSERT_TRUE(RelacionaRotaAtual(*t));
    ASSERT_TRUE(t->Confirmar());
    ASSERT_EQ(tab->state(), data::DataSetState::Browse);
    {
        ui::ScopedModalRunner runner([&](QDialog &d) {
            d.findChild<QPushButton *>("Nav_ExcluiItem")->click();
            EXPECT_EQ(t->ClientDataSet_RelRotaItem->recordCount(), 0);
            EXPECT_EQ(tab->state(), data::DataSetState::Edit) << "the deletion waits for Confirmar";
            d.findChild<QPushButton *>("Nav_ExcluiItem")->click();   // nothing left: no harm
            d.findChild<QPushButton *>("Nav_ExcluiRelacionamento")->click();
            EXPECT_EQ(t->ClientDataSet_RelRota->recordCount(), 0);
            return int(QDialog::Rejected);
        });
        EditaRelacionamentos(*t);
        // Proves that the dialog really opened, as the expectations inside the lambda would
        // otherwise go unnoticed.
        EXPECT_EQ(runner.calls(), 1);
    }
    ASSERT_TRUE(t->Confirmar());
    // The dialog ended as rejected, yet its deletions were kept and are saved by Confirmar.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRotaRelacionar WHERE Tabela='" + kDemo + "'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRotaRelacionarItem WHERE Tabela='" + kDemo + "'"), 0);

    ClientDataSet *obs = t->ClientDataSet_TabelaObs;
    // Stays at -1 if the lambda does not run, and the check after the dialog then fails.
    int antes = -1;
    {
        ui::ScopedModalRunner runner([&](QDialog &d) {
            // Counted inside the dialog, because the standard lines are added when it opens.
            antes = obs->recordCount();
            d.findChild<QPushButton *>("Nav_Excluir")->click();
            EXPECT_EQ(obs->recordCount(), antes - 1);
            // Edits the row that became current after the deletion. It is still the current one
            // when the dialog has closed, where its text is read again.
            obs->edit();
            obs->fieldByName("Observacao")->setValue("CARGA FRAGIL");
            EXPECT_TRUE(obs->isEditing());
            d.findChild<QPushButton *>("Nav_Gravar")->click();
            EXPECT_FALSE(obs->isEditing()) << "the typed line is posted";
            return int(QDialog::Rejected);
        });
        t->Observacoes();
    }
    EXPECT_GT(antes, 1) << "the standard lines fill an empty list";
    EXPECT_EQ(obs->recordCount(), antes - 1);
    EXPECT_EQ(get(obs, "Observacao"), "CARGA FRAGIL");
    EXPECT_EQ(tab->state(), data::DataSetState::Edit);

    ClientDataSet *desc = t->ClientDataSet_Desconto;
    ASSERT_EQ(desc->recordCount(), 0);
    {
        ui::ScopedModalRunner runner([&](QDialog &d) {
            d.findChild<QPushButton *>("Nav_Inserir")->click();
            EXPECT_TRUE(desc->isEditing());
            // Without a row open for editing the steps that follow have nothing to work on, so the
            // dialog is left here.
            if (!desc->isEditing())
                return int(QDialog::Rejected);
            desc->fieldByName("Gris")->setValue(5.0);
            d.findChild<QPushButton *>("Nav_Gravar")->click();
            EXPECT_FALSE(desc->isEditing());
            EXPECT_EQ(desc->recordCount(), 1);
            d.findChild<QPushButton *>("Nav_Excluir")->click();
            // The discount was inserted, posted and removed before being confirmed, so none is
            // left.
            EXPECT_EQ(desc->recordCount(), 0);
            return int(QDialog::Rejected);
        });
        EditaDesconto(*t);
    }
}

// Enter in the search text runs the search, as "Pesquisar" does.
TEST_F(TabelaCadastro, enterInTheSearchTextSearches)
{
    auto *t = abre();
    auto *por = t->findChild<QComboBox *>("ComboBox_PesquisarPor");
    auto *texto = t->findChild<ui::MaskEdit *>("Edit_Pesquisa");
    ASSERT_TRUE(por && texto);
    por->setCurrentText("FANTASIA");
    texto->setValue("METAL");
    // The key goes to the text itself, with no button pressed, and has to give the one table
    // found.
    tecla(texto, Qt::Key_Return);
    EXPECT_EQ(t->ClientDataSet_PesquisarCliente->recordCount(), 1);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
}

// The search, the relationship dialog and the deletions as the user reaches them.
TEST_F(TabelaCadastro, searchRelationshipsAndDeletionsThroughTheirButtonsAndKeys)
{
    auto *t = abre();
    auto *por = t->findChild<QComboBox *>("ComboBox_PesquisarPor");
    auto *texto = t->findChild<ui::MaskEdit *>("Edit_Pesquisa");
    ASSERT_TRUE(por && texto);
    por->setCurrentText("FANTASIA");
    texto->setValue("ME");
    clica(t, "BitBtn_Pesquisar");
    // Two characters are one too few, so the search is not made. The messages are read by position
    // from here on.
    EXPECT_EQ(sink.texts().value(0), "Para efetuar uma pesquisa, digite no minimo 3 ou mais caracteres!");
    // A "%" working as a SQL wildcard would match the name METALURGICA. Taken as a plain character
    // it finds nothing.
    texto->setValue("%ETAL");   // typed text is taken literally
    clica(t, "BitBtn_Pesquisar");
    EXPECT_EQ(sink.texts().value(1), "Tabela de Cliente não Cadastrada!");
    texto->setValue("METAL");
    clica(t, "BitBtn_Pesquisar");
    ASSERT_EQ(t->ClientDataSet_PesquisarCliente->recordCount(), 1);
    // Enter on the grid opens the table of the selected row and turns to its first page.
    tecla(t->findChild<QTableView *>("DBGrid_Clientes"), Qt::Key_Return);
    ASSERT_EQ(t->tabelaAberta(), kDemo);
    EXPECT_EQ(t->PageControl->currentWidget(), t->TabSheet_Cadastro);

    t->PageControl->setCurrentWidget(t->TabSheet_Rotas);
    // Fixes which route is current, since the dialog relates that one.
    clica(t, "SpeedButton_PrimeiraRota");
    int dialogos = 0;
    {
        ui::ScopedModalRunner runner([&](QDialog &d) {
            ++dialogos;
            auto *rotas = d.findChild<QTableView *>("DBGrid_Rotas");
            // The relationship has to come first: Enter puts the route into the current
            // relationship.
            clica(&d, "Nav_NovoRelacionamento");
            tecla(rotas, Qt::Key_Return);
            EXPECT_EQ(t->ClientDataSet_RelRotaItem->recordCount(), 1) << "Enter relates the route";
            tecla(rotas, Qt::Key_Return);
            // The third message of the test, after the two from the search. Relating the route the
            // first time must therefore have been silent.
            EXPECT_EQ(sink.texts().value(2), "Rota já Relacionada");
            return int(QDialog::Rejected);
        });
        clica(t, "BitBtn_Relacionamento");
    }
    ASSERT_EQ(dialogos, 1);
    // The dialog only changed the datasets. The row reaches the database here.
    t->findChild<QAction *>("ToolButton_Confirmar")->trigger();
    ASSERT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRotaRelacionarItem WHERE Tabela='" + kDemo + "'"), 1);
    {
        // the relationship goes with the routes it holds
        ui::ScopedModalRunner runner([&](QDialog &d) {
            clica(&d, "Nav_ExcluiRelacionamento");
            return int(QDialog::Rejected);
        });
        clica(t, "BitBtn_Relacionamento");
    }
    t->findChild<QAction *>("ToolButton_Confirmar")->trigger();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRotaRelacionar WHERE Tabela='" + kDemo + "'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRotaRelacionarItem WHERE Tabela='" + kDemo + "'"), 0);

    // a validity goes with its routes and brackets, after its question
    t->PageControl->setCurrentWidget(t->TabSheet_Cadastro);
    // Answers No first, to see that the question really protects the validity, and Yes afterwards.
    sink.answerNo();
    clica(t, "SpeedButton_ExcluiVigencia");
    EXPECT_EQ(sink.texts().last(), "Confirma a exclusão desta Vigência ?");
    EXPECT_EQ(t->ClientDataSet_TabelaDeFreteVigencia->recordCount(), 1);
    sink.answerYes();
    clica(t, "SpeedButton_ExcluiVigencia");
    // F6 on the grid confirms the table, as the counts in the database show.
    tecla(t->findChild<QWidget *>("DBGrid_Vigencia"), Qt::Key_F6);
    const QString onde = " WHERE Tabela='" + kDemo + "'";
    // The table itself stays, empty of validities, routes and brackets.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFrete" + onde), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteVigencia" + onde), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRota" + onde), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteTarifa" + onde), 0);
    EXPECT_TRUE(t->findChild<QAbstractButton *>("BitBtn_CopiarTabela")->isEnabled() == false) << "no validity, nothing to copy into";
}

// The search text as the user works it: entering clears it, a short name is refused on leaving,
// eleven digits in the CNPJ mask become a CPF, and a name with digits keeps its text.
TEST_F(TabelaCadastro, searchTextClearsOnEnteringAndTakesACpfOnLeavingButNamesKeepTheirDigits)
{
    const QString cpf = QStringLiteral("123.456.789-01");
    // Two clients for two rules: one is known by a CPF, the other has a name beginning with a
    // digit, which must not be taken for a document number.
    db->exec("INSERT INTO CLIENTE (Cnpj, Filial, RazaoSocial, Fantasia) VALUES ('" + cpf + "', '01', 'JOAO CARRETO', 'JOAO'), "
             "('45.985.371/0001-08', '01', '3M DO BRASIL LTDA', '3M DO BRASIL')");
    // The search lists clients that have a table, so both need one to be found.
    db->exec("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela) VALUES ('" + cpf + "', 'TABELA DE CLIENTE'), "
             "('45.985.371/0001-08', 'TABELA DE CLIENTE')");
    auto *t = abre();
    // Focus events reach a widget only while its window is the active one, and the rules tested
    // here hang on entering and leaving the text.
    QApplication::setActiveWindow(t);
    auto *por = t->findChild<QComboBox *>("ComboBox_PesquisarPor");
    auto *texto = t->findChild<ui::MaskEdit *>("Edit_Pesquisa");
    auto *pesquisar = t->findChild<QPushButton *>("BitBtn_Pesquisar");
    auto *grade = t->findChild<QTableView *>("DBGrid_Clientes");
    ClientDataSet *achados = t->ClientDataSet_PesquisarCliente;

    // Something must be there beforehand for the clearing to show.
    texto->setValue("SOBRA");
    texto->setFocus();
    EXPECT_EQ(texto->value(), "") << "entering clears the text";
    QTest::keyClicks(texto, "3m d");
    // A mouse click takes the focus from the text, so the leaving rule runs too. A plain click()
    // on the button would skip it.
    QTest::mouseClick(pesquisar, Qt::LeftButton);
    QApplication::processEvents();
    QApplication::setActiveWindow(t);   // back from the wait window
    EXPECT_TRUE(texto->editMask().isNull()) << "a name with digits takes no CPF mask";
    // Typed in small letters and kept in capitals.
    EXPECT_EQ(texto->value(), "3M D");
    ASSERT_EQ(achados->recordCount(), 1);
    EXPECT_EQ(achados->fieldByName("Fantasia")->asString().trimmed(), "3M DO BRASIL");
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join('|').toStdString();

    // a name too short is refused on leaving, and the text takes the focus back
    texto->setFocus();
    QTest::keyClicks(texto, "ME");
    // Moving to the grid is the way of leaving without pressing "Pesquisar".
    grade->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(sink.texts(), QStringList{"Para efetuar uma pesquisa, digite no minimo 3 ou mais caracteres!"});
    EXPECT_EQ(QApplication::focusWidget(), texto);
    // the button makes the check itself: one message, not one more for the leaving
    sink.clear();
    // The refusal left the focus in the text, so the typing goes on there.
    QTest::keyClicks(texto, "ME");
    QTest::mouseClick(pesquisar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(sink.texts(), QStringList{"Para efetuar uma pesquisa, digite no minimo 3 ou mais caracteres!"});

    // eleven digits in the CNPJ mask are a CPF once the field is left
    sink.clear();
    por->setCurrentText("CNPJ/CPF");
    texto->setFocus();
    // Entering with this kind chosen starts from the mask of a CNPJ. Whether the number is a CPF
    // is known only when the field is left.
    EXPECT_EQ(texto->editMask().source(), "99.999.999/9999-99;1;_");
    QTest::keyClicks(texto, "12345678901");
    QTest::mouseClick(pesquisar, Qt::LeftButton);
    QApplication::processEvents();
    QApplication::setActiveWindow(t);
    // Eleven digits were typed, so the mask has changed and the same digits are shown as a CPF.
    EXPECT_EQ(texto->editMask().source(), "999.999.999-99;1;_");
    EXPECT_EQ(texto->text(), cpf);
    ASSERT_EQ(achados->recordCount(), 1) << sink.texts().join('|').toStdString();
    EXPECT_EQ(t->TabelaSelecionada(), cpf);
    foto("TabelaCadastro_PesquisaCpf");
    texto->setFocus();
    EXPECT_EQ(texto->editMask().source(), "99.999.999/9999-99;1;_") << "entering again starts a CNPJ";
    EXPECT_TRUE(texto->editMask().isEmpty(texto->value()));

    // "Pesquisar" masks the kind's text by its digits even when the field was never left
    grade->setFocus();
    // Closes the earlier result, so that the row counted below can only come from a new search.
    achados->close();
    // Set while the grid has the focus, so neither the entering nor the leaving rule takes part.
    texto->setValue("12.345.678/901 -  ");
    pesquisar->click();
    EXPECT_EQ(texto->editMask().source(), "999.999.999-99;1;_");
    EXPECT_EQ(texto->text(), cpf);
    EXPECT_EQ(achados->recordCount(), 1);
}

// The route page's own controls: both view buttons open the view with its navigators, the
// long remark and the product chosen from its list are saved with the route.
TEST_F(TabelaCadastro, routePageViewButtonsRemarkAndProductList)
{
    db->exec("INSERT INTO ConhecimentoProduto VALUES ('00001', 'ALIMENTOS'), ('00002', 'MAQUINAS')");
    auto *t = abre();
    t->AbreTabelaDeFrete(kDemo);
    t->PageControl->setCurrentWidget(t->TabSheet_Rotas);
    QApplication::processEvents();
    ClientDataSet *r = t->ClientDataSet_TabelaDeFreteRota;
    // Starts from a known route, whose number is compared in the dialog and used for the query at
    // the end.
    clica(t, "SpeedButton_PrimeiraRota");
    const QString primeira = get(r, "Rota");

    // Both buttons have to lead to the same view, so the same steps are run for each.
    for (const char *nome : {"BitBtn_VisualizarRotas", "BitBtn_VisualizarTarifas"}) {
        SCOPED_TRACE(nome);
        QString vista;
        ui::ScopedModalRunner runner([&](QDialog &d) {
            // The title is copied out because the dialog is not available after the call. It stays
            // empty if no dialog opens.
            vista = d.windowTitle();
            clica(&d, "Nav_RotaUltimo");
            EXPECT_NE(get(r, "Rota"), primeira);
            clica(&d, "Nav_RotaPrimeiro");
            // The dialog moves the screen's own route dataset, so each navigator can be checked by
            // the current row.
            EXPECT_EQ(get(r, "Rota"), primeira);
            clica(&d, "Nav_RotaProximo");
            EXPECT_EQ(get(r, "Rota"), "00002");
            clica(&d, "Nav_RotaAnterior");
            EXPECT_EQ(get(r, "Rota"), primeira);
            ClientDataSet *b = t->ClientDataSet_TabelaDeFreteTarifa;
            clica(&d, "Nav_TarifaUltimo");
            // recNo counts from 1, so on the last bracket it equals the number of brackets.
            EXPECT_EQ(b->recNo(), b->recordCount());
            clica(&d, "Nav_TarifaPrimeiro");
            EXPECT_EQ(b->recNo(), 1);
            if (QString::fromLatin1(nome).endsWith("Rotas")) {
                d.resize(900, 400);
                d.grab().save(test::binDir() + "/shots/TabelaCadastro_VisualizarRotas.png");
            }
            return int(QDialog::Rejected);
        });
        clica(t, nome);
        EXPECT_EQ(runner.calls(), 1);
        EXPECT_EQ(vista, "Visualização de Rotas e Tarifas");
    }

    auto *produto = t->findChild<QComboBox *>("DBLookupComboBox_Produto");
    ASSERT_TRUE(produto);
    // every product of the catalogue, the demo's default "00000" included
    ASSERT_EQ(produto->count(), db->scalar("SELECT COUNT(*) FROM ConhecimentoProduto").toInt());
    const int maquinas = produto->findText("00002 - MAQUINAS");
    // findText gives -1 when the text is not in the list.
    ASSERT_GE(maquinas, 0);
    EXPECT_GE(produto->findText("00001 - ALIMENTOS"), 0);
    produto->setCurrentIndex(maquinas);
    // Changing the index by code does not emit activated(), which Qt keeps for a choice made by
    // the user, so the signal is sent by hand.
    emit produto->activated(maquinas);
    auto *memo = t->findChild<QPlainTextEdit *>("DBMemo_ObservacaoRota");
    ASSERT_TRUE(memo && memo->isVisibleTo(t));
    memo->setFocus();
    QTest::keyClicks(memo, "COLETA AGENDADA");
    // Confirms the route with the remark just typed. The action after it writes the whole table.
    clica(t, "SpeedButton_ConfirmaRota");
    t->findChild<QAction *>("ToolButton_Confirmar")->trigger();
    const QString onde = " FROM TabelaDeFreteRota WHERE Tabela='" + kDemo + "' AND Rota='" + primeira + "'";
    // The list shows code and name together, but only the code is stored.
    EXPECT_EQ(db->scalar("SELECT CodigoDoProduto" + onde).toString().trimmed(), "00002");
    EXPECT_EQ(db->scalar("SELECT ObservacaoRota" + onde).toString(), "COLETA AGENDADA");
    foto("TabelaCadastro_RotasProduto");
}

// The relationship dialog's navigators move over the relationships and their routes, its "✓"
// posts; the discount dialog has the same browse buttons.
TEST_F(TabelaCadastro, relationshipAndDiscountNavigatorsAsTheUserPressesThem)
{
    auto *t = abre();
    t->AbreTabelaDeFrete(kDemo);
    t->PageControl->setCurrentWidget(t->TabSheet_Rotas);
    QApplication::processEvents();
    ClientDataSet *rel = t->ClientDataSet_RelRota;
    ClientDataSet *itens = t->ClientDataSet_RelRotaItem;
    {
        ui::ScopedModalRunner runner([&](QDialog &d) {
            auto *rotas = d.findChild<QTableView *>("DBGrid_Rotas");
            clica(&d, "Nav_NovoRelacionamento");
            tecla(rotas, Qt::Key_Return);
            clica(&d, "Nav_NovoRelacionamento");
            // The dialog's grid shows the screen's route dataset, so moving that one chooses the
            // route Enter will relate: the first route goes into "001" and the last into "002".
            t->ClientDataSet_TabelaDeFreteRota->last();
            tecla(rotas, Qt::Key_Return);
            EXPECT_EQ(get(rel, "Chave"), "002");
            clica(&d, "Nav_RelacionamentoPrimeiro");
            EXPECT_EQ(get(rel, "Chave"), "001");
            // The items follow the current relationship, so after going back to "001" only its own
            // route is counted.
            EXPECT_EQ(itens->recordCount(), 1) << "the routes of the first relationship";
            clica(&d, "Nav_RelacionamentoUltimo");
            EXPECT_EQ(get(rel, "Chave"), "002");
            clica(&d, "Nav_RelacionamentoAnterior");
            EXPECT_EQ(get(rel, "Chave"), "001");
            clica(&d, "Nav_RelacionamentoProximo");
            EXPECT_EQ(get(rel, "Chave"), "002");
            t->ClientDataSet_TabelaDeFreteRota->first();
            tecla(rotas, Qt::Key_Return);   // one more route into "002"
            clica(&d, "Nav_ItemPrimeiro");
            // With two routes in "002", the four item buttons can be told apart by whether the
            // route shown changes.
            const QString rotaPrimeira = get(itens, "Rota");
            clica(&d, "Nav_ItemUltimo");
            EXPECT_NE(get(itens, "Rota"), rotaPrimeira);
            clica(&d, "Nav_ItemAnterior");
            EXPECT_EQ(get(itens, "Rota"), rotaPrimeira);
            clica(&d, "Nav_ItemProximo");
            EXPECT_NE(get(itens, "Rota"), rotaPrimeira);
            // Nothing is altered: the row is only put into editing, so that the button has
            // something to post.
            rel->edit();
            clica(&d, "Nav_GravaRelacionamento");
            EXPECT_FALSE(rel->isEditing());
            d.grab().save(test::binDir() + "/shots/TabelaCadastro_Relacionamento.png");
            return int(QDialog::Rejected);
        });
        clica(t, "BitBtn_Relacionamento");
        ASSERT_EQ(runner.calls(), 1);
    }
    t->findChild<QAction *>("ToolButton_Confirmar")->trigger();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRotaRelacionar WHERE Tabela='" + kDemo + "'"), 2);
    // One route in "001" and two in "002".
    EXPECT_EQ(conta("SELECT COUNT(*) FROM TabelaDeFreteRotaRelacionarItem WHERE Tabela='" + kDemo + "'"), 3);

    // a route that continues in a general table takes its discount in its own dialog
    ClientDataSet *r = t->ClientDataSet_TabelaDeFreteRota;
    r->first();
    // The kind goes first again, as writing it empties the key.
    poe(r, "AcessarOrigem", "TABELA GERAL");
    poe(r, "ChaveOrigem", "GERAL SP");
    clica(t, "SpeedButton_ConfirmaRota");
    {
        ui::ScopedModalRunner runner([&](QDialog &d) {
            // Checks only that the buttons exist. Those that matter for the result are pressed
            // below.
            for (const char *nome : {"Nav_Primeiro", "Nav_Anterior", "Nav_Proximo", "Nav_Ultimo", "Nav_Inserir", "Nav_Excluir", "Nav_Gravar"})
                EXPECT_TRUE(d.findChild<QPushButton *>(nome)) << nome;
            clica(&d, "Nav_Inserir");
            t->ClientDataSet_Desconto->fieldByName("FretePeso")->setValue(7.5);
            clica(&d, "Nav_Gravar");
            clica(&d, "Nav_Ultimo");
            clica(&d, "Nav_Primeiro");
            // There is one discount row, so going to the last and to the first must both end on
            // it.
            EXPECT_DOUBLE_EQ(t->ClientDataSet_Desconto->fieldByName("FretePeso")->asFloat(), 7.5);
            return int(QDialog::Rejected);
        });
        clica(t, "BitBtn_Desconto");
        ASSERT_EQ(runner.calls(), 1);
    }
    t->findChild<QAction *>("ToolButton_Confirmar")->trigger();
    EXPECT_DOUBLE_EQ(db->scalar("SELECT FretePeso FROM TabelaDeFreteRotaDesconto WHERE Tabela='" + kDemo + "'").toDouble(), 7.5);
}

// The copy dialog's key: entering clears it, eleven digits left there are a CPF.
TEST_F(TabelaCadastro, copyDialogKeyClearsOnEnteringAndTakesACpf)
{
    const QString cpf = QStringLiteral("123.456.789-01");
    db->exec("INSERT INTO CLIENTE (Cnpj, Filial, RazaoSocial) VALUES ('" + cpf + "', '01', 'JOAO CARRETO')");
    db->exec("INSERT INTO TabelaDeFrete (Tabela, TipoDeTabela) VALUES ('" + cpf + "', 'TABELA DE CLIENTE')");
    auto *t = abre();
    t->AbreTabelaDeFrete(kDemo);
    QString mostrado;
    // The lambda replaces the dialog's own loop, so it has to show and activate the window itself
    // before the focus can move.
    ui::ScopedModalRunner runner([&](QDialog &d) {
        d.show();
        QApplication::setActiveWindow(&d);
        auto *cnpj = d.findChild<ui::MaskEdit *>("MaskEdit_Cnpj");
        // A key is put in first, otherwise the clearing on entering could not be seen.
        cnpj->setValue(kDemo);
        cnpj->setFocus();
        EXPECT_TRUE(cnpj->editMask().isEmpty(cnpj->value())) << "entering clears the key";
        QTest::keyClicks(cnpj, "12345678901");
        // The click makes the focus leave the key, which is laid out as a CPF, and looks up the
        // client's name.
        QTest::mouseClick(d.findChild<QPushButton *>("BitBtn_Pesquisar"), Qt::LeftButton);
        // Kept in a local of the test, to be compared after the dialog has ended.
        mostrado = cnpj->text();
        EXPECT_EQ(d.findChild<QLabel *>("Label_RazaoSocial")->text(), "JOAO CARRETO");
        d.grab().save(test::binDir() + "/shots/TabelaCadastro_CopiarCpf.png");
        QTest::mouseClick(d.findChild<QPushButton *>("BitBtn_OK"), Qt::LeftButton);
        return d.result();
    });
    EXPECT_EQ(EscolheTabelaParaCopiar(*t), cpf);
    EXPECT_EQ(mostrado, cpf);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join('|').toStdString();
}

// A table whose validity is "000" is saved only from branch "01" or by a level "9" user, however
// the change was typed.
TEST_F(TabelaCadastro, validityZeroIsSavedOnlyByAdministrators)
{
    // The validity number is part of the key at each level, so the three tables are changed alike.
    // Changing one alone would cut the routes and brackets off from their validity.
    db->exec("UPDATE TabelaDeFreteVigencia SET Vigencia='000' WHERE Tabela='" + kDemo + "'");
    db->exec("UPDATE TabelaDeFreteRota SET Vigencia='000' WHERE Tabela='" + kDemo + "'");
    db->exec("UPDATE TabelaDeFreteTarifa SET Vigencia='000' WHERE Tabela='" + kDemo + "'");
    struct Caso { const char *filial, *nivel; bool grava; };
    // Either condition is enough: another branch with level 5 is refused, branch 01 passes with
    // the same level, and level 9 passes from another branch.
    for (const Caso &c : {Caso{"02", "5", false}, Caso{"01", "5", true}, Caso{"02", "9", true}}) {
        SCOPED_TRACE(std::string(c.filial) + "/" + c.nivel);
        shell::Config().Filial = QString::fromLatin1(c.filial);
        shell::Config().Nivel = QString::fromLatin1(c.nivel);
        auto *t = abre();
        t->AbreTabelaDeFrete(kDemo);
        ClientDataSet *b = t->ClientDataSet_TabelaDeFreteTarifa;
        // One more than the stored value, so that each round looks for a value of its own. After a
        // refused round the stored value is unchanged.
        const double novo = b->fieldByName("Valor")->asFloat() + 1;
        poe(b, "Valor", novo);   // as the bracket grid writes it
        b->post();
        sink.clear();
        // Saves with the key and not with a call to Confirmar, so the rule has to hold on this way
        // too.
        tecla(t->findChild<QWidget *>("DBGrid_Tarifa"), Qt::Key_F6);
        EXPECT_EQ(sink.texts().value(0), c.grava ? QString() : QStringLiteral("Esta tabela pode ser alterada somente por usuários Administradores"));
        // The message alone is not enough: the database must hold the new value just when saving
        // is allowed.
        EXPECT_EQ(db->scalar("SELECT COUNT(*) FROM TabelaDeFreteTarifa WHERE Tabela='" + kDemo + "' AND Valor=" + QString::number(novo)).toInt(),
                  c.grava ? 1 : 0);
    }
}

// "Deletar" takes the table selected in the search with every row that hangs from it.
TEST_F(TabelaCadastro, deletingATableLeavesNoRowOfItBehind)
{
    // Adds a relationship, a related route and a discount first, so that the side tables have rows
    // to lose.
    auto *t = abre();
    t->AbreTabelaDeFrete(kDemo);
    t->ClientDataSet_RelRota->append();
    t->ClientDataSet_RelRota->post();
    ASSERT_TRUE(RelacionaRotaAtual(*t));
    ASSERT_TRUE(NovoDesconto(*t));
    t->ClientDataSet_Desconto->post();
    ASSERT_TRUE(t->Confirmar());
    const QStringList tabelas = {"TabelaDeFrete", "TabelaDeFreteVigencia", "TabelaDeFreteRota", "TabelaDeFreteTarifa",
                                 "TabelaDeFreteRotaDesconto", "TabelaDeFreteRotaRelacionar", "TabelaDeFreteRotaRelacionarItem",
                                 "TabelaDeFreteDivisao"};
    // A table that was empty from the start would prove nothing by being empty at the end.
    for (const QString &tab : tabelas)
        ASSERT_GT(conta("SELECT COUNT(*) FROM " + tab + " WHERE Tabela='" + kDemo + "'"), 0) << tab.toStdString();

    // "Deletar" works on the row selected in the search, so the table has to be found there first.
    t->PageControl->setCurrentWidget(t->TabSheet_Pesquisar);
    t->findChild<QComboBox *>("ComboBox_PesquisarPor")->setCurrentText("CNPJ/CPF");
    t->findChild<ui::MaskEdit *>("Edit_Pesquisa")->setValue(kDemo);
    clica(t, "BitBtn_Pesquisar");
    sink.answerYes();
    t->findChild<QAction *>("ToolButton_Deletar")->trigger();
    EXPECT_EQ(sink.texts().last(), "Confirma a exclusão deste Tabela?");
    for (const QString &tab : tabelas)
        EXPECT_EQ(conta("SELECT COUNT(*) FROM " + tab + " WHERE Tabela='" + kDemo + "'"), 0) << tab.toStdString();
}

// Unit, operator and the two yes/no columns of a bracket are chosen from their lists; "UNI"
// only at one firm's head office.
TEST_F(TabelaCadastro, bracketColumnsOfferTheirLists)
{
    // "UNI" needs both the firm and branch 01. The second case has the right firm in another
    // branch and must not offer it.
    struct Caso { const char *firma, *filial; bool uni; };
    for (const Caso &c : {Caso{"DEMONSTRACAO", "01", false}, Caso{"CABRUNEL", "02", false}, Caso{"CABRUNEL", "01", true}}) {
        SCOPED_TRACE(std::string(c.firma) + " " + c.filial);
        // Set before the screen is opened, because the lists depend on it.
        shell::Config().NomeFantasia = QString::fromLatin1(c.firma);
        shell::Config().Filial = QString::fromLatin1(c.filial);
        auto *t = abre();
        auto *grade = t->findChild<QTableView *>("DBGrid_Tarifa");
        auto *m = static_cast<data::DataSetModel *>(grade->model());
        // Reads the choices by making the column's editor, as the grid would on editing. A column
        // without its own delegate, or with an editor that is not a list, gives an empty result.
        auto itens = [&](const char *coluna) {
            QStringList out;
            auto *d = grade->itemDelegateForColumn(m->columnOfField(QString::fromLatin1(coluna)));
            if (!d)
                return out;
            // The editor gets the viewport as its parent but is destroyed at the end of this call,
            // which also takes it off the parent. Otherwise one would pile up for each column
            // read.
            std::unique_ptr<QWidget> w(d->createEditor(grade->viewport(), QStyleOptionViewItem(), QModelIndex()));
            if (auto *cb = qobject_cast<QComboBox *>(w.get()))
                for (int i = 0; i < cb->count(); ++i)
                    out << cb->itemText(i);
            return out;
        };
        QStringList unidades = {"KG", "M3", "TON", "VLR", "VOL"};
        if (c.uni)
            unidades << "UNI";
        EXPECT_EQ(itens("UnidadeDeMedida"), unidades);
        EXPECT_EQ(itens("Operador"), QStringList({"=", "X"}));
        EXPECT_EQ(itens("TabelaMaisIcms"), QStringList({"SIM", "NAO"}));
        EXPECT_EQ(itens("ConsiderarMaiorValor"), QStringList({"SIM", "NAO"}));
    }
    // SetUp does not touch this field of the global configuration, so it is emptied here for the
    // tests that follow.
    shell::Config().NomeFantasia.clear();
}

// Tries the rules as plain functions, with no screen, server or fixture.
TEST(RegrasTabela, codesKeysAndRouteChecks)
{
    EXPECT_EQ(ProximoCodigo("", 5), "00001");
    // Blanks around the code are ignored and the width is kept: 9 + 1 fills up to 00010.
    EXPECT_EQ(ProximoCodigo("00009 ", 5), "00010");
    EXPECT_EQ(MaiorCodigo({"002", " 010", "009"}), "010");
    // A mask with no digit in it counts as no key at all.
    EXPECT_EQ(ChaveDaTabelaDigitada("  .   .   /    -  "), "");
    EXPECT_EQ(ChaveDaTabelaDigitada("12.345.678/901 -  "), "123.456.789-01");
    EXPECT_EQ(ChaveDaTabelaDigitada("61.234.567/0001-17"), "61.234.567/0001-17");
    EXPECT_EQ(VerificaRota("NAO ESPECIFICADO", "NAO ESPECIFICADO", "", ""), RecusaDaRota::Nenhuma);
    // A blank key is as good as none. Only a side marked "NAO ESPECIFICADO" may go without.
    EXPECT_EQ(VerificaRota("UF", "NAO ESPECIFICADO", " ", ""), RecusaDaRota::SemChaveOrigem);
    EXPECT_EQ(VerificaRota("UF", "UF", "SP", ""), RecusaDaRota::SemChaveDestino);
    EXPECT_EQ(VerificaRota("", "UF", "SP", "RJ"), RecusaDaRota::SemAcessoOrigem);

    EntradaDaChave e;
    e.tipo = "REGIOES";
    // List items hold a code, some blanks and a name. The code becomes the key and the rest the
    // product.
    e.regioes = "000123  GRANDE CAMPINAS";
    const ChaveDaRota k = MontaChaveDaRota(e);
    EXPECT_EQ(k.chave, "000123");
    EXPECT_EQ(k.produto, "GRANDE CAMPINAS");
    // The entry is used again with regioes still filled in. The kind decides which fields are
    // read, so the old region must not show up in the new key.
    e.tipo = "FILIAL DESTINO + REGIAO";
    e.filialDestino = "02  CPS";
    e.regiao = "NORTE   REGIAO NORTE";
    // Takes the code of each item, "02" and "NORTE", and joins them with one blank. This kind
    // leaves the route's product alone.
    EXPECT_EQ(MontaChaveDaRota(e).chave, "02 NORTE");
    EXPECT_FALSE(MontaChaveDaRota(e).produtoMuda);
}

} // namespace
