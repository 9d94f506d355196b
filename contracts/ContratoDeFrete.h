#pragma once
// "Contrato de Transporte Rodoviário de Bens": finds freight contracts, creates the contract of a
// trip, posts its entries with the deductions (contracts/LancamentosDoContrato), saves it, prints
// it through the contract dispatcher and only then asks the server for its payable
// (GeraContaPagarContratoFrete), and cancels it with its payable (CancelaContratoDeFrete). The
// contract packet goes through DataSetProvider_ContratoDeFrete of ConnectionBroker_Operacional,
// the look-ups through DataSetProvider_Geral, the server date through ConnectionBroker_Licenca.
// Writing needs the menu row of Form_ContratoDeFrete or Form_ContratoDeFreteVRK (the server
// checks it). TForm_ContratoDeFreteVRK configures this base (contracts/ContratoDeFreteVRK.h).

#include "contracts/ManifestoViagemPedagios.h"

#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { struct TConfig; }
namespace cv::ui { class DBEdit; class DBLookupComboBox; class MaskEdit; }

namespace cv::contracts {

class EntradasDoDataSet;
class LancamentosDoContrato;

// The connections a contract screen works with; null ones are the module's own (dmConexao).
struct ConexoesDoContrato {
    remote::ConnectionBroker *operacional = nullptr;
    remote::ConnectionBroker *cadastro = nullptr;
    remote::ConnectionBroker *licenca = nullptr;
    remote::ConnectionBroker *comercial = nullptr;
};

class TForm_ContratoDeFrete : public QWidget, public ContratoDoPedagio {
    Q_OBJECT
    Q_PROPERTY(bool VariosContratos MEMBER VariosContratos)
    Q_PROPERTY(QString Origem MEMBER OrigemDoContrato)
    Q_PROPERTY(QString OrigemDoContrato MEMBER OrigemDoContrato)
    Q_PROPERTY(QString FilialDestino READ FilialDestino WRITE defineFilialDestino)
    Q_PROPERTY(int EixosDoVeiculo READ EixosDoVeiculo)
public:
    explicit TForm_ContratoDeFrete(ConexoesDoContrato conexoes = {}, QWidget *parent = nullptr);
    ~TForm_ContratoDeFrete() override;

    // False when the branch has no contract series: the screen said so and closes itself.
    bool aberta() const { return m_aberta; }

    bool VariosContratos = false;
    QString OrigemDoContrato;

    data::ClientDataSet *ClientDataSet_ContratoDeFrete, *ClientDataSet_ContaCorrente, *ClientDataSet_Observacao,
        *ClientDataSet_Viagem, *ClientDataSet_FilialDestino, *ClientDataSet_MotoristaProprietario, *ClientDataSet_Serie,
        *ClientDataSet_Formulario, *ClientDataSet_Localizar, *ClientDataSet_TabelaInss, *ClientDataSet_TabelaIrrf,
        *ClientDataSet_IrrfFaixa, *ClientDataSet_Inss, *ClientDataSet_AcumuloMensalIrrf, *ClientDataSet_Dependente;

    QTabWidget *PageControl_ContratoDeFrete;
    QToolButton *BitBtn_Novo, *BitBtn_Confirmar, *BitBtn_Cancelar, *BitBtn_Deletar, *BitBtn_Anterior, *BitBtn_Proximo,
        *BitBtn_Impressao, *BitBtn_CancelaContrato, *BitBtn_Ajuda, *BitBtn_Fechar;
    // "Consulta"
    QComboBox *ComboBox_Filial, *ComboBox_Pesquisa;
    QLineEdit *Edit_NumeroCFV, *Edit_NumeroViagem;
    ui::MaskEdit *MaskEdit_Placa;
    QPushButton *SpeedButton_Placa, *BitBtn_Pesquisar;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QCheckBox *CheckBox_ComAcento;
    QTableView *DBGrid_Localizar;
    // "Manutenção"
    ui::DBEdit *DBEdit_Contrato, *DBEdit_Serie, *DBEdit_Emissao, *DBEdit_Placa, *DBEdit_Motorista, *DBEdit_Proprietario,
        *DBEdit_Situacao, *DBEdit_NomeMotorista, *DBEdit_NomeProprietario, *DBEdit_FilialViagem, *DBEdit_NumeroDaViagem,
        *DBEdit_CodigoDoFormulario, *DBEdit_ValorKM, *DBEdit_TotalKM, *DBEdit_ValorTotal;
    QToolButton *Navegador_FormularioAnterior, *Navegador_FormularioProximo;
    ui::DBLookupComboBox *DBLookupComboBox_FilialDestino;
    QTableView *DBGrid_ContaCorrente, *DBGrid_Observacao;
    QLabel *Label_TotalDebito, *Label_TotalCredito, *Label_Saldo;
    QComboBox *ComboBox_Lancamentos;
    QDoubleSpinBox *CurrencyEdit_Valor;
    QPushButton *BitBtn_Lancar, *SpeedButton_Conta, *BitBtn_AcumuladoMensal;
    QComboBox *ComboBox1;
    ui::MaskEdit *MaskEdit_PlacaViagem;
    QPushButton *SpeedButton_PlacaViagem;
    QDateEdit *DateEdit_EmissaoViagem;
    QLineEdit *Edit_AcessarNumeroViagem;
    QPushButton *BitBtn_Ok;

