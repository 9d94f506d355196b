#pragma once
// TForm_RelacaoDeEntregaNovoVRK, "Cadastro de Relação de Entrega": the delivery-list screen of
// the main menu, the base entry screen configured for the customer firm: a second plate, checker
// and assistant, lists filled by store and campaign, by bill or by invoice, the driver changed,
// the vehicle's waiting bills added at a branch that pays automatically, printed through the
// preview and re-printed, cancelled through DeletaRE and paid through the freight-contract
// screen. Same providers as the base screen (DataSetProvider_RENova and the look-ups of the
// adding checks on ConnectionBroker_Operacional). The menu rows whose Form is
// Form_RelacaoDeEntregaNovoVRK open it through the property Completo (AbreRelacaoDeEntregaNovo):
// false for the consultation row "0010", true for "0151" and "0315"; the server lets only the
// editable rows write.

#include "delivery/lists/RelacaoDeEntregaNovo.h"

#include <QHash>

class QRadioButton;
namespace cv::data { class Field; }

namespace cv::contracts { class TForm_ContratoDeFreteVRK; }

namespace cv::delivery {

class TForm_RelacaoDeEntregaNovoVRK : public TForm_RelacaoDeEntregaNovo {
    Q_OBJECT
    Q_PROPERTY(bool Completo READ completo WRITE AbreRelacaoDeEntregaNovo)
public:
    explicit TForm_RelacaoDeEntregaNovoVRK(remote::ConnectionBroker *operacional = nullptr,
                                           remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    // Completo false: no writing buttons, the list only consulted and printed.
    void AbreRelacaoDeEntregaNovo(bool Completo);
    bool completo() const { return m_completo; }

    data::ClientDataSet *ClientDataSet_VeiculoHistorico = nullptr, *ClientDataSet_CtrcAutomatico = nullptr;
    ui::DBEdit *DBEdit_SegundaPlaca = nullptr, *DBEdit_Conferente = nullptr, *DBEdit_Ajudante = nullptr;
    QToolButton *BitBtn_ContratoDeFrete = nullptr, *BitBtn_DeletarRE = nullptr;
    QPushButton *BitBtn_AlterarMotorista = nullptr;
    QWidget *Panel_Loja = nullptr;
    QLineEdit *Edit_FilialCampanha = nullptr, *Edit_Campanha = nullptr, *Edit_Loja = nullptr;
    QRadioButton *RadioButton_Numeros = nullptr, *RadioButton_AlfaNumerico = nullptr;
    QPushButton *BitBtn_PesquisarLoja = nullptr;
    QLabel *Label_QtdeProtocolos = nullptr;

    void Novo() override;
    void MostraAba(int indice) override;
    void PlacaExit() override;
    void PesquisaVeiculoClick() override;
    void AlterarMotoristaClick();
    void Imprimir() override;
    void CancelarRE() override;   // "Deletar RE"
    void ContratoDeFrete();
    void LancarPorChange() override;
    void CampanhaExit();
    void LojaExit();
    void ConhecimentoDoClienteExit();
    // The vehicle's printed bills waiting for delivery, each through the bill checks.
    void InclusaoAutomatica();
    void AtualizaEstado() override;
    void FocaLancamento() override;

    // Routines of other screens, replaceable by tests.
    std::function<void(QString &nome, QString &cnpjCpf)> pesquisaMotorista;
    // The contract screen brought to the front or created.
    std::function<contracts::TForm_ContratoDeFreteVRK *()> telaDoContrato;
    // ImprimeRelacaoDeEntrega with the outcome: true when printed or shown in the preview.
    Impressao imprimeComPrevia;

protected:
    AmbienteDaInclusao ambienteDaInclusao() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Why the driver or the vehicle cannot change (an aggregated vehicle, a contracted list); said.
    bool guardaDoMotorista();
    bool listaTemContrato(const char *coluna);
    void montaCampos();
    void montaLoja();

    bool m_completo = true;
    bool m_lojaNaTela = false;
    // each field's own read-only setting, before the menu row's
    QHash<const data::Field *, bool> m_camposLidos;
};

// The screen in the screen registry under its class name, for the menu's dispatch.
void registraTelaDeRelacaoDeEntregaNovoVRK();

} // namespace cv::delivery
