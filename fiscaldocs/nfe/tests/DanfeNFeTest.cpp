// The DANFE as a user holds it: NF-e signed with the test certificate laid out, written to PDF
// and read back by outside tools (pdfinfo, pdftotext, and zbarimg over pdftoppm's pages).
#include "fiscaldocs/nfe/danfe/DanfeNFe.h"

#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"
#include "fiscaldocs/nfe/base/ExcecoesNFe.h"
#include "fiscaldocs/nfe/tests/LoteNFeAssinado.h"
#include "fiscaldocs/nfe/tests/NFeDeTeste.h"
#include "platform/print/PageModel.h"
#include "platform/print/PageRender.h"
#include "platform/print/Report.h"
#include "tests/support/LeituraDoPdf.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv::fiscal::nfe;
using cv::fiscal::ChaveEmGrupos;
using cv::test::kChaveNFe;

namespace {

// The number nfeProc puts in nProt and the one the pages are searched for. It has fifteen digits,
// the length that the one-item test's pattern looks for when it checks that no protocol is
// printed.
const QString kProtocolo = QStringLiteral("135140001234567");

// An XML declaration may stand only at the very start of a document, so an NF-e has to lose its
// own before nfeProc puts it inside another element.
QString semDeclaracao(QString xml)
{
    // The 2 steps over the "?>" itself, and trimmed() drops the line break that may follow it.
    // Text without a declaration is returned untouched, so calling this twice on the same text
    // does no harm.
    if (xml.startsWith(QLatin1String("<?xml")))
        xml = xml.mid(xml.indexOf(QLatin1String("?>")) + 2).trimmed();
    return xml;
}

// The test NF-e of layout 3.10 with `itens` product lines (codes 001, 002, ...), the
// shipper's bill with three instalments, the carrier with its vehicle and volumes, and free
// texts with the line delimiter; signed as the issuer signs it.
QString nfeComItens(int itens, const QString &tpAmb = QStringLiteral("2"))
{
    // The test NF-e must hold a product line numbered 1, which serves as the pattern for the
    // others. The cut runs from its opening tag to the end of the first closing tag; the 6 is the
    // length of "</det>".
    QString x = cv::test::nfeDeTeste(QStringLiteral("3.10"));
    const qsizetype ini = x.indexOf(QLatin1String("<det nItem=\"1\">"));
    const qsizetype fim = x.indexOf(QLatin1String("</det>")) + 6;
    const QString modelo = x.mid(ini, fim - ini);
    QString dets;
    for (int i = 1; i <= itens; ++i) {
        QString d = modelo;
        // The padded code serves twice: toInt() turns it back into the plain number for nItem,
        // while cProd keeps the zeros. For i = 7 the line gets nItem="7" and cProd P007, the form
        // the tests look for.
        const QString codigo = cv::text::formatFloat(u"000", i);
        d.replace(QStringLiteral("nItem=\"1\""), QStringLiteral("nItem=\"%1\"").arg(codigo.toInt()));
        d.replace(QStringLiteral("<cProd>001</cProd>"), QStringLiteral("<cProd>P%1</cProd>").arg(codigo));
        // Every seventh line carries a description long enough to take two lines.
        if (i % 7 == 0)
            d.replace(QStringLiteral("<xProd>PECA DE REPOSICAO</xProd>"),
                      QStringLiteral("<xProd>PECA DE REPOSICAO PARA EIXO TRASEIRO DE CAMINHAO PESADO COM SUPORTE E PARAFUSOS</xProd>"));
        dets += d;
    }
    // The positions ini and fim are still good here because x has not been changed since they were
    // taken; any edit of x in front of the product line must come after this replacement.
    x.replace(ini, fim - ini, dets);
    // The two volumes are there to be summed: gross 1250.750 + 20.000 = 1270.750 and net 1000.500
    // + 10.000 = 1010.500, the figures the sixty-item test expects. The three instalments of 50.00
    // make up the bill's 150.00. A change to these values has to be carried into that test.
    x.replace(QStringLiteral("<transp><modFrete>0</modFrete></transp>"),
              QStringLiteral("<transp><modFrete>1</modFrete><transporta><CNPJ>99888777000166</CNPJ><xNome>TRANSPORTADORA RAPIDA "
                             "LTDA</xNome><IE>222222222222</IE><xEnder>RODOVIA DOS BANDEIRANTES KM 10</xEnder><xMun>JUNDIAI</xMun>"
                             "<UF>SP</UF></transporta><veicTransp><placa>ABC1234</placa><UF>SP</UF></veicTransp><vol><qVol>12</qVol>"
                             "<esp>CAIXA</esp><marca>TESTE</marca><pesoL>1000.500</pesoL><pesoB>1250.750</pesoB></vol><vol><qVol>3</qVol>"
                             "<esp>PALETE</esp><pesoL>10.000</pesoL><pesoB>20.000</pesoB></vol></transp><cobr><fat><nFat>123</nFat>"
                             "<vOrig>150.00</vOrig><vDesc>0.00</vDesc><vLiq>150.00</vLiq></fat><dup><nDup>123-1</nDup>"
                             "<dVenc>2014-06-20</dVenc><vDup>50.00</vDup></dup><dup><nDup>123-2</nDup><dVenc>2014-07-20</dVenc>"
                             "<vDup>50.00</vDup></dup><dup><nDup>123-3</nDup><dVenc>2014-08-20</dVenc><vDup>50.00</vDup></dup></cobr>"
                             "<infAdic><infCpl>PEDIDO 4512|ENTREGAR NA DOCA 3</infCpl></infAdic>"));
    // The recipient's homologation name contains the words SEM VALOR FISCAL. If it stayed in a
    // production note, the test that looks for the absence of that phrase would find it in the
    // recipient's block.
    if (tpAmb != QLatin1String("2")) {
        x.replace(QStringLiteral("<tpAmb>2</tpAmb>"), QStringLiteral("<tpAmb>%1</tpAmb>").arg(tpAmb));
        // Only homologation names the recipient so.
        x.replace(QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"), QStringLiteral("COMERCIAL DESTINO LTDA"));
    }
    // Only the infNFe element goes to the signing helper; the 9 is the length of "</infNFe>". The
    // cut comes after all the edits above, so that what is signed is the final text.
    const qsizetype a = x.indexOf(QLatin1String("<infNFe")), b = x.indexOf(QLatin1String("</infNFe>")) + 9;
    return semDeclaracao(cv::test::nfeAssinadaDoLote(x.mid(a, b - a)));
}

// The NF-e inside the nfeProc the authority's answer makes of it.
QString nfeProc(const QString &nfe, const QString &cStat = QStringLiteral("100"), const QString &chave = kChaveNFe)
{
    // The arg() call belongs to the last literal alone, not to the whole sum, so a percent sign in
    // the NF-e's own text is never taken for a placeholder. Environment, receipt time, digest and
    // reason are the same whatever is passed; the cases differ only by status code and key.
    return QStringLiteral("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"3.10\">") + semDeclaracao(nfe)
           + QStringLiteral("<protNFe versao=\"3.10\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL_008i2</verAplic><chNFe>%1</chNFe>"
                            "<dhRecbto>2014-05-20T10:05:12-03:00</dhRecbto><nProt>%2</nProt><digVal>bm90IGEgZGlnZXN0</digVal>"
                            "<cStat>%3</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>")
                 .arg(chave, kProtocolo, cStat);
}

// Reads one labelled line of pdfinfo's output: from "Pages:   2" the field "Pages" gives "2". The
// label goes into the pattern as it is, so it must hold no characters special to regular
// expressions. A label that is not found gives an empty string, which then fails the caller's
// comparison.
QString infoDoPdf(const QString &pdf, const QString &campo)
{
    return QRegularExpression(campo + QStringLiteral(":\\s+([^\\n]+)"))
        .match(cv::test::saidaDoPrograma(QStringLiteral("pdfinfo"), {pdf}))
        .captured(1)
        .trimmed();
}

// The DANFE's bar codes as read at 200 dpi.
QStringList codigosLidos(const QString &pdf, const QString &pasta) { return cv::test::codigosLidosNoPdf(pdf, pasta, 200); }

// The item codes a page shows, in order.
QStringList codigosDosItens(const cv::print::Page &p)
{
    // Items are found by the name the layout gives them, not by their text or position. If the
    // layout names its code column otherwise, this list comes out empty and the sixty-item test
    // fails.
    QStringList r;
    for (const cv::print::PageItem &i : p.items)
        if (i.name == QLatin1String("CodigoDoItem"))
            r << i.text;
    return r;
}

// Each test gets a home and an output folder of its own, so files with the same name in two tests
// never meet.
class DanfeNFeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test writes to a folder
        // that could not be made.
        ASSERT_TRUE(saida.isValid());
        // With CV_DANFE_MANTER set to any non-empty value the folder outlives the test, and the
        // PDFs can be opened and looked at; unset or empty, it is removed.
        saida.setAutoRemove(qEnvironmentVariableIsEmpty("CV_DANFE_MANTER"));
    }

