// The bills' text reports: the pages of the cancelled-bills report for small fixtures, and its
// screen on the in-process server (branch list by level, period, empty selection, set-up).
#include "appserver/db/Database.h"
#include "billoflading/RelatorioCtrcCancelado.h"
#include "billoflading/RelatorioFilialDestino.h"
#include "billoflading/RelatorioFreteInformado.h"
#include "billoflading/RelatoriosDoConhecimento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/PrintQString.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDateEdit>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::billoflading;
using namespace cv::billoflading::relatorios;

namespace {

// Turns each printed page into a list of its lines, so that index n holds printed line n + 1 and
// the assertions can address a line by position. Both the layout tests and the form tests read
// their documents through this.
QList<QStringList> paginasDoRelatorio(const print::TextDocument &d)
{
    QList<QStringList> out;
    for (const print::TextPage &p : d.pages) {
        QStringList g = print::textGrid(p, d.settings);
        // The lines are chopped in place through the reference. Without this the endsWith checks
        // and the comparisons with whole lines would meet the padding of the grid, and a blank
        // line would not count as empty.
        for (QString &l : g)
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
        out << g;
    }
    return out;
}

// Builds n bills of one branch with consecutive numbers padded to eight digits. Only the first is
// emitted at 15:00 and the others at midnight, so a list of two covers both ways of printing the
// date-time: cancelados("01", 2, 401) gives 00000401 at 15:00 and 00000402 at 00:00.
QList<CtrcCancelado> cancelados(const char *filial, int n, int primeiro)
{
    QList<CtrcCancelado> out;
    for (int i = 0; i < n; ++i)
        out.append({QLatin1String(filial), QStringLiteral("%1").arg(primeiro + i, 8, 10, QLatin1Char('0')), QStringLiteral("UNI"),
                    QStringLiteral("REMETENTE COM UM NOME MUITO LONGO QUE PASSA DE QUARENTA"), QStringLiteral("DESTINO"),
                    QDateTime(QDate(2026, 12, 10), QTime(i == 0 ? 15 : 0, 0))});
    return out;
}

// "TOTAL ..." with its count right-aligned in columns 30 to 33.
QString linhaDeTotal(const char *rotulo, int n)
{
    // leftJustified pads but does not cut, so the label may have at most 29 characters or the
    // count moves out of its columns. "TOTAL DA FILIAL 01" has 18 and gets 11 blanks, and a count
    // of 56 becomes two blanks and "56".
    return QString::fromLatin1(rotulo).leftJustified(29) + QString::number(n).rightJustified(4) +
           QStringLiteral("    - CONHECIMENTO(S) CANCELADO(S)");
}

// Drives the print routine directly, with a ready list and header, so the layout tests need no
// form, database or clock. The job is opened before the routine writes to it, and the page is 136
// columns wide, against 133 for the other two reports.
print::TextDocument relatorioCancelados(const CabecalhoDosCancelados &cab, const QList<CtrcCancelado> &ctrcs)
{
    print::TextJob job(paginaDoRelatorio(136, QStringLiteral("t")));
    job.open();
    ImprimeCtrcCancelados(job, cab, ctrcs);
    return job.document();
}

TEST(RelatorioCtrcCancelado, oneBranchHasItsBlockAndNoGeneralTotal)
{
    // The last value tells whether all branches were asked for. With false the report ends after
    // the block of the branch, which the last assertion of this test checks.
    const CabecalhoDosCancelados cab{QStringLiteral("17/12/2026 10:00:00"), QStringLiteral("01 SAO"), QDate(2026, 12, 1),
                                     QDate(2026, 12, 10), false};
    const QList<QStringList> p = paginasDoRelatorio(relatorioCancelados(cab, cancelados("01", 2, 401)));
    ASSERT_EQ(p.size(), 1);
    const QStringList &g = p.first();
    EXPECT_TRUE(g.at(0).startsWith(QLatin1String("17/12/2026 10:00:00")));
    EXPECT_TRUE(g.at(0).endsWith(QLatin1String("Pagina: 1")));
    // The page number is measured on the raw grid, before any blanks are removed. "Pagina: 1" has
    // 9 characters and starts at index 126, so it ends at column 135 and leaves the last of the
    // 136 columns blank.
    const QString bruta = print::textGrid(relatorioCancelados(cab, cancelados("01", 1, 1)).pages.first(), paginaDoRelatorio(136, {})).at(0);
    EXPECT_EQ(bruta.indexOf(QLatin1String("Pagina: 1")) + 9, 135) << "the page number ends at column 135";
    EXPECT_TRUE(g.at(0).contains(QLatin1String("RELATORIO CONHECIMENTOS CANCELADOS PELA FILIAL: 01 SAO")));
    EXPECT_EQ(g.at(1).trimmed(), "PERIODO: 01/12/2026 A 10/12/2026");
    EXPECT_EQ(g.at(6), "Filial: 01");
    // The date-time field starts at column 27 and is 13 wide, so "10/12/2026 15" fills it and the
    // sender follows at column 40 with no gap. The sender itself is cut to 40 characters, which
    // ends it at "QUE PA".
    EXPECT_TRUE(g.at(7).startsWith(QStringLiteral("00000401       UNI        10/12/2026 15REMETENTE COM UM NOME MUITO LONGO QUE PA"))) << g.at(7).toStdString();
    // the layout gives the date-time 13 columns: the sender overwrites the seconds
    EXPECT_FALSE(g.at(7).contains(QLatin1String("QUARENTA")));
    EXPECT_EQ(g.at(7).mid(91), "DESTINO");
    // A midnight emission prints the date alone, so the three columns that hold the hour in the
    // line above stay blank here.
    EXPECT_TRUE(g.at(8).startsWith(QLatin1String("00000402       UNI        10/12/2026   ")));
    EXPECT_EQ(g.at(9), QString(134, QLatin1Char('-')));
    EXPECT_EQ(g.at(10), linhaDeTotal("TOTAL DA FILIAL 01", 2));
    EXPECT_FALSE(g.join(QLatin1Char('\n')).contains(QLatin1String("TOTAL GERAL")));
}

// Checks that a page break inside a branch does not disturb the counting: the block of branch 02
// is split over two pages, yet it gets a single total line with all its bills, and the general
// total is the sum of the blocks, 2 + 56 + 1 = 59.
TEST(RelatorioCtrcCancelado, allBranchesCountEachBlockAndTheirSumAcrossPages)
{
    const CabecalhoDosCancelados cab{QStringLiteral("17/12/2026 10:00:00"), QStringLiteral("TODAS FILIAIS"), QDate(2026, 12, 1),
                                     QDate(2026, 12, 10), true};
    // branch 02 runs past line 60 and goes on under a new header that repeats its code
    QList<CtrcCancelado> ctrcs = cancelados("01", 2, 1) + cancelados("02", 56, 101) + cancelados("03", 1, 301);
    const QList<QStringList> p = paginasDoRelatorio(relatorioCancelados(cab, ctrcs));
    ASSERT_EQ(p.size(), 2);
    // The header and total lines are gathered over both pages in print order, so a total printed
    // twice, or missing at the page break, changes the list.
    QStringList filiais, totais;
    for (const QStringList &g : p)
        for (const QString &l : g) {
            if (l.startsWith(QLatin1String("Filial: ")))
                filiais << l;
            if (l.startsWith(QLatin1String("TOTAL")))
                totais << l;
        }
    EXPECT_EQ(filiais, (QStringList{"Filial: 01", "Filial: 02", "Filial: 02", "Filial: 03"}));
    EXPECT_EQ(p.at(1).at(6), "Filial: 02");
    EXPECT_TRUE(p.at(1).at(0).endsWith(QLatin1String("Pagina: 2")));
    EXPECT_EQ(totais, (QStringList{linhaDeTotal("TOTAL DA FILIAL 01", 2), linhaDeTotal("TOTAL DA FILIAL 02", 56),
                                   linhaDeTotal("TOTAL DA FILIAL 03", 1), linhaDeTotal("TOTAL GERAL", 59)}));
    // page 1: header to line 7, 2 bills, dash, total, blank, "Filial: 02" at 13, bills from 14 to 60
    EXPECT_EQ(p.at(0).at(12), "Filial: 02");
    EXPECT_TRUE(p.at(0).at(59).startsWith(QLatin1String("00000147")));
    EXPECT_TRUE(p.at(0).at(60).isEmpty());
    EXPECT_TRUE(p.at(1).at(7).startsWith(QLatin1String("00000148")));
}

// A report line from its texts, each starting at its column.
QString linhaCom(std::initializer_list<std::pair<int, const char *>> partes)
{
    QString l;
    // Columns count from 1. For {3, ...} the empty line is first padded to 2 blanks, and the text
    // then starts at index 2.
    for (const auto &[coluna, texto] : partes) {
        if (l.size() < coluna - 1)
            l = l.leftJustified(coluna - 1);
        // Whatever already stands at or after the column is dropped, not just overwritten, so the
        // parts must be given in ascending column order. A text that runs into the next column is
        // cut there.
        l = l.left(coluna - 1) + QString::fromUtf8(texto);
    }
    return l;
}

// Makes a bill whose quantities are fixed (2 volumes, weight 30, cubed weight 15, goods value
// 1000), so an expected total is a multiple of these and only the freight, its CIF or FOB side and
// the situation vary between the tests.
CtrcDoRelatorio ctrcInformado(const char *numero, QDate dia, const char *cifFob, double frete, const char *situacao = "DOCUMENTO IMPRESSO")
{
    CtrcDoRelatorio c;
    c.remetente = QStringLiteral("REMETENTE DO FRETE INFORMADO");
    c.destinatario = QStringLiteral("DESTINATARIO");
    c.conhecimento = QLatin1String(numero);
    c.cifFob = QLatin1String(cifFob);
    c.situacao = QLatin1String(situacao);
    c.fatura = QStringLiteral("00000088");
    c.emissao = dia;
    c.volumes = 2;
    c.peso = 30;
    c.pesoCubado = 15;
    c.valorDaNota = 1000;
    c.freteTotal = frete;
    return c;
}

// Prints the typed-freight report for the given bills and returns its pages. The list is taken by
// value because zeraCancelados changes it, and that step has to come before printing: the figures
// of a cancelled bill must be zero by the time the lines and totals are made.
QList<QStringList> freteInformado(QList<CtrcDoRelatorio> ctrcs, bool sintetico)
{
    zeraCancelados(ctrcs);
    CabecalhoDoFreteInformado cab;
    cab.dataHora = QStringLiteral("17/12/2026 10:00:00");
    cab.filial = {QStringLiteral("TRANSPORTADORA FILIAL"), QStringLiteral("RUA"), QStringLiteral("DAS FLORES"), QStringLiteral("10"),
                  QStringLiteral("CENTRO"), QStringLiteral("SAO PAULO"), QStringLiteral("SP"), QStringLiteral("01000-000"),
                  QStringLiteral("11.111.111/0001-11"), QStringLiteral("ISENTO")};
    cab.inicio = QDate(2026, 12, 1);
    cab.fim = QDate(2026, 12, 10);
    cab.sintetico = sintetico;
    print::TextJob job(paginaDoRelatorio(133, QStringLiteral("t")));
    job.open();
    ImprimeFreteInformado(job, cab, ctrcs);
    return paginasDoRelatorio(job.document());
}

TEST(RelatorioFreteInformado, cancelledAndNeitherCifNorFobBillsOnTheirLinesAndInTheTotals)
{
    // The three bills cover the three ways a freight can go: into the CIF column 100, into the FOB
    // column 112, or into neither. They share one day, so there is one date line and one
    // sub-total.
    const QDate dia(2026, 12, 9);
    const QList<QStringList> p = freteInformado({ctrcInformado("00000501", dia, "CIF", 100),
                                                 ctrcInformado("00000502", dia, "FOB", 50, "CANCELADO"),
                                                 ctrcInformado("00000503", dia, "", 25)},
                                                false);
    ASSERT_EQ(p.size(), 1);
    const QStringList &g = p.first();
    EXPECT_TRUE(g.at(0).endsWith(QLatin1String("Pagina: 1")));
    EXPECT_EQ(g.at(2), "TRANSPORTADORA FILIAL");
    EXPECT_EQ(g.at(3), "RUA DAS FLORES, 10");
    EXPECT_EQ(g.at(4), "CENTRO - SAO PAULO - SP - 01000-000");
    EXPECT_EQ(g.at(5), "11.111.111/0001-11 - ISENTO");
    EXPECT_EQ(g.at(6).trimmed(), "PERIODO DE: 01/12/2026 A 10/12/2026");
    EXPECT_EQ(g.at(11), "CONHECIMENTOS EMITIDOS EM: 09/12/2026");
    // The sender is cut to fit before the receiver's column 26, so "INFORMADO" is missing. The
    // last column holds the invoice number.
    EXPECT_EQ(g.at(13), linhaCom({{3, "REMETENTE DO FRETE"}, {26, "DESTINATARIO"}, {46, "00000501"}, {60, "     2"}, {69, "     30"},
                                  {79, "     15"}, {89, "  1.000,00"}, {100, "    100,00"}, {125, "00000088"}}));
    // The cancelled bill keeps its place in the list, with CANCELADO where the invoice number
    // would stand. Its freight of 50 is printed as 0,00 in the FOB column, and the volumes and
    // weight are blank.
    EXPECT_EQ(g.at(14), linhaCom({{3, "REMETENTE DO FRETE"}, {26, "DESTINATARIO"}, {46, "00000502"},
                                  {79, "     15"}, {89, "      0,00"}, {112, "      0,00"}, {125, "CANCELADO"}}));
    // the masks leave a zero blank; the cubed weight stays
    // neither CIF nor FOB: no freight on the line
    EXPECT_EQ(g.at(15), linhaCom({{3, "REMETENTE DO FRETE"}, {26, "DESTINATARIO"}, {46, "00000503"}, {60, "     2"}, {69, "     30"},
                                  {79, "     15"}, {89, "  1.000,00"}, {125, "00000088"}}));
    EXPECT_EQ(g.at(18).trimmed(), QString(107, QLatin1Char('-')));
    // three bills, cubed weight 15 each, all freight 125 in the last column
    const QString sub = linhaCom({{26, "Sub-Total 09/12/2026"}, {47, "      3"}, {60, "      4"}, {69, "     60"}, {79, "     45"},
                                  {89, "  2.000,00"}, {100, "    100,00"}, {112, "      0,00"}, {123, "    125,00"}});
    // The cancelled bill still counts as a bill but adds only its cubed weight: volumes 2 + 0 + 2
    // = 4, weight 30 + 0 + 30 = 60, value 1000 + 0 + 1000 = 2000. The 25 of the third bill is in
    // neither the CIF nor the FOB sum, only in the last column, 100 + 0 + 25 = 125.
    EXPECT_EQ(g.at(19), sub);
    EXPECT_EQ(g.at(22).trimmed(), QString(107, QLatin1Char('-')));
    // With a single day the general total equals the sub-total. The new label is padded to the 20
    // characters of the old one, so the figures after it keep their columns.
    EXPECT_EQ(g.at(23), QString(sub).replace(QStringLiteral("Sub-Total 09/12/2026"), QStringLiteral("Total Geral         ")));
}

TEST(RelatorioFreteInformado, aLongDayGoesOnUnderARepeatedDateLineAndSummaryShowsOnlyFigures)
{
    QList<CtrcDoRelatorio> ctrcs;
    // Fifty bills numbered 00000600 to 00000649 on one day are more than one page can hold. The
    // extra bill of the next day checks that the day's sub-total is closed before a new group
    // begins.
    for (int i = 0; i < 50; ++i)
        ctrcs << ctrcInformado(QStringLiteral("%1").arg(600 + i, 8, 10, QLatin1Char('0')).toLatin1().constData(), QDate(2026, 12, 9), "CIF", 10);
    ctrcs << ctrcInformado("00000700", QDate(2026, 12, 10), "CIF", 10);
    const QList<QStringList> p = freteInformado(ctrcs, false);
    ASSERT_EQ(p.size(), 2);
    // lines 14 to 57 hold 44 bills; the other 6 go under the date line repeated on line 12
    EXPECT_TRUE(p.at(0).at(56).contains(QLatin1String("00000643")));
    EXPECT_TRUE(p.at(0).at(57).isEmpty());
    EXPECT_EQ(p.at(1).at(11), "CONHECIMENTOS EMITIDOS EM: 09/12/2026");
    EXPECT_TRUE(p.at(1).at(13).contains(QLatin1String("00000644")));
    QStringList subTotais;
    // The slice starts at column 26 and takes the 20 characters of the label, one blank and the
    // 7-wide count. The sub-total of the split day must appear once, with all 50 bills and not
    // only the 6 on page 2.
    for (const QStringList &g : p)
        for (const QString &l : g)
            if (l.contains(QLatin1String("Sub-Total")))
                subTotais << l.mid(25, 28);
    EXPECT_EQ(subTotais, (QStringList{"Sub-Total 09/12/2026      50", "Sub-Total 10/12/2026       1"}));

    const QList<QStringList> resumo = freteInformado({ctrcInformado("00000501", QDate(2026, 12, 9), "CIF", 100)}, true);
    ASSERT_EQ(resumo.size(), 1);
    const QStringList &r = resumo.first();
    EXPECT_TRUE(r.at(11).startsWith(QLatin1String("CONHECIMENTOS EMITIDOS EM: 09/12/2026")));
    EXPECT_EQ(r.at(11).mid(46, 7), "      1");
    EXPECT_TRUE(r.at(12).isEmpty() && r.at(13).isEmpty());
    EXPECT_EQ(r.at(14).trimmed(), QString(107, QLatin1Char('-')));
    EXPECT_TRUE(r.at(15).trimmed().startsWith(QLatin1String("Total Geral")));
    // Everything below the general total, if the grid has such lines, must be blank.
    EXPECT_EQ(r.size() > 16 ? r.mid(16).join(QString()) : QString(), QString());
}

// Runs the real form against the in-process server. SetUp fixes the clock, the user and the rows;
// the form reads them through its brokers; and printing ends in two hooks, one answering the
// set-up question with aceita and one storing the document in impressos. A test therefore checks
// its result in impressos and mensagens.
class RelatorioCtrcCanceladoTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(10, 30)));
        // The configuration is shared by the whole process and one test lowers Nivel, so the
        // user's values are set again before each test here.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("02");
        c.Nivel = QStringLiteral("3");
        // The bill table is emptied completely, because a leftover cancelled bill of the period
        // would change the totals. Of the branches only the three used here are replaced, so
        // others may remain in the list.
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("DELETE FROM FILIAL WHERE Filial IN ('01', '02', '03')"));
        db->exec(QStringLiteral("INSERT INTO FILIAL (Filial, Empresa, Sigla) VALUES ('01', '01', 'SAO'), ('02', '01', 'RIO'), "
                                "('03', '01', 'BHZ')"));
        const char *ctrcs[][4] = {{"01", "000000000071", "2026-12-10 15:00:00", "CANCELADO"},
                                  {"02", "000000000072", "2026-12-09 00:00:00", "CANCELADO"},
                                  {"02", "000000000073", "2026-12-09 00:00:00", "DOCUMENTO IMPRESSO"},
                                  {"02", "000000000074", "2026-12-11 00:00:00", "CANCELADO"}};
        // The control number doubles as the bill number, which lets the tests look for the same
        // twelve digits in the print. The emission is bound as a date-time because the 15:00 of
        // the first row matters for the end of the period.
        for (const auto &t : ctrcs)
            db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, DataDeEmissao, SituacaoDaImpressaoDoCtrc) VALUES "
                                    "(:F, :C, '01', :F, '01', 'UNI', :C, :D, :S)"),
                     {data::Param{QStringLiteral("F"), QLatin1String(t[0])}, data::Param{QStringLiteral("C"), QLatin1String(t[1])},
                      data::Param{QStringLiteral("D"), QDateTime::fromString(QLatin1String(t[2]), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                  data::FieldType::DateTime},
                      data::Param{QStringLiteral("S"), QLatin1String(t[3])}});
        // Setting a hook returns the former one, which is kept for TearDown.
        anteriorSetup = print::setTextSetupHook([this](print::TextSettings &) { return aceita; });
        anteriorSaida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
    }
    // The hooks capture this, so they must be replaced before the fixture is destroyed; a later
    // print would otherwise call into an object that no longer exists.
    void TearDown() override
    {
        print::setTextSetupHook(anteriorSetup);
        print::setTextOutputHook(anteriorSaida);
    }
    // Opens the form with the period 1 to 10 December, which the rows of SetUp are built around.
    std::unique_ptr<TForm_RelatorioCtrcCancelado> tela()
    {
        auto t = std::make_unique<TForm_RelatorioCtrcCancelado>(&f.broker(remote::identity::Licenca),
                                                                &f.broker(remote::identity::Operacional));
        // The unique_ptr owns the form, so Qt must not delete it on close as well, or it would be
        // destroyed twice.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        t->DateEdit_Inicial->setDate(QDate(2026, 12, 1));
        t->DateEdit_Final->setDate(QDate(2026, 12, 10));
        return t;
    }
    static QStringList itens(const QComboBox *c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i).trimmed();
        return out;
    }

    // Members are built in this order and destroyed in reverse. The server has to stand before db,
    // which is a connection taken from it.
    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink mensagens;
    print::TextSetupHook anteriorSetup;
    print::TextOutputHook anteriorSaida;
    QList<print::TextDocument> impressos;
    bool aceita = true;
};

