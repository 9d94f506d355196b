#pragma once
// Branch register.

#include "platform/ui/RegisterScreen.h"

class QComboBox;
class QToolButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_FilialCadastro : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_FilialCadastro(cv::remote::ConnectionBroker *comercial = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                                  QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_FilialCadastro;
    cv::data::ClientDataSet *ClientDataSet_Empresa;
    cv::data::ClientDataSet *ClientDataSet_Uf;

    // Leaving the state list: a city unknown for the state offers the similar ones.
    void ComboBox_UfExit();
    void BitBtn_PastaClick();

    // Replaceable in tests: the similar-cities dialog (chosen code or empty) and the folder dialog.
    std::function<QString(const QString &cidade, const QString &uf)> consultaCidade;
    std::function<QString(const QString &inicio)> escolhePasta;

private:
    cv::remote::ConnectionBroker *m_comercial;
};

} // namespace cv::registers
