/*
 * Lays out the deposit rows of two carriers: a fixed-column text list for one, a banded page
 * report and a spreadsheet for the other. The text list walks the rows once, counting lines itself
 * and adding each row to a group sum and a general sum. The page report gives the rows to the
 * report engine through a cursor, and closures fill each band from the current row, sharing the
 * running sums. Nothing here sorts: rows are taken in the order given, so those of one group must
 * arrive together. The small weight, number and freight rules at the top serve these layouts.
 */
#include "delivery/reports/DepositoDasTransportadoras.h"

#include "platform/office/Spreadsheet.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/print/TextJob.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

#include <QHash>

namespace cv::delivery::deposito {

// The number shows only when it has exactly eight characters once trimmed and the CT-e code is
// "100". "00001234" with code "100" prints as it is; the same number with an empty code prints
// "NAO EMIT", which also has eight characters and so fills the same columns.
QString numeroDaTransportadora(const NotaNoDeposito &n)
{
    const QString numero = n.conhecimento.trimmed();
    return numero.size() == 8 && n.codigoDoErroCte.trimmed() == QLatin1String("100") ? numero : QStringLiteral("NAO EMIT");
}

// The cubed weight replaces the real one whenever it is not zero, even when it is lower: 100 kg
// with 80 cubed is charged as 80 here, while pesoTaxadoZNQ takes the larger and gives 100.
double pesoTaxadoCabrunel(const NotaNoDeposito &n) { return n.pesoCubado != 0 ? n.pesoCubado : n.peso; }
double pesoTaxadoZNQ(const NotaNoDeposito &n) { return std::max(n.peso, n.pesoCubado); }

// The width follows the last field of linha: with layoutA the freight starts at 126 and its
// nine-place mask ends at 134; otherwise the three places for the days start at 135 and end at
// 137. A field moved there needs this changed too.
int colunasDoDepositoCabrunel(bool layoutA) { return layoutA ? 134 : 137; }

namespace {

constexpr int kUltimaLinhaCabrunel = 60;

// One instance runs per destination group and another for the whole list, both fed the same rows.
struct SomaCabrunel {
    double conhecimentos = 0, notas = 0, volumes = 0, peso = 0, pesoTaxado = 0, valor = 0, frete = 0;
    void soma(const NotaNoDeposito &n)
    {
        conhecimentos += 1;
        // Counts invoices, not rows: a bill with three invoices adds 1 to conhecimentos and 3
        // here.
        notas += n.quantasNotas;
        volumes += n.volumes;
        peso += n.peso;
        // Goes through the same rule as the printed line, so the total agrees with the column
        // above it.
        pesoTaxado += pesoTaxadoCabrunel(n);
        valor += n.valorDaNota;
        frete += n.frete;
    }
};

// Holds the job and the heading data by reference and lives only for one call of
// imprimeDepositoCabrunel.
class ListaCabrunel {
public:
    ListaCabrunel(print::TextJob &job, const CabecaDoDepositoCabrunel &c)
        : m_job(job), m_c(c), m_colunas(colunasDoDepositoCabrunel(c.layoutA))
    {
    }

