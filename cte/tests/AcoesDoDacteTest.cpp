// The DACTE set-up by screen and session, the row's layout version, and the preview and PDF
// actions with their refusals, questions and the print mark, on the in-process server.
#include "cte/AcoesDoDacte.h"
#include "cte/tests/CTeDeTeste.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;
using fiscal::TVersaoManualCTe;

namespace {

// One CT-e row as a test wants it. The defaults describe a document with code 100, already
// printed, in layout vm200 and with a usable XML, so linha({}) gives a row that previews without
// questions. A test overrides just the field it is about, such as situacao for the print refusals
// or xml for the render failures.
struct LinhaDoDacte {
    QString codigo = QStringLiteral("100");
    QString situacao = QStringLiteral("DOCUMENTO IMPRESSO");
    QString versao = QStringLiteral("vm200");
    QString xml = teste::cteAutorizadoDeTeste(QStringLiteral("SP-CTE"));
};

// Replaces the preview window and the file opener with recorders, so the actions run without a
// desktop and the tests read what happened from counters and lists. GoogleTest builds a new
// fixture for each test, so the counters start at zero there; loops inside one test have to reset
// them themselves.
class AcoesDoDacteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        // The setter hands back the hook it replaces, which is kept for TearDown. previas counts
        // calls, while paisagem and paginas hold just the last document, so they mean something
        // only when the count shows that a preview took place.
        m_previa = print::setPagePreviewHook([this](const print::PageDocument &d) {
            ++previas;
            paisagem = d.setup.landscape;
            paginas = int(d.pages.size());
        });
        // Records the path in place of starting a program, and returns true so the caller sees a
        // successful opening.
        m_abre = office::setFileOpener([this](const QString &arquivo) {
            abertos << arquivo;
            return true;
        });
        // Both tables are emptied because linha inserts the same Controle each time and
        // situacaoNoServidor searches by Controle alone. A row left from earlier could be the one
        // read back.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    }
    void TearDown() override
    {
        // The hooks capture this, so they must be gone before the fixture is destroyed; a later
        // preview or opening would otherwise call into a dead object.
        print::setPagePreviewHook(m_previa);
        office::setFileOpener(m_abre);
    }

    // The screen's row, and the same bill on the server.
    data::ClientDataSet &linha(const LinhaDoDacte &l)
    {
        // Each call replaces the previous dataset, so a reference returned earlier dangles after
        // the next call. Each call also inserts on the server, which is why tests delete from
        // CONHECIMENTO before asking for another row.
        ds = std::make_unique<data::ClientDataSet>();
        for (const char *nome : {"FilialLancamento", "Controle", "Conhecimento", "CodigoDoErroCte", "SituacaoDaImpressaoDoCtrc",
                                 "VersaoManualCTe", "DACTE"})
            ds->fieldDefs().append(data::FieldDef{QLatin1String(nome), data::FieldType::String, 50});
        // The XML is a memo because it does not fit the 50 characters given to the other fields.
        // It is appended last, and appendRecord below fills the fields by position, so the two
        // orders must change together.
        ds->fieldDefs().append(data::FieldDef{QStringLiteral("XML_CTe"), data::FieldType::Memo});
        ds->createDataSet();
        ds->appendRecord({QStringLiteral("01"), QStringLiteral("000000000007"), QStringLiteral("00000123"), l.codigo, l.situacao,
                          l.versao, teste::kChaveDeTeste, l.xml});
        auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        // Print situation and code go to both the dataset and the server. Layout version, key and
        // XML exist in the dataset alone, so a test that changes one of those three affects
        // nothing in this table.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CifFob, SituacaoDaImpressaoDoCtrc, CodigoDoErroCte) "
                                "VALUES ('01', '000000000007', '01', '01', '02', 'UNI', '00000123', 'CIF', :S, :C)"),
                 {p("S", l.situacao), p("C", l.codigo)});
        return *ds;
    }
    // Reads the stored value again from the database and not from the dataset, so a mark made only
    // on the screen's row would not pass. Trimming drops any padding of the column.
    QString situacaoNoServidor()
    {
        return db->scalar(QStringLiteral("SELECT SituacaoDaImpressaoDoCtrc FROM CONHECIMENTO WHERE Controle='000000000007'"))
            .toString()
            .trimmed();
    }
    // The file name carries the Conhecimento number that linha writes, 00000123. All rows in these
    // tests therefore share one PDF path.
    QString pdfEsperado() const { return QDir(os::installFolder()).filePath(QStringLiteral("PDF_CTe/CT-e_00000123.pdf")); }

    test::TemporaryHome home;
    // Members are built in the order declared and destroyed in reverse. db and operacional are
    // obtained from f, so f must stay above them.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<data::ClientDataSet> ds;
    int previas = 0, paginas = 0;
    bool paisagem = false;
    QStringList abertos;

