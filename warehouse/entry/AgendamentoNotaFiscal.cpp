/*
 * Books dock slots for the entry invoices of one supplier. The supplier box feeds listar, which
 * reads the invoices, numbers them by arrival date and reads one offer of slots per date group.
 * linhaAtual shows the offer of the current row, marca and escolheHorario write the mark and the
 * time into m_linhas, and confirmar sends the marked rows to the server in one call and lists
 * again. m_linhas holds the state, and mostraLinha redraws the grid from it; m_ofertas and
 * m_escolhidos run in parallel, both indexed by a row's grupo.
 */
#include "warehouse/entry/AgendamentoNotaFiscal.h"
#include "warehouse/entry/ImportarNotaFiscalEntrada.h"

#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "warehouse/RegrasDoArmazem.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::warehouse {

namespace {

QString agUtf8(const char *t) { return QString::fromUtf8(t); }
// The type defaults to String, so a date has to be passed with FieldType::DateTime, as the callers
// below do.
data::Param agParametro(const char *nome, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return data::Param{QString::fromLatin1(nome), v, t};
}
// Midnight at the start of the day, used for the date bounds of the queries: "from today" then
// includes an arrival stored for today at any hour.
QDateTime agInicioDoDia(const QDate &d) { return QDateTime(d, QTime(0, 0)); }
// A null or unreadable value gives an invalid date, which agTextoDaData turns into an empty cell.
QDate agDataDe(const QVariant &v) { return v.toDateTime().date(); }
QString agTextoDaData(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// Bound as the situation in both the supplier query and the invoice query, so a supplier is
// offered by the same status its invoices are listed by.
constexpr auto AgAguardandoRomaneio = "AGUARDANDO ROMANEIO";
// A supplier is offered while it has an unscheduled invoice waiting for a receiving list whose
// order of this branch arrives today or later.
constexpr auto SqlAgFornecedores =
    "Select Distinct Ped.Remetente, Rem.Fantasia From Pedido Ped Left Join Cliente Rem on (Ped.Remetente = Rem.Cnpj) "
    "Join PedidoNotaFiscalDeEntrada Pnf on (Ped.Controle = Pnf.ControlePedido and Ped.FilialLancamento = Pnf.FilialLancamento) "
    "Join NotaFiscalDeEntrada Nfe on (Pnf.ControleNotaFiscal = Nfe.Controle and Pnf.FilialLancamento = Nfe.FilialLancamento) "
    "Where Nfe.Situacao = :P1 and Nfe.FilialLancamento = :P0 and Ped.ChegadaDaMercadoria >= :P2 and Nfe.CodigoAgendamento is null "
    "Order by Rem.Fantasia";
// The numbers of the parameters differ from the supplier query: here P1 is the supplier, P2 the
// situation and P3 the first arrival date. The order by arrival matters beyond the display,
// because gruposPorChegada compares neighbouring rows and would split a date whose rows were
// scattered.
constexpr auto SqlAgNotas =
    "Select Nfe.FilialLancamento, Nfe.Controle as ControleNotaFiscal, Nfe.NotaFiscal, Ped.Pedido, Ped.Destinatario, "
    "Des.Fantasia as NomeDestinatario, Nfe.Emissao, Ped.ChegadaDaMercadoria, Nfe.Entrada, Ped.Entregar, Ped.SaidaDaMercadoria, Nfe.TotalDaNota "
    "From Pedido Ped "
    "Join PedidoNotaFiscalDeEntrada Pnf on (Ped.Controle = Pnf.ControlePedido and Ped.FilialLancamento = Pnf.FilialLancamento) "
    "Join NotaFiscalDeEntrada Nfe on (Pnf.ControleNotaFiscal = Nfe.Controle and Pnf.FilialLancamento = Nfe.FilialLancamento) "
    "Left Join Cliente Des on (Ped.Destinatario = Des.Cnpj) "
    "Where Nfe.Situacao = :P2 and Nfe.FilialLancamento = :P0 and Nfe.Remetente = :P1 and Nfe.CodigoAgendamento is null "
    "and Ped.ChegadaDaMercadoria >= :P3 Order by Ped.ChegadaDaMercadoria, Nfe.NotaFiscal";
// The slots of the branch's docks from ten days before the arrival date to its end, free or the supplier's.
constexpr auto SqlAgHorarios =
    "Select Distinct Data From Agenda Where Filial = :P0 and Data >= :P1 and Data < :P2 and (Fornecedor = :P3 or Disponivel = 'SIM') "
    "Order by Data desc";

// The order must match the header labels set in the constructor, since both are plain column
// positions. ColColunas stays last: it is the column count given to the model.
enum ColunaDoAgendamento { ColMarcar, ColNFiscal, ColEmissao, ColChegada, ColEntrada, ColEntregar, ColSaida, ColDestinatario, ColNome, ColTotal, ColAgendadoPara, ColColunas };

} // namespace

TForm_Agendamento_Nota_Fiscal::TForm_Agendamento_Nota_Fiscal(remote::ConnectionBroker *logistica, QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    setObjectName(QStringLiteral("Form_Agendamento_Nota_Fiscal"));
    setWindowTitle(QStringLiteral("Agendamento de Notas Fiscais "));
    // The window deletes itself when closed, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *l = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar_Agendamento"));
    ToolButton_Confirmar = new QToolButton(barra);
    ToolButton_Confirmar->setObjectName(QStringLiteral("ToolButton_Confirmar"));
    ToolButton_Confirmar->setText(QStringLiteral("&Confirmar F6"));
    ToolButton_Confirmar->setShortcut(QKeySequence(Qt::Key_F6));
    // Stays disabled until listar has found at least one invoice.
    ToolButton_Confirmar->setEnabled(false);
    barra->addWidget(ToolButton_Confirmar);
    connect(ToolButton_Confirmar, &QToolButton::clicked, this, &TForm_Agendamento_Nota_Fiscal::confirmar);
    ToolButton_Importar = new QToolButton(barra);
    ToolButton_Importar->setObjectName(QStringLiteral("ToolButton_Importar"));
    ToolButton_Importar->setText(QStringLiteral("Importar NF-e"));
    barra->addWidget(ToolButton_Importar);
    connect(ToolButton_Importar, &QToolButton::clicked, this, &TForm_Agendamento_Nota_Fiscal::importar);
    auto *fechar = new QToolButton(barra);
    fechar->setObjectName(QStringLiteral("ToolButton_Fechar"));
    fechar->setText(QStringLiteral("&Fechar"));
    barra->addWidget(fechar);
    connect(fechar, &QToolButton::clicked, this, &QWidget::close);
    l->addWidget(barra);

    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Fornecedor:"), this));
    ComboBox_Fornecedor = new QComboBox(this);
    ComboBox_Fornecedor->setObjectName(QStringLiteral("ComboBox_Fornecedor"));
    ComboBox_Fornecedor->setMinimumWidth(360);
    topo->addWidget(ComboBox_Fornecedor);
    Button_Listar = new QPushButton(QStringLiteral("Listar "), this);
    Button_Listar->setObjectName(QStringLiteral("Button_Listar"));
    // Hidden until a supplier is chosen; the currentIndexChanged handler below shows it for an
    // index of 0 or more.
    Button_Listar->setVisible(false);
    topo->addWidget(Button_Listar);
    topo->addSpacing(24);
    topo->addWidget(new QLabel(QStringLiteral("Agendar para:"), this));
    ComboBox_AgendarPara = new QComboBox(this);
    ComboBox_AgendarPara->setObjectName(QStringLiteral("ComboBox_AgendarPara"));
    ComboBox_AgendarPara->setMinimumWidth(160);
    ComboBox_AgendarPara->setEnabled(false);
    topo->addWidget(ComboBox_AgendarPara);
    topo->addStretch();
    l->addLayout(topo);

    m_modelo = new QStandardItemModel(0, ColColunas, this);
    m_modelo->setHorizontalHeaderLabels({QStringLiteral("Marcar"), QStringLiteral("N. Fiscal"), QStringLiteral("Dt. Emissao Pedido Cliente"),
                                         QStringLiteral("Dt.(limite) Recto. Operador"), QStringLiteral("Dt. Recto. Merc. Operador"),
                                         QStringLiteral("Dt. Entrega Pedido Cliente"), agUtf8("Dt. Prev. Saída Operador"), agUtf8("Destinatário"),
                                         QStringLiteral("Nome"), QStringLiteral("Total NF"), QStringLiteral("Agendado Para:")});
    DBGrid_Notas = new QTableView(this);
    DBGrid_Notas->setObjectName(QStringLiteral("DBGrid_Notas"));
    DBGrid_Notas->setModel(m_modelo);
    DBGrid_Notas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Notas->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_Notas->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid_Notas->verticalHeader()->setVisible(false);
    l->addWidget(DBGrid_Notas);

    connect(ComboBox_Fornecedor, &QComboBox::currentIndexChanged, this, [this](int i) { Button_Listar->setVisible(i >= 0); });
    connect(Button_Listar, &QPushButton::clicked, this, &TForm_Agendamento_Nota_Fiscal::listar);
    // activated is emitted for a choice of the user and not for setCurrentIndex, so linhaAtual can
    // refill this box without marking a row.
    connect(ComboBox_AgendarPara, &QComboBox::activated, this, &TForm_Agendamento_Nota_Fiscal::escolheHorario);
    // The selection model belongs to the model set on the view, so this connection has to come
    // after setModel.
    connect(DBGrid_Notas->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual, const QModelIndex &) { linhaAtual(atual.isValid() ? atual.row() : -1); });
    // linhaAtual runs before marca because marca takes the time from "Agendar para:", which must
    // already show the offer of the clicked row.
    connect(DBGrid_Notas, &QTableView::clicked, this, [this](const QModelIndex &i) {
        linhaAtual(i.row());
        if (i.column() == ColMarcar)
            marca(i.row());
    });
    resize(1100, 520);
    // Comes after the connections, so that the final setCurrentIndex(-1) also reaches the handler
    // that hides "Listar ".
    carregaFornecedores();
}

