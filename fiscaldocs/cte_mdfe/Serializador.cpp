/*
 * Turns master-detail datasets into JSON text by walking them with their own cursors.
 * SerializarDataSets picks the datasets that have no master in the list, and serialObjeto then
 * descends from each into its details, record by record. The walk moves the cursors and does not
 * put them back, so a caller that needs its current record must keep it.
 */
#include "fiscaldocs/cte_mdfe/Serializador.h"

#include "platform/data/ClientDataSet.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace cv::fiscal {

using cv::data::ClientDataSet;

namespace {

QString serialJson(const QJsonValue &v)
{
    // Qt's writer takes an array or an object, not a bare value, so the value travels in a
    // one-element array and the brackets are cut off: ["x"] becomes "x", quotes and escapes
    // included.
    const QByteArray a = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

// The name is written without escaping, so it must be Latin-1 text with no quote, backslash or
// control character; only the value is escaped.
QString serialMembro(const char *nome, const QJsonValue &v)
{
    return QLatin1Char('"') + QLatin1String(nome) + QStringLiteral("\":") + serialJson(v);
}

QString serialObjeto(ClientDataSet *dataSet, const QList<ClientDataSet *> &todos, const QString &extras)
{
    QList<ClientDataSet *> detalhes;
    for (ClientDataSet *ds : todos)
        if (ds && ds != dataSet && ds->masterSource() == dataSet)
            detalhes << ds;

    QStringList itens;
    dataSet->first();
    // An empty dataset still gives one entry, so the layout's bands always find their fields.
    do {
        const bool vazio = dataSet->isEmpty();
        QStringList registro;
        for (int i = 0; i < dataSet->fieldCount(); ++i) {
            const cv::data::Field *f = dataSet->field(i);
            registro << QLatin1Char('{') + serialMembro("Name", f->fieldName()) + QLatin1Char(',')
                            + serialMembro("Value", vazio || f->isNull() ? QString() : f->asString())
                            + QLatin1Char(',') + serialMembro("Size", f->size()) + QLatin1Char(',')
                            + serialMembro("Type", QStringLiteral("string")) + QLatin1Char('}');
        }
        // Must run before next(): the details are read while the master stands on this record.
        // Each call starts with first(), so a detail left at its end by the previous record is
        // rewound.
        for (ClientDataSet *detalhe : detalhes)
            registro << serialObjeto(detalhe, todos,
                                     QLatin1Char(',') + serialMembro("Type", QStringLiteral("dataset"))
                                         + QLatin1Char(',') + serialMembro("IndexFieldNames", detalhe->indexFieldNames())
                                         + QLatin1Char(',') + serialMembro("MasterFields", detalhe->masterFields()));
        itens << QLatin1Char('[') + registro.join(QLatin1Char(',')) + QLatin1Char(']');
        dataSet->next();
    } while (!dataSet->eof());

    return QLatin1Char('{') + serialMembro("Name", dataSet->objectName()) + QStringLiteral(",\"Items\":[")
           + itens.join(QLatin1Char(',')) + QLatin1Char(']') + extras + QLatin1Char('}');
}

}  // namespace

bool EhDetalhe(const QList<ClientDataSet *> &lista, const ClientDataSet *dataSet)
{
    if (!dataSet || !dataSet->masterSource())
        return false;
    // A dataset whose master is outside the list counts as top-level, otherwise it would vanish
    // from the text.
    for (const ClientDataSet *ds : lista)
        if (ds && ds == dataSet->masterSource())
            return true;
    return false;
}

QString DataSetParaJson(ClientDataSet *dataSet, const QList<ClientDataSet *> &todos)
{
    return serialObjeto(dataSet, todos, QString());
}

void SerializarDataSets(const QList<ClientDataSet *> &lista, QString &texto)
{
    if (lista.isEmpty())
        return;
    QStringList elementos;
    for (ClientDataSet *ds : lista)
        if (ds && !EhDetalhe(lista, ds))
            elementos << DataSetParaJson(ds, lista);
    texto = QLatin1Char('[') + elementos.join(QLatin1Char(',')) + QLatin1Char(']');
}

}  // namespace cv::fiscal
