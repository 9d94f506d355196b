// The events component's requests against the loopback tax authority over HTTPS with the test
// certificate: an NF-e the authority authorised is cancelled by event and filed, its situation
// queried, and the addressee and distribution queries answered.
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/nfe/base/ConfiguracoesNFe.h"
#include "fiscaldocs/nfe/events/EventosNFe.h"
#include "fiscaldocs/nfe/tests/LoteNFeDeTeste.h"
#include "platform/os/IniFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace cv::fiscal::nfe;
using Servico = cv::sefaz::FakeSefaz::Service;

namespace {

// The documents use a default namespace, and XPath 1.0 matches unprefixed names only outside any
// namespace. Queries therefore need this prefix on each element name.
const QString kNsRequisicoes = QStringLiteral("xmlns:nfe=\"http://www.portalfiscal.inf.br/nfe\"");

// Fixes the event type so that GerarIdEvento builds the same Id that cancelamento() writes; the
// filing step finds the event by that Id.
class CancelamentoPorEvento : public TfdEventos
{
public:
    using TfdEventos::TfdEventos;
    QString TipoEvento() override { return QStringLiteral("110111"); }
};

// Turns an expected failure into text that can be compared. Exceptions not derived from
// EfdException pass through and fail the test.
QString mensagemDaRequisicao(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EfdException &e) {
        return e.message();
    }
    return QStringLiteral("no exception");
}

// The value comes back through the last argument of SelecionaNo. It starts empty, so a path for
// which nothing is written compares as an empty string.
QString valorNfe(const QString &xml, const QString &xpath)
{
    QString valor;
    SelecionaNo(xml, xpath, true, kNsRequisicoes, valor);
    return valor;
}

// Builds one unsigned event, with its evento element, for a key, a sequence and the protocol of
// the authorisation being cancelled.
QString cancelamento(const QString &chave, int seq, const QString &protocolo)
{
    // Key and sequence appear here and again in chNFe and nSeqEvento; taking them from the same
    // arguments keeps the Id consistent with the content. Sequence 1 ends the Id with "01".
    const QString id = QStringLiteral("ID110111%1%2").arg(chave).arg(seq, 2, 10, QLatin1Char('0'));
    return QStringLiteral("<evento versao=\"1.00\"><infEvento Id=\"%1\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb>"
                          "<CNPJ>12345678000195</CNPJ><chNFe>%2</chNFe><dhEvento>2014-05-21T10:00:00-03:00</dhEvento>"
                          "<tpEvento>110111</tpEvento><nSeqEvento>%3</nSeqEvento><verEvento>1.00</verEvento>"
                          "<detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento><nProt>%4</nProt>"
                          "<xJust>Pedido cancelado pelo cliente nº 12</xJust></detEvento></infEvento></evento>")
        .arg(id, chave)
        .arg(seq)
        .arg(protocolo);
}

// Supplies the envelope that AssinarEventos takes as input, and with it the namespace the
// unprefixed events belong to. The envelope does not come back with the signed events.
QString loteParaAssinar(const QString &eventos)
{
    return QStringLiteral("<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>1</idLote>") + eventos
           + QStringLiteral("</envEvento>");
}

