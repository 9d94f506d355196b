#pragma once
// TForm_ResumoDeOcorrencia ("Resumo de Ocorrências"): the occurrences of a period counted per
// code, on bills or pickups, per branch or all branches together, with each code's share and the
// occurrence index against the documents issued. DataSetProvider_Geral on
// ConnectionBroker_Operacional. Menu row Form_ResumoDeOcorrencia.

#include "delivery/reports/TelaDeResumo.h"

namespace cv::delivery {

class TForm_ResumoDeOcorrencia : public TelaDeResumo {
    Q_OBJECT
public:
    explicit TForm_ResumoDeOcorrencia(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                      QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr, *ComboBox_Tipo = nullptr;
    QDateEdit *DateTimePicker_Inicial = nullptr, *DateTimePicker_Final = nullptr;
    QCheckBox *CheckBox_AgruparFiliais = nullptr;

    resumos::ModoDoResumo modo() const;
    void Imprimir() override;
};

void registraTelasDeOcorrenciasDoPeriodo();

} // namespace cv::delivery
