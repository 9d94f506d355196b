/*
 * Decides whether an installed file is older than its VERSAO row and replaces it from the update
 * server. atualizaArquivo leads the way: the row becomes a checked local path, the transport lists
 * the folder and downloads into memory, and the digest must match before the file on disk is
 * swapped. One transport drives libcurl through callbacks that share a Transferencia, the other
 * calls the application server. Both signal failure by throwing, which atualizaArquivo turns into
 * a result value and an optional detail text.
 */
#include "launcher/Atualizacao.h"

#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/data/Provider.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>
#include <stdexcept>

namespace cv::launcher {

bool arquivoDesatualizado(const LinhaVersao &linha, const QString &caminhoLocal)
{
    const QFileInfo fi(caminhoLocal);
    if (!fi.exists())
        return true;
    // An existing file is left alone when the row has no valid date. A replaced file gets the time
    // of its writing, so the row stops asking for it unless its date is ahead of the local clock.
    return linha.UltimaVersao.isValid() && linha.UltimaVersao > fi.lastModified();
}

bool launcherDesatualizado(const QDateTime &ultimaVersao, const QString &arquivoDoLauncher)
{
    const QFileInfo fi(arquivoDoLauncher);
    // Unlike a module file, a launcher file that is missing does not count as outdated.
    return ultimaVersao.isValid() && fi.exists() && ultimaVersao > fi.lastModified();
}

// Example: Pasta "C:\Carrovelox 3.0\Bin" with Arquivo "Menu.exe" loses the old root and gives
// Bin/Menu.exe under the installation folder. "D:\Outros" still has its drive after that step and
// is refused, and so is "C:\Carrovelox 3.01", because the old root must be followed by a slash or
// the end.
QString caminhoLocal(const LinhaVersao &linha)
{
    const QString nome = linha.Arquivo.trimmed();
    // The name must be a single path component, since a separator or a dot name would move the
    // result to another folder.
    if (nome.isEmpty() || nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\')) || nome == QLatin1String("..")
        || nome == QLatin1String("."))
        return {};
    QString pasta = linha.Pasta.trimmed();
    pasta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // rows written for the old installation root name it by its drive path
    static const QRegularExpression raizAntiga(QStringLiteral("^[A-Za-z]:/Carrovelox 3\\.0(/|$)"), QRegularExpression::CaseInsensitiveOption);
    pasta.remove(raizAntiga);
    if (QRegularExpression(QStringLiteral("^[A-Za-z]:")).match(pasta).hasMatch())
        return {};
    // An absolute Pasta passes through absoluteFilePath unchanged, and cleanPath folds each "..",
    // so the test below judges the final path and not its spelling.
    const QString caminho = QDir::cleanPath(QDir(os::installFolder()).absoluteFilePath(pasta.isEmpty() ? nome : pasta + QLatin1Char('/') + nome));
    // The second test catches a row that resolves to the installation folder itself, such as Pasta
    // ".." with the folder's own name as Arquivo.
    if (!os::insideInstallFolder(caminho) || QDir::cleanPath(caminho) == QDir::cleanPath(os::installFolder()))
        return {};
    return caminho;
}

bool confereSha256(const QByteArray &conteudo, const QString &esperado)
{
    const QString e = esperado.trimmed().toLower();
    // 32 bytes give 64 hex digits, so a blank or shortened digest fails before anything is hashed.
    if (e.size() != 64)
        return false;
    return QString::fromLatin1(QCryptographicHash::hash(conteudo, QCryptographicHash::Sha256).toHex()) == e;
}

QString linhaDoLog(const QString &linha)
{
    if (linha.trimmed().startsWith(QLatin1String("PASS"), Qt::CaseInsensitive))
        return QStringLiteral("PASS ****");
    return linha;
}

QString mensagemDeFalha(const QString &pasta)
{
    return QStringLiteral("A Central de Atualização do Carrovelox 3.0 \rnão conseguiu efetuar a atualização, verifique \rse o programa ")
        + pasta.trimmed() + QStringLiteral(" não esta sendo usado no momento.") + QStringLiteral("\r")
        + QStringLiteral("OBS: Caso esteja, favor fecha-lo e tentar novamente");
}

ResultadoDaAtualizacao atualizaArquivo(const LinhaVersao &linha, TransporteDeAtualizacao &transporte,
                                       const std::function<void(qint64, qint64)> &progresso, QString *detalhe)
{
    const QString destino = caminhoLocal(linha);
    if (destino.isEmpty())
        return ResultadoDaAtualizacao::CaminhoRecusado;
    const QString nome = linha.Arquivo.trimmed();
    QString noServidor;
    try {
        const QStringList nomes = transporte.lista(linha.PastaFTP.trimmed());
        // The first match wins. The server's own spelling is kept for the download, because an FTP
        // server may tell letter cases apart.
        for (const QString &n : nomes)
            if (n.trimmed().toUpper() == nome.toUpper()) {
                noServidor = n.trimmed();
                break;
            }
    } catch (const std::exception &e) {
        if (detalhe)
            *detalhe = QString::fromUtf8(e.what());
        return ResultadoDaAtualizacao::FalhaNoServidor;
    }
    if (noServidor.isEmpty())
        return ResultadoDaAtualizacao::AusenteNoServidor;

    // held in memory until checked: the old file stays whole if anything goes wrong
    QByteArray conteudo;
    QBuffer buffer(&conteudo);
    buffer.open(QIODevice::WriteOnly);
    try {
        transporte.baixa(linha.PastaFTP.trimmed(), noServidor, buffer, progresso);
    } catch (const std::exception &e) {
        if (detalhe)
            *detalhe = QString::fromUtf8(e.what());
        return ResultadoDaAtualizacao::FalhaNoDownload;
    }
    if (!confereSha256(conteudo, linha.Sha256))
        return ResultadoDaAtualizacao::DigestoRecusado;

    QDir().mkpath(QFileInfo(destino).absolutePath());
    // Read before the commit replaces the file. It stays empty for a new file, and then the
    // restoring step is skipped.
    const QFile::Permissions antigas = QFileInfo::exists(destino) ? QFile::permissions(destino) : QFile::Permissions{};
    QSaveFile f(destino);
    // QSaveFile writes to a temporary file and renames it over the destination in commit. The
    // tests stop at the first failure, so after a failed open or a short write no commit runs and
    // the old file remains.
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size() || !f.commit()) {
        if (detalhe)
            *detalhe = f.errorString();
        return ResultadoDaAtualizacao::FalhaNoDownload;
    }
    if (antigas)
        QFile::setPermissions(destino, antigas);
    return ResultadoDaAtualizacao::Atualizado;
}

