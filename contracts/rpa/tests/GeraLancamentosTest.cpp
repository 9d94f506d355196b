// The receipt's entries and withholdings from one holder's header, the month's earlier receipts
// and the parameter tables: one table of cases around a base case, and the packet readings.
#include "contracts/rpa/Consultas.h"
#include "contracts/rpa/GeraLancamentos.h"

#include <gtest/gtest.h>

using namespace cv::contracts;
using namespace cv::contracts::rpa;

namespace {

// The two dates differ so that "ATE 15/12/2026" in the first entry's text can come only from this
// one. Both lie in December 2026, the month in which the two birth date cases reach or miss 65.
const QDate kCorte(2026, 12, 15);
const QDate kHoje(2026, 12, 18);

// A fifth of the gross is the base, but the ceiling is measured on the month's gross before that
// share is taken: with 5000 as the ceiling and 3000 already received, 2000 are left, the base is
// 400 and the INSS is 44.00.
ParametrosInss inssBase()
{
    ParametrosInss p;
    p.baseDeCalculo = 20;
    p.aliquota = 11;
    p.salarioBaseMaximo = 5000;
    p.salarioBaseMinimo = 0;
    return p;
}
// The tax is the base times the rate, less the bracket's own deduction: 2744.41 is within 2826.65,
// so 7.5% gives 205.83, and less 169.44 it is 36.39. The last limit is high enough to take the
// bases above 4664.68.
ParametrosIrrf irrfBase()
{
    ParametrosIrrf p;
    p.deducaoDependente = 189.59;
    p.limiteDeducaoEspecialAposentado = 800;
    p.valorMinimoRetencao = 10;
    // out of order: the bracket is chosen by the limit, not by the row order
    p.faixas = {{3751.05, 15, 381.44}, {2259.20, 0, 0}, {2826.65, 7.5, 169.44}, {4664.68, 22.5, 662.77}, {999999999, 27.5, 896.00}};
    return p;
}
CabecalhoRPA titularBase()
{
    CabecalhoRPA c;
    // The trailing blanks are deliberate: the entries must carry the holder's number trimmed,
    // which the base case checks.
    c.titular = QStringLiteral("123.456.789-09      ");
    c.nomeTitular = QStringLiteral("JOSE DA SILVA");
    c.valorBruto = 3000;
    c.aliquotaSestSenat = 2.5;
    c.aliquotaISS = 5;
    c.dependentes = 1;
    c.inssRecolhe = c.irrfRecolhe = c.issRecolhe = c.sestSenatRecolhe = QStringLiteral("SIM");
    return c;
}

QStringList linhas(const std::vector<LancamentoRPA> &ls)
{
    QStringList out;
    // Each entry becomes one text line, so a whole receipt compares in a single check that also
    // covers order and numbering. Two decimals make the comparison one of cents, and
    // QString::number writes a point whatever the locale.
    for (const LancamentoRPA &l : ls)
        out << QStringLiteral("%1 %2 %3 %4").arg(l.sequencia, l.codigo, QString::number(l.debito, 'f', 2), QString::number(l.credito, 'f', 2));
    return out;
}

} // namespace

TEST(GeraLancamentos, casoBaseComATabelaInteira)
{
    CabecalhoRPA c = titularBase();
    const GeraLancamentos g(inssBase(), irrfBase(), kCorte, kHoje);
    // The header is an output too: the call writes the bases and rates it used back into c, so the
    // checks on them must come after it.
    const std::vector<LancamentoRPA> ls = g.doTitular(c, {});
    EXPECT_EQ(linhas(ls), (QStringList{"001 031 0.00 3000.00", "002 033 66.00 0.00", "003 032 36.39 0.00", "004 034 15.00 0.00",
                                       "005 035 150.00 0.00"}));
    EXPECT_EQ(ls[0].historico, QStringLiteral("VALOR DO SERVICO PRESTADO (ATE 15/12/2026)"));
    EXPECT_EQ(ls[1].historico, QStringLiteral("INSS"));
    EXPECT_EQ(ls[2].historico, QStringLiteral("IRRF"));
    EXPECT_EQ(ls[3].historico, QStringLiteral("SEST/SENAT"));
    EXPECT_EQ(ls[4].historico, QStringLiteral("ISS"));
    EXPECT_EQ(ls[0].titular, QStringLiteral("123.456.789-09"));
    EXPECT_DOUBLE_EQ(c.baseCalculoINSS, 600.00);
    EXPECT_DOUBLE_EQ(c.baseCalculoSestSenat, 600.00);
    EXPECT_DOUBLE_EQ(c.aliquotaINSS, 11);
    // 3000.00 less the INSS of 66.00 and one dependant at 189.59. The SEST/SENAT and the ISS do
    // not reduce this base.
    EXPECT_DOUBLE_EQ(c.baseCalculoIRRF, 2744.41);
    EXPECT_DOUBLE_EQ(c.aliquotaIRRF, 7.5);
    EXPECT_EQ(GeraLancamentos::itemDaLista(c), QStringLiteral("123.456.789-09 - JOSE DA SILVA"));
}

