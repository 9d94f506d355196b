// The MDF-e sending's server methods over the wire, on each engine: an answer stored only
// for the manifest's own key, "100" only with the authorised XML, a reported cancellation or
// closing stored only after the loopback authority confirms it to the server's own situation
// query, the administrator's import, and the trip providers that no longer write the MDF-e
// columns.
#include "appserver/db/Database.h"
#include "appserver/DbService.h"
#include "cte/tests/SefazNoServidor.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "manifests/mdfe/RespostaDoMDFe.h"
#include "manifests/server/ConfirmacaoDoMDFe.h"
#include "manifests/server/ServidorMDFe.h"
#include "manifests/server/ServidorViagem.h"
#include "manifests/server/tests/ServidorDoTeste.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/xml/Certificate.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QDir>

#include <functional>
#include <gtest/gtest.h>

using namespace cv;

namespace {

using data::Param;

const QString kNsMDFe = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");
// This CNPJ is the issuer inside the keys built by default, so a key made from it passes as one of
// branch '01', where the fixture puts its manifest. A key of another branch is made by passing a
// different CNPJ.
const QString kCnpjDemo = QStringLiteral("11222333000181");

// The access key of manifest `numero` of the demo head office.
QString chaveDoManifesto(const QString &numero, const QString &cnpj = kCnpjDemo)
{
    // The pieces add up to the 44 characters of an access key: 6 + 14 (CNPJ) + 5 + 9 + 1 + 8 + 1.
    // For "00000009" the tail is "000000009", "1", "00000009", "7". The number is written twice,
    // padded to nine and then to eight digits, so `numero` may have eight digits at most:
    // rightJustified pads but does not cut. The last digit is a constant, not calculated from the
    // others.
    return QStringLiteral("352612") + cnpj + QStringLiteral("58001") + numero.rightJustified(9, u'0') + u'1'
           + numero.rightJustified(8, u'0') + u'7';
}

// The tests fill this by position, as in {chave, cnpj, "204"}, so the order of the fields matters:
// a field inserted in the middle would shift the values of the calls that pass more than the key.
// What a test leaves out keeps its default, and the defaults with a key give a signed document
// whose protocol says "100" for that same key.
struct MDFeDoTeste {
    QString chave;
    QString cnpj = kCnpjDemo;
    QString cStat = QStringLiteral("100");
    QString chaveDoProtocolo;   // empty: the document's
    bool assina = true;
    // Runs on the markup after signing, so a change made here leaves the signature as it was and
    // the signed content different from what was signed.
    std::function<void(QString &)> mexe;
};

// An MDF-e signed with the test certificate and its protocol, as the component writes the
// "-mdfe.xml" file.
QString mdfeProc(const MDFeDoTeste &t)
{
    const QString doc = QStringLiteral("<MDFe xmlns=\"%1\"><infMDFe Id=\"MDFe%2\" versao=\"1.00\"><ide><cUF>35</cUF>"
                                       "<nMDF>9</nMDF></ide><emit><CNPJ>%3</CNPJ><xNome>TRANSPORTES TESTE</xNome></emit>"
                                       "</infMDFe></MDFe>")
                            .arg(kNsMDFe, t.chave, t.cnpj);
    // Without `assina` the plain document goes into the envelope, with the same key and protocol
    // but no Signature element.
    QString assinado = doc;
    if (t.assina) {
        xml::Document d = xml::Document::parse(doc);
        // The reference given to the signature has to equal the Id attribute of infMDFe, "MDFe"
        // followed by the 44 digits, or it would point at no element of the document.
        xml::signEnveloped(d, QStringLiteral("MDFe") + t.chave,
                           xml::Certificate::openPkcs12(test::testPki().validP12, test::testPki().password));
        assinado = d.root().markup();
    }
    if (t.mexe)
        t.mexe(assinado);
    // The root's markup goes inside a new envelope with its own XML declaration. The four values
    // are given to one arg() call, which replaces the markers in a single pass, so a "%" followed
    // by a digit inside the signed markup is not taken for another marker, as it could be with
    // chained calls. The signed element declares its own namespace and therefore reads the same
    // inside mdfeProc.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><mdfeProc xmlns=\"%1\" versao=\"1.00\">%2"
                          "<protMDFe versao=\"1.00\"><infProt><tpAmb>2</tpAmb><verAplic>T</verAplic><chMDFe>%3</chMDFe>"
                          "<dhRecbto>2026-12-17T10:00:00</dhRecbto><nProt>135260000000077</nProt><cStat>%4</cStat>"
                          "<xMotivo>Autorizado o uso do MDF-e</xMotivo></infProt></protMDFe></mdfeProc>")
        .arg(kNsMDFe, assinado, t.chaveDoProtocolo.isEmpty() ? t.chave : t.chaveDoProtocolo, t.cStat);
}

