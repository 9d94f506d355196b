// The MDF-e dataset adapter: a road MDF-e built in the manifest screen's calling order over
// the shipped mapping file, signed and authorised by the fake tax authority; its settings
// and its refusals.
#include "fiscaldocs/cte_mdfe/MDFeDatasetX.h"

#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "fiscaldocs/cte_mdfe/tests/SefazEnvelopes.h"
#include "tests/support/TestEnv.h"
#include "platform/xml/SchemaCache.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace cv::fiscal::mdfe;
using cv::test::FakeSefaz;
namespace sz = cv::test::sefaz;

namespace {

// The order matters: montarManifesto gives the first two keys to one town and the third to the
// other, and a check below expects the third right after the second town's name.
const QStringList kChavesCTe = {QStringLiteral("35140311222333000181570010000001231000004563"),
                                QStringLiteral("35140311222333000181570010000001241000004568"),
                                QStringLiteral("35140311222333000181570010000001251000004573")};

// Mod 11 with weights 2..9 from the right, as the layout defines the key's check digit.
QString digitoDaChave(const QString &base)
{
    // Works from the last digit to the first, with the weight going back to 2 after 9. For the
    // manifest built below, the 43 digits add up to 355, the remainder by 11 is 3 and the digit is
    // 11 - 3 = 8.
    int soma = 0, peso = 2;
    for (qsizetype i = base.size() - 1; i >= 0; --i) {
        soma += base.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
    return QString::number(resto < 2 ? 0 : 11 - resto);
}

// Turns a refusal into one string, class name and message, so a test compares both at once, and
// gives nullopt when the call goes through. An exception outside the EfdMDFeBaseException family
// is not caught and fails the test by itself.
std::optional<QString> falhaDoAdaptador(const std::function<void()> &call)
{
    try {
        call();
    } catch (const EfdMDFeBaseException &e) {
        return QString::fromLatin1(e.className()) + QStringLiteral(": ") + e.message();
    }
    return std::nullopt;
}

// Each test gets its own home folder and its own fake authority, so files written by one test,
// such as a changed mapping, are not seen by the next.
class MDFeDatasetXTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QDir h(home());
        // The folder must exist before the copy, because QFile::copy does not create it. The test
        // authority's certificate goes in as a trusted one for the connections to the fake server.
        ASSERT_TRUE(h.mkpath(QStringLiteral("Certificados")));
        ASSERT_TRUE(QFile::copy(cv::test::testPki().caPem, h.filePath(QStringLiteral("Certificados/ac-confiaveis.pem"))));
        // The file name and the state must agree with what configurar sets on the component: it is
        // by them that the calls find the fake authority.
        sefaz.writeMdfeServerList(h.filePath(QStringLiteral("servidoresHom.ini")), {QStringLiteral("SP")});
    }
    void TearDown() override { DefinirPastaDoLogDeExcecaoMDFe({}); }

    QString home() const { return QDir(m_home.path()).absolutePath(); }
    static QString esquema(const char *nome)
    {
        return QDir(cv::test::schemasDir()).filePath(QStringLiteral("MDFe_1.00/") + QString::fromLatin1(nome));
    }

