// The installation's data on the server: the register's provider, and a start's copy of the values
// the installation kept in files before, so the workstations stop reading them.

#include "shell/server/ServidorInstalacao.h"

#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/db/DadoDaInstalacao.h"
#include "appserver/db/Database.h"
#include "appserver/db/Providers.h"
#include "platform/os/IniFile.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ServerIdentities.h"
#include "shell/DadoDaInstalacao.h"

#include <QDebug>
#include <QDir>

namespace cv::shell::server {

namespace {

// Where each key was kept before: a file of the installation folder (the server's own Host.Ini
// for the Host.Ini sections), its section and key.
struct LugarAntigo {
    const char *chave, *arquivo, *secao, *chaveDoArquivo;
};
constexpr LugarAntigo kLugaresAntigos[] = {
    {chave::RazaoSocialDaFilial02NaRelacao, "Host.Ini", "RelacaoDeEntrega", "RazaoSocialDaFilial02"},
    {chave::RazaoSocialDaFilial02NoRecibo, "Host.Ini", "RPA", "RazaoSocialDaFilial02"},
    {chave::RaizesDoCnpjDoGrupo, "Divergencias/DivergenciaDeFrete.ini", "Grupo", "RaizesDoCnpj"},
    {chave::RaizesDaFaturaDoGrupo, "Divergencias/DivergenciaDeFrete.ini", "Grupo", "RaizesDaFatura"},
    {chave::RazaoSocialDaFilial02NoExtrato, "ContaCorrente.ini", "Extrato", "RazaoSocialFilial02"},
};

bool administrador(const QString &login)
{
    const QString l = login.trimmed();
    return l.compare(QLatin1String("MASTER"), Qt::CaseInsensitive) == 0 || l.compare(QLatin1String("ADMINISTRADOR"), Qt::CaseInsensitive) == 0;
}

void registraServidorInstalacao(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    // Only the built-in administrators change what every workstation prints; the rows are read by
    // everyone through client SQL, which may not change them.
    db::ProviderDef registro{QStringLiteral("DataSetProvider_DadoDaInstalacao"),
                             QStringLiteral("Select Chave, Valor from DadoDaInstalacao order by Chave"), false, false, {}, {}};
    registro.checkWrite = [](const data::Delta &, const db::ProviderWriter &w) {
        if (!administrador(w.login))
            throw data::RemoteError(QStringLiteral("denied"),
                                    QString::fromUtf8("Somente os usuários MASTER e ADMINISTRADOR alteram os dados da instalação"));
    };
    database->providers(QLatin1String(remote::identity::Acesso.progId)).add(registro);
    auto c = database->database().acquire();
    copiaDadosAntigosDaInstalacao(*c, os::installFolder());
}

} // namespace

QStringList copiaDadosAntigosDaInstalacao(db::Connection &c, const QString &pasta)
{
    QStringList copiadas;
    if (pasta.isEmpty() || !QDir(pasta).exists())
        return copiadas;
    for (const LugarAntigo &l : kLugaresAntigos) {
        const os::IniFile ini(QDir(pasta).filePath(QString::fromLatin1(l.arquivo)));
        const QString valor = ini.readString(QString::fromLatin1(l.secao), QString::fromLatin1(l.chaveDoArquivo)).trimmed();
        const QString chave = QString::fromLatin1(l.chave);
        if (valor.isEmpty() || !db::gravaDadoDaInstalacaoSeVazio(c, chave, valor))
            continue;
        qInfo().noquote() << QStringLiteral("DadoDaInstalacao %1 copiado de %2 [%3] %4: %5")
                                 .arg(chave, ini.path(), QString::fromLatin1(l.secao), QString::fromLatin1(l.chaveDoArquivo), valor);
        copiadas << chave;
    }
    return copiadas;
}

} // namespace cv::shell::server

// Last of the modules: a value the demo's own seeds stored is the installation's already, and an
// old file does not replace it.
CV_SERVER_MODULE(zzzz_shell_instalacao, cv::shell::server::registraServidorInstalacao)
