/*
 * Signs MDF-e batches, sends them to the tax authority's SOAP services, queries them by receipt or
 * key, and joins the signed document with its protocol into the recipient file that a DAMDFE is
 * printed from. Signing, sending and querying check the settings and the certificate first.
 * Sending leaves digit-named index files that point to the logged batch; a later query follows one
 * back to that log, builds the recipient file and deletes the index. The signer, the utilities,
 * the server list and the DAMDFE object are built on first use and kept.
 */
#include "fiscaldocs/cte_mdfe/MDFe.h"

#include "fiscaldocs/cte_mdfe/MDFeDamdfe.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/IniFile.h"
#include "platform/os/InstallFolder.h"
#include "platform/text/NumberFormat.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <libxml/tree.h>

#include <optional>

namespace cv::fiscal::mdfe {

namespace {

// Default for CaracteresRemoverAcentos, the list handed to RemoveAccents both when signing and
// when sending.
const QString kAcentosMDFe = QStringLiteral("áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇºª");

// The project's own exceptions carry their text as a QString, so they are tried first; anything
// else falls back to what(), read as UTF-8. The catch blocks use this to keep the original text
// when they rethrow under an MDF-e exception type.
QString mensagemMDFe(const std::exception &e)
{
    if (const auto *m = dynamic_cast<const EfdMDFeBaseException *>(&e))
        return m->message();
    if (const auto *a = dynamic_cast<const AssinadorError *>(&e))
        return a->message();
    return QString::fromUtf8(e.what());
}

// An empty name, a missing path and a folder all give false.
bool ehArquivoMDFe(const QString &nome) { return !nome.isEmpty() && QFileInfo(nome).isFile(); }

QString comBarraMDFe(QString pasta)
{
    TfdMDFeUtils::IncluirBarraFinal(pasta);
    return pasta;
}

}  // namespace

TfdMDFe::TfdMDFe() : CaracteresRemoverAcentos(kAcentosMDFe)
{
    PreencherCodigosUF(m_codigosUF);
}

// Defined here, where TfdMDFeDamdfe is a complete type, because the owning pointer needs the full
// type to delete it.
TfdMDFe::~TfdMDFe() = default;

// ---- properties -----------------------------------------------------------------------

QString TfdMDFe::ArquivoServidoresHom() const { return TfdMDFeUtils::ResolverCaminho(m_arquivoServidoresHom); }
QString TfdMDFe::ArquivoServidoresProd() const { return TfdMDFeUtils::ResolverCaminho(m_arquivoServidoresProd); }

// The default is stored in the member on the first read, which is why this getter is not const.
// The stored text stays relative and is resolved again on each call.
QString TfdMDFe::DiretorioLog()
{
    if (m_diretorioLog.isEmpty())
        m_diretorioLog = QStringLiteral("Log\\");
    return TfdMDFeUtils::ResolverCaminho(m_diretorioLog);
}

QString TfdMDFe::DiretorioXmlDestinatario() const { return TfdMDFeUtils::ResolverCaminho(m_diretorioXmlDestinatario); }

QString TfdMDFe::DiretorioEsquemas()
{
    if (m_diretorioEsquemas.isEmpty())
        m_diretorioEsquemas = QStringLiteral("Esquemas\\");
    return TfdMDFeUtils::ResolverCaminho(m_diretorioEsquemas);
}

QString TfdMDFe::DiretorioTemplates()
{
    if (m_diretorioTemplates.isEmpty())
        m_diretorioTemplates = QStringLiteral("Templates\\");
    return TfdMDFeUtils::ResolverCaminho(m_diretorioTemplates);
}

// The fallback is worked out on each call and never stored, so the member stays empty and the
// getter can be const. The result ends in a separator, so a file name can be appended directly.
QString TfdMDFe::DiretorioTemporario() const
{
    QString pasta = TfdMDFeUtils::ResolverCaminho(m_diretorioTemporario);
    if (pasta.isEmpty())
        pasta = TfdMDFeUtils::PastaEspecial(0);
    return comBarraMDFe(pasta);
}

// With nothing configured the program's own folder is used, again without storing it.
QString TfdMDFe::DiretorioLogErro() const
{
    QString pasta = TfdMDFeUtils::ResolverCaminho(m_diretorioLogErro);
    if (pasta.isEmpty())
        pasta = TfdMDFeUtils::PastaDoPrograma();
    return comBarraMDFe(pasta);
}

// The exception log gets the resolved folder, not the raw text, so setting an empty value moves
// that log to the program's folder. Writing the member alone would leave the log where it was.
void TfdMDFe::SetDiretorioLogErro(const QString &v)
{
    m_diretorioLogErro = v;
    DefinirPastaDoLogDeExcecaoMDFe(DiretorioLogErro());
}

TfdEmailSettings &TfdMDFe::EmailSettings()
{
    if (!m_email)
        m_email = std::make_unique<TfdEmailSettings>();
    return *m_email;
}

// ---- outside objects ------------------------------------------------------------------

Assinador &TfdMDFe::ObterAssinador()
{
    // The signer is created once, but the connection and e-mail settings below are copied into it
    // on every call. A property changed between two operations therefore reaches the signer as
    // soon as it is fetched again.
    if (!m_assinador) {
        m_assinador = std::make_unique<Assinador>();
        TipoCertificado = TCertificadoKind::ckFile;
        m_assinador->signerSettings().versao = 3;
    }
    // The certificate kind is converted by its numeric value, so TCertificadoKind and
    // cv::xml::CertificateKind must list their kinds in the same order.
    m_assinador->configurarConexao(static_cast<cv::xml::CertificateKind>(static_cast<int>(TipoCertificado)), NomeCertificado,
                                   PinCode, Proxy, UsuarioProxy, SenhaProxy, TimeOut);
    const TfdEmailSettings &m = EmailSettings();
    cv::fiscal::EmailSettings &e = m_assinador->emailSettings();
    e.remetente = m.EmailRemetente();
    e.servidorSmtp = m.ServidorSmtp();
    e.usuario = m.Usuario();
    e.senha = m.Senha();
    e.assunto = m.Assunto();
    e.mensagem = m.Mensagem();
    e.porta = m.Porta();
    e.autenticacao = m.Autenticacao();
    e.cco = m.CCo();
    e.cc = m.CC();
    e.timeOut = m.TimeOut();
    return *m_assinador;
}

Utilitarios &TfdMDFe::ObterUtilitarios()
{
    if (!m_utilitarios) {
        m_utilitarios = std::make_unique<Utilitarios>();
        // The handler looks at OnLog when a log is written, not when it is installed, so OnLog may
        // be assigned or cleared later. It captures this, which ties the utilities to this
        // object's address.
        m_utilitarios->OnLog = [this](const QString &sufixo, const QString &id, const QString &arquivo) {
            if (OnLog)
                OnLog(sufixo, id, arquivo);
        };
    }
    return *m_utilitarios;
}

void TfdMDFe::progresso(const QString &texto)
{
    if (OnProgress)
        OnProgress(texto);
}

// ---- checks and shared pieces ---------------------------------------------------------

void TfdMDFe::VerificarConfiguracao()
{
    // Runs before any certificate or network work and stops at the first problem found. Both
    // server file names must be filled in whatever the environment, but the production file has to
    // exist only when Ambiente is akProducao; the homologation file has to exist in both cases.
    if (UF.isEmpty())
        throw EfdMDFeCheckConfigException(QStringLiteral("O campo UF está vazio."));
    if (CNPJ.isEmpty())
        throw EfdMDFeCheckConfigException(QStringLiteral("O campo CNPJ está vazio."));
    if (CNPJ.size() != 14)
        throw EfdMDFeCheckConfigException::CreateFmt(QStringLiteral("O CNPJ não possui 14 digitos. %s"), {CNPJ});
    if (m_arquivoServidoresHom.isEmpty())
        throw EfdMDFeCheckConfigException(QStringLiteral("O ArquivoServidoresHom não pode ser vazio."));
    if (m_arquivoServidoresProd.isEmpty())
        throw EfdMDFeCheckConfigException(QStringLiteral("O ArquivoServidoresProd não pode ser vazio."));
    // The folder is created here because the send and query logs are written to it later. mkdir()
    // makes one level only: for "A/Log", the folder "A" must already exist or the configuration is
    // refused.
    const QString log = DiretorioLog();
    if (!TfdMDFeUtils::PastaExiste(log) && !QDir().mkdir(log))
        throw EfdMDFeCheckConfigException::CreateFmt(QStringLiteral("O diretório para salvar os Logs, é inválido. %s"), {log});
    const QString hom = ArquivoServidoresHom();
    if (!ehArquivoMDFe(hom))
        throw EfdMDFeCheckConfigException::CreateFmt(QStringLiteral("Caminho dos servidores de Homologação inválido. %s"), {hom});
    if (Ambiente == TAmbienteKind::akProducao) {
        const QString prod = ArquivoServidoresProd();
        if (!ehArquivoMDFe(prod))
            throw EfdMDFeCheckConfigException::CreateFmt(QStringLiteral("Caminho dos servidores de Produção inválido. %s"), {prod});
    }
}

// Gives the application the chance to choose the certificate, then has the signer check it.
// Failures of the check come out as EfdMDFeChecaCertificadoException with the original text.
void TfdMDFe::VerificarCertificado()
{
    if (OnCheckCertificate) {
        // The handler works on a copy that is stored back afterwards. This must happen before
        // ObterAssinador(), which passes NomeCertificado to the signer; fetched earlier, the
        // signer would check the previous certificate.
        QString nome = NomeCertificado;
        OnCheckCertificate(nome);
        NomeCertificado = nome;
    }
    Assinador &assinador = ObterAssinador();
    try {
        assinador.CheckCertificate();
    } catch (const std::exception &e) {
        throw EfdMDFeChecaCertificadoException(mensagemMDFe(e));
    }
}

// Must run before Sign(): it names the element to be signed and the file listing the permitted
// elements. ObterAssinador() does not touch these two settings, so they survive the later call
// that fetches the signer again.
void TfdMDFe::ConfigurarAssinador(const QString &elemento)
{
    SignerSettings &s = ObterAssinador().signerSettings();
    s.arquivoElementosPermitidos = DiretorioTemplates() + QStringLiteral("elementospermitidosc.txt");
    s.elementoAssinar = elemento;
    s.versao = 3;
}

// Looks up the address with the UF as section and the service as key. For UF "SP" and service
// "MDFeRecepcao" it reads MDFeRecepcao under [SP], in the production or the homologation file
// according to Ambiente.
QString TfdMDFe::EnderecoDoServico(const QString &servico)
{
    const QString arquivo = Ambiente == TAmbienteKind::akProducao ? ArquivoServidoresProd() : ArquivoServidoresHom();
    if (!ehArquivoMDFe(arquivo))
        throw EfdMDFeArquivoNaoEncontradoException::CreateFmt(QStringLiteral("O arquivo de servidores informado não existe: %s"),
                                                               {arquivo});
    // The open list is reused while the path stays the same. Switching Ambiente, or configuring
    // another file, changes the path and replaces it.
    if (!m_servidores || m_servidores->path() != arquivo)
        m_servidores = std::make_unique<cv::os::IniFile>(arquivo);
    const QString url = m_servidores->readString(UF, servico);
    // The installation's lists come with every address empty: say which one to fill.
    if (url.isEmpty())
        throw EfdMDFeEnderecoNaoEncontradoException::CreateFmt(
            QStringLiteral("Servidor para %s não definido no arquivo: %s. Preencha o endereço de %s na seção [%s]."),
            {servico, arquivo, servico, UF});
    return url;
}

// Finds the XSD through Mapping.txt in the version's schema folder: the command, such as "ENVIO"
// or "CONSULTARECIBO", is a key of the [ValidarXML] section and its value names the schema file. A
// missing mapping file, an unmapped command and a document that fails validation each raise a
// different exception.
void TfdMDFe::ValidarEsquema(const QString &xml, const QString &comando)
{
    // The inner call closes the schema folder with a separator before the version is added, the
    // outer one closes the version folder, so file names can be appended to the result.
    const QString pasta = comBarraMDFe(comBarraMDFe(DiretorioEsquemas()) + kVersaoMDFe);
    const QString mapa = pasta + QStringLiteral("Mapping.txt");
    if (!ehArquivoMDFe(mapa))
        throw EfdMDFeArquivoNaoEncontradoException::CreateFmt(
            QStringLiteral("Arquivo %s utilizado na validação de esquema, não foi encontrado"), {mapa});
    QString xsd = cv::os::IniFile(mapa).readString(QStringLiteral("ValidarXML"), comando);
    if (xsd.isEmpty())
        throw EfdMDFeCheckParamsException::CreateFmt(QStringLiteral("Não foi encontrado mapeamento de XSD para o comando %s "),
                                                      {comando});
    // The file name only: the mapping never points outside the schema folder.
    xsd = QFileInfo(xsd.replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    try {
        ObterUtilitarios().ValidateSchema(xml, kNamespaceMDFe, pasta + xsd);
    } catch (const std::exception &e) {
        throw EfdMDFeFalhaEsquemaException(mensagemMDFe(e));
    }
}

// Templates are read from disk on every call, so an edited template takes effect without a
// restart. The content is taken as UTF-8.
QString TfdMDFe::LerTemplate(const QString &arquivo)
{
    const QString nome = comBarraMDFe(DiretorioTemplates()) + arquivo;
    if (!ehArquivoMDFe(nome))
        throw EfdMDFeArquivoNaoEncontradoException::CreateFmt(QStringLiteral("Arquivo de template não encontrado: %s"), {nome});
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        throw EfdMDFeException::CreateFmt(QStringLiteral("Não foi possível ler o arquivo %s. Erro: %s"), {nome, f.errorString()});
    return QString::fromUtf8(f.readAll());
}

// The values go in by position: UF code, layout version, then the request body. A SOAP template
// must hold its placeholders in that order.
QString TfdMDFe::MontarEnvelopeSoap(const QString &corpo, const QString &modelo)
{
    const QString envelope = cv::text::format(LerTemplate(modelo), {CodigoDaUFMDFe(UF), kVersaoMDFe, corpo});
    return ObterUtilitarios().NormalizeXml(envelope, 0);
}

// Returns the Id attribute complete with its letters; a caller that wants the 44-digit key cuts it
// out itself. Matching on local-name() finds the element whatever namespace or prefix it has. A
// missing or empty Id is an error, never an empty result.
QString TfdMDFe::IdDoDocumento(const QString &xml, bool evento)
{
    const QString caminho = evento ? QStringLiteral("//*[local-name()=\"infEvento\"]/@Id")
                                   : QStringLiteral("//*[local-name()=\"infMDFe\"]/@Id");
    QString id;
    if (!ObterUtilitarios().SelectNode(xml, caminho, {}, -1, id) || id.isEmpty())
        throw EfdMDFeXMLInvalidoException(evento ? QStringLiteral("Campo Id do Evento não encontrado.")
                                                 : QStringLiteral("Campo Id não encontrado na MDF-e"));
    return id;
}

void TfdMDFe::VerificarAssinatura(const QString &xml)
{
    // Read by XPath: the element carries its namespace declaration, which a plain tag
    // search would not match.
    QString assinatura;
    try {
        ObterUtilitarios().SelectNode(xml, QStringLiteral("//*[local-name()=\"Signature\"]"), {}, -1, assinatura);
    } catch (const std::exception &) {
        throw EfdMDFeXMLInvalidoException(QStringLiteral("XML inválido"));
    }
    // Only the presence of a signature with content is tested here; its cryptographic validity is
    // not calculated.
    if (assinatura.trimmed().isEmpty())
        throw EfdMDFeAssinaturaException(QStringLiteral("O MDFe não possui assinatura"));
}

// ---- signing and sending --------------------------------------------------------------

void TfdMDFe::AssinarMDFe(const QString &aXml, QString &XmlAssinado)
{
    // Cleans the text, wraps it in a batch when needed, drops an earlier signature and signs the
    // infMDFe element. Every change to the text comes before Sign(), because the signature holds a
    // digest of the signed element and a later edit there would no longer match it.
    VerificarConfiguracao();
    if (aXml.trimmed().isEmpty())
        throw EfdMDFeCheckParamsException(QStringLiteral("Favor informar o XML para assinatura"));
    VerificarCertificado();

    progresso(QStringLiteral("AssinarMDFe: Iniciando assinatura do XML"));
    // Emptied before aXml is read, so the caller must pass two different variables. From here on a
    // failure leaves the result empty; a failure in the checks above leaves its previous content.
    XmlAssinado.clear();
    progresso(QStringLiteral("AssinarMDFe: Configurando signer da GOV"));
    ConfigurarAssinador(QStringLiteral("infMDFe"));

    Utilitarios &u = ObterUtilitarios();
    QString xml = u.RemoveAccents(aXml, CaracteresRemoverAcentos);
    xml = u.PrepareXml(xml);
    xml = u.PrepareXmlForSending(xml);

    // One parse serves every look-up and the signature; only a text changed on the way is read again.
    std::optional<cv::xml::Document> doc = u.ParseXml(xml);
    // A lone MDF-e is put inside the enviMDFe structure from the template, while a text that
    // already is a batch passes unchanged. The document is parsed again after wrapping, since the
    // tree must describe the new text.
    if (doc->elementsByLocalName(QStringLiteral("enviMDFe"), 1).isEmpty()) {
        progresso(QStringLiteral("AssinarMDFe: Adicionando estrutura de envio"));
        xml = cv::text::format(LerTemplate(QStringLiteral("estruturaEnvio.txt")), {xml});
        doc = u.ParseXml(xml);
    }
    if (!doc->elementsByLocalName(QStringLiteral("Signature"), 1).isEmpty()) {
        progresso(QStringLiteral("AssinarMDFe: Removendo assinatura já existente"));
        // The element as written in this text, so the removal finds it.
        const QString antiga = PrimeiroElementoComoTexto(xml, QStringLiteral("Signature"));
        if (!antiga.isEmpty())
            xml.remove(antiga, Qt::CaseInsensitive);
        // The tree still contains the removed signature, so it is discarded and the text is parsed
        // again below. Without this, Sign() would work on the old document.
        doc.reset();
    }
    progresso(QStringLiteral("AssinarMDFe: Validando quantidade de notas"));
    if (!doc)
        doc = u.ParseXml(xml);
    // Has to come before the Id is read: the search below takes the first infMDFe and relies on
    // the batch holding just one.
    VerificarQuantidadeNoLote(*doc);

    progresso(QStringLiteral("AssinarMDFe: Assinando XML"));
    // The batch holds one infMDFe (counted above); its Id as "@Id" reads it: no namespace, or one
    // without a prefix.
    QString id;
    // With no infMDFe, value(0) gives a null node, the loop does not run and the empty id leads to
    // the exception below.
    const cv::xml::Node inf = doc->elementsByLocalName(QStringLiteral("infMDFe"), 1).value(0);
    for (xmlAttrPtr a = inf.isNull() ? nullptr : inf.raw()->properties; a; a = a->next)
        if (xmlStrEqual(a->name, reinterpret_cast<const xmlChar *>("Id")) && (!a->ns || !a->ns->prefix)) {
            id = cv::xml::Node(reinterpret_cast<xmlNodePtr>(a)).text();
            break;
        }
    if (id.isEmpty())
        throw EfdMDFeXMLInvalidoException(QStringLiteral("Campo Id não encontrado na MDF-e"));
    XmlAssinado = ObterAssinador().Sign(*doc, id);
    progresso(QStringLiteral("AssinarMDFe: Assinatura concluída"));
}

// Fills in the batch number only when the document has none. An idLote that is empty or "0" is
// replaced, so with numLote "25" the text <idLote>0</idLote> becomes <idLote>25</idLote>; an
// idLote of "7" is kept and the caller's number is not used in the XML.
void TfdMDFe::AtribuirIdLote(QString &xml, const QString &numLote)
{
    QString valor;
    try {
        ObterUtilitarios().SelectNode(xml, QStringLiteral("//*[local-name()=\"enviMDFe\"]/*[local-name()=\"idLote\"]"), {}, -1,
                                      valor);
    } catch (const UtilitariosError &) {
        return;   // not XML: the signature check refuses it
    }
    if (!valor.isEmpty() && valor != QLatin1String("0"))
        return;
    // The replacement is done on the text, not through a parsed tree, so the rest of the document,
    // including the signed part, keeps its exact characters.
    const QString antes = QStringLiteral("<idLote>") + valor + QStringLiteral("</idLote>");
    if (const qsizetype at = xml.indexOf(antes); at >= 0)
        xml.replace(at, antes.size(), QStringLiteral("<idLote>") + numLote + QStringLiteral("</idLote>"));
    progresso(QStringLiteral("EnviarMDFe: Valor atribuido à tag idLote: ") + numLote);
}

// The last barrier before anything is logged or sent: certificate, size, signature and, when
// ValidarEsquemaAntesEnvio is on, the schema. The cheaper checks come before the schema
// validation.
void TfdMDFe::ValidarLoteParaEnvio(const QString &xml)
{
    VerificarCertificado();
    // A limit of zero or less means the default. The text length is divided by 1024 and compared
    // strictly: with a limit of 500, a text of 512000 characters gives exactly 500 and passes, and
    // one more character is refused.
    const int limite = m_maxSizeLoteEnvio > 0 ? m_maxSizeLoteEnvio : kTamanhoPadraoDoLote;
    const double tamanho = double(xml.size()) / 1024.0;
    if (tamanho > limite)
        throw EfdMDFeTamanhoLoteException::CreateFmt(QStringLiteral("O Lote de MDFes possui %s KB ultrapassando o limite de %s KB."),
                                                      {cv::text::floatToStr(tamanho), QString::number(limite)});
    VerificarAssinatura(xml);
    if (ValidarEsquemaAntesEnvio)
        ValidarEsquema(xml, QStringLiteral("ENVIO"));
}

// Builds the path for both the index files and the finished recipient files, which share one
// folder. Without a configured folder they go beside the program.
QString TfdMDFe::arquivoDoIndice(const QString &nome) const
{
    QString pasta = DiretorioXmlDestinatario();
    if (pasta.isEmpty())
        pasta = TfdMDFeUtils::PastaDoPrograma();
    return comBarraMDFe(pasta) + nome;
}

// Writes an index: a file named by a key or receipt number whose single line, such as
// "env-lot=lote.xml", names the log of the batch sent.
void TfdMDFe::gravarIndice(const QString &nome, const QString &logEnvio)
{
    // Digits only: the name is a file in DiretorioXmlDestinatario.
    if (!ObterUtilitarios().IsNumeric(nome))
        throw std::runtime_error(QStringLiteral("nome de índice inválido: %1").arg(nome).toStdString());
    const QString arquivo = arquivoDoIndice(nome);
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    // Only the file name is stored. LogDeEnvioDoIndice() joins it to the log folder configured at
    // reading time, so the logs must be in that folder when the query is made.
    ObterUtilitarios().SaveText(QStringLiteral("env-lot=") + QFileInfo(logEnvio).fileName() + QStringLiteral("\r\n"), arquivo);
}

// Leaves one index for each MDF-e in the logged batch, so that a query by key can find the log.
// Any failure, including a key that is not numeric, becomes EfdMDFeChavesTemporariasException.
void TfdMDFe::GravarIndicesDoLote(const QString &logEnvio)
{
    try {
        Utilitarios &u = ObterUtilitarios();
        QStringList ids;
        u.SelectNodes(u.ReadText(logEnvio), QStringLiteral(".//*[local-name()=\"infMDFe\"]/@Id"), ids, {}, -1);
        // The Id is "MDFe" followed by the 44-digit key, so mid(4, 44) skips the four letters and
        // leaves the key.
        for (const QString &id : std::as_const(ids))
            gravarIndice(id.mid(4, 44), logEnvio);
    } catch (const std::exception &e) {
        throw EfdMDFeChavesTemporariasException(QStringLiteral("Erro na criação da Chave Temporária, ") + mensagemMDFe(e));
    }
}

// Common path of the send and the two queries. The service name gives the address key and the WSDL
// namespace, and the operation is added to form the SOAP action: "MDFeRecepcao" with
// "mdfeRecepcaoLote" ends in "/wsdl/MDFeRecepcao/mdfeRecepcaoLote". A service without an address
// throws before any connection is tried.
QString TfdMDFe::enviar(const QString &servico, const QString &operacao, const QString &resultado, const QString &envelope)
{
    const QString wsdl = kNamespaceMDFe + QStringLiteral("/wsdl/") + servico;
    const QString preparado = ObterUtilitarios().PrepareXmlForSending(envelope);
    const QString url = EnderecoDoServico(servico);
    return ObterAssinador().SendSoap(url, preparado, wsdl + QLatin1Char('/') + operacao, resultado, wsdl);
}

// Expects a batch already signed by AssinarMDFe. It is validated, logged and indexed by key before
// the transmission, and indexed by receipt number after it.
void TfdMDFe::EnviarMDFe(const QString &aNumLote, const QString &aXmlMDFe, QString &Retorno)
{
    Utilitarios &u = ObterUtilitarios();
    if (aXmlMDFe.trimmed().isEmpty())
        throw EfdMDFeCheckParamsException(QStringLiteral("Favor preencher o parâmetro aXmlMDFe"));
    if (!u.IsNumeric(aNumLote))
        throw EfdMDFeCheckParamsException::CreateFmt(QStringLiteral("Número de lote deve ter somente números: %s"), {aNumLote});
    VerificarConfiguracao();
    progresso(QStringLiteral("EnviarMDFe: aNumLote = ") + aNumLote);

    // Works on a copy, so the caller's text keeps its original idLote.
    QString xml = aXmlMDFe;
    AtribuirIdLote(xml, aNumLote);
    xml = u.RemoveAccents(xml, CaracteresRemoverAcentos);

    progresso(QStringLiteral("EnviarMDFe: Iniciando validação do lote"));
    ValidarLoteParaEnvio(xml);

    // The log written here is more than a trace: the recipient file is later built from it, so it
    // must hold the same XML that is put in the envelope.
    const QString logEnvio = u.WriteLog(xml, QStringLiteral("env-lot"), aNumLote, u.LogFileName(QStringLiteral("env-lot"), aNumLote),
                                        DiretorioLog());
    // Done before the transmission on purpose of recovery: if the answer is lost after the
    // authority has received the batch, the document can still be queried by key and its log
    // found.
    GravarIndicesDoLote(logEnvio);

    try {
        const QString envelope = MontarEnvelopeSoap(xml, QStringLiteral("envio.soap"));
        progresso(QStringLiteral("EnviarMDFe: Iniciando comunicação"));
        // Retorno is filled before the answer is logged and indexed. If one of those later steps
        // throws, EfdMDFeEnviarMDFeException is raised but the caller already holds the
        // authority's answer.
        Retorno = enviar(QStringLiteral("MDFeRecepcao"), QStringLiteral("mdfeRecepcaoLote"), QStringLiteral("mdfeRecepcaoLoteResult"),
                         envelope);
        u.WriteLog(Retorno, QStringLiteral("rec"), aNumLote, {}, DiretorioLog());
        progresso(QStringLiteral("EnviarMDFe: Comunicação realizada"));
        // An answer without nRec, such as a refusal, is not an error here. No receipt index is
        // written and the caller reads the reason in Retorno.
        const QString nRec = u.TagValue(QStringLiteral("nRec"), Retorno);
        if (!nRec.isEmpty())
            gravarIndice(nRec, logEnvio);
    } catch (const std::exception &e) {
        throw EfdMDFeEnviarMDFeException(mensagemMDFe(e));
    }
}

// ---- queries --------------------------------------------------------------------------

namespace {

// A status read from an answer; an answer that is not XML has none.
QString valorNoRetornoMDFe(Utilitarios &u, const QString &xml, const QString &caminho)
{
    QString valor;
    try {
        u.SelectNode(xml, caminho, {}, -1, valor);
    } catch (const std::exception &) {
        valor.clear();
    }
    return valor.trimmed();
}

}  // namespace

void TfdMDFe::ConsultarReciboMDFe(const QString &aNumRecibo, QString &Retorno)
{
    Utilitarios &u = ObterUtilitarios();
    progresso(QStringLiteral("ConsultarReciboMDFe: aNumRecibo = ") + aNumRecibo);
    VerificarConfiguracao();
    // The length is tested before the digits, so a short number with letters is reported as a
    // wrong length.
    if (aNumRecibo.size() != 15)
        throw EfdMDFeCheckParamsException::CreateFmt(QStringLiteral("Número do Recibo deve ter exatamente 15 dígitos: %s"),
                                                      {aNumRecibo});
    if (!u.IsNumeric(aNumRecibo))
        throw EfdMDFeCheckParamsException::CreateFmt(QStringLiteral("Número do Recibo deve ter somente números: %s"), {aNumRecibo});
    VerificarCertificado();

    const QString pedido =
        cv::text::format(LerTemplate(QStringLiteral("pedido_consultarecibo.xml")), {kVersaoMDFe, TpAmb(), aNumRecibo});
    // The request is logged before it is validated, so a request refused by the schema can still
    // be examined in the log folder.
    u.WriteLog(pedido, QStringLiteral("ped-rec"), aNumRecibo, {}, DiretorioLog());
    progresso(QStringLiteral("ConsultarReciboMDFe: Iniciando validação do esquema"));
    ValidarEsquema(pedido, QStringLiteral("CONSULTARECIBO"));

    progresso(QStringLiteral("ConsultarReciboMDFe: Iniciando comunicação"));
    const QString envelope = MontarEnvelopeSoap(pedido, QStringLiteral("pedido_consultarecibo.soap"));
    Retorno = enviar(QStringLiteral("MDFeRetRecepcao"), QStringLiteral("mdfeRetRecepcao"), QStringLiteral("mdfeRetRecepcaoResult"),
                     envelope);
    u.WriteLog(Retorno, QStringLiteral("pro-rec"), aNumRecibo, {}, DiretorioLog());
    progresso(QStringLiteral("ConsultarReciboMDFe: Comunicação realizada"));

    // By XPath: the authority's infProt may carry an Id attribute.
    const QString cStat = valorNoRetornoMDFe(
        u, Retorno, QStringLiteral("(//*[local-name()=\"infProt\"])[1]/*[local-name()=\"cStat\"]"));
    // Only the first infProt is consulted. Any other status, or an answer that is not XML, ends
    // the query normally with Retorno filled and no recipient file.
    if (cStat == QLatin1String("100")) {
        progresso(QStringLiteral("ConsultarReciboMDFe: Iniciando geração do XML Destinatário"));
        QString xml;
        GerarXMLDestinatarioMDFe(aNumRecibo, TTipoOperacaoMDFe::toConsultaRecibo, Retorno, xml);
    }
}

// Same sequence as the receipt query, but by the 44-digit key. The index used afterwards is the
// one GravarIndicesDoLote() wrote under that key.
void TfdMDFe::ConsultarMDFe(const QString &aChaveMDFe, QString &Retorno)
{
    Utilitarios &u = ObterUtilitarios();
    progresso(QStringLiteral("ConsultarMDFe: aChaveMDFe = ") + aChaveMDFe);
    VerificarConfiguracao();
    if (!u.IsNumeric(aChaveMDFe))
        throw EfdMDFeCheckParamsException::CreateFmt(QStringLiteral("Chave da MDFe deve ter somente números: %s"), {aChaveMDFe});
    if (aChaveMDFe.size() != 44)
        throw EfdMDFeCheckParamsException::CreateFmt(QStringLiteral("ID da MDFe deve conter exatamente 44 dígitos: %s"), {aChaveMDFe});
    VerificarCertificado();

    const QString pedido =
        cv::text::format(LerTemplate(QStringLiteral("pedido_consultasit.xml")), {kVersaoMDFe, TpAmb(), aChaveMDFe});
    u.WriteLog(pedido, QStringLiteral("ped-sit"), aChaveMDFe, {}, DiretorioLog());
    progresso(QStringLiteral("ConsultarMDFe: Iniciando validação do esquema"));
    ValidarEsquema(pedido, QStringLiteral("CONSULTAMDFE"));

    progresso(QStringLiteral("ConsultarMDFe: Iniciando comunicação"));
    const QString envelope = MontarEnvelopeSoap(pedido, QStringLiteral("pedido_consultasit.soap"));
    Retorno = enviar(QStringLiteral("MDFeConsulta"), QStringLiteral("mdfeConsultaMDF"), QStringLiteral("mdfeConsultaMDFResult"),
                     envelope);
    u.WriteLog(Retorno, QStringLiteral("sit"), aChaveMDFe, {}, DiretorioLog());
    progresso(QStringLiteral("ConsultarMDFe: Comunicação realizada"));

    const QString cStat = u.TagValue(QStringLiteral("cStat"), Retorno, {}, 1);
    // Each of these three statuses leads to the recipient file; with another one the query ends
    // with just the answer in Retorno.
    if (cStat == QLatin1String("100") || cStat == QLatin1String("132") || cStat == QLatin1String("101")) {
        progresso(QStringLiteral("ConsultarMDFe: Iniciando geração do XML Destinatário"));
        QString xml;
        // The generated XML is not returned by this method. It reaches the application through the
        // saved file and OnXmlDestinatario.
        GerarXMLDestinatarioMDFe(aChaveMDFe, TTipoOperacaoMDFe::toConsulta, Retorno, xml);
    }
}

// ---- the recipient file ---------------------------------------------------------------

QString TfdMDFe::LogDeEnvioDoIndice(const QString &nome)
{
    // Reads the index back into the full path of the batch log. An index that cannot be read
    // throws, while one without an env-lot value gives an empty path.
    TfdStringList linhas;
    try {
        linhas.LoadFromFile(arquivoDoIndice(nome));
    } catch (const std::runtime_error &e) {
        throw EfdMDFeGerarXMLDestinatarioException(QString::fromUtf8(e.what()));
    }
    // The log's file name only: an index never points outside the log folder.
    const QString log = QFileInfo(ObterUtilitarios().NameValue(linhas.Text(), QStringLiteral("env-lot")).trimmed().replace(
                                      QLatin1Char('\\'), QLatin1Char('/')))
                            .fileName();
    return log.isEmpty() ? QString() : comBarraMDFe(DiretorioLog()) + log;
}

// Turns a query's answer into the recipient file. A receipt number leads to its index, then to the
// batch log, then to the key inside it; a key is used directly. Without an index the method
// returns quietly with Xml empty, which is also what happens when the query is repeated after the
// file was generated.
void TfdMDFe::GerarXMLDestinatarioMDFe(const QString &aNumDoc, TTipoOperacaoMDFe aTipo, const QString &Retorno, QString &Xml)
{
    Xml.clear();
    progresso(cv::text::format(u"GerarXMLDestinatarioMDFe: aNumDoc = %s / aTipo = %s", {aNumDoc, NomeDaOperacaoMDFe(aTipo)}));
    if (aTipo != TTipoOperacaoMDFe::toConsultaRecibo && aTipo != TTipoOperacaoMDFe::toConsulta)
        throw EfdMDFeTipoOperacaoXMLDestinatarioException(
            QStringLiteral("Não é possível gerar o XML destinatário com a operação informada: ") + NomeDaOperacaoMDFe(aTipo));
    Utilitarios &u = ObterUtilitarios();
    // Index files are named by digits only; any other name has none.
    if (!u.IsNumeric(aNumDoc) || !QFileInfo(arquivoDoIndice(aNumDoc)).isFile())
        return;
    const QString logEnvio = LogDeEnvioDoIndice(aNumDoc);
    QString chave = aNumDoc;
    if (aTipo == TTipoOperacaoMDFe::toConsultaRecibo) {
        // The last 44 characters of the Id are the key, so "MDFe" plus 44 digits loses its four
        // letters.
        chave = IdDoDocumento(u.ReadText(logEnvio), false).right(44);
    }
    const QString destino = arquivoDoIndice(chave + QStringLiteral("-mdfe.xml"));
    progresso(QStringLiteral("GerarXMLDestinatarioMDFe: Iniciando geração com a chave: ") + chave);
    Xml = MontarXmlDestinatario(chave, logEnvio, Retorno, destino);
    if (!Xml.isEmpty()) {
        progresso(QStringLiteral("GerarXMLDestinatarioMDFe: XML destinatário gerado"));
        // MontarXmlDestinatario() has already removed the index named by the key. The one named by
        // the receipt is known only here, and it goes only after the XML was produced, so a failed
        // attempt can be repeated.
        if (aTipo == TTipoOperacaoMDFe::toConsultaRecibo)
            QFile::remove(arquivoDoIndice(aNumDoc));
    }
}

// Joins the sent document and the authority's protocol in one XML. Both log parameters go through
// ReadText(), which accepts a path or the content itself: the callers above pass the path of the
// send log and the text of the answer.
QString TfdMDFe::MontarXmlDestinatario(const QString &chave, const QString &logEnvio, const QString &logRetorno,
                                       const QString &arquivoDestino)
{
    Utilitarios &u = ObterUtilitarios();
    const QString envio = u.ReadText(logEnvio);
    const QString retorno = u.ReadText(logRetorno);
    if (chave.size() != 44)
        throw EfdMDFeCheckParamsException::CreateFmt(QStringLiteral("Chave da MDFe deve ter exatamente 44 dígitos: %s"), {chave});
    if (!u.IsNumeric(chave))
        throw EfdMDFeCheckParamsException::CreateFmt(QStringLiteral("Chave da MDFe deve ter somente números: %s"), {chave});
    if (envio.trimmed().isEmpty())
        throw EfdMDFeCheckParamsException(QStringLiteral("Favor informar o conteúdo/caminho do log de envio"));
    if (retorno.trimmed().isEmpty())
        throw EfdMDFeCheckParamsException(QStringLiteral("Favor informar o conteúdo/caminho do log de consulta"));
    // The digest in the sent signature must equal the one the authority reports as processed. This
    // prevents a protocol from being attached to a different version of the document with the same
    // key.
    if (!u.CompareDigests(envio, retorno))
        throw EfdMDFeCheckParamsException::CreateFmt(
            QStringLiteral("O digVal encontrado no Xml de Envio %s difere do digVal de processamento %s "),
            {u.TagValue(QStringLiteral("DigestValue"), envio), u.TagValue(QStringLiteral("digVal"), retorno)});

    // Picks the first direct child of the root whose text contains the key. In the sent batch this
    // passes over idLote and takes the MDF-e; in the answer it takes the element that carries the
    // protocol.
    auto primeiroComChave = [&](const QString &xml) {
        for (const QString &filho : ElementosFilhosDaRaiz(xml))
            if (filho.contains(chave, Qt::CaseInsensitive))
                return filho;
        return QString();
    };
    const QString documento = primeiroComChave(envio);
    if (documento.isEmpty())
        throw EfdMDFeGerarXMLDestinatarioException(QStringLiteral("Erro ao manipular o log de envio. Favor verificar o seu conteúdo."));
    QString protocolo = primeiroComChave(retorno);
    if (protocolo.isEmpty())
        throw EfdMDFeGerarXMLDestinatarioException(
            QStringLiteral("Erro ao manipular o log de consulta. Favor verificar o seu conteúdo."));
    const QString declaracao = QStringLiteral(" xmlns=\"%1\"").arg(kNamespaceMDFe);
    // Takes out the first declaration of the MDF-e default namespace, so the protocol enters the
    // template without it.
    if (const qsizetype at = protocolo.indexOf(declaracao); at >= 0)
        protocolo.remove(at, declaracao.size());

    const QString xml = cv::text::format(LerTemplate(QStringLiteral("envioxml_dest.xml")), {kVersaoMDFe, documento, protocolo});
    if (!xml.isEmpty()) {
        // An empty destination means the caller wants only the text: no file is saved and
        // OnXmlDestinatario is not called.
        if (!arquivoDestino.isEmpty()) {
            TfdStringList linhas;
            linhas.SetText(xml);
            QDir().mkpath(QFileInfo(arquivoDestino).absolutePath());
            try {
                linhas.SaveToFile(arquivoDestino);
            } catch (const std::runtime_error &e) {
                throw EfdMDFeGerarXMLDestinatarioException(QString::fromUtf8(e.what()));
            }
            // Called after the file is saved, so the handler can open it, and before the index is
            // removed, so an exception thrown by the handler leaves the index for another attempt.
            if (OnXmlDestinatario)
                OnXmlDestinatario(arquivoDestino, xml, TTipoXMLDestinatario::tpEnvio);
        }
        QFile::remove(arquivoDoIndice(chave));
    }
    return xml;
}

// ---- the DAMDFE -----------------------------------------------------------------------

namespace {

// Adds the report's and the data set's exception types to those mensagemMDFe() knows, which serves
// as the fallback.
QString mensagemDoDamdfe(const std::exception &e)
{
    if (const auto *x = dynamic_cast<const EfdException *>(&e))
        return x->message();
    if (const auto *d = dynamic_cast<const cv::data::DataSetError *>(&e))
        return d->message();
    return mensagemMDFe(e);
}

}  // namespace

TfdMDFeDamdfe &TfdMDFe::Damdfe()
{
    // The DAMDFE object receives pointers to the signer and the utilities owned here. Both are
    // created once and never replaced, so the pointers stay good between calls.
    if (!m_damdfe)
        m_damdfe = std::make_unique<TfdMDFeDamdfe>(&ObterAssinador(), &ObterUtilitarios());
    return *m_damdfe;
}

// Sets, replaces or removes one "name=value" entry, ignoring case in the name. An empty value
// removes the entry, or adds nothing when there is none.
void TfdMDFe::definirParametroDamdfe(const QString &nome, const QString &valor)
{
    // The "=" is part of the comparison, so a name that begins another one does not match it:
    // "Modelo" does not touch "ModeloRetrato=...".
    const QString prefixo = nome + QLatin1Char('=');
    for (qsizetype i = 0; i < m_parametrosDamdfe.size(); ++i) {
        if (!m_parametrosDamdfe[i].startsWith(prefixo, Qt::CaseInsensitive))
            continue;
        if (valor.isEmpty())
            m_parametrosDamdfe.removeAt(i);
        else
            m_parametrosDamdfe[i] = prefixo + valor;
        return;
    }
    if (!valor.isEmpty())
        m_parametrosDamdfe << prefixo + valor;
}

void TfdMDFe::MontarParametrosDamdfe()
{
    const TDAMDFESettings &s = m_damdfeSettings;
    // Starts from an empty list on every print or preview, so an ArquivoRtm or Impressora set for
    // the previous one does not carry over.
    m_parametrosDamdfe.clear();
    m_parametrosDamdfe << QStringLiteral("MappingFile=") + comBarraMDFe(comBarraMDFe(DiretorioEsquemas()) + kVersaoMDFe)
                              + QStringLiteral("Mapping.txt")
                       << QStringLiteral("ModeloRetrato=") + TfdMDFeUtils::ResolverCaminho(s.ModeloRetrato)
                       << QStringLiteral("ModeloPaisagem=") + TfdMDFeUtils::ResolverCaminho(s.ModeloPaisagem)
                       << QStringLiteral("VersaoManual=") + kVersaoMDFe
                       << QStringLiteral("QtdeCopias=") + QString::number(s.QtdeCopias)
                       << QStringLiteral("FraseContingencia=") + s.FraseContingencia
                       << QStringLiteral("ModeloImpressao=") + OrientacaoParaTexto(s.Orientacao())
                       << QStringLiteral("LogotipoEmitente=") + TfdMDFeUtils::ResolverCaminho(s.LogotipoEmitente)
                       << QStringLiteral("LineDelimiter=") + s.LineDelimiter;
}

// Parameters and XML must both be handed over before Imprimir(). Every failure inside the try,
// including the creation of the DAMDFE object, comes out as EfdMDFeReportException; an empty XML
// is refused before it as a parameter error.
void TfdMDFe::ImprimirMDFe(const QString &aXMLDestinatario, const QString &Modelo, const QString &Impressora)
{
    if (aXMLDestinatario.isEmpty())
        throw EfdMDFeCheckParamsException(QStringLiteral("O parâmetro aXMLDestinatario não pode ser vazio"));
    try {
        progresso(QStringLiteral("ImprimirMDFe: Carregando as configurações"));
        MontarParametrosDamdfe();
        if (!Modelo.isEmpty()) {
            progresso(cv::text::format(u"ImprimirMDFe: Imprimindo usando modelo %s", {Modelo}));
            definirParametroDamdfe(QStringLiteral("ArquivoRtm"), Modelo);
        }
        // Called even when Impressora is empty: in that case no printer entry is sent.
        definirParametroDamdfe(QStringLiteral("Impressora"), Impressora);
        TfdMDFeDamdfe &damdfe = Damdfe();
        damdfe.DefinirParametros(m_parametrosDamdfe.join(QStringLiteral("\r\n")));
        damdfe.DefinirXml(aXMLDestinatario);
        progresso(QStringLiteral("ImprimirMDFe: Iniciando impressão do MDFe"));
        damdfe.Imprimir();
    } catch (const std::exception &e) {
        throw EfdMDFeReportException(mensagemDoDamdfe(e));
    }
    progresso(QStringLiteral("ImprimirMDFe: Impressão do MDFe finalizada"));
}

// Follows the steps of ImprimirMDFe() but ends in Visualizar() and sends no printer entry.
void TfdMDFe::VisualizarMDFe(const QString &aXML, const QString &Modelo)
{
    if (aXML.isEmpty())
        throw EfdMDFeCheckParamsException(QStringLiteral("Favor preencher o campo aXML"));
    try {
        progresso(QStringLiteral("VisualizarMDFe: Carregando as configurações"));
        MontarParametrosDamdfe();
        if (!Modelo.isEmpty()) {
            progresso(cv::text::format(u"VisualizarMDFe: Visualizando arquivo %s", {Modelo}));
            // Added only when the caller names a model; otherwise the report gets just the
            // portrait and landscape models from the settings.
            definirParametroDamdfe(QStringLiteral("ArquivoRtm"), Modelo);
        }
        TfdMDFeDamdfe &damdfe = Damdfe();
        damdfe.DefinirParametros(m_parametrosDamdfe.join(QStringLiteral("\r\n")));
        damdfe.DefinirXml(aXML);
        progresso(QStringLiteral("VisualizarMDFe: Iniciando visualização do MDFe"));
        damdfe.Visualizar();
    } catch (const std::exception &e) {
        throw EfdMDFeReportException(mensagemDoDamdfe(e));
    }
    progresso(QStringLiteral("VisualizarMDFe: Visualização do MDFe finalizada"));
}

}  // namespace cv::fiscal::mdfe
