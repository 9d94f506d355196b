/*
 * Drives the CT-e component from request to stored reply: it fills an XML template, validates the
 * result, wraps it in a SOAP envelope, posts it through the shared signer and logs both ends.
 * Signing works on batches, first in one parsed tree and otherwise by cutting and replacing text,
 * because the bytes that were signed must reach the authority unchanged. Sending leaves index
 * files named by key and by receipt, and the receipt query needs the receipt's one to build the
 * recipient's XML. Events go to a separate object that receives this component's settings before
 * each call, and the DACTE printout gets its settings as name and value lines.
 */
#include "fiscaldocs/cte_mdfe/CTe.h"

#include "fiscaldocs/cte_mdfe/CTeDacte.h"
#include "fiscaldocs/cte_mdfe/CTeEventos.h"
#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"
#include "fiscaldocs/cte_mdfe/XmlDestinatario.h"
#include "platform/os/IniFile.h"
#include "platform/text/NumberFormat.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <optional>

namespace cv::fiscal {

namespace {

// What "//@Id" finds: the first Id attribute of no namespace, in document order (an element's
// attributes before its children), walked on the tree instead of through the XPath engine.
QString ctePrimeiroId(const cv::xml::Document &documento)
{
    xmlNodePtr no = documento.raw() ? xmlDocGetRootElement(documento.raw()) : nullptr;
    // The walk keeps no stack: it goes down to the first child, else on to the next sibling, else
    // up to the nearest ancestor that has one. It ends when the climb reaches the root without
    // finding a sibling.
    while (no) {
        if (no->type == XML_ELEMENT_NODE)
            for (xmlAttrPtr a = no->properties; a; a = a->next)
                if (!a->ns && xmlStrEqual(a->name, reinterpret_cast<const xmlChar *>("Id"))) {
                    // libxml2 hands out an allocated copy of the value, so it is freed once the
                    // QString has its own. An Id that is present but empty ends the search too and
                    // reads to the caller like no Id at all.
                    xmlChar *valor = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
                    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(valor));
                    xmlFree(valor);
                    return texto;
                }
        // Only elements are entered. The children of an entity reference belong to the entity's
        // declaration, and going into them would lead the climb below out of this tree.
        if (no->type == XML_ELEMENT_NODE && no->children) {
            no = no->children;
            continue;
        }
        while (no && !no->next)
            no = no->parent && no->parent->type != XML_DOCUMENT_NODE ? no->parent : nullptr;
        if (no)
            no = no->next;
    }
    // Empty for a missing document, an empty one or one without an Id; AssinarXml turns that into
    // its own error.
    return {};
}

const QString kNamespaceCTe = QStringLiteral("http://www.portalfiscal.inf.br/cte");
// Holds the place of a CT-e in the batch text while the CT-e is being signed. The quick roads are
// refused when the batch or a signed CT-e already contains it, since a replacement would then hit
// the wrong spot.
const QString kMarcaDoCTe = QStringLiteral("#CTE-ASSINADO#");

// An existing file or folder whose name differs only in the case of its letters: the
// installation's names were written for a file system that ignores it.
QString cteCaminhoSemCaixa(const QString &caminho)
{
    // A path that exists is returned exactly as given, so the folder listings below are paid for
    // only by names that were not found.
    if (caminho.isEmpty() || QFileInfo::exists(caminho))
        return caminho;
    // Cleaning removes doubled separators and dot parts, so that each piece of the split is one
    // name to look for in one folder.
    const QString limpo = QDir::cleanPath(QDir::fromNativeSeparators(caminho));
    QStringList partes = limpo.split(QLatin1Char('/'));
    QString base;
    int i = 0;
    // The longest leading part that exists as written.
    for (int n = int(partes.size()); n > 0; --n) {
        // Example: for "/opt/App/a.ini" where the disk has "/opt/app/A.INI", the four parts are
        // tried from the longest down. "/opt" is the first to exist, so base is "/opt" and i is 2.
        // The loop below then turns "App" into "app" and "a.ini" into "A.INI". The empty first
        // part of an absolute path is never tried alone.
        const QString tentativa = partes.mid(0, n).join(QLatin1Char('/'));
        if (!tentativa.isEmpty() && QFileInfo::exists(tentativa)) {
            base = tentativa;
            i = n;
            break;
        }
    }
    if (base.isEmpty())
        return caminho;
    for (; i < partes.size(); ++i) {
        // Hidden entries are listed as well, so names that begin with a dot can match. When two
        // entries differ only in case, the first of the listing wins.
        const QStringList nomes = QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QString achado;
        for (const QString &n : nomes)
            if (n.compare(partes.at(i), Qt::CaseInsensitive) == 0) {
                achado = n;
                break;
            }
        // One part without a match gives back the path as it was received, so the caller's own
        // existence test fails on the name it asked for and its message can quote that name.
        if (achado.isEmpty())
            return caminho;
        base += QLatin1Char('/') + achado;
    }
    QString r = QDir::toNativeSeparators(base);
    // Cleaning dropped the closing separator; a folder that came with one gets it back, so a file
    // name can still be appended to the result.
    if (caminho.endsWith(QLatin1Char('/')) || caminho.endsWith(QLatin1Char('\\')))
        IncluirBarraFinal(r);
    return r;
}

// What the signing template assinar_ct.xml holds when the installation keeps the system's own:
// the CT-e is signed as this element around its infCte.
const QString kAberturaDoCTe = QStringLiteral("<CTe xmlns=\"") + kNamespaceCTe + QStringLiteral("\">");
const QString kFechamentoDoCTe = QStringLiteral("</CTe>");

// Text the signing steps would take out (">\s+<" of PrepareForSigning): white space alone, or
// characters beyond ASCII that could be white space too.
bool cteTextoEmBranco(const xmlChar *c)
{
    // Bytes from 0x80 up do not end the loop, so the answer leans towards "blank": " \n" and a
    // lone "é" both give true, " a" gives false, and null or empty text gives true. A wrong true
    // only costs speed, since the batch then takes the text road.
    for (; c && *c; ++c)
        if (*c < 0x80 && *c != ' ' && *c != '\t' && *c != '\n' && *c != '\r' && *c != '\v' && *c != '\f')
            return false;
    return true;
}

bool cteDeclaraSoONamespaceDoCTe(xmlNsPtr ns)
{
    // Besides no namespace at all, one single declaration passes: without prefix and with the CT-e
    // address. The next pointer reaches the other declarations of the same element, so a second
    // one there is refused.
    return !ns || (!ns->next && !ns->prefix && ns->href && QString::fromUtf8(reinterpret_cast<const char *>(ns->href)) == kNamespaceCTe);
}

// Whether each infCte of the batch reads in the batch's tree as it would alone in the signing
// template: no comment, CDATA or instruction anywhere; around the CT-e no namespace but the
// CT-e's default and no xml: attribute (both reach its canonical form); inside it no text the
// signing steps would drop; every Id of the batch once.
bool cteArvoreFiel(xmlNodePtr n, bool dentro, QList<xmlNodePtr> &infCtes, QSet<QByteArray> &ids)
{
    // Siblings are handled by the loop and children by recursion. The flag dentro turns true for
    // what lies below an infCte and stays true down to the leaves.
    for (; n; n = n->next) {
        if (n->type == XML_TEXT_NODE) {
            if (dentro && cteTextoEmBranco(n->content))
                return false;
            continue;
        }
        if (n->type != XML_ELEMENT_NODE)
            return false;
        // An infCte nested in another counts as ordinary content. The outer one is exempt from the
        // namespace tests, because its own declarations and attributes travel with it whichever
        // way it is signed.
        const bool infCte = !dentro && xmlStrEqual(n->name, reinterpret_cast<const xmlChar *>("infCte"));
        if (!dentro && !infCte && !cteDeclaraSoONamespaceDoCTe(n->nsDef))
            return false;
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
            if (a->ns && !dentro && !infCte)
                return false;
            if (xmlStrEqual(a->name, reinterpret_cast<const xmlChar *>("Id"))) {
                // An empty attribute can come back as null and is stored as an empty name, so two
                // empty Ids in a batch count as a repetition like any other. The comparison looks
                // at the attribute's local name, whatever its namespace.
                xmlChar *valor = xmlNodeListGetString(n->doc, a->children, 1);
                const QByteArray id(valor ? reinterpret_cast<const char *>(valor) : "");
                xmlFree(valor);
                if (ids.contains(id))
                    return false;
                ids.insert(id);
            }
        }
        // Collected in document order, which is what lets assinarLoteNaArvore pair the list by
        // index with the CT-es cut from the text.
        if (infCte)
            infCtes << n;
        if (!cteArvoreFiel(n->children, dentro || infCte, infCtes, ids))
            return false;
    }
    return true;
}

// The signed CT-e as the document serialiser writes its root.
QString cteMarcacaoAssinada(const cv::xml::Document &cte)
{
    xmlBufferPtr buf = xmlBufferCreate();
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, "UTF-8", 0);
    // Saving the root node instead of the document leaves the XML declaration out, and option 0
    // adds no indentation, which would change signed content.
    xmlSaveTree(save, xmlDocGetRootElement(cte.raw()));
    // Closing the context flushes what it still holds into the buffer, so it must come before the
    // buffer is read. The text is copied before the buffer is freed.
    xmlSaveClose(save);
    const QString texto = QString::fromUtf8(reinterpret_cast<const char *>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return texto;
}

