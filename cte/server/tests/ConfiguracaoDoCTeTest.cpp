// The branch's CT-e settings on the server, through the in-process server and the real wire on
// both engines: who may change the environment, and the secrets kept encrypted and unserved.
#include "appserver/db/Database.h"
#include "cte/ConsultasDeReferencia.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "freight/server/ContaDeEmail.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "tests/support/BancoDoTeste.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestPki.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSet>
#include <gtest/gtest.h>

#include <mutex>

using namespace cv;

namespace {

// Decoded from UTF-8 because of the accents; the same values are bound as parameters and compared
// with what the column gives back.
const QString kHomologacao = QString::fromUtf8("Homologação");
const QString kProducao = QString::fromUtf8("Produção");

// The lines of one log category while it lives (the server writes them from its own thread).
class LinhasDoLog {
public:
    // The category is set before the handler goes in, since guarda compares against it from its
    // first message. For "cv.cte.segredos" the rule reads "cv.cte.segredos.info=true". The state
    // is static, so only one instance may live at a time.
    explicit LinhasDoLog(const char *categoria)
    {
        s_categoria = QLatin1String(categoria);
        QLoggingCategory::setFilterRules(s_categoria + QStringLiteral(".info=true"));
        // Qt returns the handler it replaces; it is kept to forward other categories' messages and
        // to be put back at the end.
        s_anterior = qInstallMessageHandler(&LinhasDoLog::guarda);
    }
    // The earlier handler goes back first and the lines are cleared after, so the next instance
    // begins with an empty list.
    ~LinhasDoLog()
    {
        qInstallMessageHandler(s_anterior);
        std::lock_guard l(s_mutex);
        s_linhas.clear();
    }
    // Returns a copy made under the lock, because the server's thread may append while the test
    // reads.
    QStringList linhas() const
    {
        std::lock_guard l(s_mutex);
        return s_linhas;
    }

private:
    // Qt calls this on whichever thread logs. Lines of the watched category are kept and not
    // passed on; the others go to the earlier handler, without the lock held.
    static void guarda(QtMsgType tipo, const QMessageLogContext &ctx, const QString &texto)
    {
        if (ctx.category && QLatin1String(ctx.category) == s_categoria) {
            std::lock_guard l(s_mutex);
            s_linhas << texto;
        } else if (s_anterior) {
            s_anterior(tipo, ctx, texto);
        }
    }
    // Qt's message handler is a plain function with no object behind it, so what it needs has to
    // be static.
    static inline std::mutex s_mutex;
    static inline QStringList s_linhas;
    static inline QString s_categoria;
    static inline QtMessageHandler s_anterior = nullptr;
};

// SetUp starts no server: each test calls servidor() with the login, level and branch it wants,
// and may call it again to change user. Remote calls go through chama or a dataset opened by
// abreFilial, while db reads and prepares rows directly, past the rights that the remote side
// checks.
class ConfiguracaoDoCTe : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
    }
    test::ServerFixture &servidor(const char *login, const char *nivel, const char *filial)
    {
        // A copy, so that the user set here does not stay in banco's options for the next call.
        test::ServerFixtureOptions o = banco.opcoes;
        o.user = {QLatin1String(login), QLatin1String(nivel), QLatin1String(filial)};
        // The old server's connection handle is let go first, because the assignment below
        // destroys that server. The new server is built before the old one goes, so both exist for
        // a moment. References returned by an earlier call are dead afterwards.
        db = {};
        f = std::make_unique<test::ServerFixture>(o);
        db = f->connection();
        return *f;
    }
    // The statement must name a :Filial parameter. The branch asked for is independent of the
    // session's, which lets a test open another branch's row.
    void abreFilial(data::ClientDataSet &ds, const char *provider, const QString &sql, const char *filial = "01")
    {
        ds.setRemoteServer(&f->broker(remote::identity::Operacional));
        ds.setProviderName(QLatin1String(provider));
        ds.setCommandText(sql);
        ds.setParam(QStringLiteral("Filial"), QLatin1String(filial));
        ds.open();
    }
    // Read from the table rather than the dataset, which would still show the edited value after a
    // refused update.
    QString ambiente() { return db->scalar(QStringLiteral("Select Ambiente from FILIAL where Filial='01'")).toString().trimmed(); }
    QVariant chama(const char *metodo, const remote::Args &args)
    {
        return f->broker(remote::identity::Operacional).appServer().call(QLatin1String(metodo), args);
    }

    // Members are destroyed in reverse order: the connection handle, then the server, then the
    // test's database. Declaring them otherwise would pull the database from under a live server.
    test::BancoDoTeste banco{"cvctecfg_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
};

