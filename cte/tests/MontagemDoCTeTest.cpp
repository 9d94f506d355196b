// The CT-e batch build over local bill rows, a fake server and fake look-ups, in the three
// layouts: the text rules, the identity by layout and status, the identification, issuer,
// party, value and document groups, the failures, and whole batches validated once signed.
#include "cte/MontagemDoCTe.h"
#include "cte/tests/LoteDeTeste.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/xml/Certificate.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;
using namespace cv::cte::teste;

namespace {

// The queries below bind the prefix c to this namespace. XPath doesn't apply a document's default
// namespace to unprefixed names, so a step written without c: would match nothing.
const QString kNs = QStringLiteral("http://www.portalfiscal.inf.br/cte");

// ---- text rules ---------------------------------------------------------------------------

TEST(RegrasDoTextoDoCTe, phonesDocumentsCodesPostalCodesAndRegistrations)
{
    struct Caso {
        const char *regra, *entrada, *esperado;
    };
    // Phones are judged by their count of digits once the punctuation is gone: six and thirteen
    // are kept, five and fifteen give an empty text. A postal code is padded on the left to eight
    // digits, so 1310100 becomes 01310100 and an empty one becomes all zeros. A registration loses
    // its punctuation but keeps its letters, as "ISENTO" shows.
    const Caso casos[] = {
        {"fone", "(11)98765-4321", "11987654321"},
        {"fone", "(11) 3333-4444", "1133334444"},
        {"fone", "3333-4444", "33334444"},
        {"fone", "123456", "123456"},
        {"fone", "12345", ""},                        // too short for the schema: left out
        {"fone", "+55 (11) 98765-4321", "5511987654321"},
        {"fone", "55 011 98765-43210", ""},           // fifteen digits: left out, never cut
        {"fone", "ramal", ""},
        {"fone", "", ""},
        {"municipio", "35.503.08", "3550308"},
        {"municipio", "", ""},
        {"cep", "01310-100", "01310100"},
        {"cep", "1310100", "01310100"},
        {"cep", "", "00000000"},
        {"ie", " 110.042.490-114 ", "110042490114"},
        {"ie", "12/345.678-9", "123456789"},
        {"ie", "ISENTO", "ISENTO"},
    };
    for (const Caso &c : casos) {
        const QString entrada = QString::fromUtf8(c.entrada);
        // The last branch takes any name not matched before it, so a new rule needs its own branch
        // here or its cases would run through inscricao.
        const QString r = QLatin1String(c.regra) == QLatin1String("fone")        ? regra::fone(entrada)
                          : QLatin1String(c.regra) == QLatin1String("municipio") ? regra::municipio(entrada)
                          : QLatin1String(c.regra) == QLatin1String("cep")       ? regra::cep(entrada)
                                                                                 : regra::inscricao(entrada);
        EXPECT_EQ(r, QString::fromUtf8(c.esperado)) << c.regra << " " << c.entrada;
    }
    // The document's kind follows from its digits: eleven fill cpf and fourteen fill cnpj. The
    // other member stays empty, which lets the caller choose the element to write.
    const regra::Documento cpf = regra::documento(QStringLiteral("123.456.789-09"));
    EXPECT_EQ(cpf.cpf, QStringLiteral("12345678909"));
    EXPECT_TRUE(cpf.cnpj.isEmpty());
    const regra::Documento cnpj = regra::documento(QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(cnpj.cnpj, QStringLiteral("11222333000181"));
    EXPECT_TRUE(cnpj.cpf.isEmpty());
}

TEST(RegrasDoTextoDoCTe, streetsNumbersAndValueFormats)
{
    // The separator is placed between the street's type and its name, and accents are dropped.
    EXPECT_EQ(regra::logradouro(QStringLiteral("AV"), QStringLiteral("São João"), QStringLiteral(",")), QStringLiteral("AV,Sao Joao"));
    // With a name of seventy characters the joined text is well past the limit, and the result is
    // cut to sixty.
    EXPECT_EQ(regra::logradouro(QStringLiteral(" RUA "), QString(70, u'X'), QStringLiteral(" ")).size(), 60);
    struct Numero {
        const char *numero, *instalacao, *esperado;
    };
    // For one installation name the house number is digits only: "12A" gives 12, a text without
    // digits gives 0 and seven digits are cut to six. For others the trimmed text is kept, and an
    // empty one becomes "SN".
    for (const Numero &n : {Numero{"12A", "CABRUNEL", "12"}, Numero{"SN", "CABRUNEL", "0"}, Numero{"1234567", "CABRUNEL", "123456"},
                            Numero{"", "OUTRA", "SN"}, Numero{" 12A ", "OUTRA", "12A"}})
        EXPECT_EQ(regra::numero(QLatin1String(n.numero), QLatin1String(n.instalacao)), QLatin1String(n.esperado)) << n.numero;

    // Amounts are in whole currency units, not cents, and are written with a point, two decimals
    // and no thousands separator. A million must not turn into exponent notation.
    EXPECT_EQ(regra::dinheiro(1000000), QStringLiteral("1000000.00"));
    EXPECT_EQ(regra::dinheiro(0), QStringLiteral("0.00"));
    EXPECT_EQ(regra::aliquota(12), QStringLiteral("12.00"));
    // Weights have four decimals, except for one installation that gets a whole number: 1234.5
    // becomes 1235 there. An invoice's weight has its own format with three decimals.
    EXPECT_EQ(regra::peso(1234.5, QStringLiteral("OUTRA")), QStringLiteral("1234.5000"));
    EXPECT_EQ(regra::peso(1234.5, QStringLiteral("GOLBRETANO")), QStringLiteral("1235"));
    EXPECT_EQ(regra::pesoDaNota(12.25), QStringLiteral("12.250"));
    EXPECT_EQ(regra::volumes(7), QStringLiteral("7"));
}

// ---- the build ------------------------------------------------------------------------------

struct Resultado {
    QString xml;
    std::unique_ptr<data::ClientDataSet> lista;
    // The paths the build wrote, including those given an empty value. Such paths don't appear in
    // xml, so this set is the one way a test can tell a group written empty from a group that was
    // never written.
    QSet<QString> escritos;
};

// GoogleTest makes a new fixture for each test, so the fakes start fresh there. Within one test
// they are shared by every call of monta: the server's numbering goes on and its list of calls
// grows, which is why loops over the layouts reset ultimo or clear chamadas.
class MontagemDoCTe : public ::testing::Test {
protected:
    Resultado monta(const ConfiguracaoDoLote &cfg, const QList<Conhecimento> &ctes)
    {
        fiscal::TfdCTeDataSet ds;
        // The layout and the mapping file's name are set before CreateDataSets. Every place in
        // these tests that prepares a dataset keeps this order.
        ds.SetVersao(QLatin1String(versaoDoDataSet(cfg.versaoManualCTe.toLatin1().constData())));
        ds.DiretorioLogErro = home.path();
        ds.SetMappingFileName(QStringLiteral("MappingCte.txt"));
        ds.CreateDataSets();
        auto bills = linhas(ctes);
        Resultado r;
        r.lista = listaDoLote();
        MontaLoteCTe montagem(ds, cfg, consultas, servidor);
        // The fixed batch number comes back in the NumeroDoLote of each list row. The written
        // paths are read from the builder after this call, since the build is what fills them.
        r.xml = montagem.monta(*bills, r.lista.get(), QStringLiteral("000000321"));
        r.escritos = montagem.caminhosEscritos();
        return r;
    }

    static QString texto(const QString &xml, const QString &xpath)
    {
        const xml::Document doc = xml::Document::parse(xml);
        // XPath's string() takes the first matching node in document order and gives an empty text
        // when there is none. An empty result therefore can't tell a missing element from an empty
        // one; the tests use conta for that.
        return doc.evaluateString(QStringLiteral("string(") + xpath + u')', {{QStringLiteral("c"), kNs}});
    }
    static int conta(const QString &xml, const QString &xpath)
    {
        const xml::Document doc = xml::Document::parse(xml);
        // Counts all the matching nodes in the document, so a query without a position covers
        // every CT-e of the batch.
        return int(doc.select(xpath, {{QStringLiteral("c"), kNs}}).size());
    }

    // Signed with the test certificate, then checked against the official schema.
    void validaAssinado(const QString &xml, const char *pasta, const char *esquema)
    {
        fiscal::Utilitarios u;
        // The text goes through PrepareForSigning before it is parsed, and the signatures are made
        // on that parsed document. What is verified and validated afterwards is this same document
        // written out again.
        xml::Document doc = xml::Document::parse(u.PrepareForSigning(xml));
        const auto &pki = test::testPki();
        const auto certificado = xml::Certificate::openPkcs12(pki.validP12, pki.password);
        // Each CT-e is signed on its own through the Id of its infCte, so a batch of three gets
        // three signatures. The loop goes by local name and needs no namespace binding.
        for (const xml::Node &id : doc.select(QStringLiteral("//*[local-name()='infCte']/@Id")))
            xml::signEnveloped(doc, id.text(), certificado);
        // the tools outside this program accept the signature too
        const QString arquivo = QDir(home.path()).filePath(QStringLiteral("lote-assinado.xml"));
        QFile f(arquivo);
        // A fatal check leaves only this helper, not the test that called it, so the test's
        // remaining expectations still run.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(doc.toString().toUtf8());
        f.close();
        QString saida;
        // Not fatal, so a refused signature is reported and the schema check still runs; one run
        // can show both problems.
        EXPECT_TRUE(test::xmlsecVerifies(arquivo, QStringLiteral("infCte"), pki.caPem, &saida)) << saida.toStdString();
        QStringList razoes;
        const QString caminho = QDir(test::schemasDir()).filePath(QLatin1String(pasta) + u'/' + QLatin1String(esquema));
        try {
            // A document that doesn't fit the schema is signalled by an exception, with the
            // details collected in razoes. The handler turns it into a test failure that also
            // prints the batch, since a message alone rarely shows which element is wrong.
            u.ValidateSchema(doc.toString(), kNs, caminho, &razoes);
        } catch (const std::exception &e) {
            ADD_FAILURE() << e.what() << "\n" << razoes.join(u'\n').toStdString() << "\n" << xml.toStdString();
        }
    }

    // The signed batch and the dataset's error log both go to this folder.
    test::TemporaryHome home;
    ServidorFalso servidor;
    ConsultasFalsas consultas;
};

TEST_F(MontagemDoCTe, aCifBillInLayout200IsNumberedAndItsGroupsValidateOnceSigned)
{
    const Resultado r = monta(configuracao("vm200"), {cif("000000000001")});
    // One bill not yet numbered means exactly one request to the server, made with the bill's
    // Controle.
    ASSERT_EQ(servidor.chamadas, QStringList{QStringLiteral("000000000001")});
    validaAssinado(r.xml, "CTe_2.00", "enviCTe_v2.00.xsd");
    const QString ide = QStringLiteral("//c:infCte/c:ide/c:");
    // The number appears without padding in the XML, 42, and padded to eight digits in the list's
    // Conhecimento, 00000042, further down.
    EXPECT_EQ(texto(r.xml, ide + QStringLiteral("nCT")), QStringLiteral("42"));
    EXPECT_EQ(texto(r.xml, ide + QStringLiteral("cCT")), QStringLiteral("12345678"));
    EXPECT_EQ(texto(r.xml, ide + QStringLiteral("CFOP")), QStringLiteral("5353"));
    EXPECT_EQ(texto(r.xml, ide + QStringLiteral("forPag")), QStringLiteral("0"));
    // The bill is CIF, so the payment is 0 and the taker is 0, the sender. The toma03 group is
    // used for a taker who is already one of the parties.
    EXPECT_EQ(texto(r.xml, ide + QStringLiteral("toma03/c:toma")), QStringLiteral("0"));
    EXPECT_EQ(texto(r.xml, ide + QStringLiteral("cMunEnv")), QStringLiteral("3550308"));
    EXPECT_EQ(texto(r.xml, ide + QStringLiteral("xMunEnv")), QStringLiteral("SAO PAULO"));
    EXPECT_EQ(texto(r.xml, ide + QStringLiteral("dhEmi")), QStringLiteral("2026-12-18T08:15:00"));
    EXPECT_EQ(texto(r.xml, ide + QStringLiteral("tpAmb")), QStringLiteral("2"));
    EXPECT_EQ(texto(r.xml, ide + QStringLiteral("modal")), QStringLiteral("01"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:emit/c:CNPJ")), QStringLiteral("11222333000181"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:emit/c:enderEmit/c:fone")), QStringLiteral("1133334444"));
    // In the test environment, tpAmb 2, the sender's legal name is replaced by a fixed sentence.
    // The trade name checked next is still the bill's own.
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:rem/c:xNome")), QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:rem/c:xFant")), QStringLiteral("REMETENTE"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:rem/c:enderReme/c:xBairro")), QStringLiteral("CENTRO"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:vPrest/c:vTPrest")), QStringLiteral("150.00"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:ICMS00/c:pICMS")), QStringLiteral("12.00"));
    // There are ten components and the tenth is OUTROS, so adding or dropping one changes both
    // this count and the positions used below.
    EXPECT_EQ(conta(r.xml, QStringLiteral("//c:vPrest/c:Comp")), 10);
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:vPrest/c:Comp[10]/c:xNome")), QStringLiteral("OUTROS"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:vPrest/c:Comp[10]/c:vComp")), QStringLiteral("7.50"));
    EXPECT_TRUE(texto(r.xml, QStringLiteral("//c:compl/c:xObs")).startsWith(QStringLiteral("- Lei da Transparencia")));
    EXPECT_TRUE(texto(r.xml, QStringLiteral("//c:compl/c:xObs")).contains(QStringLiteral("10POR CENTO")));

    ASSERT_EQ(r.lista->recordCount(), 1);
    r.lista->first();
    // The list row carries the number just given by the server, and ReEnvia is "NAO" once the bill
    // has gone into a batch.
    EXPECT_EQ(r.lista->fieldByName(QStringLiteral("Conhecimento"))->asString(), QStringLiteral("00000042"));
    EXPECT_EQ(r.lista->fieldByName(QStringLiteral("NumeroDoLote"))->asString(), QStringLiteral("000000321"));
    EXPECT_EQ(r.lista->fieldByName(QStringLiteral("ReEnvia"))->asString(), QStringLiteral("NAO"));
}