// The conversion serves as the test: a text that TrocarAcentos would change has something to
// refuse.
bool cteContemAcentos(const QString &texto) { return texto != TrocarAcentos(texto); }

// A value typed by the user, as element text of a request.
QString cteTextoXml(const QString &valor) { return valor.toHtmlEscaped(); }

// The signer writes its own declaration; a signed document travels inside other documents.
QString cteSemDeclaracao(QString xml)
{
    // Anchored at the start, so only a leading declaration goes, with the white space around it; a
    // text without one comes back as it was. The expression is static because it is needed for
    // each signed document and each envelope.
    static const QRegularExpression declaracao(QStringLiteral(R"(^\s*<\?xml[^>]*\?>\s*)"));
    return xml.remove(declaracao);
}

// The component's own exception types give their QString message directly; for other types what()
// is read as UTF-8, so accents survive in the Portuguese texts.
QString cteMensagem(const std::exception &e)
{
    if (const auto *c = dynamic_cast<const EfdCTeBaseException *>(&e))
        return c->message();
    if (const auto *a = dynamic_cast<const AssinadorError *>(&e))
        return a->message();
    if (const auto *x = dynamic_cast<const EfdException *>(&e))
        return x->message();
    return QString::fromUtf8(e.what());
}

// Runs `f`; any failure reaches the caller as EfdCTeException with its message.
template <typename F>
void cteComoEfdCTeException(const QString &diretorioLogErro, F &&f)
{
    try {
        f();
    } catch (const EfdCTeBaseException &e) {
        // The test is on the class name and not on the type, so a more specific exception is
        // replaced by a plain EfdCTeException with the same text. Checks whose exact class must
        // reach the caller therefore stand outside this wrapper, as in EnviarCTe and
        // InutilizarCTe. The bare throw keeps the original object.
        if (qstrcmp(e.className(), "EfdCTeException") == 0)
            throw;
        throw EfdCTeException(e.message(), diretorioLogErro);
    } catch (const std::exception &e) {
        throw EfdCTeException(cteMensagem(e), diretorioLogErro);
    }
}

}  // namespace

// ---- TDacteSettings ---------------------------------------------------------------------

TDacteSettings::TDacteSettings(TfdCTe *dono) : m_dono(dono) {}

TDacteSettings::~TDacteSettings() = default;

QString TDacteSettings::LocalizarArquivo(const QString &descricao, const QString &arquivo)
{
    // An empty name is a valid answer and not an error: dacte puts the default template in its
    // place, and a missing logo is simply not printed.
    if (arquivo.isEmpty() || QFileInfo::exists(arquivo))
        return arquivo;
    Utilitarios utilitarios;
    try {
        // The installation's own names ("C:\Carrovelox 3.0\Templates\...") are its files here.
        const QString naInstalacao = cteCaminhoSemCaixa(utilitarios.NormalizePath(arquivo));
        if (QFileInfo(naInstalacao).isFile())
            return naInstalacao;
    } catch (const UtilitariosError &) {
        // a name outside the installation is looked up in the version's folder below
    }
    try {
        // The last place tried is the template folder of the current version. With version "1.04"
        // and the name "Retrato.rtm" this is "1.04\Dacte\Retrato.rtm" below DiretorioTemplates,
        // looked up without regard to case.
        QString pasta = m_dono->DiretorioTemplates();
        IncluirBarraFinal(pasta);
        pasta = utilitarios.NormalizePath(pasta + m_versao + QStringLiteral("\\Dacte\\"));
        const QString candidato = cteCaminhoSemCaixa(utilitarios.NormalizePath(pasta + arquivo));
        if (QFileInfo(candidato).isFile())
            return candidato;
    } catch (const UtilitariosError &) {
        // A name that leaves the installation is no template of it.
    }
    // For a template this ends the print operation; for the logo, logotipoDoDacte catches it and
    // goes on without one.
    throw EfdCTeException(QStringLiteral(u"Arquivo de %1 não encontrado: \"%2\"").arg(descricao, arquivo), DiretorioLogErro);
}

// ---- TfdCTe: construction and properties ------------------------------------------------

TfdCTe::TfdCTe()
{
    InstalarRenderizadorDePaginas();
    // The version is assigned directly and the DACTE settings, created last, get its text by hand.
    // The two must agree: VersaoDoXml ties "1.04" to this same value.
    m_versaoManual = TVersaoManualCTe::vm104;
    SetConexaoSegura(false);
    SetMappingFileName(QStringLiteral("MappingCTe.txt"));
    m_dacteSettings = std::make_unique<TDacteSettings>(this);
    m_dacteSettings->SetVersao(QStringLiteral("1.04"));
}

TfdCTe::~TfdCTe() = default;

void TfdCTe::PreencherLocalList()
{
    TfdCustomCTe::PreencherLocalList();
}

// One text serves as the version inside the requests and as the name of the version's folder of
// schemas and templates, so both change together.
QString TfdCTe::textoDaVersao() const { return TfdCTEUtils::VersaoManualParaTexto(m_versaoManual); }

void TfdCTe::SetVersaoManual(TVersaoManualCTe versao)
{
    // Only helpers that already exist are told. An events object created later receives the
    // version from CopiarConfiguracaoEventos, and each print passes the version again.
    m_versaoManual = versao;
    if (m_dacteSettings)
        m_dacteSettings->SetVersao(textoDaVersao());
    if (m_eventos)
        m_eventos->SetVersaoManualCTe(versao);
}

void TfdCTe::SetDacteSettings(std::unique_ptr<TDacteSettings> settings)
{
    // Ownership passes to the component and the former settings are destroyed, so references to
    // them end here. LocalizarArquivo asks the owner given at construction for the template
    // folder, so the new settings should have been made for this component. Their version is
    // overwritten with the current one.
    m_dacteSettings = std::move(settings);
    if (m_dacteSettings)
        m_dacteSettings->SetVersao(textoDaVersao());
}

void TfdCTe::SetModoOperacao(TModoOperacao modo)
{
    m_modoOperacao = modo;
    // Keeps what stands before the known base name and drops the rest, so a suffix from an earlier
    // mode does not pile up. Example: "C:\X\cteServidoresHomSVC.ini" gives "C:\X\", and moEPEC
    // then makes "C:\X\cteServidoresHomEPEC.ini". If the base name does not occur, the folder is
    // empty and the result is a bare file name.
    const auto pasta = [](const QString &valor, const QString &base) {
        const qsizetype at = valor.indexOf(base);
        return at < 0 ? QString() : valor.left(at);
    };
    const QString hom = pasta(ArquivoServidoresHom(), QStringLiteral("cteServidoresHom"));
    const QString prod = pasta(ArquivoServidoresProd(), QStringLiteral("cteServidoresProd"));
    QString sufixo;
    if (modo == TModoOperacao::moSVC)
        sufixo = QStringLiteral("SVC");
    else if (modo == TModoOperacao::moEPEC)
        sufixo = QStringLiteral("EPEC");
    SetArquivoServidoresHom(hom + QStringLiteral("cteServidoresHom") + sufixo + QStringLiteral(".ini"));
    SetArquivoServidoresProd(prod + QStringLiteral("cteServidoresProd") + sufixo + QStringLiteral(".ini"));
}

void TfdCTe::SetDiretorioXmlTomadorServico(const QString &pasta)
{
    if (pasta == m_diretorioXmlTomadorServico)
        return;
    // What is stored is the resolved path, so the comparison above skips the work only when the
    // caller passes the value in that form. An empty result makes no folder, and
    // pastaXmlTomadorServico then falls back to the application's folder.
    const QString resolvida = TfdCTEUtils::ResolverCaminho(pasta);
    // One level, as asked: a missing parent is not made and the value is kept anyway.
    if (!resolvida.isEmpty() && !QFileInfo(resolvida).isDir())
        QDir().mkdir(resolvida);
    m_diretorioXmlTomadorServico = resolvida;
    if (m_eventos)
        m_eventos->SetDiretorioXmlTomadorServico(resolvida);
}

void TfdCTe::SetGravarLogs(bool gravar)
{
    // Both objects have to agree on this flag, because CancelarCTe reads back the logs that the
    // events object wrote.
    TfdCustomCTe::SetGravarLogs(gravar);
    if (m_eventos)
        m_eventos->SetGravarLogs(gravar);
}

TfdCTeEventos &TfdCTe::Eventos()
{
    // Made on first use. The setters above test the pointer instead of calling this, so changing a
    // setting does not create the object. A new one has its own defaults until
    // CopiarConfiguracaoEventos runs.
    if (!m_eventos)
        m_eventos = std::make_unique<TfdCTeEventos>();
    return *m_eventos;
}

QString TfdCTe::NamespaceCTe() const { return kNamespaceCTe; }

QString TfdCTe::DiretorioEsquemasVersao()
{
    // The result ends with a separator because callers append a file name directly. The first
    // separator sets the version folder apart from the schema folder.
    QString pasta = UtilityServer().NormalizePath(DiretorioEsquemas());
    IncluirBarraFinal(pasta);
    pasta += textoDaVersao();
    IncluirBarraFinal(pasta);
    return pasta;
}

