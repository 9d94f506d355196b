// Billing on the finance identity, through the in-process server and the real wire, on SQLite or
// a fresh database of the test command's PostgreSQL cluster: the schema and its system rows, the
// invoice providers with every nested row, the history-line write rule and the refusals of
// everything else, the invoice numbering under eight sessions, the ledger over the database,
// every named statement, and the demo's receivables data.
#include "appserver/DbService.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "billing/Consultas.h"
#include "billing/Razao.h"
#include "billing/server/RazaoNoBanco.h"
#include "billing/server/ServidorFaturamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/PrintQString.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

using namespace cv;
using data::ClientDataSet;
using data::FieldType;
using data::Param;
using data::Params;
namespace sql = billing::consultas;

namespace {

// The payer of each bill the fixture creates. It must also be a client of the demo data, because
// the tests read its RazaoSocial and CobCidade from rows that are not inserted here.
constexpr auto Metalurgica = "61.234.567/0001-17";
// Fixed time for the server's clock and for the first postings. The tests compare stored dates
// with it exactly, so a real clock would make them fail.
const QDateTime Agora(QDate(2026, 12, 19), QTime(10, 30));

// The variant's own type decides how the value is bound; d below states the DateTime type
// explicitly.
Param p(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }
Param d(const char *n, const QDateTime &v) { return Param{QLatin1String(n), v, FieldType::DateTime}; }
const billing::ChaveDaFatura Chave{QStringLiteral("01"), QStringLiteral("00000042"), QStringLiteral("F01")};
// Binds the whole invoice key as :E, :F and :S. Several statements below name just :F and still
// receive this full list, so the database layer has to accept parameters that the text does not
// use.
Params daChave() { return {p("E", Chave.empresa), p("F", Chave.fatura), p("S", Chave.serie)}; }

// Each test gets its own database and server, so a test may commit what it likes. The helpers
// write directly through db, while the client data sets go through a broker, and the tests compare
// what the two sides see.
class FaturamentoNoServidor : public ::testing::Test {
protected:
    // The order matters: the connection comes from the fixture, so the fixture must exist before
    // db and the clock are set.
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        f->setClock(Agora);
    }
    // The connection handle is released before the server it came from, since a handle that
    // outlived its database would be returned to something already destroyed.
    void TearDown() override
    {
        db = {};
        f.reset();
    }
    QVariant scalar(const QString &s, const Params &ps = {}) { return db->scalar(s, ps); }
    // Trims because fixed-width CHAR columns can come back padded with spaces. A null becomes an
    // empty string, and a count becomes its digits, which is why counts are compared with texts
    // such as "3".
    QString texto(const QString &s, const Params &ps = {}) { return scalar(s, ps).toString().trimmed(); }

