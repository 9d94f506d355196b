// The print entry through the in-process billing server: the title filled from the duplicata,
// its payer and account; the detail area over several pages; a fresh title per call; the
// messages of a missing duplicata or account; the logo of each company; the PDF of the e-mail;
// the pre-printed forms and the mark of Blq0356.
#include "collection/printouts/tests/FixtureDoBloqueto.h"

#include "collection/printouts/Bloquetos.h"
#include "tests/support/TextoDoPdf.h"

#include <QFile>
#include <QFileInfo>

using namespace cv;
using namespace cv::collection;
using namespace cv::collection::printouts;
using namespace cv::collection::printouts::teste;
using Situacao = ResultadoDoBloqueto::Situacao;

namespace {

// Gives the lines of a named item on the document's first page. A missing item gives one marker
// line, so a comparison fails with a readable text where a null pointer would crash. The document
// must have at least one page.
QStringList memo(const print::PageDocument &d, const char *nome)
{
    const print::PageItem *i = d.pages.first().find(QLatin1String(nome));
    return i ? i->text.split(u'\n') : QStringList{QStringLiteral("<ausente>")};
}

// The same lookup for a one-line item, with the same marker when it is absent.
QString texto(const print::PageDocument &d, const char *nome)
{
    const print::PageItem *i = d.pages.first().find(QLatin1String(nome));
    return i ? i->text : QStringLiteral("<ausente>");
}

} // namespace

