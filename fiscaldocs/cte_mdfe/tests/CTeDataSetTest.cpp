/*
 * Tests TfdCTeDataSet, which collects CT-e records into a batch and turns it into XML, for layouts
 * 1.03, 1.04 and 2.00. Where datasets are needed, novo supplies a ready component; it is filled
 * through its own operations or from a TX2 text, and the XML is then queried with XPath. One list
 * of command and "xpath=value" lines serves both ways in, since campoACampo and tx2 read the same
 * format. Batches meant for the schemas are first signed with a test certificate. Other tests
 * cover the editing modes, the mapping file's command table, the error messages and the log
 * folders.
 */
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "fiscaldocs/cte_mdfe/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/xml/Certificate.h"
#include "platform/xml/Signature.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/TestEnv.h"
#include "tests/support/TestPki.h"

#include "LoteRodoviario.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

using namespace cv::fiscal;

namespace {

// Serves the schema checks and also the prefix c in the XPath queries. The batch's elements are in
// this namespace, so a query by plain name would match nothing.
const QString kNs = QStringLiteral("http://www.portalfiscal.inf.br/cte");

using cv::fiscal::test::rodoviario;

// Holds the temporary home and the helpers that fill, sign and check a batch. There is no SetUp: a
// test that works on the installed files calls InstalarArquivosDoCTe itself.
class CTeDataSetTest : public ::testing::Test
{
protected:
    // Returns a component ready for filling. The version is set first because a bare mapping name
    // is looked up in that version's folder, and CreateDataSets comes last because it works from
    // both. The batch id 77 is fixed here and turns up again in the tests' expectations.
    std::unique_ptr<TfdCTeDataSet> novo(const QString &versao, const QString &mapping = QStringLiteral("MappingCte.txt"))
    {
        auto lote = std::make_unique<TfdCTeDataSet>();
        lote->SetVersao(versao);
        lote->IdLote = QStringLiteral("77");
        lote->DiretorioLogErro = m_home.path();
        lote->SetMappingFileName(mapping);
        lote->CreateDataSets();
        return lote;
    }

    static void preencher(TfdCTeDataSet &lote, const QString &xpath, const QString &valor)
    {
        // An empty name means the mapping has no field for this XPath. The assertion then leaves
        // this helper and not the calling test, so the field stays unfilled and the test goes on
        // with a recorded failure.
        const QString nome = lote.NomeDoCampo(xpath);
        ASSERT_FALSE(nome.isEmpty()) << xpath.toStdString();
        lote.Campo(nome)->setText(valor);
    }

    // Through the component's operations, one call per line.
    static void campoACampo(TfdCTeDataSet &lote, const QStringList &linhas)
    {
        // Commands are matched in exactly this spelling; what remains is taken as xpath=value.
        // Taking the sections from index 1 keeps all text after the first equals sign, so a value
        // may contain more of them: a/b=x=y fills a/b with x=y.
        for (const QString &l : linhas) {
            if (l == QLatin1String("INCLUIR"))
                lote.Incluir();
            else if (l == QLatin1String("SALVAR"))
                lote.Salvar();
            else if (l.startsWith(QLatin1String("IncluirParte=")))
                lote.IncluirParte(l.section(QLatin1Char('='), 1));
            else if (l.startsWith(QLatin1String("SalvarParte=")))
                lote.SalvarParte(l.section(QLatin1Char('='), 1));
            else
                preencher(lote, l.section(QLatin1Char('='), 0, 0), l.section(QLatin1Char('='), 1));
        }
    }

    // The same lines as a TX2 text, with the mapping's field names.
    static QString tx2(TfdCTeDataSet &lote, const QStringList &linhas)
    {
        // A line is a field if the text before its equals sign has a slash. IncluirParte=infQ has
        // none there and passes through as a command, while in infQ/cUnid=01 the path gives way to
        // the mapping's field name.
        QStringList out;
        for (const QString &l : linhas) {
            const QString nome = l.section(QLatin1Char('='), 0, 0);
            if (!nome.contains(QLatin1Char('/')))
                out << l;
            else
                out << lote.NomeDoCampo(nome) + QLatin1Char('=') + l.section(QLatin1Char('='), 1);
        }
        return out.join(QStringLiteral("\r\n"));
    }

    // Prepares, signs and validates the batch and returns the signed text. A schema failure is
    // recorded with its reasons and the document instead of being thrown on, so the caller can go
    // on to its own checks.
    QString assinarEValidar(const QString &xml, const QString &esquema)
    {
        Utilitarios u;
        const QString preparado = u.PrepareForSigning(xml);
        cv::xml::Document doc = cv::xml::Document::parse(preparado);
        const auto &pki = cv::test::testPki();
        const auto certificado = cv::xml::Certificate::openPkcs12(pki.validP12, pki.password);
        // One signature per infCte, addressed by its Id. The list is taken once before the loop,
        // so signatures added on the way do not change it.
        for (const cv::xml::Node &id : doc.select(QStringLiteral("//*[local-name()='infCte']/@Id")))
            cv::xml::signEnveloped(doc, id.text(), certificado);
        QStringList razoes;
        // Taken after the last signature, since this is the text the schema has to accept.
        const QString assinado = doc.toString();
        try {
            u.ValidateSchema(assinado, kNs, esquema, &razoes);
        } catch (const std::exception &) {
            ADD_FAILURE() << razoes.join(QLatin1Char('\n')).toStdString() << "\n" << assinado.toStdString();
        }
        return assinado;
    }

    static QString esquema(const QString &pasta, const QString &arquivo)
    {
        return QDir(cv::test::schemasDir()).filePath(pasta + QLatin1Char('/') + arquivo);
    }

    cv::test::TemporaryHome m_home;
};

// Runs f and returns the message of either exception family, or a fixed marker if nothing is
// thrown. One comparison thus checks both that the call failed and with what text. Other
// exceptions, such as std::bad_cast, pass through.
QString mensagemDe(const std::function<void()> &f)
{
    try {
        f();
    } catch (const EfdCTeBaseException &e) {
        return e.message();
    } catch (const EfdException &e) {
        return e.message();
    }
    return QStringLiteral("<no exception>");
}

}  // namespace

