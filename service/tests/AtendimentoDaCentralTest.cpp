// The attendance record of the service centre offscreen over the in-process server with the demo:
// a new attendance's defaults and the form's states, "OUTROS" and the type list, the document
// look-up by kind and branch, the save with its document key and line numbers, cancel, the
// deletion's refusals (and F8 elsewhere), the conclusion's refusals and a conclusion that a later
// save leaves standing, and the attendance sheet.
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "service/AtendimentoDaCentral.h"
#include "service/CentralDeAtendimento.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace atendimento_da_central {

using namespace cv;
using data::ClientDataSet;
using service::AreaDaCentral;
using service::AtendimentoDaCentral;
using service::TForm_CentralDeAtendimento;

// The server's clock is fixed here, so the stamps on a new attendance can be compared exactly:
// DataHora must be 18/12/2026 10:30 and Data the same day at 00:00. The conclusions written by
// insere() lie one day earlier, which tells them apart from anything stamped during the test.
const QDateTime kAgoraDaCentral(QDate(2026, 12, 18), QTime(10, 30));
// Decodes a literal as UTF-8, which the accented messages and labels need. The QLatin1String used
// elsewhere in the fixture is only for plain ASCII names and values.
QString u(const char *t) { return QString::fromUtf8(t); }

// Each test gets its own database, in-process server and form. Two views are compared throughout:
// ds() and campo() read the row the form holds, while v() asks the database directly, so a value
// that never left the client is noticed.
class AtendimentoNaCentral : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kAgoraDaCentral);
        // These settings are shared with the form and outlive a test. One test moves Filial to
        // "02", so every value the tests rely on is written again before each of them.
        auto &c = shell::Config();
        c.Login = u("MASTER");
        c.Filial = u("01");
        c.Nivel = u("9");
        c.RazaoSocial = u("TRANSPORTADORA DEMO LTDA");
        // A real modal dialog would wait for a user and hang the run. This one only notes
        // "objectName|title" and answers Rejected, so a test can count the dialogs that were asked
        // for. The lambda holds this, hence the reset in TearDown.
        ui::setModalRunner([this](QDialog &dialogo) {
            dialogos << dialogo.objectName() + u'|' + dialogo.windowTitle();
            return int(QDialog::Rejected);
        });
        // The form gets its brokers from the fixture, but the global data module has brokers of
        // its own. They are pointed at the same in-process server, one socket per server identity,
        // so code going through either route sees the same data.
        shell::TdmConexao &m = shell::dmConexao();
        for (auto [b, id] : {std::pair{m.ConnectionBroker_Licenca, &remote::identity::Licenca},
                             std::pair{m.ConnectionBroker_Coleta, &remote::identity::Coleta},
                             std::pair{m.ConnectionBroker_Operacional, &remote::identity::Operacional},
                             std::pair{m.ConnectionBroker_Faturamento, &remote::identity::Faturamento}})
            b->setConnection(&f->socket(*id));
        db = f->connection();
    }
    void TearDown() override
    {
        // The form goes first because it was built on brokers that belong to the server fixture.
        // The connection handle is let go before the server it came from, and the fixture is
        // destroyed last.
        tela.reset();
        ui::setModalRunner({});
        db = {};
        f.reset();
    }
    // The centre shown on the attendance area, its search run over every branch, situation and date.
    TForm_CentralDeAtendimento &abre(bool pesquisando = true)
    {
        tela = std::make_unique<TForm_CentralDeAtendimento>(&f->broker(remote::identity::Coleta), &f->broker(remote::identity::Operacional),
                                                            &f->broker(remote::identity::Licenca),
                                                            &f->broker(remote::identity::Faturamento));
        // The unique_ptr owns the form. If closing it also deleted it, tela would be left dangling
        // and the reset would delete it a second time.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        tela->show();
        tela->mostraArea(AreaDaCentral::Atendimento);
        // With false the dataset stays closed, which is the starting point of the test that
        // records an attendance before any search.
        if (pesquisando)
            pesquisa();
        return *tela;
    }
    // The filters stay on the form after this runs. A test that later changes a single one, such
    // as the situation button or the branch, and searches again keeps the other two wide open. A
    // failed assertion leaves only this helper, not the test that called it.
    void pesquisa()
    {
        tela->ComboBox_AtendFilial->setCurrentIndex(0);
        tela->CheckBox_AtendUsarPeriodo->setChecked(false);
        tela->RadioGroup_Atend->buttons().last()->setChecked(true);
        ASSERT_TRUE(tela->pesquisa(AreaDaCentral::Atendimento));
    }
    // Valid only after abre(), since both this and ds() go through tela.
    AtendimentoDaCentral &a() { return *tela->Atendimento; }
    ClientDataSet *ds() { return tela->ClientDataSet_Atend; }
    // Reads the current row, so the result depends on the last locate, insert or save. Both this
    // and v() trim, so that blanks around a stored value do not decide a comparison.
    QString campo(const char *nome) { return ds()->fieldByName(QLatin1String(nome))->asString().trimmed(); }
    QString v(const QString &sql) { return db->scalar(sql).toString().trimmed(); }
    // An attendance of branch "01" as the complaint register leaves it.
    void insere(const char *controle, const char *destino, const char *situacao, const char *responsavel = nullptr)
    {
        // Written straight to the table, so it has to run before the search that should find it.
        // Rows differ only in number, destination, situation and conclusion. Without a responsavel
        // both conclusion columns get typed nulls; with one, the time is 17/12/2026 15:04:05, the
        // very text the refusal messages quote.
        db->exec(u("Insert into CLIENTERECLAMACAO (FilialLancamento, Controle, Cnpj, Tipo, FilialDestinoDaReclamacao, InfomacaoOuReclamacao, "
                   "Contato, Data, DataHora, Situacao, CodigoDaReclamacao, Procede, ResponsavelConclusao, DataHoraDaConclusao) values "
                   "('01', :C, '61.234.567/0001-17', 'OUTROS', :D, 'RECLAMACAO', 'ANA', :H, :H, :S, '000', 'SIM', :R, :Q)"),
                 {data::Param{u("C"), QLatin1String(controle)}, data::Param{u("D"), QLatin1String(destino)},
                  data::Param{u("H"), kAgoraDaCentral, data::FieldType::DateTime}, data::Param{u("S"), QLatin1String(situacao)},
                  data::Param{u("R"), responsavel ? QVariant(QLatin1String(responsavel)) : QVariant(QMetaType(QMetaType::QString))},
                  data::Param{u("Q"), responsavel ? QVariant(QDateTime(QDate(2026, 12, 17), QTime(15, 4, 5))) : QVariant(QMetaType(QMetaType::QDateTime)),
                              data::FieldType::DateTime}});
    }
    // The buttons and keys act on the current row, so this chooses the attendance that the next
    // delete, conclude or print works on.
    void vaiPara(const char *controle) { ASSERT_TRUE(ds()->locate(u("Controle"), QLatin1String(controle))) << controle; }
    void escolheTipo(const char *tipo)
    {
        // QComboBox emits activated only when a user picks an item, not on setCurrentIndex. The
        // signal is therefore emitted by hand, or the form's reaction to a chosen kind would not
        // run.
        const int i = a().DBComboBox_Tipo->findText(u(tipo));
        a().DBComboBox_Tipo->setCurrentIndex(i);
        emit a().DBComboBox_Tipo->activated(i);
    }
    void escolheFilialDoDocumento(const char *filial)
    {
        // Matched by prefix because an entry shows more than the code: "01" has to find the item
        // whose text begins with "01-". As with the kind, activated is emitted by hand.
        const int i = a().DBComboBox_Filial->findText(u(filial), Qt::MatchStartsWith);
        ASSERT_GE(i, 0) << filial;
        a().DBComboBox_Filial->setCurrentIndex(i);
        emit a().DBComboBox_Filial->activated(i);
    }
    void digitaDocumento(const char *numero)
    {
        // Text set from code does not count as a finished edit by the user, so the look-up is
        // called directly afterwards.
        a().DBEdit_Documento->setText(u(numero));
        a().ConfereDocumento();
    }
    // Finds the demo attendance by the key of its pickup instead of by its own number. This is
    // unambiguous only while no other attendance holds pickup 9201; the test that saves one for
    // that pickup does not call demo().
    QString demo() { return v(u("Select Controle from CLIENTERECLAMACAO where ControleCtrcOuColeta='000000009201'")); }

    // Declared before the server fixture, which is built from its options, and so destroyed after
    // it.
    test::BancoDoTeste banco{"cvatdc_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    std::unique_ptr<TForm_CentralDeAtendimento> tela;
    ui::RecordingMessageSink mensagens;
    QStringList dialogos;
};