QString respostaDoEvento(const QString &chave, const QString &cStat, const QString &tipo)
{
    // Builds the authority's answer to an event without any authority having given it, which is
    // how the tests play a workstation that reports something untrue. `tipo` is "110111" for a
    // cancellation and "110112" for a closing. The protocol element is written just for status
    // "135", since a rejected event gets no protocol number.
    return QStringLiteral("<retEventoMDFe xmlns=\"%1\" versao=\"1.00\"><infEvento Id=\"ID135260000000099\"><tpAmb>2</tpAmb>"
                          "<verAplic>T</verAplic><cOrgao>35</cOrgao><cStat>%2</cStat><xMotivo>resposta</xMotivo>"
                          "<chMDFe>%3</chMDFe><tpEvento>%4</tpEvento><nSeqEvento>1</nSeqEvento>"
                          "<dhRegEvento>2026-12-17T11:00:00</dhRegEvento>%5</infEvento></retEventoMDFe>")
        .arg(kNsMDFe, cStat, chave, tipo, cStat == QLatin1String("135") ? QStringLiteral("<nProt>135260000000099</nProt>") : QString());
}

// Each test gets a new object of this fixture, so SetUp leaves it one trip with one manifest at
// status '000' and a `sefaz` holding no MDF-e. Tests act in three places: `chama` goes through the
// server, `c` reads and writes the tables directly, and `sefaz` is what the authority knows. Most
// checks compare what the server wrote with what the authority holds.
class MDFeNoServidor : public manifests::test::ServidorDoTeste {
protected:
    MDFeNoServidor() : ServidorDoTeste("cvmdfe_") {}
    void SetUp() override
    {
        // Done before the server opens, so the test root is already trusted under this home when
        // the server makes its first connection to the loopback authority.
        cte::teste::confiaNaRaizDeTeste(home.path());
        abreServidor();
        // A skip raised inside abreServidor() returns from that function alone. Without this check
        // SetUp would carry on and use a connection that was not opened.
        if (IsSkipped())
            return;
        c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Situacao) VALUES ('01', '00000005', 'AGUARDANDO LIBERACAO')"));
        // The manifest starts at '000' with no key, receipt or protocol. Tests that need it
        // authorised call autoriza() or write the columns themselves.
        c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, CodigoDoErroMDFe) VALUES "
                               "('01', '00000005', 'MDFe', '00000009', '000')"));
    }
    void TearDown() override
    {
        fechaServidor();
    }
    QVariant chama(const char *metodo, const remote::Args &args)
    {
        // Calls the method by name through the broker, as a client does, so a refusal by the
        // server arrives here as data::RemoteError. That is the type the tests expect, and its
        // code() or message() tells one refusal from another where it matters.
        return f->broker(remote::identity::Licenca).appServer().call(QLatin1String(metodo), args);
    }
    // The manifest's answer columns: status, key, receipt, protocol, XML, cancellation protocol.
    QStringList manifesto()
    {
        // The positions are what the tests index: 0 status, 1 key, 2 receipt, 3 protocol, 4 XML, 5
        // cancellation protocol, 6 description. A column added in the middle would shift them. The
        // filter is the manifest number alone, so a test that adds the same number in another
        // branch has to read with its own query.
        const data::DataPacket p = c->query(QStringLiteral(
            "SELECT CodigoDoErroMDFe, DAMDFE, NumeroDoRecibo, NumeroDoProtocolo, XML_MDFe, ProtocoloDeCancelamento, DescricaoDoErro "
            "FROM ViagemManifesto WHERE Manifesto='00000009'"));
        QStringList l;
        // A null column comes out as an empty string, so the tests can't tell null from empty.
        // Trimming keeps any padding of the column out of the comparisons. There has to be a row,
        // because first() on an empty list is not allowed.
        for (int i = 0; i < 7; ++i)
            l << p.rows.first().value(i).toString().trimmed();
        return l;
    }
    remote::Args retorno(const QString &codigo, const QString &chave, const QString &xml, const QString &recibo = QStringLiteral("351000000000001"))
    {
        // The arguments are positional: branch, trip, series and manifest, then status, key,
        // number, receipt, protocol and XML. The protocol "999" belongs to no authority answer
        // used here, so finding it in the table shows that the workstation's value was stored, and
        // finding another shows that it was not.
        return {"01", "00000005", "MDFe", "00000009", codigo, chave, "00000009", recibo, "999", xml};
    }
    void autoriza()
    {
        // Writes the state straight into the table, without going through the server's checks. It
        // sets just the status and the key; protocol, receipt and XML stay as they were, and a
        // test that needs them fills them in.
        c->exec(QStringLiteral("UPDATE ViagemManifesto SET CodigoDoErroMDFe='100', DAMDFE=:K"), {Param{QStringLiteral("K"), chave}});
    }

    // The authority holds the MDF-e authorised; the server keeps the branch's certificate.
    void naSefaz()
    {
        // Here the server gains the certificate and the authority gains the MDF-e. Tests that need
        // the two apart, such as a certificate present but an MDF-e unknown to the authority, call
        // servidorNaSefaz by itself. The protocol is the one mdfeProc writes by default.
        cte::teste::servidorNaSefaz(home.path(), sefaz, *c);
        sefaz.addAuthorisedMdfe(chave, QStringLiteral("135260000000077"));
    }
    // The MDF-e screens' component with the test certificate, as a workstation sends an event.
    std::unique_ptr<fiscal::mdfe::TfdMDFe> componenteDaEstacao()
    {
        // Comes first because the component is pointed below at the server lists by file name.
        fiscal::InstalarArquivosDoCTe();
        auto k = std::make_unique<fiscal::mdfe::TfdMDFe>();
        k->CNPJ = kCnpjDemo;
        k->UF = QStringLiteral("SP");
        k->SetArquivoServidoresHom(QStringLiteral("mdfeServidoresHom.ini"));
        k->SetArquivoServidoresProd(QStringLiteral("mdfeServidoresProd.ini"));
        k->SetDiretorioXmlDestinatario(QDir(home.path()).filePath(QStringLiteral("xmldestinatario")) + u'/');
        k->NomeCertificado = cv::test::testPki().validP12;
        k->PinCode = cv::test::testPki().password;
        return k;
    }
    QString encerradoNaSefaz()
    {
        // Sends the closing from the component to the authority without passing through the
        // server: afterwards the authority has it closed while the manifest's row still says
        // "100". The test then reports the answer to the server. It needs the loopback authority
        // set up and accepting connections, so naSefaz() comes before it.
        QString retorno;
        componenteDaEstacao()->EncerrarMDFe(chave, QStringLiteral("135260000000077"), QStringLiteral("2026-12-17T11:00:00"),
                                            QStringLiteral("1"), QStringLiteral("2026-12-17"), QStringLiteral("35"),
                                            QStringLiteral("3509502"), QStringLiteral("-03:00"), retorno);
        // A non-fatal check, because gtest's ASSERT macros can't be used in a function that
        // returns a value. After a failure the text is still returned and the test goes on.
        EXPECT_EQ(manifests::mdfe::respostaDoEventoMDFe(retorno).cStat, QStringLiteral("135")) << retorno.toStdString();
        return retorno;
    }
    QString canceladoNaSefaz()
    {
        // The cancelling counterpart of encerradoNaSefaz(): the authority registers the event and
        // the server's table does not change until the answer is reported through CancelarMDFe.
        QString retorno;
        componenteDaEstacao()->CancelarMDFe(chave, QStringLiteral("135260000000077"), QStringLiteral("Carga devolvida ao remetente"),
                                            QStringLiteral("2026-12-17T11:00:00"), QStringLiteral("1"), QString(), retorno);
        EXPECT_EQ(manifests::mdfe::respostaDoEventoMDFe(retorno).cStat, QStringLiteral("135")) << retorno.toStdString();
        return retorno;
    }
    int consultas()
    {
        // Counts the situation queries the authority has received since the test began, so the
        // expected numbers are running totals and not the queries of the last call.
        int n = 0;
        for (const auto &r : sefaz.requests())
            n += r.path == cv::test::FakeSefaz::pathOf(cv::test::FakeSefaz::Service::MdfeConsulta) ? 1 : 0;
        return n;
    }
    // Both exist before SetUp uses them, and TearDown closes the server before they are destroyed,
    // so the server does not outlive its home directory or the authority it talks to.
    cv::test::TemporaryHome home;
    cv::test::FakeSefaz sefaz;
    const QString chave = chaveDoManifesto(QStringLiteral("00000009"));
};