// --- edge cases ----------------------------------------------------------------------------

TEST_F(CTeDataSetTest, DefaultsAndNothingBeforeCreateDataSets)
{
    // Made directly instead of through novo, which would already create the datasets.
    TfdCTeDataSet lote;
    EXPECT_EQ(lote.ConfigSection(), QStringLiteral("XMLENVIO"));
    EXPECT_EQ(lote.Versao(), QStringLiteral("2.00"));
    EXPECT_TRUE(lote.IdLote.isEmpty());
    EXPECT_TRUE(lote.MappingFileName().isEmpty());
    EXPECT_EQ(lote.modo(), TfdCTeDataSet::Modo::Fechado);
    const QString esperado = QStringLiteral("Lista de datasets não criada. Utilize o método CreateDataSets.");
    // These calls reach the datasets in different ways, yet each must give the same message while
    // none have been created.
    const std::vector<std::function<void()>> operacoes{
        [&] { lote.Campo(QStringLiteral("cUF_5")); }, [&] { lote.Incluir(); },
        [&] { lote.Parte(QStringLiteral("infQ")); }, [&] { QString x; lote.LoteCTe(x); },
        [&] { lote.LoadFromTx2Text(QStringLiteral("INCLUIR")); }, [&] { lote.QuantidadeCTe(); }};
    for (const auto &op : operacoes)
        EXPECT_EQ(mensagemDe(op), esperado);
}

TEST_F(CTeDataSetTest, MappingFileNameResolvesToTheVersionsFolder)
{
    InstalarArquivosDoCTe();
    // Compares files and not spellings, since a canonical path has links and relative parts
    // resolved. It is empty for a file that does not exist, so NaoExiste.txt is compared as plain
    // text.
    const auto canonico = [](const QString &p) { return QFileInfo(p).canonicalFilePath(); };
    TfdCTeDataSet lote;
    lote.SetMappingFileName(QStringLiteral("MappingCte.txt"));
    EXPECT_EQ(canonico(lote.MappingFileName()), canonico(m_home.path() + QStringLiteral("/Esquemas/2.00/MappingCte.txt")));
    lote.SetVersao(QStringLiteral("1.04"));
    // Of this path the file name alone counts, with backslashes taken as separators. It is looked
    // up again in the folder of the version just set, 1.04.
    lote.SetMappingFileName(QStringLiteral("Outra\\Pasta\\MappingCte.txt"));
    EXPECT_EQ(canonico(lote.MappingFileName()), canonico(m_home.path() + QStringLiteral("/Esquemas/1.04/MappingCte.txt")));
    // A name not found in the version's folder stays as given, without an error.
    lote.SetMappingFileName(QStringLiteral("NaoExiste.txt"));
    EXPECT_EQ(lote.MappingFileName(), QStringLiteral("NaoExiste.txt"));
    // The path of an existing file is kept, even outside Esquemas. An empty file is enough here.
    const QString proprio = m_home.path() + QStringLiteral("/meu.txt");
    QFile f(proprio);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    lote.SetMappingFileName(proprio);
    EXPECT_EQ(lote.MappingFileName(), proprio);
}

TEST_F(CTeDataSetTest, GroupsPerVersion)
{
    // modais lists groups the layout must have, ausentes those it must refuse.
    const struct
    {
        const char *versao;
        QStringList modais, ausentes;
    } casos[] = {
        {"1.03", {}, {QStringLiteral("rodo"), QStringLiteral("aereo"), QStringLiteral("multimodal")}},
        {"1.04",
         {QStringLiteral("rodo"), QStringLiteral("aereo"), QStringLiteral("aquav"), QStringLiteral("ferrov"), QStringLiteral("duto")},
         {QStringLiteral("multimodal")}},
        {"2.00",
         {QStringLiteral("RODO"), QStringLiteral("aereo"), QStringLiteral("aquav"), QStringLiteral("ferrov"), QStringLiteral("duto"),
          QStringLiteral("multimodal")},
         {}},
    };
    // Layout 1.03 refuses the modal groups asked for, 1.04 has five, and 2.00 has multimodal as
    // well. Modal names match in any case, as RODO in the table shows, so root names are compared
    // in lower case.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.versao);
        auto lote = novo(QString::fromLatin1(c.versao));
        EXPECT_EQ(lote->GrupoDeDataSets(QStringLiteral("enviCTe"))->RootDataSet()->objectName(), QStringLiteral("enviCTe"));
        for (const QString &m : c.modais)
            EXPECT_EQ(lote->GrupoDeDataSets(m)->RootDataSet()->objectName().toLower(), m.toLower());
        for (const QString &m : c.ausentes)
            EXPECT_EQ(mensagemDe([&] { lote->GrupoDeDataSets(m); }),
                      QStringLiteral("Erro na carga do arquivo TX2: \"%1\" não é um conjunto de datasets válido.").arg(m));
        EXPECT_ANY_THROW(lote->GrupoDeDataSets(QStringLiteral("envicte")));   // the batch only by its exact name
    }
}

