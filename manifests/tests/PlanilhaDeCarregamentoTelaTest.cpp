// The loading sheet from its screen against the in-process server: the listing, the refusal of
// an empty period, the calculation storing the figures and the list showing them, and the
// printout's page grids (groups with sub-totals, a group crossing a page, the closing block
// moved to a new page, the grand total).
#include "manifests/ImpressaoDaPlanilha.h"
#include "manifests/PlanilhaDeCarregamento.h"
#include "platform/data/DataPacket.h"
#include "platform/print/TextJob.h"
#include "platform/print/TextRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "tests/support/ServerFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace cv;

namespace {

// Leaves the field type of the parameter at its default, whereas the trip's emission in SetUp
// names DateTime explicitly.
data::Param pTelaPl(const char *n, const QVariant &v) { return data::Param{QLatin1String(n), v}; }

// Takes the place of the printer for as long as it lives: the setup hook answers yes, so no dialog
// is needed, and the output hook keeps the finished document. The output hook captures this
// object's address, so the object must stay where it was built and outlive each print that is to
// be read.
class SaidaDaPlanilha {
public:
    SaidaDaPlanilha()
    {
        // Each set call returns the hook that was installed before, and the destructor puts it
        // back, so one test's capture does not reach into the next.
        m_setup = print::setTextSetupHook([](print::TextSettings &) { return true; });
        // A later print replaces the kept document, and only the counter tells that there was more
        // than one. Returning true reports the output as done.
        m_saida = print::setTextOutputHook([this](const print::TextDocument &d) {
            documento = d;
            ++saidas;
            return true;
        });
    }
    ~SaidaDaPlanilha()
    {
        print::setTextSetupHook(m_setup);
        print::setTextOutputHook(m_saida);
    }
    QStringList grade(int pagina) const { return print::textGrid(documento.pages.at(pagina), documento.settings); }
    print::TextDocument documento;
    int saidas = 0;

private:
    print::TextSetupHook m_setup;
    print::TextOutputHook m_saida;
};

// Seeds one trip with one manifest and one bill, so each expected figure can be worked out from a
// single row, and gives the screen a message sink that records instead of opening a window.
class PlanilhaNaTela : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server comes first because the connection handle and both broker sockets are taken
        // from it.
        f = std::make_unique<test::ServerFixture>();
        c = f->connection();
        // The screen reaches the server through the shared connection module, so its brokers must
        // point at the fixture's sockets before a form is built; the form already fills its branch
        // lists while it is constructed.
        shell::TdmConexao &m = shell::dmConexao();
        m.ConnectionBroker_Operacional->setConnection(&f->socket(remote::identity::Operacional));
        m.ConnectionBroker_Licenca->setConnection(&f->socket(remote::identity::Licenca));
        ui::setMessageSink(&sink);
        c->exec(QStringLiteral("DELETE FROM CONHECIMENTO"));
        c->exec(QStringLiteral("UPDATE FILIAL SET Uf='SP' WHERE Filial='01'"));
        c->exec(QStringLiteral("UPDATE FILIAL SET Uf='MG' WHERE Filial='02'"));
        // Removes the rates of both states so that the SP to MG row inserted next is the one that
        // can apply between these two branches.
        c->exec(QStringLiteral("DELETE FROM ICMS WHERE UFOrigem IN ('SP','MG')"));
        // The robbery rate of 0.5 % gives the expected insurance: 4000 of invoice value x 0.005 =
        // 20.
        c->exec(QStringLiteral("INSERT INTO ICMS (UFOrigem, UFDestino, AliquotaAcidente, AliquotaRoubo) VALUES ('SP','MG',0.3,0.5)"));
        c->exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome) VALUES ('111.222.333-44', 'MARIA')"));
        // Issued on the 10th at 08:00. The hour matters: a period from the 10th to the 10th has to
        // reach past midnight to find this trip.
        c->exec(QStringLiteral("INSERT INTO Viagem (Filial, NumeroDaViagem, Placa, Motorista, Emissao) VALUES ('01', '00000001', "
                               "'ABC-1234', '111.222.333-44', :E)"),
                {data::Param{QStringLiteral("E"), QDateTime(QDate(2026, 12, 10), QTime(8, 0)), data::FieldType::DateTime}});
        c->exec(QStringLiteral("INSERT INTO ViagemManifesto (Filial, NumeroDaViagem, Serie, Manifesto, FilialDestino) VALUES "
                               "('01', '00000001', 'VIA', '00000011', '02')"));
        // A CIF bill, so its 500 of freight must land in FreteCif. Its cubed weight is 0, and the
        // grid is still expected to show 200.000, which is the value in Peso.
        c->exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                               "SerieDoConhecimento, Conhecimento, Peso, PesoCubado, CifFob, ValorDaNota, FreteTotal, FreteIcms) "
                               "VALUES ('01', '000000000001', '01', '01', '02', 'UNI', '1', 200, 0, 'CIF', 4000, 500, 60)"));
        // Ties the bill to the manifest; the bill's freight, weight and value reach the sheet's
        // row through this link.
        c->exec(QStringLiteral("INSERT INTO ViagemManifestoConhecimento (Filial, NumeroDaViagem, Serie, Manifesto, FilialLancamento, "
                               "Controle) VALUES ('01', '00000001', 'VIA', '00000011', '01', '000000000001')"));
        // The contract belongs to the trip, not to a manifest, so its freight has to be shared out
        // among the trip's manifests.
        c->exec(QStringLiteral("INSERT INTO ContratoDeFrete (Filial, Controle, FilialViagem, NumeroDaViagem) VALUES ('01', "
                               "'000000000001', '01', '00000001')"));
        // The credit of 300 is the contract freight to be shared. With a single manifest on the
        // trip the whole amount falls to it.
        c->exec(QStringLiteral("INSERT INTO ContratoDeFreteLancamento (Filial, Controle, Sequencia, CodigoDoLancamento, Credito) "
                               "VALUES ('01', '000000000001', '001', '001', 300)"));
    }
    void TearDown() override
    {
        // The sink is a member of the fixture and dies with it, so the shared pointer to it is
        // withdrawn first.
        ui::setMessageSink(nullptr);
        // The handle came from the server fixture and is let go before the fixture itself is
        // destroyed.
        c = {};
        f.reset();
    }
    void periodo(manifests::TForm_PlanilhaDeCarregamento &t, QDate de, QDate ate)
    {
        t.DateTimePicker_DataInicial->setDate(de);
        t.DateTimePicker_DataFinal->setDate(ate);
    }

    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle c;
    ui::RecordingMessageSink sink;
};