    void imprime(const QList<NotaNoDeposito> &notas)
    {
        cabecalho();
        int l = 7;
        SomaCabrunel geral;
        // No increment here: the inner loop moves i. It takes at least one row each time, because
        // destino was read from that same row, so the outer loop cannot stall.
        for (qsizetype i = 0; i < notas.size();) {
            const QString destino = notas[i].filialDestino;
            grupo(l++, notas[i]);
            SomaCabrunel doGrupo;
            // The group ends at the first row with another destination. Rows ordered A, B, A would
            // give A two groups and two subtotals.
            for (; i < notas.size() && notas[i].filialDestino == destino; ++i) {
                if (l > kUltimaLinhaCabrunel) {
                    novaPagina();
                    l = 7;
                    grupo(l++, notas[i]);
                }
                linha(l++, notas[i]);
                doGrupo.soma(notas[i]);
                geral.soma(notas[i]);
            }
            // the group's closing lines stay together on one page
            if (l + 2 > kUltimaLinhaCabrunel) {
                // The three closing lines need l, l + 1 and l + 2 within the page: starting at 58
                // they end on 60 and stay, starting at 59 they move to a new page.
                novaPagina();
                l = 7;
            }
            m_job.print(l++, 1, tracos());
            totais(l++, m_c.layoutA ? QStringLiteral("SUB-TOTAL DA FILIAL ") : QStringLiteral("TOTAL DA FILIAL "), doGrupo, false);
            m_job.print(l++, 1, tracos());
        }
        if (l > kUltimaLinhaCabrunel) {
            novaPagina();
            l = 7;
        }
        totais(l, m_c.layoutA ? QStringLiteral("TOTAL GERAL ") : QStringLiteral("TOTAL GERAL"), geral, true);
    }

private:
    // One dash fewer than the width: 133 with layoutA, 136 without.
    QString tracos() const { return QString(m_colunas - 1, u'-'); }

