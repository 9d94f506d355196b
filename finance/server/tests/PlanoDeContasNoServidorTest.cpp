// The trees and the registers that hang on them through their providers, on each engine: the
// server's Ids and keys (also for sessions storing at once), the rules every delta meets whatever
// the screen checked, and the copy of branch "01"'s automatic-posting rules in one transaction.
#include "appserver/db/Database.h"
#include "appserver/db/tests/DbFixture.h"
#include "finance/accounts/ConsultasDasContas.h"
#include "finance/server/ContasAPagar.h"
#include "finance/server/PlanoDeContas.h"
#include "platform/data/ClientDataSet.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <thread>

using namespace cv;
using cv::db::test::DbTest;
using data::ClientDataSet;
namespace fs = cv::finance::server;
namespace sql = cv::finance::contas;

namespace {

// The sources are UTF-8, so texts with accents are decoded as such before they are compared with
// the server's messages.
QString u8(const char *s) { return QString::fromUtf8(s); }

// Every test has two ways to the database. The sessions go through the providers and their rules,
// while conn, which comes from the base fixture, seeds rows and reads the tables directly, so a
// check does not depend on what a dataset shows.
class PlanoDeContasNoServidor : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the rest would go on without a database to use.
        if (IsSkipped())
            return;
        auto r = std::make_shared<db::ProviderRegistry>();
        fs::registraPlanoDeContas(*r);
        for (const db::TableRule &t : fs::regrasDoPlanoDeContas())
            r->addTableRule(t);
        // The registry is filled first and only then kept as a pointer to const: from here on the
        // sessions, also those in other threads, share it without changing it.
        registro = r;
        // Both %1 in the text take the same value: "01" gives Filial '01' with Sigla 'F01'.
        for (const char *f : {"01", "02", "03", "FR"})
            conn->exec(QStringLiteral("Insert into Filial (Empresa, Filial, Sigla) values ('01', '%1', 'F%1')").arg(QLatin1String(f)));
    }

    // One workstation: its own connection and provider session, logged in as MASTER.
    struct Sessao {
        // The provider session works on the connection held in c, so c has to be acquired before s
        // is built.
        Sessao(db::Database &d, std::shared_ptr<const db::ProviderRegistry> r) : c(d.acquire()), s(*c, std::move(r))
        {
            db::ProviderWriter w;
            w.login = QStringLiteral("MASTER");
            w.level = QStringLiteral("9");
            w.branch = QStringLiteral("01");
            // Every menu right is granted, so a refusal seen in these tests comes from a rule on
            // the data and not from the user's rights.
            w.menuRight = [](db::Connection &, const QStringList &) { return true; };
            s.setWriter(w);
        }
        std::unique_ptr<ClientDataSet> abre(const char *provider, const QString &texto, const data::Params &params = {})
        {
            // The dataset keeps the address of this session as its server, and its handler
            // captures this, so a dataset must not be used after its Sessao is gone.
            auto ds = std::make_unique<ClientDataSet>();
            // Refusals of single rows arrive here. Each text is kept for aplica, and Cancel is the
            // answer to every one of them.
            ds->onReconcileError = [this](data::ReconcileEvent &e) {
                recusas << e.error.message;
                return data::ReconcileAction::Cancel;
            };
            ds->setRemoteServer(&s);
            ds->setProviderName(QLatin1String(provider));
            ds->setCommandText(texto);
            // The parameters go in before open, because the query runs with them.
            for (const data::Param &p : params)
                ds->setParam(p.name, p.value);
            ds->open();
            // Fields such as Id and Sequencia are left blank for the server to fill. With the
            // required marks off, the client does not stop such a row at post and the server is
            // the one to judge it.
            for (int i = 0; i < ds->fieldCount(); ++i)
                ds->field(i)->setRequired(false);
            return ds;
        }
        // The refusal, empty when every row went through.
        QString aplica(ClientDataSet &ds)
        {
            // Texts of an earlier apply would otherwise be reported again by this one.
            recusas.clear();
            try {
                // A refusal comes back in one of two ways: as a RemoteError for the whole call, or
                // row by row through the handler set in abre. Both end up as the returned text.
                ds.applyUpdates(0);
            } catch (const data::RemoteError &e) {
                return e.message();
            }
            // An exact match with one message therefore also shows that no second row was refused
            // in the same call.
            return recusas.join(u'\n');
        }
        // The order of these members matters: they are destroyed from the last to the first, so
        // the provider session ends before its connection is given back.
        db::ConnectionHandle c;
        db::ProviderSession s;
        QStringList recusas;
    };
    Sessao sessao() { return Sessao(*db, registro); }

    // Writes the values as text into the current row. The caller puts the dataset in insert or
    // edit state before and posts after.
    static void poe(ClientDataSet &ds, std::initializer_list<std::pair<const char *, const char *>> valores)
    {
        for (const auto &[campo, v] : valores)
            ds.fieldByName(QLatin1String(campo))->setValue(QString::fromUtf8(v));
    }
    // Inserts a row of a tree; the refusal, and the Id the server gave.
    static std::pair<QString, QString> novaConta(Sessao &s, ClientDataSet &ds, const QString &parent, const char *conta,
                                                 const char *descricao, bool ultimo)
    {
        // A refused row stays pending in the dataset, so a caller that expects a refusal calls
        // cancelUpdates before the next step.
        ds.append();
        ds.fieldByName(QStringLiteral("Parent"))->setValue(parent);
        // An account of the last level carries "000000" in ContaReduzida and a group an empty
        // text. The seeds in this file follow the same convention.
        poe(ds, {{"Conta", conta}, {"Descricao", descricao}, {"ContaReduzida", ultimo ? "000000" : ""}});
        ds.post();
        const QString erro = s.aplica(ds);
        // The Id is read only after the apply, when the row carries the value given by the server.
        return {erro, ds.fieldByName(QStringLiteral("Id"))->asString().trimmed()};
    }
    // Trimmed, because a fixed-width column can come back padded with blanks.
    QString texto(const QString &s) { return conn->scalar(s).toString().trimmed(); }
    int conta(const QString &s) { return conn->scalar(s).toInt(); }

    // Set once in SetUp and handed to each session, which shares its ownership.
    std::shared_ptr<const db::ProviderRegistry> registro;
};

