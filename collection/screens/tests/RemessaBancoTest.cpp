// The bank movement transfer against the in-process billing server on SQLite or PostgreSQL and
// a loopback SMTP server: the search modes and exits, the payer check, the remittance it has
// written, and the factoring package read back from the message as the factoring company gets it.
#include "collection/printouts/tests/FixtureDoBloqueto.h"
#include "collection/screens/tests/SessaoDeCobranca.h"

#include "billing/ImprimeFatura.h"
#include "collection/Consultas.h"
#include "collection/screens/RemessaBanco.h"
#include "collection/server/TransferenciaDaDemo.h"
#include "cte/tests/EnvioPorSmtp.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/office/Zip.h"
#include "shell/Config.h"
#include "tests/support/PlanilhaLida.h"
#include "tests/support/TextoDoPdf.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace cv;
using namespace cv::collection;
using namespace cv::collection::screens;
using namespace cv::collection::printouts::teste;

namespace {

// Stored by SetUp as the factoring e-mail of accounts 701 and 704. The package test expects it as
// the first recipient, and the last failure case hands it to the mail server as the recipient to
// refuse, so all of them must keep using this one constant.
constexpr auto Factoring = "factoring@fomento.com.br";
// A document whose check digits fit, so the payer check stays silent. With a failing document
// GerarRemessa would stop to ask a question first, as the payer test shows with its two other
// payers.
constexpr auto PagadorValido = "11.444.777/0001-61";

// Puts a factoring bearer in place on top of the bloqueto fixture: a session, a server clock, a
// valid payer, two numbered accounts and the helpers that build invoices and drive the screen. The
// usual order in a test is mail server, contaDaFilial, faturaComCTe, tela, noPortador, faixa,
// Pesquisar, the option boxes and then GerarRemessa. The options come late because a bearer change
// clears the XML and DACTE boxes.
class RemessaBanco : public FixtureDoBloqueto {
protected:
    void SetUp() override
    {
        FixtureDoBloqueto::SetUp();
        // Without f there is no server to prepare and both brokers stay null. For that reason each
        // test opens with CV_REQUIRE_ENGINE before it touches f or opens a screen.
        if (!f)
            return;
        teste::entraNaSessaoDeCobranca();
        // This is the process-wide configuration, changed in place. CnpjFilial comes back in the
        // mail body and Assunto as the mail subject, and VersaoManualCTe is the same vm200 that
        // faturaComCTe stores on its CT-es, so a change here has to be matched there.
        shell::TConfig &s = shell::Config();
        s.CnpjFilial = QStringLiteral("11.111.111/0001-91");
        s.Assunto = QStringLiteral("Remessa e XML do CT-e");
        s.VersaoManualCTe = QStringLiteral("vm200");
        s.TipoDeImpressao = QStringLiteral("Retrato");
        // the sessions open before the clock moves, as a workstation's would
        m_fat = &f->broker(remote::identity::Faturamento);
        m_lic = &f->broker(remote::identity::Licenca);
        // The invoice printing keeps this broker in a global, outside the screen. TearDown puts it
        // back to null before the base fixture goes down, so that no pointer to a broker of this
        // test is left for the next one.
        billing::DefineBrokerDaFatura(m_fat);
        // Fixes the dates the assertions rely on: the screen opens with 5 March 2027 in both date
        // edits, and a Bradesco file of that day is named CB, day 05, month 03 and the counter, so
        // counter 07 gives CB050307.REM.
        f->setClock(QDateTime(QDate(2027, 3, 5), QTime(10, 0)));
        auto c = f->connection();
        c->exec("Insert Into CLIENTE (Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, CobTipoDeEndereco, "
                "CobEndereco, CobNumero, CobBairro, CobCidade, CobUf, CobCep) Values (:C, 'ATACADO BOA VISTA LTDA', 'RUA', 'DAS PALMAS', '77', "
                "'CENTRO', 'SAO PAULO', 'SP', '01002-000', 'RUA', 'DAS PALMAS', '77', 'CENTRO', 'SAO PAULO', 'SP', '01002-000')",
                {{"C", QLatin1String(PagadorValido)}});
        // Both accounts go to branch 01 because contaDaFilial writes the mail server on that
        // branch. 701 is the Bradesco account; 704 belongs to bank 033, which has no folder and
        // serves the first failure case.
        c->exec("Update CONTABANCARIA set Filial='01', EmailFactoring=:E where CodigoDaConta in ('701', '704')", {{"E", QLatin1String(Factoring)}});
        // NumeroDaRemessa and the file name counter are two separate sequences. Account 701 starts
        // at remittance 41 with counter 07, so its first file ends in 07 and its second in 08.
        c->exec("Insert Into RemessaBanco (CodigoDaConta, TipoDeOperacao, NumeroDaRemessa, FormatoNumeroSequencial, ExtensaoDoArquivo) "
                "Values ('701', 'REMESSA', '0000041', '07', 'REM'), ('704', 'REMESSA', '0000001', '01', 'REM')");
    }
    void TearDown() override
    {
        // The order matters: the global broker is cleared and the invoice form released while the
        // base fixture is still up, and only then does the base take its own parts down.
        billing::DefineBrokerDaFatura(nullptr);
        billing::LiberaForm_Fat();
        FixtureDoBloqueto::TearDown();
    }