    // Creates a bill together with its row in the billing queue. The controle is the 12-character
    // key by which the ledger later finds the bill, and the freight is what the bill adds to the
    // invoice.
    void conhecimento(const char *controle, const char *numero, double frete)
    {
        // The single :P parameter fills sender, recipient and payer, so the bills share one payer
        // and can go on one invoice.
        db->exec(QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, "
                                "CnpjResponsavelPeloFrete, CifFob, FreteTotal) values ('01', :C, '01', '01', '02', 'UNI', :N, :E, "
                                ":P, :P, :P, 'CIF', :V)"),
                 {p("C", QLatin1String(controle)), p("N", QLatin1String(numero)), d("E", QDateTime(QDate(2026, 12, 1), QTime(0, 0))),
                  p("P", QLatin1String(Metalurgica)), p("V", frete)});
        // Block code 001 is the one seeded as released for billing. Invoicing the bill takes this
        // row out, and a cancellation puts it back with the same code.
        db->exec(QStringLiteral("Insert into CONHECIMENTOAFATURAR (FilialLancamento, Controle, CodigoDeBloqueio) values ('01', :C, '001')"),
                 {p("C", QLatin1String(controle))});
    }

    // Invoice 00000042/F01 of 1,500.00 in two instalments over three bills, posted through the
    // ledger: a receipt on the first instalment reversed, and a system history line; and one
    // user line typed on the screen.
    void faturaCompleta()
    {
        // The freights add up to the invoice: 500 + 400 + 600 = 1500, which is then split into two
        // instalments of 750.
        conhecimento("000000008801", "00008801", 500.00);
        conhecimento("000000008802", "00008802", 400.00);
        conhecimento("000000008803", "00008803", 600.00);
        // Header, instalments, ledger entries and history lines are stored as one unit, committed
        // at the end of this method.
        db::Transaction tx(*db);
        // The header carries its amount of 1500 from the start. The instalments below do not: they
        // get theirs from the ledger.
        db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj, Cadastro, Emissao, ValorDaFatura, "
                                "Desconto, Refaturado, NumeroDoLote, SituacaoImpressao, SituacaoDaFatura) values (:E, :F, :S, :P, "
                                ":D, :D, 1500, 0, 0, '2026/12/19 10:00:00', 'AGUARDANDO IMPRESSAO', 'ATIVA')"),
                 daChave() + Params{p("P", QLatin1String(Metalurgica)), d("D", Agora)});
        // Value and balance start at zero on purpose. The type 001 posting of 750 further down
        // brings both to 750, so a non-zero start here would be counted on top of it.
        for (const char *ordem : {"001/002", "002/002"})
            db->exec(QStringLiteral("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, Vencimento, Portador, "
                                    "SituacaoDaDuplicata, ValorDaDuplicata, Saldo, Desconto) values (:E, :F, :S, :O, :V, '002', 'ABERTA', 0, 0, 0)"),
                     daChave() + Params{p("O", QLatin1String(ordem)), d("V", Agora.addDays(30))});
        // The repository is given the connection that holds the open transaction, so the ledger
        // sees the rows just inserted and its writes are committed with them.
        billing::server::RazaoNoBanco repositorio(*db, Agora);
        billing::Razao razao(repositorio, QStringLiteral("MASTER"));
        // Links each bill to the invoice as FATURADO and removes it from the queue.
        for (const char *c : {"000000008801", "000000008802", "000000008803"})
            razao.fatura(Chave, QStringLiteral("01"), QLatin1String(c));
        // Opened after the instalments are inserted, since the postings below address them by
        // their order text.
        billing::Fatura fat = razao.abre(Chave);
        // Entry 001 of each instalment is the debit for its amount: the balance goes from 0 to
        // 750.
        razao.lanca(fat, QStringLiteral("001/002"), QStringLiteral("001"), Agora, 750.00, 0);
        razao.lanca(fat, QStringLiteral("002/002"), QStringLiteral("001"), Agora, 750.00, 0);
        // A receipt of 300 becomes entry 002 and lowers the first instalment's balance from 750 to
        // 450.
        razao.lanca(fat, QStringLiteral("001/002"), QStringLiteral("007"), Agora, 0, 300.00);
        // The "002" is the entry's order within the instalment, not a type code. The reversal
        // marks that receipt as reversed and adds entry 003, a type 009 debit of 300, so the
        // balance is 750 again.
        razao.estorna(fat, QStringLiteral("001/002"), QStringLiteral("002"), Agora);
        razao.historico(Chave, QStringLiteral("FATURA GERADA PELO USUARIO MASTER"));
        db->exec(QStringLiteral("Insert into ContaReceberHistorico (Empresa, Fatura, SerieDaFatura, Linha, Observacao, Sistema) "
                                "values (:E, :F, :S, '002', 'ENTREGAR AOS CUIDADOS DO FINANCEIRO', 'NAO')"),
                 daChave());
        tx.commit();
    }

    remote::ConnectionBroker &financeiro() { return f->broker(remote::identity::Faturamento); }
    // Opens the one test invoice on a client data set, nested rows included. The handler captures
    // the fixture, so the data set must not outlive the test; the callers keep it as a local
    // variable.
    void abreCR(ClientDataSet &ds, remote::ConnectionBroker &b)
    {
        // Keeps the server's message so that a failing assertion can print it, and cancels the
        // refused change. applyUpdates still counts it as an error.
        ds.onReconcileError = [this](data::ReconcileEvent &e) {
            recusas.append(e.error.message);
            return data::ReconcileAction::Cancel;
        };
        ds.setRemoteServer(&b);
        ds.setProviderName(QLatin1String(sql::ProviderCR));
        ds.setCommandText(QStringLiteral("Select * From CONTARECEBER where Empresa=:P0 and Fatura=:P1 and SerieDaFatura=:P2"));
        ds.setParam("P0", Chave.empresa);
        ds.setParam("P1", Chave.fatura);
        ds.setParam("P2", Chave.serie);
        ds.open();
    }
    // Turns the chosen fields of each row into one text such as "001/750", with numbers in their
    // shortest form. The walk moves the cursor to the end, so a caller that then needs a given
    // row, or the nested rows under it, must position the data set again.
    QStringList linhas(ClientDataSet &ds, const QStringList &campos)
    {
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next()) {
            QStringList partes;
            for (const QString &c : campos)
                partes << ds.fieldByName(c)->asString().trimmed();
            out << partes.join(u'/');
        }
        return out;
    }
    // A text snapshot of the five receivable tables, taken before and after a refused change to
    // prove that nothing was stored. It covers whole tables, not just the test invoice, so a write
    // to a neighbouring invoice shows up too.
    QString estadoDasTabelas()
    {
        QStringList out;
        for (const char *t : {"CONTARECEBER", "CONTARECEBERDUPLICATA", "CONTARECEBERDUPLICATACC", "CONTARECEBERCONHECIMENTO",
                              "ContaReceberHistorico"}) {
            // Without a fixed order the engine may return the same rows in another sequence, and
            // two equal states would compare as different.
            const data::DataPacket pk = db->query(QStringLiteral("Select * from %1 Order By 1, 2, 3, 4, 5").arg(QLatin1String(t)));
            for (const data::Row &r : pk.rows) {
                QStringList v;
                for (const QVariant &x : r)
                    v << x.toString().trimmed();
                // The table name leads each line, so a difference in the assertion's output shows
                // where the change happened.
                out << QLatin1String(t) + u':' + v.join(u'|');
            }
        }
        return out.join(u'\n');
    }

    // Members are destroyed in reverse order of declaration. The database comes first here so that
    // it outlasts both the server and the connection.
    test::BancoDoTeste banco{"cvfat_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Messages from each data set opened with abreCR gather here until a test clears them.
    QStringList recusas;
};

