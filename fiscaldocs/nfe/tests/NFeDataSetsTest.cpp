/*
 * Drives the NF-e datasets from the XML dictionary to the finished document text. A dictionary
 * defines the parts and their fields, values are then put in by field id, and Incluir,
 * IncluirItem, SalvarItem and Salvar carry a document through to the LoteNFe batch, whose strings
 * the tests compare with expected fragments. The first two tests work on dictionaries: how one is
 * loaded, and whether the shipped ones agree with the generator, the writers' sources and the
 * schema. The others share a fixture that starts from the 3.10 dictionary with an empty batch. The
 * last one renders nearly every optional group and checks the resulting batch against the schema
 * folder.
 */
#include "fiscaldocs/nfe/datasets/GeradorDicionarioNFe.h"
#include "fiscaldocs/nfe/datasets/NFeDataSets.h"
#include "fiscaldocs/nfe/tests/LoteNFeAssinado.h"
#include "fiscaldocs/nfe/tests/NFe310DeTeste.h"

#include "platform/xml/SchemaCache.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace cv::fiscal::nfe;

namespace {

// The macro is joined to the path by literal concatenation, so it has to expand to a string
// literal. The path leads to a file on disk, not to the copy embedded as a Qt resource.
const QString kDicionario310 = QStringLiteral(CV_NFE_TEMPLATES "/vm50a/Conversor/NFeDataSets.xml");
const QString kEsquemas310 = QStringLiteral(CV_NFE_ESQUEMAS "/NFe_3.10");

using cv::test::kCabecalho;
using cv::test::kIcms00;
using cv::test::kPisCofins;
using cv::test::por;
using cv::test::produto;
using cv::test::Valores;

// Every TEST_F gets a fresh instance, so the batch, the handles and any field flags a test changes
// start anew each time.
class NFeDataSetsTest : public ::testing::Test
{
protected:
    // The schema package has to be set before the dictionary, because SetVersaoEsquema drops a
    // dictionary that is already loaded. In the reverse order each test would start with no parts
    // or fields.
    NFeDataSetsTest()
    {
        c.SetVersaoEsquema(TVersaoEsquema::pl_008f);
        c.SetXMLDicionario(kDicionario310);
    }
    // One document: the header, then every item's values (with the default taxes unless the
    // item brings its own), then `extra` over the document.
    QString documento(const std::vector<Valores> &itens, const std::function<void()> &extra = {})
    {
        c.Incluir();
        por(c, kCabecalho);
        int n = 0;
        for (const Valores &item : itens) {
            c.IncluirItem();
            por(c, produto(++n));
            // The search goes by id, not by value, so an empty CST_N12 still counts as the item's
            // own ICMS and keeps the default away. "_U" covers service ids such as vBC_U02, and
            // also pDevol_UA02: an item with that id gets no default ICMS unless it brings one
            // itself.
            bool temIcms = false, temPis = false;
            for (const auto &[id, v] : item) {
                temIcms = temIcms || QByteArray(id).endsWith("_N12") || QByteArray(id).endsWith("_N12a")
                          || QByteArray(id).contains("_U");
                // Matches CST_Q06 but not qBCProd_Q10, so it is the PIS code that marks an item as
                // having its own PIS and COFINS. An item that sets CST_Q06 has to bring CST_S06
                // too if it wants a COFINS group.
                temPis = temPis || QByteArray(id).contains("_Q0");
            }
            if (!temIcms)
                por(c, kIcms00);
            if (!temPis)
                por(c, kPisCofins);
            // Goes after the product and the default taxes, so that an item can replace a value
            // they have set, as the items with their own CFOP_I08 do.
            por(c, item);
            c.SalvarItem();
        }
        // Runs when the last item is already saved and the document is still open, which is the
        // moment to fill document parts such as NREF or DUP, or to replace a header value.
        if (extra)
            extra();
        c.Salvar();
        // Salvar appends to the batch, so the last entry is the document just built, however many
        // came before it. If Salvar throws, the exception leaves through here and no text is
        // returned.
        return c.LoteNFe().last();
    }
    // Declared before the datasets, so it is constructed first and destroyed last, and it exists
    // for as long as they do.
    cv::test::TemporaryHome m_home;
    TfdNFeDataSets c;
};

// Cuts the piece from the first opening mark to the next closing mark, both included, or gives an
// empty string if either is absent. For "<a>x</a>" with "<a>" and "</a>", i is 0 and j is 4, so
// mid takes 4 - 0 + 4 = 8 characters.
QString entre(const QString &xml, const QString &abre, const QString &fecha)
{
    const qsizetype i = xml.indexOf(abre);
    if (i < 0)
        return {};
    const qsizetype j = xml.indexOf(fecha, i);
    return j < 0 ? QString() : xml.mid(i, j - i + fecha.size());
}

// A fatal gtest assertion needs a function that returns void. It leaves just this helper: the
// calling test is marked as failed but carries on. The QFile destructor closes the file, so the
// text is on disk by the time the caller loads it.
void escrever(const QString &arquivo, const QString &texto)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.toUtf8());
}

}  // namespace

// --- dictionary --------------------------------------------------------------------------------

