// The catalogue's screens against the real server on the demo database, on each engine: the
// look-up (never the normal-delivery code nor another series, literal wildcards, two empty texts
// on cancel, the code twice on OK), the code register (the normal-delivery code kept, the notice
// per series, the new code's defaults and hidden controls, the printed list and its cancelled
// set-up) and the series register (the server's code for a new series).
#include "appserver/db/Database.h"
#include "delivery/occurrences/ConsultaOcorrencia.h"
#include "delivery/occurrences/Ocorrencia.h"
#include "delivery/occurrences/OcorrenciaSerie.h"
#include "delivery/occurrences/ROCEnviado.h"
#include "delivery/printouts/ImpRoc.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery;
using data::Param;

namespace {

QString u8(const char *t) { return QString::fromUtf8(t); }

// Gives each test its own database, a server running on it and a direct connection for checking
// what was stored. Members are destroyed in reverse order of declaration, so the connection goes
// before the server and the server before the database; keep that order when adding one.
class TelasDeOcorrencias : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first because it can end the set-up early, before any member is created. A derived
        // SetUp has to check IsSkipped() for that reason.
        CV_REQUIRE_ENGINE();
        banco = std::make_unique<test::BancoDoTeste>("cvoco_");
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        // The printed list shows this date as "Impresso em 18/12/2026". The ROC tests search by
        // the machine's current date instead.
        f->setClock(QDateTime(QDate(2026, 12, 18), QTime(9, 15)));
        db = std::make_unique<db::ConnectionHandle>(f->connection());
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
        operacional = &f->broker(remote::identity::Operacional);
    }
    // Lists the rows as series/code, for example "001/0000000061". A closed dataset and an open
    // one without rows both give an empty list. The walk leaves the cursor at the end, so a test
    // that needs a certain row must locate it afterwards.
    QStringList codigos(data::ClientDataSet *ds)
    {
        QStringList out;
        if (!ds->active())
            return out;
        for (ds->first(); !ds->eof(); ds->next())
            out << ds->fieldByName("SerieDaOcorrencia")->asString().trimmed() + u'/' + ds->fieldByName("CodigoDaOcorrencia")->asString().trimmed();
        return out;
    }
    // Reads through the fixture's own connection, not through the screen's dataset, so it sees
    // what reached the database and not edits still pending on the client.
    int conta(const QString &sql) { return (*db)->scalar(sql).toInt(); }
    std::unique_ptr<TForm_Ocorrencia> cadastro()
    {
        // The unique_ptr owns the screen, so Qt must not delete it on close as well; that would
        // free it twice.
        auto t = std::make_unique<TForm_Ocorrencia>(operacional, &f->broker(remote::identity::Licenca));
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->show();
        return t;
    }
    // Picks the entry whose text starts with the series code, as the entries carry more than the
    // code. With no match the selection stays as it was.
    static void escolheSerie(QComboBox *c, const char *serie)
    {
        for (int i = 0; i < c->count(); ++i)
            if (c->itemText(i).startsWith(QLatin1String(serie)))
                c->setCurrentIndex(i);
    }

    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<db::ConnectionHandle> db;
    // Points to a broker held by the server fixture, so it is valid only while `f` lives.
    remote::ConnectionBroker *operacional = nullptr;
    // Tests compare the whole list of texts, so one unexpected message fails them as surely as a
    // missing one.
    ui::RecordingMessageSink mensagens;
};