    // The calls of the manifest screen, in its order, with the shipped mapping's names.
    static void montarManifesto(TfdMDFeDatasetX &ds, const QString &cDV = QStringLiteral("1"))
    {
        // The path is relative and in Windows form. It leads to the copy under the home folder,
        // which is the one a later test edits.
        ds.SetMappingFileName(QStringLiteral("Esquemas\\1.00\\Mapping.txt"));
        ds.SetConfigSection(QStringLiteral("XMLENVIO"));
        // The mapping has to be loaded before the batch is started, since the groups and field
        // names used from here on come from it. The document comes after the batch, and no group
        // can be opened before the document.
        ds.CarregarConfiguracao();
        ds.PrepararLote();
        ds.SetVersao(QStringLiteral("1.00"));
        ds.SetIdLote(QStringLiteral("123"));
        ds.IncluirDocumento();
        const auto campo = [&](const char *nome, const QString &valor) { ds.DefinirCampo(QString::fromLatin1(nome), valor); };
        campo("versao_2", "1.00");
        campo("cUF_5", "35");
        campo("tpAmb_6", "2");
        campo("tpEmit_7", "1");
        campo("mod_8", "58");
        campo("serie_9", "1");
        campo("nMDF_10", "123");
        campo("cMDF_11", "00000123");
        // The default is a wrong digit on purpose. When the caller sets no Id, the adapter works
        // out the key and must put the right digit here.
        campo("cDV_12", cDV);
        campo("modal_13", "1");
        // The year and month of this date become the 1403 in the key, so changing it changes the
        // key the first test expects.
        campo("dhEmi_14", "2014-03-26T00:00:00");
        campo("tpEmis_15", "1");
        campo("procEmi_16", "0");
        campo("verProc_17", "1.0");
        campo("UFIni_18", "SP");
        campo("UFFim_19", "MG");
        // Each town is an occurrence of its own, opened, filled and saved. The fields after the
        // loop belong to the document again, because a field is looked up in the group that is
        // open at that moment.
        for (const auto &[codigo, nome] : {std::pair{"3550308", "SAO PAULO"}, std::pair{"3509502", "CAMPINAS"}}) {
            ds.IncluirGrupo(QStringLiteral("infMunCarrega"));
            campo("cMunCarrega_21", QString::fromLatin1(codigo));
            campo("xMunCarrega_22", QString::fromLatin1(nome));
            ds.SalvarGrupo(QStringLiteral("infMunCarrega"));
        }
        campo("CNPJ_27", "11222333000181");
        campo("IE_28", "111222333444");
        campo("xNome_29", "TRANSPORTES TESTE");
        campo("xFant_30", "TRANSPORTES TESTE LTDA");
        campo("xLgr_32", "RUA DAS CARGAS");
        campo("nro_33", "100");
        // An empty value is accepted here and the element is left out of the XML, as the first
        // test checks.
        campo("xCpl_34", "");
        campo("xBairro_35", "CENTRO");
        campo("cMun_36", "3550308");
        campo("xMun_37", "SAO PAULO");
        campo("CEP_38", "01001000");
        campo("UF_39", "SP");
        campo("fone_40", "1133334444");
        campo("email_41", "fiscal@teste.com.br");
        // This field is what brings the infModal group into being. Without it the road part below
        // has nowhere to go and the batch is refused when its XML is asked for.
        campo("versaoModal_43", "1.00");

        // Stays open while the drivers, the trailer and the toll group are added, so that they are
        // placed inside it. It must be saved after them.
        ds.IncluirGrupo(QStringLiteral("rodo"));
        campo("RNTRC_rodo_2", "00000000");
        campo("CIOT_rodo_3", "000000000000");
        campo("cInt_rodo_5", "001");
        campo("placa_rodo_6", "ABC1234");
        campo("tara_rodo_8", "5000");
        campo("capKG_rodo_9", "12000");
        campo("capM3_rodo_10", "400");
        campo("CNPJ_rodo_13", "11222333000181");
        campo("RNTRC_rodo_14", "00000000");
        campo("xNome_rodo_15", "PROPRIETARIO TESTE");
        campo("IE_rodo_16", "111222333444");
        campo("UF_rodo_17", "SP");
        campo("tpProp_rodo_18", "0");
        campo("tpRod_rodo_22", "01");
        campo("tpCar_rodo_23", "00");
        campo("UF_rodo_24", "SP");
        ds.IncluirGrupo(QStringLiteral("condutor"));
        campo("xNome_rodo_20", "MOTORISTA TESTE");
        campo("CPF_rodo_21", "12345678909");
        ds.SalvarGrupo(QStringLiteral("condutor"));
        // No second plate: the trailer's fields empty, nothing else.
        ds.IncluirGrupo(QStringLiteral("veicReboque"));
        for (const char *n : {"cInt_rodo_26", "placa_rodo_27", "tara_rodo_29", "capKG_rodo_30", "capM3_rodo_31"})
            campo(n, QString());
        ds.SalvarGrupo(QStringLiteral("veicReboque"));
        ds.IncluirGrupo(QStringLiteral("disp"));
        campo("CNPJForn_rodo_44", "00000000000000");
        campo("CNPJPg_rodo_45", "00000000000000");
        campo("nCompra_rodo_46", "000");
        ds.SalvarGrupo(QStringLiteral("disp"));
        ds.SalvarGrupo(QStringLiteral("rodo"));

        // Splits the keys by town: mid(0, 2) gives the first two and mid(2) the remaining one.
        const QList<std::pair<const char *, QStringList>> descargas = {
            {"3106200", kChavesCTe.mid(0, 2)}, {"3136702", kChavesCTe.mid(2)}};
        for (const auto &[municipio, chaves] : descargas) {
            ds.IncluirGrupo(QStringLiteral("infMunDescarga"));
            campo("cMunDescarga_46", QString::fromLatin1(municipio));
            campo("xMunDescarga_47", QStringLiteral("DESTINO ") + QString::fromLatin1(municipio));
            for (const QString &chave : chaves) {
                // Opened while its town is open, which is what ties the key to that town. The key
                // field can't be set outside this group.
                ds.IncluirGrupo(QStringLiteral("infCTe"));
                campo("chCTe_49", chave);
                campo("SegCodBarra_50", "");
                ds.SalvarGrupo(QStringLiteral("infCTe"));
            }
            ds.SalvarGrupo(QStringLiteral("infMunDescarga"));
        }
        // The count is given by the caller and must be kept in step with the keys by hand: three
        // here, and set again in the test that goes up to 2,000.
        campo("qCTe_113", "3");
        campo("vCarga_117", "15000.00");
        campo("cUnid_118", "01");
        campo("qCarga_119", "3500.0000");
        ds.IncluirGrupo(QStringLiteral("lacres"));
        campo("nLacre_121", "LACRE 998877");
        ds.SalvarGrupo(QStringLiteral("lacres"));
        campo("infAdFisco_126", "");
        campo("infCpl_127", "CARGA FRAGIL");
        // The document can still be changed after this call: later tests set the Id, clear a field
        // or add another town before asking for the XML.
        ds.SalvarDocumento();
    }

