/*
 * Lists the clients' freight tables for analysis: a screen collects the filters, a query is built
 * from them, and the rows are previewed as a report grouped by client and route. Imprimir drives
 * it all, passing the filter to MontaListagemParaAnalise, the query to the licence connection and
 * the rows to RelatorioDaListagem. The report finds its data by column name and relies on the
 * query's sorting, so the SELECT, its ORDER BY and the report's fields have to change together.
 */
#include "freight/telas/ListagemTabela.h"
#include "platform/ui/DateEdit.h"

#include "freight/telas/ItensDaConsulta.h"
#include "platform/data/DataPacket.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::freight {

using data::Param;
using print::Band;
using print::BandType;
using print::FontSpec;
using print::ReportItem;

// Has three outcomes the caller must tell apart: an empty string means no filter, nullopt means
// the text is not a whole number, and anything else is the validity code to search for.
std::optional<QString> VigenciaDaListagem(const QString &digitada)
{
    const QString t = digitada.trimmed();
    if (t.isEmpty())
        return QString();
    bool ok = false;
    t.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return shell::IncrementaComZeros(t, 0, 3);
}

// Each filter in use adds its condition and its parameter side by side, so the names in the SQL
// and in params stay matched. Typed values travel as parameters and never become part of the SQL
// text.
ListagemMontada MontaListagemParaAnalise(const FiltroDaListagem &f)
{
    ListagemMontada m;
    // The table key is matched with the client's CNPJ, so tables whose key is no client's CNPJ are
    // left out. Branches and sellers come by LEFT JOIN, which keeps routes and clients that have
    // none. The WHERE is always there, so the filters can simply start with "and".
    m.sql = QStringLiteral(
        "SELECT distinct TFT.Tabela, C.Cnpj, COALESCE(NULLIF(C.Fantasia, ''), C.RazaoSocial) Cliente, FO.Sigla Origem, FD.Sigla Destino, "
        "TFR.ChaveOrigem, TFR.ChaveDestino, (select V.Nome from Vendedor V where (CV.Filial = V.Filial) AND (CV.Vendedor = V.Vendedor)) "
        "Nome_Vendedor, TFR.Produto, TFR.Vigencia, TFR.Rota, TFR.Observacao, TFT.Tarifa, TFT.De, TFT.Ate, TFT.UnidadeDeMedida, "
        "TFT.Operador, TFT.Valor, TFT.ValorMinimo, TFT.ValorExcedente, TFT.PesoExcedente, TFT.FreteValorAte, TFT.FreteValorAcima, "
        "TFT.Gris, TFT.GrisMinimo, TFT.Cat, TFT.PedagioAte, TFT.PedagioAcima "
        "FROM TabelaDeFreteTarifa TFT JOIN TabelaDeFreteRota TFR ON (TFR.Tabela = TFT.Tabela AND TFR.Vigencia = TFT.Vigencia AND "
        "TFR.Rota = TFT.Rota) JOIN TabelaDeFrete TF ON (TF.Tabela = TFT.Tabela) LEFT JOIN Filial FO ON (FO.Filial = TFR.ChaveOrigem) "
        "LEFT JOIN Filial FD ON (FD.Filial = TFR.ChaveDestino), Cliente C LEFT JOIN ClienteVendedor CV ON (CV.Cnpj = C.Cnpj) "
        "WHERE (C.Cnpj = TFT.Tabela)");
    if (!f.vigencia.isEmpty()) {
        m.sql += QStringLiteral(" and TFR.Vigencia = :Vigencia");
        m.params << Param{QStringLiteral("Vigencia"), f.vigencia};
    }
    if (!f.vendedor.isEmpty()) {
        m.sql += QStringLiteral(" and C.Cnpj in (Select CliVen.Cnpj from ClienteVendedor CliVen where CliVen.Vendedor = :Vendedor)");
        m.params << Param{QStringLiteral("Vendedor"), f.vendedor.left(3)};
    }
    // semFaturas counts only inside this filter: it turns the same list of invoices, those issued
    // in the period and not cancelled, from clients to keep into clients to drop.
    if (f.filtrarFaturas) {
        m.sql += QStringLiteral(" and C.Cnpj ") + (f.semFaturas ? QStringLiteral("not in") : QStringLiteral("in")) +
                 QStringLiteral(" (  select Dup.Cnpj From ContaReceber Dup  Where Dup.SituacaoDaFatura <> 'CANCELADO' AND Dup.Emissao>=:P0 "
                                "And Dup.Emissao<=:P1)");
        // The end goes to the last millisecond of its day, so a period with the same first and
        // last day covers that whole day.
        m.params << Param{QStringLiteral("P0"), QDateTime(f.inicio, QTime(0, 0)), data::FieldType::DateTime}
                 << Param{QStringLiteral("P1"), QDateTime(f.fim, QTime(23, 59, 59, 999)), data::FieldType::DateTime};
    }
    // Client, then route, then bracket: the same nesting as the report's groups, which need
    // related rows next to each other.
    m.sql += QStringLiteral(" ORDER BY Cliente, TFR.Rota, TFT.Tarifa");
    return m;
}

