#pragma once
// What the warehouse server's sources share: bound texts, values of a row by column, the rights
// a delta's rows carry, provider details and numbering, the demo's insert-if-missing.

#include "appserver/db/Providers.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <initializer_list>
#include <utility>

#include "platform/remote/ServerIdentities.h"

namespace cv::db { class Connection; }
namespace cv::appserver { class CallContext; }

namespace cv::warehouse::server::detail {

inline const QString kLogistica = QString::fromLatin1(remote::identity::Logistica.progId);
// The session's branch: what the screens send as theirs is not trusted.
QString filialDaSessao(appserver::CallContext &ctx);

QString q(const char *sql);
data::Param texto(const char *nome, const QString &v);
QString valorDe(const data::Params &p, const char *coluna);
double numeroDe(const data::Params &p, const char *coluna);
void defineValor(data::Params &p, const char *coluna, const QVariant &v, data::FieldType tipo = data::FieldType::String);
bool existe(db::Connection &c, const char *sql, const data::Params &p);
// A key of twelve digits, as the warehouse numbers its invoices, lists and pallets.
QString doze(qint64 n);
// Every session storing an entry invoice queues here before its duplicate test of series and
// number, so the second of two reads the first one's invoice; held to the caller's transaction.
void travaNumeroDasNotasDeEntrada(db::Connection &c);

// Rows of another branch (by `coluna`) are neither changed nor deleted; a new one is the session's.
void daFilialDaSessao(const data::Delta &delta, const db::ProviderWriter &w, const char *tabela, const char *coluna = "Filial");
// A column only the server writes: refused when sent on an insert or changed on a stored row.
void colunaDoServidor(const data::Delta &delta, const char *tabela, const char *coluna, bool zeroNaInclusao);

db::DetailDef detalhe(const char *campo, const char *sqlTexto, std::initializer_list<std::pair<const char *, const char *>> ligacoes);
db::NumberedField sempreNumerado(const char *campo, const char *contador, const char *porCampo = "");
void semeia(db::Connection &c, const char *tabela, const QStringList &chaves, const QStringList &colunas, const QVariantList &valores);

} // namespace cv::warehouse::server::detail
