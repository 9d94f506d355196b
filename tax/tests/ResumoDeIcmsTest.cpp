// The ICMS summaries: the layouts' columns by regime and their half-even totals, laid out from
// rows; and through the in-process server on each engine, the bill's own share against the typed
// percentage (MASTER's alone, checked by the server), a day's first, last and cancelled numbers,
// a consignee without a client row, and the synthetic summary of an empty period.
#include "tax/icms/TelaDoResumoDeIcms.h"

#include "appserver/db/Database.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "tests/support/BancoDoTeste.h"
#include "tests/support/ServerFixture.h"
#include "tests/support/TestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>

#include <gtest/gtest.h>

using namespace cv;
using namespace cv::tax::icms;

namespace {

// Texts go through UTF-8 because some of them carry accents, as in "REGIME DE APURAÇÃO FISCAL",
// and must compare equal to what the layout prints.
QString resS(const char *t) { return QString::fromUtf8(t); }

// The texts a page printed in the column whose box starts at `x` (millimetres of the band).
QStringList naColuna(const print::PageDocument &d, double x)
{
    // Texts come back in page order and then item order, so a test can read the lines first and
    // the totals after them by index. Empty boxes are left out and do not shift those indexes.
    QStringList r;
    // A box matches when its left edge is at 10 + x on the page: `kValor` (33.3) looks for 43.3.
    // The 0.01 mm tolerance absorbs floating-point noise without reaching a neighbouring column.
    for (const print::Page &p : d.pages)
        for (const print::PageItem &i : p.items)
            if (qAbs(i.rectMm.left() - (10 + x)) < 0.01 && !i.text.isEmpty())
                r << i.text;
    return r;
}
// Left edges of the boxes. The base and "outras" amounts of the lines and of the totals start at
// different places (96.3 against 95.3, 210.6 against 216.4), so each has its own constant, while
// `kValor` finds the lines and the totals together.
constexpr double kValor = 33.3, kBase = 96.3, kOutras = 210.6, kBaseTotal = 95.3, kOutrasTotal = 216.4;

TEST(ResumoDeIcmsLayout, theRegimeChoosesTheColumnOfTheValues)
{
    // One line of 100 is enough: under the normal regime it must appear as base, under Simples
    // Nacional in the other column, and the column not chosen must show zero.
    const QList<LinhaDoResumo> linhas{{QDate(2026, 12, 1), 100, 12, resS("5353"), 12, {}}};
    for (bool simples : {true, false}) {
        CabecalhoDoResumo h;
        h.simplesNacional = simples;
        const print::PageDocument d = layoutDoResumo(TipoDoResumo::Sintetico, linhas, h);
        // A zero in a line is expected with a point ("0.00") and a zero in a total with a comma
        // ("0,00"), so the two expectations cannot share one text.
        EXPECT_EQ(naColuna(d, kBase), QStringList{simples ? resS("0.00") : resS("100,00")}) << simples;
        EXPECT_EQ(naColuna(d, kOutras), QStringList{simples ? resS("100,00") : resS("0.00")}) << simples;
        EXPECT_EQ(naColuna(d, kBaseTotal), QStringList{simples ? resS("0,00") : resS("100,00")}) << simples;
        EXPECT_EQ(naColuna(d, kOutrasTotal), QStringList{simples ? resS("100,00") : resS("0,00")}) << simples;
        EXPECT_TRUE(d.pages.value(0).texts().contains(simples ? resS("REGIME DE APURAÇÃO FISCAL - SIMPLES NACIONAL")
                                                              : resS("REGIME DE APURAÇÃO FISCAL - NORMAL")));
    }
}

TEST(ResumoDeIcmsLayout, totalsAddEachPrintedValueRoundedHalfToEven)
{
    // The values are exact in binary, so each one is a true tie at the third decimal and tests the
    // half-even rule itself, not floating-point noise.
    const struct {
        QList<double> valores;
        const char *total;
    } casos[] = {
        {{0.125, 0.125}, "0,24"},      // each 0,12: not the 0,25 of the raw sum
        {{0.375, 0.625}, "1,00"},      // 0,38 + 0,62
        {{0.625, 0.625}, "1,24"},      // each 0,62: the raw 1,25 would print
    };
    for (const auto &k : casos) {
        // The line's index is appended to its code, giving 53530 and 53531, so the two lines of a
        // case stay distinct.
        QList<LinhaDoResumo> linhas;
        for (double v : k.valores)
            linhas << LinhaDoResumo{QDate(2026, 12, 1), v, 0, resS("5353") + QString::number(linhas.size()), 12, {}};
        const print::PageDocument d = layoutDoResumo(TipoDoResumo::Sintetico, linhas, CabecalhoDoResumo{});
        // The column holds the lines first and then the total, so the total sits at index
        // `valores.size()`. `value()` gives an empty text when it is absent, which fails the
        // comparison without an out-of-range access.
        EXPECT_EQ(naColuna(d, kValor).value(k.valores.size()), QLatin1String(k.total)) << naColuna(d, kValor).join(u'|').toStdString();
    }
}

// Each test starts its own in-process server and refills branch 01, so no test depends on what
// another left in the tables.
class ResumoNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        CV_REQUIRE_ENGINE();
        f = std::make_unique<test::ServerFixture>(banco.opcoes);
        db = f->connection();
        // Whatever branch 01 already had is removed first, since the expected totals count only
        // the ten bills inserted below.
        db->exec(resS("Delete from ConhecimentoNotaFiscal where FilialLancamento='01'"));
        db->exec(resS("Delete from CONHECIMENTO where FilialLancamento='01'"));
        // CT-e 101 to 110 of one day, 105 cancelled; 110 for a consignee with no client row
        for (int n = 101; n <= 110; ++n)
            db->exec(resS("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                          "Conhecimento, DataDeEmissao, CnpjDestinatario, FreteTotal, FreteIcms, FreteAliquotaIcms, ClasseCfop, Cfop, "
                          "SituacaoDaImpressaoDoCtrc, Percentual) values ('01', :K, '01', '01', '02', 'UNI', :N, :D, :Des, 100, 12, 12, '5', "
                          "'353', :S, 60)"),
                     {data::Param{resS("K"), QStringLiteral("%1").arg(8800 + n, 12, 10, QLatin1Char('0'))},
                      data::Param{resS("N"), QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'))},
                      data::Param{resS("D"), QDateTime(dia, QTime(8 + n % 10, 0)), data::FieldType::DateTime},
                      data::Param{resS("Des"), n == 110 ? resS("98.765.432/0001-98") : resS("33.445.566/0001-86")},
                      data::Param{resS("S"), n == 105 ? resS("CANCELADO") : resS("DOCUMENTO IMPRESSO")}});
        shell::Config().Login = resS("MASTER");
    }
    std::unique_ptr<TForm_ResumoDeIcms> tela(const QDate &de, const QDate &ate)
    {
        auto t = std::make_unique<TForm_ResumoDeIcms>(&f->broker(remote::identity::Licenca));
        // The `unique_ptr` owns the screen. With delete-on-close left on, closing it would delete
        // it once and the pointer would delete it again.
        t->setAttribute(Qt::WA_DeleteOnClose, false);
        // The entry is found by its leading "01", whatever text follows the code in the list.
        t->ComboBox_Filial->setCurrentIndex(t->ComboBox_Filial->findText(resS("01"), Qt::MatchStartsWith));
        t->painel->inicio->setDate(de);
        t->painel->fim->setDate(ate);
        return t;
    }

