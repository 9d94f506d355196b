// The closed-loads report: both layouts as page models over fixture rows (golden grids), the
// subtotals only for more than one sector or group; on each engine the statement's deliveries
// and undefined names, the period's corrections and one read for two prints of the same choices.
#include "loads/assembly/CargasFechadas.h"
#include "loads/assembly/tests/GradeDaPagina.h"

#include "appserver/db/Database.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/PageRender.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/GoldenGrid.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::loads;

namespace {

// Builds closed-load rows by hand, gives them to relacaoDeCargasFechadas and checks the returned
// pages twice: single texts by exact match, then the whole page against a golden file. The
// database test goes the longer way. It inserts loads and items, sets the period and the kind on
// the form, clicks its buttons and collects the documents that the print and preview hooks
// receive. The two dates here serve both ways: as the period in the report's head and as the
// bounds around which loads are inserted.
const QDate InicioFechadas(2026, 12, 1), FimFechadas(2026, 12, 7);
// The pure layouts take this text as an argument. The database fixture sets its clock to the same
// instant, so the form's own print is expected to carry the same text.
constexpr auto HoraDoServidor = "07/12/2026 18:00:00";

// Varies only what decides grouping and sums; plate, dock, driver and note stay fixed. The note
// has blanks at both ends on purpose: the synthetic layout must show it as "ENTREGAS DAS L", so
// the blanks have to go before the cut to 14 characters.
LinhaDeCargaFechada fechada(const char *carga, const char *grupo, const char *codigo, const char *setor, int entregas, double peso,
                            double valor)
{
    LinhaDeCargaFechada l;
    l.numeroDaCarga = QLatin1String(carga);
    l.placa = QStringLiteral("BRA2E19");
    l.doca = QStringLiteral("2");
    l.nomeMotorista = QStringLiteral("JOSE MOTORISTA DA SILVA");
    l.observacao = QStringLiteral("  ENTREGAS DAS LOJAS DO CENTRO ");
    l.nomeDoGrupo = QLatin1String(grupo);
    l.codigoDoSetor = QLatin1String(codigo);
    l.nomeDoSetor = QLatin1String(setor);
    l.entregas = entregas;
    l.peso = peso;
    l.valor = valor;
    return l;
}

int contaTexto(const print::PageDocument &d, const QString &inicio)
{
    // Counts by prefix over all the pages, so "TOTAIS DA CARGA" alone finds the totals of any
    // load, while the prefix with a number finds those of one load.
    int n = 0;
    for (const print::Page &p : d.pages)
        for (const QString &t : p.texts())
            n += t.startsWith(inicio);
    return n;
}

// The line step from the head's first rule, drawn on line 4.
double passoDaLinha(const print::PageDocument &d)
{
    for (const print::PageItem &i : d.pages.value(0).items)
        if (i.kind == print::PageItem::Kind::Line)
            return i.rectMm.top() / (4 - 1 / 3.6);
    return 1;
}

}  // namespace

