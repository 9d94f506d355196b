/*
 * Turns rows of conhecimentos into tree nodes whose texts are fixed-width columns, once by group
 * and once by sector. For groups, the rows are read by leLinhasDoGrupo, put in order by
 * ordenaLinhasDoGrupo and walked once by arvoreDoGrupo. The sort must come before the walk, since
 * a break is found by comparing a row with its neighbour. A chosen group node is turned back into
 * row positions by linhasDoNo, while the sector nodes keep their positions themselves. Nothing is
 * remembered between calls.
 */
#include "manifests/ArvoreDeSetores.h"

#include "platform/data/ClientDataSet.h"
#include "platform/text/NumberFormat.h"

#include <algorithm>

namespace cv::manifests {

namespace {

constexpr int LarguraDoNome = 30, LarguraDaContagem = 5, LarguraDoNumero = 11;
const QString TresBrancos = QStringLiteral("   ");

// The sector's place is a number; a sector its group does not list has none and comes first.
int comparaOrdemDoSetor(const QVariant &a, const QVariant &b)
{
    // An absent value and a blank text count alike as having no place.
    const bool na = a.isNull() || a.toString().trimmed().isEmpty(), nb = b.isNull() || b.toString().trimmed().isEmpty();
    // Two sectors without a place must compare as equal, both to let the next key decide and to
    // keep the order consistent for the sort.
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    // Compared as numbers, 9 comes before 10; as text "10" would come first.
    const double da = a.toDouble(), db = b.toDouble();
    return da < db ? -1 : (da > db ? 1 : 0);
}

// Trimmed so that the padding of a fixed-width column does not make equal codes differ. Upper and
// lower case do differ.
int comparaTexto(const QString &a, const QString &b) { return QString::compare(a.trimmed(), b.trimmed()); }

// A count wider than five digits loses its leading ones: 123456 shows as "23456".
QString contagem(int n) { return alinhaADireita(QString::number(n), LarguraDaContagem); }

} // namespace

QString alinhaADireita(const QString &texto, int largura)
{
    if (texto.size() > largura)
        return texto.right(largura);
    return texto.rightJustified(largura, u' ');
}

// The last argument makes leftJustified cut as well as pad. Without it a long name would push the
// columns after it to the right.
QString cortaEPreenche(const QString &texto, int largura) { return texto.leftJustified(largura, u' ', true); }

QString textoDoPeso(double peso) { return text::formatFloat(u"#,##0.000", peso); }
QString textoDoValor(double valor) { return text::formatFloat(u"#,##0.00", valor); }

QList<LinhaDoGrupo> leLinhasDoGrupo(data::ClientDataSet &ds)
{
    QList<LinhaDoGrupo> linhas;
    const auto texto = [&ds](const char *c) {
        const data::Field *f = ds.findField(QLatin1String(c));
        return f ? f->asString() : QString();
    };
    const auto numero = [&ds](const char *c) {
        const data::Field *f = ds.findField(QLatin1String(c));
        return f ? f->asFloat() : 0.0;
    };
    // Moves the dataset's own cursor and leaves it past the last row.
    for (ds.first(); !ds.eof(); ds.next()) {
        LinhaDoGrupo l;
        l.filialDestino = texto("FilialDestino");
        l.cnpjDestinatario = texto("CnpjDestinatario");
        l.localDeEntrega = texto("LocalDeEntrega");
        l.tipoDeSetor = texto("TipoDeSetor");
        l.codigoDaCidade = texto("CodigoDaCidade");
        l.codigoDoSetor = texto("CodigoDoSetor");
        l.filialGrupo = texto("FilialGrupo");
        l.grupo = texto("Grupo");
        l.ordemDoGrupo = texto("OrdemDoGrupo");
        // Kept as a variant so that a missing place stays null and sorts first, instead of
        // becoming a 0.
        if (const data::Field *f = ds.findField(QStringLiteral("OrdemDoSetor")))
            l.ordemDoSetor = f->value();
        // Trimmed on reading because arvoreDoGrupo compares name and bairro as they are. The codes
        // above stay as read and are trimmed where they are used.
        l.nomeDoGrupo = texto("NomeDoGrupo").trimmed();
        l.bairro = texto("Bairro").trimmed();
        l.controle = texto("Controle").trimmed();
        l.filialLancamento = texto("FilialLancamento").trimmed();
        l.valorDaNota = numero("ValorDaNota");
        l.peso = numero("Peso");
        l.freteTotal = numero("FreteTotal");
        linhas.append(l);
    }
    return linhas;
}

void ordenaLinhasDoGrupo(QList<LinhaDoGrupo> &linhas)
{
    // The seven keys are compared for each pair and the first difference decides.
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaDoGrupo &a, const LinhaDoGrupo &b) {
        for (int c : {comparaTexto(a.filialDestino, b.filialDestino), comparaTexto(a.filialGrupo, b.filialGrupo),
                      comparaTexto(a.ordemDoGrupo, b.ordemDoGrupo), comparaOrdemDoSetor(a.ordemDoSetor, b.ordemDoSetor),
                      comparaTexto(a.codigoDoSetor, b.codigoDoSetor), comparaTexto(a.localDeEntrega, b.localDeEntrega),
                      comparaTexto(a.cnpjDestinatario, b.cnpjDestinatario)})
            if (c != 0)
                return c < 0;
        // Equal rows must answer false, as a sort predicate requires; being stable, the sort then
        // leaves them as they were.
        return false;
    });
}