TEST(NFeDicionarioTest, LoadingRulesOfTheDictionary)
{
    cv::test::TemporaryHome home;
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("d.xml"));
    // A small dictionary: each child of the root is a part, with its fields under c and its link
    // to a master part in m. B has an empty m, which is accepted, while NREF names its master and
    // key field there.
    escrever(arquivo, QStringLiteral(
                          "<d><B><c><f nome=\"handle\"/><f nome=\"cUF_B02\" tamanho=\"2\" requerido=\"s\" visible=\"s\"/>"
                          "<f nome=\"xA_B90\" requerido=\"S\" tagvazia=\"s\"/></c><m/></B>"
                          "<NREF><c><f nome=\"handle\" tamanho=\"7\"/><f nome=\"k\"/>"
                          "<f nome=\"mod_BA07\" tamanho=\"2\" enum=\"01, 02,&quot;A B&quot;\" dica=\"veja\"/></c>"
                          "<m mastersource=\"B\" masterfield=\"handle\" keyfield=\"k\"/></NREF></d>"));
    TfdXMLDataSetNFe d;
    d.SetXMLDicionario(arquivo);
    struct Caso { const char *parte, *campo; int tamanho; bool requerido, vazia, visivel; };
    const Caso casos[] = {
        {"B", "handle", 0, false, false, false},   // the file's first field without a size
        {"B", "cUF_B02", 2, true, false, true},
        {"B", "xA_B90", 2, false, true, false},    // the size read before it; "S" is not "s"
        {"NREF", "k", 7, false, false, false},     // the running size crosses parts
    };
    for (const Caso &k : casos) {
        const TfdNFeXMLField *f = d.Parte(k.parte)->findXsdField(k.campo);
        // Fatal, because the checks below dereference the pointer.
        ASSERT_NE(f, nullptr) << k.campo;
        EXPECT_EQ(f->size(), k.tamanho) << k.campo;
        EXPECT_EQ(f->Requerido, k.requerido) << k.campo;
        EXPECT_EQ(f->GeraTagVazia, k.vazia) << k.campo;
        EXPECT_EQ(f->Visivel, k.visivel) << k.campo;
    }
    // The part is found in spite of the different letter case. The enum list is split at the
    // commas, the blank before 02 is dropped, and the quotes keep the blank inside "A B", which
    // gives three values, one per line.
    EXPECT_EQ(d.Parte("nref")->findXsdField("mod_BA07")->ValoresPermitidos(), "01\n02\nA B");
    EXPECT_EQ(d.Parte("NREF")->NomeParteMestre, "B");
    EXPECT_EQ(d.Parte("NREF")->CampoChave, "k");

    // A part without its link element, a missing file, a broken file.
    const QString semElo = dir.filePath(QStringLiteral("e.xml"));
    escrever(semElo, QStringLiteral("<d><B><c><f nome=\"handle\"/></c></B></d>"));
    const QString quebrado = dir.filePath(QStringLiteral("q.xml"));
    escrever(quebrado, QStringLiteral("<d><B>"));
    // A missing link element and malformed XML give the same message, while a file that does not
    // exist has its own.
    const std::pair<QString, QString> falhas[] = {
        {semElo, QStringLiteral("Erro no arquivo %1 .").arg(semElo)},
        {quebrado, QStringLiteral("Erro no arquivo %1 .").arg(quebrado)},
        {dir.filePath(QStringLiteral("x.xml")), QStringLiteral("Arquivo:  %1 não encontrado.").arg(dir.filePath("x.xml"))},
    };
    // Each file gets a new object, so nothing loaded for one case can affect the next. ADD_FAILURE
    // is not fatal, so the remaining files are still tried when one is wrongly accepted.
    for (const auto &[f, msg] : falhas) {
        TfdXMLDataSetNFe e;
        try {
            e.SetXMLDicionario(f);
            ADD_FAILURE() << qPrintable(f);
        } catch (const EfdNFeDataSetException &ex) {
            EXPECT_EQ(ex.message(), msg);
        }
    }

    // Writing the schema package afterwards drops the dictionary.
    TfdNFeDataSets comp;
    comp.SetVersaoEsquema(TVersaoEsquema::pl_008f);
    comp.SetXMLDicionario(kDicionario310);
    EXPECT_FALSE(comp.ListDataSets().empty());
    // The value is the one already set, and the dictionary goes all the same. Code that sets the
    // package again has to load the dictionary again too.
    comp.SetVersaoEsquema(TVersaoEsquema::pl_008f);
    EXPECT_TRUE(comp.ListDataSets().empty());
    EXPECT_TRUE(comp.XMLDicionario().isEmpty());
}

