/*
 * Computes the subtotals of a document tree from a flat snapshot, writes them into fixed-width
 * node texts, and reads such texts back into lists and grand totals. calculaTotais walks the
 * snapshot through Passo, which sums each subtree and records the new text of every node above the
 * documents it finishes. conteudoDaArvore goes the other way and recovers the figures by column
 * position. The widths used in writing and the offsets used in reading therefore form one contract
 * and must change together.
 */
#include "loads/assembly/TotaisDaArvore.h"

#include "loads/assembly/CaminhoNaArvore.h"
#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace cv::loads {

namespace {

// The padding gives a minimum width: a longer number is not cut and lengthens the text.
QString peso(double v) { return text::formatFloat(u"###,##0.00", v).rightJustified(10); }
QString valor(double v) { return text::formatFloat(u"#,###,##0.00", v).rightJustified(12); }
// Rounds to two places: 10.126 becomes 1012.6, then 1013, then 10.13.
double centavos(double v) { return std::round(v * 100.0) / 100.0; }

int larguraDoNivel(int nivel)
{
    switch (nivel) {
    case 0: return LarguraDoGrupo;
    case 1: return LarguraDoSetor;
    case 2: return LarguraDoDestinatario;
    default: return LarguraDaDescricaoDoDocumento;
    }
}

QString textoComTotais(const QString &texto, int nivel, const SubtotalDoNo &s)
{
    const int largura = larguraDoNivel(nivel);
    // Stopping one column short leaves room for the mark and also drops totals written by an
    // earlier run.
    QString descricao = texto.left(largura - 1).trimmed();
    // a second run reads back a text that already carries the mark
    if (s.marca && !descricao.endsWith(u'*'))
        descricao += u'*';
    // A level 2 node is itself one delivery, so its own column stays blank.
    const QString entregas = nivel == 2 ? QString(6, u' ') : QString::number(s.entregas).rightJustified(6);
    // After the description come 1 + 6 + 6 + 6 + 8 + 10 + 4 + 12 = 53 characters, the layout
    // linhaComTotais reads back.
    return descricao.leftJustified(largura, u' ', true) + u' ' + entregas + QString(6, u' ')
           + QString::number(s.documentos).rightJustified(6) + QString(8, u' ') + peso(s.peso) + QString(4, u' ') + valor(s.valor);
}

// The nodes lie in depth-first order, each parent before its children, and i is the one cursor
// shared by the whole recursion. The references must outlive the walk.
struct Passo {
    const InstantaneoDaArvore &arvore;
    const QDate &referencia;
    const std::atomic_bool *cancelar;
    ResultadoDoCalculo &resultado;
    qsizetype i = 0;

    // Relaxed order is enough because the flag announces no other data. A null pointer means the
    // walk cannot be cancelled.
    bool parar() const { return cancelar && cancelar->load(std::memory_order_relaxed); }

    SubtotalDoNo soma()
    {
        // The caller must have checked that i is in range. Each call consumes its node and, unless
        // cancelled, the whole subtree.
        const NoDoInstantaneo &no = arvore.nos[i++];
        SubtotalDoNo s;
        // A document ends the recursion and gets no new text. It is marked only when both dates
        // are valid and its own is strictly earlier.
        if (no.nivel >= 3) {
            s.documentos = 1;
            s.marca = no.emissao.isValid() && referencia.isValid() && no.emissao < referencia;
            s.peso = centavos(no.peso);
            s.valor = centavos(no.valor);
            return s;
        }
        // filhos counts direct children only; deeper nodes are consumed by the nested calls.
        for (int f = 0; f < no.filhos && i < arvore.nos.size() && !parar(); ++f) {
            const SubtotalDoNo filho = soma();
            s.valor += filho.valor;
            s.peso += filho.peso;
            s.documentos += filho.documentos;
            s.entregas += filho.entregas;
            s.marca = s.marca || filho.marca;
        }
        // Two stores with 3 and 1 documents give their parent 2 deliveries and 4 documents.
        if (no.nivel == 2)
            ++s.entregas;
        // Texts are added children first. A cancelled walk may leave partial sums here, so
        // cancelado has to be looked at before they are used.
        resultado.textos << TextoNovo{no.id, textoComTotais(no.texto, no.nivel, s)};
        return s;
    }
};

// A field of the totals suffix counted from the end of the text, as the text shows it.
QString campo(const QString &texto, int doFim, int largura) { return texto.mid(texto.size() - doFim, largura).trimmed(); }

// Expects dots for thousands and a comma for decimals: "1.234,50" becomes "01234.50", then 1234.5.
// The leading zero turns an empty field into 0.
double numeroDoTexto(QString t)
{
    t.remove(u'.').replace(u',', u'.');
    return centavos((QStringLiteral("0") + t).toDouble());
}

LinhaDoConteudo linhaComTotais(const QString &nome, const QString &texto)
{
    // Offsets count from the end: the value takes the last 12, the weight starts at 12 + 4 + 10 =
    // 26, documents at 26 + 8 + 6 = 40, deliveries at 40 + 6 + 6 = 52.
    return {nome, campo(texto, 52, 6), campo(texto, 40, 6), campo(texto, 26, 10), campo(texto, 12, 12)};
}

void ordenaPeloPrimeiro(QList<LinhaDoConteudo> &l)
{
    // Stable, so equal names keep their order in the tree.
    std::stable_sort(l.begin(), l.end(), [](const LinhaDoConteudo &a, const LinhaDoConteudo &b) { return a.nome < b.nome; });
}

}  // namespace

