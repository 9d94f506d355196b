#pragma once
// The session the trip screens' and printouts' tests open: the in-process server on the demo
// database with its clock at the test's moment, the module's operational, register and licence
// connections on it, MASTER at level 9 of branch 01, and the messages recorded. Each fixture
// adds its own rows, settings and screen; its TearDown frees the screen before fechaSessao().

#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <memory>

namespace cv::manifests::test {

class SessaoDasTelas : public ::testing::Test {
protected:
    void abreSessao(const QDateTime &agora)
    {
        ligaServidor(agora);
        shell::dmConexao().ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        shell::TConfig &cfg = shell::Config();
        cfg.Login = QStringLiteral("MASTER");
        cfg.Nivel = QStringLiteral("9");
        cfg.Filial = QStringLiteral("01");
    }
    // Only the server and the operational and register connections, its clock at `agora` when
    // one is given: what the printouts' tests need, the session's user left as it is.
    void ligaServidor(const QDateTime &agora = {})
    {
        f = std::make_unique<cv::test::ServerFixture>();
        c = f->connection();
        if (agora.isValid())
            f->setClock(agora);
        for (const char *t : {"ViagemManifestoConhecimento", "ViagemManifesto", "Viagem"})   // the demo's trip
            c->exec(QLatin1String("DELETE FROM ") + QLatin1String(t));
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        m.ConnectionBroker_OperacionalCadastro->setConnection(&f->socket(remote::identity::OperacionalCadastro));
    }
    void fechaSessao()
    {
        c = {};
        f.reset();
    }

    void exec(const char *sql) { c->exec(QString::fromUtf8(sql)); }
    QString texto(const QString &sql, const data::Params &p = {}) { return c->scalar(sql, p).toString().trimmed(); }
    int conta(const QString &sql) { return c->scalar(sql).toInt(); }

    std::unique_ptr<cv::test::ServerFixture> f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink sink;
};

} // namespace cv::manifests::test
