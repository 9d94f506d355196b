/*
 * Runs the CT-e event component from arguments to files: it builds, signs, validates, sends and
 * logs events against a fake SEFAZ and reads back what was left on disk. The fixture lays out a
 * temporary installation, creates the component in it and then points the server list at the fake,
 * in that order. Tests that need a registered event first have the fake authorise the CT-e, then
 * compare the answer, the recorded requests, the log files and the recipient callbacks. Signatures
 * are checked with xmlsec, and documents against the schemas. The tests at the end that use no
 * fixture cover the date, mask, digit and SOAP helpers and the event Id.
 */
#include "fiscaldocs/cte_mdfe/CTeEventos.h"

#include "Levantada.h"
#include "SefazEnvelopes.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

using namespace cv::fiscal;
using cv::fiscal::test::raised;
using cv::test::FakeSefaz;
namespace sz = cv::test::sefaz;

namespace {

// Exactly 15 digits, the length the cancellation demands; the argument test cuts it to 14 to have
// it refused.
const QString kProtocolo = QStringLiteral("135120000012345");
// 34 characters without accents, so it passes both the 15 to 255 length rule and the accent rule.
const QString kJustificativa = QStringLiteral("PRESTACAO DE SERVICO NAO REALIZADA");
// The root element carries no namespace of its own. Tests that validate this detail alone add the
// CT-e namespace when the extracted markup lacks it.
const QString kCorrecoes = QStringLiteral(
    "<evCCeCTe><descEvento>Carta de Correcao</descEvento><infCorrecao><grupoAlterado>ide</grupoAlterado>"
    "<campoAlterado>natOp</campoAlterado><valorAlterado>PRESTACAO DE SERVICO DE TRANSPORTE</valorAlterado></infCorrecao>"
    "<xCondUso>A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a utilizacao de "
    "carta de correcao, para regularizacao de erro ocorrido na emissao de documentos fiscais relativos a prestacao de servico "
    "de transporte, desde que o erro nao esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: "
    "base de calculo, aliquota, diferenca de preco, quantidade, valor da prestacao;II - a correcao de dados cadastrais que "
    "implique mudança do emitente, tomador, remetente ou do destinatario;III - a data de emissao ou de saida.</xCondUso></evCCeCTe>");

// A file that cannot be opened reads as an empty string, just like an empty file, so tests that
// need content assert that it is not empty.
QString lerArquivo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Returns void because ASSERT_TRUE needs it. A failed open ends only this helper, not the calling
// test. The file is flushed and closed on return, so callers can read it at once.
void gravarArquivo(const QString &arquivo, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Validates against a schema of the shipped packages; the reasons, or empty.
QString motivosDoEsquema(const QString &xml, const QString &esquema)
{
    QStringList motivos;
    try {
        Utilitarios().ValidateSchema(xml, sz::kCte, QDir(cv::test::schemasDir()).filePath(QStringLiteral("CTe_2.00/") + esquema),
                                     &motivos);
    } catch (const UtilitariosError &e) {
        // ValidateSchema reports an invalid document by throwing, and the exception's text becomes
        // the result. Comparing with an empty QString therefore shows the reasons in the failure
        // output. Other exception types pass through to the test.
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Gives each test its own home, fake service and component, so logs, settings and recorded
// requests do not carry over from one test to the next.
class CTeEventosTest : public ::testing::Test
{
protected:
    // The order matters: certificates, schemas and mapping are in place before the component is
    // created, and the server list is written after it. A fatal failure here keeps the test body
    // from running.
    void SetUp() override
    {
        const auto &pki = cv::test::testPki();
        QDir home(m_home.path());
        home.mkpath(QStringLiteral("Certificados"));
        ASSERT_TRUE(QFile::copy(pki.caPem, home.filePath(QStringLiteral("Certificados/ac-confiaveis.pem"))));
        // The schemas and the mapping the installation has for the events' validation.
        QDirIterator it(QDir(cv::test::schemasDir()).filePath(QStringLiteral("CTe_2.00")), {QStringLiteral("*.xsd")}, QDir::Files);
        // QFile::copy does not create directories, so the target must exist before the loop.
        home.mkpath(QStringLiteral("Esquemas/2.00"));
        while (it.hasNext()) {
            const QString f = it.next();
            QFile::copy(f, home.filePath(QStringLiteral("Esquemas/2.00/") + QFileInfo(f).fileName()));
        }
        // Maps the command EVENTO to the schema used for outgoing events. One test replaces this
        // file with a mapping that lacks EVENTO, then removes it, to reach both errors.
        gravarArquivo(home.filePath(QStringLiteral("Esquemas/2.00/MappingCte.txt")),
                      "[ValidarXML]\r\nEVENTO=eventoCTe_v2.00.xsd\r\n");

        m_eventos = std::make_unique<TfdCTeEventos>();
        // After the component laid the shipped lists: ours point at the fake.
        m_sefaz.writeCteServerList(home.filePath(QStringLiteral("nfeServidoresHom.ini")), {QStringLiteral("SP")});
        TfdCTeEventos &e = *m_eventos;
        // SP is the one state written to the server list above; another state has no address, as
        // the last test shows with RJ.
        e.SetUF(QStringLiteral("SP"));
        e.SetVersaoManualCTe(TVersaoManualCTe::vm200);
        e.SetCNPJ(QStringLiteral("11222333000181"));
        // The password goes in before the certificate, because setting the certificate name
        // already touches the file: a path that does not exist throws from SetText.
        e.SetPinCode(pki.password);
        e.NomeCertificado().SetText(pki.validP12);
        e.SetValidarEsquemaAntesEnvio(true);
        // A relative directory, which ends up under the temporary home; the tests look for
        // recipient files in XML_CTe there.
        e.SetDiretorioXmlTomadorServico(QStringLiteral("XML_CTe"));
        // One entry per callback, as file name, a bar and the XML, so a test can compare both at
        // once or just count the files announced.
        e.OnXmlEveDestinatario = [this](const QString &arquivo, const QString &xml) { m_destinatarios << arquivo + '|' + xml; };
    }

    // The fake authorises the fixture's CT-e through a batch and a receipt query.
    void autorizarCTe()
    {
        // The component's own signer sends these messages, so the CT-e travels with the same
        // certificate and settings as the events that follow.
        Assinador &a = m_eventos->Signer();
        const auto send = [&](FakeSefaz::Service s, const QString &doc) {
            return a.SendSoap(m_sefaz.url(s), sz::envelope(s, doc, QStringLiteral("2.00")), FakeSefaz::actionOf(s),
                              FakeSefaz::resultElementOf(s), FakeSefaz::namespaceOf(s));
        };
        // With no pending answers, the single receipt query below already finds the batch
        // processed; otherwise the check for 104 would need repeated queries.
        m_sefaz.setPendingQueries(0);
        a.signerSettings().elementoAssinar = QStringLiteral("infCte");
        const QString recibo = send(FakeSefaz::Service::CteRecepcao,
                                    sz::cteBatch(sz::signedDocument(sz::fixture("cte_v2.00.xml"), QStringLiteral("infCte"))));
        const QString protocolo = send(FakeSefaz::Service::CteRetRecepcao, sz::receiptQuery(false, sz::tag(recibo, "nRec")));
        // Two statuses are needed: 104 says the batch was processed, and the 100 inside it says
        // this document was authorised. A processed batch alone could still hold a rejected CT-e.
        ASSERT_EQ(sz::tag(protocolo, "cStat"), "104");
        ASSERT_TRUE(protocolo.contains("<cStat>100</cStat>"));
        // Drops the batch and the query from the record, so a test that expects one request counts
        // only its own event.
        m_sefaz.clearRequests();
    }

    QString naInstalacao(const QString &nome) const { return QDir(m_home.path()).filePath(nome); }

    // The key must stand directly before the suffix. Asking for "eve" therefore skips names ending
    // in "-ped-eve.xml", although they too end in "-eve.xml". A Log directory that does not exist
    // gives an empty list.
    QStringList logsDoTipo(const QString &sufixo) const
    {
        QStringList nomes;
        for (const QString &n : QDir(naInstalacao("Log")).entryList({QStringLiteral("*.xml")}, QDir::Files))
            if (n.endsWith(QStringLiteral("-") + sz::kCteKey + QLatin1Char('-') + sufixo + QStringLiteral(".xml")))
                nomes << n;
        return nomes;
    }

    // Declared first so that it is built before the fake and the component and destroyed after
    // them; the component works on files under this home.
    cv::test::TemporaryHome m_home;
    FakeSefaz m_sefaz;
    // A pointer, because the component may only be created once SetUp has laid out the
    // installation.
    std::unique_ptr<TfdCTeEventos> m_eventos;
    QStringList m_destinatarios;
};

}  // namespace

TEST_F(CTeEventosTest, ACancellationIsBuiltSignedValidatedSentAndLogged)
{
    autorizarCTe();
    QString logPedido, logRetorno, retorno;
    // The date goes in with the day first, as typed on a screen, and must come out as
    // 2013-01-31T10:20:30 in the event.
    m_eventos->EnviarCancelamento(sz::kCteKey, kProtocolo, kJustificativa, QStringLiteral("31/01/2013 10:20:30"),
                                  QStringLiteral("1"), logPedido, logRetorno, retorno);

    EXPECT_EQ(sz::tag(retorno, "cStat"), "135") << retorno.toStdString();
    EXPECT_TRUE(retorno.startsWith("<retEventoCTe"));
    ASSERT_EQ(m_sefaz.requests().size(), 1);
    EXPECT_TRUE(m_sefaz.requests().first().action.endsWith("/wsdl/CteRecepcaoEvento"));

    // The request log holds the signed event as sent.
    ASSERT_TRUE(logPedido.endsWith(QStringLiteral("-") + sz::kCteKey + "-ped-eve.xml")) << logPedido.toStdString();
    ASSERT_TRUE(logRetorno.endsWith(QStringLiteral("-") + sz::kCteKey + "-eve.xml")) << logRetorno.toStdString();
    const QString evento = lerArquivo(naInstalacao("Log/" + logPedido));
    EXPECT_EQ(lerArquivo(naInstalacao("Log/" + logRetorno)), retorno);
    ASSERT_FALSE(evento.isEmpty());

    // The elements sit in the CT-e's default namespace, so the queries match on local-name(); a
    // plain element name in XPath would find nothing.
    const cv::xml::Document doc = cv::xml::Document::parse(evento);
    // The Id is "ID", the event type 110111, the 44-digit key and the sequence padded to two
    // digits. Sequence "1" thus becomes "01" here but stays "1" in nSeqEvento below.
    EXPECT_EQ(doc.evaluateString("string(//*[local-name()='infEvento']/@Id)"), "ID110111" + sz::kCteKey + "01");
    EXPECT_EQ(doc.evaluateString("string(//*[local-name()='dhEvento'])"), "2013-01-31T10:20:30");
    // 35 is SP's own code, since a cancellation goes to the state's authority; tpAmb 2 below is
    // the homologation environment.
    EXPECT_EQ(doc.evaluateString("string(//*[local-name()='cOrgao'])"), "35");
    EXPECT_EQ(doc.evaluateString("string(//*[local-name()='tpAmb'])"), "2");
    EXPECT_EQ(doc.evaluateString("string(//*[local-name()='nSeqEvento'])"), "1");
    EXPECT_EQ(doc.evaluateString("string(//*[local-name()='xJust'])"), kJustificativa);
    EXPECT_EQ(motivosDoEsquema(evento, "eventoCTe_v2.00.xsd"), QString());
    // A node cut out of its parent may lose the namespace declaration it inherited. It is put back
    // when missing, because the schema only knows the element inside the CT-e namespace.
    const QString detalhe = doc.selectOne("//*[local-name()='evCancCTe']").markup();
    EXPECT_EQ(motivosDoEsquema(detalhe.contains("xmlns") ? detalhe
                                                         : QString(detalhe).replace("<evCancCTe>", "<evCancCTe xmlns=\"" + sz::kCte + "\">"),
                               "evCancCTe_v2.00.xsd"),
              QString());

    // xmlsec checks the logged file itself, independently of the code that signed it. It must be
    // told that infEvento carries the Id, or the signature's reference could not be resolved.
    QString saida;
    EXPECT_TRUE(cv::test::xmlsecVerifies(naInstalacao("Log/" + logPedido), sz::kCte + ":infEvento", cv::test::testPki().caPem, &saida))
        << saida.toStdString();
}

TEST_F(CTeEventosTest, ARegisteredCorrectionLetterWritesItsRecipientFile)
{
    autorizarCTe();
    QString retorno;
    m_eventos->EnviarCartaCorrecaoEvento(sz::kCteKey, QStringLiteral("2013-01-31T10:20:30"), QStringLiteral("1"), kCorrecoes,
                                         QString(), QString(), retorno);
    EXPECT_EQ(sz::tag(retorno, "cStat"), "135") << retorno.toStdString();
    EXPECT_EQ(logsDoTipo("ped-eve").size(), 1);
    EXPECT_EQ(logsDoTipo("eve").size(), 1);

    // In native separators, because the same string is compared with the file name handed to the
    // callback.
    const QString arquivo = QDir::toNativeSeparators(naInstalacao("XML_CTe/" + sz::kCteKey + "-cce.xml"));
    const QString proc = lerArquivo(arquivo);
    ASSERT_FALSE(proc.isEmpty());
    // The file is written as lines ending in CR LF.
    EXPECT_EQ(QString(m_destinatarios.join(QString())).remove('\r'), QString(arquivo + '|' + proc).remove('\r'));
    EXPECT_EQ(motivosDoEsquema(proc, "procEventoCTe_v2.00.xsd"), QString());
    const cv::xml::Document doc = cv::xml::Document::parse(proc);
    EXPECT_EQ(doc.evaluateString("string(//*[local-name()='infEvento']/@Id)"), "ID110110" + sz::kCteKey + "01");
    // Searches inside retEventoCTe, so the status comes from the answer embedded next to the event
    // and proves that both halves are in the file.
    EXPECT_EQ(doc.evaluateString("string(//*[local-name()='retEventoCTe']//*[local-name()='cStat'])"), "135");
    // The conditions of use keep the published spelling, which the detail's schema demands.
    QString detalhe = doc.selectOne("//*[local-name()='evCCeCTe']").markup();
    if (!detalhe.contains("xmlns"))
        detalhe.replace("<evCCeCTe>", "<evCCeCTe xmlns=\"" + sz::kCte + "\">");
    EXPECT_EQ(motivosDoEsquema(detalhe, "evCCeCTe_v2.00.xsd"), QString());

    // Without logs no recipient file is written.
    QFile::remove(arquivo);
    // The earlier file and callback entry are cleared first; otherwise the two checks at the end
    // would see leftovers of the first letter. The second letter uses sequence 2 and is still
    // registered, so only the files depend on the logs.
    m_destinatarios.clear();
    m_eventos->SetGravarLogs(false);
    m_eventos->EnviarCartaCorrecaoEvento(sz::kCteKey, QStringLiteral("2013-01-31T10:20:30"), QStringLiteral("2"), kCorrecoes,
                                         QString(), QString(), retorno);
    EXPECT_EQ(sz::tag(retorno, "cStat"), "135");
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_TRUE(m_destinatarios.isEmpty());
}

TEST_F(CTeEventosTest, AnEpecEventTakesTheDocumentsKeyAndTheContingencyAuthority)
{
    const QString cte = sz::signedDocument(sz::fixture("cte_v2.00.xml"), QStringLiteral("infCte"));
    // Deliberately unlike the CNPJ in the document. The EPEC event must carry 11222333000181 from
    // the CT-e, while the normal event further down, built without a document, must carry this
    // one.
    m_eventos->SetCNPJ(QStringLiteral("99999999000191"));
    QString evento, assinado;
    // The key argument is empty, so the key can only come from the signed CT-e. The detail has
    // blanks around it, and the check on detEvento shows the leading ones are gone.
    m_eventos->GerarXMLEvento(cte, QStringLiteral("  <evEPECCTe><descEvento>EPEC</descEvento></evEPECCTe> "), QString(),
                              QStringLiteral("110113"), QStringLiteral("2013-01-31T10:20:30"), QStringLiteral("1"), evento);
    EXPECT_TRUE(evento.startsWith(QStringLiteral("<infEvento Id=\"ID110113") + sz::kCteKey + "01\">")) << evento.toStdString();
    EXPECT_TRUE(evento.contains("<cOrgao>43</cOrgao>"));   // SP's contingency authority
    EXPECT_TRUE(evento.contains("<CNPJ>11222333000181</CNPJ>"));
    EXPECT_TRUE(evento.contains("<chCTe>" + sz::kCteKey + "</chCTe>"));
    EXPECT_TRUE(evento.contains("<detEvento versaoEvento=\"2.00\"><evEPECCTe>"));

    m_eventos->AssinarEpecEvento(evento, assinado);
    EXPECT_TRUE(assinado.startsWith("<eventoCTe")) << assinado.toStdString();
    EXPECT_EQ(motivosDoEsquema(assinado, "eventoCTe_v2.00.xsd"), QString());
    // Written to disk because the verifier takes a file path.
    const QString arquivo = naInstalacao("epec.xml");
    gravarArquivo(arquivo, assinado.toUtf8());
    EXPECT_TRUE(cv::test::xmlsecVerifies(arquivo, sz::kCte + ":infEvento", cv::test::testPki().caPem));

    // A normal event of the same state goes to the state's own authority.
    m_eventos->GerarXMLEvento(QString(), QStringLiteral("<x/>"), sz::kCteKey, QStringLiteral("110111"),
                              QStringLiteral("2013-01-31T10:20:30"), QStringLiteral("12"), evento);
    EXPECT_TRUE(evento.contains("<cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>99999999000191</CNPJ>"));
    EXPECT_TRUE(evento.contains("Id=\"ID110111" + sz::kCteKey + "12\""));
}

TEST_F(CTeEventosTest, TheArgumentsAreCheckedBeforeAnythingIsBuilt)
{
    autorizarCTe();
    const QString agora = QStringLiteral("31/01/2013 10:20:30");
    const QString chaveMsg = QStringLiteral("A chave do CTe deve possuir exatamente 44 digitos");
    const QString justMsg = QStringLiteral("A Justificativa deve conter entre 15 e 255 caracteres");
    // Each row breaks at most one rule, so the message tells which check refused it. An empty
    // message marks a row that must be accepted. The limits are tried from both sides: 14 and 256
    // characters fail, 15 and 255 pass. The accented text has 21 characters, so only its accent
    // can be at fault, and the key with a letter keeps its length of 44.
    const struct { const char *caso; QString chave, protocolo, justificativa, dataHora, mensagem; } casos[] = {
        {"justification of 14", sz::kCteKey, kProtocolo, QString(14, 'J'), agora, justMsg},
        {"justification of 256", sz::kCteKey, kProtocolo, QString(256, 'J'), agora, justMsg},
        {"accented justification", sz::kCteKey, kProtocolo, QStringLiteral(u"SERVIÇO NAO REALIZADO"), agora,
         QStringLiteral(u"Justificativa não pode conter acentos: SERVIÇO NAO REALIZADO")},
        {"key with a letter", QString(sz::kCteKey).replace(10, 1, 'A'), kProtocolo, kJustificativa, agora, chaveMsg},
        {"key of 43 digits", sz::kCteKey.left(43), kProtocolo, kJustificativa, agora, chaveMsg},
        {"protocol of 14 digits", sz::kCteKey, kProtocolo.left(14), kJustificativa, agora,
         QStringLiteral(u"O número do protocolo deve conter exatamente 15 digitos")},
        {"date-time of 18", sz::kCteKey, kProtocolo, kJustificativa, agora.left(18),
         QStringLiteral("O campo Data e Hora do evento deve ter o formato: dd/mm/aaaa hh:mm:ss")},
        {"justification of 15", sz::kCteKey, kProtocolo, QString(15, 'J'), agora, QString()},
        {"justification of 255", sz::kCteKey, kProtocolo, QString(255, 'J'), agora, QString()},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Cleared for each row, so one request means this row was sent and none means it stopped
        // earlier.
        m_sefaz.clearRequests();
        QString logPedido, logRetorno, retorno;
        const auto r = raised([&] {
            m_eventos->EnviarCancelamento(c.chave, c.protocolo, c.justificativa, c.dataHora, QStringLiteral("1"), logPedido,
                                          logRetorno, retorno);
        });
        if (c.mensagem.isEmpty()) {
            EXPECT_FALSE(r) << r->message.toStdString();
            EXPECT_EQ(m_sefaz.requests().size(), 1);
        } else {
            ASSERT_TRUE(r);
            EXPECT_EQ(r->className, "EfdCTeCheckParams");
            EXPECT_EQ(r->message, c.mensagem);
            EXPECT_TRUE(m_sefaz.requests().isEmpty());
            // The log name is still empty, so a refused call did not even get as far as writing
            // its request.
            EXPECT_TRUE(logPedido.isEmpty());
        }
    }
    // Only the two accepted rows left a request log; the seven refused ones left none.
    EXPECT_EQ(logsDoTipo("ped-eve").size(), 2);

    // The correction letter has its own wording, with "números" where the cancellation says
    // "digitos", so the two messages cannot be shared.
    const QString cceMsg = QStringLiteral(u"A chave do CTe deve possuir exatamente 44 números");
    for (const QString &chave : {sz::kCteKey.left(43), QString(sz::kCteKey).replace(0, 1, 'X')}) {
        QString retorno;
        const auto r = raised([&] {
            m_eventos->EnviarCartaCorrecaoEvento(chave, QStringLiteral("2013-01-31T10:20:30"), QStringLiteral("1"), kCorrecoes,
                                                 QString(), QString(), retorno);
        });
        ASSERT_TRUE(r);
        EXPECT_EQ(r->className, "EfdCTeCheckParams");
        EXPECT_EQ(r->message, cceMsg);
    }
}

TEST_F(CTeEventosTest, MissingServiceAddressAndMappingFailWithTheirMessages)
{
    // The CT-e is not authorised here because none of the three attempts reaches the service.
    cv::os::IniFile lista(naInstalacao("nfeServidoresHom.ini"));
    lista.writeString(QStringLiteral("SP"), QStringLiteral("CTeRecepcaoEvento"), QString());
    ASSERT_TRUE(lista.save());
    QString logPedido, logRetorno, retorno;
    // The same call runs three times while the installation changes around it, so each different
    // error comes from the file just altered.
    const auto cancelar = [&] {
        m_eventos->EnviarCancelamento(sz::kCteKey, kProtocolo, kJustificativa, QStringLiteral("2013-01-31T10:20:30"),
                                      QStringLiteral("1"), logPedido, logRetorno, retorno);
    };
    auto r = raised(cancelar);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, "EfdCTeAddressException");
    EXPECT_EQ(r->message, QStringLiteral(u"Servidor para CteRecepcaoEvento não definido no arquivo: ")
                              + QDir::toNativeSeparators(naInstalacao("nfeServidoresHom.ini")));
    // The request was logged before the address was looked up; the log stays.
    EXPECT_EQ(logsDoTipo("ped-eve").size(), 1);

    // The service address is still blank, yet the error is now about the mapping: the schema check
    // comes before the address lookup.
    gravarArquivo(naInstalacao("Esquemas/2.00/MappingCte.txt"), "[ValidarXML]\r\nENVIO=enviCTe_v2.00.xsd\r\n");
    r = raised(cancelar);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, "EfdCTeCheckParams");
    EXPECT_EQ(r->message, QStringLiteral(u"Não foi encontrado mapeamento de esquema XML para o comando EVENTO"));

    // A missing mapping file is a different error class from a file without the command. Only the
    // end of the message is compared, which leaves out what precedes the file name.
    QFile::remove(naInstalacao("Esquemas/2.00/MappingCte.txt"));
    r = raised(cancelar);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, "EfdCTeFileNotFoundException");
    EXPECT_TRUE(r->message.endsWith(QStringLiteral(u"MappingCte.txt utilizado na validação de esquema, não foi encontrado")));
}

