// The CT-e reports' statements through the generic provider of the in-process server, on SQLite
// or a fresh PostgreSQL database: the management report's filters (rejections compared as text),
// the issued-CT-e selection (authorised and printed, in the period, once per invoice, the
// redispatch party selected by the receiver's state, series bound), and its PDF read back.
#include "appserver/db/Database.h"
#include "cte/RelatoriosCTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TextoDoPdf.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Seeds a handful of CT-e rows and checks which of them the report selections return. The fixture
// writes rows straight through a server connection, while the selections are opened by a client
// dataset through the broker, so each expectation covers the whole path from statement and
// parameters to the returned packet. SetUp empties the CT-e tables and registers the parties. Each
// test then inserts its own rows, opens selections and compares single columns, and the second one
// also feeds the packet to the page report and searches the text of the exported PDF.
data::Param prc(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// One CT-e to insert, with just the values that the selections tell apart. Tests fill it by
// position, and four neighbouring members are plain strings, so a swapped pair would still
// compile. The two defaulted members come last so that most rows can leave them out.
struct CTeDoRelatorio {
    QString controle;
    const char *serie, *status, *lote, *impressao;
    QDate data;
    const char *redespacho = nullptr;
    const char *destino = "02";
};

// Every period and row is set relative to this fixed day, so results do not depend on when the
// tests run.
const QDate kDia(2026, 12, 10);

class RelatoriosCTeNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // The tests expect exact row counts, so any CT-e already present would spoil them. Rows
        // that refer to a CT-e are deleted before the CT-e itself.
        db->exec(QStringLiteral("DELETE FROM ConhecimentoNotaFiscal"));
        db->exec(QStringLiteral("DELETE FROM ContaReceberConhecimento"));
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        // The redispatch party's state (RJ) differs from the receiver's (PR) on purpose: a
        // selection that filtered on the wrong party's state would lose the CT-e that has one.
        const char *clientes[][4] = {{"11.111.111/0001-11", "REMETENTE RELATORIO LTDA", "CAMPINAS", "SP"},
                                     {"22.222.222/0001-22", "DESTINO RELATORIO SA", "CURITIBA", "PR"},
                                     {"33.333.333/0001-33", "REDESPACHO RELATORIO ME", "LONDRINA", "RJ"}};
        for (const auto &c : clientes)
            db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) VALUES (:C, :R, :Ci, :U)"),
                     {prc("C", QLatin1String(c[0])), prc("R", QLatin1String(c[1])), prc("Ci", QLatin1String(c[2])),
                      prc("U", QLatin1String(c[3]))});
    }
    void TearDown() override
    {
        // The connection handle is let go before the server fixture it came from.
        db = {};
        f.reset();
    }
    // Inserts a CT-e of branch 01 with fixed parties and amounts, so totals are plain multiples:
    // 100.5 of freight, 2 volumes, weight 10.25 and value 1000 per row. The CT-e number is "0000"
    // plus the last four digits of the control, so 000000000007 becomes 00000007. Without a
    // redispatch party the column gets NULL, not an empty text. The date carries the time 17:45,
    // which lets a one-day period show whether its last day is counted to the end.
    void insere(const CTeDoRelatorio &c)
    {
        const QString &controle = c.controle;
        db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjRemetente, CnpjDestinatario, CnpjRedespacho, CifFob, "
                                "DataDeCadastro, DataDeEmissao, SituacaoDoCalculoDoFrete, SituacaoDaImpressaoDoCtrc, CodigoDoErroCte, "
                                "NumeroDoLote, FreteTotal, Volumes, Peso, PesoCubado, ValorDaNota) VALUES ('01', :C, '01', '01', :FD, "
                                ":S, :N, '11.111.111/0001-11', '22.222.222/0001-22', :R, 'CIF', :D, :D, 'FRETE CALCULADO', :I, :E, "
                                ":L, 100.5, 2, 10.25, 12.5, 1000)"),
                 {prc("C", controle), prc("FD", QLatin1String(c.destino)), prc("S", QLatin1String(c.serie)),
                  prc("N", QStringLiteral("0000") + controle.right(4)),
                  prc("R", c.redespacho ? QVariant(QLatin1String(c.redespacho)) : QVariant()),
                  data::Param{QStringLiteral("D"), QDateTime(c.data, QTime(17, 45)), data::FieldType::DateTime},
                  prc("I", QLatin1String(c.impressao)), prc("E", QLatin1String(c.status)), prc("L", QLatin1String(c.lote))});
    }
    // Links an invoice to a CT-e by branch and control. Calling it twice for one control gives
    // that CT-e two invoices, and so two lines in the issued report.
    void fatura(const char *controle, const char *numero)
    {
        db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle, Empresa, SerieDaFatura, Fatura) "
                                "VALUES ('01', :C, '01', 'A', :F)"),
                 {prc("C", QLatin1String(controle)), prc("F", QLatin1String(numero))});
    }
    // Opens a selection as a client would: the statement and its bound parameters travel to the
    // general provider, and the packet that comes back is returned.
    data::DataPacket abre(const cte::SelecaoDeRelatorioCTe &s)
    {
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Operacional));
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(s.sql);
        ds.params() = s.params;
        ds.open();
        return ds.data();
    }
    // Reads one column as trimmed text in row order, so callers can check the sorting as well as
    // the content. The name is matched without regard to case because PostgreSQL folds unquoted
    // column names to lower case.
    static QStringList coluna(const data::DataPacket &p, const char *nome)
    {
        int i = 0;
        while (i < p.fields.size() && p.fields[i].name.compare(QLatin1String(nome), Qt::CaseInsensitive) != 0)
            ++i;
        QStringList out;
        for (const data::Row &r : p.rows)
            out << r.value(i).toString().trimmed();
        return out;
    }

    // Declared before the fixture, which is built from its options, and therefore destroyed after
    // it.
    test::BancoDoTeste banco{"cvrelcte_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

TEST_F(RelatoriosCTeNoServidor, managementFiltersSelectByStatusAndTheLastDayCountsWhole)
{
    const char *codigos[] = {"000", "100", "101", "102", "104", "204", "ENV", "CAN"};
    // Controls run from 000000000001 to 000000000008, well clear of the 98 and 99 used for the
    // rows to be left out.
    int n = 1;
    for (const char *codigo : codigos)
        insere({QStringLiteral("%1").arg(n++, 12, 10, QLatin1Char('0')), "UNI", codigo, "L1", "AGUARDANDO IMPRESSAO", kDia});
    // another series, another branch's day before: left out
    insere({QStringLiteral("000000000099"), "NF", "100", "L1", "AGUARDANDO IMPRESSAO", kDia});
    insere({QStringLiteral("000000000098"), "UNI", "100", "L1", "AGUARDANDO IMPRESSAO", kDia.addDays(-1)});
    // Inserted only when the code is not listed yet, so an entry already in the table is not
    // duplicated.
    db->exec(QStringLiteral("INSERT INTO SpedErros (CodigoDoErro, Sped, DescricaoDoErro) SELECT '204', 'CT-e', 'Duplicidade' "
                            "WHERE NOT EXISTS (SELECT 1 FROM SpedErros WHERE CodigoDoErro='204')"));
    // a code listed for both kinds of document still lists its CT-e once
    db->exec(QStringLiteral("INSERT INTO SpedErros (CodigoDoErro, Sped, DescricaoDoErro) SELECT '101', 'Ambos', 'Cancelado' "
                            "WHERE NOT EXISTS (SELECT 1 FROM SpedErros WHERE CodigoDoErro='101' AND Sped='Ambos')"));
    struct Caso {
        int filtro;
        QStringList codigos;
    };
    // Filter 0 takes every code. Filter 2 is all but 100, 101 and 102, and filter 3 further drops
    // 000 and 104 from that.
    const Caso casos[] = {
        {0, {"000", "100", "101", "102", "104", "204", "ENV", "CAN"}},
        {1, {"100"}},
        {2, {"000", "104", "204", "ENV", "CAN"}},
        {3, {"204", "ENV", "CAN"}},   // as text, the lettered codes too
        {4, {"101"}},
        {5, {"102"}},
        {6, {"104"}},
        {7, {"000"}},
    };
    for (const Caso &c : casos) {
        // Both ends of the period are the same day while the rows are stamped 17:45, so an upper
        // bound at midnight would return nothing.
        QStringList achados = coluna(abre(cte::selecaoGerencialCTe(QStringLiteral("01-MATRIZ"), kDia, kDia, c.filtro)), "CodigoDoErroCte");
        // Both lists are sorted since row order is not under test here. Duplicates survive the
        // sort, so a CT-e listed twice still fails the comparison.
        achados.sort();
        QStringList esperados = c.codigos;
        esperados.sort();
        EXPECT_EQ(achados, esperados) << c.filtro;
    }
    // the branch header
    const data::DataPacket filial = abre(cte::selecaoDaFilialDoGerencial(QStringLiteral("01")));
    // Has to stop the test on failure, because the next line takes the first element of the list.
    ASSERT_EQ(filial.rows.size(), 1);
    EXPECT_FALSE(coluna(filial, "RazaoSocial").first().isEmpty());
}

TEST_F(RelatoriosCTeNoServidor, issuedCTeListsAuthorisedPrintedOncePerInvoiceWithTheRedispatchParty)
{
    insere({QStringLiteral("000000000001"), "UNI", "100", "L1", "DOCUMENTO IMPRESSO", kDia});
    insere({QStringLiteral("000000000002"), "UNI", "100", "L1", "DOCUMENTO IMPRESSO", kDia, "33.333.333/0001-33"});
    insere({QStringLiteral("000000000003"), "UNI", "100", "L1", "AGUARDANDO IMPRESSAO", kDia});     // not printed
    insere({QStringLiteral("000000000004"), "UNI", "101", "L1", "DOCUMENTO IMPRESSO", kDia});       // cancelled
    insere({QStringLiteral("000000000005"), "UNI", "100", "L1", "DOCUMENTO IMPRESSO", kDia.addDays(1)});
    insere({QStringLiteral("000000000006"), "NF", "100", "L1", "DOCUMENTO IMPRESSO", kDia});
    // The null only skips the redispatch party to reach the destination branch. The receiver is
    // still in PR, so this row passes the state filter now and is the only match when branch 03 is
    // chosen later.
    insere({QStringLiteral("000000000007"), "UNI", "100", "L1", "DOCUMENTO IMPRESSO", kDia, nullptr, "03"});
    fatura("000000000001", "00000011");
    fatura("000000000001", "00000012");

    cte::EscolhasCTeEmitido e{QStringLiteral("01 MATRIZ"), kDia, kDia, {QStringLiteral("UNI")}, true, QStringLiteral("PR-PARANA")};
    data::DataPacket p = abre(cte::selecaoCTeEmitido(e));
    // Compared unsorted, so the order by number is checked too. CT-e 1 appears once for each of
    // its two invoices, while 2 and 7 have no invoice and must still be listed.
    EXPECT_EQ(coluna(p, "CTe"), QStringList({"00000001", "00000001", "00000002", "00000007"}));
    EXPECT_EQ(coluna(p, "Fatura").mid(0, 2), QStringList({"00000011", "00000012"}));
    // the redispatch party is in another state; the receiver's state selected the row
    EXPECT_EQ(coluna(p, "UfRed")[2], QStringLiteral("RJ"));

    e.series = {QStringLiteral("UNI"), QStringLiteral("NF")};
    // The four lines from before plus CT-e 6, the only one in series NF.
    EXPECT_EQ(abre(cte::selecaoCTeEmitido(e)).rows.size(), 5);
    // Switches the destination from the receiver's state to the destination branch, which is 02
    // for every row but CT-e 7.
    e.porUf = false;
    e.destino = QStringLiteral("03 OUTRA");
    EXPECT_EQ(coluna(abre(cte::selecaoCTeEmitido(e)), "CTe"), QStringList({"00000007"}));

    // a quote in a series is a value, never a piece of the statement
    e.porUf = true;
    e.destino = QStringLiteral("PR");
    // Pasted into a list like ('...'), this text would close it and add a condition that is true
    // for every row. Bound as a value, it matches no series.
    e.series = {QStringLiteral("UNI') or ('1'='1")};
    EXPECT_EQ(abre(cte::selecaoCTeEmitido(e)).rows.size(), 0);
    EXPECT_EQ(cte::textoDasSeries({QStringLiteral("UNI"), QStringLiteral("NF")}), QStringLiteral("('UNI', 'NF')"));
    // With no series chosen the selection has no statement at all, so a caller must check for that
    // before opening it.
    EXPECT_TRUE(cte::selecaoCTeEmitido({QStringLiteral("01"), kDia, kDia, {}, true, QStringLiteral("PR")}).sql.isEmpty());

    // the page report: header, the redispatch party in place of the receiver, the totals
    e.series = {QStringLiteral("UNI")};
    // The destination is still the bare "PR" set above, and it selects the same four lines as
    // "PR-PARANA" did.
    p = abre(cte::selecaoCTeEmitido(e));
    print::PacketRowSource fonte(p);
    cte::CabecalhoCTeEmitido cab{QStringLiteral("TRANSPORTES TESTE LTDA"), QStringLiteral("RUA A 10"), QStringLiteral("CAMPINAS SP"),
                                 QStringLiteral("01 MATRIZ"), QStringLiteral("PR-PARANA"), cte::textoDasSeries(e.series), kDia, kDia,
                                 QDateTime(kDia, QTime(9, 0))};
    auto rep = cte::RelatorioCTeEmitido(fonte, cab);
    test::TemporaryHome casa;
    const QString pdf = casa.path() + QStringLiteral("/emitido.pdf");
    rep->exportPdf(pdf);
    // Setting CV_SHOTS to a folder keeps a copy of the PDF for viewing. QFile::copy does not
    // overwrite, so an earlier copy there stays as it was.
    if (qEnvironmentVariableIsSet("CV_SHOTS"))
        QFile::copy(pdf, qEnvironmentVariable("CV_SHOTS") + QStringLiteral("/cte-emitido.pdf"));
    const QString texto = test::textoDoPdf(pdf);
    // The totals add up report lines, not distinct CT-es: CT-e 1 counts twice for its two
    // invoices, giving 4 x 100.5 = 402,00 of freight, 4 x 2 = 8 volumes, 4 x 10.25 = 41,000 of
    // weight and 4 x 1000 = 4000,00 of invoice value.
    for (const char *presente : {"CTe EMITIDO", "TRANSPORTES TESTE LTDA", "Filial Emissão-01 MATRIZ", "Destino - PR-PARANA",
                                 "Séries-('UNI')", "DESTINATÁRIO", "PESO M3", "Valor NFe", "REDESPACHO RELATORIO ME", "LONDRINA",
                                 "01 A 00000011", "TOTAIS", "402,00", "8", "41,000", "4000,00"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(presente))) << presente << "\n" << texto.toStdString();
    // the CT-e with a redispatch party does not show its receiver: only the three others do
    EXPECT_EQ(texto.count(QStringLiteral("DESTINO RELATORIO SA")), 3) << texto.toStdString();
}

} // namespace
