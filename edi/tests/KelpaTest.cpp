// The Kelpa firm's line read as a row: the series rule, the invoice number, the implied decimals,
// the address cut and the fields that do not convert.
#include "edi/partners/Kelpa.h"

#include <gtest/gtest.h>

using namespace cv;

namespace {

// Builds a 347-column line from texts at 1-based positions. A two-letter text at 346 ends exactly
// on the last column; anything longer there would lengthen the line.
QString linhaKelpa(std::initializer_list<std::pair<int, const char *>> campos)
{
    QString l(347, u' ');
    for (const auto &[inicio, texto] : campos) {
        const QString t = QString::fromUtf8(texto);
        l.replace(inicio - 1, t.size(), t);
    }
    return l;
}

TEST(LinhaKelpa, aSerieDaRegraENumeroDaNota)
{
    // UNI, 001, S/U and blank or empty series all become NF. Any other series is kept, trimmed: "
    // 2 " gives 2.
    const struct {
        const char *serie, *esperada;
    } series[] = {{"UNI", "NF"}, {"001", "NF"}, {"S/U", "NF"}, {"   ", "NF"}, {"", "NF"}, {" 2 ", "2"}, {"A1", "A1"}};
    for (const auto &s : series)
        EXPECT_EQ(edi::kelpa::serieDaRegra(QString::fromUtf8(s.serie)), QString::fromUtf8(s.esperada)) << s.serie;
    // Leading zeros go only when the whole field is a number, so 00A1234 stays as it is. All zeros
    // give 0, not an empty text.
    const struct {
        const char *campo, *esperado;
    } notas[] = {{"0012345", "12345"}, {"00A1234", "00A1234"}, {"0000000", "0"}, {"1000000", "1000000"}};
    for (const auto &n : notas)
        EXPECT_EQ(edi::kelpa::numeroDaNota(QString::fromUtf8(n.campo)), QString::fromUtf8(n.esperado)) << n.campo;
}

TEST(LinhaKelpa, osCamposDoRegistro)
{
    // Longer than the 60 characters kept, yet it ends before column 164, so the next field does
    // not overwrite it.
    const QString endereco = QStringLiteral("RUA DAS FLORES DO JARDIM BOTANICO DE SAO PAULO NUMERO 1234 FUNDOS B");   // 68
    // The bytes of endereco.toUtf8() live until the end of this statement, long enough because
    // linhaKelpa copies the text into the line.
    const QString l = linhaKelpa({{7, "61234567000117"}, {27, "73444555000104"}, {44, "11122233344"}, {56, "LOJA CENTRAL"},
                                  {96, endereco.toUtf8().constData()}, {164, "CENTRO"}, {179, "SAO PAULO"}, {209, "SP"},
                                  {212, "01002000"}, {235, "LJ01"}, {240, "0012345"}, {247, "UNI"}, {250, "00000000012345"},
                                  {264, "0000003"}, {271, "000000000012500"}, {292, "61234567000117"}, {306, "PED0001"},
                                  {316, "14/06/2026"}, {326, "31/02/2026"}, {336, "CARROVELOX"}, {346, "NF"}});
    const edi::kelpa::RegistroKelpa r = edi::kelpa::leRegistroKelpa(l);
    EXPECT_EQ(r.cnpjRemetente, QStringLiteral("61.234.567/0001-17"));
    EXPECT_EQ(r.cnpjDestinatario, QStringLiteral("73.444.555/0001-04"));
    EXPECT_EQ(r.endereco, endereco.left(60));
    EXPECT_EQ(r.cidade, QStringLiteral("SAO PAULO"));
    EXPECT_EQ(r.cep, QStringLiteral("01002000"));
    EXPECT_EQ(r.setor, QStringLiteral("LJ01"));
    EXPECT_EQ(r.notaFiscal, QStringLiteral("12345"));
    EXPECT_EQ(r.serie, QStringLiteral("NF"));
    // An ASSERT, since the lines below dereference these optional values.
    ASSERT_TRUE(r.valorDaNota && r.peso && r.volumes);
    // Each number has its own implied decimals: the amount has two (12345 is 123.45), the weight
    // three (12500 is 12.5) and the volumes none.
    EXPECT_DOUBLE_EQ(*r.valorDaNota, 123.45);
    EXPECT_DOUBLE_EQ(*r.peso, 12.5);
    EXPECT_DOUBLE_EQ(*r.volumes, 3);
    EXPECT_EQ(r.pedido, QStringLiteral("PED0001"));
    EXPECT_EQ(r.emissaoNotaFiscal, QDate(2026, 6, 14));
    EXPECT_FALSE(r.emissaoPedido) << "31/02 is no date: left null";
    EXPECT_EQ(r.tipoDeRegistro, QStringLiteral("NF"));
    EXPECT_TRUE(edi::kelpa::linhaDeNota(l));

    // An amount with a comma and a blank weight both come back as no value rather than 0, and
    // neither stops the rest of the line from being read.
    const edi::kelpa::RegistroKelpa semNumeros = edi::kelpa::leRegistroKelpa(linhaKelpa({{240, "0000000"}, {250, "12,5"}}));
    EXPECT_FALSE(semNumeros.valorDaNota);
    EXPECT_FALSE(semNumeros.peso) << "a blank weight is no number";
    EXPECT_EQ(semNumeros.notaFiscal, QStringLiteral("0"));
}

}  // namespace