TVersaoManualCTe TfdCTe::VersaoDoXml(const QString &Xml)
{
    QString versao;
    // The selection returns the attribute with its name and quotes, which is why the tests below
    // look for the whole text versao="1.04" and not for the bare number.
    UtilityServer().SelectNode(Xml, QStringLiteral("//*[local-name()=\"infCte\"]/@versao"), QString(), 0, versao);
    if (versao.contains(QLatin1String("versao=\"1.04\"")))
        return TVersaoManualCTe::vm104;
    if (versao.contains(QLatin1String("versao=\"2.00\"")))
        return TVersaoManualCTe::vm200;
    // The fallback for everything else: an unknown version, a missing attribute or a text without
    // infCte.
    return TVersaoManualCTe::vm103;
}

// ---- shared steps -------------------------------------------------------------------------

void TfdCTe::checarCertificado()
{
    // Gives certificate trouble a class of its own. The caller sees that class where this runs
    // outside the wrapper, as in ConsultarCTe; inside it, as in StatusDoServico, it arrives as
    // EfdCTeException.
    try {
        Signer().CheckCertificate();
    } catch (const AssinadorError &e) {
        throw EfdCTeChecaCertificadoException(e.message(), DiretorioLogErro());
    }
}

QString TfdCTe::modelo(const QString &nome)
{
    try {
        // The path depends on version, state and name, and the template is loaded again on each
        // call, so a change of version or state takes effect with the next request.
        return CarregarTemplate(CaminhoDoTemplate(textoDaVersao(), UF(), nome));
    } catch (const EfdCTeBaseException &e) {
        throw EfdCTeException(e.message(), DiretorioLogErro());
    }
}

QString TfdCTe::envelope(const QString &xml, const QString &modeloSoap)
{
    // A batch written with its own declaration ("encoding" included) goes inside the body
    // without it, or the envelope would not be XML.
    return TfdCteXmlUtils::MontarEnvelopeSoap(cteSemDeclaracao(xml), modelo(modeloSoap), CodigoUFLocal(), m_versaoManual);
}

QString TfdCTe::enviar(const QString &chaveServidor, const QString &servico, const QString &operacao,
                       const QString &resultado, const QString &envelopeSoap)
{
    os::IniFile &servidores = ServersIni();
    // The section is the state and the key is the service. The key is passed apart from the
    // service name because the two can differ in case, as with "CteStatusServico" in
    // StatusDoServico.
    const QString url = servidores.readString(UF(), chaveServidor);
    if (url.isEmpty())
        throw EfdCTeAddressException(
            QStringLiteral(u"Servidor para %1 não definido no arquivo: %2").arg(servico, servidores.path()), DiretorioLogErro());
    // The web service's own name: "CteRecepcao" for the list's "CTeRecepcao" and so on.
    const QString wsdl = kNamespaceCTe + QStringLiteral("/wsdl/Cte") + servico.mid(3);
    // The SOAP action is the service's namespace, a slash and the operation: for servico
    // "CTeRecepcao" it ends in "wsdl/CteRecepcao/cteRecepcaoLote". The same namespace is given for
    // finding the result element, whose content is what the caller gets.
    try {
        const QString resposta =
            Signer().SendSoap(url, envelopeSoap, wsdl + QLatin1Char('/') + operacao, resultado, wsdl);
        return m_xmlUtils.ExtrairCorpoSoap(resposta);
    } catch (const AssinadorError &e) {
        throw EfdCTeException(e.message(), DiretorioLogErro());
    }
}

bool TfdCTe::temAssinatura(const QString &xml, bool estrito)
{
    // No Signature element can be where its name is not written: nothing to parse for that.
    if (!estrito && !xml.contains(QLatin1String("Signature")))
        return false;
    QString assinatura;
    try {
        // Matched by local name, so the prefix does not matter, and one signature anywhere in the
        // text is enough for true. The strict form, used before sending, reports XML that cannot
        // be read; the lenient one, used before signing, treats it as unsigned and lets the
        // signing steps report it.
        UtilityServer().SelectNode(xml, QStringLiteral("(//*[local-name()='Signature'])[1]"), QString(), -1, assinatura);
    } catch (const std::exception &) {
        if (estrito)
            throw EfdCTeXMLInvalidoException(QStringLiteral(u"XML inválido"), DiretorioLogErro());
        return false;
    }
    return !assinatura.trimmed().isEmpty();
}

