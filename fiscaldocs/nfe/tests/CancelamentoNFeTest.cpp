// The cancellation files: a cancellation request or a cancellation event, as sent to the
// loopback tax authority, joined with its answer through the installation's templates.
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/UtilitariosMDFe.h"
#include "fiscaldocs/nfe/base/XmlDestinatarioNFe.h"
#include "fiscaldocs/nfe/tests/LoteNFeDeTeste.h"

#include "platform/os/InstallFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace cv::fiscal::nfe;
namespace sz = cv::test::sefaz;

namespace {

// The expected texts are compared whole, so a change of wording in the product breaks these tests
// on purpose.
const QString kNaoHomologadoNoTeste = QStringLiteral(u"Não se trata de cancelamento de NF-e homologado.");
const QString kChavesDiferentes = QStringLiteral(
    u"A chave do log de pedido de cancelamento não confere com a chave do log de retorno de cancelamento.");
// Raised when the key asked for does not match the request. kChavesDiferentes is for a request and
// an answer that do not match each other.
const QString kIdDiferente = QStringLiteral(u"ID informado não confere com a chave do log de pedido de cancelamento.");

// Gives each test its own home folder, fake authority and driver, so authorised keys and files do
// not carry over from one test to the next.
class CancelamentoNFeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(m_home.path()).mkpath(QStringLiteral("Log"));
        m_sefaz.setPendingQueries(0);
        cv::fiscal::InstalarArquivosDoCTe();
    }
    // Ends in a slash, as does pastaLog, because the tests append file names directly.
    // pastaTemplates does not, so its callers add the slash themselves.
    QString pastaXml() const { return QDir(m_home.path()).absolutePath() + QStringLiteral("/XML/"); }
    QString pastaLog() const { return QDir(m_home.path()).absolutePath() + QStringLiteral("/Log/"); }
    QString pastaTemplates(const char *versao) const
    {
        return QDir(cv::os::installFolder()).filePath(QStringLiteral("Templates/NFe/%1").arg(QLatin1String(versao)));
    }
    // The event sent and the authority's answer document.
    std::pair<QString, QString> cancelarPorEvento(const QString &chave)
    {
        // The authority has to know the invoice as authorised before the event arrives, otherwise
        // there would be nothing for it to cancel.
        m_sefaz.addAuthorisedNfe(chave, QStringLiteral("135140000000001"));
        const QString pedido = sz::nfeEvent(QStringLiteral("110111"), chave);
        cv::test::gravarEmXmlOut(QStringLiteral("evento_110111-%1.xml").arg(chave), pedido);
        const QString resposta = m_driver.post(cv::test::FakeSefaz::Service::NfeRecepcaoEvento, pedido, QStringLiteral("1.00"));
        // Keeps only the retEnvEvento element, without whatever the service wraps around it. This
        // is the form the builders are given.
        return {pedido, cv::fiscal::mdfe::PrimeiroElementoComoTexto(resposta, QStringLiteral("retEnvEvento"))};
    }
    // Turns a refusal into its text so that it can be compared with EXPECT_EQ. Only EfdException
    // is caught; any other exception escapes and fails the test.
    QString mensagem(const std::function<void()> &f) const
    {
        try {
            f();
        } catch (const EfdException &e) {
            return e.message();
        }
        // A visible marker, so that a call which should have been refused shows up as a mismatch
        // and not as an empty message.
        return QStringLiteral("(nothing)");
    }
    // Runs the product function with the fixture's folders and the state SP. With saida left empty
    // no file is asked for and only the text comes back.
    QString gerar(const QString &chave, const QString &pedido, const QString &resposta, const char *versao,
                  const QString &saida = {})
    {
        QString texto;
        GerarXmlCancelamento(chave, pedido, resposta, pastaLog(), pastaTemplates(versao), QStringLiteral("SP"), pastaXml(), saida,
                             texto);
        return texto;
    }
    void esperaValido(const QString &arquivo, const QString &esquema, const QString &elementoAssinado)
    {
        SCOPED_TRACE(arquivo.toStdString());
        cv::test::copiarParaXmlOut(arquivo);
        // The helper returns the schema errors as text, so the empty string means a valid
        // document, and a failure prints the errors themselves.
        EXPECT_EQ(cv::test::errosDeEsquemaNFe(cv::test::lerArquivoNFe(arquivo), esquema), QString());
        QString saida;
        // Checks the signature in the finished file against the test authority's certificate. It
        // would fail if joining the documents had altered the signed element. The element is named
        // together with its namespace.
        EXPECT_TRUE(cv::test::xmlsecVerifies(arquivo, sz::kNfe + QLatin1Char(':') + elementoAssinado, cv::test::testPki().caPem, &saida))
            << saida.toStdString();
    }

    cv::test::TemporaryHome m_home;
    cv::test::FakeSefaz m_sefaz;
    // Has to stay the last member: members are initialised in the order of declaration, and this
    // one takes m_sefaz and, through pastaXml and pastaLog, the path of m_home.
    cv::test::LoteNFeDeTeste m_driver{m_sefaz, pastaXml(), pastaLog()};
};