// The join puts two EMPRESA columns into a row whose edits belong to FILIAL; the left join keeps a
// branch that has no company.
const QString kSqlDaTela = QStringLiteral("Select F.*,E.RazaoSocial,E.NomeFantasia from Filial F left join Empresa E on (F.Empresa=E.Empresa) "
                                          "where F.Filial=:Filial");

// The environment chooses whether SEFAZ takes a CT-e as a real document: the server refuses its
// change to any login but MASTER, through the screen's provider and through the generic one alike.
TEST_F(ConfiguracaoDoCTe, onlyMasterChangesTheEnvironmentWhateverProviderCarriesIt)
{
    struct Caso {
        const char *nome, *login, *nivel, *provider;
        bool grava;
    };
    // MASTER and the administrator both have level 9, so it is the login and not the level that
    // decides. The third case takes the generic provider, which must not be a way round the rule.
    const Caso casos[] = {
        {"MASTER through the screen's provider", "MASTER", "9", cte::server::ProviderFilialCTe, true},
        {"administrator through the screen's provider", "ADMINISTRADOR", "9", cte::server::ProviderFilialCTe, false},
        {"administrator through the generic provider", "ADMINISTRADOR", "9", "DataSetProvider_Geral", false},
    };
    for (const Caso &c : casos) {
        servidor(c.login, c.nivel, "01");
        // Put back for each case, so a refused change is told apart from a Produção that was
        // already there.
        db->exec(QStringLiteral("Update FILIAL set Ambiente=:A where Filial='01'"), {data::Param{QStringLiteral("A"), kHomologacao}});
        data::ClientDataSet ds;
        // The generic provider gets a plain statement on FILIAL alone, with the key and the column
        // to change.
        const bool tela = QLatin1String(c.provider) == QLatin1String(cte::server::ProviderFilialCTe);
        abreFilial(ds, c.provider, tela ? kSqlDaTela : QStringLiteral("Select Filial, Ambiente, Fone from FILIAL where Filial=:Filial"));
        // Fatal, because the edit below needs a row to work on.
        ASSERT_EQ(ds.recordCount(), 1) << c.nome;
        ds.edit();
        ds.fieldByName(QStringLiteral("Ambiente"))->setValue(kProducao);
        ds.post();
        if (c.grava) {
            EXPECT_EQ(ds.applyUpdates(0), 0) << c.nome;
        } else {
            // The code is checked too, so that a failure for another reason does not pass as the
            // refusal of the right.
            try {
                ds.applyUpdates(0);
                ADD_FAILURE() << c.nome << ": applied";
            } catch (const data::RemoteError &e) {
                EXPECT_EQ(e.code(), QStringLiteral("denied")) << c.nome;
            }
        }
        // Asked of the database in both outcomes: an update that threw must also have left the row
        // as it was.
        EXPECT_EQ(ambiente(), c.grava ? kProducao : kHomologacao) << c.nome;
    }

    // any other column of the row stays theirs to change, the company's names are not written
    servidor("ADMINISTRADOR", "9", "01");
    data::ClientDataSet ds;
    abreFilial(ds, cte::server::ProviderFilialCTe, kSqlDaTela);
    ds.edit();
    ds.fieldByName(QStringLiteral("Fone"))->setValue(QStringLiteral("(11)4000-1234"));
    ds.fieldByName(QStringLiteral("VersaoManualCTe"))->setValue(QStringLiteral("vm104"));
    // Sent in the same update as the two FILIAL columns. The update must go through and leave this
    // one out, so EMPRESA still has its old name at the end.
    ds.fieldByName(QStringLiteral("RazaoSocial"))->setValue(QStringLiteral("OUTRA RAZAO"));
    ds.post();
    // Nothing catches here: a RemoteError would fail the test.
    ds.applyUpdates(0);
    EXPECT_EQ(db->scalar(QStringLiteral("Select Fone from FILIAL where Filial='01'")).toString().trimmed(), "(11)4000-1234");
    EXPECT_EQ(db->scalar(QStringLiteral("Select VersaoManualCTe from FILIAL where Filial='01'")).toString().trimmed(), "vm104");
    EXPECT_EQ(db->scalar(QStringLiteral("Select RazaoSocial from EMPRESA where Empresa='01'")).toString().trimmed(),
              "TRANSPORTES DEMONSTRACAO LTDA");
}