TEST_F(RelatorioCtrcCanceladoTela, theBranchListFollowsTheUsersLevel)
{
    // The temporary form dies at the end of this statement; itens has copied the texts by then. At
    // least four entries are expected: the one for all branches plus the three of SetUp.
    const QStringList todas = itens(tela()->ComboBox_Filial);
    ASSERT_GE(todas.size(), 4);
    EXPECT_EQ(todas.first(), "TODAS FILIAIS");
    EXPECT_TRUE(todas.contains(QStringLiteral("03 BHZ")));
    // The list starts with the entry for all branches, yet the user's own branch is the one
    // selected when the form opens.
    EXPECT_EQ(tela()->ComboBox_Filial->currentText().left(2), "02");

    // The change is made before a new form is built, since it is a freshly opened form that is
    // examined. At level 2 the list shrinks to the user's branch and the entry for all branches
    // disappears.
    shell::Config().Nivel = QStringLiteral("2");
    EXPECT_EQ(itens(tela()->ComboBox_Filial), QStringList{"02 RIO"});
}

TEST_F(RelatorioCtrcCanceladoTela, printsTheWholeLastDayAndNothingWhenEmptyOrCancelled)
{
    auto t = tela();
    t->ComboBox_Filial->setCurrentIndex(0);   // TODAS FILIAIS
    t->Imprimir();
    ASSERT_EQ(impressos.size(), 1);
    // This reference points into impressos, so it is used up before the next print, which could
    // append to the list and move its elements.
    const print::TextDocument &d = impressos.first();
    EXPECT_EQ(d.settings.columns, 136);
    EXPECT_EQ(d.settings.preview.look, print::PageLook::Striped);
    const QStringList g = paginasDoRelatorio(d).first();
    EXPECT_TRUE(g.at(0).startsWith(QLatin1String("17/12/2026 10:30:00")));
    const QString tudo = g.join(QLatin1Char('\n'));
    // 71 was emitted at 15:00 on the period's last day; 74 after the period; 73 not cancelled
    EXPECT_TRUE(tudo.contains(QLatin1String("000000000071")));
    EXPECT_TRUE(tudo.contains(QLatin1String("000000000072")));
    EXPECT_FALSE(tudo.contains(QLatin1String("000000000073")));
    EXPECT_FALSE(tudo.contains(QLatin1String("000000000074")));
    // Bills 71 and 72 come from different branches, so the general total of 2 also shows that both
    // blocks were added up.
    EXPECT_TRUE(g.contains(linhaDeTotal("TOTAL GERAL", 2))) << tudo.toStdString();

    // Declining the set-up must leave the number of stored documents at 1.
    aceita = false;
    t->Imprimir();
    EXPECT_EQ(impressos.size(), 1);

    // The set-up is accepted again, so that the missing document can only come from the empty
    // period. The message list holds exactly one text, which also shows that the declined set-up
    // before it gave no message.
    aceita = true;
    t->DateEdit_Inicial->setDate(QDate(2026, 11, 1));
    t->DateEdit_Final->setDate(QDate(2026, 11, 30));
    t->Imprimir();
    EXPECT_EQ(impressos.size(), 1);
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Não há Movimento")});
}

} // namespace

