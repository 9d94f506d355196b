#pragma once
// A bill's history lines written on the server: CnhHistorico in its six-text form (one line as
// the caller wrote it) and in the paper correction letter's form (the corrections of one letter,
// each line worded here with the server's clock and the session's login, all or none).

#include "cte/CartaDeCorrecaoRegras.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::cte::server {

struct AutorDaCarta {
    QString login, filial;
    QDateTime agora;
};

// One line of free text. RemoteError "not-found" for no such bill.
void gravaHistoricoDoCnh(db::Connection &c, const QString &filialLancamento, const QString &controle, const QString &texto,
                         const AutorDaCarta &autor);

// The corrections of one letter, one line each in the given order. RemoteError "input" for none,
// more than ten, an unknown code or an empty text; "not-found" for no such bill. Nothing is
// written unless every line is.
void gravaCartaDeCorrecao(db::Connection &c, const QString &filialLancamento, const QString &controle,
                          const QList<CorrecaoDaCarta> &correcoes, const AutorDaCarta &autor);

} // namespace cv::cte::server
