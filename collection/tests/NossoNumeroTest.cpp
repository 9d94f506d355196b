// The nosso número by bank and print kind, worked out by hand from the banks' digit rules.
#include "collection/NossoNumero.h"
#include "collection/banks/Bancos.h"
#include "collection/engine/ProtocoloDeBancos.h"
#include "collection/engine/Titulo.h"
#include "shell/DigitoVerificador.h"
#include "shell/Formatacao.h"
#include "tests/support/PrintQString.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cv::collection;

namespace {

ContaDoNossoNumero conta(const char *banco, const char *tipo = ImpressoLaser)
{
    return {QLatin1String(banco), QLatin1String(tipo), QStringLiteral("0123"), QStringLiteral("45678"), QStringLiteral("109")};
}

DuplicataDoNossoNumero dup(const char *fatura, const char *situacao = AguardandoImpressao, const char *numero = "", const char *digito = "")
{
    return {QLatin1String(fatura), QLatin1String(situacao), QLatin1String(numero), QLatin1String(digito)};
}

} // namespace

TEST(NossoNumero, PorBancoETipoDeImpressao)
{
    struct Caso {
        const char *nome;
        ContaDoNossoNumero conta;
        DuplicataDoNossoNumero dup;
        const char *numero, *daConta;
    };
    const Caso casos[] = {
        // 09 + 00000001234 weighted 2..7 from the right: 93, remainder 5, digit 6
        {"237", conta("237"), dup("00001234"), "000000012346", ""},
        {"237 impresso", conta("237"), dup("00001234", BloquetoImpresso), "000000012346", ""},
        // 00000501: mod 10 gives 7, then mod 11 over 000005017 gives 2
        {"041 laser", conta("041"), dup("00000500"), "0000050172", ""},
        {"041 pre-impresso", conta("041", PreImpresso), dup("00000500", AguardandoImpressao, " 00000777 ", "55"), "0000077755", ""},
        {"041 outro tipo", conta("041", "MATRICIAL"), dup("00000500"), "", ""},
        {"399", conta("399"), dup("00000500", AguardandoImpressao, "1234567", "89"), "12345678", ""},
        {"001", conta("001"), dup("00000500"), "00000500", ""},
        {"353", conta("353"), dup("00000500", AguardandoImpressao, "00000041", "7"), "000000427", ""},
        {"748 aguardando", conta("748"), dup("00000123"), "00124", "00124"},
        {"748 impresso", conta("748"), dup("00000123", BloquetoImpresso), "00124", ""},
        // 0123 45678 109 00012345 weighted 1, 2 from the left: 60, digit 0
        {"341 aguardando", conta("341"), dup("00012345"), "000123450", ""},
        {"341 ja impresso", conta("341"), dup("00012345", BloquetoImpresso), "", ""},
        {"outro banco aguardando", conta("104"), dup("12345"), "00012345", ""},
        {"outro banco impresso", conta("104"), dup("12345", BloquetoImpresso), "", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const NossoNumeroDaDuplicata n = nossoNumeroDaDuplicata(c.conta, c.dup);
        EXPECT_EQ(n.numero, QLatin1String(c.numero));
        EXPECT_EQ(n.numeroDaConta, QLatin1String(c.daConta));
    }
}

TEST(NossoNumero, EdicaoDoNumeroDigitado)
{
    NumeroDigitado n = conferenciaDoNumeroDigitado(conta("041"), QStringLiteral("501"), {});
    EXPECT_EQ(n.numero, QStringLiteral("00000501"));
    EXPECT_EQ(n.digito, QStringLiteral("72"));
    n = conferenciaDoNumeroDigitado(conta("341"), QStringLiteral("12345"), {});
    EXPECT_EQ(n.numero, QStringLiteral("00012345"));
    EXPECT_EQ(n.digito, QStringLiteral("0"));
    // banks without a rule keep what was typed
    n = conferenciaDoNumeroDigitado(conta("237"), QStringLiteral("77"), QStringLiteral("X"));
    EXPECT_EQ(n.numero, QStringLiteral("77"));
    EXPECT_EQ(n.digito, QStringLiteral("X"));
    for (const char *banco : {"041", "341", "389", "422"})
        EXPECT_THROW(conferenciaDoNumeroDigitado(conta(banco), QStringLiteral("12A"), {}), cv::shell::ErroDeConversao) << banco;
}

TEST(NossoNumero, ProximoNumeroMostrado)
{
    NumeroDigitado p;
    ASSERT_TRUE(proximoNossoNumero(conta("041"), QStringLiteral("00000500"), p));
    EXPECT_EQ(p.numero, QStringLiteral("00000501"));
    EXPECT_EQ(p.digito, QStringLiteral("72"));
    for (const char *banco : {"422"}) {
        NumeroDigitado q;
        ASSERT_TRUE(proximoNossoNumero(conta(banco), QStringLiteral("00000500"), q)) << banco;
        EXPECT_EQ(q.numero, QStringLiteral("00000501"));
        EXPECT_EQ(q.digito.size(), 1);
    }
    NumeroDigitado r{QStringLiteral("antes"), QStringLiteral("d")};
    EXPECT_FALSE(proximoNossoNumero(conta("237"), QStringLiteral("00000500"), r));
    EXPECT_EQ(r.numero, QStringLiteral("antes"));
}

// One home per bank rule: the digit the screen shows or records is the one the boleto prints
// (or carries in its bar code) for that number, over a range of numbers.
TEST(NossoNumero, DigitoDaTelaEhODoBanco)
{
    registraBancos();
    const auto titulo = [](TbolTitulo &t, const char *banco, const QString &numero, const char *carteira) {
        t.Cedente.ContaBancaria.Banco.setCodigo(QLatin1String(banco));
        t.Cedente.ContaBancaria.CodigoAgencia = QStringLiteral("0123");
        t.Cedente.ContaBancaria.NumeroConta = QStringLiteral("45678");
        t.Cedente.CodigoCedente = QStringLiteral("987");
        t.Carteira = QLatin1String(carteira);
        t.NossoNumero = numero;
    };
    // the nosso-número text the boleto prints
    const auto impresso = [&](const char *banco, const QString &numero, const char *carteira) {
        TbolTitulo t;
        titulo(t, banco, numero, carteira);
        QString agencia, nosso, cart, especie;
        EXPECT_TRUE(chamaFormatarBoleto(t, agencia, nosso, cart, especie)) << banco;
        return nosso;
    };
    const auto digitado = [](const char *banco, const QString &n) { return conferenciaDoNumeroDigitado(conta(banco), n, {}).digito; };
    struct Caso {
        const char *banco;
        std::function<QString(const QString &)> daTela, doBanco;   // of the 8-digit number
    };
    const Caso casos[] = {
        {"237", [](const QString &n) { return nossoNumeroDaDuplicata(conta("237"), dup(n.toLatin1().constData())).numero.mid(11); },
         [&](const QString &n) { return impresso("237", n, "09").section(u'-', -1); }},
        {"341", [&](const QString &n) { return digitado("341", n); },
         [&](const QString &n) { return impresso("341", n, "109").section(u'-', -1); }},
        {"389", [&](const QString &n) { return digitado("389", n); },
         [&](const QString &n) {
             TbolTitulo t;
             titulo(t, "389", n, "109");
             return chamaGetCampoLivreCodigoBarra(t).mid(14, 1);   // position 15 of the free field
         }},
        {"422", [&](const QString &n) { return digitado("422", n); },
         [&](const QString &n) { return impresso("422", n, "1").section(u'-', -1); }},
        // the double digit recorded after a laser account's number, against the shared routine
        // the bank's rule is written from
        {"041", [](const QString &n) {
             const QString anterior = cv::shell::IncrementaComZeros(n, -1, 8);
             return nossoNumeroDaDuplicata(conta("041"), dup(anterior.toLatin1().constData())).numero.mid(8);
         },
         [](const QString &n) { return cv::shell::DigitoDuploNossoNumero(n); }},
    };
    QStringList numeros;
    for (int i = 1; i <= 2500; ++i)
        numeros << cv::shell::IncrementaComZeros(QString::number(i * 7919 % 100000000), 0, 8);
    numeros << QStringLiteral("99999999") << QStringLiteral("10000000") << QStringLiteral("00000501");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.banco);
        int diferentes = 0;
        for (const QString &n : numeros) {
            const QString tela = c.daTela(n), banco = c.doBanco(n);
            if (tela != banco && ++diferentes <= 5)
                ADD_FAILURE() << n.toStdString() << ": " << tela.toStdString() << " != " << banco.toStdString();
            EXPECT_FALSE(tela.isEmpty()) << n.toStdString();
        }
        EXPECT_EQ(diferentes, 0);
    }
}
