// The branch's CT-e settings screen on the in-process server with the demo database: the
// opening (component by version, certificate expiry, MASTER's environment list), the save with
// its refusal while the batch screen is open, the passwords that travel only when typed, the
// certificate choice, the logo and the service status against the fake tax authority.
#include "appserver/db/Database.h"
#include "cte/ConfiguraCte.h"
#include "cte/StatusServico.h"
#include "cte/PreparoSefaz.h"
#include "cte/TelaDeSefaz.h"
#include "cte/tests/SefazNoServidor.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "cte/server/ConfiguracaoDoCTe.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Sessao.h"
#include "tests/support/SefazDeTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// Opens the two screens as real widgets, presses their buttons from code and compares three
// places: the controls, the FILIAL row of branch 01 and the process-wide shell::Config(). SetUp
// puts session and row into a known state, and a test adds its certificates, server lists or
// passwords before it opens a screen, because the opening already reads much of this. File and
// certificate dialogs are replaced by function members of the form, such as escolheLogo, and
// message boxes by a sink that records their text, so nothing waits for a user.
class MensagensDaConfiguracao : public ui::MessageSink {
public:
    // The sink is one global pointer. The destructor sets it back to null so that no later message
    // reaches a destroyed object; two of these alive at once would therefore disturb each other.
    MensagensDaConfiguracao() { ui::setMessageSink(this); }
    ~MensagensDaConfiguracao() override { ui::setMessageSink(nullptr); }
    // Answers Ok at once to whatever is shown and keeps the texts in order, so a test can check
    // both their number and their wording.
    ui::MessageResult show(const ui::Message &m) override
    {
        textos << m.text;
        return ui::MessageResult::Ok;
    }
    QStringList textos;
};

class TelaConfiguraCte : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Config() returns a reference to state shared by the whole process, so whatever an
        // earlier test left, such as the login JOAO, is overwritten here before a screen reads it.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.VersaoManualCTe = QStringLiteral("vm200");
        c.CnpjEmpresa = QStringLiteral("11.222.333/0001-81");
        c.Uf = QStringLiteral("SP");
        // The session starts without a certificate password. Tests that need one set it before
        // abre() or store it on the server.
        c.SenhaCertificado.clear();
        c.EnvioRemotoCte = QStringLiteral("NAO");
        db->exec(QString::fromUtf8("Update FILIAL set Ambiente='Homologação', CertificadoDigital=NULL where Filial='01'"));
    }
    std::unique_ptr<TForm_ConfiguraCte> abre()
    {
        auto t = std::make_unique<TForm_ConfiguraCte>(operacional);
        // The unique_ptr owns the form. With WA_DeleteOnClose on, closing the form would delete it
        // once and the pointer a second time.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        // Wraps the real session loader: the call is noted as login/branch, for example MASTER/01,
        // and then carried out, so shell::Config() changes too. The lambda holds this, so the form
        // must be destroyed before the fixture.
        t->carregaSessao = [this](const QString &login, const QString &filial) {
            sessoes << login + u'/' + filial;
            return shell::CarregaSessao(login, filial, *operacional, shell::Config());
        };
        t->show();
        return t;
    }
    // Reads the table directly, past the form's dataset, so it shows what was really stored. NULL
    // and blanks both come back as an empty string. The column name is pasted into the SQL, so
    // pass fixed names only.
    QString filial(const char *coluna)
    {
        return db->scalar(QStringLiteral("Select %1 from FILIAL where Filial='01'").arg(QLatin1String(coluna))).toString().trimmed();
    }
    // The value in the screen's own dataset, unsaved edits included; compare it with filial() to
    // tell a pending change from a stored one.
    data::Field *campo(TForm_ConfiguraCte &t, const char *nome) { return t.ClientDataSet_Filial->fieldByName(QLatin1String(nome)); }
    QString naInstalacao(const QString &nome) const { return QDir(home.path()).filePath(nome); }

    // Members are built in this order and destroyed in reverse. The temporary home is there before
    // the server and outlives it, and db and operacional are taken from f, so they have to stay
    // below it.
    test::TemporaryHome home;
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    MensagensDaConfiguracao mensagens;
    QStringList sessoes;
};

