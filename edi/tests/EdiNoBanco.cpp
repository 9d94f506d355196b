// The received EDI files on the EDI server, on SQLite and on the test command's PostgreSQL: the
// import over the wire stores a file whole or not at all, two imports in one second get two keys,
// a file is deleted with its whole tree and only through its provider, and the EDI client
// register refuses a counter the writers could not advance.
#include "appserver/db/Database.h"
#include "edi/Consultas.h"
#include "edi/import/AmostrasEdi.h"
#include "edi/import/LeituraEdi.h"
#include "edi/server/ServidorEdi.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

using data::Param;

// Each test gets its own ServerFixture, built in SetUp from banco.opcoes, and a direct connection
// db beside it. The tests act through the broker as a client would and then read the tables
// through db, so an assertion sees what was stored and not what the client believes.
class EdiNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // File keys are the text of the server's time, so a fixed clock lets the tests compare
        // keys exactly, such as "15/06/2026 09:30:00".
        f->setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30, 0)));
    }
    void TearDown() override
    {
        // The handle came from the fixture's server, so it is dropped before the server is. The
        // last test keeps the same order when it changes the user.
        db = {};
        f.reset();
    }
    remote::ConnectionBroker &edi() { return f->broker(remote::identity::Edi); }
    // Returns a flat list: item 0 is the key, item 1 the file type, and from item 2 on one remark
    // per item. A size of 2 therefore means an import without remarks. A refusal is not caught
    // here; it reaches the caller as an exception.
    QVariantList importa(const QString &nome, const QStringList &linhas)
    {
        QString tipo, observacoes;
        // Each line ends in a newline, the last one too, while an empty list sends an empty text
        // and not a lone newline. The call is a statement of its own because tipo and observacoes
        // are filled by it and read only afterwards.
        const QString chave = edi().appServer()
                                  .call(QStringLiteral("ImportarArquivoEdi"), {nome, linhas.isEmpty() ? QString() : linhas.join(u'\n') + u'\n',
                                                                               remote::Arg::ref(tipo), remote::Arg::ref(observacoes)})
                                  .toString();
        QVariantList out{chave, tipo};
        // Splitting an empty text gives one empty item, so without this test a file with no
        // remarks would come back with size 3.
        if (!observacoes.isEmpty())
            for (const QString &o : observacoes.split(u'\n'))
                out.append(o);
        return out;
    }
    qint64 conta(const QString &tabela, const QString &chave)
    {
        // A table name cannot be a bound parameter, so it is pasted in and must come from the
        // code; the key is bound.
        return db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Chave = :C").arg(tabela), {Param{QStringLiteral("C"), chave}})
            .toLongLong();
    }
    // Every row of a file's tree, lines and file row included.
    qint64 arvore(const QString &chave)
    {
        // The sum is one file row, plus one row per line, plus the record rows of every layout.
        // Taking away 1 and the number of lines leaves the records alone, and 0 means nothing of
        // the file is left.
        qint64 n = conta(QStringLiteral("EDIARQUIVO"), chave) + conta(QStringLiteral("EDIARQUIVOMOVIMENTO"), chave);
        for (const edi::RegistroEdi &r : edi::todosOsRegistros())
            n += conta(r.tabela, chave);
        return n;
    }
    // Only the two data exceptions count as a refusal. Anything else passes through and fails the
    // test, so a crash of another kind is not mistaken for a refusal.
    bool recusado(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const data::RemoteError &) {
            return true;
        } catch (const data::DataSetError &) {
            return true;
        }
        return false;
    }

    // Members are built in this order and destroyed in reverse, so home and banco exist before the
    // server is made and outlive it.
    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvedi_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(EdiNoBanco, eachDemoFileIsStoredWithItsRecordsAndKeysNeverRepeat)
{
    // every column the reading tables name is a column of its table
    for (const edi::RegistroEdi &r : edi::todosOsRegistros()) {
        // The sequence columns are not among the layout's fields, so both lists are joined to
        // cover all the columns that are read.
        QStringList colunas = r.sequencias;
        for (const text::FieldSpec &c : r.layout->fields())
            colunas.append(c.name);
        // WHERE 1 = 0 brings no rows, but the engine still has to resolve each column name, so a
        // missing column throws even on an empty table.
        EXPECT_NO_THROW(db->query(QStringLiteral("SELECT Chave, %1 FROM %2 WHERE 1 = 0").arg(colunas.join(u','), r.tabela)))
            << r.tabela.toStdString();
    }
    // Matched by position with the first five entries of amostrasDaDemo(), so the order of both
    // must agree. The sixth sample is the DHL file, which has its own import method and its own
    // test.
    const struct {
        const char *tipo;
        qint64 registros;   // record rows of the file
    } esperado[] = {{"NOTFIS", 15}, {"NOTFIS", 5}, {"RELPEN", 5}, {"PREFAT", 7}, {"RELCON", 7}};
    QStringList chaves;
    const QList<edi::AmostraEdi> amostras = edi::amostrasDaDemo();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(amostras[i].arquivo.toStdString());
        // The name is sent with a client folder in front. The check below only asks that the
        // stored name ends in the file's name.
        const QVariantList r = importa(QStringLiteral("C:\\EDI\\") + amostras[i].arquivo, amostras[i].linhas);
        // An ASSERT, because r[0] and r[1] are read next.
        ASSERT_GE(r.size(), 2);
        const QString chave = r[0].toString();
        EXPECT_EQ(r[1].toString(), QLatin1String(esperado[i].tipo));
        EXPECT_EQ(r.size(), 2) << "no remark on a demo file";
        chaves.append(chave);
        EXPECT_EQ(conta(QStringLiteral("EDIARQUIVOMOVIMENTO"), chave), amostras[i].linhas.size());
        // For the first sample this must leave 15: the whole tree less the file row and less one
        // row per line.
        EXPECT_EQ(arvore(chave) - 1 - amostras[i].linhas.size(), esperado[i].registros);
        const data::DataPacket p = db->query(QStringLiteral("SELECT TipoDeArquivo, ImportadoPor, DataImportacao, NomeDoArquivo FROM EDIARQUIVO "
                                                            "WHERE Chave = :C"),
                                             {Param{QStringLiteral("C"), chave}});
        ASSERT_EQ(p.rows.size(), 1);
        EXPECT_EQ(p.rows[0].value(1).toString().trimmed(), QStringLiteral("MASTER"));
        EXPECT_EQ(p.rows[0].value(2).toDateTime().date(), QDate(2026, 6, 15));
        EXPECT_TRUE(p.rows[0].value(3).toString().endsWith(amostras[i].arquivo));
    }
    // five imports in one second of the server's clock: five keys, the next free second each
    EXPECT_EQ(chaves, (QStringList{QStringLiteral("15/06/2026 09:30:00"), QStringLiteral("15/06/2026 09:30:01"),
                                   QStringLiteral("15/06/2026 09:30:02"), QStringLiteral("15/06/2026 09:30:03"),
                                   QStringLiteral("15/06/2026 09:30:04")}));
    // the invoice of the first file as the CONEMB writer reads it, by its number
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT C02Romaneio FROM EdiNotFis30AReg313 WHERE C09NumeoDaNotaFiscal = '00012003'")).toString().trimmed(),
              QStringLiteral("ROM0001"));
    // The value is compared as a number, which shows that the digits of the line were stored with
    // their decimals in place.
    EXPECT_DOUBLE_EQ(db->scalar(QStringLiteral("SELECT C14ValorDaNota FROM EdiNotFis30AReg313 WHERE C09NumeoDaNotaFiscal = '00012001'")).toDouble(),
                     2500.0);
}

