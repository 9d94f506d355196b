// The pickup query on the in-process server with the demo database: the searches with their
// messages, an order shown with its parties and bills, the reprint that records nothing and the
// map of the sender's address.
#include "appserver/db/Database.h"
#include "pickups/ColetaConsulta.h"
#include "pickups/ConsultasDaColetaConsulta.h"
#include "pickups/GoogleMapa.h"
#include "pickups/ImprimeOrdemDeColeta.h"
#include "pickups/Col.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/MessageSink.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/PaginaWeb.h"
#include "tests/support/FechaJanelas.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QPointer>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::pickups;

namespace {

// This sender has four orders in branch 02, two of them just outside the period of 1 to 10
// December, so one client serves the period, reprint and map tests.
const char *const kRemetente = "11.111.111/0001-11";
const char *const kDestinatario = "22.222.222/0001-22";
// The second of three clients whose names begin with TRANSP. It has an order in each branch, which
// makes it the one to pick in the look-up.
const char *const kBeta = "33.333.333/0002-33";

// Each test gets its own server fixture and the same clients and orders. Messages, opened
// addresses and map pages are recorded in members instead of reaching the desktop, so a test
// compares them as plain lists.
class ColetaConsultaTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session belongs to branch 01, which the screen offers as its first choice. The
        // orders under test are mostly in branch 02, so tests have to choose that branch before
        // they search.
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().Sigla = QStringLiteral("SPO");
        // These brokers are handed over as plain pointers into the server fixture, which dies with
        // the test; TearDown takes them back for that reason.
        DefineBrokerDaImpressaoDeColeta(coleta);
        shell::DefineBrokersDasConsultas(licenca, &f.broker(remote::identity::Comercial));
        // Stands in for the external browser: the address is noted and true reports it as opened.
        // The map test expects this list to stay empty.
        shell::setAbreEndereco([this](const QUrl &u) {
            abertas << u;
            return true;
        });
        // the map window's page: the address it is given, nothing loaded
        setFabricaDoNavegador([this](QWidget *pai, QString *, const std::function<void(const QString &)> &) -> QWidget * {
            // The window passed in as parent owns the page, so the page dies with the window and
            // the QPointer in the list then reads null.
            auto *v = new QWidget(pai);
            mapaInterno << v;
            return v;
        });
        cliente(kRemetente, "FLORES", "FLORES DISTRIBUIDORA LTDA", "CAMPINAS", "SP", "RUA", "DAS FLORES", "10", "13010-000");
        cliente(kDestinatario, "DESTINO", "DESTINO COMERCIO LTDA", "SANTOS", "SP", "AV", "ANA COSTA", "1", "11060-000");
        // Three names share the prefix TRANSP, so typing it is ambiguous and has to bring up the
        // look-up with three rows.
        cliente("33.333.333/0001-33", "ALFA", "TRANSPORTADORA ALFA LTDA", "JUNDIAI", "SP", "RUA", "A", "1", "13200-000");
        cliente(kBeta, "BETA", "TRANSPORTADORA BETA LTDA", "JUNDIAI", "SP", "RUA", "B", "2", "13200-000");
        cliente("33.333.333/0003-33", "GAMA", "TRANSPORTADORA GAMA LTDA", "JUNDIAI", "SP", "RUA", "C", "3", "13200-000");
        // This pair differs only at the underscore. Typing A_B finds one client if the underscore
        // is literal and two if it is a wildcard.
        cliente("44.444.444/0001-44", "AXB", "AXB COMERCIO", "ITU", "SP", "RUA", "D", "4", "13300-000");
        cliente("44.444.444/0002-44", "A_B", "A_B COMERCIO", "ITU", "SP", "RUA", "E", "5", "13300-000");
        // In branch 02 the orders 123 and 124 fall on the first and last day of the tested period,
        // 127 falls inside it, and 125 and 126 lie one day outside.
        ordem("02", "000000000123", "00000123", QDate(2026, 12, 1), kRemetente, "DESTINATÁRIO INFORMADO", kDestinatario);
        ordem("02", "000000000124", "00000124", QDate(2026, 12, 10), kRemetente, "CIDADE INFORMADA", "", "SOROCABA", "SP");
        ordem("02", "000000000125", "00000125", QDate(2026, 11, 30), kRemetente, "NÃO INFORMADO", "");
        ordem("02", "000000000126", "00000126", QDate(2026, 12, 11), kRemetente, "NÃO INFORMADO", "");
        ordem("02", "000000000127", "00000127", QDate(2026, 12, 5), kBeta, "NÃO INFORMADO", "");
        // Same number and control as the first order but in branch 01 and with another sender, so
        // a search or a load that ignored the branch would show itself.
        ordem("01", "000000000123", "00000123", QDate(2026, 12, 1), kBeta, "NÃO INFORMADO", "");
    }
    void TearDown() override
    {
        // The page factory and the address hook capture this fixture, so they are emptied before
        // its members are destroyed.
        setFabricaDoNavegador({});
        shell::setAbreEndereco({});
        shell::DefineBrokersDasConsultas(nullptr, nullptr);
        DefineBrokerDaImpressaoDeColeta(nullptr);
        LiberaForm_Col();
        // Map windows are top-level widgets and can outlive the screen that opened them. Leaving
        // one behind would let the next map test find the wrong window.
        test::fechaJanelas([](QWidget *w) { return qobject_cast<TForm_GoogleMapa *>(w) != nullptr; });
    }
    void cliente(const char *cnpj, const char *fantasia, const char *razao, const char *cidade, const char *uf, const char *tipo,
                 const char *endereco, const char *numero, const char *cep)
    {
        db->exec(QStringLiteral("INSERT INTO Cliente (Cnpj, Fantasia, RazaoSocial, Cidade, Uf, TipoDeEndereco, Endereco, Numero, Cep) "
                                "VALUES (:A, :B, :C, :D, :E, :F, :G, :H, :I)"),
                 {{"A", cnpj}, {"B", fantasia}, {"C", razao}, {"D", cidade}, {"E", uf}, {"F", tipo}, {"G", endereco}, {"H", numero},
                  {"I", cep}});
    }
    // Stores an order waiting for both pickup and printing. One date fills three columns: the
    // order date and the pickup date at midnight, and the order's date and time at 9:30. The
    // branch is used both as the entry branch and as the origin branch.
    void ordem(const char *filial, const char *controle, const char *numero, const QDate &pedido, const char *remetente,
               const char *cadastro, const char *destinatario, const char *cidade = "", const char *uf = "")
    {
        db->exec(QStringLiteral("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, PedidoDataHora, "
                                "DataParaColeta, CadastroDestinatario, CnpjRemetente, CnpjDestinatario, Cidade, Uf, SituacaoDaColeta, "
                                "SituacaoImpressao, Usuario) VALUES (:F, :C, '01', :F, :N, :P, :PH, :P, :K, :R, :D, :CI, :UF, "
                                "'AGUARDANDO COLETAR', 'AGUARDANDO IMPRESSAO', 'ANA')"),
                 {{"F", filial}, {"C", controle}, {"N", numero}, {"P", QDateTime(pedido, QTime(0, 0))},
                  {"PH", QDateTime(pedido, QTime(9, 30))}, {"K", QString::fromUtf8(cadastro)}, {"R", remetente},
                  {"D", QString::fromLatin1(destinatario).isEmpty() ? QVariant() : QVariant(QString::fromLatin1(destinatario))},
                  {"CI", cidade}, {"UF", uf}});
    }
    // Picks the branch by the code its text begins with, as in "02 CPS", and through the combo
    // box, so the screen reacts as it would to the clerk. With no match the choice stays as it
    // was.
    static void filial(TForm_ColetaConsulta &t, const char *codigo)
    {
        for (int i = 0; i < t.ComboBox_Filial->count(); ++i)
            if (t.ComboBox_Filial->itemText(i).startsWith(QLatin1String(codigo)))
                t.ComboBox_Filial->setCurrentIndex(i);
    }
    // Lists one field over the search result. A data set that is not open gives an empty list, so
    // an empty answer covers both a closed result and one without rows.
    static QStringList resultado(TForm_ColetaConsulta &t, const char *campo = "Coleta")
    {
        QStringList l;
        data::ClientDataSet *ds = t.ClientDataSet_Pesquisa;
        if (!ds->active())
            return l;
        ds->first();
        for (int i = 0; i < ds->recordCount(); ++i, ds->next())
            l << ds->fieldByName(QLatin1String(campo))->asString().trimmed();
        // The cursor goes back to the first row, so what a test does next starts from a known
        // order. Any earlier cursor position is lost.
        ds->first();
        return l;
    }
    // Reads the data set's current row, so the answer depends on where the cursor was left. The
    // value is trimmed because the expected texts carry no padding.
    static QString campo(data::ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString().trimmed(); }
    static void periodo(QDateEdit *a, QDateEdit *b, const QDate &de, const QDate &ate)
    {
        a->setDate(de);
        b->setDate(ate);
    }
    // Counts the history lines of the whole database, so a line written for another order would be
    // noticed too.
    int historicos() { return db->scalar(QStringLiteral("SELECT COUNT(*) FROM ColetaHistorico")).toInt(); }

    // Must stay declared ahead of the connection and the brokers below: their initialisers use it,
    // and members are destroyed in the reverse order.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *coleta = &f.broker(remote::identity::Coleta);
    remote::ConnectionBroker *licenca = &f.broker(remote::identity::Licenca);
    ui::RecordingMessageSink sink;
    QList<QUrl> abertas;
    // QPointer lets a test tell a page that still exists from one already destroyed with its
    // window.
    QList<QPointer<QWidget>> mapaInterno;
};

