// "Impressão de Boletos" against the in-process billing server, on SQLite or the test command's
// PostgreSQL: a first print takes one number and writes back once after its last page, a
// multi-page duplicata prints its pages with one number and value 0 but the last, a reprint
// neither numbers nor writes, a CPF payer, the printed PDF read back (detail rows and bar code),
// a failure's message, and the remittance: its name and sequence, portfolio "05", the list sent
// from its first row, and a marking refused that leaves nothing marked and no file behind.
#include "collection/printouts/tests/FixtureDoBloqueto.h"
#include "collection/screens/tests/SessaoDeCobranca.h"

#include "collection/componente/ContaCorrente.h"
#include "collection/engine/Titulo.h"
#include "collection/screens/ImpressaoDeBoletos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/ui/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QPixmap>

using namespace cv;
using namespace cv::collection;
using namespace cv::collection::screens;
using namespace cv::collection::printouts::teste;

namespace {

// Seeds duplicata rows through the fixture, drives the printing screen by calling its button
// handlers directly, and checks the result in the captured pages and messages, the database and
// the remittance folder. The usual path is to insert rows, set their status by SQL, open the
// screen on an account in one mode of ComboBox_Selecionar, search, then print or generate the
// file. The modes used are 0 for a first print, 1 for a reprint and 3 for the remittance. The
// fixture's connection, message list, page lists and temporary home folder are shared by the
// screen run and the assertions. A search has to come before the print or remittance call, because
// those work on the list it loaded.
class ImpressaoDeBoletos : public FixtureDoBloqueto {
protected:
    void SetUp() override
    {
        FixtureDoBloqueto::SetUp();
        // The base SetUp can come back without an engine. Everything below dereferences f, so the
        // setup ends here and leaves db empty.
        if (!f)
            return;
        screens::teste::entraNaSessaoDeCobranca();
        // The fixed clock makes the remittance names predictable: 2026-12-19 at 14:05 becomes the
        // digits 202612191405 in the file name.
        f->setClock(QDateTime(QDate(2026, 12, 19), QTime(14, 5)));
        db = f->connection();
        // Deleting first lets the insert below work whether or not the base data already has this
        // row.
        db->exec("Delete from BANCOESPECIE where Banco='237' and Codigo='01'");
        db->exec("Insert into BANCOESPECIE (Banco, Codigo, Descricao) values ('237', '01', 'DM - DUPLICATA MERCANTIL')");
        // The counter starts as '007' so that a rewrite shows up even when the value hardly
        // changes: an untouched counter still reads '007', while one that was used reads as a
        // plain number such as '9'.
        db->exec("Update CONTABANCARIABLOQUETO set Especie='01', NossoNumero='007' where CodigoDaConta in ('701', '712')");
    }
    void TearDown() override
    {
        // The handle is given up before the base class takes down the engine it came from.
        db = {};
        // An empty runner takes away whatever was installed during the test, so that it does not
        // reach the next one.
        ui::setModalRunner({});
        FixtureDoBloqueto::TearDown();
    }
    // Opens the screen on account 701 with modo as the index of ComboBox_Selecionar. The caller
    // still has to fill in any invoice range and run the search.
    std::unique_ptr<TForm_ImpressaoDeBoletos> tela(int modo = 0)
    {
        auto t = std::make_unique<TForm_ImpressaoDeBoletos>(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
        // The unique_ptr owns the form. With delete-on-close left on, closing it would free it
        // once and the pointer would free it again.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        EXPECT_TRUE(t->ClientDataSet_Conta->locate(QStringLiteral("CodigoDaConta"), QStringLiteral("701")));
        // Called by hand right after the locate, so that what the screen derives from the current
        // account belongs to 701 before the mode is chosen.
        t->ClientDataSet_ContaAfterScroll();
        t->ComboBox_Selecionar->setCurrentIndex(modo);
        return t;
    }
    // The prefix covers the numbers the tests here insert, 00003001 to 00003402. It updates
    // existing rows, so it has to run after the fatura() calls.
    void aguardando() { db->exec("Update CONTARECEBERDUPLICATA set SituacaoImpressaoBloqueto='AGUARDANDO IMPRESSAO' where Fatura like '00003%'"); }
    // Trimming makes blank-padded columns compare equal on both databases. A NULL reads as an
    // empty string.
    QString v(const QString &sql) { return db->scalar(sql).toString().trimmed(); }
    // Returned as text, not as a number, so that '007' and '7' stay different.
    QString contador() { return v("Select NossoNumero from CONTABANCARIABLOQUETO where CodigoDaConta='701'"); }
    // A missing item gives "<nenhum>", which a failed comparison shows as something other than an
    // item whose text is empty.
    static QString textoDe(const print::Page &p, const char *nome)
    {
        const print::PageItem *i = p.find(QLatin1String(nome));
        return i ? i->text : QStringLiteral("<nenhum>");
    }
    // Asks the component for the check digit of an eleven-digit number at bank 237, portfolio
    // "09". The expected stored numbers are built with it instead of with digits typed into the
    // test.
    static QString digito237(const QString &numero)
    {
        TbolTitulo t;
        t.Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("237"));
        t.Carteira = QStringLiteral("09");
        t.NossoNumero = numero;
        return t.DigitoNossoNumero();
    }

