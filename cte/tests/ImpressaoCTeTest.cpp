// The DACTE printing screen on the in-process server over SQLite or a fresh PostgreSQL
// database: its searches, the marking by module and login, and the print loop with the copies
// asked, the print mark after a print that went and the rows a failing printer left.
#include "cte/ImpressaoCTe.h"
#include "cte/AcoesDoDacte.h"
#include "cte/tests/CTeDeTeste.h"
#include "cte/tests/TelaNoBanco.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// The copies box answered with `texto`, its default "0".
ui::ModalRunner copiasDaImpressao(const QString &texto, int *perguntas)
{
    // The check has to see the box before `texto` goes in; after that, textValue would already be
    // the answer, such as "3". The callers read `perguntas` to learn how often the box came up, so
    // the int must outlive the runner.
    return teste::copiasDoDacte(texto, perguntas, [](QInputDialog &caixa) { EXPECT_EQ(caixa.textValue(), QStringLiteral("0")); });
}

// Seeds seven bills, four in branch 01 and three in `outra`, and replaces the page print hook so
// that a print only records its copies and returns a chosen result. Each test opens its own screen
// with `abre`, runs a search through `pesquisa`, then compares the screen's dataset with what
// `situacaoNoServidor` reads straight from the database.
class TelaImpressaoCTe : public teste::TelaNoBanco {
protected:
    TelaImpressaoCTe() : TelaNoBanco("cvimpcte_") {}
    void SetUp() override
    {
        TelaNoBanco::SetUp();
        // A skip raised in the base SetUp only ends that function, so it is tested again here
        // before the session and database are used.
        if (IsSkipped())
            return;
        sessaoDoDacte();
        shell::TConfig &c = shell::Config();
        c.Modulo = QStringLiteral("Operacional");
        c.NomeFantasia = QStringLiteral("TESTE");
        // The lowest branch code besides 01 and FR, taken from the database instead of fixed here.
        // The other-branch cases cannot run without one, hence the assert.
        outra = db->scalar(QStringLiteral("SELECT MIN(Filial) FROM FILIAL WHERE Filial<>'01' AND Filial<>'FR'")).toString().trimmed();
        ASSERT_FALSE(outra.isEmpty());
        // Bills already in the database would show up in the searches, and the tests compare whole
        // lists, so the seven rows below must be the only ones.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // Gives profile 0001 of branch 01 the menu entry of this form, copied from Menu so that
        // its Id, Parent and texts match.
        db->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                                "SELECT '01', '0001', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form FROM Menu M "
                                "WHERE M.Form='Form_ImpressaoCTe'"));
        // Dates are relative to the day of the run. Bill 1 is issued at 14:30, so a search that
        // took today as midnight exactly, or ended its period there, would lose it. Bill 4 is also
        // dated today and awaiting print, but with status 204: a search looking at print state or
        // date alone would list it, and no expected list has it.
        const QDate hoje = QDate::currentDate();
        // controle, branch, number, status, print state, days before today
        // numbered by this system: the emission carries its time
        conhecimento("000000000001", "01", "00000030", "100", "AGUARDANDO IMPRESSAO", hoje, QTime(14, 30));
        conhecimento("000000000002", "01", "00000020", "100", "DOCUMENTO IMPRESSO", hoje.addDays(-5));
        conhecimento("000000000003", "01", "00000010", "101", "DOCUMENTO IMPRESSO", hoje);
        conhecimento("000000000004", "01", "00000040", "204", "AGUARDANDO IMPRESSAO", hoje);
        conhecimento("000000000005", outra, "00000050", "100", "DOCUMENTO IMPRESSO", hoje.addDays(-1));
        conhecimento("000000000006", outra, "00000060", "100", "AGUARDANDO IMPRESSAO", hoje.addDays(-1));
        conhecimento("000000000007", outra, "00000070", "101", "DOCUMENTO IMPRESSO", hoje.addDays(-1));
        // The hook captures this fixture, so the previous one is kept and TearDown puts it back
        // before the object goes away.
        m_impressao = print::setPagePrintHook([this](const print::PageDocument &d, const QString &) {
            // Recorded before the result is decided, so a failed print leaves an entry too.
            copias << d.setup.copies;
            // The value before the decrement decides. From 0 the first print returns false and
            // leaves -1, and the following ones return true; from 1 the second would fail. The
            // starting -1 only moves further from 0, so nothing fails unless a test sets the
            // counter.
            return falhaNaImpressao-- != 0;
        });
    }
    void TearDown() override
    {
        print::setPagePrintHook(m_impressao);
        // The configuration outlives the fixture, so the module is cleared to keep it from
        // reaching the next test.
        shell::Config().Modulo.clear();
        TelaNoBanco::TearDown();
    }
    void conhecimento(const char *controle, const QString &filial, const char *numero, const char *status, const char *situacao,
                      const QDate &emissao, QTime hora = QTime(0, 0))
    {
        auto p = [](const char *n, const QVariant &v, data::FieldType t = data::FieldType::String) {
            return data::Param{QLatin1String(n), v, t};
        };
        // `:F` fills both the entry branch and the origin branch, while the destination is 01 for
        // every bill. The key is the first 32 characters of the test key plus the 12-digit
        // control, which gives each row a different 44-character key.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CifFob, DataDeEmissao, CodigoDoErroCte, SituacaoDaImpressaoDoCtrc, "
                                "VersaoManualCTe, DACTE, FreteTotal, XML_CTe) VALUES (:F, :C, '01', :F, '01', 'UNI', :N, 'CIF', :D, :S, "
                                ":I, 'vm200', :K, 150.25, :X)"),
                 {p("F", filial), p("C", QLatin1String(controle)), p("N", QLatin1String(numero)),
                  p("D", QDateTime(emissao, hora), data::FieldType::DateTime), p("S", QLatin1String(status)),
                  p("I", QLatin1String(situacao)), p("K", teste::kChaveDeTeste.left(32) + QLatin1String(controle)), p("X", teste::cteAutorizadoDeTeste(), data::FieldType::Memo)});
    }
    QString situacaoNoServidor(const char *controle)
    {
        // Looks up by Controle alone, which is enough because the seeded controls do not repeat
        // across branches.
        return db->scalar(QStringLiteral("SELECT SituacaoDaImpressaoDoCtrc FROM CONHECIMENTO WHERE Controle=:C"),
                          {data::Param{QStringLiteral("C"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }
    std::unique_ptr<TForm_ImpressaoCTe> abre()
    {
        auto t = std::make_unique<TForm_ImpressaoCTe>(&f->broker(remote::identity::Operacional));
        // The unique_ptr owns the form. If closing it also deleted it, the pointer would free it a
        // second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        return t;
    }
    // The search chosen by its entry's text, run; the listed controls in order.
    QStringList pesquisa(TForm_ImpressaoCTe &t, const QString &tipo)
    {
        const int i = t.ComboBox_TipoDePesquisa->findText(tipo);
        // A text missing from the box gives -1 and fails here, but the search still runs, so a
        // wrong list may be reported right after it.
        EXPECT_GE(i, 0) << tipo.toStdString();
        t.ComboBox_TipoDePesquisa->setCurrentIndex(i);
        t.Pesquisar();
        return colunaDaLista(t, "Controle");
    }
    static QStringList colunaDaLista(TForm_ImpressaoCTe &t, const char *campo)
    {
        QStringList out;
        data::ClientDataSet &ds = *t.ClientDataSet_CTe;
        // A dataset that was not opened gives an empty list, the same result as a search without
        // rows.
        if (!ds.active())
            return out;
        // The walk moves the cursor, so the row number is kept and restored. Tests that check the
        // current row after reading a column depend on this.
        const int atual = ds.recNo();
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QLatin1String(campo))->asString().trimmed();
        ds.setRecNo(atual);
        return out;
    }
    static bool posiciona(TForm_ImpressaoCTe &t, const char *controle)
    {
        return t.ClientDataSet_CTe->locate(QStringLiteral("Controle"), QLatin1String(controle));
    }

    QString outra;
    QList<int> copias;
    int falhaNaImpressao = -1;   // the print (0 = first) that fails

private:
    print::PagePrintHook m_impressao;
};

} // namespace

// Each case differs from a neighbour in branch, accounting copy, order or search kind. With the
// accounting copy, cancelled bill 3 joins the lists of branch 01, but bill 7, cancelled in the
// other branch, stays out. Ordering by number turns 1, 2, 3 into 3, 2, 1, because their numbers
// are 30, 20 and 10.
TEST_F(TelaImpressaoCTe, eachSearchListsTheBillsOfItsKindBranchAndAccountingCopy)
{
    const QString aguardando = QString::fromUtf8("CTe Aguardando Impressão"), hoje = QStringLiteral("Cadastrados Hoje"),
                  periodo = QString::fromUtf8("Por Período"), numero = QStringLiteral("CT-e");
    const struct {
        const char *caso;
        bool outraFilial, viaContabil, porNumero;
        QString tipo;
        const char *cte;
        QStringList esperados;
    } casos[] = {
        {"awaiting print", false, false, false, aguardando, "", {"000000000001"}},
        {"today, authorised only", false, false, false, hoje, "", {"000000000001"}},
        {"period", false, false, false, periodo, "", {"000000000001", "000000000002"}},
        {"number", false, false, false, numero, "20", {"000000000002"}},
        {"accounting copy awaiting print", false, true, false, aguardando, "", {"000000000001"}},
        {"accounting copy today lists the cancelled", false, true, false, hoje, "", {"000000000001", "000000000003"}},
        {"accounting copy period in entry order", false, true, false, periodo, "",
         {"000000000001", "000000000002", "000000000003"}},
        {"accounting copy period in number order", false, true, true, periodo, "",
         {"000000000003", "000000000002", "000000000001"}},
        {"other branch: printed rows only", true, false, false, periodo, "", {"000000000005"}},
        {"other branch with the accounting copy: no cancelled", true, true, false, periodo, "", {"000000000005"}},
        {"other branch: a row awaiting print is not found", true, false, false, numero, "60", {}},
        {"other branch by number", true, false, false, numero, "50", {"000000000005"}},
    };
    // Set before the screens are opened: with this trade name the accounting copy box is offered,
    // and with TESTE at the end of the test it is hidden.
    shell::Config().NomeFantasia = QStringLiteral("VUNQ");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        mensagens.clear();
        auto t = abre();
        // isHidden tells whether the box itself was hidden. isVisible would also be false merely
        // because the window is not on screen.
        EXPECT_FALSE(t->CheckBox_ViaContabil->isHidden());
        if (c.outraFilial) {
            t->CheckBox_OutraFilial->setChecked(true);
            t->trocaOutraFilial();
            // The other branch leaves two kinds of search, the period and the number, which are
            // the ones its cases use.
            ASSERT_EQ(t->ComboBox_TipoDePesquisa->count(), 2);
            // The entries start with the branch code and a dash. Including the dash keeps a code
            // from matching a longer one that begins with it.
            const int i = t->ComboBox_Filial->findText(outra + u'-', Qt::MatchStartsWith);
            ASSERT_GE(i, 0);
            t->ComboBox_Filial->setCurrentIndex(i);
        }
        t->CheckBox_ViaContabil->setChecked(c.viaContabil);
        t->RadioButton_NumeroCTe->setChecked(c.porNumero);
        // Ten days back takes in bill 2, issued five days ago.
        t->DateTimePicker_Inicial->setDate(QDate::currentDate().addDays(-10));
        t->Edit_CTe->setText(QLatin1String(c.cte));
        // Leaving the field pads the number, so "20" becomes "00000020", the form in which the
        // bills are stored.
        if (c.tipo == numero)
            t->saiDoNumero();
        const QStringList achados = pesquisa(*t, c.tipo);
        EXPECT_EQ(achados, c.esperados);
        if (c.esperados.isEmpty())
            EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há Registros Cadastrados para esta Consulta...")});
        else
            EXPECT_EQ(colunaDaLista(*t, "Marcada"), QStringList(QList<QString>(c.esperados.size(), QStringLiteral("NAO"))));
    }
    // the number is padded to eight digits; letters are refused and stay
    auto t = abre();
    t->Edit_CTe->setText(QStringLiteral("123"));
    t->saiDoNumero();
    EXPECT_EQ(t->Edit_CTe->text(), QStringLiteral("00000123"));
    mensagens.clear();
    t->Edit_CTe->setText(QStringLiteral("12A"));
    t->saiDoNumero();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Utilize apenas numeros para este campo...")});
    // elsewhere the accounting copy is hidden
    shell::Config().NomeFantasia = QStringLiteral("TESTE");
    EXPECT_TRUE(abre()->CheckBox_ViaContabil->isHidden());
}