TEST_F(TelaConfiguraCte, theOpeningSetsTheComponentAndOnlyMasterGetsTheEnvironmentList)
{
    auto t = abre();
    EXPECT_EQ(t->windowTitle(), QString::fromUtf8("Configurações Gerais do CT-e"));
    EXPECT_EQ(t->PageControl_Config->count(), 5);
    EXPECT_EQ(t->PageControl_Config->currentIndex(), 0);
    EXPECT_EQ(campo(*t, "RazaoSocial")->asString().trimmed(), "TRANSPORTES DEMONSTRACAO LTDA");
    EXPECT_TRUE(t->DBComboBox_Ambiente->isEnabled());
    EXPECT_FALSE(t->GroupBox_Proxy->isEnabled());
    // The session's CNPJ with its punctuation, 11.222.333/0001-81, reaches the component as its 14
    // digits.
    EXPECT_EQ(t->zazCTe1->CNPJ(), "11222333000181");
    EXPECT_EQ(t->zazCTe1->Ambiente(), fiscal::TAmbienteKind::akHomologacao);
    // vm200: the version's 1.04 DACTE files, then the program folder's template and default logo
    EXPECT_EQ(t->zazCTe1->VersaoManual(), fiscal::TVersaoManualCTe::vm200);
    EXPECT_TRUE(t->zazCTe1->DacteSettings().ModeloRetrato.endsWith(QStringLiteral("Templates\\Dacte\\Retrato.rtm")));
    // the default logo: a picture the installation holds in its Templates/Dacte
    const QString logo = t->zazCTe1->DacteSettings().LogotipoEmitente;
    EXPECT_EQ(QDir::fromNativeSeparators(logo), QDir(home.path()).filePath(QStringLiteral("Templates/Dacte/LogoPadrao.jpg")));
    // QImage is null both when the file is absent and when it cannot be decoded, so this proves
    // more than the path comparison.
    EXPECT_FALSE(QImage(logo).isNull()) << logo.toStdString();
    EXPECT_FALSE(t->zazCTe1->DacteSettings().LogotipoEmitente.contains(QStringLiteral("1.04")));
    EXPECT_EQ(t->zazCTe1->DacteSettings().FraseHomologacao, "SEM VALOR FISCAL");
    // The row has no certificate, so the label keeps its fixed text, trailing blank included, and
    // shows no date.
    EXPECT_EQ(t->Label_VencimentoCertificado->text(), QString::fromUtf8("Certificado Válido até "));

    // The second screen opens under another login and with an environment name the component does
    // not know. Both are set before abre() because they are applied at opening.
    shell::Config().Login = QStringLiteral(" JOAO ");
    db->exec(QStringLiteral("Update FILIAL set Ambiente='Teste' where Filial='01'"));
    auto outro = abre();
    EXPECT_FALSE(outro->DBComboBox_Ambiente->isEnabled());
    EXPECT_EQ(outro->zazCTe1->Ambiente(), fiscal::TAmbienteKind::akHomologacao) << "an unknown environment leaves the component's";
}

TEST_F(TelaConfiguraCte, aSaveIsRefusedWhileTheBatchScreenIsOpen)
{
    auto t = abre();
    // A bare widget that is never shown is enough to cause the refusal: the object name decides,
    // not the class or the visibility. It must be alive when the save is triggered.
    QWidget lote;
    lote.setObjectName(QStringLiteral("Form_CTe"));
    t->ClientDataSet_Filial->edit();
    campo(*t, "VersaoManualCTe")->setValue(QStringLiteral("vm104"));
    // A password typed along with the refused edit must not reach the server either; the last
    // check of the test looks for it in the store.
    t->Edit_SenhaCertificado->setText(QStringLiteral("nova"));
    t->Action_Confirmar->trigger();
    ASSERT_EQ(mensagens.textos.size(), 1);
    EXPECT_TRUE(mensagens.textos[0].startsWith(QString::fromUtf8("Você precisa fechar a tela de Emissão de CT-e para efetuar\rsalvar")));
    // The table still holds the old version and the dataset agrees with it: the refusal drops the
    // edit, so a later save cannot carry vm104 along.
    EXPECT_EQ(filial("VersaoManualCTe"), "vm200");
    EXPECT_EQ(campo(*t, "VersaoManualCTe")->asString().trimmed(), "vm200") << "the row's edit is cancelled";
    EXPECT_TRUE(sessoes.isEmpty());
    EXPECT_TRUE(cte::server::leSegredosDoCTe(*db, QStringLiteral("01")).senhaCertificado.isEmpty());
}

