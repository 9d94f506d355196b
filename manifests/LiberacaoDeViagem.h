#pragma once
// "Liberação de Motorista para Viagem": the branch's trips waiting for release, with the
// vehicle's evaluation of the trip's day, read through DataSetProvider_Geral of
// ConnectionBroker_Operacional; the server method LiberarMotorista releases the driver (and checks
// the check-list again). Opened from the menu row whose Form is "Form_LiberacaoDeViagem" (the
// server checks the same right).

#include <QWidget>

class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::manifests {

class TForm_LiberacaoDeViagem : public QWidget {
    Q_OBJECT
public:
    // A null broker: the module's own (dmConexao).
    explicit TForm_LiberacaoDeViagem(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Viagem;
    QToolButton *BitBtn_Listar, *BitBtn_Liberar, *BitBtn_Fechar;
    QTableView *DBGrid_Viagem;

    void Listar();    // "Listar Viagens F5"
    void Liberar();   // "Libera Viagem F6 "

private:
    remote::ConnectionBroker *m_operacional;
};

void registraTelaDeLiberacaoDeViagem();

} // namespace cv::manifests
