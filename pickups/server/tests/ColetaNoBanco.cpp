// The pickup order's store on each back end (SQLite here, PostgreSQL with the test command's
// cluster): server numbers under concurrent sessions, line numbers per order, the bill's lock,
// the invoice entry's write-off, and the subsystem's SQL texts.
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "pickups/Coleta.h"
#include "pickups/Consultas.h"
#include "pickups/server/ServidorColeta.h"
#include "pickups/server/CadastroDeColeta.h"
#include "pickups/ColetaCadastroRegras.h"
#include "platform/data/ClientDataSet.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <thread>

using namespace cv;
using cv::db::test::DbTest;
using data::ClientDataSet;

namespace {

// The writer holds the screens the providers ask for; the menu right itself is tried over the wire.
bool podeUsarAsTelas(db::Connection &, const QStringList &) { return true; }

class ColetaNoBanco : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        registry->add(pickups::server::providerDeColeta());
        registry->addTableRule(pickups::server::regraDaColetaUsadaPorCte());
        registry->addTableRule(pickups::server::regraDaColetaSoPeloProvider());
        registry->addTableRule(pickups::server::regraDaObservacaoProtegida());
    }
    QVariant scalar(const QString &sql) { return conn->scalar(sql); }
    QString texto(const QString &sql) { return scalar(sql).toString().trimmed(); }

    std::unique_ptr<db::ProviderSession> sessao(db::Connection &c, const char *login = "ANA")
    {
        auto s = std::make_unique<db::ProviderSession>(c, registry);
        s->setWriter({QLatin1String(login), QStringLiteral("1"), QStringLiteral("01"), podeUsarAsTelas});
        return s;
    }

    // The register's dataset: keys left to the server.
    static void abre(ClientDataSet &ds, db::ProviderSession &s, const QString &controle = QStringLiteral("-"))
    {
            ds.setRemoteServer(&s);
        if (!ds.onReconcileError)
            ds.onReconcileError = [](data::ReconcileEvent &e) {
                ADD_FAILURE() << e.error.code.toStdString() << ": " << e.error.message.toStdString();
                return data::ReconcileAction::Cancel;
            };
        ds.setProviderName(pickups::server::ProviderColeta);
        ds.setCommandText("Select * From Coleta where FilialLancamento=:FilialLancamento and Controle=:Controle");
        ds.setParam("FilialLancamento", "01");
        ds.setParam("Controle", controle);
        ds.open();
        for (const char *k : {"FilialLancamento", "Controle", "Coleta"})
            ds.fieldByName(k)->setRequired(false);
        for (const char *d : {"SQLDataSet_Observacao", "SQLDataSet_Historico", "SQLDataSet_ColetaCubagem"}) {
            ClientDataSet *n = ds.fieldByName(d)->nestedDataSet();
            n->open();
            for (const char *k : {"FilialLancamento", "Controle", "Ordem", "Linha", "Sequencia"})
                if (n->findField(k)) n->fieldByName(k)->setRequired(false);
        }
    }

    static void novaOrdem(ClientDataSet &ds, const char *filialEnviada = "", const char *usuarioEnviado = "")
    {
        ds.append();
        ds.fieldByName("FilialLancamento")->setValue(filialEnviada);
        ds.fieldByName("Usuario")->setValue(usuarioEnviado);
        ds.fieldByName("Empresa")->setValue("01");
        ds.fieldByName("FilialOrigem")->setValue("01");
        ds.fieldByName("Pedido")->setValue(QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
        ds.fieldByName("DataParaColeta")->setValue(QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
        ds.fieldByName("CadastroDestinatario")->setValue(QString::fromUtf8("NÃO INFORMADO"));
        ds.fieldByName("CnpjRemetente")->setValue("61.234.567/0001-17");
        ds.fieldByName("SituacaoImpressao")->setValue("AGUARDANDO IMPRESSAO");
        ds.post();
    }

    // An order stored directly, for the routines' tests.
    void ordem(const char *controle, const char *situacao = "AGUARDANDO COLETAR", const char *filialCte = nullptr)
    {
        conn->exec(QStringLiteral("INSERT INTO Coleta (FilialLancamento, Controle, Empresa, FilialOrigem, Coleta, Pedido, DataParaColeta, "
                                  "CadastroDestinatario, CnpjRemetente, SituacaoDaColeta, SituacaoImpressao, FilialCte, ControleCte) "
                                  "VALUES ('01', :C, '01', '01', :C8, :D, :D, 'NÃO INFORMADO', '61.234.567/0001-17', :S, "
                                  "'IMPRESSAO EFETUADA', :F, :FC)"),
                   {db::test::P("C", QLatin1String(controle)), db::test::P("C8", QString::fromLatin1(controle).right(8)),
                    db::test::P("D", QDateTime(QDate(2026, 12, 1), QTime(0, 0))), db::test::P("S", QLatin1String(situacao)),
                    db::test::P("F", filialCte ? QVariant(QLatin1String(filialCte)) : QVariant()),
                    db::test::P("FC", filialCte ? QVariant(QStringLiteral("000000000077")) : QVariant())});
    }

    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
};

TEST_F(ColetaNoBanco, twoSessionsNumberTheirOrdersWithoutRepeatsOrGaps)
{
    constexpr int porSessao = 200;
    std::atomic<int> erros{0};
    QStringList devolvidos[2];
    auto trabalho = [&](int k) {
        auto c = db->acquire();
        auto s = sessao(*c, k == 0 ? "ANA" : "BETO");
        ClientDataSet ds;
        abre(ds, *s);
        for (int i = 0; i < porSessao; ++i) {
            novaOrdem(ds, "99", "INTRUSO");
            if (k == 1) {   // a workstation that still sends numbers of its own
                ds.edit();
                ds.fieldByName("Controle")->setValue("000000000999");
                ds.fieldByName("Coleta")->setValue("00000999");
                ds.post();
            }
            erros += ds.applyUpdates(0);
            devolvidos[k].append(ds.fieldByName("Controle")->asString() + u'/' + ds.fieldByName("Coleta")->asString());
        }
    };
    std::thread a(trabalho, 0), b(trabalho, 1);
    a.join();
    b.join();
    ASSERT_EQ(erros.load(), 0);

    const data::DataPacket pk = conn->query(QStringLiteral("SELECT FilialLancamento, Controle, Coleta, Usuario, SituacaoDaColeta FROM Coleta"));
    ASSERT_EQ(pk.rows.size(), 2 * porSessao);
    QSet<qint64> controles, numeros;
    for (const data::Row &r : pk.rows) {
        EXPECT_EQ(r.value(0).toString(), "01");   // the session's branch, not the one sent
        EXPECT_EQ(r.value(1).toString().size(), 12);
        EXPECT_EQ(r.value(2).toString().size(), 8);
        controles.insert(r.value(1).toString().toLongLong());
        numeros.insert(r.value(2).toString().toLongLong());
        EXPECT_NE(r.value(3).toString().trimmed(), "INTRUSO");
        EXPECT_EQ(r.value(4).toString(), "AGUARDANDO COLETAR");
    }
    EXPECT_EQ(controles.size(), 2 * porSessao);
    EXPECT_EQ(numeros.size(), 2 * porSessao);
    EXPECT_EQ(*std::min_element(controles.begin(), controles.end()), 1);
    EXPECT_EQ(*std::max_element(controles.begin(), controles.end()), 2 * porSessao);   // no gap
    EXPECT_EQ(*std::max_element(numeros.begin(), numeros.end()), 2 * porSessao);
    // each workstation got back the numbers its own rows were stored under
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(QSet<QString>(devolvidos[k].begin(), devolvidos[k].end()).size(), porSessao);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Coleta WHERE Usuario='ANA'").toInt(), porSessao);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Coleta WHERE Usuario='BETO'").toInt(), porSessao);
}

