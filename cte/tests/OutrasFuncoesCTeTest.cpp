// The other CT-e functions against a fixed customer-service row, with the in-process server over
// SQLite or PostgreSQL for the e-mail: the refusals of a CT-e awaiting print, the copies asked,
// the cancelled CT-e's two XML copies and the e-mail screen opened for the row's bill.
#include "cte/OutrasFuncoesCTe.h"
#include "cte/EnvioCTeEmail.h"
#include "cte/LinhaDoAtendimento.h"
#include "cte/tests/CTeDeTeste.h"
#include "cte/tests/TelaNoBanco.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "shell/Processa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/FechaJanelas.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// The copies box answered with `texto`, under its prompt "Impressão de CT-e".
ui::ModalRunner copiasDasFuncoes(const QString &texto, int *perguntas)
{
    // `perguntas` is passed on as a raw pointer, so a caller declares its counter before the
    // runner that uses it, and the counter outlives the runner.
    return teste::copiasDoDacte(texto, perguntas,
                                [](QInputDialog &caixa) { EXPECT_EQ(caixa.labelText(), QString::fromUtf8("Impressão de CT-e")); });
}

// The same CT-e exists twice here: as a row in CONHECIMENTO and as the in-memory `linha` that the
// form is given. The tests change the in-memory one through `estado`; the database row stays as
// inserted.
class TelaOutrasFuncoesCTe : public teste::TelaNoBanco {
protected:
    TelaOutrasFuncoesCTe() : TelaNoBanco("cvoutrasfunc_") {}
    void SetUp() override
    {
        TelaNoBanco::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the code below would go on to use a database that may not be there.
        if (IsSkipped())
            return;
        sessaoDoDacte();
        // Emptying the tables leaves the row inserted next as the sole CT-e, which is why a later
        // SELECT can read it without a WHERE.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CifFob, CodigoDoErroCte, SituacaoDaImpressaoDoCtrc, DACTE, "
                                "VersaoManualCTe, XML_CTe) VALUES ('01', '000000000123', '01', '01', '02', 'UNI', '00000123', 'CIF', "
                                "'100', 'DOCUMENTO IMPRESSO', :K, 'vm200', :X)"),
                 {data::Param{QStringLiteral("K"), teste::kChaveDeTeste},
                  data::Param{QStringLiteral("X"), teste::cteAutorizadoDeTeste(), data::FieldType::Memo}});
        DadosDoAtendimento d;
        d.FilialLancamento = QStringLiteral("01");
        d.Controle = QStringLiteral("000000000123");
        d.Conhecimento = QStringLiteral("00000123");
        // The key carries two trailing blanks here but none in the database row. The expected file
        // names are built from the bare key, so they match only if the form trims it.
        d.DACTE = teste::kChaveDeTeste + QStringLiteral("  ");
        d.VersaoManualCTe = QStringLiteral("vm200");
        d.XML_CTe = teste::cteAutorizadoDeTeste();
        d.XML_CTeCancelada = QStringLiteral("<procEventoCTe>cancelamento</procEventoCTe>");
        linha.dados = d;
        // Setting a hook hands back the previous one, kept for TearDown to restore.
        m_previa = print::setPagePreviewHook([this](const print::PageDocument &) {
            ++previas;
            // The wait window has to be looked at while the preview is being opened, since it may
            // be gone once the call returns. The null test comes first because the window may not
            // exist.
            esperas << (shell::Form_Processa() && shell::Form_Processa()->isVisible());
        });
        m_impressao = print::setPagePrintHook([this](const print::PageDocument &doc, const QString &) {
            // The number is taken from the page setup, and returning true reports the print as
            // done.
            copias << doc.setup.copies;
            return true;
        });
    }
    void TearDown() override
    {
        // Both hooks capture `this`, so they must be replaced before the fixture is destroyed or a
        // later print would call into a dead object.
        print::setPagePreviewHook(m_previa);
        print::setPagePrintHook(m_impressao);
        // The e-mail screen stays open after the call that opens it, so any left over is closed
        // here, before the base class tears down.
        test::fechaJanelas([](QWidget *w) { return qobject_cast<TForm_EnvioCTeEmail *>(w) != nullptr; });
        TelaNoBanco::TearDown();
    }
    void estado(const char *codigo, const char *situacao)
    {
        // A form already open sees the change, because it holds the address of `linha` and not a
        // snapshot of its state. Tests rely on this to move one form from refused to allowed.
        linha.dados->CodigoDoErroCte = QLatin1String(codigo);
        linha.dados->SituacaoDaImpressaoDoCtrc = QLatin1String(situacao);
    }
    std::unique_ptr<TForm_OutrasFuncoesCTe> abre()
    {
        auto t = std::make_unique<TForm_OutrasFuncoesCTe>(&linha, &f->broker(remote::identity::Operacional));
        // The unique_ptr owns the form. Were Qt to delete it on close as well, it would be freed
        // twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    static QString pastaDoContador() { return QDir(os::installFolder()).filePath(QStringLiteral("Contador")); }
    static QString pastaDosPdf() { return QDir(os::installFolder()).filePath(QStringLiteral("PDF_CTe")); }

    LinhaFixaDoAtendimento linha;
    int previas = 0;
    QList<bool> esperas;   // whether a wait window stood over each preview
    // One entry per print job, holding that job's copy count: {3} is a single job of three copies,
    // not three jobs.
    QList<int> copias;

private:
    print::PagePreviewHook m_previa;
    print::PagePrintHook m_impressao;
};

} // namespace

