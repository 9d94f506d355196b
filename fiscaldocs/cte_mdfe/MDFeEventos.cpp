/*
 * Cancels and closes manifests by means of signed events sent to the tax authority's web service.
 * Both operations follow one path: check the parameters, fill an XML template, sign it, send it
 * through EnviarEvento and read the status from the answer. On status 135 the signed event and its
 * answer are joined into a file for the recipient. Building and signing failures are rethrown as
 * the operation's own exception, while failures of the sending pass through as raised. Retorno is
 * filled before the status is read, so the caller has the answer whatever it says.
 */
#include "fiscaldocs/cte_mdfe/MDFe.h"

#include "platform/text/NumberFormat.h"

#include <QDir>
#include <QFileInfo>

namespace cv::fiscal::mdfe {

namespace {

// The type code goes into the event's Id and also into a field of its own, both taken from the
// same constant so that they agree.
const QString kTipoCancelamentoMDFe = QStringLiteral("110111");
const QString kTipoEncerramentoMDFe = QStringLiteral("110112");

QString mensagemDoEventoMDFe(const std::exception &e)
{
    // The known exception types carry their text as a QString, which is used directly; for others
    // what() is read as UTF-8.
    if (const auto *m = dynamic_cast<const EfdMDFeBaseException *>(&e))
        return m->message();
    if (const auto *a = dynamic_cast<const AssinadorError *>(&e))
        return a->message();
    return QString::fromUtf8(e.what());
}

// Placeholder values go into markup: escaped, so no value can add or close an element.
QString escapadoNoEventoMDFe(const QString &valor) { return valor.toHtmlEscaped(); }

// The status of the event's answer; an answer that is not XML has none.
QString statusDoEventoMDFe(Utilitarios &u, const QString &retorno)
{
    QString valor;
    try {
        // Takes cStat from the first infEvento in document order; local-name() makes the match
        // independent of the answer's namespace.
        u.SelectNode(retorno, QStringLiteral("(//*[local-name()=\"infEvento\"])[1]/*[local-name()=\"cStat\"]"), {}, -1, valor);
    } catch (const std::exception &) {
        // An unreadable answer gives an empty status, which is treated like any status other than
        // 135: no recipient file is made, and the caller still gets the raw answer.
        valor.clear();
    }
    return valor.trimmed();
}

}  // namespace

QString TfdMDFe::IdDoEventoMDFe(const QString &tipoEvento, const QString &chave, const QString &sequencia)
{
    // With type 110111, a 44-digit key and sequence "1" padded to two places, the Id has 2 + 6 +
    // 44 + 2 = 54 characters.
    return QStringLiteral("ID") + tipoEvento + chave + ObterUtilitarios().PadLeft(sequencia, 2);
}

// Throws on the first rule broken. The plain text checks come first, and the certificate is looked
// at once they have passed.
void TfdMDFe::VerificarParametrosDoEvento(const QString &chave, const QString &fusoHorario, const QString &dataHora,
                                          const QString &sequencia)
{
    Utilitarios &u = ObterUtilitarios();
    if (!u.CheckTimeZone(fusoHorario))
        throw EfdMDFeEventoCheckParamsException(QStringLiteral("Fuso Horário do evento inválido, o valor deve ser no formato -HH:MM"));
    if (!ConfereMascara(dataHora, QStringLiteral("####-##-##T##:##:##")))
        throw EfdMDFeEventoCheckParamsException(
            QStringLiteral("Formato da data e hora do evento está incorreto. yyyy-mm-ddThh:mm:ss"));
    if (chave.trimmed().isEmpty())
        throw EfdMDFeEventoCheckParamsException(QStringLiteral("A chave da MDF-e não pode estar vazio"));
    // The size is that of the text as given, not trimmed: 44 digits followed by a space count 45
    // and are refused.
    if (chave.size() != 44)
        throw EfdMDFeEventoCheckParamsException(QStringLiteral("A chave da MDF-e deve conter exatamente 44 dígitos."));
    if (!u.IsNumeric(chave))
        throw EfdMDFeEventoCheckParamsException(QStringLiteral("A chave da MDF-e deve conter apenas números."));
    if (sequencia.isEmpty())
        throw EfdMDFeEventoCheckParamsException(QStringLiteral("A sequencia do evento não pode ser vazio."));
    VerificarCertificado();
}

void TfdMDFe::CancelarMDFe(const QString &Chave, const QString &Protocolo, const QString &Justificativa,
                           const QString &DataHoraEvento, const QString &SequenciaEvento, const QString &FusoHorario,
                           QString &Retorno)
{
    progresso(QStringLiteral("CancelarMDFe: Iniciando cancelamento por evento."));
    VerificarConfiguracao();
    // An empty time zone is taken as -03:00 before the check, so callers may omit it.
    const QString fuso = FusoHorario.isEmpty() ? QStringLiteral("-03:00") : FusoHorario;
    VerificarParametrosDoEvento(Chave, fuso, DataHoraEvento, SequenciaEvento);
    // Counted on the text as typed, before escaping: 14 characters are refused and 15 accepted,
    // and "&" counts as one.
    if (Justificativa.size() < 15)
        throw EfdMDFeCancelarEventoException(
            QStringLiteral("A justificativa de cancelamento deve conter mais que 15 caracteres."));

    QString assinado;
    // Covers building and signing alone. The sending stays outside, so an exception of this type
    // means that nothing has been sent.
    try {
        progresso(QStringLiteral("CancelarMDFe: Criando XML de cancelamento."));
        const QString id = IdDoEventoMDFe(kTipoCancelamentoMDFe, Chave, SequenciaEvento);
        const auto e = escapadoNoEventoMDFe;
        // The placeholders are filled by position, so this list must keep the order of the
        // template. Values from the caller are escaped: "A & B" is written as "A &amp; B".
        const QString xml = cv::text::format(LerTemplate(QStringLiteral("evento_cancelar.xml")),
                                             {e(id), CodigoDaUFMDFe(UF), TpAmb(), e(CNPJ), e(Chave), e(DataHoraEvento),
                                              kTipoCancelamentoMDFe, e(SequenciaEvento), e(Protocolo), e(Justificativa)});
        progresso(cv::text::format(u"CancelarMDFe: XML de cancelamento criado. ID=%s", {id}));
        AssinarEventoMDFe(xml, assinado);
        assinado = ObterUtilitarios().NormalizeXml(assinado, -1);
    } catch (const std::exception &ex) {
        throw EfdMDFeCancelarEventoException(
            QStringLiteral("Houve um problema durante a geração do XML de cancelamento do MDF-e. ") + mensagemDoEventoMDFe(ex));
    }

    EnviarEvento(Chave, QStringLiteral("CANCELAMENTO"), assinado, QStringLiteral("can-env"), QStringLiteral("can-ret"), Retorno);
    const QString cStat = statusDoEventoMDFe(ObterUtilitarios(), Retorno);
    progresso(cv::text::format(u"CancelarMDFe: Status de retorno: %s.", {cStat}));
    // Other statuses raise nothing here; the caller has to look at Retorno to learn the outcome.
    if (cStat == QLatin1String("135")) {
        QString xml;
        // The text returned in xml is not used further: what counts is the saved file and the
        // OnXmlDestinatario call. A failure here comes after the event was sent, so it does not
        // mean that the event itself failed.
        GerarXMLEventoDestinatarioMDFe(Chave, TTipoOperacaoMDFe::toCancelamento, assinado, Retorno, xml);
    }
    progresso(cv::text::format(u"CancelarMDFe: Terminando o envio do cancelamento. Chave=%s", {Chave}));
}

void TfdMDFe::EncerrarMDFe(const QString &Chave, const QString &Protocolo, const QString &DataHoraEvento,
                           const QString &SequenciaEvento, const QString &DataEncerramento, const QString &CodigoUF,
                           const QString &CodigoMunicipio, const QString &FusoHorario, QString &Retorno)
{
    progresso(QStringLiteral("EncerrarMDFe: Iniciando encerramento por evento."));
    VerificarConfiguracao();
    const QString fuso = FusoHorario.isEmpty() ? QStringLiteral("-03:00") : FusoHorario;
    // The same checks as for a cancellation; there is no justification to measure here.
    VerificarParametrosDoEvento(Chave, fuso, DataHoraEvento, SequenciaEvento);

    QString assinado;
    try {
        progresso(QStringLiteral("EncerrarMDFe: Criando XML de encerramento."));
        const QString id = IdDoEventoMDFe(kTipoEncerramentoMDFe, Chave, SequenciaEvento);
        const auto e = escapadoNoEventoMDFe;
        // Filled by position, as in CancelarMDFe. Two states take part: the component's UF, turned
        // into its code, and CodigoUF, which goes in as the caller gave it next to the
        // municipality.
        const QString xml = cv::text::format(LerTemplate(QStringLiteral("evento_encerrar.xml")),
                                             {e(id), CodigoDaUFMDFe(UF), TpAmb(), e(CNPJ), e(Chave), e(DataHoraEvento),
                                              kTipoEncerramentoMDFe, e(SequenciaEvento), e(Protocolo), e(DataEncerramento),
                                              e(CodigoUF), e(CodigoMunicipio)});
        progresso(cv::text::format(u"EncerrarMDFe: XML de encerramento criado. ID=%s", {id}));
        AssinarEventoMDFe(xml, assinado);
        assinado = ObterUtilitarios().NormalizeXml(assinado, -1);
        progresso(QStringLiteral("EncerrarMDFe: Enviando encerramento."));
    } catch (const std::exception &ex) {
        throw EfdMDFeEncerrarEventoException(
            QStringLiteral("Houve um problema durante a geração do XML de encerramento MDF-e. ") + mensagemDoEventoMDFe(ex));
    }

    EnviarEvento(Chave, QStringLiteral("ENCERRAMENTO"), assinado, QStringLiteral("enc-env"), QStringLiteral("enc-ret"), Retorno);
    const QString cStat = statusDoEventoMDFe(ObterUtilitarios(), Retorno);
    progresso(cv::text::format(u"EncerrarMDFe: Status do encerramento: %s.", {cStat}));
    // The same rule as for a cancellation, with a different operation type, which gives the file
    // its own suffix.
    if (cStat == QLatin1String("135")) {
        QString xml;
        GerarXMLEventoDestinatarioMDFe(Chave, TTipoOperacaoMDFe::toEncerramento, assinado, Retorno, xml);
    }
    progresso(cv::text::format(u"EncerrarMDFe: Terminando o envio do encerramento. Chave=%s", {Chave}));
}

void TfdMDFe::AssinarEventoMDFe(const QString &aXml, QString &XmlAssinado)
{
    if (aXml.trimmed().isEmpty())
        throw EfdMDFeCheckParamsException(QStringLiteral("Favor informar o XML para assinatura"));
    VerificarCertificado();

    progresso(QStringLiteral("AssinarEventoMDFe: Iniciando processo de assinatura do Evento."));
    // Emptied before the work starts, so a failure does not leave an earlier signed document in
    // the caller's variable.
    XmlAssinado.clear();
    ConfigurarAssinador(QStringLiteral("infEvento"));

    Utilitarios &u = ObterUtilitarios();
    // The text is cleaned before signing because the signature covers the content exactly as it
    // stands at that moment.
    QString xml = u.RemoveAccents(aXml, CaracteresRemoverAcentos);
    xml = u.PrepareXml(xml);
    xml = u.PrepareXmlForSending(xml);

    QString achado;
    // An event passed without its eventoMDFe element is wrapped by the template; one that already
    // has it is left alone, so it is not wrapped twice.
    if (!u.SelectNode(xml, QStringLiteral("//*[local-name()=\"eventoMDFe\"]"), {}, 0, achado)) {
        xml = cv::text::format(LerTemplate(QStringLiteral("evento_envio.xml")), {xml});
        progresso(QStringLiteral("AssinarEventoMDFe: Adicionando a estrutura do XML para assinar."));
    }
    // Text that was signed before loses its old signature, so that the new one does not stand
    // beside it.
    if (u.SelectNode(xml, QStringLiteral("//*[local-name()=\"Signature\"]"), {}, 0, achado)) {
        progresso(QStringLiteral("AssinarMDFe: Removendo assinatura já existente"));
        // Every occurrence of the element as written in this text.
        const QString antiga = PrimeiroElementoComoTexto(xml, QStringLiteral("Signature"));
        if (!antiga.isEmpty())
            xml.remove(antiga, Qt::CaseInsensitive);
    }
    // The Id is read from the final text, after wrapping and removal, so the reference and the
    // signed document match.
    XmlAssinado = ObterAssinador().Sign(xml, IdDoDocumento(xml, true));
    progresso(QStringLiteral("AssinarEventoMDFe: XML de evento assinado."));
}

void TfdMDFe::ValidarEventoParaEnvio(const QString &Xml)
{
    VerificarCertificado();
    progresso(QStringLiteral("ValidarEventoParaEnvio: Iniciando validação de esquema e de assinatura do evento de Evento."));
    // No result is looked at, so an exception is what stops the sending. The signature is checked
    // every time, the schema only when ValidarEsquemaAntesEnvio is set.
    VerificarAssinatura(Xml);
    progresso(QStringLiteral("ValidarEventoParaEnvio: Validado assinatura do Evento."));
    if (ValidarEsquemaAntesEnvio)
        ValidarEsquema(Xml, QStringLiteral("EVENTO"));
    progresso(QStringLiteral("ValidarEventoParaEnvio: Validado o esquema de evento para envio."));
    progresso(QStringLiteral("ValidarEventoParaEnvio: Finalizado validação de esquema e de assinatura do evento de Evento."));
}

void TfdMDFe::EnviarEvento(const QString &Chave, const QString &Descricao, const QString &XmlEvento, QString SufixoEnvio,
                           QString SufixoRetorno, QString &Retorno)
{
    progresso(cv::text::format(u"EnviarEvento: Iniciando envio de evento de %s com a chaveMDFe=%s", {Descricao, Chave}));
    // The suffixes tell the logs of the operations apart. They are taken by value so that an empty
    // one can be replaced here without touching the caller's.
    if (SufixoEnvio.isEmpty())
        SufixoEnvio = QStringLiteral("env-lot");
    if (SufixoRetorno.isEmpty())
        SufixoRetorno = QStringLiteral("rec");
    // Comes before the log and the connection: a refused event is neither logged here nor sent.
    ValidarEventoParaEnvio(XmlEvento);

    Utilitarios &u = ObterUtilitarios();
    // Logged before the call, so the event is on record even when the communication fails; the
    // answer is logged after it arrives.
    u.WriteLog(XmlEvento, SufixoEnvio, Chave, {}, DiretorioLog());
    progresso(cv::text::format(u"EnviarEvento: Enviando evento para o servidor. ChaveMDFe=%s", {Chave}));

    // XmlEvento goes in unescaped because it is markup; escaping it would turn the signed event
    // into plain text.
    const QString envelope = cv::text::format(LerTemplate(QStringLiteral("evento_envio.soap")), {CodigoDaUFMDFe(UF), XmlEvento});
    // One base serves twice: with the operation name added it is the SOAP action, and alone it is
    // the namespace of the call.
    const QString wsdl = kNamespaceMDFe + QStringLiteral("/wsdl/MDFeRecepcaoEvento");
    Retorno = ObterAssinador().SendSoap(EnderecoDoServico(QStringLiteral("MDFeRecepcaoEvento")), envelope,
                                        wsdl + QStringLiteral("/mdfeRecepcaoEvento"), QStringLiteral("mdfeRecepcaoEventoResult"),
                                        wsdl);
    u.WriteLog(Retorno, SufixoRetorno, Chave, {}, DiretorioLog());
    progresso(QStringLiteral("EnviarEvento: Comunicação realizada"));
}

void TfdMDFe::GerarXMLEventoDestinatarioMDFe(const QString &Chave, TTipoOperacaoMDFe Tipo, const QString &XmlEvento,
                                             const QString &Retorno, QString &Xml)
{
    progresso(cv::text::format(u"GerarXMLEventoDestinatarioMDFe: Iniciando geração do XML Destinatario de Eventos. Chave=%s",
                               {Chave}));
    QString sufixo;
    // The starting value already fits a cancellation, so that case sets nothing but the suffix. A
    // new operation type needs both its suffix and its file type here, or it ends in the default
    // and is refused.
    TTipoXMLDestinatario tipoDoArquivo = TTipoXMLDestinatario::tpCancelamento;
    switch (Tipo) {
    case TTipoOperacaoMDFe::toCancelamento:
        sufixo = QStringLiteral("-can.xml");
        break;
    case TTipoOperacaoMDFe::toEncerramento:
        sufixo = QStringLiteral("-enc.xml");
        tipoDoArquivo = TTipoXMLDestinatario::tpEncerramento;
        break;
    case TTipoOperacaoMDFe::toInclusaoCondutor:
        sufixo = QStringLiteral("-inccond.xml");
        tipoDoArquivo = TTipoXMLDestinatario::tpInclusaoCondutor;
        break;
    default:
        throw EfdMDFeCheckParamsException(
            QStringLiteral("Tipo de Operação informada incorretamente, informar toCancelamento ou toEncerramento."));
    }
    if (Chave.size() != 44)
        throw EfdMDFeCheckParamsException(QStringLiteral("A chave deve contem exatamente 44 caracteres."));
    Utilitarios &u = ObterUtilitarios();
    // The key names the file.
    if (!u.IsNumeric(Chave))
        throw EfdMDFeCheckParamsException(QStringLiteral("A chave da MDF-e deve conter apenas números."));

    // The event comes first and the answer second, as the template's two placeholders expect.
    Xml = cv::text::format(LerTemplate(QStringLiteral("eventoxml_dest.xml")),
                           {u.NormalizeXml(XmlEvento, 0), u.NormalizeXml(Retorno, 0)});
    // An empty result writes no file and calls no handler.
    if (!Xml.isEmpty()) {
        try {
            // The name is the key plus the suffix: for a cancellation, 44 digits and "-can.xml"
            // make 52 characters.
            const QString arquivo = QDir::toNativeSeparators(arquivoDoIndice(Chave + sufixo));
            progresso(cv::text::format(u"GerarXMLEventoDestinatarioMDFe: Gerando XML destinatario. Arquivo=%s", {arquivo}));
            // Saved before the handler is called, so the handler can open the file. An exception
            // thrown by the handler is also reported as a failure to generate the XML, although
            // the file is already on disk.
            u.SaveText(Xml, arquivo);
            if (OnXmlDestinatario)
                OnXmlDestinatario(arquivo, Xml, tipoDoArquivo);
        } catch (const std::exception &ex) {
            throw EfdMDFeXMLEventoDestinatarioException(
                QStringLiteral("Não foi possível gerar o XML destinatário do evento: ") + mensagemDoEventoMDFe(ex));
        }
    }
    progresso(cv::text::format(u"GerarXMLEventoDestinatarioMDFe: Terminando geração do XML Destinatario de Evento. Chave=%s",
                               {Chave}));
}

}  // namespace cv::fiscal::mdfe
