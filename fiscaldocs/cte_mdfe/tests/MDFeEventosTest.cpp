// The MDF-e cancellation and closing events against the fake tax authority over HTTPS: the
// event as sent (Id, schema, signature), the recipient files, and the argument checks.
#include "fiscaldocs/cte_mdfe/MDFe.h"

#include "fiscaldocs/cte_mdfe/tests/SefazEnvelopes.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>

#include "fiscaldocs/cte_mdfe/tests/Levantada.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace cv::fiscal::mdfe;
using cv::fiscal::test::raised;
using cv::test::FakeSefaz;
namespace sz = cv::test::sefaz;

namespace {

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison or schema check in the caller and not as an exception.
QString lerArquivoDoEvento(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// One call of OnXmlDestinatario, with the fields in the order of the callback's arguments.
struct DestinatarioDoEvento { QString arquivo, xml; TTipoXMLDestinatario tipo; };

// Has 26 characters, above the minimum of 15 probed in the argument test, and no character that
// XML escapes, so the text sent can be compared with it directly.
const QString kJustificativa = QStringLiteral("Erro de digitacao na placa");

// Gives each test its own home folder, fake authority and component. A typical test calls
// autorizar() to get a protocol, sends one event, and then reads the request with eventoValidado()
// and the written file with verificaArquivo(). The callbacks collect progress lines and recipient
// files in the two lists, which the tests compare or clear between steps.
class MDFeEventosTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The component's folders are built by hand below the home. QFile::copy does not
        // overwrite, so the copies succeed only because the home starts out empty.
        const QDir h(home());
        ASSERT_TRUE(h.mkpath(QStringLiteral("Templates")) && h.mkpath(QStringLiteral("Esquemas/1.00"))
                    && h.mkpath(QStringLiteral("Certificados")));
        ASSERT_TRUE(QFile::copy(cv::test::testPki().caPem, h.filePath(QStringLiteral("Certificados/ac-confiaveis.pem"))));
        for (const QFileInfo &f : QDir(QStringLiteral(CV_MDFE_TEMPLATES)).entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::copy(f.filePath(), h.filePath(QStringLiteral("Templates/") + f.fileName())));
        for (const QFileInfo &f : QDir(esquemas()).entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::copy(f.filePath(), h.filePath(QStringLiteral("Esquemas/1.00/") + f.fileName())));
        // The mapping comes from its own path and joins the schemas under a fixed name. A file of
        // that name among the schemas would make this copy fail.
        ASSERT_TRUE(QFile::copy(QStringLiteral(CV_MDFE_MAPPING), h.filePath(QStringLiteral("Esquemas/1.00/Mapping.txt"))));
        // Only the homologation list is written here, with SP as its one state, so the UF set
        // below has to stay SP for the services to be found.
        sefaz.writeMdfeServerList(h.filePath(QStringLiteral("servidoresHom.ini")), {QStringLiteral("SP")});

        mdfe.CNPJ = QStringLiteral("11222333000181");
        mdfe.UF = QStringLiteral("SP");
        mdfe.SetArquivoServidoresHom(QStringLiteral("servidoresHom.ini"));
        mdfe.SetArquivoServidoresProd(QStringLiteral("servidoresProd.ini"));
        // A relative folder with a backslash: the tests expect the files in XML/ below the home,
        // as xmlDir() spells it.
        mdfe.SetDiretorioXmlDestinatario(QStringLiteral("XML\\"));
        mdfe.NomeCertificado = cv::test::testPki().validP12;
        mdfe.PinCode = cv::test::testPki().password;
        mdfe.ValidarEsquemaAntesEnvio = true;
        // Both callbacks append in call order and capture the fixture, so the lists show the
        // sequence of steps as well as their content.
        mdfe.OnProgress = [this](const QString &t) { progresso << t; };
        mdfe.OnXmlDestinatario = [this](const QString &f, const QString &x, TTipoXMLDestinatario t) {
            destinatarios.append({f, x, t});
        };
    }
    // The folder is set through a free function and not on the component, so it could outlast this
    // test. It is reset here, before the members and with them the temporary home are destroyed.
    void TearDown() override { DefinirPastaDoLogDeExcecaoMDFe({}); }

