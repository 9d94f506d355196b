#include "DbFixture.h"

#include "appserver/db/Schema.h"
#include "platform/data/PacketStream.h"
#include "platform/data/WallTime.h"

#include <QDate>
#include <QDateTime>
#include <QThread>

using namespace cv::db;
using namespace cv::db::test;
using cv::data::FieldDef;
using cv::data::FieldType;

namespace {
const FieldDef &field(const cv::data::DataPacket &p, const char *name)
{
    const int i = p.indexOf(QString::fromLatin1(name));
    EXPECT_GE(i, 0) << name;
    static FieldDef none;
    return i < 0 ? none : p.fields[i];
}
} // namespace

class DbBackend : public DbTest {};

TEST_F(DbBackend, FieldMetadataIsExact)
{
    createTestTables();
    const auto p = conn->query(QStringLiteral("select * from TesteTipos"));
    struct Want { const char *name; FieldType type; int size, precision; bool required, key; };
    const Want want[] = {
        {"Codigo", FieldType::AutoInc, 0, 0, false, true},
        {"Nome", FieldType::String, 30, 0, true, false},
        {"Sigla", FieldType::FixedChar, 3, 0, false, false},
        {"Valor", FieldType::Currency, 15, 2, false, false},
        {"Peso", FieldType::Decimal, 12, 3, false, false},
        {"Fator", FieldType::Float, 0, 0, false, false},
        {"Quantidade", FieldType::Integer, 0, 0, false, false},
        {"Total", FieldType::LargeInt, 0, 0, false, false},
        {"Emissao", FieldType::Date, 0, 0, false, false},
        {"Registro", FieldType::DateTime, 0, 0, false, false},
        {"Observacao", FieldType::Memo, 0, 0, false, false},
        {"Imagem", FieldType::Blob, 0, 0, false, false},
        {"Ativo", FieldType::Boolean, 0, 0, false, false},
    };
    ASSERT_EQ(p.fields.size(), std::size(want));
    for (int i = 0; i < p.fields.size(); ++i) {
        const FieldDef &f = p.fields[i];
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(f.name, QString::fromLatin1(want[i].name));
        EXPECT_EQ(f.type, want[i].type) << qPrintable(cv::data::fieldTypeName(f.type));
        EXPECT_EQ(f.size, want[i].size);
        EXPECT_EQ(f.precision, want[i].precision);
        EXPECT_EQ(f.required, want[i].required);
        EXPECT_EQ(f.key, want[i].key);
        EXPECT_FALSE(f.readOnly);
        EXPECT_EQ(f.originTable, QStringLiteral("TesteTipos"));
        EXPECT_EQ(f.originColumn, f.name);
    }
}

