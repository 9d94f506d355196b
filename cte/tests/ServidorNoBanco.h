#pragma once
// The CT-e tests on the in-process server over SQLite or a fresh PostgreSQL database (each test
// its own), with JOAO of branch 01 as the session's user. A fixture derives, names its database
// prefix, and calls this SetUp first (returning when the test was skipped) and this TearDown last.

#include "appserver/db/Database.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>

namespace cv::cte::teste {

class ServidorNoBanco : public ::testing::Test {
protected:
    explicit ServidorNoBanco(const char *prefixoDoBanco) : banco{prefixoDoBanco} {}

    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
    }
    void TearDown() override
    {
        db = {};
        f.reset();
    }

    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

} // namespace cv::cte::teste
