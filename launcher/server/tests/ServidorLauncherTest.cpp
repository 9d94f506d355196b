/*
 * Checks the launcher's server methods as different logged-in users see them: the user, profile
 * and menu registers, password changes, and the fetching of update files. A test builds a server
 * fixture for one identity, calls methods by name through the broker, and then reads the tables
 * over the fixture's own connection to confirm what was or was not written. Refusals come in two
 * forms that the tests keep apart: a false result for a request that finds nothing to act on or
 * does not match, and a remote error with a code such as "denied" for something the session may
 * not do. Registers are edited through a client dataset, which needs its query method called
 * first.
 */
#include "appserver/db/Database.h"
#include "launcher/server/ServidorLauncher.h"
#include "launcher/Atualizacao.h"
#include "launcher/tests/ServidorFtpFalso.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "shell/Cifras.h"
#include "tests/support/ServerFixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace cv;

namespace {

const remote::ServerIdentity &Licenca = remote::identity::Licenca;

// Options for a fixture whose session belongs to this login, level and branch; a fixture built
// without options runs as MASTER.
test::ServerFixtureOptions como(const char *login, const char *nivel, const char *filial)
{
    test::ServerFixtureOptions o;
    o.user = appserver::UserIdentity{QString::fromLatin1(login), QString::fromLatin1(nivel), QString::fromLatin1(filial)};
    return o;
}

// Asks the server's own credential check, so a stored password can be tested without knowing how
// it is stored.
bool existeLoginSenha(remote::SocketConnection &s, const QString &login, const QString &senha)
{
    return s.appServer().call(QStringLiteral("ExisteLoginSenha"), {shell::CredencialEmbaralhada(login, senha), QString()}).toBool();
}

// Turns a refusal into a value that can be compared: the code of the RemoteError, or an empty
// string when the call went through. Other exception types are not caught and fail the test.
QString codigoDoErro(const std::function<void()> &f)
{
    try {
        f();
    } catch (const data::RemoteError &e) {
        return e.code();
    }
    return {};
}

QVariant chama(remote::ConnectionBroker &b, const char *metodo, const remote::Args &args = {})
{
    return b.appServer().call(QString::fromLatin1(metodo), args);
}

// Uses the fixture's connection and not the broker, so the count does not depend on the rights of
// the session under test.
int conta(test::ServerFixture &f, const QString &sql)
{
    return f.connection()->scalar(sql).toInt();
}

} // namespace