// Follows the buttons through the screen's states: nothing listed, an empty listing, a listing
// with a row, and a finished calculation. The steps build on one another, so their order matters.
TEST_F(PlanilhaNaTela, anEmptyPeriodIsRefusedAndCalculateStoresTheFiguresThenPrints)
{
    manifests::TForm_PlanilhaDeCarregamento t;
    EXPECT_FALSE(t.Button_Calcular->isEnabled());
    EXPECT_FALSE(t.Button_Impressao->isEnabled());
    // The branch lists are filled on construction. findText gives -1 when nothing matches, hence
    // the comparison with 0.
    EXPECT_GE(t.ComboBox_FilialOrigem->findText(QStringLiteral("02-"), Qt::MatchStartsWith), 0);

    // The trip was issued on the 10th, one day before this period starts, so the listing must stay
    // empty and say so.
    periodo(t, QDate(2026, 12, 11), QDate(2026, 12, 12));
    t.Listar();
    EXPECT_EQ(t.linhas(), 0);
    EXPECT_FALSE(t.Button_Calcular->isEnabled());
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back().text, QString::fromUtf8("Sem Movimento neste Período"));

    // First and last day are the same: both ends belong to the period and the last day counts in
    // full, or the 08:00 trip would be missed.
    periodo(t, QDate(2026, 12, 10), QDate(2026, 12, 10));
    // The entry is looked up by its code because the text after the hyphen comes from the
    // database. It is set as typed text, the way a user fills an editable list.
    t.ComboBox_FilialOrigem->setEditText(t.ComboBox_FilialOrigem->itemText(t.ComboBox_FilialOrigem->findText(
        QStringLiteral("01-"), Qt::MatchStartsWith)));
    t.ComboBox_FilialDestino->setEditText(t.ComboBox_FilialDestino->itemText(t.ComboBox_FilialDestino->findText(
        QStringLiteral("02-"), Qt::MatchStartsWith)));
    t.Listar();
    ASSERT_EQ(t.linhas(), 1);
    // A listed row is enough to calculate, but printing waits until the calculation has been done.
    EXPECT_TRUE(t.Button_Calcular->isEnabled());
    EXPECT_FALSE(t.Button_Impressao->isEnabled());
    // Column 8 holds the manifest's share of the contract freight, still zero before the
    // calculation; the same cell is read again afterwards.
    EXPECT_EQ(t.DBGrid_Movimento->item(0, 8)->text(), "0.00");

    // Must exist before Calcular, because the calculation itself prints and would otherwise go to
    // the hooks installed before.
    SaidaDaPlanilha saida;
    t.Calcular();
    EXPECT_EQ(sink.messages.back().text, QString::fromUtf8("Calculo Concluído..."));
    // All four buttons have to be usable again after the calculation, printing included, which was
    // disabled until now.
    for (QPushButton *b : {t.Button_OK, t.Button_Calcular, t.Button_Impressao, t.Button_Sair})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // the only manifest carries the trip's whole weight: the whole contract freight
    EXPECT_EQ(t.DBGrid_Movimento->item(0, 8)->text(), "300.00");
    EXPECT_EQ(t.DBGrid_Movimento->item(0, 9)->text(), "200.000");
    // Reads the table directly, which shows that the figures were stored and not merely drawn in
    // the grid.
    const data::DataPacket m = c->query(QStringLiteral("SELECT FreteCif, SeguroRoubo, Carreteiro FROM ViagemManifesto WHERE "
                                                       "Manifesto=:M"),
                                        {pTelaPl("M", "00000011")});
    ASSERT_EQ(m.rows.size(), 1);
    // The three values trace back to the seed: the CIF freight of 500, 0.5 % of 4000 = 20, and the
    // contract credit of 300.
    EXPECT_DOUBLE_EQ(m.rows[0].value(0).toDouble(), 500);
    EXPECT_DOUBLE_EQ(m.rows[0].value(1).toDouble(), 20);
    EXPECT_DOUBLE_EQ(m.rows[0].value(2).toDouble(), 300);

    // the calculation ends by printing the sheet
    ASSERT_EQ(saida.saidas, 1);
    // value() is used on the lines instead of the index operator, so a page that is too short
    // gives an empty string and a failed comparison rather than an access past the end.
    const QStringList p = saida.grade(0);
    EXPECT_TRUE(p.value(2).mid(60).startsWith(QStringLiteral("Pis/Finsocial 3,65%  -  Seguro 0,5%")))
        << p.value(2).toStdString();
    // 500 - (20 + 300 + 60 + 18.25) = 101.75, 20.35 % of the freight
    EXPECT_EQ(p.value(7).mid(141, 8), QStringLiteral("  101.75"));
    // The 18.25 is 3.65 % of the 500 freight, and 101.75 / 500 = 20.35 %. Both figures are
    // right-aligned, so the leading blanks are part of the check.
    EXPECT_EQ(p.value(7).mid(150, 6), QStringLiteral(" 20.35"));
}

