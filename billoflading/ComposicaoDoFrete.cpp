/*
 * Turns the choices made on a selection screen into one parameterised query and prints its rows as
 * a wide A4 list with totals. The same code serves two reports, chosen by a flag: one line per
 * bill, or one line per payer and series with summed values. Imprimir drives it: escolhas reads
 * the widgets, consultaDaComposicao builds the SQL, the rows are copied into a packet and
 * TForm_ConhecimentoComposicao lays them out. The query and the layout share the component list,
 * so the field names in one must match those in the other.
 */
#include "billoflading/ComposicaoDoFrete.h"
#include "platform/ui/DateEdit.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::billoflading {

namespace {

using data::FieldType;
using data::Param;
using print::Band;
using print::FontSpec;
using print::ReportItem;

// The freight components in the order both layouts print them, with their column titles.
const QList<std::pair<const char *, const char *>> &componentesCf()
{
    // The names go into the SQL text and serve again as field names in the layout, so each must be
    // a column of CONHECIMENTO. A component added here appears in both queries and both layouts,
    // and takes 10 mm of width. Titles hold accents and are decoded as UTF-8; the names are plain
    // ASCII.
    static const QList<std::pair<const char *, const char *>> c = {
        {"FretePeso", "F.PESO"},         {"FreteValor", "F.VALOR"},          {"FretePercentual", "F.PERC"},
        {"FretePesoExcedente", "F.EXCED"}, {"FreteCat", "  C.A.T"},         {"FreteDespacho", "DESPACH"},
        {"FretePorNotaFiscal", " F.NF-e"}, {"FreteTaxas", "  TAXAS"},       {"FreteGris", "   GRIS"},
        {"FretePedagio", "PEDÁGIO"},     {"FreteSeguro", " SEGURO"},         {"FreteColeta", " COLETA"},
        {"FreteEntrega", "ENTREGA"},     {"FreteOutros", " OUTROS"},
    };
    return c;
}

// Gives "Cnh.FretePeso,Cnh.FreteValor,..." with no comma at either end; the query text around it
// supplies those.
QString componentesDaLinha()
{
    QStringList out;
    for (const auto &[campo, titulo] : componentesCf())
        out << QStringLiteral("Cnh.") + QLatin1String(campo);
    return out.join(u',');
}

// Each sum takes the bare column name as its alias, as in "sum(Cnh.FretePeso) FretePeso", so the
// layout finds a grouped value under the same name as a single one. One arg call fills both %1
// marks.
QString somasDosComponentes()
{
    QStringList out;
    for (const auto &[campo, titulo] : componentesCf())
        out << QStringLiteral("sum(Cnh.%1) %1").arg(QLatin1String(campo));
    for (const char *campo : {"FreteIcmsIss", "FreteBaseDeCalculo", "FreteAliquotaIcms", "FreteIcms", "FreteIss", "FreteTotal"})
        out << QStringLiteral("sum(Cnh.%1) %1").arg(QLatin1String(campo));
    return out.join(u',');
}

// Positions and sizes are millimetres inside the band, and the height is fixed at 4, which suits
// one line of text.
ReportItem rotuloCf(const QString &texto, double x, double y, double w, double pt = 7, bool negrito = false,
                    Qt::Alignment a = Qt::AlignLeft)
{
    ReportItem i = ReportItem::label({}, QRectF(x, y, w, 4), texto, FontSpec{QStringLiteral("Arial"), pt, negrito});
    i.align = a | Qt::AlignTop;
    return i;
}

// The text is worked out by the function when the item is printed, not when the layout is built.
// The item sits at the top of its band; the totals move theirs down afterwards. Its 3.5 mm height
// must fit the 3.6 mm detail band.
ReportItem expressaoCf(double x, double w, std::function<QString(const print::RowSource *)> e, bool direita, bool negrito = false)
{
    ReportItem i;
    i.kind = ReportItem::Kind::Expression;
    i.rectMm = QRectF(x, 0, w, 3.5);
    i.expression = std::move(e);
    i.font = FontSpec{QStringLiteral("Arial"), 6, negrito};
    i.align = (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
    return i;
}

// One entry yields the title, the detail cell and, if total is set, the sum. The format also picks
// the alignment: numbers go right, texts and dates left.
struct ColunaCf {
    QString titulo, campo;
    double largura;
    QString formato;     // empty: text
    bool total = false;
    QString formatoDoTotal;
};

} // namespace

// "1" and "2" become "('1', '2')". This is text for the page heading; the query binds the series
// as parameters and does not use it.
QString listaDeSeries(const QStringList &series)
{
    QStringList citadas;
    for (const QString &s : series)
        citadas << u'\'' + s + u'\'';
    return u'(' + citadas.join(QStringLiteral(", ")) + u')';
}

ConsultaDaComposicao consultaDaComposicao(const EscolhasDaComposicao &e)
{
    ConsultaDaComposicao q;
    // With no series the result keeps an empty sql, because "in ()" is not valid SQL. Imprimir
    // refuses that case before calling.
    if (e.series.isEmpty())
        return q;
    QStringList marcas;
    data::Params series;
    // One marker per series: three of them give ":Serie0,:Serie1,:Serie2" in the text and three
    // parameters with the same names.
    for (qsizetype i = 0; i < e.series.size(); ++i) {
        const QString nome = QStringLiteral("Serie%1").arg(i);
        marcas << u':' + nome;
        series << Param{nome, e.series[i], FieldType::String};
    }
    const QString in = QStringLiteral("(Cnh.SerieDoConhecimento in (") + marcas.join(u',') + QStringLiteral(") )");
    // Grouped rows add up many bills, so they have no bill number, date or invoice. In the other
    // query the inner joins leave out a bill whose payer or recipient has no row in CLIENTE.
    if (e.agrupado) {
        q.sql = QStringLiteral("Select Cnh.CnpjResponsavelPeloFrete,Cnh.SerieDoConhecimento, Tom.RazaoSocial as Remetente, "
                               "sum(Cnh.Volumes) Volumes, sum(Cnh.Peso) Peso, sum(Cnh.PesoCubado) PesoCubado, "
                               "sum(Cnh.ValorDaNota) ValorDaNota,") +
                somasDosComponentes() +
                QStringLiteral(" From CONHECIMENTO Cnh, CLIENTE Tom where (Cnh.FilialLancamento=:FilialLancamento) and "
                               "(Cnh.CnpjResponsavelPeloFrete=Tom.Cnpj) and ") +
                in;
    } else {
        // the first invoice only, whichever the database gives first
        q.sql = QStringLiteral("Select Cnh.SerieDoConhecimento, Cnh.FilialLancamento, Cnh.Controle, Cnh.FilialOrigem, Cnh.Conhecimento, "
                               "Cnh.DataDeEmissao, Cnh.CifFob, Cnh.Volumes, Cnh.Peso, Cnh.PesoCubado, Cnh.SituacaoDaImpressaoDoCtrc, "
                               "Tom.RazaoSocial as Remetente, Cnh.ValorDaNota, ") +
                componentesDaLinha() +
                QStringLiteral(", Cnh.FreteIcmsIss, Cnh.FreteBaseDeCalculo, Cnh.FreteAliquotaIcms, Cnh.FreteIcms, Cnh.FreteAliquotaIss, "
                               "Cnh.FreteIss, Cnh.FreteTotal, (Select NotaFiscal from ConhecimentoNotaFiscal where "
                               "FilialLancamento=Cnh.FilialLancamento and Controle=Cnh.Controle LIMIT 1) as NotaFiscal "
                               "from CONHECIMENTO Cnh inner join CLIENTE Tom on (Cnh.CnpjResponsavelPeloFrete=Tom.Cnpj) "
                               "inner join CLIENTE Dest on (Cnh.CnpjDestinatario=Dest.Cnpj) "
                               "where (Cnh.FilialLancamento=:FilialLancamento) and ") +
                in;
    }
    // The parameters are added in the order their markers stand in the text: branch, series, then
    // the two limits. The branch is the two-character code at the front of the combo text.
    q.params << Param{QStringLiteral("FilialLancamento"), e.filial.left(2), FieldType::String} << series;
    // The number range applies to single bills; a grouped report always goes by period, even if
    // faixa were set.
    if (e.faixa && !e.agrupado) {
        // fixed-width numbers: as text, the padded limits compare in numeric order
        q.sql += QStringLiteral(" and (Cnh.Conhecimento >=:CTRC1 and Cnh.Conhecimento <= :CTRC2) ");
        // completaNumero has padded both: "00000012" sorts before "00000100", whereas "12" would
        // sort after "100". Both limits are included.
        q.params << Param{QStringLiteral("CTRC1"), e.ctrc1.trimmed(), FieldType::String}
                 << Param{QStringLiteral("CTRC2"), e.ctrc2.trimmed(), FieldType::String};
    } else {
        // the emission date may hold the hour: the last day counts whole
        q.sql += QStringLiteral(" and (Cnh.DataDeEmissao >=:DataInicio and Cnh.DataDeEmissao < :DataFim) ");
        // The upper limit is midnight after the last day and is excluded: for a period ending on
        // the 31st, a bill issued that day at 18:30 still counts. Equal dates give one full day.
        q.params << Param{QStringLiteral("DataInicio"), QDateTime(e.de, QTime(0, 0)), FieldType::DateTime}
                 << Param{QStringLiteral("DataFim"), QDateTime(e.ate.addDays(1), QTime(0, 0)), FieldType::DateTime};
    }
    // The group by repeats the three selected columns that are not sums, as SQL asks; a plain
    // column added to the grouped select has to be added here too.
    q.sql += e.agrupado ? QStringLiteral(" group by Cnh.CnpjResponsavelPeloFrete,Cnh.SerieDoConhecimento, Tom.RazaoSocial "
                                         " Order by Cnh.CnpjResponsavelPeloFrete, Cnh.SerieDoConhecimento")
                        : QStringLiteral(" Order By Cnh.DataDeEmissao, Cnh.Conhecimento");
    return q;
}

// The report works on a raw pointer to m_fonte, and so does one of the lambdas below, so this
// object must outlive any preview or export of its report.
TForm_ConhecimentoComposicao::TForm_ConhecimentoComposicao(const data::DataPacket &linhas, const CabecalhoDaComposicao &c, bool agrupado)
    : m_fonte(std::make_unique<print::PacketRowSource>(linhas)), m_rep(std::make_unique<print::Report>())
{
    print::Report &rep = *m_rep;
    rep.setClock(c.impressoEm);
    rep.setData(m_fonte.get());
    rep.setup = print::PageSetup::a4(true);
    rep.setup.marginsMm = QMarginsF(10, 10, 10, 10);
    rep.setup.title = agrupado ? QStringLiteral("Composição de Frete Agrupado por Cliente") : QStringLiteral("Composição de Frete");
    // Read after the margins are set, because it depends on them. The 15 columns and more of the
    // bill layout add up to 275.5 mm, which fits a landscape A4: 297 less two margins of 10 leaves
    // 277.
    const double W = rep.setup.printableMm().width();
    const QString dia = QStringLiteral("dd/MM/yyyy");

    // This band carries the company heading in its upper part and the column titles from 17 mm
    // down.
    Band &cab = rep.columnHeader;
    cab.enabled = true;
    cab.items << rotuloCf(c.empresa.trimmed(), 0, 0, W * 0.4, 9, true)
              << rotuloCf(agrupado ? QString::fromUtf8("ANÁLISE DE FRETE (AGRUPADO POR CLIENTE)")
                                   : QString::fromUtf8("RELATÓRIO PARA ANÁLISE DE FRETE (COMPOSIÇÃO DO FRETE)"),
                          W * 0.25, 0, W * 0.5, 10, true, Qt::AlignHCenter)
              << rotuloCf(QStringLiteral("Impresso em ") + c.impressoEm.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), W - 60, 0, 60, 7,
                          false, Qt::AlignRight)
              << rotuloCf(c.endereco, 0, 4.5, W * 0.4) << rotuloCf(c.cidadeUf, 0, 8.5, W * 0.4)
              << rotuloCf(QString::fromUtf8("Filial Emissão") + u'-' + c.filial, W * 0.42, 4.5, W * 0.25)
              << rotuloCf(QStringLiteral("Filtro") + u'-' + c.filtro, W * 0.42, 8.5, W * 0.25);
    // Follows the same flag as the query, so the heading shows the limits that were really
    // applied.
    if (c.faixa)
        cab.items << rotuloCf(QString::fromUtf8("CT-e nº    - ") + c.ctrc1, W * 0.7, 4.5, W * 0.3)
                  << rotuloCf(QString::fromUtf8("Até o nº   - ") + c.ctrc2, W * 0.7, 8.5, W * 0.3);
    else
        cab.items << rotuloCf(QString::fromUtf8("Período de - ") + c.de.toString(dia), W * 0.7, 4.5, W * 0.3)
                  << rotuloCf(QString::fromUtf8("Até        - ") + c.ate.toString(dia), W * 0.7, 8.5, W * 0.3);
    cab.items << rotuloCf(QString::fromUtf8("Séries") + u'-' + c.series, 0, 12.5, W);

