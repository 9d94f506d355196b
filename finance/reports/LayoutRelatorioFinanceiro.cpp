/*
 * Builds the financial report as a set of bands whose hooks do the adding up while the engine
 * prints. The detail hook adds each row to the account's and the general totals, the group footer
 * writes the account's and clears them, and the summary writes the general ones at the end. Items
 * are found by name when a total is written, so the names given while building are part of the
 * contract. The hooks hold the object's own address, so it must stay alive and in place as long as
 * its report is in use.
 */
#include "finance/reports/LayoutRelatorioFinanceiro.h"

#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"

namespace cv::finance::relatorios {

using print::ReportItem;

namespace {

// Texts with accents must come through here: QLatin1String would read the two UTF-8 bytes of "ó"
// as two characters.
QString u8f(const char *s) { return QString::fromUtf8(s); }
const QString kDinheiroRF = QStringLiteral("#,##0.00");

print::FontSpec fonteRF(double tamanho, bool negrito = false)
{
    print::FontSpec f;
    f.pointSize = tamanho;
    f.bold = negrito;
    return f;
}

// Boxes are 4 mm high and the vertical alignment is added here, so callers pass only the
// horizontal one.
ReportItem rotuloRF(const char *nome, double x, double y, double w, const QString &texto, double tamanho = 7, bool negrito = false,
                    Qt::Alignment a = Qt::AlignLeft)
{
    ReportItem i = ReportItem::label(QLatin1String(nome), QRectF(x, y, w, 4), texto, fonteRF(tamanho, negrito));
    i.align = a | Qt::AlignTop;
    return i;
}

// Starts as an empty label, to share its box and font, and is then turned into an expression that
// works out its text from the row.
ReportItem campoRF(const char *nome, double x, double w, std::function<QString(const print::RowSource *)> valor, Qt::Alignment a = Qt::AlignLeft,
                   double y = 0.3)
{
    ReportItem i = rotuloRF(nome, x, y, w, QString(), 7, false, a);
    i.kind = ReportItem::Kind::Expression;
    i.expression = std::move(valor);
    return i;
}

// A text cut to what fits its column at 7 points (the columns are fixed, the texts are not).
QString cabeNaColunaRF(const QString &t, double larguraMm) { return t.trimmed().left(int(larguraMm / 1.45)); }

// The closure keeps only a pointer to the field name, so the name must outlive the report; the
// callers pass literals. Without a row the text is empty. A 17 mm column keeps int(17 / 1.45) = 11
// characters, and a 40 mm one keeps 27.
std::function<QString(const print::RowSource *)> textoRF(const char *campo, double larguraMm)
{
    return [nome = QLatin1String(campo), larguraMm](const print::RowSource *l) {
        return l ? cabeNaColunaRF(l->value(nome).toString(), larguraMm) : QString();
    };
}

std::function<QString(const print::RowSource *)> diaRF(const char *campo)
{
    return [nome = QLatin1String(campo)](const print::RowSource *l) { return l ? diaDoFinanceiro(l->value(nome)) : QString(); };
}

std::function<QString(const print::RowSource *)> dinheiroRF(const char *campo)
{
    return [nome = QLatin1String(campo)](const print::RowSource *l) { return l ? text::formatFloat(kDinheiroRF, l->value(nome).toDouble()) : QString(); };
}

// The money columns: x and width, shared by the detail and both totals.
struct ColunaRF { const char *campo; double x, w; };
// Each name serves both as the row's field and as the ending of a total item's name. The order
// must match the list of values in escreveTotalRF.
constexpr ColunaRF kValoresRF[] = {{"Valor", 155, 17}, {"Adiantamento", 173, 16}, {"Juros", 190, 14}, {"Desconto", 205, 14}, {"Saldo", 220, 17}};

// The count and sums of a total band, written before it prints.
QList<ReportItem> itensDoTotalRF(const char *prefixo, const QString &rotulo)
{
    // The prefix keeps the items of the two total bands apart: "TotalConta" and "Valor" make
    // "TotalContaValor", the name escreveTotalRF looks up.
    const QString p = QLatin1String(prefixo);
    QList<ReportItem> itens;
    itens << ReportItem::line(QRectF(98, 0.3, 139, 0), 0.2);
    // The name is set afterwards because the helper takes a C string and this one is joined at run
    // time.
    ReportItem r = rotuloRF("", 98, 1, 24, rotulo, 7, true);
    r.name = p + QStringLiteral("Rotulo");
    ReportItem n = rotuloRF("", 122, 1, 12, QString(), 7, true, Qt::AlignRight);
    n.name = p + QStringLiteral("Linhas");
    itens << r << n;
    for (const ColunaRF &c : kValoresRF) {
        ReportItem v = rotuloRF("", c.x, 1, c.w, QString(), 7, true, Qt::AlignRight);
        v.name = p + QLatin1String(c.campo);
        itens << v;
    }
    return itens;
}

// The items found are used without a test, so the band must have been built by itensDoTotalRF with
// the same prefix.
void escreveTotalRF(print::Band &b, const char *prefixo, const RelatorioFinanceiro::Totais &t)
{
    const QString p = QLatin1String(prefixo);
    b.item(p + QStringLiteral("Linhas"))->text = text::formatFloat(u"0", t.linhas);
    // Matched to kValoresRF by position alone: swapping two entries in just one of the lists would
    // print sums under the wrong heading.
    const double valores[] = {t.valor, t.adiantamento, t.juros, t.desconto, t.saldo};
    for (std::size_t i = 0; i < std::size(kValoresRF); ++i)
        b.item(p + QLatin1String(kValoresRF[i].campo))->text = text::formatFloat(kDinheiroRF, valores[i]);
}

} // namespace

QString diaDoFinanceiro(const QVariant &v)
{
    const QDate d = v.toDate();
    // The zero date needs its own test because it is a valid QDate and would otherwise print as a
    // real day.
    if (v.isNull() || !d.isValid() || d == QDate(1899, 12, 30))
        return QStringLiteral("-");
    return text::dateToStr(d);
}

// The row source reads the member m_linhas, not the parameter, and so relies on m_linhas being
// declared before it. Destruction runs the other way: the report goes first, then the source, then
// the rows.
RelatorioFinanceiro::RelatorioFinanceiro(const data::DataPacket &linhas, const VariaveisDoFinanceiro &v, const QDateTime &agora)
    : m_linhas(linhas), m_fonte(std::make_unique<print::PacketRowSource>(m_linhas)), m_report(std::make_unique<print::Report>())
{
    print::Report &r = *m_report;
    // Landscape A4 is 297 mm wide; less 10 mm on each side it leaves 277, the width used by the
    // title, the long rules and the footer.
    r.setup = print::PageSetup::a4(true);
    r.setup.marginsMm = {10, 10, 10, 10};
    r.setup.title = u8f("Relatório Financeiro");
    r.setClock(agora);
    r.setData(m_fonte.get());
    // Without this a second preparation would add to the sums of the first, and three rows would
    // count as six.
    r.beforePrint = [this] { m_daConta = m_geral = {}; };

    // the title: the report's name and the choices, label and value in pairs
    print::Band titulo(print::BandType::Title, 23);
    ReportItem nome = ReportItem::label(QStringLiteral("Titulo"), QRectF(0, 0, 277, 7), u8f("Relatório Financeiro"), fonteRF(12, true));
    nome.align = Qt::AlignHCenter | Qt::AlignTop;
    titulo.items << nome;
    struct Par { const char *rotulo, *nome; double x, wr, wv; int linha; const QString *valor; };
    // Each entry gives the left edge, the label's width, the value's width and the line, counted
    // from 0. The pointers into v are used only while the constructor runs.
    const Par pares[] = {
        {"Emissão:", "Emissao", 0, 14, 54, 0, &v.emissao},
        {"Vencimento:", "Vencimento", 70, 18, 50, 0, &v.vencimento},
        {"Cadastro:", "Cadastro", 140, 15, 52, 0, &v.cadastro},
        {"Pagamento:", "Pagamento", 209, 17, 51, 0, &v.pagamento},
        {"Centro de Custo:", "CentroDeCusto", 0, 25, 103, 1, &v.centroDeCusto},
        {"Usuário:", "Usuario", 130, 14, 42, 1, &v.usuario},
        {"Filial:", "Filial", 188, 10, 32, 1, &v.filial},
        {"Situação:", "Situacao", 232, 15, 30, 1, &v.situacao},
        {"Fornecedor:", "Fornecedor", 0, 18, 120, 2, &v.fornecedor},
        {"Liberados para Pagamento:", "Liberados", 140, 38, 40, 2, &v.liberados},
    };
    for (const Par &p : pares) {
        // The three lines start at 9, 13.5 and 18 mm; with 4 mm boxes the last ends at 22, inside
        // the 23 mm band.
        const double y = 9 + 4.5 * p.linha;
        titulo.items << rotuloRF("", p.x, y, p.wr, u8f(p.rotulo), 8, true);
        ReportItem valor = rotuloRF(p.nome, p.x + p.wr, y, p.wv, *p.valor, 8);
        titulo.items << valor;
    }
    r.titles = {titulo};

    // the column header on every page
    r.columnHeader.enabled = true;
    r.columnHeader.heightMm = 6;
    struct Titulo { const char *texto; double x, w; bool direita; };
    // The positions and widths repeat those of the detail fields and of kValoresRF, so a column
    // moved in one place must be moved in the other.
    static const Titulo titulos[] = {{"Doc", 0, 17, false},     {"Fornecedor", 18, 40, false}, {"Natureza", 59, 38, false},
                                     {"Comp", 98, 8, false},    {"Emissao", 107, 15, false},   {"Vcto", 123, 15, false},
                                     {"Baixa", 139, 15, false}, {"Valor", 155, 17, true},      {"Adiant", 173, 16, true},
                                     {"Juros", 190, 14, true},  {"Desc", 205, 14, true},       {"Liquido", 220, 17, true},
                                     {"Obs", 239, 38, false}};
    for (const Titulo &t : titulos) {
        ReportItem i = rotuloRF("", t.x, 1, t.w, QLatin1String(t.texto), 7, true, t.direita ? Qt::AlignRight : Qt::AlignLeft);
        i.name = QStringLiteral("Cabecalho") + QLatin1String(t.texto);
        r.columnHeader.items << i;
    }
    r.columnHeader.items << ReportItem::line(QRectF(0, 5.5, 277, 0), 0.3);

    // one group per paying bank account (an instalment without one has an empty heading)
    print::Group conta;
    conta.field = QStringLiteral("Conta");
    conta.header.heightMm = 5.5;
    conta.header.items = {rotuloRF("RotuloConta", 0, 1, 10, QStringLiteral("Conta:"), 7, true),
                          campoRF("Conta", 10, 80, textoRF("Conta", 80), Qt::AlignLeft, 1),
                          campoRF("Banco", 92, 20, textoRF("Banco", 20), Qt::AlignLeft, 1),
                          rotuloRF("RotuloAgencia", 114, 1, 14, u8f("Agência:"), 7, true),
                          campoRF("Agencia", 128, 30, textoRF("Agencia", 30), Qt::AlignLeft, 1),
                          campoRF("ContaCorrente", 160, 40, textoRF("ContaCorrente", 40), Qt::AlignLeft, 1)};
    conta.footer.heightMm = 6;
    conta.footer.items = itensDoTotalRF("TotalConta", QStringLiteral("Total Conta:"));
    // The totals are cleared only after they are written, ready for the next account; the other
    // way round the band would print zeros.
    conta.footer.beforePrint = [this](print::Band &b) {
        escreveTotalRF(b, "TotalConta", m_daConta);
        m_daConta = {};
        return true;
    };
    r.groups = {conta};

    r.detail.heightMm = 4;
    // An item's name may differ from the field it reads: MasterEmissao shows DataDaCompra and
    // MasterBaixa shows DataDaLiquidacao.
    r.detail.items = {campoRF("Chave", 0, 17, textoRF("Chave", 17)),
                      campoRF("Fantasia", 18, 40, textoRF("Fantasia", 40)),
                      campoRF("Descricao", 59, 38, textoRF("Descricao", 38)),
                      campoRF("Compromisso", 98, 8, textoRF("Compromisso", 8)),
                      campoRF("MasterEmissao", 107, 15, diaRF("DataDaCompra")),
                      campoRF("MasterVcto", 123, 15, diaRF("Vencimento")),
                      campoRF("MasterBaixa", 139, 15, diaRF("DataDaLiquidacao"))};
    for (const ColunaRF &c : kValoresRF)
        r.detail.items << campoRF(c.campo, c.x, c.w, dinheiroRF(c.campo), Qt::AlignRight);
    r.detail.items << campoRF("Observacao", 239, 38, textoRF("Observacao", 38));
    r.detail.beforePrint = [this](print::Band &) {
        // The sums take the raw field values, not the printed texts, so they do not depend on how
        // the columns are formatted.
        const auto soma = [this](const char *campo) { return m_fonte->value(QLatin1String(campo)).toDouble(); };
        // Both totals get every row, but only the account's is cleared by the group footer:
        // accounts of 2 and 3 rows show 2 and 3, and the general count 5.
        for (Totais *t : {&m_daConta, &m_geral}) {
            ++t->linhas;
            t->valor += soma("Valor");
            t->adiantamento += soma("Adiantamento");
            t->juros += soma("Juros");
            t->desconto += soma("Desconto");
            t->saldo += soma("Saldo");
        }
        return true;
    };

    r.summary.enabled = true;
    r.summary.heightMm = 8;
    r.summary.items = itensDoTotalRF("TotalGeral", QStringLiteral("Total Geral:"));
    r.summary.beforePrint = [this](print::Band &b) {
        escreveTotalRF(b, "TotalGeral", m_geral);
        return true;
    };

    r.pageFooter.enabled = true;
    r.pageFooter.heightMm = 6;
    r.pageFooter.items = {ReportItem::line(QRectF(0, 0.5, 277, 0), 0.2),
                          ReportItem::systemData(QStringLiteral("Data"), QRectF(0, 1.5, 40, 4), print::SystemData::Date, QStringLiteral("Data: ")),
                          ReportItem::systemData(QStringLiteral("Hora"), QRectF(45, 1.5, 40, 4), print::SystemData::Time, QStringLiteral("Hora: ")),
                          ReportItem::systemData(QStringLiteral("Pagina"), QRectF(237, 1.5, 40, 4), print::SystemData::PageOfPages)};
    // The systemData calls are given no font, so the 7 point one is set on the whole list here.
    for (ReportItem &i : r.pageFooter.items)
        i.font = fonteRF(7);
    // Aligned through last(), so the page number must remain the final item of the footer.
    r.pageFooter.items.last().align = Qt::AlignRight | Qt::AlignTop;
}

// Defined here because the header only forward-declares the report and the row source, and
// unique_ptr needs the complete types to delete them.
RelatorioFinanceiro::~RelatorioFinanceiro() = default;

} // namespace cv::finance::relatorios