    void configurar(TfdMDFe &m)
    {
        m.CNPJ = QStringLiteral("11222333000181");
        m.UF = QStringLiteral("SP");
        m.SetArquivoServidoresHom(QStringLiteral("servidoresHom.ini"));
        m.SetArquivoServidoresProd(QStringLiteral("servidoresProd.ini"));
        m.SetDiretorioXmlDestinatario(QStringLiteral("XML\\"));
        m.NomeCertificado = cv::test::testPki().validP12;
        m.PinCode = cv::test::testPki().password;
        // Has the component check the batch against the schema before it sends it, so a structural
        // error shows up as a local refusal and not as an answer of the fake authority.
        m.ValidarEsquemaAntesEnvio = true;
    }

    cv::test::TemporaryHome m_home;
    FakeSefaz sefaz;
};

TEST_F(MDFeDatasetXTest, ARoadManifestIsBuiltSignedAndAuthorised)
{
    TfdMDFeDatasetX ds;
    montarManifesto(ds);
    QString lote;
    ds.ObterLoteXml(lote);

    // The key put together by hand from the fields set above: state, year and month, CNPJ, model,
    // series filled to 3 digits, number filled to 9, emission type and code. That is 2 + 4 + 14 +
    // 2 + 3 + 9 + 1 + 8 = 43 digits, and the check digit makes 44.
    const QString base = QStringLiteral("35") + QStringLiteral("1403") + QStringLiteral("11222333000181") + QStringLiteral("58")
                         + QStringLiteral("001") + QStringLiteral("000000123") + QStringLiteral("1") + QStringLiteral("00000123");
    const QString chave = base + digitoDaChave(base);
    ASSERT_EQ(chave.size(), 44);
    EXPECT_NE(chave.right(1), QStringLiteral("1"));   // so the caller's "1" must have been replaced

    TfdMDFe mdfe;
    configurar(mdfe);
    QString assinado;
    mdfe.AssinarMDFe(lote, assinado);
    // Compares the key in the signed document with the one worked out here, by separate code, so
    // an error in the adapter's calculation can't hide behind itself.
    EXPECT_EQ(mdfe.IdDoDocumento(assinado, false), QStringLiteral("MDFe") + chave);
    EXPECT_EQ(sz::tag(assinado, QStringLiteral("cDV")), chave.right(1));
    EXPECT_EQ(sz::tag(assinado, QStringLiteral("idLote")), QStringLiteral("123"));

    cv::fiscal::Utilitarios u;
    QStringList motivos;
    EXPECT_NO_THROW(u.ValidateSchema(assinado, sz::kMdfe, esquema("enviMDFe_v1.00.xsd"), &motivos)) << motivos.join('\n').toStdString();
    // The road part has a schema of its own, so it is taken out of the batch and checked by
    // itself.
    QString rodo = PrimeiroElementoComoTexto(assinado, QStringLiteral("rodo"));
    ASSERT_FALSE(rodo.isEmpty());
    // Inside the batch the namespace is inherited from the outer elements, and the piece cut out
    // may lack it. Position 5 is right after the tag's opening bracket and its four letters, so
    // the declaration becomes the tag's first attribute.
    if (!rodo.startsWith(QStringLiteral("<rodo xmlns=")))
        rodo.insert(5, QStringLiteral(" xmlns=\"%1\"").arg(sz::kMdfe));
    // Clears the reasons of the first check, so that a failure here lists just its own.
    motivos.clear();
    EXPECT_NO_THROW(u.ValidateSchema(rodo, sz::kMdfe, esquema("mdfeModalRodoviario_v1.00.xsd"), &motivos))
        << motivos.join('\n').toStdString() << rodo.toStdString();

    // What was set, where the layout puts it; empty groups and fields left out.
    EXPECT_EQ(assinado.count(QStringLiteral("<infMunCarrega>")), 2);
    EXPECT_EQ(assinado.count(QStringLiteral("<infMunDescarga>")), 2);
    EXPECT_EQ(assinado.count(QStringLiteral("<infCTe>")), 3);
    for (const QString &c : kChavesCTe)
        EXPECT_TRUE(assinado.contains(QStringLiteral("<chCTe>%1</chCTe>").arg(c)));
    // Matching town and key in one piece of text proves that the third key sits under the second
    // town. Counting the elements alone would not show a key placed under the wrong one.
    EXPECT_TRUE(assinado.contains(QStringLiteral("<cMunDescarga>3136702</cMunDescarga><xMunDescarga>DESTINO 3136702</xMunDescarga><infCTe><chCTe>")
                                  + kChavesCTe.at(2)));
    EXPECT_TRUE(assinado.contains(QStringLiteral("<condutor><xNome>MOTORISTA TESTE</xNome><CPF>12345678909</CPF></condutor>")));
    EXPECT_TRUE(assinado.contains(QStringLiteral("<lacres><nLacre>LACRE 998877</nLacre></lacres>")));
    // The trailer was opened and saved with empty values alone, so the whole group must be gone,
    // not written as an empty element.
    EXPECT_FALSE(assinado.contains(QStringLiteral("veicReboque")));
    EXPECT_FALSE(assinado.contains(QStringLiteral("<xCpl")));
    EXPECT_FALSE(assinado.contains(QStringLiteral("<SegCodBarra")));
    EXPECT_FALSE(assinado.contains(QStringLiteral("<infAdFisco")));

    const QString arquivo = home() + QStringLiteral("/enviMDFe-assinado.xml");
    {
        // The inner block closes the file, and so flushes it, before the outside check below reads
        // it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(assinado.toUtf8());
    }
    QString saida;
    // Verifies the signature with a tool separate from the signer. It is told which element
    // carries the Id, because the signature refers to the signed part by that attribute.
    EXPECT_TRUE(cv::test::xmlsecVerifies(arquivo, sz::kMdfe + QStringLiteral(":infMDFe"), cv::test::testPki().caPem, &saida))
        << saida.toStdString();

    // The batch as signed, for a look outside the tests.
    if (const QString pasta = qEnvironmentVariable("CV_XML_OUT"); !pasta.isEmpty()) {
        QDir().mkpath(pasta);
        QFile::copy(arquivo, QDir(pasta).filePath(chave + QStringLiteral("-enviMDFe.xml")));
    }

    // With no pending answers the single receipt query below already gets the final result, so the
    // test needs no waiting loop.
    sefaz.setPendingQueries(0);
    QString retorno, recibo;
    mdfe.EnviarMDFe(QStringLiteral("123"), assinado, retorno);
    ASSERT_EQ(sz::tag(retorno, QStringLiteral("cStat")), QStringLiteral("103")) << retorno.toStdString();
    // Needs the receipt number from the reply to the sending, which is why the status of that
    // reply is asserted first.
    mdfe.ConsultarReciboMDFe(sz::tag(retorno, QStringLiteral("nRec")), recibo);
    EXPECT_TRUE(recibo.contains(QStringLiteral("<cStat>100</cStat>"))) << recibo.toStdString();
    EXPECT_TRUE(QFileInfo::exists(home() + QStringLiteral("/XML/") + chave + QStringLiteral("-mdfe.xml")));

    // The manifest is then closed at the authority through the same component.
    QString encerramento;
    // Closing uses the protocol number from the receipt, so this step depends on the authorisation
    // above having worked.
    mdfe.EncerrarMDFe(chave, sz::tag(recibo, QStringLiteral("nProt")), QStringLiteral("2014-03-27T10:00:00"), QStringLiteral("1"),
                      QStringLiteral("2014-03-27"), QStringLiteral("31"), QStringLiteral("3106200"), QString(), encerramento);
    EXPECT_EQ(sz::tag(encerramento, QStringLiteral("cStat")), QStringLiteral("135")) << encerramento.toStdString();
    EXPECT_TRUE(QFileInfo::exists(home() + QStringLiteral("/XML/") + chave + QStringLiteral("-enc.xml")));
    if (const QString pasta = qEnvironmentVariable("CV_XML_OUT"); !pasta.isEmpty())
        for (const char *sufixo : {"-mdfe.xml", "-enc.xml"})
            QFile::copy(home() + QStringLiteral("/XML/") + chave + QString::fromLatin1(sufixo),
                        QDir(pasta).filePath(chave + QString::fromLatin1(sufixo)));
}