// Joins the component, a loopback authority and a driver that authorises notes, with one temporary
// home for their files. The component and the driver use the same XML and Log folders, and a test
// reads its results from there.
class EventosRequisicoesNFeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cv::fiscal::InstalarArquivosDoCTe();
        m_sefaz.setPendingQueries(0);
        // The folders are created before the server list is written into one of them.
        QDir(m_home.path()).mkpath(QStringLiteral("Servidores"));
        QDir(m_home.path()).mkpath(QStringLiteral("Log"));
        // The file name has to match ArquivoServidoresHom below, through which the component finds
        // the loopback addresses.
        m_sefaz.writeNfeServerList(QDir(m_home.path()).filePath(QStringLiteral("Servidores/nfeServidoresHom.ini")),
                                   {QStringLiteral("SP")});
        const auto &pki = cv::test::testPki();
        m_assinador.NomeCertificado = pki.validP12;
        m_assinador.PinCode = pki.password;
        m_assinador.SenhaProxy = QStringLiteral("senha-do-proxy-secreta");
        // Names the test CA as trusted for the HTTPS connections to the loopback authority.
        m_assinador.ArquivoCAsConfiaveis = pki.caPem;
        m_eventos.SetUF(QStringLiteral("SP"));
        m_eventos.UFWS = QStringLiteral("SP");
        // The same CNPJ that cancelamento() writes into the event.
        m_eventos.CNPJ = QStringLiteral("12345678000195");
        m_eventos.DiretorioTemplates = QStringLiteral("Templates\\NFe\\Eventos\\vm50\\");
        m_eventos.DiretorioEsquemas = QStringLiteral("Esquemas\\NFe\\");
        // This and the XML folder below are the places that pastaLog() and pastaXml() name in
        // absolute form.
        m_eventos.DiretorioLog = QStringLiteral("Log\\");
        m_eventos.DiretorioXmlDestinatario = QStringLiteral("XML\\");
        m_eventos.ArquivoServidoresHom = QStringLiteral("Servidores\\nfeServidoresHom.ini");
    }
    // Ends with a slash, as pastaLog() does, so that callers can append a bare file name.
    QString pastaXml() const { return QDir(m_home.path()).absolutePath() + QStringLiteral("/XML/"); }
    QString pastaLog() const { return QDir(m_home.path()).absolutePath() + QStringLiteral("/Log/"); }

    // Sent in a batch of its own and authorised; the protocol the authority gave.
    QString autorizar(const QString &chave)
    {
        const QString assinada = m_driver.assinar(QStringLiteral("3.10"), chave);
        // The driver signs and sends the note, and its log of the receipt answer holds the
        // protocol read below.
        const auto lote = m_driver.enviar(QStringLiteral("3.10"), {assinada}, {chave});
        const QString recibo = cv::test::lerArquivoNFe(lote.logRecibo);
        // 100 is the authority's code for an authorised note. EXPECT is used because the function
        // returns a value; on failure the test goes on with whatever protocol was found.
        EXPECT_EQ(valorNfe(recibo, QStringLiteral("//nfe:protNFe/nfe:infProt/nfe:cStat")), QStringLiteral("100")) << recibo.toStdString();
        // Drops the requests made for the authorisation, so that a test counts just those the
        // events component sends afterwards.
        m_sefaz.clearRequests();
        return valorNfe(recibo, QStringLiteral("//nfe:protNFe/nfe:infProt/nfe:nProt"));
    }
    // Returns the signed events side by side without their envelope. A numbered copy goes to
    // gravarEmXmlOut, starting at 1 in each test because the counter belongs to the fixture.
    QString assinar(const QString &eventos)
    {
        QString assinados;
        m_eventos.AssinarEventos(loteParaAssinar(eventos), assinados);
        cv::test::gravarEmXmlOut(QStringLiteral("caneve-assinado-%1.xml").arg(++m_assinados), assinados);
        return assinados;
    }
    // The type must follow the key directly: asking for "sit" matches names ending in key-sit.xml
    // but not key-ped-sit.xml. The names come back without their folder.
    QStringList logs(const QString &chave, const QString &tipo) const
    {
        return QDir(pastaLog()).entryList({QStringLiteral("*-%1-%2.xml").arg(chave, tipo)}, QDir::Files);
    }
    // Searches the files under the home recursively for the text as UTF-8 bytes and returns the
    // names of those containing it. Files that can't be opened are passed over.
    QStringList arquivosCom(const QString &texto) const
    {
        QStringList achados;
        QDirIterator it(m_home.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(texto.toUtf8()))
                achados << f.fileName();
        }
        return achados;
    }
    // The paths the authority recorded, in its order, so that a comparison checks both the
    // addresses and how many requests were made.
    QStringList caminhosPedidos() const
    {
        QStringList caminhos;
        for (const auto &r : m_sefaz.requests())
            caminhos << r.path;
        return caminhos;
    }
    // A second list beside the shipped one, so the component opens it afresh.
    void listaComEvento(const QString &nome, const QString &recepcao3, const QString &recepcao)
    {
        const QString arquivo = QDir(m_home.path()).filePath(QStringLiteral("Servidores/") + nome);
        // Starts from a complete list and then overrides the two event entries of SP. An empty
        // argument leaves the key without a value, which the component treats as undefined.
        m_sefaz.writeNfeServerList(arquivo, {QStringLiteral("SP")});
        cv::os::IniFile ini(arquivo);
        ini.writeString(QStringLiteral("SP"), QStringLiteral("RecepcaoEvento3"), recepcao3);
        ini.writeString(QStringLiteral("SP"), QStringLiteral("nfeRecepcaoEvento"), recepcao);
        // A failed ASSERT leaves this helper but not the calling test, and the component then
        // keeps its previous list name.
        ASSERT_TRUE(ini.save());
        m_eventos.ArquivoServidoresHom = QStringLiteral("Servidores\\") + nome;
    }

    cv::test::TemporaryHome m_home;
    cv::test::FakeSefaz m_sefaz;
    // The folder functions are called here while the fixture is still being built. That works
    // because they use nothing but m_home, which is declared earlier; m_sefaz must come before the
    // driver too.
    cv::test::LoteNFeDeTeste m_driver{m_sefaz, pastaXml(), pastaLog()};
    cv::fiscal::Utilitarios m_utilitarios;
    TfdEmailSettings m_email;
    TfdAssinadorNFe m_assinador;
    // Holds pointers to the three members above it, so it is declared after them.
    CancelamentoPorEvento m_eventos{&m_assinador, &m_utilitarios, &m_email};
    int m_assinados = 0;
};

