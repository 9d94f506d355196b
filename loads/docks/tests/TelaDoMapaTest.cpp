// The load map on the in-process server with the demo database, on both engines: the drivers
// moved between busy and free on the screen and in Veiculo, the settlements' RPA, the checks
// before a list, links and loading data changed only when the server took them, the linking
// dialog's lists, and an open list handed to the write-off screen.
#include "appserver/db/Database.h"
#include "contracts/rpa/ImpressaoRPA.h"
#include "delivery/lists/BaixaRelacaoDeEntregaNovo.h"
#include "loads/docks/MapaDeCarga.h"
#include "loads/docks/RegrasDoMapa.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
namespace mp = cv::loads::mapa;

namespace {

QString mapa8(const char *t) { return QString::fromUtf8(t); }
// Columns are looked up in lower case, so callers may write the name as the table does. Trimming
// removes the padding of CHAR columns, and a null reads as an empty text.
QString campoDoMapa(const mp::LinhaDoMapa &l, const char *c) { return l.value(QString::fromLatin1(c).toLower()).toString().trimmed(); }

// Each test gets its own database and server, plus a direct connection to look behind the screen.
// The usual order is abre(), then motorista(), then the action, because the helpers on loads need
// a selected driver.
class TelaDoMapa : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        banco = std::make_unique<test::BancoDoTeste>("cvmapa_");
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        c = std::make_unique<db::ConnectionHandle>(f->connection());
        // The configuration is global to the process, so it is copied before the changes below and
        // put back in TearDown.
        cfgAntes = shell::Config();
        shell::TConfig &cfg = shell::Config();
        cfg.Login = QStringLiteral("MASTER");
        cfg.Filial = QStringLiteral("01");
        cfg.Nivel = QStringLiteral("9");
        // Borrowed from the server fixture, so these pointers hold just as long as it does.
        cadastro = &f->broker(remote::identity::OperacionalCadastro);
        operacional = &f->broker(remote::identity::Operacional);
    }
    void TearDown() override
    {
        // The runners set by the tests capture local variables of the test body, which are gone by
        // now; they are dropped before the screen is destroyed.
        ui::setModalRunner({});
        tela.reset();
        // TearDown also runs when SetUp stopped early. Without a fixture cfgAntes may not have
        // been filled, and copying it back would wipe the configuration.
        if (f)
            shell::Config() = cfgAntes;
    }
    // Builds a new screen and reads the data again, which is how a test sees changes made directly
    // in the database. The old screen goes, and with it the selection and any pointer to its rows,
    // so motorista() has to follow.
    mp::TForm_MapaDeCarga &abre()
    {
        tela = std::make_unique<mp::TForm_MapaDeCarga>(cadastro, operacional);
        tela->abre();
        return *tela;
    }
    // the row of a driver in either list, the screen following that list
    int motorista(const char *nome)
    {
        // Searches the busy drivers first, then the available ones.
        for (bool disponiveis : {false, true}) {
            const auto &l = disponiveis ? tela->disponiveis() : tela->ativos();
            for (int i = 0; i < l.size(); ++i)
                if (campoDoMapa(l[i].dados, "Nome") == QLatin1String(nome)) {
                    // The list is chosen before the row, since the index means something in that
                    // list alone.
                    tela->segueLista(disponiveis);
                    tela->selecionaMotorista(i);
                    return i;
                }
        }
        // Not found: the selection stays where it was.
        return -1;
    }
    // Gives "number/plate" for each load of the current driver, sorted so that comparisons do not
    // depend on the order of the rows. A load without a vehicle ends in the slash.
    QStringList cargasNaTela() const
    {
        QStringList out;
        for (const mp::LinhaDoMapa &l : tela->motoristaAtual()->cargas)
            out << campoDoMapa(l, "NumeroDaCarga") + u'/' + campoDoMapa(l, "PlacaDoVeiculo");
        out.sort();
        return out;
    }
    // Writes past the server's checks and without telling the screen, which goes on showing what
    // it read before.
    void exec(const QString &sql) { (*c)->exec(sql); }
    // A null and an empty text look the same here; where the difference matters the tests ask
    // scalar() for isNull().
    QString valor(const QString &sql) { return (*c)->scalar(sql).toString().trimmed(); }
    // Adds an open load to branch 01. A null placa is stored as a database null, which is how a
    // load without a vehicle looks.
    void cargaAberta(const char *numero, const char *placa)
    {
        (*c)->exec(QStringLiteral("Insert into Carga (FilialLancamento, NumeroDaCarga, Data, Situacao, Tipo, PlacaDoVeiculo) values "
                                  "('01', :N, :D, 'AGUARDANDO EXPORTACAO', 'ZERVO', :P)"),
                   {data::Param{QStringLiteral("N"), QLatin1String(numero)},
                    data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 1), QTime(0, 0)), data::FieldType::DateTime},
                    data::Param{QStringLiteral("P"), placa ? QVariant(QLatin1String(placa)) : QVariant()}});
    }
    // BRA2E19 with exactly `n` open lists of the branch
    void listasAbertasDoCaminhao(int n)
    {
        // The vehicle's lists that are already open are closed first, or they would add to the n
        // asked for.
        exec(QStringLiteral("Update RelacaoDeEntrega set Situacao='BAIXADA' where Placa='BRA2E19' and (Situacao='DOCUMENTO IMPRESSO' or "
                            "Situacao='AGUARDANDO IMPRESSAO')"));
        // Removes the rows of an earlier call in the same test, which would otherwise be inserted
        // again under the same numbers.
        exec(QStringLiteral("Delete from RelacaoDeEntrega where Filial='01' and Serie='REC' and RelacaoDeEntrega like '0000969%'"));
        // Numbers run from 00009690 and must stay under the prefix deleted above, so n can be at
        // most 10.
        for (int i = 0; i < n; ++i)
            (*c)->exec(QStringLiteral("Insert into RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Situacao) "
                                      "values ('01', 'REC', :N, :E, 'BRA2E19', '123.456.789-09', 'DOCUMENTO IMPRESSO')"),
                       {data::Param{QStringLiteral("N"), QStringLiteral("%1").arg(9690 + i, 8, 10, QLatin1Char('0'))},
                        data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 1), QTime(0, 0)), data::FieldType::DateTime}});
    }
    // Relies on the grid showing the loads in the order of the driver's list, row i for element i.
    // An unknown number leaves the current row as it was.
    void selecionaCarga(const char *numero)
    {
        const auto &cargas = tela->motoristaAtual()->cargas;
        for (int i = 0; i < cargas.size(); ++i)
            if (campoDoMapa(cargas[i], "NumeroDaCarga") == QLatin1String(numero))
                tela->DBGrid_Cargas->setCurrentCell(i, 0);
    }

    // Members are destroyed from the last to the first: the direct connection goes before the
    // server, and the server before its database.
    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<db::ConnectionHandle> c;
    shell::TConfig cfgAntes;
    remote::ConnectionBroker *cadastro = nullptr, *operacional = nullptr;
    std::unique_ptr<mp::TForm_MapaDeCarga> tela;
    // Collects the messages and supplies the answers to questions. The texts pile up until
    // clear(), so a test clears them before the step it wants to check.
    ui::RecordingMessageSink mensagens;
};

} // namespace

