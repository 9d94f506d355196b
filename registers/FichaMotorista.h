#pragma once
// Driver and vehicle sheet: a list of vehicles with their drivers (DataSetProvider_Geral on
// ConnectionBroker_Operacional), rows marked locally, and one A4 page per marked vehicle with the
// driver's, the owner's and the vehicle's data and the driver's photo.

#include <QDate>
#include <QWidget>
#include <functional>

class QComboBox;
class QTableView;
class QPushButton;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::print { struct PageDocument; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::registers {

// What the sheet's heading prints: company name, branch address, city and state, the date.
struct CabecalhoDaFicha {
    QString razaoSocial, endereco, cidadeUf;
    QDate data;
};

// The sheet SQL for one plate (parameter :Placa).
QString SqlDaFicha();
// One page per row of `ficha`; `nomeDoBanco` names a bank code (empty when unknown).
print::PageDocument MontaFicha(const data::DataPacket &ficha, const CabecalhoDaFicha &cabecalho,
                               const std::function<QString(const QString &)> &nomeDoBanco);

class TForm_FichaMotorista : public QWidget {
    Q_OBJECT
public:
    explicit TForm_FichaMotorista(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_MiniFicha;
    QComboBox *ComboBox_Pesquisa;
    ui::MaskEdit *Edit_Pesquisa;
    QTableView *DBGrid_MiniFicha;
    QPushButton *BitBtn_Imprimir;

    // Replaces the list's condition (M.CnpjCpf=:CnpjCpf or V.Placa=:Placa) and opens it.
    void AbreLista(const QString &condicao, const QString &parametro, const QString &valor);
    void PesquisaClick();
    void MarcaClick();          // toggles the current row
    void ImprimirClick();

protected:
    // A repaint of the whole screen (shown, uncovered, resized) marks the row under the cursor.
    void paintEvent(QPaintEvent *event) override;

private:
    remote::ConnectionBroker *m_operacional;
};

} // namespace cv::registers
