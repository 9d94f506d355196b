/*
 * Exercises the offline half of the events component: looking up service addresses, building ids,
 * signing, schema validation and envelope assembly, with no server behind it. The fixture points
 * the component at a temporary home, and the relative backslash paths in its settings resolve
 * there. Event text goes from infEventoCanc through loteDeEventos into AssinarEventos, and the
 * signed result into the validation calls. Expected failures are compared by message text or
 * exception type. Tests change settings on the live component between calls, so the order of
 * statements inside a test matters.
 */
#include "fiscaldocs/nfe/events/EventosNFe.h"

#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "fiscaldocs/nfe/base/ConfiguracoesNFe.h"
#include "fiscaldocs/nfe/base/ServidoresNFe.h"
#include "platform/os/IniFile.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <functional>

using namespace cv::fiscal::nfe;

namespace {

// 44 digits. The first two are the code of SP, 35, and digits 7 to 20 repeat the CNPJ that
// infEventoCanc writes.
const QString kChaveEvento = QStringLiteral("35140512345678000195550010000001231000045674");

// The descendant's event type: the cancellation.
class EventosDeCancelamento : public TfdEventos
{
public:
    using TfdEventos::TfdEventos;
    // GerarIdEvento puts this code after "ID", so it has to agree with the Id and tpEvento
    // literals in infEventoCanc.
    QString TipoEvento() override { return QStringLiteral("110111"); }
};

// Returns the text of a thrown EfdException, derived types included. Without a throw it returns a
// fixed phrase, so a missing exception shows up as a text mismatch; an exception of another type
// escapes and fails the test.
QString mensagemDoEvento(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EfdException &e) {
        return e.message();
    }
    return QStringLiteral("no exception");
}

QString infEventoCanc(const QString &chave, int seq, const QString &protocolo)
{
    // The sequence is padded to two digits in the Id, so 1 becomes "01", while nSeqEvento below
    // carries it unpadded.
    const QString id = QStringLiteral("ID110111%1%2").arg(chave).arg(seq, 2, 10, QLatin1Char('0'));
    // The two-argument arg() fills %1 and %2 in one pass; the later calls then take the lowest
    // marker left, %3 and then %4. The "º" in xJust is deliberate input for the signing test,
    // which expects it gone afterwards.
    return QStringLiteral("<infEvento Id=\"%1\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>12345678000195</CNPJ>"
                          "<chNFe>%2</chNFe><dhEvento>2014-05-21T10:00:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
                          "<nSeqEvento>%3</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">"
                          "<descEvento>Cancelamento</descEvento><nProt>%4</nProt>"
                          "<xJust>Pedido cancelado pelo cliente nº 12</xJust></detEvento></infEvento>")
        .arg(id, chave)
        .arg(seq)
        .arg(protocolo);
}

QString loteDeEventos(const QStringList &infEventos)
{
    // The namespace is declared on the envelope alone and the events inherit it. Once signed and
    // taken out of the envelope, an event has to carry the declaration itself.
    QString lote = QStringLiteral("<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>1</idLote>");
    for (const QString &inf : infEventos)
        lote += QStringLiteral("<evento versao=\"1.00\">") + inf + QStringLiteral("</evento>");
    return lote + QStringLiteral("</envEvento>");
}

class EventosNFeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cv::fiscal::InstalarArquivosDoCTe();
        m_assinador.NomeCertificado = cv::test::testPki().validP12;
        m_assinador.PinCode = cv::test::testPki().password;
        // A distinctive text, so that arquivosCom can later look for it in the files under the
        // home.
        m_assinador.SenhaProxy = QStringLiteral("senha-do-proxy-secreta");
        m_eventos.SetUF(QStringLiteral("SP"));
        m_eventos.UFWS = QStringLiteral("SP");
        m_eventos.DiretorioTemplates = QStringLiteral("Templates\\NFe\\Eventos\\vm50\\");
        m_eventos.DiretorioEsquemas = QStringLiteral("Esquemas\\NFe\\");
    }
    // Writes UTF-8 text under the home, creating parent folders first. The open is checked with
    // EXPECT because the ASSERT macros need a function returning void. The file closes when f goes
    // out of scope, so the returned path can be read at once.
    QString gravar(const QString &relativo, const QString &texto) const
    {
        const QString arquivo = QDir(m_home.path()).filePath(relativo);
        QDir().mkpath(QFileInfo(arquivo).absolutePath());
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        return arquivo;
    }
    // Also into CV_XML_OUT, when set, for a look by hand.
    QString gravarAssinado(const QString &nome, const QString &xml) const
    {
        const QString saida = QProcessEnvironment::systemEnvironment().value(QStringLiteral("CV_XML_OUT"));
        if (!saida.isEmpty()) {
            QDir().mkpath(saida);
            QFile f(QDir(saida).filePath(nome));
            // Failing to write this extra copy is ignored; the test depends on the copy under the
            // home, whose path is returned.
            if (f.open(QIODevice::WriteOnly))
                f.write(xml.toUtf8());
        }
        return gravar(nome, xml);
    }
    // Walks the home recursively and returns the names of files containing the text as UTF-8
    // bytes. A file that can't be opened is passed over.
    QStringList arquivosCom(const QString &texto) const
    {
        QStringList achados;
        QDirIterator it(m_home.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(texto.toUtf8()))
                achados << f.fileName();
        }
        return achados;
    }
    cv::test::TemporaryHome m_home;
    cv::fiscal::Utilitarios m_utilitarios;
    TfdEmailSettings m_email;
    TfdAssinadorNFe m_assinador;
    // Declared last because it receives pointers to the three members above: they are built before
    // it and destroyed after it.
    EventosDeCancelamento m_eventos{&m_assinador, &m_utilitarios, &m_email};
};

TEST_F(EventosNFeTest, TheSettingsAndTheStateCodesAfterConstruction)
{
    // Compares addresses: the component hands back the caller's own settings object, not a copy.
    EXPECT_EQ(m_eventos.EmailSettings(), &m_email);
    EXPECT_TRUE(m_eventos.DiretorioLogErro.isEmpty());
    // Fatal on mismatch, since first() and last() below need a list that isn't empty. The 28
    // entries are the 27 federative units plus AN, written as name=code.
    ASSERT_EQ(m_eventos.CodigosUF().size(), 28);
    EXPECT_EQ(m_eventos.CodigosUF().first(), QStringLiteral("AC=12"));
    EXPECT_EQ(m_eventos.CodigosUF().last(), QStringLiteral("AN=91"));
    EXPECT_EQ(m_eventos.DiretorioTemplatesUF(), QStringLiteral("Templates\\NFe\\Eventos\\vm50\\SP\\"));
}

