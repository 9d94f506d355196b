#pragma once
// Freight-table register TForm_TabelaCadastro and its read-only twin TForm_ConsultaTabelaFrete.
// One table at a time as the nested packet of DataSetProvider_TabelaDeFrete (commercial
// server), saved in one ApplyUpdates(0); client and general-table searches, look-up lists and
// the server date through the generic provider. Opened from the menu row Form_TabelaCadastro.

#include "freight/telas/DialogosTabela.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolBar;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; class DBEdit; class DBComboBox; }

namespace cv::freight {

class TForm_TabelaCadastro : public QWidget, public TabelaEmEdicao {
    Q_OBJECT
public:
    // Brokers: the module's own when null. `somenteLeitura` builds the search twin.
    explicit TForm_TabelaCadastro(remote::ConnectionBroker *comercial = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                  bool somenteLeitura = false, QWidget *parent = nullptr);
    ~TForm_TabelaCadastro() override;

    bool somenteLeitura() const override { return m_somenteLeitura; }

    // The datasets (ClientDataSet_TabelaDeFrete and its nested levels, the look-up lists) are
    // those of TabelaEmEdicao, which the dialogs work on.

    QTabWidget *PageControl;
    QWidget *TabSheet_Pesquisar, *TabSheet_Cadastro, *TabSheet_Rotas;

    // Search page.
    void ModoDePesquisa(bool tabelaGeral);
    void Pesquisar(const QString &pesquisarPor, const QString &texto);
    // The table selected in the search grid of the current mode (empty when none).
    QString TabelaSelecionada() const;
    void AbreTabelaDeFrete(const QString &tabela);
    QString tabelaAberta() const override;

    // Toolbar.
    void Novo();
    bool Confirmar();
    void Cancelar();
    void Deletar();
    void Anterior();
    void Proximo();
    void Imprimir();

    // Table page.
    void ValidaClienteDaTabela(const QString &digitada);
    void NovaVigencia();
    void ExcluiVigencia();
    void NovaDivisao();
    bool PermiteCopiarTabela() const;
    void CopiarTabela();
    void Observacoes();

    // Routes page.
    void NovaRota();
    void NovaTarifa();
    bool ConfirmaRota();             // posts the route; false when refused
    void ExcluiRota();
    void ExcluiTarifa();
    void InformaOrigem();            // route-key dialog for the origin
    void InformaDestino();
    void RelacionamentoDeRotas();
    void CadastroDeDesconto();
    void VisualizaRotasTarifas();

    // Replaceable in tests, beside the client look-up (consultaCliente): the basic client
    // register (key -> key of the client registered), and the print-type screen.
    std::function<QString(const QString &)> cadastraCliente;
    std::function<void(const QString &tabela, const QString &rota, const QString &tarifa, const QString &nome)> imprimeTabela;

    remote::ConnectionBroker *comercial() const override { return m_comercial; }
    QWidget *janelaDosDialogos() override { return this; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void montaPesquisa();
    // A new detail code from the server's numbering (ProximoCodigoDaTabelaDeFrete), and never one
    // the unsaved rows of `ds` already hold.
    QString codigoNovo(const char *campo, data::ClientDataSet *ds, int largura);
    void montaCadastro();
    void montaRotas();
    void montaToolbar();
    void ligaEventos();
    void abreListas();
    void abreAninhados();
    void mostraPainelDoTipo();
    void atualizaEstado();
    void leCliente(const QString &cnpj);
    void carregaTabelaSelecionadaSeOutra();
    QDateTime dataDoServidor();
    void marcaAlteracao();
    void editaTabela();
    void verificaAdministrador() const;
    bool gravaCabecalhoParaDetalhe();
    void excluiRotaAtual();
    void excluiVigenciaAtual();
    QStringList itensDe(data::ClientDataSet *ds, const QString &formato) const;

    remote::ConnectionBroker *m_comercial;
    remote::ConnectionBroker *m_licenca;
    bool m_somenteLeitura;
    bool m_copiando = false;
    bool m_mostrado = false;
    QString m_ultimaTabela;

    QToolBar *m_toolbar = nullptr;
    QRadioButton *m_radioClientes = nullptr, *m_radioGeral = nullptr;
    QComboBox *ComboBox_PesquisarPor = nullptr;
    ui::MaskEdit *Edit_Pesquisa = nullptr;
    QTableView *DBGrid_Clientes = nullptr, *DBGrid_TabelaGeral = nullptr;
    QWidget *m_painelPesquisa = nullptr;

    ui::DBComboBox *DBComboBox_TipoDeTabela = nullptr;
    QWidget *Panel_Cliente = nullptr, *Panel_Geral = nullptr;
    ui::DBEdit *DBEdit_Cliente = nullptr, *DBEdit_NomeDaTabela = nullptr;
    QLabel *Label_NomeDoCliente = nullptr, *Label_UltimaAlteracao = nullptr, *Label_TituloRotas = nullptr;
    QPushButton *BitBtn_CopiarTabela = nullptr, *BitBtn_Desconto = nullptr;
    QComboBox *m_origem = nullptr, *m_destino = nullptr;
    QFormLayout *m_formCadastro = nullptr;
};

} // namespace cv::freight