// Reads sizes and key flags through the same query layer the server uses, then checks the seeded
// rows that the ledger and the queue depend on.
TEST_F(FaturamentoNoServidor, schemaHoldsTheDocumentedSizesKeysAndSystemRows)
{
    // A tamanho of 0 means that the size is not checked, as for the numeric ValorDoDesconto. The
    // key flag is compared in both directions, so a column that wrongly became part of a key fails
    // as well.
    struct Coluna { const char *tabela, *coluna; int tamanho; bool chave; };
    const Coluna colunas[] = {
        {"CONTARECEBER", "Fatura", 8, true}, {"CONTARECEBER", "SerieDaFatura", 3, true}, {"CONTARECEBER", "NumeroDoLote", 20, false},
        {"CONTARECEBERDUPLICATA", "Ordem", 7, true}, {"CONTARECEBERDUPLICATA", "NossoNumero", 15, false},
        {"CONTARECEBERDUPLICATA", "InstrucaoLivre05", 100, false}, {"CONTARECEBERDUPLICATACC", "OrdemDeLancamento", 3, true},
        {"CONTARECEBERCONHECIMENTO", "Controle", 12, false}, {"CONTARECEBERCONHECIMENTO", "Situacao", 10, false},
        {"CONTARECEBERTIPODELANCAMENTO", "DebitoCredito", 1, false}, {"CONTARECEBERTIPODELANCAMENTO", "Sistema", 20, false},
        {"CONTARECEBERTIPODELANCAMENTO", "EstornoCaixa", 3, false}, {"ContaReceberHistorico", "Linha", 3, true},
        {"ContaReceberHistorico", "Observacao", 150, false}, {"FATURAMENTOLOTE", "NumeroDoLote", 20, true},
        {"FATURAMENTOBLOQUEIO", "Sistema", 20, false}, {"ClienteGrupoFaturamento", "CnpjBase", 10, true},
        {"Desconto", "ValorDoDesconto", 0, false}, {"LancamentoAutomaticoContaECusto", "TipoDeLancamento", 60, true},
        {"BANCOOCORRENCIAREMESSA", "Codigo", 6, true},
    };
    for (const Coluna &c : colunas) {
        SCOPED_TRACE(std::string(c.tabela) + "." + c.coluna);
        // The false condition returns no rows but still delivers the column's metadata, so this
        // works on empty tables.
        const data::DataPacket pk = db->query(QStringLiteral("Select %1 from %2 where 1=0").arg(QLatin1String(c.coluna), QLatin1String(c.tabela)));
        // Stops the test here, because the next checks read the first field and would run past an
        // empty list.
        ASSERT_EQ(pk.fields.size(), 1);
        if (c.tamanho > 0)
            EXPECT_EQ(pk.fields[0].size, c.tamanho);
        EXPECT_EQ(pk.fields[0].key, c.chave);
    }
    // the seeded texts, exactly, with the codes padded to their width
    EXPECT_EQ(scalar(QString::fromUtf8(sql::DescricaoDoLancamento), {p("P0", QStringLiteral("005"))}).toString(),
              QStringLiteral("DUPLICATA LIQUIDADA"));
    const data::DataPacket tipos = db->query(QStringLiteral(
        "Select CodigoDoLancamento, DebitoCredito, Sistema, Estorno from CONTARECEBERTIPODELANCAMENTO Order By CodigoDoLancamento"));
    QStringList vistos;
    for (const data::Row &r : tipos.rows)
        vistos << QStringList{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString()}.join(u'/');
    // Each text is code, debit or credit, system mark and Estorno. Nothing is trimmed, so padding
    // would fail too. The other tests lean on these sides: 001 and 009 are debits, while 005, 006
    // and 007 are credits.
    EXPECT_EQ(vistos, (QStringList{"001/D/SISTEMA/NAO", "002/C/SISTEMA/SIM", "003/D/SISTEMA/SIM", "004/D/SISTEMA/SIM",
                                   "005/C/SISTEMA/SIM", "006/C/SISTEMA/SIM", "007/C/SISTEMA/SIM", "008/C/SISTEMA/NAO",
                                   "009/D/SISTEMA/NAO"}));
    // This is the code that the fixture gives its queue rows, and the one a returned bill gets
    // back.
    EXPECT_EQ(scalar(QStringLiteral("Select Descricao from FATURAMENTOBLOQUEIO where CodigoDeBloqueio='001'")).toString(),
              QStringLiteral("LIBERADO PARA FATURAMENTO"));
    EXPECT_EQ(scalar(QStringLiteral("Select Sistema from FATURAMENTOBLOQUEIO where CodigoDeBloqueio='010'")).toString(),
              QStringLiteral("SISTEMA"));
    EXPECT_EQ(scalar(QStringLiteral("Select Descricao from FATURAMENTOBLOQUEIO where CodigoDeBloqueio='010'")).toString(),
              QStringLiteral("FRETE CORTESIA"));
    EXPECT_EQ(texto(QStringLiteral("Select Sistema from FATURAMENTOGRUPO where Grupo='001'")), QStringLiteral("SISTEMA"));
    // a bill is linked once per invoice
    db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) "
                            "values ('01', '000000000001', '01', '00000001', 'F01', 'FATURADO')"));
    // Repeats the row just stored, value for value. The database itself must refuse it,
    // independently of any check in the ledger.
    EXPECT_THROW(db->exec(QStringLiteral("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, "
                                         "SerieDaFatura, Situacao) values ('01', '000000000001', '01', '00000001', 'F01', 'FATURADO')")),
                 db::DbError);
    // The refused insert leaves the first link as it was, and the connection stays usable.
    EXPECT_EQ(scalar(QStringLiteral("Select Fatura from CONTARECEBERCONHECIMENTO where Controle='000000000001'")).toString(),
              QStringLiteral("00000001"));
}