TEST_F(CTeDataSetTest, EditingModesAndParts)
{
    // No record is open yet, and a part can be edited only inside an open one.
    auto lote = novo(QStringLiteral("2.00"));
    EXPECT_EQ(mensagemDe([&] { lote->EditarParte(QStringLiteral("infQ")); }),
              QStringLiteral("Edição não permitida. Abra o dataset principal para edição antes de continuar."));
    // Incluir opens the record; until it is saved, neither a second insert nor an edit may start.
    lote->Incluir();
    EXPECT_EQ(lote->modo(), TfdCTeDataSet::Modo::Inclusao);
    EXPECT_EQ(mensagemDe([&] { lote->Incluir(); }),
              QStringLiteral("Inclusão não permitida. O Dataset está aberto, salve-o antes de continuar."));
    EXPECT_EQ(mensagemDe([&] { lote->Editar(); }),
              QStringLiteral("Edição não permitida. O Dataset está aberto, salve-o antes de continuar."));
    EXPECT_EQ(lote->QuantidadeCTe(), 1);
    // The first Incluir also creates the batch's own row, which takes its id from IdLote.
    EXPECT_EQ(lote->LocalizarDataSet(QStringLiteral("enviCTe"))->recordCount(), 1);
    EXPECT_EQ(lote->LocalizarDataSet(QStringLiteral("enviCTe"))->findField(QStringLiteral("idLote"))->text(), QStringLiteral("77"));

    // A field of a stored part starts the part's next record.
    const QString cUnid = lote->NomeDoCampo(QStringLiteral("infQ/cUnid"));
    // The first value opens the part's first record without a call to IncluirParte. After
    // SalvarParte the next value opens the second, so the count goes from 1 to 2.
    lote->Campo(cUnid)->setText(QStringLiteral("01"));
    lote->SalvarParte(QStringLiteral("infQ"));
    // Dataset names are found in any case.
    XsdClientDataSet *infQ = lote->LocalizarDataSet(QStringLiteral("INFQ"));
    EXPECT_EQ(infQ->recordCount(), 1);
    lote->Campo(cUnid)->setText(QStringLiteral("02"));
    EXPECT_EQ(infQ->recordCount(), 2);
    lote->Salvar();
    EXPECT_EQ(lote->modo(), TfdCTeDataSet::Modo::Fechado);

    // The group prefix is optional: both names must lead to the very same part.
    EXPECT_EQ(lote->Parte(QStringLiteral("rodo.veic")), lote->Parte(QStringLiteral("veic")));
    EXPECT_EQ(lote->Parte(QStringLiteral("rodo.veic"))->dataSet()->objectName(), QStringLiteral("veic"));
    // Two dots are too many for a group and a dataset; the other names are unknown. The messages
    // checked next tell a part that cannot be found from a known group that lacks the dataset.
    for (const char *nome : {"a.b.c", "naoexiste", "enviCTe.naoexiste"})
        EXPECT_NE(mensagemDe([&] { lote->Parte(QString::fromLatin1(nome)); }), QStringLiteral("<no exception>")) << nome;
    EXPECT_EQ(mensagemDe([&] { lote->Parte(QStringLiteral("a.b.c")); }), QStringLiteral("Parte \"a.b.c\" não foi encontrada"));
    EXPECT_EQ(mensagemDe([&] { lote->Parte(QStringLiteral("enviCTe.naoexiste")); }), QStringLiteral("DataSet naoexiste não foi encontrado"));
    // Layout 1.03 has no rodo group, so the prefixed name fails although the dataset itself
    // exists.
    auto v103 = novo(QStringLiteral("1.03"));
    EXPECT_EQ(mensagemDe([&] { v103->Parte(QStringLiteral("rodo.veic")); }), QStringLiteral("Parte \"rodo.veic\" não foi encontrada"));
    EXPECT_EQ(v103->Parte(QStringLiteral("veic"))->dataSet()->objectName(), QStringLiteral("veic"));   // inside the batch in 1.03
    EXPECT_EQ(mensagemDe([&] { lote->Campo(QStringLiteral("naoexiste_1")); }), QStringLiteral("Campo \"naoexiste_1\" não encontrado"));
    // HANDLE does not end in the not-found message but in std::bad_cast, which mensagemDe would
    // let through.
    EXPECT_THROW(lote->Campo(QStringLiteral("HANDLE")), std::bad_cast);
    // ExisteCampo ignores case and answers false where Campo throws.
    EXPECT_TRUE(lote->ExisteCampo(cUnid.toUpper()));
    EXPECT_FALSE(lote->ExisteCampo(QStringLiteral("naoexiste_1")));

    // Once the record has been saved, Editar is allowed again. Cancelar closes it just as Salvar
    // does.
    lote->Editar();
    EXPECT_EQ(lote->modo(), TfdCTeDataSet::Modo::Edicao);
    lote->Cancelar();
    EXPECT_EQ(lote->modo(), TfdCTeDataSet::Modo::Fechado);
}

