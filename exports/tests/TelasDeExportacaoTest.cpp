// The export frame on a sample panel screen and a sample toolbar screen against the in-process
// server, on SQLite or the test command's PostgreSQL: keys, period defaults at a fixed date, the
// start-date rename that keeps a chosen folder, browse with ".TXT", the states of a run (an empty
// selection back to idle, a success that stays done, closing refused mid-run), a failure at the
// third line that leaves the earlier file whole and the screen idle, a bill at 10:00 on the last
// day selected; and every statement of the exports prepared on the engine.
#include "exports/Consultas.h"
#include "exports/contmaster/ContMaster.h"
#include "exports/contmatic/Contmatic.h"
#include "exports/cucawin/TelasCucaWin.h"
#include "exports/installation/ContabilidadeCFV.h"
#include "exports/installation/ContabCliente.h"
#include "exports/prosoft/ProSoft.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "exports/frame/TelaDeExportacao.h"
#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Processa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QSet>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::exports;
using namespace cv::exports::frame;

namespace {

// A sample export: the period's bills of the branch, one line each, into "C:\Carrovelox\AMOSTRA<MM>.TXT".
class TelaDeAmostra : public TelaDeExportacao {
public:
    // The base constructor needs the finished declaration before any member of this class exists,
    // which is why it comes from a static function. The dataset is made only afterwards, in the
    // body.
    TelaDeAmostra(TipoDeTela tipo, remote::ConnectionBroker *b, bool somenteLeitura = false)
        : TelaDeExportacao(declaracaoDe(tipo, somenteLeitura), b)
    {
        // The screen is passed as the parent, and no code here deletes the dataset.
        ds = new data::ClientDataSet(this);
        ds->setRemoteServer(b);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    }
    // Builds the declaration from its two arguments alone. It must stay static, because the
    // constructor calls it while the base part is still being set up.
    static DeclaracaoDaExportacao declaracaoDe(TipoDeTela tipo, bool somenteLeitura)
    {
        DeclaracaoDaExportacao d;
        d.nome = QStringLiteral("Form_Amostra");
        d.legenda = QStringLiteral("Amostra");
        d.tipo = tipo;
        // A fixed day instead of the clock. The dates the first test expects are counted from it:
        // 15 June less 30 days is 16 May.
        d.hoje = QDate(2026, 6, 15);
        ArquivoDaTela a;
        // This name is the key by which edit(), caminho() and browse() find the file later, so the
        // tests repeat it letter for letter.
        a.edit = "Edit_Arquivo";
        a.botao = "SpeedButton1";
        a.rotulo = QStringLiteral("Arquivo");
        a.padrao = QStringLiteral("C:\\Carrovelox\\AMOSTRA.TXT");
        a.somenteLeitura = somenteLeitura;
        // The start date's month goes between the prefix and the extension: a start in June turns
        // AMOSTRA.TXT into AMOSTRA06.TXT, and a start in July gives AMOSTRA07.TXT.
        a.padraoDaData = QStringLiteral("MM");
        a.prefixo = QStringLiteral("AMOSTRA");
        a.extensao = QStringLiteral(".TXT");
        d.arquivos = {a};
        return d;
    }
    // Only fills in the steps and hands them to the run. The run decides when each is called,
    // shows the messages and sets the state, and the tests below check that sequence from outside.
    // The lambdas capture the screen, so they read its test switches at the moment they run.
    void gera() override
    {
        ExecucaoDaExportacao::Passos p;
        p.espera = QStringLiteral("Aguarde! Pesquisando Conhecimentos...");
        p.semMovimento = QString::fromUtf8("Não há Movimento para o Período Informado");
        // Returns the number of selected bills. Zero makes the run show semMovimento and go back
        // to idle without a file, as theStatesOfARun expects for January.
        p.seleciona = [this] {
            // Throws before the dataset is touched, so a test can see how the run ends when the
            // server refuses the selection itself.
            if (falhaNaSelecao)
                throw data::RemoteError(QStringLiteral("sql"), QString::fromUtf8("Falha do servidor"));
            // The same dataset serves each click on generate, so the result of an earlier run is
            // closed before the command and its parameters are set again.
            ds->close();
            // Both ends are inclusive, so a bill at 10:00 on the last day enters only if the end
            // parameter carries a later time than that. The order by number makes the file's lines
            // predictable for a byte comparison.
            ds->setCommandText(QStringLiteral("Select Conhecimento from CONHECIMENTO where FilialLancamento=:Filial and "
                                              "DataDeEmissao>=:Inicio and DataDeEmissao<=:Fim order by Conhecimento"));
            // The three names given here must be the placeholders of the statement above. The
            // values come from the screen's branch and period.
            for (const data::Param &x : parametros(QStringLiteral("Filial"), QStringLiteral("Inicio"), QStringLiteral("Fim")))
                ds->setParam(x.name, x.value);
            ds->open();
            return ds->recordCount();
        };
        // Called with records selected. An exception thrown here ends the run and reaches the user
        // as an error message, with the target file left as it was.
        p.escreve = [this](ExecucaoDaExportacao &run) {
            // The returned number identifies the opened file within the run, and linha() takes it
            // to know where to write.
            const int f = run.arquivo(caminho("Edit_Arquivo"), true);
            int n = 0;
            for (ds->first(); !ds->eof(); ds->next()) {
                // Counted before the comparison, so lines are numbered from 1 and the default of 0
                // never matches. With 3, the first two bills have already been handed to the run
                // when the exception leaves the loop.
                if (++n == falhaNaLinha)
                    throw ErroDaExportacao(QStringLiteral("falha na linha %1").arg(n));
                // Trimmed so that blanks padded by the column don't reach the file. No line end is
                // added here, yet the test finds CR LF after each number, so linha() supplies it.
                run.linha(f, ds->fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed());
                // Called after each line while the run is still active, which is how a test tries
                // to close the screen or looks at a button in mid-run.
                if (duranteARun)
                    duranteARun();
                // Called once per bill written. After June's three bills the screen's record count
                // reads 3.
                run.passo();
            }
        };
        p.mensagemFinal = [] { return QString::fromUtf8("Arquivo Gerado com Sucesso!"); };
        execucao().executa(p);
    }
    data::ClientDataSet *ds;
    // Line at which the writing step throws, counted from 1. Zero means no failure.
    int falhaNaLinha = 0;
    // Makes the selection throw a server error for as long as it is true, so a test that wants a
    // normal run afterwards must reset it.
    bool falhaNaSelecao = false;
    // Empty unless a test sets it, and checked before the call because calling an empty
    // std::function throws.
    std::function<void()> duranteARun;
};

// Gives each test its own database, an in-process server and exactly three bills of branch 01, so
// that expected files and counts can be written out literally.
class TelasDeExportacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stands ahead of everything that needs the database engine.
        CV_REQUIRE_ENGINE();
        // Built from the options of the test's own database, so the server and the direct
        // connection below work on the same data.
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Removes whatever bills the branch already has. Without it the record count, the file's
        // bytes and the count of three in the last frame test would depend on the data the
        // database starts with.
        db->exec(QStringLiteral("Delete from CONHECIMENTO where FilialLancamento='01'"));
        // three bills of June, the last at 10:00 on the 30th
        const QDateTime dias[] = {QDateTime(QDate(2026, 6, 1), QTime(0, 0)), QDateTime(QDate(2026, 6, 12), QTime(8, 0)),
                                  QDateTime(QDate(2026, 6, 30), QTime(10, 0))};
        // The loop index ends both keys: the bills are numbered 00000100, 00000101 and 00000102,
        // in the same order as their dates, so sorting by number also sorts by day.
        for (int i = 0; i < 3; ++i)
            db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, DataDeEmissao) values ('01', :K, '01', '01', '02', 'UNI', :N, :D)"),
                     {data::Param{QStringLiteral("K"), QStringLiteral("00000000090%1").arg(i)},
                      data::Param{QStringLiteral("N"), QStringLiteral("0000010%1").arg(i)},
                      data::Param{QStringLiteral("D"), dias[i], data::FieldType::DateTime}});
    }
    // Makes a sample screen on the fixture's server. The caller owns it through the returned
    // pointer.
    std::unique_ptr<TelaDeAmostra> tela(TipoDeTela tipo, bool somenteLeitura = false)
    {
        auto t = std::make_unique<TelaDeAmostra>(tipo, &f->broker(remote::identity::Operacional), somenteLeitura);
        // The unique_ptr deletes the screen. If closing deleted it as well, the Escape test would
        // read a destroyed widget and the pointer would delete it a second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    // Delivers the key directly to the widget and returns once it is handled, so no focus is
    // needed and the next line can already check the effect.
    static void tecla(QWidget &w, int key, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, key, m);
        QApplication::sendEvent(&w, &e);
    }
    // Reads a file by the name shown in the edit. A missing file and an empty one both give an
    // empty array. The path is dereferenced unchecked, so the name must be one that
    // installationPath accepts.
    QByteArray arquivo(const QString &nome)
    {
        QFile x(*os::installationPath(nome));
        return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
    }

    // Members are built in this order and destroyed in reverse: the connection goes before the
    // server, the server before the database, and the temporary home last.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvexpfr_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink sink;
};

} // namespace

