#pragma once
// "Cadastro de Condições de Faturamento": the billing conditions with their terms in days
// (CONDICAODEFATURAMENTO, CONDICAOPRAZO nested) through DataSetProvider_CondicaoDeFaturamento of
// the operational server. Opened from the menu. A new condition's code is the server's.

#include "platform/ui/RegisterScreen.h"

class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataNavigator; }

namespace cv::invoices {

class TForm_CondicaoFaturamanto : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_CondicaoFaturamanto(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_CondicaoDeFaturamento;
    cv::data::ClientDataSet *ClientDataSet_CondicaoPrazo;
    QTableView *DBGrid_PrazosConsulta;
    QTableView *DBGrid_Prazos;
    cv::ui::DataNavigator *DBNavigator_Prazos;

    // The terms' navigator: storing a term applies the whole condition at once.
    void GravaPrazo();
};

} // namespace cv::invoices
