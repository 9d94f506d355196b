// The payables entry against the server, on each engine: the "Localizar" statements over stored
// payables, and the MASTER renumbering of a type's documents with the automatic numbers that
// follow it.
#include "appserver/db/Database.h"
#include "appserver/db/tests/DbFixture.h"
#include "finance/payables/ConsultasDoLancamento.h"
#include "finance/payables/RegrasDoLancamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::finance::lancamento;
using cv::db::test::P;
using data::ClientDataSet;

namespace {

// The server clock and the purchase date of entraSemDocumento both take this day, so no
// expectation depends on the date of the machine.
const QDate kHoje(2026, 12, 18);

// Two ways into the table are used here: `conta` inserts a row directly, with a key and a document
// of the test's choosing, and `entraSemDocumento` goes through the provider, where the server
// fills in both. The tests read back through `c`, a connection of the same server.
class LancamentoNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(kHoje, QTime(9, 0)));
        c = f->connection();
    }
    // Writes the payable by SQL and not through the provider, so the given Controle and Chave are
    // stored as they are and no automatic number is drawn. Branch and entry branch share the
    // parameter :F. No instalment rows are written, although Parcelas says 1.
    void conta(const char *filial, const char *controle, const char *tipo, const char *chave, const QDateTime &compra,
               const char *fornecedor = "45.678.901/0001-75", const char *contaDoPlano = "0003")
    {
        c->exec(QStringLiteral("INSERT INTO ContaPagar (FilialLancamento, Controle, TipoDeConta, Chave, Fornecedor, Diversos, Conta, "
                               "Custo, Filial, DataDaCompra, ValorDaCompra, Parcelas, LancadoPeloSistema) VALUES (:F, :C, :T, :K, :Fo, "
                               "'FORNECEDOR', :Co, '0003', :F, :D, 10, 1, 'NAO')"),
                {P(QStringLiteral("F"), QLatin1String(filial)), P(QStringLiteral("C"), QLatin1String(controle)),
                 P(QStringLiteral("T"), QLatin1String(tipo)), P(QStringLiteral("K"), QLatin1String(chave)),
                 P(QStringLiteral("Fo"), QLatin1String(fornecedor)), P(QStringLiteral("Co"), QLatin1String(contaDoPlano)),
                 data::Param{QStringLiteral("D"), compra, data::FieldType::DateTime}});
    }
    // Runs a search and turns its rows into documents. It relies on the first two columns being
    // FilialLancamento and Controle, in that order, and reads each Chave by that key.
    QStringList chaves(const Consulta &q)
    {
        QStringList r;
        for (const data::Row &linha : c->query(q.sql, q.params).rows)
            r << c->query(QStringLiteral("SELECT Chave FROM ContaPagar WHERE FilialLancamento=:F AND Controle=:C"),
                          {P(QStringLiteral("F"), linha.value(0)), P(QStringLiteral("C"), linha.value(1))})
                     .rows.value(0)
                     .value(0)
                     .toString()
                     .trimmed();
        // The order in which an engine returns the rows is no part of the check; the caller sorts
        // its expected list too.
        r.sort();
        return r;
    }
    // A payable entered as the screen sends it, its document left empty; the stored document.
    QString entraSemDocumento(const char *tipo)
    {
        ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Faturamento));
        ds.setProviderName(QStringLiteral("DataSetProvider_CP"));
        ds.setCommandText(QLatin1String(consultas::CompromissoConta));
        // The rows these tests insert have no Controle "X", so the open brings the fields without
        // a payable and the append below starts on an empty dataset.
        ds.setParam(QStringLiteral("P0"), QStringLiteral("01"));
        ds.setParam(QStringLiteral("P1"), QStringLiteral("X"));
        ds.open();
        const ContaNova n = contaNova(QStringLiteral("01"), kHoje, kHoje);
        ds.append();
        ds.fieldByName(QStringLiteral("FilialLancamento"))->setValue(n.filialLancamento);
        // A placeholder for the key while the row is local. Chave is not set at all, and that is
        // what makes the server number the document.
        ds.fieldByName(QStringLiteral("Controle"))->setValue(QStringLiteral("090000"));
        ds.fieldByName(QStringLiteral("TipoDeConta"))->setValue(QLatin1String(tipo));
        ds.fieldByName(QStringLiteral("Fornecedor"))->setValue(QStringLiteral("45.678.901/0001-75"));
        ds.fieldByName(QStringLiteral("Diversos"))->setValue(QStringLiteral("PAPELARIA CENTRAL LTDA"));
        ds.fieldByName(QStringLiteral("Conta"))->setValue(n.conta);
        ds.fieldByName(QStringLiteral("Custo"))->setValue(n.custo);
        ds.fieldByName(QStringLiteral("Filial"))->setValue(n.filial);
        ds.fieldByName(QStringLiteral("DataDaCompra"))->setValue(QDateTime(n.dataDaCompra, QTime(0, 0)));
        ds.fieldByName(QStringLiteral("ValorDaCompra"))->setValue(n.valorDaCompra);
        ds.fieldByName(QStringLiteral("Parcelas"))->setValue(n.parcelas);
        ds.post();
        // A refusal reaches the test only through this handler. The messages are collected so that
        // a failed apply prints the server's reason and not just a count.
        QStringList recusas;
        ds.onReconcileError = [&](data::ReconcileEvent &e) {
            recusas << e.error.message;
            return data::ReconcileAction::Cancel;
        };
        EXPECT_EQ(ds.applyUpdates(0), 0) << recusas.join(QLatin1Char('|')).toStdString();
        // the key the server gave comes back: the workstation's placeholder is not stored
        const QString controle = ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
        EXPECT_NE(controle, QStringLiteral("090000"));
        // The document is read from the table under the key that came back, so the result is what
        // was stored and not what the dataset holds.
        return c->scalar(QStringLiteral("SELECT Chave FROM ContaPagar WHERE FilialLancamento='01' AND Controle=:C"),
                         {P(QStringLiteral("C"), controle)})
            .toString()
            .trimmed();
    }
    // Goes through the remote call of the Faturamento socket, as a workstation would, under the
    // user that `banco.opcoes` holds by default. The result is the number of documents renumbered.
    QVariant renumera(const char *tipo) { return f->socket(remote::identity::Faturamento).appServer().call("RenumeraDocumentos", {QString::fromLatin1(tipo)}); }

    // Members are destroyed from the last to the first: the connection handle goes before the
    // server it came from, and the server before the database options it was built with.
    test::BancoDoTeste banco{"cvlcp_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
};

