// The boleto component's rules without a window: the detail text page by page (headers, rows,
// "+" mark, page break at 33 rows, totals over all pages, discount, OBSFatura, breaks), the
// coded instruction by bank, the account set-up by bank, and the stand-in itself: the nosso
// número at the mask width with the driver's check digit, one page per document with the
// engine's bar code, and remittance files of 400 and 240 columns.
#include "collection/banks/Bancos.h"
#include "collection/componente/ContaCorrente.h"
#include "collection/componente/RegrasDoBoleto.h"
#include "collection/engine/Rotinas.h"
#include "collection/engine/Titulo.h"
#include "platform/print/PageModel.h"
#include "tests/support/PrintQString.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::collection;
using namespace cv::collection::componente;

namespace {

// Blanks between tags are not significant.
QString semBrancos(QString h)
{
    // The pattern needs at least one blank between ">" and "<", so only gaps between tags go.
    // Blanks next to cell text stay: "> TOTAIS" keeps its leading blank and "      0<" its
    // padding, which lets the tests below check column widths too.
    static const QRegularExpression entreTags(QStringLiteral(">\\s+<"));
    return h.replace(entreTags, QStringLiteral("><"));
}

// The bills differ only in their number, the loop index at 12 digits: 1 gives "000000000001". A
// row shows the first nine digits, so short lists print the same "000000000" in every row. The
// figures are 2 volumes, 10.5 of weight, 1000 of invoice value, 100 of freight and one invoice;
// the expected totals below are multiples of these.
QList<ConhecimentoDoDemonstrativo> conhecimentos(int n)
{
    QList<ConhecimentoDoDemonstrativo> l;
    for (int i = 1; i <= n; ++i)
        l.append({QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')), QStringLiteral("SPOX"), QStringLiteral("CPQ"),
                  QStringLiteral("REMETENTE DO FRETE SOCIEDADE ANONIMA"), QStringLiteral("NF1234567"), QStringLiteral("CIF"), 2, 10.5, 1000, 100,
                  QVariant(1)});
    return l;
}

// The cast brings Qt's qsizetype down to int, so that EXPECT_EQ compares it with int literals of
// the same type.
int conta(const QString &h, const QString &o) { return int(h.count(o)); }

// A missing item gives the text "<nenhum>" instead of a null pointer, so a comparison fails with a
// readable value rather than stopping the whole test program.
QString textoDaPagina(const print::Page &p, const char *nome)
{
    const print::PageItem *i = p.find(QLatin1String(nome));
    return i ? i->text : QStringLiteral("<nenhum>");
}

} // namespace

// With both lists empty the bill layout is chosen, since service invoices need at least one row.
// It is still a full page, with header, totals row and closing breaks, and not an empty text.
TEST(Demonstrativo, anInvoiceWithoutBillsGivesTheBillHeaderZeroTotalsAnd24Breaks)
{
    qsizetype pos = 0;
    TotaisDoDemonstrativo totais;
    const PaginaDoDemonstrativo p = montaDemonstrativo({}, {}, pos, totais, 0, QString());
    EXPECT_FALSE(p.continua);
    const QString h = semBrancos(p.html);
    EXPECT_TRUE(h.startsWith(QStringLiteral("<HTML><HEAD><TITLE> Carrovelox </TITLE><style")));
    EXPECT_TRUE(h.contains(QStringLiteral("<TR class=\"ftwb\"><TD  align=\"left\">CTRC</TD><TD  align=\"left\">ORI/DES</TD>"
                                          "<TD  align=\"left\">REMETENTE/DESTINATARIO</TD><TD  align=\"right\">VOL</TD>"
                                          "<TD  align=\"right\">PESO</TD><TD  align=\"right\">N.F.</TD><TD  align=\"right\">C/F</TD>"
                                          "<TD  align=\"right\">VLR N.F</TD><TD  align=\"right\">FRETE</TD></TR>")));
    // The closing quote is part of the searched text, so the header row's class "ftwb" is not
    // counted.
    EXPECT_EQ(conta(h, QStringLiteral("class=\"ftwb2\"")), 1);   // the totals row alone
    // Numbers are padded with blanks on the left: volumes to 7 characters and the two money
    // columns to 11, while the weight has no padding. The two blanks after the invoice count are
    // the place of the "+" mark.
    EXPECT_TRUE(h.contains(QStringLiteral("<TD  align=\"left\"> TOTAIS - CTRC(s): &nbsp &nbsp 0</TD><TD width=120></TD><TD width=120></TD>"
                                          "<TD  align=\"right\">      0</TD><TD  align=\"right\">0,00</TD><TD  align=\"right\">0  </TD>"
                                          "<TD  align=\"right\">       0,00</TD><TD  align=\"right\">       0,00</TD></TR>")));
    // Starting at "</BODY>" fixes the number of breaks exactly. They shrink as rows are added:
    // none here gives 24, and a page with one bill ends in 23.
    EXPECT_TRUE(h.endsWith(QStringLiteral("</TBODY></TABLE></BODY>") + QStringLiteral("<br>").repeated(24) + QStringLiteral("</HTML>")));
    EXPECT_FALSE(h.contains(QStringLiteral("Continua")));
}

