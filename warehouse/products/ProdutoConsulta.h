#pragma once
// The warehouse's read-only view of one product: "Consulta de Produtos" with its pallets by
// position, packagings and balances per person, the three printouts it makes from them (the
// position report, the product label, the identification sheet) and the product card "Ficha do
// Produto" with the movements of a period. The one write, a pallet's client batch, goes through
// the server's GravaLoteDeOrigem.
#include "platform/print/PageModel.h"

#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { class PainelDePesquisa; }

namespace cv::warehouse {

inline constexpr auto NomeDaConsultaDeProdutos = "Form_ProdutoConsulta";
inline constexpr auto NomeDaFichaDoProduto = "Form_FichaDoProduto";

// What the printouts read of the current product.
struct ProdutoImpresso {
    QString codigoDoProduto, nossoCodigo, codigoDoProdutoCliente, descricao, valorUnitario, codigoDoFornecedor, razaoSocial, fantasia,
        tipoDeMaterial;
    int lastro = 0;
    double saldoDeposito = 0;
    QImage foto;
};

// A pallet as the position report prints it; `itens` are its position's items, each as the
// type's description and the content joined by a blank.
struct PaleteImpresso {
    QString lote, loteDeOrigem, posicao, ultimaPosicao;
    QDateTime validade;
    double saldo = 0;
    QStringList itens;
};

struct EmbalagemDaEtiqueta {
    QString unidade, conteudo;
    double fator = 0;
};

// The label's figure for the minimum unit: the leading digits of the largest unit's contents
// (ten characters at most) divided by its factor; 0 when the factor rounds below 1 or the
// contents start with no digit.
double ValorDaEtiqueta(const QString &conteudo, double fator);

print::PageDocument PaginasDasPosicoes(const ProdutoImpresso &p, const QList<PaleteImpresso> &paletes, const QDateTime &agora);
print::PageDocument EtiquetaDoProduto(const ProdutoImpresso &p, const std::optional<EmbalagemDaEtiqueta> &menor,
                                      const std::optional<EmbalagemDaEtiqueta> &maior);
print::PageDocument IdentificacaoDoProduto(const ProdutoImpresso &p, const QDate &dataDoServidor);

struct MovimentoDaFicha {
    QDateTime dataHora;
    QString entradaSaida, historico, unidadeMovimentada;
    double quantidadeMovimentada = 0, quantidade = 0, saldo = 0;
};

struct FichaImpressa {
    QString codigoDoProdutoCliente, descricao;
    QDateTime agora;   // the server's
    double saldoDoProduto = 0, fator = 0, saldoDeposito = 0, saldoResponsavel = 0;
    QList<MovimentoDaFicha> movimentos;
};

// The balance before the first movement: its stored balance without the movement.
double SaldoAnteriorDaFicha(const MovimentoDaFicha &primeiro);
print::PageDocument PaginasDaFicha(const FichaImpressa &f);

class TForm_FichaDoProduto;

class TForm_ProdutoConsulta : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ProdutoConsulta(remote::ConnectionBroker *logistica = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                   QWidget *parent = nullptr);
    ~TForm_ProdutoConsulta() override;

    // The box's text by the combo's kind; "Produto não encontrado" for none.
    void pesquisar();
    void gravarLoteDeOrigem();
    void imprimirPosicoes();
    void imprimirEtiqueta();
    void imprimirIdentificacao();
    void abrirFicha();

    // What the printouts and the card read of the current product and its pallets.
    ProdutoImpresso produtoImpresso() const;
    QList<PaleteImpresso> paletesImpressos() const;
    double saldoDoResponsavel() const;
    QString codigoDoProduto() const;
    QDate dataDoServidor() const { return m_dataDoServidor; }
    remote::ConnectionBroker *logistica() const { return m_logistica; }
    remote::ConnectionBroker *licenca() const { return m_licenca; }

    QComboBox *ComboBox_Consulta = nullptr;
    QLineEdit *Edit_Consulta = nullptr;
    QPushButton *Button_Pesquisar = nullptr;
    QLineEdit *DBEdit_NossoCodigo = nullptr, *DBEdit_CodigoDoProdutoCliente = nullptr, *DBEdit_Descricao = nullptr, *DBEdit_Cliente = nullptr,
              *Edit_Grupo = nullptr, *Edit_TipoDeMaterial = nullptr, *Edit_Picking = nullptr, *DBEdit_CodigoDoProduto = nullptr;
    QLabel *Image_Foto = nullptr;
    QTabWidget *PageControl = nullptr;
    QLineEdit *Edit_SaldoDeposito = nullptr, *Edit_SaldoProduto = nullptr, *Edit_LoteDeOrigem = nullptr, *Edit_SaldoDoPalete = nullptr;
    QPushButton *Button_GravarLoteOrigem = nullptr, *Button_Anterior = nullptr, *Button_Proximo = nullptr, *Button_ImprimirPosicoes = nullptr,
                *Button_Etiqueta = nullptr, *Button_Ficha = nullptr, *Button_Identificacao = nullptr, *Button_Fechar = nullptr;
    data::ClientDataSet *ClientDataSet_Produto = nullptr, *ClientDataSet_Lote = nullptr, *ClientDataSet_ItensDaPosicao = nullptr,
                        *ClientDataSet_SaldoUnidade = nullptr, *ClientDataSet_Embalagem = nullptr, *ClientDataSet_Responsavel = nullptr,
                        *ClientDataSet_Foto = nullptr;
    QTableView *DBGrid_Lote = nullptr, *DBGrid_Posicoes = nullptr;
    QPointer<TForm_FichaDoProduto> Ficha;   // the card while it is open

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void mostraProduto();
    void mostraPalete();
    void mostraFoto();
    QString doProduto(const char *campo) const;

    remote::ConnectionBroker *m_logistica, *m_licenca;
    QDate m_dataDoServidor;
    QString m_fantasia, m_ultimaPesquisa;
};

class TForm_FichaDoProduto : public QDialog {
    Q_OBJECT
public:
    explicit TForm_FichaDoProduto(TForm_ProdutoConsulta *consulta, const QDate &hoje, QWidget *parent = nullptr);
    // The period's movements of the chosen kind, previewed; said when there is none.
    void imprimir();
    // The card as the movements of the period make it (empty when none).
    std::optional<FichaImpressa> ficha() const;

    QDateEdit *DateTimePicker_Inicial = nullptr, *DateTimePicker_Final = nullptr;
    QComboBox *ComboBox_Movimento = nullptr;
    QPushButton *Button_Imprimir = nullptr, *Button_Fechar = nullptr;

private:
    TForm_ProdutoConsulta *m_consulta;
    shell::PainelDePesquisa *m_periodo;
};

} // namespace cv::warehouse
