#pragma once
// TForm_CentralDeDownload: the files the installation may fetch from the update server
// (table CentralDeDownload through `ConnectionBroker_Licenca`). A fetched file is kept only
// when its SHA-256 matches the row's `Sha256`, and only inside the installation folder; it
// is run only after that check. TForm_Versao: the outdated-version notice.

#include <QString>
#include <QWidget>

#include <functional>

class QListWidget;
class QProgressBar;
class QPushButton;

namespace cv::data { class ClientDataSet; class ProviderConnection; }

namespace cv::shell {

struct ArquivoDaCentral {
    QString LocalNoFTP, NomeDoArquivo, DestinoLocal, Executar, TrocarNome, ParaQual, Sha256;
};

// Where the file lands: `DestinoLocal` "C:\Carrovelox 3.0" (or empty) is the installation
// folder itself; another folder is taken below the installation folder (its "C:\Carrovelox
// 3.0\" prefix dropped). Empty, with `erro`, when the result would leave the folder.
QString destinoDoArquivo(const ArquivoDaCentral &a, QString *erro = nullptr);
// Whether the file's SHA-256 equals `esperado` (hex, case ignored). An empty `esperado` fails.
bool confereSha256(const QString &arquivo, const QString &esperado);

// The dialogue with the server as the protocol list shows it: "<<- " before each line
// received, "->> " before each line sent, split at carriage returns (a line feed right after
// one dropped); the password line never appears.
QStringList linhasDoProtocolo(bool recebida, const QString &texto);
using Protocolo = std::function<void(bool recebida, const QString &texto)>;

// Fetches `nome` in the server's folder `pasta` into `local`, reporting bytes done and total
// and the dialogue. False with `erro` on failure ("indisponivel": no such file there).
using Transferencia = std::function<bool(const QString &pasta, const QString &nome, const QString &local,
                                         const std::function<void(qint64, qint64)> &progresso, const Protocolo &protocolo,
                                         QString &erro)>;
void setTransferencia(Transferencia t);

enum class ResultadoDownload { Concluido, Indisponivel, FalhaNoDownload, ChecksumDiferente, SemServidor, ForaDaPasta };
// Steps 2 to 6 without the questions: fetch into a temporary file, check, then place it.
// `arquivoFinal` receives the placed file.
ResultadoDownload baixaArquivo(const ArquivoDaCentral &a, const std::function<void(qint64, qint64)> &progresso,
                               QString *arquivoFinal = nullptr, const Protocolo &protocolo = {});

class TForm_CentralDeDownload : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CentralDeDownload(QWidget *parent = nullptr);
    TForm_CentralDeDownload(data::ProviderConnection &licenca, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Central = nullptr;
    QPushButton *dxBarButton_Atualizar = nullptr;
    QProgressBar *RzProgressBar_Atualiza = nullptr;
    QListWidget *DebugListBox = nullptr;

    void dxBarButton_AtualizarClick();
    void protocolo(bool recebida, const QString &texto);

private:
    void monta(data::ProviderConnection &licenca);
};

class TForm_Versao : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Versao(QWidget *parent = nullptr);
    void Label2Click();
};

} // namespace cv::shell