TEST_F(ColetaConsultaTela, branchChoiceAndNumberSearch)
{
    TForm_ColetaConsulta t(coleta, licenca);
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Consulta de Ordem de Coleta"));
    // A fatal check, because the texts of the first two entries are read next.
    ASSERT_GE(t.ComboBox_Filial->count(), 2);
    EXPECT_EQ(t.ComboBox_Filial->itemText(0).trimmed(), QStringLiteral("01 SPO"));
    EXPECT_EQ(t.ComboBox_Filial->itemText(1).trimmed(), QStringLiteral("02 CPS"));
    EXPECT_EQ(t.ComboBox_Pesquisar->currentText(), QString::fromUtf8("Núm da Coleta"));
    EXPECT_EQ(t.PageControl->count(), 5);

    filial(t, "02");
    // Three typed digits must become the stored eight: 123 is filled with zeros to 00000123, in
    // the box as well as in the search.
    t.Edit_Coleta->setText(QStringLiteral("123"));
    t.Button_PesquisarNumero->click();
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'/').toStdString();
    EXPECT_EQ(t.Edit_Coleta->text(), QStringLiteral("00000123"));
    EXPECT_EQ(resultado(t), QStringList{QStringLiteral("00000123")});
    // Number 00000123 exists in both branches, so this column is what proves that the chosen
    // branch was applied.
    EXPECT_EQ(resultado(t, "FilialLancamento"), QStringList{QStringLiteral("02")});
    // In a search by number the name shown is the sender's, although this order also has a
    // recipient client.
    EXPECT_EQ(resultado(t, "RazaoSocial"), QStringList{QStringLiteral("FLORES DISTRIBUIDORA LTDA")});

    t.Edit_Coleta->setText(QStringLiteral("999"));
    t.Button_PesquisarNumero->click();
    // The text ends with the chosen entry of the branch box, code and short name together.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Coleta não Encontrada na Filial 02 CPS")});
    // A search that finds nothing must also drop the row left by the search before it.
    EXPECT_TRUE(resultado(t).isEmpty());

    // a blank number searches nothing and says nothing
    sink.clear();
    t.Edit_Coleta->clear();
    t.Button_PesquisarNumero->click();
    EXPECT_TRUE(sink.texts().isEmpty());
}

