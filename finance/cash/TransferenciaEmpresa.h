#pragma once
// TForm_TransferenciaEmpresa, "Transferência entre Contas da Empresa": asks the financial
// server (TransferenciaDeValores) to move an amount from one of the company's accounts to
// another; the lists read DataSetProvider_Geral of the general data server. A refusal shows
// the server's reason. Menu right Form_TransferenciaEmpresa.

#include <QWidget>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::caixa {

class TForm_TransferenciaEmpresa : public QWidget {
    Q_OBJECT
public:
    explicit TForm_TransferenciaEmpresa(cv::remote::ConnectionBroker *licenca = nullptr, cv::remote::ConnectionBroker *financeiro = nullptr,
                                        QWidget *parent = nullptr);

    QComboBox *ComboBox_Origem = nullptr, *ComboBox_Destino = nullptr;
    QDateEdit *DateEdit_Data = nullptr;
    QDoubleSpinBox *Edit_Valor = nullptr;
    QPushButton *Button_Transferir = nullptr, *Button_Ajuda = nullptr, *Button_Fechar = nullptr;

    // "Transferir": true when the server recorded the transfer.
    bool Transferir();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    cv::remote::ConnectionBroker *m_licenca, *m_financeiro;
};

} // namespace cv::finance::caixa
