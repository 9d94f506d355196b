// The fake tax authority must stay honest: every answer it gives validates against the
// official answer schema of its layout version and carries the status a real one would.
#include "platform/net/Soap.h"
#include "platform/xml/SchemaCache.h"
#include "tests/support/TestEnv.h"

#include "SefazEnvelopes.h"
#include "fiscaldocs/nfe/tests/NFeDeTeste.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/os/IniFile.h"

#include <gtest/gtest.h>

#include <functional>

using cv::test::FakeSefaz;
using Service = FakeSefaz::Service;
namespace sz = cv::test::sefaz;

namespace {

QString schema(const char *relative) { return QDir(cv::test::schemasDir()).filePath(QString::fromUtf8(relative)); }

QString cteSigned() { return sz::signedDocument(sz::fixture("cte_v2.00.xml"), QStringLiteral("infCte")); }
QString mdfeSigned() { return sz::signedDocument(sz::fixture("mdfe_v1.00.xml"), QStringLiteral("infMDFe")); }

QString tampered(QString signedXml)
{
    return signedXml.replace(QStringLiteral("INDUSTRIA REMETENTE SA"), QStringLiteral("INDUSTRIA REMETENTE SB"));
}

// A signed correction letter of the test CT-e: the conditions of use as published, or a text
// of its own that the detail's schema refuses.
QString correctionLetter(bool published)
{
    const QString conditions = published
        ? QString::fromUtf8("A Carta de Correcao e disciplinada pelo Art. 58-B do CONVENIO/SINIEF 06/89: Fica permitida a utilizacao de "
                            "carta de correcao, para regularizacao de erro ocorrido na emissao de documentos fiscais relativos a prestacao de "
                            "servico de transporte, desde que o erro nao esteja relacionado com: I - as variaveis que determinam o valor do "
                            "imposto tais como: base de calculo, aliquota, diferenca de preco, quantidade, valor da prestacao;II - a correcao "
                            "de dados cadastrais que implique mudança do emitente, tomador, remetente ou do destinatario;III - a data de "
                            "emissao ou de saida.")
        : QStringLiteral("Condicoes de uso da Carta de Correcao");
    QString xml = sz::fixture("evCancCTe_v2.00.xml");
    xml.replace(QStringLiteral("ID110111"), QStringLiteral("ID110110"));
    xml.replace(QStringLiteral("<tpEvento>110111</tpEvento>"), QStringLiteral("<tpEvento>110110</tpEvento>"));
    xml.replace(QRegularExpression(QStringLiteral("<evCancCTe>.*</evCancCTe>"), QRegularExpression::DotMatchesEverythingOption),
                QStringLiteral("<evCCeCTe><descEvento>Carta de Correcao</descEvento><infCorrecao><grupoAlterado>ide</grupoAlterado>"
                               "<campoAlterado>natOp</campoAlterado><valorAlterado>PRESTACAO</valorAlterado></infCorrecao><xCondUso>")
                    + conditions + QStringLiteral("</xCondUso></evCCeCTe>"));
    return sz::signedDocument(xml, QStringLiteral("infEvento"));
}

struct Step
{
    const char *what;
    Service service;
    std::function<QString()> document;
    QString version;
    QString status;          // the answer's first cStat
    QString protocolStatus;  // the second cStat (of the protocol or the event), when one is expected
    const char *schema;      // empty where the package ships no answer schema
    std::function<void()> before = {};
};

// Posts each step's document and checks its answer; a 103 keeps its receipt in `nRec`.
template <std::size_t N>
void percorrer(FakeSefaz &sefaz, const Step (&steps)[N], QString &nRec)
{
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        sefaz.setServiceStatus(107);
        if (step.before)
            step.before();
        int http = 0;
        const QByteArray answer = sefaz.respond(FakeSefaz::pathOf(step.service), FakeSefaz::actionOf(step.service),
                                                sz::envelope(step.service, step.document(), step.version).toUtf8(), &http);
        ASSERT_EQ(http, 200) << answer.toStdString();
        const QString body = cv::net::soapResult(answer, FakeSefaz::resultElementOf(step.service), FakeSefaz::namespaceOf(step.service));
        if (*step.schema) {
            const auto errors = cv::xml::SchemaCache::instance().validate(body.toUtf8(), schema(step.schema));
            for (const auto &e : errors)
                ADD_FAILURE() << "line " << e.line << ": " << e.message.toStdString() << "\n" << body.toStdString();
        }
        EXPECT_EQ(sz::tag(body, QStringLiteral("cStat")), step.status) << body.toStdString();
        const QString second = body.section(QStringLiteral("<cStat>"), 2, 2).section(QStringLiteral("</cStat>"), 0, 0);
        EXPECT_EQ(second, step.protocolStatus) << body.toStdString();
        if (step.status == QLatin1String("103")) {
            nRec = sz::tag(body, QStringLiteral("nRec"));
            EXPECT_EQ(nRec.size(), 15);
        }
    }
}

}  // namespace

