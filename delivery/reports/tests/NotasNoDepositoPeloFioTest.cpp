// The deposit over the wire on the demo database, on each engine: taking a bill out (its
// history line, a bill that went on its way meanwhile, the minuta rule, another branch), the
// selections the server serves with a kept user's branch put in, and the awaiting-delivery
// selections through the generic provider (the CNPJ root, the delay from the server's day).
#include "delivery/reports/AguardandoEntrega.h"
#include "delivery/reports/Deposito.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include "tests/support/PrintQString.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace cv;
namespace dp = cv::delivery::deposito;
namespace ag = cv::delivery::aguardando;

namespace {

const QDateTime kAgora(QDate::currentDate(), QTime(11, 20, 5));

// A user of the demo branch `filial` whose profile holds the deposit screens.
void criaUsuarioDoDeposito(db::ConnectionHandle &c, const char *id, const char *login, const char *nivel, const char *filial)
{
    const data::Params p{{QStringLiteral("Id"), QLatin1String(id)},
                         {QStringLiteral("Login"), QLatin1String(login)},
                         {QStringLiteral("Nivel"), QLatin1String(nivel)},
                         {QStringLiteral("Filial"), QLatin1String(filial)}};
    c->exec(QStringLiteral("INSERT INTO USUARIO (UserId, Filial, Login, Nivel, Ativo) VALUES (:Id, :Filial, :Login, :Nivel, 'SIM')"), p);
    c->exec(QStringLiteral("INSERT INTO UsuariosAcessos (UserId, Filial, CodigoDoPerfil) VALUES (:Id, :Filial, :Id)"), p);
    int linha = 0;
    for (const char *form : {"Form_ManutencaoNotasAguardandoEntrega", "Form_RelacaoDeNotasNoDeposito", "Form_RelacaoDeNotasNoDepositoCabrunel"})
        c->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, Form) VALUES (:Filial, :Id, :Linha,"
                               " '0320', :Form)"),
                p + data::Params{{QStringLiteral("Linha"), QStringLiteral("032%1").arg(++linha)}, {QStringLiteral("Form"), QLatin1String(form)}});
}

struct Deposito {
    explicit Deposito(appserver::UserIdentity usuario = {QStringLiteral("MASTER"), QStringLiteral("9"), QStringLiteral("01")},
                      const char *id = nullptr)
        : banco("cvdep_")
    {
        banco.opcoes.user = usuario;
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        f->setClock(kAgora);
        if (id) {
            db::ConnectionHandle c = f->connection();
            criaUsuarioDoDeposito(c, id, usuario.login.toLatin1().constData(), usuario.level.toLatin1().constData(),
                                  usuario.branch.toLatin1().constData());
        }
    }
    // one session: the selection a method sets is that session's
    remote::ConnectionBroker &operacional()
    {
        if (!m_operacional)
            m_operacional = &f->broker(remote::identity::Operacional);
        return *m_operacional;
    }
    QString situacao(const char *controle)
    {
        return f->connection()
            ->scalar(QStringLiteral("Select Situacao From CONHECIMENTOAEMBARCAR where FilialLancamento='01' and Controle=:c"),
                     {data::Param{QStringLiteral("c"), QLatin1String(controle)}})
            .toString()
            .trimmed();
    }
    int historicos(const char *controle)
    {
        return f->connection()
            ->scalar(QStringLiteral("Select Count(*) From ConhecimentoHistoricoNova where FilialLancamento='01' and Controle=:c"),
                     {data::Param{QStringLiteral("c"), QLatin1String(controle)}})
            .toInt();
    }
    // The controls the server's selection lists, in its order, each once.
    QStringList controles(const dp::Pedido &p)
    {
        operacional().appServer().call(QLatin1String(dp::MetodoConsulta), {dp::nomeDoRelatorio(p.relatorio), p.filial, p.outra, p.situacao});
        data::ClientDataSet ds;
        ds.setRemoteServer(&operacional());
        ds.setProviderName(QLatin1String(dp::Provider));
        ds.open();
        QStringList l;
        for (ds.first(); !ds.eof(); ds.next()) {
            const QString c = ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed();
            // the demo's deposit bills (99..) and its proof-of-delivery bills that wait for shipment (96..)
            if ((c.startsWith(QLatin1String("0000000099")) || c.startsWith(QLatin1String("0000000096"))) && !l.contains(c.right(2)))
                l.append(c.right(2));
        }
        return l;
    }

    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    remote::ConnectionBroker *m_operacional = nullptr;
};