// --- FTP -------------------------------------------------------------------------------------

namespace {

// Owns the libcurl handle of one operation, so it is released even when executa throws.
struct Curl {
    CURL *h = curl_easy_init();
    ~Curl() { curl_easy_cleanup(h); }
};

// What the libcurl callbacks receive through their void pointer. It lives on the caller's stack
// for the length of the transfer. The bytes go to texto when it is set, otherwise to destino;
// progresso may be null, but log must be set because depura appends without testing it.
struct Transferencia {
    QIODevice *destino = nullptr;
    QByteArray *texto = nullptr;
    const std::function<void(qint64, qint64)> *progresso = nullptr;
    QStringList *log = nullptr;
};

// libcurl aborts the transfer when the returned count differs from the one it handed over, so a
// short write to the device ends as an exception from executa.
size_t escreve(char *p, size_t size, size_t n, void *ud)
{
    auto *t = static_cast<Transferencia *>(ud);
    const qint64 len = qint64(size * n);
    if (t->texto) {
        t->texto->append(p, len);
        return size_t(len);
    }
    return t->destino->write(p, len) == len ? size_t(len) : 0;
}

int progride(void *ud, curl_off_t total, curl_off_t agora, curl_off_t, curl_off_t)
{
    auto *t = static_cast<Transferencia *>(ud);
    // The first test is for a null pointer, as lista passes, the second for an empty
    // std::function. Returning 0 lets the transfer go on.
    if (t->progresso && *t->progresso)
        (*t->progresso)(qint64(agora), qint64(total));
    return 0;
}

// Keeps the protocol lines and drops file data and libcurl's own remarks. The buffer has no
// terminating zero, hence the explicit length, and each line is masked before it is stored.
int depura(CURL *, curl_infotype tipo, char *dados, size_t n, void *ud)
{
    if (tipo != CURLINFO_HEADER_IN && tipo != CURLINFO_HEADER_OUT)
        return 0;
    auto *t = static_cast<Transferencia *>(ud);
    const QString texto = QString::fromLatin1(dados, qsizetype(n));
    for (const QString &l : texto.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        t->log->append(linhaDoLog(l));
    return 0;
}

// Completes and runs a handle on which the caller may already have set options of its own; those
// stay in force.
void executa(CURL *h, const QString &url, const QString &usuario, const QString &senha, Transferencia &t)
{
    const QByteArray u = url.toUtf8(), us = usuario.toUtf8(), s = senha.toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, u.constData());
    curl_easy_setopt(h, CURLOPT_USERNAME, us.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, s.constData());
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, escreve);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    // libcurl has progress switched off by default and would not call progride without this.
    // VERBOSE below does the same for depura.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, progride);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, depura);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &t);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
    curl_easy_setopt(h, CURLOPT_FTP_USE_EPSV, 1L);
    const CURLcode rc = curl_easy_perform(h);
    if (rc != CURLE_OK)
        throw std::runtime_error(curl_easy_strerror(rc));
}

} // namespace