TEST_F(FixtureDoBloqueto, fortyBillsGiveAContinuationPageOfValueZeroThenTheLastBoletoWithTotalsAndObservations)
{
    CV_REQUIRE_ENGINE();
    // Forty bills are more than the 37 that a page of the detail area takes, so three are left for
    // a second page. Each page arrives at the preview hook as a document of its own.
    fatura("00000601", "701", 40, "12345678901", 250.0, 2.5);
    const ResultadoDoBloqueto r = ImprimeBloqueto("01", "F01", "00000601", "001/001", "09", true, "PERSONALIZADO", "NAO");
    EXPECT_EQ(r.situacao, Situacao::Visualizado) << r.mensagem.toStdString();
    ASSERT_EQ(vistos.size(), 2);

    const QStringList primeira = memo(vistos[0], "txtInstrucoes");
    // The heading and a rule, 37 bills, then the closing rule and the continuation mark.
    ASSERT_EQ(primeira.size(), 2 + 37 + 2);
    EXPECT_TRUE(primeira[0].startsWith(QStringLiteral("CTRC     ORI/DES  REMETENTE/DESTINATÁRIO")));
    EXPECT_EQ(primeira[1], QString(98, u'-'));
    EXPECT_EQ(primeira[39], QString(98, u'-'));
    // The mark ends flush with the 98-column rule: 83 blanks and its 15 characters.
    EXPECT_EQ(primeira[40], QString(83, u' ') + QStringLiteral("Continua......."));
    // The value box of the continuation page is zero; the amount due stands on the last page
    // alone.
    EXPECT_EQ(texto(vistos[0], "txtValorDocumento2"), QStringLiteral("0,00"));
    // the continuation's instruction box holds only the title's own lines, not the account's
    EXPECT_FALSE(memo(vistos[0], "txtInstrucoes2").join(u'|').contains(QStringLiteral("NAO RECEBER APOS O VENCIMENTO")));
    EXPECT_TRUE(memo(vistos[1], "txtInstrucoes2").join(u'|').contains(QStringLiteral("NAO RECEBER APOS O VENCIMENTO")));
    // the first bill has twelve invoices: marked, the lowest number printed; the second one is not
    EXPECT_EQ(primeira[2].mid(9, 7), QStringLiteral("SPO/CPQ"));
    EXPECT_EQ(primeira[2].mid(64, 9), QStringLiteral("NF01 + CI"));
    EXPECT_EQ(primeira[3].mid(64, 9), QStringLiteral("NF01   CI"));
    for (const QString &l : primeira)
        EXPECT_LE(l.size(), kLarguraDoDetalhe);

    const QStringList ultima = memo(vistos[1], "txtInstrucoes");
    // One rule, bills 38 to 40, two lines ending in the totals, and the six lines of the
    // observations, which open with a blank one.
    ASSERT_EQ(ultima.size(), 1 + 3 + 2 + 6);
    EXPECT_EQ(ultima[0], QString(98, u'-'));
    EXPECT_TRUE(ultima[1].startsWith(QStringLiteral("000000038"))) << ultima[1].toStdString();
    EXPECT_TRUE(ultima[3].startsWith(QStringLiteral("000000040")));
    // The totals cover both pages: 40 bills, and 12 + 39 = 51 invoices.
    EXPECT_EQ(ultima[5].left(35), QStringLiteral("TOTAIS - CTRC(s)   40 - NF(s)    51"));
    EXPECT_EQ(ultima[6], QString());
    EXPECT_TRUE(ultima[7].contains(QStringLiteral("O B S E R V A Ç Õ E S")));
    // The observations split the balance: 250.00 less the fee of 2.50 is 247.50, and adding the
    // fee gives 250.00 again.
    EXPECT_EQ(ultima[8], QStringLiteral("Valor da Duplicata R$      247,50"));
    EXPECT_EQ(ultima[9], QStringLiteral("Taxa Bancária      R$        2,50 (+)"));
    EXPECT_EQ(ultima[10], QStringLiteral("Valor Devido       R$      250,00 (=)"));
    // The value box shows the balance plus the fee, 250.00 + 2.50.
    EXPECT_EQ(texto(vistos[1], "txtValorDocumento2"), QStringLiteral("252,50"));
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(FixtureDoBloqueto, theTitleIsFilledFromTheDuplicataPayerAndAccount)
{
    CV_REQUIRE_ENGINE();
    fatura("00000602", "701", 1, "12345678901234", 100.0, 0);
    ImprimeBloqueto("01", "F01", "00000602", "001/001", "09", true, "PADRAO", "NAO");
    // The title stays in the shared form after the call, so it can be read once printing is over.
    const TbolTitulo &t = Form_Blq().bolTitulo();
    // Carteira 09 comes first, then the first 11 of the 14 digits stored: 12345678901234 loses its
    // last three.
    EXPECT_EQ(t.NossoNumero, QStringLiteral("0912345678901"));
    EXPECT_EQ(t.NumeroDocumento, QStringLiteral("00000602 F01"));
    EXPECT_EQ(t.Sacado.NumeroCPFCGC, QStringLiteral("11222333000144"));
    EXPECT_EQ(t.Sacado.TipoInscricao, TTipoInscricao::tiPessoaJuridica);
    // Type, street and number are stored in separate columns and joined with single blanks.
    EXPECT_EQ(t.Sacado.Endereco.Rua, QStringLiteral("RUA DAS FLORES 45"));
    EXPECT_EQ(t.Sacado.Endereco.CEP, QStringLiteral("13010000"));
    EXPECT_EQ(t.Cedente.Nome, QStringLiteral("TRANSPORTES DEMONSTRACAO LTDA"));
    // This field carries the series and the invoice number, not a mail address.
    EXPECT_EQ(t.Cedente.Endereco.EMail, QStringLiteral("F01-00000602"));
    EXPECT_EQ(t.AceiteDocumento, TAceiteDocumento::adNao);
    // The day after the due date, which fatura sets to 5 January 2027 for the first parcel.
    EXPECT_EQ(t.DataMulta.paraQDate(), QDate(2027, 1, 6));
    EXPECT_EQ(t.ValorDocumento, Dinheiro::deCentavos(10000));
    ASSERT_EQ(vistos.size(), 1);
    // the account's five free instructions, empty ones included, in all three parts
    const QStringList livres{QStringLiteral("NAO RECEBER APOS O VENCIMENTO"), QString(), QStringLiteral("TERCEIRA"), QString(),
                             QStringLiteral("QUINTA")};
    // The lines that come before the account's instructions can differ between the parts, so only
    // the last five are compared.
    for (const char *parte : {"txtInstrucoes", "txtInstrucoes2", "txtInstrucoes3"})
        EXPECT_EQ(memo(vistos[0], parte).mid(memo(vistos[0], parte).size() - 5), livres) << parte << memo(vistos[0], parte).join(u'|').toStdString();

    // The same invoice is printed again in the other layout; clearing the list makes the count
    // below cover this call alone.
    vistos.clear();
    ImprimeBloqueto("01", "F01", "00000602", "001/001", "09", true, "PERSONALIZADO", "NAO");
    ASSERT_EQ(vistos.size(), 1);
    // the instruction lines of the title's values, then the account's non-empty ones
    EXPECT_EQ(memo(vistos[0], "txtInstrucoes2"),
              (QStringList{QStringLiteral("Cobrar juros de R$ 0,33 por dia de atraso para pagamento a partir de 06/01/2027"), livres[0],
                           livres[2], livres[4]}));
    // The personalised layout keeps its detail area for the bills, so the account's instructions
    // must not appear there.
    EXPECT_FALSE(memo(vistos[0], "txtInstrucoes").join(u'|').contains(QStringLiteral("TERCEIRA")));
}

TEST_F(FixtureDoBloqueto, aMissingDuplicataOrAccountSaysSoAndPrintsNothing)
{
    CV_REQUIRE_ENGINE();
    // No account 799 is inserted, so this duplicata is found and the lookup of its account is what
    // fails. The invoice asked for first, 00009999, does not exist at all.
    fatura("00000603", "799", 0, "1", 100.0, 0);   // a bearer without account
    EXPECT_EQ(ImprimeBloqueto("01", "F01", "00009999", "001/001", "", true, "PADRAO", "NAO").situacao, Situacao::NaoEncontrado);
    const ResultadoDoBloqueto semConta = ImprimeBloqueto("01", "F01", "00000603", "001/001", "", true, "PADRAO", "NAO");
    EXPECT_EQ(semConta.situacao, Situacao::Falhou);
    // Tells the caller that the user has already seen the message, so it need not be shown again.
    EXPECT_TRUE(semConta.mensagemMostrada);
    // One message for each of the two calls, in their order; a message shown twice would fail here
    // as well.
    EXPECT_EQ(mensagens.texts(),
              (QStringList{QStringLiteral("Dados deste Título não foram Encontrados."), QStringLiteral("Carteira não Localizada")}));
    EXPECT_TRUE(vistos.isEmpty());
}

TEST_F(FixtureDoBloqueto, eachCallStartsAFreshTitle)
{
    CV_REQUIRE_ENGINE();
    fatura("00000604", "702", 0, "12345", 100.0, 0);   // bank 748
    fatura("00000605", "703", 0, "12345", 100.0, 0);   // bank 001
    ImprimeBloqueto("01", "F01", "00000604", "001/001", "", true, "PADRAO", "NAO");
    EXPECT_EQ(Form_Blq().bolTitulo().LocalPagamento, QStringLiteral("PAGÁVEL PREFERENCIALMENTE NAS COOPERATIVAS DE CRÉDITO DO SICREDI"));
    // A discount of 5.00 is left on the shared title by hand. If the next call filled the same
    // title without resetting it, the discount would still be there.
    Form_Blq().bolTitulo().ValorDesconto = Dinheiro::deCentavos(500);
    // "OUTRO" is neither of the two layout names, and the title is expected to fall back to the
    // standard layout.
    ImprimeBloqueto("01", "F01", "00000605", "001/001", "", true, "OUTRO", "NAO");
    const TbolTitulo &t = Form_Blq().bolTitulo();
    EXPECT_EQ(t.LocalPagamento, QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    EXPECT_TRUE(t.ValorDesconto.ehZero());
    EXPECT_EQ(t.LayoutBoleto, TLayoutBoleto::lbPadrao);
    ASSERT_EQ(vistos.size(), 2);
    // Checks the page as well as the title, since the layout's values are filled in a separate
    // step.
    EXPECT_EQ(texto(vistos[1], "txtLocalPagamento3"), QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
}

TEST_F(FixtureDoBloqueto, eachCompanysBoletoCarriesItsOwnLogo)
{
    CV_REQUIRE_ENGINE();
    fatura("00000606", "701", 0, "1", 100.0, 0);
    // The same invoice number and series exist in both companies, so the company alone decides
    // which title and logo are taken.
    fatura("00000606", "712", 0, "1", 100.0, 0, "02");
    QList<QColor> cores;
    // Company 01 comes back after 02: a logo loaded once and kept would pass the first call but
    // show the wrong colour in a later one.
    for (const char *empresa : {"01", "02", "01"}) {
        vistos.clear();
        ImprimeBloqueto(QLatin1String(empresa), "F01", "00000606", "001/001", "", true, "PERSONALIZADO", "NAO");
        ASSERT_EQ(vistos.size(), 1);
        const print::PageItem *logo = vistos[0].pages.first().find(QStringLiteral("imgLogoTipo"));
        ASSERT_NE(logo, nullptr) << empresa;
        // The logos are one plain colour, so a single pixel away from the edge identifies the
        // company.
        cores << logo->image.pixelColor(2, 2);
    }
    EXPECT_EQ(cores, (QList<QColor>{QColor(Qt::red), QColor(Qt::blue), QColor(Qt::red)}));
}

TEST_F(FixtureDoBloqueto, anApostropheInTheInvoiceNumberIsHarmlessInTheServiceInvoiceQuery)
{
    CV_REQUIRE_ENGINE();
    // An apostrophe would end a text literal if the number were pasted into the SQL. Finding the
    // service invoice below shows that the number reaches the query whole.
    fatura("0000'07", "701", 0, "1", 100.0, 0);
    notaDeServico("0000'07", "000000000001", "123");
    const ResultadoDoBloqueto r = ImprimeBloqueto("01", "F01", "0000'07", "001/001", "", true, "PERSONALIZADO", "NAO");
    EXPECT_EQ(r.situacao, Situacao::Visualizado) << r.mensagem.toStdString();
    ASSERT_EQ(vistos.size(), 1);
    const QStringList l = memo(vistos[0], "txtInstrucoes");
    // The heading comes first, the one service invoice third and the totals fifth.
    ASSERT_EQ(l.size(), 5);
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("NOTA FISCAL  CFOP")));
    // The code 5.933 is joined from two columns, the class 5 and the number 933.
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("UN 123 5.933 10/12/2026 LOJAS REUNIDAS LTDA"))) << l[2].toStdString();
    EXPECT_EQ(l[4], QStringLiteral("TOTAIS - NF(s)     1"));
}