void TfdCTe::ValidarXmlDoComando(const QString &Xml, const QString &Comando)
{
    // A document that names its own schema is checked through the folder route and needs no
    // mapping; the command's name is not used then.
    if (Xml.contains(QLatin1String("schemaLocation"))) {
        ValidarXmlPorPasta(Xml);
        return;
    }
    const QString pasta = DiretorioEsquemasVersao();
    const QString mapeamento = cteCaminhoSemCaixa(pasta + MappingFileName());
    if (!QFileInfo(mapeamento).isFile())
        throw EfdCTeFileNotFoundException(
            QStringLiteral(u"Arquivo %1 utilizado na validação de esquema, não foi encontrado").arg(pasta + MappingFileName()));
    // The mapping file is an INI whose section ValidarXML gives the schema file for each command,
    // such as STATUS, ENVIO or INUTILIZACAO. A command without an entry is an error, so a document
    // is not let through unchecked for want of a mapping.
    const QString esquema = os::IniFile(mapeamento).readString(QStringLiteral("ValidarXML"), Comando).trimmed();
    if (esquema.isEmpty())
        throw EfdCTeCheckParams(QStringLiteral(u"Não foi encontrado mapeamento de esquema XML para o comando %1").arg(Comando));
    // The file name only: the mapping never points outside the version's schema folder.
    const QString arquivo = QFileInfo(QString(esquema).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    ValidarXml(Xml, NamespaceCTe(), cteCaminhoSemCaixa(pasta + arquivo));
}

QString TfdCTe::pastaXmlTomadorServico()
{
    // The separator added below is part of the contract: callers append a key or a receipt number
    // directly.
    QString pasta = m_diretorioXmlTomadorServico.isEmpty() ? DiretorioDaAplicacao()
                                                           : TfdCTEUtils::ResolverCaminho(m_diretorioXmlTomadorServico);
    IncluirBarraFinal(pasta);
    return pasta;
}

void TfdCTe::gravarIndice(const QString &nome, const QString &logEnvio)
{
    // Digits only: the number names a file in the folder.
    if (!TfdCTEUtils::ApenasNumeros(nome))
        throw EfdCTeCheckParams(QStringLiteral(u"A Chave deve ser composta apenas por Números"));
    // The whole path is made here if needed, unlike in SetDiretorioXmlTomadorServico, which makes
    // one level at most.
    const QString pasta = pastaXmlTomadorServico();
    QDir().mkpath(pasta);
    TfdStringList linhas;
    // The file's name is the key or the receipt number, and its one line tells which sending log
    // holds that CT-e.
    linhas << QStringLiteral("env-lot=") + logEnvio;
    linhas.SaveToFile(pasta + nome);
}

// ---- status, keys, states ---------------------------------------------------------------

void TfdCTe::StatusDoServico(QString &Retorno)
{
    cteComoEfdCTeException(DiretorioLogErro(), [&] {
        checarCertificado();
        const QString pedido = TfdCteXmlUtils::LimparXmlAssinado(
            UtilityServer().NormalizeXml(cv::text::format(modelo(QStringLiteral("status.xml")), {textoDaVersao(), TipoAmbiente()}), 0));
        // An invalid request throws here, before anything is logged or sent.
        ValidarXmlDoComando(pedido, QStringLiteral("STATUS"));
        // Built before the log is written, so a missing SOAP template does not leave the log of a
        // request that was not sent.
        const QString soap = envelope(pedido, QStringLiteral("status_soap.xml"));
        SalvarLog(pedido, QStringLiteral("ped-sta"), QString(), QString());
        Retorno = enviar(QStringLiteral("CteStatusServico"), QStringLiteral("CTeStatusServico"), QStringLiteral("cteStatusServicoCT"),
                         QStringLiteral("cteStatusServicoCTResult"), soap);
        SalvarLog(Retorno, QStringLiteral("sta"), QString(), QString());
    });
}

int TfdCTe::GerarChaveCTe(const QString &CodigoUF, const QString &DataEmissao, const QString &CNPJ, const QString &Modelo,
                          const QString &Serie, const QString &Numero, const QString &CodigoNumerico,
                          const QString &TipoEmissao, QString &Chave)
{
    cteComoEfdCTeException(DiretorioLogErro(), [&] {
        // ChaveDeAcesso takes the emission type before the numeric code, the reverse of this
        // method's own parameters. All of them are strings, so the compiler would not notice a
        // swap.
        Chave = TfdCTEUtils::ChaveDeAcesso(CodigoUF, DataEmissao, CNPJ, Modelo, Serie, Numero, TipoEmissao, CodigoNumerico);
    });
    // The return value carries no information: the key comes back in Chave and a failure comes as
    // an exception.
    return 0;
}

int TfdCTe::CodigoUF(const QString &uf)
{
    QString codigo;
    cteComoEfdCTeException(DiretorioLogErro(), [&] {
        // Entries have the form "SP=35". The state is compared with its exact case, and the last
        // matching entry wins because the loop does not stop at the first.
        for (const QString &par : LocalList())
            if (par.section(QLatin1Char('='), 0, 0) == uf)
                codigo = par.section(QLatin1Char('='), 1);
    });
    bool ok = false;
    const int valor = codigo.toInt(&ok);
    // An unknown state leaves the code empty, which fails the conversion just as a code that is
    // not a number does.
    if (!ok)
        throw EfdCTeException(QStringLiteral(u"UF não encontrada"), DiretorioLogErro());
    return valor;
}

// ---- signing ------------------------------------------------------------------------------

void TfdCTe::regrasDoTipoDeEmissao(const QString &documento)
{
    // The rules are applied to these two versions only; a document of another version passes
    // without a look at its emission type.
    if (m_versaoManual != TVersaoManualCTe::vm104 && m_versaoManual != TVersaoManualCTe::vm200)
        return;
    // Looks for the name anywhere in the text, so an empty or self-closed element counts as
    // present too.
    const auto presente = [&](const char *tag) { return documento.contains(QLatin1String(tag)); };
    const QString xJust = ValorDaTag(QStringLiteral("xJust"), documento);
    // A missing or unreadable tpEmis becomes 0 and ends in the default branch, which refuses it.
    const int tpEmis = ValorDaTag(QStringLiteral("tpEmis"), documento).trimmed().toInt();
    const QString logErro = DiretorioLogErro();
    switch (tpEmis) {
    case 1:
        if (presente("xJust") || presente("dhCont"))
            throw EfdCTeException(QStringLiteral(
                u"Rejeição G004a: Se a forma de emissão do CT-e = 1 (Normal): dhCont e xJust não devem ser informados"), logErro);
        return;
    case 4:
        if (!presente("xJust") || xJust.size() < 15)
            throw EfdCTeException(QStringLiteral(u"Rejeição: Se a forma de emissão do CT-e for 4 (EPEC): a justificativa (xJust) "
                                                 u"deve existir e ter mais de 15 dígitos."),
                                  logErro);
        return;
    case 5:
        if (!presente("xJust") || !presente("dhCont"))
            throw EfdCTeException(QStringLiteral(u"Rejeição G004b: Se a forma de emissão do CT-e for diferente de 1 (Normal): "
                                                 u"dhCont e xJust devem ser informados"),
                                  logErro);
        // Counted in characters, spaces included: 14 are refused and 15 pass.
        if (xJust.size() < 15)
            throw EfdCTeException(QStringLiteral(u"A justificativa para entrada em contingência deve ter no mínimo 15 dígitos."), logErro);
        return;
    // Types 7 and 8 are accepted with or without dhCont and xJust.
    case 7:
    case 8:
        return;
    default:
        throw EfdCTeException(
            QStringLiteral(u"Tipo de Emissão (tag tpEmis) é inválida. Utilize (1 -Normal ou 5 -FSDA)"), logErro);
    }
}

void TfdCTe::AssinarCTe(QString &Xml, QString &XmlAssinado)
{
    cteComoEfdCTeException(DiretorioLogErro(), [&] {
        // Accents go before signing, since any later change to the text would break the digest.
        // Xml is both input and output: the caller's own string comes back without accents and,
        // when it gets signed, compacted.
        Xml = TrocarAcentos(Xml);
        checarCertificado();
        // A batch that already carries a signature is handed back as it is, so signing twice does
        // no harm and is not an error.
        if (temAssinatura(Xml, false)) {
            XmlAssinado = Xml;
            return;
        }
        XmlAssinado.clear();
        // Must come before the CT-es are cut out, because their positions are looked up in this
        // same text afterwards.
        Xml = TfdCteXmlUtils::CompactarXml(Xml);
        // Only this exact declaration is cut here. One with an encoding can stay in the batch, and
        // envelope takes it off when sending.
        const QString declaracao = QStringLiteral("<?xml version=\"1.0\"?>");
        if (const qsizetype at = Xml.indexOf(declaracao); at >= 0)
            Xml.remove(at, declaracao.size());
        // Cut from and put back into the same compacted text.
        QString lote = Xml;

        const int n = m_xmlUtils.ContarCTeNoLote(Xml);
        if (n > 50)
            throw EfdCTeMaxSizeException(QStringLiteral(u"O Lote não pode possuir mais de 50 conhecimentos."), DiretorioLogErro());
        if (n < 1)
            throw EfdCTeException(QStringLiteral(u"Não foi possível encontrar conhecimentos de transporte no arquivo"),
                                  DiretorioLogErro());
        const QStringList ctes = m_xmlUtils.ExtrairCTesDoLote(n, Xml, false);
        QStringList chaves;
        for (int i = 0; i < n; ++i) {
            const QString &d = ctes[i];
            const qsizetype at = d.indexOf(QLatin1String("Id"));
            // Skips the four characters of Id=" and takes 47: the letters "CTe" and the 44 digits
            // of the key. A CT-e without an Id gives an empty key, so two of those in one batch
            // also count as equal.
            const QString chave = at < 0 ? QString() : d.mid(at + 4, 47);
            if (chaves.contains(chave))
                throw EfdCTeDuplicidadeCTeLote(QStringLiteral(u"Não é Possível Assinar um Lote com CTe´s Iguais."), DiretorioLogErro());
            chaves << chave;
        }

        // Normalised again only when the file gave another text.
        if (const QString lido = modelo(QStringLiteral("assinar_ct.xml")); lido != m_modeloAssinaturaLido) {
            // The text read is the cache key, not the path, so another version, another state or
            // an edited template leads to a fresh normalisation by itself.
            m_modeloAssinaturaNormalizado = UtilityServer().NormalizeXml(lido, 0);
            m_modeloAssinaturaLido = lido;
        }
        const QString modeloAssinatura = m_modeloAssinaturaNormalizado;
        // The order matters. Preparation and the quote repair change the content, so they precede
        // the signature; the emission rules run before the certificate is used; and the cleaning
        // comes last, on the signed text. The parameter is a copy, so the caller's piece stays as
        // it was cut.
        const auto assinado = [&](QString d) {
            d = UtilityServer().PrepareForSigning(d);
            d.replace(QStringLiteral("&amp;quot;"), QStringLiteral("&quot;"));
            d = cv::text::format(modeloAssinatura, {d, QString()});
            regrasDoTipoDeEmissao(d);
            AssinarXml(d, QStringLiteral("infCte"));
            return TfdCteXmlUtils::LimparXmlAssinado(d);
        };
        // Each CT-e is cut out of the batch, its empty <CTe></CTe> marked and the mark replaced by
        // the signed CT-e: a search and two replacements over the whole batch per CT-e. When every
        // CT-e stands alone in its <CTe> and the batch holds no empty one nor the mark, that
        // comes to putting each signed CT-e in place of its <CTe>, in one pass.
        const QString vazio = QStringLiteral("<CTe></CTe>");
        QList<qsizetype> inicios;
        bool soltos = !Xml.contains(vazio) && !Xml.contains(kMarcaDoCTe);
        // Records where each CT-e starts. The search goes on from the end of the previous one, so
        // the positions only grow. The 5 and the 6 are the lengths of the opening and closing CTe
        // tags, which must touch the piece on both sides. An empty piece or another spelling of
        // the tag ends this road.
        for (qsizetype i = 0, de = 0; soltos && i < n; ++i) {
            const qsizetype at = ctes[i].isEmpty() ? -1 : Xml.indexOf(ctes[i], de);
            soltos = at >= 5 && QStringView(Xml).mid(at - 5, 5) == u"<CTe>"
                     && QStringView(Xml).mid(at + ctes[i].size(), 6) == u"</CTe>";
            inicios << at;
            de = at + ctes[i].size();
        }
        // The tree road returns false without touching XmlAssinado, so the text road below can
        // start from the same batch.
        if (soltos && assinarLoteNaArvore(Xml, ctes, inicios, modeloAssinatura, XmlAssinado))
            return;
        if (soltos) {
            QString montado;
            montado.reserve(Xml.size() + n * 4096);
            qsizetype de = 0;
            for (int i = 0; i < n && soltos; ++i) {
                const QString s = assinado(ctes[i]);
                // A signed CT-e that holds an empty CTe or the mark would be altered by the
                // replacements of the loop below, so this shortcut is dropped and the loop decides
                // the result. What was assembled so far is thrown away.
                soltos = !s.contains(vazio) && !s.contains(kMarcaDoCTe);
                // Example: a CT-e of 1000 characters that starts at 200. The batch is copied from
                // 0 to 195, before the opening tag; the signed CT-e, which brings its own tags,
                // follows; and de becomes 200 + 1000 + 6 = 1206, just after the closing tag.
                montado += QStringView(Xml).mid(de, inicios[i] - 5 - de);
                montado += s;
                de = inicios[i] + ctes[i].size() + 6;
            }
            if (soltos) {
                montado += QStringView(Xml).mid(de);
                XmlAssinado = montado;
                return;
            }
        }
        // The general road, one CT-e at a time. Cutting the piece out leaves an empty CTe, the
        // empty CTe becomes the mark, and the mark gives way to the signed CT-e. Each round
        // searches the batch as the earlier rounds left it.
        for (int i = 0; i < n; ++i) {
            QString d = ctes[i];
            if (const qsizetype at = lote.indexOf(d); !d.isEmpty() && at >= 0) {
                // After the removal, at is the position of the closing tag. The check below relies
                // on that when it compares the six characters found there.
                lote.remove(at, d.size());
                // A <CTe> of its own namespace is left empty as a bare one is, or the signed CT-e
                // finds no place and drops out; the template gives the signed one its namespace.
                if (const qsizetype abre = at > 0 ? lote.lastIndexOf(u'<', at - 1) : -1;
                    abre >= 0 && QStringView(lote).mid(abre, 5) == u"<CTe " && QStringView(lote).mid(at, 6) == u"</CTe>")
                    lote.replace(abre, at - abre, QStringLiteral("<CTe>"));
            }
            lote.replace(vazio, kMarcaDoCTe);
            if (d.isEmpty())
                continue;
            lote.replace(kMarcaDoCTe, assinado(d));
        }
        XmlAssinado = lote;
    });
}

// The batch parsed once and each infCte signed in that tree, where that gives the very bytes of
// cutting each CT-e out, preparing it, putting it in the template, signing and cleaning it
// alone; false, with nothing signed, when the batch must take that text road.
bool TfdCTe::assinarLoteNaArvore(const QString &lote, const QStringList &ctes, const QList<qsizetype> &inicios,
                                 const QString &modeloAssinatura, QString &assinado)
{
    // Filled with the mark, the template must give exactly the plain CTe around it. An
    // installation whose template adds anything else takes the text road, where the template
    // itself is applied.
    if (cv::text::format(modeloAssinatura, {kMarcaDoCTe, QString()}) != kAberturaDoCTe + kMarcaDoCTe + kFechamentoDoCTe)
        return false;
    // Character references and the "&amp;quot;" the preparation turns into a quote read
    // otherwise in the tree than in the text.
    if (lote.contains(QLatin1String("&#")) || lote.contains(QLatin1String("&amp;quot;")))
        return false;
    cv::xml::Document documento;
    try {
        documento = cv::xml::Document::parse(lote);
    } catch (const cv::xml::XmlError &) {
        // Not reported here: the text road meets the same batch and raises the error where the
        // caller expects it.
        return false;
    }
    QList<xmlNodePtr> infCtes;
    QSet<QByteArray> ids;
    // The counts must agree, because from here on infCtes[i] and ctes[i] are taken to be the same
    // CT-e, once as a node and once as text.
    if (!cteArvoreFiel(xmlDocGetRootElement(documento.raw()), false, infCtes, ids) || infCtes.size() != ctes.size())
        return false;
    // The whole batch is checked before the first signature, so a batch refused here has had
    // nothing signed. Each infCte needs an Id that is not empty, a bare CTe as parent and the
    // CT-e's default namespace, which is what the template would give it.
    for (xmlNodePtr n : infCtes) {
        xmlNodePtr pai = n->parent;
        xmlNsPtr padrao = xmlSearchNs(documento.raw(), n, nullptr);
        xmlChar *id = xmlGetNoNsProp(n, reinterpret_cast<const xmlChar *>("Id"));
        // Whether the Id has content is noted before the copy is freed; the value itself is not
        // needed.
        const bool comId = id && *id;
        xmlFree(id);
        if (!comId || !pai || pai->type != XML_ELEMENT_NODE || pai->properties || pai->nsDef
            || !xmlStrEqual(pai->name, reinterpret_cast<const xmlChar *>("CTe")) || !padrao || n->ns != padrao
            || !cteDeclaraSoONamespaceDoCTe(padrao))
            return false;
    }

    const QString vazio = QStringLiteral("<CTe></CTe>");
    Assinador &assinador = Signer();
    // SigningKey and SignElement share the signer's settings with AssinarXml, so the element name
    // is set here as AssinarXml would set it.
    assinador.signerSettings().elementoAssinar = QStringLiteral("infCte");
    std::optional<cv::xml::Certificate> certificado;
    QString montado;
    montado.reserve(lote.size() + ctes.size() * 4096);
    qsizetype de = 0;
    for (qsizetype i = 0; i < ctes.size(); ++i) {
        // Checked on the text of the piece and before the certificate is opened, so a wrong
        // emission type is reported ahead of a certificate problem, in the same order as on the
        // text road.
        regrasDoTipoDeEmissao(ctes[i]);
        // Signed in a document of its own, the CTe with its namespace as in the template: the
        // canonical form walks the whole document of the element it signs.
        cv::xml::Document cte = documento.takeOut(cv::xml::Node(infCtes[i]->parent));
        try {
            // Opened at the first CT-e that passes the rules and then kept for the rest of the
            // batch.
            if (!certificado)
                certificado = assinador.SigningKey();
            // The infCte pointer is still used after its CTe has left the batch's tree, so takeOut
            // has to pass on the node itself and not a copy.
            assinador.SignElement(cte, cv::xml::Node(infCtes[i]), *certificado);
        } catch (const AssinadorError &e) {
            throw EfdCTeSignatureException(e.message(), DiretorioLogErro());
        }
        const QString s = TfdCteXmlUtils::LimparXmlAssinado(cteMarcacaoAssinada(cte));
        // CT-es signed so far exist only in this function's own text, and assinado has not been
        // touched, so the text road can still begin afresh.
        if (s.contains(vazio) || s.contains(kMarcaDoCTe))
            return false;
        // What lies between the CT-es is copied from the batch text, not written from the tree, so
        // it stays as it was to the character.
        montado += QStringView(lote).mid(de, inicios[i] - 5 - de);
        montado += s;
        de = inicios[i] + ctes[i].size() + 6;
    }
    montado += QStringView(lote).mid(de);
    assinado = montado;
    return true;
}

// With no element name, the element that carries the first Id of the document is signed, whatever
// it is called.
void TfdCTe::AssinarXml(QString &Xml) { AssinarXml(Xml, QString()); }

void TfdCTe::AssinarXml(QString &Xml, const QString &Elemento)
{
    // Parsed once: the Id is looked up in the document that is then signed.
    QString id;
    cv::xml::Document documento;
    try {
        documento = UtilityServer().ParseXml(Xml);
        id = ctePrimeiroId(documento);
    } catch (const std::exception &e) {
        throw EfdCTeSignatureException(cteMensagem(e), DiretorioLogErro());
    }
    // Stands between the two try blocks, so a missing Id is reported as EfdCTeException and not as
    // a signature failure.
    if (id.isEmpty())
        throw EfdCTeException(QStringLiteral(u"Campo Id não encontrado para nota fiscal"), DiretorioLogErro());
    try {
        Assinador &assinador = Signer();
        // Set on every call, even to an empty name: the signer is shared, and a name left by an
        // earlier signature would otherwise still be demanded.
        assinador.signerSettings().elementoAssinar = Elemento;
        // Xml is replaced only when signing succeeds; after an exception the caller still has its
        // own text.
        Xml = cteSemDeclaracao(assinador.Sign(documento, id));
    } catch (const AssinadorError &e) {
        throw EfdCTeSignatureException(e.message(), DiretorioLogErro());
    }
}

// ---- sending and the receipt ----------------------------------------------------------------

void TfdCTe::EnviarCTe(const QString &NumeroLote, const QString &Xml, QString &Retorno)
{
    QString valor;
    // A missing idLote is an error, while an empty one is filled in below. These first checks
    // stand outside the wrapper, so their specific exception classes reach the caller.
    if (!m_xmlUtils.ValorPorXPath(Xml, QStringLiteral("//*[local-name()=\"enviCTe\"]/*[local-name()=\"idLote\"]"), valor))
        throw EfdCTeException(QStringLiteral(u"XML informado está incompleto (não foi encontrado o nó \"idLote\")."),
                              DiretorioLogErro());
    QString lote = Xml;
    // Example: with NumeroLote "15", an idLote that is empty or "0" becomes 15, while one that
    // holds 7 stays 7. The element lies outside the signed infCte, so filling it in after signing
    // does not disturb a signature.
    if (valor.isEmpty() || valor == QLatin1String("0")) {
        const QString antes = QStringLiteral("<idLote>") + valor + QStringLiteral("</idLote>");
        if (const qsizetype at = lote.indexOf(antes); at >= 0)
            lote.replace(at, antes.size(), QStringLiteral("<idLote>") + NumeroLote + QStringLiteral("</idLote>"));
    }

    checarCertificado();
    if (cteContemAcentos(NumeroLote))
        throw EfdCTeCheckParams(QStringLiteral(u"Número do Lote não pode conter acento: %1").arg(NumeroLote));
    // Measured in characters of the text without accents, with 1000 to the KB: 512000 characters
    // count as 512, and a batch exactly at the limit passes.
    const double tamanho = double(TrocarAcentos(lote).size()) / 1000.0;
    if (tamanho > m_maxSizeLoteEnvio)
        throw EfdCTeMaxSizeException(QStringLiteral(u"O Lote de CTes possui %1 KB ultrapassando o limite de %2 KB.")
                                         .arg(cv::text::floatToStr(tamanho), QString::number(m_maxSizeLoteEnvio)),
                                     DiretorioLogErro());
    if (!temAssinatura(lote, true))
        throw EfdCTeSignatureException(QStringLiteral(u"O conhecimento de transporte não possui assinatura"), DiretorioLogErro());
    ValidarXmlDoComando(lote, QStringLiteral("ENVIO"));

    QString nome = NomeArquivoLog(QStringLiteral("env-lot"), NumeroLote);
    const QString escrito = SalvarLog(lote, QStringLiteral("env-lot"), NumeroLote, nome);
    // The log may have been written under another name than the one proposed, and the index files
    // must name the file that exists.
    if (!escrito.isEmpty())
        nome = QFileInfo(escrito).fileName();
    if (GravarLogs()) {
        // One index file for each CT-e of the batch, written before the batch is sent, so the
        // sending log can be found by key even if the reply is lost.
        TfdStringStream documentos;
        TfdCTeXMLLogs().ListarInfCte(escrito, documentos);
        for (int i = 0; i < documentos.Linhas(); ++i) {
            QString documento;
            documentos.LerLinha(i, documento);
            if (const QString chave = ChaveDoIdCTe(documento); !chave.isEmpty())
                gravarIndice(chave, nome);
        }
    }

    cteComoEfdCTeException(DiretorioLogErro(), [&] {
        Retorno = enviar(QStringLiteral("CTeRecepcao"), QStringLiteral("CTeRecepcao"), QStringLiteral("cteRecepcaoLote"),
                         QStringLiteral("cteRecepcaoLoteResult"), envelope(lote, QStringLiteral("enviarct_soap.xml")));
        SalvarLog(Retorno, QStringLiteral("rec"), NumeroLote, QString());
        // The index by receipt is possible only now, as the number comes with the reply.
        // ConsultarReciboCTe looks for this file before it builds the recipient's XML.
        if (const QString recibo = m_xmlUtils.ExtrairNRec(Retorno); !recibo.isEmpty() && GravarLogs())
            gravarIndice(recibo, nome);
    });
}

QString TfdCTe::ExtrairNumeroRecibo(const QString &RetornoEnvio) { return m_xmlUtils.ExtrairNRec(RetornoEnvio); }

void TfdCTe::ConsultarReciboCTe(const QString &Recibo, QString &Retorno)
{
    checarCertificado();
    if (Recibo.size() != 15)
        throw EfdCTeCheckParams(QStringLiteral(u"Número do Recibo deve ter exatamente 15 dígitos: %1").arg(Recibo));
    if (cteContemAcentos(Recibo))
        throw EfdCTeCheckParams(QStringLiteral(u"Número do Recibo não pode conter acentos: %1").arg(Recibo));
    // The template is normalised before it is filled, so the receipt number goes in as escaped
    // text and is not reworked afterwards.
    const QString pedido = cv::text::format(UtilityServer().NormalizeXml(modelo(QStringLiteral("consultarecibo.xml")), 0),
                                            {TipoAmbiente(), cteTextoXml(Recibo)});
    ValidarXmlDoComando(pedido, QStringLiteral("CONSULTARECIBO"));

    cteComoEfdCTeException(DiretorioLogErro(), [&] {
        const QString soap = envelope(pedido, QStringLiteral("consultarecibo_soap.xml"));
        SalvarLog(pedido, QStringLiteral("ped-rec"), Recibo, QString());
        Retorno = enviar(QStringLiteral("CTeRetRecepcao"), QStringLiteral("CTeRetRecepcao"), QStringLiteral("cteRetRecepcao"),
                         QStringLiteral("cteRetRecepcaoResult"), soap);
        QString nome = NomeArquivoLog(QStringLiteral("pro-rec"), Recibo);
        // As in EnviarCTe, the name actually written replaces the proposed one, because the
        // recipient's XML is built from that file.
        if (const QString escrito = SalvarLog(Retorno, QStringLiteral("pro-rec"), Recibo, nome); !escrito.isEmpty())
            nome = QFileInfo(escrito).fileName();

        const QString pasta = pastaXmlTomadorServico();
        // Retorno is already filled and logged, so leaving here is a normal end. It happens for
        // cStat 105, with logging off, or when the receipt has no index file from EnviarCTe. The
        // digits are checked before the receipt becomes part of a path.
        if (ValorDaTag(QStringLiteral("cStat"), Retorno) == QLatin1String("105") || !GravarLogs()
            || !TfdCTEUtils::ApenasNumeros(Recibo) || !QFileInfo(pasta + Recibo).isFile())
            return;
        QString pastaLog = DiretorioLog();
        IncluirBarraFinal(pastaLog);
        TfdCTeXmlTomadorServico tomador;
        tomador.SetTemplate(modelo(QStringLiteral("envioxml_dest.xml")));
        const QString chave = m_xmlUtils.ExtrairChaveDoRetorno(Retorno);
        tomador.SetNumero(chave);
        tomador.SetDiretorioXml(pasta);
        tomador.SetDiretorioLog(pastaLog);
        tomador.SetArquivoXml(pasta + chave + QStringLiteral("-cte.xml"));
        tomador.OnGenerateXMLTomadorServico = OnGenerateXMLTomadorServico;
        tomador.SetLogConsultaRecibo(pastaLog + nome);
        // The builder is started with the receipt number, the name of the index file tested above,
        // while the file it makes is named by the key found in the reply.
        tomador.Gerar(Recibo);
    });
}

void TfdCTe::ConsultarCTe(const QString &Chave, QString &Retorno)
{
    checarCertificado();
    // With 44 digits guaranteed, the key can go into the request unescaped and serve as part of
    // the log's name.
    if (Chave.size() != 44 || !TfdCTEUtils::ApenasNumeros(Chave))
        throw EfdCTeCheckParams(QStringLiteral(u"A Chave deve ter exatamente 44 números: %1").arg(Chave));
    // a request of three fixed elements: no template file to lay in every installation
    const QString pedido = QStringLiteral("<consSitCTe xmlns=\"%1\" versao=\"%2\"><tpAmb>%3</tpAmb><xServ>CONSULTAR</xServ>"
                                          "<chCTe>%4</chCTe></consSitCTe>")
                               .arg(kNamespaceCTe, textoDaVersao(), TipoAmbiente(), Chave);
    // Two kinds of placeholder on purpose: the namespace is filled in at once through %1, and the
    // three %s wait for MontarEnvelopeSoap, in the order state code, version and request.
    const QString modeloSoap =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                       "<soap12:Header><cteCabecMsg xmlns=\"%1/wsdl/CteConsulta\"><cUF>%s</cUF><versaoDados>%s</versaoDados>"
                       "</cteCabecMsg></soap12:Header><soap12:Body><cteDadosMsg xmlns=\"%1/wsdl/CteConsulta\">%s</cteDadosMsg>"
                       "</soap12:Body></soap12:Envelope>")
            .arg(kNamespaceCTe);
    cteComoEfdCTeException(DiretorioLogErro(), [&] {
        SalvarLog(pedido, QStringLiteral("ped-sit"), Chave, QString());
        Retorno = enviar(QStringLiteral("CTeConsulta"), QStringLiteral("CTeConsulta"), QStringLiteral("cteConsultaCT"),
                         QStringLiteral("cteConsultaCTResult"),
                         TfdCteXmlUtils::MontarEnvelopeSoap(pedido, modeloSoap, CodigoUFLocal(), m_versaoManual));
        SalvarLog(Retorno, QStringLiteral("sit"), Chave, QString());
    });
}

