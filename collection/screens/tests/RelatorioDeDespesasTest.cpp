// The bank expenses report's pages from rows alone: the page head, one invoice line per duplicata
// over its occurrence lines and a blank, a duplicata cut at line 50 going on under its invoice
// line, the summary counting each duplicata's value once and moving to a page of its own when
// the last page is full, and dates left blank where there is none.
#include "collection/screens/RelatorioDeDespesas.h"

#include "platform/print/PageModel.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::collection::screens;

namespace {

const QStringList CamposDasDespesas{
    "Empresa", "Fatura", "SerieDaFatura", "Ordem", "CodigoDaOcorrencia", "TipoDeOcorrencia", "DescricaoDaOcorrenciaRemessa",
    "DataDaOcorrencia", "DebitoCreditoEmConta", "DataDeProcessamento", "ValorDaDespesa", "OutrasDespesas", "Iof", "RazaoSocial",
    "DescricaoRejeicao1", "ValorDaDuplicata", "Saldo", "Vencimento", "Liquidacao", "SituacaoDaDuplicata"};

// A day of April 2026, the month that the search criteria cover.
QDateTime diaDeAbril(int dia, int hora = 0) { return QDateTime(QDate(2026, 4, dia), QTime(hora, 0)); }

// The part of a row that differs between cases; linhas fills in the rest with constants.
// Consecutive rows with the same invoice, series and instalment belong to one duplicata.
struct Ocorrido {
    // The first three are read as Latin-1 and should stay plain ASCII. The description is read as
    // UTF-8 and may carry accents.
    const char *fatura, *serie, *ordem, *descricao;
    double despesa, outras, iof, valor, saldo;
    // A null of date type means not settled, and its column prints blank. A row that passes {}
    // here gets a variant without a type, which serves the same purpose.
    QVariant liquidacao = QVariant(QMetaType(QMetaType::QDateTime));
    QVariant dataDaOcorrencia = diaDeAbril(4);
    const char *rejeicao = "";
};

data::DataPacket linhas(const QList<Ocorrido> &ocorridos)
{
    data::DataPacket p;
    for (const QString &c : CamposDasDespesas)
        p.fields << data::FieldDef{c};
    // The debit or credit date is 5 April and the processing date 6 April at 10:00 on all rows, so
    // a date printed in the wrong column shows up as a wrong day.
    for (const Ocorrido &o : ocorridos)
        p.rows << data::Row{QStringLiteral("01"), QLatin1String(o.fatura), QLatin1String(o.serie), QLatin1String(o.ordem),
                            QStringLiteral("02"), QStringLiteral("RETORNO"), QString::fromUtf8(o.descricao), o.dataDaOcorrencia,
                            diaDeAbril(5), diaDeAbril(6, 10), o.despesa, o.outras, o.iof,
                            QStringLiteral("ALFA PECAS E ACESSORIOS AUTOMOTIVOS LTDA"), QString::fromUtf8(o.rejeicao), o.valor, o.saldo,
                            diaDeAbril(30), o.liquidacao, QStringLiteral("ABERTA")};
    return p;
}

// All occurrences of company 01 at bank 399 during April. The search kind keeps its default, which
// prints the period in the page head; tests change single fields from here.
CriteriosDasDespesas todasNoPeriodo()
{
    CriteriosDasDespesas c;
    c.empresa = QStringLiteral("01");
    c.banco = QStringLiteral("399");
    c.todas = true;
    c.inicio = QDate(2026, 4, 1);
    c.fim = QDate(2026, 4, 30);
    return c;
}

// The texts carry trailing blanks, as padded columns would. The page head must drop them: "399  "
// and "1 " print as "399-1".
const ContaDasDespesas Conta{QStringLiteral("399  "), QStringLiteral("1 "), QStringLiteral("HSBC BANK BRASIL  "),
                             QStringLiteral("COBRANCA HSBC "), QStringLiteral("02 "), QStringLiteral("ENTRADA CONFIRMADA")};
const QDateTime Agora(QDate(2026, 4, 10), QTime(14, 5, 9));

// The text at (column, line) of a page; empty when none.
QString naPagina(const print::Page &p, double coluna, double linha)
{
    for (const print::PageItem &it : p.items)
        if (it.kind == print::PageItem::Kind::Text && qAbs(it.rectMm.left() - coluna) < 0.01 && qAbs(it.rectMm.top() / 4.0 - linha) < 0.01)
            return it.text;
    return {};
}

// The lines of the page that hold any text, in order.
QList<int> linhasComTexto(const print::Page &p)
{
    // Several items share a line, so a number is added once. The sort is there because items are
    // stored in drawing order, which need not run down the page.
    QList<int> r;
    for (const print::PageItem &it : p.items)
        if (it.kind == print::PageItem::Kind::Text && !r.contains(qRound(it.rectMm.top() / 4.0)))
            r << qRound(it.rectMm.top() / 4.0);
    std::sort(r.begin(), r.end());
    return r;
}

TEST(RelatorioDeDespesas, CabecalhoComContaOcorrenciaPeriodoETitulosDasColunas)
{
    CriteriosDasDespesas c = todasNoPeriodo();
    // With one occurrence chosen, the head gains the line with its code and description, taken
    // from the last two texts of Conta.
    c.todas = false;
    const print::PageDocument doc = relatorioDasDespesas(linhas({{"00000101", "F01", "001/001", "", 1, 0, 0, 150, 150}}), c, Conta, Agora);
    EXPECT_TRUE(doc.setup.landscape);
    ASSERT_EQ(doc.pages.size(), 1);
    const print::Page &p = doc.pages[0];
    EXPECT_EQ(naPagina(p, 4, 2), QStringLiteral("10/04/2026 14:05:09"));
    EXPECT_EQ(naPagina(p, 110, 2), QString::fromUtf8("RELATÓRIO DE OCORRENCIA E DESPESAS BANCÁRIAS"));
    EXPECT_EQ(naPagina(p, 270, 2), QStringLiteral("PAGINA 1"));
    EXPECT_EQ(naPagina(p, 4, 3), QStringLiteral("BANCO 399-1 HSBC BANK BRASIL / CONTA CORRENTE COBRANCA HSBC"));
    EXPECT_EQ(naPagina(p, 4, 4), QString::fromUtf8("OCORRÊNCIA 02-ENTRADA CONFIRMADA"));
    EXPECT_EQ(naPagina(p, 116, 4), QString::fromUtf8("Período de 01/04/2026 até 30/04/2026"));
    for (const print::PageItem &it : p.items) {
        if (it.kind != print::PageItem::Kind::Text)
            continue;
        EXPECT_EQ(it.font.family, QStringLiteral("Courier New"));
        EXPECT_EQ(it.font.pointSize, 7);
        // The report's title is the one bold text; the rest must be in the regular face.
        EXPECT_EQ(it.font.bold, it.text.startsWith(QString::fromUtf8("RELATÓRIO")));
    }
    // each heading starts at its documented character
    const auto comecos = [](const QString &t) {
        QList<int> r;
        // A start is a character that is not blank, at the beginning or after a blank, counted
        // from 1. "EMP  FATURA SER" gives 1, 6 and 13. A heading of two words counts twice, as
        // RAZÃO SOCIAL does with 25 and 31.
        for (int i = 0; i < t.size(); ++i)
            if (t[i] != u' ' && (i == 0 || t[i - 1] == u' '))
                r << i + 1;
        return r;
    };
    const QString duplicata = naPagina(p, 4, 6), ocorrencia = naPagina(p, 4, 8);
    EXPECT_EQ(duplicata.size(), 182);
    EXPECT_EQ(comecos(duplicata), (QList<int>{1, 6, 13, 17, 25, 31, 57, 71, 84, 166, 178}));
    EXPECT_TRUE(duplicata.startsWith(QString::fromUtf8("EMP  FATURA SER ORDEM   RAZÃO SOCIAL")));
    EXPECT_EQ(ocorrencia.size(), 182);
    EXPECT_EQ(comecos(ocorrencia), (QList<int>{17, 27, 57, 60, 71, 74, 84, 87, 97, 104, 176}));
    EXPECT_TRUE(ocorrencia.endsWith(QStringLiteral("DESPESA")));
    // rules at lines 1, 5, 7 and 9 across the page, and the two of the summary
    QList<double> regras;
    for (const print::PageItem &it : p.items)
        if (it.kind == print::PageItem::Kind::Line && it.rectMm.right() > 280)
            regras << (it.rectMm.top() + 4 / 3.6) / 4;
    ASSERT_EQ(regras.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(regras[i], (QList<double>{1, 5, 7, 9})[i], 1e-9);

    // all occurrences: no occurrence line; by invoice the invoice range at column 120
    c.todas = true;
    // The period stays filled in, but a search by invoice prints the invoice range instead, at
    // column 120 and not at 116.
    c.pesquisa = PesquisaDasDespesas::Fatura;
    c.faturaInicial = QStringLiteral("00000100");
    c.faturaFinal = QStringLiteral("00000199");
    // The page is copied, because the document it belongs to is a temporary that ends with this
    // statement.
    const print::Page q = relatorioDasDespesas(linhas({{"00000101", "F01", "001/001", "", 1, 0, 0, 150, 150}}), c, Conta, Agora).pages[0];
    EXPECT_EQ(naPagina(q, 4, 4), QString());
    EXPECT_EQ(naPagina(q, 116, 4), QString());
    EXPECT_EQ(naPagina(q, 120, 4), QString::fromUtf8("Fatura de 00000100 até 00000199"));
}

TEST(RelatorioDeDespesas, CadaDuplicataUmaLinhaDeFaturaSuasOcorrenciasEUmaLinhaEmBranco)
{
    Ocorrido liquidada{"00000102", "F01", "001/002", "liquidação normal", 0, 0, 0, 100, 0, diaDeAbril(5)};
    // Same invoice and series as the row before but another instalment, so it opens a group of its
    // own. Its occurrence date is removed below to check the blank column.
    Ocorrido semData{"00000102", "F01", "002/002", "ENTRADA CONFIRMADA", 2.5, 0, 0, 100, 100};
    semData.dataDaOcorrencia = QVariant(QMetaType(QMetaType::QDateTime));
    const print::PageDocument doc = relatorioDasDespesas(
        linhas({{"00000101", "F01", "001/001", "ENTRADA CONFIRMADA", 2.5, 0, 0, 1500, 1234.5},
                {"00000101", "F01", "001/001", "DEBITO DE TARIFAS", 1.95, 0.6, 0.12, 1500, 1234.5, {}, diaDeAbril(4), "01-NOSSO NUMERO INVALIDO"},
                {"00000101", "F01", "001/001", "BAIXA SOLICITADA", 0, 0, 0, 1500, 1234.5},
                liquidada, semData, {"00000102", "F02", "001/001", "ENTRADA CONFIRMADA", 0, 0, 0, 80, 80}}),
        todasNoPeriodo(), Conta, Agora);
    ASSERT_EQ(doc.pages.size(), 1);
    const print::Page &p = doc.pages[0];
    EXPECT_EQ(linhasComTexto(p), (QList<int>{2, 3, 4, 6, 8, 11, 12, 13, 14, 16, 17, 19, 20, 22, 23, 26, 27, 28, 29, 30, 32}));
    // The payer's name is cut to 30 characters, which ends it at AUTOMO.
    EXPECT_EQ(naPagina(p, 4, 11), QStringLiteral("01-00000101-F01 001/001 ALFA PECAS E ACESSORIOS AUTOMO"));
    EXPECT_EQ(naPagina(p, 90, 11), QStringLiteral("30/04/2026"));
    EXPECT_EQ(naPagina(p, 110, 11), QString());   // not settled
    EXPECT_EQ(naPagina(p, 130, 11), QStringLiteral("ABERTA"));
    // Amounts are padded on the left to nine characters, which keeps the decimals aligned in a
    // fixed-width font.
    EXPECT_EQ(naPagina(p, 250, 11), QStringLiteral(" 1.500,00"));
    EXPECT_EQ(naPagina(p, 267, 11), QStringLiteral(" 1.234,50"));
    // What one occurrence line must show. The processing date is at column 90 and the occurrence
    // date at 110; the debit or credit date at 130 is the same for all and is checked apart.
    struct Linha {
        int linha;
        const char *descricao, *processamento, *ocorrencia, *rejeicao, *despesa;
    };
    for (const Linha &l : {Linha{12, "ENTRADA CONFIRMADA", "06/04/2026", "04/04/2026", "", "     2,50"},
                           Linha{13, "DEBITO DE TARIFAS", "06/04/2026", "04/04/2026", "01-NOSSO NUMERO INVALIDO", "     2,67"},
                           Linha{14, "BAIXA SOLICITADA", "06/04/2026", "04/04/2026", "", "     0,00"},
                           // capitals of a to z only, as the occurrence list shows them
                           Linha{17, "LIQUIDAçãO NORMAL", "06/04/2026", "04/04/2026", "", "     0,00"},
                           Linha{20, "ENTRADA CONFIRMADA", "06/04/2026", "", "", "     2,50"}}) {
        // Names the page line in a failure message, since the same assertions run for all entries.
        SCOPED_TRACE(l.linha);
        EXPECT_EQ(naPagina(p, 29, l.linha), QString::fromUtf8(l.descricao));
        EXPECT_EQ(naPagina(p, 90, l.linha), QLatin1String(l.processamento));
        EXPECT_EQ(naPagina(p, 110, l.linha), QLatin1String(l.ocorrencia));
        EXPECT_EQ(naPagina(p, 130, l.linha), QStringLiteral("05/04/2026"));
        EXPECT_EQ(naPagina(p, 150, l.linha), QLatin1String(l.rejeicao));
        EXPECT_EQ(naPagina(p, 267, l.linha), QLatin1String(l.despesa));
    }
    // each instalment and each series its own group
    EXPECT_EQ(naPagina(p, 4, 16).left(23), QStringLiteral("01-00000102-F01 001/002"));
    EXPECT_EQ(naPagina(p, 110, 16), QStringLiteral("05/04/2026"));
    EXPECT_EQ(naPagina(p, 4, 19).left(23), QStringLiteral("01-00000102-F01 002/002"));
    EXPECT_EQ(naPagina(p, 4, 22).left(23), QStringLiteral("01-00000102-F02 001/001"));
    // the summary from the line after the last blank; each duplicata's value once
    EXPECT_EQ(naPagina(p, 4, 26), QStringLiteral("RESUMO: "));
    struct Total {
        int linha;
        const char *texto, *valor;
    };
    // The duplicatas add up to 1500 + 100 + 100 + 80 = 1780, although the 1500 stands in three
    // rows. Expenses are summed over all rows: 2.50 + 1.95 + 2.50 = 6.95, and with 0.60 and 0.12
    // the total is 7.67.
    for (const Total &t : {Total{27, "Valor Total Duplicata       : ", " 1.780,00"}, Total{28, "Despesas de Cobrança        : ", "     6,95"},
                           Total{29, "Outras Despesas de Cobrança : ", "     0,60"}, Total{30, "IOF                         : ", "     0,12"},
                           Total{32, "Total Geral de Despesas     : ", "     7,67"}}) {
        SCOPED_TRACE(t.linha);
        EXPECT_EQ(naPagina(p, 4, t.linha), QString::fromUtf8(t.texto));
        EXPECT_EQ(naPagina(p, 70, t.linha), QLatin1String(t.valor));
    }
}

TEST(RelatorioDeDespesas, OcorrenciasAlemDaLinha50SeguemNaPaginaSeguinteSobALinhaDaFatura)
{
    QList<Ocorrido> muitas;
    for (int i = 0; i < 45; ++i)
        muitas << Ocorrido{"00000101", "F01", "001/001", "ENTRADA CONFIRMADA", 1, 0, 0, 150, 150};
    // A second duplicata after the cut shows that the normal spacing resumes: blank on 18, invoice
    // line on 19.
    muitas << Ocorrido{"00000103", "F01", "001/001", "ENTRADA CONFIRMADA", 1, 0, 0, 70, 70};
    CriteriosDasDespesas c = todasNoPeriodo();
    c.todas = false;
    const print::PageDocument doc = relatorioDasDespesas(linhas(muitas), c, Conta, Agora);
    ASSERT_EQ(doc.pages.size(), 2);
    const print::Page &um = doc.pages[0], &dois = doc.pages[1];
    EXPECT_EQ(naPagina(um, 4, 11).left(15), QStringLiteral("01-00000101-F01"));
    EXPECT_EQ(naPagina(um, 267, 50), QStringLiteral("     1,00"));   // 39 occurrences on lines 12 to 50
    EXPECT_EQ(linhasComTexto(um).last(), 50);
    // one occurrence chosen: no description at column 29
    EXPECT_EQ(naPagina(um, 29, 12), QString());
    EXPECT_EQ(naPagina(dois, 270, 2), QStringLiteral("PAGINA 2"));
    EXPECT_EQ(naPagina(dois, 4, 4), QString::fromUtf8("OCORRÊNCIA 02-ENTRADA CONFIRMADA"));
    // The invoice line is repeated at the top of the second page, so the remaining occurrences are
    // not left without their duplicata.
    EXPECT_EQ(naPagina(dois, 4, 11).left(15), QStringLiteral("01-00000101-F01"));
    EXPECT_EQ(naPagina(dois, 267, 17), QStringLiteral("     1,00"));   // the other six
    EXPECT_EQ(naPagina(dois, 267, 18), QString());
    EXPECT_EQ(naPagina(dois, 4, 19).left(15), QStringLiteral("01-00000103-F01"));
    EXPECT_EQ(naPagina(dois, 4, 23), QStringLiteral("RESUMO: "));
    // 150 + 70 = 220: repeating the invoice line after the page break does not count its value
    // again. The total of 46,00 is one for each of the 46 occurrences.
    EXPECT_EQ(naPagina(dois, 70, 24), QStringLiteral("   220,00"));
    EXPECT_EQ(naPagina(dois, 70, 29), QStringLiteral("    46,00"));
}

TEST(RelatorioDeDespesas, OResumoQueNaoCabeVaiParaUmaPaginaPropria)
{
    // 31 occurrences end on line 42 with the blank on 43: the summary's eight lines end on 51
    QList<Ocorrido> ocorridos;
    for (int i = 0; i < 31; ++i)
        ocorridos << Ocorrido{"00000101", "F01", "001/001", "ENTRADA CONFIRMADA", 0, 0, 0, 10, 10};
    const print::PageDocument cabe = relatorioDasDespesas(linhas(ocorridos), todasNoPeriodo(), Conta, Agora);
    ASSERT_EQ(cabe.pages.size(), 1);
    // The eight lines start on 44 with one that holds no text, so the heading is on 45 and the
    // grand total on 51, the last line the summary may use.
    EXPECT_EQ(naPagina(cabe.pages[0], 4, 45), QStringLiteral("RESUMO: "));
    EXPECT_EQ(naPagina(cabe.pages[0], 4, 51), QStringLiteral("Total Geral de Despesas     : "));

    // one more and they would run past it: a page of their own, under the page head
    ocorridos << ocorridos.last();
    const print::PageDocument doc = relatorioDasDespesas(linhas(ocorridos), todasNoPeriodo(), Conta, Agora);
    ASSERT_EQ(doc.pages.size(), 2);
    EXPECT_EQ(linhasComTexto(doc.pages[0]).last(), 43);
    EXPECT_EQ(naPagina(doc.pages[1], 270, 2), QStringLiteral("PAGINA 2"));
    // No invoice line is repeated here, because no occurrences follow; the summary takes the lines
    // from 11 on.
    EXPECT_EQ(naPagina(doc.pages[1], 4, 11), QString());
    EXPECT_EQ(naPagina(doc.pages[1], 4, 12), QStringLiteral("RESUMO: "));
    // The 32 rows are one duplicata of 10, so its value counts once and not as 320.
    EXPECT_EQ(naPagina(doc.pages[1], 70, 13), QStringLiteral("    10,00"));
}

} // namespace
