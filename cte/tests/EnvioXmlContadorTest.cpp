// The CT-e XML for the accountant through the in-process server and a loopback SMTP server: the
// search and its sent filter, the message with its zip or files, the cancelled and voided lists,
// a refused message that records nothing, and the files-only action.
#include "appserver/db/Database.h"
#include "cte/EnvioXmlContador.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "cte/tests/CTeDeTeste.h"
#include "cte/tests/EnvioPorSmtp.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/office/Zip.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Processa.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// Drives the accountant's screen through search, marking and sending, then checks the messages
// shown, the mail as the SMTP server received it and the sent mark stored for each bill. SetUp
// spreads seven bills over two branches so that the filters have rows to keep and rows to leave
// out. A test calls abre() first, then numerosListados() to fill the list, then marks the rows and
// starts the action; a new search refills the list, so marking comes after it. The mail's text is
// read by finding its text/plain part and decoding the base64 between the blank line and the next
// boundary.
QString corpoDoContador(const QByteArray &dados)
{
    const int texto = dados.indexOf("Content-Type: text/plain");
    const int corpo = dados.indexOf("\r\n\r\n", texto);
    // Base64 has no "-", so the first line starting with "--" after the blank line is the boundary
    // that ends the part. The 4 skips the blank line's own "\r\n\r\n".
    const int fim = dados.indexOf("\r\n--", corpo + 4);
    return QString::fromUtf8(QByteArray::fromBase64(dados.mid(corpo + 4, fim - corpo - 4).trimmed()));
}

