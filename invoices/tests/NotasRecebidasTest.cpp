// The received-invoices report without a window: its selections, its page grids (page breaks,
// totals over every page, a full last page) and the e-mail's parts.
#include "invoices/NotasRecebidas.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::invoices;

namespace {

// Each row depends only on its position i, so notas(55).last() equals the 55th row of any longer
// list. The page tests use this to find which invoice sits on a line.
QList<NotaRecebida> notas(int n)
{
    QList<NotaRecebida> out;
    for (int i = 1; i <= n; ++i) {
        NotaRecebida r;
        r.Controle = QStringLiteral("%1").arg(100 + i, 12, 10, QLatin1Char('0'));
        r.Conhecimento = QStringLiteral("%1").arg(5000 + i, 8, 10, QLatin1Char('0'));
        r.NotaFiscal = QStringLiteral("%1").arg(70000 + i, 8, 10, QLatin1Char('0'));
        r.OrdemDeCompraAlternativo = QStringLiteral("PED-%1").arg(i);
        // The remainder keeps the offset between 0 and 27 days, so dates stay within their month;
        // row 28 wraps back to the 1st.
        r.DataDeCadastro = QDate(2026, 11, 1).addDays(i % 28);
        r.DataDeEmissao = QDate(2026, 10, 1).addDays(i % 28);
        r.Volumes = i;
        // Multiples of 0.5 and 10.25 are exact in binary, so the totals carry no rounding noise
        // into the expected texts.
        r.Peso = 0.5 * i;
        r.ValorDaNota = 10.25 * i;
        out.append(r);
    }
    return out;
}

// The CNPJ is the first member of the aggregate although it is the second parameter here.
// QLatin1String takes each byte as one character, so the arguments should stay plain ASCII.
ParteDoRelatorio parte(const char *razao, const char *cnpj)
{
    return ParteDoRelatorio{QLatin1String(cnpj), QLatin1String(razao), QStringLiteral("RUA "), QStringLiteral("DAS FLORES "),
                            QStringLiteral("12 "), QStringLiteral("CAMPINAS "), QStringLiteral("SP")};
}

CabecalhoNotasRecebidas cabecalho(TipoDeRelatorio tipo)
{
    CabecalhoNotasRecebidas c;
    c.dataHora = QStringLiteral("17/12/2026 09:05:07");
    c.tipo = tipo;
    c.remetente = parte("METALURGICA PAULISTA LTDA", "61.234.567/0001-17");
    c.destinatario = parte("CEM POR CENTO ALGODAO CONFECCOES LTDA", "77.889.900/0001-66");
    // Only the delivered report gets a period; for the deposit report both dates stay null.
    if (tipo == TipoDeRelatorio::Entregue) {
        c.inicio = QDate(2026, 10, 1);
        c.fim = QDate(2026, 10, 31);
    }
    return c;
}

// Every page's grid, each after the first behind a "\f" line.
QList<QStringList> paginas(const print::TextJob &job)
{
    QList<QStringList> out;
    for (const print::TextPage &p : job.document().pages)
        out.append(print::textGrid(p, job.document().settings));
    return out;
}

// The form feed line goes only between pages, so a one-page report has none and a page break that
// moves shows up as a difference from the golden file.
QStringList juntas(const QList<QStringList> &ps)
{
    QStringList out;
    for (qsizetype i = 0; i < ps.size(); ++i) {
        if (i)
            out << QStringLiteral("\f");
        out << ps[i];
    }
    return out;
}

// Runs the whole print path for n invoices and returns its page grids. The job is prepared at 109
// columns and opened before anything is printed. The callback must run once per invoice, which the
// count checks for every test that calls this.
QList<QStringList> atual(int n, TipoDeRelatorio tipo = TipoDeRelatorio::EmDeposito)
{
    print::TextJob job;
    preparaTrabalhoNotasRecebidas(job, 109);
    job.open();
    int passos = 0;
    imprimeNotasRecebidas(job, cabecalho(tipo), notas(n), [&] { ++passos; });
    // EXPECT is needed here because the ASSERT macros return without a value and so can't be used
    // in a function that returns one.
    EXPECT_EQ(passos, n);
    return paginas(job);
}

// Takes line numbers from 1, as they are counted on paper. A line past the end of the page comes
// back as an empty string, so a short page fails its comparison instead of stopping the run with
// an index error.
QString linha(const QStringList &p, int l) { return p.value(l - 1); }

// Cuts the three totals out of the line by 0-based column: volumes from 73, weight from 80 and
// value from 99 to the end of the 109 columns. Columns 92 to 98 are skipped. The padding is kept,
// so the right alignment is tested too.
QString totaisDaLinha(const QString &l)
{
    return l.mid(73, 7) + u'|' + l.mid(80, 12) + u'|' + l.mid(99, 10);
}

} // namespace

