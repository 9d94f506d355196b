#pragma once
// The server part of the CT-e batch screen: the bills provider DataSetProvider_ImpCTe with the
// search ImpressaoCTe sets for the session, the DACTE marked printed (CTeImpresso), the return of
// a CT-e to awaiting sending with its history line (RetornaCTeParaEnvio, GerarHistoricoCTeNovo)
// and the batch deletion (DeletarLoteCTe) over the server's one bill deletion.

#include "appserver/db/Providers.h"
#include "cte/StatusDoCTe.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace cv::db { class Connection; }

namespace cv::cte::server {

// The screens whose menu right lets a user work on the CT-e of bills.
const QStringList &telasDoCTe();

// The statement and parameters of one search of ImpressaoCTe.
struct PesquisaImpCTe {
    QString sql;
    cv::data::Params params;
};
PesquisaImpCTe pesquisaImpCTe(const QString &tipo, const QVariant &inicio, const QVariant &fim, const QString &filial,
                              const QString &lote, const QString &serie);

db::ProviderDef providerDeImpCTe();

// Who acts, as the server knows it.
struct Autor {
    QString login, filial;
    QDateTime agora;
};

// A bill in "100" awaiting printing becomes "DOCUMENTO IMPRESSO" with its history line; any
// other bill is left alone. True when it changed.
bool marcaCTeImpresso(db::Connection &c, const QString &filialLancamento, const QString &controle, const Autor &autor);

using cte::ModoDeRetorno;
using cte::modoDeRetorno;
using cte::statusImpedeExclusao;
using cte::statusPermiteRetorno;

inline constexpr auto HistoricoDoRetorno = "CT-e Retornado para o Status de Aguardando Envio.";

// Returns one bill of the author's branch to "000" with its history line, in the caller's
// transaction. Throws data::RemoteError("refused") with the screen's message when the status
// does not allow it, ("not-found") for a bill that does not exist. A cancelled, voided or
// event-registered CT-e is copied into ConhecimentoCTeAnterior before it is cleared.
void retornaCTeParaEnvio(db::Connection &c, const QString &filialLancamento, const QString &controle, ModoDeRetorno modo,
                         const Autor &autor);

void semeiaMenuCTe(db::Connection &c);
void semeiaDemonstracaoCTe(db::Connection &c);

} // namespace cv::cte::server