    // Branch 01 mails through `smtp`.
    void contaDaFilial(const net::test::FakeSmtpServer &smtp)
    {
        // The port belongs to the server object passed in, so this has to run again for every new
        // FakeSmtpServer, and that object must still exist when GerarRemessa sends. The connection
        // is plain, since the branch is set not to require a secure one.
        f->connection()->exec("Update FILIAL set Smtp='127.0.0.1', Porta=:P, ExigeConexaoSegura='NAO', EMail='cobranca@teste.com.br' "
                              "where Filial='01'",
                              {{"P", int(smtp.port())}});
    }

    // An open invoice of `pagador` on `conta` in `parcelas` duplicatas, each bill with its stored CT-e.
    void faturaComCTe(const char *numero, const char *conta, int parcelas, const QStringList &ctes, const char *pagador = PagadorValido)
    {
        // The base fixture writes an invoice of 100.00 with the given number of instalments. The
        // updates that follow change its payer and make it ready for the bank.
        fatura(numero, conta, 0, "", 100.0, 0, "01", parcelas);
        auto c = f->connection();
        c->exec("Update CONTARECEBER set Cnpj=:C where Fatura=:F", {{"C", QLatin1String(pagador)}, {"F", QLatin1String(numero)}});
        // Flags every instalment for remittance, open and without a number, so that the server has
        // to number it. With more than one instalment the loop after this stores distinct numbers
        // instead: 8, the invoice and a two-digit instalment, so instalment 2 of invoice 00000301
        // gets 80000030102 on the row whose Ordem starts with 002/.
        c->exec("Update CONTARECEBERDUPLICATA set GeraRemessa='SIM', SituacaoDaDuplicata='ABERTA', NossoNumero=null where Fatura=:F",
                {{"F", QLatin1String(numero)}});
        // the bank's rule numbers by invoice: instalments of one invoice carry their printed numbers
        if (parcelas > 1)
            for (int p = 1; p <= parcelas; ++p)
                c->exec("Update CONTARECEBERDUPLICATA set NossoNumero=:N, SituacaoImpressaoBloqueto='BLOQUETO IMPRESSO' where Fatura=:F "
                        "and Ordem like :O",
                        {{"N", QStringLiteral("8%1%2").arg(QLatin1String(numero)).arg(p, 2, 10, QLatin1Char('0'))},
                         {"F", QLatin1String(numero)}, {"O", QStringLiteral("%1/%").arg(p, 3, 10, QLatin1Char('0'))}});
        for (const QString &n : ctes) {
            server::CTeDaDemo cte;
            cte.numero = n;
            cte.remetente = QStringLiteral("INDUSTRIA REMETENTE SA");
            cte.destinatario = QStringLiteral("ATACADO BOA VISTA LTDA");
            cte.valor = 150;
            // The issue date must be the one chaveDe uses. That helper fills in just the number
            // and the date, and its key is compared with the key stored here, so a date changed on
            // one side would make every expected file name wrong.
            cte.emissao = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
            // The control number is 77 and the CT-e number padded to ten digits: 601 gives
            // 770000000601. It ties the CT-e row to its invoice row, so two CT-es of one test need
            // different numbers.
            const QString controle = QStringLiteral("77") + n.rightJustified(10, u'0');
            // The CT-e number is stored padded to nine digits, which is the form the failure test
            // uses to find CT-e 000000802 and expects in the message. The DACTE column holds the
            // access key, from which the attachment names are made.
            c->exec("Insert Into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                    "Conhecimento, CnpjRemetente, CnpjDestinatario, CifFob, Volumes, Peso, ValorDaNota, FreteTotal, XML_CTe, DACTE, "
                    "VersaoManualCTe, CodigoDoErroCte) Values ('01', :K, '01', '81', '82', 'UNI', :N, '22.333.444/0001-55', :P, 'CIF', 2, "
                    "10.5, 1000, 150, :X, :D, 'vm200', '100')",
                    {{"K", controle}, {"N", n.rightJustified(9, u'0')}, {"P", QLatin1String(pagador)}, {"X", server::xmlDoCTeDaDemo(cte)},
                     {"D", server::chaveDoCTeDaDemo(cte)}});
            // Links the CT-e to the invoice under company 01 and series F01, the same values the
            // screen opens with, so a search by invoice finds its CT-es without filling in those
            // edits.
            c->exec("Insert Into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) Values "
                    "('01', :K, '01', :F, 'F01', 'FATURADO')",
                    {{"K", controle}, {"F", QLatin1String(numero)}});
        }
    }
    // Rebuilds the access key of a CT-e written by faturaComCTe from its number alone, so that a
    // test can name the files it expects without reading the table.
    QString chaveDe(const QString &numero)
    {
        server::CTeDaDemo cte;
        cte.numero = numero;
        cte.emissao = QDateTime(QDate(2026, 12, 1), QTime(8, 0));
        return server::chaveDoCTeDaDemo(cte);
    }