TEST_F(CancelamentoNFeTest, AnAcceptedCancellationEventJoinsTheEventAsSentWithItsAnswer)
{
    const QString chave = cv::test::chaveNFeNumero(QStringLiteral("2.00"), 501);
    const auto [pedido, resposta] = cancelarPorEvento(chave);
    // Reads the status from retEvento onwards, because the enclosing retEnvEvento has a cStat of
    // its own for the batch, which comes first.
    ASSERT_EQ(sz::tag(resposta.mid(resposta.indexOf(QStringLiteral("<retEvento"))), QStringLiteral("cStat")), "135") << resposta.toStdString();
    const QString arquivo = pastaXml() + chave + QStringLiteral("-caneve.xml");
    QString texto;
    // The answer is given an XML declaration and a line break in front, to show below that neither
    // reaches the joined text.
    ASSERT_NO_THROW(texto = gerar(chave, pedido, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n") + resposta, "vm40", arquivo));
    const QString evento = cv::fiscal::mdfe::PrimeiroElementoComoTexto(pedido, QStringLiteral("evento"));
    const QString modelo = cv::test::lerArquivoNFe(pastaTemplates("vm40") + QStringLiteral("/cancxmlevento_dest.xml"));
    // The text has to begin with the template up to its first %s, then the event exactly as sent,
    // and then the answer with nothing in between. An event written out again in another form
    // would not match.
    EXPECT_TRUE(texto.startsWith(modelo.left(modelo.indexOf(QStringLiteral("%s"))) + evento + QStringLiteral("<retEvento")))
        << texto.toStdString();
    // One declaration only, the template's. A second one inside the document would make it
    // malformed.
    EXPECT_EQ(texto.count(QStringLiteral("<?xml")), 1);
    EXPECT_FALSE(texto.contains(QStringLiteral("\r\n")));
    EXPECT_EQ(cv::test::lerArquivoNFe(arquivo), texto);
    esperaValido(arquivo, QStringLiteral("NFe_Evento_Canc_1.00/procEventoCancNFe_v1.00.xsd"), QStringLiteral("infEvento"));

    // An empty output file: the text, and nothing written.
    QFile::remove(arquivo);
    // This time the answer has no declaration in front, and the text is still the same.
    EXPECT_EQ(gerar(chave, pedido, resposta, "vm40"), texto);
    EXPECT_TRUE(QDir(pastaXml()).entryList(QDir::Files).isEmpty());
}

TEST_F(CancelamentoNFeTest, TheEventAndTheRequestAreCheckedKeyFirstThenStatus)
{
    const QString chave = cv::test::chaveNFeNumero(QStringLiteral("2.00"), 502);
    const auto [pedido, resposta] = cancelarPorEvento(chave);
    // Serves twice: as the wrong key in the event cases and as the invoice of the 2.00 request
    // further down.
    const QString outraChave = cv::test::chaveNFeNumero(QStringLiteral("2.00"), 599);
    const qsizetype ret = resposta.indexOf(QStringLiteral("<retEvento"));
    // Only the part from retEvento onwards is changed, so the batch status stays as the authority
    // sent it and the refusal lies in the event alone.
    const QString rejeitada = resposta.left(ret) + QString(resposta.mid(ret)).replace(QStringLiteral("<cStat>135</cStat>"), QStringLiteral("<cStat>573</cStat>"));
    QString segundo = pedido;
    // The Id is "ID", the event type, the key and a two-digit sequence. Changing 01 to 02 leaves
    // the key right and only the Id wrong.
    segundo.replace(QStringLiteral("Id=\"ID110111") + chave + QStringLiteral("01\""), QStringLiteral("Id=\"ID110111") + chave + QStringLiteral("02\""));
    // Stops the test if the replacement found nothing, since the case would then run with the
    // unchanged event.
    ASSERT_NE(segundo, pedido);

    // The 2.00 request, sent and answered.
    m_sefaz.addAuthorisedNfe(outraChave, QStringLiteral("135140000000002"));
    const QString pedidoCanc = sz::nfeCancellationRequest(outraChave);
    cv::test::gravarEmXmlOut(QStringLiteral("cancNFe-%1.xml").arg(outraChave), pedidoCanc);
    const QString respostaCanc = cv::fiscal::mdfe::PrimeiroElementoComoTexto(
        m_driver.post(cv::test::FakeSefaz::Service::NfeCancelamento, pedidoCanc, QStringLiteral("2.00")), QStringLiteral("retCancNFe"));
    ASSERT_EQ(sz::tag(respostaCanc, QStringLiteral("cStat")), "101") << respostaCanc.toStdString();

    struct Caso { const char *nome; QString chave, pedido, resposta, esperado; };
    // Two of the cases are wrong in both ways, with another key and a refused status. They expect
    // the message about the keys, which fixes the order of the checks. In "request for another
    // key" the request and the answer agree with each other, and only the key asked for differs.
    const Caso casos[] = {
        {"event refused", chave, pedido, rejeitada, kNaoHomologadoNoTeste},
        {"event of another key, refused", chave, pedido, QString(rejeitada).replace(chave, outraChave), kChavesDiferentes},
        {"event of sequence 02", chave, segundo, resposta, kIdDiferente},
        {"request refused", outraChave, pedidoCanc, QString(respostaCanc).replace(QStringLiteral("<cStat>101</cStat>"), QStringLiteral("<cStat>220</cStat>")),
         kNaoHomologadoNoTeste},
        {"request of another key, refused", outraChave, pedidoCanc,
         QString(respostaCanc).replace(outraChave, chave).replace(QStringLiteral("<cStat>101</cStat>"), QStringLiteral("<cStat>220</cStat>")),
         kChavesDiferentes},
        {"request for another key", chave, pedidoCanc, respostaCanc, kIdDiferente},
        {"empty request", chave, QString(), resposta, QStringLiteral(u"O log de pedido de cancelamento não pode ser vazio.")},
        {"request not XML", chave, QStringLiteral("<cancNFe>"), resposta,
         QStringLiteral(u"O log de pedido de cancelamento deve ser um Xml válido.")},
        {"answer of another kind", outraChave, pedidoCanc, resposta, QStringLiteral(u"O conteúdo do Log de Retorno de Cancelamento é inválido.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = pastaXml() + QStringLiteral("saida/x-can.xml");
        EXPECT_EQ(mensagem([&] { gerar(c.chave, c.pedido, c.resposta, "vm40", arquivo); }), c.esperado);
        // The refusal has to come before anything is written.
        EXPECT_FALSE(QFile::exists(arquivo));
    }

    // The request accepted: its file, in a folder created for it, valid for layout 2.00.
    const QString arquivo = pastaXml() + outraChave + QStringLiteral("-can.xml");
    ASSERT_NO_THROW(gerar(outraChave, pedidoCanc, respostaCanc, "vm40", arquivo));
    esperaValido(arquivo, QStringLiteral("NFe_2.00/procCancNFe_v2.00.xsd"), QStringLiteral("infCanc"));
    // A state without a template of its own uses the version's; a version without any raises.
    EXPECT_EQ(mensagem([&] { gerar(outraChave, pedidoCanc, respostaCanc, "vm50"); }),
              QStringLiteral(u"Arquivo de template não encontrado: %1").arg(pastaTemplates("vm50") + QStringLiteral("/SP/cancxml_dest.xml")));
}

TEST_F(CancelamentoNFeTest, TheBuildersRefuseWhatTheyCannotJoin)
{
    TfdNFeEventoXmlCancelamentoDestinatario evento;
    // The type is 110110 and not the cancellation's 110111, so the setter already refuses it.
    EXPECT_THROW(evento.SetLogPedido(QStringLiteral("<infEvento><tpEvento>110110</tpEvento></infEvento>")), EfdNFeNotaCanceladaDestinatario);
    EXPECT_THROW(evento.SetLogRetorno(QStringLiteral("<retEnvEvento/>")), EfdNFeNotaCanceladaDestinatario);
    const QString chave = cv::test::chaveNFeNumero(QStringLiteral("2.00"), 503);
    const auto [pedido, resposta] = cancelarPorEvento(chave);
    // The Id is set without the "ID" prefix that the attribute in the request carries.
    evento.SetIdEvento(QStringLiteral("110111") + chave + QStringLiteral("01"));
    evento.SetLogPedido(cv::fiscal::mdfe::PrimeiroElementoComoTexto(pedido, QStringLiteral("evento")));
    // The answer's retEvento in another namespace: its status reads, its markup is not found.
    QString foraDoEspaco = resposta;
    foraDoEspaco.replace(QStringLiteral("<retEvento versao=\"1.00\">"), QStringLiteral("<retEvento xmlns=\"urn:outro\" versao=\"1.00\">"));
    // Makes sure the namespace was really changed, for otherwise the next steps would test a good
    // answer.
    ASSERT_NE(foraDoEspaco, resposta);
    evento.SetLogRetorno(foraDoEspaco);
    // The setter took this answer, so the failure appears only when the pieces are joined. It also
    // comes before the complaint about the template, which is not set yet either.
    EXPECT_THROW(evento.Gerar(), EfdEventoRetException);
    // The same object recovers once the answer is replaced, and the template is then the only
    // thing left to miss.
    evento.SetLogRetorno(resposta);
    EXPECT_EQ(mensagem([&] { evento.Gerar(); }), QStringLiteral(u"O arquivo de template não foi configurado."));

    TfdNFeXmlCancelamentoDestinatario pedidoCanc;
    EXPECT_THROW(pedidoCanc.SetLogPedido(QStringLiteral("<cancNFe/>")), EfdNFeNotaCanceladaDestinatario);
    // An answer to a CT-e cancellation is refused by its root element.
    EXPECT_THROW(pedidoCanc.SetLogRetorno(QStringLiteral("<retCancCTe/>")), EfdNFeNotaCanceladaDestinatario);
}

}  // namespace
