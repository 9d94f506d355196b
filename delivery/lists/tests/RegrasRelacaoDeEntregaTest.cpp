// The list's rules without a window: states, what each state allows at an installation, the RPA
// holder, the vehicle limit and typed numbers.
#include "delivery/Instalacao.h"
#include "delivery/lists/RegrasRelacaoDeEntrega.h"

#include <array>
#include <gtest/gtest.h>

using namespace cv::delivery;

// Feeds literal values to the rule functions and compares the answers, so a case needs no database
// or fixture. State text first becomes an optional SituacaoDaRE; that optional, together with
// flags for the installation, then decides permissions, visible controls and refusals. Most tests
// are tables of inputs with the expected result, and their loops stream the inputs so that a
// failing row can be recognised. The firm-name rules are checked for whether blanks and letter
// case count, which differs from rule to rule.
TEST(RegrasRelacaoDeEntrega, situacoesLidasComoGravadas)
{
    // Blanks around the stored text are dropped before comparing, so a padded column value still
    // finds its state.
    EXPECT_EQ(situacaoDaRE(QStringLiteral(" AGUARDANDO IMPRESSAO   ")), SituacaoDaRE::AguardandoImpressao);
    EXPECT_EQ(situacaoDaRE(QStringLiteral("DOCUMENTO IMPRESSO")), SituacaoDaRE::DocumentoImpresso);
    EXPECT_EQ(situacaoDaRE(QStringLiteral("BAIXADA")), SituacaoDaRE::Baixada);
    EXPECT_EQ(situacaoDaRE(QStringLiteral("CANCELADA")), SituacaoDaRE::Cancelada);
    // Unknown text and a null string both give an empty optional, not a default state.
    // alteracoesPermitidas denies everything for that empty value, so an unreadable state locks
    // the list.
    EXPECT_FALSE(situacaoDaRE(QStringLiteral("EM ENTREGA")).has_value());
    EXPECT_FALSE(situacaoDaRE(QString()).has_value());
}

TEST(RegrasRelacaoDeEntrega, oQueCadaSituacaoPermite)
{
    // The six booleans are matched by position with the array built in the loop, so a new
    // permission must be added at the same place in both.
    struct Caso {
        std::optional<SituacaoDaRE> situacao;
        bool aberta, excluiDeImpressa;
        // cabecalho, incluiItens, excluiConhecimento, excluiColeta, imprime, cancela
        std::array<bool, 6> esperado;
    };
    // With both flags off a waiting list allows all six actions and a printed one none. On a
    // printed list, aberta opens adding, both removals and cancelling, but neither the header nor
    // another printing; excluiDeImpressa opens the removal of bills alone. The last three rows set
    // both flags to show that they cannot reopen a written off, cancelled or unknown state.
    const Caso casos[] = {
        {SituacaoDaRE::AguardandoImpressao, false, false, {true, true, true, true, true, true}},
        {SituacaoDaRE::DocumentoImpresso, false, false, {false, false, false, false, false, false}},
        {SituacaoDaRE::DocumentoImpresso, true, false, {false, true, true, true, false, true}},
        {SituacaoDaRE::DocumentoImpresso, false, true, {false, false, true, false, false, false}},
        {SituacaoDaRE::Baixada, true, true, {false, false, false, false, false, false}},
        {SituacaoDaRE::Cancelada, true, true, {false, false, false, false, false, false}},
        {std::nullopt, true, true, {false, false, false, false, false, false}},
    };
    for (const Caso &c : casos) {
        const AlteracoesPermitidas a = alteracoesPermitidas(c.situacao, c.aberta, c.excluiDeImpressa);
        // Must keep the order noted above esperado. Rows whose six values are equal would pass
        // even with two members swapped; the mixed printed rows are the ones that catch it.
        const std::array<bool, 6> visto{a.cabecalho, a.incluiItens, a.excluiConhecimento, a.excluiColeta, a.imprime, a.cancela};
        EXPECT_EQ(visto, c.esperado) << (c.situacao ? texto(*c.situacao).toStdString() : "sem situacao") << " aberta=" << c.aberta
                                     << " exclui=" << c.excluiDeImpressa;
    }
}

