#pragma once
// TForm_CaixaFechamento, "Fechamento do Caixa": closes the chosen cash account of a branch up to
// "Fechar até" by the financial server's method FechaCaixa (one transaction, serialised per
// account). The list reads DataSetProvider_Geral. Menu right Form_CaixaFechamento.

#include <QWidget>

class QComboBox;
class QDateEdit;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::caixa {

class TForm_CaixaFechamento : public QWidget {
    Q_OBJECT
public:
    explicit TForm_CaixaFechamento(cv::remote::ConnectionBroker *financeiro = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Caixa = nullptr;
    QDateEdit *DateEdit_FecharAte = nullptr;
    QPushButton *Button_Executar = nullptr, *Button_Fechar = nullptr;

    // "Executar fechamento": true when the server closed the account.
    bool ExecutarFechamento();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    cv::remote::ConnectionBroker *m_financeiro;
};

} // namespace cv::finance::caixa