TEST_F(DbBackend, JoinedAliasedAndComputedColumns)
{
    seedDemo(*conn);
    const auto p = conn->query(QStringLiteral(
        "select fil.filial, Emp.Cnpj, Fil.Cnpj, Fil.Sigla as SiglaDaFilial, COUNT(*) as Quantidade, "
        "Emp.RazaoSocial || ' - ' || Fil.Sigla as Titulo from EMPRESA Emp, FILIAL Fil "
        "where Emp.Empresa = Fil.Empresa and Fil.Filial = :P0 group by fil.filial, Emp.Cnpj, Fil.Cnpj, Fil.Sigla, Emp.RazaoSocial"),
        {P(QStringLiteral("P0"), QStringLiteral("02"))});
    ASSERT_EQ(p.rows.size(), 1);
    // a plain column comes under its schema name whatever the query's spelling
    EXPECT_EQ(p.fields[0].name, QStringLiteral("Filial"));
    EXPECT_TRUE(p.fields[0].key);
    EXPECT_EQ(p.fields[0].type, FieldType::FixedChar);
    EXPECT_EQ(p.fields[1].originTable, QStringLiteral("EMPRESA"));
    EXPECT_EQ(p.fields[2].name, QStringLiteral("Cnpj_1"));
    EXPECT_EQ(p.fields[2].originTable, QStringLiteral("FILIAL"));
    const auto &sigla = field(p, "SiglaDaFilial");
    EXPECT_EQ(sigla.originColumn, QStringLiteral("Sigla"));
    EXPECT_EQ(sigla.size, 6);
    EXPECT_FALSE(sigla.readOnly);
    const auto &qt = field(p, "Quantidade");
    EXPECT_TRUE(qt.readOnly);
    EXPECT_TRUE(qt.originTable.isEmpty());
    EXPECT_TRUE(qt.type == FieldType::LargeInt || qt.type == FieldType::Integer);
    EXPECT_EQ(p.rows[0][p.indexOf(QStringLiteral("Quantidade"))].toLongLong(), 1);
    EXPECT_TRUE(field(p, "Titulo").readOnly);
    EXPECT_EQ(p.rows[0][p.indexOf(QStringLiteral("Titulo"))].toString(), QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA - CPS"));
}

TEST_F(DbBackend, ValuesRoundTripWithTheirTypes)
{
    createTestTables();
    const QDateTime when(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
    conn->exec(QStringLiteral("insert into TesteTipos (Nome, Sigla, Valor, Peso, Fator, Quantidade, Total, Emissao, Registro, Observacao, Imagem, Ativo) "
                              "values (:Nome, :Sigla, :Valor, :Peso, :Fator, :Quantidade, :Total, :Emissao, :Registro, :Obs, :Imagem, :Ativo)"),
               {P(QStringLiteral("Nome"), QStringLiteral("Ação Çedilha")), P(QStringLiteral("Sigla"), QStringLiteral("AB")),
                P(QStringLiteral("Valor"), 1234567.89), P(QStringLiteral("Peso"), 12.345), P(QStringLiteral("Fator"), 0.1),
                P(QStringLiteral("Quantidade"), 42), P(QStringLiteral("Total"), qlonglong(9000000000LL)),
                P(QStringLiteral("Emissao"), QDate(2024, 12, 31)), P(QStringLiteral("Registro"), when),
                P(QStringLiteral("Obs"), QVariant()), P(QStringLiteral("Imagem"), QByteArray("\x00\x01\xff", 3)),
                P(QStringLiteral("Ativo"), true)});
    const auto p = conn->query(QStringLiteral("select * from TesteTipos where Emissao = :d and Registro = :r"),
                               {P(QStringLiteral("d"), QDate(2024, 12, 31)), P(QStringLiteral("r"), when)});
    ASSERT_EQ(p.rows.size(), 1);
    const auto &r = p.rows[0];
    EXPECT_EQ(r[0].toLongLong(), 1);
    EXPECT_EQ(r[1].toString(), QStringLiteral("Ação Çedilha"));
    EXPECT_EQ(r[2].toString(), QStringLiteral("AB "));   // fixed width comes back padded
    EXPECT_DOUBLE_EQ(r[3].toDouble(), 1234567.89);
    EXPECT_DOUBLE_EQ(r[4].toDouble(), 12.345);
    EXPECT_DOUBLE_EQ(r[5].toDouble(), 0.1);
    EXPECT_EQ(r[6].toLongLong(), 42);
    EXPECT_EQ(r[7].toLongLong(), 9000000000LL);
    EXPECT_EQ(r[8].toDate(), QDate(2024, 12, 31));
    EXPECT_EQ(r[9].toDateTime(), when);
    EXPECT_TRUE(r[10].isNull());
    EXPECT_EQ(r[11].toByteArray(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(r[12].toBool(), true);
}

TEST_F(DbBackend, DateFunctionsAndNow)
{
    const auto p = conn->query(QStringLiteral(
        "select year(:d) as A, month(:d) as M, day(:d) as D, datediff(:d, :e) as N, now() as Agora"),
        {P(QStringLiteral("d"), QDate(2023, 12, 30)), P(QStringLiteral("e"), QDate(2024, 3, 1))});
    ASSERT_EQ(p.rows.size(), 1);
    EXPECT_EQ(p.rows[0][0].toInt(), 2023);
    EXPECT_EQ(p.rows[0][1].toInt(), 12);
    EXPECT_EQ(p.rows[0][2].toInt(), 30);
    EXPECT_EQ(p.rows[0][3].toInt(), 62);
    const QDateTime now = p.fields[4].type == FieldType::DateTime ? p.rows[0][4].toDateTime()
                                                                  : QDateTime::fromString(p.rows[0][4].toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_LT(qAbs(now.secsTo(cv::data::wallNow())), 5);   // both wall-clock readings

    // adddays keeps the time, crosses month ends and compares with stored date-times
    const auto s = conn->query(QStringLiteral(
        "select adddays(:t, 1) as A, adddays(:t, -31) as B, adddays(null, 1) as C,"
        " case when adddays(:t, 1) > :u then 1 else 0 end as D"),
        {P(QStringLiteral("t"), QDateTime(QDate(2024, 2, 29), QTime(18, 30))),
         P(QStringLiteral("u"), QDateTime(QDate(2024, 3, 1), QTime(18, 29)))});
    ASSERT_EQ(s.rows.size(), 1);
    auto quando = [&](int i) {
        return s.fields[i].type == FieldType::DateTime ? s.rows[0][i].toDateTime()
                                                       : cv::data::parseIsoDateTime(s.rows[0][i].toString());
    };
    EXPECT_EQ(quando(0), QDateTime(QDate(2024, 3, 1), QTime(18, 30)));
    EXPECT_EQ(quando(1), QDateTime(QDate(2024, 1, 29), QTime(18, 30)));
    EXPECT_TRUE(s.rows[0][2].isNull());
    EXPECT_EQ(s.rows[0][3].toInt(), 1);
}

// A column added by ALTER TABLE at the end of its statement compares like every other text column.
TEST_F(DbBackend, EveryTextColumnOfTheSchemaComparesIgnoringCase)
{
    if (backend() == Backend::PostgreSQL) {
        const auto sem = conn->query(QStringLiteral(
            "select table_name, column_name from information_schema.columns where table_schema = current_schema() "
            "and data_type in ('character varying', 'character', 'text') and coalesce(collation_name, '') <> 'ci' "
            "and table_name <> 'schemaversao' order by 1, 2"));   // the schema files' own record
        QStringList nomes;
        for (const auto &r : sem.rows)
            nomes << r.value(0).toString() + u'.' + r.value(1).toString();
        EXPECT_TRUE(nomes.isEmpty()) << qPrintable(nomes.join(u' '));
    }
    // the same column through a comparison, on either engine
    conn->exec(QStringLiteral("insert into ESTADO (Uf, Estado) values ('ZZ', 'Teste Minusculo')"));
    EXPECT_EQ(conn->scalar(QStringLiteral("select Uf from ESTADO where Estado = 'TESTE MINUSCULO'")).toString(), QStringLiteral("ZZ"));
}

TEST_F(DbBackend, TextComparesLikeTheOldServer)
{
    const char *rows[][3] = {{"0001", "Coleta", "Cadastro de Coletas"}, {"0002", "COLETA ", "cadastro"},
                             {"0003", "Operacional", "Álcool"}, {"0004", "operacional", "alvo"}, {"0005", "Comum", "Bola"}};
    for (const auto &r : rows)
        conn->exec(QStringLiteral("insert into Menu (Id, Parent, NomeDoModulo, DescricaoDoMenu) values (:i, '0000', :m, :d)"),
                   {P(QStringLiteral("i"), QString::fromUtf8(r[0])), P(QStringLiteral("m"), QString::fromUtf8(r[1])),
                    P(QStringLiteral("d"), QString::fromUtf8(r[2]))});
    auto ids = [&](const QString &sql, const cv::data::Params &params = {}) {
        QStringList out;
        for (const auto &r : conn->query(sql, params).rows)
            out.append(r.value(0).toString().trimmed());
        return out.join(u',');
    };
    // =, <> : case and trailing blanks do not count, accents do
    EXPECT_EQ(ids(QStringLiteral("select Id from Menu where NomeDoModulo = :m order by Id"), {P(QStringLiteral("m"), QStringLiteral("coleta"))}), "0001,0002");
    EXPECT_EQ(ids(QStringLiteral("select Id from Menu where NomeDoModulo <> 'COLETA' order by Id")), "0003,0004,0005");
    EXPECT_EQ(ids(QStringLiteral("select Id from Menu where Id = '0001  '")), "0001");
    // LIKE is case-insensitive too
    EXPECT_EQ(ids(QStringLiteral("select Id from Menu where DescricaoDoMenu like :p order by Id"), {P(QStringLiteral("p"), QStringLiteral("CADASTRO%"))}), "0001,0002");
    EXPECT_EQ(ids(QStringLiteral("select Id from Menu where DescricaoDoMenu like '%COLETA%' order by Id")), "0001");
    EXPECT_EQ(ids(QStringLiteral("select Id from Menu where NomeDoModulo not like 'c%' order by Id")), "0003,0004");
    EXPECT_EQ(ids(QStringLiteral("select Id from Menu where Id like '000[12]' order by Id")), "0001,0002");
    // ORDER BY: case-insensitive, accented letters beside their base letter
    EXPECT_EQ(ids(QStringLiteral("select Id from Menu where Id >= '0003' order by DescricaoDoMenu")), "0003,0004,0005");
    // GROUP BY and DISTINCT fold case and trailing blanks
    const auto g = conn->query(QStringLiteral("select NomeDoModulo, count(*) as N from Menu group by NomeDoModulo order by NomeDoModulo"));
    ASSERT_EQ(g.rows.size(), 3);
    EXPECT_EQ(g.rows[0][1].toInt(), 2);
    EXPECT_EQ(g.rows[2][1].toInt(), 2);
    // joins match across case and fixed-width padding
    conn->exec(QStringLiteral("insert into Perfis (Filial, CodigoDoPerfil, NomeDoModulo) values ('01', 'ab', 'OPERACIONAL')"));
    conn->exec(QStringLiteral("insert into PerfisAcessos (Filial, CodigoDoPerfil, Id) values ('01', 'AB  ', '0003')"));
    EXPECT_EQ(ids(QStringLiteral("select PA.Id from Perfis P join PerfisAcessos PA on PA.CodigoDoPerfil = P.CodigoDoPerfil "
                                 "join Menu M on M.NomeDoModulo = P.NomeDoModulo and M.Id = PA.Id")), "0003");
    // a key of fixed width comes back padded to its width
    EXPECT_EQ(conn->scalar(QStringLiteral("select CodigoDoPerfil from Perfis")).toString(), QStringLiteral("ab  "));
}

TEST_F(DbBackend, GuardRefusesWhatClientSqlMayNotDo)
{
    seedDemo(*conn);
    struct Case { const char *sql; bool allowed; };
    const Case cases[] = {
        {"select Login, Nome, Nivel from USUARIO where Login = :P0", true},
        {"select Id, DescricaoDoMenu from Menu where NomeDoModulo like 'Op%'", true},
        {"update CIDADE set Uf = Uf where CodigoDaCidade = '0'", true},
        {"update FILIAL set Ambiente = '1' where Filial = '01'", false},
        {"select * from USUARIO", false},
        {"select Senha from USUARIO where Login = :P0", false},
        {"select Login from USUARIO where Senha like 'p%'", false},
        {"select Login from USUARIO where Login = :P0; delete from Menu", false},
        {"update USUARIO set Senha = 'x'", false},
        {"update Numeracao set Ultimo = 0", false},
        {"create table X (a integer)", false},
        {"drop table Menu", false},
        {"alter table Menu add Z integer", false},
        {"pragma table_info(USUARIO)", false},
        {"attach database '/tmp/x.db' as x", false},
        {"copy Menu to stdout", false},
        {"reset role", false},
        {"select set_config('role', 'postgres', false)", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        const cv::data::Params params = {P(QStringLiteral("P0"), QStringLiteral("MASTER"))};
        if (c.allowed) {
            EXPECT_NO_THROW(conn->query(QString::fromLatin1(c.sql), params, Access::Client));
        } else {
            try {
                conn->query(QString::fromLatin1(c.sql), params, Access::Client);
                ADD_FAILURE() << "served";
            } catch (const DbError &e) {
                // the text must not even reach the engine's owner rights
                if (backend() == cv::db::Backend::SQLite && QByteArray(c.sql).startsWith("select set_config"))
                    EXPECT_TRUE(e.code() == QLatin1String("sql") || e.code() == QLatin1String("denied"));
                else if (QByteArray(c.sql).startsWith("copy") || QByteArray(c.sql).startsWith("reset"))
                    EXPECT_TRUE(e.code() == QLatin1String("sql") || e.code() == QLatin1String("denied")) << qPrintable(e.code());
                else
                    EXPECT_EQ(e.code(), QStringLiteral("denied")) << qPrintable(e.message());
            }
        }
    }
    // refused texts changed nothing, and the owner still reads the credential
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from Menu")).toInt(), 8);
    EXPECT_FALSE(conn->scalar(QStringLiteral("select Senha from USUARIO where Login = 'MASTER'")).toString().isEmpty());
}

TEST_F(DbBackend, ConstraintViolationsNameTheConstraint)
{
    seedDemo(*conn);
    try {
        conn->exec(QStringLiteral("insert into EMPRESA (Empresa) values ('01')"));
        FAIL() << "duplicate key accepted";
    } catch (const DbError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("key-violation"));
        EXPECT_TRUE(e.message().contains(QLatin1String("PK_EMPRESA"), Qt::CaseInsensitive)) << qPrintable(e.message());
    }
    try {
        conn->exec(QStringLiteral("insert into USUARIO (UserId, Login) values ('0099', 'master')"));
        FAIL() << "duplicate login accepted";
    } catch (const DbError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("key-violation"));
        EXPECT_TRUE(e.message().contains(QLatin1String("UK_USUARIO_Login"), Qt::CaseInsensitive)) << qPrintable(e.message());
    }
    createTestTables();
    try {
        conn->exec(QStringLiteral("insert into PedidoItem (Pedido, Item, Quantidade) values (1, 1, 0)"));
        FAIL() << "check accepted";
    } catch (const DbError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("check"));
        EXPECT_TRUE(e.message().contains(QLatin1String("CK_PedidoItem_Quantidade"), Qt::CaseInsensitive)) << qPrintable(e.message());
    }
}

// A full disk answers the user in Portuguese, not with the engine's text, and the unit of work
// it stopped leaves nothing. PostgreSQL's disk-full condition is raised as the server reports it.
TEST_F(DbBackend, AFullDiskAnswersInPortugueseAndWritesNothing)
{
    createTestTables();
    try {
        Transaction tx(*conn);
        conn->exec(QStringLiteral("insert into Pedido (Descricao) values ('ANTES DO DISCO CHEIO')"));
        if (backend() == Backend::SQLite) {
            // the file may not grow: the next pages that must be written fail as a full disk does
            const qint64 paginas = conn->scalar(QStringLiteral("PRAGMA page_count")).toLongLong();
            conn->execScript(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas));
            for (int i = 0; i < 2000; ++i)
                conn->exec(QStringLiteral("insert into Pedido (Descricao) values (:D)"), {P(QStringLiteral("D"), QString(30, u'X'))});
        } else {
            conn->execScript(QStringLiteral("DO $$ BEGIN RAISE EXCEPTION 'could not extend file' USING ERRCODE = 'disk_full'; END $$"));
        }
        tx.commit();
        FAIL() << "a full disk went unnoticed";
    } catch (const DbError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("disk-full"));
        EXPECT_EQ(e.message(), QString::fromUtf8("Não há espaço em disco no servidor..."));
    }
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from Pedido")).toInt(), 0);
}

TEST_F(DbBackend, SchemaAndSeedAreIdempotent)
{
    EXPECT_TRUE(applySchema(*conn).isEmpty());
    seedDemo(*conn);
    seedDemo(*conn);
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from FILIAL")).toInt(), 2);
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from USUARIO")).toInt(), 4);
    EXPECT_EQ(conn->scalar(QStringLiteral("select Sigla from FILIAL where Filial = '02'")).toString(), QStringLiteral("CPS"));
}

TEST_F(DbBackend, TransactionRollsBackUnlessCommitted)
{
    {
        Transaction tx(*conn);
        conn->exec(QStringLiteral("insert into Menu (Id) values ('9001')"));
    }
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from Menu")).toInt(), 0);
    {
        Transaction tx(*conn);
        conn->exec(QStringLiteral("insert into Menu (Id) values ('9001')"));
        tx.commit();
    }
    auto other = db->acquire();
    EXPECT_EQ(other->scalar(QStringLiteral("select count(*) from Menu")).toInt(), 1);
}

// Rows a cursor writes straight into packets are the rows fetch() gives, in the bytes the packet
// codec writes for them, whatever the packet sizes; a byte cap stops a packet after the row that
// passes it, and the row read ahead to tell whether more follow is not lost.
TEST_F(DbBackend, RowsWrittenIntoPacketsAreTheRowsFetched)
{
    createTestTables();
    const QString insert = QStringLiteral(
        "insert into TesteTipos (Nome, Sigla, Valor, Peso, Fator, Quantidade, Total, Emissao, Registro, Observacao, Imagem, Ativo) "
        "values (:Nome, :Sigla, :Valor, :Peso, :Fator, :Quantidade, :Total, :Emissao, :Registro, :Obs, :Imagem, :Ativo)");
    struct Row {
        QString nome;
        QVariant sigla, valor, quantidade, emissao, registro, obs, imagem, ativo;
    };
    const Row rows[] = {
        {QStringLiteral("Ação Çedilha ✓"), QStringLiteral("AB"), -1234567.89, 42, QDate(2024, 2, 29),
         cv::data::wallDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)), QStringLiteral("linha\ncom quebra"),
         QByteArray("\x00\x01\xff", 3), true},
        {QStringLiteral("MEIA-NOITE"), QVariant(), QVariant(), QVariant(), QDate(1899, 12, 30),
         cv::data::wallDateTime(QDate(1899, 12, 30)), QVariant(), QByteArray(""), false},
        {QString(""), QStringLiteral("XYZ"), 0.0, -7, QVariant(), QVariant(), QString(""), QVariant(), QVariant()},
        {QStringLiteral("SAO PAULO"), QStringLiteral("SP"), 10.5, 0, QDate(2015, 10, 18),
         cv::data::wallDateTime(QDate(2015, 10, 18), QTime(0, 0, 1)), QString(500, u'x'), QByteArray(300, 'z'), true},
        {QStringLiteral("SAO PAULO"), QStringLiteral("SP"), 123456.789, 1000000, QDate(9999, 12, 31),
         cv::data::wallDateTime(QDate(1, 1, 1), QTime(12, 0)), QVariant(), QVariant(), false},
    };
    for (const Row &r : rows)
        conn->exec(insert, {P(QStringLiteral("Nome"), r.nome), P(QStringLiteral("Sigla"), r.sigla), P(QStringLiteral("Valor"), r.valor),
                            P(QStringLiteral("Peso"), r.valor), P(QStringLiteral("Fator"), r.valor),
                            P(QStringLiteral("Quantidade"), r.quantidade), P(QStringLiteral("Total"), r.quantidade),
                            P(QStringLiteral("Emissao"), r.emissao), P(QStringLiteral("Registro"), r.registro),
                            P(QStringLiteral("Obs"), r.obs), P(QStringLiteral("Imagem"), r.imagem), P(QStringLiteral("Ativo"), r.ativo)});
    const QString sql = QStringLiteral("select t.*, Quantidade * 2 as Dobro, Nome || '!' as Grito from TesteTipos t order by Codigo");
    cv::data::DataPacket all;
    {
        auto cur = conn->openCursor(sql, {}, Access::Client);
        all.rows = cur->fetch(-1);
        all.fields = cur->fields();
    }
    ASSERT_EQ(all.rows.size(), 5);
    ASSERT_EQ(all.rows[0][1].toString(), QStringLiteral("Ação Çedilha ✓"));

    for (const int step : {1, 2, 5, 50}) {
        SCOPED_TRACE(step);
        auto cur = conn->openCursor(sql, {}, Access::Client);
        ASSERT_TRUE(cur->streamsRows());
        qsizetype at = 0;
        do {
            cv::data::PacketWriter w;
            const int n = cur->writeRows(w, step, 1 << 20);
            ASSERT_GT(n, 0);
            cv::data::DataPacket expected;
            expected.fields = all.fields;
            expected.rows = all.rows.mid(at, n);
            const QByteArray bytes = w.finish(cur->fields());
            EXPECT_EQ(bytes, cv::data::encodePacket(expected));
            EXPECT_EQ(cv::data::decodePacket(bytes), expected);
            at += n;
        } while (cur->hasMoreRows());
        EXPECT_EQ(at, all.rows.size());
    }

    auto cur = conn->openCursor(sql, {}, Access::Client);
    cv::data::PacketWriter w;
    EXPECT_EQ(cur->writeRows(w, -1, 1), 1);
    EXPECT_TRUE(cur->hasMoreRows());
    EXPECT_EQ(cur->fetch(-1), all.rows.mid(1));
    EXPECT_FALSE(cur->hasMoreRows());
}