TransporteFtp::TransporteFtp(QString host, QString usuario, QString senha)
    : m_host(std::move(host)), m_usuario(std::move(usuario)), m_senha(std::move(senha))
{
}

// Each folder name is encoded by itself so the slashes between them survive. Pasta "Modulos\Nova
// Versao" and nome "a#1.exe" give Modulos/Nova%20Versao/a%231.exe after the host. Without a name
// the address ends in a slash, which libcurl takes as a directory to list.
QString TransporteFtp::url(const QString &pasta, const QString &nome) const
{
    QString p = pasta.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QStringList partes;
    for (const QString &s : p.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        partes << QString::fromLatin1(QUrl::toPercentEncoding(s));
    QString u = QStringLiteral("ftp://") + m_host + QLatin1Char('/') + partes.join(QLatin1Char('/'));
    if (!partes.isEmpty())
        u += QLatin1Char('/');
    if (!nome.isEmpty())
        u += QString::fromLatin1(QUrl::toPercentEncoding(nome));
    return u;
}

QStringList TransporteFtp::lista(const QString &pasta)
{
    m_log.clear();
    Curl c;
    QByteArray texto;
    Transferencia t{nullptr, &texto, nullptr, &m_log};
    curl_easy_setopt(c.h, CURLOPT_DIRLISTONLY, 1L);
    executa(c.h, url(pasta, {}), m_usuario, m_senha, t);
    QStringList nomes;
    // Some servers answer with the path in front of the name, so the part after the last slash is
    // kept: "Modulos/Coleta.exe" gives "Coleta.exe".
    for (const QString &l : QString::fromUtf8(texto).split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        nomes << l.section(QLatin1Char('/'), -1);
    return nomes;
}

void TransporteFtp::baixa(const QString &pasta, const QString &nome, QIODevice &destino,
                          const std::function<void(qint64, qint64)> &progresso)
{
    m_log.clear();
    Curl c;
    Transferencia t{&destino, nullptr, &progresso, &m_log};
    // Binary mode, since a line-end conversion would change the bytes and the digest would no
    // longer match.
    curl_easy_setopt(c.h, CURLOPT_TRANSFERTEXT, 0L);
    executa(c.h, url(pasta, nome), m_usuario, m_senha, t);
}

QStringList TransportePeloServidor::lista(const QString &pasta)
{
    try {
        return m_servidor.appServer().call(QStringLiteral("ListaDeAtualizacao"), {pasta}).toString().split(u'\n', Qt::SkipEmptyParts);
    } catch (const data::RemoteError &e) {
        // Translated to the exception type the transport interface promises, which is what
        // atualizaArquivo catches.
        throw std::runtime_error(e.message().toStdString());
    }
}

void TransportePeloServidor::baixa(const QString &pasta, const QString &nome, QIODevice &destino,
                                   const std::function<void(qint64, qint64)> &progresso)
{
    QByteArray conteudo;
    try {
        conteudo = m_servidor.appServer().call(QStringLiteral("BaixaDeAtualizacao"), {pasta, nome}).toByteArray();
    } catch (const data::RemoteError &e) {
        throw std::runtime_error(e.message().toStdString());
    }
    if (destino.write(conteudo) != conteudo.size())
        throw std::runtime_error(destino.errorString().toStdString());
    // The whole file comes in one reply, so progress is reported once, at the end: 5000 bytes are
    // reported as 5000 of 5000.
    if (progresso)
        progresso(conteudo.size(), conteudo.size());
}

} // namespace cv::launcher