    // ContratoDoPedagio: what the toll-route dialog reads and writes.
    QString Filial() const override;
    QString FilialDestino() const override;
    int EixosDoVeiculo() const override { return m_eixos; }
    void defineValorDoPedagio(double valor) override;
    void defineFilialDestino(const QString &filial);

    // The handlers, as buttons, keys and the openers call them.
    void Pesquisar();
    void CarregaContratoSelecionado();
    void ModoDePesquisaChange();
    void Novo();
    void Confirmar();
    void CancelarEdicao();
    void Lancar();
    void LancamentoEscolhido();
    void PesquisaConta();
    void AcumuladoMensal();
    void ExcluiLancamento();
    void FormularioMudou();
    void ViagemAnterior();
    void ViagemSeguinte();
    virtual void AcessarViagem();   // BitBtn_Ok
    virtual void Impressao();
    virtual void CancelaContrato();

    // Parts of other screens and routines, replaceable by tests.
    std::function<void(QString &nome, QString &placa)> pesquisaVeiculo;
    std::function<void(QString &descricao, QString &codigo)> pesquisaTipoDeLancamento;
    std::function<bool(ContratoDoPedagio &)> abrePedagio;   // the toll dialog; true on OK

public slots:
    void PageControl_ContratoDeFreteChange();
    void ComboBox1Click();
    void CancelaContratoPendente();
    void AbreFiliaisDestino(const QString &filial);

protected:
    // What the customer variant changes before the base builds itself.
    struct Variante {
        const char *objectName = "Form_ContratoDeFrete";
        bool abreDestinoNaCriacao = true;
        bool novoVisivel = true;
        bool regraDoSaldo = true;
        bool gradeColorida = false;
        bool esperaNaCriacao = false;
        bool tiposDoCliente = false;   // the customer screen's entry kinds, by installation
    };
    TForm_ContratoDeFrete(ConexoesDoContrato conexoes, Variante variante, QWidget *parent);

    void monta();
    // The entry kinds offered.
    void carregaTiposDeLancamento();
    void preencheTiposDeLancamento(const QString &sql, const QStringList &parametros);

    // Steps shared by both screens.
    bool contratoNaTela() const;
    QString campo(const char *nome) const;
    QString campoDe(const data::ClientDataSet *ds, const char *nome) const;
    void defineCampo(const char *nome, const QVariant &valor);
    void recarregaNomes();
    void calculaEixos(const QString &placa, const QString &segundaPlaca);
    QDateTime dataDoServidor();
    data::DataPacket le(const QString &sql, const QList<std::pair<QString, QVariant>> &params, remote::ConnectionBroker *via = nullptr);
    QVariant primeiroValor(const QString &sql, const QList<std::pair<QString, QVariant>> &params);
    // Looks up the trip's or list's current contract; true when one is on screen (the caller stops).
    bool contratoExistente(const QString &filial, const QString &controle, bool cancelada, const QString &numero);
    // Appends the contract row; `campos` override the base columns.
    void novoContrato(const QList<std::pair<const char *, QVariant>> &campos);
    // Sends pending changes; false when the server refused them (they stay pending).
    bool gravaContrato();
    void fechaContrato();
    void marcaNaPesquisa(const QString &situacao);
    bool chamaCancelamento();
    void aplicaRegrasDeEdicao();
    void atualizaTotais();
    void mostraPagina(int indice);
    QString filialDaPesquisa() const;
    // Creates the contract of the trip found in ClientDataSet_Viagem (or shows its contract).
    void criaContratoDaViagem();

    // What the customer variant adds or changes.
    virtual QList<std::pair<const char *, QVariant>> camposDaViagem();
    virtual QString destinoDoNovo(const shell::TConfig &cfg) const;
    virtual void lancamentoFeito();
    virtual void aplicaRegrasDaVariante();
    virtual void saiuDasObservacoes();

    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    ConexoesDoContrato m_c;
    Variante m_variante;
    bool m_aberta = true;
    bool m_mudandoDePagina = false;
    int m_eixos = 0;   // EixosDoVeiculo: plate and second plate together
    QString m_segundaPlacaDaViagem, m_proprietarioDaViagem;
    std::unique_ptr<EntradasDoDataSet> m_entradas;
    std::unique_ptr<LancamentosDoContrato> m_regras;
    LancamentosDoContrato &regras();
};

// "Consulta Tipo de Lançamento para Contrato de Frete" (Form_ContaFrete): every entry kind of
// CONTACORRENTEPARAFRETE; OK returns the current row's description and code, closing returns two
// empty texts. A null broker is the module's operational one.
void PesquisaTipoDeLancamentoFrete(QString &Descricao, QString &CodigoDoLancamento, remote::ConnectionBroker *operacional = nullptr);

// Screen registry: TForm_ContratoDeFrete.
void registraTelaContratoDeFrete();

} // namespace cv::contracts