TEST_F(MontagemDoCTe, theIssuerAndThePartiesCarryEveryDigitTyped)
{
    struct Caso {
        const char *versao, *pasta, *esquema, *emitente, *remetente;
    };
    // The older layouts take at most twelve digits: a thirteen-digit number is left out there.
    const Caso casos[] = {{"vm200", "CTe_2.00", "enviCTe_v2.00.xsd", "1133334444", "5511987654321"},
                          {"vm104", "CTe_1.04", "enviCte_v1.04.xsd", "1133334444", ""}};
    for (const Caso &c : casos) {
        ConfiguracaoDoLote cfg = configuracao(c.versao);
        cfg.fone = QStringLiteral("(11) 3333-4444");
        Conhecimento bill = cif("000000000001");
        // Thirteen digits: 2.00 keeps them all, while 1.04 gives an empty expected value. The
        // recipient's phone has eleven digits and is kept by both, so the difference comes from
        // the length and not from the party.
        bill.colunas[QStringLiteral("RemetenteFone")] = QStringLiteral("+55 (11) 98765-4321");
        bill.colunas[QStringLiteral("DestinatarioFone")] = QStringLiteral("(11)98765-4321");
        const Resultado r = monta(cfg, {bill});
        validaAssinado(r.xml, c.pasta, c.esquema);
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:emit/c:enderEmit/c:fone")), QLatin1String(c.emitente)) << c.versao;
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:rem/c:fone")), QLatin1String(c.remetente)) << c.versao;
        // Checks that the element is absent and not merely empty, which texto can't tell apart.
        // Testing the first character of the expected text gives 0 for an empty string.
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:rem/c:fone")), *c.remetente ? 1 : 0) << c.versao;
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:dest/c:fone")), QStringLiteral("11987654321")) << c.versao;
    }
}