namespace {

// Works like the fixture above for the typed-freight form, with client rows added because the
// report takes the names of the branch and the sender from them.
class RelatorioFreteInformadoTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(9, 15)));
        shell::Config().Login = QStringLiteral("MASTER");
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("DELETE FROM FILIAL WHERE Filial IN ('01', '02')"));
        db->exec(QStringLiteral("DELETE FROM CLIENTE WHERE Cnpj IN ('44.444.444/0001-44', '33.333.333/0001-33')"));
        // Branch 01 is linked to the first client by its Cnpj, and the heading of the report shows
        // that client's name, "FILIAL UM LTDA". The second client is the receiver of every bill
        // below and the sender of all but 84.
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial) VALUES ('44.444.444/0001-44', 'FILIAL UM LTDA'), "
                                "('33.333.333/0001-33', 'CLIENTE DO FRETE')"));
        db->exec(QStringLiteral("INSERT INTO FILIAL (Filial, Empresa, Sigla, Cnpj, Cidade) VALUES ('01', '01', 'SAO', "
                                "'44.444.444/0001-44', 'SAO PAULO'), ('02', '01', 'RIO', NULL, NULL)"));
        struct Ctrc {
            const char *controle, *serie, *emissao, *tabela, *remetente;
        };
        // 81 at 15:00 of the last day; 82 series A; 83 calculated freight; 84 a sender without a
        // client row; 85 after the period
        const Ctrc ctrcs[] = {{"000000000081", "UNI", "2026-12-10 15:00:00", "FRETE INFORMADO", "33.333.333/0001-33"},
                              {"000000000082", "A", "2026-12-05 00:00:00", "FRETE INFORMADO", "33.333.333/0001-33"},
                              {"000000000083", "UNI", "2026-12-05 00:00:00", "TABELA 001", "33.333.333/0001-33"},
                              {"000000000084", "UNI", "2026-12-05 00:00:00", "FRETE INFORMADO", "99.999.999/0001-99"},
                              {"000000000085", "UNI", "2026-12-11 00:00:00", "FRETE INFORMADO", "33.333.333/0001-33"}};
        // Each bill is entered by branch 02 but originates in 01. The tests choose 01 on the form,
        // so a selection by the entering branch would find nothing.
        for (const Ctrc &t : ctrcs)
            db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, DataDeEmissao, Tabela, CnpjRemetente, CnpjDestinatario, CifFob, "
                                    "FreteTotal, SituacaoDaImpressaoDoCtrc) VALUES ('02', :C, '01', '01', '02', :S, :C, :D, :T, :R, "
                                    "'33.333.333/0001-33', 'CIF', 10, 'DOCUMENTO IMPRESSO')"),
                     {data::Param{QStringLiteral("C"), QLatin1String(t.controle)}, data::Param{QStringLiteral("S"), QLatin1String(t.serie)},
                      data::Param{QStringLiteral("D"), QDateTime::fromString(QLatin1String(t.emissao), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                  data::FieldType::DateTime},
                      data::Param{QStringLiteral("T"), QLatin1String(t.tabela)}, data::Param{QStringLiteral("R"), QLatin1String(t.remetente)}});
        // the invoice is read by the origin branch, not the entering one
        db->exec(QStringLiteral("INSERT INTO ContaReceberConhecimento (FilialLancamento, Controle, Empresa, Fatura, SerieDaFatura) "
                                "VALUES ('01', '000000000081', '01', '00000055', 'A')"));
        anteriorSetup = print::setTextSetupHook([this](print::TextSettings &) { return aceita; });
        anteriorSaida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
    }
    void TearDown() override
    {
        print::setTextSetupHook(anteriorSetup);
        print::setTextOutputHook(anteriorSaida);
    }
    // Prints one series for branch 01 and returns the first page as text, or an empty string if no
    // document was produced. A new form is built for each call, so no choice carries over from an
    // earlier one.
    QString imprime(const char *serie)
    {
        TForm_RelatorioCnhEmitidosFreteInformado t(&f.broker(remote::identity::Licenca), &f.broker(remote::identity::Operacional));
        // The form lives on the stack, so deletion on close has to be off.
        t.setAttribute(Qt::WA_DeleteOnClose, false);
        t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText(QStringLiteral("01"), Qt::MatchStartsWith));
        t.DateEdit_Inicial->setDate(QDate(2026, 12, 1));
        t.DateEdit_Final->setDate(QDate(2026, 12, 10));
        t.Edit_Serie->setText(QLatin1String(serie));
        // The count before printing tells a new document from an old one; without it a declined or
        // empty run would return the previous print.
        const qsizetype antes = impressos.size();
        t.Imprimir();
        return impressos.size() > antes ? paginasDoRelatorio(impressos.last()).first().join(QLatin1Char('\n')) : QString();
    }

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink mensagens;
    print::TextSetupHook anteriorSetup;
    print::TextOutputHook anteriorSaida;
    QList<print::TextDocument> impressos;
    bool aceita = true;
};

