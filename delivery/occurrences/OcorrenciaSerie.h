#pragma once
// TForm_OcorrenciaSerie, "Série da Ocorrência": the occurrence series through
// DataSetProvider_OcorrenciaSerie (ConnectionBroker_Operacional); the server gives a new series
// its code. Opened by the menu row Form_OcorrenciaSerie.

#include "platform/ui/RegisterScreen.h"

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_OcorrenciaSerie : public ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_OcorrenciaSerie(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_OcorrenciaSerie = nullptr;
};

// The two register screens of the catalogue, the two ROC lists and the occurrence screen by bill
// number, for the menu dispatch.
void registraTelasDeOcorrencias();

} // namespace cv::delivery
