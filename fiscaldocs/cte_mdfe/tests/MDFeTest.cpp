// The MDF-e component against the fake tax authority over HTTPS: signing, sending, the
// receipt and situation queries, the recipient file, and the refusals on the way.
#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "platform/os/IniFile.h"

#include "fiscaldocs/cte_mdfe/tests/SefazEnvelopes.h"
#include "platform/net/Soap.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "fiscaldocs/cte_mdfe/tests/Levantada.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace cv::fiscal::mdfe;
using cv::fiscal::test::raised;
using cv::test::FakeSefaz;
namespace sz = cv::test::sefaz;

namespace {

// Gives an empty string both for a file that cannot be opened and for an empty one, so a test that
// needs the file to exist compares the text or looks for something in it. The file is opened
// without text translation, so CR LF pairs reach the caller as they are on disk.
QString lerArquivoMDFe(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// One call of OnXmlDestinatario, kept so a test can check it afterwards. SetUp fills it by
// position, so the members must stay in the order of the callback's arguments: path, text, kind.
struct DestinatarioMDFe { QString arquivo, xml; TTipoXMLDestinatario tipo; };

// Shared ground for the tests: a temporary home laid out like an installation, a fake authority
// and a component pointed at both. GoogleTest builds a new fixture for each test, so logs, index
// files and recorded callbacks start empty and no test depends on another having run.
class MDFeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QDir h(home());
        // The folders come first because QFile::copy does not create missing parents. A failed
        // ASSERT in SetUp also keeps the test body from running, so a broken layout shows up here
        // and not as a strange failure later.
        ASSERT_TRUE(h.mkpath(QStringLiteral("Templates")) && h.mkpath(QStringLiteral("Esquemas/1.00"))
                    && h.mkpath(QStringLiteral("Certificados")));
        for (const QFileInfo &f : QDir(QStringLiteral(CV_MDFE_TEMPLATES)).entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::copy(f.filePath(), h.filePath(QStringLiteral("Templates/") + f.fileName())));
        for (const QFileInfo &f : QDir(QDir(cv::test::schemasDir()).filePath(QStringLiteral("MDFe_1.00"))).entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::copy(f.filePath(), h.filePath(QStringLiteral("Esquemas/1.00/") + f.fileName())));
        // Copied after the schemas, under the name ValidarEsquema looks for. QFile::copy refuses
        // to overwrite, so a Mapping.txt among the schemas just copied would make this step fail.
        ASSERT_TRUE(QFile::copy(QStringLiteral(CV_FISCAL_FIXTURES "/MappingMDFe_ValidarXML.txt"),
                                h.filePath(QStringLiteral("Esquemas/1.00/Mapping.txt"))));
        ASSERT_TRUE(QFile::copy(cv::test::testPki().caPem, h.filePath(QStringLiteral("Certificados/ac-confiaveis.pem"))));
        // Only SP gets a section. AServerListWithoutTheStatesSection switches UF to RJ and relies
        // on that section being absent.
        sefaz.writeMdfeServerList(h.filePath(QStringLiteral("servidoresHom.ini")), {QStringLiteral("SP")});

        mdfe.CNPJ = QStringLiteral("11222333000181");
        mdfe.UF = QStringLiteral("SP");
        // The names are relative and resolve against the temporary home, as the full paths in the
        // expected error messages show.
        mdfe.SetArquivoServidoresHom(QStringLiteral("servidoresHom.ini"));
        // This file is not created. The component accepts that while it works in homologation;
        // ConfigurationCheck covers the same gap in production.
        mdfe.SetArquivoServidoresProd(QStringLiteral("servidoresProd.ini"));
        // Given with a backslash, while xmlDir() builds the same folder with forward slashes. The
        // tests find their files through xmlDir(), so the component has to treat both spellings as
        // one folder.
        mdfe.SetDiretorioXmlDestinatario(QStringLiteral("XML\\"));
        mdfe.NomeCertificado = cv::test::testPki().validP12;
        mdfe.PinCode = cv::test::testPki().password;
        // Progress texts pile up over the whole test. A test that compares the exact list clears
        // it just before the call it is interested in.
        mdfe.OnProgress = [this](const QString &t) { progresso << t; };
        mdfe.OnXmlDestinatario = [this](const QString &f, const QString &x, TTipoXMLDestinatario t) {
            destinatarios.append({f, x, t});
        };
    }
    // The exception log folder is set through a free function and outlives the component. Without
    // this reset, a folder chosen by one test would still be in force for the next, after its
    // temporary home is gone.
    void TearDown() override { DefinirPastaDoLogDeExcecaoMDFe({}); }

    QString home() const { return QDir(m_home.path()).absolutePath(); }
    QString xmlDir() const { return home() + QStringLiteral("/XML/"); }
    // Sorted by name, and simply empty when the Log folder does not exist yet, which lets a test
    // assert that a refused call logged nothing.
    QStringList logs() const { return QDir(home() + QStringLiteral("/Log")).entryList(QDir::Files, QDir::Name); }
    // "...-<number>-<suffix>.xml": "sit" is not "ped-sit".
    QStringList logsWith(const QString &suffix) const
    {
        // The digits must stand directly before the suffix, so "rec" does not pick up the
        // "ped-rec" and "pro-rec" logs either. The suffix is escaped because it is pasted into a
        // pattern.
        return logs().filter(QRegularExpression(QStringLiteral("-\\d+-%1\\.xml$").arg(QRegularExpression::escape(suffix))));
    }

    // Signed through the component; the batch as signed also goes to CV_XML_OUT for checks
    // outside the tests.
    QString assinar(const QString &xml)
    {
        QString assinado;
        mdfe.AssinarMDFe(xml, assinado);
        // Without the variable nothing is exported. With it, a file that cannot be written is
        // skipped silently, so the export does not decide whether a test passes.
        if (const QString pasta = qEnvironmentVariable("CV_XML_OUT"); !pasta.isEmpty()) {
            QDir().mkpath(pasta);
            // A key has 44 digits and the document's Id carries it behind the prefix "MDFe";
            // taking the last 44 characters leaves the key alone for the file name.
            const QString chave = mdfe.IdDoDocumento(assinado, false).right(44);
            QFile out(QDir(pasta).filePath(chave + QStringLiteral("-enviMDFe.xml")));
            if (out.open(QIODevice::WriteOnly))
                out.write(assinado.toUtf8());
        }
        return assinado;
    }
    QString loteAssinado() { return assinar(sz::fixture("mdfe_v1.00.xml")); }
    // Returns the authority's answer as text. A refusal by the component leaves as an exception,
    // so callers that expect one wrap this call in raised().
    QString enviar(const QString &lote, const QString &numero = QStringLiteral("0001"))
    {
        QString retorno;
        mdfe.EnviarMDFe(numero, lote, retorno);
        return retorno;
    }
    // The fake's own answer to a receipt query, bypassing the component (it authorises the batch).
    void processarNaSefaz(const QString &nRec)
    {
        int status = 0;
        const auto service = FakeSefaz::Service::MdfeRetRecepcao;
        sefaz.respond(FakeSefaz::pathOf(service), FakeSefaz::actionOf(service),
                      sz::envelope(service, sz::receiptQuery(true, nRec), QStringLiteral("1.00")).toUtf8(), &status);
        ASSERT_EQ(status, 200);
    }