    const QDate dia{2026, 11, 20};
    // Members are destroyed in reverse order, so the test database must be declared before the
    // server that is opened on its options.
    test::BancoDoTeste banco{"cvresumo_"};
    std::unique_ptr<test::ServerFixture> f;
    db::ConnectionHandle db;
    // Collects the messages the screen would show, so that tests can assert on their text.
    ui::RecordingMessageSink sink;
};

TEST_F(ResumoNoServidor, theDailyBlockShowsItsNumbersAndTheBillsShareOrTheTypedPercentage)
{
    auto t = tela(dia, dia);
    t->CheckBox_Diario->setChecked(true);
    QList<print::PageDocument> d = t->Paginas();
    ASSERT_EQ(d.size(), 1) << sink.texts().join(u'|').toStdString();
    const QStringList textos = d[0].pages.value(0).texts();
    // Bill 110 is issued at 08:00 and bill 101 at 09:00, so the expected pair 101 and 110 follows
    // the bill numbers and not the time of issue.
    EXPECT_TRUE(textos.contains(resS("00000101")));
    EXPECT_TRUE(textos.contains(resS("00000110")));
    // The cancelled number is printed with a trailing hyphen, which sets it apart from a plain
    // number in the list.
    EXPECT_TRUE(textos.contains(resS("00000105-"))) << textos.join(u'|').toStdString();
    // nine printed bills of 100,00 at their 60 %: one line of the day, 540,00
    EXPECT_EQ(naColuna(d[0], kValor), (QStringList{resS("540,00"), resS("540,00")}));

    // The typed 50 replaces the 60 stored in each bill: nine bills at 50,00 give 450,00, in the
    // line and in the total.
    t->CheckBox_UsarPercentual->setChecked(true);
    t->Edit_Percentual->setValue(50);
    d = t->Paginas();
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(naColuna(d[0], kValor), (QStringList{resS("450,00"), resS("450,00")}));
}