TEST(ServidorLauncher, aNewUserGetsANumberedIdAndLogsInWithThePasswordTyped)
{
    test::ServerFixture f;   // MASTER
    remote::ConnectionBroker &b = f.broker(Licenca);
    // An empty argument asks for all the users the register shows; a login there narrows it to
    // that user.
    chama(b, "ConsultaUsuarios", {QString()});
    data::ClientDataSet ds;
    ds.setRemoteServer(&b);
    ds.setProviderName(QLatin1String(launcher::server::ProviderUsuario));
    ds.open();
    EXPECT_EQ(ds.recordCount(), 2);   // JOAO and MARIA: the built-in logins stay out
    ds.fieldByName(QStringLiteral("UserId"))->setRequired(false);   // the server numbers it
    ds.append();
    ds.fieldByName(QStringLiteral("Filial"))->setAsString(QStringLiteral("01"));
    ds.fieldByName(QStringLiteral("Login"))->setAsString(QStringLiteral("PEDRO"));
    ds.fieldByName(QStringLiteral("Nome"))->setAsString(QStringLiteral("PEDRO ALVES"));
    ds.fieldByName(QStringLiteral("Nivel"))->setAsString(QStringLiteral("1"));
    ds.post();
    ASSERT_EQ(ds.applyUpdates(0), 0);
    // the password is never a column of the register: the first one goes through its method, once
    const QString credencial = shell::CredencialEmbaralhada(QStringLiteral("PEDRO"), QStringLiteral("SEGREDO"));
    EXPECT_TRUE(chama(b, "GravaSenhaInicial", {QStringLiteral("0005"), credencial}).toBool());
    // The same credential for the same row is now refused, because the first call already gave the
    // user a password.
    EXPECT_EQ(codigoDoErro([&] { chama(b, "GravaSenhaInicial", {QStringLiteral("0005"), credencial}); }), QStringLiteral("denied"));
    // The credential carries the login PEDRO while the id belongs to someone else; this mismatch
    // gives false, not an error.
    EXPECT_FALSE(chama(b, "GravaSenhaInicial", {QStringLiteral("0001"), credencial}).toBool());   // not PEDRO's row
    const QString doMaster = shell::CredencialEmbaralhada(QStringLiteral("MASTER"), QStringLiteral("OUTRA"));
    // A credential made out for MASTER raises the error instead, so this method cannot replace the
    // password of that login.
    EXPECT_EQ(codigoDoErro([&] { chama(b, "GravaSenhaInicial", {QStringLiteral("0001"), doMaster}); }), QStringLiteral("denied"));

    // ids continue after the seeded 0001..0004; the stored password is a hash, not the text
    EXPECT_EQ(f.connection()->scalar(QStringLiteral("select UserId from USUARIO where Login='PEDRO'")).toString(), QStringLiteral("0005"));
    // This only shows that the typed text is not what is stored; the logins below show that the
    // stored value still matches it.
    EXPECT_NE(f.connection()->scalar(QStringLiteral("select Senha from USUARIO where Login='PEDRO'")).toString(), QStringLiteral("SEGREDO"));
    // A separate socket without a user keeps the login check independent of the MASTER session
    // above.
    remote::SocketConnection &s = f.anonymousSocket(remote::identity::Acesso);
    // The wrong password is tried first, so that the success after it cannot come from a check
    // that accepts anything.
    EXPECT_FALSE(existeLoginSenha(s, QStringLiteral("PEDRO"), QStringLiteral("OUTRA")));
    EXPECT_TRUE(existeLoginSenha(s, QStringLiteral("PEDRO"), QStringLiteral("SEGREDO")));
}

TEST(ServidorLauncher, deletingAUserTakesHisAccessRowsAlongButNeverABuiltInLogin)
{
    test::ServerFixture f;
    remote::ConnectionBroker &b = f.broker(Licenca);
    // his Operacional profile and the demo's commercial one
    ASSERT_EQ(conta(f, QStringLiteral("select count(*) from UsuariosAcessos where UserId='0003'")), 2);
    // Both the user's row and the two access rows counted above must go, or a later user could be
    // left with orphaned grants in the table.
    EXPECT_TRUE(chama(b, "ExcluiUsuario", {QStringLiteral("0003")}).toBool());
    EXPECT_EQ(conta(f, QStringLiteral("select count(*) from USUARIO where UserId='0003'")), 0);
    EXPECT_EQ(conta(f, QStringLiteral("select count(*) from UsuariosAcessos where UserId='0003'")), 0);
    // An unknown id is no error, only false.
    EXPECT_FALSE(chama(b, "ExcluiUsuario", {QStringLiteral("9999")}).toBool());
    // Id 0001 is a built-in login: even MASTER gets an error here, and the count after it confirms
    // that the row is still there.
    EXPECT_EQ(codigoDoErro([&] { chama(b, "ExcluiUsuario", {QStringLiteral("0001")}); }), QStringLiteral("denied"));
    EXPECT_EQ(conta(f, QStringLiteral("select count(*) from USUARIO where UserId='0001'")), 1);
}

