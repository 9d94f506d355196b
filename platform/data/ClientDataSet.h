#pragma once
// The client dataset: rows of a provider held in memory, browsed with a cursor, edited into a
// change log and sent back as a delta with applyUpdates(). Local datasets (createDataSet) use
// the same machinery without a provider.
//
// Events are std::function hooks set by the owner (one handler each, like the screens expect);
// "before" hooks refuse by throwing (abortOperation() for a silent refusal). Data-aware controls
// and DataSetModel listen to the Qt signals, which DisableControls holds back.

#include "platform/data/DataPacket.h"
#include "platform/data/Provider.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

namespace cv::data {

class ClientDataSet;
struct Record;
struct Store;

// A dataset error the user is meant to read ("Campo 'X' não encontrado").
class DataSetError : public std::runtime_error {
public:
    explicit DataSetError(const QString &message, const QString &fieldName = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_fieldName(fieldName) {}
    const QString &message() const { return m_message; }
    // The field the value was refused for, so a screen can put the focus back on it.
    const QString &fieldName() const { return m_fieldName; }
private:
    QString m_message;
    QString m_fieldName;
};

// Thrown by abortOperation(): stops an operation without a message.
struct SilentAbort : std::exception {
    const char *what() const noexcept override { return "aborted"; }
};
[[noreturn]] void abortOperation();

enum class DataSetState { Inactive, Browse, Edit, Insert, CalcFields };
enum class FieldKind { Data, Calculated, Lookup };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
// Order and values as the reconcile dialog lists them.
enum class ReconcileAction { Skip = 0, Abort = 1, Merge = 2, Correct = 3, Cancel = 4, Refresh = 5 };

enum class LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)

enum class FilterOption { CaseInsensitive = 0x1, NoPartialCompare = 0x2 };
Q_DECLARE_FLAGS(FilterOptions, FilterOption)

using Bookmark = qint64;   // 0: no bookmark

class Field {
public:
    ClientDataSet *dataSet() const { return m_dataSet; }
    const QString &fieldName() const { return m_def.name; }
    const FieldDef &def() const { return m_def; }
    FieldType dataType() const { return m_def.type; }
    FieldKind fieldKind() const { return m_kind; }
    int size() const { return m_def.size; }
    int precision() const { return m_def.precision; }
    int index() const { return m_index; }   // position among the dataset's fields
    bool isKey() const { return m_def.key; }

    // Presentation and editing settings; they survive closing and reopening the dataset.
    QString displayLabel() const { return m_displayLabel.isEmpty() ? m_def.name : m_displayLabel; }
    void setDisplayLabel(const QString &s) { m_displayLabel = s; }
    bool visible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool v) { m_readOnly = v; }
    bool required() const { return m_def.required; }
    void setRequired(bool v) { m_def.required = v; }
    const QString &displayFormat() const { return m_displayFormat; }   // "###,##0.00", "dd/mm/yyyy"
    void setDisplayFormat(const QString &s) { m_displayFormat = s; }
    const QString &editFormat() const { return m_editFormat; }
    void setEditFormat(const QString &s) { m_editFormat = s; }
    const QString &editMask() const { return m_editMask; }             // "99.999.999/9999-99;1;_"
    void setEditMask(const QString &s) { m_editMask = s; }
    int displayWidth() const;                                          // characters
    void setDisplayWidth(int w) { m_displayWidth = w; }
    Qt::Alignment alignment() const;                                   // numbers right, others left

    // Value of the current row (or of the row being calculated).
    QVariant value() const;
    QVariant asVariant() const { return value(); }
    QString asString() const;
    double asFloat() const;
    int asInteger() const;
    qint64 asLargeInt() const;
    QDateTime asDateTime() const;
    QDate asDate() const;
    bool asBoolean() const;
    QByteArray asBytes() const;
    bool isNull() const;

    // Assignments need the dataset in edit or insert (or a calculated field in OnCalcFields).
    void setValue(const QVariant &v);
    void setAsVariant(const QVariant &v) { setValue(v); }
    void setAsString(const QString &s);
    void setAsFloat(double d) { setValue(d); }
    void setAsInteger(int i) { setValue(i); }
    void setAsLargeInt(qint64 i) { setValue(qlonglong(i)); }
    void setAsDateTime(const QDateTime &d) { setValue(d); }
    void setAsBoolean(bool b) { setValue(b); }
    void clear() { setValue(QVariant()); }