TEST_F(FixtureDoBloqueto, thePdfOfTheEmailIsWrittenUnderItsOwnNameWithoutPreview)
{
    CV_REQUIRE_ENGINE();
    // Two parcels with different due dates and bank numbers, so their PDFs must differ in text and
    // not just in name.
    fatura("00000608", "701", 2, "12345678901", 100.0, 0, "01", 2);
    const QString n1 = NomeDoBoletoDaParcela("00000608", "001/002"), n2 = NomeDoBoletoDaParcela("00000608", "002/002");
    // The slash of the parcel is dropped, as it would otherwise split the file name into a folder
    // and a file.
    EXPECT_EQ(n1, QStringLiteral("Boleto_00000608_001002.pdf"));
    const ResultadoDoBloqueto a = GravaBoletoEmPdf("01", "F01", "00000608", "001/002", n1);
    const ResultadoDoBloqueto b = GravaBoletoEmPdf("01", "F01", "00000608", "002/002", n2);
    ASSERT_EQ(a.situacao, Situacao::Exportado) << a.mensagem.toStdString();
    ASSERT_EQ(b.situacao, Situacao::Exportado) << b.mensagem.toStdString();
    EXPECT_EQ(QFileInfo(a.arquivo).fileName(), n1);
    EXPECT_EQ(QFileInfo(a.arquivo).dir().dirName(), QStringLiteral("CópiaDeFatura"));
    EXPECT_NE(a.arquivo, b.arquivo);
    // Both exports end without a page reaching the preview hook.
    EXPECT_TRUE(vistos.isEmpty());
    const QString ta = test::textoDoPdf(a.arquivo), tb = test::textoDoPdf(b.arquivo);
    EXPECT_TRUE(ta.contains(QStringLiteral("LOJAS REUNIDAS LTDA")));
    EXPECT_NE(ta, tb);

    // without a name the Part's copy; a name that leaves the folder is refused
    const ResultadoDoBloqueto c = GravaBoletoEmPdf("01", "F01", "00000608", "001/002");
    EXPECT_EQ(QFileInfo(c.arquivo).fileName(), QStringLiteral("Boleto.PDF"));
    // The copies' folder lies directly in the home, so one level up would be the home itself. The
    // next check looks there, to show that the refusal came before anything was written.
    EXPECT_EQ(GravaBoletoEmPdf("01", "F01", "00000608", "001/002", "../fora.pdf").situacao, Situacao::Falhou);
    EXPECT_FALSE(QFile::exists(QDir(home.path()).filePath(QStringLiteral("fora.pdf"))));
}

