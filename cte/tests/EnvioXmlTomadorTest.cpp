// The CT-e XML for the service takers through the in-process server and a loopback SMTP server:
// the takers and their printed authorised CT-e, marking, one message per taker with only its
// own CT-e, the growing sent list, and a refused message.
#include "appserver/db/Database.h"
#include "cte/EnvioXmlTomador.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "cte/tests/EnvioPorSmtp.h"
#include "platform/data/ClientDataSet.h"
#include "platform/net/tests/FakeSmtpServer.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Processa.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

const char *const kTomadorA = "61.000.000/0001-01";
const char *const kTomadorB = "62.000.000/0001-02";
const char *const kTomadorSemEmail = "63.000.000/0001-03";

// Puts three takers and five CT-e in the database, opens the window against the server and lets a
// test read back rows, messages and recorded status. The address given to the base class is the
// recipient the mail server refuses, so a test that wants both takers served has to replace the
// server first.
class EnvioXmlTomador : public teste::EnvioPorSmtp {
protected:
    EnvioXmlTomador() : EnvioPorSmtp(QStringLiteral("xml@beta.com.br")) {}
    void SetUp() override
    {
        EnvioPorSmtp::SetUp();
        shell::Config().Assunto = QStringLiteral("XML do CT-e");
        auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        // History and invoice rows go before the bills they belong to, so no detail row is left
        // without its bill and historicos counts from zero.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoHistoricoNova"));
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        for (const auto &[cnpj, razao, email] : {std::tuple{kTomadorA, "ALFA TOMADORA SA", "xml@alfa.com.br"},
                                                 std::tuple{kTomadorB, "BETA TOMADORA SA", "xml@beta.com.br"},
                                                 std::tuple{kTomadorSemEmail, "GAMA SEM EMAIL SA", ""}}) {
            db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES (:C, :R)"), {p("C", QLatin1String(cnpj)), p("R", QLatin1String(razao))});
            if (*email)
                db->exec(QStringLiteral("INSERT INTO CLIENTECONTATO (Cnpj, TipoDeContato, Contato, Nome) VALUES (:C, 'E-MAIL CTE', :E, 'X')"),
                         {p("C", QLatin1String(cnpj)), p("E", QLatin1String(email))});
        }
        contaDeEnvio(QStringLiteral("cte"));
        // Printed and "100" together are what the CT-e list asks for: 201, 203 and 205 pass, 202
        // fails on printing and 204 on status. So three takers are listed, and Alfa and Beta have
        // one CT-e each to send.
        conhecimento("000000000001", "00000201", kTomadorA, "100", "DOCUMENTO IMPRESSO");
        conhecimento("000000000002", "00000202", kTomadorA, "100", "AGUARDANDO IMPRESSAO");   // not printed: not sent
        conhecimento("000000000003", "00000203", kTomadorB, "100", "DOCUMENTO IMPRESSO");
        conhecimento("000000000004", "00000204", kTomadorB, "101", "DOCUMENTO IMPRESSO");     // cancelled: not a taker's CT-e here
        conhecimento("000000000005", "00000205", kTomadorSemEmail, "100", "DOCUMENTO IMPRESSO");
    }
    void TearDown() override
    {
        // The window goes before the base class takes down what it was opened on. Deleting a null
        // pointer does nothing, so a test that opened no window can end here too.
        delete tela;
        EnvioPorSmtp::TearDown();
    }
    // The number is joined to "3512CHAVE" to make the key, and the attachment is named after it:
    // "00000201" gives "3512CHAVE00000201-cte.xml". The bill is dated today because abre leaves
    // the search period as the window sets it. XMLTomadorEnviado starts at 'NAO', so a later "SIM"
    // comes from the sending.
    void conhecimento(const char *controle, const char *numero, const char *tomador, const char *codigo, const char *situacao)
    {
        auto p = [](const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; };
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjResponsavelPeloFrete, CifFob, SituacaoDaImpressaoDoCtrc, "
                                "CodigoDoErroCte, DACTE, XML_CTe, VersaoManualCTe, FreteTotal, DataDeEmissao, XMLTomadorEnviado) "
                                "VALUES ('01', :C, '01', '01', '02', 'UNI', :N, :T, 'CIF', :S, :E, :K, '<cteProc>x</cteProc>', 'vm200', "
                                "150, :D, 'NAO')"),
                 {p("C", QLatin1String(controle)), p("N", QLatin1String(numero)), p("T", QLatin1String(tomador)),
                  p("S", QLatin1String(situacao)), p("E", QLatin1String(codigo)), p("K", QStringLiteral("3512CHAVE") + QLatin1String(numero)),
                  data::Param{QStringLiteral("D"), QDateTime(QDate::currentDate(), QTime(11, 0)), data::FieldType::DateTime}});
    }
    TForm_EnvioXMLCTe *abre()
    {
        // The window has no parent and stays in tela until TearDown deletes it, so a test calls
        // this once; a second call would lose the first window.
        tela = new TForm_EnvioXMLCTe(operacional);
        tela->ComboBox_Filial->setCurrentIndex(tela->ComboBox_Filial->findText(QStringLiteral("01"), Qt::MatchStartsWith));
        // Turned off so that the CT-e travels as a plain .xml attachment, whose name the message
        // test looks for in the data received.
        tela->CheckBox_Compactar->setChecked(false);
        tela->Pesquisar();
        return tela;
    }
    // Moves to the taker's row.
    void vaiPara(const char *cnpj)
    {
        data::ClientDataSet &t = *tela->ClientDataSet_Tomador;
        // Record numbers run from 1 to recordCount, both included. The loop moves the dataset's
        // real cursor, so the row found is the one marca and alternaTomador then work on.
        for (int i = 1; i <= t.recordCount(); ++i) {
            t.setRecNo(i);
            if (t.fieldByName(QStringLiteral("CnpjResponsavelPeloFrete"))->asString().trimmed() == QLatin1String(cnpj)) {
                // Loads the CT-e list for the row just reached, so that numerosDoTomador does not
                // read the list of the taker before it.
                tela->carregaCTeDoTomador();
                return;
            }
        }
        ADD_FAILURE() << "no taker " << cnpj;
    }
    QStringList numerosDoTomador() { return numerosDaLista(*tela->ClientDataSet_CTe); }
    QString marca() { return tela->ClientDataSet_Tomador->fieldByName(QStringLiteral("Marcada"))->asString().trimmed(); }
    int historicos(const char *controle)
    {
        return db->scalar(QStringLiteral("Select Count(*) from ConhecimentoHistoricoNova where Controle=:C"),
                          {data::Param{QStringLiteral("C"), QLatin1String(controle)}})
            .toInt();
    }
    QString enviado(const char *controle) { return colunaDoConhecimento("XMLTomadorEnviado", controle); }

    TForm_EnvioXMLCTe *tela = nullptr;
};

} // namespace

