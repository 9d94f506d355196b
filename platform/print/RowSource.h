#pragma once
// What the page-report engine needs of its data: rows in order, values by field name,
// and the nested rows of a field (detail of a master row).

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

namespace cv::data {
struct DataPacket;
class ClientDataSet;
class Field;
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
    // The text a field shows by its own settings (display format, get-text handler);
    // nullopt leaves it to the engine's display rules.
    virtual std::optional<QString> fieldText(const QString &field) const { return std::nullopt; }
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
    int column(const QString &field) const;
    const data::DataPacket *m_packet;
    qsizetype m_row = 0;
    mutable QHash<QString, int> m_columns;   // a band asks for the same names on every row
};

} // namespace cv::print

namespace cv::print {

// Over a client dataset: moves its cursor, as the report engines always did; nested fields
// read the detail dataset of the current row.
class DataSetRowSource : public RowSource {
public:
    explicit DataSetRowSource(data::ClientDataSet *dataSet);   // not owned
    void first() override;
    bool eof() const override;
    void next() override;
    QVariant value(const QString &field) const override;
    std::unique_ptr<RowSource> nested(const QString &field) const override;
    std::optional<QString> fieldText(const QString &field) const override;

private:
    const data::Field *fieldNamed(const QString &field) const;
    data::ClientDataSet *m_ds;
    mutable QHash<QString, int> m_columns;   // checked on use: the dataset may reopen with other fields
};

} // namespace cv::print
