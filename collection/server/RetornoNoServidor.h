#pragma once
// The import of a bank's return file on the server: read whole, then applied in the call's
// transaction; the file's SHA-256 is recorded so that the same file is never applied twice.
#include "collection/server/RemessaNoServidor.h"
#include "platform/data/DataPacket.h"

#include <QByteArray>

namespace cv::collection::server {

// The log: Empresa, Fatura, Serie, Ordem, Baixou ("SIM"/"NAO"), Ocorrencia, in key order.
// Refused (data::RemoteError "denied", nothing written): a file that does not read, a file
// already imported (saying when and by whom). `filial` is the session's branch.
data::DataPacket processaArquivoRetornoBanco(db::Connection &c, const QString &nomeArquivo, const QByteArray &conteudo,
                                             const Quem &quem, const QString &filial);

} // namespace cv::collection::server
