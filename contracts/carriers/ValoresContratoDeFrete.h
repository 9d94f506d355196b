#pragma once
// The freight-contract value by origin, destination and vehicle type.

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBLookupComboBox; }

namespace cv::contracts::carriers {

class TForm_ValoresContratoDeFrete : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_ValoresContratoDeFrete(cv::remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Valores, *ClientDataSet_VeiculoTipo;
    cv::ui::DBLookupComboBox *DBLookupComboBox_VeiculoTipo;
};

// The screens of the toll and contract-value registers in the screen registry.
void registraTelasDePedagio();

} // namespace cv::contracts::carriers