namespace {

// Fixed text, settled when the report is built. Positions and widths are in millimetres and the
// height is 4.
ReportItem rotulo(const QString &texto, double x, double y, double w, double pt = 7, bool negrito = false)
{
    return ReportItem::label({}, QRectF(x, y, w, 4), texto, FontSpec{QStringLiteral("Arial"), pt, negrito});
}

// Text worked out while printing: the expression receives the row source, so it can show the
// current row or a running figure such as the count.
ReportItem texto(double x, double y, double w, std::function<QString(const print::RowSource *)> e, bool negrito = false)
{
    ReportItem i;
    i.kind = ReportItem::Kind::Expression;
    i.rectMm = QRectF(x, y, w, 4);
    i.expression = std::move(e);
    i.font = FontSpec{QStringLiteral("Arial"), 7, negrito};
    return i;
}

// Gives empty text when there is no row source, so the expressions need no test of their own.
QString t(const print::RowSource *r, const char *c) { return r ? r->value(QString::fromLatin1(c)).toString().trimmed() : QString(); }

} // namespace

// The report receives a pointer to linhas, so the source must stay alive until the printing is
// done.
std::unique_ptr<print::Report> RelatorioDaListagem(print::PacketRowSource &linhas, const VariaveisDaListagem &v, const QDateTime &agora)
{
    auto rep = std::make_unique<print::Report>();
    rep->setClock(agora);
    rep->setData(&linhas);
    rep->setup = print::PageSetup::a4();
    rep->setup.title = QStringLiteral("Listagem de Tabelas para Análise");
    // Right-hand positions and column widths derive from this width, so they follow the page
    // setup.
    const double W = rep->setup.printableMm().width();
    Band titulo(BandType::Title, 24);
    ReportItem cab = rotulo(QStringLiteral("Listagem de Tabelas para Análise"), 0, 0, W, 12, true);
    cab.rectMm.setHeight(7);
    cab.align = Qt::AlignHCenter | Qt::AlignTop;
    titulo.items << cab << rotulo(QStringLiteral("Período: ") + v.periodo, 0, 9, W / 2) << rotulo(QStringLiteral("Filial: ") + v.filial, W / 2, 9, W / 2)
                 << rotulo(QStringLiteral("Vendedor: ") + v.vendedor, 0, 14, W / 2) << rotulo(QStringLiteral("Vigência: ") + v.vigencia, W / 2, 14, W / 2);
    rep->titles << titulo;

    // A new header for each CNPJ. In the synthetic listing these headers are all that the body
    // prints.
    print::Group cliente;
    cliente.field = QStringLiteral("Cnpj");
    cliente.header.items << rotulo(QStringLiteral("CNPJ:"), 0, 1, 12, 7, true) << texto(12, 1, 40, [](auto r) { return t(r, "Cnpj"); })
                         << rotulo(QStringLiteral("Cliente:"), 55, 1, 14, 7, true) << texto(69, 1, 70, [](auto r) { return t(r, "Cliente"); })
                         << rotulo(QStringLiteral("Vendedor:"), 140, 1, 16, 7, true) << texto(156, 1, W - 156, [](auto r) { return t(r, "Nome_Vendedor"); });
    cliente.header.heightMm = 6;
    rep->groups << cliente;
    // Shared because three expressions stored in the report use it after this function has
    // returned: the reset, the step in each detail line and the total.
    auto contagem = std::make_shared<int>(0);
    // Starts each run at zero, so printing the same report again does not add to the previous
    // count.
    rep->beforePrint = [contagem] { *contagem = 0; };
    if (!v.sintetico) {
        print::Group rota;
        rota.field = QStringLiteral("Rota");
        rota.header.items << rotulo(QStringLiteral("Tarifa:"), 4, 0, 12, 7, true) << texto(16, 0, 20, [](auto r) { return t(r, "Rota"); })
                          << rotulo(QStringLiteral("De:"), 38, 0, 8, 7, true) << texto(46, 0, 20, [](auto r) { return t(r, "Origem"); })
                          << rotulo(QStringLiteral("Para:"), 68, 0, 10, 7, true) << texto(78, 0, 20, [](auto r) { return t(r, "Destino"); })
                          << rotulo(QStringLiteral("Produto:"), 100, 0, 16, 7, true) << texto(116, 0, W - 116, [](auto r) { return t(r, "Produto"); });
        // Caption, column of the query and number format, in print order. The second entry must be
        // a column name of the SELECT, and an empty format leaves the value unformatted.
        const struct { const char *titulo, *campo, *formato; } colunas[] = {
            {"De", "De", ""}, {"Até", "Ate", ""}, {"Un", "UnidadeDeMedida", ""}, {"Op", "Operador", ""}, {"Valor", "Valor", "0.00"},
            {"Mínimo", "ValorMinimo", "0.00"}, {"Vlr Exc.", "ValorExcedente", "0.00"}, {"P. Exc.", "PesoExcedente", ""},
            {"Fr Valor", "FreteValorAte", "0.00"}, {"Fr Acim.", "FreteValorAcima", "0.00"}, {"Gris", "Gris", "0.00"},
            {"Gris Min", "GrisMinimo", "0.00"}, {"Cat", "Cat", "0.00"}, {"Ped Mín", "PedagioAte", "0.00"}, {"Ped Aci", "PedagioAcima", "0.00"}};
        // Fifteen equal columns, with the same number in the loop below, so a new column changes
        // both. On a width of 180 each takes 12: "Valor", at i = 4, starts at 48 and is 11 wide,
        // leaving 1 as the gap.
        const double c = W / 15;
        for (int i = 0; i < 15; ++i) {
            // The caption goes in the route header and the value in the detail line, with the same
            // x, width and right alignment, so the figures stand under their captions.
            ReportItem ti = rotulo(QString::fromUtf8(colunas[i].titulo), i * c, 4.5, c - 1, 6.5, true);
            ti.align = Qt::AlignRight | Qt::AlignTop;
            rota.header.items << ti;
            ReportItem d = ReportItem::dataField({}, QRectF(i * c, 0, c - 1, 4), QString::fromLatin1(colunas[i].campo),
                                                 QString::fromLatin1(colunas[i].formato), FontSpec{QStringLiteral("Arial"), 6.5});
            d.align = Qt::AlignRight | Qt::AlignTop;
            rep->detail.items << d;
        }
        // Prints nothing; it is there to count. The total is right as long as the expression is
        // evaluated once for each detail line.
        rep->detail.items << texto(0, 0, 0.1, [contagem](auto) {
            ++*contagem;
            return QString();
        });
        rota.header.heightMm = 9;
        rep->groups << rota;
        rep->detail.heightMm = 4;
        rep->summary.enabled = true;
        // The number is an expression because the count is complete only after the last detail
        // line; a fixed label would keep the 0 it has now.
        rep->summary.items << rotulo(QStringLiteral("Total de Tarifas cadastradas:"), 0, 2, 50, 7, true)
                           << texto(50, 2, 30, [contagem](auto) { return QString::number(*contagem); }, true);
        rep->summary.heightMm = 7;
    } else {
        rep->detail.enabled = false;   // the client groups alone
        rep->detail.heightMm = 0;
    }
    rep->pageFooter.enabled = true;
    // Date and hour come from agora, the same moment given to setClock, so the whole print carries
    // one time.
    rep->pageFooter.items << rotulo(QStringLiteral("Data: ") + agora.toString(QStringLiteral("dd/MM/yyyy")), 0, 0, 40)
                          << rotulo(QStringLiteral("Hora: ") + agora.toString(QStringLiteral("hh:mm:ss")), 42, 0, 40)
                          << ReportItem::systemData({}, QRectF(W - 40, 0, 40, 4), print::SystemData::PageOfPages);
    rep->pageFooter.heightMm = 5;
    return rep;
}

