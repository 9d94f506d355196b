#pragma once
// Drivers, owners and vehicles: DataSetProvider_MotoristaProprietario and DataSetProvider_Veiculo
// on ConnectionBroker_Operacional (observations and history nested), DataSetProvider_VeiculoCheckList
// and DataSetProvider_ChkList on ConnectionBroker_OperacionalCadastro; ExisteMotoristaProprietario,
// DataHoraDoServidor on ConnectionBroker_Licenca, DataEHoraDoServidor on ConnectionBroker_Coleta.
// Opened from the menu; ModoCadastro false (set by the dispatch) makes it a read-only consultation.

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; class DBEdit; class DBComboBox; class DBLookupComboBox; }

namespace cv::registers {

struct BrokersDaFrota {
    remote::ConnectionBroker *operacional = nullptr, *operacionalCadastro = nullptr, *licenca = nullptr, *coleta = nullptr;
};

class TForm_Motorista : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool ModoCadastro MEMBER ModoCadastro)
public:
    explicit TForm_Motorista(BrokersDaFrota brokers = {}, QWidget *parent = nullptr);
    ~TForm_Motorista() override;

    bool ModoCadastro = true;

    data::ClientDataSet *ClientDataSet_MotoristaProprietario;
    data::ClientDataSet *ClientDataSet_Veiculo;
    data::ClientDataSet *ClientDataSet_ConsultaMotorista;
    data::ClientDataSet *ClientDataSet_ConsultaVeiculo;
    data::ClientDataSet *ClientDataSet_VeiculoCheckList;
    data::ClientDataSet *ClientDataSet_ChkList;
    data::ClientDataSet *ClientDataSet_VeiculoTipo;
    data::ClientDataSet *ClientDataSet_VeiculoMarca;

    QTabWidget *PageControl_Principal;     // "Motorista-Proprietário", "Veículo"
    QTabWidget *PageControl_Motorista;     // "Consulta", "Cadastro"
    QTabWidget *PageControl_Veiculo;       // "Consulta", "Cadastro"
    QComboBox *ComboBox_ConsultaMotorista;
    ui::MaskEdit *Edit_ConsultaMotorista;
    QTableView *DBGrid_ConsultaMotorista;
    QComboBox *ComboBox_ConsultaVeiculo;
    ui::MaskEdit *Edit_ConsultaVeiculo;
    QTableView *DBGrid_ConsultaVeiculo;
    QTableView *DBGrid_Historico;
    QLabel *Label_CheckList;
    ui::DBLookupComboBox *DBLookupComboBox_CheckList;
    QLabel *Label_NomeBanco;
    QLabel *Label_VeiculoAtivo;   // "Vei Ativo?"
    QPushButton *BitBtn_Ativar;
    QPushButton *BitBtn_ExcluirHistorico;
    QPushButton *BitBtn_NovaObservacao;
    QPushButton *BitBtn_GravarObservacao;

    // A field's control on either record page ("DBEdit_CnpjCpf", "DBEdit_Placa", ...).
    QWidget *controle(const QString &objectName) const;
    QToolButton *botao(const QString &objectName) const;

    // Toolbar, on the dataset of the active top tab.
    void Novo();
    void Confirmar();
    void Cancelar();
    void FichaDeMotoristaClick();

    // Person side.
    void PesquisaMotorista();                 // "OK" / leaving the search edit
    void CarregaMotorista();                  // double click on the list
    void TipoChange();                        // kind or "Agregado" changed
    void ChaveExit();                         // leaving the key while inserting
    void CepExit();
    void NovaObservacaoDoMotoristaClick();   // a new line of the person's observations
    bool CidadeExit(data::ClientDataSet *ds);

    // Vehicle side.
    void PesquisaVeiculo();
    void CarregaVeiculo();
    void PlacaExit();
    void ProprietarioExit();
    void MotoristaExit();
    void PesquisaProprietarioClick();
    void PesquisaMotoristaClick();
    void AtivarClick();
    void NovaObservacaoClick();
    void GravaObservacaoClick();
    void ExcluirHistoricoClick();

    // Replaceable in tests: the driver/owner look-up (key, name) and the similar-cities dialog.
    std::function<QString(const QString &tipo, const QString &titulo, QString *nome)> pesquisaMotoristaProprietario;
    std::function<QString(const QString &cidade, const QString &uf)> consultaCidade;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaMotorista(QWidget *pagina);
    void montaVeiculo(QWidget *pagina);
    void aplicaModo();
    void atualizaBotoes();
    bool naPessoa() const;
    data::ClientDataSet *atual() const;
    QDateTime dataHora();
    void abreMotorista(const QString &chave);
    void abreVeiculo(const QString &placa);
    void carregaCheckList();
    void habilitaCnh();
    void mostraBanco();
    bool existePessoa(const QString &chave);
    QString nomeDaPessoa(const QString &chave, bool *achou);
    void historicoGravado();
    void carimba(data::ClientDataSet *ds);

    BrokersDaFrota m_b;
    bool m_consultaAplicada = false;
    QMetaObject::Connection m_historicoConexao;
    QMetaObject::Connection m_observacaoConexao;
    QList<std::pair<QString, QWidget *>> m_controles;
};

} // namespace cv::registers
