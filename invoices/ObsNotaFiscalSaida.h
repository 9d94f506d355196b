#pragma once
// "Observação de Nota Fiscal de Saida": the invoice observations with their lines
// (OBSERVACAONOTAFISCAL, OBSERVACAONOTAFISCALLINHA nested) through DataSetProvider_ObsNotaFiscal
// of the logistics server, which lets only users holding this screen's menu right write. Opened
// from the menu. A new observation goes as "NOVA" and takes its code from the server.

#include "platform/ui/RegisterScreen.h"

class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataNavigator; }

namespace cv::invoices {

class TForm_ObsNotaFiscalSaida : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_ObsNotaFiscalSaida(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_ObsNota;
    cv::data::ClientDataSet *ClientDataSet_ObsNotaFiscalLinha;
    QTableView *DBGrid_Linhas;
    cv::ui::DataNavigator *DBNavigator_Linhas;
};

} // namespace cv::invoices
