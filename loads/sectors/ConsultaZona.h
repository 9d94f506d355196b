#pragma once
// "Consulta de Setor para Zoneamento de Notas Fiscais" (menu Form_ConsultaZona): which sector a
// postal code or a street falls into, in the postal service's directory and in the Geomapas
// street file, and which branches serve a city. DataSetProvider_Geral of ConnectionBroker_Licenca.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::loads::sectors {

class TForm_ConsultaZona : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ConsultaZona(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QRadioButton *RadioButton_Cep, *RadioButton_Rua, *RadioButton_Cidade;
    ui::MaskEdit *Edit_Pesquisa;
    QWidget *Panel_Cidade;
    QLineEdit *Edit_Cidade;
    QComboBox *ComboBox_Uf;
    QPushButton *Button_Pesquisar, *Button_PesquisarCidade, *Button_NovaPesquisa;
    QTabWidget *PageControl;
    data::ClientDataSet *ClientDataSet_CepBrasil, *ClientDataSet_Logradouro, *ClientDataSet_Cidade;
    QTableView *DBGrid_CepBrasil, *DBGrid_Logradouro, *DBGrid_Cidade;
    // the boxes of the first two tabs
    QLineEdit *Edit_BairroInicial, *Edit_BairroFinal, *Edit_CidadeCepBrasil;
    QLineEdit *Edit_Municipio, *Edit_MacroZona, *Edit_Distrito, *Edit_Regiao, *Edit_RefMapa;

    void mudaTipo();
    void PesquisarClick();
    void PesquisarCidadeClick();
    void NovaPesquisa();

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

} // namespace cv::loads::sectors
