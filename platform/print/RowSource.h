#pragma once
// What the page-report engine needs of its data: rows in order, values by field name,
// and the nested rows of a field (detail of a master row).

#include <QString>
#include <QVariant>
#include <memory>

namespace cv::data {
struct DataPacket;
}

namespace cv::print {

class RowSource {
public:
    virtual ~RowSource() = default;
    virtual void first() = 0;
    virtual bool eof() const = 0;
    virtual void next() = 0;
    virtual QVariant value(const QString &field) const = 0;
    // Rows of a nested field of the current row; null when the field has none.
    virtual std::unique_ptr<RowSource> nested(const QString &field) const { return nullptr; }
};

// Over a data packet (rows read by value, nested packets held in the row's QVariant).
class PacketRowSource : public RowSource {
public:
    explicit PacketRowSource(const data::DataPacket &packet);   // the packet must outlive this
    void first() override;
    bool eof() const override;
    void next() override;
    QVariant value(const QString &field) const override;
    std::unique_ptr<RowSource> nested(const QString &field) const override;

private:
    const data::DataPacket *m_packet;
    qsizetype m_row = 0;
};

} // namespace cv::print