    // Writes into the test's folder and returns what the export returns, which the callers use as
    // the path to read back. Loops here export under one name more than once and read each result
    // before the next, so an export has to replace the file of the one before it.
    QString pdf(const QString &xml, const QString &nome, const QString &parametro = {})
    {
        return ExportarDanfePdf(xml, parametro, saida.filePath(nome));
    }

    // The logo test puts its picture in this folder and then names it by a relative path.
    cv::test::TemporaryHome m_home;
    QTemporaryDir saida{QStringLiteral("/tmp/danfe-saida-XXXXXX")};
};

}  // namespace

TEST_F(DanfeNFeTest, OneItemNoteFitsOnePageWithItsKeyReadBackFromTheBarCode)
{
    // One product line and no bill: the plain case, read back from the finished PDF rather than
    // from the page model.
    const QString arquivo = pdf(cv::test::nfeAssinadaDeTeste(QStringLiteral("3.10")), QStringLiteral("um.pdf"));
    EXPECT_EQ(infoDoPdf(arquivo, QStringLiteral("Pages")), QStringLiteral("1"));
    // A4 is 210 x 297 mm, which is 595.28 x 841.89 points. The pattern accepts the width with or
    // without decimals and a height beginning with 841 or 842, so rounding in the output does not
    // matter.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^595(\\.\\d+)? x 84[12]")).match(infoDoPdf(arquivo, QStringLiteral("Page size"))).hasMatch());
    const QString texto = cv::test::textoDaPaginaDoPdf(arquivo, 1);
    for (const QString &e : {ChaveEmGrupos(kChaveNFe), QStringLiteral("FOLHA 1/1"), QStringLiteral("TRANSPORTES DE TESTE LTDA"),
                             QStringLiteral("12.345.678/0001-95"), QStringLiteral("11.222.333/0001-81"), QStringLiteral("Nº 000.000.123"),
                             QStringLiteral("SÉRIE 001"), QStringLiteral("20/05/2014"), QStringLiteral("PECA DE REPOSICAO"),
                             QStringLiteral("150,00"),
                             QStringLiteral("18,00"), QStringLiteral("12,00"), QStringLiteral("1,0000"), QStringLiteral("0 - EMITENTE"),
                             QStringLiteral("RIO DE JANEIRO"), QStringLiteral("01001-000")})
        EXPECT_TRUE(texto.contains(e)) << e.toStdString() << "\n" << texto.toStdString();
    // The item's line: NCM, origin with tax situation, CFOP and unit in their columns.
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("87089990\\s+000\\s+6102\\s+UN"))));
    // No protocol is printed for a note the authority has not answered.
    EXPECT_FALSE(texto.contains(QRegularExpression(QStringLiteral("\\d{15} - "))));
    // The whole list is compared, so the page must carry exactly one readable code, of type
    // CODE-128, holding the key's digits without the spaces of the printed groups.
    EXPECT_EQ(codigosLidos(arquivo, saida.filePath(QStringLiteral("um"))), QStringList{QStringLiteral("CODE-128:") + kChaveNFe});
}

