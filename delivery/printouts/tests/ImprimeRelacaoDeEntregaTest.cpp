// The dispatcher and the print screen on the in-process server with the demo database: each
// code runs its own layout once, the honest outcomes and their messages, the mark that follows
// a print or a preview only, all lists in grid order stopped by an exception, the re-print range.
#include "appserver/db/DadoDaInstalacao.h"
#include "appserver/db/Database.h"
#include "delivery/printouts/ImpressaoRE.h"
#include "delivery/printouts/ImprimeRelacaoDeEntrega.h"
#include "delivery/lists/RelacaoDeEntregaNovo.h"
#include "delivery/printouts/RelacaoDeEntregaImpressao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DadoDaInstalacao.h"
#include "shell/Processa.h"
#include "registers/PesquisaVeiculo.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace cv;
using namespace cv::delivery;

namespace {

// Shorthand for parameters whose type follows from the value; the issue date in lista() is built
// in full because it states its field type.
data::Param pv(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Fixture shared by the tests that need their own lists. It runs a server of its own, catches
// finished documents in docs in place of a printer, and lets a test refuse the output or cancel
// the set-up dialog through two switches. Hooks, layouts, configuration and the print form are
// process-wide, so whatever SetUp or a test replaces has to be put back.
class ImpressaoDaRE : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The configuration is shared by the whole process and tests change the branch and the
        // trade name, so each test starts by setting them again.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.Sigla = QStringLiteral("SPO");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        // Removes the demo's own lists: a count such as the three waiting lists of the screen test
        // then covers only what lista() inserted.
        for (const char *t : {"RelacaoDeEntregaConhecimento", "RelacaoDeEntregaColeta", "RelacaoDeEntregaObs", "RelacaoDeEntrega",
                              "ConhecimentoOcorrenciaRE"})
            db->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // The print form gets this fixture's broker before a test calls the dispatcher, which is
        // not given one as an argument.
        Form_ImpressaoRE(operacional);
        // Each document is kept even when saidaAceita is false, so docs counts the attempts that
        // reached the output, not the successes. The return value plays the printer's answer.
        antes.saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            docs.append(d);
            return saidaAceita;
        });
        // Counts how often the printer set-up was asked for; returning false plays the user's
        // cancel.
        antes.setup = print::setTextSetupHook([this](print::TextSettings &) {
            ++dialogos;
            return aceitaDialogo;
        });
    }
    void TearDown() override
    {
        // Both hooks capture this fixture, so they must be gone before it is destroyed.
        print::setTextOutputHook(antes.saida);
        print::setTextSetupHook(antes.setup);
        // Layouts replaced by contaLayouts() also capture the fixture; the ones they displaced are
        // registered again here.
        for (auto it = originais.cbegin(); it != originais.cend(); ++it)
            defineLayoutDaRE(it.key(), it.value());
        // Released here, while the server and broker it was given still exist: the members are
        // destroyed only after TearDown.
        LiberaForm_ImpressaoRE();
        shell::Config().NomeFantasia = QStringLiteral("DEMONSTRACAO");
    }
    // Inserts a list of branch "01", series "REC", with one row for each control. An empty
    // initializer gives a list without items, a case the dispatcher has to refuse.
    void lista(const char *numero, const char *situacao, std::initializer_list<const char *> controles)
    {
        db->exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, "
                                "Proprietario, Situacao) VALUES ('01', 'REC', :N, :E, 'ABC-1234', '111.444.777-35', "
                                "'11.444.777/0001-61', :S)"),
                 {pv("N", QLatin1String(numero)), data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 17), QTime(0, 0)),
                                                              data::FieldType::DateTime},
                  pv("S", QLatin1String(situacao))});
        for (const char *c : controles)
            db->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, "
                                    "Controle) VALUES ('01', 'REC', :N, '01', :C)"),
                     {pv("N", QLatin1String(numero)), pv("C", QLatin1String(c))});
    }
    // Records an occurrence for a bill through the given list. When that list holds the bill, the
    // bill no longer counts among its items to print.
    void ocorrencia(const char *numero, const char *controle)
    {
        db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrenciaRE (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega, "
                                "FilialOcorrencia, Lancamento) VALUES ('01', :C, '01', 'REC', :N, '01', '000000000001')"),
                 {pv("N", QLatin1String(numero)), pv("C", QLatin1String(controle))});
    }
    // Reads the status from the database and not from the screen's data set, so it proves what was
    // really stored. The number alone is enough as a key because a test does not repeat one.
    QString situacao(const char *numero)
    {
        return db->scalar(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega WHERE RelacaoDeEntrega=:N"),
                          {pv("N", QLatin1String(numero))})
            .toString()
            .trimmed();
    }
    // Every code answers with a counter; `falha` throws on that call.
    void contaLayouts(ResultadoDaImpressaoRE resposta = ResultadoDaImpressaoRE::Impressa, int falha = 0)
    {
        // Replaces the layouts of all nine codes, so a call that lands on the wrong code shows up
        // in chamadas under that code.
        for (const QString &c : codigos) {
            // The call is counted and the list noted before the possible throw, so a list whose
            // print fails still appears in impressas.
            const LayoutDaRE anterior = defineLayoutDaRE(c, [this, c, resposta, falha](const DadosDaRE &d, const ArgumentosDaRE &a) {
                ++chamadas[c];
                impressas << d.lista.texto(QStringLiteral("RelacaoDeEntrega")).trimmed();
                ultimoFrete = a.frete;
                // falha counts calls from 1 over all codes together, since impressas is common to
                // them: with 2 the second list throws, whatever its layout. With 0 nothing throws.
                if (falha && int(impressas.size()) == falha)
                    throw std::runtime_error("impressora sem papel");
                // A preview answers Visualizada whatever answer the test asked for; resposta
                // applies to direct prints only.
                return a.visualizar ? ResultadoDaImpressaoRE::Visualizada : resposta;
            });
            // Only the first displaced layout is the real one. On a second call in the same test,
            // anterior would be a counter and must not overwrite it.
            if (!originais.contains(c))
                originais.insert(c, anterior);
        }
    }

    // The declaration order matters: the connection and the broker below are obtained from this
    // server, so it has to be built first, and it is destroyed after them.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    ui::RecordingMessageSink mensagens;
    // The hooks in force before SetUp, kept for TearDown.
    struct {
        print::TextOutputHook saida;
        print::TextSetupHook setup;
    } antes;
    QList<print::TextDocument> docs;
    bool saidaAceita = true, aceitaDialogo = true;
    int dialogos = 0;
    const QStringList codigos{"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009"};
    // The layouts found on the first replacement, by code; it stays empty in tests that print with
    // the real layouts.
    QHash<QString, LayoutDaRE> originais;
    QHash<QString, int> chamadas;
    QStringList impressas;
    bool ultimoFrete = false;
};

