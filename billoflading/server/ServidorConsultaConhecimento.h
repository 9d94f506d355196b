#pragma once
// The server part of the bill of lading query screen: its named read-only statements served
// through DataSetProvider_ConhecimentoConsulta, DataSetProvider_CnhOcoConsulta (occurrences with
// their history) and DataSetProvider_CR (invoice, instalments, their entries), set by the method
// ConsultaDeConhecimento; and the billing block of its "Ajuda" key. Right: the screen's menu row.

#include "platform/data/Provider.h"

#include <QString>
#include <QVariant>

namespace cv::db { class Connection; struct ProviderDef; }

namespace cv::billoflading::server {

inline constexpr auto TelaConsultaDeConhecimento = "Form_ConhecimentoConsulta";

// One named statement with its provider and its values bound: texts trimmed on the right
// (fixed-width keys compare as stored), dates as whole days, names as LIKE prefixes.
struct ConsultaNomeada {
    QString provider;
    QString sql;
    cv::data::Params params;
};
// Throws RemoteError("denied") for a name the screen does not have.
ConsultaNomeada consultaNomeada(const QString &nome, const QVariantList &valores);
QStringList nomesDasConsultas();

// A LIKE pattern that finds the texts beginning with `texto` taken literally.
QString prefixoParaLike(const QString &texto);

// Inserts the block "001" for the bill; refuses an empty key, a bill that does not exist and a
// bill that is already blocked, each with its message.
void bloqueiaFaturamento(db::Connection &c, const QString &filialLancamento, const QString &controle);

void semeiaMenuDaConsulta(db::Connection &c);

} // namespace cv::billoflading::server