    // Texts for controls: displayText() with the display format, text() for editing.
    QString displayText() const;
    QString text() const;
    void setText(const QString &s);

    QVariant oldValue() const;   // as read from the server (null for an inserted row)

    // A Nested field's detail dataset for the current row (attached or created on first use).
    ClientDataSet *nestedDataSet();

    // Look-up field settings: keyFields of this dataset matched against lookupKeyFields of
    // lookupDataSet, showing lookupResultField.
    QString keyFields, lookupKeyFields, lookupResultField;
    ClientDataSet *lookupDataSet = nullptr;

    std::function<void(Field &)> onValidate;   // throws to refuse the value
    std::function<void(Field &)> onChange;
    std::function<void(Field &, QString &text, bool displayText)> onGetText;
    std::function<void(Field &, const QString &text)> onSetText;

private:
    friend class ClientDataSet;
    Field(ClientDataSet *ds, FieldDef def, FieldKind kind) : m_dataSet(ds), m_def(std::move(def)), m_kind(kind) {}
    QVariant convertIn(const QVariant &v) const;

    ClientDataSet *m_dataSet;
    FieldDef m_def;
    FieldKind m_kind;
    int m_index = -1;
    int m_slot = -1;                 // position in a record's values
    QString m_displayLabel, m_displayFormat, m_editFormat, m_editMask;
    int m_displayWidth = 0;
    bool m_visible = true;
    bool m_readOnly = false;
    bool m_declared = false;         // made by addField before open: kept across reopening
    ClientDataSet *m_nested = nullptr;
};

// A row the server refused, handed to onReconcileError. `dataSet` is the dataset that holds the
// row (a nested detail for nested rows) and sits on it while the handler runs. The handler may
// change `newValues` (in the order of the dataset's data fields) and answer Correct to resend.
struct ReconcileEvent {
    ClientDataSet *dataSet = nullptr;
    UpdateKind kind = UpdateKind::Modify;
    ReconcileError error;
    Row newValues;   // empty for a delete
    Row oldValues;   // empty for an insert
};
using ReconcileHandler = std::function<ReconcileAction(ReconcileEvent &)>;

// A maintained aggregate over the visible rows: "SUM(Valor)-SUM(Desconto)", "COUNT(*)",
// "MIN(Emissao)", "AVG(Peso)".
struct AggregateDef {
    QString name;
    QString expression;
    QString displayFormat;
};

struct IndexDef {
    QString name;
    QString fields;          // "Filial;Controle"
    QString descFields;      // those of `fields` sorted descending
    bool caseInsensitive = false;
};

class ClientDataSet : public QObject {
    Q_OBJECT
public:
    explicit ClientDataSet(QObject *parent = nullptr);
    ~ClientDataSet() override;

    // --- where the rows come from ----------------------------------------------------------
    ProviderConnection *remoteServer() const { return m_remote; }
    void setRemoteServer(ProviderConnection *c) { m_remote = c; }
    const QString &providerName() const { return m_provider; }
    void setProviderName(const QString &p) { m_provider = p; }
    const QString &commandText() const { return m_commandText; }
    void setCommandText(const QString &sql);        // adds a parameter for each new ":Name"
    Params &params() { return m_params; }
    const Params &params() const { return m_params; }
    Param &paramByName(const QString &name);         // DataSetError when absent
    Param *findParam(const QString &name);
    void setParam(const QString &name, const QVariant &value);   // adds when absent
    int packetRecords() const { return m_packetRecords; }
    void setPacketRecords(int n) { m_packetRecords = n; }        // -1: every row at once
    bool fetchOnDemand() const { return m_fetchOnDemand; }
    void setFetchOnDemand(bool b) { m_fetchOnDemand = b; }

    // --- opening and closing ---------------------------------------------------------------
    void open();
    void close();
    void setActive(bool a) { a ? open() : close(); }
    bool active() const { return m_state != DataSetState::Inactive; }
    void refresh();                     // reopen on the same row; the change log must be empty
    int getNextPacket();                // rows fetched; 0 when the server had no more
    bool hasMoreRows() const { return m_more; }