// The table name serves the direct statements, while the provider and its query serve the session,
// so one test body can run over both trees.
struct Arvore { const char *tabela, *provider, *sql; };
const Arvore Arvores[] = {
    {"PlanoDeContas", sql::ProviderPlanoDeContas, sql::PlanoSemRaiz},
    {"CentroDeCusto", sql::ProviderCentroDeCusto, sql::CentroSemRaiz},
};

// The steps build on one another: the parent and child stored first are the rows that the later
// refusals, the edit and the deletes work on.
TEST_F(PlanoDeContasNoServidor, AsDuasArvoresGuardamSuasRegrasNoServidor)
{
    for (const Arvore &a : Arvores) {
        SCOPED_TRACE(a.tabela);
        const QString t = QLatin1String(a.tabela);
        // a row stored outside the counter (a seed) keeps its Id: the counter passes over it
        conn->exec(QStringLiteral("Insert into %1 (Id, Parent, Conta, ContaReduzida, Descricao) values ('0001', '0000', '9', '', 'SEMEADA')").arg(t));
        Sessao s = sessao();
        // The parameter is the Id of the root, "0000", under which the first account is then
        // stored.
        auto ds = s.abre(a.provider, u8(a.sql), {data::Param{QStringLiteral("Id"), QStringLiteral("0000")}});
        // a parent and its child stored one after the other, the child under the Id the server gave
        const auto [erroPai, pai] = novaConta(s, *ds, QStringLiteral("0000"), "1", "DESPESAS", false);
        EXPECT_EQ(erroPai, QString());
        // The seeded row holds 0001, so the counter's first free value is 0002, and the child
        // stored next gets 0003.
        EXPECT_EQ(pai, QStringLiteral("0002"));
        const auto [erroFilho, filho] = novaConta(s, *ds, pai, "1.01", "GERAIS", true);
        EXPECT_EQ(erroFilho, QString());
        EXPECT_EQ(filho, QStringLiteral("0003"));
        // Read from the table, so it proves that the Id given to the parent is the one stored in
        // the child, not just the one shown in the dataset.
        EXPECT_EQ(texto(QStringLiteral("Select Parent from %1 where Conta='1.01'").arg(t)), pai);
        EXPECT_EQ(texto(QStringLiteral("Select ContaReduzida from %1 where Conta='1.01'").arg(t)), QStringLiteral("000000"));

        // whatever the screen checked: a repeated code, a missing parent, the root itself
        EXPECT_EQ(novaConta(s, *ds, pai, "1.01", "OUTRA", true).first, u8("Conta já Cadastrada"));
        // Without this the refused row would still be pending and would go to the server again
        // with the next apply.
        ds->cancelUpdates();
        EXPECT_EQ(novaConta(s, *ds, QStringLiteral("0777"), "7.01", "SEM PAI", true).first, u8("O Nível Anterior desta Conta não foi encontrado"));
        ds->cancelUpdates();
        // The one row counted is the 1.01 stored at the start: neither the repeated code nor the
        // account without a parent reached the table.
        EXPECT_EQ(conta(QStringLiteral("Select count(*) from %1 where Conta in ('1.01', '7.01')").arg(t)), 1);

        // a stored code does not move
        ASSERT_TRUE(ds->locate(QStringLiteral("Conta"), QStringLiteral("1.01")));
        ds->edit();
        poe(*ds, {{"Conta", "1.02"}});
        ds->post();
        // Only the fact of a refusal is checked here, not its wording.
        EXPECT_NE(s.aplica(*ds), QString());
        ds->cancelUpdates();
        // The same row now takes a new description, which shows that the code is what is frozen
        // and not the whole account.
        ASSERT_TRUE(ds->locate(QStringLiteral("Conta"), QStringLiteral("1.01")));
        ds->edit();
        poe(*ds, {{"Descricao", "GERAIS E ADMINISTRATIVAS"}});
        ds->post();
        EXPECT_EQ(s.aplica(*ds), QString());

        // a node with children is not deleted; a leaf that payables use is
        ASSERT_TRUE(ds->locate(QStringLiteral("Id"), pai));
        ds->remove();
        EXPECT_EQ(s.aplica(*ds), u8("Conta não pode ser deletada porque existe conta dependente dela"));
        // Takes back the pending delete of the parent, so that the later apply sends the leaf's
        // delete alone.
        ds->cancelUpdates();
        // Both passes of the loop insert into this one table, and the leaf is 0003 in both trees,
        // so Controle differs by tree to keep the two rows apart.
        conn->exec(QStringLiteral("Insert into ContaPagarContaContabil (FilialLancamento, Controle, Filial, Conta, Valor) values "
                                  "('01', '%2', '01', '%1', 10)").arg(filho, t == QLatin1String("PlanoDeContas") ? QStringLiteral("000000000001") : QStringLiteral("000000000002")));
        ASSERT_TRUE(ds->locate(QStringLiteral("Id"), filho));
        ds->remove();
        EXPECT_EQ(s.aplica(*ds), QString());
        // The payable inserted above still names this Id; the delete goes through all the same.
        EXPECT_EQ(conta(QStringLiteral("Select count(*) from %1 where Id='%2'").arg(t, filho)), 0);
    }
}