TEST_F(ColetaConsultaTela, periodIncludesBothDays)
{
    TForm_ColetaConsulta t(coleta, licenca);
    filial(t, "02");
    t.ComboBox_Pesquisar->setCurrentIndex(TForm_ColetaConsulta::PorPeriodo);
    // The form is never shown, so isVisible would be false for every panel. isVisibleTo asks
    // whether the panel would appear if the form did.
    EXPECT_TRUE(t.Panel_Periodo->isVisibleTo(&t));
    EXPECT_FALSE(t.Panel_Numero->isVisibleTo(&t));
    periodo(t.DateEdit_Inicial, t.DateEdit_Final, QDate(2026, 12, 1), QDate(2026, 12, 10));
    t.Button_PesquisarPeriodo->click();
    // The expected rows follow the order number and not the date: 124 is from 10 December and
    // still comes before 127 from the 5th. Order 123 of branch 01 is also from the 1st and must
    // not add a second 00000123.
    EXPECT_EQ(resultado(t), (QStringList{"00000123", "00000124", "00000127"}));

    // The latest stored order is from 11 December, so a period starting on the 12th is empty.
    periodo(t.DateEdit_Inicial, t.DateEdit_Final, QDate(2026, 12, 12), QDate(2026, 12, 31));
    t.Button_PesquisarPeriodo->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Coletas não encontradas neste período")});
}

