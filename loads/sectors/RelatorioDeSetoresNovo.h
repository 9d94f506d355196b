#pragma once
// "Relatório de Setores" (menu Form_RelatorioDeSetoresNovo): on three tabs the neighbourhood
// sectors of a city with their ranges, the Geomapas sectors with theirs and the client sectors
// with their clients, on the text printer at 17 cpi with its preview and set-up. Reads through
// DataSetProvider_Geral of ConnectionBroker_Operacional.

#include "shell/MolduraDosRelatorios.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace cv::data { class ClientDataSet; }

namespace cv::loads::sectors {

class TForm_RelatorioDeSetoresNovo : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeSetoresNovo(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QTabWidget *PageControl;
    // "Bairro"
    QLineEdit *Edit_Cidade, *Edit_Bairro;
    QComboBox *ComboBox_Uf, *ComboBox_OrdemBairro;
    QCheckBox *CheckBox_EscolherBairro, *CheckBox_IncrementalBairro;
    // "GEOMapas"
    QLineEdit *Edit_BairroGeo;
    QCheckBox *CheckBox_IncrementalGeo;
    QComboBox *ComboBox_OrdemGeo;
    // "Cliente"
    QLineEdit *Edit_Cliente;
    QCheckBox *CheckBox_EscolherCliente, *CheckBox_IncrementalCliente;
    QComboBox *ComboBox_Especiais, *ComboBox_OrdemCliente;
    data::ClientDataSet *ClientDataSet_Setores;

    void Imprimir() override;

private:
    remote::ConnectionBroker *m_operacional;
    QString m_data;   // the server's date when the screen opened
};

} // namespace cv::loads::sectors
