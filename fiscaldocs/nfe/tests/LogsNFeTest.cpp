// The NF-e exchange logs read back: where a log is looked for, and what is picked out of it.
#include "fiscaldocs/nfe/base/XmlDestinatarioNFe.h"

#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace cv::fiscal::nfe;

namespace {

const QString kChaveA = QStringLiteral("35140512345678000195550010000001231000045674");
const QString kChaveB = QStringLiteral("35140512345678000195550010000001241000045678");
const QString kChaveC = QStringLiteral("35140512345678000195550010000001251000045671");

// The message of the exception of class E that `f` raises; "(nothing)" when none.
template <class E, class F>
QString mensagemDosLogs(F f)
{
    // Only E and classes derived from it are caught; another exception fails the test, so the
    // class is checked along with the message.
    try {
        f();
    } catch (const E &e) {
        return e.message();
    }
    return QStringLiteral("(nothing)");
}

QString protocoloDoLogDeTeste(const QString &chave, int cStat)
{
    return QStringLiteral("<protNFe versao=\"2.00\"><infProt><tpAmb>2</tpAmb><chNFe>%1</chNFe><cStat>%2</cStat></infProt></protNFe>")
        .arg(chave)
        .arg(cStat);
}

// The 104 is the status of the batch and sits outside any protocol, apart from the statuses the
// searches below compare.
QString respostaDoRecibo(const QString &protocolos)
{
    return QStringLiteral("<retConsReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><cStat>104</cStat>%1"
                          "</retConsReciNFe>").arg(protocolos);
}

// Each NFe declares its own namespace, so a document cut out of the batch is complete by itself.
// The second has two blanks before versao, which would shrink to one if the text were parsed and
// written out again.
QString loteEnviado()
{
    return QStringLiteral("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><idLote>1</idLote>"
                          "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe%1\" versao=\"2.00\"><ide/></infNFe></NFe>"
                          "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe%2\"  versao=\"2.00\"><ide/></infNFe></NFe>"
                          "</enviNFe>").arg(kChaveA, kChaveB);
}

class LogsNFeTest : public ::testing::Test
{
protected:
    void SetUp() override { QDir(m_home.path()).mkpath(QStringLiteral("Log")); }
    // Ends in a slash, as file names are appended directly.
    QString pastaLog() const { return m_home.path() + QStringLiteral("/Log/"); }
    void gravar(const QString &nome, const QString &texto) const
    {
        QFile f(pastaLog() + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    }
    cv::test::TemporaryHome m_home;
};

TEST_F(LogsNFeTest, LerLogTakesAPathANameInTheLogFolderOrTheContent)
{
    gravar(QStringLiteral("2014-env-lot.xml"), QStringLiteral(u"<lote>ação</lote>"));
    struct Caso { QString log, esperado; };
    // A bare name that is not in the folder is handed back as if it were the content, with no
    // error. Unlike templates, logs keep their accents.
    const Caso casos[] = {
        {QStringLiteral("2014-env-lot.xml"), QStringLiteral(u"<lote>ação</lote>")},             // bare name in the folder
        {pastaLog() + QStringLiteral("2014-env-lot.xml"), QStringLiteral(u"<lote>ação</lote>")}, // full path
        {QStringLiteral("outro-env-lot.xml"), QStringLiteral("outro-env-lot.xml")},               // absent: taken as content
        {QStringLiteral("<retEnviNFe/>"), QStringLiteral("<retEnviNFe/>")},                       // content
    };
    for (const Caso &c : casos)
        EXPECT_EQ(TfdNFeXMLLogs::LerLog(c.log, pastaLog()), c.esperado) << c.log.toStdString();
    // A full path to an absent file raises instead of passing for content, unlike the bare name
    // above.
    const QString ausente = pastaLog() + QStringLiteral("nao-existe.xml");
    EXPECT_EQ(mensagemDosLogs<EfdNFeLogNotFoundException>([&] { TfdNFeXMLLogs::LerLog(ausente, pastaLog()); }),
              QStringLiteral(u"Arquivo de Log %1 não existe.").arg(ausente));
    // A full path outside the installation is never read.
    EXPECT_THROW(TfdNFeXMLLogs::LerLog(QStringLiteral("/etc/hostname"), pastaLog()), EfdNFeDirNotFoundException);
}

TEST_F(LogsNFeTest, NFeDoLogEnvioCutsTheDocumentAsSentAndRefusesKeysThatAreNotNumbers)
{
    gravar(QStringLiteral("env.xml"), loteEnviado());
    // Case ignored; the document comes as written, its two blanks included.
    const QString segunda = TfdNFeXMLLogs::NFeDoLogEnvio(QStringLiteral("nfe") + kChaveB, QStringLiteral("env.xml"), pastaLog());
    EXPECT_EQ(segunda, QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=\"NFe%1\"  versao=\"2.00\"><ide/>"
                                      "</infNFe></NFe>").arg(kChaveB));
    // A valid key that is not in the batch gives an empty string and no exception.
    EXPECT_EQ(TfdNFeXMLLogs::NFeDoLogEnvio(kChaveC, QStringLiteral("env.xml"), pastaLog()), QString());

