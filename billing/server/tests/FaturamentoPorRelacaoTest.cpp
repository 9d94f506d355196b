// The charge of a shipper for a delivery list through the in-process server, on SQLite or a
// fresh database of the test command's PostgreSQL cluster: the charged bills, the amount, the
// new bill on the CT-e and billing roads, and every refusal leaving the database as it was.
#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

data::Param pr(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Cliente pays and sends the bills, and Destino receives them. CnpjDa02 is registered to branch 02
// by SetUp, and the charge compares it with the branch it is sent.
constexpr auto Cliente = "11.111.111/0001-11";
constexpr auto Destino = "22.222.222/0001-22";
constexpr auto CnpjDa02 = "02.000.000/0001-02";

// Each test starts from one delivery list, REC 00000001 of branch 01, with five queued bills on
// it. A test changes what it needs, calls fatura, and reads the outcome through novo for the new
// bill or through retrato for a refusal.
class FaturamentoPorRelacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0)));
        // The tables are emptied whole because the tests count rows without a filter and read
        // ReFaturado from the single list row. Rows from elsewhere would upset both.
        for (const char *t : {"CONHECIMENTO", "ConhecimentoAFaturar", "ContaReceberConhecimento", "RelacaoDeEntrega",
                              "RelacaoDeEntregaConhecimento", "ConhecimentoOcorrenciaRE", "ConhecimentoOcorrencia",
                              "ConhecimentoGrupo", "ConhecimentoHistoricoNova", "ConhecimentoObservacao"})
            db->exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // The two branches are replaced so that their CNPJs are known: one refusal sends the CNPJ
        // of 01 together with branch 02.
        db->exec(QStringLiteral("DELETE FROM FILIAL WHERE Filial IN ('01', '02')"));
        db->exec(QStringLiteral("INSERT INTO FILIAL (Empresa, Filial, Sigla, Cnpj) VALUES ('01', '01', 'MATRIZ', "
                                "'01.000.000/0001-01'), ('01', '02', 'FIL2', :C)"),
                 {pr("C", QLatin1String(CnpjDa02))});
        for (const char *c : {Cliente, Destino}) {
            db->exec(QStringLiteral("DELETE FROM CLIENTE WHERE Cnpj=:C"), {pr("C", QLatin1String(c))});
            db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) VALUES (:C, 'CLIENTE', 'SANTOS', 'SP')"),
                     {pr("C", QLatin1String(c))});
        }
        // The two occurrences differ in who answers for them. Code 02 is the carrier's
        // (TRANSPORTE) and takes a bill out of the charge, while code 01 is the client's and
        // leaves it in.
        db->exec(QStringLiteral("DELETE FROM Ocorrencia WHERE SerieDaOcorrencia='T'"));
        db->exec(QStringLiteral("INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, Responsavel) VALUES "
                                "('T', '01', 'AUSENTE', 'CLIENTE'), ('T', '02', 'VEICULO QUEBROU', 'TRANSPORTE')"));
        // ReFaturado starts at NAO. A charge turns it to SIM, and a later charge of the same list
        // is refused.
        db->exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Situacao, ReFaturado) "
                                "VALUES ('01', 'REC', '00000001', :E, 'DOCUMENTO IMPRESSO', 'NAO')"),
                 {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 10), QTime(0, 0)), data::FieldType::DateTime}});
        // five bills of the client, freights 10+20+30+15+25 = 100; 1 and 2 the carrier's re-deliveries
        const double fretes[] = {10, 20, 30, 15, 25};
        for (int i = 0; i < 5; ++i)
            ctrc(i + 1, fretes[i]);
        // Bills 1 and 2 carry the carrier's occurrence and bill 3 the client's, while 4 and 5 have
        // none. The charge therefore takes 3, 4 and 5, with freights of 30, 15 and 25.
        ocorrencia(1, "02");
        ocorrencia(2, "02");
        ocorrencia(3, "01");
    }
    void TearDown() override
    {
        db = {};
        f.reset();
    }
    // The same twelve digits serve as the bill's control and, with 100 added, as the entry number
    // of its occurrence: bill 1 has occurrence 000000000101.
    static QString controle(int n) { return QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0')); }
    // A chargeable bill needs three rows: the bill, its place in the queue under 001 and its link
    // to the list. Volumes, weight and goods value are the same for each bill, so the sums on the
    // new bill also tell how many were charged.
    void ctrc(int n, double frete, const char *pagador = Cliente)
    {
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Conhecimento, SerieDoConhecimento, Servico, "
                                "FilialOrigem, FilialDestino, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, "
                                "SituacaoDaImpressaoDoCtrc, FreteTotal, Volumes, Peso, ValorDaNota) VALUES ('01', :K, :K, 'UNI', "
                                "'01', '01', '01', :R, :D, :P, 'CIF', 'DOCUMENTO IMPRESSO', :F, 2, 10.5, 100)"),
                 {pr("K", controle(n)), pr("R", QLatin1String(Cliente)), pr("D", QLatin1String(Destino)),
                  pr("P", QLatin1String(pagador)), data::Param{QStringLiteral("F"), frete, data::FieldType::Float}});
        db->exec(QStringLiteral("INSERT INTO ConhecimentoAFaturar (FilialLancamento, Controle, CodigoDeBloqueio) VALUES ('01', :K, '001')"),
                 {pr("K", controle(n))});
        db->exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle) "
                                "VALUES ('01', 'REC', '00000001', '01', :K)"),
                 {pr("K", controle(n))});
    }
    // The occurrence itself does not name the list. The second row ties it to REC 00000001, so
    // both are written with the same entry number.
    void ocorrencia(int n, const char *codigo)
    {
        db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, SerieDaOcorrencia, "
                                "CodigoDaOcorrencia) VALUES ('01', :L, '01', :K, 'T', :C)"),
                 {pr("L", controle(100 + n)), pr("K", controle(n)), pr("C", QLatin1String(codigo))});
        db->exec(QStringLiteral("INSERT INTO ConhecimentoOcorrenciaRE (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega, "
                                "FilialOcorrencia, Lancamento) VALUES ('01', :K, '01', 'REC', '00000001', '01', :L)"),
                 {pr("L", controle(100 + n)), pr("K", controle(n))});
    }
    // The result is true on success and a message text on refusal, so callers compare with
    // QVariant(true) rather than test for an exception. The login sent last, OUTRO, differs from
    // the session's user so that a test can tell which of them was written.
    QVariant fatura(double desconto, const char *filial = "02", const char *cnpj = CnpjDa02)
    {
        return f->broker(remote::identity::Operacional)
            .appServer()
            .call(QStringLiteral("FaturamentoPorRE"), {"01", "REC", "00000001", "01", Cliente, cnpj, desconto, filial, "OUTRO"});
    }
    // Everything a charge writes, to prove a refusal wrote nothing.
    QString retrato()
    {
        // Before a charge it reads 5|5|0|0|NAO|. Apart from the ReFaturado flag it holds counts,
        // so it shows rows added or removed but not a bill edited in place.
        QString s;
        for (const char *q : {"select count(*) from CONHECIMENTO", "select count(*) from ConhecimentoAFaturar",
                              "select count(*) from ConhecimentoGrupo", "select count(*) from ConhecimentoHistoricoNova",
                              "select ReFaturado from RelacaoDeEntrega"})
            s += db->scalar(QLatin1String(q)).toString().trimmed() + u'|';
        return s;
    }
    // The fixture enters its bills under branch 01 and the charge issues the new one under 02,
    // which is enough to find it. It reads a single value, so the count of new bills has to be one
    // for the answer to mean anything.
    QString novo(const char *col)
    {
        return db->scalar(QStringLiteral("select %1 from CONHECIMENTO where FilialLancamento='02'").arg(QLatin1String(col)))
            .toString()
            .trimmed();
    }

    // The database options are declared first and so outlive the server built from them.
    test::BancoDoTeste banco{"cvrelacao_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(FaturamentoPorRelacao, ChargesTheClientsBillsLessTheCarriersRedeliveries)
{
    // A refusal would come back as text and differ from true. The test stops here in that case, as
    // the checks below read the new bill.
    ASSERT_EQ(fatura(10.0), QVariant(true));
    // one new bill, issued by branch 02, numbered by its counter
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from CONHECIMENTO where FilialLancamento='02'")).toInt(), 1);
    const QString novoControle = novo("Controle");
    EXPECT_EQ(novoControle.size(), 12);
    EXPECT_EQ(novo("Conhecimento"), novoControle);
    // The charged freights add up to 70, and 10 % off leaves 63. The three bills also give 3 x 2 =
    // 6 volumes, 3 x 10.5 = 31.5 of weight and 3 x 100 = 300 of goods value.
    EXPECT_DOUBLE_EQ(novo("FreteTotal").toDouble(), 63.0);   // (30 + 15 + 25) less 10 %
    EXPECT_EQ(novo("Volumes").toInt(), 6);
    EXPECT_DOUBLE_EQ(novo("Peso").toDouble(), 31.5);
    EXPECT_DOUBLE_EQ(novo("ValorDaNota").toDouble(), 300.0);
    // The charged bills went to Destino, but on the new bill the client takes the recipient's role
    // too.
    for (const char *papel : {"CnpjRemetente", "CnpjDestinatario", "CnpjResponsavelPeloFrete"})
        EXPECT_EQ(novo(papel), QLatin1String(Cliente)) << papel;
    EXPECT_EQ(novo("SituacaoDaImpressaoDoCtrc"), QStringLiteral("AGUARDANDO IMPRESSAO"));
    EXPECT_EQ(novo("CodigoDoErroCte"), QStringLiteral("000"));
    EXPECT_NE(novo("Usuario"), QStringLiteral("OUTRO"));   // the session's user writes, not the login sent
    EXPECT_TRUE(db->scalar(QStringLiteral("select Observacao from ConhecimentoObservacao where FilialLancamento='02'"))
                    .toString().contains(QStringLiteral("01-REC-00000001 COM DESCONTO DE 10 %")));
    // the new bill waits for billing, the charged ones left the queue and are its former bills
    EXPECT_EQ(db->scalar(QStringLiteral("select CodigoDeBloqueio from ConhecimentoAFaturar where FilialLancamento='02'")).toString(),
              QStringLiteral("001"));
    const data::DataPacket antigos =
        db->query(QStringLiteral("select ControleAntigo from ConhecimentoGrupo where FilialLancamento='02' order by ControleAntigo"));
    ASSERT_EQ(antigos.rows.size(), 3);
    EXPECT_EQ(antigos.rows[0].value(0).toString(), controle(3));
    EXPECT_EQ(antigos.rows[2].value(0).toString(), controle(5));
    // Bills 1 and 2, the carrier's re-deliveries, are still in the queue. The history gains one
    // line for each of the three charged bills.
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from ConhecimentoAFaturar where FilialLancamento='01'")).toInt(), 2);
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from ConhecimentoHistoricoNova where FilialLancamento='01'")).toInt(), 3);
    EXPECT_EQ(db->scalar(QStringLiteral("select ReFaturado from RelacaoDeEntrega")).toString().trimmed(), QStringLiteral("SIM"));

    // a second call is refused with its reason and writes nothing
    const QString antes = retrato();
    const QVariant outra = fatura(10.0);
    EXPECT_TRUE(outra.toString().contains(QString::fromUtf8("já foi Faturada")));
    EXPECT_EQ(retrato(), antes);
}

// Bill 5 keeps its queue row, so the FATURADO link alone must leave it out. A discount of 0 is
// accepted, is written out in the note, and leaves the sum at 45.
TEST_F(FaturamentoPorRelacao, InvoicedBillsAndZeroDiscount)
{
    // bill 5 is already on an invoice: only 30 + 15 are charged, without discount
    db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (Empresa, Fatura, SerieDaFatura, FilialLancamento, Controle, Situacao) "
                            "VALUES ('01', '00000009', 'U', '01', :K, 'FATURADO')"),
             {pr("K", controle(5))});
    ASSERT_EQ(fatura(0.0), QVariant(true));
    EXPECT_DOUBLE_EQ(novo("FreteTotal").toDouble(), 45.0);
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from ConhecimentoGrupo")).toInt(), 2);
    EXPECT_TRUE(db->scalar(QStringLiteral("select Observacao from ConhecimentoObservacao where FilialLancamento='02'"))
                    .toString().endsWith(QStringLiteral("DESCONTO DE 0 %")));
}

