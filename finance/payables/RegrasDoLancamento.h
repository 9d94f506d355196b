#pragma once
// The payables entry's rules without widgets: the search's statement and parameters, the
// branch choice, a new payable's start values, the checks before a save, the remark lines'
// numbers and the generation of the instalments with their postings and apportionment.

#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace cv::finance::lancamento {

// "Consultar pôr"
enum class TipoDePesquisa { Documento, Conta, Fornecedor };

struct Pesquisa {
    TipoDePesquisa tipo = TipoDePesquisa::Documento;
    QString filial;                 // the first two characters of the branch choice
    bool usarPeriodo = true;
    QDate inicio, fim;
    QString documento;              // typed; trimmed here
    bool identico = false;
    QString fornecedor, conta;
};

struct Consulta {
    QString sql;
    data::Params params;
};

// "Localizar": the named statement of the kind and its parameters. The like-form finds the
// typed text anywhere in the document, its own wildcards taken literally; the period's last day
// counts whole, whatever time the purchase carries.
Consulta consultaDeLocalizar(const Pesquisa &p);

// The search's branch choice ("01 MTZ"): every branch but "FR" for level "3", else the user's.
struct Filial { QString codigo, sigla; };
QStringList filiaisDaPesquisa(const QList<Filial> &filiais, const QString &nivel, const QString &filialDoUsuario);

// "&Novo F5": the new row's values.
struct ContaNova {
    QString filialLancamento, filial;
    QDate dataDaCompra, primeiroVencimento;
    int parcelas = 1;
    double multaPorAtraso = 0, jurosAoDia = 0, valorDaCompra = 1.00;
    QString conta, custo;
};
ContaNova contaNova(const QString &filialDoUsuario, const QDate &hojeDaEstacao, const QDate &dataDoServidor);

// The checks before every save, in their order; `conta` empty becomes "0000" on the way.
enum class CampoDaVerificacao { Fornecedor, Filial, Documento, ValorDaCompra, Parcelas };
struct ContaParaGravar {
    QString fornecedor, conta, filial, chave;
    bool tipoAutoNumerado = false;
    double valorDaCompra = 0;
    int parcelas = 0;
};
struct Recusa {
    QString mensagem;
    CampoDaVerificacao campo;
};
std::optional<Recusa> verificaAntesDeGravar(ContaParaGravar &c);

// Where the branch keeps the chart of accounts every instalment is apportioned to an account
// and a cost centre of it ("0000" or empty is none): the message for the first one missing,
// empty when both are there. Said before "Lançar Parcelas - F8" generates anything.
QString faltaNoRateio(bool comPlano, const QString &conta, bool contaNoPlano, const QString &custo, bool centroNoPlano);

// The number of the next remark line after the last one ("001" for the first).
QString proximaLinha(const QString &ultimaLinha);

// The question asked before more than one instalment is generated; empty for one.
QString perguntaDaGeracao(const QString &parcelasDigitadas, const QDate &primeiroVencimento);

struct ParcelaGerada {
    QString ordem;                  // "001/003"
    QDate vencimento;
    double valor = 0;
    QString realOuEstimativa;
};
struct Geracao {
    QList<ParcelaGerada> parcelas;
    QDate dataDoLancamento;         // the "001" posting of each instalment, the server's day
    QDate ultimoVencimento;         // "1º Vencto" is left on it
};
// `Parcelas` instalments of the purchase value (the cents the split leaves go to the last one),
// due on the first due date's day of each following month.
Geracao geraParcelas(double valorDaCompra, int parcelas, const QDate &primeiroVencimento, const QString &realOuEstimativa,
                     const QDate &dataDoServidor);

// A payable whose instalments already carry a payment, a discount or a state other than open
// keeps them: generating again would drop what the server recorded.
struct ParcelaExistente {
    QString situacao;
    double desconto = 0, adiantamento = 0;
    bool temPagamento = false;      // a posting other than the launch "001"
};
inline constexpr auto MensagemParcelasPagas = "Parcelas já possuem pagamentos, não é possível lançar novamente.";
bool regeracaoRecusada(const QList<ParcelaExistente> &parcelas);

// The one-row payment list of a bill already paid, as the pay method ContaPagar takes it: the
// whole purchase value paid on the instalment, marked.
struct PagamentoImediato {
    QString filialLancamento, controle, ordem, tipoDeConta, chave, conta, fornecedor;
    QDate vencimento, liquidacao;
    double valorDaCompra = 0;
};
data::DataPacket listaDoPagamentoImediato(const PagamentoImediato &p);

} // namespace cv::finance::lancamento
