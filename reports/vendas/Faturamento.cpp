/*
 * Prints three billing reports, each with its own screen: billing over a period, billing by branch
 * and month for a year, and a ranking of clients. A screen gathers its choices, asks its
 * FonteDoRelatorio for the rows and, if there are none, shows a message instead of a report;
 * otherwise it builds a layout over the rows and previews it. The first two layouts add up their
 * totals in m_somas while the detail bands print, so the sums are cleared as a report starts and
 * read in the summary. The ranking has its figures written into the rows before the layout sees
 * them, and keeps those rows for later prints with the same choices. Errors raised as RemoteError
 * while fetching end in a message.
 */
#include "reports/vendas/Faturamento.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/server/RelatoriosGerenciais.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <limits>

namespace cv::reports {

namespace {

constexpr auto Mascara = ",#0.00";
// The position in this list ties things together: entry i prints in column i + 1, adds to
// m_somas[i] and is totalled in the label "QRLabel_Soma" plus i. Reordering it means reordering
// the headings as well.
const char *const Valores[] = {"valorfaturado", "desconto", "refaturado", "resultado"};

// One digit is enough. A text of mask punctuation alone, such as "  .   .   /    -  ", gives
// false, and so does an empty one, since any_of over an empty range is false.
bool temDigitos(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

// Decides two things at once: whether the request carries "Cnpj" and whether the client line is
// printed, so the two can't disagree.
bool EscolhasDoFaturamento::temCliente() const { return temDigitos(cliente); }

// Numbers go out without leading zeros: day 5, month 3, year 2024 gives "5/3/2024" when analitico
// is set and "3/2024" otherwise. In the second form the day is ignored, whatever the row holds.
QString TQuickReport_FaturamentoPorPeriodo::emissao(int dia, int mes, int ano, bool analitico)
{
    return (analitico ? QString::number(dia) + u'/' : QString()) + QString::number(mes) + u'/' + QString::number(ano);
}

// The band callbacks set here capture this and run when the report prints, so the object must stay
// alive and in place until the preview is over.
TQuickReport_FaturamentoPorPeriodo::TQuickReport_FaturamentoPorPeriodo(const data::DataPacket &linhas, const EscolhasDoFaturamento &e,
                                                                       const QDateTime &agora)
    : m_linhas(linhas), m_escolhas(e)
{
    using print::Band;
    using print::BandType;
    using print::ReportItem;
    print::Report &r = QuickRep;
    r.setup = print::PageSetup::a4();
    r.setup.title = QString::fromUtf8("Relatório de Faturamento por Período");
    // The date and time item prints this moment, which Imprimir gets from dataHoraDoServidor,
    // rather than the workstation's clock.
    r.setClock(agora);
    const double largura = r.setup.printableMm().width();
    // Takes the item by value and returns it, so that a factory call can be aligned in the middle
    // of a << chain.
    const auto alinhado = [](ReportItem i, Qt::Alignment a) {
        i.align = a | Qt::AlignTop;
        return i;
    };
    const print::FontSpec arial{QStringLiteral("Arial"), 10};
    const print::FontSpec oito{QStringLiteral("Arial"), 8};
    const print::FontSpec courier{QStringLiteral("Courier New"), 8};
    print::FontSpec courierForte = courier;
    courierForte.bold = true;

    r.pageHeader = Band(BandType::PageHeader, 20);
    r.pageHeader.frame = true;
    r.pageHeader.items << alinhado(ReportItem::label(QStringLiteral("QRLabel_Titulo"), QRectF(0, 2, largura, 6), r.setup.title,
                                                     print::FontSpec{QStringLiteral("Arial"), 12, true}),
                                   Qt::AlignHCenter)
                       << alinhado(ReportItem::systemData(QStringLiteral("QRSysData_Pagina"), QRectF(largura - 50, 1, 48, 4),
                                                          print::SystemData::PageNumber, QString::fromUtf8("Página: ")),
                                   Qt::AlignRight)
                       << alinhado(ReportItem::systemData(QStringLiteral("QRSysData_DataHora"), QRectF(largura - 50, 5, 48, 4),
                                                          print::SystemData::DateTime),
                                   Qt::AlignRight)
                       << alinhado(ReportItem::label(QStringLiteral("QRLabel_Periodo"), QRectF(0, 12, largura, 5),
                                                     QString::fromUtf8("Período de ") + text::dateToStr(e.inicio) + QString::fromUtf8(" até ") +
                                                         text::dateToStr(e.fim),
                                                     arial),
                                   Qt::AlignHCenter);
    // The systemData calls above pass no font, so the page number and the date get theirs here;
    // the labels already have one and are left alone.
    for (ReportItem &i : r.pageHeader.items)
        if (i.kind == print::ReportItem::Kind::System)
            i.font = oito;

    // the client line names the first row's client (the largest CNPJ of a root)
    Band cliente(BandType::Child, 7);
    // The band is built in either case and merely disabled when no client was typed, which keeps
    // the heading's structure the same for both.
    cliente.name = QStringLiteral("QRChildBand_Cliente");
    cliente.frame = true;
    cliente.enabled = e.temCliente();
    QString nome;
    // Guards rows[0], which doesn't exist in an empty packet. Imprimir never gets here without
    // rows, but the layout can be built by itself; the line then reads "Cliente: " with nothing
    // after it.
    if (!linhas.rows.isEmpty())
        nome = textoDaLinha(linhas, linhas.rows[0], "cliente").trimmed() + QStringLiteral(" - ") +
               textoDaLinha(linhas, linhas.rows[0], "nomecliente").trimmed();
    cliente.items << ReportItem::label(QStringLiteral("QRLabel_Cliente"), QRectF(2, 1.5, largura - 60, 5), QStringLiteral("Cliente: ") + nome, arial);
    ReportItem agrupado = alinhado(ReportItem::label(QStringLiteral("QRLabel_Agrupado"), QRectF(largura - 60, 2, 58, 4),
                                                     QStringLiteral("Agrupado pela base do C.N.P.J."), print::FontSpec{QStringLiteral("Arial"), 7}),
                                   Qt::AlignRight);
    agrupado.enabled = e.agrupar;
    cliente.items << agrupado;

    // the columns: "Emissão" and the four values, right-aligned
    const double x[] = {2, 40, 78, 116, 152}, w = 36;
    const char *const titulos[] = {"Emissão", "Valor Faturado", "Valor dos Descontos", "Valor Refaturado", "Resultado"};
    Band colunas(BandType::Child, 7);
    colunas.name = QStringLiteral("QRChildBand_Colunas");
    colunas.frame = true;
    // Headings and detail fields share x and w, so they line up on their right edges: 38, 76, 114,
    // 152 and 188 mm. The last column starts at 152, exactly where the fourth ends, while the
    // others leave a gap of 2 mm.
    for (int i = 0; i < 5; ++i)
        colunas.items << alinhado(ReportItem::label(QStringLiteral("QRLabel_Coluna%1").arg(i), QRectF(x[i], 1.5, w, 5), QString::fromUtf8(titulos[i]),
                                                    arial),
                                  Qt::AlignRight);
    r.pageHeader.children << cliente << colunas;

    r.detail = Band(BandType::Detail, 5);
    ReportItem data;
    // The date comes as three separate fields, so no single data field can show it; the expression
    // joins them for the row being printed.
    data.kind = ReportItem::Kind::Expression;
    data.name = QStringLiteral("QRLabel_Emissao");
    data.rectMm = QRectF(x[0], 0.5, w, 4);
    data.font = courier;
    data.align = Qt::AlignRight | Qt::AlignTop;
    // Copied into a local so that the lambda holds a plain bool. It runs long after this
    // constructor, and a captured reference to e would tie the report to the caller's object.
    const bool analitico = e.analitico();
    data.expression = [analitico](const print::RowSource *s) {
        return emissao(s->value(QStringLiteral("dia")).toInt(), s->value(QStringLiteral("mes")).toInt(), s->value(QStringLiteral("ano")).toInt(),
                       analitico);
    };
    r.detail.items << data;
    // Column 0 belongs to the date, hence x[i + 1] for value i.
    for (int i = 0; i < 4; ++i)
        r.detail.items << alinhado(ReportItem::dataField(QStringLiteral("QRDBText_%1").arg(QLatin1String(Valores[i])), QRectF(x[i + 1], 0.5, w, 4),
                                                         QLatin1String(Valores[i]), QLatin1String(Mascara), courier),
                                   Qt::AlignRight);
    // each row adds to the sums as it prints
    r.detail.beforePrint = [this](Band &) {
        // Reads the row the source stands on. A null value converts to 0 and leaves the sum as it
        // was; rows of 100.00 and 50.00 leave 150.00.
        for (int i = 0; i < 4; ++i)
            m_somas[i] += m_fonte->value(QLatin1String(Valores[i])).toDouble();
        return true;
    };

    r.summary = Band(BandType::Summary, 7);
    r.summary.frame = true;
    print::FontSpec forte = arial;
    forte.bold = true;
    r.summary.items << ReportItem::label(QStringLiteral("QRLabel_Totais"), QRectF(x[0], 1.5, w, 5), QStringLiteral("Totais"), forte);
    // The labels start empty because the sums aren't known until the rows have printed; the
    // callback below fills them in.
    for (int i = 0; i < 4; ++i)
        r.summary.items << alinhado(ReportItem::label(QStringLiteral("QRLabel_Soma%1").arg(i), QRectF(x[i + 1], 1.5, w, 4), {}, courierForte),
                                    Qt::AlignRight);
    // Runs after the last detail row, when the sums are complete. The labels are found by name and
    // dereferenced at once, so the names here must match those given just above.
    r.summary.beforePrint = [this](Band &b) {
        for (int i = 0; i < 4; ++i)
            b.item(QStringLiteral("QRLabel_Soma%1").arg(i))->text = text::formatFloat(u",#0.00", m_somas[i]);
        return true;
    };
    // A report object can be run more than once. Without this reset a second run would add to the
    // first one's sums, and a total of 150.00 would print as 300.00.
    r.beforePrint = [this] { std::fill(std::begin(m_somas), std::end(m_somas), 0.0); };

    // The source reads m_linhas, the member, not the constructor's argument. The callbacks above
    // reach it through this at print time, so creating it after them does no harm, but it must
    // exist before setData.
    m_fonte = std::make_unique<print::PacketRowSource>(m_linhas);
    r.setData(m_fonte.get());
}

// Without a broker of its own the screen takes the shared licence connection. m_fonte is built
// from m_licenca, so the class must declare m_licenca first: members are initialised in the order
// of their declaration.
TForm_FaturamentoPorPeriodo::TForm_FaturamentoPorPeriodo(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_FaturamentoPorPeriodo"), QString::fromUtf8("Faturamento por Período"),
                             shell::BarraDoRelatorio::doTopo(QStringLiteral("Imprimir"), false, QString::fromUtf8("Imprimir Relatório"), false),
                             parent),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_licenca, "ClientDataSet_Relatorio"))
{
    DateEdit_DataInicial = novaData("DateEdit_DataInicial");
    DateEdit_DataFinal = novaData("DateEdit_DataFinal");
    // the workstation's date, as the screen always took it
    DateEdit_DataInicial->setDate(QDate::currentDate().addDays(-30));
    // With the start 30 days back, the two dates span 31 calendar days counting both ends: on 31
    // March the period opens at 1 March.
    DateEdit_DataFinal->setDate(QDate::currentDate());
    criterios()->addRow(QString::fromUtf8("Período"), linhaDoPeriodo(this, DateEdit_DataInicial, DateEdit_DataFinal, QString::fromUtf8("até")));
    Cliente = new CampoDoCliente(this, m_licenca, false, {BitBtn_Fechar});
    criterios()->addRow(QStringLiteral("Cliente"), Cliente->linha);
    CheckBox_Agrupar = new QCheckBox(QStringLiteral("Agrupar cliente pela base do C.N.P.J."), this);
    CheckBox_Agrupar->setObjectName(QStringLiteral("CheckBox_Agrupar"));
    CheckBox_Agrupar->setChecked(true);
    criterios()->addRow(QString(), CheckBox_Agrupar);
    ComboBox_Tipo = new QComboBox(this);
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    // Being editable, the box may hold a text that is neither item; Imprimir sends on whatever it
    // shows.
    ComboBox_Tipo->setEditable(true);
    ComboBox_Tipo->addItems({QStringLiteral("ANALITICO"), QStringLiteral("SINTETICO")});
    criterios()->addRow(QStringLiteral("Tipo"), ComboBox_Tipo);
}

// Defaulted here, where FonteDoRelatorio is a complete type, as the owning pointer needs in order
// to delete it.
TForm_FaturamentoPorPeriodo::~TForm_FaturamentoPorPeriodo() = default;

// Goes straight to QWidget, so any key handling in TelaDeRelatorio is bypassed on this screen.
void TForm_FaturamentoPorPeriodo::keyPressEvent(QKeyEvent *e) { QWidget::keyPressEvent(e); }

// Copies the fields into an EscolhasDoFaturamento first, so that the request and the printed
// heading are made from the same values.
void TForm_FaturamentoPorPeriodo::Imprimir()
{
    EscolhasDoFaturamento e;
    // Trimmed before the cut, so leading blanks don't use up the 20 characters.
    e.cliente = Cliente->campo->text().trimmed().left(20);
    e.inicio = DateEdit_DataInicial->date();
    e.fim = DateEdit_DataFinal->date();
    e.agrupar = CheckBox_Agrupar->isChecked();
    e.tipo = ComboBox_Tipo->currentText();
    QVariantMap opcoes{{QStringLiteral("Inicio"), e.inicio},
                       {QStringLiteral("Fim"), e.fim},
                       {QStringLiteral("Agrupar"), e.agrupar},
                       {QStringLiteral("Tipo"), e.tipo}};
    // The key is left out altogether when no digit was typed, instead of being sent with an empty
    // or punctuation-only value.
    if (e.temCliente())
        opcoes.insert(QStringLiteral("Cnpj"), e.cliente);
    try {
        const data::DataPacket linhas =
            m_fonte->abre(QStringLiteral("FaturamentoPorPeriodo"), opcoes, QStringLiteral("Aguarde! Pesquisando Faturas")).data();
        // Tested before the layout is built, so an empty result gives a message and no blank
        // report. m_paginas then still holds what the previous print left in it.
        if (linhas.rows.isEmpty()) {
            ui::messageBox(QString::fromUtf8("Não foram encontradas faturas que satisfaçam a essa condição."), ui::applicationTitle(),
                           ui::MessageButtons::Ok, ui::MessageIcon::Warning);
            return;
        }
        TQuickReport_FaturamentoPorPeriodo relatorio(linhas, e, dataHoraDoServidor(m_licenca));
        relatorio.QuickRep.preview();
        // The layout is a local that dies with this block, so its document is kept in the screen's
        // own member.
        m_paginas = relatorio.QuickRep.document();
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

// One line per row with twelve months and a total that is worked out here, since no field supplies
// it. As in the period report, the callbacks capture this and the object must outlive the preview.
TForm_RelFaturamentoMensalAnoQrepor::TForm_RelFaturamentoMensalAnoQrepor(const data::DataPacket &linhas, int ano, const QDateTime &agora)
    : m_linhas(linhas)
{
    using print::Band;
    using print::BandType;
    using print::ReportItem;
    print::Report &r = QuickRep_Mensal;
    r.setup = print::PageSetup::letter(true);
    r.setup.title = QStringLiteral("FATURAMENTO MENSAL DO ANO DE %1 (Conhecimentos)").arg(ano);
    r.setClock(agora);
    const double largura = r.setup.printableMm().width();
    const print::FontSpec nove{QStringLiteral("Arial"), 9}, oito{QStringLiteral("Arial"), 8};
    const auto direita = [](ReportItem i) {
        i.align = Qt::AlignRight | Qt::AlignTop;
        return i;
    };
    // the branch column, then twelve months and the total, with a line between the columns
    const double sigla = 16, coluna = (largura - sigla) / 13;
    // Left edge of column c, months being 0 to 11 and the total 12. With a printable width of 276
    // mm a column would take (276 - 16) / 13 = 20 mm, so x(0) is 16, x(12) is 256 and x(13) is the
    // right margin.
    const auto x = [&](int c) { return sigla + c * coluna; };
    // Draws fourteen lines, one more than the columns, so that the last closes the table on the
    // right. Their length comes from heightMm, so the band must have its height before this is
    // called.
    const auto divisorias = [&](Band &b) {
        for (int c = 0; c <= 13; ++c)
            b.items << ReportItem::line(QRectF(x(c), 0, 0, b.heightMm));
    };
    static const char *const titulos[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ", "TOTAL"};

    r.pageHeader = Band(BandType::PageHeader, 10);
    ReportItem titulo = ReportItem::label(QStringLiteral("QRLabel_Titulo"), QRectF(0, 1, largura, 5), r.setup.title, nove);
    titulo.align = Qt::AlignHCenter | Qt::AlignTop;
    ReportItem quando = direita(ReportItem::systemData(QStringLiteral("QRSysData_DataHora"), QRectF(largura - 50, 1, 50, 4), print::SystemData::DateTime));
    quando.font = oito;
    r.pageHeader.items << titulo << quando;
    Band colunas(BandType::Child, 6);
    colunas.frame = true;
    colunas.items << ReportItem::label(QStringLiteral("QRLabel_Uni"), QRectF(1, 1, sigla - 2, 4), QStringLiteral("UNI"), nove);
    for (int c = 0; c < 13; ++c)
        colunas.items << direita(ReportItem::label(QStringLiteral("QRLabel_%1").arg(QLatin1String(titulos[c])), QRectF(x(c) + 1, 1, coluna - 2, 4),
                                                   QLatin1String(titulos[c]), nove));
    divisorias(colunas);
    r.pageHeader.children << colunas;

    r.detail = Band(BandType::Detail, 5);
    r.detail.items << ReportItem::dataField(QStringLiteral("QRDBText1"), QRectF(1, 0.5, sigla - 2, 4), QStringLiteral("Sigla"), {}, nove);
    // Month m prints under heading m, so server::MesesDoAno must run in the same order as titulos.
    for (int m = 0; m < 12; ++m)
        r.detail.items << direita(ReportItem::dataField(QStringLiteral("QRDBText%1").arg(m + 2), QRectF(x(m) + 1, 0.5, coluna - 2, 4),
                                                        QLatin1String(server::MesesDoAno[m]), QStringLiteral("###,###0.00"), oito));
    // An empty label, not a data field: beforePrint writes the line's total into it, finding it by
    // this name.
    r.detail.items << direita(ReportItem::label(QStringLiteral("QRLabel1"), QRectF(x(12) + 1, 0.5, coluna - 2, 4), {}, oito));
    divisorias(r.detail);
    // the line's total, and each month into its sum (a null month as 0)
    r.detail.beforePrint = [this](Band &b) {
        // Local, so that each line starts again from zero, while m_somas carries on from line to
        // line. A row with 100 in JAN and 50 in FEV prints 150.00 and adds 100 to m_somas[0] and
        // 50 to m_somas[1].
        double total = 0;
        for (int m = 0; m < 12; ++m) {
            const double v = m_fonte->value(QLatin1String(server::MesesDoAno[m])).toDouble();
            m_somas[m] += v;
            total += v;
        }
        b.item(QStringLiteral("QRLabel1"))->text = text::formatFloat(u"###,###0.00", total);
        return true;
    };

    r.summary = Band(BandType::Summary, 6);
    r.summary.frame = true;
    for (int c = 0; c < 13; ++c)
        r.summary.items << direita(ReportItem::label(QStringLiteral("QRLabel_T%1").arg(QLatin1String(titulos[c])), QRectF(x(c) + 1, 1, coluna - 2, 4),
                                                     {}, oito));
    // The lines must go in after the thirteen labels: beforePrint addresses those by index, and an
    // item put ahead of them would shift the totals into the wrong places.
    divisorias(r.summary);
    r.summary.beforePrint = [this](Band &b) {
        // Adds up the month sums, which comes to the same as adding the line totals: branches
        // totalling 150 and 80 give 230.00 in the last column.
        double geral = 0;
        for (int m = 0; m < 12; ++m) {
            b.items[m].text = text::formatFloat(u"###,###0.00", m_somas[m]);
            geral += m_somas[m];
        }
        b.items[12].text = text::formatFloat(u"###,###0.00", geral);
        return true;
    };
    // Starts each run from zero, so that running the report again doesn't double the month sums.
    r.beforePrint = [this] { std::fill(std::begin(m_somas), std::end(m_somas), 0.0); };
    m_fonte = std::make_unique<print::PacketRowSource>(m_linhas);
    r.setData(m_fonte.get());
}

TForm_RelFaturamentoMensalAno::TForm_RelFaturamentoMensalAno(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_RelFaturamentoMensalAno"), QStringLiteral("Rel Faturamento Mensal/Ano (Fatura)"),
                             shell::BarraDoRelatorio::doTopo(QStringLiteral("Imprimir"), true, QString::fromUtf8("Imprimir Nota Fiscal de Serviço"), true),
                             parent),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_licenca, "ClientDataSet_Relatorio"))
{
    SpinEdit_Ano = new QSpinBox(this);
    SpinEdit_Ano->setObjectName(QStringLiteral("SpinEdit_Ano"));
    // Must come before setValue: a QSpinBox starts with the range 0 to 99 and would cut 2005 down
    // to 99.
    SpinEdit_Ano->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    SpinEdit_Ano->setValue(2005);
    criterios()->addRow(QStringLiteral("Ano"), SpinEdit_Ano);
}

TForm_RelFaturamentoMensalAno::~TForm_RelFaturamentoMensalAno() = default;

// As on the period screen, keys go directly to QWidget.
void TForm_RelFaturamentoMensalAno::keyPressEvent(QKeyEvent *e) { QWidget::keyPressEvent(e); }

// Queries the server on each print, keeping nothing between calls. The year goes both into the
// request and into the layout's title, so the heading matches the rows.
void TForm_RelFaturamentoMensalAno::Imprimir()
{
    const int ano = SpinEdit_Ano->value();
    try {
        const data::DataPacket linhas =
            m_fonte->abre(QStringLiteral("FaturamentoMensalAno"), {{QStringLiteral("Ano"), ano}}, QStringLiteral("Aguarde! Pesquisando Conhecimentos"))
                .data();
        if (linhas.rows.isEmpty()) {
            ui::showMessage(QStringLiteral("Sem movimento!"));
            return;
        }
        TForm_RelFaturamentoMensalAnoQrepor relatorio(linhas, ano, dataHoraDoServidor(m_licenca));
        relatorio.QuickRep_Mensal.preview();
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

} // namespace cv::reports

namespace cv::reports {

namespace {

// The ranking's columns after the server's six: what the pass computes into the fetched rows.
const char *const ColunasDoRanking[] = {"Acumulado", "AliqFaturamento", "AliqAcumulado", "Ordem"};

} // namespace

// Sorts the rows in place and fills four computed columns. The order follows valorfaturado,
// whereas the running sum and the percentages use Resultado, the amount total is measured against.
// The caller passes total already rounded to cents.
void classificaOsClientes(data::DataPacket &linhas, double total)
{
    // A column is added just when the packet lacks it, so a second pass over the same rows
    // recalculates the figures without duplicating fields.
    for (const char *nome : ColunasDoRanking)
        if (linhas.indexOf(QLatin1String(nome)) < 0) {
            data::FieldDef f;
            f.name = QLatin1String(nome);
            f.type = qstrcmp(nome, "Ordem") == 0 ? data::FieldType::Integer : data::FieldType::Float;
            f.readOnly = true;
            // A row's values are matched to the fields by position, so rows already fetched must
            // grow by one value together with the field list.
            linhas.fields << f;
            for (data::Row &r : linhas.rows)
                r << QVariant(0);
        }
    const int iValor = linhas.indexOf(QStringLiteral("valorfaturado")), iNome = linhas.indexOf(QStringLiteral("nomecliente")),
              iResultado = linhas.indexOf(QStringLiteral("Resultado"));
    // Largest amount first, equal amounts by name, and rows equal in both stay as they arrived.
    // Amounts of 300 (B), 500 (C) and 300 (A) come out as C, A, B. The name comparison is by
    // character code, so it is case-sensitive and puts accented letters after Z.
    std::stable_sort(linhas.rows.begin(), linhas.rows.end(), [&](const data::Row &a, const data::Row &b) {
        const double va = a.value(iValor).toDouble(), vb = b.value(iValor).toDouble();
        if (va != vb)
            return va > vb;
        return a.value(iNome).toString() < b.value(iNome).toString();
    });
    // Positions are looked up once, after the columns exist, and follow ColunasDoRanking: 0 the
    // running sum, 1 the share, 2 the accumulated share, 3 the rank.
    int coluna[4];
    for (int c = 0; c < 4; ++c)
        coluna[c] = linhas.indexOf(QLatin1String(ColunasDoRanking[c]));
    // Cleared ahead of the test for a zero total, so that in that case the rows show zeros and not
    // the figures of an earlier pass.
    for (data::Row &r : linhas.rows)
        for (int c : coluna)
            r[c] = 0;
    // a share of nothing has no meaning: the pass stops before its first row
    if (total == 0)
        return;
    double soma = 0;
    int ordem = 1;
    // With a total of 1000 and results of 600 and 300, the first row gets 600, 60 %, 60 % and rank
    // 1, the second 900, 30 %, 90 % and rank 2. Clients with equal amounts still get consecutive
    // ranks.
    for (data::Row &r : linhas.rows) {
        // Rounded before it is added, so the running sum is made of whole cents and agrees with
        // the amounts a reader can add up.
        const double resultado = text::roundHalfEven(r.value(iResultado).toDouble(), 2);
        soma += resultado;
        r[coluna[0]] = text::roundHalfEven(soma, 2);
        r[coluna[1]] = text::roundHalfEven(resultado * 100 / total, 4);
        // Taken from the running sum, not by adding the rounded shares, so rounding errors don't
        // pile up. Three results of 1 in a total of 3 have shares of 33.3333, which add to
        // 99.9999, yet the last row here reaches 100.
        r[coluna[2]] = text::roundHalfEven(soma * 100 / total, 5);
        r[coluna[3]] = ordem++;
    }
}

// Has no callbacks and no summary: sums, shares and ranks are read as ordinary fields, so the rows
// must have been through classificaOsClientes first.
TQuickReport_RankingFaturamentoPorCliente::TQuickReport_RankingFaturamentoPorCliente(const data::DataPacket &linhas, const QDate &inicio,
                                                                                     const QDate &fim, const QDateTime &agora)
    : m_linhas(linhas)
{
    using print::Band;
    using print::BandType;
    using print::ReportItem;
    print::Report &r = QuickRep;
    r.setup = print::PageSetup::a4();
    r.setup.marginsMm = QMarginsF(10, 5, 5, 10);
    r.setup.title = QString::fromUtf8("Relatório de Faturamento por Período");
    r.setClock(agora);
    const double largura = r.setup.printableMm().width();
    const auto alinhado = [](ReportItem i, Qt::Alignment a) {
        i.align = a | Qt::AlignTop;
        return i;
    };
    const print::FontSpec oito{QStringLiteral("Arial"), 8}, nove{QStringLiteral("Arial"), 9};
    const print::FontSpec courier{QStringLiteral("Courier New"), 8};

    r.pageHeader = Band(BandType::PageHeader, 18);
    r.pageHeader.frame = true;
    ReportItem pagina = ReportItem::systemData(QStringLiteral("QRSysData_Pagina"), QRectF(largura - 45, 1, 43, 4), print::SystemData::PageNumber,
                                               QString::fromUtf8("Página: "));
    ReportItem quando = ReportItem::systemData(QStringLiteral("QRSysData_DataHora"), QRectF(largura - 45, 5, 43, 4), print::SystemData::DateTime);
    pagina.font = quando.font = oito;
    // the label as the layout always wrote it: the receivables are never narrowed by branch
    const QString periodo = QString::fromUtf8("Período de ") + text::dateToStr(inicio) + QString::fromUtf8(" até ") + text::dateToStr(fim) +
                            QStringLiteral("  -  Filial: TODAS");
    r.pageHeader.items << alinhado(ReportItem::label(QStringLiteral("QRLabel_Titulo"), QRectF(0, 2, largura, 6), r.setup.title,
                                                     print::FontSpec{QStringLiteral("Arial"), 12, true}),
                                   Qt::AlignHCenter)
                       << alinhado(ReportItem::label(QStringLiteral("QRLabel_Periodo"), QRectF(0, 10, largura, 5), periodo,
                                                     print::FontSpec{QStringLiteral("Arial"), 10}),
                                   Qt::AlignHCenter)
                       << alinhado(pagina, Qt::AlignRight) << alinhado(quando, Qt::AlignRight);

    // the columns: the client, "Tab" with nothing under it, the amounts right-aligned, the rank
    struct Coluna {
        // A null campo gives a heading with nothing printed under it; a null mascara leaves the
        // field's value unformatted.
        const char *titulo, *campo, *mascara;
        double x, w;
        Qt::Alignment a;
    };
    // Each x is the previous x plus its width (1 + 62 = 63, 63 + 9 = 72 and so on), so changing a
    // width means moving the columns after it. The last takes what remains and ends 1 mm short of
    // the edge: on a width of 195 mm it gets 11.
    const Coluna colunas[] = {
        {"Cliente", "nomecliente", nullptr, 1, 62, Qt::AlignLeft},
        {"Tab", nullptr, nullptr, 63, 9, Qt::AlignHCenter},
        {"Valor Faturado", "valorfaturado", ",#0.00", 72, 22, Qt::AlignRight},
        {"Desconto", "desconto", ",#0.00", 94, 18, Qt::AlignRight},
        {"Refaturado", "refaturado", ",#0.00", 112, 18, Qt::AlignRight},
        {"Acum. Liq.", "Acumulado", ",#0.00", 130, 22, Qt::AlignRight},
        {"% do Fat.", "AliqFaturamento", ",#0.0000", 152, 15, Qt::AlignRight},
        {"% Acum.", "AliqAcumulado", ",#0.0000", 167, 16, Qt::AlignRight},
        {"Ordem", "Ordem", "0", 183, largura - 184, Qt::AlignRight},
    };
    Band titulos(BandType::Child, 6);
    titulos.name = QStringLiteral("QRChildBand_Colunas");
    titulos.frame = true;
    r.detail = Band(BandType::Detail, 4.5);
    for (const Coluna &c : colunas) {
        // The name is the title without blanks, dots and percent signs: "% do Fat." becomes
        // "QRLabel_doFat". "Acum. Liq." and "% Acum." still differ, as "AcumLiq" and "Acum".
        titulos.items << alinhado(ReportItem::label(QStringLiteral("QRLabel_%1").arg(QString::fromUtf8(c.titulo).remove(u' ').remove(u'.').remove(u'%')),
                                                    QRectF(c.x, 1, c.w, 4), QString::fromUtf8(c.titulo), nove),
                                  c.a);
        if (c.campo)
            r.detail.items << alinhado(ReportItem::dataField(QStringLiteral("QRDBText_%1").arg(QLatin1String(c.campo)), QRectF(c.x, 0.3, c.w, 4),
                                                             QLatin1String(c.campo), c.mascara ? QLatin1String(c.mascara) : QString(), courier),
                                       c.a);
    }
    r.pageHeader.children << titulos;
    m_fonte = std::make_unique<print::PacketRowSource>(m_linhas);
    r.setData(m_fonte.get());
}

TForm_RankingFaturamentoPorCliente::TForm_RankingFaturamentoPorCliente(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_RankingFaturamentoPorCliente"), QStringLiteral("Ranking - Faturamento por Cliente"),
                             shell::BarraDoRelatorio::doTopo(QStringLiteral("Imprimir"), true, QString::fromUtf8("Imprimir Relatório"), true),
                             parent),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_licenca, "ClientDataSet_Relatorio"))
{
    DateEdit_DataInicial = novaData("DateEdit_DataInicial");
    DateEdit_DataFinal = novaData("DateEdit_DataFinal");
    DateEdit_DataInicial->setDate(QDate::currentDate().addDays(-30));
    DateEdit_DataFinal->setDate(QDate::currentDate());
    criterios()->addRow(QString::fromUtf8("Período"), linhaDoPeriodo(this, DateEdit_DataInicial, DateEdit_DataFinal, QString::fromUtf8("até")));
    ComboBox_Empresa = new QComboBox(this);
    ComboBox_Empresa->setObjectName(QStringLiteral("ComboBox_Empresa"));
    // A failure to read the branches is reported here and the constructor carries on, so the
    // screen still opens.
    try {
        preencheFiliais(ComboBox_Empresa, m_licenca, true, FormaDaFilial::ComTravessao, {});
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
    // Looks for the item that begins with the configured branch. findText answers -1 when there is
    // none, and the max below turns that into the first item.
    const int propria = ComboBox_Empresa->findText(shell::Config().Filial.trimmed(), Qt::MatchStartsWith);
    ComboBox_Empresa->setCurrentIndex(std::max(propria, 0));
    criterios()->addRow(QStringLiteral("Filial"), ComboBox_Empresa);
    auto *vendedor = new QWidget(this);
    auto *l = new QHBoxLayout(vendedor);
    l->setContentsMargins(0, 0, 0, 0);
    MaskEdit_Pesquisar = new QLineEdit(vendedor);
    MaskEdit_Pesquisar->setObjectName(QStringLiteral("MaskEdit_Pesquisar"));
    BitBtn_Pesquisar = new QPushButton(QStringLiteral("..."), vendedor);
    BitBtn_Pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    BitBtn_Pesquisar->setToolTip(QStringLiteral("Localizar cliente"));
    l->addWidget(MaskEdit_Pesquisar);
    l->addWidget(BitBtn_Pesquisar);
    criterios()->addRow(QStringLiteral("Vendedor"), vendedor);
}

TForm_RankingFaturamentoPorCliente::~TForm_RankingFaturamentoPorCliente() = default;

// Queries again just when a choice changed or the last attempt failed; otherwise the ranked rows
// in m_linhas are printed as they are.
void TForm_RankingFaturamentoPorCliente::Imprimir()
{
    const QDate inicio = DateEdit_DataInicial->date(), fim = DateEdit_DataFinal->date();
    // The choices are kept as text so that one list comparison covers them all; a change in any of
    // the four makes the next print query again.
    const QStringList escolhas{inicio.toString(Qt::ISODate), fim.toString(Qt::ISODate), QString::number(ComboBox_Empresa->currentIndex()),
                               MaskEdit_Pesquisar->text()};
    if (!m_aberto || escolhas != m_escolhas) {
        m_escolhas = escolhas;
        // Lowered before the request and raised after the ranking is done, so an error in between
        // can't leave half-prepared rows marked as ready.
        m_aberto = false;
        const QVariantMap opcoes{{QStringLiteral("Inicio"), inicio}, {QStringLiteral("Fim"), fim}};
        try {
            // Counted before the request goes out, so failed attempts count and prints from the
            // kept rows don't.
            ++m_consultas;
            const data::DataPacket total = leRelatorioAuxiliar(m_licenca, QStringLiteral("RankingTotal"), opcoes);
            // No row counts as a total of 0, and classificaOsClientes then leaves the computed
            // columns at zero instead of dividing by it.
            m_total = text::roundHalfEven(total.rows.isEmpty() ? 0.0 : total.rows[0].value(0).toDouble(), 2);
            m_fonte->esquece();
            m_linhas = m_fonte->abre(QStringLiteral("RankingFaturamento"), opcoes, QStringLiteral("Calculando as Faturas...")).data();
            // Done once per fetch, on the member itself, so later prints with the same choices
            // reuse the order and the figures.
            classificaOsClientes(m_linhas, m_total);
            m_aberto = true;
        } catch (const data::RemoteError &err) {
            // An empty list never equals the four current choices, so trying again without
            // touching the screen sends a new request.
            m_escolhas.clear();
            ui::showMessage(err.message());
            return;
        }
    }
    // Placed outside the fetch because an empty result is kept too: pressing print again repeats
    // the message without asking for the rows.
    if (m_linhas.rows.isEmpty()) {
        ui::messageBox(QString::fromUtf8("Não foram Encontradas Faturas que satisfaçam a essa Condição."), ui::applicationTitle(), ui::MessageButtons::Ok,
                       ui::MessageIcon::Warning);
        return;
    }
    // The time is asked for on each print, even when the rows are reused, so the heading shows
    // when this copy was made.
    TQuickReport_RankingFaturamentoPorCliente relatorio(m_linhas, inicio, fim, dataHoraDoServidor(m_licenca));
    relatorio.QuickRep.preview();
}

} // namespace cv::reports
