// The CT-e web-service component against the fake tax authority over HTTPS: batches built
// by the layout dataset signed, sent, authorised and written as service-taker files, the
// events, voiding, the DACTE, and the component's own checks.
//
// With CV_XML_OUT set, every document signed here is also written there as it was sent
// (named by its key and kind), for xmllint --schema and xmlsec1 --verify outside the tests.
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "fiscaldocs/cte_mdfe/CTeEventos.h"
#include "platform/os/IniFile.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TestEnv.h"

#include "Levantada.h"
#include "LoteRodoviario.h"
#include "SefazEnvelopes.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace cv::fiscal;
using cv::fiscal::test::raised;
using cv::test::FakeSefaz;
namespace sz = cv::test::sefaz;

namespace {

// At 34 characters this is well over the 15 the voiding check asks for. The cancellation test
// sends it once with spaces around it and expects exactly this text back.
const QString kJustificativaCte = QStringLiteral("PRESTACAO DE SERVICO NAO REALIZADA");

// A file that cannot be opened reads as an empty text, the same as an empty file. Callers that
// need the file therefore assert that the text is not empty before looking into it.
QString lerArquivoCte(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Missing folders are made first, since opening a file for writing does not create them, and an
// older file of that name is emptied. The fatal assertion needs a void function and leaves only
// this helper: the calling test runs on with the failure recorded.
void gravarArquivoCte(const QString &arquivo, const QString &texto)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.toUtf8());
}

// Runs an outside program to its end and gives back its standard output alone. A program that
// cannot be started, or runs over 60 seconds, fails the test here; its exit code is not looked at,
// so callers judge the run by the text or the files it leaves.
QString rodarCte(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << programa.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Validates against a schema of the test folder and turns the outcome into text: empty when the
// document is valid, otherwise the error followed by the collected reasons. Comparing the result
// with an empty QString therefore prints the reasons whenever a check fails.
QString motivosCte(const QString &xml, const QString &pasta, const QString &esquema)
{
    QStringList motivos;
    try {
        // The reasons go out through the pointer while the refusal itself comes as an exception,
        // so the list has to be declared outside the try block for the handler to read it.
        Utilitarios().ValidateSchema(xml, sz::kCte, QDir(cv::test::schemasDir()).filePath(pasta + QLatin1Char('/') + esquema),
                                     &motivos);
    } catch (const UtilitariosError &e) {
        return QString::fromUtf8(e.what()) + QLatin1Char('\n') + motivos.join(QLatin1Char('\n'));
    }
    return {};
}

// The keys come in document order, which lets the tests pair the first key with the first number
// they asked for.
QStringList chavesDoLote(const QString &xml)
{
    QStringList chaves;
    // The prefix is matched but left out of the captured group, so the result is the bare 44
    // digits. An Id of another length is skipped, and the tests notice it by the number of keys.
    static const QRegularExpression id(QStringLiteral("Id=\"CTe(\\d{44})\""));
    for (auto it = id.globalMatch(xml); it.hasNext();)
        chaves << it.next().captured(1);
    return chaves;
}

// A batch as the layout dataset writes it, without signature, with `n` documents of the
// fixture's CT-e; `extra` goes into each ide.
QString loteSintetico(int n, bool repetirChave = false, const QString &extra = {})
{
    // Just enough of a batch for the signing rules: batch number, Id and tpEmis. It is not meant
    // to pass the schema, so the tests that use it compare messages and count signatures instead.
    QString lote = QStringLiteral("<enviCTe xmlns=\"%1\" versao=\"2.00\"><idLote>1</idLote>").arg(sz::kCte);
    for (int i = 0; i < n; ++i) {
        // The first 34 digits of the fixture's key followed by the counter in ten digits keep the
        // length at 44: document 3 ends in 0000000003. The check digit is not worked out again.
        // With repetirChave all documents carry the fixture's key unchanged.
        const QString chave = repetirChave ? sz::kCteKey : sz::kCteKey.left(34) + QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
        // Both values go in with a single arg call, which fills the places in one pass, so a
        // percent sign inside the extra text is not taken for another place.
        lote += QStringLiteral("<CTe><infCte Id=\"CTe%1\" versao=\"2.00\"><ide><tpEmis>1</tpEmis>%2</ide></infCte></CTe>").arg(chave, extra);
    }
    return lote + QStringLiteral("</enviCTe>");
}

// Gives each test an installation folder, a fake authority and a component of its own. The
// component's callbacks only collect file names in lists, so a test can tell both that a file was
// announced and how many times.
class TfdCTeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto &pki = cv::test::testPki();
        QDir home(m_home.path());
        home.mkpath(QStringLiteral("Certificados"));
        // QFile::copy refuses to overwrite, so this holds only while the installation folder is
        // still without that file. The certificate is in place before the component is made.
        ASSERT_TRUE(QFile::copy(pki.caPem, home.filePath(QStringLiteral("Certificados/ac-confiaveis.pem"))));
        m_cte = std::make_unique<TfdCTe>();
        // After the component laid the shipped lists: ours point at the fake.
        m_sefaz.writeCteServerList(naInstalacao(QStringLiteral("nfeServidoresHom.ini")), {QStringLiteral("SP")});
        TfdCTe &c = *m_cte;
        c.SetUF(QStringLiteral("SP"));
        // The tests build most of their batches in layout 2.00, while a new component starts in
        // 1.04. Tests of other layouts set the version again themselves.
        c.SetVersaoManual(TVersaoManualCTe::vm200);
        c.SetCNPJ(QStringLiteral("11222333000181"));
        c.SetPinCode(pki.password);
        c.NomeCertificado().SetText(pki.validP12);
        c.SetValidarEsquemaAntesEnvio(true);
        c.SetDiretorioXmlTomadorServico(QStringLiteral("XML_CTe"));
        // Called with what the component logs; the suffix tells the kind of message. The handler
        // is static and needs nothing of the fixture, so nothing is captured.
        c.OnLogContent = [](const QString &sufixo, const QString &, const QString &, const QString &xml) {
            guardarAssinados(sufixo, xml);
        };
        // These two handlers capture the fixture, so the lists they fill must outlive any call
        // into the component.
        c.OnGenerateXMLTomadorServico = [this](const QString &arquivo, const QString &) { m_tomador << arquivo; };
        c.OnXmlcanDestinatario = [this](const QString &arquivo, const QString &) { m_cancelamentos << arquivo; };
    }

    // Each signed document of a request log, as sent, into CV_XML_OUT.
    static void guardarAssinados(const QString &sufixo, const QString &xml)
    {
        // Without the variable this returns at once and a normal run writes nothing. Texts without
        // a signature, such as a status request, are left out as well.
        const QString pasta = qEnvironmentVariable("CV_XML_OUT");
        if (pasta.isEmpty() || !xml.contains(QLatin1String("Signature")))
            return;
        QDir().mkpath(pasta);
        if (sufixo == QLatin1String("env-lot")) {
            // A batch is split so that each document can be verified alone. The query goes by
            // local name because the elements are in a default namespace, which a plain XPath name
            // does not match.
            const cv::xml::Document doc = cv::xml::Document::parse(xml);
            for (const cv::xml::Node &cte : doc.select(QStringLiteral("//*[local-name()='CTe']"))) {
                // The Id is three letters followed by the key, so dropping three characters leaves
                // the 44 digits for the file name.
                const QString chave = cte.firstChildElement().attribute(QStringLiteral("Id")).mid(3);
                gravarArquivoCte(QDir(pasta).filePath(chave + QStringLiteral("-cte.xml")), cte.markup());
            }
        } else if (sufixo == QLatin1String("ped-eve")) {
            // Key and event type together name the file, so a cancellation and a correction letter
            // of one document do not overwrite each other. Two events of the same type for one key
            // do: the later one stays.
            gravarArquivoCte(QDir(pasta).filePath(ValorDaTag(QStringLiteral("chCTe"), xml) + QLatin1Char('-')
                                                  + ValorDaTag(QStringLiteral("tpEvento"), xml) + QStringLiteral("-evento.xml")),
                             xml);
        } else if (sufixo == QLatin1String("ped-inu")) {
            // A voiding request has no document key, so its own Id names the file, with its two
            // leading letters kept.
            static const QRegularExpression id(QStringLiteral("Id=\"(ID\\d+)\""));
            gravarArquivoCte(QDir(pasta).filePath(id.match(xml).captured(1) + QStringLiteral("-inutilizacao.xml")), xml);
        }
    }

    // Turns a name relative to the installation folder into a full path. A slash at the end is
    // kept, which is why callers can ask for a folder and append the file name.
    QString naInstalacao(const QString &nome) const { return QDir(m_home.path()).filePath(nome); }

    // The logs of one id (any numeric id when empty) and step, oldest first.
    QStringList logs(const QString &id, const QString &sufixo) const
    {
        // A log name is seven numbers for date, time and milliseconds, then the id, then the step:
        // 2013-01-31-10-20-30-5-15-rec.xml is step rec of id 15. The pattern is anchored at both
        // ends, so asking for rec does not also return ped-rec or pro-rec.
        const QRegularExpression nome(QStringLiteral("^(\\d+-){7}%1%2\\.xml$")
                                          .arg(id.isEmpty() ? QStringLiteral("(\\d+-)?") : QRegularExpression::escape(id) + QLatin1Char('-'),
                                               QRegularExpression::escape(sufixo)));
        QStringList nomes;
        for (const QString &n : QDir(naInstalacao(QStringLiteral("Log"))).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name))
            if (nome.match(n).hasMatch())
                nomes << n;
        // The milliseconds carry no leading zeros, so the name's order is not the time's.
        const auto instante = [](const QString &n) {
            // The first six parts are read as a date and time and the seventh is added as a
            // number. By name 30-40 comes before 30-5, although 5 ms is the earlier of the two.
            const QStringList partes = n.split(QLatin1Char('-'));
            return QDateTime::fromString(partes.mid(0, 6).join(QLatin1Char('-')), QStringLiteral("yyyy-MM-dd-HH-mm-ss"))
                .addMSecs(partes.value(6).toInt());
        };
        // Callers take first and last as the oldest and newest message, so the order must be by
        // time. Logs of the same millisecond keep their order by name.
        std::stable_sort(nomes.begin(), nomes.end(), [&](const QString &a, const QString &b) { return instante(a) < instante(b); });
        return nomes;
    }

    QString loteRodoviario(const QString &versao, const QStringList &numeros)
    {
        // The layout version, error folder and mapping file are given before the datasets are
        // created; then the fields go in one by one, and LoteCTe puts the documents together into
        // one batch text.
        TfdCTeDataSet lote;
        lote.SetVersao(versao);
        // The full cycle looks for this number in the request, and the batch number test replaces
        // it in the signed text. A change here must be made in both places.
        lote.IdLote = QStringLiteral("77");
        lote.DiretorioLogErro = m_home.path();
        lote.SetMappingFileName(QStringLiteral("MappingCte.txt"));
        lote.CreateDataSets();
        QStringList linhas;
        for (int i = 0; i < numeros.size(); ++i) {
            // The code counts up from 456 with the position, padded to eight digits: 00000456,
            // then 00000457. Together with the different numbers this keeps the documents of a
            // batch apart.
            QStringList l = cv::fiscal::test::rodoviario(numeros[i], QStringLiteral("%1").arg(456 + i, 8, 10, QLatin1Char('0')),
                                                         QStringLiteral("222333444555"), QStringLiteral("333444555666"), versao);
            if (versao == QLatin1String("1.04"))
            {
                // The insertion point is found by the exact text of a line of the shared fixture.
                // If that line changes there, indexOf gives -1 and there is no place to insert at.
                const qsizetype at = l.indexOf(QStringLiteral("infCte/dest/CNPJ=55666777000153"));
                // All three go in at the same index, each pushing the earlier ones down, so they
                // are written here in reverse. In the list the part is opened, then its key is
                // set, then it is saved, just before the recipient.
                l.insert(at, QStringLiteral("SalvarParte=infNFe"));
                l.insert(at, QStringLiteral("infCte/rem/infNFe/chave=35120544555666000172550010000001231000004560"));
                l.insert(at, QStringLiteral("IncluirParte=infNFe"));
            }
            linhas << l;
        }
        cv::fiscal::test::campoACampo(lote, linhas);
        QString xml;
        lote.LoteCTe(xml);
        return xml;
    }

    // Signed, sent and authorised through the component; the keys.
    QStringList autorizar(const QString &versao, const QStringList &numeros)
    {
        // With no pending answers the first receipt query already brings the result, so one query
        // is enough here.
        m_sefaz.setPendingQueries(0);
        QString lote = loteRodoviario(versao, numeros), assinado, retorno;
        m_cte->AssinarCTe(lote, assinado);
        // The 1 is the caller's number, which names the log files of this send; the test that
        // builds a file from the logs looks them up under it.
        m_cte->EnviarCTe(QStringLiteral("1"), assinado, retorno);
        m_ultimoRecibo = m_cte->ExtrairNumeroRecibo(retorno);
        // This query is what makes the component write the service-taker files and call the
        // handler. The answer and the receipt are kept for tests that need the protocol or the
        // logs.
        m_cte->ConsultarReciboCTe(m_ultimoRecibo, retorno);
        m_ultimoRetorno = retorno;
        // Back to one answer of still in process, and the request list is emptied, so that the
        // caller counts only the requests it causes itself.
        m_sefaz.setPendingQueries(1);
        m_sefaz.clearRequests();
        // The keys are read from the signed text, so their number proves the signing alone. That
        // the authority accepted them shows in the written files or in the kept answer.
        return chavesDoLote(assinado);
    }

    // The whole road of a batch of two, for one layout.
    void cicloCompleto(const QString &versao, TVersaoManualCTe vm, const QString &pastaEsquemas, const QString &esquemaProc,
                       const QStringList &numeros);

    // Members are destroyed in reverse order, so the component goes first, then the fake it talks
    // to, and the folder both use goes last.
    cv::test::TemporaryHome m_home;
    FakeSefaz m_sefaz;
    std::unique_ptr<TfdCTe> m_cte;
    QStringList m_tomador, m_cancelamentos;
    QString m_ultimoRetorno, m_ultimoRecibo;
};