TEST_F(AtendimentoNaCentral, aNewAttendanceStartsFromTheServerAndTheSessionAndTheFormFollowsTheState)
{
    TForm_CentralDeAtendimento &t = abre();
    // Kept to show that cancelling removes the inserted row again rather than leaving an empty one
    // in the grid.
    const int antes = ds()->recordCount();
    EXPECT_TRUE(a().Button_Concluir->isEnabled());
    // isVisibleTo asks whether the field would show if the tab page did, so the answer does not
    // depend on which tab is in front.
    EXPECT_TRUE(a().DBEdit_ResponsavelConclusao->isVisibleTo(t.TabSheet_AtendCadastro));
    // browsing: the client search does nothing
    int consultas = 0;
    // Stands in for the client search window. The counter shows whether the form asked at all: 0
    // while browsing, 1 once a row is being inserted.
    a().consultaCliente = [&] { ++consultas; return u("61.234.567/0001-17"); };
    a().EscolheCliente();
    EXPECT_EQ(consultas, 0);

    // Another tab is brought to the front first, so the check after F5 proves that a new
    // attendance switches to the entry page.
    t.PageControl_Atend->setCurrentIndex(2);
    QTest::keyClick(&t, Qt::Key_F5);
    ASSERT_EQ(ds()->state(), data::DataSetState::Insert);
    EXPECT_EQ(t.PageControl_Atend->currentWidget(), t.TabSheet_AtendCadastro);
    const std::pair<const char *, const char *> padroes[] = {{"Tipo", "COLETA"}, {"InfomacaoOuReclamacao", "INFORMACAO"},
                                                             {"Situacao", "AGUARDANDO SOLUCAO"}, {"Procede", "SIM"},
                                                             {"FilialLancamento", "01"}, {"FilialDestinoDaReclamacao", "01"}};
    for (auto [nome, valor] : padroes)
        EXPECT_EQ(campo(nome), u(valor)) << nome;
    EXPECT_EQ(ds()->fieldByName(u("DataHora"))->asDateTime(), kAgoraDaCentral);
    EXPECT_EQ(ds()->fieldByName(u("Data"))->asDateTime(), QDateTime(kAgoraDaCentral.date(), QTime(0, 0)));
    EXPECT_TRUE(a().DBComboBox_FilialDestino->currentText().startsWith(u("01-")));
    // inserting: no conclusion fields, no "Concluir"/"Imprimir", the toolbar saves or cancels
    EXPECT_FALSE(a().DBEdit_ResponsavelConclusao->isVisibleTo(t.TabSheet_AtendCadastro));
    EXPECT_FALSE(a().Label_Conclusao->isVisibleTo(t.TabSheet_AtendCadastro));
    EXPECT_FALSE(a().Button_Concluir->isEnabled());
    EXPECT_FALSE(a().Button_Imprimir->isEnabled());
    EXPECT_TRUE(t.Button_Salvar->isEnabled());
    EXPECT_FALSE(t.Button_Novo->isEnabled());
    // editing: the client comes with its name
    a().EscolheCliente();
    EXPECT_EQ(consultas, 1);
    EXPECT_EQ(campo("Cnpj"), u("61.234.567/0001-17"));
    // The name is compared with the client table, not with a literal, because the search returned
    // only the Cnpj and the form had to fetch the rest.
    EXPECT_EQ(campo("RazaoSocial"), v(u("Select RazaoSocial from CLIENTE where Cnpj='61.234.567/0001-17'")));

    QTest::keyClick(&t, Qt::Key_F7);
    EXPECT_EQ(ds()->state(), data::DataSetState::Browse);
    EXPECT_EQ(ds()->recordCount(), antes);
    EXPECT_EQ(ds()->changeCount(), 0);
    EXPECT_TRUE(a().DBEdit_ResponsavelConclusao->isVisibleTo(t.TabSheet_AtendCadastro));
    EXPECT_TRUE(a().Button_Concluir->isEnabled());
    EXPECT_TRUE(t.Button_Novo->isEnabled());
    EXPECT_FALSE(t.Button_Salvar->isEnabled());
}

