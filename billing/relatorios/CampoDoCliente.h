#pragma once
// The client field of the receivables reports: a CNPJ typed into its mask (eleven digits become a
// CPF on leaving), the client's name beside it read from CLIENTE, "Cliente não Cadastrado" and the
// client look-up when the CNPJ is unknown, and the "..." button that opens the look-up.

#include <QObject>
#include <QString>

class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::billing::relatorios {

class CampoDoCliente : public QObject {
    Q_OBJECT
public:
    // Lays "Cliente" into `criterios`; `sql` reads the client by ":Cnpj".
    CampoDoCliente(QWidget *tela, QFormLayout *criterios, remote::ConnectionBroker *broker, const QString &sql);

    ui::MaskEdit *MaskEdit_Cnpj;
    QPushButton *SpeedButton_Cliente;
    QLineEdit *DBEdit_Cliente;
    data::ClientDataSet *ClientDataSet_Cliente;
    QHBoxLayout *linha;   // the row of the criteria, for hiding it

    QString cnpj() const;
    // What leaving the field does; false when the client is unknown.
    bool sai();
    void pesquisa();

private:
    bool reabre(const QString &cnpj);
};

} // namespace cv::billing::relatorios
