#pragma once
// How the pre-printed and invoice-line manifests read the print holder's rows: a field's text
// (a date-time as date plus time unless midnight), its number, its date, and the address lines.

#include "platform/data/ClientDataSet.h"
#include "platform/text/DateFormat.h"

#include <QDateTime>
#include <QString>

namespace cv::manifests::printouts::leitura {

inline QString texto(const data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    if (!f || f->isNull())
        return {};
    const QVariant v = f->value();
    if (v.metaType().id() == QMetaType::QDateTime)
        return text::dateTimeToStr(v.toDateTime());
    return f->asString();
}
inline QString aparado(const data::ClientDataSet &ds, const char *campo) { return texto(ds, campo).trimmed(); }
inline QString inicio(const data::ClientDataSet &ds, const char *campo, int n) { return texto(ds, campo).left(n); }
inline double numero(const data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    return f && !f->isNull() ? f->asFloat() : 0.0;
}
inline QString data(const data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    return f && !f->isNull() ? text::dateToStr(f->asDate()) : QString();
}
// Type + blank + street + "," + number, each trimmed (cut to n characters first when n > 0).
inline QString endereco(const data::ClientDataSet &ds, const char *tipo, const char *rua, const char *numeroDaCasa, int nTipo = 0,
                        int nRua = 0, int nNumero = 0)
{
    auto parte = [&](const char *c, int n) { return (n > 0 ? inicio(ds, c, n) : texto(ds, c)).trimmed(); };
    return parte(tipo, nTipo) + u' ' + parte(rua, nRua) + u',' + parte(numeroDaCasa, nNumero);
}

} // namespace cv::manifests::printouts::leitura