TEST_F(TelasDeOcorrencias, lookupSoDaSerie001SemEntregaNormalECuringasLiterais)
{
    (*db)->exec(QStringLiteral("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao) VALUES "
                               "('001', '0000000061', 'DESCONTO DE 50% NA ENTREGA'), ('001', '0000000062', 'DESCONTO DE 50 REAIS')"));
    // Opened only after the two rows are inserted, so that its first list can already hold them.
    TForm_ConsultaOcorrencia t(operacional);
    t.show();
    const QStringList todos = codigos(t.ClientDataSet_Ocorrencia);
    EXPECT_FALSE(todos.isEmpty());
    EXPECT_FALSE(todos.contains(QStringLiteral("001/0000000001")));
    // The demo has codes in other series too, so the prefix check on each row shows that the
    // look-up stays within series 001.
    for (const QString &c : todos)
        EXPECT_TRUE(c.startsWith(QStringLiteral("001/"))) << c.toStdString();
    EXPECT_TRUE(t.BitBtn_Ok->isEnabled());

    // Taken as a wildcard, the percent sign would match both inserted rows, "50%" and "50 REAIS".
    // Only code 61 may come back, so it must be searched as a plain character.
    t.Edit_Descricao->setText(QStringLiteral("50%"));
    t.Pesquisar();
    EXPECT_EQ(codigos(t.ClientDataSet_Ocorrencia), QStringList{QStringLiteral("001/0000000061")});
    // These words are in the description of code 0000000001 of series 001, so an empty result
    // shows that the code is left out of the search itself and not just of the opening list. OK
    // goes off with nothing to choose.
    t.Edit_Descricao->setText(QStringLiteral("REALIZADA NORMALMENTE"));
    t.Pesquisar();
    EXPECT_TRUE(codigos(t.ClientDataSet_Ocorrencia).isEmpty());
    EXPECT_EQ(mensagens.texts(), QStringList{u8("OcorrÊncia não Cadastrada")});
    EXPECT_FALSE(t.BitBtn_Ok->isEnabled());
    // the demo's pickup series has a "0000000001" of its own, never offered
    t.Edit_Descricao->setText(QStringLiteral("DISPONIVEL PARA COLETA"));
    t.Pesquisar();
    EXPECT_TRUE(codigos(t.ClientDataSet_Ocorrencia).isEmpty());
}

TEST_F(TelasDeOcorrencias, selecionaOcorrenciaDevolveOCodigoDuasVezesOuVazios)
{
    // Both start with a value so that the test can tell texts emptied on cancel from texts left
    // untouched.
    QString a = QStringLiteral("X"), b = QStringLiteral("Y");
    ui::ScopedModalRunner cancela([](QDialog &) { return int(QDialog::Rejected); });
    SelecionaOcorrencia(a, b, operacional);
    EXPECT_EQ(a, QString());
    EXPECT_EQ(b, QString());
    {
        // Takes over from the cancelling runner within this block. It does what a user would,
        // searching and then accepting, without a dialog waiting for input.
        ui::ScopedModalRunner ok([](QDialog &d) {
            auto *t = qobject_cast<TForm_ConsultaOcorrencia *>(&d);
            t->Edit_Descricao->setText(QStringLiteral("AVARIADA"));
            t->Pesquisar();
            return int(QDialog::Accepted);
        });
        SelecionaOcorrencia(a, b, operacional);
    }
    EXPECT_EQ(a.trimmed(), QStringLiteral("0000000003"));
    // Compared untrimmed, so the second text must be the same as the first, padding included.
    EXPECT_EQ(b, a);
}

TEST_F(TelasDeOcorrencias, entregaNormalNaoSaiPelaTelaEAvisoPorSerie)
{
    auto t = cadastro();
    EXPECT_TRUE(codigos(t->ClientDataSet_Ocorrencia).isEmpty());   // opens empty
    t->Pesquisar();
    // Fatal because the checks that follow, and the deletion, act on the current row.
    ASSERT_TRUE(t->ClientDataSet_Ocorrencia->locate(QStringLiteral("CodigoDaOcorrencia"), QStringLiteral("0000000001")));
    EXPECT_TRUE(t->CheckBox_EntregaNormal->isChecked());
    EXPECT_EQ(t->aviso().cor, CorDoAviso::Azul);
    EXPECT_EQ(t->Panel_EntregaNormal->text(),
              QStringLiteral("Data de Entrega Normal -> 0000000001 - ENTREGA REALIZADA NORMALMENTE"));
    // The refusal has two sides: the message on the screen and, checked next, the row still in the
    // table. That the list holds a single message also shows that the search before it was silent.
    t->deletar();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Ocorrência não pode ser Excluida!")});
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from Ocorrencia where SerieDaOcorrencia='001' and CodigoDaOcorrencia='0000000001'")), 1);

    // the demo's pickup series has codes and no normal-delivery one; the third has no codes
    struct Caso {
        const char *serie;
        CorDoAviso cor;
        const char *mensagem;
    } const casos[] = {{"002", CorDoAviso::Vermelho, nullptr}, {"003", CorDoAviso::Padrao, "Nenhuma Ocorrência foi Encontrada"}};
    // Series 002 and 003 share the start of the notice and differ by colour and message: 002 has
    // rows, so its search says nothing, while 003 has none and reports it. A null `mensagem`
    // stands for silence.
    for (const Caso &c : casos) {
        // The refusal to delete, and then the previous series' message, would otherwise still be
        // in the list compared below.
        mensagens.clear();
        escolheSerie(t->ComboBox_Serie, c.serie);
        t->Pesquisar();
        EXPECT_EQ(t->aviso().cor, c.cor) << c.serie;
        EXPECT_TRUE(t->aviso().texto.startsWith(u8("Esta Série de Ocorrência ainda não possui"))) << c.serie;
        EXPECT_EQ(mensagens.texts(), c.mensagem ? QStringList{u8(c.mensagem)} : QStringList{}) << c.serie;
    }
}