// Ties four things together for each layout: the generator's output, the shipped dictionaries, the
// ids written in the writers' sources, and the schema. A change to the generator or to a schema
// that alters the output makes this fail until the shipped files hold the new text.
TEST(NFeDicionarioTest, GeneratedDictionaryIsTheShippedOneAndMatchesTheSchema)
{
    // Each layout: its folders, the writers its packages run, the least ids and fields expected.
    struct Layout { const char *versao; QStringList pastas, fontes; int ids, campos; };
    // Layout 2.00 has two folders, and both must hold exactly the same generated text. The counts
    // are floors to be exceeded, not exact totals, so they allow for additions.
    const Layout layouts[] = {
        {"1.10", {"vm30"}, {"NFeDataSets.cpp", "NFeDataSets110.cpp"}, 200, 250},
        {"2.00", {"vm40", "vm50"}, {"NFeDataSets.cpp", "NFeDataSetsDesde200.cpp", "NFeDataSets200.cpp"}, 250, 300},
        {"3.10", {"vm50a"}, {"NFeDataSets.cpp", "NFeDataSetsDesde200.cpp", "NFeDataSets310.cpp"}, 250, 300},
    };
    const cv::xml::Namespaces ns = {{QStringLiteral("xs"), QStringLiteral("http://www.w3.org/2001/XMLSchema")}};
    for (const Layout &l : layouts) {
        SCOPED_TRACE(l.versao);
        const QString versao = QLatin1String(l.versao);
        const QString esquemas = QStringLiteral(CV_NFE_ESQUEMAS "/NFe_") + versao;
        const QString gerado = GerarDicionarioNFe(esquemas, versao);
        for (const QString &pasta : l.pastas) {
            QFile f(QStringLiteral(CV_NFE_TEMPLATES "/%1/Conversor/NFeDataSets.xml").arg(pasta));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(pasta);
            EXPECT_EQ(gerado, QString::fromUtf8(f.readAll())) << qPrintable(pasta);
            // Checks that the file is also compiled in as a Qt resource. Its presence is tested
            // here, not its content.
            EXPECT_TRUE(QFile::exists(QStringLiteral(":/nfe/Templates/%1/Conversor/NFeDataSets.xml").arg(pasta)));
        }
        // The first folder can stand for the layout, since every folder's file was just compared
        // with the same generated text.
        const QString dicionario = QStringLiteral(CV_NFE_TEMPLATES "/%1/Conversor/NFeDataSets.xml").arg(l.pastas.first());

        // Every id the layout's writers name exists.
        TfdXMLDataSetNFe d;
        d.SetXMLDicionario(dicionario);
        // An id is picked up either as a quoted literal, "cUF_B02", which lands in group 1, or
        // bare between parentheses, (cUF_B02), which lands in group 2. The optional last letter
        // admits ids such as NVE_105a.
        static const QRegularExpression idRe(
            QStringLiteral("\"([A-Za-z]+_[A-Z0-9]+[a-z]?)\"|\\(([A-Za-z]+_[A-Z0-9]+[a-z]?)\\)"));
        int vistos = 0;
        for (const QString &fonte : l.fontes) {
            QFile src(QStringLiteral(CV_NFE_TEMPLATES "/../") + fonte);
            ASSERT_TRUE(src.open(QIODevice::ReadOnly)) << qPrintable(fonte);
            const QString codigo = QString::fromUtf8(src.readAll());
            for (auto m = idRe.globalMatch(codigo); m.hasNext();) {
                const auto x = m.next();
                // An empty group 1 means that the parenthesised form matched, so the id is in
                // group 2.
                const QString id = x.captured(1).isEmpty() ? x.captured(2) : x.captured(1);
                // Campo throws for an id the dictionary lacks, so a misspelt id in a writer shows
                // up here with its source file and name.
                EXPECT_NO_THROW(d.Campo(id)) << qPrintable(fonte) << " " << qPrintable(id);
                ++vistos;
            }
        }
        // Repeated ids count each time. Without this floor, a pattern that stopped matching would
        // make the loop above pass without checking anything.
        EXPECT_GT(vistos, l.ids);

        // Every field's tag is a node of the schema at its path.
        const cv::xml::Document xsd =
            cv::xml::Document::parseFile(esquemas + QStringLiteral("/leiauteNFe_v%1.xsd").arg(versao));
        const cv::xml::Document dic = cv::xml::Document::parseFile(dicionario);
        int campos = 0;
        // Fields without a display attribute are left out by the query, since they carry no schema
        // path to follow.
        for (const cv::xml::Node &campo : dic.select(QStringLiteral("//campo[@display]"))) {
            const QString caminho = campo.attribute(QStringLiteral("display"));
            // infNFe's local element, then each step as a child element (or attribute) anywhere below
            // the previous one's definition or named type; named types are followed by name.
            QStringList passos = caminho.split(QLatin1Char('/'));
            // For "ide/cUF" this takes "cUF" and leaves "ide" in passos, so the loop below adds
            // just the steps above the leaf. The query becomes infNFe, then ide, then cUF, each
            // anywhere below the one before.
            const QString ultimo = passos.takeLast();
            const QString tag = campo.attribute(QStringLiteral("nome")).section(QLatin1Char('_'), 0, 0);
            // The leaf without its attribute mark must equal the id up to its first underscore:
            // cUF_B02 gives cUF. The copy is needed because remove changes the string in place,
            // and the "@" is still wanted further down.
            EXPECT_EQ(QString(ultimo).remove(QLatin1Char('@')), tag) << qPrintable(caminho);
            QString xp = QStringLiteral("//xs:element[@name='infNFe']");
            for (const QString &p : passos)
                xp += QStringLiteral("//xs:element[@name='%1']").arg(p);
            const bool atributo = ultimo.startsWith(QLatin1Char('@'));
            const QString folha = atributo ? QStringLiteral("//xs:attribute[@name='%1']").arg(ultimo.mid(1))
                                           : QStringLiteral("//xs:element[@name='%1']").arg(ultimo);
            // Named complex types (TIpi, TEndereco, ...) hold the rest of the path.
            const bool achou = !xsd.select(xp + folha, ns).isEmpty()
                               || !xsd.select(QStringLiteral("//xs:complexType[@name]") + folha, ns).isEmpty();
            EXPECT_TRUE(achou) << qPrintable(caminho);
            EXPECT_EQ(campo.attribute(QStringLiteral("tpnode")), atributo ? "atributo" : "elemento") << qPrintable(caminho);
            ++campos;
        }
        // Guards against a query that selects nothing, which would leave the loop with no field to
        // check.
        EXPECT_GT(campos, l.campos);
    }

    // Within a part that joins alternatives, each group keeps its own order: ICMS20's pRedBC
    // comes before vBC (the earlier group wins over ICMS90's vBC before pRedBC).
    const QString n110 = GerarDicionarioNFe(QStringLiteral(CV_NFE_ESQUEMAS "/NFe_1.10"), QStringLiteral("1.10"));
    const qsizetype modBC = n110.indexOf("\"modBC_N13\""), pRedBC = n110.indexOf("\"pRedBC_N14\""),
                    vBC = n110.indexOf("\"vBC_N15\"");
    // indexOf gives -1 for an id that is absent. The test on modBC excludes that for the first,
    // and the rising chain then excludes it for the other two.
    EXPECT_TRUE(modBC > 0 && modBC < pRedBC && pRedBC < vBC);
    // The folder holds layout 3.10 and the version asked for is 4.00, so the generator throws
    // instead of returning a dictionary.
    EXPECT_THROW(GerarDicionarioNFe(QStringLiteral(CV_NFE_ESQUEMAS "/NFe_3.10"), QStringLiteral("4.00")),
                 EfdNFeVersaoEsquemaException);
}

// --- datasets ------------------------------------------------------------------------------------

TEST_F(NFeDataSetsTest, FieldsAndRecords)
{
    c.Incluir();
    // Allowed values: empty passes, blanks fail; blanks fail a required field.
    struct Caso { const char *parte, *id; QString valor; const char *erro; };
    // A null error means the save must succeed. In the second message the four blanks are the two
    // of the text plus the two of the value itself. Blanks in the required cUF_B02 bring the
    // message about filling it, not the one about invalid content.
    const Caso casos[] = {
        {"X", "UF_X10", "", nullptr},
        {"X", "UF_X10", "  ", "Conteúdo    é inválido para o campo UF_X10 [transp/transporta/UF]."},
        {"B", "tpAmb_B24", "3", "Conteúdo 3 é inválido para o campo tpAmb_B24 [ide/tpAmb]."},
        {"B", "cUF_B02", "  ", "O Campo [cUF_B02] referente a [ide/cUF] deve ser preenchido."},
    };
    for (const Caso &k : casos) {
        // Starts a new document for each case, so a value refused in the previous one is gone and
        // cannot cause the next error.
        c.Incluir();
        por(c, kCabecalho);
        por(c, k.id, k.valor);
        try {
            // The values above are put in outside the try block, so a refusal is expected here,
            // when the part is saved. Saving one named part limits the check to the field under
            // test.
            c.documento().SalvarParte(k.parte);
            EXPECT_EQ(k.erro, nullptr) << k.id;
        } catch (const EfdDataSetException &e) {
            ASSERT_NE(k.erro, nullptr) << qPrintable(e.message());
            EXPECT_EQ(e.message(), QString::fromUtf8(k.erro)) << qPrintable(e.message());
        }
    }
    // Letter case of ids; an unknown id as asked.
    EXPECT_EQ(c.Campo("cuf_b02")->name(), "cUF_B02");
    try {
        c.Campo("nada_X99");
        FAIL();
    } catch (const EfdDataSetFieldNotFoundException &e) {
        EXPECT_EQ(e.message(), "Campo nada_X99 não encontrado");
    }
    // A longer text is cut to the field's size.
    c.Incluir();
    por(c, "natOp_B04", QString(61, QLatin1Char('V')));
    // Of the 61 characters 60 remain, and no exception is raised for the lost one.
    EXPECT_EQ(c.Campo("natOp_B04")->field()->asString(), QString(60, QLatin1Char('V')));
}