TEST_F(AtendimentoNaCentral, outrosForcesTheSystemsTypeAndHidesTheDocumentWhileTheOtherKindsListTheirTypes)
{
    TForm_CentralDeAtendimento &t = abre();
    t.Button_Novo->click();
    QWidget *cadastro = t.TabSheet_AtendCadastro;
    escolheTipo("OUTROS");
    EXPECT_EQ(campo("Tipo"), u("OUTROS"));
    EXPECT_EQ(campo("CodigoDaReclamacao"), u("000"));
    EXPECT_FALSE(a().DBLookupComboBox_TipoReclamacao->isEnabled());
    // The document's five controls are checked together, since "OUTROS" refers to no document and
    // leaving one of them visible would invite an entry that has no meaning.
    for (QWidget *w : std::initializer_list<QWidget *>{a().DBComboBox_Filial, a().DBEdit_Documento, a().Label_Documento, a().Label_Data,
                                                        a().DBEdit_Data})
        EXPECT_FALSE(w->isVisibleTo(cadastro)) << w->objectName().toStdString();

    escolheTipo("CTRC");
    EXPECT_TRUE(a().DBLookupComboBox_TipoReclamacao->isEnabled());
    EXPECT_TRUE(a().DBEdit_Documento->isVisibleTo(cadastro));
    EXPECT_EQ(a().Label_Documento->text(), u("Filial/Ctrc"));
    EXPECT_EQ(a().Label_Data->text(), u("Prev. Entrega"));
    // the bill's types and both kinds', never the system's "000"
    QStringList codigos;
    // The code sits in the item data while the item text is the description, so the codes are
    // gathered from there. The comparison is exact: another type for bills in the demo data would
    // change the expected list.
    for (int i = 0; i < a().DBLookupComboBox_TipoReclamacao->count(); ++i)
        codigos << a().DBLookupComboBox_TipoReclamacao->itemData(i).toString().trimmed();
    EXPECT_EQ(codigos, QStringList{u("001")});
    escolheTipo("COLETA");
    EXPECT_EQ(a().Label_Documento->text(), u("Filial/Coleta"));
    EXPECT_EQ(a().Label_Data->text(), u("Situação Coleta"));
    // back to browsing after "OUTROS": the demo row shows its own type, not the narrowed list's
    escolheTipo("OUTROS");
    t.Button_Cancelar->click();
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid for the whole call. It must not be stored in a variable on a line of its own.
    vaiPara(demo().toLatin1().constData());
    EXPECT_EQ(a().DBLookupComboBox_TipoReclamacao->currentText().trimmed(), u("ATRASO NA ENTREGA"));
    EXPECT_TRUE(a().DBLookupComboBox_TipoReclamacao->isEnabled());
}

