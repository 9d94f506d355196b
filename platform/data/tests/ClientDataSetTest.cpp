/*
 * Drives ClientDataSet through its public interface, mostly against FakeProvider, whose tables,
 * received requests and refusals the tests set or read directly. The usual path is open, edit or
 * append, assign fields, post into the change log, then applyUpdates towards the server, with
 * checks on both ends. Other tests build local datasets, share rows between cursors, or link
 * details to masters by parameters, by an index or by nested packets. Many tests continue from the
 * state their earlier steps left, so the order of the steps inside a test matters.
 */
#include "platform/data/ClientDataSet.h"
#include "platform/data/tests/FakeProvider.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <functional>

using namespace cv::data;
using cv::data::test::FakeProvider;

namespace {

FieldDef def(const char *name, FieldType t, int size = 0, bool key = false, bool required = false)
{
    // The trailing flags are positional: size, then key, then required. A call that wants
    // `required` must therefore spell out size and key too, as the Nome column of clients() does.
    FieldDef f;
    f.name = QString::fromUtf8(name);
    f.type = t;
    f.size = size;
    f.key = key;
    f.required = required;
    return f;
}

// Clients: the key is server-assigned; Nome is VARCHAR(10), Uf CHAR(2).
DataPacket clients()
{
    DataPacket p;
    p.fields = {def("Codigo", FieldType::AutoInc, 0, true), def("Nome", FieldType::String, 10, false, true),
                def("Uf", FieldType::FixedChar, 2), def("Valor", FieldType::Currency),
                def("Emissao", FieldType::Date), def("Ativo", FieldType::String, 3)};
    // The values are picked for their edge cases, and many expected lists below depend on them.
    // Row 3 has no Valor and row 4 no Emissao, rows 1 and 5 share a date, "ana" differs from the
    // other names in case, and "Álvaro" begins with an accent. The Valor column adds up to 177.75.
    // Changing a row here means working out the sort, filter, locate and aggregate tables again.
    p.rows = {
        {qlonglong(1), QStringLiteral("CARLOS"), QStringLiteral("SP"), 100.5, QDate(2024, 1, 10), QStringLiteral("SIM")},
        {qlonglong(2), QStringLiteral("ana"), QStringLiteral("RJ"), 20.0, QDate(2024, 3, 1), QStringLiteral("NAO")},
        {qlonglong(3), QStringLiteral("BEATRIZ"), QStringLiteral("SP"), QVariant(), QDate(2023, 12, 31), QStringLiteral("SIM")},
        {qlonglong(4), QStringLiteral("Álvaro"), QStringLiteral("MG"), 7.25, QVariant(), QStringLiteral("SIM")},
        {qlonglong(5), QStringLiteral("ANA PAULA"), QStringLiteral("SP"), 50.0, QDate(2024, 1, 10), QStringLiteral("NAO")},
    };
    return p;
}

// Counts a signal's emissions.
struct Counter {
    int count = 0;
    // The slot captures `this`, so the count grows in the object built here; a copy would carry a
    // number but no connection. Emissions before the construction are not counted, which is why
    // tests create counters after open().
    template <typename Signal>
    Counter(ClientDataSet *ds, Signal signal) { QObject::connect(ds, signal, ds, [this] { ++count; }); }
};

// A new fixture is built for each test, so a test may change the server's tables without touching
// its neighbours. `server` is declared before `ds` so that it is destroyed after it: the dataset
// holds a pointer to it.
struct Fixture : ::testing::Test {
    FakeProvider server;
    ClientDataSet ds;
    void SetUp() override
    {
        // The dataset is configured but left closed. Tests can still declare fields, install hooks
        // or set the packet size before they call open().
        server.tables[QStringLiteral("Clientes")] = clients();
        ds.setRemoteServer(&server);
        ds.setProviderName(QStringLiteral("Clientes"));
        ds.setCommandText(QStringLiteral("Select * From CLIENTE"));
    }
    QStringList column(const char *field)
    {
        QStringList out;
        Field *f = ds.fieldByName(QString::fromUtf8(field));
        // Reads by position in the current view, without moving the cursor. The result therefore
        // shows both the active order and the active filter, and a null value appears as an empty
        // text.
        for (int i = 0; i < ds.recordCount(); ++i)
            out << ds.valueAt(i, f).toString();
        return out;
    }
};

} // namespace

// ---- fields -------------------------------------------------------------------------------

TEST_F(Fixture, fieldsComeFromThePacketAndNamesAreCaseInsensitive)
{
    // The columns were not declared on the dataset, so names, sizes and key flags checked here can
    // come only from the packet.
    ds.open();
    ASSERT_EQ(ds.fieldCount(), 6);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("nome"))->size(), 10);
    EXPECT_TRUE(ds.fieldByName(QStringLiteral("CODIGO"))->isKey());
    EXPECT_EQ(ds.findField(QStringLiteral("Inexistente")), nullptr);
    // The two lookups differ on a miss: findField gives null, fieldByName throws. The error must
    // also carry the name that was asked for, quoted, so that a mistyped field can be found from
    // the message. FAIL leaves the test if nothing was thrown.
    try {
        ds.fieldByName(QStringLiteral("Inexistente"));
        FAIL() << "no error";
    } catch (const DataSetError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("'Inexistente'"))) << e.what();
    }
}

TEST_F(Fixture, assignedValuesAreConvertedAndTextIsCutToSize)
{
    ds.open();
    ds.edit();
    Field *nome = ds.fieldByName(QStringLiteral("Nome"));
    Field *uf = ds.fieldByName(QStringLiteral("Uf"));
    Field *valor = ds.fieldByName(QStringLiteral("Valor"));
    Field *emissao = ds.fieldByName(QStringLiteral("Emissao"));
    Field *codigo = ds.fieldByName(QStringLiteral("Codigo"));

    // Text longer than the column is cut, not refused: Nome holds 10 characters, so
    // "TRANSPORTADORA LTDA" becomes "TRANSPORTA", and "SPX" becomes "SP" in the two of Uf.
    nome->setAsString(QStringLiteral("TRANSPORTADORA LTDA"));
    EXPECT_EQ(nome->asString(), QStringLiteral("TRANSPORTA"));
    uf->setAsString(QStringLiteral("SPX"));
    EXPECT_EQ(uf->asString(), QStringLiteral("SP"));
    // Numbers are typed in the Brazilian form, with a point between thousands and a comma before
    // decimals. "1.234,56" is stored as 1234.56; asString writes it back without grouping, and the
    // display format is what puts the point in again.
    valor->setAsString(QStringLiteral("1.234,56"));
    EXPECT_DOUBLE_EQ(valor->asFloat(), 1234.56);
    EXPECT_EQ(valor->asString(), QStringLiteral("1234,56"));
    valor->setDisplayFormat(QStringLiteral("###,##0.00"));
    EXPECT_EQ(valor->displayText(), QStringLiteral("1.234,56"));
    // Dates are read day first: this is 5 February, not 2 May. The same order makes 31/02/2024
    // below a day that does not exist, which is refused.
    emissao->setAsString(QStringLiteral("05/02/2024"));
    EXPECT_EQ(emissao->asDate(), QDate(2024, 2, 5));
    EXPECT_EQ(emissao->displayText(), QStringLiteral("05/02/2024"));
    // A real number given to an integer field is rounded and not truncated: 7.6 becomes 8.
    codigo->setValue(7.6);
    EXPECT_EQ(codigo->asInteger(), 8);
    // Assigning a null text empties the field, so it reads as null afterwards.
    nome->setAsString(QString());
    EXPECT_TRUE(nome->isNull());

    // Each text is wrong for its own type: letters for a currency, an impossible day for a date,
    // and digits followed by a letter for an integer. A number is not taken from the valid
    // beginning of "12a".
    EXPECT_THROW(valor->setAsString(QStringLiteral("abc")), DataSetError);
    EXPECT_THROW(emissao->setAsString(QStringLiteral("31/02/2024")), DataSetError);
    EXPECT_THROW(codigo->setAsString(QStringLiteral("12a")), DataSetError);
    EXPECT_TRUE(nome->isNull()) << "a refused value leaves the field as it was";
}

TEST_F(Fixture, fixedCharComesAsTheServerSentItAndSimNaoStaysText)
{
    // Changed on the server before the open, so the padded value arrives in the packet instead of
    // passing through a field assignment. The trailing blank must still be there when it is read.
    server.tables[QStringLiteral("Clientes")].rows[0][2] = QStringLiteral("S ");
    ds.open();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Uf"))->asString(), QStringLiteral("S "));
    // The column stays text although it holds SIM and NAO. asBoolean interprets the text on
    // request, so "SIM" reads as true while value() keeps its string type.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Ativo"))->value().metaType().id(), QMetaType::QString);
    EXPECT_TRUE(ds.fieldByName(QStringLiteral("Ativo"))->asBoolean());
}

TEST_F(Fixture, assigningOutsideEditAndReadOnlyFieldsAreRefused)
{
    ds.open();
    // The first attempt fails because the dataset is still browsing. The second is made in edit
    // state, so there the read-only flag alone accounts for the refusal.
    EXPECT_THROW(ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("X")), DataSetError);
    ds.edit();
    ds.fieldByName(QStringLiteral("Nome"))->setReadOnly(true);
    EXPECT_THROW(ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("X")), DataSetError);
}

TEST_F(Fixture, fieldEventsValidateChangeAndText)
{
    // Declared before the open so that hooks can be attached to it. open() must then bind the
    // packet's Nome column to this same object, or the pointer and its hooks would be left behind.
    Field *nome = ds.addField(def("Nome", FieldType::String, 10));
    QStringList changes;
    // The check sees the new value already in the field, which is why it can ask f.asString().
    // Throwing takes the value back: after PROIBIDO is refused, the field still holds JOAO.
    nome->onValidate = [](Field &f) {
        if (f.asString() == QLatin1String("PROIBIDO"))
            throw DataSetError(QStringLiteral("nome proibido"));
    };
    // Runs for accepted values. The refused assignment further down must add nothing to the list,
    // which ends with JOAO alone.
    nome->onChange = [&](Field &f) { changes << f.asString(); };
    // Called both for the text to edit and for the text to show; `display` tells them apart. Hence
    // displayText gives <JOAO> and text gives plain JOAO.
    nome->onGetText = [](Field &f, QString &text, bool display) { if (display) text = QStringLiteral("<%1>").arg(text); };
    // Replaces the plain assignment made by setText. The hook itself calls setAsString, which goes
    // on to validation and the change event, so "joao" is checked and reported as "JOAO".
    nome->onSetText = [](Field &f, const QString &text) { f.setAsString(text.toUpper()); };
    ds.open();
    ASSERT_EQ(ds.fieldByName(QStringLiteral("Nome")), nome) << "declared field survives the open";
    ds.edit();
    nome->setText(QStringLiteral("joao"));
    EXPECT_EQ(nome->asString(), QStringLiteral("JOAO"));
    EXPECT_EQ(nome->displayText(), QStringLiteral("<JOAO>"));
    EXPECT_EQ(nome->text(), QStringLiteral("JOAO"));
    EXPECT_THROW(nome->setAsString(QStringLiteral("PROIBIDO")), DataSetError);
    EXPECT_EQ(nome->asString(), QStringLiteral("JOAO"));
    EXPECT_EQ(changes, QStringList{QStringLiteral("JOAO")});
}