TEST_F(NFeDataSetsTest, DocumentsItemsAndHandles)
{
    // Two Incluir without Salvar: the first document's records are gone.
    c.Incluir();
    por(c, kCabecalho);
    c.IncluirItem();
    por(c, produto(1));
    c.Incluir();
    // Incluir opens one blank record in B, hence the count of 1, while H gets a record only
    // through IncluirItem.
    EXPECT_EQ(c.documento().Parte("B")->recordCount(), 1);
    EXPECT_EQ(c.documento().Parte("H")->recordCount(), 0);
    EXPECT_EQ(c.documento().Parte("B")->texto("cUF_B02"), "");

    // A second IncluirItem without SalvarItem; Salvar saves an open line.
    por(c, kCabecalho);
    c.IncluirItem();
    por(c, produto(1));
    por(c, kIcms00);
    por(c, kPisCofins);
    // The refusal leaves the open item as it was: the Salvar below still writes it out as item 1.
    try {
        c.IncluirItem();
        FAIL();
    } catch (const EfdNFeDataSetException &e) {
        EXPECT_EQ(e.message(), "Item não salvo");
    }
    // Kept to compare with the handle of the next document.
    const int handleB1 = c.documento().Parte("B")->texto("handle").toInt();
    c.Salvar();
    // One, not two: the document abandoned by the second Incluir never reached the batch.
    ASSERT_EQ(c.LoteNFe().size(), 1);
    EXPECT_TRUE(c.LoteNFe().first().contains("<det nItem=\"1\"><prod><cProd>001</cProd>"));
    EXPECT_EQ(c.StateItem(), cv::data::DataSetState::Browse);
    // Id and cDV after saving.
    EXPECT_EQ(c.Campo("Id_A03")->field()->asString(), "NFe35140512345678000195550010000001231000045674");
    EXPECT_EQ(c.Campo("cDV_B23")->field()->asString(), "4");
    EXPECT_EQ(c.Campo("cNF_B03")->field()->asString(), "00004567");

    // Handles keep rising across documents.
    documento({{}});
    EXPECT_GT(c.documento().Parte("B")->texto("handle").toInt(), handleB1);
    EXPECT_EQ(c.LoteNFe().size(), 2);
    // A new dictionary empties the batch.
    c.SetXMLDicionario(kDicionario310);
    EXPECT_TRUE(c.LoteNFe().isEmpty());
    // No dictionary: nothing can be saved.
    TfdNFeDataSets vazio;
    try {
        vazio.SetVersaoEsquema(TVersaoEsquema::pl_008a);
        vazio.Salvar();
        FAIL();
    } catch (const EfdNfeDataSetConfigException &e) {
        EXPECT_EQ(e.message(), "Arquivo Estrutura do XML não configurado.");
    }
    vazio.SetVersaoEsquema(TVersaoEsquema::pl_006f);
    // Choosing a package also chooses the class of the document behind the reference. The cast is
    // made on a pointer so that a mismatch gives null and a failed check, not a std::bad_cast.
    EXPECT_NE(dynamic_cast<TfdDS_pl006f *>(&vazio.documento()), nullptr);
}

TEST_F(NFeDataSetsTest, RuleSetsRunAroundTheWriterAndTheLogFolderIsMade)
{
    // Two levels are missing under the temporary home, so the setter has to create the whole path.
    const QString pasta = m_home.path() + QStringLiteral("/logs/nfe/");
    c.SetDiretorioLogErro(pasta);
    EXPECT_TRUE(QDir(pasta).exists());
    std::vector<std::pair<int, qsizetype>> chamadas;   // rule set, batch size when it ran
    // The batch size noted at each call shows whether the rule set ran before or after the
    // document was appended.
    c.Regras = [&](TfdNFeCustomDataSet &d, int conjunto, const QString &excecoes) {
        EXPECT_EQ(excecoes, "101");
        chamadas.emplace_back(conjunto, d.LoteNFe.size());
    };
    c.ExcecoesDeRegras = QStringLiteral("101");
    documento({{}});
    EXPECT_TRUE(chamadas.empty());   // both switches off
    c.ValidaRegrasNegocioMorvo = true;
    c.ValidaRegrasNegocio = true;
    documento({{}});
    // The batch already held one document from the run with both switches off. Set 0 therefore
    // sees 1, before the new document is added, and set 1 sees 2, after it.
    const std::vector<std::pair<int, qsizetype>> esperadas = {{0, 1}, {1, 2}};
    EXPECT_EQ(chamadas, esperadas);
}

