#pragma once
// TForm_RelacaoDeEntregaNovo, "Cadastro de Relação de Entrega": a branch's delivery lists found,
// opened, given a vehicle and observation lines, printed, cancelled, and the weights of their
// pickups written back. The list packet goes through DataSetProvider_RENova of
// ConnectionBroker_Operacional (chosen by ConsultaRelacaoDeEntregaNova), the vehicle and pay
// tables through DataSetProvider_ConsultaVeiculo and DataSetProvider_ConsultaTabPagAut, the
// weights through GravaPesoDasColetasDaRE, searches through DataSetProvider_Geral; the server date
// from ConnectionBroker_Licenca. In the screen registry but on no menu row: the customer-service
// centre creates it by name; its users need the right of the menu Form "Form_RelacaoDeEntregaNovo".

#include "delivery/lists/InclusaoNaRelacao.h"
#include "delivery/lists/RegrasRelacaoDeEntrega.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBDateEdit; class MaskEdit; }

namespace cv::delivery {

class ServidorDaInclusaoRemoto;
class ConversaDaTela;

class TForm_RelacaoDeEntregaNovo : public QWidget {
    Q_OBJECT
public:
    // Null brokers: the module's own (dmConexao).
    explicit TForm_RelacaoDeEntregaNovo(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                        QWidget *parent = nullptr);
    ~TForm_RelacaoDeEntregaNovo() override;

    static constexpr int AbaConsulta = 0, AbaManutencao = 1;
    static constexpr int AbaNotasFiscais = 0, AbaColeta = 1;
    enum Pesquisa { PorRelacao = 0, AguardandoImpressao = 1, PlacaPeriodo = 2 };

    data::ClientDataSet *ClientDataSet_RelacaoDeEntrega, *ClientDataSet_REObs, *ClientDataSet_RECNova, *ClientDataSet_RECLNova,
        *ClientDataSet_RelacaoDeEntregaConsulta, *ClientDataSet_FormularioSerieFilial, *ClientDataSet_Formulario,
        *ClientDataSet_Veiculo, *ClientDataSet_TabelaPagtoAutonomo, *ClientDataSet_Geral;
    // The series of new lists, read at opening.
    QString SerieDaRE;

    QToolButton *BitBtn_Novo, *BitBtn_Confirmar, *BitBtn_Cancelar, *BitBtn_CancelarRE, *BitBtn_Primeiro, *BitBtn_Anterior,
        *BitBtn_Proximo, *BitBtn_Ultimo, *BitBtn_Imprimir, *BitBtn_Configurar, *BitBtn_Ajuda, *BitBtn_Fechar;
    QTabWidget *PageControl_RE, *PageControl_Itens;
    // "Consulta"
    QComboBox *ComboBox_Pesquisa;
    QWidget *Panel_RE, *Panel_Placa;
    QLineEdit *Edit_RE;
    ui::MaskEdit *MaskEdit_Placa, *MaskEdit_Inicio, *MaskEdit_Fim;
    QPushButton *BitBtn_Pesquisar;
    QTableView *DBGrid_Consulta;
    // "Manutenção"
    QLabel *Label_RE;
    ui::DBEdit *DBEdit_RelacaoDeEntrega, *DBEdit_Serie, *DBEdit_Placa, *DBEdit_Descricao, *DBEdit_NomeDoMotorista, *DBEdit_Situacao;
    ui::DBDateEdit *DBDateEdit_Emissao;
    QPushButton *BitBtn_PesquisaVeiculo;
    QComboBox *ComboBox_TabelaPagto;
    QTableView *DBGrid_Observacao;
    // The adding panels ("Lançar por": invoice or bill; the pickup field on its tab).
    QWidget *Panel_LancarPor, *Panel_NotaFiscal, *Panel_Conhecimento;
    QComboBox *ComboBox_LancarPor;
    QLineEdit *Edit_NotaFiscal, *Edit_FilialOrigem, *Edit_SerieConhecimento, *Edit_Conhecimento, *Edit_FilialColeta, *Edit_Coleta;
    QTableView *DBGrid_Conhecimento, *DBGrid_Coleta;
    QLabel *Label_TotalVolumes, *Label_TotalValor, *Label_TotalPeso, *Label_QtdeNotas;
    QLabel *Label_PesoTotal, *Label_VolumeTotal, *Label_TotalDeColetas;
    QCheckBox *CheckBox_AlterarPeso;
    QPushButton *BitBtn_Gravar;

    QPushButton *BitBtn_PesquisarNota, *BitBtn_PesquisarConhecimento;