// Without a connection given, the application's licence connection is used. Widgets are created
// and filled before their signals are connected, so the filling does not set off the handlers.
TForm_ListagemTabela::TForm_ListagemTabela(remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QStringLiteral("Form_ListagemTabela"));
    setWindowTitle(QStringLiteral("Relatório de Tabelas de Frete para Análise"));
    // Closing destroys the screen, so it has to be created with new and not used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *v = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    ComboBox_Filial = new QComboBox;
    ComboBox_Filial->addItem(QStringLiteral("TODOS"));
    try {
        ComboBox_Filial->addItems(ItensDaConsulta(*m_licenca, QStringLiteral("Select Filial, Sigla From FILIAL where Filial <> :P0 order by Filial"),
                                                  {Param{QStringLiteral("P0"), QStringLiteral("FR")}}));
    } catch (const data::RemoteError &) {
    }
    ComboBox_Vendedor = new QComboBox;
    ComboBox_Vendedor->addItem(QStringLiteral("TODOS"));
    ComboBox_Vendedor->setEnabled(false);
    // Connected after the first items are in, since adding to an empty combo box changes its
    // index, and after ComboBox_Vendedor exists, which the handler uses.
    connect(ComboBox_Filial, &QComboBox::currentIndexChanged, this, [this] { carregaVendedores(); });
    Edit_Vigencia = new QLineEdit;
    Edit_Vigencia->setMaxLength(3);
    connect(Edit_Vigencia, &QLineEdit::editingFinished, this, [this] { ValidaVigencia(); });
    CheckBox_FiltrarFaturas = new QCheckBox(QStringLiteral(" Filtrar Faturas no Período"));
    CheckBox_FiltrarFaturas->setChecked(true);
    DateEdit_Inicial = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_Final = new cv::ui::DateEdit(QDate::currentDate());
    CheckBox_SemFaturas = new QCheckBox(QStringLiteral("Apenas clientes Sem Faturas no Período"));
    CheckBox_Sintetico = new QCheckBox(QStringLiteral("Sintético"));
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    ComboBox_Vendedor->setObjectName(QStringLiteral("ComboBox_Vendedor"));
    Edit_Vigencia->setObjectName(QStringLiteral("Edit_Vigencia"));
    CheckBox_FiltrarFaturas->setObjectName(QStringLiteral("CheckBox_FiltrarFaturas"));
    CheckBox_SemFaturas->setObjectName(QStringLiteral("CheckBox_SemFaturas"));
    CheckBox_Sintetico->setObjectName(QStringLiteral("CheckBox_Sintetico"));
    DateEdit_Inicial->setObjectName(QStringLiteral("DateEdit_Inicial"));
    DateEdit_Final->setObjectName(QStringLiteral("DateEdit_Final"));
    for (QDateEdit *d : {DateEdit_Inicial, DateEdit_Final})
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    form->addRow(QStringLiteral("Filial"), ComboBox_Filial);
    form->addRow(QStringLiteral("Vendedor"), ComboBox_Vendedor);
    form->addRow(QStringLiteral("Vigência"), Edit_Vigencia);
    form->addRow(CheckBox_FiltrarFaturas);
    auto *emissao = new QHBoxLayout;
    emissao->addWidget(new QLabel(QStringLiteral("Inicial")));
    emissao->addWidget(DateEdit_Inicial);
    emissao->addWidget(new QLabel(QStringLiteral("Final")));
    emissao->addWidget(DateEdit_Final);
    form->addRow(QStringLiteral("Emissão"), emissao);
    form->addRow(CheckBox_SemFaturas);
    form->addRow(CheckBox_Sintetico);
    // toggled fires on changes only. The box starts ticked and these widgets start enabled, so
    // both sides agree from the beginning.
    for (QWidget *w : {static_cast<QWidget *>(DateEdit_Inicial), static_cast<QWidget *>(DateEdit_Final), static_cast<QWidget *>(CheckBox_SemFaturas)})
        connect(CheckBox_FiltrarFaturas, &QCheckBox::toggled, w, &QWidget::setEnabled);
    v->addLayout(form);
    auto *botoes = new QHBoxLayout;
    auto *imprimir = new QPushButton(QStringLiteral("Imprimir"));
    imprimir->setObjectName(QStringLiteral("ToolButton_Imprimir"));
    auto *fechar = new QPushButton(QStringLiteral("Fechar"));
    fechar->setObjectName(QStringLiteral("ToolButton_Fechar"));
    botoes->addStretch();
    botoes->addWidget(imprimir);
    botoes->addWidget(fechar);
    v->addLayout(botoes);
    connect(imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
}

