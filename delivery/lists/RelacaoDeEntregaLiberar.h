#pragma once
// TForm_RelacaoDeEntregaLiberar, "Liberar Relação de Entrega para Alterações": puts a printed
// delivery list of the session's branch back to awaiting printing. Reads the list through the
// generic provider of the operational server and releases it through its LiberaREAlteracao;
// opened from the menu row Form_RelacaoDeEntregaLiberar.

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_RelacaoDeEntregaLiberar : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RelacaoDeEntregaLiberar(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Geral = nullptr;
    QLineEdit *Edit_Filial = nullptr;
    QLineEdit *Edit_Serie = nullptr;
    QLineEdit *Edit_RE = nullptr;
    QLineEdit *Edit_FilialO = nullptr;
    QLineEdit *Edit_SerieO = nullptr;
    QLineEdit *Edit_REO = nullptr;
    QLineEdit *Edit_Emissao = nullptr;
    QLineEdit *Edit_Placa = nullptr;
    QLineEdit *Edit_Situacao = nullptr;
    QPushButton *dxBarButton_Liberar = nullptr;

    // Leaving the number field: pads it and looks the list up.
    void Edit_REExit();
    void Liberar();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void limpaEncontrada();
    bool abre(const char *sql, bool impressa);
    remote::ConnectionBroker *m_operacional;
};

void registraTelasDaRelacaoDeEntrega();

} // namespace cv::delivery