TEST_F(Fixture, calculatedAndLookupFields)
{
    ClientDataSet ufs;
    // The lookup table needs no server: createDataSet opens an empty dataset from the definitions,
    // and appendRecord fills it by column position.
    ufs.fieldDefs() = {def("Sigla", FieldType::FixedChar, 2), def("Nome", FieldType::String, 30)};
    ufs.createDataSet();
    ufs.appendRecord({QStringLiteral("SP"), QStringLiteral("São Paulo")});
    ufs.appendRecord({QStringLiteral("RJ"), QStringLiteral("Rio de Janeiro")});

    Field *dobro = ds.addField(def("Dobro", FieldType::Float), FieldKind::Calculated);
    Field *estado = ds.addField(def("Estado", FieldType::String, 30), FieldKind::Lookup);
    // The dataset's own Uf is matched with Sigla in `ufs`, and Nome of the matching row becomes
    // the value of Estado. Row 1 has SP and so shows São Paulo. `ufs` is held by pointer and must
    // be alive while the field is read.
    estado->keyFields = QStringLiteral("Uf");
    estado->lookupDataSet = &ufs;
    estado->lookupKeyFields = QStringLiteral("Sigla");
    estado->lookupResultField = QStringLiteral("Nome");
    // Counts the hook's calls to show that calculation is lazy: open() alone runs it zero times.
    // Reading Dobro on row 1 then gives 100.5 * 2 = 201.
    int calcs = 0;
    ds.onCalcFields = [&](ClientDataSet &d) {
        ++calcs;
        d.fieldByName(QStringLiteral("Dobro"))->setAsFloat(d.fieldByName(QStringLiteral("Valor"))->asFloat() * 2);
    };
    ds.open();
    EXPECT_EQ(calcs, 0) << "rows are calculated when read";
    EXPECT_DOUBLE_EQ(dobro->asFloat(), 201.0);
    EXPECT_EQ(estado->asString(), QStringLiteral("São Paulo"));
    ds.next();
    EXPECT_EQ(estado->asString(), QStringLiteral("Rio de Janeiro"));
    ds.edit();
    // Dependent fields follow an assignment before it is posted: Valor 3 makes Dobro 6 at once. Uf
    // MG has no row in the lookup table, so Estado becomes null instead of keeping the previous
    // state's name.
    ds.fieldByName(QStringLiteral("Valor"))->setAsFloat(3);
    EXPECT_DOUBLE_EQ(dobro->asFloat(), 6.0) << "recalculated after an assignment";
    ds.fieldByName(QStringLiteral("Uf"))->setAsString(QStringLiteral("MG"));
    EXPECT_TRUE(estado->isNull());
    EXPECT_THROW(dobro->setAsFloat(1), DataSetError) << "only OnCalcFields writes a calculated field";
    ds.cancel();
    // Sorting by a calculated field needs the value of every row, not just the current one. The
    // doubled values are 201, 100, 40 and 14.5 for rows 1, 5, 2 and 4, and row 3, which has no
    // Valor, comes last.
    ds.setIndexFieldNames(QStringLiteral("Dobro DESC"));
    EXPECT_EQ(column("Codigo"), (QStringList{"1", "5", "2", "4", "3"}));
}

// ---- states and events ----------------------------------------------------------------------

TEST_F(Fixture, stateMachineRunsItsEventsInOrder)
{
    QStringList log;
    // Builds a hook that appends its own name to the shared log. `name` is kept as a pointer,
    // which holds because the callers pass string literals; `log` is kept by reference and
    // outlives the calls made in this test.
    auto hook = [&](const char *name) { return [&log, name](ClientDataSet &) { log << QLatin1String(name); }; };
    ds.beforeOpen = hook("BeforeOpen");
    ds.afterOpen = hook("AfterOpen");
    ds.beforeInsert = hook("BeforeInsert");
    // Default values belong in this event: it runs between BeforeInsert and AfterInsert, when the
    // new row already accepts assignments. The SIM set here is visible as soon as append()
    // returns.
    ds.onNewRecord = [&](ClientDataSet &d) {
        log << QStringLiteral("OnNewRecord");
        d.fieldByName(QStringLiteral("Ativo"))->setAsString(QStringLiteral("SIM"));
    };
    ds.afterInsert = hook("AfterInsert");
    ds.beforePost = hook("BeforePost");
    ds.afterPost = hook("AfterPost");
    ds.beforeEdit = hook("BeforeEdit");
    ds.beforeDelete = hook("BeforeDelete");
    ds.afterDelete = hook("AfterDelete");
    ds.beforeClose = hook("BeforeClose");
    ds.afterClose = hook("AfterClose");
    ds.afterScroll = hook("AfterScroll");

    ds.open();
    EXPECT_EQ(ds.state(), DataSetState::Browse);
    ds.append();
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Ativo"))->asString(), QStringLiteral("SIM"));
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("NOVO"));
    ds.post();
    ds.edit();
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("NOVO 2"));
    // The edited row is the last one, so this call posts the edit but has nowhere to move. That is
    // why the expected log shows BeforePost and AfterPost here with no AfterScroll behind them.
    ds.next();   // moving posts the edit
    ds.remove();
    ds.close();
    // By call, the 17 entries are: open three, append four, post two, edit one, next two, remove
    // three and close two. Opening, inserting and deleting each end with AfterScroll because the
    // current row is then another one.
    EXPECT_EQ(log, (QStringList{"BeforeOpen", "AfterOpen", "AfterScroll", "BeforeInsert", "OnNewRecord", "AfterInsert",
                                "AfterScroll", "BeforePost", "AfterPost", "BeforeEdit", "BeforePost", "AfterPost",
                                "BeforeDelete", "AfterDelete", "AfterScroll", "BeforeClose", "AfterClose"}));
}

TEST_F(Fixture, requiredFieldAndBeforePostRefusalKeepTheEdit)
{
    ds.open();
    // The label replaces the field's name in messages meant for the user, and the text expected
    // below quotes the label.
    ds.fieldByName(QStringLiteral("Nome"))->setDisplayLabel(QStringLiteral("Razão Social"));
    ds.append();
    try {
        ds.post();
        FAIL() << "posted without the required field";
    } catch (const DataSetError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("O campo 'Razão Social' precisa ter um valor"));
    }
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("X"));
    // Refuses from inside BeforePost with the quiet exception, which is a different type from
    // DataSetError. The row must stay in insert state with its typed value, so that the same
    // post() succeeds once the hook is taken away.
    ds.beforePost = [](ClientDataSet &) { abortOperation(); };
    EXPECT_THROW(ds.post(), SilentAbort);
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    ds.beforePost = nullptr;
    ds.post();
    EXPECT_EQ(ds.recordCount(), 6);
    EXPECT_EQ(ds.changeCount(), 1);
}

TEST_F(Fixture, cancelUndoesInsertAndEdit)
{
    ds.open();
    // Record numbers start at 1, so this is the row with Codigo 3. insert() opens the new row in
    // that very place: recNo stays 3 while the old row moves down. cancel() must take the new row
    // out and land on Codigo 3 again.
    ds.setRecNo(3);
    ds.insert();
    EXPECT_EQ(ds.recNo(), 3);
    EXPECT_EQ(ds.recordCount(), 6);
    ds.cancel();
    EXPECT_EQ(ds.recordCount(), 5);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Codigo"))->asInteger(), 3);
    // For an edit, cancel() restores the values the row had before and leaves no trace in the
    // change log.
    ds.edit();
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("OUTRO"));
    ds.cancel();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Nome"))->asString(), QStringLiteral("BEATRIZ"));
    EXPECT_EQ(ds.changeCount(), 0);
}

TEST_F(Fixture, navigationEofBofAndEmpty)
{
    ds.open();
    QStringList names;
    // eof becomes true when next() is asked to go beyond the last row, not on reaching it. The
    // loop therefore visits all 5 rows and ends with recNo still 5. bof works the same way in the
    // other direction: prior() on row 1 sets it and stays there.
    for (ds.first(); !ds.eof(); ds.next())
        names << ds.fieldByName(QStringLiteral("Nome"))->asString();
    EXPECT_EQ(names.size(), 5);
    EXPECT_EQ(ds.recNo(), 5);
    ds.prior();
    EXPECT_FALSE(ds.eof());
    ds.first();
    ds.prior();
    EXPECT_TRUE(ds.bof());
    EXPECT_EQ(ds.recNo(), 1);

    // With every row filtered out there is no current record: both ends are true at once, fields
    // read as null and a delete is refused.
    ds.setFilter(QStringLiteral("Uf = 'XX'"));
    ds.setFiltered(true);
    EXPECT_TRUE(ds.isEmpty());
    EXPECT_TRUE(ds.eof() && ds.bof());
    EXPECT_TRUE(ds.fieldByName(QStringLiteral("Nome"))->isNull());
    EXPECT_THROW(ds.remove(), DataSetError);
    ds.edit();   // editing an empty dataset inserts
    EXPECT_EQ(ds.state(), DataSetState::Insert);
}

// ---- change log and apply -----------------------------------------------------------------

TEST_F(Fixture, changeLogStatusRevertCancelAndMerge)
{
    // Makes one change of each kind: row 1 is modified, row 2 ("ana") is deleted and a new row is
    // inserted. A modified row keeps the value as read beside the current one, and oldValue gives
    // the former.
    ds.open();
    ds.edit();
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("CARLOS S"));
    ds.post();
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Modified);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Nome"))->oldValue().toString(), QStringLiteral("CARLOS"));
    ds.next();
    ds.remove();
    ds.append();
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("NOVO"));
    ds.post();
    EXPECT_EQ(ds.changeCount(), 3);

    // The deletion was made before the insertion but comes last in the delta: rows still in the
    // dataset are listed first, deleted ones after them. `changed` has one bit per column, so bit
    // 1 is Nome. An insert has no old values.
    const Delta dl = ds.delta();
    ASSERT_EQ(dl.rows.size(), 3);
    EXPECT_EQ(dl.rows[0].kind, UpdateKind::Modify);
    EXPECT_EQ(dl.rows[0].oldValues[1].toString(), QStringLiteral("CARLOS"));
    EXPECT_EQ(dl.rows[0].newValues[1].toString(), QStringLiteral("CARLOS S"));
    EXPECT_TRUE(dl.rows[0].changed.testBit(1));
    EXPECT_FALSE(dl.rows[0].changed.testBit(0));
    EXPECT_EQ(dl.rows[1].kind, UpdateKind::Insert);
    EXPECT_TRUE(dl.rows[1].oldValues.isEmpty());
    EXPECT_EQ(dl.rows[2].kind, UpdateKind::Delete);
    EXPECT_EQ(dl.rows[2].oldValues[1].toString(), QStringLiteral("ana"));

    // The cursor is on the inserted row, and reverting it removes it altogether. Of the 5 rows
    // read, "ana" is still deleted, so 4 remain and 2 changes are left. cancelUpdates then undoes
    // those and puts "ana" back in second place.
    ds.revertRecord();   // on the inserted row
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.changeCount(), 2);
    ds.cancelUpdates();
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_EQ(column("Nome"), (QStringList{"CARLOS", "ana", "BEATRIZ", "Álvaro", "ANA PAULA"}));

    ds.first();
    ds.edit();
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("X"));
    ds.post();
    // Merging accepts the current values as the values read. Nothing is sent to a server, and
    // oldValue moves up from CARLOS to X.
    ds.mergeChangeLog();
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Nome"))->oldValue().toString(), QStringLiteral("X"));

    // With logging off a post still changes the row but leaves nothing to apply later.
    ds.setLogChanges(false);
    ds.edit();
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("Y"));
    ds.post();
    EXPECT_EQ(ds.changeCount(), 0);
}

TEST_F(Fixture, editingBackToTheReadValueLeavesNoChange)
{
    ds.open();
    ds.edit();
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("Z"));
    ds.post();
    // The second edit restores the value first read, so the two posts cancel out. The change must
    // disappear from the log and not just compare equal: applyUpdates has nothing to send, and the
    // server receives no delta at all.
    ds.edit();
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("CARLOS"));
    ds.post();
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_EQ(ds.applyUpdates(0), 0);
    EXPECT_TRUE(server.deltas.isEmpty());
}

TEST_F(Fixture, applyUpdatesTakesServerValuesAndEmptiesTheLog)
{
    ds.open();
    // Codigo is left empty because the server assigns it. After the apply, the row must show the
    // assigned key, 1000, without being read again by a new open. If it did not, a later edit of
    // the row could not name it to the server.
    ds.append();
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("NOVO"));
    ds.post();
    ds.first();
    ds.remove();
    EXPECT_EQ(ds.applyUpdates(0), 0);
    EXPECT_EQ(ds.changeCount(), 0);
    ds.last();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Codigo"))->asInteger(), 1000) << "key assigned by the server";
    EXPECT_EQ(ds.updateStatus(), UpdateStatus::Unmodified);
    // Checked in the server's own table: five rows, less the deleted one, plus the new one. The
    // new row stands at the end.
    const auto &rows = server.tables[QStringLiteral("Clientes")].rows;
    EXPECT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.last()[1].toString(), QStringLiteral("NOVO"));
}

namespace {
// One row of the table for the Reconcile tests: what the handler answers, and what the dataset
// must look like once it has answered. changesAfter tells whether the user's change is still
// waiting to be sent.
struct ReconcileCase {
    const char *name;
    ReconcileAction action;
    const char *nomeAfter;      // the row's value afterwards
    int changesAfter;
    const char *serverNomeAfterSecondApply;   // null: second apply not tried
};
} // namespace

// Joins the fixture's server and dataset with a parameter, so that each action runs as a separate
// test on fresh data.
class Reconcile : public Fixture, public ::testing::WithParamInterface<ReconcileCase> {};