TEST_F(ImpressaoDaRE, DespachanteRespondeOQueAconteceu)
{
    // Both bills of this list get an occurrence through another list, 9001 through 202 and 9002
    // through 203. If the list number were ignored in that filter, this list would have no items
    // left and its cases below would fail.
    lista("00000201", "AGUARDANDO IMPRESSAO", {"000000009001", "000000009002"});
    lista("00000202", "AGUARDANDO IMPRESSAO", {"000000009001"});
    // The only bill of list 202 is taken off by its own occurrence, so it must be answered like
    // list 203, which has no rows at all.
    ocorrencia("00000202", "000000009001");
    lista("00000203", "AGUARDANDO IMPRESSAO", {});
    // an occurrence through another list does not take the bill off this one
    ocorrencia("00000203", "000000009002");
    contaLayouts();
    struct Caso {
        const char *numero, *codigo;
        bool visualizar, retorno;
        ResultadoDaImpressaoRE resultado;
        const char *mensagem;
    };
    // The two codes without a layout answer SemLayout and show no message, unlike a list that is
    // missing or empty, where the user is told.
    const Caso casos[] = {
        {"00000999", "0001", false, false, ResultadoDaImpressaoRE::NaoEncontrada, "Relação de Entrega não Encontrada para Impressão"},
        {"00000202", "0001", false, false, ResultadoDaImpressaoRE::SemItens,
         "Relação de Entrega Incompleta, Não Contém Itens para ser Impresso"},
        {"00000203", "0001", false, false, ResultadoDaImpressaoRE::SemItens,
         "Relação de Entrega Incompleta, Não Contém Itens para ser Impresso"},
        {"00000201", "0000", false, false, ResultadoDaImpressaoRE::SemLayout, nullptr},
        {"00000201", "", false, false, ResultadoDaImpressaoRE::SemLayout, nullptr},
        {"00000201", "0004", false, true, ResultadoDaImpressaoRE::Impressa, nullptr},
        {"00000201", "0005", true, true, ResultadoDaImpressaoRE::Visualizada, nullptr},
    };
    for (const Caso &k : casos) {
        mensagens.clear();
        chamadas.clear();
        // Starts as Impressa, so a refused case passes only if the dispatcher really writes its
        // result.
        ResultadoDaImpressaoRE r = ResultadoDaImpressaoRE::Impressa;
        const bool ok = ImprimeRelacaoDeEntrega("01", "REC", QLatin1String(k.numero), k.visualizar, QLatin1String(k.codigo), true, &r);
        EXPECT_EQ(ok, k.retorno) << k.numero << " " << k.codigo;
        EXPECT_EQ(r, k.resultado) << k.numero << " " << k.codigo;
        if (k.mensagem)
            EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8(k.mensagem)}) << k.numero;
        else
            EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
        // Used as a number: 1 where a layout has to run, 0 where none may. The sum over all codes
        // is compared with it, so a refused list must not have reached any layout.
        const int esperadas = k.resultado == ResultadoDaImpressaoRE::Impressa || k.resultado == ResultadoDaImpressaoRE::Visualizada;
        int total = 0;
        for (int n : chamadas)
            total += n;
        EXPECT_EQ(total, esperadas) << k.numero << " " << k.codigo;
        if (esperadas)
            EXPECT_EQ(chamadas.value(QLatin1String(k.codigo)), 1);
    }
    // the server knows one form of its query of a list
    EXPECT_THROW(operacional->appServer().call(QStringLiteral("ConsultaRelacaoDeEntrega"),
                                               {QStringLiteral("1"), QStringLiteral("PK"), QStringLiteral("01"), QStringLiteral("REC"),
                                                QStringLiteral("00000201"), QString(), QString()}),
                 data::RemoteError);
    // each code runs exactly its layout, with the caller's freight flag
    for (const QString &c : codigos) {
        // The earlier cases passed true for the freight and left ultimoFrete true, so finding it
        // false shows that the caller's flag reached the layout.
        chamadas.clear();
        ASSERT_TRUE(ImprimeRelacaoDeEntrega("01", "REC", "00000201", false, c, false));
        EXPECT_EQ(chamadas.size(), 1);
        EXPECT_EQ(chamadas.value(c), 1) << c.toStdString();
        EXPECT_FALSE(ultimoFrete);
    }
}