void TfdCTe::GerarXMLTomadorServico(const QString &Chave, const QString &LogEnvio, const QString &LogConsulta,
                                    const QString &Arquivo, QString &Xml)
{
    if (LogConsulta.isEmpty())
        throw EfdCTeCheckParams(QStringLiteral(u"Log de consulta de Recibo não informado"));
    QString pastaLog = DiretorioLog();
    IncluirBarraFinal(pastaLog);
    TfdCTeXmlTomadorServico tomador;
    tomador.SetTemplate(modelo(QStringLiteral("envioxml_dest.xml")));
    tomador.SetNumero(Chave);
    tomador.SetDiretorioXml(pastaXmlTomadorServico());
    tomador.SetDiretorioLog(pastaLog);
    // An absolute path stays as given. A bare name is looked for in the log folder, and what is
    // not found there is returned unchanged, since LogConsulta may also be the reply's text
    // itself.
    const auto resolver = [&](const QString &log) {
        const QString caminho = QDir::fromNativeSeparators(log);
        if (QDir::isAbsolutePath(caminho))
            return log;
        const QString naPasta = pastaLog + QFileInfo(caminho).fileName();
        return QFileInfo(naPasta).isFile() ? naPasta : log;
    };
    tomador.SetLogEnvio(resolver(LogEnvio));
    // A bare name found in the log folder is given whole, so the builder reads that file.
    const QString consulta = resolver(LogConsulta);
    // The kind of reply is told by its content and not by its file name, in capitals so that case
    // does not matter. A receipt reply and a situation reply go to different properties of the
    // builder; a text that is neither sets none of them.
    const QString texto = (QFileInfo(consulta).isFile() ? UtilityServer().ReadText(consulta) : consulta).toUpper();
    if (texto.contains(QLatin1String("RETCONSRECICTE")))
        tomador.SetLogConsultaRecibo(consulta);
    else if (texto.contains(QLatin1String("RETCONSSITCTE")))
        tomador.SetLogConsultaSituacao(consulta);
    tomador.SetArquivoXml(Arquivo);
    tomador.OnGenerateXMLTomadorServico = OnGenerateXMLTomadorServico;
    Xml = tomador.MontarXml(Chave);
    tomador.SalvarXml(Xml);
    // The index goes last, after the XML has been saved; if building or saving fails, it is still
    // there for another try.
    tomador.ApagarIndice(Chave);
}

