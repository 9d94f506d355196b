/*
 * Prints the invoices of one recipient's bills, entered in a given period, that no minuta has
 * taken yet, with totals at the end. The screen fills in the recipient through EscolheCliente,
 * then Imprimir runs the query from consultaDeNotasNoDeposito, copies the rows into a packet and
 * hands them to RelatorioDeNotasNoDeposito. The report's closures read that row source and a
 * shared set of totals while the bands print, so the source must outlive the report.
 */
#include "billoflading/NotasNoDeposito.h"
#include "platform/ui/DateEdit.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/print/RowSource.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::billoflading {

namespace {

using print::Band;
using print::FontSpec;
using print::ReportItem;

// An invoice is taken when a minuta holds its copy, which points back to this bill.
constexpr auto NotasNoDeposito =
    "Select CNF.FilialLancamento,CNF.Controle,CNF.Cnpj,CNF.NotaFiscal,CNF.SerieDaNota,CNF.Servico,CNF.Volumes,CNF.Peso,"
    "CNF.ValorDaNota,CNF.OrdemDeCompraAlternativo,C.DataDeEntrega from ConhecimentoNotaFiscal CNF left join Conhecimento C on "
    "(CNF.FilialLancamento=C.FilialLancamento and CNF.Controle=C.Controle) left join Cliente Cli on (C.CnpjDestinatario=Cli.Cnpj) "
    "where C.CnpjDestinatario=:CnpjDestinatario and C.DataDeCadastro>=:Inicio and C.DataDeCadastro<:Fim and "
    "C.SerieDoConhecimento=:SerieDoConhecimento and not exists (select 1 from ConhecimentoNotaFiscal M where "
    "M.FilialMinuta=CNF.FilialLancamento and M.ControleMinuta=CNF.Controle and M.NotaFiscal=CNF.NotaFiscal) "
    "Order By CNF.FilialLancamento, CNF.Controle, CNF.NotaFiscal";

// Positions are in millimetres and the height is fixed at 4.5. The alignment argument gives only
// the horizontal part, as the top alignment is added here.
ReportItem rotuloDep(const QString &texto, double x, double y, double w, double pt = 7, bool negrito = false,
                     Qt::Alignment a = Qt::AlignLeft)
{
    ReportItem i = ReportItem::label({}, QRectF(x, y, w, 4.5), texto, FontSpec{QStringLiteral("Arial"), pt, negrito});
    i.align = a | Qt::AlignTop;
    return i;
}

// The item sits at the top of its band, 4 mm high, so a band that needs it lower has to move it
// afterwards.
ReportItem expressaoDep(double x, double w, std::function<QString(const print::RowSource *)> e, bool direita = false)
{
    ReportItem i;
    i.kind = ReportItem::Kind::Expression;
    i.rectMm = QRectF(x, 0, w, 4);
    i.expression = std::move(e);
    i.font = FontSpec{QStringLiteral("Arial"), 7, false};
    i.align = (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
    return i;
}

} // namespace

// The period tests DataDeCadastro, not the delivery date that is printed. Fim is an open bound:
// with 31/01 as the last day it becomes 01/02 00:00, so a bill entered on 31/01 at 23:59 is in and
// one entered at midnight is out. The where clause tests columns of Conhecimento, so an invoice
// without its bill drops out in spite of the left join.
ConsultaDoDeposito consultaDeNotasNoDeposito(const QString &cnpjDestinatario, const QDate &inicio, const QDate &fim)
{
    using data::FieldType;
    // the whole last day counts, whatever the hour of entry
    return {QString::fromUtf8(NotasNoDeposito),
            {data::Param{QStringLiteral("CnpjDestinatario"), cnpjDestinatario.trimmed()},
             data::Param{QStringLiteral("Inicio"), QDateTime(inicio, QTime(0, 0)), FieldType::DateTime},
             data::Param{QStringLiteral("Fim"), QDateTime(fim.addDays(1), QTime(0, 0)), FieldType::DateTime},
             data::Param{QStringLiteral("SerieDoConhecimento"), QStringLiteral("UNI")}}};
}

// The report keeps a pointer to linhas, and the detail band's closure a reference to it, so the
// caller must keep the row source alive for as long as the report is used.
std::unique_ptr<print::Report> RelatorioDeNotasNoDeposito(print::PacketRowSource &linhas, const CabecalhoDoDeposito &c)
{
    auto rep = std::make_unique<print::Report>();
    rep->setClock(c.impressoEm);
    rep->setData(&linhas);
    rep->setup = print::PageSetup::a4(false);
    rep->setup.title = QStringLiteral("Relatório de Notas no Depósito (Minuta)");
    const double W = rep->setup.printableMm().width();
    struct Totais {
        qint64 volumes = 0;
        double peso = 0, valor = 0;
    };
    // Shared ownership, because the closures that add to and read these sums live on in the report
    // after this function has returned.
    auto t = std::make_shared<Totais>();
    // Starts the sums from zero for a run; without it a second run of the same report would add
    // its rows to the totals of the first.
    rep->beforePrint = [t] { *t = Totais{}; };

    Band &cab = rep->columnHeader;
    cab.enabled = true;
    cab.items << rotuloDep(c.empresa, 0, 0, W * 0.6, 10, true)
              << rotuloDep(QStringLiteral("Impresso em ") + c.impressoEm.toString(QStringLiteral("dd/MM/yyyy hh:mm")), W - 60, 0, 60, 7,
                           false, Qt::AlignRight)
              << ReportItem::systemData({}, QRectF(W - 60, 4.5, 60, 4), print::SystemData::PageNumber, QStringLiteral("Página "))
              << rotuloDep(QStringLiteral("RELATÓRIO DE NOTAS NO DEPÓSITO (MINUTA)"), 0, 10, W, 11, true, Qt::AlignHCenter)
              << rotuloDep(QStringLiteral("Cliente: ") + c.cnpj + QStringLiteral(" - ") + c.razaoSocial, 0, 17, W * 0.7)
              << rotuloDep(QStringLiteral("Período: ") + c.inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ") +
                               c.fim.toString(QStringLiteral("dd/MM/yyyy")),
                           W * 0.7, 17, W * 0.3, 7, false, Qt::AlignRight);
    // Index 2 is the page number, the one header item so far not made by rotuloDep, so its font
    // and alignment are set by hand. Putting another item ahead of it in the list above means
    // changing this index.
    cab.items[2].align = Qt::AlignRight | Qt::AlignTop;
    cab.items[2].font = FontSpec{QStringLiteral("Arial"), 7, false};
    struct Coluna {
        const char *titulo, *campo;
        double largura;
        const char *formato;
        bool direita;
    };
    // The widths are in millimetres and add up to 184; they are not scaled to W. A null format
    // prints the value without a mask. The totals in the summary repeat some of these widths, so a
    // change here has to be made there too.
    const Coluna colunas[] = {{"Filial", "FilialLancamento", 11, nullptr, false},   {"Controle", "Controle", 22, nullptr, false},
                              {"Nota Fiscal", "NotaFiscal", 20, nullptr, false},    {"Série", "SerieDaNota", 12, nullptr, false},
                              {"Serviço", "Servico", 12, nullptr, false},           {"Volumes", "Volumes", 15, "0", true},
                              {"Peso", "Peso", 20, "#,##0.000", true},              {"Valor", "ValorDaNota", 24, "#,##0.00", true},
                              {"Pedido", "OrdemDeCompraAlternativo", 30, nullptr, false}, {"Entrega", "DataDeEntrega", 18, "dd/mm/yyyy", false}};
    double x = 0;
    for (const Coluna &col : colunas) {
        cab.items << rotuloDep(QString::fromUtf8(col.titulo).trimmed(), x + (col.direita || x == 0 ? 0 : 1.5), 23, col.largura - 1, 7, true,
                               col.direita ? Qt::AlignRight : Qt::AlignLeft);
        // Copied into strings that the closure captures by value, since it runs long after this
        // loop has ended.
        const QString campo = QLatin1String(col.campo), formato = col.formato ? QLatin1String(col.formato) : QString();
        // a left-aligned column keeps clear of the right-aligned one before it
        const double folga = col.direita || x == 0 ? 0 : 1.5;
        // For example, Valor starts at 112 and is 23 wide, so its figures end at 135; Pedido
        // starts at 136 plus 1.5, which leaves 2.5 mm between them. The margin is taken off the
        // width as well, so the right edge of the column does not move.
        rep->detail.items << expressaoDep(x + folga, col.largura - 1 - folga, [campo, formato](const print::RowSource *r) {
            // With no row or a null value the cell stays blank. Only strings are trimmed; numbers
            // and dates keep their type so that the format mask can apply.
            const QVariant v = r ? r->value(campo) : QVariant();
            return v.isNull() ? QString() : print::displayText(v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v, formato);
        }, col.direita);
        x += col.largura;
    }
    cab.items << ReportItem::line(QRectF(0, 27.5, W, 0));
    // The rule lies at 27.5, so this height leaves 1.5 mm before the first row.
    cab.heightMm = 29;
    // the totals are summed as the rows print
    rep->detail.beforePrint = [t, &linhas](Band &) {
        // Reads the current row straight from the source. A null value converts to zero and so
        // leaves its sum unchanged.
        t->volumes += linhas.value(QStringLiteral("Volumes")).toLongLong();
        t->peso += linhas.value(QStringLiteral("Peso")).toDouble();
        t->valor += linhas.value(QStringLiteral("ValorDaNota")).toDouble();
        return true;
    };
    rep->detail.heightMm = 4;
    rep->summary.enabled = true;
    // Left edge of the Volumes column, 77: the widths of the five columns before it. Peso follows
    // at 92 and Valor at 112, with the same widths as in the detail, so each total lines up under
    // its figures.
    const double xVolumes = 11 + 22 + 20 + 12 + 12;
    rep->summary.items << ReportItem::line(QRectF(0, 0.5, W, 0)) << rotuloDep(QStringLiteral("Totais"), 0, 1.5, 40, 7, true)
                       << expressaoDep(xVolumes, 14, [t](const print::RowSource *) { return QString::number(t->volumes); }, true)
                       << expressaoDep(xVolumes + 15, 19, [t](const print::RowSource *) { return print::displayText(t->peso, QStringLiteral("#,##0.000")); }, true)
                       << expressaoDep(xVolumes + 35, 23, [t](const print::RowSource *) { return print::displayText(t->valor, QStringLiteral("#,##0.00")); }, true);
    // Items 0 and 1, the rule and the label, already have their height. The three sums from index
    // 2 on were made at the top of the band and are brought down level with the label.
    for (int i = 2; i < rep->summary.items.size(); ++i)
        rep->summary.items[i].rectMm.moveTop(1.5);
    rep->summary.heightMm = 7;
    return rep;
}

// Without a broker the screen uses the licence connection of the shared data module. It deletes
// itself when closed, so it must be created with new and not be used after close().
TForm_RelatorioDeNotasNoDepositoMinuta::TForm_RelatorioDeNotasNoDepositoMinuta(remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QStringLiteral("Form_RelatorioDeNotasNoDepositoMinuta"));
    setWindowTitle(QStringLiteral("Relatório de Notas no Depósito (Minuta)"));
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Notas = new data::ClientDataSet(this);
    ClientDataSet_Notas->setObjectName(QStringLiteral("ClientDataSet_Notas"));
    ClientDataSet_Notas->setRemoteServer(m_licenca);
    ClientDataSet_Notas->setProviderName(QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *cliente = new QHBoxLayout;
    cliente->addWidget(new QLabel(QStringLiteral("Cliente")));
    Edit_Cnpj = new QLineEdit;
    Edit_Cnpj->setObjectName(QStringLiteral("Edit_Cnpj"));
    // Read-only, so the user cannot type a number here; it arrives through EscolheCliente,
    // trimmed, as the table holds it.
    Edit_Cnpj->setReadOnly(true);
    Edit_Cnpj->setMaximumWidth(150);
    cliente->addWidget(Edit_Cnpj);
    BitBtn_Cliente = new QPushButton(QStringLiteral("..."));
    BitBtn_Cliente->setObjectName(QStringLiteral("BitBtn_Cliente"));
    BitBtn_Cliente->setToolTip(QStringLiteral("Clique aqui para localizar o Cliente"));
    BitBtn_Cliente->setMaximumWidth(32);
    cliente->addWidget(BitBtn_Cliente);
    Edit_RazaoSocial = new QLineEdit;
    Edit_RazaoSocial->setObjectName(QStringLiteral("Edit_RazaoSocial"));
    Edit_RazaoSocial->setReadOnly(true);
    cliente->addWidget(Edit_RazaoSocial, 1);
    raiz->addLayout(cliente);
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(QStringLiteral("Período")));
    DateTimePicker_Inicio = new cv::ui::DateEdit(QDate::currentDate());
    DateTimePicker_Fim = new cv::ui::DateEdit(QDate::currentDate());
    for (QDateEdit *d : {DateTimePicker_Inicio, DateTimePicker_Fim}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        periodo->addWidget(d);
    }
    DateTimePicker_Inicio->setObjectName(QStringLiteral("DateTimePicker_Inicio"));
    DateTimePicker_Fim->setObjectName(QStringLiteral("DateTimePicker_Fim"));
    periodo->addStretch(1);
    BitBtn_Imprimir = new QPushButton(QStringLiteral("Imprimir"));
    BitBtn_Imprimir->setObjectName(QStringLiteral("BitBtn_Imprimir"));
    BitBtn_Fechar = new QPushButton(QStringLiteral("&Fechar"));
    BitBtn_Fechar->setObjectName(QStringLiteral("BitBtn_Fechar"));
    periodo->addWidget(BitBtn_Imprimir);
    periodo->addWidget(BitBtn_Fechar);
    raiz->addLayout(periodo);
    raiz->addStretch(1);
    resize(620, 130);

