/*
 * Declares the report screen, whose controls are public members created by the constructor and
 * read by Imprimir, and the function that registers it by name.
 */
#pragma once
// The screen of the trip-contract report: origin and destination branches, the period.

#include <QWidget>

class QComboBox;
class QDateEdit;
class QProgressBar;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::contracts::carriers {

class TForm_RelatorioContratoFreteViagem : public QWidget {
    Q_OBJECT
public:
    // The connections may be left null; the constructor passes them through registers::conexao.
    explicit TForm_RelatorioContratoFreteViagem(cv::remote::ConnectionBroker *operacional = nullptr,
                                                cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    QComboBox *ComboBox_FilialOrigem, *ComboBox_FilialDestino;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QProgressBar *ProgressBar;
    QPushButton *Button_Imprimir, *Button_Fechar;

    void Imprimir();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    // Used but not deleted by this class.
    cv::remote::ConnectionBroker *m_operacional, *m_licenca;
};

void registraTelaRelatorioContratoFreteViagem();

} // namespace cv::contracts::carriers