TEST_P(Reconcile, conflictReachesTheHandlerAndItsActionIsHonoured)
{
    const ReconcileCase &c = GetParam();
    ds.open();
    // Someone else changes the row after we read it.
    server.tables[QStringLiteral("Clientes")].rows[0][1] = QStringLiteral("OUTRO");
    ds.edit();
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("MEU"));
    ds.post();

    // A copy of the event, kept to be examined after applyUpdates returns. It is taken before the
    // Correct case alters `e`, so seen.newValues holds MEU for every action.
    ReconcileEvent seen;
    int calls = 0;
    ds.onReconcileError = [&](ReconcileEvent &e) {
        ++calls;
        seen = e;
        // The event arrives by reference, so the handler corrects the row by writing into
        // newValues. Returning Correct is what makes the dataset take that value.
        if (c.action == ReconcileAction::Correct)
            e.newValues[1] = QStringLiteral("CORRIGIDO");
        return c.action;
    };
    // The result is the number of errors. The event brings all three versions of Nome: MEU as
    // typed here, CARLOS as it was read, and OUTRO as the server holds it now. A handler needs all
    // of them to choose.
    EXPECT_EQ(ds.applyUpdates(0), 1);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(seen.dataSet, &ds);
    EXPECT_EQ(seen.kind, UpdateKind::Modify);
    EXPECT_EQ(seen.error.code, QStringLiteral("conflict"));
    EXPECT_EQ(seen.newValues[1].toString(), QStringLiteral("MEU"));
    EXPECT_EQ(seen.oldValues[1].toString(), QStringLiteral("CARLOS"));
    EXPECT_EQ(seen.error.current[1].toString(), QStringLiteral("OUTRO"));

    ds.first();
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Nome"))->asString(), QString::fromUtf8(c.nomeAfter));
    EXPECT_EQ(ds.changeCount(), c.changesAfter);
    // Tried for the case that names an expected server value. The handler is removed first, so
    // this apply has to succeed by itself: the row's old values now match the server's, and MEU
    // replaces OUTRO.
    if (c.serverNomeAfterSecondApply) {
        ds.onReconcileError = nullptr;
        EXPECT_EQ(ds.applyUpdates(0), 0);
        EXPECT_EQ(server.tables[QStringLiteral("Clientes")].rows[0][1].toString(), QString::fromUtf8(c.serverNomeAfterSecondApply));
    }
}

// Skip and Abort leave the change waiting. Cancel goes back to the value as read, CARLOS, although
// the server has OUTRO; Refresh takes the server's value. Both leave nothing to send. Correct
// keeps the handler's value as a pending change. The lambda at the end names each test after its
// action, so names must be unique and plain.
INSTANTIATE_TEST_SUITE_P(Actions, Reconcile, ::testing::Values(
    ReconcileCase{"Skip", ReconcileAction::Skip, "MEU", 1, nullptr},
    ReconcileCase{"Abort", ReconcileAction::Abort, "MEU", 1, nullptr},
    // Merge takes the server's row as the read one, so the change goes through next time.
    ReconcileCase{"Merge", ReconcileAction::Merge, "MEU", 1, "MEU"},
    ReconcileCase{"Cancel", ReconcileAction::Cancel, "CARLOS", 0, nullptr},
    ReconcileCase{"Refresh", ReconcileAction::Refresh, "OUTRO", 0, nullptr},
    ReconcileCase{"Correct", ReconcileAction::Correct, "CORRIGIDO", 1, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Fixture, maxErrorsDecidesWhetherTheOtherRowsAreApplied)
{
    // The hook answers with the reason for a refusal, or with an empty text to let the row
    // through. value(1) gives an empty variant when a row has no new values, where indexing with
    // [1] would go out of range.
    server.refuse = [](const DeltaRow &r) {
        return r.newValues.value(1).toString() == QLatin1String("RUIM") ? QStringLiteral("recusado") : QString();
    };
    // 0 tolerates no error: RUIM is refused, so BOM is rolled back as well and both changes stay
    // pending. -1 sets no limit: BOM is stored and the refused change alone remains.
    for (int maxErrors : {0, -1}) {
        SCOPED_TRACE(maxErrors);
        server.tables[QStringLiteral("Clientes")] = clients();
        ds.close();
        ds.open();
        ds.edit();
        ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("BOM"));
        // Leaves the first row and posts its edit on the way, so both edits are in the log before
        // the apply.
        ds.next();
        ds.edit();
        ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("RUIM"));
        ds.post();
        QList<UpdateKind> kinds;
        // Called for the refused row alone. BOM, though rolled back when the limit is 0, is not an
        // error and must not be reported, hence a single Modify in the list.
        ds.onReconcileError = [&](ReconcileEvent &e) { kinds << e.kind; return ReconcileAction::Skip; };
        EXPECT_EQ(ds.applyUpdates(maxErrors), 1);
        EXPECT_EQ(kinds, QList<UpdateKind>{UpdateKind::Modify});
        const QString stored = server.tables[QStringLiteral("Clientes")].rows[0][1].toString();
        if (maxErrors == 0) {
            EXPECT_EQ(stored, QStringLiteral("CARLOS")) << "rolled back";
            EXPECT_EQ(ds.changeCount(), 2);
        } else {
            EXPECT_EQ(stored, QStringLiteral("BOM"));
            EXPECT_EQ(ds.changeCount(), 1);
        }
    }
}

TEST_F(Fixture, refusedInsertAndDeleteCarryTheirKind)
{
    ds.open();
    ds.append();
    // An explicit key that row 2 already has, which the server answers with key-violation. The
    // other failure is prepared just below: the row to be deleted is taken from the server's table
    // first, so the deletion finds nothing.
    ds.fieldByName(QStringLiteral("Codigo"))->setAsInteger(2);   // taken
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("DUP"));
    ds.post();
    server.tables[QStringLiteral("Clientes")].rows.removeFirst();   // row 1 gone from the server
    ds.first();
    ds.remove();
    QList<std::pair<UpdateKind, QString>> seen;
    ds.onReconcileError = [&](ReconcileEvent &e) {
        seen.push_back({e.kind, e.error.code});
        // The empty side tells the kinds apart: an insert has no values as read, and a delete has
        // no new values. A handler that reads both must look at the kind first.
        EXPECT_EQ(e.kind == UpdateKind::Insert, e.oldValues.isEmpty());
        EXPECT_EQ(e.kind == UpdateKind::Delete, e.newValues.isEmpty());
        return ReconcileAction::Cancel;
    };
    // With no limit on errors both rows are tried and both are reported, the insert before the
    // delete, which is the order of the delta.
    EXPECT_EQ(ds.applyUpdates(-1), 2);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], std::make_pair(UpdateKind::Insert, QStringLiteral("key-violation")));
    EXPECT_EQ(seen[1], std::make_pair(UpdateKind::Delete, QStringLiteral("not-found")));
    EXPECT_EQ(ds.changeCount(), 0);
    EXPECT_EQ(column("Codigo"), (QStringList{"1", "2", "3", "4", "5"})) << "cancelled delete comes back, insert goes";
}

TEST_F(Fixture, defaultReconcileHandlerServesDatasetsWithoutTheirOwn)
{
    int calls = 0;
    // The handler belongs to the class, not to one dataset, and serves here because `ds` has none
    // of its own.
    ClientDataSet::setDefaultReconcileHandler([&](ReconcileEvent &) { ++calls; return ReconcileAction::Cancel; });
    server.refuse = [](const DeltaRow &) { return QStringLiteral("não"); };
    ds.open();
    ds.remove();
    EXPECT_EQ(ds.applyUpdates(0), 1);
    // It must be taken away before the test ends. The lambda refers to the local `calls`, and a
    // handler left in place would be called by later tests after that variable is gone.
    ClientDataSet::setDefaultReconcileHandler(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ds.changeCount(), 0);
}

// ---- locate, order, filter, aggregates ------------------------------------------------------

namespace {
// `values` is a single value for one field and a list, in the same order, for several fields
// separated by semicolons.
struct LocateCase {
    const char *fields;
    QVariant values;
    LocateOptions options;
    int expectCodigo;   // 0: not found
};
} // namespace

TEST_F(Fixture, locateTable)
{
    // Without options the whole text must match, case included. PartialKey accepts a beginning, so
    // "ANA" finds ANA PAULA (5); ignoring case as well, "ana" (2) comes first. A null in the list
    // matches a null value, which finds row 3. Values are converted to the field's type: the text
    // 10/01/2024 finds the date, and of rows 1 and 5 that share it the first is taken.
    const LocateCase cases[] = {
        {"Nome", QStringLiteral("BEATRIZ"), {}, 3},
        {"Nome", QStringLiteral("beatriz"), {}, 0},
        {"Nome", QStringLiteral("beatriz"), LocateOption::CaseInsensitive, 3},
        {"Nome", QStringLiteral("ANA"), {}, 0},   // "ana" differs in case; ANA PAULA is not whole
        {"Nome", QStringLiteral("ANA"), LocateOption::PartialKey, 5},
        {"Nome", QStringLiteral("ana"), LocateOption::PartialKey | LocateOption::CaseInsensitive, 2},
        {"Uf;Valor", QVariantList{QStringLiteral("SP"), 50}, {}, 5},
        {"Uf;Valor", QVariantList{QStringLiteral("SP"), QVariant()}, {}, 3},
        {"Emissao", QStringLiteral("10/01/2024"), {}, 1},
        {"Codigo", 99, {}, 0},
    };
    ds.open();
    for (const LocateCase &c : cases) {
        SCOPED_TRACE(std::string(c.fields) + " " + c.values.toString().toStdString());
        // Every case starts from the first row, so its result does not depend on where the
        // previous search stopped.
        ds.first();
        const bool found = ds.locate(QString::fromUtf8(c.fields), c.values, c.options);
        EXPECT_EQ(found, c.expectCodigo != 0);
        if (found) {
            EXPECT_EQ(ds.fieldByName(QStringLiteral("Codigo"))->asInteger(), c.expectCodigo);
        }
    }
    // lookup answers with values: a list when several result fields are named, and a null variant
    // when no row matches.
    EXPECT_EQ(ds.lookup(QStringLiteral("Codigo"), 4, QStringLiteral("Nome;Uf")).toList(),
              (QVariantList{QStringLiteral("Álvaro"), QStringLiteral("MG")}));
    EXPECT_TRUE(ds.lookup(QStringLiteral("Codigo"), 42, QStringLiteral("Nome")).isNull());
}

namespace {
struct SortCase {
    const char *index;
    QStringList codigos;
};
} // namespace

TEST_F(Fixture, sortTable)
{
    // The plain order goes by character: ANA PAULA, BEATRIZ, CARLOS, ana, Álvaro. In "Uf
    // DESC;Valor DESC" the SP rows come first as 100.5, 50 and null, then RJ and MG. In
    // "Emissao;Codigo" rows 1 and 5 have the same date, and Codigo decides between them. An empty
    // index gives the rows back in the order they arrived.
    const SortCase cases[] = {
        {"Nome", {"5", "3", "1", "2", "4"}},              // upper before lower, accents after
        {"Uf;Nome", {"4", "2", "5", "3", "1"}},
        {"Uf DESC;Valor DESC", {"1", "5", "3", "2", "4"}},  // null value sorts first, so last when descending
        {"Emissao;Codigo", {"4", "3", "1", "5", "2"}},
        {"", {"1", "2", "3", "4", "5"}},
    };
    ds.open();
    for (const SortCase &c : cases) {
        SCOPED_TRACE(c.index);
        ds.setIndexFieldNames(QString::fromUtf8(c.index));
        EXPECT_EQ(column("Codigo"), c.codigos);
    }
    // The parts are the index name, its fields, the fields that run downwards, and whether case is
    // ignored. With case ignored "ana" sorts next to ANA PAULA and, being shorter, before it;
    // downwards that makes it the last row.
    ds.addIndex({QStringLiteral("PorNome"), QStringLiteral("Nome"), QStringLiteral("Nome"), true});
    ds.setIndexName(QStringLiteral("PorNome"));
    EXPECT_EQ(column("Codigo"), (QStringList{"4", "1", "3", "5", "2"}));
    // Both errors must be raised before the current order is touched. A screen that asks for a
    // wrong index then goes on showing the rows as they were.
    EXPECT_THROW(ds.setIndexName(QStringLiteral("Nenhum")), DataSetError);
    EXPECT_THROW(ds.setIndexFieldNames(QStringLiteral("Inexistente")), DataSetError);
    EXPECT_EQ(column("Codigo"), (QStringList{"4", "1", "3", "5", "2"})) << "a bad index leaves the order";
}

TEST_F(Fixture, postedRowTakesItsPlaceInTheOrder)
{
    ds.open();
    // Upwards by Nome the list begins ANA PAULA, BEATRIZ. The row is typed at the end, and post()
    // moves it behind those two. The cursor goes with the row, so recNo is 3.
    ds.setIndexFieldNames(QStringLiteral("Nome"));
    ds.append();
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("BRUNO"));
    ds.post();
    EXPECT_EQ(ds.recNo(), 3);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Nome"))->asString(), QStringLiteral("BRUNO"));
}

