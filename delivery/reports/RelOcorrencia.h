#pragma once
// TForm_RelOcorrencia ("Relatório Diária de Ocorrência"): the occurrences a branch posted in a
// period, optionally of one code or one vehicle, grouped by code with the bill, vehicle, driver
// and invoice of each. RelatorioDeOcorrencia and DataSetProvider_RelOcorrencia on
// ConnectionBroker_Operacional; ConsultaNota, ConsultaMotorista, their providers and the clock on
// ConnectionBroker_Licenca. Menu row Form_RelOcorrencia.

#include "delivery/reports/TelaDeResumo.h"

class QLabel;

namespace cv::delivery {

class TForm_RelOcorrencia : public TelaDeResumo {
    Q_OBJECT
public:
    explicit TForm_RelOcorrencia(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                 QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr, *ComboBox_Ocorrencia = nullptr;
    QDateEdit *DateTimePicker_Inicial = nullptr, *DateTimePicker_Final = nullptr;
    ui::MaskEdit *MaskEdit_Placa = nullptr;
    QLabel *Label_Aguarde = nullptr;
    data::ClientDataSet *ClientDataSet_RelOcorrencia = nullptr, *ClientDataSet_ConsultaNota = nullptr,
                        *ClientDataSet_ConsultaMotorista = nullptr;

    // What RelatorioDeOcorrencia is sent for the choices: series, code and plate.
    struct Escolha {
        QString serie, codigo, placa;
    };
    Escolha escolha() const;
    void Imprimir() override;
};

} // namespace cv::delivery
