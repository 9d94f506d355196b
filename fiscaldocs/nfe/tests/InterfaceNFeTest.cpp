/*
 * Checks the request texts and server addresses that the NF-e interface base derives from a
 * TNFeData, the template files and an address list, without sending anything. A minimal subclass
 * makes the base usable, and the tests call its MontarPedido builders directly. The interface is
 * given a pointer to the data, so a test changes the state or the operation mode between calls and
 * expects the next call to follow. The last test covers the text clean-up and the template folder
 * setter, which need no installation.
 */
#include "fiscaldocs/nfe/base/InterfaceNFe.h"

#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/nfe/base/ServidoresNFe.h"
#include "platform/os/IniFile.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace cv::fiscal::nfe;

namespace {

const QString kChaveDaInterface = QStringLiteral("35140512345678000195550010000001231000045674");

// The base's own requests; the exchange belongs to the version classes.
class InterfaceMinima : public TfdNFEInterface
{
public:
    using TfdNFEInterface::TfdNFEInterface;
    QString GerarChaveNFe(const QString &, const QString &, const QString &, const QString &, const QString &,
                          const QString &, const QString &, const QString &) override { return {}; }
    QString ConsultarStatus() override { return MontarPedidoStatus(); }
    QString CancelarNFe(const QString &c) override { return MontarPedidoCancelamento(c); }
    QString ConsultarNF(const QString &c) override { return MontarPedidoConsultaNF(c); }
    QString InutilizarNumeracao(const QString &i) override { return MontarPedidoInutilizacao(i); }
    QString EnviarLote(const QString &) override { return {}; }
    QString EnviarLoteCompactado(const QString &) override { return {}; }
    QString ConsultarRecibo(const QString &r) override { return MontarPedidoConsultaRecibo(r); }
    QString ConsultarCadastro(const QString &a, const QString &b) override { return MontarPedidoConsultaCadastro(a, b); }
};

// Returns the message of any EfdException, or a fixed text when none is raised, so that a missing
// exception shows up as a readable mismatch. Exceptions of other kinds pass through and fail the
// test.
QString mensagemDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EfdException &e) {
        return e.message();
    }
    return QStringLiteral("no exception");
}

class InterfaceNFeTest : public ::testing::Test
{
protected:
    void SetUp() override { cv::fiscal::InstalarArquivosDoCTe(); }
    // Writes a UTF-8 file under the temporary home, making its folders first, which lets a test
    // add a state folder that was not installed. The assertion on opening leaves only this helper,
    // not the calling test. The file is closed on return, so it can be read at once.
    void gravar(const QString &relativo, const QString &texto) const
    {
        const QString arquivo = QDir(m_home.path()).filePath(relativo);
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
    }
    // The template folder is written with backslashes and ends in one, as in Templates\NFe\vm50\,
    // and the interface has to turn it into a path that works on the current system. The state,
    // its code and the environment agree with each other: SP, 35 and 2.
    TNFeData dadosDe(const QString &versao) const
    {
        TNFeData d;
        d.DiretorioTemplates = QStringLiteral("Templates\\NFe\\") + versao + QLatin1Char('\\');
        d.UF = QStringLiteral("SP");
        d.cUF = QStringLiteral("35");
        d.tpAmb = QStringLiteral("2");
        return d;
    }
    cv::test::TemporaryHome m_home;
    cv::fiscal::Utilitarios m_utilitarios;
};

struct Leiaute
{
    const char *pasta;
    const char *esquemas;   // the layout's package
    const char *status, *situacao, *recibo, *cadastro;   // empty: the package ships none
};

// Two template folders share the 3.10 schemas, so both sets of templates are held to the same
// rules.
const Leiaute kLeiautes[] = {
    {"vm30", "NFe_1.10", "consStatServ_v1.07.xsd", "consSitNFe_v1.07.xsd", "consReciNFe_v1.10.xsd", "consCad_v1.01.xsd"},
    {"vm40", "NFe_2.00", "consStatServ_v2.00.xsd", "consSitNFe_v2.01.xsd", "consReciNFe_v2.00.xsd", "consCad_v2.00.xsd"},
    {"vm50", "NFe_3.10", "consStatServ_v3.10.xsd", "consSitNFe_v3.10.xsd", "consReciNFe_v3.10.xsd", ""},
    {"vm50a", "NFe_3.10", "consStatServ_v3.10.xsd", "consSitNFe_v3.10.xsd", "consReciNFe_v3.10.xsd", ""},
};