TEST_F(MDFeDatasetXTest, AnIdTheCallerSetIsKept)
{
    TfdMDFeDatasetX ds;
    // The digit 7 differs from the 8 that the calculation gives for these same fields. If the
    // adapter worked out the key again in spite of the Id, both checks below would fail.
    montarManifesto(ds, QStringLiteral("7"));
    const QString id = QStringLiteral("MDFe35140311222333000181580010000001231000001237");
    ds.DefinirCampo(QStringLiteral("Id_3"), id);
    QString lote;
    ds.ObterLoteXml(lote);
    EXPECT_TRUE(lote.contains(QStringLiteral("Id=\"%1\"").arg(id))) << lote.toStdString();
    EXPECT_EQ(sz::tag(lote, QStringLiteral("cDV")), QStringLiteral("7"));
}

TEST_F(MDFeDatasetXTest, Settings)
{
    {
        TfdMDFeDatasetX ds;
        EXPECT_EQ(ds.ConfigSection(), QStringLiteral("XMLENVIO"));
        EXPECT_EQ(ds.Versao(), QStringLiteral("1.00"));
        EXPECT_TRUE(ds.IdLote().isEmpty());
        ds.SetConfigSection(QStringLiteral("OUTRA"));
        EXPECT_EQ(ds.ConfigSection(), QStringLiteral("OUTRA"));
        // An empty section name brings the default back and does not leave the adapter without a
        // section.
        ds.SetConfigSection(QString());
        EXPECT_EQ(ds.ConfigSection(), QStringLiteral("XMLENVIO"));
        // An adapter that ran nothing built nothing.
        ds.SetMappingFileName(QStringLiteral("Esquemas\\1.00\\Mapping.txt"));
        ds.SetDiretorioLogErro(QStringLiteral("Erros"));
        // Setting names and paths alone does not create the engine. The inner block then destroys
        // the adapter, so the folder check after it also covers what the destructor might write.
        EXPECT_EQ(ds.Lote(), nullptr);
    }
    EXPECT_FALSE(QFileInfo::exists(home() + QStringLiteral("/Erros")));

    // The batch number set after the batch started reaches it at the document.
    TfdMDFeDatasetX ds;
    ds.SetMappingFileName(QStringLiteral("Esquemas\\1.00\\Mapping.txt"));
    ds.CarregarConfiguracao();
    ds.PrepararLote();
    ds.SetIdLote(QStringLiteral("4567"));
    ds.IncluirDocumento();
    ASSERT_NE(ds.Lote(), nullptr);
    cv::fiscal::XsdClientDataSet *raiz = ds.Lote()->RootDataSet();
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(raiz->fieldByName(QStringLiteral("idLote"))->asString(), QStringLiteral("4567"));
    // The version is not set in this part, so the value shows that the adapter's default reaches
    // the batch too.
    EXPECT_EQ(raiz->fieldByName(QStringLiteral("versao"))->asString(), QStringLiteral("1.00"));

    // A new batch starts empty.
    montarManifesto(ds);
    // Starting a batch must empty the nested groups as well as the root. A leftover infCTe record
    // would end up in the next manifest.
    ds.PrepararLote();
    EXPECT_EQ(ds.Lote()->RootDataSet()->recordCount(), 0);
    EXPECT_EQ(ds.Lote()->DataSetByName(QStringLiteral("infCTe"))->recordCount(), 0);
}