TEST_F(PlanoDeContasNoServidor, SoOProvedorDaArvoreAEscreve)
{
    Sessao s = sessao();
    // The general provider opens the table like any other query, so the refusal can only show when
    // the new row is applied.
    auto ds = s.abre(db::GenericProvider, QStringLiteral("Select * from PLANODECONTAS"));
    ds->append();
    poe(*ds, {{"Id", "0500"}, {"Parent", "0000"}, {"Conta", "5"}, {"Descricao", "PELO GERAL"}});
    ds->post();
    EXPECT_NE(s.aplica(*ds), QString());
    // Checks the table too, since a refusal reported after the row was stored would pass the line
    // before.
    EXPECT_EQ(conta(QStringLiteral("Select count(*) from PlanoDeContas where Id='0500'")), 0);
    // and the root stays
    auto arvore = s.abre(sql::ProviderPlanoDeContas, QStringLiteral("Select * from PLANODECONTAS Order By Conta"));
    // The query is written out here without leaving the root aside, because the row 0000 must be
    // in the dataset to be removed.
    ASSERT_TRUE(arvore->locate(QStringLiteral("Id"), QStringLiteral("0000")));
    arvore->remove();
    EXPECT_NE(s.aplica(*arvore), QString());
    EXPECT_EQ(conta(QStringLiteral("Select count(*) from PlanoDeContas where Id='0000'")), 1);
}

