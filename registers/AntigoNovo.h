#pragma once
// Import of the clients of the program's former Windows and DOS versions (Form_AntigoNovo). The
// former databases are named by a connection setting (PostgreSQL URL or SQLite file) typed on
// each page; the clients are written by the commercial server. The DOS page also brings in the
// senders and recipients of the old bills.

#include "platform/data/DataPacket.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_AntigoNovo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_AntigoNovo(cv::remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    QLineEdit *Edit_ConexaoWindows;
    QLineEdit *Edit_ConexaoDos;
    QLabel *Label_Registros;
    QProgressBar *ProgressBar;

    void BitBtn_ClientesWindowsClick();
    void BitBtn_ClientesDosClick();
    void BitBtn_DosClick();             // "Dos": reads the DOS table and shows its number of rows
    void BitBtn_ClientesConhecimentosClick();   // the old bills' senders and recipients

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool le(bool windows, cv::data::DataPacket &linhas);
    void importa(bool windows);
    std::optional<cv::data::DataPacket> m_dos;
    cv::remote::ConnectionBroker *m_comercial;
};

} // namespace cv::registers
