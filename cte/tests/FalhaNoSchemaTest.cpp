// The schema-failure viewer of a batch and the verification page: the newest recorded failure,
// the viewer and the page brought forward when open, the validator opened once in the desktop's
// browser, and the local validation against the official schemas.
#include "appserver/db/Database.h"
#include "cte/FalhaNoSchema.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/PaginaWeb.h"
#include "tests/support/FechaJanelas.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// The fixture's CT-e in a batch, with a signature of the right shape (the schema does not check it).
QString loteDeTeste(const QString &trocaDe = {}, const QString &trocaPor = {})
{
    QFile f(QDir(test::sourceDir()).filePath(QStringLiteral("fiscaldocs/cte_mdfe/tests/fixtures/cte_v2.00.xml")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString cte = QString::fromUtf8(f.readAll());
    // An XML declaration is allowed only at the very start of a document, and this CT-e ends up
    // inside enviCTe, so it has to be cut out.
    cte.remove(QRegularExpression(QStringLiteral("<\\?xml[^>]*\\?>")));
    const QString assinatura = QStringLiteral(
        "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
        "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
        "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
        "<Reference URI=\"#CTe35120511222333000181570010000001231000004563\"><Transforms>"
        "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
        "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
        "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</DigestValue>"
        "</Reference></SignedInfo><SignatureValue>AAAA</SignatureValue><KeyInfo><X509Data><X509Certificate>AAAA</X509Certificate>"
        "</X509Data></KeyInfo></Signature>");
    // Makes the signature the last child of CTe, the place the schema gives it after infCte. The
    // search is case-sensitive, so "</infCte>" is not touched.
    cte.replace(QStringLiteral("</CTe>"), assinatura + QStringLiteral("</CTe>"));
    // An empty trocaDe means no change. Qt's replace takes an empty search text as matching
    // between the characters, so the guard is needed. The exchange happens before the wrapper is
    // added and so reaches the CT-e alone.
    if (!trocaDe.isEmpty())
        cte.replace(trocaDe, trocaPor);
    return QStringLiteral("<enviCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><idLote>1</idLote>") + cte.trimmed() +
           QStringLiteral("</enviCTe>");
}

// Records schema failures straight in the server's database, opens the viewer on them and catches
// the addresses meant for the browser. The fixture does not own the windows that abreFalhaNoSchema
// and the check open: they stay until TearDown closes them by object name.
class FalhaNoSchema : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Collects the address instead of starting a browser and answers true, as if it had
        // opened. The lambda holds this, so TearDown has to clear it before the fixture is
        // destroyed.
        shell::setAbreEndereco([this](const QUrl &u) {
            abertos << u.toString();
            return true;
        });
    }
    void TearDown() override
    {
        shell::setAbreEndereco({});
        // An open viewer is reused by abreFalhaNoSchema, so one left behind would be handed to the
        // next test.
        test::fechaJanelas([](QWidget *w) {
            return w->objectName() == QLatin1String("Form_FalhaNoSchema") || w->objectName() == QLatin1String("Form_VerificaXML");
        });
    }
    // The order also serves as the minute of sending: order 2 is sent at 08:02. A higher order is
    // thus also a later time, and it has to stay within 0 to 59 for QTime to be valid.
    void falha(const char *lote, int ordem, const char *codigo, const QString &xml)
    {
        db->exec(QStringLiteral("Insert into LoteComFalhaNoSchemaCTe (FilialLancamento, NumeroDoLote, Ordem, CodigoDoErroCte, "
                                "DataHoraDeEnvio, XMLComFalha) values ('01', :L, :O, :C, :D, :X)"),
                 {data::Param{QStringLiteral("L"), QLatin1String(lote)}, data::Param{QStringLiteral("O"), ordem},
                  data::Param{QStringLiteral("C"), QLatin1String(codigo)},
                  data::Param{QStringLiteral("D"), QDateTime(QDate(2026, 12, 10), QTime(8, ordem)), data::FieldType::DateTime},
                  data::Param{QStringLiteral("X"), xml}});
    }

    // Members are built in this order and destroyed in reverse, so the temporary home exists
    // before the server fixture starts and is still there when it ends.
    test::TemporaryHome home;
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    remote::ConnectionBroker *operacional = &f.broker(remote::identity::Operacional);
    QStringList abertos;
};