    std::unique_ptr<TForm_RemessaBanco> tela()
    {
        auto t = std::make_unique<TForm_RemessaBanco>(m_fat, m_lic);
        // The unique_ptr owns the form. Were the form also to delete itself on close, it would be
        // destroyed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        // The form has to be shown, because isVisible is false for every child of a hidden window
        // and the panel checks would then say nothing.
        t->show();
        return t;
    }
    // Moves the bearer navigator to `conta`.
    static void noPortador(TForm_RemessaBanco &t, const char *conta)
    {
        // Walks from the first bearer and trims each code, as a fixed-width column comes back
        // padded with blanks. An unknown account runs to the end of the list and mudaPortador is
        // called all the same, so the account must exist.
        t.ClientDataSet_Portador->first();
        while (!t.ClientDataSet_Portador->eof()
               && t.ClientDataSet_Portador->fieldByName(QStringLiteral("CodigoDaConta"))->asString().trimmed() != QLatin1String(conta))
            t.ClientDataSet_Portador->next();
        t.mudaPortador();
    }
    // Sets the texts directly, without the exit that pads them to eight digits. Callers therefore
    // pass the full number, such as 00000301.
    static void faixa(TForm_RemessaBanco &t, const char *de, const char *ate)
    {
        t.Edit_FaturaInicial->setText(QLatin1String(de));
        t.Edit_FaturaFinal->setText(QLatin1String(ate));
    }
    // Call this after noPortador and in invoice mode, since a change of bearer or mode clears the
    // XML box and what hangs on it. compacta asks for one zip instead of separate attachments, and
    // manter keeps the files on disk after the sending.
    static void todasAsOpcoes(TForm_RemessaBanco &t, bool compacta, bool manter)
    {
        t.CheckBox_EnviaXml->setChecked(true);
        t.CheckBox_PdfCte->setChecked(true);
        t.CheckBox_EnviaPdfFatura->setChecked(true);
        t.CheckBox_EnviaXls->setChecked(true);
        t.CheckBox_Compacta->setChecked(compacta);
        t.CheckBox_Manter->setChecked(manter);
    }
    remote::ConnectionBroker *m_fat = nullptr, *m_lic = nullptr;
    // Turns a path relative to the temporary installation folder of the test into a full one; the
    // remittances, the CT-e files and the invoice copies are looked for below it.
    QString naInstalacao(const QString &relativo) const { return QDir(home.path()).filePath(relativo); }
};

QString texto(const QByteArray &b) { return QString::fromUtf8(b); }

} // namespace

