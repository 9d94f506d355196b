// The contract screens' decisions without a widget: padding of typed numbers, the print
// decision of both screens, the amount's range and the cash check, the search statements and
// the installation switches.
#include "contracts/Instalacao.h"
#include "contracts/RegrasDaTelaDoContrato.h"
#include "shell/Config.h"

#include <QTime>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::contracts;

namespace {

TEST(RegrasDaTelaDoContrato, numerosDigitadosGanhamZerosOuSaoRecusados)
{
    struct Caso {
        const char *texto;
        int largura;
        const char *esperado;
        bool ok;
    };
    // Blanks around the number are dropped before padding, and empty text is accepted and stays
    // empty. Text with a letter or a sign is refused and handed back as typed, without zeros.
    const Caso casos[] = {{"45", 12, "000000000045", true},   {" 7 ", 8, "00000007", true}, {"", 8, "", true},
                          {"12345678", 8, "12345678", true},  {"12A", 8, "12A", false},   {"-5", 8, "-5", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        // Starting from the opposite of the expected answer catches a call that leaves the flag
        // unset.
        bool ok = !c.ok;
        EXPECT_EQ(numeroComZeros(QString::fromLatin1(c.texto), c.largura, &ok), QString::fromLatin1(c.esperado));
        EXPECT_EQ(ok, c.ok);
    }
}

TEST(RegrasDaTelaDoContrato, osDigitosDaHoraSaoOsDoRelogioSemSeparadores)
{
    EXPECT_EQ(digitosDaHora(QTime(14, 35, 12)), "143512");
    // Each part keeps two digits, so an early hour still gives six.
    EXPECT_EQ(digitosDaHora(QTime(9, 5, 0)), "090500");
}

TEST(RegrasDaTelaDoContrato, decisaoDaImpressaoNasDuasTelas)
{
    struct Caso {
        const char *situacao;
        int lancamentos;
        bool destinoVazio, exigeDestino, reimprime;
        bool imprime, reimpressao;
        const char *mensagem;
    };
    // The order of the checks shows in the messages: a printed contract without entries is refused
    // for the missing entries, not for being printed. An unknown status prints nothing and gives
    // no message.
    const Caso casos[] = {
        {"AGUARDANDO IMPRESSAO", 2, false, true, false, true, false, ""},
        {"AGUARDANDO IMPRESSAO", 0, false, true, false, false, false, MsgSemLancamentos},
        {"CANCELADO", 2, false, true, false, false, false, MsgImpressoCancelado},
        {"DOCUMENTO IMPRESSO", 2, false, true, false, false, false, MsgJaImpresso},
        {"AGUARDANDO IMPRESSAO", 2, true, true, false, false, false, MsgSemDestino},
        {"OUTRA", 2, false, true, false, false, false, ""},
        // the customer screen: no destination check, a printed contract is printed again
        {"AGUARDANDO IMPRESSAO", 2, true, false, true, true, false, ""},
        {"DOCUMENTO IMPRESSO", 2, true, false, true, true, true, ""},
        {"CANCELADO", 2, false, false, true, false, false, MsgImpressoCancelado},
        {"DOCUMENTO IMPRESSO", 0, false, false, true, false, false, MsgSemLancamentos},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " " + std::to_string(c.lancamentos));
        const DecisaoDeImpressao d =
            decideImpressao(QString::fromLatin1(c.situacao), c.lancamentos, c.destinoVazio, c.exigeDestino, c.reimprime);
        EXPECT_EQ(d.imprime, c.imprime);
        EXPECT_EQ(d.reimpressao, c.reimpressao);
        EXPECT_EQ(d.mensagem, QString::fromUtf8(c.mensagem));
    }
}

TEST(RegrasDaTelaDoContrato, faixaDoValorECaixa)
{
    // Both ends of the range belong to it: one cent and 999999999 pass, while zero and 1000000000
    // are refused.
    EXPECT_TRUE(recusaDoValor(0.01).isEmpty());
    EXPECT_TRUE(recusaDoValor(999999999.0).isEmpty());
    EXPECT_FALSE(recusaDoValor(0).isEmpty());
    EXPECT_FALSE(recusaDoValor(-3).isEmpty());
    EXPECT_FALSE(recusaDoValor(1000000000.0).isEmpty());

    // A balance equal to the amount is enough.
    EXPECT_TRUE(recusaDoCaixa(800, 800).isEmpty());
    EXPECT_EQ(recusaDoCaixa(800, 500),
              QString::fromUtf8("Seu Saldo de Caixa não é suficiente para esta operação, Saldo Atual é de R$ 500"));
    // The balance is written without padding its decimals: 500 stays "500" and 500.5 becomes
    // "500,5" with a decimal comma.
    EXPECT_EQ(recusaDoCaixa(800, 500.5).right(5), "500,5");
}

TEST(RegrasDaTelaDoContrato, mensagensComONumero)
{
    // The flag chooses the verb, "criado" for a new contract and "alterado" for an existing one;
    // the number loses its surrounding blanks.
    EXPECT_EQ(avisoDeViagemCancelada(QStringLiteral(" 00000007 "), true),
              QString::fromUtf8("A viagem 00000007 foi cancelada. O contrato de frete não poderá ser criado."));
    EXPECT_EQ(avisoDeViagemCancelada(QStringLiteral("00000007"), false),
              QString::fromUtf8("A viagem 00000007 foi cancelada. O contrato de frete não poderá ser alterado."));
    // without a receipt number the line break follows "RPA nº " directly
    EXPECT_TRUE(mensagemDoReciboPago(QString()).contains(QString::fromUtf8("RPA nº \re o mesmo")));
    // The bare \r after the number is the message's own line break, so it must follow the trimmed
    // number directly.
    EXPECT_TRUE(mensagemDoReciboPago(QStringLiteral(" 000123 ")).contains(QString::fromUtf8("RPA nº 000123\re o mesmo")));
}

TEST(RegrasDaTelaDoContrato, cadaModoDePesquisaTemSuaCondicao)
{
    ASSERT_EQ(modosDePesquisa().size(), 5);
    // The first three modes search by :P1 and the last two by :P2 and :P3, so whoever runs the
    // statement has to bind the parameter of the chosen mode.
    const char *const parametros[] = {":P1", ":P1", ":P1", ":P2", ":P3"};
    for (int m = 0; m < 5; ++m) {
        SCOPED_TRACE(m);
        const QString sql = sqlDaPesquisa(m);
        EXPECT_TRUE(sql.contains(QStringLiteral("CT.Motorista=Mot.CnpjCpf")));
        EXPECT_TRUE(sql.contains(QLatin1String(parametros[m])));
    }
    // A mode outside the list gets a condition that compares with Null, which standard SQL never
    // finds true, so the search returns no rows.
    EXPECT_TRUE(sqlDaPesquisa(-1).contains(QStringLiteral("CT.Filial=Null")));
}

TEST(RegrasDaTelaDoContrato, instalacoes)
{
    struct Caso {
        const char *nome;
        bool caixa, relacao, recibo, impressoEditavel;
    };
    // The name comparisons are not equally strict. Trailing blanks do not stop contratoPelaRelacao
    // in the second case, but one trailing blank is enough to switch impressoEditavel off, so the
    // same name appears with and without it.
    const Caso casos[] = {{"VRK TRANSPORTES", true, false, true, false}, {"ZANQUESA  ", false, true, true, false},
                          {"WUP", false, false, true, false},            {"NOBRISCA", false, false, true, false},
                          {"TORMEVALE", false, false, false, true},      {"TORMEVALE ", false, false, false, false},
                          {"DEMONSTRACAO", false, false, false, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        shell::TConfig cfg;
        cfg.NomeFantasia = QString::fromLatin1(c.nome);
        EXPECT_EQ(instalacao::conferenciaDeCaixa(cfg), c.caixa);
        // This switch is checked against the cash column because the two are expected to go
        // together in every case here.
        EXPECT_EQ(instalacao::soFreteEAdiantamento(cfg), c.caixa);
        EXPECT_EQ(instalacao::contratoPelaRelacao(cfg), c.relacao);
        EXPECT_EQ(instalacao::reciboAntesDoCancelamento(cfg), c.recibo);
        EXPECT_EQ(instalacao::impressoEditavel(cfg), c.impressoEditavel);
    }
}

} // namespace