TForm_Agendamento_Nota_Fiscal::~TForm_Agendamento_Nota_Fiscal() = default;

// Refills the supplier box and leaves nothing chosen. It runs at construction and again when the
// import window closes; the invoices already listed stay as they are.
void TForm_Agendamento_Nota_Fiscal::carregaFornecedores()
{
    ComboBox_Fornecedor->clear();
    try {
        const data::DataPacket p = registers::consulta(
            m_logistica, QLatin1String(SqlAgFornecedores),
            {agParametro("P0", shell::Config().Filial.trimmed()), agParametro("P1", QLatin1String(AgAguardandoRomaneio)),
             agParametro("P2", agInicioDoDia(QDate::currentDate()), data::FieldType::DateTime)});
        // The CNPJ has to come first in the text: listar cuts the supplier's key out of the first
        // 18 characters, the length of "99.999.999/9999-99".
        for (const auto &r : p.rows)
            ComboBox_Fornecedor->addItem(r.value(0).toString().trimmed() + QStringLiteral("- ") + r.value(1).toString().trimmed());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // the list always held one item, so "nobody to schedule" reads as an empty supplier
    if (ComboBox_Fornecedor->count() == 0)
        ComboBox_Fornecedor->addItem(QStringLiteral("- "));
    // Adding the first item to an empty combo box selects it, so without this the first supplier
    // would appear chosen and "Listar " would show.
    ComboBox_Fornecedor->setCurrentIndex(-1);
}

// Builds the listing anew: marks, chosen times and offers of the previous one are dropped. The
// rows are read first, then grouped, and the slots are read once per group instead of once per
// invoice.
void TForm_Agendamento_Nota_Fiscal::listar()
{
    m_ofertas.clear();
    m_escolhidos.clear();
    m_linhas.clear();
    m_atual = -1;
    m_fornecedor = ComboBox_Fornecedor->currentText().left(18).trimmed();
    const QString filial = shell::Config().Filial.trimmed();
    try {
        const data::DataPacket p = registers::consulta(
            m_logistica, QLatin1String(SqlAgNotas),
            {agParametro("P0", filial), agParametro("P1", m_fornecedor), agParametro("P2", QLatin1String(AgAguardandoRomaneio)),
             agParametro("P3", agInicioDoDia(QDate::currentDate()), data::FieldType::DateTime)});
        // Runs parallel to m_linhas, one date per row, so that the group numbers returned for it
        // can be assigned by the same index.
        QList<QDate> chegadas;
        for (const auto &r : p.rows) {
            Linha l;
            l.filialLancamento = r.value(0).toString().trimmed();
            l.controleNotaFiscal = r.value(1).toString().trimmed();
            l.notaFiscal = r.value(2).toString().trimmed();
            l.pedido = r.value(3).toString().trimmed();
            l.destinatario = r.value(4).toString().trimmed();
            l.nomeDestinatario = r.value(5).toString().trimmed().left(30);
            l.emissao = agDataDe(r.value(6));
            l.chegada = agDataDe(r.value(7));
            l.entrada = agDataDe(r.value(8));
            l.entregar = agDataDe(r.value(9));
            l.saida = agDataDe(r.value(10));
            l.totalDaNota = r.value(11).toDouble();
            chegadas.append(l.chegada);
            m_linhas.append(l);
        }
        const QList<int> grupos = gruposPorChegada(chegadas);
        for (qsizetype i = 0; i < m_linhas.size(); ++i) {
            m_linhas[i].grupo = grupos[i];
            // Groups are numbered 0, 1, 2 in row order, so a number below the size of m_ofertas
            // already has its offer. Arrivals on the 10th, 10th and 12th give groups 0, 0 and 1:
            // the slots are read at the first and third rows and skipped at the second.
            if (grupos[i] < m_ofertas.size())
                continue;
            // The window runs from midnight ten days earlier up to, but not including, midnight
            // after the arrival day. For an arrival on the 20th that is the 10th at 00:00 to
            // before the 21st at 00:00, so the slots of the 20th itself count.
            const QDate d = m_linhas[i].chegada;
            QList<QDateTime> horarios;
            for (const auto &r : registers::consulta(m_logistica, QLatin1String(SqlAgHorarios),
                                                     {agParametro("P0", filial), agParametro("P1", agInicioDoDia(d.addDays(-10)), data::FieldType::DateTime),
                                                      agParametro("P2", agInicioDoDia(d.addDays(1)), data::FieldType::DateTime),
                                                      agParametro("P3", m_fornecedor)})
                                     .rows)
                horarios.append(r.value(0).toDateTime());
            m_ofertas.append(ofertaDeHorarios(horarios));
            // Appended together with the offer to keep both lists the same length. Index 0
            // preselects the latest slot, since the times come newest first.
            m_escolhidos.append(0);
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Removing the rows before setting the new count discards the old cells, so nothing of the
    // previous listing is left in a row.
    m_modelo->removeRows(0, m_modelo->rowCount());
    m_modelo->setRowCount(int(m_linhas.size()));
    for (int i = 0; i < m_linhas.size(); ++i)
        mostraLinha(i);
    DBGrid_Notas->resizeColumnsToContents();
    ToolButton_Confirmar->setEnabled(!m_linhas.isEmpty());
    ComboBox_AgendarPara->clear();
    ComboBox_AgendarPara->setEnabled(!m_ofertas.isEmpty());
    // Making the first row current emits currentRowChanged, and through it linhaAtual fills
    // "Agendar para:" with the offer of that row.
    if (!m_linhas.isEmpty())
        DBGrid_Notas->setCurrentIndex(m_modelo->index(0, ColNFiscal));
}

// Replaces the cells of one row with new ones built from its Linha; the model owns the items and
// deletes those it replaces. The check mark comes from selecao, so a change must be made in
// m_linhas first and then shown by this call.
void TForm_Agendamento_Nota_Fiscal::mostraLinha(int i)
{
    const Linha &l = m_linhas[i];
    auto *marca = new QStandardItem;
    marca->setCheckable(true);
    marca->setCheckState(l.selecao ? Qt::Checked : Qt::Unchecked);
    m_modelo->setItem(i, ColMarcar, marca);
    const auto celula = [&](int coluna, const QString &texto, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        auto *item = new QStandardItem(texto);
        item->setTextAlignment(a);
        m_modelo->setItem(i, coluna, item);
    };
    celula(ColNFiscal, l.notaFiscal);
    celula(ColEmissao, agTextoDaData(l.emissao));
    celula(ColChegada, agTextoDaData(l.chegada));
    celula(ColEntrada, agTextoDaData(l.entrada));
    celula(ColEntregar, agTextoDaData(l.entregar));
    celula(ColSaida, agTextoDaData(l.saida));
    celula(ColDestinatario, l.destinatario);
    celula(ColNome, l.nomeDestinatario);
    celula(ColTotal, text::formatFloat(u"#,##0.00", l.totalDaNota), Qt::AlignRight | Qt::AlignVCenter);
    celula(ColAgendadoPara, l.agendadoPara.isValid() ? textoDoHorario(l.agendadoPara) : QString());
}

// An index outside the listing becomes -1, meaning no current row, and leaves the slot box empty.
// Otherwise the box is refilled with the offer of the row's group, at the slot chosen last for
// that group.
void TForm_Agendamento_Nota_Fiscal::linhaAtual(int linha)
{
    m_atual = linha >= 0 && linha < m_linhas.size() ? linha : -1;
    ComboBox_AgendarPara->clear();
    ComboBox_AgendarPara->setEnabled(!m_ofertas.isEmpty());
    if (m_atual < 0)
        return;
    const int grupo = m_linhas[m_atual].grupo;
    // The time itself travels as item data; marca and escolheHorario read it from there and never
    // parse the text shown.
    for (const QDateTime &h : m_ofertas.value(grupo))
        ComboBox_AgendarPara->addItem(textoDoHorario(h), h);
    // The count is tested first because qBound needs a lower limit no higher than the upper one,
    // and an empty box would give 0 and -1.
    if (ComboBox_AgendarPara->count() > 0)
        ComboBox_AgendarPara->setCurrentIndex(qBound(0, m_escolhidos.value(grupo), ComboBox_AgendarPara->count() - 1));
}

// Toggles the mark of a row. Marking takes the slot now shown in "Agendar para:", and unmarking
// clears the time, so a row marked again gets the slot shown at that moment.
void TForm_Agendamento_Nota_Fiscal::marca(int linha)
{
    if (linha < 0 || linha >= m_linhas.size())
        return;
    if (linha != m_atual)
        linhaAtual(linha);
    Linha &l = m_linhas[linha];
    l.selecao = !l.selecao;
    l.agendadoPara = l.selecao ? ComboBox_AgendarPara->currentData().toDateTime() : QDateTime();
    mostraLinha(linha);
}

// Gives the slot to the current row and marks it too, so no click on the check column is needed.
// Rows of the same group that are already marked keep their time; the choice is merely what the
// box will propose for them from now on.
void TForm_Agendamento_Nota_Fiscal::escolheHorario(int indice)
{
    if (m_atual < 0 || indice < 0 || indice >= ComboBox_AgendarPara->count())
        return;
    // Changes nothing after a choice in the box itself, and brings the box in line when the method
    // is called directly.
    ComboBox_AgendarPara->setCurrentIndex(indice);
    Linha &l = m_linhas[m_atual];
    if (l.grupo < m_escolhidos.size())
        m_escolhidos[l.grupo] = indice;
    l.selecao = true;
    l.agendadoPara = ComboBox_AgendarPara->itemData(indice).toDateTime();
    mostraLinha(m_atual);
}

// One import window at a time: m_importacao is a QPointer, which turns null by itself once the
// closed dialog is deleted, and then a new one may open. open() returns at once, so the reload
// hangs on the finished signal.
void TForm_Agendamento_Nota_Fiscal::importar()
{
    if (m_importacao)
        return;
    m_importacao = new TForm_ImportarNotaFiscalEntrada(m_logistica, this);
    m_importacao->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_importacao, &QDialog::finished, this, [this] { carregaFornecedores(); });
    m_importacao->open();
}

// Sends a flat argument list: the supplier, then three values per marked row, namely branch,
// invoice control and time. Two marked rows make 1 + 2 x 3 = 7 arguments, and the order must stay
// as the server method reads it.
void TForm_Agendamento_Nota_Fiscal::confirmar()
{
    if (m_linhas.isEmpty())
        return;
    remote::Args args;
    // The supplier of the listing, not the one in the box, which may have been changed since
    // without listing again.
    args.append(m_fornecedor);
    for (const Linha &l : m_linhas)
        if (l.selecao) {
            args.append(l.filialLancamento);
            args.append(l.controleNotaFiscal);
            args.append(QVariant(l.agendadoPara));
        }
    try {
        m_logistica->appServer().call(QStringLiteral("AgendaNotasFiscaisDeEntrada"), args);
    } catch (const data::RemoteError &e) {
        ui::messageBox(agUtf8("Erro ao Agendar Notas fiscais.") + QStringLiteral("\r\r") + e.message(), {}, ui::MessageButtons::Ok,
                       ui::MessageIcon::Warning);
        // On a failure the rows, marks and times stay, so the user can change a slot and confirm
        // again.
        return;
    }
    ui::messageBox(agUtf8("Notas Fiscais agendadas com sucesso!"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
    // the booked invoices leave the list now, so a second click cannot try them again
    listar();
}

} // namespace cv::warehouse