// The three modes and what each shows; the exits' fills; a bearer change closes the list and
// resets the XML boxes.
TEST_F(RemessaBanco, modesPanelsExitsAndBearerChange)
{
    CV_REQUIRE_ENGINE();
    auto t = tela();
    EXPECT_EQ(t->Edit_Serie->text(), QStringLiteral("F01"));
    EXPECT_EQ(t->Edit_Empresa->text(), QStringLiteral("01"));
    EXPECT_EQ(t->DateEdit_Inicial->date(), QDate(2027, 3, 5));
    EXPECT_EQ(t->DateEdit_Final->date(), QDate(2027, 3, 5));
    // Opening the screen is enough to create the Contador folder, where the CT-e files and the zip
    // are later written.
    EXPECT_TRUE(QDir(naInstalacao(QStringLiteral("Contador"))).exists());
    EXPECT_FALSE(t->BitBtn_GerarRemessa->isEnabled());

    // fatura says whether the mode searches by invoice instead of by period. rotulo is compared
    // with the period label in the two period modes; in invoice mode that panel is hidden and the
    // text serves just the failure trace.
    struct Caso { QRadioButton *modo; bool fatura; const char *rotulo; };
    const Caso casos[] = {{t->RadioButton_Emissao, false, "Emissão de"},
                          {t->RadioButton_Manutencao, false, "Manutenção de"},
                          {t->RadioButton_Fatura, true, "Emissão de"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.rotulo);
        // The box is ticked before every mode change so that the clearing can be seen. From the
        // second pass on it is hidden when ticked, but setChecked works on a hidden box too and
        // still brings up the e-mail panel.
        t->CheckBox_EnviaXml->setChecked(true);
        EXPECT_TRUE(t->Panel_Email->isVisible());
        EXPECT_TRUE(t->CheckBox_PdfCte->isVisible());
        c.modo->setChecked(true);
        EXPECT_EQ(t->Panel_Fatura->isVisible(), c.fatura);
        EXPECT_EQ(t->Panel_Periodo->isVisible(), !c.fatura);
        if (!c.fatura)
            EXPECT_EQ(t->Label_Periodo->text(), QString::fromUtf8(c.rotulo));
        // Every mode change clears the XML box, the change into invoice mode included. The e-mail
        // panel and the DACTE box follow it, which keeps a period search from carrying over a
        // request to send.
        EXPECT_FALSE(t->CheckBox_EnviaXml->isChecked());
        EXPECT_EQ(t->CheckBox_EnviaXml->isVisible(), c.fatura);
        EXPECT_EQ(t->CheckBox_EnviaXls->isVisible(), c.fatura);
        EXPECT_EQ(t->CheckBox_Separar->isVisible(), c.fatura);
        EXPECT_FALSE(t->Panel_Email->isVisible());
        EXPECT_FALSE(t->CheckBox_PdfCte->isVisible());
    }

    // leaving the edits
    t->Edit_FaturaFinal->clear();
    t->Edit_FaturaInicial->setFocus();
    t->Edit_FaturaInicial->setText(QStringLiteral("123"));
    // Return leaves the edit and runs its exit: 123 is padded to 00000123 and, as the final
    // invoice is empty, copied there too.
    QTest::keyClick(t->Edit_FaturaInicial, Qt::Key_Return);
    EXPECT_EQ(t->Edit_FaturaInicial->text(), QStringLiteral("00000123"));
    EXPECT_EQ(t->Edit_FaturaFinal->text(), QStringLiteral("00000123"));
    t->Edit_FaturaInicial->setText(QStringLiteral("5"));
    QTest::keyClick(t->Edit_FaturaInicial, Qt::Key_Return);
    EXPECT_EQ(t->Edit_FaturaFinal->text(), QStringLiteral("00000123"));   // a final invoice already there stays
    t->Edit_FaturaFinal->setText(QStringLiteral("77"));
    QTest::keyClick(t->Edit_FaturaFinal, Qt::Key_Return);
    EXPECT_EQ(t->Edit_FaturaFinal->text(), QStringLiteral("00000077"));
    t->Edit_Empresa->setText(QStringLiteral("1"));
    QTest::keyClick(t->Edit_Empresa, Qt::Key_Return);
    EXPECT_EQ(t->Edit_Empresa->text(), QStringLiteral("01"));
    t->RadioButton_Emissao->setChecked(true);
    // The date exit differs from the invoice one: the final date already holds 5 March and is
    // still overwritten with 1 February.
    t->DateEdit_Inicial->setDate(QDate(2027, 2, 1));
    QTest::keyClick(t->DateEdit_Inicial, Qt::Key_Return);
    EXPECT_EQ(t->DateEdit_Final->date(), QDate(2027, 2, 1));

    // a new bearer: the list closed, the XML boxes reset
    t->RadioButton_Fatura->setChecked(true);
    faturaComCTe("00000101", "701", 1, {});
    noPortador(*t, "701");
    faixa(*t, "00000101", "00000101");
    t->Pesquisar();
    ASSERT_TRUE(t->ClientDataSet_Duplicatas->active());
    EXPECT_TRUE(t->BitBtn_GerarRemessa->isEnabled());
    EXPECT_TRUE(t->Edit_QtdeDuplicatas->isVisible());
    // One instalment of 100.00 gives a count of 1 and a total of 100,00 with the decimal comma.
    // The factoring address is the one SetUp stored on the account.
    EXPECT_EQ(t->Edit_QtdeDuplicatas->text(), QStringLiteral("1"));
    EXPECT_EQ(t->Edit_TotalRemessa->text(), QStringLiteral("100,00"));
    EXPECT_EQ(t->Edit_EmailFactoring->text(), QLatin1String(Factoring));
    t->CheckBox_EnviaXml->setChecked(true);
    t->CheckBox_PdfCte->setChecked(true);
    // Goes through the navigator button instead of noPortador, so the click itself has to lead to
    // the bearer change that closes the list, clears the boxes and disables the remittance button.
    t->SpeedButton_PortadorProximo->click();
    EXPECT_FALSE(t->ClientDataSet_Duplicatas->active());
    EXPECT_FALSE(t->CheckBox_EnviaXml->isChecked());
    EXPECT_FALSE(t->Panel_Email->isVisible());
    EXPECT_FALSE(t->CheckBox_PdfCte->isChecked());
    EXPECT_FALSE(t->CheckBox_PdfCte->isVisible());
    EXPECT_FALSE(t->BitBtn_GerarRemessa->isEnabled());
    EXPECT_FALSE(t->Edit_QtdeDuplicatas->isVisible());

    // an empty search says so; "Re-Envio" changes nothing
    noPortador(*t, "702");
    t->CheckBox_ReEnvio->setChecked(true);
    t->Pesquisar();
    EXPECT_TRUE(mensagens.texts().contains(QString::fromUtf8("Não há Duplicatas para geração de Remessa do Portador CONTA DE COBRANCA")));
    EXPECT_FALSE(t->BitBtn_GerarRemessa->isEnabled());
}