TEST_F(ColetaNoBanco, detailLinesFollowTheGreatestStoredNumberOfTheirOrder)
{
    auto s = sessao(*conn);
    QString controle;
    {
        ClientDataSet ds;
        abre(ds, *s);
        novaOrdem(ds);
        ClientDataSet *cub = ds.fieldByName("SQLDataSet_ColetaCubagem")->nestedDataSet();
        ClientDataSet *obs = ds.fieldByName("SQLDataSet_Observacao")->nestedDataSet();
        for (double altura : {0.4, 0.6}) {
            cub->append();
            cub->fieldByName("NotaFiscal")->setValue("????????");
            cub->fieldByName("Altura")->setValue(altura);
            cub->post();
        }
        obs->append();
        obs->fieldByName("Observacao")->setValue("PORTARIA 2");
        obs->post();
        ASSERT_EQ(ds.applyUpdates(0), 0);
        controle = ds.fieldByName("Controle")->asString();
        ASSERT_EQ(controle.size(), 12);
    }
    // a stored gap: the next line follows the greatest, not the count
    conn->exec(QStringLiteral("INSERT INTO ColetaObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES ('01', :C, '007', 'X')"),
               {db::test::P("C", controle)});
    {
        ClientDataSet ds;
        abre(ds, *s, controle);
        ASSERT_EQ(ds.recordCount(), 1);
        ClientDataSet *obs = ds.fieldByName("SQLDataSet_Observacao")->nestedDataSet();
        ClientDataSet *hist = ds.fieldByName("SQLDataSet_Historico")->nestedDataSet();
        ClientDataSet *cub = ds.fieldByName("SQLDataSet_ColetaCubagem")->nestedDataSet();
        EXPECT_EQ(cub->recordCount(), 2);
        obs->append();
        obs->fieldByName("Observacao")->setValue("SEGUNDA");
        obs->post();
        hist->append();
        hist->fieldByName("Historico")->setValue("COLETA IMPRESSA");
        hist->post();
        cub->append();
        cub->fieldByName("NotaFiscal")->setValue("????????");
        cub->post();
        ASSERT_EQ(ds.applyUpdates(0), 0);
    }
    const data::Params k{db::test::P("C", controle)};
    auto linhas = [&](const char *tabela, const char *coluna) {
        QStringList r;
        for (const data::Row &row : conn->query(QStringLiteral("SELECT %1 FROM %2 WHERE Controle=:C ORDER BY %1").arg(
                                                    QLatin1String(coluna), QLatin1String(tabela)), k).rows)
            r.append(row.value(0).toString());
        return r.join(u',');
    };
    EXPECT_EQ(linhas("ColetaCubagem", "Ordem"), "001,002,003");
    EXPECT_EQ(linhas("ColetaObservacao", "Linha"), "001,007,008");
    EXPECT_EQ(linhas("ColetaHistorico", "Sequencia"), "001");
}

