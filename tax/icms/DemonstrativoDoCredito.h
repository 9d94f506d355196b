#pragma once
// Relatório Demonstrativo do Crédito: a branch's bills of a period day by day with their payer,
// who pays (sender or receiver) and the freight, a sub-total per issue date and the grand total,
// on 66 lines of 133 columns through the text engine's preview. Opened by the menu right
// Form_DemonstrativoDoCredito; it only reads.
#include "tax/icms/RelatorioDeIcms.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::tax::icms {

class TForm_DemonstrativoDoCredito : public QWidget {
    Q_OBJECT
public:
    explicit TForm_DemonstrativoDoCredito(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr;
    QDateEdit *DateEdit_Inicial = nullptr, *DateEdit_Final = nullptr;
    QLineEdit *Edit_Serie = nullptr;
    QProgressBar *ProgressBar_Progresso = nullptr;
    QPushButton *dxBarButton_Imprimir = nullptr, *dxBarButton_Ajuda = nullptr, *dxBarButton_Fechar = nullptr;
    data::ClientDataSet *ClientDataSet_Filial = nullptr, *ClientDataSet_Conhecimento = nullptr, *ClientDataSet_FilialOrigem = nullptr;

    void dxBarButton_ImprimirClick();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_operacional;
};

void registraTelaDoCredito();

}  // namespace cv::tax::icms
