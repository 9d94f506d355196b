/*
 * Holds the settings of a CT-e component and turns them into resolved paths, a configured signer,
 * cached templates, schema validation results and log files. Setters mostly just store a value;
 * the path getters fill in a default when the value is empty and resolve it on each read, and
 * Signer() copies the current settings into the signer whenever it is called. Assigning the
 * certificate name acts at once: the text travels through a callback to CarregarCertificado(),
 * which checks it with the PIN, certificate kind and proxy held at that moment. The certificate
 * methods translate signer errors into the component's own exception types.
 */
#include "fiscaldocs/cte_mdfe/CustomCTe.h"

#include "platform/os/InstallFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace cv::fiscal {

namespace {

const QString kRecursosDoCTe = QStringLiteral(":/cte_mdfe/instalacao");

// The text up to and including its last separator.
QString pastaDoCaminhoDaBase(const QString &caminho)
{
    // lastIndexOf gives -1 when a separator is absent, so the larger index is the last separator
    // of either style. For "dados\sub/a.ini" the indexes are 9 and 5, and left(10) keeps
    // "dados\sub/".
    const qsizetype at = std::max(caminho.lastIndexOf(QLatin1Char('/')), caminho.lastIndexOf(QLatin1Char('\\')));
    return at < 0 ? QString() : caminho.left(at + 1);
}

// The counterpart of pastaDoCaminhoDaBase: the two results joined give back the original text.
// Without a separator the index is -1, so mid(0) returns the whole text; a text ending in a
// separator gives an empty name.
QString nomeDoCaminhoDaBase(const QString &caminho)
{
    const qsizetype at = std::max(caminho.lastIndexOf(QLatin1Char('/')), caminho.lastIndexOf(QLatin1Char('\\')));
    return caminho.mid(at + 1);
}

}  // namespace

const QStringList &ParesDeEstados()
{
    // Built once and shared by reference. SetLocal() and CodigoUFLocal() split each entry at "=",
    // so the entries must keep the "UF=code" form without spaces.
    static const QStringList pares{
        QStringLiteral("AC=12"), QStringLiteral("AL=27"), QStringLiteral("AP=16"), QStringLiteral("AM=13"),
        QStringLiteral("BA=29"), QStringLiteral("CE=23"), QStringLiteral("DF=53"), QStringLiteral("ES=32"),
        QStringLiteral("GO=52"), QStringLiteral("MA=21"), QStringLiteral("MT=51"), QStringLiteral("MS=50"),
        QStringLiteral("MG=31"), QStringLiteral("PA=15"), QStringLiteral("PB=25"), QStringLiteral("PR=41"),
        QStringLiteral("PE=26"), QStringLiteral("PI=22"), QStringLiteral("RJ=33"), QStringLiteral("RN=24"),
        QStringLiteral("RS=43"), QStringLiteral("RO=11"), QStringLiteral("RR=14"), QStringLiteral("SC=42"),
        QStringLiteral("SP=35"), QStringLiteral("SE=28"), QStringLiteral("TO=17")};
    return pares;
}

void InstalarArquivosDoCTe()
{
    const QDir instalacao(os::installFolder());
    QDirIterator it(kRecursosDoCTe, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origem = it.next();
        // Drops the resource prefix and the slash after it, leaving a path relative to the
        // installation: ":/cte_mdfe/instalacao/Templates/x.xml" becomes "Templates/x.xml". The
        // subfolders are kept that way.
        const QString destino = instalacao.filePath(origem.mid(kRecursosDoCTe.size() + 1));
        if (QFileInfo::exists(destino))
            continue;
        // A copy that cannot be laid shows later as the missing template or server list.
        QDir().mkpath(QFileInfo(destino).absolutePath());
        // Files copied out of Qt resources arrive read-only, so the owner gets write permission
        // back; otherwise an installation could not edit its own template or server list. A failed
        // copy is passed over and the loop goes on with the next file.
        if (QFile::copy(origem, destino))
            QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                               | QFileDevice::ReadOther);
    }
}