// Runs sign, validate, send, query twice and send again, and checks after each step what lies in
// the log and service-taker folders. It leaves the fake without pending answers and the written
// files removed, so a caller that needs an authorised document has to make a new one.
void TfdCTeTest::cicloCompleto(const QString &versao, TVersaoManualCTe vm, const QString &pastaEsquemas,
                               const QString &esquemaProc, const QStringList &numeros)
{
    m_cte->SetVersaoManual(vm);
    QString lote = loteRodoviario(versao, numeros);
    QString assinado;
    m_cte->AssinarCTe(lote, assinado);
    // The space after the name counts the opening tags alone and not SignatureValue or
    // SignatureMethod, which begin with the same letters.
    EXPECT_EQ(assinado.count(QStringLiteral("<Signature ")), 2);
    // The schema's file name is spelt with a small t in 1.04 and a capital T in 2.00. The
    // replacement touches the 2.00 name alone, which matters where file names are case sensitive.
    EXPECT_EQ(motivosCte(assinado, pastaEsquemas, QStringLiteral("enviCte_v%1.xsd").arg(versao).replace(
                                                     QStringLiteral("enviCte_v2.00"), QStringLiteral("enviCTe_v2.00"))),
              QString());
    const QStringList chaves = chavesDoLote(assinado);
    ASSERT_EQ(chaves.size(), 2);

    QString retornoEnvio;
    // The 15 names the logs, while the batch goes out under its own number 77. Status 103 means
    // the batch was received, not yet that its documents were accepted.
    m_cte->EnviarCTe(QStringLiteral("15"), assinado, retornoEnvio);
    ASSERT_EQ(sz::tag(retornoEnvio, "cStat"), "103") << retornoEnvio.toStdString();
    const QString recibo = m_cte->ExtrairNumeroRecibo(retornoEnvio);
    ASSERT_EQ(recibo.size(), 15);
    // The batch kept its own number; the request is what was logged.
    ASSERT_EQ(m_sefaz.requests().size(), 1);
    EXPECT_TRUE(m_sefaz.requests().first().document.contains(QStringLiteral("<idLote>77</idLote>")));
    const QStringList envio = logs(QStringLiteral("15"), QStringLiteral("env-lot"));
    ASSERT_EQ(envio.size(), 1);
    // The log must equal the signed text character for character: the service-taker files are
    // checked further down for a valid signature, and any change to the signed part would break
    // it.
    EXPECT_EQ(lerArquivoCte(naInstalacao(QStringLiteral("Log/")) + envio.first()), assinado);
    ASSERT_EQ(logs(QStringLiteral("15"), QStringLiteral("rec")).size(), 1);
    EXPECT_EQ(lerArquivoCte(naInstalacao(QStringLiteral("Log/")) + logs(QStringLiteral("15"), QStringLiteral("rec")).first()),
              retornoEnvio);
    // After a send there is a small file for each key and one for the receipt, named without
    // extension. Its content names the send's log, which leads from a key or receipt back to the
    // signed batch.
    const QStringList indices = QStringList(chaves) << recibo;
    for (const QString &indice : indices)
        EXPECT_EQ(lerArquivoCte(naInstalacao(QStringLiteral("XML_CTe/")) + indice).trimmed(), QStringLiteral("env-lot=") + envio.first())
            << indice.toStdString();

    // Still in process: nothing written, the indexes stay.
    QString retorno;
    // The fake starts with one pending answer, so the first query gets 105, still in process, and
    // the second gets the result.
    m_cte->ConsultarReciboCTe(recibo, retorno);
    EXPECT_EQ(sz::tag(retorno, "cStat"), "105");
    EXPECT_TRUE(m_tomador.isEmpty());
    EXPECT_TRUE(QFile::exists(naInstalacao(QStringLiteral("XML_CTe/")) + recibo));

    // 104 says the batch as a whole was processed. Each document has its own status in the same
    // answer, so 100, authorised, is counted twice.
    m_cte->ConsultarReciboCTe(recibo, retorno);
    ASSERT_EQ(sz::tag(retorno, "cStat"), "104") << retorno.toStdString();
    EXPECT_EQ(retorno.count(QStringLiteral("<cStat>100</cStat>")), 2);
    // Both queries are logged, the pending one too, hence two requests and two answers. The last
    // of each belongs to the final result because the names are sorted by time.
    const QStringList pedidos = logs(recibo, QStringLiteral("ped-rec")), respostas = logs(recibo, QStringLiteral("pro-rec"));
    ASSERT_EQ(pedidos.size(), 2);
    ASSERT_EQ(respostas.size(), 2);
    EXPECT_TRUE(lerArquivoCte(naInstalacao(QStringLiteral("Log/")) + pedidos.last()).contains(QStringLiteral("<nRec>") + recibo + "</nRec>"));
    EXPECT_EQ(lerArquivoCte(naInstalacao(QStringLiteral("Log/")) + respostas.last()), retorno);

    ASSERT_EQ(m_tomador.size(), 2);
    for (const QString &chave : chaves) {
        SCOPED_TRACE(chave.toStdString());
        const QString arquivo = naInstalacao(QStringLiteral("XML_CTe/")) + chave + QStringLiteral("-cte.xml");
        // The handler may be given the path with the platform's separators or with forward
        // slashes; either form is accepted.
        EXPECT_TRUE(m_tomador.contains(QDir::toNativeSeparators(arquivo)) || m_tomador.contains(arquivo));
        const QString proc = lerArquivoCte(arquivo);
        ASSERT_FALSE(proc.isEmpty());
        EXPECT_EQ(motivosCte(proc, pastaEsquemas, esquemaProc), QString());
        EXPECT_TRUE(proc.contains(QStringLiteral("<chCTe>") + chave + QStringLiteral("</chCTe>")));
        QString saida;
        // The signature is checked by an outside program on the file as written, which also shows
        // that wrapping the document together with its protocol left the signed part intact.
        EXPECT_TRUE(cv::test::xmlsecVerifies(arquivo, sz::kCte + QStringLiteral(":infCte"), cv::test::testPki().caPem, &saida))
            << saida.toStdString();
        // Once the final file exists the index of its key is gone, and below the same is asked of
        // the receipt's index.
        EXPECT_FALSE(QFile::exists(naInstalacao(QStringLiteral("XML_CTe/")) + chave));
    }
    EXPECT_FALSE(QFile::exists(naInstalacao(QStringLiteral("XML_CTe/")) + recibo));

    // The same batch again: the keys are already authorised, answered 204, and no file is written.
    for (const QString &chave : chaves)
        QFile::remove(naInstalacao(QStringLiteral("XML_CTe/")) + chave + QStringLiteral("-cte.xml"));
    // The files and the recorded names of the first round must go first, or the checks below could
    // not tell them from new ones.
    m_tomador.clear();
    m_sefaz.setPendingQueries(0);
    m_cte->EnviarCTe(QStringLiteral("16"), assinado, retornoEnvio);
    m_cte->ConsultarReciboCTe(m_cte->ExtrairNumeroRecibo(retornoEnvio), retorno);
    EXPECT_EQ(retorno.count(QStringLiteral("<cStat>204</cStat>")), 2) << retorno.toStdString();
    EXPECT_TRUE(m_tomador.isEmpty());
    for (const QString &chave : chaves)
        EXPECT_FALSE(QFile::exists(naInstalacao(QStringLiteral("XML_CTe/")) + chave + QStringLiteral("-cte.xml")));
}

}  // namespace

