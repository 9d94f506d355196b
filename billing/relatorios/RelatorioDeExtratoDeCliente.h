#pragma once
// The client statement's criteria screen (ExtratoDeCliente.h) through DataSetProvider_Geral of the
// general data server; the report form lives for one preview. Menu right
// Form_RelatorioDeExtratoDeCliente.

#include "shell/MolduraDosRelatorios.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::billing::relatorios {

class TForm_RelatorioDeExtratoDeCliente : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeExtratoDeCliente(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    ui::MaskEdit *MaskEdit_Cliente;
    QLineEdit *Edit_RazaoSocial;
    QPushButton *SpeedButton1;
    QCheckBox *CheckBox_BaseCnpj;
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Final;
    QComboBox *ComboBox_Tipo, *ComboBox_Produto;
    data::ClientDataSet *ClientDataSet_Duplicata, *ClientDataSet_DuplicataContaCorrente, *ClientDataSet_Contato, *ClientDataSet_Cliente;

    void Imprimir() override;
    // What leaving the client field does: the CPF rebuild and the client's name.
    void MaskEdit_ClienteExit();
    void SpeedButton1Click();

private:
    remote::ConnectionBroker *m_licenca;
};

} // namespace cv::billing::relatorios