TEST_F(TelasDeOcorrencias, novoCodigoComPadroesEChaveSoAoIncluir)
{
    auto t = cadastro();
    t->Pesquisar();
    // The defaults have to be in the dataset before the user types anything, because their
    // controls are hidden while the code is being added and can't be filled in by hand.
    t->novo();
    data::ClientDataSet *ds = t->ClientDataSet_Ocorrencia;
    EXPECT_EQ(ds->fieldByName("Ambiente")->asString(), QStringLiteral("AMBOS"));
    EXPECT_EQ(ds->fieldByName("PagarEntrega")->asString(), QStringLiteral("NAO"));
    EXPECT_EQ(ds->fieldByName("RestringirCarregamento")->asString(), QStringLiteral("NAO"));
    auto *form = qobject_cast<QFormLayout *>(t->editPage()->layout());
    ASSERT_NE(form, nullptr);
    for (const char *c : {"Ambiente", "PagarEntrega", "RestringirCarregamento"})
        EXPECT_FALSE(form->isRowVisible(t->control(QLatin1String(c)))) << c;
    EXPECT_TRUE(t->control(QStringLiteral("CodigoDaOcorrencia"))->isEnabled());
    // Only the code and the description are set here. The stored row is looked for under series
    // 001, so the screen has to supply the series itself.
    ds->fieldByName("CodigoDaOcorrencia")->setValue(QStringLiteral("0000000070"));
    ds->fieldByName("Descricao")->setValue(QStringLiteral("RECUSA POR HORARIO"));
    t->confirmar();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    // The Ambiente condition shows that a default is saved even though its control was hidden.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from Ocorrencia where SerieDaOcorrencia='001' and CodigoDaOcorrencia='0000000070' "
                                   "and Ambiente='AMBOS'")),
              1);
    // Once the row is saved the screen turns round: the key is locked, and the three hidden
    // controls can be edited.
    EXPECT_FALSE(t->control(QStringLiteral("CodigoDaOcorrencia"))->isEnabled());
    for (const char *c : {"Ambiente", "PagarEntrega", "RestringirCarregamento"})
        EXPECT_TRUE(form->isRowVisible(t->control(QLatin1String(c)))) << c;
}

TEST_F(TelasDeOcorrencias, entregaNormalMarcadaAMaoGravaALinhaELimpaAMarca)
{
    auto t = cadastro();
    t->Pesquisar();
    ASSERT_TRUE(t->ClientDataSet_Ocorrencia->locate(QStringLiteral("CodigoDaOcorrencia"), QStringLiteral("0000000002")));
    EXPECT_FALSE(t->CheckBox_EntregaNormal->isChecked());
    // Leaves a changed description pending, so that the test can see whether the click below saves
    // it or loses it.
    t->ClientDataSet_Ocorrencia->edit();
    t->ClientDataSet_Ocorrencia->fieldByName("Descricao")->setValue(QStringLiteral("CLIENTE AUSENTE NO HORARIO"));
    // click() acts as a user would and emits clicked; setChecked() would change the box without
    // that signal. The click posts the pending edit and the box goes back to unchecked.
    t->CheckBox_EntregaNormal->click();
    EXPECT_FALSE(t->CheckBox_EntregaNormal->isChecked());
    EXPECT_FALSE(t->ClientDataSet_Ocorrencia->isEditing());
    // Sistema still null shows that the click saved the description but didn't turn code 2 into
    // the normal-delivery one.
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from Ocorrencia where CodigoDaOcorrencia='0000000002' and "
                                   "Descricao='CLIENTE AUSENTE NO HORARIO' and Sistema is null")),
              1);
}

