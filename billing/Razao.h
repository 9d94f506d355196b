#pragma once
// The receivables ledger: the one place where an invoice's instalments take entries, and where
// the stored amounts and states that follow from them are worked out. Every billing method of
// the server (generation, discount, receipt, re-invoicing, reversal, bank instruction, ...) posts
// through a Razao over the server's repository inside its own transaction; nothing else writes
// entries, balances or states.
//
// How a billing method posts:
//   1. `Razao r(repositorio, login)`; `Fatura f = r.abre(chave)` loads the invoice with its
//      instalments and entries, its row locked until the transaction ends (throws when absent);
//   2. checks its own preconditions on `f` (state "ATIVA", the instalment "ABERTA", a credit
//      not above the open amount: `recusaDoCredito`);
//   3. `r.lanca(f, ordem, codigo, data, debito, credito)` / `r.estorna(f, ordem, lancamento, data)`
//      / `r.instrucao(f, ordem, descricao)` change `f` and store what changed;
//   4. `r.historico(f.chave, texto)` writes the system history line of the operation.
//
// The rules, stated once:
//   - posting: an entry gets the next `OrdemDeLancamento` of its instalment ("001" first),
//     `DataDoProcessamento` from the server's clock, `DataDoLancamento` as the caller gives it,
//     `Estornado` "NAO"; amounts are rounded to cents half to even;
//   - balances: the open amount of an instalment is Sum(Debito) - Sum(Credito) over its entries
//     with `Estornado` "NAO", and `Saldo` is stored equal to it after every posting;
//     `ValorDaDuplicata` is the sum of its "001" debits, its `Desconto` the sum of its "002" and
//     "006" credits; the invoice's `Desconto` and `Refaturado` are the sums of its instalments'
//     discounts and "008" credits;
//   - reversal: the entry is marked "SIM" and a "009" mirror (debit = the entry's credit, credit
//     = the entry's debit) is written, marked "SIM" too, so that the entry screens (every entry,
//     credit minus debit) and the reports ("NAO" entries only, debit minus credit) agree;
//   - status: an instalment whose open amount reaches zero is "LIQUIDADA" (with `Liquidacao` the
//     settling entry's date), otherwise "ABERTA"; an invoice whose instalments other than the
//     cancelled ones are all settled is "BAIXADA", otherwise "ATIVA"; "CANCELADA" and
//     "IMPAGAVEL" are set and undone only by their own methods, never here;
//   - percentages: Round(rate x value / 100) to the cent (`percentual`);
//   - instalments: `invoices::desdobraDuplicatas` splits a value with the remainder on the last;
//   - the billing queue: `fatura` takes a bill onto an invoice (link "FATURADO", queue row
//     removed) only while it waits in the queue and no "FATURADO" link holds it; `devolve` puts
//     it back (queue row "001", the link "CANCELADO" or "REFATURADO");
//   - history: system lines (`Sistema` "SIM") take the next `Linha`, their text cut to 150;
//   - bank marks: an instalment that went to the bank (`ArquivoRemessa` filled) queues the bank's
//     instruction code for the operation (`IdentificacaoDaOcorrencia`, `GeraRemessa` "SIM").

#include "invoices/NotaServicoRegras.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <stdexcept>