// Compares what the client receives, level by level, with what faturaCompleta stored, then repeats
// the reading through the provider for prints and tries to write through it.
TEST_F(FaturamentoNoServidor, theInvoiceProviderHandsEveryNestedRowWithItsJoinedColumns)
{
    faturaCompleta();
    ClientDataSet ds;
    abreCR(ds, financeiro());
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_DOUBLE_EQ(ds.fieldByName("ValorDaFatura")->asFloat(), 1500.00);
    ClientDataSet *ctrc = ds.fieldByName("SQLDataSet_CRConhecimento")->nestedDataSet();
    // Controle and Situacao belong to the link, while Conhecimento comes from the bill joined to
    // it.
    EXPECT_EQ(linhas(*ctrc, {"Controle", "Conhecimento", "FilialOrigem", "FreteTotal", "Situacao"}),
              (QStringList{"000000008801/00008801/01/500/FATURADO", "000000008802/00008802/01/400/FATURADO",
                           "000000008803/00008803/01/600/FATURADO"}));
    ClientDataSet *dup = ds.fieldByName("SQLDataSet_CRDuplicata")->nestedDataSet();
    // Both balances are 750. On the first instalment that is 750 - 300 + 300, the receipt and its
    // reversal cancelling out.
    EXPECT_EQ(linhas(*dup, {"Ordem", "ValorDaDuplicata", "Saldo", "SituacaoDaDuplicata"}),
              (QStringList{"001/002/750/750/ABERTA", "002/002/750/750/ABERTA"}));
    // The nested entries are those of the current instalment, and linhas has just walked to the
    // end, so the cursor must go back to 001/002 first.
    dup->first();
    ClientDataSet *cc = dup->fieldByName("SQLDataSet_CRDuplicataCC")->nestedDataSet();
    // every entry, the reversed receipt and its mirror included, with the type's wording
    EXPECT_EQ(linhas(*cc, {"OrdemDeLancamento", "CodigoDeLancamento", "Debito", "Credito", "Estornado", "Descricao"}),
              (QStringList{"001/001/750/0/NAO/VALOR DA DUPLICATA", "002/007/0/300/SIM/RECEBIMENTO",
                           "003/009/300/0/SIM/ESTORNO DE LANCAMENTO"}));
    EXPECT_EQ(cc->fieldByName("DataDoProcessamento")->asDateTime(), Agora);
    ClientDataSet *hist = ds.fieldByName("SQLDataSet_CRHistorico")->nestedDataSet();
    EXPECT_EQ(linhas(*hist, {"Linha", "Sistema", "Observacao"}),
              (QStringList{"001/SIM/FATURA GERADA PELO USUARIO MASTER", "002/NAO/ENTREGAR AOS CUIDADOS DO FINANCEIRO"}));

    // field metadata: the stored columns with their sizes, the joined ones never written back
    EXPECT_EQ(ds.fieldByName("Fatura")->def().size, 8);
    EXPECT_EQ(cc->fieldByName("OrdemDeLancamento")->def().size, 3);
    EXPECT_EQ(cc->fieldByName("Debito")->def().type, FieldType::Float);
    EXPECT_EQ(cc->fieldByName("DataDoLancamento")->def().type, FieldType::DateTime);
    EXPECT_EQ(cc->fieldByName("Descricao")->def().size, 60);
    // A joined column is recognised by an origin table other than the stored one. The comparison
    // ignores case because PostgreSQL folds unquoted names to lower case.
    EXPECT_NE(cc->fieldByName("Descricao")->def().originTable.compare(QStringLiteral("CONTARECEBERDUPLICATACC"), Qt::CaseInsensitive), 0);
    EXPECT_NE(ctrc->fieldByName("Conhecimento")->def().originTable.compare(QStringLiteral("CONTARECEBERCONHECIMENTO"), Qt::CaseInsensitive), 0);

    // the prints' provider: the client's columns, the bearer's wording, user lines only
    ClientDataSet imp;
    // No command text is set here, unlike in abreCR: this provider is opened by its three named
    // parameters alone.
    imp.setRemoteServer(&financeiro());
    imp.setProviderName(QLatin1String(sql::ProviderCRImp));
    imp.setParam("Empresa", Chave.empresa);
    imp.setParam("SerieDaFatura", Chave.serie);
    imp.setParam("Fatura", Chave.fatura);
    imp.open();
    ASSERT_EQ(imp.recordCount(), 1);
    EXPECT_EQ(imp.fieldByName("RazaoSocial")->asString().trimmed(), QStringLiteral("METALURGICA PAULISTA LTDA"));
    ClientDataSet *impDup = imp.fieldByName("SQLDataSet_CRImpDup")->nestedDataSet();
    // The text "001/002/002/..." is the order 001/002 followed by bearer 002; the description
    // belongs to that bearer.
    EXPECT_EQ(linhas(*impDup, {"Ordem", "Portador", "Descricao"}),
              (QStringList{"001/002/002/BANCO DEMONSTRACAO - COBRANCA", "002/002/002/BANCO DEMONSTRACAO - COBRANCA"}));
    ClientDataSet *impCtrc = imp.fieldByName("SQLDataSet_CRImpCtrc")->nestedDataSet();
    EXPECT_EQ(linhas(*impCtrc, {"Conhecimento", "CnpjResponsavelPeloFrete"}),
              (QStringList{"00008801/61.234.567/0001-17", "00008802/61.234.567/0001-17", "00008803/61.234.567/0001-17"}));
    ClientDataSet *impHist = imp.fieldByName("SQLDataSet_CRImpHist")->nestedDataSet();
    EXPECT_EQ(linhas(*impHist, {"Linha", "Observacao"}), (QStringList{"002/ENTREGAR AOS CUIDADOS DO FINANCEIRO"}));
    imp.edit();
    imp.fieldByName("SituacaoDaFatura")->setValue(QStringLiteral("BAIXADA"));
    imp.post();
    // Here the refusal arrives as an exception rather than as an error count, and the stored
    // status is read back to show that it did not change.
    EXPECT_THROW(imp.applyUpdates(0), data::RemoteError);
    EXPECT_EQ(texto(QStringLiteral("Select SituacaoDaFatura from CONTARECEBER where Fatura=:F"), daChave()), QStringLiteral("ATIVA"));
}