TEST_F(AtendimentoNaCentral, theTypedNumberIsZeroFilledAndLookedUpInTheChosenOrTheSessionsBranch)
{
    struct Caso {
        // A null mensagem means the document is found and nothing is said; a null rotulo skips the
        // checks on the date field. tipoDepois differs by kind: a pickup not found turns the
        // attendance into "OUTROS", a bill not found leaves it at "CTRC".
        const char *tipo, *sessao, *combo, *digitado, *documento, *mensagem, *tipoDepois, *chave, *filialDoDocumento, *rotulo;
    };
    // pickup 9201 is branch 01's, bill 9103 branch 02's
    const Caso casos[] = {
        {"COLETA", "01", "01", "123", "00000123", "Coleta não Encontrada!", "OUTROS", "", "01", nullptr},
        {"COLETA", "01", "01", "9201", "00009201", nullptr, "COLETA", "000000009201", "01", "Situação Coleta"},
        {"COLETA", "02", "02", "9201", "00009201", "Coleta não Encontrada!", "OUTROS", "", "02", nullptr},
        {"CTRC", "01", "02", "9103", "00009103", "Conhecimento não Cadastrado!", "CTRC", "", "02", nullptr},
        // the session's branch decides, and the attendance keeps the branch the bill was found in
        {"CTRC", "02", "01", "9103", "00009103", nullptr, "CTRC", "000000009103", "02", "Prev. Entrega"},
    };
    // The two bill cases separate the session's branch from the chosen one. Bill 9103 belongs to
    // branch 02: with session 01 and combo 02 it is not found, with session 02 and combo 01 it is,
    // and the attendance then holds "02". For pickups both branches are equal in every case.
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.tipo) + " " + k.sessao + "/" + k.combo + " " + k.digitado);
        // The form is created in the first round only. Later rounds change the session's branch
        // under the open form, so the look-up has to read it at the time of the search and not
        // keep a copy from construction.
        shell::Config().Filial = u(k.sessao);
        if (!tela)
            abre();
        mensagens.clear();
        tela->Button_Novo->click();
        escolheTipo(k.tipo);
        escolheFilialDoDocumento(k.combo);
        digitaDocumento(k.digitado);
        EXPECT_EQ(mensagens.texts(), k.mensagem ? QStringList{u(k.mensagem)} : QStringList());
        // The number is filled to eight digits whether or not it is found: "123" becomes
        // "00000123". The document's key has twelve and is present only after a hit, as in
        // "000000009201" for 9201.
        EXPECT_EQ(campo("Documento"), u(k.documento));
        EXPECT_EQ(campo("Tipo"), u(k.tipoDepois));
        EXPECT_EQ(campo("ControleCtrcOuColeta"), u(k.chave));
        EXPECT_EQ(campo("FilialLancamentoCtrcOuColeta"), u(k.filialDoDocumento));
        if (k.rotulo) {
            EXPECT_EQ(a().Label_Data->text(), u(k.rotulo));
            EXPECT_TRUE(a().Label_Data->isVisibleTo(tela->TabSheet_AtendCadastro));
            // One edit serves both kinds and is bound to another field as the kind changes, so the
            // field name is checked along with the label.
            EXPECT_EQ(a().DBEdit_Data->fieldName(), QByteArray(k.tipo) == "COLETA" ? u("SituacaoDaColeta") : u("PrevisaoDeEntrega"));
        }
        if (QByteArray(k.tipo) == "COLETA" && k.rotulo)
            EXPECT_EQ(a().DBEdit_Data->text().trimmed(), v(u("Select SituacaoDaColeta from COLETA where FilialLancamento='01' and Coleta='00009201'")));
        // Returns the dataset to browsing, without which "Novo" would be disabled in the next
        // round.
        tela->Button_Cancelar->click();
    }
}