TEST_F(TelaOutrasFuncoesCTe, anAuthorisedCTeAwaitingPrintCanBeNeitherPreviewedPrintedExportedNorCopied)
{
    estado("100", "AGUARDANDO IMPRESSAO");
    auto t = abre();
    // the stored XML shown one tag to a line
    EXPECT_TRUE(t->Memo_XmlCTe->toPlainText().contains(QStringLiteral("<infProt>")));
    // The stored XML is a single line, so more than 20 line breaks can only come from the form's
    // own layout of it.
    EXPECT_GT(t->Memo_XmlCTe->toPlainText().count(u'\n'), 20);
    EXPECT_TRUE(t->Memo_XmlCTe->isReadOnly());
    // isHidden is used because the form is never shown: isVisible would be false for every child,
    // hidden on purpose or not.
    EXPECT_TRUE(t->Memo_XmlCancelado->isHidden());
    int perguntas = 0;
    // No copies question is expected in this first half, but the runner is also needed by the
    // second, where the answer "1" becomes the single copy checked below.
    ui::ScopedModalRunner r(copiasDasFuncoes(QStringLiteral("1"), &perguntas));
    t->Button_Visualizar->click();
    t->Button_Imprimir->click();
    t->Button_GerarPdf->click();
    t->Button_CopiaXml->click();
    // Four clicks give four identical refusals, one from each button.
    EXPECT_EQ(mensagens.texts(), QStringList(QList<QString>(4, teste::kAindaNaoImpresso)));
    EXPECT_EQ(previas, 0);
    EXPECT_TRUE(copias.isEmpty());
    EXPECT_FALSE(QDir(pastaDosPdf()).exists(QStringLiteral("CT-e_00000123.pdf")));
    EXPECT_FALSE(QDir(pastaDoContador()).exists(teste::kChaveDeTeste + QStringLiteral("-cte.xml")));
    // nothing was marked printed on the server
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT SituacaoDaImpressaoDoCtrc FROM CONHECIMENTO")).toString().trimmed(),
              QStringLiteral("DOCUMENTO IMPRESSO"));

    // once printed by the operational sector, each goes
    estado("100", "DOCUMENTO IMPRESSO");
    mensagens.clear();
    mensagens.answerNo();   // the PDF's "open it now?"
    t->Button_Visualizar->click();
    t->Button_Imprimir->click();
    t->Button_GerarPdf->click();
    t->Button_CopiaXml->click();
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(esperas, QList<bool>{false});   // an authorised preview shows no wait window here
    EXPECT_EQ(copias, QList<int>{1});
    EXPECT_TRUE(QDir(pastaDosPdf()).exists(QStringLiteral("CT-e_00000123.pdf")));
    EXPECT_TRUE(QDir(pastaDoContador()).exists(teste::kChaveDeTeste + QStringLiteral("-cte.xml")));
    // Preview and print are silent, so the two messages are the PDF's and then the XML copy's, in
    // click order. The ASSERT guards the indexing that follows.
    ASSERT_EQ(mensagens.texts().size(), 2) << mensagens.texts().join(u'|').toStdString();
    EXPECT_TRUE(mensagens.texts()[0].startsWith(QString::fromUtf8("O Sistema gerou um PDF do CT-e nº 00000123")));
    EXPECT_EQ(mensagens.texts()[1], QString::fromUtf8("Uma cópia do XML foi criada na pasta ")
                                         + QDir::toNativeSeparators(QDir(pastaDoContador()).filePath(teste::kChaveDeTeste + QStringLiteral("-cte.xml"))));
}

