#pragma once
// A layout's data read from a client dataset: the record is the dataset's current row, lists
// are its Nested fields (or datasets given by name), predicates and look-ups are functions the
// subsystem names. Tests fill the same dataset from a packet made in memory.

#include "platform/print/TextLayout.h"

#include <QHash>
#include <functional>

namespace cv::data { class ClientDataSet; }

namespace cv::print::layout {

class DataSetLayoutSource : public LayoutSource {
public:
    explicit DataSetLayoutSource(cv::data::ClientDataSet *record);

    // A list that is not a Nested field of the record.
    void addList(const QString &name, cv::data::ClientDataSet *rows);
    void addPredicate(const QString &name, std::function<bool()> test);
    void addLookup(const QString &name, std::function<QStringList()> find);

    QString text(const QString &field) const override;
    double number(const QString &field) const override;
    bool isNull(const QString &field) const override;
    int rowCount(const QString &list) const override;
    QString rowText(const QString &list, int row, const QString &field) const override;
    double rowNumber(const QString &list, int row, const QString &field) const override;
    bool predicate(const QString &name) const override;
    QStringList lookup(const QString &name) const override;

private:
    cv::data::ClientDataSet *rows(const QString &list) const;
    // The list's cursor on `row` (it stays there, as a layout that moved it would leave it).
    const cv::data::ClientDataSet *at(const QString &list, int row) const;

    cv::data::ClientDataSet *m_record;
    QHash<QString, cv::data::ClientDataSet *> m_lists;
    QHash<QString, std::function<bool()>> m_predicates;
    QHash<QString, std::function<QStringList()>> m_lookups;
};

} // namespace cv::print::layout