TEST_F(AtendimentoNaCentral, aSaveStoresTheDocumentsKeyAndNumberedLinesAndCancelDropsWhatWasPending)
{
    TForm_CentralDeAtendimento &t = abre();
    a().consultaCliente = [] { return u("61.234.567/0001-17"); };
    t.Button_Novo->click();
    a().EscolheCliente();
    ds()->fieldByName(u("Contato"))->setValue(u("JOAO"));
    // Changed from the default "INFORMACAO" on purpose: a complaint is stored as still awaiting a
    // solution, while an information request is stored as solved at once.
    ds()->fieldByName(u("InfomacaoOuReclamacao"))->setValue(u("RECLAMACAO"));
    escolheFilialDoDocumento("01");
    digitaDocumento("9201");
    // NovaLinha(false) adds to the complaint lines and NovaLinha(true) to the solution lines, each
    // in its own dataset. The new line becomes the current row, so the text is written right after
    // the call.
    for (const char *texto : {"COLETA NAO VEIO", "CLIENTE LIGOU DE NOVO"}) {
        a().NovaLinha(false);
        a().ClientDataSet_AtendRec->fieldByName(u("Linha"))->setValue(u(texto));
    }
    a().NovaLinha(true);
    a().ClientDataSet_AtendSol->fieldByName(u("Linha"))->setValue(u("MOTORISTA REAGENDADO"));
    // numbers kept apart within the attendance before the server numbers them again
    EXPECT_EQ(a().ClientDataSet_AtendRec->fieldByName(u("Sequencia"))->asString().trimmed(), u("002"));
    t.Button_Salvar->click();
    // No pending changes left means the server accepted the save. If it did not, the messages
    // shown are printed with the failure, and the checks below are not reached.
    ASSERT_EQ(ds()->changeCount(), 0) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(ds()->state(), data::DataSetState::Browse);
    const QString controle = campo("Controle");
    ASSERT_FALSE(controle.isEmpty());
    const QString onde = u(" from CLIENTERECLAMACAO where FilialLancamento='01' and Controle='%1'").arg(controle);
    EXPECT_EQ(v(u("Select ControleCtrcOuColeta") + onde), u("000000009201"));
    EXPECT_EQ(v(u("Select Situacao") + onde), u("AGUARDANDO SOLUCAO"));
    EXPECT_EQ(v(u("Select Contato") + onde), u("JOAO"));
    // Both kinds of line share one table and are told apart by ReclamacaoSolucao. %1 is the
    // attendance's number and %2 the kind, filled in together by one arg call.
    const QString linhas = u(" from CLIENTERECLAMACAOLINHA where FilialLancamento='01' and Controle='%1' and ReclamacaoSolucao='%2'");
    // Counting distinct numbers proves more than counting rows: two lines stored under the same
    // Sequencia would give 1.
    EXPECT_EQ(v(u("Select Count(distinct Sequencia)") + linhas.arg(controle, u("RECLAMACAO"))), u("2"));
    EXPECT_EQ(v(u("Select Linha") + linhas.arg(controle, u("SOLUCAO"))), u("MOTORISTA REAGENDADO"));
    EXPECT_TRUE(t.Button_Novo->isEnabled());

    // a changed contact and a new line, cancelled: nothing of it stays, nothing reaches the server
    ds()->edit();
    ds()->fieldByName(u("Contato"))->setValue(u("OUTRO"));
    a().NovaLinha(false);
    a().ClientDataSet_AtendRec->fieldByName(u("Linha"))->setValue(u("DESCARTADA"));
    t.Button_Cancelar->click();
    EXPECT_EQ(ds()->changeCount(), 0);
    EXPECT_EQ(campo("Contato"), u("JOAO"));
    // The lines are a separate dataset, so cancelling the attendance must also drop the pending
    // line there. The two saved lines remain, in the form as on the server.
    EXPECT_EQ(a().ClientDataSet_AtendRec->recordCount(), 2);
    EXPECT_EQ(v(u("Select Count(*)") + linhas.arg(controle, u("RECLAMACAO"))), u("2"));
}