    // Declared first, so it is built before the fake and the component and destroyed after them.
    // Moving it down would let those two exist without the temporary home.
    cv::test::TemporaryHome m_home;
    FakeSefaz sefaz;
    TfdMDFe mdfe;
    QStringList progresso;
    QList<DestinatarioMDFe> destinatarios;
};

// Follows one document through its whole life by status code: 103 batch received, 105 still
// processing, 104 processed, 100 authorised, then 135 for the cancellation event and 101 for the
// cancelled document. The steps build on each other, so their order cannot change.
TEST_F(MDFeTest, ABatchIsSignedSentAuthorisedAndWrittenAsTheRecipientFile)
{
    const QString key = sz::kMdfeKey;
    mdfe.ValidarEsquemaAntesEnvio = true;
    // One query is answered as pending: the first receipt query below gets 105 and the second gets
    // 104.
    sefaz.setPendingQueries(1);

    const QString lote = loteAssinado();
    EXPECT_TRUE(lote.contains(QStringLiteral("<enviMDFe")));
    // The list is compared whole, so texts and order are both fixed. The fixture is a bare
    // document, hence the step that adds the sending structure; SigningEdgeCases shows that step
    // missing for a batch that already has it.
    EXPECT_EQ(progresso, (QStringList{"AssinarMDFe: Iniciando assinatura do XML", "AssinarMDFe: Configurando signer da GOV",
                                      "AssinarMDFe: Adicionando estrutura de envio", "AssinarMDFe: Validando quantidade de notas",
                                      "AssinarMDFe: Assinando XML", "AssinarMDFe: Assinatura concluída"}));
    // The fixture gives a certificate file but does not set its kind, so the component must have
    // settled on ckFile by itself.
    EXPECT_EQ(mdfe.TipoCertificado, TCertificadoKind::ckFile);

    progresso.clear();
    QStringList registrados;
    // Records suffix, batch number and bare file name in one string per log. The lambda holds a
    // reference to a local, which works because the later queries, which may call it too, run
    // inside this same body.
    mdfe.OnLog = [&](const QString &sufixo, const QString &id, const QString &arquivo) {
        registrados << sufixo + QLatin1Char(' ') + id + QLatin1Char(' ') + QFileInfo(arquivo).fileName();
    };
    const QString retorno = enviar(lote);
    EXPECT_EQ(sz::tag(retorno, QStringLiteral("cStat")), QStringLiteral("103")) << retorno.toStdString();
    const QString nRec = sz::tag(retorno, QStringLiteral("nRec"));
    // ConsultarReciboMDFe refuses a receipt number that is not exactly 15 digits, so a wrong
    // length is caught here before it is used.
    ASSERT_EQ(nRec.size(), 15);
    // The signed batch carries idLote 0, and sending puts the caller's number there. The tag lies
    // outside the signed element, so the change does not break the signature.
    EXPECT_EQ(progresso, (QStringList{"EnviarMDFe: aNumLote = 0001", "EnviarMDFe: Valor atribuido à tag idLote: 0001",
                                      "EnviarMDFe: Iniciando validação do lote", "EnviarMDFe: Iniciando comunicação",
                                      "EnviarMDFe: Comunicação realizada"}));
    const auto pedidos = sefaz.requests();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.at(0).action, FakeSefaz::actionOf(FakeSefaz::Service::MdfeRecepcao));
    EXPECT_EQ(sz::tag(pedidos.at(0).document, QStringLiteral("idLote")), QStringLiteral("0001"));
    // Both index files name the send log.
    ASSERT_EQ(logsWith(QStringLiteral("env-lot")).size(), 1);
    // An index file has no extension and holds a single line linking a key or a receipt number to
    // its send log. This is how a later query finds the document that was sent.
    const QString indice = QStringLiteral("env-lot=") + logsWith(QStringLiteral("env-lot")).first() + QStringLiteral("\r\n");
    EXPECT_EQ(lerArquivoMDFe(xmlDir() + key), indice);
    EXPECT_EQ(lerArquivoMDFe(xmlDir() + nRec), indice);
    EXPECT_EQ(logsWith(QStringLiteral("rec")).size(), 1);
    // One notification for the request and one for the answer, in that order, both with the batch
    // number as their id.
    ASSERT_EQ(registrados.size(), 2);
    EXPECT_EQ(registrados.at(0), QStringLiteral("env-lot 0001 ") + logsWith(QStringLiteral("env-lot")).first());
    EXPECT_EQ(registrados.at(1), QStringLiteral("rec 0001 ") + logsWith(QStringLiteral("rec")).first());

    // While the batch is pending there is nothing to build, so no recipient file appears and the
    // index must survive for the next query.
    QString recibo;
    mdfe.ConsultarReciboMDFe(nRec, recibo);
    EXPECT_EQ(sz::tag(recibo, QStringLiteral("cStat")), QStringLiteral("105"));
    EXPECT_TRUE(destinatarios.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(xmlDir() + nRec));

    progresso.clear();
    mdfe.ConsultarReciboMDFe(nRec, recibo);
    EXPECT_EQ(sz::tag(recibo, QStringLiteral("cStat")), QStringLiteral("104"));
    const QString arquivo = xmlDir() + key + QStringLiteral("-mdfe.xml");
    ASSERT_EQ(destinatarios.size(), 1);
    // The callback receives the path with the platform's separators, whereas the tests compose
    // theirs with forward slashes.
    EXPECT_EQ(destinatarios.at(0).arquivo, QDir::toNativeSeparators(arquivo));
    EXPECT_EQ(destinatarios.at(0).tipo, TTipoXMLDestinatario::tpEnvio);
    // Once the recipient file is written, both indexes go: the one named after the key and the one
    // named after the receipt.
    EXPECT_FALSE(QFileInfo::exists(xmlDir() + key));
    EXPECT_FALSE(QFileInfo::exists(xmlDir() + nRec));
    EXPECT_EQ(progresso, (QStringList{QStringLiteral("ConsultarReciboMDFe: aNumRecibo = ") + nRec,
                                      "ConsultarReciboMDFe: Iniciando validação do esquema", "ConsultarReciboMDFe: Iniciando comunicação",
                                      "ConsultarReciboMDFe: Comunicação realizada",
                                      "ConsultarReciboMDFe: Iniciando geração do XML Destinatário",
                                      QStringLiteral("GerarXMLDestinatarioMDFe: aNumDoc = %1 / aTipo = ConsultarReciboMDFe").arg(nRec),
                                      QStringLiteral("GerarXMLDestinatarioMDFe: Iniciando geração com a chave: ") + key,
                                      "GerarXMLDestinatarioMDFe: XML destinatário gerado"}));
    // Two queries were made and the pending one counts too, so there are two requests and two
    // answers on disk.
    EXPECT_EQ(logsWith(QStringLiteral("ped-rec")).size(), 2);
    EXPECT_EQ(logsWith(QStringLiteral("pro-rec")).size(), 2);

    // The file: valid, signed as sent, verifiable by an independent tool.
    const QString texto = lerArquivoMDFe(arquivo);
    // QFile::copy does not replace an existing file, so a copy left in that folder by an earlier
    // run stays as it was.
    if (const QString pasta = qEnvironmentVariable("CV_XML_OUT"); !pasta.isEmpty())
        QFile::copy(arquivo, QDir(pasta).filePath(key + QStringLiteral("-mdfe.xml")));
    // The callback's text has plain line feeds, while the file has CR LF and ends with one. The
    // expected text is derived by the same two changes, the second applied only if the ending is
    // not already there.
    QString linhas = destinatarios.at(0).xml;
    linhas.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!linhas.endsWith(QStringLiteral("\r\n")))
        linhas += QStringLiteral("\r\n");
    EXPECT_EQ(texto, linhas);
    // The document must come back character for character as it was signed; a reparsed and
    // rewritten copy could differ in quotes or blanks.
    const QString enviado = PrimeiroElementoComoTexto(lote, QStringLiteral("MDFe"));
    ASSERT_FALSE(enviado.isEmpty());
    EXPECT_TRUE(texto.contains(enviado));
    // Checked against the schema of the processed document, procMDFe, which covers the document
    // together with its protocol, and read from the test schema folder instead of the copy in the
    // home.
    EXPECT_NO_THROW(cv::fiscal::Utilitarios().ValidateSchema(
        texto, sz::kMdfe, QDir(cv::test::schemasDir()).filePath(QStringLiteral("MDFe_1.00/procMDFe_v1.00.xsd"))));
    QString saida;
    // The signature refers to its content by Id, and the tool has to be told which element holds
    // that Id, here infMDFe in the MDF-e namespace. Its output is kept for the failure message.
    EXPECT_TRUE(cv::test::xmlsecVerifies(arquivo, sz::kMdfe + QStringLiteral(":infMDFe"), cv::test::testPki().caPem, &saida))
        << saida.toStdString();

    // The situation of the key: its index is gone, so nothing more is written.
    QString situacao;
    mdfe.ConsultarMDFe(key, situacao);
    EXPECT_EQ(sz::tag(situacao, QStringLiteral("cStat")), QStringLiteral("100"));
    EXPECT_EQ(destinatarios.size(), 1);
    EXPECT_EQ(logsWith(QStringLiteral("ped-sit")).size(), 1);
    EXPECT_EQ(logsWith(QStringLiteral("sit")).size(), 1);

    // Cancelled at the authority: the situation answers 101.
    const auto evento = FakeSefaz::Service::MdfeRecepcaoEvento;
    // The event goes out through the signer's SOAP call and not through a cancelling method of the
    // component. Only the authority's state changes, so the next situation query has to learn of
    // it from the answer.
    const QString cancelamento = mdfe.ObterAssinador().SendSoap(
        sefaz.url(evento), sz::envelope(evento, sz::mdfeEvent(QStringLiteral("110111"), key), QStringLiteral("1.00")),
        FakeSefaz::actionOf(evento), FakeSefaz::resultElementOf(evento), FakeSefaz::namespaceOf(evento));
    ASSERT_EQ(sz::tag(cancelamento, QStringLiteral("cStat")), QStringLiteral("135"));
    mdfe.ConsultarMDFe(key, situacao);
    EXPECT_EQ(sz::tag(situacao, QStringLiteral("cStat")), QStringLiteral("101"));
    EXPECT_EQ(destinatarios.size(), 1);

    // The PIN reaches no file the component wrote.
    QDirIterator todos(home(), QDir::Files, QDirIterator::Subdirectories);
    while (todos.hasNext()) {
        const QString f = todos.next();
        EXPECT_FALSE(lerArquivoMDFe(f).contains(cv::test::testPki().password)) << f.toStdString();
    }
}