TEST(GeraLancamentos, casosDaRetencao)
{
    struct Caso {
        const char *nome;
        std::function<void(CabecalhoRPA &, MesDoTitular &, ParametrosInss &, ParametrosIrrf &)> muda;
        QStringList esperado;
    };
    // For the IRRF the month's earlier service is added and the tax already withheld is taken off.
    // With 10000 before, 13000 - 550 - 189.59 = 12260.41; at 27.5% less 896.00 that is 2475.61,
    // and less 1900 it leaves 575.61. A withholding that comes to zero or less gets no entry, and
    // the later entries close up in the numbering.
    const std::vector<Caso> casos = {
        {"earlier receipts at the ceiling: no INSS, no SEST/SENAT",
         [](CabecalhoRPA &, MesDoTitular &m, ParametrosInss &, ParametrosIrrf &) { m.servico = 5000; },
         {"001 031 0.00 3000.00", "002 032 1251.86 0.00", "003 035 150.00 0.00"}},
        {"no ceiling and a month below the minimum",
         [](CabecalhoRPA &, MesDoTitular &, ParametrosInss &i, ParametrosIrrf &) { i.salarioBaseMaximo = 0; i.salarioBaseMinimo = 4000; },
         {"001 031 0.00 3000.00", "002 032 41.34 0.00", "003 035 150.00 0.00"}},
        {"the ceiling caps the base at what the month has left",
         [](CabecalhoRPA &, MesDoTitular &m, ParametrosInss &, ParametrosIrrf &) { m.servico = 3000; m.inss = 66; },
         {"001 031 0.00 3000.00", "002 033 44.00 0.00", "003 032 671.61 0.00", "004 034 10.00 0.00", "005 035 150.00 0.00"}},
        {"earlier IRRF above what the month calls for",
         [](CabecalhoRPA &, MesDoTitular &m, ParametrosInss &, ParametrosIrrf &) { m.irrf = 100; },
         {"001 031 0.00 3000.00", "002 033 66.00 0.00", "003 034 15.00 0.00", "004 035 150.00 0.00"}},
        {"born in this month 65 years ago: the retirement deduction, capped",
         [](CabecalhoRPA &c, MesDoTitular &, ParametrosInss &, ParametrosIrrf &) {
             // Age goes by month: the birthday on the 31st is still ahead on both test dates, yet
             // the holder counts as 65. The limit of 800 already brings 2744.41 down to 1944.41,
             // inside the bracket with no tax, so the IRRF entry disappears.
             c.dataNascimento = QDate(1961, 12, 31);
             c.valorAposentadoria = 1000;
         },
         {"001 031 0.00 3000.00", "002 033 66.00 0.00", "003 034 15.00 0.00", "004 035 150.00 0.00"}},
        {"born in the next month 65 years ago: still 64",
         [](CabecalhoRPA &c, MesDoTitular &, ParametrosInss &, ParametrosIrrf &) {
             c.dataNascimento = QDate(1962, 1, 1);
             c.valorAposentadoria = 1000;
         },
         {"001 031 0.00 3000.00", "002 033 66.00 0.00", "003 032 36.39 0.00", "004 034 15.00 0.00", "005 035 150.00 0.00"}},
        {"no birth date: no retirement deduction",
         [](CabecalhoRPA &c, MesDoTitular &, ParametrosInss &, ParametrosIrrf &) { c.valorAposentadoria = 1000; },
         {"001 031 0.00 3000.00", "002 033 66.00 0.00", "003 032 36.39 0.00", "004 034 15.00 0.00", "005 035 150.00 0.00"}},
        {"ISS on this receipt only, INSS capped by the month",
         [](CabecalhoRPA &, MesDoTitular &m, ParametrosInss &, ParametrosIrrf &) { m.servico = 10000; m.inss = 550; m.irrf = 1900; },
         {"001 031 0.00 3000.00", "002 032 575.61 0.00", "003 035 150.00 0.00"}},
        {"a holder without withholdings",
         [](CabecalhoRPA &c, MesDoTitular &, ParametrosInss &, ParametrosIrrf &) {
             c.inssRecolhe = c.irrfRecolhe = c.issRecolhe = c.sestSenatRecolhe = QStringLiteral("NAO");
         },
         {"001 031 0.00 3000.00"}},
        {"empty tables read as zero",
         [](CabecalhoRPA &, MesDoTitular &, ParametrosInss &i, ParametrosIrrf &r) { i = {}; r = {}; },
         {"001 031 0.00 3000.00", "002 035 150.00 0.00"}},
    };
    for (const Caso &k : casos) {
        CabecalhoRPA c = titularBase();
        MesDoTitular mes;
        ParametrosInss inss = inssBase();
        ParametrosIrrf irrf = irrfBase();
        // The change works on fresh copies, so no case sees another's values, and it runs before
        // the calculator is built from the two tables.
        k.muda(c, mes, inss, irrf);
        const GeraLancamentos g(inss, irrf, kCorte, kHoje);
        EXPECT_EQ(linhas(g.doTitular(c, mes)), k.esperado) << k.nome;
    }
}