TEST_F(TelaImpressaoCTe, outsideOperacionalARowAwaitingPrintCanBeNeitherMarkedPreviewedNorExported)
{
    shell::Config().Modulo = QStringLiteral("Comercial");
    auto t = abre();
    t->DateTimePicker_Inicial->setDate(QDate::currentDate().addDays(-10));
    ASSERT_EQ(pesquisa(*t, QString::fromUtf8("Por Período")), (QStringList{"000000000001", "000000000002"}));
    // The clicks and actions below work on the current row, so the cursor must be on the bill
    // awaiting print.
    ASSERT_TRUE(posiciona(*t, "000000000001"));
    mensagens.clear();
    t->clicaNaCelula(0);
    t->clicaNaCelula(3);
    t->Action_Dacte->trigger();
    t->Action_GerarPdf->trigger();
    // One refusal for each of the four attempts: the two cells, the preview and the PDF.
    EXPECT_EQ(mensagens.texts(), QStringList(QList<QString>(4, teste::kAindaNaoImpresso)));
    t->SelecionarTudo();
    // Marking everything passes over the bill awaiting print and marks only the printed one; the
    // next check shows that the cursor is still on the row where it was.
    EXPECT_EQ(colunaDaLista(*t, "Marcada"), (QStringList{"NAO", "SIM"}));
    EXPECT_EQ(t->ClientDataSet_CTe->fieldByName(QStringLiteral("Controle"))->asString().trimmed(), QStringLiteral("000000000001"));
    t->TirarSelecao();
    EXPECT_EQ(colunaDaLista(*t, "Marcada"), (QStringList{"NAO", "NAO"}));
    EXPECT_EQ(situacaoNoServidor("000000000001"), QStringLiteral("AGUARDANDO IMPRESSAO"));

    // the same user in the operational module marks and prints it, and it is printed
    shell::Config().Modulo = QStringLiteral("Operacional");
    t = abre();
    ASSERT_EQ(pesquisa(*t, QString::fromUtf8("CTe Aguardando Impressão")), QStringList{"000000000001"});
    mensagens.clear();
    t->clicaNaCelula(0);
    EXPECT_EQ(colunaDaLista(*t, "Marcada"), QStringList{"SIM"});
    int perguntas = 0;
    // The runner answers the copies box and must stay in scope while Imprimir runs.
    ui::ScopedModalRunner r(copiasDaImpressao(QStringLiteral("1"), &perguntas));
    t->Imprimir();
    EXPECT_EQ(copias, QList<int>{1});
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(situacaoNoServidor("000000000001"), QStringLiteral("DOCUMENTO IMPRESSO"));
    // The row stays listed with its new state, although it no longer fits the awaiting-print
    // search that brought it.
    EXPECT_EQ(colunaDaLista(*t, "SituacaoDaImpressaoDoCtrc"), QStringList{"DOCUMENTO IMPRESSO"});
}