// Line numbers are assigned by the server when the change is applied. The number a client proposes
// may already be taken, and the row it gets back must show the one really stored.
TEST_F(FaturamentoNoServidor, twoSessionsTypingAHistoryLineGetDifferentLinesBack)
{
    faturaCompleta();
    ClientDataSet a, b;
    abreCR(a, f->broker(remote::identity::Faturamento));
    abreCR(b, f->broker(remote::identity::Faturamento));
    // both screens propose the last line plus one, as they always did
    for (ClientDataSet *ds : {&a, &b}) {
        ClientDataSet *h = ds->fieldByName("SQLDataSet_CRHistorico")->nestedDataSet();
        h->append();
        // The new nested row is given the invoice's key explicitly.
        h->fieldByName("Empresa")->setValue(Chave.empresa);
        h->fieldByName("Fatura")->setValue(Chave.fatura);
        h->fieldByName("SerieDaFatura")->setValue(Chave.serie);
        // Both propose 003. The first to apply keeps it and the second is moved to 004.
        h->fieldByName("Linha")->setValue(QStringLiteral("003"));
        h->fieldByName("Observacao")->setValue(ds == &a ? QStringLiteral("LIGAR NA SEGUNDA") : QStringLiteral("CLIENTE PEDIU BOLETO"));
        h->fieldByName("Sistema")->setValue(QStringLiteral("SIM"));   // a workstation cannot write a system line
        h->post();
    }
    // The order of these two calls decides who gets which number, and the assertions below depend
    // on it.
    ASSERT_EQ(a.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    ASSERT_EQ(b.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    // Read from the same data sets without opening them again, so this checks that the assigned
    // number travelled back with the reply.
    ClientDataSet *ha = a.fieldByName("SQLDataSet_CRHistorico")->nestedDataSet();
    ClientDataSet *hb = b.fieldByName("SQLDataSet_CRHistorico")->nestedDataSet();
    ha->last();
    hb->last();
    EXPECT_EQ(ha->fieldByName("Linha")->asString(), QStringLiteral("003"));
    EXPECT_EQ(hb->fieldByName("Linha")->asString(), QStringLiteral("004"));
    // The three user lines are 002 from the fixture and the new 003 and 004. Both new ones were
    // sent with SIM, so a count of 3 also shows that the server replaced that value with NAO.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) from ContaReceberHistorico where Fatura=:F and Sistema='NAO'"), daChave()),
              QStringLiteral("3"));
    EXPECT_EQ(texto(QStringLiteral("Select Observacao from ContaReceberHistorico where Fatura=:F and Linha='004'"), daChave()),
              QStringLiteral("CLIENTE PEDIU BOLETO"));
    EXPECT_EQ(texto(QStringLiteral("Select Sistema from ContaReceberHistorico where Fatura=:F and Linha='003'"), daChave()),
              QStringLiteral("NAO"));

    // a user line may be deleted
    ClientDataSet c;
    abreCR(c, financeiro());
    ClientDataSet *hc = c.fieldByName("SQLDataSet_CRHistorico")->nestedDataSet();
    ASSERT_TRUE(hc->locate(QStringLiteral("Linha"), QStringLiteral("004")));
    hc->remove();
    ASSERT_EQ(c.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    // Four lines less the deleted 004 leave 001, 002 and 003.
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) from ContaReceberHistorico where Fatura=:F"), daChave()), QStringLiteral("3"));
}

// Tries one change per case at each level of the invoice and compares the tables with the snapshot
// taken first. A refusal alone is not enough: a change refused after part of it was written would
// fail the comparison.
TEST_F(FaturamentoNoServidor, everyOtherChangeOfAReceivableIsRefusedAndWritesNothing)
{
    faturaCompleta();
    const QString antes = estadoDasTabelas();
    struct Caso {
        const char *nome;
        std::function<void(ClientDataSet &)> muda;
    };
    // Wraps a change so that it acts on the named nested data set of the invoice. The name is kept
    // as a pointer, which is sound for the string literals passed here.
    const auto noNivel = [](const char *nivel, std::function<void(ClientDataSet &)> muda) {
        return [nivel, muda](ClientDataSet &ds) { muda(*ds.fieldByName(QLatin1String(nivel))->nestedDataSet()); };
    };
    const Caso casos[] = {
        {"a system history line changed", noNivel("SQLDataSet_CRHistorico", [](ClientDataSet &h) {
             // The first line is 001, the system line; the user line is reached with last() in a
             // later case.
             h.first();
             h.edit();
             h.fieldByName("Observacao")->setValue(QStringLiteral("OUTRA COISA"));
             h.post();
         })},
        {"a system history line deleted", noNivel("SQLDataSet_CRHistorico", [](ClientDataSet &h) {
             h.first();
             h.remove();
         })},
        {"a user line changed", noNivel("SQLDataSet_CRHistorico", [](ClientDataSet &h) {
             h.last();
             h.edit();
             h.fieldByName("Observacao")->setValue(QStringLiteral("OUTRA COISA"));
             h.post();
         })},
        {"an instalment's amount", noNivel("SQLDataSet_CRDuplicata", [](ClientDataSet &dup) {
             dup.first();
             dup.edit();
             dup.fieldByName("Saldo")->setValue(0.0);
             dup.post();
         })},
        {"an entry", noNivel("SQLDataSet_CRDuplicata", [](ClientDataSet &dup) {
             dup.first();
             // Two levels down, the entries of the first instalment.
             ClientDataSet *cc = dup.fieldByName("SQLDataSet_CRDuplicataCC")->nestedDataSet();
             cc->first();
             cc->edit();
             // Marking an entry as reversed by hand would take it out of the sum over NAO entries
             // with no mirror entry and no new balance; the ledger's reversal writes these
             // together.
             cc->fieldByName("Estornado")->setValue(QStringLiteral("SIM"));
             cc->post();
         })},
        {"a link deleted", noNivel("SQLDataSet_CRConhecimento", [](ClientDataSet &l) {
             l.first();
             l.remove();
         })},
        {"the invoice's status", [](ClientDataSet &ds) {
             ds.edit();
             ds.fieldByName("SituacaoDaFatura")->setValue(QStringLiteral("BAIXADA"));
             ds.post();
         }},
        {"the invoice's amount", [](ClientDataSet &ds) {
             ds.edit();
             ds.fieldByName("ValorDaFatura")->setValue(1.0);
             ds.post();
         }},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        recusas.clear();
        // A fresh data set for each case, so that a refused change still pending in one cannot be
        // sent along with the next.
        ClientDataSet ds;
        abreCR(ds, financeiro());
        c.muda(ds);
        bool recusado = false;
        // The server may refuse a single row, which is counted, or the whole request, which raises
        // RemoteError. Either one passes.
        try {
            recusado = ds.applyUpdates(0) > 0;
        } catch (const data::RemoteError &) {
            recusado = true;
        }
        EXPECT_TRUE(recusado);
        EXPECT_EQ(estadoDasTabelas().toStdString(), antes.toStdString());
    }

    // nor does the generic provider write any receivable table
    for (const char *t : {"CONTARECEBER", "CONTARECEBERDUPLICATA", "CONTARECEBERDUPLICATACC", "CONTARECEBERCONHECIMENTO",
                          "ContaReceberHistorico", "FATURAMENTOLOTE"}) {
        SCOPED_TRACE(t);
        // The list is checked as well as the behaviour, so a table dropped from it is reported by
        // name.
        EXPECT_TRUE(db::clientReadOnlyTables().contains(QLatin1String(t), Qt::CaseInsensitive));
        ClientDataSet g;
        g.setRemoteServer(&financeiro());
        g.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        // The generic provider runs the command text on open, so this is where a delete sent as
        // text has to be stopped.
        EXPECT_THROW(
            {
                g.setCommandText(QStringLiteral("Delete from %1").arg(QLatin1String(t)));
                g.open();
            },
            data::RemoteError);
    }
    ClientDataSet g;
    g.setRemoteServer(&financeiro());
    g.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // Reading a receivable table through the generic provider is allowed. The refusal must come
    // when the edited row is applied.
    g.setCommandText(QStringLiteral("Select * from CONTARECEBERDUPLICATA Order By Ordem"));
    g.open();
    g.edit();
    g.fieldByName("Saldo")->setValue(0.0);
    g.post();
    bool recusado = false;
    try {
        recusado = g.applyUpdates(0) > 0;
    } catch (const data::RemoteError &) {
        recusado = true;
    }
    EXPECT_TRUE(recusado);
    EXPECT_EQ(estadoDasTabelas().toStdString(), antes.toStdString());
}

// Draws numbers from parallel transactions. Two sessions that read the same last number would
// store the same invoice key or skip a value, and the final comparison detects either.
TEST_F(FaturamentoNoServidor, eightSessionsDrawInvoiceNumbersOfTwoSeriesWithoutDuplicateOrGap)
{
    // Gives F01 a last number of 500, so its next one is 501. F02 has no invoice and starts at 1.
    db->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, SituacaoDaFatura) values ('01', '00000500', 'F01', 'ATIVA')"));
    // Protects the map of drawn numbers, which the threads share. The numbering itself gets no
    // help from this lock, as it is taken after the commit.
    std::mutex m;
    QMap<QString, QStringList> numeros;
    std::vector<std::thread> sessoes;
    for (int s = 0; s < 8; ++s)
        sessoes.emplace_back([&, s] {
            // Each thread works on a connection of its own, as separate server sessions would.
            auto c = f->database().database().acquire();
            // Odd threads take F02 and even ones F01: four threads of ten draws each, so 40
            // numbers per series.
            const QString serie = s % 2 ? QStringLiteral("F02") : QStringLiteral("F01");
            for (int i = 0; i < 10; ++i) {
                // The number is drawn and the invoice that uses it is inserted in one transaction.
                // Splitting the two would let another session draw the same number in between.
                db::Transaction tx(*c);
                const QString n = billing::server::proximoNumeroDeFatura(*c, QStringLiteral("01"), serie);
                c->exec(QStringLiteral("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, SituacaoDaFatura) values ('01', :F, :S, 'ATIVA')"),
                        {p("F", n), p("S", serie)});
                tx.commit();
                std::lock_guard<std::mutex> g(m);
                numeros[serie] << n;
            }
        });
    // After the joins no thread touches the map, so it can be read below without the lock.
    for (std::thread &t : sessoes)
        t.join();
    for (const auto &[serie, primeiro] : {std::pair{QStringLiteral("F01"), 501}, std::pair{QStringLiteral("F02"), 1}}) {
        QStringList l = numeros[serie];
        // The numbers are padded with zeros to eight digits, so sorting them as text also sorts
        // them by value.
        l.sort();
        // Guards the indexing in the loop below against a short list.
        ASSERT_EQ(l.size(), 40) << serie.toStdString();
        // Position i must hold primeiro + i: F01 runs from 00000501 to 00000540 and F02 from
        // 00000001 to 00000040. A duplicate or a gap would shift a later position and fail.
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(l[i], QStringLiteral("%1").arg(primeiro + i, 8, 10, QLatin1Char('0'))) << serie.toStdString();
    }
}

