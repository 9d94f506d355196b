#pragma once
// Putting bills, invoices, stores and pickups on a delivery list, and taking them off: the checks
// the entry screens run before a row goes on the list, in their order, with their messages and
// questions. No widgets: the server is reached through ServidorDaInclusao, the user through
// ConversaDaInclusao; the screens append the row the checks answer.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace cv::delivery {

// A row of DataSetProvider_ConsultaNota.
struct NotaDaInclusao {
    QString filialLancamento, controle, notaFiscal, cnpj, controleEmb, filialAtual;
    int volumes = 0;
    double peso = 0, valorDaNota = 0;
};
// A bill as DataSetProvider_ConsultaCnh (or the campaign's query) finds it.
struct ConhecimentoDaInclusao {
    QString filialOrigem, serieDoConhecimento, conhecimento, filialLancamento, controle, placaDoVeiculo;
    int volumes = 0;
    double peso = 0, valorDaNota = 0, freteTotal = 0;
};
// A list that holds a bill or a pickup.
struct ListaDaInclusao {
    QString filial, serie, relacaoDeEntrega, situacao;
};
// The bill's row of ConhecimentoAEmbarcar.
struct EmbarqueDaInclusao {
    QString filialAtual, filialDestino, situacao, historico;
};
// An occurrence awaiting solution: its description, date and, where it came through one, list.
struct OcorrenciaDaInclusao {
    QString descricao, situacao;
    QDateTime data;
    ListaDaInclusao lista;
};
// A pickup order; `solucionada` null when it has no occurrence (the customer screen's query,
// which also brings its latest list).
struct ColetaDaInclusao {
    QString filialLancamento, controle, filialOrigem, coleta, serieDaColeta, cnpjRemetente, situacaoDaColeta, razaoSocial;
    double peso = 0, volumes = 0;
    QVariant solucionada;
    QString descricaoDaOcorrencia;
    ListaDaInclusao ultimaLista;
};

class ServidorDaInclusao {
public:
    virtual ~ServidorDaInclusao() = default;
    virtual QList<NotaDaInclusao> consultaNota(const QString &primeiro, const QString &segundo, const QString &modo) = 0;
    virtual std::optional<ConhecimentoDaInclusao> consultaCnh(const QString &filialOrigem, const QString &serie,
                                                              const QString &numero) = 0;
    // The bill's columns read before a row is added by invoice.
    virtual std::optional<ConhecimentoDaInclusao> leConhecimento(const QString &filialLancamento, const QString &controle) = 0;
    // In the server's order: the last row holds the bill now.
    virtual QList<ListaDaInclusao> consultaRE(const QString &filialLancamento, const QString &controle) = 0;
    virtual bool consultaCnhEmbarque(const QString &filialLancamento, const QString &controle) = 0;
    virtual std::optional<EmbarqueDaInclusao> consultaCnhAEmb(const QString &filialLancamento, const QString &controle) = 0;
    // An occurrence awaiting solution, posted through a list, on a bill carrying the invoice.
    virtual std::optional<OcorrenciaDaInclusao> ocorrenciaDaNota(const QString &notaFiscal) = 0;
    // The bill's latest occurrence, whatever its state.
    virtual std::optional<OcorrenciaDaInclusao> ultimaOcorrencia(const QString &filialLancamento, const QString &controle) = 0;
    // The bill waits for delivery at the session's branch again; false with `motivo` when the
    // server refused.
    virtual bool tornaDisponivel(const QString &filialLancamento, const QString &controle, QString &motivo) = 0;
    // The user agreed to move the bill ('C') or pickup ('L') from that open list to this one.
    virtual void concordaComMudanca(char tipo, const QString &filialLancamento, const QString &controle,
                                    const ListaDaInclusao &de) = 0;

    virtual bool existeColeta(const QString &filialOrigem, const QString &coleta) = 0;
    virtual std::optional<ColetaDaInclusao> leColeta(const QString &filialOrigem, const QString &coleta) = 0;
    virtual std::optional<ColetaDaInclusao> leColetaComLista(const QString &filialOrigem, const QString &coleta) = 0;
    virtual std::optional<QString> ocorrenciaDaColeta(const QString &filialLancamento, const QString &controle) = 0;
    virtual std::optional<ListaDaInclusao> listaDaColeta(const QString &filialLancamento, const QString &controle) = 0;

    virtual QStringList clientesDaLoja(const QString &numeroDaLoja) = 0;
    virtual QString bandeiraDaCampanha(const QString &filial, const QString &campanha) = 0;
    virtual QList<ConhecimentoDaInclusao> conhecimentosDaLoja(const QString &filial, const QString &campanha,
                                                              const QString &cnpj) = 0;
};

