#pragma once
// Printed numbers and fiscal seals of paper bills of lading, given by the server: a counter per
// origin branch and series (per branch for seals), seeded once from the highest number stored,
// locked while a number is checked and stored so two workstations never print one number twice.

#include <QDateTime>
#include <QString>

namespace cv::db { class Connection; }

namespace cv::billoflading::server {

inline constexpr auto MensagemNumeroInvalido = "Informe o Próximo Número Corretamente";

// The number the print queue proposes for the branch's series: "00000001" for a series never
// printed. Reads only.
QString proximoNumeroDeCnh(db::Connection &c, const QString &filial, const QString &serie);
// The fiscal seal proposed for the branch, 10 digits.
QString proximoSeloFiscal(db::Connection &c, const QString &filial);

struct NumeroDoCnh {
    QString filialLancamento, controle;
    QString numero;             // as typed; padded to 8 digits
    QString selo;               // empty or zeros: none
    QString filialDaSessao;     // the session's branch, never the client's word
    QDateTime emissao;          // set on the bill when valid: the special regime's emission date
    bool tambemCadastro = false;   // the entry date too (an installation's chosen date)
};

// Stores the number (and seal) of a bill awaiting printing, inside the caller's transaction, and
// answers the number the bill now holds: the one it already had from an earlier, failed print, or
// the one asked. Throws data::RemoteError("refused") with the screen's text when the bill is not
// waiting, not of the session's branch, or the number is held by another bill of its origin
// branch and series.
QString atualizaNumeroDeCnh(db::Connection &c, const NumeroDoCnh &pedido);

// Takes the row lock of the counter of an origin branch and series (made from the stored numbers
// when new): whoever stores a printed number of that series holds it first.
void travaNumeracaoDaSerie(db::Connection &c, const QString &filialOrigem, const QString &serie);

// Takes the next free number of the series' counter for a document the server creates itself
// (a minuta), inside the caller's transaction; numbers other bills hold are skipped.
QString tomaProximoNumeroDeCnh(db::Connection &c, const QString &filialOrigem, const QString &serie);

// Marks a numbered bill printed ("DOCUMENTO IMPRESSO") with a history line and puts it into the
// billing queue (invoices::server::DisponibilizaParaFaturamento); a bill already printed is left
// as it is. Inside the caller's transaction.
void confirmaImpressaoDeCnh(db::Connection &c, const QString &filialLancamento, const QString &controle,
                            const QString &filial, const QString &usuario, const QDateTime &agora);

} // namespace cv::billoflading::server