    // The handlers, as buttons, keys and fields call them.
    void ModoDePesquisaChange();
    void Pesquisar();
    virtual void MostraAba(int indice);   // the user changing the main tabs
    virtual void Novo();
    bool Confirmar();                 // false: nothing pending was stored
    void Cancelar();
    virtual void CancelarRE();
    void Navega(int movimento);       // 0 first, 1 prior, 2 next, 3 last
    virtual void PlacaExit();
    virtual void PesquisaVeiculoClick();
    void TabelaPagtoChange();
    virtual void Imprimir();
    // Adding and removing items.
    virtual void LancarPorChange();
    void NotaFiscalExit();            // pads the number, then searches
    void PesquisarNota();             // the button: the field as it stands
    void ConhecimentoExit();
    void ColetaExit();
    void ExcluiConhecimento();
    void ExcluiColeta();
    void ExcluiObservacao();
    void AlterarPesoClick();
    void Gravar();
    void DetalhesDoConhecimento();

    // Loads one list of the session's branch into the packet, with its pay table.
    void CarregaRE(const QString &serie, const QString &numero);
    // What the list on screen and its state let the user see and change.
    virtual void AtualizaEstado();
    // The focus goes to the field of the current adding mode.
    virtual void FocaLancamento();
    // The list on screen as the adding checks read it.
    ListaEmInclusao listaEmInclusao() const;
    // Appends the row the checks answered; false when the list took none.
    bool acrescentaConhecimento(const LinhaDeConhecimento &linha);
    bool acrescentaColeta(const LinhaDeColeta &linha);

    // Routines of other screens, replaceable by tests.
    std::function<void(QString &nome, QString &placa)> pesquisaVeiculo;
    // The list printed through ImprimeRelacaoDeEntrega (filial, serie, relacao, visualizar,
    // layout, frete): true only when it was printed, not previewed. Taken from
    // defineImpressaoDaRelacaoNova; unset, the list is never marked printed.
    using Impressao = std::function<bool(const QString &filial, const QString &serie, const QString &relacao, bool visualizar,
                                         const QString &layout, bool frete)>;
    Impressao imprimeRelacaoDeEntrega;

protected:
    // The installation and paths the adding checks follow on this screen.
    virtual AmbienteDaInclusao ambienteDaInclusao() const;
    InclusaoNaRelacao inclusao();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // Puts a list awaiting printing into edit (`abriu`), or says it can no longer change.
    bool editaListaAberta(bool &abriu);
    // The vehicle look-up by driver's name, its plate then checked as a typed one;
    // `cancelaSemEscolha`: nothing chosen cancels the edit even when it was already open.
    void escolheVeiculo(bool cancelaSemEscolha);
    // The vehicle limit of the branch: true when refused (said, the edit cancelled).
    bool recusaPeloLimite(const QString &placa);
    // ConsultaVeiculo into ClientDataSet_Veiculo, and what refuses the vehicle.
    RecusaDoVeiculo consultaVeiculo(const QString &placa);
    // An unknown vehicle: said, the look-up by driver's name opened; true when it was unknown.
    bool veiculoProcurado(RecusaDoVeiculo recusa);
    bool emEdicao() const;
    bool pendente() const;
    bool aplica();
    // True when the field's number was already searched and not typed since.
    bool jaTentado(QLineEdit *campo);
    void abrePeloGeral(data::ClientDataSet *ds, const char *sql, const QList<std::pair<const char *, QVariant>> &params);
    void preencheTabelas();
    void mostraTotais();
    QString situacaoNaTela() const;

    remote::ConnectionBroker *m_operacional;
    remote::ConnectionBroker *m_licenca;
    bool m_impressaAberta = false;
    std::unique_ptr<ServidorDaInclusaoRemoto> m_servidorDaInclusao;
    std::unique_ptr<ConversaDaTela> m_conversa;

private:
    void montaConsulta(QWidget *pagina);
    void montaManutencao(QWidget *pagina);
    void instalaTeclas();
    bool m_serieDoConhecimentoLida = false;
    // the number each adding field last searched, until the user types again
    QHash<const QLineEdit *, QString> m_tentados;
};

// The screen in the screen registry, for the customer-service centre to create by name.
void registraTelaDeRelacaoDeEntregaNovo();
// The print library hands its dispatcher to the entry screens made after this call (it links
// this library, not the other way round).
void defineImpressaoDaRelacaoNova(TForm_RelacaoDeEntregaNovo::Impressao impressao);

} // namespace cv::delivery