    connect(BitBtn_Cliente, &QPushButton::clicked, this, [this] {
        // An empty answer leaves the client chosen before in place.
        const QString cnpj = shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes"));
        if (!cnpj.isEmpty())
            EscolheCliente(cnpj);
    });
    // The lambda drops the checked flag of the signal and lets pdf take its default, so the button
    // opens the preview.
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
}

// Both fields change together or not at all: if the query fails or finds nobody, the previous
// client stays. A dataset of its own keeps the lookup apart from the one that holds the invoices.
void TForm_RelatorioDeNotasNoDepositoMinuta::EscolheCliente(const QString &cnpj)
{
    data::ClientDataSet c;
    c.setRemoteServer(m_licenca);
    c.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // The order of the test matters, as isEmpty is asked only once the query has opened.
    if (!shell::AbreConsulta(c, QStringLiteral("Select Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep "
                                               "From CLIENTE where Cnpj=:Cnpj"),
                             {data::Param{QStringLiteral("Cnpj"), cnpj.left(20)}}) ||
        c.isEmpty())
        return;
    Edit_Cnpj->setText(c.fieldByName(QStringLiteral("Cnpj"))->asString().trimmed());
    Edit_RazaoSocial->setText(c.fieldByName(QStringLiteral("RazaoSocial"))->asString().trimmed());
}