TEST_F(MontagemDoCTe, aRealisticBatchValidatesInEachLayoutOnceSigned)
{
    struct Caso {
        const char *versao, *pasta, *esquema;
        int digitosDoCodigo, nfe;
        const char *municipio;
    };
    // The layouts differ in three ways here: the numeric code has nine digits in 1.03 and eight
    // later, NF-e is expected only from 1.04 on, and the municipality's element changes its name
    // from cMunEmi to cMunEnv.
    const Caso casos[] = {{"vm103", "CTe_1.03", "enviCte_v1.03.xsd", 9, 0, "cMunEmi"},
                          {"vm104", "CTe_1.04", "enviCte_v1.04.xsd", 8, 1, "cMunEnv"},
                          {"vm200", "CTe_2.00", "enviCTe_v2.00.xsd", 8, 1, "cMunEnv"}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.versao);
        // The fake server is shared by the three rounds. Setting its last number back to 41 makes
        // the bills 42, 43 and 44 in every layout, which the check with 41 + i needs.
        servidor.ultimo = 41;
        Conhecimento comNfe = cif("000000000001");
        // 1.03 leaves NF-e out, and its sender needs a document: the paper invoice stays there
        if (k.nfe)
            comNfe.notas = {Nota{QStringLiteral("000123"), QStringLiteral("35261244555666000172550010000001231000001230"), 5000}};
        const Resultado r = monta(configuracao(k.versao), {comNfe, fobComTerceiro("000000000002"), redespacho("000000000003")});
        validaAssinado(r.xml, k.pasta, k.esquema);
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:CTe")), 3);
        // CTe[n] follows the order in which the bills were passed: 1 is the CIF bill, 2 the one
        // paid by a third party and 3 the redispatch.
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[1]//c:ide/c:cCT")).size(), k.digitosDoCodigo);
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[1]//c:ide/c:") + QLatin1String(k.municipio)), QStringLiteral("3550308"));
        // each key's check digit and its number
        for (int i = 1; i <= 3; ++i) {
            const QString id = texto(r.xml, QStringLiteral("//c:CTe[%1]/c:infCte/@Id").arg(i));
            // The Id is "CTe" followed by 44 digits. Skipping three characters and taking 43 gives
            // the part the check digit is computed from, and the last character must equal the
            // result.
            EXPECT_EQ(id.right(1), fiscal::TfdCTEUtils::DigitoVerificador(id.mid(3, 43), 9));
            EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[%1]//c:ide/c:nCT").arg(i)), QString::number(41 + i));
        }
        // the third-party payer
        const QString b = QStringLiteral("//c:CTe[2]");
        // A payer who is none of the parties gives forPag 2 and the toma4 group, which has to
        // carry the payer's own name and address because no other group holds them.
        EXPECT_EQ(texto(r.xml, b + QStringLiteral("//c:ide/c:forPag")), QStringLiteral("2"));
        EXPECT_EQ(texto(r.xml, b + QStringLiteral("//c:toma4/c:toma")), QStringLiteral("4"));
        EXPECT_EQ(texto(r.xml, b + QStringLiteral("//c:toma4/c:xNome")), QStringLiteral("PAGADOR TERCEIRO LTDA"));
        EXPECT_EQ(texto(r.xml, b + QStringLiteral("//c:toma4/c:enderToma/c:xLgr")), QStringLiteral("RUA,DO PAGADOR"));
        EXPECT_EQ(texto(r.xml, b + QStringLiteral("//c:toma4/c:enderToma/c:cMun")), QStringLiteral("3552205"));
        EXPECT_EQ(conta(r.xml, b + QStringLiteral("//c:infNF")), 2);
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:CTe[1]//c:infNFe")), k.nfe);
        // The first bill has exactly one document, either the NF-e or the paper invoice. With nfe
        // 1 this expects none on paper, and with nfe 0 it expects one.
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:CTe[1]//c:infNF")), 1 - k.nfe);
        EXPECT_EQ(texto(r.xml, b + QStringLiteral("//c:infNF/c:nPeso")), QStringLiteral("150.000"));
        // The second bill has three quantities and the first has two. The extra one is the cubed
        // weight, and it comes first.
        EXPECT_EQ(conta(r.xml, b + QStringLiteral("//c:infQ")), 3);
        EXPECT_EQ(texto(r.xml, b + QStringLiteral("//c:infQ[1]/c:tpMed")), QStringLiteral("PESO CUBADO"));
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:CTe[1]//c:infQ")), 2);
        EXPECT_TRUE(texto(r.xml, b + QStringLiteral("//c:xObs")).endsWith(QStringLiteral("NF-e(s)  000555  000556")))
            << texto(r.xml, b + QStringLiteral("//c:xObs")).toStdString();
        // the redispatch: receiver, end of the service and the previous document naming the branch
        const QString c3 = QStringLiteral("//c:CTe[3]");
        EXPECT_EQ(texto(r.xml, c3 + QStringLiteral("//c:ide/c:tpServ")), QStringLiteral("2"));
        EXPECT_EQ(texto(r.xml, c3 + QStringLiteral("//c:receb/c:CNPJ")), QStringLiteral("77888999000110"));
        EXPECT_EQ(texto(r.xml, c3 + QStringLiteral("//c:receb/c:enderReceb/c:xBairro")), QStringLiteral("CENTRO"));
        EXPECT_EQ(texto(r.xml, c3 + QStringLiteral("//c:emiDocAnt/c:CNPJ")), QStringLiteral("11222333000181"));
        // Here the previous document is the CT-e itself: its key equals this CT-e's Id without the
        // three letters "CTe".
        EXPECT_EQ(texto(r.xml, c3 + QStringLiteral("//c:emiDocAnt//c:chave")), texto(r.xml, c3 + QStringLiteral("/c:infCte/@Id")).mid(3));
        // A bill that is no redispatch must not have the group, although the same builder writes
        // both in one batch.
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:CTe[1]//c:emiDocAnt")), 0);
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[1]//c:seg/c:respSeg")), QStringLiteral("4"));
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[1]//c:seg/c:nApol")), QStringLiteral("778899"));
        EXPECT_EQ(r.lista->recordCount(), 3);
    }
}

