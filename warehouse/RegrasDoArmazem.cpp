/*
 * Gathers the warehouse's rules as free functions that share no mutable state and reach stored
 * data just through callbacks passed in by the caller. Checks answer with text, and an empty text
 * or list means there is nothing to object to. Some functions build on others: the list from
 * pendenciasDoProduto suits mensagemCadastroNaoEfetuado, geraPosicoes runs erroDosNiveis before
 * producing anything, and recusaDoItemDeEntrada asks notaFechada first. Codes and situations are
 * mostly trimmed before comparison, and the comparison itself is case sensitive.
 */
#include "warehouse/RegrasDoArmazem.h"

#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>

namespace cv::warehouse {

// Returns the first objection, or an empty text when the packaging is acceptable. The factor
// matters just for the minimum unit: 0.5 rounds to 1 and passes, while 1.5 rounds to 2 and is
// refused.
QString erroDaEmbalagem(const QString &unidade, double fator, const QString &unidadeMinima)
{
    if (unidade.trimmed().isEmpty())
        return QString::fromUtf8(MsgUnidadeVazia);
    // rounded as the stock unit's factor was always compared: 1.4 still counts as 1
    if (unidadeMinima.trimmed() == u"SIM" && std::llround(fator) != 1)
        return QString::fromUtf8(MsgFatorDaUnidadeMinima);
    return {};
}

// Gives no value unless all three measures are above zero, so a missing measure is not mistaken
// for a volume of 0.
std::optional<double> cubagemDe(double largura, double altura, double comprimento)
{
    if (largura > 0 && altura > 0 && comprimento > 0)
        return largura * altura * comprimento;
    return std::nullopt;
}

// The result is not rounded: a volume of 0.5 gives 150 here and 82.5 in pesoCubadoAereo.
double pesoCubadoRodoviario(double cubagem) { return cubagem * 300; }
double pesoCubadoAereo(double cubagem) { return cubagem * 165; }

// Collects every pending point instead of stopping at the first, so the user can correct them
// together. The collection area is required just when the movement is PICKING.
QStringList pendenciasDoProduto(const QString &cliente, const QString &descricao, const QString &movimentacao,
                                const QString &areaDeColeta)
{
    QStringList l;
    if (cliente.trimmed().isEmpty())
        l << QStringLiteral("- indique o Cliente");
    if (descricao.trimmed().isEmpty())
        l << QStringLiteral("- digite a descrição");
    if (movimentacao.trimmed() == u"PICKING" && areaDeColeta.trimmed().isEmpty())
        l << QStringLiteral("- informe o picking (área de coleta) do produto");
    return l;
}

// The heading is written even for an empty list, so test the list before calling.
QString mensagemCadastroNaoEfetuado(const QStringList &pendencias)
{
    return QStringLiteral("Cadastro não efetuado:\r") + pendencias.join(u'\r');
}

// Climbs from the group to its ancestors through le, which yields a name and a parent code, and
// puts each parent's name in front. A group "Parafusos" whose parent "Ferragens" has parent 000000
// gives "Ferragens - Parafusos". An unknown starting code gives an empty text; an unknown ancestor
// ends the climb and keeps the path built so far.
QString caminhoDoGrupo(const QString &codigo, const LeGrupo &le)
{
    std::optional<std::pair<QString, QString>> g = le(codigo);
    if (!g)
        return {};
    QString caminho = g->first.trimmed();
    // Remembers the visited codes, the starting one included, so groups that name each other as
    // parent cannot loop forever.
    QSet<QString> vistos{codigo.trimmed()};
    for (;;) {
        const QString parente = g->second.trimmed();
        if (parente.isEmpty() || parente == u"000000" || vistos.contains(parente))
            break;
        vistos.insert(parente);
        g = le(parente);
        if (!g)
            break;
        caminho = g->first.trimmed() + QStringLiteral(" - ") + caminho;
    }
    return caminho;
}

// Counts on from the last four characters of the highest code: prefix "AB" with maximum "AB0041"
// gives "AB0042", and an empty maximum starts at "AB0001". The prefix comes from the argument and
// is not compared with the one inside maximo.
std::optional<QString> proximoNossoCodigo(const QString &prefixo, const QString &maximo)
{
    const QString m = maximo.trimmed();
    if (m.isEmpty())
        return prefixo + QStringLiteral("0001");
    const QString sufixo = m.right(4);
    // The explicit range admits ASCII digits alone, whereas QChar::isDigit would also accept
    // digits of other scripts.
    if (sufixo.size() < 4 || !std::all_of(sufixo.begin(), sufixo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const QString proximo = shell::IncrementaComZeros(sufixo, 1, 4);
    if (proximo.size() > 4)
        return std::nullopt;   // "9999" has no next on four digits
    return prefixo + proximo;
}

namespace {
// Accepts unsigned digits only, at most nine of them, so the later conversion to a number cannot
// overflow.
bool inteiro(const QString &t)
{
    const QString s = t.trimmed();
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }) && s.size() <= 9;
}
} // namespace

// Reports the first bad value, checking start before end in each level; whether the start lies
// above the end is not judged here.
QString erroDosNiveis(const QList<NivelDeGeracao> &niveis)
{
    if (niveis.isEmpty())
        return QStringLiteral("Informe o Inicio e o Final de ao menos um tipo de localização");
    for (const NivelDeGeracao &n : niveis)
        for (const QString &v : {n.inicio, n.fim})
            if (!inteiro(v))
                return QStringLiteral("'%1' não é um número inteiro válido").arg(v.trimmed());
    return {};
}

// Counts like an odometer, the last level turning fastest, and calls cada once per combination.
// Levels 01 to 02 and 1 to 3 give 011, 012, 013, 021, 022, 023.
void geraPosicoes(const QList<NivelDeGeracao> &niveis, const std::function<void(const PosicaoGerada &)> &cada)
{
    // Besides refusing bad numbers, this guarantees at least one level, which the accesses to
    // index 0 below rely on.
    if (!erroDosNiveis(niveis).isEmpty())
        return;
    QStringList atual;
    for (const NivelDeGeracao &n : niveis)
        atual << n.inicio.trimmed();
    const auto valor = [](const QString &t) { return t.toLongLong(); };
    // a level whose start lies above its end gives no value at all
    for (const NivelDeGeracao &n : niveis)
        if (valor(n.inicio) > valor(n.fim))
            return;
    const int ultimo = int(niveis.size()) - 1;
    while (valor(atual[0]) <= valor(niveis[0].fim)) {
        PosicaoGerada p;
        p.valores = atual;
        p.nome = atual.join(QString());
        // Looks at the fifth and sixth characters of the joined name, so the widths typed for the
        // levels decide which level lands there; a shorter name is never picking.
        p.picking = p.nome.mid(4, 2) == u"01";
        cada(p);
        // The current width is passed along so leading zeros survive, as in 01 to 02. Limits are
        // compared as numbers, so the width of the end value has no influence.
        atual[ultimo] = shell::IncrementaComZeros(atual[ultimo], 1, int(atual[ultimo].size()));
        // Carries leftwards: a level past its end returns to its start and advances its neighbour.
        // In the example, 013 becomes 01 and 4, then 02 and 1. Level 0 is never reset, because its
        // passing the end is what stops the outer loop.
        for (int i = ultimo; i > 0; --i) {
            if (valor(atual[i]) <= valor(niveis[i].fim))
                break;
            atual[i] = niveis[i].inicio.trimmed();
            atual[i - 1] = shell::IncrementaComZeros(atual[i - 1], 1, int(atual[i - 1].size()));
        }
    }
}

QString padraoDaPosicao(const QString &filtro, const QString &texto)
{
    // Escape first and add the wildcards afterwards; in the other order the added % would be
    // escaped too and match literally.
    const QString t = shell::EscapaLike(texto.trimmed());
    if (filtro == u"Inicia")
        return t + u'%';
    if (filtro == u"Termina")
        return u'%' + t;
    // Any other filter name falls back to a search anywhere in the text.
    return u'%' + t + u'%';
}

// Two profile codes have a fixed item list; any other code gets an empty one. The match needs all
// six digits, so "81" finds nothing.
QStringList itensDoPerfilWeb(const QString &codigo)
{
    if (codigo.trimmed() == u"000081")
        return {QStringLiteral("000048"), QStringLiteral("000038"), QStringLiteral("000041"), QStringLiteral("000043"), QStringLiteral("000024"),
                QStringLiteral("000074"), QStringLiteral("000062"), QStringLiteral("000031"), QStringLiteral("000064"), QStringLiteral("000032"),
                QStringLiteral("000063"), QStringLiteral("000030"), QStringLiteral("000028"), QStringLiteral("000026"), QStringLiteral("000076"),
                QStringLiteral("000045"), QStringLiteral("000069"), QStringLiteral("000070"), QStringLiteral("000072"), QStringLiteral("000071"),
                QStringLiteral("000027"), QStringLiteral("000044"), QStringLiteral("000056"), QStringLiteral("000053"), QStringLiteral("000054"),
                QStringLiteral("000057"), QStringLiteral("000065"), QStringLiteral("000075")};
    if (codigo.trimmed() == u"000000")
        return {QStringLiteral("000001"), QStringLiteral("000002"), QStringLiteral("000003"), QStringLiteral("000007"), QStringLiteral("000011"),
                QStringLiteral("000080")};
    return {};
}

// Rounds once, at the end, to four decimals: 3 at 10 with 10 percent discount gives 27, and 1 at
// 1.23456 without discount gives 1.2346.
double totalDoItemDeEntrada(double quantidade, double valorUnitario, double descontoPercentual)
{
    const double bruto = quantidade * valorUnitario;
    return std::round((bruto - descontoPercentual * bruto / 100) * 10000) / 10000;
}

// Takes the highest number plus one, so gaps are not refilled: 001 and 003 lead to 004. An empty
// list gives 001, text that is not a number counts as 0, and three digits are a minimum, so 999
// leads to 1000.
QString proximaSequenciaDaNota(const QStringList &usados)
{
    qint64 maior = 0;
    for (const QString &u : usados)
        maior = std::max(maior, u.trimmed().toLongLong());
    return QStringLiteral("%1").arg(maior + 1, 3, 10, QLatin1Char('0'));
}

// The recipient is the client unless it is the company itself, in which case the sender is.
// Trimming serves the comparison alone; the chosen value is returned as received.
QString clienteDaNotaDeEntrada(const QString &destinatario, const QString &remetente, const QString &cnpjDaEmpresa)
{
    return destinatario.trimmed() != cnpjDaEmpresa.trimmed() ? destinatario : remetente;
}

// The order decides which message appears: a closed note is refused before any field is looked at.
// Each refusal also names the field concerned, and an empty message means the item is accepted.
RecusaDoItem recusaDoItemDeEntrada(const ItemDigitado &item)
{
    if (notaFechada(item.situacao))
        return {QString::fromUtf8("Essa nota não pode ser alterada pois já foi efetuada a entrada da mesma!"), CampoDoItem::Nenhum};
    if (item.produto.trimmed().isEmpty())
        return {QStringLiteral("Favor escolher um produto!"), CampoDoItem::Codigo};
    // Written as a negation so that NaN is refused along with zero and negative quantities.
    if (!(item.quantidade > 0))
        return {QString::fromUtf8("A quantidade informada é invalida!"), CampoDoItem::Quantidade};
    if (item.valorUnitario < 0)
        return {QString::fromUtf8("O valor unitario informada é invalido!"), CampoDoItem::Valor};
    if (item.loteHabilitado && item.lote.trimmed().isEmpty())
        return {QStringLiteral("Preencha o Lote"), CampoDoItem::Lote};
    return {};
}

// The table's order is the order of the complaints, and just the first empty column is reported.
// Another mandatory column needs only another row.
QString faltaNoCabecalhoDaNota(const std::function<QString(const char *coluna)> &valor)
{
    struct Obrigatorio { const char *coluna, *mensagem; };
    static const Obrigatorio obrigatorios[] = {{"SerieDaNotaFiscal", "Favor digitar a serie da nota!"},
                                               {"Cliente", "Favor escolher o cliente da nota!"},
                                               {"Remetente", "Favor escolher o remetente da nota!"},
                                               {"Destinatario", "Favor escolher o destinatario da nota!"},
                                               {"NotaFiscal", "Favor digitar o numero da nota!"}};
    for (const Obrigatorio &o : obrigatorios)
        if (valor(o.coluna).isEmpty())
            return QString::fromUtf8(o.mensagem);
    return {};
}

// An empty answer allows deletion, and that includes any situation not listed here.
QString motivoParaNaoApagarANota(const QString &situacao)
{
    const QString s = situacao.trimmed();
    if (s == u"ENTRADA EFETUADA")
        return QString::fromUtf8("Essa nota não pode ser apagada pois já foi efetuada a entrada da mesma!");
    if (s == u"AGUARDANDO CONFERENCIA" || s == u"AGUARDANDO ENTRADA")
        return QString::fromUtf8("Essa nota não pode ser apagada pois ela pertence a um Romaneio!");
    return {};
}

bool podeGerarRomaneio(const QString &situacao) { return situacao.trimmed() == u"AGUARDANDO ROMANEIO"; }

bool notaFechada(const QString &situacao) { return situacao.trimmed() == u"ENTRADA EFETUADA"; }

// Offers slots from the front of the list and stops once four day changes have been counted. With
// two slots on the 1st and one each on the 2nd, 3rd and 4th, the offer ends with the 3rd.
QList<QDateTime> ofertaDeHorarios(const QList<QDateTime> &horarios)
{
    QList<QDateTime> oferta;
    int mudancas = 0, diaLembrado = 0;
    for (qsizetype i = 0; i < horarios.size() && mudancas < 4; ++i) {
        oferta.append(horarios[i]);
        // Looks ahead to the next slot. The remembered day starts at 0, which no valid date has,
        // so the first look always uses one of the four changes.
        if (i + 1 < horarios.size() && horarios[i + 1].date().day() != diaLembrado) {
            diaLembrado = horarios[i + 1].date().day();
            ++mudancas;
        }
    }
    return oferta;
}

// Returns one group number per arrival, in the same order. Only neighbours are compared: days 5,
// 5, 7 give 0, 0, 1, but 5, 7, 5 give 0, 1, 2, so equal dates must stand together to share a
// group.
QList<int> gruposPorChegada(const QList<QDate> &chegadas)
{
    QList<int> grupos;
    int grupo = -1;
    QDate dataDoGrupo;
    for (const QDate &d : chegadas) {
        // The test for a negative group opens group 0 even when the first date is null and thus
        // equal to the initial dataDoGrupo.
        if (grupo < 0 || d != dataDoGrupo) {
            ++grupo;
            dataDoGrupo = d;
        }
        grupos.append(grupo);
    }
    return grupos;
}

QString textoDoHorario(const QDateTime &horario) { return horario.toString(QStringLiteral("dd/MM/yyyy hh:mm")); }

CorreioDaNota correioDaNotaDeEntrada(const QString &notaFiscal, const QString &serie)
{
    CorreioDaNota c;
    c.assunto = QStringLiteral("Nota Fiscal: ") + notaFiscal.trimmed() + QStringLiteral(" Serie: ") + serie.trimmed();
    c.corpo = QStringLiteral("Segue em anexo o espelho da ") + c.assunto;
    // the number as stored: a name with a path in it stays a plain name
    c.anexo = QStringLiteral("NF") + QString(notaFiscal).remove(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]"))) + QStringLiteral(".PDF");
    return c;
}

} // namespace cv::warehouse