    // The tests validate against this source folder, while the component works from the copies
    // that SetUp puts in the home.
    static QString esquemas() { return QDir(cv::test::schemasDir()).filePath(QStringLiteral("MDFe_1.00")); }
    QString home() const { return QDir(m_home.path()).absolutePath(); }
    QString xmlDir() const { return home() + QStringLiteral("/XML/"); }
    // File names only, sorted. A log folder that does not exist gives an empty list, so a count of
    // 0 needs no special case.
    QStringList logs() const { return QDir(home() + QStringLiteral("/Log")).entryList(QDir::Files, QDir::Name); }

    // The fixture's MDF-e signed, sent and authorised; its protocol number.
    QString autorizar()
    {
        // The receipt is queried just once below, so that first answer must already carry the
        // protocol.
        sefaz.setPendingQueries(0);
        QString assinado, retorno;
        mdfe.AssinarMDFe(sz::fixture("mdfe_v1.00.xml"), assinado);
        mdfe.EnviarMDFe(QStringLiteral("1"), assinado, retorno);
        // The receipt number from the send is what ties the query to this batch.
        const QString nRec = sz::tag(retorno, QStringLiteral("nRec"));
        QString recibo;
        mdfe.ConsultarReciboMDFe(nRec, recibo);
        const QString nProt = sz::tag(recibo, QStringLiteral("nProt"));
        // EXPECT and not ASSERT: the fatal macros return without a value, which a function
        // returning QString does not allow. A bad protocol is reported here and the test goes on.
        EXPECT_EQ(nProt.size(), 15) << recibo.toStdString();
        // Forgets the traffic of the authorisation, so that the tests can count a single request
        // and compare the progress list from its first line. The log files stay, which is why the
        // tests filter them by suffix.
        sefaz.clearRequests();
        progresso.clear();
        destinatarios.clear();
        return nProt;
    }

    // The event as the fake received it, checked against the envelope and detail schemas.
    QString eventoValidado(const QString &detalhe)
    {
        const auto pedidos = sefaz.requests();
        EXPECT_EQ(pedidos.size(), 1);
        if (pedidos.isEmpty())
            return {};
        EXPECT_EQ(pedidos.last().action, FakeSefaz::actionOf(FakeSefaz::Service::MdfeRecepcaoEvento));
        const QString evento = pedidos.last().document;
        cv::fiscal::Utilitarios u;
        QStringList motivos;
        EXPECT_NO_THROW(u.ValidateSchema(evento, sz::kMdfe, esquemas() + QStringLiteral("/eventoMDFe_v1.00.xsd"), &motivos))
            << motivos.join('\n').toStdString();
        // The detail is cut out as text and validated a second time as a document of its own,
        // against the schema that bears its element's name.
        QString det = PrimeiroElementoComoTexto(evento, detalhe);
        EXPECT_FALSE(det.isEmpty());
        // Once cut out, the element no longer inherits the namespace of its parents, and the
        // schema would not recognise it. The insertion point is just behind the name: for
        // evCancMDFe, 1 + 10 = 11, right after "<evCancMDFe".
        det.insert(1 + detalhe.size(), QStringLiteral(" xmlns=\"%1\"").arg(sz::kMdfe));
        // Emptied so that a failure below prints the reasons for the detail only.
        motivos.clear();
        EXPECT_NO_THROW(u.ValidateSchema(det, sz::kMdfe, esquemas() + QStringLiteral("/%1_v1.00.xsd").arg(detalhe), &motivos))
            << motivos.join('\n').toStdString() << det.toStdString();
        return evento;
    }

