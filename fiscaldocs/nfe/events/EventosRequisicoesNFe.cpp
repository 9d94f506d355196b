// The requests of the NF-e events component: the SOAP calls of the event and query services,
// the cancellation by event, the situation query with its logs, and the event's file for the
// recipient.
#include "fiscaldocs/nfe/events/EventosNFe.h"

#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "fiscaldocs/nfe/base/ServidoresNFe.h"
#include "fiscaldocs/nfe/events/EventosXmlNFe.h"
#include "platform/os/IniFile.h"
#include "platform/text/NumberFormat.h"

namespace cv::fiscal::nfe {

namespace {

// The published WSDL identifiers are written by their path under the portal's namespace.
const QString kPortalDosEventosNFe = QStringLiteral("http://www.portalfiscal.inf.br");

// Lets the server list give a namespace either as a path or in full: only a value starting with a
// slash gets the portal's prefix.
QString noPortalNFe(const QString &caminho)
{
    return caminho.startsWith(QLatin1Char('/')) ? kPortalDosEventosNFe + caminho : caminho;
}

// EfdException holds its message as a QString, which is taken directly; other exceptions only
// offer bytes, read as UTF-8.
QString mensagemDaRequisicaoNFe(const std::exception &e)
{
    if (const auto *f = dynamic_cast<const EfdException *>(&e))
        return f->message();
    return QString::fromUtf8(e.what());
}

// Values go into markup: escaped, so none can add or close an element.
QString escapadoNaRequisicaoNFe(const QString &valor) { return valor.toHtmlEscaped(); }

}  // namespace

// Common way out for all the requests. The address is looked up first, so an undefined service
// throws before anything is sent. Action, result element and namespace are all strings and
// EnviarSoap takes them in another order than this method, so the compiler would not notice a
// swap.
QString TfdEventos::chamarServicoNFe(const QString &servico, const QString &envelope, const QString &caminhoNamespace,
                                     const QString &elementoResultado, const QString &acao)
{
    const QString url = UrlDoServicoEvento(servico);
    m_assinador->DiretorioLogErro = DiretorioLogErro;
    return m_assinador->EnviarSoap(url, envelope, noPortalNFe(acao), elementoResultado, noPortalNFe(caminhoNamespace));
}

QString TfdEventos::EnviarEventoServico(const QString &corpo, const QString &servico)
{
    const QString recepcao3 = QStringLiteral("RecepcaoEvento3");
    // Only the key for the address changes; envelope, action and result element stay the same for
    // both services.
    const QString chave = ServicoDefinido(recepcao3) ? recepcao3 : servico;
    // Read from the UFWS section in every mode, while the address follows secaoDoModo. A missing
    // or blank entry falls back to the standard path.
    QString espaco = ServidoresIni().readString(UFWS, QStringLiteral("TargetNamespaceCCe")).trimmed();
    if (espaco.isEmpty())
        espaco = QStringLiteral("/nfe/wsdl/RecepcaoEvento");
    // Built once, outside the try, so a template error is not taken for a failed call and both
    // attempts send the same text.
    const QString envelope = MontarEnvelopeEvento(corpo);
    const QString acao = QStringLiteral("/nfe/wsdl/RecepcaoEvento/nfeRecepcaoEvento");
    const QString resultado = QStringLiteral("nfeRecepcaoEventoResult");
    try {
        return chamarServicoNFe(chave, envelope, espaco, resultado, acao);
    } catch (const EfdException &e) {
        // Recognised by the message text, so a change of the signer's wording would end the second
        // attempt. Any other error goes straight to the caller, because repeating it could deliver
        // an event twice.
        if (!e.message().contains(QStringLiteral("Not Found (404)")))
            throw;
    }
    // Reached only after a 404. There is no wait and no further catch: a second failure reaches
    // the caller as it is.
    return chamarServicoNFe(chave, envelope, espaco, resultado, acao);
}

QString TfdEventos::EnviarEvento(const QString &corpo) { return EnviarEventoServico(corpo, QStringLiteral("nfeRecepcaoEvento")); }

QString TfdEventos::EnviarConsultaNF(const QString &pedido)
{
    return chamarServicoNFe(QStringLiteral("NfeConsulta2"), MontarEnvelopeConsultaNF(pedido), QStringLiteral("/nfe/wsdl/NfeConsulta2"),
                            QStringLiteral("nfeConsultaNF2Result"), QStringLiteral("/nfe/wsdl/NfeConsulta2/nfeConsultaNF2"));
}

QString TfdEventos::ConsultarNFDest(const QString &corpo)
{
    return chamarServicoNFe(QStringLiteral("nfeConsultaNFDest"), MontarEnvelopeConsultaDest(corpo),
                            QStringLiteral("/nfe/wsdl/NfeConsultaDest"), QStringLiteral("nfeConsultaNFDestResult"),
                            QStringLiteral("/nfe/wsdl/NfeConsultaDest/nfeConsultaNFDest"));
}

QString TfdEventos::ConsultarDFe(const QString &corpo)
{
    // Shares namespace and result element with DistribuicaoDFe, but has its own server key and
    // action, and an envelope filled with the body alone, without the state code.
    return chamarServicoNFe(QStringLiteral("nfeConsultaDFe"), MontarEnvelopeConsultaDFe(corpo),
                            QStringLiteral("/nfe/wsdl/NFeDistribuicaoDFe"), QStringLiteral("nfeDistDFeInteresseResult"),
                            QStringLiteral("/nfe/wsdl/NFeDistribuicaoDFe"));
}

QString TfdEventos::DistribuicaoDFe(const QString &corpo)
{
    return chamarServicoNFe(QStringLiteral("nfeDistDFeInteresse"), MontarEnvelopeConsultaDest(corpo),
                            QStringLiteral("/nfe/wsdl/NFeDistribuicaoDFe"), QStringLiteral("nfeDistDFeInteresseResult"),
                            QStringLiteral("/nfe/wsdl/NFeDistribuicaoDFe/nfeDistDFeInteresse"));
}

void TfdEventos::EnviarCancelamentoEvento(const QString &numeroLote, const QString &chave, const QString &eventosAssinados,
                                          QString tipoLogEnvio, QString tipoLogRetorno, QString &retorno)
{
    // Stands before the try, so this error keeps its own type and is not wrapped as a cancellation
    // failure. Comparing the text with its accent-free form finds any character TrocarAcentos
    // would change.
    if (TrocarAcentos(numeroLote) != numeroLote)
        throw EfdEventoCheckParams(QStringLiteral(u"Numero do Lote não pode conter acento: %1").arg(numeroLote), DiretorioLogErro);
    // The log kinds are passed by value so that the defaults can replace them here without
    // touching the caller's strings.
    if (tipoLogEnvio.isEmpty())
        tipoLogEnvio = QStringLiteral("caneve-env");
    if (tipoLogRetorno.isEmpty())
        tipoLogRetorno = QStringLiteral("caneve-ret");
    try {
        // The batch number is a plain value and is escaped. The events are finished markup and go
        // in untouched: escaping would turn them into text, and changing them would break their
        // signatures.
        const QString pedido = TfdEventosXMLUtils::ElementoRaiz(
            cv::text::format(CarregarTemplateEvento(QStringLiteral("evento_enviocancelar.xml")),
                             {escapadoNaRequisicaoNFe(numeroLote), eventosAssinados}));
        // Comes before the log and the sending, so a rejected request leaves neither behind.
        ValidarEventoAssinado(pedido, QStringLiteral("ENVIOCANCEVENTO"));
        const QString nomeEnvio = m_utilitarios->LogFileName(tipoLogEnvio, chave);
        m_utilitarios->WriteLog(pedido, tipoLogEnvio, chave, nomeEnvio, DiretorioLog);
        const QString resposta = EnviarEvento(m_utilitarios->PrepareXml(pedido));
        // The event has already been sent here. If writing this log fails, the caller gets an
        // exception and retorno stays unchanged, so an exception alone does not prove that nothing
        // was sent.
        m_utilitarios->WriteLog(resposta, tipoLogRetorno, chave, {}, DiretorioLog);
        retorno = resposta;
    } catch (const std::exception &e) {
        // Only the message survives the wrapping; callers cannot tell a certificate error from a
        // network one by type.
        throw EfdNFeException(QStringLiteral("Erro ao cancelar NF-e por evento: ") + mensagemDaRequisicaoNFe(e), DiretorioLogErro);
    }
}

void TfdEventos::ConsultarNF(const QString &chave, QString &retorno)
{
    // Unlike EnviarCancelamentoEvento, errors leave this method with their own types, so callers
    // can tell a bad key from a failed schema or request.
    if (TrocarAcentos(chave) != chave)
        throw EfdEventoCheckParams(QStringLiteral(u"ID da Nota não pode conter acentos: %1").arg(chave), DiretorioLogErro);
    if (chave.trimmed().isEmpty())
        throw EfdEventoCheckParams(QStringLiteral("Favor Informar Chave da NFe."), DiretorioLogErro);
    // The template has to place the key in chNFe, as MontarEnvelopeConsultaNF later reads the
    // state code from there.
    const QString pedido = TfdEventosXMLUtils::ElementoRaiz(
        cv::text::format(CarregarTemplateEvento(QStringLiteral("pedido_consultanf.xml")),
                         {AmbienteToStr(Ambiente), escapadoNaRequisicaoNFe(chave)}));
    ValidarEsquema(pedido, QStringLiteral("CONSULTANF"));
    // Written before the call, so the request is on record even when the service does not answer.
    m_utilitarios->WriteLog(pedido, QStringLiteral("ped-sit"), chave, {}, DiretorioLog);
    const QString nomeRetorno = m_utilitarios->LogFileName(QStringLiteral("sit"), chave);
    const QString resposta = EnviarConsultaNF(pedido);
    m_utilitarios->WriteLog(resposta, QStringLiteral("sit"), chave, nomeRetorno, DiretorioLog);
    retorno = resposta;
}

void TfdEventos::GerarXmlDestinatarioEvento(const QString &idEvento, const QString &logEnvio, QString &texto,
                                            const QString &arquivoTemplate, const QString &arquivoDestino,
                                            const QString &logRetorno)
{
    if (logRetorno.isEmpty())
        throw EfdEventoCheckParams(QStringLiteral(u"Log de consulta não informado"), DiretorioLogErro);
    if (logEnvio.isEmpty())
        throw EfdEventoCheckParams(QStringLiteral(u"Log de envio do evento não informado"), DiretorioLogErro);
    TfdEventosXmlDestinatario destinatario;
    destinatario.SetModelo(
        CarregarTemplateEvento(arquivoTemplate.isEmpty() ? QStringLiteral("envioxml_dest.xml") : arquivoTemplate));
    destinatario.SetIdEvento(idEvento);
    const QString pastaXml = NormalizaDiretorio(DiretorioXmlDestinatario);
    const QString pastaLog = NormalizaDiretorio(DiretorioLog);
    destinatario.SetDiretorioXmlDestinatario(pastaXml);
    destinatario.SetDiretorioLog(pastaLog);
    // Both logs are read here and their text, not their name, is passed on; Gerar puts that text
    // through LerLogEvento once more.
    const QString envio = TfdEventosXMLLogs::LerLogEvento(logEnvio, pastaLog);
    const QString resposta = TfdEventosXMLLogs::LerLogEvento(logRetorno, pastaLog);
    // Only the sending log must be XML. The answer is not checked, since Gerar can do its work
    // without a retEvento.
    if (!m_utilitarios->IsXml(envio))
        throw EfdEventoRetException(QStringLiteral(u"O log de envio do evento está inválido ou não foi possível encontrá-lo"));
    destinatario.SetLogEnvio(envio);
    destinatario.SetLogRetorno(resposta);
    destinatario.SetArquivoDestino(arquivoDestino);
    // With an empty arquivoDestino only texto is filled and no file is written.
    destinatario.Gerar(texto);
}

}  // namespace cv::fiscal::nfe