TEST(RelacaoDeCargasFechadas, analiticoComSubtotaisSoParaMaisDeUmSetorOuGrupo)
{
    // Rows of one load, and of one group within it, stand together. ZONA NORTE weighs 200.5 +
    // 45.25 = 245.75, and load 6950 is worth 3500 + 870.4 + 100 = 4470.40. Load 6951 has one group
    // with one sector, so no totals line may follow it.
    const QList<LinhaDeCargaFechada> linhas{
        // two groups, the first with two sectors: group and load subtotals
        fechada("000000006950", "ZONA NORTE", "000101", "CENTRO", 1, 200.5, 3500),
        fechada("000000006950", "ZONA NORTE", "000102", "JARDIM", 2, 45.25, 870.4),
        fechada("000000006950", "ZONA SUL", "000201", "VILA NOVA", 1, 10, 100),
        // a load without items, under the undefined names
        fechada("000000006951", "GRUPO NAO DEFINIDO", "", "SETOR NAO DEFINIDO", 0, 0, 0),
    };
    const print::PageDocument d = relacaoDeCargasFechadas(linhas, true, InicioFechadas, FimFechadas, QLatin1String(HoraDoServidor));
    ASSERT_EQ(d.pages.size(), 1);
    EXPECT_FALSE(d.setup.landscape);
    EXPECT_EQ(contaTexto(d, QStringLiteral("TOTAIS DA CARGA 000000006950")), 1);
    EXPECT_EQ(contaTexto(d, QStringLiteral("TOTAIS DA CARGA 000000006951")), 0);
    EXPECT_EQ(contaTexto(d, QStringLiteral("TOTAL GERAL")), 1);
    const QStringList t = d.pages[0].texts();
    // The sector line joins code and name with a dash; with an empty code the text begins at the
    // dash.
    EXPECT_TRUE(t.contains(QStringLiteral("-SETOR NAO DEFINIDO")));
    EXPECT_TRUE(t.contains(QStringLiteral("      245,75")));  // ZONA NORTE's weight, its subtotal
    EXPECT_TRUE(t.contains(QStringLiteral("    4.470,40")));  // the load's value
    // Load 6951 adds zero, so the general total equals the total of load 6950 and the same padded
    // text must stand on the page exactly twice.
    EXPECT_EQ(t.count(QStringLiteral("    4.470,40")), 2);   // the load's and the general total
    EXPECT_TRUE(t.contains(QStringLiteral("Pagina:    1")));
    EXPECT_TRUE(t.contains(QLatin1String(HoraDoServidor)));
    EXPECT_TRUE(test::matchesGolden(gradePorAltura(d, passoDaLinha(d)),
                                    QStringLiteral("loads/assembly/tests/golden/CargasFechadasAnalitico.txt")));
}

TEST(RelacaoDeCargasFechadas, analiticoNumeraAsPaginasESinteticoUmaLinhaPorCarga)
{
    QList<LinhaDeCargaFechada> muitas;
    // Seventy loads, 000000007000 to 000000007069, with one sector each: enough lines to pass the
    // first page and no reason for a subtotal. The temporary byte array behind constData() lives
    // until the end of the whole statement, and fechada has copied the digits into a QString by
    // then.
    for (int i = 0; i < 70; ++i)
        muitas << fechada(QStringLiteral("%1").arg(7000 + i, 12, 10, QLatin1Char('0')).toLatin1().constData(), "ZONA NORTE", "000101",
                          "CENTRO", 1, 1, 1);
    const print::PageDocument d = relacaoDeCargasFechadas(muitas, true, InicioFechadas, FimFechadas, QLatin1String(HoraDoServidor));
    ASSERT_GE(d.pages.size(), 2);
    EXPECT_TRUE(d.pages[1].texts().contains(QStringLiteral("Pagina:    2")));
    EXPECT_TRUE(d.pages[1].texts().contains(QStringLiteral("RELACAO DE CARGAS FECHADAS - ANALITICO")));
    EXPECT_EQ(contaTexto(d, QStringLiteral("TOTAIS DA CARGA")), 0);

    const QList<LinhaDeCargaFechada> linhas{fechada("000000006950", "ZONA NORTE", "000101", "CENTRO", 2, 245.75, 4370.4),
                                            fechada("000000006951", "GRUPO NAO DEFINIDO", "", "SETOR NAO DEFINIDO", 0, 0, 0)};
    // Counts the calls of the optional callback; two rows must give two calls.
    int passos = 0;
    const print::PageDocument s =
        relacaoDeCargasFechadas(linhas, false, InicioFechadas, FimFechadas, QLatin1String(HoraDoServidor), [&] { ++passos; });
    EXPECT_EQ(passos, 2);
    ASSERT_EQ(s.pages.size(), 1);
    const QStringList t = s.pages[0].texts();
    // The synthetic columns are narrow, and contains() compares whole texts, so these are the
    // exact cuts: the last 8 digits of the load number, 12 characters of the driver, 14 of the
    // note and 15 of the group.
    EXPECT_TRUE(t.contains(QStringLiteral("00006950")));
    EXPECT_TRUE(t.contains(QStringLiteral("JOSE MOTORIS")));
    EXPECT_TRUE(t.contains(QStringLiteral("ENTREGAS DAS L")));
    EXPECT_TRUE(t.contains(QStringLiteral("GRUPO NAO DEFIN")));
    EXPECT_TRUE(t.contains(QStringLiteral("     4370,40")));  // the general total's own mask
    EXPECT_TRUE(test::matchesGolden(gradePorAltura(s, passoDaLinha(s)),
                                    QStringLiteral("loads/assembly/tests/golden/CargasFechadasSintetico.txt")));
}

