#pragma once
// The issued invoices report screen (FaturasEmitidas.h) through DataSetProvider_Geral of the
// finance server; menu right Form_FaturamentoRelatorio01.

#include "shell/MolduraDosRelatorios.h"

class QComboBox;
class QDateEdit;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing::relatorios {

class TForm_FaturamentoRelatorio01 : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_FaturamentoRelatorio01(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    QDateEdit *DateEdit_DataInicial, *DateEdit_DataFinal;
    QComboBox *ComboBox_Portador, *ComboBox_Filial;
    data::ClientDataSet *ClientDataSet_Duplicata;
    void Imprimir() override;

private:
    remote::ConnectionBroker *m_faturamento;
};

} // namespace cv::billing::relatorios