// Two ways to fail are tried: an exception after the lines were written, and a refusal over the
// wire. The row counts are taken beforehand and compared after each, so the test does not depend
// on the tables starting empty.
TEST_F(EdiNoBanco, anImportIsAllOrNothing)
{
    const QStringList linhas = edi::amostrasDaDemo().at(0).linhas;
    // the demo's own file, stored as imported
    const qint64 arquivos = db->scalar(QStringLiteral("SELECT COUNT(*) FROM EDIARQUIVO")).toLongLong();
    const qint64 movimento = db->scalar(QStringLiteral("SELECT COUNT(*) FROM EDIARQUIVOMOVIMENTO")).toLongLong();
    {
        // The transaction leaves its block without a commit, so whatever the import wrote before
        // the callback threw must be gone when the counts are read again below.
        db::Transaction tx(*db);
        EXPECT_THROW(edi::server::importaArquivoEdi(*db, QStringLiteral("A.TXT"), linhas, QDateTime(QDate(2026, 6, 15), QTime(9, 30)),
                                                    QStringLiteral("MASTER"), [] { throw std::runtime_error("falha depois das linhas"); }),
                     std::runtime_error);
    }
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM EDIARQUIVO")).toLongLong(), arquivos);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM EDIARQUIVOMOVIMENTO")).toLongLong(), movimento);
    // over the wire: a line past the cap refuses the file before anything is stored
    QStringList longa = linhas;
    // One character past the limit is enough. The long line comes last, so the good lines before
    // it must not be stored either.
    longa.append(QString(edi::server::kMaximoPorLinha + 1, u'9'));
    EXPECT_TRUE(recusado([&] { importa(QStringLiteral("B.TXT"), longa); }));
    // A file with no lines at all is refused too, and the count below covers both refusals.
    EXPECT_TRUE(recusado([&] { importa(QStringLiteral("C.TXT"), {}); }));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM EDIARQUIVO")).toLongLong(), arquivos);
    // an orphan record is told, the rest stored
    const QVariantList r = importa(QStringLiteral("D.TXT"), {QStringLiteral("000"), QStringLiteral("310"), QStringLiteral("313")});
    ASSERT_EQ(r.size(), 3);
    EXPECT_TRUE(r[2].toString().contains(QLatin1String("Linha 3"))) << r[2].toString().toStdString();
    EXPECT_EQ(conta(QStringLiteral("EDINOTFIS30AREG310"), r[0].toString()), 1);
}