// Gives each test its own database, a server over it and a connection for inserting rows. Members
// are destroyed in reverse order of declaration, so the connection goes first, then the server,
// then the database; keep that order.
class CargasFechadasNoBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        banco = std::make_unique<test::BancoDoTeste>("cvfechadas_");
        f = std::make_unique<test::ServerFixture>(banco->opcoes);
        // A fixed clock makes the printed date and time predictable: 18:00 on the period's last
        // day.
        f->setClock(QDateTime(FimFechadas, QTime(18, 0)));
        db = std::make_unique<db::ConnectionHandle>(f->connection());
        // The settings are reached by reference and must be filled before a test builds the form.
        // Branch 01 is the one that both insert helpers write.
        shell::TConfig &c = shell::Config();
        c.Login = QStringLiteral("MASTER");
        c.Filial = QStringLiteral("01");
        c.Nivel = QStringLiteral("9");
    }
    // Stores the load at 15:30, not at midnight. A period filter that stopped at the last day's
    // midnight would lose the loads of that day.
    void carga(const char *numero, const QDate &data)
    {
        (*db)->exec(QStringLiteral("Insert into Carga (FilialLancamento, NumeroDaCarga, Data, Situacao, Tipo, PlacaDoVeiculo) values "
                                   "('01', :N, :D, 'CARGA GERADA', 'NF/CNH', 'BRA2E19')"),
                    {data::Param{QStringLiteral("N"), QLatin1String(numero)},
                     data::Param{QStringLiteral("D"), QDateTime(data, QTime(15, 30)), data::FieldType::DateTime}});
    }
    // Parameter C fills both Controle and Numero. Weight and value are constant because the tests
    // vary just the sender and the recipient, the pair by which deliveries are counted.
    void item(const char *numero, const char *controle, const char *remetente, const char *destinatario)
    {
        (*db)->exec(QStringLiteral("Insert into CargaItem (FilialLancamento, NumeroDaCarga, TipoDeDocumento, Filial, Controle, Numero, "
                                   "Serie, CnpjRemetente, CnpjDestinatario, Peso, Valor) values ('01', :N, 'NF/CNH', '01', :C, :C, '1', "
                                   ":R, :D, 10, 100)"),
                    {data::Param{QStringLiteral("N"), QLatin1String(numero)}, data::Param{QStringLiteral("C"), QLatin1String(controle)},
                     data::Param{QStringLiteral("R"), QLatin1String(remetente)},
                     data::Param{QStringLiteral("D"), QLatin1String(destinatario)}});
    }
    std::unique_ptr<test::BancoDoTeste> banco;
    std::unique_ptr<test::ServerFixture> f;
    std::unique_ptr<db::ConnectionHandle> db;
};

