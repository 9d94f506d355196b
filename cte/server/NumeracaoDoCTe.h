#pragma once
// The CT-e number, numeric code, emission date and access key of a bill, handed out by the
// server in the caller's transaction, and the server date the build takes for re-sent bills.

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::cte::server {

// "yyyy-mm-dd" followed by "yyyy-mm-ddThh:mm:ss" (characters 1-10 and 11-29).
QString dataDoCTe(const QDateTime &agora);

struct PedidoDeNumeracao {
    QString filialLancamento, controle, serie, lote, versao;   // versao: "vm103", "vm104", "vm200"
    // The status the bill must hold: "000" for the workstations; the server's own sender numbers
    // the bills handed to it ("ENV") that have no key yet. Never taken from a client.
    QString statusEsperado = QStringLiteral("000");
};

struct NumeracaoDoCTe {
    QString chave, numero, codigoNumerico, codigoUF;
    QDateTime emissao;
};

// The answer's positions: 1-44 key, 45-53 the batch number (nine digits), 54-62 the number
// (nine digits), 63-71 the numeric code (nine digits; for vm104/vm200 a "0" and eight digits),
// 72-90 the emission date-time ("yyyy-mm-ddThh:mm:ss", the date at 72-81).
QString textoDaNumeracao(const NumeracaoDoCTe &n, const QString &lote);

// Numbers a bill of `filialDaSessao` still in "000" (or the request's `statusEsperado`): the next number of the branch and series
// (continuing from the highest stored the first time), a random numeric code, the key in the
// layout's structure; stores them on the bill and in CTeNumeroGerado. Throws
// data::RemoteError("refused") for a bill of another branch or already numbered,
// ("not-found") for a missing bill.
NumeracaoDoCTe numeraCTe(db::Connection &c, const PedidoDeNumeracao &pedido, const QString &filialDaSessao,
                         const QDateTime &agora);

// The state's code as the component lists it ("35" for "SP"); empty for an unknown state.
QString codigoDoEstado(const QString &uf);

} // namespace cv::cte::server