TEST_F(MDFeNoServidor, anAnswerIsStoredAndAuthorisationOnlyWithTheManifestsProvedXml)
{
    // in processing: no key, no XML, the status text of the MDF-e table
    chama("AtualizaRetornoXMLMDFe", retorno("105", {}, QStringLiteral("<lixo/>")));
    // With a status other than "100" the junk in the XML argument is not stored, while the receipt
    // and the protocol "999" are kept as sent. This call also leaves the "105" that the refusals
    // below are compared with.
    EXPECT_EQ(manifesto().mid(0, 5), QStringList({"105", "", "351000000000001", "999", ""}));

    struct Caso {
        const char *nome;
        QString codigo, chave, xml;
    };
    // Both keys are well formed, and the documents made from them agree with themselves: same key
    // in the Id and the protocol, and the second one's own CNPJ as issuer. What is wrong with them
    // is their relation to manifest 00000009 of branch '01'.
    const QString outroNumero = chaveDoManifesto(QStringLiteral("00000010"));
    const QString outraFilial = chaveDoManifesto(QStringLiteral("00000009"), QStringLiteral("11222333000262"));
    const Caso recusados[] = {
        {"no status", {}, chave, mdfeProc({chave})},
        {"cancellation through the answer method", QStringLiteral("101"), chave, mdfeProc({chave})},
        {"closing through the answer method", QStringLiteral("135"), chave, mdfeProc({chave})},
        {"XML of another key", QStringLiteral("100"), chave, mdfeProc({outroNumero})},
        {"key of another manifest number", QStringLiteral("100"), outroNumero, mdfeProc({outroNumero})},
        {"key of another branch", QStringLiteral("100"), outraFilial, mdfeProc({outraFilial, QStringLiteral("11222333000262")})},
        {"protocol not 100", QStringLiteral("100"), chave, mdfeProc({chave, kCnpjDemo, QStringLiteral("204")})},
        {"protocol of another key", QStringLiteral("100"), chave, mdfeProc({chave, kCnpjDemo, QStringLiteral("100"), outroNumero})},
        {"unsigned", QStringLiteral("100"), chave, mdfeProc({chave, kCnpjDemo, QStringLiteral("100"), {}, false})},
        {"signed content changed", QStringLiteral("100"), chave,
         mdfeProc({chave, kCnpjDemo, QStringLiteral("100"), {}, true,
                   [](QString &x) { x.replace(QStringLiteral("TRANSPORTES TESTE"), QStringLiteral("TRANSPORTES OUTRO")); }})},
        {"not XML", QStringLiteral("100"), chave, QStringLiteral("<mdfeProc>")},
        {"a rejection with a key of another manifest", QStringLiteral("204"), outroNumero, {}},
    };
    // The status is read after each refusal, so a call that threw but had already written
    // something to it would show up too. `nome` says which row failed.
    for (const Caso &k : recusados) {
        EXPECT_THROW(chama("AtualizaRetornoXMLMDFe", retorno(k.codigo, k.chave, k.xml)), data::RemoteError) << k.nome;
        EXPECT_EQ(manifesto().first(), "105") << k.nome;
    }

    // the genuine file reported: without the branch's certificate on the server it is refused
    const QString xml = mdfeProc({chave});
    EXPECT_THROW(chama("AtualizaRetornoXMLMDFe", retorno("100", chave, xml)), data::RemoteError);
    EXPECT_EQ(manifesto().first(), "105");
    // with it the server asks: the authority does not hold this MDF-e, nothing is authorised
    cte::teste::servidorNaSefaz(home.path(), sefaz, *c);
    // The call does not throw although nothing is authorised: the outcome has to be read from the
    // row. The key and the receipt are kept, the earlier "999" is cleared instead of standing as a
    // protocol, and the description carries the authority's status and text.
    chama("AtualizaRetornoXMLMDFe", retorno("100", chave, xml));
    EXPECT_EQ(consultas(), 1);
    EXPECT_EQ(manifesto().mid(0, 4), QStringList({"105", chave, "351000000000001", ""}));
    EXPECT_EQ(manifesto()[6], QString::fromUtf8("Autorização informada pela estação não confirmada pelo SEFAZ: 217 - "
                                                "Rejeição: MDF-e não consta na base de dados da SEFAZ"));
    // the authority holds it: stored with the authority's protocol, not the one in the file
    sefaz.addAuthorisedMdfe(chave, QStringLiteral("135260000000099"));
    chama("AtualizaRetornoXMLMDFe", retorno("100", chave, xml));
    const QStringList m = manifesto();
    EXPECT_EQ(m.mid(0, 4), QStringList({"100", chave, "351000000000001", "135260000000099"}));
    EXPECT_TRUE(m[4].contains(QLatin1String("<nProt>135260000000099</nProt>"))) << m[4].toStdString();
    EXPECT_FALSE(m[4].contains(QLatin1String("135260000000077")));
    EXPECT_EQ(m[6], QString::fromUtf8("Autorizado o uso do MDF-e"));

    // authorised, it is no longer overwritten by a later answer; the same proof again changes nothing
    EXPECT_THROW(chama("AtualizaRetornoXMLMDFe", retorno("204", chave, {})), data::RemoteError);
    // The file still carries protocol 077, yet the repeated report is accepted and the stored 099
    // stays. A workstation may thus report the same authorisation twice without an error.
    EXPECT_NO_THROW(chama("AtualizaRetornoXMLMDFe", retorno("100", chave, xml)));
    EXPECT_EQ(manifesto().mid(0, 4), QStringList({"100", chave, "351000000000001", "135260000000099"}));
}

