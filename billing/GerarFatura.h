#pragma once
// "Geração de Faturas": the clerk chooses a mode and its criteria, selects the waiting bills
// (payers and, under the payer in focus, their bills, from billing/SelecaoDeFaturamento), trims
// both lists by hand, previews the address check list and runs the generation of a batch
// (billing/GeracaoDeFaturas). Reads through DataSetProvider_Geral, the bearers through
// DataSetProvider_ContaBancaria and the manifests with their waiting bills through
// DataSetProvider_FaturamentoManifesto of the finance server; the server's date from the licence
// server. Menu right Form_GerarFatura (the server checks it on every generation call).

#include "billing/SelecaoDeFaturamento.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::billing {

class TForm_GerarFatura : public QWidget {
    Q_OBJECT
public:
    // Null brokers: the connection module's finance and licence brokers.
    explicit TForm_GerarFatura(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                               QWidget *parent = nullptr);
    ~TForm_GerarFatura() override;

    data::ClientDataSet *ClientDataSet_ClienteAFaturar, *ClientDataSet_ConhecimentoAFaturar, *ClientDataSet_PorConhecimento,
        *ClientDataSet_Cliente, *ClientDataSet_Portador, *ClientDataSet_FaturamentoBloqueio, *ClientDataSet_ClienteGrupoFaturamento,
        *ClientDataSet_Empresa, *ClientDataSet_Filial, *ClientDataSet_Uf, *ClientDataSet_FaturamentoGrupo, *ClientDataSet_Geral;
    // by manifest: the manifests found (DataSetProvider_FaturamentoManifesto) and their bills
    data::ClientDataSet *ClientDataSet_FaturamentoManifesto, *ClientDataSet_FaturamentoManifestoCtrc;

    QComboBox *ComboBox_FaturarPor, *ComboBox_CifFob;
    QCheckBox *CheckBox_UsarData, *CheckBox_CtrcEntregue, *CheckBox_ConsolidaCTRC;
    QDateEdit *DateEdit_FaturarDe, *DateEdit_FaturarAte, *DateEdit_Emissao, *DateEdit_Vencimento;
    QDoubleSpinBox *RxCalcEdit_TaxaDeJuros, *RxCalcEdit_MultaAtraso, *CurrencyEdit_FaturasAte, *CurrencyEdit_TaxaDeCobranca;
    QTabWidget *PageControl_Modos, *PageControl_Geral;
    QWidget *TabSheet_Geral, *TabSheet_Cliente, *TabSheet_Manifesto, *TabSheet_Conhecimento, *TabSheet_Portador;
    // general mode
    QComboBox *ComboBox_Empresa, *ComboBox_Servico, *ComboBox_UF, *ComboBox_Grupo, *ComboBox_GrupoMaisFilial, *ComboBox_Filial,
        *ComboBox_FilialDestino;
    QDoubleSpinBox *CurrencyEdit_De, *CurrencyEdit_Ate;
    // per client
    ui::MaskEdit *MaskEdit_Cnpj;
    QPushButton *SpeedButton_Cliente;
    QLabel *Label_NomeDoCliente, *Label_PrazoDoCliente;
    QCheckBox *CheckBox_ClienteAgruparPorCnpj;
    QComboBox *ComboBox_PorClienteMaisFilial, *ComboBox_ServicoCliente, *ComboBox_TipoDeBloqueio, *ComboBox_Serie, *ComboBox_Produto;
    QDateEdit *DateTimePicker_Vencto;
    // by manifest
    QComboBox *ComboBox_PesquisarPor, *ComboBox_FilialManifesto, *ComboBox_CondicaoManifesto;
    QLineEdit *Edit_ManifestoInicio, *Edit_ManifestoFim;
    QPushButton *SpeedButton_PesquisaManifesto;
    QTableView *DBGrid_Manifestos;
    // by bill
    QLineEdit *Edit_Conhecimento, *Edit_Filial;
    QComboBox *ComboBox_SeriePorConhecimento, *ComboBox_ProdutoCTe;
    // by bearer
    QTableView *DBGrid_Portadores;
    QGroupBox *GroupBox_ContaBancaria;
    QLabel *Label_CodigoDaConta, *Label_Carteira, *Label_Descricao, *Label_TipoImpressao, *Label_TipoDeBloqueto;
    QPushButton *SpeedButton_PortadorAnterior, *SpeedButton_PortadorProximo;
    // the lists
    QTableView *DBGrid_Clientes, *DBGrid_Conhecimentos;
    QLabel *Label_TotalDeFaturas, *Label_TotalDeCnh, *Label_TotalDoFrete, *Label_TotalDesconto;
    QProgressBar *ProgressBar;
    QPushButton *dxBarButton_GerarFatura, *dxBarButton_Selecionar, *dxBarButton_ImprimirEnderecos, *dxBarButton_ConfigurarImpressora,
        *dxBarButton_Fechar, *dxBarButton_Ajuda;
    QLineEdit *dxBarEdit_TotalFaturamento;

    ModoDeFaturamento modo() const;
    EscolhasDaSelecao escolhas() const;
    void ModoClick();
    // A criterion changed: the lists close (a non-empty by-bill list stays).
    void CriterioMudou();
    void MaskEdit_CnpjExit();
    void SpeedButton_ClienteClick();
    void Edit_ConhecimentoExit();
    void CurrencyEdit_DeExit();
    // by manifest: the number fields, the search, a manifest left out or taken back, its window
    void Edit_ManifestoInicioExit();
    void Edit_ManifestoFimExit();
    void PesquisaManifesto();
    void MudaSituacaoDoManifesto(const QString &situacao);
    void DBGrid_ManifestosDblClick();
    void Selecionar();
    void GerarFatura();
    void ImprimirEnderecos();
    // Delete in the lists, after the question.
    void ExcluiCliente();
    void ExcluiConhecimento();
    // The bills of the payer in focus.
    void AplicaFiltro();
    // The freight of the bills listed under the listed payers.
    double totalListado();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    class Geracao;
    void primeiraExibicao();
    void fechaListas(bool mesmoPorConhecimento = false);
    void mostraTotal();
    void mostraContaBancaria();
    void mostraContadores();
    // Opens `ds` on the statement, under the wait window `espera` when given; false when refused (shown).
    bool abre(data::ClientDataSet *ds, const InstrucaoDaSelecao &i, const QString &espera);
    // Rows of a pick list's statement; empty when refused (shown).
    data::DataPacket lista(const char *sql, const data::Params &ps = {});
    bool consultaConhecimentoDigitado();
    void selecionaPorManifesto();
    void previaDoVencimento();
    bool padManifesto(QLineEdit *e);
    bool confirmaExclusao(data::ClientDataSet *ds, const QString &pergunta);
    QString dataMeiorMenorDoPagador() const;

    remote::ConnectionBroker *m_faturamento, *m_licenca;
    bool m_exibida = false, m_gerando = false, m_selecionando = false;
    QList<QWidget *> m_datas;   // the date controls and their captions, hidden by manifest
    // the by-bill look-up's row, kept for the accumulation
    QString m_filialDigitada, m_controleDigitado;
};

} // namespace cv::billing
