#pragma once
// The invoices by issue date (dot-matrix, FaturamentoNoPeriodo.h) through DataSetProvider_Geral
// of the finance server, the server's date from the general data server; menu right
// Form_FaturasEmissao.

#include "shell/MolduraDosRelatorios.h"

class QComboBox;
class QDateEdit;
class QProgressBar;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billing::relatorios {

class TForm_FaturasEmissao : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_FaturasEmissao(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                  QWidget *parent = nullptr);
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Fim;
    QComboBox *ComboBox_Ordem;
    QProgressBar *ProgressBar1;
    data::ClientDataSet *ClientDataSet_Relatorio;
    void Imprimir() override;

private:
    remote::ConnectionBroker *m_faturamento, *m_licenca;
};

// The server's date as the reports print it; an invalid date after the error was said.
QDate dataDoServidor(remote::ConnectionBroker *licenca);

} // namespace cv::billing::relatorios