    void cabecalho()
    {
        m_job.print(1, 1, m_c.empresa.trimmed());
        m_job.print(1, 73, QStringLiteral("RELACAO DE CONHECIMENTO NO DEPOSITO"));
        m_job.printRight(1, m_colunas, QStringLiteral("Pagina: ") + text::formatFloat(u"0", m_job.currentPage()), print::RightEdge::EndsAt);
        m_job.print(3, 1, QStringLiteral("FILIAL ORIGEM ") + m_c.origem);
        m_job.print(3, 104, QStringLiteral("Impresso em ") + m_c.dataHora + (m_c.layoutA ? QString() : QStringLiteral(" HS")));
        m_job.print(4, 1, tracos());
        if (m_c.layoutA)
            m_job.print(5, 1, QStringLiteral("CTRC      REMETENTE                 DESTINATARIO             DT CADASTR CIDADE          UF  VOL"
                                             "   PESO   P.CUB      VALOR NOTA   FRETE"));
        else {
            m_job.print(5, 1, QStringLiteral("REMETENTE                DESTINATARIO            DT CADASTR  CIDADE            UF          CTRC"
                                             "     N.FISCAL   VOL   PESO  VLR DA NOTA  D"));
            // Printed separately into the blanks the heading leaves between UF and CTRC, above the
            // freight that linha starts at 82.
            m_job.print(5, 84, QStringLiteral("T.FRETE"));
        }
        // Without layoutA this lands on columns 118 to 121, exactly over the word PESO, since
        // linha and totais then put the chargeable weight in that column.
        if (m_c.pesoCubado)
            m_job.print(5, 118, m_c.layoutA ? QStringLiteral("P.CUB") : QStringLiteral("PCUB"));
        m_job.print(6, 1, tracos());
    }
    // The page is changed first: cabecalho reads the job's current page number and writes to the
    // current page.
    void novaPagina()
    {
        m_job.newPage();
        cabecalho();
    }
    void grupo(int l, const NotaNoDeposito &n)
    {
        m_job.print(l, 1, QStringLiteral("FILIAL DESTINO ") + n.filialDestino + u'-' + n.siglaDestino.trimmed());
    }
    void linha(int l, const NotaNoDeposito &n)
    {
        // Decides city and state together, so the two always come from the same address: the
        // delivery one when its city is filled, otherwise the city and uf pair.
        const bool entrega = !n.cidadeEntrega.isEmpty();
        const QString data = n.cadastro.isValid() ? text::dateToStr(n.cadastro.date()) : QString();
        if (m_c.layoutA) {
            m_job.print(l, 1, numeroDaTransportadora(n));
            m_job.print(l, 11, n.remetente.left(23));
            m_job.print(l, 37, n.destinatario.left(23));
            m_job.print(l, 62, data);
            m_job.print(l, 73, entrega ? n.cidadeEntrega.left(17) : n.cidade.left(15));
            m_job.printNumber(l, 90, QStringLiteral("######"), n.volumes);
            // the state runs into the volumes' blanks: printed after them, so it stays whole
            m_job.print(l, 88, u'-' + (entrega ? n.ufEntrega : n.uf));
            m_job.printNumber(l, 98, QStringLiteral("#####"), n.peso);
            m_job.printNumber(l, 106, QStringLiteral("#####"), pesoTaxadoCabrunel(n));
            m_job.printNumber(l, 113, QStringLiteral("###,##0.00"), n.valorDaNota);
            m_job.printNumber(l, 126, QStringLiteral("##,##0.00"), n.frete);
            return;
        }
        m_job.print(l, 1, n.remetente.left(23));
        m_job.print(l, 26, n.destinatario.left(23));
        m_job.print(l, 50, data);
        // Seventeen characters from column 62 end at 78, right before the dash and state at 79.
        m_job.print(l, 62, (entrega ? n.cidadeEntrega : n.cidade).left(17));
        m_job.print(l, 79, u'-' + (entrega ? n.ufEntrega : n.uf));
        m_job.printNumber(l, 82, QStringLiteral("##,##0.00"), n.frete);
        m_job.print(l, 92, numeroDaTransportadora(n));
        m_job.print(l, 101, n.notaFiscal.left(8));
        // Only one invoice number fits the line; the plus sign in the column right after its eight
        // characters tells that the bill has more.
        if (n.quantasNotas > 1)
            m_job.print(l, 109, QStringLiteral("+"));
        m_job.printNumber(l, 110, QStringLiteral("#####"), n.volumes);
        // Has to follow the same pesoCubado choice as the heading and totais, or the column would
        // mix two kinds of weight.
        m_job.printNumber(l, 116, QStringLiteral("######"), m_c.pesoCubado ? pesoTaxadoCabrunel(n) : n.peso);
        m_job.printNumber(l, 125, QStringLiteral("###,##0.00"), n.valorDaNota);
        m_job.printNumber(l, 135, QStringLiteral("###"), diasNoDeposito(n.cadastro, m_c.hoje));
    }
    // Serves both the subtotals and the general total. The geral flag only moves the weight one
    // column to the left, and only without layoutA.
    void totais(int l, const QString &titulo, const SomaCabrunel &s, bool geral)
    {
        m_job.print(l, 1, titulo);
        if (m_c.layoutA) {
            // a group without chargeable weight has no freight per kilogram: 0 in place of a division by zero
            m_job.printNumber(l, 43, QStringLiteral("#,####0.0000"), s.pesoTaxado != 0 ? s.frete / s.pesoTaxado : 0.0);
            m_job.print(l, 62, QStringLiteral("CTRC(s)"));
            m_job.printNumber(l, 69, QStringLiteral("#######"), s.conhecimentos);
            m_job.printNumber(l, 90, QStringLiteral("######"), s.volumes);
            m_job.printNumber(l, 97, QStringLiteral("######"), s.peso);
            m_job.printNumber(l, 104, QStringLiteral("######"), s.pesoTaxado);
            m_job.printNumber(l, 113, QStringLiteral("###,##0.00"), s.valor);
            m_job.printNumber(l, 125, QStringLiteral("###,##0.00"), s.frete);
            return;
        }
        m_job.printNumber(l, 26, QStringLiteral("#######"), s.conhecimentos);
        m_job.print(l, 34, QStringLiteral("CTRC(s)"));
        m_job.printNumber(l, 45, QStringLiteral("#######"), s.notas);
        m_job.print(l, 53, QStringLiteral("NOTA(s)"));
        m_job.printNumber(l, 81, QStringLiteral("###,##0.00"), s.frete);
        m_job.printNumber(l, 109, QStringLiteral("######"), s.volumes);
        m_job.printNumber(l, geral ? 115 : 116, QStringLiteral("#######"), m_c.pesoCubado ? s.pesoTaxado : s.peso);
        m_job.printNumber(l, 125, QStringLiteral("###,##0.00"), s.valor);
    }