TEST_F(ColetaNoBanco, concurrentHistoryAppendsToOneOrderQueue)
{
    ordem("000000000001");
    constexpr int porSessao = 40;
    std::atomic<int> falhas{0};
    auto trabalho = [&](const char *login) {
        auto c = db->acquire();
        for (int i = 0; i < porSessao; ++i) {
            try {
                db::Transaction tx(*c);
                pickups::server::criaHistorico(*c, "01", "000000000001", QLatin1String(login), "LINHA");
                tx.commit();
            } catch (...) {
                ++falhas;
            }
        }
    };
    std::thread a(trabalho, "ANA"), b(trabalho, "BETO");
    a.join();
    b.join();
    EXPECT_EQ(falhas.load(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT Sequencia) FROM ColetaHistorico").toInt(), 2 * porSessao);
    EXPECT_EQ(texto("SELECT MAX(Sequencia) FROM ColetaHistorico"), QStringLiteral("%1").arg(2 * porSessao, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(texto("SELECT MIN(Sequencia) FROM ColetaHistorico"), "001");
}

TEST_F(ColetaNoBanco, anOrderABillUsesRefusesChangesUntilTheBillFreesIt)
{
    ordem("000000000005", "COLETA EFETUADA", "01");
    auto s = sessao(*conn);
    const QString mensagem = QString::fromUtf8(pickups::MensagemUsadaPorCte);
    auto recusada = [&](ClientDataSet &ds) {
        try {
            ds.applyUpdates(0);
        } catch (const data::RemoteError &e) {
            return QString::fromStdString(e.what()).contains(mensagem) ? mensagem : QString::fromStdString(e.what());
        }
        return QStringLiteral("aceita");
    };
    struct Caso { const char *provider, *sql; };
    // the pickup provider, and the generic one a client statement could aim at the table
    for (const Caso &c : {Caso{pickups::server::ProviderColeta, "Select * From Coleta where Controle=:Controle"},
                          Caso{db::GenericProvider, "Select FilialLancamento, Controle, Pessoa, FilialCte From Coleta where Controle=:Controle"}}) {
        ClientDataSet ds;
        ds.setRemoteServer(s.get());
        ds.setProviderName(QLatin1String(c.provider));
        ds.setCommandText(QLatin1String(c.sql));
        ds.setParam("Controle", "000000000005");
        ds.open();
        ASSERT_EQ(ds.recordCount(), 1);
        // even a client that says the order is free
        ds.edit();
        ds.fieldByName("Pessoa")->setValue("OUTRA");
        ds.fieldByName("FilialCte")->setValue(QVariant());
        ds.post();
        EXPECT_EQ(recusada(ds), mensagem) << c.provider;
    }
    {
        // a change that leaves the bill's column out cannot say the order is free
        ClientDataSet ds;
        ds.setRemoteServer(s.get());
        ds.setProviderName(QLatin1String(db::GenericProvider));
        ds.setCommandText("Select FilialLancamento, Controle, Pessoa From Coleta where Controle=:Controle");
        ds.setParam("Controle", "000000000005");
        ds.open();
        ds.edit();
        ds.fieldByName("Pessoa")->setValue("OUTRA");
        ds.post();
        EXPECT_NE(recusada(ds), "aceita");
    }
    EXPECT_EQ(texto("SELECT FilialCte FROM Coleta"), "01");
    EXPECT_EQ(texto("SELECT Pessoa FROM Coleta"), "");

    // a new observation line is a change to the order too
    ClientDataSet ds;
    QString recusa;
    ds.onReconcileError = [&](data::ReconcileEvent &e) { recusa = e.error.message; return data::ReconcileAction::Cancel; };
    abre(ds, *s, "000000000005");
    ClientDataSet *obs = ds.fieldByName("SQLDataSet_Observacao")->nestedDataSet();
    obs->append();
    obs->fieldByName("Observacao")->setValue("NAO");
    obs->post();
    EXPECT_EQ(ds.applyUpdates(0), 1);
    EXPECT_EQ(recusa, mensagem);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ColetaObservacao").toInt(), 0);

    {
        db::Transaction tx(*conn);
        EXPECT_EQ(pickups::server::liberaColetasDoCte(*conn, "01", "000000000077"), 1);
        tx.commit();
    }
    ClientDataSet de_novo;
    abre(de_novo, *s, "000000000005");
    de_novo.edit();
    de_novo.fieldByName("Pessoa")->setValue("OUTRA");
    de_novo.post();
    EXPECT_EQ(de_novo.applyUpdates(0), 0);
    EXPECT_EQ(texto("SELECT Pessoa FROM Coleta"), "OUTRA");
}

TEST_F(ColetaNoBanco, writeOffForABillLandsWholeOrNotAtAll)
{
    ordem("000000000001");
    ordem("000000000002");
    {
        db::Transaction tx(*conn);
        pickups::server::baixaColetaPeloCte(*conn, "01", "000000000001", QDate(2026, 12, 17), " JOAO ");
        pickups::server::vinculaColetaAoCte(*conn, "01", "000000000001", "01", "000000000077");
        tx.commit();
    }
    EXPECT_EQ(texto("SELECT SituacaoDaColeta FROM Coleta WHERE Controle='000000000001'"), "COLETA EFETUADA");
    EXPECT_EQ(scalar("SELECT DataDaColeta FROM Coleta WHERE Controle='000000000001'").toDateTime().date(), QDate(2026, 12, 17));
    EXPECT_EQ(texto("SELECT ControleCte FROM Coleta WHERE Controle='000000000001'"), "000000000077");
    const data::DataPacket h = conn->query(QStringLiteral("SELECT Sequencia, Usuario, Historico FROM ColetaHistorico"));
    ASSERT_EQ(h.rows.size(), 1);
    EXPECT_EQ(h.rows[0].value(0).toString(), "001");
    EXPECT_EQ(h.rows[0].value(1).toString().trimmed(), "SISTEMA");
    EXPECT_EQ(h.rows[0].value(2).toString(), pickups::historico::baixaAutomatica("JOAO"));

    // a history that cannot be numbered fails after the state change: the state goes back too
    conn->exec(QStringLiteral("INSERT INTO ColetaHistorico (FilialLancamento, Controle, Sequencia, Usuario, Historico) "
                              "VALUES ('01', '000000000002', 'ABC', 'X', 'X')"));
    {
        db::Transaction tx(*conn);
        EXPECT_THROW(pickups::server::baixaColetaPeloCte(*conn, "01", "000000000002", QDate(2026, 12, 17), "JOAO"), db::DbError);
    }
    EXPECT_EQ(texto("SELECT SituacaoDaColeta FROM Coleta WHERE Controle='000000000002'"), "AGUARDANDO COLETAR");
    EXPECT_TRUE(scalar("SELECT DataDaColeta FROM Coleta WHERE Controle='000000000002'").isNull());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ColetaHistorico WHERE Controle='000000000002'").toInt(), 1);

    db::Transaction tx(*conn);
    EXPECT_THROW(pickups::server::baixaColetaPeloCte(*conn, "01", "000000000099", QDate(2026, 12, 17), "JOAO"), db::DbError);
}

TEST_F(ColetaNoBanco, pendingPrintedOrdersOfTheSender)
{
    ordem("000000000001");
    ordem("000000000002", "CANCELADA");
    ordem("000000000003");
    const data::DataPacket pk = pickups::server::coletasPendentesImpressas(*conn, " 61.234.567/0001-17 ");
    ASSERT_EQ(pk.rows.size(), 2);
    EXPECT_EQ(pk.rows[0].value(1).toString(), "000000000001");
    EXPECT_EQ(pk.rows[1].value(1).toString(), "000000000003");
}

TEST_F(ColetaNoBanco, everyNamedStatementRunsOnTheEngine)
{
    ordem("000000000001");
    static const QRegularExpression parametro(QStringLiteral(":([A-Za-z0-9_]+)"));
    for (const char *texto : pickups::consulta::Todas) {
        const QString sql = QString::fromUtf8(texto);
        data::Params ps;
        QSet<QString> vistos;
        for (auto it = parametro.globalMatch(sql); it.hasNext();) {
            const QString nome = it.next().captured(1);
            if (vistos.contains(nome)) continue;
            vistos.insert(nome);
            ps.append(db::test::P(nome, nome.startsWith(QLatin1String("Data")) ? QVariant(QDateTime(QDate(2026, 1, 1), QTime(0, 0)))
                                                                             : QVariant(QStringLiteral("01"))));
        }
        db::Transaction tx(*conn);
        if (sql.startsWith(QLatin1String("Select")))
            EXPECT_NO_THROW(conn->query(sql, ps)) << texto;
        else
            EXPECT_NO_THROW(conn->exec(sql, ps)) << texto;
    }
}

TEST_F(ColetaNoBanco, aPrintIsRecordedByItsKindInOneStep)
{
    using pickups::server::ImpressaoDaColeta;
    const QDateTime antes(QDate(2026, 12, 1), QTime(8, 0));
    const QDateTime hora(QDate(2026, 12, 17), QTime(10, 15, 30));
    const struct {
        const char *controle;
        const char *situacao;   // SituacaoImpressao stored before
        ImpressaoDaColeta tipo;
        const char *historico;
        const char *depois;
        bool carimbada;         // DataHoraImpressao becomes `hora`
    } casos[] = {
        {"000000000011", "AGUARDANDO IMPRESSAO", ImpressaoDaColeta::Primeira, "COLETA IMPRESSA", "IMPRESSAO EFETUADA", true},
        // printed meanwhile at another workstation: a reprint, nothing else changes
        {"000000000012", "IMPRESSAO EFETUADA", ImpressaoDaColeta::Primeira, "COLETA RE-IMPRESSA", "IMPRESSAO EFETUADA", false},
        {"000000000013", "IMPRESSAO EFETUADA", ImpressaoDaColeta::Reimpressao, "COLETA RE-IMPRESSA", "IMPRESSAO EFETUADA", false},
        {"000000000014", "AGUARDANDO IMPRESSAO", ImpressaoDaColeta::Reimpressao, "COLETA RE-IMPRESSA", "AGUARDANDO IMPRESSAO", false},
        {"000000000015", "AGUARDANDO IMPRESSAO", ImpressaoDaColeta::Lote, "COLETA IMPRESSA", "IMPRESSAO EFETUADA", true},
        {"000000000016", "IMPRESSAO EFETUADA", ImpressaoDaColeta::Lote, "RE-COLETA IMPRESSA", "IMPRESSAO EFETUADA", true},
    };
    for (const auto &c : casos) {
        ordem(c.controle);
        conn->exec(QStringLiteral("UPDATE Coleta SET SituacaoImpressao=:S, DataHoraImpressao=:H WHERE Controle=:C"),
                   {db::test::P("S", QLatin1String(c.situacao)), db::test::P("H", antes), db::test::P("C", QLatin1String(c.controle))});
        {
            db::Transaction tx(*conn);
            EXPECT_EQ(pickups::server::registraImpressao(*conn, "01", QLatin1String(c.controle), c.tipo, hora, "ANA"),
                      QLatin1String(c.historico));
            tx.commit();
        }
        const data::Params k{db::test::P("C", QLatin1String(c.controle))};
        const data::Row r = conn->query(QStringLiteral("SELECT SituacaoImpressao, DataHoraImpressao, SituacaoDaColeta FROM Coleta "
                                                       "WHERE Controle=:C"), k).rows.value(0);
        EXPECT_EQ(r.value(0).toString(), QLatin1String(c.depois)) << c.controle;
        EXPECT_EQ(r.value(1).toDateTime(), c.carimbada ? hora : antes) << c.controle;
        EXPECT_EQ(r.value(2).toString(), "AGUARDANDO COLETAR") << c.controle;
        const data::DataPacket h = conn->query(QStringLiteral("SELECT Sequencia, Usuario, Historico FROM ColetaHistorico WHERE Controle=:C"), k);
        ASSERT_EQ(h.rows.size(), 1) << c.controle;
        EXPECT_EQ(h.rows[0].value(0).toString(), "001");
        EXPECT_EQ(h.rows[0].value(1).toString().trimmed(), "ANA");
        EXPECT_EQ(h.rows[0].value(2).toString(), QLatin1String(c.historico));
    }
    // an unknown order records nothing
    db::Transaction tx(*conn);
    EXPECT_THROW(pickups::server::registraImpressao(*conn, "01", "000000000099", ImpressaoDaColeta::Primeira, hora, "ANA"),
                 data::RemoteError);
}

TEST_F(ColetaNoBanco, theServerKeepsCubicMetresAndTheirSumFromTheMeasures)
{
    ordem("000000000021");
    conn->exec(QStringLiteral("UPDATE Coleta SET PesoCubado=99 WHERE Controle='000000000021'"));
    // what a workstation sent: a wrong row total and none at all
    conn->exec(QStringLiteral("INSERT INTO ColetaCubagem (FilialLancamento, Controle, Ordem, NotaFiscal, Altura, Largura, Comprimento, "
                              "Quantidade, MetragemCubica) VALUES ('01', '000000000021', '001', '????????', 0.5, 0.4, 0.3, 2, 7)"));
    conn->exec(QStringLiteral("INSERT INTO ColetaCubagem (FilialLancamento, Controle, Ordem, NotaFiscal, Altura, Largura, Comprimento, "
                              "Quantidade) VALUES ('01', '000000000021', '002', '????????', 0.5, 0.4, 0.3, 1)"));
    {
        db::Transaction tx(*conn);
        pickups::server::recalculaCubagem(*conn, "01", "000000000021");
        tx.commit();
    }
    EXPECT_EQ(scalar("SELECT MetragemCubica FROM ColetaCubagem WHERE Ordem='001'").toDouble(), 0.12);
    EXPECT_EQ(scalar("SELECT MetragemCubica FROM ColetaCubagem WHERE Ordem='002'").toDouble(), 0.06);
    EXPECT_EQ(scalar("SELECT PesoCubado FROM Coleta WHERE Controle='000000000021'").toDouble(), 0.18);
    conn->exec(QStringLiteral("DELETE FROM ColetaCubagem"));
    {
        db::Transaction tx(*conn);
        pickups::server::recalculaCubagem(*conn, "01", "000000000021");
        tx.commit();
    }
    EXPECT_EQ(scalar("SELECT PesoCubado FROM Coleta WHERE Controle='000000000021'").toDouble(), 0.0);
}

TEST_F(ColetaNoBanco, aLineMarkedAsChangedAfterPrintIsNeverChangedThroughAProvider)
{
    ordem("000000000031");
    conn->exec(QStringLiteral("INSERT INTO ColetaObservacao (FilialLancamento, Controle, Linha, Observacao) VALUES "
                              "('01', '000000000031', '001', 'COLETA ALTERADA APOS IMPRESSAO - ANA'), "
                              "('01', '000000000031', '002', 'PORTARIA 2')"));
    auto s = sessao(*conn);
    ClientDataSet ds;
    ds.onReconcileError = [](data::ReconcileEvent &) { return data::ReconcileAction::Cancel; };
    abre(ds, *s, "000000000031");
    ClientDataSet *obs = ds.fieldByName("SQLDataSet_Observacao")->nestedDataSet();
    ASSERT_EQ(obs->recordCount(), 2);
    for (obs->first(); !obs->eof(); obs->next()) {
        obs->edit();
        obs->fieldByName("Observacao")->setValue(obs->fieldByName("Observacao")->asString() + " X");
        obs->post();
    }
    EXPECT_GT(ds.applyUpdates(-1), 0);
    EXPECT_EQ(texto("SELECT Observacao FROM ColetaObservacao WHERE Linha='001'"), "COLETA ALTERADA APOS IMPRESSAO - ANA");
    EXPECT_EQ(texto("SELECT Observacao FROM ColetaObservacao WHERE Linha='002'"), "PORTARIA 2 X");
    // nor through the generic provider's client SQL
    EXPECT_THROW(s->open(data::OpenRequest{QLatin1String(db::GenericProvider),
                                           QStringLiteral("Update ColetaObservacao Set Observacao='X' where Linha='001'"), {}, -1}),
                 data::RemoteError);
    EXPECT_EQ(texto("SELECT Observacao FROM ColetaObservacao WHERE Linha='001'"), "COLETA ALTERADA APOS IMPRESSAO - ANA");
}

} // namespace

// What a saved order writes to its sender: the pickup address of an existing row only, the
// matching pickup telephone renamed after the requesting person, a first pickup contact.
TEST_F(ColetaNoBanco, aSavedOrderUpdatesItsSendersPickupAddressAndTelephone)
{
    const auto exec = [this](const QString &sql) { conn->exec(sql); };
    const auto contatos = [this](const char *cnpj) {
        QStringList l;
        for (const data::Row &r : conn->query(QStringLiteral("Select TipoDeContato, Contato, Nome From ClienteContato where Cnpj=:C "
                                                             "Order By TipoDeContato, Contato"),
                                              {db::test::P("C", QLatin1String(cnpj))}).rows)
            l << r.value(0).toString().trimmed() + u'|' + r.value(1).toString().trimmed() + u'|' + r.value(2).toString().trimmed();
        return l;
    };
    const auto pedido = [&](const char *controle, const char *cnpj, const char *telefone) {
        ordem(controle);
        conn->exec(QStringLiteral("Update Coleta set CnpjRemetente=:Cnpj, TipoDeEnderecoRemetente='RUA', EnderecoRemetente='NOVA', "
                                  "NumeroRemetente='10', BairroRemetente='CENTRO', CidadeRemetente='SAO PAULO', UfRemetente='SP', "
                                  "CepRemetente='01001-000', ColetaComplemento='FUNDOS', TelefoneRemetente=:T, Pessoa='MARIA' "
                                  "where Controle=:C"),
                   {db::test::P("Cnpj", QLatin1String(cnpj)), db::test::P("T", QLatin1String(telefone)),
                    db::test::P("C", QLatin1String(controle))});
    };
    // A: pickup address and a pickup telephone; B: neither; C: the new number is already another contact
    exec(QStringLiteral("Insert Into ClienteColeta (Cnpj, Endereco, ColetaComplemento) Values ('A', 'VELHA', 'PORTARIA')"));
    exec(QStringLiteral("Insert Into ClienteContato (Cnpj, TipoDeContato, Contato, Nome) Values ('A', 'TELEFONE DE COLETA', '1111', 'JOSE')"));
    exec(QStringLiteral("Insert Into ClienteContato (Cnpj, TipoDeContato, Contato, Nome) Values ('A', 'TELEFONE COMERCIAL', '1111', 'JOSE')"));
    exec(QStringLiteral("Insert Into ClienteContato (Cnpj, TipoDeContato, Contato, Nome) Values ('C', 'TELEFONE DE COLETA', '3333', 'LUIS')"));
    exec(QStringLiteral("Insert Into ClienteContato (Cnpj, TipoDeContato, Contato, Nome) Values ('C', 'TELEFONE DE COLETA', '4444', 'RUI')"));
    pedido("000000000011", "A", "2222");
    pedido("000000000012", "B", "5555");
    pedido("000000000013", "C", "4444");
    {
        db::Transaction tx(*conn);
        pickups::server::atualizaClienteDaColeta(*conn, "01", "000000000011", "1111");
        pickups::server::atualizaClienteDaColeta(*conn, "01", "000000000012", "");
        pickups::server::atualizaClienteDaColeta(*conn, "01", "000000000013", "3333");
        tx.commit();
    }
    EXPECT_EQ(texto("Select Endereco From ClienteColeta where Cnpj='A'"), "NOVA");
    EXPECT_EQ(texto("Select ColetaComplemento From ClienteColeta where Cnpj='A'"), "FUNDOS");
    EXPECT_EQ(texto("Select Cep From ClienteColeta where Cnpj='A'"), "01001-000");
    EXPECT_EQ(scalar("Select Count(*) From ClienteColeta where Cnpj='B'").toInt(), 0);   // no row is created
    EXPECT_EQ(contatos("A"), (QStringList{"TELEFONE COMERCIAL|1111|JOSE", "TELEFONE DE COLETA|2222|MARIA"}));
    EXPECT_EQ(contatos("B"), (QStringList{"TELEFONE DE COLETA|5555|MARIA"}));
    EXPECT_EQ(contatos("C"), (QStringList{"TELEFONE DE COLETA|3333|LUIS", "TELEFONE DE COLETA|4444|RUI"}));
}
