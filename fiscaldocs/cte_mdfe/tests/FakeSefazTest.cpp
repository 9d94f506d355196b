// The fake tax authority must stay honest: every answer it gives validates against the
// official answer schema of its layout version and carries the status a real one would.
#include "platform/net/Soap.h"
#include "platform/xml/SchemaCache.h"
#include "tests/support/TestEnv.h"

#include "SefazEnvelopes.h"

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

}  // namespace

TEST(FakeSefaz, EveryAnswerValidatesAgainstItsOfficialSchema)
{
    FakeSefaz sefaz;
    QString nRec;
    const QString cte = cteSigned(), mdfe = mdfeSigned();
    const QString otherCteKey = QStringLiteral("35120511222333000181570010000009991000004563");

    struct Step
    {
        const char *what;
        Service service;
        std::function<QString()> document;
        QString version;
        QString status;          // the answer's first cStat
        QString protocolStatus;  // the second cStat (of protCTe/protMDFe), when one is expected
        const char *schema;
        std::function<void()> before = {};
    };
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
        const auto errors = cv::xml::SchemaCache::instance().validate(body.toUtf8(), schema(step.schema));
        for (const auto &e : errors)
            ADD_FAILURE() << "line " << e.line << ": " << e.message.toStdString() << "\n" << body.toStdString();
        EXPECT_EQ(sz::tag(body, QStringLiteral("cStat")), step.status) << body.toStdString();
        const QString second = body.section(QStringLiteral("<cStat>"), 2, 2).section(QStringLiteral("</cStat>"), 0, 0);
        EXPECT_EQ(second, step.protocolStatus) << body.toStdString();
        if (step.status == QLatin1String("103")) {
            nRec = sz::tag(body, QStringLiteral("nRec"));
            EXPECT_EQ(nRec.size(), 15);
        }
    }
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
