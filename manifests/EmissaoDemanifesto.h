#pragma once
// "Emissão de Manifesto de Viagem": a branch's trips with their vehicle, driver, owners, seals
// and dates, their manifests by destination and the bills and products on each. The trip
// packet goes through DataSetProvider_ViagemNovo of ConnectionBroker_Operacional (nested
// manifests with bills and products, and observation lines); searches and lists through
// DataSetProvider_Geral; VerificaVeiculo, GerarHistoricoCTeNovo, CancelarViagem and
// AlteraPesoDoConhecimento on the operational server, the server date on ConnectionBroker_Licenca.
// Opened from the menu row whose Form is "Form_EmissaoDemanifesto", which sets TodasAsSeries.
// The steps it shares with the MDF-e emission are BaseDaEmissao's.

#include "manifests/BaseDaEmissao.h"

#include <QDate>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBDateEdit; class DBComboBox; class DBLookupComboBox; class DataNavigator; class MaskEdit; }

namespace cv::manifests {

// What a twin of this screen changes in it (the read-only manifest search is one).
struct ConfiguracaoDaEmissao {
    const char *nome = "Form_EmissaoDemanifesto";
    const char *titulo = "Emissão de Manifesto de Viagem";
    // Every dataset refuses changes; no bill entry, weight correction or insured limit; the
    // double-click hint under the bills; "Imprimir" follows the search row, not the packet.
    bool somenteLeitura = false;
    // The search finds trips of every branch.
    bool todasAsFiliais = false;
    // The wait window's text while the search list or the trip packet opens; none when empty.
    const char *espera = nullptr;
};

class TForm_EmissaoDemanifesto : public BaseDaEmissao {
    Q_OBJECT
    Q_PROPERTY(bool TodasAsSeries MEMBER TodasAsSeries)
public:
    // Null brokers: the module's own (dmConexao).
    explicit TForm_EmissaoDemanifesto(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                      QWidget *parent = nullptr);
    ~TForm_EmissaoDemanifesto() override;

    static constexpr int AbaConsulta = 0, AbaCadastro = 1, AbaManifestos = 2;

    // True when opened from the menu: every manifest series is offered, "VIA" included.
    bool TodasAsSeries = false;

    // The packet's own levels and the screen's look-ups beside the base's trip and manifests.
    data::ClientDataSet *ClientDataSet_Consulta, *ClientDataSet_ViagemObservacao, *ClientDataSet_ViagemManifestoConhecimento,
        *ClientDataSet_ViagemManifestoProduto, *ClientDataSet_FormularioSerieFilial, *ClientDataSet_PesquisaProduto,
        *ClientDataSet_Geral;
    QString CodigoDaCidadeOrigem, CodigoDaCidadeDestino;

    QTabWidget *PageControl_Viagem;
    QToolButton *BitBtn_Imprimir, *BitBtn_Abertos, *BitBtn_CancelarViagem, *BitBtn_Configurar;
    // "Consulta"
    QComboBox *ComboBox_Pesquisa;
    QWidget *Panel_Numero, *Panel_Motorista, *Panel_Placa, *Panel_Periodo;
    QLineEdit *Edit_NumeroDaViagem;
    ui::MaskEdit *MaskEdit_Cpf, *MaskEdit_Placa;
    QPushButton *BitBtn_PesquisaMotorista, *BitBtn_Pesquisar;
    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    // "Cadastro de Viagem"
    QLabel *Label_NumeroDaViagem;
    ui::DBEdit *DBEdit_Nome;
    QPushButton *BitBtn_PesquisaPlaca, *BitBtn_PesquisaSegundaPlaca;
    QGroupBox *Panel_Viagem;
    // "Manifestos"
    QTableView *DBGrid_Conhecimento, *DBGrid_Produto;
    ui::DBComboBox *DBComboBox_Serie, *DBComboBox_Carga;
    ui::DBEdit *DBEdit_Parceiro, *DBEdit_CidadeDestino;
    ui::DBDateEdit *DBDateEdit_Previsao;
    QPushButton *BitBtn_Parceiro;
    QComboBox *ComboBox_Uf;
    QWidget *Panel_Cidade, *Panel_Destino, *Panel_Parceiro;
    QWidget *Panel_CTe, *Panel_CodigoDeBarras, *Panel_Dacte;
    QLineEdit *Edit_FilialOrigem, *Edit_Serie, *Edit_Numero, *Edit_CodigoDeBarras, *Edit_Dacte;
    // The invoice entry: hidden at opening, shown by no entry mode.
    QWidget *Panel_NotaFiscal;
    QLineEdit *Edit_NotaFiscal;
    ui::MaskEdit *MaskEdit_CnpjNota;
    QPushButton *BitBtn_PesquisarNota;
    QLabel *Label_ViagemFreteTotal, *Label_ViagemVolumes;
    QCheckBox *CheckBox_AlterarPeso;
    QWidget *Panel_Peso;
    QLineEdit *Edit_NovoPeso, *Edit_NovoPesoCubado;
    QLabel *Label_PesoAtual;
    QPushButton *BitBtn_Alterar;
    QLabel *Label_DuploClique;
    // "Produtos"
    QComboBox *ComboBox_TipoProduto;
    QLineEdit *Edit_Produto, *Edit_Quantidade, *Edit_ValorUnitario;
    QLabel *Label_Saldo;
    QPushButton *BitBtn_IncluirProduto;

