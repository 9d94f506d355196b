/*
 * Prints sales analyses by quarter, half-year, year or seller: a criteria screen picks a fixed
 * report member, asks the server for its rows, sorts and filters them locally, and previews them.
 * The member's index ties the steps together, since the member table, the stored rows and the sort
 * orders are all addressed by it. The layout derives its month columns from the member's month
 * range, and its band callbacks add up the totals while the report runs, so rows must be in group
 * order before the preview starts. Only the annual member goes on to offer a workbook.
 */
#include "reports/vendas/AnaliseAnual.h"

#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/PlanilhaDasLinhas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>

namespace cv::reports {

namespace {

using print::Band;
using print::BandType;
using print::ReportItem;

// The position in this table is a contract: 0 to 3 are the quarters, 4 and 5 the half-years, 6 the
// year and 7 the seller analysis. dataSetDoPeriodo() and Imprimir() produce these numbers
// directly, so inserting or moving an entry means changing them, ordemInicial() and the test for 6
// before the workbook.
const MembroDaAnalise Membros[MembrosDaAnalise] = {
    {"Trimestre1", "Form_RelSimplesAnaliseTrimestral1", "RELATÓRIO DE ANÁLISE TRIMESTRAL DE VENDAS", "Análise Trimestral de Vendas", false,
     ColunasDaAnalise::Trimestre, 1, 3, false},
    {"Trimestre2", "Form_RelSimplesAnaliseTrimestral2", "RELATÓRIO DE ANÁLISE TRIMESTRAL DE VENDAS", "Análise Trimestral de Vendas", false,
     ColunasDaAnalise::Trimestre, 4, 6, false},
    {"Trimestre3", "Form_RelSimplesAnaliseTrimestral3", "RELATÓRIO DE ANÁLISE TRIMESTRAL DE VENDAS", "Análise Trimestral de Vendas", false,
     ColunasDaAnalise::Trimestre, 7, 9, false},
    {"Trimestre4", "Form_RelSimplesAnaliseTrimestral4", "RELATÓRIO DE ANÁLISE TRIMESTRAL DE VENDAS", "Análise Trimestral de Vendas", false,
     ColunasDaAnalise::Trimestre, 10, 12, true},
    {"Semestre1", "Form_RelSimplesAnaliseSemestral1", "RELATÓRIO DE ANÁLISE SEMESTRAL DE VENDAS", "Análise Semestral de Vendas", false,
     ColunasDaAnalise::Semestre, 1, 6, false},
    {"Semestre2", "Form_RelSimplesAnaliseSemestral", "RELATÓRIO DE ANÁLISE SEMESTRAL DE VENDAS", "Análise Semestral de Vendas", false,
     ColunasDaAnalise::Semestre, 7, 12, false},
    {"Anual", "Form_RelSimplesAnaliseAnual", "RELATÓRIO DE ANÁLISE ANUAL DE VENDAS", "Análise Anual de Vendas", false, ColunasDaAnalise::Anual, 1, 12,
     false},
    {"Vendedor", "Form_VendedorAnaliseAnual", "RELATÓRIO DE ANÁLISE ANUAL DE VENDAS POR VENDEDOR", "Análise Anual de Vendas", true,
     ColunasDaAnalise::Anual, 1, 12, false},
};

// Indexed by month minus 1. These are field names of the rows the server returns, with the
// spelling Sep, Oct and Nov beside Portuguese forms, so they must not be evened out here alone;
// the workbook columns use the same names.
const char *const CamposDosMeses[] = {"VendasJan", "VendasFev", "VendasMar", "VendasAbr", "VendasMai", "VendasJun",
                                      "VendasJul", "VendasAgo", "VendasSep", "VendasOct", "VendasNov", "VendasDez"};

// The x and w values go through px() before use, while the vertical positions in the layout are
// written directly in millimetres.
struct Coluna {
    const char *titulo, *campo;
    double x, w;
};

// The text columns of each set, then where its months stand.
const Coluna TextosAnuais[] = {{"CLIENTE", "RazaoSocial", 15, 108}, {"UF", "Uf", 128, 14}, {"TELEFONE", "Contato", 145, 72}};
// The wider sets fit more text columns because they print fewer months: CIDADE appears here and in
// the quarterly set, but not in the annual one.
const Coluna TextosSemestrais[] = {
    {"CLIENTE", "RazaoSocial", 15, 218}, {"CIDADE", "Cidade", 242, 172}, {"UF", "Uf", 420, 14}, {"TELEFONE", "Contato", 448, 72}};
const Coluna TextosTrimestrais[] = {{"CNPJ", "CnpjResponsavelPeloFrete", 41, 104}, {"CLIENTE", "RazaoSocial", 162, 255}, {"CIDADE", "Cidade", 431, 172},
                                    {"UF", "Uf", 609, 14}, {"TELEFONE", "Contato", 637, 72}};
// Left edges of the month columns, one for each month a member of that set can print. The
// half-year list repeats the last six annual positions, 586 to 905, so both half-years print in
// the right-hand half of the page whichever months they cover.
const double MesesAnuais[] = {210, 272, 333, 394, 457, 520, 586, 652, 717, 782, 843, 905};
const double MesesSemestrais[] = {586, 652, 717, 782, 843, 905};
// A quarter needs exactly three positions; a member with a longer month range in this set would
// read past the end.
const double MesesTrimestrais[] = {745, 811, 876};

// The month is 1-based and must lie between 1 and 12.
QString legendaDoMes(int mes, bool novembroCerto)
{
    // November's slot is null because that month is answered from the flag before the table is
    // read; the slot only keeps December at index 11.
    static const char *const meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL", "MAIO", "JUNHO", "JULHO", "AGOSTO", "SETEMBRO", "OUTUBRO", nullptr, "DEZEMBRO"};
    if (mes == 11)
        return novembroCerto ? QStringLiteral("NOVEMBRO") : QStringLiteral("NOVEBRO");
    return QString::fromUtf8(meses[mes - 1]);
}

// Gives the trimmed text of a field in the current row; a null value becomes an empty string.
QString texto(const print::RowSource *s, const char *campo) { return s->value(QLatin1String(campo)).toString().trimmed(); }

} // namespace

// The index is not checked, so callers must pass a position that exists in the table. The
// reference points to static data and stays valid for the whole run.
const MembroDaAnalise &membroDaAnalise(int indice) { return Membros[indice]; }

// Builds the complete report up front; nothing is printed here. The band callbacks stored in it
// capture this object and read m_fonte, m_campos and the totals, so the layout must stay alive and
// in place for as long as its report is in use.
LayoutDaAnalise::LayoutDaAnalise(const MembroDaAnalise &membro, const data::DataPacket &linhas, const EscolhasDaAnalise &e, const EmpresaDoRelatorio &empresa,
                                 const QDateTime &agora)
    : m_linhas(linhas)
{
    print::Report &r = QuickRep_Relatorio;
    r.setup = print::PageSetup::a4(true);
    r.setup.marginsMm = QMarginsF(10, 10, 10, 10);
    r.setup.title = QString::fromUtf8(membro.relatorio);
    r.setClock(agora);
    // An empty row set still has to print: the seller analysis can reach the preview after the
    // value filter has removed every row.
    r.printIfEmpty = true;
    // Taken after the margins are set, because the printable width depends on them.
    const double largura = r.setup.printableMm().width();
    const print::FontSpec cabecalho{QStringLiteral("Courier New"), 8, true}, titulo{QStringLiteral("Courier New"), 10, true},
        legenda{QStringLiteral("Courier New"), 7, true}, detalhe{QStringLiteral("Courier New"), 7}, grupo{QStringLiteral("Arial Narrow"), 8, true};
    // These two helpers are used only while the constructor runs, which is why capturing locals by
    // reference is fine here but would not be in the callbacks further down.
    const auto em = [](ReportItem i, Qt::Alignment a) {
        i.align = a | Qt::AlignTop;
        return i;
    };
    const auto rotulo = [&](const QString &nome, const QRectF &mm, const QString &t, const print::FontSpec &f, Qt::Alignment a = Qt::AlignLeft) {
        return em(ReportItem::label(nome, mm, t, f), a);
    };

    // The text columns and the month positions are chosen as a pair, since the text columns of
    // each set end before its first month begins.
    std::span<const Coluna> textos;
    std::span<const double> xs;
    switch (membro.colunas) {
    case ColunasDaAnalise::Anual: textos = TextosAnuais, xs = MesesAnuais; break;
    case ColunasDaAnalise::Semestre: textos = TextosSemestrais, xs = MesesSemestrais; break;
    case ColunasDaAnalise::Trimestre: textos = TextosTrimestrais, xs = MesesTrimestrais; break;
    }
    struct Valor {
        QString titulo, campo;
        double x, w;
    };
    QList<Valor> valores;
    // Turns the month range into columns. For Semestre2 the range is 7 to 12: month 7 reads
    // VendasJul and stands at xs[0] = 586, month 12 reads VendasDez and stands at xs[5] = 905.
    for (int m = membro.primeiroMes; m <= membro.ultimoMes; ++m)
        valores << Valor{legendaDoMes(m, membro.novembroCerto), QLatin1String(CamposDosMeses[m - 1]), xs[size_t(m - membro.primeiroMes)], 57};
    // The total goes in last, and the footer and summary loops recognise it by that position. It
    // is its own field in the rows, not a sum of the printed months.
    valores << Valor{QStringLiteral("TOT GERAL"), QStringLiteral("TotGeral"), 972, 67};
    // m_campos, m_filial and m_geral run parallel to valores: index k means the same column in all
    // of them, and in the names QRLabel_Filial and QRLabel_Geral followed by k.
    for (const Valor &v : valores)
        m_campos << v.campo;
    m_filial = m_geral = QList<double>(valores.size(), 0.0);

    // the selection line: the seller member without the sub-period, with its sellers part
    QString selecao = QStringLiteral("Série ") + e.serie.left(30) + QString::fromUtf8(" - Período ") + e.periodo.left(30);
    if (!membro.porVendedor)
        selecao += QStringLiteral(" - ") + e.subPeriodo.trimmed();
    selecao += QStringLiteral(" - Ano ") + e.ano.trimmed() + QStringLiteral(" - Valores de R$ ") + e.inicio + QString::fromUtf8(" até ") + e.fim;
    selecao += e.todosOsClientes ? QStringLiteral(" - TODOS OS CLIENTES ") : QStringLiteral(" - CLIENTE ") + e.cliente.trimmed();
    if (membro.porVendedor)
        selecao += e.todosOsVendedores ? QStringLiteral(" - TODOS OS VENDEDORES ") : QStringLiteral(" -  VENDEDOR ") + e.vendedor.trimmed();
    selecao += QStringLiteral(" - Tipo Frete ") + e.cifFob.trimmed();

    r.pageHeader = Band(BandType::PageHeader, px(80));
    r.pageHeader.items << empresa.bloco(px(250), 3.5, cabecalho, cabecalho)
                       << rotulo(QStringLiteral("QRLabel_Titulo"), QRectF(px(256), 0, px(521), 4.5), QString::fromUtf8(membro.titulo), titulo, Qt::AlignHCenter)
                       << rotulo(QStringLiteral("QRLabel_Filial"), QRectF(px(256), 5, px(521), 3.5),
                                 QStringLiteral("Filial ") + e.empresa.left(30) + QString::fromUtf8(" - Tipo Relatório ") + e.quebra.left(60), cabecalho,
                                 Qt::AlignHCenter)
                       << rotulo(QStringLiteral("QRLabel_Selecao"), QRectF(px(256), 9, px(783), 3.5), selecao, cabecalho)
                       << impressoEPagina(largura, 3.5, cabecalho) << ReportItem::line(QRectF(0, 13.5, largura, 0));
    for (const Coluna &c : textos)
        r.pageHeader.items << rotulo(QStringLiteral("QRLabel_%1").arg(QLatin1String(c.campo)), QRectF(px(c.x), 15.5, px(c.w), 3.5), QLatin1String(c.titulo),
                                     legenda);
    for (const Valor &v : valores)
        r.pageHeader.items << rotulo(QStringLiteral("QRLabel_%1").arg(v.campo), QRectF(px(v.x), 15.5, px(v.w), 3.5), v.titulo, legenda, Qt::AlignRight);

    print::Group g;
    // A new group starts when this field changes, so rows of one group have to be adjacent. That
    // is why the order strings name the branch first, or the seller first for the seller member.
    g.field = membro.porVendedor ? QStringLiteral("Vendedor") : QStringLiteral("Filiallancamento");
    g.header = Band(BandType::GroupHeader, 5);
    ReportItem cabecalhoDoGrupo;
    cabecalhoDoGrupo.kind = ReportItem::Kind::Expression;
    cabecalhoDoGrupo.name = QStringLiteral("QRDBText_Grupo");
    cabecalhoDoGrupo.rectMm = QRectF(px(15), 0.8, 150, 4);
    cabecalhoDoGrupo.font = grupo;
    const bool porVendedor = membro.porVendedor;
    // The flag is captured as a copy because the expression is evaluated during printing, long
    // after the constructor's parameters are gone.
    cabecalhoDoGrupo.expression = [porVendedor](const print::RowSource *s) {
        return porVendedor ? QStringLiteral("Vendedor ") + texto(s, "Vendedor") + u' ' + texto(s, "Nome")
                           : texto(s, "Filiallancamento") + u' ' + texto(s, "Sigla");
    };
    g.header.items << cabecalhoDoGrupo;
    g.footer = Band(BandType::GroupFooter, 5);
    // Created without text; the footer callback finds the label by this name and fills it in, so
    // the name must match in both places. The value labels below work the same way.
    g.footer.items << rotulo(QStringLiteral("QRLabel_TotalFilial"), QRectF(px(15), 0.8, px(400), 3.5), {}, legenda);
    for (int k = 0; k < int(valores.size()); ++k) {
        // The total cell starts further left than its heading to make room for longer sums but
        // keeps the same right edge: 968 + 71 and 972 + 67 both give 1039, so the right-aligned
        // figures still line up.
        const bool total = k == int(valores.size()) - 1;
        g.footer.items << rotulo(QStringLiteral("QRLabel_Filial%1").arg(k), QRectF(px(total ? 968 : valores[k].x), 0.8, px(total ? 71 : valores[k].w), 3.5),
                                 {}, legenda, Qt::AlignRight);
    }
    // the footer names the group's last row's branch, in the seller member too
    g.footer.beforePrint = [this](Band &b) {
        b.item(QStringLiteral("QRLabel_TotalFilial"))->text = QStringLiteral("TOTAL FILIAL ") + m_ultimaFilial + u' ' + m_ultimaSigla;
        for (int k = 0; k < int(m_filial.size()); ++k) {
            b.item(QStringLiteral("QRLabel_Filial%1").arg(k))->text = text::formatFloat(u"0.00", m_filial[k]);
            // The grand total grows only here, so a row counts towards it once its group's footer
            // has run, and all group footers must come before the summary.
            m_geral[k] += m_filial[k];
            m_filial[k] = 0;
        }
        return true;
    };
    r.groups = {g};

    r.detail = Band(BandType::Detail, 3.8);
    for (const Coluna &c : textos)
        r.detail.items << colunaDeTexto(QLatin1String(c.campo), QRectF(px(c.x), 0.2, px(c.w), 3.5), detalhe);
    for (const Valor &v : valores)
        r.detail.items << em(ReportItem::dataField(QStringLiteral("QRDBText_%1").arg(v.campo), QRectF(px(v.x), 0.2, px(v.w), 3.5), v.campo,
                                                   QStringLiteral("0.00"), detalhe),
                             Qt::AlignRight);
    // Runs for each detail row: fills the text columns, adds the row's values to the group sums
    // and remembers its branch, because the footer prints these remembered values rather than
    // reading the source. A null value adds 0.
    r.detail.beforePrint = [this](Band &b) {
        preencheColunasDeTexto(b, *m_fonte);
        for (int k = 0; k < int(m_campos.size()); ++k)
            m_filial[k] += m_fonte->value(m_campos[k]).toDouble();
        m_ultimaFilial = m_fonte->value(QStringLiteral("Filiallancamento")).toString().trimmed();
        m_ultimaSigla = m_fonte->value(QStringLiteral("Sigla")).toString().trimmed();
        return true;
    };

    r.summary = Band(BandType::Summary, 6);
    r.summary.items << rotulo(QStringLiteral("QRLabel_TotalGeral"), QRectF(px(15), 1.5, px(200), 3.5), QStringLiteral("TOTAL GERAL"), legenda);
    for (int k = 0; k < int(valores.size()); ++k) {
        const bool total = k == int(valores.size()) - 1;
        r.summary.items << rotulo(QStringLiteral("QRLabel_Geral%1").arg(k), QRectF(px(total ? 968 : valores[k].x), 1.5, px(total ? 71 : valores[k].w), 3.5),
                                  {}, legenda, Qt::AlignRight);
    }
    // Prints the grand totals gathered by the group footers, then clears both sets of sums so
    // nothing carries over into another run of the report.
    r.summary.beforePrint = [this](Band &b) {
        for (int k = 0; k < int(m_geral.size()); ++k) {
            b.item(QStringLiteral("QRLabel_Geral%1").arg(k))->text = text::formatFloat(u"0.00", m_geral[k]);
            m_geral[k] = m_filial[k] = 0;
        }
        return true;
    };
    r.pageFooter = Band(BandType::PageFooter, 5);
    r.pageFooter.items << rotulo(QStringLiteral("QRLabel_Site"), QRectF(0, 0.8, largura, 4), empresa.site, {QStringLiteral("Courier New"), 9, true},
                                 Qt::AlignHCenter);
    // Zeroes the sums at the start of a run as well, so a run that stopped before its summary does
    // not leak its partial totals into the next one.
    r.beforePrint = [this] {
        std::fill(m_filial.begin(), m_filial.end(), 0.0);
        std::fill(m_geral.begin(), m_geral.end(), 0.0);
    };
    // The report gets a plain pointer, so this object keeps ownership of the row source and must
    // hold it for as long as the report may read from it.
    m_fonte = std::make_unique<print::PacketRowSource>(m_linhas);
    r.setData(m_fonte.get());
}

LayoutDaAnalise::~LayoutDaAnalise() = default;

// Sorts ascending by the columns named in ordem, separated by semicolons, with the first name
// weighing most. Names the packet does not have are skipped; if none remain, the rows keep the
// order in which they arrived.
void ordenaAsLinhas(data::DataPacket &linhas, const QString &ordem)
{
    QList<std::pair<int, bool>> colunas;   // the column and whether it holds numbers
    for (const QString &campo : ordem.split(u';', Qt::SkipEmptyParts))
        if (const int i = linhas.indexOf(campo.trimmed()); i >= 0) {
            // The field type decides how values compare. As numbers 9.50 comes before 10.00, while
            // as text the 1 would put 10.00 first, which would spoil the order by TotGeral.
            const data::FieldType t = linhas.fields[i].type;
            colunas << std::pair{i, t == data::FieldType::Float || t == data::FieldType::Currency || t == data::FieldType::Decimal ||
                                        t == data::FieldType::Integer || t == data::FieldType::LargeInt};
        }
    // The sort is stable, so rows equal in every listed column keep the server's order relative to
    // each other.
    std::stable_sort(linhas.rows.begin(), linhas.rows.end(), [&](const data::Row &a, const data::Row &b) {
        for (const auto &[c, numeros] : colunas) {
            const QVariant &x = a.value(c), &y = b.value(c);
            // The first column that differs settles the comparison; an equal one passes on to the
            // next. Null numbers compare as 0, and text is compared trimmed and case-sensitively.
            if (numeros) {
                if (x.toDouble() != y.toDouble())
                    return x.toDouble() < y.toDouble();
            } else if (const int d = QString::compare(x.toString().trimmed(), y.toString().trimmed()); d != 0) {
                return d < 0;
            }
        }
        // Equal rows must answer false in both directions, as the sort requires of its comparison.
        return false;
    });
}

// Keeps rows whose TotGeral lies within the limits, both ends included: with 100 and 500, the
// totals 100.00 and 500.00 stay and 99.99 goes. A null total is dropped whatever the limits are,
// and if the column is missing no row survives.
void filtraPorValor(data::DataPacket &linhas, double minimo, double maximo)
{
    const int i = linhas.indexOf(QStringLiteral("TotGeral"));
    linhas.rows.removeIf([&](const data::Row &r) {
        const QVariant v = i < 0 ? QVariant() : r.value(i);
        return v.isNull() || v.toDouble() < minimo || v.toDouble() > maximo;
    });
}

// --- the screen ----------------------------------------------------------------------------

namespace {

// The positions matter more than the texts: 1, 2 and 3 are the cases tested wherever the period is
// read, and 0 means that no period is chosen yet.
const char *const Periodos[] = {"Escolha um Período", "Trimestral", "Semestral", "Anual"};
// the initial order of every dataset: branch and name, the seller's seller and name
QString ordemInicial(int dataSet) { return dataSet == 7 ? QStringLiteral("Vendedor;RazaoSocial") : QStringLiteral("FilialLancamento;RazaoSocial"); }
// Indexed by the position in ComboBox_Quebra, 0 to 4. Position 5, the seller analysis, has no
// entry because it keeps its initial order, so it must not be used as an index here.
const char *const OrdensDosDados[] = {"FilialLancamento;CnpjResponsavelPeloFrete", "FilialLancamento;RazaoSocial", "FilialLancamento;Cidade;Uf",
                                      "FilialLancamento;Uf", "FilialLancamento;TotGeral"};

// The workbook's columns: the annual dataset as the hidden grid showed it.
const shell::ColunaDaPlanilha ColunasDaPlanilhaAnual[] = {
    {"Filial", "Filiallancamento"}, {"Sigla", "Sigla"}, {"Tomador", "CnpjResponsavelPeloFrete"}, {"Razão Social", "RazaoSocial"},
    {"Cidade", "Cidade"}, {"Uf", "Uf"}, {"Contato", "Contato"}, {"Jan", "VendasJan", 0, "0.00"}, {"Fev", "VendasFev", 0, "0.00"},
    {"Mar", "VendasMar", 0, "0.00"}, {"Abr", "VendasAbr", 0, "0.00"}, {"Mai", "VendasMai", 0, "0.00"}, {"Jun", "VendasJun", 0, "0.00"},
    {"Jul", "VendasJul", 0, "0.00"}, {"Ago", "VendasAgo", 0, "0.00"}, {"Set", "VendasSep", 0, "0.00"}, {"Out", "VendasOct", 0, "0.00"},
    {"Nov", "VendasNov", 0, "0.00"}, {"Dez", "VendasDez", 0, "0.00"}, {"Total Anual", "TotGeral", 0, "0.00"}};

} // namespace

// Builds the widgets, lays them out, loads the branch and seller lists, and connects the signals
// only after that, so filling the lists triggers no handler. m_fonte is made from m_licenca, which
// already has the fallback broker applied; members initialise in declaration order, so m_licenca
// has to be declared before it.
TForm_AnaliseAnualVendas::TForm_AnaliseAnualVendas(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_AnaliseAnualVendas"), QStringLiteral("Relatorio de Gerencimaneto de Venda Anual"), parent),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_licenca, "ClientDataSet_RelatorioSimples"))
{
    // The client search is held as a callable and can be swapped out. CheckBox_ClienteClick()
    // takes its result as the chosen client's key, and an empty result as no choice.
    consulta = [] { return shell::ConsultaClienteBasica({}, {}, {}); };
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    BitBtn_Fechar->setToolTip(QStringLiteral("Fechar"));
    // These buttons are looked up by object name, and a screen without them simply gets no
    // tooltip.
    if (auto *configurar = findChild<QPushButton *>(QStringLiteral("BitBtn_Configurar")))
        configurar->setToolTip(QStringLiteral("Configurar Impressora"));
    if (auto *modelo = findChild<QPushButton *>(QStringLiteral("BitBtn_Preview")))
        modelo->setToolTip(QStringLiteral("Visualizar Modelo de Relatório"));
    for (int d = 0; d < MembrosDaAnalise; ++d)
        m_ordens[size_t(d)] = ordemInicial(d);

    const auto lista = [this](const char *nome, const QStringList &itens) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(nome));
        c->addItems(itens);
        return c;
    };
    ComboBox_Empresa = lista("ComboBox_Empresa", {QStringLiteral("TODAS")});
    QStringList ordens;
    for (const char *o : OrdensDaAnalise)
        ordens << QString::fromUtf8(o);
    ComboBox_Quebra = lista("ComboBox_Quebra", ordens);
    // Position 1 is the order by branch and name, the same as ordemInicial() gives the period
    // datasets, so the list and the stored orders agree from the start.
    ComboBox_Quebra->setCurrentIndex(1);
    ComboBox_Situacao = lista("ComboBox_Situacao", {QStringLiteral("TODAS"), QStringLiteral("UNI"), QStringLiteral("MINUTA")});
    ComboBox_Situacao->setCurrentIndex(1);
    QStringList periodos;
    for (const char *p : Periodos)
        periodos << QString::fromUtf8(p);
    ComboBox_Periodo = lista("ComboBox_Periodo", periodos);
    Label_Qual = new QLabel(QString::fromUtf8("Período Bimestre"), this);
    Label_Qual->setObjectName(QStringLiteral("Label_Qual"));
    // as the list always started, before the period first changes
    ComboBox_PeriodoVariado = lista("ComboBox_PeriodoVariado", {QStringLiteral("Prmeiro Bimestre"), QStringLiteral("Segundo Bimestre"),
                                                                QStringLiteral("Terceiro Bimestre"), QStringLiteral("Quarto Bimestre"),
                                                                QStringLiteral("Quinto Bimestre"), QStringLiteral("Sexto Bimestre")});
    RzSpinEdit_Ano = new QSpinBox(this);
    RzSpinEdit_Ano->setObjectName(QStringLiteral("RzSpinEdit_Ano"));
    RzSpinEdit_Ano->setRange(1900, 3000);
    RzSpinEdit_Ano->setValue(QDate::currentDate().year());
    const auto valor = [this](const char *nome, double v) {
        auto *c = new QDoubleSpinBox(this);
        c->setObjectName(QLatin1String(nome));
        c->setDecimals(2);
        c->setRange(0, 9999999999.0);
        c->setValue(v);
        return c;
    };
    RzNumericEdit_Inicio = valor("RzNumericEdit_Inicio", 0);
    // Starts at the top of the range, so the upper limit excludes nothing until the user lowers
    // it.
    RzNumericEdit_Fim = valor("RzNumericEdit_Fim", 9999999999.0);
    ComboBox_CifFob = lista("ComboBox_CifFob", {QStringLiteral("TODOS"), QStringLiteral("CIF"), QStringLiteral("FOB")});
    CheckBox_Cliente = new QCheckBox(QStringLiteral("Todos os Clientes"), this);
    CheckBox_Cliente->setObjectName(QStringLiteral("CheckBox_Cliente"));
    CheckBox_Cliente->setChecked(true);
    MaskEdit_CnpjRem = new QLineEdit(this);
    MaskEdit_CnpjRem->setObjectName(QStringLiteral("MaskEdit_CnpjRem"));
    MaskEdit_CnpjRem->setInputMask(QStringLiteral("99.999.999/9999-99"));
    MaskEdit_CnpjRem->setToolTip(QStringLiteral("Informe o Cnpj do Remetente"));
    BitBtn_ClienteRem = new QPushButton(QStringLiteral("..."), this);
    BitBtn_ClienteRem->setObjectName(QStringLiteral("BitBtn_ClienteRem"));
    Edit_RazaoSocial = new QLineEdit(this);
    Edit_RazaoSocial->setObjectName(QStringLiteral("Edit_RazaoSocial"));
    Edit_RazaoSocial->setReadOnly(true);
    CheckBox_Base = new QCheckBox(QStringLiteral("Utilizar Base de CNPJ"), this);
    CheckBox_Base->setObjectName(QStringLiteral("CheckBox_Base"));
    auto *amostra = new QLabel(QStringLiteral("<span style='color:red'>99.999.999</span>/0001-01"), this);
    CheckBox_TodosOsVendedores = new QCheckBox(QStringLiteral("Todos os Vendedores"), this);
    CheckBox_TodosOsVendedores->setObjectName(QStringLiteral("CheckBox_TodosOsVendedores"));
    CheckBox_TodosOsVendedores->setChecked(true);
    ComboBox_Vendedor = lista("ComboBox_Vendedor", {});
    // Hidden from the user: DefineDatasDoPeriodo() derives both dates from the period, sub-period
    // and year.
    DateTimePicker_Inicio = novaData("DateTimePicker_Inicio");
    DateTimePicker_Fim = novaData("DateTimePicker_Fim");
    DateTimePicker_Inicio->setVisible(false);
    DateTimePicker_Fim->setVisible(false);

