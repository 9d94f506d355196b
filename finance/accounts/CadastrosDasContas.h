#pragma once
// Two small registers of Finance on the financial server:
//   - TForm_TipoDeContas, "Cadastro de Tipo de Contas": the payables' document types and their
//     automatic numbering, DataSetProvider_ContaPagarTipoDeConta, menu right Form_TipoDeContas
//     (a type still used by payables is refused on delete by the server);
//   - TForm_CentroDeCustoUnidade, "Unidade de Centro de Custo": the cost-centre units,
//     DataSetProvider_CCUnidade, menu right Form_CentroDeCustoUnidade (the server gives the
//     eight-digit key).

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::contas {

class TForm_TipoDeContas : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_TipoDeContas(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_TipoDeConta;
};

class TForm_CentroDeCustoUnidade : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_CentroDeCustoUnidade(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Unidade;
};

} // namespace cv::finance::contas