TEST_F(RelatorioFreteInformadoTela, listsTheTypedFreightBillsOfTheWholePeriod)
{
    const QString uni = imprime("UNI");
    EXPECT_TRUE(uni.startsWith(QLatin1String("17/12/2026 09:15:00")));
    // The line breaks on both sides require the name to fill its line alone, starting at column 1.
    EXPECT_TRUE(uni.contains(QLatin1String("\nFILIAL UM LTDA\n")));
    EXPECT_TRUE(uni.contains(QLatin1String("000000000081")));   // 15:00 on the last day
    EXPECT_TRUE(uni.contains(QLatin1String("00000055")));
    for (const char *fora : {"000000000082", "000000000083", "000000000084", "000000000085"})
        EXPECT_FALSE(uni.contains(QLatin1String(fora))) << fora;

    const QString todas = imprime("");   // every series
    EXPECT_TRUE(todas.contains(QLatin1String("000000000082")));
    EXPECT_TRUE(todas.contains(QLatin1String("000000000081")));

    // The two empty results have different causes. A declined set-up stays silent, while the
    // series "ZZ" matches no bill and gives the message. The message list is checked in between to
    // keep the two apart.
    aceita = false;
    EXPECT_TRUE(imprime("UNI").isEmpty());
    EXPECT_TRUE(mensagens.texts().isEmpty());
    aceita = true;
    EXPECT_TRUE(imprime("ZZ").isEmpty());
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Sem Movimento neste Período")});
}

} // namespace