    criterios()->addRow(QStringLiteral("Unidade (Geradora)"), ComboBox_Empresa);
    criterios()->addRow(QString::fromUtf8("Tipo de Relatório"), ComboBox_Quebra);
    criterios()->addRow(QString::fromUtf8("Série do Documento"), ComboBox_Situacao);
    criterios()->addRow(QString::fromUtf8("Período"), ComboBox_Periodo);
    criterios()->addRow(Label_Qual, ComboBox_PeriodoVariado);
    criterios()->addRow(QStringLiteral("Referente ao Ano"), RzSpinEdit_Ano);
    criterios()->addRow(QStringLiteral("Filtro de Valores de R$"), linhaDoPeriodo(this, RzNumericEdit_Inicio, RzNumericEdit_Fim, QString::fromUtf8("até R$")));
    criterios()->addRow(QStringLiteral("CIF/FOB"), ComboBox_CifFob);
    criterios()->addRow(QString(), CheckBox_Cliente);
    auto *cliente = new QWidget(this);
    auto *l = new QHBoxLayout(cliente);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(MaskEdit_CnpjRem);
    l->addWidget(BitBtn_ClienteRem);
    l->addWidget(Edit_RazaoSocial, 1);
    auto *rotuloDoCliente = new QLabel(QString::fromUtf8("Razão Social"), this);
    criterios()->addRow(rotuloDoCliente, cliente);
    auto *base = new QWidget(this);
    auto *lb = new QHBoxLayout(base);
    lb->setContentsMargins(0, 0, 0, 0);
    lb->addWidget(CheckBox_Base);
    lb->addWidget(amostra);
    lb->addStretch(1);
    criterios()->addRow(QString(), base);
    criterios()->addRow(QString(), CheckBox_TodosOsVendedores);
    criterios()->addRow(QString(), ComboBox_Vendedor);
    criterios()->addRow(QString(), DateTimePicker_Inicio);
    criterios()->addRow(QString(), DateTimePicker_Fim);
    RzPanel_Opcoes = new QGroupBox(QString::fromUtf8("Modelo do Realatório"), this);
    RzPanel_Opcoes->setObjectName(QStringLiteral("RzPanel_Opcoes"));
    auto *modelos = new QHBoxLayout(RzPanel_Opcoes);
    for (const char *m : {"Sintético", "Analítico", "Super Analítico"}) {
        auto *opcao = new QRadioButton(QString::fromUtf8(m), RzPanel_Opcoes);
        opcao->setChecked(qstrcmp(m, "Analítico") == 0);
        modelos->addWidget(opcao);
    }
    RzPanel_Opcoes->setVisible(false);
    criterios()->addRow(QString(), RzPanel_Opcoes);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setValue(0);
    raiz()->addWidget(ProgressBar1);
    // The widgets that appear and disappear together with the choice of a single client.
    // mostraCliente() looks up their form labels, so the rows must already have been added when it
    // is called.
    m_doCliente = {rotuloDoCliente, cliente, base};
    mostraCliente(false);
    CheckBox_TodosOsVendedores->setVisible(false);
    ComboBox_Vendedor->setVisible(false);