// One layout's names: the version as the configuration spells it, the schema folder, the batch
// schema, and the road modal's schema, which is null when the modal has no schema of its own to
// check.
struct LayoutDoLote {
    const char *versao, *pasta, *esquema, *modal;
};
// Null for 1.03, where the road group is part of infCTeNorm itself and the batch schema covers it.
// Tests also pick a layout by its position, with index 2 being 2.00, so the order has to stay.
const LayoutDoLote kLayouts[] = {{"vm103", "CTe_1.03", "enviCte_v1.03.xsd", nullptr},
                                 {"vm104", "CTe_1.04", "enviCte_v1.04.xsd", "cteModalRodoviario_v1.04.xsd"},
                                 {"vm200", "CTe_2.00", "enviCTe_v2.00.xsd", "cteModalRodoviario_v2.00.xsd"}};

// The schemas take paper invoices or NF-e, never both, and the taker's district is required:
// a bill with both kinds lists its paper invoices only, a bill of NF-e only lists them (1.03
// too), an empty district of the taker becomes "CENTRO"; every batch validates.
TEST_F(MontagemDoCTe, invoiceKindsAndTheTakersEmptyDistrictFollowTheSchemas)
{
    const QString chave1 = QStringLiteral("35261244555666000172550010000005561000005560");
    const QString chave2 = QStringLiteral("35261244555666000172550010000005571000005571");
    Conhecimento misto = fobComTerceiro("000000000001");
    // The empty district is put on the third-party payer, because the toma4 group is where the
    // taker's address is written.
    misto.colunas[QStringLiteral("BairroConsig")] = QString();
    // The first invoice has no key and counts as paper, and the second has one and counts as NF-e.
    // Together they make the mixed case, from which only 000555 may reach the documents.
    misto.notas = {Nota{QStringLiteral("000555"), QString(), 2000}, Nota{QStringLiteral("000556"), chave1, 3000}};
    Conhecimento soNfe = cif("000000000002");
    soNfe.notas = {Nota{QStringLiteral("000556"), chave1, 3000}, Nota{QStringLiteral("000557"), chave2, 2000}};
    for (const LayoutDoLote &l : kLayouts) {
        SCOPED_TRACE(l.versao);
        const Resultado r = monta(configuracao(l.versao), {misto, soNfe});
        validaAssinado(r.xml, l.pasta, l.esquema);
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:CTe[1]//c:infNF")), 1);
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[1]//c:infNF/c:nDoc")), QStringLiteral("000555"));
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:CTe[1]//c:infNFe")), 0);
        // the NF-e left out of the documents is still named in the observation
        EXPECT_TRUE(texto(r.xml, QStringLiteral("//c:CTe[1]//c:xObs")).endsWith(QStringLiteral("000555  000556")));
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[1]//c:toma4/c:enderToma/c:xBairro")), QStringLiteral("CENTRO"));
        // With NF-e alone there must be no paper group at all, and the keys keep the order of the
        // invoices: the second is chave2.
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:CTe[2]//c:infNF")), 0);
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:CTe[2]//c:infNFe")), 2);
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[2]//c:infNFe[2]/c:chave")), chave2);
    }
}

// The road modal's other groups, the other modals, the billing, the delivery terms and the
// complement's groups are written empty in every layout and left out of the XML: the road
// modal stays the only modal, and its content validates against its own schema.
TEST_F(MontagemDoCTe, theEmptyGroupsOfEveryLayoutAreWrittenAndLeftOutOfAValidBatch)
{
    // A written path and whether each of the three layouts has it.
    struct Caminho {
        const char *caminho;
        bool vm103, vm104, vm200;
    };
    // The same group has different paths by layout. In 1.03 the modals lie under
    // infCte/infCTeNorm, while from 1.04 on they start at their own root, so the carrier's phone
    // is infCte/infCTeNorm/rodo/occ/emiOcc/fone in one and rodo/occ/emiOcc/fone in the others.
    // Some groups exist in a single layout.
    const Caminho escritos[] = {
        {"infCte/compl/Entrega/noInter/hFim", true, true, true},
        {"infCte/compl/fluxo/pass/xPass", true, true, true},
        {"infCte/infCTeNorm/rodo/occ/emiOcc/fone", true, false, false},
        {"rodo/occ/emiOcc/fone", false, true, true},
        {"rodo/valePed/CNPJPg", false, true, true},
        {"infCte/infCTeNorm/rodo/valePed/disp/nCompC", true, false, false},
        {"rodo/veic/prop/tpProp", false, true, true},
        {"aereo/natCarga/cIMP", false, true, true},
        {"aereo/IdT", false, false, true},
        {"aquav/lacre/nLacre", false, true, false},
        {"ferrov/ferroEnv/enderFerro/UF", false, true, true},
        {"infCte/infCTeNorm/ferrov/ferroSub/enderFerro/UF", true, false, false},
        {"infCte/infCTeNorm/ferrov/DCL/detVagDCL/contDCL/dPrev", true, false, false},
        {"ferrov/detVag/ratVag/ratNFe/chave", false, true, false},
        {"duto/dFim", false, true, true},
        {"infCte/infCTeNorm/infCteSub/tomaNaoICMS/refCteAnu", true, true, true},
        {"infCte/infCteAnu/dEmi", true, true, true},
        {"infCte/infCTeNorm/contQt/lacContQt/nLacre", false, true, false},
        {"infCte/infCTeNorm/veicNovos/vFrete", true, true, true},
        {"infCte/infCTeNorm/cobr/dup/vDup", false, true, true},
        {"infCte/infCteComp/impComp/ICMSComp/ICMSSN/indSN", false, true, false},
        {"infCte/infCteComp/impComp/ICMSComp/CST90/vCred", true, false, false},
    };
    for (const LayoutDoLote &l : kLayouts) {
        SCOPED_TRACE(l.versao);
        const bool v103 = QLatin1String(l.versao) == QLatin1String("vm103"), v104 = QLatin1String(l.versao) == QLatin1String("vm104");
        const Resultado r = monta(configuracao(l.versao), {cif("000000000001"), redespacho("000000000002")});
        // Compared in both directions: a path the layout has must be written, and a path it
        // doesn't have must not be.
        for (const Caminho &c : escritos)
            EXPECT_EQ(r.escritos.contains(QLatin1String(c.caminho)), v103 ? c.vm103 : v104 ? c.vm104 : c.vm200) << c.caminho;
        validaAssinado(r.xml, l.pasta, l.esquema);
        // These groups were written empty above, so finding one in the XML would mean that the
        // dataset had let an empty group through. Each is counted over the whole batch.
        for (const char *vazio : {"Entrega", "pass", "occ", "valePed", "veic", "lacRodo", "moto", "aereo", "aquav", "ferrov", "duto",
                                  "infCteSub", "infCteAnu", "contQt", "peri", "veicNovos", "cobr", "infCteComp"})
            EXPECT_EQ(conta(r.xml, QStringLiteral("//c:") + QLatin1String(vazio)), 0) << vazio;
        // Both bills are checked, because a modal correct in the first CT-e could still be missing
        // or doubled in the second.
        for (int i : {1, 2}) {
            const QString ct = QStringLiteral("//c:CTe[%1]").arg(i);
            EXPECT_EQ(conta(r.xml, ct + QStringLiteral("//c:rodo")), 1);
            EXPECT_EQ(texto(r.xml, ct + QStringLiteral("//c:rodo/c:lota")), QStringLiteral("0"));
            if (!l.modal)
                continue;
            // Counts every child of infModal whatever its name, so a second modal of another kind
            // would be noticed as well.
            EXPECT_EQ(conta(r.xml, ct + QStringLiteral("//c:infModal/*")), 1);
            const xml::Document doc = xml::Document::parse(r.xml);
            const auto rodo = doc.select(ct + QStringLiteral("//c:infModal/c:rodo"), {{QStringLiteral("c"), kNs}});
            // Fatal, because front() on an empty result is undefined.
            ASSERT_EQ(rodo.size(), 1u);
            QStringList razoes;
            try {
                // The road group is taken out and validated as a document of its own. The batch
                // schema's result on the surrounding CT-e isn't enough to show that the modal's
                // content fits its schema.
                fiscal::Utilitarios().ValidateSchema(rodo.front().markup(), kNs,
                                                     QDir(test::schemasDir()).filePath(QLatin1String(l.pasta) + u'/' + QLatin1String(l.modal)),
                                                     &razoes);
            } catch (const std::exception &e) {
                ADD_FAILURE() << e.what() << "\n" << razoes.join(u'\n').toStdString() << "\n" << rodo.front().markup().toStdString();
            }
        }
    }
}