// Every thread works on its own connection and inserts under the root, so the ten inserts compete
// for the same counter.
TEST_F(PlanoDeContasNoServidor, DezSessoesAoMesmoTempoNuncaDividemUmId)
{
    // Guards the two lists, which all the threads append to.
    std::mutex m;
    QStringList ids, erros;
    std::vector<std::thread> sessoes;
    for (int i = 0; i < 10; ++i)
        sessoes.emplace_back([&, i] {
            // Made inside the thread, so that no connection or dataset is shared between two of
            // them.
            Sessao s = sessao();
            auto ds = s.abre(sql::ProviderPlanoDeContas, u8(sql::PlanoSemRaiz), {data::Param{QStringLiteral("Id"), QStringLiteral("0000")}});
            // The codes run from 1 to 10, all different, so the rule on repeated codes cannot
            // refuse any of them. The array has a name because novaConta receives a pointer into
            // it.
            const QByteArray codigo = QByteArray::number(i + 1);
            const auto [erro, id] = novaConta(s, *ds, QStringLiteral("0000"), codigo.constData(), "AO MESMO TEMPO", false);
            // The lock is taken after the insert has finished. Taken earlier, it would put the
            // sessions in a queue and nothing would run at the same time.
            std::lock_guard<std::mutex> g(m);
            ids << id;
            if (!erro.isEmpty())
                erros << erro;
        });
    // The threads hold references to the locals above, so all of them must end before the lists
    // are read or the test returns.
    for (std::thread &t : sessoes)
        t.join();
    EXPECT_EQ(erros, QStringList());
    // A set drops repeated values: two sessions with the same Id would leave 9 or fewer. The
    // message lists the Ids to show which one was shared.
    EXPECT_EQ(std::set<QString>(ids.begin(), ids.end()).size(), 10u) << ids.join(u',').toStdString();
    EXPECT_FALSE(ids.contains(QStringLiteral("0000")));
    // The same count taken from the table, where the description singles out the rows of this
    // test.
    EXPECT_EQ(conta(QStringLiteral("Select count(distinct Id) from PlanoDeContas where Descricao='AO MESMO TEMPO'")), 10);
}

