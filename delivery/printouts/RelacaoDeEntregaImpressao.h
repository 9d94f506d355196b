#pragma once
// TForm_RelacaoDeEntregaImpressao, "Impressão de Relação de Entrega": prints the session
// branch's lists awaiting printing, one or all, or re-prints a number range, on paper or on
// screen, in the layout of the branch's current form row; a list awaiting printing is marked
// printed (AtualizaSituacaoRE on the operational server) only after it printed or was shown.
// Reads through the generic provider of the operational server; menu row
// Form_RelacaoDeEntregaImpressao.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::delivery {

class TForm_RelacaoDeEntregaImpressao : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RelacaoDeEntregaImpressao(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_RelacaoDeEntrega;
    data::ClientDataSet *ClientDataSet_Formulario;
    data::ClientDataSet *ClientDataSet_CnhCol;
    data::ClientDataSet *ClientDataSet_Adicional;

    QComboBox *ComboBox_Selecionar;      // "Não impressas" / "Re impressão"
    QWidget *Panel_Intervalo;
    QLineEdit *Edit_REInicial;
    QLineEdit *Edit_REFinal;
    QPushButton *Button_Pesquisar;
    QTableView *DBGrid_RelacaoDeEntrega;
    QLabel *Label_Formulario;
    QLineEdit *DBEdit_Formulario;
    QWidget *DBNavigator_Formulario;
    QPushButton *Button_FormularioAnterior;
    QPushButton *Button_FormularioProximo;
    QCheckBox *CheckBox_VlrFrete;
    QComboBox *ComboBox_Imprimir;        // "SELECIONADO" / "TODAS"
    QPushButton *Button_ImprimeNaTela;
    QPushButton *Button_Imprimir;
    QPushButton *Button_ConsultaAdicional;
    QPushButton *Button_Configurar;
    QLabel *StatusBar_Serie;
    QLabel *StatusBar_Descricao;

    void SelecionarChange();
    void Edit_REInicialExit();
    void Edit_REFinalExit();
    void Pesquisar();
    void ImprimeNaTela();
    void Imprimir();
    void ConsultaAdicional();
    void Configurar();
    void FormularioAnterior();
    void FormularioProximo();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void abreAguardando();
    void mostraFormulario();
    void imprime(bool visualizar);
    bool imprimeAtual(bool visualizar);
    remote::ConnectionBroker *m_operacional;
};

void registraTelaDeImpressaoDaRelacaoDeEntrega();

} // namespace cv::delivery
