#pragma once
// "Cadastro de Tipos de Serviços": the service types (SERVICO) service-invoice items are priced
// from, through DataSetProvider_Servico of the operational server, and the units of measure
// (DataSetProvider_UnidadeMedida) its unit list offers. Opened from the menu. A new service's
// code is the server's.

#include "platform/ui/RegisterScreen.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBLookupComboBox; }

namespace cv::invoices {

class TForm_TiposDeServicos : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_TiposDeServicos(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Servico;
    cv::data::ClientDataSet *ClientDataSet_UnidadeMedida;
    cv::ui::DBLookupComboBox *DBLookupComboBox_Unidade;
    QComboBox *ComboBox_Consulta;
    QLineEdit *Edit_Consulta;
    QPushButton *Button_OK;

    void Pesquisa();            // leaving the search text
    void CodigoAlterado();      // the code edit's text changed

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace cv::invoices