TEST_F(ConfiguracaoDoCTe, aUserOfAnotherBranchCannotWriteThisBranchsRow)
{
    // The session belongs to branch 02 and the row to 01. Level 9 and a column that an
    // administrator of branch 01 may change leave the branch as the reason for the refusal.
    servidor("MARIA", "9", "02");
    data::ClientDataSet ds;
    abreFilial(ds, cte::server::ProviderFilialCTe, kSqlDaTela, "01");
    ds.edit();
    ds.fieldByName(QStringLiteral("Fone"))->setValue(QStringLiteral("(11)0000-0000"));
    ds.post();
    EXPECT_THROW(ds.applyUpdates(0), data::RemoteError);
    EXPECT_EQ(db->scalar(QStringLiteral("Select Fone from FILIAL where Filial='01'")).toString().trimmed(), "(11)3333-4444");
}

TEST_F(ConfiguracaoDoCTe, passwordsAreStoredEncryptedNeverServedAndAnEmptyEditKeepsThem)
{
    servidor("MASTER", "9", "01");
    // The certificate's password comes first and the SMTP one second, the same order in which
    // SegredosDoCTe hands them back.
    EXPECT_TRUE(chama("GravaSegredosDoCTe", {"senha do pfx", "senha smtp"}).toBool());

    // Looked at raw in the table, then through decifraSegredo: the value is encrypted and not
    // hashed, since the password itself is needed again to open the certificate.
    const QString guardada = db->scalar(QStringLiteral("Select SenhaCertificado from FilialSegredoCTe where Filial='01'")).toString();
    EXPECT_FALSE(guardada.contains(QStringLiteral("senha do pfx")));
    EXPECT_EQ(freight::server::decifraSegredo(guardada), "senha do pfx");
    EXPECT_NE(db->scalar(QStringLiteral("Select SenhaSmtp from FilialSegredoCTe where Filial='01'")).toString(), "senha smtp");

    // the screen's row carries no password
    data::ClientDataSet ds;
    abreFilial(ds, cte::server::ProviderFilialCTe, kSqlDaTela);
    // The statement has F.*, so a new FILIAL column would reach the screen unasked; hence the walk
    // over each field. Both passwords saved above contain the word "senha", so one search finds
    // either.
    for (int i = 0; i < ds.fieldCount(); ++i) {
        const QString v = ds.field(i)->asString();
        EXPECT_FALSE(v.contains(QStringLiteral("senha"))) << ds.field(i)->fieldName().toStdString();
    }
    // client SQL never reads the secret table
    for (const char *sql : {"Select SenhaCertificado from FilialSegredoCTe", "Select * from FilialSegredoCTe"}) {
        data::OpenRequest r{QStringLiteral("DataSetProvider_Geral"), QLatin1String(sql), {}, -1};
        EXPECT_THROW(f->broker(remote::identity::Operacional).open(r), data::RemoteError) << sql;
    }
    // nor writes a password into the branch row in the clear
    ds.edit();
    // FILIAL still has a column of this name, and the session is MASTER's: even that login is
    // refused.
    ds.fieldByName(QStringLiteral("SenhaCertificado"))->setValue(QStringLiteral("em claro"));
    ds.post();
    EXPECT_THROW(ds.applyUpdates(0), data::RemoteError);

    // empty edits keep what is stored; one changed password leaves the other alone
    EXPECT_TRUE(chama("GravaSegredosDoCTe", {"", "nova smtp"}).toBool());
    QString certificado, smtp, nome;
    // Arg::ref marks output arguments, whose values the reply brings back into these variables.
    EXPECT_TRUE(chama("SegredosDoCTe", {remote::Arg::ref(certificado), remote::Arg::ref(smtp), remote::Arg::ref(nome)}).toBool());
    EXPECT_EQ(certificado, "senha do pfx");
    // the SMTP password is kept (the server sends the mail) but never served
    EXPECT_EQ(smtp, QString());
    // Read with the server's own function, because the remote method leaves this password empty
    // whatever is stored.
    EXPECT_EQ(cte::server::leSegredosDoCTe(*db, QStringLiteral("01")).senhaSmtp, "nova smtp");
    // bound to the branch's mail account: another host makes it no password at all
    db->exec(QStringLiteral("Update FILIAL set Smtp='mx.atacante.example' where Filial='01'"));
    // Only the branch row was changed, not the stored secret. The read then gives an empty
    // password instead of an error, so callers have to treat empty as having none.
    EXPECT_EQ(cte::server::leSegredosDoCTe(*db, QStringLiteral("01")).senhaSmtp, QString());
}

