// The return file's two line layouts, the list of loads the server accepts, and that a file that
// was not written marks no load.
#include "loads/assembly/ArquivoRetorno.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cv::loads;

namespace {

QString q(const char *t) { return QString::fromUtf8(t); }

}  // namespace

TEST(ArquivoRetorno, linhasDosDoisLayouts)
{
    // Each case gives the load and order as typed and the whole expected line. Leading zeros do
    // not count towards the load's four digits: 000000012345 is 12345 and gives 1234, while
    // 000000000012 is 12 and gives 0012.
    struct Caso {
        const char *carga, *pedido, *padrao;
    };
    // the load keeps its first 4 digits once it has more; the order its last 10
    for (const Caso &c : {Caso{"000000012345", "123", "12340000000123"}, Caso{"000000000012", "123456789012", "00123456789012"},
                          Caso{"7", " 55 ", "00070000000055"}}) {
        SCOPED_TRACE(c.carga);
        const auto linha = linhaRetornoPadrao(q(c.carga), q(c.pedido));
        ASSERT_TRUE(linha.has_value());
        EXPECT_EQ(*linha, q(c.padrao));
        // Four digits of load and ten of order, with no separator, so a reader can only split the
        // line by position.
        EXPECT_EQ(linha->size(), 14);
    }
    // The text a load carries before its first save has no number to write, so there is no line at
    // all.
    EXPECT_FALSE(linhaRetornoPadrao(q("NOVA CARGA"), q("1")).has_value());

    // The plate loses its hyphen, the type turns to capitals, and the CNPJ loses only the blanks
    // around it. The order is filled with zeros to ten digits.
    EXPECT_EQ(linhaRetornoParticular(q("ABC-1234"), q("Transbordo"), q(" 12.345.678/0001-95 "), q("123")),
              q("ABC1234,TRANSBORDO,12.345.678/0001-95,0000000123"));
    // Without punctuation and blanks the plate is ABC1234XYZW, eleven characters, and is cut to
    // the first ten. The order keeps its last ten digits.
    EXPECT_EQ(linhaRetornoParticular(q("[A B/C.1{2}3-4]XYZW"), q("Normal"), q("1"), q("123456789012")), q("ABC1234XYZ,NORMAL,1,3456789012"));
}

TEST(ArquivoRetorno, listaDeCargasSoComNumerosEntreAspas)
{
    EXPECT_EQ(listaDeCargas({q("000000000012"), q(" 000000000013 ")}), q("'000000000012','000000000013'"));
    // A blank after the comma is accepted, and a repeated load is dropped while the first one
    // keeps its place.
    const auto lidas = cargasDaLista(q("'000000000012', '000000000013','000000000012'"));
    ASSERT_TRUE(lidas.has_value());
    EXPECT_EQ(*lidas, (QStringList{q("000000000012"), q("000000000013")}));
    // The list is taken whole or not at all: in '12','x' the valid first entry does not save the
    // rest.
    for (const char *ruim : {"", "''", "'12','x'", "12", "'12') or ('1'='1", "'1'2'", "'12',", "'12';'13'"}) {
        SCOPED_TRACE(ruim);
        EXPECT_FALSE(cargasDaLista(q(ruim)).has_value());
    }
}

TEST(ArquivoRetorno, arquivoCompletoAntesDeMarcarAsCargas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The extension is added only to a name that has none.
    EXPECT_EQ(caminhoDoArquivoRetorno(dir.path(), q("retorno")), QDir(dir.path()).filePath(q("retorno.TXT")));
    EXPECT_EQ(caminhoDoArquivoRetorno(dir.path(), q("retorno.csv")), QDir(dir.path()).filePath(q("retorno.csv")));

    // Three orders in two loads, so the marking below must name the first load once although it
    // has two lines.
    const QList<PedidoNoArquivo> pedidos{{q("ABC-1234"), q("000000012345"), q("123")},
                                         {q("ABC-1234"), q("000000012345"), q("124")},
                                         {q("XYZ9A99"), q("000000000012"), q("7")}};
    QStringList marcadas;
    int chamadas = 0;
    // Counts the calls as well as keeping the list, so that both a second call and an unwanted one
    // show up.
    const auto marca = [&](const QStringList &c) {
        ++chamadas;
        marcadas = c;
    };
    const QString caminho = caminhoDoArquivoRetorno(dir.path(), q("retorno"));
    // An empty answer means success; on failure the answer is a text.
    EXPECT_EQ(gravaArquivoRetorno(caminho, pedidos, LayoutDoRetorno{}, marca), QString());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Every line ends in CR LF, the last one too.
    EXPECT_EQ(f.readAll(), QByteArray("12340000000123\r\n12340000000124\r\n00120000000007\r\n"));
    EXPECT_EQ(chamadas, 1);
    // Loads are marked by their full number, not by the four digits written to the file, which
    // different loads can share.
    EXPECT_EQ(marcadas, (QStringList{q("000000012345"), q("000000000012")}));

    // a folder that does not exist, or a load number that is not one: no file, nothing marked
    chamadas = 0;
    EXPECT_FALSE(gravaArquivoRetorno(QDir(dir.path()).filePath(q("nao/existe/retorno.TXT")), pedidos, LayoutDoRetorno{}, marca).isEmpty());
    const QString outro = caminhoDoArquivoRetorno(dir.path(), q("outro"));
    // The first order is valid and the second is not. The file must not exist even with the first
    // line alone.
    EXPECT_FALSE(gravaArquivoRetorno(outro, {pedidos[0], {q("ABC1234"), q("NOVA CARGA"), q("1")}}, LayoutDoRetorno{}, marca).isEmpty());
    EXPECT_FALSE(QFile::exists(outro));
    EXPECT_EQ(chamadas, 0);

    // the particular shipper's form carries the chosen type and CNPJ
    const LayoutDoRetorno particular{true, q("Normal"), q("12.345.678/0001-95")};
    EXPECT_EQ(linhasDoArquivoRetorno({pedidos[2]}, particular), QStringList{q("XYZ9A99,NORMAL,12.345.678/0001-95,0000000007")});
}
