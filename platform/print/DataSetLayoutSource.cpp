/*
 * Answers a text layout's questions from live datasets, reading each value when it is asked for
 * and copying no rows. Record fields come from wherever m_record's cursor stands, while list rows
 * are reached by moving the list's own cursor, so even the const readers change dataset state that
 * other holders see. The dataset pointers are kept and not deleted here, so the datasets must
 * outlive this object.
 */
#include "platform/print/DataSetLayoutSource.h"

#include "platform/data/ClientDataSet.h"

namespace cv::print::layout {

using cv::data::ClientDataSet;
using cv::data::Field;

DataSetLayoutSource::DataSetLayoutSource(ClientDataSet *record) : m_record(record) {}

void DataSetLayoutSource::addList(const QString &name, ClientDataSet *rows) { m_lists.insert(name, rows); }

void DataSetLayoutSource::addPredicate(const QString &name, std::function<bool()> test)
{
    m_predicates.insert(name, std::move(test));
}

void DataSetLayoutSource::addLookup(const QString &name, std::function<QStringList()> find)
{
    m_lookups.insert(name, std::move(find));
}

namespace {

// Fields of a closed dataset, of an empty one or absent from it print as empty.
const Field *readableField(const ClientDataSet *ds, const QString &name)
{
    if (!ds || !ds->active() || ds->isEmpty())
        return nullptr;
    return ds->findField(name);
}

} // namespace

QString DataSetLayoutSource::text(const QString &field) const
{
    const Field *f = readableField(m_record, field);
    return f ? f->asString() : QString();
}

double DataSetLayoutSource::number(const QString &field) const
{
    const Field *f = readableField(m_record, field);
    return f ? f->asFloat() : 0.0;
}

bool DataSetLayoutSource::isNull(const QString &field) const
{
    const Field *f = readableField(m_record, field);
    return !f || f->isNull();
}

ClientDataSet *DataSetLayoutSource::rows(const QString &list) const
{
    // A list given by addList wins over a Nested field of the same name; a null pointer stored
    // there counts as absent. A name found in neither place yields null, which rowCount reports as
    // 0.
    if (ClientDataSet *ds = m_lists.value(list))
        return ds;
    if (m_record && m_record->active() && !m_record->isEmpty())
        if (Field *f = m_record->findField(list))
            return f->nestedDataSet();
    return nullptr;
}

int DataSetLayoutSource::rowCount(const QString &list) const
{
    const ClientDataSet *ds = rows(list);
    return ds && ds->active() ? ds->recordCount() : 0;
}

const ClientDataSet *DataSetLayoutSource::at(const QString &list, int row) const
{
    ClientDataSet *ds = rows(list);
    if (!ds || !ds->active() || row < 0 || row >= ds->recordCount())
        return nullptr;
    // Layout rows count from 0 and recNo from 1, so row 0 is record 1 and row 4 is record 5.
    // Reading several fields of one row moves the cursor only once.
    if (ds->recNo() != row + 1)
        ds->setRecNo(row + 1);
    return ds;
}

QString DataSetLayoutSource::rowText(const QString &list, int row, const QString &field) const
{
    const Field *f = readableField(at(list, row), field);
    return f ? f->asString() : QString();
}

double DataSetLayoutSource::rowNumber(const QString &list, int row, const QString &field) const
{
    const Field *f = readableField(at(list, row), field);
    return f ? f->asFloat() : 0.0;
}

bool DataSetLayoutSource::predicate(const QString &name) const
{
    const auto it = m_predicates.constFind(name);
    // A name never registered throws, so it cannot pass for a test that answered false.
    if (it == m_predicates.constEnd())
        throw LayoutError("unknown predicate " + name.toStdString());
    return (*it)();
}

QStringList DataSetLayoutSource::lookup(const QString &name) const
{
    const auto it = m_lookups.constFind(name);
    if (it == m_lookups.constEnd())
        throw LayoutError("unknown look-up " + name.toStdString());
    return (*it)();
}

} // namespace cv::print::layout