    EXPECT_EQ(mensagemDosLogs<EfdNFeChaveInvalida>([&] { TfdNFeXMLLogs::NFeDoLogEnvio(QStringLiteral("NFe") + kChaveA, loteEnviado(), pastaLog()); }),
              QStringLiteral(u"A Chave deve ser composta apenas por Números"));
    // This check has to come before the refusals below: they raise EfdNFeCheckParams, which writes
    // its own line to this very file.
    EXPECT_FALSE(QFile::exists(QDir(m_home.path()).filePath(QStringLiteral("nfe_exception.log"))));   // a plain refusal
    EXPECT_EQ(mensagemDosLogs<EfdNFeCheckParams>([&] { TfdNFeXMLLogs::NFeDoLogEnvio(kChaveA, QString(), pastaLog()); }),
              QStringLiteral("Arquivo de Log Vazio"));
    // The text names no file, so it is taken as content and then fails to parse. An empty log has
    // a message of its own, checked above.
    EXPECT_EQ(mensagemDosLogs<EfdNFeCheckParams>([&] { TfdNFeXMLLogs::NFeDoLogEnvio(kChaveA, QStringLiteral("<lote"), pastaLog()); }),
              QStringLiteral(u"Arquivo Log não contém Chave de NFe ou é inválido."));
}

TEST_F(LogsNFeTest, ProtocolsAndKeysByStatus)
{
    // Two protocols have status 100 with one of status 150 between them, so a search that stopped
    // at the first match or the first mismatch would be noticed.
    const QString resposta = respostaDoRecibo(protocoloDoLogDeTeste(kChaveA, 100) + protocoloDoLogDeTeste(kChaveB, 150) + protocoloDoLogDeTeste(kChaveC, 100));
    QStringList chaves;
    TfdNFeXMLLogs::ChavesPorStatus(resposta, 100, pastaLog(), &chaves);
    EXPECT_EQ(chaves, (QStringList{kChaveA, kChaveC}));
    TfdNFeXMLLogs::ChavesPorStatus(resposta, 150, pastaLog(), &chaves);
    // The list is not cleared between calls, so B comes last although it is second in the answer.
    // A caller that reuses a list must clear it.
    EXPECT_EQ(chaves, (QStringList{kChaveA, kChaveC, kChaveB}));   // appended

    // Zero stands for a status that was not given and is refused before any search.
    EXPECT_EQ(mensagemDosLogs<EfdNFeCheckParams>([&] { TfdNFeXMLLogs::ChavesPorStatus(resposta, 0, pastaLog(), &chaves); }),
              QStringLiteral("O cStat deve ser informado."));
    // The list belongs to the caller, and a null pointer is refused with a message by both
    // routines that fill one.
    EXPECT_EQ(mensagemDosLogs<EfdNFeCheckParams>([&] { TfdNFeXMLLogs::ChavesPorStatus(resposta, 100, pastaLog(), nullptr); }),
              QStringLiteral(u"Lista não foi instanciada."));
    EXPECT_EQ(mensagemDosLogs<EfdNFeCheckParams>([&] { TfdNFeXMLLogs::ChavesDoLog(resposta, nullptr, pastaLog()); }),
              QStringLiteral(u"Lista não foi instanciada."));

    // The first protocol, whatever key it carries; by key, the one of that key.
    EXPECT_TRUE(TfdNFeXMLLogs::PrimeiroProtocolo(kChaveC, resposta, pastaLog()).contains(kChaveA));
    const QString deB = TfdNFeXMLLogs::ProtocoloDaChave(kChaveB, resposta, pastaLog());
    // The text starts at infProt, without the protNFe element around it.
    EXPECT_TRUE(deB.startsWith(QStringLiteral("<infProt"))) << deB.toStdString();
    EXPECT_TRUE(deB.contains(kChaveB) && !deB.contains(kChaveA));
    // The same prefixed key is refused by both routines but with different exception classes, so a
    // handler written for one may miss the other.
    EXPECT_THROW(TfdNFeXMLLogs::ProtocoloDaChave(QStringLiteral("NFe") + kChaveB, resposta, pastaLog()), EfdChaveNFeException);
    EXPECT_THROW(TfdNFeXMLLogs::PrimeiroProtocolo(QStringLiteral("NFe") + kChaveB, resposta, pastaLog()), EfdNFeChaveInvalida);

    QStringList doLote;
    // The Id attributes hold "NFe" and the key; the list gets the bare keys in document order.
    TfdNFeXMLLogs::ChavesDoLog(loteEnviado(), &doLote, pastaLog());
    EXPECT_EQ(doLote, (QStringList{kChaveA, kChaveB}));

    // A log that does not parse gives nothing.
    const QString quebrado = resposta.left(resposta.size() - 5);
    QStringList nada;
    // A fresh list is needed, since both routines append. No exception is expected here, whereas
    // NFeDoLogEnvio raises for a log it cannot parse.
    TfdNFeXMLLogs::ChavesPorStatus(quebrado, 100, pastaLog(), &nada);
    TfdNFeXMLLogs::ChavesDoLog(quebrado, &nada, pastaLog());
    EXPECT_TRUE(nada.isEmpty());
    EXPECT_EQ(TfdNFeXMLLogs::ProtocoloDaChave(kChaveA, quebrado, pastaLog()), QString());
    EXPECT_EQ(TfdNFeXMLLogs::PrimeiroProtocolo(kChaveA, quebrado, pastaLog()), QString());
}

}  // namespace
