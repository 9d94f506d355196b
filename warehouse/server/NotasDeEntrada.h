#pragma once
// The warehouse's entry invoices on the logistics server: their provider with items,
// observations and order links; the release to a receiving list, the dock check and the stock
// entry. Each method works in the caller's transaction and answers a refusal with its reason,
// having written nothing.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace cv::db { class Connection; }
namespace cv::appserver { class Server; class DbService; }

namespace cv::warehouse::server {

inline constexpr auto ProviderNFDeEntrada = "DataSetProvider_NFDeEntrada";
inline constexpr auto FormNotaFiscalDeEntrada = "Form_NotaFiscaldeEntrada";
inline constexpr auto FormAgendamentoNotaFiscal = "Form_Agendamento_Nota_Fiscal";
// The branch a dock booking is kept under (a branch row of LOGISTICACONFIGURACAO).
inline constexpr auto ConfiguracaoFilialDoAgendamento = "FILIAL DO AGENDAMENTO";
inline constexpr auto FilialDoAgendamentoPadrao = "25";

inline constexpr auto AguardandoRomaneio = "AGUARDANDO ROMANEIO";
inline constexpr auto AguardandoConferencia = "AGUARDANDO CONFERENCIA";
inline constexpr auto AguardandoEntrada = "AGUARDANDO ENTRADA";
inline constexpr auto EntradaEfetuada = "ENTRADA EFETUADA";

// What a method answers: done, or the reason it refused (nothing written then).
struct RespostaDoArmazem {
    bool feito = false;
    QString motivo;
    QString numero;   // the receiving list made by a release
};

// Releases an invoice of `filial` waiting for a receiving list, with at least one item, to a new
// receiving list of that branch; the invoice then waits for the dock check.
RespostaDoArmazem EntradaSaldo(db::Connection &c, const QString &filial, const QString &usuario, const QString &controle,
                               const QDateTime &agora);

// The dock check: each item from an order gets its divergence (its quantity in stock units less
// the order's open quantity in stock units); a released invoice then waits for its stock entry.
RespostaDoArmazem ConferenciaNotaDeEntrada(db::Connection &c, const QString &filial, const QString &controle);

struct EntradaNoEstoque {
    QString filial;                // the session's
    QString controle;
    QString entradaSaida;          // only "ENTRADA" is booked here
    QString tipoDeMovimento;
    QString historico;             // what the movement's history starts with
    QString numeroESerie;          // the invoice's number and series, for the history
    QDateTime agora;               // the server's clock
};

// Books every item of the invoice into stock by pallet, balances, movement, responsible person
// and order; the invoice becomes "ENTRADA EFETUADA". `aposItem` runs after each item is
// booked (its ordinal from 1), so a caller can see a failure midway undo the whole entry.
RespostaDoArmazem MovimentacaoDeEntrada(db::Connection &c, const EntradaNoEstoque &e, const std::function<void(int)> &aposItem = {});

// A branch setting of LOGISTICACONFIGURACAO (the row with an empty Usuario), or `padrao`.
QString configuracaoDaFilial(db::Connection &c, const QString &filial, const QString &configuracao, const QString &padrao = {});

// An invoice to book and the slot time chosen for it.
struct NotaAAgendar {
    QString filial;
    QString controle;
    QDateTime agendadoPara;
};

// Books the invoices of `filial` into the dock slots of that branch for `fornecedor` under a new
// schedule (numbered; kept under the branch of the "FILIAL DO AGENDAMENTO" setting): rows naming
// one time share its slot, a slot is taken when free or already the supplier's, re-read under
// its lock. Refused whole, nothing written: no row, an invoice not of the branch or the
// supplier, no longer waiting for a receiving list or already booked, a time with no slot, or a
// slot another supplier took meanwhile. `numero` of the answer is the schedule's number.
RespostaDoArmazem AgendaNotasFiscaisDeEntrada(db::Connection &c, const QString &filial, const QString &usuario, const QString &fornecedor,
                                              const QList<NotaAAgendar> &notas, const QDateTime &agora);

// An invoice of the shipper's file as the import screen sends it.
struct ItemEletronico {
    QString ean13, unidade, loteDeOrigem;
    double quantidade = 0, quantidadeCaixa = 0, quantidadeUnidade = 0, valorUnitario = 0, totalDoItem = 0, desconto = 0;
};
struct NotaEletronica {
    QString serieDaNotaFiscal, notaFiscal, remetente, destinatario, cfop, freteCifFob;
    QDate emissao, entrada;
    double baseDeCalculoDoIcms = 0, valorDoIcms = 0, baseDeCalculoDoIcmsSubstituicao = 0, valorDoIcmsSubstituicao = 0;
    double valorTotalDosProdutos = 0, valorDoFrete = 0, seguro = 0, outrasDespesas = 0, valorDoIpi = 0, totalDaNota = 0;
    double quantidadeDeVolumes = 0, pesoBruto = 0, pesoCubado = 0;
    QList<ItemEletronico> itens;
    QString pedido;   // the order's number (Pedido) at the sender
};

// Stores an imported invoice of `filial` waiting for a receiving list, under the next Controle of
// the branch, for the depositor of the branch's "CLIENTE DA IMPORTACAO" setting; each item's
// product found by its packaging bar code among the depositor's products at the branch, the
// order by its number and sender. Rejected, nothing written: no such setting, a missing header
// field, no item, an unknown bar code or order, or the sender's series and number already
// stored. The answer is fixed-width: 1 "0" accepted or "1" rejected, 2-55 the message, 56-67
// the stored Controle.
QString NotaFiscalDeEntradaEletronica(db::Connection &c, const QString &filial, const NotaEletronica &nota, const QDateTime &agora);
void registraNotasEletronicas(appserver::Server &server);
// The demo installation's sample file of the shipper (Importacao/NotasDeEntrada.txt), written
// only when absent.
void gravaAmostraDaImportacao();

void registraNotasDeEntrada(appserver::Server &server, appserver::DbService *database);

// The entry-invoice detail screen and the bill of lading it reads through ConsultaCtrcNovo.
inline constexpr auto FormConsultaNFEntrada = "Form_ConsultaNFEntrada";
inline constexpr auto ProviderCtrc = "DataSetProvider_Ctrc";
// The invoice (of `filial`, the session's) leaves its load and goes back to "LIBERADO"; the bill
// linked to it waits for delivery again, without a delivery date, and takes a history line. An
// invoice without a bill changes only its own columns. In the caller's transaction, so a failing
// step leaves nothing done; an invoice of another branch is refused.
void DisponibilizaParaEntrega(db::Connection &c, const QString &filial, const QString &controle, const QString &usuario,
                              const QDateTime &agora);
// The invoice and its bill's waiting-to-embark row "BAIXADO", with the bill's history line.
void IndisponibilizaEntrega(db::Connection &c, const QString &filial, const QString &controle, const QString &usuario,
                            const QDateTime &agora);
void registraDetalheDaNotaDeEntrada(appserver::Server &server, appserver::DbService *database);
// The demo's open order, its invoice waiting for a receiving list; in the caller's transaction.
void semeiaNotasDeEntradaDaDemo(db::Connection &c);
void registraAgendamentoDeNotas(appserver::Server &server);
// EnviaNotaDeEntradaPorEmail(FilialLancamento, Controle, PDF): the mirror of an invoice of the
// session's branch by the "SMTP NOTA FISCAL" settings; false without settings, an SMTP refusal
// as an error; no transaction is held while the mail server talks.
void registraCorreioDaNotaDeEntrada(appserver::Server &server);
void semeiaCorreioDaNotaDaDemo(db::Connection &c);
// The demo's warehouse settings and mail settings, in the caller's transaction.
void semeiaConfiguracoesDaDemo(db::Connection &c);

} // namespace cv::warehouse::server
