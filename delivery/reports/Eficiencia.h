#pragma once
// TForm_Eficiencia ("Eficiência de Entrega"): a shipper's printed bills of one issuing branch
// and period bucketed by the days their delivery took, for all bills and for those with
// occurrences, optionally after the bill-by-bill list. Selections through DataSetProvider_Geral
// on ConnectionBroker_Licenca, the client on ConnectionBroker_Operacional. Menu row
// Form_Eficiencia.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_Eficiencia : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Eficiencia(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                              QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Cliente = nullptr;
    data::ClientDataSet *ClientDataSet_Movimento = nullptr;
    data::ClientDataSet *ClientDataSet_Ocorrencia = nullptr;
    QToolButton *SpeedButton_Cliente = nullptr;
    QLineEdit *DBEdit_Cnpj = nullptr, *DBEdit_RazaoSocial = nullptr;
    QDateEdit *DateTimePicker_Inicio = nullptr, *DateTimePicker_Fim = nullptr;
    QComboBox *ComboBox_Filial = nullptr, *ComboBox_Ordem = nullptr;
    QCheckBox *CheckBox_Sintetico = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QPushButton *BitBtn_Imprimir = nullptr, *BitBtn_Fechar = nullptr, *BitBtn_Ajuda = nullptr;

    // The client by its CNPJ (the look-up's answer); an empty one keeps the client chosen.
    void escolheCliente(const QString &cnpj);
    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_licenca, *m_operacional;
};

void registraTelaDeEficiencia();

} // namespace cv::delivery
