#pragma once
// The database the in-process server of one test runs on. A test's PostgreSQL twin (built with
// CV_TEST_POSTGRES) gets a database of its own on the test command's cluster, dropped again
// after the test; otherwise the fixture's own SQLite file serves. Header-only: the engine is the
// including test's compile definition.

#include "appserver/db/Database.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QUrl>
#include <QUuid>

namespace cv::test {

struct BancoDoTeste {
    explicit BancoDoTeste(const char *prefixo)
    {
#ifdef CV_TEST_POSTGRES
        if (postgresUrl().isEmpty())
            return;
        nome = QLatin1String(prefixo) + QUuid::createUuid().toString(QUuid::Id128).left(16);
        db::Database::open(postgresUrl())->acquire()->execScript(QStringLiteral("CREATE DATABASE %1").arg(nome));
        QUrl u(postgresUrl());
        u.setPath(u'/' + nome);
        opcoes.databaseUrl = u.toString();
#else
        (void)prefixo;
#endif
    }
    ~BancoDoTeste()
    {
        if (!nome.isEmpty())
            db::Database::open(postgresUrl())->acquire()->execScript(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nome));
    }
    BancoDoTeste(const BancoDoTeste &) = delete;
    BancoDoTeste &operator=(const BancoDoTeste &) = delete;

    QString nome;
    ServerFixtureOptions opcoes;
};

} // namespace cv::test