// A cursor's rows stay its own whatever else its connection does between its reads: other
// statements and transactions, committed or failed, before its first read or between packets.
// A row that makes the query fail inside the first packet fails that packet and leaves the
// connection as it was. On PostgreSQL no transaction stays open between the cursor's reads.
TEST_F(DbBackend, CursorRowsOutliveOtherWorkOnTheirConnection)
{
    constexpr int kRows = 300;
    execSchemaText(*conn, QStringLiteral("CREATE TABLE TesteCursor (Id INTEGER NOT NULL PRIMARY KEY, Nome VARCHAR(20))"));
    {
        Transaction tx(*conn);
        for (int i = 1; i <= kRows; ++i)
            conn->exec(QStringLiteral("insert into TesteCursor values (:i, :n)"),
                       {P(QStringLiteral("i"), i), P(QStringLiteral("n"), QStringLiteral("Nº %1").arg(i))});
        tx.commit();
    }
    const QString sql = QStringLiteral("select Id, Nome from TesteCursor order by Id");
    const auto ids = [](const QList<cv::data::Row> &rows) {
        QList<int> out;
        for (const auto &r : rows)
            out.append(r.value(0).toInt());
        return out;
    };
    QList<int> all;
    for (int i = 1; i <= kRows; ++i)
        all.append(i);
    auto probe = db->connect();
    const auto openTransactions = [&] {
        return probe->scalar(QStringLiteral("select count(*) from pg_stat_activity where datname = current_database() "
                                            "and state like 'idle in transaction%'")).toInt();
    };
    // work of its own on the connection: a write committed, then one that fails and rolls back
    const auto otherWork = [&](int n) {
        {
            Transaction tx(*conn);
            conn->exec(QStringLiteral("insert into Menu (Id) values (:Id)"), {P(QStringLiteral("Id"), QString::number(9000 + n))});
            tx.commit();
        }
        Transaction tx(*conn);
        EXPECT_THROW(conn->exec(QStringLiteral("insert into Menu (Id) values (:Id)"), {P(QStringLiteral("Id"), QString::number(9000 + n))}),
                     DbError);
    };

    int work = 0;
    for (const Access access : {Access::Owner, Access::Client}) {
        SCOPED_TRACE(access == Access::Owner ? "owner" : "client");
        {
            auto cur = conn->openCursor(sql, {}, access);
            otherWork(++work);
            EXPECT_EQ(ids(cur->fetch(-1)), all);
        }
        {
            auto cur = conn->openCursor(sql, {}, access);
            cv::data::PacketWriter w;
            ASSERT_EQ(cur->writeRows(w, 10, 1 << 20), 10);
            ASSERT_TRUE(cur->hasMoreRows());
            if (backend() == Backend::PostgreSQL)
                EXPECT_EQ(openTransactions(), 0);
            otherWork(++work);
            EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from TesteCursor")).toInt(), kRows);
            EXPECT_EQ(ids(cur->fetch(-1)), all.mid(10));
            EXPECT_FALSE(cur->hasMoreRows());
        }
        {
            // a cursor let go before it was read
            auto cur = conn->openCursor(sql, {}, access);
            EXPECT_EQ(cur->fields().size(), 2);
        }
        EXPECT_FALSE(conn->inTransaction());
        if (backend() == Backend::PostgreSQL)
            EXPECT_EQ(openTransactions(), 0);

        // abs() of the smallest integer fails on both engines, at the fifth row
        auto cur = conn->openCursor(QStringLiteral("select Id, abs(case when Id = 5 then -9223372036854775807 - 1 else Id end) as V "
                                                   "from TesteCursor order by Id"),
                                    {}, access);
        cv::data::PacketWriter w;
        EXPECT_THROW(cur->writeRows(w, 50, 1 << 20), DbError);
        w.clear();
        EXPECT_FALSE(conn->inTransaction());
        EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from TesteCursor where Id > :n"), {P(QStringLiteral("n"), 100)}).toInt(),
                  kRows - 100);
        Transaction tx(*conn);
        conn->exec(QStringLiteral("delete from Menu where Id = :Id"), {P(QStringLiteral("Id"), QString::number(9000 + work))});
        tx.commit();
        if (backend() == Backend::PostgreSQL)
            EXPECT_EQ(openTransactions(), 0);
    }
    EXPECT_EQ(conn->scalar(QStringLiteral("select count(*) from Menu where Id >= '9000'")).toInt(), work - 2);
}