TEST_F(Fixture, findKeyAndFindNearestOnTheIndex)
{
    ds.open();
    // Both searches read their values against the index fields in order. The rows then stand as 4
    // (MG), 2 (RJ), and 5, 3, 1 (SP).
    ds.setIndexFieldNames(QStringLiteral("Uf;Nome"));
    EXPECT_TRUE(ds.findKey({QStringLiteral("SP"), QStringLiteral("BEATRIZ")}));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Codigo"))->asInteger(), 3);
    EXPECT_FALSE(ds.findKey({QStringLiteral("SP"), QStringLiteral("ZZ")}));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Codigo"))->asInteger(), 3) << "a miss does not move";
    // One value is enough for an index of two fields. No Uf equals "R", so the cursor goes to the
    // first row that is not below it, RJ. "ZZ" lies beyond every row, and the cursor stops on the
    // last one.
    ds.findNearest({QStringLiteral("R")});
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Codigo"))->asInteger(), 2);
    ds.findNearest({QStringLiteral("ZZ")});
    EXPECT_EQ(ds.recNo(), 5);
}

namespace {
struct FilterCase {
    const char *expression;
    FilterOptions options;
    QStringList codigos;
};
} // namespace

TEST_F(Fixture, filterTable)
{
    // A star at either end of a text compared with = matches any stretch there; with
    // NoPartialCompare it is an ordinary character, so 'ANA*' finds nothing. A null meets no
    // comparison: row 3 is missing from each test of Valor, and row 4 from the test of Emissao.
    // Limits are strict where written so: 20 is not above 20, and 50 * 2 is not above 100.
    const FilterCase cases[] = {
        {"Uf = 'SP'", {}, {"1", "3", "5"}},
        {"Uf <> 'SP'", {}, {"2", "4"}},
        {"Valor > 20", {}, {"1", "5"}},
        {"Valor >= 20 AND Uf = 'SP'", {}, {"1", "5"}},
        {"Uf = 'RJ' OR Uf = 'MG'", {}, {"2", "4"}},
        {"Nome = 'ANA*'", {}, {"5"}},
        {"Nome = 'ana*'", FilterOption::CaseInsensitive, {"2", "5"}},
        {"Nome = 'ANA*'", FilterOption::NoPartialCompare, {}},
        {"Nome = '*A'", {}, {"5"}},
        {"Nome LIKE '%PAULA'", {}, {"5"}},
        {"Valor IS NULL", {}, {"3"}},
        {"NOT (Uf = 'SP') AND Emissao IS NOT NULL", {}, {"2"}},
        {"Emissao < '01/01/2024'", {}, {"3"}},
        {"Uf IN ('MG', 'RJ')", {}, {"2", "4"}},
        {"UPPER(Nome) = 'ANA'", {}, {"2"}},
        {"Valor * 2 > 100", {}, {"1"}},
        {"Ativo = 'SIM' AND (Valor < 10 OR Valor > 100)", {}, {"1", "4"}},
    };
    ds.open();
    for (const FilterCase &c : cases) {
        SCOPED_TRACE(c.expression);
        ds.setFilterOptions(c.options);
        ds.setFilter(QString::fromUtf8(c.expression));
        ds.setFiltered(true);
        EXPECT_EQ(column("Codigo"), c.codigos);
        // Switched off between cases, so each expression is tried on the whole set of rows and not
        // on what the previous one left.
        ds.setFiltered(false);
    }
    // The expression is checked when it is set, not when the filter is switched on: the filter is
    // off here and setFilter must still throw. The cases are a missing operand, an unknown field,
    // an open quote, an open parenthesis and a dangling AND.
    for (const char *bad : {"Uf = ", "Inexistente = 1", "Uf = 'SP", "(Uf = 'SP'", "SUM(Valor) > 1 AND"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ds.setFilter(QString::fromUtf8(bad)), DataSetError);
    }
}

TEST_F(Fixture, filterRecordHookAndFilteredPost)
{
    ds.onFilterRecord = [](ClientDataSet &d) { return d.fieldByName(QStringLiteral("Ativo"))->asString() == QLatin1String("SIM"); };
    ds.open();
    // The hook and the expression must both accept a row. The hook alone lets 1, 3 and 4 through
    // and the expression 1, 3 and 5, so 1 and 3 are shown.
    ds.setFilter(QStringLiteral("Uf = 'SP'"));
    ds.setFiltered(true);
    EXPECT_EQ(column("Codigo"), (QStringList{"1", "3"}));
    ds.edit();
    ds.fieldByName(QStringLiteral("Uf"))->setAsString(QStringLiteral("PR"));
    ds.post();
    EXPECT_EQ(column("Codigo"), (QStringList{"3"})) << "a row the filter no longer accepts leaves the view";
}

TEST_F(Fixture, aggregatesFollowTheRows)
{
    ds.open();
    // An aggregate has a name, an expression and an optional display format. Nulls are left out:
    // the sum is 177.75, COUNT(Valor) is 4 where COUNT(*) is 5, and the average divides by 4.
    // Liquido takes the sum of the keys, 15, from the total and gives 162.75. MAX on a text
    // follows the sort order, so the accented name is the greatest.
    ds.addAggregate({QStringLiteral("Total"), QStringLiteral("SUM(Valor)"), QStringLiteral("###,##0.00")});
    ds.addAggregate({QStringLiteral("Liquido"), QStringLiteral("SUM(Valor) - SUM(Codigo)"), {}});
    ds.addAggregate({QStringLiteral("Linhas"), QStringLiteral("COUNT(*)"), {}});
    ds.addAggregate({QStringLiteral("ComValor"), QStringLiteral("COUNT(Valor)"), {}});
    ds.addAggregate({QStringLiteral("Menor"), QStringLiteral("MIN(Emissao)"), {}});
    ds.addAggregate({QStringLiteral("Maior"), QStringLiteral("MAX(Nome)"), {}});
    ds.addAggregate({QStringLiteral("Media"), QStringLiteral("AVG(Valor)"), {}});
    EXPECT_DOUBLE_EQ(ds.aggregateValue(QStringLiteral("Total")).toDouble(), 177.75);
    EXPECT_EQ(ds.aggregateText(QStringLiteral("Total")), QStringLiteral("177,75"));
    EXPECT_DOUBLE_EQ(ds.aggregateValue(QStringLiteral("Liquido")).toDouble(), 162.75);
    EXPECT_EQ(ds.aggregateValue(QStringLiteral("Linhas")).toInt(), 5);
    EXPECT_EQ(ds.aggregateValue(QStringLiteral("ComValor")).toInt(), 4);
    EXPECT_EQ(ds.aggregateValue(QStringLiteral("Menor")).toDate(), QDate(2023, 12, 31));
    EXPECT_EQ(ds.aggregateValue(QStringLiteral("Maior")).toString(), QStringLiteral("Álvaro"));
    EXPECT_DOUBLE_EQ(ds.aggregateValue(QStringLiteral("Media")).toDouble(), 177.75 / 4);

    ds.edit();
    // Row 1 goes from 100.5 to 1000, which lifts the total by 899.5 to 1077.25 once the row is
    // posted.
    ds.fieldByName(QStringLiteral("Valor"))->setAsFloat(1000);
    ds.post();
    EXPECT_DOUBLE_EQ(ds.aggregateValue(QStringLiteral("Total")).toDouble(), 1077.25);
    ds.append();
    ds.fieldByName(QStringLiteral("Valor"))->setAsFloat(1);
    EXPECT_EQ(ds.aggregateValue(QStringLiteral("Linhas")).toInt(), 5) << "an unposted row does not count";
    ds.cancel();
    // Removes the row of 1000. Under the filter rows 3 and 5 remain, and row 3 has no Valor, so
    // the total is the 50 of row 5: aggregates cover the rows in view.
    ds.first();
    ds.remove();
    ds.setFilter(QStringLiteral("Uf = 'SP'"));
    ds.setFiltered(true);
    EXPECT_DOUBLE_EQ(ds.aggregateValue(QStringLiteral("Total")).toDouble(), 50.0);
    EXPECT_THROW(ds.aggregateValue(QStringLiteral("Nenhum")), DataSetError);
    // An aggregate inside another has no rows to run over, and a bare field beside an aggregate
    // has no single row to be read from. Both are refused as soon as they are added.
    EXPECT_THROW(ds.addAggregate({QStringLiteral("Ruim"), QStringLiteral("SUM(SUM(Valor))"), {}}), DataSetError);
    EXPECT_THROW(ds.addAggregate({QStringLiteral("Ruim"), QStringLiteral("SUM(Valor) + Valor"), {}}), DataSetError);
}

// ---- bookmarks, packets, controls -----------------------------------------------------------

TEST_F(Fixture, bookmarksSurviveSortAndDieWithTheirRow)
{
    ds.open();
    // The bookmark is taken on the fourth row and must name the row and not its position: once the
    // order is reversed, gotoBookmark still finds Codigo 4. After the row is deleted the bookmark
    // is reported as invalid, and using it throws instead of landing on a neighbour.
    ds.setRecNo(4);
    const Bookmark b = ds.getBookmark();
    ds.setIndexFieldNames(QStringLiteral("Nome DESC"));
    ds.first();
    EXPECT_TRUE(ds.bookmarkValid(b));
    ds.gotoBookmark(b);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Codigo"))->asInteger(), 4);
    ds.remove();
    EXPECT_FALSE(ds.bookmarkValid(b));
    EXPECT_THROW(ds.gotoBookmark(b), DataSetError);
}

TEST_F(Fixture, packetsArriveOnDemandOrThroughGetNextPacket)
{
    // Five rows in packets of two arrive as 2, 2 and 1. A further call gives 0, and hasMoreRows is
    // then false.
    ds.setPacketRecords(2);
    ds.setFetchOnDemand(false);
    ds.open();
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_TRUE(ds.hasMoreRows());
    ds.last();
    EXPECT_EQ(ds.recordCount(), 2) << "without fetch on demand only \"Mais\" brings rows";
    // Connected after the open, so it counts the later packets alone. Two rows that arrive
    // together must raise one signal, not one per row.
    Counter inserted(&ds, &ClientDataSet::rowsInserted);
    EXPECT_EQ(ds.getNextPacket(), 2);
    EXPECT_EQ(inserted.count, 1);
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.getNextPacket(), 1);
    EXPECT_EQ(ds.getNextPacket(), 0);
    EXPECT_FALSE(ds.hasMoreRows());

    ds.close();
    // Now the walk itself brings the rest: next() at the last loaded row fetches another packet
    // before eof may become true, and the loop meets all 5 rows.
    ds.setFetchOnDemand(true);
    ds.open();
    int n = 0;
    for (ds.first(); !ds.eof(); ds.next())
        ++n;
    EXPECT_EQ(n, 5);
    EXPECT_EQ(server.opens.last().packetRecords, 2);
}

TEST_F(Fixture, disabledControlsGetOneRefreshAtTheEnd)
{
    ds.open();
    Counter changed(&ds, &ClientDataSet::dataSetChanged);
    Counter scrolled(&ds, &ClientDataSet::scrolled);
    Counter record(&ds, &ClientDataSet::recordChanged);
    // Disabling nests. The first enableControls below undoes one of the two calls and must stay
    // silent; the second lets the signals out again. All the moves and posts between them become
    // one dataSetChanged and one scrolled, and no recordChanged.
    ds.disableControls();
    ds.disableControls();
    for (ds.first(); !ds.eof(); ds.next()) {
        ds.edit();
        ds.fieldByName(QStringLiteral("Ativo"))->setAsString(QStringLiteral("NAO"));
        ds.post();
    }
    ds.enableControls();
    EXPECT_EQ(changed.count + scrolled.count + record.count, 0);
    ds.enableControls();
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(scrolled.count, 1);
    EXPECT_EQ(record.count, 0);
}

TEST_F(Fixture, paramsTravelWithTheOpen)
{
    // The parameters are found by reading the command. :Uf and :P0 count, while the one inside
    // quotes is plain text and the double colon is a type cast, so there are 2 and asking for
    // Falso throws.
    ds.setCommandText(QStringLiteral("Select * From CLIENTE where Uf = :Uf and Nome <> ':Falso' and Codigo::text <> :P0"));
    ASSERT_EQ(ds.params().size(), 2);
    ds.paramByName(QStringLiteral("uf")).value = QStringLiteral("SP");
    // The type sent with the request is taken from the value: an int makes the parameter an
    // Integer, as the server's copy of the request shows.
    ds.setParam(QStringLiteral("P0"), 3);
    EXPECT_THROW(ds.paramByName(QStringLiteral("Falso")), DataSetError);
    ds.open();
    const OpenRequest &req = server.opens.last();
    EXPECT_EQ(req.provider, QStringLiteral("Clientes"));
    ASSERT_EQ(req.params.size(), 2);
    EXPECT_EQ(req.params[1].type, FieldType::Integer);
    EXPECT_EQ(ds.recordCount(), 3);
}

