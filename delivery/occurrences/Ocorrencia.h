#pragma once
// TForm_Ocorrencia, "Cadastro de Ocorrência": the codes of one series through
// DataSetProvider_Ocorrencia, the series through DataSetProvider_OcorrenciaSerie and the printed
// list through DataSetProvider_Geral (ConnectionBroker_Operacional), the date printed from
// ConnectionBroker_Licenca. Opened by the menu row Form_Ocorrencia.

#include "delivery/occurrences/RegrasDeOcorrencias.h"
#include "platform/ui/RegisterScreen.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBLookupComboBox; }

namespace cv::delivery {

class TForm_Ocorrencia : public ui::RegisterScreen {
    Q_OBJECT
public:
    TForm_Ocorrencia(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Ocorrencia = nullptr;
    data::ClientDataSet *ClientDataSet_OcorrenciaSerie = nullptr;
    data::ClientDataSet *ClientDataSet_Relatorio = nullptr;

    QComboBox *ComboBox_Serie = nullptr;
    QPushButton *BitBtn_Ok = nullptr;
    QLabel *Panel_EntregaNormal = nullptr;
    ui::DBLookupComboBox *DBLookupComboBox_Serie = nullptr;
    QCheckBox *CheckBox_EntregaNormal = nullptr;
    QWidget *TabSheet_Relatorio = nullptr;
    QComboBox *ComboBox_SerieRelatorio = nullptr;
    QPushButton *BitBtn_Pesquisar = nullptr;
    QTableView *DBGrid_Relatorio = nullptr;
    QToolButton *ToolButton_Imprimir = nullptr;
    QToolButton *ToolButton_Configurar = nullptr;

    // "OK" of the search page: the codes of the chosen series.
    void Pesquisar();
    // "Pesquisar" of the report page.
    void PesquisarRelatorio();
    // "Imprimir": the set-up dialog, then the list on the text printer; the pages printed.
    int Imprimir();
    // The notice of the series' normal-delivery code, after every opening of the codes.
    void MostraEntregaNormal();
    const AvisoDeEntregaNormal &aviso() const { return m_aviso; }

private:
    void preencheSeries();
    void habilitaImpressao();
    remote::ConnectionBroker *m_operacional = nullptr;
    remote::ConnectionBroker *m_licenca = nullptr;   // the server's date
    AvisoDeEntregaNormal m_aviso;
};

} // namespace cv::delivery
