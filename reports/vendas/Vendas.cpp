/*
 * Produces two sales reports: sales per seller by day, previewed as a banded layout or written to
 * a workbook, and a map of clients by month, drawn cell by cell on a page canvas. For the first,
 * consulta turns the screen's choices into a query and hands the same rows to Imprimir or
 * GerarPlanilha. The layout adds each row to the innermost level of m_somas, and the group footers
 * carry those sums outwards to the summary, so the figures depend on the bands printing in that
 * order. The map keeps its totals row by row and gets its page count after all pages are drawn.
 */
#include "reports/vendas/Vendas.h"

#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/PageRender.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PlanilhaDasLinhas.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <span>

namespace cv::reports {

namespace {

using print::Band;
using print::BandType;
using print::ReportItem;

QString aparado(const QString &t) { return t.trimmed(); }

} // namespace

// The series as a quoted list for the report heading: 1 and 2 give "( '1', '2' )". The query does
// not use this text; consulta passes it the list of series itself.
QString EscolhasDasVendas::listaDasSeries() const
{
    QStringList entre;
    for (const QString &s : series)
        entre << u'\'' + s + u'\'';
    return QStringLiteral("( ") + entre.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

// Reads the session's configuration at the moment of the call and keeps trimmed texts. The parts
// are joined without dropping empty ones, so an address with no type starts with a space.
EmpresaDoRelatorio EmpresaDoRelatorio::daSessao()
{
    const shell::TConfig &c = shell::Config();
    EmpresaDoRelatorio e;
    e.razaoSocial = aparado(c.RazaoSocial);
    e.endereco = QStringList{aparado(c.TipoDeEndereco), aparado(c.Endereco), aparado(c.Numero)}.join(u' ');
    e.cidade = aparado(c.Cidade) + u' ' + aparado(c.Uf);
    e.site = aparado(c.Site);
    return e;
}

// Three lines stacked from the band's top left corner, the company name in its own font. With the
// layout's line of 4.5 mm the block ends at 13.5 mm, above the title line placed at 15 mm.
QList<ReportItem> EmpresaDoRelatorio::bloco(double largura, double linha, const print::FontSpec &primeira, const print::FontSpec &outras) const
{
    return {ReportItem::label(QStringLiteral("QRLabel_Empresa"), QRectF(0, 0, largura, linha), razaoSocial, primeira),
            ReportItem::label(QStringLiteral("QRLabel_Endereco"), QRectF(0, linha, largura, linha), endereco, outras),
            ReportItem::label(QStringLiteral("QRLabel_Cidade"), QRectF(0, 2 * linha, largura, linha), cidade, outras)};
}

// The item knows its field but gets no text here: a band holding such columns has to call
// preencheColunasDeTexto in its beforePrint, or it has nothing of the current row to show.
ReportItem colunaDeTexto(const QString &campo, const QRectF &mm, const print::FontSpec &fonte)
{
    ReportItem i;
    i.kind = ReportItem::Kind::Memo;
    i.name = QStringLiteral("QRDBText_") + campo;
    i.field = campo;
    i.rectMm = mm;
    i.font = fonte;
    return i;
}

// Refills the memo columns from the row the source stands on, so it has to run again for each row.
// Memos without a field keep their own lines, and a null value becomes an empty text.
void preencheColunasDeTexto(print::Band &b, const print::RowSource &linha)
{
    for (ReportItem &i : b.items)
        if (i.kind == ReportItem::Kind::Memo && !i.field.isEmpty())
            i.lines = QStringList{linha.value(i.field).toString().trimmed()};
}

// Both items are 60 mm wide and end at `largura`, one line apart, so a caller has to leave that
// corner of its header free. The loop works through pointers because font and alignment must reach
// the two locals before they are copied into the list.
QList<ReportItem> impressoEPagina(double largura, double linha, const print::FontSpec &fonte)
{
    ReportItem impresso = ReportItem::systemData(QStringLiteral("QRSysData_Impresso"), QRectF(largura - 60, 0, 60, linha), print::SystemData::DateTime,
                                                 QStringLiteral("Impresso em "));
    ReportItem pagina = ReportItem::systemData(QStringLiteral("QRSysData_Pagina"), QRectF(largura - 60, linha, 60, linha), print::SystemData::PageNumber,
                                               QString::fromUtf8("Página "));
    for (ReportItem *i : {&impresso, &pagina}) {
        i->font = fonte;
        i->align = Qt::AlignRight | Qt::AlignTop;
    }
    return {impresso, pagina};
}

// m_somas[0] holds the report's total, [1] the branch, [2] the seller and, in the analytic layout,
// [3] the day. m_niveis is thus both the number of groups and the index of the innermost level.
// The band callbacks set up here capture `this`, so the object has to stay at its address for as
// long as the report can print.
LayoutDasVendas::LayoutDasVendas(const data::DataPacket &linhas, const EscolhasDasVendas &e, const EmpresaDoRelatorio &empresa,
                                 const QDateTime &agora)
    : m_linhas(linhas), m_niveis(e.analitico() ? 3 : 2)
{
    print::Report &r = QuickRep_Relatorio;
    r.setup = print::PageSetup::a4(true);
    r.setup.title = QStringLiteral("Relatório de Analise de Vendas");
    r.setClock(agora);
    const bool analitico = e.analitico();
    const double largura = r.setup.printableMm().width();
    const print::FontSpec oito{QStringLiteral("Arial"), 8}, forte{QStringLiteral("Arial"), 8, true};
    // Works on a copy and always adds AlignTop, so callers name the horizontal side alone.
    const auto em = [](ReportItem i, Qt::Alignment a) {
        i.align = a | Qt::AlignTop;
        return i;
    };
    const auto rotulo = [&](const QString &nome, double x, double y, double w, const QString &texto, const print::FontSpec &f = {QStringLiteral("Arial"), 8},
                            Qt::Alignment a = Qt::AlignLeft) { return em(ReportItem::label(nome, QRectF(x, y, w, 4), texto, f), a); };

    r.pageHeader = Band(BandType::PageHeader, 36);
    r.pageHeader.items << empresa.bloco(100, 4.5, {QStringLiteral("Arial"), 10, true}, oito)
                       << em(ReportItem::label(QStringLiteral("QRLabel_Titulo"), QRectF(0, 2, largura, 6),
                                               QString::fromUtf8("VENDAS DIÁRIA POR VENDEDOR (%1)").arg(analitico ? QString::fromUtf8("Analítico")
                                                                                                               : QString::fromUtf8("Sintético")),
                                               print::FontSpec{QStringLiteral("Arial"), 12, true}),
                             Qt::AlignHCenter);
    // The branch text is cut at 30 characters and the type and seller at 60 each, which bounds the
    // length of the centred line.
    r.pageHeader.items << impressoEPagina(largura, 4, oito)
                       << rotulo(QStringLiteral("QRLabel_Titulo1"), 0, 15, largura,
                                 QStringLiteral("Filial ") + e.filial.left(30) + QString::fromUtf8(" - Tipo Relatório ") + e.tipo.left(60) +
                                     QStringLiteral(" - Vendedor ") + e.vendedor.left(60),
                                 forte, Qt::AlignHCenter)
                       << rotulo(QStringLiteral("QRLabel_Titulo2"), 0, 20, largura,
                                 QString::fromUtf8("Período apurado ") + text::dateToStr(e.inicio) + QString::fromUtf8(" até ") + text::dateToStr(e.fim) +
                                     QString::fromUtf8(" Série(s) Doc. ") + e.listaDasSeries().trimmed(),
                                 forte, Qt::AlignHCenter)
                       << ReportItem::line(QRectF(0, 26, largura, 0));
    struct Titulo {
        const char *texto;
        double x;
    };
    // The x values are pixels, turned into the band's millimetres by px(). Titles and columns are
    // placed by separate tables, so moving a column means changing its title here and its position
    // in the detail and in the value tables below.
    static const Titulo analiticos[] = {{"FILIAL", 1}, {"CT-e", 98}, {"CLIENTE", 162}, {"CIDADE", 431}, {"UF", 609},
                                        {"VLOLUMES", 639}, {"PESO", 703}, {"VLR NF-e", 822}, {"VLR CT-e", 981}};
    static const Titulo sinteticos[] = {{"FILIAL", 1}, {"VENDEDOR", 115}, {"EMISSÃO CTe", 386}, {"QTDE CTe", 529},
                                        {"VOLUMES", 645}, {"PESO", 703}, {"VLR NF-e", 822}, {"VLR CT-e", 982}};
    int t = 0;
    for (const Titulo &c : analitico ? std::span<const Titulo>(analiticos) : std::span<const Titulo>(sinteticos))
        r.pageHeader.items << rotulo(QStringLiteral("QRLabel_Coluna%1").arg(t++), px(c.x), 28, 40, QString::fromUtf8(c.texto), forte);

    r.pageFooter = Band(BandType::PageFooter, 6);
    r.pageFooter.items << rotulo(QStringLiteral("QRLabel_Site"), 0, 1, largura, empresa.site, oito, Qt::AlignHCenter);

    // the values that add up, with their masks and the pixel their text ends at
    struct Valor {
        const char *campo, *mascara;
        double fim;
    };
    // `fim` is a right edge: each value sits in a box of 110 pixels that ends there, so Volumes
    // takes 571 to 681 and Peso 651 to 761. The boxes overlap, and it is the right alignment that
    // keeps ordinary figures apart.
    static const Valor deCadaConhecimento[] = {{"Volumes", "####0", 681}, {"Peso", "0.000", 761}, {"ValorDaNota", "0.00", 881}, {"FreteTotal", "0.00", 1039}};
    // The synthetic rows carry a count of bills as a fifth value. The position in the table is the
    // second index of m_somas, so that array needs room for the longer of the two tables.
    static const Valor deCadaDia[] = {{"QtdeCte", "####0", 570}, {"Volumes", "####0", 681}, {"Peso", "0.000", 761}, {"ValorDaNota", "0.00", 881},
                                      {"FreteTotal", "0.00", 1039}};
    // A span does not own its elements. The callbacks below keep copies of it and run after the
    // constructor has returned, which is why the tables it points to are static.
    const std::span<const Valor> valores = analitico ? std::span<const Valor>(deCadaConhecimento) : std::span<const Valor>(deCadaDia);
    const double larguraDoValor = px(110);
    const auto valorEm = [&](const QString &nome, const Valor &v, double y, const print::FontSpec &f) {
        return em(ReportItem::label(nome, QRectF(px(v.fim) - larguraDoValor, y, larguraDoValor, 4), {}, f), Qt::AlignRight);
    };

    // groups: branch, seller and, per bill, the day
    print::Group filial;
    filial.field = QStringLiteral("FilialLancamento");
    filial.header = Band(BandType::GroupHeader, 5);
    ReportItem cabecalhoDaFilial;
    cabecalhoDaFilial.kind = ReportItem::Kind::Expression;
    cabecalhoDaFilial.name = QStringLiteral("QRDBText_Filial");
    cabecalhoDaFilial.rectMm = QRectF(px(1), 0.5, 100, 4);
    cabecalhoDaFilial.font = forte;
    // Evaluated against the current row: branch "01" with Sigla "SP " prints "01 SP".
    cabecalhoDaFilial.expression = [](const print::RowSource *s) {
        return aparado(s->value(QStringLiteral("FilialLancamento")).toString()) + u' ' + aparado(s->value(QStringLiteral("Sigla")).toString());
    };
    filial.header.items << cabecalhoDaFilial;
    print::Group vendedor;
    vendedor.field = QStringLiteral("Vendedor");
    vendedor.header = Band(BandType::GroupHeader, 5);
    // Copied for its kind and font; name, rectangle and expression must all be replaced, or the
    // seller's band would repeat the branch.
    ReportItem cabecalhoDoVendedor = cabecalhoDaFilial;
    cabecalhoDoVendedor.name = QStringLiteral("QRDBText_Vendedor");
    // In the synthetic layout the seller stands under its own title at pixel 115. The analytic
    // header has no such title, so the text moves left to 40, between the branch and the day at
    // 80.
    cabecalhoDoVendedor.rectMm = QRectF(px(analitico ? 40 : 115), 0.5, 120, 4);
    cabecalhoDoVendedor.expression = [](const print::RowSource *s) {
        return aparado(s->value(QStringLiteral("Vendedor")).toString()) + QStringLiteral(" - ") + aparado(s->value(QStringLiteral("Nome")).toString());
    };
    vendedor.header.items << cabecalhoDoVendedor;
    // The position in this list fixes the level of the sums: group 0 totals m_somas[1], group 1
    // m_somas[2], and the day, when present, m_somas[3]. Inserting a group means revising
    // m_niveis, `legendas` and the first dimension of m_somas together.
    QList<print::Group> grupos{filial, vendedor};
    if (analitico) {
        print::Group dia;
        // Grouped by the date alone: with the time left in, two bills issued at 08:00 and 09:30 of
        // one day would have different keys and each would get its own day total.
        dia.expression = [](const print::RowSource &s) { return QVariant(s.value(QStringLiteral("DataDeEmissao")).toDateTime().date()); };
        dia.header = Band(BandType::GroupHeader, 5);
        ReportItem data = cabecalhoDaFilial;
        data.name = QStringLiteral("QRDBText_Dia");
        data.rectMm = QRectF(px(80), 0.5, 40, 4);
        data.expression = [](const print::RowSource *s) { return text::dateToStr(s->value(QStringLiteral("DataDeEmissao")).toDateTime().date()); };
        dia.header.items << data;
        grupos << dia;
    }
    // footers inside out: each prints its level, adds it to the next one out and clears it
    static const char *const legendas[] = {"TOTAL GERAL DA FILIAL", "TOTAL VENDEDOR", "TOTAL DIA"};
    // `nivel` indexes the groups and `legendas` alike, from the outermost in; the synthetic layout
    // has two groups and so never reaches "TOTAL DIA".
    for (int nivel = 0; nivel < int(grupos.size()); ++nivel) {
        Band &rodape = grupos[nivel].footer;
        rodape = Band(BandType::GroupFooter, 6);
        // The legend without its blanks names the band: "TOTAL VENDEDOR" gives
        // QRBand_TOTALVENDEDOR.
        rodape.name = QStringLiteral("QRBand_%1").arg(QString::fromLatin1(legendas[nivel]).remove(u' '));
        rodape.items << rotulo(QStringLiteral("QRLabel_Legenda"), px(analitico ? 160 : 115), 1, 60, QString::fromUtf8(legendas[nivel]), forte);
        // The same label names recur in each footer. That works because beforePrint looks them up
        // in the band it receives, not in the whole report.
        for (int k = 0; k < int(valores.size()); ++k)
            rodape.items << valorEm(QStringLiteral("QRLabel_Soma%1").arg(k), valores[k], 1, forte);
        rodape.items << ReportItem::line(QRectF(px(analitico ? 600 : 500), 0.5, px(1039) - px(analitico ? 600 : 500), 0));
        // Example for Peso: two bills of 10 and 5 leave 15 in m_somas[3]; the day footer prints
        // 15, adds it to the seller's m_somas[2] and sets m_somas[3] to 0 for the next day. If the
        // seller's footer ran before the last day's, that day would be missing from the seller's
        // total and turn up in the next one's.
        rodape.beforePrint = [this, nivel, valores](Band &b) {
            for (int k = 0; k < int(valores.size()); ++k) {
                b.item(QStringLiteral("QRLabel_Soma%1").arg(k))->text = text::formatFloat(QString::fromLatin1(valores[k].mascara), m_somas[nivel + 1][k]);
                m_somas[nivel][k] += m_somas[nivel + 1][k];
                m_somas[nivel + 1][k] = 0;
            }
            return true;
        };
    }
    r.groups = grupos;

    // Branch and seller stand in the group headers, so the detail does not repeat them: the
    // analytic row shows the bill and its client, the synthetic row just the date, each followed
    // by the values.
    r.detail = Band(BandType::Detail, 4.2);
    const print::FontSpec detalhe{QStringLiteral("Arial"), 7};
    if (analitico)
        for (const auto &[campo, x, w] : {std::tuple{"Conhecimento", 98, 60}, std::tuple{"RazaoSocial", 160, 268}, std::tuple{"Cidade", 431, 174},
                                          std::tuple{"Uf", 607, 30}})
            r.detail.items << colunaDeTexto(QLatin1String(campo), QRectF(px(x), 0.2, px(w), 4), detalhe);
    else
        r.detail.items << ReportItem::dataField(QStringLiteral("QRDBText_DataDeEmissao"), QRectF(px(386), 0.2, px(130), 4), QStringLiteral("DataDeEmissao"),
                                                QStringLiteral("dd/mm/yyyy"), detalhe);
    // Rows and totals share the masks and right edges of `valores`, so a sum lines up under its
    // column with the same decimals.
    for (const Valor &v : valores)
        r.detail.items << em(ReportItem::dataField(QStringLiteral("QRDBText_%1").arg(QLatin1String(v.campo)),
                                                   QRectF(px(v.fim) - larguraDoValor, 0.2, larguraDoValor, 4), QLatin1String(v.campo),
                                                   QLatin1String(v.mascara), detalhe),
                             Qt::AlignRight);
    const int interno = m_niveis;
    // This is where rows enter the sums, so it has to run exactly once for each printed row. A
    // null value counts as 0. m_fonte is still empty while the lambda is built; it is read through
    // `this` at print time, after the end of the constructor has filled it.
    r.detail.beforePrint = [this, valores, interno](Band &b) {
        preencheColunasDeTexto(b, *m_fonte);
        for (int k = 0; k < int(valores.size()); ++k)
            m_somas[interno][k] += m_fonte->value(QLatin1String(valores[k].campo)).toDouble();
        return true;
    };

    r.summary = Band(BandType::Summary, 7);
    r.summary.items << rotulo(QStringLiteral("QRLabel_TotalGeral"), px(analitico ? 160 : 115), 1.5, 60, QStringLiteral("TOTAL GERAL"), forte);
    for (int k = 0; k < int(valores.size()); ++k)
        r.summary.items << valorEm(QStringLiteral("QRLabel_Geral%1").arg(k), valores[k], 1.5, forte);
    // m_somas[0] receives a branch when that branch's footer prints, so the summary is complete
    // only after the last branch footer.
    r.summary.beforePrint = [this, valores](Band &b) {
        for (int k = 0; k < int(valores.size()); ++k) {
            b.item(QStringLiteral("QRLabel_Geral%1").arg(k))->text = text::formatFloat(QString::fromLatin1(valores[k].mascara), m_somas[0][k]);
            m_somas[0][k] = 0;
        }
        return true;
    };
    // A pass that ended early may leave sums behind at any level. Clearing all of them before each
    // pass keeps a second one, such as a print from the preview, from starting with old figures.
    r.beforePrint = [this] {
        for (auto &nivel : m_somas)
            std::fill(std::begin(nivel), std::end(nivel), 0.0);
    };
    // Built on the layout's own copy of the rows, not on the parameter, which belongs to the
    // caller. The report receives a plain pointer, so m_fonte has to stay alive as long as
    // QuickRep_Relatorio is in use.
    m_fonte = std::make_unique<print::PacketRowSource>(m_linhas);
    r.setData(m_fonte.get());
}

LayoutDasVendas::~LayoutDasVendas() = default;

namespace {

// The hidden grids' columns, the workbook's.
const shell::ColunaDaPlanilha ColunasSinteticas[] = {
    {"Filial", "FilialLancamento"}, {"Sigla", "Sigla"}, {"Cod", "Vendedor"}, {"Vendedor", "Nome"}, {"Emissão", "DataDeEmissao"},
    {"Qtde Cte", "QtdeCte"}, {"Volumes", "Volumes"}, {"Peso", "Peso", 0, "0.000"}, {"Valor da NFe", "ValorDaNota", 0, "0.00"},
    {"Frete Total", "FreteTotal", 0, "0.00"}};
// One line per bill, hence the number, series and payer in place of the count of bills. The second
// text of each pair is the field's name in the fetched rows, and the order here is the order of
// the columns in the workbook.
const shell::ColunaDaPlanilha ColunasAnaliticas[] = {
    {"Filial", "FilialLancamento"}, {"Sigla", "Sigla"}, {"Cod", "Vendedor"}, {"Vendedor", "Nome"}, {"Emissão", "DataDeEmissao"},
    {"CTe", "Conhecimento"}, {"Série", "SerieDoConhecimento"}, {"CNPJ Tomado", "CnpjResponsavelPeloFrete"}, {"Razão Social", "RazaoSocial"},
    {"Cidade", "Cidade"}, {"Uf", "Uf"}, {"Volumes", "Volumes"}, {"Peso", "Peso", 0, "0.000"}, {"Valor da NFe", "ValorDaNota", 0, "0.00"},
    {"Frete Total", "FreteTotal", 0, "0.00"}};

} // namespace

// Without a broker the screen uses the application's shared licence connection. m_fonte is built
// from m_licenca, and members are initialised in the order of their declaration, so m_licenca has
// to stay declared before it.
TForm_VendasPorVendedor::TForm_VendasPorVendedor(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_VendasPorVendedor"), QString::fromUtf8("Vendas Diária por Vendedor"),
                             shell::BarraDoRelatorio::doTopo(QStringLiteral("Imprimir"), true, QString::fromUtf8("Imprimir Relatório"), true), parent),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_licenca, "ClientDataSet_Relatorio"))
{
    BitBtn_Excel = new QPushButton(QStringLiteral("Gerar Planilha Excel"), this);
    BitBtn_Excel->setObjectName(QStringLiteral("ToolButton_Excel"));
    // Relies on the first item of raiz() being the bar's layout; if it is no box layout, the
    // button stays a child of the form outside the bar. Should BitBtn_Imprimir not sit directly in
    // it, indexOf gives -1 and the button goes to the first place.
    if (auto *barra = qobject_cast<QBoxLayout *>(raiz()->itemAt(0)->layout()))
        barra->insertWidget(barra->indexOf(BitBtn_Imprimir) + 1, BitBtn_Excel);
    connect(BitBtn_Excel, &QPushButton::clicked, this, [this] { GerarPlanilha(); });

    ComboBox_Empresa = new QComboBox(this);
    ComboBox_Empresa->setObjectName(QStringLiteral("ComboBox_Empresa"));
    ComboBox_Quebra = new QComboBox(this);
    ComboBox_Quebra->setObjectName(QStringLiteral("ComboBox_Quebra"));
    // These texts are more than captions: consulta sends the chosen one as the query's "Tipo" and
    // the report prints it in its heading. The synthetic type comes first and is the one selected
    // on opening.
    ComboBox_Quebra->addItems({QString::fromUtf8("Sintético"), QString::fromUtf8("Analítico")});
    RzDateTimeEdit_Inicio = novaData("RzDateTimeEdit_Inicio");
    RzDateTimeEdit_Fim = novaData("RzDateTimeEdit_Fim");
    ComboBox_Vendedor = new QComboBox(this);
    ComboBox_Vendedor->setObjectName(QStringLiteral("ComboBox_Vendedor"));
    CheckListBox_Serie = new QListWidget(this);
    CheckListBox_Serie->setObjectName(QStringLiteral("CheckListBox_Serie"));
    // four columns, as the list always showed the series
    CheckListBox_Serie->setFlow(QListView::LeftToRight);
    // With wrapping and Adjust the cells are laid out again on each resize, so the number of
    // columns follows the width: four cells of 90 pixels need about 360.
    CheckListBox_Serie->setWrapping(true);
    CheckListBox_Serie->setResizeMode(QListView::Adjust);
    CheckListBox_Serie->setUniformItemSizes(true);
    CheckListBox_Serie->setGridSize(QSize(90, 22));
    CheckListBox_Serie->setMaximumHeight(90);
    CheckBox_Todos = new QCheckBox(QStringLiteral("Todas"), this);
    CheckBox_Todos->setObjectName(QStringLiteral("CheckBox_Todos"));
    CheckBox_SemVendedor = new QCheckBox(QStringLiteral("Imprime Cliente sem Vendedor"), this);
    CheckBox_SemVendedor->setObjectName(QStringLiteral("CheckBox_SemVendedor"));
    CheckBox_SemVendedor->setVisible(false);
    criterios()->addRow(QStringLiteral("Unidade (Geradora)"), ComboBox_Empresa);
    criterios()->addRow(QString::fromUtf8("Tipo de Relatório"), ComboBox_Quebra);
    criterios()->addRow(QString::fromUtf8("Período"), linhaDoPeriodo(this, RzDateTimeEdit_Inicio, RzDateTimeEdit_Fim, QString::fromUtf8("até")));
    criterios()->addRow(QStringLiteral("Vendedor"), ComboBox_Vendedor);
    criterios()->addRow(QString::fromUtf8("Série"), CheckListBox_Serie);
    criterios()->addRow(QString(), CheckBox_Todos);
    raiz()->addStretch(1);
    // `clicked` answers the user's click and not setChecked, so code may set the box without
    // touching the list. It works in one direction: clearing a single series leaves "Todas"
    // marked, and consulta reads the items, never this box.
    connect(CheckBox_Todos, &QCheckBox::clicked, this, [this](bool marcada) {
        for (int i = 0; i < CheckListBox_Serie->count(); ++i)
            CheckListBox_Serie->item(i)->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
    });
    try {
        ComboBox_Empresa->addItem(QStringLiteral("TODAS"));
        preencheFiliais(ComboBox_Empresa, m_licenca, false, FormaDaFilial::ComHifen, {}, {QStringLiteral("FR")});
        ComboBox_Vendedor->addItem(QStringLiteral("TODOS"));
        const data::DataPacket vendedores = leRelatorioAuxiliar(m_licenca, QStringLiteral("VendedoresPorNome"));
        // consulta takes the seller's code from a fixed place, three characters from the fourth
        // on: "01-123-ANA" gives "123". That holds with a branch of two characters and a code of
        // three, so this format and that cut have to change together.
        for (const data::Row &v : vendedores.rows)
            ComboBox_Vendedor->addItem(aparado(textoDaLinha(vendedores, v, "Filial")) + u'-' + aparado(textoDaLinha(vendedores, v, "Vendedor")) + u'-' +
                                       aparado(textoDaLinha(vendedores, v, "Nome")));
        const data::DataPacket series = leRelatorioAuxiliar(m_licenca, QStringLiteral("SeriesDoConhecimento"));
        // The series is read from the first column whatever its name. Setting a check state, even
        // Unchecked, is what makes the list draw a box, and with none marked the user has to
        // choose at least one.
        for (const data::Row &s : series.rows) {
            auto *item = new QListWidgetItem(aparado(s.value(0).toString()), CheckListBox_Serie);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

// Defaulted here, where FonteDoRelatorio is a complete type, as deleting it through m_fonte
// requires.
TForm_VendasPorVendedor::~TForm_VendasPorVendedor() = default;

// Goes straight to QWidget, past any key handling of TelaDeRelatorio; QWidget ignores the key,
// which then travels on to the parent widget.
void TForm_VendasPorVendedor::keyPressEvent(QKeyEvent *e) { QWidget::keyPressEvent(e); }

// Shared by the preview and the workbook. It returns true only with at least one row in `linhas`;
// each false has already shown its message, so callers simply leave. The series are appended to
// `e`, so it must arrive fresh, or those of an earlier call would be sent again.
bool TForm_VendasPorVendedor::consulta(EscolhasDasVendas &e, data::DataPacket &linhas)
{
    for (int i = 0; i < CheckListBox_Serie->count(); ++i)
        if (CheckListBox_Serie->item(i)->checkState() == Qt::Checked)
            e.series << CheckListBox_Serie->item(i)->text();
    if (e.series.isEmpty()) {
        ui::showMessage(QString::fromUtf8("É necessário escolher pelo menos uma série!"));
        return false;
    }
    e.filial = ComboBox_Empresa->currentText();
    e.tipo = ComboBox_Quebra->currentText();
    e.inicio = RzDateTimeEdit_Inicio->date();
    e.fim = RzDateTimeEdit_Fim->date();
    e.vendedor = ComboBox_Vendedor->currentText();
    QVariantMap opcoes{{QStringLiteral("Tipo"), e.tipo}, {QStringLiteral("Inicio"), e.inicio}, {QStringLiteral("Fim"), e.fim},
                       {QStringLiteral("Series"), e.series}};
    // The query wants the branch code, the first two characters of the item; e.filial keeps the
    // whole text for the heading.
    if (ComboBox_Empresa->currentIndex() > 0)
        opcoes.insert(QStringLiteral("Filial"), e.filial.left(2));
    // the item reads "branch-code-name": the code alone names the seller
    if (ComboBox_Vendedor->currentIndex() > 0)
        opcoes.insert(QStringLiteral("Vendedor"), e.vendedor.mid(3, 3));
    try {
        linhas = m_fonte->abre(QStringLiteral("VendasPorVendedor"), opcoes, QStringLiteral("Aguarde! Pesquisando Fretes.")).data();
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
        return false;
    }
    // Stops here so that neither an empty report nor an empty workbook is produced.
    if (linhas.rows.isEmpty()) {
        ui::showMessage(QStringLiteral("Sem Movimento para os Parametros Informado!"));
        return false;
    }
    return true;
}

// Each layout lives just for its own block, so preview() must have finished with the report, its
// callbacks and its row source by the time it returns. The clock is read after consulta, which
// spares that call when there is nothing to print.
void TForm_VendasPorVendedor::Imprimir()
{
    EscolhasDasVendas e;
    data::DataPacket linhas;
    if (!consulta(e, linhas))
        return;
    const QDateTime agora = dataHoraDoServidor(m_licenca);
    const EmpresaDoRelatorio empresa = EmpresaDoRelatorio::daSessao();
    if (e.analitico()) {
        TForm_VendasPorVendedorRel layout(linhas, e, empresa, agora);
        layout.QuickRep_Relatorio.preview();
    } else {
        TForm_VendasPorVendedorRelSin layout(linhas, e, empresa, agora);
        layout.QuickRep_Relatorio.preview();
    }
}

// Returns the path of the workbook, or an empty text when none was written: the query gave
// nothing, the user declined, or the write failed. The question comes after the query, so it is
// asked only when there are rows to write.
QString TForm_VendasPorVendedor::GerarPlanilha()
{
    EscolhasDasVendas e;
    data::DataPacket linhas;
    if (!consulta(e, linhas))
        return {};
    if (!ui::askYesNo(QString::fromUtf8("Deseja gerar uma Planilha Excel destes Dados?")))
        return {};
    // The name is fixed, so each run writes to the same path and does not keep a file per query.
    const QString arquivo = QDir(os::installSubFolder(QStringLiteral("Planilhas"))).filePath(QStringLiteral("Vendedores.xlsx"));
    try {
        const auto colunas = e.analitico() ? std::span<const shell::ColunaDaPlanilha>(ColunasAnaliticas)
                                           : std::span<const shell::ColunaDaPlanilha>(ColunasSinteticas);
        office::writeXlsx(arquivo, {shell::planilhaDasLinhas(linhas, colunas, QStringLiteral("Vendedores"))});
    } catch (const office::SpreadsheetError &) {
        // One message covers every SpreadsheetError. As the path never changes, a workbook still
        // open from the last run can be what blocks the write.
        ui::showMessage(shell::mensagemDaPlanilhaAberta(arquivo));
        return {};
    }
    office::openWithDesktop(arquivo);   // no program to open it with is no failure of the file
    return arquivo;
}

// --- the client maintenance map ------------------------------------------------------------

namespace {

// These are the column names looked up in the rows, not captions, hence "Marco" without the
// cedilla; they are read as Latin-1. The position gives the cell: index 0, Janeiro, goes to cell
// 1, after the client.
const char *const MesesDoMapa[] = {"Janeiro", "Fevereiro", "Marco", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};

} // namespace

// Draws a table of fourteen cells per line: the client, twelve months and their total. Positions
// are millimetres from the sheet's corner, so the margins are part of the numbers and have to be
// revised along with them.
print::PageDocument paginasDoMapaDeClientes(const data::DataPacket &linhas, const QDateTime &agora)
{
    print::PageSetup folha = print::PageSetup::a4(true);
    folha.marginsMm = QMarginsF(10, 10, 10, 10);
    folha.title = QString::fromUtf8("MAPA DE MANUTENÇÃO DE CLIENTES");
    folha.offersPlainText = true;
    const double linha = 4.5;   // one line of Tahoma 8
    const double larguraDaPagina = folha.pageSizeMm().width();
    // tab set 1: the client 4 cm from 1 cm, then thirteen cells of 1.8 cm
    QList<QRectF> celulas{QRectF(10, 0, 40, linha)};
    // The last cell, c = 12, starts at 266 and ends at 284 mm, which on a landscape A4 sheet of
    // 297 mm stays inside the 10 mm margin.
    for (int c = 0; c < 13; ++c)
        celulas << QRectF(50 + c * 18, 0, 18, linha);
    const print::FontSpec titulo{QStringLiteral("Tahoma"), 12, true}, forte{QStringLiteral("Tahoma"), 8, true}, normal{QStringLiteral("Tahoma"), 8};
    // Draws at the canvas's current height without moving it, so one line's cells can follow each
    // other and the caller advances. The clip is set on the last item of the page, so nothing may
    // be drawn between textIn and that statement.
    const auto celula = [&](print::Canvas &canvas, int c, const QString &texto) {
        const QRectF r = celulas[c].translated(0, canvas.y());
        canvas.rect(r, 0.2);
        canvas.textIn(r.adjusted(0.8, 0.4, -0.8, 0), texto, (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
        // a long name stays inside its box
        canvas.page().items.last().clip = true;
    };
    print::PageDocument doc = print::drawPages(folha, [&](print::Canvas &canvas) {
        // Leaves the canvas in the bold font and at 29 mm, that is 20 plus two lines of 4.5. The
        // code that follows a page break depends on both.
        const auto cabecalho = [&](print::Canvas &k) {
            k.setFont(titulo);
            k.textIn(QRectF(0, 10, larguraDaPagina, 6), folha.title, Qt::AlignHCenter | Qt::AlignTop);
            k.setFont(forte);
            k.textIn(QRectF(10, 16, 120, 4), QStringLiteral("DATA : ") + agora.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - HORA : ") +
                                                 agora.time().toString(QStringLiteral("HH:mm")));
            k.textIn(QRectF(larguraDaPagina - 20 - 60, 16, 60, 4), QStringLiteral("PAG. %1").arg(k.pageNumber()), Qt::AlignRight | Qt::AlignTop);
            // The name marks the item for the loop that runs after drawing: on a map of three
            // pages "PAG. 2" becomes "PAG. 2/3".
            k.page().items.last().name = QStringLiteral("PAG");
            k.line(10, 20, 290, 20);
            k.setY(20 + 2 * linha);
        };
        canvas.setHeader(cabecalho);
        // Called by hand for the first page, which is already open when the header is registered;
        // setHeader serves the pages that newPage starts.
        cabecalho(canvas);
        canvas.setFont(forte);
        static const char *const titulos[] = {"CLIENTE", "JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ", "TOTAL"};
        // Drawn once, before the rows, so the month titles stand on the first page and later pages
        // carry the header alone.
        for (int c = 0; c < 14; ++c)
            celula(canvas, c, QLatin1String(titulos[c]));
        canvas.setFont(normal);
        const double fim = folha.printableMm().bottom();
        for (const data::Row &r : linhas.rows) {
            // A page ends when fewer than 20 lines are left, not when it is full. With `fim` at
            // 200 mm, 18 rows bring y to 110 and exactly 20 lines remain, so one more row fits; at
            // 114.5 there are 19 and a page starts. That makes 19 rows a page.
            if ((fim - canvas.y()) / linha < 20)
                canvas.newPage();
            // Moves down before drawing, because the current line holds the titles or the previous
            // row; after a page break this leaves one line blank under the header.
            canvas.setY(canvas.y() + linha);
            // Set again for each row because the header of a new page leaves the bold font behind.
            canvas.setFont(normal);
            celula(canvas, 0, textoDaLinha(linhas, r, "RazaoSocial").trimmed());
            double total = 0;
            for (int m = 0; m < 12; ++m) {
                // A month whose column is absent is treated like a null: the cell stays blank and
                // adds 0, while a stored 0 is printed. Values of 100, null and 50.5 show two
                // figures and a blank, with a total of 150.5 shown to two decimals.
                const int i = linhas.indexOf(QLatin1String(MesesDoMapa[m]));
                const QVariant v = i < 0 ? QVariant() : r.value(i);
                celula(canvas, m + 1, v.isNull() ? QString() : text::floatToStr(v.toDouble()));
                total += v.toDouble();
            }
            celula(canvas, 13, text::formatFloat(u"##,##0.00", total));
        }
    });
    // the page count is known once every page is drawn
    for (print::Page &p : doc.pages)
        for (print::PageItem &i : p.items)
            if (i.name == QLatin1String("PAG"))
                i.text += u'/' + QString::number(doc.pages.size());
    return doc;
}

TForm_ManutencaoClientes::TForm_ManutencaoClientes(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_ManutencaoClientes"), QString::fromUtf8("Mapa de Manuteção de Clientes"),
                             shell::BarraDoRelatorio::doTopo(QStringLiteral("&Imprimir"), false, QStringLiteral("Imprimir"), true), parent),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_licenca, "ClientDataSet_Busca"))
{
    BitBtn_Fechar->setToolTip(QStringLiteral("Fechar"));
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    ComboBox_Vendedor = new QComboBox(this);
    ComboBox_Vendedor->setObjectName(QStringLiteral("ComboBox_Vendedor"));
    cxMaskEdit_Ano = new QLineEdit(this);
    cxMaskEdit_Ano->setObjectName(QStringLiteral("cxMaskEdit_Ano"));
    // The default year comes from the workstation's date; the user may overwrite it, and Imprimir
    // checks the text.
    cxMaskEdit_Ano->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
    criterios()->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    criterios()->addRow(QStringLiteral("Vendedor"), ComboBox_Vendedor);
    criterios()->addRow(QStringLiteral("Ano"), cxMaskEdit_Ano);
    raiz()->addStretch(1);
    try {
        preencheFiliais(ComboBox_Filial, m_licenca, true, FormaDaFilial::ComTravessao, {});
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
    ComboBox_Filial->setCurrentIndex(ComboBox_Filial->count() > 0 ? 0 : -1);
    preencheVendedores();
    // Connected after the lists are first filled. Adding the first branch to an empty combo
    // already changes its index, so an earlier connection would fetch the sellers during loading
    // and then once more in the call above.
    connect(ComboBox_Filial, &QComboBox::currentIndexChanged, this, [this] { preencheVendedores(); });
}

TForm_ManutencaoClientes::~TForm_ManutencaoClientes() = default;

void TForm_ManutencaoClientes::keyPressEvent(QKeyEvent *e) { QWidget::keyPressEvent(e); }

// The old list is cleared before anything can fail, so with no branch chosen or a failed fetch no
// seller of the previous branch stays selectable.
void TForm_ManutencaoClientes::preencheVendedores()
{
    ComboBox_Vendedor->clear();
    if (ComboBox_Filial->currentIndex() < 0)
        return;
    try {
        const data::DataPacket vendedores =
            leRelatorioAuxiliar(m_licenca, QStringLiteral("VendedoresDaFilial"), {{QStringLiteral("Filial"), ComboBox_Filial->currentText().left(2)}});
        // Imprimir takes the code back from the first three characters, so "123 - ANA" gives
        // "123"; the code has to come first in the item and be three characters long.
        for (const data::Row &v : vendedores.rows)
            ComboBox_Vendedor->addItem(aparado(textoDaLinha(vendedores, v, "Vendedor")) + QStringLiteral(" - ") + aparado(textoDaLinha(vendedores, v, "Nome")));
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
    ComboBox_Vendedor->setCurrentIndex(ComboBox_Vendedor->count() > 0 ? 0 : -1);
}

void TForm_ManutencaoClientes::Imprimir()
{
    const QString ano = cxMaskEdit_Ano->text().trimmed();
    // The length test also rejects an empty field, for which all_of alone would return true.
    if (ano.size() != 4 || !std::all_of(ano.begin(), ano.end(), [](QChar c) { return c.isDigit(); })) {
        ui::showMessage(QString::fromUtf8("Informe o ano com quatro dígitos."));
        cxMaskEdit_Ano->setFocus();
        return;
    }
    try {
        // rows fetched again at every print
        m_fonte->esquece();
        // Branch and seller travel as the leading codes of their items, two and three characters;
        // the year goes as text.
        const data::DataPacket linhas = m_fonte
                                            ->abre(QStringLiteral("MapaDeManutencao"),
                                                   {{QStringLiteral("Filial"), ComboBox_Filial->currentText().left(2)},
                                                    {QStringLiteral("Vendedor"), ComboBox_Vendedor->currentText().left(3)},
                                                    {QStringLiteral("Ano"), ano}},
                                                   QStringLiteral("Aguarde! Pesquisando Movimento"))
                                            .data();
        if (linhas.rows.isEmpty()) {
            ui::showMessage(QStringLiteral("Sem Movimento"));
            return;
        }
        // The pages are kept in a member, so they remain after the preview closes. A run without
        // rows or with a failed query returns before this and leaves the earlier pages in place.
        m_paginas = paginasDoMapaDeClientes(linhas, dataHoraDoServidor(m_licenca));
        print::previewPages(m_paginas);
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

} // namespace cv::reports
