#pragma once
// "Recibo de Pagamento de Autônomos" of the customer firm: the RPA base screen paying one holder
// and one vehicle at a time from their open current-account movements. The list searches also
// by emission period and payment form; the selection first brings the vehicle's contract lists
// into the movement (AcertaREMovimentoAutonomo); receipts go to GerarRPA with the plate and the
// movement's lists; a receipt whose payable is paid is not cancelled; payables take a payment
// date (GeraContaPagarRPA); a printed receipt is marked on the server (ImprimirRPA). Methods
// check the menu right of Form_ReciboPagamentoAutonomosVRK again.

#include "contracts/rpa/ReciboPagamentoAutonomos.h"

class QGroupBox;
class QRadioButton;

namespace cv::contracts::rpa {

inline constexpr auto MsgNenhumReciboVRK = "Nenhum Registro foi encontrado com esse critério de pesquisa.";
inline constexpr auto MsgSemCreditosVRK = "Não há créditos para autônomos no período informado.";
inline constexpr auto MsgReciboJaPago =
    "Este Recibo já foi lançado no Contas a Pagar e já foi pago...\rNão é mais possível Cancelar o mesmo...";
inline constexpr auto MsgSemPlanoDeContas =
    "Esta empresa esta configurada para lancamentos de Plano Conta\r e não há nenhum Plano de Contas Relacionado para Lançamento de RPA!";
inline constexpr auto MsgPagamentoAntesDaDataAtual = "A Data para Pagamento deste RPA não pode ser Menor que a Data Atual!";
inline constexpr auto PerguntaLancarContas =
    "Deseja realmente lançar os o(s) recibo(s) selecionado(s) no Contas a Pagar?\r\rAtenção: recibos que já estão no contas a pagar não podem ser excluídos";
inline constexpr auto MsgRecibosLancados = "Recibos Lançados no Contas a Pagar com sucesso!";
inline constexpr auto MsgNadaParaMarcar = "Não há registros para ser marcado!";

// A CNPJ edit's text whose fifteenth character is blank holds a CPF: its eleven digits laid out
// as "999.999.999-99"; empty when it holds a CNPJ.
QString cpfDoCampoCnpj(const QString &texto);

// The mark of a receipt by its vehicle's payment form: "SIM" when it is the chosen one
// (trimmed), "NAO" otherwise, a vehicle without one included.
QString marcaPelaForma(const QVariant &formaDoVeiculo, const QString &escolhida);

class TForm_ReciboPagamentoAutonomosVRK : public TForm_ReciboPagamentoAutonomos {
    Q_OBJECT
public:
    explicit TForm_ReciboPagamentoAutonomosVRK(cv::remote::ConnectionBroker *operacional = nullptr,
                                               cv::remote::ConnectionBroker *licenca = nullptr,
                                               cv::remote::ConnectionBroker *cadastro = nullptr,
                                               cv::remote::ConnectionBroker *acesso = nullptr, QWidget *parent = nullptr);

    QWidget *Panel_Periodo;
    QDateEdit *DateEdit_Inicio, *DateEdit_Fim, *DateEdit_DataPagto;
    QComboBox *ComboBox_FormaDeRecebimento;
    QGroupBox *RadioGroup_Filtro;
    QRadioButton *RadioButton_NaoLancados, *RadioButton_Todos;
    QPushButton *BitBtn_LancarContasAPagar, *BitBtn_MarcarTodosRecibos;
    cv::ui::MaskEdit *MaskEdit_CnpjCpf, *MaskEdit_Placa;
    QCheckBox *CheckBox_Todos;

    void EscolheConsulta() override;
    bool CarregaLista(bool avisaSeVazia = true) override;
    void Selecionar() override;
    void GerarRecibos() override;
    void Imprimir() override;
    void LancarContasAPagar();
    void MarcarTodosRecibos();
    void SaiuDoCnpj();
    void AplicaFiltro();

protected:
    bool podeCancelar() override;
    bool exclui(QString &filial, QString &numero) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    cv::remote::ConnectionBroker *m_acesso;
    bool m_soNaoLancados = false;
};

void registraTelaDeRecibosVRK();

} // namespace cv::contracts::rpa
