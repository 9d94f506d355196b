#pragma once
// TForm_CnpjDaRegra, "Cnpjs das Regras da Instalação": the CNPJs (or CNPJ roots) the
// installation's rules name. Rows through DataSetProvider_CnpjDaRegra (EDI server), which only
// level 9 and the built-in logins may write.
#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }

namespace cv::edi {

class TForm_CnpjDaRegra : public ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_CnpjDaRegra(remote::ConnectionBroker *edi = nullptr, QWidget *parent = nullptr);
};

}  // namespace cv::edi
