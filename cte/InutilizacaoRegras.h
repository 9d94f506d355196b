#pragma once
// The rules of the CT-e voiding and cancellation screens that need no window.

#include "shell/PainelDePesquisa.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace cv::cte {

inline constexpr auto JustificativaDaInutilizacao = "Salto de numeracao devido falha na internet";

// A day as the period's bounds: from its first to its last instant (the screen kit's).
using shell::fimDoDia;
using shell::inicioDoDia;
// The period statements' :Inicio and :Fim, the last day whole.
inline data::Params periodoDoCTe(const QDate &inicio, const QDate &fim)
{
    return shell::parametrosDoPeriodo(inicio, fim, QStringLiteral("Inicio"), QStringLiteral("Fim"));
}

// The period must end at least one day before the branch's last authorised emission; no
// emission counts as the earliest date, so every period is refused. The message, or empty.
QString recusaDoPeriodo(const QVariant &ultimaEmissao, const QDate &fim);

// Two digits of the year of the period's start.
QString anoDaInutilizacao(const QDate &inicio);

// The justification typed for a cancellation: trimmed and without accents; empty when it has
// fewer than 15 characters then.
QString justificativaDoCancelamento(const QString &digitada);

// The event's date-time written as SEFAZ wants it: 2014-03-26T14:05:09.
QString dataHoraDoEvento(const QDateTime &agora);

// A typed CT-e or batch number left-padded with zeros to `largura`; empty when the entry is
// not a whole number (an empty entry stays empty and is valid).
bool normalizaNumero(const QString &digitado, int largura, QString *saida);

} // namespace cv::cte
