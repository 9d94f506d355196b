/*
 * Runs TfdCTeEventos against a throwaway installation folder: a test builds the component, changes
 * its settings or the files under that folder, and compares what comes back, what lands on disk or
 * what is thrown. Files that stand for the installation's own copies are written before the
 * component is constructed, so that the shipped ones meet them already in place. The disk is
 * written and read through small helpers that bypass the component, which keeps the two sides of a
 * comparison independent. Refusals are checked by exception type, and mostly by class name and
 * exact message as well.
 */
#include "fiscaldocs/cte_mdfe/CTeEventos.h"

#include "Levantada.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace cv::fiscal;
using cv::fiscal::test::raised;

namespace {

// Creates the missing parent folders and replaces the whole content. It returns void because
// ASSERT_TRUE needs that; a failed assertion leaves only this helper, and the calling test goes
// on. The QFile closes on return, so the bytes are on disk before the component reads them.
void escrever(const QString &arquivo, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives an empty array for a missing file as well as for an empty one, so a check on the content
// simply fails. The bytes come back raw, which lets a test compare encoding and line ends as they
// are stored.
QByteArray ler(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// GoogleTest builds a new fixture object for each test, so no test sees the files of another. The
// component is a local of the test body and is destroyed before m_home.
class CustomCTeTest : public ::testing::Test
{
protected:
    // Joins with forward slashes and creates nothing. Expected values therefore go through
    // QDir::toNativeSeparators wherever the component answers with native paths.
    QString naInstalacao(const QString &nome) const { return QDir(m_home.path()).filePath(nome); }

    cv::test::TemporaryHome m_home;
};

}  // namespace

TEST_F(CustomCTeTest, AnUnconfiguredComponentReadsTheInstallationFoldersWithAFinalSeparator)
{
    // Only the schemas folder is made by hand; the templates and log folders are expected back by
    // name without the test creating them.
    QDir(m_home.path()).mkpath(QStringLiteral("Esquemas"));
    TfdCTeEventos c;
    const QString sep = QDir::separator();
    EXPECT_EQ(c.DiretorioEsquemas(), QDir::toNativeSeparators(naInstalacao("Esquemas")) + sep);
    EXPECT_EQ(c.DiretorioTemplates(), QDir::toNativeSeparators(naInstalacao("Templates")) + sep);
    EXPECT_EQ(c.DiretorioLog(), QDir::toNativeSeparators(naInstalacao("Log")) + sep);
    // A file setting carries no final separator, unlike the three folder settings above.
    EXPECT_EQ(c.ArquivoServidoresHom(), QDir::toNativeSeparators(naInstalacao("nfeServidoresHom.ini")));
    EXPECT_EQ(c.Ambiente(), TAmbienteKind::akHomologacao);
    // The text code follows the enum: akHomologacao gives "2" and akProducao gives "1", with no
    // setter of its own called here.
    EXPECT_EQ(c.TipoAmbiente(), "2");
    c.SetAmbiente(TAmbienteKind::akProducao);
    EXPECT_EQ(c.TipoAmbiente(), "1");
    // Writing the templates folder records the allowed-elements file inside it.
    c.SetDiretorioTemplates(QStringLiteral("Templates\\"));
    EXPECT_EQ(c.ArquivoElementosPermitidos(), c.DiretorioTemplates() + "elementospermitidos.bin");
    // A path that leaves the installation is refused.
    EXPECT_THROW(c.SetDiretorioLogErro(QStringLiteral("../fora")), EfdCTeException);
}

TEST_F(CustomCTeTest, LocalAcceptsOnlyAStateOfTheListAndGivesItsCode)
{
    TfdCTeEventos c;
    // The entries have the form UF=code in alphabetical order, for the 26 states and the Federal
    // District. The code of the current state is the part after the equals sign, so SP gives 35
    // and RJ gives 33.
    EXPECT_EQ(c.LocalList().size(), 27);
    EXPECT_EQ(c.LocalList().first(), "AC=12");
    EXPECT_EQ(c.LocalList().last(), "TO=17");
    EXPECT_EQ(c.Local(), "SP");
    EXPECT_EQ(c.CodigoUFLocal(), "35");
    const auto r = raised([&] { c.SetLocal(QStringLiteral("XX")); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, "EfdCTeException");
    EXPECT_EQ(r->message, QStringLiteral(u"Valor inválido para Local: XX"));
    // The refused value must not replace the state held before the call, so the check comes before
    // a new one is accepted.
    EXPECT_EQ(c.Local(), "SP");
    c.SetLocal(QStringLiteral("RJ"));
    EXPECT_EQ(c.CodigoUFLocal(), "33");
    // The failure is on record in the program folder's exception log.
    EXPECT_TRUE(ler(naInstalacao("cte_exception.log")).contains("EfdCTeException : Valor inv"));
}

TEST_F(CustomCTeTest, TheShippedServerListsAreLaidAndAMissingOneFailsWithItsFullName)
{
    // Written before the component exists, and with one service address filled in, so that laying
    // the shipped lists could be caught overwriting it.
    escrever(naInstalacao("cteServidoresHom.ini"), "[SP]\r\nCTeRecepcaoEvento=https://propria\r\n");
    // A new component starts in homologation, so ServersIni() below reads nfeServidoresHom.ini and
    // not the cteServidoresHom.ini just written.
    TfdCTeEventos c;
    // Shipped: every state with every service key, the URLs for the installation to fill.
    cv::os::IniFile &hom = c.ServersIni();
    // The 27 states, and the NF-e's contingency servers SVCAN and SVCRS: the NF-e reads the same files.
    EXPECT_EQ(hom.sections().size(), 29);
    // Both checks are needed for a key: it has to be present in the section, and its value has to
    // be blank.
    for (const char *key : {"CteStatusServico", "CTeRecepcao", "CTeRetRecepcao", "CTeInutilizacao", "CTeRecepcaoEvento", "CTeConsulta",
                            "NfeStatusServico2", "NfeRecepcao2", "RecepcaoEvento3", "nfeDistDFeInteresse", "TargetNamespaceCCe"}) {
        EXPECT_TRUE(hom.hasKey(QStringLiteral("SP"), QLatin1String(key))) << key;
        EXPECT_TRUE(hom.readString(QStringLiteral("SP"), QLatin1String(key)).isEmpty()) << key;
    }
    // The contingency servers belong to the NF-e, so their sections hold NF-e keys and no CT-e
    // ones.
    EXPECT_TRUE(hom.hasKey(QStringLiteral("SVCAN"), QStringLiteral("NfeRecepcao2")));
    EXPECT_FALSE(hom.hasKey(QStringLiteral("SVCRS"), QStringLiteral("CTeRecepcao")));
    // An installation's own list is never replaced.
    EXPECT_EQ(cv::os::IniFile(naInstalacao("cteServidoresHom.ini")).readString("SP", "CTeRecepcaoEvento"), "https://propria");

    // QFile::remove returns false for a file that is not there, so this also proves that the
    // production list had been laid. The assertion is fatal because the error expected below
    // depends on the file being gone.
    ASSERT_TRUE(QFile::remove(naInstalacao("nfeServidoresProd.ini")));
    c.SetAmbiente(TAmbienteKind::akProducao);
    // The homologation list is already loaded at this point. The throw shows that it is not handed
    // out for production, and that the removed file is not laid again on the way.
    const auto r = raised([&] { c.ServersIni(); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, "EfdCTeFileNotFoundException");
    EXPECT_EQ(r->message, QStringLiteral(u"O arquivo de servidores informado não existe: ")
                              + QDir::toNativeSeparators(naInstalacao("nfeServidoresProd.ini")));

    // The kept list follows the environment's file.
    c.SetAmbiente(TAmbienteKind::akHomologacao);
    // A bare file name resolves under the installation. Changing it must also drop the list loaded
    // before, otherwise the blank address of the shipped file would come back.
    c.SetArquivoServidoresHom(QStringLiteral("cteServidoresHom.ini"));
    EXPECT_EQ(c.ServersIni().readString("SP", "CTeRecepcaoEvento"), "https://propria");
}

TEST_F(CustomCTeTest, SalvarLogWritesUtf8WhenAskedAndAlwaysFiresBothEvents)
{
    TfdCTeEventos c;
    // A fixed clock makes the file names predictable: this instant gives the prefix
    // 2012-11-01-13-09-54-828.
    c.Relogio = [] { return QDateTime(QDate(2012, 11, 1), QTime(13, 9, 54, 828)); };
    QStringList onLog, onContent;
    // Joining the arguments with bars lets one string comparison check their values, their order
    // and the number of calls. An empty id shows as two bars in a row.
    c.OnLog = [&](const QString &n, const QString &id, const QString &f) { onLog << n + '|' + id + '|' + f; };
    c.OnLogContent = [&](const QString &n, const QString &id, const QString &f, const QString &x) {
        onContent << n + '|' + id + '|' + f + '|' + x;
    };
    const QString xml = QStringLiteral(u"<a>Conceição</a>");

    c.SetGravarLogs(false);
    // With logging off the returned path is empty and not even the Log folder appears, yet both
    // events fire. OnLog then gets the bare file name, as there is no path to report.
    EXPECT_TRUE(c.SalvarLog(xml, QStringLiteral("sta"), QString(), QString()).isEmpty());
    EXPECT_FALSE(QDir(naInstalacao("Log")).exists());
    EXPECT_EQ(onLog, QStringList{"sta||2012-11-01-13-09-54-828-sta.xml"});
    EXPECT_EQ(onContent, QStringList{QStringLiteral(u"sta||2012-11-01-13-09-54-828-sta.xml|<a>Conceição</a>")});

    // The lists are emptied so that the second round is judged on its own events.
    onLog.clear();
    onContent.clear();
    c.SetGravarLogs(true);
    const QString escrito = c.SalvarLog(xml, QStringLiteral("ped-eve"), QStringLiteral("123"), QString());
    const QString esperado = QDir::toNativeSeparators(naInstalacao("Log/2012-11-01-13-09-54-828-123-ped-eve.xml"));
    EXPECT_EQ(escrito, esperado);
    // The two accented letters take two bytes each in UTF-8, so a file written in a one-byte
    // encoding would differ here.
    EXPECT_EQ(ler(esperado), xml.toUtf8());
    // Once a file is written OnLog receives its full native path, while the content event still
    // gets the bare name.
    EXPECT_EQ(onLog, QStringList{"ped-eve|123|" + esperado});
    // The utility object's own notice is passed on too.
    EXPECT_TRUE(onContent.contains(QStringLiteral(u"ped-eve|123|2012-11-01-13-09-54-828-123-ped-eve.xml|<a>Conceição</a>")));
}

TEST_F(CustomCTeTest, NomeArquivoLogFollowsTheClock)
{
    TfdCTeEventos c;
    // Hours, minutes and seconds are padded to two digits but milliseconds are not: 08:00:00.005
    // becomes 08-00-00-5. An empty id takes its dash with it, so no double dash is left in the
    // name.
    const struct { QTime at; QString id; QString nome; } cases[] = {
        {QTime(13, 9, 54, 828), "351000002731944", "2012-11-01-13-09-54-828-351000002731944-pro-rec.xml"},
        {QTime(13, 9, 54, 828), "", "2012-11-01-13-09-54-828-pro-rec.xml"},
        {QTime(8, 0, 0, 5), "1", "2012-11-01-08-00-00-5-1-pro-rec.xml"},
    };
    for (const auto &k : cases) {
        // The lambda refers to k, so it may be called only during this pass; the next pass or the
        // reset after the loop replaces it.
        c.Relogio = [&] { return QDateTime(QDate(2012, 11, 1), k.at); };
        EXPECT_EQ(c.NomeArquivoLog(QStringLiteral("pro-rec"), k.id), k.nome);
    }
    // The workstation's clock never gives one name twice.
    c.Relogio = nullptr;
    // The two calls can fall within the same millisecond and must still differ, or one log would
    // overwrite the other.
    EXPECT_NE(c.NomeArquivoLog(QStringLiteral("eve"), QString()), c.NomeArquivoLog(QStringLiteral("eve"), QString()));
}

TEST_F(CustomCTeTest, TheCertificateNameLoadsTheCertificateOnlyWhenNotEmpty)
{
    const auto &pki = cv::test::testPki();
    TfdCTeEventos c;
    // The PIN is set first because opening the PKCS#12 file needs its password, and SetText loads
    // the certificate at once.
    c.SetPinCode(pki.password);
    c.NomeCertificado().SetText(QString());
    EXPECT_TRUE(c.NomeCertificadoGravado().isEmpty());
    // The signer was asked nothing: it would have refused an empty name, leaving a log line.
    EXPECT_FALSE(QFile::exists(naInstalacao("cte_exception.log")));

    const QString ausente = naInstalacao("nao-existe.pfx");
    // The exception leaves SetText itself, not a later use of the certificate, and its message
    // ends with the path as it was given.
    const auto r = raised([&] { c.NomeCertificado().SetText(ausente); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, "EfdCTeCertStoreException");
    EXPECT_EQ(r->message, QStringLiteral(u"Arquivo do certificado não encontrado: ") + ausente);

    c.NomeCertificado().SetText(pki.validP12);
    EXPECT_EQ(c.NomeCertificadoGravado(), pki.validP12);
    // The expected date is read straight from the same file through cv::xml::Certificate, so the
    // test depends on no fixed expiry date.
    EXPECT_EQ(c.ValidadeCertificado(), cv::xml::Certificate::openPkcs12(pki.validP12, pki.password).notAfter().toLocalTime());
    // The same missing path that makes SetText throw is answered with false here.
    EXPECT_FALSE(c.DefinirCertificado(ausente));

    const auto semLista = raised([&] { c.ListarCertificados(nullptr); });
    ASSERT_TRUE(semLista);
    EXPECT_EQ(semLista->className, "EfdCTeCheckParams");
    // The blank after the full stop is part of the expected message.
    EXPECT_EQ(semLista->message, QStringLiteral(u"A lista do certificado não foi instanciada. "));
}

TEST_F(CustomCTeTest, EverySettingReachesTheSignerAtItsNextUse)
{
    TfdCTeEventos c;
    c.SetPinCode(QStringLiteral("1234"));
    c.SetProxy(QStringLiteral("proxy:3128"));
    c.SetUsuario(QStringLiteral("usuario"));
    c.SetSenha(QStringLiteral("senha-proxy"));
    c.SetTimeOut(45);
    c.SetConexaoSegura(true);
    c.SetIgnoreInvalidCertificates(true);
    c.SetTipoCertificado(TCertificadoKind::ckLocalMachine);
    c.EmailSettings().Senha = QStringLiteral("senha-email");
    c.EmailSettings().Porta = 587;
    c.EmailSettings().EmailRemetente = QStringLiteral("cte@exemplo.com.br");
    // The signer is fetched after the setters, because asking for it is the moment at which the
    // component's settings have to be in place on it.
    Assinador &s = c.Signer();
    EXPECT_EQ(s.signerSettings().versao, 3);
    // One PIN serves two purposes and has to reach both the signature settings and the HTTP
    // settings; the certificate kind is likewise checked in both.
    EXPECT_EQ(s.signerSettings().pin, "1234");
    EXPECT_EQ(s.httpSettings().pin, "1234");
    EXPECT_EQ(s.httpSettings().proxy, "proxy:3128");
    EXPECT_EQ(s.httpSettings().usuarioProxy, "usuario");
    EXPECT_EQ(s.httpSettings().senhaProxy, "senha-proxy");
    EXPECT_EQ(s.httpSettings().timeOut, 45);
    EXPECT_TRUE(s.httpSettings().conexaoSegura);
    EXPECT_TRUE(s.httpSettings().ignorarCertificadosInvalidos);
    EXPECT_EQ(s.httpSettings().tipoCertificado, cv::xml::CertificateKind::LocalMachine);
    EXPECT_EQ(s.signerSettings().tipoCertificado, cv::xml::CertificateKind::LocalMachine);
    EXPECT_EQ(s.emailSettings().senha, "senha-email");
    EXPECT_EQ(s.emailSettings().porta, 587);
    EXPECT_EQ(s.emailSettings().remetente, "cte@exemplo.com.br");

    // The signer has been used by now. Changing two settings and asking for it again shows that
    // the values are not frozen at the first use.
    c.SetPinCode(QStringLiteral("9999"));
    c.SetTipoCertificado(TCertificadoKind::ckFile);
    EXPECT_EQ(c.Signer().signerSettings().pin, "9999");
    EXPECT_EQ(c.Signer().httpSettings().tipoCertificado, cv::xml::CertificateKind::File);
}

TEST_F(CustomCTeTest, ValidationRunsOnlyWhenAskedAndKeepsTheReasons)
{
    TfdCTeEventos c;
    const QString esquema = QDir(cv::test::schemasDir()).filePath(QStringLiteral("CTe_2.00/consStatServCTe_v2.00.xsd"));
    // The value 7 for tpAmb is the one thing wrong in this request, as the schema accepts 1 or 2.
    const QString invalido = QStringLiteral("<consStatServCte xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\">"
                                            "<tpAmb>7</tpAmb><xServ>STATUS</xServ></consStatServCte>");
    // A leftover entry is planted so that the empty list afterwards proves that the call clears
    // old reasons even when validation is switched off.
    c.ErrosValidador() << QStringLiteral("antes");
    c.ValidarXml(invalido, QStringLiteral("http://www.portalfiscal.inf.br/cte"), esquema);
    EXPECT_TRUE(c.ErrosValidador().isEmpty());
    c.ValidarXmlPorPasta(invalido);
    EXPECT_TRUE(c.ErrosValidador().isEmpty());

    c.SetValidarEsquemaAntesEnvio(true);
    EXPECT_THROW(c.ValidarXml(invalido, QStringLiteral("http://www.portalfiscal.inf.br/cte"), esquema),
                 EfdCTeSchemaValidationException);
    // The reasons stay readable after the exception, which is how a caller can show them. The
    // assertion is fatal since the next line inspects their text.
    ASSERT_FALSE(c.ErrosValidador().isEmpty());
    EXPECT_TRUE(c.ErrosValidador().join('\n').contains("tpAmb"));
    // The replacement works on a copy because QString::replace changes its object. Only 7 becomes
    // 2, and the successful run must also clear the reasons of the failed one.
    c.ValidarXml(QString(invalido).replace("<tpAmb>7", "<tpAmb>2"), QStringLiteral("http://www.portalfiscal.inf.br/cte"), esquema);
    EXPECT_TRUE(c.ErrosValidador().isEmpty());
}

TEST_F(CustomCTeTest, TemplatesComeBackWithoutAccentsAndAStateFolderWins)
{
    TfdCTeEventos c;
    const QString proprio = naInstalacao("Templates/proprio.xml");
    escrever(proprio, QStringLiteral(u"<a>Cobrança ção</a>").toUtf8());
    EXPECT_EQ(c.CarregarTemplate(proprio), "<a>Cobranca cao</a>");
    // Read once and kept, but not past a change of the file: same size, another time.
    escrever(proprio, QStringLiteral(u"<b>Cobrança ção</b>").toUtf8());
    {
        // The two texts have the same length, so only the time can reveal the change. It is pushed
        // 60 seconds ahead because both writes may fall within one tick of the file system.
        // setFileTime needs an open file, ReadWrite does not truncate it, and the block closes it
        // before the next read.
        QFile f(proprio);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    }
    EXPECT_EQ(c.CarregarTemplate(proprio), "<b>Cobranca cao</b>");
    QFile::remove(proprio);
    // A text already kept must not be served once its file is gone.
    EXPECT_THROW(c.CarregarTemplate(proprio), EfdCTeTemplateNotFoundException);

    const QString ausente = naInstalacao("Templates/nao-existe.xml");
    const auto r = raised([&] { c.CarregarTemplate(ausente); });
    ASSERT_TRUE(r);
    EXPECT_EQ(r->className, "EfdCTeTemplateNotFoundException");
    EXPECT_EQ(r->message, QStringLiteral(u"Arquivo de template não encontrado: ") + ausente);

    // State and manual version together choose the folder, here Templates/2.00/SP, so both are set
    // before the first event template is asked for.
    c.SetUF(QStringLiteral("SP"));
    c.SetVersaoManualCTe(TVersaoManualCTe::vm200);
    // The shipped common file serves every state...
    EXPECT_TRUE(c.CarregarTemplateEvento(QStringLiteral("envioEvento.xml")).contains("<chCTe>%s</chCTe>"));
    // Taken from Templates/2.00/SP, the name leads to Templates/2.00/EPEC, where the shipped file
    // lies. Backslashes have to work as separators too.
    EXPECT_TRUE(c.CarregarTemplateEvento(QStringLiteral("..\\EPEC\\assinarEpec.xml")).contains("<eventoCTe"));
    // ...unless the state's folder holds its own.
    escrever(naInstalacao("Templates/2.00/SP/envioEvento.xml"), "<proprioDeSP/>");
    // The common file was already loaded under this name, so the state's file must win even when
    // it appears later.
    EXPECT_EQ(c.CarregarTemplateEvento(QStringLiteral("envioEvento.xml")), "<proprioDeSP/>");
    c.SetUF(QStringLiteral("RJ"));
    EXPECT_TRUE(c.CarregarTemplateEvento(QStringLiteral("envioEvento.xml")).contains("<chCTe>%s</chCTe>"));
}

TEST_F(CustomCTeTest, TheInstallationKeepsItsOwnTemplates)
{
    // Placed before construction, so the shipped template of the same name finds it there and has
    // to leave it alone.
    escrever(naInstalacao("Templates/2.00/assinarEvento.xml"), "<meu/>");
    TfdCTeEventos c;
    EXPECT_EQ(ler(naInstalacao("Templates/2.00/assinarEvento.xml")), "<meu/>");
    for (const char *nome : {"1.03/status.xml", "1.04/inutilizarct.xml", "2.00/envioEventoCT_soap.xml", "2.00/evxml_dest.xml",
                             "2.00/envioCancelamentoEvento.xml", "2.00/EPEC/envioEvento.xml", "2.00/EPEC/Contingencia.ini"})
        EXPECT_TRUE(QFile::exists(naInstalacao(QStringLiteral("Templates/") + QLatin1String(nome)))) << nome;
    // Every request template fills exactly as many places as its callers give.
    const struct { const char *nome; int lugares; } contagens[] = {
        {"status.xml", 2}, {"assinar_ct.xml", 2}, {"consultarecibo.xml", 2}, {"inutilizarct.xml", 10},
        {"assinar_inutilizacao.xml", 2}, {"status_soap.xml", 3}, {"enviarct_soap.xml", 3},
        {"consultarecibo_soap.xml", 3}, {"inutilizarct_soap.xml", 3}, {"envioEvento.xml", 10},
        {"envioCancelamentoEvento.xml", 2}, {"envioEventoCT_soap.xml", 3}, {"evxml_dest.xml", 2},
        {"EPEC/envioEvento.xml", 10}, {"EPEC/assinarEpec.xml", 3}};
    // The count is made on the raw files. A missing file reads as empty text and counts 0, so it
    // fails with its name. assinarEvento.xml is absent from the table because this installation's
    // copy was replaced above.
    for (const auto &k : contagens) {
        const QString texto = QString::fromUtf8(ler(naInstalacao(QStringLiteral("Templates/2.00/") + QLatin1String(k.nome))));
        EXPECT_EQ(texto.count(QStringLiteral("%s")), k.lugares) << k.nome;
    }
    EXPECT_EQ(QString::fromUtf8(ler(naInstalacao("Templates/1.03/assinar_inutilizacao.xml"))).count("%s"), 2);
}

TEST_F(CustomCTeTest, FolderSettingsResolveUnderTheInstallation)
{
    TfdCTeEventos c;
    // The backslash has to become a real folder level, and the setter creates the folder at once.
    c.SetDiretorioLogErro(QStringLiteral("Erros\\CTe"));
    EXPECT_TRUE(QFileInfo(naInstalacao("Erros/CTe")).isDir());
    // An empty value selects a default that still lies in the installation; only its beginning is
    // checked.
    c.SetDiretorioLogErro(QString());
    EXPECT_TRUE(c.DiretorioLogErro().startsWith(QDir::toNativeSeparators(naInstalacao("Erros"))));
    c.SetDiretorioTemporario(QString());
    EXPECT_TRUE(QFileInfo(c.DiretorioTemporario()).isDir());
    EXPECT_TRUE(c.DiretorioTemporario().contains("DadosComuns"));
    c.SetDiretorioEsquemas(QStringLiteral("Esquemas\\"));
    // Both mapping names build on the schemas folder set just above. An empty name gives the
    // default MappingCCeCTe.txt, and a bare name lands in the same 1.03 folder.
    c.SetMappingFileNameCCe(QString());
    EXPECT_EQ(c.MappingFileNameCCe(), QDir::toNativeSeparators(naInstalacao("Esquemas/1.03/MappingCCeCTe.txt")));
    c.SetMappingFileNameCCe(QStringLiteral("Outro.txt"));
    EXPECT_EQ(c.MappingFileNameCCe(), QDir::toNativeSeparators(naInstalacao("Esquemas/1.03/Outro.txt")));
    EXPECT_EQ(c.ConfigINI().path(), QDir::toNativeSeparators(naInstalacao("cteConfig.ini")));
    // The version is fixed: the setter accepts a value but has no effect on what Versao() returns.
    c.SetVersao(QStringLiteral("1"));
    EXPECT_EQ(c.Versao(), "4.7.10.27060");
}

TEST_F(CustomCTeTest, TheShippedRequestTemplatesFillIntoValidRequestsOfEachLayout)
{
    TfdCTeEventos c;
    const auto &pki = cv::test::testPki();
    const QString ns = QStringLiteral("http://www.portalfiscal.inf.br/cte");
    // Fills the first remaining place with each value in turn, so the order of the list is the
    // order in the template: {"2.00", "2"} puts the version first and the environment second. The
    // search restarts at the beginning each time, so a value that itself contained the marker
    // would swallow the next one.
    const auto preencher = [](QString modelo, const QStringList &valores) {
        for (const QString &v : valores)
            modelo.replace(modelo.indexOf(QLatin1String("%s")), 2, v);
        return modelo;
    };
    // Finds the schema file by comparing names without regard to case: consStatServCte in 2.00
    // matches consStatServCTe_v2.00.xsd. Without a match the path is empty.
    const auto esquema = [](const QString &versao, const QString &nome) {
        // The packages spell the root's case differently from version to version.
        const QDir pasta(QDir(cv::test::schemasDir()).filePath(QStringLiteral("CTe_") + versao));
        for (const QString &f : pasta.entryList({QStringLiteral("*.xsd")}, QDir::Files))
            if (f.compare(nome + QStringLiteral("_v") + versao + QStringLiteral(".xsd"), Qt::CaseInsensitive) == 0)
                return pasta.filePath(f);
        return QString();
    };
    for (const QString versao : {QStringLiteral("1.03"), QStringLiteral("1.04"), QStringLiteral("2.00")}) {
        SCOPED_TRACE(versao.toStdString());
        // The version is appended directly because the templates folder already ends with a
        // separator.
        const QString pasta = c.DiretorioTemplates() + versao + QLatin1Char('/');
        Utilitarios u;
        u.ValidateSchema(preencher(c.CarregarTemplate(pasta + "status.xml"), {versao, "2"}), ns, esquema(versao, "consStatServCte"));
        u.ValidateSchema(preencher(c.CarregarTemplate(pasta + "consultarecibo.xml"), {"2", "351000002731944"}), ns,
                         esquema(versao, "consReciCte"));

        // The id is ID plus 39 digits built from the same values as the request below: state 35,
        // CNPJ 11222333000181, model 57, series 001, then first and last number as 000000010 each.
        // The signature refers to this id, so the two must be changed together.
        const QString id = QStringLiteral("ID351122233300018157001000000010000000010");
        const QString infInut = preencher(c.CarregarTemplate(pasta + "inutilizarct.xml"),
                                          {id, "2", "35", "11", "11222333000181", "57", "1", "10", "10", "NUMERACAO NAO UTILIZADA"});
        // The second place stays empty because the signature is added to the parsed document
        // afterwards. The text is prepared before parsing and signing, since a later change to the
        // signed content would invalidate the digest.
        const QString inut = u.PrepareForSigning(preencher(c.CarregarTemplate(pasta + "assinar_inutilizacao.xml"), {infInut, QString()}));
        cv::xml::Document doc = cv::xml::Document::parse(inut);
        cv::xml::signEnveloped(doc, id, cv::xml::Certificate::openPkcs12(pki.validP12, pki.password));
        u.ValidateSchema(doc.toString(), ns, esquema(versao, "inutCte"));

        // The envelopes carry the state code, the version and the request.
        for (const char *envelope : {"status_soap.xml", "enviarct_soap.xml", "consultarecibo_soap.xml", "inutilizarct_soap.xml"}) {
            const cv::xml::Document env = cv::xml::Document::parse(
                preencher(c.CarregarTemplate(pasta + QLatin1String(envelope)), {"35", versao, "<consStatServCte xmlns=\"" + ns + "\"/>"}));
            // Matching by local-name ignores prefixes and namespaces. The second path asks for the
            // request as a real element two levels below Body, so a request inserted as escaped
            // text would count 0.
            EXPECT_EQ(env.evaluateString("string(//*[local-name()='versaoDados'])"), versao) << envelope;
            EXPECT_EQ(env.evaluateString("count(//*[local-name()='Body']/*/*[local-name()='consStatServCte'])"), "1") << envelope;
        }
    }
}
