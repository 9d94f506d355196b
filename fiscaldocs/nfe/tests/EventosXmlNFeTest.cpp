// The event routines of the NF-e events component and the event's recipient file, with
// events sent to the loopback tax authority.
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/UtilitariosMDFe.h"
#include "fiscaldocs/nfe/events/EventosXmlNFe.h"
#include "fiscaldocs/nfe/tests/LoteNFeDeTeste.h"

#include "platform/os/InstallFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace cv::fiscal::nfe;
namespace sz = cv::test::sefaz;

namespace {

// The three events differ on purpose: the third sits in another namespace and has no tpEvento, so
// a search tied to the NF-e namespace would count two. The declaration, line breaks and
// indentation are there for the root element check to cut away or keep.
QString tresEventos()
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">\n"
                          "  <idLote>1</idLote>\n"
                          "  <evento><infEvento Id=\"ID1\"><tpEvento>110110</tpEvento></infEvento></evento>\n"
                          "  <evento><infEvento Id=\"ID2\"><tpEvento>110110</tpEvento></infEvento></evento>\n"
                          "  <evento xmlns=\"urn:outro\"><infEvento Id=\"ID3\"/></evento>\n"
                          "</envEvento>\n");
}

class EventosXmlNFeTest : public ::testing::Test
{
protected:
    // The folders are made before any test runs because the tests and WriteLog put files straight
    // into them.
    void SetUp() override
    {
        QDir(m_home.path()).mkpath(QStringLiteral("Log"));
        QDir(m_home.path()).mkpath(QStringLiteral("XML"));
        cv::fiscal::InstalarArquivosDoCTe();
    }
    // Both folder paths end in a slash, and callers rely on it: they append a file name with no
    // separator of their own.
    QString pastaXml() const { return QDir(m_home.path()).absolutePath() + QStringLiteral("/XML/"); }
    QString pastaLog() const { return QDir(m_home.path()).absolutePath() + QStringLiteral("/Log/"); }
    // The batch sent and the answer, for an NF-e the authority holds as authorised.
    std::pair<QString, QString> enviarEvento(const QString &tipo, const QString &chave)
    {
        // The key is registered before the post, since the event refers to an NF-e the authority
        // must already hold.
        m_sefaz.addAuthorisedNfe(chave, QStringLiteral("135140000000001"));
        const QString pedido = sz::nfeEvent(tipo, chave);
        cv::test::gravarEmXmlOut(QStringLiteral("evento_%1-%2.xml").arg(tipo, chave), pedido);
        return {pedido, m_driver.post(cv::test::FakeSefaz::Service::NfeRecepcaoEvento, pedido, QStringLiteral("1.00"))};
    }
    // Each argument goes through LerLogEvento, so it may be a bare file name in the log folder or
    // the XML itself; the tests use both forms. A log that cannot be read therefore raises here,
    // before Gerar is called.
    TfdEventosXmlDestinatario destinatario(const QString &envio, const QString &retorno)
    {
        TfdEventosXmlDestinatario d;
        d.SetModelo(cv::test::lerArquivoNFe(
            QDir(cv::os::installFolder()).filePath(QStringLiteral("Templates/NFe/Eventos/vm40/envioxml_dest.xml"))));
        d.SetDiretorioLog(pastaLog());
        d.SetDiretorioXmlDestinatario(pastaXml());
        d.SetLogEnvio(TfdEventosXMLLogs::LerLogEvento(envio, pastaLog()));
        d.SetLogRetorno(TfdEventosXMLLogs::LerLogEvento(retorno, pastaLog()));
        // The handler adds two entries for one file, the path and then the text, so the list shows
        // both how often it ran and with what. It captures the fixture, so the returned object
        // must not outlive the test.
        d.SetOnArquivoGerado([this](const QString &arquivo, const QString &texto) { m_gerados << arquivo << texto; });
        return d;
    }

    cv::test::TemporaryHome m_home;
    cv::test::FakeSefaz m_sefaz;
    // Declared after the home and the authority because members are built in declaration order:
    // the folder paths come from m_home and the driver is handed m_sefaz.
    cv::test::LoteNFeDeTeste m_driver{m_sefaz, pastaXml(), pastaLog()};
    QStringList m_gerados;
};