// Step one stops everything for a bearer without a factoring address; two invalid payers are
// counted in the question, and No shows the list and writes nothing.
TEST_F(RemessaBanco, theFactoringAddressAndThePayersCheckStopBeforeTheRemittance)
{
    CV_REQUIRE_ENGINE();
    net::test::FakeSmtpServer smtp;
    contaDaFilial(smtp);
    // Two different payers, both with failing check digits, so the question must count two. The
    // second invoice has no CT-e, which shows that the check runs over the payers of the list and
    // not over the CT-es.
    faturaComCTe("00000201", "701", 1, {QStringLiteral("501")}, "11.222.333/0001-44");
    faturaComCTe("00000202", "701", 1, {}, "22.333.444/0001-55");
    f->connection()->exec("Update CONTABANCARIA set EmailFactoring=null where CodigoDaConta='701'");
    auto sem = tela();
    noPortador(*sem, "701");
    faixa(*sem, "00000201", "00000202");
    sem->Pesquisar();
    ASSERT_EQ(sem->ClientDataSet_Duplicatas->recordCount(), 2);
    sem->CheckBox_EnviaXml->setChecked(true);
    sem->Edit_EmailFactoring->setText(QLatin1String(Factoring));   // typed, not stored
    // Cleared so that the count of one covers this run alone. With both payers failing as well, a
    // single message proves that the missing address ends the run before the payers are checked.
    mensagens.clear();
    sem->GerarRemessa();
    ASSERT_EQ(mensagens.messages.size(), 1);
    EXPECT_EQ(mensagens.texts().first(),
              QString::fromUtf8("Atençao, você optou por enviar o XMl do CT-e junto com a Remessa.REM,\rporem não há nenhum email cadastrado "
                                "para este portador.\rOBS: Vá no cadastro de Contas Bancaria e informe o email do destino das informações."));
    EXPECT_FALSE(sem->CheckBox_EnviaXml->isChecked());
    EXPECT_FALSE(sem->Panel_Email->isVisible());
    EXPECT_TRUE(QDir(naInstalacao(QStringLiteral("Bradesco"))).entryList(QDir::Files).isEmpty());

    // The address goes back to the account and a second screen is opened, so this half starts from
    // the stored data and reaches the payer check.
    f->connection()->exec("Update CONTABANCARIA set EmailFactoring=:E where CodigoDaConta='701'", {{"E", QLatin1String(Factoring)}});
    auto t = tela();
    noPortador(*t, "701");
    faixa(*t, "00000201", "00000202");
    t->Pesquisar();
    t->CheckBox_EnviaXml->setChecked(true);
    // two payers whose documents fail
    mensagens.clear();
    // The answer has to be in place before GerarRemessa, which asks its question in the middle of
    // the run and waits for it.
    mensagens.answerNo();
    t->GerarRemessa();
    ASSERT_EQ(mensagens.messages.size(), 1);
    EXPECT_EQ(mensagens.texts().first(), QString::fromUtf8("A Remessa Contem 2 Erro(s) de Consistência de Cnpj/Cpf\rDeseja Gerar a Remessa assim mesmo?"));
    EXPECT_EQ(t->PageControl->currentWidget(), t->TabSheet_Erros);
    EXPECT_EQ(t->Memo_Erros->toPlainText(),
              QStringLiteral("Fatura (00000201) Cnpj/Cpf 11.222.333/0001-44 - LOJAS REUNIDAS LTDA\n"
                             "Fatura (00000202) Cnpj/Cpf 22.333.444/0001-55 - REMETENTE DO FRETE SA"));
    EXPECT_TRUE(QDir(naInstalacao(QStringLiteral("Bradesco"))).entryList(QDir::Files).isEmpty());
    // The number is still 41, so the run ended before the server was asked to number anything. A
    // number taken earlier would leave a gap after every No.
    EXPECT_EQ(f->connection()->scalar("Select NumeroDaRemessa from RemessaBanco where CodigoDaConta='701'").toString().trimmed(),
              QStringLiteral("0000041"));
    EXPECT_TRUE(smtp.sessions(1, 200).isEmpty());
}