TEST_F(FixtureDoBloqueto, thePersonalisedPreviewWithACopyWritesOneFileWithEveryPage)
{
    CV_REQUIRE_ENGINE();
    fatura("00000609", "701", 40, "12345678901", 100.0, 0);
    // A preview is asked for, but "SIM" with the personalised layout turns it into a PDF export,
    // hence Exportado and an empty preview list.
    const ResultadoDoBloqueto r = ImprimeBloqueto("01", "F01", "00000609", "001/001", "", true, "PERSONALIZADO", "SIM");
    ASSERT_EQ(r.situacao, Situacao::Exportado) << r.mensagem.toStdString();
    EXPECT_TRUE(vistos.isEmpty());
    EXPECT_EQ(QFileInfo(r.arquivo).fileName(), QStringLiteral("Boleto.PDF"));
    const QString t = test::textoDoPdf(r.arquivo);
    // The continuation mark is printed on the first page and the totals on the last. Finding both
    // in one file shows that the second page did not replace the first.
    EXPECT_TRUE(t.contains(QStringLiteral("Continua.......")));
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAIS - CTRC(s)")));
}

TEST_F(FixtureDoBloqueto, aDotMatrixAccountOfABankWithoutFormPrintsNothingAndSaysNothing)
{
    CV_REQUIRE_ENGINE();
    fatura("00000610", "704", 0, "1", 100.0, 0);   // bank 033, pre-printed
    const ResultadoDoBloqueto r = ImprimeBloqueto("01", "F01", "00000610", "001/001", "", false, "PADRAO", "NAO");
    // Nothing is shown to the user in this case; the returned situation is the caller's only sign
    // that nothing was printed.
    EXPECT_EQ(r.situacao, Situacao::SemLayout);
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_TRUE(vistos.isEmpty());
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(FixtureDoBloqueto, blq0356MarksTheInvoiceOnlyAfterThePagePrinted)
{
    CV_REQUIRE_ENGINE();
    fatura("00000611", "711", 0, "1", 100.0, 0);   // bank 356, pre-printed
    // Puts the invoice in the waiting state that a successful print is expected to change.
    f->connection()->exec("Update CONTARECEBER set SituacaoImpressao='AGUARDANDO IMPRESSAO' where Empresa='01' and Fatura='00000611'");
    // Reads the state from the database at each call, so it sees what the print has stored since.
    const auto situacao = [this] {
        return f->connection()
            ->scalar("Select SituacaoImpressao from CONTARECEBER where Empresa='01' and Fatura='00000611' and SerieDaFatura='F01'")
            .toString();
    };
    // The hook records the job and then refuses it. The page was therefore built, and the mark
    // must still wait for a successful answer.
    imprimeOk = false;
    EXPECT_EQ(ImprimeBloqueto("01", "F01", "00000611", "001/001", "", false, "PADRAO", "NAO").situacao, Situacao::Cancelado);
    EXPECT_EQ(impressos.size(), 1);
    EXPECT_EQ(situacao(), QStringLiteral("AGUARDANDO IMPRESSAO"));
    imprimeOk = true;
    // Printing the same invoice again after a refusal has to work, and this time the mark changes.
    EXPECT_EQ(ImprimeBloqueto("01", "F01", "00000611", "001/001", "", false, "PADRAO", "NAO").situacao, Situacao::Impresso);
    EXPECT_EQ(situacao(), QStringLiteral("FATURA IMPRESSA"));
    EXPECT_EQ(impressos.last().settings.title, QStringLiteral("Bloqueto: 00000611"));
}

TEST_F(FixtureDoBloqueto, aLaserPrintTellsWhetherThePagesWentOut)
{
    CV_REQUIRE_ENGINE();
    fatura("00000612", "701", 0, "1", 100.0, 0);
    EXPECT_EQ(ImprimeBloqueto("01", "F01", "00000612", "001/001", "", false, "PADRAO", "NAO").situacao, Situacao::Impresso);
    ASSERT_EQ(paginasImpressas.size(), 1);
    EXPECT_NE(paginasImpressas[0].pages.first().find(QStringLiteral("imgCodigoBarras3")), nullptr);
    // Replaces the fixture's recorder with one that refuses. The hook it returns can be ignored,
    // because TearDown restores the one saved before the fixture's own.
    print::setPagePrintHook([](const print::PageDocument &, const QString &) { return false; });
    EXPECT_EQ(ImprimeBloqueto("01", "F01", "00000612", "001/001", "", false, "PERSONALIZADO", "NAO").situacao, Situacao::Cancelado);
    // Neither the successful print nor the refused one falls back to the preview.
    EXPECT_TRUE(vistos.isEmpty());
}
