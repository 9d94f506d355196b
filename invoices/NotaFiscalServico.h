#pragma once
// TForm_NotaFiscalServico ("Notas Fiscais de Serviço"): the carrier's service invoices with
// their items, item complements, observation links and instalments, one nested packet through
// DataSetProvider_NotaFiscalDeServico of the operational server, which gives a new invoice its
// Controle and day of entry; the list per query kind through ConsultaNotaFiscalServico. Billing
// conditions from the general data server, observations from the logistics server, the rest
// through the generic provider with the named statements of invoices/Consultas.h. Opened from
// the menu (Form_NotaFiscalServico). TForm_ConsultaServico is its service look-up.

#include "platform/ui/RegisterScreen.h"

#include <QDate>
#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBComboBox; class DBLookupComboBox; class DataNavigator; }

namespace cv::invoices {

class TForm_ConsultaServico : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ConsultaServico(remote::ConnectionBroker *licenca, QWidget *parent = nullptr);
    ~TForm_ConsultaServico() override;
    cv::data::ClientDataSet *ClientDataSet_ConsultaServico;
    QLineEdit *Edit_Pesquisa;
    QTableView *DBGrid_Servicos;
    QPushButton *BitBtn_Ok;
    QPushButton *BitBtn_Cancelar;

    void abre();                 // the whole list, under the wait window
    void Edit_PesquisaExit();    // the services whose description begins with the text

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

class TForm_NotaFiscalServico : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    // Null brokers: the session's.
    explicit TForm_NotaFiscalServico(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                     remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    ~TForm_NotaFiscalServico() override;

    cv::data::ClientDataSet *ClientDataSet_NotaFiscalServico, *ClientDataSet_NFServicoItem, *ClientDataSet_NFServicoItemCompto,
        *ClientDataSet_NotaFiscalDuplicatas, *ClientDataSet_NFSObs;
    cv::data::ClientDataSet *ClientDataSet_Filial, *ClientDataSet_CondicaoDeFaturamento, *ClientDataSet_CondicaoPrazo,
        *ClientDataSet_ConsultaCondFatur, *ClientDataSet_Serie, *ClientDataSet_Cliente, *ClientDataSet_Obs, *ClientDataSet_Geral;
    TForm_ConsultaServico *Form_ConsultaServico;

    QTabWidget *PageControl_Itens;
    QComboBox *ComboBox_Consulta;
    QLineEdit *Edit_Consulta;
    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    QPushButton *BitBtn_Consulta;
    cv::ui::DBEdit *DBEdit_Cnpj;
    QPushButton *BitBtn_Clientes;
    cv::ui::DBComboBox *DBComboBox_Serie;
    cv::ui::DBLookupComboBox *DBLookupComboBox_CondFatur;
    QTableView *DBGrid_Itens, *DBGrid_Complementos, *DBGrid_LinhasDaObs, *DBGrid_ItensDesdobro, *DBGrid_Duplicatas;
    QPushButton *BitBtn_Servico;
    cv::ui::DataNavigator *DBNavigator_Itens, *DBNavigator_Complementos, *DBNavigator_Obs, *DBNavigator_Duplicatas;
    QLabel *Label_TotalDaNota, *Label_TotalDesdobro;
    QPushButton *BitBtn_ExcluiDesdobro, *BitBtn_LancAutomatico, *BitBtn_Exclui;
    bool SerieCadastrada = false;   // set-up found a series: the list was opened

    // --- the screen's steps -------------------------------------------------------------------
    void Prepara();                  // opening: look-ups, series, the day's invoices
    void Edit_CnpjExit();            // client by CNPJ
    void BitBtn_ClientesClick();
    void ServicoDoCodigo();          // the code typed in the item grid
    void ConsultaServico();          // the look-up, modal
    void EscolheServico();           // the look-up's current service onto the invoice
    void ExcluiItem();
    void ExcluiComplemento();
    void NovaObservacao();           // links an observation chosen in the look-up
    void LancamentoAutomatico();
    void ExcluiDesdobro();
    void ExcluiParcela();
    void Consulta();                 // "Consulta por"
    double TotalDosItens() const;
    QDate DataDoServidor() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void montaManutencao();
    void montaDesdobro();
    void montaConsulta();
    void aplicaSeMostrada();         // a detail change of a stored invoice goes at once
    void botoesDoDesdobro();
    void reabreLinhasDaObs();
    void focoNaColunaDoItem(int coluna);
    remote::ConnectionBroker *m_operacional, *m_licenca, *m_logistica;
    double m_valorDaNovaParcela = 0;
    bool m_preparada = false;
};

} // namespace cv::invoices