TEST_F(LancamentoNoServidor, LocalizarPorTipoPeriodoEIdentico)
{
    // The second date is the last day of the period, at 17:30. A search that compared with
    // midnight of the 15th would lose it, and "A12B" would be missing from the period cases.
    const QDateTime dentro(QDate(2026, 12, 10), QTime(0, 0)), ultimoDiaATarde(QDate(2026, 12, 15), QTime(17, 30)),
        fora(QDate(2026, 11, 1), QTime(0, 0));
    conta("01", "900000000001", "BOLETO", "12", dentro);
    conta("01", "900000000002", "BOLETO", "A12B", ultimoDiaATarde);
    conta("01", "900000000003", "BOLETO", "312", fora);
    conta("01", "900000000004", "BOLETO", "99", dentro, "56.789.012/0001-00", "0006");
    conta("01", "900000000005", "BOLETO", "1%2", dentro);
    // Same type, document and date as the first row, but of branch 02. The searches are for branch
    // 01, so a second "12" in a result would mean that the branch was not applied.
    conta("02", "900000000006", "BOLETO", "12", dentro);

    struct Caso {
        const char *nome;
        TipoDePesquisa tipo;
        bool periodo, identico;
        const char *texto;
        QStringList esperado;
    };
    // With "12" in the period, "312" is left out by its November date, and "1%2" never contains
    // "12". The blanks of " 12 " must be dropped for it to find anything. "%" has to find one row
    // and not all, and "1_2" none: taken as a wildcard, its "_" would match "1%2".
    const Caso casos[] = {
        {"contendo no periodo", TipoDePesquisa::Documento, true, false, "12", {"12", "A12B"}},
        {"contendo sem periodo", TipoDePesquisa::Documento, false, false, " 12 ", {"12", "312", "A12B"}},
        {"identico no periodo", TipoDePesquisa::Documento, true, true, "12", {"12"}},
        {"identico sem periodo", TipoDePesquisa::Documento, false, true, "312", {"312"}},
        {"o % digitado e so ele", TipoDePesquisa::Documento, false, false, "%", {"1%2"}},
        {"o _ digitado e so ele", TipoDePesquisa::Documento, false, false, "1_2", {}},
        {"fornecedor no periodo", TipoDePesquisa::Fornecedor, true, false, "56.789.012/0001-00", {"99"}},
        {"fornecedor sem periodo", TipoDePesquisa::Fornecedor, false, false, "45.678.901/0001-75", {"12", "1%2", "312", "A12B"}},
        {"conta no periodo", TipoDePesquisa::Conta, true, false, "0003", {"12", "1%2", "A12B"}},
        {"conta sem periodo", TipoDePesquisa::Conta, false, false, "0006", {"99"}},
    };
    for (const Caso &k : casos) {
        Pesquisa p;
        p.tipo = k.tipo;
        // The filter holds the code followed by a name, while the rows store just "01"; the search
        // has to cut the code out.
        p.filial = QStringLiteral("01 MTZ");
        p.usarPeriodo = k.periodo;
        p.inicio = QDate(2026, 12, 1);
        p.fim = QDate(2026, 12, 15);
        p.identico = k.identico;
        // The same text goes into all three fields and `tipo` decides which one counts. If the
        // other two were applied as well, "12" would also be asked of supplier and account, and
        // nothing would be found.
        p.documento = p.fornecedor = p.conta = QLatin1String(k.texto);
        QStringList esperado = k.esperado;
        esperado.sort();
        EXPECT_EQ(chaves(consultaDeLocalizar(p)), esperado) << k.nome;
    }
}

