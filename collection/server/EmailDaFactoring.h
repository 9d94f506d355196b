#pragma once
// The factoring company's e-mail of the bank movement transfer (EnviaArquivosFactoring): the
// recipients typed on the screen, the files of its packet, the session branch's account.
#include "cte/server/EmailDoCTe.h"

namespace cv::collection::server {

// RemoteError "input" without attachment, without recipient or with an address that could carry
// mail commands; "not-found" for a session branch that does not exist.
cte::server::EnvioDoCTe montaEmailAFactoring(db::Connection &c, const QString &filialDaSessao, const QString &para,
                                             const cte::server::ArquivosDoCTe &arquivos, const QDateTime &agora);

} // namespace cv::collection::server