// This holds the page limit on both sides. At 33 bills the totals still fit on the same page, and
// the 34th bill opens a second one.
TEST(Demonstrativo, thirtyThreeBillsFillOnePageAndThirtyFourTwoWithTotalsOverBoth)
{
    {
        // The inner block has its own position and totals, so the two-page case below starts from
        // zero.
        qsizetype pos = 0;
        TotaisDoDemonstrativo totais;
        const PaginaDoDemonstrativo p = montaDemonstrativo(conhecimentos(33), {}, pos, totais, 0, QString());
        EXPECT_FALSE(p.continua);
        // These are the 33 bills plus the totals row, which shares their class and does not count
        // towards the limit of 33.
        EXPECT_EQ(conta(p.html, QStringLiteral("<TR class=\"ftwb2\">")), 34);
        EXPECT_TRUE(p.html.contains(QStringLiteral(" TOTAIS - CTRC(s): &nbsp &nbsp 33")));
        EXPECT_FALSE(p.html.contains(QStringLiteral("<br><br>")));   // 33 rows: no padding
    }
    // Both calls must get the same whole list, because the function finds its page by the position
    // and not by a list cut beforehand.
    const QList<ConhecimentoDoDemonstrativo> trinta4 = conhecimentos(34);
    qsizetype pos = 0;
    TotaisDoDemonstrativo totais;
    // The call takes rows 0 to 32 and leaves the position at 33, the index of the first bill of
    // the next page. The caller must keep both the position and the totals for the next call.
    const PaginaDoDemonstrativo primeira = montaDemonstrativo(trinta4, {}, pos, totais, 0, QString());
    EXPECT_TRUE(primeira.continua);
    EXPECT_EQ(pos, 33);
    EXPECT_TRUE(semBrancos(primeira.html).endsWith(QStringLiteral("</TBODY></TABLE></BODY><hr><p class=\"ftwa\" > Continua....... </p></HTML>")));
    // A page that continues prints no totals; they stay in the struct until the last page.
    EXPECT_FALSE(primeira.html.contains(QStringLiteral("TOTAIS")));
    EXPECT_EQ(totais.notas, 33);
    // Same list, position and totals as before. Fresh totals here would print the sums of the 34th
    // bill alone.
    const PaginaDoDemonstrativo segunda = montaDemonstrativo(trinta4, {}, pos, totais, 0, QString());
    EXPECT_FALSE(segunda.continua);
    const QString h = semBrancos(segunda.html);
    EXPECT_EQ(conta(h, QStringLiteral("<TR class=\"ftwb2\">")), 2);   // the 34th bill and the totals
    // the totals of both pages: 34 bills of 2 volumes, 10.5 kg, 1000 and 100
    EXPECT_TRUE(h.contains(QStringLiteral(" TOTAIS - CTRC(s): &nbsp &nbsp 34</TD><TD width=120></TD><TD width=120></TD>"
                                          "<TD  align=\"right\">     68</TD><TD  align=\"right\">357,00</TD><TD  align=\"right\">34  </TD>"
                                          "<TD  align=\"right\">   34000,00</TD><TD  align=\"right\">    3400,00</TD>")));
    EXPECT_TRUE(h.endsWith(QStringLiteral("<br>").repeated(23) + QStringLiteral("</HTML>")));
    // The reset happens inside the call that prints the totals, so a caller looping over several
    // duplicatas has to reset only the position.
    EXPECT_EQ(totais.notas, 0);   // back to zero for the next duplicata
}

