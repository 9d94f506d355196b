// The older screen's tree texts and totals as functions of a snapshot: the subtotals and texts of
// each level, the "*" of a document older than the server's date, the content lists and the kind
// of the load.
#include "loads/assembly/TotaisDaArvore.h"

#include <gtest/gtest.h>

using namespace cv::loads;

namespace {

// The literals are read as UTF-8, the encoding a caption with accents would need.
QString tx(const char *t) { return QString::fromUtf8(t); }

// A fixed day stands in for the server's date, so the results do not depend on when the tests run.
const QDate Hoje(2026, 12, 18);

// A group > sector > recipient > documents snapshot (ids 1, 2, 3, then 10, 11, ...).
InstantaneoDaArvore umDestinatario(const QList<std::pair<QDate, const char *>> &documentos, quint64 geracao = 1)
{
    InstantaneoDaArvore a;
    a.geracao = geracao;
    // The third field of each node is its number of children: one sector, one recipient, n
    // documents, then 0 for each document.
    const int n = int(documentos.size());
    a.nos << NoDoInstantaneo{1, 0, 1, textoDoGrupo(tx("3"), tx("ZONA SUL"))} << NoDoInstantaneo{2, 1, 1, textoDoSetor(tx("000123"), tx("CENTRO"), {})}
          << NoDoInstantaneo{3, 2, n, tx("MERCADO BOM PRECO LTDA")};
    // Braces evaluate their fields from left to right, so id++ runs before QString::number(id):
    // node 10 carries document number 11, node 11 carries 12.
    quintptr id = 10;
    for (const auto &[data, tipo] : documentos)
        a.nos << NoDoInstantaneo{id++, 3, 0, textoDoDocumento(data, tx(tipo), QString::number(id), tx("REMETENTE"), 10, 100), data, tx(tipo), 10, 100};
    return a;
}

// An empty string means the calculation gave no new text for that node; the callers rely on this
// to keep the old one.
QString textoDe(const ResultadoDoCalculo &r, quintptr id)
{
    for (const TextoNovo &t : r.textos)
        if (t.id == id)
            return t.texto;
    return {};
}

// The tree after the result was applied, as (level, text) in tree order.
QList<std::pair<int, QString>> aplicado(const InstantaneoDaArvore &a, const ResultadoDoCalculo &r)
{
    QList<std::pair<int, QString>> nos;
    for (const NoDoInstantaneo &n : a.nos) {
        const QString novo = textoDe(r, n.id);
        nos << std::pair{n.nivel, novo.isEmpty() ? n.texto : novo};
    }
    return nos;
}

}  // namespace

// Codes are padded to four digits and names trimmed. A code that is not a number becomes 0000, and
// an empty group name drops the code too. The third argument of textoDoSetor counts only when the
// name is empty.
TEST(TotaisDaArvore, textosDosNiveis)
{
    EXPECT_EQ(textoDoGrupo(tx("3"), tx(" ZONA SUL ")), tx("0003 ZONA SUL"));
    EXPECT_EQ(textoDoGrupo(tx("x"), tx("ZONA")), tx("0000 ZONA"));
    EXPECT_EQ(textoDoGrupo(tx("3"), tx("")), tx("0000 GRUPO NAO DEFINIDO"));
    EXPECT_EQ(textoDoSetor(tx("000123"), tx("CENTRO"), tx("S1")), tx("000123 CENTRO"));
    EXPECT_EQ(textoDoSetor(tx("000123"), tx(""), tx("S1")), tx("000123 S1"));
    EXPECT_EQ(textoDoSetor(tx(""), tx(""), tx("")), tx("000000 SETOR NAO DEFINIDO"));

    const QString d = textoDoDocumento(QDate(2026, 2, 5), tx("NF/CNH"), tx("123"), tx("  ATACADO  "), 1234.5, 1234567.891);
    // The columns are fixed: the last one starts at 115 and is 12 wide, which gives 127. The
    // amounts are aligned to the right, so 1.234,50 gets two leading blanks in its 10 columns.
    ASSERT_EQ(d.size(), 127);
    EXPECT_EQ(d.mid(1, 10), tx("05/02/2026"));
    EXPECT_EQ(d.mid(13, 6), tx("NF/CNH"));
    EXPECT_EQ(d.mid(20, 12), tx("123         "));
    EXPECT_EQ(d.mid(35, 7), tx("ATACADO"));
    EXPECT_EQ(d.mid(101, 10), tx("  1.234,50"));
    EXPECT_EQ(d.mid(115, 12), tx("1.234.567,89"));
}