TEST(FakeSefaz, EveryAnswerValidatesAgainstItsOfficialSchema)
{
    FakeSefaz sefaz;
    QString nRec;
    const QString cte = cteSigned(), mdfe = mdfeSigned();
    const QString otherCteKey = QStringLiteral("35120511222333000181570010000009991000004563");

    const Step steps[] = {
        {"status in operation", Service::CteStatusServico, [] { return sz::cteStatusRequest(); }, "2.00", "107", "", "CTe_2.00/retConsStatServCTe_v2.00.xsd"},
        {"status paralysed for a short time", Service::CteStatusServico, [] { return sz::cteStatusRequest(); }, "2.00", "108", "",
         "CTe_2.00/retConsStatServCTe_v2.00.xsd", [&] { sefaz.setServiceStatus(108); }},
        {"status of layout 1.04", Service::CteStatusServico, [] { return sz::cteStatusRequest(QStringLiteral("1.04")); }, "1.04", "107", "",
         "CTe_1.04/retConsStatServCte_v1.04.xsd"},
        {"status of layout 1.03", Service::CteStatusServico, [] { return sz::cteStatusRequest(QStringLiteral("1.03")); }, "1.03", "107", "",
         "CTe_1.03/retConsStatServCte_v1.03.xsd"},
        {"unknown receipt of layout 1.04", Service::CteRetRecepcao,
         [] { return sz::receiptQuery(false, QStringLiteral("351000000099999"), QStringLiteral("1.04")); }, "1.04", "106", "",
         "CTe_1.04/retConsReciCte_v1.04.xsd"},
        {"status paralysed", Service::CteStatusServico, [] { return sz::cteStatusRequest(); }, "2.00", "109", "",
         "CTe_2.00/retConsStatServCTe_v2.00.xsd", [&] { sefaz.setServiceStatus(109); }},
        {"batch without signature", Service::CteRecepcao,
         [] { return sz::cteBatch(cv::fiscal::Utilitarios().PrepareForSigning(sz::fixture("cte_v2.00.xml"))); }, "2.00", "225", "",
         "CTe_2.00/retEnviCTe_v2.00.xsd"},
        {"batch with a broken signature", Service::CteRecepcao, [&] { return sz::cteBatch(tampered(cte)); }, "2.00", "297", "",
         "CTe_2.00/retEnviCTe_v2.00.xsd"},
        {"batch received", Service::CteRecepcao, [&] { return sz::cteBatch(cte); }, "2.00", "103", "", "CTe_2.00/retEnviCTe_v2.00.xsd"},
        {"receipt in process", Service::CteRetRecepcao, [&] { return sz::receiptQuery(false, nRec); }, "2.00", "105", "",
         "CTe_2.00/retConsReciCTe_v2.00.xsd"},
        {"receipt processed, authorised", Service::CteRetRecepcao, [&] { return sz::receiptQuery(false, nRec); }, "2.00", "104", "100",
         "CTe_2.00/retConsReciCTe_v2.00.xsd"},
        {"unknown receipt", Service::CteRetRecepcao, [] { return sz::receiptQuery(false, QStringLiteral("351000000099999")); }, "2.00",
         "106", "", "CTe_2.00/retConsReciCTe_v2.00.xsd"},
        {"same CT-e sent again", Service::CteRecepcao, [&] { return sz::cteBatch(cte, QStringLiteral("2")); }, "2.00", "103", "",
         "CTe_2.00/retEnviCTe_v2.00.xsd"},
        {"its receipt in process", Service::CteRetRecepcao, [&] { return sz::receiptQuery(false, nRec); }, "2.00", "105", "",
         "CTe_2.00/retConsReciCTe_v2.00.xsd"},
        {"its receipt: duplicate", Service::CteRetRecepcao, [&] { return sz::receiptQuery(false, nRec); }, "2.00", "104", "204",
         "CTe_2.00/retConsReciCTe_v2.00.xsd"},
        {"voiding", Service::CteInutilizacao, [] { return sz::signedDocument(sz::fixture("inutCTe_v2.00.xml"), QStringLiteral("infInut")); },
         "2.00", "102", "", "CTe_2.00/retInutCTe_v2.00.xsd"},
        {"voiding without signature", Service::CteInutilizacao,
         [] { return cv::fiscal::Utilitarios().PrepareForSigning(sz::fixture("inutCTe_v2.00.xml")); }, "2.00", "225", "",
         "CTe_2.00/retInutCTe_v2.00.xsd"},
        {"cancellation of an unknown key", Service::CteRecepcaoEvento, [&] { return sz::cteEvent(QStringLiteral("110111"), otherCteKey); },
         "2.00", "217", "", "CTe_2.00/retEventoCTe_v2.00.xsd"},
        {"cancellation", Service::CteRecepcaoEvento, [] { return sz::cteEvent(QStringLiteral("110111")); }, "2.00", "135", "",
         "CTe_2.00/retEventoCTe_v2.00.xsd"},
        {"cancellation again", Service::CteRecepcaoEvento, [] { return sz::cteEvent(QStringLiteral("110111")); }, "2.00", "218", "",
         "CTe_2.00/retEventoCTe_v2.00.xsd"},
        {"correction letter", Service::CteRecepcaoEvento, [] { return sz::cteEvent(QStringLiteral("110110")); }, "2.00", "135", "",
         "CTe_2.00/retEventoCTe_v2.00.xsd"},
        {"correction letter with its own detail", Service::CteRecepcaoEvento, [] { return correctionLetter(true); }, "2.00", "135", "",
         "CTe_2.00/retEventoCTe_v2.00.xsd"},
        {"correction letter outside its schema", Service::CteRecepcaoEvento, [] { return correctionLetter(false); }, "2.00", "215", "",
         "CTe_2.00/retEventoCTe_v2.00.xsd"},
        {"EPEC", Service::CteRecepcaoEvento, [&] { return sz::cteEvent(QStringLiteral("110113"), otherCteKey); }, "2.00", "135", "",
         "CTe_2.00/retEventoCTe_v2.00.xsd"},
        {"event with a broken signature", Service::CteRecepcaoEvento, [] { return tampered(sz::cteEvent(QStringLiteral("110110"))).replace(
                                                                               QStringLiteral("PRESTACAO"), QStringLiteral("PRESTACOES")); },
         "2.00", "297", "", "CTe_2.00/retEventoCTe_v2.00.xsd"},
        {"MDF-e batch without signature", Service::MdfeRecepcao,
         [] { return sz::mdfeBatch(cv::fiscal::Utilitarios().PrepareForSigning(sz::fixture("mdfe_v1.00.xml"))); }, "1.00", "225", "",
         "MDFe_1.00/retEnviMDFe_v1.00.xsd"},
        {"MDF-e batch received", Service::MdfeRecepcao, [&] { return sz::mdfeBatch(mdfe); }, "1.00", "103", "", "MDFe_1.00/retEnviMDFe_v1.00.xsd"},
        {"MDF-e receipt in process", Service::MdfeRetRecepcao, [&] { return sz::receiptQuery(true, nRec); }, "1.00", "105", "",
         "MDFe_1.00/retConsReciMDFe_v1.00.xsd"},
        {"MDF-e receipt processed", Service::MdfeRetRecepcao, [&] { return sz::receiptQuery(true, nRec); }, "1.00", "104", "100",
         "MDFe_1.00/retConsReciMDFe_v1.00.xsd"},
        {"MDF-e situation: authorised", Service::MdfeConsulta, [] { return sz::mdfeSituationQuery(sz::kMdfeKey); }, "1.00", "100", "100",
         "MDFe_1.00/retConsSitMDFe_v1.00.xsd"},
        {"MDF-e situation: unknown", Service::MdfeConsulta,
         [] { return sz::mdfeSituationQuery(QStringLiteral("35120511222333000181580010000009991000007899")); }, "1.00", "217", "",
         "MDFe_1.00/retConsSitMDFe_v1.00.xsd"},
        {"MDF-e driver inclusion", Service::MdfeRecepcaoEvento, [] { return sz::mdfeEvent(QStringLiteral("110114")); }, "1.00", "135", "",
         "MDFe_1.00/retEventoMDFe_v1.00.xsd"},
        {"MDF-e closing", Service::MdfeRecepcaoEvento, [] { return sz::mdfeEvent(QStringLiteral("110112")); }, "1.00", "135", "",
         "MDFe_1.00/retEventoMDFe_v1.00.xsd"},
        {"MDF-e situation: closed", Service::MdfeConsulta, [] { return sz::mdfeSituationQuery(sz::kMdfeKey); }, "1.00", "132", "100",
         "MDFe_1.00/retConsSitMDFe_v1.00.xsd"},
        {"MDF-e cancellation", Service::MdfeRecepcaoEvento, [] { return sz::mdfeEvent(QStringLiteral("110111")); }, "1.00", "135", "",
         "MDFe_1.00/retEventoMDFe_v1.00.xsd"},
        {"MDF-e situation: cancelled", Service::MdfeConsulta, [] { return sz::mdfeSituationQuery(sz::kMdfeKey); }, "1.00", "101", "100",
         "MDFe_1.00/retConsSitMDFe_v1.00.xsd"},
        {"MDF-e event of an unknown key", Service::MdfeRecepcaoEvento,
         [] { return sz::mdfeEvent(QStringLiteral("110111"), QStringLiteral("35120511222333000181580010000009991000007899")); }, "1.00",
         "217", "", "MDFe_1.00/retEventoMDFe_v1.00.xsd"},
    };
    percorrer(sefaz, steps, nRec);
}

