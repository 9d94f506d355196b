// The queue of occurrences to report by EDI and the confirmation of a written file, on SQLite and
// on the test command's PostgreSQL: who gets rows when an occurrence is recorded, what a reversal
// takes back, and a file's number and flags stored only once, by the session that still holds them.
#include "appserver/db/Database.h"
#include "edi/export/Ocoren.h"
#include "edi/server/FilaDeOcorrenciasEdi.h"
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

Param pq(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }

constexpr char kRemetenteDaFila[] = "41.522.007/0001-50";
constexpr char kDestinatario[] = "63.204.118/0001-09";
constexpr char kPagador[] = "28.917.446/0001-31";

class FilaEdiNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30, 0)));
        db::Transaction tx(*db);
        // a series of the test's own: the sender's "ENTREGUE" is "E1", the payer's "P7"
        for (const auto &[serie, codigo, sistema] : {std::tuple{"T01", "E1", "DATA DE ENTREGA"}, std::tuple{"T01", "E9", "AVARIA"},
                                                     std::tuple{"T02", "P7", "DATA DE ENTREGA"}, std::tuple{"T09", "X1", "DATA DE ENTREGA"}})
            db->exec(QStringLiteral("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, Sistema) VALUES (:S, :C, 'T', :Y)"),
                     {pq("S", QLatin1String(serie)), pq("C", QLatin1String(codigo)), pq("Y", QLatin1String(sistema))});
        db->exec(QStringLiteral("INSERT INTO OCORRENCIACLIENTE (Cnpj, SerieDaOcorrencia, Ocoren, Doccob) VALUES (:C, 'T01', '00041', '7')"),
                 {pq("C", QLatin1String(kRemetenteDaFila))});
        db->exec(QStringLiteral("INSERT INTO OCORRENCIACLIENTE (Cnpj, SerieDaOcorrencia, Ocoren) VALUES (:C, 'T02', '')"),
                 {pq("C", QLatin1String(kPagador))});
        conhecimento("000077770001", {"9401", "9402"});
        conhecimento("000077770002", {"9403"});
        tx.commit();
    }
    void TearDown() override
    {
        db = {};
        f.reset();
    }
    void conhecimento(const char *controle, std::initializer_list<const char *> notas)
    {
        db->exec(QStringLiteral("INSERT INTO Conhecimento (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete) VALUES "
                                "('01', :K, '01', '01', '01', 'U', :K, :R, :D, :P)"),
                 {pq("K", QLatin1String(controle)), pq("R", QLatin1String(kRemetenteDaFila)), pq("D", QLatin1String(kDestinatario)),
                  pq("P", QLatin1String(kPagador))});
        for (const char *n : notas)
            db->exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico) "
                                    "VALUES ('01', :K, :R, :N, '1', '01')"),
                     {pq("K", QLatin1String(controle)), pq("R", QLatin1String(kRemetenteDaFila)), pq("N", QLatin1String(n))});
    }
    int enfileira(const char *lancamento, const char *controle, const char *serie, const char *codigo)
    {
        db::Transaction tx(*db);
        const int n = edi::server::enfileiraOcorrenciaEdi(
            *db, {QStringLiteral("01"), QLatin1String(lancamento), QStringLiteral("01"), QLatin1String(controle), QLatin1String(serie),
                  QLatin1String(codigo), QDateTime(QDate(2026, 6, 14), QTime(8, 5))});
        tx.commit();
        return n;
    }
    // "Cnpj|Serie|Codigo|Nota|Hora|Transferido" of every queue row of an occurrence, in key order.
    QStringList fila(const char *lancamento)
    {
        const data::DataPacket p = db->query(
            QStringLiteral("SELECT Cnpj, SerieDaOcorrencia, CodigoDaOcorrencia, NotaFiscal, HoraDaOcorrencia, Transferido FROM "
                           "CONHECIMENTOOCORRENCIAEDI WHERE OcorrenciaLancamento = :L ORDER BY Filial, Lancamento"),
            {pq("L", QLatin1String(lancamento))});
        QStringList out;
        for (const data::Row &r : p.rows) {
            QStringList c;
            for (const QVariant &v : r)
                c << v.toString().trimmed();
            out << c.join(u'|');
        }
        return out;
    }
    QStringList chavesDe(const char *lancamento, const char *cnpj)
    {
        const data::DataPacket p = db->query(QStringLiteral("SELECT Filial, Lancamento FROM CONHECIMENTOOCORRENCIAEDI WHERE "
                                                            "OcorrenciaLancamento = :L AND Cnpj = :C ORDER BY Lancamento"),
                                             {pq("L", QLatin1String(lancamento)), pq("C", QLatin1String(cnpj))});
        QStringList out;
        for (const data::Row &r : p.rows)
            out << r.value(0).toString().trimmed() + u';' + r.value(1).toString().trimmed();
        return out;
    }
    QString confirma(const QString &tipo, const QString &cliente, const QString &numero, const QStringList &linhas, bool reenvio = false)
    {
        try {
            f->broker(remote::identity::Edi)
                .appServer()
                .call(QLatin1String(edi::server::MetodoConfirmaArquivoEdi),
                      {tipo, cliente, numero, linhas.isEmpty() ? QString() : linhas.join(u'\n') + u'\n',
                       reenvio ? QStringLiteral("SIM") : QStringLiteral("NAO")});
        } catch (const data::RemoteError &e) {
            return e.message();
        }
        return {};
    }
    QString contador(const char *cnpj, const char *coluna = "Ocoren")
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM OCORRENCIACLIENTE WHERE Cnpj = :C").arg(QLatin1String(coluna)),
                          {pq("C", QLatin1String(cnpj))})
            .toString()
            .trimmed();
    }

    test::TemporaryHome home;
    test::BancoDoTeste banco{"cvediexp_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(FilaEdiNoBanco, eachEdiClientOfTheBillGetsOneRowPerInvoiceInItsOwnCode)
{
    EXPECT_EQ(enfileira("000000000071", "000077770001", "001", "0000000001"), 4);
    // the sender and the payer are EDI clients, each with its own code; the recipient is not
    const QString r = QLatin1String(kRemetenteDaFila), p = QLatin1String(kPagador);
    EXPECT_EQ(fila("000000000071"), (QStringList{r + "|T01|E1|9401|08:05|N", r + "|T01|E1|9402|08:05|N", p + "|T02|P7|9401|08:05|N",
                                                  p + "|T02|P7|9402|08:05|N"}));
    // recorded again while its rows still wait (a solution): nobody gets a second row
    EXPECT_EQ(enfileira("000000000071", "000077770001", "001", "0000000001"), 0);
    // a code whose system only the sender's series maps
    EXPECT_EQ(enfileira("000000000072", "000077770002", "T01", "E9"), 1);
    EXPECT_EQ(fila("000000000072"), (QStringList{r + "|T01|E9|9403|08:05|N"}));
    // a code of no system, and a bill of no EDI client, queue nothing
    db->exec(QStringLiteral("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao) VALUES ('T01', 'E0', 'T')"));
    EXPECT_EQ(enfileira("000000000073", "000077770002", "T01", "E0"), 0);
    EXPECT_EQ(enfileira("000000000074", "000077779999", "001", "0000000001"), 0);
    EXPECT_TRUE(fila("000000000073").isEmpty());
}

TEST_F(FilaEdiNoBanco, aReversalTakesBackOnlyTheRowsNoFileReported)
{
    ASSERT_EQ(enfileira("000000000081", "000077770001", "001", "0000000001"), 4);
    const QStringList enviadas = chavesDe("000000000081", kRemetenteDaFila);
    ASSERT_EQ(enviadas.size(), 2);
    EXPECT_EQ(confirma(QStringLiteral("OCOREN"), QLatin1String(kRemetenteDaFila), QStringLiteral("00042"), enviadas), QString());
    db::Transaction tx(*db);
    EXPECT_EQ(edi::server::retiraOcorrenciaEdiNaoEnviada(*db, QStringLiteral("01"), QStringLiteral("000000000081")), 2);
    tx.commit();
    const QString r = QLatin1String(kRemetenteDaFila);
    EXPECT_EQ(fila("000000000081"), (QStringList{r + "|T01|E1|9401|08:05|S", r + "|T01|E1|9402|08:05|S"}));
}

TEST_F(FilaEdiNoBanco, aFileIsConfirmedOnceByItsNumberAndFlagsOnlyTheClientsWaitingRows)
{
    ASSERT_EQ(enfileira("000000000091", "000077770001", "001", "0000000001"), 4);
    const QStringList doRemetente = chavesDe("000000000091", kRemetenteDaFila), doPagador2 = chavesDe("000000000091", kPagador);
    const QString r = QLatin1String(kRemetenteDaFila);
    struct Caso {
        const char *nome;
        QString tipo, cliente, numero;
        QStringList linhas;
        bool aceito;
        const char *contem;
    };
    const Caso casos[] = {
        // a number another session took already, or one never given: nothing changes
        {"numero velho", QStringLiteral("OCOREN"), r, QStringLiteral("00041"), doRemetente, false, "00042"},
        {"numero adiantado", QStringLiteral("OCOREN"), r, QStringLiteral("00043"), doRemetente, false, "00042"},
        // another client's row
        {"linha de outro", QStringLiteral("OCOREN"), r, QStringLiteral("00042"), doRemetente + doPagador2.mid(0, 1), false, "não é do cliente"},
        {"tipo", QStringLiteral("CONHECIMENTO"), r, QStringLiteral("00042"), doRemetente, false, "desconhecido"},
        {"nao EDI", QStringLiteral("OCOREN"), QStringLiteral("99.999.999/0001-91"), QStringLiteral("00001"), {}, false, "não utiliza EDI"},
        {"aceito", QStringLiteral("OCOREN"), r, QStringLiteral("00042"), doRemetente, true, ""},
        // the same file confirmed twice (two workstations): the second is refused
        {"de novo", QStringLiteral("OCOREN"), r, QStringLiteral("00042"), doRemetente, false, "00043"},
        // the next number, but the rows were sent already and this is no resend
        {"ja enviadas", QStringLiteral("OCOREN"), r, QStringLiteral("00043"), doRemetente, false, "já foi enviada"},
        {"reenvio", QStringLiteral("OCOREN"), r, QStringLiteral("00043"), doRemetente, true, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const QString antes = contador(kRemetenteDaFila);
        const QString m = confirma(c.tipo, c.cliente, c.numero, c.linhas, QLatin1String(c.nome) == QLatin1String("reenvio"));
        EXPECT_EQ(m.isEmpty(), c.aceito) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.contem))) << m.toStdString();
        if (!c.aceito)
            EXPECT_EQ(contador(kRemetenteDaFila), antes);
    }
    EXPECT_EQ(contador(kRemetenteDaFila), QStringLiteral("00043"));
    // the rows carry the last file's number; the payer's still wait
    const data::DataPacket p = db->query(QStringLiteral("SELECT Cnpj, Transferido, NumeroDaTransferencia FROM CONHECIMENTOOCORRENCIAEDI "
                                                        "WHERE OcorrenciaLancamento = '000000000091' ORDER BY Cnpj, Lancamento"));
    ASSERT_EQ(p.rows.size(), 4);
    for (const data::Row &row : p.rows) {
        const bool remetente = row.value(0).toString().trimmed() == r;
        EXPECT_EQ(row.value(1).toString().trimmed(), remetente ? QStringLiteral("S") : QStringLiteral("N"));
        EXPECT_EQ(row.value(2).toString().trimmed(), remetente ? QStringLiteral("00043") : QString());
    }
}