TEST_F(EventosRequisicoesNFeTest, AnAuthorisedNFeIsCancelledByEventLoggedAndFiled)
{
    const QString chave = cv::test::kChaveNFe;
    const QString protocolo = autorizar(chave);
    // An authorisation that failed would give no protocol of 15 digits, and the rest of the test
    // would have nothing to cancel.
    ASSERT_EQ(protocolo.size(), 15);
    const QString assinados = assinar(cancelamento(chave, 1, protocolo));

    QString retorno;
    m_eventos.EnviarCancelamentoEvento(QStringLiteral("1"), chave, assinados, {}, {}, retorno);
    const auto pedidos = m_sefaz.requests();
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.first().path, cv::sefaz::FakeSefaz::pathOf(Servico::NfeRecepcaoEvento));
    EXPECT_EQ(pedidos.first().action, cv::sefaz::FakeSefaz::actionOf(Servico::NfeRecepcaoEvento));
    // The helper returns the schema errors as text, so an empty string means that the document
    // sent is valid.
    EXPECT_EQ(cv::test::errosDeEsquemaNFe(pedidos.first().document, QStringLiteral("NFe_Evento_Canc_1.00/envEventoCancNFe_v1.00.xsd")),
              QString());
    // Two levels of result: 128 says the batch was processed, and 135 on the event itself says it
    // was registered and linked to the note. The first doesn't imply the second.
    EXPECT_EQ(valorNfe(retorno, QStringLiteral("/nfe:retEnvEvento/nfe:cStat")), QStringLiteral("128")) << retorno.toStdString();
    EXPECT_EQ(valorNfe(retorno, QStringLiteral("//nfe:retEvento/nfe:infEvento/nfe:cStat")), QStringLiteral("135"));

    // Both logs for the key: the request as validated, the answer as the authority sent it.
    const QStringList envio = logs(chave, QStringLiteral("caneve-env"));
    const QStringList resposta = logs(chave, QStringLiteral("caneve-ret"));
    // Fatal, because first() is used on both lists below.
    ASSERT_EQ(envio.size(), 1);
    ASSERT_EQ(resposta.size(), 1);
    const QString logEnvio = cv::test::lerArquivoNFe(pastaLog() + envio.first());
    EXPECT_TRUE(logEnvio.startsWith(QStringLiteral("<envEvento"))) << logEnvio.toStdString();
    // The signed text held events alone, so the envelope and its idLote were added by the
    // component from the batch number passed in.
    EXPECT_EQ(valorNfe(logEnvio, QStringLiteral("/nfe:envEvento/nfe:idLote")), QStringLiteral("1"));
    // The log must equal the returned answer character for character.
    EXPECT_EQ(cv::test::lerArquivoNFe(pastaLog() + resposta.first()), retorno);

    // The event's file: the event as sent with the authority's answer.
    const QString destino = pastaXml() + chave + QStringLiteral("-caneve.xml");
    QString texto;
    // The Id picks the event out of the sending log. Both logs are passed by bare name, without
    // the folder.
    m_eventos.GerarXmlDestinatarioEvento(m_eventos.GerarIdEvento(chave, 1), envio.first(), texto, {}, destino, resposta.first());
    cv::test::copiarParaXmlOut(destino);
    const QString arquivo = cv::test::lerArquivoNFe(destino);
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(cv::test::errosDeEsquemaNFe(arquivo, QStringLiteral("NFe_Evento_Canc_1.00/procEventoCancNFe_v1.00.xsd")), QString());
    EXPECT_EQ(valorNfe(arquivo, QStringLiteral("//nfe:retEvento/nfe:infEvento/nfe:cStat")), QStringLiteral("135"));
    QString saida;
    // The event now sits inside another document next to the answer, and its signature must still
    // verify. Changing the signed content while filing would break it.
    EXPECT_TRUE(cv::test::xmlsecVerifies(destino, kNamespaceNFe + QStringLiteral(":infEvento"), cv::test::testPki().caPem, &saida))
        << saida.toStdString();

    // The authority now holds it cancelled.
    QString situacao;
    m_eventos.ConsultarNF(chave, situacao);
    // 101 is the authority's code for a cancelled note, so the event changed the state it holds
    // and was not merely acknowledged.
    EXPECT_EQ(valorNfe(situacao, QStringLiteral("/nfe:retConsSitNFe/nfe:cStat")), QStringLiteral("101")) << situacao.toStdString();

    // The secrets pushed to the signer reach no file of the run.
    EXPECT_EQ(arquivosCom(cv::test::testPki().password), QStringList());
    EXPECT_EQ(arquivosCom(QStringLiteral("senha-do-proxy-secreta")), QStringList());
}

