/*
 * Turns the chosen criteria into SQL text with named parameters, and turns the rows that come back
 * into a printed report. The selection is built by appending fragments in a fixed order, each
 * adding its own parameters, while a second statement gives the sums of one group. The layout
 * factory picks a form by the break; the base form sets up page, heading and footer, and the
 * derived forms add groups, detail and summary. Printing is driven by callbacks on the bands:
 * lines add to running sums, and each footer prints its sums, passes them one level up and clears
 * them. The model has to be set before the report is prepared, because the callbacks read it while
 * printing.
 */
#include "billing/relatorios/DuplicatasEmitidas.h"

#include "billing/relatorios/ConsultasDosRelatorios.h"
#include "platform/text/NumberFormat.h"
#include "shell/PainelDePesquisa.h"

#include <array>

namespace cv::billing::relatorios {

namespace c = consultas;

namespace {

// The parameters common to the selection and the group sums. An empty criterion is still bound, as
// a run of percent signs that matches any text in a LIKE comparison, so the statement needs no
// second wording for "all".
data::Params parametrosDasEmitidas(const CriteriosDasDuplicatasEmitidas &cr)
{
    data::Params p{{QStringLiteral("Empresa"), cr.empresa.isEmpty() ? QStringLiteral("%%") : cr.empresa},
                   {QStringLiteral("Portador"), cr.portador.isEmpty() ? QStringLiteral("%%%") : cr.portador},
                   {QStringLiteral("SerieDaFatura"), cr.serie.isEmpty() ? QStringLiteral("%%%") : cr.serie}};
    // The bounds keep the names Inicio and Fim whichever date was chosen; the callers pick the
    // date itself by the fragment they append.
    p += shell::parametrosDoPeriodo(cr.inicio, cr.fim, QStringLiteral("Inicio"), QStringLiteral("Fim"));
    return p;
}

// conditions 2 and 3: the client and the situation
void clienteESituacaoDasEmitidas(Selecao &s, const CriteriosDasDuplicatasEmitidas &cr)
{
    // With all clients chosen neither text nor parameter is added, and whatever cr.cnpj holds is
    // ignored.
    if (!cr.todosOsClientes) {
        if (cr.baseDoCnpj) {
            s.sql += QLatin1String(c::EmitidasDaBaseDoCnpj);
            // Ten characters are the base of a CNPJ written with its dots: "12.345.678/0001-90"
            // gives "12.345.678%", which takes in every branch of that company. The count relies
            // on the punctuation being there.
            s.params.append({QStringLiteral("Cnpj"), cr.cnpj.left(10) + u'%'});
        } else {
            s.sql += QLatin1String(c::EmitidasDoCnpj);
            s.params.append({QStringLiteral("Cnpj"), cr.cnpj.trimmed()});
        }
    }
    // This choice works by exclusion and its fragment gets no parameter, hence the early return:
    // going on would also tie the rows to a single situation.
    if (cr.situacao == SituacaoDasEmitidas::AbertasELiquidadas) {
        s.sql += QLatin1String(c::EmitidasSemCanceladas);
        return;
    }
    s.sql += QLatin1String(c::EmitidasNaSituacao);
    // Abertas binds ATIVA and Liquidadas binds BAIXADA; IMPAGAVEL is what remains, so a new
    // enumerator without a branch of its own here would be bound as IMPAGAVEL.
    s.params.append({QStringLiteral("SituacaoDaFatura"), cr.situacao == SituacaoDasEmitidas::Abertas      ? QStringLiteral("ATIVA")
                                                         : cr.situacao == SituacaoDasEmitidas::Liquidadas ? QStringLiteral("BAIXADA")
                                                                                                          : QStringLiteral("IMPAGAVEL")});
}

// Picks the ordering that goes with the break. The layout's groups open and close as their key
// changes from row to row, so rows of one group have to arrive together; a new break needs its
// ordering here as well as its layout.
const char *ordemDasEmitidas(QuebraDasEmitidas q)
{
    // There is no default label, which lets compilers warn about an enumerator left out; the
    // return after the switch serves a value outside the enum.
    switch (q) {
    case QuebraDasEmitidas::SimplesFatura: return c::EmitidasOrdemFatura;
    case QuebraDasEmitidas::SimplesSacado: return c::EmitidasOrdemSacado;
    case QuebraDasEmitidas::SimplesVencimento: return c::EmitidasOrdemVencimento;
    case QuebraDasEmitidas::SimplesEmissao: return c::EmitidasOrdemEmissao;
    case QuebraDasEmitidas::SimplesCidade: return c::EmitidasOrdemCidade;
    case QuebraDasEmitidas::Portador: return c::EmitidasOrdemPortador;
    case QuebraDasEmitidas::Sacado: return c::EmitidasOrdemCliente;
    case QuebraDasEmitidas::Vendedor: return c::EmitidasOrdemVendedor;
    }
    return c::EmitidasOrdemFatura;
}

} // namespace

// Fragments go in as base text, period, client and situation, state, ordering. A parameter is
// appended next to the fragment that calls for it, so the two should be added or removed together.
Selecao selecaoDasDuplicatasEmitidas(const CriteriosDasDuplicatasEmitidas &cr)
{
    // agrupada() compares enum positions: Portador and whatever is declared after it count as
    // grouped. Reordering QuebraDasEmitidas would therefore change which base text is used.
    const bool grupos = agrupada(cr.quebra);
    Selecao s{QLatin1String(grupos ? c::EmitidasAgrupadas : c::EmitidasSimples), parametrosDasEmitidas(cr)};
    switch (cr.periodo) {
    case PeriodoDasEmitidas::Emissao: s.sql += QLatin1String(c::EmitidasPorEmissao); break;
    case PeriodoDasEmitidas::Vencimento: s.sql += QLatin1String(c::EmitidasPorVencimento); break;
    case PeriodoDasEmitidas::Liquidacao: s.sql += QLatin1String(c::EmitidasPorLiquidacao); break;
    }
    clienteESituacaoDasEmitidas(s, cr);
    // the state filter is the simple layouts' only
    if (!grupos && !cr.uf.isEmpty()) {
        s.sql += QLatin1String(c::EmitidasNaUf);
        s.params.append({QStringLiteral("Uf"), cr.uf});
    }
    // In SQL the ordering closes the statement, so a new condition belongs above this line.
    s.sql += QLatin1String(ordemDasEmitidas(cr.quebra));
    return s;
}

// Repeats the criteria of the grouped selection for one group, so that a synthetic footer agrees
// with the rows it stands for. The state is left out here just as it is for the grouped selection,
// and no ordering is added. A criterion added to one of the two functions has to be considered for
// the other.
Selecao somaDasDuplicatasEmitidas(const CriteriosDasDuplicatasEmitidas &cr, const QString &empresa, const QString &chave)
{
    Selecao s{QLatin1String(c::SomaDasEmitidas), parametrosDasEmitidas(cr)};
    s.params.append({QStringLiteral("EmpresaDoGrupo"), empresa});
    // the duplicata-level conditions choose the invoice's first duplicata, as its line shows
    if (cr.quebra == QuebraDasEmitidas::Portador) {
        // Grouped by bearer, the group's own bearer takes the place of the bearer criterion.
        // Nothing is lost, since the key comes from a row which that criterion had already let
        // through.
        s.sql += QLatin1String(c::SomaDoPortador);
        s.params.append({QStringLiteral("PortadorDoGrupo"), chave.trimmed()});
        // The common parameters include Portador, which is withdrawn because the condition is now
        // bound as PortadorDoGrupo.
        s.params.removeIf([](const data::Param &p) { return p.name == QLatin1String("Portador"); });
    } else {
        s.sql += QLatin1String(c::SomaComPortador);
    }
    // Due and settlement dates belong to the duplicata and so go in before the SomaDasDuplicatas
    // fragment. The issue date is held back until after it.
    if (cr.periodo == PeriodoDasEmitidas::Vencimento)
        s.sql += QLatin1String(c::SomaPorVencimento);
    else if (cr.periodo == PeriodoDasEmitidas::Liquidacao)
        s.sql += QLatin1String(c::SomaPorLiquidacao);
    // This fragment divides the statement: what is appended from here on (issue date, group key,
    // client, situation) no longer takes part in choosing the duplicata. Moving a condition across
    // this line changes what is summed.
    s.sql += QLatin1String(c::SomaDasDuplicatas);
    if (cr.periodo == PeriodoDasEmitidas::Emissao)
        s.sql += QLatin1String(c::EmitidasPorEmissao);
    if (cr.quebra == QuebraDasEmitidas::Sacado) {
        s.sql += QLatin1String(c::SomaDoSacado);
        // The key has a name of its own because clienteESituacaoDasEmitidas may add a Cnpj
        // parameter too. With a base filter of "12.345.678%" and a group for one branch, both
        // conditions apply side by side.
        s.params.append({QStringLiteral("CnpjDoGrupo"), chave.trimmed()});
    } else if (cr.quebra == QuebraDasEmitidas::Vendedor) {
        s.sql += QLatin1String(c::SomaDoVendedor);
        s.params.append({QStringLiteral("VendedorDoGrupo"), chave.trimmed()});
    }
    // The same helper as in the selection, which keeps the client and situation rules identical in
    // both statements.
    clienteESituacaoDasEmitidas(s, cr);
    return s;
}

QString primeiroTituloDasEmitidas(const QString &empresa, const QString &portador)
{
    return QStringLiteral("Empresa ") + empresa.left(30) + QStringLiteral(" - Portador ") + portador.left(30);
}

// The duplicatas item is trimmed rather than cut, and when it is empty its label is left out with
// it, so the title ends at the filter.
QString segundoTituloDasEmitidas(const QString &serie, const QString &quebra, const QString &filtro, const QString &duplicatas)
{
    QString t = QString::fromUtf8("Série ") + serie.left(30) + QStringLiteral(" - Quebra ") + quebra.left(30) + QStringLiteral(" - Filtro ") +
                filtro.left(30);
    if (!duplicatas.isEmpty())
        t += QStringLiteral(" - Duplicatas ") + duplicatas.trimmed();
    return t;
}

namespace {

using print::ReportItem;

print::FontSpec fonteDasEmitidas(const char *familia, double tamanho, bool negrito, QColor cor = Qt::black)
{
    print::FontSpec f;
    f.family = QLatin1String(familia);
    f.pointSize = tamanho;
    f.bold = negrito;
    f.color = cor;
    return f;
}
// Fonts shared by the layouts below: courier7 for lines, narrow8 for group headings and totals,
// titulo7 for column captions. They are built at static initialization, after the function above
// that makes them.
const print::FontSpec courier7 = fonteDasEmitidas("Courier New", 7, false);
const print::FontSpec narrow8 = fonteDasEmitidas("Arial Narrow", 8, true);
const print::FontSpec titulo7 = fonteDasEmitidas("Courier New", 7, true);

QString dinheiroDasEmitidas(double v) { return text::formatFloat(u"0.00", v); }
// Without a row this gives 0, and a null or non-numeric QVariant also converts to 0, so the sums
// can add the result without testing it.
double numeroDaEmitida(const print::RowSource *r, const char *campo) { return r ? r->value(QLatin1String(campo)).toDouble() : 0; }
QString textoDaEmitida(const print::RowSource *r, const char *campo) { return r ? r->value(QLatin1String(campo)).toString().trimmed() : QString(); }

// Positions and sizes are in millimetres; the height is fixed at 4, which the band heights have to
// allow for.
ReportItem rotuloDaEmitida(const QString &nome, double x, double y, const QString &t, const print::FontSpec &f, double largura = 60)
{
    return ReportItem::label(nome, QRectF(x, y, largura, 4), t, f);
}
// right-aligned, ending at `fim`
ReportItem aDireitaDaEmitida(ReportItem i, double fim, double largura = 22)
{
    // The left edge is worked back from the right one: ending at 216.5 with the default width of
    // 22, the box starts at 194.5. Top and height stay as the item had them.
    i.rectMm = QRectF(fim - largura, i.rectMm.top(), largura, i.rectMm.height());
    i.align = Qt::AlignRight | Qt::AlignTop;
    return i;
}
// A data-bound item whose name is derived from the field. A width of 0, the default in Coluna too,
// stands for 28 mm.
ReportItem campoDaEmitida(const char *nome, double x, double y, const print::FontSpec &f, double largura = 0)
{
    const QString n = QLatin1String(nome);
    // Dates are recognized by field name, so a new date column must be listed here to print as
    // day, month and year; other fields go out with no format.
    const bool data = n == QLatin1String("Emissao") || n == QLatin1String("Vencimento") || n == QLatin1String("Liquidacao") ||
                      n == QLatin1String("DataDeEmissao");
    return ReportItem::dataField(QStringLiteral("QRDBText_") + n, QRectF(x, y, largura > 0 ? largura : 28, 4), n,
                                 data ? QStringLiteral("dd/mm/yyyy") : QString(), f);
}
// Makes an item whose text is computed from the current row at print time, used for amounts
// because they need formatting and right alignment.
ReportItem calculadoDaEmitida(const QString &nome, double fim, double y, const print::FontSpec &f, std::function<QString(const print::RowSource *)> fn)
{
    ReportItem i;
    i.kind = ReportItem::Kind::Expression;
    i.name = nome;
    // Only y and the height count here; left edge and width are replaced by aDireitaDaEmitida
    // below.
    i.rectMm = QRectF(0, y, 1, 4);
    i.font = f;
    i.expression = std::move(fn);
    return aDireitaDaEmitida(i, fim);
}

} // namespace

LayoutDasEmitidas::~LayoutDasEmitidas() = default;

// The row source is built from the member m_dados, not from the parameter, so m_dados must stay
// declared before m_linhas: members are initialized in declaration order. The derived constructors
// run afterwards and hang callbacks that capture `this`, which is why a form must stay at one
// address.
LayoutDasEmitidas::LayoutDasEmitidas(const data::DataPacket &linhas, const CabecalhoDasEmitidas &c)
    : m_dados(linhas), m_linhas(std::make_unique<print::PacketRowSource>(m_dados))
{
    QuickRep.setup = print::PageSetup::a4(true);
    // A4 on its side is 297 mm wide, so these margins leave 277 mm, the width the item positions
    // are worked out for.
    QuickRep.setup.marginsMm = {10, 10, 10, 10};
    QuickRep.setup.title = QStringLiteral("Relatório de Duplicatas a Receber");
    // The report gets a plain pointer; the form remains the owner of the row source.
    QuickRep.setData(m_linhas.get());
    QuickRep.setClock(c.impresso);
    // The summary is switched on here but left empty: its totals differ by layout, so the derived
    // constructors fill it.
    QuickRep.pageHeader.enabled = QuickRep.summary.enabled = QuickRep.pageFooter.enabled = true;
    print::Band &h = QuickRep.pageHeader;
    h.heightMm = 21;
    const print::FontSpec f8 = fonteDasEmitidas("Courier New", 8, true);
    h.items << rotuloDaEmitida(QStringLiteral("QRLabel_Empresa"), 1.3, 1.6, c.razaoSocial.trimmed(), f8, 100)
            << rotuloDaEmitida(QStringLiteral("QRLabel_Titulo"), 102.9, 1.6, QString::fromUtf8("RELATÓRIO DE DUPLICATAS EMITIDAS"),
                      fonteDasEmitidas("Courier New", 10, true, Qt::blue), 100)
            << rotuloDaEmitida(QStringLiteral("QRLabel_Impresso"), 210.1, 1.6, QStringLiteral("Impresso em "), f8, 40);
    // A plain label with its text fixed now, so the printed moment is the one passed in the
    // heading data, however late the report is prepared.
    ReportItem quando = ReportItem::label(QStringLiteral("QRSysData_Data"), QRectF(254.5, 1.6, 20.6, 4),
                                          c.impresso.toString(QStringLiteral("dd/MM/yyyy hh:mm")), fonteDasEmitidas("Courier New", 8, false));
    quando.align = Qt::AlignRight | Qt::AlignTop;
    h.items << quando << rotuloDaEmitida(QStringLiteral("QRLabel_Endereco"), 1.3, 5.8, c.endereco, f8, 120)
            << rotuloDaEmitida(QStringLiteral("QRLabel_Pagina"), 210.1, 5.8, QString::fromUtf8("Página"), f8, 20);
    ReportItem pagina = ReportItem::systemData(QStringLiteral("QRSysData_Pagina"), QRectF(261.7, 5.8, 13.2, 4), print::SystemData::PageNumber);
    pagina.font = f8;
    pagina.align = Qt::AlignRight | Qt::AlignTop;
    h.items << pagina << rotuloDaEmitida(QStringLiteral("QRLabel_Cidade"), 1.3, 10.1, c.cidade, f8, 100)
            << rotuloDaEmitida(QStringLiteral("QRLabel_Periodo"), 210.1, 10.1,
                      QString::fromUtf8("Período de  ") + c.inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
                          c.fim.toString(QStringLiteral("dd/MM/yyyy")),
                      f8, 70);
    // Both titles are centred in one box from 67.7 to 205.5, which stops short of the right-hand
    // block starting at 210.1.
    for (const auto &[nome, y, t] : {std::tuple{"QRLabel_Titulo1", 5.6, c.primeiroTitulo}, std::tuple{"QRLabel_Titulo2", 10.3, c.segundoTitulo}}) {
        ReportItem i = ReportItem::label(QLatin1String(nome), QRectF(67.7, y, 137.8, 4), t, fonteDasEmitidas("Courier New", 7, true));
        i.align = Qt::AlignHCenter | Qt::AlignTop;
        h.items << i;
    }
    // Ends at 0.3 + 276.7 = 277.0, the right margin.
    h.items << ReportItem::line(QRectF(0.3, 15.1, 276.7, 0));
    print::Band &p = QuickRep.pageFooter;
    p.heightMm = 6;
    // Written as centre minus half the width: 140 mm around 131.5, so from 61.5 to 201.5.
    ReportItem site = ReportItem::label(QStringLiteral("QRLabel_Site"), QRectF(131.5 - 70, 1, 140, 4.5), c.site.trimmed(),
                                        fonteDasEmitidas("Courier New", 9, true));
    site.align = Qt::AlignHCenter | Qt::AlignTop;
    p.items << site;
}

// Adds a column caption under the heading rule, which lies at 15.1. With a height of 4 it reaches
// 20.7 and just fits the 21 mm band.
void LayoutDasEmitidas::titulo(const QString &t, double x)
{
    QuickRep.pageHeader.items << rotuloDaEmitida(QStringLiteral("QRLabel_") + t, x, 16.7, t, titulo7, 30);
}

const print::PageDocument &LayoutDasEmitidas::prepara() { return QuickRep.prepare(); }

TForm_DuplicatasSimples::TForm_DuplicatasSimples(const data::DataPacket &linhas, const CabecalhoDasEmitidas &c) : LayoutDasEmitidas(linhas, c)
{
    // Text captions start at the x of their column. Those over amounts are placed by eye, since
    // amounts are aligned by their right edge; moving a column means changing both lists.
    for (const auto &[t, x] : std::initializer_list<std::pair<const char *, double>>{{"SER", 5.6}, {"FATURA", 10.3}, {"EMISSÃO", 23.3}, {"CNPJ/CPF", 40.0}, {"SACADO", 68.0}, {"CIDADE", 117.5},
                               {"TELEFONE", 147.4}, {"VENCIMENTO", 167.5}, {"LIQUIDAÇÃO", 184.9}, {"VENDA", 209.0}, {"DESCONTO", 218.5},
                               {"ACRESCIMO", 231.2}, {"SALDO", 249.5}, {"LIQ.RECEBIDO", 259.3}})
        titulo(QString::fromUtf8(t), x);
    // Starts each run from zero; otherwise preparing the same form twice would carry the first
    // run's totals into the second.
    QuickRep.beforePrint = [this] { m_empresa = m_geral = {}; };
    print::Group empresa;
    empresa.field = QStringLiteral("Empresa");
    empresa.header.heightMm = 5;
    empresa.header.items << campoDaEmitida("Empresa", 1.3, 0.5, narrow8, 4) << campoDaEmitida("RazaoEmpresa", 4.8, 0.5, narrow8, 100);
    // What was received is derived, not read from a field: amount less discount plus surcharge
    // less open balance. For 1000 with discount 50, surcharge 20 and balance 300 it gives 670; a
    // duplicata of 1000 still wholly open gives 0.
    const auto recebido = [](const print::RowSource *r) {
        return numeroDaEmitida(r, "ValorDaFatura") - numeroDaEmitida(r, "Desconto_1") + numeroDaEmitida(r, "Acrescimo") - numeroDaEmitida(r, "Saldo");
    };
    print::Band &d = QuickRep.detail;
    d.heightMm = 3.6;
    // Uf has no caption and follows the city, and TELEFONE is printed over the field Contato. A
    // balance of zero prints as blank, while the other amounts print their zero.
    d.items << campoDaEmitida("SerieDaFatura", 4.8, 0, courier7, 6) << campoDaEmitida("Fatura", 10.3, 0, courier7, 13) << campoDaEmitida("Emissao", 23.3, 0, courier7, 16)
            << campoDaEmitida("Cnpj", 40.0, 0, courier7) << campoDaEmitida("Sacado", 68.0, 0, courier7, 46.3) << campoDaEmitida("Cidade", 117.5, 0, courier7, 24)
            << campoDaEmitida("Uf", 141.6, 0, courier7, 5) << campoDaEmitida("Contato", 147.4, 0, courier7, 20) << campoDaEmitida("Vencimento", 167.5, 0, courier7, 17)
            << campoDaEmitida("Liquidacao", 184.9, 0, courier7, 17)
            << calculadoDaEmitida(QStringLiteral("QRDBText_ValorDaFatura"), 216.5, 0, courier7, [](const print::RowSource *r) { return dinheiroDasEmitidas(numeroDaEmitida(r, "ValorDaFatura")); })
            << calculadoDaEmitida(QStringLiteral("QRDBText_Desconto_1"), 229.4, 0, courier7, [](const print::RowSource *r) { return dinheiroDasEmitidas(numeroDaEmitida(r, "Desconto_1")); })
            << calculadoDaEmitida(QStringLiteral("QRDBText_Acrescimo"), 243.7, 0, courier7, [](const print::RowSource *r) { return dinheiroDasEmitidas(numeroDaEmitida(r, "Acrescimo")); })
            << calculadoDaEmitida(QStringLiteral("QRDBText_Saldo"), 256.2, 0, courier7,
                         [](const print::RowSource *r) { return numeroDaEmitida(r, "Saldo") == 0 ? QString() : dinheiroDasEmitidas(numeroDaEmitida(r, "Saldo")); })
            << calculadoDaEmitida(QStringLiteral("QRExpr_Recebido"), 275.1, 0, courier7, [recebido](const print::RowSource *r) { return dinheiroDasEmitidas(recebido(r)); });
    // The sums are taken as the line is printed, one row per duplicata. The company name is kept
    // as well, so the footer need not ask the row source, which may have moved on by then.
    d.beforePrint = [this, recebido](print::Band &) {
        const print::RowSource *r = m_linhas.get();
        m_empresa.fatura += numeroDaEmitida(r, "ValorDaFatura");
        m_empresa.desconto += numeroDaEmitida(r, "Desconto_1");
        m_empresa.acrescimo += numeroDaEmitida(r, "Acrescimo");
        m_empresa.saldo += numeroDaEmitida(r, "Saldo");
        m_empresa.recebido += recebido(r);
        m_razao = textoDaEmitida(r, "RazaoEmpresa");
        return true;
    };
    // Creates the empty labels that the footers fill by name. The order of names has to match both
    // the right edges passed in and the value arrays in the callbacks.
    const auto somas = [](print::Band &b, const QString &prefixo, double y, const std::array<double, 5> &fins) {
        const char *nomes[] = {"Fatura", "Desconto", "Acrescimo", "Saldo", "Recebido"};
        for (int i = 0; i < 5; ++i)
            b.items << aDireitaDaEmitida(rotuloDaEmitida(prefixo + QLatin1String(nomes[i]), 0, y, QString(), narrow8), fins[size_t(i)]);
    };
    empresa.footer.heightMm = 6;
    empresa.footer.items << rotuloDaEmitida(QStringLiteral("QRLabel_TotalEmpresa"), 68.0, 1, QStringLiteral("TOTAL EMPRESA "), narrow8, 24)
                         << rotuloDaEmitida(QStringLiteral("QRLabel_RazaoEmpresa"), 92.1, 1, QString(), narrow8, 100);
    somas(empresa.footer, QStringLiteral("QRLabel_Empresa"), 1, {216.4, 229.7, 243.7, 256.2, 275.0});
    // Print, add to the grand total, then clear, in that order. For companies of 100 and 250 the
    // grand total goes 100, then 350; without the clearing the second footer would show 350 and
    // the report would end on 450.
    empresa.footer.beforePrint = [this](print::Band &b) {
        b.item(QStringLiteral("QRLabel_RazaoEmpresa"))->text = m_razao;
        const double v[] = {m_empresa.fatura, m_empresa.desconto, m_empresa.acrescimo, m_empresa.saldo, m_empresa.recebido};
        const char *nomes[] = {"Fatura", "Desconto", "Acrescimo", "Saldo", "Recebido"};
        for (int i = 0; i < 5; ++i)
            b.item(QStringLiteral("QRLabel_Empresa") + QLatin1String(nomes[i]))->text = dinheiroDasEmitidas(v[i]);
        m_geral.fatura += m_empresa.fatura;
        m_geral.desconto += m_empresa.desconto;
        m_geral.acrescimo += m_empresa.acrescimo;
        m_geral.saldo += m_empresa.saldo;
        m_geral.recebido += m_empresa.recebido;
        m_empresa = {};
        return true;
    };
    // Appended once fully set up, since changes to the local group after this would not reach the
    // report.
    QuickRep.groups << empresa;
    QuickRep.summary.heightMm = 8;
    QuickRep.summary.items << rotuloDaEmitida(QStringLiteral("QRLabel_TotalGeral"), 110.3, 3.2, QStringLiteral("TOTAL GERAL"), narrow8, 30);
    somas(QuickRep.summary, QStringLiteral("QRLabel_Geral"), 3.2, {216.4, 229.7, 243.7, 256.2, 275.0});
    // Needs no adding of its own: the company footers have already put their sums into m_geral.
    QuickRep.summary.beforePrint = [this](print::Band &b) {
        const double v[] = {m_geral.fatura, m_geral.desconto, m_geral.acrescimo, m_geral.saldo, m_geral.recebido};
        const char *nomes[] = {"Fatura", "Desconto", "Acrescimo", "Saldo", "Recebido"};
        for (int i = 0; i < 5; ++i)
            b.item(QStringLiteral("QRLabel_Geral") + QLatin1String(nomes[i]))->text = dinheiroDasEmitidas(v[i]);
        return true;
    };
}

// Common body of the grouped layouts: company, then the group given by `d`, then invoice, with the
// linked bills as detail. `d` supplies what differs, namely key, columns, captions and footer
// text; the columns from the city onwards are placed here for all of them.
TForm_DuplicatasAgrupadas::TForm_DuplicatasAgrupadas(const data::DataPacket &linhas, const CabecalhoDasEmitidas &c, const Desenho &d,
                                                     SomaDoGrupo soma)
    : LayoutDasEmitidas(linhas, c), m_soma(std::move(soma))
{
    for (const auto &[t, x] : d.titulos)
        titulo(QString::fromUtf8(t), x);
    for (const auto &[t, x] : std::initializer_list<std::pair<const char *, double>>{{"CIDADE", 135.5}, {"TELEFONE", 167.7}, {"VENCIMENTO", 190.5}, {"LIQUIDAÇÃO", 210.1}, {"Valor", 243.7},
                               {"Saldo", 267.8}})
        titulo(QString::fromUtf8(t), x);
    // Clears every level before a run, so a second preparation does not build on the first.
    QuickRep.beforePrint = [this] { m_meio = m_empresa = m_geral = {}; };
    // Places a list of columns on a band, each bound to its field, 0.3 mm below the band's top.
    const auto linha = [](print::Band &b, const QList<Coluna> &cols, const print::FontSpec &f) {
        for (const Coluna &k : cols)
            b.items << campoDaEmitida(k.campo, k.x, 0.3, f, k.largura);
    };
    print::Group empresa;
    empresa.field = QStringLiteral("Empresa");
    empresa.header.heightMm = 5;
    empresa.header.items << campoDaEmitida("Empresa", 1.3, 0.5, narrow8, 5) << campoDaEmitida("RazaoEmpresa", 6.6, 0.5, narrow8, 100);
    empresa.header.beforePrint = [this](print::Band &) {
        m_razaoEmpresa = textoDaEmitida(m_linhas.get(), "RazaoEmpresa");
        return true;
    };
    // The names are copied into strings that the callbacks capture by value, because `d` is a
    // temporary of the derived constructors and is gone when the report runs.
    const QString chave = QLatin1String(d.chave);
    print::Group meio;
    // The company is part of the key, so bearer 5 of company 1 ("1|5") and bearer 5 of company 2
    // ("2|5") are separate groups even on adjoining rows. The bar keeps pairs such as 1 with 12
    // and 11 with 2 apart.
    meio.expression = [chave](const print::RowSource &r) { return r.value(QStringLiteral("Empresa")).toString() + u'|' + r.value(chave).toString(); };
    meio.header.heightMm = 4.5;
    linha(meio.header, d.cabecalho, narrow8);
    const QString campoDoRodape = QLatin1String(d.campoDoRodape);
    // Keeps the values the footer will need while the group's first row is current: company and
    // key go to m_soma, and m_rodape is the name printed beside the total.
    meio.header.beforePrint = [this, chave, campoDoRodape](print::Band &) {
        m_chave = m_linhas->value(chave).toString().trimmed();
        m_empresaDoGrupo = m_linhas->value(QStringLiteral("Empresa")).toString().trimmed();
        m_rodape = m_linhas->value(campoDoRodape).toString().trimmed();
        return true;
    };
    print::Group fatura;
    // Series and number together identify the invoice, so its bills fall under one heading and
    // invoices with equal numbers in different series stay apart.
    fatura.expression = [](const print::RowSource &r) {
        return r.value(QStringLiteral("Fatura")).toString() + u'|' + r.value(QStringLiteral("SerieDaFatura")).toString();
    };
    fatura.header.heightMm = 3.6;
    linha(fatura.header, d.fatura, courier7);
    fatura.header.items << campoDaEmitida("Vencimento", 190.5, 0.3, courier7, 17) << campoDaEmitida("Liquidacao", 210.1, 0.3, courier7, 17);
    for (const auto &[nome, x] : std::initializer_list<std::pair<const char *, double>>{{"ValorDaFatura", 234.2}, {"Saldo", 258.0}}) {
        // The helper gives a box 22 mm wide, which is then narrowed and moved back to x.
        // ValorDaFatura thus runs from 234.2 to 250.9 and Saldo from 258.0 to 274.7. The field
        // name is captured as a pointer to a literal, which outlives the loop.
        ReportItem i = calculadoDaEmitida(QStringLiteral("QRDBText_") + QLatin1String(nome), x + 16.7, 0.3, courier7,
                                 [n = nome](const print::RowSource *r) { return dinheiroDasEmitidas(numeroDaEmitida(r, n)); });
        i.rectMm.setWidth(16.7);
        i.rectMm.moveLeft(x);
        fatura.header.items << i;
    }
    // Amounts are added in the invoice heading, not in the detail, because the row is repeated for
    // each linked bill: an invoice of 900 with three bills counts as 900, not 2700. The adding
    // comes before the return value, so it also happens when the line is suppressed.
    fatura.header.beforePrint = [this](print::Band &) {
        m_meio.fatura += numeroDaEmitida(m_linhas.get(), "ValorDaFatura");
        m_meio.saldo += numeroDaEmitida(m_linhas.get(), "Saldo");
        return modelo != QLatin1String("Sintetico");
    };
    print::Band &bill = QuickRep.detail;
    bill.heightMm = 3.4;
    linha(bill, d.conhecimento, courier7);
    bill.items << calculadoDaEmitida(QStringLiteral("QRDBText_FreteTotal"), 223.3, 0.3, courier7,
                            [](const print::RowSource *r) { return dinheiroDasEmitidas(numeroDaEmitida(r, "FreteTotal")); });
    // Bills are printed only when the model is empty; both named models stop at the invoice or
    // above. No sum depends on this band.
    bill.beforePrint = [this](print::Band &) { return modelo.isEmpty(); };
    const auto somas = [](print::Band &b, const QString &prefixo, double y, double fimValor, double fimSaldo) {
        b.items << aDireitaDaEmitida(rotuloDaEmitida(prefixo + QStringLiteral("Valor"), 0, y, QString(), narrow8), fimValor)
                << aDireitaDaEmitida(rotuloDaEmitida(prefixo + QStringLiteral("Saldo"), 0, y, QString(), narrow8), fimSaldo);
    };
    meio.footer.heightMm = 5;
    meio.footer.items << rotuloDaEmitida(QStringLiteral("QRLabel_TotalDoGrupo"), 160.3, 0.8, QLatin1String(d.rodape), narrow8, 25)
                      << rotuloDaEmitida(QStringLiteral("QRLabel_NomeDoGrupo"), d.xDoCampoDoRodape, 0.8, QString(), narrow8, 60);
    somas(meio.footer, QStringLiteral("QRLabel_Grupo"), 0.8, 250.5, 275.0);
    meio.footer.beforePrint = [this](print::Band &b) {
        // the synthetic model prints no invoice lines: its sums come from the database
        if (modelo == QLatin1String("Sintetico") && m_soma) {
            // The sums are assigned, not added, since the invoice headings have already been
            // accumulating in m_meio. Doing it before the lines below lets the company and grand
            // totals build on the database's figures too. Without a function the accumulated sums
            // stand.
            const auto [valor, saldo] = m_soma(m_empresaDoGrupo, m_chave);
            m_meio.fatura = valor;
            m_meio.saldo = saldo;
        }
        b.item(QStringLiteral("QRLabel_NomeDoGrupo"))->text = m_rodape;
        b.item(QStringLiteral("QRLabel_GrupoValor"))->text = dinheiroDasEmitidas(m_meio.fatura);
        b.item(QStringLiteral("QRLabel_GrupoSaldo"))->text = dinheiroDasEmitidas(m_meio.saldo);
        m_empresa.fatura += m_meio.fatura;
        m_empresa.saldo += m_meio.saldo;
        // Cleared only after the company has received the sums, so the next group starts from
        // zero.
        m_meio = {};
        return true;
    };
    empresa.footer.heightMm = 6;
    empresa.footer.items << rotuloDaEmitida(QStringLiteral("QRLabel_TotalEmpresa"), 110.3, 1, QStringLiteral("TOTAL EMPRESA"), narrow8, 24)
                         << rotuloDaEmitida(QStringLiteral("QRLabel_RazaoEmpresa"), 135.5, 1, QString(), narrow8, 90);
    somas(empresa.footer, QStringLiteral("QRLabel_Empresa"), 1, 250.5, 275.0);
    // The same cascade one level up: it relies on the company's last group footer having run, as
    // that is what completes m_empresa.
    empresa.footer.beforePrint = [this](print::Band &b) {
        b.item(QStringLiteral("QRLabel_RazaoEmpresa"))->text = m_razaoEmpresa;
        b.item(QStringLiteral("QRLabel_EmpresaValor"))->text = dinheiroDasEmitidas(m_empresa.fatura);
        b.item(QStringLiteral("QRLabel_EmpresaSaldo"))->text = dinheiroDasEmitidas(m_empresa.saldo);
        m_geral.fatura += m_empresa.fatura;
        m_geral.saldo += m_empresa.saldo;
        m_empresa = {};
        return true;
    };
    // From the outermost to the innermost; this order decides the nesting, and so which footers
    // close first.
    QuickRep.groups << empresa << meio << fatura;
    QuickRep.summary.heightMm = 8;
    QuickRep.summary.items << rotuloDaEmitida(QStringLiteral("QRLabel_TotalGeral"), 110.3, 3.2, QStringLiteral("TOTAL GERAL"), narrow8, 30);
    somas(QuickRep.summary, QStringLiteral("QRLabel_Geral"), 3.2, 250.3, 274.9);
    QuickRep.summary.beforePrint = [this](print::Band &b) {
        b.item(QStringLiteral("QRLabel_GeralValor"))->text = dinheiroDasEmitidas(m_geral.fatura);
        b.item(QStringLiteral("QRLabel_GeralSaldo"))->text = dinheiroDasEmitidas(m_geral.saldo);
        return true;
    };
}

namespace {

// Bill columns shared by the client and seller layouts; the bearer layout has its own positions.
// Changing a value here moves the column in both.
const QList<TForm_DuplicatasAgrupadas::Coluna> conhecimentoDoSacado = {
    {"Conhecimento", 95.0, 13}, {"SerieDoConhecimento", 108.5, 8}, {"DataDeEmissao", 123.3, 17}, {"Remetente", 142.6, 30.4},
    {"Destinatario", 177.0, 30.4}};

} // namespace

// The braces fill Desenho by position: key, group heading, invoice and bill columns, captions,
// footer text, footer field and its x. Groups break on the bearer's code while the footer names it
// by Descricao. The key field has to be the one that somaDasDuplicatasEmitidas compares for this
// break.
TForm_DuplicatasPortador::TForm_DuplicatasPortador(const data::DataPacket &linhas, const CabecalhoDasEmitidas &c, SomaDoGrupo soma)
    : TForm_DuplicatasAgrupadas(linhas, c,
                                {"Portador",
                                 {{"Portador", 5.6, 9}, {"Descricao", 15.1, 100}},
                                 {{"SerieDaFatura", 9.5, 6}, {"Fatura", 16.1, 12}, {"Emissao", 28.3, 15}, {"Cnpj", 43.9, 29}, {"Sacado", 73.6, 60},
                                  {"Cidade", 135.5, 24}, {"Uf", 160.3, 6}, {"Contato", 167.7, 22}},
                                 {{"Conhecimento", 32.5, 13}, {"SerieDoConhecimento", 46.0, 8}, {"DataDeEmissao", 60.9, 17}, {"Remetente", 80.2, 44.2},
                                  {"Destinatario", 136.3, 44.2}},
                                 {{"SER", 9.5}, {"FATURA", 16.1}, {"EMISSÃO", 28.3}, {"CNPJ", 43.9}, {"SACADO", 73.6}},
                                 "TOTAL PORTADOR ",
                                 "Descricao",
                                 185.2},
                                std::move(soma))
{
}

// Groups by Cnpj, so clients sharing a name stay apart, and the footer prints the name. The
// client's details stand in the group heading, which is why the invoice columns are only series,
// number and issue date.
TForm_DuplicatasSacado::TForm_DuplicatasSacado(const data::DataPacket &linhas, const CabecalhoDasEmitidas &c, SomaDoGrupo soma)
    : TForm_DuplicatasAgrupadas(linhas, c,
                                {"Cnpj",
                                 {{"Cnpj", 5.6, 36}, {"Sacado", 43.7, 90}, {"Cidade", 135.5, 24}, {"Uf", 160.3, 6}, {"Contato", 167.7, 22}},
                                 {{"SerieDaFatura", 76.2, 6}, {"Fatura", 82.8, 12}, {"Emissao", 95.0, 15}},
                                 conhecimentoDoSacado,
                                 {{"CNPJ", 6.1}, {"SACADO", 43.7}, {"SER", 76.2}, {"FATURA", 82.8}, {"EMISSÃO", 95.0}},
                                 "TOTAL SACADO",
                                 "Sacado",
                                 182.6},
                                std::move(soma))
{
}

// Here key and footer field are the same, as the seller is identified by the printed text itself.
// The client varies within a group, so its columns are on the invoice line.
TForm_DuplicatasVendedor::TForm_DuplicatasVendedor(const data::DataPacket &linhas, const CabecalhoDasEmitidas &c, SomaDoGrupo soma)
    : TForm_DuplicatasAgrupadas(linhas, c,
                                {"Vendedor",
                                 {{"Vendedor", 5.6, 100}},
                                 {{"SerieDaFatura", 20.4, 6}, {"Fatura", 27.0, 12}, {"Emissao", 39.2, 15}, {"Cnpj", 55.8, 29}, {"Sacado", 85.5, 48},
                                  {"Cidade", 135.5, 24}, {"Uf", 160.3, 6}, {"Contato", 167.7, 22}},
                                 conhecimentoDoSacado,
                                 {{"VENDEDOR", 6.1}, {"SER", 20.4}, {"FATURA", 27.0}, {"EMISSÃO", 39.2}, {"CNPJ", 55.8}, {"SACADO", 85.5}},
                                 "TOTAL VENDEDOR",
                                 "Vendedor",
                                 185.2},
                                std::move(soma))
{
}

// The rows must come from the selection made with the same break, since each form expects that
// selection's fields and order.
std::unique_ptr<LayoutDasEmitidas> layoutDasEmitidas(const CriteriosDasDuplicatasEmitidas &c, ModeloDasEmitidas modelo, const data::DataPacket &linhas,
                                                     const CabecalhoDasEmitidas &cab, TForm_DuplicatasAgrupadas::SomaDoGrupo soma)
{
    std::unique_ptr<LayoutDasEmitidas> l;
    switch (c.quebra) {
    // Only one case runs, so moving `soma` in each of them is sound: it is handed over once at
    // most.
    case QuebraDasEmitidas::Portador: l = std::make_unique<TForm_DuplicatasPortador>(linhas, cab, std::move(soma)); break;
    case QuebraDasEmitidas::Sacado: l = std::make_unique<TForm_DuplicatasSacado>(linhas, cab, std::move(soma)); break;
    case QuebraDasEmitidas::Vendedor: l = std::make_unique<TForm_DuplicatasVendedor>(linhas, cab, std::move(soma)); break;
    // Serves the simple breaks and returns before the model is set, since that layout does not
    // read it; `soma` is not used either. A grouped break added to the enum without a case here
    // would end up in this layout.
    default: return std::make_unique<TForm_DuplicatasSimples>(linhas, cab);
    }
    // Setting the model after construction is enough because the callbacks read it when they run.
    // SuperAnalitico becomes the empty string, the value that lets the bills print.
    l->modelo = modelo == ModeloDasEmitidas::Sintetico   ? QStringLiteral("Sintetico")
                : modelo == ModeloDasEmitidas::Analitico ? QStringLiteral("Analitico")
                                                         : QString();
    return l;
}

} // namespace cv::billing::relatorios
