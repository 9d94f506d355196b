#pragma once
// The occurrence reports of bills and pickups by state and client. DataSetProvider_Geral on
// ConnectionBroker_Operacional, the clock on ConnectionBroker_Licenca.
//
// TForm_OcoSemSolucao ("Relatório de Notas com Ocorrência Aguardando Solução"): the occurrences
// still awaiting solution, on bills or pickups, optionally of one client, description or branch.
// Menu row Form_OcoSemSolucao.
//
// TForm_RelatorioOcorrenciaPorCliente ("Relatório de Ocorrências com ReEntregas por Cliente"): the
// bills a client pays whose occurrence, posted at the session's branch, the client answers for.
// Menu row Form_RelatorioOcorrenciaPorCliente.

#include "delivery/reports/TelaDeResumo.h"

class QRadioButton;

namespace cv::delivery {

class TForm_OcoSemSolucao : public TelaDeResumo {
    Q_OBJECT
public:
    explicit TForm_OcoSemSolucao(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                 QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr, *ComboBox_Tipo = nullptr, *ComboBox_Descricao = nullptr;
    QDateEdit *DateTimePicker_Inicial = nullptr, *DateTimePicker_Final = nullptr;
    QCheckBox *CheckBox_Cliente = nullptr;
    QWidget *Panel_Cliente = nullptr;
    QRadioButton *RadioButton_Remetente = nullptr, *RadioButton_Destinatario = nullptr;

    resumos::FiltroSemSolucao filtro() const;
    void Imprimir() override;
};

class TForm_RelatorioOcorrenciaPorCliente : public TelaDeResumo {
    Q_OBJECT
public:
    explicit TForm_RelatorioOcorrenciaPorCliente(remote::ConnectionBroker *licenca = nullptr,
                                                 remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QDateEdit *DateEdit_Inicial = nullptr, *DateEdit_Final = nullptr;

    void Imprimir() override;
};

} // namespace cv::delivery