TEST(ServidorLauncher, anOrdinaryUserIsRefusedByTheServerEvenWithoutTheScreens)
{
    // JOAO has level 1 and, in the seeded data, no right to register users, so each method below
    // must refuse him.
    test::ServerFixture f(como("JOAO", "1", "01"));
    remote::ConnectionBroker &b = f.broker(Licenca);
    // One argument serves all five methods, though it does not suit each of them, because the
    // refusal is expected whatever is asked for. The method name is printed on failure, as the
    // loop would otherwise hide which one let him in.
    for (const char *m : {"ConsultaUsuarios", "ConsultaUsuariosAcessos", "ExcluiUsuario", "ConsultaPerfis", "ConsultaMenuCadastro"})
        EXPECT_EQ(codigoDoErro([&] { chama(b, m, {QStringLiteral("0004")}); }), QStringLiteral("denied")) << m;
    EXPECT_EQ(codigoDoErro([&] { chama(b, "IncluiPerfilAcessoCompleto", {QStringLiteral("01"), QStringLiteral("0001"), QStringLiteral("Operacional")}); }),
              QStringLiteral("denied"));
    EXPECT_EQ(codigoDoErro([&] { chama(b, "DeletaPerfilAcesso", {QStringLiteral("001"), QStringLiteral("Operacional"), QStringLiteral("01"), QStringLiteral("0001")}); }),
              QStringLiteral("denied"));

    // opening or applying straight to the providers, never served by a method, gets nothing done
    data::OpenRequest r;
    r.provider = QLatin1String(launcher::server::ProviderUsuario);
    // Any error code will do here; what counts is that the open does not succeed.
    EXPECT_FALSE(codigoDoErro([&] { b.open(r); }).isEmpty());
    // A change set built by hand, as a client without the screens could send it: for user 0003 it
    // raises Nivel from 1 to 9.
    data::Delta d;
    data::FieldDef nivel;
    nivel.name = QStringLiteral("Nivel");
    nivel.originTable = QStringLiteral("USUARIO");
    nivel.originColumn = QStringLiteral("Nivel");
    nivel.size = 1;
    // Copied from nivel to inherit the origin table; only the names, the size and the key flag
    // differ.
    data::FieldDef id = nivel;
    id.name = id.originColumn = QStringLiteral("UserId");
    id.size = 4;
    id.key = true;
    d.fields = {id, nivel};
    data::DeltaRow row;
    row.kind = data::UpdateKind::Modify;
    // Old and new values follow the order of d.fields, so the id comes first and the level second.
    // The id is the same in both, which makes it the row to find, and the level is what would
    // change.
    row.oldValues = {QStringLiteral("0003"), QStringLiteral("1")};
    row.newValues = {QStringLiteral("0003"), QStringLiteral("9")};
    // One bit for each of the two fields.
    row.changed = QBitArray(2, true);
    d.rows = {row};
    // The server may refuse with an exception or by counting errors in the result; both are
    // accepted, and the level read from the table afterwards decides.
    try {
        const data::ApplyResult res = b.applyUpdates(r.provider, d, 0);
        EXPECT_GT(res.errorCount, 0);
    } catch (const data::RemoteError &) {
    }
    // Trimmed so that padding in the column cannot make an unchanged level look different.
    EXPECT_EQ(f.connection()->scalar(QStringLiteral("select Nivel from USUARIO where UserId='0003'")).toString().trimmed(), QStringLiteral("1"));
}

TEST(ServidorLauncher, aUserWithCadastraUsuarioSimOpensTheUserRegisterButNotTheProfiles)
{
    test::ServerFixture f(como("JOAO", "1", "01"));
    // Written straight to the table because the fixture's identity carries only login, level and
    // branch.
    f.connection()->exec(QStringLiteral("update USUARIO set CadastraUsuario='SIM' where Login='JOAO'"));
    remote::ConnectionBroker &b = f.broker(Licenca);
    EXPECT_TRUE(chama(b, "ConsultaUsuarios", {QStringLiteral("MARIA")}).toBool());
    data::ClientDataSet ds;
    ds.setRemoteServer(&b);
    ds.setProviderName(QLatin1String(launcher::server::ProviderUsuario));
    ds.open();
    // The argument MARIA narrows the register to one row, where an empty one shows two.
    EXPECT_EQ(ds.recordCount(), 1);
    // The flag opens the user register alone; profiles stay closed to a level 1 user.
    EXPECT_EQ(codigoDoErro([&] { chama(b, "ConsultaPerfis", {QString()}); }), QStringLiteral("denied"));
}