TEST_F(CargasFechadasNoBanco, entregasPorParNomesIndefinidosEUmaLeituraPorEscolha)
{
    // 6960: two items of one pair and the same recipient from another sender; 6961 without items,
    // on the period's last day after midnight; 6962 outside the period
    carga("000000006960", InicioFechadas);
    // Items 1 and 2 share sender and recipient and count as one delivery; item 3 has another
    // sender and makes the second. The report must therefore show 2, not 3 items and not 1
    // recipient.
    item("000000006960", "000000000001", "11.111.111/0001-91", "22.222.222/0001-91");
    item("000000006960", "000000000002", "11.111.111/0001-91", "22.222.222/0001-91");
    item("000000006960", "000000000003", "33.333.333/0001-91", "22.222.222/0001-91");
    carga("000000006961", FimFechadas);
    carga("000000006962", FimFechadas.addDays(1));

    ui::RecordingMessageSink sink;
    QList<print::PageDocument> impressas, previas;
    print::setPagePrintHook([&](const print::PageDocument &d, const QString &) {
        impressas << d;
        return true;
    });
    print::setPagePreviewHook([&](const print::PageDocument &d) { previas << d; });
    // The hooks hold references to the two local lists. An ASSERT leaves the test early, so a
    // guard, not a last statement, has to remove them.
    const auto semHooks = qScopeGuard([] {
        print::setPagePrintHook({});
        print::setPagePreviewHook({});
    });
    TForm_RelacaoDeCargasFechadas t(&f->broker(remote::identity::Operacional), &f->broker(remote::identity::Licenca));
    // The form lives on the stack, so Qt must not delete it when it closes.
    t.setAttribute(Qt::WA_DeleteOnClose, false);
    t.painel()->inicio->setDate(InicioFechadas);
    t.painel()->fim->setDate(FimFechadas);
    t.RadioButton_Sintetico->setChecked(true);
    t.BitBtn_Imprimir->click();
    ASSERT_EQ(impressas.size(), 1) << sink.texts().join(u'\n').toStdString();
    const QStringList linhas = impressas[0].pages[0].texts();
    EXPECT_TRUE(linhas.contains(QStringLiteral("00006960")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("00006961")));
    EXPECT_FALSE(linhas.contains(QStringLiteral("00006962")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("GRUPO NAO DEFIN")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("    2")));   // one pair twice, and a second sender
    EXPECT_TRUE(linhas.contains(QStringLiteral("    0")));   // the load without items
    EXPECT_TRUE(linhas.contains(QStringLiteral("07/12/2026 18:00:00")));
    ASSERT_EQ(t.ClientDataSet_Relatorio->recordCount(), 2);

    // the same choices print what was read; another kind reads again
    carga("000000006963", FimFechadas);
    // Load 6963 was inserted after the first read. Its absence from the preview shows that the
    // rows came from memory and not from a second query.
    t.BitBtn_Preview->click();
    ASSERT_EQ(previas.size(), 1);
    EXPECT_FALSE(previas[0].pages[0].texts().contains(QStringLiteral("00006963")));
    t.RadioButton_Analitico->setChecked(true);
    t.BitBtn_Imprimir->click();
    ASSERT_EQ(impressas.size(), 2);
    EXPECT_EQ(contaTexto(impressas[1], QStringLiteral("000000006963")), 1);
    // Three loads are in the period by now: 6960, 6961 and 6963. Each prints one line for the
    // undefined sector, the three items of 6960 sharing a single line.
    EXPECT_EQ(contaTexto(impressas[1], QStringLiteral("-SETOR NAO DEFINIDO")), 3);

    // an end before the start becomes the start; an empty period prints nothing
    t.painel()->inicio->setDate(FimFechadas.addDays(5));
    t.BitBtn_Imprimir->click();
    // The start went to 12/12 while the end was still 07/12; the click must move the end to 12/12,
    // a day without loads.
    EXPECT_EQ(t.painel()->fim->date(), FimFechadas.addDays(5));
    EXPECT_EQ(impressas.size(), 2);
    // last() needs a list that is not empty, so this has to stop the test first.
    ASSERT_FALSE(sink.messages.isEmpty());
    EXPECT_EQ(sink.messages.last().text, QString::fromUtf8("Não foram encontrados registros com os critérios informados!"));
}
