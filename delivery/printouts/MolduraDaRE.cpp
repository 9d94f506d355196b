/*
 * Orders the rows of a delivery list, draws them page by page and sends the job to preview or
 * printer. imprimeRE calls renderizaRE, which sorts a FonteDaRE by ordemDosItens and hands it to
 * renderLayout; a layout built on paginasDaRE then runs the page loop. Cells made by doItem,
 * numDoItem and condDoItem read the row that the loop puts in the context. Running totals live in
 * that same FonteDaRE, so a sum has to be made before the part that prints it.
 */
#include "delivery/printouts/MolduraDaRE.h"

#include "platform/print/TextRender.h"

#include <algorithm>

namespace cv::delivery {

namespace {


constexpr int UltimaLinhaDoCorpo = 60;
constexpr int UltimaLinhaDaPagina = 66;

// The separator keeps apart pairs that would otherwise join alike: branch "1" with bill "23" gives
// "1|23", branch "12" with bill "3" gives "12|3".
QString chaveDoConhecimento(const Registro &item)
{
    return item.texto(QStringLiteral("FilialLancamento")).trimmed() + u'|' + item.texto(QStringLiteral("Conhecimento")).trimmed();
}

} // namespace

bool ehColeta(const Registro &item) { return item.texto(QStringLiteral("Tipo")).trimmed() == QLatin1String("COL"); }

// For example, branch "0123" and bill "0000456789" give "01-00456789"; a bill number under eight
// characters is kept whole.
QString referenciaDoConhecimento(const Registro &item)
{
    return item.texto(QStringLiteral("FilialLancamento")).left(2) + u'-' + item.texto(QStringLiteral("Conhecimento")).trimmed().right(8);
}

void soma(const FonteDaRE &f, const char *total, double valor)
{
    f.corrente(QLatin1String(total), f.number(QLatin1String(total)) + valor);
}

lay::Text dashes() { return lay::lit(QString(132, u'-')); }

lay::Text impressoEm()
{
    return lay::Text([](const lay::LayoutContext &c) {
        const DadosDaRE &d = fonteDaRE(c).dados();
        return QStringLiteral("IMPRESSO EM......: ") + d.impressoEm.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
               + QStringLiteral(" PELO USUARIO ") + d.login.trimmed();
    });
}

// A row outside the list gives an empty text, so f is called only with a valid item and a cell
// drawn where no item is current stays blank. numDoItem gives 0 and condDoItem false in the same
// case.
lay::Text doItem(std::function<QString(const FonteDaRE &, const Registro &)> f)
{
    return lay::Text([f = std::move(f)](const lay::LayoutContext &c) {
        const FonteDaRE &s = fonteDaRE(c);
        if (c.row < 0 || c.row >= s.rowCount(QStringLiteral("Itens")))
            return QString();
        return f(s, s.item(c.row));
    });
}

lay::Num numDoItem(std::function<double(const FonteDaRE &, const Registro &)> f)
{
    return lay::Num([f = std::move(f)](const lay::LayoutContext &c) {
        const FonteDaRE &s = fonteDaRE(c);
        if (c.row < 0 || c.row >= s.rowCount(QStringLiteral("Itens")))
            return 0.0;
        return f(s, s.item(c.row));
    });
}

lay::Cond condDoItem(std::function<bool(const FonteDaRE &, const Registro &)> f)
{
    return lay::Cond([f = std::move(f)](const lay::LayoutContext &c) {
        const FonteDaRE &s = fonteDaRE(c);
        if (c.row < 0 || c.row >= s.rowCount(QStringLiteral("Itens")))
            return false;
        return f(s, s.item(c.row));
    });
}

lay::Custom paginasDaRE(CorpoDaRE corpo)
{
    return lay::custom(QStringLiteral("paginas"), [corpo = std::move(corpo)](lay::LayoutContext &c) {
        const FonteDaRE &f = fonteDaRE(c);
        int pagina = 1;
        const auto cabecalho = [&] {
            f.corrente(QLatin1String(Pagina), pagina);
            lay::LayoutContext h = c;
            h.line = 1;
            lay::renderItems(corpo.cabecalho, h);
        };
        // Must be 60 or less: with a greater value the grouped branch would keep opening pages
        // without taking a row.
        const int primeira = corpo.primeiraLinha(f);
        const auto novaPagina = [&] {
            c.job.newPage();
            ++pagina;
            cabecalho();
        };
        cabecalho();
        const int n = f.rowCount(QStringLiteral("Itens"));
        int linha = primeira;
        int i = 0;
        QString anterior;
        lay::LayoutContext r = c;
        r.list = QStringLiteral("Itens");
        while (i < n) {
            if (linha > UltimaLinhaDoCorpo) {
                novaPagina();
                linha = primeira;
            }
            const Registro &item = f.item(i);
            r.row = i;
            r.line = linha;
            if (!corpo.agrupaPorConhecimento) {
                if (corpo.somaConhecimento)
                    corpo.somaConhecimento(f, item, true);
                lay::renderItems(corpo.parteDoConhecimento, r);
                if (corpo.somaNota)
                    corpo.somaNota(f, item);
                lay::renderItems(corpo.parteDaNota, r);
                linha += corpo.linhasPorItem;
                ++i;
                continue;
            }
            // The key always holds the separator, so the first bill never equals the empty
            // anterior and is counted.
            const QString chave = chaveDoConhecimento(item);
            // a bill whose invoices go on past the page prints its part again, but counts once
            if (corpo.somaConhecimento)
                corpo.somaConhecimento(f, item, chave != anterior);
            lay::renderItems(corpo.parteDoConhecimento, r);
            anterior = chave;
            const int primeiraDoConhecimento = i;
            while (i < n && linha <= UltimaLinhaDoCorpo && chaveDoConhecimento(f.item(i)) == chave) {
                r.row = i;
                r.line = linha;
                if (corpo.somaNota)
                    corpo.somaNota(f, f.item(i));
                lay::renderItems(corpo.parteDaNota, r);
                ++linha;
                ++i;
            }
            // Back to the bill's first row on this page, since the loop left r on the last one.
            // linha may already be 61 here.
            r.row = primeiraDoConhecimento;
            r.line = linha;
            if (corpo.linhaDepoisDoConhecimento(r)) {
                lay::renderItems(corpo.depoisDoConhecimento, r);
                ++linha;
            }
        }
        // totals that would pass the page's last line start a new page under its header
        if (linha + corpo.linhasDosTotais - 1 > UltimaLinhaDaPagina) {
            // With the next free line at 61, six total lines end on 66 and stay, while seven would
            // end on 67 and come here.
            novaPagina();
            linha = primeira;
        }
        lay::LayoutContext t = c;
        t.line = linha;
        lay::renderItems(corpo.totais, t);
        if (!corpo.imprimeObservacoes)
            return;
        linha += corpo.linhasDosTotais;
        for (const QString &obs : f.dados().observacoes) {
            if (linha > UltimaLinhaDaPagina) {
                novaPagina();
                linha = primeira;
            }
            c.job.print(linha++, corpo.colunaDasObs, obs.left(80), corpo.estiloDasObs);
        }
    });
}

// Gives indexes into d.itens and leaves the data untouched: bills "20", "10", "20" of one branch
// give 1, 0, 2. The grouped page loop joins only neighbouring rows, so a bill counts once when its
// invoices come out side by side.
QList<int> ordemDosItens(const DadosDaRE &d, OrdemDosItens ordem)
{
    QList<int> o;
    for (int i = 0; i < d.itens.size(); ++i)
        o.append(i);
    if (ordem == OrdemDosItens::DoServidor)
        return o;
    const bool porDestinatario =
        ordem == OrdemDosItens::PorConhecimentoOuDestinatario && FonteDaRE(d, false).predicate(QStringLiteral("CABRUNEL"));
    std::stable_sort(o.begin(), o.end(), [&](int a, int b) {
        const Registro &x = d.itens.at(a), &y = d.itens.at(b);
        if (porDestinatario)
            return x.texto(QStringLiteral("Destinatario")).compare(y.texto(QStringLiteral("Destinatario")), Qt::CaseInsensitive) < 0;
        const int f = x.texto(QStringLiteral("FilialLancamento")).compare(y.texto(QStringLiteral("FilialLancamento")));
        if (f != 0)
            return f < 0;
        return x.texto(QStringLiteral("Conhecimento")).trimmed() < y.texto(QStringLiteral("Conhecimento")).trimmed();
    });
    return o;
}

print::TextJob renderizaRE(const DefinicaoDaRE &def, const DadosDaRE &d, const ArgumentosDaRE &a, OrdemDosItens ordem)
{
    FonteDaRE f(d, a.frete);
    f.ordena(ordemDosItens(d, ordem));
    print::TextJob job = lay::renderLayout(def.layout, f, a.visualizar);
    print::TextPreviewOptions &p = job.settings().preview;
    p.zoom = -1;
    p.caption = QString::fromUtf8("Visualização do Relatório de Relação de Entrega");
    p.showRead = false;
    p.showSave = def.botaoSalvar;
    p.look = def.aparencia;
    return job;
}

ResultadoDaImpressaoRE imprimeRE(const DefinicaoDaRE &def, const DadosDaRE &d, const ArgumentosDaRE &a, OrdemDosItens ordem)
{
    print::TextJob job = renderizaRE(def, d, a, ordem);
    // The tests run left to right, so the dialog opens only when the others hold; refusing it
    // drops the finished rendering unprinted.
    if (!a.visualizar && def.configuraNaFendral && FonteDaRE(d, a.frete).predicate(QStringLiteral("FENDRAL")) && !job.setup()) {
        job.abandon();
        return ResultadoDaImpressaoRE::NaoImpressa;
    }
    if (!job.close())
        return ResultadoDaImpressaoRE::NaoImpressa;
    return a.visualizar ? ResultadoDaImpressaoRE::Visualizada : ResultadoDaImpressaoRE::Impressa;
}

QStringList gradeDaRE(const print::TextJob &job)
{
    return print::documentGrid(job.document());
}

} // namespace cv::delivery