// Most statements run here with keys that need not exist: what matters is that the engine accepts
// the SQL and the parameter names. Counts are checked just where the demo's data or an empty table
// fixes them.
TEST_F(LancamentoNoServidor, EveryStatementPreparesOnTheEngine)
{
    const data::Params semValor;
    for (const char *sql : {consultas::TiposDeConta, consultas::TiposDeContaComRecibo, consultas::Filiais})
        EXPECT_NO_THROW(c->query(QLatin1String(sql), semValor)) << sql;
    // The list with the receipt has exactly one type more than the plain one.
    EXPECT_EQ(c->query(QLatin1String(consultas::TiposDeConta), semValor).rows.size() + 1,
              c->query(QLatin1String(consultas::TiposDeContaComRecibo), semValor).rows.size());
    const data::Params cnpj{P(QStringLiteral("Cnpj"), QStringLiteral("45.678.901/0001-75"))};
    EXPECT_EQ(c->query(QLatin1String(consultas::ContasDoFornecedor), cnpj).rows.size(), 1);
    EXPECT_EQ(c->query(QLatin1String(consultas::CentrosDoFornecedor), cnpj).rows.size(), 1);
    const data::Params id{P(QStringLiteral("P0"), QStringLiteral("0003"))};
    for (const char *sql : {consultas::NomeDaConta, consultas::NomeDoCentro})
        EXPECT_EQ(c->query(QLatin1String(sql), id).rows.size(), 1) << sql;
    const data::Params chave{P(QStringLiteral("P0"), QStringLiteral("01")), P(QStringLiteral("P1"), QStringLiteral("1"))};
    for (const char *sql : {consultas::CompromissoConta, consultas::CompromissoDuplicatas, consultas::CompromissoObservacoes})
        EXPECT_NO_THROW(c->query(QLatin1String(sql), chave)) << sql;
    // One set of parameters serves both document statements, which therefore have to keep the same
    // three names.
    const data::Params doc{P(QStringLiteral("TipoDeConta"), QStringLiteral("BOLETO")), P(QStringLiteral("Chave"), QStringLiteral("1")),
                           P(QStringLiteral("Fornecedor"), QStringLiteral("x"))};
    EXPECT_EQ(c->scalar(QLatin1String(consultas::DocumentosRepetidos), doc).toInt(), 0);
    EXPECT_NO_THROW(c->query(QLatin1String(consultas::ContasDoDocumento), doc));
    EXPECT_NO_THROW(c->query(QLatin1String(consultas::RateioDaLista),
                             {P(QStringLiteral("FilialLancamento"), QStringLiteral("01")), P(QStringLiteral("Controle"), QStringLiteral("1"))}));
}