TEST_F(MDFeDatasetXTest, Refusals)
{
    TfdMDFeDatasetX ds;
    ds.SetMappingFileName(QStringLiteral("Esquemas\\1.00\\Mapping.txt"));
    ds.CarregarConfiguracao();
    ds.PrepararLote();
    struct Case { const char *name; std::function<void()> call; QString expected; };
    // Kept in a list of its own because it has to run while the batch has no document. The cases
    // in the second list need one.
    const Case antes[] = {
        {"group before the document", [&] { ds.IncluirGrupo(QStringLiteral("infCTe")); },
         QStringLiteral("EfdMDFeDataSetException: Nenhum documento incluído no lote.")},
    };
    for (const Case &c : antes)
        EXPECT_EQ(falhaDoAdaptador(c.call), c.expected) << c.name;
    ds.IncluirDocumento();
    // These run in order on the same document, so each refusal must leave it usable for the next
    // case. cUF_B02 is in no group, while chCTe_49 is a good name whose group is not open, and
    // both get the same message.
    const Case depois[] = {
        {"unknown group", [&] { ds.IncluirGrupo(QStringLiteral("semGrupo")); },
         QStringLiteral("EfdMDFeDataSetException: Grupo semGrupo não encontrado no mapeamento.")},
        {"unknown field", [&] { ds.DefinirCampo(QStringLiteral("cUF_B02"), QStringLiteral("35")); },
         QStringLiteral("EfdMDFeDataSetException: Campo cUF_B02 não encontrado no grupo atual.")},
        {"group field without its group", [&] { ds.DefinirCampo(QStringLiteral("chCTe_49"), kChavesCTe.at(0)); },
         QStringLiteral("EfdMDFeDataSetException: Campo chCTe_49 não encontrado no grupo atual.")},
        {"closing a group never opened", [&] { ds.SalvarGrupo(QStringLiteral("lacres")); },
         QStringLiteral("EfdMDFeDataSetException: Grupo lacres não está aberto.")},
        {"a second document", [&] { ds.IncluirDocumento(); },
         QStringLiteral("EfdMDFeTamanhoMaximoException: O Lote não pode possuir mais de 1 nota.")},
        {"a key from missing fields", [&] {
             // Sets one of the fields the key is made of and leaves the others out. The expected
             // text is empty because the end of the message depends on the cause, so the loop
             // compares just its beginning.
             ds.DefinirCampo(QStringLiteral("cUF_5"), QStringLiteral("35"));
             QString xml;
             ds.ObterLoteXml(xml);
         }, {}},
    };
    for (const Case &c : depois) {
        const auto r = falhaDoAdaptador(c.call);
        ASSERT_TRUE(r) << c.name;
        if (!c.expected.isEmpty())
            EXPECT_EQ(*r, c.expected) << c.name;
        else
            EXPECT_TRUE(r->startsWith(QStringLiteral("EfdMDFeDataSetException: Não foi possível gerar a chave do MDF-e: ")))
                << r->toStdString();
    }

    // A road part with no infModal to hold it.
    TfdMDFeDatasetX semModal;
    montarManifesto(semModal);
    // Clearing the field after the document was built takes infModal away while the road data
    // stays. The adapter must refuse this and not drop the road part in silence.
    semModal.DefinirCampo(QStringLiteral("versaoModal_43"), QString());
    QString xml;
    EXPECT_EQ(falhaDoAdaptador([&] { semModal.ObterLoteXml(xml); }),
              QStringLiteral("EfdMDFeDataSetException: Grupo infModal não informado: defina o campo versaoModal."));
}

