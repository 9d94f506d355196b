#pragma once
// "Dados da Instalação": the register of the installation's data (DadoDaInstalacao) through
// DataSetProvider_DadoDaInstalacao on the access server; the server lets only MASTER and
// ADMINISTRADOR store. The menu row is Utilitários' "Dados da Instalação".

#include "platform/ui/RegisterScreen.h"

namespace cv::data { class ProviderConnection; }

namespace cv::shell {

class TForm_DadosDaInstalacao : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    // `acesso`: the access broker of dmConexao when null.
    explicit TForm_DadosDaInstalacao(cv::data::ProviderConnection *acesso = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_DadoDaInstalacao;
};

} // namespace cv::shell