void TfdCertStringCTe::SetText(const QString &text)
{
    // The list takes the new text before the callback runs, so a handler that reads the list sees
    // the new value. If the handler throws, the text stays assigned.
    TfdStringList::SetText(text);
    if (AoAlterarTexto)
        AoAlterarTexto(text);
}

TfdCustomCTe::TfdCustomCTe()
{
    InstalarArquivosDoCTe();
    // The qualified name makes this a non-virtual call. The method is pure virtual, and an
    // unqualified call from the constructor would be undefined behaviour because the descendant
    // does not exist yet.
    TfdCustomCTe::PreencherLocalList();
    // Both callbacks capture this, which is one reason the class must stay non-copyable: a copy's
    // callbacks would still act on the first object.
    m_nomeCertificado.AoAlterarTexto = [this](const QString &texto) { aoAlterarNomeCertificado(texto); };
    m_utilitarios.OnLogContent = [this](const QString &nome, const QString &id, const QString &arquivo,
                                        const QString &conteudo) {
        // The handler is looked up when content arrives, not when the component is built, so
        // OnLogContent may be assigned or replaced at any time after construction.
        if (OnLogContent)
            OnLogContent(nome, id, arquivo, conteudo);
    };
}

TfdCustomCTe::~TfdCustomCTe() = default;

// A pure virtual method with a body: a descendant must override it and may call this one for the
// standard pairs. It appends without clearing, so a second call repeats the pairs; the lookups
// stop at the first match and still give the same answer.
void TfdCustomCTe::PreencherLocalList()
{
    m_localList << ParesDeEstados();
}

// The match is exact and case-sensitive against the part before "=": "SP" is accepted through
// "SP=35", while "sp" or "35" throws. On a throw the previous state remains in force.
void TfdCustomCTe::SetLocal(const QString &local)
{
    for (const QString &par : m_localList)
        if (par.section(QLatin1Char('='), 0, 0) == local) {
            m_local = local;
            return;
        }
    throw EfdCTeException(QStringLiteral(u"Valor inválido para Local: %1").arg(local));
}

// Takes the part after "=", so "SP" gives "35". The result is empty when SetLocalList() has
// installed a list that lacks the current state, since that setter does not recheck m_local.
QString TfdCustomCTe::CodigoUFLocal() const
{
    for (const QString &par : m_localList)
        if (par.section(QLatin1Char('='), 0, 0) == m_local)
            return par.section(QLatin1Char('='), 1);
    return {};
}

void TfdCustomCTe::SetMappingFileName(const QString &nome)
{
    if (nome != m_mappingFileName)
        m_mappingFileName = nome;
}

void TfdCustomCTe::SetMappingFileNameCCe(const QString &nome)
{
    // The version folder is read at this moment and becomes part of the stored path; changing
    // m_versaoManual later does not move a path already set.
    const QString versao = TfdCTEUtils::VersaoManualParaTexto(m_versaoManual);
    if (nome.isEmpty()) {
        m_mappingFileNameCCe = TfdCTEUtils::ResolverCaminho(m_diretorioEsquemas + versao + QStringLiteral("\\MappingCCeCTe.txt"));
        return;
    }
    // Handing back the value already stored leaves it alone, so a resolved path is not prefixed
    // with the schema folder a second time.
    if (nome == m_mappingFileNameCCe)
        return;
    // An existing file is taken exactly as given; any other text is treated as a name inside the
    // schema folder of the current version, whether or not that file exists.
    m_mappingFileNameCCe = QFileInfo(nome).isFile()
                               ? nome
                               : TfdCTEUtils::ResolverCaminho(m_diretorioEsquemas + versao + QLatin1Char('\\') + nome);
}

QString TfdCustomCTe::DiretorioTemplates()
{
    // The default is written into the member, which is why this getter is not const. Whatever
    // follows the last separator of the resolved path is cut, so the result can be joined directly
    // with a file name.
    if (m_diretorioTemplates.isEmpty())
        m_diretorioTemplates = QStringLiteral("Templates\\");
    return pastaDoCaminhoDaBase(TfdCTEUtils::ResolverCaminho(m_diretorioTemplates));
}