// The takers of authorised CT-e with their address; below, only the printed authorised ones;
// a taker without an address can be neither marked nor taken by "Selecionar Tudo".
TEST_F(EnvioXmlTomador, listsPrintedAuthorisedCTeAndRefusesMarkingATakerWithoutAddress)
{
    abre();
    EXPECT_EQ(tela->ClientDataSet_Tomador->recordCount(), 3);
    vaiPara(kTomadorA);
    EXPECT_EQ(numerosDoTomador(), QStringList{QStringLiteral("00000201")});
    vaiPara(kTomadorB);
    EXPECT_EQ(numerosDoTomador(), QStringList{QStringLiteral("00000203")});

    vaiPara(kTomadorSemEmail);
    mensagens.clear();
    tela->alternaTomador();
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há um e-mail cadastrado pra este Tomador de Serviço...")});
    EXPECT_EQ(marca(), "NAO");
    tela->selecionaTudo(true);
    // Read without moving first, so this also needs selecionaTudo to leave the cursor on this
    // taker; had it ended on Alfa, the answer would be "SIM".
    EXPECT_EQ(marca(), "NAO");
    vaiPara(kTomadorA);
    EXPECT_EQ(marca(), "SIM");
}

// Two marked takers: two messages, each with only its own CT-e; the second status call carries
// the first taker's CT-e again (a second history line) and the second's.
TEST_F(EnvioXmlTomador, twoMarkedTakersGetTheirOwnMessageAndTheSentListGrows)
{
    // The server that refuses Beta is destroyed and one built without a refused address takes its
    // storage. The owner later destroys the new one as usual, so each object is destroyed once.
    smtp.~FakeSmtpServer();
    new (&smtp) net::test::FakeSmtpServer();
    // The new server has its own port, and the branch's settings still hold the old one, so the
    // row is changed before anything is sent.
    db->exec(QStringLiteral("UPDATE FILIAL SET Porta=:P WHERE Filial='01'"), {data::Param{QStringLiteral("P"), int(smtp.port())}});
    abre();
    tela->selecionaTudo(true);
    mensagens.clear();
    tela->Enviar();
    EXPECT_EQ(mensagens.texts(), QStringList{QStringLiteral("e-mail enviado com sucesso...")});
    const auto sessoes = smtp.sessions(2);
    ASSERT_EQ(sessoes.size(), 2);
    EXPECT_EQ(sessoes[0].recipients, QStringList{QStringLiteral("xml@alfa.com.br")});
    EXPECT_TRUE(sessoes[0].data.contains("filename=\"3512CHAVE00000201-cte.xml\""));
    EXPECT_FALSE(sessoes[0].data.contains("00000203-cte.xml"));
    EXPECT_EQ(sessoes[1].recipients, QStringList{QStringLiteral("xml@beta.com.br")});
    EXPECT_TRUE(sessoes[1].data.contains("filename=\"3512CHAVE00000203-cte.xml\""));
    EXPECT_FALSE(sessoes[1].data.contains("00000201-cte.xml"));
    EXPECT_EQ(enviado("000000000001"), "SIM");
    EXPECT_EQ(enviado("000000000003"), "SIM");
    // This CT-e belongs to Alfa, who did get a message: the mark follows the CT-e sent and not the
    // taker. The next one stays unsent because its taker could not be marked.
    EXPECT_EQ(enviado("000000000002"), "NAO");
    EXPECT_EQ(enviado("000000000005"), "NAO");
    EXPECT_EQ(historicos("000000000001"), 2);
    EXPECT_EQ(historicos("000000000003"), 1);
}

// The mail server refuses the second taker: the first stays recorded, the second is not, the
// refusal is shown and the wait window is closed.
TEST_F(EnvioXmlTomador, aRefusedMessageRecordsNothingForItsTakerAndClosesTheWaitWindow)
{
    abre();
    tela->selecionaTudo(true);
    mensagens.clear();
    tela->Enviar();
    EXPECT_EQ(shell::Form_Processa(), nullptr);
    ASSERT_EQ(mensagens.texts().size(), 1);
    // 550 is the SMTP reply for a refused mailbox, so the user is shown the mail server's own
    // answer.
    EXPECT_TRUE(mensagens.texts().first().contains(QStringLiteral("550"))) << mensagens.texts().first().toStdString();
    EXPECT_EQ(enviado("000000000001"), "SIM");
    EXPECT_EQ(enviado("000000000003"), "NAO");
}