// ---- voiding ------------------------------------------------------------------------------

void TfdCTe::InutilizarCTe(const QString &Ano, const QString &CNPJ, const QString &Modelo, const QString &Serie,
                           const QString &NumeroInicial, const QString &NumeroFinal, const QString &Justificativa,
                           QString &Retorno)
{
    using U = TfdCTEUtils;
    // Example: state 35, model 57, series 1 and numbers 10 to 12 give "35", the CNPJ, "57", "001",
    // "000000010" and "000000012". With "ID" in front this is the Id to be signed, and without it
    // the name of both logs.
    const QString corpo = CodigoUFLocal() + CNPJ + Modelo + U::CompletarComZeros(Serie, 3) + U::CompletarComZeros(NumeroInicial, 9)
                          + U::CompletarComZeros(NumeroFinal, 9);
    const QString id = QStringLiteral("ID") + corpo;

    checarCertificado();
    const struct { QString valor, mensagem; } acentos[] = {
        {corpo, QStringLiteral(u"Chave do CTe não pode conter acento(s): %1")},
        {Ano, QStringLiteral(u"Ano não pode conter acento: %1")},
        {CNPJ, QStringLiteral(u"CNPJ não pode conter acento: %1")},
        {Modelo, QStringLiteral(u"Modelo não pode conter acento: %1")},
        {Serie, QStringLiteral(u"Série não pode conter acento: %1")},
        {Justificativa, QStringLiteral(u"Justificativa não pode conter acento: %1")},
    };
    // The first text with an accent decides the message. As corpo also holds the CNPJ, the model
    // and the series, an accent in one of those is reported as one in the key.
    for (const auto &a : acentos)
        if (cteContemAcentos(a.valor))
            throw EfdCTeCheckParams(a.mensagem.arg(a.valor));
    bool ok = false;
    const int ano = Ano.trimmed().toInt(&ok);
    // Years are compared by their last two digits: in 2031 the values 06 to 31 pass, while "2031"
    // written in full is refused as too large.
    const int anoAtual = QDate::currentDate().year() % 100;
    if (!ok || ano < 6 || ano > anoAtual)
        throw EfdCTeCheckParams(
            QStringLiteral("Ano deve ser entre %1 e %2").arg(QStringLiteral("06"), QStringLiteral("%1").arg(anoAtual, 2, 10, QLatin1Char('0'))));
    if (Justificativa.size() < 15)
        throw EfdCTeCheckParams(QStringLiteral(u"Justificativa deve conter no mínimo 15 caracteres: %1").arg(Justificativa));

    // Declared out here because signing and validation run between the two wrapped blocks, where
    // their own exception classes get through to the caller.
    QString assinado;
    cteComoEfdCTeException(DiretorioLogErro(), [&] {
        const QString pedido = cv::text::format(
            UtilityServer().NormalizeXml(modelo(QStringLiteral("inutilizarct.xml")), 0),
            {id, TipoAmbiente(), CodigoUFLocal(), cteTextoXml(Ano), cteTextoXml(CNPJ), cteTextoXml(Modelo), cteTextoXml(Serie),
             cteTextoXml(NumeroInicial), cteTextoXml(NumeroFinal), cteTextoXml(Justificativa)});
        // The filled request is placed inside the signing template and normalised as a whole. This
        // has to happen before the signature, which fixes the content.
        assinado = UtilityServer().NormalizeXml(
            cv::text::format(UtilityServer().NormalizeXml(modelo(QStringLiteral("assinar_inutilizacao.xml")), 0), {pedido, QString()}), 0);
    });
    AssinarXml(assinado, QStringLiteral("infInut"));
    // The text cleaned here is the one that is validated, sent and logged, so all three see the
    // same bytes.
    assinado = TfdCteXmlUtils::LimparXmlAssinado(TfdCteXmlUtils::LimparXmlAssinado(assinado));
    ValidarXmlDoComando(assinado, QStringLiteral("INUTILIZACAO"));

    cteComoEfdCTeException(DiretorioLogErro(), [&] {
        Retorno = enviar(QStringLiteral("CTeInutilizacao"), QStringLiteral("CTeInutilizacao"), QStringLiteral("cteInutilizacaoCT"),
                         QStringLiteral("cteInutilizacaoCTResult"), envelope(assinado, QStringLiteral("inutilizarct_soap.xml")));
        // Both logs are written once the reply is there, under the same name part, so request and
        // reply can be matched.
        SalvarLog(assinado, QStringLiteral("ped-inu"), corpo, QString());
        SalvarLog(Retorno, QStringLiteral("inu"), corpo, QString());
    });
}