TEST_F(ConfiguracaoDoCTe, aSessionOfAnotherBranchGetsOnlyItsOwnBranchsSecrets)
{
    servidor("MASTER", "9", "01");
    chama("GravaSegredosDoCTe", {"senha 01", "smtp 01"});
    servidor("MARIA", "9", "02");
    // Filled with "x" beforehand, so finding them empty afterwards proves that the call overwrote
    // them.
    QString certificado = QStringLiteral("x"), smtp = QStringLiteral("x"), nome;
    // Having no secrets is answered with false and empty values; an exception is kept for a user
    // without the right, as below.
    EXPECT_FALSE(chama("SegredosDoCTe", {remote::Arg::ref(certificado), remote::Arg::ref(smtp), remote::Arg::ref(nome)}).toBool());
    EXPECT_EQ(certificado, QString());
    EXPECT_EQ(smtp, QString());

    // a user of the branch without a CT-e screen on the menu reads nothing and saves nothing
    servidor("JOAO", "1", "01");
    // Saved through the server's function, past the rights check, because this user may not save
    // and there must be something to be refused.
    cte::server::gravaSenhasDoCTe(*db, QStringLiteral("01"), QStringLiteral("senha 01"), QStringLiteral("smtp 01"));
    certificado = QStringLiteral("x");
    EXPECT_THROW(chama("SegredosDoCTe", {remote::Arg::ref(certificado), remote::Arg::ref(smtp), remote::Arg::ref(nome)}), data::RemoteError);
    // The refused call threw, so nothing was written back and the "x" remains.
    EXPECT_EQ(certificado, QStringLiteral("x"));
    EXPECT_THROW(chama("GravaSegredosDoCTe", {"outra", "outra"}), data::RemoteError);
    // given the CT-e screen, the same user signs with the branch's certificate
    db->exec(QStringLiteral("INSERT INTO PerfisAcessos (Filial, CodigoDoPerfil, Id, Parent, DescricaoDoMenu, NomeDoModulo, Form) "
                            "SELECT '01', '0001', M.Id, M.Parent, M.DescricaoDoMenu, M.NomeDoModulo, M.Form FROM Menu M WHERE M.Form='Form_CTe'"));
    // The same session goes on without a new login, so the right is looked up at the time of the
    // call.
    EXPECT_TRUE(chama("SegredosDoCTe", {remote::Arg::ref(certificado), remote::Arg::ref(smtp), remote::Arg::ref(nome)}).toBool());
    EXPECT_EQ(certificado, "senha 01");
    // The screen's right brings the certificate's password only; the SMTP one stays unserved.
    EXPECT_EQ(smtp, QString());
}

