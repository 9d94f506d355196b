/*
 * Builds the branch efficiency report in three steps: a union query, typed lines read from its
 * packet, and a page drawing. selecaoPorFilial lets the database count the bill states,
 * linhasPorFilial turns the rows into LinhaPorFilial, and relatorioPorFilial draws them through
 * PaginasPorFilial. The drawing breaks on a change of destination branch, so ordenaPorFilial, or
 * another sort that groups by branch, has to run before it. Sub-totals and the grand total are
 * LinhaPorFilial objects filled by soma, so their percentage comes from summed counts.
 */
#include "delivery/reports/PorFilial.h"

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "shell/Impressao.h"
#include "shell/PainelDePesquisa.h"

#include <algorithm>

namespace cv::delivery::eficiencia {

namespace {

// The deadline of a bill and its four states, as the database decides them.
constexpr auto kPrazo = "COALESCE(C.PrevisaoDeEntrega, adddays(C.DataDeEmissao, 1))";

// The deadline expression replaces each %1, and :Agora has to be bound by the caller. A bill
// delivered exactly at its deadline, or pending with the deadline equal to now, is still on time.
// With no forecast and an emission on the 10th at 08:00, the deadline is the 11th at 08:00. If
// forecast and emission are both null, the comparisons yield null and the bill falls in none of
// the four sums, though Count(*) still includes it.
QString estados()
{
    const QString prazo = QLatin1String(kPrazo);
    return QStringLiteral(", Sum(Case When C.DataDeEntrega is not null and C.DataDeEntrega <= %1 Then 1 Else 0 End) as entreguesnoprazo"
                          ", Sum(Case When C.DataDeEntrega > %1 Then 1 Else 0 End) as entreguesforadoprazo"
                          ", Sum(Case When C.DataDeEntrega is null and %1 >= :Agora Then 1 Else 0 End) as naoentreguesnoprazo"
                          ", Sum(Case When C.DataDeEntrega is null and %1 < :Agora Then 1 Else 0 End) as naoentreguesforadoprazo")
        .arg(prazo);
}

// Starts with a comma because it is appended to a column list, and expects the bill table under
// the alias C, as estados() does.
constexpr auto kSomas =
    ", Count(*) as despachos, Sum(C.Volumes) as volumes, Sum(C.Peso) as peso, Sum(C.ValorDaNota) as valordanota,"
    " Sum(C.FreteTotal) as frete";

} // namespace

// Adds the numbers and leaves the date and texts alone, so an accumulator stays without a branch
// or manifest of its own.
void LinhaPorFilial::soma(const LinhaPorFilial &l)
{
    despachos += l.despachos;
    volumes += l.volumes;
    peso += l.peso;
    valorDaNota += l.valorDaNota;
    frete += l.frete;
    entreguesNoPrazo += l.entreguesNoPrazo;
    entreguesForaDoPrazo += l.entreguesForaDoPrazo;
    naoEntreguesNoPrazo += l.naoEntreguesNoPrazo;
    naoEntreguesForaDoPrazo += l.naoEntreguesForaDoPrazo;
}

// The base is the four counts, not despachos, so bills without a state do not lower the result. On
// a total it is a weighted share: lines with 1 of 1 and 1 of 3 on time give 2 of 4, or 50%, not
// the mean of 100% and 33.3%.
double LinhaPorFilial::percentual() const
{
    const double base = entreguesNoPrazo + entreguesForaDoPrazo + naoEntreguesNoPrazo + naoEntreguesForaDoPrazo;
    return base == 0 ? 0 : entreguesNoPrazo / base * 100;
}

// The Part's outer exclusion and its correlated counts name the same lists (header issued since
// the start date), so the four counts are sums over the line's own bills.
Selecao selecaoPorFilial(const QString &filial, const QDate &inicio, const QDate &fim, const QDateTime &agora)
{
    // UNION ALL matches columns by position, so both halves must list the same columns in the same
    // order; the names come from the first half. Both join the bills under the alias C so that the
    // sums and states can be shared. The Not Exists keeps a bill from being counted on its
    // manifest and again on a delivery list of the branch. NumeroDaViagem is grouped though not
    // selected, so equal manifest numbers on two trips stay two lines.
    const QString sql =
        QStringLiteral("Select V.DataSaida as embarque, M.Filial as filial, M.Serie as serie, M.Manifesto as manifesto,"
                       " M.FilialDestino as filialdestino")
        + QLatin1String(kSomas) + estados()
        + QStringLiteral(
              ", 'MANIFESTO' as tipo From ViagemManifesto M"
              " Inner Join Viagem V on V.Filial = M.Filial and V.NumeroDaViagem = M.NumeroDaViagem"
              " Inner Join ViagemManifestoConhecimento MC on MC.Filial = M.Filial and MC.NumeroDaViagem = M.NumeroDaViagem"
              " and MC.Serie = M.Serie and MC.Manifesto = M.Manifesto"
              " Inner Join CONHECIMENTO C on C.FilialLancamento = MC.FilialLancamento and C.Controle = MC.Controle"
              " Where M.FilialDestino like :Filial and COALESCE(M.Situacao, '') <> 'CANCELADO'"
              " and V.DataSaida >= :DataIni and V.DataSaida <= :DataFim"
              " and not exists (Select 1 From RelacaoDeEntregaConhecimento RC Inner Join RelacaoDeEntrega R on"
              " R.Filial = RC.Filial and R.Serie = RC.Serie and R.RelacaoDeEntrega = RC.RelacaoDeEntrega"
              " Where RC.FilialLancamento = C.FilialLancamento and RC.Controle = C.Controle and R.Filial like :Filial"
              " and R.Emissao >= :DataIni)"
              " Group By V.DataSaida, M.Filial, M.NumeroDaViagem, M.Serie, M.Manifesto, M.FilialDestino"
              " Union All "
              "Select R.Emissao as embarque, R.Filial as filial, R.Serie as serie, R.RelacaoDeEntrega as manifesto,"
              " R.Filial as filialdestino")
        + QLatin1String(kSomas) + estados()
        + QStringLiteral(
              ", 'REL.ENTR.' as tipo From RelacaoDeEntrega R"
              " Inner Join RelacaoDeEntregaConhecimento RC on RC.Filial = R.Filial and RC.Serie = R.Serie"
              " and RC.RelacaoDeEntrega = R.RelacaoDeEntrega"
              " Inner Join CONHECIMENTO C on C.FilialLancamento = RC.FilialLancamento and C.Controle = RC.Controle"
              " Where R.Filial like :Filial and COALESCE(R.Situacao, '') <> 'CANCELADO'"
              " and R.Emissao >= :DataIni and R.Emissao <= :DataFim"
              " Group By R.Emissao, R.Filial, R.RelacaoDeEntrega, R.Serie");
    // The names must match the markers in the text, where each is used several times. Filial is
    // compared with LIKE, which is why "%" selects every branch.
    return {sql,
            {{QStringLiteral("Filial"), filial},
             {QStringLiteral("DataIni"), shell::inicioDoDia(inicio), data::FieldType::DateTime},
             {QStringLiteral("DataFim"), shell::fimDoDia(fim), data::FieldType::DateTime},
             {QStringLiteral("Agora"), agora, data::FieldType::DateTime}}};
}

QList<LinhaPorFilial> linhasPorFilial(const data::DataPacket &p)
{
    // Positions are looked up once, before the loop, instead of by name for each row.
    auto coluna = [&p](const char *nome) { return p.indexOf(QLatin1String(nome)); };
    const int iEmbarque = coluna("embarque"), iFilial = coluna("filial"), iSerie = coluna("serie"),
              iManifesto = coluna("manifesto"), iDestino = coluna("filialdestino"), iTipo = coluna("tipo"),
              iDespachos = coluna("despachos"), iVolumes = coluna("volumes"), iPeso = coluna("peso"),
              iValor = coluna("valordanota"), iFrete = coluna("frete"), iNoPrazo = coluna("entreguesnoprazo"),
              iForaDoPrazo = coluna("entreguesforadoprazo"), iNaoNoPrazo = coluna("naoentreguesnoprazo"),
              iNaoForaDoPrazo = coluna("naoentreguesforadoprazo");
    QList<LinhaPorFilial> linhas;
    linhas.reserve(p.rows.size());
    for (const data::Row &r : p.rows) {
        LinhaPorFilial l;
        l.embarque = r.value(iEmbarque).toDateTime();
        l.filial = r.value(iFilial).toString().trimmed();
        l.serie = r.value(iSerie).toString().trimmed();
        l.manifesto = r.value(iManifesto).toString().trimmed();
        l.filialDestino = r.value(iDestino).toString().trimmed();
        l.tipo = r.value(iTipo).toString().trimmed();
        l.despachos = r.value(iDespachos).toDouble();
        l.volumes = r.value(iVolumes).toDouble();
        l.peso = r.value(iPeso).toDouble();
        l.valorDaNota = r.value(iValor).toDouble();
        l.frete = r.value(iFrete).toDouble();
        l.entreguesNoPrazo = r.value(iNoPrazo).toDouble();
        l.entreguesForaDoPrazo = r.value(iForaDoPrazo).toDouble();
        l.naoEntreguesNoPrazo = r.value(iNaoNoPrazo).toDouble();
        l.naoEntreguesForaDoPrazo = r.value(iNaoForaDoPrazo).toDouble();
        linhas.append(l);
    }
    return linhas;
}

void ordenaPorFilial(QList<LinhaPorFilial> &linhas, const QString &ordem)
{
    // Spaces and case are dropped, so "Valor da Nota" is compared as "VALORDANOTA".
    const QString o = QString(ordem).remove(u' ').toUpper();
    auto chave = [&o](const LinhaPorFilial &l) -> double {
        if (o == QLatin1String("FRETE"))
            return l.frete;
        if (o == QLatin1String("VOLUMES"))
            return l.volumes;
        if (o == QLatin1String("PESO"))
            return l.peso;
        if (o == QLatin1String("VALORDANOTA"))
            return l.valorDaNota;
        // Reached by "EMBARQUE" and by any unknown choice, so an unexpected text sorts by shipment
        // moment instead of failing.
        return double(l.embarque.toMSecsSinceEpoch());
    };
    std::stable_sort(linhas.begin(), linhas.end(), [&](const LinhaPorFilial &a, const LinhaPorFilial &b) {
        // The branch comes first whatever the choice, because the page drawing opens a heading and
        // closes a sub-total at each change of branch.
        if (a.filialDestino != b.filialDestino)
            return a.filialDestino < b.filialDestino;
        return chave(a) < chave(b);
    });
}

namespace {

// The page setup has zero margins, so this offset alone keeps the text off the left edge.
constexpr int kMargem = 4;           // columns left of column 1
// The last usable line. m_linha is the next line to write, so a block fits while its last line is
// at most 50.
constexpr int kLinhasDaPagina = 50;

// Keeps the print position across the list: m_linha is the next line, m_filial the branch last
// named on paper, and m_cheia a page break that is due but not yet made. One object draws one
// document, since the page number and position are not reset.
class PaginasPorFilial {
public:
    PaginasPorFilial(print::Canvas &canvas, const QDate &inicio, const QDate &fim, const QDate &hoje)
        : m_inicio(inicio), m_fim(fim), m_hoje(hoje)
    {
        m_imp.DefineSistema(&canvas);
        m_imp.DefineTamanhoDaFonte(9);
        // The font has to be on the canvas before the "W" is measured, because the column width,
        // and with it every horizontal position, derives from that measure.
        canvas.setFont(m_imp.fonte());
        m_imp.DefineLarguraDaColuna(canvas.textWidthMm(QStringLiteral("W")) * 0.998);
        m_canvas = &canvas;
    }