// --- the printout alone ------------------------------------------------------------------------

manifests::LinhaDaPlanilha linhaPl(const char *origem, const char *destino, int n, double cif, double fob)
{
    // Only the figures the tests need are set. Each row carries the same weight, value and costs,
    // so totals grow with the number of rows while the freight varies by argument.
    manifests::LinhaDaPlanilha l;
    l.filial = QLatin1String(origem);
    l.filialDestino = QLatin1String(destino);
    l.viagem = QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
    // Starts at 101 while the trip starts at 1, so a page with the two columns swapped would not
    // pass.
    l.manifesto = QStringLiteral("%1").arg(100 + n, 8, 10, QLatin1Char('0'));
    l.emissao = QDateTime(QDate(2026, 12, 10), QTime(8, 0));
    l.freteCif = cif;
    l.freteFob = fob;
    l.pesoCubado = 100;
    l.valorNota = 1000;
    l.carreteiro = 50;
    l.icms = 12;
    // Insurance, carrier and ICMS add up to 5 + 50 + 12 = 67 for each row, before PIS, which
    // depends on the freight.
    l.seguroRoubo = 5;
    return l;
}

manifests::CabecalhoDaPlanilha cabecalhoPl()
{
    manifests::CabecalhoDaPlanilha cab;
    // The blanks in front must not reach the page: the first test expects the name to start in
    // column 0.
    cab.razaoSocial = QStringLiteral("  TRANSPORTES DO TESTE LTDA ");
    cab.inicial = QDate(2026, 12, 1);
    cab.final = QDate(2026, 12, 10);
    // The print date is handed in rather than read from the clock, so the expected header stays
    // the same on any day.
    cab.impressoEm = QDate(2026, 12, 17);
    cab.campoOrigem = QStringLiteral("01-MAT");
    cab.aliquotaPis = 3.65;
    cab.aliquotaRoubo = 0.5;
    // Branch codes become these short names in the group line: 01 and 02 print as MAT -> FIL.
    cab.siglas = {{QStringLiteral("01"), QStringLiteral("MAT")}, {QStringLiteral("02"), QStringLiteral("FIL")},
                  {QStringLiteral("03"), QStringLiteral("RIO")}};
    return cab;
}

