#pragma once
// TForm_NfImprimeNFE2, "Geração de Nota Fiscal Eletrônica - NF-e (Versão 3.10 - A partir de
// 01/04/2015)": the branch's outgoing invoices (the campaigns' among them) waiting for their
// NF-e in a period, marked and sent by the server as one batch (EnviaLoteNFe), the receipt asked
// (ConsultaReciboNFe) under a progress bar until the authority processed it, each row's outcome,
// the DANFE of the authorised ones and their XML in the installation's "NFe" folder. Provider
// DataSetProvider_EmissaoNFe of the logistics server (set by PesquisaEmissaoNFe); menu right
// Form_NfImprimeNFE2.
#include <QWidget>

class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::nfe {

class TForm_NfImprimeNFE2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm_NfImprimeNFE2(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);

    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    QPushButton *BitBtn_Pesquisar, *BitBtn_Marcar, *BitBtn_Enviar, *BitBtn_Danfe, *BitBtn_Fechar;
    QTableWidget *DBGrid_Notas;
    QProgressBar *ProgressBar_Envio;
    QLabel *Label_Status;
    data::ClientDataSet *ClientDataSet_Notas;

    void Pesquisar();
    void MarcaDesmarca();
    // Sends the marked rows; the authority's answer of each row stays in the grid.
    void Enviar();
    // The current row's DANFE.
    void Danfe();
    // How many receipt queries, and the pause before each, while the authority processes.
    int consultasDoRecibo = 10;
    int pausaDaConsultaMs = 1500;

private:
    remote::ConnectionBroker *m_logistica;
};

void registraTelaNfImprimeNFE2();

} // namespace cv::nfe