// ---- events ---------------------------------------------------------------------------------

void TfdCTe::CopiarConfiguracaoEventos()
{
    // Run before each event, so that changes made to this component since the last one apply. A
    // new setting that the events need must be added here, or the events object keeps its old
    // value.
    TfdCTeEventos &e = Eventos();
    e.SetVersaoManualCTe(m_versaoManual);
    e.SetCNPJ(CNPJ());
    e.SetAmbiente(Ambiente());
    e.SetUF(UF());
    e.SetArquivoServidoresHom(ArquivoServidoresHom());
    e.SetArquivoServidoresProd(ArquivoServidoresProd());
    e.SetDiretorioEsquemas(DiretorioEsquemas());
    e.SetDiretorioTemplates(DiretorioTemplates());
    e.SetDiretorioXmlTomadorServico(m_diretorioXmlTomadorServico);
    e.SetDiretorioLog(DiretorioLog());
    e.SetTipoCertificado(TipoCertificado());
    e.SetAmbiente(Ambiente());
    e.SetValidarEsquemaAntesEnvio(ValidarEsquemaAntesEnvio());
    // The connection, the PIN and the e-mail too, before the certificate name that makes the
    // events object open the certificate with them.
    e.SetProxy(Proxy());
    e.SetUsuario(Usuario());
    e.SetSenha(Senha());
    e.SetTimeOut(TimeOut());
    e.SetPinCode(PinCode());
    e.EmailSettings() = EmailSettings();
    // Stays after the proxy, the user, the time-out and the PIN for the reason given above; moving
    // it up would open the certificate with the values of the previous call.
    e.NomeCertificado().SetText(NomeCertificadoGravado());
    e.SetMappingFileNameCCe(MappingFileNameCCe());
    e.OnLog = OnLog;
    e.OnXmlEveDestinatario = OnXmlEveDestinatario;
    e.OnLogContent = OnLogContent;
    e.SetGravarLogs(GravarLogs());
    e.Relogio = Relogio;
}

void TfdCTe::CancelarCTe(const QString &Chave, const QString &Protocolo, const QString &Justificativa,
                         const QString &DataHoraEvento, const QString &SequenciaEvento, QString &Retorno)
{
    CopiarConfiguracaoEventos();
    QString logPedido, logRetorno;
    Eventos().EnviarCancelamento(Chave, Protocolo, Justificativa.trimmed(), DataHoraEvento, SequenciaEvento, logPedido,
                                 logRetorno, Retorno);
    // The recipient's file is put together from the two logs, so without logging there is nothing
    // to build it from. Retorno is filled either way.
    if (!GravarLogs())
        return;
    QString pastaLog = DiretorioLog();
    IncluirBarraFinal(pastaLog);
    const QString resposta = TfdCTEUtils::LerArquivoLiberado(pastaLog + logRetorno);
    // With any other cStat the method ends without an error and without a recipient's file; the
    // caller finds the outcome in Retorno.
    if (ValorDaTag(QStringLiteral("cStat"), resposta) != QLatin1String("135"))
        return;
    TfdCTeXMLLogs logs;
    TfdCTeXmlCancelamentoDestinatario cancelamento;
    cancelamento.SetLogPedido(logs.CarregarLog(UtilityServer().ReadText(pastaLog + logPedido), pastaLog));
    cancelamento.SetLogRetorno(logs.CarregarLog(UtilityServer().ReadText(pastaLog + logRetorno), pastaLog));
    cancelamento.SetTemplate(modelo(QStringLiteral("cancxml_dest.xml")));
    cancelamento.SetChave(Chave);
    const QString xml = cancelamento.Gerar();
    // The key was checked as 44 digits by the event: it cannot lead out of the folder.
    const QString arquivo = pastaXmlTomadorServico() + Chave + QStringLiteral("-can.xml");
    // Written before the callback fires, so a handler can open the file it is told about.
    TfdCTEUtils::GravarArquivo(xml, arquivo);
    if (OnXmlcanDestinatario)
        OnXmlcanDestinatario(arquivo, xml);
}

void TfdCTe::EnviarCartaCorrecao(const QString &Chave, const QString &DataHoraEvento, const QString &XmlCorrecoes,
                                 const QString &SequenciaEvento, QString &Retorno)
{
    // The events object reads its own settings and not this component's, so the copy must come
    // before the call.
    CopiarConfiguracaoEventos();
    Eventos().EnviarCartaCorrecaoEvento(Chave, DataHoraEvento, SequenciaEvento, XmlCorrecoes, QString(), QString(), Retorno);
}

void TfdCTe::AssinarEpec(const QString &Xml, QString &XmlAssinado)
{
    CopiarConfiguracaoEventos();
    Eventos().AssinarEpecEvento(Xml, XmlAssinado);
}

// ---- DACTE --------------------------------------------------------------------------------

void TfdCTe::VisualizarDacte(const QString &XmlCTe, const QString &Modelo)
{
    // The final 1 is the export format, which dacte reads only when exporting; here and in
    // printing it has no effect.
    dacte(OperacaoDacte::Visualizar, XmlCTe, Modelo, QString(), QString(), 1);
}

