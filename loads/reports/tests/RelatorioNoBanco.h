#pragma once
// The loads reports' tests against the database: a server fixture on a fixed clock, the screens'
// operational broker on it, a privileged session of branch 01 and the text printer's last job
// kept; each fixture seeds its own rows.
#include "appserver/db/Database.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace cv::test {

class RelatorioDeCargaNoBanco : public ::testing::Test {
protected:
    explicit RelatorioDeCargaNoBanco(QDateTime relogio) : m_relogio(std::move(relogio)) {}
    virtual void semeia() = 0;

    void SetUp() override
    {
        f = std::make_unique<ServerFixture>();
        f->setClock(m_relogio);
        c = f->connection();
        shell::dmConexao().ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        shell::TConfig &cfg = shell::Config();
        cfg.Login = QStringLiteral("MASTER");
        cfg.Nivel = QStringLiteral("9");
        cfg.Filial = QStringLiteral("01");
        semeia();
        saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impresso = d;
            ++impressoes;
            return true;
        });
        setup = print::setTextSetupHook([](print::TextSettings &) { return true; });
    }
    void TearDown() override
    {
        print::setTextOutputHook(saida);
        print::setTextSetupHook(setup);
        c = {};
        f.reset();
        shell::Config() = shell::TConfig{};
    }
    QStringList grade() const { return print::documentGrid(impresso); }

    std::unique_ptr<ServerFixture> f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink sink;
    print::TextDocument impresso;
    int impressoes = 0;
    print::TextOutputHook saida;
    print::TextSetupHook setup;

private:
    QDateTime m_relogio;
};

} // namespace cv::test
