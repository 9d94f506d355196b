#include "freight/server/CorreioDaDemo.h"

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"

#include <cstdio>

namespace cv::freight::server {

int apontaCorreioDaDemo(db::Connection &c, int porta)
{
    if (porta <= 0 || porta > 65535 || !db::isDemoDatabase(c))
        return 0;
    const data::Params p{data::Param{QStringLiteral("P"), porta}};
    // the passwords are bound to the host, port and user they were stored for: a mailbox with
    // no user sends none, so moving its port loses nothing
    const QString local = QStringLiteral("('127.0.0.1', 'localhost')");
    int n = 0;
    for (const auto &[tabela, servidor] : {std::pair{"FILIAL", "Smtp"}, std::pair{"TipoDeInformacao", "ServidorSmtp"},
                                               std::pair{"INFORMACAOACLIENTEVIAEMAIL", "ServidorSmtp"}}) {
        const QString onde = QStringLiteral(" where Trim(Coalesce(%1, '')) in %2 and Trim(Coalesce(Usuario, ''))='' and Coalesce(Porta, 0)<>:P")
                                 .arg(QLatin1String(servidor), local);
        n += c.scalar(QStringLiteral("Select Count(*) from %1").arg(QLatin1String(tabela)) + onde, p).toInt();
        c.exec(QStringLiteral("Update %1 set Porta=:P").arg(QLatin1String(tabela)) + onde, p);
    }
    return n;
}

} // namespace cv::freight::server

namespace {

// run.sh gives the sink's port to the server it starts beside it; a server started without it
// leaves the mailboxes as they are.
void registraCorreioDaDemo(cv::appserver::Server &, cv::appserver::DbService *database)
{
    bool ok = false;
    const int porta = qEnvironmentVariableIntValue("CARROVELOX_CORREIO_PORT", &ok);
    if (!database || !ok)
        return;
    auto c = database->database().acquire();
    cv::db::Transaction tx(*c);
    const int n = cv::freight::server::apontaCorreioDaDemo(*c, porta);
    tx.commit();
    if (n > 0)
        std::fprintf(stderr, "carrovelox-server: %d demo mailboxes send to the mail sink on 127.0.0.1 port %d\n", n, porta);
}

} // namespace

// after every demo seed that lays a mailbox out
CV_SERVER_MODULE(zzz_freight_correio_da_demo, registraCorreioDaDemo)
