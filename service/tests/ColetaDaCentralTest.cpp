// The pickup order edited in the service centre, offscreen over the in-process server with the
// demo: a new order's values and the server's numbers, a CPF typed into the CNPJ mask, blocked
// parties and where the focus goes, the observation lines' numbers and their refusals, the line
// of an edit after print, a company refused as driver, printing twice and a print that fails.
#include "pickups/Col.h"
#include "pickups/ImprimeOrdemDeColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "service/CentralDeAtendimento.h"
#include "service/ColetaDaCentral.h"
#include "service/EdicaoDeColeta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace coleta_da_central {

using namespace cv;
using data::Param;
using service::AreaDaCentral;
using service::ColetaDaCentral;
using service::TForm_CentralDeAtendimento;
namespace ed = cv::service::edicao;

// Decodes the literals as UTF-8, which the accented messages and column values compared below
// need.
QString s(const char *t) { return QString::fromUtf8(t); }

// The rules in this group are plain functions, so they run without a server, a database or a
// screen.
TEST(EdicaoDeColetaRegras, aNewOrderTakesOnlyTheCentresColumnsAndLeavesTheNumbersToTheServer)
{
    // The time has hours, minutes and seconds so that the checks can tell a column that keeps the
    // full moment from one that keeps only the day.
    pickups::cadastro::OrigemDaNovaColeta o{s("01"), s("01"), s("01"), s("ANA"), s("UNI"), QDate(2026, 12, 17),
                                            QDateTime(QDate(2026, 12, 17), QTime(9, 30, 15))};
    QMap<QString, QVariant> v;
    // Put in a map so that the checks do not depend on the order in which the function lists its
    // columns.
    for (const auto &[k, valor] : ed::valoresDaNovaColeta(o))
        v.insert(k, valor);
    EXPECT_EQ(v.value(s("RetirarAte")).toString(), s("18:00"));
    EXPECT_EQ(v.value(s("CifFob")).toString(), s("CIF"));
    EXPECT_EQ(v.value(s("ColetaAutomatica")).toString(), s("NAO"));
    EXPECT_EQ(v.value(s("SituacaoImpressao")).toString(), s("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(v.value(s("CadastroDestinatario")).toString(), s("DESTINATÁRIO INFORMADO"));
    EXPECT_EQ(v.value(s("PedidoDataHora")).toDateTime(), o.dataHoraDoServidor);
    // The pickup is due on a day, so 09:30:15 is dropped to midnight, while the time of the
    // request above keeps it.
    EXPECT_EQ(v.value(s("DataParaColeta")).toDateTime(), QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
    EXPECT_EQ(v.value(s("SerieDaColeta")).toString(), s("UNI"));
    // no time-of-day digits: the server numbers both
    EXPECT_TRUE(v.contains(s("Controle")) && v.value(s("Controle")).toString().isEmpty());
    // Both halves are needed: value() also gives an empty text for a column that is absent, and
    // the column has to be there and empty.
    EXPECT_TRUE(v.contains(s("Coleta")) && v.value(s("Coleta")).toString().isEmpty());
    for (const char *doCadastro : {"RetirarDas", "Almoco", "CobrarTarifaDeColeta", "TarifaDeColeta"})
        EXPECT_FALSE(v.contains(s(doCadastro))) << doCadastro;
}

// One function turns what was typed into the text to show, the query's parameters and whether the
// box must change to the CPF mask.
TEST(EdicaoDeColetaRegras, thePartyReadByKind)
{
    // In the first case the CNPJ mask holds only eleven digits, 12345678909, so they are regrouped
    // as 123.456.789-09. In a name, typed % and _ are escaped and one % is added at the end:
    // "50%_A" becomes "50\%\_A%" and finds names that begin with exactly that. A telephone is
    // trimmed for the query but shown as typed, and takes the kind of contact as a second
    // parameter.
    const struct {
        ed::BuscaDaCentral busca;
        const char *digitado, *texto;
        QList<std::pair<QString, QVariant>> parametros;
        bool cpf;
    } casos[] = {
        {ed::BuscaDaCentral::Cnpj, "12.345.678/909 -  ", "123.456.789-09", {{s("Cnpj"), s("123.456.789-09")}}, true},
        {ed::BuscaDaCentral::Cnpj, "61.234.567/0001-17", "61.234.567/0001-17", {{s("Cnpj"), s("61.234.567/0001-17")}}, false},
        {ed::BuscaDaCentral::Fantasia, "50%_A", "50%_A", {{s("Fantasia"), s("50\\%\\_A%")}}, false},
        {ed::BuscaDaCentral::RazaoSocial, "ACME", "ACME", {{s("RazaoSocial"), s("ACME%")}}, false},
        {ed::BuscaDaCentral::Telefone, " (19)3232-4545 ", " (19)3232-4545 ",
         {{s("Telefone"), s("(19)3232-4545")}, {s("P1"), s("TELEFONE DE COLETA")}}, false},
    };
    for (const auto &c : casos) {
        const ed::LeituraDaParte l = ed::leituraDaParte(c.busca, s(c.digitado));
        EXPECT_EQ(l.texto, s(c.texto)) << c.digitado;
        EXPECT_EQ(l.parametros, c.parametros) << c.digitado;
        EXPECT_EQ(l.mascaraDeCpf, c.cpf) << c.digitado;
    }
}

// Covers the line numbers, the text of the after-print line, the choice of a driver and the
// situations that close an order.
TEST(EdicaoDeColetaRegras, linesDriversAndSituations)
{
    // With no line yet the numbering starts at 001. The number keeps three digits as it grows, so
    // 099 is followed by 100.
    EXPECT_EQ(ed::proximaLinhaDeObservacao(QString()), s("001"));
    EXPECT_EQ(ed::proximaLinhaDeObservacao(s("003")), s("004"));
    EXPECT_EQ(ed::proximaLinhaDeObservacao(s("099")), s("100"));
    // The line stops at the minutes: 08:05:59 is written as 08:05, cut and not rounded up.
    EXPECT_EQ(ed::linhaAposImpressao(QDateTime(QDate(2026, 12, 7), QTime(8, 5, 59)), s("ANA")),
              s("COLETA ALTERADA APOS IMPRESSAO 07/12/2026 08:05 POR: ANA"));
    // A driver is a person, so a company's CNPJ gives the refusal text, and a CPF gives no value,
    // which means accepted.
    EXPECT_EQ(ed::recusaDoMotorista(s("11.222.333/0001-81")), std::optional<QString>(s("Este Registro não é válido para Motorista")));
    EXPECT_EQ(ed::recusaDoMotorista(s("123.456.789-09")), std::nullopt);
    // The mask depends only on the form of the number, so a number refused as driver still gets
    // its proper mask.
    EXPECT_EQ(ed::mascaraDoMotorista(s("11.222.333/0001-81")), s(ui::masks::Cnpj));
    EXPECT_EQ(ed::mascaraDoMotorista(s("123.456.789-09")), s(ui::masks::Cpf));
    // An empty warning means that the order can be changed; each closed situation has a text of
    // its own.
    const std::pair<const char *, const char *> situacoes[] = {
        {"AGUARDANDO COLETAR", ""},
        {"COLETA EFETUADA", "Atenção! A coleta não pode mais ser alterada, pois já foi baixada!"},
        {"CANCELADA", "Atenção! A coleta não pode mais ser alterada, pois está cancelada!"}};
    for (const auto &[situacao, aviso] : situacoes)
        EXPECT_EQ(ed::coletaPodeSerAlterada(s(situacao)), s(aviso)) << situacao;
    // An order with no situation yet, such as one still being typed, accepts changes to its lines.
    EXPECT_TRUE(ed::observacaoPodeMudar(QString()));
    EXPECT_FALSE(ed::observacaoPodeMudar(s("COLETA EFETUADA")));
}

// The screen is opened in SetUp for each test, and the tests work on the pickup part found inside
// it. They change orders through that part and read the outcome from the database over a separate
// connection, so what was stored is checked apart from what is shown.
class ColetaNaCentral : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        // The server's clock stands at 09:30 today, so the times it stores can be compared
        // exactly.
        f->setClock(QDateTime(QDate::currentDate(), QTime(9, 30)));
        // A direct connection to the same database, used to prepare rows and to read what was
        // really stored.
        c = f->connection();
        auto &cfg = shell::Config();
        cfg.Login = s("MASTER");
        cfg.Filial = s("01");
        cfg.Nivel = s("9");
        cfg.AceitaCnpjErrado = s("SIM");
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        shell::TdmConexao &m = shell::dmConexao();
        for (auto [b, id] : {std::pair{m.ConnectionBroker_Licenca, &remote::identity::Licenca},
                             std::pair{m.ConnectionBroker_Coleta, &remote::identity::Coleta},
                             std::pair{m.ConnectionBroker_Operacional, &remote::identity::Operacional},
                             std::pair{m.ConnectionBroker_Faturamento, &remote::identity::Faturamento}})
            b->setConnection(&f->socket(*id));
        // The printing code keeps its own broker, apart from those passed to the screen, so it is
        // set here and cleared again in TearDown.
        pickups::DefineBrokerDaImpressaoDeColeta(&f->broker(remote::identity::Coleta));
        // Printed text is counted and reported as a success without reaching a printer. The former
        // hook is kept, because it is shared by the whole process and TearDown has to put it back.
        saidaAntes = print::setTextOutputHook([this](const print::TextDocument &) {
            ++impressos;
            return true;
        });
        tela = std::make_unique<TForm_CentralDeAtendimento>(&f->broker(remote::identity::Coleta), &f->broker(remote::identity::Operacional),
                                                            &f->broker(remote::identity::Licenca),
                                                            &f->broker(remote::identity::Faturamento));
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->show();
        // Lets the events queued by show() run before the tests start to move the focus and press
        // buttons.
        QCoreApplication::processEvents();
        // The pickup part belongs to the screen, so this pointer is valid only as long as the
        // screen is.
        col = tela->findChild<ColetaDaCentral *>();
        // A failed assertion in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(col, nullptr);
    }
    // Undone in the order of use: the screen first, then the print form and its broker, then the
    // hooks. The connection handle is released before the server that gave it.
    void TearDown() override
    {
        tela.reset();
        pickups::LiberaForm_Col();
        pickups::DefineBrokerDaImpressaoDeColeta(nullptr);
        print::setTextOutputHook(saidaAntes);
        ui::setModalRunner({});
        c = {};
        f.reset();
    }
    // The demo order announcing that invoice, loaded as a move of the pickup result loads it.
    void carrega(const char *nota)
    {
        // The tests name a demo order by its invoice number; the control number that identifies it
        // is looked up in the database.
        const QString controle = c->scalar(s("Select Controle From Coleta where FilialLancamento='01' and NotaFiscal=:N"), {Param{s("N"), s(nota)}})
                                     .toString();
        tela->CheckBox_ColetaUsarPeriodo->setChecked(false);
        // A failed assertion leaves only this helper, not the test that called it, so its failure
        // should be read before any that follow.
        ASSERT_TRUE(tela->pesquisa(AreaDaCentral::Coleta));
        // The move itself loads the order into the editing part; the next line confirms that it
        // followed.
        ASSERT_TRUE(tela->ClientDataSet_ColetaConsulta->locate(s("Controle"), controle)) << nota;
        ASSERT_EQ(col->ClientDataSet_Coleta->fieldByName(s("Controle"))->asString(), controle);
    }
    // Reads the order being edited, not the stored one, and trims it so that padded columns
    // compare with plain text.
    QString campo(const char *nome) const { return col->ClientDataSet_Coleta->fieldByName(s(nome))->asString().trimmed(); }
    // Starts an order and enters a sender as a user would. The mask is set before the value so
    // that the number is taken as a CNPJ, and leaving the box is what starts the look-up.
    void novaComRemetente(const char *cnpj)
    {
        tela->Button_Novo->click();
        col->MaskEdit_Remetente->setEditMask(s(ui::masks::Cnpj));
        col->MaskEdit_Remetente->setValue(s(cnpj));
        col->saiDoRemetente();
    }
    // Read from the database in the order written, so that the sequence of events can be compared
    // as well as their texts.
    QStringList historico(const QString &controle)
    {
        QStringList l;
        for (const data::Row &r : c->query(s("Select Historico From ColetaHistorico where FilialLancamento='01' and Controle=:C Order By Sequencia"),
                                           {Param{s("C"), controle}})
                                      .rows)
            l << r.value(0).toString().trimmed();
        return l;
    }
    // Counts by the fixed beginning of the line, since the date, the time and the user after it
    // vary.
    int linhasAposImpressao(const QString &controle)
    {
        return c->scalar(s("Select Count(*) From ColetaObservacao where FilialLancamento='01' and Controle=:C and Observacao like "
                           "'COLETA ALTERADA APOS IMPRESSAO %'"),
                         {Param{s("C"), controle}})
            .toInt();
    }

    // Declared before the server fixture so that it outlives the server that uses it.
    test::BancoDoTeste banco{"cvcolc_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    std::unique_ptr<TForm_CentralDeAtendimento> tela;
    ColetaDaCentral *col = nullptr;
    print::TextOutputHook saidaAntes;
    // How many text documents have reached the print hook in this test.
    int impressos = 0;
};

// Follows an order from the new button to the database: the sender's look-up, the buttons' states,
// the save and the contact registered along with it.
TEST_F(ColetaNaCentral, aNewOrderIsSavedWithTheServersNumbersAndTheSendersTelephone)
{
    ui::RecordingMessageSink sink;
    novaComRemetente("61.234.567/0001-17");
    EXPECT_TRUE(col->editando());
    EXPECT_FALSE(tela->Button_Novo->isEnabled());
    EXPECT_TRUE(tela->Button_Salvar->isEnabled());
    EXPECT_EQ(col->ComboBox_Destino->currentText(), s("NÃO INFORMADO"));
    EXPECT_EQ(campo("CadastroDestinatario"), s("DESTINATÁRIO INFORMADO"));
    EXPECT_EQ(campo("CnpjRemetente"), s("61.234.567/0001-17"));
    EXPECT_EQ(col->ClientDataSet_Coleta->fieldByName(s("Pedido"))->asDateTime().date(), QDate::currentDate());
    // This telephone and the person below are to become a contact of the sender when the order is
    // saved; the last check looks for them.
    col->ClientDataSet_Coleta->fieldByName(s("TelefoneRemetente"))->setValue(s("(11)4000-8515"));
    col->ClientDataSet_Coleta->fieldByName(s("Pessoa"))->setValue(s("ANA"));
    ASSERT_TRUE(col->Salvar()) << sink.texts().join(u'|').toStdString();
    EXPECT_FALSE(col->editando());
    EXPECT_TRUE(tela->Button_Novo->isEnabled());
    // The numbers come from the server and depend on what is already stored, so only their widths
    // are checked: 12 digits for the control and 8 for the pickup.
    EXPECT_EQ(campo("Controle").size(), 12);
    EXPECT_EQ(campo("Coleta").size(), 8);
    EXPECT_EQ(campo("SituacaoDaColeta"), s("AGUARDANDO COLETAR"));
    // The sender's telephone is stored under the kind of contact for pickups, with the order's
    // Pessoa as its name.
    EXPECT_EQ(c->scalar(s("Select Nome From CLIENTECONTATO where Cnpj='61.234.567/0001-17' and TipoDeContato='TELEFONE DE COLETA' "
                          "and Contato='(11)4000-8515'"))
                  .toString()
                  .trimmed(),
              s("ANA"));
}

// A person's number typed while the CNPJ mask is on must be recognised by its digits and searched
// in CPF form.
TEST_F(ColetaNaCentral, elevenDigitsInTheCnpjMaskAreLookedUpAsACpf)
{
    // The client is stored under the formatted CPF, so a search with the digits as the CNPJ mask
    // groups them would not find it.
    c->exec(s("Insert Into CLIENTE (Cnpj, RazaoSocial, Fantasia, Cidade, Uf) Values ('906.997.356-10', 'JOSE DA CENTRAL', 'JOSE', 'CAMPINAS', 'SP')"));
    ui::RecordingMessageSink sink;
    tela->Button_Novo->click();
    col->MaskEdit_Remetente->setEditMask(s(ui::masks::Cnpj));
    // Typed key by key, so the digits pass through the mask as they do for a user and fill only
    // its first eleven places.
    QTest::keyClicks(col->MaskEdit_Remetente, s("90699735610"));
    col->saiDoRemetente();
    EXPECT_EQ(campo("CnpjRemetente"), s("906.997.356-10")) << sink.texts().join(u'|').toStdString();
    // The box has to show the regrouped number too, not just the column.
    EXPECT_EQ(col->MaskEdit_Remetente->value(), s("906.997.356-10"));
    // The city can only come from the client's record, which shows that the look-up found it.
    EXPECT_EQ(campo("CidadeRemetente"), s("CAMPINAS"));
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
}

// A blocked client is refused both as sender and as recipient, and the focus must end where the
// number can be corrected.
TEST_F(ColetaNaCentral, aBlockedPartyStopsWithTheFocusOnItsBox)
{
    c->exec(s("Update CLIENTE set ClienteBloqueado='SIM' where Cnpj='61.234.567/0001-17'"));
    ui::RecordingMessageSink sink;
    tela->Button_Novo->click();
    // The focus is first put elsewhere, so finding it on the sender's box later proves that the
    // refusal moved it.
    col->DBEdit_Pessoa->setFocus();
    col->MaskEdit_Remetente->setEditMask(s(ui::masks::Cnpj));
    col->MaskEdit_Remetente->setValue(s("61.234.567/0001-17"));
    col->saiDoRemetente();
    EXPECT_EQ(sink.texts(), QStringList{s("Cliente Bloqueado por Restrição Financeira.")});
    // The window's own focus widget is asked for, since this works even when the offscreen window
    // is not the active one.
    EXPECT_EQ(tela->focusWidget(), col->MaskEdit_Remetente);
    EXPECT_TRUE(campo("CnpjRemetente").isEmpty());

    // the recipient likewise; one not blocked moves on to the tab's arrow
    sink.clear();
    col->ComboBox_Destino->setCurrentIndex(0);
    // Called by hand after the index is set, because a combo box does not send its activated
    // signal for a change made in code.
    col->escolheDestino(0);
    // The blocked party goes first and the accepted one second, so the second also shows that a
    // refusal does not stop a later entry.
    for (const auto &[cnpj, bloqueado] : {std::pair{"61.234.567/0001-17", true}, std::pair{"77.889.900/0001-66", false}}) {
        col->DBEdit_Pessoa->setFocus();
        col->MaskEdit_Destinatario->setEditMask(s(ui::masks::Cnpj));
        col->MaskEdit_Destinatario->setValue(s(cnpj));
        col->saiDoDestinatario();
        // The cast gives both branches of the condition one pointer type; the two widgets are of
        // different classes.
        EXPECT_EQ(tela->focusWidget(), bloqueado ? static_cast<QWidget *>(col->MaskEdit_Destinatario) : col->SpeedButton_Destinatario) << cnpj;
        EXPECT_EQ(campo("CnpjDestinatario"), bloqueado ? QString() : s(cnpj));
    }
    // The sink was emptied before the recipients, so this single message belongs to the blocked
    // one and the other raised none.
    EXPECT_EQ(sink.texts(), QStringList{s("Cliente Bloqueado por Restrição Financeira.")});
}

// Follows the way from a search without result to a client registered and used at once.
TEST_F(ColetaNaCentral, aSenderNotFoundIsRegisteredThroughThePickupClientDialog)
{
    ui::RecordingMessageSink sink;
    // Accepts the offer to register the sender; with a refusal the dialog would not be reached.
    sink.answerYes();
    QStringList chamada;
    // Takes the dialog's place: it keeps the arguments for checking and answers with a client
    // already in the demo, whose data the order must then take up.
    col->cadastraClienteDaColeta = [&](const QString &modo, const QString &t, const QString &contato, const QString &titulo, const QString &tipo) {
        chamada = {modo, t, contato, titulo, tipo};
        return s("77.889.900/0001-66");
    };
    tela->Button_Novo->click();
    col->ComboBox_PesquisaRemetente->setCurrentIndex(int(ed::BuscaDaCentral::Fantasia));
    // A name is free text, so the box must have no mask when one is typed.
    col->MaskEdit_Remetente->setEditMask(QString());
    col->MaskEdit_Remetente->setValue(s("NINGUEM%"));
    col->saiDoRemetente();
    EXPECT_EQ(sink.texts(), QStringList{s("Remetente não encontrado, Incluir agora ?")});
    // The typed text goes to the dialog as it is, with its %, and not in the escaped form made for
    // the query. The last argument tells which kind of search it came from.
    EXPECT_EQ(chamada, (QStringList{s("Inclusão"), s("NINGUEM%"), s("TELEFONE DE COLETA"), s("Inclusão de Remetente"), s("FANTASIA")}));
    EXPECT_EQ(campo("CnpjRemetente"), s("77.889.900/0001-66"));
    // the pickup address wins over the main one, the pickup telephone comes along
    EXPECT_EQ(campo("EnderecoRemetente"), s("ANDRADE NEVES"));
    EXPECT_EQ(campo("TelefoneRemetente"), s("(19)3232-4545"));
}

// Each new line takes the number after the last one present, even while none of them has been
// saved.
TEST_F(ColetaNaCentral, observationLinesAreNumberedAfterTheLast)
{
    ui::RecordingMessageSink sink;
    novaComRemetente("61.234.567/0001-17");
    data::ClientDataSet *obs = col->ClientDataSet_ColetaObservacao;
    QStringList linhas;
    for (int i = 0; i < 4; ++i) {
        col->novaObservacao();
        obs->fieldByName(s("Observacao"))->setValue(s("LINHA %1").arg(i));
        // Posted before the next line is started, so that its number counts as the last one.
        obs->post();
        linhas << obs->fieldByName(s("Linha"))->asString();
    }
    EXPECT_EQ(linhas, (QStringList{s("001"), s("002"), s("003"), s("004")}));
    ASSERT_TRUE(col->Salvar()) << sink.texts().join(u'|').toStdString();
    // The numbers are text of equal width, so the database's text maximum is also the highest
    // number.
    EXPECT_EQ(c->scalar(s("Select Max(Linha) From ColetaObservacao where Controle=:C"), {Param{s("C"), campo("Controle")}}).toString(),
              s("004"));

    // Delete asks and stores the removal at once
    obs->first();
    sink.answerYes();
    // The key is sent straight to the grid, so the test does not depend on which widget has the
    // focus.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(col->DBGrid_Observacao, &del);
    EXPECT_EQ(sink.texts().last(), s("Deseja excluir esta linha de Observação?"));
    // Four lines less one, read from the database with no further save: the deletion does not wait
    // for the order's own.
    EXPECT_EQ(c->scalar(s("Select Count(*) From ColetaObservacao where Controle=:C"), {Param{s("C"), campo("Controle")}}).toInt(), 3);
}

// Two guards are checked: the grid's keys, with a warning for each situation, and the dataset
// itself, for changes that arrive by another way.
TEST_F(ColetaNaCentral, anOrderCollectedOrCancelledRefusesEveryKeyOfItsLines)
{
    const std::pair<const char *, const char *> casos[] = {
        {"00001003", "Atenção! A coleta não pode mais ser alterada, pois já foi baixada!"},
        {"00001004", "Atenção! A coleta não pode mais ser alterada, pois está cancelada!"}};
    for (const auto &[numero, aviso] : casos) {
        carrega(numero);
        // A new sink in each round keeps the messages of one order from being counted for the
        // next.
        ui::RecordingMessageSink sink;
        // Were the deletion asked about by mistake, it would be accepted, and both the extra
        // question and the missing line would show below.
        sink.answerYes();
        const int antes = col->ClientDataSet_ColetaObservacao->recordCount();
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(col->DBGrid_Observacao, &del);
        EXPECT_EQ(sink.texts(), QStringList{s(aviso)}) << numero;
        EXPECT_EQ(col->ClientDataSet_ColetaObservacao->recordCount(), antes) << numero;
        // an edit that does not come through the keys is refused too
        sink.clear();
        // The dataset stops the edit by throwing after it has shown its message, so a caller must
        // expect the exception and not a return value.
        EXPECT_THROW(col->ClientDataSet_ColetaObservacao->edit(), data::SilentAbort);
        // This guard gives the same text for both orders, the cancelled one included; only the
        // keys tell them apart.
        EXPECT_EQ(sink.texts(), QStringList{s("Atenção! A coleta não pode mais ser alterada, pois já foi baixada!")});
    }
}

// A change to an order that is already on paper has to leave a trace: one line for each save, no
// more and none missing.
TEST_F(ColetaNaCentral, eachSaveOfAPrintedOrderAddsOneAfterPrintLine)
{
    carrega("00001002");
    const QString controle = campo("Controle");
    ui::RecordingMessageSink sink;
    for (int vez = 1; vez <= 2; ++vez) {
        col->ClientDataSet_Coleta->edit();
        col->ClientDataSet_Coleta->fieldByName(s("Pessoa"))->setValue(s("PESSOA %1").arg(vez));
        ASSERT_TRUE(col->Salvar()) << sink.texts().join(u'|').toStdString();
        // Counted in the database after each save, so the first must give 1 and the second 2.
        EXPECT_EQ(linhasAposImpressao(controle), vez);
    }
    const QString linha = c->scalar(s("Select Observacao From ColetaObservacao where Controle=:C and Linha='003'"), {Param{s("C"), controle}})
                              .toString()
                              .trimmed();
    // The time is the server's fixed 09:30 and the user is the session's login.
    EXPECT_EQ(linha, s("COLETA ALTERADA APOS IMPRESSAO ") + QDate::currentDate().toString(s("dd/MM/yyyy")) + s(" 09:30 POR: MASTER"));
    // the server still keeps such a line as it was written
    data::ClientDataSet *obs = col->ClientDataSet_ColetaObservacao;
    ASSERT_TRUE(obs->locate(s("Linha"), s("003")));
    obs->edit();
    obs->fieldByName(s("Observacao"))->setValue(s("OUTRA"));
    obs->post();
    // The server rejects the whole save when the text of an after-print line has been changed.
    EXPECT_FALSE(col->Salvar());
    // Still two: the changed text did not replace the stored one, and the line this save would
    // have added was not kept.
    EXPECT_EQ(linhasAposImpressao(controle), 2);
    // the refused save leaves no line of its own behind for the next one
    tela->Button_Cancelar->click();
    col->ClientDataSet_Coleta->edit();
    col->ClientDataSet_Coleta->fieldByName(s("Pessoa"))->setValue(s("PESSOA 3"));
    ASSERT_TRUE(col->Salvar()) << sink.texts().join(u'|').toStdString();
    // Three and not four: cancelling also removed the line prepared for the failed save.
    EXPECT_EQ(linhasAposImpressao(controle), 3);
}

// Cancelling an edit restores the stored values, and cancelling a new order returns to the order
// shown before it.
TEST_F(ColetaNaCentral, cancelGoesBackToTheOrderShownAsStored)
{
    carrega("00001002");
    const QString controle = campo("Controle");
    ui::RecordingMessageSink sink;
    col->ClientDataSet_Coleta->edit();
    col->ClientDataSet_Coleta->fieldByName(s("Pessoa"))->setValue(s("OUTRA PESSOA"));
    tela->Button_Cancelar->click();
    // This is the value the demo holds for that order, so the typed one is gone.
    EXPECT_EQ(campo("Pessoa"), s("MARIA SOUZA"));
    tela->Button_Novo->click();
    ASSERT_TRUE(col->editando());
    tela->Button_Cancelar->click();
    EXPECT_FALSE(col->editando());
    // The same order as before the new one was started, not an empty form.
    EXPECT_EQ(campo("Controle"), controle);
    EXPECT_TRUE(tela->Button_Novo->isEnabled());
    EXPECT_FALSE(tela->Button_Salvar->isEnabled());
    // Cancelling asks nothing and warns of nothing, even with changes under way.
    EXPECT_TRUE(sink.texts().isEmpty()) << sink.texts().join(u'|').toStdString();
}

// The check follows the choice made in the search, so the number never enters the order.
TEST_F(ColetaNaCentral, aCompanyIsRefusedAsDriver)
{
    ui::RecordingMessageSink sink;
    novaComRemetente("61.234.567/0001-17");
    // Replaces the driver search with one that always answers with a company's CNPJ.
    col->pesquisaMotorista = [](const QString &, const QString &) { return s("11.222.333/0001-81"); };
    col->BitBtn_Motorista->click();
    EXPECT_EQ(sink.texts(), QStringList{s("Este Registro não é válido para Motorista")});
    EXPECT_TRUE(campo("MotoristaCnpjCpf").isEmpty());
}

// The first print marks the order and stamps its time; later ones only add to the history.
TEST_F(ColetaNaCentral, printingTwiceMarksOnceAndThenRecordsTheReprint)
{
    carrega("00001001");
    const QString controle = campo("Controle");
    ui::RecordingMessageSink sink;
    ASSERT_TRUE(col->Imprimir()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(impressos, 1);
    EXPECT_EQ(campo("SituacaoImpressao"), s("IMPRESSAO EFETUADA"));
    const QDateTime primeira = col->ClientDataSet_Coleta->fieldByName(s("DataHoraImpressao"))->asDateTime();
    // The stamp is the server's time, which the fixed clock makes exact.
    EXPECT_EQ(primeira, QDateTime(QDate::currentDate(), QTime(9, 30)));
    // The clock moves on half an hour; if the second print stamped the order again, its time would
    // be 10:00 and the last check would fail.
    f->setClock(QDateTime(QDate::currentDate(), QTime(10, 0)));
    ASSERT_TRUE(col->Imprimir()) << sink.texts().join(u'|').toStdString();
    EXPECT_EQ(historico(controle), (QStringList{s("COLETA IMPRESSA"), s("COLETA RE-IMPRESSA")}));
    EXPECT_EQ(col->ClientDataSet_Coleta->fieldByName(s("DataHoraImpressao"))->asDateTime(), primeira);
}

// The order may be marked as printed only after its layout has succeeded.
TEST_F(ColetaNaCentral, aFailingLayoutRecordsNothing)
{
    carrega("00001001");
    const QString controle = campo("Controle");
    // Puts a layout that reports failure under this key and keeps the one it replaces.
    const pickups::LayoutDeColeta antes = pickups::defineLayoutDeColeta(s("0001"), [](pickups::TForm_Col &, bool) { return false; });
    ui::RecordingMessageSink sink;
    EXPECT_FALSE(col->Imprimir());
    // Layouts are registered for the whole process, so the former one is put back here for the
    // tests that follow.
    pickups::defineLayoutDeColeta(s("0001"), antes);
    EXPECT_TRUE(historico(controle).isEmpty());
    // Read from the database, since the question is whether the failed print changed the stored
    // order.
    EXPECT_EQ(c->scalar(s("Select SituacaoImpressao From Coleta where Controle=:C"), {Param{s("C"), controle}}).toString().trimmed(),
              s("AGUARDANDO IMPRESSAO"));
}

} // namespace coleta_da_central