// Each delivery of the PIN to a workstation is logged with the login and the server's time,
// never the PIN itself; a call that serves nothing logs nothing.
TEST_F(ConfiguracaoDoCTe, eachPinDeliveryIsLoggedWithTheLoginAndTheServersTime)
{
    servidor("MASTER", "9", "01");
    chama("GravaSegredosDoCTe", {"senha do pfx", ""});
    f->setClock(QDateTime(QDate(2026, 12, 17), QTime(9, 15, 30)));
    // Created after the passwords are saved and the clock is set, so what it collects starts with
    // the delivery below.
    const LinhasDoLog log("cv.cte.segredos");
    QString certificado, smtp, nome;
    ASSERT_TRUE(chama("SegredosDoCTe", {remote::Arg::ref(certificado), remote::Arg::ref(smtp), remote::Arg::ref(nome)}).toBool());
    // Fatal, because the log line means nothing unless the PIN really went out.
    ASSERT_EQ(certificado, "senha do pfx");
    const QStringList linhas = log.linhas();
    ASSERT_EQ(linhas.size(), 1);
    const QString inicio = QStringLiteral("PIN do certificado da filial 01 entregue a MASTER em ");
    ASSERT_TRUE(linhas.first().startsWith(inicio)) << linhas.first().toStdString();
    // All that follows the fixed words has to parse as an ISO time, here 2026-12-17T09:15:30, the
    // clock set above and not the machine's.
    EXPECT_EQ(QDateTime::fromString(linhas.first().mid(inicio.size()), Qt::ISODate), QDateTime(QDate(2026, 12, 17), QTime(9, 15, 30)));

    // the branch keeps its certificate on the server: the PIN is not served and nothing is logged
    {
        QFile p12(test::testPki().validP12);
        ASSERT_TRUE(p12.open(QIODevice::ReadOnly));
        // The function is called directly here, so the transaction is opened and committed by the
        // test; without the commit the next remote call could not count on the certificate.
        db::Transaction tx(*db);
        cte::server::gravaCertificadoDoCTe(*db, QStringLiteral("01"), QStringLiteral("certificado.pfx"), p12.readAll());
        tx.commit();
    }
    // Cleared of the PIN delivered earlier, so the check below speaks of this call only.
    certificado.clear();
    EXPECT_FALSE(chama("SegredosDoCTe", {remote::Arg::ref(certificado), remote::Arg::ref(smtp), remote::Arg::ref(nome)}).toBool());
    EXPECT_EQ(certificado, QString());
    // The log has been collecting since before the first delivery, so still one line means the
    // second call added none.
    EXPECT_EQ(log.linhas().size(), 1);
    for (const QString &linha : log.linhas())
        EXPECT_FALSE(linha.contains(QStringLiteral("senha do pfx")));
}

TEST_F(ConfiguracaoDoCTe, theCertificateFileIsKeptEncryptedAndComesBackWhole)
{
    servidor("MASTER", "9", "01");
    // 37 is odd, so i * 37 % 256 goes through all 256 byte values before repeating: 0, 37, 74 and
    // so on, with i = 7 giving 259 - 256 = 3. Zero bytes and bytes above 127 would expose storage
    // that cuts or converts text.
    QByteArray pfx(3000, '\0');
    for (int i = 0; i < pfx.size(); ++i)
        pfx[i] = char(i * 37 % 256);
    // These bytes are no real PFX and no password was saved, so storing must not depend on opening
    // the file.
    EXPECT_TRUE(chama("GravaCertificadoDoCTe", {"/certificados/filial01.pfx", QVariant(pfx)}).toBool());
    const QString guardado = db->scalar(QStringLiteral("Select CertificadoArquivo from FilialSegredoCTe where Filial='01'")).toString();
    // The column is read as text, where unencrypted bytes would most likely appear in base64.
    // Forty characters stand for the first 30 bytes, enough to recognise the file.
    EXPECT_FALSE(guardado.contains(QString::fromLatin1(pfx.toBase64().left(40))));
    const cte::server::SegredosDoCTe s = cte::server::leSegredosDoCTe(*db, QStringLiteral("01"));
    EXPECT_EQ(s.certificado, pfx);
    // The name is kept as it was given, path included.
    EXPECT_EQ(s.nomeDoCertificado, "/certificados/filial01.pfx");
}

