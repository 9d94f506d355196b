/*
 * Plays the server side for data set tests: it hands out rows in packets and applies deltas to its
 * tables, all in memory. open copies a table, narrows it and leaves the rows in one pending list,
 * from which it and fetchMore deal out packets. applyUpdates works on a copy of the table, going
 * down through nested details, and puts the copy back only when the errors stay within the limit.
 * The pending list is shared by all providers, so a second open discards what the first had left.
 */
#pragma once
// An in-memory provider for dataset tests: tables by provider name, rows matched by their key
// fields, optimistic conflicts on the changed fields, server-assigned AutoInc keys, refusals
// on demand, and the maxErrors transaction rule.

#include "platform/data/PacketStream.h"
#include "platform/data/Provider.h"

#include <functional>

namespace cv::data::test {

class FakeProvider : public ProviderConnection {
public:
    std::map<QString, DataPacket> tables;
    // Refuses a row before it is applied: return a non-empty message to refuse.
    std::function<QString(const DeltaRow &)> refuse;
    // Requests and deltas are logged on arrival, so those that end in an error or a rollback are
    // listed as well.
    QList<OpenRequest> opens;
    QList<Delta> deltas;
    // Not wound back by a rollback, so numbers given out in a refused delta leave a gap.
    int nextAutoInc = 1000;

    OpenResult open(const OpenRequest &request) override
    {
        opens << request;
        auto it = tables.find(request.provider);
        if (it == tables.end())
            throw RemoteError(QStringLiteral("not-found"), QStringLiteral("Provedor desconhecido"));
        // A copy: the narrowing below must not remove rows from the table itself.
        DataPacket p = it->second;
        // A parameter named like a field narrows the rows, as a WHERE would.
        for (const Param &param : request.params) {
            const int col = p.indexOf(param.name);
            if (col < 0)
                continue;
            // A null parameter matches no row, as a comparison with NULL does in SQL. With several
            // parameters a row has to match them all.
            p.rows.removeIf([&](const Row &r) { return r[col] != param.value || param.value.isNull(); });
        }
        m_pending = p.rows;
        OpenResult res;
        res.packet.fields = p.fields;
        res.packet.rows = take(request.packetRecords);
        // Read after take, which shortens the list. Five rows in packets of 2 give 2, 2 and 1,
        // with more true, true and false.
        res.more = !m_pending.isEmpty();
        // The same cursor is given even when no rows are left, and fetchMore refuses any other.
        res.cursor = 7;
        return res;
    }

    // As the wire's connection gives them: the rows left in the packet's bytes, when they travel
    // as they are (tests whose rows hold what the wire changes open them as values).
    bool packedRows = true;
    int packedPackets = 0;   // packets handed over packed
    OpenResult openPacked(const OpenRequest &request) override { return packed(open(request)); }
    OpenResult fetchMorePacked(const QString &provider, qint64 cursor, int packetRecords) override
    {
        return packed(fetchMore(provider, cursor, packetRecords));
    }

    OpenResult fetchMore(const QString &, qint64 cursor, int packetRecords) override
    {
        if (cursor != 7)
            throw RemoteError(QStringLiteral("protocol"), QStringLiteral("cursor"));
        OpenResult res;
        // Only rows are filled in here; the field definitions came with open.
        res.packet.rows = take(packetRecords);
        res.more = !m_pending.isEmpty();
        res.cursor = 7;
        return res;
    }

    ApplyResult applyUpdates(const QString &provider, const Delta &delta, int maxErrors) override
    {
        deltas << delta;
        // The provider must be in tables, since at throws when the name is missing.
        DataPacket work = tables.at(provider);
        ApplyResult res;
        applyLevel(work.fields, work.rows, delta, {}, res);
        res.errorCount = int(res.errors.size());
        // A negative maxErrors accepts any number of errors. With 1, a single refused row still
        // lets the others in, while two leave the table as it was. The errors are reported either
        // way.
        if (maxErrors >= 0 && res.errorCount > maxErrors) {
            res.applied.clear();   // rolled back
            return res;
        }
        tables[provider] = work;
        return res;
    }

private:
    OpenResult packed(OpenResult res)
    {
        if (!packedRows)
            return res;
        auto p = std::make_shared<PackedRows>();
        // Goes packed only if the bytes also decode to an equal packet. Rows the wire would alter,
        // or that the packed form does not take, are handed over as values.
        if (decodePackedRows(encodePacket(res.packet), *p) && decodePacket(encodePacket(res.packet)) == res.packet) {
            res.packet.rows.clear();
            res.packed = std::move(p);
            ++packedPackets;
        }
        return res;
    }

    QList<Row> take(int n)
    {
        QList<Row> out;
        // A negative count means all the rows. A count beyond the end is cut by mid to what is
        // there.
        if (n < 0) n = int(m_pending.size());
        out = m_pending.mid(0, n);
        m_pending = m_pending.mid(n);
        return out;
    }

