#pragma once
// A walk of screens on a fresh demo: MASTER's session of branch 01 loaded on the fixture's
// server at the clock the fixture names, an MDI area for the dispatcher, the messages kept.

#include "apps/tests/SessaoDoDemo.h"
#include "platform/ui/MessageSink.h"
#include "shell/Sessao.h"
#include "tests/support/TestEnv.h"

#include <QMdiArea>

#include <gtest/gtest.h>

#include <memory>

namespace cv::test {

class CaminhoNaDemo : public ::testing::Test {
protected:
    explicit CaminhoNaDemo(QDateTime relogio = QDateTime(QDate(2026, 6, 15), QTime(9, 30))) : m_relogio(std::move(relogio)) {}
    void SetUp() override
    {
        f = std::make_unique<ServerFixture>();
        db = f->connection();
        abreSessaoDoDemo(*f, m_relogio);
        ASSERT_TRUE(shell::CarregaSessao(QStringLiteral("MASTER"), QStringLiteral("01"), f->broker(), shell::Config()))
            << mensagens.texts().join(u'\n').toStdString();
    }
    void TearDown() override
    {
        ui::setModalRunner({});
        area.reset();
        db = {};
        f.reset();
        shell::Config() = shell::TConfig{};
    }
    QString texto(const QString &sql) { return db->scalar(sql).toString().trimmed(); }

    TemporaryHome home;
    std::unique_ptr<ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
    std::unique_ptr<QMdiArea> area = std::make_unique<QMdiArea>();
    std::unique_ptr<shell::Despacho> despacho;

private:
    QDateTime m_relogio;
};

}  // namespace cv::test
