#pragma once
// Senders or recipients of the bills of lading of a period with their CNPJ checked, on the
// dot-matrix printer.

#include "platform/data/DataPacket.h"

#include <QDate>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QProgressBar;
class QPushButton;

namespace cv::print { class TextJob; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

struct CabecalhoRemDes {
    QString empresa;          // the session's company name
    QDate dataDoServidor;
    bool remetente = true;
    QDate inicio, fim;
    bool somenteErrados = false;
};
// Lays the rows (Cnpj, RazaoSocial, Contato, Nome) out on an open job; returns the rows printed.
int ListagemRemDes(cv::print::TextJob &job, const cv::data::DataPacket &linhas, const CabecalhoRemDes &cab);

class TForm_RelatorioRemDesCnpjErrado : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RelatorioRemDesCnpjErrado(cv::remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    QDateEdit *DateEdit_Inicio;
    QDateEdit *DateEdit_Fim;
    QComboBox *ComboBox_RemDes;
    QCheckBox *CheckBox_SomenteErrados;
    QProgressBar *ProgressBar;
    QPushButton *Button_Imprimir;

    // Rows printed, -1 when nothing was printed.
    int Imprimir();
    // Replaceable in tests: the printer set-up dialog.
    std::function<bool(cv::print::TextJob &)> configuraImpressora;

private:
    cv::remote::ConnectionBroker *m_comercial;
};

} // namespace cv::registers
