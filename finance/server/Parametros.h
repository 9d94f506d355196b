#pragma once
// The small pieces the financial server's routines build their statements with: named
// parameters, money to cents, a day at midnight, and the refusal the caller rolls back.

#include "finance/server/ContasAPagar.h"
#include "platform/data/Provider.h"
#include "platform/text/NumberFormat.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

namespace cv::finance::server::parametros {

inline QString texto(const char *s) { return QString::fromUtf8(s); }
inline data::Param pp(const char *nome, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return data::Param{QLatin1String(nome), v, t};
}
inline data::Param dinheiro(const char *nome, double v) { return pp(nome, text::roundMoney(v), data::FieldType::Float); }
inline data::Param dia(const char *nome, const QDate &d) { return pp(nome, QDateTime(d, QTime(0, 0)), data::FieldType::DateTime); }
inline bool zero(double v) { return std::abs(v) < 0.005; }
[[noreturn]] inline void recusa(const QString &m) { throw ErroDoFinanceiro(m); }

} // namespace cv::finance::server::parametros
