#pragma once
// TForm_RelatorioCtrcCancelado, "Relatório de Movimento da Filial": the cancelled bills of a
// period for one launching branch or, from level "3", for all, counted per branch. Reads through
// the generic provider of the operational server; opened from the menu row Form_RelatorioCtrcCancelado.

#include <QWidget>

class QComboBox;
class QDateEdit;
class QProgressBar;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

class TForm_RelatorioCtrcCancelado : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RelatorioCtrcCancelado(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                          QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Filial = nullptr;
    data::ClientDataSet *ClientDataSet_Rel = nullptr;
    QComboBox *ComboBox_Filial = nullptr;
    QDateEdit *DateEdit_Inicial = nullptr;
    QDateEdit *DateEdit_Final = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QPushButton *BitBtn_Imprimir = nullptr;

    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_licenca;
    remote::ConnectionBroker *m_operacional;
};

} // namespace cv::billoflading