namespace {

// Adds a destination to the bill of the other report. The city has 28 characters, more than the 20
// its column takes, so the lines also show the cut.
CtrcDoRelatorio ctrcDestino(const char *numero, QDate dia, const char *cifFob, double frete, const char *situacao = "DOCUMENTO IMPRESSO")
{
    CtrcDoRelatorio c = ctrcInformado(numero, dia, cifFob, frete, situacao);
    c.cidadeDestino = QStringLiteral("SAO JOSE DOS CAMPOS DO NORTE");
    c.ufDestino = QStringLiteral("SP");
    return c;
}

// Prints the destination report for the given grouping type, again after zeraCancelados. The
// heading's type label is a fixed text here and does not follow tipo.
QList<QStringList> filialDestino(QList<CtrcDoRelatorio> ctrcs, int tipo, bool sintetico)
{
    zeraCancelados(ctrcs);
    CabecalhoDaFilialDestino cab;
    cab.empresa = QStringLiteral("TRANSPORTADORA DE CARGAS E ENCOMENDAS REUNIDAS LTDA");
    cab.origem = QStringLiteral("01 SAO ");
    cab.destino = QStringLiteral("02 RIO");
    cab.tipo = QStringLiteral("Sem Quebra por Ordem CTRC");
    cab.inicio = QDate(2026, 12, 1);
    cab.fim = QDate(2026, 12, 10);
    cab.sintetico = sintetico;
    cab.tipoDoRelatorio = tipo;
    int leituras = 0;
    // The header takes its time from a function, not a value. Each call gives the next minute,
    // 10:00 and then 10:01, so the printed time shows how often it was read. The counter is
    // captured by reference and must outlive the printing.
    cab.dataHora = [&leituras] { return QStringLiteral("17/12/2026 10:0%1:00").arg(leituras++); };
    print::TextJob job(paginaDoRelatorio(133, QStringLiteral("t")));
    job.open();
    ImprimeFilialDestino(job, cab, ctrcs);
    return paginasDoRelatorio(job.document());
}

TEST(RelatorioFilialDestino, dateGroupsWithTheirCifAndFobLines)
{
    const QDate dia(2026, 12, 9);
    const QList<QStringList> p = filialDestino({ctrcDestino("00000501", dia, "CIF", 100), ctrcDestino("00000502", dia, "FOB", 50),
                                                ctrcDestino("00000503", dia, "", 25), ctrcDestino("00000504", dia, "CIF", 70, "CANCELADO")},
                                               QuebraPorData, false);
    ASSERT_EQ(p.size(), 1);
    const QStringList &g = p.first();
    // the company, cut to 34, and the centred title share the line (the title written last)
    EXPECT_TRUE(g.at(0).startsWith(QLatin1String("TRANSPORTADORA DE CARGAS")));
    // The first 34 characters of the company end inside this word, at "ENCOMEN".
    EXPECT_FALSE(g.at(0).contains(QLatin1String("ENCOMENDAS")));
    EXPECT_TRUE(g.at(0).contains(QLatin1String("RELATORIO DE CONHECIMENTOS EMITIDOS NA FILIAL 01 SAO COM DESTINO 02 RIO")));
    EXPECT_TRUE(g.at(0).endsWith(QLatin1String("Pagina: 1")));
    EXPECT_EQ(g.at(2).left(31), "IMPRESSO EM 17/12/2026 10:00:00");
    EXPECT_EQ(g.at(2).mid(93), "Sem Quebra por Ordem CTRC");
    EXPECT_EQ(g.at(7), "09/12/2026");
    EXPECT_EQ(g.at(8), linhaCom({{1, "REMETENTE DO FRETE IN"}, {26, "DESTINATARIO"}, {46, "00000501"}, {56, "SAO JOSE DOS CAMPOS "},
                                 {77, "SP"}, {79, "      30,000"}, {97, "CIF"}, {110, "  1.000,00"}, {124, "    100,00"}}));
    // Here the cancelled bill keeps its CIF mark and shows its zeros, unlike the typed-freight
    // report, where zero volumes and weight are blank and CANCELADO is printed.
    EXPECT_EQ(g.at(11), linhaCom({{1, "REMETENTE DO FRETE IN"}, {26, "DESTINATARIO"}, {46, "00000504"}, {56, "SAO JOSE DOS CAMPOS "},
                                  {77, "SP"}, {79, "       0,000"}, {97, "CIF"}, {110, "      0,00"}, {124, "      0,00"}}));
    EXPECT_EQ(g.at(12).trimmed(), QString(108, QLatin1Char('-')));
    // Four bills count, but the cancelled one adds nothing: weight 3 x 30 = 90, value 3 x 1000 =
    // 3000, freight 100 + 50 + 25 + 0 = 175. The CIF and FOB lines below split the same sum, 100 +
    // 75.
    const QString sub = linhaCom({{26, "Sub-Total 09/12/2026"}, {47, "      4"}, {79, "      90,000"}, {110, "  3.000,00"}, {124, "    175,00"}});
    EXPECT_EQ(g.at(13), sub);
    EXPECT_EQ(g.at(14).trimmed(), QString(108, QLatin1Char('-')));
    EXPECT_EQ(g.at(15), QString(sub).replace(QStringLiteral("Sub-Total 09/12/2026"), QStringLiteral("Total Geral         ")));
    // the cancelled CIF bill adds 0 to CIF; FOB and the empty one go to FOB
    EXPECT_EQ(g.at(16), linhaCom({{110, "    100,00"}, {124, "CIF"}}));
    EXPECT_EQ(g.at(17), linhaCom({{110, "     75,00"}, {124, "FOB"}}));
}

TEST(RelatorioFilialDestino, listTypesRunFromLine7AndSummaryPrintsOnlyHeaderAndTotals)
{
    QList<CtrcDoRelatorio> ctrcs;
    // The dates go round over nine days while the numbers rise, so any grouping by date would show
    // up as extra lines between the bills.
    for (int i = 0; i < 60; ++i)
        ctrcs << ctrcDestino(QStringLiteral("%1").arg(800 + i, 8, 10, QLatin1Char('0')).toLatin1().constData(), QDate(2026, 12, 1 + i % 9),
                             "FOB", 1);
    const QList<QStringList> p = filialDestino(ctrcs, OrdemDeCtrc, false);
    ASSERT_EQ(p.size(), 2);
    // lines 7 to 63 hold 57 bills, the page header is read again for page 2
    EXPECT_TRUE(p.at(0).at(62).contains(QLatin1String("00000856")));
    EXPECT_TRUE(p.at(1).at(6).contains(QLatin1String("00000857")));
    EXPECT_EQ(p.at(1).at(2).left(31), "IMPRESSO EM 17/12/2026 10:01:00");
    EXPECT_TRUE(p.at(1).at(10).contains(QLatin1String("Total Geral")));
    EXPECT_EQ(p.at(1).at(10).mid(46, 7), "     60");

    const QList<QStringList> resumo = filialDestino(ctrcs, OrdemDeCtrc, true);
    ASSERT_EQ(resumo.size(), 1);
    const QStringList &r = resumo.first();
    // All the bill numbers, 00000800 to 00000859, begin with these six digits, so one search rules
    // out every bill line.
    EXPECT_FALSE(r.join(QLatin1Char('\n')).contains(QLatin1String("000008")));
    EXPECT_EQ(r.at(5), QString(133, QLatin1Char('-')));   // the totals' dashes fall on the header's line 6
    EXPECT_TRUE(r.at(6).trimmed().startsWith(QLatin1String("Total Geral")));
    // The CIF line is printed even when its sum is zero. The 60 bills of 1,00 each are all FOB.
    EXPECT_EQ(r.at(7).trimmed(), "0,00    CIF");
    EXPECT_EQ(r.at(8).trimmed(), "60,00    FOB");
}

} // namespace