// The companion that runs client SQL loses its link while a client cursor still has rows: the
// connection says it is gone (so its session closes the cursor before letting it go) instead of
// dropping the companion under the cursor; the cursor's next read fails plainly. Once no cursor
// reads from it the companion logs in again when client SQL next needs it.
TEST_F(DbBackend, ACompanionLostUnderAClientCursorTakesTheConnectionWithIt)
{
    if (backend() != Backend::PostgreSQL)
        GTEST_SKIP() << "client SQL runs on a companion only on PostgreSQL";
    execSchemaText(*conn, QStringLiteral("CREATE TABLE TesteCompanheira (Id INTEGER NOT NULL PRIMARY KEY)"));
    {
        Transaction tx(*conn);
        for (int i = 1; i <= 50; ++i)
            conn->exec(QStringLiteral("insert into TesteCompanheira values (:i)"), {P(QStringLiteral("i"), i)});
        tx.commit();
    }
    const QString sql = QStringLiteral("select Id from TesteCompanheira order by Id");
    auto probe = db->connect();
    const auto companions = [&](const char *what) {
        return probe->scalar(QStringLiteral("select count(%1) from pg_stat_activity where datname = current_database() and usename = :r")
                                 .arg(QLatin1String(what)),
                             {P(QStringLiteral("r"), db->options().clientRole)})
            .toInt();
    };
    const auto cutCompanion = [&] {
        EXPECT_EQ(companions("pg_terminate_backend(pid)"), 1);
        // gone from the list once its process ended, which closes the socket
        for (int i = 0; i < 500 && companions("*") > 0; ++i)
            QThread::msleep(10);
        ASSERT_EQ(companions("*"), 0);
        // it leaves the list just before its socket closes
        QThread::msleep(100);
    };
    {
        auto cur = conn->openCursor(sql, {}, Access::Client);
        cv::data::PacketWriter w;
        ASSERT_EQ(cur->writeRows(w, 10, 1 << 20), 10);
        ASSERT_TRUE(cur->hasMoreRows());
        cutCompanion();
        EXPECT_FALSE(conn->alive());
        EXPECT_THROW(cur->fetch(-1), DbError);
    }
    // no cursor left on the dead companion: it goes alone and the owner stays
    EXPECT_TRUE(conn->alive());
    EXPECT_EQ(conn->query(sql, {}, Access::Client).rows.size(), 50);
    // a dead companion without cursors is let go at once
    cutCompanion();
    EXPECT_TRUE(conn->alive());
    EXPECT_EQ(conn->query(sql, {}, Access::Client).rows.size(), 50);
}