private:
    print::PagePreviewHook m_previa;
    office::FileOpener m_abre;
};

} // namespace

TEST_F(AcoesDoDacteTest, theSetUpFollowsTheScreenTheLayoutVersionAndThePrintKind)
{
    // Template and component version are separate results: vm200 with Paisagem on the printing
    // screen picks the 2.00 landscape file but leaves the component at vm104. The print kind
    // matters as much as the version: on that same screen vm103 with Paisagem gives the 1.03
    // portrait, and vm103 with an empty kind gives the 2.00 portrait. The blanks in " vm104 "
    // check that the session's text is accepted with spaces around it.
    const struct {
        const char *caso;
        TelaDoDacte tela;
        const char *versao, *tipo;
        const char *modelo;   // end of the portrait template's path
        TVersaoManualCTe componente;
    } casos[] = {
        {"no version ignores landscape", TelaDoDacte::ImpressaoDoDacte, "", "Paisagem", "2.00/DACTE/Retrato.rtm", TVersaoManualCTe::vm103},
        {"vm200 landscape", TelaDoDacte::ImpressaoDoDacte, "vm200", "Paisagem", "2.00/DACTE/Paisagem.rtm", TVersaoManualCTe::vm104},
        {"vm200 portrait", TelaDoDacte::Contador, "vm200", "Retrato", "2.00/DACTE/Retrato.rtm", TVersaoManualCTe::vm104},
        {"vm104 with no print kind", TelaDoDacte::Tomador, " vm104 ", "", "2.00/DACTE/Retrato.rtm", TVersaoManualCTe::vm104},
        {"vm103 then the empty print kind", TelaDoDacte::ImpressaoDoDacte, "vm103", "", "2.00/DACTE/Retrato.rtm",
         TVersaoManualCTe::vm103},
        {"vm103 landscape keeps its own", TelaDoDacte::ImpressaoDoDacte, "vm103", "Paisagem", "1.03/DACTE/Retrato.rtm",
         TVersaoManualCTe::vm103},
        {"e-mail does not set vm104", TelaDoDacte::Email, "vm200", "Paisagem", "2.00/DACTE/Paisagem.rtm", TVersaoManualCTe::vm104},
        {"e-mail as placed with vm103", TelaDoDacte::Email, "vm103", "Retrato", "1.03/DACTE/Retrato.rtm", TVersaoManualCTe::vm104},
        {"manager: no step 5", TelaDoDacte::GerenciaXML, "vm200", "", "1.04/DACTE/Retrato.rtm", TVersaoManualCTe::vm104},
        {"manager: landscape of step 3", TelaDoDacte::GerenciaXML, "vm200", "Paisagem", "2.00/DACTE/Paisagem.rtm",
         TVersaoManualCTe::vm104},
        {"sender manager: always 1.04 portrait", TelaDoDacte::GerenciadorXMLePDF, "vm103", "Paisagem", "1.04/DACTE/Retrato.rtm",
         TVersaoManualCTe::vm104},
        {"other functions: step 5 takes the 1.04 portrait", TelaDoDacte::OutrasFuncoes, "vm200", "", "1.04/DACTE/Retrato.rtm",
         TVersaoManualCTe::vm104},
        {"other functions: landscape of step 3", TelaDoDacte::OutrasFuncoes, "vm200", "Paisagem", "2.00/DACTE/Paisagem.rtm",
         TVersaoManualCTe::vm104},
        {"other functions: vm104 as placed with vm103", TelaDoDacte::OutrasFuncoes, "vm103", "Retrato", "1.03/DACTE/Retrato.rtm",
         TVersaoManualCTe::vm104},
        {"transfer: vm200 landscape", TelaDoDacte::RemessaBanco, "vm200", "Paisagem", "2.00/DACTE/Paisagem.rtm", TVersaoManualCTe::vm104},
        {"transfer: vm104 without print kind", TelaDoDacte::RemessaBanco, "vm104", "", "2.00/DACTE/Retrato.rtm", TVersaoManualCTe::vm104},
        {"transfer: vm103 takes only the empty kind's portrait", TelaDoDacte::RemessaBanco, "vm103", "", "2.00/DACTE/Retrato.rtm",
         TVersaoManualCTe::vm104},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // A new component per case, since preparaDacte writes into the one it is given and
        // settings from the previous case could hide one that was not set.
        fiscal::TfdCTe cte;
        preparaDacte(cte, c.tela, {QLatin1String(c.versao), QLatin1String(c.tipo), QString()});
        EXPECT_TRUE(cte.DacteSettings().ModeloRetrato.endsWith(QLatin1String(c.modelo))) << cte.DacteSettings().ModeloRetrato.toStdString();
        // The suffix check alone would accept a path to a template that is not installed; this one
        // needs the file to be there.
        EXPECT_TRUE(QFileInfo(cte.DacteSettings().ModeloRetrato).isFile());
        EXPECT_EQ(cte.VersaoManual(), c.componente);
        EXPECT_EQ(cte.DacteSettings().QtdeCopias, 1);
        EXPECT_EQ(cte.DacteSettings().FraseHomologacao, QStringLiteral("SEM VALOR FISCAL"));
    }
    // the transfer sets folders and templates only for 1.04 and 2.00: a 1.03 portrait keeps the component's own
    fiscal::TfdCTe comoColocado, transferencia;
    // comoColocado is never prepared, so it holds the component's starting values to compare with.
    // With an empty print kind the same screen and version do get a template, the 2.00 portrait,
    // as the last case of the table shows.
    preparaDacte(transferencia, TelaDoDacte::RemessaBanco, {QStringLiteral("vm103"), QStringLiteral("Retrato"), QString()});
    EXPECT_EQ(transferencia.DacteSettings().ModeloRetrato, comoColocado.DacteSettings().ModeloRetrato);
    EXPECT_EQ(transferencia.DiretorioTemplates(), comoColocado.DiretorioTemplates());
}

