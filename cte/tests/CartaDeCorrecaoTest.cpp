// The correction letter's corrections XML against the official event schema, its refusals, the
// letter's event sequence and our reader of the registered letter's file.
#include "cte/CartaDeCorrecao.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace cv;
using namespace cv::cte;

namespace {

// The tests validate against the official file, so a correction they accept is one the published
// schema accepts.
QString esquemaDaCarta() { return QDir(test::schemasDir()).filePath(QStringLiteral("CTe_2.00/evCCeCTe_v2.00.xsd")); }

// The arguments follow the member order of CorrecaoDoCCe, since the braces fill it by position.
// The four short texts are read as Latin-1 and must stay plain ASCII, while the value is a QString
// and may carry accents.
CorrecaoDoCCe correcao(const char *lote, const char *ordem, const char *grupo, const char *campo, const QString &valor)
{
    return {QLatin1String(lote), QLatin1String(ordem), QLatin1String(grupo), QLatin1String(campo), valor};
}

// The accented literal as the official schema publishes it.
QString literalDoEsquema()
{
    // The text is taken from the schema rather than from the program's constant, so an error in
    // the constant cannot confirm itself. If the file cannot be opened the result is empty, and
    // the length check in the caller fails.
    QFile f(esquemaDaCarta());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString texto = QString::fromUtf8(f.readAll());
    // The pattern includes the accents of "Correção é", so it selects the accented literal among
    // the values the schema allows. With no match, captured(1) is an empty string.
    const auto m = QRegularExpression(QStringLiteral("enumeration value=\"(A Carta de Correção é[^\"]*)\"")).match(texto);
    return m.captured(1);
}

} // namespace

TEST(CartaDeCorrecao, theCorrectionsOfEveryRowGoInOrderTrimmedEscapedAndValid)
{
    // The rows arrive sorted by item number and then by letter, as the event needs them: natOp
    // from letter 001, xObs from 002, then nro as the second item of 001. Grouping them by letter
    // would put nro second and break the checks below. The blanks around the group and the first
    // value must disappear.
    const CorrecoesMontadas m = montaCorrecoes({correcao("001", "001", " ide ", "natOp", QStringLiteral("  PRESTACAO DE SERVICO  ")),
                                                correcao("002", "001", "compl", "xObs", QStringLiteral("Entrega A & B <fundos>")),
                                                correcao("001", "002", "enderDest", "nro", QStringLiteral("120"))},
                                               esquemaDaCarta());
    ASSERT_TRUE(m.recusa.isEmpty()) << m.recusa.toStdString();
    // The block is validated although it declares no namespace, so errosDasCorrecoes has to accept
    // it in the form in which it is later placed inside the event.
    EXPECT_TRUE(errosDasCorrecoes(m.xml, esquemaDaCarta()).isEmpty());
    // no namespace of its own: it takes the event's
    EXPECT_TRUE(m.xml.startsWith(QStringLiteral("<evCCeCTe><descEvento>Carta de Correção</descEvento><infCorrecao>")));
    const xml::Document d = xml::Document::parse(m.xml);
    // Plain element names work in these paths because the block, read alone, is in no namespace.
    const QList<xml::Node> grupos = d.select(QStringLiteral("/evCCeCTe/infCorrecao"));
    ASSERT_EQ(grupos.size(), 3);
    EXPECT_EQ(d.evaluateString(QStringLiteral("string(/evCCeCTe/infCorrecao[1]/grupoAlterado)")), QStringLiteral("ide"));
    EXPECT_EQ(d.evaluateString(QStringLiteral("string(/evCCeCTe/infCorrecao[1]/valorAlterado)")), QStringLiteral("PRESTACAO DE SERVICO"));
    // Reading the value back gives the original characters, which is possible only if & and < were
    // escaped when written; otherwise the parse above would already have failed.
    EXPECT_EQ(d.evaluateString(QStringLiteral("string(/evCCeCTe/infCorrecao[2]/valorAlterado)")), QStringLiteral("Entrega A & B <fundos>"));
    EXPECT_EQ(d.evaluateString(QStringLiteral("string(/evCCeCTe/infCorrecao[3]/campoAlterado)")), QStringLiteral("nro"));
    const QString literal = literalDoEsquema();
    // The length confirms that the whole literal was captured before it is compared, so two empty
    // strings cannot pass as equal.
    ASSERT_EQ(literal.size(), 572);
    EXPECT_EQ(d.evaluateString(QStringLiteral("string(/evCCeCTe/xCondUso)")), literal);
}

