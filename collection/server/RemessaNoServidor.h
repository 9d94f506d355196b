#pragma once
// Collection's server methods on the finance identity: the nosso número of one duplicata, its
// print status after the print, and the remittance batch (numbering under the account's row
// lock, then confirmation once the file is on disk). Each runs in the caller's transaction;
// a refusal throws data::RemoteError("denied") and the whole call rolls back.
#include "platform/data/DataPacket.h"

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::collection::server {

struct ChaveDaDuplicata {
    QString empresa, fatura, serie, ordem;
};

struct Quem {
    QString login;       // the session's user, never the login a client sends
    QDateTime agora;     // the server's clock
    QString nivel;       // the session's user's level
};

// Stores the number on the duplicata and its account's bank (the return import finds it by
// both); bank 748 also moves the account's stored number while the duplicata waits. Refused:
// an unknown duplicata, one of another account, a number another duplicata of the account holds,
// another number on a duplicata already printed ("BLOQUETO IMPRESSO") or remitted, whose number
// the bank holds (its own number again changes nothing).
void gravarNossoNumero(db::Connection &c, const ChaveDaDuplicata &k, const QString &conta, const QString &sequencia,
                       const QString &numero);

// "BLOQUETO IMPRESSO" on one duplicata, once its boleto printed.
void marcaBloquetoImpresso(db::Connection &c, const ChaveDaDuplicata &k);

// The remittance's batch. `dados` names the duplicatas (only their keys are read); they are read
// again under the window's conditions. None left: an empty answer and nothing changed.
// Otherwise the account's numbering moves on under its row lock, every selected duplicata
// without a number gets one by the laser rule, and the answer's rows carry Empresa, Fatura,
// SerieDaFatura, Ordem, NossoNumero with NomeArquivo (the bare file name), NumeroArquivo and Lote.
data::DataPacket atualizaGeraRemessaLote(db::Connection &c, const data::DataPacket &dados, const QString &conta,
                                         const QString &sequencia, const Quem &quem);

// After the file was written: one "REMESSA" row per duplicata of the batch (command "01").
// Refused: an unknown batch, one already confirmed, one another user opened.
void confirmaRemessaLote(db::Connection &c, qint64 lote, const QString &nomeArquivo, const Quem &quem);

// The file of a remittance by bank and server date: 237 "CB" + DDMM + day counter + "." +
// extension; 748 account + month code + DD + "." + extension; others "Remessa.REM".
QString nomeDoArquivoDeRemessa(const QString &banco, const QDate &dia, const QString &contaCorrente,
                               const QString &contadorDoDia, const QString &extensao);

} // namespace cv::collection::server
