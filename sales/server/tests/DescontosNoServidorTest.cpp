// The discount register's providers on each engine, as the request, authorisation and type
// screens write them: the server's numbers and stamps, the freight a bill's discounts may not
// pass (also with two requests at once), the states only an authoriser moves, the lines the
// system wrote, and the types after the system's.
#include "appserver/db/Database.h"
#include "appserver/db/tests/DbFixture.h"
#include "platform/data/ClientDataSet.h"
#include "sales/discounts/Consultas.h"
#include "sales/server/Descontos.h"
#include "tests/support/PrintQString.h"
#include "tests/support/RecusaDaGravacao.h"

#include <gtest/gtest.h>

#include <thread>

using namespace cv;
using data::ClientDataSet;
using data::Param;
namespace dsql = cv::sales::descontos;

namespace {

// Decodes literals as UTF-8, so accented refusals such as "Desconto está acima do valor Total do
// Frete" compare correctly with what comes back.
QString dz(const char *s) { return QString::fromUtf8(s); }
// The fixed clock handed to each session as its writer's time. The expected stamps
// "2026-12-21T10:15" and the "21/12/2026" in the authoriser's line come from it, so they have to
// change together.
const QDateTime kAgoraDoDesconto(QDate(2026, 12, 21), QTime(10, 15));

// Fixture that plays workstations against the providers. estacao opens a session, lista opens the
// register through it, pede fills a request and aplica sends it, while v and linhas read the
// tables back over the fixture's own connection.
class DescontosNoServidor : public cv::db::test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so this one has to stop
        // as well before it touches the connection.
        if (IsSkipped())
            return;
        // Filled through a non-const pointer and then kept as const: after SetUp the sessions only
        // share it, including those of two threads at once.
        auto r = std::make_shared<db::ProviderRegistry>();
        r->add(sales::server::provedorCadastroDesconto());
        r->add(sales::server::provedorTipoDeDesconto());
        r->addTableRule(sales::server::regraDosDescontos());
        r->addTableRule(sales::server::regraDosTiposDeDesconto());
        registro = r;
        conn->exec(dz("Insert into CLIENTE (Cnpj, RazaoSocial) values ('61.234.567/0001-17', 'PAGADORA DO FRETE LTDA')"));
        // Two bills of the same payer, with 100.00 and 80.00 of freight, the ceilings the tests
        // count against. The bill number is the last eight digits of the control, so 000000000101
        // gives 00000101.
        for (const auto &[controle, frete] : {std::pair{"000000000101", 100.0}, std::pair{"000000000102", 80.0}})
            conn->exec(dz("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, Conhecimento, "
                          "FreteTotal, CnpjResponsavelPeloFrete) values ('01', :C, '01', '01', '02', 'UNI', :N, :F, '61.234.567/0001-17')"),
                       {Param{dz("C"), QLatin1String(controle)}, Param{dz("N"), QString::fromLatin1(controle).right(8)}, Param{dz("F"), frete}});
    }
    // A workstation of `login`; `autoriza` says whether its profile offers the authorisation screen.
    struct Estacao {
        // Declared before the session on purpose: members are destroyed in reverse order, so the
        // session, built on this connection, goes first.
        db::ConnectionHandle conexao;
        std::unique_ptr<db::ProviderSession> sessao;
    };
    // Each call takes its own connection and builds its own session, all of them in branch 02 and
    // at the fixed time. Only the login and the authorisation right vary.
    Estacao estacao(const char *login, bool autoriza)
    {
        Estacao e{db->acquire(), nullptr};
        e.sessao = std::make_unique<db::ProviderSession>(*e.conexao, registro);
        db::ProviderWriter w;
        w.login = dz(login);
        w.level = dz("1");
        w.branch = dz("02");
        w.now = kAgoraDoDesconto;
        // The flag is captured by value because the writer calls this after estacao has returned.
        // The register and types screens are granted to everyone, so a list naming either passes
        // whatever the flag; one naming only the authorisation screen passes when autoriza is
        // true.
        w.menuRight = [autoriza](db::Connection &, const QStringList &forms) {
            return forms.contains(QLatin1String(dsql::TelaCadastro)) || forms.contains(QLatin1String(dsql::TelaTipos)) || (autoriza && forms.contains(QLatin1String(dsql::TelaAutorizar)));
        };
        e.sessao->setWriter(w);
        return e;
    }
    // Opens the discounts in one state. The dataset keeps a bare pointer to the station's session,
    // so the station has to outlive it.
    std::unique_ptr<ClientDataSet> lista(Estacao &e, const char *situacao = "AGUARDANDO AUTORIZACAO")
    {
        auto ds = std::make_unique<ClientDataSet>();
        ds->setRemoteServer(e.sessao.get());
        ds->setProviderName(QLatin1String(dsql::ProviderCadastroDesconto));
        ds->setCommandText(QLatin1String(dsql::DescontosNaSituacao));
        ds->setParam(dz("Situacao"), dz(situacao));
        ds->open();
        // Required flags are dropped so that a record with blanks can be posted on the client and
        // the server gets to judge or fill it; pede, for one, never sets the discount type.
        for (int i = 0; i < ds->fieldCount(); ++i)
            ds->field(i)->setRequired(false);
        // The history lines are a dataset of their own inside a field, so the loop above does not
        // reach their fields.
        ClientDataSet *h = historico(*ds);
        for (int i = 0; i < h->fieldCount(); ++i)
            h->field(i)->setRequired(false);
        return ds;
    }
    static ClientDataSet *historico(ClientDataSet &ds) { return ds.fieldByName(QLatin1String(dsql::NivelDoHistorico))->nestedDataSet(); }
    // The refusal, empty when the packet went through; a refused packet is dropped here.
    static QString aplica(ClientDataSet &ds)
    {
        const QString recusa = test::recusaDaGravacao(ds);
        if (!recusa.isEmpty())
            ds.cancelUpdates();
        return recusa;
    }
    // A request as the screen fills it; `controle` empty for one on the client alone.
    static void pede(ClientDataSet &ds, const char *controle, double valor)
    {
        ds.append();
        // Branch, entry number, requester and state are sent wrong on purpose. The first test
        // expects 02, a counter number, the session's login and AGUARDANDO AUTORIZACAO in their
        // place.
        ds.fieldByName(dz("Filial"))->setValue(dz("99"));
        ds.fieldByName(dz("Lancamento"))->setValue(dz("101500"));
        ds.fieldByName(dz("Cnpj"))->setValue(dz("61.234.567/0001-17"));
        // Without a control both bill columns stay unset, which the first test reads back as '-'
        // through Coalesce.
        if (*controle) {
            ds.fieldByName(dz("FilialLancamento"))->setValue(dz("01"));
            ds.fieldByName(dz("Controle"))->setValue(QLatin1String(controle));
        }
        ds.fieldByName(dz("SolicitadoPor"))->setValue(dz("OUTRO"));
        ds.fieldByName(dz("Situacao"))->setValue(dz("AGUARDANDO FATURAMENTO"));
        ds.fieldByName(dz("ValorDoDesconto"))->setValue(valor);
        ds.post();
    }
    // A whole request from a user without the authorisation right, returning the refusal or an
    // empty string. Station and dataset are local to the call, which lets two threads run it side
    // by side.
    QString pedido(const char *controle, double valor, const char *login = "JOAO")
    {
        Estacao e = estacao(login, false);
        auto ds = lista(e);
        pede(*ds, controle, valor);
        return aplica(*ds);
    }
    // First value of a query as trimmed text, so padding in a column does not disturb the
    // comparison.
    QString v(const char *consulta) { return conn->scalar(QLatin1String(consulta)).toString().trimmed(); }
    // Turns each row into one string with its columns joined by slashes. Doubles are written with
    // two decimals, so 30 reads as "30.00" however the engine returns it.
    QStringList linhas(const char *consulta)
    {
        QStringList out;
        for (const data::Row &r : conn->query(QLatin1String(consulta)).rows) {
            QStringList l;
            for (const QVariant &c : r)
                l << (c.metaType().id() == QMetaType::Double ? QString::number(c.toDouble(), 'f', 2) : c.toString().trimmed());
            out << l.join(u'/');
        }
        return out;
    }

    std::shared_ptr<const db::ProviderRegistry> registro;
};