// The other way to the recipient file: the batch is authorised without the component knowing, so
// the key's index is still there when the situation is asked for by key.
TEST_F(MDFeTest, TheSituationQueryWritesTheFileWhileTheKeysIndexExists)
{
    const QString key = sz::kMdfeKey;
    sefaz.setPendingQueries(0);
    const QString nRec = sz::tag(enviar(loteAssinado()), QStringLiteral("nRec"));
    processarNaSefaz(nRec);

    QString situacao;
    progresso.clear();
    mdfe.ConsultarMDFe(key, situacao);
    EXPECT_EQ(sz::tag(situacao, QStringLiteral("cStat")), QStringLiteral("100"));
    // The generation steps are the same as after a receipt query; the document number is now the
    // key and the kind names ConsultarMDFe.
    EXPECT_EQ(progresso, (QStringList{QStringLiteral("ConsultarMDFe: aChaveMDFe = ") + key, "ConsultarMDFe: Iniciando validação do esquema",
                                      "ConsultarMDFe: Iniciando comunicação", "ConsultarMDFe: Comunicação realizada",
                                      "ConsultarMDFe: Iniciando geração do XML Destinatário",
                                      QStringLiteral("GerarXMLDestinatarioMDFe: aNumDoc = %1 / aTipo = ConsultarMDFe").arg(key),
                                      QStringLiteral("GerarXMLDestinatarioMDFe: Iniciando geração com a chave: ") + key,
                                      "GerarXMLDestinatarioMDFe: XML destinatário gerado"}));
    ASSERT_EQ(destinatarios.size(), 1);
    EXPECT_EQ(destinatarios.at(0).tipo, TTipoXMLDestinatario::tpEnvio);
    const QString arquivo = xmlDir() + key + QStringLiteral("-mdfe.xml");
    EXPECT_TRUE(QFileInfo::exists(arquivo));
    EXPECT_FALSE(QFileInfo::exists(xmlDir() + key));
    EXPECT_TRUE(QFileInfo::exists(xmlDir() + nRec));   // only the receipt query removes its own
    QString saida;
    EXPECT_TRUE(cv::test::xmlsecVerifies(arquivo, sz::kMdfe + QStringLiteral(":infMDFe"), cv::test::testPki().caPem, &saida))
        << saida.toStdString();

    // With the file deleted and the index already gone, a second query answers but writes nothing.
    // It is the index, not the absence of the file, that decides whether one is generated.
    ASSERT_TRUE(QFile::remove(arquivo));
    mdfe.ConsultarMDFe(key, situacao);
    EXPECT_EQ(destinatarios.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(arquivo));
}