void TForm_ListagemTabela::carregaVendedores()
{
    ComboBox_Vendedor->clear();
    ComboBox_Vendedor->addItem(QStringLiteral("TODOS"));
    const bool filial = ComboBox_Filial->currentIndex() > 0;
    ComboBox_Vendedor->setEnabled(filial);
    if (!filial)
        return;
    try {
        // The branch code is the first two characters of the item: "01-SPO" gives "01". It depends
        // on the text ItensDaConsulta builds, code first.
        ComboBox_Vendedor->addItems(ItensDaConsulta(*m_licenca, QStringLiteral("Select Vendedor, Nome From VENDEDOR where Filial = :P0"),
                                                    {Param{QStringLiteral("P0"), ComboBox_Filial->currentText().left(2)}}));
    } catch (const data::RemoteError &) {
    }
}

// On success the edit receives the normalized code, and that is the text Imprimir reads for its
// filter. On failure the focus returns to the field.
bool TForm_ListagemTabela::ValidaVigencia()
{
    const auto v = VigenciaDaListagem(Edit_Vigencia->text());
    if (!v) {
        ui::showMessage(QStringLiteral("Digite apenas Número para este Campo!"));
        Edit_Vigencia->setFocus();
        return false;
    }
    Edit_Vigencia->setText(*v);
    return true;
}