TEST_F(InterfaceNFeTest, TheShippedRequestBodiesOfEveryLayoutValidateAgainstTheirSchemas)
{
    for (const Leiaute &l : kLeiautes) {
        SCOPED_TRACE(l.pasta);
        // The interface works on this object through its address, so the data is declared first
        // and outlives it.
        TNFeData dados = dadosDe(QString::fromLatin1(l.pasta));
        InterfaceMinima intf(&dados, &m_utilitarios, nullptr);
        const QString pasta = cv::test::schemasDir() + QLatin1Char('/') + QString::fromLatin1(l.esquemas);
        const QString status = intf.MontarPedidoStatus();
        // Both values fill positional placeholders, so this also pins their order: environment
        // first, then state code.
        EXPECT_TRUE(status.contains(QStringLiteral("<tpAmb>2</tpAmb><cUF>35</cUF>"))) << status.toStdString();
        // All four bodies are built for each layout, even where there is no schema for the last
        // one, so a missing template still fails the test.
        const std::pair<QString, const char *> corpos[] = {
            {status, l.status},
            {intf.MontarPedidoConsultaNF(kChaveDaInterface), l.situacao},
            {intf.MontarPedidoConsultaRecibo(QStringLiteral("351000000012345")), l.recibo},
            {intf.MontarPedidoConsultaCadastro(QStringLiteral("SP"), QStringLiteral("12345678000195")), l.cadastro},
        };
        for (const auto &[corpo, esquema] : corpos) {
            // An empty schema name is tested by its first character, since the field is a plain C
            // string and not a null pointer.
            if (!*esquema)
                continue;
            QString erros;
            // A body that breaks its schema makes the validator raise; the details it leaves in
            // erros go into the failure message.
            EXPECT_NO_THROW(ValidaEsquemaNFe(corpo, kNamespaceNFe, QString::fromLatin1(esquema), pasta, erros))
                << esquema << ": " << erros.toStdString() << "\n" << corpo.toStdString();
        }
        // The cancellation and voiding texts come signed: the body is the text without its
        // declaration and line breaks.
        const QString assinado = QStringLiteral("<?xml version=\"1.0\"?><cancNFe versao=\"2.00\">\r\n<infCanc/></cancNFe>");
        // The same cancellation text goes through both builders, so neither depends on the name of
        // the root element. The CR LF between the tags must be gone, while trimmed() allows for
        // blanks around the body.
        EXPECT_EQ(intf.MontarPedidoCancelamento(assinado).trimmed(), QStringLiteral("<cancNFe versao=\"2.00\"><infCanc/></cancNFe>"));
        EXPECT_EQ(intf.MontarPedidoInutilizacao(assinado).trimmed(), QStringLiteral("<cancNFe versao=\"2.00\"><infCanc/></cancNFe>"));
    }
}

TEST_F(InterfaceNFeTest, TheStateFolderWinsItsAccentsGoAndAMissingTemplateNamesItsPath)
{
    TNFeData dados = dadosDe(QStringLiteral("vm50"));
    InterfaceMinima intf(&dados, &m_utilitarios, nullptr);
    // This file has no namespace and has accented text, which tells it apart from the shipped one.
    // Its two placeholders take 2 and then 35.
    gravar(QStringLiteral("Templates/NFe/vm50/SP/pedido_status.xml"),
           QStringLiteral(u"<consStatServ><xObs>São Paulo ação</xObs><tpAmb>%s</tpAmb><cUF>%s</cUF></consStatServ>"));
    EXPECT_EQ(intf.MontarPedidoStatus(),
              QStringLiteral("<consStatServ><xObs>Sao Paulo acao</xObs><tpAmb>2</tpAmb><cUF>35</cUF></consStatServ>"));
    // Another state reads the version's common file.
    dados.UF = QStringLiteral("RJ");
    // The shipped template opens with a namespace declaration, which the file written for SP
    // lacks, so the start of the text shows which one was read.
    EXPECT_TRUE(intf.MontarPedidoStatus().startsWith(QStringLiteral("<consStatServ xmlns=")));

    // When neither folder has the file, the message names the path in the state's folder, RJ here,
    // and not the common one.
    const QString esperado = QDir(m_home.path()).absoluteFilePath(QStringLiteral("Templates/NFe/vm50/RJ/nenhum.xml"));
    EXPECT_EQ(mensagemDe([&] { intf.CarregarTemplate(QStringLiteral("nenhum.xml")); }),
              QStringLiteral(u"Arquivo de template não encontrado: %1").arg(QDir::cleanPath(esperado)));
}

