// The return processing of a CT-e batch over realistic answers: protocols with and without an
// Id, namespaces as prefixes or defaults, inside the SOAP envelope or alone; the batch status
// when there is no protocol; the copy back into the grid and the endorsement folder.
#include "cte/RetornoDoLote.h"
#include "platform/data/ClientDataSet.h"
#include "platform/xml/XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace cv;
using namespace cv::cte;

namespace {

// Two 44-digit access keys from the same issuer, series and month that differ in the number and
// the digits after it. A comparison of just their beginnings would mix them up.
const QString kK1 = QStringLiteral("35261211222333000181570010000000011000000017");
const QString kK2 = QStringLiteral("35261211222333000181570010000000021000000022");

// A protCTe as SEFAZ writes it; `id` empty: an infProt without attributes.
QString protocolo(const QString &chave, const char *cStat, const char *motivo, const char *nProt, const char *id = "")
{
    // An empty `nProt` leaves the whole element out instead of writing it empty, as in a
    // rejection, so the reader has to cope with its absence.
    return QStringLiteral("<protCTe versao=\"2.00\"><infProt%1><tpAmb>2</tpAmb><verAplic>SP-CTe-2026</verAplic><chCTe>%2</chCTe>"
                          "<dhRecbto>2026-12-17T10:31:02</dhRecbto>%3<digVal>abc=</digVal><cStat>%4</cStat><xMotivo>%5</xMotivo>"
                          "</infProt></protCTe>")
        .arg(*id ? QStringLiteral(" Id=\"%1\"").arg(QLatin1String(id)) : QString(), chave,
             *nProt ? QStringLiteral("<nProt>%1</nProt>").arg(QLatin1String(nProt)) : QString(), QLatin1String(cStat),
             QString::fromUtf8(motivo));
}

// The batch has a status and text of its own, placed before the protocols and under the same
// element names that each protocol uses. A reader that took the first cStat it met would get the
// batch's. With empty `protocolos` the batch status is all there is.
QString retConsReci(const char *cStat, const char *motivo, const QString &protocolos)
{
    return QStringLiteral("<retConsReciCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><tpAmb>2</tpAmb>"
                          "<verAplic>SP-CTe-2026</verAplic><nRec>351000000000077</nRec><cStat>%1</cStat><xMotivo>%2</xMotivo>"
                          "<cUF>35</cUF>%3</retConsReciCTe>")
        .arg(QLatin1String(cStat), QString::fromUtf8(motivo), protocolos);
}

// The result element sets a default namespace of its own and the answer inside sets another, so
// the answer's elements are not in the namespace of their parent.
QString envelope(const QString &corpo)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap12:Envelope xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">"
                          "<soap12:Body><cteRetRecepcaoResult xmlns=\"http://www.portalfiscal.inf.br/cte/wsdl/CteRetRecepcao\">%1"
                          "</cteRetRecepcaoResult></soap12:Body></soap12:Envelope>")
        .arg(corpo);
}

// Builds a list in memory with one row per key, and an empty key is allowed. Branch and control
// depend on the position alone, so two lists made here share the same bill keys row by row, which
// the copy back relies on.
std::unique_ptr<data::ClientDataSet> lista(const QStringList &chaves)
{
    auto ds = std::make_unique<data::ClientDataSet>();
    for (const char *nome : {"FilialLancamento", "Controle", "Conhecimento", "DACTE", "CodigoDoErroCte", "DescricaoDoErro",
                             "NumeroDoProtocolo", "NumeroDoRecibo", "XML_CTe", "XMLFisco", "ReEnvia"}) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.size = 250;
        // The XML columns hold whole documents, so they are memos and not bound to the 250
        // characters of the others.
        if (QLatin1String(nome).startsWith(QLatin1String("XML")))
            f.type = data::FieldType::Memo;
        ds->fieldDefs().append(f);
    }
    ds->createDataSet();
    int i = 0;
    for (const QString &k : chaves) {
        ds->append();
        ds->fieldByName(QStringLiteral("FilialLancamento"))->setAsString(QStringLiteral("01"));
        // Eleven zeros and one digit make a control of twelve characters, which holds for up to
        // nine rows.
        ds->fieldByName(QStringLiteral("Controle"))->setAsString(QStringLiteral("00000000000%1").arg(++i));
        ds->fieldByName(QStringLiteral("DACTE"))->setAsString(k);
        ds->post();
    }
    return ds;
}