// The factoring package of a Bradesco bearer, zipped and one by one, read back from the message.
TEST_F(RemessaBanco, theFactoringPackageCarriesExactlyTheFilesOfThisRun)
{
    CV_REQUIRE_ENGINE();
    for (const bool compacta : {true, false}) {
        SCOPED_TRACE(compacta ? "zip" : "one by one");
        net::test::FakeSmtpServer smtp;
        contaDaFilial(smtp);
        // The rows of the first pass are still in the database in the second one, so each pass has
        // its own invoices and CT-es.
        const QString a = compacta ? QStringLiteral("00000301") : QStringLiteral("00000311");
        const QString b = compacta ? QStringLiteral("00000302") : QStringLiteral("00000312");
        const QString n1 = compacta ? QStringLiteral("601") : QStringLiteral("611"), n2 = compacta ? QStringLiteral("602") : QStringLiteral("612");
        // Three instalments and one make four titles. From that come the four records in the list,
        // the six lines of the .REM file and the five rows of the spreadsheet, while the package
        // still holds one PDF per invoice.
        faturaComCTe(a.toLatin1().constData(), "701", 3, {n1});
        faturaComCTe(b.toLatin1().constData(), "701", 1, {n2});
        // an older remittance in the bank's folder must not travel
        QDir().mkpath(naInstalacao(QStringLiteral("Bradesco")));
        QFile velho(naInstalacao(QStringLiteral("Bradesco/Remessa.Rem")));
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("VELHA");
        velho.close();

        auto t = tela();
        noPortador(*t, "701");
        faixa(*t, a.toLatin1().constData(), b.toLatin1().constData());
        t->Pesquisar();
        ASSERT_EQ(t->ClientDataSet_Duplicatas->recordCount(), 4);
        // The two passes cover both options at once: the first zips and deletes its files, the
        // second sends them one by one and keeps them.
        todasAsOpcoes(*t, compacta, !compacta);
        // Two addresses separated by a semicolon must become two recipients of a single message,
        // hence one session with both names.
        t->Edit_EmailFactoring->setText(QStringLiteral("factoring@fomento.com.br; analista@fomento.com.br"));
        mensagens.clear();
        t->GerarRemessa();
        ASSERT_TRUE(t->ultimoPacote.enviado) << mensagens.texts().join(u'|').toStdString();
        EXPECT_EQ(mensagens.texts().last(), QStringLiteral("e-mail enviado com sucesso..."));

        const QList<net::test::SmtpSession> sessoes = smtp.sessions(1);
        ASSERT_EQ(sessoes.size(), 1);
        EXPECT_EQ(sessoes[0].recipients, (QStringList{QLatin1String(Factoring), QStringLiteral("analista@fomento.com.br")}));
        EXPECT_TRUE(sessoes[0].data.contains("Subject: Remessa e XML do CT-e"));
        const QString corpo = texto(cte::teste::partesDaMensagem(sessoes[0].data).value(0).conteudo);
        EXPECT_TRUE(corpo.contains(QString::fromUtf8("Segue Anexo os arquivos XML(s) e PDF(s) do(s) CT-e(s) emitidos na Empresa CNPJ/RAZÃO "
                                                     "11.111.111/0001-91-TRANSPORTES DO TESTE LTDA, ref. Fatura ")
                                   + a + QStringLiteral(" a ") + b))
            << corpo.toStdString();

        QList<QPair<QString, QByteArray>> arquivos = cte::teste::anexosDaMensagem(sessoes[0].data);
        QTemporaryDir leitura(QStringLiteral("/tmp/remessa-banco-XXXXXX"));
        // Setting CV_REMESSA_MANTER to any non-empty value keeps the received files in the
        // temporary folder, so that they can be opened after a run.
        leitura.setAutoRemove(qEnvironmentVariableIsEmpty("CV_REMESSA_MANTER"));
        // The zip pass is unpacked into the same list of names and contents that the other pass
        // gets straight from the message, and both then go through one set of checks. The zip is
        // first written to disk because the readers take a path.
        if (compacta) {
            ASSERT_EQ(arquivos.size(), 1);
            EXPECT_EQ(arquivos[0].first, QStringLiteral("cte_faturas.zip"));
            const QString zip = leitura.filePath(QStringLiteral("recebido.zip"));
            QFile z(zip);
            ASSERT_TRUE(z.open(QIODevice::WriteOnly));
            z.write(arquivos[0].second);
            z.close();
            QList<QPair<QString, QByteArray>> doZip;
            for (const QString &e : office::entradasDoZip(zip))
                doZip.append({e, office::conteudoDoZip(zip, e)});
            arquivos = doZip;
        }
        QStringList nomes;
        for (const auto &arq : arquivos)
            nomes << arq.first;
        // Eight files: an XML and a DACTE for each of the two CT-es, one PDF for each of the two
        // invoices, the remittance and the spreadsheet. The list is compared whole, so the old
        // Remessa.Rem left in the bank's folder would show up as a ninth.
        QStringList esperados{chaveDe(n1) + QStringLiteral("-cte.xml"), chaveDe(n1) + QStringLiteral(".pdf"), chaveDe(n2) + QStringLiteral("-cte.xml"),
                              chaveDe(n2) + QStringLiteral(".pdf"),     QStringLiteral("Fatura_") + a + QStringLiteral(".pdf"),
                              QStringLiteral("Fatura_") + b + QStringLiteral(".pdf"), QStringLiteral("CB050307.REM"),
                              QStringLiteral("Planilha.xlsx")};
        // The replacement by index works only before the sort, while the .REM name is still at
        // position 6.
        if (!compacta)
            esperados[6] = QStringLiteral("CB050308.REM");   // the day's second file
        std::sort(esperados.begin(), esperados.end());
        std::sort(nomes.begin(), nomes.end());
        EXPECT_EQ(nomes, esperados);
        for (const auto &arq : arquivos) {
            SCOPED_TRACE(arq.first.toStdString());
            const QString caminho = leitura.filePath(arq.first);
            QFile out(caminho);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(arq.second);
            out.close();
            if (arq.first.endsWith(QLatin1String("-cte.xml")))
                EXPECT_TRUE(texto(arq.second).contains(QStringLiteral("<chCTe>") + arq.first.left(44) + QStringLiteral("</chCTe>")));
            else if (arq.first.endsWith(QLatin1String(".REM")))
                EXPECT_EQ(texto(arq.second).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).size(), 6);   // header, 4 titles, trailer
            else if (arq.first == QLatin1String("Planilha.xlsx")) {
                // Row 0 holds the titles, so rows 1 to 3 are the instalments of the first invoice
                // and row 4 is the single one of the second. Column 0 is the payer's document and
                // column 2 the invoice.
                const test::PlanilhaLida p = test::lePlanilha(caminho);
                ASSERT_EQ(p.linhas.size(), 5);
                EXPECT_EQ(p.linhas[0], titulosDaPlanilha());
                EXPECT_EQ(p.celula(1, 0), QLatin1String(PagadorValido));
                EXPECT_EQ(p.celula(1, 2), a);
                EXPECT_EQ(p.celula(4, 2), b);
            } else if (arq.first.startsWith(QLatin1String("Fatura_"))) {
                // The prefix Fatura_ has seven characters, so mid(7, 8) takes the invoice out of
                // the name: Fatura_00000301.pdf gives 00000301, which must be printed in that same
                // PDF.
                EXPECT_TRUE(test::textoDoPdf(caminho).contains(arq.first.mid(7, 8))) << test::textoDoPdf(caminho).toStdString();
            } else {
                // The access key at the start of the name decides which CT-e number has to be in
                // the text, so two DACTEs with swapped contents would fail.
                const QString dacte = test::textoDoPdf(caminho);
                EXPECT_TRUE(dacte.contains(arq.first.startsWith(chaveDe(n1)) ? n1 : n2)) << dacte.toStdString();
            }
        }
        // the zip is gone either way; the files stay only with "Manter"
        EXPECT_FALSE(QFile::exists(naInstalacao(QStringLiteral("Contador/cte_faturas.zip"))));
        EXPECT_EQ(QFile::exists(naInstalacao(QStringLiteral("Contador/")) + chaveDe(n1) + QStringLiteral("-cte.xml")), !compacta);
        EXPECT_EQ(QFile::exists(naInstalacao(QString::fromUtf8("CópiaDeFatura/Fatura_")) + a + QStringLiteral(".pdf")), !compacta);
        // the attachment list names each invoice once
        EXPECT_EQ(t->Memo_Anexos->toPlainText().count(QStringLiteral("Fatura_") + a), 1);
        // Settles the titles of this pass, so that they are no longer open when the next one
        // searches the same bearer.
        f->connection()->exec("Update CONTARECEBERDUPLICATA set SituacaoDaDuplicata='LIQUIDADA' where Portador='701'");
    }
}