TEST_F(EventosRequisicoesNFeTest, CancellationFailuresBeforeAnythingIsSent)
{
    const QString chave = cv::test::kChaveNFe;
    // The protocol need not exist at the authority, since none of these calls gets as far as
    // sending.
    const QString assinados = assinar(cancelamento(chave, 1, QStringLiteral("135140000000001")));
    // Cuts at the signature and restores the closing tag, leaving a well-formed event whose one
    // defect is the missing signature.
    QString semAssinatura = assinados.left(assinados.indexOf(QStringLiteral("<Signature"))) + QStringLiteral("</evento>");
    const QString embrulho = QStringLiteral("Erro ao cancelar NF-e por evento: ");
    struct Caso
    {
        QString lote, eventos, mensagem;
    };
    const Caso casos[] = {
        // The batch-number check comes before the guard: its message is not wrapped.
        {QStringLiteral(u"1ã"), assinados, QStringLiteral(u"Numero do Lote não pode conter acento: 1ã")},
        {QStringLiteral("1"), semAssinatura, embrulho + QStringLiteral(u"A nota não possui assinatura")},
        {QStringLiteral("1x"), assinados, embrulho},   // idLote of digits only: the schema refuses it
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.lote.toStdString());
        QString retorno = QStringLiteral("antes");
        const QString mensagem = mensagemDaRequisicao(
            [&] { m_eventos.EnviarCancelamentoEvento(c.lote, chave, c.eventos, {}, {}, retorno); });
        // For the case expecting the bare prefix, the schema's own wording follows it. The check
        // asks for the prefix plus some further text instead of an exact message.
        if (c.mensagem == embrulho)
            EXPECT_TRUE(mensagem.startsWith(embrulho) && mensagem.size() > embrulho.size()) << mensagem.toStdString();
        else
            EXPECT_EQ(mensagem, c.mensagem);
        // A failed call must leave the caller's output argument untouched.
        EXPECT_EQ(retorno, QStringLiteral("antes"));
    }
    EXPECT_TRUE(m_sefaz.requests().isEmpty());
    // The sending log isn't written either: these failures come before it.
    EXPECT_TRUE(logs(chave, QStringLiteral("caneve-env")).isEmpty());

    // An expired certificate stops the validation: wrapped as well, nothing sent.
    m_assinador.NomeCertificado = cv::test::testPki().expiredP12;
    // The events were signed earlier with the valid certificate, so the swap affects the sending
    // call and not the signatures.
    QString retorno;
    EXPECT_TRUE(mensagemDaRequisicao([&] { m_eventos.EnviarCancelamentoEvento(QStringLiteral("1"), chave, assinados, {}, {}, retorno); })
                    .startsWith(embrulho));
    EXPECT_TRUE(m_sefaz.requests().isEmpty());
}