// Returns the printed line number counted from 1, or 0 when no line starts with the text. For a
// result r the line found is p[r - 1] and p[r] is the one below it. The optional start is an index
// counted from 0.
int linhaQueComeca(const QStringList &p, const QString &inicio, int depois = 0)
{
    for (int i = depois; i < p.size(); ++i)
        if (p[i].startsWith(inicio))
            return i + 1;
    return 0;
}

// The first two rows share a destination and form one group; the third opens another. The second
// has no freight at all, which exercises the division by zero in its percentage.
TEST(ImpressaoDaPlanilha, twoGroupsWithSubTotalsAndTheGrandTotal)
{
    SaidaDaPlanilha saida;
    ASSERT_TRUE(manifests::imprimePlanilhaDeCarregamento(
        {linhaPl("01", "02", 1, 100, 50), linhaPl("01", "02", 2, 0, 0), linhaPl("01", "03", 3, 200, 0)}, cabecalhoPl()));
    EXPECT_EQ(saida.documento.settings.columns, 156);
    EXPECT_EQ(saida.documento.settings.lines, 66);
    EXPECT_EQ(saida.documento.settings.pitch, print::Pitch::S20cpp);
    EXPECT_EQ(saida.documento.settings.title, "Planilha de Carregamento");
    EXPECT_TRUE(saida.documento.settings.preview.enabled);
    ASSERT_EQ(saida.documento.pages.size(), 1);
    const QStringList p = saida.grade(0);
    EXPECT_EQ(p[0].left(26), QStringLiteral("TRANSPORTES DO TESTE LTDA "));
    // The title is centred: (156 - 24) / 2 = 66. The period line works the same way, (156 - 34) /
    // 2 = 61, and the page number ends flush with column 156.
    EXPECT_EQ(p[0].mid(66, 24), QStringLiteral("Planilha de Carregamento"));
    EXPECT_EQ(p[0].mid(147, 9), QStringLiteral("Pagina: 1"));
    EXPECT_EQ(p[1].mid(61, 34), QStringLiteral("Periodo de 01/12/2026 a 10/12/2026"));
    EXPECT_EQ(p[2].left(22), QStringLiteral("Impresso em 17/12/2026"));
    EXPECT_EQ(p[2].mid(34, 8), QStringLiteral("01-MAT  "));
    EXPECT_EQ(p[3], QString(156, u'-'));
    EXPECT_EQ(p[6].left(10), QStringLiteral("MAT -> FIL"));
    // trip, manifest, emission, CIF, FOB, CIF+FOB at their columns and formats
    EXPECT_EQ(p[7].left(69), QStringLiteral("       00000001 00000101   10/12/2026    100.00     50.00      150.00"));
    // PIS 5.48 (3.65% of 150 rounded), net 150 - (5 + 50 + 12 + 5.48) = 77.52, 51.68 %
    EXPECT_EQ(p[7].mid(128, 28), QStringLiteral("    5.48        77.52  51.68"));
    // a manifest without freight shows no percentage
    EXPECT_EQ(p[8].mid(128).trimmed(), QStringLiteral("0.00       -67.00"));
    // Freight over cubed weight for the group: 150 / (100 + 100) = 0.750. The percentage line
    // divides by the invoice value instead: 150 / 2000 = 0.075.
    EXPECT_EQ(p[9].left(23), QStringLiteral("       Frete Kilo:0.750"));
    EXPECT_EQ(p[10].mid(7, 16), QStringLiteral("Frete Perc:0.075"));
    EXPECT_EQ(p[11].left(9), QStringLiteral("Sub-Total"));
    EXPECT_EQ(p[11].mid(39, 30), QStringLiteral("  100.00     50.00      150.00"));
    // The net column sums the rows, 77.52 - 67.00 = 10.52, but the percentage is worked out anew
    // on the total freight, 10.52 / 150 = 7.01 %, and is not a sum of the rows' percentages.
    EXPECT_EQ(p[11].mid(141, 15), QStringLiteral("   10.52   7.01"));
    EXPECT_EQ(p[12], QString(156, u'-'));
    EXPECT_TRUE(p[13].trimmed().isEmpty());
    EXPECT_EQ(p[14].left(10), QStringLiteral("MAT -> RIO"));
    const int total = linhaQueComeca(p, QStringLiteral("Total Geral"));
    ASSERT_GT(total, 0);
    // Two lines above the total, over all three rows: 350 of freight / 300 of cubed weight =
    // 1.167.
    EXPECT_EQ(p[total - 3].mid(7, 16), QStringLiteral("Fre. Kilo:1.167"));
    EXPECT_EQ(p[total - 1].mid(39, 30), QStringLiteral("  300.00     50.00      350.00"));
    EXPECT_EQ(p[total], QString(156, u'-'));
}

