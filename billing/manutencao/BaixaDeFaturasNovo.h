#pragma once
// TForm_BaixaDeFaturasNovo, "Recebimento de Faturas": the shared look-up, read-only, and the
// receipt of the current instalment through BaixaFatura of the finance server, which checks
// again everything the screen checks. Dates from DataDoServidor of the general data server.
// Menu row Form_BaixaDeFaturasNovo, whose right BaixaFatura asks again.

#include "billing/manutencao/ConsultaDeFaturaBase.h"

class QCheckBox;
class QDoubleSpinBox;

namespace cv::billing {

class TForm_BaixaDeFaturasNovo : public ConsultaDeFaturaBase {
    Q_OBJECT
public:
    explicit TForm_BaixaDeFaturasNovo(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                      QWidget *parent = nullptr);

    QDoubleSpinBox *CurrencyEdit_Valor;
    QLineEdit *Edit_ObsDoUsuario;
    QDateEdit *DateTimePicker_DataDaBaixa;
    QCheckBox *CheckBox_Portador;
    QComboBox *ComboBox_Portador;
    QPushButton *BitBtn_Baixar;

    // "Baixar": true when BaixaFatura received the instalment.
    bool Baixar();

protected:
    void aposCarregar() override;
    void duplicataMudou() override;
};

} // namespace cv::billing
