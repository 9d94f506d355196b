#pragma once
// Advanced vehicle search with each vehicle's delivery status (DataSetProvider_VeiculoConsulta on
// ConnectionBroker_Comercial, the vehicle's history nested; the delivery lists through
// DataSetProvider_Geral on the same connection).

#include <QDate>
#include <QDialog>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_PesquisaVeiculo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_PesquisaVeiculo(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Veiculos;
    QComboBox *ComboBox_PesquisarPor;     // type, plate, driver, type + status
    QComboBox *ComboBox_Tipo;
    QLineEdit *Edit_Placa;
    QLineEdit *Edit_Motorista;
    QComboBox *ComboBox_TipoStatus;
    QComboBox *ComboBox_Status;
    QSpinBox *SpinEdit_Dias;
    QTableView *DBGrid_Veiculos;
    QTableView *DBGrid_Historico;

    void PesquisarClick();
    void RelacaoDeEntregaClick();     // "R.E"
    void PlacaClick();                // details dialog
    void IncluirObservacaoClick();

    // Replaceable: the delivery-list print of the delivery subsystem (branch, series, number).
    std::function<void(const QString &, const QString &, const QString &)> imprimeRelacaoDeEntrega;

protected:
    void keyPressEvent(QKeyEvent *e) override;   // Ctrl+K: screen capture

private:
    remote::ConnectionBroker *m_comercial;
    QDate m_hoje;
};

// What "R.E" runs (branch, series, number): nothing until the delivery library, which the
// registers do not include, sets its print at start; each search takes the one set then.
using ImpressaoDaRelacaoDeEntrega = std::function<void(const QString &, const QString &, const QString &)>;
ImpressaoDaRelacaoDeEntrega defineImpressaoDaRelacaoDeEntrega(ImpressaoDaRelacaoDeEntrega f);
ImpressaoDaRelacaoDeEntrega impressaoDaRelacaoDeEntrega();

// "Dados do Veículo & Motorista": the current row of the search, document expiry and accident and
// robbery answers coloured.
class TForm_PesquisaAvancadaVeiculoMotorista : public QDialog {
    Q_OBJECT
public:
    TForm_PesquisaAvancadaVeiculoMotorista(data::ClientDataSet *veiculos, const QDate &hoje, QWidget *parent = nullptr);
    QLabel *rotulo(const QString &campo) const;
    void Atualiza();

protected:
    void keyPressEvent(QKeyEvent *e) override;   // Ctrl+K: screen capture

private:
    data::ClientDataSet *m_veiculos;
    QDate m_hoje;
    QList<std::pair<QString, QLabel *>> m_rotulos;
};

} // namespace cv::registers