    // Local datasets: declare fieldDefs(), then createDataSet().
    QList<FieldDef> &fieldDefs() { return m_fieldDefs; }
    void createDataSet();
    void emptyDataSet();                // removes every row, leaving no change log
    void cloneCursor(ClientDataSet *source, bool keepSettings = false);

    // The whole dataset as a packet (current values, nested rows included) and back.
    DataPacket data() const;
    void setData(const DataPacket &packet);   // opens it as rows read, with no change log
    void setData(DataPacket &&packet);        // the same, taking the rows over

    // --- fields ----------------------------------------------------------------------------
    // Declared before open: calculated and look-up fields, or data fields whose settings the
    // screen fixes in advance; a data field takes its definition from the packet on open.
    Field *addField(const FieldDef &def, FieldKind kind = FieldKind::Data);
    int fieldCount() const { return int(m_fields.size()); }
    Field *field(int i) const { return m_fields[size_t(i)].get(); }
    Field *fieldByName(const QString &name) const;   // DataSetError naming the field when absent
    Field *findField(const QString &name) const;     // null when absent
    QList<Field *> fieldList(const QString &names) const;   // "A;B"
    QVariant fieldValues(const QString &names) const;       // one value, or a list for several

    // --- state and editing -----------------------------------------------------------------
    DataSetState state() const { return m_state; }
    bool isEditing() const { return m_state == DataSetState::Edit || m_state == DataSetState::Insert; }
    void append();
    void insert();
    void edit();
    void post();
    void cancel();
    void remove();                      // the platform's Delete
    void appendRecord(const QVariantList &values);
    void checkBrowseMode();             // posts a pending edit
    bool modified() const { return m_modified; }

    // --- navigation ------------------------------------------------------------------------
    void first();
    void last();
    void next();
    void prior();
    int moveBy(int distance);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    int recNo() const;                  // 1-based; 0 when empty
    void setRecNo(int n);
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }

    bool locate(const QString &fields, const QVariant &values, LocateOptions options = {});
    QVariant lookup(const QString &keyFields, const QVariant &keyValues, const QString &resultFields) const;
    bool findKey(const QVariantList &values);     // on the current index fields
    void findNearest(const QVariantList &values);

    Bookmark getBookmark() const;
    void gotoBookmark(Bookmark b);     // DataSetError when the row is gone
    bool bookmarkValid(Bookmark b) const;

    // --- order, filter, aggregates ---------------------------------------------------------
    // "A;B", a field may end in " DESC"; empty: the order the rows arrived in.
    const QString &indexFieldNames() const { return m_indexFieldNames; }
    void setIndexFieldNames(const QString &fields);
    void addIndex(const IndexDef &def);
    const QString &indexName() const { return m_indexName; }
    void setIndexName(const QString &name);
    QStringList indexFields() const;    // of the index in use, without DESC

    // "Uf = 'SP' AND Valor > 100", "Nome = 'JO*'", "Status <> 'CANCELADO' OR Status IS NULL"
    const QString &filter() const { return m_filterText; }
    void setFilter(const QString &expression);   // DataSetError on a malformed expression
    bool filtered() const { return m_filtered; }
    void setFiltered(bool f);
    FilterOptions filterOptions() const { return m_filterOptions; }
    void setFilterOptions(FilterOptions o);

    void addAggregate(const AggregateDef &def);      // DataSetError on a malformed expression
    QVariant aggregateValue(const QString &name) const;
    QString aggregateText(const QString &name) const; // with the aggregate's display format
    bool aggregatesActive() const { return m_aggregatesActive; }
    void setAggregatesActive(bool a);

    // --- master/detail ---------------------------------------------------------------------
    // By parameters: the detail's parameters named like masterFields (or, when none is, taken
    // in order) get the master's values and the detail reopens on every master scroll. A local
    // detail shows instead the rows whose index fields equal the master's values.
    void setMasterSource(ClientDataSet *master, const QString &masterFields);
    ClientDataSet *masterSource() const { return m_master; }
    QString masterFields() const;       // "A;B", as given to setMasterSource
    // Nested: this dataset shows the detail rows of master's current row in its Nested field.
    void setDataSetField(ClientDataSet *master, const QString &nestedFieldName);
    Field *dataSetField() const;

    // --- change log --------------------------------------------------------------------------
    int changeCount() const;            // changed rows, nested ones included
    UpdateStatus updateStatus() const;  // of the current row
    void cancelUpdates();
    void revertRecord();
    void mergeChangeLog();
    bool logChanges() const { return m_logChanges; }
    void setLogChanges(bool b) { m_logChanges = b; }
    Delta delta() const;
    // Sends the delta; maxErrors -1: every row that can be applied is, 0: nothing on the first
    // refusal, N: nothing once more than N are refused. Returns the refused rows' count.
    int applyUpdates(int maxErrors);

    // --- controls --------------------------------------------------------------------------
    void disableControls();
    void enableControls();              // one refresh for the controls at the end
    bool controlsDisabled() const { return m_disableCount > 0; }

    // Reading any visible row without moving the cursor (grids, printing).
    QVariant valueAt(int row, const Field *field) const;        // row 0-based in view order
    // `format` replaces the field's display format (a grid column's own).
    QString displayTextAt(int row, const Field *field, const QString *format = nullptr) const;

    // --- events ----------------------------------------------------------------------------
    using Hook = std::function<void(ClientDataSet &)>;
    Hook beforeOpen, afterOpen, beforeClose, afterClose;
    Hook beforeInsert, afterInsert, beforeEdit, afterEdit, beforePost, afterPost;
    Hook beforeCancel, afterCancel, beforeDelete, afterDelete, beforeScroll, afterScroll;
    Hook onNewRecord, onCalcFields;
    std::function<bool(ClientDataSet &)> onFilterRecord;   // true keeps the row
    ReconcileHandler onReconcileError;
    // Used by every dataset without its own onReconcileError; without either, refused rows
    // are skipped and stay in the log.
    static void setDefaultReconcileHandler(ReconcileHandler h);

    // Reconcile action texts as the dialog shows them ("Skip", "Abort", ...) and update kinds
    // ("Modified", "Inserted", "Deleted").
    static QString reconcileActionText(ReconcileAction a);
    static QString updateKindText(UpdateKind k);

