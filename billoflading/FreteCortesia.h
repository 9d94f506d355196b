#pragma once
// TForm_FreteCortesia, "Alterar Situação de Conhecimento - Frete Cortesia": confirms and runs
// AlteraSituacaoFaturamentoFreteCortesia on the financial server. Opened from the menu row
// Form_FreteCortesia.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

class TForm_FreteCortesia : public QWidget {
    Q_OBJECT
public:
    explicit TForm_FreteCortesia(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *BitBtn_Alterar = nullptr;
    QToolButton *ToolButton_Ajuda = nullptr, *ToolButton_Fechar = nullptr;

    void alterarAgora();

private:
    remote::ConnectionBroker *m_faturamento;
};

} // namespace cv::billoflading
