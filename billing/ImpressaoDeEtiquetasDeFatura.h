#pragma once
// TForm_ImpressaoDeEtiquetasDeFatura, "Impressão de Etiquetas": the billing-address label of the
// client of each listed invoice (by number of company "01" and a series, or by batch, whatever
// its print state), from the current row; a label prints only with form code "0001", another
// code walks the rows printing nothing. Writes nothing. Reads through DataSetProvider_Geral of
// the finance server; menu row Form_ImpressaoDeEtiquetasDeFatura.

#include "billing/ImpressaoDeFaturasBase.h"

namespace cv::billing {

class TForm_ImpressaoDeEtiquetasDeFatura : public ImpressaoDeFaturasBase {
    Q_OBJECT
public:
    explicit TForm_ImpressaoDeEtiquetasDeFatura(remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Formulario;
    data::ClientDataSet *ClientDataSet_Cliente;
    QLineEdit *DBEdit_Formulario;
    QLineEdit *DBEdit_DescricaoDoFormulario;
    QPushButton *Button_FormularioAnterior;
    QPushButton *Button_FormularioProximo;

protected:
    Resultado imprimeAtual() override;

private:
    void mostraFormulario();
};

} // namespace cv::billing