// Failures: a bank without a folder sends nothing and says why; a DACTE that cannot be made is
// named and the rest goes; a refusal of the mail server keeps every file and shows no success.
TEST_F(RemessaBanco, failuresAreNamedAndNeverReportedAsSuccess)
{
    CV_REQUIRE_ENGINE();
    {
        // Each of the three blocks has its own server and screen, gone at the closing brace. The
        // order of declaration makes the screen go first and the server after it.
        net::test::FakeSmtpServer smtp;
        contaDaFilial(smtp);
        faturaComCTe("00000401", "704", 1, {QStringLiteral("701")});
        auto t = tela();
        noPortador(*t, "704");
        faixa(*t, "00000401", "00000401");
        t->Pesquisar();
        todasAsOpcoes(*t, true, false);
        mensagens.clear();
        t->GerarRemessa();
        EXPECT_FALSE(t->ultimoPacote.enviado);
        EXPECT_TRUE(mensagens.texts().last().startsWith(QString::fromUtf8("A Remessa não foi gerada, o e-mail para a Factoring não foi enviado:")))
            << mensagens.texts().join(u'|').toStdString();
        // The message must carry the bank's code, which tells the user which bank has no folder.
        EXPECT_TRUE(mensagens.texts().last().contains(QStringLiteral("033")));
        EXPECT_TRUE(smtp.sessions(1, 300).isEmpty());
    }
    {
        net::test::FakeSmtpServer smtp;
        contaDaFilial(smtp);
        faturaComCTe("00000501", "701", 1, {QStringLiteral("801"), QStringLiteral("802")});
        // a key that names no file is left out and named
        f->connection()->exec("Update CONHECIMENTO set DACTE='35X' where Conhecimento='000000802'");
        auto t = tela();
        noPortador(*t, "701");
        faixa(*t, "00000501", "00000501");
        t->Pesquisar();
        todasAsOpcoes(*t, false, true);
        // Without the invoice PDF and the spreadsheet the package can hold just XMLs, DACTEs and
        // the remittance, which keeps the list of attachments below short and exact.
        t->CheckBox_EnviaPdfFatura->setChecked(false);
        t->CheckBox_EnviaXls->setChecked(false);
        // The hook changes the package before it is put together. Here it makes every DACTE export
        // report failure, so it must be set before GerarRemessa.
        t->preparaPacote = [](PacoteDaFactoring &p) { p.exportaDacte = [](const QString &, const QString &, const QString &) { return false; }; };
        mensagens.clear();
        t->GerarRemessa();
        ASSERT_TRUE(t->ultimoPacote.enviado) << mensagens.texts().join(u'|').toStdString();
        const QString fim = mensagens.texts().last();
        EXPECT_NE(fim, QStringLiteral("e-mail enviado com sucesso..."));
        // The two failures are named differently: CT-e 801 has a usable key and is named by its
        // PDF, while 802 has no key to build a name from and is named by its number.
        EXPECT_TRUE(fim.contains(chaveDe(QStringLiteral("801")) + QStringLiteral(".pdf"))) << fim.toStdString();
        EXPECT_TRUE(fim.contains(QStringLiteral("CT-e 000000802"))) << fim.toStdString();
        QStringList nomes;
        for (const auto &a : cte::teste::anexosDaMensagem(smtp.sessions(1).value(0).data))
            nomes << a.first;
        // This list is not sorted, so the order counts too: the XML first and the remittance after
        // it. The counter is still 07 because the run that failed before belonged to account 704,
        // which has its own numbering.
        EXPECT_EQ(nomes, (QStringList{chaveDe(QStringLiteral("801")) + QStringLiteral("-cte.xml"), QStringLiteral("CB050307.REM")}));
        f->connection()->exec("Update CONTARECEBERDUPLICATA set SituacaoDaDuplicata='LIQUIDADA' where Portador='701'");
    }
    {
        // The server is given the factoring address as the recipient it turns down, so the package
        // is built in full and fails at the sending.
        net::test::FakeSmtpServer smtp{QLatin1String(Factoring)};
        contaDaFilial(smtp);
        faturaComCTe("00000601", "701", 1, {QStringLiteral("901")});
        auto t = tela();
        noPortador(*t, "701");
        faixa(*t, "00000601", "00000601");
        t->Pesquisar();
        todasAsOpcoes(*t, true, false);
        t->CheckBox_EnviaPdfFatura->setChecked(false);
        mensagens.clear();
        t->GerarRemessa();
        EXPECT_FALSE(t->ultimoPacote.enviado);
        EXPECT_FALSE(mensagens.texts().contains(QStringLiteral("e-mail enviado com sucesso...")));
        // The files stay although todasAsOpcoes left the keep box off: they are removed after a
        // successful sending, and here the zip and the XML would otherwise be lost without having
        // reached anyone.
        EXPECT_TRUE(QFile::exists(naInstalacao(QStringLiteral("Contador/cte_faturas.zip"))));
        EXPECT_TRUE(QFile::exists(naInstalacao(QStringLiteral("Contador/")) + chaveDe(QStringLiteral("901")) + QStringLiteral("-cte.xml")));
    }
}

