#pragma once
// The quick client look-up: search by CNPJ/CPF, trade name, company name or short name, and
// the chosen client's key back to the caller.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTabWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::ui { class MaskEdit; class DBEdit; }

namespace cv::shell {

class TForm_ClienteBasicoConsulta : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ClienteBasicoConsulta(QWidget *parent = nullptr);
    ~TForm_ClienteBasicoConsulta() override;

    data::ClientDataSet *ClientDataSet_Cliente;
    data::ClientDataSet *ClientDataSet_Contato;
    data::ClientDataSet *ClientDataSet_Classificacao;

    QTabWidget *PageControl_Cliente;
    QWidget *TabSheet_Cadastro;
    QWidget *TabSheet_Contatos;
    QComboBox *ComboBox_Pesquisar;
    ui::MaskEdit *MaskEdit_Pesquisar;
    QPushButton *Button_Pesquisar;
    QCheckBox *CheckBox_Incremental;
    ui::DBEdit *DBEdit_Cnpj, *DBEdit_Fantasia, *DBEdit_RazaoSocial, *DBEdit_Sigla;
    QLabel *Label_Classificacao;
    QTableView *DBGrid_Clientes;
    QTableView *DBGrid_Contatos;
    QLabel *Label_Quantidade;
    QPushButton *Button_OK;
    QPushButton *Button_Cancelar;

    // What the dialog does when it appears: caption, search type, initial text searched at once.
    void Ativa(const QString &TipoDePesquisa, const QString &TextoInicial, const QString &Titulo);
    void ComboBox_PesquisarChange();
    void Pesquisa();
    QString CnpjEscolhido() const;

private:
    QWidget *montaCampos();
    void mostraClassificacao();
};

// Returns the chosen client's Cnpj, or empty when the user left without OK.
QString ConsultaClienteBasica(const QString &TipoDePesquisa, const QString &TextoInicial, const QString &Titulo);

} // namespace cv::shell
