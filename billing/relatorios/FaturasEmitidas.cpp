/*
 * Builds the query for issued invoices and draws its rows as A4 pages grouped by bearer. The query
 * grows by one condition and one parameter for each filter that is filled in. The drawing makes a
 * single pass that compares each row's bearer with the previous one, so the rows must arrive with
 * each bearer's rows together; otherwise a bearer would get several groups and sub-totals.
 */
#include "billing/relatorios/FaturasEmitidas.h"

#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "platform/print/Report.h"
#include "shell/Impressao.h"
#include "shell/PainelDePesquisa.h"

namespace cv::billing::relatorios {

namespace c = consultas;

// Condition and parameter are added as a pair, so an empty filter leaves neither behind. The
// ordering text has to come last, after the optional conditions.
Selecao selecaoDasEmitidas(const CriteriosDasEmitidas &cr)
{
    Selecao s{QString::fromLatin1(c::FaturasEmitidas), shell::parametrosDoPeriodo(cr.inicio, cr.fim, QStringLiteral("Inicio"), QStringLiteral("Fim"))};
    if (!cr.portador.isEmpty()) {
        s.sql += QLatin1String(c::EmitidasDoPortador);
        s.params.append({QStringLiteral("Portador"), cr.portador});
    }
    if (!cr.filial.isEmpty()) {
        s.sql += QLatin1String(c::EmitidasDaFilial);
        s.params.append({QStringLiteral("Filial"), cr.filial});
    }
    s.sql += QLatin1String(c::EmitidasOrdem);
    return s;
}

// Does not check for an empty packet: it would draw the head and a zero sub-total, so the screen
// tests for rows before calling it.
print::PageDocument relatorioDasEmitidas(const data::DataPacket &linhas)
{
    print::PageDocument doc;
    doc.setup = print::PageSetup::a4();
    doc.setup.marginsMm = {0, 0, 0, 0};
    doc.setup.title = QString::fromUtf8("Relatório de Faturas Emitidas no Período");
    print::Canvas canvas(doc);
    shell::TImpressao imp;
    imp.DefineSistema(&canvas);
    // Restores the font of the rows after the title's larger blue Arial; without it the column
    // titles and rows would inherit that style.
    const auto normal = [&] {
        imp.DefineFonte(QStringLiteral("Courier New"));
        imp.DefineTamanhoDaFonte(10);
        imp.DefineCorDaFonte(Qt::black);
        imp.Negrito(false);
    };
    const auto cabecalho = [&] {
        imp.DefineFonte(QStringLiteral("Arial"));
        imp.DefineTamanhoDaFonte(15);
        imp.DefineCorDaFonte(QColor(0, 0, 128));
        imp.Negrito(true);
        imp.Imprime(QString::fromUtf8("Relatório de Faturas emitidas no período"), 2, 45);
        normal();
        imp.LinhaHorizontal(false, 10, 3, 201);
        imp.ImprimeNegrito(QString::fromUtf8(" Portador  Cliente           Fatura   Série    Emissão   Vencimento  Desconto   Valor Fatura"), 4, 1);
        imp.LinhaHorizontal(false, 20, 3, 201);
        normal();
    };
    const auto i = [&](const char *n) { return linhas.indexOf(QLatin1String(n)); };
    const int iPortador = i("Portador"), iDescricao = i("Descricao"), iRazao = i("RazaoSocial"), iFatura = i("Fatura"),
              iSerie = i("SerieDaFatura"), iEmissao = i("Emissao"), iVencimento = i("Vencimento"), iDesconto = i("Desconto"),
              iValor = i("ValorDaDuplicata"), iSituacao = i("SituacaoDaFatura");
    const auto dia = [](const QVariant &v) { return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")); };
    const auto dinheiro = [&](double v, int linha, double x) { imp.ImprimeValor(QStringLiteral("#,##0.00"), 10, linha, x, v); };
    double descontos = 0, valores = 0;
    // Takes L by reference and leaves it on the sub-total's own line, so the caller moves on from
    // there. Resetting the sums is also left to the caller.
    const auto subTotal = [&](int &L) {
        imp.LinhaHorizontal(true, L, 150, 201);
        ++L;
        imp.Imprime(QStringLiteral("SubTotal do Portador"), L, 15);
        dinheiro(descontos, L, 148);
        dinheiro(valores, L, 179);
    };
    cabecalho();
    int L = 6;
    QString ultimo;            // cleared at every page head, so a group is named again there
    QString grupo;             // the bearer whose rows the sub-totals hold
    bool primeiro = true;
    for (const data::Row &r : linhas.rows) {
        // The new page must exist before the head is drawn. Clearing `ultimo` makes the next row
        // name its bearer again, while `grupo` and the sums are kept.
        if (L > 70) {
            imp.NovaPagina();
            cabecalho();
            L = 6;
            ultimo.clear();
        }
        const QString portador = r.value(iPortador).toString();
        if (portador != ultimo) {
            // Two tests tell a real change of bearer from a page break. With rows A 100 and A 50,
            // a break, then A 25 and B 10, the third row names A again without a sub-total, and
            // B's arrival closes A at 175.
            if (!primeiro && portador != grupo) {
                subTotal(L);
                descontos = valores = 0;
                L += 2;
            }
            ultimo = grupo = portador;
            primeiro = false;
            imp.Imprime(portador, L, 3);
            imp.Imprime(r.value(iDescricao).toString().left(20), L, 15);
            ++L;
        }
        imp.Imprime(r.value(iRazao).toString().left(20), L, 15);
        imp.Imprime(r.value(iFatura).toString(), L, 60);
        imp.Imprime(r.value(iSerie).toString(), L, 82);
        imp.Imprime(dia(r.value(iEmissao)), L, 96);
        imp.Imprime(dia(r.value(iVencimento)), L, 125);
        dinheiro(r.value(iDesconto).toDouble(), L, 148);
        dinheiro(r.value(iValor).toDouble(), L, 179);
        // The "C" only marks the row; its discount and value still enter the sub-totals.
        if (r.value(iSituacao).toString().trimmed() == QLatin1String("CANCELADA"))
            imp.Imprime(QStringLiteral("C"), L, 202);
        descontos += r.value(iDesconto).toDouble();
        valores += r.value(iValor).toDouble();
        ++L;
    }
    // The loop closes a group only when another bearer follows, so the last one is closed here.
    subTotal(L);
    return doc;
}

} // namespace cv::billing::relatorios