TEST_F(AtendimentoNaCentral, anAttendanceRecordedBeforeAnySearchIsSavedAndTheAreasSearchStillServesTheGrid)
{
    TForm_CentralDeAtendimento &t = abre(false);
    ASSERT_FALSE(ds()->active());
    QTest::keyClick(&t, Qt::Key_F5);
    ASSERT_EQ(ds()->state(), data::DataSetState::Insert);
    // Only the new row is there: opening the dataset for the insert must not bring in attendances
    // nobody searched for.
    EXPECT_EQ(ds()->recordCount(), 1);
    // The default kind is "COLETA"; with "OUTROS" the attendance can be saved without a document.
    escolheTipo("OUTROS");
    ds()->fieldByName(u("Contato"))->setValue(u("SEM PESQUISA"));
    QTest::keyClick(&t, Qt::Key_F6);
    ASSERT_EQ(ds()->changeCount(), 0);
    const QString controle = campo("Controle");
    EXPECT_EQ(v(u("Select Contato from CLIENTERECLAMACAO where Controle='%1'").arg(controle)), u("SEM PESQUISA"));
    // an information request is answered as it is recorded
    EXPECT_EQ(v(u("Select Situacao from CLIENTERECLAMACAO where Controle='%1'").arg(controle)), u("SOLUCIONADA"));
    pesquisa();
    EXPECT_TRUE(ds()->locate(u("Controle"), controle));
    // Finding the demo row as well shows that the search replaced the one-row content the insert
    // had left.
    EXPECT_TRUE(ds()->locate(u("Controle"), demo()));
}

