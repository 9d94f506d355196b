/*
 * Stands in for the server side of a data set: open() hands out the in-memory table and
 * applyUpdates() works a delta into it. The changes are made on a copy of the rows, which replaces
 * the table only when the refusals stay within the caller's limit, so a later open() sees either
 * the accepted rows or none of them. A test fills the table first, sets refuse if some rows should
 * fail, and reads deltas afterwards.
 */
#pragma once
// One table behind a provider, matched on its first column, for screen tests: records the
// deltas it receives and refuses rows on demand.

#include "platform/data/Provider.h"

#include <functional>

namespace cv::ui::test {

using namespace cv::data;

class FakeServer : public ProviderConnection {
public:
    DataPacket table;
    QList<Delta> deltas;
    // Return a message to refuse the row (the server's current row goes with it).
    std::function<QString(const DeltaRow &)> refuse;

    static FieldDef text(const char *name, int size, bool key = false)
    {
        FieldDef f;
        f.name = QString::fromLatin1(name);
        f.type = FieldType::String;
        f.size = size;
        f.key = key;
        f.originTable = QStringLiteral("FILIAL");
        f.originColumn = f.name;
        return f;
    }

    OpenResult open(const OpenRequest &) override
    {
        OpenResult r;
        r.packet = table;
        return r;
    }
    // open() has already delivered every row, so there is never a further batch.
    OpenResult fetchMore(const QString &, qint64, int) override { return {}; }

    // A negative maxErrors means no limit. With 0, one refused row out of three leaves the table
    // as it was and empties the applied list, while the errors are still reported.
    ApplyResult applyUpdates(const QString &, const Delta &delta, int maxErrors) override
    {
        // Recorded before any row is judged, so a refused delta can be inspected as well.
        deltas << delta;
        ApplyResult res;
        QList<Row> rows = table.rows;
        for (const DeltaRow &d : delta.rows) {
            // An inserted row has no old values and is keyed by its new ones. The others are
            // looked up by the old key, which lets a change to the key column itself find its row.
            const QVariant key = d.kind == UpdateKind::Insert ? d.newValues.value(0) : d.oldValues.value(0);
            // Looked up afresh for each row, because an append or erase in an earlier round can
            // invalidate iterators into the list.
            const auto at = std::find_if(rows.begin(), rows.end(), [&](const Row &r) { return r.value(0) == key; });
            if (refuse) {
                if (const QString msg = refuse(d); !msg.isEmpty()) {
                    ReconcileError e;
                    e.rowId = d.rowId;
                    e.kind = d.kind;
                    e.code = QStringLiteral("conflict");
                    e.message = msg;
                    if (at != rows.end())
                        e.current = *at;
                    res.errors << e;
                    // A refused row skips both the change and the applied list.
                    continue;
                }
            }
            switch (d.kind) {
            case UpdateKind::Insert: rows << d.newValues; break;
            case UpdateKind::Delete: if (at != rows.end()) rows.erase(at); break;
            case UpdateKind::Modify:
                // Only columns whose bit is set are copied, so the rest keep the server's values.
                if (at != rows.end())
                    for (int i = 0; i < d.newValues.size(); ++i)
                        if (i < d.changed.size() && d.changed.testBit(i))
                            (*at)[i] = d.newValues[i];
                break;
            default: break;
            }
            res.applied << AppliedRow{d.rowId, {}, {}};
        }
        res.errorCount = int(res.errors.size());
        if (maxErrors >= 0 && res.errorCount > maxErrors) {
            res.applied.clear();
            return res;
        }
        table.rows = rows;
        return res;
    }
};

inline void fillBranches(FakeServer &s)
{
    s.table.fields = {FakeServer::text("Filial", 2, true), FakeServer::text("Sigla", 6), FakeServer::text("Cidade", 60)};
    s.table.rows = {{"01", "SPO", "SAO PAULO"}, {"02", "RIO", "RIO DE JANEIRO"}, {"03", "BHZ", "BELO HORIZONTE"}};
}

} // namespace cv::ui::test