// Returns true once the preview has been called. A bad validity, a failed read or an empty result
// shows a message and gives false, leaving the screen open for another try.
bool TForm_ListagemTabela::Imprimir()
{
    // Checked again here because a call from code does not go through the end of editing. It must
    // come before the filter reads the edit.
    if (!ValidaVigencia())
        return false;
    FiltroDaListagem f;
    f.vigencia = Edit_Vigencia->text();
    // The first three characters are the seller's code, which stands before the name in the item;
    // an empty text means no filter on the seller.
    f.vendedor = ComboBox_Vendedor->currentIndex() > 0 ? ComboBox_Vendedor->currentText().left(3) : QString();
    f.filtrarFaturas = CheckBox_FiltrarFaturas->isChecked();
    f.semFaturas = CheckBox_SemFaturas->isChecked();
    f.inicio = DateEdit_Inicial->date();
    f.fim = DateEdit_Final->date();
    const ListagemMontada m = MontaListagemParaAnalise(f);
    data::DataPacket linhas;
    try {
        linhas = m_licenca->open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), m.sql, m.params, -1}).packet;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    // Stops before a report with headings and no rows is shown.
    if (linhas.rows.isEmpty()) {
        ui::showMessage(QStringLiteral("Não há dados a serem exibidos!"));
        return false;
    }
    // These texts only describe the filters in the title; the selection itself was made by the
    // query. The branch appears here and narrows the sellers offered, but is not a condition of
    // the SQL.
    VariaveisDaListagem var;
    var.periodo = f.filtrarFaturas ? f.inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") + f.fim.toString(QStringLiteral("dd/MM/yyyy"))
                                   : QStringLiteral("Não informado.");
    var.filial = ComboBox_Filial->currentText();
    var.vendedor = ComboBox_Vendedor->currentText();
    var.vigencia = f.vigencia.isEmpty() ? QStringLiteral("TODAS") : f.vigencia;
    var.sintetico = CheckBox_Sintetico->isChecked();
    // Both linhas and fonte are declared before the report, a temporary destroyed at the end of
    // the next statement, so they outlive it.
    print::PacketRowSource fonte(linhas);
    RelatorioDaListagem(fonte, var, QDateTime::currentDateTime())->preview();
    return true;
}

// A plain QWidget does not close on Escape as a dialog does, so it is handled here; other keys go
// on to the base class.
void TForm_ListagemTabela::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace cv::freight
