#include "fiscaldocs/cte_mdfe/CTeEventos.h"

#include "fiscaldocs/cte_mdfe/XmlDestinatario.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace cv::fiscal {

namespace {

const QString kNamespaceDosEventos = QStringLiteral("http://www.portalfiscal.inf.br/cte");
const QString kFormatoEvento = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// Each "%s" in turn takes the next value; a value's own "%s" stays as it is.
QString preencherModeloEvento(const QString &modelo, const QStringList &valores)
{
    QString out;
    qsizetype from = 0;
    for (const QString &valor : valores) {
        const qsizetype at = modelo.indexOf(QLatin1String("%s"), from);
        if (at < 0)
            break;
        out += modelo.mid(from, at - from) + valor;
        from = at + 2;
    }
    return out + modelo.mid(from);
}

bool eventoContemAcentos(const QString &texto) { return texto != TrocarAcentos(texto); }

// Accents replaced everywhere but in the correction letter's conditions of use: the layout
// accepts that literal only as published, and even its unaccented form holds a "ç".
QString trocarAcentosDoEvento(const QString &xml)
{
    static const QRegularExpression condicoes(QStringLiteral("<xCondUso>.*?</xCondUso>"),
                                              QRegularExpression::DotMatchesEverythingOption);
    QString out;
    qsizetype from = 0;
    for (auto it = condicoes.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        out += TrocarAcentos(xml.mid(from, m.capturedStart() - from)) + m.captured();
        from = m.capturedEnd();
    }
    return out + TrocarAcentos(xml.mid(from));
}

}  // namespace

// ---- TfdEventosXMLUtils --------------------------------------------------------------

QString TfdEventosXMLUtils::CorpoSoapEvento(const QString &xml)
{
    try {
        TfdXPath documento;
        documento.LoadXml(xml);
        cv::xml::Node raiz;
        documento.RootNode(raiz);
        if (raiz.isNull())
            return xml;
        documento.SelectionNamespaces(QStringLiteral("xmlns:soap=\"%1\"").arg(raiz.namespaceUri()));
        if (documento.SelectSingleNode(QStringLiteral("./soap:Envelope/soap:Body/*")))
            return documento.CurrentNode().markup();
    } catch (...) {
    }
    return xml;
}

bool TfdEventosXMLUtils::FormatoDataHoraEvento(const QString &texto)
{
    return ConfereMascara(texto, QStringLiteral("####-##-##T##:##:##"));
}

QString TfdEventosXMLUtils::DataHoraEvento(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return QDateTime::currentDateTime().toString(kFormatoEvento);
    if (FormatoDataHoraEvento(t))
        return t;
    // The screens' form, read the same on every workstation.
    for (const QString &formato : {QStringLiteral("dd/MM/yyyy HH:mm:ss"), QStringLiteral("dd/MM/yyyy HH:mm"),
                                   QStringLiteral("dd/MM/yyyy")}) {
        const QDateTime lido = QDateTime::fromString(t, formato);
        if (lido.isValid())
            return lido.toString(kFormatoEvento);
    }
    throw EfdCTeException(QStringLiteral(u"'%1' não é uma data e hora válida").arg(t));
}

QString TfdEventosXMLUtils::CodigoOrgao(const QString &uf)
{
    for (const QString &par : ParesDeEstados() + QStringList{QStringLiteral("AN=91")})
        if (par.section(QLatin1Char('='), 0, 0) == uf)
            return par.section(QLatin1Char('='), 1);
    return {};
}