TEST_F(ColetaConsultaTela, clientByNameThroughTheLookUpAndLiteralWildcards)
{
    TForm_ColetaConsulta t(coleta, licenca);
    filial(t, "02");
    t.ComboBox_Pesquisar->setCurrentIndex(TForm_ColetaConsulta::RazaoSocialRem);
    EXPECT_TRUE(t.Panel_Cliente->isVisibleTo(&t));
    // The button's hint names the field that the chosen kind searches, and the look-up's title
    // further down uses the same words.
    EXPECT_EQ(t.SpeedButton_Cliente->toolTip(), QString::fromUtf8("Pesquisar por RAZÃO SOCIAL"));
    periodo(t.DateEdit_ClienteInicial, t.DateEdit_ClienteFinal, QDate(2026, 12, 1), QDate(2026, 12, 31));

    QStringList titulos;
    int linhas = 0;
    {
        // The runner plays the clerk: its function receives the modal dialog and its return value
        // becomes the dialog's result, so nothing waits for input.
        ui::ScopedModalRunner runner([&](QDialog &d) {
            auto *dlg = qobject_cast<shell::TForm_ClienteBasicoConsulta *>(&d);
            // Any dialog other than the client look-up is rejected, which leaves the title list
            // empty and makes the checks below fail.
            if (!dlg)
                return int(QDialog::Rejected);
            titulos << dlg->windowTitle();
            data::ClientDataSet *ds = dlg->ClientDataSet_Cliente;
            linhas = ds->recordCount();
            // Returning from inside the loop leaves the cursor on the wanted client, and the
            // screen takes the row under the cursor when the dialog is accepted.
            for (ds->first(); !ds->eof(); ds->next())
                if (ds->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed() == QLatin1String(kBeta))
                    return int(QDialog::Accepted);
            return int(QDialog::Rejected);
        });
        t.Edit_Cliente->setText(QStringLiteral("TRANSP"));
        // Called directly in place of moving the focus out of the box, which would need a visible,
        // active window.
        t.saiDoCliente();
        EXPECT_EQ(runner.calls(), 1);
    }
    EXPECT_EQ(titulos, QStringList{QString::fromUtf8("Consulta RAZÃO SOCIAL")});
    EXPECT_EQ(linhas, 3);
    EXPECT_EQ(t.Edit_Cliente->text(), QStringLiteral("TRANSPORTADORA BETA LTDA"));
    // The search works with the registration number kept here, while the box shows the name.
    EXPECT_EQ(t.cnpjEscolhido.trimmed(), QLatin1String(kBeta));
    t.Button_PesquisarCliente->click();
    // BETA also has an order in branch 01 within this period; the chosen branch keeps it out,
    // leaving 127 from 5 December.
    EXPECT_EQ(resultado(t), QStringList{QStringLiteral("00000127")});
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'/').toStdString();

    // "_" is a letter here: one client, taken without the look-up
    {
        // Would reject a dialog if one came up; the count of zero proves that none did.
        ui::ScopedModalRunner nenhum([](QDialog &) { return int(QDialog::Rejected); });
        t.Edit_Cliente->setText(QStringLiteral("A_B"));
        t.saiDoCliente();
        EXPECT_EQ(nenhum.calls(), 0);
    }
    EXPECT_EQ(t.cnpjEscolhido.trimmed(), QStringLiteral("44.444.444/0002-44"));
    // The box is completed with the full name: A_B was typed as the beginning of A_B COMERCIO.
    EXPECT_EQ(t.Edit_Cliente->text(), QStringLiteral("A_B COMERCIO"));
    t.Button_PesquisarCliente->click();
    // The client exists but has no order, so this message must differ from the one for a name that
    // matches no client.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Cliente não tem Movimento neste Período para Filial 02 CPS")});

    sink.clear();
    t.Edit_Cliente->setText(QStringLiteral("ZZZ"));
    t.saiDoCliente();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Cliente não encontrado")});

    // the recipient kinds search by the recipient
    sink.clear();
    t.ComboBox_Pesquisar->setCurrentIndex(TForm_ColetaConsulta::FantasiaDes);
    // The period is set again after the kind changes, so the search does not depend on what that
    // change leaves in the two dates.
    periodo(t.DateEdit_ClienteInicial, t.DateEdit_ClienteFinal, QDate(2026, 12, 1), QDate(2026, 12, 31));
    t.Edit_Cliente->setText(QStringLiteral("DEST"));
    t.saiDoCliente();
    EXPECT_EQ(t.Edit_Cliente->text(), QStringLiteral("DESTINO"));
    t.Button_PesquisarCliente->click();
    // Of the stored orders, 123 alone has a recipient client, so a search that still went by the
    // sender could not return it for DESTINO.
    EXPECT_EQ(resultado(t), QStringList{QStringLiteral("00000123")});
    // The same column now carries the recipient's name; in the search by number it carried the
    // sender's.
    EXPECT_EQ(resultado(t, "RazaoSocial"), QStringList{QStringLiteral("DESTINO COMERCIO LTDA")});
}

