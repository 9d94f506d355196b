#pragma once
// Entrada de Materias: the supplier entries of the session's branch through
// DataSetProvider_EntradaVRK on the logistics server (items nested), the look-ups through the
// generic provider of the commercial server, and ConfirmarEntradaVRK, which takes the stored
// quantities into the balances and confirms the entry. Opened by the menu right
// Form_EntradaDeMateriais, checked again by the server on every apply and call.

#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBMemo; }

namespace cv::sales {

class TForm_EntradaDeMateriais : public QWidget {
    Q_OBJECT
public:
    explicit TForm_EntradaDeMateriais(remote::ConnectionBroker *logistica = nullptr, remote::ConnectionBroker *comercial = nullptr,
                                      QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_EntradaVRK = nullptr;
    data::ClientDataSet *ClientDataSet_EntradaVRKItem = nullptr;

    QTabWidget *PageControl = nullptr;
    QComboBox *ComboBox_Pesquisa = nullptr;   // "Número de Nota Fiscal", "Período", "Aguardando Confirmação"
    QLineEdit *Edit_NotaFiscalPesquisa = nullptr;
    QDateEdit *DateTimePicker_Inicio = nullptr, *DateTimePicker_Fim = nullptr;
    QPushButton *Button_OK = nullptr;
    QTableView *DBGrid_Entradas = nullptr, *DBGrid_Itens = nullptr, *DBGrid_ItensManutencao = nullptr;
    QLineEdit *Edit_Fornecedor = nullptr, *Edit_Produto = nullptr, *Edit_Descricao = nullptr, *Edit_Quantidade = nullptr;
    ui::DBEdit *DBEdit_NotaFiscal = nullptr;
    ui::DBMemo *DBMemo_Observacao = nullptr;
    QToolButton *ToolButton_ConfirmarEntrada = nullptr;

    // The client look-up of several suppliers (PesquisaClienteDaColeta); tests put their own.
    std::function<QString(const QString &texto)> escolheFornecedor;

    void Pesquisar();
    void tipoMudou();
    void Novo();
    void Salvar();
    void Cancelar();
    void Deletar();
    void Anterior();
    void Proximo();
    void FornecedorSaiu();
    bool NotaFiscalSaiu();
    bool ProdutoSaiu();
    bool QuantidadeSaiu();
    void RetiraItem();   // the Delete key on the items grid
    void ConfirmarEntrada();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool aplica();
    bool editando() const;
    bool aguardando() const;
    void preparaEdicao();
    void mostraFornecedor();
    remote::ConnectionBroker *m_logistica, *m_comercial;
};

} // namespace cv::sales
