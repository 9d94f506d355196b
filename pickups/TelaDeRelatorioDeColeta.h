#pragma once
// What the two pickup report screens share: the pickup and license servers connected on
// demand, the branch lists, the server's date, the toolbar and the keys (Escape closes, Ctrl+K
// captures the screen wherever the focus is; F1 is the screen's help).

#include <QObject>
#include <QString>
#include <QStringList>

class QDate;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace cv::remote { class ConnectionBroker; }

namespace cv::pickups {

remote::ConnectionBroker *brokerDoRelatorioColeta(remote::ConnectionBroker *dado);
remote::ConnectionBroker *brokerDoRelatorioLicenca(remote::ConnectionBroker *dado);

// Every branch, or only the session's one; each entry the code, `separador` and the trimmed Sigla.
QStringList filiaisDoRelatorio(remote::ConnectionBroker &coleta, bool todas, const QString &separador);
QDate dataDoServidorDoRelatorio(remote::ConnectionBroker &licenca);

// Adds a toolbar button named `nome` to `barra`.
QPushButton *botaoDoRelatorio(QHBoxLayout *barra, const char *nome, const QString &texto);

class TeclasDoRelatorio : public QObject {
public:
    explicit TeclasDoRelatorio(QWidget *tela);
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    QWidget *m_tela;
};

} // namespace cv::pickups