TEST_F(ColetaConsultaTela, showsAnOrderWithPartiesBillsAndHistory)
{
    // History, bill and contact are stored for order 123 only. The later step to order 124 can
    // then show whether the screen empties what it displayed before.
    db->exec(QStringLiteral("INSERT INTO ColetaHistorico (FilialLancamento, Controle, Sequencia, Usuario, Historico) "
                            "VALUES ('02', '000000000123', '001', 'ANA', 'ORDEM CRIADA')"));
    db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                            "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjDestinatario, FreteTotal) "
                            "VALUES ('02', '000000000900', '01', '02', '01', '1', '000456', :D, :C, 150.5)"),
             {{"D", QDateTime(QDate(2026, 12, 2), QTime(10, 0))}, {"C", kDestinatario}});
    // The link row joins the bill, branch 02 control 000000000900, to the order, branch 02 control
    // 000000000123. Without it the bill would not belong to any order.
    db->exec(QStringLiteral("INSERT INTO ConhecimentoColeta (FilialLancamento, Controle, FilialLancamentoColeta, ControleColeta, Coleta) "
                            "VALUES ('02', '000000000900', '02', '000000000123', '00000123')"));

    // Only the sender gets a contact, so the recipient's contact box has to come out empty.
    db->exec(QStringLiteral("INSERT INTO ClienteContato (Cnpj, TipoDeContato, Contato) VALUES (:C, 'COMERCIAL', 'MARTA')"),
             {{"C", kRemetente}});

    TForm_ColetaConsulta t(coleta, licenca);
    filial(t, "02");
    t.ComboBox_Pesquisar->setCurrentIndex(TForm_ColetaConsulta::PorPeriodo);
    periodo(t.DateEdit_Inicial, t.DateEdit_Final, QDate(2026, 12, 1), QDate(2026, 12, 10));
    t.Button_PesquisarPeriodo->click();
    // Fatal, because the next step moves to the third row.
    ASSERT_EQ(resultado(t).size(), 3);
    // Searching alone does not load an order; that takes a key press or a change of page.
    EXPECT_FALSE(t.temOrdem());

    // Enter in the result grid shows the row under the cursor
    t.ClientDataSet_Pesquisa->setRecNo(3);
    ui::pressKey(t.DBGrid_Coletas, Qt::Key_Return);
    ASSERT_TRUE(t.temOrdem());
    EXPECT_EQ(campo(t.ClientDataSet_Coleta, "Controle"), QStringLiteral("000000000127"));
    // Back to 123, so that the page change below has to load a different order from the one Enter
    // has just shown.
    t.ClientDataSet_Pesquisa->first();

    // leaving the search page shows the current row's order
    t.PageControl->setCurrentWidget(t.TabSheet_Dados);
    ASSERT_TRUE(t.temOrdem());
    EXPECT_EQ(campo(t.ClientDataSet_Coleta, "Controle"), QStringLiteral("000000000123"));
    EXPECT_EQ(campo(t.ClientDataSet_Remetente, "RazaoSocial"), QStringLiteral("FLORES DISTRIBUIDORA LTDA"));
    EXPECT_EQ(campo(t.ClientDataSet_Destinatario, "RazaoSocial"), QStringLiteral("DESTINO COMERCIO LTDA"));
    EXPECT_EQ(t.Edit_ContatoRemetente->text(), QStringLiteral("MARTA"));
    EXPECT_EQ(t.Edit_ContatoDestinatario->text(), QString());
    // This order was stored with a recipient client, so its panel replaces the one for a typed
    // city. Visibility is asked relative to the page because the page itself is not the current
    // one.
    EXPECT_TRUE(t.Panel_Destinatario->isVisibleTo(t.TabSheet_RemetenteDestinatario));
    EXPECT_FALSE(t.Panel_Cidade->isVisibleTo(t.TabSheet_RemetenteDestinatario));
    ASSERT_EQ(t.ClientDataSet_Conhecimento->recordCount(), 1);
    EXPECT_EQ(campo(t.ClientDataSet_Conhecimento, "Conhecimento"), QStringLiteral("000456"));
    EXPECT_DOUBLE_EQ(t.ClientDataSet_Conhecimento->fieldByName("FreteTotal")->asFloat(), 150.5);
    // The bill row holds just the recipient's registration number; the name has to be looked up
    // among the clients.
    EXPECT_EQ(campo(t.ClientDataSet_Conhecimento, "RazaoSocial"), QStringLiteral("DESTINO COMERCIO LTDA"));
    ASSERT_NE(t.DBGrid_Historico, nullptr);
    EXPECT_EQ(t.DBGrid_Historico->model()->rowCount(), 1);

    // F10 on the parties' page: the next order, typed city and no recipient client
    t.PageControl->setCurrentWidget(t.TabSheet_RemetenteDestinatario);
    // Moves from 123 to 124, which was stored with a city instead of a recipient client, so the
    // two panels must swap.
    t.ToolButton_Proximo->click();
    EXPECT_EQ(campo(t.ClientDataSet_Coleta, "Controle"), QStringLiteral("000000000124"));
    EXPECT_TRUE(t.Panel_Cidade->isVisibleTo(t.TabSheet_RemetenteDestinatario));
    EXPECT_FALSE(t.Panel_Destinatario->isVisibleTo(t.TabSheet_RemetenteDestinatario));
    // The recipient data set is closed, not left on DESTINO, which would show the previous order's
    // party under this one.
    EXPECT_FALSE(t.ClientDataSet_Destinatario->active());
    auto *cidade = t.Panel_Cidade->findChild<QLineEdit *>(QStringLiteral("DBEdit_Cidade"));
    auto *uf = t.Panel_Cidade->findChild<QLineEdit *>(QStringLiteral("DBEdit_Uf"));
    ASSERT_TRUE(cidade && uf);
    EXPECT_EQ(cidade->text().trimmed(), QStringLiteral("SOROCABA"));
    EXPECT_EQ(uf->text().trimmed(), QStringLiteral("SP"));
    EXPECT_EQ(t.Label_Destinatario->text(), QStringLiteral("Informar cidade destino"));
    // Bills and history are read again for the new order; the single lines of order 123 must be
    // gone.
    EXPECT_EQ(t.ClientDataSet_Conhecimento->recordCount(), 0);
    EXPECT_EQ(t.DBGrid_Historico->model()->rowCount(), 0);

    // Also puts the cursor back on order 123, whose key the delivery list at the end of this test
    // uses.
    t.ToolButton_Anterior->click();
    EXPECT_EQ(campo(t.ClientDataSet_Coleta, "Controle"), QStringLiteral("000000000123"));
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'/').toStdString();

    // help follows the page
    const std::pair<QWidget *, QString> topicos[] = {{t.TabSheet_Pesquisa, "Pesquisa"},
                                                     {t.TabSheet_RemetenteDestinatario, QString::fromUtf8("RemetenteDestinatário")},
                                                     {t.TabSheet_Dados, "DadosdaColeta"},
                                                     {t.TabSheet_Historico, "ConsultarOrdemDeColeta"}};
    for (const auto &[pagina, topico] : topicos) {
        t.PageControl->setCurrentWidget(pagina);
        EXPECT_EQ(t.topicoDeAjuda(), topico);
    }

    // the delivery lists that carried the current row's order, with their driver
    const QString filialDaOrdem = campo(t.ClientDataSet_Pesquisa, "FilialLancamento");
    const QString controleDaOrdem = campo(t.ClientDataSet_Pesquisa, "Controle");
    // One person is both driver and owner, so the grid's driver name and the owner label must both
    // be found through the same registration number.
    db->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('901.901.901-90', 'PEDRO MOTORISTA')"));
    db->exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Proprietario) "
                            "VALUES ('02', 'UNI', '00000042', :E, 'ABC1234', '901.901.901-90', '901.901.901-90')"),
             {{"E", QDateTime(QDate(2026, 12, 3), QTime(0, 0))}});
    db->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                            "VALUES ('02', 'UNI', '00000042', :F, :C)"),
             {{"F", filialDaOrdem}, {"C", controleDaOrdem}});
    sink.clear();
    // The rows are stored before the page is chosen for the first time, so the page change itself
    // has to load them.
    t.PageControl->setCurrentWidget(t.TabSheet_RelacaoDeEntrega);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'/').toStdString();
    ASSERT_EQ(t.ClientDataSet_Relacao->recordCount(), 1);
    EXPECT_EQ(campo(t.ClientDataSet_Relacao, "RelacaoDeEntrega"), QStringLiteral("00000042"));
    EXPECT_EQ(campo(t.ClientDataSet_Relacao, "NomeMotorista"), QStringLiteral("PEDRO MOTORISTA"));
    EXPECT_EQ(t.Label_Proprietario->text(), QString::fromUtf8("Proprietário: PEDRO MOTORISTA"));
}

