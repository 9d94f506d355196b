#pragma once
// The parameters billing's server code binds over and over: named values, dates that may be
// null, an invoice's key and a bill's key.

#include "billing/Razao.h"
#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"
#include "platform/data/WallTime.h"

namespace cv::billing::server::parametro {

inline data::Param p(const char *nome, const QVariant &v) { return data::Param{QLatin1String(nome), v}; }
inline data::Param quando(const char *nome, const QDateTime &d)
{
    return data::Param{QLatin1String(nome), d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime)),
                       data::FieldType::DateTime};
}
inline data::Params daFatura(const ChaveDaFatura &k)
{
    return {p("Empresa", k.empresa), p("Fatura", k.fatura), p("SerieDaFatura", k.serie)};
}
inline data::Params doConhecimento(const QString &filial, const QString &controle)
{
    return {p("FilialLancamento", filial), p("Controle", controle)};
}
inline QString t(const QVariant &v) { return v.toString().trimmed(); }

// A date as the screens send it: a day number (days since 30/12/1899), a date, a date-time or a
// text ("dd/mm/yyyy" or ISO).
inline QDateTime dataDoArgumento(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDate: return data::wallDateTime(v.toDate());
    case QMetaType::QDateTime: return data::toWall(v.toDateTime());
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const double dias = v.toDouble();
        return data::wallDateTime(QDate(1899, 12, 30)).addMSecs(qint64(dias * 86400000.0 + (dias >= 0 ? 0.5 : -0.5)));
    }
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        const QDate br = QDate::fromString(s.left(10), QStringLiteral("dd/MM/yyyy"));
        return br.isValid() ? data::wallDateTime(br) : data::parseIsoDateTime(s);
    }
    default: return {};
    }
}

// An amount sent as a double, a currency, an integer or a text with either decimal separator.
inline double valorDoArgumento(const QVariant &v)
{
    if (v.metaType().id() != QMetaType::QString)
        return v.toDouble();
    QString s = v.toString().trimmed();
    if (s.contains(u','))
        s = s.remove(u'.').replace(u',', u'.');
    return s.toDouble();
}

} // namespace cv::billing::server::parametro
