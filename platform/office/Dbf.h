#pragma once
// A reader of dBASE tables (.dbf, levels III to 7 without their index and memo files): the
// field list and the rows, text in Windows-1252. Deleted rows stay readable and are flagged.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace cv::office {

struct DbfField {
    QString name;        // upper case as stored
    char type = 'C';     // C text, N/F number, D date, L logical, M memo (block number only)
    int length = 0;
    int decimals = 0;
    int offset = 0;      // in the record, after the deletion flag
};

class DbfTable {
public:
    // Reads the whole table; false with `error` set when the bytes are not a dBASE table.
    bool open(const QString &path, QString *error = nullptr);
    bool load(const QByteArray &bytes, QString *error = nullptr);

    const QList<DbfField> &fields() const { return m_fields; }
    int fieldIndex(const QString &name) const;    // case-insensitive; -1 when absent
    int recordCount() const { return m_count; }
    bool isDeleted(int row) const;
    // The stored text without trailing blanks (numbers without leading blanks).
    QString text(int row, const QString &field) const;
    // Typed: text, a number (qint64 without decimals, double with), QDate, bool; null when blank
    // or the field is absent.
    QVariant value(int row, const QString &field) const;

private:
    QByteArrayView cell(int row, int field) const;
    QByteArray m_bytes;
    QList<DbfField> m_fields;
    int m_count = 0;
    int m_headerLength = 0;
    int m_recordLength = 0;
};

} // namespace cv::office