TEST_F(CTeEventosTest, NoSecretReachesAFileOfTheRun)
{
    const QString senhaProxy = QStringLiteral("SenhaDoProxy-7f3a");
    const QString senhaEmail = QStringLiteral("SenhaDoEmail-91bc");
    // Both passwords are set before the first message is sent, so everything written from here on
    // is covered by the search.
    m_eventos->SetSenha(senhaProxy);
    m_eventos->EmailSettings().Senha = senhaEmail;
    QStringList conteudos;
    m_eventos->OnLogContent = [&](const QString &, const QString &, const QString &, const QString &x) { conteudos << x; };
    autorizarCTe();
    QString logPedido, logRetorno, retorno;
    m_eventos->EnviarCancelamento(sz::kCteKey, kProtocolo, kJustificativa, QStringLiteral("2013-01-31T10:20:30"),
                                  QStringLiteral("1"), logPedido, logRetorno, retorno);
    // A failing certificate and a failing send leave lines in the exception log.
    EXPECT_THROW(m_eventos->NomeCertificado().SetText(naInstalacao("nao-existe.pfx")), EfdCTeCertStoreException);
    m_sefaz.setFault(QStringLiteral("Falha simulada"));
    // A valid certificate is put back so that the next failure comes from the simulated fault and
    // not from the certificate.
    m_eventos->NomeCertificado().SetText(cv::test::testPki().validP12);
    EXPECT_THROW(m_eventos->EnviarCartaCorrecaoEvento(sz::kCteKey, QStringLiteral("2013-01-31T10:20:30"), QStringLiteral("1"),
                                                      kCorrecoes, QString(), QString(), retorno),
                 EfdCTeException);
    ASSERT_TRUE(QFile::exists(naInstalacao("cte_exception.log")));
    // The cancellation and the failed letter both logged a request, since the request is written
    // before it is sent. This makes sure the failing path is part of the search too.
    ASSERT_GE(logsDoTipo("ped-eve").size(), 2);

    const QStringList segredos{cv::test::testPki().password, senhaProxy, senhaEmail};
    QDirIterator it(m_home.path(), QDir::Files, QDirIterator::Subdirectories);
    int arquivos = 0;
    while (it.hasNext()) {
        const QString arquivo = it.next();
        // The schemas were copied in by SetUp and are not output of the run; skipping them also
        // keeps them out of the count below.
        if (arquivo.endsWith(".xsd"))
            continue;
        ++arquivos;
        const QString texto = lerArquivo(arquivo);
        for (const QString &s : segredos)
            EXPECT_FALSE(texto.contains(s)) << arquivo.toStdString();
    }
    // Guards the search itself: with hardly any files to read, the checks above would pass without
    // proving anything.
    EXPECT_GT(arquivos, 5);
    ASSERT_FALSE(conteudos.isEmpty());
    for (const QString &x : conteudos)
        for (const QString &s : segredos)
            EXPECT_FALSE(x.contains(s));
}

