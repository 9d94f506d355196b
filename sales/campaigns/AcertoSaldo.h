#pragma once
// Acerto de Estoque: a material of the session's branch read through the generic provider of the
// commercial server, its adjustment recorded by AcertoDeSaldoVRK on the logistics server, which
// keeps the balance and its movement. Opened by the menu right Form_AcertoSaldo, checked again by
// the server on the call.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

class TForm_AcertoSaldo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_AcertoSaldo(remote::ConnectionBroker *logistica = nullptr, remote::ConnectionBroker *comercial = nullptr,
                               QWidget *parent = nullptr);

    QLineEdit *Edit_Produto = nullptr, *Edit_Descricao = nullptr, *Edit_SaldoAtual = nullptr, *Edit_Acerto = nullptr,
              *Edit_Observacao = nullptr;
    QComboBox *ComboBox_TipoDeLancamento = nullptr;   // "ENTRADA", "SAÍDA"; none at first
    QToolButton *ToolButton_ConfirmarEntrada = nullptr;

    bool ProdutoSaiu();
    // The checks in order, the question, then the server; true once the adjustment was recorded.
    bool Confirmar();

private:
    void leSaldo(const QString &codigo);
    remote::ConnectionBroker *m_logistica, *m_comercial;
};

} // namespace cv::sales