TEST_F(MontagemDoCTe, aResentBillKeepsItsKeyAndNumberAndTakesTheServerDates)
{
    // The key's 44 digits hold the data checked below: from position 25 come nine digits for the
    // number, 000000077, then from position 35 eight for the code, 12345678, and last the check
    // digit 6. Positions count from zero.
    const QString chave = QStringLiteral("35261211222333000181570010000000771123456786");
    for (const char *versao : {"vm103", "vm200"}) {
        SCOPED_TRACE(versao);
        Conhecimento c = cif("000000000009");
        // Status 225 together with a stored key makes this a bill being sent again, so its
        // identity is taken from the row.
        c.colunas[QStringLiteral("CodigoDoErroCte")] = QStringLiteral("225");
        c.colunas[QStringLiteral("DACTE")] = chave;
        c.colunas[QStringLiteral("Conhecimento")] = QStringLiteral("00000077");
        servidor.chamadas.clear();
        const Resultado r = monta(configuracao(versao), {c});
        // No request may reach the server: a new number would give the bill a second identity.
        EXPECT_TRUE(servidor.chamadas.isEmpty());
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:infCte/@Id")), QStringLiteral("CTe") + chave);
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:ide/c:nCT")), QStringLiteral("77"));
        // In 1.03 the code is nine digits long and starts one position earlier, 112345678. In 2.00
        // it is the eight digits 12345678. Both end just before the check digit.
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:ide/c:cCT")),
                  QLatin1String(versao) == QLatin1String("vm103") ? chave.mid(34, 9) : chave.mid(35, 8));
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:ide/c:dhEmi")), QStringLiteral("2026-12-18T08:15:00"));
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:ide/c:cDV")), QStringLiteral("6"));
    }
}

TEST_F(MontagemDoCTe, identificationByServiceDestinationAndPayer)
{
    struct Caso {
        const char *servico, *uf, *tpCTe, *natOp, *cfop, *pais;
    };
    // Service 02 changes only the nature of the operation, 80 makes the CT-e a complement with
    // tpCTe 1, and 90 has no tpCTe, shown by null. A recipient in "EX" changes the CFOP from 5353
    // to 7358 and takes the country from the bill instead of "BRASIL".
    const Caso casos[] = {
        {"01", "SP", "0", "TRANSPORTE RODOVIARIO DE CARGAS", "5353", "BRASIL"},
        {"02", "SP", "0", "PREST SERV TRANSP INICIADA UNI DIVERSA ONDE INSC PRESTADOR", "5353", "BRASIL"},
        {"80", "SP", "1", "TRANSPORTE RODOVIARIO DE CARGAS", "5353", "BRASIL"},
        {"90", "SP", nullptr, "TRANSPORTE RODOVIARIO DE CARGAS", "5353", "BRASIL"},
        {"01", "EX", "0", "TRANSPORTE RODOVIARIO DE CARGAS", "7358", "PORTUGAL"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.servico) + k.uf);
        Conhecimento c = cif("000000000001");
        c.colunas[QStringLiteral("Servico")] = QLatin1String(k.servico);
        c.colunas[QStringLiteral("UfDestinatario")] = QLatin1String(k.uf);
        const Resultado r = monta(configuracao("vm104"), {c});
        // The count separates a tpCTe left out from one written empty. The value is compared only
        // when the case expects the element.
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:ide/c:tpCTe")), k.tpCTe ? 1 : 0);
        if (k.tpCTe) {
            EXPECT_EQ(texto(r.xml, QStringLiteral("//c:ide/c:tpCTe")), QLatin1String(k.tpCTe));
        }
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:ide/c:natOp")), QLatin1String(k.natOp));
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:ide/c:CFOP")), QLatin1String(k.cfop));
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:dest/c:enderDest/c:xPais")), QLatin1String(k.pais));
    }
    // the payer: the sender with FOB, the recipient with CIF
    Conhecimento fob = cif("000000000001");
    fob.colunas[QStringLiteral("CifFob")] = QStringLiteral("FOB");
    Conhecimento pelaDestinataria = cif("000000000002");
    // Only the payer's document differs from an ordinary CIF bill.
    pelaDestinataria.colunas[QStringLiteral("CnpjResponsavelPeloFrete")] = QStringLiteral("55.666.777/0001-53");
    const Resultado r = monta(configuracao("vm200"), {fob, pelaDestinataria});
    // FOB gives payment 1 and taker 3, and CIF gives 0 and 0. Both takers are parties of the bill,
    // so toma03 is enough and no toma4 may appear.
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[1]//c:ide/c:forPag")), QStringLiteral("1"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[1]//c:toma03/c:toma")), QStringLiteral("3"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[2]//c:ide/c:forPag")), QStringLiteral("0"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[2]//c:toma03/c:toma")), QStringLiteral("0"));
    EXPECT_EQ(conta(r.xml, QStringLiteral("//c:toma4")), 0);
}

TEST_F(MontagemDoCTe, partiesInProductionAndForCabrunel)
{
    ConfiguracaoDoLote cfg = configuracao("vm200");
    // In production the sender keeps its real name, where the test environment would put the fixed
    // sentence, and tpAmb becomes 1.
    cfg.ambiente = QString::fromUtf8("Produção");
    cfg.nomeFantasia = QStringLiteral("CABRUNEL");
    Conhecimento c = fobComTerceiro("000000000001");
    // "SN" holds no digits, so under this installation's rule for house numbers it comes out as 0
    // in the sender's address.
    c.colunas[QStringLiteral("NumeroRemetente")] = QStringLiteral("SN");
    const Resultado r = monta(cfg, {c});
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:rem/c:xNome")), QStringLiteral("INDUSTRIA REMETENTE SA"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:rem/c:enderReme/c:nro")), QStringLiteral("0"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:toma4/c:enderToma/c:nro")), QStringLiteral("12"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:emit/c:enderEmit/c:nro")), QStringLiteral("100"));
    // The expected name ends in a blank. texto doesn't trim, so the blank is part of the
    // comparison.
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:emit/c:xNome")), QStringLiteral("CABRUNEL TRANSPORTES DAVU "));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:ide/c:tpAmb")), QStringLiteral("1"));
}