// Returns true only after the report was shown or exported, and false when the query fails or
// finds no rows. An empty pdf name means preview, any other is the file to write.
bool TForm_RelatorioDeNotasNoDepositoMinuta::Imprimir(const QString &pdf)
{
    const ConsultaDoDeposito q = consultaDeNotasNoDeposito(Edit_Cnpj->text(), DateTimePicker_Inicio->date(), DateTimePicker_Fim->date());
    data::ClientDataSet &n = *ClientDataSet_Notas;
    if (!shell::AbreConsulta(n, q.sql, q.params))
        return false;
    if (n.isEmpty()) {
        n.close();
        ui::showMessage(QStringLiteral("Não há notas no depósito para o cliente/período informado"));
        return false;
    }
    // The rows move to a local packet so that the dataset can be closed before printing. Packet
    // and source are declared ahead of rep and are therefore destroyed after it, which its
    // pointers into the source require.
    const data::DataPacket linhas = n.data();
    n.close();
    print::PacketRowSource fonte(linhas);
    // The workstation clock is only the fallback: the server's time replaces it, and if that call
    // throws, the report still prints with the local time.
    QDateTime agora = QDateTime::currentDateTime();
    try {
        agora = m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor"), {}).toDateTime();
    } catch (const std::exception &) {
    }
    auto rep = RelatorioDeNotasNoDeposito(fonte, {shell::Config().RazaoSocial.trimmed(), Edit_Cnpj->text(), Edit_RazaoSocial->text(),
                                                  DateTimePicker_Inicio->date(), DateTimePicker_Fim->date(), agora});
    if (pdf.isEmpty())
        rep->preview();
    else
        rep->exportPdf(pdf);
    return true;
}

// Ctrl must be the only modifier, so Ctrl+Shift+K goes on to QWidget like any other key. Closing
// also destroys the screen, hence the return straight after it.
void TForm_RelatorioDeNotasNoDepositoMinuta::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

// Must run before the screen is opened by name. The factory gives no parent and no broker, so the
// screen takes the shared connection and frees itself on closing.
void registraTelaNotasNoDeposito()
{
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeNotasNoDepositoMinuta"), [] { return new TForm_RelatorioDeNotasNoDepositoMinuta; });
}

} // namespace cv::billoflading