TEST_F(EventosNFeTest, AddressesFollowTheModeAndTheEnvironmentsList)
{
    // The empty nfeRecepcaoEvento entry is there for the checks that treat a key without a value
    // as undefined.
    gravar(QStringLiteral("Servidores/hom.ini"), QStringLiteral("[SP]\nRecepcaoEvento3=https://sp-hom/evento\nnfeRecepcaoEvento=\n"
                                                     "[SVCRS]\nRecepcaoEvento3=https://svcrs/evento\n"
                                                     "[SVCAN]\nRecepcaoEvento3=https://svcan/evento\n"));
    gravar(QStringLiteral("Servidores/prod.ini"), QStringLiteral("[SP]\nRecepcaoEvento3=https://sp-prod/evento\n"));
    m_eventos.ArquivoServidoresHom = QStringLiteral("Servidores\\hom.ini");
    m_eventos.ArquivoServidoresProd = QStringLiteral("Servidores\\prod.ini");
    const QString servico = QStringLiteral("RecepcaoEvento3");
    EXPECT_EQ(m_eventos.UrlDoServicoEvento(servico), QStringLiteral("https://sp-hom/evento"));
    cv::os::IniFile *aberta = &m_eventos.ServidoresIni();
    EXPECT_EQ(&m_eventos.ServidoresIni(), aberta);   // kept open while the name is unchanged
    // In this mode the state's own address is still returned, yet ServicoDefinido answers false
    // for the same service.
    m_eventos.ModoOperacao = TModoOperacao::moEPEC;
    EXPECT_EQ(m_eventos.UrlDoServicoEvento(servico), QStringLiteral("https://sp-hom/evento"));
    EXPECT_FALSE(m_eventos.ServicoDefinido(servico));
    // The list has no AM section, so the same answers for AM show that contingency modes go to
    // their own section whatever UFWS says.
    for (const QString &uf : {QStringLiteral("SP"), QStringLiteral("AM")}) {
        m_eventos.UFWS = uf;
        m_eventos.ModoOperacao = TModoOperacao::moSVCRS;
        EXPECT_EQ(m_eventos.UrlDoServicoEvento(servico), QStringLiteral("https://svcrs/evento"));
        m_eventos.ModoOperacao = TModoOperacao::moSVCAN;
        EXPECT_EQ(m_eventos.UrlDoServicoEvento(servico), QStringLiteral("https://svcan/evento"));
    }
    // The loop leaves AM and moSVCAN behind; both are put back before the state's own entries are
    // checked.
    m_eventos.UFWS = QStringLiteral("SP");
    m_eventos.ModoOperacao = TModoOperacao::moNormal;
    EXPECT_TRUE(m_eventos.ServicoDefinido(servico));
    EXPECT_FALSE(m_eventos.ServicoDefinido(QStringLiteral("nfeRecepcaoEvento")));
    // Keeps the path as text, because the production list opened further down must turn out to be
    // a different file.
    const QString hom = m_eventos.ServidoresIni().path();
    EXPECT_EQ(mensagemDoEvento([&] { m_eventos.UrlDoServicoEvento(QStringLiteral("nfeRecepcaoEvento")); }),
              QStringLiteral(u"Servidor para nfeRecepcaoEvento não definido no arquivo: %1").arg(hom));

    m_eventos.Ambiente = TAmbienteKind::akProducao;
    EXPECT_EQ(m_eventos.UrlDoServicoEvento(servico), QStringLiteral("https://sp-prod/evento"));
    EXPECT_NE(m_eventos.ServidoresIni().path(), hom);

    // A new file name takes effect on the next call. The message shows the path made absolute
    // against the home, with forward slashes.
    m_eventos.ArquivoServidoresProd = QStringLiteral("Servidores\\nenhum.ini");
    EXPECT_EQ(mensagemDoEvento([&] { m_eventos.ServidoresIni(); }),
              QStringLiteral(u"O arquivo de servidores informado não existe: %1")
                  .arg(QDir(m_home.path()).absoluteFilePath(QStringLiteral("Servidores/nenhum.ini"))));
}

TEST_F(EventosNFeTest, IdsUrisAndBatchSize)
{
    const QString id = m_eventos.GerarIdEvento(kChaveEvento, 1);
    EXPECT_EQ(id, QStringLiteral("ID110111") + kChaveEvento + QStringLiteral("01"));
    // 2 for "ID", 6 for the type, 44 for the key and 2 for the sequence make 54.
    EXPECT_EQ(id.size(), 54);
    EXPECT_EQ(m_eventos.UriDoEvento(infEventoCanc(kChaveEvento, 1, QStringLiteral("135140000000001"))),
              QLatin1Char('#') + id);
    // The same id placed after another attribute is not found: UriDoEvento expects Id directly
    // after the element name, as infEventoCanc writes it.
    EXPECT_EQ(mensagemDoEvento([&] { m_eventos.UriDoEvento(QStringLiteral("<infEvento versao=\"1.00\" Id=\"") + id + "\"/>"); }),
              QStringLiteral(u"Campo \"Id\" não encontrado para nota fiscal"));
    // A KB counts as 1000 characters here, so 256000 is exactly 256 and passes. One character more
    // gives 256001 / 1000, reported as 256,001 with a decimal comma.
    EXPECT_TRUE(m_eventos.ChecaTamanhoLote(QString(256000, QLatin1Char('x')), 256));
    EXPECT_EQ(mensagemDoEvento([&] { m_eventos.ChecaTamanhoLote(QString(256001, QLatin1Char('x')), 256); }),
              QStringLiteral(u"O Lote do Evento possui 256,001 KB ultrapassando o limite de 256 KB."));
}

