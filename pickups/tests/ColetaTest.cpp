/*
 * Checks the pickup rules as plain functions, with no server, screen or database behind them. The
 * first part covers an order's states: how they are read from stored text, which moves they allow
 * and which refusal comes first. The second part covers what the register prepares for storage: a
 * new order's defaults, the invoice number, the fee, the print layout and the cubage. Most tests
 * run a table of cases through one function and print the case when it fails. They share no state,
 * so they can run in any order.
 */
#include "pickups/Coleta.h"
#include "pickups/ColetaCadastroRegras.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace cv::pickups;
using S = SituacaoDaColeta;

// Stored texts may end in blanks, so two are added before reading back. Otherwise the match is
// exact: lower case, the empty text and shortened words give no state.
TEST(Coleta, stateTextsRoundTripAndUnknownTextsGiveNothing)
{
    for (S s : {S::AguardandoColetar, S::ColetaEfetuada, S::Cancelada, S::Baixada, S::DocumentoImpresso})
        EXPECT_EQ(situacaoDaColeta(texto(s) + "  "), s) << texto(s).toStdString();
    EXPECT_EQ(texto(S::AguardandoColetar), "AGUARDANDO COLETAR");
    EXPECT_EQ(texto(SituacaoImpressao::ImpressaoEfetuada), "IMPRESSAO EFETUADA");
    EXPECT_EQ(situacaoImpressao("AGUARDANDO IMPRESSAO"), SituacaoImpressao::AguardandoImpressao);
    EXPECT_FALSE(situacaoDaColeta(""));
    EXPECT_FALSE(situacaoDaColeta("cancelada"));
    EXPECT_FALSE(situacaoImpressao("IMPRESSA"));
}

// An order waiting to be collected can be written off but not reversed. Collected, cancelled and
// written-off orders are the opposite, and one with its document printed allows neither.
TEST(Coleta, transitions)
{
    struct Caso { S s; bool baixar, estornar; };
    for (const Caso &c : {Caso{S::AguardandoColetar, true, false}, Caso{S::ColetaEfetuada, false, true},
                          Caso{S::Cancelada, false, true}, Caso{S::Baixada, false, true},
                          Caso{S::DocumentoImpresso, false, false}}) {
        EXPECT_EQ(podeBaixar(c.s), c.baixar) << texto(c.s).toStdString();
        EXPECT_EQ(podeEstornar(c.s), c.estornar) << texto(c.s).toStdString();
    }
}