TEST_F(TelaImpressaoCTe, printingTakesTheCopiesAskedAndMarksOnlyTheRowsThatPrinted)
{
    auto t = abre();
    mensagens.clear();
    t->Imprimir();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há Registro para ser Impresso...")});

    t->DateTimePicker_Inicial->setDate(QDate::currentDate().addDays(-10));
    ASSERT_EQ(pesquisa(*t, QString::fromUtf8("Por Período")), (QStringList{"000000000001", "000000000002"}));
    // In the operational module both rows are marked, including the one awaiting print. The marks
    // last through the refused answers and both print runs below, so this is done once.
    t->SelecionarTudo();
    const struct {
        const char *caso;
        QString resposta;
        QStringList mensagens;
    } recusas[] = {
        {"zero prints nothing and says nothing", QStringLiteral("0"), {}},
        {"below one", QStringLiteral("-2"), {}},
        {"not a number", QStringLiteral("dois"), {QString::fromUtf8("Atenção! Digite apenas números para este campo...")}},
    };
    for (const auto &c : recusas) {
        SCOPED_TRACE(c.caso);
        mensagens.clear();
        int perguntas = 0;
        ui::ScopedModalRunner r(copiasDaImpressao(c.resposta, &perguntas));
        t->Imprimir();
        // A refused answer ends the run; the box is not shown again.
        EXPECT_EQ(perguntas, 1);
        EXPECT_TRUE(copias.isEmpty());
        EXPECT_EQ(mensagens.texts(), c.mensagens);
    }
    EXPECT_EQ(situacaoNoServidor("000000000001"), QStringLiteral("AGUARDANDO IMPRESSAO"));

    // the printer fails on the first row: it stays awaiting print and is named; the next prints
    mensagens.clear();
    // The refusals sent nothing to the printer, so the counter was still -1. Set to 0, it makes
    // bill 1 fail and lets bill 2 through.
    falhaNaImpressao = 0;
    int perguntas = 0;
    {
        ui::ScopedModalRunner r(copiasDaImpressao(QStringLiteral("3"), &perguntas));
        t->Imprimir();
    }
    // Two entries although one print failed: the loop went on to the second bill after the
    // failure.
    EXPECT_EQ(copias, (QList<int>{3, 3}));
    ASSERT_EQ(mensagens.texts().size(), 1);
    // The message ends with the number of the bill that failed, on its own after a carriage
    // return; bill 2, number 00000020, does not follow it.
    EXPECT_TRUE(mensagens.texts().first().endsWith(QStringLiteral("\r00000030"))) << mensagens.texts().first().toStdString();
    EXPECT_EQ(situacaoNoServidor("000000000001"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(colunaDaLista(*t, "SituacaoDaImpressaoDoCtrc"), (QStringList{"AGUARDANDO IMPRESSAO", "DOCUMENTO IMPRESSO"}));

    // printed again with a working printer: both go with two copies, the first is now printed
    copias.clear();
    mensagens.clear();
    {
        ui::ScopedModalRunner r(copiasDaImpressao(QStringLiteral("2"), &perguntas));
        t->Imprimir();
    }
    // The counter is already below zero, so both prints go through. Bill 2 goes again even though
    // it was marked as printed in the run before.
    EXPECT_EQ(copias, (QList<int>{2, 2}));
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(u'|').toStdString();
    EXPECT_EQ(situacaoNoServidor("000000000001"), QStringLiteral("DOCUMENTO IMPRESSO"));
}

TEST_F(TelaImpressaoCTe, theMasterToolsShowOnlyForMasterAndTheServerChecksTheSessionsLogin)
{
    auto t = abre();
    for (QAction *a : {t->Action_ImportarXml, t->Action_AlterarXml, t->Action_MostraXml})
        EXPECT_FALSE(a->isVisible()) << a->text().toStdString();
    EXPECT_TRUE(t->DBMemo_XmlCTe->isReadOnly());
    mensagens.clear();
    t->EnviarEmail();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há nenhum CT-e selecionado para envio de e-mail...")});

    // Only the workstation's login changes; the session opened in SetUp stays as it was. A new
    // screen is opened afterwards to show the tools.
    shell::Config().Login = QStringLiteral("MASTER");
    t = abre();
    for (QAction *a : {t->Action_ImportarXml, t->Action_AlterarXml, t->Action_MostraXml})
        EXPECT_TRUE(a->isVisible()) << a->text().toStdString();
    EXPECT_FALSE(t->DBMemo_XmlCTe->isReadOnly());
    ASSERT_EQ(pesquisa(*t, QString::fromUtf8("CTe Aguardando Impressão")), QStringList{"000000000001"});
    EXPECT_TRUE(t->mFmtOutput->isHidden());
    t->MostraXml();
    EXPECT_FALSE(t->mFmtOutput->isHidden());
    // without a template designer: the report's data written, told, and the pages previewed
    int previas = 0;
    // Both hooks capture locals of this test, so the previous ones are put back as soon as Ajuda
    // returns.
    const print::PagePreviewHook previaAntes = print::setPagePreviewHook([&previas](const print::PageDocument &) { ++previas; });
    QStringList avisos;
    const print::MessageHook avisoAntes = print::setPrintMessageHook([&avisos](const QString &texto) { avisos << texto; });
    mensagens.clear();
    t->Ajuda();
    print::setPagePreviewHook(previaAntes);
    print::setPrintMessageHook(avisoAntes);
    EXPECT_EQ(previas, 1);
    // The notice about the template editor arrives through the print message hook and not through
    // the screen's own messages.
    EXPECT_TRUE(mensagens.texts().isEmpty());
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos.first().startsWith(QString::fromUtf8("Os modelos deste sistema não têm editor."))) << avisos.first().toStdString();

    // the buttons follow the workstation's login, the right the session's: JOAO's session
    // claiming MASTER is refused by the server and nothing changes
    const QString antes = db->scalar(QStringLiteral("SELECT XML_CTe FROM CONHECIMENTO WHERE Controle='000000000001'")).toString();
    mensagens.clear();
    t->DBMemo_XmlCTe->setPlainText(QStringLiteral("<cteProc>editado</cteProc>"));
    t->AlterarXml();
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_EQ(mensagens.texts().first(), QString::fromUtf8("O usuário atual não tem autorização para esta operação."));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT XML_CTe FROM CONHECIMENTO WHERE Controle='000000000001'")).toString(), antes);
}