TEST(NotasNoDepositoPeloFio, RetiraComHistoricoESoEnquantoAguarda)
{
    CV_REQUIRE_ENGINE();
    Deposito d;
    EXPECT_EQ(d.situacao("000000009921"), QLatin1String(dp::AguardandoEntrega));
    d.operacional().appServer().call(QLatin1String(dp::MetodoIndisponibilizar), {"01", "000000009921"});
    EXPECT_EQ(d.situacao("000000009921"), QString());
    const data::DataPacket h = d.f->connection()->query(
        QStringLiteral("Select Usuario, Filial, Data, Historico From ConhecimentoHistoricoNova where Controle='000000009921'"));
    ASSERT_EQ(h.rows.size(), 1);
    EXPECT_EQ(h.rows[0].value(0).toString().trimmed(), QStringLiteral("MASTER"));
    EXPECT_EQ(h.rows[0].value(1).toString().trimmed(), QStringLiteral("01"));
    EXPECT_EQ(h.rows[0].value(2).toDateTime(), kAgora);
    EXPECT_EQ(h.rows[0].value(3).toString(), QStringLiteral("INDISPONIBILIZADO PARA ENTREGA/EMBARQUE - AGUARDANDO ENTREGA"));
    // a second time: nothing left to take out
    EXPECT_THROW(d.operacional().appServer().call(QLatin1String(dp::MetodoIndisponibilizar), {"01", "000000009921"}), data::RemoteError);

    // gone on a manifest since the screen read it: refused and kept
    d.f->connection()->exec(QStringLiteral("UpDate CONHECIMENTOAEMBARCAR set Situacao='EM VIAGEM' where Controle='000000009924'"));
    EXPECT_THROW(d.operacional().appServer().call(QLatin1String(dp::MetodoLimpar), {"01", "000000009924"}), data::RemoteError);
    EXPECT_EQ(d.situacao("000000009924"), QStringLiteral("EM VIAGEM"));
    EXPECT_EQ(d.historicos("000000009924"), 0);
    d.f->connection()->exec(
        QStringLiteral("UpDate CONHECIMENTOAEMBARCAR set Situacao='AGUARDANDO EMBARQUE' where Controle='000000009924'"));
    d.operacional().appServer().call(QLatin1String(dp::MetodoLimpar), {"01", "000000009924"});
    EXPECT_EQ(d.situacao("000000009924"), QString());
    EXPECT_EQ(d.historicos("000000009924"), 1);

    // a minuta at level 9: refused by the server whatever the screen did
    EXPECT_THROW(d.operacional().appServer().call(QLatin1String(dp::MetodoIndisponibilizar), {"01", "000000009923"}), data::RemoteError);
    EXPECT_EQ(d.situacao("000000009923"), QLatin1String(dp::AguardandoEntrega));
}

TEST(NotasNoDepositoPeloFio, MinutaSoNoNivel3)
{
    CV_REQUIRE_ENGINE();
    Deposito d({QStringLiteral("PEDRO"), QStringLiteral("3"), QStringLiteral("01")}, "0091");
    d.operacional().appServer().call(QLatin1String(dp::MetodoIndisponibilizar), {"01", "000000009923"});
    EXPECT_EQ(d.situacao("000000009923"), QString());
    EXPECT_EQ(d.historicos("000000009923"), 1);
}