TEST_F(TfdCTeTest, ARoadBatchOfLayout200IsSignedSentAuthorisedWrittenAndPrinted)
{
    // Both numbers go through the shared cycle, which removes the files it caused. The printing
    // part below needs a third document of its own.
    cicloCompleto(QStringLiteral("2.00"), TVersaoManualCTe::vm200, QStringLiteral("CTe_2.00"), QStringLiteral("procCTe_v2.00.xsd"),
                  {QStringLiteral("123"), QStringLiteral("124")});

    // The DACTE of a CT-e the fake authorised, through the component alone.
    const QStringList arquivos = QDir(naInstalacao(QStringLiteral("XML_CTe"))).entryList({QStringLiteral("*-cte.xml")});
    ASSERT_TRUE(arquivos.isEmpty());   // removed by the repeat above; authorise one more
    const QStringList chaves = autorizar(QStringLiteral("2.00"), {QStringLiteral("130")});
    ASSERT_EQ(chaves.size(), 1);
    const QString proc = lerArquivoCte(naInstalacao(QStringLiteral("XML_CTe/")) + chaves[0] + QStringLiteral("-cte.xml"));
    ASSERT_FALSE(proc.isEmpty());
    QTemporaryDir saida(QStringLiteral("/tmp/cte-dacte-XXXXXX"));
    // Setting CV_DACTE_MANTER to any text keeps the folder with the PDF and its page images, for
    // looking at a failed print by eye.
    saida.setAutoRemove(qEnvironmentVariableIsEmpty("CV_DACTE_MANTER"));
    const QString pdf = saida.filePath(QStringLiteral("dacte.pdf"));
    m_cte->ExportarDacte(proc, QString(), pdf, 1);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString nProt = ValorDaTag(QStringLiteral("nProt"), proc);
    ASSERT_EQ(nProt.size(), 15);
    QString formatada;
    // The DACTE prints the key in groups of four, so the 44 digits become eleven groups with a
    // space between them; the first group gets no space before it.
    for (int i = 0; i < 44; i += 4)
        formatada += (i ? QStringLiteral(" ") : QString()) + chaves[0].mid(i, 4);
    // The dash sends the text to standard output, where the helper picks it up, and -layout keeps
    // words that stand side by side on one line.
    const QString texto = rodarCte(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const QString &esperado : {formatada, nProt, QStringLiteral("TRANSPORTES TESTE LTDA"), QStringLiteral("INDUSTRIA REMETENTE SA"),
                                    QStringLiteral("COMERCIO DESTINATARIO LTDA"), QStringLiteral("150,00"), QStringLiteral("SEM VALOR FISCAL")})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    // The pages are drawn at 300 dpi so that the bars are wide enough in pixels for the reader.
    // The images start with pg, which the loop below uses to find them.
    rodarCte(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("300"), pdf, saida.filePath(QStringLiteral("pg"))});
    QStringList codigos;
    for (const QString &png : QDir(saida.path()).entryList({QStringLiteral("pg*.png")}, QDir::Files, QDir::Name))
        for (const QString &linha : rodarCte(QStringLiteral("zbarimg"), {QStringLiteral("-q"), saida.filePath(png)}).split(QLatin1Char('\n')))
            if (linha.startsWith(QStringLiteral("CODE-128:")))
                codigos << linha.section(QLatin1Char(':'), 1);
            else if (linha.startsWith(QStringLiteral("QR-Code:")))
                EXPECT_TRUE(linha.endsWith(QStringLiteral("?chCTe=") + chaves[0] + QStringLiteral("&tpAmb=2"))) << linha.toStdString();
    // The whole list is compared, so a missing bar code, a second one on another page or a wrong
    // key fails.
    EXPECT_EQ(codigos, QStringList{chaves[0]});

    // A logo file that is not installed prints no logo and stops nothing.
    m_cte->DacteSettings().LogotipoEmitente = QStringLiteral("C:\\Carrovelox 3.0\\Templates\\1.04\\DACTE\\LogoBranco.jpg");
    const QString semLogo = saida.filePath(QStringLiteral("sem-logo.pdf"));
    m_cte->ExportarDacte(proc, QString(), semLogo, 1);
    EXPECT_TRUE(QFile::exists(semLogo));
}