TEST_F(PlanoDeContasNoServidor, ContasECentrosDoFornecedor)
{
    conn->exec(QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, Fantasia) values ('11.222.333/0001-81', 'FORNECEDOR LTDA', 'FORNECEDOR')"));
    // 0001 is a group, and 0002 and 0003 are accounts of the last level: the cases accepted and
    // refused below rest on this.
    conn->exec(QStringLiteral("Insert into PlanoDeContas (Id, Parent, Conta, ContaReduzida, Descricao, Tipo) values "
                              "('0001', '0000', '1', '', 'GRUPO', 'SAIDAS'), ('0002', '0001', '1.01', '000000', 'FOLHA', 'SAIDAS'), "
                              "('0003', '0001', '1.02', '000000', 'LUZ', 'SAIDAS')"));
    conn->exec(QStringLiteral("Insert into CentroDeCusto (Id, Parent, Conta, ContaReduzida, Descricao) values "
                              "('0001', '0000', '1', '', 'GRUPO'), ('0002', '0001', '1.01', '000000', 'MATRIZ')"));
    // Both link tables follow the same steps and differ in the names given here.
    struct Lista { const char *provider, *sql, *campo, *tabela; };
    const Lista listas[] = {{sql::ProviderCliPanoConta, sql::ContasDoFornecedor, "IdPlanoDeContas", "ClientePlanoDeContas"},
                            {sql::ProviderCliCentroCusto, sql::CentrosDoFornecedor, "IdCentroDeCusto", "ClienteCentroDeCusto"}};
    for (const Lista &l : listas) {
        SCOPED_TRACE(l.tabela);
        Sessao s = sessao();
        auto ds = s.abre(l.provider, u8(l.sql), {data::Param{QStringLiteral("Cnpj"), QStringLiteral("11.222.333/0001-81")}});
        // Descricao gets a text that matches no seeded account, and the row has to be accepted
        // with it all the same.
        const auto adiciona = [&](const char *id) {
            ds->append();
            poe(*ds, {{"Cnpj", "11.222.333/0001-81"}, {l.campo, id}, {"Descricao", "SO PARA MOSTRAR"}});
            ds->post();
            const QString erro = s.aplica(*ds);
            // A refused link is dropped at once, so the next call sends only its own row.
            if (!erro.isEmpty())
                ds->cancelUpdates();
            return erro;
        };
        EXPECT_EQ(adiciona("0002"), QString());
        // The test never fills Sequencia: the value comes back from the server with the row.
        EXPECT_EQ(ds->fieldByName(QStringLiteral("Sequencia"))->asString(), QStringLiteral("001"));
        EXPECT_NE(adiciona("0002"), QString());   // the same one twice
        EXPECT_NE(adiciona("0001"), QString());   // a group
        // Only the chart of accounts was seeded with 0003. The comparison goes through std::string
        // because two char pointers would be compared by address.
        if (l.campo == std::string("IdPlanoDeContas")) {
            EXPECT_EQ(adiciona("0003"), QString());
            // The two refused tries in between used up no number: 001 is followed by 002.
            EXPECT_EQ(ds->fieldByName(QStringLiteral("Sequencia"))->asString(), QStringLiteral("002"));
        }
        // One row, not two: the second try with 0002 left nothing behind.
        EXPECT_EQ(conta(QStringLiteral("Select count(*) from %1 where Cnpj='11.222.333/0001-81' and %2='0002'")
                            .arg(QLatin1String(l.tabela), QLatin1String(l.campo))),
                  1);
        // removing needs no question and reaches the table
        ASSERT_TRUE(ds->locate(QLatin1String(l.campo), QStringLiteral("0002")));
        ds->remove();
        EXPECT_EQ(s.aplica(*ds), QString());
        EXPECT_EQ(conta(QStringLiteral("Select count(*) from %1 where %2='0002'").arg(QLatin1String(l.tabela), QLatin1String(l.campo))), 0);
    }
}