    // A failed read shows its message and the screen still opens. The branches are read first, so
    // if that fails the seller list stays empty too.
    try {
        preencheFiliais(ComboBox_Empresa, m_licenca, false, FormaDaFilial::ComHifen, {}, {QStringLiteral("FR")});
        // Each entry begins with the seller's code, because Imprimir() cuts the code back out of
        // the start of the displayed text.
        const data::DataPacket vendedores = leRelatorioAuxiliar(m_licenca, QStringLiteral("VendedoresDaAnalise"));
        for (const data::Row &v : vendedores.rows)
            ComboBox_Vendedor->addItem(textoDaLinha(vendedores, v, "Vendedor").trimmed() + u'-' + textoDaLinha(vendedores, v, "Nome").trimmed());
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
    connect(ComboBox_Periodo, &QComboBox::currentIndexChanged, this, [this] { ComboBox_PeriodoChange(); });
    connect(ComboBox_Quebra, &QComboBox::currentIndexChanged, this, [this] { ComboBox_QuebraChange(); });
    // A change of series runs the same handler as a change of report type, which stores the
    // selected order again for the current period's dataset.
    connect(ComboBox_Situacao, &QComboBox::currentIndexChanged, this, [this] { ComboBox_QuebraChange(); });
    for (QComboBox *c : {ComboBox_PeriodoVariado, ComboBox_CifFob})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { DefineDatasDoPeriodo(); });
    connect(RzSpinEdit_Ano, &QSpinBox::valueChanged, this, [this] { DefineDatasDoPeriodo(); });
    // Connected to clicked, which only a user action emits. CheckBox_ClienteClick() ticks the box
    // again itself when no client is chosen, and with toggled that would call the handler from
    // inside itself.
    connect(CheckBox_Cliente, &QCheckBox::clicked, this, [this] { CheckBox_ClienteClick(); });
    connect(BitBtn_ClienteRem, &QPushButton::clicked, this, [this] { CheckBox_ClienteClick(); });
    // Here toggled is wanted: the seller list has to follow the box however its state changes.
    connect(CheckBox_TodosOsVendedores, &QCheckBox::toggled, this, [this](bool todos) { ComboBox_Vendedor->setVisible(!todos); });
    DefineDatasDoPeriodo();
}

