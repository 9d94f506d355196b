#pragma once
// What the entry screen's tests share: the demo server in process, the session of MASTER at
// branch 01 with the settings the entry reads (restored afterwards), the server's clock on
// 15/06/2026 09:30, the demo's own bills left out, and no NF-e library.

#include "appserver/db/Database.h"
#include "invoices/NotaFiscalCadastro.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QDateTime>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace cv::invoices::teste {

class SessaoDaEntrada : public ::testing::Test {
protected:
    void SetUp() override
    {
        salvo = shell::Config();
        shell::TConfig &c = shell::Config();
        c.Filial = QStringLiteral("01");
        c.Empresa = QStringLiteral("01");
        c.Login = QStringLiteral("MASTER");
        c.Nivel = QStringLiteral("9");
        c.NomeFantasia = QStringLiteral("DEMONSTRACAO");
        c.ICMSLiberado = QStringLiteral("SIM");
        c.BaixaColetaAutomatico = QStringLiteral("NAO");
        c.OptanteCte = QStringLiteral("NAO");
        c.CnpjFilial = QStringLiteral("99.999.999/0001-99");
        f.setClock(QDateTime(QDate(2026, 6, 15), QTime(9, 30)));
        exec("DELETE FROM CONHECIMENTO");
        invoices::setBibliotecaNFeDisponivel({});
    }
    void TearDown() override { shell::Config() = salvo; }
    void exec(const char *sql, const data::Params &p = {}) { db->exec(QString::fromUtf8(sql), p); }
    QVariant scalar(const char *sql, const data::Params &p = {}) { return db->scalar(QString::fromUtf8(sql), p); }
    // The two parties most tests enter.
    void alfaEBeta()
    {
        exec("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Fantasia, Cidade, Uf, ClienteBloqueado) VALUES "
             "('11.111.111/0001-11','ALFA COMERCIO LTDA','ALFA','CAMPINAS','SP','NAO'), "
             "('22.222.222/0001-22','BETA INDUSTRIA SA','BETA','NITEROI','RJ','NAO')");
    }

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink sink;
    shell::TConfig salvo;
    std::vector<std::unique_ptr<QWidget>> telas;
};

} // namespace cv::invoices::teste