    const QString dinheiro = QStringLiteral("0.00");
    QList<ColunaCf> colunas;
    // The opening columns differ: payer and series identify a grouped line, while number, series,
    // payer, date and invoice identify a bill. From the volumes on, both layouts share the list.
    if (agrupado) {
        colunas << ColunaCf{QStringLiteral("CNPJ"), QStringLiteral("CnpjResponsavelPeloFrete"), 24, {}}
                << ColunaCf{QString::fromUtf8("TOMADOR SERVIÇO"), QStringLiteral("Remetente"), 44, {}}
                << ColunaCf{QStringLiteral("SER"), QStringLiteral("SerieDoConhecimento"), 7, {}};
    } else {
        colunas << ColunaCf{QStringLiteral("CT-e"), QStringLiteral("Conhecimento"), 13, {}}
                << ColunaCf{QStringLiteral("SER"), QStringLiteral("SerieDoConhecimento"), 7, {}}
                << ColunaCf{QString::fromUtf8("TOMADOR SERVIÇO"), QStringLiteral("Remetente"), 33, {}}
                << ColunaCf{QString::fromUtf8("EMISSÃO"), QStringLiteral("DataDeEmissao"), 13, QStringLiteral("dd/mm/yyyy")}
                << ColunaCf{QStringLiteral("NF-e"), QStringLiteral("NotaFiscal"), 14, {}};
    }
    // The weight prints with three decimals in the lines but as a whole number in the total, hence
    // the separate total format.
    colunas << ColunaCf{QStringLiteral("VOL"), QStringLiteral("Volumes"), 7, QStringLiteral("0")}
            << ColunaCf{QStringLiteral("PESO"), QStringLiteral("Peso"), 10, QStringLiteral("0.000"), true, QStringLiteral("0")}
            << ColunaCf{QStringLiteral("VLR NF-e"), QStringLiteral("ValorDaNota"), 12, dinheiro, true, dinheiro};
    for (const auto &[campo, titulo] : componentesCf())
        colunas << ColunaCf{QString::fromUtf8(titulo), QLatin1String(campo), 10, dinheiro, true, dinheiro};
    // Exists for single bills and without a total, as adding the percentages of several bills
    // gives no meaningful rate.
    if (!agrupado)
        colunas << ColunaCf{QStringLiteral(" % "), QStringLiteral("FreteAliquotaIcms"), 6, dinheiro};
    colunas << ColunaCf{QStringLiteral("ICMS"), QStringLiteral("FreteIcms"), 9.5, dinheiro, true, dinheiro}
            << ColunaCf{QStringLiteral("FRETE"), QStringLiteral("FreteTotal"), 11, dinheiro, true, dinheiro};

