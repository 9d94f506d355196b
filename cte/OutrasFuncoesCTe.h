#pragma once
// TForm_OutrasFuncoesCTe, "Outras Funcções com o CT-e (DACTE e XML)": the DACTE of the bill shown
// on the customer-service screen previewed, printed with the copies asked or written as PDF
// through the DACTE actions, a copy of its XML for the accountant and its e-mail
// (EnviaCTePorEmail). Reads that screen's row through LinhaDoAtendimento; makes no print mark.
// Opened by the customer-service screen (AbreOutrasFuncoesCTe); the server methods it calls
// accept the rows Form_OutrasFuncoesCTe and Form_SAC.

#include <QDialog>

#include <memory>

class QAction;
class QPlainTextEdit;
class QPushButton;
class QToolBar;

namespace cv::data { class ClientDataSet; }
namespace cv::fiscal { class TfdCTe; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::cte {

class AcoesDoDacte;
class LinhaDoAtendimento;

class TForm_OutrasFuncoesCTe : public QDialog {
    Q_OBJECT
public:
    // `linha` may be null (no customer-service screen): every action then finds no row.
    explicit TForm_OutrasFuncoesCTe(const LinhaDoAtendimento *linha, remote::ConnectionBroker *operacional = nullptr,
                                    QWidget *parent = nullptr);
    ~TForm_OutrasFuncoesCTe() override;

    void Visualizar();
    void Imprimir();
    void GerarPdf();
    void CopiaXml();
    void EnviarEmail();

    std::unique_ptr<fiscal::TfdCTe> zazCTe1;
    // The customer-service row as the DACTE actions read it, taken afresh at every button.
    data::ClientDataSet *ClientDataSet_Linha = nullptr;
    QToolBar *ToolBar_Funcoes = nullptr;
    QAction *Action_Ajuda = nullptr, *Action_Fechar = nullptr;
    QPushButton *Button_Visualizar = nullptr, *Button_Imprimir = nullptr, *Button_GerarPdf = nullptr, *Button_CopiaXml = nullptr,
                *Button_Email = nullptr;
    QPlainTextEdit *Memo_XmlCTe = nullptr;        // the formatted XML_CTe
    QPlainTextEdit *Memo_XmlCancelado = nullptr;  // the formatted XML_CTeCancelada, hidden

private:
    bool carregaLinha();

    const LinhaDoAtendimento *m_linha;
    remote::ConnectionBroker *m_operacional;
    std::unique_ptr<AcoesDoDacte> m_acoes;
};

// The screen for the customer-service row: brought forward when open, otherwise made and shown
// modally over the active window.
void AbreOutrasFuncoesCTe(const LinhaDoAtendimento &linha, remote::ConnectionBroker *operacional = nullptr);

// By name, for the customer-service screen's row installed at the time (setLinhaDoAtendimento).
void registraTelaOutrasFuncoesCTe();

} // namespace cv::cte