TEST_F(TfdCTeTest, ARoadBatchOfLayout104GoesTheSameRoad)
{
    cicloCompleto(QStringLiteral("1.04"), TVersaoManualCTe::vm104, QStringLiteral("CTe_1.04"), QStringLiteral("procCTe_v1.04.xsd"),
                  {QStringLiteral("223"), QStringLiteral("224")});
}

TEST_F(TfdCTeTest, ServiceStatusAndVoiding)
{
    QString retorno;
    m_cte->StatusDoServico(retorno);
    EXPECT_EQ(sz::tag(retorno, "cStat"), "107") << retorno.toStdString();
    // The status request has no id known beforehand, so the logs are looked up with an empty one.
    // Request and answer are logged as two separate steps.
    EXPECT_EQ(logs(QString(), QStringLiteral("ped-sta")).size(), 1);
    ASSERT_EQ(logs(QString(), QStringLiteral("sta")).size(), 1);
    EXPECT_EQ(lerArquivoCte(naInstalacao(QStringLiteral("Log/")) + logs(QString(), QStringLiteral("sta")).first()), retorno);
    // Drops the status request, so that the count at the end of the test covers the voiding alone.
    m_sefaz.clearRequests();

    // A justification with markup stays text of its element.
    const QString justificativa = QStringLiteral("NUMERACAO PULADA <xJust> & ERRO");
    // Year 12, model 57, series 1, and the range from 7 to 7: a single number is voided as a range
    // with equal ends.
    m_cte->InutilizarCTe(QStringLiteral("12"), QStringLiteral("11222333000181"), QStringLiteral("57"), QStringLiteral("1"),
                         QStringLiteral("7"), QStringLiteral("7"), justificativa, retorno);
    EXPECT_EQ(sz::tag(retorno, "cStat"), "102") << retorno.toStdString();
    // The id is built from padded fields: state 35, the 14 digits of the CNPJ, model 57, series
    // 001, then first and last number in nine digits each, 000000007 twice. That makes 39 digits,
    // and the year is not among them.
    const QString corpo = QStringLiteral("35112223330001815700100000000700000000") + QStringLiteral("7");
    const QStringList pedido = logs(corpo, QStringLiteral("ped-inu"));
    ASSERT_EQ(pedido.size(), 1);
    ASSERT_EQ(logs(corpo, QStringLiteral("inu")).size(), 1);
    const QString arquivo = naInstalacao(QStringLiteral("Log/")) + pedido.first();
    const QString inutilizacao = lerArquivoCte(arquivo);
    EXPECT_EQ(motivosCte(inutilizacao, QStringLiteral("CTe_2.00"), QStringLiteral("inutCTe_v2.00.xsd")), QString());
    const cv::xml::Document doc = cv::xml::Document::parse(inutilizacao);
    EXPECT_EQ(doc.evaluateString(QStringLiteral("string(//*[local-name()='infInut']/@Id)")), QStringLiteral("ID") + corpo);
    // Reading the text back through the parser shows that the angle brackets and the ampersand
    // were escaped; unescaped they would have become an element or broken the document.
    EXPECT_EQ(doc.evaluateString(QStringLiteral("string(//*[local-name()='xJust'])")), justificativa);
    QString saida;
    EXPECT_TRUE(cv::test::xmlsecVerifies(arquivo, sz::kCte + QStringLiteral(":infInut"), cv::test::testPki().caPem, &saida))
        << saida.toStdString();
    ASSERT_EQ(m_sefaz.requests().size(), 1);
}

