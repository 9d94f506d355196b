/*
 * Reads report rows from two stores behind one interface: a packet, walked by a row index kept
 * here, and a client dataset, walked by the dataset's own cursor. Both remember column positions
 * by field name; the packet source keeps them for good, while the dataset source rechecks them at
 * each use. Nested rows come back as a further source, which owns its copy of a nested packet but
 * only borrows a detail dataset.
 */
#include "platform/print/RowSource.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"

namespace cv::print {

namespace {
// Keeps a nested packet alive for the source that reads it.
class OwningPacketSource : public PacketRowSource {
public:
    // The base stores the packet's address and is built before m_hold takes the pointer over, so
    // *p is still valid there; the move leaves the packet itself where it is.
    explicit OwningPacketSource(std::shared_ptr<data::DataPacket> p) : PacketRowSource(*p), m_hold(std::move(p)) {}
private:
    std::shared_ptr<data::DataPacket> m_hold;
};
} // namespace

PacketRowSource::PacketRowSource(const data::DataPacket &packet) : m_packet(&packet) {}

void PacketRowSource::first() { m_row = 0; }

bool PacketRowSource::eof() const { return m_row >= m_packet->rows.size(); }

void PacketRowSource::next()
{
    if (!eof())
        ++m_row;
}

int PacketRowSource::column(const QString &field) const
{
    auto it = m_columns.constFind(field);
    if (it != m_columns.cend())
        return *it;
    const int i = m_packet->indexOf(field);
    // A missing field is cached too, as a negative index, so the packet's columns must not change
    // while this source is in use.
    m_columns.insert(field, i);
    return i;
}

QVariant PacketRowSource::value(const QString &field) const
{
    const int i = column(field);
    if (i < 0 || eof())
        return {};
    const data::Row &row = m_packet->rows[m_row];
    // A row may hold fewer values than the packet has columns; the rest read as an invalid
    // QVariant.
    return i < row.size() ? row[i] : QVariant();
}

std::unique_ptr<RowSource> PacketRowSource::nested(const QString &field) const
{
    const QVariant v = value(field);
    if (!v.canConvert<data::DataPacket>())
        return nullptr;
    return std::make_unique<OwningPacketSource>(std::make_shared<data::DataPacket>(v.value<data::DataPacket>()));
}

DataSetRowSource::DataSetRowSource(data::ClientDataSet *dataSet) : m_ds(dataSet) {}

void DataSetRowSource::first()
{
    if (m_ds && m_ds->active())
        m_ds->first();
}

bool DataSetRowSource::eof() const
{
    // A closed dataset has no rows, as the old engines printed it.
    return !m_ds || !m_ds->active() || m_ds->eof();
}

void DataSetRowSource::next()
{
    if (!eof())
        m_ds->next();
}

const data::Field *DataSetRowSource::fieldNamed(const QString &field) const
{
    auto it = m_columns.constFind(field);
    // The remembered index counts only if the field at that place still bears the name, ignoring
    // case; otherwise the name is searched again.
    if (it != m_columns.cend() && *it < m_ds->fieldCount()
        && m_ds->field(*it)->fieldName().compare(field, Qt::CaseInsensitive) == 0)
        return m_ds->field(*it);
    const data::Field *f = m_ds->findField(field);
    if (f)
        m_columns.insert(field, f->index());
    return f;
}

QVariant DataSetRowSource::value(const QString &field) const
{
    if (!m_ds || !m_ds->active())
        return {};
    const data::Field *f = fieldNamed(field);
    return f ? f->value() : QVariant();
}

std::unique_ptr<RowSource> DataSetRowSource::nested(const QString &field) const
{
    if (!m_ds || !m_ds->active())
        return nullptr;
    data::Field *f = m_ds->findField(field);
    if (!f || f->dataType() != data::FieldType::Nested)
        return nullptr;
    data::ClientDataSet *detail = f->nestedDataSet();
    return detail ? std::make_unique<DataSetRowSource>(detail) : nullptr;
}

std::optional<QString> DataSetRowSource::fieldText(const QString &field) const
{
    // An empty string, not nullopt, for a closed dataset or an unknown field: nullopt would hand
    // the text back to the engine's own display rules.
    if (!m_ds || !m_ds->active())
        return QString();
    const data::Field *f = fieldNamed(field);
    if (!f)
        return QString();
    return f->displayText();
}

} // namespace cv::print