    void imprime(const QList<LinhaPorFilial> &linhas)
    {
        // An empty list skips the loop, so not even a page header is drawn.
        LinhaPorFilial daFilial, geral;
        int naFilial = 0;
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            const LinhaPorFilial &l = linhas[i];
            // The break waits until another row needs room, so a page filled by the last row does
            // not leave a headed page with no data behind it.
            if (m_pagina == 0 || m_cheia)
                novaPagina(l.filialDestino, true);
            if (l.filialDestino != m_filial) {
                // Heading and first row go to the next two lines and must stay together. From 48
                // they take 49 and 50; from 49 the row would land on 51, so a new page is opened,
                // and its header names the branch.
                if (m_linha + 2 > kLinhasDaPagina)
                    novaPagina(l.filialDestino, true);
                else {
                    ++m_linha;
                    texto(QStringLiteral("Filial: ") + l.filialDestino, 0);
                    ++m_linha;
                    m_filial = l.filialDestino;
                }
            }
            valores(l, text::dateToStr(l.embarque.date()), 1);
            texto(l.manifesto, 12);
            daFilial.soma(l);
            geral.soma(l);
            ++naFilial;
            ++m_linha;
            m_cheia = m_linha >= kLinhasDaPagina;
            const bool ultima = i + 1 == linhas.size();
            if (ultima || linhas[i + 1].filialDestino != l.filialDestino) {
                // A branch with a single row gets no sub-total, which would repeat that row.
                if (naFilial > 1) {
                    // The rule goes on the current line and the total on the next: from 49 they
                    // fit on 49 and 50, from 50 they move on. The page opened here has no branch
                    // line because the total names the branch itself.
                    if (m_linha + 1 > kLinhasDaPagina)
                        novaPagina(l.filialDestino, false);
                    regua();
                    ++m_linha;
                    valores(daFilial, QStringLiteral("TOTAIS DA FILIAL ") + l.filialDestino, 1);
                    ++m_linha;
                }
                daFilial = LinhaPorFilial();
                naFilial = 0;
                // Leaves a blank line between branches, which can fill the page, so the flag is
                // worked out again.
                ++m_linha;
                m_cheia = m_linha >= kLinhasDaPagina;
            }
            if (ultima) {
                // The rule and the total take the two lines after the current one, so 48 is the
                // last position that still fits them.
                if (m_linha + 2 > kLinhasDaPagina)
                    novaPagina(l.filialDestino, false);
                ++m_linha;
                regua();
                ++m_linha;
                valores(geral, QStringLiteral("TOTAL GERAL"), 1);
            }
        }
    }

private:
    void texto(const QString &t, double coluna) { m_imp.Imprime(t, m_linha, coluna + kMargem); }

