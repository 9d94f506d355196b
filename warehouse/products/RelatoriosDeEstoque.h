#pragma once
// The warehouse's stock position reports, all read only on the logistics server: the position
// map by line, the products on more than N positions, the contents of a position with its print,
// the ranking of a client's products shipped in a period with its print, and the positions each
// product holds outside its picking position.
#include "platform/data/DataSetModel.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace cv::shell { class PainelDePesquisa; }

namespace cv::warehouse {

// "% Utilizado": occupied over active positions; none while no position is active.
std::optional<double> PercentualUtilizado(int ativas, int ocupadas);

// A typed position: digits are completed with zeros to six and matched whole (an empty box is
// "000000"); any other text matches the names that begin with it.
struct PosicaoPesquisada {
    QString texto;
    bool exata = true;
};
PosicaoPesquisada PosicaoDaPesquisa(const QString &digitado);

struct ProdutoVendido {
    QString codigoDoProduto, descricao, codigoDoProdutoCliente, unidade, menorUnidade;
    double quantidade = 0, qtdMenorUnidade = 0, total = 0, fatorImpresso = 0;
};
// Each row in the product's minimum unit: a unit other than the minimum counts through the
// largest unit's factor (1 without one); the minimum unit is "UN" without one. Then each run of
// consecutive rows of one product gets its sum on its last row.
void ConverteParaMenorUnidade(QList<ProdutoVendido> &linhas, const std::function<double(const QString &produto)> &fatorDaMaior,
                              const std::function<QString(const QString &produto)> &unidadeMinima);

struct PaleteDaPosicao {
    QString codigoDoProdutoCliente, descricao, unidade, notaFiscal, serie, remetente, destinatario;
    QDateTime entrada;
    double saldo = 0;
};
print::PageDocument PaginasDoConteudoDaPosicao(const QList<PaleteDaPosicao> &paletes, const QDateTime &agora);
// The shipped products largest first, the period as typed in the title.
print::PageDocument PaginasDosVendidos(QList<ProdutoVendido> linhas, const QDate &de, const QDate &ate, const QDateTime &agora);

// What the client-bound reports share: the client chosen by the basic client look-up.
class RelatorioDeEstoque : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    RelatorioDeEstoque(const char *nome, const QString &legenda, const QString &legendaDoImprimir, remote::ConnectionBroker *logistica,
                       QWidget *parent);
    // The client by its CNPJ, shown by its name; false for one not registered.
    bool defineCliente(const QString &cnpj);
    QString cliente() const { return m_cliente; }
    QString filial() const;

    data::ClientDataSet *ClientDataSet_Resultado = nullptr;
    QTableView *DBGrid_Resultado = nullptr;
    QLineEdit *Edit_Cliente = nullptr;
    QComboBox *ComboBox_Filial = nullptr;

protected:
    // The client's row of the criteria with its look-up button.
    void linhaDoCliente();
    void linhaDaFilial();
    // `rows` in the result grid with these columns (field, caption, width).
    void mostra(const data::DataPacket &rows, const QList<data::DataSetModel::Column> &colunas);
    remote::ConnectionBroker *m_logistica;
    shell::PainelDePesquisa *m_painel;

private:
    QString m_cliente;
};

class TForm_MapaDePosicoes : public RelatorioDeEstoque {
    Q_OBJECT
public:
    explicit TForm_MapaDePosicoes(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    void calcular();
    std::optional<print::PageDocument> MontaRelatorio() override;
    QLineEdit *Edit_Linha = nullptr, *Edit_Ate = nullptr;
    QPushButton *Button_Calcular = nullptr;
    QLabel *Label_TotalAtivas = nullptr, *Label_TotalOcupadas = nullptr, *Label_Utilizado = nullptr;
};

class TForm_PosicaoPorProduto : public RelatorioDeEstoque {
    Q_OBJECT
public:
    explicit TForm_PosicaoPorProduto(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    void pesquisar();
    std::optional<print::PageDocument> MontaRelatorio() override;
    QSpinBox *Edit_Posicoes = nullptr;
    QPushButton *Button_Ok = nullptr;
    QLineEdit *Edit_Soma = nullptr;
};

class TForm_ProdutoPorLocalizacao : public RelatorioDeEstoque {
    Q_OBJECT
public:
    explicit TForm_ProdutoPorLocalizacao(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    void pesquisar();
    std::optional<print::PageDocument> MontaRelatorio() override;
    QLineEdit *Edit_Posicao = nullptr, *Edit_NomeDaPosicao = nullptr, *Edit_Picking = nullptr;
    QPushButton *Button_Pesquisar = nullptr;
    QList<QLineEdit *> Detalhes;   // Lote, Nota Fiscal, Série, Entrada, Remetente, Destinatario, Valor unitário, Ùltima Localização

protected:
    void showEvent(QShowEvent *e) override;

private:
    void mostraPalete();
};

class TForm_CurvaAbcVendidos : public RelatorioDeEstoque {
    Q_OBJECT
public:
    explicit TForm_CurvaAbcVendidos(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    void pesquisar();
    std::optional<print::PageDocument> MontaRelatorio() override;
    QList<ProdutoVendido> linhas() const { return m_linhas; }
    QPushButton *Button_Ok = nullptr;
    bool Validado = false;

private:
    QList<ProdutoVendido> m_linhas;
};

class TForm_QuantiadePallets : public RelatorioDeEstoque {
    Q_OBJECT
public:
    explicit TForm_QuantiadePallets(remote::ConnectionBroker *logistica = nullptr, QWidget *parent = nullptr);
    void calcular();
    std::optional<print::PageDocument> MontaRelatorio() override;
    QPushButton *Button_Calcular = nullptr;
};

} // namespace cv::warehouse
