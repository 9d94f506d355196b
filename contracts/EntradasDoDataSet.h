#pragma once
// The contract screens' side of the entry rules: the nested entries dataset as the rules'
// EntradasDoContrato, and the deduction parameters read from the parameter tables' datasets.
#include "contracts/LancamentosDoContrato.h"

namespace cv::data { class ClientDataSet; }

namespace cv::contracts {

// Entries of the contract `filial` + `controle`, kept in `Sequencia` order. Only the stored
// columns are written (Descricao and DC are the screen's look-ups, filled when present).
class EntradasDoDataSet : public EntradasDoContrato {
public:
    EntradasDoDataSet(data::ClientDataSet &lancamentos, QString filial, QString controle);
    int quantidade() const override;
    Lancamento lancamento(int indice) const override;
    void acrescenta(const Lancamento &l) override;
    void remove(int indice) override;

private:
    data::ClientDataSet &m_ds;
    QString m_filial, m_controle;
};

// First row of "Select * from Inss"; zeros when the table is empty.
ParametrosInss parametrosInss(data::ClientDataSet &inss);
// First row of "Select * from Irrf" with every row of the brackets' dataset.
ParametrosIrrf parametrosIrrf(data::ClientDataSet &irrf, data::ClientDataSet &faixas);

} // namespace cv::contracts