TForm_AnaliseAnualVendas::~TForm_AnaliseAnualVendas() = default;

// Works out the first and last day of the chosen period. The third quarter has sub = 2, so it
// starts in month 1 + 3 * 2 = 7, and three months on less one day gives 30 September. The second
// half-year runs from 1 July to 31 December.
void TForm_AnaliseAnualVendas::DefineDatasDoPeriodo()
{
    // An empty list reports index -1, which counts as the first sub-period. The upper clamps in
    // the cases below keep the month valid even when the list holds more entries than the period
    // has parts.
    const int ano = RzSpinEdit_Ano->value(), sub = std::max(ComboBox_PeriodoVariado->currentIndex(), 0);
    QDate inicio(ano, 1, 1), fim(ano, 2, 28);
    switch (ComboBox_Periodo->currentIndex()) {
    case 1: inicio = QDate(ano, 1 + 3 * std::min(sub, 3), 1), fim = inicio.addMonths(3).addDays(-1); break;
    case 2: inicio = QDate(ano, 1 + 6 * std::min(sub, 1), 1), fim = inicio.addMonths(6).addDays(-1); break;
    case 3: fim = QDate(ano, 12, 31); break;
    default: break;
    }
    DateTimePicker_Inicio->setDate(inicio);
    DateTimePicker_Fim->setDate(fim);
}

