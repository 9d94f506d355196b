/*
 * Draws two cash movement reports on a grid of numbered lines and columns, and returns each as a
 * finished page document. Both go through FolhaDoCaixa, which owns the document, the canvas and
 * the page counter, and both walk the rows once while adding up day and period sums. A change of
 * date closes a day, so rows must arrive grouped by date. The layouts differ in how they break
 * pages: the first tests for room before a date's rows, the second after each row.
 */
#include "finance/cash/LayoutsDoCaixa.h"

#include "finance/cash/Dinheiro.h"
#include "platform/print/Report.h"
#include "shell/Impressao.h"

namespace cv::finance::caixa {

namespace {

// The page and the helper both layouts draw with, and the header of lines 3 to 7.
class FolhaDoCaixa {
public:
    // The page setup is filled in before the canvas is created on the document, and the helper
    // then draws through that canvas. The report data is held by reference, so it must outlive
    // this object.
    FolhaDoCaixa(const DadosDoRelatorio &d, const char *titulo, std::initializer_list<TituloDaColuna> colunas)
        : m_d(d), m_colunas(colunas)
    {
        doc.setup = print::PageSetup::a4();
        doc.setup.marginsMm = {0, 0, 0, 0};
        doc.setup.title = QLatin1String(titulo);
        m_canvas = std::make_unique<print::Canvas>(doc);
        imp.DefineSistema(m_canvas.get());
    }
    // Page numbers advance here and not in novaPagina, so call it once for each page that is to
    // carry a header.
    void cabecalho()
    {
        CabecalhoDaGrade(imp, m_d.razaoSocial, QString::fromUtf8("RELATÓRIO DE MOVIMENTO DE CAIXA"), ++m_pagina, m_d.emissao, m_d.inicio,
                         m_d.fim, m_colunas);
    }
    void novaPagina() { imp.NovaPagina(); }
    void valor(double v, int linha, int coluna) { imp.ImprimeValor(QStringLiteral("#,##0.00"), 10, linha, coluna, v); }
    // A balance: zero or more under "ENTRADA", negative under "SAIDA" with its sign.
    void saldo(double v, int linha) { valor(v, linha, v >= 0 ? 173 : 191); }
    static QString dia(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

    print::PageDocument doc;
    shell::TImpressao imp;

private:
    const DadosDoRelatorio &m_d;
    QList<TituloDaColuna> m_colunas;
    std::unique_ptr<print::Canvas> m_canvas;
    int m_pagina = 0;
};

// Sums are integers in ten-thousandths, so repeated additions gather no binary rounding: 0.10 and
// 0.20 become 1000 and 2000 and give exactly 3000. Unset amounts count as zero.
struct Somas {
    qint64 credito = 0, debito = 0;
    void soma(const LinhaDoRelatorio &l)
    {
        credito += emDezMilesimos(l.credito.value_or(0));
        debito += emDezMilesimos(l.debito.value_or(0));
    }
};

// An unset amount leaves its column blank, while a stored zero is printed.
void valoresDaLinha(FolhaDoCaixa &f, const LinhaDoRelatorio &l, int linha)
{
    if (l.credito)
        f.valor(*l.credito, linha, 173);
    if (l.debito)
        f.valor(*l.debito, linha, 191);
}

} // namespace

// Sets the font itself before writing, and the layouts here set none of their own, so it has to
// run before their rows. Captions hold bare pointers to UTF-8 text, which string literals satisfy.
void CabecalhoDaGrade(shell::TImpressao &imp, const QString &razaoSocial, const QString &titulo, int pagina, const QDate &emissao,
                      const QDate &inicio, const QDate &fim, const QList<TituloDaColuna> &colunas)
{
    const auto dia = [](const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
    imp.DefineFonte(QStringLiteral("Courier New"));
    imp.DefineTamanhoDaFonte(6);
    imp.DefineCorDaFonte(Qt::black);
    imp.Imprime(razaoSocial.trimmed(), 3, 7);
    imp.ImprimeNegrito(titulo, 3, 87);
    imp.Imprime(QString::fromUtf8("Página.:   ") + QString::number(pagina), 3, 190);
    imp.Imprime(QStringLiteral("Emitido em ") + dia(emissao), 4, 7);
    imp.Imprime(QString::fromUtf8("Período de : ") + dia(inicio) + QString::fromUtf8(" até ") + dia(fim), 4, 35);
    imp.LinhaHorizontal(true, 5, 7, 204);
    for (const TituloDaColuna &t : colunas)
        imp.Imprime(QString::fromUtf8(t.texto), 6, t.coluna);
    imp.LinhaHorizontal(true, 7, 7, 204);
}

print::PageDocument RelatorioDeCaixa(const DadosDoRelatorio &d)
{
    FolhaDoCaixa f(d, TituloRelatorioDeCaixa,
                   {{"DATA", 7}, {"CODIGO CONTA", 25}, {"CONTA", 48}, {"HISTORICO", 86}, {"ENTRADA", 177}, {"SAIDA", 197}});
    f.cabecalho();
    f.imp.Imprime(QStringLiteral("SALDO ANTERIOR"), 8, 86);
    f.saldo(d.saldoAnterior, 8);
    int L = 9;
    Somas dia, periodo;
    qsizetype i = 0;
    const qsizetype n = d.linhas.size();
    while (i < n) {
        // Tested once per pass of the outer loop, before the date is printed; a date that
        // continues on a new page therefore shows its day again.
        if (L > 65) {
            f.novaPagina();
            f.cabecalho();
            L = 8;
        }
        const QDate data = d.linhas[i].data;
        f.imp.Imprime(FolhaDoCaixa::dia(data), L, 7);
        // Runs through one date until it ends or the page is full. L is at most 65 on entry, so at
        // least one row is written in each pass and the outer loop moves on.
        while (i < n && d.linhas[i].data == data && L <= 65) {
            const LinhaDoRelatorio &l = d.linhas[i];
            f.imp.Imprime(l.numeroConta.left(15), L, 25);
            f.imp.Imprime(l.descricaoConta.left(27), L, 48);
            f.imp.Imprime(l.historico1.left(73), L, 86);
            valoresDaLinha(f, l, L);
            dia.soma(l);
            periodo.soma(l);
            ++L;
            ++i;
        }
        // a page that filled up within a date goes on with it, and its sums, on the next page
        if (i == n || d.linhas[i].data != data) {
            f.imp.LinhaHorizontal(true, L, 86, 204);
            f.imp.Imprime(QStringLiteral("TOTAL DO DIA"), L + 1, 86);
            f.valor(deDezMilesimos(dia.credito), L + 1, 173);
            f.valor(deDezMilesimos(dia.debito), L + 1, 191);
            f.imp.LinhaHorizontal(true, L + 2, 25, 204);
            L += 3;
            // Day sums restart here alone, which is what lets them survive a page break inside a
            // date.
            dia = {};
        }
    }
    // The carried balance counts as an entry: with 100 carried, 50 in and 30 out, the entries show
    // 150 and the balance 120.
    const qint64 entradas = emDezMilesimos(d.saldoAnterior) + periodo.credito;
    f.imp.Imprime(QString::fromUtf8("TOTAL DO PERÍODO"), L + 1, 86);
    f.valor(deDezMilesimos(entradas), L + 1, 173);
    f.valor(deDezMilesimos(periodo.debito), L + 1, 191);
    f.imp.Imprime(QStringLiteral("SALDO"), L + 2, 86);
    f.valor(deDezMilesimos(entradas - periodo.debito), L + 2, 191);
    f.imp.LinhaHorizontal(true, L + 3, 7, 204);
    return f.doc;
}

// Unlike the other layout, it prints the carried balance only if one was found, and its period
// totals leave that balance out.
print::PageDocument RelatorioCaixaCentroDeCustos(const DadosDoRelatorio &d)
{
    FolhaDoCaixa f(d, TituloRelatorioPorCentro,
                   {{"DATA", 7}, {"CONTA", 25}, {"DOCUMENTO", 46}, {"HISTORICO", 67}, {"ENTRADA", 177}, {"SAIDA", 197}});
    int L = 8;
    bool comCabecalho = false, primeiraData = true;
    QDate anterior;
    Somas dia, periodo;
    // Draws at the current L without moving it; the callers add their own lines below and advance.
    const auto totalDoDia = [&] {
        f.imp.LinhaHorizontal(true, L, 46, 204);
        f.imp.Imprime(QStringLiteral("TOTAL DO DIA"), L + 1, 130);
        f.valor(deDezMilesimos(dia.credito), L + 1, 173);
        f.valor(deDezMilesimos(dia.debito), L + 1, 191);
    };
    for (qsizetype i = 0; i < d.linhas.size(); ++i) {
        const LinhaDoRelatorio &l = d.linhas[i];
        // a page's header waits for its first row
        if (!comCabecalho) {
            f.cabecalho();
            comCabecalho = true;
            L = 8;
        }
        if (!anterior.isValid() || l.data != anterior) {
            if (anterior.isValid()) {
                totalDoDia();
                f.imp.LinhaHorizontal(true, L + 2, 46, 204);
                L += 3;
                dia = {};
            }
            f.imp.Imprime(FolhaDoCaixa::dia(l.data), L, 7);
            // The balance shares the line of the first date, so L moves on and the first row goes
            // one line below.
            if (primeiraData && d.achouSaldo) {
                f.imp.Imprime(QStringLiteral("SALDO ANTERIOR"), L, 67);
                f.saldo(d.saldoAnterior, L);
                ++L;
            }
            primeiraData = false;
            anterior = l.data;
        }
        f.imp.Imprime(l.numeroConta.left(12), L, 25);
        f.imp.Imprime(l.documento.left(12), L, 46);
        f.imp.Imprime(l.historico1.left(73), L, 67);
        valoresDaLinha(f, l, L);
        dia.soma(l);
        periodo.soma(l);
        // a day total near the foot can push a row to line 70; the page ends after it
        if (L >= 67) {
            f.novaPagina();
            comCabecalho = false;
            if (i + 1 == d.linhas.size())
                break;   // the end lines stand on the new page at the last row's line, headerless
        } else {
            ++L;
        }
    }
    // The loop closes a day only when another follows, so the last one is closed here, before the
    // period totals.
    totalDoDia();
    f.imp.Imprime(QString::fromUtf8("TOTAL GERAL PERÍODO"), L + 2, 120);
    f.valor(deDezMilesimos(periodo.credito), L + 2, 173);
    f.valor(deDezMilesimos(periodo.debito), L + 2, 191);
    f.imp.LinhaHorizontal(true, L + 3, 7, 204);
    return f.doc;
}

} // namespace cv::finance::caixa