TEST_F(ImpressaoDaRE, Layout0001PeloDespachanteLeAListaDoServidor)
{
    // No contaLayouts() here: the registered layout runs against the data read from the server,
    // and the document it hands to the output is inspected.
    lista("00000201", "AGUARDANDO IMPRESSAO", {"000000009001", "000000009002"});
    ResultadoDaImpressaoRE r{};
    ASSERT_TRUE(ImprimeRelacaoDeEntrega("01", "REC", "00000201", false, "0001", true, &r));
    EXPECT_EQ(r, ResultadoDaImpressaoRE::Impressa);
    ASSERT_EQ(docs.size(), 1);
    EXPECT_EQ(docs[0].settings.title, QStringLiteral("RE 00000201"));
    const QStringList g = print::textGrid(docs[0].pages.at(0), docs[0].settings);
    EXPECT_TRUE(g.at(0).startsWith(QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"))) << g.at(0).toStdString();
    EXPECT_TRUE(g.at(12).contains(QStringLiteral("01-00009001"))) << g.at(12).toStdString();
    EXPECT_TRUE(g.at(13).contains(QStringLiteral("01-00009002"))) << g.at(13).toStdString();
    // a printer that refuses the job is no print
    saidaAceita = false;
    // The layout runs again in full, but the hook now answers false. The dispatcher has to pass
    // that on as NaoImpressa, because the caller decides by it whether to mark the list.
    EXPECT_FALSE(ImprimeRelacaoDeEntrega("01", "REC", "00000201", false, "0001", true, &r));
    EXPECT_EQ(r, ResultadoDaImpressaoRE::NaoImpressa);
}

TEST_F(ImpressaoDaRE, TelaMarcaSoOQueImprimiuOuMostrou)
{
    lista("00000211", "AGUARDANDO IMPRESSAO", {"000000009001"});
    lista("00000212", "AGUARDANDO IMPRESSAO", {"000000009002"});
    lista("00000213", "AGUARDANDO IMPRESSAO", {"000000009003"});
    // The constructor already loads the waiting lists: the three records are there without a
    // search.
    TForm_RelacaoDeEntregaImpressao t(operacional);
    // The screen lives on the stack, so closing it must not delete it. The other tests switch the
    // attribute off for the same reason.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_EQ(t.ClientDataSet_RelacaoDeEntrega->recordCount(), 3);
    EXPECT_EQ(t.DBEdit_Formulario->text(), QStringLiteral("0001"));
    EXPECT_EQ(t.StatusBar_Serie->text(), QString::fromUtf8("Série REC"));

    // a direct print marks it
    t.ClientDataSet_RelacaoDeEntrega->first();
    // With the selection combo untouched, only the current record is printed.
    t.Imprimir();
    EXPECT_EQ(situacao("00000211"), QStringLiteral("DOCUMENTO IMPRESSO"));
    // The open data set shows the new status too, and the record stays in it as the current one.
    // The next() below therefore moves on to list 212.
    EXPECT_EQ(t.ClientDataSet_RelacaoDeEntrega->fieldByName(QStringLiteral("Situacao"))->asString().trimmed(),
              QStringLiteral("DOCUMENTO IMPRESSO"));
    // a preview marks it too
    t.ClientDataSet_RelacaoDeEntrega->next();
    t.ImprimeNaTela();
    // The hook accepted the preview, which is enough for the mark; nothing has to go to paper.
    EXPECT_EQ(situacao("00000212"), QStringLiteral("DOCUMENTO IMPRESSO"));
    ASSERT_EQ(docs.size(), 2);
    EXPECT_TRUE(docs[1].settings.preview.enabled);
    // a cancelled set-up prints nothing and leaves it waiting
    shell::Config().NomeFantasia = QStringLiteral("FENDRAL");
    // Under the trade name set above, a direct print opens the printer set-up first, and this
    // makes the user cancel it.
    aceitaDialogo = false;
    t.ClientDataSet_RelacaoDeEntrega->next();
    t.Imprimir();
    // The cancel comes back as not printed, so the status stays. No third document was produced,
    // and no message appears, since the user stopped it himself.
    EXPECT_EQ(situacao("00000213"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(docs.size(), 2);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
}

// At "FENDRAL" a direct print asks for the printer first and a cancel prints nothing; a preview
// does not ask.
TEST_F(ImpressaoDaRE, FendralPerguntaAImpressoraSoNaImpressaoDireta)
{
    lista("00000251", "AGUARDANDO IMPRESSAO", {"000000009001"});
    shell::Config().NomeFantasia = QStringLiteral("FENDRAL");
    // The dialog would be cancelled throughout this test, so any print that succeeds here proves
    // that it was not asked.
    aceitaDialogo = false;
    ResultadoDaImpressaoRE r{};
    // The preview runs first, while the count is still 0, and gives the only document that docs
    // holds after the cancelled print.
    EXPECT_TRUE(ImprimeRelacaoDeEntrega("01", "REC", "00000251", true, "0001", false, &r));
    EXPECT_EQ(r, ResultadoDaImpressaoRE::Visualizada);
    EXPECT_EQ(dialogos, 0);
    EXPECT_FALSE(ImprimeRelacaoDeEntrega("01", "REC", "00000251", false, "0001", false, &r));
    EXPECT_EQ(r, ResultadoDaImpressaoRE::NaoImpressa);
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(docs.size(), 1);
    // "0002" and "0004" never ask
    EXPECT_TRUE(ImprimeRelacaoDeEntrega("01", "REC", "00000251", false, "0002", false, &r));
    // The count stays at 1 although this was a direct print under the same trade name: the
    // question depends on the layout as well.
    EXPECT_EQ(dialogos, 1);
}

// The campaign installation chooses no layout on the screen; "STEVIRA" starts with the freight
// column ticked; Escape closes the screen.
TEST_F(ImpressaoDaRE, TelaPelaInstalacao)
{
    // The blank at the end, like the one in front of the second name below, belongs to the case:
    // the installation has to be recognised despite it.
    shell::Config().NomeFantasia = QStringLiteral("VRK TRANSPORTES ");
    {
        TForm_RelacaoDeEntregaImpressao t(operacional);
        t.setAttribute(Qt::WA_DeleteOnClose, false);
        // isVisible() is false for every child of a window that was not shown, so without this
        // call the checks below would pass for any installation.
        t.show();
        for (QWidget *w : {static_cast<QWidget *>(t.Label_Formulario), static_cast<QWidget *>(t.DBEdit_Formulario),
                           t.DBNavigator_Formulario, static_cast<QWidget *>(t.CheckBox_VlrFrete)})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_FALSE(t.CheckBox_VlrFrete->isChecked());
        // The event is sent straight to the screen, so the test does not depend on which widget
        // has the focus.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&t, &esc);
        EXPECT_FALSE(t.isVisible());
    }
    shell::Config().NomeFantasia = QStringLiteral(" STEVIRA");
    // A second screen is built after the name has changed; the first one is gone with its block.
    TForm_RelacaoDeEntregaImpressao t(operacional);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.show();
    EXPECT_TRUE(t.CheckBox_VlrFrete->isChecked());
    EXPECT_TRUE(t.DBEdit_Formulario->isVisible());
}

// The campaign installation's branch "02" heads "0007" with the legal name of the installation's
// data, as the server keeps it for every workstation.
TEST_F(ImpressaoDaRE, Layout0007DaFilial02ImprimeARazaoDosDadosDaInstalacao)
{
    shell::Config().NomeFantasia = QStringLiteral("VRK TRANSPORTES ");
    // The assertion demands that the value was written, so the heading checked below cannot come
    // from a value already stored.
    ASSERT_TRUE(db::gravaDadoDaInstalacaoSeVazio(*db, QLatin1String(shell::chave::RazaoSocialDaFilial02NaRelacao),
                                                 QStringLiteral("VRK PROMOCOES LTDA")));
    // The installation's data is read through the access broker, which is process-wide and here
    // borrows this fixture's socket. It is detached at the end because the socket goes away with
    // the fixture.
    shell::dmConexao().ConnectionBroker_Acesso->setConnection(&f.socket(remote::identity::Acesso));
    // Drops what an earlier test may have read, so the name just written is found; the same call
    // at the end keeps it from later tests.
    shell::esqueceDadosDaInstalacao();
    lista("00000221", "AGUARDANDO IMPRESSAO", {"000000009001"});
    const struct {
        const char *filial, *cabecalho;
    } casos[] = {{"02", "VRK PROMOCOES LTDA"}, {"01", "TRANSPORTES DEMONSTRACAO LTDA"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.filial);
        // Only the session's branch changes; the list printed is the same one of branch "01" both
        // times. The heading therefore follows the session and not the list.
        shell::Config().Filial = QLatin1String(c.filial);
        // Emptied on each pass, so that index 0 is the document of the current branch.
        docs.clear();
        ASSERT_TRUE(ImprimeRelacaoDeEntrega("01", "REC", "00000221", false, "0007", true));
        ASSERT_EQ(docs.size(), 1);
        const QStringList g = print::textGrid(docs[0].pages.at(0), docs[0].settings);
        EXPECT_TRUE(g.at(0).startsWith(QLatin1String(c.cabecalho))) << g.at(0).toStdString();
    }
    shell::Config().Filial = QStringLiteral("01");
    shell::dmConexao().ConnectionBroker_Acesso->setConnection(nullptr);
    shell::esqueceDadosDaInstalacao();
}

TEST_F(ImpressaoDaRE, FilialSemFormularioNaoImprimeNemMarca)
{
    lista("00000221", "AGUARDANDO IMPRESSAO", {"000000009001"});
    // Removed before the screen is built, because the constructor already shows the branch's form.
    db->exec(QStringLiteral("DELETE FROM FormularioSerieFilial WHERE Filial='01' AND TipoDeFormulario='RELACAO DE ENTREGA'"));
    TForm_RelacaoDeEntregaImpressao t(operacional);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(t.DBEdit_Formulario->text().isEmpty());
    // With the form field empty, the print must leave both the output and the status untouched.
    t.Imprimir();
    EXPECT_EQ(situacao("00000221"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_TRUE(docs.isEmpty());
}

TEST_F(ImpressaoDaRE, TodasNaOrdemDaGradeParamNaExcecao)
{
    lista("00000231", "AGUARDANDO IMPRESSAO", {"000000009001"});
    lista("00000232", "AGUARDANDO IMPRESSAO", {"000000009002"});
    lista("00000233", "AGUARDANDO IMPRESSAO", {"000000009003"});
    // The second print throws with the text that the message below ends in.
    contaLayouts(ResultadoDaImpressaoRE::Impressa, 2);
    TForm_RelacaoDeEntregaImpressao t(operacional);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    // Index 1 is "TODAS": the print walks through the grid instead of taking the current record.
    t.ComboBox_Imprimir->setCurrentIndex(1);
    t.Imprimir();
    // List 232 is here because the counter notes a list before it throws; 233 is missing because
    // the run stopped.
    EXPECT_EQ(impressas, (QStringList{"00000231", "00000232"}));
    EXPECT_EQ(mensagens.texts(),
              QStringList{QString::fromUtf8("Não foi possível imprimir esta Relação de Entrega impressora sem papel")});
    // The first list keeps its mark although the run failed: each list is marked after its own
    // print, not all of them at the end.
    EXPECT_EQ(situacao("00000231"), QStringLiteral("DOCUMENTO IMPRESSO"));
    EXPECT_EQ(situacao("00000232"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(situacao("00000233"), QStringLiteral("AGUARDANDO IMPRESSAO"));
}

TEST_F(ImpressaoDaRE, ReImpressaoPorIntervalo)
{
    // Neither list is waiting, and one is even cancelled; a re-print by range takes both.
    lista("00000015", "CANCELADA", {"000000009001"});
    lista("00000016", "BAIXADA", {"000000009002"});
    contaLayouts();
    TForm_RelacaoDeEntregaImpressao t(operacional);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    // Index 1 is "Re impressão". Switching to it closes the data set, so no waiting list can be
    // printed by mistake before a range is searched.
    t.ComboBox_Selecionar->setCurrentIndex(1);
    EXPECT_FALSE(t.ClientDataSet_RelacaoDeEntrega->active());
    t.Edit_REInicial->setText(QStringLiteral("15"));
    t.Edit_REInicialExit();
    // Leaving the field pads "15" to the eight digits of a list number and copies it to the empty
    // end field, so one number alone is a complete range.
    EXPECT_EQ(t.Edit_REInicial->text(), QStringLiteral("00000015"));
    EXPECT_EQ(t.Edit_REFinal->text(), QStringLiteral("00000015"));
    t.Edit_REFinal->setText(QStringLiteral("16"));
    // The end field needs its exit handler as well, since "16" was typed without zeros; the search
    // that follows finds both lists.
    t.Edit_REFinalExit();
    t.Pesquisar();
    ASSERT_EQ(t.ClientDataSet_RelacaoDeEntrega->recordCount(), 2);
    t.ComboBox_Imprimir->setCurrentIndex(1);
    t.Imprimir();
    EXPECT_EQ(impressas, (QStringList{"00000015", "00000016"}));
    // A re-print changes no status: only a list that was waiting is marked.
    EXPECT_EQ(situacao("00000015"), QStringLiteral("CANCELADA"));
    EXPECT_EQ(situacao("00000016"), QStringLiteral("BAIXADA"));
    // a range with nothing in it
    t.Edit_REInicial->setText(QStringLiteral("00000900"));
    // These numbers already have eight digits, so the exit handlers are not needed before the
    // search.
    t.Edit_REFinal->setText(QStringLiteral("00000901"));
    t.Pesquisar();
    // value(0) gives an empty text if there is no message, so a failure is reported and not a
    // crash. Being the first message also shows that the re-print above raised none.
    EXPECT_EQ(mensagens.texts().value(0), QString::fromUtf8("Relação de Entrega não encontrada para Re-Impressão"));
}

} // namespace

namespace {

// The vehicle search's "R.E" through the default the delivery library sets at start: the
// vehicle's last list that is neither waiting nor cancelled, previewed in the campaign layout
// without freight.
TEST_F(ImpressaoDaRE, PesquisaDeVeiculoVisualizaEm0008)
{
    // Three lists of the same vehicle: 242 is the newest but still waiting, and 240 is older, so
    // the search has to settle on 241.
    lista("00000240", "DOCUMENTO IMPRESSO", {"000000009003"});
    lista("00000241", "DOCUMENTO IMPRESSO", {"000000009001", "000000009002"});
    lista("00000242", "AGUARDANDO IMPRESSAO", {"000000009003"});
    // Sets the process-wide function the vehicle search prints with; the empty one at the end
    // takes it away again.
    registraImpressaoDaRelacaoDeEntrega();
    // The search reads through the commercial broker, while the print uses the operational one
    // given to the print form in SetUp.
    registers::TForm_PesquisaVeiculo t(&f.broker(remote::identity::Comercial));
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.findChild<QPushButton *>(QStringLiteral("BitBtn_Pesquisar"))->click();
    // Makes the vehicle the current record, which the button clicked below works on.
    ASSERT_TRUE(t.ClientDataSet_Veiculos->locate(QStringLiteral("Placa"), QStringLiteral("ABC-1234")));
    EXPECT_EQ(t.ClientDataSet_Veiculos->fieldByName(QStringLiteral("RelacaoDeEntrega"))->asString().trimmed(), QStringLiteral("00000241"));
    t.findChild<QPushButton *>(QStringLiteral("BitBtn_RE"))->click();
    ASSERT_EQ(docs.size(), 1) << mensagens.texts().join(u'|').toStdString();
    EXPECT_TRUE(docs[0].settings.preview.enabled);
    EXPECT_EQ(docs[0].settings.title, QStringLiteral("RE 00000241"));
    QStringList g;
    // Pages are joined with a form feed as a line of its own, so the golden file also fixes where
    // a page ends.
    for (qsizetype p = 0; p < docs[0].pages.size(); ++p) {
        if (p > 0)
            g << QStringLiteral("\f");
        g << print::textGrid(docs[0].pages.at(p), docs[0].settings);
    }
    // the demo's clock makes the printing line vary: compared without line 9
    g[8] = g[8].left(56);
    EXPECT_TRUE(g.at(10).endsWith(QStringLiteral("ENTREGA."))) << g.at(10).toStdString();
    EXPECT_TRUE(test::matchesGolden(g, QStringLiteral("delivery/printouts/tests/golden/pesquisa-de-veiculo-0008.txt")));
    registers::defineImpressaoDaRelacaoDeEntrega({});
}

// The entry screens print through the dispatcher once the delivery library registered it, and
// take a list as printed only when it went to the printer: never for a preview or a refusal.
TEST_F(ImpressaoDaRE, JanelaDeEsperaFechaAntesDaPrevia)
{
    lista("00000245", "AGUARDANDO IMPRESSAO", {"000000009001"});
    // what is shown when the preview or the printer takes the pages
    QList<bool> esperaVisivel;
    // Takes the place of the fixture's hook for this test, because the state of the wait window
    // has to be noted at the very moment the pages arrive.
    const print::TextOutputHook anterior = print::setTextOutputHook([&](const print::TextDocument &d) {
        // The window may no longer exist by then, so the pointer is tested before it is asked.
        esperaVisivel << (shell::Form_Processa() && shell::Form_Processa()->isVisible());
        docs.append(d);
        return true;
    });
    for (const bool visualizar : {true, false}) {
        shell::MostraProcessa(QString::fromUtf8("Aguarde a Impressão da RE na Tela..."));
        // Proves that the window was there before the call; without this, a window never opened
        // would pass the test too.
        ASSERT_NE(shell::Form_Processa(), nullptr);
        EXPECT_TRUE(ImprimeRelacaoDeEntrega("01", "REC", "00000245", visualizar, "0001", false));
    }
    // The hook captures a local list, so the fixture's hook returns before that list goes out of
    // scope.
    print::setTextOutputHook(anterior);
    EXPECT_EQ(esperaVisivel, (QList<bool>{false, false}));
    ASSERT_EQ(docs.size(), 2);
    EXPECT_TRUE(docs[0].settings.preview.enabled);
    // a list not found: its message is not under the wait window either
    shell::MostraProcessa(QString::fromUtf8("Aguarde a Impressão da RE na Tela..."));
    EXPECT_FALSE(ImprimeRelacaoDeEntrega("01", "REC", "00000999", true, "0001", false));
    // On this path no output hook runs, so the test looks at the window itself: it must be gone
    // once the call returns.
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Relação de Entrega não Encontrada para Impressão")});
}

TEST_F(ImpressaoDaRE, TelaDeEntradaImprimePeloDespachante)
{
    lista("00000243", "AGUARDANDO IMPRESSAO", {"000000009001"});
    // Registered before the screen is built; the assertion below checks that the new screen has
    // its print function.
    registraImpressaoDaRelacaoDeEntrega();
    // Held by pointer so that the screen can be destroyed before the registration is undone at the
    // end.
    auto tela = std::make_unique<TForm_RelacaoDeEntregaNovo>(operacional, &f.broker(remote::identity::Licenca));
    ASSERT_TRUE(tela->imprimeRelacaoDeEntrega);
    const auto imprime = [&](bool visualizar) {
        return tela->imprimeRelacaoDeEntrega(QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000243"), visualizar,
                                             QStringLiteral("0001"), false);
    };
    EXPECT_TRUE(imprime(false));
    // The preview was shown, as the second document proves, yet the answer is false: the entry
    // screen takes true as printed on paper.
    EXPECT_FALSE(imprime(true));
    // Checked before the refused print, which the hook would add to docs as a third document.
    ASSERT_EQ(docs.size(), 2);
    EXPECT_FALSE(docs[0].settings.preview.enabled);
    EXPECT_TRUE(docs[1].settings.preview.enabled);
    saidaAceita = false;
    EXPECT_FALSE(imprime(false));
    tela.reset();
    defineImpressaoDaRelacaoNova({});
}

} // namespace

namespace {

// Out of the box the demo branch has a waiting list with bills, a pickup and an observation
// line, which prints in the branch's layout.
TEST(ImpressaoDaREDemonstracao, ListaAguardandoImprimeNoLayoutDaFilial)
{
    // Uses a plain server and not the fixture above, whose SetUp deletes the very demo lists this
    // test is about.
    test::ServerFixture f;
    shell::TConfig &c = shell::Config();
    c.Login = QStringLiteral("MASTER");
    c.Filial = QStringLiteral("01");
    c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
    Form_ImpressaoRE(&f.broker(remote::identity::Operacional));
    QList<print::TextDocument> docs;
    const print::TextOutputHook antes = print::setTextOutputHook([&](const print::TextDocument &d) {
        docs.append(d);
        return true;
    });
    // The code is read from the branch's form row and passed on, so the list prints in the layout
    // the branch is set to.
    const QString codigo = f.connection()
                               ->scalar(QStringLiteral("SELECT CodigoDoFormulario FROM FormularioSerieFilial WHERE Filial='01' AND "
                                                       "TipoDeFormulario='RELACAO DE ENTREGA'"))
                               .toString()
                               .trimmed();
    EXPECT_EQ(codigo, QStringLiteral("0001"));
    ResultadoDaImpressaoRE r{};
    EXPECT_TRUE(ImprimeRelacaoDeEntrega("01", "REC", "00000001", false, codigo, false, &r));
    // Hook and form are given back before the assertion below, which would leave the function at
    // once on failure.
    print::setTextOutputHook(antes);
    LiberaForm_ImpressaoRE();
    ASSERT_EQ(docs.size(), 1);
    const QString pagina = print::textGrid(docs[0].pages.at(0), docs[0].settings).join(u'\n');
    // Bills carry the mark ENT and the pickup COL, so the two kinds of row can be told apart in
    // the page text.
    EXPECT_TRUE(pagina.contains(QStringLiteral("01-00009001 ENT"))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("01-00009002 ENT")));
    EXPECT_TRUE(pagina.contains(QStringLiteral(" COL ")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("ENTREGAR NO PERIODO DA MANHA")));
}

// A user whose profile names none of the printing screens reads no list for printing and marks
// none printed, whatever the workstation sends.
TEST(ImpressaoDaREDireitos, SemDireitoNaTelaNadaLeNemMarca)
{
    test::ServerFixtureOptions o;
    // The identity is set in the options before the server is built, so the calls below run as
    // this user and not as the fixture's default one.
    o.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(o);
    // The calls go directly to the server without any screen, so a refusal can only come from the
    // server's own check.
    remote::AppServer servidor = f.socket(remote::identity::Operacional).appServer();
    EXPECT_THROW(servidor.call(QStringLiteral("ConsultaRelacaoDeEntrega"),
                               {QStringLiteral("3"), QStringLiteral("PK"), QStringLiteral("01"), QStringLiteral("REC"),
                                QStringLiteral("00000001"), QString(), QString()}),
                 data::RemoteError);
    EXPECT_THROW(servidor.call(QStringLiteral("AtualizaSituacaoRE"), {QStringLiteral("01"), QStringLiteral("REC"), QStringLiteral("00000001")}),
                 data::RemoteError);
    // Read through the fixture's database connection, which the user's rights do not limit: the
    // refused call must not have changed the status before it failed.
    EXPECT_EQ(f.connection()
                  ->scalar(QStringLiteral("SELECT Situacao FROM RelacaoDeEntrega WHERE Filial='01' AND Serie='REC' AND RelacaoDeEntrega='00000001'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("AGUARDANDO IMPRESSAO"));
}

} // namespace