TEST(NotasRecebidasPaginas, aSmallReportLaysHeaderLinesAndTotals)
{
    EXPECT_TRUE(test::matchesGolden(juntas(atual(3)), QStringLiteral("invoices/tests/golden/NotasRecebidasDeposito.txt")));
    EXPECT_TRUE(test::matchesGolden(juntas(atual(2, TipoDeRelatorio::Entregue)),
                                    QStringLiteral("invoices/tests/golden/NotasRecebidasEntregue.txt")));
}

TEST(NotasRecebidasPaginas, fiftyFiveFillThePageAndAFiftySixthStartsTheNext)
{
    struct Caso {
        int notas, paginas, linhaDosTracos;
        // For 56 invoices: 56 * 57 / 2 = 1596 volumes, half of that is 798,000 in weight, and
        // 10.25 * 1596 = 16.359,00 in value. The totals cover all pages, not just the last one.
        const char *totais;   // volumes | weight | value: n(n+1)/2, n(n+1)/4 and 10.25 n(n+1)/2, worked by hand
    };
    // 55 fill lines 11 to 65: the dashes and totals would fall on 66 and 67, so they go to a
    // page of their own under the header
    const Caso casos[] = {{1, 1, 12, "      1|       0,500|     10,25"},
                          {54, 1, 65, "   1485|     742,500| 15.221,25"},
                          {55, 2, 11, "   1540|     770,000| 15.785,00"},
                          {56, 2, 12, "   1596|     798,000| 16.359,00"},
                          {110, 3, 11, "   6105|    3052,500| 62.576,25"},
                          {111, 3, 12, "   6216|    3108,000| 63.714,00"}};
    for (const Caso &c : casos) {
        const QList<QStringList> ps = atual(c.notas);
        // Stops the test here on a wrong page count, since last() below needs a non-empty list.
        ASSERT_EQ(ps.size(), c.paginas) << c.notas;
        const QStringList &ultima = ps.last();
        EXPECT_EQ(linha(ultima, c.linhaDosTracos), QString(109, u'-')) << c.notas;
        EXPECT_TRUE(linha(ultima, c.linhaDosTracos + 1).startsWith(QString(42, u' ') + QStringLiteral("Total Geral"))) << c.notas;
        EXPECT_EQ(totaisDaLinha(linha(ultima, c.linhaDosTracos + 1)), QLatin1String(c.totais)) << c.notas;
        // The header has to be repeated on each page, a page holding only totals included. The
        // fixed 96-character first line relies on a one-digit page number, which holds for the
        // three pages reached here.
        for (qsizetype i = 0; i < ps.size(); ++i) {
            EXPECT_TRUE(linha(ps[i], 1).endsWith(QStringLiteral("Pagina :       %1").arg(i + 1))) << c.notas;
            EXPECT_EQ(linha(ps[i], 1).size(), 96);
            EXPECT_TRUE(linha(ps[i], 9).startsWith(QStringLiteral("CONTROLE      NOTA FISCAL   DATA ENTRADA"))) << c.notas;
            EXPECT_LE(ps[i].size(), 66);
        }
    }
    // the first invoice of page 2 is the 56th
    const QList<QStringList> ps = atual(56);
    EXPECT_TRUE(linha(ps[0], 65).startsWith(notas(55).last().Controle));
    EXPECT_TRUE(linha(ps[1], 11).startsWith(notas(56).last().Controle));
}

TEST(NotasRecebidasPaginas, theOlderVersionPrintsItsColumnsAndTheFreightUnlessWithout)
{
    CabecalhoNotasRecebidasAntigo cab;
    cab.dataHora = QStringLiteral("17/12/2026 09:05:07");
    cab.inicio = QDate(2026, 11, 1);
    cab.fim = QDate(2026, 11, 30);
    cab.cliente = parte("CEM POR CENTO ALGODAO CONFECCOES LTDA", "77.889.900/0001-66");
    cab.frete = 4321.5;
    // cab is captured by reference, so clearing the freight further down changes what the next
    // call prints. Capturing it by value would keep printing the freight.
    auto imprime = [&](int n) {
        print::TextJob job;
        preparaTrabalhoNotasRecebidas(job, 133);
        job.open();
        imprimeNotasRecebidasAntigo(job, cab, notas(n));
        return paginas(job);
    };
    EXPECT_TRUE(test::matchesGolden(juntas(imprime(3)), QStringLiteral("invoices/tests/golden/NotasRecebidasAntigo.txt")));
    // fifty lines a page, from 11 to 60
    QList<QStringList> ps = imprime(51);
    ASSERT_EQ(ps.size(), 2);
    EXPECT_TRUE(linha(ps[0], 60).startsWith(notas(50).last().NotaFiscal));
    EXPECT_TRUE(linha(ps[1], 11).startsWith(notas(51).last().NotaFiscal));
    EXPECT_EQ(linha(ps[1], 13).mid(85, 10), QStringLiteral("  4.321,50"));
    // The sum of 1 to 51 is 1326, and 10.25 * 1326 = 13.591,50. The freight, in contrast, is
    // printed as given in the header data.
    EXPECT_EQ(linha(ps[1], 13).mid(71, 10), QStringLiteral(" 13.591,50"));
    cab.frete.reset();   // "Sem Frete"
    ps = imprime(51);
    // Without freight the line ends right after the value column, 71 + 10 = 81 characters, so
    // neither a freight figure nor padding follows it.
    EXPECT_EQ(linha(ps[1], 13).size(), 81);
    EXPECT_TRUE(linha(ps[1], 13).startsWith(QString(25, u' ') + QStringLiteral("Total Geral")));
}