TEST_F(Fixture, openFailureLeavesTheDataSetClosed)
{
    // The failure comes from the server's side, an unknown provider, and the dataset must not be
    // left half open. `local` fails earlier and with another type: it has neither a server nor
    // definitions to open with.
    ds.setProviderName(QStringLiteral("Nenhum"));
    EXPECT_THROW(ds.open(), RemoteError);
    EXPECT_FALSE(ds.active());
    ClientDataSet local;
    EXPECT_THROW(local.open(), DataSetError);
}

// ---- local datasets -------------------------------------------------------------------------

TEST(LocalDataSet, createCloneAndDataPacket)
{
    ClientDataSet a;
    a.fieldDefs() = {def("Item", FieldType::Integer), def("Descricao", FieldType::String, 5)};
    a.createDataSet();
    // Values passed to appendRecord are cut like assigned ones: CAIXA GRANDE is stored as CAIXA in
    // the five characters of Descricao. The cursor stays on the row appended last.
    a.appendRecord({1, QStringLiteral("CAIXA GRANDE")});
    a.appendRecord({2, QStringLiteral("SACO")});
    EXPECT_EQ(a.fieldByName(QStringLiteral("Descricao"))->asString(), QStringLiteral("SACO"));

    ClientDataSet clone;
    // The clone reads and writes the same rows through a cursor of its own. A post or an append
    // made on one side shows on the other at once, but moving or appending in the clone leaves the
    // position of `a` alone.
    clone.cloneCursor(&a);
    clone.first();
    EXPECT_EQ(clone.fieldByName(QStringLiteral("Descricao"))->asString(), QStringLiteral("CAIXA"));
    clone.edit();
    clone.fieldByName(QStringLiteral("Descricao"))->setAsString(QStringLiteral("LATA"));
    clone.post();
    a.first();
    EXPECT_EQ(a.fieldByName(QStringLiteral("Descricao"))->asString(), QStringLiteral("LATA")) << "clones share the rows";
    clone.append();
    clone.fieldByName(QStringLiteral("Item"))->setAsInteger(3);
    clone.post();
    EXPECT_EQ(a.recordCount(), 3);
    EXPECT_EQ(a.recNo(), 1) << "the other cursor stays on its row";

    ClientDataSet b;
    // Unlike a clone, this is a separate set of rows built from a packet. The packet carries the
    // current values without their history, so all 3 rows arrive as unchanged.
    b.setData(a.data());
    EXPECT_EQ(b.recordCount(), 3);
    EXPECT_EQ(b.changeCount(), 0);
    EXPECT_EQ(b.data(), a.data());

    a.emptyDataSet();
    EXPECT_TRUE(a.isEmpty());
    EXPECT_EQ(a.changeCount(), 0);
}

// A cursor inserting or editing a row that another cursor of the same rows takes away (emptied,
// its changes cancelled) loses its edit with the row: a field set then is refused, never written
// into nothing or into the row the cursor landed on.
TEST(LocalDataSet, aRowTakenAwayByAnotherCursorIsNoLongerWritten)
{
    // `inserindo` chooses between a row being inserted and one being edited, and `tira` is what
    // the other cursor does to take that row away.
    struct Caso {
        const char *nome;
        bool inserindo;
        std::function<void(ClientDataSet &)> tira;
    };
    const Caso casos[] = {
        {"inserting, the other cursor empties the rows", true, [](ClientDataSet &o) { o.emptyDataSet(); }},
        {"inserting, the other cursor cancels the changes", true, [](ClientDataSet &o) { o.cancelUpdates(); }},
        {"editing, the other cursor empties the rows", false, [](ClientDataSet &o) { o.emptyDataSet(); }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        ClientDataSet a;
        a.fieldDefs() = {def("Item", FieldType::Integer), def("Descricao", FieldType::String, 5)};
        a.createDataSet();
        a.appendRecord({1, QStringLiteral("CAIXA")});
        a.appendRecord({2, QStringLiteral("SACO")});
        // The two rows become rows as read. cancelUpdates in the second case then has just the row
        // being inserted to take away, and must leave these two in place.
        a.mergeChangeLog();
        ClientDataSet outro;
        outro.cloneCursor(&a);
        if (c.inserindo) {
            a.append();
            a.fieldByName(QStringLiteral("Item"))->setAsInteger(3);
        } else {
            a.first();
            a.edit();
        }
        c.tira(outro);
        // The state has to change in `a` although the call was made on `outro`. In browse state
        // the assignment below is refused as in any dataset not being edited, and post() has
        // nothing to do and must not throw.
        EXPECT_EQ(a.state(), DataSetState::Browse);   // the edit went with its row
        EXPECT_THROW(a.fieldByName(QStringLiteral("Descricao"))->setAsString(QStringLiteral("LATA")), DataSetError);
        EXPECT_NO_THROW(a.post());
        // no row the other cursor keeps took the value
        QStringList descricoes;
        // Read through the other cursor, to show what the shared rows hold and not what `a`
        // believes. A value written into the row `a` landed on would turn up here.
        for (outro.first(); !outro.eof(); outro.next())
            descricoes << outro.fieldByName(QStringLiteral("Descricao"))->asString();
        EXPECT_FALSE(descricoes.contains(QStringLiteral("LATA"))) << descricoes.join(u',').toStdString();
    }
}

// ---- master/detail ------------------------------------------------------------------------

TEST_F(Fixture, detailByParametersFollowsTheMaster)
{
    DataPacket notas;
    notas.fields = {def("Nota", FieldType::Integer, 0, true), def("Cliente", FieldType::LargeInt)};
    notas.rows = {{10, qlonglong(1)}, {11, qlonglong(1)}, {20, qlonglong(2)}};
    server.tables[QStringLiteral("Notas")] = notas;
    ClientDataSet detail;
    detail.setRemoteServer(&server);
    detail.setProviderName(QStringLiteral("Notas"));
    detail.setCommandText(QStringLiteral("Select * From NOTA where Cliente = :Cliente"));
    ds.open();
    detail.setMasterSource(&ds, QStringLiteral("Codigo"));
    // The parameter is named like the detail's column, not the master's: taken in order.
    detail.open();
    EXPECT_EQ(detail.recordCount(), 2);
    // Moving the master gives the parameter a new value, and the detail is read again. Client 1
    // has notes 10 and 11, client 2 has note 20, and client 3 has none, so the detail is open but
    // empty.
    ds.next();
    EXPECT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail.fieldByName(QStringLiteral("Nota"))->asInteger(), 20);
    ds.next();
    EXPECT_TRUE(detail.isEmpty());

    // A local detail narrows itself to the master's values on its index.
    ClientDataSet local;
    local.setData(notas);
    // The index field is the detail's half of the link: Cliente is compared with the master's
    // Codigo, by position when there are several fields. The names need not agree.
    local.setIndexFieldNames(QStringLiteral("Cliente"));
    local.setMasterSource(&ds, QStringLiteral("Codigo"));
    ds.first();
    EXPECT_EQ(local.recordCount(), 2);
    ds.next();
    EXPECT_EQ(local.recordCount(), 1);
}

// A local detail linked by a text key finds its rows by the exact text: case counts, a number
// written otherwise is another key, and an edited key shows at the next move of the master.
TEST(LocalDataSet, aLocalDetailByTextKeyShowsExactlyTheRowsOfThatText)
{
    ClientDataSet mestres;
    mestres.fieldDefs() = {def("handle", FieldType::String, 10)};
    mestres.createDataSet();
    for (const char *h : {"1", "2", "a", "A", "01"})
        mestres.appendRecord({QString::fromLatin1(h)});
    ClientDataSet itens;
    itens.fieldDefs() = {def("Item", FieldType::Integer), def("handleMestre", FieldType::String, 10)};
    itens.createDataSet();
    // Item n has the key at position n - 1: "1" belongs to items 1, 5 and 9, "2" to 2, 6 and 10,
    // "a" to 3, 7 and 11, "A" to 4 and 12, and "01" to 8 alone.
    const char *chaves[] = {"1", "2", "a", "A", "1", "2", "a", "01", "1", "2", "a", "A"};
    for (int n = 0; n < 12; ++n)
        itens.appendRecord({n + 1, QString::fromLatin1(chaves[n])});
    itens.setIndexFieldNames(QStringLiteral("handleMestre"));
    itens.setMasterSource(&mestres, QStringLiteral("handle"));
    Field *item = itens.fieldByName(QStringLiteral("Item"));
    // Moves the master to a key and then walks the detail from its first row. Every list below is
    // thus read after a fresh move of the master, which is the moment when changed keys have to
    // show.
    const auto itensDe = [&](const char *h) {
        EXPECT_TRUE(mestres.locate(QStringLiteral("handle"), QString::fromLatin1(h)));
        QList<int> l;
        for (itens.first(); !itens.eof(); itens.next())
            l << item->asInteger();
        return l;
    };
    EXPECT_EQ(itensDe("1"), (QList<int>{1, 5, 9}));
    EXPECT_EQ(itensDe("a"), (QList<int>{3, 7, 11}));
    EXPECT_EQ(itensDe("A"), (QList<int>{4, 12}));
    EXPECT_EQ(itensDe("01"), (QList<int>{8}));
    // Puts the master on "2" so that item 6 is in view and can be found. Its new key moves it to
    // "01", where it stands before item 8 because rows of equal key keep their order of arrival.
    itensDe("2");
    itens.locate(QStringLiteral("Item"), 6);
    itens.edit();
    itens.fieldByName(QStringLiteral("handleMestre"))->setAsString(QStringLiteral("01"));
    itens.post();
    EXPECT_EQ(itensDe("2"), (QList<int>{2, 10}));
    EXPECT_EQ(itensDe("01"), (QList<int>{6, 8}));
}