TEST_F(AcoesDoDacteTest, theTemplateChosenIsTheLayoutRenderedAndAMissingLogoFailsNothing)
{
    const struct {
        const char *caso, *versao, *tipo;
        bool paisagem;
    } casos[] = {
        {"no version with landscape: the 2.00 portrait", "", "Paisagem", false},
        {"vm200 landscape", "vm200", "Paisagem", true},
        {"vm200 portrait", "vm200", "Retrato", false},
    };
    // An assertion that stops the test, because the loop expects an empty LogotipoEmitente and
    // that holds only while no logo file exists. The second half of the test creates the file at
    // this same path.
    ASSERT_FALSE(QFileInfo::exists(QDir(os::installFolder()).filePath(QStringLiteral("Templates/1.04/DACTE/Logo.jpg"))));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        fiscal::TfdCTe cte;
        const SessaoDoDacte sessao{QLatin1String(c.versao), QLatin1String(c.tipo), QString()};
        preparaDacte(cte, TelaDoDacte::Contador, sessao);
        EXPECT_TRUE(cte.DacteSettings().LogotipoEmitente.isEmpty());
        AcoesDoDacte acoes(TelaDoDacte::Contador, cte, operacional, sessao);
        // Reset per case so that the count of 1 proves this case was rendered; otherwise paisagem
        // could still be the value left by the case before.
        previas = 0;
        EXPECT_TRUE(acoes.visualizar(linha({})));
        EXPECT_EQ(previas, 1);
        EXPECT_EQ(paisagem, c.paisagem);
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(QLatin1Char('|')).toStdString();
        // Clears the server row so the next linha call does not add a second one with the same
        // Controle.
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    }

    // A logo that is there is drawn.
    const QString logo = QDir(os::installFolder()).filePath(QStringLiteral("Templates/1.04/DACTE/Logo.jpg"));
    // A real JPEG is written, as the test goes on to look for the drawn image in the rendered
    // page, not just for the path in the settings.
    QImage imagem(60, 30, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    ASSERT_TRUE(imagem.save(logo, "JPG"));
    fiscal::TfdCTe cte;
    // Prepared after the file is saved, on a new component: the earlier ones were set up while
    // there was no logo and got an empty path.
    preparaDacte(cte, TelaDoDacte::Contador, {QStringLiteral("vm200"), QStringLiteral("Retrato"), QString()});
    EXPECT_EQ(cte.DacteSettings().LogotipoEmitente, logo);
    int imagens = 0;
    // Takes the place of the fixture's hook for one preview, so previas does not move here. It
    // adds 1 for each image item on the first page; value(0) gives an empty page if there are
    // none, which leaves the count at 0 and fails the check below. It captures a local by
    // reference and so must be taken out before the test returns.
    auto antes = print::setPagePreviewHook([&](const print::PageDocument &d) {
        for (const print::PageItem &i : d.pages.value(0).items)
            imagens += i.kind == print::PageItem::Kind::Image;
    });
    AcoesDoDacte(TelaDoDacte::Contador, cte, operacional, {QStringLiteral("vm200"), QStringLiteral("Retrato"), QString()})
        .visualizar(linha({}));
    print::setPagePreviewHook(antes);
    EXPECT_EQ(imagens, 1);
}

