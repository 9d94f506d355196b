#pragma once
// TForm_RetornoBanco, "Recebimento de Movimento do Banco": "Abrir Arquivo" lists the return
// through the boleto engine (read-only); "&Importar Arquivo" sends the file's bytes to
// ProcessaArquivoRetornoBanco, which reads it whole, applies it once in one transaction and
// answers the log. Menu row Form_RetornoBanco, whose right the method asks again.
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QToolButton;

namespace cv::remote { class ConnectionBroker; }

namespace cv::collection::screens {

class TForm_RetornoBanco : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RetornoBanco(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    QTabWidget *PageControl_RecebimentoBanco;
    QWidget *TabSheet_Opcao, *TabSheet_Importacao, *TabSheet_Log;
    QLineEdit *Edit_NomeArquivo;
    QToolButton *SpeedButton_NomeArquivo;
    QPlainTextEdit *Memo_Retorno;
    QTableWidget *DBGrid_Log;
    QPushButton *BitBtn_Abrir, *BitBtn_Importar, *dxBarButton_Fechar;

    void BitBtn_AbrirClick();
    // True when the server applied the file (the log tab then shows its rows).
    bool BitBtn_ImportarClick();

private:
    void mostraAba(QWidget *aba, bool visivel);
    remote::ConnectionBroker *m_faturamento;
};

} // namespace cv::collection::screens