class EnvioXmlContador : public teste::EnvioPorSmtp {
protected:
    // The server refuses this address only. The other tests write to a different one, so just the
    // test that stores this address for branch 02 meets a refusal.
    EnvioXmlContador() : EnvioPorSmtp(QStringLiteral("contador@recusado.com.br")) {}
    void SetUp() override
    {
        EnvioPorSmtp::SetUp();
        shell::TConfig &c = shell::Config();
        c.RazaoSocial = QStringLiteral("TRANSPORTES TESTE LTDA");
        c.Assunto = QStringLiteral(" XML dos CT-e ");
        // Bills already in the database would show up in the lists, which are compared whole, so
        // the tables are emptied before the seven rows go in.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoHistoricoNova"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES ('44.555.666/0001-72', 'INDUSTRIA REMETENTE SA')"));
        // The sending account belongs to branch 01 and the accountant's address to branch 02. With
        // the address of 01 set to NULL, a message can reach the accountant only if the screen
        // reads the chosen branch. The extra text starts with a comma because it is appended to
        // the SET list.
        contaDeEnvio(QStringLiteral("cte"), QStringLiteral(", EmailContador=NULL"));
        db->exec(QStringLiteral("UPDATE FILIAL SET EmailContador='contador@escritorio.com.br', Cnpj='11.222.333/0002-62' WHERE Filial='02'"));
        // No test sets a period, so the bills are dated today to fall within the one the screen
        // opens with.
        const QDate hoje = QDate::currentDate();
        // branch 02: two authorised (one already sent), one cancelled, one awaiting print, one voided;
        // branch 01: an authorised CT-e and a voided number that are not the chosen branch's
        conhecimento("02", "000000000001", "00000101", "100", "DOCUMENTO IMPRESSO", "NAO", hoje);
        conhecimento("02", "000000000002", "00000102", "100", "DOCUMENTO IMPRESSO", "SIM", hoje);
        // Code 101 is a cancelled CT-e: it is listed and sent like an authorised one, and also
        // named in the body. Code 102 is a voided number: it is never listed and appears only in
        // the body.
        conhecimento("02", "000000000003", "00000103", "101", "DOCUMENTO IMPRESSO", "NAO", hoje);
        conhecimento("02", "000000000004", "00000104", "100", "AGUARDANDO IMPRESSAO", "NAO", hoje);
        conhecimento("02", "000000000005", "00000105", "102", "DOCUMENTO IMPRESSO", "NAO", hoje);
        conhecimento("01", "000000000006", "00000106", "100", "DOCUMENTO IMPRESSO", "NAO", hoje);
        conhecimento("01", "000000000007", "00000107", "102", "DOCUMENTO IMPRESSO", "NAO", hoje);
    }
    void TearDown() override
    {
        // The screen works through the broker owned by the base fixture, so it goes before the
        // base is torn down. If a test stops before abre(), tela is still null and the delete does
        // nothing.
        delete tela;
        EnvioPorSmtp::TearDown();
    }
    void conhecimento(const char *filial, const char *controle, const char *numero, const char *codigo, const char *situacao,
                      const char *enviado, const QDate &emissao)
    {
        auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        // XML_CTeCancelada is filled for every bill, not just the cancelled one. A "_Cancelado"
        // file for 00000103 alone therefore shows that the error code decides, not the presence of
        // that XML.
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CifFob, SituacaoDaImpressaoDoCtrc, CodigoDoErroCte, "
                                "DACTE, XML_CTe, XML_CTeCancelada, VersaoManualCTe, FreteTotal, DataDeEmissao, XMLContadorEnviado) "
                                "VALUES (:F, :C, '01', '01', '02', 'UNI', :N, '44.555.666/0001-72', 'CIF', :S, :E, :K, :X, "
                                "'<procEventoCTe>cancelado</procEventoCTe>', 'vm200', 150, :D, :V)"),
                 {p("F", QLatin1String(filial)), p("C", QLatin1String(controle)), p("N", QLatin1String(numero)),
                  p("S", QLatin1String(situacao)), p("E", QLatin1String(codigo)),
                  p("K", teste::kChaveDeTeste.left(36) + QLatin1String(numero)), p("X", teste::cteAutorizadoDeTeste(QString())),
                  data::Param{QStringLiteral("D"), QDateTime(emissao, QTime(10, 30)), data::FieldType::DateTime},
                  p("V", QLatin1String(enviado))});
    }
    // The branch is found by the start of its text, as the item may hold more than the number.
    // trocaFilial() is called outright, so the branch's data is loaded whether or not a selection
    // made in code triggers it. The fixture keeps the pointer and deletes the screen.
    TForm_EnvioXMLCTeContador *abre()
    {
        tela = new TForm_EnvioXMLCTeContador(operacional);
        tela->ComboBox_Filial->setCurrentIndex(tela->ComboBox_Filial->findText(QStringLiteral("02"), Qt::MatchStartsWith));
        tela->trocaFilial();
        return tela;
    }
    // enviado is the index in the combo box: 0 lists what was sent, 1 what was not, 2 both. Each
    // call searches again.
    QStringList numerosListados(int enviado)
    {
        tela->ComboBox_Enviado->setCurrentIndex(enviado);
        tela->Pesquisar();
        return numerosDaLista(*tela->ClientDataSet_CTe);
    }
    // Reads the stored column, not the screen's list, so it shows what the server really recorded.
    QString enviado(const char *controle) { return colunaDoConhecimento("XMLContadorEnviado", controle, "02"); }

    TForm_EnvioXMLCTeContador *tela = nullptr;
};

} // namespace

// "Não" hides what was already sent, "Sim" shows only that, "Todos" both; rows awaiting print,
// voided numbers and other branches never appear; a send takes its rows out of "Não".
TEST_F(EnvioXmlContador, theSentFilterListsTheChosenBranchsPrintedCTeAndASendMovesThem)
{
    abre();
    EXPECT_EQ(tela->emailDoContador(), QStringLiteral("contador@escritorio.com.br"));
    EXPECT_EQ(numerosListados(1), (QStringList{QStringLiteral("00000101"), QStringLiteral("00000103")}));
    EXPECT_EQ(numerosListados(0), (QStringList{QStringLiteral("00000102")}));
    EXPECT_EQ(numerosListados(2), (QStringList{QStringLiteral("00000101"), QStringLiteral("00000102"), QStringLiteral("00000103")}));

    // The last search listed sent rows too. Going back to the unsent ones keeps 00000102 out of
    // the marking that follows.
    numerosListados(1);
    tela->selecionaTudo(true);
    // Dropping earlier messages makes the first text the one shown by this send.
    mensagens.clear();
    tela->Enviar();
    EXPECT_EQ(mensagens.texts().value(0), QStringLiteral("e-mail enviado com sucesso...")) << mensagens.texts().join(u'|').toStdString();
    // The list is empty because the search reads the stored marks again: both its rows are now
    // "SIM".
    EXPECT_EQ(numerosListados(1), QStringList());
    EXPECT_EQ(enviado("000000000001"), "SIM");
    EXPECT_EQ(enviado("000000000003"), "SIM");
    EXPECT_EQ(enviado("000000000004"), "NAO");   // awaiting print: never listed, never marked
}