TEST(RegrasRelacaoDeEntrega, titularDoRPA)
{
    // The driver is chosen when the trimmed word equals MOTORISTA in any letter case. Everything
    // else falls back to the owner, including empty text and "MOTORISTAS", which shows that a
    // matching beginning is not enough.
    const struct {
        const char *titular, *esperado;
    } casos[] = {{" motorista ", "MOT"}, {"MOTORISTA", "MOT"}, {"Motorista", "MOT"}, {"PROPRIETARIO", "PROP"}, {"", "PROP"},
                 {"MOTORISTAS", "PROP"}};
    for (const auto &c : casos)
        EXPECT_EQ(titularRPA(QLatin1String(c.titular), QStringLiteral("MOT"), QStringLiteral("PROP")), QLatin1String(c.esperado))
            << c.titular;
}

TEST(RegrasRelacaoDeEntrega, limiteDeListasDoVeiculo)
{
    // The limit counts as reached on equality: 2 lists of 2 is full, 1 of 2 is not. A limit of
    // zero therefore blocks the first list; it does not mean unlimited.
    EXPECT_TRUE(limiteAtingido(0, 0));
    EXPECT_TRUE(limiteAtingido(2, 2));
    EXPECT_FALSE(limiteAtingido(1, 2));
    // The limit is written into the sentence and the line break belongs to the text, so the
    // comparison covers both.
    EXPECT_EQ(mensagemDoLimite(2), QString::fromUtf8("Este Veículo já possui o Limite de 2 Relações de Entrega\n"
                                                     "sem registro de Baixa, favor Baixar pelo menos uma antes de Continuar..."));
}

TEST(RegrasRelacaoDeEntrega, numeroDigitadoComZeros)
{
    // Blanks are trimmed first, then zeros fill up to eight digits: " 45 " becomes "45" and gets
    // six zeros. A number already eight digits long comes back unchanged, so padding twice does no
    // harm.
    EXPECT_EQ(numeroDaRE(QStringLiteral("123")), QStringLiteral("00000123"));
    EXPECT_EQ(numeroDaRE(QStringLiteral(" 45 ")), QStringLiteral("00000045"));
    EXPECT_EQ(numeroDaRE(QStringLiteral("00000045")), QStringLiteral("00000045"));
    // Only digits pass. "-5" would parse as an integer but its sign is refused, and an empty field
    // gives no value instead of eight zeros.
    EXPECT_FALSE(numeroDaRE(QStringLiteral("12A")).has_value());
    EXPECT_FALSE(numeroDaRE(QStringLiteral("-5")).has_value());
    EXPECT_FALSE(numeroDaRE(QString()).has_value());
}

TEST(RegrasRelacaoDeEntrega, instalacoesComparadasComoGravadas)
{
    using namespace cv::delivery::instalacao;
    // This name is compared exactly as stored, so one trailing blank already makes it another
    // firm.
    EXPECT_TRUE(impressaAbertaNaTelaBase(QStringLiteral("FENDRAL")));
    EXPECT_FALSE(impressaAbertaNaTelaBase(QStringLiteral("FENDRAL ")));
    EXPECT_FALSE(impressaAbertaNaTelaBase(QStringLiteral("CABRUNEL")));
    EXPECT_TRUE(impressaAbertaNaTelaDoCliente(QStringLiteral("CABRUNEL")));
    // The combined rule accepts the firm of the base screen as well as the firm of the client's
    // screen, each of which passes its own narrower rule above.
    EXPECT_TRUE(impressaAberta(QStringLiteral("FENDRAL")));
    EXPECT_TRUE(impressaAberta(QStringLiteral("CABRUNEL")));
    EXPECT_FALSE(impressaAberta(QStringLiteral("ZEMBA")));
    EXPECT_TRUE(excluiConhecimentoDeImpressa(QStringLiteral("ZEMBA")));
    // Letter case counts here: the lower-case spelling of the same name is not accepted.
    EXPECT_FALSE(excluiConhecimentoDeImpressa(QStringLiteral("zemba")));
    EXPECT_TRUE(gradeMostraNotaFiscal(QStringLiteral("KELBUTO")));
    EXPECT_TRUE(gradeMostraNotaFiscal(QStringLiteral("ZHVW")));
    // The longer name is refused by this rule although the header rule in the next test accepts
    // it, so the two rules cannot share one list of firms.
    EXPECT_FALSE(gradeMostraNotaFiscal(QStringLiteral("ZHVSSA")));
}