    // Checks the file as written to disk: first the signature over infEvento, against the test CA,
    // then the schema of the event together with its answer. A missing file fails both.
    void verificaArquivo(const QString &arquivo)
    {
        QString saida;
        EXPECT_TRUE(cv::test::xmlsecVerifies(arquivo, sz::kMdfe + QStringLiteral(":infEvento"), cv::test::testPki().caPem, &saida))
            << saida.toStdString();
        cv::fiscal::Utilitarios u;
        QStringList motivos;
        EXPECT_NO_THROW(u.ValidateSchema(lerArquivoDoEvento(arquivo), sz::kMdfe,
                                         esquemas() + QStringLiteral("/procEventoMDFe_v1.00.xsd"), &motivos))
            << motivos.join('\n').toStdString();
    }

    // Members are constructed in this order and destroyed in reverse, so the home is there before
    // the fake and the component and goes after them.
    cv::test::TemporaryHome m_home;
    FakeSefaz sefaz;
    TfdMDFe mdfe;
    QStringList progresso;
    QList<DestinatarioDoEvento> destinatarios;
};

// Follows one cancellation from the call to the request, the recipient file, the logs and the
// progress lines, then repeats it to see a refusal. The later checks rely on autorizar() having
// emptied the lists.
TEST_F(MDFeEventosTest, ACancellationIsSignedSentAndWrittenAsItsRecipientFile)
{
    const QString key = sz::kMdfeKey;
    const QString nProt = autorizar();
    QString retorno;
    mdfe.CancelarMDFe(key, nProt, kJustificativa, QStringLiteral("2012-05-11T10:00:00"), QStringLiteral("1"), QString(), retorno);
    EXPECT_EQ(sz::tag(retorno, QStringLiteral("cStat")), QStringLiteral("135")) << retorno.toStdString();

    const QString evento = eventoValidado(QStringLiteral("evCancMDFe"));
    // The Id is "ID", the event type 110111, the 44-digit key and the sequence padded to two
    // digits: 2 + 6 + 44 + 2 = 54 characters. The sequence passed as "1" becomes 01 here but stays
    // 1 in nSeqEvento.
    const QString id = QStringLiteral("ID110111") + key + QStringLiteral("01");
    EXPECT_TRUE(evento.contains(QStringLiteral("Id=\"%1\"").arg(id))) << evento.toStdString();
    EXPECT_EQ(sz::tag(evento, QStringLiteral("nSeqEvento")), QStringLiteral("1"));
    EXPECT_EQ(sz::tag(evento, QStringLiteral("nProt")), nProt);
    EXPECT_EQ(sz::tag(evento, QStringLiteral("xJust")), kJustificativa);
    // 35 is the IBGE code of SP, the state set in SetUp.
    EXPECT_EQ(sz::tag(evento, QStringLiteral("cOrgao")), QStringLiteral("35"));
    EXPECT_EQ(sz::tag(evento, QStringLiteral("dhEvento")), QStringLiteral("2012-05-11T10:00:00"));

    const QString arquivo = xmlDir() + key + QStringLiteral("-can.xml");
    ASSERT_EQ(destinatarios.size(), 1);
    // The callback reports the path with the platform's separators, while the tests build theirs
    // with slashes.
    EXPECT_EQ(destinatarios.at(0).arquivo, QDir::toNativeSeparators(arquivo));
    EXPECT_EQ(destinatarios.at(0).tipo, TTipoXMLDestinatario::tpCancelamento);
    // The file and the text handed to the callback must be the same, so a caller may store either
    // one.
    EXPECT_EQ(lerArquivoDoEvento(arquivo), destinatarios.at(0).xml);
    verificaArquivo(arquivo);
    // Counted without the key first and with it below: together they show that the one request log
    // there is carries the key in its name.
    EXPECT_EQ(logs().filter(QStringLiteral("-can-env.xml")).size(), 1);
    EXPECT_EQ(logs().filter(QStringLiteral("-can-ret.xml")).size(), 1);
    EXPECT_EQ(logs().filter(key + QStringLiteral("-can-env.xml")).size(), 1);

    // The whole list is compared, so wording and order both count: sign, validate, send, read the
    // status, and only then write the recipient file. A progress line added to or moved in the
    // component has to be matched here.
    EXPECT_EQ(progresso, (QStringList{
        "CancelarMDFe: Iniciando cancelamento por evento.", "CancelarMDFe: Criando XML de cancelamento.",
        "CancelarMDFe: XML de cancelamento criado. ID=" + id,
        "AssinarEventoMDFe: Iniciando processo de assinatura do Evento.", "AssinarEventoMDFe: XML de evento assinado.",
        "EnviarEvento: Iniciando envio de evento de CANCELAMENTO com a chaveMDFe=" + key,
        "ValidarEventoParaEnvio: Iniciando validação de esquema e de assinatura do evento de Evento.",
        "ValidarEventoParaEnvio: Validado assinatura do Evento.", "ValidarEventoParaEnvio: Validado o esquema de evento para envio.",
        "ValidarEventoParaEnvio: Finalizado validação de esquema e de assinatura do evento de Evento.",
        "EnviarEvento: Enviando evento para o servidor. ChaveMDFe=" + key, "EnviarEvento: Comunicação realizada",
        "CancelarMDFe: Status de retorno: 135.",
        "GerarXMLEventoDestinatarioMDFe: Iniciando geração do XML Destinatario de Eventos. Chave=" + key,
        "GerarXMLEventoDestinatarioMDFe: Gerando XML destinatario. Arquivo=" + QDir::toNativeSeparators(arquivo),
        "GerarXMLEventoDestinatarioMDFe: Terminando geração do XML Destinatario de Evento. Chave=" + key,
        "CancelarMDFe: Terminando o envio do cancelamento. Chave=" + key}));

    // A second cancellation is refused by the authority: no file, no event.
    destinatarios.clear();
    sefaz.clearRequests();
    // The first file is removed so that the check for its absence at the end proves the refused
    // call wrote nothing.
    ASSERT_TRUE(QFile::remove(arquivo));
    // The new time and sequence 2 make this a different event, and the answer is still 218 because
    // the manifest is already cancelled.
    mdfe.CancelarMDFe(key, nProt, kJustificativa, QStringLiteral("2012-05-11T10:05:00"), QStringLiteral("2"), QString(), retorno);
    EXPECT_EQ(sz::tag(retorno, QStringLiteral("cStat")), QStringLiteral("218"));
    EXPECT_TRUE(destinatarios.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(arquivo));
}

