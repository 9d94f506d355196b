#pragma once
// The XML and PDF manager screens' sending on the server: a CT-e's files e-mailed to its
// parties through the session branch's sender account of kind "ENVIO DE XML E PDF DO CT-E"
// (TipoDeInformacao), whose password never leaves the server, and a history line on the bill
// for each message the mail server took.

#include "cte/server/EmailDoCTe.h"

namespace cv::cte::server {

inline constexpr auto TipoDeInformacaoDosGerenciadores = "ENVIO DE XML E PDF DO CT-E";
inline constexpr auto TelaGerenciadorXMLePDF = "Form_GerenciadorXMLePDF";
inline constexpr auto TelaGerenciaXML = "Form_GerenciaXML";

// The message for one authorised ("100") or cancelled ("101") CT-e of the series "UNI": to the
// first "E-MAIL CTE" address of its sender, recipient and taker (those present, each once),
// with the files the screen made. The recipients are never the caller's text. RemoteError
// "not-found" for no such bill or no sender account, "denied" for another status or series,
// "input" for no attachment or no address.
EnvioDoCTe montaEmailDosGerenciadores(db::Connection &c, const QString &filialDaSessao, const QString &filialLancamento,
                                      const QString &controle, const QList<net::MailAttachment> &anexos, const QDateTime &agora);

} // namespace cv::cte::server