// Three documents of 10 and 100 add up to 30 and 300, yet count as one delivery because they share
// a recipient. The later date among them must not produce a mark.
TEST(TotaisDaArvore, subtotaisDeUmDestinatarioComTresDocumentos)
{
    const InstantaneoDaArvore a = umDestinatario({{Hoje, "NF/CNH"}, {Hoje, "NF/CNH"}, {Hoje.addDays(2), "NF/CNH"}}, 7);
    const ResultadoDoCalculo r = calculaTotais(a, Hoje);
    EXPECT_EQ(r.geracao, 7u);
    EXPECT_FALSE(r.cancelado);
    ASSERT_EQ(r.textos.size(), 3);  // documents keep their texts
    const QString sufixo = tx("     3             30,00          300,00");
    const QString grupo = textoDe(r, 1), setor = textoDe(r, 2), destinatario = textoDe(r, 3);
    EXPECT_EQ(grupo, tx("0003 ZONA SUL").leftJustified(82) + tx("      1      ") + sufixo);
    EXPECT_EQ(setor, tx("000123 CENTRO").leftJustified(79) + tx("      1      ") + sufixo);
    // The recipient line leaves 13 blanks where the group and the sector show their deliveries.
    EXPECT_EQ(destinatario, tx("MERCADO BOM PRECO LTDA").leftJustified(77) + tx("             ") + sufixo);
    for (const QString &t : {grupo, setor, destinatario})
        EXPECT_FALSE(t.contains(u'*'));
    EXPECT_EQ(r.total.documentos, 3);
    EXPECT_EQ(r.total.entregas, 1);
    EXPECT_DOUBLE_EQ(r.total.peso, 30);
    EXPECT_DOUBLE_EQ(r.total.valor, 300);

    // Only levels and texts are passed on, so these figures are read back out of the formatted
    // lines.
    const ConteudoDaArvore c = conteudoDaArvore(aplicado(a, r));
    EXPECT_EQ(c.entregas, 1);
    EXPECT_EQ(c.documentos, 3);
    EXPECT_DOUBLE_EQ(c.peso, 30);
    EXPECT_DOUBLE_EQ(c.valor, 300);
    ASSERT_EQ(c.grupos.size(), 1);
    EXPECT_EQ(c.grupos[0].nome, tx("ZONA SUL"));
    EXPECT_EQ(c.grupos[0].valor, tx("300,00"));
    ASSERT_EQ(c.setores.size(), 1);
    EXPECT_EQ(c.setores[0].nome, tx("000123 CENTRO"));
    EXPECT_EQ(c.documentosDaCarga.size(), 3);
    EXPECT_EQ(c.tipoDaCarga, tx("NF/CNH"));
}

TEST(TotaisDaArvore, documentoAnteriorMarcaUmaVezSo)
{
    // Only the middle document, of 17 December, is older than Hoje; each level above it must still
    // get exactly one mark.
    InstantaneoDaArvore a = umDestinatario({{Hoje, "PEDIDO"}, {Hoje.addDays(-1), "PEDIDO"}, {Hoje, "PEDIDO"}});
    ResultadoDoCalculo r = calculaTotais(a, Hoje);
    for (quintptr id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(textoDe(r, id).count(u'*'), 1);
    }
    EXPECT_TRUE(textoDe(r, 1).startsWith(tx("0003 ZONA SUL* ")));
    // the second run reads the marked texts back
    for (NoDoInstantaneo &n : a.nos)
        if (const QString t = textoDe(r, n.id); !t.isEmpty())
            n.texto = t;
    r = calculaTotais(a, Hoje);
    for (quintptr id : {1, 2, 3})
        EXPECT_EQ(textoDe(r, id).count(u'*'), 1) << id;
    // The name column is 77 wide, followed by 13 for deliveries and 40 for the totals. The same
    // size after a second run shows that the old totals and mark were replaced, not appended to.
    EXPECT_EQ(textoDe(r, 3).size(), 77 + 53);
    EXPECT_EQ(conteudoDaArvore(aplicado(a, r)).tipoDaCarga, tx("PEDIDO"));
}

TEST(TotaisDaArvore, tipoDaCargaEConteudoComRaizAindaSemTotais)
{
    // An empty kind takes the first type found, two different types give AMBOS, and AMBOS stays
    // whatever follows.
    EXPECT_EQ(tipoDaCarga({}, tx("NF/CNH")), tx("NF/CNH"));
    EXPECT_EQ(tipoDaCarga(tx("NF/CNH"), tx("PEDIDO")), tx("AMBOS"));
    EXPECT_EQ(tipoDaCarga(tx("PEDIDO"), tx("NF/CNH")), tx("AMBOS"));
    EXPECT_EQ(tipoDaCarga(tx("AMBOS"), tx("PEDIDO")), tx("AMBOS"));

    const InstantaneoDaArvore a = umDestinatario({{Hoje, "PEDIDO"}, {Hoje, "NF/CNH"}});
    const ConteudoDaArvore c = conteudoDaArvore(aplicado(a, calculaTotais(a, Hoje)));
    EXPECT_EQ(c.tipoDaCarga, tx("AMBOS"));
    // a root whose calculation has not reported yet counts nothing, but its documents are listed
    const ConteudoDaArvore antes = conteudoDaArvore(aplicado(a, ResultadoDoCalculo{}));
    // The counts come from the totals in the texts, not from counting document nodes, hence 0 here
    // beside two listed documents.
    EXPECT_EQ(antes.documentos, 0);
    EXPECT_TRUE(antes.grupos.isEmpty());
    EXPECT_EQ(antes.documentosDaCarga.size(), 2);
    EXPECT_EQ(conteudoDaArvore({}).tipoDaCarga, QString());
}

TEST(TotaisDaArvore, calculoCanceladoParaNoCaminho)
{
    const InstantaneoDaArvore a = umDestinatario({{Hoje, "NF/CNH"}});
    // The flag is already set before the call, so the run must report itself cancelled with fewer
    // than the three texts of a full one.
    std::atomic_bool cancelar{true};
    const ResultadoDoCalculo r = calculaTotais(a, Hoje, &cancelar);
    EXPECT_TRUE(r.cancelado);
    EXPECT_LT(r.textos.size(), 3);
}