TEST(ServidorLauncher, profileGrantsCopyTheMenuRowsWithTheirParents)
{
    test::ServerFixture f(como("ADMINISTRADOR", "9", "01"));
    auto c = f.connection();
    // A profile of its own, with no items and no holder: counts start at zero, and it can be
    // deleted at the end.
    c->exec(QStringLiteral("insert into Perfis (Filial, CodigoDoPerfil, NomeDoModulo, DescricaoDoPerfil, CadastraUsuario) "
                           "values ('01','0100','Operacional','NOVO','NAO')"));
    remote::ConnectionBroker &b = f.broker(Licenca);
    // Number of copies of one menu row in the new profile: 1 when granted, 0 when not. A repeated
    // grant that inserted again would show up as 2.
    const auto held = [&](const char *id) {
        return conta(f, QStringLiteral("select count(*) from PerfisAcessos where Filial='01' and CodigoDoPerfil='0100' and Id='%1'")
                            .arg(QLatin1String(id)));
    };

    // one item brings its parent node; the copy carries the Menu row's texts
    EXPECT_TRUE(chama(b, "IncluiPerfilAcesso", {QStringLiteral("001.002"), QStringLiteral("Operacional"), QStringLiteral("01"), QStringLiteral("0100")}).toBool());
    // The call names the item by its account, 001.002, while the table is read by id: 0003 is that
    // item, 0001 its parent 001, and 0002 a row that was not asked for and must not come along.
    EXPECT_EQ(held("0003"), 1);
    EXPECT_EQ(held("0001"), 1);
    EXPECT_EQ(held("0002"), 0);
    EXPECT_EQ(c->scalar(QStringLiteral("select Form from PerfisAcessos where CodigoDoPerfil='0100' and Id='0003'")).toString(),
              QStringLiteral("Form_CidadeCadastro"));
    // granting again is harmless; an unknown item or profile is refused with false
    EXPECT_TRUE(chama(b, "IncluiPerfilAcesso", {QStringLiteral("001.002"), QStringLiteral("Operacional"), QStringLiteral("01"), QStringLiteral("0100")}).toBool());
    EXPECT_FALSE(chama(b, "IncluiPerfilAcesso", {QStringLiteral("777"), QStringLiteral("Operacional"), QStringLiteral("01"), QStringLiteral("0100")}).toBool());
    // Profile 0100 was inserted for branch 01 only, so the same code under branch 02 is unknown.
    EXPECT_FALSE(chama(b, "IncluiPerfilAcesso", {QStringLiteral("001"), QStringLiteral("Operacional"), QStringLiteral("02"), QStringLiteral("0100")}).toBool());

    // withdrawing a node takes the items under it
    EXPECT_TRUE(chama(b, "DeletaPerfilAcesso", {QStringLiteral("001"), QStringLiteral("Operacional"), QStringLiteral("01"), QStringLiteral("0100")}).toBool());
    EXPECT_EQ(conta(f, QStringLiteral("select count(*) from PerfisAcessos where CodigoDoPerfil='0100'")), 0);
    // Nothing is left to withdraw after the previous call, so the same request now gives false.
    EXPECT_FALSE(chama(b, "DeletaPerfilAcesso", {QStringLiteral("001"), QStringLiteral("Operacional"), QStringLiteral("01"), QStringLiteral("0100")}).toBool());

    // the whole module: its rows and the shared "Comum" rows, not other modules'
    EXPECT_TRUE(chama(b, "IncluiPerfilAcessoCompleto", {QStringLiteral("01"), QStringLiteral("0100"), QStringLiteral("Operacional")}).toBool());
    // Compared with a count over Menu and not a fixed number, so the check still holds when seeded
    // menu rows are added.
    EXPECT_EQ(conta(f, QStringLiteral("select count(*) from PerfisAcessos where CodigoDoPerfil='0100'")),
              conta(f, QStringLiteral("select count(*) from Menu where NomeDoModulo in ('Operacional','Comum')")));
    EXPECT_EQ(held("0004"), 0);   // a Coleta row

    // a profile somebody holds stays; a free one goes with its items
    EXPECT_EQ(codigoDoErro([&] { chama(b, "DeletaPerfil", {QStringLiteral("01"), QStringLiteral("0001"), QStringLiteral("Operacional")}); }),
              QStringLiteral("denied"));
    // The refusal must leave the profile's own row in place too.
    EXPECT_EQ(conta(f, QStringLiteral("select count(*) from Perfis where CodigoDoPerfil='0001'")), 1);
    EXPECT_TRUE(chama(b, "DeletaPerfil", {QStringLiteral("01"), QStringLiteral("0100"), QStringLiteral("Operacional")}).toBool());
    EXPECT_EQ(conta(f, QStringLiteral("select count(*) from PerfisAcessos where CodigoDoPerfil='0100'")), 0);
    // The second delete finds no profile and reports false.
    EXPECT_FALSE(chama(b, "DeletaPerfil", {QStringLiteral("01"), QStringLiteral("0100"), QStringLiteral("Operacional")}).toBool());
}