    // Both references belong to the caller and must outlive the object.
    print::TextJob &m_job;
    const CabecaDoDepositoCabrunel &m_c;
    int m_colunas;
};

} // namespace

void imprimeDepositoCabrunel(print::TextJob &job, const CabecaDoDepositoCabrunel &c, const QList<NotaNoDeposito> &notas)
{
    ListaCabrunel(job, c).imprime(notas);
}

// Empty for a bill without positive freight, so it differs from a computed zero. The divisor is
// the cubed weight when positive, even if lower than the real one: a freight of 50 with 200 cubed
// and 300 real gives 50 / 200 = 0.25. With neither weight positive the result is zero.
QString fretePorQuiloDaNota(const NotaNoDeposito &n)
{
    if (n.frete <= 0)
        return {};
    const double peso = n.pesoCubado > 0 ? n.pesoCubado : n.peso;
    return text::formatFloat(u"0.000", peso > 0 ? n.frete / peso : 0.0);
}

// Takes sums already made, so the result is the group's freight over its weight and not an average
// of the bills' rates: 100 over 10 kg and 100 over 90 kg give 200 / 100 = 2. No weight gives zero.
QString fretePorQuiloDoGrupo(double frete, double pesoTaxado)
{
    return text::formatFloat(u"0.000", pesoTaxado != 0 ? frete / pesoTaxado : 0.0);
}

namespace {

// The bill's CT-e number as the ZNQ report shows it: none for a number longer than eight, nor
// for an unauthorised CT-e of the "UNI" series.
QString numeroDoCteZNQ(const NotaNoDeposito &n)
{
    // Unlike numeroDaTransportadora, a number shorter than eight passes as it is, and a code other
    // than "100" hides the number only in the "UNI" series.
    const QString numero = n.conhecimento.trimmed();
    if (numero.size() > 8 || (n.codigoDoErroCte.trimmed() != QLatin1String("100") && n.serie.trimmed() == QLatin1String("UNI")))
        return {};
    return numero;
}

// Cursor over the caller's list, which must outlive it. The engine gets only the two grouping
// fields by name; the bands read everything else from atual(). Grouping by another field needs a
// case in value() first.
class NotasDoZNQ : public print::RowSource {
public:
    explicit NotasDoZNQ(const QList<NotaNoDeposito> &notas) : m_notas(notas) {}
    void first() override { m_i = 0; }
    bool eof() const override { return m_i >= m_notas.size(); }
    void next() override { ++m_i; }
    QVariant value(const QString &campo) const override
    {
        const NotaNoDeposito &n = atual();
        if (campo == QLatin1String("FilialLancamento"))
            return n.filialLancamento;
        if (campo == QLatin1String("FilialDestino"))
            return n.filialDestino;
        return {};
    }
    // Once the cursor has passed the end this still gives the last row, so a band filled at that
    // moment reads a valid one. It needs a list with at least one row.
    const NotaNoDeposito &atual() const { return m_notas[std::min<qsizetype>(m_i, m_notas.size() - 1)]; }

private:
    const QList<NotaNoDeposito> &m_notas;
    qsizetype m_i = 0;
};

// Keeps the freight twice. With freights of 100 and -20, frete is 80 for the money column and
// fretePositivo is 100 for the rate per kilogram; the weight of both bills counts in pesoTaxado.
struct SomaZNQ {
    double volumes = 0, peso = 0, pesoTaxado = 0, valor = 0, frete = 0, fretePositivo = 0;
    void soma(const NotaNoDeposito &n)
    {
        volumes += n.volumes;
        peso += n.peso;
        pesoTaxado += pesoTaxadoZNQ(n);
        valor += n.valorDaNota;
        frete += n.frete;
        fretePositivo += std::max(n.frete, 0.0);
    }
};

// x and width of each column, in millimetres of the printable width (277).
struct ColunaZNQ { const char *titulo; double x, largura; bool direita; };
// The last column ends at 268 + 9 = 277, the full width. CT-e ends at 33 and NF-e starts at 36;
// the 3 mm between them hold the plus sign of the detail band.
const ColunaZNQ kColunasZNQ[] = {
    {"CONTROLE", 0, 20, false},  {"CT-e", 20, 13, false},        {"NF-e", 36, 14, false},      {"REMETENTE", 50, 38, false},
    {"DESTINATÁRIO", 88, 38, false}, {"CIDADE", 126, 26, false}, {"UF", 152, 6, false},        {"ENTRADA", 158, 16, false},
    {"VOLUMES", 174, 12, true},  {"PESO", 186, 14, true},        {"CUBAGEM", 200, 14, true},   {"VALOR NF-e", 214, 18, true},
    {"R$ FRETE", 232, 14, true}, {"Q.Dias", 246, 9, true},       {"R$ p/KG", 255, 12, true},   {"(Deb)", 268, 9, false}};
// Indices into kColunasZNQ, in the same order. A column added to or moved in only one of the two
// sends values under the wrong titles.
enum { cControle, cCte, cNfe, cRemetente, cDestinatario, cCidade, cUf, cEntrada, cVolumes, cPeso, cCubagem, cValor, cFrete, cDias,
       cPorQuilo, cDebito };

print::FontSpec fonteZNQ(double tamanho, bool negrito = false)
{
    print::FontSpec f;
    f.pointSize = tamanho;
    f.bold = negrito;
    return f;
}

// Creates the cell empty but named; the band's beforePrint later finds it by that name and sets
// its text. Position and alignment come from the column table, so titles, details and totals line
// up.
print::ReportItem celulaZNQ(int coluna, const QString &nome, double topo = 0.5)
{
    const ColunaZNQ &c = kColunasZNQ[coluna];
    print::ReportItem i = print::ReportItem::label(nome, QRectF(c.x, topo, c.largura, 3.5), QString(), fonteZNQ(6.5));
    i.align = (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
    return i;
}

// A name the band doesn't have is passed over silently, so a misspelt name shows up only as an
// empty cell.
void poe(print::Band &b, const QString &nome, const QString &texto)
{
    if (print::ReportItem *i = b.item(nome))
        i->text = texto;
}

// The names must match those celulasDasSomas creates. The Cubagem cell receives the chargeable
// weight, as in the detail lines.
void somasNaFaixa(print::Band &b, const SomaZNQ &s)
{
    poe(b, QStringLiteral("Volumes"), text::formatFloat(u"0", s.volumes));
    poe(b, QStringLiteral("Peso"), text::formatFloat(u"0.000", s.peso));
    poe(b, QStringLiteral("Cubagem"), text::formatFloat(u"0.000", s.pesoTaxado));
    poe(b, QStringLiteral("Valor"), text::formatFloat(u"0.00", s.valor));
    poe(b, QStringLiteral("Frete"), text::formatFloat(u"0.00", s.frete));
}

void celulasDasSomas(print::Band &b)
{
    for (const auto &[coluna, nome] : {std::pair{cVolumes, "Volumes"}, std::pair{cPeso, "Peso"}, std::pair{cCubagem, "Cubagem"},
                                       std::pair{cValor, "Valor"}, std::pair{cFrete, "Frete"}})
        b.items << celulaZNQ(coluna, QLatin1String(nome), 1);
}

} // namespace

// Sets up the bands, then lets prepare() run them. The closures capture the local cursor, sums and
// texts by reference, so they are valid only until this function returns.
print::PageDocument relatorioDoDepositoZNQ(const CabecaDoDepositoZNQ &c, const QList<NotaNoDeposito> &notas)
{
    NotasDoZNQ linhas(notas);
    print::Report r;
    r.setup = print::PageSetup::a4(true);
    r.setup.title = QString::fromUtf8("Relaório de Notas no Depósito");

    print::Band &cab = r.pageHeader;
    cab.enabled = r.summary.enabled = r.pageFooter.enabled = true;
    cab.heightMm = 34;
    cab.items << print::ReportItem::label(QStringLiteral("Empresa"), QRectF(0, 0, 180, 6), c.empresa.trimmed(), fonteZNQ(12, true))
              << print::ReportItem::label(QStringLiteral("Endereco"), QRectF(0, 6, 180, 4), c.endereco, fonteZNQ(8))
              << print::ReportItem::label(QStringLiteral("Cidade"), QRectF(0, 10, 180, 4), c.cidade, fonteZNQ(8))
              << print::ReportItem::label(QStringLiteral("Titulo"), QRectF(0, 15, 277, 6), QString::fromUtf8("RELATÓRIO DE NOTAS NO DEPÓSITO"),
                                          fonteZNQ(11, true))
              << print::ReportItem::label(QStringLiteral("ImpressoEm"), QRectF(200, 0, 77, 4), QStringLiteral("Impresso em ") + c.impressoEm,
                                          fonteZNQ(7))
              << print::ReportItem::systemData(QStringLiteral("Pagina"), QRectF(200, 4, 77, 4), print::SystemData::PageNumber,
                                               QString::fromUtf8("Página "))
              << print::ReportItem::label(QStringLiteral("Filiais"), QRectF(0, 21, 277, 4),
                                          QStringLiteral("FILIAL ORIGRM ") + c.origem + QStringLiteral(" PARA FILIAL DESTINO ") + c.destino,
                                          fonteZNQ(8, true))
              << print::ReportItem::label(QStringLiteral("Calculo"), QRectF(0, 25, 277, 4),
                                          c.soAguardandoCalculo ? QStringLiteral("SOMENTE NOTAS AGUARDANDO CALCULO DE FRETE")
                                                                : QString::fromUtf8("NOTAS AGUARDANDO CALCULO E FRETE JÁ CALCULADO"),
                                          fonteZNQ(8));
    // Items are picked by position: 5 is the page number, created without a font argument, 0 the
    // company and 3 the title. An item inserted before them shifts these indices.
    cab.items[5].font = fonteZNQ(7);
    cab.items[0].align = cab.items[3].align = Qt::AlignLeft | Qt::AlignTop;
    // The column's index comes from the distance between its address and the start of the table,
    // so k must stay a reference; a copy would have an unrelated address.
    for (const ColunaZNQ &k : kColunasZNQ) {
        print::ReportItem t = celulaZNQ(int(&k - kColunasZNQ), QStringLiteral("Titulo_") + QString::fromUtf8(k.titulo), 29.5);
        t.text = QString::fromUtf8(k.titulo);
        t.font.bold = true;
        cab.items << t;
    }
    cab.items << print::ReportItem::line(QRectF(0, 33.5, 277, 0));

    // doGrupo is emptied by each destination footer, while geral runs on to the summary. Both are
    // fed by the detail band.
    SomaZNQ doGrupo, geral;
    print::Group origem;
    origem.field = QStringLiteral("FilialLancamento");
    origem.header.heightMm = 5;
    origem.header.items << print::ReportItem::label(QStringLiteral("Origem"), QRectF(0, 1, 200, 4), QString(), fonteZNQ(8, true));
    origem.header.beforePrint = [&](print::Band &b) {
        const NotaNoDeposito &n = linhas.atual();
        poe(b, QStringLiteral("Origem"), QStringLiteral("ORIGEM ") + n.filialLancamento + QStringLiteral(" - ") + n.siglaOrigem);
        return true;
    };
    // No height and no items: the origin has no subtotal of its own, only its destinations do.
    origem.footer.heightMm = 0;
    print::Group destino;
    destino.field = QStringLiteral("FilialDestino");
    destino.header.heightMm = 5;
    destino.header.items << print::ReportItem::label(QStringLiteral("Destino"), QRectF(4, 1, 200, 4), QString(), fonteZNQ(8, true));
    destino.header.beforePrint = [&](print::Band &b) {
        const NotaNoDeposito &n = linhas.atual();
        poe(b, QStringLiteral("Destino"), QStringLiteral("DESTINO ") + n.filialDestino + QStringLiteral(" - ") + n.siglaDestino
                                              + QStringLiteral(" ") + n.cidadeDaFilialDestino);
        return true;
    };
    destino.footer.heightMm = 6;
    destino.footer.items << print::ReportItem::line(QRectF(0, 0.5, 277, 0))
                         << print::ReportItem::label(QStringLiteral("SubTotal"), QRectF(0, 1, 170, 4), QString(), fonteZNQ(6.5, true));
    celulasDasSomas(destino.footer);
    destino.footer.items << celulaZNQ(cPorQuilo, QStringLiteral("PorQuilo"), 1);
    // Kept from the last detail line printed, so the subtotal names its own group wherever the
    // cursor stands when the footer is filled.
    QString origemDoGrupo, destinoDoGrupo;
    destino.footer.beforePrint = [&](print::Band &b) {
        poe(b, QStringLiteral("SubTotal"), QStringLiteral("SUB-TOTAL ORIGRM ") + origemDoGrupo + QStringLiteral(" DESTINO ") + destinoDoGrupo);
        somasNaFaixa(b, doGrupo);
        poe(b, QStringLiteral("PorQuilo"), fretePorQuiloDoGrupo(doGrupo.fretePositivo, doGrupo.pesoTaxado));
        // Cleared only after the cells are filled: earlier, the subtotal would print zeros; left
        // out, the next destination would start with this one's sums.
        doGrupo = SomaZNQ{};
        return true;
    };
    // Origin is the outer group and destination the inner one, so rows should come by
    // filialLancamento and, within it, by filialDestino.
    r.groups << origem << destino;

    print::Band &det = r.detail;
    det.heightMm = 3.6;
    for (const auto &[coluna, nome] : {std::pair{cControle, "Controle"}, std::pair{cCte, "Cte"}, std::pair{cNfe, "Nfe"},
                                       std::pair{cRemetente, "Remetente"}, std::pair{cDestinatario, "Destinatario"},
                                       std::pair{cCidade, "Cidade"}, std::pair{cUf, "Uf"}, std::pair{cEntrada, "Entrada"},
                                       std::pair{cVolumes, "Volumes"}, std::pair{cPeso, "Peso"}, std::pair{cCubagem, "Cubagem"},
                                       std::pair{cValor, "Valor"}, std::pair{cFrete, "Frete"}, std::pair{cDias, "Dias"},
                                       std::pair{cPorQuilo, "PorQuilo"}, std::pair{cDebito, "Debito"}})
        det.items << celulaZNQ(coluna, QLatin1String(nome), 0);
    det.items << print::ReportItem::label(QStringLiteral("Mais"), QRectF(33, 0, 3, 3.5), QString(), fonteZNQ(6.5));
    // Besides filling the cells this feeds the totals, so a bill is counted when its line is
    // prepared; a call made twice for one line would count it twice.
    det.beforePrint = [&](print::Band &b) {
        const NotaNoDeposito &n = linhas.atual();
        poe(b, QStringLiteral("Controle"), n.controle);
        poe(b, QStringLiteral("Cte"), numeroDoCteZNQ(n));
        poe(b, QStringLiteral("Mais"), n.quantasNotas >= 2 ? QStringLiteral("+") : QString());
        poe(b, QStringLiteral("Nfe"), n.notaFiscal);
        // Cut to a number of characters chosen for the 38 mm column; the font is proportional to
        // no count, so a change of width or size calls for another limit.
        poe(b, QStringLiteral("Remetente"), n.remetente.left(26));
        poe(b, QStringLiteral("Destinatario"), n.destinatario.left(26));
        poe(b, QStringLiteral("Cidade"), n.cidade.left(18));
        poe(b, QStringLiteral("Uf"), n.uf);
        poe(b, QStringLiteral("Entrada"), n.cadastro.isValid() ? text::dateToStr(n.cadastro.date()) : QString());
        poe(b, QStringLiteral("Volumes"), text::formatFloat(u"0", n.volumes));
        poe(b, QStringLiteral("Peso"), text::formatFloat(u"0.000", n.peso));
        // Shows the larger of the real and cubed weights, the same value the subtotal adds up.
        poe(b, QStringLiteral("Cubagem"), text::formatFloat(u"0.000", pesoTaxadoZNQ(n)));
        poe(b, QStringLiteral("Valor"), text::formatFloat(u"0.00", n.valorDaNota));
        poe(b, QStringLiteral("Frete"), text::formatFloat(u"0.00", n.frete));
        poe(b, QStringLiteral("Dias"), QString::number(diasNoDeposito(n.cadastro, c.hoje)));
        poe(b, QStringLiteral("PorQuilo"), fretePorQuiloDaNota(n));
        poe(b, QStringLiteral("Debito"), n.bloqueioDoPagador.trimmed() == QLatin1String("SIM") ? QStringLiteral("(D)") : QString());
        doGrupo.soma(n);
        geral.soma(n);
        // Taken from filialOrigem, while the group itself breaks on filialLancamento.
        origemDoGrupo = n.filialOrigem;
        destinoDoGrupo = n.filialDestino;
        return true;
    };

    r.summary.heightMm = 7;
    r.summary.items << print::ReportItem::line(QRectF(0, 0.5, 277, 0))
                    << print::ReportItem::label(QStringLiteral("TotalGeral"), QRectF(0, 1, 120, 3.5), QStringLiteral("TOTAL GERAL"),
                                                fonteZNQ(6.5, true));
    celulasDasSomas(r.summary);
    // The general total has no rate per kilogram: celulasDasSomas creates no such cell and none is
    // added here.
    r.summary.beforePrint = [&](print::Band &b) {
        somasNaFaixa(b, geral);
        return true;
    };
    r.pageFooter.heightMm = 5;
    r.pageFooter.items << print::ReportItem::label(QStringLiteral("Site"), QRectF(0, 1, 277, 4), c.site, fonteZNQ(7));
    r.pageFooter.items.last().align = Qt::AlignHCenter | Qt::AlignTop;
    // Starts the sums from zero on each run, so preparing the report again would not add to the
    // previous figures.
    r.beforePrint = [&] {
        doGrupo = geral = SomaZNQ{};
    };
    // The report receives the address of a local cursor, so prepare() has to run before this
    // function ends.
    r.setData(&linhas);
    return r.prepare();
}

// Gives the stored values rather than the printed ones: the CT-e number isn't filtered by
// numeroDoCteZNQ, and the cubed weight is the bill's own, not the larger of the two.
office::Sheet planilhaDoDepositoZNQ(const QList<NotaNoDeposito> &notas, const QDate &hoje)
{
    office::Sheet s;
    s.name = QStringLiteral("NotasNoDeposito");
    // Sixteen columns, in the order of the values each row lists below; a column added here needs
    // its value at the same place there.
    for (const auto &[titulo, formato] :
         {std::pair{"Filial", ""}, std::pair{"Controle", ""}, std::pair{"CT-e", ""}, std::pair{"NF-e", ""}, std::pair{"Qtde NF-e", "0"},
          std::pair{"Remetente", ""}, std::pair{"Destinatário", ""}, std::pair{"Cidade", ""}, std::pair{"Uf", ""},
          std::pair{"Entrada", "dd/mm/yyyy"}, std::pair{"Volumes", "0"}, std::pair{"Peso", "0.000"}, std::pair{"Peso Cubado", "0.000"},
          std::pair{"Valor da NF-e", "0.00"}, std::pair{"Dias", "0"}, std::pair{"Frete", "0.00"}})
        s.columns << office::SheetColumn{QString::fromUtf8(titulo), 0, QLatin1String(formato)};
    s.fitColumns = true;
    // Numbers and dates go in as typed values, with the format left to the column. A bill without
    // a valid registration date gets an empty cell instead of a date.
    for (const NotaNoDeposito &n : notas)
        s.rows << QList<QVariant>{n.filialLancamento, n.controle, n.conhecimento, n.notaFiscal, n.quantasNotas, n.remetente,
                                  n.destinatario, n.cidade, n.uf, n.cadastro.isValid() ? QVariant(n.cadastro.date()) : QVariant(),
                                  n.volumes, n.peso, n.pesoCubado, n.valorDaNota, diasNoDeposito(n.cadastro, hoje), n.frete};
    return s;
}

} // namespace cv::delivery::deposito