TEST_F(TelaConfiguraCte, aSaveWritesTheRowKeepsThePasswordsEncryptedAndReloadsTheSession)
{
    auto t = abre();
    t->ClientDataSet_Filial->edit();
    campo(*t, "VersaoManualCTe")->setValue(QStringLiteral("vm104"));
    campo(*t, "Ambiente")->setValue(QString::fromUtf8("Produção"));
    t->Edit_SenhaCertificado->setText(QStringLiteral("senha do pfx"));
    t->Edit_SenhaSmtp->setText(QStringLiteral("senha smtp"));
    // One trigger posts the row, sends both typed passwords, reloads the session and empties the
    // certificate password box.
    t->Action_Confirmar->trigger();
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join(u'|').toStdString();
    EXPECT_EQ(filial("VersaoManualCTe"), "vm104");
    EXPECT_EQ(sessoes, QStringList{QStringLiteral("MASTER/01")});
    EXPECT_EQ(shell::Config().VersaoManualCTe, "vm104");
    EXPECT_EQ(shell::Config().Ambiente, QString::fromUtf8("Produção"));
    // The empty box matters for the next save, where text left in it would count as typed again.
    EXPECT_TRUE(t->Edit_SenhaCertificado->text().isEmpty());
    const cte::server::SegredosDoCTe s = cte::server::leSegredosDoCTe(*db, QStringLiteral("01"));
    EXPECT_EQ(s.senhaCertificado, "senha do pfx");
    EXPECT_EQ(s.senhaSmtp, "senha smtp");
    // The password comes back through leSegredosDoCTe, while its namesake column in FILIAL stays
    // empty.
    EXPECT_TRUE(filial("SenhaCertificado").isEmpty());

    // empty password edits keep the stored ones
    t->ClientDataSet_Filial->edit();
    // Changes one plain field with nothing typed as a password, so a save that wrote an empty
    // password over the stored one would show in the last check.
    campo(*t, "Fone")->setValue(QStringLiteral("(11)5555-0000"));
    t->Action_Confirmar->trigger();
    EXPECT_EQ(filial("Fone"), "(11)5555-0000");
    EXPECT_EQ(cte::server::leSegredosDoCTe(*db, QStringLiteral("01")).senhaCertificado, "senha do pfx");
}

TEST_F(TelaConfiguraCte, theCertificateListShowsTheFolderSelectsAndRemoves)
{
    const test::TestPki &pki = test::testPki();
    QDir pasta(naInstalacao(QStringLiteral("Certificados")));
    pasta.mkpath(QStringLiteral("."));
    ASSERT_TRUE(QFile::copy(pki.validP12, pasta.filePath(QStringLiteral("valido.pfx"))));
    ASSERT_TRUE(QFile::copy(pki.otherCaP12, pasta.filePath(QStringLiteral("outro.pfx"))));
    shell::Config().SenhaCertificado = pki.password;
    auto t = abre();

    QStringList listados;
    // Takes the place of running the dialog modally: it reads the filled list, clicks the button
    // and hands back the dialog's result.
    t->mostraSelecaoDeCertificado = [&](TfrmSelectCertificate &d) {
        for (int i = 0; i < d.lbList->count(); ++i)
            listados << d.lbList->item(i)->text();
        d.lbList->setCurrentRow(d.lbList->count() > 0 ? 0 : -1);
        d.Button_Selecionar->click();
        return d.result();
    };
    t->RepositorioDeCertificados();
    // The order of the files in the folder is not fixed, so both lists are sorted. For the same
    // reason row 0 may be either certificate, and the choice is only checked to be one of the two.
    listados.sort();
    QStringList esperados{pki.validSubject, pki.otherSubject};
    esperados.sort();
    EXPECT_EQ(listados, esperados);
    const QString escolhido = campo(*t, "CertificadoDigital")->asString();
    EXPECT_TRUE(esperados.contains(escolhido)) << escolhido.toStdString();
    EXPECT_EQ(t->mStatus->toPlainText(), QStringLiteral("Certificado configurado: %1.").arg(escolhido));

    // "Remover" with nothing selected empties the column
    t->mostraSelecaoDeCertificado = [](TfrmSelectCertificate &d) {
        // In a QListWidget the selection and the current row are separate things, so both are
        // cleared before the click.
        d.lbList->clearSelection();
        d.lbList->setCurrentRow(-1);
        d.Button_Remover->click();
        EXPECT_EQ(d.FSelectedCertificateName, QString());
        return d.result();
    };
    t->RepositorioDeCertificados();
    EXPECT_EQ(campo(*t, "CertificadoDigital")->asString(), QString());

    // the file button stores the chosen file's full name
    t->escolheArquivoDoCertificado = [&] { return pasta.filePath(QStringLiteral("valido.pfx")); };
    t->Button_Certificado->click();
    EXPECT_EQ(QDir::fromNativeSeparators(campo(*t, "CertificadoDigitalCaminho")->asString()), pasta.filePath(QStringLiteral("valido.pfx")));
}