TEST_F(DanfeNFeTest, SixtyItemsContinueOnASecondSheetUnderTheHeaderRepeated)
{
    // Of the sixty lines, eight (7, 14, up to 56) have the long description, so the table is
    // filled with rows of unequal height when it is split between the sheets.
    const QString xml = nfeComItens(60);
    const cv::print::PageDocument doc = PaginasDoDanfe(xml, {});
    ASSERT_EQ(doc.pages.size(), 2);

    // Each item once, in order, the two sheets together; none runs past its sheet's table.
    QStringList todos;
    // The hundredth of a millimetre on each side absorbs floating-point rounding for items set
    // exactly on the margin. Two opposite corners are enough to prove that a whole rectangle lies
    // inside.
    const QRectF dentro = doc.setup.printableMm().adjusted(-0.01, -0.01, 0.01, 0.01);
    for (const cv::print::Page &p : doc.pages) {
        todos += codigosDosItens(p);
        for (const cv::print::PageItem &i : p.items)
            EXPECT_TRUE(dentro.contains(i.rectMm.topLeft()) && dentro.contains(i.rectMm.bottomRight())) << i.text.toStdString();
    }
    QStringList esperados;
    for (int i = 1; i <= 60; ++i)
        esperados << QStringLiteral("P") + cv::text::formatFloat(u"000", i);
    // Comparing the complete lists catches at once an item lost at the page break, one printed on
    // both sheets, and one out of order.
    EXPECT_EQ(todos, esperados);
    // The list comparison would also pass if nearly all items had been pushed to the second sheet;
    // this asks that the first be really used.
    EXPECT_GT(codigosDosItens(doc.pages[0]).size(), 10);
    // On the first sheet the items stop above the additional data.
    double fimDosItens = 0, inicioDosAdicionais = 1e9;
    // Positions grow downwards, so the lowest item is the one with the greatest bottom edge, and
    // it has to be less than the top of the additional data's heading.
    for (const cv::print::PageItem &i : doc.pages[0].items) {
        if (i.name == QLatin1String("CodigoDoItem"))
            fimDosItens = qMax(fimDosItens, i.rectMm.bottom());
        if (i.text == QLatin1String("DADOS ADICIONAIS"))
            inicioDosAdicionais = i.rectMm.top();
    }
    EXPECT_LT(fimDosItens, inicioDosAdicionais);

    const QString arquivo = ExportarDanfePdf(xml, {}, saida.filePath(QStringLiteral("sessenta.pdf")));
    EXPECT_EQ(infoDoPdf(arquivo, QStringLiteral("Pages")), QStringLiteral("2"));
    const QString primeira = cv::test::textoDaPaginaDoPdf(arquivo, 1), segunda = cv::test::textoDaPaginaDoPdf(arquivo, 2);
    EXPECT_TRUE(primeira.contains(QStringLiteral("FOLHA 1/2")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("FOLHA 2/2")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("DADOS DOS PRODUTOS / SERVIÇOS (CONTINUAÇÃO)")));
    EXPECT_TRUE(segunda.contains(ChaveEmGrupos(kChaveNFe)));
    EXPECT_TRUE(segunda.contains(QStringLiteral("P060")));
    // The recipient's block belongs to the first sheet only. The second repeats the header and the
    // key and leaves the rest of its height to the items.
    EXPECT_FALSE(segunda.contains(QStringLiteral("DESTINATÁRIO / REMETENTE")));
    // The first sheet's blocks: bill, carrier with summed volumes, free text broken at the delimiter.
    for (const QString &e : {QStringLiteral("123-1"), QStringLiteral("20/08/2014"), QStringLiteral("VALOR LÍQUIDO: R$ 150,00"),
                             QStringLiteral("TRANSPORTADORA RAPIDA LTDA"), QStringLiteral("99.888.777/0001-66"), QStringLiteral("ABC1234"),
                             QStringLiteral("1 - DEST/REM"), QStringLiteral("1.270,750"), QStringLiteral("1.010,500"), QStringLiteral("CAIXA")})
        EXPECT_TRUE(primeira.contains(e)) << e.toStdString() << "\n" << primeira.toStdString();
    // A dot does not match a line break, so the two texts must be on different lines, with nothing
    // but blanks after the first. The ".*" lets pdftotext put text from a column to the left in
    // front of the second.
    EXPECT_TRUE(primeira.contains(QRegularExpression(QStringLiteral("PEDIDO 4512\\s*\\n.*ENTREGAR NA DOCA 3"))));
    EXPECT_FALSE(primeira.contains(QStringLiteral("4512|ENTREGAR")));
    // Both sheets carry the key as a bar code.
    EXPECT_EQ(codigosLidos(arquivo, saida.filePath(QStringLiteral("sessenta"))),
              (QStringList{QStringLiteral("CODE-128:") + kChaveNFe, QStringLiteral("CODE-128:") + kChaveNFe}));
}