TEST_F(MontagemDoCTe, icmsByLayoutAndRegime)
{
    ConfiguracaoDoLote sn = configuracao("vm200");
    // Under the simplified regime, 2.00 replaces the ICMS00 group by ICMSSN, and the observation
    // opens with the regime's sentence.
    sn.optanteSimplesNacional = QStringLiteral("SIM");
    Resultado r = monta(sn, {cif("000000000001")});
    validaAssinado(r.xml, "CTe_2.00", "enviCTe_v2.00.xsd");
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:ICMSSN/c:indSN")), QStringLiteral("1"));
    EXPECT_EQ(conta(r.xml, QStringLiteral("//c:ICMS00")), 0);
    EXPECT_TRUE(texto(r.xml, QStringLiteral("//c:xObs")).startsWith(QStringLiteral("EMPRESA OPTANTE SIMPLES NACIONAL")));
    EXPECT_EQ(conta(r.xml, QStringLiteral("//c:ObsFisco")), 2);

    // The regime stays "SIM" and only the layout changes. In 1.03 the tax still goes into CST00
    // with its values: 12 percent of 150.00 is 18.00.
    sn.versaoManualCTe = QStringLiteral("vm103");
    r = monta(sn, {cif("000000000002")});
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CST00/c:CST")), QStringLiteral("00"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CST00/c:vBC")), QStringLiteral("150.00"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CST00/c:vICMS")), QStringLiteral("18.00"));
}

TEST_F(MontagemDoCTe, observationsOfTheInstallationsAndThePickupAndQuotationEntries)
{
    struct Caso {
        const char *instalacao;
        int diasDeAtraso;   // of the oldest open instalment; negative: none
        const char *contem, *naoContem;
    };
    // The tolerance is five days and only a longer delay blocks: 6 adds the block notice and 5
    // does not. The other rows show what each installation adds, such as the seller, the vehicle
    // with its driver, or the commission base, and that one installation's text doesn't leak into
    // another's.
    const Caso casos[] = {
        {"CABRUNEL", 6, " - COBRANCA BOLETO - VENDEDOR 007-JOAO VENDAS *** BLOQUEIO FINANCEIRO *** ", nullptr},
        {"CABRUNEL", 5, " - COBRANCA BOLETO - VENDEDOR 007-JOAO VENDAS DESCONTO", "BLOQUEIO"},
        {"CABRUNEL", 0, "VENDEDOR", "BLOQUEIO"},
        {"CABRUNEL", -1, "VENDEDOR", "BLOQUEIO"},
        {"ZANQUESA", -1, " Veiculo ABC1D23 JOSE MOTORISTA Tabela Utilizada TARIFA CHEIA", "VENDEDOR"},
        {"LONVERDE", -1, " - BASE DE CALCULO PARA COMISSAO R$ 132,00", "Veiculo"},
        {"OUTRA", -1, "R$ 31,88 DESCONTO DE 10POR CENTO - NF-e(s)  000123", "BLOQUEIO"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::string(k.instalacao) + " " + std::to_string(k.diasDeAtraso));
        ConfiguracaoDoLote cfg = configuracao("vm200");
        cfg.nomeFantasia = QLatin1String(k.instalacao);
        cfg.diasDeTolerancia = 5;
        // The due date is counted back from the configuration's server date and not from today, so
        // the result doesn't depend on when the test runs. A negative delay means that no
        // instalment is open.
        consultas.vencimento = k.diasDeAtraso < 0 ? std::nullopt : std::optional<QDate>(cfg.dataDoServidor.addDays(-k.diasDeAtraso));
        Conhecimento c = cif("000000000001");
        c.colunas[QStringLiteral("PlacaDoVeiculo")] = QStringLiteral("ABC1D23");
        // The quotation's branch and control number are what produce the third ObsCont entry,
        // which prints them joined as 01-000000000321.
        c.colunas[QStringLiteral("FilialCotacao")] = QStringLiteral("01");
        c.colunas[QStringLiteral("ControleCotacao")] = QStringLiteral("000000000321");
        const Resultado r = monta(cfg, {c});
        const QString obs = texto(r.xml, QStringLiteral("//c:compl/c:xObs"));
        EXPECT_TRUE(obs.contains(QLatin1String(k.contem))) << obs.toStdString();
        if (k.naoContem) {
            EXPECT_FALSE(obs.contains(QLatin1String(k.naoContem))) << obs.toStdString();
        }
        // Counting, and not just searching, also catches a notice written twice.
        EXPECT_EQ(obs.count(QStringLiteral("BLOQUEIO")), k.diasDeAtraso > 5 ? 1 : 0);
        // the quotation's entry; no pickup on this bill
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:ObsCont")), 3);
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:ObsCont[3]/c:xTexto")),
                  QStringLiteral("Frete Cotado pelo usuario - COTADOR - Cotacao num. 01-000000000321"));
    }
}

TEST_F(MontagemDoCTe, aComplementCTeHasValuesAndTheComplementedKeyButNoComponents)
{
    Conhecimento c = cif("000000000001");
    // Service 80 is the complement. Its own key is separate from the key of the CT-e it completes,
    // which comes from the column set on the next line.
    c.colunas[QStringLiteral("Servico")] = QStringLiteral("80");
    c.colunas[QStringLiteral("DACTEOrigemComplemento")] = QStringLiteral("35261211222333000181570010000000401000000403");
    Conhecimento depois = cif("000000000002");
    // Service 90 is neither a complement nor a normal CT-e: it has no infCteComp and lists no
    // invoices.
    depois.colunas[QStringLiteral("Servico")] = QStringLiteral("90");
    const Resultado r = monta(configuracao("vm200"), {c, depois});
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[1]//c:vPrest/c:vTPrest")), QStringLiteral("150.00"));
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[1]//c:ICMS00/c:vICMS")), QStringLiteral("18.00"));
    // Counted over the whole batch, so neither bill may have components although the first still
    // has its total and its tax.
    EXPECT_EQ(conta(r.xml, QStringLiteral("//c:Comp")), 0);
    EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[1]//c:infCteComp/c:chave")),
              QStringLiteral("35261211222333000181570010000000401000000403"));
    EXPECT_EQ(conta(r.xml, QStringLiteral("//c:CTe[2]//c:infCteComp")), 0);
    EXPECT_EQ(conta(r.xml, QStringLiteral("//c:CTe[2]//c:infNF")), 0);
}

TEST_F(MontagemDoCTe, aNumberingFailureOrAKeyThatDiffersStopsTheBuildWithoutXml)
{
    // Once the fake server refuses, the build has to end in an exception. No partial XML can come
    // back, because monta has no return value then.
    servidor.falha = true;
    try {
        monta(configuracao("vm103"), {cif("000000000001")});
        ADD_FAILURE() << "no error";
    } catch (const ErroDaMontagem &e) {
        // The message must name the bill by its Controle and carry the server's own reason, so
        // that the user can find the row and the cause.
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("000000000001")));
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("servidor fora do ar")));
    }
    // The first failure is switched off so that the second exception can come only from the key
    // that differs.
    servidor.falha = false;
    servidor.chaveErrada = true;
    EXPECT_THROW(monta(configuracao("vm200"), {cif("000000000002")}), ErroDaMontagem);
}

