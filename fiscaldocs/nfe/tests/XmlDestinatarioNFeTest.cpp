// The recipient files of NF-e batches exchanged with the loopback tax authority over HTTPS,
// for the layouts 1.10, 2.00 and 3.10: which files are written, which index files go, and
// that every file validates against its layout's procNFe schema and its signature verifies.
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/nfe/base/XmlDestinatarioNFe.h"
#include "fiscaldocs/nfe/tests/LoteNFeDeTeste.h"

#include "platform/os/InstallFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace cv::fiscal::nfe;
using cv::test::LoteNFeDeTeste;

namespace {

// One row drives a whole pass of a layout loop: versao goes into the keys and the signed
// documents, pasta picks the template folder and esquema is the schema the written file must
// satisfy.
struct LayoutNFe
{
    const char *versao, *pasta, *esquema;
};
// Row order matters: AnInfNFeWithVersaoBeforeIdIsKeptAsSent derives its document numbers from a
// row's position in this array.
const LayoutNFe kLayoutsNFe[] = {
    {"1.10", "vm30", "NFe_1.10/procNFe_v1.10.xsd"},
    {"2.00", "vm40", "NFe_2.00/procNFe_v2.00.xsd"},
    {"3.10", "vm50", "NFe_3.10/procNFe_v3.10.xsd"},
};

class XmlDestinatarioNFeTest : public ::testing::Test
{
protected:
    // The XML and Log folders have to exist before a test sends or writes anything. With no
    // pending answers asked of the authority, the first receipt query already returns the
    // processed batch instead of "in process".
    void SetUp() override
    {
        QDir(m_home.path()).mkpath(QStringLiteral("XML"));
        QDir(m_home.path()).mkpath(QStringLiteral("Log"));
        m_sefaz.setPendingQueries(0);
        cv::fiscal::InstalarArquivosDoCTe();
    }
    // The trailing slash is part of the contract: the tests append a bare file name to this value.
    QString pastaXml() const { return QDir(m_home.path()).absolutePath() + QStringLiteral("/XML/"); }
    QString pastaLog() const { return QDir(m_home.path()).absolutePath() + QStringLiteral("/Log/"); }
    // The installation's own template, as laid from the program's resources.
    QString modelo(const char *pasta) const
    {
        return cv::test::lerArquivoNFe(
            QDir(cv::os::installFolder()).filePath(QStringLiteral("Templates/NFe/%1/envioxml_dest.xml").arg(QLatin1String(pasta))));
    }
    // The callback appends to m_gerados, so that list holds the files in the order they were
    // written. All objects made in one test share it, which is why the tests clear it between
    // runs. The callback captures the fixture, so the object must not outlive the test.
    TfdNFeXmlDestinatario destinatario(const char *pasta)
    {
        TfdNFeXmlDestinatario d;
        d.SetModelo(modelo(pasta));
        d.SetDiretorioXmlDestinatario(pastaXml());
        d.SetDiretorioLog(pastaLog());
        d.SetOnArquivoGerado([this](const QString &arquivo) { m_gerados << arquivo; });
        return d;
    }
    // Checks one written file in three ways: against the layout's schema, by its signature, and by
    // its ending, which must be the closing nfeProc tag followed by CR LF.
    void esperaValidoEVerificado(const QString &arquivo, const char *esquema)
    {
        SCOPED_TRACE(arquivo.toStdString());
        cv::test::copiarParaXmlOut(arquivo);
        const QString texto = cv::test::lerArquivoNFe(arquivo);
        EXPECT_EQ(cv::test::errosDeEsquemaNFe(texto, QString::fromLatin1(esquema)), QString());
        QString saida;
        EXPECT_TRUE(cv::test::nfeVerificaNoArquivo(arquivo, &saida)) << saida.toStdString();
        EXPECT_TRUE(texto.endsWith(QStringLiteral("</nfeProc>\r\n")));
    }
    bool existe(const QString &nome) const { return QFile::exists(pastaXml() + nome); }