TEST_F(DanfeNFeTest, HomologationIsMarkedWithoutFiscalValueAndProductionIsNot)
{
    // The first case takes the default phrase, the second replaces it by parameter, and the third
    // is a production note, where the phrase must be missing.
    struct Caso
    {
        const char *tpAmb;
        const char *parametro;
        const char *frase;
        bool impressa;
    };
    const Caso casos[] = {
        {"2", "", "SEM VALOR FISCAL", true},
        {"2", "FraseHomologacao=DOCUMENTO DE TESTE", "DOCUMENTO DE TESTE", true},
        {"1", "", "SEM VALOR FISCAL", false},
    };
    // Sixty items make two sheets, and the second is the stricter check: it has no recipient's
    // block, so the homologation name cannot supply the words SEM VALOR FISCAL there.
    for (const Caso &c : casos) {
        const QString arquivo = pdf(nfeComItens(60, QLatin1String(c.tpAmb)), QStringLiteral("amb%1.pdf").arg(QLatin1String(c.tpAmb)),
                                    QLatin1String(c.parametro));
        // The mark is on every sheet.
        for (int p = 1; p <= 2; ++p)
            EXPECT_EQ(cv::test::textoDaPaginaDoPdf(arquivo, p).contains(QLatin1String(c.frase)), c.impressa) << c.tpAmb << " " << c.parametro << " " << p;
    }
}