TEST_F(MontagemDoCTe, unmarkedRowsAreSkippedAndEveryWrittenNameIsKnownToItsLayout)
{
    // The unmarked bill is put first, so that skipping it also shows that the build goes on to the
    // next rows.
    Conhecimento fora = cif("000000000005");
    fora.colunas[QStringLiteral("Marcada")] = QStringLiteral("NAO");
    ConfiguracaoDoLote sn = configuracao("vm104");
    sn.optanteSimplesNacional = QStringLiteral("SIM");
    for (const char *versao : {"vm103", "vm104", "vm200"}) {
        SCOPED_TRACE(versao);
        ConfiguracaoDoLote cfg = configuracao(versao);
        servidor.chamadas.clear();
        Resultado r = monta(cfg, {fora, cif("000000000001"), fobComTerceiro("000000000002"), redespacho("000000000003")});
        // Three marked bills, three requests. A row left out must not use up a number.
        EXPECT_EQ(servidor.chamadas.size(), 3);
        EXPECT_FALSE(servidor.chamadas.contains(QStringLiteral("000000000005")));
        // A second build with the simplified regime and a complement reaches paths the first one
        // doesn't write, and the two sets are joined to widen the check.
        cfg.optanteSimplesNacional = QStringLiteral("SIM");
        Conhecimento comp = cif("000000000004");
        comp.colunas[QStringLiteral("Servico")] = QStringLiteral("80");
        const Resultado r2 = monta(cfg, {comp});
        QSet<QString> todos = r.escritos + r2.escritos;
        // every path the build wrote has its numbered name in this layout's mapping file
        fiscal::TfdCTeDataSet ds;
        ds.SetVersao(QLatin1String(versaoDoDataSet(versao)));
        ds.SetMappingFileName(QStringLiteral("MappingCte.txt"));
        ds.CreateDataSets();
        // NomeDoCampo gives an empty text for a path the layout's mapping doesn't know, so a
        // misspelt path shows up here by name.
        for (const QString &x : todos)
            EXPECT_FALSE(ds.NomeDoCampo(x).isEmpty()) << x.toStdString();
        // Keeps the loop above from passing for lack of paths to look at.
        EXPECT_GT(todos.size(), 120);
    }
}

} // namespace

namespace {

TEST_F(MontagemDoCTe, twoRedispatchBillsInOneBatchEachCarryTheirOwnPreviousDocument)
{
    // An ordinary bill stands between the two redispatches, so a previous document carried over
    // from the first would appear in the second CT-e and raise the total above two.
    const Resultado r = monta(configuracao("vm200"), {redespacho("000000000001"), cif("000000000002"), redespacho("000000000003")});
    validaAssinado(r.xml, "CTe_2.00", "enviCTe_v2.00.xsd");
    // Each key is compared with the Id of the same CT-e, without its "CTe" prefix. Repeating the
    // first bill's key in the third would fail.
    for (int i : {1, 3})
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[%1]//c:emiDocAnt//c:chave").arg(i)),
                  texto(r.xml, QStringLiteral("//c:CTe[%1]/c:infCte/@Id").arg(i)).mid(3));
    EXPECT_EQ(conta(r.xml, QStringLiteral("//c:emiDocAnt")), 2);
}

} // namespace

namespace {

// The identification, issuer and party groups of a third-party-paid bill, one element a line,
// per layout: cte/tests/golden/<layout>.xml.
TEST_F(MontagemDoCTe, identificationIssuerAndPartiesMatchTheirGoldenFragments)
{
    for (const char *versao : {"vm103", "vm104", "vm200"}) {
        SCOPED_TRACE(versao);
        // Puts the numbering back for each layout, because the number is part of the compared text
        // and the golden files are fixed.
        servidor.ultimo = 41;
        const Resultado r = monta(configuracao(versao), {fobComTerceiro("000000000001")});
        const xml::Document doc = xml::Document::parse(r.xml);
        QStringList linhas;
        // The groups are gathered in this fixed order, and one the bill doesn't have adds no
        // lines. The golden file has to follow the same order.
        for (const char *grupo : {"ide", "emit", "rem", "exped", "receb", "dest"})
            for (const xml::Node &n : doc.select(QStringLiteral("//c:infCte/c:") + QLatin1String(grupo), {{QStringLiteral("c"), kNs}})) {
                QString m = n.markup();
                // The markup of a node taken out of its document repeats the namespace
                // declaration. It is the same on every group, so it is removed to keep the golden
                // lines short.
                m.remove(QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/cte\""));
                // A line break is put between adjoining tags before splitting, so a difference is
                // reported for one element and not for a whole group.
                linhas << m.replace(QStringLiteral("><"), QStringLiteral(">\n<")).split(u'\n');
            }
        EXPECT_TRUE(test::matchesGolden(linhas, QStringLiteral("cte/tests/golden/%1.xml").arg(QLatin1String(versao))));
    }
}

} // namespace

namespace {

// A complement CT-e carries no modal (its schema group has none) and, next to a normal CT-e
// of the same batch, leaves that one's road modal in place. 2.00 only: up to 1.04 the
// complement's own groups (vPresComp, the sender's documents) are not built.
TEST_F(MontagemDoCTe, aComplementNextToANormalCTeValidatesIn200)
{
    Conhecimento comp = cif("000000000001");
    comp.colunas[QStringLiteral("Servico")] = QStringLiteral("80");
    comp.colunas[QStringLiteral("DACTEOrigemComplemento")] = QStringLiteral("35261211222333000181570010000000401000000403");
    // Index 2 is the 2.00 entry of kLayouts. Another layout would be added to this list.
    for (const LayoutDoLote &l : {kLayouts[2]}) {
        SCOPED_TRACE(l.versao);
        // The complement stands before and after the normal CT-e. This shows that it takes no
        // modal from the bill before it and removes none from the bill next to it.
        const Resultado r = monta(configuracao(l.versao), {comp, cif("000000000002"), comp});
        validaAssinado(r.xml, l.pasta, l.esquema);
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:CTe[1]//c:rodo")), 0);
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:CTe[1]//c:infCTeNorm")), 0);
        EXPECT_EQ(texto(r.xml, QStringLiteral("//c:CTe[1]//c:infCteComp/c:chave")),
                  QStringLiteral("35261211222333000181570010000000401000000403"));
        EXPECT_EQ(conta(r.xml, QStringLiteral("//c:CTe[2]//c:rodo")), 1);
    }
}

} // namespace