TEST_F(TelasDeOcorrencias, listaImpressaSoComSetupConfirmado)
{
    int configuracoes = 0;
    bool confirma = false;
    QList<print::TextDocument> impressos;
    // Stands in for the set-up dialog: it counts how often it is asked and answers with
    // `confirma`, which the test switches between the two print attempts. The previous hook is
    // returned and kept for the end.
    const auto setup = print::setTextSetupHook([&](print::TextSettings &) {
        ++configuracoes;
        return confirma;
    });
    const auto saida = print::setTextOutputHook([&](const print::TextDocument &d) {
        impressos.append(d);
        return true;
    });
    auto t = cadastro();
    t->pageControl()->setCurrentWidget(t->TabSheet_Relatorio);
    EXPECT_FALSE(t->ToolButton_Imprimir->isEnabled());
    t->PesquisarRelatorio();
    EXPECT_TRUE(t->ToolButton_Imprimir->isEnabled());
    // A cancelled set-up gives 0 and sends nothing to the output, although the dialog was asked
    // once. After confirming, the same call returns 1 and delivers one document.
    EXPECT_EQ(t->Imprimir(), 0);
    EXPECT_EQ(configuracoes, 1);
    EXPECT_TRUE(impressos.isEmpty());
    confirma = true;
    EXPECT_EQ(t->Imprimir(), 1);
    ASSERT_EQ(impressos.size(), 1);
    const QStringList g = print::textGrid(impressos.first().pages.first(), impressos.first().settings);
    EXPECT_TRUE(g[1].contains(QStringLiteral("SERIE DA OCORRENCIA - 001-")));
    EXPECT_TRUE(g[1].contains(QStringLiteral("Impresso em 18/12/2026")));
    EXPECT_TRUE(g[6].startsWith(QStringLiteral(" 0000000001")));
    // only on the report page
    t->pageControl()->setCurrentIndex(0);
    // The button depends on the page shown as well as on the search: the report's rows are still
    // loaded, yet leaving its tab turns printing off.
    EXPECT_FALSE(t->ToolButton_Imprimir->isEnabled());
    // The hooks set above refer to this test's local variables, so the earlier ones have to be
    // back before those variables go.
    print::setTextSetupHook(setup);
    print::setTextOutputHook(saida);
}

TEST_F(TelasDeOcorrencias, serieNovaRecebeOCodigoDoServidor)
{
    TForm_OcorrenciaSerie t(operacional);
    // The screen is on the stack, so closing it must not make Qt delete it.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.show();
    t.abre();
    t.novo();
    auto *form = qobject_cast<QFormLayout *>(t.editPage()->layout());
    // The user never types the key of a new series, so its control isn't shown while adding.
    EXPECT_FALSE(form->isRowVisible(t.control(QStringLiteral("SerieDaOcorrencia"))));
    t.ClientDataSet_OcorrenciaSerie->fieldByName("Descricao")->setValue(QStringLiteral("OCORRENCIAS DO CLIENTE"));
    t.confirmar();
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'\n').toStdString();
    // The demo already has series 001 to 003, so the next is 004. The dataset must show it right
    // after the save, without a new search.
    EXPECT_EQ(t.ClientDataSet_OcorrenciaSerie->fieldByName("SerieDaOcorrencia")->asString(), QStringLiteral("004"));
    EXPECT_EQ(conta(QStringLiteral("Select Count(*) from OCORRENCIASERIE where SerieDaOcorrencia='004' and Descricao='OCORRENCIAS DO CLIENTE'")),
              1);
}

