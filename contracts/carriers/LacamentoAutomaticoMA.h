#pragma once
// "Lançamento Automático de Eventos para Autônomos": a recurring event (a discount in
// instalments) posted by the financial server (LanctoAutomaticoMAutonomo) into the account of
// a vehicle's RPA holder. Reads through DataSetProvider_Geral of the financial broker; opened
// from the menu row Form_LacamentoAutomaticoMA, whose right the method checks again.

#include <QDate>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace cv::remote { class ConnectionBroker; }

namespace cv::contracts::carriers {

class TForm_LacamentoAutomaticoMA : public QWidget {
    Q_OBJECT
public:
    explicit TForm_LacamentoAutomaticoMA(cv::remote::ConnectionBroker *financeiro = nullptr, QWidget *parent = nullptr);
    QLineEdit *MaskEdit_Placa, *Edit_TitularRPA, *Edit_NomeTitular, *MaskEdit_MesAno;
    QLabel *Label_NomeMotorista;
    QPushButton *Button_PesquisaVeiculo, *ToolButton_Confirmar, *ToolButton_Ajuda, *ToolButton_Fechar;
    QComboBox *ComboBox_CodigoDoLancamento;
    QSpinBox *SpinEdit_LancamentosNoMes, *SpinEdit_Parcelas;
    QDoubleSpinBox *CurrencyEdit_Valor;
    QDateEdit *DateEdit_Vencimento1, *DateEdit_Vencimento2;   // hidden, as the screen always had them

    // Leaving the plate field: the vehicle's RPA holder. False when the plate was refused.
    bool ConfereVeiculo();
    void Confirma();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void limpaTitular();
    cv::remote::ConnectionBroker *m_financeiro;
};

void registraTelaLacamentoAutomaticoMA();

} // namespace cv::contracts::carriers
