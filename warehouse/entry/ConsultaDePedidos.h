#pragma once
// The order the warehouse receives goods against, as the entry-invoice detail shows it: the
// order view "Consulta de Pedidos" with its items and change history, and the order print. Both
// are opened from the detail (neither has a menu row) and only read.
#include "platform/print/PageModel.h"

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::warehouse {

inline constexpr auto NomeDaImpressaoDePedido = "Form_ImprimePedido";

// A party of the order as both forms show it.
struct ParteDoPedido {
    QString cnpj, inscricao, fantasia, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep;
};

struct ItemDoPedidoImpresso {
    QString codigoDoProdutoCliente, codigoDoFornecedor, descricao, ean13, dun14, unidade;
    double quantidadePedida = 0, fator = 0, totalDoItem = 0;
};

struct HistoricoDoPedido {
    QDateTime dataHora;
    QString usuario, linha;
};

// What the order print reads of an order.
struct PedidoImpresso {
    QString filialLancamento, controle, pedido, serieDoPedido, folder, situacao, setor;
    QDateTime emissao, cadastro, agendamentoLogistica, chegadaDaMercadoria, saidaDaMercadoria, entregar, recebimento, agendamento;
    QString agendamentoLogisticaHora;
    double valorDoPedido = 0;
    ParteDoPedido remetente, destinatario;
    QStringList notasFiscais;
    QList<ItemDoPedidoImpresso> itens;
    QList<HistoricoDoPedido> historico;
};

// The order as `broker`'s generic provider reads it (the print's statements).
PedidoImpresso lePedidoImpresso(remote::ConnectionBroker *broker, const QString &filialLancamento, const QString &controle);
// The pages of the order print: landscape, in millimetres, items to line 50 a page.
print::PageDocument paginasDoPedido(const PedidoImpresso &p);
// "Imprime Pedido": the order read and its pages in the preview.
void ImprimePedido(const QString &filialLancamento, const QString &controle, remote::ConnectionBroker *logistica = nullptr);

class TForm_ConsultaDePedidos : public QDialog {
    Q_OBJECT
public:
    explicit TForm_ConsultaDePedidos(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    // Reads the order, its items, history, parties and sector.
    bool carrega(const QString &filialLancamento, const QString &controle);
    // "Imprimir Pedido       " and "Consultar Nota(s) Fiscal(is)".
    void imprimir();
    void consultarNotas();

    QTabWidget *PageControl = nullptr, *PageControl_Itens = nullptr;
    QLineEdit *Edit_Pedido = nullptr, *Edit_Emissao = nullptr, *Edit_Cadastro = nullptr, *Edit_AgendamentoOperador = nullptr,
              *Edit_ChegadaNoOperador = nullptr, *Edit_SaidaDoOperador = nullptr, *Edit_Entregar = nullptr, *Edit_Recebimento = nullptr,
              *Edit_StatusKelpa = nullptr, *Edit_StatusTulvo = nullptr, *Edit_Origem = nullptr, *Edit_Controle = nullptr,
              *Edit_Ean13 = nullptr, *Edit_Dun14 = nullptr, *Edit_Altura = nullptr, *Edit_Largura = nullptr, *Edit_Comprimento = nullptr;
    QList<QLineEdit *> Fornecedor, Loja;   // trade name, CNPJ, registration, type, street, number, city, state
    QLabel *Label_StatusKelpa = nullptr;
    QPushButton *Button_Fechar = nullptr, *Button_ImprimirPedido = nullptr, *Button_ConsultarNotas = nullptr;
    data::ClientDataSet *ClientDataSet_Itens = nullptr, *ClientDataSet_Historico = nullptr;
    QTableView *DBGrid_Itens = nullptr, *DBGrid_Historico = nullptr;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void mostraItem();
    remote::ConnectionBroker *m_logistica;
    QString m_filialLancamento, m_controle;
};

// Opens the order view of that order modally (the one already open when there is one).
void AbreConsultaDePedidos(const QString &filialLancamento, const QString &controle, remote::ConnectionBroker *logistica = nullptr);

}  // namespace cv::warehouse