// The server's statements run many times over on one connection (PostgreSQL keeps them
// prepared): a statement rolled back with its transaction, one refused inside a transaction,
// a table whose columns change between runs, and more texts than are kept all read as a
// statement run for the first time would.
TEST_F(DbBackend, StatementsRunAgainReadAsTheFirstTime)
{
    const QString insert = QStringLiteral("insert into Menu (Id, DescricaoDoMenu) values (:Id, :D)");
    const QString count = QStringLiteral("select count(*) from Menu where Id >= :De");
    {
        Transaction tx(*conn);
        conn->exec(insert, {P(QStringLiteral("Id"), QStringLiteral("9001")), P(QStringLiteral("D"), QStringLiteral("A"))});
        EXPECT_EQ(conn->scalar(count, {P(QStringLiteral("De"), QStringLiteral("9"))}).toInt(), 1);
    }
    EXPECT_EQ(conn->scalar(count, {P(QStringLiteral("De"), QStringLiteral("9"))}).toInt(), 0);
    conn->exec(insert, {P(QStringLiteral("Id"), QStringLiteral("9001")), P(QStringLiteral("D"), QStringLiteral("A"))});
    EXPECT_EQ(conn->scalar(count, {P(QStringLiteral("De"), QStringLiteral("9"))}).toInt(), 1);

    // a text refused inside a transaction gives its own error, and the next time too
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Transaction tx(*conn);
        try {
            conn->exec(QStringLiteral("insert into Menu (Id, ColunaQueNaoHa) values ('9002', 1)"));
            FAIL() << "unknown column accepted";
        } catch (const DbError &e) {
            EXPECT_TRUE(e.message().contains(QLatin1String("ColunaQueNaoHa"), Qt::CaseInsensitive)) << qPrintable(e.message());
        }
        try {
            conn->exec(insert, {P(QStringLiteral("Id"), QStringLiteral("9001")), P(QStringLiteral("D"), QStringLiteral("B"))});
            FAIL() << "duplicate key accepted";
        } catch (const DbError &e) {
            if (backend() == Backend::SQLite)
                EXPECT_EQ(e.code(), QStringLiteral("key-violation"));   // PostgreSQL: the transaction is already lost
        }
    }
    {
        Transaction tx(*conn);
        try {
            conn->exec(insert, {P(QStringLiteral("Id"), QStringLiteral("9001")), P(QStringLiteral("D"), QStringLiteral("B"))});
            FAIL() << "duplicate key accepted";
        } catch (const DbError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("key-violation"));
        }
    }

    // the columns of a table change between two runs of one text
    const QString all = QStringLiteral("select * from TesteColunas");
    conn->execScript(QStringLiteral("CREATE TABLE TesteColunas (A INTEGER)"));
    conn->exec(QStringLiteral("insert into TesteColunas (A) values (1)"));
    EXPECT_EQ(conn->query(all).fields.size(), 1);
    conn->execScript(QStringLiteral("ALTER TABLE TesteColunas ADD COLUMN B INTEGER"));
    EXPECT_EQ(conn->query(all).fields.size(), 2);
    if (backend() == Backend::PostgreSQL) {
        // (SQLite describes a statement from the schema its connection last read, which another
        // connection's change reaches only once a statement has run)
        {
            auto other = db->acquire();
            other->execScript(QStringLiteral("ALTER TABLE TesteColunas ADD COLUMN C VARCHAR(10)"));
        }
        const auto p = conn->query(all);
        ASSERT_EQ(p.fields.size(), 3);
        EXPECT_EQ(p.fields[2].name.toUpper(), QStringLiteral("C"));
    }

    // more distinct texts than any connection keeps, then the first ones again
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 300; ++i)
            ASSERT_EQ(conn->scalar(QStringLiteral("select %1 + :N").arg(i), {P(QStringLiteral("N"), 1)}).toInt(), i + 1) << i;
}