// Compacted: one attachment "cte.zip" with the XMLs (two for the cancelled CT-e) and the PDFs;
// the cancelled line and the chosen branch's voided number in the body; the files deleted after.
// Not compacted: one attachment per file.
TEST_F(EnvioXmlContador, theMessageCarriesTheZipOrTheFilesAndTheCancelledAndVoidedLists)
{
    abre();
    // Compaction is left as the screen opens, and the single "cte.zip" below shows that it is on
    // by default.
    tela->CheckBox_EnviaPdf->setChecked(true);
    numerosListados(1);
    tela->selecionaTudo(true);
    tela->Enviar();
    ASSERT_EQ(smtp.sessions(1).size(), 1) << mensagens.texts().join(u'|').toStdString();
    const net::test::SmtpSession s = smtp.sessions(1).first();
    EXPECT_EQ(s.recipients, QStringList{QStringLiteral("contador@escritorio.com.br")});
    const auto anexos = teste::anexosDaMensagem(s.data);
    ASSERT_EQ(anexos.size(), 1);
    EXPECT_EQ(anexos[0].first, QStringLiteral("cte.zip"));
    QTemporaryDir d;
    const QString zip = d.filePath(QStringLiteral("cte.zip"));
    {
        // entradasDoZip reads from a path, so the attachment is written to disk. The inner block
        // closes the file, so its bytes are flushed before it is read.
        QFile z(zip);
        ASSERT_TRUE(z.open(QIODevice::WriteOnly));
        z.write(anexos[0].second);
    }
    const QString k1 = teste::kChaveDeTeste.left(36) + QStringLiteral("00000101"), k3 = teste::kChaveDeTeste.left(36) + QStringLiteral("00000103");
    // The entries follow the list bill by bill: XML, then the cancellation XML if there is one,
    // then the PDF. 00000101 gives two and 00000103 three, five in all.
    EXPECT_EQ(office::entradasDoZip(zip),
              (QStringList{k1 + QStringLiteral("-cte.xml"), QStringLiteral("CT-e_00000101.pdf"), k3 + QStringLiteral("-cte.xml"),
                           k3 + QStringLiteral("_Cancelado-cte.xml"), QStringLiteral("CT-e_00000103.pdf")}));
    const QStringList corpo = corpoDoContador(s.data).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(corpo.value(0).startsWith(QStringLiteral("Segue Anexo os arquivos XML(s) e PDF(s) do(s) CT-e(s) emitidos na Empresa "
                                                         "CNPJ/RAZAO 11.222.333/0002-62-TRANSPORTES TESTE LTDA, no periodo de ")));
    const int cancelados = int(corpo.indexOf(QStringLiteral("LISTAGEM DE CTe CANCELADO")));
    // indexOf gives -1 for a missing title and 0 would be the opening sentence, so a real title is
    // above 0. This has to stop the test, because the next lines count from it.
    ASSERT_GT(cancelados, 0);
    // The underline is as long as the title: "LISTAGEM DE CTe CANCELADO" has 25 characters.
    EXPECT_EQ(corpo.value(cancelados + 1), QString(25, u'='));
    EXPECT_TRUE(corpo.value(cancelados + 2).startsWith(QStringLiteral("CT-e -> 00000103 - de ")));
    const int inutilizados = int(corpo.indexOf(QStringLiteral("LISTAGEM DE CTe INUTILIZADO")));
    ASSERT_GT(inutilizados, cancelados);
    // Skipping the title and its underline leaves the rest of the body, so the voided number must
    // be both the only entry and the last line.
    EXPECT_EQ(corpo.mid(inutilizados + 2), QStringList{QStringLiteral("CT-e -> 00000105")});   // not branch 01's 00000107
    const QDir contador(QDir(os::installFolder()).filePath(QStringLiteral("Contador")));
    EXPECT_FALSE(contador.exists(QStringLiteral("cte.zip")));
    EXPECT_FALSE(contador.exists(k1 + QStringLiteral("-cte.xml")));

    // again, without compaction, for the rows already sent
    tela->CheckBox_Compactar->setChecked(false);
    tela->CheckBox_EnviaPdf->setChecked(false);
    // The first send marked 00000101 and 00000103, so the sent filter now gives three bills. They
    // make four files, since the cancelled one has two XMLs.
    numerosListados(0);
    tela->selecionaTudo(true);
    tela->Enviar();
    ASSERT_EQ(smtp.sessions(2).size(), 2);
    QStringList nomes;
    // The server keeps its earlier sessions, so the second message is at index 1.
    for (const auto &a : teste::anexosDaMensagem(smtp.sessions(2).at(1).data))
        nomes << a.first;
    EXPECT_EQ(nomes, (QStringList{k1 + QStringLiteral("-cte.xml"), teste::kChaveDeTeste.left(36) + QStringLiteral("00000102-cte.xml"),
                                  k3 + QStringLiteral("-cte.xml"), k3 + QStringLiteral("_Cancelado-cte.xml")}));
}