TEST_F(MDFeNoServidor, onlyTheSessionsBranchesManifestsAreWritten)
{
    // Trip, series and manifest numbers repeat those of the fixture's row, so Filial is all that
    // separates the two manifests.
    c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem) VALUES ('02', '00000005')"));
    c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, CodigoDoErroMDFe) VALUES "
                           "('02', '00000005', 'MDFe', '00000009', '000')"));
    try {
        chama("AtualizaRetornoXMLMDFe", {"02", "00000005", "MDFe", "00000009", "204", "", "00000009", "", "", ""});
        ADD_FAILURE() << "another branch's manifest was written";
    } catch (const data::RemoteError &e) {
        // The code matters as well as the refusal: the other branch's manifest is answered as not
        // found, although its row exists.
        EXPECT_EQ(e.code(), "not-found");
    }
    // Reads by Filial because manifesto() filters by number and would match both branches here.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT CodigoDoErroMDFe FROM ViagemManifesto WHERE Filial='02'")).toString(), "000");
}

TEST_F(MDFeNoServidor, cancellationIsRecordedOnlyOnTheEventRegisteredForTheKey)
{
    autoriza();
    struct Caso {
        const char *nome;
        QString retorno, arquivo;
    };
    // `retorno` is the answer the workstation passes on and `arquivo` the file sent with it, empty
    // in the rows that don't test it. In the last row the answer alone would do, with status 135,
    // the right key and the right type, but the file says 217.
    const Caso recusados[] = {
        {"rejected event", respostaDoEvento(chave, QStringLiteral("217"), QStringLiteral("110111")), {}},
        {"event of another key", respostaDoEvento(chaveDoManifesto(QStringLiteral("00000010")), QStringLiteral("135"),
                                                  QStringLiteral("110111")), {}},
        {"a closing event", respostaDoEvento(chave, QStringLiteral("135"), QStringLiteral("110112")), {}},
        {"no answer", {}, {}},
        {"a file of another answer", respostaDoEvento(chave, QStringLiteral("135"), QStringLiteral("110111")),
         respostaDoEvento(chave, QStringLiteral("217"), QStringLiteral("110111"))},
    };
    for (const Caso &k : recusados) {
        EXPECT_THROW(chama("CancelarMDFe", {"01", "00000005", "MDFe", "00000009", "Carga devolvida ao remetente", k.retorno,
                                            "INTRUSO", "101", k.arquivo}),
                     data::RemoteError)
            << k.nome;
        EXPECT_EQ(manifesto().first(), "100") << k.nome;
    }
    // without the branch's certificate on the server nothing is recorded
    const QString digitada = respostaDoEvento(chave, QStringLiteral("135"), QStringLiteral("110111"));
    try {
        chama("CancelarMDFe", {"01", "00000005", "MDFe", "00000009", "Carga devolvida ao remetente", digitada, "MASTER", "101", ""});
        ADD_FAILURE() << "recorded without the certificate";
    } catch (const data::RemoteError &e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("grave-o na Configuração do CT-e"))) << e.message().toStdString();
    }
    // The refusal left no description either, so the manifest is not marked as waiting for a
    // confirmation.
    EXPECT_EQ(manifesto()[6], QString());
    // a typed answer the authority never gave: the server asks and the MDF-e stays authorised
    naSefaz();
    // The server accepts the call and asks once. The authority answers 100, so status and
    // cancellation protocol stay as they were and the description tells the user why.
    chama("CancelarMDFe", {"01", "00000005", "MDFe", "00000009", "Carga devolvida ao remetente", digitada, "MASTER", "101", ""});
    EXPECT_EQ(consultas(), 1);
    EXPECT_EQ(manifesto()[0], "100");
    EXPECT_EQ(manifesto()[5], "");
    EXPECT_EQ(manifesto()[6],
              QString::fromUtf8("Evento informado pela estação não confirmado pelo SEFAZ: 100 - Autorizado o uso do MDF-e"));
    // the authority registers it: SEFAZ's event, as it answered the server, is stored
    const QString resposta = canceladoNaSefaz();
    chama("CancelarMDFe", {"01", "00000005", "MDFe", "00000009", "Carga devolvida ao remetente", resposta, "MASTER", "101", ""});
    const QStringList m = manifesto();
    // The event's own status is 135, but a registered cancellation turns the manifest's status
    // into 101. In this table 135 is the status of a closed manifest, so copying the event's
    // status would show a cancelled one as closed.
    EXPECT_EQ(m[0], "101");
    // The expected protocol is read from the answer, because the authority issues it when it
    // registers the event.
    EXPECT_EQ(m[5], manifests::mdfe::respostaDoEventoMDFe(resposta).nProt);
    EXPECT_EQ(m[6], QString::fromUtf8("Cancelamento de MDF-e homologado"));
    const QString guardado = c->scalar(QStringLiteral("SELECT XML_MDFeCancelada FROM ViagemManifesto")).toString();
    EXPECT_TRUE(guardado.startsWith(QLatin1String("<procEventoMDFe"))) << guardado.toStdString();
    // a cancelled MDF-e is not cancelled again
    EXPECT_THROW(chama("CancelarMDFe", {"01", "00000005", "MDFe", "00000009", "Carga devolvida ao remetente", resposta, "MASTER",
                                        "101", ""}),
                 data::RemoteError);
}