TEST_F(FilaEdiNoBanco, countersAdvanceFromTheirStoredValue)
{
    // empty gives 00001; 99999 gives the longer 100000
    const struct {
        const char *guardado, *proximo;
    } casos[] = {{"", "00001"}, {"00041", "00042"}, {"99999", "100000"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.guardado);
        db->exec(QStringLiteral("UPDATE OCORRENCIACLIENTE SET Doccob = :V WHERE Cnpj = :C"),
                 {pq("V", QLatin1String(c.guardado)), pq("C", QLatin1String(kPagador))});
        EXPECT_EQ(confirma(QStringLiteral("DOCCOB"), QLatin1String(kPagador), QLatin1String(c.proximo), {}), QString());
        EXPECT_EQ(contador(kPagador, "Doccob"), QLatin1String(c.proximo));
    }
    // a file of counter only names no occurrence
    EXPECT_TRUE(confirma(QStringLiteral("DOCCOB"), QLatin1String(kPagador), QStringLiteral("100001"), {QStringLiteral("01;000000000001")})
                    .contains(QStringLiteral("não marca")));
}

TEST_F(FilaEdiNoBanco, eachSelectionFindsItsRowsWithTheBillAndTheHistorysFirstLine)
{
    ASSERT_EQ(enfileira("000000000071", "000077770001", "001", "0000000001"), 4);
    ASSERT_EQ(enfileira("000000000072", "000077770002", "T01", "E9"), 1);
    db->exec(QStringLiteral("UPDATE Conhecimento SET CifFob = CASE WHEN Controle = '000077770001' THEN 'CIF' ELSE 'FOB' END"));
    db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) "
                            "VALUES ('01', '000077770002', '01', '00000812', 'F01')"));
    for (const auto &[linha, texto] : {std::pair{"001", "RECEBIDO NA PORTARIA"}, std::pair{"002", "CONFERIDO"}})
        db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrenciaHst (Filial, Lancamento, Linha, Historico) VALUES ('01', '000000000071', :L, :H)"),
                 {pq("L", QLatin1String(linha)), pq("H", QLatin1String(texto))});
    // the first row waits no more
    db->exec(QStringLiteral("UPDATE CONHECIMENTOOCORRENCIAEDI SET Transferido = 'S' WHERE Cnpj = :C AND NotaFiscal = '9401'"),
             {pq("C", QLatin1String(kRemetenteDaFila))});
    const auto seleciona = [&](bool v31, const char *instalacao, bool fatura, bool reenvio) {
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Edi));
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setPacketRecords(-1);
        ds.setCommandText(edi::exporta::selecaoOcoren(v31, QLatin1String(instalacao), fatura, reenvio));
        ds.setParam(QStringLiteral("Cnpj"), QLatin1String(kRemetenteDaFila));
        if (!reenvio)
            ds.setParam(QStringLiteral("Transferido"), QStringLiteral("N"));
        if (QLatin1String(instalacao) == QLatin1String("ZANQUESA"))
            ds.setParam(QStringLiteral("CifFob"), QStringLiteral("CIF"));
        if (fatura)
            for (const auto &[n, v] : {std::pair{"Empresa", "01"}, std::pair{"SerieDaFatura", "F01"}, std::pair{"FaturaInicio", "00000800"},
                                       std::pair{"FaturaFim", "00000900"}})
                ds.setParam(QLatin1String(n), QLatin1String(v));
        ds.open();
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QStringLiteral("NotaFiscal"))->asString().trimmed() + u'|'
                       + ds.fieldByName(QStringLiteral("Conhecimento"))->asString().trimmed() + u'|'
                       + ds.fieldByName(QStringLiteral("Historico"))->asString().trimmed();
        return out;
    };
    const QString h = QStringLiteral("|000077770001|RECEBIDO NA PORTARIA"), sem = QStringLiteral("|000077770002|");
    EXPECT_EQ(seleciona(true, "CARROVELOX", false, false), (QStringList{"9402" + h, "9403" + sem}));
    EXPECT_EQ(seleciona(true, "CARROVELOX", false, true), (QStringList{"9401" + h, "9402" + h, "9403" + sem})) << "resending";
    EXPECT_EQ(seleciona(false, "ZANQUESA", false, false), (QStringList{"9402" + h})) << "CIF bills only";
    EXPECT_EQ(seleciona(false, "CARROVELOX", true, false), (QStringList{"9403" + sem})) << "by invoice";
    EXPECT_EQ(seleciona(false, "CARROVELOX", true, true), (QStringList{"9403" + sem}));
}

}  // namespace