// Two bills cover both sides of the mark: the first has a quantity above "1", the second has none.
TEST(Demonstrativo, aRowShowsItsCutTextsAndTheMarkOfMoreInvoices)
{
    QList<ConhecimentoDoDemonstrativo> l = conhecimentos(2);
    l[0].qtdeNF = 12;   // "12" sorts after "1": more than one invoice
    // A null quantity must neither set the mark nor upset the sum.
    l[1].qtdeNF = QVariant();
    qsizetype pos = 0;
    TotaisDoDemonstrativo totais;
    const QString h = semBrancos(montaDemonstrativo(l, {}, pos, totais, 0, QString()).html);
    // The cuts are 9 characters for the number, 3 for each place ("SPOX" gives "SPO"), 26 for the
    // sender and 6 for the invoice ("NF1234567" gives "NF1234"). The mark takes the two places
    // after the invoice, as " +".
    EXPECT_TRUE(h.contains(QStringLiteral("<TR class=\"ftwb2\"><TD  align=\"left\">000000000</TD><TD  align=\"left\">SPO/CPQ</TD>"
                                          "<TD  align=\"left\">REMETENTE DO FRETE SOCIEDA</TD><TD  align=\"right\">      2</TD>"
                                          "<TD  align=\"right\">10,50</TD><TD  align=\"right\">NF1234 +</TD><TD  align=\"right\">CIF</TD>"
                                          "<TD  align=\"right\">    1000,00</TD><TD  align=\"right\">     100,00</TD></TR>")));
    // Without the mark two blanks keep its place, so the right-aligned invoice numbers stay in
    // line with the marked ones.
    EXPECT_TRUE(h.contains(QStringLiteral("<TD  align=\"right\">NF1234  </TD>")));
    // the totals carry the last row's mark
    EXPECT_TRUE(h.contains(QStringLiteral("<TD  align=\"right\">12  </TD>")));
}

// One position and one set of totals serve several calls here, first for service invoices and then
// for bills.
TEST(Demonstrativo, serviceInvoicesDiscountAndObservation)
{
    qsizetype pos = 0;
    TotaisDoDemonstrativo totais;
    // The date is text and is printed as given. The first total is above a million so that the
    // thousands separators show.
    const QList<NotaDoDemonstrativo> notas{{QStringLiteral("000123"), QStringLiteral("UN"), QStringLiteral("10/12/2026"), QStringLiteral("01"), 1234567.5},
                                           {QStringLiteral("000124"), QStringLiteral("UN"), QStringLiteral("11/12/2026"), QStringLiteral("01"), 500}};
    // service invoices win over bills; no discount table for them
    const QString s = semBrancos(montaDemonstrativo(conhecimentos(3), notas, pos, totais, 10, QStringLiteral("OBS")).html);
    EXPECT_TRUE(s.contains(QStringLiteral("<TD  align=\"left\">N.F.</TD><TD  align=\"left\">SERIE</TD><TD  align=\"left\">DATA</TD>"
                                          "<TD  align=\"left\">FILIAL</TD><TD  align=\"right\">TOTAL</TD></TR>")));
    // A row's total carries thousands separators, unlike the totals row below, which prints the
    // same kind of amount without them.
    EXPECT_TRUE(s.contains(QStringLiteral("<TD  align=\"left\">000123</TD><TD  align=\"left\">UN</TD><TD  align=\"left\">10/12/2026</TD>"
                                          "<TD  align=\"left\">01</TD><TD  align=\"right\">1.234.567,50</TD>")));
    // 1234567.5 + 500 = 1235067.5, padded to 11 characters. The bill columns without a meaning for
    // service invoices stay as empty cells, which keeps the total under its column.
    EXPECT_TRUE(s.contains(QStringLiteral("<TD  align=\"left\"> TOTAIS - NF(s): &nbsp &nbsp 2</TD><TD width=120></TD><TD width=120></TD>"
                                          "<TD  align=\"right\"></TD><TD  align=\"right\"></TD><TD  align=\"right\"></TD><TD  align=\"right\"></TD>"
                                          "<TD  align=\"right\"> 1235067,50</TD></TR>")));
    // The call did pass a discount of 10 and an observation, so their absence comes from the
    // service invoice layout and not from empty input.
    EXPECT_FALSE(s.contains(QStringLiteral("Desconto")));
    EXPECT_FALSE(s.contains(QStringLiteral("OBS")));
    // The call above moved the position past the two service invoices. Without the reset the
    // single bill at index 0 would lie before the start of the page.
    pos = 0;
    const QString b = semBrancos(montaDemonstrativo(conhecimentos(1), {}, pos, totais, 12.5, QStringLiteral("ENTREGAR NA DOCA 3")).html);
    // The expected text goes through semBrancos as well, because it has blanks between its own
    // tags ("> <br> <b>") that are already gone from the page.
    EXPECT_TRUE(b.contains(semBrancos(QStringLiteral("<TR class=\"ftwb2\"><TD  align=\"left\"> <br> <b> ENTREGAR NA DOCA 3 </b> </TD></TR>"))));
    EXPECT_TRUE(b.contains(semBrancos(QStringLiteral("<TD  align=\"left\"> <b>Desconto concedido R$      12,50 </b> </TD>"))));
    EXPECT_TRUE(b.endsWith(QStringLiteral("<br>").repeated(23) + QStringLiteral("</HTML>")));
    // a blank observation prints no row
    pos = 0;
    // The discount is 0 too, so any "<b>" in the page would come from one of the two optional
    // texts.
    EXPECT_FALSE(montaDemonstrativo(conhecimentos(1), {}, pos, totais, 0, QStringLiteral("   ")).html.contains(QStringLiteral("<b>")));
}