TEST_F(DanfeNFeTest, ProtocolIsPrintedOnlyWhenTheNfeProcAuthorisesThisNote)
{
    const QString nfe = cv::test::nfeAssinadaDeTeste(QStringLiteral("3.10"));
    // A key of full length from the same issuer and series, but for note 124 instead of 123: a
    // protocol that is good in itself and belongs to another document.
    const QString outraChave = QStringLiteral("35140512345678000195550010000001241000045678");
    struct Caso
    {
        QString xml;
        bool impresso;
        const char *porque;
    };
    // The protocol number is in the XML in the first four cases, so its presence alone must not
    // get it printed. Both conditions count: a status of 100 or 150, and a key equal to that of
    // the note.
    const Caso casos[] = {
        {nfeProc(nfe), true, "authorised"},
        {nfeProc(nfe, QStringLiteral("150")), true, "authorised late"},
        {nfeProc(nfe, QStringLiteral("110")), false, "usage denied"},
        {nfeProc(nfe, QStringLiteral("100"), outraChave), false, "another note's protocol"},
        {nfe, false, "no protocol"},
    };
    for (const Caso &c : casos) {
        const QString texto = cv::test::textoDaPaginaDoPdf(pdf(c.xml, QStringLiteral("protocolo.pdf")), 1);
        // The time is printed as the authority wrote it, without conversion:
        // 2014-05-20T10:05:12-03:00 becomes 20/05/2014 10:05:12 whatever the time zone of the
        // machine.
        EXPECT_EQ(texto.contains(kProtocolo + QStringLiteral(" - 20/05/2014 10:05:12")), c.impresso) << c.porque << "\n"
                                                                                                     << texto.toStdString();
        // A protocol that is not accepted takes away only its own line; the DANFE is still laid
        // out with the key.
        EXPECT_TRUE(texto.contains(ChaveEmGrupos(kChaveNFe))) << c.porque;
    }
    // Printed in contingency before any answer, the box says so instead.
    const QString contingencia = QString(nfe).replace(QStringLiteral("<tpEmis>1</tpEmis>"), QStringLiteral("<tpEmis>2</tpEmis>"));
    // value(0) gives an empty page if none was laid out, so the checks below fail instead of
    // reading past the end of the list. contains() on a string list asks for a whole entry equal
    // to the phrase, not for a part of one.
    const QStringList textos = PaginasDoDanfe(contingencia, {}).pages.value(0).texts();
    EXPECT_TRUE(textos.contains(TDanfeSettings().FraseContingencia));
    // The same note with normal emission, also without a protocol, must not show the phrase: it
    // follows tpEmis and not the mere lack of an answer.
    EXPECT_FALSE(PaginasDoDanfe(nfe, {}).pages.value(0).texts().contains(TDanfeSettings().FraseContingencia));
}