TEST_F(NFeDataSetsTest, ImportDeclarationsStayUnderTheirItems)
{
    // Fills two declarations with two additions each for the open item. The maker code encodes the
    // position: A12 is item A, declaration 1, addition 2.
    auto dis = [this](const QString &prefixo) {
        TfdNFeCustomDataSet &d = c.documento();
        for (int i = 1; i <= 2; ++i) {
            if (i > 1)
                d.IncluirParte("DI");
            por(c, "nDI_DI01", prefixo + QString::number(i));
            for (int a = 1; a <= 2; ++a) {
                // The item starts with its first declaration and that declaration's first addition
                // already open, so those are not included again. From the second declaration on,
                // even its first addition needs its own record.
                if (a > 1 || i > 1)
                    d.IncluirParte("ADI");
                por(c, "nAdicao_ADI01", QString::number(a));
                por(c, "nSeqAdic_ADI02", QString::number(a));
                por(c, "cFabricante_ADI03", prefixo + QString::number(i) + QString::number(a));
            }
            // Closes the last addition before the next declaration or item is started.
            d.SalvarParte("ADI");
        }
    };
    c.Incluir();
    por(c, kCabecalho);
    for (int item = 1; item <= 2; ++item) {
        c.IncluirItem();
        por(c, produto(item));
        por(c, kIcms00);
        por(c, kPisCofins);
        dis(item == 1 ? QStringLiteral("A") : QStringLiteral("B"));
        c.SalvarItem();
    }
    c.Salvar();
    const QString xml = c.LoteNFe().last();
    const QString det1 = entre(xml, "<det nItem=\"1\">", "</det>"), det2 = entre(xml, "<det nItem=\"2\">", "</det>");
    EXPECT_EQ(det1.count("<DI>"), 2);
    EXPECT_EQ(det2.count("<DI>"), 2);
    EXPECT_TRUE(det1.contains("<DI><nDI>A1</nDI>"));
    // The last addition of A1 is followed directly by the close of its DI and then by A2, which
    // proves that the additions are nested under their own declaration and in order.
    EXPECT_TRUE(det1.contains("<cFabricante>A12</cFabricante></adi></DI><DI><nDI>A2</nDI>"));
    EXPECT_TRUE(det2.contains("<cFabricante>B22</cFabricante></adi></DI>"));
    EXPECT_FALSE(det2.contains("A1"));
    // Two declarations with two additions each. A larger number would mean that additions of the
    // other item had leaked in.
    EXPECT_EQ(det1.count("<adi>"), 4);
}

// --- writers ------------------------------------------------------------------------------------

TEST_F(NFeDataSetsTest, RenderingFieldsAndTemplates)
{
    c.Incluir();
    TfdNFeCustomDataSet &d = c.documento();
    TfdNFeXMLField *natOp = c.Campo("natOp_B04"), *versao = c.Campo("versao_A02");
    struct Caso { TfdNFeXMLField *campo; QString valor; bool vazia; const char *esperado; };
    // The word null in any letter case renders as nothing, even where empty tags are allowed. An
    // empty text gives an empty tag or attribute only with GeraTagVazia on. A bare & is escaped,
    // while an existing &amp; is left alone, so text that is already escaped is not escaped twice.
    const Caso casos[] = {
        {natOp, "null", true, ""},   {natOp, "NULL", false, ""},   {natOp, "Null", true, ""},
        {natOp, "", true, "<natOp></natOp>"}, {natOp, "", false, ""}, {versao, "", true, "versao=\"\""},
        {natOp, "A & B <C>", false, "<natOp>A &amp; B &lt;C&gt;</natOp>"},
        {natOp, "A &amp; B", false, "<natOp>A &amp; B</natOp>"},
        {versao, "3\"10", false, "versao=\"3&quot;10\""},
    };
    for (const Caso &k : casos) {
        // The flag belongs to the field and outlasts the case, so each case sets it anew.
        k.campo->GeraTagVazia = k.vazia;
        TfdXMLDataSetNFe::DefinirTexto(k.campo, k.valor);
        EXPECT_EQ(d.ConverterCampo(k.campo), QLatin1String(k.esperado)) << qPrintable(k.valor);
    }
    // Makes the template checks below independent of the order of the table above.
    natOp->GeraTagVazia = false;
    // "@d(*)" over an empty part; placeholders with any letter case; "(" and "@" dropped outside.
    EXPECT_EQ(d.ConverterTemplate("@d(*)"), "");
    por(c, "cUF_B02", "35");
    EXPECT_EQ(d.ConverterTemplate("<x>@b(CUF_B02)(</x>"), "<x><cUF>35</cUF></x>");
}

TEST_F(NFeDataSetsTest, IcmsGroupsByCodes)
{
    struct Caso { Valores icms; const char *esperado; };
    // The CST alone does not decide the group. Code 41 gives ICMS40, but becomes ICMSST once
    // vBCSTRet_N26 is filled; code 10 with a UFST_N24 gives ICMSPart; a filled CSOSN wins over a
    // CST. With an empty CST no ICMS group is written, so PIS directly follows the opening of
    // imposto. The last case fixes the tag order inside ICMS51.
    const Caso casos[] = {
        {{{"orig_N11", "0"}, {"CST_N12", "41"}, {"vICMSSTDest_N32", "1.00"}}, "<ICMS><ICMS40><orig>0</orig><CST>41</CST></ICMS40></ICMS>"},
        {{{"orig_N11", "0"}, {"CST_N12", "41"}, {"vBCSTRet_N26", "1.00"}}, "<ICMS><ICMSST><orig>0</orig><CST>41</CST><vBCSTRet>1.00</vBCSTRet></ICMSST></ICMS>"},
        {{{"orig_N11", "0"}, {"CST_N12", "10"}, {"UFST_N24", "RJ"}}, "<ICMS><ICMSPart><orig>0</orig><CST>10</CST><UFST>RJ</UFST></ICMSPart></ICMS>"},
        {{{"orig_N11", "0"}, {"CST_N12", "00"}, {"CSOSN_N12a", "102"}}, "<ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>"},
        {{{"orig_N11", "0"}, {"CST_N12", ""}}, "<imposto><PIS>"},
        {{{"orig_N11", "0"}, {"CST_N12", "51"}, {"pICMS_N16", "1.00"}, {"vICMSOp_N16a", "2.00"}, {"pDif_N16b", "3.00"}, {"vICMSDif_N16c", "4.00"}, {"vICMS_N17", "5.00"}},
         "<pICMS>1.00</pICMS><vICMSOp>2.00</vICMSOp><pDif>3.00</pDif><vICMSDif>4.00</vICMSDif><vICMS>5.00</vICMS></ICMS51>"},
    };
    for (const Caso &k : casos) {
        // Every case names a CST_N12, so no default ICMS is added; the default PIS and COFINS are.
        const QString xml = documento({k.icms});
        EXPECT_TRUE(xml.contains(QLatin1String(k.esperado))) << k.esperado << "\n" << qPrintable(entre(xml, "<imposto>", "</imposto>"));
    }
}

