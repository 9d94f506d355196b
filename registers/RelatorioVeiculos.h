/*
 * Declares a widget that exposes the vehicle report's choices as public controls and the print
 * action as a public method, so other code can set the choices and start a print without a click.
 */
#pragma once
// Vehicle report on the text printer (DataSetProvider_Geral on ConnectionBroker_Operacional).

#include <QWidget>

// Forward declarations are enough because the class only keeps pointers to these widgets.
class QCheckBox;
class QComboBox;
class QProgressBar;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_RelatorioVeiculos : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RelatorioVeiculos(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial;
    QComboBox *ComboBox_Ordem;
    QComboBox *ComboBox_TipoCadastro;
    QCheckBox *CheckBox_Sintetico;
    QProgressBar *ProgressBar;
    QPushButton *BitBtn_Ajuda;

    void ImprimirClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    remote::ConnectionBroker *m_operacional;
};

} // namespace cv::registers