// Holds what the return processing writes to a row, so whole lists can be compared at once. The
// stream operator makes a failed comparison readable and cuts the XML to 20 characters.
struct Linha {
    QString status, texto, protocolo, xml;
    bool operator==(const Linha &o) const = default;
};
std::ostream &operator<<(std::ostream &os, const Linha &l)
{
    return os << l.status.toStdString() << " | " << l.texto.toStdString() << " | " << l.protocolo.toStdString() << " | "
              << l.xml.left(20).toStdString();
}

// Also checks on each row that both XML columns hold the same text, so any test that reads a list
// through here covers that rule. The cursor ends past the last row.
QList<Linha> linhas(data::ClientDataSet &ds)
{
    QList<Linha> out;
    for (ds.first(); !ds.eof(); ds.next()) {
        const auto c = [&](const char *n) { return ds.fieldByName(QLatin1String(n))->asString(); };
        EXPECT_EQ(c("XML_CTe"), c("XMLFisco"));
        out << Linha{c("CodigoDoErroCte"), c("DescricaoDoErro"), c("NumeroDoProtocolo"), c("XML_CTe")};
    }
    return out;
}

// The content contains the key, so a row that received another CT-e's document would fail the
// comparison.
QString arquivoDe(const QString &chave) { return QStringLiteral("<cteProc>") + chave + QStringLiteral("</cteProc>"); }

} // namespace

TEST(RetornoDoLote, eachProtocolGivesItsOwnRowItsStatusTextAndNumberAndOnlyTheAuthorisedOneItsXml)
{
    const QString doisProtocolos =
        protocolo(kK1, "100", "Autorizado o uso do CT-e", "135260000000101", "CTe135260000000101") +
        protocolo(kK2, "539", "Rejeição: Duplicidade de CT-e, com diferença na Chave de Acesso", "", "CTe135260000000102");
    // The same two answers as above without the Id attribute; the expected rows are shared, so the
    // attribute must make no difference.
    const QString semId = protocolo(kK1, "100", "Autorizado o uso do CT-e", "135260000000101") +
                          protocolo(kK2, "539", "Rejeição: Duplicidade de CT-e, com diferença na Chave de Acesso", "");
    QString prefixado = retConsReci("104", "Lote processado", doisProtocolos);
    // The root is changed first, because its namespace must become a prefix declaration. If the
    // pattern below handled the root instead, it would add the prefix and leave it undeclared.
    prefixado.replace(QStringLiteral("<retConsReciCTe xmlns="), QStringLiteral("<cte:retConsReciCTe xmlns:cte="))
        .replace(QStringLiteral("</retConsReciCTe>"), QStringLiteral("</cte:retConsReciCTe>"));
    // Adds the prefix to each opening and closing tag that lacks it: "<nRec>" becomes "<cte:nRec>"
    // and "</nRec>" becomes "</cte:nRec>". The lookahead passes over the root, which already has
    // it.
    prefixado.replace(QRegularExpression(QStringLiteral("<(/?)(?!cte:)([A-Za-z]+)([ >])")), QStringLiteral("<\\1cte:\\2\\3"));
    struct Caso {
        const char *nome;
        QString resposta;
    };
    const Caso casos[] = {
        {"protocols with Id, in the envelope", envelope(retConsReci("104", "Lote processado", doisProtocolos))},
        {"protocols without attributes", retConsReci("104", "Lote processado", semId)},
        {"every element with a namespace prefix", prefixado},
    };
    // The batch's own 104 appears in neither row, and the rejected CT-e has no protocol number and
    // no XML.
    const QList<Linha> esperadas{
        {QStringLiteral("100"), QStringLiteral("Autorizado o uso do CT-e"), QStringLiteral("135260000000101"), arquivoDe(kK1)},
        {QStringLiteral("539"), QString::fromUtf8("Rejeição: Duplicidade de CT-e, com diferença na Chave de Acesso"), QString(), QString()}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each answer gets a new list, since applying one writes into the rows and would hide a
        // later case that wrote nothing.
        auto ds = lista({kK1, kK2});
        QStringList lidos;
        // The caller supplies the authorised document through this callback. Recording the keys
        // shows that it is asked once, for the authorised CT-e, and not for the rejected one.
        const ResultadoDoRetorno r = aplicaRespostaAoLote(leRespostaDoLote(c.resposta), *ds, [&](const QString &k) {
            lidos << k;
            return arquivoDe(k);
        });
        EXPECT_TRUE(r.porProtocolo);
        EXPECT_TRUE(r.avisos.isEmpty());
        EXPECT_EQ(linhas(*ds), esperadas);
        EXPECT_EQ(lidos, QStringList{kK1});
    }
}