    // Taken in SetUp and released in TearDown; empty when there is no engine.
    db::ConnectionHandle db;
};

} // namespace

TEST_F(ImpressaoDeBoletos, aFirstPrintTakesOneNumberAndWritesBackAfterItsLastPage)
{
    CV_REQUIRE_ENGINE();
    fatura("00003001", "701", 34, "", 480.0, 0);   // 34 bills: two pages
    fatura("00003002", "701", 1, "", 99.9, 0);
    aguardando();
    auto t = tela();
    QStringList estadoNaImpressao;
    // Runs once per page while the print is still going on, so the query sees the row as it stands
    // at that moment. Returning true reports the page as printed. Calls 0 and 1 are the two pages
    // of 00003001, call 2 is the page of 00003002.
    print::setPagePrintHook([&](const print::PageDocument &d, const QString &) {
        paginasImpressas << d;
        estadoNaImpressao << v("Select SituacaoImpressaoBloqueto from CONTARECEBERDUPLICATA where Fatura='00003001'");
        return true;
    });
    t->BitBtn_PesquisarClick();
    ASSERT_EQ(t->ClientDataSet_Fatura->recordCount(), 2);
    t->dxBarButton_ImprimirClick();
    EXPECT_EQ(mensagens.texts(), QStringList());
    ASSERT_EQ(paginasImpressas.size(), 3);
    // written back only after the last page of the duplicata
    EXPECT_EQ(estadoNaImpressao.mid(0, 2), QStringList({QStringLiteral("AGUARDANDO IMPRESSAO"), QStringLiteral("AGUARDANDO IMPRESSAO")}));
    // By the time the second duplicata prints, the first is already marked. The write-back
    // therefore falls between the two duplicatas and does not wait for the end of the run.
    EXPECT_EQ(estadoNaImpressao.value(2), QStringLiteral("BLOQUETO IMPRESSO"));
    // one number per duplicata: 007 is given out as 8, then 9; the counter lost its zeros
    const QString n8 = QStringLiteral("00000000008") + digito237(QStringLiteral("00000000008"));
    // The stored form is the counter padded to eleven digits with the check digit appended, so 9
    // becomes 00000000009 followed by its digit.
    const QString n9 = QStringLiteral("00000000009") + digito237(QStringLiteral("00000000009"));
    EXPECT_EQ(contador(), QStringLiteral("9"));
    EXPECT_EQ(v("Select NossoNumero from CONTARECEBERDUPLICATA where Fatura='00003001'"), n8);
    EXPECT_EQ(v("Select NossoNumero from CONTARECEBERDUPLICATA where Fatura='00003002'"), n9);
    // both pages of the first duplicata carry its number; value 0 but on the last
    const print::Page &p1 = paginasImpressas[0].pages[0], &p2 = paginasImpressas[1].pages[0];
    // Characters 25 to 35 of the bar code, counted from zero, hold the eleven-digit number without
    // its check digit. Equal slices mean that the second page did not take a new number.
    EXPECT_EQ(textoDe(p1, "imgCodigoBarras2").mid(25, 11), textoDe(p2, "imgCodigoBarras2").mid(25, 11));
    EXPECT_EQ(textoDe(p1, "txtValorDocumento2"), QStringLiteral("0,00"));
    EXPECT_EQ(textoDe(p2, "txtValorDocumento2"), QStringLiteral("480,00"));
    EXPECT_TRUE(p1.find(QStringLiteral("txtInstrucoes"))->text.contains(QStringLiteral(" Continua....... ")));
    EXPECT_TRUE(p2.find(QStringLiteral("txtInstrucoes"))->text.contains(QStringLiteral(" TOTAIS - CTRC(s): &nbsp; &nbsp; 34")));
    // The bar is back at zero once the run ends, ready for the next one.
    EXPECT_EQ(t->ProgressBar_Fatura->value(), 0);
    // the company's logo waits in the installation folder; a code that is not two digits names no file
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("Logotipo01.bmp"))));
    EXPECT_EQ(t->arquivoDoLogotipo(QStringLiteral("../01")), QString());
    EXPECT_EQ(t->arquivoDoLogotipo(QStringLiteral("99")), QString());   // no such company, no logo

    // the second duplicata's PDF: the detail rows as text and the engine's bar code
    const QString pdf = home.filePath(QStringLiteral("boleto-do-componente.pdf"));
    // On success exportPdf returns the path it was given. The checks below read that file, hence
    // the assertion that stops the test here.
    ASSERT_EQ(print::exportPdf(paginasImpressas[2], pdf), pdf);
    QProcess texto;
    // The final "-" sends the extracted text to standard output, and -layout keeps the columns of
    // a detail row on one line.
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    texto.waitForFinished(60000);
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(lido.contains(QStringLiteral("REMETENTE/DESTINATARIO"))) << lido.toStdString();
    EXPECT_TRUE(lido.contains(QStringLiteral("000000001"))) << lido.toStdString();
    EXPECT_TRUE(lido.contains(QStringLiteral("TOTAIS - CTRC(s):"))) << lido.toStdString();
    // pdftoppm adds the page number to the name it is given, so this one-page PDF becomes
    // componente-1.png, the file that the bar code reader opens next.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), pdf,
                                                   home.filePath(QStringLiteral("componente"))});
    QProcess z;
    // With -q and --raw the output is just the decoded digits, which can be compared directly with
    // the text the page item was drawn from.
    z.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), home.filePath(QStringLiteral("componente-1.png"))});
    z.waitForFinished(60000);
    EXPECT_EQ(QString::fromUtf8(z.readAllStandardOutput()).trimmed(), textoDe(paginasImpressas[2].pages[0], "imgCodigoBarras2"));
    // The rendered page is kept outside the temporary folder only when this variable names a
    // folder.
    const QString capturas = qEnvironmentVariable("CARROVELOX_CAPTURAS");
    if (!capturas.isEmpty())
        QFile::copy(home.filePath(QStringLiteral("componente-1.png")), QDir(capturas).filePath(QStringLiteral("BoletoDoComponente.png")));
}