TEST_F(DanfeNFeTest, OlderLayoutsAreReadFromTheirXmlAlone)
{
    for (const char *versao : {"1.10", "2.00"}) {
        const QString v = QLatin1String(versao);
        // These layouts are checked on the page model, without going through a PDF, and with no
        // parameter that tells the version; the layout has to be recognised from the XML.
        const cv::print::PageDocument doc = PaginasDoDanfe(cv::test::nfeAssinadaDeTeste(v), {});
        // Fatal, because the next line indexes the first page.
        ASSERT_EQ(doc.pages.size(), 1) << versao;
        const QString texto = doc.pages[0].texts().join(QLatin1Char('\n'));
        for (const QString &e : {ChaveEmGrupos(cv::test::chaveDaNFeDeTeste(v)), QStringLiteral("20/05/2014"),
                                 QStringLiteral("PECA DE REPOSICAO"), QStringLiteral("150,00"),
                                 QStringLiteral("SEM VALOR FISCAL"), QStringLiteral("VENDA")})
            EXPECT_TRUE(texto.contains(e)) << versao << " " << e.toStdString();
        // The texts were joined with line breaks, which \s+ matches, so this also proves that the
        // three columns follow one another in the page model.
        EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("87089990\\s+000\\s+6102")))) << versao;
    }
}

TEST_F(DanfeNFeTest, WhatIsNoNfeRaisesTheDanfeException)
{
    // The namespace is changed wherever it occurs, so the document stays well formed and can be
    // refused only for what it is.
    QString outroNamespace = cv::test::nfeDeTeste(QStringLiteral("3.10"));
    outroNamespace.replace(QStringLiteral("http://www.portalfiscal.inf.br/nfe"), QStringLiteral("http://www.portalfiscal.inf.br/cte"));
    QString chaveCurta = cv::test::nfeDeTeste(QStringLiteral("3.10"));
    // The 44 digits of the key give way to the four of "3514", while the NFe prefix and the rest
    // of the document stay as they were.
    chaveCurta.replace(QStringLiteral("Id=\"NFe") + kChaveNFe, QStringLiteral("Id=\"NFe3514"));
    // 3 x 1024 x 1024 one-byte letters are 3145728 bytes, clearly over the limit, and the element
    // around them stays well formed, so the size is what has to be refused.
    const QString grande = cv::test::nfeDeTeste(QStringLiteral("3.10")).replace(
        QStringLiteral("<natOp>VENDA</natOp>"), QStringLiteral("<natOp>%1</natOp>").arg(QString(3 * 1024 * 1024, QLatin1Char('A'))));
    struct Caso
    {
        QString xml, parametro;
        const char *porque;
    };
    // In the last two cases the document is the good one and the parameter is at fault. Compare
    // the relative logo.png that the component test accepts, and ImprimirUnidadeTributada=talvez,
    // which raises nothing.
    const Caso casos[] = {
        {QString(), {}, "empty"},
        {QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe>"), {}, "not well formed"},
        {QStringLiteral("<!DOCTYPE NFe [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>") + cv::test::nfeDeTeste(QStringLiteral("3.10")), {},
         "document type"},
        {outroNamespace, {}, "another namespace"},
        {QStringLiteral("<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"3.10\"/>"), {}, "not an NF-e"},
        {chaveCurta, {}, "key cut short"},
        {grande, {}, "over 2 MB"},
        {cv::test::nfeDeTeste(QStringLiteral("3.10")), QStringLiteral("LogotipoEmitente=/etc/logo.png"), "logo outside the installation"},
        {cv::test::nfeDeTeste(QStringLiteral("3.10")), QStringLiteral("QtdeCopias=duas"), "copies not a number"},
    };
    int previas = 0;
    // The hook receives the document in place of the preview, so the test can count the calls. The
    // previous hook is kept, because it must go back before the local variables this one refers to
    // cease to exist.
    auto antes = cv::print::setPagePreviewHook([&](const cv::print::PageDocument &) { ++previas; });
    for (const Caso &c : casos) {
        try {
            VisualizarDanfe(c.xml, c.parametro);
            // A non-fatal failure, so the loop goes on and one run reports all the cases that
            // raise nothing.
            ADD_FAILURE() << c.porque << ": no exception";
        } catch (const EfdNFeExportarPreverDanfeException &e) {
            EXPECT_FALSE(e.message().isEmpty()) << c.porque;
        }
        // The export has to refuse the same input with the same exception as the preview.
        EXPECT_THROW(ExportarDanfePdf(c.xml, c.parametro, saida.filePath(QStringLiteral("ruim.pdf"))), EfdNFeExportarPreverDanfeException)
            << c.porque;
    }
    cv::print::setPagePreviewHook(antes);
    // Refusal has to come before anything is shown, and below, before anything is written. All
    // cases share the one file name, so a single look after the loop covers them.
    EXPECT_EQ(previas, 0);
    EXPECT_FALSE(QFile::exists(saida.filePath(QStringLiteral("ruim.pdf"))));
}

TEST_F(DanfeNFeTest, ComponentShowsTheDanfeWithItsLogoAndTheParametersOverIt)
{
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkGreen);
    ASSERT_TRUE(logo.save(m_home.path() + QStringLiteral("/logo.png")));
    QList<cv::print::PageDocument> vistos;
    auto antes = cv::print::setPagePreviewHook([&](const cv::print::PageDocument &d) { vistos << d; });
    // Counts the pictures of the first page only; each comparison adds 0 or 1. An image item whose
    // picture is null is not counted, so a logo that failed to load cannot pass for a printed one.
    auto imagens = [](const cv::print::PageDocument &d) {
        int n = 0;
        for (const cv::print::PageItem &i : d.pages.value(0).items)
            n += i.kind == cv::print::PageItem::Kind::Image && !i.image.isNull();
        return n;
    };

    TfdNFe nfe;
    // A relative name, found in the test's home, where the picture was saved above.
    nfe.DanfeSettings().LogotipoEmitente = QStringLiteral("logo.png");
    const QString xml = nfeProc(cv::test::nfeAssinadaDeTeste(QStringLiteral("3.10")));
    nfe.VisualizarDanfe(QStringLiteral("000000000000001"), xml, {});
    // The parameters go over the component's settings for this call: two copies, and the logo
    // taken off although the settings still name it.
    nfe.VisualizarDanfe({}, xml, QStringLiteral("QtdeCopias=2\nLogotipoEmitente="));
    // A logo that is not there prints none; the DANFE itself goes on.
    nfe.DanfeSettings().LogotipoEmitente = QStringLiteral("img\\nao-existe.png");
    nfe.VisualizarDanfe({}, xml, {});
    // The free function has no component settings behind it, so here the logo can come only from
    // the parameter.
    VisualizarDanfe(xml, QStringLiteral("LogotipoEmitente=logo.png"));
    cv::print::setPagePreviewHook(antes);

    // The previews were collected in the order of the calls above, and the indexes below follow
    // it. The check is fatal because they would otherwise run past the list.
    ASSERT_EQ(vistos.size(), 4);
    EXPECT_EQ(imagens(vistos[0]), 1);
    EXPECT_EQ(vistos[0].setup.copies, 1);
    EXPECT_EQ(imagens(vistos[1]), 0);
    EXPECT_EQ(vistos[1].setup.copies, 2);
    EXPECT_EQ(imagens(vistos[2]), 0);
    EXPECT_EQ(imagens(vistos[3]), 1);
    EXPECT_TRUE(vistos[0].pages[0].texts().join(QLatin1Char(' ')).contains(kProtocolo));
}

