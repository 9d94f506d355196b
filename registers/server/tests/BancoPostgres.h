#pragma once
// A database of the test's own in the test command's PostgreSQL cluster: a fresh one per call
// with the schema (and the demo seed when asked), cloned from the run's model, so tests never
// see each other's rows. The cluster is thrown away with the test run.

#include "appserver/db/Database.h"
#include "tests/support/BancoModelo.h"
#include "tests/support/TestEnv.h"

#include <memory>

namespace cv::registers::teste {

inline std::shared_ptr<db::Database> bancoPostgresNovo(const QString &prefixo, bool comDemo)
{
    return db::Database::open(test::urlNoCluster(test::bancoPostgresNovo(prefixo, comDemo)));
}

} // namespace cv::registers::teste