void TfdCustomCTe::SetDiretorioTemplates(const QString &pasta)
{
    m_diretorioTemplates = pasta;
    // Goes through DiretorioTemplates() rather than `pasta`, so an empty argument falls back to
    // the default folder and the stored path is already resolved. Signer() later hands this path
    // to the signer.
    m_elementosPermitidos = DiretorioTemplates() + QStringLiteral("elementospermitidos.bin");
}

QString TfdCustomCTe::DiretorioEsquemas()
{
    if (m_diretorioEsquemas.isEmpty())
        m_diretorioEsquemas = QStringLiteral("\\Esquemas");
    return pastaDoCaminhoDaBase(TfdCTEUtils::ResolverCaminho(m_diretorioEsquemas));
}

QString TfdCustomCTe::DiretorioLog()
{
    if (m_diretorioLog.isEmpty())
        m_diretorioLog = QStringLiteral("Log\\");
    return TfdCTEUtils::ResolverCaminho(m_diretorioLog);
}

QString TfdCustomCTe::ArquivoServidoresHom()
{
    if (m_arquivoServidoresHom.isEmpty())
        m_arquivoServidoresHom = QStringLiteral("nfeServidoresHom.ini");
    return TfdCTEUtils::ResolverCaminho(m_arquivoServidoresHom);
}

QString TfdCustomCTe::ArquivoServidoresProd()
{
    if (m_arquivoServidoresProd.isEmpty())
        m_arquivoServidoresProd = QStringLiteral("nfeServidoresProd.ini");
    return TfdCTEUtils::ResolverCaminho(m_arquivoServidoresProd);
}

os::IniFile &TfdCustomCTe::ServersIni()
{
    const QString arquivo = m_ambiente == TAmbienteKind::akProducao ? ArquivoServidoresProd() : ArquivoServidoresHom();
    QString nomeCompleto;
    // Both environments share the single slot m_serversIni. After SetAmbiente() selects a
    // different file, the next call replaces the open list, and a reference returned earlier
    // becomes invalid.
    os::IniFile *lista = ListaDeServidores(m_serversIni, arquivo, nomeCompleto);
    if (!lista)
        throw EfdCTeFileNotFoundException(QStringLiteral(u"O arquivo de servidores informado não existe: %1").arg(nomeCompleto));
    return *lista;
}

os::IniFile *TfdCustomCTe::ListaDeServidores(std::unique_ptr<os::IniFile> &aberta, const QString &arquivo,
                                             QString &nomeCompleto)
{
    // Only the folder part is resolved and the name is put back unchanged. The path is filled in
    // before the existence test so that the caller can name the file in its error.
    nomeCompleto = TfdCTEUtils::ResolverCaminho(pastaDoCaminhoDaBase(arquivo)) + nomeDoCaminhoDaBase(arquivo);
    // Tested on each call, even with a list already open: a file removed meanwhile gives null,
    // although `aberta` keeps its object.
    if (!QFileInfo(nomeCompleto).isFile())
        return nullptr;
    if (!aberta || aberta->path() != nomeCompleto)
        aberta = std::make_unique<os::IniFile>(nomeCompleto);
    return aberta.get();
}

os::IniFile &TfdCustomCTe::ConfigINI()
{
    // Opened on first use unless SetConfigINI() supplied one. Passing null to that setter brings
    // the default file back on the next call, and any replacement invalidates references returned
    // before.
    if (!m_configIni)
        m_configIni = std::make_unique<os::IniFile>(TfdCTEUtils::PastaDoPrograma() + QStringLiteral("cteConfig.ini"));
    return *m_configIni;
}

TfdEmailSettings &TfdCustomCTe::EmailSettings()
{
    if (!m_emailSettings)
        m_emailSettings = std::make_unique<TfdEmailSettings>();
    return *m_emailSettings;
}

void TfdCustomCTe::SetDiretorioLogErro(const QString &pasta)
{
    // An empty folder is ignored and the earlier one stays, so this setting cannot be cleared once
    // made.
    if (pasta.isEmpty())
        return;
    m_diretorioLogErro = TfdCTEUtils::ResolverCaminho(pasta);
    QDir().mkpath(m_diretorioLogErro);
}