TEST_F(TelaConfiguraCte, anExpiredCertificateShowsItsDate)
{
    const test::TestPki &pki = test::testPki();
    fiscal::TfdCTe leitor;
    // The PIN goes in first because SetText already opens the file with it.
    leitor.SetPinCode(pki.password);
    // the check of an expired certificate fails; its date is still read
    EXPECT_ANY_THROW(leitor.NomeCertificado().SetText(pki.expiredP12));
    const QDate vencimento = leitor.ValidadeCertificado().date();
    ASSERT_LT(vencimento, QDate::currentDate());
    db->exec(QStringLiteral("Update FILIAL set CertificadoDigital=:C where Filial='01'"), {data::Param{QStringLiteral("C"), pki.expiredP12}});
    // the session holds no password: the screen asks the server for the branch's
    cte::server::gravaSenhasDoCTe(*db, QStringLiteral("01"), pki.password, QString());
    // With the session password empty, a date on the label shows that the password came from the
    // server.
    ASSERT_TRUE(shell::Config().SenhaCertificado.isEmpty());
    auto t = abre();
    EXPECT_EQ(t->Label_VencimentoCertificado->text(),
              QString::fromUtf8("Certificado Válido até ") + vencimento.toString(QStringLiteral("dd/MM/yyyy")));
}

TEST_F(TelaConfiguraCte, theLogoStoresJpegAndBitmapOnlyAndACancelledDialogCancelsTheEdit)
{
    auto t = abre();
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    struct Caso {
        const char *arquivo, *formato;
        bool guarda;
    };
    // The field guarda tells whether the bytes are to be stored. The upper-case BMP shows that the
    // extension is matched without regard to case.
    const Caso casos[] = {{"logo.jpg", "JPG", true}, {"logo.BMP", "BMP", true}, {"logo.png", "PNG", false}};
    for (const Caso &c : casos) {
        const QString nome = naInstalacao(QLatin1String(c.arquivo));
        ASSERT_TRUE(imagem.save(nome, c.formato));
        // Drops the edit the previous case left open. Without this, isEditing() would already be
        // true and would prove nothing about the click.
        t->ClientDataSet_Filial->cancel();
        t->escolheLogo = [nome] { return nome; };
        t->Button_Logo->click();
        // True for the PNG as well: its bytes are refused, but the row has already gone into edit.
        EXPECT_TRUE(t->ClientDataSet_Filial->isEditing()) << c.arquivo;
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compares the result of a comparison: for JPG and BMP the field must equal the file byte
        // for byte, for PNG it must differ.
        EXPECT_EQ(campo(*t, "LogoEmitente")->value().toByteArray() == f.readAll(), c.guarda) << c.arquivo;
    }
    // An empty name means the dialog was cancelled. The row is still in edit from the PNG case, so
    // the check below sees that very edit being cancelled.
    t->escolheLogo = [] { return QString(); };
    t->Button_Logo->click();
    EXPECT_FALSE(t->ClientDataSet_Filial->isEditing());
}