TEST_F(DanfeNFeTest, ParametersChooseTheBillBlockAndTheTaxableUnit)
{
    // uTrib alone becomes CX and the commercial unit stays UN, so finding CX on the page tells
    // which of the two was printed.
    const QString xml = nfeComItens(1).replace(QStringLiteral("<uTrib>UN</uTrib>"), QStringLiteral("<uTrib>CX</uTrib>"));
    struct Caso
    {
        const char *parametro;
        bool fatura, tributavel;
    };
    // The last case shows two rules for reading parameters: names are matched without regard to
    // case, since imprimirduplicata=false does switch the block off, and a value that is neither
    // true nor false leaves the taxable unit unprinted, as by default.
    const Caso casos[] = {
        {"", true, false},
        {"ImprimirDuplicata=0\nImprimirUnidadeTributada=True", false, true},
        {"imprimirduplicata=false\nImprimirUnidadeTributada=talvez", false, false},
    };
    for (const Caso &c : casos) {
        const cv::print::PageDocument doc = PaginasDoDanfe(xml, ParametrosDoDanfe(QLatin1String(c.parametro)));
        const QStringList textos = doc.pages.value(0).texts();
        // The title must be an entry of its own, while the instalment number is searched for in
        // the joined text, where it may stand together with other words.
        EXPECT_EQ(textos.contains(QStringLiteral("FATURA / DUPLICATAS")), c.fatura) << c.parametro;
        EXPECT_EQ(textos.join(QLatin1Char(' ')).contains(QStringLiteral("123-2")), c.fatura) << c.parametro;
        EXPECT_EQ(textos.contains(QStringLiteral("CX")), c.tributavel) << c.parametro;
    }
}

