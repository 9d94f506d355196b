// The return screen's own reader over one fixture file per layout (008 CNAB 240 T and U, 748,
// 001 on two lines, the generic 400 columns of 237, 041, 389 and 341 with their adjustments),
// and the files it refuses naming line and positions.
#include "collection/RetornoDoBanco.h"

#include "tests/support/PrintQString.h"
#include "tests/support/TestEnv.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace cv;
using collection::DetalheDoRetorno;
using collection::ErroDoRetorno;

namespace {

QByteArray fixture(const char *nome)
{
    QFile f(test::sourceDir() + QStringLiteral("/collection/tests/retornos/") + QLatin1String(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString dia(QDate d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("-"); }
QString valor(double v) { return QString::number(v, 'f', 2); }

// One detail as one line: the line, key, occurrence, dates, nosso número, amounts, motives.
QString resumo(const DetalheDoRetorno &d)
{
    return QStringList{QStringLiteral("L%1").arg(d.linha), d.empresa, d.fatura, d.serie, d.ordem, d.ocorrencia, dia(d.dataDaOcorrencia),
                       dia(d.dataDoCredito), d.nossoNumero, valor(d.tarifa), valor(d.outrasDespesas), valor(d.iof), valor(d.valorPago),
                       valor(d.juros), QStringList{d.motivos[0].trimmed(), d.motivos[1].trimmed(), d.motivos[2].trimmed()}.join(u',')}
        .join(u'|');
}

QString leitura(const QByteArray &conteudo)
{
    const collection::ArquivoDeRetorno a = collection::leRetornoDoBanco(conteudo);
    QStringList s{QStringLiteral("banco ") + a.banco};
    for (const DetalheDoRetorno &d : a.detalhes)
        s << resumo(d);
    return s.join(u'\n');
}

QString recusa(const QByteArray &conteudo)
{
    try {
        collection::leRetornoDoBanco(conteudo);
    } catch (const ErroDoRetorno &e) {
        return e.mensagem;
    }
    return QStringLiteral("lido");
}

// Replaces the text at a 1-based position of the 1-based line.
QByteArray troca(QByteArray conteudo, int linha, int posicao, const QByteArray &texto)
{
    QList<QByteArray> l = conteudo.split('\n');
    l[linha - 1].replace(posicao - 1, texto.size(), texto);
    return l.join('\n');
}

TEST(LeituraDoRetorno, eachLayoutReadsItsFixtureIntoTheExpectedDetails)
{
    const struct {
        const char *arquivo, *esperado;
    } casos[] = {
        // the interest taken out of the amount paid
        {"retorno237.RET", "banco 237\n"
                           "L2|01|00000961|F01|001/002|06|18/12/2026|19/12/2026|000000000042|2.50|1.00|0.40|95.00|5.00|0A,0B,0C\n"
                           "L3|01|00000961|F01|002/002|02|18/12/2026|-||2.50|1.00|0.40|95.00|5.00|,,"},
        // no IOF, other expenses added to the amount paid
        {"retorno041.RET", "banco 041\n"
                           "L2|01|00000962|F01|001/001|06|18/12/2026|19/12/2026|12345678|2.50|1.00|0.00|101.00|5.00|11,12,13"},
        {"retorno389.RET", "banco 389\n"
                           "L2|01|00000963|F01|001/001|06|18/12/2026|19/12/2026|00000012345|2.50|1.00|0.40|100.00|5.00|21,22,23"},
        // fee added, interest taken out; occurrence 57 has its one motive at 302-307
        {"retorno341.RET", "banco 341\n"
                           "L2|01|00000964|F01|001/002|06|18/12/2026|19/12/2026|1234567|2.50|1.00|0.40|97.50|5.00|31,32,33\n"
                           "L3|01|00000964|F01|002/002|57|18/12/2026|19/12/2026|1234568|2.50|1.00|0.40|97.50|5.00|123456,,"},
        // no company or series, the invoice field is the nosso número, two interest fields, credit date year first
        {"retorno748.RET", "banco 748\n"
                           "L2||20001||001/001|06|18/12/2026|19/12/2026|20001|1.50|0.00|0.00|100.00|0.75|A1,B2,C3"},
        // company and series of the layout, dates and amounts on the second line
        {"retorno001.RET", "banco 001\n"
                           "L2|01|00000965|F01|001/001|06|18/12/2026|19/12/2026||0.00|0.10|0.00|150.00|2.00|01,02,03"},
        // batch header skipped, T then U, a zero credit date is no date
        {"retorno008.RET", "banco 008\n"
                           "L3|01|00000966|F01|001/001|06|18/12/2026|19/12/2026|0000000001234|3.50|0.25|0.00|200.00|1.00|00,00,00\n"
                           "L5|01|00000967|F01|001/001|02|17/12/2026|-|0000000001235|0.00|0.00|0.30|0.00|0.00|AA,BB,CC"},
    };
    for (const auto &c : casos) {
        const QByteArray conteudo = fixture(c.arquivo);
        ASSERT_FALSE(conteudo.isEmpty()) << c.arquivo;
        EXPECT_EQ(leitura(conteudo), QString::fromLatin1(c.esperado)) << c.arquivo;
    }
}

TEST(LeituraDoRetorno, malformedFilesAreRefusedNamingLineAndPositions)
{
    const QByteArray r748 = fixture("retorno748.RET"), r008 = fixture("retorno008.RET"), r001 = fixture("retorno001.RET");
    const QByteArray r237 = fixture("retorno237.RET");
    QByteArray semU = r008;
    semU = troca(semU, 4, 14, "X");
    QList<QByteArray> l001 = r001.split('\n');
    const QByteArray soPrimeira = l001[0] + '\n' + l001[1] + '\n';
    const struct {
        const char *caso;
        QByteArray conteudo;
        QString mensagem;
    } casos[] = {
        {"748 valor pago", troca(r748, 2, 254, "00000001X"), QStringLiteral("Linha 2, posições 254-266: valor inválido")},
        {"748 data do crédito", troca(r748, 2, 331, "261332"), QStringLiteral("Linha 2, posições 331-336: valor inválido")},
        {"008 data impossível no segmento U", troca(r008, 4, 138, "31022026"), QStringLiteral("Linha 4, posições 138-145: valor inválido")},
        {"008 tarifa", troca(r008, 3, 194, "0000000000003,5"), QStringLiteral("Linha 3, posições 194-208: valor inválido")},
        {"008 sem segmento U", semU, QStringLiteral("Linha 4: o segmento T não é seguido do segmento U (posições 8 e 14)")},
        {"001 sem a segunda linha", soPrimeira, QStringLiteral("Linha 3: falta a segunda linha do detalhe")},
        {"001 valor na segunda linha", troca(r001, 3, 306, "ABC"), QStringLiteral("Linha 3, posições 306-318: valor inválido")},
        {"237 sem RETORNO", troca(r237, 1, 3, "REMESSA"), QString::fromUtf8(collection::RetornoInvalido)},
        // a CNAB 240 return of another bank: starts with "0" and lacks "RETORNO"
        {"CNAB 240 do banco 041", troca(r008, 1, 1, "041"), QString::fromUtf8(collection::RetornoInvalido)},
        // 008 in a 400-column header is not the CNAB 240 this reader knows
        {"008 em 400 colunas", troca(r237, 1, 77, "008"), QString::fromUtf8(collection::RetornoInvalido)},
    };
    for (const auto &c : casos) {
        const QString m = recusa(c.conteudo);
        EXPECT_TRUE(m.startsWith(c.mensagem)) << c.caso << ": " << m.toStdString();
    }
}

} // namespace

namespace {

// The generic columns read the credit date at 296-301, where bank 104 ends its own (294-299):
// what does not convert there is no credit date for a bank the columns have no record of, while
// a bank whose record reads its credit date there still has the file refused.
TEST(LeituraDoRetorno, aCreditDateThatDoesNotConvertInTheGenericColumnsIsNone)
{
    const QByteArray r237 = fixture("retorno237.RET");
    const QByteArray de104 = troca(troca(r237, 1, 77, "104"), 2, 294, "181226  ");
    const collection::ArquivoDeRetorno a = collection::leRetornoDoBanco(de104);
    ASSERT_EQ(a.banco, QStringLiteral("104"));
    ASSERT_FALSE(a.detalhes.isEmpty());
    EXPECT_FALSE(a.detalhes[0].dataDoCredito.isValid());
    EXPECT_TRUE(a.detalhes[0].dataDaOcorrencia.isValid());
    EXPECT_TRUE(recusa(troca(r237, 2, 294, "181226  ")).startsWith(QStringLiteral("Linha 2, posições 296-301: valor inválido")))
        << recusa(troca(r237, 2, 294, "181226  ")).toStdString();
    EXPECT_TRUE(recusa(troca(de104, 2, 111, "321326")).startsWith(QStringLiteral("Linha 2, posições 111-116: valor inválido")));
}

} // namespace