// A search by issue period sends no e-mail: the XML box is hidden and unchecked.
TEST_F(RemessaBanco, aSearchByIssuePeriodWritesTheRemittanceAndSendsNothing)
{
    CV_REQUIRE_ENGINE();
    net::test::FakeSmtpServer smtp;
    contaDaFilial(smtp);
    faturaComCTe("00000701", "701", 2, {QStringLiteral("951")});
    auto t = tela();
    noPortador(*t, "701");
    // Ticked in invoice mode on purpose, so that the change to the issue mode has something to
    // clear.
    t->CheckBox_EnviaXml->setChecked(true);
    t->RadioButton_Emissao->setChecked(true);
    EXPECT_FALSE(t->CheckBox_EnviaXml->isChecked());
    EXPECT_FALSE(t->CheckBox_EnviaXml->isVisible());
    // A period of a single day, the issue date of the fixture's invoices, finds both instalments,
    // so both ends of the period are included.
    t->DateEdit_Inicial->setDate(QDate(2026, 12, 1));
    t->DateEdit_Final->setDate(QDate(2026, 12, 1));
    t->Pesquisar();
    ASSERT_EQ(t->ClientDataSet_Duplicatas->recordCount(), 2);
    t->GerarRemessa();
    EXPECT_TRUE(QFile::exists(naInstalacao(QStringLiteral("Bradesco/CB050307.REM"))));
    EXPECT_TRUE(smtp.sessions(1, 300).isEmpty());
    EXPECT_TRUE(t->ultimoPacote.anexos.isEmpty());
}

// The screen's statements prepare on the engine.
TEST_F(RemessaBanco, statementsPrepare)
{
    CV_REQUIRE_ENGINE();
    // The values are placeholders that need not match any row. An empty result is fine here; what
    // would fail is a column, a parameter or a piece of syntax that one of the two engines does
    // not accept.
    auto c = f->connection();
    EXPECT_NO_THROW(c->query(QLatin1String(consultas::PortadoresDaTransferencia)));
    EXPECT_NO_THROW(c->query(QLatin1String(consultas::CTesDaTransferencia),
                             {{"Empresa", "01"}, {"SerieDaFatura", "F01"}, {"Fatura1", "1"}, {"Fatura2", "2"}, {"Portador", "701"}}));
    EXPECT_NO_THROW(c->query(QLatin1String(consultas::PlanilhaDaTransferencia), {{"FaturaInicial", "1"}, {"FaturaFinal", "2"}, {"Empresa", "01"},
                                                                                 {"SerieDaFatura", "F01"}, {"Portador", "701"}}));
}
