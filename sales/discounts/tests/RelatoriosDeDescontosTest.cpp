// The discount reports: their pages laid from rows (63 requests a page, the branch groups with
// the empty branch first, the group's line again after a page break, sub-totals and the grand
// total on the last page, the whole percentage rounded halves to even and none on a freight of
// 0), and their statements on each engine (a client request without a bill left out; an
// instalment's discount entries summed, a reversed one left out, those outside the period counted).
#include "appserver/db/Database.h"
#include "appserver/db/tests/DbFixture.h"
#include "sales/discounts/Consultas.h"
#include "sales/discounts/RelatoriosDeDescontos.h"
#include "shell/PainelDePesquisa.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Reads the literal as UTF-8, so accented headings such as "Relatório" and "Pág.:" compare letter
// for letter.
QString rt(const char *t) { return QString::fromUtf8(t); }

// The texts on line n (n x 4 mm baseline), left to right, with their column.
QList<std::pair<double, QString>> daLinha(const print::Page &p, double linha)
{
    QList<std::pair<double, QString>> r;
    for (const print::PageItem &i : p.items)
        if (i.kind == print::PageItem::Kind::Text && qAbs(i.rectMm.top() - linha * 4) < 0.01)
            r.append({i.rectMm.left(), i.text});
    // Compares the left edge only, so two texts starting at the same column come out in no fixed
    // order.
    std::sort(r.begin(), r.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    return r;
}
// Flattens a line to "x:text|x:text", so one comparison checks the columns and their content
// together. The trimming hides padding: a test that cares about leading blanks has to use daLinha.
// A line without text gives an empty string.
QString textoDaLinha(const print::Page &p, double linha)
{
    QStringList t;
    for (const auto &[x, s] : daLinha(p, linha))
        t << QString::number(x) + u':' + s.trimmed();
    return t.join(u'|');
}
// The lines of a page whose first text begins with `inicio`.
QList<int> linhasCom(const print::Page &p, const QString &inicio)
{
    QList<int> r;
    for (int l = 1; l <= 90; ++l) {
        const auto t = daLinha(p, l);
        if (!t.isEmpty() && t.first().second.startsWith(inicio))
            r << l;
    }
    return r;
}

TEST(PaginasDosDescontos, sixtyThreePendingRequestsAPageEachOnce)
{
    // 64 requests are one more than a page holds, so the last, i = 63, must stand alone on the
    // second page. Its expected line follows from the loop: 0063 in the CNPJ, a discount of 10 +
    // 63 = 73,00, and NAO because 63 is odd.
    QList<sales::DescontoAAutorizar> l;
    for (int i = 0; i < 64; ++i)
        l.append({QStringLiteral("11.222.333/%1-81").arg(i, 4, 10, QLatin1Char('0')), rt("CLIENTE COM NOME BEM MAIS LONGO QUE TRINTA E UM"),
                  1234.5, 10.0 + i, i % 2 == 0});
    const print::PageDocument d = sales::paginasDosDescontosAAutorizar(l, rt("22/12/2026"));
    // An ASSERT, since the checks below index pages[1] and must not run on a shorter document.
    ASSERT_EQ(d.pages.size(), 2);
    EXPECT_EQ(linhasCom(d.pages[0], rt("11.222.333/")).size(), 63);
    EXPECT_EQ(linhasCom(d.pages[1], rt("11.222.333/")), QList<int>{8});
    // Of the longer name only its first 31 characters show, up to LONGO.
    EXPECT_EQ(textoDaLinha(d.pages[0], 8), rt("5:11.222.333/0000-81|45:CLIENTE COM NOME BEM MAIS LONGO|107:1.234,50|146:10,00|186:SIM"));
    EXPECT_EQ(textoDaLinha(d.pages[1], 8), rt("5:11.222.333/0063-81|45:CLIENTE COM NOME BEM MAIS LONGO|107:1.234,50|146:73,00|186:NAO"));
    EXPECT_EQ(textoDaLinha(d.pages[1], 3), rt("6:22/12/2026|45:Relatório de Desconto Aguardando Autorização|187:Pág.:2"));
}

TEST(PaginasDosDescontos, periodGroupsByServingBranchEmptyFirstWithSubTotalsAndTheTotal)
{
    const QDate hoje(2026, 12, 22);
    // The rows arrive in neither branch nor name order, so the expected lines also prove that the
    // report sorts them. The three numbers of each row land in columns 131, 165 and 189.
    QList<sales::DescontoNaParcela> l{{rt("02"), rt("22.333.444/0001-05"), rt("BETA"), rt("00000020"), 100, 10, 90},
                                      {rt(""), rt("33.444.555/0001-06"), rt("SEM FILIAL"), rt("00000030"), 50, 5, 0},
                                      {rt("02"), rt("11.222.333/0001-81"), rt("ALFA"), rt("00000010"), 200, 20, 180}};
    const print::PageDocument d = sales::paginasDosDescontosNoPeriodo(l, rt("01/12/2026"), rt("22/12/2026"), hoje);
    ASSERT_EQ(d.pages.size(), 1);
    const print::Page &p = d.pages[0];
    EXPECT_EQ(textoDaLinha(p, 9), rt("3:FILIAL:"));
    EXPECT_EQ(textoDaLinha(p, 11), rt("3:33.444.555/0001-06|41:SEM FILIAL|106:00000030|131:50,00|165:5,00|189:0,00"));
    EXPECT_EQ(textoDaLinha(p, 13), rt("3:Sub-Total da Filial:|131:50,00|165:5,00|189:0,00"));
    EXPECT_EQ(textoDaLinha(p, 15), rt("3:FILIAL: 02"));
    EXPECT_EQ(linhasCom(p, rt("11.222.333")), QList<int>{17});   // ALFA before BETA
    // Branch 02 adds 100 + 200, 10 + 20 and 90 + 180. The grand total then adds the empty branch's
    // 50, 5 and 0, giving 350, 35 and 270.
    EXPECT_EQ(textoDaLinha(p, 20), rt("3:Sub-Total da Filial: 02|131:300,00|165:30,00|189:270,00"));
    EXPECT_EQ(textoDaLinha(p, 22), rt("3:Total Geral no Período >>|131:350,00|165:35,00|189:270,00"));

    // a group cut by the page goes on under its line again; the total stays with the last group
    QList<sales::DescontoNaParcela> muitas;
    // Seventy rows of one branch overflow a page. The zero-padded names, 00 to 69, keep name order
    // equal to input order.
    for (int i = 0; i < 70; ++i)
        muitas.append({rt("01"), rt("44.555.666/0001-07"), QStringLiteral("CLIENTE %1").arg(i, 2, 10, QLatin1Char('0')), rt("00000001"), 10, 1, 9});
    const print::PageDocument g = sales::paginasDosDescontosNoPeriodo(muitas, rt("01/12/2026"), rt("22/12/2026"), hoje);
    ASSERT_EQ(g.pages.size(), 2);
    // Where the page breaks is left open here; the two counts only have to add up to every row.
    EXPECT_EQ(linhasCom(g.pages[0], rt("44.555")).size() + linhasCom(g.pages[1], rt("44.555")).size(), 70);
    EXPECT_EQ(textoDaLinha(g.pages[1], 9), rt("3:FILIAL: 01"));
    // The branch is still unfinished at the end of page one, so a sub-total there would be a
    // partial sum.
    EXPECT_EQ(linhasCom(g.pages[0], rt("Sub-Total")), QList<int>{});
    EXPECT_EQ(linhasCom(g.pages[1], rt("Total Geral")).size(), 1);
    // Entry 0 is the label and entry 1 the first amount: 70 rows of 10 make 700,00, so the sum
    // carries over the page break.
    EXPECT_EQ(daLinha(g.pages[1], linhasCom(g.pages[1], rt("Total Geral")).first()).value(1).second.trimmed(), rt("700,00"));
}

TEST(PaginasDosDescontos, billDiscountsWithRemarksAndTheirWholePercentage)
{
    // 12.5 and 13.5 are exact in binary, so both are true halves: the first goes down to 12, the
    // second up to 14, each to its even neighbour. A freight of 0 gives an empty text, not a zero.
    struct Caso { double desconto, frete; const char *percentual; } casos[] = {
        {12.5, 100, "12"}, {13.5, 100, "14"}, {50, 200, "25"}, {5, 0, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(sales::percentualInteiro(c.desconto, c.frete), rt(c.percentual)) << c.desconto << " / " << c.frete;
    // The first bill has a remark with blanks at both ends; the second has no freight and only its
    // second remark filled.
    QList<sales::DescontoNoConhecimento> l{
        {rt("00000101"), rt("01"), rt("02"), QDate(2026, 12, 3), rt("ALFA"), 100, 12.5, rt(" ACORDO COMERCIAL "), rt("")},
        {rt("00000102"), rt("01"), rt("03"), QDate(2026, 12, 4), rt("BETA"), 0, 5, rt(""), rt("SEGUNDA LINHA")}};
    const print::PageDocument d = sales::paginasDosDescontosEmConhecimentos(l, rt("01/12/2026"), rt("22/12/2026"), QDate(2026, 12, 22));
    const print::Page &p = d.pages[0];
    EXPECT_EQ(textoDaLinha(p, 9), rt("2:00000101|20:01|23:/|25:02|33:03/12/2026|54:ALFA|113:100,00|138:12,50|167:12"));
    EXPECT_EQ(textoDaLinha(p, 10), rt("2:MOTIVO - ACORDO COMERCIAL"));
    // Nothing stands at column 167 here: without a freight there is no percentage to print.
    EXPECT_EQ(textoDaLinha(p, 13), rt("2:00000102|20:01|23:/|25:03|33:04/12/2026|54:BETA|113:0,00|138:5,00"));
    // Read through daLinha because the leading blanks are part of what is checked. With the first
    // remark empty, the second stands right under its bill, without the MOTIVO label.
    EXPECT_EQ(daLinha(p, 14).value(0), (std::pair<double, QString>{1, rt("         SEGUNDA LINHA")}));
    // The bill without freight still counts in the discounts: 12,50 + 5,00 = 17,50.
    EXPECT_EQ(textoDaLinha(p, 18), rt("3:Total Geral  >>|113:100,00|138:17,50|154:17,50"));
}

// ---- the statements on each engine

class ConsultasDosDescontos : public cv::db::test::DbTest {
protected:
    // Runs a statement and turns each row into one text, its columns joined by "/". Doubles are
    // fixed at two decimals and other values trimmed, so engines that differ in number format or
    // padding compare equal. The rows are sorted here, so a test using this says nothing about the
    // statement's own order.
    QStringList linhas(const char *sql, const data::Params &ps)
    {
        QStringList out;
        for (const data::Row &r : conn->query(QLatin1String(sql), ps).rows) {
            QStringList l;
            for (const QVariant &c : r)
                l << (c.metaType().id() == QMetaType::Double ? QString::number(c.toDouble(), 'f', 2) : c.toString().trimmed());
            out << l.join(u'/');
        }
        out.sort();
        return out;
    }
};

// Three requests of one client differ in one point each: the first is pending on a bill, the
// second is pending without one, the third is on the bill but in another situation. Only the
// first, of 20, may come back, together with the bill's freight of 250.
TEST_F(ConsultasDosDescontos, pendingRequestsOnBillsOnly)
{
    conn->exec(rt("Insert into CLIENTE (Cnpj, RazaoSocial, Condicao) values ('61.234.567/0001-17', 'PAGADORA', 'FATURADO')"));
    conn->exec(rt("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                  "Conhecimento, FreteTotal, CnpjResponsavelPeloFrete) values ('01', '000000000101', '01', '01', '02', 'UNI', '00000101', "
                  "250, '61.234.567/0001-17')"));
    for (const char *sql : {"Insert into Desconto (Filial, Lancamento, Cnpj, FilialLancamento, Controle, ValorDoDesconto, Situacao) values "
                            "('01', '000000000001', '61.234.567/0001-17', '01', '000000000101', 20, 'AGUARDANDO AUTORIZACAO')",
                            "Insert into Desconto (Filial, Lancamento, Cnpj, ValorDoDesconto, Situacao) values "
                            "('01', '000000000002', '61.234.567/0001-17', 30, 'AGUARDANDO AUTORIZACAO')",
                            "Insert into Desconto (Filial, Lancamento, Cnpj, FilialLancamento, Controle, ValorDoDesconto, Situacao) values "
                            "('01', '000000000003', '61.234.567/0001-17', '01', '000000000101', 40, 'AGUARDANDO FATURAMENTO')"})
        conn->exec(QString::fromLatin1(sql));
    EXPECT_EQ(linhas(sales::descontos::DescontosAAutorizar, {data::Param{rt("Situacao"), rt("AGUARDANDO AUTORIZACAO")}}),
              QStringList{rt("000000000101/01/61.234.567/0001-17/PAGADORA///20.00/FATURADO/AGUARDANDO AUTORIZACAO/250.00")});
}

// Instalment 001/002 has credits of 10 and 15 that count and a reversed 99 that does not, so its
// row must end in 25.00. A sum limited to the period would give 10.00, and one ignoring reversals
// 124.00.
TEST_F(ConsultasDosDescontos, anInstalmentsDiscountEntriesSummedWhateverTheirDate)
{
    conn->exec(rt("Insert into CIDADE (CodigoDaCidade, Cidade, Uf) values ('9901', 'VILA DO DESCONTO', 'SP')"));
    conn->exec(rt("Insert into CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) values ('61.234.567/0001-17', 'PAGADORA', 'VILA DO DESCONTO', 'SP')"));
    conn->exec(rt("Insert into CONTARECEBER (Empresa, Fatura, SerieDaFatura, Cnpj) values ('01', '00000001', 'F01', '61.234.567/0001-17')"));
    for (const auto &[ordem, valor, saldo] : {std::tuple{"001/002", 100.0, 70.0}, std::tuple{"002/002", 100.0, 100.0}})
        conn->exec(rt("Insert into CONTARECEBERDUPLICATA (Empresa, Fatura, SerieDaFatura, Ordem, ValorDaDuplicata, Saldo) values "
                      "('01', '00000001', 'F01', :O, :V, :S)"),
                   {data::Param{rt("O"), rt(ordem)}, data::Param{rt("V"), valor}, data::Param{rt("S"), saldo}});
    struct Lanc { const char *ordem, *lancamento, *codigo, *estornado; double credito; QDate dia; } lancamentos[] = {
        {"001/002", "001", "002", "NAO", 10, QDate(2026, 12, 10)},
        {"001/002", "002", "006", "NAO", 15, QDate(2026, 11, 2)},    // outside the period, still summed
        {"001/002", "003", "002", "SIM", 99, QDate(2026, 12, 11)},   // reversed: left out
        {"002/002", "001", "002", "NAO", 5, QDate(2026, 12, 12)},    // its balance is its value: never listed
    };
    // The debit is fixed at 0 and the discount goes in as the credit. The date is bound explicitly
    // as a date and time, at 15:00 of its day.
    for (const Lanc &x : lancamentos)
        conn->exec(rt("Insert into CONTARECEBERDUPLICATACC (Empresa, Fatura, SerieDaFatura, Ordem, OrdemDeLancamento, CodigoDeLancamento, "
                      "Debito, Credito, Estornado, DataDoProcessamento) values ('01', '00000001', 'F01', :O, :L, :C, 0, :V, :E, :D)"),
                   {data::Param{rt("O"), rt(x.ordem)}, data::Param{rt("L"), rt(x.lancamento)}, data::Param{rt("C"), rt(x.codigo)},
                    data::Param{rt("V"), x.credito}, data::Param{rt("E"), rt(x.estornado)},
                    data::Param{rt("D"), QDateTime(x.dia, QTime(15, 0)), data::FieldType::DateTime}});
    // The names have to match the statement's placeholders: P0 takes the reversed flag, P1 and P2
    // the two entry codes used above, and P3 and P4 the bounds of the period.
    data::Params ps{data::Param{rt("P0"), rt("NAO")}, data::Param{rt("P1"), rt("002")}, data::Param{rt("P2"), rt("006")}};
    ps << shell::parametrosDoPeriodo(QDate(2026, 12, 1), QDate(2026, 12, 12), rt("P3"), rt("P4"));
    // no branch serves the city: the branch column is empty
    EXPECT_EQ(linhas(sales::descontos::DescontosNoPeriodo, ps),
              QStringList{rt("01/00000001/F01/001/002/100.00/70.00/61.234.567/0001-17/PAGADORA/VILA DO DESCONTO/SP/9901//25.00")});
}

} // namespace