TEST_F(FalhaNoSchema, theViewerShowsTheNewestFailureOfTheBatchAndNothingForAnother)
{
    falha("000000077", 1, "225", QStringLiteral("<enviCTe><idLote>primeiro</idLote></enviCTe>"));
    falha("000000077", 2, "225", QStringLiteral("<enviCTe><idLote>segundo</idLote></enviCTe>"));
    // The stray spaces are part of the test: the fields below must show both values trimmed.
    TForm_FalhaNoSchema *t = abreFalhaNoSchema(QStringLiteral(" 01 "), QStringLiteral("000000077 "), QStringLiteral("CT-e"), operacional);
    EXPECT_EQ(t->windowTitle(), QStringLiteral("Lote com Falha no Schema XML"));
    EXPECT_EQ(t->Edit_Filial->text(), "01");
    EXPECT_EQ(t->Edit_NumeroDoLote->text(), "000000077");
    EXPECT_TRUE(t->Edit_ErroSefaz->text().startsWith(QStringLiteral("225 - "))) << t->Edit_ErroSefaz->text().toStdString();
    EXPECT_GT(t->Edit_ErroSefaz->text().size(), 6) << "the code's text from SpedErros";
    EXPECT_EQ(t->Edit_DataHoraDeEnvio->text(), "10/12/2026 08:02:00");
    EXPECT_TRUE(t->Memo_Xml->toPlainText().contains(QStringLiteral("segundo")));
    EXPECT_FALSE(t->Memo_Xml->toPlainText().contains(QStringLiteral("primeiro")));
    // The recorded XML is a single line, so a line break can come only from the viewer's
    // formatting.
    EXPECT_TRUE(t->Memo_Xml->toPlainText().contains(u'\n')) << "formatted";

    // an open viewer is reused for the next batch, which has no failure
    EXPECT_EQ(abreFalhaNoSchema(QStringLiteral("01"), QStringLiteral("000000078"), QStringLiteral("CT-e"), operacional), t);
    // The fields empty out even for the branch and batch just asked for, so nothing of batch 77
    // can be taken for batch 78.
    for (QLineEdit *e : {t->Edit_Filial, t->Edit_NumeroDoLote, t->Edit_ErroSefaz, t->Edit_DataHoraDeEnvio})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_TRUE(t->Memo_Xml->toPlainText().isEmpty());
}

TEST_F(FalhaNoSchema, verifyingPutsTheXmlOnTheClipboardOpensTheValidatorOnceAndValidatesHere)
{
    const QString valido = loteDeTeste();
    ASSERT_FALSE(valido.isEmpty());
    // a fresh installation: the batch's schemas are laid into its "Esquemas/2.00" by the check
    ASSERT_FALSE(QFileInfo::exists(QDir(home.path()).filePath(QStringLiteral("Esquemas/2.00/enviCTe_v2.00.xsd"))));
    falha("000000077", 1, "225", valido);
    TForm_FalhaNoSchema *t = abreFalhaNoSchema(QStringLiteral("01"), QStringLiteral("000000077"), QStringLiteral("CT-e"), operacional);
    t->Action_VerificarXml->trigger();
    // Compared with the memo and not with the recorded XML, because the viewer's formatting adds
    // line breaks.
    EXPECT_EQ(QApplication::clipboard()->text(), t->Memo_Xml->toPlainText());
    EXPECT_EQ(abertos, QStringList{enderecoDoValidador()});
    TForm_VerificaXML *pagina = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<TForm_VerificaXML *>(w))
            pagina = p;
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->Memo_Resultado->toPlainText(), QStringLiteral("Nenhum erro de esquema encontrado."));
    EXPECT_TRUE(QFileInfo::exists(QDir(home.path()).filePath(QStringLiteral("Esquemas/2.00/enviCTe_v2.00.xsd"))));
    // open again: brought forward, the validator not opened a second time
    t->Action_VerificarXml->trigger();
    EXPECT_EQ(abertos.size(), 1);
}

