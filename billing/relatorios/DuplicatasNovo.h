#pragma once
// "Relatorio de Duplicatas Emitidas (Contas a Receber)" through DataSetProvider_Geral of the licence
// server: the simple or grouped selection of the chosen layout, previewed in it. Menu right
// Form_DuplicatasNovo.

#include "billing/relatorios/DuplicatasEmitidas.h"
#include "shell/MolduraDosRelatorios.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QRadioButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::billing::relatorios {

class ClienteDoReceber;

class TForm_DuplicatasNovo : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_DuplicatasNovo(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Empresa, *ComboBox_Portador, *ComboBox_Serie, *ComboBox_Quebra, *ComboBox_Situacao, *ComboBox_Periodo, *ComboBox_UF;
    QDateEdit *RzDateTimeEdit_Inicio, *RzDateTimeEdit_Fim;
    ClienteDoReceber *Cliente;
    QCheckBox *CheckBox_Cliente, *CheckBox_Base;
    ui::MaskEdit *MaskEdit_CnpjRem;
    QGroupBox *RzPanel_Opcoes;
    QRadioButton *RadioButton_Sintetico, *RadioButton_Analitico, *RadioButton_SuperAnalitico;
    QProgressBar *ProgressBar_Progresso;
    data::ClientDataSet *ClientDataSet_RelatorioSimples, *ClientDataSet_Relatorio, *ClientDataSet_Geral;

    void Imprimir() override;
    CriteriosDasDuplicatasEmitidas criterios_() const;
    ModeloDasEmitidas modelo() const;

private:
    void mostraOpcoes();
    remote::ConnectionBroker *m_licenca;
};

} // namespace cv::billing::relatorios