TEST(TfdEventosXMLUtilsTest, DataHoraEventoKeepsTheFixedFormAndReadsTheScreensForm)
{
    // Holds the default locale in force until now. The default is shared by the whole process, so
    // it is put back before the test ends.
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));   // month first
    EXPECT_EQ(TfdEventosXMLUtils::DataHoraEvento(QStringLiteral("31/01/2013 10:20:30")), "2013-01-31T10:20:30");
    EXPECT_EQ(TfdEventosXMLUtils::DataHoraEvento(QStringLiteral(" 2013-01-31T10:20:30 ")), "2013-01-31T10:20:30");
    // The telling case: 05/02 is valid in either order. It must give 5 February, whereas the
    // month-first locale set above would read 2 May.
    EXPECT_EQ(TfdEventosXMLUtils::DataHoraEvento(QStringLiteral("05/02/2013 08:00:00")), "2013-02-05T08:00:00");
    // February has no day 31; such a date must throw and not roll over into March.
    EXPECT_THROW(TfdEventosXMLUtils::DataHoraEvento(QStringLiteral("31/02/2013 10:20:30")), EfdCTeException);
    QLocale::setDefault(antes);

    // Empty text stands for the current time, in the same fixed form.
    const QString agora = TfdEventosXMLUtils::DataHoraEvento(QString());
    EXPECT_TRUE(TfdEventosXMLUtils::FormatoDataHoraEvento(agora)) << agora.toStdString();
    const QDateTime lido = QDateTime::fromString(agora, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    ASSERT_TRUE(lido.isValid());
    // One day of slack, so that midnight passing between the two readings does not fail the test.
    EXPECT_LE(std::abs(lido.daysTo(QDateTime::currentDateTime())), 1);
}