TEST_F(DescontosNoServidor, aRequestTakesTheServersBranchNumberStampsAndWaitsForAuthorisation)
{
    ASSERT_EQ(pedido("000000000101", 30.0), QString());
    ASSERT_EQ(pedido("", 12.5, "MARIA"), QString());
    // the session's branch and user, the entry number of the branch's counter at twelve digits,
    // the payer and state whatever the workstation sent, the balance equal to the value
    EXPECT_EQ(linhas("Select Filial, Lancamento, SolicitadoPor, Cnpj, Coalesce(Controle, '-'), TipoDeDesconto, ValorDoDesconto, Saldo, "
                     "Situacao, Coalesce(AutorizadoPor, '-') from Desconto order by Lancamento"),
              (QStringList{dz("02/000000000001/JOAO/61.234.567/0001-17/000000000101/001/30.00/30.00/AGUARDANDO AUTORIZACAO/-"),
                           dz("02/000000000002/MARIA/61.234.567/0001-17/-/001/12.50/12.50/AGUARDANDO AUTORIZACAO/-")}));
    // Sixteen characters reach the minutes and leave out seconds and any fraction.
    EXPECT_EQ(v("Select DataDoLancamento from Desconto where Lancamento='000000000001'").left(16), dz("2026-12-21T10:15"));
}

