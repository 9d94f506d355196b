#pragma once
// Fills the cities' IBGE codes from the locality file.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_Ibge : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Ibge(cv::remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    QLineEdit *FilenameEdit_Nome;
    QPushButton *Button_Executar;
    QLineEdit *Edit_Registro;
    QLabel *Label_Aguarde;

    // Returns how many cities changed, or -1 when nothing ran.
    int Executar();

private:
    cv::remote::ConnectionBroker *m_comercial;
};

} // namespace cv::registers
