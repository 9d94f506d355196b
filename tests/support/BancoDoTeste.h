#pragma once
// The database the in-process server of one test runs on. On a PostgreSQL test program the
// test gets a database of its own on the test command's cluster, dropped again after the test,
// cloned from the run's model with the schema and the demo seed; otherwise the fixture's own
// SQLite file serves.

#include "appserver/db/Database.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QUrl>
#include <QUuid>

namespace cv::test {

struct BancoDoTeste {
    explicit BancoDoTeste(const char *prefixo)
    {
        if (!onPostgres() || postgresUrl().isEmpty())
            return;
        // made now: a later change of opcoes.seedDemo does not take the seed out again
        // the server about to start on it seeds nothing a start already seeded
        nome = opcoes.seedDemo ? bancoPostgresDoServidor(QLatin1String(prefixo)) : bancoPostgresNovo(QLatin1String(prefixo), false);
        opcoes.databaseUrl = urlNoCluster(nome);
        opcoes.databasePrepared = true;
    }
    ~BancoDoTeste()
    {
        if (!nome.isEmpty())
            apagaBancoPostgres(nome);
    }
    BancoDoTeste(const BancoDoTeste &) = delete;
    BancoDoTeste &operator=(const BancoDoTeste &) = delete;

    QString nome;
    ServerFixtureOptions opcoes;
};

} // namespace cv::test
