#pragma once
// What the trip server tests share: the trip providers on a database of the test's own, the
// in-process server over the wire on one (a PostgreSQL one in the PostgreSQL twin, skipped
// without a cluster), and the refusals of a dataset noted as they come back.

#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "appserver/db/tests/DbFixture.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace cv::manifests::test {

// A refused row of `ds` adds its message to `recusas` and is dropped.
inline void anotaRecusas(data::ClientDataSet &ds, QStringList &recusas)
{
    ds.onReconcileError = [&recusas](data::ReconcileEvent &e) {
        recusas.append(e.error.message);
        return data::ReconcileAction::Cancel;
    };
}

// `ds` on the generic provider of `s`, its refusals noted: what a client's own SQL would reach.
inline void abrePeloGenerico(data::ClientDataSet &ds, data::ProviderConnection *s, const QString &sql, QStringList &recusas)
{
    ds.setRemoteServer(s);
    anotaRecusas(ds, recusas);
    ds.setProviderName(QLatin1String(db::GenericProvider));
    ds.setCommandText(sql);
    ds.open();
}

// The providers without the server: the fixture adds its providers and table rules to
// `registry`; sessions write as `login` of level 1 of `filial`, with every screen's right, at
// `agoraDoEscritor` (unset: no clock).
class ProvedoresNoBanco : public db::test::DbTest {
protected:
    std::unique_ptr<db::ProviderSession> sessao(db::Connection &c, const char *filial = "01", const char *login = "ANA")
    {
        auto s = std::make_unique<db::ProviderSession>(c, registry);
        s->setWriter({QLatin1String(login), QStringLiteral("1"), QLatin1String(filial),
                      [](db::Connection &, const QStringList &) { return true; }, agoraDoEscritor});
        return s;
    }
    int conta(const QString &sql) { return conn->scalar(sql).toInt(); }

    std::shared_ptr<db::ProviderRegistry> registry = std::make_shared<db::ProviderRegistry>();
    QDateTime agoraDoEscritor;
    QStringList recusas;
};

// The tests start with no trip: the demo's own trip out of the way.
inline void semViagensDaDemo(db::Connection &c)
{
    for (const char *t : {"ViagemManifestoConhecimento", "ViagemManifesto", "Viagem"})
        c.exec(QLatin1String("DELETE FROM ") + QLatin1String(t));
}

class ServidorDoTeste : public ::testing::Test {
protected:
    explicit ServidorDoTeste(const char *prefixoDoBanco) : banco{prefixoDoBanco} {}

    // The server, its clock at `agora` when one is given. A test skipped here (IsSkipped())
    // goes no further in its SetUp.
    void abreServidor(const QDateTime &agora = {})
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<cv::test::ServerFixture>(banco.opcoes);
        c = f->connection();
        if (agora.isValid())
            f->setClock(agora);
        semViagensDaDemo(*c);
    }
    void fechaServidor()
    {
        c = {};
        f.reset();
    }
    QVariant chama(const char *metodo, const remote::Args &args)
    {
        return f->broker(remote::identity::Operacional).appServer().call(QLatin1String(metodo), args);
    }

    cv::test::BancoDoTeste banco;
    std::unique_ptr<cv::test::ServerFixture> f;
    db::ConnectionHandle c;
};

} // namespace cv::manifests::test
