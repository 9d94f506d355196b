#pragma once
// "Impressao de Manifesto Interno de Viagem, MDF-e (Manifesto Eletrônico) e Contrato de Frete":
// finds manifests by origin, destination and period or by trip, and opens the dialog that prints
// in one action the internal manifest and the trip's contract (ImprimeManifestoNovo) and the
// DAMDFE (the MDF-e component). Read only; opened from the menu row whose Form is
// "Form_ImpressaoMDFe".

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::fiscal::mdfe { class TfdMDFe; }
namespace cv::manifests { class PesquisaDeManifestos; }

namespace cv::manifests::mdfe {

class TForm_ImpressaoMDFe;

// ImprimeManifestoNovo's arguments, in its order.
using ImpressoraDoManifestoNovo = std::function<void(const QString &, const QString &, const QString &, const QString &, bool,
                                                     const QString &, const QString &, bool, int, int)>;

class TForm_ImprimeManifestoMDFeCartaFrete : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ImprimeManifestoMDFeCartaFrete(TForm_ImpressaoMDFe &tela);
    ~TForm_ImprimeManifestoMDFeCartaFrete() override;

    QLabel *Label_StatusManifesto, *Label_StatusMDFe, *Label_StatusContrato;
    QSpinBox *RzSpinner_CopiasDoManifesto, *RzSpinner_CopiasMDFe, *RzSpinner_CopiasContrato;
    QCheckBox *CheckBox_ComValorDoFrete;
    QRadioButton *RadioButton_Video, *RadioButton_Impressora;
    QPushButton *BitBtn_Imprimir, *BitBtn_Fechar;

    void Imprimir();

    // The print routines unless a test replaces them; they may throw.
    ImpressoraDoManifestoNovo imprimeManifesto;
    std::function<void(const QString &xml, int copias, bool video)> imprimeDamdfe;

private:
    TForm_ImpressaoMDFe &m_tela;
};

class TForm_ImpressaoMDFe : public QWidget {
    Q_OBJECT
public:
    // A null broker: the module's own (dmConexao).
    explicit TForm_ImpressaoMDFe(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    ~TForm_ImpressaoMDFe() override;

    data::ClientDataSet *ClientDataSet_ViagemManifesto, *ClientDataSet_Filial;
    QComboBox *ComboBox_Origem, *ComboBox_Destino;
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Fim;
    QPushButton *BitBtn_Pesquisar, *BitBtn_PesquisarViagem, *BitBtn_Imprimir, *BitBtn_Ajuda, *BitBtn_Fechar;
    QCheckBox *CheckBox_Viagem, *CheckBox_ValorDoFrete, *CheckBox_DataEntregaCidade, *CheckBox_FreteFilial, *CheckBox_DataEntrega,
        *CheckBox_CopiaTxt;
    QLineEdit *Edit_Viagem;
    QTableView *DBGrid_Viagem;

    void OrigemChange();
    void OrigemExit();
    void Pesquisar();
    void ViagemClick();
    bool ViagemExit();
    void PesquisarViagem();
    void Imprimir();

    // The text of a column of the selected row, trimmed.
    QString campo(const char *nome) const;

private:
    remote::ConnectionBroker *m_operacional;
    PesquisaDeManifestos *m_pesquisa;
};

void registraTelaDeImpressaoDeMDFe();

} // namespace cv::manifests::mdfe