TEST_F(DescontosNoServidor, aBillsDiscountsNeverPassItsFreightAndAnInvoicedBillIsRefused)
{
    ASSERT_EQ(pedido("000000000101", 60.0), QString());
    // 100.00 of freight with 60.00 open: 50.00 is too much, 40.00 fits
    EXPECT_EQ(pedido("000000000101", 50.0), dz("Desconto está acima do valor Total do Frete"));
    // The limit is inclusive: 60.00 + 40.00 is exactly the freight of 100.00.
    EXPECT_EQ(pedido("000000000101", 40.0), QString());
    // a refused request frees its part of the freight
    conn->exec(dz("Update Desconto set Situacao='NAO AUTORIZADO' where Lancamento='000000000001'"));
    // With the 60.00 refused only 40.00 counts, and 40.00 + 55.00 = 95.00 fits; were it still
    // counted, the sum would be 155.00.
    EXPECT_EQ(pedido("000000000101", 55.0), QString());
    // a value of 0, a bill not found, an invoiced bill named company-number-series; a client alone is not checked
    EXPECT_EQ(pedido("000000000102", 0.0), dz("Informe o valor do desconto"));
    EXPECT_EQ(pedido("000000000999", 1.0), dz("Conhecimento não Encontrado"));
    conn->exec(dz("Insert into CONTARECEBERCONHECIMENTO (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura, Situacao) values "
                  "('01', '000000000102', '01', '00000045', 'F01', 'FATURADO')"));
    EXPECT_EQ(pedido("000000000102", 1.0), dz("Conhecimento já esta Faturado na Fatura nº 01-00000045-F01"));
    EXPECT_EQ(pedido("", 5000.0), QString());
    // The four that went through are 60.00, 40.00, 55.00 and the 5000.00 without a bill; no
    // refused request left a row.
    EXPECT_EQ(v("Select Count(*) from Desconto"), dz("4"));
}

TEST_F(DescontosNoServidor, twoRequestsAtOnceOnOneBillCannotBothPassItsFreight)
{
    // 40.00 open on 100.00: 50.00 and 45.00 each fit alone, not together
    ASSERT_EQ(pedido("000000000101", 40.0), QString());
    // Repeated because the interleaving of the threads differs from run to run, and one round
    // might not overlap at all.
    for (int vez = 0; vez < 3; ++vez) {
        QString a, b;
        // Each thread writes only its own string, and both are read after the joins.
        std::thread t1([&] { a = pedido("000000000101", 50.0); });
        std::thread t2([&] { b = pedido("000000000101", 45.0); });
        t1.join();
        t2.join();
        // Exactly one refusal is wanted: none would mean the freight was passed, two that a
        // request which fitted was lost.
        EXPECT_EQ(QStringList({a, b}).filter(dz("Desconto está acima do valor Total do Frete")).size(), 1) << a.toStdString() << " | " << b.toStdString();
        const double aberto = conn->scalar(dz("Select Sum(Saldo) from Desconto")).toDouble();
        // 40 + 50 = 90 or 40 + 45 = 85, depending on which request won; both together would give
        // 135. Whole numbers are exact in a double, so equality is enough.
        EXPECT_TRUE(aberto == 90.0 || aberto == 85.0) << aberto;
        // Back to the single 40.00 discount, so the next round starts with 60.00 free again.
        conn->exec(dz("Delete from Desconto where ValorDoDesconto<>40"));
    }
}

