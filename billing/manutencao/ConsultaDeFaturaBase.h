#pragma once
// The look-up and display the maintenance, query and receipt screens share: the search by
// invoice number, by client from a date, by CT-e (and by nosso número where configured), the
// result grid, the invoice load (CarregaFatura) with its instalments, entries, bills, history,
// discounts and the bearer of the instalment current at load, the reload on every tab the user
// picks, the two prints and the customer-service link. Reads DataSetProvider_Geral,
// DataSetProvider_CR (the joined columns name each entry and bill, so no query per row) and
// DataSetProvider_ContaBancaria on the finance server; dates from the general data server.

#include "billing/Razao.h"

#include <QDate>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QVBoxLayout;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataNavigator; }

namespace cv::billing {

struct ConfiguracaoDaConsulta {
    bool umaLinhaPorDuplicata = false;   // the result lists each instalment, with its due date
    bool nossoNumero = false;            // the "Nosso Número" search kind
    bool recarregaAoSairDosConhecimentos = false;
    bool historicoEditavel = false;      // user lines typed in the history grid
    QString faturaNaoEncontrada = QString::fromUtf8("Fatura não encontrada");
    QString textoDaCopia = QString::fromUtf8("Cópia de Fatura");
    QString textoDaCarta = QString::fromUtf8("Carta de Instrução Bancária");
};

class ConsultaDeFaturaBase : public QWidget {
    Q_OBJECT
public:
    ConsultaDeFaturaBase(const char *nome, const QString &titulo, ConfiguracaoDaConsulta config, remote::ConnectionBroker *faturamento,
                         remote::ConnectionBroker *licenca, QWidget *parent);

    data::ClientDataSet *ClientDataSet_ConsultaFatura, *ClientDataSet_Fatura, *ClientDataSet_Duplicata, *ClientDataSet_DuplicataCC,
        *ClientDataSet_Conhecimento, *ClientDataSet_Historico, *ClientDataSet_Desconto, *ClientDataSet_Portador, *ClientDataSet_Geral;

    QToolButton *BitBtn_Anterior, *BitBtn_Proximo, *BitBtn_Consulta, *BitBtn_CopiaDeFatura, *BitBtn_CartaDeInstrucao, *BitBtn_Ajuda,
        *BitBtn_Fechar;
    QTabWidget *PageControl;
    QWidget *TabSheet_Consulta, *TabSheet_DadosFatura, *TabSheet_Conhecimentos;
    QComboBox *ComboBox_Pesquisar;
    QWidget *Panel_Fatura, *Panel_Cliente, *Panel_CTe, *Panel_NossoNumero = nullptr;
    QLineEdit *Edit_Fatura, *Edit_Cliente, *Edit_Filial, *Edit_Serie, *Edit_CTe, *Edit_NossoNumero = nullptr;
    QDateEdit *DateTimePicker_Data;
    QPushButton *Button_Cliente, *Button_PesquisaFatura, *Button_PesquisaCliente, *Button_PesquisaCTe, *Button_PesquisaNossoNumero = nullptr;
    QTableView *DBGrid, *DBGrid1, *DBGrid_Conhecimento, *DBGrid_Desconto, *DBGrid_Historico;
    ui::DataNavigator *DBNavigator_Duplicata;
    QLabel *Label_SaldoDosLancamentos, *Label_Portador, *Label_Banco, *Label_Agencia, *Label_Conta;
    // The "Dados Fatura" footer, where the maintenance operations go.
    QWidget *Panel_Rodape;
    // Beside the history grid: the maintenance screen's buttons.
    QVBoxLayout *BotoesDoHistorico;

    // The searches (the "..." buttons, and leaving the number fields).
    void PesquisaPorFatura();
    void PesquisaPorCliente();
    void PesquisaPorCTe();
    void PesquisaPorNossoNumero();
    void ConsultaCliente();
    // Leaving the number fields: padded to eight digits and searched; letters search nothing.
    void Edit_FaturaExit();
    void Edit_CTeExit();
    // The load from the search result's current row; false when there is none.
    bool CarregaFatura();
    bool faturaCarregada() const;
    ChaveDaFatura chaveCarregada() const;
    void ConsultaF2();
    void CopiaDeFatura();
    void CartaDeInstrucao();
    void MoveResultado(int passo);   // F10 / F11
    void AbreConhecimentoNoSAC();
    // Selects a tab as the screen itself does: no load follows.
    void selecionaAba(QWidget *aba);

    // A field of the current instalment, of the loaded invoice, or of the bearer shown.
    QString daDuplicata(const char *campo) const;
    QString daFatura(const char *campo) const;
    QString doPortador(const char *campo) const;
    double valorDaDuplicata(const char *campo) const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    // A toolbar button placed before `antes` (null: before "Ajuda").
    QToolButton *botaoNaBarra(const char *nome, const QString &texto, QToolButton *antes = nullptr);
    // The invoice read again with its key (after a server method changed it).
    bool recarrega();
    virtual void aposCarregar() {}
    virtual void duplicataMudou() {}
    virtual void fechaTela();
    // Loads the invoice of this key as the look-up does.
    bool carregaChave(const ChaveDaFatura &k);

    remote::ConnectionBroker *m_faturamento, *m_licenca;
    ConfiguracaoDaConsulta m_config;

private:
    void montaConsulta();
    void montaDadosDaFatura();
    void montaConhecimentos();
    void tipoDePesquisaMudou();
    void abaMudou(int indice);
    void abreResultado(const QString &sql, const QList<QPair<QString, QVariant>> &parametros);
    bool cartaPermitida();

    QHBoxLayout *m_barra = nullptr;
    bool m_abaDoPrograma = false;
    bool m_mostrada = false;
    int m_abaAnterior = 0;
};

} // namespace cv::billing