// A refused message records nothing, closes the wait window and shows the server's words.
TEST_F(EnvioXmlContador, aRefusedMessageRecordsNothingAndClosesTheWaitWindow)
{
    // Must come before abre(), which loads the branch's address into the screen.
    db->exec(QStringLiteral("UPDATE FILIAL SET EmailContador='contador@recusado.com.br' WHERE Filial='02'"));
    abre();
    numerosListados(1);
    tela->selecionaTudo(true);
    mensagens.clear();
    tela->Enviar();
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    // Exactly one message: the failure is shown and no success text follows it. The size is
    // checked first because first() needs an element.
    ASSERT_EQ(mensagens.texts().size(), 1);
    // 550 is the SMTP reply for a refused mailbox.
    EXPECT_TRUE(mensagens.texts().first().contains(QStringLiteral("550"))) << mensagens.texts().first().toStdString();
    EXPECT_EQ(enviado("000000000001"), "NAO");
    EXPECT_EQ(enviado("000000000003"), "NAO");
}

// Files only: "No" keeps what the folder held, the marked rows' files are written, nothing is
// e-mailed or recorded; "Yes" clears the folder's files first.
TEST_F(EnvioXmlContador, filesOnlyWritesTheFilesKeepsOldOnesOnNoAndRecordsNothing)
{
    abre();
    const QDir contador(QDir(os::installFolder()).filePath(QStringLiteral("Contador")));
    // The folder may not exist yet, as no action has run in this test.
    ASSERT_TRUE(QDir().mkpath(contador.path()));
    {
        // The block closes the file, so the old content is on disk and no handle is open when the
        // action runs.
        QFile velho(contador.filePath(QStringLiteral("antigo.xml")));
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        velho.write("<velho/>");
    }
    numerosListados(1);
    tela->selecionaTudo(true);
    mensagens.clear();
    // The question comes up inside ApenasGerarXml(), so the answer has to be set beforehand.
    mensagens.answerNo();
    tela->ApenasGerarXml();
    const QString k1 = teste::kChaveDeTeste.left(36) + QStringLiteral("00000101");
    EXPECT_TRUE(contador.exists(QStringLiteral("antigo.xml")));
    QFile xml(contador.filePath(k1 + QStringLiteral("-cte.xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    // The file is the stored XML in UTF-8 plus a closing line break, which a byte comparison must
    // include.
    EXPECT_EQ(xml.readAll(), (teste::cteAutorizadoDeTeste(QString()) + QStringLiteral("\r\n")).toUtf8());
    EXPECT_TRUE(contador.exists(teste::kChaveDeTeste.left(36) + QStringLiteral("00000103_Cancelado-cte.xml")));
    EXPECT_EQ(mensagens.texts().last(), QStringLiteral("Os Arquivos foram gerados na pasta ") + QDir::toNativeSeparators(contador.path()));
    EXPECT_EQ(smtp.sessions(1, 200).size(), 0);
    EXPECT_EQ(enviado("000000000001"), "NAO");

    // "Yes" comes second because it removes the old file that the "No" run has to find. The rows
    // are still marked from before, so the XML is written again after the folder is cleared.
    mensagens.answerYes();
    tela->ApenasGerarXml();
    EXPECT_FALSE(contador.exists(QStringLiteral("antigo.xml")));
    EXPECT_TRUE(contador.exists(k1 + QStringLiteral("-cte.xml")));
}