TEST_F(LancamentoNoServidor, DocumentosAutomaticosDoServidor)
{
    // No receipt is stored yet, so numbering starts at 1, padded with zeros to eight digits. The
    // second entry shows that the counter moves on.
    EXPECT_EQ(entraSemDocumento("RECIBO"), QStringLiteral("00000001"));
    EXPECT_EQ(entraSemDocumento("RECIBO"), QStringLiteral("00000002"));
}

TEST_F(LancamentoNoServidor, MasterRenumeraPelaDataDaCompraEOsNumerosSeguem)
{
    // The rows are inserted out of date order, with documents that suggest yet another order, one
    // of them not a number. By purchase date they run 900000000002 (January), 900000000003
    // (February), 900000000001 (March).
    conta("01", "900000000001", "RECIBO", "00000050", QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    conta("02", "900000000002", "RECIBO", "ABC", QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    conta("01", "900000000003", "RECIBO", "00000007", QDateTime(QDate(2026, 2, 1), QTime(0, 0)));
    // The oldest of all, but a BOLETO: if the renumbering did not keep to its type, this one would
    // become number 1.
    conta("01", "900000000004", "BOLETO", "777", QDateTime(QDate(2025, 2, 1), QTime(0, 0)));
    // the counter passes over the stored documents: 50 is the greatest of branch 01
    EXPECT_EQ(entraSemDocumento("RECIBO"), QStringLiteral("00000051"));
    // The three inserted receipts and the one entered just before, across both branches.
    EXPECT_EQ(renumera("RECIBO").toInt(), 4);
    const auto chave = [&](const char *controle) {
        return c->scalar(QStringLiteral("SELECT Chave FROM ContaPagar WHERE Controle=:C"), {P(QStringLiteral("C"), QLatin1String(controle))})
            .toString()
            .trimmed();
    };
    EXPECT_EQ(chave("900000000002"), QStringLiteral("00000001"));
    EXPECT_EQ(chave("900000000003"), QStringLiteral("00000002"));
    EXPECT_EQ(chave("900000000001"), QStringLiteral("00000003"));
    EXPECT_EQ(chave("900000000004"), QStringLiteral("777"));
    // The receipt entered through the server has a key the test does not know, so it is found by
    // its number. Its purchase date, 18 December, puts it last, at 4.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM ContaPagar WHERE TipoDeConta='RECIBO' AND Chave='00000004'")).toInt(), 1);
    // the counter had reached 51: the next number follows the renumbering, not the old count
    EXPECT_EQ(entraSemDocumento("RECIBO"), QStringLiteral("00000005"));
}

// Not a test of the fixture above, whose SetUp starts the server with the default user. The user
// has to be in the options before the ServerFixture is built.
TEST(LancamentoDireitos, OutroLoginNaoRenumera)
{
    CV_REQUIRE_ENGINE();
    test::BancoDoTeste banco{"cvlcpd_"};
    banco.opcoes.user = appserver::UserIdentity{QStringLiteral("ADMINISTRADOR"), QStringLiteral("9"), QStringLiteral("01")};
    test::ServerFixture f(banco.opcoes);
    auto c = f.connection();
    c->exec(QStringLiteral("INSERT INTO ContaPagar (FilialLancamento, Controle, TipoDeConta, Chave, Filial, LancadoPeloSistema) VALUES "
                           "('01', '900000000001', 'RECIBO', 'X1', '01', 'NAO')"));
    try {
        f.socket(remote::identity::Faturamento).appServer().call("RenumeraDocumentos", {QStringLiteral("RECIBO")});
        // Reached only if the call returns, that is, if the server let this login renumber.
        ADD_FAILURE() << "renumbered without being MASTER";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("denied"));
    }
    // The refusal has to come before any write: the document still has its old value.
    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Chave FROM ContaPagar WHERE Controle='900000000001'")).toString().trimmed(), QStringLiteral("X1"));
}

} // namespace