// The parts add up to 88 characters as long as the widths are kept: 30 for the name, two counts of
// 5, three figures of 11 and five gaps of 3.
QString textoDaLinhaDoGrupo(const QString &bairro, int notas, int entregas, double peso, double valor, double frete)
{
    return cortaEPreenche(bairro, LarguraDoNome) + TresBrancos + contagem(notas) + TresBrancos + contagem(entregas) + TresBrancos
         + alinhaADireita(textoDoPeso(peso), LarguraDoNumero) + TresBrancos + alinhaADireita(textoDoValor(valor), LarguraDoNumero)
         + TresBrancos + alinhaADireita(textoDoValor(frete), LarguraDoNumero);
}

QList<NoDoGrupo> arvoreDoGrupo(const QList<LinhaDoGrupo> &ordenadas)
{
    QList<NoDoGrupo> nos;
    const auto novoNo = [&](TipoDoNo tipo, int pai, const QString &texto, const LinhaDoGrupo &l) {
        NoDoGrupo n;
        // Taken before the append, so it equals the node's position in nos, which is also what pai
        // refers to.
        n.indice = int(nos.size());
        n.tipo = tipo;
        n.pai = pai;
        n.texto = texto;
        n.tipoDoSetor = l.tipoDeSetor.trimmed();
        n.codigoDoSetor = l.codigoDoSetor.trimmed();
        n.codigoDaCidade = l.codigoDaCidade.trimmed();
        n.codigoDoGrupo = l.grupo.trimmed();
        nos.append(n);
        return n.indice;
    };
    // inicioDaLinha is the first row of the sector line being gathered, or -1 when no line is
    // open.
    int grupo = -1, inicioDaLinha = -1, notas = 0, entregas = 0;
    double peso = 0, valor = 0, frete = 0;
    QString ultimoDestinatario;
    const auto fechaLinha = [&] {
        if (inicioDaLinha < 0)
            return;
        novoNo(TipoDoNo::Setor, grupo,
               textoDaLinhaDoGrupo(ordenadas[inicioDaLinha].bairro, notas, entregas, peso, valor, frete), ordenadas[inicioDaLinha]);
        inicioDaLinha = -1;
    };
    for (int i = 0; i < ordenadas.size(); ++i) {
        const LinhaDoGrupo &l = ordenadas[i];
        const bool novoGrupo = i == 0 || l.nomeDoGrupo != ordenadas[i - 1].nomeDoGrupo;
        if (novoGrupo) {
            // The pending line belongs to the previous group, so it is written before grupo and
            // the counters change.
            fechaLinha();
            grupo = novoNo(TipoDoNo::Grupo, -1, l.nomeDoGrupo, l);
            notas = entregas = 0;
            peso = valor = frete = 0;
            ultimoDestinatario.clear();
        } else if (l.bairro != ordenadas[i - 1].bairro) {
            // Closes the line but leaves the counters alone. With 2 notes weighing 15 in the first
            // bairro and 1 weighing 7 in the second, the lines show 2 and 15, then 3 and 22.
            fechaLinha();
        }
        if (inicioDaLinha < 0)
            inicioDaLinha = i;
        // Counts changes of recipient between neighbouring rows: A, A, B, A makes three
        // deliveries. A recipient that runs on into the next bairro is not counted again.
        if (l.cnpjDestinatario != ultimoDestinatario) {
            ++entregas;
            ultimoDestinatario = l.cnpjDestinatario;
        }
        ++notas;
        peso += l.peso;
        valor += l.valorDaNota;
        frete += l.freteTotal;
    }
    // The last line has no following row to close it. With no rows at all this does nothing.
    fechaLinha();
    return nos;
}

QList<int> linhasDoNo(const QList<LinhaDoGrupo> &linhas, const NoDoGrupo &no)
{
    QList<int> out;
    for (int i = 0; i < linhas.size(); ++i) {
        const LinhaDoGrupo &l = linhas[i];
        // The city has to match for both kinds of node, so a group node leaves out rows of its
        // group that lie in another city.
        if (l.codigoDaCidade.trimmed() != no.codigoDaCidade)
            continue;
        const bool toma = no.tipo == TipoDoNo::Grupo ? l.grupo.trimmed() == no.codigoDoGrupo
                                                     : l.codigoDoSetor.trimmed() == no.codigoDoSetor;
        // Positions in the list passed in, so they hold until that list is sorted again or
        // changed.
        if (toma)
            out.append(i);
    }
    return out;
}

QList<NoDoSetor> arvoreDosSetores(const QList<LinhaDoSetor> &linhas)
{
    QList<NoDoSetor> nos;
    for (int i = 0; i < linhas.size(); ++i) {
        const LinhaDoSetor &l = linhas[i];
        const QString setor = l.setorDoCliente.trimmed();
        // Compares with the last node alone, so A, B, A gives three nodes; rows meant to share one
        // must be adjacent.
        if (nos.isEmpty() || nos.last().setor != setor) {
            NoDoSetor n;
            n.setor = setor;
            nos.append(n);
        }
        // Taken after the append, which may move the nodes in memory.
        NoDoSetor &n = nos.last();
        n.linhas.append(i);
        n.peso += l.peso;
        n.valor += l.valorDaNota;
        n.frete += l.freteTotal;
    }
    // The texts wait until the sums are complete. A node shows its own totals here, not running
    // ones as in the group tree.
    for (NoDoSetor &n : nos)
        n.texto = cortaEPreenche(n.setor, LarguraDoNome) + QStringLiteral("       ") + contagem(int(n.linhas.size())) + TresBrancos
                + alinhaADireita(textoDoPeso(n.peso), LarguraDoNumero) + TresBrancos
                + alinhaADireita(textoDoValor(n.valor), LarguraDoNumero) + TresBrancos
                + alinhaADireita(textoDoValor(n.frete), LarguraDoNumero);
    return nos;
}

} // namespace cv::manifests