// 56 rows of 10 each: 53 fit on the first page and three go to the second, where the group line is
// repeated under the header.
TEST(ImpressaoDaPlanilha, aGroupCrossingAPageGoesOnUnderTheHeaderWithItsTotalsCarried)
{
    SaidaDaPlanilha saida;
    QList<manifests::LinhaDaPlanilha> linhas;
    for (int i = 1; i <= 56; ++i)
        linhas << linhaPl("01", "02", i, 10, 0);
    ASSERT_TRUE(manifests::imprimePlanilhaDeCarregamento(linhas, cabecalhoPl()));
    ASSERT_EQ(saida.documento.pages.size(), 2);
    const QStringList p1 = saida.grade(0), p2 = saida.grade(1);
    // group line on 7, manifests on 8 to 60, none after
    EXPECT_EQ(p1[59].mid(7, 8), QStringLiteral("00000053"));
    EXPECT_TRUE(p1[60].trimmed().isEmpty());
    EXPECT_EQ(p2[0].mid(147, 9), QStringLiteral("Pagina: 2"));
    EXPECT_EQ(p2[6].left(10), QStringLiteral("MAT -> FIL"));
    EXPECT_EQ(p2[7].mid(7, 8), QStringLiteral("00000054"));
    // the sub-total counts the rows of both pages
    const int sub = linhaQueComeca(p2, QStringLiteral("Sub-Total"));
    // The helper's 0 for not found would make the next index negative, so the test stops here in
    // that case.
    ASSERT_GT(sub, 0);
    // 56 x 10 = 560, whereas a sum restarted at the page break would show 30.
    EXPECT_EQ(p2[sub - 1].mid(39, 8), QStringLiteral("  560.00"));
}

TEST(ImpressaoDaPlanilha, aClosingBlockThatWouldPassTheLastLineStartsANewPage)
{
    // 53 rows end on line 60: the group's block (kilo, perc, sub-total, dashes) fits on 61-64;
    // the grand total's four lines would end on 69, so it moves to page 2 under the header
    SaidaDaPlanilha saida;
    QList<manifests::LinhaDaPlanilha> linhas;
    for (int i = 1; i <= 53; ++i)
        linhas << linhaPl("01", "02", i, 10, 0);
    ASSERT_TRUE(manifests::imprimePlanilhaDeCarregamento(linhas, cabecalhoPl()));
    ASSERT_EQ(saida.documento.pages.size(), 2);
    const QStringList p1 = saida.grade(0), p2 = saida.grade(1);
    EXPECT_EQ(p1[62].left(9), QStringLiteral("Sub-Total"));
    EXPECT_EQ(linhaQueComeca(p1, QStringLiteral("Total Geral")), 0);
    EXPECT_EQ(p2[0].mid(147, 9), QStringLiteral("Pagina: 2"));
    EXPECT_EQ(p2[6].mid(7, 10), QStringLiteral("Fre. Kilo:"));
    EXPECT_EQ(p2[8].left(11), QStringLiteral("Total Geral"));
    EXPECT_EQ(p2[8].mid(39, 8), QStringLiteral("  530.00"));
}

} // namespace