TEST_F(AtendimentoNaCentral, deletionAsksInEveryAreaAndRefusesWhatIsNotTheBranchsOpenAttendance)
{
    // Each of the first three rows breaks one condition for deletion: destined for branch 02,
    // already solved, already cancelled. Only 8504 meets them all, so it is the one row that may
    // disappear.
    insere("000000008501", "02", "AGUARDANDO SOLUCAO");
    insere("000000008502", "01", "SOLUCIONADA", "ANA");
    insere("000000008503", "01", "CANCELADA", "ANA");
    insere("000000008504", "01", "AGUARDANDO SOLUCAO");
    TForm_CentralDeAtendimento &t = abre();
    const QString total = u("Select Count(*) from CLIENTERECLAMACAO");
    const QString antes = v(total);

    // in the pickup area the question comes and a Yes does nothing
    t.mostraArea(AreaDaCentral::Coleta);
    // The row chosen here is the deletable one. If it survives a Yes, the area on display is what
    // prevented the deletion, not one of the refusals.
    vaiPara("000000008504");
    mensagens.answerYes();
    QTest::keyClick(&t, Qt::Key_F8);
    EXPECT_EQ(mensagens.texts(), QStringList{u("Deseja excluir esse registro?")});
    EXPECT_EQ(v(total), antes);

    t.mostraArea(AreaDaCentral::Atendimento);
    const std::pair<const char *, const char *> recusas[] = {{"000000008501", "Reclamação não pertence a esta filial!"},
                                                             {"000000008502", "Reclamação já foi solucionada!"},
                                                             {"000000008503", "Reclamação já foi cancelada!"}};
    for (auto [controle, mensagem] : recusas) {
        vaiPara(controle);
        mensagens.clear();
        mensagens.answerYes();
        QTest::keyClick(&t, Qt::Key_F8);
        // The order counts too: the question comes first, and the reason for refusing only after
        // the Yes.
        EXPECT_EQ(mensagens.texts(), (QStringList{u("Deseja excluir esse registro?"), u(mensagem)})) << controle;
    }
    EXPECT_EQ(v(total), antes);
    // No keeps it; Yes deletes the branch's open attendance
    vaiPara("000000008504");
    mensagens.clear();
    mensagens.answerNo();
    t.Button_Excluir->click();
    EXPECT_EQ(v(total), antes);
    mensagens.answerYes();
    t.Button_Excluir->click();
    EXPECT_EQ(ds()->changeCount(), 0);
    EXPECT_EQ(v(u("Select Count(*) from CLIENTERECLAMACAO where Controle='000000008504'")), u("0"));
    // The total falls by exactly one, so the deletion took no other attendance with it.
    EXPECT_EQ(v(total).toInt(), antes.toInt() - 1);
}

TEST_F(AtendimentoNaCentral, concludingRefusesOtherBranchesAndEndedOnesAndAConclusionOutlivesALaterSave)
{
    insere("000000008501", "02", "AGUARDANDO SOLUCAO");
    insere("000000008502", "01", "SOLUCIONADA", "ANA");
    insere("000000008503", "01", "CANCELADA", "ANA");
    TForm_CentralDeAtendimento &t = abre();
    // The last two texts are built from the row: user ANA and the time 15:04:05 that insere()
    // stored. Unlike deletion, a refused conclusion asks nothing first, so each list holds a
    // single message.
    const std::pair<const char *, const char *> recusas[] = {
        {"000000008501", "Esta Reclamação não é Destinada a esta Filial!"},
        {"000000008502", "Reclamação já voi Solucionada pelo Usuário ANA em 17/12/2026 15:04:05"},
        {"000000008503", "Reclamação foi Cancelada em 17/12/2026 15:04:05 pelo Usuário ANA"}};
    for (auto [controle, mensagem] : recusas) {
        vaiPara(controle);
        mensagens.clear();
        a().Button_Concluir->click();
        EXPECT_EQ(mensagens.texts(), QStringList{u(mensagem)}) << controle;
    }
    EXPECT_EQ(v(u("Select Situacao from CLIENTERECLAMACAO where Controle='000000008501'")), u("AGUARDANDO SOLUCAO"));

    // The number is kept because the row is read back after the conclusion, and the check that
    // follows has to prove it is still the same attendance.
    const QString controle = demo();
    vaiPara(controle.toLatin1().constData());
    mensagens.clear();
    mensagens.answerNo();
    a().Button_Concluir->click();
    EXPECT_EQ(mensagens.texts(), QStringList{u("Deseja concluir este atendimento?")});
    EXPECT_EQ(campo("Situacao"), u("AGUARDANDO SOLUCAO"));
    mensagens.answerYes();
    a().Button_Concluir->click();
    // the row shows what the server stored, in browse: the save that follows has nothing to undo
    EXPECT_EQ(ds()->state(), data::DataSetState::Browse);
    EXPECT_EQ(campo("Controle"), controle);
    EXPECT_EQ(campo("Situacao"), u("SOLUCIONADA"));
    EXPECT_EQ(campo("ResponsavelConclusao"), u("MASTER"));
    // "Salvar" is disabled while browsing, so a click would do nothing. The area's save action is
    // called directly to show that it does not write the old situation over the conclusion.
    t.acoes[int(AreaDaCentral::Atendimento)].salvar();
    EXPECT_EQ(v(u("Select Situacao from CLIENTERECLAMACAO where Controle='%1'").arg(controle)), u("SOLUCIONADA"));
    EXPECT_EQ(v(u("Select ResponsavelConclusao from CLIENTERECLAMACAO where Controle='%1'").arg(controle)), u("MASTER"));
    EXPECT_TRUE(dialogos.isEmpty()) << dialogos.join(u' ').toStdString();
    // a concluded attendance is not changed any more: the server's refusal reaches the reconcile dialog
    ds()->edit();
    ds()->fieldByName(u("Contato"))->setValue(u("DEPOIS"));
    t.Button_Salvar->click();
    // The dialog is only recorded and answered Rejected, so the refused change is not forced
    // through. Cancel then clears it from the client.
    EXPECT_EQ(dialogos.size(), 1);
    EXPECT_NE(v(u("Select Contato from CLIENTERECLAMACAO where Controle='%1'").arg(controle)), u("DEPOIS"));
    t.Button_Cancelar->click();
    EXPECT_EQ(ds()->changeCount(), 0);

    // a search of the open ones no longer lists it: the row alone is read back
    insere("000000008504", "01", "AGUARDANDO SOLUCAO");
    // With only open attendances listed, the row stops matching the filter the moment it is
    // concluded, so repeating the area's search could not show the result.
    tela->RadioGroup_Atend->buttons().at(1)->setChecked(true);   // "Não"
    ASSERT_TRUE(tela->pesquisa(AreaDaCentral::Atendimento));
    vaiPara("000000008504");
    mensagens.answerYes();
    a().Concluir();
    // One row in total: reading back the concluded attendance replaces the search result instead
    // of adding to it.
    EXPECT_EQ(ds()->recordCount(), 1);
    EXPECT_EQ(campo("Controle"), u("000000008504"));
    EXPECT_EQ(campo("Situacao"), u("SOLUCIONADA"));
    // and the next search is the area's own again
    ASSERT_TRUE(tela->pesquisa(AreaDaCentral::Atendimento));
    // The filter still stands at "Não", so the concluded attendance must be missing. Finding it
    // would mean that the single-row read had stayed in force for the area's search.
    EXPECT_FALSE(ds()->locate(u("Controle"), u("000000008504")));
}