TEST_F(TelaDoMapa, oMotoristaVaiParaDisponiveisEVoltaNaTelaENoVeiculo)
{
    abre();
    // Besides finding him this selects him, and what follows reads the current driver. A missing
    // driver ends the test here.
    ASSERT_GE(motorista("ANTONIO PEREIRA"), 0) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_FALSE(tela->naListaDisponiveis());
    // Points into the screen's own lists, so it is used before the move and the driver is asked
    // for again afterwards.
    const mp::MotoristaDoMapa *m = tela->motoristaAtual();
    EXPECT_EQ(campoDoMapa(m->dados, "Placa"), QStringLiteral("BRA2E19"));
    // his open load at dock 1, his open list and the settlement in the receipt
    EXPECT_TRUE(cargasNaTela().contains(QStringLiteral("000000009611/BRA2E19"))) << cargasNaTela().join(u',').toStdString();
    EXPECT_FALSE(m->res.isEmpty());
    ASSERT_EQ(m->acertos.size(), 1);
    EXPECT_EQ(campoDoMapa(m->acertos[0], "situacaoma"), QStringLiteral("CONSTA NO RECIBO: 01- 00009610"));
    EXPECT_EQ(tela->Label_TotalDevido->text(), mapa8(" Total devido: 320,00"));
    EXPECT_TRUE(tela->informacoes().contains(mapa8("Há um total de R$ 320,00 em créditos referentes à 1 RE's")))
        << tela->informacoes().toStdString();
    // He is among the available drivers, so finding him switches the screen to that list.
    EXPECT_FALSE(motorista("JOSE DA SILVA") < 0);
    EXPECT_TRUE(tela->naListaDisponiveis());

    // The search for the other driver moved the selection, so it is brought back before the move.
    motorista("ANTONIO PEREIRA");
    // The move works in both directions: a busy driver becomes available and an available one
    // busy. The screen follows him to the other list and keeps him selected.
    ASSERT_TRUE(tela->moveMotorista()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(tela->naListaDisponiveis());
    EXPECT_EQ(campoDoMapa(tela->motoristaAtual()->dados, "Nome"), QStringLiteral("ANTONIO PEREIRA"));
    EXPECT_EQ(tela->DBText_Disponivel->text(), QStringLiteral("SIM"));
    // Read through the test's own connection, so the change has really reached the table and not
    // just the screen.
    EXPECT_EQ(valor(QStringLiteral("Select Disponivel from Veiculo where Placa='BRA2E19'")), QStringLiteral("SIM"));
    for (const mp::MotoristaDoMapa &a : tela->ativos())
        EXPECT_NE(campoDoMapa(a.dados, "Placa"), QStringLiteral("BRA2E19"));
    // the nested sets went with him
    EXPECT_TRUE(cargasNaTela().contains(QStringLiteral("000000009611/BRA2E19")));

    // No new selection is needed, as the first move left him current in the other list.
    ASSERT_TRUE(tela->moveMotorista());
    EXPECT_FALSE(tela->naListaDisponiveis());
    EXPECT_EQ(tela->DBText_Disponivel->text(), QStringLiteral("NAO"));
    EXPECT_EQ(valor(QStringLiteral("Select Disponivel from Veiculo where Placa='BRA2E19'")), QStringLiteral("NAO"));
    // read again, the server agrees
    abre();
    motorista("ANTONIO PEREIRA");
    EXPECT_FALSE(tela->naListaDisponiveis());
}

TEST_F(TelaDoMapa, oReciboSomenteQuandoConstaNoReciboDaFilial)
{
    // LiberaForm_ImpressaoRPA at the end of the test is the counterpart of this call, made while
    // the brokers passed here are still alive.
    contracts::rpa::Form_ImpressaoRPA(operacional, &f->broker(remote::identity::Acesso));
    QList<print::TextDocument> previas;
    // Setting a hook returns the one before it, which is kept to be restored at the end. Preview
    // and output both record into previas, so a document is caught whichever way it leaves.
    const auto escolha = print::setTextPreviewChoiceHook([&](const print::TextDocument &d) {
        previas << d;
        return false;
    });
    // Answers the print setup at once, so nothing waits for a user.
    const auto configuracao = print::setTextSetupHook([](print::TextSettings &) { return true; });
    const auto saida = print::setTextOutputHook([&](const print::TextDocument &d) {
        previas << d;
        return true;
    });
    abre();
    motorista("ANTONIO PEREIRA");
    tela->DBGrid_Acertos->setCurrentCell(0, 0);
    // Run by hand after the row is chosen, so that the menu state checked next belongs to this
    // settlement.
    tela->atualizaMenus();
    EXPECT_TRUE(tela->MenuItem_ImprimirRPA->isEnabled());
    tela->imprimirRPA();
    // the receipt of the settlement, in the preview
    ASSERT_FALSE(previas.isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    // The number comes from the settlement's state, "CONSTA NO RECIBO: 01- 00009610".
    for (const print::TextDocument &d : previas)
        EXPECT_TRUE(print::documentGrid(d).join(u'\n').contains(QStringLiteral("00009610")));

    // A null message means that nothing is printed and nothing is said.
    struct Caso { const char *situacao; const char *mensagem; };
    // An open settlement has no receipt, so the request is passed over in silence. One whose
    // receipt names branch 02 is refused with that branch in the message, the session being at 01.
    for (const Caso &k : {Caso{"EM ABERTO", nullptr}, Caso{"CONSTA NO RECIBO: 02- 00009610",
                                                             "Esse recibo só pode ser impresso pela filial que o gerou (02)"}}) {
        SCOPED_TRACE(k.situacao);
        (*c)->exec(QStringLiteral("Update MovimentoDeAutonomo set Situacao=:S where FilialLancamento='01' and Lancamento='000000009610'"),
                   {data::Param{QStringLiteral("S"), QLatin1String(k.situacao)}});
        // The state was changed behind the screen, so it has to be read again.
        abre();
        motorista("ANTONIO PEREIRA");
        tela->DBGrid_Acertos->setCurrentCell(0, 0);
        tela->atualizaMenus();
        EXPECT_FALSE(tela->MenuItem_ImprimirRPA->isEnabled());
        previas.clear();
        mensagens.clear();
        // Called although its menu item is disabled: the action makes the check itself and does
        // not lean on the menu.
        tela->imprimirRPA();
        EXPECT_TRUE(previas.isEmpty());
        EXPECT_EQ(mensagens.texts(), k.mensagem ? QStringList{mapa8(k.mensagem)} : QStringList{});
    }
    // The hooks are global and the ones set here capture locals of this test, so the earlier ones
    // go back before it ends.
    print::setTextPreviewChoiceHook(escolha);
    print::setTextSetupHook(configuracao);
    print::setTextOutputHook(saida);
    contracts::rpa::LiberaForm_ImpressaoRPA();
}

TEST_F(TelaDoMapa, aListaDaCargaPelasConferenciasDoMapa)
{
    // With a single open list the limit on lists is not reached, so the first refusal below can
    // come from the order alone.
    listasAbertasDoCaminhao(1);
    abre();
    motorista("ANTONIO PEREIRA");
    selecionaCarga("000000009611");
    // an order in the load, even beside bills
    for (const char *tipo : {"PEDIDO", "CTRC"})
        (*c)->exec(QStringLiteral("Insert into CargaItem (FilialLancamento, NumeroDaCarga, TipoDeDocumento, Filial, Controle, Numero, "
                                  "Serie) values ('01', '000000009611', :T, '01', '000000009699', :T, '1')"),
                   {data::Param{QStringLiteral("T"), QLatin1String(tipo)}});
    tela->gerarRE();
    EXPECT_EQ(mensagens.texts(), QStringList{mapa8(mp::MsgCargaComPedidos)});
    // The bill stays in the load, so the order alone was what stopped it.
    exec(QStringLiteral("Delete from CargaItem where NumeroDaCarga='000000009611' and TipoDeDocumento='PEDIDO'"));
    // one open list: the map lets it through and the server answers for the load
    mensagens.clear();
    tela->gerarRE();
    // The server's answer is not fixed here; what counts is that it is neither of the map's own
    // two refusals.
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_NE(mensagens.texts()[0], mapa8(mp::MsgDuasListasAbertas));
    EXPECT_NE(mensagens.texts()[0], mapa8(mp::MsgCargaComPedidos));
    // two open lists: refused here
    listasAbertasDoCaminhao(2);
    mensagens.clear();
    // The screen was not opened again after the lists changed, so their number is looked up at the
    // moment of the request.
    tela->gerarRE();
    EXPECT_EQ(mensagens.texts(), QStringList{mapa8(mp::MsgDuasListasAbertas)});
    // None of the refusals touched the load.
    EXPECT_EQ(valor(QStringLiteral("Select Situacao from Carga where NumeroDaCarga='000000009611'")), QStringLiteral("AGUARDANDO EXPORTACAO"));

    // a load of another branch: neither unlinked nor listed here, the messages naming its branch
    shell::Config().Filial = QStringLiteral("02");
    // The branch was changed with the screen open, and both actions go by the new one. Two lists
    // are still open, yet the branch is what the second message names, because it is checked
    // earlier.
    mensagens.clear();
    tela->desvincularCarga();
    tela->gerarRE();
    EXPECT_EQ(mensagens.texts(), QStringList({mapa8("Somente a filial responsável pela carga (01) poderá desvinculá-la dessa carga."),
                                              mapa8("A relação de entrega só pode ser gerada pela filial que incluiu essa carga (01) !")}));
    shell::Config().Filial = QStringLiteral("01");
    // and the server refuses another branch's load whatever the workstation sends
    try {
        // Goes around the screen: the session belongs to branch 01 and the call names 02. The
        // message carries the branch that was sent.
        cadastro->appServer().call(QStringLiteral("DesvinculaCarga"), {QStringLiteral("02"), QStringLiteral("000000009611")});
        // Reached when the call returns normally, which is the failure in this case.
        ADD_FAILURE() << "DesvinculaCarga accepted another branch's load";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.message(), mapa8("Somente a filial responsável pela carga (02) poderá desvinculá-la dessa carga."));
    }
    EXPECT_EQ(valor(QStringLiteral("Select PlacaDoVeiculo from Carga where NumeroDaCarga='000000009611'")), QStringLiteral("BRA2E19"));
    // unlinking asks first; Yes takes it off the vehicle and the list
    mensagens.clear();
    // The answer is set before the action, since the question is asked while desvincularCarga()
    // runs.
    mensagens.answerNo();
    tela->desvincularCarga();
    EXPECT_TRUE(cargasNaTela().contains(QStringLiteral("000000009611/BRA2E19")));
    mensagens.answerYes();
    tela->desvincularCarga();
    // Asked both times, the No included, so the same text is recorded twice.
    EXPECT_EQ(mensagens.texts(), QStringList({mapa8(mp::MsgConfirmaDesvinculo), mapa8(mp::MsgConfirmaDesvinculo)}));
    EXPECT_FALSE(cargasNaTela().contains(QStringLiteral("000000009611/BRA2E19")));
    // The plate must become null, not blank, which valor() could not tell apart.
    EXPECT_TRUE((*c)->scalar(QStringLiteral("Select PlacaDoVeiculo from Carga where NumeroDaCarga='000000009611'")).isNull());
}

TEST_F(TelaDoMapa, vincularDuasCargasEUmaRecusadaDeixaAsLinhas)
{
    cargaAberta("000000009650", nullptr);
    cargaAberta("000000009651", nullptr);
    abre();
    motorista("ANTONIO PEREIRA");
    const QStringList antes = cargasNaTela();
    // Filled while the dialog is open and read after it has closed.
    QStringList oferecidas;
    // Just prepares the dialog's run; vincularCarga() opens it later. The numbers and the flag are
    // therefore captured by copy, as the parameters are gone by then.
    const auto escolhe = [&](QStringList numeros, bool gerarAntes) {
        ui::setModalRunner([&, numeros, gerarAntes](QDialog &d) {
            auto *v = qobject_cast<mp::TForm_VincularCargaAoMotorista *>(&d);
            // Any other dialog is turned down, so an unexpected one cannot hold up the test.
            if (!v)
                return int(QDialog::Rejected);
            oferecidas.clear();
            for (const mp::LinhaDoMapa &l : v->disponiveis())
                oferecidas << campoDoMapa(l, "NumeroDaCarga");
            for (const QString &n : numeros)
                for (int i = 0; i < v->disponiveis().size(); ++i)
                    if (campoDoMapa(v->disponiveis()[i], "NumeroDaCarga") == n) {
                        // Adding takes the row out of the available list and shifts the ones after
                        // it. The loop stops there and the next number is searched from the start.
                        v->DBGrid_Disponiveis->setCurrentCell(i, 0);
                        v->SpeedButton_Adiciona->click();
                        break;
                    }
            // the load is made into a list elsewhere while the dialog is open
            if (gerarAntes)
                exec(QStringLiteral("Update Carga set Situacao='CARGA GERADA' where NumeroDaCarga='000000009650'"));
            v->BitBtn_Aceitar->click();
            return v->result();
        });
    };
    escolhe({QStringLiteral("000000009650"), QStringLiteral("000000009651")}, false);
    tela->vincularCarga();
    EXPECT_TRUE(oferecidas.contains(QStringLiteral("000000009650")));
    // This load is already on the driver's vehicle, so it is not offered.
    EXPECT_FALSE(oferecidas.contains(QStringLiteral("000000009611")));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    for (const char *n : {"000000009650", "000000009651"}) {
        EXPECT_EQ(valor(QStringLiteral("Select PlacaDoVeiculo from Carga where NumeroDaCarga='%1'").arg(QLatin1String(n))),
                  QStringLiteral("BRA2E19"));
        EXPECT_TRUE(cargasNaTela().contains(QLatin1String(n) + QStringLiteral("/BRA2E19"))) << n;
    }
    // The two new loads come on top of those he had.
    EXPECT_EQ(cargasNaTela().size(), antes.size() + 2);

    // refused by the server: a message, the screen's rows as they were
    exec(QStringLiteral("Update Carga set PlacaDoVeiculo=null where NumeroDaCarga='000000009650'"));
    // The plate was cleared directly in the table, so the screen is reopened to show the load as
    // free again.
    abre();
    motorista("ANTONIO PEREIRA");
    const QStringList depois = cargasNaTela();
    mensagens.clear();
    // The dialog has listed the load as open by the time its state changes, so the refusal has to
    // come from the server when the choice is accepted.
    escolhe({QStringLiteral("000000009650")}, true);
    tela->vincularCarga();
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_EQ(mensagens.texts()[0], mapa8("A carga 000000009650 não está mais AGUARDANDO EXPORTACAO (CARGA GERADA)"));
    EXPECT_EQ(cargasNaTela(), depois);
    EXPECT_TRUE((*c)->scalar(QStringLiteral("Select PlacaDoVeiculo from Carga where NumeroDaCarga='000000009650'")).isNull());
}

TEST_F(TelaDoMapa, oDialogoDeVinculoOfereceAsCargasSemVeiculoOuDeOutros)
{
    // One load on another vehicle and one on the vehicle the dialog is opened for; the two must be
    // treated differently.
    cargaAberta("000000009652", "ABC-1234");
    cargaAberta("000000009653", "BRA2E19");
    // Built directly for branch and plate, without the map or a modal runner, so its buttons can
    // be pressed one by one.
    mp::TForm_VincularCargaAoMotorista d(cadastro, QStringLiteral("01"), QStringLiteral("BRA2E19"));
    const auto numeros = [](const QList<mp::LinhaDoMapa> &l) {
        QStringList out;
        for (const mp::LinhaDoMapa &r : l)
            out << campoDoMapa(r, "NumeroDaCarga");
        return out;
    };
    ASSERT_FALSE(d.disponiveis().isEmpty());
    // Until the box is ticked, a load with any plate stays out.
    for (const mp::LinhaDoMapa &l : d.disponiveis())
        EXPECT_TRUE(campoDoMapa(l, "PlacaDoVeiculo").isEmpty()) << campoDoMapa(l, "NumeroDaCarga").toStdString();
    EXPECT_TRUE(numeros(d.disponiveis()).contains(QStringLiteral("000000009610")));
    // Ticking adds the loads of other vehicles to the free ones. Those of this vehicle, 9653 and
    // 9611, stay out, having nothing left to link.
    d.CheckBox_MostraTodas->setChecked(true);
    EXPECT_TRUE(numeros(d.disponiveis()).contains(QStringLiteral("000000009652")));
    EXPECT_TRUE(numeros(d.disponiveis()).contains(QStringLiteral("000000009610")));
    EXPECT_FALSE(numeros(d.disponiveis()).contains(QStringLiteral("000000009653")));
    EXPECT_FALSE(numeros(d.disponiveis()).contains(QStringLiteral("000000009611")));

    // Taken after the box is ticked; from here on the buttons move loads between the two lists and
    // the total must stay the same.
    const int todas = int(d.disponiveis().size());
    d.SpeedButton_AdicionaTodas->click();
    EXPECT_TRUE(d.disponiveis().isEmpty());
    EXPECT_EQ(d.selecionadas().size(), todas);
    EXPECT_EQ(d.DBGrid_Selecionadas->rowCount(), todas);
    // ">>" with nothing left does nothing
    d.SpeedButton_AdicionaTodas->click();
    EXPECT_EQ(d.selecionadas().size(), todas);
    // one back by "<", then "<<" empties the selection
    d.DBGrid_Selecionadas->setCurrentCell(0, 0);
    d.SpeedButton_Remove->click();
    EXPECT_EQ(d.disponiveis().size(), 1);
    d.SpeedButton_RemoveTodas->click();
    EXPECT_TRUE(d.selecionadas().isEmpty());
    // The load sent back alone and the todas - 1 sent back together make up the full list again.
    EXPECT_EQ(d.disponiveis().size(), todas);
    EXPECT_EQ(d.DBGrid_Disponiveis->rowCount(), todas);
}

TEST_F(TelaDoMapa, osDadosDeCarregamentoPeloServidorECancelarNaoMuda)
{
    abre();
    motorista("ANTONIO PEREIRA");
    selecionaCarga("000000009611");
    // Fills in the dialog and then accepts or cancels. editaCarga() runs inside, so the edit is
    // over when this returns.
    const auto edita = [&](const char *doca, const char *hora, bool aceita) {
        ui::setModalRunner([=](QDialog &d) {
            auto *e = qobject_cast<mp::TForm_EditaCarga *>(&d);
            if (!e)
                return int(QDialog::Rejected);
            // The number identifies the load to be changed and is shown without being open to
            // editing.
            EXPECT_TRUE(e->DBEdit_NumeroDaCarga->isReadOnly());
            e->DBEdit_Doca->setText(QLatin1String(doca));
            e->DBEdit_Hora->setText(QLatin1String(hora));
            e->DBDateEdit_Carregamento->setDate(QDate(2026, 12, 22));
            (aceita ? e->BitBtn_Aceitar : e->BitBtn_Cancelar)->click();
            // a refusal keeps the dialog open: the user gives up
            return e->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        tela->editaCarga();
    };
    // Same form as gravada(), "dock|hour", so screen and table can be held to one value. A load
    // missing from the list gives an empty text and fails the comparison.
    const auto linha = [&] {
        for (const mp::LinhaDoMapa &l : tela->motoristaAtual()->cargas)
            if (campoDoMapa(l, "NumeroDaCarga") == QLatin1String("000000009611"))
                return campoDoMapa(l, "Doca") + u'|' + campoDoMapa(l, "HorarioDeCarregamento");
        return QString();
    };
    // Reads the table through the direct connection and so shows what the server really stored.
    const auto gravada = [&] {
        return valor(QStringLiteral("Select Doca from Carga where NumeroDaCarga='000000009611'")) + u'|'
               + valor(QStringLiteral("Select HorarioDeCarregamento from Carga where NumeroDaCarga='000000009611'"));
    };
    EXPECT_EQ(linha(), QStringLiteral("1|09:00"));
    // Cancelled with other values typed in: neither the screen nor the table may take them.
    edita("9", "11:00", false);
    EXPECT_EQ(linha(), QStringLiteral("1|09:00"));
    EXPECT_EQ(gravada(), QStringLiteral("1|09:00"));
    // There is no hour 25, so accepting brings the message and leaves the dialog open. The valid
    // dock 2 sent along with it is not stored either.
    edita("2", "25:10", true);
    EXPECT_EQ(mensagens.texts(), QStringList{mapa8("Hora de carregamento inválida: 25:10")});
    EXPECT_EQ(linha(), QStringLiteral("1|09:00"));
    EXPECT_EQ(gravada(), QStringLiteral("1|09:00"));
    edita("2", "10:30", true);
    EXPECT_EQ(linha(), QStringLiteral("2|10:30"));
    EXPECT_EQ(gravada(), QStringLiteral("2|10:30"));
    // Just the date is compared, since the column also carries a time of day.
    EXPECT_EQ((*c)->scalar(QStringLiteral("Select DataDeCarregamento from Carga where NumeroDaCarga='000000009611'")).toDateTime().date(),
              QDate(2026, 12, 22));
}

TEST_F(TelaDoMapa, oMesDoMotoristaEmNegritoEAListaEntregueABaixa)
{
    abre();
    motorista("ANTONIO PEREIRA");
    // the demo's load of today at dock 1 is a bold day of this month
    const QDate hoje = QDate::currentDate();
    // The bold days are checked on the page being shown, so the calendar is first turned to
    // today's month.
    tela->Calendar_Mapa->setCurrentPage(hoje.year(), hoje.month());
    EXPECT_TRUE(tela->diasEmNegrito(tela->Calendar_Mapa).contains(hoje));
    bool temCarga = false;
    // Number and type are both compared, because a document of another type could bear the same
    // number.
    for (const mp::LinhaDoMapa &l : tela->documentosDoMes())
        temCarga = temCarga || (campoDoMapa(l, "NumeroDoDocumento") == QLatin1String("000000009611")
                                && campoDoMapa(l, "TipoDeDocumento") == QLatin1String("CARGA"));
    EXPECT_TRUE(temCarga);
    // The count in the text must agree with the documents listed for the month.
    EXPECT_TRUE(tela->informacoes().startsWith(mapa8("O motorista ANTONIO PEREIRA possui um total de %1 cargas em ")
                                                   .arg(tela->documentosDoMes().size())));
    // the docks page: dock 1 with today's load
    ASSERT_FALSE(tela->docas().isEmpty());
    tela->DBGrid_Docas->setCurrentCell(0, 0);
    // The dock comes first, then the calendar page, then the day: the loads listed at the end are
    // those of this dock on that day.
    tela->escolheDoca(0);
    tela->Calendar_Docas->setCurrentPage(hoje.year(), hoje.month());
    EXPECT_TRUE(tela->diasEmNegrito(tela->Calendar_Docas).contains(hoje));
    tela->escolheDiaDaDoca(hoje);
    bool naDoca = false;
    // Column 6 of this grid holds the load's number.
    for (int r = 0; r < tela->DBGrid_CargasDaDoca->rowCount(); ++r)
        naDoca = naDoca || tela->DBGrid_CargasDaDoca->item(r, 6)->text() == QLatin1String("000000009611");
    EXPECT_TRUE(naDoca);

    // the open list goes to the write-off screen, which searches it
    delivery::TForm_BaixaRelacaoDeEntregaNovo baixa(operacional, &f->broker(remote::identity::Licenca));
    // The map is not handed this object. baixarRE() reaches it by itself, so the screen is created
    // and shown beforehand.
    baixa.show();
    // value(0) gives an empty row when there is no open list, so the check below fails cleanly
    // instead of reading past the end.
    const mp::LinhaDoMapa lista = tela->motoristaAtual()->res.value(0);
    ASSERT_FALSE(campoDoMapa(lista, "relacaodeentrega").isEmpty());
    tela->DBGrid_REsAberto->setCurrentCell(0, 0);
    tela->atualizaMenus();
    EXPECT_TRUE(tela->MenuItem_BaixarRE->isEnabled());
    tela->baixarRE();
    // Series and number must both arrive, as they were in the row chosen on the map.
    EXPECT_EQ(baixa.MaskEdit_Serie->text().trimmed(), campoDoMapa(lista, "serie"));
    EXPECT_EQ(baixa.MaskEdit_Pesquisa->text().trimmed(), campoDoMapa(lista, "relacaodeentrega"));
}