TEST(FakeSefaz, RoutesByPathAndSoapAction)
{
    FakeSefaz sefaz;
    const QString request = sz::envelope(Service::CteStatusServico, sz::cteStatusRequest(), QStringLiteral("2.00"));
    const struct { const char *what; QString path, action; int http; } cases[] = {
        {"unknown path", "/cte/Outro", FakeSefaz::actionOf(Service::CteStatusServico), 404},
        {"action of another service", FakeSefaz::pathOf(Service::CteStatusServico), FakeSefaz::actionOf(Service::CteRecepcao), 500},
        {"path and action agree", FakeSefaz::pathOf(Service::CteStatusServico), FakeSefaz::actionOf(Service::CteStatusServico), 200},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        int http = 0;
        sefaz.respond(c.path, c.action, request.toUtf8(), &http);
        EXPECT_EQ(http, c.http);
    }
    EXPECT_EQ(sefaz.requests().size(), 3);
}

TEST(FakeSefaz, WritesTheServerListsTheComponentsRead)
{
    FakeSefaz sefaz;
    QTemporaryDir dir;
    const QString cte = dir.filePath(QStringLiteral("cteServidoresHom.ini"));
    const QString mdfe = dir.filePath(QStringLiteral("mdfeServidoresHom.ini"));
    sefaz.writeCteServerList(cte, {QStringLiteral("SP"), QStringLiteral("RS")});
    sefaz.writeMdfeServerList(mdfe, {QStringLiteral("SP")});
    const cv::os::IniFile cteIni(cte), mdfeIni(mdfe);
    const struct { const cv::os::IniFile *ini; const char *section, *key; Service service; } cases[] = {
        {&cteIni, "SP", "CteStatusServico", Service::CteStatusServico},
        {&cteIni, "RS", "CTeRecepcao", Service::CteRecepcao},
        {&cteIni, "SP", "CTeRetRecepcao", Service::CteRetRecepcao},
        {&cteIni, "SP", "CTeInutilizacao", Service::CteInutilizacao},
        {&cteIni, "SP", "CTeRecepcaoEvento", Service::CteRecepcaoEvento},
        {&cteIni, "RS", "CTeConsulta", Service::CteConsulta},
        {&mdfeIni, "SP", "MDFeRecepcao", Service::MdfeRecepcao},
        {&mdfeIni, "SP", "MDFeRetRecepcao", Service::MdfeRetRecepcao},
        {&mdfeIni, "SP", "MDFeConsulta", Service::MdfeConsulta},
        {&mdfeIni, "SP", "MDFeRecepcaoEvento", Service::MdfeRecepcaoEvento},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.ini->readString(QString::fromUtf8(c.section), QString::fromUtf8(c.key)), sefaz.url(c.service));
    }
    EXPECT_FALSE(mdfeIni.hasKey(QStringLiteral("RS"), QStringLiteral("MDFeRecepcao")));
    EXPECT_FALSE(cteIni.hasKey(QStringLiteral("SP"), QStringLiteral("MDFeRecepcao")));
}

