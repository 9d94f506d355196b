#pragma once
// TForm_ResumoDeRelacaoDeEntregas ("Resumo de Relacao de Entregas"): the delivery lists of a
// period, optionally of one driver, one line each with the day's sub-totals. DataSetProvider_Geral
// on ConnectionBroker_Licenca. Menu row Form_ResumoDeRelacaoDeEntregas.

#include "delivery/reports/TelaDeResumo.h"

namespace cv::delivery {

class TForm_ResumoDeRelacaoDeEntregas : public TelaDeResumo {
    Q_OBJECT
public:
    explicit TForm_ResumoDeRelacaoDeEntregas(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                             QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr;
    QDateEdit *DateEdit_Inicial = nullptr, *DateEdit_Final = nullptr;
    ui::MaskEdit *MaskEdit_Titular = nullptr;
    QToolButton *SpeedButton_Titular = nullptr;
    QCheckBox *CheckBox_OrdemAlfabetica = nullptr;

    void Imprimir() override;
    // Leaving the driver edit: an unknown driver is warned about.
    void MaskEdit_TitularExit();
};

// TForm_ResumoRelacaoEntregas ("Resumo de Relacao de Entregas por cliente"): the lists of a period
// carrying bills of one client, with that client's bills; a bill whose occurrence through the list
// is the carrier's fault never counts. DataSetProvider_Geral on ConnectionBroker_Operacional. Menu
// row Form_ResumoRelacaoEntregas.
class TForm_ResumoRelacaoEntregas : public TelaDeResumo {
    Q_OBJECT
public:
    explicit TForm_ResumoRelacaoEntregas(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                         QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr;
    QDateEdit *DateEdit_Inicial = nullptr, *DateEdit_Final = nullptr;
    QCheckBox *CheckBox_Analitico = nullptr;
    QLineEdit *RxCalcEdit_Reg = nullptr;

    void Imprimir() override;
};

void registraTelasDeResumoDeRelacoes();

} // namespace cv::delivery