TEST_F(TelaConfiguraCte, theServiceStatusShowsTheAnswerOrFails)
{
    const test::TestPki &pki = test::testPki();
    QDir(home.path()).mkpath(QStringLiteral("Certificados"));
    ASSERT_TRUE(QFile::copy(pki.caPem, naInstalacao(QStringLiteral("Certificados/ac-confiaveis.pem"))));
    test::FakeSefaz sefaz;
    // The list is for homologation and SP, the environment and state SetUp gave the branch, so the
    // three have to stay in step.
    sefaz.writeCteServerList(naInstalacao(QStringLiteral("cteServidoresHom.ini")), {QStringLiteral("SP")});
    db->exec(QStringLiteral("Update FILIAL set CertificadoDigital=:C where Filial='01'"), {data::Param{QStringLiteral("C"), pki.validP12}});
    shell::Config().SenhaCertificado = pki.password;
    auto t = abre();
    t->Panel_StatusDoServico->click();
    EXPECT_EQ(t->mStatus->toPlainText(), QString::fromUtf8("Status do Serviço OK.")) << mensagens.textos.join(u'|').toStdString();
    // 107 is the tax authority's code for a service in operation.
    EXPECT_TRUE(t->mOutput->toPlainText().contains(QStringLiteral("<cStat>107</cStat>"))) << t->mOutput->toPlainText().toStdString();
    EXPECT_TRUE(t->mOutput->toPlainText().contains(u'\n')) << "formatted";
    EXPECT_TRUE(t->Panel_StatusDoServico->isEnabled());

    sefaz.setRefuseConnections(true);
    t->Panel_StatusDoServico->click();
    EXPECT_EQ(t->mStatus->toPlainText(), QStringLiteral("Verificando status... falha"));
    EXPECT_EQ(mensagens.textos.size(), 1);
    EXPECT_TRUE(t->Panel_StatusDoServico->isEnabled());
}

TEST_F(TelaConfiguraCte, theStatusScreenUsesTheBranchRowAndShowsTheAnswerOrFails)
{
    const test::TestPki &pki = test::testPki();
    QDir(home.path()).mkpath(QStringLiteral("Certificados"));
    ASSERT_TRUE(QFile::copy(pki.caPem, naInstalacao(QStringLiteral("Certificados/ac-confiaveis.pem"))));
    test::FakeSefaz sefaz;
    sefaz.writeCteServerList(naInstalacao(QStringLiteral("cteServidoresHom.ini")), {QStringLiteral("SP")});
    db->exec(QStringLiteral("Update FILIAL set CertificadoDigital=:C where Filial='01'"), {data::Param{QStringLiteral("C"), pki.validP12}});
    cte::server::gravaSenhasDoCTe(*db, QStringLiteral("01"), pki.password, QString());
    remote::ConnectionBroker *comercial = &f.broker(remote::identity::Comercial);

    struct Caso {
        const char *ambiente;
        fiscal::TAmbienteKind esperado;
    };
    const Caso casos[] = {{"Produção", fiscal::TAmbienteKind::akProducao},
                          {"Homologação", fiscal::TAmbienteKind::akHomologacao},
                          {"Teste", fiscal::TAmbienteKind::akHomologacao}};   // the component's own, unchanged
    for (const Caso &c : casos) {
        db->exec(QStringLiteral("Update FILIAL set Ambiente=:A where Filial='01'"), {data::Param{QStringLiteral("A"), QString::fromUtf8(c.ambiente)}});
        shell::Config().SenhaCertificado.clear();
        TForm_StatusServico t(comercial);
        EXPECT_EQ(t.zazCTe1->Ambiente(), c.esperado) << c.ambiente;
        EXPECT_EQ(t.zazCTe1->CNPJ(), "11222333000181");
        EXPECT_EQ(t.zazCTe1->VersaoManual(), fiscal::TVersaoManualCTe::vm200);
    }

    // Opened after the loop, whose last case left Ambiente at Teste. That falls back to
    // homologation, the environment whose server list was written above, so the order of the cases
    // matters.
    TForm_StatusServico t(comercial);
    t.Action_VerificarAgora->trigger();
    EXPECT_EQ(t.mStatus->toPlainText(), QString::fromUtf8("Status do Serviço OK.")) << mensagens.textos.join(u'|').toStdString();
    EXPECT_TRUE(t.mOutput->toPlainText().contains(QStringLiteral("<cStat>107</cStat>")));
    EXPECT_TRUE(t.mOutput->toPlainText().contains(u'\n')) << "formatted";
    sefaz.setRefuseConnections(true);
    t.Action_VerificarAgora->trigger();
    EXPECT_EQ(t.mStatus->toPlainText(), QStringLiteral("Verificando status... falha"));
    // The answer of the first query must not stay on view beside a failure.
    EXPECT_TRUE(t.mOutput->toPlainText().isEmpty());
    EXPECT_EQ(mensagens.textos.size(), 1);
}