    // Shared ownership, because the lambdas stored in the report use the sums long after this
    // constructor has returned.
    auto somas = std::make_shared<QHash<QString, double>>();
    // Starts from zero at each run; otherwise printing the same report a second time would double
    // the totals.
    rep.beforePrint = [somas] { somas->clear(); };
    print::PacketRowSource *fonte = m_fonte.get();
    double x = 0;
    const double topo = 17;
    for (const ColunaCf &col : colunas) {
        // A column counts as a number when it has a format other than the date one. This decides
        // alignment and spacing.
        const bool numero = !col.formato.isEmpty() && col.formato != QLatin1String("dd/mm/yyyy");
        // Left-aligned columns after the first start 1 mm in, to stand clear of their neighbour.
        // All columns end 0.5 mm early: the series column at 13 mm, 7 wide, prints from 14 for 5.5
        // mm.
        const double folga = numero || x == 0 ? 0 : 1;
        cab.items << rotuloCf(col.titulo, x + folga, topo, col.largura - 0.5 - folga, 5.5, true, numero ? Qt::AlignRight : Qt::AlignLeft);
        // Copied so that the lambda holds its own strings; the column list is gone when the report
        // prints.
        const QString campo = col.campo, formato = col.formato;
        rep.detail.items << expressaoCf(x + folga, col.largura - 0.5 - folga, [campo, formato](const print::RowSource *r) {
            // A missing row or a null value prints as blank, which keeps it apart from a real zero
            // shown as "0.00".
            const QVariant v = r ? r->value(campo) : QVariant();
            if (v.isNull())
                return QString();
            if (formato.isEmpty())
                return v.toString().trimmed();
            if (formato == QLatin1String("dd/mm/yyyy"))
                return print::displayText(v, formato);
            return print::displayText(v.toDouble(), formato);
        }, numero);
        if (col.total) {
            const QString ft = col.formatoDoTotal;
            // Reads the sum when the summary is printed, after the detail lines have added to it;
            // at this point the hash is still empty.
            ReportItem t = expressaoCf(x, col.largura - 0.5, [somas, campo, ft](const print::RowSource *) {
                return print::displayText(somas->value(campo), ft);
            }, true, true);
            // Level with the "TOTAIS" label and below the rule at 0.5 mm.
            t.rectMm.moveTop(1.5);
            rep.summary.items << t;
        }
        x += col.largura;
    }
    // Two rules enclose the titles, at 16.2 and 21 mm. The band height of 22 leaves 1 mm before
    // the first line.
    cab.items << ReportItem::line(QRectF(0, topo - 0.8, W, 0)) << ReportItem::line(QRectF(0, topo + 4, W, 0));
    cab.heightMm = topo + 5;
    QStringList somados;
    for (const ColunaCf &col : colunas)
        if (col.total)
            somados << col.campo;
    // Runs once per detail line before it prints and adds the source's current row. A null counts
    // as 0, and returning true lets the line print.
    rep.detail.beforePrint = [somas, somados, fonte](Band &) {
        for (const QString &campo : somados)
            (*somas)[campo] += fonte->value(campo).toDouble();
        return true;
    };
    rep.detail.heightMm = 3.6;
    rep.summary.enabled = true;
    // The label takes the first 30 mm. The first column with a total, the weight, starts at 87 mm,
    // or 82 when grouped, so they do not overlap.
    rep.summary.items.prepend(rotuloCf(QStringLiteral("TOTAIS"), 0, 1.5, 30, 7, true));
    rep.summary.items.prepend(ReportItem::line(QRectF(0, 0.5, W, 0)));
    rep.summary.heightMm = 6;
}