TEST_F(MDFeNoServidor, closingIsRecordedOnlyOnTheClosingEventOfTheKey)
{
    // not authorised yet: refused even with a registered answer
    const QString encerrado = respostaDoEvento(chave, QStringLiteral("135"), QStringLiteral("110112"));
    EXPECT_THROW(chama("RegistraEncerramentoMDFe", {"01", "00000005", "MDFe", "00000009", encerrado}), data::RemoteError);
    autoriza();
    EXPECT_THROW(chama("RegistraEncerramentoMDFe",
                       {"01", "00000005", "MDFe", "00000009", respostaDoEvento(chave, QStringLiteral("631"), QStringLiteral("110112"))}),
                 data::RemoteError);
    EXPECT_EQ(manifesto().first(), "100");
    naSefaz();
    // typed by the workstation: the authority holds it open, the MDF-e stays authorised
    chama("RegistraEncerramentoMDFe", {"01", "00000005", "MDFe", "00000009", encerrado});
    EXPECT_EQ(manifesto().first(), "100");
    EXPECT_EQ(manifesto()[6],
              QString::fromUtf8("Evento informado pela estação não confirmado pelo SEFAZ: 100 - Autorizado o uso do MDF-e"));
    // closed at the authority, which cannot be reached at the report: the manifest waits
    const QString resposta = encerradoNaSefaz();
    sefaz.setRefuseConnections(true);
    chama("RegistraEncerramentoMDFe", {"01", "00000005", "MDFe", "00000009", resposta});
    EXPECT_EQ(manifesto().first(), "100");
    EXPECT_EQ(manifesto()[6], QString::fromUtf8("aguardando confirmação da SEFAZ"));
    // the background confirmation asks again and stores what SEFAZ answers
    manifests::server::ConfirmadorDoMDFe confirmador(f->database().database());
    // A round that can't reach the authority counts a failure and keeps the manifest waiting,
    // which is why the next round, with connections back, can still confirm it.
    EXPECT_EQ(confirmador.confirmaAgora().falhas, 1);
    EXPECT_EQ(manifesto().first(), "100");
    sefaz.setRefuseConnections(false);
    EXPECT_EQ(confirmador.confirmaAgora().confirmados, 1);
    EXPECT_EQ(manifesto().first(), "135");
    EXPECT_EQ(manifesto()[6], QString::fromUtf8("Evento registrado e vinculado a MDF-e"));
    EXPECT_EQ(confirmador.confirmaAgora().confirmados, 0);   // nothing waits any more
}

