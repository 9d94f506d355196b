#pragma once
// The payment screen's lists without widgets: the result list of a search (ClientDataSet_DP),
// the client-side payment list (ClientDataSet_DPPagar) with its marks and the running
// "Total Selecionado", the amount-to-pay rule and the payment through ContaPagar. The screen and
// the payables search reach the lists through this class only.

#include <QDate>
#include <QString>
#include <QVariant>

class QObject;
namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::pagamento {

class ListaDePagamento {
public:
    explicit ListaDePagamento(remote::ConnectionBroker *faturamento);
    ~ListaDePagamento();
    ListaDePagamento(const ListaDePagamento &) = delete;
    ListaDePagamento &operator=(const ListaDePagamento &) = delete;

    data::ClientDataSet *ClientDataSet_DPPagar = nullptr;   // the payment list
    data::ClientDataSet *ClientDataSet_DP = nullptr;        // the result list
    data::ClientDataSet *ClientDataSet_Bancos = nullptr;    // the bank accounts

    // Kept by the screen itself, not computed from the list (see the marks below).
    double totalSelecionado() const { return m_totalSelecionado; }
    void setTotalSelecionado(double v) { m_totalSelecionado = v; }
    double totalPago() const;   // sum of ValorInformado over the rows shown

    // The direct search: unset dates are left out. Returns the rows listed; none says
    // "Conta não Localizada...".
    int pesquisa(const QString &filial, const QDate &de, const QDate &ate);
    // The accepted instalment of the payables search (21 characters): the list becomes that
    // instalment, marked, unless it is there already. False when it could not be read.
    bool aceita(const QString &chave21);
    // Appends the result list's current row to the payment list, as the direct search does.
    void incluiAtual(bool marcada, bool somaJuros);
    // A double click on a search row: the row goes in unmarked with the instalment's balance by
    // its entries (debits less credits) as previous balance and amount to pay. False, with
    // "Conta já selecionada para Pagamento!", when the instalment is in the list already.
    bool incluiDaPesquisa();
    bool temNaLista(const QString &filial, const QString &controle, const QString &ordem) const;
    // The compensation's pick: the instalment a cheque paid, appended marked with its amount less
    // the payable's discounts ("Lançar Valor Principal após Pesquisa" is always on). False when it
    // could not be read ("Conta não Localizada...").
    bool incluiDoCheque(const QString &filial, const QString &controle, const QString &ordem);
    // Removes the row of that instalment; "Total Selecionado" stays as it is.
    bool retiraDaLista(const QString &filial, const QString &controle, const QString &ordem);

    // Marks: every change moves "Total Selecionado" by the row's ValorInformado.
    void marca(bool sim);
    void alternaMarca();
    bool selecionaTudo();    // false on an empty list (the message was shown)
    bool tiraSelecao();
    bool deleta(bool avisaSeVazia);   // asks first; the Delete key says nothing on an empty list
    bool limpa();

    // Leaving "Valor a ser Pago" with `valorInformado` on the current row.
    void saiDoValorInformado(double valorInformado);

    // Payment: the copies on the marked rows, then ContaPagar with the whole packet. On refusal
    // the server's reason is in `motivo` and the list keeps rows, marks and copies.
    bool paga(const QDate &dataPagamento, const QString &contaBancaria, double valorPago, QString *motivo);

    void carregaContasBancarias(const QString &padraoDeFilial);
    double previsaoDeRecebimento(const QDate &ate);
    void esvazia();          // the payment list reopened empty

private:
    void defineLista();
    bool marcaTodas(bool sim);
    double descontosDaConta(const QString &filial, const QString &controle);
    double saldoPelosLancamentos(const QString &filial, const QString &controle, const QString &ordem);

    remote::ConnectionBroker *m_faturamento;
    QObject *m_dono;
    data::ClientDataSet *m_geral;
    double m_totalSelecionado = 0;
};

} // namespace cv::finance::pagamento