// The closing takes the same path as the cancellation with its own type, detail and suffixes. The
// last query shows that the fake keeps the state between calls.
TEST_F(MDFeEventosTest, AClosingIsWrittenAndTheSituationThenAnswers132)
{
    const QString key = sz::kMdfeKey;
    const QString nProt = autorizar();
    QString retorno;
    mdfe.EncerrarMDFe(key, nProt, QStringLiteral("2012-05-12T18:30:00"), QStringLiteral("1"), QStringLiteral("2012-05-12"),
                      QStringLiteral("35"), QStringLiteral("3509502"), QStringLiteral("-02:00"), retorno);
    EXPECT_EQ(sz::tag(retorno, QStringLiteral("cStat")), QStringLiteral("135")) << retorno.toStdString();
    const QString evento = eventoValidado(QStringLiteral("evEncMDFe"));
    // The closing quote is part of the search, so the Id has to end right after the two-digit
    // sequence.
    EXPECT_TRUE(evento.contains(QStringLiteral("Id=\"ID110112") + key + QStringLiteral("01\"")));
    EXPECT_EQ(sz::tag(evento, QStringLiteral("dtEnc")), QStringLiteral("2012-05-12"));
    EXPECT_EQ(sz::tag(evento, QStringLiteral("cMun")), QStringLiteral("3509502"));
    // The zone is accepted as an argument, but the event sent must not contain it.
    EXPECT_FALSE(evento.contains(QStringLiteral("-02:00")));

    const QString arquivo = xmlDir() + key + QStringLiteral("-enc.xml");
    ASSERT_EQ(destinatarios.size(), 1);
    EXPECT_EQ(destinatarios.at(0).tipo, TTipoXMLDestinatario::tpEncerramento);
    EXPECT_EQ(destinatarios.at(0).arquivo, QDir::toNativeSeparators(arquivo));
    verificaArquivo(arquivo);
    EXPECT_EQ(logs().filter(key + QStringLiteral("-enc-env.xml")).size(), 1);
    EXPECT_EQ(logs().filter(key + QStringLiteral("-enc-ret.xml")).size(), 1);
    // Only the lines particular to the closing are looked for, not the full list as in the
    // cancellation test.
    EXPECT_TRUE(progresso.contains(QStringLiteral("EncerrarMDFe: Enviando encerramento.")));
    EXPECT_TRUE(progresso.contains(QStringLiteral("EncerrarMDFe: Status do encerramento: 135.")));
    EXPECT_EQ(progresso.last(), QStringLiteral("EncerrarMDFe: Terminando o envio do encerramento. Chave=") + key);

    QString situacao;
    // Comes after eventoValidado(), which would otherwise find this query as a second request.
    mdfe.ConsultarMDFe(key, situacao);
    EXPECT_EQ(sz::tag(situacao, QStringLiteral("cStat")), QStringLiteral("132"));
}