TEST_F(ResumoNoServidor, aConsigneeWithoutClientRowFallsInAnEmptyStateGroup)
{
    auto t = tela(dia, dia);
    // Bill 110 brings the 60,00 without a state. Bills 101 to 109 less the cancelled 105 are
    // eight, and 8 x 60,00 gives the 480,00 of SP. A query that dropped bills without a client
    // would lose the first group and lower the total.
    t->CheckBox_PorUf->setChecked(true);
    const QList<print::PageDocument> d = t->Paginas();
    ASSERT_EQ(d.size(), 1);
    // the empty state's 60,00 and its subtotal first, then SP's 480,00 and subtotal, then the total
    EXPECT_EQ(naColuna(d[0], kValor), (QStringList{resS("60,00"), resS("60,00"), resS("480,00"), resS("480,00"), resS("540,00")}));
    EXPECT_TRUE(d[0].pages.value(0).texts().contains(resS("SP")));
}

TEST_F(ResumoNoServidor, anEmptyPeriodPrintsTheSyntheticTotalsButNoDailySummary)
{
    // The period starts ten days after the bills, so no row matches it.
    auto t = tela(dia.addDays(10), dia.addDays(11));
    t->CheckBox_Sintetico->setChecked(true);
    QList<print::PageDocument> d = t->Paginas();
    ASSERT_EQ(d.size(), 1);
    EXPECT_EQ(naColuna(d[0], kValor), QStringList{resS("0,00")});
    t->CheckBox_Diario->setChecked(true);
    // The daily summary yields no document at all and leaves a message in the sink, unlike the
    // synthetic one, which still prints its zero total.
    EXPECT_TRUE(t->Paginas().isEmpty());
    EXPECT_EQ(sink.texts().value(0), resS("Nao ha registro para o Filial/periodo informado!"));
}

TEST_F(ResumoNoServidor, theTypedPercentageIsMastersAloneOnTheServer)
{
    // Calls the server method directly, without the screen, so a refusal can only come from the
    // server side.
    const auto chama = [&](remote::SocketConnection &s) {
        return s.appServer().call(QLatin1String(MetodoResumoComPercentual),
                                  {0, resS("01"), QDateTime(dia, QTime(0, 0)), QDateTime(dia, QTime(23, 59)), 50.0});
    };
    EXPECT_NO_THROW(chama(f->socket(remote::identity::Licenca)));
    test::ServerFixtureOptions outro = banco.opcoes;
    outro.user = appserver::UserIdentity{resS("MARIA"), resS("1"), resS("01")};
    // The first server and the connection taken from it are released before a second one opens on
    // the same database. From here on `f` is null and must not be used in this test.
    f.reset();
    db = {};
    auto g = std::make_unique<test::ServerFixture>(outro);
    // Any exception satisfies this, so the successful call above matters: the arguments are the
    // same and what changes is the user.
    EXPECT_ANY_THROW(chama(g->socket(remote::identity::Licenca)));
}

}  // namespace