    void regua() { m_imp.LinhaHorizontal(true, m_linha, 1 + kMargem, 131 + kMargem); }

    // Shared by rows and totals so that their figures line up. It leaves column 12 alone: a row
    // puts its manifest there, while a total's caption runs across it. With a two-character branch
    // "TOTAIS DA FILIAL " makes 19 characters, ending before the first figure at 21.
    void valores(const LinhaPorFilial &l, const QString &primeira, double coluna)
    {
        using text::format;
        texto(primeira, coluna);
        texto(format(u"%6.0n", {l.despachos}), 21);
        texto(format(u"%7.0n", {l.volumes}), 29);
        texto(format(u"%11.3n", {l.peso}), 37);
        texto(format(u"%12.2n", {l.valorDaNota}), 50);
        texto(format(u"%10.2n", {l.frete}), 64);
        texto(format(u"%6.0n", {l.entreguesNoPrazo}), 81);
        texto(format(u"%6.0n", {l.entreguesForaDoPrazo}), 93);
        texto(format(u"%6.0n", {l.naoEntreguesNoPrazo}), 105);
        texto(format(u"%6.0n", {l.naoEntreguesForaDoPrazo}), 117);
        texto(format(u"%7.3f", {l.percentual()}), 125);
    }

    // `comFilial`: a page opened for a data row carries its branch line.
    void novaPagina(const QString &filial, bool comFilial)
    {
        // The first page is already there when drawing starts; asking for one would leave a blank
        // sheet in front.
        if (m_pagina > 0)
            m_canvas->newPage();
        ++m_pagina;
        const QString titulo = QStringLiteral("RELATORIO DE EMBARQUE DE MERCADORIAS ") + text::dateToStr(m_inicio)
                             + QStringLiteral(" A ") + text::dateToStr(m_fim);
        m_linha = 2;
        // Centred over 131 columns by character count: with ten-character dates the title has 60
        // characters and starts at (131 - 60) / 2 = 35.
        texto(titulo, (131 - titulo.size()) / 2);
        texto(QStringLiteral("Pagina: ") + text::format(u"%6d", {m_pagina}), 117);
        m_linha = 3;
        texto(QStringLiteral("DATA: ") + m_hoje.toString(QStringLiteral("dd/MM/yy")), 117);
        m_imp.LinhaHorizontal(true, 4, 1 + kMargem, 131 + kMargem);
        m_linha = 5;
        texto(QStringLiteral("ENTREGUES"), 83);
        texto(QStringLiteral("NAO ENTREGUES"), 105);
        m_imp.LinhaHorizontal(true, 5.7, 75 + kMargem, 123 + kMargem);
        m_linha = 7;
        // Captions are placed to end where the padded figures of valores() end: "PESO" at 44
        // covers 44 to 47, as do the 11 characters printed from 37. Changing a width or column
        // there means moving its caption here.
        const std::pair<const char *, int> titulos[] = {
            {"EMBARQUE", 1},   {"MANIF/RE", 12}, {"DESPAC", 21},      {"VOLUMES", 29},  {"PESO", 44},        {"VALOR NOTA", 52},
            {"FRETE", 69},     {"NO PRAZO", 79}, {"FORA PRAZO", 89},  {"NO PRAZO", 103}, {"FORA PRAZO", 113}, {"%", 131}};
        for (const auto &[t, c] : titulos)
            texto(QLatin1String(t), c);
        m_imp.LinhaHorizontal(true, 8, 1 + kMargem, 131 + kMargem);
        // These three start above the group captions and part freight, delivered, not delivered
        // and percentage; the shorter two below start under the captions and split on time from
        // late.
        for (double c : {74.5, 99.5, 122.7})
            m_imp.LinhaVertical(true, c + kMargem, 3.7, 7.7);
        for (double c : {86.7, 110.7})
            m_imp.LinhaVertical(true, c + kMargem, 5.5, 7.7);
        m_linha = 9;
        if (comFilial) {
            // The comparison needs the old m_filial, so the assignment has to follow it. An equal
            // branch means its rows run on from an earlier page.
            texto(QStringLiteral("Filial: ") + filial + (filial == m_filial ? QStringLiteral(" (CONTINUACAO)") : QString()), 0);
            m_filial = filial;
        }
        m_linha = 10;
        m_cheia = false;
    }

    shell::TImpressao m_imp;
    print::Canvas *m_canvas = nullptr;
    QDate m_inicio, m_fim, m_hoje;
    int m_pagina = 0;
    double m_linha = 0;
    bool m_cheia = false;
    QString m_filial;
};

} // namespace

print::PageDocument relatorioPorFilial(const QList<LinhaPorFilial> &linhas, const QDate &inicio, const QDate &fim,
                                       const QDate &dataDoServidor)
{
    print::PageSetup setup = print::PageSetup::a4(true);
    setup.marginsMm = {0, 0, 0, 0};
    setup.title = QStringLiteral("Relatório de eficiência por filial");
    return print::drawPages(setup, [&](print::Canvas &c) { PaginasPorFilial(c, inicio, fim, dataDoServidor).imprime(linhas); });
}

} // namespace cv::delivery::eficiencia
