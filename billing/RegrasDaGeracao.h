#pragma once
// The rules of invoice generation over values: the batch number, the reference bill, how a
// payer's bills fall into invoices, the instalments with their due dates and the collection fee.
// The finance server applies them to the rows it reads and locks.

#include "billing/Razao.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace cv::billing::geracao {

inline constexpr auto FormatoDoLote = "yyyy/MM/dd hh:mm:ss";
inline constexpr auto CondicaoSemPrazos = "000";
inline constexpr auto ProdutoPadrao = "00000";

QString numeroDoLote(const QDateTime &quando);
// The batch number the server opens: the proposed one when it is such a time, later than the
// newest batch (`maisNovo`, empty when none); otherwise the second after the newest, or the
// server's time when there is no batch yet. Batches stay unique and in time order.
QString loteAUsar(const QString &proposto, const QString &maisNovo, const QDateTime &agora);

struct ConhecimentoAFaturar {
    QString filialLancamento, controle, filialOrigem, conhecimento, cidade;
    QDateTime emissao;
    double frete = 0;
};

// "Conhecimento 01-00001234": how messages name a bill, by its origin branch and number; one
// without a number yet by its posting branch and control ("Conhecimento 01-000000009001").
QString nomeDoConhecimento(const ConhecimentoAFaturar &k);

// Why a bill cannot be billed for its CT-e, empty when it can: a bill whose CT-e exists (an
// access key, or a status past "000") only once SEFAZ authorised it ("100"); a paper bill always.
// The selection's statements say the same (CV_DOCUMENTO_FATURAVEL).
QString recusaDoCTe(const QString &nome, const QString &statusDoCTe, const QString &chaveDoCTe);
QString nomeDaFatura(const ChaveDaFatura &k);   // "01-F01-00000045"

// Of the bills in bill-number order, the last when `dataMeiorMenor` is empty or "MAIOR",
// otherwise the first; -1 for none.
int referencia(const QList<ConhecimentoAFaturar> &conhecimentos, const QString &dataMeiorMenor);

// Indexes of the bills of each invoice, in bill-number order: one invoice for all, one per bill
// (`agruparPor` "CONHECIMENTO") or one per city (`porCidade`); consolidation always one.
QList<QList<int>> agrupa(const QList<ConhecimentoAFaturar> &conhecimentos, bool consolida, const QString &agruparPor, bool porCidade);

// The instalments of `valor`: by the condition's terms when there are any (one equal share a
// term, a 0-day term included, the rounding on the last: they add up to `valor`), else one due
// at the base plus the payer's term (`prazoDoCliente` <= 0: no term, the due date alone); never
// due before `vencimento`.
QList<Parcela> parcelas(double valor, const QList<int> &prazos, int prazoDoCliente, const QDate &base, const QDate &vencimento);
// "001/003" ...
QString ordem(int i, int total);

// `valor` spread like the instalments: each part no more than what `tetos` leaves open there,
// what does not fit going on to the next one.
QList<double> espalha(double valor, const QList<double> &partes, const QList<double> &tetos);

// The fee goes on the first instalment when asked for, the invoice is within the limit (0: any)
// and the payer does not refuse fees.
bool cobraTaxa(double taxa, double limite, double valorDaFatura, const QString &taxaDeCobrancaDoCliente);

} // namespace cv::billing::geracao
