// The deposit's rules and printouts: who is kept to his branch on each screen, the state the
// deposit list asks, and the page grids of the deposit list (groups, invoices, "NAO EMITIDO",
// a group across a page), of the lists of bills with their invoices (a bill across line 60) and
// of the weights per destination.
#include "delivery/reports/Deposito.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::delivery::deposito;

namespace {

// Each page becomes one QStringList, rendered with the job's own settings, so a test can address
// the output as page and line. Both indexes start at 0: p[0].value(12) is the thirteenth printed
// line of the first page, while the comments in the tests count lines from 1.
QList<QStringList> paginasDoDeposito(const print::TextJob &job)
{
    QList<QStringList> p;
    for (const print::TextPage &page : job.document().pages)
        p.append(print::textGrid(page, job.settings()));
    return p;
}

// Adds the bool that contains() returns, so the result is the number of lines holding the text and
// not the number of occurrences: a line that has it twice still counts once.
int contaNoDeposito(const QStringList &pagina, const QString &texto)
{
    int n = 0;
    for (const QString &l : pagina)
        n += l.contains(texto);
    return n;
}

// Returns the first parameter with that name. The "<ausente>" marker keeps a parameter that was
// never bound apart from one bound to an empty value, which a plain empty string would hide.
QString valorDoParametro(const Selecao &s, const char *nome)
{
    for (const data::Param &p : s.params)
        if (p.name == QLatin1String(nome))
            return p.value.toString();
    return QStringLiteral("<ausente>");
}

// Four days after the 14/12/2026 that nota() gives as issue and registration date, which agrees
// with the "  4" the tests expect at columns 134 to 136. Moving either date changes those
// expectations and the golden grids.
const QDate kHoje(2026, 12, 18);

// Builds one invoice row; rows sharing a control number belong to the same bill. The freight 48,30
// and the weight 12,5 are fixed because the totals further down are multiples of them. The char
// pointers are copied into QStrings here, so a caller may pass the constData() of a temporary
// QByteArray.
NotaNoDeposito nota(const char *controle, const char *destino, const char *numero, const char *nf, double volumes = 2)
{
    NotaNoDeposito n;
    n.filialLancamento = QStringLiteral("01");
    n.controle = QLatin1String(controle);
    n.filialAtual = QStringLiteral("01");
    n.filialDestino = QLatin1String(destino);
    // Only "02" has its own abbreviation; any other destination, "03" included, prints as SPO.
    n.siglaDestino = QLatin1String(destino) == QLatin1String("02") ? QStringLiteral("CPS") : QStringLiteral("SPO");
    n.serie = QStringLiteral("UNI");
    n.conhecimento = QLatin1String(numero);
    n.remetente = QStringLiteral("INDUSTRIA REMETENTE DE NOME COMPRIDO LTDA");
    n.destinatario = QStringLiteral("MERCADO DESTINATARIO SA");
    n.cidade = QStringLiteral("CAMPINAS");
    n.uf = QStringLiteral("SP");
    n.notaFiscal = QLatin1String(nf);
    n.emissao = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    n.previsao = QDateTime(QDate(2026, 12, 20), QTime(0, 0));
    n.cadastro = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    n.frete = 48.3;
    n.volumes = volumes;
    n.peso = 12.5;
    n.pesoCubado = 15;
    n.valorDaNota = 640;
    return n;
}

// The level that frees a user differs by screen, so the table pairs the same login with several
// levels. JOAO at level 3 is kept to his branch on Indisponibilizar but free on NotasNoDeposito,
// and level 9 gives the reverse on those two screens.
TEST(RegrasDoDeposito, QuemFicaNaPropriaFilialEmCadaTela)
{
    struct Caso {
        Relatorio tela;
        const char *login, *nivel;
        bool restrito;
    };
    // The login " master " in lower case and with blanks still lifts the restriction at level 1,
    // so the name has to be matched after trimming and without regard to case. The last two
    // screens leave even level 1 unrestricted.
    const Caso casos[] = {
        {Relatorio::Indisponibilizar, "JOAO", "1", true},       {Relatorio::Indisponibilizar, "JOAO", "3", true},
        {Relatorio::Indisponibilizar, "JOAO", "9", false},      {Relatorio::Indisponibilizar, " master ", "1", false},
        {Relatorio::NotasNoDeposito, "JOAO", "3", false},       {Relatorio::NotasNoDeposito, "JOAO", "9", true},
        {Relatorio::NotasNoDeposito, "ADMINISTRADOR", "1", false}, {Relatorio::ComDestinoAEstaFilial, "JOAO", "3", false},
        {Relatorio::ComDestinoAEstaFilial, "JOAO", "9", false}, {Relatorio::ComDestinoAEstaFilial, "JOAO", "1", true},
        {Relatorio::AguardandoEntrega, "JOAO", "1", false},     {Relatorio::PesoPorDestino, "JOAO", "1", false},
    };
    // The streamed report name, login and level identify the failing row, since all the rows share
    // this one expectation.
    for (const Caso &c : casos)
        EXPECT_EQ(restritoAFilial(c.tela, QLatin1String(c.login), QLatin1String(c.nivel)), c.restrito)
            << nomeDoRelatorio(c.tela).toStdString() << ' ' << c.login << ' ' << c.nivel;
    // the kept user's request carries his branch whatever he asked
    const Pedido p = restringe({Relatorio::NotasNoDeposito, QStringLiteral("02"), QStringLiteral("01")}, QStringLiteral("JOAO"),
                               QStringLiteral("1"), QStringLiteral("01"));
    // The request asked for origin 02, but JOAO at level 1 is kept to 01, so the bound origin has
    // to be 01. Checking the selection and not just the request shows that the replaced value
    // reaches the query.
    EXPECT_EQ(valorDoParametro(selecao(p), "P1"), QStringLiteral("01"));
    // The name is looked up without regard to case; an unknown one gives an empty optional and not
    // some default report.
    EXPECT_EQ(relatorioDoNome(QStringLiteral("notasnodeposito")), Relatorio::NotasNoDeposito);
    EXPECT_FALSE(relatorioDoNome(QStringLiteral("OUTRO")).has_value());
}

// Parameter names are reused with other meanings from one report to the next. P1 is the origin
// branch in NotasNoDeposito but the state in Indisponibilizar, and P3 is a document number in one
// and the series in the other, so a change to one selection must not be carried over to the other
// by name.
TEST(RegrasDoDeposito, OEstadoDaListaDependeDoDestino)
{
    struct Caso {
        const char *origem, *destino, *p0, *p2;
    };
    // TODAS turns into the "%" wildcard in P0. The state waits for delivery only when destination
    // and origin are the same branch (01 and 01); another branch, or all of them, asks for the
    // bills waiting to be loaded.
    const Caso casos[] = {{"01", "TODAS", "%", AguardandoEmbarque},
                          {"01", "02", "02", AguardandoEmbarque},
                          {"01", "01", "01", AguardandoEntrega}};
    for (const Caso &c : casos) {
        const Selecao s = selecao({Relatorio::NotasNoDeposito, QLatin1String(c.origem), QLatin1String(c.destino)});
        EXPECT_EQ(valorDoParametro(s, "P0"), QLatin1String(c.p0)) << c.destino;
        EXPECT_EQ(valorDoParametro(s, "P1"), QLatin1String(c.origem));
        EXPECT_EQ(valorDoParametro(s, "P2"), QLatin1String(c.p2)) << c.destino;
    }
    // the receiver-less bills are left out only in the registration order
    const Selecao cadastro = selecao({Relatorio::NotasNoDeposito, QStringLiteral("01"), QStringLiteral("TODAS"), {}, true});
    EXPECT_EQ(valorDoParametro(cadastro, "P3"), QStringLiteral("00.000.000/0000-00"));
    EXPECT_TRUE(cadastro.sql.contains(QStringLiteral("Order By Cnh.DataDeCadastro")));
    // Without the last flag the Indisponibilizar selection is limited to the series UNI through
    // P3.
    EXPECT_EQ(valorDoParametro(selecao({Relatorio::Indisponibilizar, QStringLiteral("01"), {}, AguardandoEmbarque}), "P3"),
              QStringLiteral("UNI"));
    // the installation that lists every series and print state, by control
    const Selecao todas = selecao({Relatorio::Indisponibilizar, QStringLiteral("01"), {}, AguardandoEmbarque, true});
    // With the flag set the P2 filter has to be left out altogether: the marker shows that the
    // parameter is not bound, and not merely that it is empty. The state in P1 stays.
    EXPECT_EQ(valorDoParametro(todas, "P2"), QStringLiteral("<ausente>"));
    EXPECT_TRUE(todas.sql.endsWith(QStringLiteral("Order By Cnh.Controle, Cnh.FilialLancamento")));
    EXPECT_EQ(valorDoParametro(todas, "P1"), QLatin1String(AguardandoEmbarque));
    // A padded eight-digit number is trimmed and printed as it is, while the three-digit "123"
    // counts as not issued. The bill numbered 123 in the grouping test relies on the same rule.
    EXPECT_EQ(numeroImpresso(QStringLiteral(" 00009921 ")), QStringLiteral("00009921"));
    EXPECT_EQ(numeroImpresso(QStringLiteral("123")), QStringLiteral("NAO EMITIDO"));
}

// Destination 02 gets four rows from two bills (three invoices and one), destination 03 gets one.
// This list counts and sums rows, unlike the lists of bills with their invoices, which count a
// bill once.
TEST(ListaDoDeposito, GruposPorDestinoComNotasETotais)
{
    print::TextJob job(configuracaoDoDeposito(138, QStringLiteral("Relação de Conhecimentos no Depósito")));
    job.open();
    const QList<NotaNoDeposito> notas{nota("000000000001", "02", "00000101", "1001"), nota("000000000001", "02", "00000101", "1002"),
                                      nota("000000000001", "02", "00000101", "1003"), nota("000000000002", "02", "123", "2001", 5),
                                      nota("000000000003", "03", "00000103", "3001")};
    // The false picks the standard columns; the page-break test passes true and gets the
    // registration date and the city instead.
    imprimeNotasNoDeposito(job, {QStringLiteral("18/12/2026 10:30:00"), QStringLiteral("01 SPO"), QString(), kHoje}, false, notas);
    const auto p = paginasDoDeposito(job);
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(test::matchesGolden(p[0], QStringLiteral("delivery/reports/tests/golden/NotasNoDeposito.txt")));
    // three invoices: three lines and three in the destination's count, its freight three times
    EXPECT_EQ(contaNoDeposito(p[0], QStringLiteral("00000101")), 3);
    // Counted by row: three invoices of the first bill plus one of the second make 4. The freight
    // follows the same count, 4 x 48,30 = 193,20.
    EXPECT_EQ(p[0].value(12).left(51), QStringLiteral("TOTAL DA FILIAL                                   4"));
    EXPECT_EQ(p[0].value(12).mid(80, 10), QStringLiteral("    193,20"));
    EXPECT_EQ(p[0].value(10).mid(68, 11), QStringLiteral("NAO EMITIDO"));
    // The general total adds both groups, 4 + 1 = 5.
    EXPECT_EQ(p[0].value(19).left(51), QStringLiteral("TOTAL GERAL                                       5"));
}

TEST(ListaDoDeposito, UmDestinoQuePassaDaPaginaTemCabecalhoDeNovoEUmTotal)
{
    print::TextJob job(configuracaoDoDeposito(138, QStringLiteral("Relação")));
    job.open();
    // Sixty distinct controls, zero-filled to twelve digits, all for destination 02, so that only
    // the page length can split the group.
    QList<NotaNoDeposito> notas;
    for (int i = 1; i <= 60; ++i)
        notas.append(nota(QByteArray::number(i).rightJustified(12, '0').constData(), "02", "00000101", "1"));
    imprimeNotasNoDeposito(job, {QStringLiteral("18/12/2026"), QStringLiteral("01 SPO"), QString(), kHoje}, true, notas);
    const auto p = paginasDoDeposito(job);
    ASSERT_EQ(p.size(), 2);
    // lines 8 to 60 of the first page: 53 rows; the other 7 under the group header again
    EXPECT_EQ(p[0].value(6), QStringLiteral("FILIAL DESTINO 02-CPS"));
    EXPECT_EQ(p[1].value(0).right(9), QStringLiteral("Pagina: 2"));
    EXPECT_EQ(p[1].value(6), QStringLiteral("FILIAL DESTINO 02-CPS"));
    EXPECT_EQ(contaNoDeposito(p[0], QStringLiteral("CAMPINAS")), 53);
    EXPECT_EQ(contaNoDeposito(p[1], QStringLiteral("CAMPINAS")), 7);
    // Joining both pages shows that the break itself prints no partial total: the group closes
    // once, after its last row.
    EXPECT_EQ(contaNoDeposito(p[0] + p[1], QStringLiteral("TOTAL DA FILIAL")), 1);
    // The 7 remaining rows take indexes 7 to 13 of the second page, one more line follows, and the
    // total stands at index 15. It counts all 60 rows, so the counter has to survive the page
    // change.
    EXPECT_TRUE(p[1].value(15).startsWith(QStringLiteral("TOTAL DA FILIAL                                  60")));
    // the installation's columns: the registration date, the city and the number at the end
    EXPECT_TRUE(p[0].value(4).contains(QStringLiteral("DT CADASTR  CIDADE")));
    EXPECT_EQ(p[0].value(7).mid(49, 10), QStringLiteral("14/12/2026"));
    EXPECT_EQ(p[0].value(7).mid(78, 3), QStringLiteral("-SP"));
    EXPECT_EQ(p[0].value(7).mid(134, 3), QStringLiteral("  4"));
}

// Both lists must break inside a bill in the same way, so one body runs for each of them. They
// differ in width (138 or 147 columns), in the destination heading and in the places of the
// totals.
TEST(ListaDosConhecimentos, NotasQuePassamDaLinha60RepetemOConhecimentoContadoUmaVez)
{
    for (ListaDeNotas lista : {ListaDeNotas::ComDestinoAEstaFilial, ListaDeNotas::AguardandoEntrega}) {
        print::TextJob job(configuracaoDoDeposito(lista == ListaDeNotas::AguardandoEntrega ? 147 : 138, QStringLiteral("Relação")));
        job.open();
        QList<NotaNoDeposito> notas;
        // 52 bills of one invoice take lines 7 to 58; the next bill's five invoices cross line 60
        for (int i = 1; i <= 52; ++i)
            notas.append(nota(QByteArray::number(i).rightJustified(12, '0').constData(), "01", "00000001", "1"));
        for (int n = 1; n <= 5; ++n)
            notas.append(nota("000000000099", "01", "00000099", QByteArray::number(9900 + n).constData()));
        // The destination text is filled only for ComDestinoAEstaFilial, whose heading shows both
        // branches on the third line; the other list receives an empty string.
        imprimeNotasDosConhecimentos(job, lista, {QStringLiteral("18/12/2026 10:30:00"), QStringLiteral("01 SPO"),
                                                  lista == ListaDeNotas::ComDestinoAEstaFilial ? QStringLiteral("02 CPS") : QString(), kHoje},
                                     notas);
        const auto p = paginasDoDeposito(job);
        ASSERT_EQ(p.size(), 2);
        EXPECT_TRUE(p[0].value(58).contains(QStringLiteral("00000099")));
        EXPECT_TRUE(p[0].value(59).contains(QStringLiteral("9902")));
        EXPECT_TRUE(p[0].value(60).isEmpty());
        // the bill again at the top, with the invoices left
        EXPECT_TRUE(p[1].value(6).contains(QStringLiteral("00000099")));
        EXPECT_TRUE(p[1].value(6).contains(QStringLiteral("9903")));
        EXPECT_TRUE(p[1].value(8).contains(QStringLiteral("9905")));
        EXPECT_TRUE(p[1].value(9).startsWith(QStringLiteral("-----")));
        const QString total = p[1].value(10);
        // Asserted, not just expected, because the checks below cut fixed columns out of this line
        // and would only add noise if it were another one.
        ASSERT_TRUE(total.startsWith(QStringLiteral("TOTAL GERAL"))) << total.toStdString();
        if (lista == ListaDeNotas::ComDestinoAEstaFilial) {
            EXPECT_EQ(p[0].value(2), QStringLiteral("FILIAL ORIGEM 01 SPO - FILIAL DESTINO 02 CPS"));
            EXPECT_EQ(total.mid(58, 9), QStringLiteral("REGISTROS"));
            // 52 single-invoice bills plus the split one make 53. Printing the bill again at the
            // top of the second page must not count it again.
            EXPECT_EQ(total.mid(69, 7), QStringLiteral("     53"));
            // the freight once per bill: 53 x 48,30
            EXPECT_EQ(total.mid(80, 10), QStringLiteral("  2.559,90"));
            EXPECT_EQ(p[0].value(7).mid(134, 3), QStringLiteral("  4"));
            EXPECT_TRUE(test::matchesGolden(p[1], QStringLiteral("delivery/reports/tests/golden/NotasComDestinoAEstaFilial.txt")));
        } else {
            EXPECT_EQ(total.mid(41, 9), QStringLiteral("REGISTROS"));
            EXPECT_EQ(total.mid(57, 7), QStringLiteral("     53"));
            EXPECT_EQ(total.mid(86, 10), QStringLiteral("  2.559,90"));
            // Weight is summed per invoice, unlike the freight: 52 + 5 = 57 rows x 12,5 = 712,5,
            // whereas counting it once per bill would give 662,5.
            EXPECT_EQ(total.mid(121, 12), QStringLiteral("     712,500"));
            EXPECT_TRUE(p[1].value(0).endsWith(QStringLiteral("Pagina: 2")));
            // The page number is set against the right edge, so the first line is exactly as wide
            // as the 147-column job.
            EXPECT_EQ(p[1].value(0).size(), 147);
        }
    }
}

// The second branch is given only its code and abbreviation. It must still get a row: the decimal
// columns show 0,000 and 0,00 while the whole-number column stays blank.
TEST(PesoPorDestino, UmaLinhaPorFilialEZerosSemConhecimentos)
{
    print::TextJob job(configuracaoDoDeposito(80, QStringLiteral("Relação")));
    job.open();
    imprimePesoPorDestino(job, QStringLiteral("18/12/2026"),
                          {{QStringLiteral("01"), QStringLiteral("SPO"), 12, 1234.5, 987.65}, {QStringLiteral("02"), QStringLiteral("CPS")}});
    const auto p = paginasDoDeposito(job);
    ASSERT_EQ(p.size(), 1);
    EXPECT_TRUE(test::matchesGolden(p[0], QStringLiteral("delivery/reports/tests/golden/PesoPorDestino.txt")));
    // the volumes' mask prints nothing for none
    EXPECT_EQ(p[0].value(8), QStringLiteral("02            CPS                                      0,000               0,00"));
}

} // namespace