TEST_F(PlanoDeContasNoServidor, TiposDeContaEUnidades)
{
    Sessao s = sessao();
    auto tipos = s.abre(sql::ProviderTipoDeConta, u8(sql::TiposDeConta));
    tipos->append();
    // Only the name is given. The NAO expected below in AutoNumeracaoDoc is therefore filled in on
    // the way to the table, not sent by the screen.
    poe(*tipos, {{"TipoDeConta", "ALUGUEL"}});
    tipos->post();
    EXPECT_EQ(s.aplica(*tipos), QString());
    EXPECT_EQ(texto(QStringLiteral("Select AutoNumeracaoDoc from ContaPagarTipoDeConta where TipoDeConta='ALUGUEL'")), QStringLiteral("NAO"));
    // a type still used by payables stays; an unused one goes
    conn->exec(QStringLiteral("Insert into ContaPagar (FilialLancamento, Controle, TipoDeConta) values ('01', '000000000009', 'RPA')"));
    // RPA is not inserted by this test, so the ASSERT also confirms that the database starts with
    // it.
    ASSERT_TRUE(tipos->locate(QStringLiteral("TipoDeConta"), QStringLiteral("RPA")));
    tipos->remove();
    EXPECT_EQ(s.aplica(*tipos), u8("Tipo de Conta em uso em contas a pagar: não pode ser excluído"));
    // Restores RPA in the dataset, so the next apply carries only the delete of ALUGUEL.
    tipos->cancelUpdates();
    ASSERT_TRUE(tipos->locate(QStringLiteral("TipoDeConta"), QStringLiteral("ALUGUEL")));
    tipos->remove();
    EXPECT_EQ(s.aplica(*tipos), QString());
    // The row left is RPA, still used by the payable; ALUGUEL is gone.
    EXPECT_EQ(conta(QStringLiteral("Select count(*) from ContaPagarTipoDeConta where TipoDeConta in ('RPA', 'ALUGUEL')")), 1);

    // two sessions create a unit at the same moment, with the key a tick counter would give both
    std::mutex m;
    QStringList chaves, erros;
    std::vector<std::thread> sessoes;
    for (int i = 0; i < 2; ++i)
        sessoes.emplace_back([&] {
            // Both sessions send the key 12345678. At most one can keep it, and the other must be
            // stored under a key chosen by the server.
            Sessao u = sessao();
            auto ds = u.abre(sql::ProviderCCUnidade, u8(sql::Unidades));
            ds->append();
            poe(*ds, {{"CentroDeCustoUnidade", "12345678"}, {"Conteudo", "UNIDADE"}});
            ds->post();
            const QString erro = u.aplica(*ds);
            std::lock_guard<std::mutex> g(m);
            // Read after the apply, since the stored key may differ from the one sent.
            chaves << ds->fieldByName(QStringLiteral("CentroDeCustoUnidade"))->asString();
            if (!erro.isEmpty())
                erros << erro;
        });
    for (std::thread &t : sessoes)
        t.join();
    EXPECT_EQ(erros, QStringList());
    // An ASSERT, because the next line reads both elements.
    ASSERT_EQ(chaves.size(), 2);
    EXPECT_NE(chaves[0], chaves[1]);
    // A key given in place of the repeated one keeps the width of 8 characters.
    for (const QString &k : chaves)
        EXPECT_EQ(k.size(), 8) << k.toStdString();
    EXPECT_EQ(conta(QStringLiteral("Select count(*) from CentroDeCustoUnidade where Conteudo='UNIDADE'")), 2);
}