TEST_F(FaturamentoPorRelacao, RefusalsWriteNothing)
{
    struct Caso {
        const char *nome;
        double desconto;
        const char *filial, *cnpj;
        const char *motivo;
    };
    // Each case departs from a valid call in one argument. The discounts 101 and -1 lie just
    // outside the range, and the accepted end at 0 is covered by the test above.
    const Caso casos[] = {
        {"unknown branch", 10, "07", CnpjDa02, "Filial 07"},
        {"CNPJ of another branch", 10, "02", "01.000.000/0001-01", "não é da Filial 02"},
        {"discount above 100", 101, "02", CnpjDa02, "entre 0 e 100"},
        {"discount below 0", -1, "02", CnpjDa02, "entre 0 e 100"},
    };
    // One snapshot serves the whole table. Each refusal must leave it unchanged, so the next case
    // starts from the same rows.
    const QString antes = retrato();
    for (const Caso &c : casos) {
        const QVariant r = fatura(c.desconto, c.filial, c.cnpj);
        EXPECT_NE(r, QVariant(true)) << c.nome;
        EXPECT_TRUE(r.toString().contains(QString::fromUtf8(c.motivo))) << c.nome << " " << r.toString().toStdString();
        EXPECT_EQ(retrato(), antes) << c.nome;
    }
    // nothing left to charge: every bill of the client is invoiced
    db->exec(QStringLiteral("UPDATE CONHECIMENTO SET CnpjResponsavelPeloFrete=:D"), {pr("D", QLatin1String(Destino))});
    // The update above made Destino the payer of each bill. The list still exists and is not yet
    // charged, but it holds nothing that Cliente pays.
    EXPECT_TRUE(fatura(10).toString().contains(QString::fromUtf8("Não há Conhecimentos")));
    db->exec(QStringLiteral("DELETE FROM RelacaoDeEntrega"));
    // With its row gone the list itself is reported as not found, although the links to its bills
    // are still there.
    EXPECT_TRUE(fatura(10).toString().contains(QString::fromUtf8("não encontrada")));
}

} // namespace
