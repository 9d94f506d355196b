// The component as the screen uses it: the lines of every record type against golden lines,
// record 90's totals, each check with its message in order, and the file written only when no
// problem was found. Every file the tests write also passes the tests' own reader.
#include "tax/sintegra/Sintegra.h"

#include "platform/ui/MessageSink.h"
#include "tax/tests/VerificadorSintegra.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace cv::tax::sintegra;
using cv::text::Currency;

namespace {

// A complete declarant of Sao Paulo and March 2010; the machine's day well after it.
void declarante(TSintegra &s)
{
    s.setDataInicial(QDate(2010, 3, 1));
    s.setDataFinal(QDate(2010, 3, 31));
    // "Today" is set by hand because the final date is checked against it; with a fixed day the
    // results do not depend on the machine's clock.
    s.setDataAtual(QDate(2026, 12, 31));
    TSintegraEmpresa &e = s.Empresa();
    e.setRazaoSocial(QStringLiteral("TRANSPORTES DEMO LTDA"));
    e.setCNPJ(QStringLiteral("11222333000181"));
    e.setInscEstadual(QStringLiteral("110042490114"));
    e.setEndereco(QStringLiteral("RUA DA CARGA"));
    e.setNumero(100);
    e.setBairro(QStringLiteral("CENTRO"));
    e.setMunicipio(QStringLiteral("SAO PAULO"));
    e.setCEP(QStringLiteral("01001000"));
    e.setUF(QStringLiteral("SP"));
    e.setFax(QStringLiteral("01133334444"));
    e.setFone(QStringLiteral("01133335555"));
    e.setResponsavel(QStringLiteral("MASTER"));
}

// Both helpers also cut: a text longer than `n` keeps its first `n` characters. `campo("U", 3)`
// gives "U" and two spaces, and `zeros("12000", 14)` gives "00000000012000".
QString campo(const QString &v, int n) { return v.leftJustified(n, u' ', true); }
QString zeros(const QString &v, int n) { return v.rightJustified(n, u'0', true); }

// Messages and lines are kept together because a generation with problems still returns its lines,
// and the tests look at both.
struct Geracao {
    QStringList erros;
    QStringList linhas;
};
Geracao gera(TSintegra &s)
{
    Geracao g;
    // The handler holds a reference to the local `g`, so it is removed before returning; left in
    // place, a later generation would write into a dead object.
    s.OnErro = [&](const QString &e) { g.erros << e; };
    g.linhas = s.Linhas();
    s.OnErro = nullptr;
    return g;
}

QByteArray arquivo(const QString &caminho)
{
    // A missing or unreadable file gives empty bytes, so a comparison with real content fails in
    // the test that asked for it.
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the file and has the tests' reader look at it.
QByteArray gravaEConfere(TSintegra &s, const QString &caminho, cv::tax::testes::ContagemSintegra *c = nullptr)
{
    // The messages are collected only to explain a failure: when `GerarArquivo` returns false, the
    // assertion prints them. The handler is cleared afterwards because it refers to this local
    // list.
    QStringList erros;
    s.OnErro = [&](const QString &e) { erros << e; };
    const bool ok = s.GerarArquivo(caminho);
    s.OnErro = nullptr;
    EXPECT_TRUE(ok) << qPrintable(erros.join(u'\n'));
    const QByteArray bytes = arquivo(caminho);
    // A second opinion on the bytes: the reader parses the file on its own and, when `c` is given,
    // also counts the records of each type for the caller.
    const QStringList problemas = cv::tax::testes::problemasDoSintegra(bytes, c);
    EXPECT_TRUE(problemas.isEmpty()) << qPrintable(problemas.join(u'\n'));
    return bytes;
}

TSintegraReg70_unico &conhecimento(TSintegra &s, int numero, int notas)
{
    // Returns the record inside the component's list and not a copy, so a caller can go on
    // changing it, as the tests do with the situation and the total.
    TSintegraReg70_unico &r = s.Registro70().Add();
    r.setCNPJEmitente(QStringLiteral("11222333000181"));
    r.setInscEstEmitente(QStringLiteral("ISENTO"));
    r.setDataEmissao(QDate(2010, 3, 15));
    r.setUF(QStringLiteral("SP"));
    r.setModelo(8);
    r.setSerie(QStringLiteral("U"));
    r.setNumero(numero);
    r.setCFOP(QStringLiteral("5353"));
    // Four decimals on purpose: the amount fields hold cents and the rest is cut, not rounded.
    // 1234.5678 is expected as 123456, where rounding would give 123457, and 234.5678 below as
    // 23456.
    r.setValorTotal(1234.5678);
    r.setBaseCalcICMS(1000.0);
    r.setValorICMS(120.0);
    r.setIsentaNTributada(234.5678);
    r.setModFrete(TModalidadeFrete::frFOB);
    // With `notas` at zero the bill has no record 71. Otherwise the invoices are numbered from
    // 4567 upwards.
    for (int n = 0; n < notas; ++n) {
        TSintegraReg71_unico &nf = r.Registro71().Add();
        nf.setCNPJTomador(r.CNPJEmitente());
        nf.setInscEstTomador(QStringLiteral("ISENTO"));
        nf.setUFTomador(QStringLiteral("SP"));
        nf.setCNPJRemetDest(QStringLiteral("22333444000181"));
        nf.setInscEstRemetDest(QStringLiteral("110042490114"));
        nf.setUFRemetDest(QStringLiteral("SP"));
        nf.setNFDataEmissao(QDate(2010, 3, 14));
        nf.setNFModelo(1);
        nf.setNFSerie(QStringLiteral("U"));
        nf.setNFNumero(4567 + n);
        nf.setNFValorTotal(999.99);
    }
    return r;
}

// One record of every type the file holds, each complete and consistent with the others.
void umDeCada(TSintegra &s)
{
    // The records depend on one another, so a change to one can bring messages from another. The
    // invoice is from SP, the declarant's state, which is what a CFOP starting with 5 requires,
    // and its date is inside March.
    TSintegraReg50_unico &nf = s.Registro50().Add();
    nf.setCNPJ(QStringLiteral("22333444000181"));
    nf.setInscEstadual(QStringLiteral("110042490114"));
    nf.setData(QDate(2010, 3, 10));
    nf.setUF(QStringLiteral("SP"));
    nf.setModelo(1);
    nf.setSerie(QStringLiteral("U1"));
    nf.setNumero(123);
    nf.setTipoEmitente(TTipoEmitente::tpeTerceiros);
    // Freight is not only a value of the invoice: it produces a further record 54 beside the
    // item's, so one item gives two lines of that type.
    nf.setFrete(10.0);
    auto &al = nf.Aliquotas().Add();
    al.setAliquota(18.0);
    al.setCFOP(QStringLiteral("5102"));
    al.setValorTotal(1000.0);
    al.setBaseICMS(1000.0);
    al.setValorICMS(180.0);
    auto &ipi = nf.Registro51().Add();
    ipi.setCFOP(QStringLiteral("5102"));
    ipi.setValor(1000.0);
    ipi.setValorIPI(50.0);
    auto &st = nf.Registro53().Add();
    st.setCFOP(QStringLiteral("5403"));
    st.setBaseCalcICMSST(1200.0);
    st.setICMSRetido(36.0);
    auto &item = nf.Registro54().Add();
    item.setNumItem(1);
    item.setCFOP(QStringLiteral("5102"));
    item.setCST(QStringLiteral("000"));
    // P001 is the code shared by the item, the fiscal printer records, the monthly summaries and
    // the inventory. Each of them must find it in record 75, added at the end.
    item.setCodProduto(QStringLiteral("P001"));
    item.setQuantidade(2.5);
    item.setValorProduto(1000.0);
    item.setBaseICMS(1000.0);
    item.setAliquota(18.0);

    auto &guia = s.Registro55().Add();
    guia.setMesRef(3);
    guia.setAnoRef(2010);
    guia.setNumConvenio(QStringLiteral("CONV 81/93"));
    // Both the due date and the payment date must fall in the file's period, or the guide is
    // reported.
    guia.setVencimento(QDate(2010, 3, 20));
    guia.setDataPagamento(QDate(2010, 3, 19));
    guia.setUFContribuinte(QStringLiteral("SP"));
    guia.setUFFavorecido(QStringLiteral("RJ"));
    guia.setBanco(237);
    guia.setAgencia(1234);
    guia.setNumeroGNRE(QStringLiteral("G-0001"));
    guia.setValor(36.0);

    auto &m = s.Registro60().Add();
    m.setDataEmissao(QDate(2010, 3, 5));
    m.setNumSerieEquip(QStringLiteral("ECF0001"));
    m.setNumSequencial(1);
    m.setModDocFiscal(TModDocumento::modECF);
    m.setCOOInicial(100);
    m.setCOOFinal(150);
    m.setContReducaoZ(7);
    m.setContReinicioOper(1);
    // Gross sales must equal the sum of the 60A totals and also the sum of the 60D summaries. All
    // three are 100.00 here, and a cent of difference is reported twice.
    m.setVendaBruta(100.0);
    m.setGTFinal(5000.0);
    auto &a = m.Registro60A().Add();
    a.setSitTributaria(QStringLiteral("1800"));
    a.setValorAcumulado(100.0);
    auto &d = m.Registro60D().Add();
    d.setCodProduto(QStringLiteral("P001"));
    d.setQuantAcumulada(4.0);
    d.setValorAcumulado(100.0);
    // The base must not be zero while the situation is a taxed rate such as "1800".
    d.setBaseCalcICMS(100.0);
    d.setSitTributaria(QStringLiteral("1800"));
    auto &i = m.Registro60I().Add();
    i.setCOOCupom(120);
    i.setNumItem(1);
    i.setCodProduto(QStringLiteral("P001"));
    i.setQuantidade(1.0);
    i.setValorUnitario(25.0);
    i.setBaseICMS(25.0);
    i.setSitTributaria(QStringLiteral("1800"));
    auto &r = s.Registro60R().Add();
    // Month and year must lie in the declared period. The same holds for the 61R record below.
    r.setMes(3);
    r.setANo(2010);
    r.setCodProduto(QStringLiteral("P001"));
    r.setQuantidade(4.0);
    r.setValorAcumProduto(100.0);
    r.setValorAcumICMS(18.0);
    r.setSitTributaria(QStringLiteral("1800"));

    auto &d61 = s.Registro61().Add();
    d61.setDataEmissao(QDate(2010, 3, 8));
    d61.setModeloDoc(2);
    d61.setSerie(QStringLiteral("D"));
    d61.setNumInicial(1);
    d61.setNumFinal(20);
    d61.setValorTotal(200.0);
    d61.setBaseICMS(200.0);
    d61.setAliquota(18.0);
    auto &r61 = s.Registro61R().Add();
    r61.setMes(3);
    r61.setAno(2010);
    r61.setCodProduto(QStringLiteral("P001"));
    r61.setQuantidade(8.0);
    r61.setValorBrutoProduto(200.0);
    r61.setBaseCalcICMS(200.0);
    r61.setAliquota(18.0);

    // Adds a record 70 and its one record 71.
    conhecimento(s, 9901, 1);

    auto &inv = s.Registro74().Add();
    // With this kind of ownership the holder's state registration is checked, so it has to be
    // valid for SP. With `tpo1` it is not looked at.
    inv.setTipoPosse(TTipoPosse::tpo2);
    inv.setCNPJ(QStringLiteral("22333444000181"));
    inv.setInscEstadual(QStringLiteral("110042490114"));
    inv.setUF(QStringLiteral("SP"));
    inv.setDataInventario(QDate(2010, 3, 31));
    inv.setCodProduto(QStringLiteral("P001"));
    inv.setQuantidade(10.0);
    inv.setValorTotal(4000.0);

    // The check runs both ways: products used elsewhere must be registered here, and a product
    // registered here must be used in some other record.
    auto &p = s.Registro75().Add();
    p.setValidadeInicial(QDate(2010, 3, 1));
    p.setValidadeFinal(QDate(2010, 3, 31));
    p.setCodProduto(QStringLiteral("P001"));
    p.setCodNCM(QStringLiteral("87089990"));
    p.setDescricaoProd(QStringLiteral("PECA DE REPOSICAO"));
    p.setUnidade(QStringLiteral("UN"));
    p.setAliquotaIPI(7.5);
    p.setAliquotaICMS(18.0);
}

}  // namespace

TEST(Sintegra, declarantRecordsFieldByField)
{
    TSintegra s;
    // The default is asserted before anything is set, since the next lines replace it.
    EXPECT_EQ(s.NaturezaOperacao(), TCodIdentificaOper::opeInterestaduais);
    declarante(s);
    s.setNaturezaOperacao(TCodIdentificaOper::opeTotal);
    s.setFinalidade(TCodFinalidade::finDesfazimento);
    Geracao g = gera(s);
    ASSERT_TRUE(g.erros.isEmpty()) << qPrintable(g.erros.join(u'\n'));
    // Without movement the file is just records 10, 11 and 90.
    ASSERT_EQ(g.linhas.size(), 3);
    // The widths add up to 126: 2 + 14 + 14 + 35 + 30 + 2 + 10 + 8 + 8 + 3. The fax has eleven
    // digits and its field ten, so 01133334444 appears as 0113333444.
    EXPECT_EQ(g.linhas[0], QStringLiteral("10") + QStringLiteral("11222333000181") + campo(QStringLiteral("110042490114"), 14)
                               + campo(QStringLiteral("TRANSPORTES DEMO LTDA"), 35) + campo(QStringLiteral("SAO PAULO"), 30)
                               + QStringLiteral("SP") + QStringLiteral("0113333444") + QStringLiteral("20100301")
                               + QStringLiteral("20100331") + QStringLiteral("335"));
    // The phone is a number field of twelve positions, so its eleven digits gain a zero on the
    // left; the house number is padded the same way, 100 becoming 00100.
    EXPECT_EQ(g.linhas[1], QStringLiteral("11") + campo(QStringLiteral("RUA DA CARGA"), 34) + QStringLiteral("00100") + campo(QString(), 22)
                               + campo(QStringLiteral("CENTRO"), 15) + QStringLiteral("01001000") + campo(QStringLiteral("MASTER"), 28)
                               + QStringLiteral("001133335555"));
    // The entry "99" followed by eight digits is the count of lines, 3 here with record 90 itself
    // included. The last six digits tell how many record 90 lines there are.
    EXPECT_EQ(g.linhas[2], QStringLiteral("90") + QStringLiteral("11222333000181") + campo(QStringLiteral("110042490114"), 14)
                               + campo(QStringLiteral("9900000003"), 90) + QStringLiteral("000001"));
    for (const QString &l : g.linhas)
        EXPECT_EQ(l.size(), 126);

    // No house number and no complement: "SEM NUMERO"; a number keeps the complement as it is.
    s.Empresa().setNumero(0);
    // Position 36 follows the record type (2) and the street (34); the 27 characters are the
    // number (5) and the complement (22).
    EXPECT_EQ(gera(s).linhas[1].mid(36, 27), QStringLiteral("00000") + campo(QStringLiteral("SEM NUMERO"), 22));
    s.Empresa().setNumero(12);
    s.Empresa().setComplemento(QStringLiteral("SALA 2"));
    EXPECT_EQ(gera(s).linhas[1].mid(36, 27), QStringLiteral("00012") + campo(QStringLiteral("SALA 2"), 22));
    // The declarant keeps its cuts and upper case.
    s.Empresa().setUF(QStringLiteral("rs"));
    s.Empresa().setRazaoSocial(QString(40, u'X'));
    // Read back from the property and not from a line, so upper case and the cut to 35 characters
    // are seen to happen when the value is stored.
    EXPECT_EQ(s.Empresa().UF(), QStringLiteral("RS"));
    EXPECT_EQ(s.Empresa().RazaoSocial(), QString(35, u'X'));
}

TEST(Sintegra, transportDocumentAndItsInvoicesFieldByField)
{
    TSintegra s;
    declarante(s);
    TSintegraReg70_unico &r = conhecimento(s, 123, 1);
    // A cancelled bill keeps its amounts and differs in the final letter, "S".
    r.setSituacao(TSitNotaFiscal::nfCancelado);
    Geracao g = gera(s);
    ASSERT_TRUE(g.erros.isEmpty()) << qPrintable(g.erros.join(u'\n'));
    ASSERT_EQ(g.linhas.size(), 5);
    // The total takes 13 positions and the other amounts 14, so the fields are not
    // interchangeable. The amount of zeros is the one `conhecimento` leaves unset, and the "2"
    // after it is the freight mode.
    EXPECT_EQ(g.linhas[2], QStringLiteral("70") + QStringLiteral("11222333000181") + campo(QStringLiteral("ISENTO"), 14) + QStringLiteral("20100315")
                               + QStringLiteral("SP") + QStringLiteral("08") + QStringLiteral("U") + QStringLiteral("  ") + QStringLiteral("000123")
                               + QStringLiteral("5353") + zeros(QStringLiteral("123456"), 13) + zeros(QStringLiteral("100000"), 14)
                               + zeros(QStringLiteral("12000"), 14) + zeros(QStringLiteral("23456"), 14) + zeros(QString(), 14)
                               + QStringLiteral("2") + QStringLiteral("S"));
    // The bill's date, model, series and number are repeated before the invoice's own data, which
    // ties each record 71 to its bill. Twelve blanks complete the 126 positions.
    EXPECT_EQ(g.linhas[3], QStringLiteral("71") + QStringLiteral("11222333000181") + campo(QStringLiteral("ISENTO"), 14) + QStringLiteral("20100315")
                               + QStringLiteral("SP") + QStringLiteral("08") + QStringLiteral("U") + QStringLiteral("  ") + QStringLiteral("000123")
                               + QStringLiteral("SP") + QStringLiteral("22333444000181") + campo(QStringLiteral("110042490114"), 14)
                               + QStringLiteral("20100314") + QStringLiteral("01") + campo(QStringLiteral("U"), 3) + QStringLiteral("004567")
                               + zeros(QStringLiteral("99999"), 14) + campo(QString(), 12));
}

TEST(Sintegra, oneRecordOfEachTypeAgainstTheGoldenFile)
{
    QTemporaryDir dir;
    TSintegra s;
    declarante(s);
    umDeCada(s);
    cv::tax::testes::ContagemSintegra c;
    const QByteArray bytes = gravaEConfere(s, dir.filePath(QStringLiteral("um.txt")), &c);
    const QByteArray dourado = arquivo(QStringLiteral(CV_TAX_TESTES "/golden/sintegra-um-de-cada.txt"));
    // On a difference the bytes produced are saved in the temporary folder to be compared with the
    // golden file, which the test itself never rewrites.
    if (bytes != dourado) {
        QFile f(QDir::temp().filePath(QStringLiteral("sintegra-um-de-cada.txt")));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    EXPECT_EQ(bytes, dourado) << "written to " << qPrintable(QDir::temp().filePath(QStringLiteral("sintegra-um-de-cada.txt")));
    // 50, 51, 53, 54 (item and freight), 55, 60 (M, A, D, I, R), 61 (61, 61R), 70, 71, 74, 75.
    const QMap<QString, int> esperado = {{"50", 1}, {"51", 1}, {"53", 1}, {"54", 2}, {"55", 1}, {"60", 5},
                                         {"61", 2}, {"70", 1}, {"71", 1}, {"74", 1}, {"75", 1}};
    // Records 10, 11 and 90 are absent from the expected map, so the reader's count covers the
    // movement records only.
    EXPECT_EQ(c.porTipo, esperado);
    // Ten types and "99" make two record 90 lines, nine entries on the first.
    const QList<QByteArray> linhas = bytes.split('\n');
    // The file ends with a line break, so `split` leaves an empty last element. The last real line
    // is therefore at `size() - 2`, the one before it at `size() - 3`.
    const QByteArray penultima = linhas[linhas.size() - 3], ultima = linhas[linhas.size() - 2];
    EXPECT_TRUE(penultima.startsWith("90") && ultima.startsWith("90"));
    // The entries start at position 30, after the type (2), the CNPJ (14) and the registration
    // (14). Each takes ten characters, two for the type and eight for the count, so nine fill the
    // 90 positions: "5400000002" reads as two records 54.
    EXPECT_EQ(penultima.mid(30, 90), QByteArray("500000000151000000015300000001540000000255000000016000000005610000000270000000017100000001"));
    EXPECT_EQ(ultima.mid(30, 90).trimmed(), QByteArray("740000000175000000019900000020"));
    // Both lines carry the number of record 90 lines in the file, not their own position.
    EXPECT_EQ(penultima.mid(120, 6), "000002");
    EXPECT_EQ(ultima.mid(120, 6), "000002");
}

TEST(Sintegra, ninetyCountsTransportDocumentsAndTheirInvoices)
{
    QTemporaryDir dir;
    TSintegra s;
    declarante(s);
    conhecimento(s, 1, 2);
    conhecimento(s, 2, 1);
    s.Registro71().Add();   // the component's own list: neither written nor counted
    const QByteArray bytes = gravaEConfere(s, dir.filePath(QStringLiteral("70.txt")));
    const QList<QByteArray> linhas = bytes.split('\n');
    // Eight lines, namely 10, 11, the first bill with two invoices, the second with one, and 90,
    // plus the empty element after the last line break.
    ASSERT_EQ(linhas.size(), 8 + 1);
    const QByteArray noventa = linhas[7];
    // Two bills, three invoices and eight lines in all. Had the loose record been counted, the 71
    // entry would read 4.
    EXPECT_EQ(noventa.mid(30, 30), "700000000271000000039900000008");
    EXPECT_EQ(noventa.mid(60, 60).trimmed(), "");
    EXPECT_EQ(noventa.mid(120, 6), "000001");
}

TEST(Sintegra, aTwoRateInvoiceWritesItsOwnLinesOnceAndTheTotalsAgree)
{
    QTemporaryDir dir;
    TSintegra s;
    declarante(s);
    umDeCada(s);
    TSintegraReg50_unico &nf = s.Registro50().Items(0);
    // Insurance adds one more expense line, next to the one the freight already brings.
    nf.setSeguro(5.0);
    auto &segunda = nf.Aliquotas().Add();
    segunda.setAliquota(12.0);
    segunda.setCFOP(QStringLiteral("5101"));
    segunda.setValorTotal(500.0);
    cv::tax::testes::ContagemSintegra c;
    const QByteArray bytes = gravaEConfere(s, dir.filePath(QStringLiteral("duas.txt")), &c);
    // Record 50 is written once per rate, so two rates give two lines. Records 51, 53 and 54
    // belong to the invoice and must not be repeated with them.
    EXPECT_EQ(c.porTipo.value("50"), 2);
    EXPECT_EQ(c.porTipo.value("51"), 1);
    EXPECT_EQ(c.porTipo.value("53"), 1);
    EXPECT_EQ(c.porTipo.value("54"), 3) << "the item, freight and insurance once each";
    // The expense lines take the CFOP of the invoice's first item.
    const int frete = int(bytes.indexOf("542233344400018101U1 000123"));
    ASSERT_GE(frete, 0);
    // The text searched is 27 characters long: type 2, CNPJ 14, model 2, series 3 and number 6.
    // What follows is the CFOP 5102, the CST 000 and the item number 991. The item's own line has
    // the same beginning, so the freight line is also expected to come before it.
    EXPECT_EQ(bytes.mid(frete + 27, 10), "5102000991");

    // Without items, the CFOP of the first rate entry.
    nf.Registro54().Clear();
    s.Registro75().Clear();
    // The lines are read directly because other records still name P001, no longer registered:
    // that is a problem, and `GerarArquivo` would write no file.
    const QStringList linhas = s.Linhas();
    // Position 34 is where the item number starts, after the 27 characters of the invoice key, the
    // CFOP (4) and the CST (3).
    const auto l991 = std::find_if(linhas.begin(), linhas.end(), [](const QString &l) { return l.mid(34, 3) == u"991"; });
    ASSERT_NE(l991, linhas.end());
    // The first rate has CFOP 5102 and the second 5101, so the value tells which of them was
    // taken.
    EXPECT_EQ(l991->mid(27, 4), QStringLiteral("5102"));
}

TEST(Sintegra, eachCheckReportsItsMessageInOrderAndTheGenerationGoesOn)
{
    // `prepara` spoils an otherwise good component, and `mensagens` is the whole expected list in
    // its order. An empty list means no problem at all, so an extra message fails the case as much
    // as a missing one.
    struct Caso {
        const char *quem;
        std::function<void(TSintegra &)> prepara;
        QStringList mensagens;
    };
    // The return type is spelled out as a reference. Without it the lambda would return a copy,
    // and the changes made by a case would never reach the component.
    auto nota = [](TSintegra &s) -> TSintegraReg50_unico & {
        umDeCada(s);
        return s.Registro50().Items(0);
    };
    // The first case is the baseline: the full set gives no message, so what the later cases
    // report comes from their own change. The date limits are tested on both sides: 1992 is
    // reported and 1993 is not, a final date one day after today is reported and one equal to
    // today is not.
    const std::vector<Caso> casos = {
        {"a complete March", [](TSintegra &s) { umDeCada(s); }, {}},
        {"no dates", [](TSintegra &s) { s.setDataInicial(QDate()); s.setDataFinal(QDate()); },
         {"Geração: Informe a Data Inicial do arquivo", "Geração: Informe a Data final do arquivo",
          "Geração: O ano da data inicial do arquivo deve ser superior a 1993",
          "Registro 10: Data inicial deve corresponder ao primeiro dia do mês informado!"}},
        {"1992", [](TSintegra &s) { s.setDataInicial(QDate(1992, 3, 1)); }, {"Geração: O ano da data inicial do arquivo deve ser superior a 1993"}},
        {"1993 passes", [](TSintegra &s) { s.setDataInicial(QDate(1993, 1, 1)); }, {}},
        {"the final date after today", [](TSintegra &s) { s.setDataAtual(QDate(2010, 3, 30)); },
         {"Registro 10: Data final não pode ser maior que a Data atual"}},
        {"today itself passes", [](TSintegra &s) { s.setDataAtual(QDate(2010, 3, 31)); }, {}},
        {"second day", [](TSintegra &s) { s.setDataInicial(QDate(2010, 3, 2)); },
         {"Registro 10: Data inicial deve corresponder ao primeiro dia do mês informado!"}},
        {"blank declarant",
         [](TSintegra &s) {
             auto &e = s.Empresa();
             // A name made of one space counts as not informed.
             e.setRazaoSocial(QStringLiteral(" "));
             e.setMunicipio(QString());
             e.setCNPJ(QString());
             // An empty registration brings two messages, one for being absent and one for being
             // invalid.
             e.setInscEstadual(QString());
             e.setFone(QString());
         },
         {"Registro 10: Não informado: Razão Social", "Registro 10: Não informado: Municipio", "Registro 10: Não informado: CNPJ/CPF",
          "Registro 10: Não informado: Inscrição Estadual", "Registro 10: Inscrição Estadual informada inválida",
          "Registro 11: Não informado: Telefone para contado"}},
        {"unknown state", [](TSintegra &s) { s.Empresa().setUF(QStringLiteral("XX")); s.Empresa().setCEP(QString()); },
         {"Registro 10: UF \"XX\" digitado inválido"}},
        {"no state", [](TSintegra &s) { s.Empresa().setUF(QString()); s.Empresa().setCEP(QString()); },
         {"Registro 10: Não informado: Estado (UF)", "Registro 10: UF \"\" digitado inválido"}},
        {"exempt", [](TSintegra &s) { s.Empresa().setInscEstadual(QStringLiteral("ISENTO")); }, {}},
        {"wrong registration", [](TSintegra &s) { s.Empresa().setInscEstadual(QStringLiteral("110042491114")); },
         {"Registro 10: Inscrição Estadual informada inválida"}},
        {"postal code of another state", [](TSintegra &s) { s.Empresa().setCEP(QStringLiteral("20000000")); },
         {"Registro 11: CEP Informado não é válido"}},
        {"postal code that is no number", [](TSintegra &s) { s.Empresa().setCEP(QStringLiteral("ABC00000")); },
         {"Registro 11: CEP Informado não é válido"}},
        {"invoice out of the period, model 55, bad state and series",
         [&](TSintegra &s) {
             auto &nf = nota(s);
             // One day after the end of the period.
             nf.setData(QDate(2010, 4, 1));
             nf.setModelo(55);
             // The state is reported twice: as unknown, and through the CFOP rule, since 5102
             // demands the declarant's own state and XX is not SP.
             nf.setUF(QStringLiteral("XX"));
             nf.setSerie(QStringLiteral("B1"));
         },
         {"Registro 50: Nota Fiscal \"000123\" - Data \"01/04/2010\" informada fora do período \"01/03/2010\" até \"31/03/2010\"",
          "Registro 50: Nota Fiscal \"000123\" - Modelo \"55\" Inválido para registro 50",
          "Registro 50: Nota Fiscal \"000123\" - UF informado inválido", "Registro 50: Nota Fiscal \"000123\" - Série \"B1\" Inválida",
          "Registro 50: Nota Fiscal \"000123\" - Para CFOP's começados em \"1\" ou \"5\" a UF deve ser igual ao do Informante!"}},
        {"invoice without rates",
         [&](TSintegra &s) { nota(s).Aliquotas().Clear(); },
         {"Registro 50: Nota Fiscal \"000123\" - Alíquotas não informadas"}},
        {"rate entry without rate, CFOP or value",
         [&](TSintegra &s) {
             auto &al = nota(s).Aliquotas().Items(0);
             al.setAliquota(0.0);
             // An empty CFOP is reported as missing and as invalid, and it also meets the rule for
             // codes starting with 3 or 7, because the invoice's state is SP and not "EX".
             al.setCFOP(QString());
             al.setValorTotal(0.0);
         },
         {"Registro 50: Nota Fiscal \"000123\" - Alíquotas/CFOP's são campos obrigatórios!",
          "Registro 50: Nota Fiscal \"000123\" - CFOP \"\" inválido",
          "Registro 50: Nota Fiscal \"000123\" - Valor Total para o CFOP/Aliquota é obrigatório!",
          "Registro 50: Nota Fiscal \"000123\" - Para CFOP's começados em \"3\" ou \"7\" a UF deve ser \"EX\"!"}},
        {"interstate CFOP inside the state", [&](TSintegra &s) { nota(s).Aliquotas().Items(0).setCFOP(QStringLiteral("6102")); },
         {"Registro 50: Nota Fiscal \"000123\" - Para CFOP's começados em \"2\" ou \"6\" a UF deve ser diferente da do Informante!"}},
        {"foreign CFOP from abroad passes",
         [&](TSintegra &s) {
             auto &nf = nota(s);
             // "EX" satisfies the rule for CFOP 3102. The message still expected concerns the
             // state field and not the CFOP.
             nf.setUF(QStringLiteral("EX"));
             nf.Aliquotas().Items(0).setCFOP(QStringLiteral("3102"));
         },
         {"Registro 50: Nota Fiscal \"000123\" - UF informado inválido"}},
        {"bad CFOPs of 51, 53 and 54, bad CST and unknown product",
         [&](TSintegra &s) {
             auto &nf = nota(s);
             // Three different codes, so each message shows which record it came from.
             nf.Registro51().Items(0).setCFOP(QStringLiteral("9999"));
             nf.Registro53().Items(0).setCFOP(QStringLiteral("9998"));
             auto &item = nf.Registro54().Items(0);
             item.setCFOP(QStringLiteral("9997"));
             item.setCST(QStringLiteral("999"));
             // Only the case of the letter differs from the registered P001: the search is exact.
             // P001 remains in use in other records, so record 75 itself brings no message.
             item.setCodProduto(QStringLiteral("p001"));
         },
         {"Registro 51: Nota Fiscal \"000123\" - CFOP \"9999\" inválido", "Registro 53: Nota Fiscal \"000123\" - CFOP \"9998\" inválido",
          "Registro 54: Nota Fiscal \"000123\" - CFOP \"9997\" inválido", "Registro 54: Nota Fiscal \"000123\" - CST \"999\" inválido",
          "Registro 54: Nota Fiscal \"000123\" - Produto \"p001\" não assinalado no registro 75!"}},
        {"collection guide",
         [&](TSintegra &s) {
             umDeCada(s);
             auto &g = s.Registro55().Items(0);
             g.setUFContribuinte(QStringLiteral("ZZ"));
             g.setUFFavorecido(QStringLiteral("YY"));
             // The payment falls before the period and the due date after it, so both ends are
             // tested. The payment's message comes first.
             g.setDataPagamento(QDate(2010, 2, 28));
             g.setVencimento(QDate(2010, 4, 1));
         },
         {"Registro 55: Guia Numero \"G-0001\" - UF \"ZZ\" do Contribuinte inválida",
          "Registro 55: Guia Numero \"G-0001\" - UF \"YY\" do Favorecido inválida",
          "Registro 55: Guia Numero \"G-0001\" - Data do Pagamento \"28/02/2010\" fora do período do arquivo \"01/03/2010\" ate \"31/03/2010\"!",
          "Registro 55: Guia Numero \"G-0001\" - Data do Vencimento \"01/04/2010\" fora do período do arquivo \"01/03/2010\" ate \"31/03/2010\"!"}},
        {"fiscal printer totals and products",
         [&](TSintegra &s) {
             umDeCada(s);
             auto &m = s.Registro60().Items(0);
             // One cent above the 100.00 of the 60A and 60D records is enough for both comparisons
             // to fail.
             m.setVendaBruta(100.01);
             m.Registro60D().Items(0).setBaseCalcICMS(0.0);
             // X, Y and Z are unregistered and distinct, so each message can be traced to the 60D,
             // 60I or 60R record that caused it.
             m.Registro60D().Items(0).setCodProduto(QStringLiteral("X"));
             m.Registro60I().Items(0).setCodProduto(QStringLiteral("Y"));
             s.Registro60R().Items(0).setMes(2);
             s.Registro60R().Items(0).setCodProduto(QStringLiteral("Z"));
         },
         {"Registro 60A: Valor acumulado difere da somas das aliquotas informadas!",
          "Registro60D: Valor acumulado difere da somas dos resumos informados!",
          "Registro60D: Base de calculo do ICMS deve possuir um valor quando a aliquota for tributada!",
          "Registro 60D: Produto \"X\" não assinalado no registro 75!", "Registro 60I: Produto \"Y\" não assinalado no registro 75!",
          "Registro 60R: Mês/Ano \"02/2010\" fora do período informado \"01/03/2010 à 31/03/2010\"!",
          "Registro 60R: Produto \"Z\" não assinalado no registro 75!"}},
        {"fiscal printer records and no product register",
         [&](TSintegra &s) {
             umDeCada(s);
             // With the register empty, the lookups of 60D, 60I and 60R each add the message that
             // no record 75 was given. Those of 54, 61R and 74 report only the product.
             s.Registro75().Clear();
             s.Registro61R().Items(0).setMes(4);
         },
         {"Registro 54: Nota Fiscal \"000123\" - Produto \"P001\" não assinalado no registro 75!",
          "Registro 75: Nenhum registro 75 foi assinalado!", "Registro 60D: Produto \"P001\" não assinalado no registro 75!",
          "Registro 75: Nenhum registro 75 foi assinalado!", "Registro 60I: Produto \"P001\" não assinalado no registro 75!",
          "Registro 75: Nenhum registro 75 foi assinalado!", "Registro 60R: Produto \"P001\" não assinalado no registro 75!",
          "Registro 61R: Mês/Ano \"04/2010\" fora do período informado \"01/03/2010 à 31/03/2010\"!",
          "Registro 61R: Produto \"P001\" não assinalado no registro 75!",
          "Registro 74: Produto \"P001\" não assinalado no registro 75!"}},
        {"inventory",
         [&](TSintegra &s) {
             umDeCada(s);
             auto &inv = s.Registro74().Items(0);
             // A null date, a zero quantity and a zero value are each taken as not informed.
             inv.setDataInventario(QDate());
             inv.setQuantidade(0);
             inv.setValorTotal(0.0);
             inv.setUF(QStringLiteral("SP"));
             // Too short to be a valid registration for SP, and checked because the record keeps
             // the ownership `tpo2`.
             inv.setInscEstadual(QStringLiteral("123"));
         },
         {"Registro 74: Informe da data do inventário!", "Registro 74: informe a quantidade do produto \"P001\"!",
          "Registro 74: informe o Valor Total do produto \"P001\"!",
          "Registro 74: Inscrição Estadual \"123\" digitada para o produto \"P001\" incorreta!"}},
        {"own inventory does not check the registration",
         [&](TSintegra &s) {
             umDeCada(s);
             // The same registration as in the case before, now ignored because of the kind of
             // ownership.
             s.Registro74().Items(0).setTipoPosse(TTipoPosse::tpo1);
             s.Registro74().Items(0).setInscEstadual(QStringLiteral("123"));
         },
         {}},
        {"inventory without product",
         [&](TSintegra &s) {
             umDeCada(s);
             // The code counts as blank and yet is quoted as typed, with its space, in the other
             // messages. It is also searched in record 75 and not found there.
             s.Registro74().Items(0).setCodProduto(QStringLiteral(" "));
             // A blank state is reported and also makes the registration fail, though the same
             // number is valid for SP.
             s.Registro74().Items(0).setUF(QStringLiteral(" "));
         },
         {"Registro 74: informe o Código do produto!", "Registro 74: Produto \" \" não assinalado no registro 75!",
          "Registro 74: Informe a UF para o produto \" \"!",
          "Registro 74: Inscrição Estadual \"110042490114\" digitada para o produto \" \" incorreta!"}},
        {"product register",
         [&](TSintegra &s) {
             umDeCada(s);
             // The new product has only its code, so description, both validity dates and unit are
             // reported, and then that no record uses it. The complete P001 before it brings
             // nothing.
             auto &p = s.Registro75().Add();
             p.setCodProduto(QStringLiteral("ABC"));
             // A wholly blank record goes through the same checks after ABC, in list order, with
             // the code message in front and an empty name in the others.
             auto &vazio = s.Registro75().Add();
             (void)vazio;
         },
         {"Registro 75: Informe a Descrição do Produto \"ABC\"!", "Registro 75: Informe a Validade inicial do produto \"ABC\"!",
          "Registro 75: Informe a Validade final do produto \"ABC\"!", "Registro 75: Informe a Unidade do produto \"ABC\"!",
          "Registro 75: Produto \"ABC\" não possui correspondente nos registros 54, 60D, 60I, 60R, 61R, 74 e 77!",
          "Registro 75: Informe o Código do produto!", "Registro 75: Informe a Descrição do Produto \"\"!",
          "Registro 75: Informe a Validade inicial do produto \"\"!", "Registro 75: Informe a Validade final do produto \"\"!",
          "Registro 75: Informe a Unidade do produto \"\"!",
          "Registro 75: Produto \"\" não possui correspondente nos registros 54, 60D, 60I, 60R, 61R, 74 e 77!"}},
        {"numbers too long for their fields",
         [](TSintegra &s) {
             // Seven digits do not fit the six positions of the number. The total is measured in
             // cents: 1e11 becomes 10000000000000, fourteen digits for a field of thirteen.
             auto &r = conhecimento(s, 1234567, 0);
             r.setValorTotal(1e11);
         },
         {"Registro 70: Conhecimento \"1234567\" - Numero \"1234567\" não cabe em 6 posições",
          "Registro 70: Conhecimento \"1234567\" - ValorTotal \"10000000000000\" não cabe em 13 posições"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.quem);
        // A new component for each case, with the declarant filled in before `prepara` so that the
        // case can overwrite it.
        TSintegra s;
        declarante(s);
        c.prepara(s);
        const Geracao g = gera(s);
        EXPECT_EQ(g.erros, c.mensagens);
        // Read after the generation, since that is what counts the problems; it has to agree with
        // the messages received.
        EXPECT_EQ(s.SemErros(), c.mensagens.isEmpty());
        // Lines keep their fixed width even when the data was refused, as with the number and the
        // value too long for their fields.
        for (const QString &l : g.linhas)
            EXPECT_EQ(l.size(), 126) << qPrintable(l);
    }
}

TEST(Sintegra, theFileIsWrittenOnlyWithoutProblems)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("sintegra.txt"));
    {
        // An earlier file is put in place to show that a refused generation does not touch it. The
        // inner block closes it before the component uses the same path.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("arquivo anterior\r\n");
    }
    TSintegra s;
    declarante(s);
    umDeCada(s);
    // Own goods: the registration is not checked, so the missing state is the one problem.
    s.Registro74().Items(0).setTipoPosse(TTipoPosse::tpo1);
    s.Registro74().Items(0).setUF(QString());
    int chamadas = 0;
    s.OnErro = [&](const QString &) { ++chamadas; };
    EXPECT_FALSE(s.GerarArquivo(caminho));
    // Exactly one message, so the refusal comes from the state alone and a single problem is
    // enough to hold the file back.
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(arquivo(caminho), QByteArray("arquivo anterior\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("sintegra.txt")}) << "no temporary file left";

    // Without a handler the problem still counts.
    s.OnErro = nullptr;
    // The result depends on the problems counted and not on someone listening to them.
    EXPECT_FALSE(s.GerarArquivo(caminho));
    EXPECT_FALSE(s.SemErros());

    // A blank name is refused before anything is checked.
    s.OnErro = [&](const QString &) { ++chamadas; };
    chamadas = 0;
    try {
        // The name consists of spaces only, so a check for an empty text alone would let it
        // through.
        s.GerarArquivo(QStringLiteral("   "));
        ADD_FAILURE() << "no exception";
    } catch (const ESintegraException &e) {
        EXPECT_EQ(e.mensagem, QStringLiteral("Informe o nome do arquivo a ser gerado!"));
    }
    // The refusal arrives as an exception and not through `OnErro`, whose counter was reset just
    // before the call.
    EXPECT_EQ(chamadas, 0);
    // The records are still there after the refusal, so the caller can try again with another
    // name.
    EXPECT_EQ(s.Registro74().Count(), 1);

    // Cleared, the same component writes 10, 11 and 90 only, keeping period and declarant.
    s.LimparRegistros();
    EXPECT_EQ(s.DataInicial(), QDate(2010, 3, 1));
    EXPECT_EQ(s.Empresa().CNPJ(), QStringLiteral("11222333000181"));
    // The same path is now written successfully, replacing the earlier content. Each line ends
    // with a line break, so three breaks are three lines.
    EXPECT_EQ(gravaEConfere(s, caminho).count('\n'), 3);
}

TEST(Sintegra, aFailureInsideTheGenerationIsShownAndWritesNothing)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("mes.txt"));
    // Created before the generation so that it receives the box the component shows; no `OnErro`
    // is set in this test.
    cv::ui::RecordingMessageSink caixas;
    TSintegra s;
    declarante(s);
    umDeCada(s);
    // Month 13 cannot become a date. This is not one of the reported checks but a failure in the
    // middle of the generation, turned into an error box and a false result.
    s.Registro60R().Items(0).setMes(13);
    EXPECT_FALSE(s.GerarArquivo(caminho));
    ASSERT_EQ(caixas.messages.size(), 1);
    EXPECT_EQ(caixas.messages[0].caption, QStringLiteral("Criação do arquivo"));
    EXPECT_EQ(caixas.messages[0].icon, cv::ui::MessageIcon::Error);
    // The date is quoted as day, month and year: the first day of month 13.
    EXPECT_EQ(caixas.messages[0].text, QStringLiteral("'01/13/2010' is not a valid date"));
    EXPECT_FALSE(QFile::exists(caminho));

    // A folder that does not exist: the writer's failure in the same box.
    s.Registro60R().Items(0).setMes(3);
    EXPECT_FALSE(s.GerarArquivo(dir.filePath(QStringLiteral("nao/existe/mes.txt"))));
    // The sink accumulates: the first box is still at index 0 and the new one is at index 1.
    ASSERT_EQ(caixas.messages.size(), 2);
    EXPECT_EQ(caixas.messages[1].caption, QStringLiteral("Criação do arquivo"));
    // Only the path is required, because the rest of the text may vary with the system.
    EXPECT_TRUE(caixas.messages[1].text.contains(QStringLiteral("nao/existe/mes.txt"))) << qPrintable(caixas.messages[1].text);
}

TEST(Sintegra, productLookUpsAreExactAndSearchEveryList)
{
    TSintegra s;
    s.Registro75().Add().setCodProduto(QStringLiteral("ABC"));
    EXPECT_TRUE(s.ProdutoNoRegistro75(QStringLiteral("ABC")));
    EXPECT_FALSE(s.ProdutoNoRegistro75(QStringLiteral("abc")));
    // Being registered in record 75 does not count as being used; the lookup covers the other
    // records.
    EXPECT_FALSE(s.ProdutoReferenciado(QStringLiteral("ABC")));
    // Each case puts the code in a single kind of record, so a list left out of the search fails
    // under its own name.
    struct Caso { const char *quem; std::function<void(TSintegra &)> poe; };
    const Caso casos[] = {
        {"54", [](TSintegra &t) { t.Registro50().Add().Registro54().Add().setCodProduto(QStringLiteral("ABC")); }},
        {"60D", [](TSintegra &t) { t.Registro60().Add().Registro60D().Add().setCodProduto(QStringLiteral("ABC")); }},
        {"60I", [](TSintegra &t) { t.Registro60().Add().Registro60I().Add().setCodProduto(QStringLiteral("ABC")); }},
        {"60R", [](TSintegra &t) { t.Registro60R().Add().setCodProduto(QStringLiteral("ABC")); }},
        {"61R", [](TSintegra &t) { t.Registro61R().Add().setCodProduto(QStringLiteral("ABC")); }},
        {"74", [](TSintegra &t) { t.Registro74().Add().setCodProduto(QStringLiteral("ABC")); }},
    };
    for (const Caso &c : casos) {
        TSintegra t;
        // The 60D and 60I lists sit inside each record 60, so a search that stopped at the first
        // one would miss the code added to the second.
        t.Registro60().Add();   // a record 60M without the code first
        c.poe(t);
        EXPECT_TRUE(t.ProdutoReferenciado(QStringLiteral("ABC"))) << c.quem;
        // A longer code that begins with ABC must not match, so the comparison takes the whole
        // text.
        EXPECT_FALSE(t.ProdutoReferenciado(QStringLiteral("ABCD"))) << c.quem;
    }
}