TEST_F(DanfeNFeTest, AdditionalDataTooLongForItsBoxContinuesOnASheetOfItsOwn)
{
    QStringList observacoes;
    // Two digits keep any line from being part of another. Without the zero, "OBSERVACAO 1" would
    // also be counted inside "OBSERVACAO 10" and the count of one below would fail.
    for (int i = 1; i <= 40; ++i)
        observacoes << QStringLiteral("OBSERVACAO ") + cv::text::formatFloat(u"00", i);
    // The bar is the line delimiter of the free text, so this gives forty separate lines in place
    // of the two of the test note.
    const QString xml = nfeComItens(1).replace(QStringLiteral("PEDIDO 4512|ENTREGAR NA DOCA 3"), observacoes.join(QLatin1Char('|')));
    const cv::print::PageDocument doc = PaginasDoDanfe(xml, {});
    ASSERT_EQ(doc.pages.size(), 2);
    const QString primeira = doc.pages[0].texts().join(QLatin1Char('\n')), segunda = doc.pages[1].texts().join(QLatin1Char('\n'));
    // Each line once, the first ones on the first sheet, the last on the second.
    for (const QString &o : observacoes)
        EXPECT_EQ(primeira.count(o) + segunda.count(o), 1) << o.toStdString();
    EXPECT_TRUE(primeira.contains(observacoes.first()));
    EXPECT_TRUE(segunda.contains(observacoes.last()));
    EXPECT_TRUE(segunda.contains(QStringLiteral("DADOS ADICIONAIS (CONTINUAÇÃO)")));
    EXPECT_TRUE(doc.pages[1].texts().contains(QStringLiteral("FOLHA 2/2")));
    // The single item stays on the first sheet; the second carries the rest of the text and does
    // not repeat the product table.
    EXPECT_FALSE(segunda.contains(QStringLiteral("P001")));
    // A sheet of its own is marked as the others are.
    EXPECT_TRUE(doc.pages[1].find(QStringLiteral("MarcaDagua")));
}

TEST_F(DanfeNFeTest, ValuesTooWideForTheirBoxArePrintedSmallerNotCut)
{
    const QString endereco = QStringLiteral("AVENIDA DOUTOR JOSE BONIFACIO DE ANDRADA E SILVA COM RUA XV DE NOVEMBRO");
    QString xml = nfeComItens(1);
    xml.replace(QStringLiteral("<xLgr>AVENIDA BRASIL</xLgr><nro>200</nro>"),
                QStringLiteral("<xLgr>%1</xLgr><nro>20000</nro><xCpl>BLOCO B SALA 1201</xCpl>").arg(endereco));
    // The quantity and the value changed below still agree: 987654.3210 units at the 150.00 of the
    // original single unit make 148148148.15.
    xml.replace(QStringLiteral("<qCom>1.0000</qCom>"), QStringLiteral("<qCom>987654.3210</qCom>"));
    xml.replace(QStringLiteral("<vProd>150.00</vProd>"), QStringLiteral("<vProd>148148148.15</vProd>"));
    const cv::print::PageDocument doc = PaginasDoDanfe(xml, {});
    // A scratch document that exists only so that the canvas can measure text; nothing of it is
    // laid out or checked.
    cv::print::PageDocument medida;
    cv::print::Canvas regua(medida);
    // Finds the first text that begins with the whole value, so one cut short is not found and is
    // reported as not printed. The width is measured in the item's own font, which lets a reduced
    // size count as fitting.
    auto cabe = [&](const QString &inicio) {
        for (const cv::print::PageItem &i : doc.pages.value(0).items)
            if (i.kind == cv::print::PageItem::Kind::Text && i.text.startsWith(inicio)) {
                regua.setFont(i.font);
                return regua.textWidthMm(i.text) <= i.rectMm.width();
            }
        ADD_FAILURE() << inicio.toStdString() << " not printed";
        return false;
    };
    // Only the start of the line is given: the house number and the complement follow the street
    // in the same address, and the measured width takes in whatever that item holds.
    EXPECT_TRUE(cabe(endereco));
    EXPECT_TRUE(cabe(QStringLiteral("987.654,3210")));
    EXPECT_TRUE(cabe(QStringLiteral("148.148.148,15")));
}
