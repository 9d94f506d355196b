#pragma once
// The boleto component screen's server methods on the finance identity, each in the caller's
// transaction: the account's nosso-número counter read and advanced in one step, the printed
// state after a first print, and the marking of a remittance file's duplicatas with the
// account's remittance number. A refusal throws data::RemoteError("denied") and rolls back.
#include <QDateTime>
#include <QList>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::collection::server {

// The account's counter as stored (trimmed), after storing it plus one as a plain number
// ("007" reads "007" and stores "8"), under the account's row lock. The boleto prints the counter
// plus one: that number is recorded as issued to the account (NossoNumeroEmitido, with the user
// and the server's time). Refused: an account without boleto settings, a counter that is not a
// whole number within 64 bits.
QString proximoNossoNumeroConta(db::Connection &c, const QString &conta, const QString &usuario = {}, const QDateTime &agora = {});

struct BoletoImpresso {
    QString empresa, fatura, serie, ordem;
    QString nossoNumero;   // as the boleto printed it
};

// "BLOQUETO IMPRESSO" with its number (bank 341: the first eight characters) and the account's
// instruction columns, on each duplicata of the account still waiting for its print; the others
// are left alone. The number of duplicatas written. The number (less its check digit, which
// bank 341's eight characters do not carry) must be one the account's counter issued and no
// duplicata took; it is then the duplicata's. Refused otherwise, nothing of the call written.
int gravaBloquetoImpresso(db::Connection &c, const QString &conta, const QList<BoletoImpresso> &boletos);

struct DuplicataRemetida {
    QString empresa, fatura, serie, ordem;
};

// Every duplicata of the file marked sent ("NAO", the file, `quando`) and the account's
// remittance number moved to `sequencia`, only while it still holds the number before it.
// Refused, with nothing marked: another workstation took the number, a duplicata that is not the
// account's or no longer marked for remittance.
void gravaRemessaEnviada(db::Connection &c, const QString &conta, const QString &sequencia, const QString &arquivo,
                         const QDateTime &quando, const QList<DuplicataRemetida> &duplicatas);

} // namespace cv::collection::server