// A local detail with many rows finds them through an index of its store: every change of the
// rows or of the key must show at the next move of the master, in arrival order.
TEST(LocalDataSet, aLocalDetailFollowsEveryChangeOfItsRowsAndKeys)
{
    ClientDataSet clientes;
    clientes.fieldDefs() = {def("Codigo", FieldType::Integer)};
    clientes.createDataSet();
    for (int c : {1, 2, 3})
        clientes.appendRecord({c});
    ClientDataSet notas;
    notas.fieldDefs() = {def("Nota", FieldType::Integer), def("Cliente", FieldType::Integer)};
    notas.createDataSet();
    // Odd notes go to client 1 and even ones to client 2. Client 3 starts with none, so the later
    // steps also show a master gaining its first row.
    for (int n = 1; n <= 12; ++n)
        notas.appendRecord({n, n % 2 ? 1 : 2});
    // Also fixes the state that cancelUpdates must bring back at the end of the test.
    notas.mergeChangeLog();   // the rows as read
    notas.setIndexFieldNames(QStringLiteral("Cliente"));
    notas.setMasterSource(&clientes, QStringLiteral("Codigo"));
    Field *nota = notas.fieldByName(QStringLiteral("Nota"));
    Field *cliente = notas.fieldByName(QStringLiteral("Cliente"));
    // Selects the client first and then collects the notes in view, so each check covers both the
    // choice of rows and their order.
    const auto notasDe = [&](int c) {
        EXPECT_TRUE(clientes.locate(QStringLiteral("Codigo"), c));
        QList<int> l;
        for (notas.first(); !notas.eof(); notas.next())
            l << nota->asInteger();
        return l;
    };
    EXPECT_EQ(notasDe(1), (QList<int>{1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(notasDe(2), (QList<int>{2, 4, 6, 8, 10, 12}));
    EXPECT_TRUE(notasDe(3).isEmpty());

    // a key changed and posted moves the row to the other master
    notasDe(1);
    notas.locate(QStringLiteral("Nota"), 5);
    notas.edit();
    cliente->setAsInteger(3);
    notas.post();
    EXPECT_EQ(notasDe(1), (QList<int>{1, 3, 7, 9, 11}));
    EXPECT_EQ(notasDe(3), (QList<int>{5}));

    // a key changed and cancelled leaves the row where it was
    notasDe(2);
    notas.edit();
    // The key is changed while editing but never posted. If the index kept the value typed, note 2
    // would be missing under client 2 or appear under client 1.
    cliente->setAsInteger(1);
    notas.cancel();
    EXPECT_EQ(notasDe(2), (QList<int>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(notasDe(1), (QList<int>{1, 3, 7, 9, 11}));

    // a row appended under a master, and a deleted one
    notasDe(3);
    // The new row gets its key by hand and joins note 5 under client 3, behind it. Deleting note 8
    // must then take it from the list of client 2 without disturbing the others.
    notas.append();
    nota->setAsInteger(13);
    cliente->setAsInteger(3);
    notas.post();
    EXPECT_EQ(notasDe(3), (QList<int>{5, 13}));
    notasDe(2);
    notas.locate(QStringLiteral("Nota"), 8);
    notas.remove();
    EXPECT_EQ(notasDe(2), (QList<int>{2, 4, 6, 10, 12}));

    // a row without a key belongs to no master
    notasDe(1);
    notas.locate(QStringLiteral("Nota"), 1);
    notas.edit();
    // An emptied key is not a zero or any other value: the row stays in the dataset but is in no
    // client's list.
    cliente->clear();
    notas.post();
    EXPECT_EQ(notasDe(1), (QList<int>{3, 7, 9, 11}));

    // cancelling the log brings every row back to its first master and place
    notas.cancelUpdates();
    EXPECT_EQ(notasDe(1), (QList<int>{1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(notasDe(2), (QList<int>{2, 4, 6, 8, 10, 12}));
    EXPECT_TRUE(notasDe(3).isEmpty());
}

// Keys copied from the master as text are indexed by the text: a text equals only the same text,
// and every change of a key must show at the next move of the master.
TEST(LocalDataSet, aDetailByATextKeyFollowsItsRows)
{
    ClientDataSet notas;
    notas.fieldDefs() = {def("Chave", FieldType::String, 10)};
    notas.createDataSet();
    for (const char *c : {"A", "B", "a"})
        notas.appendRecord({QString::fromLatin1(c)});
    ClientDataSet itens;
    itens.fieldDefs() = {def("Item", FieldType::Integer), def("Chave", FieldType::String, 10)};
    itens.createDataSet();
    // Items 3, 6, 9 and 12 have "A", items 1, 4, 7 and 10 have "B", and items 2, 5, 8 and 11 have
    // "a". The capital and the small letter are both present, so a comparison that ignored case
    // would mix two lists.
    for (int n = 1; n <= 12; ++n)
        itens.appendRecord({n, n % 3 == 0 ? QStringLiteral("A") : n % 3 == 1 ? QStringLiteral("B") : QStringLiteral("a")});
    itens.setIndexFieldNames(QStringLiteral("Chave"));
    itens.setMasterSource(&notas, QStringLiteral("Chave"));
    Field *item = itens.fieldByName(QStringLiteral("Item"));
    const auto itensDe = [&](const char *c) {
        EXPECT_TRUE(notas.locate(QStringLiteral("Chave"), QString::fromLatin1(c)));
        QList<int> l;
        for (itens.first(); !itens.eof(); itens.next())
            l << item->asInteger();
        return l;
    };
    EXPECT_EQ(itensDe("A"), (QList<int>{3, 6, 9, 12})) << "a text equals only the same text";
    EXPECT_EQ(itensDe("a"), (QList<int>{2, 5, 8, 11}));
    itens.locate(QStringLiteral("Item"), 8);
    itens.edit();
    // Item 8 leaves "a" for "B" and takes its place between 7 and 10 by arrival, although it
    // joined that key last.
    itens.fieldByName(QStringLiteral("Chave"))->setValue(QStringLiteral("B"));
    itens.post();
    EXPECT_EQ(itensDe("a"), (QList<int>{2, 5, 11}));
    EXPECT_EQ(itensDe("B"), (QList<int>{1, 4, 7, 8, 10}));
    // a key emptied belongs to no master
    itens.locate(QStringLiteral("Item"), 1);
    itens.edit();
    itens.fieldByName(QStringLiteral("Chave"))->clear();
    itens.post();
    EXPECT_EQ(itensDe("B"), (QList<int>{4, 7, 8, 10}));
    EXPECT_EQ(itensDe("A"), (QList<int>{3, 6, 9, 12}));
}

// A master that scrolls without changing row, and a detail with no rows at all, leave the detail
// as it is; everything a refresh would change must still change: the cursor back on the first
// row, a row changed meanwhile, a row added to the empty detail, a level below, a hook's move.
TEST(LocalDataSet, aDetailLeftAsItIsStillFollowsEveryChange)
{
    ClientDataSet clientes;
    clientes.fieldDefs() = {def("Codigo", FieldType::Integer)};
    clientes.createDataSet();
    for (int c : {1, 2})
        clientes.appendRecord({c});
    ClientDataSet notas;
    notas.fieldDefs() = {def("Nota", FieldType::Integer), def("Cliente", FieldType::Integer)};
    notas.createDataSet();
    for (int n = 1; n <= 4; ++n)
        notas.appendRecord({n, 1});
    // Three levels are linked: clients, their notes and the items of a note. All four notes belong
    // to client 1, so client 2 starts with an empty detail.
    notas.setIndexFieldNames(QStringLiteral("Cliente"));
    notas.setMasterSource(&clientes, QStringLiteral("Codigo"));
    ClientDataSet itens;   // below the notes, empty
    itens.fieldDefs() = {def("Item", FieldType::Integer), def("Nota", FieldType::Integer)};
    itens.createDataSet();
    itens.setIndexFieldNames(QStringLiteral("Nota"));
    itens.setMasterSource(&notas, QStringLiteral("Nota"));
    Field *nota = notas.fieldByName(QStringLiteral("Nota"));

    clientes.first();
    notas.last();
    EXPECT_EQ(nota->asInteger(), 4);
    clientes.first();   // no move of its own: the detail starts again from its first row
    EXPECT_EQ(nota->asInteger(), 1);
    EXPECT_TRUE(notas.bof());
    // From note 1 the first three calls reach note 4, and the fourth goes past it and sets eof.
    // The refresh that follows must clear eof even though the master stays on the same client.
    notas.next();
    notas.next();
    notas.next();
    notas.next();
    EXPECT_TRUE(notas.eof());
    clientes.first();
    EXPECT_FALSE(notas.eof()) << "a refresh leaves the cursor off the end";

    // a row moved to the other master by another cursor of the same rows
    ClientDataSet outro;
    // This cursor has no master of its own, so it can reach any note. Its post changes rows that
    // `notas` is showing; the next scroll of the master has to notice, although the client is the
    // same as before.
    outro.cloneCursor(&notas);
    outro.locate(QStringLiteral("Nota"), 3);
    outro.edit();
    outro.fieldByName(QStringLiteral("Cliente"))->setAsInteger(2);
    outro.post();
    clientes.first();
    EXPECT_EQ(notas.recordCount(), 3);
    clientes.next();
    EXPECT_EQ(notas.recordCount(), 1);
    EXPECT_EQ(nota->asInteger(), 3);

    // the empty level below takes a row for the note on show, then follows the note's moves
    EXPECT_TRUE(itens.isEmpty());
    // Client 2 and its note 3 are current here, so the new item belongs to what is on show. Going
    // to client 1 puts note 1 on show, which has no items; coming back must bring item 30 again,
    // two levels below the move.
    itens.append();
    itens.fieldByName(QStringLiteral("Item"))->setAsInteger(30);
    itens.fieldByName(QStringLiteral("Nota"))->setAsInteger(3);
    itens.post();
    clientes.first();
    EXPECT_TRUE(itens.isEmpty());
    clientes.next();
    ASSERT_EQ(itens.recordCount(), 1);
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Item"))->asInteger(), 30);

    // an empty detail whose screen hears its moves still hears each one
    ClientDataSet vazio;
    vazio.fieldDefs() = {def("Cliente", FieldType::Integer)};
    vazio.createDataSet();
    vazio.setIndexFieldNames(QStringLiteral("Cliente"));
    vazio.setMasterSource(&clientes, QStringLiteral("Codigo"));
    int movimentos = 0;
    // No row exists, so skipping the refresh would look harmless, but the hook would then miss the
    // moves. Both moves of the master must reach it.
    vazio.afterScroll = [&](ClientDataSet &) { ++movimentos; };
    clientes.first();
    clientes.next();
    EXPECT_EQ(movimentos, 2);
}

// A filter on one whole-number field takes its rows from the same index: a row whose value
// changes in or out of it shows at the next refilter, in arrival order.
TEST(LocalDataSet, aFilterOnAWholeNumberFollowsChangedValues)
{
    ClientDataSet notas;
    notas.fieldDefs() = {def("Nota", FieldType::Integer), def("Cliente", FieldType::Integer)};
    notas.createDataSet();
    for (int n = 1; n <= 12; ++n)
        notas.appendRecord({n, n % 3});
    Field *nota = notas.fieldByName(QStringLiteral("Nota"));
    Field *cliente = notas.fieldByName(QStringLiteral("Cliente"));
    const auto filtradas = [&](const QString &filtro) {
        notas.setFilter(filtro);
        notas.setFiltered(true);
        QList<int> l;
        for (notas.first(); !notas.eof(); notas.next())
            l << nota->asInteger();
        return l;
    };
    EXPECT_EQ(filtradas(QStringLiteral("Cliente=1")), (QList<int>{1, 4, 7, 10}));
    EXPECT_EQ(filtradas(QStringLiteral("Cliente = 2")), (QList<int>{2, 5, 8, 11}));
    // The filter goes off first, otherwise notes 3 and 5 might be out of view and locate could not
    // find them. Note 3 moves from 0 to 2 and note 5 loses its value, which gives 2, 3, 8, 11 for
    // 2 and 6, 9, 12 for 0. An emptied value must not be taken for 0.
    notas.setFiltered(false);
    notas.locate(QStringLiteral("Nota"), 3);
    notas.edit();
    cliente->setAsInteger(2);
    notas.post();
    notas.locate(QStringLiteral("Nota"), 5);
    notas.edit();
    cliente->clear();
    notas.post();
    EXPECT_EQ(filtradas(QStringLiteral("Cliente=2")), (QList<int>{2, 3, 8, 11}));
    EXPECT_EQ(filtradas(QStringLiteral("Cliente=0")), (QList<int>{6, 9, 12}));
    EXPECT_TRUE(filtradas(QStringLiteral("Cliente=7")).isEmpty());
}

// The index behind a filter follows each change as it happens: after every insert, edit,
// cancel and delete the filtered rows are those a plain look at every row finds, in arrival order.
TEST(LocalDataSet, theIndexBehindAFilterFollowsInsertsEditsAndDeletes)
{
    ClientDataSet notas;
    notas.fieldDefs() = {def("Nota", FieldType::Integer), def("Cliente", FieldType::Integer)};
    notas.createDataSet();
    for (int n = 1; n <= 12; ++n)
        notas.appendRecord({n, n % 3});
    Field *nota = notas.fieldByName(QStringLiteral("Nota"));
    Field *cliente = notas.fieldByName(QStringLiteral("Cliente"));
    // One of two ways to the same list: this one asks the filter. It switches the filter off again
    // before returning, because `vistas` needs to see every row.
    const auto filtradas = [&](int c) {
        notas.setFilter(QStringLiteral("Cliente=%1").arg(c));
        notas.setFiltered(true);
        QList<int> l;
        for (notas.first(); !notas.eof(); notas.next())
            l << nota->asInteger();
        notas.setFiltered(false);
        return l;
    };
    // The other way: it looks at each row without a filter. Nulls are skipped explicitly, since
    // asInteger has to give some number for them and could match the value sought.
    const auto vistas = [&](int c) {
        QList<int> l;
        for (notas.first(); !notas.eof(); notas.next())
            if (!cliente->isNull() && cliente->asInteger() == c)
                l << nota->asInteger();
        return l;
    };
    // Compares the two ways after each step, for the values in use and for 9, which no row has at
    // first. SCOPED_TRACE adds the step's name to a failure.
    const auto conferir = [&](const char *passo) {
        SCOPED_TRACE(passo);
        for (int c : {0, 1, 2, 9})
            EXPECT_EQ(filtradas(c), vistas(c)) << "Cliente=" << c;
    };
    const auto editar = [&](int n, Field *campo, const QVariant &valor) {
        ASSERT_TRUE(notas.locate(QStringLiteral("Nota"), n));
        notas.edit();
        campo->setValue(valor);
        notas.post();
    };
    conferir("as read");

    editar(10, cliente, 2);   // among rows of that value that came before and after it
    EXPECT_EQ(filtradas(2), (QList<int>{2, 5, 8, 10, 11}));
    conferir("a key moved to another value");
    // Changes the note's number and not its key. The row must keep its place between 2 and 8: the
    // order is that of arrival and not of the number.
    editar(5, nota, 50);
    EXPECT_EQ(filtradas(2), (QList<int>{2, 50, 8, 10, 11}));
    conferir("another field edited");
    editar(1, cliente, QVariant());
    EXPECT_EQ(filtradas(1), (QList<int>{4, 7}));
    conferir("a key cleared");
    // Gives a value its first row. Later steps rely on note 3 still having 9.
    editar(3, cliente, 9);
    EXPECT_EQ(filtradas(9), (QList<int>{3}));
    conferir("a key no row had");

    notas.append();
    nota->setAsInteger(13);
    cliente->setAsInteger(1);
    notas.post();
    EXPECT_EQ(filtradas(1), (QList<int>{4, 7, 13}));
    conferir("a row appended");
    notas.append();
    nota->setAsInteger(14);
    cliente->setAsInteger(0);
    // The cancelled row had been given the key 0 before it went away, so nothing of it may remain
    // in that list.
    notas.cancel();
    EXPECT_EQ(filtradas(0), (QList<int>{6, 9, 12}));
    conferir("an append cancelled");

    ASSERT_TRUE(notas.locate(QStringLiteral("Nota"), 4));
    notas.remove();
    EXPECT_EQ(filtradas(1), (QList<int>{7, 13}));
    conferir("a row deleted");
    ASSERT_TRUE(notas.locate(QStringLiteral("Nota"), 7));
    notas.edit();
    // The row has 1 as posted and 2 as typed when it is deleted. It must vanish from the lists of
    // both values; looking it up by just one of them would leave a stale entry under the other.
    cliente->setAsInteger(2);
    notas.remove();
    EXPECT_EQ(filtradas(1), (QList<int>{13}));
    conferir("a row deleted while its key was being changed");

    // a value its check refuses is taken back
    cliente->onValidate = [](Field &f) {
        if (f.asInteger() == 9)
            throw DataSetError(QStringLiteral("recusado"));
    };
    ASSERT_TRUE(notas.locate(QStringLiteral("Nota"), 12));
    notas.edit();
    // The refused 9 was in the field while the check ran. It must be taken out again before the
    // post, so note 12 stays under 0 and the list of 9 still has note 3 alone.
    EXPECT_THROW(cliente->setAsInteger(9), DataSetError);
    notas.post();
    EXPECT_EQ(filtradas(0), (QList<int>{6, 9, 12}));
    EXPECT_EQ(filtradas(9), (QList<int>{3}));
    conferir("a refused value");
}

namespace {
// Quotations with their items nested; items keyed by (Cotacao, Item).
DataPacket quotations()
{
    DataPacket items;
    items.fields = {def("Cotacao", FieldType::Integer, 0, true), def("Item", FieldType::Integer, 0, true),
                    def("Descricao", FieldType::String, 20)};
    // A nested field describes its columns in its own definition, and each master row then holds a
    // whole packet as the value of that field.
    FieldDef nested = def("SQLDataSet_Itens", FieldType::Nested);
    nested.nestedFields = std::make_shared<QList<FieldDef>>(items.fields);
    DataPacket master;
    master.fields = {def("Cotacao", FieldType::Integer, 0, true), def("Cliente", FieldType::String, 20), nested};
    // Both copies start with the item columns and no rows, so each quotation gets its own rows
    // under the same definition. The rows are filled in before fromValue, which stores a copy of
    // the packet.
    DataPacket i1 = items, i2 = items;
    i1.rows = {{1, 1, QStringLiteral("CAIXA")}, {1, 2, QStringLiteral("SACO")}};
    i2.rows = {{2, 1, QStringLiteral("PALETE")}};
    master.rows = {{1, QStringLiteral("A"), QVariant::fromValue(i1)}, {2, QStringLiteral("B"), QVariant::fromValue(i2)}};
    return master;
}
} // namespace

TEST_F(Fixture, nestedDetailCalculatesItsOwnFieldsPerRow)
{
    server.tables[QStringLiteral("Cotacoes")] = quotations();
    ClientDataSet master;
    master.setRemoteServer(&server);
    master.setProviderName(QStringLiteral("Cotacoes"));
    ClientDataSet itens;
    // Binds the detail to the field by name while the master is still closed. The detail has no
    // server of its own; it opens with the master and shows the packet of the master's current
    // row.
    itens.setDataSetField(&master, QStringLiteral("SQLDataSet_Itens"));
    itens.addField(def("Rotulo", FieldType::String, 30), FieldKind::Calculated);
    itens.onCalcFields = [](ClientDataSet &d) {
        d.fieldByName(QStringLiteral("Rotulo"))->setAsString(d.fieldByName(QStringLiteral("Item"))->asString() + QStringLiteral("-") +
                                                             d.fieldByName(QStringLiteral("Descricao"))->asString());
    };
    master.open();
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Rotulo"))->asString(), QStringLiteral("1-CAIXA"));
    itens.next();
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Rotulo"))->asString(), QStringLiteral("2-SACO"));
    master.next();
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Rotulo"))->asString(), QStringLiteral("1-PALETE"));
    // Orders the nested rows by a calculated text, so the row appended below has to be calculated
    // before it can be placed: "0-FARDO" comes before "1-PALETE".
    itens.setIndexFieldNames(QStringLiteral("Rotulo"));
    itens.append();
    itens.fieldByName(QStringLiteral("Cotacao"))->setAsInteger(2);
    itens.fieldByName(QStringLiteral("Item"))->setAsInteger(0);
    itens.fieldByName(QStringLiteral("Descricao"))->setAsString(QStringLiteral("FARDO"));
    itens.post();
    itens.first();
    EXPECT_EQ(itens.fieldByName(QStringLiteral("Rotulo"))->asString(), QStringLiteral("0-FARDO"));
    EXPECT_EQ(master.delta().rows.first().details.first().second.fields.size(), 3) << "the calculated field is not sent";
}

TEST_F(Fixture, nestedDetailChangesTravelInsideTheMastersDelta)
{
    server.tables[QStringLiteral("Cotacoes")] = quotations();
    ClientDataSet master;
    master.setRemoteServer(&server);
    master.setProviderName(QStringLiteral("Cotacoes"));
    ClientDataSet itens;
    itens.setDataSetField(&master, QStringLiteral("SQLDataSet_Itens"));
    master.open();
    ASSERT_TRUE(itens.active());
    EXPECT_EQ(itens.recordCount(), 2);
    EXPECT_EQ(master.fieldByName(QStringLiteral("SQLDataSet_Itens"))->nestedDataSet(), &itens);
    // The second quotation has one item, which is edited; the third item of the first quotation is
    // added afterwards. The two changes are therefore in different master rows, and the rows of a
    // quotation left behind must keep theirs.
    master.next();
    EXPECT_EQ(itens.recordCount(), 1);
    itens.edit();
    itens.fieldByName(QStringLiteral("Descricao"))->setAsString(QStringLiteral("PALETE PBR"));
    itens.post();
    master.first();
    itens.append();
    itens.fieldByName(QStringLiteral("Cotacao"))->setAsInteger(1);
    itens.fieldByName(QStringLiteral("Item"))->setAsInteger(3);
    itens.post();
    EXPECT_EQ(master.changeCount(), 2);
    EXPECT_EQ(master.updateStatus(), UpdateStatus::Modified) << "a master with changed details counts as changed";

    const Delta dl = master.delta();
    ASSERT_EQ(dl.rows.size(), 2);
    // The master row itself did not change and travels just to carry its details. Each detail is a
    // pair: the position of the nested column, here 2, and a delta of its own. The delta follows
    // the order of the master's rows, so the insert comes before the modify although it was made
    // later.
    EXPECT_EQ(dl.rows[0].kind, UpdateKind::Unmodified);
    ASSERT_EQ(dl.rows[0].details.size(), 1);
    EXPECT_EQ(dl.rows[0].details[0].first, 2);
    EXPECT_EQ(dl.rows[0].details[0].second.rows[0].kind, UpdateKind::Insert);
    EXPECT_EQ(dl.rows[1].details[0].second.rows[0].kind, UpdateKind::Modify);

    EXPECT_EQ(master.applyUpdates(0), 0);
    EXPECT_EQ(master.changeCount(), 0);
    const auto stored = server.tables[QStringLiteral("Cotacoes")].rows;
    // The changes must end up inside the packets stored in the master's rows: three items in the
    // first quotation, the new description in the second.
    EXPECT_EQ(stored[0][2].value<DataPacket>().rows.size(), 3);
    EXPECT_EQ(stored[1][2].value<DataPacket>().rows[0][2].toString(), QStringLiteral("PALETE PBR"));

    // A refused nested row reaches the handler through the detail dataset.
    server.refuse = [](const DeltaRow &r) { return r.kind == UpdateKind::Delete ? QStringLiteral("em uso") : QString(); };
    master.first();
    itens.first();
    itens.remove();
    ClientDataSet *seen = nullptr;
    QList<int> path;
    // The handler is installed on the master, which does the sending, but the event names the
    // dataset whose row was refused. Answering Cancel restores the deleted item there, so 3 items
    // are shown again.
    master.onReconcileError = [&](ReconcileEvent &e) {
        seen = e.dataSet;
        path = e.error.path;
        return ReconcileAction::Cancel;
    };
    EXPECT_EQ(master.applyUpdates(0), 1);
    EXPECT_EQ(seen, &itens);
    EXPECT_EQ(path, QList<int>{2});
    EXPECT_EQ(itens.recordCount(), 3);
    EXPECT_EQ(master.changeCount(), 0);
}

TEST_F(Fixture, aDetailRowSentWhileStillBeingTypedIsStoredAndItsLaterDeletionTravels)
{
    server.tables[QStringLiteral("Cotacoes")] = quotations();
    ClientDataSet master;
    master.setRemoteServer(&server);
    master.setProviderName(QStringLiteral("Cotacoes"));
    ClientDataSet detalhe;   // bound by name, as the screens bind their grids
    detalhe.setDataSetField(&master, QStringLiteral("SQLDataSet_Itens"));
    master.open();
    ClientDataSet *itens = &detalhe;
    master.edit();
    master.fieldByName(QStringLiteral("Cliente"))->setValue(QStringLiteral("AA"));
    itens->append();
    itens->fieldByName(QStringLiteral("Cotacao"))->setValue(1);
    itens->fieldByName(QStringLiteral("Item"))->setValue(3);
    itens->fieldByName(QStringLiteral("Descricao"))->setValue(QStringLiteral("BARRIL"));
    // the master confirmed and sent with its detail row still in insert
    master.post();
    EXPECT_EQ(master.applyUpdates(0), 0);
    EXPECT_EQ(master.changeCount(), 0);
    ASSERT_EQ(itens->recordCount(), 3);
    itens->last();
    EXPECT_EQ(itens->fieldByName(QStringLiteral("Descricao"))->asString(), QStringLiteral("BARRIL"));
    // The apply has stored this row, so it must no longer count as a new one. If it did, deleting
    // it would simply drop it from the log, and the server would keep a row the user has removed.
    itens->remove();
    const Delta d = master.delta();
    ASSERT_EQ(d.rows.size(), 1) << "the deletion of a stored row must reach the server";
    ASSERT_EQ(d.rows[0].details.size(), 1);
    ASSERT_EQ(d.rows[0].details[0].second.rows.size(), 1);
    EXPECT_EQ(d.rows[0].details[0].second.rows[0].kind, UpdateKind::Delete);
}

// A row inserted two levels down and refused: cancelled, it leaves the grandchild's view too.
TEST_F(Fixture, aRefusedGrandchildInsertCancelledLeavesNoStaleRow)
{
    DataPacket bills;
    bills.fields = {def("Manifesto", FieldType::Integer, 0, true), def("Controle", FieldType::String, 12, true)};
    FieldDef billsField = def("SQLDataSet_Cnh", FieldType::Nested);
    billsField.nestedFields = std::make_shared<QList<FieldDef>>(bills.fields);
    DataPacket manifests;
    manifests.fields = {def("Viagem", FieldType::Integer, 0, true), def("Manifesto", FieldType::Integer, 0, true), billsField};
    FieldDef manifestsField = def("SQLDataSet_Manifestos", FieldType::Nested);
    manifestsField.nestedFields = std::make_shared<QList<FieldDef>>(manifests.fields);
    DataPacket trips;
    trips.fields = {def("Viagem", FieldType::Integer, 0, true), manifestsField};
    // Filled from the inside out: a packet is copied when it becomes a field's value, so the bills
    // must be complete before they go into a manifest, and the manifest before it goes into the
    // trip.
    DataPacket b1 = bills;
    b1.rows = {{7, QStringLiteral("A")}};
    DataPacket m1 = manifests;
    m1.rows = {{1, 7, QVariant::fromValue(b1)}};
    trips.rows = {{1, QVariant::fromValue(m1)}};
    server.tables[QStringLiteral("Viagens")] = trips;

    ClientDataSet viagem;
    viagem.setRemoteServer(&server);
    viagem.setProviderName(QStringLiteral("Viagens"));
    ClientDataSet manifesto, conhecimentos;
    manifesto.setDataSetField(&viagem, QStringLiteral("SQLDataSet_Manifestos"));
    conhecimentos.setDataSetField(&manifesto, QStringLiteral("SQLDataSet_Cnh"));
    viagem.open();
    ASSERT_EQ(conhecimentos.recordCount(), 1);
    conhecimentos.append();
    conhecimentos.fieldByName(QStringLiteral("Manifesto"))->setValue(7);
    conhecimentos.fieldByName(QStringLiteral("Controle"))->setValue(QStringLiteral("B"));
    conhecimentos.post();
    // Refuses inserts alone. The trip and the manifest above the new bill are unchanged and are
    // not refused, so the single error comes from the lowest level.
    server.refuse = [](const DeltaRow &r) { return r.kind == UpdateKind::Insert ? QStringLiteral("tomado") : QString(); };
    viagem.onReconcileError = [](ReconcileEvent &) { return ReconcileAction::Cancel; };
    EXPECT_EQ(viagem.applyUpdates(0), 1);
    ASSERT_EQ(conhecimentos.recordCount(), 1);
    // Read through valueAt, that is, from the view itself. Bill A must be what the view's single
    // position refers to once the refused row is gone.
    Field *controle = conhecimentos.fieldByName(QStringLiteral("Controle"));
    EXPECT_EQ(conhecimentos.valueAt(0, controle).toString(), QStringLiteral("A"));
    EXPECT_EQ(viagem.changeCount(), 0);
}

TEST_F(Fixture, deletingANestedMasterDeletesItsDetailsAndCancelUpdatesBringsThemBack)
{
    server.tables[QStringLiteral("Cotacoes")] = quotations();
    ClientDataSet master;
    master.setRemoteServer(&server);
    master.setProviderName(QStringLiteral("Cotacoes"));
    master.open();
    // No detail was declared here: the nested field supplies a dataset of its own, which the test
    // reaches through the master's field and does not own.
    ClientDataSet *itens = master.fieldByName(QStringLiteral("SQLDataSet_Itens"))->nestedDataSet();
    ASSERT_NE(itens, nullptr);
    EXPECT_EQ(itens->recordCount(), 2);
    master.remove();
    const Delta dl = master.delta();
    ASSERT_EQ(dl.rows.size(), 1);
    EXPECT_EQ(dl.rows[0].kind, UpdateKind::Delete);
    ASSERT_EQ(dl.rows[0].details.size(), 1);
    // Both items are named in the delta although neither was deleted by hand. The cancel below
    // must bring back the quotation together with them.
    EXPECT_EQ(dl.rows[0].details[0].second.rows.size(), 2);
    EXPECT_EQ(itens->recordCount(), 1) << "the detail now shows the next master's rows";
    master.cancelUpdates();
    master.first();
    EXPECT_EQ(itens->recordCount(), 2);
}

namespace {
// Table "A" -> validities 001 (routes 00001, 00002) and 002 (route 00009), as one packet.
DataPacket tabelaComVigenciasERotas()
{
    const QList<FieldDef> rotas = {FieldDef{QStringLiteral("Rota"), FieldType::String, 5}};
    FieldDef rotaNested{QStringLiteral("Rotas"), FieldType::Nested};
    rotaNested.nestedFields = std::make_shared<QList<FieldDef>>(rotas);
    const QList<FieldDef> vigencias = {FieldDef{QStringLiteral("Vigencia"), FieldType::String, 3}, rotaNested};
    FieldDef vigenciaNested{QStringLiteral("Vigencias"), FieldType::Nested};
    vigenciaNested.nestedFields = std::make_shared<QList<FieldDef>>(vigencias);
    DataPacket r1, r2, v, t;
    r1.fields = r2.fields = rotas;
    // Again built from the lowest level up, since each level is copied into the row above it. The
    // second validity has a single route, so a move between the two shows in the number of rows.
    r1.rows = {{QStringLiteral("00001")}, {QStringLiteral("00002")}};
    r2.rows = {{QStringLiteral("00009")}};
    v.fields = vigencias;
    v.rows = {{QStringLiteral("001"), QVariant::fromValue(r1)}, {QStringLiteral("002"), QVariant::fromValue(r2)}};
    t.fields = {FieldDef{QStringLiteral("Tabela"), FieldType::String, 20}, vigenciaNested};
    t.rows = {{QStringLiteral("A"), QVariant::fromValue(v)}};
    return t;
}
} // namespace

// The server deletes only the rows the delta names: a deleted row names its details' details too.
TEST(NestedLevels, aDeletedRowTakesEveryLevelBelowIt)
{
    ClientDataSet tabela, vig, rota;
    vig.setDataSetField(&tabela, QStringLiteral("Vigencias"));
    rota.setDataSetField(&vig, QStringLiteral("Rotas"));
    tabela.setData(tabelaComVigenciasERotas());
    rota.open();
    // Deletes route 00001, the current one, before the whole table goes. The delta must still name
    // it, and name it once, beside the two routes deleted along with their validities.
    rota.remove();   // one route already gone: it still travels once
    tabela.remove();
    const Delta d = tabela.delta();
    ASSERT_EQ(d.rows.size(), 1);
    EXPECT_EQ(d.rows[0].kind, UpdateKind::Delete);
    ASSERT_EQ(d.rows[0].details.size(), 1);
    const Delta &dv = d.rows[0].details[0].second;
    ASSERT_EQ(dv.rows.size(), 2);
    QStringList rotasApagadas;
    for (const DeltaRow &v : dv.rows) {
        EXPECT_EQ(v.kind, UpdateKind::Delete);
        ASSERT_EQ(v.details.size(), 1) << v.oldValues.value(0).toString().toStdString();
        for (const DeltaRow &r : v.details[0].second.rows) {
            EXPECT_EQ(r.kind, UpdateKind::Delete);
            rotasApagadas << r.oldValues.value(0).toString();
        }
    }
    // Sorted because the order in which the routes travel is not what is tested, while a missing
    // or repeated one still fails the comparison.
    rotasApagadas.sort();
    EXPECT_EQ(rotasApagadas, QStringList({QStringLiteral("00001"), QStringLiteral("00002"), QStringLiteral("00009")}));
}

// Every level opens with its master, also when the master is opened again.
TEST(NestedLevels, theLevelTwoDownOpensWithTheMasterEveryTime)
{
    ClientDataSet tabela, vig, rota;
    vig.setDataSetField(&tabela, QStringLiteral("Vigencias"));
    rota.setDataSetField(&vig, QStringLiteral("Rotas"));
    // The second pass finds datasets that were already open and closed once. `rota` is never
    // opened by name here: it must become active through `vig` each time, show the two routes of
    // the first validity, and close with the table.
    for (int vez = 0; vez < 2; ++vez) {
        tabela.setData(tabelaComVigenciasERotas());
        ASSERT_TRUE(rota.active()) << vez;
        EXPECT_EQ(rota.recordCount(), 2);
        tabela.close();
        EXPECT_FALSE(rota.active());
    }
}

TEST(NestedLevels, rowsTwoLevelsDownAreReadAndTheirChangesTravelUp)
{
    ClientDataSet tabela, vig, rota;
    vig.setDataSetField(&tabela, QStringLiteral("Vigencias"));
    rota.setDataSetField(&vig, QStringLiteral("Rotas"));
    tabela.setData(tabelaComVigenciasERotas());
    rota.open();
    EXPECT_EQ(vig.recordCount(), 2);
    EXPECT_EQ(rota.recordCount(), 2);
    // Moving the middle level has to bring in the routes of the second validity, 00009 alone.
    vig.next();
    ASSERT_EQ(rota.recordCount(), 1);
    EXPECT_EQ(rota.fieldByName(QStringLiteral("Rota"))->asString(), QStringLiteral("00009"));

    rota.edit();
    rota.fieldByName(QStringLiteral("Rota"))->setAsString(QStringLiteral("00010"));
    rota.post();
    // One change two levels down counts as one change of the top dataset. In the delta the table
    // row leads to one validity, the changed one, and that to one route; the untouched validity
    // does not travel.
    EXPECT_EQ(tabela.changeCount(), 1);
    const Delta d = tabela.delta();
    ASSERT_EQ(d.rows.size(), 1);
    ASSERT_EQ(d.rows[0].details.size(), 1);
    const Delta &dv = d.rows[0].details[0].second;
    ASSERT_EQ(dv.rows.size(), 1);
    ASSERT_EQ(dv.rows[0].details.size(), 1);
    EXPECT_EQ(dv.rows[0].details[0].second.rows[0].kind, UpdateKind::Modify);
    // data() has to rebuild the packets on every level. The path reads: table row 0, its
    // Vigencias; validity row 1, its Rotas; route row 0, its first column.
    EXPECT_EQ(tabela.data().rows[0][1].value<DataPacket>().rows[1][1].value<DataPacket>().rows[0][0].toString(), QStringLiteral("00010"));
}

// Rows left in their packet's bytes until read (as the wire's connection hands them over) read,
// sort, change, travel in the delta and revert as rows handed over as values; a packet taken
// in pieces too.
TEST(ClientDataSetPacked, rowsLeftInThePacketBehaveAsRowsGivenAsValues)
{
    FakeProvider packedServer, valueServer;
    // The one difference between the two servers. Everything else is done to both datasets alike,
    // so a difference in results comes from the way the rows are held.
    valueServer.packedRows = false;
    for (FakeProvider *s : {&packedServer, &valueServer})
        s->tables[QStringLiteral("Clientes")] = clients();
    ClientDataSet packed, values;
    for (auto [ds, s] : {std::pair{&packed, &packedServer}, std::pair{&values, &valueServer}}) {
        ds->setRemoteServer(s);
        ds->setProviderName(QStringLiteral("Clientes"));
        ds->setPacketRecords(2);
        ds->open();
        // Takes the remaining packets. Five rows by two make three packets, and the count below
        // shows that all of them came packed, so the comparison does not pass by using values on
        // both sides.
        while (ds->getNextPacket() > 0) {}
    }
    EXPECT_EQ(packedServer.packedPackets, 3);
    EXPECT_EQ(valueServer.packedPackets, 0);
    // Compares the whole data and the counts first and then walks both datasets side by side,
    // reading each field with its old value. The loop ends with `values`, so the last check makes
    // sure that `packed` has no row left over.
    const auto same = [&](const char *step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(packed.data(), values.data());
        EXPECT_EQ(packed.recordCount(), values.recordCount());
        EXPECT_EQ(packed.changeCount(), values.changeCount());
        packed.first();
        values.first();
        for (; !values.eof(); packed.next(), values.next())
            for (int i = 0; i < values.fieldCount(); ++i) {
                EXPECT_EQ(packed.field(i)->value(), values.field(i)->value()) << i;
                EXPECT_EQ(packed.field(i)->oldValue(), values.field(i)->oldValue()) << i;
            }
        EXPECT_TRUE(packed.eof());
    };
    same("opened");
    for (ClientDataSet *ds : {&packed, &values})
        ds->setIndexFieldNames(QStringLiteral("Nome DESC"));
    same("sorted");
    for (ClientDataSet *ds : {&packed, &values}) {
        // In the order Nome DESC the second row is "ana". Renamed to MUDADO, it still sorts
        // second, so the next() after the post reaches CARLOS, which is deleted.
        ds->first();
        ds->next();
        ds->edit();
        ds->fieldByName(QStringLiteral("Nome"))->setValue(QStringLiteral("MUDADO"));
        ds->post();
        ds->next();
        ds->remove();
    }
    same("changed");
    // Sorting, editing and deleting worked on the rows already held: the server saw a single open.
    EXPECT_EQ(packedServer.opens.size(), 1);
    for (ClientDataSet *ds : {&packed, &values}) {
        // The order goes back to that of arrival and the changes are dropped, so a row read from
        // its packet again must equal the row as first received.
        ds->setIndexFieldNames(QString());
        ds->cancelUpdates();
    }
    same("reverted");
    for (ClientDataSet *ds : {&packed, &values}) {
        ds->first();
        ds->edit();
        ds->fieldByName(QStringLiteral("Valor"))->setValue(1.5);
        ds->post();
        EXPECT_EQ(ds->applyUpdates(0), 0);
    }
    same("applied");
    // Each server received one delta with one row. The old values come from the packet's bytes on
    // one side and from ready values on the other, and must be equal: the server uses them to
    // recognize a conflict.
    ASSERT_EQ(packedServer.deltas.size(), 1);
    ASSERT_EQ(valueServer.deltas.size(), 1);
    EXPECT_EQ(packedServer.deltas[0].rows.size(), 1);
    EXPECT_EQ(packedServer.deltas[0].rows[0].oldValues, valueServer.deltas[0].rows[0].oldValues);
    EXPECT_EQ(packedServer.deltas[0].rows[0].newValues, valueServer.deltas[0].rows[0].newValues);
    for (ClientDataSet *ds : {&packed, &values})
        ds->emptyDataSet();
    same("emptied");
}