// The layout counts at most 2,000 CT-e in a document, whatever towns they unload in: the key
// past them is refused when its group opens, an occurrence dropped empty does not count, and
// the document at the limit is valid.
TEST_F(MDFeDatasetXTest, TheCTeKeysStopAtTheLayoutsCount)
{
    TfdMDFeDatasetX ds;
    montarManifesto(ds);   // three keys in two towns
    // The fixed part has 25 digits and the number is filled to 18, which makes 43, and the check
    // digit completes 44. Each i gives a different key.
    const auto chave = [](int i) {
        const QString base = QStringLiteral("3514031122233300018157001%1").arg(i, 18, 10, QLatin1Char('0'));
        return base + digitoDaChave(base);
    };
    const auto abrirCTe = [&] { ds.IncluirGrupo(QStringLiteral("infCTe")); };
    ds.IncluirGrupo(QStringLiteral("infMunDescarga"));
    ds.DefinirCampo(QStringLiteral("cMunDescarga_46"), QStringLiteral("3170206"));
    ds.DefinirCampo(QStringLiteral("xMunDescarga_47"), QStringLiteral("UBERLANDIA"));
    // The loop adds 1,997 keys, 3 to 1999, to the three already there, which gives exactly 2,000.
    for (int i = 3; i < 2000; ++i) {
        // At this point 1,999 keys are in. If the empty occurrence counted, it would take the last
        // place and the real key right after it would be refused.
        if (i == 1999) {   // opened and closed with nothing in it: dropped, so not counted
            abrirCTe();
            ds.SalvarGrupo(QStringLiteral("infCTe"));
        }
        abrirCTe();
        ds.DefinirCampo(QStringLiteral("chCTe_49"), chave(i));
        ds.SalvarGrupo(QStringLiteral("infCTe"));
    }
    ds.SalvarGrupo(QStringLiteral("infMunDescarga"));
    ds.DefinirCampo(QStringLiteral("qCTe_113"), QStringLiteral("2000"));
    QString xml;
    ASSERT_EQ(falhaDoAdaptador([&] { ds.ObterLoteXml(xml); }), std::nullopt);
    EXPECT_EQ(xml.count(QStringLiteral("<chCTe>")), 2000);
    // valid but for the signature the signer adds
    for (const auto &e : cv::xml::SchemaCache::instance().validate(cv::xml::Document::parse(xml), esquema("enviMDFe_v1.00.xsd")))
        EXPECT_TRUE(e.message.contains(QLatin1String("Signature"))) << e.message.toStdString();

    // Opening another town is still allowed at the limit. It is the CT-e group that is refused, as
    // soon as it is opened and before any key is set.
    ds.IncluirGrupo(QStringLiteral("infMunDescarga"));
    EXPECT_EQ(falhaDoAdaptador(abrirCTe), QStringLiteral("EfdMDFeTamanhoMaximoException: O MDF-e não pode possuir mais de 2000 CT-e."));

    // a new batch counts from nothing again
    montarManifesto(ds);
    ds.IncluirGrupo(QStringLiteral("infMunDescarga"));
    EXPECT_EQ(falhaDoAdaptador(abrirCTe), std::nullopt);
}