TEST_F(EventosNFeTest, ABatchOfTwoIsSignedInOrderAndEachSignatureVerifies)
{
    const QString prot = QStringLiteral("135140000000001");
    QString assinados;
    m_eventos.AssinarEventos(loteDeEventos({infEventoCanc(kChaveEvento, 1, prot), infEventoCanc(kChaveEvento, 2, prot)}),
                             assinados);
    // AssinarEventos returns the events side by side without a root, so they are wrapped in one
    // before being counted.
    EXPECT_EQ(m_eventos.ContaEventosDoLote(QStringLiteral("<lote>") + assinados + QStringLiteral("</lote>")), 2);
    // Searching from position 1 skips the first event at 0 and finds where the second starts. With
    // -1 the split below would be meaningless, hence the ASSERT.
    const qsizetype segundo = assinados.indexOf(QStringLiteral("<evento"), 1);
    ASSERT_GT(segundo, 0);
    const QStringList eventos = {assinados.left(segundo), assinados.mid(segundo)};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString &evento = eventos.at(i);
        EXPECT_TRUE(evento.startsWith(QStringLiteral("<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\"")));
        // The event at index i must carry sequence i + 1, which shows that signing kept the order
        // of the batch.
        EXPECT_TRUE(evento.contains(m_eventos.GerarIdEvento(kChaveEvento, i + 1)));
        EXPECT_TRUE(PossuiAssinatura(evento));
        EXPECT_FALSE(evento.contains(QStringLiteral(u"º")));
        QString saida;
        // The verifier is told which element, by namespace and name, bears the Id that the
        // signature refers to.
        EXPECT_TRUE(cv::test::xmlsecVerifies(gravarAssinado(QStringLiteral("evento%1.xml").arg(i + 1), evento),
                                             kNamespaceNFe + QStringLiteral(":infEvento"), cv::test::testPki().caPem, &saida))
            << saida.toStdString();
        // The command name selects the schema through the mapping file: EVENTOCANC for a single
        // event, ENVIOCANCEVENTO for the envelope below.
        EXPECT_NO_THROW(m_eventos.ValidarEventoAssinado(evento, QStringLiteral("EVENTOCANC")));
    }
    // The whole batch around them is the cancellation package's request.
    const QString envio = QStringLiteral("<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\">"
                                         "<idLote>1</idLote>") + assinados + QStringLiteral("</envEvento>");
    EXPECT_NO_THROW(m_eventos.ValidarEventoAssinado(envio, QStringLiteral("ENVIOCANCEVENTO")));

    // The secrets pushed to the signer reach no file.
    EXPECT_TRUE(arquivosCom(cv::test::testPki().password).isEmpty());
    EXPECT_TRUE(arquivosCom(QStringLiteral("senha-do-proxy-secreta")).isEmpty());
}

TEST_F(EventosNFeTest, SigningAndValidationFailures)
{
    // A marker value: a failing AssinarEventos must leave the output argument as it was.
    QString assinados = QStringLiteral("antes");
    EXPECT_EQ(mensagemDoEvento([&] { m_eventos.AssinarEventos({}, assinados); }),
              QStringLiteral(u"Não foi possível Assinar o evento, o arquivo informado está vazio"));
    EXPECT_EQ(mensagemDoEvento([&] { m_eventos.AssinarEventos(QStringLiteral("<envEvento>"), assinados); }),
              QStringLiteral(u"Não foi possível Assinar o evento, o arquivo ou seu conteúdo está inválido."));
    EXPECT_EQ(assinados, QStringLiteral("antes"));

    const QString lote = loteDeEventos({infEventoCanc(kChaveEvento, 1, QStringLiteral("135140000000001"))});
    m_eventos.AssinarEventos(lote, assinados);
    QString semAssinatura = assinados;
    // Cuts from the signature to the end of the text, which takes the closing tag too. It is added
    // back so that the missing signature is the one difference.
    semAssinatura.remove(semAssinatura.indexOf(QStringLiteral("<Signature")), semAssinatura.size());
    semAssinatura += QStringLiteral("</evento>");
    EXPECT_EQ(mensagemDoEvento([&] { m_eventos.ValidarEventoAssinado(semAssinatura, QStringLiteral("EVENTOCANC")); }),
              QStringLiteral(u"A nota não possui assinatura"));
    EXPECT_EQ(mensagemDoEvento([&] { m_eventos.ArquivoEsquema(QStringLiteral("NENHUM")); }),
              QStringLiteral(u"Não foi encontrado mapeamento de XSD para o comando NENHUM "));
    QString alterado = assinados;
    // The text stays well formed and keeps its signature. Expecting the schema exception ties the
    // refusal to the value 7.
    alterado.replace(QStringLiteral("<tpAmb>2</tpAmb>"), QStringLiteral("<tpAmb>7</tpAmb>"));
    EXPECT_THROW(m_eventos.ValidarEsquema(alterado, QStringLiteral("EVENTOCANC")), EfdSchemaValidationException);

    m_eventos.DiretorioEsquemas = QStringLiteral("SemEsquemas\\");
    EXPECT_EQ(mensagemDoEvento([&] { m_eventos.ArquivoEsquema(QStringLiteral("EVENTOCANC")); }),
              QStringLiteral(u"Arquivo %1 utilizado na validação de esquema, não foi encontrado")
                  .arg(QDir(m_home.path()).absoluteFilePath(QStringLiteral("SemEsquemas/Mapping.txt"))));
    // The event itself is unchanged since signing; the missing mapping file alone makes validation
    // fail, and it surfaces as the schema exception.
    EXPECT_THROW(m_eventos.ValidarEsquema(assinados, QStringLiteral("EVENTOCANC")), EfdSchemaValidationException);

    // An expired certificate stops before anything is signed.
    m_assinador.NomeCertificado = cv::test::testPki().expiredP12;
    // The variable holds signed XML by now, so the marker is set again before the next failure.
    assinados = QStringLiteral("antes");
    EXPECT_THROW(m_eventos.AssinarEventos(lote, assinados), EfdCertStoreException);
    EXPECT_EQ(assinados, QStringLiteral("antes"));
}

