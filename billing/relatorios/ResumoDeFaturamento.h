#pragma once
// The billing summary by bearer (dot-matrix, FaturamentoNoPeriodo.h) through DataSetProvider_Geral
// of the general data server; menu right Form_ResumoDeFaturamento.

#include "shell/MolduraDosRelatorios.h"

class QComboBox;
class QDateEdit;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing::relatorios {

class TForm_ResumoDeFaturamento : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_ResumoDeFaturamento(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    QComboBox *ComboBox_Tipo, *ComboBox_Empresa;
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Fim;
    data::ClientDataSet *ClientDataSet_Relatorio;
    void Imprimir() override;

private:
    remote::ConnectionBroker *m_licenca;
};

} // namespace cv::billing::relatorios
