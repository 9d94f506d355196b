#pragma once
// The CT-e screens' tests on the in-process server over SQLite or a fresh PostgreSQL database
// (each test its own), as JOAO of branch 01. A fixture derives, names its database prefix, and
// calls this SetUp first (returning when the test was skipped) and this TearDown last.

#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

#include <memory>

namespace cv::cte::teste {

class TelaNoBanco : public ::testing::Test {
protected:
    explicit TelaNoBanco(const char *prefixoDoBanco) : banco{prefixoDoBanco} {}

    void SetUp() override
    {
#ifdef CV_TEST_POSTGRES
        CV_REQUIRE_POSTGRES();
#endif
        banco.opcoes.user = appserver::UserIdentity{QStringLiteral("JOAO"), QStringLiteral("1"), QStringLiteral("01")};
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("JOAO");
        c.Filial = QStringLiteral("01");
    }
    void TearDown() override
    {
        db = {};
        f.reset();
    }
    // The DACTE screens' session: layout vm200, portrait.
    static void sessaoDoDacte()
    {
        shell::TConfig &c = shell::Config();
        c.VersaoManualCTe = QStringLiteral("vm200");
        c.TipoDeImpressao = QStringLiteral("Retrato");
    }

    test::TemporaryHome home;
    test::BancoDoTeste banco;
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
};

} // namespace cv::cte::teste