namespace {

const QString kChaveNFe310 = QStringLiteral("35140512345678000195550010000001251000045670");
const QString kChaveNFe200Denegada = QStringLiteral("35140512345678000195550010000001241000045678");

QString nfeAssinada(const QString &layout, const QString &chave = {})
{
    // The one-line form, without the declaration, as it goes into a batch.
    return cv::fiscal::Utilitarios().PrepareForSigning(cv::test::nfeAssinadaDeTeste(layout, chave));
}

QString nfeAlterada(const QString &layout)
{
    return nfeAssinada(layout).replace(QStringLiteral("PECA DE REPOSICAO"), QStringLiteral("PECA DE REPOSICAX"));
}

}  // namespace

TEST(FakeSefaz, EveryNFeAnswerValidatesAgainstTheSchemaOfItsLayout)
{
    FakeSefaz sefaz;
    QString nRec;
    const QString k110 = cv::test::kChaveNFe110, k200 = cv::test::kChaveNFe, k310 = kChaveNFe310;
    const QString desconhecida = QStringLiteral("35140512345678000195550010000009991000045671");
    const Step steps[] = {
        {"status 1.10", Service::NfeStatusServico, [] { return sz::nfeStatusRequest("1.07"); }, "1.07", "107", "",
         "NFe_1.10/retConsStatServ_v1.07.xsd"},
        {"status 2.00", Service::NfeStatusServico, [] { return sz::nfeStatusRequest("2.00"); }, "2.00", "107", "",
         "NFe_2.00/retConsStatServ_v2.00.xsd"},
        {"status 2.00 paralysed for a short time", Service::NfeStatusServico, [] { return sz::nfeStatusRequest("2.00"); }, "2.00",
         "108", "", "NFe_2.00/retConsStatServ_v2.00.xsd", [&] { sefaz.setServiceStatus(108); }},
        {"status 3.10 paralysed", Service::NfeStatusServico, [] { return sz::nfeStatusRequest("3.10"); }, "3.10", "109", "",
         "NFe_3.10/retConsStatServ_v3.10.xsd", [&] { sefaz.setServiceStatus(109); }},

        {"1.10 batch unsigned", Service::NfeRecepcao, [] { return sz::nfeBatch(cv::test::nfeDeTeste("1.10"), "1.10"); }, "1.10",
         "225", "", "NFe_1.10/retEnviNFe_v1.10.xsd"},
        {"1.10 batch with a broken signature", Service::NfeRecepcao, [] { return sz::nfeBatch(nfeAlterada("1.10"), "1.10"); }, "1.10",
         "297", "", "NFe_1.10/retEnviNFe_v1.10.xsd"},
        {"1.10 batch", Service::NfeRecepcao, [] { return sz::nfeBatch(nfeAssinada("1.10"), "1.10"); }, "1.10", "103", "",
         "NFe_1.10/retEnviNFe_v1.10.xsd"},
        {"1.10 receipt in process", Service::NfeRetRecepcao, [&] { return sz::nfeReceiptQuery(nRec, "1.10"); }, "1.10", "105", "",
         "NFe_1.10/retConsReciNFe_v1.10.xsd"},
        {"1.10 receipt authorised", Service::NfeRetRecepcao, [&] { return sz::nfeReceiptQuery(nRec, "1.10"); }, "1.10", "104", "100",
         "NFe_1.10/retConsReciNFe_v1.10.xsd"},
        {"1.10 situation", Service::NfeConsulta, [&] { return sz::nfeSituationQuery(k110, "1.07"); }, "1.07", "100", "",
         "NFe_1.10/retConsSitNFe_v1.07.xsd"},
        {"1.10 unknown receipt", Service::NfeRetRecepcao, [] { return sz::nfeReceiptQuery("351000000099999", "1.10"); }, "1.10",
         "106", "", "NFe_1.10/retConsReciNFe_v1.10.xsd"},

        {"2.00 batch unsigned", Service::NfeRecepcao, [] { return sz::nfeBatch(cv::test::nfeDeTeste("2.00"), "2.00"); }, "2.00",
         "225", "", "NFe_2.00/retEnviNFe_v2.00.xsd"},
        {"2.00 batch with a broken signature", Service::NfeRecepcao, [] { return sz::nfeBatch(nfeAlterada("2.00"), "2.00"); }, "2.00",
         "297", "", "NFe_2.00/retEnviNFe_v2.00.xsd"},
        {"2.00 batch", Service::NfeRecepcao, [] { return sz::nfeBatch(nfeAssinada("2.00"), "2.00"); }, "2.00", "103", "",
         "NFe_2.00/retEnviNFe_v2.00.xsd", [&] { sefaz.setPendingQueries(2); }},
        {"2.00 receipt in process", Service::NfeRetRecepcao, [&] { return sz::nfeReceiptQuery(nRec, "2.00"); }, "2.00", "105", "",
         "NFe_2.00/retConsReciNFe_v2.00.xsd"},
        {"2.00 receipt in process again", Service::NfeRetRecepcao, [&] { return sz::nfeReceiptQuery(nRec, "2.00"); }, "2.00", "105",
         "", "NFe_2.00/retConsReciNFe_v2.00.xsd", [&] { sefaz.setPendingQueries(1); }},
        {"2.00 receipt authorised", Service::NfeRetRecepcao, [&] { return sz::nfeReceiptQuery(nRec, "2.00"); }, "2.00", "104", "100",
         "NFe_2.00/retConsReciNFe_v2.00.xsd"},
        {"2.00 sent again", Service::NfeRecepcao, [] { return sz::nfeBatch(nfeAssinada("2.00"), "2.00", "2"); }, "2.00", "103", "",
         "NFe_2.00/retEnviNFe_v2.00.xsd"},
        {"2.00 sent again: in process", Service::NfeRetRecepcao, [&] { return sz::nfeReceiptQuery(nRec, "2.00"); }, "2.00", "105", "",
         "NFe_2.00/retConsReciNFe_v2.00.xsd"},
        {"2.00 sent again: duplicate", Service::NfeRetRecepcao, [&] { return sz::nfeReceiptQuery(nRec, "2.00"); }, "2.00", "104",
         "204", "NFe_2.00/retConsReciNFe_v2.00.xsd"},
        {"2.00 batch to be denied", Service::NfeRecepcao, [&] { return sz::nfeBatch(nfeAssinada("2.00", kChaveNFe200Denegada), "2.00"); },
         "2.00", "103", "", "NFe_2.00/retEnviNFe_v2.00.xsd", [&] { sefaz.setNfeDenial(kChaveNFe200Denegada, 302); }},
        {"2.00 denied: in process", Service::NfeRetRecepcao, [&] { return sz::nfeReceiptQuery(nRec, "2.00"); }, "2.00", "105", "",
         "NFe_2.00/retConsReciNFe_v2.00.xsd"},
        {"2.00 denied", Service::NfeRetRecepcao, [&] { return sz::nfeReceiptQuery(nRec, "2.00"); }, "2.00", "104", "302",
         "NFe_2.00/retConsReciNFe_v2.00.xsd"},
        {"2.00 situation authorised", Service::NfeConsulta, [&] { return sz::nfeSituationQuery(k200, "2.01"); }, "2.01", "100", "100",
         "NFe_2.00/retConsSitNFe_v2.01.xsd"},
        {"2.00 situation unknown", Service::NfeConsulta, [&] { return sz::nfeSituationQuery(desconhecida, "2.01"); }, "2.01", "217",
         "", "NFe_2.00/retConsSitNFe_v2.01.xsd"},
        {"2.00 cancellation by request", Service::NfeCancelamento, [&] { return sz::nfeCancellationRequest(k200); }, "2.00", "101", "",
         "NFe_2.00/retCancNFe_v2.00.xsd"},
        {"2.00 cancellation again", Service::NfeCancelamento, [&] { return sz::nfeCancellationRequest(k200); }, "2.00", "218", "",
         "NFe_2.00/retCancNFe_v2.00.xsd"},
        {"2.00 cancellation unsigned", Service::NfeCancelamento,
         [&] { return sz::nfeCancellationRequest(k200).section(QStringLiteral("<Signature"), 0, 0) + QStringLiteral("</cancNFe>"); },
         "2.00", "225", "", "NFe_2.00/retCancNFe_v2.00.xsd"},
        {"2.00 situation cancelled", Service::NfeConsulta, [&] { return sz::nfeSituationQuery(k200, "2.01"); }, "2.01", "101", "100",
         "NFe_2.00/retConsSitNFe_v2.01.xsd"},

        {"3.10 batch", Service::NfeRecepcao, [&] { return sz::nfeBatch(nfeAssinada("3.10", k310), "3.10"); }, "3.10", "103", "",
         "NFe_3.10/retEnviNFe_v3.10.xsd"},
        {"3.10 batch unsigned", Service::NfeRecepcao, [] { return sz::nfeBatch(cv::test::nfeDeTeste("3.10"), "3.10"); }, "3.10",
         "225", "", "NFe_3.10/retEnviNFe_v3.10.xsd"},
        {"3.10 receipt in process", Service::NfeRetRecepcao, [&] { return sz::nfeReceiptQuery(nRec, "3.10"); }, "3.10", "105", "",
         "NFe_3.10/retConsReciNFe_v3.10.xsd"},
        {"3.10 receipt authorised", Service::NfeRetRecepcao, [&] { return sz::nfeReceiptQuery(nRec, "3.10"); }, "3.10", "104", "100",
         "NFe_3.10/retConsReciNFe_v3.10.xsd"},
        {"3.10 correction letter", Service::NfeRecepcaoEvento, [&] { return sz::nfeEvent("110110", k310); }, "1.00", "128", "135",
         "NFe_Evento_CCe_1.00/retEnvCCe_v1.00.xsd"},
        {"3.10 cancellation event", Service::NfeRecepcaoEvento, [&] { return sz::nfeEvent("110111", k310); }, "1.00", "128", "135",
         "NFe_Evento_Canc_1.00/retEnvEventoCancNFe_v1.00.xsd"},
        {"3.10 second cancellation", Service::NfeRecepcaoEvento, [&] { return sz::nfeEvent("110111", k310); }, "1.00", "128", "573",
         "NFe_Evento_Canc_1.00/retEnvEventoCancNFe_v1.00.xsd"},
        {"3.10 situation cancelled", Service::NfeConsulta, [&] { return sz::nfeSituationQuery(k310, "3.10"); }, "3.10", "101", "100",
         "NFe_3.10/retConsSitNFe_v3.10.xsd"},
        {"cancellation out of time", Service::NfeRecepcaoEvento, [&] { return sz::nfeEvent("110111", k110); }, "1.00", "128", "155",
         "NFe_Evento_Canc_1.00/retEnvEventoCancNFe_v1.00.xsd", [&] { sefaz.setNfeCancellationStatus(155); }},
        {"cancellation of an unknown key", Service::NfeRecepcaoEvento, [&] { return sz::nfeEvent("110111", desconhecida); }, "1.00",
         "128", "217", "NFe_Evento_Canc_1.00/retEnvEventoCancNFe_v1.00.xsd"},
        {"event with a broken signature", Service::NfeRecepcaoEvento,
         [&] { return sz::nfeEvent("110110", k310).replace(QStringLiteral("corrigida"), QStringLiteral("corrigido")); }, "1.00", "297",
         "", "NFe_Evento_CCe_1.00/retEnvCCe_v1.00.xsd"},
        {"event outside its schema", Service::NfeRecepcaoEvento,
         [&] { return sz::nfeEvent("110110", k310).replace(QStringLiteral("<verEvento>1.00</verEvento>"), QString()); }, "1.00", "215",
         "", "NFe_Evento_CCe_1.00/retEnvCCe_v1.00.xsd"},
        {"addressee query", Service::NfeConsultaDest, [] { return QStringLiteral("<consNFeDest xmlns=\"%1\" versao=\"1.01\"/>").arg(sz::kNfe); },
         "1.01", "137", "", ""},
        {"distribution", Service::NfeDistribuicaoDFe,
         [] { return QStringLiteral("<distDFeInt xmlns=\"%1\" versao=\"1.00\"/>").arg(sz::kNfe); }, "1.00", "138", "", ""},
    };
    percorrer(sefaz, steps, nRec);
}

