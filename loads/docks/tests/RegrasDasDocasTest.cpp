// The dock schedule's slot rules as a table of requests, the docks' colours and one batch
// label's bytes against its golden file.
#include "loads/docks/RegrasDasDocas.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace cv::loads::docas;

namespace {

// Monday 2026-12-14 to Friday 2026-12-18, Saturday 19 and Sunday 20 after them.
PedidoDeAgenda semana(QList<int> docas = {1, 2})
{
    // Pause and weekend flags are left at their defaults here. The table below shows what that
    // gives: no pause, and Saturday and Sunday skipped even when the period reaches them.
    PedidoDeAgenda p;
    p.docas = std::move(docas);
    p.dataInicial = QDate(2026, 12, 14);
    p.dataFinal = QDate(2026, 12, 18);
    p.horaInicial = QTime(8, 0);
    p.horaFinal = QTime(18, 0);
    // Both ends count as slots: 600 minutes in steps of 30 give 20 steps plus the first hour, so
    // 21 slots per dock and day.
    p.intervalo = 30;
    return p;
}

// Keeps the order of the schedule it is given, so comparing two of these lists also compares the
// order of the hours.
QStringList horasDe(const QList<HorarioDeDoca> &h, int doca, const QDate &dia)
{
    QStringList out;
    for (const HorarioDeDoca &x : h)
        if (x.doca == doca && x.data.date() == dia)
            out << x.hora;
    return out;
}

// One change to the standard week and what the schedule must then hold. The change receives a
// fresh request, so a case states just what differs from semana().
struct CasoDeAgenda {
    const char *nome;
    std::function<void(PedidoDeAgenda &)> muda;
    // Docks times days times slots: 2 x 5 x 21 = 210 for the unchanged week.
    int linhas;             // rows for the whole request
    int porDocaPorDia;      // slots of dock 1 on Monday
    const char *primeira, *ultima;
    // Looked up among dock 1's hours on Monday, not in the whole schedule.
    QList<const char *> ausentes, presentes;
};

} // namespace

TEST(RegrasDaAgenda, horariosPorPedido)
{
    // The pause keeps its end and drops its start: 12:00 and 12:30 go, 13:00 stays, 19 slots
    // remain. Steps of 45 stop at 17:45, since 13 x 45 = 585 minutes and one more would pass
    // 18:00. A step of 720 would reach 20:00, so 08:00 stands alone. One weekend day adds 42 rows,
    // 210 to 252.
    const CasoDeAgenda casos[] = {
        {"semana de 30 em 30", [](PedidoDeAgenda &) {}, 210, 21, "08:00", "18:00", {}, {"12:00", "12:30"}},
        {"pausa para almoço", [](PedidoDeAgenda &p) { p.pausa = true; p.pausaInicial = QTime(12, 0); p.pausaFinal = QTime(13, 0); },
         190, 19, "08:00", "18:00", {"12:00", "12:30"}, {"11:30", "13:00"}},
        {"de 45 em 45", [](PedidoDeAgenda &p) { p.intervalo = 45; }, 140, 14, "08:00", "17:45", {"18:00", "18:30"}, {"08:45"}},
        {"com sábado", [](PedidoDeAgenda &p) { p.dataFinal = QDate(2026, 12, 20); p.sabados = true; }, 252, 21, "08:00", "18:00", {}, {}},
        {"com domingo", [](PedidoDeAgenda &p) { p.dataFinal = QDate(2026, 12, 20); p.domingos = true; }, 252, 21, "08:00", "18:00", {}, {}},
        {"fim de semana sem escolha", [](PedidoDeAgenda &p) { p.dataFinal = QDate(2026, 12, 20); }, 210, 21, "08:00", "18:00", {}, {}},
        {"um dia só", [](PedidoDeAgenda &p) { p.dataFinal = p.dataInicial; }, 42, 21, "08:00", "18:00", {}, {}},
        {"de 720 em 720", [](PedidoDeAgenda &p) { p.intervalo = 720; }, 10, 1, "08:00", "08:00", {"20:00"}, {}},
    };
    for (const CasoDeAgenda &c : casos) {
        SCOPED_TRACE(c.nome);
        PedidoDeAgenda p = semana();
        c.muda(p);
        // A refused request yields an empty schedule, so the reason is shown here before the
        // counts fail without one.
        ASSERT_TRUE(erroDoPedido(p).isEmpty()) << erroDoPedido(p).toStdString();
        const QList<HorarioDeDoca> h = horariosDaAgenda(p);
        EXPECT_EQ(h.size(), c.linhas);
        const QStringList segunda = horasDe(h, 1, QDate(2026, 12, 14));
        // Fatal on purpose: first() and last() below need a list that is not empty, and every case
        // expects at least one slot.
        ASSERT_EQ(segunda.size(), c.porDocaPorDia);
        EXPECT_EQ(segunda.first(), QLatin1String(c.primeira));
        EXPECT_EQ(segunda.last(), QLatin1String(c.ultima));
        for (const char *a : c.ausentes)
            EXPECT_FALSE(segunda.contains(QLatin1String(a))) << a;
        for (const char *a : c.presentes)
            EXPECT_TRUE(segunda.contains(QLatin1String(a))) << a;
        // every day starts again at the start hour, both docks get the same hours
        EXPECT_EQ(horasDe(h, 2, p.dataInicial), segunda);
        // The single-day case has no Tuesday to compare.
        if (p.dataFinal > p.dataInicial)
            EXPECT_EQ(horasDe(h, 1, QDate(2026, 12, 15)), segunda);
    }
}

