#pragma once
// What each branch prints with (FormularioSerieFilial) through
// DataSetProvider_FormularioSerieFilial on the operational server, whose rows the server limits
// to the session's branch unless the user's level is "3" (method AbrirFormularioSerieFilial).

#include "platform/ui/RegisterScreen.h"

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBLookupComboBox; }

namespace cv::registers {

class TForm_FormularioSerieFilial : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_FormularioSerieFilial(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_FormularioSerieFilial;
    cv::data::ClientDataSet *ClientDataSet_Filial;
    cv::data::ClientDataSet *ClientDataSet_Serie;
    cv::data::ClientDataSet *ClientDataSet_Codigo;
    cv::ui::DBLookupComboBox *DBLookupComboBox_Filial;
    cv::ui::DBLookupComboBox *DBLookupComboBox_Serie;
    cv::ui::DBLookupComboBox *DBLookupComboBox_Tipo;
    cv::ui::DBLookupComboBox *DBLookupComboBox_Codigo;

    // A series was picked: the type and code lists offer only that series' form type.
    void SerieEscolhida(const QString &serie);

private:
    cv::remote::ConnectionBroker *m_operacional;
};

} // namespace cv::registers