// A branch whose certificate the server keeps signs on the server: its PIN reaches no
// workstation, and the signature the server makes verifies under the trusted roots.
TEST_F(ConfiguracaoDoCTe, aServerKeptCertificatesPinNeverLeavesAndTheServerSignsForTheScreensRight)
{
    const auto &pki = test::testPki();
    servidor("MASTER", "9", "01");
    QFile p12(pki.validP12);
    ASSERT_TRUE(p12.open(QIODevice::ReadOnly));
    // Signing needs both the file and its password, and they are stored by separate calls.
    EXPECT_TRUE(chama("GravaCertificadoDoCTe", {"certificado.pfx", QVariant(p12.readAll())}).toBool());
    EXPECT_TRUE(chama("GravaSegredosDoCTe", {pki.password, ""}).toBool());

    QString certificado = QStringLiteral("x"), smtp = QStringLiteral("x"), nome;
    EXPECT_FALSE(chama("SegredosDoCTe", {remote::Arg::ref(certificado), remote::Arg::ref(smtp), remote::Arg::ref(nome)}).toBool());
    EXPECT_EQ(certificado, QString());
    EXPECT_EQ(smtp, QString());
    // Though the answer is false, the file's name does come back, so a caller can tell that the
    // server holds a certificate.
    EXPECT_EQ(nome, QStringLiteral("certificado.pfx"));

    // The smallest document that serves: an element whose Id the signature can refer to, and an
    // issuer with the certificate's own CNPJ.
    const QString doc = QStringLiteral("<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\"><infCte Id=\"CTe1\" versao=\"3.00\">"
                                       "<emit><CNPJ>%1</CNPJ></emit></infCte></CTe>")
                            .arg(pki.validCnpj);
    const QString assinado = chama("AssinaXmlNoServidor", {doc, "CTe1"}).toString();
    EXPECT_FALSE(assinado.contains(pki.password));
    // The test authority is the only trusted root passed, so validity covers the certificate's
    // chain as well as the signed content.
    const xml::VerifyResult v = xml::verifySignature(xml::Document::parse(assinado), {pki.caPem});
    EXPECT_TRUE(v.valid) << v.reason.toStdString();
    EXPECT_EQ(v.signerCnpj, pki.validCnpj);
    // An Id that no element of the document has is refused rather than signed.
    EXPECT_THROW(chama("AssinaXmlNoServidor", {doc, "OUTRO"}), data::RemoteError);
    // A document with a DOCTYPE and an entity of its own is refused too, though the Id asked for
    // is the usual one.
    EXPECT_THROW(chama("AssinaXmlNoServidor", {QStringLiteral("<!DOCTYPE CTe [<!ENTITY a \"b\">]><CTe>&a;</CTe>"), "CTe1"}),
                 data::RemoteError);

    // a user of the branch without a signing screen gets no signature
    servidor("JOAO", "1", "01");
    // The code must be "denied", which separates a missing right from a missing certificate or a
    // bad document.
    try {
        chama("AssinaXmlNoServidor", {doc, "CTe1"});
        ADD_FAILURE() << "signed for a user without the screen's right";
    } catch (const data::RemoteError &e) {
        EXPECT_EQ(e.code(), QStringLiteral("denied"));
    }
    // a branch without a certificate on the server is told where to store it
    servidor("MARIA", "9", "02");
    // Here the message is checked, since it has to name the screen where the user can put the
    // matter right.
    try {
        chama("AssinaXmlNoServidor", {doc, "CTe1"});
        ADD_FAILURE() << "signed without a certificate";
    } catch (const data::RemoteError &e) {
        EXPECT_TRUE(e.message().contains(QString::fromUtf8("Configuração do CT-e"))) << e.message().toStdString();
    }
}

TEST_F(ConfiguracaoDoCTe, passwordsLeftInTheBranchRowMoveEncryptedIntoTheSecrets)
{
    servidor("MASTER", "9", "01");
    // In FILIAL the SMTP password sits in the column Senha. The row is branch 02's while the
    // session is in 01, and the function gets only the connection, so the move is not tied to the
    // session's branch.
    db->exec(QStringLiteral("Update FILIAL set SenhaCertificado='antiga pfx', Senha='antiga smtp' where Filial='02'"));
    cte::server::cifraSenhasAntigasDaFilial(*db);
    // Coalesce gives null only when both columns are null, so one query shows that neither
    // password stayed behind.
    EXPECT_TRUE(db->scalar(QStringLiteral("Select Coalesce(SenhaCertificado, Senha) from FILIAL where Filial='02'")).isNull());
    const cte::server::SegredosDoCTe s = cte::server::leSegredosDoCTe(*db, QStringLiteral("02"));
    EXPECT_EQ(s.senhaCertificado, "antiga pfx");
    EXPECT_EQ(s.senhaSmtp, "antiga smtp");
    // The read above returns decrypted text, so the raw column is compared as well to show that
    // the move did not just copy it.
    EXPECT_NE(db->scalar(QStringLiteral("Select SenhaSmtp from FilialSegredoCTe where Filial='02'")).toString(), "antiga smtp");
}

