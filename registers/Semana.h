#pragma once
// Numbered weeks of the year of each branch (Semana) through DataSetProvider_Semana on the
// operational server, with their printed list.

#include "platform/ui/RegisterScreen.h"

class QDateEdit;
class QLineEdit;

namespace cv::data { struct DataPacket; }
namespace cv::print { class TextJob; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

// The weeks listing (66 lines of 132 columns, weeks on lines 5 to 58). Returns the pages.
int ListagemDeSemanas(cv::print::TextJob &job, const cv::data::DataPacket &semanas, const QString &razaoSocial, QDate inicio, QDate fim);

class TForm_Semana : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_Semana(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Semana;
    QLineEdit *Edit_Codigo;
    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;

    void PesquisaCodigo();
    void PesquisaPeriodo();
    int Imprimir();
};

} // namespace cv::registers