TEST(NotasRecebidasSelecao, conditionsDatesAndOrderFollowTheChoices)
{
    // tipo is left at its default until it is set to Entregue below; the "Loja" case in between
    // relies on that default being the deposit report.
    EscolhasNotasRecebidas e;
    e.cnpjRemetente = QStringLiteral("61.234.567/0001-17");
    e.cnpjDestinatario = QStringLiteral("77.889.900/0001-66");
    e.fornecedor = TipoDeFornecedor::Fabrica;
    SelecaoDoRelatorio s = selecaoNotasRecebidas(e);
    // no date switched on: the whole history
    EXPECT_FALSE(s.sql.contains(QLatin1String(":Inicio")));
    EXPECT_FALSE(s.sql.contains(QLatin1String(":Fim")));
    // These four values are always bound. Each date that is switched on adds its own condition and
    // its own value after them.
    EXPECT_EQ(s.params.size(), 4);
    EXPECT_TRUE(s.sql.contains(QLatin1String("where C.CnpjRemetente=:CnpjRemetente")));
    e.inicio = QDate(2026, 11, 1);
    s = selecaoNotasRecebidas(e);
    EXPECT_TRUE(s.sql.contains(QLatin1String(" and C.DataDeCadastro>=:Inicio ")));
    EXPECT_FALSE(s.sql.contains(QLatin1String(":Fim")));
    // The start date alone adds one value and no upper limit. It is bound as midnight, so with >=
    // the whole first day is included.
    ASSERT_EQ(s.params.size(), 5);
    EXPECT_EQ(s.params.last().value.toDateTime(), QDateTime(QDate(2026, 11, 1), QTime(0, 0)));

    // "Loja" in deposit compares the recipient with both parties
    e.fornecedor = TipoDeFornecedor::Loja;
    EXPECT_TRUE(selecaoNotasRecebidas(e).sql.contains(QLatin1String("where C.CnpjDestinatario=:CnpjRemetente and C.CnpjDestinatario=:CnpjDestinatario")));
    // The swap of the sender column for the recipient's applies only in deposit: the same "Loja"
    // choice on a delivered report compares CnpjRemetente again.
    e.tipo = TipoDeRelatorio::Entregue;
    EXPECT_TRUE(selecaoNotasRecebidas(e).sql.contains(QLatin1String("where C.CnpjRemetente=:CnpjRemetente")));

    // The report type alone decides the "SIM" or "NAO" value, while type and order together pick
    // the sort column: sorting by date uses DataDeCadastro in deposit and DataDeEmissao when
    // delivered.
    struct Caso {
        TipoDeRelatorio tipo;
        OrdemDeSaida ordem;
        const char *fim, *minuta;
    };
    const Caso casos[] = {
        {TipoDeRelatorio::EmDeposito, OrdemDeSaida::NotaFiscal, " Order by CNF.NotaFiscal ", "NAO"},
        {TipoDeRelatorio::Entregue, OrdemDeSaida::NotaFiscal, " Order by CNF.NotaFiscal ", "SIM"},
        {TipoDeRelatorio::EmDeposito, OrdemDeSaida::DataSaidaEntrada, " Order by C.DataDeCadastro ", "NAO"},
        {TipoDeRelatorio::Entregue, OrdemDeSaida::DataSaidaEntrada, " Order by C.DataDeEmissao ", "SIM"},
        {TipoDeRelatorio::EmDeposito, OrdemDeSaida::MinutaControle, " Order by C.Controle ", "NAO"},
        {TipoDeRelatorio::Entregue, OrdemDeSaida::MinutaControle, " Order by C.Conhecimento ", "SIM"},
    };
    for (const Caso &c : casos) {
        e.tipo = c.tipo;
        e.ordem = c.ordem;
        s = selecaoNotasRecebidas(e);
        // The order clause must close the statement, so a condition added after it would fail
        // here.
        EXPECT_TRUE(s.sql.endsWith(QLatin1String(c.fim))) << s.sql.toStdString();
        // Positions 2 and 3 are fixed although e still carries a start date, because date values
        // go to the end of the list.
        EXPECT_EQ(s.params[2].value.toString(), QLatin1String(c.minuta));
        EXPECT_EQ(s.params[3].value.toString(), "UNI");
    }

    EscolhasNotasRecebidasAntigo a{QStringLiteral("77.889.900/0001-66"), QDate(2026, 11, 1), QDate(2026, 11, 30), DataDoAntigo::Cadastro};
    EXPECT_TRUE(selecaoNotasRecebidasAntigo(a).sql.contains(QLatin1String("C.DataDeCadastro>=:Inicio and C.DataDeCadastro<=:Fim  Order by C.Conhecimento ")));
    // The freight query repeats the period of the invoice query but names the column without the
    // C. prefix and has no order clause.
    EXPECT_TRUE(selecaoFreteRecebidoAntigo(a).sql.endsWith(QLatin1String(" and DataDeCadastro>=:Inicio and DataDeCadastro<=:Fim ")));
    // Changing the date choice must move both ends of the period to the other column; the number
    // of bound values stays at four.
    a.data = DataDoAntigo::Emissao;
    EXPECT_TRUE(selecaoFreteRecebidoAntigo(a).sql.endsWith(QLatin1String(" and DataDeEmissao>=:Inicio and DataDeEmissao<=:Fim ")));
    EXPECT_EQ(selecaoFreteRecebidoAntigo(a).params.size(), 4);
}

