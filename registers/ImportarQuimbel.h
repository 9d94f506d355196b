#pragma once
// Import of a former system's CLIE.DBF into CLIENTE (Form_ImportarQuimbel); the rows are written
// by the commercial server, one client at a time.

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

class TForm_ImportarQuimbel : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ImportarQuimbel(cv::remote::ConnectionBroker *comercial = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                                   QWidget *parent = nullptr);

    QLineEdit *Edit_Arquivo;
    QLabel *Label_Lido;
    QLabel *Label_Atualizado;
    QLabel *Label_Cancelado;
    QPlainTextEdit *Memo_Erros;
    QProgressBar *ProgressBar;

    void BitBtn_ProcurarClick();
    void BitBtn_ImportarClick();

    // Replaceable in tests: the file dialog.
    std::function<QString()> escolheArquivo;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void habilita(bool sim);
    cv::remote::ConnectionBroker *m_comercial;
    cv::remote::ConnectionBroker *m_licenca;
};

} // namespace cv::registers