// The demo's ROCs on the printed bill, given two more invoices: MASTER sent one to MARIA and
// received one from her.
class RocsDoDemo : public TelasDeOcorrencias {
protected:
    // Adds the invoices and the print hooks on top of the base set-up, which has to run first
    // because the inserts use its connection.
    void SetUp() override
    {
        TelasDeOcorrencias::SetUp();
        // A skip in the base SetUp returns from that function only. Without this check the code
        // would go on to use a connection that was never created.
        if (IsSkipped())
            return;
        // The bill then has three invoices, 00009006, 00009106 and 00009206, which is why a search
        // for a single ROC gives three rows in the tests below.
        for (const char *nf : {"00009106", "00009206"})
            (*db)->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, "
                                       "Servico, Volumes, Peso, ValorDaNota) VALUES ('01', '000000009006', '61.234.567/0001-17', :N, '1', "
                                       "'01', 2, 15.5, 800)"),
                        {Param{QStringLiteral("N"), QLatin1String(nf)}});
        setup = print::setTextSetupHook([this](print::TextSettings &) {
            ++configuracoes;
            return confirma;
        });
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos.append(d);
            return true;
        });
    }
    // The hooks hold `this`, so they must be replaced before the fixture is destroyed. Doing it
    // here also covers a test that stops at a failed ASSERT, since GoogleTest still runs TearDown.
    void TearDown() override
    {
        print::setTextSetupHook(setup);
        print::setTextOutputHook(saida);
    }
    // One entry per row, so a ROC is repeated for each invoice of its bill. It leaves the cursor
    // at the end of the rows.
    QStringList lancamentos(data::ClientDataSet *ds)
    {
        QStringList out;
        if (ds->active())
            for (ds->first(); !ds->eof(); ds->next())
                out << ds->fieldByName("Lancamento")->asString().trimmed();
        return out;
    }
    remote::ConnectionBroker *licenca() { return &f->broker(remote::identity::Licenca); }

    // Count of set-up requests, the answer given to them, and the documents that got as far as the
    // output.
    int configuracoes = 0;
    bool confirma = true;
    QList<print::TextDocument> impressos;
    print::TextSetupHook setup;
    print::TextOutputHook saida;
};

TEST_F(RocsDoDemo, enviadosERecebidosDoUsuarioPorTipoDeData)
{
    // Moves the occurrence date of ROC 901 to yesterday, so that the two date types give different
    // answers. The first type still finds it under today; the second must find it only under
    // yesterday.
    const QDate hoje = QDate::currentDate();
    (*db)->exec(QStringLiteral("UPDATE ConhecimentoOcorrencia SET DataDaOcorrencia=:D WHERE Lancamento='000000000901'"),
                {Param{QStringLiteral("D"), QDateTime(hoje.addDays(-1), QTime(16, 40)), data::FieldType::DateTime}});
    TForm_ROCEnviado enviados(licenca(), operacional);
    enviados.setAttribute(Qt::WA_DeleteOnClose, false);
    enviados.show();
    enviados.DateTimePicker_Data->setDate(hoje);
    enviados.Pesquisar();
    // one row per invoice of the bill
    EXPECT_EQ(lancamentos(enviados.ClientDataSet_Roc), QStringList(3, QStringLiteral("000000000901")));
    EXPECT_EQ(enviados.ClientDataSet_Historico->recordCount(), 2);
    // The second type looks at the occurrence date: nothing under today, three rows under
    // yesterday. The row is stored with 16:40 and the picker gives only a day, so the time must
    // not prevent the match.
    enviados.ComboBox_TipoData->setCurrentIndex(1);
    enviados.Pesquisar();
    EXPECT_TRUE(lancamentos(enviados.ClientDataSet_Roc).isEmpty());
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Não foram encontrados registros para esta pesquisa!")});
    enviados.DateTimePicker_Data->setDate(hoje.addDays(-1));
    enviados.Pesquisar();
    EXPECT_EQ(lancamentos(enviados.ClientDataSet_Roc).size(), 3);

    // The received list shows only the ROC sent by MARIA, 902, and leaves out 901, which this same
    // user sent. It too has one row per invoice.
    TForm_ROCRecebidos recebidos(licenca(), operacional);
    recebidos.setAttribute(Qt::WA_DeleteOnClose, false);
    recebidos.show();
    recebidos.DateTimePicker_Data->setDate(hoje);
    recebidos.Pesquisar();
    EXPECT_EQ(lancamentos(recebidos.ClientDataSet_Roc), QStringList(3, QStringLiteral("000000000902")));
    EXPECT_EQ(recebidos.ClientDataSet_Historico->recordCount(), 1);
}

