/*
 * Lays the instalments out on the character grid with one of two position tables, chosen by
 * layoutCurto. A single index i walks the rows: the page loop prints a heading, the row loop runs
 * until the grid is full, and the page then closes with its sub-total and the accumulated sum.
 * Successive rows with the same parcelaDP key count as one instalment, printed and summed once, so
 * they must stand next to each other.
 */
#include "finance/reports/LayoutDuplicatasPagar.h"

#include "finance/cash/Dinheiro.h"
#include "finance/reports/GradeDoRelatorio.h"

namespace cv::finance::relatorios {

namespace {

// Courier New 9: the advance of "W" is 0.6 of the size, in millimetres.
constexpr double colunaDP = 0.6 * 9 * 25.4 / 72;

// Where the two layouts place what they share.
struct PosicoesDP {
    int margem;                 // company, periods, group headings, sums and dashes
    int pagina, emissao;        // "Página  " and the time of printing
    int tracosDoCabecalho, tracosDoFim;
    const char *separador;      // between a period label and its date
    int figura;                 // the sums
    int figuraDoGrupoDaCompra;  // the sub-total of a purchase-date group
    bool regua;
};
// Both tables are filled by position, so their values must follow the order of the struct's
// fields; two swapped numbers would still compile.
constexpr PosicoesDP padraoDP{3, 97, 87, 104, 105, " ", 97, 97, true};
constexpr PosicoesDP curtoDP{4, 96, 85, 101, 102, "", 95, 97, false};

// An invalid date leaves the label alone, with neither separator nor date.
QString limiteDP(const char *rotulo, const char *separador, const QDate &d)
{
    const QString r = QString::fromUtf8(rotulo);
    return d.isValid() ? r + QLatin1String(separador) + diaDaGrade(d) : r;
}

// The text is both the printed heading and the key that detects a change of group. Each break
// listed in comGrupos needs a case here: the default's empty string equals the initial
// ultimoGrupo, so no heading would ever print. Rows without the date still form a group, headed by
// the bare label.
QString grupoDP(QuebraDasDuplicatas q, const LinhaDasDuplicatas &l)
{
    switch (q) {
    case QuebraDasDuplicatas::DataDaCompra: return QStringLiteral("Data da Compra ") + diaDaGrade(l.dataDaCompra);
    case QuebraDasDuplicatas::Vencimento: return QStringLiteral("Vencimento ") + diaDaGrade(l.vencimento);
    case QuebraDasDuplicatas::Liquidacao: return QString::fromUtf8("Liquidação ") + diaDaGrade(l.liquidacao);
    default: return {};
    }
}

QString parcelaDP(const LinhaDasDuplicatas &l) { return l.filialLancamento + l.controle + l.ordem; }

void cabecalhoDP(GradeDoRelatorio &p, const DadosDasDuplicatas &d, const PosicoesDP &k, const QString &situacao)
{
    if (d.empresaDaFilial.isEmpty())
        p.texto(d.empresa, 2, k.margem);
    else
        p.negrito(d.empresaDaFilial, 2, k.margem);
    p.texto(QStringLiteral("Página  ") + QString::number(p.pagina()), 2, k.pagina);
    p.negrito(QStringLiteral("RELATORIO DE DUPLICATAS A PAGAR (") + situacao + QStringLiteral(") ORDENADO POR ") + d.textoDaQuebra, 3, 21);
    p.negrito(d.fornecedor.isEmpty() ? QStringLiteral("TODOS OS FORNECEDORES") : d.fornecedor, 4, 21);
    p.texto(limiteDP("Data Compra Inicial :", k.separador, d.compraInicio), 5, k.margem);
    p.texto(limiteDP("Data Compra Final :", k.separador, d.compraFim), 5, 50);
    p.texto(limiteDP("Vencimento Inicial  :", k.separador, d.vencimentoInicio), 6, k.margem);
    p.texto(limiteDP("Vencimento Final  :", k.separador, d.vencimentoFim), 6, 50);
    p.texto(limiteDP("Liquidação Inicial  :", k.separador, d.liquidacaoInicio), 7, k.margem);
    p.texto(limiteDP("Liquidação Final  :", k.separador, d.liquidacaoFim), 7, 50);
    if (!d.layoutCurto) {
        p.texto(QStringLiteral("Plano de Conta      : ") + (d.planoDeConta.isEmpty() ? QStringLiteral("TODOS") : d.planoDeConta), 8, 3);
        p.texto(QStringLiteral("Filial            : ") + (d.filial.isEmpty() ? QStringLiteral("TODAS") : d.filial.left(11)), 8, 50);
    }
    p.negrito(d.emissao.toString(QStringLiteral("dd/MM/yyyy  hh:mm:ss")), 8, k.emissao);
    const QString tracos(k.tracosDoCabecalho, QLatin1Char('-'));
    p.texto(tracos, 9, k.margem);
    static const std::pair<const char *, int> padrao[] = {{"FORNECEDOR", 3}, {"FILIAL CHAVE", 22}, {"DT COMPRA", 42}, {"DT VECTO", 53},
                                                          {"DT LIQUI", 64},  {"ORDEM", 75},        {"D/A", 83},       {"MULTA", 87},
                                                          {"J/DIA", 93},     {"VALOR", 102}};
    static const std::pair<const char *, int> curto[] = {{"Fornecedor", 4}, {"Origem", 42},  {"Duplicata", 50},
                                                         {"Vencimento", 70}, {"Parcela", 85}, {"Valor", 100}};
    if (d.layoutCurto)
        for (const auto &[t, c] : curto)
            p.texto(QLatin1String(t), 10, c);
    else
        for (const auto &[t, c] : padrao)
            p.texto(QLatin1String(t), 10, c);
    p.texto(tracos, 11, k.margem);
}

} // namespace

// Positive when late, negative when early, and 0 for other statuses or for a LIQUIDADA row without
// a valid payment date. An open instalment due on the 10th gives 5 on the 15th; one paid on the
// 8th gives -2.
int diasDeAtraso(const LinhaDasDuplicatas &l, const QDate &diaDoServidor)
{
    const QString s = l.situacao.trimmed();
    if (s == QLatin1String("ABERTA"))
        return int(l.vencimento.daysTo(diaDoServidor));
    if (s == QLatin1String("LIQUIDADA") && l.liquidacao.isValid())
        return int(l.vencimento.daysTo(l.liquidacao));
    return 0;
}

// An empty selection never enters the page loop, so neither heading nor totals are printed.
print::PageDocument DuplicatasPagar(const DadosDasDuplicatas &d)
{
    using caixa::deDezMilesimos;
    using caixa::emDezMilesimos;
    const PosicoesDP &k = d.layoutCurto ? curtoDP : padraoDP;
    const qsizetype n = d.linhas.size();
    qsizetype i = 0;
    // The callback runs from cabecalho(), when i already stands on the page's first row, so the
    // status in the title is that row's. It holds i by reference and must see its current value,
    // not the one at construction.
    GradeDoRelatorio g(QString::fromUtf8(TituloDuplicatasPagar), 9, 12, 60, [&](GradeDoRelatorio &p) {
        cabecalhoDP(p, d, k, i < n ? d.linhas[i].situacao.trimmed() : QString());
    });
    // Set before the first heading, since heading and details share this column width: 0.6 * 9 *
    // 25.4 / 72 = 1.905 mm.
    g.imp.DefineLarguraDaColuna(colunaDP);
    const bool comGrupos = d.quebra == QuebraDasDuplicatas::DataDaCompra || d.quebra == QuebraDasDuplicatas::Vencimento
                           || d.quebra == QuebraDasDuplicatas::Liquidacao;
    int &L = g.L;
    qint64 soma = 0, acumulado = 0;
    int contagem = 0;
    QString ultimoGrupo, ultimaParcela;
    // Bold is switched off again after the figure, so the plain values that follow stay plain.
    const auto negrito = [&](const char *mascara, int largura, int linha, int coluna, double v) {
        g.imp.Negrito(true);
        g.valor(QLatin1String(mascara), largura, linha, coluna, v);
        g.imp.Negrito(false);
    };
    // A page starts only for an instalment still to print: the further postings of the last one
    // print nothing, so they never open a page of their own.
    for (bool primeira = true; i < n; primeira = false) {
        // Asked for without a heading because the next statement prints it, for the first page and
        // later ones alike.
        if (!primeira)
            g.novaPagina(false);
        g.cabecalho();
        while (i < n && (g.cabe() || parcelaDP(d.linhas[i]) == ultimaParcela)) {
            const LinhaDasDuplicatas &l = d.linhas[i];
            if (comGrupos) {
                const QString grupo = grupoDP(d.quebra, l);
                if (grupo != ultimoGrupo) {
                    // Nothing has been counted before the very first group, so it gets no totals
                    // above it.
                    if (contagem != 0) {
                        g.negrito(QStringLiteral("Sub Total"), L, k.margem);
                        negrito("###,###0.00", 10, L, d.quebra == QuebraDasDuplicatas::DataDaCompra ? k.figuraDoGrupoDaCompra : k.figura,
                                deDezMilesimos(soma));
                        g.negrito(QStringLiteral("Acumulado"), L + 1, k.margem);
                        negrito("###,###0.00", 10, L + 1, k.figura, deDezMilesimos(acumulado));
                        L += 3;
                        contagem = 0;
                        soma = 0;
                    }
                    g.negrito(grupo, L, k.margem);
                    ++L;
                    ultimoGrupo = grupo;
                }
            }
            const QString parcela = parcelaDP(l);
            if (parcela != ultimaParcela) {
                // A cancelled instalment prints 0.00 and stays out of both sums, yet contagem
                // counts it, so a group holding nothing else still gets its sub-total lines.
                const bool cancelada = l.situacao.trimmed() == QLatin1String("CANCELADA");
                const double valor = cancelada ? 0.0 : l.debitos;
                if (d.layoutCurto) {
                    g.texto(l.diversos.left(37), L, 4);
                    g.texto(l.filialLancamento.left(2), L, 42);
                    g.texto(l.tipoDeConta.trimmed() == QLatin1String("RECIBO") ? QStringLiteral("RECIBO") : l.chave.left(14), L, 50);
                    g.texto(diaDaGrade(l.vencimento), L, 70);
                    g.texto(l.ordem, L, 85);
                    negrito("###,##0.00", 10, L, 95, valor);
                } else {
                    g.texto(l.diversos.left(22), L, 3);
                    // Two characters of the branch, a blank and twelve of the key fill columns 26
                    // to 40, short of the date on 42.
                    g.texto(l.filialLancamento.left(2) + QLatin1Char(' ') + l.chave.left(12), L, 26);
                    g.texto(diaDaGrade(l.dataDaCompra), L, 42);
                    g.negrito(diaDaGrade(l.vencimento), L, 53);
                    g.texto(diaDaGrade(l.liquidacao), L, 64);
                    g.texto(l.ordem, L, 75);
                    const int atraso = diasDeAtraso(l, d.diaDoServidor);
                    // Only lateness is printed; the column stays blank for 0 and for negative
                    // days.
                    if (atraso > 0)
                        negrito("##0", 3, L, 83, atraso);
                    g.valor(QStringLiteral("###,##0.00"), 10, L, 82, l.multaPorAtraso);
                    g.valor(QStringLiteral("###,##0.00"), 10, L, 88, l.jurosAoDia);
                    negrito("###,##0.00", 10, L, 97, valor);
                }
                ++L;
                if (!cancelada) {
                    soma += emDezMilesimos(l.debitos);
                    acumulado += emDezMilesimos(l.debitos);
                }
                ++contagem;
                // Following rows with this key skip the printing and summing above and only
                // advance i.
                ultimaParcela = parcela;
            }
            ++i;
        }
        ++L;
        g.negrito(QStringLiteral("Sub Total"), L, k.margem);
        negrito("###,###0.00", 10, L, k.figura, deDezMilesimos(soma));
        ++L;
        g.negrito(QStringLiteral("Acumulado"), L, k.margem);
        negrito("##,###0.00", 10, L, k.figura, deDezMilesimos(acumulado));
        // The next page's sub-total starts afresh while acumulado runs on: without groups, pages
        // of 300.00 and 200.00 end with Sub Total 200.00 and Acumulado 500.00 on the second.
        soma = 0;
        ++L;
        g.texto(QString(k.tracosDoFim, QLatin1Char('-')), L, k.margem);
        ++L;
        if (k.regua)
            g.imp.Linha(false, 1, L * 4.02, 204, L * 4.02);
    }
    return g.paginas();
}

} // namespace cv::finance::relatorios