TEST_F(MDFeNoServidor, theAdministratorsImportTakesOnlyTheAuthorisedXmlOfTheKeyAndProtocol)
{
    // The state of an answer that never came back: in processing, with a key but no receipt or
    // protocol. The import is given no branch, trip or manifest number, so the key is what leads
    // it to this row.
    c->exec(QStringLiteral("UPDATE ViagemManifesto SET CodigoDoErroMDFe='105', DAMDFE=:K"), {Param{QStringLiteral("K"), chave}});
    const QString xml = mdfeProc({chave});
    EXPECT_THROW(chama("ImportaXmlMDFe", {chave, "135260000000001", xml}), data::RemoteError);                 // other protocol
    EXPECT_THROW(chama("ImportaXmlMDFe", {chave, "135260000000077", mdfeProc({chave, kCnpjDemo, "204"})}),   // not authorised
                 data::RemoteError);
    EXPECT_THROW(chama("ImportaXmlMDFe", {chaveDoManifesto("00000010"), "135260000000077", mdfeProc({chaveDoManifesto("00000010")})}),
                 data::RemoteError);   // no manifest holds that key
    EXPECT_EQ(manifesto().first(), "105");
    // the authority does not hold it: the manifest stays as it was, saying so
    cte::teste::servidorNaSefaz(home.path(), sefaz, *c);
    // The result tells the two outcomes apart without an exception: 0 when the authority does not
    // confirm and 1 when the authorisation is stored.
    EXPECT_EQ(chama("ImportaXmlMDFe", {chave, "135260000000077", xml}).toInt(), 0);
    EXPECT_EQ(manifesto().mid(0, 4), QStringList({"105", chave, "", ""}));
    // it does: "100" with the authority's protocol
    sefaz.addAuthorisedMdfe(chave, QStringLiteral("135260000000077"));
    EXPECT_EQ(chama("ImportaXmlMDFe", {chave, "135260000000077", xml}).toInt(), 1);
    EXPECT_EQ(manifesto().mid(0, 4), QStringList({"100", chave, "", "135260000000077"}));
    // Two queries for five calls: the three refused imports were turned down without asking the
    // authority.
    EXPECT_EQ(consultas(), 2);
}

