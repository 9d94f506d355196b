#pragma once
// TForm_RelatorioCnhEmitidosFreteInformado, "Relatorio de Conhecimento Emitidos - Frete
// Informado": the bills of an origin branch whose freight was typed in, by emission date with
// sub-totals. Reads through the generic provider of the operational server; opened from the menu
// row Form_RelatorioCnhEmitidosFreteInformado.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

class TForm_RelatorioCnhEmitidosFreteInformado : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RelatorioCnhEmitidosFreteInformado(remote::ConnectionBroker *licenca = nullptr,
                                                      remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Conhecimento = nullptr;
    data::ClientDataSet *ClientDataSet_Geral = nullptr;
    data::ClientDataSet *ClientDataSet_Fatura = nullptr;
    QComboBox *ComboBox_Filial = nullptr;
    QDateEdit *DateEdit_Inicial = nullptr;
    QDateEdit *DateEdit_Final = nullptr;
    QLineEdit *Edit_Serie = nullptr;
    QCheckBox *CheckBox_Sintetico = nullptr;
    QProgressBar *ProgressBar_Progresso = nullptr;
    QPushButton *BitBtn_Imprimir = nullptr;

    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_licenca;
    remote::ConnectionBroker *m_operacional;
};

} // namespace cv::billoflading