void TfdCustomCTe::SetDiretorioTemporario(const QString &pasta)
{
    // An empty argument keeps the folder already chosen; the special folder serves only when none
    // was ever set. Calling this with an empty text is therefore a way to make sure that a
    // temporary folder is set and to try to create it.
    if (!pasta.isEmpty())
        m_diretorioTemporario = TfdCTEUtils::ResolverCaminho(pasta);
    if (m_diretorioTemporario.isEmpty())
        m_diretorioTemporario = TfdCTEUtils::ResolverCaminho(TfdCTEUtils::PastaEspecial(1));
    if (!QFileInfo(m_diretorioTemporario).isDir())
        QDir().mkpath(m_diretorioTemporario);
}

void TfdCustomCTe::SetGravarLogs(bool gravar)
{
    m_gravarLogs = gravar;
    // The utility object has its own switch, so both must change together; SalvarLog() tests only
    // m_gravarLogs before it asks that object to write.
    m_utilitarios.SetLogging(gravar);
}

QString TfdCustomCTe::TipoAmbiente()
{
    // More than a getter: it creates the signer if needed, refreshes its settings through Signer()
    // and gives it the application folder. Production yields "1", homologation "2".
    Signer().programSettings().pastaDoPrograma = DiretorioDaAplicacao();
    return m_ambiente == TAmbienteKind::akProducao ? QStringLiteral("1") : QStringLiteral("2");
}

QString TfdCustomCTe::NomeArquivoLog(const QString &sufixo, const QString &id)
{
    return Relogio ? Utilitarios::LogFileNameAt(Relogio(), sufixo, id) : m_utilitarios.LogFileName(sufixo, id);
}

QString TfdCustomCTe::CarregarTemplate(const QString &arquivo)
{
    // The stamp is taken before the file is read. If the file changes between the two steps, the
    // text is stored under the older stamp and the next call reads it again instead of keeping
    // stale text.
    const CarimboDeArquivo carimbo = carimboDoArquivo(arquivo);
    if (const auto lido = m_modelosLidos.constFind(arquivo); carimbo.arquivo && lido != m_modelosLidos.cend()
                                                            && lido->carimbo == carimbo)
        return lido->texto;
    QFile file(arquivo);
    // A file that has disappeared throws even if its text is still cached, because the cache is
    // used only while the stamp reports a file.
    if (!carimbo.arquivo || !file.open(QIODevice::ReadOnly))
        throw EfdCTeTemplateNotFoundException(QStringLiteral(u"Arquivo de template não encontrado: %1").arg(arquivo));
    const QString texto = TrocarAcentos(QString::fromUtf8(file.readAll()));
    m_modelosLidos.insert(arquivo, {carimbo, texto});
    return texto;
}

namespace {

// The state's own file when it holds one, else the version's common one; `resolvido` turns a
// name of the installation into its path.
template <typename Resolvedor>
QString cteModeloNaPasta(const QString &pasta, const QString &uf, const QString &nome, Resolvedor &&resolvido)
{
    // With folder "T\4.00\", state "SP" and name "x.xml", this tries "T\4.00\SP\x.xml" and then
    // "T\4.00\x.xml". When neither exists the state path is returned, so the error from
    // CarregarTemplate() names that one.
    const QString doEstado = resolvido(pasta + uf + QLatin1Char('\\') + nome);
    if (QFileInfo(doEstado).isFile())
        return doEstado;
    // "..\EPEC\x" of a state folder is the version's "EPEC\x" either way.
    const QString comum = resolvido(pasta + nome.mid(nome.startsWith(QLatin1String("..\\")) ? 3 : 0));
    return QFileInfo(comum).isFile() ? comum : doEstado;
}

}  // namespace

QString TfdCustomCTe::CaminhoDoTemplate(const QString &versao, const QString &uf, const QString &nome)
{
    // Each name resolved once; the files are still looked for on every call, so a state's own
    // file that appears is found.
    return cteModeloNaPasta(DiretorioTemplates() + versao + QLatin1Char('\\'), uf, nome, [this](const QString &caminho) {
        // The key is the full unresolved path, templates folder included, so a changed folder or
        // version gets its own entries and old ones need no clearing.
        auto it = m_caminhosResolvidos.constFind(caminho);
        if (it == m_caminhosResolvidos.cend())
            it = m_caminhosResolvidos.insert(caminho, TfdCTEUtils::ResolverCaminho(caminho));
        return *it;
    });
}

