#pragma once
// TForm_Initulizacao, "Inutilização de Numero de CT-e": the skipped CT-e numbers of the session's
// branch, prepared by the server (InutilizarCTeNovo) for a period, listed from the generic
// provider and voided one by one by the server (InutilizaCTeNoServidor, with the branch's
// certificate), which stores SEFAZ's answer. Opened from the menu row Form_Initulizacao.

#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolBar;

namespace cv::data { class ClientDataSet; class DataSetModel; }
namespace cv::fiscal { class TfdCTe; class TfdCTeDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

class TForm_Initulizacao : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Initulizacao(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_Initulizacao() override;

    std::unique_ptr<fiscal::TfdCTe> zazCTe1;
    std::unique_ptr<fiscal::TfdCTeDataSet> zazCTeDataSet1;
    data::ClientDataSet *ClientDataSet_CTe = nullptr;
    data::ClientDataSet *ClientDataSet_Geral = nullptr;
    data::DataSetModel *modeloDaGrade = nullptr;

    QToolBar *ToolBar_Inutilizacao = nullptr;
    QAction *Action_Inutilizar = nullptr, *Action_Ajuda = nullptr, *Action_Fechar = nullptr;
    QTableView *DBGrid_CTe = nullptr;
    QPlainTextEdit *mStatus = nullptr;
    QTabWidget *PageControl_Xml = nullptr;
    QWidget *TabSheet_XmlInutilizacao = nullptr, *TabSheet_XmlCTe = nullptr;
    QPlainTextEdit *mFmtOutput = nullptr;     // the formatted answer
    QPlainTextEdit *DBMemo_XmlCTe = nullptr;
    QPlainTextEdit *mOutput = nullptr, *mOutputRaw = nullptr;   // the raw answer, hidden
    QComboBox *ComboBox_TipoDePesquisa = nullptr;
    QDateEdit *DateTimePicker_Inicial = nullptr, *DateTimePicker_Final = nullptr;
    QPushButton *Button_Pesquisar = nullptr;

    void Pesquisar();
    void Inutilizar();
    void clicaNaGrade(int coluna);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void linhaMudou();
    void status(const QString &texto);

    remote::ConnectionBroker *m_operacional;
};

void registraTelaInutilizacao();

} // namespace cv::cte