// The cases cover the marker of each bank, a text without its marker, a bank without markers, and
// a complement of 0.
TEST(InstrucaoCodificada, theComplementGoesWhereTheBanksMarkerStands)
{
    // The due date matters only to the date marker: 10/01/2027 plus a complement of 3 days gives
    // 13/01/2027.
    const QDate venc(2027, 1, 10);
    struct Caso { const char *banco, *descricao; int complemento; const char *esperado; };
    // The value goes in with a blank on each side, so a marker already between blanks ends up
    // between two: "APOS XX DIAS" becomes "APOS  5  DIAS". For bank 237 a complement of 5 empties
    // the text, while 0 returns the description, since the complement is tested before the bank.
    const Caso casos[] = {
        {"341", "PROTESTAR APOS XX DIAS", 5, "PROTESTAR APOS  5  DIAS"},
        {"341", "RECEBER ATE DD/MM/ SOMENTE", 3, "RECEBER ATE  13/01/2027  SOMENTE"},
        {"341", "SEM MARCADOR", 3, "SEM MARCADOR"},
        {"041", "PROTESTO EM NN DIAS", 10, "PROTESTO EM  10  DIAS"},
        {"008", "BAIXAR EM XX DIAS", 7, "BAIXAR EM  7  DIAS"},
        {"237", "PROTESTAR APOS XX DIAS", 5, ""},
        {"237", "PROTESTAR", 0, "PROTESTAR"},
        {"341", "PROTESTAR APOS XX DIAS", 0, "PROTESTAR APOS XX DIAS"},
    };
    // The cases share one assertion, so the bank and the description are added to the message to
    // tell which one failed.
    for (const Caso &c : casos)
        EXPECT_EQ(textoDaInstrucaoCodificada(QLatin1String(c.banco), QLatin1String(c.descricao), c.complemento, venc),
                  QLatin1String(c.esperado))
            << c.banco << " " << c.descricao;
    ContaDoBoleto k;
    k.banco = QStringLiteral("341");
    k.instrucao = QStringLiteral("PROTESTAR APOS XX DIAS");
    k.complemento = 5;
    k.instrucaoLivre01 = QStringLiteral("MULTA DE 2%");
    k.instrucaoLivre02 = QStringLiteral("NAO RECEBER APOS 30 DIAS");
    EXPECT_EQ(montaInstrucoes(k, venc), QStringLiteral("PROTESTAR APOS  5  DIAS<br>MULTA DE 2%<br>NAO RECEBER APOS 30 DIAS"));
    k.banco = QStringLiteral("237");   // no coded text: the free ones without a leading break
    EXPECT_EQ(montaInstrucoes(k, venc), QStringLiteral("MULTA DE 2%<br>NAO RECEBER APOS 30 DIAS"));
}