TEST_F(ImpressaoDeBoletos, aReprintNeitherNumbersNorWritesAndACpfPayerIsACpf)
{
    CV_REQUIRE_ENGINE();
    fatura("00003101", "701", 1, "000000000085", 120.0, 0);
    // This status puts the row in the reprint list, mode 1, instead of the list of duplicatas
    // waiting for a first print.
    db->exec("Update CONTARECEBERDUPLICATA set SituacaoImpressaoBloqueto='BLOQUETO IMPRESSO' where Fatura='00003101'");
    // The payer's document sits in the Cnpj column whichever kind it is. This shorter value has to
    // arrive in CPFSacado and leave CNPJSacado empty.
    db->exec("Insert Into CLIENTE (Cnpj, RazaoSocial) Values ('123.456.789', 'JOSE DA SILVA')");
    db->exec("Update CONTARECEBER set Cnpj='123.456.789' where Fatura='00003101'");
    auto t = tela(1);
    t->Edit_FaturaInicial->setText(QStringLiteral("00003101"));
    t->Edit_FaturaFinal->setText(QStringLiteral("00003101"));
    QString cpf, cnpj;
    // The payer's fields are copied out during the print because the component's document list is
    // emptied when the run ends.
    print::setPagePrintHook([&](const print::PageDocument &d, const QString &) {
        paginasImpressas << d;
        cpf = t->componente()->DocumentosCobranca[0].CPFSacado;
        cnpj = t->componente()->DocumentosCobranca[0].CNPJSacado;
        return true;
    });
    t->BitBtn_PesquisarClick();
    ASSERT_EQ(t->ClientDataSet_Fatura->recordCount(), 1);
    t->dxBarButton_ImprimirClick();
    EXPECT_EQ(mensagens.texts(), QStringList());
    ASSERT_EQ(paginasImpressas.size(), 1);
    EXPECT_EQ(cpf, QStringLiteral("123.456.789"));
    EXPECT_EQ(cnpj, QString());
    EXPECT_EQ(contador(), QStringLiteral("007"));
    // The stored text is the eleven-digit number 00000000008 plus the digit 5. A reprint leaves
    // all twelve characters as they are, and the bar code carries the first eleven.
    EXPECT_EQ(v("Select NossoNumero from CONTARECEBERDUPLICATA where Fatura='00003101'"), QStringLiteral("000000000085"));
    EXPECT_EQ(textoDe(paginasImpressas[0].pages[0], "imgCodigoBarras2").mid(25, 11), QStringLiteral("00000000008"));
    // the documents of the run are gone; a preview shows the same page
    EXPECT_EQ(t->componente()->DocumentosCobranca.Count(), 0);
    // The list from the earlier search is still loaded, so the second run needs no new one. With
    // the box checked the page arrives in vistos.
    t->CheckBox_Visualizar->setChecked(true);
    t->dxBarButton_ImprimirClick();
    EXPECT_EQ(vistos.size(), 1);
}