TEST_F(TelaOutrasFuncoesCTe, aCancelledCTeCopiedOnYesGivesTwoFilesNamedByItsKey)
{
    estado("101", "DOCUMENTO IMPRESSO");
    const QString xml = QDir(pastaDoContador()).filePath(teste::kChaveDeTeste + QStringLiteral("-cte.xml"));
    const QString cancelado = QDir(pastaDoContador()).filePath(teste::kChaveDeTeste + QStringLiteral("_Cancelado-cte.xml"));
    auto t = abre();
    // On No the question is the sole message and no file appears; on Yes a second message follows
    // it.
    mensagens.answerNo();
    t->CopiaXml();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Este CT-e esta Cancelado, Deseja Gerar uma cópia do XML assim mesmo?")});
    EXPECT_FALSE(QFile::exists(xml));

    mensagens.clear();
    mensagens.answerYes();
    t->CopiaXml();
    ASSERT_EQ(mensagens.texts().size(), 2);
    // Two files are written, but the notice names the path of the authorised XML alone.
    EXPECT_EQ(mensagens.texts()[1], QString::fromUtf8("Uma cópia do XML do CTe e do XML do Cancelamento do CT-e foi criada na pasta ")
                                         + QDir::toNativeSeparators(xml));
    // each written as stored, one line and a line break
    QFile a(xml), b(cancelado);
    // Opened without the Text flag, so the "\r\n" is compared exactly as it lies on disk.
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(a.readAll()), teste::cteAutorizadoDeTeste() + QStringLiteral("\r\n"));
    EXPECT_EQ(b.readAll(), QByteArray("<procEventoCTe>cancelamento</procEventoCTe>\r\n"));
    // Removed so that the later check for this file shows whether the unauthorised CT-e wrote a
    // new one.
    QFile::remove(xml);

    // its preview asks, then shows the wait window
    mensagens.clear();
    mensagens.answerYes();
    t->Visualizar();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Este CT-e esta Cancelado, Deseja Visualizar mesmo assim?")});
    EXPECT_EQ(esperas, QList<bool>{true});

    // a CT-e neither authorised nor cancelled: the copy does nothing, the others say why
    estado("204", "AGUARDANDO IMPRESSAO");
    mensagens.clear();
    t->CopiaXml();
    EXPECT_TRUE(mensagens.texts().isEmpty());
    EXPECT_FALSE(QFile::exists(xml));
    int perguntas = 0;
    ui::ScopedModalRunner r(copiasDasFuncoes(QStringLiteral("1"), &perguntas));
    t->Imprimir();
    t->Visualizar();
    EXPECT_EQ(mensagens.texts(), QStringList(QList<QString>(2, QStringLiteral("Uso do CT-e não esta autorizado pelo SEFAZ..."))));
    EXPECT_TRUE(copias.isEmpty());
}