TEST(FakeSefaz, SignedNFeOfEachLayoutIsAuthorisedWithItsDigest)
{
    QTemporaryDir pasta;
    for (const char *layout : {"1.10", "2.00", "3.10"}) {
        SCOPED_TRACE(layout);
        FakeSefaz sefaz;   // 2.00 and 3.10 carry the same key
        const QString versao = QLatin1String(layout);
        const QString assinada = cv::test::nfeAssinadaDeTeste(versao);
        const QString arquivo = pasta.filePath(QStringLiteral("nfe_%1.xml").arg(versao));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(assinada.toUtf8());
        f.close();
        const auto erros = cv::xml::SchemaCache::instance().validate(
            assinada.toUtf8(), schema(QStringLiteral("NFe_%1/nfe_v%1.xsd").arg(versao).toUtf8().constData()));
        for (const auto &e : erros)
            ADD_FAILURE() << "line " << e.line << ": " << e.message.toStdString();
        QString saida;
        EXPECT_TRUE(cv::test::xmlsecVerifies(arquivo, sz::kNfe + QStringLiteral(":infNFe"), cv::test::testPki().caPem, &saida))
            << saida.toStdString();

        auto post = [&](Service service, const QString &document) {
            int http = 0;
            const QByteArray answer = sefaz.respond(FakeSefaz::pathOf(service), FakeSefaz::actionOf(service),
                                                    sz::envelope(service, document, versao).toUtf8(), &http);
            EXPECT_EQ(http, 200);
            return cv::net::soapResult(answer, FakeSefaz::resultElementOf(service), FakeSefaz::namespaceOf(service));
        };
        const QString recebido = post(Service::NfeRecepcao, sz::nfeBatch(cv::fiscal::Utilitarios().PrepareForSigning(assinada), versao));
        ASSERT_EQ(sz::tag(recebido, QStringLiteral("cStat")), "103") << recebido.toStdString();
        const QString nRec = sz::tag(recebido, QStringLiteral("nRec"));
        EXPECT_EQ(sz::tag(post(Service::NfeRetRecepcao, sz::nfeReceiptQuery(nRec, versao)), QStringLiteral("cStat")), "105");
        const QString processado = post(Service::NfeRetRecepcao, sz::nfeReceiptQuery(nRec, versao));
        EXPECT_EQ(sz::tag(processado, QStringLiteral("cStat")), "104");
        const QString protocolo = processado.section(QStringLiteral("<protNFe"), 1);
        EXPECT_EQ(sz::tag(protocolo, QStringLiteral("cStat")), "100") << processado.toStdString();
        EXPECT_EQ(sz::tag(protocolo, QStringLiteral("chNFe")), cv::test::chaveDaNFeDeTeste(versao));
        EXPECT_EQ(sz::tag(protocolo, QStringLiteral("nProt")).size(), 15);
        EXPECT_FALSE(sz::tag(protocolo, QStringLiteral("dhRecbto")).isEmpty());
        EXPECT_EQ(sz::tag(protocolo, QStringLiteral("digVal")), sz::tag(assinada, QStringLiteral("DigestValue")));
        EXPECT_FALSE(sz::tag(assinada, QStringLiteral("DigestValue")).isEmpty());
    }
}