// Branch 01 holds three kinds; the target branch 02 already holds one of them.
class ReplicaDeLancamentos : public PlanoDeContasNoServidor {
protected:
    void SetUp() override
    {
        PlanoDeContasNoServidor::SetUp();
        // Checked again here, because the return in the parent's SetUp leaves only that function.
        if (IsSkipped())
            return;
        conn->exec(QStringLiteral("Insert into PlanoDeContas (Id, Parent, Conta, ContaReduzida, Descricao, Tipo) values "
                                  "('0001', '0000', '1', '', 'GRUPO', 'SAIDAS'), ('0002', '0001', '1.01', '000000', 'FOLHA', 'SAIDAS'), "
                                  "('0003', '0001', '1.02', '000000', 'LUZ', 'SAIDAS')"));
        conn->exec(QStringLiteral("Insert into CentroDeCusto (Id, Parent, Conta, ContaReduzida, Descricao) values "
                                  "('0001', '0000', '1', '', 'GRUPO'), ('0002', '0001', '1.01', '000000', 'MATRIZ')"));
        // The account and the last text are stored with a trailing blank, and doDestino trims what
        // it reads, so the expected texts below have none.
        for (const char *tipo : {"AVARIA", "RECEBIMENTO DE FATURA MANUAL", "RPA"})
            conn->exec(QStringLiteral("Insert into LancamentoAutomaticoContaECusto (Filial, TipoDeLancamento, IdPlanoDeConta, IdCentroDeCusto, "
                                      "NumeroDeParcelas, PrazoPrimeiraParcela, MaisDias, ContarPrimeiraParcelaAPartirDe) values "
                                      "('01', '%1', '0002 ', '0002', 2, 30, 15, 'PRIMEIRA PARCELA ')").arg(QLatin1String(tipo)));
        // The account 0003, the centre and the 9 instalments all differ from what a copy from 01
        // gives, so the tests can tell whether this row was kept or replaced.
        conn->exec(QStringLiteral("Insert into LancamentoAutomaticoContaECusto (Filial, TipoDeLancamento, IdPlanoDeConta, IdCentroDeCusto, "
                                  "NumeroDeParcelas) values ('02', 'RPA', '0003', '0002', 9)"));
    }
    // Gives the rules of branch 02 as one text: fields joined by '/', rows by '|', ordered by kind
    // so that it can be compared. A null centre shows as '-' and another null as nothing, so the
    // seeded row reads "RPA/0003/0002/9/".
    QString doDestino()
    {
        QStringList l;
        for (const data::Row &r : conn->query(QStringLiteral("Select TipoDeLancamento, IdPlanoDeConta, Coalesce(IdCentroDeCusto, '-'), NumeroDeParcelas, "
                                                             "ContarPrimeiraParcelaAPartirDe from LancamentoAutomaticoContaECusto where "
                                                             "Filial='02' order by TipoDeLancamento"))
                                      .rows) {
            QStringList c;
            for (const QVariant &v : r)
                c << v.toString().trimmed();
            l << c.join(u'/');
        }
        return l.join(u'|');
    }
    // Returns the number of rules copied. If the copy or apos throws, the commit is never reached
    // and the end of tx must undo what was done.
    int replica(bool substituir, const std::function<void(int)> &apos = {})
    {
        db::Transaction tx(*conn);
        const int n = fs::replicaLancamentos(*conn, QStringLiteral("02"), substituir, apos);
        tx.commit();
        return n;
    }
};

TEST_F(ReplicaDeLancamentos, SemAOpcaoSoAcrescentaOsTiposQueFaltam)
{
    // Of the three kinds of 01, RPA already exists in 02, so two are copied and the RPA row keeps
    // its own values. The copied rows come without a cost centre.
    EXPECT_EQ(replica(false), 2);
    EXPECT_EQ(doDestino(), QStringLiteral("AVARIA/0002/-/2/PRIMEIRA PARCELA|RECEBIMENTO DE FATURA MANUAL/0002/-/2/PRIMEIRA PARCELA|"
                                          "RPA/0003/0002/9/"));
}

TEST_F(ReplicaDeLancamentos, ComAOpcaoODestinoFicaComOsTiposDa01SemCentroDeCusto)
{
    // All three are copied, and the RPA row of 02 now holds the values of 01 instead of 0003 and
    // 9.
    EXPECT_EQ(replica(true), 3);
    EXPECT_EQ(doDestino(), QStringLiteral("AVARIA/0002/-/2/PRIMEIRA PARCELA|RECEBIMENTO DE FATURA MANUAL/0002/-/2/PRIMEIRA PARCELA|"
                                          "RPA/0002/-/2/PRIMEIRA PARCELA"));
    // The centre is left out of the copies only: the three rules of 01 still have theirs.
    EXPECT_EQ(conta(QStringLiteral("Select count(*) from LancamentoAutomaticoContaECusto where Filial='01' and IdCentroDeCusto='0002'")), 3);
}