TEST_F(EventosXmlNFeTest, CountingCuttingAndTheRootElement)
{
    const QString lote = tresEventos();
    TfdEventosXMLUtils utils;
    EXPECT_EQ(TfdEventosXMLUtils::ContaEventos(lote), 3);   // any namespace
    // The position counts from zero: 1 gives the event with ID2, and 3, one past the last of
    // three, gives an empty string instead of raising.
    EXPECT_TRUE(utils.EventoDoLote(1, lote).contains(QStringLiteral("Id=\"ID2\"")));
    EXPECT_EQ(utils.EventoDoLote(3, lote), QString());
    // Text that does not parse counts as no events and yields an empty cut; neither routine raises
    // for it.
    EXPECT_EQ(TfdEventosXMLUtils::ContaEventos(QStringLiteral("<envEvento><infEvento>")), 0);
    EXPECT_EQ(utils.EventoDoLote(0, QStringLiteral("<envEvento><infEvento>")), QString());
    EXPECT_EQ(TfdEventosXMLUtils::ValorDaTagEvento(QStringLiteral("tpEvento"), lote), "110110");

    // The root comes back without the declaration before it or the line break after it, so the
    // text starts and ends exactly at the envEvento tags.
    const QString raiz = TfdEventosXMLUtils::ElementoRaiz(lote);
    EXPECT_TRUE(raiz.startsWith(QStringLiteral("<envEvento"))) << raiz.toStdString();
    EXPECT_TRUE(raiz.endsWith(QStringLiteral("</envEvento>"))) << raiz.toStdString();
    EXPECT_EQ(TfdEventosXMLUtils::ElementoRaiz(QStringLiteral("<a>")), QString());

    // A mask must match in length and at each position. The date alone has 19 characters, like its
    // mask, while the zone brings it to 25 and it fails. In the last two rows only the third
    // character differs: under the mask's @ a C passes and a literal @ does not, while & takes the
    // letters at both ends.
    struct Caso { const char *texto, *mascara; bool confere; };
    const Caso casos[] = {
        {"2014-05-20T10:30:00", "####-##-##T##:##:##", true},
        {"2014-05-20T10:30:00-03:00", "####-##-##T##:##:##", false},   // the zone makes it longer
        {"2014-05-20 10:30:00", "####-##-##T##:##:##", false},
        {"aB@x", "&@@&", false},
        {"aBCx", "&@@&", true},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TfdEventosXMLUtils::ConfereMascara(QString::fromUtf8(c.texto), QString::fromUtf8(c.mascara)), c.confere) << c.texto;
}

TEST_F(EventosXmlNFeTest, TemplatesAndLogsAreReadFromTheInstallation)
{
    const QString modelo = QDir(m_home.path()).filePath(QStringLiteral("Log/modelo.xml"));
    QFile f(modelo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral(u"<xJust>Operação não realizada</xJust>").toUtf8());
    // Closing flushes the buffered text to disk; without it the read on the next line could find
    // an empty file.
    f.close();
    // The path is relative and resolved against the installation folder. Accents are folded to
    // plain letters on loading, so "Operação não" becomes "Operacao nao".
    EXPECT_EQ(TfdEventosXMLUtils::CarregarArquivo(QStringLiteral("Log/modelo.xml")), QStringLiteral("<xJust>Operacao nao realizada</xJust>"));
    try {
        TfdEventosXMLUtils::CarregarArquivo(QStringLiteral("Log/nenhum.xml"));
        // Reached only when nothing was raised. An exception of another class passes the handler
        // below and fails the test by itself.
        ADD_FAILURE();
    } catch (const EfdTemplateNotFoundException &e) {
        EXPECT_EQ(e.message(), QStringLiteral(u"Arquivo de template não encontrado: %1")
                                   .arg(QDir(cv::os::installFolder()).filePath(QStringLiteral("Log/nenhum.xml"))));
    }
    // A full path is needed here, as the message repeats the name exactly as it was given.
    const QString ausente = pastaLog() + QStringLiteral("nao-existe-ret.xml");
    try {
        TfdEventosXMLLogs::LerLogEvento(ausente, pastaLog());
        ADD_FAILURE();
    } catch (const EfdEventoLogNotFoundException &e) {
        EXPECT_EQ(e.message(), QStringLiteral(u"Arquivo de Log %1 não existe.").arg(ausente));
    }
    // No step of this test writes this file itself; it appears as a side effect of the exceptions
    // raised above.
    EXPECT_TRUE(QFile::exists(QDir(m_home.path()).filePath(QStringLiteral("nfeeventos_exception.log"))));
    // The first event is returned as it stands in the batch, with no namespace declaration added,
    // though it inherits one from envEvento. A batch without events gives an empty string, not an
    // exception.
    EXPECT_EQ(TfdEventosXMLLogs::EventoDoLog(tresEventos(), pastaLog()),
              QStringLiteral("<evento><infEvento Id=\"ID1\"><tpEvento>110110</tpEvento></infEvento></evento>"));
    EXPECT_EQ(TfdEventosXMLLogs::EventoDoLog(QStringLiteral("<envEvento/>"), pastaLog()), QString());
}

