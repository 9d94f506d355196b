#pragma once
// The Yes/No dialog of the base register form: a picture, the question in a centred memo,
// and the flat buttons "&Sim" and "&Não". Enter answers Yes and Escape No.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace cv::shell {

class TForm_PadraoMessage : public QDialog {
    Q_OBJECT
public:
    explicit TForm_PadraoMessage(QWidget *parent = nullptr);

    QLabel *Image;
    QPlainTextEdit *Memo;
    QLineEdit *txtfoco;
    QWidget *Panel_Botoes;
    QPushButton *btnsim;
    QPushButton *btnnao;

    bool resposta() const { return m_resposta; }
    void responde(bool sim);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_resposta = false;
};

// Asks Mensagem with TForm_PadraoMessage; true for "&Sim".
bool Confirma(const QString &Mensagem);

} // namespace cv::shell