// The same four account fields are laid out differently by each bank, so each row gives the listed
// values first and then the four results.
TEST(ConfiguraComponente, theAccountSetUpByBank)
{
    struct Caso { const char *banco, *agencia, *conta, *cedente, *digito, *agenciaEsperada, *contaEsperada, *cedenteEsperado, *outro; };
    // Bank 041 joins agency and digit and puts the dot after three digits: "0012-3" gives
    // "001.23". Bank 389 builds the account from the cedente code and digit. Bank 237 drops the
    // agency's digit. Bank 008 fills the account with zeros to nine digits before the dash and
    // uses the last nine digits of the cedente: "123456789012" gives "45678901-2". For 237 and 008
    // the extra value is the last seven digits of the account, dash removed: "1234567-9" gives
    // "2345679".
    const Caso casos[] = {
        {"041", "0012-3", "1234567-8", "1234567", "89", "001.23", "1234567-8", "123456.7.89", "08"},
        {"389", "0123-4", "555-1", "98765", "4", "0123-4", "98765-4", "12", ""},
        {"237", "1234-5", "0012345-6", "12345678", "9", "1234", "0012345-6", "12345678-9", "0123456"},
        {"008", "4321", "1234567-9", "123456789012", "", "4321", "001234567-9", "45678901-2", "2345679"},
    };
    for (const Caso &c : casos) {
        ContaCorrente cc{QLatin1String(c.banco)};
        ContaDoBoleto k;
        k.banco = QLatin1String(c.banco);
        k.agencia = QLatin1String(c.agencia);
        k.contaCorrente = QLatin1String(c.conta);
        k.codigoDoCedente = QLatin1String(c.cedente);
        k.digitoDoCedente = QLatin1String(c.digito);
        // The counter's length matters here, not its value: "0000123" has seven characters, so the
        // range runs from "0000001" to "9999999" and does not start at 123.
        configuraComponente(cc, k, QStringLiteral("0000123"), QStringLiteral("/pasta/Logotipo01.bmp"), QStringLiteral("/pasta"));
        EXPECT_EQ(cc.CodigoAgencia, QLatin1String(c.agenciaEsperada)) << c.banco;
        EXPECT_EQ(cc.NumeroContaCorrente, QLatin1String(c.contaEsperada)) << c.banco;
        EXPECT_EQ(cc.CodigoCedente, QLatin1String(c.cedenteEsperado)) << c.banco;
        EXPECT_EQ(cc.OutroDadoConfiguracao1, QLatin1String(c.outro)) << c.banco;
        EXPECT_EQ(cc.InicioNossoNumero, QStringLiteral("0000001"));
        EXPECT_EQ(cc.FimNossoNumero, QStringLiteral("9999999"));
        EXPECT_EQ(cc.PadroesBoleto.PadroesBoletoImpresso.MargemSuperior, 3);
        EXPECT_EQ(cc.PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo, QStringLiteral("/pasta/Logotipo01.bmp"));
    }
    // The second part passes the remittance settings, which the loop above left at their null
    // default.
    ContaCorrente cc{QStringLiteral("008")};
    ContaDoBoleto k;
    k.banco = QStringLiteral("008");
    const ConfiguracaoDaRemessa r{QStringLiteral("000007"), QStringLiteral("/remessas"), QStringLiteral("REMESSA.TXT")};
    configuraComponente(cc, k, QStringLiteral("1"), QString(), QString(), &r);
    EXPECT_EQ(cc.ArquivoRemessa.Layout, QStringLiteral("FEBRABAN240"));
    EXPECT_EQ(cc.ArquivoRemessa.Sequencia, QStringLiteral("000007"));
    // The same settings on another bank show that the layout comes from the bank and not from the
    // caller.
    ContaCorrente outro{QStringLiteral("237")};
    k.banco = QStringLiteral("237");
    configuraComponente(outro, k, QStringLiteral("1"), QString(), QString(), &r);
    EXPECT_EQ(outro.ArquivoRemessa.Layout, QStringLiteral("CNAB400"));
}

class ComponenteDeBoletos : public ::testing::Test {
protected:
    // Google Test runs this once before the first test of the suite, not before each one, so it
    // must hold nothing that a test changes.
    static void SetUpTestSuite() { registraBancos(); }
    // The base account of the suite. Tests for another bank copy it and change the bank code, so
    // its other fields must also be usable there.
    ContaDoBoleto conta237() const
    {
        ContaDoBoleto k;
        k.banco = QStringLiteral("237");
        k.agencia = QStringLiteral("1234-5");
        k.contaCorrente = QStringLiteral("0012345-6");
        k.codigoDoCedente = QStringLiteral("123456");
        k.digitoDoCedente = QStringLiteral("7");
        k.carteira = QStringLiteral("09");
        k.aceite = QStringLiteral("N");
        k.descricaoEspecie = QStringLiteral("DM - DUPLICATA MERCANTIL");
        k.nomeCedente = QStringLiteral("TRANSPORTES DO TESTE LTDA");
        k.cnpjCedente = QStringLiteral("11.111.111/0001-91");
        return k;
    }
    // The situation text decides between a first print and a reprint, and the length of the
    // document number between CNPJ and CPF, so these two are parameters. The key parts have widths
    // 2, 8, 3 and 7; with three blanks between them they make the 23 characters that
    // chaveDaMinhaChave cuts.
    DuplicataDoBoleto duplicata(const char *situacao, const char *cnpj = "11.222.333/0001-44") const
    {
        DuplicataDoBoleto d;
        d.empresa = QStringLiteral("01");
        d.fatura = QStringLiteral("00001234");
        d.serie = QStringLiteral("F01");
        d.ordem = QStringLiteral("001/001");
        d.situacao = QLatin1String(situacao);
        d.emissao = QDate(2026, 12, 1);
        d.vencimento = QDate(2027, 1, 5);
        d.saldo = 250.75;
        d.jurosAoDia = 0.33;
        d.cnpj = QLatin1String(cnpj);
        d.razaoSocial = QStringLiteral("LOJAS REUNIDAS LTDA");
        d.tipoDeEndereco = QStringLiteral("RUA");
        d.endereco = QStringLiteral("DAS FLORES");
        d.numero = QStringLiteral("45");
        d.bairro = QStringLiteral("CENTRO");
        d.cidade = QStringLiteral("CAMPINAS");
        d.uf = QStringLiteral("SP");
        d.cep = QStringLiteral("13010-000");
        return d;
    }
};

