#pragma once
// TForm_OcorrenciaCliente, "Cadastro de Clientes que Utilizam EDI": the EDI clients' register.
// Rows through DataSetProvider_OcorrenciaCliente (operational server, right Form_OcorrenciaCliente);
// the consult list, the series and the client's name through the generic provider (Consultas.h).
#include "platform/ui/RegisterScreen.h"

class QLabel;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBLookupComboBox; }

namespace cv::edi {

class TForm_OcorrenciaCliente : public ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_OcorrenciaCliente(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_OcorrenciaCliente = nullptr;
    data::ClientDataSet *ClientDataSet_Consulta = nullptr;
    data::ClientDataSet *ClientDataSet_Serie = nullptr;
    ui::DBLookupComboBox *DBLookupComboBox_Serie = nullptr;
    QLabel *Label_RazaoSocial = nullptr;

    // The client's name of the register row's CNPJ, read again.
    void LeRazaoSocial();

private:
    remote::ConnectionBroker *m_operacional;
};

}  // namespace cv::edi
