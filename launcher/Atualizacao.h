#pragma once
// The automatic update of the installation's files from the VERSAO rows: which files are
// outdated, where each may be written, and the download from the update server with the
// SHA-256 of the row checked before anything is replaced.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class QIODevice;

namespace cv::remote { class ConnectionBroker; }

namespace cv::launcher {

struct LinhaVersao {
    QString Modulo;
    QDateTime UltimaVersao;
    QString ForcaAtualizacao;
    QString Arquivo;
    QString Pasta;
    QString PastaFTP;
    QString Sha256;
};

// A module file is outdated when it is missing or the row's build is strictly later than the
// file's modification time.
bool arquivoDesatualizado(const LinhaVersao &linha, const QString &caminhoLocal);

// The launcher's own check: its row's build strictly later than its file. Without a row
// (null date) nothing happens.
bool launcherDesatualizado(const QDateTime &ultimaVersao, const QString &arquivoDoLauncher);

// Where the row's file lives: `Pasta` (relative to the installation folder, or absolute inside
// it; backslashes accepted) + `Arquivo` (a bare name). Empty when the row would write outside
// the installation folder.
QString caminhoLocal(const LinhaVersao &linha);

// True when `conteudo` hashes to `esperado` (hex, any case). A row without a digest is refused:
// nothing unchecked replaces a program file.
bool confereSha256(const QByteArray &conteudo, const QString &esperado);

// A line of the transfer's protocol log as it may be shown or kept: a password line is masked.
QString linhaDoLog(const QString &linha);

// The update server as the updater sees it.
class TransporteDeAtualizacao {
public:
    virtual ~TransporteDeAtualizacao() = default;
    // Names of the files in `pasta`; throws std::runtime_error when the server or folder fails.
    virtual QStringList lista(const QString &pasta) = 0;
    // Writes the file into `destino`; `progresso(bytes, total)` during the transfer.
    // Throws std::runtime_error on failure.
    virtual void baixa(const QString &pasta, const QString &nome, QIODevice &destino,
                       const std::function<void(qint64, qint64)> &progresso) = 0;
};

enum class ResultadoDaAtualizacao {
    Atualizado,
    AusenteNoServidor,     // nothing to fetch: the local file stays
    FalhaNoServidor,       // connection, folder or listing failed: the local file stays
    FalhaNoDownload,       // the transfer or the replacement failed (file in use)
    DigestoRecusado,       // the file does not match the row's SHA-256
    CaminhoRecusado,       // the row points outside the installation folder
};

// Updates one file: looks the row's name up in the server folder (letter case ignored),
// downloads it, checks its digest and only then replaces the local file, under the row's name.
ResultadoDaAtualizacao atualizaArquivo(const LinhaVersao &linha, TransporteDeAtualizacao &transporte,
                                       const std::function<void(qint64, qint64)> &progresso = {},
                                       QString *detalhe = nullptr);

// The update server over FTP (binary, passive), account from the server's setting.
class TransporteFtp final : public TransporteDeAtualizacao {
public:
    TransporteFtp(QString host, QString usuario, QString senha);
    QStringList lista(const QString &pasta) override;
    void baixa(const QString &pasta, const QString &nome, QIODevice &destino,
               const std::function<void(qint64, qint64)> &progresso) override;
    // The protocol exchange of the last operation, password lines masked.
    const QStringList &log() const { return m_log; }

private:
    QString url(const QString &pasta, const QString &nome) const;
    QString m_host, m_usuario, m_senha;
    QStringList m_log;
};

// The update server through the application server: it holds the account and fetches the
// files itself (ListaDeAtualizacao, BaixaDeAtualizacao), so no workstation ever holds it.
class TransportePeloServidor final : public TransporteDeAtualizacao {
public:
    explicit TransportePeloServidor(remote::ConnectionBroker &servidor) : m_servidor(servidor) {}
    QStringList lista(const QString &pasta) override;
    void baixa(const QString &pasta, const QString &nome, QIODevice &destino,
               const std::function<void(qint64, qint64)> &progresso) override;

private:
    remote::ConnectionBroker &m_servidor;
};

// The message of a failed download, naming the row's folder.
QString mensagemDeFalha(const QString &pasta);

} // namespace cv::launcher
