/*
 * Checks the NF-e text, XPath and folder helpers against small hand-written documents, with no
 * network and no signing. The two-document batch built by lote and infNFe feeds the Id, attribute,
 * batch and XPath checks. The expected values fix what callers get for missing, malformed or
 * out-of-range input: an empty string, zero or false, except where IdDoXml, AtributoDaTag and
 * NormalizaDiretorio raise an exception. The folder checks need a temporary home in which a
 * Templates tree is created first.
 */
#include "fiscaldocs/nfe/base/UtilitariosNFe.h"

#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace cv::fiscal::nfe;

namespace {

// The two keys differ in the document number, 000000123 against 000000124, and in the last digit,
// so a lookup that returns the wrong document of the batch is noticed.
const QString kChave1 = QStringLiteral("35140512345678000195550010000001231000045674");
const QString kChave2 = QStringLiteral("35140512345678000195550010000001241000045678");

// Declares no namespace of its own; inside lote() it inherits the one of enviNFe.
QString infNFe(const QString &chave)
{
    return QStringLiteral("<infNFe Id=\"NFe%1\" versao=\"2.00\"><ide><cNF>1</cNF></ide></infNFe>").arg(chave);
}

// The root has three element children, idLote and two NFe, which
// XPathLookUpsStartAtTheDocumentElement counts on.
QString lote()
{
    return QStringLiteral("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\"><idLote>1</idLote>"
                          "<NFe>%1</NFe><NFe>%2</NFe></enviNFe>")
        .arg(infNFe(kChave1), infNFe(kChave2));
}

class XmlNFeTest : public ::testing::Test
{
protected:
    cv::test::TemporaryHome m_home;
};

// These lookups work on the text as written: the first occurrence wins, and an absent tag gives an
// empty string and no error.
TEST_F(XmlNFeTest, TextLookUps)
{
    struct Caso { const char *tag; const char *xml; const char *esperado; };
    const Caso casos[] = {
        {"cStat", "<r><cStat>103</cStat><x/><cStat>100</cStat></r>", "103"},
        {"cStat", "<r><xMotivo>ok</xMotivo></r>", ""},
        {"cStat", "<r><cStat id=\"1\">103</cStat></r>", ""},         // attributes hide the tag
        {"cStat", "<r>103</cStat></r>", ""},                          // only the closing tag
        {"nRec", "<retEnviNFe><infRec><nRec>351000000000001</nRec></infRec></retEnviNFe>", "351000000000001"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ValorDaTag(QLatin1String(c.tag), QLatin1String(c.xml)), QLatin1String(c.esperado)) << c.xml;
    // The cStat before infProt must be skipped; 104 here would mean the search ignored the
    // enclosing tag.
    EXPECT_EQ(ValorDaTagInternaNFe("infProt", "cStat", "<cStat>104</cStat><infProt><cStat>100</cStat></infProt>"),
              "100");
    EXPECT_EQ(NumeroRecibo("<infRec><nRec>351000000000001</nRec></infRec>"), "351000000000001");
    EXPECT_EQ(NumeroRecibo("<infRec/>"), "");
}

TEST_F(XmlNFeTest, DigestsAndSignatures)
{
    const QString assinado = QStringLiteral("<NFe><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"
                                            "<DigestValue>abc=</DigestValue></Signature></NFe>");
    EXPECT_TRUE(DigestConfere(assinado, "<protNFe><digVal>abc=</digVal></protNFe>"));
    EXPECT_FALSE(DigestConfere(assinado, "<protNFe><digVal>abd=</digVal></protNFe>"));
    EXPECT_FALSE(DigestConfere("<NFe/>", "<protNFe/>"));   // two missing digests do not agree
    EXPECT_TRUE(PossuiAssinatura(assinado));
    // A prefixed Signature and one with a further attribute both count as unsigned; the form
    // accepted above is the unprefixed element with nothing but its xmlns.
    EXPECT_FALSE(PossuiAssinatura("<NFe><ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"/></NFe>"));
    EXPECT_FALSE(PossuiAssinatura(
        "<NFe><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"s\"></Signature></NFe>"));
    EXPECT_FALSE(PossuiAssinatura("<NFe/>"));
}

TEST_F(XmlNFeTest, IdsAndAttributes)
{
    // In a batch the Id of the first document is returned, with its NFe prefix.
    EXPECT_EQ(IdDoXml(lote()), "NFe" + kChave1);
    try {
        IdDoXml("<NFe><infNFe/></NFe>");
        FAIL();
    } catch (const EfdNFeException &e) {
        EXPECT_EQ(e.message(), "Campo Id não encontrado para nota fiscal");
    }
    // The flag decides whether the NFe prefix stays: false gives the bare 44 digits, true the Id
    // as written.
    EXPECT_EQ(TfdNFeXmlUtils::IdDaNFe(lote(), false), kChave1);
    EXPECT_EQ(TfdNFeXmlUtils::IdDaNFe(lote(), true), "NFe" + kChave1);
    // The markup of a single infNFe, in its namespace.
    EXPECT_EQ(TfdNFeXmlUtils::IdDaNFe(QStringLiteral("<infNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                                                     "Id=\"NFe%1\"/>").arg(kChave2), false),
              kChave2);
    EXPECT_EQ(TfdNFeXmlUtils::IdDaNFe("<infNFe Id=\"NFe1\"/>", false), "");   // outside the namespace
    EXPECT_EQ(TfdNFeXmlUtils::AtributoDaTag(lote(), "enviNFe", "versao"), "2.00");
    EXPECT_EQ(TfdNFeXmlUtils::AtributoDaTag(lote(), "infNFe", "Id"), "NFe" + kChave1);
    // Pasted into an XPath, the second tag would close the quoted name and select elements by
    // their Id attribute. It must be taken as a name that matches nothing and raise the same error
    // as a missing attribute.
    for (const auto &[tag, atributo] : {std::pair{"infNFe", "nada"}, std::pair{"x']|//*[@Id", "Id"}}) {
        try {
            TfdNFeXmlUtils::AtributoDaTag(lote(), QLatin1String(tag), QLatin1String(atributo));
            FAIL() << tag;
        } catch (const EfdNFeException &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Problema ao localizar o atributo : %1  na tag: %2 do Xml")
                                       .arg(QLatin1String(atributo), QLatin1String(tag)));
        }
    }
}

TEST_F(XmlNFeTest, DocumentsOfABatch)
{
    const TfdNFeXmlUtils u;
    // Positions count from 0, and one past the last document gives an empty string.
    EXPECT_EQ(u.InfNFeDoLote(0, lote(), false), infNFe(kChave1));
    EXPECT_EQ(u.InfNFeDoLote(1, lote(), false), infNFe(kChave2));
    EXPECT_EQ(u.InfNFeDoLote(2, lote(), false), "");
    EXPECT_EQ(u.InfNFeDoLote(0, lote(), true), "");   // no protocol in a batch being sent
    const QString processado = QStringLiteral("<nfeProc><NFe>%1</NFe><protNFe><infProt/></protNFe></nfeProc>")
                                   .arg(infNFe(kChave1));
    // With the protocol asked for, the text runs from infNFe to the end of protNFe, so it includes
    // the closing NFe tag between them and is not well-formed by itself.
    EXPECT_EQ(u.InfNFeDoLote(0, processado, true), infNFe(kChave1) + "</NFe><protNFe><infProt/></protNFe>");
    EXPECT_EQ(TfdNFeXmlUtils::ContaInfNFe(lote()), 2);
    EXPECT_EQ(TfdNFeXmlUtils::ContaInfNFeXPath(lote()), 2);
    EXPECT_EQ(TfdNFeXmlUtils::ContaInfNFeXPath("<enviNFe/>"), 0);
    EXPECT_EQ(TfdNFeXmlUtils::ContaInfNFeXPath("<enviNFe"), 0);          // not XML: nothing found
    EXPECT_EQ(TfdNFeXmlUtils::NFeDoLote(0, "<enviNFe", false), "");
    EXPECT_TRUE(TfdNFeXmlUtils::NFeDoLote(1, lote(), false).contains(kChave2));
    EXPECT_EQ(TfdNFeXmlUtils::NFeDoLote(2, lote(), false), "");
    EXPECT_EQ(TfdNFeXmlUtils::NFeDoLote(0, lote(), true), "");
}

TEST_F(XmlNFeTest, XPathLookUpsStartAtTheDocumentElement)
{
    // "*" of a batch: each child of the root, as markup.
    const QStringList filhos = SelecionaNos(lote(), QStringLiteral("*"));
    // Fatal, since at(2) is read below.
    ASSERT_EQ(filhos.size(), 3);
    EXPECT_TRUE(filhos.at(0).startsWith(QStringLiteral("<idLote"))) << filhos.at(0).toStdString();
    EXPECT_TRUE(filhos.at(2).contains(QStringLiteral("NFe") + kChave2));
    EXPECT_TRUE(filhos.at(2).startsWith(QStringLiteral("<NFe")));
    QString valor;
    // The third argument chooses between the node's text (true) and its markup (false). The prefix
    // used in the expression is bound by the declaration passed after it.
    EXPECT_TRUE(SelecionaNo(lote(), QStringLiteral("nfe:idLote"), true, QStringLiteral("xmlns:nfe=\"%1\"").arg(kNamespaceNFe), valor));
    EXPECT_EQ(valor, "1");
    EXPECT_TRUE(SelecionaNo(lote(), QStringLiteral("//*[local-name()='ide']"), false, {}, valor));
    // The markup stands on its own: it declares the namespace it inherited.
    EXPECT_EQ(valor, QStringLiteral("<ide xmlns=\"%1\"><cNF>1</cNF></ide>").arg(kNamespaceNFe));
    // Text that does not parse is reported as nothing found, not as an exception.
    EXPECT_FALSE(SelecionaNo(QStringLiteral("<lote"), QStringLiteral("*"), true, {}, valor));
    EXPECT_TRUE(SelecionaNos(QStringLiteral("<lote"), QStringLiteral("*")).isEmpty());
}

TEST_F(XmlNFeTest, Folders)
{
    const QString programa = DiretorioDoPrograma();
    // The trailing separator lets callers append a name directly, as the lines below do.
    EXPECT_TRUE(programa.endsWith(QDir::separator()));
    EXPECT_TRUE(DiretorioExiste(programa));
    EXPECT_FALSE(DiretorioExiste(programa + "naoexiste"));
    EXPECT_FALSE(DiretorioExiste(""));

    // NormalizaDiretorio treats existing folders differently from those still to come, so this
    // tree has to be there before the calls.
    QDir(m_home.path()).mkpath(QStringLiteral("Templates/vm50"));
    const QString templates = QDir::toNativeSeparators(QDir(m_home.path()).filePath(QStringLiteral("Templates")));
    EXPECT_EQ(NormalizaDiretorio("Templates"), templates + QDir::separator());
    EXPECT_EQ(NormalizaDiretorio("Templates\\vm50\\"), templates + "/vm50/");
    // A path from another machine is cut down to its Templates part and placed under the current
    // home.
    EXPECT_EQ(NormalizaDiretorio("C:\\Carrovelox 3.0\\Templates"), templates + QDir::separator());
    EXPECT_EQ(NormalizaDiretorio("Ainda"), programa + "Ainda");   // a folder to come: no separator yet
    EXPECT_EQ(NormalizaDiretorio(""), "");
    EXPECT_THROW(NormalizaDiretorio("../fora"), EfdNFeDirNotFoundException);
    EXPECT_THROW(NormalizaDiretorio("/etc"), EfdNFeDirNotFoundException);

    struct Caso { const char *antes; const char *depois; };
    // The version folder is matched in any letter case and removed together with what follows it.
    // A path without one just gains its final slash, and an empty path stays empty.
    for (const Caso &c : {Caso{"C:\\NFe\\Templates\\vm50\\", "C:\\NFe\\Templates/"},
                          Caso{"/home/x/Templates/VM40/", "/home/x/Templates/"},
                          Caso{"/home/x/Templates/Vm30", "/home/x/Templates/"},
                          Caso{"/home/x/Templates", "/home/x/Templates/"}, Caso{"", ""}}) {
        QString pasta = QLatin1String(c.antes);
        RemovePastaVersao(pasta);
        EXPECT_EQ(pasta, QLatin1String(c.depois)) << c.antes;
    }
    // A backslash already counts as a separator, so nothing is added.
    QString comBarra = QStringLiteral("a\\");
    IncluiBarra(comBarra);
    EXPECT_EQ(comBarra, "a\\");
}

}  // namespace
