// The entry screen on the in-process server with the demo database, on both engines: a new list
// stored under the server's number with its observation lines, then cancelled; the consultation
// with its padding; the vehicle refusals; printing only through the print routine and only what
// may be printed; the closing question; the pickup weights.
#include "appserver/db/Database.h"
#include "delivery/lists/RelacaoDeEntregaNovo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;
using data::ClientDataSet;
using data::Param;

namespace {

// Runs the entry screen through its handlers and datasets and compares three things: the controls,
// the recorded messages and the stored rows. SetUp builds database, server and connection in that
// order, then sets the session before a screen is opened. The helpers change a control or field
// and then call the handler that the user's action would trigger. Limit and firm are written to
// the session as well as to the database, so both sides judge alike. Answers are set before the
// action that asks, and messages pile up until cleared.
QString u8(const char *t) { return QString::fromUtf8(t); }

class RelacaoDeEntregaNovo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stands before the pointers are filled. TearDown touches nothing but the session, so it
        // also works if SetUp ends here.
        CV_REQUIRE_ENGINE();
        banco = std::make_unique<test::BancoDoTeste>("cvren_");
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        // A fixed clock makes the issue date of a new list predictable; the hour is there to show
        // that it is dropped.
        f->setClock(QDateTime(QDate(2026, 12, 18), QTime(9, 15)));
        db = std::make_unique<db::ConnectionHandle>(f->connection());
        // the demo's print road puts items on its waiting list: these cases start from a waiting
        // list without any (the printed demo lists keep theirs)
        for (const char *t : {"RelacaoDeEntregaConhecimento", "RelacaoDeEntregaColeta", "RelacaoDeEntregaObs"})
            (*db)->exec(QStringLiteral("DELETE FROM %1 WHERE RelacaoDeEntrega='00000001'").arg(QLatin1String(t)));
        // The session is a shared object that outlives one test, so each value these cases depend
        // on is set again here.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        // High enough that the vehicle is not held back; tests about the limit lower it
        // themselves.
        limite(10);
    }
    // Clears the firm's name so that a later test in the same process does not inherit the rules
    // of an installation set here.
    void TearDown() override { shell::Config().NomeFantasia.clear(); }

    // The branch's limit, as the session and the server read it.
    void limite(int n)
    {
        // Both copies change together; with only one changed, the screen could accept a vehicle by
        // a limit the server does not have.
        shell::Config().QuantidadeDeRE = n;
        (*db)->exec(QStringLiteral("UPDATE FILIAL SET QuantidadeDeRE=:Q WHERE Filial='01'"), {Param{QStringLiteral("Q"), n}});
    }
    void instalacao(const char *nome)
    {
        // Chooses the installation whose rules apply, again on both sides. Tests call it before
        // tela(), so the screen opens with the firm already set.
        shell::Config().NomeFantasia = QLatin1String(nome);
        (*db)->exec(QStringLiteral("UPDATE EMPRESA SET NomeFantasia=:N WHERE Empresa='01'"), {Param{QStringLiteral("N"), QLatin1String(nome)}});
    }
    std::unique_ptr<TForm_RelacaoDeEntregaNovo> tela()
    {
        auto t = std::make_unique<TForm_RelacaoDeEntregaNovo>(&f->broker(remote::identity::Operacional),
                                                              &f->broker(remote::identity::Licenca));
        // The test owns the screen, and the closing test still asks it for visibility and closes
        // it again after a first close(), so closing must not delete it.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        return t;
    }
    QString valor(const QString &sql, const data::Params &p = {})
    {
        // Trimming lets expected values be written without column padding; a query that finds no
        // value compares as empty text.
        return (*db)->scalar(sql, p).toString().trimmed();
    }
    QString situacao(const QString &numero)
    {
        // The number must arrive padded to eight digits, since it is compared with the stored key
        // as it is.
        return valor(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega WHERE Filial='01' AND Serie='REC' AND RelacaoDeEntrega=:N"),
                     {Param{QStringLiteral("N"), numero}});
    }
    static QString campo(ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString().trimmed(); }
    // The plate typed and left, as the user does.
    static void digitaPlaca(TForm_RelacaoDeEntregaNovo &t, const char *placa)
    {
        // Writes to the dataset instead of the edit control, so callers first put the list into
        // insert or edit, by Novo() or edit().
        t.ClientDataSet_RelacaoDeEntrega->fieldByName(QStringLiteral("Placa"))->setValue(QLatin1String(placa));
        t.PlacaExit();
    }
    static void pesquisaNumero(TForm_RelacaoDeEntregaNovo &t, const char *numero)
    {
        // The search mode comes first, because its handler switches the panels; the number is then
        // typed into the one that belongs to it.
        t.ComboBox_Pesquisa->setCurrentIndex(TForm_RelacaoDeEntregaNovo::PorRelacao);
        t.ModoDePesquisaChange();
        t.Edit_RE->setText(QLatin1String(numero));
        t.Pesquisar();
    }
    // A pickup of the demo branch on a stored list, as the adding would leave it.
    void coletaNaLista(const char *numero, const char *controle, double peso)
    {
        // One parameter set serves both inserts. The pickup number is the last eight characters of
        // the control: "000000000077" gives "00000077". The weight goes into the pickup and into
        // the list's item, two separate copies that the weight test reads back one by one.
        const data::Params p{Param{QStringLiteral("C"), QLatin1String(controle)}, Param{QStringLiteral("N"), QLatin1String(numero)},
                             Param{QStringLiteral("K"), QLatin1String(controle).right(8)},
                             Param{QStringLiteral("P"), peso, data::FieldType::Float},
                             Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 17), QTime(0, 0)), data::FieldType::DateTime}};
        (*db)->exec(QStringLiteral("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
                                   "CadastroDestinatario, CnpjRemetente, Peso) VALUES ('01', :C, '01', '01', :K, :D, :D, 'CADASTRADO', "
                                   "'61.234.567/0001-17', :P)"),
                    p);
        (*db)->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaColeta (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle, "
                                   "FilialOrigem, Coleta, Peso, Volumes) VALUES ('01', 'REC', :N, '01', :C, '01', :K, :P, 1)"),
                    p);
    }

    // The order matters at the end: members are destroyed from the bottom up, so the connection
    // goes before the server and the server before its database.
    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<db::ConnectionHandle> db;
    ui::RecordingMessageSink mensagens;
};