TEST_F(AcoesDoDacteTest, theRowsLayoutVersionMovesTheComponentOnlyForward)
{
    fiscal::TfdCTe cte;
    // On the e-mail screen this set-up leaves the component at vm104, so the vm200 found after the
    // first preview comes from the row.
    preparaDacte(cte, TelaDoDacte::Email, {QStringLiteral("vm200"), QStringLiteral("Retrato"), QString()});
    AcoesDoDacte acoes(TelaDoDacte::Email, cte, operacional, {QStringLiteral("vm200"), QStringLiteral("Retrato"), QString()});
    LinhaDoDacte l;
    EXPECT_TRUE(acoes.visualizar(linha(l)));
    EXPECT_EQ(cte.VersaoManual(), TVersaoManualCTe::vm200);
    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    l.versao = QStringLiteral("vm103");
    // The XML is built in layout 1.03 to agree with the row's vm103. The preview must succeed
    // although the component stays at vm200.
    l.xml = teste::cteAutorizadoDeTeste(QStringLiteral("SP-CTE"), QStringLiteral("1.03"));
    EXPECT_TRUE(acoes.visualizar(linha(l))) << acoes.ultimoErro().toStdString();
    EXPECT_EQ(cte.VersaoManual(), TVersaoManualCTe::vm200);
    EXPECT_EQ(previas, 2);

    // Called directly, without a preview. vm104 is applied even though the component stands at
    // vm200, while an empty version changes nothing; together with the vm103 row above, these are
    // the three outcomes for a component already at vm200.
    aplicaVersaoDaLinha(cte, QStringLiteral("vm104"));
    EXPECT_EQ(cte.VersaoManual(), TVersaoManualCTe::vm104);
    aplicaVersaoDaLinha(cte, QString());
    EXPECT_EQ(cte.VersaoManual(), TVersaoManualCTe::vm104);
}

