#pragma once
// The payment screen's tab "Compensar Cheques" without widgets: the company accounts (no
// wallets), the branches, the cheque list (ClientDataSet_ChequesConsulta, with the client's mark
// Selecionado), the picks that put each cheque's instalment into the payment list, and the
// compensation through ContaPagar as a payment "PAGAMENTO COM CHEQUE". Statements in
// finance/cheques/ConsultasDosCheques.h.

#include <QDate>
#include <QString>
#include <QStringList>

namespace cv::data { class ClientDataSet; class ProviderConnection; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::finance::pagamento {

class ListaDePagamento;

// The cheque lists with the client's mark Selecionado, shared by the screens that mark cheques:
// the rows read go into `lista` unmarked; every mark set to `sim` behind the wait window "Aguarde
// pesquisando cheques!", back on the first row.
void carregaChequesComMarca(data::ClientDataSet *lista, data::ClientDataSet &lido);
void marcaTodosOsCheques(data::ClientDataSet *lista, bool sim);
// The current row's mark turned over; every row marked, or every mark turned over (`inverte`),
// the current row kept.
void alternaMarcaDoCheque(data::ClientDataSet *lista);
void marcaCadaCheque(data::ClientDataSet *lista, bool inverte);

class CompensacaoDeCheques {
public:
    CompensacaoDeCheques(ListaDePagamento &lista, remote::ConnectionBroker *faturamento, data::ProviderConnection *licenca);
    ~CompensacaoDeCheques();
    CompensacaoDeCheques(const CompensacaoDeCheques &) = delete;
    CompensacaoDeCheques &operator=(const CompensacaoDeCheques &) = delete;

    data::ClientDataSet *ClientDataSet_ContaCorrente = nullptr;
    data::ClientDataSet *ClientDataSet_ChequesConsulta = nullptr;

    // Reads the account list and returns the branch items: "TODAS FILIAIS", then code, a blank
    // and Sigla.
    QStringList carregaListas();

    struct Pesquisa {
        QString numero;
        bool periodo = true;
        QDate de, ate;
        QString situacao = QStringLiteral("CHEQUE IMPRESSO");
        QString filial = QStringLiteral("TODAS FILIAIS");   // the item chosen
        QDate hoje;                                         // the workstation's day
    };
    // The search; no cheque: "Cheque(s) não Localizado (s)" and the payment list emptied.
    int pesquisa(const Pesquisa &p);

    // "Localizar" with the typed number: true when found (the focus goes to the grid); a number
    // not found beeps, says "Cheque não Localizado!" and empties the payment list.
    enum class Localizacao { Ignorada, Achou, NaoAchou };
    Localizacao localiza(const QString &numero);

    // A click on the current cheque: on the "." column the mark is inverted; then its instalment
    // leaves the payment list when there, or goes in marked.
    void clica(bool naMarca);
    void selecionaTodos(bool sim);
    bool retira();                      // the Delete key: asks, then drops the cheque (client only)
    bool podeCompensar() const;         // the current cheque is exactly "CHEQUE IMPRESSO"

    // "Compensar" on `data`. A refusal keeps both lists with the server's reason in `motivo`.
    enum class Resultado { Nada, Compensado, Recusado };
    Resultado compensa(const QDate &data, QString *motivo = nullptr);

private:
    ListaDePagamento &m_lista;
    remote::ConnectionBroker *m_faturamento;
    data::ProviderConnection *m_licenca;
    void carrega(data::ClientDataSet &lido);
};

} // namespace cv::finance::pagamento