TEST_F(InterfaceNFeTest, TheAddressComesFromTheModesSection)
{
    // SP has an entry with an empty value, and the two contingency sections hold the status
    // service alone. The file is written before IniFile is opened on it.
    gravar(QStringLiteral("servidores.ini"), QStringLiteral("[SP]\nNfeStatusServico2=https://sp/status\nNfeConsulta2=\n"
                                                            "[SVCRS]\nNfeStatusServico2=https://svcrs/status\n"
                                                            "[SVCAN]\nNfeStatusServico2=https://svcan/status\n"));
    cv::os::IniFile lista(QDir(m_home.path()).filePath(QStringLiteral("servidores.ini")));
    TNFeData dados = dadosDe(QStringLiteral("vm50"));
    dados.ServidoresIni = &lista;
    InterfaceMinima intf(&dados, &m_utilitarios, nullptr);
    const QString servico = QStringLiteral("NfeStatusServico2");
    const std::pair<TModoOperacao, QString> casos[] = {
        {TModoOperacao::moNormal, QStringLiteral("https://sp/status")},
        {TModoOperacao::moSVCAN, QStringLiteral("https://svcan/status")},
        {TModoOperacao::moSVCRS, QStringLiteral("https://svcrs/status")},
    };
    // RS and AM have no section in the list. The contingency modes must still find their address,
    // since their section depends on the mode and not on the state.
    for (const QString &uf : {QStringLiteral("SP"), QStringLiteral("RS"), QStringLiteral("AM")}) {
        dados.UF = uf;
        for (const auto &[modo, url] : casos) {
            dados.ModoOperacao = modo;
            // Normal mode reads the state's own section, and only SP has one.
            if (modo == TModoOperacao::moNormal && uf != QLatin1String("SP"))
                continue;
            EXPECT_EQ(intf.UrlDoServico(servico), url) << uf.toStdString();
        }
    }
    dados.UF = QStringLiteral("SP");
    // SP does have a status address, but this mode does not fall back to it: the lookup fails and
    // names the service and the list.
    dados.ModoOperacao = TModoOperacao::moEPEC;
    const QString semEndereco = QStringLiteral(u"Servidor para %1 não definido no arquivo: %2");
    EXPECT_EQ(mensagemDe([&] { intf.UrlDoServico(servico); }), semEndereco.arg(servico, lista.path()));
    dados.ModoOperacao = TModoOperacao::moNormal;
    // An entry that is present but empty counts as undefined and raises the same message as an
    // absent one.
    EXPECT_EQ(mensagemDe([&] { intf.UrlDoServico(QStringLiteral("NfeConsulta2")); }),
              semEndereco.arg(QStringLiteral("NfeConsulta2"), lista.path()));
    // With no list at all the lookup raises the address exception instead of using the null
    // pointer.
    dados.ServidoresIni = nullptr;
    EXPECT_THROW(intf.UrlDoServico(servico), EfdNFeAddressException);
}

TEST(InterfaceNFeTextos, LimparXmlTakesOnlyThePlainFirstDeclarationAndTheLineBreaks)
{
    // In the first case the leading declaration and the CR LF go, but the second declaration
    // stays. A declaration with an encoding is left alone, and so is a line feed without its
    // carriage return.
    const std::pair<QString, QString> casos[] = {
        {QStringLiteral("<?xml version=\"1.0\"?><a>\r\n<b/></a><?xml version=\"1.0\"?>"),
         QStringLiteral("<a><b/></a><?xml version=\"1.0\"?>")},
        {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>"),
         QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>")},
        {QStringLiteral("<a>\n</a>"), QStringLiteral("<a>\n</a>")},
    };
    for (const auto &[texto, esperado] : casos)
        EXPECT_EQ(TfdNFEInterface::LimparXml(texto), esperado);

    TfdNFeConverter conversor;
    EXPECT_TRUE(conversor.DiretorioTemplates().isEmpty());
    // The setter adds the final backslash only when it is missing, so setting a finished path
    // again does not double it. An empty folder stays empty; a lone backslash would point to the
    // root.
    conversor.SetDiretorioTemplates(QStringLiteral("Templates\\NFe"));
    EXPECT_EQ(conversor.DiretorioTemplates(), QStringLiteral("Templates\\NFe\\"));
    conversor.SetDiretorioTemplates(QStringLiteral("Templates\\NFe\\"));
    EXPECT_EQ(conversor.DiretorioTemplates(), QStringLiteral("Templates\\NFe\\"));
    conversor.SetDiretorioTemplates({});
    EXPECT_TRUE(conversor.DiretorioTemplates().isEmpty());
}

}  // namespace