TEST(TfdEventosXMLUtilsTest, CodesMasksAndDigits)
{
    // An unknown state or an empty one gives an empty code and not an exception.
    const struct { const char *uf; const char *codigo; } orgaos[] = {{"AN", "91"}, {"SP", "35"}, {"AC", "12"}, {"TO", "17"}, {"XX", ""}, {"", ""}};
    for (const auto &o : orgaos)
        EXPECT_EQ(TfdEventosXMLUtils::CodigoOrgao(QLatin1String(o.uf)), QLatin1String(o.codigo)) << o.uf;

    // The rows fix the mask's signs: # takes a digit, & takes a and b but not B, and @ takes C but
    // not 1. Other signs stand for themselves, so a blank does not match T. The lengths must
    // agree: a seconds field of one digit fails against two.
    const struct { const char *texto, *mascara; bool confere; } mascaras[] = {
        {"2013-01-31T10:20:30", "####-##-##T##:##:##", true}, {"2013-01-31 10:20:30", "####-##-##T##:##:##", false},
        {"2013-01-31T10:20:3", "####-##-##T##:##:##", false}, {"abC-1", "&&@-#", true}, {"aBC-1", "&&@-#", false},
        {"ab1-1", "&&@-#", false}, {"", "", true}};
    for (const auto &m : mascaras)
        EXPECT_EQ(TfdEventosXMLUtils::ConfereMascara(QLatin1String(m.texto), QLatin1String(m.mascara)), m.confere) << m.texto;

    // Empty text counts as digits only, so a caller that needs a number must check the length as
    // well.
    EXPECT_TRUE(TfdEventosXMLUtils::ContemSoDigitos(QString()));
    EXPECT_TRUE(TfdEventosXMLUtils::ContemSoDigitos(QStringLiteral("0123456789")));
    EXPECT_FALSE(TfdEventosXMLUtils::ContemSoDigitos(QStringLiteral("12 3")));
    EXPECT_FALSE(TfdEventosXMLUtils::ContemSoDigitos(QStringLiteral(u"١٢")));   // other scripts' digits are not ours
}

