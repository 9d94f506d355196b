#pragma once
// The import of a bank's return file on the server: read whole, then applied in the call's
// transaction; the file's SHA-256 is recorded so that the same file is never applied twice.
#include "collection/RetornoDoBanco.h"
#include "collection/server/RemessaNoServidor.h"
#include "platform/data/DataPacket.h"

#include <QByteArray>

namespace cv::collection::server {

// The log: Empresa, Fatura, Serie, Ordem, Baixou ("SIM"/"NAO"), Ocorrencia, in key order.
// Refused (data::RemoteError "denied", nothing written): a file that does not read, a file
// already imported (saying when and by whom). `filial` is the session's branch.
// A detail is applied (its settlement and its "RETORNO" row) only to a duplicata the file's bank
// can hold: its bearer account is of the file's bank (and is the account the layout names, where
// it names one), it carries a nosso número (equal to the file's, where the layout gives one) and
// its bloqueto was printed or it was remitted, and its company is the session's branch's for a
// user below level "3". Otherwise the line is "NAO" with the reason and nothing is written for
// it; a nosso número that two accounts of the bank hold is "NAO" as ambiguous.
data::DataPacket processaArquivoRetornoBanco(db::Connection &c, const QString &nomeArquivo, const QByteArray &conteudo,
                                             const Quem &quem, const QString &filial);

// ProcessaRetornoBanco: one occurrence of a bank return as the duplicata's "RETORNO" row (dates,
// fees, motives, the duplicata's own bearer, the session's user), once: false when the duplicata
// already has this bank's occurrence on that date. A duplicata that does not exist is refused
// (data::RemoteError "denied"). The import runs it for every occurrence it applies.
bool processaRetornoBanco(db::Connection &c, const DetalheDoRetorno &d, const QString &banco, const QString &nomeArquivo,
                          const Quem &quem);

} // namespace cv::collection::server
