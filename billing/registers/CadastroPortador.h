#pragma once
// Bearers: portfolios without a bank account (CONTABANCARIA rows of type "CARTEIRA") through
// DataSetProvider_ContaBancaria on the finance server; menu right Form_CadastroPortador. The
// server gives a new bearer the next free code from "051".

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBLookupComboBox; }

namespace cv::billing {

class TForm_CadastroPortador : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_CadastroPortador(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Portador, *ClientDataSet_Filial;
    cv::ui::DBLookupComboBox *DBLookupComboBox_Filial;

    void FilialEscolhida();   // copies the branch's company into the bearer
};

} // namespace cv::billing