// The justification closes its own element and opens another. It has to arrive as character data,
// so the event still passes both schemas inside eventoValidado() and holds a single xJust element.
TEST_F(MDFeEventosTest, AJustificationCannotChangeTheEventsMarkup)
{
    const QString nProt = autorizar();
    const QString justificativa = QStringLiteral("motivo</xJust><xJust>outro & mais");
    QString retorno;
    mdfe.CancelarMDFe(sz::kMdfeKey, nProt, justificativa, QStringLiteral("2012-05-11T10:00:00"), QStringLiteral("1"), QString(), retorno);
    const QString evento = eventoValidado(QStringLiteral("evCancMDFe"));
    EXPECT_EQ(evento.count(QStringLiteral("<xJust>")), 1);
    // Checks the serialised form, where > is escaped too, and not the decoded value.
    EXPECT_TRUE(evento.contains(QStringLiteral("motivo&lt;/xJust&gt;&lt;xJust&gt;outro &amp; mais"))) << evento.toStdString();
}

// Runs a table of arguments through the cancellation and, for the refused ones, through the
// closing as well. Then it calls the file generation directly with arguments it must refuse. No
// manifest is authorised here, so even an accepted event finds no document at the authority.
TEST_F(MDFeEventosTest, ArgumentsAreRefusedBeforeAnyXml)
{
    const QString key = sz::kMdfeKey;
    struct Case
    {
        const char *name;
        // An empty fuso stands for a call without a zone.
        QString chave, justificativa, dataHora, sequencia, fuso;
        const char *className;   // null: accepted
        QString message;
    };
    const QString hora = QStringLiteral("2012-05-11T10:00:00");
    // Exactly 15 characters, the shortest justification accepted; left(14) gives the longest one
    // refused.
    const QString quinze = QStringLiteral("123456789012345");
    // Each refused case spoils one argument and keeps the others valid, so the expected class and
    // message can come from that check alone.
    const Case cases[] = {
        {"justification of 14", key, quinze.left(14), hora, "1", {}, "EfdMDFeCancelarEventoException",
         QStringLiteral("A justificativa de cancelamento deve conter mais que 15 caracteres.")},
        {"justification of 15", key, quinze, hora, "1", {}, nullptr, {}},
        {"zone without its sign", key, quinze, hora, "1", QStringLiteral("03:00"), "EfdMDFeEventoCheckParamsException",
         QStringLiteral("Fuso Horário do evento inválido, o valor deve ser no formato -HH:MM")},
        {"zone given", key, quinze, hora, "1", QStringLiteral("-04:00"), nullptr, {}},
        {"zone appended to the time", key, quinze, hora + QStringLiteral("-03:00"), "1", {}, "EfdMDFeEventoCheckParamsException",
         QStringLiteral("Formato da data e hora do evento está incorreto. yyyy-mm-ddThh:mm:ss")},
        {"date in another form", key, quinze, QStringLiteral("11/05/2012 10:00:00"), "1", {}, "EfdMDFeEventoCheckParamsException",
         QStringLiteral("Formato da data e hora do evento está incorreto. yyyy-mm-ddThh:mm:ss")},
        {"empty key", QStringLiteral("  "), quinze, hora, "1", {}, "EfdMDFeEventoCheckParamsException",
         QStringLiteral("A chave da MDF-e não pode estar vazio")},
        {"key of 43", key.left(43), quinze, hora, "1", {}, "EfdMDFeEventoCheckParamsException",
         QStringLiteral("A chave da MDF-e deve conter exatamente 44 dígitos.")},
        {"key with a letter", key.left(43) + QLatin1Char('A'), quinze, hora, "1", {}, "EfdMDFeEventoCheckParamsException",
         QStringLiteral("A chave da MDF-e deve conter apenas números.")},
        {"empty sequence", key, quinze, hora, QString(), {}, "EfdMDFeEventoCheckParamsException",
         QStringLiteral("A sequencia do evento não pode ser vazio.")},
    };
    for (const Case &c : cases) {
        // The request counts below are per case, so the previous case's traffic must go first.
        sefaz.clearRequests();
        QString retorno;
        // Holds a value only if the call threw, with the class name and message of the exception.
        const auto r = raised([&] {
            mdfe.CancelarMDFe(c.chave, QStringLiteral("135120000000001"), c.justificativa, c.dataHora, c.sequencia, c.fuso, retorno);
        });
        // Accepted cases end here with continue, so the closing further down is tried with refused
        // arguments only.
        if (!c.className) {
            EXPECT_FALSE(r) << c.name << ": " << (r ? r->message.toStdString() : std::string());
            // Unknown to the authority: answered, but nothing is written.
            EXPECT_EQ(sz::tag(retorno, QStringLiteral("cStat")), QStringLiteral("217")) << c.name;
            EXPECT_EQ(sefaz.requests().size(), 1) << c.name;
            continue;
        }
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->className, QLatin1String(c.className)) << c.name;
        EXPECT_EQ(r->message, c.message) << c.name;
        // The refusal must come before any traffic, not as an answer from the authority.
        EXPECT_TRUE(sefaz.requests().isEmpty()) << c.name;
        // The closing shares the checks, except the justification's.
        if (c.justificativa.size() >= 15) {
            const auto e = raised([&] {
                mdfe.EncerrarMDFe(c.chave, QStringLiteral("135120000000001"), c.dataHora, c.sequencia, QStringLiteral("2012-05-12"),
                                  QStringLiteral("35"), QStringLiteral("3509502"), c.fuso, retorno);
            });
            ASSERT_TRUE(e) << c.name;
            EXPECT_EQ(e->message, c.message) << c.name;
        }
    }
    // Covers the whole table: neither the refused cases nor the two answered with 217 may produce
    // a recipient file.
    EXPECT_TRUE(destinatarios.isEmpty());
    // Both events have the same key and suffix, so their log names must differ in some other part
    // for two files to remain.
    EXPECT_TRUE(logs().filter(QStringLiteral("-can-env")).size() == 2);   // the two accepted cases only

    QString xml;
    // A query has no recipient file, so the operation type itself is refused here, with a
    // full-length key.
    const auto consulta = raised(
        [&] { mdfe.GerarXMLEventoDestinatarioMDFe(key, TTipoOperacaoMDFe::toConsulta, QStringLiteral("<a/>"), QStringLiteral("<b/>"), xml); });
    ASSERT_TRUE(consulta);
    EXPECT_EQ(consulta->className, QStringLiteral("EfdMDFeCheckParamsException"));
    EXPECT_EQ(consulta->message,
              QStringLiteral("Tipo de Operação informada incorretamente, informar toCancelamento ou toEncerramento."));
    const auto curta = raised(
        [&] { mdfe.GerarXMLEventoDestinatarioMDFe(key.left(43), TTipoOperacaoMDFe::toCancelamento, QStringLiteral("<a/>"), QStringLiteral("<b/>"), xml); });
    ASSERT_TRUE(curta);
    EXPECT_EQ(curta->message, QStringLiteral("A chave deve contem exatamente 44 caracteres."));
    // A key names the file: no path in it.
    const auto caminho = raised([&] {
        // "../" and 41 digits make 44 characters, so the length check of the previous case lets
        // this key through and the refusal has to come from its content.
        mdfe.GerarXMLEventoDestinatarioMDFe(QStringLiteral("../") + key.left(41), TTipoOperacaoMDFe::toCancelamento, QStringLiteral("<a/>"),
                                            QStringLiteral("<b/>"), xml);
    });
    ASSERT_TRUE(caminho);
    // Looks in the home itself, because that is where "../" would lead from the XML folder.
    EXPECT_TRUE(QDir(home()).entryList(QStringList{QStringLiteral("*-can.xml")}, QDir::Files).isEmpty());
}

