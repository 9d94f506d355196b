#include "finance/reports/LayoutDuplicatasPagar.h"

#include "finance/cash/Dinheiro.h"
#include "finance/reports/GradeDoRelatorio.h"

namespace cv::finance::relatorios {

namespace {

// Courier New 9: the advance of "W" is 0.6 of the size, in millimetres.
constexpr double colunaDP = 0.6 * 9 * 25.4 / 72;

QString limiteDP(const char *rotulo, const QDate &d)
{
    const QString r = QString::fromUtf8(rotulo);
    return d.isValid() ? r + QLatin1Char(' ') + diaDaGrade(d) : r;
}

QString grupoDP(QuebraDasDuplicatas q, const LinhaDasDuplicatas &l)
{
    switch (q) {
    case QuebraDasDuplicatas::DataDaCompra: return QStringLiteral("Data da Compra ") + diaDaGrade(l.dataDaCompra);
    case QuebraDasDuplicatas::Vencimento: return QStringLiteral("Vencimento ") + diaDaGrade(l.vencimento);
    case QuebraDasDuplicatas::Liquidacao: return QString::fromUtf8("Liquidação ") + diaDaGrade(l.liquidacao);
    default: return {};
    }
}

} // namespace

int diasDeAtraso(const LinhaDasDuplicatas &l, const QDate &diaDoServidor)
{
    const QString s = l.situacao.trimmed();
    if (s == QLatin1String("ABERTA"))
        return int(l.vencimento.daysTo(diaDoServidor));
    if (s == QLatin1String("LIQUIDADA") && l.liquidacao.isValid())
        return int(l.vencimento.daysTo(l.liquidacao));
    return 0;
}

print::PageDocument DuplicatasPagar(const DadosDasDuplicatas &d)
{
    using caixa::deDezMilesimos;
    using caixa::emDezMilesimos;
    const qsizetype n = d.linhas.size();
    qsizetype i = 0;
    const QString tracos104(104, QLatin1Char('-'));
    GradeDoRelatorio g(QString::fromUtf8(TituloDuplicatasPagar), 9, 12, 60, [&](GradeDoRelatorio &p) {
        p.texto(d.empresa, 2, 3);
        p.texto(QStringLiteral("Página  ") + QString::number(p.pagina()), 2, 97);
        const QString situacao = i < n ? d.linhas[i].situacao.trimmed() : QString();
        p.negrito(QStringLiteral("RELATORIO DE DUPLICATAS A PAGAR (") + situacao + QStringLiteral(") ORDENADO POR ") + d.textoDaQuebra, 3, 21);
        p.negrito(d.fornecedor.isEmpty() ? QStringLiteral("TODOS OS FORNECEDORES") : d.fornecedor, 4, 21);
        p.texto(limiteDP("Data Compra Inicial :", d.compraInicio), 5, 3);
        p.texto(limiteDP("Data Compra Final :", d.compraFim), 5, 50);
        p.texto(limiteDP("Vencimento Inicial  :", d.vencimentoInicio), 6, 3);
        p.texto(limiteDP("Vencimento Final  :", d.vencimentoFim), 6, 50);
        p.texto(limiteDP("Liquidação Inicial  :", d.liquidacaoInicio), 7, 3);
        p.texto(limiteDP("Liquidação Final  :", d.liquidacaoFim), 7, 50);
        p.texto(QStringLiteral("Plano de Conta      : ") + (d.planoDeConta.isEmpty() ? QStringLiteral("TODOS") : d.planoDeConta), 8, 3);
        p.texto(QStringLiteral("Filial            : ") + (d.filial.isEmpty() ? QStringLiteral("TODAS") : d.filial.left(11)), 8, 50);
        p.negrito(d.emissao.toString(QStringLiteral("dd/MM/yyyy  hh:mm:ss")), 8, 87);
        p.texto(tracos104, 9, 3);
        const std::pair<const char *, int> titulos[] = {{"FORNECEDOR", 3}, {"FILIAL CHAVE", 22}, {"DT COMPRA", 42}, {"DT VECTO", 53},
                                                        {"DT LIQUI", 64},  {"ORDEM", 75},        {"D/A", 83},       {"MULTA", 87},
                                                        {"J/DIA", 93},     {"VALOR", 102}};
        for (const auto &[t, c] : titulos)
            p.texto(QLatin1String(t), 10, c);
        p.texto(tracos104, 11, 3);
    });
    g.imp.DefineLarguraDaColuna(colunaDP);
    const bool comGrupos = d.quebra == QuebraDasDuplicatas::DataDaCompra || d.quebra == QuebraDasDuplicatas::Vencimento
                           || d.quebra == QuebraDasDuplicatas::Liquidacao;
    int &L = g.L;
    qint64 soma = 0, acumulado = 0;
    int contagem = 0;
    QString ultimoGrupo, ultimaParcela;
    const auto figura = [&](const char *mascara, int linha, qint64 v) { g.imp.Negrito(true); g.valor(QLatin1String(mascara), 10, linha, 97, deDezMilesimos(v)); g.imp.Negrito(false); };
    for (bool primeira = true; i < n; primeira = false) {
        if (!primeira)
            g.novaPagina(false);
        g.cabecalho();
        while (i < n && g.cabe()) {
            const LinhaDasDuplicatas &l = d.linhas[i];
            if (comGrupos) {
                const QString grupo = grupoDP(d.quebra, l);
                if (grupo != ultimoGrupo) {
                    if (contagem != 0) {
                        g.negrito(QStringLiteral("Sub Total"), L, 3);
                        figura("###,###0.00", L, soma);
                        g.negrito(QStringLiteral("Acumulado"), L + 1, 3);
                        figura("###,###0.00", L + 1, acumulado);
                        L += 3;
                        contagem = 0;
                        soma = 0;
                    }
                    g.negrito(grupo, L, 3);
                    ++L;
                    ultimoGrupo = grupo;
                }
            }
            const QString parcela = l.filialLancamento + l.controle + l.ordem;
            if (parcela != ultimaParcela) {
                const bool cancelada = l.situacao.trimmed() == QLatin1String("CANCELADA");
                g.texto(l.diversos.left(22), L, 3);
                g.texto(l.filialLancamento.left(2) + QLatin1Char(' ') + l.chave.left(12), L, 26);
                g.texto(diaDaGrade(l.dataDaCompra), L, 42);
                g.negrito(diaDaGrade(l.vencimento), L, 53);
                g.texto(diaDaGrade(l.liquidacao), L, 64);
                g.texto(l.ordem, L, 75);
                const int atraso = diasDeAtraso(l, d.diaDoServidor);
                if (atraso > 0) {
                    g.imp.Negrito(true);
                    g.valor(QStringLiteral("##0"), 3, L, 83, atraso);
                    g.imp.Negrito(false);
                }
                g.valor(QStringLiteral("###,##0.00"), 10, L, 82, l.multaPorAtraso);
                g.valor(QStringLiteral("###,##0.00"), 10, L, 88, l.jurosAoDia);
                g.imp.Negrito(true);
                g.valor(QStringLiteral("###,##0.00"), 10, L, 97, cancelada ? 0.0 : l.debitos);
                g.imp.Negrito(false);
                ++L;
                if (!cancelada) {
                    soma += emDezMilesimos(l.debitos);
                    acumulado += emDezMilesimos(l.debitos);
                }
                ++contagem;
                ultimaParcela = parcela;
            }
            ++i;
        }
        ++L;
        g.negrito(QStringLiteral("Sub Total"), L, 3);
        figura("###,###0.00", L, soma);
        ++L;
        g.negrito(QStringLiteral("Acumulado"), L, 3);
        figura("##,###0.00", L, acumulado);
        soma = 0;
        ++L;
        g.texto(QString(105, QLatin1Char('-')), L, 3);
        ++L;
        g.imp.Linha(false, 1, L * 4.02, 204, L * 4.02);
    }
    return g.paginas();
}

} // namespace cv::finance::relatorios
