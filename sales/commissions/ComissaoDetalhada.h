#pragma once
// The detailed commission printouts over the bill-level commission selection the server builds
// (ConsultaDeComissoes, variant B, every option bound there): each seller's invoices with their
// bills, bases and commissions, sub-totals, seller and grand totals; and the bills by invoice
// of a period without commission. 158 columns at 20 cpi on the "Rima" model, previewed. The
// rows are read again only when the choices changed since the last run on the open screen.

#include "platform/print/TextJob.h"
#include "sales/commissions/RegrasDeComissao.h"

#include <QDate>
#include <QList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

inline constexpr auto TituloDosErros = "CLIENTE COM COMISSÃO MENOR OU IGUAL A ZERO";

// One bill of an invoice as the selection serves it.
struct LinhaDaComissao {
    QString vendedor, nomeDoVendedor, empresa, fatura, serie, cnpj, razaoSocial;
    double valorOriginal = 0, valorLiquidado = 0, desconto = 0, comissao = 0;
    QString conhecimento;
    QDate emissao, entrega, liquidacao;
    double freteIcms = 0, freteTotal = 0;
    QString deduzIcms, deduzDesconto;
};
QList<LinhaDaComissao> linhasDaComissao(data::ClientDataSet &ds);

struct CabecalhoDaComissao {
    QString empresa, filial;
    QDate inicio, fim, hoje;
};

// "Rima", 66 x 158 at 20 cpi, six lines per inch, previewed fitted with the perforation.
print::TextSettings configuracaoDetalhada(const QString &titulo);
// Each seller's invoices and bills (only the invoice lines and totals when `sintetico`);
// `passo` after each row.
void desenhaComissaoDetalhada(print::TextJob &job, const QList<LinhaDaComissao> &linhas, const CabecalhoDaComissao &c, bool sintetico,
                              const std::function<void()> &passo = {});
void desenhaConhecimentosPorFatura(print::TextJob &job, const QList<LinhaDaComissao> &linhas, const CabecalhoDaComissao &c,
                                   const std::function<void()> &passo = {});
// One line per bill whose link's rate is not above zero.
QStringList errosDeComissao(const QList<LinhaDaComissao> &linhas);

// What both printout screens share: the branch list, the period and the load that keeps the
// rows while the choices stay the same.
class TelaDaComissaoDetalhada : public QWidget {
    Q_OBJECT
public:
    data::ClientDataSet *ClientDataSet_Comissoes, *ClientDataSet_Vendedor;
    QComboBox *ComboBox_Filial;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    QPushButton *BitBtn_Imprimir, *BitBtn_Ajuda, *BitBtn_Fechar;
    QProgressBar *ProgressBar;
    int cargas = 0;   // how many times the rows were read from the server

    virtual void Imprimir() = 0;

protected:
    TelaDaComissaoDetalhada(const char *nome, remote::ConnectionBroker *comercial, QWidget *parent);
    void keyPressEvent(QKeyEvent *e) override;
    virtual OpcoesDaSelecao opcoes() const = 0;
    // The selection's variant the server builds: one row per bill unless a screen asks otherwise.
    virtual const char *variante() const { return variante::PorConhecimento; }
    virtual void filialMudou() {}
    // The sellers of the chosen branch, then filialMudou.
    void recarregaVendedores();
    // The rows of the choices, from the server only when they changed; false when there is none
    // (said).
    bool carrega();
    // The job through the set-up dialog, "Imprimir" off and the bar moving while it prints.
    void imprime(const print::TextSettings &t, const std::function<void(print::TextJob &, const std::function<void()> &)> &desenha);
    CabecalhoDaComissao cabecalho() const;
    QString filialEscolhida() const;

    remote::ConnectionBroker *m_comercial;
    QList<LinhaDaComissao> m_linhas;

private:
    QByteArray m_ultimaEscolha;
};

class TForm_ComissaoDetalhada : public TelaDaComissaoDetalhada {
    Q_OBJECT
public:
    explicit TForm_ComissaoDetalhada(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    QTabWidget *PageControl;
    QComboBox *ComboBox_VendedorDe, *ComboBox_VendedorAte, *ComboBox_Periodo, *ComboBox_Serie, *ComboBox_Faturas;
    QListWidget *CheckListBox_Series, *ListBox_Erros;
    QLineEdit *Edit_FaturaInicial, *Edit_FaturaFinal, *Edit_Cnpj, *Edit_RazaoSocial;
    QCheckBox *CheckBox_PorCliente, *CheckBox_Sintetico;
    QPushButton *SpeedButton_Cliente;
    // The client look-up of the filter: (seller branch, seller code) -> CNPJ and name.
    std::function<std::pair<QString, QString>(const QString &, const QString &)> selecionaCliente;

    void Imprimir() override;

protected:
    // A screen of the same choices under its own menu name.
    TForm_ComissaoDetalhada(const char *nome, remote::ConnectionBroker *comercial, QWidget *parent);
    OpcoesDaSelecao opcoes() const override;
    void filialMudou() override;
};

class TForm_ConhecimentoPorFatura : public TelaDaComissaoDetalhada {
    Q_OBJECT
public:
    explicit TForm_ConhecimentoPorFatura(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);
    void Imprimir() override;

protected:
    OpcoesDaSelecao opcoes() const override;
};

} // namespace cv::sales