TEST(CartaDeCorrecao, aLetterWithoutItemsOrOutsideTheSchemaIsRefusedBeforeSending)
{
    // The schema's own messages follow the fixed opening of a refusal, so inicioDaRecusa is
    // compared with the start of the text only.
    struct Caso {
        const char *nome;
        QList<CorrecaoDoCCe> correcoes;
        QString inicioDaRecusa;
    };
    // With no rows there is no letter number to name, so the message says "Esta"; an empty row
    // from letter 002 is refused by number even though letter 001 is complete. The last two pass
    // that check and fail in the schema: a field name of 22 characters, and a value of three
    // blanks that is empty once trimmed.
    const QList<Caso> casos{
        {"no rows", {}, QString::fromUtf8("Esta Carta de Correção não tem itens corrigidos!")},
        // the corrections query joins items to letters: an empty letter gives one empty row
        {"empty letter after a full one",
         {correcao("001", "001", "ide", "natOp", QStringLiteral("X")), correcao("002", "", "", "", QString())},
         QString::fromUtf8("A Carta de Correção 002 não tem itens corrigidos!")},
        {"a field name longer than the event allows",
         {correcao("001", "001", "ide", "campoComNomeMuitoLongo", QStringLiteral("X"))},
         QString::fromUtf8("A Carta de Correção não está de acordo com o esquema do SEFAZ:\r")},
        {"a field without value", {correcao("001", "001", "ide", "natOp", QStringLiteral("   "))},
         QString::fromUtf8("A Carta de Correção não está de acordo com o esquema do SEFAZ:\r")},
    };
    for (const Caso &c : casos) {
        const CorrecoesMontadas m = montaCorrecoes(c.correcoes, esquemaDaCarta());
        // A refusal comes with an empty XML, so a caller that sees recusa filled has nothing it
        // could send by mistake.
        EXPECT_TRUE(m.xml.isEmpty()) << c.nome;
        EXPECT_TRUE(m.recusa.startsWith(c.inicioDaRecusa)) << c.nome << ": " << m.recusa.toStdString();
    }
}

TEST(CartaDeCorrecao, theOldFixedConditionsTextIsNotAcceptedByTheSchema)
{
    // the text the screens used to send: neither of the two literals the schema allows
    const QString antigo = QString::fromUtf8(
        "Condições de uso da Carta de Correção, informar a literal :“A Carta de Correção é disciplinada pelo Art.58-B  do "
        "CONVÊNIO/SINIEF 06/89: Fica permitida a utilização de carta de correção, para regularização de erro ocorrido a emissão de "
        "documentos fiscais relativos à prestação  de  serviço  de  transporte,  desde que o erro não esteja relacionado com: I - "
        "as variáveis que determinam o valor do imposto tais como: base de cálculo, alíquota, diferença de preço, quantidade, valor "
        "da prestação;II - a correção de dados cadastrais que implique mudança do emitente, tomador, remetente ou do "
        "destinatário;III - a data de emissão ou de saída.");
    // The length pins the text, double blanks included, so an accidental edit of this literal is
    // noticed.
    EXPECT_EQ(antigo.size(), 636);
    // Everything apart from xCondUso is a minimal valid letter. The last check replaces just that
    // text with the program's constant and expects no errors, which proves that the text alone
    // caused the failure. The replacement works on a copy because replace() changes its string in
    // place.
    const QString xml = QStringLiteral("<evCCeCTe><descEvento>Carta de Correção</descEvento><infCorrecao><grupoAlterado>ide</grupoAlterado>"
                                       "<campoAlterado>natOp</campoAlterado><valorAlterado>X</valorAlterado></infCorrecao><xCondUso>") +
                        antigo + QStringLiteral("</xCondUso></evCCeCTe>");
    EXPECT_FALSE(errosDasCorrecoes(xml, esquemaDaCarta()).isEmpty());
    EXPECT_TRUE(errosDasCorrecoes(QString(xml).replace(antigo, QString::fromUtf8(CondicoesDeUsoDaCCe)), esquemaDaCarta()).isEmpty());
}

TEST(CartaDeCorrecao, theSequenceIsTheSecondAndThirdCharacterOfTheLetterNumber)
{
    // The number is trimmed before the characters are taken: " 002 " gives 02, while counting from
    // its leading blank would give 00. The first digit is dropped, so 012 becomes 12.
    const QList<QPair<QString, QString>> casos{{"001", "01"}, {"003", "03"}, {"012", "12"}, {" 002 ", "02"}};
    for (const auto &c : casos)
        EXPECT_EQ(sequenciaDaCarta(c.first), c.second) << c.first.toStdString();
}