TEST(NotasRecebidasEmail, addresseesBodyAndFileName)
{
    const QList<ContatoDoRelatorio> contatos{{QStringLiteral("SIM"), QStringLiteral("ANA"), QStringLiteral(" ana@cliente.com.br ")},
                                             {QStringLiteral("NAO"), QStringLiteral("BIA"), QStringLiteral("bia@cliente.com.br")},
                                             {QStringLiteral("SIM"), QStringLiteral("CAIO"), QStringLiteral("caio@cliente.com.br")}};
    // Only contacts marked "SIM" are taken, so the second one drops out. Each address is trimmed
    // and followed by a semicolon, the last one included.
    EXPECT_EQ(destinatariosDoRelatorio(false, QStringLiteral("x@y"), contatos), "ana@cliente.com.br;caio@cliente.com.br;");
    // another address: the marks are ignored
    EXPECT_EQ(destinatariosDoRelatorio(true, QStringLiteral(" outro@a.com;mais@b.com "), contatos), "outro@a.com;mais@b.com");
    EXPECT_EQ(destinatariosDoRelatorio(false, {}, {}), "");

    const QStringList corpo = corpoDoEmailDoRelatorio(QStringLiteral("Segue Anexo a Cópia do Relatório de Notas Entregue"),
                                                      QStringLiteral("(19) 3232-4545 RAMAL 1234"));
    ASSERT_EQ(corpo.size(), 5);
    EXPECT_EQ(corpo[0], "Olá, tudo bem? ");
    // Only the first 20 characters of the phone text reach the body, which drops the extension
    // number.
    EXPECT_EQ(corpo[4], "Fone (19) 3232-4545 RAMAL");

    // Cleaned so that it compares equal to absolutePath() below even if the temporary path ends in
    // a slash.
    const QString pasta = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/relatorios"));
    struct Caso {
        const char *nome, *arquivo;
    };
    // Characters that can't stand in a file name are removed, not replaced, so "S/A" becomes "SA".
    // In the third case dropping the slashes leaves four dots in a row, which come out as one.
    // When nothing but dots and slashes was given, the name falls back to "Relatorio".
    const Caso casos[] = {
        {"Notas em Depósito - METALURGICA PAULISTA LTDA", "Notas em Depósito - METALURGICA PAULISTA LTDA.txt"},
        {"Notas Recebidas - DISTRIBUIDORA CENTRO COMERCIO S/A", "Notas Recebidas - DISTRIBUIDORA CENTRO COMERCIO SA.txt"},
        {"Notas Recebidas - ../../etc/passwd", "Notas Recebidas - .etcpasswd.txt"},
        {"Notas Recebidas - A\\B:C*D?E\"F<G>H|I", "Notas Recebidas - ABCDEFGHI.txt"},
        {"../..", "Relatorio.txt"},
    };
    for (const Caso &c : casos) {
        const QString caminho = arquivoDoRelatorio(pasta, QString::fromUtf8(c.nome));
        EXPECT_EQ(QFileInfo(caminho).fileName(), QString::fromUtf8(c.arquivo)) << c.nome;
        // Whatever separators the name held, the file must sit directly in the given folder.
        EXPECT_EQ(QFileInfo(caminho).absolutePath(), pasta) << c.nome;
    }
}