// Rebuilds the sub-period list to suit the period, selects its first entry and recalculates the
// dates. The year has no sub-periods, so its list is left empty and disabled.
void TForm_AnaliseAnualVendas::ComboBox_PeriodoChange()
{
    const QString periodo = ComboBox_Periodo->currentText().trimmed();
    Label_Qual->setText(QString::fromUtf8("Período ") + periodo);
    const bool anual = ComboBox_Periodo->currentIndex() == 3;
    Label_Qual->setEnabled(!anual);
    ComboBox_PeriodoVariado->setEnabled(!anual);
    // Clearing and refilling would otherwise emit index changes and recalculate the dates from a
    // half-built list; they are calculated once, at the end.
    const QSignalBlocker bloqueio(ComboBox_PeriodoVariado);
    ComboBox_PeriodoVariado->clear();
    switch (ComboBox_Periodo->currentIndex()) {
    case 0:
        ComboBox_PeriodoVariado->addItems({QStringLiteral("Primeiro Bimestre"), QStringLiteral("Segundo Bimestre"), QStringLiteral("Terceiro Bimestre"),
                                           QStringLiteral("Quarto Bimestre"), QStringLiteral("Quinto Bimestre"), QStringLiteral("Sexto Bimestre")});
        break;
    case 1:
        ComboBox_PeriodoVariado->addItems({QStringLiteral("Primeiro Trimeste"), QStringLiteral("Segundo Trimeste"), QStringLiteral("Terceiro Trimeste"),
                                           QStringLiteral("Quarto Trimeste")});
        break;
    case 2: ComboBox_PeriodoVariado->addItems({QStringLiteral("Primeiro Semestre"), QStringLiteral("Segundo Semestre")}); break;
    default: break;
    }
    if (ComboBox_PeriodoVariado->count() > 0)
        ComboBox_PeriodoVariado->setCurrentIndex(0);
    DefineDatasDoPeriodo();
}