TEST(NotasNoDepositoPeloFio, UsuarioDeOutraFilialNaoRetiraNemVe)
{
    CV_REQUIRE_ENGINE();
    Deposito d({QStringLiteral("CARLOS"), QStringLiteral("1"), QStringLiteral("02")}, "0092");
    for (const char *metodo : {dp::MetodoIndisponibilizar, dp::MetodoLimpar}) {
        try {
            d.operacional().appServer().call(QLatin1String(metodo), {"01", "000000009921"});
            ADD_FAILURE() << metodo << " took another branch's bill out";
        } catch (const data::RemoteError &e) {
            EXPECT_EQ(e.code(), QStringLiteral("denied")) << metodo;
        }
    }
    EXPECT_EQ(d.situacao("000000009921"), QLatin1String(dp::AguardandoEntrega));
    // asked for branch 01, served his own
    EXPECT_TRUE(d.controles({dp::Relatorio::Indisponibilizar, QStringLiteral("01"), {}, dp::AguardandoEntrega}).isEmpty());
    EXPECT_TRUE(d.controles({dp::Relatorio::NotasNoDeposito, QStringLiteral("01"), QStringLiteral("TODAS")}).isEmpty());
    // a screen his profile does not hold
    EXPECT_THROW(d.controles({dp::Relatorio::ComDestinoAEstaFilial, QStringLiteral("02"), QStringLiteral("01")}), data::RemoteError);
}

TEST(NotasNoDepositoPeloFio, SelecoesDoServidor)
{
    CV_REQUIRE_ENGINE();
    Deposito d;
    // every destination: what waits for shipment; the origin itself: what waits for delivery there
    EXPECT_EQ(d.controles({dp::Relatorio::NotasNoDeposito, QStringLiteral("01"), QStringLiteral("TODAS")}),
              (QStringList{QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("24")}));
    EXPECT_EQ(d.controles({dp::Relatorio::NotasNoDeposito, QStringLiteral("01"), QStringLiteral("01")}),
              (QStringList{QStringLiteral("22"), QStringLiteral("21"), QStringLiteral("23")}));
    EXPECT_EQ(d.controles({dp::Relatorio::Indisponibilizar, QStringLiteral("01"), {}, dp::AguardandoEntrega}),
              (QStringList{QStringLiteral("22"), QStringLiteral("21"), QStringLiteral("23")}));
    EXPECT_EQ(d.controles({dp::Relatorio::ComDestinoAEstaFilial, QStringLiteral("02"), QStringLiteral("01")}),
              (QStringList{QStringLiteral("05"), QStringLiteral("06"), QStringLiteral("24")}));
    EXPECT_EQ(d.controles({dp::Relatorio::AguardandoEntrega, QStringLiteral("01")}),
              (QStringList{QStringLiteral("22"), QStringLiteral("21"), QStringLiteral("23")}));
    // the bill with three invoices: three rows
    d.operacional().appServer().call(QLatin1String(dp::MetodoConsulta), {"COMDESTINOAESTAFILIAL", "02", "01", ""});
    data::ClientDataSet ds;
    ds.setRemoteServer(&d.operacional());
    ds.setProviderName(QLatin1String(dp::Provider));
    ds.open();
    int linhas = 0;
    for (ds.first(); !ds.eof(); ds.next())
        linhas += ds.fieldByName(QStringLiteral("Controle"))->asString().trimmed() == QLatin1String("000000009924");
    EXPECT_EQ(linhas, 3);
    d.operacional().appServer().call(QLatin1String(dp::MetodoConsulta), {"PESOPORDESTINO", "02", "", ""});
    ds.close();
    ds.open();
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_GE(ds.fieldByName(QStringLiteral("Volumes"))->asFloat(), 6.0);
    EXPECT_THROW(d.operacional().appServer().call(QLatin1String(dp::MetodoConsulta), {"OUTRO", "01", "", ""}), data::RemoteError);
}