    // Declaration order matters here: m_driver is initialised from m_sefaz and from pastaXml(),
    // which reads m_home, so both must be constructed before it.
    cv::test::TemporaryHome m_home;
    cv::test::FakeSefaz m_sefaz;
    LoteNFeDeTeste m_driver{m_sefaz, pastaXml(), pastaLog()};
    QStringList m_gerados;
};

TEST_F(XmlDestinatarioNFeTest, AReceiptWritesTheAuthorisedThenTheDeniedAndConsumesTheIndexFiles)
{
    // Runs on across the layouts, giving numbers 701 to 709, so no key is sent twice; a key
    // already authorised would come back as a duplicate instead.
    int base = 700;
    for (const LayoutNFe &l : kLayoutsNFe) {
        const QString versao = QString::fromLatin1(l.versao);
        SCOPED_TRACE(versao.toStdString());
        const QString k1 = cv::test::chaveNFeNumero(versao, ++base), k2 = cv::test::chaveNFeNumero(versao, ++base),
                      k3 = cv::test::chaveNFeNumero(versao, ++base);
        // The denial has to be in place before the batch goes out, because the authority decides
        // each document's fate when the receipt is processed.
        m_sefaz.setNfeDenial(k1, 301);   // denied, though first in the batch
        const QStringList assinadas{m_driver.assinar(versao, k1), m_driver.assinar(versao, k2), m_driver.assinar(versao, k3)};
        const LoteNFeDeTeste::Lote lote = m_driver.enviar(versao, assinadas, {k1, k2, k3});

        m_gerados.clear();
        TfdNFeXmlDestinatario d = destinatario(l.pasta);
        d.SetLogConsultaRecibo(lote.logRecibo);
        ASSERT_NO_THROW(d.Gerar(lote.recibo));
        EXPECT_EQ(m_gerados, (QStringList{pastaXml() + k2 + "-nfe.xml", pastaXml() + k3 + "-nfe.xml", pastaXml() + k1 + "-den.xml"}));
        // Index files carry the bare receipt number or key as their name, without an extension, so
        // they are told apart from the -nfe.xml and -den.xml files.
        for (const QString &nome : {lote.recibo, k1, k2, k3})
            EXPECT_FALSE(existe(nome)) << "index " << nome.toStdString();
        for (int i = 0; i < 3; ++i) {
            // value() gives an empty string past the end, so a short list shows up as failed
            // expectations and the loop still runs to its end.
            const QString arquivo = m_gerados.value(i);
            esperaValidoEVerificado(arquivo, l.esquema);
            // The NF-e exactly as it was sent.
            const QString chave = QFileInfo(arquivo).fileName().left(44);
            EXPECT_TRUE(cv::test::lerArquivoNFe(arquivo).contains(assinadas.at(QStringList{k1, k2, k3}.indexOf(chave))));
        }
        EXPECT_TRUE(cv::test::lerArquivoNFe(pastaXml() + k1 + "-den.xml").contains(QStringLiteral("<cStat>301</cStat>")));

        // The same receipt again: its index is gone, so nothing is written and nothing raised.
        m_gerados.clear();
        EXPECT_NO_THROW(d.Gerar(lote.recibo));
        EXPECT_TRUE(m_gerados.isEmpty());
    }
    // Three layouts with three documents each. The count covers all files in the folder, so an
    // index file left behind in any pass would also break it.
    EXPECT_EQ(QDir(pastaXml()).entryList(QDir::Files).size(), 9);
}

TEST_F(XmlDestinatarioNFeTest, NumbersThatAreNeitherReceiptNorKeyAndReceiptsWithoutIndex)
{
    TfdNFeXmlDestinatario d = destinatario("vm40");
    // A receipt has 15 digits and a key 44. The samples are sixteen digits, a relative path, and
    // fifteen characters ending in a letter, so the right length alone must not be enough.
    for (const QString &numero : {QStringLiteral("1234567890123456"), QStringLiteral("../../../etc/pas"),
                                  QStringLiteral("12345678901234a")}) {
        try {
            d.Gerar(numero);
            // A non-fatal failure, so the remaining samples are still tried.
            ADD_FAILURE() << numero.toStdString();
        } catch (const EfdNFeXmlDestinatario &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral(u"O Número informado: %1 não se refere nem a um Recibo e nem a uma Chave de NFe").arg(numero));
        }
    }
    // The number now has the form of a receipt but no index file exists for it: that is silent,
    // unlike a malformed number.
    d.SetLogConsultaRecibo(QStringLiteral("<retConsReciNFe/>"));
    EXPECT_NO_THROW(d.Gerar(QStringLiteral("351000000000999")));
    EXPECT_TRUE(m_gerados.isEmpty());
    EXPECT_TRUE(QDir(pastaXml()).entryList(QDir::Files).isEmpty());
}

