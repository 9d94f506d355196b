/*
 * Builds the band layouts of the payable instalments and lets the row values flow upwards into
 * totals. The detail callbacks add to the unit sums and, in the day reports, the day sums; each
 * group footer writes its sums and clears them, and the unit footer first passes its own on to the
 * grand total that the summary prints. The constructors only assemble bands, while the figures
 * arise in the beforePrint callbacks as QuickRep prints. Those callbacks capture this, so a form
 * must stay at its address for as long as it can print.
 */
#include "finance/reports/LayoutDuplicatasAPagar.h"

#include "platform/text/NumberFormat.h"

#include <array>

namespace cv::finance::relatorios {

QString tituloDaUnidadeCP(const QString &unidade, const QString &situacao)
{
    return QStringLiteral("Unidade ") + unidade.left(30) + QString::fromUtf8(" - Situação  ") + situacao.left(30);
}

QString tituloDaQuebraCP(const QString &quebra, const QString &filtro)
{
    return QStringLiteral("Quebra ") + quebra.left(30) + QStringLiteral(" - Filtro ") + filtro.left(30);
}

namespace {

using print::ReportItem;

print::FontSpec fonteCP(double tamanho, bool negrito, const char *familia = "Courier New")
{
    print::FontSpec f;
    f.family = QLatin1String(familia);
    f.pointSize = tamanho;
    f.bold = negrito;
    return f;
}
const print::FontSpec detalheCP = fonteCP(7, false);
const print::FontSpec rotuloCP = fonteCP(7, true);
const print::FontSpec grupoCP = fonteCP(8, true, "Arial Narrow");

// The right ends of the value, interest and balance columns.
constexpr std::array<double, 3> fimDasSomasCP{226, 250, 276};
// With the ends above this gives columns from 203 to 226, 227 to 250 and 253 to 276, so neighbours
// do not overlap.
constexpr double larguraDaSomaCP = 23;

QString dinheiroCP(double v) { return text::formatFloat(u"0.00", v); }
// A null row counts as 0, and so does a value that cannot be converted to a number.
double numeroCP(const print::RowSource *r, const char *campo) { return r ? r->value(QLatin1String(campo)).toDouble() : 0; }
QString diaCP(const QVariant &v) { return print::displayText(v, QStringLiteral("dd/mm/yyyy")); }

ReportItem rotuloEmCP(const QString &nome, double x, double y, const QString &texto, const print::FontSpec &f, double largura = 40)
{
    return ReportItem::label(nome, QRectF(x, y, largura, 4), texto, f);
}
// Only the item's top and height survive: the left edge and width are worked out from the column's
// end, so callers pass placeholder values for them.
ReportItem aDireitaCP(ReportItem i, double fim)
{
    i.rectMm = QRectF(fim - larguraDaSomaCP, i.rectMm.top(), larguraDaSomaCP, i.rectMm.height());
    i.align = Qt::AlignRight | Qt::AlignTop;
    return i;
}
// A field of the row cut to the characters its column holds, as the fixed-width box showed it.
ReportItem campoCP(const char *campo, double x, double largura, const QString &formato = QString(), const print::FontSpec &f = detalheCP)
{
    ReportItem i = ReportItem::dataField(QStringLiteral("QRDBText_") + QLatin1String(campo), QRectF(x, 0.2, largura, 3.6), QLatin1String(campo),
                                         formato, f);
    // A Courier New character advances 0.6 of the point size. At 7 points that is 7 * 0.6 * 25.4 /
    // 72 = 1.48 mm, so a 15 mm column holds 10 characters, just enough for a dd/mm/yyyy date, and
    // a 24 mm column holds 16.
    const int caracteres = int(largura / (f.pointSize * 0.6 * 25.4 / 72));
    // The count is captured by value because the callback outlives this function. Trimming comes
    // before the cut, so leading blanks do not use up the column's characters.
    i.onPrint = [caracteres](QString &t, bool &) { t = t.trimmed().left(caracteres); };
    return i;
}
// Three sums under their columns, named prefixo + Valor, Juros and Saldo.
void somasCP(print::Band &b, const QString &prefixo, double y, const std::array<QString, 3> &textos = {})
{
    const char *nomes[] = {"Valor", "Juros", "Saldo"};
    for (size_t i = 0; i < 3; ++i)
        b.items << aDireitaCP(rotuloEmCP(prefixo + QLatin1String(nomes[i]), 0, y, textos[i], grupoCP), fimDasSomasCP[i]);
}
// The result of item() is used unchecked, so somasCP must already have put the three labels on
// this same band with the same prefix.
void escreveSomasCP(print::Band &b, const QString &prefixo, double valor, double juros, double saldo)
{
    b.item(prefixo + QStringLiteral("Valor"))->text = dinheiroCP(valor);
    b.item(prefixo + QStringLiteral("Juros"))->text = dinheiroCP(juros);
    b.item(prefixo + QStringLiteral("Saldo"))->text = dinheiroCP(saldo);
}

} // namespace

RelatorioDasDuplicatasAPagar::RelatorioDasDuplicatasAPagar(const data::DataPacket &linhas, const CabecalhoDasDuplicatasAPagar &c,
                                                           const QString &legenda)
    : LayoutDasEmitidas(linhas, c)
{
    QuickRep.setup.title = legenda;
    // The base constructor has run by now and must have placed this label, as the pointer is used
    // unchecked.
    QuickRep.pageHeader.item(QStringLiteral("QRLabel_Titulo"))->text = QString::fromUtf8("RELATÓRIO DE DUPLICATAS A PAGAR");
}

// With a null data both date columns appear, at 170 and 187.5; otherwise the named one stands
// alone at 170. A caption and its field take x and width from the same entry, which keeps them
// aligned.
void RelatorioDasDuplicatasAPagar::colunas(const char *data)
{
    struct Coluna { const char *legenda, *campo; double x, largura; };
    QList<Coluna> cols{{"TIPO", "TipoDeConta", 1.3, 24}, {"DOCUMENTO", "Chave", 26, 19}, {"COMPRA EM", "DataDaCompra", 46, 15},
                       {"PARCELA", "Ordem", 62, 11}, {"CNPJ", "Fornecedor", 74, 27.5}, {"FORNECEDOR", "Diversos", 102, 44.5},
                       {"TELEFONE", "Contato", 147, 22}};
    // Any name other than Vencimento gets the payment caption.
    if (data)
        cols << Coluna{QLatin1String(data) == QLatin1String("Vencimento") ? "VENCIMENTO" : "LIQUIDAÇÃO", data, 170, 15};
    else
        cols << Coluna{"VENCIMENTO", "Vencimento", 170, 15} << Coluna{"LIQUIDAÇÃO", "DataDaLiquidacao", 187.5, 15};
    print::Band &h = QuickRep.pageHeader;
    print::Band &d = QuickRep.detail;
    d.heightMm = 3.8;
    for (const Coluna &k : cols) {
        h.items << rotuloEmCP(QStringLiteral("QRLabel_") + QLatin1String(k.campo), k.x, 16.7, QString::fromUtf8(k.legenda), rotuloCP, k.largura);
        const QString campo = QLatin1String(k.campo);
        // Date fields are recognised by name: a new one that neither starts with Data nor is
        // Vencimento would get no date format.
        const bool eData = campo.startsWith(QLatin1String("Data")) || campo == QLatin1String("Vencimento");
        d.items << campoCP(k.campo, k.x, k.largura, eData ? QStringLiteral("dd/mm/yyyy") : QString());
    }
    const char *legendas[] = {"VALOR", "JUROS", "SALDO"};
    const char *campos[] = {"Valor", "Juros", "Saldo"};
    for (size_t i = 0; i < 3; ++i) {
        h.items << aDireitaCP(rotuloEmCP(QStringLiteral("QRLabel_") + QLatin1String(legendas[i]), 0, 16.7, QLatin1String(legendas[i]), rotuloCP),
                              fimDasSomasCP[i]);
        ReportItem v = ReportItem::dataField(QStringLiteral("QRDBText_") + QLatin1String(campos[i]), QRectF(0, 0.2, 1, 3.6), QLatin1String(campos[i]),
                                             QStringLiteral("0.00"), detalheCP);
        d.items << aDireitaCP(v, fimDasSomasCP[i]);
    }
}

// Both texts are read as Latin-1, so accented UTF-8 literals would come out garbled. A null
// prefixo drops the caption and moves the unit's fields left, from 32 to 1.3.
void RelatorioDasDuplicatasAPagar::unidade(const char *prefixo, const char *rotulo)
{
    print::Group g;
    g.field = QStringLiteral("Filial");
    g.header.heightMm = 5;
    double x = 1.3;
    if (prefixo) {
        g.header.items << rotuloEmCP(QStringLiteral("QRLabel_UnidadeGeradora"), x, 0.6, QLatin1String(prefixo), grupoCP, 30);
        x = 32;
    }
    g.header.items << campoCP("Filial", x, 5, QString(), grupoCP) << campoCP("SiglaFilialConta", x + 6, 40, QString(), grupoCP);
    // campoCP puts its fields at 0.2; this brings them level with the caption at 0.6.
    for (ReportItem &i : g.header.items)
        i.rectMm.moveTop(0.6);
    // Keeps the unit's code and short name for the footer, which prints these copies instead of
    // reading a row.
    g.header.beforePrint = [this](print::Band &) {
        m_filial = linha()->value(QStringLiteral("Filial")).toString().trimmed();
        m_sigla = linha()->value(QStringLiteral("SiglaFilialConta")).toString().trimmed();
        return true;
    };
    g.footer.heightMm = 6;
    g.footer.items << rotuloEmCP(QStringLiteral("QRLabel_TotalUnidade"), 102, 1, QLatin1String(rotulo), grupoCP, 24)
                   << rotuloEmCP(QStringLiteral("QRLabel_FilialDoTotal"), 126, 1, QString(), grupoCP, 6)
                   << rotuloEmCP(QStringLiteral("QRLabel_SiglaDoTotal"), 132, 1, QString(), grupoCP, 36);
    somasCP(g.footer, QStringLiteral("QRLabel_Unidade"), 1);
    g.footer.items << ReportItem::line(QRectF(200, 0.4, 76, 0));
    g.footer.beforePrint = [this](print::Band &b) {
        b.item(QStringLiteral("QRLabel_FilialDoTotal"))->text = m_filial;
        b.item(QStringLiteral("QRLabel_SiglaDoTotal"))->text = m_sigla;
        escreveSomasCP(b, QStringLiteral("QRLabel_Unidade"), m_unidade.valor, m_unidade.juros, m_unidade.saldo);
        // The sums are passed on before they are cleared: units of 100.00 and 50.00 leave 150.00
        // in m_geral. Without the reset the second unit would show 150.00 and the grand total
        // would reach 250.00.
        m_geral.valor += m_unidade.valor;
        m_geral.juros += m_unidade.juros;
        m_geral.saldo += m_unidade.saldo;
        m_unidade = {};
        return true;
    };
    QuickRep.groups << g;
}

// m_geral is filled by the unit footers alone, so a report needs unidade() as well for these
// totals to mean anything.
void RelatorioDasDuplicatasAPagar::resumo()
{
    print::Band &s = QuickRep.summary;
    s.enabled = true;
    s.heightMm = 8;
    s.items << rotuloEmCP(QStringLiteral("QRLabel_TotalGeral"), 102, 3.2, QStringLiteral("TOTAL GERAL"), grupoCP, 30);
    // the value and balance totals stand where the layout reads "RECEITA" and "DESPESA"
    somasCP(s, QStringLiteral("QRLabel_Geral"), 3.2, {QStringLiteral("RECEITA"), QString(), QStringLiteral("DESPESA")});
    // Overwrites all three label texts, captions included, with the figures.
    s.beforePrint = [this](print::Band &b) {
        escreveSomasCP(b, QStringLiteral("QRLabel_Geral"), m_geral.valor, m_geral.juros, m_geral.saldo);
        return true;
    };
}

TForm_DuplicatasSimplesCP::TForm_DuplicatasSimplesCP(const data::DataPacket &linhas, const CabecalhoDasDuplicatasAPagar &c)
    : RelatorioDasDuplicatasAPagar(linhas, c, QString::fromUtf8("Relatório de Duplicatas Recebidas"))
{
    colunas(nullptr);
    unidade(nullptr, "TOTAL FILIAL");
    resumo();
    // m_geral is cleared nowhere else in this form, so a second printing would otherwise start
    // from the first one's total.
    QuickRep.beforePrint = [this] { m_unidade = m_geral = {}; };
    // There is no day level here, so each row goes straight into the unit.
    QuickRep.detail.beforePrint = [this](print::Band &) {
        m_unidade.valor += numeroCP(linha(), "Valor");
        m_unidade.juros += numeroCP(linha(), "Juros");
        m_unidade.saldo += numeroCP(linha(), "Saldo");
        return true;
    };
}

DuplicatasPorDiaCP::DuplicatasPorDiaCP(const data::DataPacket &linhas, const CabecalhoDasDuplicatasAPagar &c, bool pagos)
    : RelatorioDasDuplicatasAPagar(linhas, c, QString::fromUtf8("Relatório de Duplicatas a Pagar"))
{
    // the due-date report shows the payment date, the payment-date report the due date
    colunas(pagos ? "Vencimento" : "DataDaLiquidacao");
    unidade("UNIDADE GERADORA", "TOTAL UNIDADE");
    // One field drives the group key, the date in the day header and the date repeated in the day
    // footer, so the three cannot disagree.
    const QString chave = QLatin1String(pagos ? "DataDaLiquidacao" : "Vencimento");
    print::Group dia;
    // the day's key is the date as "dd/mm/yyyy": an instalment without it joins the empty day
    dia.expression = [chave](const print::RowSource &r) { return QVariant(diaCP(r.value(chave))); };
    dia.header.heightMm = 4.5;
    dia.header.items << rotuloEmCP(QStringLiteral("QRLabel_Dia"), 6, 0.5, QString::fromUtf8(pagos ? "Liquidação em" : "Venctos em "), grupoCP, 20)
                     << ReportItem::dataField(QStringLiteral("QRDBText_Dia"), QRectF(26, 0.5, 20, 4), chave, QStringLiteral("dd/mm/yyyy"), grupoCP);
    dia.header.beforePrint = [this, chave](print::Band &) {
        m_data = diaCP(linha()->value(chave));
        return true;
    };
    dia.footer.heightMm = 5;
    dia.footer.items << rotuloEmCP(QStringLiteral("QRLabel_TotalDoDia"), 102, 0.6, QStringLiteral("TOTAL DO DIA"), grupoCP, 20)
                     << rotuloEmCP(QStringLiteral("QRLabel_DataDoTotal"), 122, 0.6, QString(), grupoCP, 18)
                     << rotuloEmCP(QStringLiteral("QRLabel_Seta"), 141, 0.6, QStringLiteral("==>"), grupoCP, 8);
    somasCP(dia.footer, QStringLiteral("QRLabel_Dia"), 0.6);
    // Adds only the interest to the unit, because the detail callback has already added value and
    // balance there. This footer therefore has to run before the unit's footer writes its totals.
    dia.footer.beforePrint = [this](print::Band &b) {
        b.item(QStringLiteral("QRLabel_DataDoTotal"))->text = m_data;
        escreveSomasCP(b, QStringLiteral("QRLabel_Dia"), m_dia.valor, m_dia.juros, m_dia.saldo);
        // the interest reaches the unit through its day
        m_unidade.juros += m_dia.juros;
        m_dia = {};
        return true;
    };
    // Appended after the unit group, which makes the day the inner level.
    QuickRep.groups << dia;
    resumo();
    QuickRep.beforePrint = [this] { m_unidade = m_geral = m_dia = {}; };
    // A row with value 100.00, interest 2.00 and balance 102.00 adds 100.00 and 102.00 to the unit
    // and the day at once, but the 2.00 to the day only. Adding it to both would give the unit
    // 4.00 once the day closes.
    QuickRep.detail.beforePrint = [this](print::Band &) {
        const double valor = numeroCP(linha(), "Valor"), saldo = numeroCP(linha(), "Saldo");
        m_unidade.valor += valor;
        m_unidade.saldo += saldo;
        m_dia.valor += valor;
        m_dia.saldo += saldo;
        m_dia.juros += numeroCP(linha(), "Juros");
        return true;
    };
}

std::unique_ptr<RelatorioDasDuplicatasAPagar> relatorioDasDuplicatasAPagar(QuebraDasDuplicatasAPagar quebra, const data::DataPacket &linhas,
                                                                          const CabecalhoDasDuplicatasAPagar &c)
{
    switch (quebra) {
    case QuebraDasDuplicatasAPagar::Vencimento: return std::make_unique<TForm_DuplicatasSimplesSinteticoCP>(linhas, c);
    case QuebraDasDuplicatasAPagar::Pagamento: return std::make_unique<TForm_DuplicatasSimplesSinteticoCPPagos>(linhas, c);
    // Documento, Fornecedor and TipoDeConta share this form; nothing here sorts, so their order
    // has to come with linhas.
    default: return std::make_unique<TForm_DuplicatasSimplesCP>(linhas, c);
    }
}

} // namespace cv::finance::relatorios