TEST_F(RelacaoDeEntregaNovo, novaListaComONumeroDoServidorObservacoesECancelamento)
{
    auto t = tela();
    // opened on the branch's lists awaiting printing
    EXPECT_EQ(t->PageControl_RE->currentIndex(), TForm_RelacaoDeEntregaNovo::AbaConsulta);
    // Among the demo's lists just one is waiting, so the opening search must return that single
    // row.
    EXPECT_EQ(t->ClientDataSet_RelacaoDeEntregaConsulta->recordCount(), 1);
    EXPECT_EQ(campo(t->ClientDataSet_RelacaoDeEntregaConsulta, "RelacaoDeEntrega"), QStringLiteral("00000001"));
    EXPECT_EQ(campo(t->ClientDataSet_RelacaoDeEntregaConsulta, "Nome"), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(t->SerieDaRE, QStringLiteral("REC"));
    EXPECT_EQ(t->Edit_FilialColeta->text(), QStringLiteral("01"));

    t->Novo();
    ClientDataSet *re = t->ClientDataSet_RelacaoDeEntrega;
    EXPECT_EQ(t->PageControl_RE->currentIndex(), TForm_RelacaoDeEntregaNovo::AbaManutencao);
    // The number is hidden while inserting because it does not exist yet; the server gives it when
    // the list is stored.
    EXPECT_TRUE(t->Label_RE->isHidden());
    EXPECT_TRUE(t->DBEdit_RelacaoDeEntrega->isHidden());
    EXPECT_EQ(campo(re, "Situacao"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(campo(re, "Serie"), QStringLiteral("REC"));
    EXPECT_EQ(campo(re, "Usuario"), QStringLiteral("MASTER"));
    // Until a plate brings a driver the field holds "Nada"; leaving the plate replaces it below.
    EXPECT_EQ(campo(re, "Motorista"), QStringLiteral("Nada"));
    // The clock stands at 09:15, yet the issue date is stored at midnight.
    EXPECT_EQ(re->fieldByName("Emissao")->asDateTime(), QDateTime(QDate(2026, 12, 18), QTime(0, 0)));
    EXPECT_TRUE(t->BitBtn_Confirmar->isEnabled());
    EXPECT_FALSE(t->BitBtn_Novo->isEnabled());

    // Leaving the plate copies driver, owner, RPA holder and price table from the vehicle into the
    // list. The holder ends up equal to the driver's document and not to the owner's.
    digitaPlaca(*t, "ABC-1234");
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(campo(re, "NomeDoMotorista"), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(campo(re, "Motorista"), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(campo(re, "Proprietario"), QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(campo(re, "TitularRPA"), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(campo(re, "CodigoTabelaPagto"), QStringLiteral("001"));
    EXPECT_TRUE(t->ComboBox_TabelaPagto->isEnabled());
    EXPECT_TRUE(t->ComboBox_TabelaPagto->currentText().startsWith(QStringLiteral("DIARIA CAMINHAO TOCO"))) << t->ComboBox_TabelaPagto->currentText().toStdString();

    // The test gives no line number. The second row is later found as line "002" and in capitals,
    // so numbering and upper case come from the screen or the server.
    for (const char *linha : {"entregar pela manha", "conferir lacres"}) {
        t->ClientDataSet_REObs->append();
        t->ClientDataSet_REObs->fieldByName("Observacao")->setValue(QLatin1String(linha));
        t->ClientDataSet_REObs->post();
    }
    // Stores the list and its observation lines in one go. It is an assertion because everything
    // after it needs the number given here.
    ASSERT_TRUE(t->Confirmar()) << mensagens.texts().join(u'\n').toStdString();
    // the demo's four lists took 1 to 4, its list to write off 5
    EXPECT_EQ(campo(re, "RelacaoDeEntrega"), QStringLiteral("00000006"));
    EXPECT_EQ(t->DBEdit_RelacaoDeEntrega->text().trimmed(), QStringLiteral("00000006"));
    // Once stored, the number shows again and the button for storing closes, since nothing is
    // pending.
    EXPECT_FALSE(t->Label_RE->isHidden());
    EXPECT_FALSE(t->BitBtn_Confirmar->isEnabled());
    EXPECT_EQ(situacao(QStringLiteral("00000006")), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Linha || '=' || Observacao FROM RelacaoDeEntregaObs WHERE RelacaoDeEntrega='00000006' "
                                   "AND Linha='002'")),
              QStringLiteral("002=CONFERIR LACRES"));

    // cancelled from the consultation row
    pesquisaNumero(*t, "6");
    // Cancelling works on the current row of the consultation, so the list must be there before
    // CancelarRE is called.
    ASSERT_EQ(t->ClientDataSet_RelacaoDeEntregaConsulta->recordCount(), 1);
    mensagens.clear();
    mensagens.answerYes();
    t->CancelarRE();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Deseja Cancelar esta Relação de Entrega?")});
    EXPECT_EQ(situacao(QStringLiteral("00000006")), QStringLiteral("CANCELADA"));
    EXPECT_EQ(campo(t->ClientDataSet_RelacaoDeEntregaConsulta, "Situacao"), QStringLiteral("CANCELADA"));
    // The row shows the new state without a pending change; otherwise the consultation would hold
    // an edit that still looked unsaved.
    EXPECT_EQ(t->ClientDataSet_RelacaoDeEntregaConsulta->changeCount(), 0);
    mensagens.clear();
    // No answer is set this time: a cancelled list is refused before the question is asked.
    t->CancelarRE();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Relacao de Entrega já esta Cancelada")});
}

TEST_F(RelacaoDeEntregaNovo, consultaComZerosEPorPlacaEPeriodo)
{
    auto t = tela();
    // campo is the text left in the edit after the search: padded when it was a number, as typed
    // when refused. A linhas of -1 marks the search that never runs, where the row count is not
    // compared.
    const struct {
        const char *digitado, *campo, *mensagem;
        int linhas;
    } casos[] = {
        {"123", "00000123", "Relacao de Entrega não Encontrada!", 0},
        {"4", "00000004", nullptr, 1},
        {"12A", "12A", "Utilize apenas números para este Campo!", -1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.clear();
        pesquisaNumero(*t, c.digitado);
        EXPECT_EQ(t->Edit_RE->text(), QLatin1String(c.campo));
        EXPECT_EQ(mensagens.texts(), c.mensagem ? QStringList{u8(c.mensagem)} : QStringList{});
        if (c.linhas >= 0)
            EXPECT_EQ(t->ClientDataSet_RelacaoDeEntregaConsulta->recordCount(), c.linhas);
    }
    // "12A" did not touch the result, so the row of list 4 from the case before is still there.
    EXPECT_EQ(campo(t->ClientDataSet_RelacaoDeEntregaConsulta, "Situacao"), QStringLiteral("CANCELADA"));

    // an empty field searches nothing
    mensagens.clear();
    pesquisaNumero(*t, "");
    EXPECT_TRUE(mensagens.texts().isEmpty());

    t->ComboBox_Pesquisa->setCurrentIndex(TForm_RelacaoDeEntregaNovo::PlacaPeriodo);
    // Changing the index alone is not relied on; the handler is what hides the number panel and
    // shows the one for plate and period.
    t->ModoDePesquisaChange();
    EXPECT_TRUE(t->Panel_RE->isHidden());
    EXPECT_FALSE(t->Panel_Placa->isHidden());
    t->MaskEdit_Placa->setValue(QStringLiteral("ABC-1234"));
    t->MaskEdit_Inicio->setValue(QStringLiteral("12/12/2026"));
    t->MaskEdit_Fim->setValue(QStringLiteral("13/12/2026"));
    t->Pesquisar();
    // The two rows are lists 2 and 3, as the moves below confirm, so written off lists are found
    // as well as printed ones.
    EXPECT_EQ(t->ClientDataSet_RelacaoDeEntregaConsulta->recordCount(), 2);

    // moving in the consultation loads its list on the maintenance tab
    t->PageControl_RE->setCurrentIndex(TForm_RelacaoDeEntregaNovo::AbaManutencao);
    // Moving in the consultation with the maintenance tab in front also loads the list. The first
    // is a printed one, so its plate is read-only and the entry panel hidden; the next move
    // reaches 00000003.
    t->Navega(0);
    EXPECT_EQ(campo(t->ClientDataSet_RelacaoDeEntrega, "RelacaoDeEntrega"), QStringLiteral("00000002"));
    EXPECT_TRUE(t->DBEdit_Placa->isReadOnly());
    EXPECT_TRUE(t->Panel_LancarPor->isHidden());
    t->Navega(2);
    EXPECT_EQ(campo(t->ClientDataSet_RelacaoDeEntrega, "RelacaoDeEntrega"), QStringLiteral("00000003"));
}

TEST_F(RelacaoDeEntregaNovo, recusasDoVeiculo)
{
    (*db)->exec(QStringLiteral("INSERT INTO Veiculo (Placa, Tipo, Motorista, Proprietario, TitularRPA, VeiculoAtivo) VALUES "
                               "('INA-0001', '002', '111.444.777-35', '11.444.777/0001-61', 'MOTORISTA', 'NAO'), "
                               "('SEM-0001', '002', NULL, '11.444.777/0001-61', 'MOTORISTA', 'SIM'), "
                               "('TAB-0001', '999', '111.444.777-35', '11.444.777/0001-61', 'PROPRIETARIO', 'SIM')"));
    // Keeps %1 open so that each row can fill in its own limit.
    const QString cheio = u8("Este Veículo já possui o Limite de %1 Relações de Entrega\n"
                             "sem registro de Baixa, favor Baixar pelo menos uma antes de Continuar...");
    // A row sets the branch's limit, then tells whether the vehicle search opens and whether the
    // new list is dropped. TAB-0001 appears twice: with limit 0 it is full without having a list,
    // and with 10 it gets past the limit and stops at the price table, as its type has none. The
    // vehicle without a driver and the inactive one are likewise given room below the limit, so
    // their own refusal shows.
    const struct {
        const char *placa;
        int limite;
        QString mensagem;
        bool pesquisou, cancelada;
    } casos[] = {
        {"ABC-1234", 2, cheio.arg(2), false, true},
        {"TAB-0001", 0, cheio.arg(0), false, true},
        {"ZZZ-9999", 10, u8("Veículo não Cadastrado"), true, false},
        {"SEM-0001", 10, u8("Veiculo sem Motorista, Você deverá Cadastrar um Motorista para este Veículo para Continuar."), false, true},
        {"INA-0001", 10, u8("Veiculo INATIVO. Selecione um veículo ativo para Continuar."), false, true},
        {"TAB-0001", 10, u8("É necessário Cadastrar uma Tabela de Preço para este Veículo"), false, true},
    };
    auto t = tela();
    bool pesquisou = false;
    // Leaves both strings untouched, which stands for closing the search without a choice, and
    // notes that it was opened.
    t->pesquisaVeiculo = [&](QString &, QString &) { pesquisou = true; };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.placa);
        // Set before the new list is begun, so screen and server already hold this row's limit
        // when the plate is checked.
        limite(c.limite);
        t->Novo();
        mensagens.clear();
        pesquisou = false;
        digitaPlaca(*t, c.placa);
        EXPECT_EQ(mensagens.texts(), QStringList{c.mensagem});
        EXPECT_EQ(pesquisou, c.pesquisou);
        // a refused vehicle abandons the new list; an unknown plate waits for another
        EXPECT_EQ(t->ClientDataSet_RelacaoDeEntrega->isEmpty(), c.cancelada);
        // The unknown plate leaves its list open, so it is cancelled here and the next row starts
        // from an empty screen.
        t->Cancelar();
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM RelacaoDeEntrega WHERE Serie='REC'")), QStringLiteral("6"));   // the demo's six, one paid by an RPA receipt

    // the list on screen does not hold its own vehicle back
    limite(1);
    // With a limit of 1, list 1 would fill its vehicle by itself. List 2 is marked as written off
    // below, so the plate passes only because the list being edited is left out of the count.
    pesquisaNumero(*t, "1");
    t->PageControl_RE->setCurrentIndex(TForm_RelacaoDeEntregaNovo::AbaManutencao);
    // Called by hand after the index is set, so that the tab loads the list chosen in the
    // consultation.
    t->MostraAba(TForm_RelacaoDeEntregaNovo::AbaManutencao);
    (*db)->exec(QStringLiteral("UPDATE RelacaoDeEntrega SET Situacao='BAIXADA' WHERE RelacaoDeEntrega='00000002'"));
    mensagens.clear();
    t->ClientDataSet_RelacaoDeEntrega->edit();
    digitaPlaca(*t, "ABC-1234");
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    // A refusal would have abandoned the edit, so still editing proves that the vehicle was
    // accepted.
    EXPECT_TRUE(t->ClientDataSet_RelacaoDeEntrega->isEditing());
}

TEST_F(RelacaoDeEntregaNovo, impressaoSoDoQueSePodeImprimir)
{
    auto t = tela();
    // Keeps what the print routine was given. The layout stands before the two flags here, but the
    // routine receives the preview flag first, so the append below reorders the arguments.
    struct Chamada {
        QString filial, serie, relacao, layout;
        bool visualizar, frete;
    };
    QList<Chamada> chamadas;
    // Captured by reference: changing it later changes what the same routine reports, true for
    // printed and false for not printed.
    bool imprime = false;
    // no list on screen, then a list without items: refused before the layout is asked for
    t->imprimeRelacaoDeEntrega = [&](const QString &f1, const QString &s, const QString &r, bool v, const QString &l, bool fr) {
        chamadas.append({f1, s, r, l, v, fr});
        return imprime;
    };
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Não há Relação de Entrega para ser impressa")});
    t->PageControl_RE->setCurrentIndex(TForm_RelacaoDeEntregaNovo::AbaManutencao);
    t->MostraAba(TForm_RelacaoDeEntregaNovo::AbaManutencao);
    // This list has no items because SetUp deleted them, which is what the incomplete refusal
    // needs.
    ASSERT_EQ(campo(t->ClientDataSet_RelacaoDeEntrega, "RelacaoDeEntrega"), QStringLiteral("00000001"));
    mensagens.clear();
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Relação de Entrega está incompleta. Favor digitar os itens")});
    EXPECT_TRUE(chamadas.isEmpty());

    // The pickup is inserted directly in the database, so the list has to be loaded again before
    // the screen can count it.
    coletaNaLista("00000001", "000000000077", 7);
    t->CarregaRE(QStringLiteral("REC"), QStringLiteral("00000001"));
    // not printed (a preview, a failure): the list keeps its state
    mensagens.clear();
    t->Imprimir();
    // Now the routine is reached once. The checks on its arguments show the list's full key passed
    // on, with neither preview nor freight asked for.
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].filial, QStringLiteral("01"));
    EXPECT_EQ(chamadas[0].serie, QStringLiteral("REC"));
    EXPECT_EQ(chamadas[0].relacao, QStringLiteral("00000001"));
    EXPECT_EQ(chamadas[0].layout, QStringLiteral("0001"));
    EXPECT_FALSE(chamadas[0].visualizar);
    EXPECT_FALSE(chamadas[0].frete);
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Não foi possível atualizar a situação desta Relação de Entrega!")});
    // The routine answered false, so the stored state must not move; marking it as printed would
    // lock a list that never came out.
    EXPECT_EQ(situacao(QStringLiteral("00000001")), QStringLiteral("AGUARDANDO IMPRESSAO"));

    imprime = true;
    mensagens.clear();
    t->Imprimir();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(situacao(QStringLiteral("00000001")), QStringLiteral("DOCUMENTO IMPRESSO"));
    // The screen takes on the new state at once: the plate is locked without loading the list
    // again.
    EXPECT_TRUE(t->DBEdit_Placa->isReadOnly());
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Relação de Entrega já foi Impressa")});
    // Still two calls: the printed list was refused before the routine was asked a third time.
    EXPECT_EQ(chamadas.size(), 2);

    // unset, the product says so and marks nothing
    t->imprimeRelacaoDeEntrega = nullptr;
    (*db)->exec(QStringLiteral("UPDATE RelacaoDeEntrega SET Situacao='AGUARDANDO IMPRESSAO' WHERE RelacaoDeEntrega='00000001'"));
    // Loaded again because the screen still holds the printed state; with that, the refusal for a
    // printed list would come before the one for an unset routine.
    t->CarregaRE(QStringLiteral("REC"), QStringLiteral("00000001"));
    mensagens.clear();
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Impressão de Relação de Entrega não disponível nesta versão")});
    EXPECT_EQ(situacao(QStringLiteral("00000001")), QStringLiteral("AGUARDANDO IMPRESSAO"));
}

TEST_F(RelacaoDeEntregaNovo, cancelamentoPelaSituacaoEInstalacao)
{
    // The same printed list 2 is refused at the demo firm and cancelled at the other one, so the
    // firm alone makes the difference. List 3 is written off and keeps its state. The accepted
    // case stands last because it changes list 2.
    const struct {
        const char *instalacao, *numero, *mensagem, *depois;
    } casos[] = {
        {"DEMONSTRACAO", "2", "Relacao de Entrega não pode ser Cancelada", "DOCUMENTO IMPRESSO"},
        {"DEMONSTRACAO", "3", "Relacao de Entrega não pode ser Cancelada", "BAIXADA"},
        {"FENDRAL", "2", "Deseja Cancelar esta Relação de Entrega?", "CANCELADA"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.instalacao) + " " + c.numero);
        instalacao(c.instalacao);
        // A new screen for each row, opened after the firm is set, so nothing loaded under the
        // previous firm is left.
        auto t = tela();
        pesquisaNumero(*t, c.numero);
        mensagens.clear();
        // Set for each row, though only the last one gets as far as the question.
        mensagens.answerYes();
        t->CancelarRE();
        EXPECT_EQ(mensagens.texts(), QStringList{u8(c.mensagem)});
        // Seven zeros and one digit make the eight-digit key, so the numbers in the table must
        // have a single digit.
        EXPECT_EQ(situacao(QStringLiteral("0000000") + QLatin1String(c.numero)), QLatin1String(c.depois));
    }
    // an empty consultation
    instalacao("DEMONSTRACAO");
    // List 77 does not exist, so the consultation is empty and there is no state; the refusal is
    // the general one, as in the rules' table.
    auto t = tela();
    pesquisaNumero(*t, "77");
    mensagens.clear();
    t->CancelarRE();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Relacao de Entrega não pode ser Cancelada")});
}

TEST_F(RelacaoDeEntregaNovo, perguntaAoFecharSoComEdicaoPendente)
{
    {
        auto t = tela();
        // With no edit open the screen closes at once and asks nothing.
        EXPECT_TRUE(t->close());
        EXPECT_TRUE(mensagens.texts().isEmpty());
    }
    {
        auto t = tela();
        t->Novo();
        mensagens.answerNo();
        // No throws the new list away and lets the screen close; the count at the end confirms
        // that nothing was stored.
        EXPECT_TRUE(t->close());
        EXPECT_EQ(mensagens.texts(), QStringList{u8("Exite dados que não foram salvos! Deseja salva-los agora?")});
    }
    {
        // Yes stores it; what the server refuses keeps the screen open
        auto t = tela();
        t->Novo();
        // The plate is set without running its exit handler, so the screen does not refuse the
        // unknown vehicle first and the failure comes while storing.
        t->ClientDataSet_RelacaoDeEntrega->fieldByName("Placa")->setValue(QStringLiteral("ZZZ-9999"));
        mensagens.clear();
        mensagens.answerYes();
        EXPECT_FALSE(t->close());
        // Only the first message is compared; the reason for the refusal may follow it.
        EXPECT_EQ(mensagens.texts().value(0), u8("Exite dados que não foram salvos! Deseja salva-los agora?"));
        EXPECT_TRUE(t->isVisible());
        // Drops the pending list. Without this the second close would ask again and try to store
        // the same refused data.
        t->Cancelar();
        EXPECT_TRUE(t->close());
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM RelacaoDeEntrega WHERE Serie='REC'")), QStringLiteral("6"));   // the demo's six, one paid by an RPA receipt
}

TEST_F(RelacaoDeEntregaNovo, pesosDasColetasGravados)
{
    // Two pickups, so that changing one can be told apart from changing both.
    coletaNaLista("00000001", "000000000077", 7);
    coletaNaLista("00000001", "000000000078", 3);
    auto t = tela();
    t->PageControl_RE->setCurrentIndex(TForm_RelacaoDeEntregaNovo::AbaManutencao);
    t->MostraAba(TForm_RelacaoDeEntregaNovo::AbaManutencao);
    EXPECT_EQ(t->Label_TotalDeColetas->text(), QStringLiteral("2"));
    // 7 and 3 add up to 10, shown with a decimal comma and three places.
    EXPECT_EQ(t->Label_PesoTotal->text(), QStringLiteral("10,000"));
    // Loading the list leaves the grid locked; the tick is what opens it for new weights.
    EXPECT_FALSE(t->DBGrid_Coleta->isEnabled());
    t->CheckBox_AlterarPeso->setChecked(true);
    EXPECT_TRUE(t->DBGrid_Coleta->isEnabled());
    ClientDataSet *col = t->ClientDataSet_RECLNova;
    // Moves to the second pickup. It is an assertion because, if it failed, the edit below would
    // change whichever row happened to be current.
    ASSERT_TRUE(col->locate(QStringLiteral("Controle"), QStringLiteral("000000000078")));
    col->edit();
    col->fieldByName("Peso")->setValue(12.5);
    col->post();
    // "Alterar peso" ticked: closing does not ask
    t->Gravar();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    // The new weight must reach both the pickup and the item of the list; the other pickup keeps
    // its 7.
    EXPECT_EQ(valor(QStringLiteral("SELECT Peso FROM Coleta WHERE Controle='000000000078'")).toDouble(), 12.5);
    EXPECT_EQ(valor(QStringLiteral("SELECT Peso FROM RelacaoDeEntregaColeta WHERE Controle='000000000078'")).toDouble(), 12.5);
    EXPECT_EQ(valor(QStringLiteral("SELECT Peso FROM Coleta WHERE Controle='000000000077'")).toDouble(), 7);
    // The total follows the change: 7 and 12.5 give 19.5.
    EXPECT_EQ(t->Label_PesoTotal->text(), QStringLiteral("19,500"));
    EXPECT_FALSE(t->BitBtn_Confirmar->isEnabled());
}

// The look-up by driver's name: refused on a printed list, its plate checked as a typed one on a
// list awaiting printing, nothing chosen leaves the list as it was; the bill details open with
// the list's and the bill's caption, and not at all without bills.
TEST_F(RelacaoDeEntregaNovo, pesquisaDoVeiculoEDetalhesDoConhecimento)
{
    auto t = tela();
    QString escolhida;
    int pesquisas = 0;
    // Both strings are outputs. With escolhida empty they stay as they came, as when the user
    // picks nothing; filled later, the same routine returns a plate and a name.
    t->pesquisaVeiculo = [&](QString &nome, QString &placa) {
        ++pesquisas;
        if (!escolhida.isEmpty()) {
            placa = escolhida;
            nome = QStringLiteral("JOSE DA SILVA");
        }
    };
    t->CarregaRE(QStringLiteral("REC"), QStringLiteral("00000002"));
    t->PesquisaVeiculoClick();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Relação de Entrega não pode mais ser Alterada!")});
    // The printed list is refused before the search opens, so the user is not made to choose a
    // vehicle in vain.
    EXPECT_EQ(pesquisas, 0);

    t->CarregaRE(QStringLiteral("REC"), QStringLiteral("00000001"));
    mensagens.clear();
    t->PesquisaVeiculoClick();
    EXPECT_EQ(pesquisas, 1);
    // The search opened but nothing was chosen, so the list must not even enter edit; otherwise
    // closing would ask about changes nobody made.
    EXPECT_FALSE(t->ClientDataSet_RelacaoDeEntrega->isEditing());
    escolhida = QStringLiteral("ABC-1234");
    (*db)->exec(QStringLiteral("UPDATE RelacaoDeEntrega SET CodigoTabelaPagto=NULL WHERE RelacaoDeEntrega='00000001'"));
    // The price table was emptied in the database, so it has to be read again. If "001" comes back
    // after the search, the chosen plate went through the same filling as a typed one.
    t->CarregaRE(QStringLiteral("REC"), QStringLiteral("00000001"));
    t->PesquisaVeiculoClick();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(campo(t->ClientDataSet_RelacaoDeEntrega, "CodigoTabelaPagto"), QStringLiteral("001"));
    // The search only changes the dataset; the value reaches the table through this call.
    ASSERT_TRUE(t->Confirmar());
    EXPECT_EQ(valor(QStringLiteral("SELECT CodigoTabelaPagto FROM RelacaoDeEntrega WHERE RelacaoDeEntrega='00000001'")),
              QStringLiteral("001"));

    QStringList titulos;
    // While this object lives, dialogs are handed to the function instead of waiting for a user.
    // It notes the caption and answers as accepted.
    ui::ScopedModalRunner runner([&](QDialog &d) {
        titulos << d.windowTitle();
        return int(QDialog::Accepted);
    });
    t->DetalhesDoConhecimento();
    // The list has no bills, so no dialog was opened and no caption noted.
    EXPECT_TRUE(titulos.isEmpty());
    (*db)->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle, "
                               "FilialOrigem, SerieDoConhecimento, Conhecimento, NotaFiscal, Volumes, Peso, ValorDaNota) VALUES "
                               "('01', 'REC', '00000001', '01', '000000000123', '01', 'UNI', '00000123', '..', 2, 10.5, 100)"));
    t->CarregaRE(QStringLiteral("REC"), QStringLiteral("00000001"));
    EXPECT_EQ(t->Label_QtdeNotas->text(), QStringLiteral("1"));
    // The total comes from the bill's value of 100, written with a comma and two places.
    EXPECT_EQ(t->Label_TotalValor->text(), QStringLiteral("100,00"));
    t->DetalhesDoConhecimento();
    // The caption joins branch, series and number of the list with branch and number of the bill,
    // so it shows that both current rows were used.
    EXPECT_EQ(titulos, QStringList{QStringLiteral("R.E. [01] REC-00000001 => Conhecimento [01] 00000123")});
}

// The adding panels: by invoice (padded, non-numbers refused), by pickup; Delete on the grids
// applied at once and refused on a printed list.
TEST_F(RelacaoDeEntregaNovo, lancamentoPorNotaEColetaEExclusao)
{
    auto t = tela();
    t->Novo();
    digitaPlaca(*t, "ABC-1234");
    // Stored before items are added, so the list already has the server's number, which the
    // queries below need.
    ASSERT_TRUE(t->Confirmar());
    const QString numero = campo(t->ClientDataSet_RelacaoDeEntrega, "RelacaoDeEntrega");
    t->ComboBox_LancarPor->setCurrentText(QStringLiteral("Nota Fiscal"));
    // The handler makes the invoice field the active way of adding; changing the text alone is not
    // relied on.
    t->LancarPorChange();
    t->Edit_NotaFiscal->setText(QStringLiteral("50X3"));
    t->NotaFiscalExit();
    // A letter in the number stops the adding before any search, with the same text as the
    // consultation uses.
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Utilize apenas números para este Campo!")});
    mensagens.clear();
    t->Edit_NotaFiscal->setText(QStringLiteral("5003"));
    t->NotaFiscalExit();
    // "5003" gets four zeros in front. Leaving the field does both jobs, padding the number and
    // adding the bill that carries this invoice.
    EXPECT_EQ(t->Edit_NotaFiscal->text(), QStringLiteral("00005003"));
    ASSERT_EQ(t->ClientDataSet_RECNova->recordCount(), 1) << mensagens.texts().join(u'\n').toStdString();
    EXPECT_EQ(campo(t->ClientDataSet_RECNova, "NotaFiscal"), QStringLiteral("00005003"));
    EXPECT_EQ(t->Label_QtdeNotas->text(), QStringLiteral("1"));
    // Pickups have a tab and a field of their own; leaving that field adds to the second item
    // dataset.
    t->PageControl_Itens->setCurrentIndex(TForm_RelacaoDeEntregaNovo::AbaColeta);
    t->Edit_Coleta->setText(QStringLiteral("9201"));
    t->ColetaExit();
    EXPECT_EQ(t->ClientDataSet_RECLNova->recordCount(), 1) << mensagens.texts().join(u'\n').toStdString();
    ASSERT_TRUE(t->Confirmar());
    const data::Params n{Param{QStringLiteral("N"), numero}};
    EXPECT_EQ(valor(QStringLiteral("SELECT Count(*) FROM RelacaoDeEntregaConhecimento WHERE RelacaoDeEntrega=:N"), n), QStringLiteral("1"));
    // Storing the items also moves the bill itself on to delivery, so it is no longer waiting.
    EXPECT_EQ(valor(QStringLiteral("SELECT Situacao FROM ConhecimentoAEmbarcar WHERE Controle='000000009103'")), QStringLiteral("EM ENTREGA"));

    // removed at once, the bill waiting again; No leaves it
    mensagens.answerNo();
    t->ExcluiConhecimento();
    // Answering No keeps the bill on the list.
    EXPECT_EQ(t->ClientDataSet_RECNova->recordCount(), 1);
    mensagens.answerYes();
    t->ExcluiConhecimento();
    // Messages were not cleared since the question answered with No, so only the last one is
    // looked at.
    EXPECT_EQ(mensagens.messages.last().text, u8("Confirma a exclusão do Conhecimento desta Relação de Entrega?"));
    // Zero rows without another Confirmar(): the removal goes to the database at once, and with it
    // the bill returns to waiting.
    EXPECT_EQ(valor(QStringLiteral("SELECT Count(*) FROM RelacaoDeEntregaConhecimento WHERE RelacaoDeEntrega=:N"), n), QStringLiteral("0"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Situacao FROM ConhecimentoAEmbarcar WHERE Controle='000000009103'")),
              QStringLiteral("AGUARDANDO ENTREGA"));
    mensagens.clear();
    t->ExcluiConhecimento();
    // An empty grid is noticed before the question, so no answer is needed here.
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Não existe Nota Fiscal para ser Excluida")});

    // a printed list keeps its items
    mensagens.clear();
    t->CarregaRE(QStringLiteral("REC"), QStringLiteral("00000002"));
    // Must have bills: on an empty grid the refusal would be the one just seen, and the rule for
    // printed lists would not be tested.
    ASSERT_GT(t->ClientDataSet_RECNova->recordCount(), 0);
    t->ExcluiConhecimento();
    // The printed state refuses without asking, so the answer given earlier cannot remove
    // anything.
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Nota Fiscal não pode ser Excluida desta Relação de Entrega!\nporque já foi Impressa e não "
                                                "pederá ser mais Alterada!")});
}

} // namespace