// Loading the same mapping again keeps the groups built from the schemas (a new batch each time);
// a mapping file changed since is read again.
TEST_F(MDFeDatasetXTest, LoadingTheSameMappingAgainKeepsWhatWasBuilt)
{
    TfdMDFeDatasetX ds;
    montarManifesto(ds);
    // Kept just to compare addresses: the same engine after loading again means the groups were
    // not built a second time.
    const auto *motor = ds.Lote();
    ASSERT_NE(motor, nullptr);
    QString primeiro, segundo;
    ds.ObterLoteXml(primeiro);
    montarManifesto(ds);
    EXPECT_EQ(ds.Lote(), motor);
    ds.ObterLoteXml(segundo);
    // Equal text shows that the reused engine carried nothing over from the first batch and lost
    // nothing either.
    EXPECT_EQ(segundo, primeiro);

    // The installation's copy changed: a name the new file gives is known after loading again.
    const QString arquivo = home() + QStringLiteral("/Esquemas/1.00/Mapping.txt");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray texto = f.readAll();
    // Adds a new name for an existing path. The line break in front of infCpl_80 ties the match to
    // the start of a line, so a longer name ending the same way is not touched.
    texto.replace("\r\ninfCpl_80=", "\r\nobservacaoLivre=enviMDFe/MDFe/infMDFe/infAdic/infCpl\r\ninfCpl_80=");
    // Reading left the position at the end, so the writing must start again from 0. The new text
    // is longer than the old, so it covers the old content completely.
    f.seek(0);
    f.write(texto);
    f.close();
    f.open(QIODevice::Append);
    // Moves the file's time a minute ahead, so that the change shows even if the writing falls
    // within the same clock step as the earlier load. The file is opened to append because setting
    // the time needs an open file and the content must stay.
    f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    f.close();
    ds.CarregarConfiguracao();
    ds.PrepararLote();
    ds.IncluirDocumento();
    // An unknown name is refused with an exception, so the call going through proves that the
    // changed file was read.
    EXPECT_NO_THROW(ds.DefinirCampo(QStringLiteral("observacaoLivre"), QStringLiteral("X")));
}

}  // namespace
