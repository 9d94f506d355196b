#pragma once
// Rules of the service invoices and their registers that need no window: the ISS, the split
// into instalments, the checks of items, instalments and services, the query kinds and the
// codes and line numbers the registers propose.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace cv::invoices::notaservico {

inline constexpr auto SituacaoAguardandoFaturamento = "AGUARDANDO FATURAMENTO";
inline constexpr auto SituacaoAguardandoImpressao = "AGUARDANDO IMPRESSAO";
inline constexpr auto SituacaoImpresso = "DOCUMENTO IMPRESSO";
// What a new invoice carries until the server numbers it.
inline constexpr auto ControleProvisorio = "9999";

// The ISS of an invoice: 2% of its total, to the cent, an exact half going to the even cent.
// The invoice's AliquotaDoIss plays no part.
double issDaNota(double totalDaNota);

// The value a new instalment proposes from the items' total and the sum of the instalments the
// server holds (null when none): the whole total, or what is still missing; nullopt when the
// stored ones already reach the total (the instalment is cancelled).
std::optional<double> valorDaNovaParcela(double totalDosItens, std::optional<double> somaGravada);

struct Parcela {
    QDate vencimento;
    double valor = 0;
};
// The automatic split: one instalment per term, due on `base` plus the term's days. A term of
// 0 days receives the whole total; the others the total divided by `parcelas`, to the cent,
// with what the rounding leaves over on the last of them, so the instalments are sums of cents.
QList<Parcela> desdobraDuplicatas(double total, int parcelas, const QList<int> &prazos, const QDate &base);

// The message that refuses an instalment, empty when it may be stored.
QString recusaDaParcela(const QDateTime &vencimento, const QDateTime &emissao);

// The message that refuses an item, empty when it may be stored.
QString recusaDoItem(double quantidade);
inline double totalDoItem(double quantidade, double unitario) { return quantidade * unitario; }

// The refusal of a service row; an empty unit is refused with an empty message, as the register
// shows nothing of its own for it.
struct RecusaDoServico {
    QString mensagem;
    bool recusado = false;
};
RecusaDoServico recusaDoServico(const QString &descricao, const QString &unidade, const QVariant &preco);

// The kinds of the invoice query, as the screen lists them and as the query method receives them.
enum class TipoDeConsulta { NaoEmitidas = 0, Numero = 1, Periodo = 2, ClientePeriodo = 3 };
QStringList tiposDeConsulta();   // "Não Emitidas", "Numero da Nota", "Período", "Por Cliente+Período"
// The eight texts the query method takes: the kind's digit, "NOTA FISCAL", the number or the
// client's CNPJ, the first and the last day ("dd/mm/yyyy"), then three empty texts.
QStringList argumentosDaConsulta(TipoDeConsulta tipo, const QString &texto, const QDate &inicio, const QDate &fim);

// The next line number of an observation: one above the greatest it holds, 0 for the first,
// so a line added after a deletion never takes a number that is still in use.
QString proximaSequencia(const QStringList &sequencias);

} // namespace cv::invoices::notaservico
