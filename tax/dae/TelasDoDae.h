#pragma once
// The state collection documents at the desk, on the financial server:
//   - TForm_CodigoReceita ("Códigos da Receita"): the revenue codes register, six digits;
//   - TForm_InclusaoDae: records a DAE for a CT-e (the server numbers it and opens it
//     "ABERTO"), shows its CT-e with the invoices, and pays, reverses and cancels it through
//     PagarDAE, EstornarDAE and CancelarDAE. It handles no keys of its own.
// Menu rows Form_CodigoReceita and Form_InclusaoDae.
#include "platform/ui/RegisterScreen.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBLookupComboBox; class DateEdit; }

namespace cv::tax::dae {

class TForm_CodigoReceita : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_CodigoReceita(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_CodigoDaReceita;
};

class TForm_InclusaoDae : public QWidget {
    Q_OBJECT
public:
    explicit TForm_InclusaoDae(cv::remote::ConnectionBroker *faturamento = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                               QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_DAE, *ClientDataSet_CTe, *ClientDataSet_NotaFiscal, *ClientDataSet_CodigoDaReceita;
    QWidget *Panel_CTe, *Panel_Pagamento, *Panel_Estorno, *Panel_Cancelamento;
    QGroupBox *GroupBox_Manutencao;
    QComboBox *ComboBox_Filial, *ComboBox_Filial2, *ComboBox_TipoDeManutencao;
    QLineEdit *Edit_CTe, *Edit_CTe2;
    QPushButton *BitBtn_Pesquisa, *BitBtn_Pesquisa2, *Button_Pagar, *Button_Estornar, *Button_Cancelar;
    cv::ui::DateEdit *DateEdit_Pagamento;
    QLabel *Label_PagoEm;
    cv::ui::DBLookupComboBox *DBLookupComboBox_CodigoDaReceita;
    cv::ui::DBEdit *DBEdit_Emissao, *DBEdit_Observacao;
    QTableView *DBGrid_NotasFiscais;
    QToolButton *ToolButton_Novo, *ToolButton_Confirmar, *ToolButton_Cancelar, *ToolButton_Deletar;

    void Novo();
    void Confirmar();
    void PesquisarCTe();     // the top "Pesquisar" of a new DAE
    void PesquisarDae();     // the bottom "Pesquisar"
    void Pagar();
    void Estornar();
    void CancelarDae();
    void mostraSituacao();   // the panels by the dataset's situation

private:
    void abreDae(const char *sql, std::initializer_list<std::pair<const char *, QString>> params);
    bool numeroDoCTe(QLineEdit *e);
    void ligaNotas(bool doDae);
    void atualizaLinha(const QString &situacao, const QVariant &pagamento);
    cv::remote::ConnectionBroker *m_faturamento, *m_licenca;
};

void registraTelasDoDae();

}  // namespace cv::tax::dae