TEST(ServidorLauncher, passwordChangeRules)
{
    // One password change: sessao is who is logged in, alvo whose password changes, atual the
    // current password offered and nova the one wanted.
    struct Caso {
        const char *sessao, *alvo, *atual, *nova;
        // Whether the change must take effect.
        bool aceito;
        // Expected error code; empty means that no exception is raised, which also covers a plain
        // false such as the one for a wrong current password.
        const char *erro;
    } casos[] = {
        {"JOAO", "JOAO", "JOAO", "NOVA", true, ""},
        {"JOAO", "JOAO", "ERRADA", "NOVA", false, ""},
        {"JOAO", "MARIA", "", "NOVA", false, "denied"},
        {"JOAO", "JOAO", "JOAO", "N", false, "error"},          // one character is too short
        {"JOAO", "JOAO", "JOAO", "NO", true, ""},               // two are enough
        {"ADMINISTRADOR", "JOAO", "", "NOVA", true, ""},        // no current password for another user
        {"ADMINISTRADOR", "MASTER", "", "NOVA", false, "denied"},
        {"MASTER", "ADMINISTRADOR", "", "NOVA", true, ""},
    };
    // Each case gets a fresh fixture, so a password changed in one case cannot affect the next,
    // where JOAO's old password is needed again.
    for (const Caso &c : casos) {
        // Wrapped in QByteArray to compare the text; two plain char pointers would be compared by
        // address.
        const char *nivel = QByteArray(c.sessao) == "JOAO" ? "1" : "9";
        test::ServerFixture f(como(c.sessao, nivel, "01"));
        remote::ConnectionBroker &b = f.broker(Licenca);
        const QString alvo = QString::fromLatin1(c.alvo);
        // Stays invalid when the call throws, and an invalid QVariant converts to false.
        QVariant r;
        const QString erro = codigoDoErro([&] {
            r = chama(b, "AlteraSenha", {alvo, shell::CredencialEmbaralhada(alvo, QString::fromLatin1(c.atual)),
                                         shell::CredencialEmbaralhada(alvo, QString::fromLatin1(c.nova))});
        });
        // The code is checked apart from the outcome: for JOAO a wrong current password gives
        // false without a code, while aiming at MARIA gives "denied".
        EXPECT_EQ(erro, QString::fromLatin1(c.erro)) << c.sessao << " " << c.alvo << " " << c.nova;
        EXPECT_EQ(erro.isEmpty() && r.toBool(), c.aceito) << c.sessao << " " << c.alvo << " " << c.nova;
        remote::SocketConnection &s = f.anonymousSocket(remote::identity::Acesso);
        // The new password must log in exactly when the change was accepted, so a refusal that had
        // still stored it would be caught here.
        EXPECT_EQ(existeLoginSenha(s, alvo, QString::fromLatin1(c.nova)), c.aceito) << c.sessao << " " << c.alvo;
    }
}

