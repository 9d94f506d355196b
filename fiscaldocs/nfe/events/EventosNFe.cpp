/*
 * Signs and checks NF-e events, wraps them in SOAP envelopes, and looks up the server addresses,
 * templates and schemas this takes. A lot is cut into its infEvento elements, each is wrapped by a
 * template, signed and cleaned, and the pieces are joined again. Lookups depend on the public
 * settings at the moment of the call, so Ambiente, ModoOperacao, UFWS and the folders must be set
 * first. Failures of the signer and of schema validation are turned into one exception type per
 * stage, carrying DiretorioLogErro.
 */
#include "fiscaldocs/nfe/events/EventosNFe.h"

#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "fiscaldocs/nfe/base/ServidoresNFe.h"
#include "fiscaldocs/nfe/events/EventosXmlNFe.h"
#include "platform/os/IniFile.h"
#include "platform/text/NumberFormat.h"

#include <QFileInfo>

namespace cv::fiscal::nfe {

// The three pointers are kept but not owned, so they must outlive this object; the signer and the
// utilities are used without a null check. The state-code list is loaded once here.
TfdEventos::TfdEventos(TfdAssinadorNFe *assinador, cv::fiscal::Utilitarios *utilitarios, TfdEmailSettings *email)
    : m_assinador(assinador), m_utilitarios(utilitarios), m_email(email), m_codigosUF(ParesCodigoUF())
{
}

// Defined here because the header only forward-declares IniFile, and the unique_ptr member needs
// the complete type to destroy it.
TfdEventos::~TfdEventos() = default;

cv::os::IniFile &TfdEventos::ServidoresIni()
{
    const QString &arquivo = Ambiente == TAmbienteKind::akProducao ? ArquivoServidoresProd : ArquivoServidoresHom;
    QString nomeCompleto;
    // m_servidores holds the list between calls. Ambiente is read on every call, so the file name
    // asked for follows a change of environment; nomeCompleto serves the error message.
    cv::os::IniFile *lista = cv::fiscal::TfdCustomCTe::ListaDeServidores(m_servidores, arquivo, nomeCompleto);
    if (!lista)
        throw EfdFileNotFoundException(QStringLiteral(u"O arquivo de servidores informado não existe: %1").arg(nomeCompleto),
                                       DiretorioLogErro);
    return *lista;
}

QString TfdEventos::secaoDoModo() const
{
    // The two contingency servers have sections of their own. Normal and EPEC use the section
    // named by UFWS, which is a separate setting from UF().
    switch (ModoOperacao) {
    case TModoOperacao::moSVCAN: return QStringLiteral("SVCAN");
    case TModoOperacao::moSVCRS: return QStringLiteral("SVCRS");
    case TModoOperacao::moNormal:
    case TModoOperacao::moEPEC: break;
    }
    return UFWS;
}

QString TfdEventos::UrlDoServicoEvento(const QString &servico)
{
    cv::os::IniFile &lista = ServidoresIni();
    // A value of blanks only counts as undefined, the same test as in ServicoDefinido, so a
    // service reported as defined also yields an address here.
    const QString url = lista.readString(secaoDoModo(), servico).trimmed();
    if (url.isEmpty())
        throw EfdEventosAddressException(
            QStringLiteral(u"Servidor para %1 não definido no arquivo: %2").arg(servico, lista.path()), DiretorioLogErro);
    return url;
}

bool TfdEventos::ServicoDefinido(const QString &servico)
{
    // Under EPEC no service is reported as defined, and the server file is not even opened.
    // EnviarEventoServico then keeps the service its caller asked for.
    if (ModoOperacao == TModoOperacao::moEPEC)
        return false;
    return !ServidoresIni().readString(secaoDoModo(), servico).trimmed().isEmpty();
}

QString TfdEventos::DiretorioTemplatesUF() { return DiretorioTemplates + UF() + QLatin1Char('\\'); }

QString TfdEventos::CarregarTemplateEvento(const QString &arquivo)
{
    // A path that already leads to a file wins over the template folder. This includes a bare name
    // found in the working directory.
    if (QFileInfo(arquivo).isFile())
        return TfdEventosXMLUtils::CarregarArquivo(arquivo);
    QString pasta = DiretorioTemplates;
    // An empty folder stays empty: adding a separator would turn a relative path into one from the
    // root.
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('\\')) && !pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('\\');
    return TfdEventosXMLUtils::CarregarArquivo(cv::fiscal::TfdCustomCTe::CaminhoDoTemplateNaPasta(pasta, UF(), arquivo));
}

