/*
 * Counts bills by emission day against their delivery deadline and lays the result out as a
 * one-table report. conhecimentosDoPrazo reads the packet into plain bills, contaPrazos groups
 * them into days, and RelatorioDePrazo copies the days into its own table and builds the bands
 * over it. A null date travels as an invalid QDateTime, which is how the counting recognises an
 * undelivered bill. anoDoPrazo and mesesDoPrazo serve the choice of the period.
 */
#include "delivery/reports/PrazoDeEntregas.h"

#include "platform/text/NumberFormat.h"

#include <QRegularExpression>

#include <algorithm>

namespace cv::delivery::comprovantes {

namespace {

// Null is turned into an invalid moment explicitly, because contaPrazos decides with isValid().
QDateTime momento(const data::DataPacket &p, const data::Row &r, const char *campo)
{
    const QVariant v = r.value(p.indexOf(QLatin1String(campo)));
    return v.isNull() ? QDateTime() : v.toDateTime();
}

data::FieldDef campo(const char *nome, data::FieldType tipo)
{
    data::FieldDef f;
    f.name = QLatin1String(nome);
    f.type = tipo;
    return f;
}

using print::ReportItem;

ReportItem rotulo(const QString &texto, double x, double y, double w, double h, double pontos = 9, bool negrito = false)
{
    print::FontSpec f;
    f.pointSize = pontos;
    f.bold = negrito;
    return ReportItem::label(QString(), QRectF(x, y, w, h), texto, f);
}

// The packet column and the report item share one name; the right alignment puts units under
// units.
ReportItem numero(const QString &campo, double x, double w)
{
    ReportItem i = ReportItem::dataField(campo, QRectF(x, 1, w, 4), campo, QStringLiteral("0"));
    i.align = Qt::AlignRight | Qt::AlignTop;
    return i;
}

// The columns' left edges and widths (mm inside the margins).
constexpr double kData = 2, kQuant = 38, kNoPrazo = 64, kForaPrazo = 90, kNaoEntregues = 116, kObservacoes = 142;
// Number cells use this width less 8, so a count starting at 38 ends at 52, in the detail and in
// the totals. The remarks box takes what is left of the page: 190 - 142 = 48.
constexpr double kLarguraDoNumero = 22, kLargura = 190;

} // namespace

QList<ConhecimentoDoPrazo> conhecimentosDoPrazo(const data::DataPacket &p)
{
    QList<ConhecimentoDoPrazo> l;
    const int iOco = p.indexOf(QStringLiteral("Ocorrencias"));
    for (const data::Row &r : p.rows)
        l.append({momento(p, r, "DataDeEmissao"), momento(p, r, "PrevisaoDeEntrega"), momento(p, r, "DataDeEntrega"),
                  r.value(iOco).toInt()});
    return l;
}

// Days come out in the order their first bill appears, without sorting, so the order of the rows
// decides the order of the report. Each bill adds to quant and to exactly one of the other three
// counts, so those three add up to quant.
QList<DiaDoPrazo> contaPrazos(const QList<ConhecimentoDoPrazo> &bills)
{
    QList<DiaDoPrazo> dias;
    for (const ConhecimentoDoPrazo &b : bills) {
        // a day's bills stamped at different hours are still that day's
        const QDateTime emissao(b.emissao.date(), QTime(0, 0));
        auto dia = std::find_if(dias.begin(), dias.end(), [&](const DiaDoPrazo &d) { return d.emissao == emissao; });
        if (dia == dias.end()) {
            dias.append({emissao});
            // Appending may move the list's storage, so the iterator is taken afresh before it is
            // used below.
            dia = dias.end() - 1;
        }
        ++dia->quant;
        // The first match wins, and dates are compared without hours. With a forecast for the 10th
        // at 08:00, a delivery on the 10th at 17:00 is on time. One on the 12th is late, unless
        // the bill has an occurrence, which makes it count as on time. A delivered bill without a
        // forecast is judged by its occurrences alone.
        if (!b.entrega.isValid())
            ++dia->nentregues;
        else if (b.previsao.isValid() && b.entrega.date() <= b.previsao.date())
            ++dia->noPrazo;
        else if (b.ocorrencias > 0)
            ++dia->noPrazo;
        else
            ++dia->foraPrazo;
    }
    return dias;
}

// Accepts exactly four digits after trimming: " 2024 " gives 2024, while "24" and an empty text
// give no value. The range is not limited, so "0000" gives 0.
std::optional<int> anoDoPrazo(const QString &texto)
{
    static const QRegularExpression quatro(QStringLiteral("^[0-9]{4}$"));
    const QString t = texto.trimmed();
    if (!quatro.match(t).hasMatch())
        return std::nullopt;
    return t.toInt();
}

// In calendar order, so an index is the month number less one: Janeiro is 0 and Dezembro 11.
QStringList mesesDoPrazo()
{
    return {QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QString::fromUtf8("Março"), QStringLiteral("Abril"),
            QStringLiteral("Maio"),    QStringLiteral("Junho"),     QStringLiteral("Julho"),     QStringLiteral("Agosto"),
            QStringLiteral("Setembro"), QStringLiteral("Outubro"),  QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};
}

RelatorioDePrazo::RelatorioDePrazo(const CabecalhoDoPrazo &c, const QList<DiaDoPrazo> &dias)
{
    // The order of these fields has to match the order of the values appended to each row below,
    // which carry no names.
    m_tabela.fields = {campo("DataDeEmissao", data::FieldType::DateTime), campo("Quant", data::FieldType::Integer),
                       campo("NoPrazo", data::FieldType::Integer), campo("ForaPrazo", data::FieldType::Integer),
                       campo("Nentregues", data::FieldType::Integer)};
    int totais[4] = {0, 0, 0, 0};
    for (const DiaDoPrazo &d : dias) {
        m_tabela.rows.append({d.emissao, d.quant, d.noPrazo, d.foraPrazo, d.nentregues});
        totais[0] += d.quant;
        totais[1] += d.noPrazo;
        totais[2] += d.foraPrazo;
        totais[3] += d.nentregues;
    }
    // Created after the table is complete. The report receives a bare pointer to it, so this
    // member has to live as long as the report is in use.
    m_linhas = std::make_unique<print::PacketRowSource>(m_tabela);

    print::Report &r = m_report;
    r.setup = print::PageSetup::a4(false);
    r.setup.title = QStringLiteral("Relatorio de Prazo de Entregas");
    // The clock is set to midnight of the date given in the heading data, so the report does not
    // depend on the moment it is built.
    r.setClock(QDateTime(c.data, QTime(0, 0)));
    r.setData(m_linhas.get());

    r.pageHeader = print::Band(print::BandType::PageHeader, 24);
    r.pageHeader.items = {ReportItem::box(QRectF(0, 0, 46.3, 13.2)),
                          rotulo(QStringLiteral("Pagina"), 160, 0, 14, 4),
                          ReportItem::systemData(QStringLiteral("Pagina"), QRectF(174, 0, 16, 4), print::SystemData::PageNumber),
                          ReportItem::systemData(QStringLiteral("Data"), QRectF(160, 5, 30, 4), print::SystemData::Date),
                          rotulo(c.filial, 55, 4, 60, 5, 11, true),
                          rotulo(c.mes, 55, 10, 30, 5, 11, true),
                          rotulo(c.ano, 90, 10, 20, 5, 11, true)};

    r.columnHeader = print::Band(print::BandType::ColumnHeader, 6);
    r.columnHeader.frame = true;
    r.columnHeader.items = {rotulo(QStringLiteral("Data"), kData, 1, 30, 4, 9, true),
                            rotulo(QStringLiteral("CTRC"), kQuant, 1, kLarguraDoNumero, 4, 9, true),
                            rotulo(QStringLiteral("No Prazo"), kNoPrazo, 1, kLarguraDoNumero, 4, 9, true),
                            rotulo(QStringLiteral("Fora Prazo"), kForaPrazo, 1, kLarguraDoNumero, 4, 9, true),
                            rotulo(QString::fromUtf8("Não Entregues"), kNaoEntregues, 1, 26, 4, 9, true),
                            rotulo(QString::fromUtf8("Observações"), kObservacoes + 2, 1, 40, 4, 9, true)};

    r.detail = print::Band(print::BandType::Detail, 6);
    r.detail.items = {ReportItem::dataField(QStringLiteral("DataDeEmissao"), QRectF(kData, 1, 30, 4), QStringLiteral("DataDeEmissao"),
                                            QStringLiteral("dd/mm/yyyy")),
                      numero(QStringLiteral("Quant"), kQuant, kLarguraDoNumero - 8),
                      numero(QStringLiteral("NoPrazo"), kNoPrazo, kLarguraDoNumero - 8),
                      numero(QStringLiteral("ForaPrazo"), kForaPrazo, kLarguraDoNumero - 8),
                      numero(QStringLiteral("Nentregues"), kNaoEntregues, kLarguraDoNumero - 8),
                      ReportItem::box(QRectF(kObservacoes, 0, kLargura - kObservacoes, 6))};

    // Totals are fixed texts worked out from the days above, not fields of the table. They repeat
    // the x and width of the detail cells so that they stand under their columns.
    auto total = [](int valor, double x) {
        ReportItem i = rotulo(text::formatFloat(u"0", valor), x, 1, kLarguraDoNumero - 8, 4, 9, true);
        i.align = Qt::AlignRight | Qt::AlignTop;
        return i;
    };
    r.summary = print::Band(print::BandType::Summary, 6);
    r.summary.frame = true;
    r.summary.items = {rotulo(QStringLiteral("TOTAIS"), kData, 1, 30, 4, 9, true), total(totais[0], kQuant),
                       total(totais[1], kNoPrazo), total(totais[2], kForaPrazo), total(totais[3], kNaoEntregues)};

    r.pageFooter = print::Band(print::BandType::PageFooter, 16);
    r.pageFooter.items = {rotulo(QStringLiteral("Responsavel :_______________________________"), 2, 1, 90, 5, 10),
                          rotulo(QStringLiteral("Assinatura :________________________________"), 100, 1, 90, 5, 10),
                          rotulo(QString::fromUtf8("Cód: TM 4.2.4.4"), 2, 10, 40, 4, 6)};
}

} // namespace cv::delivery::comprovantes
