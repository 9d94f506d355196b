#pragma once
// "Redespacho": the register of forwarding carriers, through DataSetProvider_Redespacho of the
// operational server (the server numbers a new carrier's Codigo); opened from the menu by
// Form_Redespacho.

#include "platform/ui/RegisterScreen.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::invoices {

class TForm_Redespacho : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_Redespacho(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Pesquisa;   // "Fantasia" / "Razão Social"
    QLineEdit *Edit_Pesquisa;
    QPushButton *BitBtn_Pesquisar;

    // "Pesquisar": the carriers whose trade or company name begins with the typed text.
    void Pesquisar();

protected:
    bool handleKey(int key, Qt::KeyboardModifiers modifiers) override;
};

void registraTelaDeRedespacho();

} // namespace cv::invoices