void TfdEventos::ChecaCertificado()
{
    // Whatever the signer throws leaves as EfdCertStoreException. The specific type is caught
    // first and rethrown untouched; placed after EfdException it would be rebuilt from its message
    // alone.
    try {
        m_assinador->DiretorioLogErro = DiretorioLogErro;
        m_assinador->VerificarCertificado();
    } catch (const EfdCertStoreException &) {
        throw;
    } catch (const EfdException &e) {
        throw EfdCertStoreException(e.message(), DiretorioLogErro);
    } catch (const std::exception &e) {
        throw EfdCertStoreException(QString::fromUtf8(e.what()), DiretorioLogErro);
    }
}

QString TfdEventos::NamespaceNFe() { return kNamespaceNFe; }

QString TfdEventos::ArquivoEsquema(const QString &comando)
{
    const QString mapeamento = NormalizaDiretorio(DiretorioEsquemas + QStringLiteral("Mapping.txt"));
    if (!QFileInfo(mapeamento).isFile())
        throw EfdEventoFileNotFoundException(
            QStringLiteral(u"Arquivo %1 utilizado na validação de esquema, não foi encontrado").arg(mapeamento),
            DiretorioLogErro);
    const QString esquema = cv::os::IniFile(mapeamento).readString(QStringLiteral("ValidarXML"), comando).trimmed();
    if (esquema.isEmpty())
        throw EfdEventoCheckParams(QStringLiteral(u"Não foi encontrado mapeamento de XSD para o comando %1 ").arg(comando),
                                   DiretorioLogErro);
    return DiretorioEsquemas + esquema;
}

void TfdEventos::ValidarEsquema(const QString &xml, const QString &comando)
{
    try {
        // Inside the try on purpose of the result: a missing Mapping.txt or row also reaches the
        // caller as EfdSchemaValidationException.
        const QString esquema = NormalizaDiretorio(ArquivoEsquema(comando));
        QString erros;
        ValidaEsquemaNFe(xml, NamespaceNFe(), QFileInfo(esquema).fileName(), QFileInfo(esquema).absolutePath(), erros,
                         DiretorioLogErro);
    } catch (const EfdSchemaValidationException &) {
        throw;
    } catch (const EfdException &e) {
        throw EfdSchemaValidationException(e.message(), DiretorioLogErro);
    }
}

void TfdEventos::ValidarEventoAssinado(const QString &xml, const QString &comando)
{
    // The order decides which error is seen: certificate, then missing signature, then schema.
    ChecaCertificado();
    if (!PossuiAssinatura(xml))
        throw EfdEventoInvalidSigner(QStringLiteral(u"A nota não possui assinatura"), DiretorioLogErro);
    ValidarEsquema(xml, comando);
}