signals:
    void stateChanged();
    void dataSetChanged();                 // rows, order or fields changed: reread everything
    void recordChanged(cv::data::Field *field);   // the current row's values; null: all of them
    void scrolled();                       // the current row moved
    void rowsInserted(int first, int count);   // view positions, 0-based
    void rowsRemoved(int first, int count);

private:
    friend class Field;
    void doInsert(bool atEnd);
    void openRows(DataPacket &&packet, std::shared_ptr<PackedRows> packed);   // packed rows after the packet's
    struct Private;
    std::unique_ptr<Private> d;

    ProviderConnection *m_remote = nullptr;
    QString m_provider, m_commandText;
    Params m_params;
    int m_packetRecords = -1;
    bool m_fetchOnDemand = true;
    bool m_more = false;
    qint64 m_cursor = 0;
    QList<FieldDef> m_fieldDefs;
    std::vector<std::unique_ptr<Field>> m_fields;
    DataSetState m_state = DataSetState::Inactive;
    bool m_modified = false;
    bool m_eof = true, m_bof = true;
    QString m_indexFieldNames, m_indexName, m_filterText;
    bool m_filtered = false;
    FilterOptions m_filterOptions;
    bool m_aggregatesActive = true;
    bool m_logChanges = true;
    int m_disableCount = 0;
    ClientDataSet *m_master = nullptr;
};

// A dataset owned by `dono` under the object name screens and tests find it by, reading
// `provider` through `remoto`, with `sql` as its command text when given.
ClientDataSet *conjuntoNomeado(QObject *dono, const char *nome, ProviderConnection *remoto, const char *provider,
                               const char *sql = nullptr);
// The nested dataset of `mestre`'s field `campo`, owned with it.
ClientDataSet *conjuntoAninhado(ClientDataSet *mestre, const char *nome, const char *campo);

} // namespace cv::data

Q_DECLARE_OPERATORS_FOR_FLAGS(cv::data::LocateOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(cv::data::FilterOptions)