TEST(GeraLancamentos, minimoDeRetencaoDoIrrf)
{
    ParametrosIrrf irrf;
    irrf.valorMinimoRetencao = 10;
    // A single 10% bracket puts the tax right at the minimum: 100.00 gives exactly 10.00, which is
    // not withheld, while 100.10 gives 10.01, which is. The tax must exceed the minimum, not just
    // reach it.
    irrf.faixas = {{999999, 10, 0}};
    for (const auto &[bruto, esperado] : std::vector<std::pair<double, QStringList>>{
             {100.00, {"001 031 0.00 100.00"}}, {100.10, {"001 031 0.00 100.10", "002 032 10.01 0.00"}}}) {
        CabecalhoRPA c = titularBase();
        c.valorBruto = bruto;
        c.dependentes = 0;
        c.inssRecolhe = c.issRecolhe = c.sestSenatRecolhe = QStringLiteral("NAO");
        EXPECT_EQ(linhas(GeraLancamentos({}, irrf, kCorte, kHoje).doTitular(c, {})), esperado) << bruto;
    }
}

TEST(GeraLancamentos, titularNaoInformadoEPacotes)
{
    CabecalhoRPA c;
    c.titular = QStringLiteral("NAO INFORMADO");
    EXPECT_TRUE(titularNaoInformado(c));
    c.titular = QStringLiteral("123");
    c.nomeTitular = QStringLiteral("NAO INFORMADO");
    EXPECT_TRUE(titularNaoInformado(c));
    c.nomeTitular = QStringLiteral("JOSE");
    EXPECT_FALSE(titularNaoInformado(c));

    cv::data::DataPacket p;
    // The names come in mixed case and many header columns are absent, so the reading must match
    // names without regard to case and accept a packet that lacks some of them.
    for (const char *n : {"TITULAR", "NomeTitular", "valorbruto", "DataNascimento", "INSSRecolhe"})
        p.fields.append(cv::data::FieldDef{QLatin1String(n)});
    // SQLite serves a Max() over a date as its text
    p.rows.append({QStringLiteral("1 "), QStringLiteral("ANA "), 12.5, QStringLiteral("1960-03-04 00:00:00"), QStringLiteral("SIM")});
    const std::vector<CabecalhoRPA> cs = cabecalhosDoPacote(p);
    ASSERT_EQ(cs.size(), 1u);
    EXPECT_EQ(titularDoCabecalho(cs[0]), QStringLiteral("1"));
    EXPECT_EQ(cs[0].nomeTitular, QStringLiteral("ANA"));
    EXPECT_DOUBLE_EQ(cs[0].valorBruto, 12.5);
    EXPECT_EQ(cs[0].dataNascimento, QDate(1960, 3, 4));
    EXPECT_EQ(cs[0].inssRecolhe, QStringLiteral("SIM"));

    // The search is case-sensitive, so this relies on the query text being written in lower case.
    // One flag value must give a query without a union, the other one with it.
    EXPECT_TRUE(consulta::movimentosDoRecibo(true).indexOf(QLatin1String("union")) < 0);
    EXPECT_TRUE(consulta::movimentosDoRecibo(false).contains(QLatin1String("union all")));
}