namespace {

TEST(RelatorioFilialDestino, summaryDateLinesPastTheEndOfThePageGoOnUnderANewHeader)
{
    QList<CtrcDoRelatorio> ctrcs;
    for (int i = 0; i < 60; ++i)
        ctrcs << ctrcDestino("00000900", QDate(2026, 10, 1).addDays(i), "CIF", 1);
    const QList<QStringList> p = filialDestino(ctrcs, QuebraPorData, true);
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p.at(0).at(62).startsWith(QLatin1String("25/11/2026")));   // line 63: the 56th day
    EXPECT_TRUE(p.at(0).at(63).isEmpty());
    EXPECT_TRUE(p.at(1).at(0).endsWith(QLatin1String("Pagina: 2")));
    EXPECT_TRUE(p.at(1).at(7).startsWith(QLatin1String("26/11/2026")));
}

// The third form fixture also counts the set-up questions, because this form asks for the set-up
// with one grouping type and not with the others.
class RelatorioFilialDestinoTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.setClock(QDateTime(QDate(2026, 12, 17), QTime(9, 15)));
        shell::Config().Login = QStringLiteral("MASTER");
        // The value decides which type the form preselects, so it is cleared before each test.
        shell::Config().NomeFantasia.clear();
        db->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        db->exec(QStringLiteral("DELETE FROM FILIAL WHERE Filial IN ('01', '02')"));
        db->exec(QStringLiteral("INSERT INTO FILIAL (Filial, Empresa, Sigla) VALUES ('01', '01', 'SAO'), ('02', '01', 'RIO')"));
        db->exec(QStringLiteral("DELETE FROM CLIENTE WHERE Cnpj='22.222.222/0001-22'"));
        db->exec(QStringLiteral("INSERT INTO CLIENTE (Cnpj, RazaoSocial, Cidade, Uf) VALUES ('22.222.222/0001-22', 'CLIENTE DESTINO', "
                                "'NITEROI', 'RJ')"));
        const char *ctrcs[][3] = {{"00000091", "2026-12-10 15:00:00", "DOCUMENTO IMPRESSO"},
                                  {"00000092", "2026-12-09 00:00:00", "AGUARDANDO IMPRESSAO"}};
        for (const auto &t : ctrcs)
            db->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                    "SerieDoConhecimento, Conhecimento, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CifFob, "
                                    "FreteTotal, SituacaoDaImpressaoDoCtrc) VALUES ('01', :C, '01', '01', '02', 'UNI', :N, :D, "
                                    "'22.222.222/0001-22', '22.222.222/0001-22', 'FOB', 10, :S)"),
                     {data::Param{QStringLiteral("C"), QLatin1String(t[0])}, data::Param{QStringLiteral("N"), QLatin1String(t[0]).right(8)},
                      data::Param{QStringLiteral("D"), QDateTime::fromString(QLatin1String(t[1]), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                  data::FieldType::DateTime},
                      data::Param{QStringLiteral("S"), QLatin1String(t[2])}});
        // The counter goes up before the answer is given, so a declined set-up is counted too.
        anteriorSetup = print::setTextSetupHook([this](print::TextSettings &) {
            ++dialogos;
            return aceita;
        });
        anteriorSaida = print::setTextOutputHook([this](const print::TextDocument &d) {
            impressos << d;
            return true;
        });
    }
    void TearDown() override
    {
        print::setTextSetupHook(anteriorSetup);
        print::setTextOutputHook(anteriorSaida);
    }
    QString imprime(int tipo)
    {
        TForm_RelatorioConhecimentosEmitidosFilialDestino t(&f.broker(remote::identity::Licenca), &f.broker(remote::identity::Operacional));
        t.setAttribute(Qt::WA_DeleteOnClose, false);
        // No origin is preselected when the form opens, so each run has to choose one. The last
        // part of the test below relies on this.
        EXPECT_EQ(t.ComboBox_Origem->currentIndex(), -1);
        t.ComboBox_Origem->setCurrentIndex(t.ComboBox_Origem->findText(QStringLiteral("01"), Qt::MatchStartsWith));
        t.ComboBox_Filial->setCurrentIndex(t.ComboBox_Filial->findText(QStringLiteral("02"), Qt::MatchStartsWith));
        t.DateEdit_Inicial->setDate(QDate(2026, 12, 1));
        t.DateEdit_Final->setDate(QDate(2026, 12, 10));
        // The type constants serve as positions in the combo box as well, so their order and that
        // of its entries must agree.
        t.ComboBox_Tipo->setCurrentIndex(tipo);
        const qsizetype antes = impressos.size();
        t.Imprimir();
        return impressos.size() > antes ? paginasDoRelatorio(impressos.last()).first().join(QLatin1Char('\n')) : QString();
    }

    test::ServerFixture f;
    db::ConnectionHandle db = f.connection();
    ui::RecordingMessageSink mensagens;
    print::TextSetupHook anteriorSetup;
    print::TextOutputHook anteriorSaida;
    QList<print::TextDocument> impressos;
    bool aceita = true;
    int dialogos = 0;
};