// Translates the two lists into a position in Membros: the second half-year gives 4 + 1 = 5, and
// the year gives 6. The result is -1 while no period is chosen, and callers must test for that
// before indexing. The seller analysis, 7, never comes from here.
int TForm_AnaliseAnualVendas::dataSetDoPeriodo() const
{
    const int sub = std::max(ComboBox_PeriodoVariado->currentIndex(), 0);
    switch (ComboBox_Periodo->currentIndex()) {
    case 1: return std::min(sub, 3);
    case 2: return 4 + std::min(sub, 1);
    case 3: return 6;
    default: return -1;
    }
}

// Applies the chosen report type. An ordinary type stores its sort order for the dataset of the
// current period only, so each dataset keeps the order last given to it. The seller type forces
// the period to the year and locks it; going back to another type unlocks the period but leaves it
// on the year.
void TForm_AnaliseAnualVendas::ComboBox_QuebraChange()
{
    const int posicao = ComboBox_Quebra->currentIndex();
    const bool porVendedor = posicao == 5;
    if (!porVendedor) {
        // Without a period there is no dataset to store the order for, and an empty selection has
        // no order to store.
        if (const int d = dataSetDoPeriodo(); d >= 0 && posicao >= 0)
            m_ordens[size_t(d)] = QLatin1String(OrdensDosDados[posicao]);
    } else {
        // the seller analysis is the year's: the sub-period list stays as it is
        const QSignalBlocker bloqueio(ComboBox_Periodo);
        // With signals blocked, ComboBox_PeriodoChange() does not run and the sub-period list is
        // not rebuilt. This is also why the dates are recalculated explicitly at the end of this
        // method.
        ComboBox_Periodo->setCurrentIndex(3);
    }
    ComboBox_Periodo->setEnabled(!porVendedor);
    // Has to come after the period may have been forced to the year, since it reads the period's
    // current index.
    ComboBox_PeriodoVariado->setEnabled(!porVendedor && ComboBox_Periodo->currentIndex() != 3);
    Label_Qual->setEnabled(ComboBox_PeriodoVariado->isEnabled());
    RzPanel_Opcoes->setVisible(porVendedor);
    CheckBox_TodosOsVendedores->setVisible(porVendedor);
    ComboBox_Vendedor->setVisible(porVendedor && !CheckBox_TodosOsVendedores->isChecked());
    if (porVendedor)
        DefineDatasDoPeriodo();
}