namespace cv::billing {

namespace lancamento {
inline constexpr auto Abertura = "001";
inline constexpr auto DescontoNaFatura = "002";
inline constexpr auto Juros = "003";
inline constexpr auto Acrescimo = "004";
inline constexpr auto Liquidacao = "005";
inline constexpr auto Desconto = "006";
inline constexpr auto Recebimento = "007";
inline constexpr auto Refaturamento = "008";
inline constexpr auto Estorno = "009";
} // namespace lancamento

namespace situacao {
inline constexpr auto Ativa = "ATIVA";
inline constexpr auto Baixada = "BAIXADA";
inline constexpr auto Cancelada = "CANCELADA";
inline constexpr auto Impagavel = "IMPAGAVEL";
inline constexpr auto Aberta = "ABERTA";
inline constexpr auto Liquidada = "LIQUIDADA";
// the link of a bill to an invoice
inline constexpr auto Faturado = "FATURADO";
inline constexpr auto Refaturado = "REFATURADO";
inline constexpr auto Cancelado = "CANCELADO";
} // namespace situacao

// Instalments of a value: the one split of the system (remainder on the last instalment).
using invoices::notaservico::desdobraDuplicatas;
using invoices::notaservico::Parcela;

inline constexpr auto CodigoLiberado = "001";   // the queue's block code of a bill free for billing

// A refusal of the ledger, with the message the user sees.
class ErroDoRazao : public std::runtime_error {
public:
    explicit ErroDoRazao(const QString &mensagem) : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString &mensagem() const { return m_mensagem; }
private:
    QString m_mensagem;
};

struct ChaveDaFatura {
    QString empresa, fatura, serie;
    bool operator==(const ChaveDaFatura &) const = default;
};

struct Lancamento {
    QString ordemDeLancamento;
    QString codigo;
    QDateTime processamento;
    QDateTime data;
    double debito = 0;
    double credito = 0;
    bool estornado = false;
};

struct Duplicata {
    QString ordem;
    QDateTime vencimento, liquidacao;
    double valorDaDuplicata = 0;
    double saldo = 0;
    double desconto = 0;
    QString situacao = QLatin1String(situacao::Aberta);
    QString portador, banco, arquivoRemessa, identificacaoDaOcorrencia, geraRemessa;
    QList<Lancamento> lancamentos;   // in OrdemDeLancamento order
};

struct Fatura {
    ChaveDaFatura chave;
    double valorDaFatura = 0;
    double desconto = 0;
    double refaturado = 0;
    QString situacao = QLatin1String(situacao::Ativa);
    QList<Duplicata> duplicatas;     // in Ordem order
};

// The plain rules, over values.
double centavos(double valor);                           // rounded to cents, half to even
double percentual(double taxa, double valor);            // Round(taxa x valor / 100) to the cent
double emAberto(const Duplicata &d);                     // Sum(Debito - Credito) of the "NAO" entries
double saldoDasTelas(const Duplicata &d);                // Sum(Credito - Debito) of every entry
void recalculaDuplicata(Duplicata &d);
void recalculaFatura(Fatura &f);
// The message that refuses a credit above the open amount (a discount equal to it settles).
QString recusaDoCredito(const Duplicata &d, double valor);
// The next entry number of an instalment, "001" for the first.
QString proximaOrdemDeLancamento(const Duplicata &d);

// What the ledger needs of the database; the server implements it over the session's
// connection inside the call's transaction, the tests in memory.
class RepositorioDoRazao {
public:
    virtual ~RepositorioDoRazao() = default;
    virtual QDateTime agora() = 0;                                        // the server's clock
    // The invoice with its instalments and entries, its row locked; false when there is none.
    virtual bool leFatura(const ChaveDaFatura &chave, Fatura &fatura) = 0;
    virtual void insereLancamento(const ChaveDaFatura &chave, const QString &ordem, const Lancamento &l) = 0;
    virtual void marcaEstornado(const ChaveDaFatura &chave, const QString &ordem, const QString &ordemDeLancamento) = 0;
    // Stores ValorDaDuplicata, Saldo, Desconto, SituacaoDaDuplicata, Liquidacao,
    // IdentificacaoDaOcorrencia and GeraRemessa.
    virtual void gravaDuplicata(const ChaveDaFatura &chave, const Duplicata &d) = 0;
    // Stores Desconto, Refaturado and SituacaoDaFatura.
    virtual void gravaFatura(const Fatura &f) = 0;
    // The greatest Linha of the invoice's history, empty when none (the invoice is locked).
    virtual QString ultimaLinha(const ChaveDaFatura &chave) = 0;
    virtual void insereHistorico(const ChaveDaFatura &chave, const QString &linha, const QString &texto,
                                 const QString &usuario) = 0;
    // The queue and the links of a bill.
    virtual bool naFila(const QString &filial, const QString &controle) = 0;
    virtual bool faturadoPorOutra(const QString &filial, const QString &controle) = 0;
    virtual void tiraDaFila(const QString &filial, const QString &controle) = 0;
    virtual void poeNaFila(const QString &filial, const QString &controle) = 0;
    // Inserts the link, or changes the state of the invoice's existing link of the bill.
    virtual void gravaVinculo(const ChaveDaFatura &chave, const QString &filial, const QString &controle,
                              const QString &situacao) = 0;
    // The bank's remittance instruction code for an operation (BANCOOCORRENCIAREMESSA by
    // Descricao); empty when the bank has none.
    virtual QString codigoDaOcorrencia(const QString &banco, const QString &descricao) = 0;
};

class Razao {
public:
    Razao(RepositorioDoRazao &repositorio, QString usuario) : m_r(repositorio), m_usuario(std::move(usuario)) {}

    Fatura abre(const ChaveDaFatura &chave);
    // Posts one entry on instalment `ordem` and stores the instalment and the invoice.
    Lancamento lanca(Fatura &f, const QString &ordem, const QString &codigo, const QDateTime &data, double debito,
                     double credito);
    // Reverses an entry that is not reversed yet; returns its "009" mirror.
    Lancamento estorna(Fatura &f, const QString &ordem, const QString &ordemDeLancamento, const QDateTime &data);
    // Queues the bank instruction `descricao` for an instalment already sent in a remittance;
    // false when it never went to the bank (nothing to tell it).
    bool instrucao(Fatura &f, const QString &ordem, const QString &descricao);
    // A system history line; returns its Linha.
    QString historico(const ChaveDaFatura &chave, const QString &texto);
    void fatura(const ChaveDaFatura &chave, const QString &filial, const QString &controle);
    void devolve(const ChaveDaFatura &chave, const QString &filial, const QString &controle, const QString &situacaoDoVinculo);

private:
    Duplicata &duplicata(Fatura &f, const QString &ordem);
    void grava(Fatura &f, Duplicata &d);
    RepositorioDoRazao &m_r;
    QString m_usuario;
};

} // namespace cv::billing