TEST_F(EdiNoBanco, aFileIsDeletedWithItsWholeTreeOnlyThroughItsProvider)
{
    const QString primeiro = importa(QStringLiteral("A.TXT"), edi::amostrasDaDemo().at(0).linhas).value(0).toString();
    const QString segundo = importa(QStringLiteral("B.TXT"), edi::amostrasDaDemo().at(4).linhas).value(0).toString();
    // Measured before the deletion, to show at the end that the second file lost nothing.
    const qint64 doSegundo = arvore(segundo);
    // Guards the later check for 0: an empty tree would pass it without any deletion.
    ASSERT_GT(arvore(primeiro), 20);

    // client SQL never writes the tree
    remote::ConnectionBroker &b = edi();
    // The statements cover delete, update and insert, and touch the file row, the lines and
    // records of two file types.
    for (const char *sql : {"DELETE FROM EdiNotFis30AReg313", "UPDATE EDIARQUIVO SET ImportadoPor = 'X'",
                            "DELETE FROM EDIARQUIVOMOVIMENTO", "INSERT INTO EDIRELPENREG000 (Chave, Sequencia000) VALUES ('x', '00001')"}) {
        SCOPED_TRACE(sql);
        data::OpenRequest r;
        r.provider = QStringLiteral("DataSetProvider_Geral");
        r.commandText = QLatin1String(sql);
        EXPECT_THROW(b.open(r), data::RemoteError);
    }

    data::ClientDataSet ds;
    ds.setRemoteServer(&b);
    ds.setProviderName(QStringLiteral("DataSetProvider_Edi"));
    ds.setCommandText(QStringLiteral("Select * From EDIARQUIVO where Chave=:P0"));
    ds.setParam(QStringLiteral("P0"), primeiro);
    ds.open();
    ASSERT_EQ(ds.recordCount(), 1);
    // the tree comes nested: the lines and the NOTFIS records under the file row
    EXPECT_EQ(ds.fieldByName(QStringLiteral("SQLDataSet_EdiArquivoMovimento"))->nestedDataSet()->recordCount(),
              edi::amostrasDaDemo().at(0).linhas.size());
    // The nesting follows the records: 000 holds 310, which holds 311, then 312, then 313. Each
    // nested set belongs to the current row of its parent, so the position of every level matters.
    data::ClientDataSet *cabecalho = ds.fieldByName(QStringLiteral("SQLDataSet_Registro000"))->nestedDataSet();
    EXPECT_EQ(cabecalho->recordCount(), 1);
    // each child filled with its parent's keys, down to the invoices
    data::ClientDataSet *documento = cabecalho->fieldByName(QStringLiteral("SQLDataSet_Registro310"))->nestedDataSet();
    data::ClientDataSet *remetente = documento->fieldByName(QStringLiteral("SQLDataSet_Registro311"))->nestedDataSet();
    data::ClientDataSet *destinatario = remetente->fieldByName(QStringLiteral("SQLDataSet_Registro312"))->nestedDataSet();
    EXPECT_EQ(destinatario->recordCount(), 3);
    // Two invoices under the current recipient, not in the whole file; the other two recipients
    // have their own nested sets.
    EXPECT_EQ(destinatario->fieldByName(QStringLiteral("SQLDataSet_Registro313"))->nestedDataSet()->recordCount(), 2);
    // The file row has a nested field for the other file types as well; for a NOTFIS file it is
    // there but empty.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("SQLDataSet_RelPenReg000"))->nestedDataSet()->recordCount(), 0);
    // the provider writes nothing; the deletion method takes the whole file
    ds.edit();
    ds.fieldByName(QStringLiteral("ImportadoPor"))->setValue(QStringLiteral("OUTRO"));
    ds.post();
    // A refusal can show in two ways: applyUpdates throws, or it returns and the change stays
    // pending. Either one counts, and changeCount is read only when nothing was thrown.
    EXPECT_TRUE(recusado([&] { ds.applyUpdates(0); }) || ds.changeCount() > 0);
    EXPECT_TRUE(b.appServer().call(QStringLiteral("ExcluirArquivoEdi"), {primeiro}).toBool());
    // An unknown key answers false and raises no error, so a repeated deletion is harmless to the
    // caller.
    EXPECT_FALSE(b.appServer().call(QStringLiteral("ExcluirArquivoEdi"), {primeiro}).toBool()) << "no second time";
    EXPECT_EQ(arvore(primeiro), 0);
    EXPECT_EQ(arvore(segundo), doSegundo) << "the other file keeps its tree";
}