namespace {

// The fixed answers, each look-up counted as the operational server would count its statements.
class ConsultasQueContam : public ConsultasFalsas {
public:
    std::optional<std::pair<QString, QString>> nomeDoEmitente(const QString &instalacao, const QString &filial) override
    {
        // operator[] starts a missing entry at zero, so the map holds only look-ups that were
        // really made. Comparing whole maps later therefore also fails on a look-up nobody
        // expected.
        ++chamadas[QStringLiteral("nomeDoEmitente")];
        return ConsultasFalsas::nomeDoEmitente(instalacao, filial);
    }
    QString codigoIbge(const QString &cidade, const QString &uf) override
    {
        ++chamadas[QStringLiteral("codigoIbge")];
        return ConsultasFalsas::codigoIbge(cidade, uf);
    }
    std::optional<Vendedor> vendedorDoPagador(const QString &cnpj) override
    {
        ++chamadas[QStringLiteral("vendedorDoPagador")];
        return ConsultasFalsas::vendedorDoPagador(cnpj);
    }
    std::optional<QDate> vencimentoEmAberto(const QString &cnpj) override
    {
        ++chamadas[QStringLiteral("vencimentoEmAberto")];
        // Only this payer gets the due date; any other has no open instalment. That lets a test
        // see whether one payer's answer is wrongly used for another.
        return cnpj == QLatin1String("44.555.666/0001-72") ? vencimento : std::nullopt;
    }
    QString motoristaDoVeiculo(const QString &placa) override
    {
        ++chamadas[QStringLiteral("motoristaDoVeiculo")];
        return ConsultasFalsas::motoristaDoVeiculo(placa);
    }
    QString usuarioDaCotacao(const QString &filial, const QString &controle) override
    {
        ++chamadas[QStringLiteral("usuarioDaCotacao")];
        // The answer depends on the quotation's last digit, so an answer remembered under the
        // wrong key would put the wrong user in the text.
        return controle.endsWith(u'1') ? QStringLiteral("COTADOR") : QStringLiteral("OUTRO COTADOR");
    }
    QMap<QString, int> chamadas;
};

// Fifty bills of a few payers, vehicles and cities are a few statements over the wire, not fifty
// each; and the next batch asks again, so an instalment that fell due between two batches blocks
// the second one.
TEST_F(MontagemDoCTe, eachLookUpIsAskedOncePerBatchForEachOfItsKeys)
{
    ConsultasQueContam contadas;
    fiscal::TfdCTeDataSet ds;
    ds.SetVersao(QStringLiteral("2.00"));
    ds.DiretorioLogErro = home.path();
    ds.SetMappingFileName(QStringLiteral("MappingCte.txt"));
    ds.CreateDataSets();
    QList<Conhecimento> ctes;
    // Six bills share few keys. Odd ones are CIF and even ones are paid by a third party, which
    // makes two payers; bills 1 to 3 have one plate and 4 to 6 another; bills 1 and 2 have the
    // first quotation and the rest the second.
    for (int i = 1; i <= 6; ++i) {
        Conhecimento c = i % 2 ? cif("000000000000") : fobComTerceiro("000000000000");
        c.colunas[QStringLiteral("Controle")] = QStringLiteral("00000000000%1").arg(i);
        c.colunas[QStringLiteral("PlacaDoVeiculo")] = i <= 3 ? QStringLiteral("ABC1D23") : QStringLiteral("XYZ9W87");
        c.colunas[QStringLiteral("FilialCotacao")] = QStringLiteral("01");
        c.colunas[QStringLiteral("ControleCotacao")] = QStringLiteral("00000000000%1").arg(i <= 2 ? 1 : 2);
        ctes << c;
    }
    // The same rows serve both batches and both installations, so each build has to read them from
    // the start again.
    const auto bills = linhas(ctes);
    struct Caso {
        const char *instalacao;
        QMap<QString, int> chamadas;   // per batch
    };
    // The numbers count distinct keys, not bills: two payers, two plates and two quotations give 2
    // each, and the issuer gives 1. An installation asks only for what its observation prints, so
    // seller and due date are missing from the second row and the driver from the first.
    const Caso casos[] = {
        {"CABRUNEL", {{QStringLiteral("nomeDoEmitente"), 1}, {QStringLiteral("codigoIbge"), 1}, {QStringLiteral("vendedorDoPagador"), 2},
                      {QStringLiteral("vencimentoEmAberto"), 2}, {QStringLiteral("usuarioDaCotacao"), 2}}},
        {"ZANQUESA", {{QStringLiteral("nomeDoEmitente"), 1}, {QStringLiteral("codigoIbge"), 1}, {QStringLiteral("motoristaDoVeiculo"), 2},
                      {QStringLiteral("usuarioDaCotacao"), 2}}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.instalacao);
        ConfiguracaoDoLote cfg = configuracao("vm200");
        cfg.nomeFantasia = QLatin1String(k.instalacao);
        cfg.diasDeTolerancia = 5;
        contadas.chamadas.clear();
        contadas.vencimento = std::nullopt;
        // One builder makes both batches below. Answers may be remembered within a batch but have
        // to be forgotten when the next one starts.
        MontaLoteCTe montagem(ds, cfg, contadas, servidor);
        // The list is optional: null builds the XML without filling one.
        const QString primeiro = montagem.monta(*bills, nullptr, QStringLiteral("000000321"));
        EXPECT_EQ(contadas.chamadas, k.chamadas);
        // every bill still carries its own answers
        EXPECT_EQ(conta(primeiro, QStringLiteral("//c:CTe")), 6);
        EXPECT_EQ(texto(primeiro, QStringLiteral("//c:CTe[2]//c:toma4/c:enderToma/c:cMun")), QStringLiteral("3552205"));
        EXPECT_EQ(texto(primeiro, QStringLiteral("//c:CTe[2]//c:ObsCont[3]/c:xTexto")),
                  QStringLiteral("Frete Cotado pelo usuario - COTADOR - Cotacao num. 01-000000000001"));
        // Bill 3 follows two bills with another quotation, so it must show the second user and
        // number and not the answer already in memory.
        EXPECT_EQ(texto(primeiro, QStringLiteral("//c:CTe[3]//c:ObsCont[3]/c:xTexto")),
                  QStringLiteral("Frete Cotado pelo usuario - OUTRO COTADOR - Cotacao num. 01-000000000002"));
        if (QLatin1String(k.instalacao) == QLatin1String("ZANQUESA")) {
            EXPECT_TRUE(texto(primeiro, QStringLiteral("//c:CTe[3]//c:xObs")).contains(QStringLiteral("Veiculo ABC1D23 JOSE MOTORISTA")));
            // The second plate has no driver, which leaves two blanks before the next word. Three
            // bills share it and the count of two look-ups still holds, so an empty answer has to
            // be remembered as well.
            EXPECT_TRUE(texto(primeiro, QStringLiteral("//c:CTe[4]//c:xObs")).contains(QStringLiteral("Veiculo XYZ9W87  Tabela")));
        }
        EXPECT_EQ(primeiro.count(QStringLiteral("BLOQUEIO")), 0);

        // Six days late is one more than the tolerance of five. Only the look-up's answer changes
        // between the two batches; the rows and the builder stay the same.
        contadas.vencimento = cfg.dataDoServidor.addDays(-6);
        const QString segundo = montagem.monta(*bills, nullptr, QStringLiteral("000000322"));
        QMap<QString, int> duasVezes = k.chamadas;
        // The counters weren't cleared, so the second batch must add the same numbers again. Lower
        // totals would mean that it had reused the first batch's answers.
        for (int &n : duasVezes)
            n *= 2;
        EXPECT_EQ(contadas.chamadas, duasVezes);
        // the CIF bills' payer now owes: only their CT-e are blocked
        if (QLatin1String(k.instalacao) == QLatin1String("CABRUNEL")) {
            // Bills 1, 3 and 5 belong to the payer in arrears, which makes three notices. The even
            // bills have another payer and stay free of it.
            EXPECT_EQ(segundo.count(QStringLiteral("BLOQUEIO")), 3);
            EXPECT_TRUE(texto(segundo, QStringLiteral("//c:CTe[1]//c:xObs")).contains(QStringLiteral("BLOQUEIO")));
            EXPECT_FALSE(texto(segundo, QStringLiteral("//c:CTe[2]//c:xObs")).contains(QStringLiteral("BLOQUEIO")));
        }
    }
}

} // namespace