// Runs VerificarConfiguracao over a table of settings, one change per row, and compares both
// exception class and full message.
TEST_F(MDFeTest, ConfigurationCheck)
{
    // A plain file with the name of a folder. The row that puts the log folder below it makes
    // creating that folder impossible.
    QFile(home() + QStringLiteral("/arquivo")).open(QIODevice::WriteOnly);
    struct Case
    {
        const char *name;
        std::function<void(TfdMDFe &)> change;
        QString message;   // empty: accepted
    };
    // Both list names must be filled in, but only the list of the environment in use has to exist
    // on disk: the missing production file is refused under akProducao and accepted in the last
    // row. The 13-digit row is the fixture's CNPJ without its last digit, and the message repeats
    // the value it refuses.
    const Case cases[] = {
        {"UF empty", [](TfdMDFe &m) { m.UF.clear(); }, QStringLiteral("O campo UF está vazio.")},
        {"CNPJ empty", [](TfdMDFe &m) { m.CNPJ.clear(); }, QStringLiteral("O campo CNPJ está vazio.")},
        {"CNPJ of 13", [](TfdMDFe &m) { m.CNPJ = QStringLiteral("1122233300018"); },
         QStringLiteral("O CNPJ não possui 14 digitos. 1122233300018")},
        {"homologation list empty", [](TfdMDFe &m) { m.SetArquivoServidoresHom({}); },
         QStringLiteral("O ArquivoServidoresHom não pode ser vazio.")},
        {"production list empty", [](TfdMDFe &m) { m.SetArquivoServidoresProd({}); },
         QStringLiteral("O ArquivoServidoresProd não pode ser vazio.")},
        {"log folder under a file", [](TfdMDFe &m) { m.SetDiretorioLog(QStringLiteral("arquivo\\Log\\")); },
         QStringLiteral("O diretório para salvar os Logs, é inválido. %1").arg(QDir::toNativeSeparators(home() + "/arquivo/Log/"))},
        {"homologation list missing", [](TfdMDFe &m) { m.SetArquivoServidoresHom(QStringLiteral("nada.ini")); },
         QStringLiteral("Caminho dos servidores de Homologação inválido. %1").arg(QDir::toNativeSeparators(home() + "/nada.ini"))},
        {"production list missing in production", [](TfdMDFe &m) { m.Ambiente = TAmbienteKind::akProducao; },
         QStringLiteral("Caminho dos servidores de Produção inválido. %1").arg(QDir::toNativeSeparators(home() + "/servidoresProd.ini"))},
        {"production list missing in homologation", [](TfdMDFe &) {}, QString()},
    };
    for (const Case &c : cases) {
        // A new component per row keeps one row's change from reaching the next. No certificate is
        // set, and the last row is still accepted, so this check does not ask for one.
        TfdMDFe m;
        m.CNPJ = mdfe.CNPJ;
        m.UF = mdfe.UF;
        m.SetArquivoServidoresHom(QStringLiteral("servidoresHom.ini"));
        m.SetArquivoServidoresProd(QStringLiteral("servidoresProd.ini"));
        c.change(m);
        const auto r = raised([&] { m.VerificarConfiguracao(); });
        if (c.message.isEmpty()) {
            EXPECT_FALSE(r) << c.name << ": " << r->message.toStdString();
            // An accepted configuration must also leave the log folder in place.
            EXPECT_TRUE(QFileInfo(home() + QStringLiteral("/Log")).isDir()) << c.name;
            continue;
        }
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->className, QStringLiteral("EfdMDFeCheckConfigException")) << c.name;
        EXPECT_EQ(r->message, c.message) << c.name;
    }
}

// The same missing address surfaces in two ways: EnviarMDFe turns it into its own exception class
// and keeps the message, while ConsultarMDFe lets the original class through.
TEST_F(MDFeTest, AServerListWithoutTheStatesSection)
{
    // Signed while UF is still SP, so the failure checked below can come from sending alone.
    const QString lote = loteAssinado();
    mdfe.UF = QStringLiteral("RJ");
    const QString lista = QDir::toNativeSeparators(home() + QStringLiteral("/servidoresHom.ini"));
    const auto envio = raised([&] { enviar(lote); });
    ASSERT_TRUE(envio);
    EXPECT_EQ(envio->className, QStringLiteral("EfdMDFeEnviarMDFeException"));
    EXPECT_EQ(envio->message, QStringLiteral("Servidor para MDFeRecepcao não definido no arquivo: ") + lista +
                                  QStringLiteral(". Preencha o endereço de MDFeRecepcao na seção [RJ]."));
    // Both the original exception and the one that replaced it are logged. The two entries differ
    // in spacing: the outer one has two blanks after the dash, and the comparison depends on it.
    const QString log = lerArquivoMDFe(home() + QStringLiteral("/mdfe_exception.log"));
    EXPECT_TRUE(log.contains(QStringLiteral(" - EfdMDFeEnderecoNaoEncontradoException : Servidor para MDFeRecepcao")));
    EXPECT_TRUE(log.contains(QStringLiteral(" -  EfdMDFeEnviarMDFeException : Servidor para MDFeRecepcao")));

    QString situacao;
    const auto consulta = raised([&] { mdfe.ConsultarMDFe(sz::kMdfeKey, situacao); });
    ASSERT_TRUE(consulta);
    EXPECT_EQ(consulta->className, QStringLiteral("EfdMDFeEnderecoNaoEncontradoException"));
    EXPECT_EQ(consulta->message, QStringLiteral("Servidor para MDFeConsulta não definido no arquivo: ") + lista +
                                     QStringLiteral(". Preencha o endereço de MDFeConsulta na seção [RJ]."));
    // The address is looked up before anything goes out, so the fake has seen no request from
    // either call.
    EXPECT_TRUE(sefaz.requests().isEmpty());

    mdfe.SetArquivoServidoresHom(QStringLiteral("servidoresHom.ini"));
    // Without the file the error changes from an undefined server to a missing list, with a class
    // of its own.
    QFile::remove(home() + QStringLiteral("/servidoresHom.ini"));
    const auto semLista = raised([&] { mdfe.EnderecoDoServico(QStringLiteral("MDFeConsulta")); });
    ASSERT_TRUE(semLista);
    EXPECT_EQ(semLista->className, QStringLiteral("EfdMDFeArquivoNaoEncontradoException"));
    EXPECT_EQ(semLista->message, QStringLiteral("O arquivo de servidores informado não existe: ") + lista);
}