// Defined here, where Report and PacketRowSource are complete types, as their unique_ptr members
// need in order to delete them.
TForm_ConhecimentoComposicao::~TForm_ConhecimentoComposicao() = default;

// ---- the selection screens ----

TForm_RelatorioComposicaoFrete::TForm_RelatorioComposicaoFrete(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                                               QWidget *parent, bool agrupado)
    : QWidget(parent), m_agrupado(agrupado),
      m_operacional(operacional ? operacional : shell::dmConexao().ConnectionBroker_Operacional),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(agrupado ? QStringLiteral("Form_RelatorioComposicaoFreteAgrupado") : QStringLiteral("Form_RelatorioComposicaoFrete"));
    setWindowTitle(agrupado ? QString::fromUtf8("Relatorio de Composição do Frete Agrupado")
                            : QString::fromUtf8("Relatorio de Composição do Frete"));
    // The screen deletes itself on closing, so it must be created with new, as the registration at
    // the end does.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    ComboBox_Filial = new QComboBox;
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    f->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    CheckListBox_Serie = new QListWidget;
    CheckListBox_Serie->setObjectName(QStringLiteral("CheckListBox_Serie"));
    CheckListBox_Serie->setMaximumHeight(90);
    f->addRow(QString::fromUtf8("Série"), CheckListBox_Serie);
    ComboBox_Filtro = new QComboBox;
    ComboBox_Filtro->setObjectName(QStringLiteral("ComboBox_Filtro"));
    ComboBox_Filtro->addItem(QString::fromUtf8("Período"));
    // The range has index 1, which trocaFiltro and escolhas test by number. The grouped screen
    // lacks the entry and so stays on the period.
    if (!agrupado)
        ComboBox_Filtro->addItem(QStringLiteral("Faixa de Conheimento"));
    f->addRow(QStringLiteral("Filtro"), ComboBox_Filtro);
    auto *datas = new QHBoxLayout;
    DateEdit_Inicial = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_Inicial->setObjectName(QStringLiteral("DateEdit_Inicial"));
    DateEdit_Final = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_Final->setObjectName(QStringLiteral("DateEdit_Final"));
    for (QDateEdit *d : {DateEdit_Inicial, DateEdit_Final}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        datas->addWidget(d);
    }
    datas->addStretch(1);
    f->addRow(QString::fromUtf8("Período"), datas);
    auto *numeros = new QHBoxLayout;
    Edit_CTRC1 = new QLineEdit;
    Edit_CTRC1->setObjectName(QStringLiteral("Edit_CTRC1"));
    Edit_CTRC2 = new QLineEdit;
    Edit_CTRC2->setObjectName(QStringLiteral("Edit_CTRC2"));
    for (QLineEdit *e : {Edit_CTRC1, Edit_CTRC2}) {
        // The same eight digits that completaNumero pads to.
        e->setMaxLength(8);
        e->setMaximumWidth(100);
        e->setVisible(false);
        numeros->addWidget(e);
        // Padding happens when the user leaves the field or presses Enter, so the limits are
        // already of fixed width when the query is built.
        connect(e, &QLineEdit::editingFinished, this, [this, e] { completaNumero(e); });
    }
    numeros->addStretch(1);
    f->addRow(numeros);
    v->addLayout(f);
    auto *botoes = new QHBoxLayout;
    BitBtn_Imprimir = new QPushButton(QStringLiteral("Imprimir"));
    BitBtn_Imprimir->setObjectName(QStringLiteral("BitBtn_Imprimir"));
    BitBtn_Fechar = new QPushButton(QStringLiteral("&Fechar"));
    BitBtn_Fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    botoes->addStretch(1);
    botoes->addWidget(BitBtn_Imprimir);
    botoes->addWidget(BitBtn_Fechar);
    v->addLayout(botoes);
    resize(520, 340);

    // One local dataset fills both lists in turn; it is closed before it is pointed at the other
    // server.
    data::ClientDataSet ds;
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ds.setRemoteServer(m_operacional);
    // If the query fails the list stays empty and the screen still opens.
    if (shell::AbreConsulta(ds, QStringLiteral("Select Filial, Sigla From FILIAL"), {})) {
        // "01 ABC": escolhas reads the branch back from the first two characters.
        for (ds.first(); !ds.eof(); ds.next())
            ComboBox_Filial->addItem(ds.field(0)->asString().trimmed() + u' ' + ds.field(1)->asString().trimmed());
        ds.close();
    }
    // The series come from the licence server, while the branches and the report itself use the
    // operational one.
    ds.setRemoteServer(m_licenca);
    if (shell::AbreConsulta(ds, QStringLiteral("Select Distinct SerieDoConhecimento from Conhecimento "), {})) {
        for (ds.first(); !ds.eof(); ds.next()) {
            // Giving the list as parent inserts the item and hands over its ownership. Nothing is
            // ticked at first, so the user has to choose.
            auto *item = new QListWidgetItem(ds.field(0)->asString().trimmed(), CheckListBox_Serie);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        ds.close();
    }
    shell::TeclaDeAjuda(this);
    // Connected after the combo is filled: adding the first entry changes the current index and
    // would otherwise call trocaFiltro during construction.
    connect(ComboBox_Filtro, &QComboBox::currentIndexChanged, this, &TForm_RelatorioComposicaoFrete::trocaFiltro);
    // Wrapped in a lambda because clicked passes a bool, whereas Imprimir takes a file name;
    // without one it previews.
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

// The number fields appear for the range alone; the dates stay visible either way. The focus goes
// to the first field of the chosen filter.
void TForm_RelatorioComposicaoFrete::trocaFiltro(int indice)
{
    const bool faixa = indice == 1;
    Edit_CTRC1->setVisible(faixa);
    Edit_CTRC2->setVisible(faixa);
    (faixa ? static_cast<QWidget *>(Edit_CTRC1) : DateEdit_Inicial)->setFocus();
}

void TForm_RelatorioComposicaoFrete::completaNumero(QLineEdit *campo)
{
    try {
        // Adding 0 with a width of 8 pads without changing the value: "123" becomes "00000123".
        campo->setText(shell::IncrementaComZeros(campo->text(), 0, 8));
    } catch (const shell::ErroDeConversao &) {
        // A text that is not a number stays as typed, and the focus returns to it for correction.
        ui::showMessage(QStringLiteral("Escolha apenas números para este campo!"));
        campo->setFocus();
    }
}

EscolhasDaComposicao TForm_RelatorioComposicaoFrete::escolhas() const
{
    EscolhasDaComposicao e;
    e.filial = ComboBox_Filial->currentText().left(2);
    for (int i = 0; i < CheckListBox_Serie->count(); ++i)
        if (CheckListBox_Serie->item(i)->checkState() == Qt::Checked)
            e.series << CheckListBox_Serie->item(i)->text();
    // Repeats the rule that a grouped report has no range. Dates and numbers are both copied
    // below; consultaDaComposicao uses the pair this flag selects.
    e.faixa = !m_agrupado && ComboBox_Filtro->currentIndex() == 1;
    e.de = DateEdit_Inicial->date();
    e.ate = DateEdit_Final->date();
    e.ctrc1 = Edit_CTRC1->text();
    e.ctrc2 = Edit_CTRC2->text();
    e.agrupado = m_agrupado;
    return e;
}

// An empty name opens the preview, any other exports to that file. The result is false when no
// series is ticked, the query fails or it finds nothing.
bool TForm_RelatorioComposicaoFrete::Imprimir(const QString &pdf)
{
    const EscolhasDaComposicao e = escolhas();
    if (e.series.isEmpty()) {
        ui::showMessage(QString::fromUtf8("É necessário escolher pelo menos uma serie"));
        return false;
    }
    const ConsultaDaComposicao q = consultaDaComposicao(e);
    data::ClientDataSet ds;
    ds.setRemoteServer(m_operacional);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    if (!shell::AbreConsulta(ds, q.sql, q.params, QStringLiteral("Aguarde! Pesquisando Conhecimentos")))
        return false;
    if (ds.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Sem Movimento neste Período"));
        return false;
    }
    // The rows are taken out as a packet before the dataset closes, so the layout works without it
    // or the server.
    const data::DataPacket linhas = ds.data();
    ds.close();
    const auto &cfg = shell::Config();
    CabecalhoDaComposicao cab;
    cab.empresa = cfg.RazaoSocial.trimmed();
    cab.endereco = (cfg.TipoDeEndereco.trimmed() + u' ' + cfg.Endereco.trimmed() + u' ' + cfg.Numero.trimmed()).trimmed();
    cab.cidadeUf = cfg.Cidade.trimmed() + u' ' + cfg.Uf.trimmed();
    cab.filial = ComboBox_Filial->currentText();
    cab.filtro = ComboBox_Filtro->currentText();
    // The layout gets the very choices the query used, so heading and rows agree even if the
    // widgets change later.
    cab.series = listaDeSeries(e.series);
    cab.faixa = e.faixa;
    cab.de = e.de;
    cab.ate = e.ate;
    cab.ctrc1 = e.ctrc1;
    cab.ctrc2 = e.ctrc2;
    cab.impressoEm = QDateTime::currentDateTime();
    // the layout lives only while its preview is shown
    TForm_ConhecimentoComposicao layout(linhas, cab, m_agrupado);
    if (pdf.isEmpty())
        layout.QuickRep_Relatorio().preview();
    else
        layout.QuickRep_Relatorio().exportPdf(pdf);
    return true;
}

void TForm_RelatorioComposicaoFrete::keyPressEvent(QKeyEvent *e)
{
    // Closing also destroys the screen, so nothing may use it after this.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // The comparison is exact: Ctrl+K captures the screen, Ctrl+Shift+K does not.
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        try {
            // A failed capture is turned into a message here, because an exception must not escape
            // into Qt's event loop.
            shell::CapturaTela(this);
        } catch (const std::exception &x) {
            ui::showMessage(QString::fromUtf8(x.what()));
        }
        return;
    }
    QWidget::keyPressEvent(e);
}

// The names are the keys under which the screens are opened. Each factory builds a new one with
// the default brokers and no parent; it lives until it is closed.
void registraTelasDeComposicaoDoFrete()
{
    ui::registerScreen(QStringLiteral("TForm_RelatorioComposicaoFrete"), [] { return new TForm_RelatorioComposicaoFrete; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioComposicaoFreteAgrupado"), [] { return new TForm_RelatorioComposicaoFreteAgrupado; });
}

} // namespace cv::billoflading
