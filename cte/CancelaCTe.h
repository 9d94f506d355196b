#pragma once
// TForm_CancelaCTe, "Cancelamento de CT-e": the CT-e of the session's branch found by one of four
// searches on the generic provider, and the cancellation of the current one at SEFAZ. The
// server checks the status, the invoice and the right (or the supervisor's consent) before
// anything is sent (VerificaCancelamentoCTe), records the cancellation only with SEFAZ's
// answer (InutilizarCTe, "CANCELAMENTO") and drops the manifest and delivery-list links the
// user agreed to only then; a branch that sends through the server only marks the CT-e
// (MarcarParaCancelamento). MASTER also queries a batch receipt and has the server
// cancel any key by its protocol (CancelamentoAvulsoCTe). Opened from the menu row
// Form_CancelaCTe.

#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolBar;

namespace cv::data { class ClientDataSet; class DataSetModel; }
namespace cv::fiscal { class TfdCTe; class TfdCTeDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

class AcoesDoDacte;

class TForm_CancelaCTe : public QWidget {
    Q_OBJECT
public:
    enum TipoDePesquisa { CadastradosHoje = 0, PorPeriodo = 1, PorCTe = 2, PorLote = 3 };

    // `licenca` gives the server's date and time for the event.
    explicit TForm_CancelaCTe(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                              QWidget *parent = nullptr);
    ~TForm_CancelaCTe() override;

    std::unique_ptr<fiscal::TfdCTe> zazCTe1;
    // The DACTE preview ("DACTE", a double click) and PDF ("Gerar PDF") of the current row.
    std::unique_ptr<AcoesDoDacte> m_dacte;
    std::unique_ptr<fiscal::TfdCTeDataSet> zazCTeDataSet1;
    data::ClientDataSet *ClientDataSet_CTe = nullptr;
    data::ClientDataSet *ClientDataSet_Geral = nullptr;
    data::DataSetModel *modeloDaGrade = nullptr;

    QToolBar *ToolBar_Cancelamento = nullptr;
    QAction *Action_Cancelar = nullptr, *Action_Dacte = nullptr, *Action_GerarPdf = nullptr, *Action_ResgatarLote = nullptr,
            *Action_CancelamentoAvulso = nullptr, *Action_Ajuda = nullptr, *Action_Fechar = nullptr;
    QTableView *DBGrid_CTe = nullptr;
    QPlainTextEdit *mStatus = nullptr;
    QTabWidget *PageControl_Xml = nullptr;
    QPlainTextEdit *mFmtOutput = nullptr;      // "XML Cancelamento"
    QPlainTextEdit *DBMemo_XmlCTe = nullptr;   // "XML do CT-e"
    QPlainTextEdit *mOutput = nullptr;         // the raw answer, hidden
    QComboBox *ComboBox_TipoDePesquisa = nullptr;
    QWidget *Panel_Periodo = nullptr;
    QDateEdit *DateTimePicker_Inicial = nullptr, *DateTimePicker_Final = nullptr;
    QLineEdit *Edit_CTe = nullptr, *Edit_Lote = nullptr;
    QPushButton *Button_Pesquisar = nullptr;

    void Pesquisar();
    void Cancelar();
    void ResgatarLote();
    void CancelamentoAvulso();
    void trocaTipoDePesquisa(int tipo);
    void saiDoNumero(QLineEdit *campo, int largura, const QString &mensagem);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void linhaMudou();
    void cancelaNoSefaz();
    bool recusaSeFaturado(const QString &inicio);
    QString textoDoCodigo(const QString &codigo);
    void mudaLinha(const QString &codigo, const QString &texto);

    remote::ConnectionBroker *m_operacional;
    remote::ConnectionBroker *m_licenca;
};

void registraTelaCancelaCTe();

} // namespace cv::cte