TEST_F(DescontosNoServidor, onlyAnAuthoriserAnswersARequestOnceStampedWithTheSessionsUser)
{
    ASSERT_EQ(pedido("000000000101", 30.0), QString());
    // Answers the first discount waiting for authorisation, the only one in this test, with a new
    // state and one history line in the same packet. Each call opens a new station, so nothing of
    // a refused attempt carries over.
    const auto responde = [this](const char *login, bool autoriza, const char *situacao, const char *linha) {
        Estacao e = estacao(login, autoriza);
        auto ds = lista(e);
        ds->edit();
        ds->fieldByName(dz("Situacao"))->setValue(dz(situacao));
        ClientDataSet *h = historico(*ds);
        h->append();
        // A line number the server has to replace: the saved line is expected as 001.
        h->fieldByName(dz("Linha"))->setValue(dz("999"));
        h->fieldByName(dz("Historico"))->setValue(dz(linha));
        h->post();
        ds->post();
        return aplica(*ds);
    };
    // a requester without the right cannot authorise, nor write the authoriser's line
    EXPECT_EQ(responde("MARIA", false, "AGUARDANDO FATURAMENTO", "Autorizado por: MARIA em 21/12/2026"),
              dz("Usuário sem permissão para autorizar descontos"));
    // The state is left as it was, so here the refusal rests on the typed line alone.
    EXPECT_EQ(responde("MARIA", false, "AGUARDANDO AUTORIZACAO", "Autorizado por: MARIA em 21/12/2026"),
              dz("Histórico lançado pelo sistema não pode ser alterado"));
    EXPECT_EQ(v("Select Situacao from Desconto"), dz("AGUARDANDO AUTORIZACAO"));
    // the authoriser: the session's user and the server's date, whatever the line typed
    ASSERT_EQ(responde("ADMINISTRADOR", true, "AGUARDANDO FATURAMENTO", "Autorizado por: FULANO em 01/01/2020"), QString());
    EXPECT_EQ(linhas("Select Situacao, AutorizadoPor from Desconto"), QStringList{dz("AGUARDANDO FATURAMENTO/ADMINISTRADOR")});
    EXPECT_EQ(v("Select AutorizadoEm from Desconto").left(16), dz("2026-12-21T10:15"));
    // A single row also shows that the lines of the two refused attempts were not saved. The typed
    // FULANO and 01/01/2020 became the session's user and date.
    EXPECT_EQ(linhas("Select Linha, Historico from DescontoHistorico"), QStringList{dz("001/Autorizado por: ADMINISTRADOR em 21/12/2026")});
    // answered once: neither refused afterwards nor sent back to the queue
    for (const char *outra : {"NAO AUTORIZADO", "AGUARDANDO AUTORIZACAO"}) {
        // The station has the authorisation right, so lack of it cannot be the reason for the
        // refusal.
        Estacao e = estacao("ADMINISTRADOR", true);
        auto ds = lista(e, "AGUARDANDO FATURAMENTO");
        ds->edit();
        ds->fieldByName(dz("Situacao"))->setValue(dz(outra));
        ds->post();
        // Any refusal will do here; its wording is not pinned down.
        EXPECT_NE(aplica(*ds), QString()) << outra;
    }
    EXPECT_EQ(v("Select Situacao from Desconto"), dz("AGUARDANDO FATURAMENTO"));
}