TEST_F(RocsDoDemo, imprimeTodosUmaVezPorLinhaSemDialogoEOAtualComDialogo)
{
    TForm_ROCEnviado t(licenca(), operacional);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.show();
    // Nothing has been searched yet, so there is no row to print and only the message may appear.
    t.Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{u8("Não há registro para ser impresso!")});
    t.DateTimePicker_Data->setDate(QDate::currentDate());
    t.Pesquisar();
    t.CheckBox_ImprimeTodos->setChecked(true);
    t.Imprimir();
    EXPECT_EQ(configuracoes, 0);
    // Three rows mean three documents, though all are the same ROC, and each must skip both the
    // set-up and the preview.
    ASSERT_EQ(impressos.size(), 3);
    for (const print::TextDocument &d : impressos)
        EXPECT_FALSE(d.settings.preview.enabled);
    const QStringList g = print::textGrid(impressos.first().pages.first(), impressos.first().settings);
    EXPECT_EQ(g[3], QStringLiteral(" NUMERO DO ROC..........: 02/000000000901"));
    EXPECT_EQ(g[4], QStringLiteral(" REMETENTE DO ROC.......: 01-SPO-MASTER"));
    EXPECT_EQ(g[5], QStringLiteral(" DESTINATARIO DO ROC....: 02-CPS-MARIA"));
    EXPECT_TRUE(g[25].startsWith(QStringLiteral(" 00009006")));
    EXPECT_TRUE(g[27].startsWith(QStringLiteral(" 00009206")));

    // the current row alone, with the set-up dialog: cancelled, nothing
    impressos.clear();
    t.CheckBox_ImprimeTodos->setChecked(false);
    confirma = false;
    t.Imprimir();
    EXPECT_EQ(configuracoes, 1);
    EXPECT_TRUE(impressos.isEmpty());
    confirma = true;
    t.Imprimir();
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_TRUE(impressos.first().settings.preview.enabled);
}

TEST_F(RocsDoDemo, remetenteAdministradorSemFilialNemSigla)
{
    (*db)->exec(QStringLiteral("UPDATE ConhecimentoOcorrencia SET UserIdRem='0002' WHERE Lancamento='000000000902'"));
    // Calls the printing function directly, with no screen. The set-up count must stay at 0 on
    // this path, and the sender's line must have neither the branch nor the three-letter code.
    ImprimeRoc(QStringLiteral("02"), QStringLiteral("000000000902"), {}, {}, QStringLiteral("NAO"), operacional, licenca());
    ASSERT_EQ(impressos.size(), 1);
    const QStringList g = print::textGrid(impressos.first().pages.first(), impressos.first().settings);
    EXPECT_EQ(g[4], QStringLiteral(" REMETENTE DO ROC.......: ADMINISTRADOR"));
    EXPECT_EQ(configuracoes, 0);
}

TEST_F(RocsDoDemo, novoAbreOuTrazATelaDeOcorrenciaPorNumero)
{
    int criadas = 0;
    // A plain widget takes the place of the real screen, and the counter tells a newly created one
    // from one that was found open.
    ui::registerScreen(QStringLiteral("TForm_OcorrenciaCtrcVantorel"), [&criadas] {
        ++criadas;
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("Form_OcorrenciaCtrcVantorel"));
        return w;
    });
    QMdiArea area;
    area.show();
    auto *lista = new TForm_ROCEnviado(licenca(), operacional);
    ui::openInMdi(&area, lista);
    lista->Novo();
    EXPECT_EQ(criadas, 1);
    QWidget *tela = ui::findOpenScreen(&area, QStringLiteral("TForm_OcorrenciaCtrcVantorel"));
    ASSERT_NE(tela, nullptr);
    auto *janela = qobject_cast<QMdiSubWindow *>(tela->parentWidget());
    ASSERT_NE(janela, nullptr);
    // Minimized and behind the list is the hardest state for the second Novo: it must restore and
    // raise this window, not create another.
    janela->showMinimized();
    ui::bringToFront(lista);
    lista->Novo();
    EXPECT_EQ(criadas, 1);
    EXPECT_FALSE(janela->isMinimized());
    // In stacking order the last subwindow is the topmost one. The count of two, the list and this
    // screen, rules out a duplicate.
    EXPECT_EQ(area.subWindowList(QMdiArea::StackingOrder).last(), janela);
    EXPECT_EQ(area.subWindowList().size(), 2);
}

} // namespace
