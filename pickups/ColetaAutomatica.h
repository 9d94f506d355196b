#pragma once
// TForm_ColetaAutomatica, "Gerar Coletas Automáticas": makes, for a chosen day, one pickup order
// per client of the session's branch marked for automatic pickup. The count and the generation
// are the pickup server's methods ClientesDaColetaAutomatica and GerarColetasAutomaticas (one
// transaction, numbered by the server); the server's date from the license server. Opened from
// the menu row Form_ColetaAutomatica, whose right both methods check.

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::pickups {

class TForm_ColetaAutomatica : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ColetaAutomatica(remote::ConnectionBroker *coleta = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                    QWidget *parent = nullptr);

    QDateEdit *DateTimePicker_Dia = nullptr;
    QPushButton *BitBtn_Ok = nullptr;
    QLineEdit *Edit_Total = nullptr;
    QProgressBar *ProgressBar = nullptr;

    // "Ok": the orders made, -1 when nothing was generated (refused, none marked, not confirmed
    // or failed; the user was told).
    int Ok();

private:
    remote::ConnectionBroker *m_coleta;
    remote::ConnectionBroker *m_licenca;
};

void registraColetaAutomatica();

} // namespace cv::pickups
