#pragma once
// The main program's session on the demo database as the screen walks need it: MASTER of
// branch 01 connected to the fixture's server, a fixed clock, and every built screen of the
// shell, the registers, the freight tables and the pickups in the registry.

#include "apps/menu/TelasDoMenu.h"
#include "shell/Menu.h"
#include "invoices/NFSaidaImpressao.h"
#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Despacho.h"
#include "shell/PaginaWeb.h"
#include "tests/support/ServerFixture.h"

#include "platform/ui/ModalRunner.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QTimer>
#include <QUrl>

namespace cv::test {

// The screen of the demo's menu row for `form`, dispatched as a click on it opens it; null when
// the menu holds no such row or it holds several.
inline QWidget *abrePeloMenu(shell::Despacho &despacho, ServerFixture &f, const char *form)
{
    // a screen closed before is gone first, so the row opens a fresh one
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto r = f.connection()->query(QStringLiteral("Select Id, Parent, DescricaoDoMenu, Comentario, Conta, Form from Menu where Form=:F"),
                                         {data::Param{QStringLiteral("F"), QLatin1String(form)}});
    if (r.rows.size() != 1)
        return nullptr;
    const shell::LinhaDoMenu linha{r.rows[0].value(0).toString(), r.rows[0].value(1).toString(), r.rows[0].value(2).toString(),
                                   r.rows[0].value(3).toString(), r.rows[0].value(4).toString(), r.rows[0].value(5).toString()};
    return despacho.despacha(linha);
}

// `relogio`: the server's fixed clock (a jump of months afterwards would outlive the session).
inline shell::TConfig &abreSessaoDoDemo(ServerFixture &f, const QDateTime &relogio = QDateTime(QDate(2026, 6, 15), QTime(9, 30)))
{
    f.setClock(relogio);
    shell::TdmConexao &m = shell::dmConexao();
    m.ConnectionBroker_Operacional->setConnection(&f.socket(remote::identity::Operacional));
    m.ConnectionBroker_OperacionalCadastro->setConnection(&f.socket(remote::identity::OperacionalCadastro));
    m.ConnectionBroker_Licenca->setConnection(&f.socket(remote::identity::Licenca));
    m.ConnectionBroker_Coleta->setConnection(&f.socket(remote::identity::Coleta));
    m.ConnectionBroker_Comercial->setConnection(&f.socket(remote::identity::Comercial));
    m.ConnectionBroker_Faturamento->setConnection(&f.socket(remote::identity::Faturamento));
    // the EDI server, which the operational module connects at its start
    m.ConnectionBroker_Edi->setConnection(&f.socket(remote::identity::Edi));
    // the access server, as the login left it: the installation data register
    m.ConnectionBroker_Acesso->setConnection(&f.socket(remote::identity::Acesso));
    // the warehouse screens' logistics server, which the shell leaves closed on the demo
    m.ConnectionBroker_Logistica->setConnection(&f.socket(remote::identity::Logistica));
    // the invoice screens' logistics server (observations, outgoing invoices)
    invoices::DefineBrokerDaNotaDeSaida(&f.broker(remote::identity::Logistica));
    // the load screens' logistics and promotional servers
    m.ConnectionBroker_Logistica->setConnection(&f.socket(remote::identity::Logistica));
    m.ConnectionBroker_Promocional->setConnection(&f.socket(remote::identity::Promocional));
    shell::TConfig &c = shell::Config();
    c.Login = QStringLiteral("MASTER");
    c.Nivel = QStringLiteral("9");
    c.Filial = QStringLiteral("01");
    c.RazaoSocial = QStringLiteral("TRANSPORTADORA DEMONSTRACAO LTDA");

    // web-page screens hand their address to the desktop, which a test machine lacks
    shell::setAbreEndereco([](const QUrl &) { return true; });
    // the main program's own list, so the walks see every screen a menu row can open
    apps::registraTelasDoMenu();
    shell::registraTelasDoShell();
    return c;
}

// Dialogs a screen opens are turned down at once; one opened past the modal runner is closed by
// the watchdog so it cannot hold a walk over every screen.
class DialogosRecusados
{
public:
    DialogosRecusados() : m_runner([](QDialog &) { return int(QDialog::Rejected); })
    {
        QObject::connect(&m_watchdog, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                if (auto *d = qobject_cast<QDialog *>(modal))
                    d->reject();
                else
                    modal->close();
            }
        });
        m_watchdog.start(200);
    }

private:
    ui::ScopedModalRunner m_runner;
    QTimer m_watchdog;
};

} // namespace cv::test
