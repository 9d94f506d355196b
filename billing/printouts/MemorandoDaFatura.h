#pragma once
// The texts of the invoice page reports built line by line: the bill memo with its sheets of
// 42 bills and the totals, and the observations memo.

#include "billing/printouts/DadosDaFatura.h"

#include <QStringList>

namespace cv::shell { struct TConfig; }

namespace cv::billing {

inline constexpr int ConhecimentosPorFolha = 42;

// The heading and the line of 141 hyphens; without the recipient column for the
// installations whose memo leaves it blank.
QStringList CabecalhoDoMemorando(bool semDestinatario);
QString LinhaDeHifens();
// One bill of the bill list (`DadosDaFatura::ctrc`), cut to 200 characters.
QString LinhaDoConhecimento(const RegistroDaFatura &ctrc, bool semDestinatario);
// The totals of the bill list; a sum without value leaves only the counts.
QString LinhaDeTotais(const QList<RegistroDaFatura> &ctrc);
// The memo of each sheet in order: every full sheet ends with the hyphen line and
// "Continua.......", the last carries the totals. No bill: one sheet with the heading only.
QList<QStringList> FolhasDoMemorando(const QList<RegistroDaFatura> &ctrc, bool semDestinatario);

// The observations memo: the first eight user notes, the payment instructions (the bearer's
// account's lines unless the bearer is "001", then the instalment's own) and the branch's
// invoice messages, each block under its dashed heading when any of its lines is not blank.
QStringList ObservacoesDaFatura(const DadosDaFatura &dados, const shell::TConfig &sessao);

} // namespace cv::billing