TEST_F(EventosXmlNFeTest, TheEventFileJoinsTheFirstEventSentWithTheAnswer)
{
    const QString chave = cv::test::chaveNFeNumero(QStringLiteral("2.00"), 601);
    const auto [pedido, resposta] = enviarEvento(QStringLiteral("110110"), chave);
    // WriteLog returns where it wrote the log. Only the file name is passed on below, so
    // LerLogEvento has to find it in the log folder.
    const QString logEnvio = m_driver.utilitarios().WriteLog(pedido, QStringLiteral("cce-env"), chave, {}, pastaLog());
    const QString logRetorno = m_driver.utilitarios().WriteLog(resposta, QStringLiteral("cce-ret"), chave, {}, pastaLog());

    // Named by another identifier: the first event of the log all the same.
    TfdEventosXmlDestinatario d = destinatario(QFileInfo(logEnvio).fileName(), QFileInfo(logRetorno).fileName());
    // The identifier starts with 110111 while the event sent is of type 110110, so a lookup by
    // identifier would find nothing.
    d.SetIdEvento(QStringLiteral("110111") + chave + QStringLiteral("01"));
    const QString arquivo = pastaXml() + chave + QStringLiteral("-cce.xml");
    d.SetArquivoDestino(arquivo);
    QString texto;
    ASSERT_NO_THROW(d.Gerar(texto));
    // The event must appear in the joined text character for character as it was sent, because it
    // carries a signature.
    EXPECT_TRUE(texto.contains(cv::fiscal::mdfe::PrimeiroElementoComoTexto(pedido, QStringLiteral("evento"))));
    EXPECT_TRUE(texto.contains(QStringLiteral("<xEvento>Carta de Correcao registrada</xEvento>")));
    // One call of the handler is expected, with the destination as set and the same text that
    // Gerar hands back.
    EXPECT_EQ(m_gerados, (QStringList{arquivo, texto}));
    cv::test::copiarParaXmlOut(arquivo);
    // The file is read back from disk for this check, so it covers what was written and not just
    // the string in memory.
    EXPECT_EQ(cv::test::errosDeEsquemaNFe(cv::test::lerArquivoNFe(arquivo), QStringLiteral("NFe_Evento_CCe_1.00/procCCeNFe_v1.00.xsd")),
              QString());
    // The signature is checked in the final file: a change to the signed infEvento made while
    // joining would break its digest.
    QString saida;
    EXPECT_TRUE(cv::test::xmlsecVerifies(arquivo, sz::kNfe + QStringLiteral(":infEvento"), cv::test::testPki().caPem, &saida))
        << saida.toStdString();

    // An answer without retEvento still builds the text; no file named, none written.
    m_gerados.clear();
    // The request itself is passed in place of a log name, and no destination is set.
    TfdEventosXmlDestinatario semResposta = destinatario(pedido, QStringLiteral("<retEnvEvento/>"));
    QString semRet;
    ASSERT_NO_THROW(semResposta.Gerar(semRet));
    // procEventoNFe closes right after the event, so nothing is put in the place of the absent
    // answer.
    EXPECT_TRUE(semRet.contains(QStringLiteral("</evento></procEventoNFe>"))) << semRet.toStdString();
    EXPECT_TRUE(m_gerados.isEmpty());
    // The folder still holds just the file from the first part, which shows that the second Gerar
    // wrote nothing under any name.
    EXPECT_EQ(QDir(pastaXml()).entryList(QDir::Files), QStringList{QFileInfo(arquivo).fileName()});

    // No event in the log.
    TfdEventosXmlDestinatario semEvento = destinatario(QStringLiteral("<envEvento/>"), resposta);
    semEvento.SetIdEvento(QStringLiteral("110110") + chave + QStringLiteral("01"));
    try {
        semEvento.Gerar(semRet);
        ADD_FAILURE();
    } catch (const EfdEventoXmlDestinatario &e) {
        // The message carries the identifier set above and the whole log text followed by a blank.
        EXPECT_EQ(e.message(), QStringLiteral(u"Evento Id: %1 não encontrada no Log : <envEvento/> ").arg(semEvento.IdEvento()));
    }
}

}  // namespace