void TForm_AnaliseAnualVendas::mostraCliente(bool mostra)
{
    for (QWidget *w : m_doCliente) {
        w->setVisible(mostra);
        // The lookup gives null for a row without a label and for a widget that is itself a label,
        // so the result is tested before use.
        if (QWidget *rotulo = criterios()->labelForField(w))
            rotulo->setVisible(mostra);
    }
}

// Serves both the check box and the search button. With the box ticked it only hides the client
// fields; otherwise it runs the search and looks up the chosen client on the server.
void TForm_AnaliseAnualVendas::CheckBox_ClienteClick()
{
    if (CheckBox_Cliente->isChecked()) {
        mostraCliente(false);
        return;
    }
    mostraCliente(true);
    const QString escolhido = consulta ? consulta().trimmed() : QString();
    if (escolhido.isEmpty()) {
        // Leaving the search without a choice goes back to all clients, so the box is not left
        // unticked with nobody selected.
        CheckBox_Cliente->setChecked(true);
        mostraCliente(false);
        return;
    }
    try {
        const data::DataPacket lido = leRelatorioAuxiliar(m_licenca, QStringLiteral("ClienteDoRelatorio"), {{QStringLiteral("Cnpj"), escolhido}});
        // If the lookup finds no row, the key returned by the search is used as it is and the name
        // stays empty.
        m_cnpj = lido.rows.isEmpty() ? escolhido : textoDaLinha(lido, lido.rows[0], "Cnpj").trimmed();
        m_razao = lido.rows.isEmpty() ? QString() : textoDaLinha(lido, lido.rows[0], "RazaoSocial").trimmed();
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
        return;
    }
    // The mask is removed before the text is set, because a masked field would force the key into
    // its pattern of digits and separators.
    MaskEdit_CnpjRem->setInputMask({});
    MaskEdit_CnpjRem->setText(escolhido);
    Edit_RazaoSocial->setText(m_razao);
    ComboBox_Empresa->setFocus();
}