// The import's right: MASTER's login with the screen's menu row (the import above). A company
// renamed "MASTER" is a row, not who asks: it lets nobody else in.
TEST(ImportacaoDoMDFe, onlyMastersLoginImports)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvmdfeimp_"};
    // Set before the server is built from these options. This is why the test doesn't use the
    // MDFeNoServidor fixture, whose server is opened in SetUp.
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    auto c = f.connection();
    manifests::test::semViagensDaDemo(*c);
    const QString chave = chaveDoManifesto(QStringLiteral("00000009"));
    c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem) VALUES ('01', '00000005')"));
    c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, CodigoDoErroMDFe, DAMDFE) VALUES "
                           "('01', '00000005', 'MDFe', '00000009', '105', :K)"),
            {Param{QStringLiteral("K"), chave}});
    c->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) VALUES ('01', '0001', '1510', "
                           "'1220', 'Form_EnvioDeMDFe')"));
    // Key, protocol and XML agree with each other and with the row, and the same call is made
    // before and after the company is renamed, so the name is the one thing that changes between
    // the two attempts.
    auto importa = [&] {
        return f.broker(remote::identity::Licenca).appServer().call(QStringLiteral("ImportaXmlMDFe"),
                                                                    {chave, "135260000000077", mdfeProc({chave})});
    };
    try {
        importa();
        ADD_FAILURE() << "JOAO imported at an installation not named MASTER";
    } catch (const data::RemoteError &e) {
        // The code is checked because the import's other refusals, such as a wrong protocol, throw
        // the same exception type.
        EXPECT_EQ(e.code(), "denied");
    }
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT CodigoDoErroMDFe FROM ViagemManifesto")).toString(), "105");
    c->exec(QStringLiteral("UPDATE EMPRESA SET NomeFantasia='MASTER' WHERE Empresa='01'"));
    EXPECT_THROW(importa(), data::RemoteError);
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT CodigoDoErroMDFe FROM ViagemManifesto")).toString(), "105");
}