class ConversaDaInclusao {
public:
    virtual ~ConversaDaInclusao() = default;
    virtual void avisa(const QString &mensagem) = 0;
    virtual bool pergunta(const QString &pergunta) = 0;
    // PesquisaConhecimentoPelaNota in mode "ESPECIALRE": the chosen bill's key, or none.
    virtual std::optional<std::pair<QString, QString>> escolheConhecimento(const QString &notaFiscal) = 0;
    // The store chooser over the clients of that store number and brand: the chosen Cnpj.
    virtual std::optional<QString> escolheLoja(const QString &numeroDaLoja, const QString &bandeira) = 0;
};

// The list being filled, as the screen holds it.
struct ListaEmInclusao {
    QString filial, serie, relacaoDeEntrega, placa, situacao;
    QList<std::pair<QString, QString>> conhecimentos;   // FilialLancamento, Controle
    QList<std::pair<QString, QString>> coletas;         // FilialOrigem, Coleta
};

struct AmbienteDaInclusao {
    QString filialDaSessao, nomeFantasia;
    bool pagamentoAutomatico = false;   // the branch's RegimePagtoAutonomo "Automatico"
    bool impressaAberta = false;        // the screen's installation flag
    bool telaDoCliente = false;         // the customer screen's paths
};

// The rows the screens append.
struct LinhaDeConhecimento {
    QString filialLancamento, controle, notaFiscal, filialOrigem, serieDoConhecimento, conhecimento;
    int volumes = 0;
    double peso = 0, valorDaNota = 0;
};
struct LinhaDeColeta {
    QString filialLancamento, controle, filialOrigem, coleta, cnpjRemetente, remetente, situacaoDaColeta;
    double peso = 0, volumes = 0;
};

// A typed number padded to `largura` digits; none when it is not a number.
std::optional<QString> numeroComZeros(const QString &digitado, int largura);

class InclusaoNaRelacao {
public:
    InclusaoNaRelacao(ServidorDaInclusao &servidor, ConversaDaInclusao &conversa, AmbienteDaInclusao ambiente);

    // The invoice number as typed (padded by the field's exit); the row to append, or none.
    std::optional<LinhaDeConhecimento> porNota(const ListaEmInclusao &lista, const QString &notaFiscal);
    // A bill by origin branch, series and number (padded here).
    std::optional<LinhaDeConhecimento> porConhecimento(const ListaEmInclusao &lista, const QString &filialOrigem,
                                                       const QString &serie, const QString &numero);
    // The customer screen's bill checks on a bill already found (the automatic inclusion).
    std::optional<LinhaDeConhecimento> conhecimentoDoCliente(const ListaEmInclusao &lista, const ConhecimentoDaInclusao &c);
    // A campaign's store: `soNumeros` is the radio button "0..9".
    std::optional<LinhaDeConhecimento> porLoja(const ListaEmInclusao &lista, const QString &filialDaCampanha,
                                               const QString &campanha, const QString &loja, bool soNumeros);
    std::optional<LinhaDeColeta> porColeta(const ListaEmInclusao &lista, const QString &filialOrigem, const QString &numero);

private:
    std::optional<LinhaDeConhecimento> checaNota(const ListaEmInclusao &lista, const NotaDaInclusao &nota,
                                                 const QString &digitado);
    std::optional<LinhaDeConhecimento> checaConhecimentoBase(const ListaEmInclusao &lista, const ConhecimentoDaInclusao &c);
    // The other list's step of the bill paths; false: stop.
    bool outraListaDoConhecimento(const ConhecimentoDaInclusao &c);
    // The bill no longer waiting: asked, and on Yes made available by the server; true when it is.
    bool disponibiliza(const ConhecimentoDaInclusao &c);
    std::optional<LinhaDeColeta> coletaBase(const ListaEmInclusao &lista, const QString &filialOrigem, const QString &numero);
    std::optional<LinhaDeColeta> coletaDoCliente(const ListaEmInclusao &lista, const QString &filialOrigem, const QString &numero);
    bool naLista(const ListaEmInclusao &lista, const QString &filialLancamento, const QString &controle) const;
    QString viagem(const QString &numero, const EmbarqueDaInclusao &e) const;

    ServidorDaInclusao &m_servidor;
    ConversaDaInclusao &m_conversa;
    AmbienteDaInclusao m_ambiente;
};

// Why a bill ('C') or pickup ('L') row cannot be removed from the list on screen; empty when it
// can (the question then follows).
QString recusaDaExclusao(char tipo, bool haLinhas, const QString &situacao, const AmbienteDaInclusao &ambiente);
QString perguntaDaExclusao(char tipo);
QString falhaDaExclusao(char tipo);

} // namespace cv::delivery