TEST_F(AtendimentoNaCentral, printingGivesTheSheetOfTheRowWithItsLinesAndNothingWithoutOne)
{
    TForm_CentralDeAtendimento &t = abre();
    QList<print::PageDocument> fichas;
    // Receives the finished document in place of a preview, so the test can read its text and
    // count how many sheets were made.
    a().mostraFicha = [&](const print::PageDocument &d) { fichas << d; };
    vaiPara(demo().toLatin1().constData());
    a().Button_Imprimir->click();
    ASSERT_EQ(fichas.size(), 1);
    // value(0) yields an empty page when there is none, so a sheet without pages fails the text
    // checks below instead of crashing.
    const QStringList textos = fichas[0].pages.value(0).texts();
    for (const char *esperado : {"RELATÓRIO DE ATENDIMENTO AO CLIENTE", "RECLAMAÇÃO REF. COLETA NÚMERO 01-00009201",
                                 "CLIENTE INFORMA QUE A COLETA NAO FOI REALIZADA NO DIA", "TIPO RECLAMAÇÃO -> ATRASO NA ENTREGA"})
        EXPECT_TRUE(textos.contains(u(esperado))) << esperado;

    // The demo has no attendance for branch 02, so this search empties the grid. The assertion on
    // isEmpty guards that assumption, which the last two checks rest on.
    t.ComboBox_AtendFilial->setCurrentIndex(t.ComboBox_AtendFilial->findText(u("02"), Qt::MatchStartsWith));
    ASSERT_TRUE(t.pesquisa(AreaDaCentral::Atendimento));
    ASSERT_TRUE(ds()->isEmpty());
    a().Imprimir();
    EXPECT_EQ(fichas.size(), 1);
    // The messages were not cleared since the start, so the exact list also shows that the first,
    // successful print said nothing.
    EXPECT_EQ(mensagens.texts(), QStringList{u("Não há Registros Selecionado para ser Impresso...!")});
}

} // namespace atendimento_da_central