// Several obstacles are set at once to fix which one is reported. A CT-e comes before the
// cancelled state, and both the cancelled and the written-off state come before the delivery list.
// An empty reason means that the order may be cancelled.
TEST(Coleta, cancellationChecksInTheScreensOrder)
{
    struct Caso { S s; bool cte; const char *relacao; const char *motivo; };
    const Caso casos[] = {
        {S::AguardandoColetar, false, "", ""},
        {S::ColetaEfetuada, false, "", ""},
        {S::DocumentoImpresso, false, "", ""},
        {S::Cancelada, true, "01-00000007", "Impossível Cancelar...Coleta já foi utilizada por um CT-e!"},
        {S::Cancelada, false, "01-00000007", "Coleta já Cancelada"},
        {S::Baixada, false, "01-00000007", "Esta coleta já foi efetuado a baixa, não pode ser cancelada"},
        {S::AguardandoColetar, false, "01-00000007", "Esta coleta não pode ser Cancelada, pois esta na Relação de Entrega nº 01-00000007"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(motivoParaNaoCancelar(c.s, c.cte, QString::fromUtf8(c.relacao)), QString::fromUtf8(c.motivo));
        // The yes-or-no answer must agree with the reason: allowed exactly when the text is empty.
        EXPECT_EQ(podeCancelar(c.s, c.cte, QString::fromUtf8(c.relacao)), QByteArray(c.motivo).isEmpty());
    }
}

// The blanks around the login are cut before it ends the sentence: " ANA  " is written as ANA.
TEST(Coleta, automaticWriteOffNamesTheTrimmedLogin)
{
    EXPECT_EQ(historico::baixaAutomatica(" ANA  "),
              QString::fromUtf8("BAIXA AUTOMATICA REALIZADA PELO SISTEMA - OBS -> USUÁRIO DO OPERACIONAL ANA"));
}

// The product is rounded to three decimals after the quantity is applied: 0.5 x 0.4 x 0.3 x 2
// gives 0.12. A quantity of zero gives zero.
TEST(Coleta, cubicMetresToTheThousandthHalvesToEven)
{
    struct Caso { double l, a, c; int q; double m3; };
    const Caso casos[] = {
        {0.5, 0.4, 0.3, 2, 0.12},
        {0.5, 0.5, 0.01, 1, 0.002},    // 0.0025: the half goes to the even thousandth
        {0.5, 0.5, 0.03, 1, 0.008},    // 0.0075: up to the even one
        {1.0, 1.0, 1.0, 0, 0.0},
        {1.2345, 1.0, 1.0, 1, 1.234},  // 1.2345 halves to even
    };
    for (const Caso &c : casos)
        EXPECT_DOUBLE_EQ(metragemCubica(c.l, c.a, c.c, c.q), c.m3) << c.l << "x" << c.a << "x" << c.c << "x" << c.q;
}

// Day zero of the old date format is 30/12/1899, so a stored zero reads as that day and must count
// as no date, whether it arrives as a date or a date with time. The next day, 31/12/1899, is an
// ordinary date and is kept.
TEST(Coleta, zeroDateOfOlderRowsReadsAsNoDate)
{
    const QDateTime dia(QDate(2026, 12, 17), QTime(0, 0));
    struct Caso { QVariant armazenada; QDateTime lida; };
    const Caso casos[] = {
        {QVariant(), QDateTime()},
        {QVariant(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), QDateTime()},
        {QVariant(QDate(1899, 12, 30)), QDateTime()},
        {QVariant(dia), dia},
        {QVariant(QDateTime(QDate(1899, 12, 31), QTime(0, 0))), QDateTime(QDate(1899, 12, 31), QTime(0, 0))},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(dataDaColeta(c.armazenada), c.lida) << c.armazenada.toString().toStdString();
}

// --- the register's rules ----------------------------------------------------------------

namespace cad = cv::pickups::cadastro;

TEST(ColetaCadastroRegras, aNewOrderStartsWithTheDayDefaultsAndLeavesItsNumbersToTheServer)
{
    cad::OrigemDaNovaColeta o;
    o.empresa = "01";
    o.filialOrigem = "02";
    o.filialLancamento = "02";
    o.usuario = "ANA";
    o.serie = "UNI";
    o.dataDoServidor = QDate(2026, 12, 17);
    o.dataHoraDoServidor = QDateTime(QDate(2026, 12, 17), QTime(9, 41, 5));
    QHash<QString, QVariant> v;
    // Collected by field name, so the comparison does not depend on the order in which the
    // defaults are given.
    for (const auto &[campo, valor] : cad::valoresDaNovaColeta(o))
        v.insert(campo, valor);
    // Pedido and DataParaColeta hold the day at midnight, while PedidoDataHora keeps the server's
    // full time, 09:41:05.
    const QDateTime dia(QDate(2026, 12, 17), QTime(0, 0));
    const std::pair<const char *, QVariant> esperados[] = {
        {"Empresa", "01"},           {"FilialOrigem", "02"},          {"Controle", ""},
        {"Pedido", dia},             {"DataParaColeta", dia},         {"PedidoDataHora", o.dataHoraDoServidor},
        {"RetirarDas", "08:00"},     {"Almoco", "12:00 AS 13:00"},    {"RetirarAte", "18:00"},
        {"CifFob", "CIF"},           {"ColetaAutomatica", "NAO"},     {"SituacaoImpressao", "AGUARDANDO IMPRESSAO"},
        {"CadastroDestinatario", QString::fromUtf8("DESTINATÁRIO INFORMADO")},
        {"FilialLancamento", "02"},  {"Usuario", "ANA"},              {"SerieDaColeta", "UNI"},
        {"Coleta", ""},              {"CobrarTarifaDeColeta", "NAO"}, {"TarifaDeColeta", 0.0},
    };
    // The equal count, together with the search for each name below, proves that no unexpected
    // field is added.
    EXPECT_EQ(v.size(), int(std::size(esperados)));
    for (const auto &[campo, valor] : esperados) {
        ASSERT_TRUE(v.contains(QLatin1String(campo))) << campo;
        EXPECT_EQ(v.value(QLatin1String(campo)), valor) << campo;
    }
    EXPECT_FALSE(v.contains("SituacaoDaColeta"));   // the store gives it
}

// There are three results: digits padded to eight places, an empty text when nothing was typed,
// and no value when the entry is refused. Leading blanks are cut first, so "  7" becomes 00000007,
// but a letter or a point refuses the whole entry.
TEST(ColetaCadastroRegras, theInvoiceIsPaddedToEightDigitsOrRefused)
{
    const struct {
        const char *digitada;
        std::optional<QString> gravada;
    } casos[] = {
        {"123", QStringLiteral("00000123")}, {"  7", QStringLiteral("00000007")}, {"12345678", QStringLiteral("12345678")},
        {"", QString()},                     {"   ", QString()},                    {"12A", std::nullopt},
        {"1.5", std::nullopt},               {"NF 1", std::nullopt},
    };
    for (const auto &c : casos)
        EXPECT_EQ(cad::notaFiscalDaColeta(QString::fromLatin1(c.digitada)), c.gravada) << c.digitada;
}

// Charging needs a value above zero, so SIM with 0 or -3 is refused. Anything other than an exact
// SIM, lower case included, is stored as NAO and its value of 40 is dropped to 0.
TEST(ColetaCadastroRegras, theFeeIsStoredOnlyWhenChargedWithAValue)
{
    const struct {
        const char *cobrar;
        double valor;
        bool aceita;
        const char *gravado;
        double valorGravado;
    } casos[] = {
        {"SIM", 0, false, "", 0},    {"SIM", -3, false, "", 0},   {"SIM", 12.5, true, "SIM", 12.5},
        {"NAO", 40, true, "NAO", 0}, {"", 40, true, "NAO", 0},    {"sim", 40, true, "NAO", 0},
    };
    for (const auto &c : casos) {
        const auto t = cad::tarifaParaGravar(QLatin1String(c.cobrar), c.valor);
        ASSERT_EQ(t.has_value(), c.aceita) << c.cobrar << " " << c.valor;
        // The assertion above also passes when a refusal was expected, and then there is nothing
        // to read.
        if (t) {
            EXPECT_EQ(t->cobrar, QLatin1String(c.gravado));
            EXPECT_EQ(t->valor, c.valorGravado);
        }
    }
}

// For CABRUNEL the branch decides: 02 gives layout 1000 and the others tried give 0001, whatever
// the form code. Elsewhere the form code itself is the layout. Blanks after the branch are
// ignored, but "CABRUNEL " with a blank counts as another installation.
TEST(ColetaCadastroRegras, oneInstallationPrintsByBranchWhateverTheSeriesSays)
{
    const struct {
        const char *instalacao, *filial, *formulario, *layout;
    } casos[] = {
        {"CABRUNEL", "02", "0004", "1000"}, {"CABRUNEL", "02 ", "0004", "1000"}, {"CABRUNEL", "05", "0004", "0001"},
        {"CABRUNEL", "01", "1000", "0001"}, {"CABRUNEL ", "02", "0004", "0004"}, {"OUTRA", "02", "0004", "0004"},
        {"cabrunel", "02", "0009", "0009"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(cad::codigoDoLayoutDoCadastro(QLatin1String(c.instalacao), QLatin1String(c.filial), QLatin1String(c.formulario)),
                  QLatin1String(c.layout))
            << c.instalacao << "/" << c.filial;
}

TEST(ColetaCadastroRegras, cubageVolumesAndProtectedLines)
{
    // five volumes: a first row of six is kept (nothing posted yet), the next refused
    EXPECT_FALSE(cad::excedeVolumes(0, 5));
    EXPECT_FALSE(cad::excedeVolumes(5, 5));
    // The comparison is strict: 5 posted out of 5 still passes, 6 is over.
    EXPECT_TRUE(cad::excedeVolumes(6, 5));
    EXPECT_DOUBLE_EQ(cad::somaDaCubagem(0.12 + 0.06), 0.18);
    // Stricter than the line above, which allows a tiny difference: the sum must be exactly the
    // same double as 0.18.
    EXPECT_EQ(cad::somaDaCubagem(0.12 + 0.06), 0.18);
    // A line is protected when it begins with the whole phrase in capitals. Text after it, such as
    // the date, does not matter, but a blank before it or a lost last letter does.
    EXPECT_TRUE(cad::linhaProtegida("COLETA ALTERADA APOS IMPRESSAO EM 17/12/2026"));
    EXPECT_TRUE(cad::linhaProtegida("COLETA ALTERADA APOS IMPRESSAO"));
    EXPECT_FALSE(cad::linhaProtegida(" COLETA ALTERADA APOS IMPRESSAO"));
    EXPECT_FALSE(cad::linhaProtegida("COLETA ALTERADA APOS IMPRESSA"));
    EXPECT_FALSE(cad::linhaProtegida("coleta alterada apos impressao"));
}