// Changes whose answers are unread reach the next statement in their order, commit with the
// transaction, go with its rollback or its savepoint, and a failing one never lets it commit.
TEST_F(DbBackend, UnreadChangesCountAsRunWhereTheNextStatementLooks)
{
    const QString insert = QStringLiteral("insert into Menu (Id, DescricaoDoMenu) values (:Id, :D)");
    const QString rename = QStringLiteral("update Menu set DescricaoDoMenu = :D where Id = :Id");
    const auto id = [](int i) { return P(QStringLiteral("Id"), QStringLiteral("%1").arg(9000 + i)); };
    const auto count = [&] { return conn->scalar(QStringLiteral("select count(*) from Menu where Id >= '9000'")).toInt(); };
    const auto texto = [&](int i) { return conn->scalar(QStringLiteral("select DescricaoDoMenu from Menu where Id = :Id"), {id(i)}).toString(); };

    // more than one round trip takes, in order: each update finds the row inserted before it
    {
        Transaction tx(*conn);
        for (int i = 0; i < 150; ++i) {
            conn->execUnread(insert, {id(i), P(QStringLiteral("D"), QStringLiteral("A"))});
            conn->execUnread(rename, {id(i), P(QStringLiteral("D"), QStringLiteral("B%1").arg(i))});
        }
        EXPECT_EQ(count(), 150);
        conn->execUnread(rename, {id(7), P(QStringLiteral("D"), QStringLiteral("C"))});
        auto cursor = conn->openCursor(QStringLiteral("select DescricaoDoMenu from Menu where Id = :Id"), {id(7)});
        EXPECT_EQ(cursor->fetch(-1).value(0).value(0).toString(), QStringLiteral("C"));
        cursor.reset();
        conn->execUnread(rename, {id(8), P(QStringLiteral("D"), QStringLiteral("D"))});
        tx.commit();
    }
    auto other = db->acquire();
    EXPECT_EQ(other->scalar(QStringLiteral("select count(*) from Menu where Id >= '9000'")).toInt(), 150);
    EXPECT_EQ(other->scalar(QStringLiteral("select DescricaoDoMenu from Menu where Id = '9008'")).toString(), QStringLiteral("D"));
    EXPECT_EQ(texto(149), QStringLiteral("B149"));

    // a rollback drops them, and the connection goes on as new
    {
        Transaction tx(*conn);
        conn->execUnread(insert, {id(200), P(QStringLiteral("D"), QStringLiteral("X"))});
    }
    EXPECT_EQ(count(), 150);

    // a savepoint set after them keeps them; one set before them undoes them
    {
        Transaction tx(*conn);
        conn->execUnread(rename, {id(1), P(QStringLiteral("D"), QStringLiteral("KEPT"))});
        conn->execScript(QStringLiteral("SAVEPOINT depois"));
        conn->execUnread(rename, {id(2), P(QStringLiteral("D"), QStringLiteral("UNDONE"))});
        conn->execScript(QStringLiteral("ROLLBACK TO SAVEPOINT depois"));
        tx.commit();
    }
    EXPECT_EQ(texto(1), QStringLiteral("KEPT"));
    EXPECT_EQ(texto(2), QStringLiteral("B2"));

    // a failing one fails the next statement with its own error, or the commit at the latest,
    // and nothing of its transaction stays
    for (const bool atCommit : {false, true}) {
        SCOPED_TRACE(atCommit);
        try {
            Transaction tx(*conn);
            conn->execUnread(insert, {id(300), P(QStringLiteral("D"), QStringLiteral("X"))});
            conn->execUnread(insert, {id(5), P(QStringLiteral("D"), QStringLiteral("X"))});
            conn->execUnread(rename, {id(6), P(QStringLiteral("D"), QStringLiteral("X"))});
            if (!atCommit)
                conn->scalar(QStringLiteral("select count(*) from Menu"));
            tx.commit();
            FAIL() << "duplicate key accepted";
        } catch (const DbError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("key-violation"));
        }
        EXPECT_FALSE(conn->inTransaction());
        EXPECT_EQ(count(), 150);
        EXPECT_EQ(texto(6), QStringLiteral("B6"));
    }

    // outside a transaction it runs at once
    conn->execUnread(insert, {id(400), P(QStringLiteral("D"), QStringLiteral("Y"))});
    EXPECT_EQ(other->scalar(QStringLiteral("select DescricaoDoMenu from Menu where Id = '9400'")).toString(), QStringLiteral("Y"));
}

