// The adding rule of both romaneio screens, as a table of found bills and what the screen shows,
// asks and appends; and the searches of the "Consulta" tab.
#include "manifests/RegrasDoRomaneio.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace cv::manifests;

namespace {

// Stands in for the screen: it answers the rule's questions from plain fields and records each
// call, so a test can check what was shown, asked, appended and cleared without a window.
class RomaneioDeTeste : public RomaneioEmEdicao {
public:
    // The one bill already on the list. The duplicate case uses this same key, and the other cases
    // use control number 2.
    QStringList linhas{QStringLiteral("01-000000000001")};
    // The route check compares a bill's destination and its transhipment branch with this value.
    QString destino = QStringLiteral("02");
    bool resposta = true;
    QStringList mensagens, perguntas, acrescentados;
    int limpezas = 0;

    bool contem(const QString &filialLancamento, const QString &controle) const override
    {
        return linhas.contains(filialLancamento + u'-' + controle);
    }
    QString filialDestino() const override { return destino; }
    void mostra(const QString &m) override { mensagens << m; }
    // The question is recorded even when the answer is no, so a declined move can still be checked
    // for its wording.
    bool pergunta(const QString &q) override
    {
        perguntas << q;
        return resposta;
    }
    // Goes into a list of its own and not into linhas, which keeps the initial content apart from
    // what the rule added.
    void acrescenta(const EmbarqueDoConhecimento &c) override { acrescentados << c.filialLancamento + u'-' + c.controle; }
    void limpaPesquisa() override { ++limpezas; }
};

// One row of the table: the bill, the user's answer and everything the screen must have done
// afterwards. The answer matters only where a question is expected.
struct CasoDeInclusao {
    const char *nome;
    TipoDeRomaneio tipo;
    EmbarqueDoConhecimento conhecimento;
    bool resposta;
    InclusaoNoRomaneio esperado;
    const char *mensagem;   // "" none
    const char *pergunta;   // "" none
    bool acrescentado;
    // The search field is cleared after an inclusion and also after a declined move; a refusal
    // with a message leaves the typed search in place.
    bool limpa;
};

EmbarqueDoConhecimento cnh(const char *controle, const char *destino, const char *transbordo, const char *situacao,
                           const char *filial = "", const char *numero = "", const char *serie = "")
{
    // The values are positional and nearly all of the same type, so the compiler would not notice
    // a swap: the structure takes the series before the number, while this function's arguments
    // have the number first.
    return {QStringLiteral("01"),        QLatin1String(controle), QLatin1String(destino), QLatin1String(transbordo),
            QLatin1String(filial),       QLatin1String(serie),    QLatin1String(numero),  QLatin1String(situacao)};
}

class CasosDeInclusao : public ::testing::TestWithParam<CasoDeInclusao> {};

TEST_P(CasosDeInclusao, showsAsksAndAppendsAsTheScreenDoes)
{
    const CasoDeInclusao &c = GetParam();
    RomaneioDeTeste r;
    r.resposta = c.resposta;
    EXPECT_EQ(incluiNoRomaneio(r, c.tipo, c.conhecimento), c.esperado);
    // Whole lists are compared, so a second message, or one where none is expected, fails as well.
    EXPECT_EQ(r.mensagens, *c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
    EXPECT_EQ(r.perguntas, *c.pergunta ? QStringList{QString::fromUtf8(c.pergunta)} : QStringList{});
    EXPECT_EQ(r.acrescentados,
              c.acrescentado ? QStringList{c.conhecimento.filialLancamento + u'-' + c.conhecimento.controle} : QStringList{});
    EXPECT_EQ(r.limpezas, c.limpa ? 1 : 0);
}

const auto V = TipoDeRomaneio::Viagem;
const auto C = TipoDeRomaneio::Carga;
using R = InclusaoNoRomaneio;

// Against destination 02, a bill for 03 with transhipment 04 is off route, but with transhipment
// 02 it passes. The load romaneio skips this check, and destination FR is accepted anywhere. A
// waiting bill that already has a romaneio number leads to the question, and only a yes appends
// it. An empty number still prints, which leaves two blanks in the delivery message. The names
// become part of the test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Casos, CasosDeInclusao,
    ::testing::Values(
        CasoDeInclusao{"duplicate", V, cnh("000000000001", "02", "", "AGUARDANDO EMBARQUE"), true, R::JaNoRomaneio,
                       "Este Conhecimento já está neste Romaneio", "", false, false},
        CasoDeInclusao{"onATrip", C, cnh("000000000002", "02", "", "EM VIAGEM", "01", "00000007", "VIA"), true, R::EmViagem,
                       "Esta nota já está no Manifesto de Viagem Nr: 01 00000007 VIA", "", false, false},
        // refused for the delivery list even with no number
        CasoDeInclusao{"onADeliveryListWithoutNumber", V, cnh("000000000002", "02", "", "EM ENTREGA", "01", "", "RE"), true,
                       R::EmEntrega, "Esta nota já está na Relação de Entrega Nr: 01  RE", "", false, false},
        CasoDeInclusao{"offRoute", V, cnh("000000000002", "03", "04", "AGUARDANDO EMBARQUE"), true, R::ForaDaRota,
                       "Nota fora da Rota, verifique...", "", false, false},
        CasoDeInclusao{"transhipmentIsOnRoute", V, cnh("000000000002", "03", "02", "AGUARDANDO EMBARQUE"), true, R::Incluido, "",
                       "", true, true},
        CasoDeInclusao{"offRoutePassesOnTheLoadRomaneio", C, cnh("000000000002", "03", "", "AGUARDANDO EMBARQUE"), true,
                       R::Incluido, "", "", true, true},
        CasoDeInclusao{"FRGoesAnywhere", V, cnh("000000000002", "FR", "", "AGUARDANDO EMBARQUE"), true, R::Incluido, "", "", true,
                       true},
        CasoDeInclusao{"moveYes", V, cnh("000000000002", "02", "", "AGUARDANDO EMBARQUE", "01", "00000003", "ROM"), true,
                       R::Movido, "", "Esta Nota está no Romaneio número: 01 00000003 ROM\rDeseja coloca-lo neste Romaneio ? ",
                       true, true},
        CasoDeInclusao{"moveNo", V, cnh("000000000002", "02", "", "AGUARDANDO EMBARQUE", "01", "00000003", "ROM"), false,
                       R::MudancaRecusada, "",
                       "Esta Nota está no Romaneio número: 01 00000003 ROM\rDeseja coloca-lo neste Romaneio ? ", false, true}),
    [](const auto &info) { return std::string(info.param.nome); });

// The fragment is one that tells this statement from the others, as the two kinds name their
// parameters differently.
struct CasoDePesquisa {
    TipoDeRomaneio tipo;
    ModoDeRomaneio modo;
    const char *semLinhas;
    const char *trecho;   // a part of the statement that tells the search
};

// Both kinds of romaneio offer the same three modes, but each has its own statement and its own
// text for an empty result, down to the capital letter in "Período".
TEST(PesquisaDeRomaneio, eachModeHasItsStatementAndMessage)
{
    const CasoDePesquisa casos[] = {
        {C, ModoDeRomaneio::Numero, "Romaneio não Cadastrado!", "R.Romaneio=:Romaneio"},
        {V, ModoDeRomaneio::Numero, "Romaneio não encontrado", "Romaneio=:P2"},
        {C, ModoDeRomaneio::Periodo, "Não há Romaneios neste Período", "R.Data <= :Fim"},
        {V, ModoDeRomaneio::Periodo, "Não há Romaneios neste período", "Data <= :P3"},
        {C, ModoDeRomaneio::Abertos, "Não há Romaneios em Aberto para esta Filial!", "SituacaoDoRomaneio=:Situacao"},
        {V, ModoDeRomaneio::Abertos, "Não há Romaneios neste período", "SituacaoDoRomaneio=:P2"},
    };
    const QDate dia(2026, 12, 17);
    for (const auto &c : casos) {
        // All modes receive the same arguments, and each uses what it needs: the number plays no
        // part in a period search, for example.
        const PesquisaDeRomaneio p = pesquisaDeRomaneio(c.tipo, c.modo, "01", "ROM", "00000001", dia, dia);
        EXPECT_EQ(p.semLinhas, QString::fromUtf8(c.semLinhas));
        EXPECT_TRUE(p.sql.contains(QLatin1String(c.trecho))) << p.sql.toStdString();
        // the branch and the series always bound the search
        ASSERT_GE(p.params.size(), 2);
        // The names differ between the two kinds, but the order does not, so the values can be
        // checked by position.
        EXPECT_EQ(p.params[0].value.toString(), "01");
        EXPECT_EQ(p.params[1].value.toString(), "ROM");
        if (c.modo == ModoDeRomaneio::Periodo) {
            // one day: from its first to its last moment
            EXPECT_EQ(p.params[2].value.toDateTime(), QDateTime(dia, QTime(0, 0)));
            EXPECT_EQ(p.params[3].value.toDateTime().date(), dia);
            // Only the hour is compared, which leaves minutes, seconds and their fraction open.
            EXPECT_EQ(p.params[3].value.toDateTime().time().hour(), 23);
        }
        if (c.modo == ModoDeRomaneio::Abertos) {
            EXPECT_EQ(p.params[2].value.toString(), "ABERTO");
        }
    }
}

// A number that cannot be read gives an empty text instead of an error, and so does an empty
// entry, which is not padded to zeros here as numeroDoConhecimento does. Blanks around the digits
// are dropped before padding.
TEST(PesquisaDeRomaneio, aTypedNumberIsPaddedToEightDigits)
{
    const std::pair<const char *, const char *> casos[] = {{"143502", "00143502"}, {" 7 ", "00000007"}, {"12345678", "12345678"},
                                                           {"12A", ""}, {"", ""}};
    for (const auto &[typed, esperado] : casos)
        EXPECT_EQ(numeroDoRomaneio(QLatin1String(typed)), QLatin1String(esperado)) << typed;
}

} // namespace