QString textoDoGrupo(const QString &ordem, const QString &nome)
{
    if (nome.trimmed().isEmpty())
        return QStringLiteral("0000 GRUPO NAO DEFINIDO");
    // Order "7" gives "0007 " before the name; one that is not a number gives 0000.
    return QStringLiteral("%1 ").arg(ordem.trimmed().toInt(), 4, 10, QLatin1Char('0')) + nome.trimmed();
}

QString textoDoSetor(const QString &codigo, const QString &bairro, const QString &setorDoCliente)
{
    if (!bairro.trimmed().isEmpty())
        return codigo.trimmed() + u' ' + bairro.trimmed();
    if (!setorDoCliente.trimmed().isEmpty())
        return codigo.trimmed() + u' ' + setorDoCliente.trimmed();
    return QStringLiteral("000000 SETOR NAO DEFINIDO");
}

QString textoDoDocumento(const QDate &emissao, const QString &tipo, const QString &numero, const QString &remetente, double p,
                         double v)
{
    // An invalid date still fills its 10 columns with blanks, so the type stays at column 13 and
    // the number at 20.
    const QString descricao = u'[' + emissao.toString(QStringLiteral("dd/MM/yyyy")).leftJustified(10) + QStringLiteral("] ")
                              + tipo.trimmed().leftJustified(6, u' ', true) + u' ' + numero.trimmed().leftJustified(12, u' ', true)
                              + QStringLiteral(" - ") + remetente.trimmed();
    return descricao.leftJustified(LarguraDaDescricaoDoDocumento, u' ', true) + peso(p) + QString(4, u' ') + valor(v);
}

ResultadoDoCalculo calculaTotais(const InstantaneoDaArvore &arvore, const QDate &referencia, const std::atomic_bool *cancelar)
{
    ResultadoDoCalculo r;
    r.geracao = arvore.geracao;
    Passo passo{arvore, referencia, cancelar, r};
    while (passo.i < arvore.nos.size() && !passo.parar()) {
        const SubtotalDoNo s = passo.soma();
        r.total.valor += s.valor;
        r.total.peso += s.peso;
        r.total.documentos += s.documentos;
        r.total.entregas += s.entregas;
        r.total.marca = r.total.marca || s.marca;
    }
    r.cancelado = passo.parar();
    return r;
}

QString tipoDaCarga(const QString &atual, const QString &tipoDoDocumento)
{
    const QString doc = tipoDoDocumento.trimmed();
    if (atual.isEmpty())
        return doc;
    // Once both kinds have met, the result no longer changes.
    if ((atual == QLatin1String(TipoPedido) && doc == QLatin1String(TipoNotaFiscal))
        || (atual == QLatin1String(TipoNotaFiscal) && doc == QLatin1String(TipoPedido)))
        return QLatin1String(TipoAmbos);
    return atual;
}

ConteudoDaArvore conteudoDaArvore(const QList<std::pair<int, QString>> &nos)
{
    ConteudoDaArvore c;
    constexpr int Sufixo = SufixoDosTotais + 1;
    for (const auto &[nivel, texto] : nos) {
        if (nivel == 0) {
            // a root the calculation has not written yet adds nothing
            if (texto.size() < LarguraDoGrupo + Sufixo)
                continue;
            // Skips the four digits textoDoGrupo puts in front.
            const LinhaDoConteudo l = linhaComTotais(texto.mid(4, 30).trimmed(), texto);
            // Only the roots are added up: they already include everything beneath them.
            c.entregas += l.entregas.toInt();
            c.documentos += l.documentos.toInt();
            c.peso += numeroDoTexto(l.peso);
            c.valor += numeroDoTexto(l.valor);
            c.grupos << l;
        } else if (nivel == 1) {
            if (texto.size() >= LarguraDoSetor + Sufixo)
                c.setores << linhaComTotais(textoComparado(texto), texto);
        } else if (nivel >= 3) {
            // Weight at 101 and value at 101 + 10 + 4 = 115 match textoDoDocumento for a
            // description 101 columns wide.
            c.documentosDaCarga << LinhaDoConteudo{texto.mid(1, 10), QString(), texto.mid(13, 86).trimmed(), texto.mid(101, 10).trimmed(),
                                                   texto.mid(115, 12).trimmed()};
            c.tipoDaCarga = tipoDaCarga(c.tipoDaCarga, texto.mid(13, 6));
        }
    }
    // Clears the binary residue that repeated addition leaves.
    c.peso = centavos(c.peso);
    c.valor = centavos(c.valor);
    ordenaPeloPrimeiro(c.grupos);
    ordenaPeloPrimeiro(c.setores);
    ordenaPeloPrimeiro(c.documentosDaCarga);
    return c;
}

}  // namespace cv::loads