TEST_F(CTeDataSetTest, CommandTableFromTheMappingFile)
{
    auto lote = novo(QStringLiteral("2.00"));
    // True if the table has a row with exactly these four values. In the rows checked, 10 goes
    // with the insert words and 20 with the save words.
    const auto tem = [&](const char *comando, const char *grupo, const char *dataSet, int operacao) {
        for (const auto &c : lote->Comandos())
            if (c.comando == QLatin1String(comando) && c.xsdDsName == QLatin1String(grupo)
                && c.datasetName == QLatin1String(dataSet) && c.operacao == operacao)
                return true;
        return false;
    };
    EXPECT_TRUE(tem("INCLUIR", "enviCTe", "CTe", 10));
    EXPECT_TRUE(tem("SALVAR", "enviCTe", "CTe", 20));
    // A part command has two spellings: the word with its argument, and a joined lower-case word.
    // In the joined rows the dataset name is in lower case as well.
    EXPECT_TRUE(tem("IncluirParte=infQ", "enviCTe", "infQ", 10));
    EXPECT_TRUE(tem("SalvarParte=veic", "rodo", "veic", 20));
    EXPECT_TRUE(tem("incluirinfq", "enviCTe", "infq", 10));
    EXPECT_TRUE(tem("salvarveic", "rodo", "veic", 20));

    // Entries that name no dataset or no operation stop the build.
    InstalarArquivosDoCTe();
    // The installed mapping file is the base, so each variant below differs from it by a single
    // entry.
    QFile original(m_home.path() + QStringLiteral("/Esquemas/2.00/MappingCte.txt"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray texto = original.readAll();
    const struct
    {
        // An entry reads dataset.operation or group.dataset.operation; both forms must be checked
        // for an unknown operation.
        const char *entrada, *mensagem;
    } casos[] = {
        {"semdataset.insert=X", "(dataset \"semdataset\" não encontrado)"},
        {"infQ.apagar=X", "(operação \"apagar\" inválida)"},
        {"rodo.veic.apagar=X", "(operação \"apagar\" inválida)"},
    };
    for (const auto &c : casos) {
        const QString arquivo = m_home.path() + QStringLiteral("/Esquemas/2.00/comandos.txt");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // replace changes its object in place, so it works on a copy and texto stays as it is for
        // the next case. The new entry goes directly under the section header.
        f.write(QByteArray(texto).replace("[comandos]\r\n", QByteArray("[comandos]\r\n") + c.entrada + "\r\n"));
        f.close();
        // novo calls CreateDataSets, which has to refuse the entry. The file is closed before
        // that, so its content is on disk. Just the end of the message is compared, the part that
        // gives the reason.
        const QString m = mensagemDe([&] { novo(QStringLiteral("2.00"), arquivo); });
        EXPECT_TRUE(m.endsWith(QString::fromUtf8(c.mensagem))) << c.entrada << ": " << m.toStdString();
    }
}

TEST_F(CTeDataSetTest, Tx2CommandsSearchAndBatchDefaults)
{
    auto lote = novo(QStringLiteral("2.00"));
    const QString cUnid = lote->NomeDoCampo(QStringLiteral("infQ/cUnid"));
    const QString nCT = lote->NomeDoCampo(QStringLiteral("infCte/ide/nCT"));
    // Field lines ahead of the first command are passed over; the command words in any case.
    lote->LoadFromTx2Text(QStringLiteral("%1=999\r\nincluir\r\n%1=5\r\nIncluirParte = infQ\r\n%2=01\r\nSALVARINFQ\r\n"
                                         "incluirINFQ\r\n%2=02\r\nSalvarParte=infQ\r\nSALVAR")
                              .arg(nCT, cUnid));
    EXPECT_EQ(lote->QuantidadeCTe(), 1);
    EXPECT_EQ(lote->DataSetCTe()->findField(nCT)->text(), QStringLiteral("5"));
    EXPECT_EQ(lote->LocalizarDataSet(QStringLiteral("infQ"))->recordCount(), 2);
    XsdClientDataSet *envi = lote->LocalizarDataSet(QStringLiteral("enviCTe"));
    // novo set the id to 77, but loading a text that names none leaves 0 in the batch's row.
    EXPECT_EQ(envi->findField(QStringLiteral("idLote"))->text(), QStringLiteral("0"));
    EXPECT_EQ(envi->findField(QStringLiteral("versao"))->text(), QStringLiteral("2.00"));

    // After a blank line, a field line before any command is read (and starts the record).
    auto outro = novo(QStringLiteral("2.00"));
    outro->Incluir();
    outro->LoadFromTx2Text(QStringLiteral("\r\n%1=321\r\nSALVAR").arg(nCT));
    EXPECT_EQ(outro->DataSetCTe()->findField(nCT)->text(), QStringLiteral("321"));

    // Lines are counted from 1, and a bare CR separates the message from the line number.
    EXPECT_EQ(mensagemDe([&] { lote->LoadFromTx2Text(QStringLiteral("INCLUIR\r\nNAOEXISTE")); }),
              QStringLiteral("Comando inválido: \"NAOEXISTE\"\rLinha 2"));
    EXPECT_TRUE(mensagemDe([&] { lote->LoadFromTx2Text(QStringLiteral("INCLUIR\r\nxyz_1=2")); })
                    .startsWith(QStringLiteral("Erro: \"Campo \"xyz_1\" não encontrado\" - DataSet não encontrado")));
    // A text with neither a command nor a blank line has nowhere to start.
    EXPECT_NE(mensagemDe([&] { lote->LoadFromTx2Text(QStringLiteral("%1=1\r\n%1=2").arg(nCT)); }), QStringLiteral("<no exception>"));
    // The version is checked again on loading, even though the datasets were already built for
    // 2.00.
    lote->SetVersao(QStringLiteral("3.00"));
    EXPECT_EQ(mensagemDe([&] { lote->LoadFromTx2Text(QStringLiteral("INCLUIR")); }),
              QStringLiteral("Versão do Manual informada: 3.00 não é suportada. \rUtilize: 1.03, 1.04 ou 2.00"));
    // The version is still 3.00 here, so a missing file has to be reported before an unsupported
    // version.
    EXPECT_EQ(mensagemDe([&] { lote->LoadFromTx2File(m_home.path() + QStringLiteral("/nada.tx2")); }),
              QStringLiteral("Arquivo \"%1/nada.tx2\" não foi encontrado.").arg(m_home.path()));
}

// --- the batch XML -------------------------------------------------------------------------

TEST_F(CTeDataSetTest, RoadBatchOfTwoBuiltFieldByFieldValidatesOnceSigned)
{
    auto lote = novo(QStringLiteral("2.00"));
    // The second CT-e leaves the sender's IE and the recipient's IE empty.
    const QStringList linhas = rodoviario(QStringLiteral("123"), QStringLiteral("00000456"), QStringLiteral("222333444555"),
                                          QStringLiteral("333444555666"))
                               + rodoviario(QStringLiteral("124"), QStringLiteral("00000457"), QString(), QString());
    // The same lines are used again further down as a TX2 text, so the two ways of filling can be
    // compared.
    campoACampo(*lote, linhas);
    ASSERT_EQ(lote->QuantidadeCTe(), 2);
    QString xml;
    lote->LoteCTe(xml);

    // The signed copy goes to the schema; the queries that follow use the unsigned text.
    const QString assinado = assinarEValidar(xml, esquema(QStringLiteral("CTe_2.00"), QStringLiteral("enviCTe_v2.00.xsd")));
    cv::xml::Document doc = cv::xml::Document::parse(xml);
    const cv::xml::Namespaces ns{{QStringLiteral("c"), kNs}};
    const QList<cv::xml::Node> infCte = doc.select(QStringLiteral("//c:infCte"), ns);
    ASSERT_EQ(infCte.size(), 2);
    for (const cv::xml::Node &i : infCte) {
        // Id written ahead of versao.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^<infCte (xmlns=\"[^\"]+\" )?Id=\"CTe\\d{44}\" versao=\"2.00\">")).match(i.markup()).hasMatch())
            << i.markup().left(80).toStdString();
        // Without the three letters CTe, 44 digits remain; the last is the check digit over the 43
        // before it.
        const QString chave = i.attribute(QStringLiteral("Id")).mid(3);
        EXPECT_EQ(chave.right(1), TfdCTEUtils::DigitoVerificador(chave.left(43), 9));
        EXPECT_EQ(doc.evaluateString(QStringLiteral("string(.//c:ide/c:cDV)"), ns).isEmpty(), false);
        // The prefix stops one digit short of the end of the CT-e number, so it fits both:
        // 000000123 and 000000124 share 00000012.
        EXPECT_TRUE(chave.startsWith(QStringLiteral("351205112223330001815700100000012")));
    }
    // The check digit appears twice, in cDV and at the end of the Id, and the two must agree.
    EXPECT_EQ(doc.evaluateString(QStringLiteral("string(//c:CTe[2]//c:ide/c:cDV)"), ns),
              infCte[1].attribute(QStringLiteral("Id")).right(1));
    // Registrations left empty are written as empty IE elements, not dropped, while the first CT-e
    // keeps the one it was given.
    EXPECT_EQ(doc.select(QStringLiteral("//c:CTe[2]//c:rem/c:IE[.='']"), ns).size(), 1);
    EXPECT_EQ(doc.select(QStringLiteral("//c:CTe[2]//c:dest/c:IE[.='']"), ns).size(), 1);
    EXPECT_EQ(doc.select(QStringLiteral("//c:CTe[1]//c:rem/c:IE[.='222333444555']"), ns).size(), 1);
    EXPECT_FALSE(xml.contains(QStringLiteral("VAZIO")));
    EXPECT_EQ(doc.select(QStringLiteral("//c:infQ"), ns).size(), 4);

    // Each road part is bare inside its infModal and valid on its own.
    EXPECT_EQ(xml.count(QStringLiteral("<rodo>")), 2);
    // The value ends in the CT-e's own number, so a road part attached to the wrong CT-e would
    // show.
    EXPECT_EQ(doc.evaluateString(QStringLiteral("string(//c:CTe[1]//c:rodo/c:RNTRC)"), ns), QStringLiteral("12345123"));
    EXPECT_EQ(doc.evaluateString(QStringLiteral("string(//c:CTe[2]//c:rodo/c:RNTRC)"), ns), QStringLiteral("12345124"));
    const QList<cv::xml::Node> rodos = doc.select(QStringLiteral("//c:infModal/c:rodo"), ns);
    ASSERT_EQ(rodos.size(), 2);
    Utilitarios u;
    // markup gives the node as a text of its own, which is checked against the road schema without
    // the batch around it.
    for (const cv::xml::Node &r : rodos) {
        QStringList razoes;
        EXPECT_NO_THROW(u.ValidateSchema(r.markup(), kNs, esquema(QStringLiteral("CTe_2.00"), QStringLiteral("cteModalRodoviario_v2.00.xsd")),
                                         &razoes))
            << razoes.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_FALSE(assinado.isEmpty());

    // The same batch from a TX2 text comes out the same.
    auto doTx2 = novo(QStringLiteral("2.00"));
    // The field names are taken from the mapping of the component that will read the text.
    doTx2->LoadFromTx2Text(tx2(*doTx2, linhas));
    QString xmlTx2;
    doTx2->LoteCTe(xmlTx2);
    // The TX2 text carries no batch id: it gets "0".
    EXPECT_TRUE(xmlTx2.contains(QStringLiteral("<idLote>0</idLote>")));
    // The id is the one expected difference. Once it is levelled, the two texts must agree
    // character by character.
    xmlTx2.replace(QStringLiteral("<idLote>0</idLote>"), QStringLiteral("<idLote>77</idLote>"));
    EXPECT_EQ(xmlTx2.toStdString(), xml.toStdString());
}

TEST_F(CTeDataSetTest, KeysAndRegistrationsOfTheBatch)
{
    auto lote = novo(QStringLiteral("2.00"));
    QStringList linhas = rodoviario(QStringLiteral("123"), QStringLiteral("00000456"), QString(), QString());
    linhas.removeLast();   // SALVAR
    // The extra party has to go in before the record is saved. It gets a name but neither CNPJ nor
    // CPF, and without one of them no IE may be added.
    linhas << QStringLiteral("infCte/exped/xNome=SEM DOCUMENTO") << QStringLiteral("SALVAR");
    campoACampo(*lote, linhas);
    // A filled Id stays as it is.
    lote->Incluir();
    // versaoModal is the only modal value of this CT-e, so infModal is expected with its attribute
    // and no content.
    preencher(*lote, QStringLiteral("infModal/@versaoModal"), QStringLiteral("2.00"));
    // Id and cDV are both typed here and must come back unchanged: LoteCTe may not put values of
    // its own in their place.
    preencher(*lote, QStringLiteral("infCte/@Id"), QStringLiteral("CTe00000000000000000000000000000000000000000000"));
    preencher(*lote, QStringLiteral("infCte/ide/cDV"), QStringLiteral("7"));
    lote->Salvar();
    QString xml;
    lote->LoteCTe(xml);
    cv::xml::Document doc = cv::xml::Document::parse(xml);
    const cv::xml::Namespaces ns{{QStringLiteral("c"), kNs}};
    EXPECT_EQ(doc.evaluateString(QStringLiteral("string(//c:CTe[2]/c:infCte/@Id)"), ns),
              QStringLiteral("CTe00000000000000000000000000000000000000000000"));
    EXPECT_EQ(doc.evaluateString(QStringLiteral("string(//c:CTe[2]//c:cDV)"), ns), QStringLiteral("7"));
    EXPECT_EQ(doc.select(QStringLiteral("//c:CTe[1]//c:exped/c:IE"), ns).size(), 0);   // no CNPJ or CPF
    EXPECT_EQ(doc.select(QStringLiteral("//c:CTe[1]//c:exped/c:xNome"), ns).size(), 1);
    EXPECT_EQ(doc.select(QStringLiteral("//c:CTe[2]//c:rem/c:IE[.='']"), ns).size(), 1);   // the sender always
    // The second CT-e has no modal values: an empty infModal.
    EXPECT_EQ(doc.select(QStringLiteral("//c:CTe[2]//c:infModal[@versaoModal='2.00']"), ns).size(), 1);
    // node() matches text as well as elements, so not even a blank may stand inside infModal.
    EXPECT_EQ(doc.select(QStringLiteral("//c:CTe[2]//c:infModal/node()"), ns).size(), 0);
    EXPECT_EQ(doc.select(QStringLiteral("//c:CTe[1]//c:infModal/c:rodo/c:RNTRC"), ns).size(), 1);
}

// The batch's text is compacted line by line: a tab goes and a line break with the blanks around
// it is one space, in the CT-e and in its modal part alike, however the batch is put together.
TEST_F(CTeDataSetTest, LineBreaksAndTabsInValuesAreCompactedInTheBatch)
{
    const struct
    {
        // campo includes the equals sign, so a longer field name with the same beginning is not
        // matched.
        const char *campo, *valor, *xpath, *esperado;
    } casos[] = {
        {"rodo/RNTRC=", "12\t34\n  56", "string(//c:CTe[1]//c:infModal/c:rodo/c:RNTRC)", "1234 56"},
        {"infCte/ide/natOp=", "PRESTACAO\tDE \n SERVICO", "string(//c:CTe[1]//c:ide/c:natOp)", "PRESTACAODE SERVICO"},
    };
    // In the first case the tab vanishes and joins 12 to 34, and the line break with its two
    // blanks shrinks to one space: 1234 56. In the second, the blanks on both sides of the break
    // go the same way, while DE is joined to the word before the tab.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.campo);
        auto lote = novo(QStringLiteral("2.00"));
        QStringList linhas = rodoviario(QStringLiteral("123"), QStringLiteral("00000456"), QStringLiteral("1"), QStringLiteral("2"));
        const QString campo = QString::fromLatin1(c.campo);
        for (QString &l : linhas)
            if (l.startsWith(campo))
                l = campo + QString::fromLatin1(c.valor);
        campoACampo(*lote, linhas);
        QString xml;
        lote->LoteCTe(xml);
        const cv::xml::Document doc = cv::xml::Document::parse(xml);
        const cv::xml::Namespaces ns{{QStringLiteral("c"), kNs}};
        EXPECT_EQ(doc.evaluateString(QString::fromLatin1(c.xpath), ns), QString::fromLatin1(c.esperado));
        // A neighbouring field of the road part must come through untouched.
        EXPECT_EQ(doc.evaluateString(QStringLiteral("string(//c:CTe[1]//c:infModal/c:rodo/c:dPrev)"), ns),
                  QStringLiteral("2012-05-11"));
    }
}

TEST_F(CTeDataSetTest, OnlyOneModalPerCTe)
{
    auto lote = novo(QStringLiteral("2.00"));
    QStringList linhas = rodoviario(QStringLiteral("123"), QStringLiteral("00000456"), QStringLiteral("1"), QStringLiteral("2"));
    // Placed ahead of the closing SALVAR, so the air value lands in the same CT-e as the road
    // values.
    linhas.insert(linhas.size() - 1, QStringLiteral("aereo/nMinu=123456789"));
    campoACampo(*lote, linhas);
    QString xml;
    // The conflict comes up when the batch is put together; filling and saving both modals raised
    // nothing.
    EXPECT_EQ(mensagemDe([&] { lote->LoteCTe(xml); }), QStringLiteral("Favor preencher com dados somente um modal"));
}

// Moving between CT-e shows each one's own modal record.
TEST_F(CTeDataSetTest, ModalRecordFollowsTheCurrentCTe)
{
    auto lote = novo(QStringLiteral("2.00"));
    const QString rntrc = lote->NomeDoCampo(QStringLiteral("rodo/RNTRC"));
    // Setting a road field while a CT-e is being inserted is enough to create its road record.
    for (const char *valor : {"11111111", "22222222", "33333333"}) {
        lote->Incluir();
        lote->Campo(rntrc)->setText(QString::fromLatin1(valor));
        lote->Salvar();
    }
    XsdClientDataSet *rodo = lote->LocalizarDataSet(QStringLiteral("rodo"));
    lote->Primeiro();
    // Three road records have been entered, but the dataset shows just the one of the current
    // CT-e.
    EXPECT_EQ(rodo->recordCount(), 1);
    EXPECT_EQ(rodo->findField(rntrc)->text(), QStringLiteral("11111111"));
    lote->Ultimo();
    EXPECT_EQ(rodo->findField(rntrc)->text(), QStringLiteral("33333333"));
    lote->Anterior();
    EXPECT_EQ(rodo->findField(rntrc)->text(), QStringLiteral("22222222"));
    // From the second CT-e the first step reaches the third, and the next one runs past the end,
    // which FimCTe reports.
    lote->Proximo();
    lote->Proximo();
    EXPECT_TRUE(lote->FimCTe());
    lote->EsvaziarDataSets();
    EXPECT_EQ(lote->QuantidadeCTe(), 0);
}

TEST_F(CTeDataSetTest, EarlierLayoutsValidateOnceSigned)
{
    const struct
    {
        const char *versao, *pasta, *esquema;
    } casos[] = {{"1.04", "CTe_1.04", "enviCte_v1.04.xsd"}, {"1.03", "CTe_1.03", "enviCte_v1.03.xsd"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.versao);
        const QString versao = QString::fromLatin1(c.versao);
        auto lote = novo(versao);
        // The sender's registration is empty and the recipient's is filled, so the older schemas
        // meet both forms.
        QStringList linhas = rodoviario(QStringLiteral("123"), QStringLiteral("00000456"), QString(), QStringLiteral("333444555666"), versao);
        // The sender's documents sit inside rem in these layouts.
        linhas.insert(linhas.indexOf(QStringLiteral("infCte/dest/CNPJ=55666777000153")),
                      QStringLiteral("infCte/rem/infNFe/chave=35120544555666000172550010000001231000004560"));
        if (versao == QLatin1String("1.03")) {
            // Older names of the same nodes; no infModal: the road part is inside the CT-e.
            for (QString &l : linhas)
                l.replace(QStringLiteral("Env="), QStringLiteral("Emi="))
                    .replace(QStringLiteral("ICMS00"), QStringLiteral("CST00"))
                    .replace(QStringLiteral("vCarga="), QStringLiteral("vMerc="))
                    .replace(QStringLiteral("cCT=00000456"), QStringLiteral("cCT=000000456"))
                    .replace(QStringLiteral("RNTRC="), QStringLiteral("RNTRC=000000"));
            // A line for infModal would find no field to fill in this layout.
            linhas.removeIf([](const QString &l) { return l.startsWith(QLatin1String("infModal")); });
        }
        campoACampo(*lote, linhas);
        QString xml;
        lote->LoteCTe(xml);
        // Failures are recorded inside the helper, so the signed text it returns is not needed.
        assinarEValidar(xml, esquema(QString::fromLatin1(c.pasta), QString::fromLatin1(c.esquema)));
        EXPECT_FALSE(xml.contains(QStringLiteral("VAZIO")));
    }
}

// Each failure leaves its log line where it belongs: the component's folder or the program's.
TEST_F(CTeDataSetTest, FailuresAreLoggedInTheirFolders)
{
    auto lote = novo(QStringLiteral("2.00"));
    // novo points the component's log at the home, where the program's log also goes. A folder of
    // its own keeps the two files apart.
    const QString pastaDoComponente = m_home.path() + QStringLiteral("/LogErro/");
    QDir().mkpath(pastaDoComponente);
    lote->DiretorioLogErro = pastaDoComponente;
    // pasta must end in a slash. A log that does not exist yet counts as no lines, and skipping
    // empty parts drops the piece after the last line break, so sizes can be compared directly.
    const auto linhas = [](const QString &pasta) {
        QFile f(pasta + QStringLiteral("cte_exception.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)
                                           : QStringList();
    };
    const struct
    {
        // noComponente tells which log must grow, and classe is the exception name expected in the
        // new line. Failed lookups by Parte and GrupoDeDataSets go to the program's log, the other
        // three failures to the component's.
        std::function<void()> falha;
        bool noComponente;
        const char *classe;
    } casos[] = {
        {[&] { lote->Campo(QStringLiteral("nada_0")); }, true, "EfdCTeDataSetError"},
        {[&] { lote->Parte(QStringLiteral("nada")); }, false, "EfdCTeDataSetError"},
        {[&] { lote->EditarParte(QStringLiteral("infQ")); }, true, "EfdCTeException"},
        {[&] { lote->LoadFromTx2File(QStringLiteral("nada.tx2")); }, true, "EfdCTeFileNotFoundException"},
        {[&] { lote->GrupoDeDataSets(QStringLiteral("nada")); }, false, "EfdCTeDataSetError"},
    };
    for (const auto &c : casos) {
        // Both logs are counted before the call: the right one must grow by exactly one line and
        // the other by none.
        const int antesComponente = int(linhas(pastaDoComponente).size());
        const int antesPrograma = int(linhas(m_home.path() + QLatin1Char('/')).size());
        EXPECT_NE(mensagemDe(c.falha), QStringLiteral("<no exception>"));
        const QStringList depois = linhas(c.noComponente ? pastaDoComponente : m_home.path() + QLatin1Char('/'));
        // Stops on a wrong count, so last() is not called on an empty list.
        ASSERT_EQ(depois.size(), (c.noComponente ? antesComponente : antesPrograma) + 1) << c.classe;
        EXPECT_TRUE(depois.last().contains(QStringLiteral(" - %1 : ").arg(QString::fromLatin1(c.classe)))) << depois.last().toStdString();
        EXPECT_EQ(linhas(c.noComponente ? m_home.path() + QLatin1Char('/') : pastaDoComponente).size(),
                  c.noComponente ? antesPrograma : antesComponente);
    }
}

// Layout 1.03 reads TX2 through the schema dataset's own converter, with the INCLUIR/SALVAR
// words of the mapping file.
TEST_F(CTeDataSetTest, Tx2OfLayout103GoesThroughTheConverter)
{
    auto lote = novo(QStringLiteral("1.03"));
    const QString nCT = lote->NomeDoCampo(QStringLiteral("infCte/ide/nCT"));
    const QString cUnid = lote->NomeDoCampo(QStringLiteral("infQ/cUnid"));
    // Parts use the joined words here, with one insert and save pair for each of the two infQ
    // records.
    lote->LoadFromTx2Text(QStringLiteral("INCLUIR\r\n%1=9\r\nINCLUIRINFQ\r\n%2=01\r\nSALVARINFQ\r\nINCLUIRINFQ\r\n%2=02\r\nSALVARINFQ\r\nSALVAR\r\n")
                              .arg(nCT, cUnid));
    EXPECT_EQ(lote->QuantidadeCTe(), 1);
    EXPECT_EQ(lote->LocalizarDataSet(QStringLiteral("infQ"))->recordCount(), 2);
    QString xml;
    // The XML is taken from the enviCTe group itself and not through LoteCTe, so it shows what the
    // converter stored.
    lote->GrupoDeDataSets(QStringLiteral("enviCTe"))->GetXml(xml);
    EXPECT_TRUE(xml.contains(QStringLiteral("<nCT>9</nCT>"))) << xml.toStdString();
}

// Free texts the layouts allow beyond 255 characters are kept whole.
TEST_F(CTeDataSetTest, LongFreeTextsAreKeptWhole)
{
    for (const char *versao : {"1.03", "1.04", "2.00"}) {
        SCOPED_TRACE(versao);
        auto lote = novo(QString::fromLatin1(versao));
        lote->Incluir();
        const QString longo = QString(1500, QLatin1Char('x'));
        preencher(*lote, QStringLiteral("infCte/compl/xObs"), longo);
        preencher(*lote, QStringLiteral("infCte/imp/infAdFisco"), longo);
        lote->Salvar();
        // Read back after Salvar, so a field too short for the text would show here as a cut
        // value.
        EXPECT_EQ(lote->Campo(lote->NomeDoCampo(QStringLiteral("infCte/compl/xObs")))->text(), longo);
        EXPECT_EQ(lote->Campo(lote->NomeDoCampo(QStringLiteral("infCte/imp/infAdFisco")))->text(), longo);
    }
}

// A party of a modal part (an occurrence's issuer, a vehicle's owner, a railway) with its
// document and no registration gets the empty IE in its own CT-e only; a registration typed is
// kept, and an entry without a document gets none.
TEST_F(CTeDataSetTest, EmptyRegistrationsOfTheModalPartiesGoToTheirOwnCTe)
{
    auto lote = novo(QStringLiteral("2.00"));
    // Puts the parts inside the record: takes off the closing SALVAR, adds them and closes again.
    // linhas comes by value, so the caller's list is not changed.
    const auto comPartes = [](QStringList linhas, const QStringList &partes) {
        linhas.removeLast();   // SALVAR
        return linhas + partes + QStringList{QStringLiteral("SALVAR")};
    };
    // One vehicle with a named owner. An empty cnpj or ie leaves out its whole line, so the field
    // is not touched at all instead of being filled with nothing.
    const auto veiculo = [](const char *placa, const char *cnpj, const char *ie) {
        QStringList l{QStringLiteral("IncluirParte=veic"), QStringLiteral("rodo/veic/placa=") + QLatin1String(placa),
                      QStringLiteral("rodo/veic/prop/xNome=PROPRIETARIO")};
        if (*cnpj)
            l << QStringLiteral("rodo/veic/prop/CNPJ=") + QLatin1String(cnpj);
        if (*ie)
            l << QStringLiteral("rodo/veic/prop/IE=") + QLatin1String(ie);
        return l << QStringLiteral("SalvarParte=veic");
    };
    // This issuer has a CNPJ and no registration, so an empty IE is expected for it.
    const QStringList ocorrencia{QStringLiteral("IncluirParte=occ"), QStringLiteral("rodo/occ/nOcc=7"),
                                 QStringLiteral("rodo/occ/emiOcc/CNPJ=44555666000172"), QStringLiteral("SalvarParte=occ")};
    const QString ie = QStringLiteral("222333444555");
    // CT-e 1 has an owner with both a document and a registration, which must be kept as typed.
    campoACampo(*lote, comPartes(rodoviario(QStringLiteral("123"), QStringLiteral("00000456"), ie, ie),
                                 veiculo("AAA1111", "11222333000181", "110042490114")));
    // CT-e 2 has an owner without a document, an occurrence, and an owner with a CNPJ but no
    // registration. It stands between two others, so an empty IE that went astray would show in
    // the first or the third.
    campoACampo(*lote, comPartes(rodoviario(QStringLiteral("124"), QStringLiteral("00000457"), ie, ie),
                                 veiculo("BBB2222", "", "") + ocorrencia + veiculo("CCC3333", "55666777000153", "")));
    campoACampo(*lote, comPartes(rodoviario(QStringLiteral("125"), QStringLiteral("00000458"), ie, ie), veiculo("DDD4444", "", "")));
    QString xml;
    lote->LoteCTe(xml);
    EXPECT_FALSE(xml.contains(QStringLiteral("VAZIO")));
    cv::xml::Document doc = cv::xml::Document::parse(xml);
    const cv::xml::Namespaces ns{{QStringLiteral("c"), kNs}};
    // Lists the IE values under one kind of party in one CT-e. An empty element is shown as
    // (empty), which tells it from a missing one, as that adds nothing to the list.
    const auto ies = [&](int cte, const QString &onde) {
        QStringList l;
        for (const cv::xml::Node &n : doc.select(QStringLiteral("//c:CTe[%1]//c:rodo/%2/c:IE").arg(cte).arg(onde), ns))
            l << (n.text().isEmpty() ? QStringLiteral("(empty)") : n.text());
        return l;
    };
    EXPECT_EQ(ies(1, QStringLiteral("c:veic/c:prop")), QStringList{QStringLiteral("110042490114")});
    // Two vehicles but one entry: the owner without a document gets no IE, and the next check
    // confirms that both vehicles are still there.
    EXPECT_EQ(ies(2, QStringLiteral("c:veic/c:prop")), QStringList{QStringLiteral("(empty)")});
    EXPECT_EQ(doc.select(QStringLiteral("//c:CTe[2]//c:rodo/c:veic"), ns).size(), 2);
    EXPECT_EQ(ies(2, QStringLiteral("c:occ/c:emiOcc")), QStringList{QStringLiteral("(empty)")});
    EXPECT_TRUE(ies(1, QStringLiteral("c:occ/c:emiOcc")).isEmpty());
    // This owner has a name alone, so the entry stays without an IE although the CT-e before it
    // received two.
    EXPECT_TRUE(ies(3, QStringLiteral("c:veic/c:prop")).isEmpty());
    EXPECT_TRUE(ies(3, QStringLiteral("c:occ/c:emiOcc")).isEmpty());
    // the batch is left on its last CT-e, its road part with it
    EXPECT_EQ(lote->LocalizarDataSet(QStringLiteral("rodo"))->recordCount(), 1);
}
