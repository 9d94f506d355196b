#pragma once
// A database of the test's own in the test command's PostgreSQL cluster: a fresh, empty one per
// call, so tests never see each other's rows. The cluster is thrown away with the test run.

#include "appserver/db/Database.h"
#include "tests/support/TestEnv.h"

#include <QUrl>
#include <QUuid>

#include <memory>

namespace cv::registers::teste {

inline std::shared_ptr<db::Database> bancoPostgresNovo(const QString &prefixo)
{
    auto admin = db::Database::open(test::postgresUrl());
    const QString nome = prefixo + QUuid::createUuid().toString(QUuid::Id128).left(16);
    admin->acquire()->execScript(QStringLiteral("CREATE DATABASE %1").arg(nome));
    QUrl u(test::postgresUrl());
    u.setPath(u'/' + nome);
    return db::Database::open(u.toString());
}

} // namespace cv::registers::teste
