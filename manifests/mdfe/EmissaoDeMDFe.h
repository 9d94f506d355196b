#pragma once
// "Emissão de MDF-e (Manifesto Eletrônico de Documento Fiscal)": the trips whose manifests are
// electronic ones (series "MDFe"), their manifests by destination and the CT-e on each. The trip
// packet goes through DataSetProvider_Viagem of ConnectionBroker_Licenca (manifests with their
// CT-e, and observation lines nested); look-ups through DataSetProvider_Geral; VerificaVeiculo,
// GerarHistoricoCTeNovo, DisponibilizaConhecimento and AlteraPesoDoConhecimento on the
// operational server. Opened from the menu row whose Form is "Form_EmissaoDeMDFe". The steps it
// shares with the manifest emission are BaseDaEmissao's.

#include "manifests/BaseDaEmissao.h"

#include <QDate>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBDateEdit; class DBLookupComboBox; class DataNavigator; class MaskEdit; }

namespace cv::manifests::mdfe {

class TForm_EmissaoDeMDFe : public BaseDaEmissao {
    Q_OBJECT
public:
    // Null brokers: the module's own (dmConexao).
    explicit TForm_EmissaoDeMDFe(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                 QWidget *parent = nullptr);
    ~TForm_EmissaoDeMDFe() override;

    // The trip packet's own levels beside the base's trip and manifests.
    data::ClientDataSet *ClientDataSet_ViagemManifestoCTe, *ClientDataSet_ViagemOBS, *ClientDataSet_XMLCTe;
    QDate DataDoServidor;

    QTabWidget *PageControl_MDFe;
    // "Consulta MDF-e"
    QRadioButton *RadioButton_Motorista, *RadioButton_Placa, *RadioButton_Viagem, *RadioButton_Manifesto,
        *RadioButton_ChaveDamdfe;
    ui::MaskEdit *RzMaskEdit_Dados;
    QDateEdit *RzDateTimeEdit_Inicio, *RzDateTimeEdit_Fim;
    QList<QRadioButton *> OpcoesDePeriodo;
    QPushButton *RzBitBtn_Enviar;
    // "Inclusão e Manuteção de MDF-e"
    ui::DBEdit *DBEdit_NomeDoMotorista, *DBEdit_Situacao;
    QTableView *DBGrid_CTe;
    QLineEdit *RzMaskEdit_Dado;
    QCheckBox *CheckBox_ForaDeRota;
    QPlainTextEdit *Memo_XMLCTe, *Memo_XMLFisco, *Memo_XMLMDFe;
    QPushButton *BitBtn_VisualizarCTe, *BitBtn_VisualizarMDFe;
    QLineEdit *Edit_Peso, *Edit_PesoCubado;
    QPushButton *BitBtn_AlterarPeso;

    // The handlers, as the buttons, keys and fields call them.
    void TipoDePesquisaChange();
    void Pesquisar();
    void MostraManutencao();
    void Novo();
    void Confirmar();
    void Cancelar();
    void Deletar();
    void PlacaExit();
    void SegundaPlacaExit();
    void NovoManifesto();
    void FilialDestinoExit();
    void IncluirCTe();
    void RetiraCTe();
    void CancelaManifesto();
    void VisualizarMDFe();
    void VisualizarCTe();
    void CarregaXMLDoCTe();
    void AlterarPeso();
    void ContratoDeFrete();

    // Reloads the trip of one manifest (after its cancellation, on changing the outer tab).
    void RecarregaManifesto(const QString &manifesto);
    void AtualizaTotais();

    // Parts of other screens and components, replaceable by tests.
    std::function<std::pair<QString, QString>()> solicitaUfCidade;
    std::function<void(const QString &xml)> visualizaDamdfe;
    std::function<void(const QString &xml)> visualizaDacte;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void aplicado() override;

private:
    void montaConsulta(QWidget *pagina);
    void montaManutencao(QWidget *pagina);
    QString codigoDoManifesto() const;
    void mostraXMLDoMDFe();
    QString desfazLinhaSemViagem();  // the chosen destination of a row begun without "+"
};

// Registers the screen for the menu dispatch.
void registraTelaDeMDFe();

} // namespace cv::manifests::mdfe