// A branch whose certificate the server keeps: the settings screen, the status screen and the
// SEFAZ screens' set-up neither ask for its PIN nor open a certificate here, show the server's
// certificate's expiry, and the status of the service is what SEFAZ answered the server.
TEST_F(TelaConfiguraCte, aCertificateKeptOnTheServerIsNotOpenedHereAndTheServerAsksTheStatus)
{
    const test::TestPki &pki = test::testPki();
    cte::teste::confiaNaRaizDeTeste(home.path());
    test::FakeSefaz sefaz;
    sefaz.writeCteServerList(naInstalacao(QStringLiteral("cteServidoresHom.ini")), {QStringLiteral("SP")});
    // Stored before a screen opens, since the opening is where a screen would load a certificate
    // of its own.
    cte::teste::certificadoNoServidor(*db);
    // the workstation has the file and no PIN: opening it here would fail ("PIN incorreto")
    db->exec(QStringLiteral("Update FILIAL set CertificadoDigital=:C where Filial='01'"), {data::Param{QStringLiteral("C"), pki.validP12}});
    shell::Config().CertificadoDigital = pki.validP12;
    fiscal::TfdCTe leitor;
    leitor.SetPinCode(pki.password);
    leitor.NomeCertificado().SetText(pki.validP12);
    const QString validade = leitor.ValidadeCertificado().date().toString(QStringLiteral("dd/MM/yyyy"));
    // An invalid date gives an empty string, and the label comparison would then pass with no date
    // shown.
    ASSERT_FALSE(validade.isEmpty());

    auto t = abre();
    // The row and the session both name the file, yet the component has neither a name nor a PIN,
    // so the screen did not load it.
    EXPECT_TRUE(t->zazCTe1->NomeCertificado().Text().trimmed().isEmpty());
    EXPECT_TRUE(t->zazCTe1->PinCode().isEmpty());
    EXPECT_EQ(t->Label_VencimentoCertificado->text(), QString::fromUtf8("Certificado Válido até ") + validade);
    t->Panel_StatusDoServico->click();
    EXPECT_EQ(t->mStatus->toPlainText(), QString::fromUtf8("Status do Serviço OK.")) << mensagens.textos.join(u'|').toStdString();
    EXPECT_TRUE(t->mOutput->toPlainText().contains(QStringLiteral("<cStat>107</cStat>"))) << t->mOutput->toPlainText().toStdString();

    TForm_StatusServico status(&f.broker(remote::identity::Comercial));
    EXPECT_TRUE(status.zazCTe1->NomeCertificado().Text().trimmed().isEmpty());
    EXPECT_TRUE(status.zazCTe1->PinCode().isEmpty());
    // Forgets the query made by the settings screen, so the count of one below belongs to this
    // screen alone.
    sefaz.clearRequests();
    status.Action_VerificarAgora->trigger();
    EXPECT_EQ(status.mStatus->toPlainText(), QString::fromUtf8("Status do Serviço OK.")) << mensagens.textos.join(u'|').toStdString();
    EXPECT_TRUE(status.mOutput->toPlainText().contains(QStringLiteral("<cStat>107</cStat>")));
    EXPECT_EQ(sefaz.requests().size(), 1);
    // SEFAZ unreachable from the server: the failure is said, in Portuguese
    sefaz.setRefuseConnections(true);
    mensagens.textos.clear();
    status.Action_VerificarAgora->trigger();
    EXPECT_EQ(status.mStatus->toPlainText(), QStringLiteral("Verificando status... falha"));
    ASSERT_EQ(mensagens.textos.size(), 1);
    EXPECT_TRUE(mensagens.textos.first().contains(QString::fromUtf8("O SEFAZ não respondeu ao servidor"))) << mensagens.textos.first().toStdString();

    // the cancellation, correction-letter and voiding screens' set-up
    fiscal::TfdCTe cte;
    fiscal::TfdCTeDataSet ds;
    tela::preparaDaSessao(cte, ds, *operacional, {false, false});
    EXPECT_TRUE(cte.NomeCertificado().Text().trimmed().isEmpty());
    EXPECT_TRUE(cte.PinCode().isEmpty());
    EXPECT_TRUE(shell::Config().SenhaCertificado.isEmpty());
}

} // namespace