TEST_F(ColetaConsultaTela, reprintRecordsNothingAndSaysWhyItCannotPrint)
{
    QStringList impressas;
    // The layout table is shared by the whole process. The call returns the layout it replaces,
    // which is kept and put back at the end of the test.
    const LayoutDeColeta antes = defineLayoutDeColeta(QStringLiteral("0001"), [&](TForm_Col &form, bool visualizar) {
        // Notes branch and control of the order given to the layout, with a V added for a preview.
        // The plain 02/000000000123 expected later therefore means a real print.
        impressas << form.ClientDataSet_ColetaImp->fieldByName("FilialLancamento")->asString().trimmed() + u'/' +
                         form.ClientDataSet_ColetaImp->fieldByName("Controle")->asString().trimmed() + (visualizar ? "V" : "");
        return true;
    });
    // Clears what the demo database brings, so that branch 02 is the one branch with a form and
    // series for pickup orders.
    db->exec(QStringLiteral("DELETE FROM FormularioSerieFilial WHERE TipoDeFormulario='COLETA'"));
    db->exec(QStringLiteral("INSERT INTO FormularioSerieFilial (Filial, Serie, TipoDeFormulario, CodigoDoFormulario) "
                            "VALUES ('02', '1', 'COLETA', '0001')"));
    TForm_ColetaConsulta t(coleta, licenca);

    // the session's branch has no series
    t.ToolButton_Imprimir->click();
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há um Formulário e Série Cadastrada para a Filial 01 SPO")});

    sink.clear();
    filial(t, "02");
    // Branch 02 has a series, so the check that was hidden behind the first refusal is now
    // reached.
    EXPECT_FALSE(t.Imprimir());
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há Coleta Selecionada para Impressão")});

    sink.clear();
    const int historicosAntes = historicos();
    t.Edit_Coleta->setText(QStringLiteral("123"));
    t.Button_PesquisarNumero->click();
    // Leaving the search page loads the order found; a search result alone gives nothing to print.
    t.PageControl->setCurrentWidget(t.TabSheet_Dados);
    EXPECT_TRUE(t.Imprimir());
    EXPECT_EQ(impressas, QStringList{QStringLiteral("02/000000000123")});
    // The order was stored as waiting to be printed and must still be, because a reprint does not
    // mark it.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT SituacaoImpressao FROM Coleta WHERE FilialLancamento='02' AND Controle='000000000123'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(historicos(), historicosAntes);
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'/').toStdString();

    // a failed print is said once, whether the layout said why or not
    struct Falha {
        const char *nome;
        std::function<bool()> layout;
        QString mensagem;
    } falhas[] = {
        {"silent", [] { return false; }, QString::fromUtf8("A impressão da coleta falhou.")},
        {"throws", []() -> bool { throw std::runtime_error("impressora desligada"); }, QStringLiteral("impressora desligada")},
    };
    for (const Falha &falha : falhas) {
        sink.clear();
        // Holding a reference to the loop's entry is enough: the next round or the line after the
        // loop replaces this layout before the entry goes away.
        defineLayoutDeColeta(QStringLiteral("0001"), [&falha](TForm_Col &, bool) { return falha.layout(); });
        EXPECT_FALSE(t.Imprimir()) << falha.nome;
        // Comparing the whole list also catches a message given twice, once by the layout's caller
        // and once by the screen.
        EXPECT_EQ(sink.texts(), QStringList{falha.mensagem}) << falha.nome;
    }
    // Without this the layout above, with its reference into this function, would stay registered
    // for later tests. The checks in this test are non-fatal, so a failed one does not skip this
    // line.
    defineLayoutDeColeta(QStringLiteral("0001"), antes);
}