// Settles both instalments, reverses one settlement and returns a bill, each in its own committed
// transaction, and reads the stored rows after each step.
TEST_F(FaturamentoNoServidor, theLedgerOverTheDatabaseStoresBalancesAndReopensOnReversal)
{
    faturaCompleta();
    db::Transaction tx(*db);
    // This repository works one day later than the one that created the invoice.
    billing::server::RazaoNoBanco repositorio(*db, Agora.addDays(1));
    billing::Razao razao(repositorio, QStringLiteral("MASTER"));
    billing::Fatura fat = razao.abre(Chave);
    // Entry 004 of the first instalment, after the amount, the reversed receipt and its mirror.
    // The credit of 750 brings its balance to zero.
    razao.lanca(fat, QStringLiteral("001/002"), QStringLiteral("005"), Agora.addDays(1), 0, 750.00);
    // Type 006 settles the second instalment as a discount, and its 750 also shows up in the
    // header's Desconto.
    razao.lanca(fat, QStringLiteral("002/002"), QStringLiteral("006"), Agora.addDays(1), 0, 750.00);
    tx.commit();
    // With both balances at zero the invoice itself is closed.
    EXPECT_EQ(texto(QStringLiteral("Select SituacaoDaFatura from CONTARECEBER where Fatura=:F"), daChave()), QStringLiteral("BAIXADA"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("Select Desconto from CONTARECEBER where Fatura=:F"), daChave()).toDouble(), 750.00);
    EXPECT_EQ(scalar(QStringLiteral("Select Liquidacao from CONTARECEBERDUPLICATA where Fatura=:F and Ordem='001/002'"), daChave()).toDateTime(),
              Agora.addDays(1));
    // the reports' sum over "NAO" entries and the stored balance agree
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("Select Sum(Debito-Credito) from CONTARECEBERDUPLICATACC where Fatura=:F and Ordem='001/002' "
                                           "and Estornado='NAO'"), daChave()).toDouble(), 0.0);
    db::Transaction tx2(*db);
    // The invoice is read again from the database, so the reversal works on the stored rows and
    // not on the object left from the settlement.
    billing::Fatura de_novo = razao.abre(Chave);
    // "004" is the settlement's entry order. Its reversal restores the balance of 750 and clears
    // the settlement date.
    razao.estorna(de_novo, QStringLiteral("001/002"), QStringLiteral("004"), Agora.addDays(2));
    tx2.commit();
    // One open instalment is enough to make the invoice active again, although the second one
    // remains settled.
    EXPECT_EQ(texto(QStringLiteral("Select SituacaoDaFatura from CONTARECEBER where Fatura=:F"), daChave()), QStringLiteral("ATIVA"));
    EXPECT_EQ(texto(QStringLiteral("Select SituacaoDaDuplicata from CONTARECEBERDUPLICATA where Fatura=:F and Ordem='001/002'"), daChave()),
              QStringLiteral("ABERTA"));
    EXPECT_TRUE(scalar(QStringLiteral("Select Liquidacao from CONTARECEBERDUPLICATA where Fatura=:F and Ordem='001/002'"), daChave()).isNull());
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("Select Saldo from CONTARECEBERDUPLICATA where Fatura=:F and Ordem='001/002'"), daChave()).toDouble(),
                     750.00);
    // Sums the entries without the Estornado filter. Credits are 300 + 750 = 1050 and debits 750 +
    // 300 + 750 = 1800, which gives -750. Since each reversed entry has an equal mirror, the
    // filtered and unfiltered sums agree with the balance.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("Select Sum(Credito-Debito) from CONTARECEBERDUPLICATACC where Fatura=:F and Ordem='001/002'"),
                            daChave()).toDouble(), -750.00);
    // the bills left the queue when invoiced; a cancellation puts them back
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) from CONHECIMENTOAFATURAR where Controle like '00000000880%'")), QStringLiteral("0"));
    db::Transaction tx3(*db);
    // The bill returns to the queue with block code 001. Its link to the invoice is kept and
    // marked CANCELADO, so the invoice still shows which bills it once held.
    razao.devolve(Chave, QStringLiteral("01"), QStringLiteral("000000008801"), QStringLiteral("CANCELADO"));
    tx3.commit();
    EXPECT_EQ(texto(QStringLiteral("Select CodigoDeBloqueio from CONHECIMENTOAFATURAR where Controle='000000008801'")), QStringLiteral("001"));
    EXPECT_EQ(texto(QStringLiteral("Select Situacao from CONTARECEBERCONHECIMENTO where Controle='000000008801'")), QStringLiteral("CANCELADO"));
}