TEST_F(EdiNoBanco, theClientRegisterRefusesACounterThatIsNotANumber)
{
    remote::ConnectionBroker &b = f->broker(remote::identity::Operacional);
    data::ClientDataSet ds;
    ds.setRemoteServer(&b);
    ds.setProviderName(QStringLiteral("DataSetProvider_OcorrenciaCliente"));
    ds.setCommandText(QStringLiteral("Select * From OCORRENCIACLIENTE"));
    ds.open();
    // The query has no order, so the client is looked for row by row. The loop leaves the dataset
    // on that row, and all the edits below work on it.
    ds.first();
    while (!ds.eof() && ds.fieldByName(QStringLiteral("Cnpj"))->asString().trimmed() != QLatin1String("77.889.900/0001-66"))
        ds.next();
    // An ASSERT, since past the end there would be no row to edit.
    ASSERT_FALSE(ds.eof()) << "the demo's EDI client";
    EXPECT_EQ(ds.fieldByName(QStringLiteral("SerieDaOcorrencia"))->asString().trimmed(), QStringLiteral("001"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("Doccob"))->asString().trimmed(), QStringLiteral("0"));
    struct Caso {
        const char *coluna, *valor;
        bool aceito;
    };
    // A letter and a minus sign are refused in a counter, while an empty value and leading zeros
    // pass. The cases run one after another on the same row, so accepted values stay in it for the
    // next case.
    const Caso casos[] = {{"Doccob", "12A", false}, {"Ocoren", "-1", false}, {"Conemb", "", true}, {"Concob", "000123", true},
                          {"Diretorio", "/tmp", false}, {"CaixaPostalDoCliente", "NOVA CAIXA", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.coluna);
        ds.edit();
        ds.fieldByName(QLatin1String(c.coluna))->setValue(QString::fromLatin1(c.valor));
        ds.post();
        const bool recusou = recusado([&] { ds.applyUpdates(0); }) || ds.changeCount() > 0;
        EXPECT_EQ(!recusou, c.aceito);
        // Without this the refused value would stay pending and go out again with the next case,
        // which would then fail for the wrong reason.
        if (recusou)
            ds.cancelUpdates();
        // Read through db and not from ds, which would only show the client's own copy. COALESCE
        // makes NULL and an empty text equal, so the empty Conemb passes whichever of the two is
        // stored.
        const QString gravado = db->scalar(QStringLiteral("SELECT COALESCE(%1, '') FROM OCORRENCIACLIENTE WHERE Cnpj = '77.889.900/0001-66'")
                                               .arg(QLatin1String(c.coluna)))
                                    .toString()
                                    .trimmed();
        // One comparison serves both outcomes: an accepted value must be found and a refused one
        // must not. This works only while a refused value differs from what the row held before,
        // as "12A" does from "0".
        EXPECT_EQ(gravado == QLatin1String(c.valor), c.aceito) << gravado.toStdString();
    }
    // client SQL does not write the register either
    data::OpenRequest r;
    r.provider = QStringLiteral("DataSetProvider_Geral");
    r.commandText = QStringLiteral("UPDATE OCORRENCIACLIENTE SET Doccob = '5'");
    EXPECT_THROW(b.open(r), data::RemoteError);
}