// A first print is followed from the counter to the finished page: number, key, payer, bar code,
// body text and margin.
TEST_F(ComponenteDeBoletos, aFirstPrintLaysTheNumberAtTheMaskWithTheDriversDigit)
{
    ContaCorrente c{QStringLiteral("237")};
    EXPECT_EQ(c.MascaraNossoNumero(), 11);
    configuraComponente(c, conta237(), QStringLiteral("7"), QString(), QString());
    // The counter is passed as read, 7, and the document takes 8.
    DocumentoCobranca &d = adicionaDocumento(c, conta237(), duplicata("AGUARDANDO IMPRESSAO"), 7, QStringLiteral("<b>DETALHE</b>"), false,
                                             QDate(2026, 12, 19));
    EXPECT_EQ(d.NossoNumero.toLongLong(), 8);
    EXPECT_EQ(d.MinhaChave, QStringLiteral("01 00001234 F01 001/001"));
    // The number has 18 characters with its punctuation, so it goes to the CNPJ field and the CPF
    // field stays empty.
    EXPECT_EQ(d.CNPJSacado, QStringLiteral("11.222.333/0001-44"));
    EXPECT_TRUE(d.CPFSacado.isEmpty());
    EXPECT_EQ(d.NomeSacado, QStringLiteral("<html>") + QStringLiteral("&nbsp ").repeated(14) + QStringLiteral("</html>LOJAS REUNIDAS LTDA"));
    // Building the pages also completes the numbers in the component: 8 before this call, eleven
    // digits plus the check digit after it.
    const print::PageDocument paginas = c.Paginas();
    // An assertion that stops the test is needed, because the first page is read by index below.
    ASSERT_EQ(paginas.pages.size(), 1);
    // the engine's digit for the same number
    TbolTitulo t;
    // The expected digit comes from a separate title of the engine instead of a constant. It needs
    // the same bank and portfolio as the account and the number already filled to the mask's 11
    // digits.
    t.Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("237"));
    t.Carteira = QStringLiteral("09");
    t.NossoNumero = QStringLiteral("00000000008");
    const QString dv = t.DigitoNossoNumero();
    EXPECT_EQ(c.DocumentosCobranca[0].NossoNumero.toString(), QStringLiteral("00000000008") + dv);
    EXPECT_EQ(c.DocumentosCobranca[0].MinhaChave, QStringLiteral("01 00001234 F01 001/001"));
    const print::Page &p = paginas.pages[0];
    const print::PageItem *codigo = p.find(QStringLiteral("imgCodigoBarras2"));
    // The pointer leads into the pages held by `paginas`, which must stay alive until the margin
    // comparison at the end.
    ASSERT_NE(codigo, nullptr);
    EXPECT_EQ(codigo->code, print::CodeKind::Interleaved2of5);
    EXPECT_EQ(codigo->text.size(), 44);
    // A boleto's bar code has 44 digits, starting with the bank's three and then 9, the currency
    // code for the real.
    EXPECT_TRUE(codigo->text.startsWith(QStringLiteral("2379")));
    const print::PageItem *corpo = p.find(QStringLiteral("txtInstrucoes"));
    ASSERT_NE(corpo, nullptr);
    EXPECT_EQ(corpo->kind, print::PageItem::Kind::RichText);
    EXPECT_EQ(corpo->text, QStringLiteral("<b>DETALHE</b>"));
    // the payer's HTML spacing does not print as text
    EXPECT_EQ(textoDaPagina(p, "txtSacadoNome2"), QStringLiteral("LOJAS REUNIDAS LTDA"));
    // the whole page moves down by the top margin
    ContaCorrente semMargem{QStringLiteral("237")};
    configuraComponente(semMargem, conta237(), QStringLiteral("7"), QString(), QString());
    // The margin is set after the account set-up, which would otherwise put it back to 3.
    semMargem.PadroesBoleto.PadroesBoletoImpresso.MargemSuperior = 0;
    adicionaDocumento(semMargem, conta237(), duplicata("AGUARDANDO IMPRESSAO"), 7, QString(), false, QDate(2026, 12, 19));
    // The position is read within one expression, while the temporary pages still exist. The
    // difference is the margin of 3, in millimetres.
    EXPECT_DOUBLE_EQ(codigo->rectMm.top() - semMargem.Paginas().pages[0].find(QStringLiteral("imgCodigoBarras2"))->rectMm.top(), 3.0);
}

