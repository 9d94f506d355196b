#pragma once
// Posting, solving and reversing occurrences on bills of lading and pickup orders on the server,
// and the bulletin's provider.
//
// Rules chosen here (each runs in the caller's transaction; a refusal throws
// data::RemoteError("refused") with the screens' own text and leaves nothing written):
// - a bill occurrence (DataSetProvider_CnhOcoNova) is stored "AGUARDANDO SOLUCAO"/"NAO" with the
//   server's clock as its entry date; a normal-delivery code is stored solved. Other codes are
//   refused on a delivered bill and while the bill's latest list of the posting branch awaits
//   printing. A named list must be the branch's, hold the bill and be printed or written off;
//   one occurrence per bill and list. Through a printed list the bill leaves the list's delivery
//   and waits at the list's branch. The covered invoices are all the bill's or the one named.
//   The by-number screen's row (billoflading's MarcaDoLancamentoPorNumero) goes through the same
//   rule with two differences its screen has: a delivered bill takes the occurrence, on no list
//   (the list's write-off reversal still takes that delivery back), and a second occurrence of the
//   bill on one list stands on no list instead of being refused (the first holds the bill).
// - a pickup occurrence without a list is refused unless the pickup is "AGUARDANDO COLETAR",
//   has no open occurrence and the date is not before its order; the pickup leaves every list
//   in the same transaction.
// - solving and reversing reach only occurrences posted at the session's branch.

#include "appserver/db/Providers.h"
#include "delivery/occurrences/ConsultasDeLancamento.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace cv::db { class Connection; }

namespace cv::delivery::server {

using delivery::HistoricoDaOcorrencia;
using delivery::NotasDaOcorrencia;
using delivery::ProviderConhecOcorrencia;
using delivery::ProviderConsultaOcorrencia;
using delivery::ProviderConsultaREColeta;
using delivery::TelaDeEstorno;
using delivery::TelaDeLancamento;
using delivery::TelaDeSolucao;

struct AutorDaOcorrencia {
    QString filial;
    QString login;
    QDateTime agora;
};

// The rule that completes and checks a bill occurrence as it is inserted (after its number).
db::TableRule regraDoLancamentoNoConhecimento();

// For a pickup occurrence posted without a list: the refusal, or empty once the pickup was taken
// off every list. `valores` are the row's columns.
QString lancaOcorrenciaDeColetaSemLista(db::Connection &c, data::Params &valores, const db::ProviderWriter &w);

// Solving: `opcao` "0"/"1" as the screen's combos; history lines appended when not blank.
void solucionaOcorrencia(db::Connection &c, const AutorDaOcorrencia &a, const QString &filial, const QString &lancamento,
                         const QString &opcao, const QStringList &historico);
void solucionaOcorrenciaDeColeta(db::Connection &c, const AutorDaOcorrencia &a, const QString &filial, const QString &lancamento,
                                 const QString &opcao, const QStringList &historico);
// Reversal of a bill occurrence with its history, list link and covered invoices.
void estornaOcorrencia(db::Connection &c, const AutorDaOcorrencia &a, const QString &filialOcorrencia, const QString &lancamento);

db::ProviderDef providerDeConsultaOcorrencia();
db::ProviderDef providerDeConsultaREColeta();
db::ProviderDef providerDeConhecOcorrencia();

} // namespace cv::delivery::server
