/*
 * Checks the rules that decide what a write-off, a cancellation or a reversal does to a pickup
 * order, without a database or a screen. An order's stored state, a requested move, the current
 * time and a user name go into `planejaMovimento`, which gives back either a refusal text or the
 * new states, the date and the lines to record. One table runs the moves against the order states
 * and also holds `recusaDoMovimento` to the same refusal. The other tests cover the limits of the
 * write-off date and the cutting of long remarks.
 */
#include "pickups/ColetaBaixa.h"

#include <gtest/gtest.h>

using namespace cv::pickups;
using M = MovimentoDeColeta;

namespace {

const QDateTime kAgora(QDate(2026, 12, 17), QTime(14, 5, 9));
// The same moment as `kAgora`, as the observation lines print it; the two must change together.
const QString kCarimbo = QStringLiteral("17/12/2026 14:05:09");

// The table below fills this struct by position, so moving or inserting a field shifts the values
// in all its rows.
struct CasoDeMovimento {
    const char *nome;
    M movimento;
    const char *situacao;
    const char *impressao;
    // An empty variant stands for an order with no collection date stored.
    QVariant dataGravada;
    const char *filialCte;
    const char *relacao;
    QDate data;
    const char *observacao;
    // the result: a refusal, or the columns and lines
    const char *recusa;
    const char *situacaoDepois;
    const char *impressaoDepois;
    // Tells "leave the date alone" from "clear it": true with a null `dataDepois` means the date
    // is written as empty, as in a reversal, while a cancellation has false and keeps the stored
    // date.
    bool gravaData;
    QDate dataDepois;
    QStringList observacoes;
    QStringList historicos;
};

QDateTime meiaNoite(int dia) { return QDateTime(QDate(2026, 12, dia), QTime(0, 0)); }

} // namespace