TEST_F(ColetaConsultaTela, mapOfTheSendersAddress)
{
    TForm_ColetaConsulta t(coleta, licenca);
    t.ToolButton_Mapa->click();
    // The branch text follows the full stop directly, without a space.
    EXPECT_EQ(sink.texts(), QStringList{QString::fromUtf8("Não há Coleta para ser pesquisada o endereço no Google.01 SPO")});
    EXPECT_TRUE(abertas.isEmpty());

    sink.clear();
    filial(t, "02");
    t.Edit_Coleta->setText(QStringLiteral("123"));
    t.Button_PesquisarNumero->click();
    t.ToolButton_Mapa->click();
    // The map goes to the program's own window and not to the external browser.
    EXPECT_TRUE(abertas.isEmpty());
    ASSERT_EQ(mapaInterno.size(), 1);
    ASSERT_FALSE(mapaInterno[0].isNull());
    // The factory in SetUp never sets an address, so the value read from the page's property must
    // have been put there by the map window.
    const QUrl pagina = mapaInterno[0]->property("url").toUrl();
    EXPECT_EQ(pagina.path(), QStringLiteral("/maps"));
    // The query text is city, state, street and postal code joined by commas; the street is itself
    // made of type, name and number, here RUA, DAS FLORES and 10. It is decoded fully because
    // spaces and accents travel encoded in an address.
    EXPECT_EQ(QUrlQuery(pagina).queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded),
              QStringLiteral("CAMPINAS,SP,RUA DAS FLORES 10,13010-000"));
    TForm_GoogleMapa *mapa = nullptr;
    // The screen gives no access to the map window, so it is searched for among the application's
    // top-level widgets.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<TForm_GoogleMapa *>(w))
            mapa = m;
    ASSERT_NE(mapa, nullptr);
    EXPECT_EQ(mapa->Panel_Titulo->text(), QStringLiteral("ORDEM DE COLETA"));
    EXPECT_EQ(mapa->Edit_Documento->text(), QStringLiteral("00000123"));
    EXPECT_EQ(mapa->Edit_RazaoSocial->text(), QStringLiteral("FLORES DISTRIBUIDORA LTDA"));
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'/').toStdString();
}

TEST_F(ColetaConsultaTela, everyNamedStatementPrepares)
{
    // Each parameter is replaced by the word NULL, so the statement runs without binding anything.
    // Wrong table or column names still fail, while the rows returned do not matter.
    for (const char *sql : consulta::TodasDaColetaConsulta)
        EXPECT_NO_THROW(db->query(QString::fromUtf8(sql).replace(QRegularExpression(QStringLiteral(":(\\w+)")), QStringLiteral("NULL"))))
            << sql;
}

} // namespace