// Runs each statement of the three lists against the real schema, which finds a misspelt table or
// column on the engine in use before a screen or report does.
TEST_F(FaturamentoNoServidor, everyNamedStatementPrepares)
{
    // A name must start with a letter, so the colon of a time such as 10:30 is not taken for a
    // parameter.
    static const QRegularExpression parametro(QStringLiteral(":([A-Za-z][A-Za-z0-9]*)"));
    std::vector<std::pair<const char *, const char *>> todas(std::begin(sql::todas), std::end(sql::todas));
    todas.insert(todas.end(), std::begin(sql::daGeracao), std::end(sql::daGeracao));
    todas.insert(todas.end(), std::begin(sql::daDivergencia), std::end(sql::daDivergencia));
    for (const auto &[nome, texto] : todas) {
        SCOPED_TRACE(nome);
        const QString s = QString::fromUtf8(texto);
        Params ps;
        // A parameter used several times in one statement is bound once.
        QSet<QString> vistos;
        for (const auto &m : parametro.globalMatch(s)) {
            if (vistos.contains(m.captured(1)))
                continue;
            vistos.insert(m.captured(1));
            // Null is enough to have a statement parsed and run. Limite is the exception and gets
            // a number.
            ps << Param{m.captured(1), m.captured(1) == QLatin1String("Limite") ? QVariant(10) : QVariant()};
        }
        // One transaction per statement, with no commit, so a write leaves nothing behind. It also
        // keeps failures apart: PostgreSQL rejects further commands in a transaction after an
        // error.
        db::Transaction tx(*db);
        if (s.startsWith(QLatin1String("Select"), Qt::CaseInsensitive))
            EXPECT_NO_THROW(db->query(s, ps));
        else {
            // a write runs for real: a key the dummy values do not meet still proves it parsed
            try {
                db->exec(s, ps);
            } catch (const db::DbError &e) {
                // A constraint violation means that the statement was understood and reached the
                // data. An unknown column or a syntax error gives another message and fails here.
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("constraint"), Qt::CaseInsensitive)) << e.what();
            }
        }
    }
}

// Checks the demo rows that the finance screens start from, then shows that the generic provider
// can read the register tables but cannot change them.
TEST_F(FaturamentoNoServidor, theFinanceServerAnswersItsDateAndTheDemoWaitsForBilling)
{
    // The date is that of the fixture's clock, not the machine's.
    EXPECT_EQ(financeiro().appServer().call(QStringLiteral("DataDeHoje")).toDate(), Agora.date());
    EXPECT_EQ(texto(QStringLiteral("Select Descricao from CONTABANCARIA where CodigoDaConta='001'")), QStringLiteral("A VISTA"));
    EXPECT_EQ(texto(QStringLiteral("Select Tipo from CONTABANCARIA where CodigoDaConta='051'")), QStringLiteral("CARTEIRA"));
    EXPECT_EQ(texto(QStringLiteral("Select Count(*) from CONTABANCARIABLOQUETO where CodigoDaConta='002' and Sequencia='001'")),
              QStringLiteral("1"));
    // A lower bound, so further released bills in the demo data do not break this check. The count
    // of distinct payers below is exact and does change with a new payer.
    EXPECT_GE(scalar(QStringLiteral("Select Count(*) from CONHECIMENTOAFATURAR Q join CONHECIMENTO C on (C.FilialLancamento=Q.FilialLancamento "
                                    "and C.Controle=Q.Controle) where Q.FilialLancamento='01' and Q.CodigoDeBloqueio='001'")).toInt(), 2);
    // three payers (one on the demo trip), the accounting files' four and the EDI shipper whose
    // bill the demo's DHL pre-invoice pays, one bill already delivered
    EXPECT_EQ(texto(QStringLiteral("Select Count(Distinct C.CnpjResponsavelPeloFrete) from CONHECIMENTOAFATURAR Q join CONHECIMENTO C on "
                                   "(C.FilialLancamento=Q.FilialLancamento and C.Controle=Q.Controle)")),
              QStringLiteral("8"));
    EXPECT_GE(scalar(QStringLiteral("Select Count(*) from CONHECIMENTOAFATURAR Q join CONHECIMENTO C on (C.FilialLancamento=Q.FilialLancamento "
                                    "and C.Controle=Q.Controle) where C.DataDeEntrega is not null")).toInt(), 1);
    EXPECT_EQ(texto(QStringLiteral("Select CobCidade from CLIENTE where Cnpj=:P"), {p("P", QLatin1String(Metalurgica))}),
              QStringLiteral("SAO PAULO"));
    // the bank account with its nested boleto settings, through its provider
    ClientDataSet contas;
    contas.setRemoteServer(&financeiro());
    contas.setProviderName(QLatin1String(sql::ProviderContaBancaria));
    contas.open();
    // Moves to account 002 first, because the nested boleto settings are those of the current row.
    ASSERT_TRUE(contas.locate(QStringLiteral("CodigoDaConta"), QStringLiteral("002")));
    ClientDataSet *bloquetos = contas.fieldByName("SQLDataSet_CtaBancariaBloqueto")->nestedDataSet();
    EXPECT_EQ(linhas(*bloquetos, {"Sequencia", "Carteira"}), (QStringList{"001/09"}));
    // the register tables are written only through their registers' providers: the generic
    // provider's change of any of them is refused and stores nothing
    for (const char *tabela : {"BANCO", "CONTABANCARIA", "FATURAMENTOGRUPO", "FATURAMENTOBLOQUEIO", "CONTARECEBERTIPODELANCAMENTO"}) {
        SCOPED_TRACE(tabela);
        ClientDataSet ds;
        // Counts refusals from both routes, the reconcile handler and the exception. One changed
        // row must give exactly one.
        int recusadas = 0;
        ds.onReconcileError = [&recusadas](data::ReconcileEvent &) {
            ++recusadas;
            return data::ReconcileAction::Cancel;
        };
        ds.setRemoteServer(&financeiro());
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(QStringLiteral("Select * From %1").arg(QLatin1String(tabela)));
        ds.open();
        ASSERT_GT(ds.recordCount(), 0);
        ds.first();
        // The change is made by position so that one loop serves tables with different columns:
        // field 1 is overwritten, and field 0 identifies the row when it is read back.
        const QString antes = ds.field(1)->asString();
        ds.edit();
        ds.field(1)->setValue(QStringLiteral("X"));
        ds.post();
        try {
            ds.applyUpdates(0);
        } catch (const data::RemoteError &) {
            ++recusadas;
        }
        EXPECT_EQ(recusadas, 1);
        const QString chave = ds.field(0)->fieldName();
        // Reads the row directly from the database, since the client's copy still holds the
        // attempted value or whatever the cancellation left.
        EXPECT_EQ(texto(QStringLiteral("Select %1 from %2 where %3=:K").arg(ds.field(1)->fieldName(), QLatin1String(tabela), chave),
                        {p("K", ds.field(0)->asString())}),
                  antes.trimmed());
    }
}

} // namespace