TEST(ColetaBaixa, eachMoveGivesItsStateDateLinesOrRefusal)
{
    const QString l = kCarimbo;
    const CasoDeMovimento casos[] = {
        {"write-off first time", M::Baixa, "AGUARDANDO COLETAR", "IMPRESSAO EFETUADA", {}, "", "", QDate(2026, 12, 16), "",
         "", "COLETA EFETUADA", "IMPRESSAO EFETUADA", true, QDate(2026, 12, 16),
         {l + " BAIXA EFETUADA MANUALMENTE POR: ANA"}, {"COLETA EFETUADA - BAIXA INDIVIDUAL"}},
        {"write-off again", M::Baixa, "AGUARDANDO COLETAR", "IMPRESSAO EFETUADA", meiaNoite(15), "", "", QDate(2026, 12, 16), "  CAIXAS  ",
         "", "COLETA EFETUADA", "IMPRESSAO EFETUADA", true, QDate(2026, 12, 16),
         {l + " BAIXA ALTERADA MANUALMENTE POR: ANA DATA ANTERIOR : 15/12/2026", l + " OBS DO USUARIO ANA - CAIXAS"},
         {"COLETA EFETUADA - BAIXA INDIVIDUAL", "CAIXAS"}},
        // an older row's zero date is no collection date: the first-time line
        {"write-off after a zero date", M::Baixa, "AGUARDANDO COLETAR", "IMPRESSAO EFETUADA", QDateTime(QDate(1899, 12, 30), QTime(0, 0)),
         "", "", QDate(2026, 12, 17), "", "", "COLETA EFETUADA", "IMPRESSAO EFETUADA", true, QDate(2026, 12, 17),
         {l + " BAIXA EFETUADA MANUALMENTE POR: ANA"}, {"COLETA EFETUADA - BAIXA INDIVIDUAL"}},
        {"write-off without date", M::Baixa, "AGUARDANDO COLETAR", "AGUARDANDO IMPRESSAO", meiaNoite(15), "", "", QDate(), "IGNORADA",
         "", "AGUARDANDO COLETAR", "AGUARDANDO IMPRESSAO", true, QDate(),
         {l + " DATA ESTORNADA MANUALMENTE POR: ANA EM :17/12/2026"}, {"DATA DE COLETA ESTORNADA"}},
        {"write-off of a cancelled order", M::Baixa, "CANCELADA", "IMPRESSAO EFETUADA", {}, "", "", QDate(2026, 12, 16), "",
         "Coleta cancelada, não pode ser efetuada a baixa", "", "", false, {}, {}, {}},
        {"write-off of a collected order", M::Baixa, "COLETA EFETUADA", "IMPRESSAO EFETUADA", meiaNoite(15), "", "", QDate(2026, 12, 16), "",
         mensagem::BaixaDeNaoAberta, "", "", false, {}, {}, {}},
        {"cancel not yet printed", M::Cancelamento, "AGUARDANDO COLETAR", "AGUARDANDO IMPRESSAO", {}, "", "", {}, "",
         "", "CANCELADA", "IMPRESSAO EFETUADA", false, {}, {l + " COLETA CANCELADA POR: ANA"},
         {"COLETA CANCELADA - CANCELAMENTO INDIVIDUAL"}},
        {"cancel collected", M::Cancelamento, "COLETA EFETUADA", "IMPRESSAO EFETUADA", meiaNoite(15), "", "", {}, "CLIENTE DESISTIU",
         "", "CANCELADA", "IMPRESSAO EFETUADA", false, {},
         {l + " COLETA CANCELADA POR: ANA", l + " OBS DO USUARIO: ANA - CLIENTE DESISTIU"},
         {"COLETA CANCELADA - CANCELAMENTO INDIVIDUAL", "CLIENTE DESISTIU"}},
        {"cancel cancelled", M::Cancelamento, "CANCELADA", "IMPRESSAO EFETUADA", {}, "", "", {}, "",
         "Coleta já Cancelada", "", "", false, {}, {}, {}},
        {"cancel closed", M::Cancelamento, "BAIXADA", "IMPRESSAO EFETUADA", {}, "", "", {}, "",
         "Esta coleta já foi efetuado a baixa, não pode ser cancelada", "", "", false, {}, {}, {}},
        {"cancel used by a bill, whatever the state", M::Cancelamento, "CANCELADA", "IMPRESSAO EFETUADA", {}, "01", "01-00000012", {}, "",
         "Impossível Cancelar...Coleta já foi utilizada por um CT-e!", "", "", false, {}, {}, {}},
        {"cancel on a delivery list", M::Cancelamento, "AGUARDANDO COLETAR", "IMPRESSAO EFETUADA", {}, "", "01-00000012", {}, "",
         "Esta coleta não pode ser Cancelada, pois esta na Relação de Entrega nº 01-00000012", "", "", false, {}, {}, {}},
        {"reverse collected", M::Estorno, "COLETA EFETUADA", "AGUARDANDO IMPRESSAO", meiaNoite(15), "", "", {}, "ERRO",
         "", "AGUARDANDO COLETAR", "IMPRESSAO EFETUADA", true, QDate(),
         {l + " COLETA ESTORNADA POR: ANA", l + " OBS DO USUARIO: ANA - ERRO"}, {"COLETA ESTORNADA - ESTORNO INDIVIDUAL", "ERRO"}},
        {"reverse cancelled", M::Estorno, "CANCELADA", "IMPRESSAO EFETUADA", {}, "", "", {}, "",
         "", "AGUARDANDO COLETAR", "IMPRESSAO EFETUADA", true, QDate(), {l + " COLETA ESTORNADA POR: ANA"},
         {"COLETA ESTORNADA - ESTORNO INDIVIDUAL"}},
        {"reverse open", M::Estorno, "AGUARDANDO COLETAR", "IMPRESSAO EFETUADA", {}, "", "", {}, "",
         "Coleta não esta Cancelada ou Baixada", "", "", false, {}, {}, {}},
        {"reverse printed document", M::Estorno, "DOCUMENTO IMPRESSO", "IMPRESSAO EFETUADA", {}, "", "", {}, "",
         "Coleta não esta Cancelada ou Baixada", "", "", false, {}, {}, {}},
    };
    for (const CasoDeMovimento &c : casos) {
        SCOPED_TRACE(c.nome);
        // The order day is fixed at 10/12/2026, before the dates the write-off rows use, so a
        // refusal in the table comes from the state, the bill or the delivery list and not from
        // the date.
        const OrdemParaMovimento ordem{QString::fromUtf8(c.situacao), QString::fromUtf8(c.impressao), QDate(2026, 12, 10),
                                       c.dataGravada, QString::fromUtf8(c.filialCte), QString::fromUtf8(c.relacao)};
        // The user name goes in with trailing blanks while the expected lines have "ANA" followed
        // directly by the next text, so the name must be trimmed before it is used.
        const ResultadoDoMovimento r =
            planejaMovimento(ordem, {c.movimento, c.data, QString::fromUtf8(c.observacao)}, kAgora, QStringLiteral("ANA  "));
        EXPECT_EQ(r.recusa, QString::fromUtf8(c.recusa));
        // The refusal can be asked for on its own, without a remark or a user. Both calls must
        // agree for accepted moves as well, where the text is empty.
        EXPECT_EQ(r.recusa, recusaDoMovimento(ordem, {c.movimento, c.data, {}}, kAgora.date()));
        // A refused move must carry no lines to store. Its remaining table columns are fillers, so
        // they are not compared.
        if (r.recusado()) {
            EXPECT_TRUE(r.observacoes.isEmpty());
            EXPECT_TRUE(r.historicos.isEmpty());
            continue;
        }
        EXPECT_EQ(r.situacaoDaColeta, QString::fromUtf8(c.situacaoDepois));
        EXPECT_EQ(r.situacaoImpressao, QString::fromUtf8(c.impressaoDepois));
        EXPECT_EQ(r.gravaData, c.gravaData);
        EXPECT_EQ(r.dataDaColeta, c.dataDepois);
        EXPECT_EQ(r.observacoes, c.observacoes);
        EXPECT_EQ(r.historicos, c.historicos);
    }
}