void TfdCTe::ImprimirDacte(const QString &XmlCTe, const QString &Modelo, const QString &Impressora)
{
    dacte(OperacaoDacte::Imprimir, XmlCTe, Modelo, Impressora, QString(), 1);
}

void TfdCTe::ExportarDacte(const QString &XmlCTe, const QString &Modelo, const QString &Arquivo, int Formato)
{
    dacte(OperacaoDacte::Exportar, XmlCTe, Modelo, QString(), Arquivo, Formato);
}

void TfdCTe::EditarModeloDacte(const QString &XmlCTe, const QString &Modelo)
{
    dacte(OperacaoDacte::Editar, XmlCTe, Modelo, QString(), QString(), 1);
}

namespace {

void cteDefinirParametro(QStringList &lista, const QString &nome, const QString &valor)
{
    // The equals sign is part of the search, so "ModeloRetrato" does not match a longer name that
    // begins alike. A line that is found is rewritten in its place with the spelling given here;
    // otherwise a new line goes to the end, so a name set through this function does not appear
    // twice.
    const QString prefixo = nome + QLatin1Char('=');
    for (QString &linha : lista)
        if (linha.startsWith(prefixo, Qt::CaseInsensitive)) {
            linha = prefixo + valor;
            return;
        }
    lista << prefixo + valor;
}

QString cteParametro(const QStringList &lista, const QString &nome)
{
    const QString prefixo = nome + QLatin1Char('=');
    for (const QString &linha : lista)
        if (linha.startsWith(prefixo, Qt::CaseInsensitive))
            return linha.mid(prefixo.size());
    // A missing name and an empty value give the same answer, and dacte treats both as "use the
    // default template".
    return {};
}

}  // namespace

void TfdCTe::ajustarVersaoDoDacte(const QString &xmlCTe)
{
    const TVersaoManualCTe v = VersaoDoXml(xmlCTe);
    // Needs m_dacte and the filled parameter list. When the XML has the component's version, the
    // parameters already fit and only the printout is told.
    if (v == m_versaoManual) {
        m_dacte->SetVersaoManual(v);
        return;
    }
    QString templates = DiretorioTemplates();
    // For vm103 the landscape template is neither checked nor replaced.
    const bool comPaisagem = v != TVersaoManualCTe::vm103;
    // Templates from the installation's folder have a counterpart for the other version and can be
    // swapped. One kept elsewhere cannot, and then the mismatch is reported instead of printing
    // with an unsuitable layout.
    const bool nosTemplates = cteParametro(m_parametrosDacte, QStringLiteral("ModeloRetrato")).contains(templates)
                              && (!comPaisagem || cteParametro(m_parametrosDacte, QStringLiteral("ModeloPaisagem")).contains(templates));
    const QString texto = TfdCTEUtils::VersaoManualParaTexto(v);
    if (!nosTemplates)
        throw EfdCTeVersaoManualException(QStringLiteral(u"A VersaoManual: ") + textoDaVersao() + QStringLiteral(u" não é compatível com a versão do ")
                                              + QStringLiteral(u"XML informado: ") + texto,
                                          DiretorioLogErro());
    const auto naInstalacao = [](const QString &caminho) { return cteCaminhoSemCaixa(TfdCTEUtils::ResolverCaminho(caminho)); };
    IncluirBarraFinal(templates);
    // Example: the component is at 1.04 and the XML at 2.00. The mapping, the version and the
    // templates are then all taken from the "2.00" folders for this printout, while the
    // component's own version stays 1.04.
    cteDefinirParametro(m_parametrosDacte, QStringLiteral("MappingFileName"),
                        naInstalacao(DiretorioEsquemas() + texto + QStringLiteral("\\MappingCTe.txt")));
    cteDefinirParametro(m_parametrosDacte, QStringLiteral("VersaoManual"), texto);
    cteDefinirParametro(m_parametrosDacte, QStringLiteral("ModeloRetrato"),
                        naInstalacao(templates + QLatin1Char('\\') + texto + QStringLiteral("\\DACTE\\Retrato.rtm")));
    if (comPaisagem)
        cteDefinirParametro(m_parametrosDacte, QStringLiteral("ModeloPaisagem"),
                            naInstalacao(templates + QLatin1Char('\\') + texto + QStringLiteral("\\DACTE\\Paisagem.rtm")));
    m_dacte->SetVersaoManual(v);
}

namespace {

// A logo file that is not there prints no logo: the DACTE itself goes on.
QString logotipoDoDacte(TDacteSettings &s)
{
    try {
        return s.LocalizarArquivo(QStringLiteral("logotipo emitente"), s.LogotipoEmitente);
    } catch (const EfdCTeException &) {
        return {};
    }
}

}  // namespace

void TfdCTe::dacte(OperacaoDacte operacao, const QString &xmlCTe, const QString &modeloDado, const QString &impressora,
                   const QString &arquivo, int formato)
{
    try {
        TDacteSettings &s = DacteSettings();
        // Built anew for each operation, so a template swapped for another version's does not
        // carry over to the next document.
        m_parametrosDacte.clear();
        m_parametrosDacte << QStringLiteral("QtdeCopias=") + QString::number(s.QtdeCopias)
                          << QStringLiteral("ModeloRetrato=") + s.LocalizarArquivo(QStringLiteral("modelo Retrato"), s.ModeloRetrato)
                          << QStringLiteral("ModeloPaisagem=") + s.LocalizarArquivo(QStringLiteral("modelo Paisagem"), s.ModeloPaisagem)
                          << QStringLiteral("LogotipoEmitente=") + logotipoDoDacte(s)
                          << QStringLiteral("FraseContingencia=") + s.FraseContingencia
                          << QStringLiteral("FraseHomologacao=") + s.FraseHomologacao
                          << QStringLiteral("VersaoManual=") + textoDaVersao()
                          << QStringLiteral("MappingFileName=") + cteCaminhoSemCaixa(DiretorioEsquemasVersao() + MappingFileName())
                          << QStringLiteral("LineDelimiter=") + s.LineDelimiter;
        // An empty setting means the standard template, looked up by its plain name in the
        // version's Dacte folder. A setting that names a missing file has already thrown above.
        if (cteParametro(m_parametrosDacte, QStringLiteral("ModeloRetrato")).isEmpty())
            cteDefinirParametro(m_parametrosDacte, QStringLiteral("ModeloRetrato"),
                                s.LocalizarArquivo(QStringLiteral("modelo Retrato"), QStringLiteral("Retrato.rtm")));
        if (cteParametro(m_parametrosDacte, QStringLiteral("ModeloPaisagem")).isEmpty())
            cteDefinirParametro(m_parametrosDacte, QStringLiteral("ModeloPaisagem"),
                                s.LocalizarArquivo(QStringLiteral("modelo Paisagem"), QStringLiteral("Paisagem.rtm")));
        // A template given with the call overrides the settings for both orientations, and its
        // path is used as given, without the search of LocalizarArquivo.
        if (!modeloDado.isEmpty()) {
            cteDefinirParametro(m_parametrosDacte, QStringLiteral("ModeloRetrato"), modeloDado);
            cteDefinirParametro(m_parametrosDacte, QStringLiteral("ModeloPaisagem"), modeloDado);
        }
        if (operacao == OperacaoDacte::Exportar) {
            if (formato != 1)
                SetFormatoExportacao(formato);
            if (!arquivo.isEmpty())
                cteDefinirParametro(m_parametrosDacte, QStringLiteral("SalvarComo"), arquivo);
            cteDefinirParametro(m_parametrosDacte, QStringLiteral("FormatoExportacao"), QString::number(formato));
        } else if (operacao == OperacaoDacte::Imprimir) {
            cteDefinirParametro(m_parametrosDacte, QStringLiteral("Impressora"), impressora);
        }

        // Made once and kept. It holds pointers to this component's signer and utility server, so
        // those must live as long as it does.
        if (!m_dacte)
            m_dacte = std::make_unique<TfdCTeDacte>(&Signer(), &UtilityServer());
        // Has to run after the templates are settled, since it may replace them, and before the
        // list is handed over below.
        ajustarVersaoDoDacte(xmlCTe);
        // Fresh print settings: what an earlier operation set must not leak into this one.
        Signer().printSettings() = PrintSettings{};
        // The list travels as one text with a line for each name and value, which is why no value
        // may contain a line break.
        m_dacte->DefinirParametros(m_parametrosDacte.join(QLatin1Char('\n')));
        m_dacte->DefinirXml(xmlCTe);
        switch (operacao) {
        case OperacaoDacte::Visualizar: m_dacte->Visualizar(); break;
        case OperacaoDacte::Imprimir: m_dacte->Imprimir(); break;
        case OperacaoDacte::Exportar: m_dacte->Exportar(); break;
        case OperacaoDacte::Editar: m_dacte->Editar(); break;
        }
    } catch (const EfdCTeVersaoManualException &) {
        // Passed on with its own class, so a caller can tell a version mismatch from other print
        // failures; those arrive as EfdCTeException.
        throw;
    } catch (const EfdCTeBaseException &e) {
        if (qstrcmp(e.className(), "EfdCTeException") == 0)
            throw;
        throw EfdCTeException(e.message(), DiretorioLogErro());
    } catch (const std::exception &e) {
        throw EfdCTeException(cteMensagem(e), DiretorioLogErro());
    }
}

}  // namespace cv::fiscal