TEST_F(DescontosNoServidor, anAuthorisedValueAndTheSystemsLinesStayWhileRemarksAndTypedLinesChange)
{
    ASSERT_EQ(pedido("000000000101", 30.0), QString());
    // Written straight to the table, so the discount reaches this state without an authoriser's
    // session.
    conn->exec(dz("Update Desconto set Situacao='AGUARDANDO FATURAMENTO'"));
    conn->exec(dz("Insert into DescontoHistorico (Filial, Lancamento, Linha, Historico) values ('02', '000000000001', '001', "
                  "'Autorizado por: ADMINISTRADOR em 21/12/2026')"));
    Estacao e = estacao("JOAO", false);
    auto ds = lista(e, "AGUARDANDO FATURAMENTO");
    ds->edit();
    ds->fieldByName(dz("ValorDoDesconto"))->setValue(20.0);
    ds->post();
    EXPECT_EQ(aplica(*ds), dz("O valor de um desconto autorizado não pode ser alterado"));
    ds = lista(e, "AGUARDANDO FATURAMENTO");
    ClientDataSet *h = historico(*ds);
    // Only the history line is edited, with the discount itself untouched, so the rule has to hold
    // for a change in the nested lines alone.
    h->edit();
    h->fieldByName(dz("Historico"))->setValue(dz("MUDEI"));
    h->post();
    EXPECT_EQ(aplica(*ds), dz("Histórico lançado pelo sistema não pode ser alterado"));
    // the remarks change and a typed line is added as the next one; a used discount keeps its zero balance
    conn->exec(dz("Update Desconto set Situacao='DESCONTO EFETUADO', Saldo=0, Empresa='01', Fatura='00000009', SerieDaFatura='F01'"));
    // The discount has changed state, so it has to be listed under the new one.
    ds = lista(e, "DESCONTO EFETUADO");
    ds->edit();
    ds->fieldByName(dz("Observacao1"))->setValue(dz("NEGOCIADO NA VISITA"));
    // Fetched again because the earlier pointer belonged to the dataset that the new list
    // replaced.
    h = historico(*ds);
    h->append();
    h->fieldByName(dz("Linha"))->setValue(dz("999"));
    h->fieldByName(dz("Historico"))->setValue(dz("CLIENTE AVISADO"));
    h->post();
    ds->post();
    ASSERT_EQ(aplica(*ds), QString());
    // The balance stays at 0.00 beside a value of 30.00: saving a remark does not set it back to
    // the value, as happens on a new request.
    EXPECT_EQ(linhas("Select Observacao1, Saldo, ValorDoDesconto from Desconto"), QStringList{dz("NEGOCIADO NA VISITA/0.00/30.00")});
    // The typed 999 is stored as 002, the number after the existing 001.
    EXPECT_EQ(linhas("Select Linha, Historico from DescontoHistorico order by Linha"),
              (QStringList{dz("001/Autorizado por: ADMINISTRADOR em 21/12/2026"), dz("002/CLIENTE AVISADO")}));
    // nor is a used discount removed, nor the server's columns changed
    ds = lista(e, "DESCONTO EFETUADO");
    ds->remove();
    // The invoice in the message is built from the company, number and series set by the update
    // above.
    EXPECT_EQ(aplica(*ds), dz("Desconto já utilizado na Fatura nº 01-00000009-F01"));
    ds = lista(e, "DESCONTO EFETUADO");
    ds->edit();
    // Even a balance equal to the discount's value is refused when it comes from the workstation.
    ds->fieldByName(dz("Saldo"))->setValue(30.0);
    ds->post();
    EXPECT_EQ(aplica(*ds), dz("O campo Saldo é gravado somente pelo servidor"));
}

TEST_F(DescontosNoServidor, aNewTypeFollowsTheSystemsAndTheSystemsTypesStay)
{
    // No authorisation right is needed for the types: this user adds, changes and removes them
    // below.
    Estacao e = estacao("JOAO", false);
    // Opens a fresh list of types on the same station, so each step sees what the previous one
    // saved.
    const auto tipos = [&] {
        auto ds = std::make_unique<ClientDataSet>();
        ds->setRemoteServer(e.sessao.get());
        ds->setProviderName(QLatin1String(dsql::ProviderTipoDeDesconto));
        ds->setCommandText(QLatin1String(dsql::TiposDeDesconto));
        ds->open();
        return ds;
    };
    // Puts a type at 050, the highest number the test expects to be protected; numbering of new
    // types goes on from there.
    conn->exec(dz("Insert into DescontoTipo (Tipo, Descricao) values ('050', 'ULTIMO DO SISTEMA')"));
    for (const char *esperado : {"051", "052"}) {
        auto ds = tipos();
        ds->append();
        // The typed 000 is not kept: the two passes are expected to store 051 and then 052.
        ds->fieldByName(dz("Tipo"))->setValue(dz("000"));
        ds->fieldByName(dz("Descricao"))->setValue(dz("NOVO TIPO"));
        ds->post();
        ASSERT_EQ(aplica(*ds), QString());
        EXPECT_EQ(v("Select Max(Tipo) from DescontoTipo"), dz(esperado));
    }
    // Changes or removes one type and returns the refusal, so the same steps can be tried on both
    // sides of the limit, 050 and 051.
    const auto muda = [&](const char *tipo, bool apaga) {
        auto ds = tipos();
        EXPECT_TRUE(ds->locate(dz("Tipo"), dz(tipo)));
        if (apaga) {
            ds->remove();
        } else {
            ds->edit();
            ds->fieldByName(dz("Descricao"))->setValue(dz("MUDADO"));
            ds->post();
        }
        return aplica(*ds);
    };
    EXPECT_EQ(muda("050", false), dz("Registros de Sistema não podem serem alterados"));
    EXPECT_EQ(muda("050", true), dz("Registros de Sistema não podem serem alterados"));
    EXPECT_EQ(muda("051", false), QString());
    EXPECT_EQ(muda("051", true), QString());
    // 051 is gone and 052 keeps its number. Type 001 is not inserted by this test; it is already
    // in the table.
    EXPECT_EQ(linhas("Select Tipo, Descricao from DescontoTipo order by Tipo"),
              (QStringList{dz("001/DESCONTO COMERCIAL"), dz("050/ULTIMO DO SISTEMA"), dz("052/NOVO TIPO")}));
}

} // namespace
