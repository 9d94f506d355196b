/*
 * Starts a server on a test database before each test and takes it down afterwards. Tests store
 * cash payments through the server's own pagaContas and open screens on that server's brokers.
 * Both helpers use what SetUp creates, so neither works before it has run.
 */
#pragma once
// The in-process server the payables report screens are tested against: the server's day
// 15/04/2026, MASTER at branch 01, payments in cash and the screens on the licence and financial
// brokers.

#include "finance/server/ContasAPagar.h"
#include "finance/server/ContasPagasDaDemo.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace cv::finance::relatorios::teste {

class ServidorDosRelatorios : public ::testing::Test {
protected:
    explicit ServidorDosRelatorios(const char *prefixo) : banco(prefixo) {}

    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<cv::test::ServerFixture>(banco.opcoes);
        f->setClock(QDateTime(QDate(2026, 4, 15), QTime(9, 0)));
        db = f->connection();
        shell::Config().Login = QStringLiteral("MASTER");
        shell::Config().Filial = QStringLiteral("01");
        shell::Config().RazaoSocial = QStringLiteral("TRANSPORTES DEMO LTDA");
    }
    void TearDown() override
    {
        // The handle came from the fixture, so it is released before the fixture goes.
        db = {};
        f.reset();
    }
    // The day can't be later than 15/04/2026, which is passed as today: pagaContas refuses a later
    // one, and the throw skips the commit.
    void pagaEmDinheiro(const QString &filial, const QString &controle, const QString &ordem, double valor, const QDate &dia)
    {
        server::Pagamento pg;
        pg.forma = QLatin1String(server::FormaDinheiro);
        pg.data = dia;
        pg.lista = server::listaDeUmaParcela(filial, controle, ordem, valor);
        pg.filial = filial;
        pg.usuario = QStringLiteral("MASTER");
        pg.hoje = QDate(2026, 4, 15);
        db::Transaction tx(*db);
        server::pagaContas(*db, pg);
        tx.commit();
    }
    template <class T> std::unique_ptr<T> abreTela()
    {
        auto t = std::make_unique<T>(&f->broker(remote::identity::Licenca), &f->broker(remote::identity::Faturamento));
        t->show();
        // Delivers the events that show() queued, so the test meets a screen that has already
        // handled them.
        QApplication::processEvents();
        return t;
    }

    // Declared before f, so it is destroyed after the server built on its options.
    cv::test::BancoDoTeste banco;
    std::unique_ptr<cv::test::ServerFixture> f;
    db::ConnectionHandle db;
    ui::RecordingMessageSink mensagens;
};

} // namespace cv::finance::relatorios::teste