// The reference lists' statements run the same on both engines: codes of both kinds from either
// entry, the words anywhere, the user's wildcards taken literally, the whole list by code.
TEST_F(ConfiguracaoDoCTe, theReferenceStatementsFindTheSameRowsOnThisEngine)
{
    servidor("MASTER", "9", "01");
    // Each row is a trap for one search: 007 holds a real "50%", 008 belongs to MDF-e alone, and
    // 009 has "5000", which would match "50%" or "5_0" if the typed signs worked as wildcards.
    db->exec(QStringLiteral("Insert into SpedErros (CodigoDoErro, Sped, DescricaoDoErro, Categoria, ReEnvia) values "
                            "('007', 'Ambos', 'Rejeicao: 50% do valor acima', 'VALORES', 'SIM'), "
                            "('008', 'MDF-e', 'Rejeicao: 50 do valor de MDF-e', 'VALORES', 'SIM'), "
                            "('009', 'Ambos', 'Rejeicao: 5000 do valor', 'VALORES', 'SIM')"));
    // Runs a statement through the generic provider, with its parameters, and returns one column
    // in the order the server gave the rows, so the caller can test the order too.
    auto codigos = [this](const cte::ConsultaDeReferencia &c, const char *campo = "CodigoDoErro") {
        data::ClientDataSet ds;
        ds.setRemoteServer(&f->broker(remote::identity::Operacional));
        ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        ds.setCommandText(c.sql);
        for (const data::Param &p : c.params)
            ds.setParam(p.name, p.value);
        ds.open();
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.fieldByName(QLatin1String(campo))->asString().trimmed();
        return out;
    };
    using cte::PesquisaDeErro;
    struct Caso {
        const char *nome;
        cte::ConsultaDeReferencia consulta;
        QStringList esperados;
    };
    // " 007 " checks that blanks around a code are dropped. Rows marked Ambos answer to either
    // entry, so "do valor" from MDF-e finds all three while "008" from CT-e finds nothing. No
    // description has "valor!", so that search must come back empty and must not fail.
    const Caso casos[] = {
        {"both kinds from CT-e", cte::consultaDeErros(PesquisaDeErro::Codigo, " 007 ", "CT-e"), {"007"}},
        {"both kinds from MDF-e", cte::consultaDeErros(PesquisaDeErro::Codigo, "007", "MDF-e"), {"007"}},
        {"MDF-e's own code not from CT-e", cte::consultaDeErros(PesquisaDeErro::Codigo, "008", "CT-e"), {}},
        {"words anywhere", cte::consultaDeErros(PesquisaDeErro::Descricao, "do valor", "MDF-e"), {"007", "008", "009"}},
        {"a typed % literally", cte::consultaDeErros(PesquisaDeErro::Descricao, "50%", "CT-e"), {"007"}},
        {"a typed _ literally", cte::consultaDeErros(PesquisaDeErro::Descricao, "5_0", "CT-e"), {}},
        {"a typed ! literally", cte::consultaDeErros(PesquisaDeErro::Descricao, "valor!", "CT-e"), {}},
    };
    for (const Caso &c : casos) {
        QStringList achados = codigos(c.consulta);
        // The searches are compared without regard to order; only the whole list below promises
        // one.
        achados.sort();
        EXPECT_EQ(achados, c.esperados) << c.nome;
    }
    const QStringList todos = codigos(cte::listaDeErros("MDF-e"));
    // Comparing the list with its own sorted copy checks the order by code without naming the rows
    // already in the table.
    QStringList ordenados = todos;
    ordenados.sort();
    EXPECT_EQ(todos, ordenados);
    EXPECT_TRUE(todos.contains("008") && todos.contains("007"));
    EXPECT_FALSE(todos.contains("539")) << "a CT-e code";

    const QStringList kinds = codigos(cte::consultaDeServidores(" MDF-e "), "Sped");
    EXPECT_EQ(kinds.size(), 27);
    // The set folds repeated values, so equality with a single kind means that no row of another
    // kind came along; the blanks around the argument are dropped here too.
    EXPECT_EQ(QSet<QString>(kinds.begin(), kinds.end()), QSet<QString>{"MDF-e"});
}

} // namespace