TEST_F(FalhaNoSchema, theLocalValidationNamesTheFaultyElement)
{
    const QString pasta = QDir(test::schemasDir()).filePath(QStringLiteral("CTe_2.00"));
    // The unchanged batch has to pass first, so that the one error further down can be put down to
    // the changed CFOP.
    EXPECT_EQ(errosDeEsquema(loteDeTeste(), pasta), QStringList());
    // CFOP takes digits, so the letter in "53X3" breaks the schema's pattern while the rest of the
    // batch stays valid.
    const QStringList erros = errosDeEsquema(loteDeTeste(QStringLiteral("<CFOP>5353</CFOP>"), QStringLiteral("<CFOP>53X3</CFOP>")), pasta);
    ASSERT_EQ(erros.size(), 1) << erros.join(u'|').toStdString();
    EXPECT_TRUE(erros[0].startsWith(QStringLiteral("line "))) << erros[0].toStdString();
    EXPECT_TRUE(erros[0].contains(QStringLiteral("CFOP"))) << erros[0].toStdString();
    // Text that cannot be parsed counts as one error; an empty list would read as a valid
    // document.
    EXPECT_EQ(errosDeEsquema(QStringLiteral("<enviCTe"), pasta).size(), 1) << "not XML";

    // the page shows the element, and Escape closes it
    TForm_VerificaXML pagina;
    // The page lives on the stack, so closing it with Escape must not delete it.
    pagina.setAttribute(Qt::WA_DeleteOnClose, false);
    pagina.pastaDeEsquemas = pasta;
    pagina.verifica(loteDeTeste(QStringLiteral("<CFOP>5353</CFOP>"), QStringLiteral("<CFOP>53X3</CFOP>")));
    EXPECT_TRUE(pagina.Memo_Resultado->toPlainText().contains(QStringLiteral("CFOP")));
    pagina.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&pagina, &esc);
    EXPECT_FALSE(pagina.isVisible());
}

// The validator's address comes from the setting only when it is a web page over https: the
// desktop would run a file, a script or a local program given there.
TEST_F(FalhaNoSchema, theValidatorAddressSettingTakesOnlyHttpsPages)
{
    const QString padrao = QStringLiteral("https://dfe-portal.svrs.rs.gov.br/Cte/ValidadorXml");
    struct Caso {
        const char *ajuste;
        bool aceito;
    };
    const Caso casos[] = {{"", false},
                          {"https://validador.sefaz.exemplo.gov.br/cte", true},
                          {" https://validador.sefaz.exemplo.gov.br/cte ", true},
                          {"http://validador.sefaz.exemplo.gov.br/cte", false},
                          {"file:///usr/bin/xterm", false},
                          {"javascript:alert(1)", false},
                          {"https://", false},
                          {"/usr/bin/xterm", false}};
    const QByteArray antes = qgetenv("CARROVELOX_VALIDADOR_CTE");
    for (const Caso &c : casos) {
        qputenv("CARROVELOX_VALIDADOR_CTE", c.ajuste);
        EXPECT_EQ(enderecoDoValidador(), c.aceito ? QString::fromUtf8(c.ajuste).trimmed() : padrao) << c.ajuste;
    }
    // The environment belongs to the whole process, so the value read before the loop is put back
    // for the tests that follow.
    qputenv("CARROVELOX_VALIDADOR_CTE", antes);
}

} // namespace