TEST(ServidorLauncher, theMenuRegisterIsMastersAndNumbersNewRows)
{
    {
        // Level 9 is not enough for the menu register. The inner block ends this fixture before
        // the MASTER one is built.
        test::ServerFixture f(como("ADMINISTRADOR", "9", "01"));
        EXPECT_EQ(codigoDoErro([&] { chama(f.broker(Licenca), "ConsultaMenuCadastro", {QStringLiteral("Coleta")}); }), QStringLiteral("denied"));
    }
    test::ServerFixture f;
    remote::ConnectionBroker &b = f.broker(Licenca);
    chama(b, "ConsultaMenuCadastro", {QStringLiteral("Coleta")});
    data::ClientDataSet ds;
    ds.setRemoteServer(&b);
    ds.setProviderName(QLatin1String(launcher::server::ProviderMenuCadastro));
    ds.open();
    EXPECT_EQ(ds.recordCount(), conta(f, QStringLiteral("select count(*) from Menu where NomeDoModulo in ('Coleta','Comum')")));
    // Rows of another module must not be mixed in with those of Coleta and Comum.
    EXPECT_FALSE(ds.locate(QStringLiteral("NomeDoModulo"), QStringLiteral("Operacional")));
    // The id is left empty for the server to fill in, so the client must not insist on it.
    ds.fieldByName(QStringLiteral("Id"))->setRequired(false);
    ds.append();
    ds.fieldByName(QStringLiteral("Parent"))->setAsString(QStringLiteral("0004"));
    ds.fieldByName(QStringLiteral("NomeDoModulo"))->setAsString(QStringLiteral("Coleta"));
    ds.fieldByName(QStringLiteral("DescricaoDoMenu"))->setAsString(QStringLiteral("Baixa de Coletas"));
    ds.fieldByName(QStringLiteral("Conta"))->setAsString(QStringLiteral("001.002"));
    ds.post();
    ASSERT_EQ(ds.applyUpdates(0), 0);
    // Looked up by account and module, since the client does not know the id. The expected number
    // depends on the seeded Menu rows, so changing that seed can change it.
    EXPECT_EQ(f.connection()->scalar(QStringLiteral("select Id from Menu where Conta='001.002' and NomeDoModulo='Coleta'")).toString(),
              QStringLiteral("0878"));
}