namespace {

// A counter named after several fields of the row: one numbering per company and series, as
// the invoices entered by hand take it.
TEST_F(FaturamentoNoServidor, aCounterNamedAfterSeveralFieldsNumbersEachCompanyAndSeriesApart)
{
    // A table made for this test alone, so the counter starts with no history and no other
    // provider writes to it.
    db::execSchemaText(*db, QStringLiteral("CREATE TABLE NumeracaoDeTeste (Empresa CHAR(2) NOT NULL, SerieDaFatura CHAR(3) NOT NULL, "
                                           "Fatura CHAR(8) NOT NULL, CONSTRAINT PK_NumeracaoDeTeste PRIMARY KEY (Empresa, SerieDaFatura, Fatura));"));
    // A number entered by hand, outside the counter. The counter does not look at it: the series
    // still begins at 1, unlike the invoice numbering above, which continues after the highest
    // stored number.
    db->exec(QStringLiteral("Insert into NumeracaoDeTeste values ('01', 'M01', '00000007')"));
    db::ProviderDef def;
    def.name = QStringLiteral("DataSetProvider_NumeracaoDeTeste");
    def.sql = QStringLiteral("Select * From NumeracaoDeTeste Order By Empresa, SerieDaFatura, Fatura");
    // The parts are the field to fill, the counter's name and the fields that divide it, separated
    // by commas. Each pair of Empresa and SerieDaFatura therefore has its own sequence.
    def.numbered = {{QStringLiteral("Fatura"), QStringLiteral("TESTE"), QStringLiteral("Empresa,SerieDaFatura")}};
    // The provider has to be registered with the identity's server before the data set below opens
    // it by name.
    f->providers(remote::identity::Faturamento).add(def);
    ClientDataSet ds;
    ds.onReconcileError = [this](data::ReconcileEvent &e) {
        recusas.append(e.error.message);
        return data::ReconcileAction::Cancel;
    };
    ds.setRemoteServer(&financeiro());
    ds.setProviderName(def.name);
    ds.open();
    // Three rows for M01 with one for M02 between them, which shows that a draw in one series does
    // not advance the other.
    for (const char *serie : {"M01", "M01", "M02", "M01"}) {
        ds.append();
        ds.fieldByName("Empresa")->setValue(QStringLiteral("01"));
        ds.fieldByName("SerieDaFatura")->setValue(QLatin1String(serie));
        // Fatura is NOT NULL in the table, so it would be required on the client too. Lifting that
        // lets the row be posted empty and numbered by the server.
        ds.fieldByName("Fatura")->setRequired(false);
        ds.post();
    }
    ASSERT_EQ(ds.applyUpdates(0), 0) << recusas.join(u'\n').toStdString();
    QStringList gravadas;
    for (const data::Row &r : db->query(QStringLiteral("Select SerieDaFatura, Fatura From NumeracaoDeTeste Order By SerieDaFatura, Fatura")).rows)
        gravadas << r[0].toString() + u'/' + r[1].toString();
    // M01 receives 1, 2 and 3 beside the 7 that was already there, and M02 receives its own 1. A
    // fourth new row in M01 is possible, but the counter would collide with the stored 7 once it
    // got that far.
    EXPECT_EQ(gravadas, (QStringList{"M01/00000001", "M01/00000002", "M01/00000003", "M01/00000007", "M02/00000001"}));
    // the counter needs every field it is named after
    ds.append();
    ds.fieldByName("Empresa")->setValue(QStringLiteral("01"));
    ds.fieldByName("Fatura")->setRequired(false);
    // Lifts the client's own check so that the row without a series reaches the server, which is
    // where the refusal is being tested.
    ds.fieldByName("SerieDaFatura")->setRequired(false);
    ds.post();
    // Drops earlier messages, so the text checked below comes from this refusal.
    recusas.clear();
    EXPECT_EQ(ds.applyUpdates(0), 1);
    // The message must name the empty field, so that the user knows what to fill in.
    EXPECT_TRUE(recusas.join(u' ').contains(QLatin1String("SerieDaFatura"))) << recusas.join(u'\n').toStdString();
}

} // namespace