TEST(RegrasDaAgenda, fimDeSemanaSomentePorEscolha)
{
    PedidoDeAgenda p = semana({3});
    p.dataFinal = QDate(2026, 12, 20);
    p.sabados = true;
    const QList<HorarioDeDoca> h = horariosDaAgenda(p);
    // The period covers both weekend days but just Saturday was chosen: the 19th gets a full day
    // of 21 slots and the 20th gets none.
    EXPECT_EQ(horasDe(h, 3, QDate(2026, 12, 19)).size(), 21);
    EXPECT_TRUE(horasDe(h, 3, QDate(2026, 12, 20)).isEmpty());
    // the slots come in time order, the dock numbers ascending within a time
    PedidoDeAgenda q = semana({2, 1});
    q.dataFinal = q.dataInicial;
    // The docks were asked for as 2, 1 and still come out as 1, 2 at 08:00; the third row is
    // already 08:30.
    const QList<HorarioDeDoca> k = horariosDaAgenda(q);
    ASSERT_GE(k.size(), 3);
    EXPECT_EQ(k[0], (HorarioDeDoca{1, QDateTime(q.dataInicial, QTime(8, 0)), QStringLiteral("08:00")}));
    EXPECT_EQ(k[1], (HorarioDeDoca{2, QDateTime(q.dataInicial, QTime(8, 0)), QStringLiteral("08:00")}));
    EXPECT_EQ(k[2].data.time(), QTime(8, 30));
}

TEST(RegrasDaAgenda, pedidosRecusados)
{
    struct Caso {
        const char *nome;
        std::function<void(PedidoDeAgenda &)> muda;
        QString mensagem;
    };
    // 29 and 721 lie one minute outside the accepted range; its ends, 30 and 720, are accepted in
    // the table of horariosPorPedido.
    const Caso casos[] = {
        {"sem doca", [](PedidoDeAgenda &p) { p.docas.clear(); }, QString::fromUtf8(MensagemSemDoca)},
        {"início depois do fim", [](PedidoDeAgenda &p) { p.dataInicial = p.dataFinal.addDays(1); },
         QString::fromUtf8(MensagemDataInicialMaior)},
        {"intervalo curto", [](PedidoDeAgenda &p) { p.intervalo = 29; }, QString::fromUtf8("O intervalo deve ser de 30 a 720 minutos.")},
        {"intervalo longo", [](PedidoDeAgenda &p) { p.intervalo = 721; }, QString::fromUtf8("O intervalo deve ser de 30 a 720 minutos.")},
        {"hora final antes da inicial", [](PedidoDeAgenda &p) { p.horaFinal = QTime(7, 0); },
         QString::fromUtf8("O Horário Inicial não pode ser maior que o Horário Final.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        PedidoDeAgenda p = semana();
        c.muda(p);
        EXPECT_EQ(erroDoPedido(p), c.mensagem);
        // The schedule checks the request itself, so a caller that skips erroDoPedido still gets
        // no slots from a bad one.
        EXPECT_TRUE(horariosDaAgenda(p).isEmpty());
    }
}

TEST(RegrasDaAgenda, coresDasDocas)
{
    // The colours repeat every 13 docks: 1, 14 and 27 are blue, 13 and 26 yellow. Dock 0 lies
    // outside the cycle and has a colour of its own.
    const std::pair<int, const char *> casos[] = {{1, "blue"}, {13, "yellow"}, {14, "blue"}, {26, "yellow"}, {27, "blue"},
                                                  {10, "red"}, {0, "aqua"}};
    for (const auto &[doca, cor] : casos)
        EXPECT_EQ(corDaDoca(doca), QLatin1String(cor)) << doca;
    EXPECT_EQ(indiceDaCorDaDoca(1), indiceDaCorDaDoca(14));
}

TEST(EtiquetaDoLote, bytesDaEtiquetaContraOArquivoDeReferencia)
{
    // Opened without text mode, so line ends reach the comparison as the bytes stored in the file.
    QFile f(QDir(cv::test::sourceDir()).filePath(QStringLiteral("loads/docks/tests/golden/etiqueta-01-000000000100.prn")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray esperado = f.readAll();
    // a lot read back from a CHAR column comes padded
    EXPECT_EQ(etiquetaDoLote(QStringLiteral("01"), QStringLiteral("000000000100   ")), esperado);
    // The number is filled with zeros on the left to 12 digits, the form the label takes.
    EXPECT_EQ(numeroDoLote(100), QStringLiteral("000000000100"));
    EXPECT_EQ(numeroDoLote(1), QStringLiteral("000000000001"));
}