TEST_F(EventosNFeTest, EnvelopesCarryTheStateCodeAndTheBodyInTheirPlaces)
{
    const QString corpo = QStringLiteral("<corpo>1</corpo>");
    struct Caso
    {
        // The lambdas capture the body and the fixture by reference and run in the loop below,
        // while both are still alive.
        std::function<QString()> montar;
        QString cabecalho;   // empty: the envelope has no header
        QString espaco;
    };
    const Caso casos[] = {
        {[&] { return m_eventos.MontarEnvelopeEvento(corpo); }, QStringLiteral("<cUF>35</cUF>"), QStringLiteral("RecepcaoEvento")},
        {[&] { return m_eventos.MontarEnvelopeConsultaDest(corpo); }, QStringLiteral("<cUF>35</cUF>"), QStringLiteral("NfeConsultaDest")},
        {[&] { return m_eventos.MontarEnvelopeDownloadNFe(corpo); }, QStringLiteral("<cUF>35</cUF>"), QStringLiteral("NfeDownloadNF")},
        {[&] { return m_eventos.MontarEnvelopeConsultaDFe(corpo); }, {}, QStringLiteral("NFeDistribuicaoDFe")},
    };
    for (const Caso &c : casos) {
        const QString envelope = c.montar();
        SCOPED_TRACE(envelope.toStdString());
        // With a header the body element declares the service namespace, as in nfeDadosMsg
        // xmlns="…/wsdl/RecepcaoEvento". Without one it is a bare nfeDadosMsg. The body must
        // follow directly in both forms.
        EXPECT_TRUE(envelope.contains(QStringLiteral("<nfeDadosMsg") + (c.cabecalho.isEmpty() ? QString() : QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/") + c.espaco + QStringLiteral("\"")) + QStringLiteral(">") + corpo));
        EXPECT_TRUE(envelope.contains(QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/") + c.espaco));
        // Compares two booleans, so it fails both when an expected header is missing and when an
        // unexpected one appears.
        EXPECT_EQ(envelope.contains(QStringLiteral("<cUF>35</cUF>")), !c.cabecalho.isEmpty());
        EXPECT_TRUE(m_utilitarios.IsXml(envelope));
    }
    // The situation query takes its state from the key it asks about.
    const QString pedido = QStringLiteral("<consSitNFe><chNFe>43140512345678000195550010000001231000045674</chNFe></consSitNFe>");
    // The component is set to SP, code 35, while the key begins with 43; finding 43 in the header
    // shows that the key decides.
    const QString consulta = m_eventos.MontarEnvelopeConsultaNF(pedido);
    EXPECT_TRUE(consulta.contains(QStringLiteral("<cUF>43</cUF>")));
    EXPECT_TRUE(consulta.contains(pedido));
    // An unknown state gives an empty cUF element instead of an exception.
    m_eventos.SetUF(QStringLiteral("XX"));
    EXPECT_TRUE(m_eventos.MontarEnvelopeEvento(corpo).contains(QStringLiteral("<cUF></cUF>")));
}

}  // namespace