TEST_F(TfdCTeTest, VoidingChecksComeBeforeAnyRequest)
{
    // The limits move with the calendar, so they are worked out when the test runs: in 2031 the
    // current year is 31 and the message names 31 as the upper end.
    const QString anoAtual = QStringLiteral("%1").arg(QDate::currentDate().year() % 100, 2, 10, QLatin1Char('0'));
    const QString proximo = QStringLiteral("%1").arg(QDate::currentDate().year() % 100 + 1, 2, 10, QLatin1Char('0'));
    const QString faixa = QStringLiteral("Ano deve ser entre 06 e ") + anoAtual;
    const QString just = QStringLiteral("NUMERACAO PULADA POR ERRO");
    // Each row spoils one argument and keeps the others valid, so the message can come from that
    // check alone. The justification of 14 characters is one short of the minimum of 15.
    const struct { const char *caso; QString ano, serie, justificativa, mensagem; } casos[] = {
        {"year 05", QStringLiteral("05"), QStringLiteral("1"), just, faixa},
        {"next year", proximo, QStringLiteral("1"), just, faixa},
        {"year not a number", QStringLiteral("AB"), QStringLiteral("1"), just, faixa},
        {"accented series", QStringLiteral("12"), QStringLiteral(u"1é"), just, QStringLiteral(u"Chave do CTe não pode conter acento(s): ")},
        {"justification of 14", QStringLiteral("12"), QStringLiteral("1"), QString(14, QLatin1Char('J')),
         QStringLiteral(u"Justificativa deve conter no mínimo 15 caracteres: JJJJJJJJJJJJJJ")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QString retorno;
        const auto r = raised([&] {
            m_cte->InutilizarCTe(c.ano, QStringLiteral("11222333000181"), QStringLiteral("57"), c.serie, QStringLiteral("1"),
                                 QStringLiteral("1"), c.justificativa, retorno);
        });
        ASSERT_TRUE(r);
        EXPECT_EQ(r->className, "EfdCTeCheckParams");
        // Only the beginning is compared, because the message about accents goes on after the text
        // given in the table.
        EXPECT_TRUE(r->message.startsWith(c.mensagem)) << r->message.toStdString();
    }
    EXPECT_TRUE(m_sefaz.requests().isEmpty());
    // The refusals leave no request log either, so the parameters are checked before the message
    // is logged and not merely before it is sent.
    EXPECT_TRUE(QDir(naInstalacao(QStringLiteral("Log"))).entryList({QStringLiteral("*-ped-inu.xml")}).isEmpty());
    // The current year itself is accepted.
    QString retorno;
    // The upper end of the range belongs to it; this call also shows that the other arguments used
    // in the table are good ones.
    m_cte->InutilizarCTe(anoAtual, QStringLiteral("11222333000181"), QStringLiteral("57"), QStringLiteral("1"), QStringLiteral("1"),
                         QStringLiteral("1"), just, retorno);
    EXPECT_EQ(sz::tag(retorno, "cStat"), "102");
}

TEST_F(TfdCTeTest, CancellationAndCorrectionLetterWriteTheirRecipientFiles)
{
    // Two documents, because they end differently: the first is cancelled and the second gets a
    // correction letter.
    const QStringList chaves = autorizar(QStringLiteral("2.00"), {QStringLiteral("140"), QStringLiteral("141")});
    ASSERT_EQ(chaves.size(), 2);
    const cv::xml::Document resposta = cv::xml::Document::parse(m_ultimoRetorno);
    // The answer holds a protocol for each document, so the number is taken from the block whose
    // key is that of the document to cancel. The first nProt in the text need not be that one.
    const QString protocolo = resposta.evaluateString(
        QStringLiteral("string(//*[local-name()='protCTe'][.//*[local-name()='chCTe']='%1']//*[local-name()='nProt'])").arg(chaves[0]));
    ASSERT_EQ(protocolo.size(), 15);

    QString retorno;
    // The date comes in day-first form and the justification with spaces at both ends. The written
    // file must still meet the schema and carry the justification trimmed, so the component has to
    // adjust both.
    m_cte->CancelarCTe(chaves[0], protocolo, QStringLiteral("  ") + kJustificativaCte + QStringLiteral("  "),
                       QStringLiteral("31/01/2013 10:20:30"), QStringLiteral("1"), retorno);
    EXPECT_EQ(sz::tag(retorno, "cStat"), "135") << retorno.toStdString();
    const QString can = naInstalacao(QStringLiteral("XML_CTe/")) + chaves[0] + QStringLiteral("-can.xml");
    const QString proc = lerArquivoCte(can);
    ASSERT_FALSE(proc.isEmpty());
    EXPECT_EQ(motivosCte(proc, QStringLiteral("CTe_2.00"), QStringLiteral("procEventoCTe_v2.00.xsd")), QString());
    EXPECT_EQ(cv::xml::Document::parse(proc).evaluateString(QStringLiteral("string(//*[local-name()='xJust'])")), kJustificativaCte);
    ASSERT_EQ(m_cancelamentos.size(), 1);
    EXPECT_EQ(QDir::fromNativeSeparators(m_cancelamentos.first()), QDir::fromNativeSeparators(can));

    // Cancelled twice: the authority refuses it and no file is written again.
    QFile::remove(can);
    // The second event has the next sequence number and a later time, so what is refused is
    // cancelling a document already cancelled, not a repeated event.
    m_cte->CancelarCTe(chaves[0], protocolo, kJustificativaCte, QStringLiteral("31/01/2013 10:21:30"), QStringLiteral("2"), retorno);
    EXPECT_EQ(sz::tag(retorno, "cStat"), "218");
    EXPECT_FALSE(QFile::exists(can));

    // The caller hands over just the inner part of the event. The component adds the envelope, the
    // signature and the authority's answer, and the whole is validated below.
    const QString correcoes = QStringLiteral(
        "<evCCeCTe><descEvento>Carta de Correcao</descEvento><infCorrecao><grupoAlterado>ide</grupoAlterado>"
        "<campoAlterado>natOp</campoAlterado><valorAlterado>PRESTACAO DE SERVICO</valorAlterado></infCorrecao>"
        "<xCondUso>A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a utilizacao de "
        "carta de correcao, para regularizacao de erro ocorrido na emissao de documentos fiscais relativos a prestacao de servico "
        "de transporte, desde que o erro nao esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: "
        "base de calculo, aliquota, diferenca de preco, quantidade, valor da prestacao;II - a correcao de dados cadastrais que "
        "implique mudança do emitente, tomador, remetente ou do destinatario;III - a data de emissao ou de saida.</xCondUso></evCCeCTe>");
    m_cte->EnviarCartaCorrecao(chaves[1], QStringLiteral("2013-01-31T10:20:30"), correcoes, QStringLiteral("1"), retorno);
    EXPECT_EQ(sz::tag(retorno, "cStat"), "135") << retorno.toStdString();
    const QString cce = lerArquivoCte(naInstalacao(QStringLiteral("XML_CTe/")) + chaves[1] + QStringLiteral("-cce.xml"));
    ASSERT_FALSE(cce.isEmpty());
    EXPECT_EQ(motivosCte(cce, QStringLiteral("CTe_2.00"), QStringLiteral("procEventoCTe_v2.00.xsd")), QString());

    // The prior-issue contingency event, signed through the component.
    QString epec, assinado;
    m_cte->Eventos().GerarXMLEvento(sz::signedDocument(sz::fixture("cte_v2.00.xml"), QStringLiteral("infCte")),
                                    QStringLiteral("<evEPECCTe><descEvento>EPEC</descEvento></evEPECCTe>"), QString(),
                                    QStringLiteral("110113"), QStringLiteral("2013-01-31T10:20:30"), QStringLiteral("1"), epec);
    // This event is signed but not sent, so no log handler runs; the copy for outside checks is
    // handed over by hand on the next line.
    m_cte->AssinarEpec(epec, assinado);
    guardarAssinados(QStringLiteral("ped-eve"), assinado);
    EXPECT_EQ(motivosCte(assinado, QStringLiteral("CTe_2.00"), QStringLiteral("eventoCTe_v2.00.xsd")), QString());
    const QString arquivoEpec = naInstalacao(QStringLiteral("epec.xml"));
    // The outside verifier reads a file, so the signed text is first written into the installation
    // folder.
    gravarArquivoCte(arquivoEpec, assinado);
    EXPECT_TRUE(cv::test::xmlsecVerifies(arquivoEpec, sz::kCte + QStringLiteral(":infEvento"), cv::test::testPki().caPem));
}

TEST_F(TfdCTeTest, AnEventGoesThroughTheComponentsProxyWithItsPin)
{
    // The document is authorised before the proxy is set, so the one tunnel counted below can come
    // only from the cancellation.
    const QStringList chaves = autorizar(QStringLiteral("2.00"), {QStringLiteral("150")});
    ASSERT_EQ(chaves.size(), 1);
    // With a single document in the batch its protocol number is the only one in the answer, so no
    // search by key is needed here.
    const QString protocolo = ValorDaTag(QStringLiteral("nProt"), m_ultimoRetorno);
    // The events object is made here, after the component had its PIN and certificate.
    m_cte->SetProxy(m_sefaz.startProxy(QStringLiteral("usuario-proxy"), QStringLiteral("senha-proxy")));
    m_cte->SetUsuario(QStringLiteral("usuario-proxy"));
    m_cte->SetSenha(QStringLiteral("senha-proxy"));
    m_cte->SetTimeOut(20);
    QString retorno;
    m_cte->CancelarCTe(chaves[0], protocolo, kJustificativaCte, QStringLiteral("2013-01-31T10:20:30"), QStringLiteral("1"), retorno);
    EXPECT_EQ(sz::tag(retorno, "cStat"), "135") << retorno.toStdString();
    ASSERT_EQ(m_sefaz.requests().size(), 1);
    const QStringList tuneis = m_sefaz.proxyRequests();
    ASSERT_EQ(tuneis.size(), 1);
    // HTTPS through a proxy starts with a CONNECT naming the real host and port. Seeing it here,
    // together with the one request at the authority, shows that the event went through the proxy.
    EXPECT_TRUE(tuneis.first().startsWith(QStringLiteral("CONNECT 127.0.0.1:%1").arg(m_sefaz.port())));
    // Basic authentication is the user, a colon and the password in Base64, so the expected header
    // is built from the same two values that were set on the component.
    EXPECT_TRUE(tuneis.first().contains(QStringLiteral("Proxy-Authorization: Basic ")
                                        + QString::fromLatin1(QByteArray("usuario-proxy:senha-proxy").toBase64())));
    // PIN and time limit were given to the component, never to the events object directly, so
    // finding them there shows that they are passed on.
    EXPECT_EQ(m_cte->Eventos().PinCode(), cv::test::testPki().password);
    EXPECT_EQ(m_cte->Eventos().TimeOut(), 20);
}

TEST_F(TfdCTeTest, BatchNumberAndSizeLimitOfTheSend)
{
    QString lote = loteRodoviario(QStringLiteral("2.00"), {QStringLiteral("160")}), assinado, retorno;
    m_cte->AssinarCTe(lote, assinado);
    // A batch number of 0 or an empty one is replaced by the number given to the send, here 33;
    // any other number, such as 12, is kept.
    const struct { const char *idLote, *esperado; } numeros[] = {{"0", "33"}, {"", "33"}, {"12", "12"}};
    for (const auto &n : numeros) {
        SCOPED_TRACE(n.idLote);
        m_sefaz.clearRequests();
        // Works on a copy, since replace changes the string it is called on and the signed text is
        // needed again in the next round. The batch number lies outside infCte, the part that is
        // signed, so changing it leaves the signatures valid.
        const QString comNumero = QString(assinado).replace(QStringLiteral("<idLote>77</idLote>"),
                                                            QStringLiteral("<idLote>%1</idLote>").arg(QLatin1String(n.idLote)));
        m_cte->EnviarCTe(QStringLiteral("33"), comNumero, retorno);
        EXPECT_EQ(sz::tag(retorno, "cStat"), "103");
        ASSERT_EQ(m_sefaz.requests().size(), 1);
        EXPECT_EQ(ValorDaTag(QStringLiteral("idLote"), m_sefaz.requests().first().document), QLatin1String(n.esperado));
    }

    // White space between the batch's elements pads it to the limit and a thousand over it.
    const auto preenchido = [&](int tamanho) {
        // Fills the batch up to the wanted length just before its closing tag, outside the
        // documents and thus outside what was signed. The length asked for must not be below that
        // of the signed batch.
        QString t = assinado;
        t.insert(t.lastIndexOf(QStringLiteral("</enviCTe>")), QString(tamanho - int(assinado.size()), QLatin1Char(' ')));
        return t;
    };
    m_sefaz.clearRequests();
    // The message counts a thousand characters as one KB: 501000 gives 501 KB and is refused,
    // while 500000 is exactly the limit of 500 and passes further down.
    const auto r = raised([&] { m_cte->EnviarCTe(QStringLiteral("34"), preenchido(501000), retorno); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, "EfdCTeMaxSizeException");
    EXPECT_EQ(r->message, QStringLiteral("O Lote de CTes possui 501 KB ultrapassando o limite de 500 KB."));
    EXPECT_TRUE(m_sefaz.requests().isEmpty());
    // A batch that is too large is refused before it is logged, so no trace of number 34 is left
    // in the log folder.
    EXPECT_TRUE(logs(QStringLiteral("34"), QStringLiteral("env-lot")).isEmpty());
    m_cte->EnviarCTe(QStringLiteral("35"), preenchido(500000), retorno);
    EXPECT_EQ(sz::tag(retorno, "cStat"), "103");

    // An unsigned batch and a text without idLote.
    const auto semAssinatura = raised([&] { m_cte->EnviarCTe(QStringLiteral("36"), loteSintetico(1), retorno); });
    ASSERT_TRUE(semAssinatura);
    EXPECT_EQ(semAssinatura->className, "EfdCTeSignatureException");
    EXPECT_EQ(semAssinatura->message, QStringLiteral("O conhecimento de transporte não possui assinatura"));
    // This text has no signature either, yet the message is about the missing batch number.
    const auto semLote = raised([&] { m_cte->EnviarCTe(QStringLiteral("37"), QStringLiteral("<enviCTe/>"), retorno); });
    ASSERT_TRUE(semLote);
    EXPECT_EQ(semLote->message, QStringLiteral("XML informado está incompleto (não foi encontrado o nó \"idLote\")."));
}

TEST_F(TfdCTeTest, SigningRulesOfTheBatch)
{
    // Already signed: returned as it is.
    QString lote = loteRodoviario(QStringLiteral("2.00"), {QStringLiteral("170")}), assinado, deNovo;
    m_cte->AssinarCTe(lote, assinado);
    // AssinarCTe takes its input by reference and may change it, so it gets a copy and the first
    // result stays as it was for the comparison.
    QString copia = assinado;
    m_cte->AssinarCTe(copia, deNovo);
    EXPECT_EQ(deNovo, assinado);

    // A batch laid out over lines signs like the compact one.
    QString indentado = QString(lote).replace(QStringLiteral("><"), QStringLiteral(">\r\n  <")), deLinhas;
    m_cte->AssinarCTe(indentado, deLinhas);
    // Signing alone logs nothing, so this batch is handed over for the outside checks by hand.
    guardarAssinados(QStringLiteral("env-lot"), deLinhas);
    EXPECT_EQ(deLinhas.count(QStringLiteral("<Signature ")), 1);
    EXPECT_EQ(motivosCte(deLinhas, QStringLiteral("CTe_2.00"), QStringLiteral("enviCTe_v2.00.xsd")), QString());

    // An empty message means that the batch must be signed. The three rows with tpEmis 1 and xJust
    // differ only in version: 2.00 and 1.04 refuse it, 1.03 does not apply the rule. With tpEmis 5
    // both dhCont and xJust are needed, so xJust alone is still refused.
    const struct { const char *caso; QString lote; TVersaoManualCTe versao; QString mensagem; } casos[] = {
        {"51 documents", loteSintetico(51), TVersaoManualCTe::vm200, QStringLiteral(u"O Lote não pode possuir mais de 50 conhecimentos.")},
        {"no document", QStringLiteral("<enviCTe><idLote>1</idLote></enviCTe>"), TVersaoManualCTe::vm200,
         QStringLiteral(u"Não foi possível encontrar conhecimentos de transporte no arquivo")},
        {"same key twice", loteSintetico(2, true), TVersaoManualCTe::vm200,
         QStringLiteral(u"Não é Possível Assinar um Lote com CTe´s Iguais.")},
        {"tpEmis 1 with xJust, 2.00", loteSintetico(1, false, QStringLiteral("<xJust>JUSTIFICATIVA DE CONTINGENCIA</xJust>")),
         TVersaoManualCTe::vm200,
         QStringLiteral(u"Rejeição G004a: Se a forma de emissão do CT-e = 1 (Normal): dhCont e xJust não devem ser informados")},
        {"tpEmis 1 with xJust, 1.04", loteSintetico(1, false, QStringLiteral("<xJust>JUSTIFICATIVA DE CONTINGENCIA</xJust>")),
         TVersaoManualCTe::vm104,
         QStringLiteral(u"Rejeição G004a: Se a forma de emissão do CT-e = 1 (Normal): dhCont e xJust não devem ser informados")},
        {"tpEmis 1 with xJust, 1.03", loteSintetico(1, false, QStringLiteral("<xJust>JUSTIFICATIVA DE CONTINGENCIA</xJust>")),
         TVersaoManualCTe::vm103, QString()},
        {"tpEmis 5 without dhCont", QString(loteSintetico(1, false, QStringLiteral("<xJust>JUSTIFICATIVA DE CONTINGENCIA</xJust>")))
                                        .replace(QStringLiteral("<tpEmis>1"), QStringLiteral("<tpEmis>5")),
         TVersaoManualCTe::vm200,
         QStringLiteral(u"Rejeição G004b: Se a forma de emissão do CT-e for diferente de 1 (Normal): dhCont e xJust devem ser informados")},
        {"tpEmis 3", QString(loteSintetico(1)).replace(QStringLiteral("<tpEmis>1"), QStringLiteral("<tpEmis>3")), TVersaoManualCTe::vm200,
         QStringLiteral(u"Tipo de Emissão (tag tpEmis) é inválida. Utilize (1 -Normal ou 5 -FSDA)")},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The component is shared by all rows, so the version is set each time and no row inherits
        // that of the one before.
        m_cte->SetVersaoManual(c.versao);
        QString xml = c.lote, resultado;
        const auto r = raised([&] { m_cte->AssinarCTe(xml, resultado); });
        if (c.mensagem.isEmpty()) {
            // The text after the expectation is evaluated only when it fails, which is when an
            // exception was caught; so reading its message here never meets an empty result.
            EXPECT_FALSE(r) << r->message.toStdString();
            EXPECT_EQ(resultado.count(QStringLiteral("<Signature ")), 1);
        } else {
            ASSERT_TRUE(r);
            EXPECT_EQ(r->className, "EfdCTeException");
            EXPECT_EQ(r->message, c.mensagem);
            // A refused batch must leave the output empty, so that a caller cannot go on with a
            // half-signed text.
            EXPECT_TRUE(resultado.isEmpty());
        }
    }

    // The caller's text has its accents replaced.
    QString acentuado = loteSintetico(1, false, QStringLiteral(u"<xObs>CAMINHÃO</xObs>")), resultado;
    // The table leaves the version of its last row behind, so the layout is chosen anew here.
    m_cte->SetVersaoManual(TVersaoManualCTe::vm103);
    m_cte->AssinarCTe(acentuado, resultado);
    // The argument itself is changed, not just the signed result: the caller's variable then holds
    // the text that was signed.
    EXPECT_TRUE(acentuado.contains(QStringLiteral("CAMINHAO")));
    EXPECT_TRUE(resultado.contains(QStringLiteral("CAMINHAO")));
}

TEST_F(TfdCTeTest, ABatchSignsToTheSameBytesWhateverRoadItTakes)
{
    // Signed as the layout dataset writes it, each CT-e in the batch's own tree.
    const QString lote = loteRodoviario(QStringLiteral("2.00"), {QStringLiteral("170"), QStringLiteral("171")});
    QString xml = lote, assinado;
    // The reference for the whole test. Comparing results byte for byte works because the same
    // content, key and certificate give the same signature value each time.
    m_cte->AssinarCTe(xml, assinado);
    ASSERT_EQ(assinado.count(QStringLiteral("<Signature ")), 2);
    EXPECT_EQ(motivosCte(assinado, QStringLiteral("CTe_2.00"), QStringLiteral("enviCTe_v2.00.xsd")), QString());
    const QString raiz = QStringLiteral("<enviCTe xmlns=\"%1\"").arg(sz::kCte);
    // The changes below hang on these three pieces of text. Replacing something that is not there
    // changes nothing, and a row would then pass without testing its case, so their presence is
    // made certain first.
    ASSERT_TRUE(lote.contains(raiz));
    ASSERT_TRUE(lote.contains(QStringLiteral("<ide><cUF>")));
    ASSERT_TRUE(lote.contains(QStringLiteral("<xMunEnv>SAO PAULO</xMunEnv>")));
    // The text comes in by value, so each row gets its own changed copy and the two originals stay
    // untouched.
    const auto trocado = [](QString texto, const QString &de, const QString &para) { return texto.replace(de, para); };

    // Batches the tree would read otherwise than the CT-e alone in its template: each signs as
    // the text steps sign it, to what the same change makes of the batch signed above.
    const QString comAspas = trocado(lote, QStringLiteral("SAO PAULO"), QStringLiteral("SAO \"PAULO"));
    QString xmlComAspas = comAspas, assinadoComAspas;
    m_cte->AssinarCTe(xmlComAspas, assinadoComAspas);
    const QString xsi = QStringLiteral(" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
    // A change outside the documents must reappear in the result with the signatures unmoved, so
    // it is applied to the signed reference too. White space between a document's tags and a
    // repeated namespace declaration must vanish, so there the reference itself is expected.
    // Canonical XML can draw namespaces and xml attributes from surrounding elements into a signed
    // part, which is why the two rows with declarations around the documents matter.
    const struct { const char *caso; QString lote; QString esperado; } casos[] = {
        {"a comment beside the documents", trocado(lote, QStringLiteral("</idLote>"), QStringLiteral("</idLote><!-- lote -->")),
         trocado(assinado, QStringLiteral("</idLote>"), QStringLiteral("</idLote><!-- lote -->"))},
        {"white space between the tags of a document", trocado(lote, QStringLiteral("<ide><cUF>"), QStringLiteral("<ide> <cUF>")),
         assinado},
        {"a quote written as &amp;quot;", trocado(lote, QStringLiteral("SAO PAULO"), QStringLiteral("SAO &amp;quot;PAULO")),
         assinadoComAspas},
        {"another namespace declared around the documents", trocado(lote, raiz, raiz + xsi), trocado(assinado, raiz, raiz + xsi)},
        {"a language around the documents", trocado(lote, raiz, raiz + QStringLiteral(" xml:lang=\"pt\"")),
         trocado(assinado, raiz, raiz + QStringLiteral(" xml:lang=\"pt\""))},
        {"each CT-e declaring its namespace", trocado(lote, QStringLiteral("<CTe>"), QStringLiteral("<CTe xmlns=\"%1\">").arg(sz::kCte)),
         assinado},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        QString entrada = c.lote, resultado;
        m_cte->AssinarCTe(entrada, resultado);
        EXPECT_EQ(resultado, c.esperado);
    }
    // Guards the reference with the quote: if both ways lost the character alike, the comparison
    // in the table would still pass.
    EXPECT_TRUE(assinadoComAspas.contains(QStringLiteral("SAO \"PAULO")));
}

TEST_F(TfdCTeTest, ReceiptQueryChecksAndMappingLookUp)
{
    QString retorno;
    // One digit too few and one too many, 14 and 16, on either side of the 15 required.
    for (const QString &recibo : {QStringLiteral("35100000000001"), QStringLiteral("3510000000000012")}) {
        const auto r = raised([&] { m_cte->ConsultarReciboCTe(recibo, retorno); });
        ASSERT_TRUE(r);
        EXPECT_EQ(r->className, "EfdCTeCheckParams");
        EXPECT_EQ(r->message, QStringLiteral(u"Número do Recibo deve ter exatamente 15 dígitos: ") + recibo);
    }
    EXPECT_TRUE(m_sefaz.requests().isEmpty());
    EXPECT_TRUE(logs(QString(), QStringLiteral("ped-rec")).isEmpty());

    // A receipt nobody sent: answered, logged, and no file.
    m_cte->ConsultarReciboCTe(QStringLiteral("351000000000099"), retorno);
    EXPECT_EQ(sz::tag(retorno, "cStat"), "106");
    EXPECT_TRUE(m_tomador.isEmpty());

    // Validation off still looks the schema up in the mapping file.
    m_cte->SetValidarEsquemaAntesEnvio(false);
    m_sefaz.clearRequests();
    // The mapping file is the one in the folder of the version set in SetUp, 2.00. An entry with
    // an empty value counts as no entry at all.
    cv::os::IniFile mapa(naInstalacao(QStringLiteral("Esquemas/2.00/MappingCte.txt")));
    mapa.writeString(QStringLiteral("ValidarXML"), QStringLiteral("STATUS"), QString());
    ASSERT_TRUE(mapa.save());
    auto r = raised([&] { m_cte->StatusDoServico(retorno); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, QStringLiteral(u"Não foi encontrado mapeamento de esquema XML para o comando STATUS"));
    // With the file gone the message changes from a missing entry to a missing file, so the two
    // causes can be told apart.
    QFile::remove(naInstalacao(QStringLiteral("Esquemas/2.00/MappingCte.txt")));
    r = raised([&] { m_cte->StatusDoServico(retorno); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, "EfdCTeException");
    EXPECT_TRUE(r->message.endsWith(QStringLiteral(u"MappingCTe.txt utilizado na validação de esquema, não foi encontrado")))
        << r->message.toStdString();
    EXPECT_TRUE(m_sefaz.requests().isEmpty());
}

TEST_F(TfdCTeTest, OperationModeSetsTheServerListsInTheirOwnFolders)
{
    // The names are given relative to the installation folder, while the getters are expected to
    // return full paths.
    m_cte->SetArquivoServidoresHom(QStringLiteral("listas/hom/cteServidoresHom.ini"));
    m_cte->SetArquivoServidoresProd(QStringLiteral("listas/prod/cteServidoresProd.ini"));
    // The rows run in order on one component, so each starts from the names the last one left.
    // Normal after SVC and FSDA after EPEC show that an old ending is taken off and not piled up;
    // FSDA uses the same lists as normal mode.
    const struct { TModoOperacao modo; const char *hom, *prod; } casos[] = {
        {TModoOperacao::moSVC, "listas/hom/cteServidoresHomSVC.ini", "listas/prod/cteServidoresProdSVC.ini"},
        {TModoOperacao::moNormal, "listas/hom/cteServidoresHom.ini", "listas/prod/cteServidoresProd.ini"},
        {TModoOperacao::moEPEC, "listas/hom/cteServidoresHomEPEC.ini", "listas/prod/cteServidoresProdEPEC.ini"},
        {TModoOperacao::moFSDA, "listas/hom/cteServidoresHom.ini", "listas/prod/cteServidoresProd.ini"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.hom);
        m_cte->SetModoOperacao(c.modo);
        EXPECT_EQ(QDir::fromNativeSeparators(m_cte->ArquivoServidoresHom()), naInstalacao(QLatin1String(c.hom)));
        EXPECT_EQ(QDir::fromNativeSeparators(m_cte->ArquivoServidoresProd()), naInstalacao(QLatin1String(c.prod)));
    }
    // A name without the base name: the list is taken from the installation folder.
    m_cte->SetArquivoServidoresHom(QStringLiteral("outra/lista.ini"));
    m_cte->SetModoOperacao(TModoOperacao::moSVC);
    EXPECT_EQ(QDir::fromNativeSeparators(m_cte->ArquivoServidoresHom()), naInstalacao(QStringLiteral("cteServidoresHomSVC.ini")));
}

TEST_F(TfdCTeTest, DefaultsKeysAndStates)
{
    // A new component, because the one of the fixture has already had its version, state and other
    // settings changed in SetUp.
    TfdCTe novo;
    EXPECT_EQ(novo.MaxSizeLoteEnvio(), 500);
    EXPECT_EQ(novo.VersaoManual(), TVersaoManualCTe::vm104);
    EXPECT_TRUE(novo.AnexarDactePDF());
    EXPECT_EQ(novo.MappingFileName(), QStringLiteral("MappingCTe.txt"));
    EXPECT_EQ(novo.UF(), QStringLiteral("SP"));
    EXPECT_EQ(novo.ModoOperacao(), TModoOperacao::moNormal);
    EXPECT_EQ(novo.DacteSettings().Versao(), QStringLiteral("1.04"));
    EXPECT_EQ(novo.DacteSettings().ModeloRetrato, QStringLiteral("retrato.rtm"));
    EXPECT_EQ(novo.DacteSettings().QtdeCopias, 1);
    EXPECT_EQ(novo.NamespaceCTe(), sz::kCte);
    // The print settings and the schema folder follow the component's version, so one call changes
    // all three.
    novo.SetVersaoManual(TVersaoManualCTe::vm200);
    EXPECT_EQ(novo.DacteSettings().Versao(), QStringLiteral("2.00"));
    EXPECT_TRUE(QDir::fromNativeSeparators(novo.DiretorioEsquemasVersao()).endsWith(QStringLiteral("/Esquemas/2.00/")));
    novo.SetUF(QStringLiteral("RS"));
    EXPECT_EQ(novo.Local(), QStringLiteral("RS"));
    // An unknown state is refused before it is stored: the state set just before is still there
    // afterwards.
    EXPECT_THROW(novo.SetUF(QStringLiteral("XX")), EfdCTeException);
    EXPECT_EQ(novo.UF(), QStringLiteral("RS"));

    // The last two arguments come in the other order than the key routine takes them.
    QString chave;
    EXPECT_EQ(novo.GerarChaveCTe(QStringLiteral("35"), QStringLiteral("2012-05-10"), QStringLiteral("11222333000181"),
                                 QStringLiteral("57"), QStringLiteral("1"), QStringLiteral("123"), QStringLiteral("00000456"),
                                 QStringLiteral("1"), chave),
              0);
    EXPECT_EQ(chave, TfdCTEUtils::ChaveDeAcesso(QStringLiteral("35"), QStringLiteral("2012-05-10"), QStringLiteral("11222333000181"),
                                                QStringLiteral("57"), QStringLiteral("1"), QStringLiteral("123"), QStringLiteral("1"),
                                                QStringLiteral("00000456")));
    // Counting from zero, the key holds state in 0 to 1, year and month to 5, CNPJ to 19, model to
    // 21, series to 24 and number to 33. That puts the issue type at 34, the eight-digit code at
    // 35 to 42 and the check digit at 43.
    EXPECT_EQ(chave.mid(34, 1), QStringLiteral("1"));   // tpEmis
    EXPECT_EQ(chave.mid(35, 8), QStringLiteral("00000456"));
    EXPECT_EQ(novo.CodigoUF(QStringLiteral("SP")), 35);
    EXPECT_EQ(novo.CodigoUF(QStringLiteral("TO")), 17);
    const auto r = raised([&] { novo.CodigoUF(QStringLiteral("XX")); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, QStringLiteral(u"UF não encontrada"));
    // The signature refers to infCte by its Id, so a document without one cannot be signed and is
    // refused with a message of its own.
    const auto semId = raised([&] {
        QString xml = QStringLiteral("<CTe xmlns=\"%1\"><infCte versao=\"2.00\"/></CTe>").arg(sz::kCte);
        novo.AssinarXml(xml);
    });
    ASSERT_TRUE(semId);
    EXPECT_EQ(semId->message, QStringLiteral(u"Campo Id não encontrado para nota fiscal"));
}

TEST_F(TfdCTeTest, DacteOfAnotherLayoutSwitchesToItsTemplates)
{
    int previas = 0;
    // The hook takes the place of the preview window and hands back the one set before, which is
    // put back at the end of the test because hooks are shared by the whole process.
    const auto anterior = cv::print::setPagePreviewHook([&](const cv::print::PageDocument &doc) {
        ++previas;
        EXPECT_FALSE(doc.pages.isEmpty());
    });
    const QString cte = sz::fixture("cte_v2.00.xml");
    // The component is set to 1.04 while the document is of 2.00. With the shipped templates the
    // print follows the document, as the parameters below show.
    m_cte->SetVersaoManual(TVersaoManualCTe::vm104);
    m_cte->VisualizarDacte(cte, QString());
    EXPECT_EQ(previas, 1);
    const QStringList &p = m_cte->ParametrosDacte();
    // The parameters are lines of name=value. Searching with the equals sign included keeps a name
    // from matching a longer one; a name that is not there gives an empty text.
    const auto valor = [&](const QString &nome) {
        for (const QString &l : p)
            if (l.startsWith(nome + QLatin1Char('=')))
                return QDir::fromNativeSeparators(l.mid(nome.size() + 1));
        return QString();
    };
    EXPECT_EQ(valor(QStringLiteral("VersaoManual")), QStringLiteral("2.00"));
    EXPECT_EQ(valor(QStringLiteral("ModeloRetrato")), naInstalacao(QStringLiteral("Templates/2.00/DACTE/Retrato.rtm")));
    EXPECT_EQ(valor(QStringLiteral("ModeloPaisagem")), naInstalacao(QStringLiteral("Templates/2.00/DACTE/Paisagem.rtm")));
    EXPECT_EQ(valor(QStringLiteral("MappingFileName")), naInstalacao(QStringLiteral("Esquemas/2.00/MappingCte.txt")));
    EXPECT_EQ(valor(QStringLiteral("QtdeCopias")), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("FraseHomologacao")), QStringLiteral("SEM VALOR FISCAL"));

    // A print after an export goes to the printer, not to the export's file.
    QStringList impressoras;
    // Returning true reports the page as printed, so no real printer is touched and just the
    // printer's name is recorded.
    const auto impressoraAnterior = cv::print::setPagePrintHook([&](const cv::print::PageDocument &, const QString &nome) {
        impressoras << nome;
        return true;
    });
    const QString pdf = naInstalacao(QStringLiteral("exportado.pdf"));
    m_cte->ExportarDacte(cte, QString(), pdf, 1);
    ASSERT_TRUE(QFile::exists(pdf));
    // The exported file is removed first, so if the print still went to the export's target it
    // would show up again.
    QFile::remove(pdf);
    m_cte->ImprimirDacte(cte, QString(), QStringLiteral("Impressora da Expedicao"));
    EXPECT_EQ(impressoras, QStringList{QStringLiteral("Impressora da Expedicao")});
    EXPECT_FALSE(QFile::exists(pdf));
    cv::print::setPagePrintHook(impressoraAnterior);

    // Templates of the installation's own elsewhere: the versions must agree.
    gravarArquivoCte(naInstalacao(QStringLiteral("Modelos/retrato.rtm")), QStringLiteral("x"));
    m_cte->DacteSettings().ModeloRetrato = naInstalacao(QStringLiteral("Modelos/retrato.rtm"));
    const auto r = raised([&] { m_cte->VisualizarDacte(cte, QString()); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, "EfdCTeVersaoManualException");
    // The message still names 1.04, so the earlier preview in 2.00 did not change the component's
    // own version. The preview count stays at 1, as nothing was drawn.
    EXPECT_EQ(r->message, QStringLiteral(u"A VersaoManual: 1.04 não é compatível com a versão do XML informado: 2.00"));
    EXPECT_EQ(previas, 1);

    // A template that is nowhere.
    m_cte->DacteSettings().ModeloRetrato = QStringLiteral("nenhum.rtm");
    const auto faltando = raised([&] { m_cte->VisualizarDacte(cte, QString()); });
    ASSERT_TRUE(faltando);
    EXPECT_EQ(faltando->className, "EfdCTeException");
    EXPECT_EQ(faltando->message, QStringLiteral(u"Arquivo de modelo Retrato não encontrado: \"nenhum.rtm\""));
    cv::print::setPagePreviewHook(anterior);
}

TEST_F(TfdCTeTest, ServiceTakerFileOnDemandFromTheLogs)
{
    const QStringList chaves = autorizar(QStringLiteral("2.00"), {QStringLiteral("180")});
    ASSERT_EQ(chaves.size(), 1);
    // Number 1 is the one autorizar sends under. Asking with value(0) gives an empty name instead
    // of an access outside the list, and the assertions below then stop the test.
    const QString envio = logs(QStringLiteral("1"), QStringLiteral("env-lot")).value(0);
    const QString recibo = m_ultimoRecibo;
    const QString consulta = logs(recibo, QStringLiteral("pro-rec")).value(0);
    ASSERT_FALSE(envio.isEmpty());
    ASSERT_FALSE(consulta.isEmpty());
    QString xml;
    // The send log alone is not enough, since the protocol comes from the answer to the receipt
    // query; leaving that log out is refused by name.
    const auto r = raised([&] { m_cte->GerarXMLTomadorServico(chaves[0], envio, QString(), QString(), xml); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->message, QStringLiteral(u"Log de consulta de Recibo não informado"));
    // Bare log names are found in the log folder.
    const QString arquivo = naInstalacao(QStringLiteral("copia-cte.xml"));
    m_cte->GerarXMLTomadorServico(chaves[0], envio, consulta, arquivo, xml);
    EXPECT_EQ(motivosCte(xml, QStringLiteral("CTe_2.00"), QStringLiteral("procCTe_v2.00.xsd")), QString());
    // Line ends and white space at the edges may differ between the returned text and the file, so
    // both are evened out; the rest must be equal.
    EXPECT_EQ(lerArquivoCte(arquivo).remove(QLatin1Char('\r')).trimmed(), QString(xml).remove(QLatin1Char('\r')).trimmed());
}