    // The handlers, as the buttons, keys and fields call them.
    void Pesquisar();
    void NumeroDaViagemExit();
    void PesquisaMotoristaClick();
    void Abertos();
    void ModoDePesquisaChange();
    virtual void MostraAba(int indice);        // the user changing tabs
    void Novo();
    void Confirmar();
    void Cancelar();
    virtual void Deletar();
    void EmissaoChange();
    void PlacaExit();
    void SegundaPlacaExit();
    void PesquisaPlacaClick(bool segunda);
    void ExcluiObservacao();
    void NovoManifesto();
    void SerieChange();
    void FilialDestinoExit();
    void CidadeDestinoExit();
    void UfExit();
    void ParceiroClick();
    void ParceiroExit();
    void ManifestoScroll();
    virtual void RetiraConhecimento();
    virtual void ExcluiManifesto();
    virtual void CancelarViagem();
    virtual void ContratoDeFrete();
    virtual void Imprimir();
    void DetalhesDoConhecimento();
    void AlterarPeso();
    void ProdutoExit();
    void IncluirProduto();
    void ExcluiProduto();
    void IncluirConhecimento();
    void AcessoChange();
    void NumeroExit();           // leaving the number, bar code or access key edit
    void PesquisarNota();        // the invoice entry's "Pesquisar"

    // Loads one trip into the packet, replacing what it held.
    void CarregaViagem(const QString &filial, const QString &numero);
    // The five live totals of the current manifest and the "VIA" totals of the trip.
    void AtualizaTotais();
    void AtualizaTotaisDaViagem();
    void AtualizaEstado();             // what the trip packet's state enables
    virtual void SituacaoDaPesquisa();         // "Cancelar viagem" by the search row's situation

    // Parts of other screens and routines, replaceable by tests.
    std::function<void(QString &nome, QString &placa)> pesquisaVeiculo;
    std::function<void(QString &nome, QString &cpf)> pesquisaMotoristaCpf;
    std::function<QString(const QString &tipo, const QString &texto, const QString &titulo)> consultaCliente;
    std::function<QDate(const QString &origem, const QString &destino, const QString &cliente)> prazoDeEntrega;
    // The contract button drives TForm_ContratoDeFreteVRK (from the screen registry) through: the
    // property "Origem"; the slots CancelaContratoPendente(), PageControl_ContratoDeFreteChange(),
    // AbreFiliaisDestino(QString) and ComboBox1Click(); the children PageControl_ContratoDeFrete,
    // ComboBox1, Edit_AcessarNumeroViagem and BitBtn_Ok; the properties "VariosContratos" and
    // "FilialDestino".
    // ImprimeManifestoNovo(Filial, NumeroDaViagem, Serie, Manifesto, Visualizar, CodigoDoFormulario,
    // CodigoDoContrato, ComValorDoFrete, CopiasDoManifesto, CopiasDoContrato); the print routine
    // unless a test replaces it.
    std::function<void(const QString &, const QString &, const QString &, const QString &, bool, const QString &, const QString &,
                       bool, int, int)>
        imprimeManifesto;

protected:
    TForm_EmissaoDemanifesto(const ConfiguracaoDaEmissao &configuracao, remote::ConnectionBroker *operacional,
                             remote::ConnectionBroker *licenca, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void aplicado() override;

    const ConfiguracaoDaEmissao m_configuracao;

private:
    void montaConsulta(QWidget *pagina);
    void montaCadastro(QWidget *pagina);
    void montaManifestos(QWidget *pagina);
    void instalaTeclas();
    void carregaSeries();
    void recarregaFiliais(const QString &parametro);
    void calculaPrevisao();
    QString codigoDaCidade(const QString &cidade, const QString &uf);
    void historico(const QStringList &argumentos);
    void mostraPainel(QWidget *painel, bool visivel);
    QLineEdit *entradaDoModo() const;
    static bool podeCancelar(const QString &situacao);
    void abreComEspera(data::ClientDataSet *ds);
    data::DataPacket le(const QString &sql, const QList<std::pair<QString, QVariant>> &params);

    bool m_seriesAbertas = false;
    bool m_produtoAchado = false;
    QFormLayout *m_formularioDoManifesto = nullptr;
    QString m_listaDeFiliais;
};

// Registers the screen classes of the trips for the menu dispatch: emission, search, printing.
void registraTelasDeViagem();

} // namespace cv::manifests
