#pragma once
// TForm_ConsultaSoMotorista, "Consulta Motorista", behind PesquisaSoMotorista: drivers (kind
// "MOTORISTA" or "AMBOS") whose name begins with the typed text, read through
// DataSetProvider_Geral on ConnectionBroker_Operacional.

#include "shell/Conexao.h"

#include <QDialog>

class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::delivery {

class TForm_ConsultaSoMotorista : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ConsultaSoMotorista(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Motorista = nullptr;
    ui::MaskEdit *Edit_Nome = nullptr;
    QTableView *DBGrid_Motorista = nullptr;
    QPushButton *BitBtn_Ok = nullptr;
    QPushButton *BitBtn_Cancelar = nullptr;
    QPushButton *BitBtn_Fechar = nullptr;

    // Leaving the name: empty cancels, otherwise the drivers whose name begins with it.
    void Edit_NomeExit();

protected:
    void showEvent(QShowEvent *e) override;
};

// On OK the chosen driver's Nome and CnpjCpf; otherwise both stay as they were. Without a
// broker, the session's operational one.
void PesquisaSoMotorista(QString &Nome, QString &CnpjCpf, remote::ConnectionBroker *operacional = nullptr);

// The operational broker of the session, connected on first use.
inline remote::ConnectionBroker *brokerOperacional(remote::ConnectionBroker *dado)
{
    return shell::brokerDaTela(dado, QStringLiteral("Operacional"));
}

} // namespace cv::delivery