// Three numbers are tried on bank 237's mask of 11: a stored one with its digit, a short one
// without, and one too long.
TEST_F(ComponenteDeBoletos, aReprintKeepsTheStoredNumberAndAddsTheDigitOnlyToAShortOne)
{
    ContaCorrente c{QStringLiteral("237")};
    configuraComponente(c, conta237(), QStringLiteral("7"), QString(), QString());
    DuplicataDoBoleto d = duplicata("BLOQUETO IMPRESSO", "123.456.789");
    d.nossoNumero = QStringLiteral("000000000085");   // with its digit: taken as it is
    // The counter is 0 because a reprint takes the stored number. This reference is read only
    // before the next document is added; later checks use the component's list by index.
    DocumentoCobranca &com = adicionaDocumento(c, conta237(), d, 0, QString(), true, QDate(2026, 12, 19));
    EXPECT_FALSE(com.CalculaDacNossoNumero);
    // A reprint carries no key, unlike the first print above.
    EXPECT_TRUE(com.MinhaChave.isEmpty());
    EXPECT_EQ(com.CPFSacado, QStringLiteral("123.456.789"));   // 11 characters: a CPF
    EXPECT_EQ(com.ValorDocumento, 0);   // more pages follow
    d.nossoNumero = QStringLiteral("8");
    DocumentoCobranca &curto = adicionaDocumento(c, conta237(), d, 0, QString(), false, QDate(2026, 12, 19));
    EXPECT_TRUE(curto.CalculaDacNossoNumero);
    EXPECT_EQ(curto.ValorDocumento, 250.75);
    // The pages themselves are not needed; the call is made because it completes the numbers
    // checked next.
    c.Paginas();
    EXPECT_EQ(c.DocumentosCobranca[0].NossoNumero.toString(), QStringLiteral("000000000085"));
    // The stored "8" is filled to 11 digits and then gets its digit, 12 characters in all, while
    // the first document's 12 characters stay unchanged.
    EXPECT_EQ(c.DocumentosCobranca[1].NossoNumero.toString().left(11), QStringLiteral("00000000008"));
    EXPECT_EQ(c.DocumentosCobranca[1].NossoNumero.toString().size(), 12);
    // a number past the mask is refused with a message
    ContaCorrente longo{QStringLiteral("237")};
    // The counter plus one is 1000000000000, 13 digits for a mask of 11. Adding the document still
    // succeeds; the error comes when the pages are built.
    adicionaDocumento(longo, conta237(), duplicata("AGUARDANDO IMPRESSAO"), 999999999999LL, QString(), false, QDate(2026, 12, 19));
    EXPECT_THROW(longo.Paginas(), ErroDeCobranca);
}

// The stand-in's own FEBRABAN 240 writer refuses a negative amount as the engine's writers do:
// nothing is written.
TEST_F(ComponenteDeBoletos, aNegativeAmountStopsTheFebrabanFileBeforeItIsWritten)
{
    // The directory and its files are removed when the object goes out of scope, so the tests
    // leave nothing behind.
    QTemporaryDir pasta;
    ContaCorrente c{QStringLiteral("008")};
    ContaDoBoleto k = conta237();
    k.banco = QStringLiteral("008");
    const ConfiguracaoDaRemessa r{QStringLiteral("000001"), pasta.path(), QStringLiteral("F.TXT")};
    configuraComponente(c, k, QStringLiteral("1"), QString(), QString(), &r);
    // The fixture's balance is positive, so the negative amount is put in through the returned
    // reference, after the document is in the component.
    adicionaDocumentoRemessa(c, k, duplicata("BLOQUETO IMPRESSO")).ValorDocumento = -5.0;
    // A try block is used instead of EXPECT_THROW because the message has to be read as well.
    try {
        c.GravaArquivoRemessa();
        // This records the failure without leaving the test, so the check for the file still runs.
        ADD_FAILURE() << "written";
    } catch (const ErroDeCobranca &e) {
        EXPECT_TRUE(e.mensagem().endsWith(QString::fromUtf8(" com valor negativo"))) << e.mensagem().toStdString();
    }
    EXPECT_FALSE(QFile::exists(QDir(pasta.path()).filePath(QStringLiteral("F.TXT"))));
}