// Calls the file generation and EnviarEvento directly, without the cancellation or closing around
// them, to see what each does alone.
TEST_F(MDFeEventosTest, TheDriverInclusionFileAndAnUnsignedEvent)
{
    const QString key = sz::kMdfeKey;
    QString xml;
    // The event has line breaks between its tags and the answer has an XML declaration. Both must
    // be gone in the result, where the two parts stand next to each other.
    mdfe.GerarXMLEventoDestinatarioMDFe(key, TTipoOperacaoMDFe::toInclusaoCondutor, QStringLiteral("<eventoMDFe>\n <a/>\n</eventoMDFe>"),
                                        QStringLiteral("<?xml version=\"1.0\"?>\n<retEventoMDFe/>"), xml);
    // Nothing has been sent at this point: generating the file is enough to trigger the callback.
    ASSERT_EQ(destinatarios.size(), 1);
    EXPECT_EQ(destinatarios.at(0).tipo, TTipoXMLDestinatario::tpInclusaoCondutor);
    EXPECT_EQ(destinatarios.at(0).arquivo, QDir::toNativeSeparators(xmlDir() + key + QStringLiteral("-inccond.xml")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<eventoMDFe><a/></eventoMDFe><retEventoMDFe/></procEventoMDFe>"))) << xml.toStdString();

    // An event without its signature never leaves.
    const auto r = raised([&] {
        QString retorno;
        // The dot does not match a line break, so the pattern removes the signature only while
        // mdfeEvent() writes it on one line.
        mdfe.EnviarEvento(key, QStringLiteral("TESTE"), sz::mdfeEvent(QStringLiteral("110111")).remove(QRegularExpression(
                                                            QStringLiteral("<Signature.*</Signature>"))),
                          {}, {}, retorno);
    });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, QStringLiteral("EfdMDFeAssinaturaException"));
    // This test has sent nothing before, so the list needs no clearing first.
    EXPECT_TRUE(sefaz.requests().isEmpty());

    // A detail its own schema refuses is answered 215, and the caller gets the answer only.
    QString recusado;
    // The justification is taken out by its exact text, so this follows the wording in
    // mdfeEvent(). The check before sending lets the event pass, and the refusal is the
    // authority's answer, not an exception.
    mdfe.EnviarEvento(key, QStringLiteral("TESTE"),
                      sz::mdfeEvent(QStringLiteral("110111")).remove(QStringLiteral("<xJust>Erro na emissao do manifesto</xJust>")), {}, {},
                      recusado);
    EXPECT_EQ(sz::tag(recusado, QStringLiteral("cStat")), QStringLiteral("215")) << recusado.toStdString();
    // Still the one entry from the driver inclusion above: EnviarEvento alone produces no
    // recipient file.
    EXPECT_EQ(destinatarios.size(), 1);

    // With no suffixes the logs take the defaults.
    QString retorno;
    mdfe.EnviarEvento(key, QStringLiteral("TESTE"), sz::mdfeEvent(QStringLiteral("110111")), {}, {}, retorno);
    // Two of each: one pair from the event answered 215 and one from the last call. The unsigned
    // event stopped earlier and left no log under these names.
    EXPECT_EQ(logs().filter(key + QStringLiteral("-env-lot.xml")).size(), 2);
    EXPECT_EQ(logs().filter(key + QStringLiteral("-rec.xml")).size(), 2);
}

}  // namespace