TEST_F(NFeDataSetsTest, PisCofinsReferencesAndOrder)
{
    struct Caso { Valores v; const char *esperado; };
    // The code picks the group: 49 gives Outr, 05 gives NT and 03 gives Qtde. The last case shows
    // that impostoDevol comes after the close of imposto and before infAdProd.
    const Caso casos[] = {
        {{{"CST_Q06", "49"}, {"CST_S06", "49"}}, "<PIS><PISOutr><CST>49</CST></PISOutr></PIS><COFINS><COFINSOutr><CST>49</CST></COFINSOutr></COFINS>"},
        {{{"CST_Q06", "05"}, {"CST_S06", "05"}}, "<PIS><PISNT><CST>05</CST></PISNT></PIS>"},
        {{{"CST_Q06", "03"}, {"qBCProd_Q10", "1.0000"}, {"vAliqProd_Q11", "2.0000"}, {"vPIS_Q09", "2.00"}, {"CST_S06", "07"}},
         "<PISQtde><CST>03</CST><qBCProd>1.0000</qBCProd><vAliqProd>2.0000</vAliqProd><vPIS>2.00</vPIS></PISQtde>"},
        {{{"pDevol_UA02", "100.00"}, {"vIPIDevol_UA04", "1.00"}, {"infAdProd_V01", "X"}},
         "</imposto><impostoDevol><pDevol>100.00</pDevol><IPI><vIPIDevol>1.00</vIPIDevol></IPI></impostoDevol><infAdProd>X</infAdProd></det>"},
    };
    for (const Caso &k : casos) {
        const QString xml = documento({k.v});
        EXPECT_TRUE(xml.contains(QLatin1String(k.esperado))) << k.esperado << "\n" << qPrintable(entre(xml, "<det ", "</det>"));
    }

    // Kinds of reference: an NF-e key, then a second record of refNF that does not copy it.
    const QString xml = documento({{}}, [this] {
        TfdNFeCustomDataSet &d = c.documento();
        d.IncluirParte("NREF");
        por(c, "refNFe_BA02", "35140512345678000195550010000001231000045674");
        // Including the next record without SalvarParte keeps the first: both NFref groups appear
        // in the output.
        d.IncluirParte("NREF");
        por(c, {{"cUF_BA04", "35"}, {"AAMM_BA05", "1404"}, {"CNPJ_BA06", "12345678000195"}, {"mod_BA07", "01"},
                {"serie_BA08", "1"}, {"nNF_BA09", "10"}});
        d.SalvarParte("NREF");
        d.IncluirParte("AUTXML");
        por(c, "CNPJ_AUTXML01", "11222333000181");
        d.SalvarParte("AUTXML");
        // NVE: three records, one empty.
    });
    EXPECT_TRUE(xml.contains("<NFref><refNFe>35140512345678000195550010000001231000045674</refNFe></NFref>"
                             "<NFref><refNF><cUF>35</cUF>"));
    // A single key proves that the second record began blank; a copied refNFe_BA02 would appear
    // twice.
    EXPECT_EQ(xml.count("<refNFe>"), 1);
    EXPECT_TRUE(xml.contains("</dest><autXML><CNPJ>11222333000181</CNPJ></autXML><det nItem=\"1\">"));
    // No empty vTotTrib.
    EXPECT_FALSE(xml.contains("<vTotTrib></vTotTrib>"));
    EXPECT_FALSE(xml.contains("<vTotTrib>"));
}

TEST_F(NFeDataSetsTest, NveRecordsAndEmissionDates)
{
    c.Incluir();
    por(c, kCabecalho);
    c.IncluirItem();
    por(c, produto(1));
    por(c, kIcms00);
    por(c, kPisCofins);
    TfdNFeCustomDataSet &d = c.documento();
    // Goes into the NVE record that the item already has open, which is why no IncluirParte comes
    // before it.
    por(c, "NVE_105a", "AA0001");
    d.IncluirParte("NVE");
    d.IncluirParte("NVE");   // the empty one is dropped
    por(c, "NVE_105a", "AB0002");
    c.SalvarItem();
    c.Salvar();
    EXPECT_TRUE(c.LoteNFe().last().contains("<NCM>87089990</NCM><NVE>AA0001</NVE><NVE>AB0002</NVE><CFOP>"));

    // The key step takes a 25- or 10-character emission date; others are refused, nothing added.
    for (const char *data : {"2014-05-20T10:00:00-03:00", "2014-05-20"}) {
        c.Incluir();
        por(c, kCabecalho);
        por(c, "dhEmi_B09", data);
        c.Salvar();
        // The key begins with state 35 and then takes year and month from the date: 2014-05
        // becomes 1405, whether or not a time follows.
        EXPECT_TRUE(c.Campo("Id_A03")->field()->asString().startsWith("NFe351405")) << data;
    }
    const qsizetype antes = c.LoteNFe().size();
    c.Incluir();
    por(c, kCabecalho);
    // This form has 16 characters, neither 25 nor 10, so Salvar throws and the batch keeps its
    // size.
    por(c, "dhEmi_B09", "2014-05-20T10:00");
    EXPECT_THROW(c.Salvar(), EfdNFeCheckParams);
    EXPECT_EQ(c.LoteNFe().size(), antes);
}

// --- schema proofs ---------------------------------------------------------------------------------