    // Compares just the fields marked as key. If no field is marked, any two rows count as the
    // same.
    static bool sameKey(const QList<FieldDef> &fields, const Row &a, const Row &b)
    {
        for (int i = 0; i < fields.size(); ++i)
            if (fields[i].key && a.value(i) != b.value(i))
                return false;
        return true;
    }

    // Applies one level of a delta to rows in place and calls itself for the details. path lists
    // the nested columns leading here: empty at the top, {2} for the details in column 2.
    void applyLevel(const QList<FieldDef> &fields, QList<Row> &rows, const Delta &delta, const QList<int> &path, ApplyResult &res)
    {
        for (const DeltaRow &dr : delta.rows) {
            // Only records the error. The caller must follow it with continue, which leaves the
            // switch as well and goes on to the next delta row.
            auto fail = [&](const QString &code, const QString &msg, const Row &current) {
                ReconcileError e;
                e.rowId = dr.rowId;
                e.kind = dr.kind;
                e.code = code;
                e.message = msg;
                e.current = current;
                e.path = path;
                res.errors << e;
            };
            // Asked at every level and for every kind of row, unmodified parents included.
            if (refuse) {
                const QString msg = refuse(dr);
                if (!msg.isEmpty()) {
                    fail(QStringLiteral("check"), msg, {});
                    continue;
                }
            }
            // An existing row is looked up by its old values, so it is found even when the delta
            // changes its key.
            const Row &probe = dr.kind == UpdateKind::Insert ? dr.newValues : dr.oldValues;
            qsizetype at = -1;
            for (qsizetype i = 0; i < rows.size(); ++i)
                if (sameKey(fields, rows[i], probe))
                    at = i;
            Row stored;
            switch (dr.kind) {
            case UpdateKind::Insert: {
                Row nr = dr.newValues;
                // Numbers are assigned before the duplicate check, because an AutoInc field may be
                // part of the key. The search is then repeated with the completed row. A value
                // that came with the row is kept.
                for (int i = 0; i < fields.size(); ++i)
                    if (fields[i].type == FieldType::AutoInc && nr[i].isNull())
                        nr[i] = qlonglong(nextAutoInc++);
                at = -1;
                for (qsizetype i = 0; i < rows.size(); ++i)
                    if (sameKey(fields, rows[i], nr))
                        at = i;
                if (at >= 0) {
                    fail(QStringLiteral("key-violation"), QStringLiteral("Chave duplicada"), rows[at]);
                    continue;
                }
                rows << nr;
                at = rows.size() - 1;
                stored = nr;
                break;
            }
            case UpdateKind::Modify: {
                if (at < 0) {
                    fail(QStringLiteral("not-found"), QStringLiteral("Registro não encontrado"), {});
                    continue;
                }
                // Only fields this delta changes can conflict: if someone else altered another
                // field of the row, both changes stand.
                bool conflict = false;
                for (int i = 0; i < fields.size(); ++i)
                    if (dr.changed.testBit(i) && rows[at][i] != dr.oldValues[i])
                        conflict = true;
                if (conflict) {
                    fail(QStringLiteral("conflict"), QStringLiteral("Registro alterado por outro usuário"), rows[at]);
                    continue;
                }
                for (int i = 0; i < fields.size(); ++i)
                    if (dr.changed.testBit(i))
                        rows[at][i] = dr.newValues[i];
                stored = rows[at];
                break;
            }
            case UpdateKind::Delete:
                if (at < 0) {
                    fail(QStringLiteral("not-found"), QStringLiteral("Registro não encontrado"), {});
                    continue;
                }
                break;
            // An unmodified row is there to lead to its details. If it is gone, it and its details
            // are skipped without an error.
            case UpdateKind::Unmodified:
                if (at < 0)
                    continue;
                stored = rows[at];
                break;
            }
            for (const auto &[slot, nested] : dr.details) {
                if (at < 0)
                    break;
                // value gives a copy, so the changed packet has to be written back into the cell
                // below. A cell that was null has no fields yet and takes them from the column's
                // definition.
                DataPacket np = rows[at][slot].value<DataPacket>();
                if (np.fields.isEmpty() && fields[slot].nestedFields)
                    np.fields = *fields[slot].nestedFields;
                // Runs before the parent is added to applied, so detail entries come ahead of
                // their parent's.
                applyLevel(np.fields, np.rows, nested, path + QList<int>{slot}, res);
                rows[at][slot] = QVariant::fromValue(np);
                stored = rows[at];
            }
            if (dr.kind == UpdateKind::Delete) {
                rows.removeAt(at);
                AppliedRow a;
                a.rowId = dr.rowId;
                a.path = path;
                res.applied << a;
            } else {
                AppliedRow a;
                a.rowId = dr.rowId;
                a.path = path;
                a.values = stored;
                // Nested cells are blanked in the answer, since detail rows report their own
                // values under their own path.
                for (int i = 0; i < fields.size(); ++i)
                    if (fields[i].type == FieldType::Nested)
                        a.values[i] = QVariant();
                res.applied << a;
            }
        }
    }

    // Rows of the latest open that no packet has carried yet.
    QList<Row> m_pending;
};

} // namespace cv::data::test
