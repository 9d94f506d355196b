/*
 * Drives ProviderSession the way a client would: a test opens a provider, builds a delta from the
 * fields and rows it was served, sends it with applyUpdates and then reads the tables to see what
 * was kept. The main session works on conn, the connection the checks also use, and writes as JOAO
 * unless a test calls setWriter. Providers come from a registry the session shares, so one added
 * during a test can be opened at once. Row ids are chosen by the test and come back in the
 * results, which is how a result is tied to its row.
 */
#include "DbFixture.h"

#include "appserver/db/Password.h"
#include "appserver/db/Providers.h"
#include "appserver/db/Schema.h"
#include "platform/data/PacketStream.h"

using namespace cv::db;
using namespace cv::db::test;
using cv::data::ApplyResult;
using cv::data::DataPacket;
using cv::data::Delta;
using cv::data::DeltaRow;
using cv::data::OpenRequest;
using cv::data::Row;
using cv::data::UpdateKind;

namespace {

// Builds deltas against the fields a provider served, as the client dataset would.
struct DeltaBuilder {
    // Values are placed by position, so the old rows passed in must have the same columns in the
    // same order as these fields.
    Delta d;
    explicit DeltaBuilder(const QList<cv::data::FieldDef> &fields) { d.fields = fields; }
    // Finds a column by name without regard to case. An unknown name marks the test as failed and
    // returns 0, so the caller goes on with the first column instead of an index out of range.
    int col(const char *name) const
    {
        for (int i = 0; i < d.fields.size(); ++i)
            if (d.fields[i].name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return i;
        ADD_FAILURE() << "no field " << name;
        return 0;
    }
    // Columns that are not named stay null, which is how a test leaves a key for the server to
    // fill in. The returned reference points into d.rows, so use it before adding another row to
    // this builder.
    DeltaRow &insert(int id, std::initializer_list<std::pair<const char *, QVariant>> values)
    {
        DeltaRow r;
        r.rowId = id;
        r.kind = UpdateKind::Insert;
        r.newValues = Row(d.fields.size());
        for (const auto &[n, v] : values) r.newValues[col(n)] = v;
        d.rows.append(r);
        return d.rows.last();
    }
    // The new row starts as a copy of the old one and only the named columns get their bit in
    // changed. With the fields CodigoDaCidade, Uf, Cidade, a new Cidade sets bit 2 alone. The old
    // row must be as wide as the field list, or the assignment runs past its end.
    DeltaRow &modify(int id, const Row &old, std::initializer_list<std::pair<const char *, QVariant>> values)
    {
        DeltaRow r;
        r.rowId = id;
        r.kind = UpdateKind::Modify;
        r.oldValues = old;
        r.newValues = old;
        r.changed = QBitArray(d.fields.size());
        for (const auto &[n, v] : values) { r.newValues[col(n)] = v; r.changed.setBit(col(n)); }
        d.rows.append(r);
        return d.rows.last();
    }
    // A delete carries only the old values, which are what identifies the row.
    DeltaRow &remove(int id, const Row &old)
    {
        DeltaRow r;
        r.rowId = id;
        r.kind = UpdateKind::Delete;
        r.oldValues = old;
        d.rows.append(r);
        return d.rows.last();
    }
};

// The default packet size of -1 asks for all rows at once.
OpenRequest generic(const QString &sql, cv::data::Params params = {}, int packet = -1)
{
    return OpenRequest{QString::fromLatin1(GenericProvider), sql, std::move(params), packet};
}

// A seeded user as the server hands him to a session: his menu rights are the screens of the
// profiles he holds.
ProviderWriter writerFor(const QString &login, const QString &level, const QString &branch)
{
    // The login is captured by value because the function outlives this call inside the session's
    // writer.
    return {login, level, branch, [login](Connection &c, const QStringList &forms) {
                // One right is enough: the first form found among the user's profiles returns
                // true. An empty list of forms gives false, so a table with no screen is closed to
                // him.
                for (const QString &form : forms)
                    if (!c.scalar(QStringLiteral("select PA.Id from USUARIO U join UsuariosAcessos UA on (UA.UserId = U.UserId) "
                                                 "join PerfisAcessos PA on (PA.Filial = UA.Filial and PA.CodigoDoPerfil = UA.CodigoDoPerfil) "
                                                 "where U.Login = :L and PA.Form = :F"),
                                  {P(QStringLiteral("L"), login), P(QStringLiteral("F"), form)})
                             .isNull())
                        return true;
                return false;
            }};
}

} // namespace

class DbResolver : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // After a skip or failure in the base, conn may hold no connection, and the seeding below
        // would go through it.
        if (IsSkipped() || HasFatalFailure()) return;
        seedDemo(*conn);
        createTestTables();
        // Cities of a state the schema seeds none of, in a table client SQL may write: the city
        // register's, whose screen the demo's JOAO holds.
        conn->exec(QStringLiteral("insert into CIDADE (CodigoDaCidade, Uf, Cidade, CepDaLocalidade, TipoDeLocalidade, CapitalInterior) values "
                                  "('900001', 'AC', 'RIO BRANCO', '69900000', 'MUNICIPIO', 'CAPITAL'), "
                                  "('900002', 'AC', 'CRUZEIRO DO SUL', '69980000', 'MUNICIPIO', 'INTERIOR'), "
                                  "('900003', 'AC', 'SENA MADUREIRA', '69940000', 'MUNICIPIO', 'INTERIOR')"));
        registry = std::make_shared<ProviderRegistry>();
        ProviderDef pedidos;
        pedidos.name = QStringLiteral("DataSetProvider_Pedido");
        pedidos.sql = QStringLiteral("select * from Pedido order by Codigo");
        // The pair links the master's Codigo to the detail's Pedido. It fills :Pedido when the
        // items are read, and on writing it gives new items the key of their master.
        pedidos.details = {DetailDef{QStringLiteral("SQLDataSet_Itens"),
                                     QStringLiteral("select * from PedidoItem where Pedido = :Pedido order by Item"),
                                     {{QStringLiteral("Codigo"), QStringLiteral("Pedido")}}, {}}};
        registry->add(pedidos);
        // The two flags are "takes SQL from the client" and "read-only". With no statement of its
        // own, this provider has nothing to serve until a session is given a query for it.
        registry->add(ProviderDef{QStringLiteral("ConsultaRE"), {}, false, true, {}, {}});
        ProviderDef usuario{QStringLiteral("DataSetProvider_Usuario"), QStringLiteral("select * from USUARIO order by UserId"), false, false, {}, {}};
        registry->add(usuario);
        // The numbered field makes the server fill Id from the counter "Menu" when an insert
        // leaves it empty.
        ProviderDef menu{QStringLiteral("DataSetProvider_MenuCadastro"), QStringLiteral("select * from Menu where NomeDoModulo = :NomeDoModulo"),
                         false, false, {}, {NumberedField{QStringLiteral("Id"), QStringLiteral("Menu")}}};
        registry->add(menu);
        // The session works on the fixture's own connection, so a test can also ask conn whether a
        // transaction was left open.
        session = std::make_unique<ProviderSession>(*conn, registry);
        session->setWriter(joao());
    }
    void TearDown() override
    {
        // The session refers to *conn, so it must be gone before the base releases the connection.
        session.reset();
        DbTest::TearDown();
    }
    int count(const QString &sql) { return conn->scalar(sql).toInt(); }
    // the city register's user, and one whose only screen is the pickups'
    static ProviderWriter joao() { return writerFor(QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")); }
    static ProviderWriter maria() { return writerFor(QStringLiteral("MARIA"), QStringLiteral("3"), QStringLiteral("02")); }

    std::shared_ptr<ProviderRegistry> registry;
    std::unique_ptr<ProviderSession> session;
};

TEST_F(DbResolver, InsertModifyDeleteThroughTheGenericProvider)
{
    const auto open = session->open(generic(QStringLiteral("select CodigoDaCidade, Uf, Cidade, CapitalInterior, CepDaLocalidade from CIDADE where Uf = :P0 order by CodigoDaCidade"),
                                            {P(QStringLiteral("P0"), QStringLiteral("AC"))}));
    ASSERT_EQ(open.packet.rows.size(), 3);
    DeltaBuilder b(open.packet.fields);
    b.insert(1, {{"CodigoDaCidade", "900100"}, {"Uf", "AC"}, {"Cidade", "XAPURI"}, {"CapitalInterior", "INTERIOR"}});
    // The query is ordered by code, so rows[1] is 900002 and rows[2] is 900003; the checks below
    // rely on that.
    b.modify(2, open.packet.rows[1], {{"Cidade", "CRUZEIRO DO SUL (AC)"}});
    b.remove(3, open.packet.rows[2]);
    const ApplyResult r = session->applyUpdates(QString::fromLatin1(GenericProvider), b.d, 0);
    EXPECT_EQ(r.errorCount, 0);
    EXPECT_EQ(conn->scalar(QStringLiteral("select Cidade from CIDADE where CodigoDaCidade = '900100'")).toString(), QStringLiteral("XAPURI"));
    EXPECT_EQ(conn->scalar(QStringLiteral("select Cidade from CIDADE where CodigoDaCidade = '900002'")).toString(), QStringLiteral("CRUZEIRO DO SUL (AC)"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from CIDADE where CodigoDaCidade = '900003'")), 0);
    // the inserted row comes back as the server holds it
    ASSERT_FALSE(r.applied.isEmpty());
    // The row id given to insert comes back with the stored values, in the order of the delta's
    // fields.
    EXPECT_EQ(r.applied[0].rowId, 1);
    EXPECT_EQ(r.applied[0].values[b.col("CodigoDaCidade")].toString(), QStringLiteral("900100"));
}

TEST_F(DbResolver, GenericProviderInsertByAUserWithoutTheTablesScreenIsRefused)
{
    // MARIA lacks the city register's screen. She can still read the three rows; only the write is
    // refused.
    session->setWriter(maria());
    const auto open = session->open(generic(QStringLiteral("select CodigoDaCidade, Uf, Cidade, CapitalInterior, CepDaLocalidade from CIDADE where Uf = :P0 order by CodigoDaCidade"),
                                            {P(QStringLiteral("P0"), QStringLiteral("AC"))}));
    ASSERT_EQ(open.packet.rows.size(), 3);
    DeltaBuilder b(open.packet.fields);
    b.insert(1, {{"CodigoDaCidade", "900100"}, {"Uf", "AC"}, {"Cidade", "XAPURI"}, {"CapitalInterior", "INTERIOR"}});
    const ApplyResult r = session->applyUpdates(QString::fromLatin1(GenericProvider), b.d, 0);
    // The refusal comes back as an error on the row and not as an exception, so the client can
    // show it beside the record.
    ASSERT_EQ(r.errorCount, 1);
    EXPECT_EQ(r.errors[0].code, QStringLiteral("denied"));
    EXPECT_EQ(r.errors[0].message, QString::fromUtf8("Os registros de CIDADE não podem ser gravados por ") + QString::fromLatin1(GenericProvider));
    EXPECT_EQ(count(QStringLiteral("select count(*) from CIDADE where CodigoDaCidade = '900100'")), 0);
}

TEST_F(DbResolver, UsersRightsAndMenuAreReadOnlyToTheGenericProvider)
{
    // An ordinary session could otherwise raise its own level or grant itself menu rows.
    const auto open = session->open(generic(QStringLiteral("select UserId, Login, Nivel from USUARIO where Login = 'JOAO'")));
    ASSERT_EQ(open.packet.rows.size(), 1);
    DeltaBuilder b(open.packet.fields);
    b.modify(1, open.packet.rows[0], {{"Nivel", "9"}});
    // JOAO is refused here although he may write cities, because this depends on the table. The
    // value is read back as well, since the error count alone would not show that the row was left
    // as it was.
    const ApplyResult r = session->applyUpdates(QString::fromLatin1(GenericProvider), b.d, 0);
    EXPECT_EQ(r.errorCount, 1);
    EXPECT_EQ(conn->scalar(QStringLiteral("select Nivel from USUARIO where Login = 'JOAO'")).toString(), QStringLiteral("1"));

    const auto menu = session->open(generic(QStringLiteral("select Id, Parent, NomeDoModulo, DescricaoDoMenu from Menu where Id = '0002'")));
    ASSERT_EQ(menu.packet.rows.size(), 1);
    DeltaBuilder m(menu.packet.fields);
    m.remove(1, menu.packet.rows[0]);
    EXPECT_EQ(session->applyUpdates(QString::fromLatin1(GenericProvider), m.d, 0).errorCount, 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from Menu where Id = '0002'")), 1);
}

TEST_F(DbResolver, NamedProviderThatRanClientSqlWritesUnderTheSameGuard)
{
    // A register provider that takes the screen's statement must not become a way round the guard.
    ProviderDef registro{QStringLiteral("DataSetProvider_Registro"), {}, true, false, {}, {}};
    // Added after the session was made, which works because the session shares the registry. The
    // first flag lets the client send the statement, and this provider has none of its own.
    registry->add(registro);
    const auto open = session->open(OpenRequest{QStringLiteral("DataSetProvider_Registro"),
                                                QStringLiteral("select UserId, Login, Nivel from USUARIO where Login = 'JOAO'"), {}, -1});
    ASSERT_EQ(open.packet.rows.size(), 1);
    DeltaBuilder b(open.packet.fields);
    b.modify(1, open.packet.rows[0], {{"Nivel", "9"}});
    // The guard follows where the statement came from: a provider name other than the generic one
    // does not open USUARIO to client SQL.
    EXPECT_EQ(session->applyUpdates(QStringLiteral("DataSetProvider_Registro"), b.d, 0).errorCount, 1);
    EXPECT_EQ(conn->scalar(QStringLiteral("select Nivel from USUARIO where Login = 'JOAO'")).toString(), QStringLiteral("1"));

    // a declared table is written as before by a user of its screen
    const auto copia = session->open(OpenRequest{QStringLiteral("DataSetProvider_Registro"),
                                                 QStringLiteral("select CodigoDaCidade, Cidade from CIDADE where CodigoDaCidade = '900002'"), {}, -1});
    ASSERT_EQ(copia.packet.rows.size(), 1);
    DeltaBuilder c(copia.packet.fields);
    c.modify(1, copia.packet.rows[0], {{"Cidade", "CRUZEIRO DO SUL (AC)"}});
    EXPECT_EQ(session->applyUpdates(QStringLiteral("DataSetProvider_Registro"), c.d, 0).errorCount, 0);
    EXPECT_EQ(conn->scalar(QStringLiteral("select Cidade from CIDADE where CodigoDaCidade = '900002'")).toString(), QStringLiteral("CRUZEIRO DO SUL (AC)"));
}

TEST_F(DbResolver, RowChangedOrDeletedMeanwhileIsAConflictWithTheServersRow)
{
    // A second connection, so that the two sessions have separate transactions as two users would.
    auto other = db->acquire();
    ProviderSession second(*other, registry);
    second.setWriter(joao());
    const QString sql = QStringLiteral("select CodigoDaCidade, Cidade, TipoDeLocalidade from CIDADE where CodigoDaCidade in ('900002', '900003') order by CodigoDaCidade");
    // Both sessions read before either writes. That makes the rows held by the first one out of
    // date once the second has applied its delta.
    const auto mine = session->open(generic(sql));
    const auto theirs = second.open(generic(sql));

    DeltaBuilder t(theirs.packet.fields);
    t.modify(1, theirs.packet.rows[0], {{"Cidade", "Deles"}});
    t.remove(2, theirs.packet.rows[1]);
    ASSERT_EQ(second.applyUpdates(QString::fromLatin1(GenericProvider), t.d, 0).errorCount, 0);

    DeltaBuilder m(mine.packet.fields);
    // The other session changed Cidade and this one changes TipoDeLocalidade. It is still a
    // conflict, although the two edits touch different columns.
    m.modify(7, mine.packet.rows[0], {{"TipoDeLocalidade", "Meu"}});
    m.modify(8, mine.packet.rows[1], {{"TipoDeLocalidade", "Meu"}});
    // With -1 the work goes on after an error, so both rows are reported in one call.
    const ApplyResult r = session->applyUpdates(QString::fromLatin1(GenericProvider), m.d, -1);
    ASSERT_EQ(r.errorCount, 2);
    EXPECT_EQ(r.errors[0].rowId, 7);
    EXPECT_EQ(r.errors[0].kind, UpdateKind::Modify);
    EXPECT_EQ(r.errors[0].code, QStringLiteral("conflict"));
    // The server's row comes in the order of the delta's fields, so the builder's column index can
    // be used on it.
    EXPECT_EQ(r.errors[0].current.value(m.col("Cidade")).toString(), QStringLiteral("Deles"));
    EXPECT_EQ(r.errors[1].code, QStringLiteral("not-found"));
    // The row no longer exists, so there is no current version to send back.
    EXPECT_TRUE(r.errors[1].current.isEmpty());
    // Still the seeded value: the refused edit left nothing behind, even though -1 keeps the rows
    // that succeed.
    EXPECT_EQ(conn->scalar(QStringLiteral("select TipoDeLocalidade from CIDADE where CodigoDaCidade = '900002'")).toString(), QStringLiteral("MUNICIPIO"));
}

TEST_F(DbResolver, MaxErrorsDecidesWhatIsKept)
{
    struct Case { int maxErrors; int errors; bool goodKept; };
    // The delta below holds bad, good, bad. With -1 there is no limit: 2 errors, good row kept.
    // With 0 the first error ends the work: 1 error, nothing kept. With 1 the second error passes
    // the limit: 2 errors, and the good row already written is undone. With 2 the errors stay
    // within the limit and the good row is kept.
    const Case cases[] = {{-1, 2, true}, {0, 1, false}, {1, 2, false}, {2, 2, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.maxErrors);
        // An earlier case may have kept this row, and its insert would then fail as a duplicate
        // too.
        conn->exec(QStringLiteral("delete from CIDADE where CodigoDaCidade = '900200'"));
        // No row matches 1 = 2; only the field list is wanted, to build the delta on.
        const auto open = session->open(generic(QStringLiteral("select CodigoDaCidade, Uf, Cidade from CIDADE where 1 = 2")));
        DeltaBuilder b(open.packet.fields);
        b.insert(1, {{"CodigoDaCidade", "900001"}, {"Cidade", "duplicada"}});
        // Its place between the two duplicates matters: it follows an error and comes before
        // another. On PostgreSQL a failed statement aborts its transaction, so this row can be
        // stored only if the first failure was confined to its own row.
        b.insert(2, {{"CodigoDaCidade", "900200"}, {"Cidade", "boa"}});
        b.insert(3, {{"CodigoDaCidade", "900002"}, {"Cidade", "duplicada"}});
        const ApplyResult r = session->applyUpdates(QString::fromLatin1(GenericProvider), b.d, c.maxErrors);
        EXPECT_EQ(r.errorCount, c.errors);
        EXPECT_EQ(r.errors.first().code, QStringLiteral("key-violation"));
        EXPECT_EQ(r.errors.first().kind, UpdateKind::Insert);
        EXPECT_TRUE(r.errors.first().message.contains(QLatin1String("PK_CIDADE"), Qt::CaseInsensitive)) << qPrintable(r.errors.first().message);
        EXPECT_EQ(count(QStringLiteral("select count(*) from CIDADE where CodigoDaCidade = '900200'")), c.goodKept ? 1 : 0);
        // Kept or undone, the call must finish its transaction, or the next case would run inside
        // it.
        EXPECT_FALSE(conn->inTransaction());
    }
}

TEST_F(DbResolver, MasterAndDetailsInOneTransactionWithTheServerKeyCarried)
{
    // The first row of a new table gets Codigo 1, which the item below names directly.
    conn->exec(QStringLiteral("insert into Pedido (Descricao) values ('existente')"));
    conn->exec(QStringLiteral("insert into PedidoItem (Pedido, Item, Produto, Quantidade) values (1, 1, 'CAIXA', 3)"));
    const QString provider = QStringLiteral("DataSetProvider_Pedido");
    auto open = session->open(OpenRequest{provider, {}, {}, -1});
    ASSERT_EQ(open.packet.rows.size(), 1);
    // The detail appears as one more column of the master, named after the detail set. Its index
    // is also what ties a nested delta to its place and what error paths are made of.
    const int nested = open.packet.indexOf(QStringLiteral("SQLDataSet_Itens"));
    ASSERT_GE(nested, 0);
    EXPECT_EQ(open.packet.fields[nested].type, cv::data::FieldType::Nested);
    ASSERT_TRUE(open.packet.fields[nested].nestedFields);
    const auto items = open.packet.rows[0][nested].value<DataPacket>();
    ASSERT_EQ(items.rows.size(), 1);
    EXPECT_EQ(items.rows[0][items.indexOf(QStringLiteral("Produto"))].toString(), QStringLiteral("CAIXA"));

    // a new master whose key the server assigns, with two new items
    DeltaBuilder m(open.packet.fields);
    // Codigo is not given, and the items below do not name a Pedido: the key exists only once the
    // master has been inserted, and the session has to carry it down to them.
    DeltaRow &master = m.insert(10, {{"Descricao", "novo"}});
    DeltaBuilder d(*open.packet.fields[nested].nestedFields);
    d.insert(11, {{"Item", 1}, {"Produto", "PALETE"}, {"Quantidade", 2}});
    d.insert(12, {{"Item", 2}, {"Produto", "SACO"}, {"Quantidade", 5}});
    // Attached through the reference that insert returned; m gets no further row, so the reference
    // is still good.
    master.details.append({nested, d.d});
    ApplyResult r = session->applyUpdates(provider, m.d, 0);
    ASSERT_EQ(r.errorCount, 0) << qPrintable(r.errors.value(0).message);
    const qlonglong key = conn->scalar(QStringLiteral("select Codigo from Pedido where Descricao = 'novo'")).toLongLong();
    // 1 belongs to the order already there, so a new key must be above it.
    ASSERT_GT(key, 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PedidoItem where Pedido = %1").arg(key)), 2);
    bool masterApplied = false;
    // An empty path means the master level. Results for the items carry the path of their nested
    // column, so the row id alone would not be enough to tell the levels apart.
    for (const auto &a : r.applied)
        if (a.rowId == 10 && a.path.isEmpty()) {
            masterApplied = true;
            EXPECT_EQ(a.values[m.col("Codigo")].toLongLong(), key);
        }
    EXPECT_TRUE(masterApplied);

    // all or nothing: a refused item takes its new master with it
    DeltaBuilder m2(open.packet.fields);
    DeltaRow &master2 = m2.insert(20, {{"Descricao", "recusado"}});
    DeltaBuilder d2(*open.packet.fields[nested].nestedFields);
    d2.insert(21, {{"Item", 1}, {"Produto", "OK"}, {"Quantidade", 1}});
    // Quantidade 0 breaks the table's check. Item 21 before it is good and must disappear as well,
    // along with the master.
    d2.insert(22, {{"Item", 2}, {"Produto", "ZERO"}, {"Quantidade", 0}});
    master2.details.append({nested, d2.d});
    r = session->applyUpdates(provider, m2.d, 0);
    ASSERT_EQ(r.errorCount, 1);
    EXPECT_EQ(r.errors[0].rowId, 22);
    EXPECT_EQ(r.errors[0].code, QStringLiteral("check"));
    // The path leads from the master to the nested column, so the client can find row 22 in the
    // right detail set.
    EXPECT_EQ(r.errors[0].path, QList<int>{nested});
    EXPECT_TRUE(r.applied.isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from Pedido where Descricao = 'recusado'")), 0);
    // One item from the start plus the two of the order 'novo'; nothing of the refused order
    // remains.
    EXPECT_EQ(count(QStringLiteral("select count(*) from PedidoItem")), 3);
}

TEST_F(DbResolver, ReadOnlyUnservedAndCredentialFieldsAreNeverWritten)
{
    // Through a named provider (the user register's): the generic one may not write USUARIO at all.
    registry->add(ProviderDef{QStringLiteral("DataSetProvider_UsuarioNome"),
                              QStringLiteral("select U.UserId, U.Login, U.Nome, upper(U.Nome) as NomeGrande from USUARIO U where U.Login = 'JOAO'"),
                              false, false, {}, {}});
    const auto named = session->open(OpenRequest{QStringLiteral("DataSetProvider_UsuarioNome"), {}, {}, -1});
    const auto &packet = named.packet;
    ASSERT_EQ(packet.rows.size(), 1);
    const QString before = conn->scalar(QStringLiteral("select Senha from USUARIO where Login = 'JOAO'")).toString();
    // the client claims a Senha field of USUARIO that it was never served
    auto fields = packet.fields;
    // A field made up by the client with a believable origin. The session must go by the fields it
    // served, not by the ones the delta claims.
    cv::data::FieldDef senha;
    senha.name = QStringLiteral("Senha");
    senha.originTable = QStringLiteral("USUARIO");
    senha.originColumn = QStringLiteral("Senha");
    fields.append(senha);
    // The served row has four values and the field list now has five. The extra null keeps both
    // the same width, as modify needs.
    Row old = packet.rows[0];
    old.append(QVariant());
    DeltaBuilder b(fields);
    // Only Nome is a served column of the table. NomeGrande is an expression with no column to
    // write to, and Senha was never served.
    b.modify(1, old, {{"NomeGrande", "OUTRO"}, {"Senha", "roubada"}, {"Nome", "JOAO SILVA"}});
    const ApplyResult r = session->applyUpdates(QStringLiteral("DataSetProvider_UsuarioNome"), b.d, 0);
    // The other two fields are dropped without an error, so the legitimate change in the same row
    // still goes through.
    EXPECT_EQ(r.errorCount, 0);
    EXPECT_EQ(conn->scalar(QStringLiteral("select Nome from USUARIO where Login = 'JOAO'")).toString(), QStringLiteral("JOAO SILVA"));
    EXPECT_EQ(conn->scalar(QStringLiteral("select Senha from USUARIO where Login = 'JOAO'")).toString(), before);
}

TEST_F(DbResolver, PasswordWrittenThroughTheUserProviderIsStoredHashed)
{
    const QString provider = QStringLiteral("DataSetProvider_Usuario");
    const auto open = session->open(OpenRequest{provider, {}, {}, -1});
    DeltaBuilder b(open.packet.fields);
    // The password travels in the delta as typed; hashing happens on the server while the row is
    // written.
    b.insert(1, {{"UserId", "0050"}, {"Filial", "01"}, {"Login", "PEDRO"}, {"Nome", "PEDRO"}, {"Senha", "NOVA"}, {"Nivel", "1"}});
    ASSERT_EQ(session->applyUpdates(provider, b.d, 0).errorCount, 0);
    const QString stored = conn->scalar(QStringLiteral("select Senha from USUARIO where Login = 'PEDRO'")).toString();
    EXPECT_NE(stored.trimmed(), QStringLiteral("NOVA"));
    // The hash is bound to the login, so it verifies only together with the login stored in the
    // same row.
    EXPECT_TRUE(verifyPassword(stored, QStringLiteral("PEDRO"), QStringLiteral("NOVA")));
    // The seeded user's password is stored in the same form and can be verified in the same way.
    EXPECT_TRUE(verifyPassword(conn->scalar(QStringLiteral("select Senha from USUARIO where Login = 'MASTER'")).toString(),
                               QStringLiteral("MASTER"), QStringLiteral("MASTER")));
}

TEST_F(DbResolver, NumberedKeyIsHandedOutOnInsert)
{
    const QString provider = QStringLiteral("DataSetProvider_MenuCadastro");
    const auto open = session->open(OpenRequest{provider, {}, {P(QStringLiteral("NomeDoModulo"), QStringLiteral("Coleta"))}, -1});
    DeltaBuilder b(open.packet.fields);
    // Neither row gives an Id, so both keys have to come from the counter.
    b.insert(1, {{"Parent", "0004"}, {"NomeDoModulo", "Coleta"}, {"DescricaoDoMenu", "Baixa"}});
    b.insert(2, {{"Parent", "0004"}, {"NomeDoModulo", "Coleta"}, {"DescricaoDoMenu", "Estorno"}});
    const ApplyResult r = session->applyUpdates(provider, b.d, 0);
    ASSERT_EQ(r.errorCount, 0);
    ASSERT_EQ(r.applied.size(), 2);
    // The ids are four digits wide with leading zeros and follow the order of the delta. The
    // starting value depends on the seeded menu, so a change in the seed can move both expected
    // numbers.
    EXPECT_EQ(r.applied[0].values[b.col("Id")].toString(), QStringLiteral("0878"));
    EXPECT_EQ(r.applied[1].values[b.col("Id")].toString(), QStringLiteral("0879"));
}

TEST_F(DbResolver, PacketsAreFetchedThroughASessionCursor)
{
    // Ten rows, P0 to P9, read in packets of 4: the calls return 4, 4 and 2 rows.
    for (int i = 0; i < 10; ++i)
        conn->exec(QStringLiteral("insert into Pedido (Descricao) values (:d)"), {P(QStringLiteral("d"), QStringLiteral("P%1").arg(i))});
    auto first = session->open(generic(QStringLiteral("select Codigo, Descricao from Pedido order by Codigo"), {}, 4));
    EXPECT_EQ(first.packet.rows.size(), 4);
    ASSERT_TRUE(first.more);
    auto second = session->fetchMore(QString::fromLatin1(GenericProvider), first.cursor, 4);
    EXPECT_EQ(second.packet.rows.size(), 4);
    EXPECT_TRUE(second.more);
    // The second packet begins with the fifth row, so nothing is repeated or skipped between
    // packets.
    EXPECT_EQ(second.packet.rows[0][1].toString(), QStringLiteral("P4"));
    auto last = session->fetchMore(QString::fromLatin1(GenericProvider), first.cursor, 4);
    EXPECT_EQ(last.packet.rows.size(), 2);
    EXPECT_FALSE(last.more);
    // The packet that reached the end also closed the cursor, so asking again is an error and not
    // an empty answer.
    EXPECT_THROW(session->fetchMore(QString::fromLatin1(GenericProvider), first.cursor, 4), cv::data::RemoteError);
    // exactly one packet's worth: no phantom "more"
    auto exact = session->open(generic(QStringLiteral("select Codigo from Pedido"), {}, 10));
    // Ten rows for a packet of 10: the session must know that nothing follows, although the packet
    // is full.
    EXPECT_EQ(exact.packet.rows.size(), 10);
    EXPECT_FALSE(exact.more);
    // master rows fetched later still carry their details
    auto nested = session->open(OpenRequest{QStringLiteral("DataSetProvider_Pedido"), {}, {}, 3});
    // Three rows came with the open; -1 brings the remaining seven in one packet.
    auto rest = session->fetchMore(QStringLiteral("DataSetProvider_Pedido"), nested.cursor, -1);
    EXPECT_EQ(rest.packet.rows.size(), 7);
    EXPECT_EQ(rest.packet.fields.size(), nested.packet.fields.size());
    // The nested column stands after the master's own. These orders have no items, yet the value
    // is still a packet and not a null.
    EXPECT_TRUE(rest.packet.rows[0].last().canConvert<DataPacket>());
}

TEST_F(DbResolver, NamedProviderServesTheQueryItsSessionWasGiven)
{
    // No query has been set, so there is nothing to run and the open is refused.
    EXPECT_THROW(session->open(OpenRequest{QStringLiteral("ConsultaRE"), {}, {}, -1}), cv::data::RemoteError);
    // The query comes from server code through setQuery. That is the only way to give this
    // provider a statement, since it accepts none in the open request.
    session->setQuery(QStringLiteral("ConsultaRE"), QStringLiteral("select Filial, Sigla from FILIAL where Filial = :F"),
                      {P(QStringLiteral("F"), QStringLiteral("02"))});
    // Provider names are matched without regard to case.
    const auto r = session->open(OpenRequest{QStringLiteral("consultare"), {}, {}, -1});
    ASSERT_EQ(r.packet.rows.size(), 1);
    EXPECT_EQ(r.packet.rows[0][1].toString(), QStringLiteral("CPS"));
    // another session has not been given that query
    auto other = db->acquire();
    ProviderSession second(*other, registry);
    // The registry is shared but the query belongs to the session that received it, so one user's
    // query does not reach another.
    EXPECT_THROW(second.open(OpenRequest{QStringLiteral("ConsultaRE"), {}, {}, -1}), cv::data::RemoteError);
    // a named provider takes no SQL from the client, a read-only one no delta
    EXPECT_THROW(session->open(OpenRequest{QStringLiteral("ConsultaRE"), QStringLiteral("select * from USUARIO"), {}, -1}), cv::data::RemoteError);
    DeltaBuilder b(r.packet.fields);
    b.remove(1, r.packet.rows[0]);
    // A read-only provider refuses the whole delta with an exception, unlike a refused row, which
    // is counted in errorCount.
    EXPECT_THROW(session->applyUpdates(QStringLiteral("ConsultaRE"), b.d, 0), cv::data::RemoteError);
    EXPECT_THROW(session->open(OpenRequest{QStringLiteral("DataSetProvider_Nenhum"), {}, {}, -1}), cv::data::RemoteError);
}

// A text key never reaches the table empty, blank or as a mask's bare punctuation; a key with
// a digit in it, and a blank column that is no key, are stored.
TEST_F(DbResolver, EmptyTextKeysAreRefusedWithTheFieldsMessage)
{
    const auto open = session->open(generic(QStringLiteral("select CodigoDaCidade, Uf, Cidade, CapitalInterior from CIDADE where Uf = 'AC' order by CodigoDaCidade")));
    ASSERT_FALSE(open.packet.rows.isEmpty());
    const int before = count(QStringLiteral("select count(*) from CIDADE"));
    // The mask's punctuation counts as blank: " . -" holds no digit and is refused, while "9 . "
    // has one and is stored.
    struct Case {
        QVariant id;
        bool refused;
    } cases[] = {
        {QVariant(), true}, {QString(), true}, {QStringLiteral("    "), true}, {QStringLiteral(" . -"), true},
        {QStringLiteral("9 . "), false},
    };
    int stored = 0;
    for (const Case &c : cases) {
        DeltaBuilder b(open.packet.fields);
        // Cidade is blank in every case, so the one accepted row also shows that the rule is for
        // keys and not for other text columns.
        b.insert(1, {{"CodigoDaCidade", c.id}, {"Uf", "AC"}, {"Cidade", "   "}});
        const ApplyResult r = session->applyUpdates(QString::fromLatin1(GenericProvider), b.d, 0);
        const std::string what = c.id.isNull() ? std::string("null") : ('"' + c.id.toString().toStdString() + '"');
        if (c.refused) {
            ASSERT_EQ(r.errorCount, 1) << what;
            EXPECT_EQ(r.errors[0].message, QStringLiteral("O campo 'CodigoDaCidade' precisa ter um valor")) << what;
        } else {
            EXPECT_EQ(r.errorCount, 0) << what;
            ++stored;
        }
    }
    // Only the "9 . " case adds a row, so the table has grown by one.
    EXPECT_EQ(count(QStringLiteral("select count(*) from CIDADE")), before + stored);

    // Changing a key to blanks is refused the same way; the row keeps its key.
    DeltaBuilder m(open.packet.fields);
    m.modify(2, open.packet.rows[0], {{"CodigoDaCidade", QStringLiteral("      ")}});
    const ApplyResult r = session->applyUpdates(QString::fromLatin1(GenericProvider), m.d, 0);
    ASSERT_EQ(r.errorCount, 1);
    EXPECT_EQ(r.errors[0].message, QStringLiteral("O campo 'CodigoDaCidade' precisa ter um valor"));
    // The key is trimmed in case the column pads its text with spaces.
    EXPECT_EQ(count(QStringLiteral("select count(*) from CIDADE where CodigoDaCidade = '") + open.packet.rows[0].value(0).toString().trimmed() + u'\''), 1);
}

// A detail row reaches only rows stored under the master it travels with: one aimed at another
// master's rows is refused, and a change of its link is stored under its own master.
TEST_F(DbResolver, DetailRowsStayUnderTheMasterTheyTravelWith)
{
    conn->exec(QStringLiteral("insert into Pedido (Descricao) values ('um')"));
    conn->exec(QStringLiteral("insert into Pedido (Descricao) values ('dois')"));
    conn->exec(QStringLiteral("insert into PedidoItem (Pedido, Item, Produto, Quantidade) values (1, 1, 'CAIXA', 3)"));
    conn->exec(QStringLiteral("insert into PedidoItem (Pedido, Item, Produto, Quantidade) values (2, 1, 'SACO', 4)"));
    const QString provider = QStringLiteral("DataSetProvider_Pedido");
    auto open = session->open(OpenRequest{provider, {}, {}, -1});
    ASSERT_EQ(open.packet.rows.size(), 2);
    const int nested = open.packet.indexOf(QStringLiteral("SQLDataSet_Itens"));
    const auto &itemFields = *open.packet.fields[nested].nestedFields;
    // value(0) gives an empty row when there is no item, where [0] would read past the end.
    const Row itemDoUm = open.packet.rows[0][nested].value<DataPacket>().rows.value(0);
    const Row itemDoDois = open.packet.rows[1][nested].value<DataPacket>().rows.value(0);
    // Details travel inside a master row, so a change to the items alone still needs its master in
    // the delta, marked as unmodified. The reference returned is good until the next row is added
    // to m.
    auto unmodified = [&](DeltaBuilder &m, int id) -> DeltaRow & {
        DeltaRow r;
        r.rowId = id;
        r.kind = UpdateKind::Unmodified;
        r.oldValues = open.packet.rows[0];
        m.d.rows.append(r);
        return m.d.rows.last();
    };

    // Tried once as a change and once as a delete, since either could reach the other order's
    // item.
    for (const bool apagar : {false, true}) {
        DeltaBuilder m(open.packet.fields);
        DeltaBuilder d(itemFields);
        if (apagar)
            d.remove(2, itemDoDois);
        else
            d.modify(2, itemDoDois, {{"Produto", "ALHEIO"}});
        // The item belongs to order 2 but is sent under order 1. Its old values match a stored row
        // exactly, so only the comparison with the master can refuse it.
        unmodified(m, 1).details.append({nested, d.d});
        const ApplyResult r = session->applyUpdates(provider, m.d, 0);
        ASSERT_EQ(r.errorCount, 1) << apagar;
        EXPECT_EQ(r.errors[0].code, QStringLiteral("denied"));
        EXPECT_EQ(count(QStringLiteral("select count(*) from PedidoItem where Pedido = 2 and Produto = 'SACO'")), 1);
    }

    DeltaBuilder m(open.packet.fields);
    DeltaBuilder d(itemFields);
    // Asks to move the item from order 1 to order 2 and to renumber it. The link is replaced by
    // the key of its master while the new Item is kept, so (1, 1) becomes (1, 2).
    d.modify(3, itemDoUm, {{"Pedido", 2}, {"Item", 2}});
    unmodified(m, 1).details.append({nested, d.d});
    const ApplyResult r = session->applyUpdates(provider, m.d, 0);
    ASSERT_EQ(r.errorCount, 0) << qPrintable(r.errors.value(0).message);
    EXPECT_EQ(count(QStringLiteral("select count(*) from PedidoItem where Pedido = 1 and Item = 2")), 1);
    // Order 2 still has just its own item, so nothing was moved into it.
    EXPECT_EQ(count(QStringLiteral("select count(*) from PedidoItem where Pedido = 2")), 1);
}

// A provider that declares the record it serves: its fields first in the declared order, texts
// cut and fixed texts padded to the declared size, numbers converted, detail levels by
// "Nested.Field", the required marks of the declaration, and the same over the wire.
TEST_F(DbResolver, ADeclaredRecordShapesTypesOrderAndDetailsWhateverTheColumns)
{
    conn->exec(QStringLiteral("insert into Pedido (Descricao) values ('MESA GRANDE DE JANTAR')"));
    conn->exec(QStringLiteral("insert into Pedido (Descricao) values ('BANCO')"));
    const QVariant primeiro = conn->scalar(QStringLiteral("select min(Codigo) from Pedido"));
    conn->exec(QStringLiteral("insert into PedidoItem (Pedido, Item, Produto, Quantidade) values (:P, 1, 'PARAFUSO', 3)"),
               {P(QStringLiteral("P"), primeiro)});
    // Only name, type and size are declared. The required mark keeps its default, which the check
    // on Descricao below depends on.
    const auto campo = [](const char *nome, cv::data::FieldType tipo, int tamanho) {
        cv::data::FieldDef f;
        f.name = QLatin1String(nome);
        f.type = tipo;
        f.size = tamanho;
        return f;
    };
    using T = cv::data::FieldType;
    ProviderDef def;
    def.name = QStringLiteral("DataSetProvider_Moldado");
    def.sql = QStringLiteral("select Codigo, Descricao from Pedido order by Codigo");
    def.readOnly = true;
    // Pedido is not selected here: the link only needs it as the query's parameter, and the
    // provider is read-only.
    def.details = {DetailDef{QStringLiteral("SQLDataSet_Itens"),
                             QStringLiteral("select Item, Produto, Quantidade from PedidoItem where Pedido = :Pedido order by Item"),
                             {{QStringLiteral("Codigo"), QStringLiteral("Pedido")}}, {}}};
    // The order differs from the query's on purpose of the checks below, and a dotted name
    // declares a field inside the detail. Codigo and Quantidade are integers in the tables but
    // declared as Float. Item is not declared at all.
    def.servedShape = {campo("Descricao", T::FixedChar, 8), campo("SQLDataSet_Itens", T::Nested, 0), campo("Codigo", T::Float, 0),
                       campo("SQLDataSet_Itens.Produto", T::FixedChar, 4), campo("SQLDataSet_Itens.Quantidade", T::Float, 0)};
    registry->add(def);
    const OpenRequest pedido{def.name, {}, {}, -1};

    for (const bool peloFio : {false, true}) {
        SCOPED_TRACE(peloFio ? "over the wire" : "as values");
        // The wire form is encoded on a path of its own, so the same expectations run on the
        // decoded bytes as well.
        const DataPacket p = peloFio ? cv::data::decodePacket(session->openForWire(pedido).bytes) : session->open(pedido).packet;
        ASSERT_EQ(p.fields.size(), 3);
        EXPECT_EQ(p.fields[0].name, QStringLiteral("Descricao"));
        EXPECT_EQ(p.fields[0].type, T::FixedChar);
        EXPECT_EQ(p.fields[0].size, 8);
        EXPECT_FALSE(p.fields[0].required);   // NOT NULL in the table, not in the declared record
        EXPECT_EQ(p.fields[1].type, T::Nested);
        EXPECT_EQ(p.fields[2].name, QStringLiteral("Codigo"));
        EXPECT_EQ(p.fields[2].type, T::Float);
        ASSERT_EQ(p.rows.size(), 2);
        // "MESA GRANDE DE JANTAR" keeps its first 8 characters, and "BANCO" gets 3 spaces to reach
        // 8.
        EXPECT_EQ(p.rows[0][0].toString(), QStringLiteral("MESA GRA"));   // cut
        EXPECT_EQ(p.rows[1][0].toString(), QStringLiteral("BANCO   "));   // padded
        EXPECT_EQ(p.rows[0][2].typeId(), QMetaType::Double);
        const DataPacket itens = p.rows[0][1].value<DataPacket>();
        ASSERT_EQ(itens.fields.size(), 3);
        // The query returns Item, Produto, Quantidade; the declared fields move to the front and
        // Item goes to the end.
        EXPECT_EQ(itens.fields[0].name, QStringLiteral("Produto"));
        EXPECT_EQ(itens.fields[1].name, QStringLiteral("Quantidade"));
        EXPECT_EQ(itens.fields[1].type, T::Float);
        ASSERT_EQ(itens.rows.size(), 1);
        // "PARAFUSO" cut to the declared 4 characters, so the shape also reaches the nested rows.
        EXPECT_EQ(itens.rows[0][0].toString(), QStringLiteral("PARA"));
        EXPECT_EQ(itens.rows[0][1].toDouble(), 3.0);
        EXPECT_EQ(itens.rows[0][2].toInt(), 1);   // Item, not declared, after the declared ones
        // An order without items carries an empty packet.
        EXPECT_TRUE(p.rows[1][1].value<DataPacket>().rows.isEmpty());
    }
}