TEST_F(XmlDestinatarioNFeTest, KeyModeTakesTheFirstProtocolOfTheAnswer)
{
    const QString versao = QStringLiteral("2.00");
    const QString k1 = cv::test::chaveNFeNumero(versao, 801), k2 = cv::test::chaveNFeNumero(versao, 802),
                  k3 = cv::test::chaveNFeNumero(versao, 803), k4 = cv::test::chaveNFeNumero(versao, 804);
    const QStringList chaves{k1, k2, k3, k4};
    QStringList assinadas;
    for (const QString &k : chaves)
        assinadas << m_driver.assinar(versao, k);
    const LoteNFeDeTeste::Lote lote = m_driver.enviar(versao, assinadas, chaves);
    const QString resposta = cv::test::lerArquivoNFe(lote.logRecibo);
    // The answer of one key, as a situation query would give it.
    const auto respostaDe = [&](const QString &chave) {
        return QStringLiteral("<retConsSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.01\"><cStat>100</cStat>%1"
                              "</retConsSitNFe>").arg(TfdNFeXMLLogs::ProtocoloDaChave(chave, resposta, pastaLog()));
    };

    // Authorised: the protocol rebuilt from its values, the file valid and verified.
    TfdNFeXmlDestinatario d = destinatario("vm40");
    d.SetLogRetorno(respostaDe(k1));
    ASSERT_NO_THROW(d.Gerar(k1));
    EXPECT_EQ(m_gerados, QStringList{pastaXml() + k1 + "-nfe.xml"});
    esperaValidoEVerificado(pastaXml() + k1 + "-nfe.xml", "NFe_2.00/procNFe_v2.00.xsd");
    EXPECT_FALSE(existe(k1));

    // Status 204: an empty protocol, nothing written, the index kept.
    m_gerados.clear();
    TfdNFeXmlDestinatario rejeitada = destinatario("vm40");
    // Only the protocol's status changes: the answer's own cStat is followed by the protocol and
    // not by xMotivo, so the searched text does not match there.
    rejeitada.SetLogRetorno(respostaDe(k2).replace(QStringLiteral("<cStat>100</cStat><xMotivo>"), QStringLiteral("<cStat>204</cStat><xMotivo>")));
    EXPECT_NO_THROW(rejeitada.Gerar(k2));
    EXPECT_TRUE(m_gerados.isEmpty());
    EXPECT_TRUE(existe(k2));
    EXPECT_FALSE(existe(k2 + "-den.xml"));

    // Not saved: the text comes back, nothing written or deleted.
    TfdNFeXmlDestinatario semSalvar = destinatario("vm40");
    semSalvar.SetSalvarArquivo(false);
    semSalvar.SetLogRetorno(respostaDe(k3));
    EXPECT_NO_THROW(semSalvar.Gerar(k3));
    // GerarArquivo takes no argument and works on the number set beforehand.
    semSalvar.SetNumero(k3);
    const QString texto = semSalvar.GerarArquivo();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("<?xml")) && texto.contains(assinadas.at(2))) << texto.toStdString();
    EXPECT_TRUE(m_gerados.isEmpty());
    EXPECT_TRUE(existe(k3));
    EXPECT_FALSE(existe(k3 + "-nfe.xml"));

    // A digVal other than the sent DigestValue: the error file, and the index goes.
    const QString enviado = cv::test::sefaz::tag(assinadas.at(3), QStringLiteral("DigestValue"));
    const QString outro = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    TfdNFeXmlDestinatario divergente = destinatario("vm40");
    // The authority copies the document's DigestValue into digVal, so replacing that text in the
    // answer makes the two differ while the signed document stays as it was.
    divergente.SetLogRetorno(respostaDe(k4).replace(enviado, outro));
    ASSERT_NO_THROW(divergente.Gerar(k4));
    EXPECT_EQ(m_gerados, QStringList{pastaXml() + "Erro-" + k4});
    cv::test::copiarParaXmlOut(pastaXml() + "Erro-" + k4);
    // The message names the sent digest first and the protocol's second, and the error file has no
    // extension.
    EXPECT_EQ(cv::test::lerArquivoNFe(pastaXml() + "Erro-" + k4),
              QStringLiteral("O digVal encontrado no Xml de Envio %1 difere do digVal de processamento %2\r\n").arg(enviado, outro));
    EXPECT_FALSE(existe(k4));
    EXPECT_FALSE(existe(k4 + "-nfe.xml"));
}

TEST_F(XmlDestinatarioNFeTest, AnInfNFeWithVersaoBeforeIdIsKeptAsSent)
{
    for (const LayoutNFe &l : kLayoutsNFe) {
        const QString versao = QString::fromLatin1(l.versao);
        SCOPED_TRACE(versao.toStdString());
        // The row's position in the table gives 900, 901 and 902, one number per layout.
        const QString k = cv::test::chaveNFeNumero(versao, 900 + static_cast<int>(&l - kLayoutsNFe));
        const QString assinada = m_driver.assinar(versao, k, true);
        // A guard on the test itself: had the driver written Id first, the checks below would pass
        // without covering the other attribute order.
        ASSERT_TRUE(assinada.contains(QStringLiteral("<infNFe versao=\"%1\" Id=\"NFe%2\">").arg(versao, k)));
        const LoteNFeDeTeste::Lote lote = m_driver.enviar(versao, {assinada}, {k});
        m_gerados.clear();
        TfdNFeXmlDestinatario d = destinatario(l.pasta);
        d.SetLogConsultaRecibo(lote.logRecibo);
        ASSERT_NO_THROW(d.Gerar(lote.recibo));
        // Fatal on purpose, because first() below needs a non-empty list.
        ASSERT_EQ(m_gerados, QStringList{pastaXml() + k + "-nfe.xml"});
        // Comparing the text is what catches a changed attribute order: canonical XML sorts
        // attributes, so the signature would still verify after a swap.
        EXPECT_TRUE(cv::test::lerArquivoNFe(m_gerados.first()).contains(assinada));
        esperaValidoEVerificado(m_gerados.first(), l.esquema);
    }
}

}  // namespace