// The printouts' firms: some compared trimmed, "FENDRAL" and "JLM" as stored.
TEST(RegrasRelacaoDeEntrega, instalacoesDaImpressao)
{
    using namespace cv::delivery::instalacao;
    // A plain function pointer lets one loop run several rules; a rule fits the table as long as
    // it keeps this signature.
    struct Caso {
        bool (*regra)(const QString &);
        const char *nome;
        bool esperado;
    };
    // Rows with a blank around the name and true belong to rules that trim; a blank with false
    // marks a rule that compares exactly. The names with one letter too many or cut short show
    // that even the trimming rules want the whole name.
    const Caso casos[] = {
        {enderecoNaRelacaoImpressa, " CABRUNEL ", true},   {enderecoNaRelacaoImpressa, "CABRUNELL", false},
        {filialNoCabecalhoDaRelacao, "KELBUTO ", true},    {filialNoCabecalhoDaRelacao, "ZHVW", true},
        {filialNoCabecalhoDaRelacao, " ZHVSSA", true},     {filialNoCabecalhoDaRelacao, "ZHV", false},
        {conferenteNaRelacaoImpressa, "JLM", true},        {conferenteNaRelacaoImpressa, "JLM ", false},
        {configuraImpressoraDaRelacao, "FENDRAL", true},   {configuraImpressoraDaRelacao, " FENDRAL", false},
        {campanhasNaRelacaoImpressa, "VRK TRANSPORTES ", true}, {campanhasNaRelacaoImpressa, "VRK", false},
        {freteMarcadoNaImpressaoDaRelacao, " STEVIRA", true},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(c.regra(QLatin1String(c.nome)), c.esperado) << c.nome;
}

TEST(RegrasRelacaoDeEntrega, recusasDoVeiculoNaOrdemDaTela)
{
    // Vehicles are filled by position, so the member order of VeiculoDaLista matters. The first
    // failing check wins: registered, then driver, then active. The driver counts as absent when
    // either of the two middle texts is null or blank. Only a trimmed "NAO", in either case, makes
    // the vehicle inactive; a null text is accepted.
    const struct {
        VeiculoDaLista v;
        RecusaDoVeiculo esperada;
    } casos[] = {
        {{false, {}, {}, {}}, RecusaDoVeiculo::NaoCadastrado},
        // no driver weighs before inactive
        {{true, QString(), QStringLiteral("111"), QStringLiteral("NAO")}, RecusaDoVeiculo::SemMotorista},
        {{true, QStringLiteral("JOSE"), QStringLiteral("  "), QStringLiteral("SIM")}, RecusaDoVeiculo::SemMotorista},
        {{true, QStringLiteral("JOSE"), QStringLiteral("111"), QStringLiteral(" nao ")}, RecusaDoVeiculo::Inativo},
        {{true, QStringLiteral("JOSE"), QStringLiteral("111"), QString()}, RecusaDoVeiculo::Nenhuma},
        {{true, QStringLiteral("JOSE"), QStringLiteral("111"), QStringLiteral("SIM")}, RecusaDoVeiculo::Nenhuma},
    };
    for (const auto &c : casos)
        EXPECT_EQ(recusaDoVeiculo(c.v), c.esperada) << c.v.nomeDoMotorista.toStdString() << "/" << c.v.veiculoAtivo.toStdString();
    // Acceptance has an empty text, so there is nothing to show for it.
    EXPECT_TRUE(mensagem(RecusaDoVeiculo::Nenhuma).isEmpty());
    EXPECT_EQ(mensagem(RecusaDoVeiculo::Inativo), QString::fromUtf8("Veiculo INATIVO. Selecione um veículo ativo para Continuar."));
}

TEST(RegrasRelacaoDeEntrega, oQueATelaMostraPelaSituacao)
{
    struct Caso {
        std::optional<SituacaoDaRE> situacao;
        bool inserindo, aberta;
        // numeroVisivel, placaEditavel, cabecalhoEditavel, lancamentoVisivel
        std::array<bool, 4> esperado;
    };
    // The number is hidden only while inserting. On a printed list aberta brings back the entry
    // panel but leaves plate and header locked; on written off and cancelled lists it changes
    // nothing. Without a state the number stays visible and the rest is closed.
    const Caso casos[] = {
        {SituacaoDaRE::AguardandoImpressao, true, false, {false, true, true, true}},
        {SituacaoDaRE::AguardandoImpressao, false, false, {true, true, true, true}},
        {SituacaoDaRE::DocumentoImpresso, false, false, {true, false, false, false}},
        {SituacaoDaRE::DocumentoImpresso, false, true, {true, false, false, true}},
        {SituacaoDaRE::Baixada, false, true, {true, false, false, false}},
        {SituacaoDaRE::Cancelada, false, true, {true, false, false, false}},
        {std::nullopt, false, false, {true, false, false, false}},
    };
    for (const Caso &c : casos) {
        const TelaDaRE t = telaDaRE(c.situacao, c.inserindo, c.aberta);
        // Same order as esperado, or visibility would be compared with the wrong control.
        const std::array<bool, 4> visto{t.numeroVisivel, t.placaEditavel, t.cabecalhoEditavel, t.lancamentoVisivel};
        EXPECT_EQ(visto, c.esperado) << (c.situacao ? texto(*c.situacao).toStdString() : "sem lista") << " inserindo=" << c.inserindo
                                     << " aberta=" << c.aberta;
    }
}

TEST(RegrasRelacaoDeEntrega, cancelamentoEImpressaoRecusados)
{
    const QString jaCancelada = QString::fromUtf8("Relacao de Entrega já esta Cancelada");
    const QString naoPode = QString::fromUtf8("Relacao de Entrega não pode ser Cancelada");
    // An empty expected text means the cancelling may go on; Qt treats a null and an empty QString
    // as equal. The flag matters on the printed rows, where it turns the refusal into acceptance.
    // A list already cancelled has its own text, while an unknown state gets the general one.
    const struct {
        std::optional<SituacaoDaRE> s;
        bool aberta;
        QString esperado;
    } cancelamentos[] = {
        {SituacaoDaRE::AguardandoImpressao, false, {}},       {SituacaoDaRE::DocumentoImpresso, false, naoPode},
        {SituacaoDaRE::DocumentoImpresso, true, {}},          {SituacaoDaRE::Baixada, true, naoPode},
        {SituacaoDaRE::Cancelada, true, jaCancelada},         {std::nullopt, true, naoPode},
    };
    for (const auto &c : cancelamentos)
        EXPECT_EQ(recusaDoCancelamento(c.s, c.aberta), c.esperado) << (c.s ? texto(*c.s).toStdString() : "vazia") << c.aberta;

    // The checks run from list to items to state. The first row has three items and a waiting
    // state, so nothing but the absent list can explain its refusal. A cancelled list gets the
    // same text as a printed one.
    const struct {
        bool haLista;
        int itens;
        std::optional<SituacaoDaRE> s;
        const char *esperado;
    } impressoes[] = {
        {false, 3, SituacaoDaRE::AguardandoImpressao, "Não há Relação de Entrega para ser impressa"},
        // no items is told before the state
        {true, 0, SituacaoDaRE::DocumentoImpresso, "Relação de Entrega está incompleta. Favor digitar os itens"},
        {true, 1, SituacaoDaRE::DocumentoImpresso, "Relação de Entrega já foi Impressa"},
        {true, 1, SituacaoDaRE::Cancelada, "Relação de Entrega já foi Impressa"},
        {true, 1, SituacaoDaRE::AguardandoImpressao, ""},
    };
    for (const auto &c : impressoes)
        EXPECT_EQ(recusaDaImpressao(c.haLista, c.itens, c.s), QString::fromUtf8(c.esperado)) << c.esperado;
}