TEST(ColetaBaixa, writeOffDateFromTheOrderDayToTheServersDayBothIncluded)
{
    // No collection date, bill or delivery list, and a state that accepts a write-off: the date is
    // left as the sole ground for refusal.
    const OrdemParaMovimento ordem{QStringLiteral("AGUARDANDO COLETAR"), QStringLiteral("IMPRESSAO EFETUADA"), QDate(2026, 12, 10),
                                   {}, {}, {}};
    struct Caso { QDate data; bool aceita; };
    // With the order of 10/12 and the server on 17/12, both end days pass, and one day outside
    // either end, 9/12 or 18/12, is refused.
    for (const Caso &c : {Caso{QDate(2026, 12, 10), true}, Caso{QDate(2026, 12, 17), true}, Caso{QDate(2026, 12, 18), false},
                          Caso{QDate(2026, 12, 9), false}}) {
        const ResultadoDoMovimento r = planejaMovimento(ordem, {M::Baixa, c.data, {}}, kAgora, QStringLiteral("ANA"));
        EXPECT_EQ(r.recusado(), !c.aceita) << c.data.toString().toStdString();
        if (!c.aceita) {
            EXPECT_EQ(r.recusa, mensagemDataDaBaixa());
            EXPECT_TRUE(r.recusa.startsWith(QStringLiteral("Informe a data da coleta corretamente")));
            EXPECT_TRUE(r.recusa.contains(QString::fromUtf8("menor ou igual a data de hoje (data do seu servidor")));
        }
    }
}

TEST(ColetaBaixa, remarkKeepsEightyColumnsAndLinesStopAtTheirColumn)
{
    const OrdemParaMovimento ordem{QStringLiteral("CANCELADA"), QStringLiteral("IMPRESSAO EFETUADA"), QDate(2026, 12, 10), {}, {}, {}};
    // 95 characters are typed; the B's begin right after the 80th, so one B in the result would
    // show that the cut came too late.
    const QString digitada = QString(80, u'A') + QString(15, u'B');
    // A reversal of a cancelled order needs no date, hence the empty one.
    const ResultadoDoMovimento r = planejaMovimento(ordem, {M::Estorno, {}, digitada}, kAgora, QStringLiteral("ANA"));
    ASSERT_EQ(r.historicos.size(), 2);
    // Entry 0 is the line for the move itself; the remark follows as its own entry, without stamp
    // or user.
    EXPECT_EQ(r.historicos[1], QString(80, u'A'));
    ASSERT_EQ(r.observacoes.size(), 2);
    // stamp (19) + " OBS DO USUARIO: ANA - " (22) + 80 would pass the line's 100 columns
    EXPECT_EQ(r.observacoes[1].size(), 100);
    // The remark is cut twice: to 80 characters first, then together with stamp and user at the
    // end of the line. The observation therefore loses the tail that the history entry still has.
    EXPECT_EQ(r.observacoes[1], (kCarimbo + QStringLiteral(" OBS DO USUARIO: ANA - ") + QString(80, u'A')).left(100));

    // a remark of blanks only adds no lines
    const ResultadoDoMovimento branco = planejaMovimento(ordem, {M::Estorno, {}, QStringLiteral("    ")}, kAgora, QStringLiteral("ANA"));
    // The line for the reversal itself remains; a trimmed remark that comes out empty adds nothing
    // to either list.
    EXPECT_EQ(branco.observacoes.size(), 1);
    EXPECT_EQ(branco.historicos.size(), 1);
}
