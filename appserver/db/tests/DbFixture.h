#pragma once
// A fresh database with the schema for each test (a copy of the test run's model): a SQLite
// file in a temporary folder, or a new database in the test command's PostgreSQL cluster. The
// same tests run on both back ends.

#include "appserver/db/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace cv::db::test {

class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Backend backend() const;

    // A table of every field type, and a master/detail pair with a server-assigned key.
    void createTestTables();

    QString url;
    std::shared_ptr<Database> db;
    ConnectionHandle conn;

private:
    QTemporaryDir m_dir;
    QString m_pgName;
};

cv::data::Param P(const QString &name, const QVariant &value);

} // namespace cv::db::test