// Bank 237's detail holds number and digit in one field (71-82): 00000000085-2 is 000000000852
// there, whether the stored number brings its digit or the driver computes it.
TEST_F(ComponenteDeBoletos, theBradescoRemittanceCarriesTheNumberAndItsDigit)
{
    QTemporaryDir pasta;
    // The same number in three forms: text of 12 characters with its digit, an integer, and short
    // text. The last two need the digit 2 computed.
    const QVariant guardados[] = {QStringLiteral("000000000852"), QVariant::fromValue<qint64>(85), QStringLiteral("85")};
    for (const QVariant &guardado : guardados) {
        // The trace adds the form being tried to any failure in the loop.
        SCOPED_TRACE(guardado.toString().toStdString());
        ContaCorrente c{QStringLiteral("237")};
        const ConfiguracaoDaRemessa r{QStringLiteral("000001"), pasta.path(), QStringLiteral("CB.REM")};
        configuraComponente(c, conta237(), QStringLiteral("1"), QString(), QString(), &r);
        DocumentoCobranca &doc = adicionaDocumentoRemessa(c, conta237(), duplicata("BLOQUETO IMPRESSO"));
        // This replaces the number taken from the duplicata, which is how the integer form gets
        // in, as the stored field is text.
        doc.NossoNumero = guardado;
        c.GravaArquivoRemessa();
        QFile f(QDir(pasta.path()).filePath(c.ArquivoRemessa.Arquivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> linhas = f.readAll().split('\n');
        // The header, one detail and something after it must exist before the second line is
        // indexed.
        ASSERT_GE(linhas.size(), 3);
        EXPECT_EQ(linhas[1].mid(70, 12), QByteArray("000000000852"));
    }
}

TEST_F(ComponenteDeBoletos, theRemittanceIsTheBanksFile)
{
    QTemporaryDir pasta;
    struct Caso { const char *banco; int largura; const char *layout; };
    // One bank for each layout, with everything else equal, so the line width is the main
    // difference.
    for (const Caso &caso : {Caso{"237", 400, "CNAB400"}, Caso{"008", 240, "FEBRABAN240"}}) {
        ContaCorrente c{QLatin1String(caso.banco)};
        ContaDoBoleto k = conta237();
        k.banco = QLatin1String(caso.banco);
        k.carteira = QStringLiteral("05");   // portfolio "05" sends nosso número 0
        const ConfiguracaoDaRemessa r{QStringLiteral("000001"), pasta.path(), QStringLiteral("REMESSA-%1.TXT").arg(QLatin1String(caso.banco))};
        configuraComponente(c, k, QStringLiteral("1"), QString(), QString(), &r);
        EXPECT_EQ(c.ArquivoRemessa.Layout, QLatin1String(caso.layout));
        DuplicataDoBoleto d = duplicata("BLOQUETO IMPRESSO");
        // A stored number other than zero shows that the 0 below comes from the portfolio rule.
        d.nossoNumero = QStringLiteral("000000000085");
        DocumentoCobranca &doc = adicionaDocumentoRemessa(c, k, d);
        EXPECT_EQ(doc.NossoNumero.toLongLong(), 0);
        // The document number is the key without its blanks: 2 + 8 + 3 + 7 = 20 characters.
        EXPECT_EQ(doc.NumeroDocumento, QStringLiteral("0100001234F01001/001"));
        c.GravaArquivoRemessa();
        EXPECT_EQ(c.ArquivoRemessa.Arquivo, QStringLiteral("REMESSA-%1.TXT").arg(QLatin1String(caso.banco)));
        QFile f(QDir(pasta.path()).filePath(c.ArquivoRemessa.Arquivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caso.banco;
        const QList<QByteArray> linhas = f.readAll().split('\n');
        ASSERT_GE(linhas.size(), 4);
        // The file ends in a line break, so the split leaves an empty last piece; the loop stops
        // before it and it is checked afterwards.
        for (qsizetype i = 0; i + 1 < linhas.size(); ++i) {
            EXPECT_TRUE(linhas[i].endsWith('\r'));
            // Splitting at the line feed leaves the carriage return on the line, hence 401 and 241
            // characters.
            EXPECT_EQ(linhas[i].size(), caso.largura + 1) << caso.banco << " line " << i;
        }
        EXPECT_TRUE(linhas.last().isEmpty());
        if (caso.largura == 240) {
            // Offsets count from 0: the bank code is in columns 1 to 3, the bank's name starts at
            // column 103, and columns 158 to 163 hold the sequence as configured.
            EXPECT_EQ(linhas[0].left(3), QByteArray("008"));
            EXPECT_EQ(linhas[0].mid(102, 15), QByteArray("BANCO SANTANDER"));
            EXPECT_EQ(linhas[0].mid(157, 6), QByteArray("000001"));
        }
    }
    // a layout the stand-in does not write is refused, and nothing is written
    ContaCorrente c{QStringLiteral("237")};
    // The settings are assigned directly, because configuraComponente would choose CNAB400 for
    // bank 237 and the refused combination would not arise.
    c.ArquivoRemessa = {QStringLiteral("000001"), pasta.path(), QStringLiteral("X.TXT"), QStringLiteral("FEBRABAN240"), false};
    adicionaDocumentoRemessa(c, conta237(), duplicata("BLOQUETO IMPRESSO"));
    // Adding the document is accepted; the layout is refused only when the file is to be written.
    EXPECT_THROW(c.GravaArquivoRemessa(), ErroDeCobranca);
    EXPECT_FALSE(QFile::exists(QDir(pasta.path()).filePath(QStringLiteral("X.TXT"))));
}