// The statements go through the same provider a client uses, so they are tried on the engine the
// tests run on. The import comes first because several of them need its key.
TEST_F(EdiNoBanco, everyNamedStatementRunsOnThisEngine)
{
    const QString chave = importa(QStringLiteral("A.TXT"), edi::amostrasDaDemo().at(0).linhas).value(0).toString();
    const struct {
        const char *sql;
        data::Params params;
        int linhas;
    } casos[] = {
        {edi::consulta::ClientesEdi, {}, 1},
        {edi::consulta::RegistrosDoCliente, {}, 1},
        {edi::consulta::Series, {}, -1},
        {edi::consulta::RazaoSocial, {Param{QStringLiteral("P0"), QStringLiteral("77.889.900/0001-66")}}, 1},
        {edi::consulta::ArquivoEdi, {Param{QStringLiteral("P0"), chave}}, 1},
        // the day as the import stamps it
        {edi::consulta::ArquivosDoDia, {Param{QStringLiteral("P0"), QDateTime(QDate(2026, 6, 15), QTime(0, 0))}}, 1},
        {edi::consulta::ArquivosDoDia, {Param{QStringLiteral("P0"), QDateTime(QDate(2026, 6, 14), QTime(0, 0))}}, 0},
        {edi::consulta::DestinatariosDoArquivo, {Param{QStringLiteral("P0"), chave}}, 3},
        {edi::consulta::CidadeDaFilial, {Param{QStringLiteral("P0"), QStringLiteral("01")}}, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.sql);
        data::OpenRequest r;
        r.provider = QStringLiteral("DataSetProvider_Geral");
        r.commandText = QLatin1String(c.sql);
        r.params = c.params;
        const data::OpenResult o = edi().open(r);
        // A negative count, as Series has, means that the statement only has to run. ArquivosDoDia
        // takes midnight of a day and must find the file stamped 09:30 on the 15th, and none on
        // the 14th.
        if (c.linhas >= 0)
            EXPECT_EQ(o.packet.rows.size(), c.linhas);
    }
    // the five pending lists: none before a validation
    for (const QString &codigo : {QStringLiteral("311"), QStringLiteral("312"), QStringLiteral("315"), QStringLiteral("316"),
                                  QStringLiteral("317")}) {
        data::OpenRequest r;
        r.provider = QStringLiteral("DataSetProvider_Geral");
        // The statement leaves a place for the table name, filled here with each of five record
        // tables, for example EDINOTFIS30AREG311.
        r.commandText = QString::fromLatin1(edi::consulta::RegistrosPendentes).arg(QStringLiteral("EDINOTFIS30AREG") + codigo);
        r.params = {Param{QStringLiteral("P0"), chave}, Param{QStringLiteral("P1"), QStringLiteral("CADASTRAR CLIENTE")}};
        EXPECT_TRUE(edi().open(r).packet.rows.isEmpty()) << codigo.toStdString();
    }
}