TEST_F(ImpressaoDeBoletos, aFailureStopsTheRunWithItsMessageAndNothingIsWritten)
{
    CV_REQUIRE_ENGINE();
    fatura("00003201", "701", 1, "", 50.0, 0);
    aguardando();
    // A counter that is not a number makes the run fail while the number is being taken, before
    // any page is produced.
    db->exec("Update CONTABANCARIABLOQUETO set NossoNumero='ABC' where CodigoDaConta='701'");
    auto t = tela();
    t->BitBtn_PesquisarClick();
    t->dxBarButton_ImprimirClick();
    ASSERT_EQ(mensagens.texts().size(), 1) << mensagens.texts().join(u'|').toStdString();
    EXPECT_TRUE(mensagens.texts()[0].startsWith(QStringLiteral("Erro na Emissão do Boleto. Entre em contato com o suporte")));
    // The fixed opening is 57 characters long, so more than 60 means that the cause of the failure
    // follows it.
    EXPECT_GT(mensagens.texts()[0].size(), 60);
    EXPECT_EQ(paginasImpressas.size(), 0);
    EXPECT_EQ(v("Select SituacaoImpressaoBloqueto from CONTARECEBERDUPLICATA where Fatura='00003201'"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(t->componente()->DocumentosCobranca.Count(), 0);
    // an empty list and the remittance mode print nothing
    mensagens.clear();
    // No search is run on this second screen, so its list is empty when the print is asked for.
    auto r = tela(3);
    r->dxBarButton_ImprimirClick();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Não há registros para serem impressos.")});
}

TEST_F(ImpressaoDeBoletos, theRemittanceIsNamedAndNumberedAndSentFromTheFirstRow)
{
    CV_REQUIRE_ENGINE();
    for (const char *n : {"00003301", "00003302", "00003303"}) {
        fatura(n, "701", 1, "000000000085", 70.0, 0);
        // Printed, flagged GeraRemessa='SIM' and still open: rows in this state are the ones that
        // the search in mode 3 lists.
        db->exec("Update CONTARECEBERDUPLICATA set SituacaoImpressaoBloqueto='BLOQUETO IMPRESSO', GeraRemessa='SIM', "
                 "SituacaoDaDuplicata='ABERTA' where Fatura=:F",
                 {{"F", QLatin1String(n)}});
    }
    // The blank sequence stands for an account that has sent nothing yet. Its first file gets
    // 000001.
    db->exec("Insert into RemessaBanco (CodigoDaConta, TipoDeOperacao, NumeroDaRemessa) values ('701', 'REMESSA', '')");
    const QString pasta = home.filePath(QStringLiteral("remessas"));
    QDir().mkpath(pasta);
    auto t = tela(3);
    QString proposto;
    // Takes the place of the file dialog. It records the name the screen proposes and answers with
    // another one, to show that just the folder of the answer is used.
    t->escolheArquivoDeRemessa = [&](const QString &nome) {
        proposto = nome;
        return QDir(pasta).filePath(QStringLiteral("OUTRO-NOME.TXT"));   // the folder counts, not the name
    };
    t->Edit_FaturaInicial->setText(QStringLiteral("00003301"));
    t->Edit_FaturaFinal->setText(QStringLiteral("00003303"));
    t->BitBtn_PesquisarClick();
    // In mode 3 the search fills ClientDataSet_Remessa, not the ClientDataSet_Fatura that the
    // printing modes use.
    ASSERT_EQ(t->ClientDataSet_Remessa->recordCount(), 3);
    EXPECT_TRUE(t->dxBarButton_GeraArquivoRemessa->isEnabled());
    // the cursor on the third row: the file still carries all three
    t->ClientDataSet_Remessa->last();
    t->dxBarButton_GeraArquivoRemessaClick();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Arquivo de Remessa gerado com sucesso!")});
    // The name is REMESSA, the date 20261219, the time 1405 and the six-digit sequence 000001.
    const QString nome = QStringLiteral("REMESSA202612191405000001.TXT");
    EXPECT_EQ(QFileInfo(proposto).fileName(), nome);
    QFile f1(QDir(pasta).filePath(nome));
    ASSERT_TRUE(f1.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f1.readAll().split('\n');
    EXPECT_EQ(linhas.size(), 6);   // header, three details, trailer, and the end after the last CR LF
    // Splitting at LF leaves the CR on each record, so 400 characters plus one make 401. The loop
    // stops before the last piece, which is empty.
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i)
        EXPECT_EQ(linhas[i].size(), 401) << i;
    EXPECT_FALSE(QFile::exists(QDir(pasta).filePath(QStringLiteral("OUTRO-NOME.TXT"))));
    // Marking a row clears its flag and stores the name of the file that carried it; all three
    // rows must have both.
    EXPECT_EQ(v("Select Count(*) from CONTARECEBERDUPLICATA where GeraRemessa='NAO' and ArquivoRemessa='" + nome + "'"), QStringLiteral("3"));
    EXPECT_EQ(v("Select NumeroDaRemessa from RemessaBanco where CodigoDaConta='701'"), QStringLiteral("000001"));
    // Once the list has been sent the button is disabled, so the same rows cannot go out again
    // without a new search.
    EXPECT_FALSE(t->dxBarButton_GeraArquivoRemessa->isEnabled());

    // in the same minute the next file differs by its sequence; with portfolio "05" every
    // document goes with nosso número 0
    db->exec("Update CONTARECEBERDUPLICATA set GeraRemessa='SIM' where Fatura in ('00003301', '00003302')");
    db->exec("Update CONTABANCARIABLOQUETO set Carteira='05' where CodigoDaConta='701'");
    mensagens.clear();
    auto t2 = tela(3);
    // The copied callback still refers to proposto and pasta, which live until the end of this
    // test and so outlast both screens.
    t2->escolheArquivoDeRemessa = t->escolheArquivoDeRemessa;
    t2->Edit_FaturaInicial->setText(QStringLiteral("00003301"));
    t2->Edit_FaturaFinal->setText(QStringLiteral("00003303"));
    t2->BitBtn_PesquisarClick();
    ASSERT_EQ(t2->ClientDataSet_Remessa->recordCount(), 2);
    t2->dxBarButton_GeraArquivoRemessaClick();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Arquivo de Remessa gerado com sucesso!")});
    QFile f2(QDir(pasta).filePath(QStringLiteral("REMESSA202612191405000002.TXT")));
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    const QList<QByteArray> segunda = f2.readAll().split('\n');
    // Record 0 is the header and record 1 the first detail, so there must be enough records before
    // the index below is used.
    ASSERT_GE(segunda.size(), 3);
    // Bradesco's detail: nosso número at 71-81
    EXPECT_EQ(segunda[1].mid(70, 11), QByteArray("00000000000"));
}

TEST_F(ImpressaoDeBoletos, aRefusedMarkingLeavesNothingMarkedAndRemovesTheFile)
{
    CV_REQUIRE_ENGINE();
    for (const char *n : {"00003401", "00003402"}) {
        fatura(n, "701", 1, "000000000085", 70.0, 0);
        db->exec("Update CONTARECEBERDUPLICATA set SituacaoImpressaoBloqueto='BLOQUETO IMPRESSO', GeraRemessa='SIM', "
                 "SituacaoDaDuplicata='ABERTA' where Fatura=:F",
                 {{"F", QLatin1String(n)}});
    }
    // The next file would be number 42. The sequence still reading '41' at the end shows that the
    // refused run did not consume a number.
    db->exec("Insert into RemessaBanco (CodigoDaConta, TipoDeOperacao, NumeroDaRemessa) values ('701', 'REMESSA', '41')");
    const QString pasta = home.filePath(QStringLiteral("remessas"));
    QDir().mkpath(pasta);
    auto t = tela(3);
    // This time the proposed name is accepted, and just the folder is replaced by the test's own.
    t->escolheArquivoDeRemessa = [&](const QString &nome) { return QDir(pasta).filePath(QFileInfo(nome).fileName()); };
    t->Edit_FaturaInicial->setText(QStringLiteral("00003401"));
    t->Edit_FaturaFinal->setText(QStringLiteral("00003402"));
    t->BitBtn_PesquisarClick();
    ASSERT_EQ(t->ClientDataSet_Remessa->recordCount(), 2);
    // another workstation sends the second duplicata meanwhile
    db->exec("Update CONTARECEBERDUPLICATA set GeraRemessa='NAO' where Fatura='00003402'");
    // The loaded list still holds both rows, but 00003402 no longer has the flag in the database.
    // Its marking is refused, and with it the whole run.
    t->dxBarButton_GeraArquivoRemessaClick();
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_NE(mensagens.texts()[0], QStringLiteral("Arquivo de Remessa gerado com sucesso!"));
    // The first row could have been marked by itself. It still reads 'SIM' because the markings
    // stand or fall together.
    EXPECT_EQ(v("Select GeraRemessa from CONTARECEBERDUPLICATA where Fatura='00003401'"), QStringLiteral("SIM"));
    EXPECT_EQ(v("Select NumeroDaRemessa from RemessaBanco where CodigoDaConta='701'"), QStringLiteral("41"));
    EXPECT_EQ(QDir(pasta).entryList(QDir::Files), QStringList());
    EXPECT_EQ(t->componente()->DocumentosCobranca.Count(), 0);
    // no numbering row: its message, and nothing written
    db->exec("Delete from RemessaBanco where CodigoDaConta='701'");
    // Both rows get their flag back, so the search finds them and the missing RemessaBanco row is
    // the one reason left to fail.
    db->exec("Update CONTARECEBERDUPLICATA set GeraRemessa='SIM'");
    mensagens.clear();
    t->BitBtn_PesquisarClick();
    t->dxBarButton_GeraArquivoRemessaClick();
    EXPECT_EQ(mensagens.texts(),
              QStringList{QString::fromUtf8("Erro em seqüência de arquivo de remessa. Problema na tabela remessa banco")});
}

// The demo out of the box: its boleto account prints its waiting duplicata and writes the
// remittance of it.
TEST_F(ImpressaoDeBoletos, theDemoAccountPrintsItsDuplicataAndWritesItsRemittance)
{
    CV_REQUIRE_ENGINE();
    // Min picks the same duplicata on each run of the same demo data. The local variable hides the
    // fixture's fatura() helper, which this test does not use.
    const QString fatura = v("Select Min(Fatura) from CONTARECEBERDUPLICATA where Portador='002' and "
                             "SituacaoImpressaoBloqueto='AGUARDANDO IMPRESSAO'");
    ASSERT_FALSE(fatura.isEmpty());
    // Built by hand because tela() places the screen on account 701, while the demo's account is
    // 002.
    auto t = std::make_unique<TForm_ImpressaoDeBoletos>(&f->broker(remote::identity::Faturamento), &f->broker(remote::identity::Licenca));
    t->setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_TRUE(t->ClientDataSet_Conta->locate(QStringLiteral("CodigoDaConta"), QStringLiteral("002")));
    t->ClientDataSet_ContaAfterScroll();
    t->BitBtn_PesquisarClick();
    ASSERT_GE(t->ClientDataSet_Fatura->recordCount(), 1);
    const QString capturas = qEnvironmentVariable("CARROVELOX_CAPTURAS");
    if (!capturas.isEmpty()) {
        t->show();
        t->grab().save(QDir(capturas).filePath(QStringLiteral("ImpressaoDeBoletos.png")));
    }
    t->dxBarButton_ImprimirClick();
    EXPECT_EQ(mensagens.texts(), QStringList());
    ASSERT_GE(paginasImpressas.size(), 1);
    EXPECT_EQ(v("Select SituacaoImpressaoBloqueto from CONTARECEBERDUPLICATA where Portador='002' and Fatura='" + fatura + "'"),
              QStringLiteral("BLOQUETO IMPRESSO"));
    if (!capturas.isEmpty())
        print::exportPdf(paginasImpressas.first(), QDir(capturas).filePath(QStringLiteral("BoletoDaDemo.pdf")));

    const QString pasta = capturas.isEmpty() ? home.filePath(QStringLiteral("demo")) : capturas;
    QDir().mkpath(pasta);
    t->escolheArquivoDeRemessa = [&](const QString &nome) { return QDir(pasta).filePath(QFileInfo(nome).fileName()); };
    // The same screen changes over to the remittance. The print above has already moved the
    // duplicata to BLOQUETO IMPRESSO, the status the other remittance tests give their rows, so
    // this part has to come second.
    t->ComboBox_Selecionar->setCurrentIndex(3);
    t->Edit_FaturaInicial->setText(fatura);
    t->Edit_FaturaFinal->setText(fatura);
    t->Edit_Serie->setText(QStringLiteral("F01"));
    t->BitBtn_PesquisarClick();
    ASSERT_EQ(t->ClientDataSet_Remessa->recordCount(), 1);
    t->dxBarButton_GeraArquivoRemessaClick();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("Arquivo de Remessa gerado com sucesso!")});
    // The sequence is read back after the run because the demo's starting number is not set here.
    // The stored text is used as it stands in the file name.
    const QString nome = QStringLiteral("REMESSA202612191405") + v("Select NumeroDaRemessa from RemessaBanco where CodigoDaConta='002'")
                         + QStringLiteral(".TXT");
    EXPECT_TRUE(QFile::exists(QDir(pasta).filePath(nome))) << nome.toStdString();
}