TEST(TfdEventosXMLUtilsTest, CorpoSoapEventoGivesTheBodyOrTheTextItself)
{
    const QString envelope = QStringLiteral(
        "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body>"
        "<retEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><x>1</x></retEventoCTe></soap:Body></soap:Envelope>");
    // The content comes back exactly as it stood in the body, with its own namespace declaration
    // and without the SOAP wrapper.
    EXPECT_EQ(TfdEventosXMLUtils::CorpoSoapEvento(envelope),
              "<retEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><x>1</x></retEventoCTe>");
    const QString semEnvelope = QStringLiteral("<retEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\"/>");
    EXPECT_EQ(TfdEventosXMLUtils::CorpoSoapEvento(semEnvelope), semEnvelope);
    // Text that is not XML at all comes back unchanged and raises nothing.
    EXPECT_EQ(TfdEventosXMLUtils::CorpoSoapEvento(QStringLiteral("nao e xml")), "nao e xml");
}

TEST(TfdEventosTest, IdAndCleaningOfTheSignedEvent)
{
    // Declared before the component, which lays files when it is created, so that they land in a
    // temporary place.
    cv::test::TemporaryHome home;
    TfdCTeEventos e;
    QString id;
    e.IdDoEvento(sz::kCteKey, QStringLiteral("110111"), QStringLiteral("1"), id);
    EXPECT_EQ(id, "ID110111" + sz::kCteKey + "01");
    // 2 letters, 6 digits of event type, 44 of key and 2 of sequence make 54.
    EXPECT_EQ(id.size(), 54);
    e.IdDoEvento(sz::kCteKey, QStringLiteral("110111"), QStringLiteral("12"), id);
    EXPECT_EQ(id, "ID110111" + sz::kCteKey + "12");
    EXPECT_EQ(e.NamespaceEventos(), sz::kCte);

    // The declaration, the line break and the runs of blanks must all go. Whitespace has no
    // meaning in base64, so "ab  cd    ef" and "abcdef" are the same signature value.
    const QString assinado = QStringLiteral(
        "<?xml version=\"1.0\"?>\r\n<eventoCTe><Signature><SignatureValue>ab  cd    ef</SignatureValue>\r\n"
        "<KeyInfo>MII  X</KeyInfo></Signature></eventoCTe>");
    EXPECT_EQ(e.LimparXmlEvento(assinado),
              "<eventoCTe><Signature><SignatureValue>abcdef</SignatureValue><KeyInfo>MIIX</KeyInfo></Signature></eventoCTe>");
}

