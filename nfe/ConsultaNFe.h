#pragma once
// TForm_ConsultaNFe, "Manutenção de NF-e": the branch's NF-e searched by period, number, key,
// recipient and state (PesquisaNFe, provider DataSetProvider_ConsultaNFe of the logistics
// server); for the current one the situation query (ConsultaSituacaoNFe), the cancellation
// (CancelaNFeSaida) and the correction letter (CartaCorrecaoNFeSaida) by event, the voiding of
// an unused number (InutilizaNFeSaida), the DANFE again, the XML saved into the installation's
// "NFe" folder or e-mailed to the recipient by the server (EnviaXmlNFePorEmail). Menu right
// Form_ConsultaNFe.
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::nfe {

class TForm_ConsultaNFe : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ConsultaNFe(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);

    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    QLineEdit *Edit_Numero, *Edit_Chave, *Edit_Destinatario;
    QComboBox *ComboBox_Uf;
    QPushButton *BitBtn_Pesquisar, *BitBtn_Situacao, *BitBtn_Cancelar, *BitBtn_CartaCorrecao, *BitBtn_Inutilizar, *BitBtn_Danfe,
        *BitBtn_SalvarXml, *BitBtn_EmailXml, *BitBtn_Fechar;
    QTableWidget *DBGrid_NFe;
    QLabel *Label_Status;
    data::ClientDataSet *ClientDataSet_NFe;

    void Pesquisar();
    void ConsultarSituacao();
    void Cancelar();
    void CartaDeCorrecao();
    void Inutilizar();
    void Danfe();
    void SalvarXml();
    void EnviarXmlPorEmail();

private:
    bool linhaAtual(QString &filialLancamento, QString &controle, QString &chave) const;
    void mostra(const data::DataPacket &resultado);
    remote::ConnectionBroker *m_logistica;
};

void registraTelaConsultaNFe();

} // namespace cv::nfe