TEST_F(RelatorioFilialDestinoTela, theDateGroupedTypeLeavesOutBillsAwaitingPrintingAndAsksForTheSetUp)
{
    const QString porData = imprime(QuebraPorData);
    EXPECT_TRUE(porData.contains(QLatin1String("00000091")));   // 15:00 on the last day
    EXPECT_TRUE(porData.contains(QLatin1String("NITEROI")));
    EXPECT_FALSE(porData.contains(QLatin1String("00000092")));
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(impressos.last().settings.preview.look, print::PageLook::Striped);

    // With the answer set to no, a list type that asked would print nothing. The pages still come
    // out and the counter stays at 1. These types also include bill 92, which is awaiting
    // printing.
    aceita = false;   // the list types print without the dialog
    for (const int tipo : {OrdemDeCtrc, OrdemDeRemetente, OrdemDeDestinatario}) {
        const QString lista = imprime(tipo);
        EXPECT_TRUE(lista.contains(QLatin1String("00000091"))) << tipo;
        EXPECT_TRUE(lista.contains(QLatin1String("00000092"))) << tipo;
    }
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(imprime(QuebraPorData).isEmpty());
    EXPECT_TRUE(mensagens.texts().isEmpty());

    // NomeFantasia is set before the form is built and changes the type it opens with. The form is
    // then printed untouched, so the missing origin gives the message for an empty selection.
    shell::Config().NomeFantasia = QStringLiteral("CABRUNEL");
    TForm_RelatorioConhecimentosEmitidosFilialDestino t(&f.broker(remote::identity::Licenca), &f.broker(remote::identity::Operacional));
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(t.ComboBox_Tipo->currentIndex(), OrdemDeCtrc);
    t.Imprimir();   // no origin chosen
    EXPECT_EQ(mensagens.texts(), QStringList{QString::fromUtf8("Sem Movimento neste Período")});
    // The other fixtures do not reset this value, so it must not stay behind in the shared
    // configuration.
    shell::Config().NomeFantasia.clear();
}

} // namespace