TEST(ChaveDoManifesto, aKeyBelongsToTheManifestOfItsNumberAndBranch)
{
    const QString k = chaveDoManifesto(QStringLiteral("00000009"));
    struct Caso {
        QString chave, cnpj, manifesto;
        bool pertence;
    };
    // The first two rows show what may vary: a CNPJ with punctuation and a manifest number without
    // its leading zeros. Then come another branch's CNPJ and another number. In the last three the
    // key itself is altered: positions 20 and 21, right after the 6 + 14 first characters, go from
    // "58" to "57"; one digit is cut, leaving 43; and a letter replaces a digit.
    const Caso casos[] = {
        {k, QStringLiteral("11.222.333/0001-81"), QStringLiteral("00000009"), true},
        {k, QStringLiteral("11.222.333/0001-81"), QStringLiteral("9"), true},
        {k, QStringLiteral("11.222.333/0002-62"), QStringLiteral("00000009"), false},
        {k, QStringLiteral("11.222.333/0001-81"), QStringLiteral("00000019"), false},
        {QString(k).replace(20, 2, QStringLiteral("57")), QStringLiteral("11222333000181"), QStringLiteral("00000009"), false},
        {k.left(43), QStringLiteral("11222333000181"), QStringLiteral("00000009"), false},
        {QString(k).replace(0, 1, u'X'), QStringLiteral("11222333000181"), QStringLiteral("00000009"), false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(manifests::server::chavePertenceAoManifesto(c.chave, c.cnpj, c.manifesto), c.pertence)
            << c.chave.toStdString() << " " << c.manifesto.toStdString();
}

} // namespace

// The road of a branch whose certificate the server keeps: the server signs and sends what the
// screen built, cancels and closes, and stores each answer the authority gave it, as it gave it.
TEST_F(MDFeNoServidor, theServerSendsCancelsAndClosesWithTheCertificateItKeepsStoringWhatTheAuthorityAnswered)
{
    // An unsigned document with little more than the key, because signing is the server's part on
    // this road. It is enough to be signed and sent, and the authority then answers it with the
    // rejection checked below.
    const auto montado = [](const QString &k) {
        return QStringLiteral("<MDFe xmlns=\"%1\"><infMDFe Id=\"MDFe%2\" versao=\"1.00\"><ide><cUF>35</cUF></ide></infMDFe></MDFe>")
            .arg(kNsMDFe, k);
    };
    // The four values that identify the manifest come first in the methods called here, so further
    // arguments are appended to this list.
    const remote::Args manifesto9{"01", "00000005", "MDFe", "00000009"};
    const auto envia = [&](const QString &xml) { return chama("EnviaMDFeNoServidor", manifesto9 + remote::Args{xml}); };
    // Counts the batches that reached the authority, again as a running total. It shows whether a
    // refusal came before or after sending.
    const auto recepcoes = [this] {
        int n = 0;
        for (const auto &r : sefaz.requests())
            n += r.path == cv::test::FakeSefaz::pathOf(cv::test::FakeSefaz::Service::MdfeRecepcao) ? 1 : 0;
        return n;
    };
    // no certificate on the server: refused, saying to store it
    try {
        envia(montado(chave));
        ADD_FAILURE() << "sent without the certificate";
    } catch (const data::RemoteError &e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("não tem certificado digital guardado no servidor"))) << e.message().toStdString();
    }
    // No certificate is reported as a null date and not as an error, so a client can ask before it
    // tries to send.
    EXPECT_EQ(chama("CertificadoNoServidor", {}).toDateTime(), QDateTime());
    naSefaz();
    EXPECT_TRUE(chama("CertificadoNoServidor", {}).toDateTime().isValid());
    // the server signs only this manifest's MDF-e
    EXPECT_THROW(envia(montado(chaveDoManifesto(QStringLiteral("00000010")))), data::RemoteError);
    EXPECT_THROW(envia(QStringLiteral("<MDFe/>")), data::RemoteError);
    EXPECT_EQ(recepcoes(), 0);
    // the authority out of reach: nothing stored
    sefaz.setRefuseConnections(true);
    EXPECT_THROW(envia(montado(chave)), data::RemoteError);
    // The manifest keeps '000' after the failed connection, and the next call sends the same
    // document without any repair of the row.
    EXPECT_EQ(manifesto().first(), "000");
    sefaz.setRefuseConnections(false);
    // the authority's rejection of the batch is stored as it answered, with no key, receipt or XML
    const QString rejeicao = envia(montado(chave)).toString();
    EXPECT_EQ(manifests::mdfe::respostaDoMDFe(rejeicao).cStat, QStringLiteral("225")) << rejeicao.toStdString();
    EXPECT_EQ(manifesto().mid(0, 5), QStringList({"225", "", "", "", ""}));
    EXPECT_EQ(recepcoes(), 1);
    // nothing was sent: no receipt to ask
    EXPECT_THROW(envia(QString()), data::RemoteError);

    // authorised: the closing's rejection stores nothing, its registration "135"
    autoriza();
    // EncerraMDFeNoServidor receives just the four identifying values, so the protocol and the
    // place of closing have to come from what the server holds. autoriza() fills neither.
    c->exec(QStringLiteral("UPDATE ViagemManifesto SET NumeroDoProtocolo='135260000000077', CidadeDestino='CAMPINAS', UfDestino='SP'"));
    EXPECT_THROW(envia(montado(chave)), data::RemoteError);   // authorised: not sent again
    // Makes the authority reject events with status 631 until it is set back to 0. Unlike the
    // batch's rejection above, this one does not touch the status: the MDF-e is still authorised
    // and can be closed later.
    sefaz.setMdfeEventRejection(631);
    const QString recusado = chama("EncerraMDFeNoServidor", manifesto9).toString();
    EXPECT_EQ(manifests::mdfe::respostaDoEventoMDFe(recusado).cStat, QStringLiteral("631")) << recusado.toStdString();
    EXPECT_EQ(manifesto().first(), "100");
    sefaz.setMdfeEventRejection(0);
    // a cancellation needs a justification the authority takes
    EXPECT_THROW(chama("CancelaMDFeNoServidor", manifesto9 + remote::Args{"curta"}), data::RemoteError);
    EXPECT_EQ(manifesto().first(), "100");
    const QString encerrado = chama("EncerraMDFeNoServidor", manifesto9).toString();
    EXPECT_EQ(manifests::mdfe::respostaDoEventoMDFe(encerrado).cStat, QStringLiteral("135")) << encerrado.toStdString();
    EXPECT_EQ(manifesto().first(), "135");
    EXPECT_EQ(consultas(), 0);   // the server's own answer needs no confirmation
    // closed: neither closed again nor cancelled
    EXPECT_THROW(chama("EncerraMDFeNoServidor", manifesto9), data::RemoteError);
    EXPECT_THROW(chama("CancelaMDFeNoServidor", manifesto9 + remote::Args{"Carga devolvida ao remetente"}), data::RemoteError);

    // another authorised manifest cancelled by the server: "101" with the event's protocol and XML
    c->exec(QStringLiteral("UPDATE ViagemManifesto SET CodigoDoErroMDFe='100'"));
    const QString cancelado = chama("CancelaMDFeNoServidor", manifesto9 + remote::Args{"Carga devolvida ao remetente"}).toString();
    const auto r = manifests::mdfe::respostaDoEventoMDFe(cancelado);
    EXPECT_EQ(r.cStat, QStringLiteral("135")) << cancelado.toStdString();
    const QStringList m = manifesto();
    EXPECT_EQ(m[0], "101");
    EXPECT_EQ(m[5], r.nProt);
    EXPECT_EQ(m[6], QString::fromUtf8("Cancelamento de MDF-e homologado"));
    // The stored event must carry the protocol of the answer returned to the caller, which ties
    // the XML, the column and the result to one and the same event.
    EXPECT_TRUE(c->scalar(QStringLiteral("SELECT XML_MDFeCancelada FROM ViagemManifesto")).toString().contains(r.nProt));
}