TEST(RetornoDoLote, aProcessedBatchAuthorisesNothingItsProtocolsDidNot)
{
    // the batch says "104" and each protocol carries an Id: the rejected CT-e stays rejected,
    // a protocol's "104" or "103" is kept as it came, and no file is read for them
    const QString resposta = retConsReci(
        "104", "Lote processado",
        protocolo(kK1, "204", "Rejeição: Duplicidade de CT-e", "", "CTe1") + protocolo(kK2, "104", "Lote processado", "", "CTe2"));
    auto ds = lista({kK1, kK2});
    bool leu = false;
    // The callback returns an empty text, so an unwanted read would leave no trace in the rows;
    // the flag is what reveals it.
    aplicaRespostaAoLote(leRespostaDoLote(resposta), *ds, [&](const QString &) {
        leu = true;
        return QString();
    });
    EXPECT_FALSE(leu);
    EXPECT_EQ(linhas(*ds), (QList<Linha>{{QStringLiteral("204"), QString::fromUtf8("Rejeição: Duplicidade de CT-e"), {}, {}},
                                         {QStringLiteral("104"), QStringLiteral("Lote processado"), {}, {}}}));
}

TEST(RetornoDoLote, withoutProtocolsEveryRowNotAuthorisedTakesTheBatchsStatus)
{
    struct Caso {
        const char *nome;
        QString resposta;
        const char *status, *texto;
    };
    // The status is taken from two different roots: the answer to a receipt query inside its
    // envelope, and the immediate answer to the sending, which stands alone and has no receipt
    // number.
    const Caso casos[] = {
        {"in processing", envelope(retConsReci("105", "Lote em processamento", {})), "105", "Lote em processamento"},
        {"schema failure at the reception",
         QStringLiteral("<retEnviCte xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><tpAmb>2</tpAmb><cUF>35</cUF>"
                        "<verAplic>SP</verAplic><cStat>225</cStat><xMotivo>Rejeição: Falha no Schema XML do lote de CT-e</xMotivo>"
                        "</retEnviCte>"),
         "225", "Rejeição: Falha no Schema XML do lote de CT-e"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The third row has no access key and must still take the batch's status, so this path
        // cannot depend on finding rows by key.
        auto ds = lista({kK1, kK2, QString()});
        // The first row is marked as authorised beforehand, to show that a later batch status does
        // not overwrite it.
        ds->first();
        ds->edit();
        ds->fieldByName(QStringLiteral("CodigoDoErroCte"))->setAsString(QStringLiteral("100"));
        ds->post();
        // Without protocols there is nothing to authorise, so the callback throws and any attempt
        // to read a document fails the test.
        const ResultadoDoRetorno r = aplicaRespostaAoLote(leRespostaDoLote(c.resposta), *ds, [](const QString &) -> QString {
            throw std::runtime_error("no file is read");
        });
        EXPECT_FALSE(r.porProtocolo);
        const Linha lote{QLatin1String(c.status), QString::fromUtf8(c.texto), {}, {}};
        // The authorised row keeps its code and its still empty text, while the two others get
        // both values from the batch.
        EXPECT_EQ(linhas(*ds), (QList<Linha>{{QStringLiteral("100"), {}, {}, {}}, lote, lote}));
    }
}

TEST(RetornoDoLote, aForeignProtocolIsSkippedAndAMissingFileEndsTheProcessing)
{
    // A key that is in neither row of the list, though its protocol is an authorisation.
    const QString outra = QStringLiteral("35261211222333000181570010000000991000000990");
    auto ds = lista({kK1, kK2});
    const ResultadoDoRetorno r = aplicaRespostaAoLote(
        leRespostaDoLote(retConsReci("104", "Lote processado", protocolo(outra, "100", "Autorizado o uso do CT-e", "1352600001"))),
        *ds, [](const QString &k) { return arquivoDe(k); });
    // The protocol is reported in a notice that names its key, and processing goes on without an
    // exception. No row is touched, and the batch's 104 is not used in its place because the
    // answer did have a protocol.
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_TRUE(r.avisos.first().contains(outra));
    EXPECT_EQ(linhas(*ds), (QList<Linha>{{}, {}}));

    // the second authorised CT-e has no file: the first stays written in the list only
    auto ds2 = lista({kK1, kK2});
    const QString duas = retConsReci("104", "Lote processado",
                                     protocolo(kK1, "100", "Autorizado o uso do CT-e", "1") + protocolo(kK2, "100", "Autorizado o uso do CT-e", "2"));
    // An exception from the callback passes through to the caller, so the caller has to expect a
    // list that is partly filled.
    EXPECT_THROW(aplicaRespostaAoLote(leRespostaDoLote(duas), *ds2,
                                      [](const QString &k) {
                                          if (k == kK2)
                                              throw std::runtime_error("arquivo não encontrado");
                                          return arquivoDe(k);
                                      }),
                 std::runtime_error);
    // Nothing is rolled back: the first row stays as written and the second has its code but no
    // XML. A row with 100 is therefore no proof that its document was read.
    const QList<Linha> l = linhas(*ds2);
    EXPECT_EQ(l.value(0).status, QStringLiteral("100"));
    EXPECT_EQ(l.value(1).status, QStringLiteral("100"));   // the code was written before the file was read
    EXPECT_TRUE(l.value(1).xml.isEmpty());

    // Text that is not XML is refused while the answer is being read, before a list is involved,
    // so no row can have changed.
    EXPECT_THROW(leRespostaDoLote(QStringLiteral("Erro no servidor")), xml::XmlError);
}

TEST(RetornoDoLote, theCopyBackFillsEightColumnsAfterProtocolsAndFourAfterABatchStatus)
{
    // The grid rows have no access key yet, so they can be matched to the list by branch and
    // control but not by key.
    auto grade = lista({QString(), QString(), QString()});   // the grid: same keys of bills
    auto batch = lista({kK1, kK2});
    batch->first();
    batch->edit();
    // With the access key already in the row, these seven fields make the eight columns that are
    // copied after protocols.
    for (const auto &[campo, valor] : {std::pair{"Conhecimento", "00000001"}, {"CodigoDoErroCte", "100"}, {"NumeroDoProtocolo", "135"},
                                       {"XML_CTe", "<x/>"}, {"XMLFisco", "<x/>"}, {"DescricaoDoErro", "Autorizado"}, {"ReEnvia", "NAO"}})
        batch->fieldByName(QLatin1String(campo))->setAsString(QLatin1String(valor));
    batch->post();
    // a list row whose bill is no longer in the grid
    batch->append();
    // This row shares the branch, but control 000000000099 matches no bill in the grid.
    batch->fieldByName(QStringLiteral("FilialLancamento"))->setAsString(QStringLiteral("01"));
    batch->fieldByName(QStringLiteral("Controle"))->setAsString(QStringLiteral("000000000099"));
    batch->fieldByName(QStringLiteral("CodigoDoErroCte"))->setAsString(QStringLiteral("225"));
    batch->post();
    // The grid is put on its last row, away from the bills to be updated, so that a cursor left
    // where the copy ended would be noticed.
    grade->setRecNo(3);

    copiaParaAGrade(*batch, *grade, true);
    // The copy searches the grid and must return it to the row it was on. The count of three shows
    // that the list row without a bill was passed over, not appended.
    EXPECT_EQ(grade->recNo(), 3);
    EXPECT_EQ(grade->recordCount(), 3);
    grade->first();
    EXPECT_EQ(linhas(*grade).value(0), (Linha{QStringLiteral("100"), QStringLiteral("Autorizado"), QStringLiteral("135"), QStringLiteral("<x/>")}));

    // the grid's first bill was numbered by this batch's build: it takes the list's key
    grade->first();
    // The cursor was set to the first row again because reading the rows had moved it to the end.
    EXPECT_EQ(grade->fieldByName(QStringLiteral("DACTE"))->asString(), kK1);

    // This grid has a single bill with an access key of its own, which differs from the list's key
    // for the same branch and control. The test can thus tell a kept key from a copied one.
    auto grade4 = lista({QStringLiteral("35261211222333000181570010000000031000000033")});
    // The last argument is false for an answer that gave a batch status: number, code, description
    // and resend flag are copied, and the key, protocol number and both XML columns stay as they
    // were.
    copiaParaAGrade(*batch, *grade4, false);
    grade4->first();
    EXPECT_EQ(grade4->fieldByName(QStringLiteral("DACTE"))->asString(), QStringLiteral("35261211222333000181570010000000031000000033"));
    // The list row does hold a protocol number and XML, so their absence here shows that they were
    // left out and not merely empty at the source.
    EXPECT_EQ(linhas(*grade4).value(0), (Linha{QStringLiteral("100"), QStringLiteral("Autorizado"), {}, {}}));
    grade4->first();
    EXPECT_EQ(grade4->fieldByName(QStringLiteral("Conhecimento"))->asString(), QStringLiteral("00000001"));
    EXPECT_EQ(grade4->fieldByName(QStringLiteral("ReEnvia"))->asString(), QStringLiteral("NAO"));
}

TEST(RetornoDoLote, theEndorsementCopyNeedsItsFolderAndOverwrites)
{
    const QList<QPair<QString, QString>> autorizados{{kK1, QStringLiteral("<cteProc>1</cteProc>")},
                                                     {kK2, QStringLiteral("<cteProc>2</cteProc>")}};
    // A blank folder means that no endorsement copy is wanted. Nothing is written, and an empty
    // path gives no message either, unlike a folder that is named but does not exist.
    EXPECT_EQ(averbaLote(QStringLiteral("  "), autorizados).arquivos, 0);
    EXPECT_FALSE(averbaLote(QString(), autorizados).mensagem);

    QTemporaryDir pasta;
    // The path lies inside the temporary folder but is never created. The function must not create
    // it: it writes no file and returns a message that names the path.
    const QString falta = pasta.filePath(QStringLiteral("nao-existe"));
    const Averbacao semPasta = averbaLote(falta, autorizados);
    EXPECT_EQ(semPasta.mensagem.value_or(QString()),
              QString::fromUtf8("A pasta %1 não existe neste computador, por isso não será averbado este lote").arg(falta));
    EXPECT_EQ(semPasta.arquivos, 0);

    // The old file has 39 characters and the new content 22 with its line end. If the file were
    // overwritten without being truncated, the tail of the old text would remain and the
    // comparison below would fail.
    QFile antigo(pasta.filePath(kK1 + QStringLiteral("-cte.xml")));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("um texto antigo e mais longo que o novo");
    antigo.close();
    const Averbacao feita = averbaLote(pasta.path(), autorizados);
    EXPECT_FALSE(feita.mensagem);
    EXPECT_EQ(feita.arquivos, 2);
    for (const auto &[k, xml] : autorizados) {
        QFile f(pasta.filePath(k + QStringLiteral("-cte.xml")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file is opened without text mode, so the carriage return and line feed that the
        // function adds after the XML are compared as they were stored.
        EXPECT_EQ(QString::fromUtf8(f.readAll()), xml + QStringLiteral("\r\n"));
    }
}

TEST(RetornoDoLote, theServiceStatusCodeIsReadFromItsLastCStatLine)
{
    // The element may be indented, but it stands on a line of its own; the lines before and after
    // it do not affect the result.
    EXPECT_EQ(codigoDoStatusDoServico(QStringLiteral("<retConsStatServCte>\n  <cStat>107</cStat>\n  <xMotivo>ok</xMotivo>\n")),
              QStringLiteral("107"));
    // With two such lines the later one wins, so 108 is passed over. This text is not well-formed
    // XML, which shows that the function works on lines and does not parse a document.
    EXPECT_EQ(codigoDoStatusDoServico(QStringLiteral("<a>\n<cStat>108</cStat>\n<b>\n <cStat>109</cStat>\n")), QStringLiteral("109"));
    // Here the element shares its line with other tags and is not recognised. The result is an
    // empty string, the same as for empty input, so a caller must treat empty as an unknown
    // status.
    EXPECT_EQ(codigoDoStatusDoServico(QStringLiteral("<a><cStat>107</cStat></a>")), QString());
    EXPECT_EQ(codigoDoStatusDoServico(QString()), QString());
}
