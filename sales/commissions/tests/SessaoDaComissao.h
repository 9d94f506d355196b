#pragma once
// The commission screens' tests over the in-process server: a session of branch "01" at level
// "3" wired to the server's commercial and general connections, every dialog cancelled and no
// client linked to a seller yet; the session's settings come back when it closes.

#include "platform/ui/ModalRunner.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"

#include <QDialog>
#include <memory>

namespace cv::sales::test {

struct SessaoDaComissao {
    explicit SessaoDaComissao(const char *prefixoDoBanco) : banco{prefixoDoBanco} {}

    void abre()
    {
        salvo = shell::Config();
        auto &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.Nivel = QStringLiteral("3");
        c.RazaoSocial = QStringLiteral("TRANSPORTADORA DEMO LTDA");
        f = std::make_unique<cv::test::ServerFixture>(banco.opcoes);
        db = f->connection();
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Comercial->setConnection(&f->socket(remote::identity::Comercial));
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        ui::setModalRunner([](QDialog &) { return int(QDialog::Rejected); });
        db->exec(QStringLiteral("Delete from ClienteVendedor"));
    }
    void fecha()
    {
        ui::setModalRunner({});
        db = {};
        f.reset();
        shell::Config() = salvo;
    }

    shell::TConfig salvo;
    cv::test::BancoDoTeste banco;
    std::unique_ptr<cv::test::ServerFixture> f;
    db::ConnectionHandle db;
};

} // namespace cv::sales::test