bool TfdEventosXMLUtils::ConfereMascara(const QString &texto, const QString &mascara)
{
    if (texto.size() != mascara.size())
        return false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        const QChar m = mascara.at(i);
        const bool confere = m == QLatin1Char('#')   ? (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                             : m == QLatin1Char('&') ? (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
                             : m == QLatin1Char('@') ? (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                                                     : c == m;
        if (!confere)
            return false;
    }
    return true;
}

bool TfdEventosXMLUtils::ContemSoDigitos(const QString &texto)
{
    for (const QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// ---- TfdEventos ------------------------------------------------------------------------

void TfdEventos::PreencherLocalList()
{
    TfdCustomCTe::PreencherLocalList();
}

QString TfdEventos::NamespaceEventos() const { return kNamespaceDosEventos; }

void TfdEventos::IdDoEvento(const QString &chave, const QString &tipoEvento, const QString &sequencia, QString &id) const
{
    const QString seq = sequencia.trimmed().size() < 2 ? QLatin1Char('0') + sequencia : sequencia;
    id = QStringLiteral("ID") + tipoEvento + chave + seq;
}

QString TfdEventos::CompactarAssinatura(const QString &xml) { return CompactarTextoDaAssinatura(xml); }

QString TfdEventos::LimparXmlEvento(const QString &xml) { return SemDeclaracaoNemQuebras(CompactarAssinatura(xml)); }

// ---- TfdCTeEventos -------------------------------------------------------------------

QString TfdCTeEventos::CarregarTemplateEvento(const QString &nome)
{
    return CarregarTemplate(CaminhoDoTemplate(textoDaVersao(), UF(), nome));
}

QString TfdCTeEventos::EnvelopeEvento(const QString &xml)
{
    return preencherModeloEvento(CarregarTemplateEvento(QStringLiteral("envioEventoCT_soap.xml")),
                                 {TfdEventosXMLUtils::CodigoOrgao(UF()), textoDaVersao(), xml});
}

QString TfdCTeEventos::UrlRecepcaoEvento()
{
    os::IniFile &servidores = ServersIni();
    const QString url = servidores.readString(UF(), QStringLiteral("CTeRecepcaoEvento"));
    if (url.isEmpty())
        throw EfdCTeAddressException(
            QStringLiteral(u"Servidor para CteRecepcaoEvento não definido no arquivo: %1").arg(servidores.path()));
    return url;
}

void TfdCTeEventos::GerarXMLEvento(const QString &xmlDocumento, const QString &detalhe, const QString &chave,
                                   const QString &tipoEvento, const QString &dataHoraEvento,
                                   const QString &sequenciaEvento, QString &xml)
{
    QString modelo, cOrgao, cnpj, chaveDoEvento;
    if (tipoEvento == QLatin1String("110113")) {
        modelo = CarregarTemplateEvento(QStringLiteral("..\\EPEC\\envioEvento.xml"));
        const os::IniFile contingencia(
            TfdCTEUtils::ResolverCaminho(DiretorioTemplates() + textoDaVersao() + QStringLiteral("\\EPEC\\Contingencia.ini")));
        cOrgao = contingencia.readString(QStringLiteral("CONTINGENCIA"), UF());
        cnpj = ValorDaTagInterna(QStringLiteral("emit"), QStringLiteral("CNPJ"), xmlDocumento);
        chaveDoEvento = ChaveDoIdCTe(xmlDocumento);
    } else {
        modelo = CarregarTemplateEvento(QStringLiteral("envioEvento.xml"));
        cnpj = CNPJ();
        chaveDoEvento = chave;
        for (const QString &par : LocalList())
            if (par.section(QLatin1Char('='), 0, 0) == UF())
                cOrgao = par.section(QLatin1Char('='), 1);
    }
    QString id;
    IdDoEvento(chaveDoEvento, tipoEvento, sequenciaEvento, id);
    xml = preencherModeloEvento(CompactarXml(modelo),
                                {id, cOrgao, TipoAmbiente(), cnpj, chaveDoEvento,
                                 TfdEventosXMLUtils::DataHoraEvento(dataHoraEvento), tipoEvento, sequenciaEvento,
                                 textoDaVersao(), detalhe.trimmed()});
}

void TfdCTeEventos::AssinarEvento(const QString &xml, const QString &templateAssinatura, QString &xmlAssinado)
{
    CarregarCertificado();
    QString x = trocarAcentosDoEvento(xml);
    x = preencherModeloEvento(CompactarXml(CarregarTemplateEvento(templateAssinatura)), {textoDaVersao(), x, QString()});
    x = UtilityServer().PrepareForSigning(x);
    x.replace(QStringLiteral("&amp;quot;"), QStringLiteral("&quot;"));
    try {
        Assinador &assinador = Signer();
        assinador.signerSettings().elementoAssinar = QStringLiteral("infEvento");
        const QString marca = QStringLiteral("<infEvento Id=");
        const qsizetype at = x.indexOf(marca);
        if (at < 0)
            throw EfdCTeAssinarEventoException(QStringLiteral(u"Campo Id não encontrado para o Evento"));
        x = assinador.Sign(x, x.mid(at + marca.size() + 1, 54));
    } catch (const EfdCTeBaseException &e) {
        throw EfdCTeSignatureException(e.message());
    } catch (const AssinadorError &e) {
        throw EfdCTeSignatureException(e.message());
    }
    // The signer writes its own declaration; the event travels inside other documents.
    static const QRegularExpression declaracaoDoAssinador(QStringLiteral(R"(^\s*<\?xml[^>]*\?>\s*)"));
    x.remove(declaracaoDoAssinador);
    xmlAssinado = CompactarXml(LimparXmlEvento(x));
}

void TfdCTeEventos::AssinarEpecEvento(const QString &xml, QString &xmlAssinado)
{
    AssinarEvento(xml, QStringLiteral("..\\EPEC\\assinarEpec.xml"), xmlAssinado);
}

QString TfdCTeEventos::enviar(const QString &assinado)
{
    const QString url = UrlRecepcaoEvento();
    const QString envelope = EnvelopeEvento(assinado);
    try {
        return Signer().SendSoap(url, envelope, kNamespaceDosEventos + QStringLiteral("/wsdl/CteRecepcaoEvento"),
                                 QStringLiteral("cteRecepcaoEventoResult"), kNamespaceDosEventos);
    } catch (const AssinadorError &e) {
        throw EfdCTeException(e.message());
    }
}

void TfdCTeEventos::EnviarCancelamento(const QString &chave, const QString &protocolo, const QString &justificativa,
                                       const QString &dataHoraEvento, const QString &sequenciaEvento,
                                       QString &logPedido, QString &logRetorno, QString &retorno)
{
    using U = TfdEventosXMLUtils;
    if (chave.size() != 44 || !U::ContemSoDigitos(chave))
        throw EfdCTeCheckParams(QStringLiteral("A chave do CTe deve possuir exatamente 44 digitos"));
    if (eventoContemAcentos(chave))
        throw EfdCTeCheckParams(QStringLiteral(u"A chave do CTe não pode conter acento(s): %1").arg(chave));
    if (protocolo.size() != 15 || !U::ContemSoDigitos(protocolo))
        throw EfdCTeCheckParams(QStringLiteral(u"O número do protocolo deve conter exatamente 15 digitos"));
    if (eventoContemAcentos(protocolo))
        throw EfdCTeCheckParams(QStringLiteral(u"Número do Protocolo não pode conter acentos: %1").arg(protocolo));
    if (justificativa.size() < 15 || justificativa.size() > 255)
        throw EfdCTeCheckParams(QStringLiteral("A Justificativa deve conter entre 15 e 255 caracteres"));
    if (eventoContemAcentos(justificativa))
        throw EfdCTeCheckParams(QStringLiteral(u"Justificativa não pode conter acentos: %1").arg(justificativa));
    if (dataHoraEvento.size() != 19)
        throw EfdCTeCheckParams(QStringLiteral("O campo Data e Hora do evento deve ter o formato: dd/mm/aaaa hh:mm:ss"));

    const QString detalhe = preencherModeloEvento(CarregarTemplateEvento(QStringLiteral("envioCancelamentoEvento.xml")),
                                                  {protocolo, justificativa});
    QString evento, assinado;
    GerarXMLEvento(QString(), detalhe, chave, QStringLiteral("110111"), dataHoraEvento, sequenciaEvento, evento);
    AssinarEvento(evento, QStringLiteral("assinarEvento.xml"), assinado);

    if (ValidarEsquemaAntesEnvio()) {
        const QString pasta = TfdCTEUtils::ResolverCaminho(DiretorioEsquemas() + textoDaVersao() + QLatin1Char('\\'));
        const QString mapeamento =
            pasta + (MappingFileName().isEmpty() ? QStringLiteral("MappingCte.txt") : MappingFileName());
        if (!QFileInfo(mapeamento).isFile())
            throw EfdCTeFileNotFoundException(
                QStringLiteral(u"Arquivo %1 utilizado na validação de esquema, não foi encontrado").arg(mapeamento));
        const QString esquema = os::IniFile(mapeamento).readString(QStringLiteral("ValidarXML"), QStringLiteral("EVENTO"));
        if (esquema.isEmpty())
            throw EfdCTeCheckParams(
                QStringLiteral(u"Não foi encontrado mapeamento de esquema XML para o comando %1").arg(QStringLiteral("EVENTO")));
        QString erros;
        TfdCteXmlUtils::ValidarEsquema(assinado, NamespaceEventos(), erros, TfdCTEUtils::ResolverCaminho(pasta + esquema));
    }

    logPedido = NomeArquivoLog(QStringLiteral("ped-eve"), chave);
    if (const QString escrito = SalvarLog(assinado, QStringLiteral("ped-eve"), chave, logPedido); !escrito.isEmpty())
        logPedido = QFileInfo(escrito).fileName();
    retorno = TfdEventosXMLUtils::CorpoSoapEvento(enviar(assinado));
    logRetorno = NomeArquivoLog(QStringLiteral("eve"), chave);
    if (const QString escrito = SalvarLog(retorno, QStringLiteral("eve"), chave, logRetorno); !escrito.isEmpty())
        logRetorno = QFileInfo(escrito).fileName();
}

void TfdCTeEventos::verificarAssinaturaEvento(const QString &assinado)
{
    // The element carries its namespace declaration, so it is looked up by name, not as "<Signature>".
    QString valor;
    try {
        UtilityServer().SelectNode(assinado, QStringLiteral("(//*[local-name()='Signature'])[1]"), QString(), -1, valor);
    } catch (const std::exception &) {
        throw EfdCTeXMLInvalidoException(QStringLiteral(u"XML inválido"));
    }
    if (valor.isEmpty())
        throw EfdCTeSignatureException(QStringLiteral(u"O conhecimento de transporte não possui assinatura"));
}

void TfdCTeEventos::EnviarCartaCorrecaoEvento(const QString &chave, const QString &dataHoraEvento,
                                              const QString &sequenciaEvento, const QString &xmlCorrecoes,
                                              const QString &, const QString &, QString &retorno)
{
    if (chave.size() != 44 || !TfdEventosXMLUtils::ContemSoDigitos(chave))
        throw EfdCTeCheckParams(QStringLiteral(u"A chave do CTe deve possuir exatamente 44 números"));
    if (eventoContemAcentos(chave))
        throw EfdCTeCheckParams(QStringLiteral(u"A chave do CTe não pode conter acento(s): %1").arg(chave));
    if (dataHoraEvento.size() != 19)
        throw EfdCTeCheckParams(QStringLiteral("O campo Data e Hora do evento deve ter o formato: dd/mm/aaaa hh:mm:ss"));
    CarregarCertificado();

    QString evento, assinado;
    GerarXMLEvento(QString(), xmlCorrecoes, chave, QStringLiteral("110110"), dataHoraEvento, sequenciaEvento, evento);
    AssinarEvento(evento, QStringLiteral("assinarEvento.xml"), assinado);
    verificarAssinaturaEvento(assinado);
    SalvarLog(assinado, QStringLiteral("ped-eve"), chave, QString());
    retorno = enviar(assinado);
    if (GravarLogs() && ValorDaTag(QStringLiteral("cStat"), retorno) == QLatin1String("135")) {
        QString destinatario;
        GerarXMLEventoDestinatario(chave, assinado, retorno, 1, QString(), destinatario);
    }
    retorno = TfdEventosXMLUtils::CorpoSoapEvento(retorno);
    SalvarLog(retorno, QStringLiteral("eve"), chave, QString());
}

void TfdCTeEventos::GerarXMLEventoDestinatario(const QString &chave, const QString &xmlEvento, const QString &retorno,
                                               int tipo, const QString &arquivo, QString &xml)
{
    TfdCTeXMLLogs logs;
    const QString evento = logs.CarregarLog(xmlEvento, DiretorioLog()).trimmed();
    const QString resposta = logs.CarregarLog(retorno, DiretorioLog());
    QString retornoDoEvento;
    try {
        TfdXPath documento;
        documento.LoadXml(resposta);
        if (documento.SelectSingleNode(QStringLiteral("//*[local-name()=\"retEventoCTe\"]")))
            retornoDoEvento = documento.CurrentNode().markup();
    } catch (const cv::xml::XmlError &) {
        // An answer that is not XML leaves the answer part empty.
    }
    xml = preencherModeloEvento(CarregarTemplateEvento(QStringLiteral("evxml_dest.xml")), {evento, retornoDoEvento});

    QString destino = arquivo;
    if (destino.isEmpty()) {
        if (!GravarLogs())
            return;
        // The key names the file: digits only, so it never leads out of the folder.
        if (chave.isEmpty() || !TfdEventosXMLUtils::ContemSoDigitos(chave))
            throw EfdCTeCheckParams(QStringLiteral(u"A chave do CTe deve possuir exatamente 44 números"));
        QString pasta = DiretorioXmlTomadorServico().isEmpty() ? DiretorioDaAplicacao()
                                                               : TfdCTEUtils::ResolverCaminho(DiretorioXmlTomadorServico());
        IncluirBarraFinal(pasta);
        QDir().mkpath(pasta);
        destino = pasta + chave + QLatin1Char('-') + TfdCTEUtils::SufixoDoEvento(tipo) + QStringLiteral(".xml");
    }
    TfdCTEUtils::GravarArquivo(xml, destino);
    if (OnXmlEveDestinatario)
        OnXmlEveDestinatario(destino, xml);
}

}  // namespace cv::fiscal
