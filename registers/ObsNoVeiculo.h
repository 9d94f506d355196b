#pragma once
// Adds one observation to a vehicle's history (IncluiObservacaoNoVeiculo), through
// DataSetProvider_Veiculo on ConnectionBroker_Operacional; the time comes from
// DataEHoraDoServidor on ConnectionBroker_Coleta.

#include <QDialog>

class QLabel;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBMemo; }

namespace cv::registers {

class TForm_ObsNoVeiculo : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ObsNoVeiculo(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *coleta = nullptr,
                                QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Veiculo;
    data::ClientDataSet *ClientDataSet_Historico;
    QLabel *Label_Placa;
    QLabel *Label_Motorista;
    ui::DBMemo *DBMemo_Observacao;
    QPushButton *BitBtn_Confirmar;
    QPushButton *BitBtn_Fechar;

    // Opens the vehicle and starts the new observation.
    void Prepara(const QString &placa, const QString &motorista, const QString &nome);
    void BitBtn_ConfirmarClick();
    void BitBtn_FecharClick();

private:
    remote::ConnectionBroker *m_coleta;
    QString m_motorista, m_nome;
};

} // namespace cv::registers
