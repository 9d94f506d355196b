#pragma once
// TForm_RelComprovanteAberto ("Relação de Documentos sem Data de Entrega"): per destination
// branch, the printed bills still without delivery date, invoice by invoice, with the days since
// their forecast and "B.O." for bills with occurrences. Selection through DataSetProvider_Geral
// on ConnectionBroker_Operacional, the server's clock on ConnectionBroker_Licenca. Menu row
// Form_RelComprovanteAberto.

#include "delivery/reports/TelaDeComprovantes.h"

class QLineEdit;
class QToolButton;

namespace cv::data { class ClientDataSet; }

namespace cv::delivery {

class TForm_RelComprovanteAberto : public TelaDeComprovantes {
    Q_OBJECT
public:
    explicit TForm_RelComprovanteAberto(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                        QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial = nullptr, *ComboBox_PesquisarPor = nullptr;
    QWidget *Panel_Cliente = nullptr;
    QToolButton *SpeedButton_Cliente = nullptr;
    QLineEdit *DBEdit_Cnpj = nullptr, *DBEdit_RazaoSocial = nullptr;
    QCheckBox *CheckBox_De = nullptr;
    QDateEdit *DateEdit_De = nullptr, *DateEdit_Ate = nullptr;
    data::ClientDataSet *ClientDataSet_Cliente = nullptr;

    // The client by its CNPJ (the look-up's answer); an empty one keeps the client chosen.
    void escolheCliente(const QString &cnpj);
    void Imprimir() override;
};

void registraTelaDeDocumentosSemEntrega();

} // namespace cv::delivery
