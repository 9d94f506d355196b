#pragma once
// The freight-contract screen the menu (row Form_ContratoDeFreteVRK), the manifest and MDF-e
// emission screens and the delivery-list screen open: the standard contract screen (same
// provider, look-ups and rights) that also pays a delivery list (origin "RE", the list's
// RelacaoDeEntrega row), values a list automatically, prints the page report "9999" with a
// payable that knows the origin, reprints a printed contract, checks the branch's cash
// (SaldoAtualCaixaDinheiro on ConnectionBroker_Comercial) and the autonomous receipts of some
// installations, and closes after printing.

#include "contracts/ContratoDeFrete.h"

namespace cv::contracts {

class TForm_ContratoDeFreteVRK : public TForm_ContratoDeFrete {
    Q_OBJECT
public:
    explicit TForm_ContratoDeFreteVRK(ConexoesDoContrato conexoes = {}, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_RelacaoDeEntrega;

    void AcessarViagem() override;
    void Impressao() override;
    void CancelaContrato() override;
    // The list's automatic freight by the installation's pay regime.
    void FreteAutomatico();

protected:
    QList<std::pair<const char *, QVariant>> camposDaViagem() override;
    QString destinoDoNovo(const shell::TConfig &cfg) const override;
    void lancamentoFeito() override;
    void aplicaRegrasDaVariante() override;
    void saiuDasObservacoes() override;

private:
    void acessarRelacao();
};

// Screen registry: TForm_ContratoDeFreteVRK (and TForm_ContratoDeFrete).
void registraTelasDeContratoDeFrete();

} // namespace cv::contracts