// Compares the two kinds of screen side by side without running an export: control names, default
// period, file name and keys.
TEST_F(TelasDeExportacao, periodKeysAndNames)
{
    auto painel = tela(TipoDeTela::Painel);
    auto barra = tela(TipoDeTela::BarraDeFerramentas);
    // panel: today - 30 to today; toolbar: today; the names the panel's labels and the Part's controls
    EXPECT_EQ(painel->DateTimePicker_Inicio->objectName(), QStringLiteral("DateTimePicker_De"));
    // The panel's default start is 30 days before the fixed day. Taking 15 days from 15 June gives
    // 31 May, and 15 more give 16 May.
    EXPECT_EQ(painel->inicio(), QDate(2026, 5, 16));
    EXPECT_EQ(painel->fim(), QDate(2026, 6, 15));
    EXPECT_EQ(barra->inicio(), QDate(2026, 6, 15));
    EXPECT_EQ(painel->Gerar->objectName(), QStringLiteral("Button_Gerar"));
    EXPECT_EQ(barra->Gerar->objectName(), QStringLiteral("dxBarButton_Gerar"));
    EXPECT_EQ(barra->Edit_QtdeRegistros->text(), QStringLiteral("0"));
    // the branch list leaves out "FR", the first entry chosen
    EXPECT_EQ(barra->ComboBox_Filial->findText(QStringLiteral("FR"), Qt::MatchStartsWith), -1);
    // The branch code is the first two characters of the chosen entry.
    EXPECT_EQ(barra->filial(), barra->ComboBox_Filial->itemText(0).left(2));
    // the name carries the start's month; the user's new start renames it in the folder the user chose
    EXPECT_EQ(barra->edit("Edit_Arquivo")->text(), QStringLiteral("C:\\Carrovelox\\AMOSTRA06.TXT"));
    // Simulates a user who moved the file to another folder but kept its name, so the next change
    // of date has a folder to preserve.
    barra->edit("Edit_Arquivo")->setText(QStringLiteral("C:\\Carrovelox\\MINHA\\AMOSTRA06.TXT"));
    // A change through the date control counts as the user's: the month in the name goes from 06
    // to 07 and the folder stays.
    barra->DateTimePicker_Inicio->setDate(QDate(2026, 7, 1));
    EXPECT_EQ(barra->edit("Edit_Arquivo")->text(), QStringLiteral("C:\\Carrovelox\\MINHA\\AMOSTRA07.TXT"));
    // set from code, the name stays
    barra->defineInicio(QDate(2026, 8, 1));
    // The start is now in August, but defineInicio() leaves the name alone, so it still ends in
    // 07.
    EXPECT_EQ(barra->edit("Edit_Arquivo")->text(), QStringLiteral("C:\\Carrovelox\\MINHA\\AMOSTRA07.TXT"));
    // Ctrl+P shows the factor and hides it again; F1 does nothing; Escape closes
    barra->show();
    // The screen had to be shown first, since isVisible() is false for every child of a hidden
    // window and this check would then prove nothing.
    EXPECT_FALSE(barra->CurrencyEdit_Fator->isVisible());
    tecla(*barra, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(barra->CurrencyEdit_Fator->isVisible());
    EXPECT_TRUE(barra->Label_Percentual->isVisible());
    tecla(*barra, Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(barra->CurrencyEdit_Fator->isVisible());
    tecla(*barra, Qt::Key_F1);
    EXPECT_TRUE(barra->isVisible());
    // Closing only hides the screen here, because tela() turned off deletion on close. That is
    // what allows the next line to query it.
    tecla(*barra, Qt::Key_Escape);
    EXPECT_FALSE(barra->isVisible());
}

// Runs the file dialog twice without a user, first cancelled and then accepted with a name that
// has no extension.
TEST_F(TelasDeExportacao, browseAppendsTxtOnTheReadOnlyEditAndACancelKeepsTheName)
{
    auto t = tela(TipoDeTela::Painel, true);
    const QString antes = t->edit("Edit_Arquivo")->text();
    {
        // Answers the dialog in place of a user for as long as the object lives. The braces end it
        // before the second dialog needs another answer.
        ui::ScopedModalRunner cancela([](QDialog &) { return int(QDialog::Rejected); });
        t->browse("Edit_Arquivo");
    }
    EXPECT_EQ(t->edit("Edit_Arquivo")->text(), antes);
    // Chosen without an extension on purpose, so the one found in the edit afterwards must have
    // been added by the dialog or by browse().
    const QString escolhido = home.path() + QStringLiteral("/ALLIANZ");
    {
        ui::ScopedModalRunner aceita([&](QDialog &d) {
            // The cast is unchecked and relies on browse() opening a QFileDialog.
            static_cast<QFileDialog &>(d).selectFile(escolhido);
            return int(QDialog::Accepted);
        });
        t->browse("Edit_Arquivo");
    }
    EXPECT_TRUE(t->edit("Edit_Arquivo")->text().endsWith(QStringLiteral(".TXT"))) << t->edit("Edit_Arquivo")->text().toStdString();
    // The check above would also accept ALLIANZ.TXT.TXT. Comparing the whole file name rules out a
    // doubled extension.
    EXPECT_EQ(QFileInfo(t->edit("Edit_Arquivo")->text()).fileName(), QStringLiteral("ALLIANZ.TXT")) << "one extension, not the dialog's and the edit's";
}

// Takes one panel through an empty run and a full one, then a toolbar screen through a full run,
// looking at the controls during and after each.
TEST_F(TelasDeExportacao, theStatesOfARun)
{
    // an empty selection: the message, no file, the panel back to idle
    auto painel = tela(TipoDeTela::Painel);
    // All three bills are in June, so January selects none. The change of start also renames the
    // file, which is why the path is read from the edit again further down.
    painel->DateTimePicker_Inicio->setDate(QDate(2026, 1, 1));
    painel->DateTimePicker_Fim->setDate(QDate(2026, 1, 31));
    painel->Gerar->click();
    // value(0) gives an empty string when no message was recorded, so a silent run fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Não há Movimento para o Período Informado"));
    EXPECT_TRUE(painel->Gerar->isEnabled());
    // An empty result here covers a file that was not created as well as one without content.
    EXPECT_TRUE(arquivo(painel->edit("Edit_Arquivo")->text()).isEmpty());
    EXPECT_EQ(painel->execucao().estado(), ExecucaoDaExportacao::Estado::Ocioso);

    // June with its last day whole: the bill at 10:00 on the 30th is in; closing mid-run is refused
    sink.clear();
    // The screen must be on view for the refused close to be visible afterwards.
    painel->show();
    painel->DateTimePicker_Inicio->setDate(QDate(2026, 6, 1));
    painel->DateTimePicker_Fim->setDate(QDate(2026, 6, 30));
    // Starts as true, so the test also fails if the hook is never called during the run.
    bool fechouDurante = true;
    // Tries to close after each of the three lines. The variable keeps the last answer, given when
    // all lines were written but the run was not yet finished.
    painel->duranteARun = [&] { fechouDurante = painel->close(); };
    painel->Gerar->click();
    EXPECT_FALSE(fechouDurante);
    EXPECT_TRUE(painel->isVisible());
    EXPECT_EQ(sink.texts().value(0), QStringLiteral("Arquivo Gerado com Sucesso!"));
    // The third number is the bill of the 30th at 10:00. It would be absent if the period ended at
    // midnight at the start of that day.
    EXPECT_EQ(arquivo(painel->edit("Edit_Arquivo")->text()), QByteArray("00000100\r\n00000101\r\n00000102\r\n"));
    EXPECT_EQ(painel->Edit_QtdeRegistros->text(), QStringLiteral("3"));
    // one file per opening: a panel stays done
    EXPECT_FALSE(painel->Gerar->isEnabled());
    EXPECT_EQ(painel->execucao().estado(), ExecucaoDaExportacao::Estado::Concluido);

    // a toolbar screen: inputs and generate stay disabled, "&Fechar" enabled again
    auto barra = tela(TipoDeTela::BarraDeFerramentas);
    barra->DateTimePicker_Fim->setDate(QDate(2026, 6, 30));
    barra->defineInicio(QDate(2026, 6, 1));
    // Starts with the value that fails, so the check holds only if the hook really ran and saw the
    // button disabled.
    bool fecharDurante = true;
    barra->duranteARun = [&] { fecharDurante = barra->dxBarButton_Fechar->isEnabled(); };
    barra->Gerar->click();
    EXPECT_FALSE(fecharDurante);
    EXPECT_FALSE(barra->Gerar->isEnabled());
    EXPECT_FALSE(barra->DateTimePicker_Inicio->isEnabled());
    // Disabled in mid-run and enabled again here: after the run the user can do nothing on this
    // screen but close it.
    EXPECT_TRUE(barra->dxBarButton_Fechar->isEnabled());
}

// Three failures on one screen, one after the other: while writing, while selecting, and at the
// file name. Each click after the first also shows that the failure before it left the screen
// usable.
TEST_F(TelasDeExportacao, aFailureAtTheThirdLineLeavesTheEarlierFileAndTheScreenIdle)
{
    auto t = tela(TipoDeTela::BarraDeFerramentas);
    t->DateTimePicker_Fim->setDate(QDate(2026, 6, 30));
    t->defineInicio(QDate(2026, 6, 1));
    const QString caminho = *os::installationPath(t->edit("Edit_Arquivo")->text());
    // QFile does not create folders, so the target's folder must exist before the earlier file can
    // be put there.
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    {
        // The inner block ends the file object, which flushes and closes the file before the run
        // works on the same path.
        QFile antes(caminho);
        ASSERT_TRUE(antes.open(QIODevice::WriteOnly));
        antes.write("ARQUIVO ANTERIOR\r\n");
    }
    // Two lines have gone to the run before the third fails. The old content can survive that only
    // if lines are not written straight into the target file.
    t->falhaNaLinha = 3;
    t->Gerar->click();
    EXPECT_EQ(arquivo(t->edit("Edit_Arquivo")->text()), QByteArray("ARQUIVO ANTERIOR\r\n"));
    // Counts the files in the folder: the earlier one and nothing else, so no partly written file
    // stays behind.
    EXPECT_EQ(QDir(QFileInfo(caminho).absolutePath()).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(sink.messages.value(0).icon, ui::MessageIcon::Error);
    EXPECT_EQ(sink.texts().value(0), QStringLiteral("falha na linha 3"));
    EXPECT_EQ(t->execucao().estado(), ExecucaoDaExportacao::Estado::Ocioso);
    EXPECT_TRUE(t->Gerar->isEnabled());
    EXPECT_TRUE(t->DateTimePicker_Inicio->isEnabled());
    // a server error while the selection opens: its message, the wait window closed, idle again
    sink.clear();
    // falhaNaLinha is still 3, but the selection throws first, so the writing step is not reached.
    t->falhaNaSelecao = true;
    t->Gerar->click();
    EXPECT_EQ(sink.texts().value(0), QString::fromUtf8("Falha do servidor"));
    // The wait window is opened before the selection, so an error there must also take it down. A
    // null pointer shows it is gone.
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    EXPECT_TRUE(t->Gerar->isEnabled());
    t->falhaNaSelecao = false;
    // and a name that leaves the installation folder is refused before anything is read
    sink.clear();
    t->edit("Edit_Arquivo")->setText(QStringLiteral("/etc/AMOSTRA.TXT"));
    // Switched off so that the message checked below can come only from the file's name.
    t->falhaNaLinha = 0;
    t->Gerar->click();
    EXPECT_TRUE(sink.texts().value(0).contains(QString::fromUtf8("fora da pasta da instalação")));
}

// Every named statement of the exports runs on this engine with its parameters.
TEST_F(TelasDeExportacao, everyStatementPreparesOnTheEngine)
{
    using data::Param;
    // Builds a text parameter with its type stated, so the engine is not left to infer it from the
    // value.
    const auto texto = [](const char *n, const char *v) { return Param{QLatin1String(n), QLatin1String(v), data::FieldType::String}; };
    // The end is the last second of the day. The bill of 30 June at 10:00 would fall out with
    // midnight as the end.
    const data::Params periodo{texto("FilialLancamento", "01"),
                               Param{QStringLiteral("DataDeEmissaoInicio"), QDateTime(QDate(2026, 6, 1), QTime(0, 0)), data::FieldType::DateTime},
                               Param{QStringLiteral("DataDeEmissaoFim"), QDateTime(QDate(2026, 6, 30), QTime(23, 59, 59)), data::FieldType::DateTime}};
    // Statements share parts of their parameters, so the lists are joined from the period and what
    // each group adds. The names must be those in the SQL text.
    const data::Params do82 = periodo + data::Params{texto("SituacaoDaImpressaoDoCtrc", "AGUARDANDO IMPRESSAO"), texto("SerieDoConhecimento", "UNI")};
    const data::Params do55 = periodo + data::Params{texto("Situacao1", "CANCELADO"), texto("Situacao2", "DOCUMENTO IMPRESSO")};
    const data::Params contato{texto("TipoDeContato", "TELEFONE COMERCIAL")};
    // Each statement with exactly the parameters it is run with. A new statement of this kind
    // belongs here with its own list, or an error in its SQL shows only when a screen runs it.
    const struct {
        const char *sql;
        data::Params params;
    } casos[] = {
        {consulta::FilialFortes, {texto("Filial", "01")}},
        {consulta::IcmsCabrunel, {}},
        {consulta::ContagemFortes82, do82},
        {consulta::ConhecimentosFortes82, do82},
        {consulta::NotasFortes82, do82},
        {consulta::ClientesFortes82, do82 + contato},
        {consulta::ConhecimentosFortes55, periodo},
        {consulta::ClientesFortes55, do55 + contato},
        {consulta::NotasFortes55, do55},
        {consulta::ParticipantesFmlDosConhecimentos, do55 + contato + data::Params{texto("SerieDoConhecimento", "UNI")}},
        {consulta::ConhecimentosFml, periodo + data::Params{texto("SerieDoConhecimento", "UNI")}},
        {consulta::NotasDosConhecimentosFml, periodo + data::Params{texto("SerieDoConhecimento", "UNI")}},
        {consulta::ParticipantesFmlDasNotas, do55 + contato + data::Params{texto("SerieDaNotaFiscal", "ENTREGA")}},
        {consulta::ProdutosFml, do55 + data::Params{texto("SerieDaNotaFiscal", "ENTREGA")}},
        {consulta::NotasDeSaidaFml, do55 + data::Params{texto("SerieDaNotaFiscal", "ENTREGA")}},
        {consulta::ItensFml, do55 + data::Params{texto("SerieDaNotaFiscal", "ENTREGA")}},
        {consulta::CfopsFml, do55 + data::Params{texto("SerieDaNotaFiscal", "ENTREGA"), texto("TipoDeOperacao", "SAIDA")}},
        {consulta::IbgeDaCidade, {texto("Cidade", "SAO PAULO"), texto("Uf", "SP")}},
    };
    // These two statements call the period Emissao1 and Emissao2, so the shared period list cannot
    // be used for them.
    const data::Params do2009{texto("Situacao1", "CANCELADO"), texto("Situacao2", "DOCUMENTO IMPRESSO"),
                              Param{QStringLiteral("Emissao1"), QDateTime(QDate(2026, 6, 1), QTime(0, 0)), data::FieldType::DateTime},
                              Param{QStringLiteral("Emissao2"), QDateTime(QDate(2026, 6, 30), QTime(23, 59, 59)), data::FieldType::DateTime}};
    for (const char *sql : {consulta::Conhecimentos2009, consulta::NotasDos2009})
        EXPECT_NO_THROW(db->query(QString::fromUtf8(sql), do2009)) << sql;
    for (const char *sql : {consulta::FilialEContabilista, consulta::PisCofinsDaFilial})
        EXPECT_NO_THROW(db->query(QString::fromUtf8(sql), {texto("Filial", "01")})) << sql;
    const data::Params doG5{texto("TipoDeContato", "TELEFONE COMERCIAL"), texto("Situacao1", "CANCELADO"), texto("Situacao2", "DOCUMENTO IMPRESSO"),
                            Param{QStringLiteral("Inicio"), QDateTime(QDate(2026, 6, 1), QTime(0, 0)), data::FieldType::DateTime},
                            Param{QStringLiteral("Fim"), QDateTime(QDate(2026, 6, 30), QTime(23, 59, 59)), data::FieldType::DateTime}};
    // This constant is itself a list of statements, each run with the same parameters.
    for (const char *sql : consulta::ParticipantesG5)
        EXPECT_NO_THROW(db->query(QString::fromUtf8(sql), doG5)) << sql;
    // Only the absence of an exception counts here, so a statement may return no rows. On a
    // failure its text is printed to show which one it was.
    for (const auto &c : casos)
        EXPECT_NO_THROW(db->query(QString::fromUtf8(c.sql), c.params)) << c.sql;
    // The one statement whose rows are counted. It must find the three bills of the fixture, the
    // one on the last day included.
    EXPECT_EQ(db->query(QString::fromUtf8(consulta::ConhecimentosFortes55), periodo).rows.size(), 3);
}

// ContMaster: the three records at their widths and positions, and the screen on the demo
// database: branch 01's "UNI" bills (no other branch's), every invoice after its bill, the
// recipients of every branch after the last bill, the factor on the freight only.

namespace {

using namespace cv::exports::contmaster;

// A printed CIF bill of 1500 at 12 percent. Tests change single fields of it, and the expected
// strings follow from these values.
ConhecimentoContMaster conhecimentoContMaster()
{
    ConhecimentoContMaster b;
    b.controle = QStringLiteral("000000000001");
    b.conhecimento = QStringLiteral("00205001");
    b.classeCfop = QStringLiteral("5");
    b.cfop = QStringLiteral("353");
    b.cifFob = QStringLiteral("CIF");
    b.situacao = QStringLiteral("DOCUMENTO IMPRESSO");
    b.cnpjDestinatario = QStringLiteral("61.205.002/0001-01");
    b.razaoDestinatario = QStringLiteral("YPIRANGA AUTOPECAS LTDA");
    b.ufDes = QStringLiteral("SP");
    b.inscricaoDes = QStringLiteral("244.123.457.119.777");
    b.dipam = QStringLiteral("16300");
    b.emissao = QDate(2026, 12, 11);
    b.freteTotal = 1500;
    b.aliquota = 12;
    b.freteIcms = 180;
    return b;
}

// Layouts count positions from 1 while mid() counts from 0, hence the subtraction: position 52
// with 28 characters is mid(51, 28). The ProSoft and Contmatic tests use it too.
QString posicao(const QString &r, int p, int n) { return r.mid(p - 1, n); }

// Builds the three kinds of record directly, without a database or a screen, and compares slices.
// Checking the whole length first matters, because one field of the wrong width would shift all
// that follow.
TEST(ContMaster, recordsAtTheirWidthsAndPositions)
{
    ConhecimentoContMaster b = conhecimentoContMaster();
    const QString um = registroDoConhecimento(b, 100);
    ASSERT_EQ(um.size(), 413);
    // The literals are split at the field borders and joined by the compiler. The eight-digit bill
    // number is widened to nine and written twice, and so is the date.
    EXPECT_EQ(um.left(51), QStringLiteral("1SCTOU  " "000205001" "000205001" "01" "11/12/26" "11/12/26" "5" "353" "001"));
    // Two amounts of 14 digits each, in hundredths and without a separator: 1500.00 becomes
    // 00000000150000.
    EXPECT_EQ(posicao(um, 52, 28), QStringLiteral("0000000015000000000000150000"));
    // The rate takes seven digits, 012 and four decimals. The ICMS therefore starts at position
    // 87, with 180.00 as 18000 hundredths.
    EXPECT_EQ(posicao(um, 80, 21), QStringLiteral("012" "0000" "00000000018000"));
    EXPECT_EQ(posicao(um, 200, 17), QStringLiteral("61205002000101PSP"));
    EXPECT_EQ(posicao(um, 239, 10), QStringLiteral("16300     "));
    // The name fills 50 positions, so the four characters after it stand at 313 to 316. The last
    // two, 1N, become 2S further down for a cancelled FOB bill.
    EXPECT_EQ(posicao(um, 263, 54), QStringLiteral("YPIRANGA AUTOPECAS LTDA                           231N"));
    b.situacao = QStringLiteral("CANCELADO");
    b.cifFob = QStringLiteral("FOB");
    // The factor is a percentage: at 50 the freight of 1500.00 is written as 750.00 and the ICMS
    // of 180.00 as 90.00.
    const QString metade = registroDoConhecimento(b, 50);
    EXPECT_EQ(posicao(metade, 315, 2), QStringLiteral("2S"));
    EXPECT_EQ(posicao(metade, 52, 14), QStringLiteral("00000000075000")) << "the factor halves the freight";
    EXPECT_EQ(posicao(metade, 87, 14), QStringLiteral("00000000009000")) << "and the ICMS";

    // Party, state and date come from the bill, while number and value come from the invoice. The
    // number keeps its last six digits and 30000 is written as 3000000 hundredths.
    const QString seis = registroDaNota(b, NotaContMaster{QStringLiteral("00123456"), 30000});
    ASSERT_EQ(seis.size(), 66);
    // the registration without its points, cut to its 14 positions; the invoice's value never scaled
    EXPECT_EQ(seis, QStringLiteral("6" "SP" "61205002000101" "24412345711977" "11/12/26" "55   " "123456" "00000003000000" "  "));

    // A CPF, a long street and a dotted registration, chosen so that padding, cutting and removal
    // of points each show in one record.
    ClienteContMaster c{QStringLiteral("123.456.789-09"), QStringLiteral("WALDEMAR QUINTINO SOUZA"), QStringLiteral("AVENIDA"),
                        QStringLiteral("DOS BANDEIRANTES DO SERTAO"), QStringLiteral("1234"), QStringLiteral("ZONA RURAL"), QStringLiteral("SANTOS"),
                        QStringLiteral("SP"), QStringLiteral("11010-000"), QStringLiteral("110.042.490.114")};
    const QString cinco = registroDoCliente(c);
    ASSERT_EQ(cinco.size(), 275);
    EXPECT_EQ(posicao(cinco, 2, 14), QStringLiteral("12345678909   "));
    EXPECT_EQ(posicao(cinco, 66, 30), QStringLiteral("AVENIDA DOS BANDEIRANTES DO SE")) << "the address cut at 30";
    // The postal code keeps its dash in a field of eight, so its ninth character is cut off.
    EXPECT_EQ(posicao(cinco, 168, 8), QStringLiteral("11010-00"));
    // The country takes 20 positions and the registration, without its points, the next 18.
    EXPECT_EQ(posicao(cinco, 176, 38), QStringLiteral("BRASIL              110042490114      "));
}

// Runs the real screen and compares its file with counts taken straight from the database, so a
// change in the demo data does not call for new numbers here.
TEST(ContMaster, theScreenWritesBranch01sBillsTheirInvoicesAndTheRecipients)
{
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvcontm_"};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    // The current day is taken from the data: the latest issue date among the demo's bills of this
    // number range. The period then covers them whatever day the test runs on.
    const QDate hoje = db->scalar(QStringLiteral("Select Max(DataDeEmissao) from CONHECIMENTO where Conhecimento like '002050%'")).toDateTime().date();
    ui::RecordingMessageSink sink;
    TForm_ContiMasterVersaoHum t(&f.broker(remote::identity::OperacionalCadastro), nullptr, hoje);
    // The screen lives on the stack, so closing must not delete it.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(t.ComboBox_Filial, nullptr);
    // isVisibleTo() asks whether the edit would appear if the screen were shown. The screen is
    // never shown here, so isVisible() would be false for all its controls.
    EXPECT_FALSE(t.edit("Edit_Saidas")->isVisibleTo(&t));
    t.DateTimePicker_Inicio->setDate(hoje.addDays(-25));
    // Taken after the start date is set, since a change of date can rename the file.
    const QString arquivo = t.caminho("Edit_Cliente");
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    t.Gerar->click();
    QFile file(arquivo);
    // When the file is absent, the screen's last message is printed, which usually tells why the
    // run stopped.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << (sink.messages.empty() ? "" : sink.messages.back().text.toStdString());
    // The file ends with CR LF, so the split leaves an empty last piece. The next line checks that
    // it is empty and takes it off before the lines are counted.
    QStringList linhas = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_EQ(linhas.takeLast(), QString());
    const data::Params periodo{data::Param{QStringLiteral("I"), QDateTime(hoje.addDays(-25), QTime(0, 0)), data::FieldType::DateTime},
                               data::Param{QStringLiteral("F"), QDateTime(hoje, QTime(23, 59, 59)), data::FieldType::DateTime}};
    // An independent count of what the file should hold: bills entered at branch 01, series UNI,
    // from the first midnight to the last second of the period.
    const int bills = db->scalar(QStringLiteral("Select Count(*) from CONHECIMENTO where FilialLancamento='01' and SerieDoConhecimento='UNI' "
                                                "and DataDeEmissao>=:I and DataDeEmissao<=:F"),
                                 periodo)
                          .toInt();
    // Without this, an empty period would let the comparison below pass as zero against zero.
    ASSERT_GT(bills, 0);
    EXPECT_EQ(linhas.filter(QRegularExpression(QStringLiteral("^1SCTO"))).size(), bills);
    // the first bill of the export month carries two invoices, after it
    const qsizetype primeiro = linhas.indexOf(QRegularExpression(QStringLiteral("^1SCTOU  000205001.*")));
    ASSERT_GE(primeiro, 0);
    // value() gives an empty string beyond the end, so a file that stops early fails here instead
    // of reading past the list.
    EXPECT_TRUE(linhas.value(primeiro + 1).startsWith(u'6'));
    EXPECT_TRUE(linhas.value(primeiro + 2).startsWith(u'6'));
    EXPECT_EQ(posicao(linhas[primeiro], 239, 5), QStringLiteral("1100 ")) << "the pickup city's DIPAM code";
    // the client records close the file
    const qsizetype primeiroCliente = linhas.indexOf(QRegularExpression(QStringLiteral("^5.*")));
    ASSERT_GT(primeiroCliente, 0);
    // Goes from the first client record to the end of the file, so a bill or an invoice written
    // after the clients would be caught.
    for (qsizetype i = primeiroCliente; i < linhas.size(); ++i) {
        EXPECT_TRUE(linhas[i].startsWith(u'5')) << i;
        EXPECT_EQ(linhas[i].size(), 275);
    }
    // Before the clients stand only bills of 413 characters and invoices of 66.
    for (qsizetype i = 0; i < primeiroCliente; ++i)
        EXPECT_EQ(linhas[i].size(), linhas[i].startsWith(u'1') ? 413 : 66) << i;
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, QStringLiteral("Os Arquivo ") + t.edit("Edit_Cliente")->text().trimmed() +
                                             QStringLiteral(" e  foram Gerados com Sucesso..."));
    EXPECT_FALSE(t.Gerar->isEnabled()) << "one run per opening";
}

}  // namespace

// ProSoft: the three lines at their widths and the layout's cases; the two check printouts as
// pages; the screen on the demo database on both engines (both files, one client line per payer,
// the bill's invoices after it, the printouts enabling another run).
namespace {

using namespace cv::exports::prosoft;

// A CIF bill with a company as sender and a person as recipient, so both forms of registration
// number appear. The issue time is not midnight, yet the lines carry just the date.
ConhecimentoProSoft conhecimentoProSoft()
{
    ConhecimentoProSoft b;
    b.filialLancamento = QStringLiteral("01");
    b.controle = QStringLiteral("000000000001");
    b.serie = QStringLiteral("UNI");
    b.conhecimento = QStringLiteral("00205001");
    b.classeCfop = QStringLiteral("5");
    b.cfop = QStringLiteral("353");
    b.cifFob = QStringLiteral("CIF");
    b.situacao = QStringLiteral("DOCUMENTO IMPRESSO");
    b.cnpjRemetente = QStringLiteral("61.205.001/0001-67");
    b.razaoRemetente = QStringLiteral("XAVANTE EXPORTADORA DE GRAOS LTDA");
    b.ufRem = QStringLiteral("SP");
    b.inscricaoRem = QStringLiteral("111.222.333.444");
    b.cnpjDestinatario = QStringLiteral("205.001.001-01");
    b.razaoDestinatario = QStringLiteral("WALDEMAR QUINTINO SOUZA");
    b.ufDes = QStringLiteral("SP");
    b.inscricaoDes = QStringLiteral("ISENTO");
    b.emissao = QDateTime(QDate(2026, 12, 11), QTime(10, 0));
    b.freteTotal = 1500;
    b.base = 1500;
    b.aliquota = 12;
    b.freteIcms = 180;
    return b;
}

// Checks a first full line by slices, then a table of single changes to the bill, and at the end
// the invoice and client lines.
TEST(ProSoft, linesAtTheirWidthsAndTheLayoutsCases)
{
    ConhecimentoProSoft b = conhecimentoProSoft();
    const NotaProSoft primeira{QStringLiteral("1234"), QStringLiteral("1"), 30000};
    // The bill's first invoice is written inside the bill's own line, so it is passed as a pointer
    // that may be null. Further invoices get lines of their own through linhaDaNota().
    const QString ctr = linhaDoConhecimento(b, &primeira, QStringLiteral("ICMS ST"), 100);
    ASSERT_EQ(ctr.size(), 737);
    EXPECT_EQ(posicao(ctr, 1, 33), QStringLiteral("CTRU  205001000000" "0" "111226" "00000" "   "));
    // Amounts here are 14 characters with a decimal point and two decimals. These are freight and
    // base, both 1500 in the sample.
    EXPECT_EQ(posicao(ctr, 34, 28), QStringLiteral("00000001500.0000000001500.00"));
    EXPECT_EQ(posicao(ctr, 76, 14), QStringLiteral("00000000180.00"));
    EXPECT_EQ(posicao(ctr, 188, 10), QStringLiteral("12.0000000"));
    EXPECT_EQ(posicao(ctr, 254, 14), QStringLiteral("20500100101   ")) << "a CPF's eleven digits, then blanks";
    EXPECT_EQ(posicao(ctr, 285, 7), QStringLiteral("ICMS ST"));
    // The freight code, then the invoice number 1234 filled with zeros to six, its series, its
    // kind and the bill's date.
    EXPECT_EQ(posicao(ctr, 532, 23), QStringLiteral("1" "001234" "1  " "NFNF " "111226" "  "));
    EXPECT_EQ(posicao(ctr, 734, 4), QStringLiteral("5353"));
    // One case: a change to a fresh sample bill, the factor, and the slice that must result. The
    // name is printed when the case fails.
    struct Caso {
        const char *nome;
        std::function<void(ConhecimentoProSoft &)> muda;
        double fator;
        int pos, largura;
        const char *esperado;
    };
    // The factor acts on amounts only. At 50 the freight goes from 1500.00 to 750.00 while the
    // rate stays at 12. CON is treated like CIF.
    const Caso casos[] = {
        {"cancelled: *** and zeros at 198", [](ConhecimentoProSoft &x) { x.situacao = QStringLiteral("CANCELADO"); }, 100, 195, 17, "***00000000000.00"},
        {"no ICMS: the freight at 104 and 198",
         [](ConhecimentoProSoft &x) {
             x.freteIcms = 0;
             x.aliquota = 0;
         },
         100, 104, 14, "00000001500.00"},
        {"factor 50 halves the amounts", [](ConhecimentoProSoft &x) {}, 50, 34, 14, "00000000750.00"},
        {"factor 50 keeps the rate", [](ConhecimentoProSoft &x) {}, 50, 188, 5, "12.00"},
        {"FOB is freight code 2", [](ConhecimentoProSoft &x) { x.cifFob = QStringLiteral("FOB"); }, 100, 532, 1, "2"},
        {"CON is freight code 1", [](ConhecimentoProSoft &x) { x.cifFob = QStringLiteral("CON"); }, 100, 532, 1, "1"},
    };
    for (const Caso &k : casos) {
        // Each case starts from a new sample, so no change carries over into the next.
        ConhecimentoProSoft x = conhecimentoProSoft();
        k.muda(x);
        const QString l = linhaDoConhecimento(x, &primeira, {}, k.fator);
        EXPECT_EQ(posicao(l, k.pos, k.largura), QString::fromLatin1(k.esperado)) << k.nome;
        // The length is checked in each case, because a value of another width would move the
        // fields behind it.
        EXPECT_EQ(l.size(), 737) << k.nome;
    }
    // no invoice: number zeros, series blank, amount zero
    EXPECT_EQ(posicao(linhaDoConhecimento(b, nullptr, {}, 100), 533, 36), QStringLiteral("000000   NFNF 111226  00000000000.00"));
    // an invoice of seven digits keeps its last six
    const QString ct = linhaDaNota(b, NotaProSoft{QStringLiteral("1234567"), QStringLiteral("2"), 99.9}, 100);
    ASSERT_EQ(ct.size(), 568);
    // The line of a further invoice starts with an asterisk and repeats the bill's series, number
    // and date, which ties it to its bill.
    EXPECT_EQ(ct.left(25), QStringLiteral("*CTU  2050010000000111226"));
    // The invoice amount is 99.9 written with two decimals. The date is the bill's, since the
    // invoice is given none.
    EXPECT_EQ(posicao(ct, 533, 36), QStringLiteral("234567" "2  " "NFNF " "111226" "  " "00000000099.90"));

    const ClienteProSoft pj{QStringLiteral("61.205.001/0001-67"), QStringLiteral("XAVANTE EXPORTADORA DE GRAOS LTDA"), QStringLiteral("AVENIDA"),
                            QStringLiteral("DAS CONTAS DE SAO PAULO E CAMPINAS"), QStringLiteral("120"), QStringLiteral("CENTRO"), QStringLiteral("01010-000"),
                            QStringLiteral("SAO PAULO"), QStringLiteral("SP"), QStringLiteral("(11) 3205-0000"), QStringLiteral("111.222.333.444")};
    const QString cliente = linhaDoCliente(pj);
    ASSERT_EQ(cliente.size(), 222);
    EXPECT_EQ(posicao(cliente, 1, 14), QStringLiteral("61205001000167"));
    // Street type, street and number are cut to their own widths and joined with blanks, so a long
    // street cannot push the number out of its place.
    EXPECT_EQ(posicao(cliente, 53, 31), QStringLiteral("AVENI DAS CONTAS DE SAO PA 120 ")) << "five, twenty and five characters";
    EXPECT_EQ(posicao(cliente, 199, 24), QStringLiteral("0S         N01050101    "));
    ClienteProSoft pf = pj;
    pf.cnpj = QStringLiteral("205.001.001-01");
    // The first character of this slice tells the kind of party: 0 for a CNPJ above, 1 for a CPF
    // here.
    EXPECT_EQ(posicao(linhaDoCliente(pf), 199, 1), QStringLiteral("1"));
    EXPECT_EQ(posicao(linhaDoCliente(pf), 1, 14), QStringLiteral("20500100101   "));
}

// Heading data shared by the two printouts below.
CabecalhoProSoft cabecalhoProSoft()
{
    CabecalhoProSoft c;
    c.dataHora = QStringLiteral("31/12/2026 09:30:00");
    c.filial = QStringLiteral("01");
    c.sigla = QStringLiteral("SPO");
    c.razaoSocial = QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA");
    c.uf = QStringLiteral("SP");
    c.cidade = QStringLiteral("SAO PAULO");
    c.inicio = QDate(2026, 12, 1);
    c.fim = QDate(2026, 12, 31);
    return c;
}

// The ICMS report of the file: rate zero under "OUTROS", "CANCELADO" at 121, a MINUTA bill in the
// totals but in no summary row, 120 bills over three pages, the factor at 10; the city report
// counting each city once.
TEST(ProSoft, theCheckPrintoutsAddUp)
{
    QList<ConhecimentoProSoft> bills;
    // Every third bill, 40 of the 120, has no base, rate or ICMS. The two special ones, 5 and 7,
    // are not multiples of three and so belong to the 80 bills at 12 percent.
    for (int i = 0; i < 120; ++i) {
        ConhecimentoProSoft b = conhecimentoProSoft();
        // Numbers run from 00206000 to 00206119, so a bill's place in the printout can be read
        // from its number.
        b.conhecimento = QStringLiteral("%1").arg(206000 + i, 8, 10, QLatin1Char('0'));
        b.freteTotal = 100;
        b.base = i % 3 == 0 ? 0 : 100;
        b.aliquota = i % 3 == 0 ? 0 : 12;
        b.freteIcms = i % 3 == 0 ? 0 : 12;
        b.situacao = i == 5 ? QStringLiteral("CANCELADO") : QStringLiteral("DOCUMENTO IMPRESSO");
        b.serie = i == 7 ? QStringLiteral("MINUTA") : QStringLiteral("UNI");
        b.cfop = i == 7 ? QStringLiteral("999") : QStringLiteral("353");
        bills << b;
    }
    // The combinations of CFOP and rate that get a summary row. CFOP 999 of bill 7 is not among
    // them.
    const QList<std::tuple<QString, QString, double>> pares{{QStringLiteral("5"), QStringLiteral("353"), 0}, {QStringLiteral("5"), QStringLiteral("353"), 12}};
    cv::print::TextJob job(cv::print::previewedReport(cv::print::Pitch::S17cpp, 66, 130, QStringLiteral("Relatório de Icms")));
    job.open();
    // The totals come back in hundredths. At factor 10, the freight is 120 x 100 x 0.10 = 1200.00,
    // the base 80 x 100 x 0.10 = 800.00, the ICMS 80 x 12 x 0.10 = 96.00, and the freight at rate
    // zero 400.00.
    const std::array<qint64, 4> total = imprimeIcmsDoArquivo(job, cabecalhoProSoft(), bills, pares, 10);
    // a tenth of 120 x 100; base of the 80 bills with a rate; ICMS of those; the 40 at rate zero
    EXPECT_EQ(total, (std::array<qint64, 4>{120000, 80000, 9600, 40000}));
    const QStringList grade = cv::print::documentGrid(job.document());
    // Two page breaks make three pages.
    EXPECT_EQ(grade.count(QStringLiteral("\f")), 2);
    EXPECT_TRUE(grade.value(10).startsWith(QStringLiteral("  11/12/2026       00206000")));
    EXPECT_EQ(grade.value(10).mid(107, 10), QStringLiteral("     10,00")) << "rate zero under OUTROS";
    // The first bill is at index 10 of the grid, so index 15 holds bill 5, the cancelled one.
    EXPECT_EQ(grade.value(15).mid(120, 9), QStringLiteral("CANCELADO"));
    const QStringList totais = grade.filter(QStringLiteral("TOTAL GERAL PERIODO"));
    ASSERT_EQ(totais.size(), 2);
    EXPECT_EQ(totais[0], totais[1]);
    EXPECT_EQ(totais[0].mid(46, 10), QStringLiteral("  1.200,00"));
    // the summary rows: the MINUTA bill's 10,00 in no row
    const QStringList resumo = grade.filter(QRegularExpression(QStringLiteral("^( {33}| {19}RESUMO {8})5\\.353")));
    ASSERT_EQ(resumo.size(), 2);
    EXPECT_EQ(resumo[0].mid(46, 10), QStringLiteral("    400,00"));
    // 79 bills at 10,00 each. With the 400,00 of the other row this makes 1.190,00, which is 10,00
    // less than the general total: the MINUTA bill.
    EXPECT_EQ(resumo[1].mid(46, 10), QStringLiteral("    790,00")) << "79 bills: the MINUTA one is in no row";

    cv::print::TextJob cidades(cv::print::previewedReport(cv::print::Pitch::S17cpp, 66, 130, QStringLiteral("Relacao de Frete por Cidades")));
    cidades.open();
    // The factor is 100 here, so the total is 1000.00 + 250.50 = 1250.50, returned as 125050
    // hundredths.
    const qint64 geral = imprimeFretePorCidade(cidades, cabecalhoProSoft(),
                                               {{QStringLiteral("CAMPINAS"), QStringLiteral("SP"), 1000}, {QStringLiteral("CURITIBA"), QStringLiteral("PR"), 250.5}},
                                               100);
    EXPECT_EQ(geral, 125050) << "each city once";
    const QStringList g = cv::print::documentGrid(cidades.document());
    EXPECT_EQ(g.value(10).left(25), QStringLiteral("CIDADES FORA DE SAO PAULO"));
    // Only Curitiba, in PR, counts as outside the state. Campinas has the same state as the
    // heading's SP.
    EXPECT_EQ(g.value(10).mid(115, 14), QStringLiteral("        250,50"));
    EXPECT_EQ(g.filter(QStringLiteral("TOTAL GERAL PERIODO")).value(0).mid(115, 14), QStringLiteral("      1.250,50"));
}

// Follows the screen through a run without a branch, a complete run, and the two printouts that
// depend on it.
TEST(ProSoft, theScreenWritesBothFilesAndAPrintoutLetsItRunAgain)
{
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvpros_"};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    const QDate hoje = db->scalar(QStringLiteral("Select Max(DataDeEmissao) from CONHECIMENTO where Conhecimento like '002050%'")).toDateTime().date();
    ui::RecordingMessageSink sink;
    TForm_ContabilProSoft t(&f.broker(remote::identity::Licenca), nullptr, hoje);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(t.ComboBox_Filial->currentIndex(), -1) << "nothing preselected";
    // With no branch chosen the run finds no bills and says so. The screen stays usable, which the
    // second click depends on.
    t.Gerar->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, QString::fromUtf8("Sem Movimento para este Período"));
    t.ComboBox_Filial->setCurrentIndex(0);
    t.DateTimePicker_Inicio->setDate(hoje.addDays(-25));
    sink.messages.clear();
    t.Gerar->click();
    QFile saidas(t.caminho("Edit_Saidas")), clientes(t.caminho("Edit_Cliente"));
    ASSERT_TRUE(saidas.open(QIODevice::ReadOnly)) << (sink.messages.empty() ? "" : sink.messages.back().text.toStdString());
    ASSERT_TRUE(clientes.open(QIODevice::ReadOnly));
    // removeLast() drops the empty piece after the final CR LF, so the widths below are checked on
    // real lines only.
    QStringList mov = QString::fromLatin1(saidas.readAll()).split(QStringLiteral("\r\n"));
    mov.removeLast();
    const qsizetype primeiro = mov.indexOf(QRegularExpression(QStringLiteral("^CTRU  205001.*")));
    ASSERT_GE(primeiro, 0) << mov.join(u'\n').left(300).toStdString();
    // The first invoice has no line of its own because it is part of the bill's line. What follows
    // the bill is its second.
    EXPECT_TRUE(mov.value(primeiro + 1).startsWith(QStringLiteral("*CTU  205001"))) << "the bill's second invoice";
    // Two kinds of line are allowed, each with a fixed length, and the start of the line tells
    // which one applies.
    for (const QString &l : mov)
        EXPECT_EQ(l.size(), l.startsWith(QStringLiteral("CTR")) ? 737 : 568);
    QStringList cli = QString::fromLatin1(clientes.readAll()).split(QStringLiteral("\r\n"));
    cli.removeLast();
    ASSERT_FALSE(cli.isEmpty());
    for (const QString &l : cli)
        EXPECT_EQ(l.size(), 222);
    EXPECT_FALSE(t.Gerar->isEnabled());
    // Answers the print setup without a dialog. The hook that was set before is returned and kept,
    // to be put back at the end.
    auto setup = cv::print::setTextSetupHook([](cv::print::TextSettings &) { return true; });
    QStringList impresso;
    // Catches the document instead of printing it and keeps its text. The lambda refers to a local
    // variable, so the hook must be replaced before this test returns.
    auto saida = cv::print::setTextOutputHook([&](const cv::print::TextDocument &d) {
        impresso = cv::print::documentGrid(d);
        return true;
    });
    t.dxBarButton_RelatorioParaContabilidadeClick();
    EXPECT_FALSE(impresso.filter(QStringLiteral("TOTAL GERAL PERIODO")).isEmpty());
    EXPECT_TRUE(t.Gerar->isEnabled()) << "a printout lets the screen run again";
    // Emptied so that the next check cannot pass on the text of the earlier printout.
    impresso.clear();
    t.dxBarButton_RelatorioClick();
    EXPECT_EQ(impresso.filter(QStringLiteral("TOTAL GERAL PERIODO")).size(), 2);
    // Hooks are shared by the whole process, so the earlier ones are restored for the tests that
    // follow.
    cv::print::setTextSetupHook(setup);
    cv::print::setTextOutputHook(saida);
}

}  // namespace

// ProSoft 2: the "TRC" client line and the 1054-character "CTR" at their positions, and the screen
// writing branch 01's bills whatever the session's branch.
namespace {

using namespace cv::exports::prosoft;

// The same line functions with the second layout chosen by a parameter. The expected strings show
// what that changes: length, series, the run of amounts and the missing observation.
TEST(ProSoft2, theLongerLinesAtTheirPositions)
{
    ConhecimentoProSoft b = conhecimentoProSoft();
    b.valorDaNota = 30000;
    // Made different from the freight of 1500, so that the base and the freight cannot be mistaken
    // for each other in the line.
    b.base = 1400;
    const NotaProSoft primeira{QStringLiteral("1234"), QStringLiteral("1"), 30000};
    // The observation passed here must not appear anywhere in its field, which is checked as 110
    // blanks below.
    const QString ctr = linhaDoConhecimento(b, &primeira, QStringLiteral("nunca"), 50, LayoutProSoft::Segundo);
    ASSERT_EQ(ctr.size(), 1054);
    EXPECT_EQ(posicao(ctr, 1, 33), QStringLiteral("CTRUNI205001000000" "0" "111226" "00000" "353"));
    // freight, invoices' value, base, ICMS, ICMS, zero, zero: halved by the factor
    EXPECT_EQ(posicao(ctr, 34, 98), QStringLiteral("00000000750.00" "00000015000.00" "00000000700.00" "00000000090.00" "00000000090.00"
                                                    "00000000000.00" "00000000000.00"));
    EXPECT_EQ(posicao(ctr, 195, 17), QStringLiteral("00000000000000.00"));
    EXPECT_EQ(posicao(ctr, 285, 110), QString(110, u' ')) << "no observation on this screen";
    EXPECT_EQ(posicao(ctr, 570, 14), QStringLiteral("00000015000.00")) << "the first invoice's value";
    EXPECT_EQ(posicao(ctr, 884, 12), QStringLiteral("220000003360"));
    // Without a first invoice the amounts in this slice are written as zeros, not as blanks, so
    // the line keeps its length.
    EXPECT_EQ(posicao(linhaDoConhecimento(b, nullptr, {}, 100, LayoutProSoft::Segundo), 555, 29),
              QStringLiteral("00000000000.00" "0" "00000000000.00"));
    EXPECT_EQ(linhaDaNota(b, primeira, 100, LayoutProSoft::Segundo).left(6), QStringLiteral("*CTUNI"));

    ClienteProSoft c{QStringLiteral("205.001.001-01"), QStringLiteral("WALDEMAR QUINTINO SOUZA"), QStringLiteral("RUA"), QStringLiteral("DO SITIO"),
                     QStringLiteral("45"), QStringLiteral("ZONA RURAL"), QStringLiteral("11010-000"), QStringLiteral("SANTOS"), QStringLiteral("SP"), {},
                     QStringLiteral("ISENTO"), QStringLiteral("SITIO"), QDate(2025, 3, 7)};
    // The e-mail address is passed separately from the client, and so is the web site, which is
    // left empty here.
    const QString trc = linhaDoClienteTrc(c, QStringLiteral("contato@transportes.com.br"), {});
    ASSERT_EQ(trc.size(), 603);
    // Position 11 tells a CPF, 1, from a CNPJ, 0. The number follows without punctuation, filled
    // to 14.
    EXPECT_EQ(posicao(trc, 1, 25), QStringLiteral("TRC       120500100101   "));
    EXPECT_EQ(posicao(trc, 206, 9), QStringLiteral("11010-000"));
    // The date is written year first, without separators: 7 March 2025 is 20250307.
    EXPECT_EQ(posicao(trc, 277, 8), QStringLiteral("20250307"));
    EXPECT_EQ(posicao(trc, 315, 26), QStringLiteral("contato@transportes.com.br"));
    EXPECT_EQ(posicao(trc, 365, 60), QString(60, u' ')) << "no web site set";
    EXPECT_EQ(posicao(trc, 508, 10), QStringLiteral("0105818800"));
    c.cnpj = QStringLiteral("61.205.001/0001-67");
    c.cep.clear();
    const QString pj = linhaDoClienteTrc(c, {}, {});
    EXPECT_EQ(pj.size(), 603);
    EXPECT_EQ(posicao(pj, 11, 1), QStringLiteral("0"));
    // An empty postal code still prints the dash of its mask, with blanks on both sides, so the
    // field keeps nine characters.
    EXPECT_EQ(posicao(pj, 206, 9), QStringLiteral("     -   "));
}

// Sets the session to another branch first, to show that this screen does not follow it.
TEST(ProSoft2, theScreenWritesBranch01sBills)
{
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvpros2_"};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    const QDate hoje = db->scalar(QStringLiteral("Select Max(DataDeEmissao) from CONHECIMENTO where Conhecimento like '002050%'")).toDateTime().date();
    // Config() is shared by the whole process. The last line of the test sets the branch back to
    // 01 for the tests after it.
    cv::shell::Config().Filial = QStringLiteral("02");
    ui::RecordingMessageSink sink;
    TForm_ContabilProSoft2 t(&f.broker(remote::identity::Licenca), nullptr, hoje);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(t.objectName(), QStringLiteral("Form_ContabilProSoft2"));
    EXPECT_EQ(t.ComboBox_Filial, nullptr);
    t.DateTimePicker_Inicio->setDate(hoje.addDays(-25));
    t.Gerar->click();
    QFile saidas(t.caminho("Edit_Saidas")), clientes(t.caminho("Edit_Cliente"));
    ASSERT_TRUE(saidas.open(QIODevice::ReadOnly)) << (sink.messages.empty() ? "" : sink.messages.back().text.toStdString());
    ASSERT_TRUE(clientes.open(QIODevice::ReadOnly));
    QStringList mov = QString::fromLatin1(saidas.readAll()).split(QStringLiteral("\r\n"));
    mov.removeLast();
    // Counts branch 01 with no condition on the series, so bills of series other than UNI must be
    // in the file as well.
    const int bills = db->scalar(QStringLiteral("Select Count(*) from CONHECIMENTO where FilialLancamento='01' and DataDeEmissao>=:I and "
                                                "DataDeEmissao<=:F"),
                                 {data::Param{QStringLiteral("I"), QDateTime(hoje.addDays(-25), QTime(0, 0)), data::FieldType::DateTime},
                                  data::Param{QStringLiteral("F"), QDateTime(hoje, QTime(23, 59, 59)), data::FieldType::DateTime}})
                          .toInt();
    EXPECT_EQ(mov.filter(QRegularExpression(QStringLiteral("^CTR"))).size(), bills) << "branch 01's bills, the session at 02";
    // Only the bill's line is longer in this layout. The line of a further invoice keeps its 568
    // characters.
    for (const QString &l : mov)
        EXPECT_EQ(l.size(), l.startsWith(QStringLiteral("CTR")) ? 1054 : 568);
    QStringList cli = QString::fromLatin1(clientes.readAll()).split(QStringLiteral("\r\n"));
    cli.removeLast();
    ASSERT_FALSE(cli.isEmpty());
    for (const QString &l : cli) {
        EXPECT_TRUE(l.startsWith(QStringLiteral("TRC")));
        EXPECT_EQ(l.size(), 603);
    }
    cv::shell::Config().Filial = QStringLiteral("01");
}

}  // namespace

// Contmatic: the record "R1" and the second file's record as tables of the layouts' cases, and
// both screens on the demo database on both engines (the DIPAM page filled with the city without
// a code, one line per bill).
namespace {

using namespace cv::exports::contmatic;

// The base of 1234.56 deliberately differs from the freight of 1000, which shows which record uses
// which: R1 writes 1000.00 as the base, and the second record writes 1235.
ConhecimentoContmatic conhecimentoContmatic()
{
    ConhecimentoContmatic b;
    b.emissao = QDate(2026, 12, 11);
    b.serie = QStringLiteral("UNI");
    b.conhecimento = QStringLiteral("00205001");
    b.classeCfop = QStringLiteral("5");
    b.cfop = QStringLiteral("353");
    b.situacao = QStringLiteral("DOCUMENTO IMPRESSO");
    b.especie = QStringLiteral("VOL");
    b.dipam = QStringLiteral("1110");
    b.cnpjDestinatario = QStringLiteral("61.205.001/0001-67");
    b.cnpjRemetente = QStringLiteral("205.001.001-01");
    b.inscricao = QStringLiteral("111.222.333.444");
    b.razaoSocial = QStringLiteral("XAVANTE EXPORTADORA DE GRAOS LTDA");
    b.uf = QStringLiteral("SP");
    b.cidade = QStringLiteral("SAO PAULO");
    b.valorDaNota = 30000;
    b.freteTotal = 1000;
    b.base = 1234.56;
    b.aliquota = 12;
    b.icms = 120;
    return b;
}

// One table row for each rule of the R1 record, followed by the second file's record. No database
// is needed.
TEST(Contmatic, recordsAsTablesOfTheLayoutsCases)
{
    const QString r1 = registroR1(conhecimentoContmatic(), 100, false);
    ASSERT_EQ(r1.size(), 595);
    // Day and month appear twice, and the bill's number is given by its last six digits. The field
    // of a second number holds zeros.
    EXPECT_EQ(posicao(r1, 1, 35), QStringLiteral("R1" "1112" "1112" "00" "CTR" "UNI" "205001" "000000" "5353 "));
    struct Caso {
        const char *nome;
        std::function<void(ConhecimentoContmatic &)> muda;
        // Percentage of the freight to be written. Below 100 the value is also grossed up by the
        // tax rate.
        double p;
        bool jlm;
        int pos, largura;
        const char *esperado;
    };
    // Gross-up at 50 percent: 1000 x 0.50 = 500.00, divided by 1 - 0.12 gives 568.18, and 12
    // percent of that is 68.18. At a rate of 100 percent the divisor would be zero, so the plain
    // 500.00 is written.
    const Caso casos[] = {
        {"value and base at 100", [](ConhecimentoContmatic &) {}, 100, false, 36, 24, "000000100000000000100000"},
        {"rate with four decimals and the tax", [](ConhecimentoContmatic &) {}, 100, false, 60, 18, "120000000000012000"},
        {"taxed here: nothing under OUTRAS1", [](ConhecimentoContmatic &) {}, 100, false, 90, 12, "000000000000"},
        {"50 % grossed up: value and base", [](ConhecimentoContmatic &) {}, 50, false, 36, 24, "000000056818000000056818"},
        {"50 % grossed up: the tax", [](ConhecimentoContmatic &) {}, 50, false, 66, 12, "000000006818"},
        {"rate 100 at 50 %: no gross-up", [](ConhecimentoContmatic &b) { b.aliquota = 100; }, 50, false, 36, 12, "000000050000"},
        {"a tax-substitution note: no base",
         [](ConhecimentoContmatic &b) { b.observacaoSt = QStringLiteral("ICMS SUBST TRIBUTARIA"); }, 100, false, 48, 12, "000000000000"},
        {"a tax-substitution note: the whole value under OUTRAS1",
         [](ConhecimentoContmatic &b) { b.observacaoSt = QStringLiteral("ICMS SUBST TRIBUTARIA"); }, 100, false, 90, 12, "000000100000"},
        {"a tax-substitution note keeps its tax",
         [](ConhecimentoContmatic &b) { b.observacaoSt = QStringLiteral("ICMS SUBST TRIBUTARIA"); }, 100, false, 66, 12, "000000012000"},
        {"a discount of 15,50", [](ConhecimentoContmatic &b) { b.desconto = 15.5; }, 100, false, 390, 12, "000000001550"},
        {"an exempt payer", [](ConhecimentoContmatic &b) { b.inscricao = QStringLiteral("ISENTO"); }, 100, false, 438, 1, "1"},
        {"the payer's party", [](ConhecimentoContmatic &) {}, 100, false, 457, 30, "61205001000167111.222.333.444 "},
        {"a city without DIPAM code", [](ConhecimentoContmatic &b) { b.dipam.clear(); }, 100, false, 542, 4, "0000"},
        {"cancelled: 99 and NF.CANCELADA", [](ConhecimentoContmatic &b) { b.situacao = QStringLiteral("CANCELADO"); }, 100, false, 439, 60,
         "9900                                            NF.CANCELADA"},
        {"cancelled: every amount zero", [](ConhecimentoContmatic &b) { b.situacao = QStringLiteral("CANCELADO"); }, 100, false, 31, 17,
         "     000000000000"},
        {"cancelled on JLM: its CFOP and Cancelada", [](ConhecimentoContmatic &b) { b.situacao = QStringLiteral("CANCELADO"); }, 100, true, 439,
         18, "9900Cancelada     "},
        {"JLM's series: the first character", [](ConhecimentoContmatic &) {}, 100, true, 16, 3, "U  "},
    };
    for (const Caso &k : casos) {
        ConhecimentoContmatic b = conhecimentoContmatic();
        k.muda(b);
        const QString r = registroR1(b, k.p, k.jlm);
        EXPECT_EQ(posicao(r, k.pos, k.largura), QString::fromLatin1(k.esperado)) << k.nome;
        // a rate of 100 % takes seven digits in its six places: the field is filled, never cut
        EXPECT_EQ(r.size(), b.aliquota >= 100 ? 596 : 595) << k.nome;
    }
    // This record takes neither a percentage nor a variant. Its amounts are whole currency units,
    // while R1 writes hundredths.
    const QString dois = registroContmatic2(conhecimentoContmatic());
    ASSERT_EQ(dois.size(), 320);
    EXPECT_EQ(posicao(dois, 1, 24), QStringLiteral("1112" "UNI" "205001" "205001" "5353 "));
    // Invoice value, base, rate in two digits, and tax: 30000, 1234.56 rounded to 1235, 12 and
    // 120.
    EXPECT_EQ(posicao(dois, 25, 38), QStringLiteral("000000030000" "000000001235" "12" "000000000120")) << "1234,56 in whole units";
    EXPECT_EQ(posicao(dois, 75, 6), QStringLiteral("111211"));
    // The party is the sender, a CPF in the sample, whereas R1 shows the number of the recipient.
    EXPECT_EQ(posicao(dois, 161, 16), QStringLiteral("SP20500100101   "));
    ConhecimentoContmatic cancelado = conhecimentoContmatic();
    cancelado.situacao = QStringLiteral("CANCELADO");
    EXPECT_EQ(posicao(registroContmatic2(cancelado), 143, 2), QStringLiteral("99"));
}

// Runs both Contmatic screens on one database and compares the number of lines with a count of the
// bills each should take.
TEST(Contmatic, bothScreensOnTheDemo)
{
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvcontmt_"};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    const QDate hoje = db->scalar(QStringLiteral("Select Max(DataDeEmissao) from CONHECIMENTO where Conhecimento like '002050%'")).toDateTime().date();
    ui::RecordingMessageSink sink;
    TForm_ImportarCTRCLonverde um(&f.broker(remote::identity::Licenca), nullptr, hoje);
    um.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(um.PageControl_Central->currentIndex(), 1) << "it opens on the DIPAM page";
    EXPECT_FALSE(um.dxBarButton_ImprimirLayOut->isEnabled());
    EXPECT_TRUE(um.edit("Edit1")->text().endsWith(QStringLiteral("CONTIMATIC.S") + um.DateTimePicker_Inicio->date().toString(QStringLiteral("MM"))));
    um.DateTimePicker_Inicio->setDate(hoje.addDays(-25));
    // The extension carries the month of the start date, so setting another start changes the
    // name. The path must be read after that.
    EXPECT_TRUE(um.edit("Edit1")->text().endsWith(QStringLiteral("CONTIMATIC.S") + hoje.addDays(-25).toString(QStringLiteral("MM"))));
    um.Gerar->click();
    QFile a(um.caminho("Edit1"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << (sink.messages.empty() ? "" : sink.messages.back().text.toStdString());
    QStringList r1 = QString::fromLatin1(a.readAll()).split(QStringLiteral("\r\n"));
    r1.removeLast();
    const data::Params periodo{data::Param{QStringLiteral("I"), QDateTime(hoje.addDays(-25), QTime(0, 0)), data::FieldType::DateTime},
                               data::Param{QStringLiteral("F"), QDateTime(hoje, QTime(23, 59, 59)), data::FieldType::DateTime}};
    // Counted by the branch of origin, not by the branch of entry that the ContMaster and ProSoft
    // tests use.
    const int uni = db->scalar(QStringLiteral("Select Count(*) from CONHECIMENTO where FilialOrigem='01' and SerieDoConhecimento='UNI' and "
                                              "DataDeEmissao>=:I and DataDeEmissao<=:F"),
                               periodo)
                        .toInt();
    EXPECT_EQ(r1.size(), uni);
    for (const QString &l : r1)
        EXPECT_EQ(l.size(), 595);
    // the demo's district has no DIPAM code: its bills' lines on the second page
    EXPECT_FALSE(um.Memo_Erro->toPlainText().isEmpty());
    EXPECT_TRUE(sink.messages.back().text == QStringLiteral("Arquivo Gerado com Sucesso!"));

    TForm_ImportarContimatic2 dois(&f.broker(remote::identity::Licenca), nullptr, hoje);
    dois.setAttribute(Qt::WA_DeleteOnClose, false);
    dois.DateTimePicker_Inicio->setDate(hoje.addDays(-25));
    EXPECT_TRUE(dois.edit("Edit1")->text().contains(QStringLiteral("CTRC.S")));
    dois.Gerar->click();
    QFile b(dois.caminho("Edit1"));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    QStringList linhas = QString::fromLatin1(b.readAll()).split(QStringLiteral("\r\n"));
    linhas.removeLast();
    // A bill whose sender is not in the client table has no line in the file, so the count demands
    // a matching client.
    const int comRemetente = db->scalar(QStringLiteral("Select Count(*) from CONHECIMENTO C where C.FilialOrigem='01' and C.DataDeEmissao>=:I "
                                                       "and C.DataDeEmissao<=:F and Exists (Select 1 from CLIENTE R where R.Cnpj=C.CnpjRemetente)"),
                                        periodo)
                                 .toInt();
    EXPECT_EQ(linhas.size(), comRemetente) << "every series and status whose sender is registered";
    for (const QString &l : linhas)
        EXPECT_EQ(l.size(), 320);
}

}  // namespace

// CucaWin and Folhamatic on the demo database: the branch's company code in the file's name and
// header, both files of branch 01 with their record counts, the invoice sums read for the whole
// period equal to the sums read invoice by invoice, Folhamatic's clean run with its errors page
// hidden, the check printouts (before any run, and of the file just written), the 2009-A file of
// every branch, and the older Folhamatic file.
namespace {

using namespace cv::exports::cucawin;

// Gives a file's lines without the empty piece after the last CR LF. A file that cannot be opened
// and an empty one both give an empty list, so callers check for that first. removeLast() always
// has a piece to remove, because split() returns at least one.
QStringList linhasDe(const QString &caminho)
{
    QFile a(caminho);
    if (!a.open(QIODevice::ReadOnly))
        return {};
    QStringList l = QString::fromLatin1(a.readAll()).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

// One long test, because the steps depend on each other: a printout makes generate available
// again, and the next file comes from the same screen with another choice.
TEST(CucaWin, theScreensOnTheDemo)
{
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvcuca_"};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    const QDate hoje = db->scalar(QStringLiteral("Select Max(DataDeEmissao) from CONHECIMENTO where Conhecimento like '002050%'")).toDateTime().date();
    const data::Params periodo{data::Param{QStringLiteral("I"), QDateTime(hoje.addDays(-25), QTime(0, 0)), data::FieldType::DateTime},
                               data::Param{QStringLiteral("F"), QDateTime(hoje, QTime(23, 59, 59)), data::FieldType::DateTime}};
    ui::RecordingMessageSink sink;
    auto setup = cv::print::setTextSetupHook([](cv::print::TextSettings &) { return true; });
    QStringList impresso;
    // Keeps the text of the latest printout only. Checks that depend on a new one clear the list
    // beforehand.
    auto saida = cv::print::setTextOutputHook([&](const cv::print::TextDocument &d) {
        impresso = cv::print::documentGrid(d);
        return true;
    });

    TForm_ContabilCucaWin cuca(&f.broker(remote::identity::Licenca), nullptr, hoje);
    cuca.setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_GE(cuca.ComboBox_Filial->count(), 2);
    // The entry starts with the branch code and ends with the company code 0001, which comes back
    // in the file's name below.
    EXPECT_TRUE(cuca.ComboBox_Filial->itemText(0).startsWith(QStringLiteral("01-"))) << cuca.ComboBox_Filial->itemText(0).toStdString();
    EXPECT_TRUE(cuca.ComboBox_Filial->itemText(0).endsWith(QStringLiteral("-0001")));
    // the ICMS report before any bill file: the bills that file would hold
    cuca.dxBarButton_RelatorioClick();
    EXPECT_EQ(impresso.filter(QStringLiteral("TOTAL GERAL PERIODO")).size(), 2) << "printed without a run";
    cuca.DateTimePicker_Inicio->setDate(hoje.addDays(-25));
    cuca.Gerar->click();
    // Read after the run, and then used to find both the file and the closing message.
    const QString nome = cuca.edit("Edit_ArquivoGerado")->text();
    EXPECT_TRUE(nome.startsWith(QStringLiteral("EXPORTACAO_DE_CTRC_")) && nome.endsWith(QStringLiteral("_FILIAL_01_EMPRESA_0001.FML")))
        << nome.toStdString();
    const QStringList contas = linhasDe(cuca.caminho("Edit_ArquivoGerado"));
    ASSERT_FALSE(contas.isEmpty()) << (sink.messages.empty() ? "" : sink.messages.back().text.toStdString());
    EXPECT_EQ(contas[0], QStringLiteral("E00100011.80"));
    const int uni = db->scalar(QStringLiteral("Select Count(*) from CONHECIMENTO where FilialLancamento='01' and SerieDoConhecimento='UNI' and "
                                              "DataDeEmissao>=:I and DataDeEmissao<=:F"),
                               periodo)
                        .toInt();
    // Each bill gives one record E200 and one E201, so both counts must equal the number of bills.
    EXPECT_EQ(contas.filter(QRegularExpression(QStringLiteral("^E200"))).size(), uni);
    EXPECT_EQ(contas.filter(QRegularExpression(QStringLiteral("^E201"))).size(), uni);
    EXPECT_FALSE(contas.filter(QRegularExpression(QStringLiteral("^E220"))).isEmpty());
    EXPECT_EQ(sink.messages.back().text, QStringLiteral("O Arquivo ") + nome + QStringLiteral(" foi Gerado com Sucesso..."));
    EXPECT_FALSE(cuca.Gerar->isEnabled()) << "one file per opening until a printout";
    impresso.clear();
    cuca.dxBarButton_RelatorioParaContabilidadeClick();
    EXPECT_FALSE(impresso.filter(QStringLiteral("TOTAL GERAL PERIODO")).isEmpty());
    EXPECT_TRUE(cuca.Gerar->isEnabled());

    // the invoice file, every invoice's sums read for the whole period as each invoice's own
    cuca.ComboBox_CtrcOuNf->setCurrentIndex(1);
    cuca.Gerar->click();
    const QStringList notas = linhasDe(cuca.caminho("Edit_ArquivoGerado"));
    EXPECT_TRUE(cuca.edit("Edit_ArquivoGerado")->text().startsWith(QStringLiteral("EXPORTACAO_DE_NFS_")));
    EXPECT_EQ(notas.filter(QRegularExpression(QStringLiteral("^E020"))).size(), 2);
    // Three records for two invoices, because one invoice has two CFOPs. The count of records is
    // therefore not the count of documents.
    EXPECT_EQ(notas.filter(QRegularExpression(QStringLiteral("^E200"))).size(), 3) << "two CFOP rows on one invoice";
    EXPECT_EQ(notas.filter(QRegularExpression(QStringLiteral("^E221"))).size(), 2);
    EXPECT_EQ(notas.filter(QRegularExpression(QStringLiteral("^E222"))).size(), 3);

    TForm_ContabilFolhamatic folha(&f.broker(remote::identity::Licenca), nullptr, hoje);
    folha.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_FALSE(folha.PageControl_Central->isTabVisible(1));
    EXPECT_EQ(folha.CurrencyEdit_Fator, nullptr);
    folha.DateTimePicker_Inicio->setDate(hoje.addDays(-25));
    // The invoice file is made second, so the edit still names it when its lines are read after
    // the loop.
    for (int tipo : {0, 1}) {
        folha.ComboBox_CtrcOuNf->setCurrentIndex(tipo);
        // Only messages of this pass may satisfy the check on the closing message.
        sink.messages.clear();
        folha.Gerar->click();
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_TRUE(sink.messages.back().text.endsWith(QStringLiteral(" foi Gerado com Sucesso..."))) << sink.messages.back().text.toStdString()
                                                                                                   << folha.Memo_Erros->toPlainText().toStdString();
        EXPECT_FALSE(folha.PageControl_Central->isTabVisible(1)) << "the demo's parties are all valid";
        // Printing comes last in the pass, so that the screen can run again for the next kind of
        // file.
        folha.dxBarButton_RelatorioClick();
    }
    const QStringList doFolha = linhasDe(folha.caminho("Edit_ArquivoGerado"));
    for (const QString &l : doFolha.filter(QRegularExpression(QStringLiteral("^E200")))) {
        // The number takes ten characters in the record, while the database is asked with its last
        // six.
        const QString numero = l.mid(15, 10).right(6);
        const data::Params nota{data::Param{QStringLiteral("N"), numero, data::FieldType::String}};
        // Sums the items of this one invoice directly. The screen reads the sums for the whole
        // period, and the two ways must agree.
        const double itens = db->scalar(QStringLiteral("Select Sum(I.TotalDoItem) from NotaFiscalDeSaidaItem I join NotaFiscalDeSaida N on "
                                                       "(N.FilialLancamento=I.FilialLancamento and N.Controle=I.Controle) where N.NotaFiscal=:N"),
                                        nota)
                                  .toDouble();
        // An invoice without such entries gives a null sum, which Coalesce turns into 0 so that it
        // can be added to the items.
        const double clientes = db->scalar(QStringLiteral("Select Coalesce(Sum(E.ValorDaNota), 0) from NotaFiscalDeSaidaNfEntrada E join "
                                                          "NotaFiscalDeSaida N on (N.FilialLancamento=E.FilialLancamento and N.Controle=E.Controle) "
                                                          "where N.NotaFiscal=:N"),
                                           nota)
                                     .toDouble();
        const bool cancelada = l.mid(69, 1) == QLatin1String("S");
        // Fourteen digits in hundredths, rounded before formatting so that a binary fraction
        // cannot lose a cent. Each E200 line carries the sum of the whole invoice, and a cancelled
        // one carries zeros.
        EXPECT_EQ(l.mid(70, 14), cancelada ? QString(14, u'0') : QStringLiteral("%1").arg(std::llround((itens + clientes) * 100), 14, 10, QLatin1Char('0')))
            << numero.toStdString();
    }

    TForm_ContabilCucaWin2009 nova(&f.broker(remote::identity::Licenca), nullptr, hoje);
    nova.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(nova.edit("Edit_ArquivoGerado")->text().endsWith(QStringLiteral(".TXT")));
    nova.DateTimePicker_Inicio->setDate(hoje.addDays(-25));
    nova.Gerar->click();
    const QStringList de2009 = linhasDe(nova.caminho("Edit_ArquivoGerado"));
    ASSERT_FALSE(de2009.isEmpty()) << (sink.messages.empty() ? "" : sink.messages.back().text.toStdString());
    EXPECT_EQ(de2009[0], QStringLiteral("VERSAO LAYOUT:2009-A"));
    // No condition on the branch or the series: printed and cancelled bills of the whole company
    // count.
    const int todas = db->scalar(QStringLiteral("Select Count(*) from CONHECIMENTO where SituacaoDaImpressaoDoCtrc in ('DOCUMENTO IMPRESSO', "
                                                "'CANCELADO') and DataDeEmissao>=:I and DataDeEmissao<=:F"),
                                 periodo)
                          .toInt();
    int documentos = 0;
    // Skips the heading line. What remains must have one of three lengths, and the lines of 998
    // characters are the bills. The comparison adds 1 for each of them.
    for (const QString &l : de2009.mid(1)) {
        EXPECT_TRUE(l.size() == 998 || l.size() == 665 || l.size() == 94) << l.size();
        documentos += l.size() == 998;
    }
    EXPECT_EQ(documentos, todas) << "every branch's printed and cancelled bills";
    impresso.clear();
    nova.dxBarButton_RelatorioClick();
    EXPECT_EQ(impresso.filter(QStringLiteral("TOTAL GERAL PERIODO")).size(), 2);

    // Left at its default period, whose start is 30 days before the given day. The month in the
    // file's name follows from that start.
    TForm_ImportarFolhamatic antiga(&f.broker(remote::identity::Operacional), nullptr, hoje);
    antiga.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(antiga.edit("Edit1")->text().endsWith(QStringLiteral("CTRC.S") + hoje.addDays(-30).toString(QStringLiteral("MM"))));
    antiga.Gerar->click();
    const QStringList ctrcs = linhasDe(antiga.caminho("Edit1"));
    ASSERT_FALSE(ctrcs.isEmpty()) << (sink.messages.empty() ? "" : sink.messages.back().text.toStdString());
    for (const QString &l : ctrcs)
        EXPECT_EQ(l.size(), 237);
    EXPECT_EQ(sink.messages.back().text, QStringLiteral("Arquivo Gerado com Sucesso!"));
    cv::print::setTextSetupHook(setup);
    cv::print::setTextOutputHook(saida);
}

// Two passes over one bill, printed with a CPF and cancelled with a CNPJ. The fields that don't
// depend on either must come out the same both times.
TEST(CucaWin, theOlderFolhamaticLine)
{
    using namespace cv::exports::contmatic;
    ConhecimentoContmatic b;
    b.emissao = QDate(2026, 12, 7);
    b.serie = QStringLiteral("UNI");
    b.conhecimento = QStringLiteral("00012345");
    b.classeCfop = QStringLiteral("5");
    b.cfop = QStringLiteral("353");
    b.valorDaNota = 1234.56;
    b.base = 100.4;
    b.aliquota = 12;
    b.icms = 12.05;
    // Replaced in each pass of the loop below, which supplies its own number and status.
    b.cnpjRemetente = QStringLiteral("205.001.001-01");
    b.uf = QStringLiteral("SP");
    b.razaoSocial = QStringLiteral("WALDEMAR QUINTINO SOUZA");
    b.especie = QStringLiteral("CAIXAS");
    const struct {
        const char *situacao, *cnpj, *digitos, *cancelado;
    } casos[] = {{"DOCUMENTO IMPRESSO", "205.001.001-01", "20500100101   ", "00"},
                 {"CANCELADO", "61.205.001/0001-67", "61205001000167", "99"}};
    for (const auto &c : casos) {
        b.situacao = QString::fromLatin1(c.situacao);
        b.cnpjRemetente = QString::fromLatin1(c.cnpj);
        const QString l = registroCtrcS(b);
        ASSERT_EQ(l.size(), 237);
        EXPECT_EQ(l.left(23), QStringLiteral("0712UNI0123450123455353")) << "the number's last six";
        // The amount is written without decimals: 1234.56 is rounded up to 1235, then filled to
        // twelve digits.
        EXPECT_EQ(l.mid(23, 12), QStringLiteral("000000001235")) << "whole currency, rounded";
        EXPECT_EQ(l.mid(47, 2), QStringLiteral("12"));
        EXPECT_EQ(l.mid(93, 2), QLatin1String(c.cancelado));
        EXPECT_EQ(l.mid(111, 16), QStringLiteral("SP") + QLatin1String(c.digitos));
        // The kind of goods is cut to its first three letters.
        EXPECT_EQ(l.mid(178, 3), QStringLiteral("CAI"));
        EXPECT_EQ(l.mid(205, 2), QStringLiteral("PN"));
    }
}

}  // namespace

// The installation's freight-contract file: the telephone form, the line's fields with and without
// entries, a CPF driver and a CNPJ owner, and the screen writing the demo's contract.
namespace {

using namespace cv::exports::installation;

TEST(ContratoCfv, theTelephoneForm)
{
    // The result always has twelve characters in these cases. A leading zero of the area code is
    // dropped, a number without area code gets blanks in front, and an empty one is all blanks.
    const struct {
        const char *telefone, *esperado;
    } casos[] = {{"(011) 3333-4444", "11-3333-4444"}, {"3333-4444", "   3333-4444"}, {"(11)3333-4444", "11-3333-4444"},
                 {"123456", "     12-3456"},   {"", "            "},           {"0119999-0001", "11-9999-0001"}};
    for (const auto &c : casos)
        EXPECT_EQ(telefoneCfv(QLatin1String(c.telefone)), QLatin1String(c.esperado)) << c.telefone;
}

// Splits the line at its semicolons and checks fields by index, which counts from 0.
TEST(ContratoCfv, theLineOfAContract)
{
    ContratoCfv c;
    c.contrato = QStringLiteral("000000008710");
    c.emissao = QDate(2026, 5, 4);
    c.empresa = QStringLiteral("01");
    c.filial = QStringLiteral("01");
    c.numeroDaViagem = QStringLiteral("00008710");
    c.siglaOrigem = c.siglaDestino = QStringLiteral("SPO");
    c.placa = QStringLiteral("DMO-1234");
    c.irrfRecolhe = QStringLiteral("SIM");
    // The telephone has nine digits after the area code. The twelve-character form has room for
    // eight, so 99999-0001 comes out as 9999-9000.
    c.motorista = {QStringLiteral("111.444.777-35"), QStringLiteral("JOSE DA SILVA"), QStringLiteral("RUA"), QStringLiteral("A"), QStringLiteral("1"),
                   QStringLiteral("SAO PAULO"), QStringLiteral("SP"), QStringLiteral("(11)99999-0001"), QString(), QString()};
    c.proprietario = {QStringLiteral("61.205.001/0001-67"), QStringLiteral("XAVANTE"), QString(), QString(), QString(), QString(), QStringLiteral("SP"),
                      QString(), QString(), QStringLiteral("3")};
    c.cnpjFilial = QStringLiteral("11.222.333/0001-81");
    // Each entry is a code, a debit and a credit. Code 001 is given twice with different credits,
    // to separate what is added up from what is replaced.
    const QStringList f = linhaCfv(c, {{QStringLiteral("001"), 0, 1000}, {QStringLiteral("001"), 0, 1500}, {QStringLiteral("002"), 100, 0},
                                       {QStringLiteral("004"), 45.3, 0}, {QStringLiteral("006"), 165, 0}, {QStringLiteral("051"), 0, 50}})
                              .split(u';');
    ASSERT_EQ(f.size(), 49) << "48 fields, each closed by ';'";
    EXPECT_EQ(f[0], QStringLiteral("008710"));
    EXPECT_EQ(f[2], QStringLiteral("04/05/2026"));
    EXPECT_EQ(f[5], QStringLiteral("08710"));
    // The last five digits of the trip's number. The contract's number above keeps six.
    EXPECT_EQ(f[6], QStringLiteral("SPOSPO"));
    EXPECT_EQ(f[8], QStringLiteral("DMO1234"));
    EXPECT_EQ(f[9], QStringLiteral("S"));
    EXPECT_EQ(f[10], QStringLiteral("00000000100,00"));
    EXPECT_EQ(f[13], QStringLiteral("00000000050,00"));
    EXPECT_EQ(f[14], QStringLiteral("00000001500,00")) << "a later row of a code replaces the earlier";
    EXPECT_EQ(f[15], QStringLiteral("00000000045,30"));
    EXPECT_EQ(f[19], QStringLiteral("00000000310,30")) << "every debit";
    EXPECT_EQ(f[20], QStringLiteral("00000002239,70")) << "every credit less every debit";
    // Both rows of code 001 count here: credits 1000 + 1500 + 50 = 2550, less debits 100 + 45.30 +
    // 165 = 310.30, leaves 2239.70.
    EXPECT_EQ(f[21], QStringLiteral("00000001550,00"));
    // A party has one field of 14 for a CNPJ and one of 12 for a CPF. The one that doesn't apply
    // is left blank, so the fields after it keep their index.
    EXPECT_EQ(f[22] + u'|' + f[23], QString(14, u' ') + QStringLiteral("|11144477735 ")) << "a CPF driver";
    EXPECT_EQ(f[29], QStringLiteral("11-9999-9000")) << "a nine-digit number keeps its first eight";
    EXPECT_EQ(f[31] + u'|' + f[32], QStringLiteral("61205001000167|") + QString(12, u' ')) << "a CNPJ owner";
    EXPECT_EQ(f[39], QStringLiteral("3 "));
    EXPECT_EQ(f[41], QStringLiteral("11222333000181"));
    const QStringList vazio = linhaCfv(c, {}).split(u';');
    for (int i = 10; i <= 21; ++i)
        EXPECT_EQ(vazio[i], QStringLiteral("00000000000,00")) << "no entries: every amount zero, field " << i + 1;
}

// Creates the same contract under two branches and expects one line, so a selection without the
// branch would show up at once.
TEST(ContratoCfv, theScreenWritesTheBranchsContract)
{
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvcfv_"};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    // a contract of today with the demo's owner-driver and its entries, another branch's left out
    for (const char *filial : {"01", "02"})
        db->exec(QStringLiteral("Insert into ContratoDeFrete (Filial, Controle, Serie, Contrato, Emissao, Placa, Motorista, Proprietario, Situacao, "
                                "FilialViagem, NumeroDaViagem) values (:F, '000000008710', 'CF', '000000008710', :E, 'DMO-1234', '111.444.777-35', "
                                "'111.444.777-35', 'EMITIDO', :F, '00008710')"),
                 {data::Param{QStringLiteral("F"), QLatin1String(filial)},
                  data::Param{QStringLiteral("E"), QDateTime(QDate::currentDate(), QTime(8, 0)), data::FieldType::DateTime}});
    const struct {
        const char *sequencia, *codigo;
        double debito, credito;
    } lancamentos[] = {{"001", "001", 0, 1500}, {"002", "002", 100, 0}, {"003", "004", 45.3, 0}, {"004", "006", 165, 0}, {"005", "051", 0, 50}};
    // The entries belong to branch 01 only, and their sequence numbers keep them apart within the
    // contract.
    for (const auto &l : lancamentos)
        db->exec(QStringLiteral("Insert into ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Debito, Credito) "
                                "values ('01', '000000008710', :S, :C, :D, :Cr)"),
                 {data::Param{QStringLiteral("S"), QLatin1String(l.sequencia)}, data::Param{QStringLiteral("C"), QLatin1String(l.codigo)},
                  data::Param{QStringLiteral("D"), l.debito}, data::Param{QStringLiteral("Cr"), l.credito}});
    ui::RecordingMessageSink sink;
    TForm_ContabilidadeCFV t(&f.broker(remote::identity::Operacional), nullptr, QDate::currentDate());
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(t.edit("Edit1")->text().endsWith(QStringLiteral("CFV.S") + QDate::currentDate().addDays(-30).toString(QStringLiteral("MM"))));
    t.Gerar->click();
    QFile a(t.caminho("Edit1"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly)) << (sink.messages.empty() ? "" : sink.messages.back().text.toStdString());
    const QStringList linhas = QString::fromLatin1(a.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("008710;"))) << linhas[0].toStdString();
    // The credits of codes 001 and 051 in the inserted entries: 1500 + 50.
    EXPECT_EQ(linhas[0].split(u';').value(21), QStringLiteral("00000001550,00"));
    EXPECT_EQ(sink.messages.back().text, QStringLiteral("Arquivo Gerado com Sucesso!"));
}

}  // namespace

// The installation's register files: the three registers' lines, the clients file's 315-character
// line with its CPF flag, and both screens on the demo (owners left out of the drivers, every
// branch with "TODAS", the numbers without gaps).
namespace {

using namespace cv::exports::installation;

// Expected lengths are written as sums of the field widths plus one separator between two fields,
// so a changed width can be found in the sum.
TEST(RegistrosDaInstalacao, theLinesOfTheRegisters)
{
    const EnderecoDeRegistro e{QStringLiteral("JOSE DA SILVA"), QStringLiteral("  RUA PRINCIPAL"), QStringLiteral("DAS FLORES"), QStringLiteral("1234567"),
                               QStringLiteral("SAO JOSE DOS CAMPOS DO SUL"), QStringLiteral("SP"), QStringLiteral("12200-000")};
    const QString motorista = linhaDoMotorista(e, QStringLiteral("111.444.777-35"), QString(), QString(), QStringLiteral("1.234.567.890-1234-5678"));
    // Nine fields, the last four of 18 characters each, and eight separators. The address
    // therefore starts at index 46 and the city at 46 + 55 + 1 = 102.
    EXPECT_EQ(motorista.size(), 45 + 55 + 20 + 2 + 9 + 4 * 18 + 8);
    // The street type loses its leading blanks before it is cut to five characters, and the number
    // 1234567 is cut to 12345.
    EXPECT_EQ(motorista.mid(46, 55), QStringLiteral("RUA P DAS FLORES 12345").leftJustified(55)) << "the address's pieces cut";
    EXPECT_EQ(motorista.mid(102, 20), QStringLiteral("SAO JOSE DOS CAMPOS "));
    EXPECT_EQ(motorista.right(18), QStringLiteral("1.234.567.890-1234")) << "cut to eighteen";
    const QString cliente = linhaDoClienteDoRegistro(e, QStringLiteral("61.205.001/0001-67"), QStringLiteral("111.222.333.444"));
    EXPECT_EQ(cliente.size(), 45 + 55 + 20 + 2 + 9 + 18 + 18 + 6);
    const QString veiculo = linhaDoVeiculo({QStringLiteral("TRAMONTA"), QStringLiteral("CAMINHAO TOCO"), QStringLiteral("2019"), QStringLiteral("DMO1234"),
                                            QStringLiteral("9BWZZZ377VT004251"), QStringLiteral("SAO PAULO"), QStringLiteral("SP"), QString(), QString(), 42.5});
    EXPECT_EQ(veiculo.size(), 25 + 25 + 4 + 8 + 40 + 20 + 2 + 30 + 10 + 20 + 9);
    // The ninth of ten fields: eight widths and eight separators lie before it.
    EXPECT_EQ(veiculo.mid(25 + 25 + 4 + 8 + 40 + 20 + 2 + 30 + 8, 10), QStringLiteral("42.5      ")) << "the capacity with a point";

    ParteDoArquivo p{QStringLiteral("SP"), QStringLiteral("WALDEMAR Q"), QStringLiteral("WALDEMAR QUINTINO SOUZA"), QStringLiteral("RUA"),
                     QStringLiteral("DO SITIO"), QStringLiteral("45"), QStringLiteral("SANTOS"), QStringLiteral("ZONA RURAL"), QStringLiteral("11010-000"),
                     QStringLiteral("205.001.001-01"), QStringLiteral("ISENTO"), QStringLiteral("(13) 3205-0000")};
    const QString l = linhaDaParte(p, 7);
    ASSERT_EQ(l.size(), 315);
    EXPECT_EQ(l.left(25), QStringLiteral("22       SP00000000000000"));
    // The address fills 40 characters and the running number the next seven, which puts the number
    // at index 115. The screen test below reads it there.
    EXPECT_EQ(l.mid(75, 47), QStringLiteral("RUA DO SITIO 45").leftJustified(40) + QStringLiteral("0000007"));
    EXPECT_EQ(l.mid(152, 22), QStringLiteral("1101000020500100101   "));
    EXPECT_EQ(l.mid(222, 3), QStringLiteral("NS2")) << "a CPF";
    p.cnpj = QStringLiteral("61.205.001/0001-67");
    // The flag at index 224 is 1 for a CNPJ and 2 for a CPF.
    EXPECT_EQ(linhaDaParte(p, 1).mid(224, 1), QStringLiteral("1"));
}

// Runs the three registers in one click, then the clients file for one branch and for all of them.
TEST(RegistrosDaInstalacao, bothScreensOnTheDemo)
{
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvregi_"};
    test::ServerFixture f(banco.opcoes);
    auto db = f.connection();
    ui::RecordingMessageSink sink;
    TForm_ContabCliente r(&f.broker(remote::identity::Operacional), nullptr, QDate::currentDate());
    r.setAttribute(Qt::WA_DeleteOnClose, false);
    r.Gerar->click();
    // Takes the last three messages and compares them in order, so the sequence of driver, client
    // and vehicle is part of the check.
    EXPECT_EQ(sink.texts().mid(sink.texts().size() - 3),
              (QStringList{QStringLiteral("Arquivo de Motorista gerado com Sucesso!"), QStringLiteral("Arquivo de Cliente gerado com Sucesso!"),
                           QString::fromUtf8("Arquivo de Veículo gerado com Sucesso!")}));
    const auto linhas = [](const QString &caminho) {
        QFile a(caminho);
        return a.open(QIODevice::ReadOnly) ? QString::fromLatin1(a.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts) : QStringList();
    };
    // In SQL a null compared with <> is not true, so rows without a value in this column drop out
    // along with the owners.
    const int motoristas = db->scalar(QStringLiteral("Select Count(*) from MotoristaProprietario where ProprietarioMotoristaAmbos<>'PROPRIETARIO'")).toInt();
    ASSERT_GT(motoristas, 0);
    EXPECT_EQ(linhas(r.caminho("Edit1")).size(), motoristas) << "owners and rows without the column left out";
    const int clientes = db->scalar(QStringLiteral("Select Count(*) from Cliente where TipoDeCadastro='CLIENTE'")).toInt();
    ASSERT_GT(clientes, 0) << "the demo's accounting clients are of that kind";
    // The clients file stops at 150 lines, however many clients the table holds.
    EXPECT_EQ(linhas(r.caminho("Edit2")).size(), std::min(150, clientes));
    EXPECT_EQ(linhas(r.caminho("Edit3")).size(), db->scalar(QStringLiteral("Select Count(*) from Veiculo")).toInt());
    EXPECT_TRUE(r.Gerar->isEnabled()) << "the screen runs again";

    TForm_ContabilCliente c(&f.broker(remote::identity::Licenca), nullptr, QDate::currentDate());
    c.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(c.ComboBox_Filial->itemText(c.ComboBox_Filial->count() - 1), QStringLiteral("TODAS"));
    EXPECT_TRUE(c.edit("Edit2")->text().endsWith(QStringLiteral("CLI") + QDate::currentDate().addDays(-30).toString(QStringLiteral("ddMM")) + QStringLiteral(".TXT")));
    int anteriores = 0;
    // The first branch, then the last entry, TODAS. The order matters, since the second file is
    // expected to be at least as long as the first.
    for (int escolha : {0, c.ComboBox_Filial->count() - 1}) {
        c.ComboBox_Filial->setCurrentIndex(escolha);
        sink.clear();
        c.Gerar->click();
        const QStringList partes = linhas(c.caminho("Edit2"));
        ASSERT_FALSE(partes.isEmpty()) << sink.texts().join(u'\n').toStdString();
        for (int i = 0; i < partes.size(); ++i) {
            EXPECT_EQ(partes[i].size(), 315);
            // The number is the line's place in its own file, counted from 1 and filled to seven
            // digits. It starts again with each run.
            EXPECT_EQ(partes[i].mid(115, 7), QStringLiteral("%1").arg(i + 1, 7, 10, QLatin1Char('0'))) << "numbers without gaps";
        }
        EXPECT_GE(partes.size(), anteriores) << "every branch holds at least branch 01's parties";
        anteriores = int(partes.size());
        EXPECT_EQ(sink.texts().join(u'\n'), QStringLiteral("Arquivo de Cliente gerado com Sucesso!"));
    }
}

}  // namespace

// The installation's bills file: the invoice list of field 12, the sums without invoices or
// cubage, a cancelled bill; and the screen writing both files of the demo month, a cancel during
// the bills leaving neither file and the screen ready again.
namespace {

using namespace cv::exports::installation;

// Starts with a bill that has neither invoices nor cubage and then adds them, so the defaults of
// those fields are checked first.
TEST(ContabilidadePorvendil, theBillsLine)
{
    ConhecimentoPorvendil b;
    b.conhecimento = QStringLiteral("00205001");
    b.serie = QStringLiteral("UNI");
    b.emissao = QDate(2026, 12, 9);
    b.cifFob = QStringLiteral("CIF");
    b.freteTotal = 1500.5;
    b.situacao = QStringLiteral("CANCELADO");
    b.classeCfop = QStringLiteral("5");
    b.cfop = QStringLiteral("353");
    // Takes off the first and last quote and splits at the quote, comma, quote between fields. The
    // fields come back without quotes but with their padding.
    const auto campos = [](const QString &l) { return l.mid(1, l.size() - 2).split(QStringLiteral("\",\"")); };
    QStringList f = campos(linhaCnh(b));
    ASSERT_EQ(f.size(), 56);
    EXPECT_EQ(f[0], QStringLiteral("205001"));
    EXPECT_EQ(f[4], QStringLiteral("20261209"));
    // Field 11 holds the first invoice and field 12 the others, so both are blank without
    // invoices. The indexes are one lower than the field numbers.
    EXPECT_EQ(f[10] + u'|' + f[11], QString(10, u' ') + u'|' + QString(25, u' ')) << "no invoices";
    EXPECT_EQ(f[12] + u'|' + f[13], QStringLiteral("000000000000|00000000000.00"));
    EXPECT_EQ(f[41] + f[42] + f[43], QStringLiteral("000000000000000")) << "no cubage";
    EXPECT_EQ(f[31], QStringLiteral("00000000000.00")) << "a CIF bill's base";
    EXPECT_EQ(f[38], QStringLiteral("00000001500.50"));
    EXPECT_EQ(f[48], QStringLiteral("5353"));
    EXPECT_EQ(f[53], QStringLiteral("C"));
    // The list starts at the second invoice, as the first has its own field. Nine invoices would
    // need more than 25 characters, so the field ends after 4506 and a blank.
    const struct {
        int notas;
        const char *lista;
    } casos[] = {{1, ""}, {2, " 4502"}, {3, "4502 4503"}, {9, "4502 4503 4504 4505 4506 4507"}};  // stops past 25, cut to 25
    for (const auto &c : casos) {
        b.notas.clear();
        for (int i = 1; i <= c.notas; ++i)
            b.notas << NotaPorvendil{QStringLiteral("450%1").arg(i), 100, 10.4};
        f = campos(linhaCnh(b));
        EXPECT_EQ(f[10], QStringLiteral("4501      "));
        EXPECT_EQ(f[11], QString::fromLatin1(c.lista).left(25).leftJustified(25)) << c.notas;
    }
    // Still the line of the last case, with nine invoices: 9 x 10.4 = 93.6, rounded to 94.
    EXPECT_EQ(f[12], QStringLiteral("000000000094")) << "the invoices' weight as a whole number";
    b.cubagem = CubagemPorvendil{1.5, 2, 10};
    // Each figure is rounded to a whole number of five digits, so 1.5 becomes 00002.
    EXPECT_EQ(campos(linhaCnh(b)).mid(41, 3).join(u'|'), QStringLiteral("00002|00002|00010"));
}

// A complete run first, whose files serve as the reference, then a second run that is cancelled.
TEST(ContabilidadePorvendil, theScreenWritesBothFilesAndACancelLeavesNone)
{
    CV_REQUIRE_ENGINE();
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvporv_"};
    test::ServerFixture f(banco.opcoes);
    ui::RecordingMessageSink sink;
    const QDate hoje = f.connection()->scalar(QStringLiteral("Select Max(DataDeEmissao) from CONHECIMENTO where Conhecimento like '002050%'")).toDateTime().date();
    TForm_Contabilidade t(&f.broker(remote::identity::Operacional), nullptr, hoje);
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.Gerar->click();
    const auto linhas = [](const QString &caminho) {
        QFile a(caminho);
        return a.open(QIODevice::ReadOnly) ? QString::fromLatin1(a.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts) : QStringList();
    };
    EXPECT_EQ(sink.texts().mid(sink.texts().size() - 2),
              (QStringList{QStringLiteral("Arquivo de Chn gerado com Sucesso!"), QStringLiteral("Arquivo de Cliente gerado com Sucesso!")}));
    const QStringList cnh = linhas(t.caminho("Edit1")), cli = linhas(t.caminho("Edit2"));
    ASSERT_FALSE(cnh.isEmpty());
    ASSERT_FALSE(cli.isEmpty());
    // The first field is the registration number with its punctuation, 18 characters after the
    // opening quote.
    QStringList cnpjs;
    for (const QString &l : cli)
        cnpjs << l.mid(1, 18);
    QStringList ordenados = cnpjs;
    ordenados.sort();
    EXPECT_EQ(cnpjs, ordenados) << "the parties once each, in CNPJ order";
    // A set drops repeated values, so equal sizes mean that no party occurs twice.
    EXPECT_EQ(QSet<QString>(cnpjs.begin(), cnpjs.end()).size(), cnpjs.size());
    EXPECT_TRUE(t.Gerar->isVisible() || !t.Button_Cancelar->isVisible());

    // a cancel during the bills: the bills file gone, no clients file written, the screen ready again
    sink.answer(ui::MessageResult::Yes);
    sink.clear();
    // click() returns only when the run is over, so the cancel is queued beforehand. It takes
    // effect when the run lets the application handle events.
    QTimer::singleShot(0, &t, [&t] { t.Button_CancelarClick(); });
    t.Gerar->click();
    // The file of the first run had the same name, and it is gone too: after a cancel no bills
    // file remains that could be taken for a complete one.
    EXPECT_FALSE(QFile::exists(t.caminho("Edit1")));
    EXPECT_EQ(linhas(t.caminho("Edit2")), cli) << "the clients file of the earlier run is not written again";
    EXPECT_FALSE(sink.texts().contains(QStringLiteral("Arquivo de Cliente gerado com Sucesso!")));
    EXPECT_TRUE(t.Gerar->isEnabled());
    EXPECT_FALSE(t.Button_Cancelar->isVisibleTo(&t));
}

}  // namespace