TEST_F(NFeDataSetsTest, SignedDocumentsValidateAgainstTheSchema)
{
    // The amounts agree with the base of 150.00: a 40% margin gives 210.00, 18% of that is 37.80,
    // and less the item's own 18.00 of ICMS leaves 19.80.
    const Valores st = {{"modBCST_N18", "4"}, {"pMVAST_N19", "40.00"}, {"vBCST_N21", "210.00"},
                        {"pICMSST_N22", "18.00"}, {"vICMSST_N23", "19.80"}};
    // The first list is taken by value, so base and st stay unchanged and can be reused in many
    // rows.
    auto com = [](Valores a, const Valores &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Valores base = {{"orig_N11", "0"}, {"modBC_N13", "3"}, {"vBC_N15", "150.00"}, {"pICMS_N16", "12.00"},
                          {"vICMS_N17", "18.00"}};
    // Each row is meant to land in a particular group, so removing one takes a tag away from the
    // list checked below. Two rows share CST 90: the one with UFST_N24 becomes ICMSPart, the other
    // ICMS90. The service row relies on its "_U" ids to keep the default ICMS out.
    const std::vector<Valores> itens = {
        com(com(base, {{"CST_N12", "00"}}), {{"cEnq_O06", "999"}, {"CST_O09", "50"}, {"vBC_O10", "150.00"},
                                             {"pIPI_O13", "10.00"}, {"vIPI_O14", "15.00"}}),
        com(com(base, {{"CST_N12", "10"}}), com(st, {{"cEnq_O06", "999"}, {"CST_O09", "53"}})),
        com(base, {{"CST_N12", "20"}, {"pRedBC_N14", "10.00"}, {"vICMSDeson_N27a", "1.00"}, {"motDesICMS_N28", "9"}}),
        com({{"orig_N11", "0"}, {"CST_N12", "30"}}, st),
        {{"orig_N11", "0"}, {"CST_N12", "40"}},
        {{"orig_N11", "0"}, {"CST_N12", "41"}, {"vBCSTRet_N26", "1.00"}, {"vICMSSTRet_N27", "0.18"},
         {"vBCSTDest_N31", "1.00"}, {"vICMSSTDest_N32", "0.12"}},
        com(base, {{"CST_N12", "51"}, {"pRedBC_N14", "10.00"}, {"vICMSOp_N16a", "18.00"}, {"pDif_N16b", "100.00"},
                   {"vICMSDif_N16c", "18.00"}}),
        {{"orig_N11", "0"}, {"CST_N12", "60"}, {"vBCSTRet_N26", "1.00"}, {"vICMSSTRet_N27", "0.18"}},
        com(com(base, {{"CST_N12", "70"}, {"pRedBC_N14", "10.00"}}), st),
        com(com(base, {{"CST_N12", "90"}, {"pRedBC_N14", "10.00"}}), st),
        com(com(base, {{"CST_N12", "90"}, {"pRedBC_N14", "10.00"}, {"pBCOp_N25", "50.00"}, {"UFST_N24", "RJ"}}), st),
        {{"orig_N11", "0"}, {"CSOSN_N12a", "101"}, {"pCredSN_N29", "1.25"}, {"vCredICMSSN_N30", "1.87"}},
        {{"orig_N11", "0"}, {"CSOSN_N12a", "102"}},
        com({{"orig_N11", "0"}, {"CSOSN_N12a", "201"}, {"pCredSN_N29", "1.25"}, {"vCredICMSSN_N30", "1.87"}}, st),
        com({{"orig_N11", "0"}, {"CSOSN_N12a", "202"}}, st),
        {{"orig_N11", "0"}, {"CSOSN_N12a", "500"}, {"vBCSTRet_N26", "1.00"}, {"vICMSSTRet_N27", "0.18"}},
        com(com(base, {{"CSOSN_N12a", "900"}}), com(st, {{"pCredSN_N29", "1.25"}, {"vCredICMSSN_N30", "1.87"}})),
        // Import with two declarations, II; fuel; export details; returned goods; NVE; RECOPI.
        com(kIcms00, {{"CFOP_I08", "3102"}, {"nDI_DI01", "1234567890"}, {"dDI_DI02", "2014-05-01"},
                      {"xLocDesemb_DI03", "SANTOS"}, {"UFDesemb_DI04", "SP"}, {"dDesemb_DI05", "2014-05-02"},
                      {"tpViaTransp_I23a", "1"}, {"vAFRMM_I23b", "10.00"}, {"tpIntermedio_I23c", "1"},
                      {"cExportador_DI11", "EXP1"}, {"nAdicao_ADI01", "1"}, {"nSeqAdic_ADI02", "1"},
                      {"cFabricante_ADI03", "FAB1"}, {"vBC_P02", "100.00"}, {"vDespAdu_P03", "1.00"},
                      {"vII_P04", "10.00"}, {"vIOF_P05", "0.50"}, {"NVE_105a", "AA0001"},
                      {"nRECOPI_LB01", "20140520123456789012"}}),
        com(kIcms00, {{"cProdANP_LA02", "210203001"}, {"UFCons_LA06", "SP"}, {"qBCProd_LA08", "1.0000"},
                      {"vAliqProd_LA09", "0.1000"}, {"vCIDE_LA10", "0.10"}, {"CFOP_I08", "7101"},
                      {"nDraw_I51", "20140000001"}, {"nRE_EXPORTIND01", "123456789012"},
                      {"chNFe_I54", "35140512345678000195550010000001231000045674"},
                      {"qExport_EXPORTIND03", "1.0000"}, {"pDevol_UA02", "50.00"}, {"vIPIDevol_UA04", "1.00"},
                      {"infAdProd_V01", "DEVOLVIDO EM PARTE"}, {"vTotTrib_M02", "30.00"}}),
        // Service item; PIS and COFINS of every kind with their ST groups.
        {{"vBC_U02", "150.00"}, {"vAliq_U03", "5.00"}, {"vISSQN_U04", "7.50"}, {"cMunFG_U05", "3550308"},
         {"cListServ_U06", "14.01"}, {"indISS_U11", "1"}, {"indIncentivo_U16", "2"}, {"CST_Q06", "03"},
         {"qBCProd_Q10", "1.0000"}, {"vAliqProd_Q11", "1.0000"}, {"vPIS_Q09", "1.00"}, {"CST_S06", "03"},
         {"qBCProd_S09", "1.0000"}, {"vAliqProd_S10", "1.0000"}, {"vCOFINS_S11", "1.00"}},
        com(kIcms00, {{"CST_Q06", "07"}, {"CST_S06", "07"}}),
        com(kIcms00, {{"CST_Q06", "99"}, {"vBC_Q07", "150.00"}, {"pPIS_Q08", "1.65"}, {"vPIS_Q09", "2.48"},
                      {"vBC_R01", "150.00"}, {"pPIS_R02", "1.65"}, {"vPIS_R05", "2.48"}, {"CST_S06", "99"},
                      {"vBC_S07", "150.00"}, {"pCOFINS_S08", "7.60"}, {"vCOFINS_S11", "11.40"},
                      {"vBC_T01", "150.00"}, {"pCOFINS_T02", "7.60"}, {"vCOFINS_T05", "11.40"}}),
    };
    const QString xml = documento(itens, [this] {
        TfdNFeCustomDataSet &d = c.documento();
        // One record for each kind of reference: an NF-e key, a paper invoice, a rural producer's
        // invoice, a CT-e key and a coupon.
        cv::test::registros(c, "NREF", {
            {{"refNFe_BA02", "35140512345678000195550010000001231000045674"}},
            {{"cUF_BA04", "35"}, {"AAMM_BA05", "1404"}, {"CNPJ_BA06", "12345678000195"}, {"mod_BA07", "01"},
             {"serie_BA08", "1"}, {"nNF_BA09", "10"}},
            {{"cUF_BA11", "35"}, {"AAMM_BA12", "1404"}, {"CPF_BA14", "12345678909"}, {"IE_BA15", "ISENTO"},
             {"mod_BA16", "04"}, {"serie_BA17", "0"}, {"nNF_BA18", "5"}},
            {{"refCTe_BA19", "35140512345678000195570010000001231000045670"}},
            {{"mod_BA21", "2D"}, {"nECF_BA22", "1"}, {"nCOO_BA23", "123"}},
        });
        // Each new record closes the one before it, so a single SalvarParte after the loop is
        // enough.
        for (const char *cnpj : {"11222333000181", "12345678000195"}) {
            d.IncluirParte("AUTXML");
            por(c, "CNPJ_AUTXML01", cnpj);
        }
        d.SalvarParte("AUTXML");
        // xNome_X06 holds raw & and < characters, while infCpl_Z03 comes already escaped. Both are
        // looked for further down, and each must appear escaped exactly once.
        por(c, {{"vServ_W18", "150.00"}, {"vBC_W19", "150.00"}, {"vISS_W20", "7.50"}, {"dCompet_W22a", "2014-05-20"},
                {"cRegTrib_W22g", "6"}, {"vRetPIS_W24", "1.00"}, {"modFrete_X02", "1"},
                {"CNPJ_X04", "11222333000181"}, {"xNome_X06", "TRANSPORTADORA & CIA <TESTE>"}, {"IE_X07", "ISENTO"},
                {"xEnder_X08", "RUA A"}, {"xMun_X09", "SAO PAULO"}, {"UF_X10", "SP"}, {"vServ_X12", "10.00"},
                {"vBCRet_X13", "10.00"}, {"pICMSRet_X14", "12.00"}, {"vICMSRet_X15", "1.20"}, {"CFOP_X16", "5353"},
                {"cMunFG_X17", "3550308"}, {"placa_X19", "ABC1234"}, {"UF_X20", "SP"}, {"RNTC_X21", "12345678"},
                {"nFat_Y03", "123"}, {"vOrig_Y04", "150.00"}, {"vLiq_Y06", "150.00"},
                {"infAdFisco_Z02", "FISCO"}, {"infCpl_Z03", "OBS &amp; MAIS"}, {"UFSaidaPais_ZA02", "SP"},
                {"xLocExporta_ZA03", "SANTOS"}, {"xNEmp_ZB02", "EMP1"}, {"xPed_ZB03", "PED1"}});
        por(c, {{"placa_REBOQUE01", "XYZ9876"}, {"UF_REBOQUE02", "SP"}});
        por(c, {{"qVol_VOL01", "2"}, {"esp_VOL02", "CAIXA"}, {"pesoL_VOL05", "10.000"}, {"pesoB_VOL06", "11.000"},
                {"nLacre_LACRE01", "L1"}});
        // The first seal went into the record already open under the volume, so just the second
        // one has to be included.
        d.IncluirParte("LACRE");
        por(c, "nLacre_LACRE01", "L2");
        d.SalvarParte("LACRE");
        for (int i = 1; i <= 2; ++i) {
            d.IncluirParte("DUP");
            // The loop gives due dates 2014-06-21 and 2014-06-22, and two instalments of 75.00
            // that add up to the 150.00 of vLiq_Y06.
            por(c, {{"nDup_Y08", QString::number(i)}, {"dVenc_Y09", QStringLiteral("2014-06-2%1").arg(i)},
                    {"vDup_Y10", "75.00"}});
        }
        d.SalvarParte("DUP");
        d.IncluirParte("OBSFISCO");
        por(c, {{"xCampo_Z08", "CAMPO"}, {"xTexto_Z09", "TEXTO"}});
        d.SalvarParte("OBSFISCO");
        por(c, {{"xCampo_Z05", "CAMPO"}, {"xTexto_Z06", "TEXTO"}, {"nProc_PROCREF01", "123"},
                {"indProc_PROCREF02", "0"}});
    });
    // The items rendered each group.
    for (const char *g : {"ICMS00", "ICMS10", "ICMS20", "ICMS30", "ICMS40", "ICMSST", "ICMS51", "ICMS60", "ICMS70",
                          "ICMS90", "ICMSPart", "ICMSSN101", "ICMSSN102", "ICMSSN201", "ICMSSN202", "ICMSSN500",
                          "ICMSSN900", "IPITrib", "IPINT", "II", "PISAliq", "PISQtde", "PISNT", "PISOutr", "PISST",
                          "COFINSAliq", "COFINSQtde", "COFINSNT", "COFINSOutr", "COFINSST", "ISSQN", "refNFe",
                          "refNF", "refNFP", "refCTe", "refECF", "DI", "adi", "comb", "CIDE", "transporta",
                          "retTransp", "veicTransp", "reboque", "lacres", "fat", "dup", "obsCont", "obsFisco",
                          "procRef", "exporta", "compra", "autXML", "NVE", "detExport", "exportInd",
                          "impostoDevol", "nRECOPI", "ISSQNtot", "retTrib"})
        EXPECT_TRUE(xml.contains(QStringLiteral("<%1>").arg(QLatin1String(g)))
                    || xml.contains(QStringLiteral("<%1 ").arg(QLatin1String(g))))
            << g;
    // Free text escaped once.
    EXPECT_TRUE(xml.contains("<xNome>TRANSPORTADORA &amp; CIA &lt;TESTE&gt;</xNome>"));
    EXPECT_TRUE(xml.contains("<infCpl>OBS &amp; MAIS</infCpl>"));

    // A second document for the batch, of another number.
    documento({{}}, [this] { por(c, "nNF_B08", "124"); });
    // Fatal, so that an incomplete batch cannot reach the check below and pass with no failures to
    // report.
    ASSERT_EQ(c.LoteNFe().size(), 2);
    const QStringList falhas = cv::test::falhasDoLoteAssinado(c.LoteNFe(), "3.10", kEsquemas310);
    EXPECT_TRUE(falhas.isEmpty()) << qPrintable(falhas.join(QLatin1Char('\n')));
}