TEST_F(CTeEventosTest, AnEventWithoutIdIsRefusedAndRecipientFilesGoWhereAsked)
{
    QString assinado;
    const auto r = raised([&] { m_eventos->AssinarEvento(QStringLiteral("<semId/>"), QStringLiteral("assinarEvento.xml"), assinado); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, "EfdCTeSignatureException");
    EXPECT_EQ(r->message, QStringLiteral(u"Campo Id não encontrado para o Evento"));
    // One failure leaves two entries: the inner EfdCTeAssinarEventoException and the
    // EfdCTeSignatureException that reaches the caller.
    const QString log = lerArquivo(naInstalacao("cte_exception.log"));
    EXPECT_TRUE(log.contains("EfdCTeAssinarEventoException : Campo Id"));
    EXPECT_TRUE(log.contains("EfdCTeSignatureException : Campo Id"));

    const QString evento = sz::cteEvent(QStringLiteral("110113"));
    const QString resposta = QStringLiteral("<retEventoCTe xmlns=\"%1\" versao=\"2.00\"><infEvento><cStat>135</cStat></infEvento></retEventoCTe>").arg(sz::kCte);
    QString xml;
    // A file name given is used as it is.
    const QString dado = naInstalacao("Outros/epec.xml");
    QDir().mkpath(naInstalacao("Outros"));
    m_eventos->GerarXMLEventoDestinatario(sz::kCteKey, evento, resposta, 0, dado, xml);
    EXPECT_TRUE(xml.contains("<procEventoCTe") && xml.contains("<retEventoCTe"));
    // The file has CR LF line ends and the returned text may not, so CR is dropped on both sides.
    EXPECT_EQ(QString(lerArquivo(dado)).remove('\r'), QString(xml).remove('\r'));
    // Otherwise the key and the event's suffix name it; a key that is not digits names nothing.
    const struct { int tipo; const char *sufixo; } tipos[] = {{0, "epec"}, {1, "cce"}, {2, "mult"}};
    // The suffix follows the type argument and not the event's code: the event is a 110113 in all
    // three rounds, yet type 1 names the file "cce".
    for (const auto &t : tipos) {
        m_eventos->GerarXMLEventoDestinatario(sz::kCteKey, evento, resposta, t.tipo, QString(), xml);
        EXPECT_TRUE(QFile::exists(naInstalacao("XML_CTe/" + sz::kCteKey + "-" + QLatin1String(t.sufixo) + ".xml"))) << t.sufixo;
    }
    // As part of a file name this key would climb out of the recipient directory; the check on the
    // key stops it before a name is formed.
    const auto fora = raised([&] { m_eventos->GerarXMLEventoDestinatario(QStringLiteral("../../fora"), evento, resposta, 1, QString(), xml); });
    ASSERT_TRUE(fora);
    EXPECT_EQ(fora->className, "EfdCTeCheckParams");
    // One callback for the file named by the caller and three for the suffixes; the refused key
    // adds none.
    EXPECT_EQ(m_destinatarios.size(), 4);

    // A state missing from the server list has no address either.
    m_eventos->SetUF(QStringLiteral("RJ"));
    const auto semEstado = raised([&] { m_eventos->UrlRecepcaoEvento(); });
    ASSERT_TRUE(semEstado);
    EXPECT_EQ(semEstado->className, "EfdCTeAddressException");
}
