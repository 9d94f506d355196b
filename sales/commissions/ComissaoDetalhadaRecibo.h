#pragma once
// "Emissão de Recibo de Comissão de Vendedores": one seller's fully liquidated invoices that no
// receipt pays yet, by the server's commission selection (ConsultaDeComissoes, every option
// bound there), the commission due by the shared rule, invoices dropped from the list, and the
// receipt asked of the financial server (GerarReciboPagtoComissao, which re-selects and
// recomputes every invoice) and then previewed. Menu row Form_ComissaoDetalhadaRecibo.

#include "sales/commissions/RegrasDeComissao.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

inline constexpr auto MsgSemMovimento = "Sem Movimento para este Período";
inline constexpr auto MsgSemRegistrosParaRecibo = "Não há Registros para geração de Recibo!";
inline constexpr auto MsgSemRegistrosParaDeletar = "Não há Registros para ser Deletado!";
inline constexpr auto PerguntaRetirar = "Deseja Retira esta Fatura do Recibo?";
inline constexpr auto PerguntaGerar = "Deseja gerar o Recibo de Pagamento de Comissão deste Vendedor?";

// The commission screens' branch list ("code sigla"): every branch for the level "3", else the
// session's own; the session's branch chosen.
void carregaFiliaisDaComissao(QComboBox *lista, remote::ConnectionBroker *c);
// The receivables' series, each to be checked.
void carregaSeriesDaComissao(QListWidget *lista, remote::ConnectionBroker *c);

// The lists "  Período por   " and "  Faturas  " ("Liquidadas Total" chosen), and the series
// the options take from "TODAS"/"Selecionar" and the checked ones.
QComboBox *listaDoPeriodoDaComissao(QWidget *pai);
QComboBox *listaDasFaturasDaComissao(QWidget *pai);
void seriesDaComissao(OpcoesDaSelecao &o, const QComboBox *escolha, const QListWidget *series);

// The five lines for a seller without CNPJ or CPF.
QString mensagemSemCnpjCpf(const QString &nomeDoVendedor);

class TForm_ComissaoDetalhadaRecibo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ComissaoDetalhadaRecibo(remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                           QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Vendedor, *ClientDataSet_Comissoes;
    QComboBox *ComboBox_Filial, *ComboBox_Periodo, *ComboBox_Serie, *ComboBox_Faturas;
    QListWidget *CheckListBox_Series;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QPushButton *SpeedButton_Primeiro, *SpeedButton_Anterior, *SpeedButton_Proximo, *SpeedButton_Ultimo;
    QLineEdit *Edit_CodigoVendedor, *Edit_NomeVendedor;
    QCheckBox *CheckBox_PorCliente;
    QLineEdit *Edit_Cnpj, *Edit_RazaoSocial;
    QPushButton *SpeedButton_Cliente;
    QTableView *DBGrid_Faturas;
    QLabel *Label_Valor, *Label_Desconto, *Label_Icms, *Label_Liquidado, *Label_ComissaoDevida;
    QPushButton *BitBtn_Pesquisar, *BitBtn_GerarRecibo, *BitBtn_Ajuda, *BitBtn_Fechar;
    double comissaoDevida = 0;

    // The client look-up of the filter: (seller branch, seller code) -> CNPJ and name, both
    // empty when cancelled.
    std::function<std::pair<QString, QString>(const QString &, const QString &)> selecionaCliente;

    void FilialChange();
    void VendedorChange();
    OpcoesDaSelecao opcoes() const;
    bool Pesquisar();
    void RetiraFatura();
    void GerarRecibo();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void somaTotais();
    remote::ConnectionBroker *m_faturamento, *m_licenca;
};

} // namespace cv::sales
