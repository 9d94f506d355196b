/*
 * Turns one branch's bills into ICMS summaries in two stages: SQL that sums them by CFOP and rate,
 * then pages laid out from the rows. The caller runs the statement of consultaDoResumo and hands
 * the rows back as LinhaDoResumo. Daily rows pass through juntaPorDia first, because the database
 * keeps bills of different hours apart. layoutDoResumo puts the lines in a local packet, and its
 * band callbacks read the current row and add to shared running totals.
 */
#include "tax/icms/ResumoDeIcms.h"

#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"


namespace cv::tax::icms {

using print::ReportItem;

namespace {

QString rs(const char *t) { return QString::fromUtf8(t); }

}  // namespace

// The three layouts share the same sums and filter, so a change to either reaches all of them.
// Branch, series, period and typed percentage enter as named parameters, never as text, and
// Percentua occurs only in the typed form.
QString consultaDoResumo(TipoDoResumo tipo, bool percentualDigitado)
{
    // The state layout joins Cliente, so its Conhecimento columns need the table alias; the other
    // two get an empty prefix. QString::arg replaces every %1 of a piece at once, so one argument
    // serves all its columns.
    const bool porUf = tipo == TipoDoResumo::PorUf;
    const QString p = porUf ? rs("CTe.") : QString();
    // the bill's own share is rounded by the database, the typed one is not
    const QString valores = percentualDigitado
                                ? rs("sum(%1FreteTotal/100*:Percentua) ValorContabil, sum(%1FreteIcms/100*:Percentua) FreteIcms").arg(p)
                                : rs("round(cast(sum(%1FreteTotal/100*%1Percentual) as numeric),10) ValorContabil, "
                                     "round(cast(sum(%1FreteIcms/100*%1Percentual) as numeric),10) FreteIcms")
                                      .arg(p);
    // The grouping repeats this expression instead of its alias: Cfop is also a plain column, and
    // grouping by the bare name could take that column and lose the class.
    const QString cfop = rs("%1ClasseCfop || %1Cfop").arg(p);
    // BETWEEN includes both ends and DataDeEmissao carries a time, so Fim must be the last moment
    // of the final day; midnight would drop that day's later bills.
    const QString onde = rs(" where %1FilialLancamento=:FilialLancamento and %1SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc and "
                            "%1SerieDoConhecimento=:SerieDoConhecimento and %1DataDeEmissao between :Inicio and :Fim ")
                             .arg(p);
    switch (tipo) {
    // Bills of one day stamped 08:15 and 14:30 give two rows here, even with equal CFOP and rate.
    case TipoDoResumo::Diario:
        return rs("Select DataDeEmissao, ") + valores + rs(", ") + cfop + rs(" Cfop, FreteAliquotaIcms from Conhecimento") + onde +
               rs("group by DataDeEmissao, ") + cfop + rs(", FreteAliquotaIcms order by DataDeEmissao");
    case TipoDoResumo::Sintetico:
        return rs("Select ") + valores + rs(", ") + cfop + rs(" Cfop, FreteAliquotaIcms from Conhecimento") + onde + rs("group by ") + cfop +
               rs(", FreteAliquotaIcms");
    case TipoDoResumo::PorUf:
        break;
    }
    // a consignee without a client row makes an empty state, first on both engines
    return rs("Select ") + valores + rs(", ") + cfop + rs(" Cfop, CTe.FreteAliquotaIcms, C.Uf from Conhecimento CTe left join Cliente C on "
                                                         "(CTe.CnpjDestinatario=C.Cnpj)") +
           onde + rs("group by ") + cfop + rs(", CTe.FreteAliquotaIcms, C.Uf order by Coalesce(C.Uf, ''), ") + cfop;
}

// Folds lines equal in day, CFOP, rate and state into the first of them, adding the values
// unrounded: 100.00 and 50.00 of one day, same CFOP and 12 percent, become one line of 150.00. The
// rate is compared exactly, as a double. Each line searches the result so far, so the cost grows
// with the number of distinct lines.
QList<LinhaDoResumo> juntaPorDia(const QList<LinhaDoResumo> &linhas)
{
    QList<LinhaDoResumo> r;
    for (const LinhaDoResumo &l : linhas) {
        auto igual = std::find_if(r.begin(), r.end(), [&](const LinhaDoResumo &x) {
            return x.dia == l.dia && x.cfop == l.cfop && x.aliquota == l.aliquota && x.uf == l.uf;
        });
        if (igual == r.end()) {
            r << l;
            continue;
        }
        igual->valorContabil += l.valorContabil;
        igual->icms += l.icms;
    }
    // The day group needs a day's lines side by side; the stable sort keeps them in their order of
    // first appearance within the day.
    std::stable_sort(r.begin(), r.end(), [](const LinhaDoResumo &a, const LinhaDoResumo &b) { return a.dia < b.dia; });
    return r;
}

// The callbacks hold the row source, the totals and numerosDoDia by reference, so the report has
// to be prepared before this function returns and must not outlive it; only the finished
// PageDocument leaves.
print::PageDocument layoutDoResumo(TipoDoResumo tipo, const QList<LinhaDoResumo> &linhas, const CabecalhoDoResumo &h,
                                   const std::function<NumerosDoResumo(const QDate &)> &numerosDoDia)
{
    data::DataPacket pacote;
    // Rows are positional: this field order must match the values put in each row below, while the
    // callbacks read them by these names.
    for (const auto &[nome, tipoDoCampo] : {std::pair{"Dia", data::FieldType::Date}, std::pair{"ValorContabil", data::FieldType::Float},
                                            std::pair{"FreteIcms", data::FieldType::Float}, std::pair{"Cfop", data::FieldType::String},
                                            std::pair{"FreteAliquotaIcms", data::FieldType::Float}, std::pair{"Uf", data::FieldType::String}}) {
        data::FieldDef f;
        f.name = QLatin1String(nome);
        f.type = tipoDoCampo;
        pacote.fields << f;
    }
    for (const LinhaDoResumo &l : linhas)
        pacote.rows << data::Row{l.dia, l.valorContabil, l.icms, l.cfop, l.aliquota, l.uf};
    print::PacketRowSource fonte(pacote);

    // Indexed by the enum's number, so Diario, Sintetico and PorUf must stay 0, 1 and 2.
    static const char *const titulos[] = {"Resumo Diário de ICMS ", "Resumo de ICMS (Resumo Final) ", "Resumo de ICMS UF de Destino "};
    static const char *const cabecalhos[] = {"RESUMO DIÁRIO DE ICMS", "RESUMO DE ICMS (RESUMO FINAL)", "Resumo de ICMS UF DE DESTINO"};
    print::Report r;
    r.setup = print::PageSetup::a4(true);
    // Landscape A4 is 297 mm wide; less two margins of 10 mm it leaves 277, the length of the
    // rules.
    r.setup.marginsMm = {10, 10, 10, 10};
    r.setup.title = rs(titulos[int(tipo)]) + h.filial;
    r.setClock(h.impressoEm);
    const print::FontSpec negrito8{rs("Arial"), 8, true}, normal8{rs("Arial"), 8}, negrito10{rs("Arial"), 10, true}, normal10{rs("Arial"), 10};
    // Items whose text changes get a name and start empty; a beforePrint finds them by that name,
    // so both places must change together.
    const auto rotulo = [](QList<ReportItem> &itens, double x, double y, double largura, const QString &texto, const print::FontSpec &f,
                           Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop, const QString &nome = {}) {
        ReportItem i = ReportItem::label(nome, QRectF(x, y, largura, 4.5), texto, f);
        i.align = a;
        itens << i;
    };
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignTop;

    r.pageHeader = print::Band(print::BandType::PageHeader, 34);
    QList<ReportItem> &ph = r.pageHeader.items;
    rotulo(ph, 0, 0, 120, h.cnpj.trimmed() + u'-' + h.razaoSocial.trimmed(), negrito8);
    rotulo(ph, 0, 4, 120, h.tipoDeEndereco.trimmed() + u'-' + h.endereco.trimmed() + u',' + h.numero.trimmed(), negrito8);
    rotulo(ph, 0, 8, 120, h.bairro.trimmed() + u'-' + h.cidade.trimmed() + u'/' + h.uf.trimmed(), negrito8);
    rotulo(ph, 74, 4, 100, h.simplesNacional ? rs("REGIME DE APURAÇÃO FISCAL - SIMPLES NACIONAL") : rs("REGIME DE APURAÇÃO FISCAL - NORMAL"),
           negrito8, Qt::AlignHCenter | Qt::AlignTop);
    rotulo(ph, 210, 0, 67, rs("Impresso em ") + text::formatDateTime(u"dd/mm/yyyy hh:nn:ss", h.impressoEm), normal8);
    ph << ReportItem::systemData(QString(), QRectF(210, 4, 67, 4.5), print::SystemData::PageNumber, rs("Página "));
    rotulo(ph, 210, 8, 67, rs("Período de  ") + text::dateToStr(h.inicio) + rs(" a ") + text::dateToStr(h.fim), normal8);
    rotulo(ph, 0, 15, 200, rs(cabecalhos[int(tipo)]), negrito10);
    const std::pair<double, const char *> colunas[] = {{33, "VALOR CONTABIL"}, {74, "CFOP"},     {96, "BASE DE CALCULO"}, {134, "ALÍQUOTA"},
                                                       {163, "VALOR ICMS"},    {197, "ISENTAS"}, {229, "OUTRAS"}};
    if (tipo != TipoDoResumo::Sintetico)
        rotulo(ph, 2, 24, 30, rs("EMITIDOS EM"), negrito10);
    for (const auto &[x, t] : colunas)
        rotulo(ph, x, 24, 40, rs(t), negrito10);
    ph << ReportItem::line(QRectF(0, 30, 277, 0));

    // the totals add each value as it prints, rounded half to even
    struct Totais {
        // valor equals base plus outras, since a line's value goes to exactly one of those two.
        double valor = 0, base = 0, icms = 0, outras = 0;
    };
    // The detail band feeds both in every layout, but only the state layout prints doGrupo.
    Totais total, doGrupo;
    r.beforePrint = [&] { total = doGrupo = {}; };
    const bool simples = h.simplesNacional;
    r.detail = print::Band(print::BandType::Detail, 5);
    rotulo(r.detail.items, 33.3, 0, 29.7, {}, normal10, direita, rs("valor"));
    rotulo(r.detail.items, 74.1, 0, 9.5, {}, normal10, Qt::AlignLeft | Qt::AlignTop, rs("cfop"));
    rotulo(r.detail.items, 96.3, 0, 31.5, {}, normal10, direita, rs("base"));
    rotulo(r.detail.items, 134.4, 0, 17.2, {}, normal10, direita, rs("aliquota"));
    rotulo(r.detail.items, 158.8, 0, 25.9, {}, normal10, direita, rs("icms"));
    rotulo(r.detail.items, 210.6, 0, 31.5, {}, normal10, direita, rs("outras"));
    // Prints the line and adds it to the totals in one step. Three values of 3.333 print as 3.33
    // and total 9.99, as a hand sum of the page would, not 10.00. Under Simples Nacional a value
    // of 250.00 shows 0.00 as base and 250.00 under OUTRAS; the normal regime swaps the two.
    r.detail.beforePrint = [&](print::Band &b) {
        const double valor = fonte.value(rs("ValorContabil")).toDouble(), icms = fonte.value(rs("FreteIcms")).toDouble();
        const QString mostrado = text::formatFloat(u"0.00", valor);
        b.item(rs("valor"))->text = mostrado;
        b.item(rs("cfop"))->text = fonte.value(rs("Cfop")).toString().trimmed();
        b.item(rs("base"))->text = simples ? rs("0.00") : mostrado;
        b.item(rs("aliquota"))->text = text::floatToStr(fonte.value(rs("FreteAliquotaIcms")).toDouble());
        b.item(rs("icms"))->text = text::formatFloat(u"0.00", icms);
        b.item(rs("outras"))->text = simples ? mostrado : rs("0.00");
        for (Totais *t : {&total, &doGrupo}) {
            t->valor += text::roundMoney(valor);
            t->icms += text::roundMoney(icms);
            (simples ? t->outras : t->base) += text::roundMoney(valor);
        }
        return true;
    };

    // the four totals in their columns, printed and then cleared
    const auto bandaDeTotais = [&](print::BandType tipoDaBanda, Totais &t) {
        print::Band b(tipoDaBanda, 7);
        b.items << ReportItem::line(QRectF(0, 0.5, 277, 0));
        const print::FontSpec f = negrito10;
        rotulo(b.items, 33.3, 1.5, 29.7, {}, f, direita, rs("valor"));
        rotulo(b.items, 95.3, 1.5, 32.8, {}, f, direita, rs("base"));
        rotulo(b.items, 159.0, 1.5, 25.7, {}, f, direita, rs("icms"));
        rotulo(b.items, 216.4, 1.5, 25.7, {}, f, direita, rs("outras"));
        // Refers to the caller's total, so it reads the sums as they stand when the band prints.
        // Clearing them afterwards lets the next state start from zero: after one state of 100.00,
        // a second of 40.00 prints 40.00, not 140.00. Rounding again removes the binary residue of
        // many additions.
        b.beforePrint = [&t](print::Band &banda) {
            banda.item(rs("valor"))->text = text::formatFloat(u"0.00", text::roundMoney(t.valor));
            banda.item(rs("base"))->text = text::formatFloat(u"0.00", text::roundMoney(t.base));
            banda.item(rs("icms"))->text = text::formatFloat(u"0.00", text::roundMoney(t.icms));
            banda.item(rs("outras"))->text = text::formatFloat(u"0.00", text::roundMoney(t.outras));
            t = {};
            return true;
        };
        return b;
    };
    r.summary = bandaDeTotais(print::BandType::Summary, total);

    if (tipo == TipoDoResumo::Diario) {
        print::Group dia;
        dia.field = rs("Dia");
        dia.header = print::Band(print::BandType::GroupHeader, 6);
        rotulo(dia.header.items, 1, 1, 20, {}, negrito10, Qt::AlignLeft | Qt::AlignTop, rs("dia"));
        rotulo(dia.header.items, 21, 1, 9, rs("CT-e"), negrito10);
        rotulo(dia.header.items, 30, 1, 18, {}, negrito10, Qt::AlignLeft | Qt::AlignTop, rs("inicial"));
        rotulo(dia.header.items, 48, 1, 8, rs("até"), negrito10);
        rotulo(dia.header.items, 50.5, 1, 18, {}, negrito10, direita, rs("final"));
        rotulo(dia.header.items, 70, 1, 21, rs("Cancelados ->"), negrito10);
        rotulo(dia.header.items, 91, 1, 185, {}, negrito10, Qt::AlignLeft | Qt::AlignTop, rs("cancelados"));
        // Asks the caller for the day's numbers when the header prints; without a callback the day
        // still prints and the three texts stay empty.
        dia.header.beforePrint = [&](print::Band &b) {
            const QDate d = fonte.value(rs("Dia")).toDate();
            const NumerosDoResumo n = numerosDoDia ? numerosDoDia(d) : NumerosDoResumo{};
            b.item(rs("dia"))->text = text::dateToStr(d);
            b.item(rs("inicial"))->text = n.inicial;
            b.item(rs("final"))->text = n.final;
            b.item(rs("cancelados"))->text = n.cancelados;
            return true;
        };
        // Zero height: a day closes without sums of its own, and only the summary band shows
        // totals.
        dia.footer = print::Band(print::BandType::GroupFooter, 0);
        r.groups << dia;
    } else if (tipo == TipoDoResumo::PorUf) {
        print::Group uf;
        // The state query orders by state first, which keeps each state's lines together for this
        // group.
        uf.field = rs("Uf");
        uf.header = print::Band(print::BandType::GroupHeader, 6);
        rotulo(uf.header.items, 1, 1, 20, {}, negrito10, Qt::AlignLeft | Qt::AlignTop, rs("uf"));
        uf.header.beforePrint = [&](print::Band &b) {
            b.item(rs("uf"))->text = fonte.value(rs("Uf")).toString().trimmed();
            return true;
        };
        uf.footer = bandaDeTotais(print::BandType::GroupFooter, doGrupo);
        r.groups << uf;
    }
    r.setData(&fonte);
    return r.prepare();
}

}  // namespace cv::tax::icms