TEST_F(TelaOutrasFuncoesCTe, theCopiesAskedAreTheCopiesPrinted)
{
    estado("100", "DOCUMENTO IMPRESSO");
    // Each case gives the typed answer, then the messages and print jobs expected from it.
    const struct {
        const char *caso;
        QString resposta;
        QStringList mensagens;
        QList<int> copias;
    } casos[] = {
        {"zero prints nothing and says nothing", QStringLiteral("0"), {}, {}},
        {"below one", QStringLiteral("-3"), {}, {}},
        {"not a number", QStringLiteral("tres"), {QString::fromUtf8("Atenção! Digite apenas núemros para este campo...")}, {}},
        {"three", QStringLiteral("3"), {}, {3}},
    };
    auto t = abre();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        mensagens.clear();
        copias.clear();
        int perguntas = 0;
        ui::ScopedModalRunner r(copiasDasFuncoes(c.resposta, &perguntas));
        t->Imprimir();
        // One question even for "tres": a bad answer ends the print with its message and the box
        // is not shown again.
        EXPECT_EQ(perguntas, 1);
        EXPECT_EQ(mensagens.texts(), c.mensagens);
        EXPECT_EQ(copias, c.copias);
    }
    // a cancelled CT-e asks first, and prints on Yes only
    estado("101", "DOCUMENTO IMPRESSO");
    for (bool sim : {false, true}) {
        mensagens.clear();
        copias.clear();
        // The answer is set before Imprimir because the question is raised inside that call. With
        // Yes and "2" the result is one job of two copies; with No, no job.
        sim ? mensagens.answerYes() : mensagens.answerNo();
        int perguntas = 0;
        ui::ScopedModalRunner r(copiasDasFuncoes(QStringLiteral("2"), &perguntas));
        t->Imprimir();
        // Not the preview's question: here "deseja" is in lower case, and the comparison is exact.
        EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Este CT-e esta Cancelado, deseja Visualizar mesmo assim?")});
        EXPECT_EQ(copias, sim ? QList<int>{2} : QList<int>{});
    }
}

TEST_F(TelaOutrasFuncoesCTe, withoutARowEveryButtonSaysSoAndTheEmailOpensForTheRowsBill)
{
    // A row source whose `dados` is never filled stands for no selected row. It is declared before
    // the form, which keeps its address.
    LinhaFixaDoAtendimento vazia;
    auto t = std::make_unique<TForm_OutrasFuncoesCTe>(&vazia, &f->broker(remote::identity::Operacional));
    t->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_TRUE(t->Memo_XmlCTe->toPlainText().isEmpty());
    int perguntas = 0;
    ui::ScopedModalRunner r(copiasDasFuncoes(QStringLiteral("1"), &perguntas));
    t->Visualizar();
    t->Imprimir();
    t->GerarPdf();
    t->EnviarEmail();
    // The list follows the order of the four calls; preview and print share one wording.
    EXPECT_EQ(mensagens.texts(), (QStringList{QString::fromUtf8("Não há Registro para ser Visualizado..."),
                                              QString::fromUtf8("Não há Registro para ser Visualizado..."),
                                              QString::fromUtf8("Não há Registro para ser Gerado..."),
                                              QString::fromUtf8("Não há nenhum CT-e selecionado para envio de e-mail...")}));
    // The missing row is noticed before the copies box would open.
    EXPECT_EQ(perguntas, 0);

    estado("100", "DOCUMENTO IMPRESSO");
    mensagens.clear();
    // The form is a temporary, destroyed at the end of this statement, so the e-mail screen has to
    // outlive the form that opened it.
    abre()->EnviarEmail();
    TForm_EnvioCTeEmail *email = nullptr;
    // The test holds no pointer to the new screen, so it is looked up among the application's
    // visible top-level windows.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *e = qobject_cast<TForm_EnvioCTeEmail *>(w); e && e->isVisible())
            email = e;
    ASSERT_NE(email, nullptr);
    EXPECT_EQ(email->Edit_Conhecimento->text(), QStringLiteral("00000123"));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
}