// The carriers' lists: one row per bill, "TODAS" and "ANBOS" for anything, the shipment type, a
// bill on a manifest left out; ZNQ's bills held at the origin, delivered and cancelled ones left
// out, and only those awaiting their freight when asked.
TEST(NotasNoDepositoPeloFio, ListasDasTransportadoras)
{
    CV_REQUIRE_ENGINE();
    Deposito d;
    const auto cabrunel = [&](const char *origem, const char *destino, const char *tipo) {
        return d.controles({dp::Relatorio::DepositoCabrunel, QLatin1String(origem), QLatin1String(destino), QLatin1String(tipo)});
    };
    const QStringList todas = cabrunel("TODAS", "TODAS", "ANBOS");
    for (const char *c : {"21", "22", "23", "24"})
        EXPECT_TRUE(todas.contains(QLatin1String(c))) << c << todas.join(u',').toStdString();
    // branch 01 orders each destination by the recipient: the demo's bills share one, so by control
    EXPECT_EQ(cabrunel("01", "01", "AGUARDANDO ENTREGA"), (QStringList{QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23")}));
    EXPECT_EQ(cabrunel("01", "02", "AGUARDANDO EMBARQUE").filter(QStringLiteral("24")).size(), 1);
    EXPECT_TRUE(cabrunel("01", "02", "AGUARDANDO ENTREGA").isEmpty());
    EXPECT_TRUE(cabrunel("01", "0%", "ANBOS").isEmpty()) << "a typed wildcard is a value";
    db::ConnectionHandle c = d.f->connection();
    // the first bill goes on one of the demo's manifests
    const data::DataPacket manifesto =
        c->query(QStringLiteral("Select Filial, NumeroDaViagem, Serie, Manifesto From ViagemManifesto Order By Filial, NumeroDaViagem, Serie, Manifesto"));
    ASSERT_FALSE(manifesto.rows.isEmpty());
    const data::Row &m = manifesto.rows.first();
    c->exec(QStringLiteral("Insert into VIAGEMMANIFESTOCONHECIMENTO (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, Controle)"
                           " values (:F, :V, :S, :M, '01', '000000009921')"),
            {{QStringLiteral("F"), m.value(0)}, {QStringLiteral("V"), m.value(1)}, {QStringLiteral("S"), m.value(2)}, {QStringLiteral("M"), m.value(3)}});
    EXPECT_EQ(cabrunel("01", "01", "AGUARDANDO ENTREGA"), (QStringList{QStringLiteral("22"), QStringLiteral("23")}));
    // one row per bill, with its first invoice and their count
    d.operacional().appServer().call(QLatin1String(dp::MetodoConsulta), {"DEPOSITOCABRUNEL", "01", "02", "AGUARDANDO EMBARQUE"});
    data::ClientDataSet ds;
    ds.setRemoteServer(&d.operacional());
    ds.setProviderName(QLatin1String(dp::Provider));
    ds.open();
    const QList<dp::NotaNoDeposito> notas = dp::notasNoDeposito(ds.data());
    const auto n24 = std::find_if(notas.begin(), notas.end(), [](const dp::NotaNoDeposito &n) { return n.controle == QLatin1String("000000009924"); });
    ASSERT_NE(n24, notas.end());
    EXPECT_EQ(n24->quantasNotas, 3);
    EXPECT_EQ(n24->notaFiscal, QStringLiteral("992401"));
    EXPECT_EQ(n24->siglaDestino, QStringLiteral("CPS"));

    const auto znq = [&](const char *origem, const char *destino, const char *calculo) {
        return d.controles({dp::Relatorio::DepositoZNQ, QLatin1String(origem), QLatin1String(destino), QLatin1String(calculo)});
    };
    // the bill on a manifest stays out; delivered and cancelled ones too
    EXPECT_EQ(znq("01", "01", ""), (QStringList{QStringLiteral("22"), QStringLiteral("23")}));
    c->exec(QStringLiteral("Update CONHECIMENTO set SituacaoDaImpressaoDoCtrc='CANCELADO' where Controle='000000009923'"));
    c->exec(QStringLiteral("Update CONHECIMENTO set SituacaoDoCalculoDoFrete='AGUARDANDO CALCULO' where Controle='000000009924'"));
    EXPECT_EQ(znq("01", "01", ""), QStringList{QStringLiteral("22")});
    EXPECT_EQ(znq("01", "TODAS", dp::AguardandoCalculo), QStringList{QStringLiteral("24")});
    EXPECT_TRUE(znq("02", "TODAS", "").filter(QRegularExpression(QStringLiteral("^2[1-4]$"))).isEmpty()) << "held at 01, not at 02";
}

QStringList controlesDoFiltro(remote::ConnectionBroker &b, const ag::Filtro &f, QList<QVariant> *atrasos = nullptr)
{
    const ag::Selecao s = ag::selecao(f);
    data::ClientDataSet ds;
    ds.setRemoteServer(&b);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setCommandText(s.sql);
    ds.params() = s.params;
    ds.open();
    data::DataPacket p = ds.data();
    ag::ordena(p, QStringLiteral("CONHECIMENTO"));
    QStringList l;
    for (const ag::Conhecimento &k : ag::conhecimentos(p)) {
        if (!k.controle.startsWith(QLatin1String("0000000099")))
            continue;
        l.append(k.controle.right(2));
        if (atrasos)
            atrasos->append(k.atraso ? QVariant(*k.atraso) : QVariant());
    }
    return l;
}

TEST(NotasNoDepositoPeloFio, AguardandoEntregaPelaRaizDoCnpj)
{
    CV_REQUIRE_ENGINE();
    Deposito d;
    remote::ConnectionBroker &b = d.f->broker(remote::identity::Licenca);
    ag::Filtro f;
    f.cliente = ag::TipoDeCliente::PorRemetente;
    f.cnpj = QStringLiteral("61.234.567/0009-99");
    f.baseCnpj = true;
    EXPECT_EQ(controlesDoFiltro(b, f), (QStringList{"21", "22", "23", "24"}));
    // the whole CNPJ compared as typed, and a typed wildcard matches nothing
    f.baseCnpj = false;
    EXPECT_TRUE(controlesDoFiltro(b, f).isEmpty());
    f.cnpj = QStringLiteral("61.234.567/0001-17");
    EXPECT_EQ(controlesDoFiltro(b, f).size(), 4);
    f.cnpj = QStringLiteral("61.23%");
    f.baseCnpj = true;
    EXPECT_TRUE(controlesDoFiltro(b, f).isEmpty());
    f.cnpj = QStringLiteral("5' or '1'='1");
    EXPECT_TRUE(controlesDoFiltro(b, f).isEmpty());
    // the page report's delay from the server's day: late by two, ahead by one, none
    f.tela = ag::Tela::Grafico;
    f.cnpj = QStringLiteral("61.234.567/0001-17");
    f.baseCnpj = false;
    f.hoje = kAgora.date();
    f.inicio = kAgora.date().addDays(-10);
    f.fim = kAgora.date();
    QList<QVariant> atrasos;
    EXPECT_EQ(controlesDoFiltro(b, f, &atrasos), (QStringList{"21", "22", "23", "24"}));
    ASSERT_EQ(atrasos.size(), 4);
    EXPECT_EQ(atrasos[0].toInt(), -1);
    EXPECT_EQ(atrasos[1].toInt(), 2);
    // the delivered screen's selection runs too: none of them delivered
    f.tela = ag::Tela::Entregues;
    EXPECT_TRUE(controlesDoFiltro(b, f).isEmpty());
    f.naoEntregues = true;
    EXPECT_EQ(controlesDoFiltro(b, f).size(), 4);
}

} // namespace