bool TfdEventos::ChecaTamanhoLote(const QString &xml, int limiteKb)
{
    // A KB is 1000 UTF-16 units of the string, not 1024 bytes. With a limit of 500, a text of
    // 500000 units passes and one of 500001 throws, reported as 500,001. The method never returns
    // false.
    const double tamanho = xml.size() / 1000.0;
    if (tamanho <= limiteKb)
        return true;
    throw EfdEventoMaxSizeException(QStringLiteral(u"O Lote do Evento possui %1 KB ultrapassando o limite de %2 KB.")
                                        .arg(QString::number(tamanho, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')))
                                        .arg(limiteKb),
                                    DiretorioLogErro);
}

QString TfdEventos::GerarIdEvento(const QString &chave, int sequencia)
{
    // The sequence is padded to two digits, 1 giving 01. A value above 99 is not cut and makes the
    // Id longer than the 54 characters UriDoEvento takes.
    return QStringLiteral("ID") + TipoEvento() + chave + QStringLiteral("%1").arg(sequencia, 2, 10, QLatin1Char('0'));
}

QString TfdEventos::UriDoEvento(const QString &xml)
{
    const QString marca = QStringLiteral("<infEvento Id=\"");
    const qsizetype at = xml.indexOf(marca);
    if (at < 0)
        throw EfdEventosException(QStringLiteral(u"Campo \"Id\" não encontrado para nota fiscal"), DiretorioLogErro);
    // 54 is the length of an event Id: 2 for ID, 6 for the event type, 44 for the access key and 2
    // for the sequence. The mark must match exactly, with Id as the first attribute and in double
    // quotes.
    return QLatin1Char('#') + xml.mid(at + marca.size(), 54);
}

int TfdEventos::ContaEventosDoLote(const QString &xml) { return TfdEventosXMLUtils::ContaEventos(xml); }

QString TfdEventos::EventoDoLoteN(int indice, const QString &xml) { return TfdEventosXMLUtils().EventoDoLote(indice, xml); }

QString TfdEventos::MontarAssinatura(const QString &evento)
{
    QString texto = evento;
    // Must happen before signing, since a change to signed text would invalidate the signature.
    texto.replace(QStringLiteral(u"º"), QStringLiteral("o"));
    return cv::text::format(CarregarTemplateEvento(QStringLiteral("assinarEvento.xml")), {texto, u""}).trimmed();
}

QString TfdEventos::CompactarAssinatura(const QString &xml) { return cv::fiscal::CompactarTextoDaAssinatura(xml); }

QString TfdEventos::LimparEventoAssinado(const QString &xml)
{
    return cv::fiscal::SemDeclaracaoNemQuebras(CompactarAssinatura(xml));
}

void TfdEventos::AssinarEventos(const QString &eventos, QString &assinados)
{
    ChecaCertificado();
    if (eventos.isEmpty())
        throw EfdEventoCheckParams(QStringLiteral(u"Não foi possível Assinar o evento, o arquivo informado está vazio"),
                                   DiretorioLogErro);
    if (!m_utilitarios->IsXml(eventos))
        throw EfdEventoCheckParams(
            QStringLiteral(u"Não foi possível Assinar o evento, o arquivo ou seu conteúdo está inválido."));
    // Collected apart and handed over only at the end: if one event fails, assinados keeps its
    // former value. It also lets the caller pass the same string as input and output. A lot with
    // no infEvento gives an empty result, not an error.
    QString resultado;
    const int total = ContaEventosDoLote(eventos);
    for (int i = 0; i < total; ++i) {
        const QString evento = EventoDoLoteN(i, eventos);
        if (evento.isEmpty())
            continue;
        // The Id is read from the wrapped text, the very text given to the signer, so the
        // reference and the signed element agree.
        const QString embrulhado = MontarAssinatura(m_utilitarios->PrepareForSigning(evento));
        QString assinado;
        try {
            m_assinador->DiretorioLogErro = DiretorioLogErro;
            assinado = m_assinador->Assinar(embrulhado, IdDoXml(embrulhado), QStringLiteral("infEvento"));
        } catch (const EfdSignatureException &) {
            throw;
        } catch (const EfdException &e) {
            throw EfdSignatureException(e.message(), DiretorioLogErro);
        }
        // Our signer writes its declaration with the encoding: gone, so the events join into one document.
        resultado += LimparEventoAssinado(m_utilitarios->PrepareXml(assinado));
    }
    assinados = resultado;
}

QString TfdEventos::codigoDaUF() const
{
    // Entries have the form SP=35. The equals sign in the prefix makes the whole abbreviation
    // match, and mid then leaves 35.
    const QString prefixo = UF() + QLatin1Char('=');
    for (const QString &par : m_codigosUF)
        if (par.startsWith(prefixo))
            return par.mid(prefixo.size());
    return {};
}

QString TfdEventos::MontarEnvelopeEvento(const QString &corpo)
{
    return cv::text::format(CarregarTemplateEvento(QStringLiteral("envio.soap")), {codigoDaUF(), corpo});
}

QString TfdEventos::MontarEnvelopeConsultaNF(const QString &pedido)
{
    // The state code comes from the key being queried, not from UF(): a key starting with 35 gives
    // 35 even when the component is set to another state. The request must therefore carry chNFe.
    const QString uf = TfdEventosXMLUtils::ValorDaTagEvento(QStringLiteral("chNFe"), pedido).left(2);
    return cv::text::format(CarregarTemplateEvento(QStringLiteral("pedido_consultanf.soap")), {uf, pedido});
}

QString TfdEventos::MontarEnvelopeConsultaDest(const QString &corpo)
{
    return cv::text::format(CarregarTemplateEvento(QStringLiteral("consulta_dest.soap")), {codigoDaUF(), corpo});
}

QString TfdEventos::MontarEnvelopeConsultaDFe(const QString &corpo)
{
    return cv::text::format(CarregarTemplateEvento(QStringLiteral("consulta_dfe.soap")), {corpo});
}

QString TfdEventos::MontarEnvelopeDownloadNFe(const QString &corpo)
{
    return cv::text::format(CarregarTemplateEvento(QStringLiteral("evento_downloadNFe.soap")), {codigoDaUF(), corpo});
}

}  // namespace cv::fiscal::nfe