TEST_F(ReplicaDeLancamentos, UmaFalhaNoMeioDeixaODestinoComoEstava)
{
    const QString antes = doDestino();
    // Without the option just two kinds are inserted, so failing after the second reaches the
    // fault in both modes. With the option, the RPA row being replaced must come back as well.
    for (bool substituir : {true, false}) {
        EXPECT_THROW(replica(substituir, [](int n) {
                         if (n == 2)
                             throw std::runtime_error("second insert fails");
                     }),
                     std::runtime_error);
        EXPECT_EQ(doDestino(), antes) << substituir;
    }
}

TEST_F(ReplicaDeLancamentos, A01EAFRNuncaSaoDestino)
{
    // Besides 01 and FR, the list tries the lower-case spelling, no branch at all, and 99, which
    // SetUp does not register.
    for (const char *f : {"01", "FR", "fr", "", "99"}) {
        // Never committed, so each turn of the loop ends with its own transaction undone.
        db::Transaction tx(*conn);
        EXPECT_THROW(fs::replicaLancamentos(*conn, QLatin1String(f), true), fs::ErroDoFinanceiro) << f;
    }
    EXPECT_EQ(conta(QStringLiteral("Select count(*) from LancamentoAutomaticoContaECusto where Filial='01'")), 3);
}

TEST_F(ReplicaDeLancamentos, ATelaSoAlteraContaECentroDeUltimoNivel)
{
    Sessao s = sessao();
    auto ds = s.abre(sql::ProviderLanctoAntomatico, u8(sql::Lancamentos));
    // A rule is found by branch and kind together, since RPA exists in both 01 and 02.
    ASSERT_TRUE(ds->locate(QStringLiteral("Filial;TipoDeLancamento"), QVariantList{QStringLiteral("02"), QStringLiteral("RPA")}));
    ds->edit();
    // 0001 is a group, so the server has to refuse it although the account exists.
    poe(*ds, {{"IdPlanoDeConta", "0001"}});
    ds->post();
    EXPECT_NE(s.aplica(*ds), QString());
    ds->cancelUpdates();
    ASSERT_TRUE(ds->locate(QStringLiteral("Filial;TipoDeLancamento"), QVariantList{QStringLiteral("02"), QStringLiteral("RPA")}));
    ds->edit();
    // DescricaoPC goes along with the account, and the update must be accepted with it in the row.
    poe(*ds, {{"IdPlanoDeConta", "0002"}, {"DescricaoPC", "FOLHA"}});
    ds->fieldByName(QStringLiteral("NumeroDeParcelas"))->setValue(4);
    ds->post();
    EXPECT_EQ(s.aplica(*ds), QString());
    // The operator || joins the account and the number into one text, so a single read checks both
    // columns.
    EXPECT_EQ(texto(QStringLiteral("Select IdPlanoDeConta || '/' || NumeroDeParcelas from LancamentoAutomaticoContaECusto where Filial='02'")),
              QStringLiteral("0002/4"));
    // no insert and no delete through the screen
    ds->append();
    // Branch 03 is registered and has no rule yet, so neither an unknown branch nor a repeated
    // kind explains the refusal.
    poe(*ds, {{"Filial", "03"}, {"TipoDeLancamento", "RPA"}});
    ds->post();
    EXPECT_NE(s.aplica(*ds), QString());
    ds->cancelUpdates();
    ds->first();
    ds->remove();
    EXPECT_NE(s.aplica(*ds), QString());
    // The three rules of 01 and the one of 02 are all still there.
    EXPECT_EQ(conta(QStringLiteral("Select count(*) from LancamentoAutomaticoContaECusto")), 4);
}

} // namespace