TEST(FakeSefaz, OneServerListHoldsTheCTeAndTheNFeKeys)
{
    FakeSefaz sefaz;
    QTemporaryDir dir;
    for (bool nfePrimeiro : {false, true}) {
        SCOPED_TRACE(nfePrimeiro);
        const QString arquivo = dir.filePath(QStringLiteral("nfeServidoresHom%1.ini").arg(nfePrimeiro));
        if (nfePrimeiro)
            sefaz.writeNfeServerList(arquivo, {QStringLiteral("SP")});
        sefaz.writeCteServerList(arquivo, {QStringLiteral("SP")});
        if (!nfePrimeiro)
            sefaz.writeNfeServerList(arquivo, {QStringLiteral("SP")});
        const cv::os::IniFile ini(arquivo);
        const struct { const char *section, *key; Service service; } cases[] = {
            {"SP", "CteStatusServico", Service::CteStatusServico},
            {"SP", "CTeRecepcao", Service::CteRecepcao},
            {"SP", "NfeStatusServico2", Service::NfeStatusServico},
            {"SP", "NfeRecepcao2", Service::NfeRecepcao},
            {"SP", "NfeRetRecepcao2", Service::NfeRetRecepcao},
            {"SP", "NfeConsulta2", Service::NfeConsulta},
            {"SP", "RecepcaoEvento3", Service::NfeRecepcaoEvento},
            {"SP", "nfeRecepcaoEvento", Service::NfeRecepcaoEvento},
            {"SP", "nfeConsultaNFDest", Service::NfeConsultaDest},
            {"SP", "nfeConsultaDFe", Service::NfeDistribuicaoDFe},
            {"SP", "nfeDistDFeInteresse", Service::NfeDistribuicaoDFe},
            {"SVCAN", "NfeRecepcao2", Service::NfeRecepcao},
            {"SVCRS", "RecepcaoEvento3", Service::NfeRecepcaoEvento},
        };
        for (const auto &c : cases)
            EXPECT_EQ(ini.readString(QLatin1String(c.section), QLatin1String(c.key)), sefaz.url(c.service)) << c.key;
        EXPECT_EQ(ini.readString(QStringLiteral("SP"), QStringLiteral("TargetNamespaceCCe")),
                  FakeSefaz::namespaceOf(Service::NfeRecepcaoEvento));
        EXPECT_FALSE(ini.hasKey(QStringLiteral("SVCAN"), QStringLiteral("CTeRecepcao")));
    }
}