// Copies the criteria as displayed text for the report's headings. The query and the value filter
// read the widgets directly, so changing a text here alters only what is printed.
EscolhasDaAnalise TForm_AnaliseAnualVendas::escolhas() const
{
    EscolhasDaAnalise e;
    e.empresa = ComboBox_Empresa->currentText();
    e.quebra = ComboBox_Quebra->currentText();
    e.serie = ComboBox_Situacao->currentText();
    e.periodo = ComboBox_Periodo->currentText();
    e.subPeriodo = ComboBox_PeriodoVariado->currentText();
    e.ano = QString::number(RzSpinEdit_Ano->value());
    e.inicio = text::formatFloat(u"0.00", RzNumericEdit_Inicio->value());
    e.fim = text::formatFloat(u"0.00", RzNumericEdit_Fim->value());
    e.cifFob = ComboBox_CifFob->currentText();
    e.todosOsClientes = CheckBox_Cliente->isChecked();
    e.cliente = m_razao;
    e.todosOsVendedores = CheckBox_TodosOsVendedores->isChecked();
    e.vendedor = ComboBox_Vendedor->currentText();
    return e;
}

// Runs one print from start to end: picks the member, sends the criteria, sorts, filters, previews
// and, for the year, offers the workbook. It returns quietly when no period is chosen and with a
// message when the read fails or there is nothing to show.
void TForm_AnaliseAnualVendas::Imprimir()
{
    const bool porVendedor = ComboBox_Quebra->currentIndex() == 5;
    const int d = porVendedor ? 7 : dataSetDoPeriodo();
    if (d < 0)
        return;
    const MembroDaAnalise &membro = Membros[d];
    QVariantMap opcoes{{QStringLiteral("Periodo"), QLatin1String(membro.periodo)},
                       {QStringLiteral("Serie"), ComboBox_Situacao->currentText()},
                       {QStringLiteral("Ano"), QString::number(RzSpinEdit_Ano->value())},
                       {QStringLiteral("CifFob"), ComboBox_CifFob->currentText()},
                       {QStringLiteral("Base"), CheckBox_Base->isChecked()}};
    // The first entry stands for all branches, so no Filial option is sent for it. For the others,
    // the first two characters of the entry are sent as the branch.
    if (ComboBox_Empresa->currentIndex() > 0)
        opcoes.insert(QStringLiteral("Filial"), ComboBox_Empresa->currentText().left(2));
    if (!CheckBox_Cliente->isChecked() && !m_cnpj.isEmpty())
        opcoes.insert(QStringLiteral("Cnpj"), m_cnpj);
    // Takes the first three characters of an entry built as code, hyphen and name, so 012-NOME
    // sends 012.
    if (porVendedor && !CheckBox_TodosOsVendedores->isChecked())
        opcoes.insert(QStringLiteral("Vendedor"), ComboBox_Vendedor->currentText().left(3));
    // A reference to the member's stored packet: the sort and the filter below change the rows
    // kept in the form, not a local copy.
    data::DataPacket &linhas = m_linhas[size_t(d)];
    try {
        // every print reads its period anew
        m_fonte->esquece();
        // Counted before the read, so a failed attempt counts too.
        ++m_consultas;
        linhas = m_fonte->abre(QStringLiteral("AnaliseAnualVendas"), opcoes, QStringLiteral("Aguarde! Pesquisando Movimento.")).data();
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
        return;
    }
    // The maximum is at least 1 because a Qt progress bar whose minimum and maximum are both 0
    // turns into a moving busy indicator.
    ProgressBar1->setMaximum(std::max(int(linhas.rows.size()), 1));
    ProgressBar1->setValue(0);
    // Must be noted before the filter runs, as the filter removes rows from this same packet.
    const bool vazioAntes = linhas.rows.isEmpty();
    ordenaAsLinhas(linhas, m_ordens[size_t(d)]);
    filtraPorValor(linhas, RzNumericEdit_Inicio->value(), RzNumericEdit_Fim->value());
    // the seller analysis is judged before the value filter: a filter that leaves nobody still
    // previews its headings and zero totals
    if (porVendedor ? vazioAntes : linhas.rows.isEmpty()) {
        ui::showMessage(QStringLiteral("Sem Movimento para os Parametros Informado!"));
        return;
    }
    {
        // The layout lives in its own block, so it lasts through the preview, whose callbacks
        // point into it, and is gone before the workbook question comes up.
        LayoutDaAnalise layout(membro, linhas, escolhas(), EmpresaDoRelatorio::daSessao(), dataHoraDoServidor(m_licenca));
        layout.QuickRep_Relatorio.preview();
    }
    // Position 6 is the annual member, the one the workbook's columns describe. The seller
    // analysis also covers twelve months but is not exported. The workbook receives the rows as
    // already sorted and filtered.
    if (d == 6)
        geraPlanilha(linhas);
}

// Offers to write the annual rows to a workbook and open it. m_planilha is cleared first and set
// only after a successful write, so a path in it means that the last call produced that file; it
// stays empty when the user declines or the write fails.
void TForm_AnaliseAnualVendas::geraPlanilha(const data::DataPacket &linhas)
{
    m_planilha.clear();
    const QString pasta = os::installSubFolder(QStringLiteral("Planilhas/CT-e"));
    if (!ui::askYesNo(QString::fromUtf8("Deseja gerar uma Planilha Excel destes Dados?")))
        return;
    // The name is fixed, so every export uses the same path. That is why a failed write is
    // reported as the workbook being open.
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("AnaliseAnualVendas.xlsx"));
    try {
        office::writeXlsx(arquivo, {shell::planilhaDasLinhas(linhas, ColunasDaPlanilhaAnual, QStringLiteral("AnaliseAnualVendas"))});
    } catch (const office::SpreadsheetError &) {
        ui::showMessage(shell::mensagemDaPlanilhaAberta(arquivo));
        return;
    }
    m_planilha = arquivo;
    office::openWithDesktop(arquivo);   // no program to open it with is no failure of the file
}

} // namespace cv::reports