TEST(CartaDeCorrecao, theReaderFillsTheLetterAndItsCorrectionsFromTheRegisteredFile)
{
    const QString chave = QStringLiteral("35261211222333000181570010000004011000004013");
    // A registered file holds the event and the authority's answer side by side. The key fills %1
    // in three places, the conditions text %2 and the sequence %3. Passing all three to one arg()
    // call replaces them in a single pass, so nothing inside an inserted text is taken for a
    // marker.
    const QString arquivo =
        QStringLiteral("<procEventoCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"2.00\"><eventoCTe versao=\"2.00\">"
                       "<infEvento Id=\"ID110110%1%3\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chCTe>%1</chCTe>"
                       "<dhEvento>2026-12-05T10:20:30</dhEvento><tpEvento>110110</tpEvento><nSeqEvento>02</nSeqEvento>"
                       "<detEvento versaoEvento=\"2.00\"><evCCeCTe><descEvento>Carta de Correcao</descEvento>"
                       "<infCorrecao><grupoAlterado>ide</grupoAlterado><campoAlterado>natOp</campoAlterado><valorAlterado>NOVA</valorAlterado></infCorrecao>"
                       "<infCorrecao><grupoAlterado>compl</grupoAlterado><campoAlterado>xObs</campoAlterado><valorAlterado>OBS</valorAlterado></infCorrecao>"
                       "<xCondUso>%2</xCondUso></evCCeCTe></detEvento></infEvento></eventoCTe>"
                       "<retEventoCTe versao=\"2.00\"><infEvento Id=\"ID135260000000777\"><tpAmb>2</tpAmb><cOrgao>35</cOrgao><cStat>135</cStat>"
                       "<xMotivo>Evento registrado e vinculado a CT-e</xMotivo><chCTe>%1</chCTe><tpEvento>110110</tpEvento>"
                       "<xEvento>Carta de Correcao</xEvento><nSeqEvento>02</nSeqEvento><nProt>135260000000777</nProt></infEvento></retEventoCTe>"
                       "</procEventoCTe>")
            .arg(chave, QString::fromUtf8(CondicoesDeUsoDaCCe), QStringLiteral("02"));
    const CartaDeCorrecaoLida c = leCartaDeCorrecao(arquivo);
    ASSERT_TRUE(c.lida);
    // Both halves contain an infEvento with an Id. The reader must take the event's, built from
    // the key, and not the answer's ID135260000000777.
    EXPECT_EQ(c.Id, QStringLiteral("ID110110") + chave + QStringLiteral("02"));
    EXPECT_EQ(c.chCTe, chave);
    EXPECT_EQ(c.cOrgao, QStringLiteral("35"));
    EXPECT_EQ(c.dhEvento, QStringLiteral("2026-12-05T10:20:30"));
    EXPECT_EQ(c.nSeqEvento, QStringLiteral("02"));
    EXPECT_EQ(c.descEvento, QStringLiteral("Carta de Correcao"));
    EXPECT_EQ(c.xCondUso, QString::fromUtf8(CondicoesDeUsoDaCCe));
    // Status, event name and protocol come from the answer's half, as the event itself holds none
    // of them.
    EXPECT_EQ(c.cStat, QStringLiteral("135"));
    EXPECT_EQ(c.xEvento, QStringLiteral("Carta de Correcao"));
    EXPECT_EQ(c.nProt, QStringLiteral("135260000000777"));
    ASSERT_EQ(c.infCorrecao.size(), 2);
    // The corrections keep the order of the file, so the second one is at index 1.
    EXPECT_EQ(c.infCorrecao[1].grupo, QStringLiteral("compl"));
    EXPECT_EQ(c.infCorrecao[1].campo, QStringLiteral("xObs"));
    EXPECT_EQ(c.infCorrecao[1].valor, QStringLiteral("OBS"));

    // Text that is not XML, and an answer without the event around it, are both reported through
    // lida instead of an exception, so callers must test lida before using the other fields.
    EXPECT_FALSE(leCartaDeCorrecao(QStringLiteral("não é XML")).lida);
    EXPECT_FALSE(leCartaDeCorrecao(QStringLiteral("<retEventoCTe/>")).lida);
}
