#pragma once
// "Abrir Viagem para Alteração": a released trip found by branch and number (through
// DataSetProvider_Geral of ConnectionBroker_Operacional) goes back to "AGUARDANDO LIBERACAO" by
// the server method LiberaViagemAlteracao. Opened from the menu row whose Form is
// "Form_LiberarViagem" (the server checks the same right).

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::manifests {

class TForm_LiberarViagem : public QWidget {
    Q_OBJECT
public:
    // A null broker: the module's own (dmConexao).
    explicit TForm_LiberarViagem(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    ui::MaskEdit *Edit_Filial, *Edit_Viagem;
    // the trip found, read-only
    QLineEdit *Edit_FilialDaViagem, *Edit_NumeroDaViagem, *Edit_Emissao, *Edit_Placa, *Edit_Situacao;
    QToolButton *BitBtn_Abrir, *BitBtn_Fechar;

    void ViagemEnter();   // entering the trip edit
    void ViagemExit();    // leaving it: the trip is read
    void Abrir();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void limpa();
    remote::ConnectionBroker *m_operacional;
};

void registraTelaDeLiberarViagem();

} // namespace cv::manifests