TEST_F(EventosRequisicoesNFeTest, TheEventServiceOfTheListAndTheOneRetryAfterNotFound)
{
    const QString evento = cv::test::sefaz::nfeEvent(QStringLiteral("110111"), cv::test::kChaveNFe);
    const QString servico = m_sefaz.url(Servico::NfeRecepcaoEvento);
    // Same host and port as the running authority but an unserved path, so the connection works
    // and the answer is "not found".
    const QString inexistente = QStringLiteral("https://127.0.0.1:%1/nfe/NaoExiste").arg(m_sefaz.port());
    const QString caminho = cv::sefaz::FakeSefaz::pathOf(Servico::NfeRecepcaoEvento);

    // RecepcaoEvento3 wins over nfeRecepcaoEvento, even when both are defined.
    listaComEvento(QStringLiteral("comRecepcao3.ini"), servico, inexistente);
    // nfeRecepcaoEvento points at the dead path here, so a successful answer proves that the other
    // key was used.
    EXPECT_EQ(valorNfe(m_eventos.EnviarEvento(evento), QStringLiteral("/nfe:retEnvEvento/nfe:cStat")), QStringLiteral("128"));
    EXPECT_EQ(caminhosPedidos(), QStringList{caminho});
    // Without it, the service asked for.
    m_sefaz.clearRequests();
    // The empty argument leaves RecepcaoEvento3 without a value, and the lookup falls back to
    // nfeRecepcaoEvento.
    listaComEvento(QStringLiteral("semRecepcao3.ini"), {}, servico);
    EXPECT_EQ(valorNfe(m_eventos.EnviarEvento(evento), QStringLiteral("/nfe:retEnvEvento/nfe:cStat")), QStringLiteral("128"));
    EXPECT_EQ(caminhosPedidos(), QStringList{caminho});

    // One "Not Found (404)": the second answer; two: the second failure.
    m_sefaz.clearRequests();
    // The first request gets 404 and the second the real answer, which makes two recorded requests
    // and one result for the caller.
    m_sefaz.setNotFoundAnswers(1);
    const QString segunda = m_eventos.EnviarEvento(evento);
    EXPECT_EQ(valorNfe(segunda, QStringLiteral("/nfe:retEnvEvento/nfe:cStat")), QStringLiteral("128"));
    ASSERT_EQ(m_sefaz.requests().size(), 2);
    EXPECT_TRUE(m_sefaz.requests().first().answer.contains("404"));
    m_sefaz.clearRequests();
    // With two such answers queued the second failure reaches the caller. The count of 2 shows
    // that there is no third attempt.
    m_sefaz.setNotFoundAnswers(2);
    EXPECT_TRUE(mensagemDaRequisicao([&] { m_eventos.EnviarEvento(evento); }).contains(QStringLiteral("Not Found (404)")));
    EXPECT_EQ(m_sefaz.requests().size(), 2);
    // A path the authority does not serve fails twice the same way.
    m_sefaz.clearRequests();
    listaComEvento(QStringLiteral("soInexistente.ini"), inexistente, inexistente);
    // Being "not found" has its own exception type, checked here in addition to the message text
    // above.
    EXPECT_THROW(m_eventos.EnviarEvento(evento), EfdNFeAddressException);
    EXPECT_EQ(m_sefaz.requests().size(), 2);
    // Any other failure is not tried again.
    m_sefaz.clearRequests();
    listaComEvento(QStringLiteral("comFalha.ini"), servico, {});
    // The address is valid and the server answers with a fault. Its text reaches the caller
    // unchanged, after a single request.
    m_sefaz.setFault(QStringLiteral("Falha simulada no servidor"));
    EXPECT_EQ(mensagemDaRequisicao([&] { m_eventos.EnviarEvento(evento); }), QStringLiteral("Falha simulada no servidor"));
    EXPECT_EQ(m_sefaz.requests().size(), 1);
    m_sefaz.setFault({});

    // A list without the address names the service and the list.
    listaComEvento(QStringLiteral("semEndereco.ini"), {}, {});
    // The message names nfeRecepcaoEvento, not the RecepcaoEvento3 entry that takes precedence
    // when it is defined.
    EXPECT_EQ(mensagemDaRequisicao([&] { m_eventos.EnviarEvento(evento); }),
              QStringLiteral(u"Servidor para nfeRecepcaoEvento não definido no arquivo: %1").arg(m_eventos.ServidoresIni().path()));
}