// The installation's own lists, laid at the first use: every state and service, none filled.
TEST_F(MDFeTest, AFreshInstallationHoldsBothServerListsToFill)
{
    cv::fiscal::InstalarArquivosDoCTe();
    // The 27 sections are compared as a list, so their order counts as well as their names.
    const QStringList estados{QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AP"), QStringLiteral("AM"), QStringLiteral("BA"),
                              QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
                              QStringLiteral("MT"), QStringLiteral("MS"), QStringLiteral("MG"), QStringLiteral("PA"), QStringLiteral("PB"),
                              QStringLiteral("PR"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("RJ"), QStringLiteral("RN"),
                              QStringLiteral("RS"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("SC"), QStringLiteral("SP"),
                              QStringLiteral("SE"), QStringLiteral("TO")};
    for (const char *nome : {"mdfeServidoresHom.ini", "mdfeServidoresProd.ini"}) {
        const cv::os::IniFile lista(home() + u'/' + QLatin1String(nome));
        ASSERT_TRUE(lista.exists()) << nome;
        EXPECT_EQ(lista.sections(), estados) << nome;
        for (const QString &uf : estados) {
            // The four services are read by position, so the keys must also be written in this
            // order. The values stay empty, for the installation to fill in.
            const auto chaves = lista.entries(uf);
            ASSERT_EQ(chaves.size(), 4) << nome << " " << uf.toStdString();
            EXPECT_EQ(chaves[0].first, QStringLiteral("MDFeRecepcao"));
            EXPECT_EQ(chaves[1].first, QStringLiteral("MDFeRetRecepcao"));
            EXPECT_EQ(chaves[2].first, QStringLiteral("MDFeConsulta"));
            EXPECT_EQ(chaves[3].first, QStringLiteral("MDFeRecepcaoEvento"));
            for (const auto &[chave, endereco] : chaves)
                EXPECT_TRUE(endereco.isEmpty()) << nome << " " << uf.toStdString() << " " << chave.toStdString();
        }
    }

    const QString lote = loteAssinado();
    mdfe.SetArquivoServidoresHom(QStringLiteral("mdfeServidoresHom.ini"));
    // Here the section and the key exist but the address is blank. The message is the one given
    // for a missing section, so an empty address counts as undefined.
    mdfe.UF = QStringLiteral("MG");
    const auto envio = raised([&] { enviar(lote); });
    ASSERT_TRUE(envio);
    EXPECT_EQ(envio->message, QStringLiteral("Servidor para MDFeRecepcao não definido no arquivo: ") +
                                  QDir::toNativeSeparators(home() + QStringLiteral("/mdfeServidoresHom.ini")) +
                                  QStringLiteral(". Preencha o endereço de MDFeRecepcao na seção [MG]."));
    EXPECT_TRUE(sefaz.requests().isEmpty());
}

TEST_F(MDFeTest, SigningEdgeCases)
{
    // A batch already signed: the old signature goes before the new one is made.
    const QString primeiro = loteAssinado();
    progresso.clear();
    const QString segundo = assinar(primeiro);
    EXPECT_TRUE(progresso.contains(QStringLiteral("AssinarMDFe: Removendo assinatura já existente")));
    EXPECT_FALSE(progresso.contains(QStringLiteral("AssinarMDFe: Adicionando estrutura de envio")));
    // The blank or bracket after the name keeps SignatureValue and SignatureMethod out of the
    // count, leaving just the Signature elements themselves.
    EXPECT_EQ(segundo.count(QRegularExpression(QStringLiteral("<Signature[ >]"))), 1);
    EXPECT_EQ(sz::tag(enviar(segundo), QStringLiteral("cStat")), QStringLiteral("103"));   // the fake verified it

    // Two documents in one batch.
    QString outro = sz::fixture("mdfe_v1.00.xml");
    // The second document gets another key, so the refusal is about the number of documents and
    // not about a repeated one.
    outro.replace(sz::kMdfeKey, QStringLiteral("35120511222333000181580010000000111000007894"));
    outro.remove(QRegularExpression(QStringLiteral("<\\?xml[^>]*\\?>")));
    QString dois = sz::fixture("mdfe_v1.00.xml");
    // An XML declaration is allowed only at the start of a document, so it is removed from both
    // before they are joined inside one batch.
    dois.remove(QRegularExpression(QStringLiteral("<\\?xml[^>]*\\?>")));
    dois = sz::mdfeBatch(dois + outro);
    const auto r = raised([&] { assinar(dois); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, QStringLiteral("EfdMDFeTamanhoMaximoException"));
    EXPECT_EQ(r->message, QStringLiteral("O Lote não pode possuir mais de 1 nota."));

    // Blanks and line breaks alone count as no XML at all.
    const auto vazio = raised([&] { assinar(QStringLiteral("  \r\n")); });
    ASSERT_TRUE(vazio);
    EXPECT_EQ(vazio->className, QStringLiteral("EfdMDFeCheckParamsException"));
    EXPECT_EQ(vazio->message, QStringLiteral("Favor informar o XML para assinatura"));

    // A certificate that cannot sign is refused before anything is signed.
    mdfe.NomeCertificado = cv::test::testPki().expiredP12;
    const auto vencido = raised([&] { assinar(sz::fixture("mdfe_v1.00.xml")); });
    ASSERT_TRUE(vencido);
    EXPECT_EQ(vencido->className, QStringLiteral("EfdMDFeChecaCertificadoException"));
    // Only the start is compared, because the message goes on with a date taken from the
    // certificate.
    EXPECT_TRUE(vencido->message.startsWith(QStringLiteral("Certificado vencido em"))) << vencido->message.toStdString();
}

// The handler gets the certificate name by reference and may replace it. The configured name does
// not exist, so signing can succeed only with the replacement, which then stays in
// NomeCertificado. The handler must be called exactly once.
TEST_F(MDFeTest, OnCheckCertificateMayChooseTheCertificate)
{
    QStringList oferecidos;
    mdfe.NomeCertificado = QStringLiteral("nenhum.pfx");
    mdfe.OnCheckCertificate = [&](QString &nome) {
        oferecidos << nome;
        nome = cv::test::testPki().validP12;
    };
    EXPECT_FALSE(loteAssinado().isEmpty());
    EXPECT_EQ(oferecidos, QStringList{QStringLiteral("nenhum.pfx")});
    EXPECT_EQ(mdfe.NomeCertificado, cv::test::testPki().validP12);
}

// A batch that already has a number keeps it: with 123 in the XML and 0001 as argument, 123 is
// sent and no progress text mentions idLote. The 0 left by signing a bare document is what gets
// replaced.
TEST_F(MDFeTest, BatchNumber)
{
    sefaz.setPendingQueries(0);
    QString bare = sz::fixture("mdfe_v1.00.xml");
    bare.remove(QRegularExpression(QStringLiteral("<\\?xml[^>]*\\?>")));
    const QString lote = assinar(sz::mdfeBatch(bare, QStringLiteral("123")));
    progresso.clear();
    EXPECT_EQ(sz::tag(enviar(lote, QStringLiteral("0001")), QStringLiteral("cStat")), QStringLiteral("103"));
    EXPECT_EQ(sz::tag(sefaz.requests().last().document, QStringLiteral("idLote")), QStringLiteral("123"));
    EXPECT_FALSE(progresso.filter(QStringLiteral("idLote")).size());

    const auto letras = raised([&] { enviar(lote, QStringLiteral("00A1")); });
    ASSERT_TRUE(letras);
    EXPECT_EQ(letras->message, QStringLiteral("Número de lote deve ter somente números: 00A1"));
    // The number is valid here, so the complaint can only be about the empty batch.
    const auto vazio = raised([&] { enviar(QString(), QStringLiteral("1")); });
    ASSERT_TRUE(vazio);
    EXPECT_EQ(vazio->message, QStringLiteral("Favor preencher o parâmetro aXmlMDFe"));
}

TEST_F(MDFeTest, BatchSizeLimit)
{
    EXPECT_EQ(mdfe.MaxSizeLoteEnvio(), 500);
    // Padding outside the signed element, up to exactly 500 KB.
    const QString lote = loteAssinado().replace(QStringLiteral("<idLote>0</idLote>"), QStringLiteral("<idLote>0001</idLote>"));
    const QString marca = QStringLiteral("</idLote>");
    // The 7 is the comment's own markup, four characters to open and three to close. For a batch
    // of 5000 characters, 512000 - 5000 - 7 gives 506993 of padding, and the total is again
    // 512000.
    const qsizetype falta = 500 * 1024 - lote.size() - 7;
    ASSERT_GT(falta, 0);
    QString exato = lote;
    exato.insert(exato.indexOf(marca) + marca.size(), QStringLiteral("<!--") + QString(falta, QLatin1Char('x')) + QStringLiteral("-->"));
    ASSERT_EQ(exato.size(), 500 * 1024);

    QString maior = exato;
    // One character more makes 512001, and 512001 / 1024 is 500.0009765625, the figure in the
    // message, written there with a decimal comma.
    maior.insert(maior.indexOf(QStringLiteral("<!--")) + 4, QLatin1Char('x'));
    const auto r = raised([&] { enviar(maior); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, QStringLiteral("EfdMDFeTamanhoLoteException"));
    EXPECT_EQ(r->message, QStringLiteral("O Lote de MDFes possui 500,0009765625 KB ultrapassando o limite de 500 KB."));
    // The size is checked before the send log is written and before the network is used.
    EXPECT_TRUE(logs().isEmpty());
    EXPECT_TRUE(sefaz.requests().isEmpty());

    // Exactly 500 KB passes, so the limit itself is allowed. The signature still holds because the
    // padding lies outside the signed element.
    EXPECT_EQ(sz::tag(enviar(exato), QStringLiteral("cStat")), QStringLiteral("103"));

    // The limit is given in KB and applies from the next call on; the unpadded batch is already
    // larger than 1 KB.
    mdfe.SetMaxSizeLoteEnvio(1);
    const auto pequeno = raised([&] { enviar(lote); });
    ASSERT_TRUE(pequeno);
    EXPECT_EQ(pequeno->className, QStringLiteral("EfdMDFeTamanhoLoteException"));
}

// Sending needs a signature already in place and does not add one. Text that is not XML has a
// different exception class, and neither case reaches the authority.
TEST_F(MDFeTest, AnUnsignedBatchIsNotSent)
{
    QString bare = sz::fixture("mdfe_v1.00.xml");
    bare.remove(QRegularExpression(QStringLiteral("<\\?xml[^>]*\\?>")));
    const auto r = raised([&] { enviar(sz::mdfeBatch(bare)); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, QStringLiteral("EfdMDFeAssinaturaException"));
    EXPECT_EQ(r->message, QStringLiteral("O MDFe não possui assinatura"));
    const auto texto = raised([&] { enviar(QStringLiteral("não é xml")); });
    ASSERT_TRUE(texto);
    EXPECT_EQ(texto->className, QStringLiteral("EfdMDFeXMLInvalidoException"));
    EXPECT_TRUE(sefaz.requests().isEmpty());
}

TEST_F(MDFeTest, ReceiptQueryArgumentsAndAnUnauthorisedProtocol)
{
    QString retorno;
    struct Case { const char *numero, *message; };
    // The first number has 14 digits. The second has the right 15 characters but ends in a letter,
    // so length and digits are tested separately; the keys in the next table do the same for 44.
    for (const Case &c : {Case{"35100000000001", "Número do Recibo deve ter exatamente 15 dígitos: 35100000000001"},
                          Case{"35100000000000A", "Número do Recibo deve ter somente números: 35100000000000A"}}) {
        const auto r = raised([&] { mdfe.ConsultarReciboMDFe(QString::fromLatin1(c.numero), retorno); });
        ASSERT_TRUE(r) << c.numero;
        EXPECT_EQ(r->className, QStringLiteral("EfdMDFeCheckParamsException"));
        EXPECT_EQ(r->message, QString::fromUtf8(c.message));
    }
    // Bad arguments are refused before a request log is written.
    EXPECT_TRUE(logs().isEmpty());
    for (const Case &c : {Case{"3512051122233300018158001000000010100000789A", "Chave da MDFe deve ter somente números: 3512051122233300018158001000000010100000789A"},
                          Case{"3512", "ID da MDFe deve conter exatamente 44 dígitos: 3512"}}) {
        const auto r = raised([&] { mdfe.ConsultarMDFe(QString::fromLatin1(c.numero), retorno); });
        ASSERT_TRUE(r) << c.numero;
        EXPECT_EQ(r->message, QString::fromUtf8(c.message));
    }
    EXPECT_TRUE(logs().isEmpty());

    sefaz.setPendingQueries(0);
    // The batch and the document have separate statuses. The batch is reported as processed with
    // 104 while the protocol inside it says 105, so there is no authorisation to build a file from
    // and the receipt's index stays.
    sefaz.setMdfeProtocolStatus(105);
    const QString nRec = sz::tag(enviar(loteAssinado()), QStringLiteral("nRec"));
    mdfe.ConsultarReciboMDFe(nRec, retorno);
    EXPECT_EQ(sz::tag(retorno, QStringLiteral("cStat")), QStringLiteral("104"));
    EXPECT_TRUE(retorno.contains(QStringLiteral("<cStat>105</cStat>"))) << retorno.toStdString();
    EXPECT_TRUE(destinatarios.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(xmlDir() + sz::kMdfeKey + QStringLiteral("-mdfe.xml")));
    EXPECT_TRUE(QFileInfo::exists(xmlDir() + nRec));
}

// Feeds the recipient file builder with inputs that do not belong together. First a real send log
// and a real authorised answer are prepared, then each row spoils one thing.
TEST_F(MDFeTest, RecipientFileRefusals)
{
    const QString key = sz::kMdfeKey;
    sefaz.setPendingQueries(0);
    const QString lote = loteAssinado();
    const QString nRec = sz::tag(enviar(lote), QStringLiteral("nRec"));
    processarNaSefaz(nRec);
    QString situacao;
    // Straight from the fake, so the component writes nothing yet.
    {
        int status = 0;
        const auto s = FakeSefaz::Service::MdfeConsulta;
        // The fake returns a SOAP envelope; soapResult takes out the inner answer, the form the
        // builder is given.
        situacao = cv::net::soapResult(sefaz.respond(FakeSefaz::pathOf(s), FakeSefaz::actionOf(s),
                                                     sz::envelope(s, sz::mdfeSituationQuery(key), QStringLiteral("1.00")).toUtf8(), &status),
                                       FakeSefaz::resultElementOf(s), FakeSefaz::namespaceOf(s));
    }
    const QString logEnvio = home() + QStringLiteral("/Log/") + logsWith(QStringLiteral("env-lot")).first();
    const QString digest = sz::tag(lote, QStringLiteral("DigestValue"));
    QString adulterado = situacao;
    // The first four characters of the digest become AAAA and the length stays the same. A digest
    // that already began that way would leave the answer unchanged, which the next check rules
    // out.
    adulterado.replace(QStringLiteral("<digVal>") + digest, QStringLiteral("<digVal>AAAA") + digest.mid(4));
    ASSERT_NE(adulterado, situacao);

    struct Case { const char *name; std::function<void()> call; const char *className; QString message; };
    // The send log and the answer may be given as a path or as the text itself. The rows pass the
    // send log by path and the answer as text, and an empty last argument means no file is wanted.
    const Case cases[] = {
        {"digest mismatch", [&] { mdfe.MontarXmlDestinatario(key, logEnvio, adulterado, {}); }, "EfdMDFeCheckParamsException",
         QStringLiteral("O digVal encontrado no Xml de Envio %1 difere do digVal de processamento AAAA%2 ").arg(digest, digest.mid(4))},
        {"short key", [&] { mdfe.MontarXmlDestinatario(key.left(43), logEnvio, situacao, {}); }, "EfdMDFeCheckParamsException",
         QStringLiteral("Chave da MDFe deve ter exatamente 44 dígitos: ") + key.left(43)},
        {"empty send log", [&] { mdfe.MontarXmlDestinatario(key, QStringLiteral(" "), situacao, {}); }, "EfdMDFeCheckParamsException",
         QStringLiteral("Favor informar o conteúdo/caminho do log de envio")},
        {"empty answer", [&] { mdfe.MontarXmlDestinatario(key, logEnvio, QString(), {}); }, "EfdMDFeCheckParamsException",
         QStringLiteral("Favor informar o conteúdo/caminho do log de consulta")},
        {"answer of another key", [&] {
             QString outra = situacao;
             outra.replace(key, QStringLiteral("35120511222333000181580010000000111000007894"));
             mdfe.MontarXmlDestinatario(key, logEnvio, outra, {});
         }, "EfdMDFeGerarXMLDestinatarioException", QStringLiteral("Erro ao manipular o log de consulta. Favor verificar o seu conteúdo.")},
        {"kind without a recipient file", [&] {
             QString xml;
             mdfe.GerarXMLDestinatarioMDFe(key, TTipoOperacaoMDFe::toCancelamento, situacao, xml);
         }, "EfdMDFeTipoOperacaoXMLDestinatarioException",
         QStringLiteral("Não é possível gerar o XML destinatário com a operação informada: CancelamentoMDFe")},
    };
    for (const Case &c : cases) {
        const auto r = raised(c.call);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->className, QLatin1String(c.className)) << c.name;
        EXPECT_EQ(r->message, c.message) << c.name;
    }
    EXPECT_TRUE(destinatarios.isEmpty());
    // A refusal leaves the key's index in place, so a later query can still produce the file.
    EXPECT_TRUE(QFileInfo::exists(xmlDir() + key));

    // The untouched answer builds the text, with no file when none is asked for.
    const QString xml = mdfe.MontarXmlDestinatario(key, logEnvio, situacao, {});
    EXPECT_TRUE(xml.contains(PrimeiroElementoComoTexto(lote, QStringLiteral("MDFe"))));
    // The protocol appears without the namespace declaration, because the element around it
    // already declares it.
    EXPECT_TRUE(xml.contains(QStringLiteral("<protMDFe versao=\"1.00\"><infProt>")));
    EXPECT_TRUE(destinatarios.isEmpty());
}

TEST_F(MDFeTest, TheRecipientFileKeepsTheDocumentAndProtocolAsWritten)
{
    // Quote entities, single quotes and blanks a parser would write differently: the file
    // must hold both pieces exactly, and the protocol loses only its repeated declaration.
    const QString key = sz::kMdfeKey;
    const QString documento = QStringLiteral(
        "<MDFe><infMDFe  versao='1.00' Id=\"MDFe%1\"><xObs>a &quot;b&quot; &#39;c&#39; &amp; d</xObs></infMDFe>"
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><DigestValue>abc=</DigestValue></Signature></MDFe>").arg(key);
    // Both values go into one arg() call, which fills the places together, so a percent sign
    // inside the inserted document would not be taken for another place.
    const QString envio = QStringLiteral("<?xml version=\"1.0\"?>\n<enviMDFe xmlns=\"%1\" versao=\"1.00\"><idLote>7</idLote>%2</enviMDFe>")
                              .arg(sz::kMdfe, documento);
    // The first place is for the namespace declaration. It is filled for the authority's answer
    // and left empty for the expected result, so the rest of the text is the same in both.
    const QString protocolo = QStringLiteral("<protMDFe versao=\"1.00\"%1><infProt Id='ID1'><chMDFe>%2</chMDFe><digVal>abc=</digVal>"
                                             "<cStat>100</cStat><xMotivo>Autorizado &quot;ok&quot;</xMotivo></infProt></protMDFe>");
    const QString retorno = QStringLiteral("<retConsSitMDFe xmlns=\"%1\" versao=\"1.00\"><cStat>100</cStat>%2</retConsSitMDFe>")
                                .arg(sz::kMdfe, protocolo.arg(QStringLiteral(" xmlns=\"%1\"").arg(sz::kMdfe), key));
    // Both inputs are given as text and a target path is named, so the file is written and the
    // callback fires. The two digests agree as "abc=", which the builder requires; the signature
    // is not a real one, so it is not verified at this point.
    const QString xml = mdfe.MontarXmlDestinatario(key, envio, retorno, xmlDir() + key + QStringLiteral("-mdfe.xml"));
    EXPECT_TRUE(xml.contains(QStringLiteral("versao=\"1.00\">") + documento + protocolo.arg(QString(), key) + QStringLiteral("</mdfeProc>")))
        << xml.toStdString();
    ASSERT_EQ(destinatarios.size(), 1);
    EXPECT_TRUE(lerArquivoMDFe(xmlDir() + key + QStringLiteral("-mdfe.xml")).contains(documento));
}

TEST_F(MDFeTest, TemplatesAndSchemaMapping)
{
    struct Case { const char *name; std::function<void()> prepare; std::function<void()> call; const char *className; QString message; };
    const QString templates = QDir::toNativeSeparators(home() + QStringLiteral("/Templates/"));
    const QString mapa = QDir::toNativeSeparators(home() + QStringLiteral("/Esquemas/1.00/Mapping.txt"));
    // The rows share one home and run in order. Deleting Mapping.txt has to come last, because the
    // two schema rows before it still read that file.
    const Case cases[] = {
        {"missing template", [&] { QFile::remove(home() + QStringLiteral("/Templates/estruturaEnvio.txt")); },
         [&] { mdfe.LerTemplate(QStringLiteral("estruturaEnvio.txt")); }, "EfdMDFeArquivoNaoEncontradoException",
         QStringLiteral("Arquivo de template não encontrado: ") + templates + QStringLiteral("estruturaEnvio.txt")},
        {"unmapped command", [] {}, [&] { mdfe.ValidarEsquema(QStringLiteral("<a/>"), QStringLiteral("STATUS")); },
         "EfdMDFeCheckParamsException", QStringLiteral("Não foi encontrado mapeamento de XSD para o comando STATUS ")},
        {"invalid request", [] {}, [&] {
             mdfe.ValidarEsquema(sz::receiptQuery(true, QStringLiteral("12")).replace(QStringLiteral("<tpAmb>2"), QStringLiteral("<tpAmb>7")),
                                 QStringLiteral("CONSULTARECIBO"));
         }, "EfdMDFeFalhaEsquemaException", QString()},
        {"missing mapping", [&] { QFile::remove(home() + QStringLiteral("/Esquemas/1.00/Mapping.txt")); },
         [&] { mdfe.ValidarEsquema(QStringLiteral("<a/>"), QStringLiteral("ENVIO")); }, "EfdMDFeArquivoNaoEncontradoException",
         QStringLiteral("Arquivo %1 utilizado na validação de esquema, não foi encontrado").arg(mapa)},
    };
    // Checked before the table, while the mapping exists, to show that a well-formed receipt query
    // passes the same validation that the altered one fails.
    EXPECT_NO_THROW(mdfe.ValidarEsquema(sz::receiptQuery(true, QStringLiteral("351000000000001")), QStringLiteral("CONSULTARECIBO")));
    for (const Case &c : cases) {
        c.prepare();
        const auto r = raised(c.call);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->className, QLatin1String(c.className)) << c.name;
        // An empty message marks the row whose text comes from the schema check; there it is
        // enough that the offending tag, tpAmb, is named.
        if (!c.message.isEmpty())
            EXPECT_EQ(r->message, c.message) << c.name;
        else
            EXPECT_TRUE(r->message.contains(QStringLiteral("tpAmb"))) << c.name << r->message.toStdString();
    }
}

TEST_F(MDFeTest, FoldersAndTheErrorLog)
{
    // A new component with nothing set, so these are the default folders. They come back absolute,
    // with native separators and a closing one, and the error log goes to the home itself.
    TfdMDFe m;
    EXPECT_EQ(m.DiretorioLog(), QDir::toNativeSeparators(home() + QStringLiteral("/Log/")));
    EXPECT_EQ(m.DiretorioTemplates(), QDir::toNativeSeparators(home() + QStringLiteral("/Templates/")));
    EXPECT_EQ(m.DiretorioEsquemas(), QDir::toNativeSeparators(home() + QStringLiteral("/Esquemas/")));
    EXPECT_EQ(m.DiretorioLogErro(), QDir::toNativeSeparators(home()) + QDir::separator());
    EXPECT_TRUE(m.DiretorioTemporario().endsWith(QDir::separator()));
    EXPECT_EQ(TfdMDFe::Versao(), QStringLiteral("2.7.8.25444"));
    EXPECT_EQ(m.CaracteresRemoverAcentos.size(), 50);

    ASSERT_TRUE(QDir(home()).mkpath(QStringLiteral("Erros")));
    m.SetDiretorioLogErro(QStringLiteral("Erros"));
    // The folder is read back through the free function, so the setting reaches beyond this one
    // component. TearDown undoes it.
    EXPECT_EQ(PastaDoLogDeExcecaoMDFe(), QDir::toNativeSeparators(home() + QStringLiteral("/Erros/")));
    // No CNPJ was set on this component either, yet the UF complaint is the one expected in the
    // log.
    m.UF.clear();
    EXPECT_TRUE(raised([&] { m.VerificarConfiguracao(); }));
    EXPECT_TRUE(lerArquivoMDFe(home() + QStringLiteral("/Erros/mdfe_exception.log")).contains(QStringLiteral("O campo UF está vazio.")));
    // The log must move to the chosen folder, not be written in both places.
    EXPECT_FALSE(QFileInfo::exists(home() + QStringLiteral("/mdfe_exception.log")));
}

}  // namespace
