#pragma once
// TForm_ContaPagar, "Cadastro de Contas a Pagar" (menu Form_ContaPagar): the search of payables
// and the entry of one with its supplier, account, cost centre and instalments. The payable
// through DataSetProvider_CP (its instalments with their postings, remarks and apportionment
// nested), the lists through DataSetProvider_Geral, both on the financial identity; the type's
// documents renumbered by RenumeraDocumentos (MASTER). The rules live in RegrasDoLancamento.

#include "platform/data/Provider.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; }

namespace cv::finance::lancamento {

// The supplier's usual accounts (or cost centres) when there are several: "OK" takes the row.
// The account dialog's third button closes it like "Cancelar".
class TForm_MaisDeUmaConta : public QDialog {
    Q_OBJECT
public:
    TForm_MaisDeUmaConta(cv::data::ClientDataSet *contas, const QString &fornecedor, QWidget *parent = nullptr);
};
class TForm_MaisDeUmCentro : public QDialog {
    Q_OBJECT
public:
    TForm_MaisDeUmCentro(cv::data::ClientDataSet *centros, const QString &fornecedor, QWidget *parent = nullptr);
};

class TForm_ContaPagarFormaDePagamento;

class TForm_ContaPagar : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ContaPagar(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_CP, *ClientDataSet_Tipos, *ClientDataSet_Filiais, *ClientDataSet_Geral;
    QTabWidget *PageControl = nullptr;
    QPushButton *Button_Novo, *Button_Confirmar, *Button_Cancelar, *Button_Anterior, *Button_Proximo, *Button_Imprimir, *Button_Ajuda,
        *Button_Fechar;
    // "Consulta"
    QComboBox *ComboBox_ConsultarPor, *ComboBox_FilialPesquisa;
    QCheckBox *CheckBox_UsarPeriodo, *CheckBox_DocumentoIdentico;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QLineEdit *Edit_Documento;
    QGroupBox *Panel_Documento, *Panel_Conta, *Panel_Fornecedor;
    QLabel *Label_ContaPesquisa, *Label_FornecedorPesquisa, *Label_ValorTotal;
    QPushButton *Button_Localizar;
    QTableView *DBGrid_Consulta, *DBGrid_Observacao;
    // "Manutenção"
    QComboBox *ComboBox_TipoLancamento, *ComboBox_RealEstimativa, *ComboBox_Preferencia, *ComboBox_TipoDeConta;
    cv::ui::DBEdit *DBEdit_Chave, *DBEdit_Fornecedor, *DBEdit_Diversos, *DBEdit_DataDaCompra, *DBEdit_ValorDaCompra, *DBEdit_Parcelas,
        *DBEdit_Multa, *DBEdit_Juros, *DBEdit_Filial;
    QLabel *Label_RazaoSocial, *Label_Conta, *Label_Custo;
    QPushButton *Button_Pesquisar, *Button_Conta, *Button_Custo, *Button_LancarParcelas, *Button_NovaObservacao;
    QDateEdit *DateEdit_PrimeiroVencimento;
    QGroupBox *Panel_PlanoDeContas;
    QTableView *DBGrid_Parcelas;
    TForm_ContaPagarFormaDePagamento *Form_ContaPagarFormaDePagamento = nullptr;

    void Novo();
    bool Confirmar();
    void Cancelar();
    void Localizar();
    void MudaTipoDePesquisa();
    // The supplier's steps; false when the entry was dropped for an earlier payable.
    bool PesquisarFornecedor();
    void PropoeContaECentro();
    void EscolheConta();
    void EscolheCentro();
    void LancarParcelas();
    // The immediate payment of a bill already paid, in money, through the pay method.
    void PagaJa();
    void NovaObservacao();
    // Leaving the type: an empty one is refused; an automatic one empties and locks the document.
    void SaiDoTipo();
    // Leaving the miscellaneous supplier's typed name: an empty one is refused; false then.
    bool SaiDoNomeDiverso();
    // The commitment of the current payable previewed; of every payable found, printed.
    void ImprimeAtual();
    void ImprimeTodos();
    void Ajuda();
    bool autoNumerado() const;
    // The fields an open instalment or an edit allows; those only a new payable allows.
    void Habilita();

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void abreListas();
    void formataValores();
    QString escolheFornecedor();
    void leGeral(const char *sql, const cv::data::Params &params);
    void leNomes();
    QString tipoEscolhido() const;
    void poeConta(const QString &id);
    void poeCentro(const QString &id);
    cv::data::ClientDataSet *aninhado(cv::data::ClientDataSet *ds, const char *campo);
    cv::remote::ConnectionBroker *m_faturamento;
    QMetaObject::Connection m_parcelaAtual;
    QString m_fornecedorPesquisa, m_contaPesquisa;
    QString m_nomeConta[4], m_nomeCentro[4];   // Id, Conta, ContaReduzida, Descricao
};

void registraTelasDoContasAPagar();

} // namespace cv::finance::lancamento