TEST_F(EventosRequisicoesNFeTest, TheSituationQueryWithItsLogs)
{
    const QString chave = cv::test::kChaveNFe;
    // Checks before anything: no log, nothing sent.
    QString retorno;
    // A key made of blanks counts as missing.
    EXPECT_EQ(mensagemDaRequisicao([&] { m_eventos.ConsultarNF(QStringLiteral("  "), retorno); }),
              QStringLiteral("Favor Informar Chave da NFe."));
    EXPECT_EQ(mensagemDaRequisicao([&] { m_eventos.ConsultarNF(QStringLiteral(u"3514ção"), retorno); }),
              QStringLiteral(u"ID da Nota não pode conter acentos: 3514ção"));
    // A key that is no key: the request does not validate.
    EXPECT_THROW(m_eventos.ConsultarNF(QStringLiteral("35</chNFe><x>"), retorno), EfdSchemaValidationException);
    EXPECT_TRUE(QDir(pastaLog()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(m_sefaz.requests().isEmpty());

    // Unknown to the authority, then authorised.
    m_eventos.ConsultarNF(chave, retorno);
    // 217 is the code for a note the authority doesn't know. This first query also leaves a pair
    // of logs, which the counts below include.
    EXPECT_EQ(valorNfe(retorno, QStringLiteral("/nfe:retConsSitNFe/nfe:cStat")), QStringLiteral("217"));
    autorizar(chave);
    m_eventos.ConsultarNF(chave, retorno);
    EXPECT_EQ(valorNfe(retorno, QStringLiteral("/nfe:retConsSitNFe/nfe:cStat")), QStringLiteral("100")) << retorno.toStdString();
    // One request although two queries were made: autorizar() cleared the record between them. The
    // logs on disk are not cleared, so there are two of each kind.
    ASSERT_EQ(m_sefaz.requests().size(), 1);
    EXPECT_EQ(m_sefaz.requests().first().action, cv::sefaz::FakeSefaz::actionOf(Servico::NfeConsulta));
    // The header takes 35 from the first two digits of the key.
    EXPECT_TRUE(m_sefaz.requests().first().envelope.contains("<cUF>35</cUF>"));

    const QStringList pedidos = logs(chave, QStringLiteral("ped-sit"));
    const QStringList respostas = logs(chave, QStringLiteral("sit"));
    ASSERT_EQ(pedidos.size(), 2);
    ASSERT_EQ(respostas.size(), 2);
    for (const QString &log : pedidos) {
        const QString pedido = cv::test::lerArquivoNFe(pastaLog() + log);
        EXPECT_EQ(cv::test::errosDeEsquemaNFe(pedido, QStringLiteral("NFe_3.10/consSitNFe_v3.10.xsd")), QString());
        EXPECT_EQ(valorNfe(pedido, QStringLiteral("/nfe:consSitNFe/nfe:tpAmb")), QStringLiteral("2"));
    }
    // Names carry milliseconds without leading zeros: the answers are told apart by content.
    QStringList conteudos;
    for (const QString &log : respostas)
        conteudos << cv::test::lerArquivoNFe(pastaLog() + log);
    // The answer still held in retorno, from the second query, must be among the logs, and one
    // other log must carry the earlier 217.
    EXPECT_TRUE(conteudos.contains(retorno));
    EXPECT_EQ(conteudos.filter(QStringLiteral("<cStat>217</cStat>")).size(), 1);
}

TEST_F(EventosRequisicoesNFeTest, AddresseeAndDistributionQueriesReturnTheAuthoritysAnswers)
{
    const QString consulta = QStringLiteral("<consNFeDest xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.01\"><tpAmb>2</tpAmb>"
                                            "<xServ>CONSULTAR NFE DEST</xServ><CNPJ>12345678000195</CNPJ><indNFe>0</indNFe>"
                                            "<indEmi>0</indEmi><ultNSU>0</ultNSU></consNFeDest>");
    // Asks for documents after sequence number zero, that is, from the beginning.
    const QString distribuicao = QStringLiteral("<distDFeInt xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><tpAmb>2</tpAmb>"
                                                "<cUFAutor>35</cUFAutor><CNPJ>12345678000195</CNPJ><distNSU>"
                                                "<ultNSU>000000000000000</ultNSU></distNSU></distDFeInt>");
    // One query with the root element, status and SOAP action expected for it. The lambdas refer
    // to the request texts above and run while those are in scope.
    struct Caso
    {
        std::function<QString()> consultar;
        QString raiz, cStat, acao;
    };
    const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/");
    // 137 means that no document was found and 138 that documents were located. ConsultarDFe and
    // DistribuicaoDFe send the same request and expect the same kind of answer; the action sets
    // them apart, since the second also names the operation.
    const Caso casos[] = {
        {[&] { return m_eventos.ConsultarNFDest(consulta); }, QStringLiteral("retConsNFeDest"), QStringLiteral("137"),
         ns + QStringLiteral("NfeConsultaDest/nfeConsultaNFDest")},
        {[&] { return m_eventos.ConsultarDFe(distribuicao); }, QStringLiteral("retDistDFeInt"), QStringLiteral("138"),
         ns + QStringLiteral("NFeDistribuicaoDFe")},
        {[&] { return m_eventos.DistribuicaoDFe(distribuicao); }, QStringLiteral("retDistDFeInt"), QStringLiteral("138"),
         ns + QStringLiteral("NFeDistribuicaoDFe/nfeDistDFeInteresse")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.acao.toStdString());
        // The record is emptied for each case, so the single request checked below belongs to the
        // query just made.
        m_sefaz.clearRequests();
        const QString resposta = c.consultar();
        EXPECT_EQ(valorNfe(resposta, QStringLiteral("/nfe:%1/nfe:cStat").arg(c.raiz)), c.cStat) << resposta.toStdString();
        ASSERT_EQ(m_sefaz.requests().size(), 1);
        EXPECT_EQ(m_sefaz.requests().first().action, c.acao);
    }
}

TEST_F(EventosRequisicoesNFeTest, TheEventFileNeedsBothLogsAndAValidSendingLog)
{
    QString texto;
    const QString id = m_eventos.GerarIdEvento(cv::test::kChaveNFe, 1);
    // The missing argument is the last one, the log of the answer. It is checked before the
    // sending log, so the next call, which lacks both, gives the same message.
    EXPECT_EQ(mensagemDaRequisicao([&] { m_eventos.GerarXmlDestinatarioEvento(id, QStringLiteral("envio.xml"), texto, {}, {}, {}); }),
              QStringLiteral(u"Log de consulta não informado"));
    EXPECT_EQ(mensagemDaRequisicao([&] { m_eventos.GerarXmlDestinatarioEvento(id, {}, texto, {}, {}, {}); }),
              QStringLiteral(u"Log de consulta não informado"));
    // With the answer's log given, the missing sending log is the one reported.
    EXPECT_EQ(mensagemDaRequisicao([&] { m_eventos.GerarXmlDestinatarioEvento(id, {}, texto, {}, {}, QStringLiteral("ret.xml")); }),
              QStringLiteral(u"Log de envio do evento não informado"));
    EXPECT_EQ(mensagemDaRequisicao([&] {
                  // Both logs are passed as XML text here instead of file names. The sending one
                  // has no closing tag, so it is refused as invalid.
                  m_eventos.GerarXmlDestinatarioEvento(id, QStringLiteral("<envEvento>"), texto, {}, {}, QStringLiteral("<retEnvEvento/>"));
              }),
              QStringLiteral(u"O log de envio do evento está inválido ou não foi possível encontrá-lo"));
    // None of the failed calls above may leave anything in the output text.
    EXPECT_TRUE(texto.isEmpty());
}

}  // namespace