// Both engines serve the names the statement writes: PostgreSQL answers unquoted aliases folded
// to lower case and expressions as "?column?" or their function's name.
TEST_F(DbBackend, FieldsAreNamedAsTheSelectListWritesThem)
{
    createTestTables();
    conn->exec(QStringLiteral("insert into TesteTipos (Nome, Quantidade) values ('A', 2)"));
    auto l = [](std::initializer_list<const char *> v) {
        QStringList out;
        for (const char *s : v) out.append(QString::fromUtf8(s));
        return out;
    };
    struct Case { const char *sql; QStringList want; };
    const Case cases[] = {
        {"select Nome as NomeDoTipo, Sigla SiglaCurta from TesteTipos", l({"NomeDoTipo", "SiglaCurta"})},
        {"select Nome as \"nOME eXATO\" from TesteTipos", l({"nOME eXATO"})},
        {"select Count(*), Max(Quantidade), Nome || 'x' from TesteTipos group by Nome",
         l({"Count(*)", "Max(Quantidade)", "Nome || 'x'"})},
        {"select T.*, 1 as Um from TesteTipos T",
         l({"Codigo", "Nome", "Sigla", "Valor", "Peso", "Fator", "Quantidade", "Total", "Emissao", "Registro", "Observacao",
            "Imagem", "Ativo", "Um"})},
        // joined columns under their schema's spelling, whatever the statement's
        {"select P.descricao, I.Produto, i.QUANTIDADE from Pedido P join PedidoItem I on I.Pedido = P.Codigo",
         l({"Descricao", "Produto", "Quantidade"})},
        // an alias spelled like another name of the statement in another case
        {"select (select max(QTD) from (select Quantidade as QTD from TesteTipos) s) as qtd, Total as quantidade "
         "from TesteTipos where Quantidade > 0",
         l({"qtd", "quantidade"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sql);
        const auto p = conn->query(QString::fromUtf8(c.sql));
        QStringList names;
        for (const auto &f : p.fields)
            names.append(f.name);
        EXPECT_EQ(names, c.want);
    }
    const auto contagem = conn->query(QStringLiteral("select Count(*) as Quantas from TesteTipos"));
    EXPECT_EQ(contagem.fields.value(0).type, FieldType::LargeInt) << qPrintable(cv::data::fieldTypeName(contagem.fields.value(0).type));
}