// The update server's account stays on the server: it fetches the files itself for a logged-in
// session, and no method hands the account out.
TEST(ServidorLauncher, theUpdateAccountNeverLeavesTheServer)
{
    // A fake FTP server on the local machine, with its own port; it must stay alive while the
    // server fetches from it.
    launcher::test::ServidorFtp ftp;
    // At 70000 bytes the file is larger than 65536, so a transfer that stopped after one 64 KB
    // block would fail the comparison below.
    ftp.arquivos["COLETA.EXE"] = std::string(70000, 'c');
    qputenv("CARROVELOX_FTP_HOST", QStringLiteral("127.0.0.1:%1").arg(ftp.porta()).toLatin1());
    qputenv("CARROVELOX_FTP_USER", "atualiza");
    qputenv("CARROVELOX_FTP_PASSWORD", "segredo");
    test::ServerFixture f(como("JOAO", "1", "01"));
    // Without a logged-in user even the listing is denied.
    EXPECT_EQ(codigoDoErro([&] { f.anonymousSocket(Licenca).appServer().call(QStringLiteral("ListaDeAtualizacao"), {QStringLiteral("modulos")}); }),
              QStringLiteral("denied"));
    QString host, usuario, senha;
    // Any error is enough, as the point is that the call fails and leaves the password variable
    // empty.
    EXPECT_NE(codigoDoErro([&] {
                  f.socket(Licenca).appServer().call(QStringLiteral("ContaDeAtualizacao"),
                                                     {remote::Arg::ref(host), remote::Arg::ref(usuario), remote::Arg::ref(senha)});
              }),
              QString());
    EXPECT_TRUE(senha.isEmpty());

    // The client side of the transfer: it goes through the broker and is given no account.
    launcher::TransportePeloServidor servidor(f.broker(Licenca));
    EXPECT_EQ(servidor.lista(QStringLiteral("modulos")), QStringList{QStringLiteral("COLETA.EXE")});
    QByteArray recebido;
    QBuffer b(&recebido);
    b.open(QIODevice::WriteOnly);
    // Keeps the last count reported, which must end at the full size of 70000.
    qint64 feito = 0;
    servidor.baixa(QStringLiteral("modulos"), QStringLiteral("COLETA.EXE"), b, [&](qint64 n, qint64) { feito = n; });
    EXPECT_EQ(recebido, QByteArray(70000, 'c'));
    EXPECT_EQ(feito, 70000);
    // A file that is not on the server must end in an exception, so that the caller cannot take an
    // empty download for a good one.
    EXPECT_THROW(servidor.baixa(QStringLiteral("modulos"), QStringLiteral("FALTA.EXE"), b, {}), std::runtime_error);
    // nothing outside the update folders: climbing segments and paths in a name are refused
    const std::pair<const char *, const char *> fora[] = {{"modulos/../..", "COLETA.EXE"}, {"..\\outra", "COLETA.EXE"},
                                                          {"modulos", "../COLETA.EXE"}, {"modulos", "a\\b.exe"},
                                                          {"modulos", ".."}, {"modulos\r\nDELE x", "COLETA.EXE"}};
    // Each pair is a folder and a file name, with the bad part in one or the other. The pair with
    // a line break matters because FTP ends a command at CR LF, so the rest of the folder name
    // would reach the server as a DELE command of its own.
    for (const auto &caminho : fora)
        EXPECT_EQ(codigoDoErro([&] {
                      f.socket(Licenca).appServer().call(QStringLiteral("BaixaDeAtualizacao"),
                                                         {QString::fromLatin1(caminho.first), QString::fromLatin1(caminho.second)});
                  }),
                  QStringLiteral("refused"))
            << caminho.first << " " << caminho.second;
    // The listing applies the same rule to its folder as the download.
    EXPECT_EQ(codigoDoErro([&] { f.socket(Licenca).appServer().call(QStringLiteral("ListaDeAtualizacao"), {QStringLiteral("../..")}); }),
              QStringLiteral("refused"));

    // Taking the host away is enough to leave the account unconfigured. The fixture is still
    // running, so this also shows that the setting is read when a request comes and not once at
    // startup.
    qunsetenv("CARROVELOX_FTP_HOST");
    try {
        servidor.lista(QStringLiteral("modulos"));
        // Reached only if the listing returned normally; an exception jumps past it to the
        // handler.
        ADD_FAILURE() << "listed without an account";
    } catch (const std::runtime_error &e) {
        // Decoded as UTF-8 on both sides because the message has accented letters.
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("Servidor de atualização não configurado"));
    }
    // Environment variables belong to the whole process and would otherwise reach the tests that
    // run after this one.
    qunsetenv("CARROVELOX_FTP_USER");
    qunsetenv("CARROVELOX_FTP_PASSWORD");
}