QString TfdCustomCTe::CaminhoDoTemplateNaPasta(const QString &pasta, const QString &uf, const QString &nome)
{
    return cteModeloNaPasta(pasta, uf, nome, [](const QString &caminho) { return TfdCTEUtils::ResolverCaminho(caminho); });
}

void TfdCustomCTe::DispararOnLog(const QString &nome, const QString &id, const QString &arquivo)
{
    if (OnLog)
        OnLog(nome, id, arquivo);
}

void TfdCustomCTe::ValidarXmlPorPasta(const QString &xml)
{
    // Cleared before the switch is tested, so errors from an earlier document do not linger. With
    // validation off, the default, returning without an exception says nothing about the XML.
    m_errosValidador.clear();
    if (!m_validarEsquema)
        return;
    QString erros;
    try {
        TfdCteXmlUtils::ValidarEsquemaPorPasta(xml, DiretorioEsquemas(), erros);
    } catch (...) {
        // The messages are kept before the exception goes on, so a caller that catches it can
        // still read ErrosValidador(). The normal path keeps them too; an empty text gives an
        // empty list.
        m_errosValidador = erros.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        throw;
    }
    m_errosValidador = erros.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TfdCustomCTe::ValidarXml(const QString &xml, const QString &namespaceUri, const QString &esquema)
{
    m_errosValidador.clear();
    if (!m_validarEsquema)
        return;
    QString erros;
    try {
        // Follows the same steps as ValidarXmlPorPasta(), but the caller names the namespace and
        // the schema instead of having them looked for in the schema folder.
        TfdCteXmlUtils::ValidarEsquema(xml, namespaceUri, erros, esquema);
    } catch (...) {
        m_errosValidador = erros.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        throw;
    }
    m_errosValidador = erros.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString TfdCustomCTe::SalvarLog(const QString &xml, const QString &sufixo, const QString &id, const QString &nomeArquivo)
{
    const QString nome = nomeArquivo.isEmpty() ? NomeArquivoLog(sufixo, id) : nomeArquivo;
    QString escrito;
    if (m_gravarLogs) {
        const QString pasta = TfdCTEUtils::ResolverCaminho(DiretorioLog());
        const QString mensagem = QStringLiteral(u"Diretório de log não pode ser criado ou está vazio: %1");
        // A folder that cannot be used throws before the events below, so no handler hears of a
        // log that failed to be written.
        if (pasta.isEmpty() || !QDir().mkpath(pasta))
            throw EfdCTeLogException(mensagem.arg(pasta));
        try {
            escrito = m_utilitarios.WriteLog(xml, sufixo, id, nome, pasta);
        } catch (const UtilitariosError &e) {
            throw EfdCTeLogException(mensagem.arg(pasta) + QLatin1Char(' ') + QString::fromUtf8(e.what()));
        }
    }
    // The events fire even with logging off, and then carry the bare name. After a write, OnLog
    // receives the name WriteLog() returned, while OnLogContent receives only its file part plus
    // the content.
    DispararOnLog(sufixo, id, escrito.isEmpty() ? nome : escrito);
    if (OnLogContent)
        OnLogContent(sufixo, id, escrito.isEmpty() ? nome : QFileInfo(escrito).fileName(), xml);
    return escrito;
}

Assinador &TfdCustomCTe::Signer()
{
    // The signer is created once and kept, so references to it last as long as the component. The
    // settings below are copied on each call, and a value written directly into one of those
    // fields is overwritten by the next call.
    if (!m_assinador) {
        m_assinador = std::make_unique<Assinador>();
        m_assinador->signerSettings().versao = 3;
        // Connected, and deliberately passed nowhere.
        m_assinador->OnCertificateChecked = [](const QString &) {};
    }
    const TfdEmailSettings &email = EmailSettings();
    cv::fiscal::EmailSettings &e = m_assinador->emailSettings();
    e.assunto = email.Assunto;
    e.autenticacao = email.Autenticacao;
    e.cc = email.CC;
    e.cco = email.CCo;
    e.remetente = email.EmailRemetente;
    e.destinatario = email.EmailDestinatario;
    e.mensagem = email.Mensagem;
    e.porta = email.Porta;
    e.senha = email.Senha;
    e.servidorSmtp = email.ServidorSmtp;
    e.usuario = email.Usuario;
    e.timeOut = email.TimeOut;

    // Converted by position, so TCertificadoKind and xml::CertificateKind must list their kinds in
    // the same order; inserting or moving a value in just one of them would select the wrong kind.
    const auto tipo = static_cast<xml::CertificateKind>(static_cast<int>(m_tipoCertificado));
    HttpSettings &h = m_assinador->httpSettings();
    SignerSettings &s = m_assinador->signerSettings();
    h.pin = m_pinCode;
    s.pin = m_pinCode;
    h.proxy = m_proxy;
    h.conexaoSegura = m_conexaoSegura;
    h.timeOut = m_timeOut;
    h.senhaProxy = m_senha;
    h.usuarioProxy = m_usuario;
    h.nomeCertificado = m_certificadoGravado;
    s.nomeCertificado = m_certificadoGravado;
    s.arquivoElementosPermitidos = m_elementosPermitidos;
    h.ignorarCertificadosInvalidos = m_ignoreInvalidCertificates;
    h.tipoCertificado = tipo;
    s.tipoCertificado = tipo;
    return *m_assinador;
}

void TfdCustomCTe::aoAlterarNomeCertificado(const QString &texto)
{
    // Stored first because CarregarCertificado() reaches Signer(), which copies this member. A
    // failed check leaves the new name stored; an empty text clears the name without any check.
    m_certificadoGravado = texto;
    if (!texto.isEmpty())
        CarregarCertificado();
}

void TfdCustomCTe::CarregarCertificado()
{
    try {
        Signer().CheckCertificate();
    } catch (const AssinadorError &e) {
        throw EfdCTeCertStoreException(e.message());
    } catch (const EfdCTeBaseException &) {
        // The component's own exceptions pass with their type intact; other standard exceptions
        // are converted to the certificate store type below.
        throw;
    } catch (const std::exception &e) {
        throw EfdCTeCertStoreException(QString::fromUtf8(e.what()));
    }
}

void TfdCustomCTe::ListarCertificados(QStringList *lista)
{
    if (!lista)
        throw EfdCTeCheckParams(QStringLiteral(u"A lista do certificado não foi instanciada. "));
    // Emptied before the signer is asked, so a failure leaves an empty list rather than the
    // previous certificates.
    lista->clear();
    try {
        *lista = Signer().Certificates();
    } catch (const AssinadorError &e) {
        throw EfdCTeCertStoreException(e.message());
    } catch (const EfdCTeBaseException &) {
        throw;
    } catch (const std::exception &e) {
        throw EfdCTeCertStoreException(QString::fromUtf8(e.what()));
    }
}

bool TfdCustomCTe::DefinirCertificado(const QString &nome)
{
    try {
        return Signer().SelectCertificate(nome);
    } catch (const AssinadorError &e) {
        // Failures here and in ValidadeCertificado() surface as EfdCTeException, not as the
        // EfdCTeCertStoreException used when loading or listing, so callers must catch
        // accordingly.
        throw EfdCTeException(e.message());
    } catch (const EfdCTeBaseException &) {
        throw;
    } catch (const std::exception &e) {
        throw EfdCTeException(QString::fromUtf8(e.what()));
    }
}

QDateTime TfdCustomCTe::ValidadeCertificado()
{
    try {
        return Signer().CertificateExpiry();
    } catch (const AssinadorError &e) {
        throw EfdCTeException(e.message());
    } catch (const EfdCTeBaseException &) {
        throw;
    } catch (const std::exception &e) {
        throw EfdCTeException(QString::fromUtf8(e.what()));
    }
}

}  // namespace cv::fiscal