TEST_F(AcoesDoDacteTest, previewAndPdfRefuseAskAndMarkByScreen)
{
    const QString naoImpresso =
        QString::fromUtf8("Você não pode imprimir este CT-e...\rMotivo! Este CT-e ainda não foi impresso pelo setor Operacional...");
    const QString naoAutorizado = QString::fromUtf8("Uso do CT-e não esta autorizado pelo SEFAZ...");
    const QString aguardando = QStringLiteral("AGUARDANDO IMPRESSAO");
    const QString impresso = QStringLiteral("DOCUMENTO IMPRESSO");
    enum Acao { Previa, Pdf };
    // The cases also fix which check comes first. On the e-mail screen a PDF of a row with code
    // 101 awaiting print brings the cancelled question, not the print refusal. On the printing
    // screen outside Operacional, a PDF of a row with code 539 awaiting print brings the print
    // refusal, not the authorisation one. Only the printing screen in Operacional turns the
    // situation into printed; the accountant's preview succeeds and leaves it waiting.
    const struct {
        const char *caso;
        TelaDoDacte tela;
        const char *modulo;
        Acao acao;
        const char *codigo;
        QString situacao;
        QList<ui::MessageResult> respostas;
        bool rendeu;
        QStringList mensagens;   // in order; questions start with their text
        QString situacaoDepois;
    } casos[] = {
        {"e-mail refuses a row awaiting print", TelaDoDacte::Email, "", Previa, "100", aguardando, {}, false, {naoImpresso}, aguardando},
        {"e-mail PDF too", TelaDoDacte::Email, "", Pdf, "100", aguardando, {}, false, {naoImpresso}, aguardando},
        {"e-mail previews a printed row", TelaDoDacte::Email, "", Previa, "100", impresso, {}, true, {}, impresso},
        {"cancelled, Yes", TelaDoDacte::Email, "", Previa, "101", impresso, {ui::MessageResult::Yes}, true,
         {QStringLiteral("Este CT-e esta Cancelado, Deseja Visualizar mesmo assim?")}, impresso},
        {"cancelled, No", TelaDoDacte::Email, "", Previa, "101", impresso, {ui::MessageResult::No}, false,
         {QStringLiteral("Este CT-e esta Cancelado, Deseja Visualizar mesmo assim?")}, impresso},
        {"cancelled PDF, No", TelaDoDacte::Email, "", Pdf, "101", aguardando, {ui::MessageResult::No}, false,
         {QStringLiteral("Este CT-e esta Cancelado, Deseja Gerar o PDF mesmo assim?")}, aguardando},
        {"not authorised", TelaDoDacte::Contador, "", Previa, "539", impresso, {}, false, {naoAutorizado}, impresso},
        {"not authorised PDF", TelaDoDacte::Contador, "", Pdf, "204", impresso, {}, false, {naoAutorizado}, impresso},
        {"accountant previews a row awaiting print and marks nothing", TelaDoDacte::Contador, "", Previa, "100", aguardando, {},
         true, {}, aguardando},
        {"printing screen outside Operacional refuses", TelaDoDacte::ImpressaoDoDacte, "Comercial", Previa, "100", aguardando, {},
         false, {naoImpresso}, aguardando},
        {"printing screen PDF refuses awaiting print before the code", TelaDoDacte::ImpressaoDoDacte, "Comercial", Pdf, "539",
         aguardando, {}, false, {naoImpresso}, aguardando},
        {"Operacional previews and marks printed", TelaDoDacte::ImpressaoDoDacte, "Operacional", Previa, "100", aguardando, {},
         true, {}, impresso},
        {"other functions refuse a row awaiting print even in Operacional", TelaDoDacte::OutrasFuncoes, "Operacional", Previa,
         "100", aguardando, {}, false, {naoImpresso}, aguardando},
        {"other functions PDF too", TelaDoDacte::OutrasFuncoes, "Operacional", Pdf, "100", aguardando, {}, false, {naoImpresso},
         aguardando},
        {"other functions preview a printed row", TelaDoDacte::OutrasFuncoes, "", Previa, "100", impresso, {}, true, {}, impresso},
        {"Operacional PDF marks printed", TelaDoDacte::ImpressaoDoDacte, "Operacional", Pdf, "100", aguardando,
         {ui::MessageResult::No}, true, {QString::fromUtf8("O Sistema gerou um PDF do CT-e nº 00000123 nesta pasta:\r")}, impresso},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        mensagens.clear();
        previas = 0;
        // The existence of this file is the proof that a PDF case rendered, and the path is the
        // same for all cases, so one left from before would count as success.
        QFile::remove(pdfEsperado());
        // Answers are queued before the action runs, because the questions are asked and answered
        // inside visualizar or gerarPdf.
        for (ui::MessageResult r : c.respostas)
            mensagens.answer(r);
        fiscal::TfdCTe cte;
        const SessaoDoDacte sessao{QStringLiteral("vm200"), QStringLiteral("Retrato"), QLatin1String(c.modulo)};
        preparaDacte(cte, c.tela, sessao);
        AcoesDoDacte acoes(c.tela, cte, operacional, sessao);
        LinhaDoDacte l;
        l.codigo = QLatin1String(c.codigo);
        l.situacao = c.situacao;
        data::ClientDataSet &row = linha(l);
        const bool foi = c.acao == Previa ? acoes.visualizar(row) : acoes.gerarPdf(row);
        EXPECT_EQ(foi, c.rendeu);
        // The returned value is compared with what was really produced: one preview, or a file on
        // disk. A refused case must leave neither, so the test fails if an action returns false
        // after rendering.
        EXPECT_EQ(c.acao == Previa ? previas == 1 : QFile::exists(pdfEsperado()), c.rendeu);
        const QStringList textos = mensagens.texts();
        // Stops the test on a different count, since the loop below indexes the expected list by
        // the size of the received one.
        ASSERT_EQ(textos.size(), c.mensagens.size()) << textos.join(QLatin1Char('|')).toStdString();
        // Compared by beginning because the question after a PDF continues with the file's path,
        // which depends on the installation folder.
        for (int i = 0; i < textos.size(); ++i)
            EXPECT_TRUE(textos[i].startsWith(c.mensagens[i])) << textos[i].toStdString();
        // The mark has to reach both places: the server's record and the row the screen is
        // showing. For refused cases both must keep the situation they started with.
        EXPECT_EQ(situacaoNoServidor(), c.situacaoDepois);
        EXPECT_EQ(row.fieldByName(QStringLiteral("SituacaoDaImpressaoDoCtrc"))->asString().trimmed(), c.situacaoDepois);
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    }
    // The one PDF that was written was answered with No, so the opener must not have been called
    // in any case.
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(AcoesDoDacteTest, noRowAFailingExportAndThePdfOpenedOnYes)
{
    fiscal::TfdCTe cte;
    const SessaoDoDacte sessao{QStringLiteral("vm200"), QStringLiteral("Retrato"), QStringLiteral("Operacional")};
    preparaDacte(cte, TelaDoDacte::ImpressaoDoDacte, sessao);
    AcoesDoDacte acoes(TelaDoDacte::ImpressaoDoDacte, cte, operacional, sessao);

    // A dataset with no fields and never opened. Both actions must refuse it before reading a
    // field, each with its own wording.
    data::ClientDataSet vazio;
    EXPECT_FALSE(acoes.visualizar(vazio));
    EXPECT_FALSE(acoes.gerarPdf(vazio));
    EXPECT_EQ(mensagens.texts(),
              (QStringList{QString::fromUtf8("Não há Registro para ser Visualizado..."), QString::fromUtf8("Não há Registro para ser Gerado...")}));

    // The PDF folder cannot be made: the failure is told, nothing asked, the row stays unprinted.
    mensagens.clear();
    QDir(QDir(os::installFolder()).filePath(QStringLiteral("PDF_CTe"))).removeRecursively();
    // A plain file takes the folder's name, so the folder cannot be created while it exists. The
    // directory is removed first because a file cannot be opened for writing where a directory
    // stands.
    QFile bloqueio(QDir(os::installFolder()).filePath(QStringLiteral("PDF_CTe")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    LinhaDoDacte l;
    l.situacao = QStringLiteral("AGUARDANDO IMPRESSAO");
    EXPECT_FALSE(acoes.gerarPdf(linha(l)));
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("houve um problema na geração do arquivo PDF...")});
    EXPECT_EQ(situacaoNoServidor(), QStringLiteral("AGUARDANDO IMPRESSAO"));

    // A document the renderer cannot read: its message, no mark.
    mensagens.clear();
    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    // Cut off in the middle of a tag, so it is not well-formed XML. l keeps the awaiting situation
    // set earlier, which makes a wrong mark visible on the server.
    l.xml = QStringLiteral("<cteProc><quebrado");
    EXPECT_FALSE(acoes.visualizar(linha(l)));
    EXPECT_EQ(previas, 0);
    // Exactly one message that is not empty; its wording is left open here.
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_FALSE(mensagens.texts().first().isEmpty());
    EXPECT_EQ(situacaoNoServidor(), QStringLiteral("AGUARDANDO IMPRESSAO"));


    // Yes opens the file written in the installation's PDF_CTe with the desktop's program.
    bloqueio.remove();
    mensagens.clear();
    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    mensagens.answerYes();
    EXPECT_TRUE(acoes.gerarPdf(linha({})));
    EXPECT_EQ(abertos, QStringList{pdfEsperado()});
    ASSERT_EQ(mensagens.messages.size(), 1);
    EXPECT_EQ(mensagens.messages[0].buttons, ui::MessageButtons::YesNo);
    // The message shows the path with the platform's separators, while the opener above received
    // it with forward slashes, so the two are compared in different forms.
    EXPECT_EQ(mensagens.messages[0].text, QString::fromUtf8("O Sistema gerou um PDF do CT-e nº 00000123 nesta pasta:\r")
                                              + QDir::toNativeSeparators(pdfEsperado()) + QStringLiteral("! Deseja abri-lo agora?"));

    // No XML stored: the message says what is missing, for the preview and for the PDF.
    mensagens.clear();
    l.xml.clear();
    const QString semXml = QString::fromUtf8("O XML deste CT-e não está gravado no servidor: envie-o ao SEFAZ (ou importe o XML "
                                             "autorizado) antes do DACTE.");
    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    EXPECT_FALSE(acoes.visualizar(linha(l)));
    db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
    EXPECT_FALSE(acoes.gerarPdf(linha(l)));
    // The preview shows the reason by itself; the PDF action puts its general failure line and a
    // carriage return before it. In the blocked folder case above, that general line came with no
    // reason after it.
    EXPECT_EQ(mensagens.texts(), (QStringList{semXml, QString::fromUtf8("houve um problema na geração do arquivo PDF...\r") + semXml}));
    EXPECT_EQ(abertos, QStringList{pdfEsperado()});   // nothing more opened
}

TEST_F(AcoesDoDacteTest, printingGoesToTheNamedPrinterWithTheCopiesAsked)
{
    fiscal::TfdCTe cte;
    const SessaoDoDacte sessao{QStringLiteral("vm200"), QStringLiteral("Retrato"), QStringLiteral("Operacional")};
    preparaDacte(cte, TelaDoDacte::ImpressaoDoDacte, sessao);
    AcoesDoDacte acoes(TelaDoDacte::ImpressaoDoDacte, cte, operacional, sessao);
    QString impressora;
    int copias = 0, impressos = 0;
    // Stands in for the printer and reports success. It captures locals by reference, so the
    // earlier hook goes back right after the one print call.
    auto antes = print::setPagePrintHook([&](const print::PageDocument &d, const QString &nome) {
        ++impressos;
        impressora = nome;
        copias = d.setup.copies;
        return true;
    });
    LinhaDoDacte l;
    l.situacao = QStringLiteral("AGUARDANDO IMPRESSAO");
    // Three copies must arrive as one print job with copies set to 3, not as three jobs. The
    // number also replaces, in the component's settings, the single copy that preparaDacte had put
    // there.
    EXPECT_TRUE(acoes.imprimir(linha(l), QStringLiteral("Laser do Faturamento"), 3));
    print::setPagePrintHook(antes);
    EXPECT_EQ(impressos, 1);
    EXPECT_EQ(impressora, QStringLiteral("Laser do Faturamento"));
    EXPECT_EQ(copias, 3);
    EXPECT_EQ(cte.DacteSettings().QtdeCopias, 3);
    // The print loop makes its own mark.
    EXPECT_EQ(situacaoNoServidor(), QStringLiteral("AGUARDANDO IMPRESSAO"));
    // Uses the dataset that linha built for the print above. In this same screen and module
    // visualizar and gerarPdf mark the row themselves, whereas imprimir leaves it waiting until
    // marcaImpresso is called.
    acoes.marcaImpresso(*ds);
    EXPECT_EQ(situacaoNoServidor(), QStringLiteral("DOCUMENTO IMPRESSO"));
}
