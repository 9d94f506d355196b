#pragma once
// A supervisor's consent to one operation. The server checks the credential and the right
// (AutorizaOperacao) and keeps the consent for that operation only, so the operation's own
// server method can check it again.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace cv::shell {

class TForm_Autoriza : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Autoriza(QWidget *parent = nullptr);
    QLineEdit *Edit_Login;
    QLineEdit *MaskEdit_Senha;
    QPushButton *BitBtn_Cancelar;
    QPushButton *BitBtn_Ok;
};

// "OK" when a supervisor with the right Direito ("Inclui", "Altera", "Exclui", "Cancela")
// consented, "NOK" otherwise; empty for any other Direito.
QString SolicitaAutorizacao(const QString &Titulo, const QString &Direito);

} // namespace cv::shell