TEST_F(EdiNoBanco, aDhlPreInvoiceIsStoredWholeOrRefusedNamingItsLine)
{
    const QStringList amostra = edi::amostrasDaDemo().at(5).linhas;
    // The DHL import has its own server method, which returns only the key: no type and no
    // remarks.
    const auto importaDhl = [&](const QStringList &linhas) {
        return edi().appServer().call(QStringLiteral("ImportarPreFaturaDHL"), {QStringLiteral("DHL.TXT"), linhas.join(u'\n') + u'\n'}).toString();
    };
    // Adds up all four record tables, so 0 after a refusal proves that none of them kept a row.
    const auto total = [&] {
        qint64 n = 0;
        for (const char *t : {"EdiDHLReg000", "EdiDHLReg001", "EdiDHLReg002", "EdiDHLReg003"})
            n += db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toLongLong();
        return n;
    };
    // a bad issue date on the load line: refused whole, naming the line, the positions and the text
    QStringList ruim = amostra;
    // Index 23 counted from 0 is position 24 counted from 1, and eight characters end at 31, hence
    // "posições 24-31" in the message. 31022026 has the right length and only digits, but February
    // has no day 31.
    ruim[2].replace(23, 8, QStringLiteral("31022026"));
    try {
        importaDhl(ruim);
        // Reached only when nothing was thrown. A try block is used because the text of the
        // exception is checked too.
        ADD_FAILURE() << "a bad date was stored";
    } catch (const data::RemoteError &e) {
        const QString m = e.message();
        EXPECT_TRUE(m.contains(QLatin1String("Linha 3")) && m.contains(QString::fromUtf8("posições 24-31")) && m.contains(QLatin1String("31022026")))
            << m.toStdString();
    }
    EXPECT_EQ(total(), 0);

    // the demo's file, a second pre-invoice with two invoices after it: siblings numbered apart
    QStringList linhas = amostra;
    // Item 1 is the pre-invoice, item 2 its load and item 3 its invoice. The additions give a
    // second pre-invoice with two invoices and no load.
    linhas << amostra[1] << amostra[3] << amostra[3];
    const QString chave = importaDhl(linhas);
    // The first second of the clock is still free, so the refused import above used up no key.
    EXPECT_EQ(chave, QStringLiteral("15/06/2026 09:30:00"));
    // Gives each row as parent/own number, sorted by both, so the lists compare the same on either
    // engine. Invoice numbers start again under each pre-invoice: 00001/00001, then 00002/00001
    // and 00002/00002.
    const auto sequencias = [&](const char *tabela, const char *coluna) {
        QStringList s;
        for (const data::Row &r : db->query(QStringLiteral("SELECT Sequencia001, %1 FROM %2 ORDER BY Sequencia001, %1")
                                                .arg(QLatin1String(coluna), QLatin1String(tabela)))
                                      .rows)
            s << r.value(0).toString().trimmed() + u'/' + r.value(1).toString().trimmed();
        return s;
    };
    EXPECT_EQ(sequencias("EdiDHLReg001", "Sequencia001"), (QStringList{QStringLiteral("00001/00001"), QStringLiteral("00002/00002")}));
    EXPECT_EQ(sequencias("EdiDHLReg003", "Sequencia003"),
              (QStringList{QStringLiteral("00001/00001"), QStringLiteral("00002/00001"), QStringLiteral("00002/00002")}));
    EXPECT_EQ(sequencias("EdiDHLReg002", "Sequencia002"), QStringList{QStringLiteral("00001/00001")});
    // The same sample invoice was stored three times, so the first pre-invoice is picked to get a
    // single row.
    const data::DataPacket p = db->query(QStringLiteral("SELECT C14VolumeCubico, C10ValorDaMercadoria, C09PesoDaNotaFiscal FROM EdiDHLReg003 "
                                                        "WHERE Sequencia001 = '00001'"));
    ASSERT_EQ(p.rows.size(), 1);
    EXPECT_DOUBLE_EQ(p.rows[0].value(0).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(p.rows[0].value(1).toDouble(), 2500.0);
    EXPECT_DOUBLE_EQ(p.rows[0].value(2).toDouble(), 120.5);
    // Inside this test f now names this packet and hides the fixture's server; edi() still reaches
    // the server. The due date is checked against the machine's date, because the sample is laid
    // out from that and not from the fixed clock.
    const data::DataPacket f = db->query(QStringLiteral("SELECT C10DataDeVencimento, C11ValorDoFrete FROM EdiDHLReg001 WHERE Sequencia001 = '00001'"));
    ASSERT_EQ(f.rows.size(), 1);
    // the sample is due a month after it was laid out
    EXPECT_EQ(f.rows[0].value(0).toString().trimmed(), QDate::currentDate().addMonths(1).toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_DOUBLE_EQ(f.rows[0].value(1).toDouble(), 98.40);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT C05Hora FROM EdiDHLReg000")).toString().trimmed(), QStringLiteral("14:00"));

    // the tree through its provider, read-only
    data::ClientDataSet ds;
    ds.setRemoteServer(&edi());
    ds.setProviderName(QStringLiteral("DataSetProvider_DHLReg000"));
    ds.setCommandText(QStringLiteral("Select * from EdiDHLReg000 where Chave=:Chave"));
    ds.setParam(QStringLiteral("Chave"), chave);
    ds.open();
    ASSERT_EQ(ds.recordCount(), 1);
    data::ClientDataSet *preFaturas = ds.fieldByName(QStringLiteral("SQLDataSet_DHLReg001"))->nestedDataSet();
    EXPECT_EQ(preFaturas->recordCount(), 2);
    // Moves to the second pre-invoice, whose nested set must then show its two invoices and not
    // the single one of the first.
    preFaturas->last();
    EXPECT_EQ(preFaturas->fieldByName(QStringLiteral("SQLDataSet_DHLReg003"))->nestedDataSet()->recordCount(), 2);
    ds.edit();
    ds.fieldByName(QStringLiteral("C02IdentificadorRemetente"))->setValue(QStringLiteral("OUTRO"));
    ds.post();
    EXPECT_TRUE(recusado([&] { ds.applyUpdates(0); }) || ds.changeCount() > 0);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT C02IdentificadorRemetente FROM EdiDHLReg000")).toString().trimmed(), QStringLiteral("DHL LOGISTICS"));
}

TEST_F(EdiNoBanco, theRuleCnpjsAreKeptByLevelNineOnly)
{
    // the demo's rules by name, none with a CNPJ yet
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CnpjDaRegra")).toInt(), 33);
    EXPECT_TRUE(edi::server::cnpjsDaRegra(*db, QStringLiteral("EMBARCADOR PARTICULAR A")).isEmpty());
    // True only if nothing was thrown and no change is left pending. It opens a new dataset
    // through edi() on each call, so after the server is replaced below it talks to the new one as
    // the new user.
    const auto novo = [&](const char *cnpj) {
        data::ClientDataSet ds;
        ds.setRemoteServer(&edi());
        ds.setProviderName(QStringLiteral("DataSetProvider_CnpjDaRegra"));
        ds.setCommandText(QStringLiteral("Select * From CnpjDaRegra order by Regra, Sequencia"));
        ds.open();
        // post() would otherwise stop on the empty number before the server had a chance to give
        // one.
        ds.fieldByName(QStringLiteral("Sequencia"))->setRequired(false);   // as the register leaves it to the server
        ds.append();
        ds.fieldByName(QStringLiteral("Regra"))->setValue(QStringLiteral("EMBARCADOR PARTICULAR A"));
        ds.fieldByName(QStringLiteral("Cnpj"))->setValue(QLatin1String(cnpj));
        ds.post();
        return !recusado([&] { ds.applyUpdates(0); }) && ds.changeCount() == 0;
    };
    EXPECT_TRUE(novo("77.889.900"));
    EXPECT_TRUE(novo("45.789.123/0001-91"));
    // They come back in the order they were added, not sorted by value: 77 stands before 45. Both
    // a CNPJ root and a full CNPJ are kept as typed.
    EXPECT_EQ(edi::server::cnpjsDaRegra(*db, QStringLiteral("EMBARCADOR PARTICULAR A")),
              (QStringList{QStringLiteral("77.889.900"), QStringLiteral("45.789.123/0001-91")}));
    // 33 rows from the demo and 2 new ones make 35; a repeated number would give fewer.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(DISTINCT Sequencia) FROM CnpjDaRegra")).toInt(), 35) << "numbered by the server";
    // a rule's number is the server's: a change may not move it
    {
        data::ClientDataSet ds;
        ds.setRemoteServer(&edi());
        ds.setProviderName(QStringLiteral("DataSetProvider_CnpjDaRegra"));
        ds.setCommandText(QStringLiteral("Select * From CnpjDaRegra order by Regra, Sequencia"));
        ds.open();
        // Kept before the edit, to show afterwards that the row still has its old number and that
        // 9999 was not stored.
        const QVariant antes = ds.fieldByName(QStringLiteral("Sequencia"))->value();
        ds.edit();
        ds.fieldByName(QStringLiteral("Sequencia"))->setValue(9999);
        ds.post();
        EXPECT_TRUE(recusado([&] { ds.applyUpdates(0); }) || ds.changeCount() > 0);
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CnpjDaRegra WHERE Sequencia = 9999")).toInt(), 0);
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CnpjDaRegra WHERE Sequencia = :S"), {data::Param{QStringLiteral("S"), antes}})
                      .toInt(),
                  1);
    }

    // a user of another level: refused, nothing stored
    db = {};
    // The user is set in the options before a new server is built from them, and the old handle
    // and server go first.
    f.reset();
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("MARIA"), QStringLiteral("1"), QStringLiteral("01")};
    f = std::make_unique<test::ServerFixture>(banco.opcoes);
    db = f->connection();
    // Counted again on the new server, so the check does not assume which rows it starts with.
    const int antes = db->scalar(QStringLiteral("SELECT COUNT(*) FROM CnpjDaRegra")).toInt();
    // Same form as the root accepted above, so the user is what makes the difference.
    EXPECT_FALSE(novo("10.203.040"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM CnpjDaRegra")).toInt(), antes);
}

}  // namespace
