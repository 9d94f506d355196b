/*
 * Runs the service invoice screen and the service look-up dialog it opens. The invoice is the
 * master data set: items, instalments and observation links are nested in it, and complements are
 * nested in the items. The constructor hangs the rules on data set events, with defaults in
 * onNewRecord and refusals and totals in beforePost, and then builds the pages those events write
 * to. The first show event queues Prepara, which loads the look-up lists and the series and then
 * opens the invoices of the server's day. Later lists come from Consulta, which stays idle until
 * Prepara has found a series. Deletions and new links go through aplicaSeMostrada, which sends
 * them at once unless the invoice itself is being edited.
 */
#include "invoices/NotaFiscalServico.h"
#include "platform/ui/DateEdit.h"

#include "invoices/Consultas.h"
#include "invoices/NFSaidaImpressao.h"
#include "invoices/NotaServicoRegras.h"
#include "invoices/NotaServicoTelas.h"
#include "invoices/PesquisasDaNota.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/ClienteBasico.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::invoices {

using cv::data::ClientDataSet;
using cv::data::Param;
namespace sqlNfs = consulta::notaservico;
namespace regra = notaservico;

namespace {

// Takes plain char strings as UTF-8. The SQL constants pass through here too, as they are char
// strings and the data sets want a QString.
QString u8Nfs(const char *s) { return QString::fromUtf8(s); }
// The field is used without a null test, so the name has to be a field of the set and the set has
// to have its fields. Where a column may be absent, the code below uses findField and tests the
// result instead.
QString campoNfs(const ClientDataSet *ds, const char *campo) { return ds->fieldByName(QLatin1String(campo))->asString(); }
// Writes to the current row, so the data set has to be in edit or insert state. Read-only fields
// are not written this way: the callers lift the flag around the write themselves.
void defineNfs(ClientDataSet *ds, const char *campo, const QVariant &v) { ds->fieldByName(QLatin1String(campo))->setValue(v); }

// Message, then the row is refused without another.
[[noreturn]] void recusaNfs(const QString &mensagem)
{
    // The message comes first because abortOperation does not return. An event that calls this
    // stops at the check, so the lines after it may rely on what was checked, as the instalments'
    // beforeInsert does when it reads *valor.
    ui::showMessage(mensagem);
    data::abortOperation();
}

// Builds the settings the base class needs before this screen's own members exist. The constructor
// calls it in its initialiser list, which is why it is a free function and receives the connection
// as an argument.
cv::ui::RegisterConfig configuracaoNotaServico(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_NotaFiscalServico");
    c.caption = u8Nfs("Notas Fiscais de Serviço");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_NotaFiscalServico"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_NotaFiscalDeServico");
    // The command takes its day as parameter P0, which is not known here. Prepara sets the command
    // again together with P0 before the first open; opening the set earlier would run it without a
    // day.
    c.commandText = u8Nfs(sqlNfs::NotasDoDia);
    c.captions.cadastro = u8Nfs("Manutenção");
    c.captions.anterior = QStringLiteral("F10");
    c.captions.proximo = QStringLiteral("F11");
    c.deleteQuestion = u8Nfs("Confirma Exclusão desta Nota?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando base de dados de NF");
    c.openOnShow = false;   // the series are checked first
    c.columns = {{QStringLiteral("SerieDaNotaFiscal"), u8Nfs("Série da NF"), 80, {}},
                 {QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 90, {}},
                 {QStringLiteral("TotalDaNota"), QStringLiteral("Valor da Nota"), 100, QStringLiteral("###,##0.00")},
                 {QStringLiteral("RazaoSocial"), u8Nfs("Razão Social"), 280, {}},
                 {QStringLiteral("Emissao"), u8Nfs("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                 {QStringLiteral("SituacaoNotaFiscal"), u8Nfs("Situação NF"), 170, {}},
                 {QStringLiteral("SituacaoImpressao"), u8Nfs("Situação Impressão"), 170, {}}};
    return c;
}

// The editavel flag is used twice: novaGrade receives it for the grid and its model, and
// makeGridEditable is then applied to editable grids alone. Grids made with false are for display
// or for choosing a row.
QTableView *gradeNfs(QWidget *pai, const char *nome, ClientDataSet *ds, const QList<data::DataSetModel::Column> &colunas, bool editavel)
{
    QTableView *g = registers::novaGrade(pai, nome, ds, colunas, registers::LinhaAtual::PelaSelecao, editavel);
    if (editavel)
        ui::makeGridEditable(g);
    return g;
}

} // namespace

// --- the service look-up ------------------------------------------------------------------------

TForm_ConsultaServico::TForm_ConsultaServico(remote::ConnectionBroker *licenca, QWidget *parent) : QDialog(parent)
{
    // Builds the dialog without loading it: the data set gets its command here, but the rows come
    // with abre(). The owner can so create it early and decide when to pay for the query.
    setObjectName(QStringLiteral("Form_ConsultaServico"));
    setWindowTitle(u8Nfs("Consulta Serviços"));
    ClientDataSet_ConsultaServico = registers::novoDataSet(this, "ClientDataSet_ConsultaServico", licenca, QStringLiteral("DataSetProvider_Geral"),
                                                           u8Nfs(sqlNfs::TodosOsServicos));
    auto *v = new QVBoxLayout(this);
    auto *h = new QHBoxLayout;
    Edit_Pesquisa = new QLineEdit(this);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    h->addWidget(new QLabel(u8Nfs("Descrição"), this));
    h->addWidget(Edit_Pesquisa, 1);
    v->addLayout(h);
    DBGrid_Servicos = gradeNfs(this, "DBGrid_Servicos", ClientDataSet_ConsultaServico,
                               {{QStringLiteral("CodigoDoServico"), u8Nfs("Código"), 70, {}},
                                {QStringLiteral("DescricaoDoServico"), u8Nfs("Descrição do Serviço"), 320, {}},
                                {QStringLiteral("UnidadeDeMedida"), QStringLiteral("Un"), 50, {}},
                                {QStringLiteral("Preco"), u8Nfs("Preço"), 80, QStringLiteral("0.00")}},
                               false);
    // on the application, ahead of the keyboard navigator that turns Enter on a grid into Tab
    qApp->installEventFilter(this);
    v->addWidget(DBGrid_Servicos, 1);
    auto *b = new QHBoxLayout;
    BitBtn_Ok = new QPushButton(QStringLiteral("OK"), this);
    BitBtn_Ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    BitBtn_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter in a line edit
    // would press it. With both turned off, Enter in the search edit does not accept or close the
    // dialog and is left to the returnPressed handler below.
    BitBtn_Ok->setAutoDefault(false);
    BitBtn_Cancelar->setAutoDefault(false);
    b->addStretch(1);
    b->addWidget(BitBtn_Ok);
    b->addWidget(BitBtn_Cancelar);
    v->addLayout(b);
    connect(BitBtn_Ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The search hangs on leaving the edit, not on a button. Tab, a click on the grid and Enter
    // therefore all lead to the same handler.
    ui::onFieldExit(Edit_Pesquisa, [this] { Edit_PesquisaExit(); }, {BitBtn_Cancelar});
    // Enter does no search of its own: it moves the focus on, and leaving the edit runs
    // Edit_PesquisaExit. Calling the search here as well would run the query twice.
    connect(Edit_Pesquisa, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    Edit_Pesquisa->installEventFilter(this);
    resize(600, 400);
}

// The filter was put on the application object, which outlives this dialog, so it is taken off
// when the dialog goes.
TForm_ConsultaServico::~TForm_ConsultaServico() { qApp->removeEventFilter(this); }

// Loads the list with whatever command the data set holds at that moment: the full list at first,
// or the last search if one was made since. The wait window has to be closed on both ways out, so
// a failure closes it and is then thrown on to the caller.
void TForm_ConsultaServico::abre()
{
    shell::MostraProcessa(u8Nfs("Aguarde! Pesquisando base de dados de Serviços"));
    try {
        ClientDataSet_ConsultaServico->open();
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
}

// Replaces the list with the services whose description matches the typed text. Blank text returns
// early and leaves the present list alone, so passing through the empty edit costs no query.
void TForm_ConsultaServico::Edit_PesquisaExit()
{
    const QString texto = Edit_Pesquisa->text();
    if (texto.trimmed().isEmpty())
        return;
    ClientDataSet *ds = ClientDataSet_ConsultaServico;
    // The set is closed first so that the open below runs the new command with the new parameter,
    // and not the rows already loaded.
    ds->close();
    ds->setCommandText(u8Nfs(sqlNfs::ServicosPorDescricao));
    // EscapaLike handles the typed text first and the wildcard is added after it, so the one %
    // that works as a wildcard is the last. Typing LAV sends LAV%, which matches descriptions that
    // begin with LAV. The text goes as typed, without the trimming used in the test above.
    ds->setParam(QStringLiteral("P0"), shell::EscapaLike(texto) + u'%');
    ds->open();
    if (ds->isEmpty()) {
        ui::showMessage(QStringLiteral("Nenhum registro foi encontrado!"));
        // The handler runs while the focus is still on its way to another widget. Setting it
        // directly would be undone by that change, so the return to the edit waits for the next
        // turn of the event loop.
        QTimer::singleShot(0, Edit_Pesquisa, [this] { Edit_Pesquisa->setFocus(); });
        return;
    }
    // after the focus change that left the edit
    QTimer::singleShot(0, DBGrid_Servicos, [this] {
        // Besides the focus the grid needs a current cell, so that Enter acts on a row at once.
        // The row count is tested again because this runs later, when the model may have changed.
        DBGrid_Servicos->setFocus();
        if (QAbstractItemModel *m = DBGrid_Servicos->model(); m && m->rowCount() > 0)
            DBGrid_Servicos->setCurrentIndex(m->index(0, 0));
    });
}

void TForm_ConsultaServico::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Queued so that the focus is set after Qt has finished showing the dialog. As the dialog is
    // kept and shown again for each look-up, this puts the cursor back in the search edit each
    // time.
    QTimer::singleShot(0, Edit_Pesquisa, [this] { Edit_Pesquisa->setFocus(); });
}

// Sees the key presses of the whole application, since the filter sits on qApp. Each case
// therefore has to test what was watched or which window is active before it takes a key; the rest
// goes on to QDialog.
bool TForm_ConsultaServico::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Enter on the services grid counts as OK. Returning true ends the event here; if it went
        // on, the keyboard navigator would turn it into a Tab and the choice would not be made.
        if (watched == DBGrid_Servicos && enter) {
            BitBtn_Ok->click();
            return true;
        }
        // The active-window test keeps this dialog, which exists as long as the invoice screen
        // does, from taking Ctrl+K while another window is in use.
        if (k->key() == Qt::Key_K && k->modifiers() == Qt::ControlModifier && isActiveWindow()) {
            registers::capturaNoCtrlK(this, k);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- the invoice screen --------------------------------------------------------------------------

TForm_NotaFiscalServico::TForm_NotaFiscalServico(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                                 remote::ConnectionBroker *logistica, QWidget *parent)
    : RegisterScreen(configuracaoNotaServico(registers::conexao(operacional, registers::Servidor::Operacional)), parent),
      m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca)), m_logistica(logistica)
{
    // The base class is built before the members, so the operational connection is resolved once
    // for its settings and once more for m_operacional. The invoice data set belongs to the base's
    // settings; the name used here is a second pointer to that same set.
    ClientDataSet_NotaFiscalServico = dataSet();
    ClientDataSet *nota = ClientDataSet_NotaFiscalServico;
    registers::ordenaPeloTitulo(grid());

    // The details have no provider or command of their own: each reads its rows from a data set
    // field of its master. The complements hang on the items, not on the invoice, so they follow
    // the current item, while instalments and observation links follow the invoice.
    ClientDataSet_NFServicoItem = new ClientDataSet(this);
    ClientDataSet_NFServicoItem->setObjectName(QStringLiteral("ClientDataSet_NFServicoItem"));
    ClientDataSet_NFServicoItem->setDataSetField(nota, QStringLiteral("SQLDataSet_NFServicoItem"));
    ClientDataSet_NFServicoItemCompto = new ClientDataSet(this);
    ClientDataSet_NFServicoItemCompto->setObjectName(QStringLiteral("ClientDataSet_NFServicoItemCompto"));
    ClientDataSet_NFServicoItemCompto->setDataSetField(ClientDataSet_NFServicoItem, QStringLiteral("SQLDataSet_NFServicoItemCompto"));
    ClientDataSet_NotaFiscalDuplicatas = new ClientDataSet(this);
    ClientDataSet_NotaFiscalDuplicatas->setObjectName(QStringLiteral("ClientDataSet_NotaFiscalDuplicatas"));
    ClientDataSet_NotaFiscalDuplicatas->setDataSetField(nota, QStringLiteral("SQLDataSet_NotaFiscalDuplicatas"));
    ClientDataSet_NFSObs = new ClientDataSet(this);
    ClientDataSet_NFSObs->setObjectName(QStringLiteral("ClientDataSet_NFSObs"));
    ClientDataSet_NFSObs->setDataSetField(nota, QStringLiteral("SQLDataSet_NFSObs"));

    const QString geral = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_Filial = registers::novoDataSet(this, "ClientDataSet_Filial", m_licenca, geral, u8Nfs(sqlNfs::Filiais));
    ClientDataSet_CondicaoDeFaturamento = registers::novoDataSet(this, "ClientDataSet_CondicaoDeFaturamento", m_licenca,
                                                                 QStringLiteral("DataSetProvider_CondicaoDeFaturamen"), u8Nfs(sqlNfs::Condicoes));
    // The terms of a condition are nested in the condition. LancamentoAutomatico relies on this:
    // it locates the condition by its code and then reads this set, which holds the terms of the
    // located row.
    ClientDataSet_CondicaoPrazo = new ClientDataSet(this);
    ClientDataSet_CondicaoPrazo->setObjectName(QStringLiteral("ClientDataSet_CondicaoPrazo"));
    ClientDataSet_CondicaoPrazo->setDataSetField(ClientDataSet_CondicaoDeFaturamento, QStringLiteral("SQLDataSet_CondicaoPrazo"));
    // A separate, plain list of conditions for the combo box on the maintenance page. Keeping it
    // apart from the set above means that choosing in the combo does not move the set the
    // automatic split locates in.
    ClientDataSet_ConsultaCondFatur = registers::novoDataSet(this, "ClientDataSet_ConsultaCondFatur", m_licenca,
                                                             QStringLiteral("DataSetProvider_ConsultaCondFatur"), u8Nfs(sqlNfs::EscolhaDeCondicao));
    ClientDataSet_Serie = registers::novoDataSet(this, "ClientDataSet_Serie", m_operacional, geral, u8Nfs(sqlNfs::Series));
    // Opened with a Cnpj parameter each time a client is needed, so it holds the result of the
    // last search and not a list of clients. Close, set the parameter and open again for each use.
    ClientDataSet_Cliente = registers::novoDataSet(this, "ClientDataSet_Cliente", m_operacional, geral, u8Nfs(sqlNfs::ClientePorCnpj));
    ClientDataSet_Obs = registers::novoDataSet(this, "ClientDataSet_Obs", m_operacional, geral, u8Nfs(sqlNfs::LinhasDaObs));
    ClientDataSet_Geral = registers::novoDataSet(this, "ClientDataSet_Geral", m_operacional, geral);

    // --- the invoice's own events ---
    nota->afterOpen = [](ClientDataSet &ds) {
        for (const char *campo : {"Controle", "NotaFiscal", "FilialLancamento", "FilialOrigem"})
            if (data::Field *f = ds.findField(QLatin1String(campo)))
                f->setRequired(false);   // the server's and the printing's
        if (data::Field *f = ds.findField(QStringLiteral("Cnpj")))
            f->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
        for (const char *campo : {"TotalDaNota", "TotalDoIss"})
            if (data::Field *f = ds.findField(QLatin1String(campo)))
                f->setDisplayFormat(QStringLiteral("###,##0.00"));
    };
    // A new invoice starts with the session's branch in both the entering and the origin fields, a
    // provisional control value and both situations at their waiting state. The control is copied
    // into the details as they are created, so it has to be set before any detail row is added.
    nota->onNewRecord = [this](ClientDataSet &ds) {
        const shell::TConfig &cfg = shell::Config();
        defineNfs(&ds, "FilialLancamento", cfg.Filial);
        defineNfs(&ds, "FilialOrigem", cfg.Filial);
        defineNfs(&ds, "SiglaLancamento", cfg.Sigla);
        defineNfs(&ds, "SiglaOrigem", cfg.Sigla);
        defineNfs(&ds, "Controle", QLatin1String(regra::ControleProvisorio));
        defineNfs(&ds, "SituacaoNotaFiscal", QLatin1String(regra::SituacaoAguardandoFaturamento));
        defineNfs(&ds, "SituacaoImpressao", QLatin1String(regra::SituacaoAguardandoImpressao));
        // The issue date is the server's day at midnight, not the workstation's, so a wrong local
        // clock does not reach the invoice. It costs one remote call for each new row.
        defineNfs(&ds, "Emissao", QDateTime(DataDoServidor(), QTime(0, 0)));
    };
    // The order matters here. The refusals come first, so nothing is posted for an invoice that
    // cannot be saved. Pending item and complement rows are posted next, and the totals come last
    // because they are summed from the item rows. If an item is refused, its abort leaves through
    // this event too and the invoice is not saved.
    nota->beforePost = [this](ClientDataSet &ds) {
        if (campoNfs(&ds, "SerieDaNotaFiscal").trimmed().isEmpty())
            recusaNfs(QStringLiteral("Favor escolher a serie da nota fiscal!"));
        if (campoNfs(&ds, "CodigoDeFaturamento").trimmed().isEmpty())
            recusaNfs(u8Nfs("Favor escolher a condição de faturamento!"));
        if (ClientDataSet_NFServicoItem->isEditing())
            ClientDataSet_NFServicoItem->post();
        if (ClientDataSet_NFServicoItemCompto->isEditing())
            ClientDataSet_NFServicoItemCompto->post();
        try {
            // Both totals derive from one sum, so the tax is reckoned on the same amount that is
            // stored as the invoice's total. Values typed into these fields would be replaced
            // here.
            const double total = TotalDosItens();
            defineNfs(&ds, "TotalDaNota", total);
            defineNfs(&ds, "TotalDoIss", regra::issDaNota(total));
        } catch (const std::exception &) {
            // the save goes on with the totals the fields had
        }
    };

    // --- items ---
    ClientDataSet *itens = ClientDataSet_NFServicoItem;
    itens->afterOpen = [this](ClientDataSet &ds) {
        // a detail opens only its own details: the complements follow the items
        if (!ClientDataSet_NFServicoItemCompto->active())
            ClientDataSet_NFServicoItemCompto->open();
        for (const char *campo : {"FilialLancamento", "Controle"})
            if (data::Field *f = ds.findField(QLatin1String(campo)))
                f->setRequired(false);
        // These columns are filled by the code: description and unit from the chosen service, the
        // total in beforePost. The grid is editable, so the read-only flag is what keeps typing
        // out, and each place that writes them has to lift the flag and put it back.
        for (const char *campo : {"DescricaoDoServico", "UnidadeDeMedida", "TotalDoItem"})
            if (data::Field *f = ds.findField(QLatin1String(campo)))
                f->setReadOnly(true);
        for (const char *campo : {"Unitario", "TotalDoItem"})
            if (data::Field *f = ds.findField(QLatin1String(campo)))
                f->setDisplayFormat(QStringLiteral("0.00"));
        if (data::Field *f = ds.findField(QStringLiteral("Quantidade")))
            f->setDisplayFormat(QStringLiteral("0.000"));
    };
    // The item gets its key from the invoice in its present state, provisional control included.
    itens->onNewRecord = [this](ClientDataSet &i) {
        defineNfs(&i, "FilialLancamento", ClientDataSet_NotaFiscalServico->fieldByName(QStringLiteral("FilialLancamento"))->value());
        defineNfs(&i, "Controle", ClientDataSet_NotaFiscalServico->fieldByName(QStringLiteral("Controle"))->value());
    };
    itens->beforePost = [this](ClientDataSet &i) {
        const double quantidade = i.fieldByName(QStringLiteral("Quantidade"))->asFloat();
        // The rule returns the message itself, and an empty string means the quantity is accepted.
        // This check does not go through recusaNfs because the focus has to return to the grid
        // between the message and the abort.
        const QString recusa = regra::recusaDoItem(quantidade);
        if (!recusa.isEmpty()) {
            ui::showMessage(recusa);
            DBGrid_Itens->setFocus();
            data::abortOperation();
        }
        data::Field *total = i.fieldByName(QStringLiteral("TotalDoItem"));
        // The total is reckoned at each post from the quantity and unit price then in the row, so
        // it cannot lag behind a later change of either. The flag is lifted just for this write.
        total->setReadOnly(false);
        total->setValue(regra::totalDoItem(quantidade, i.fieldByName(QStringLiteral("Unitario"))->asFloat()));
        total->setReadOnly(true);
    };
    // Typing a code looks up the service; typing a unit price moves on to the quantity. Both are
    // queued with a zero timer so that the grid's editor finishes with the cell before the row is
    // refilled or the focus moves. A signal without a field, or one that comes while the item is
    // not being edited, is ignored.
    connect(itens, &ClientDataSet::recordChanged, this, [this](data::Field *f) {
        if (!f || !ClientDataSet_NFServicoItem->isEditing())
            return;
        if (f->fieldName().compare(QLatin1String("CodigoDoServico"), Qt::CaseInsensitive) == 0)
            QTimer::singleShot(0, this, [this] { ServicoDoCodigo(); });
        else if (f->fieldName().compare(QLatin1String("Unitario"), Qt::CaseInsensitive) == 0)
            QTimer::singleShot(0, this, [this] { focoNaColunaDoItem(4); });
    });
    // The label follows the rows themselves, not the invoice's TotalDaNota field, which is written
    // just when the invoice is posted. The number is formatted with a point and two decimals and
    // the point becomes a comma: 150.5 shows as 150,50, with no thousands mark.
    connect(itens, &ClientDataSet::dataSetChanged, this, [this] { Label_TotalDaNota->setText(QString::number(TotalDosItens(), 'f', 2).replace(u'.', u',')); });
    connect(itens, &ClientDataSet::recordChanged, this, [this] { Label_TotalDaNota->setText(QString::number(TotalDosItens(), 'f', 2).replace(u'.', u',')); });

    // --- complements ---
    ClientDataSet *compto = ClientDataSet_NFServicoItemCompto;
    compto->afterOpen = [](ClientDataSet &ds) {
        for (const char *campo : {"FilialLancamento", "Controle", "CodigoDoServico", "Linha"})
            if (data::Field *f = ds.findField(QLatin1String(campo)))
                f->setRequired(false);   // from the item; the line number is the server's when left empty
    };
    // The key has one part more than the item's own defaults: the service code ties the line to
    // its item. The item needs its code before a complement is added, or the line starts with an
    // empty one.
    compto->onNewRecord = [this](ClientDataSet &c) {
        for (const char *campo : {"FilialLancamento", "Controle", "CodigoDoServico"})
            defineNfs(&c, campo, ClientDataSet_NFServicoItem->fieldByName(QLatin1String(campo))->value());
    };
    connect(compto, &ClientDataSet::recordChanged, this, [this](data::Field *f) {
        if (!f || !ClientDataSet_NFServicoItemCompto->isEditing() || f->fieldName().compare(QLatin1String("Complemento"), Qt::CaseInsensitive) != 0)
            return;
        // Complements are kept in capitals. The comparison is also what ends the chain: writing
        // the field may signal a change again, and on that second pass the text already equals its
        // capitals, so nothing more is written.
        const QString t = f->asString();
        if (t != t.toUpper())
            f->setValue(t.toUpper());
    });

    // --- instalments ---
    ClientDataSet *dup = ClientDataSet_NotaFiscalDuplicatas;
    dup->afterOpen = [](ClientDataSet &ds) {
        for (const char *campo : {"FilialLancamento", "Controle", "Vencimento"})
            if (data::Field *f = ds.findField(QLatin1String(campo)))
                f->setRequired(false);   // the due date's check has its own message
        if (data::Field *f = ds.findField(QStringLiteral("Valor")))
            f->setDisplayFormat(QStringLiteral("0.00"));
        if (data::Field *f = ds.findField(QStringLiteral("Vencimento")))
            f->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    // Decides whether another instalment may be added and with which value. A pending item is
    // posted first so that TotalDosItens counts it. What is already split is asked of the server
    // by branch and control.
    dup->beforeInsert = [this](ClientDataSet &) {
        if (ClientDataSet_NFServicoItem->isEditing())
            ClientDataSet_NFServicoItem->post();
        ClientDataSet *n = ClientDataSet_NotaFiscalServico;
        const data::DataPacket soma = registers::consulta(
            m_operacional, u8Nfs(sqlNfs::SomaDasDuplicatas),
            {Param{QStringLiteral("P0"), campoNfs(n, "FilialLancamento")}, Param{QStringLiteral("P1"), campoNfs(n, "Controle")}});
        // No row and a null sum both become "no value" instead of 0, and the rule receives that
        // difference as nullopt. An empty result from the rule in turn means that nothing is left
        // to split, and the insertion is refused.
        const QVariant v = soma.rows.isEmpty() ? QVariant() : soma.rows.first().value(0);
        const auto valor = regra::valorDaNovaParcela(TotalDosItens(), v.isNull() ? std::nullopt : std::optional<double>(v.toDouble()));
        if (!valor)
            recusaNfs(QStringLiteral("Duplicatas já estão cadastradas corretamente!\rEsta operação sera cancelada."));
        // The value is known before the row exists, so it waits in a member until onNewRecord can
        // write it. The two events have to be changed together.
        m_valorDaNovaParcela = *valor;
    };
    dup->onNewRecord = [this](ClientDataSet &d) {
        defineNfs(&d, "FilialLancamento", ClientDataSet_NotaFiscalServico->fieldByName(QStringLiteral("FilialLancamento"))->value());
        defineNfs(&d, "Controle", ClientDataSet_NotaFiscalServico->fieldByName(QStringLiteral("Controle"))->value());
        defineNfs(&d, "Valor", m_valorDaNovaParcela);
    };
    // The due date is checked against the invoice's issue date, and an empty message lets the row
    // through. Hand-typed and automatic instalments both pass here, as both are posted on this
    // data set.
    dup->beforePost = [this](ClientDataSet &d) {
        const QString recusa = regra::recusaDaParcela(d.fieldByName(QStringLiteral("Vencimento"))->asDateTime(),
                                                      ClientDataSet_NotaFiscalServico->fieldByName(QStringLiteral("Emissao"))->asDateTime());
        if (!recusa.isEmpty())
            recusaNfs(recusa);
    };
    // The two signals have the same signature, so one loop connects both. The state change is
    // needed besides the data change because opening or closing the set also decides which buttons
    // make sense.
    for (auto sinal : {&ClientDataSet::stateChanged, &ClientDataSet::dataSetChanged})
        connect(dup, sinal, this, [this] { botoesDoDesdobro(); });

    // --- observation links ---
    ClientDataSet_NFSObs->afterOpen = [](ClientDataSet &ds) {
        for (const char *campo : {"FilialLancamento", "Controle"})
            if (data::Field *f = ds.findField(QLatin1String(campo)))
                f->setRequired(false);
    };
    // Moving to another link and changing the set of links both change which observation is
    // current, so its lines are read again for either.
    for (auto sinal : {&ClientDataSet::scrolled, &ClientDataSet::dataSetChanged})
        connect(ClientDataSet_NFSObs, sinal, this, [this] { reabreLinhasDaObs(); });

    // The handlers connected above use labels, buttons and the grid that these three calls create.
    // They have to run before the data sets open, or the first signal would reach a widget that is
    // not there yet.
    montaConsulta();
    montaManutencao();
    montaDesdobro();
    // Whatever page is chosen, the inner tabs go back to the items.
    connect(pageControl(), &QTabWidget::currentChanged, this, [this] { PageControl_Itens->setCurrentIndex(0); });
    // The inner tab is set here as well because currentChanged comes just when the page really
    // changes. With the maintenance page already in front, a new invoice would otherwise open on
    // the tab last used.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        pageControl()->setCurrentIndex(1);
        PageControl_Itens->setCurrentIndex(0);
    });
    setFirstEdit(DBEdit_Cnpj);
    // The client button writes into the invoice, so it is kept enabled for an invoice in edit and
    // disabled otherwise.
    registers::aposCadaAtualizacao(this, [this] { BitBtn_Clientes->setEnabled(ClientDataSet_NotaFiscalServico->isEditing()); });
    registers::BotaoDeAjuda(this, QStringLiteral("Ajuda"));
    virgulaDecimal(this);

    // Made once and kept for the life of the screen. The list loaded by Prepara, or the last
    // search, is still there at the next look-up.
    Form_ConsultaServico = new TForm_ConsultaServico(m_licenca, this);
}

TForm_NotaFiscalServico::~TForm_NotaFiscalServico() = default;

// Asks the server each time and keeps nothing, so a screen left open past midnight gets the new
// day. A result that is not a date gives an invalid QDate.
QDate TForm_NotaFiscalServico::DataDoServidor() const
{
    return m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
}

// Sums the rows in memory through valueAt, which takes a row number, so the current item does not
// move and the grid stays where it is. A closed set or a missing column gives 0, and a null total
// counts as 0: rows with 100.00, 50.50 and null give 150.50.
double TForm_NotaFiscalServico::TotalDosItens() const
{
    const ClientDataSet *i = ClientDataSet_NFServicoItem;
    if (!i->active())
        return 0;
    const data::Field *total = i->findField(QStringLiteral("TotalDoItem"));
    if (!total)
        return 0;
    double soma = 0;
    for (int r = 0; r < i->recordCount(); ++r)
        soma += i->valueAt(r, total).toDouble();
    return soma;
}

// --- building ------------------------------------------------------------------------------------

void TForm_NotaFiscalServico::montaConsulta()
{
    // Builds the query bar below the invoice list. The bar joins the page's layout if that is a
    // vertical box.
    auto *barra = new QWidget(gridPage());
    barra->setObjectName(QStringLiteral("GroupBox_ConsultaPor"));
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    ComboBox_Consulta = new QComboBox(barra);
    ComboBox_Consulta->setObjectName(QStringLiteral("ComboBox_Consulta"));
    // The position in this list is cast straight to TipoDeConsulta, here and in Consulta. The
    // texts have to stand in the order of the enum's values; a new kind of query needs both
    // changed alike.
    ComboBox_Consulta->addItems(regra::tiposDeConsulta());
    Edit_Consulta = new QLineEdit(barra);
    Edit_Consulta->setObjectName(QStringLiteral("Edit_Consulta"));
    // textEdited is sent for the user's typing and not for setText, so writing the capitals back
    // does not call this handler again.
    connect(Edit_Consulta, &QLineEdit::textEdited, this, [this](const QString &s) {
        if (s != s.toUpper())
            Edit_Consulta->setText(s.toUpper());
    });
    // the days of "Período" and "Por Cliente+Período"
    DateEdit_Inicio = new cv::ui::DateEdit(QDate::currentDate(), barra);
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    DateEdit_Fim = new cv::ui::DateEdit(QDate::currentDate(), barra);
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    for (QDateEdit *d : {DateEdit_Inicio, DateEdit_Fim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    BitBtn_Consulta = new QPushButton(QStringLiteral("OK"), barra);
    BitBtn_Consulta->setObjectName(QStringLiteral("BitBtn_Consulta"));
    h->addWidget(new QLabel(QStringLiteral("Consulta por"), barra));
    h->addWidget(ComboBox_Consulta);
    h->addWidget(Edit_Consulta, 1);
    h->addWidget(DateEdit_Inicio);
    h->addWidget(new QLabel(QStringLiteral("a"), barra));
    h->addWidget(DateEdit_Fim);
    h->addWidget(BitBtn_Consulta);
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->addWidget(barra);
    connect(BitBtn_Consulta, &QPushButton::clicked, this, &TForm_NotaFiscalServico::Consulta);
    // Leaving the search text runs the query as the button does. The button, the combo and the two
    // dates are passed along because moving to them is still part of preparing the query.
    ui::onFieldExit(Edit_Consulta, [this] { Consulta(); }, {BitBtn_Consulta, ComboBox_Consulta, DateEdit_Inicio, DateEdit_Fim});
    // The dates are enabled for the two kinds of query that use a period and disabled for the
    // rest.
    auto periodo = [this] {
        const auto t = regra::TipoDeConsulta(ComboBox_Consulta->currentIndex());
        const bool datas = t == regra::TipoDeConsulta::Periodo || t == regra::TipoDeConsulta::ClientePeriodo;
        DateEdit_Inicio->setEnabled(datas);
        DateEdit_Fim->setEnabled(datas);
    };
    connect(ComboBox_Consulta, &QComboBox::currentIndexChanged, this, periodo);
    // Called once by hand: the combo was filled before the signal was connected, so the first
    // choice has sent no change and the dates would keep their initial state.
    periodo();
}

// Builds the maintenance page: the invoice's own fields on top and three inner tabs below, for
// items, complements and observations. The tabs' order counts, as index 0 is taken for the items
// elsewhere.
void TForm_NotaFiscalServico::montaManutencao()
{
    ClientDataSet *nota = ClientDataSet_NotaFiscalServico;
    // no declared fields: the page's form is this screen's own
    auto *form = qobject_cast<QFormLayout *>(editPage()->layout());
    if (!form)
        form = new QFormLayout(editPage());
    // Names each edit after its field, so two edits for the same field on this page would share an
    // object name. The parent is passed in because some edits sit side by side in a small widget
    // of their own.
    auto dbEdit = [&](const char *campo, bool leitura, QWidget *pai) {
        auto *e = new ui::DBEdit(pai);
        e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(campo));
        e->setDataField(nota, QLatin1String(campo));
        e->setReadOnly(leitura);
        return e;
    };
    auto *cliente = new QWidget(editPage());
    auto *hc = new QHBoxLayout(cliente);
    hc->setContentsMargins(0, 0, 0, 0);
    DBEdit_Cnpj = dbEdit("Cnpj", false, cliente);
    DBEdit_Cnpj->setMaximumWidth(170);
    BitBtn_Clientes = new QPushButton(QStringLiteral("Clientes"), cliente);
    BitBtn_Clientes->setObjectName(QStringLiteral("BitBtn_Clientes"));
    hc->addWidget(DBEdit_Cnpj);
    hc->addWidget(BitBtn_Clientes);
    hc->addWidget(dbEdit("RazaoSocial", true, cliente), 1);
    form->addRow(QStringLiteral("Cliente"), cliente);
    // Leaving the number looks the client up. The Clientes button is passed along since it has its
    // own way of choosing the client, and a question about an unknown number would get in its way.
    ui::onFieldExit(DBEdit_Cnpj, [this] { Edit_CnpjExit(); }, {BitBtn_Clientes});
    connect(BitBtn_Clientes, &QPushButton::clicked, this, &TForm_NotaFiscalServico::BitBtn_ClientesClick);

    auto *origem = new QWidget(editPage());
    auto *ho = new QHBoxLayout(origem);
    ho->setContentsMargins(0, 0, 0, 0);
    QWidget *filial = dbEdit("FilialOrigem", true, origem);
    filial->setMaximumWidth(40);
    ho->addWidget(filial);
    ho->addWidget(dbEdit("SiglaOrigem", true, origem));
    ho->addStretch(1);
    form->addRow(QStringLiteral("Filial Origem"), origem);

    DBComboBox_Serie = new ui::DBComboBox(editPage());
    DBComboBox_Serie->setObjectName(QStringLiteral("DBComboBox_Serie"));
    DBComboBox_Serie->setDataField(nota, QStringLiteral("SerieDaNotaFiscal"));
    form->addRow(u8Nfs("Série"), DBComboBox_Serie);
    DBLookupComboBox_CondFatur = new ui::DBLookupComboBox(editPage());
    DBLookupComboBox_CondFatur->setObjectName(QStringLiteral("DBLookupComboBox_CondFatur"));
    DBLookupComboBox_CondFatur->setDataField(nota, QStringLiteral("CodigoDeFaturamento"));
    DBLookupComboBox_CondFatur->setListSource(ClientDataSet_ConsultaCondFatur, QStringLiteral("CodigoDeFaturamento"), QStringLiteral("Descricao"));
    form->addRow(QStringLiteral("Cond.Faturamento"), DBLookupComboBox_CondFatur);
    // Carries the keyboard on from the last header field into the items grid.
    ui::onFieldExit(DBLookupComboBox_CondFatur, [this] { DBGrid_Itens->setFocus(); });

    PageControl_Itens = new QTabWidget(editPage());
    PageControl_Itens->setObjectName(QStringLiteral("PageControl_Itens"));
    form->addRow(PageControl_Itens);

    // items
    auto *pItens = new QWidget(PageControl_Itens);
    pItens->setObjectName(QStringLiteral("TabSheet_Itens"));
    auto *vi = new QVBoxLayout(pItens);
    auto *hi = new QHBoxLayout;
    DBNavigator_Itens = new ui::DataNavigator(ClientDataSet_NFServicoItem,
                                              ui::DataNavigator::Insert | ui::DataNavigator::Delete | ui::DataNavigator::Post | ui::DataNavigator::Cancel,
                                              pItens);
    DBNavigator_Itens->setObjectName(QStringLiteral("DBNavigator_Itens"));
    // The navigator's own delete is replaced so that the removal is confirmed and then sent to the
    // server when the invoice is not in edit.
    DBNavigator_Itens->setAction(ui::DataNavigator::Delete, [this] { ExcluiItem(); });
    BitBtn_Servico = new QPushButton(QStringLiteral("..."), pItens);
    BitBtn_Servico->setObjectName(QStringLiteral("BitBtn_Servico"));
    BitBtn_Servico->setToolTip(u8Nfs("Consulta Serviços"));
    BitBtn_Servico->setMaximumWidth(30);
    connect(BitBtn_Servico, &QPushButton::clicked, this, &TForm_NotaFiscalServico::ConsultaServico);
    hi->addWidget(DBNavigator_Itens, 1);
    hi->addWidget(BitBtn_Servico);
    vi->addLayout(hi);
    DBGrid_Itens = gradeNfs(pItens, "DBGrid_Itens", ClientDataSet_NFServicoItem,
                            {{QStringLiteral("CodigoDoServico"), u8Nfs("Código"), 70, {}},
                             {QStringLiteral("DescricaoDoServico"), QStringLiteral("Descrição do Servico"), 280, {}},
                             {QStringLiteral("UnidadeDeMedida"), QStringLiteral("Unidade"), 60, {}},
                             {QStringLiteral("Unitario"), u8Nfs("Vlr Unitário"), 90, QStringLiteral("0.00")},
                             {QStringLiteral("Quantidade"), QStringLiteral("Quantidade"), 80, QStringLiteral("0.000")},
                             {QStringLiteral("TotalDoItem"), QStringLiteral("Total do Item"), 90, QStringLiteral("0.00")}},
                            true);
    // A double click opens the same look-up as the small button.
    connect(DBGrid_Itens, &QTableView::doubleClicked, this, &TForm_NotaFiscalServico::ConsultaServico);
    vi->addWidget(DBGrid_Itens, 1);
    auto *ht = new QHBoxLayout;
    Label_TotalDaNota = new QLabel(QStringLiteral("0,00"), pItens);
    Label_TotalDaNota->setObjectName(QStringLiteral("Label_TotalDaNota"));
    ht->addStretch(1);
    ht->addWidget(new QLabel(QStringLiteral("Total da Nota"), pItens));
    ht->addWidget(Label_TotalDaNota);
    vi->addLayout(ht);
    PageControl_Itens->addTab(pItens, QStringLiteral("Itens da Nota Fiscal"));

    // complements of the current item
    auto *pCompto = new QWidget(PageControl_Itens);
    pCompto->setObjectName(QStringLiteral("TabSheet_Complementos"));
    auto *vc = new QVBoxLayout(pCompto);
    // Shows which item the complements belong to. It is bound to the items data set, so it follows
    // the current item along with the lines below it.
    auto *descricao = new ui::DBEdit(pCompto);
    descricao->setObjectName(QStringLiteral("DBEdit_DescricaoDoItem"));
    descricao->setDataField(ClientDataSet_NFServicoItem, QStringLiteral("DescricaoDoServico"));
    descricao->setReadOnly(true);
    vc->addWidget(descricao);
    DBNavigator_Complementos = new ui::DataNavigator(ClientDataSet_NFServicoItemCompto,
                                                     ui::DataNavigator::Prior | ui::DataNavigator::Next | ui::DataNavigator::Insert |
                                                         ui::DataNavigator::Delete | ui::DataNavigator::Post | ui::DataNavigator::Cancel,
                                                     pCompto);
    DBNavigator_Complementos->setObjectName(QStringLiteral("DBNavigator_Complementos"));
    DBNavigator_Complementos->setAction(ui::DataNavigator::Delete, [this] { ExcluiComplemento(); });
    vc->addWidget(DBNavigator_Complementos);
    DBGrid_Complementos = gradeNfs(pCompto, "DBGrid_Complementos", ClientDataSet_NFServicoItemCompto,
                                   {{QStringLiteral("Linha"), QStringLiteral("Linha"), 50, {}},
                                    {QStringLiteral("Complemento"), u8Nfs("Complemento do item de serviço"), 500, {}}},
                                   true);
    vc->addWidget(DBGrid_Complementos, 1);
    PageControl_Itens->addTab(pCompto, QStringLiteral("Complemento de Itens"));

    // observation links and the current observation's lines
    auto *pObs = new QWidget(PageControl_Itens);
    pObs->setObjectName(QStringLiteral("TabSheet_Observacoes"));
    auto *vo = new QVBoxLayout(pObs);
    DBNavigator_Obs = new ui::DataNavigator(ClientDataSet_NFSObs,
                                            ui::DataNavigator::Prior | ui::DataNavigator::Next | ui::DataNavigator::Insert |
                                                ui::DataNavigator::Delete | ui::DataNavigator::Post | ui::DataNavigator::Cancel,
                                            pObs);
    DBNavigator_Obs->setObjectName(QStringLiteral("DBNavigator_Obs"));
    // A link is made by choosing an observation, not by typing a row, so the navigator's insert
    // opens the search in NovaObservacao.
    DBNavigator_Obs->setAction(ui::DataNavigator::Insert, [this] { NovaObservacao(); });
    // Removing a link leaves the observation itself untouched, and it asks no question, unlike the
    // removal of items and complements.
    DBNavigator_Obs->setAction(ui::DataNavigator::Delete, [this] {
        ClientDataSet_NFSObs->remove();
        aplicaSeMostrada();
    });
    auto *codigoObs = new ui::DBEdit(pObs);
    codigoObs->setObjectName(QStringLiteral("DBEdit_CodigoDaObservacao"));
    codigoObs->setDataField(ClientDataSet_NFSObs, QStringLiteral("CodigoDaObservacao"));
    codigoObs->setReadOnly(true);
    codigoObs->setMaximumWidth(60);
    auto *ho2 = new QHBoxLayout;
    ho2->addWidget(DBNavigator_Obs, 1);
    ho2->addWidget(codigoObs);
    vo->addLayout(ho2);
    // The lines come from a separate data set that reabreLinhasDaObs opens for the current link,
    // and are for reading here.
    DBGrid_LinhasDaObs = gradeNfs(pObs, "DBGrid_LinhasDaObs", ClientDataSet_Obs, {{QStringLiteral("Linha"), u8Nfs("Observação"), 560, {}}}, false);
    vo->addWidget(DBGrid_LinhasDaObs, 1);
    PageControl_Itens->addTab(pObs, u8Nfs("Observações da Nota Fiscal"));
}

// Builds the instalments page: header fields and items for reading, then the instalments with
// their edits and buttons. It is added after the pages the base class made, so their indexes stay
// as they were.
void TForm_NotaFiscalServico::montaDesdobro()
{
    auto *pagina = new QWidget(pageControl());
    pagina->setObjectName(QStringLiteral("TabSheet_Desdobro"));
    auto *v = new QVBoxLayout(pagina);
    auto *cab = new QGridLayout;
    // The label and its edit share a column, label in row 0 and edit in row 1, and the counter
    // moves on after the edit: Nota Fiscal takes column 0, Série 1, Emissão 2 and Cliente 3.
    int coluna = 0;
    for (const auto &[campo, rotulo] : {std::pair<const char *, const char *>{"NotaFiscal", "Nota Fiscal"}, {"SerieDaNotaFiscal", "Série"},
                                        {"Emissao", "Emissão"}, {"RazaoSocial", "Cliente"}}) {
        auto *e = new ui::DBEdit(pagina);
        e->setObjectName(QStringLiteral("DBEdit_Desdobro") + QLatin1String(campo));
        e->setDataField(ClientDataSet_NotaFiscalServico, QLatin1String(campo));
        e->setReadOnly(true);
        cab->addWidget(new QLabel(u8Nfs(rotulo), pagina), 0, coluna);
        cab->addWidget(e, 1, coluna++);
    }
    v->addLayout(cab);
    DBGrid_ItensDesdobro = gradeNfs(pagina, "DBGrid_ItensDesdobro", ClientDataSet_NFServicoItem,
                                    {{QStringLiteral("CodigoDoServico"), u8Nfs("Código"), 70, {}},
                                     {QStringLiteral("DescricaoDoServico"), QStringLiteral("Descrição do Servico"), 280, {}},
                                     {QStringLiteral("Quantidade"), QStringLiteral("Quantidade"), 80, QStringLiteral("0.000")},
                                     {QStringLiteral("TotalDoItem"), QStringLiteral("Total do Item"), 90, QStringLiteral("0.00")}},
                                    false);
    v->addWidget(DBGrid_ItensDesdobro, 1);
    auto *ht = new QHBoxLayout;
    Label_TotalDesdobro = new QLabel(QStringLiteral("0,00"), pagina);
    Label_TotalDesdobro->setObjectName(QStringLiteral("Label_TotalDesdobro"));
    // This page has a total label of its own, fed by the same sum as the one on the maintenance
    // page.
    connect(ClientDataSet_NFServicoItem, &ClientDataSet::dataSetChanged, this,
            [this] { Label_TotalDesdobro->setText(QString::number(TotalDosItens(), 'f', 2).replace(u'.', u',')); });
    ht->addStretch(1);
    ht->addWidget(new QLabel(QStringLiteral("Total da Nota"), pagina));
    ht->addWidget(Label_TotalDesdobro);
    v->addLayout(ht);

    auto *baixo = new QHBoxLayout;
    // The grid just shows the instalments; date and value are typed in the two edits beside it,
    // which are bound to the current row.
    DBGrid_Duplicatas = gradeNfs(pagina, "DBGrid_Duplicatas", ClientDataSet_NotaFiscalDuplicatas,
                                 {{QStringLiteral("Vencimento"), QStringLiteral("Vencimento"), 100, QStringLiteral("dd/mm/yyyy")},
                                  {QStringLiteral("Valor"), QStringLiteral("Valor"), 100, QStringLiteral("0.00")}},
                                 false);
    baixo->addWidget(DBGrid_Duplicatas, 1);
    auto *lado = new QVBoxLayout;
    auto *fl = new QFormLayout;
    auto *venc = new ui::DBDateEdit(pagina);
    venc->setObjectName(QStringLiteral("DBEdit_Vencimento"));
    venc->setDataField(ClientDataSet_NotaFiscalDuplicatas, QStringLiteral("Vencimento"));
    auto *valor = new ui::DBEdit(pagina);
    valor->setObjectName(QStringLiteral("DBEdit_Valor"));
    valor->setDataField(ClientDataSet_NotaFiscalDuplicatas, QStringLiteral("Valor"));
    fl->addRow(QStringLiteral("Data Vencimento"), venc);
    fl->addRow(QStringLiteral("Valor da Parcela"), valor);
    lado->addLayout(fl);
    BitBtn_ExcluiDesdobro = new QPushButton(QStringLiteral("Exclui Desdobro"), pagina);
    BitBtn_ExcluiDesdobro->setObjectName(QStringLiteral("BitBtn_ExcluiDesdobro"));
    BitBtn_LancAutomatico = new QPushButton(u8Nfs("Lanc. Automático"), pagina);
    BitBtn_LancAutomatico->setObjectName(QStringLiteral("BitBtn_LancAutomatico"));
    BitBtn_Exclui = new QPushButton(QStringLiteral("Exclui"), pagina);
    BitBtn_Exclui->setObjectName(QStringLiteral("BitBtn_Exclui"));
    for (QPushButton *b : {BitBtn_ExcluiDesdobro, BitBtn_LancAutomatico, BitBtn_Exclui})
        lado->addWidget(b);
    // The navigator has no delete button: removing goes through the page's own buttons, which ask
    // first.
    DBNavigator_Duplicatas = new ui::DataNavigator(ClientDataSet_NotaFiscalDuplicatas,
                                                   ui::DataNavigator::First | ui::DataNavigator::Prior | ui::DataNavigator::Next |
                                                       ui::DataNavigator::Last | ui::DataNavigator::Insert | ui::DataNavigator::Post,
                                                   pagina);
    DBNavigator_Duplicatas->setObjectName(QStringLiteral("DBNavigator_Duplicatas"));
    lado->addWidget(DBNavigator_Duplicatas);
    lado->addStretch(1);
    baixo->addLayout(lado);
    v->addLayout(baixo, 1);
    connect(BitBtn_ExcluiDesdobro, &QPushButton::clicked, this, &TForm_NotaFiscalServico::ExcluiDesdobro);
    connect(BitBtn_LancAutomatico, &QPushButton::clicked, this, &TForm_NotaFiscalServico::LancamentoAutomatico);
    connect(BitBtn_Exclui, &QPushButton::clicked, this, &TForm_NotaFiscalServico::ExcluiParcela);
    pageControl()->addTab(pagina, QStringLiteral("Desdobro de Duplicatas"));
    // Sets the buttons for the state before any data set is open. There are no rows then, so the
    // automatic split is enabled and the removal of the whole split is not.
    botoesDoDesdobro();
}

// --- opening -------------------------------------------------------------------------------------

void TForm_NotaFiscalServico::showEvent(QShowEvent *event)
{
    // A show event comes each time the window appears again, for instance after being hidden, and
    // the flag keeps the preparation to the first. It is set before the timer starts, so a second
    // event cannot queue another run.
    RegisterScreen::showEvent(event);
    if (m_preparada)
        return;
    m_preparada = true;
    // The preparation makes remote calls, so it waits until the show event has returned. The
    // errors are caught inside the timer's handler because an exception must not pass through Qt's
    // event loop. RemoteError is caught first for its own message.
    QTimer::singleShot(0, this, [this] {
        try {
            Prepara();
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    });
}

// Loads what the screen needs before the first list. The look-up sets are opened if they are not
// open yet, while the series are read afresh.
void TForm_NotaFiscalServico::Prepara()
{
    Form_ConsultaServico->abre();
    pageControl()->setCurrentIndex(0);
    for (ClientDataSet *ds : {ClientDataSet_Filial, ClientDataSet_CondicaoDeFaturamento, ClientDataSet_ConsultaCondFatur})
        if (!ds->active())
            ds->open();
    // The combo takes its choices from the set opened just above, so the list is rebuilt after the
    // open.
    DBLookupComboBox_CondFatur->reloadList();
    ClientDataSet_Serie->close();
    ClientDataSet_Serie->open();
    // Without a series no invoice can be saved, as the invoice's beforePost asks for one. The
    // method stops here: the invoices are not opened and SerieCadastrada is not set, which keeps
    // Consulta from running too.
    if (ClientDataSet_Serie->isEmpty()) {
        ui::showMessage(u8Nfs("Não há série de nota fiscal cadastrada"));
        return;
    }
    // The combo holds trimmed codes, so padding in the stored column does not end up in the
    // choices. It is cleared first so that the series are not added twice.
    DBComboBox_Serie->clear();
    for (int r = 0; r < ClientDataSet_Serie->recordCount(); ++r)
        DBComboBox_Serie->addItem(ClientDataSet_Serie->valueAt(r, ClientDataSet_Serie->fieldByName(QStringLiteral("Serie"))).toString().trimmed());
    SerieCadastrada = true;
    // the day the server stamps on the invoices it stores
    ClientDataSet_NotaFiscalServico->close();
    ClientDataSet_NotaFiscalServico->setCommandText(u8Nfs(sqlNfs::NotasDoDia));
    ClientDataSet_NotaFiscalServico->setParam(QStringLiteral("P0"), QDateTime(DataDoServidor(), QTime(0, 0)));
    abre();
}

// The look-up is a window of its own, so it is closed along with the screen. The event then goes
// to the base class, which has the last word on closing.
void TForm_NotaFiscalServico::closeEvent(QCloseEvent *event)
{
    Form_ConsultaServico->close();
    RegisterScreen::closeEvent(event);
}

// --- client --------------------------------------------------------------------------------------

void TForm_NotaFiscalServico::Edit_CnpjExit()
{
    // Runs when the client's number loses the focus. A known client fills in the name; for an
    // unknown one the user may register it on the spot, and the invoice is given up if it is still
    // unknown after that. Outside an edit there is nothing to fill, so a look at the page asks no
    // questions.
    ClientDataSet *nota = ClientDataSet_NotaFiscalServico;
    if (!nota->isEditing())
        return;
    // Hands the typed text to the field before the search, so the invoice holds the same number
    // that is looked up.
    ui::commitDataControls(DBEdit_Cnpj);
    const QString cnpj = DBEdit_Cnpj->text();
    ClientDataSet_Cliente->close();
    ClientDataSet_Cliente->setParam(QStringLiteral("Cnpj"), cnpj);
    ClientDataSet_Cliente->open();
    if (!ClientDataSet_Cliente->isEmpty()) {
        // the entering and origin branches keep the session's short name
        defineNfs(nota, "RazaoSocial", ClientDataSet_Cliente->fieldByName(QStringLiteral("RazaoSocial"))->value());
        DBComboBox_Serie->setFocus();
        return;
    }
    // Answering no sends the user back to the number. The invoice stays in edit with what was
    // typed.
    if (!ui::askYesNo(u8Nfs("Cliente não encontrado, Incluir agora ?"))) {
        DBEdit_Cnpj->setFocus();
        return;
    }
    const QString devolvido = registers::CadastraClienteBasico(u8Nfs("Inclusão"), cnpj, QStringLiteral("TELEFONE COMERCIAL"),
                                                               u8Nfs("Inclusão de Cliente"), true);
    // The register may return another number than the one typed, and then that one is searched,
    // cut to its first 20 characters. An empty return falls back to the typed number, which covers
    // a register that was left without saving.
    const QString chave = devolvido.isEmpty() ? cnpj : devolvido.left(20);
    // the register saved and closed, or left: the client is read again by its key
    ClientDataSet_Cliente->close();
    ClientDataSet_Cliente->setParam(QStringLiteral("Cnpj"), chave);
    ClientDataSet_Cliente->open();
    if (ClientDataSet_Cliente->isEmpty()) {
        // There is still no such client, so the edit as a whole is cancelled, not just the number.
        nota->cancel();
        return;
    }
    // The number is taken from the stored client and not from the edit, since the client
    // registered may have another number than the one typed.
    defineNfs(nota, "Cnpj", ClientDataSet_Cliente->fieldByName(QStringLiteral("Cnpj"))->value());
    defineNfs(nota, "RazaoSocial", ClientDataSet_Cliente->fieldByName(QStringLiteral("RazaoSocial"))->value());
    DBComboBox_Serie->setFocus();
}

// Chooses the client from a list. The choice is dropped if nothing was picked or the invoice is
// not in edit. The client is read again by the number returned, so number and name come from the
// same stored row, and a client not found leaves the invoice as it was.
void TForm_NotaFiscalServico::BitBtn_ClientesClick()
{
    const QString cnpj = shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes"));
    ClientDataSet *nota = ClientDataSet_NotaFiscalServico;
    if (!nota->isEditing() || cnpj.isEmpty())
        return;
    ClientDataSet_Cliente->close();
    ClientDataSet_Cliente->setParam(QStringLiteral("Cnpj"), cnpj);
    ClientDataSet_Cliente->open();
    if (ClientDataSet_Cliente->isEmpty())
        return;
    defineNfs(nota, "Cnpj", ClientDataSet_Cliente->fieldByName(QStringLiteral("Cnpj"))->value());
    defineNfs(nota, "RazaoSocial", ClientDataSet_Cliente->fieldByName(QStringLiteral("RazaoSocial"))->value());
    DBComboBox_Serie->setFocus();
}

// --- items ---------------------------------------------------------------------------------------

void TForm_NotaFiscalServico::ServicoDoCodigo()
{
    // Runs from a zero timer after the code was typed. The row may have been posted or cancelled
    // in the meantime, so the state is tested again before anything is written.
    ClientDataSet *i = ClientDataSet_NFServicoItem;
    if (!i->isEditing())
        return;
    const QString codigo = campoNfs(i, "CodigoDoServico");
    if (codigo.trimmed().isEmpty())
        return;
    const data::DataPacket s = registers::consulta(m_operacional, u8Nfs(sqlNfs::ServicoPorCodigo), {Param{QStringLiteral("CodigoDoServico"), codigo}});
    // A code that is not found is not refused with a message: the look-up opens, and the service
    // chosen there takes the row being typed.
    if (s.rows.isEmpty()) {
        ConsultaServico();
        return;
    }
    // The values are read by position: 0 is the description, 1 the unit and 2 the price. The
    // columns of the ServicoPorCodigo query have to keep that order.
    const data::Row &r = s.rows.first();
    for (const char *campo : {"DescricaoDoServico", "UnidadeDeMedida"}) {
        data::Field *f = i->fieldByName(QLatin1String(campo));
        f->setReadOnly(false);
        f->setValue(r.value(QLatin1String(campo) == QLatin1String("DescricaoDoServico") ? 0 : 1));
        f->setReadOnly(true);
    }
    // The price goes into two fields: Unitario, which the grid shows and the user may change, and
    // Preco, which the grid does not show and keeps the price found.
    defineNfs(i, "Unitario", r.value(2));
    defineNfs(i, "Preco", r.value(2));
    defineNfs(i, "Quantidade", 1);
    focoNaColunaDoItem(3);   // "Vlr Unitário"
}

// Puts the cursor on a cell of the current item. recNo counts from 1 and the model from 0, so
// record 3 is row 2; with no current record the row becomes -1 and nothing happens. Columns are
// counted from 0 in the order given to DBGrid_Itens, so a new or moved column there changes the
// numbers the callers pass.
void TForm_NotaFiscalServico::focoNaColunaDoItem(int coluna)
{
    QAbstractItemModel *m = DBGrid_Itens->model();
    const int linha = ClientDataSet_NFServicoItem->recNo() - 1;
    if (!m || linha < 0 || linha >= m->rowCount())
        return;
    DBGrid_Itens->setFocus();
    DBGrid_Itens->setCurrentIndex(m->index(linha, coluna));
}

// Opens the look-up as a modal dialog. Accepting it with an empty list chooses nothing, and
// EscolheServico may so count on a current service.
void TForm_NotaFiscalServico::ConsultaServico()
{
    if (ui::runModal(*Form_ConsultaServico) != QDialog::Accepted || Form_ConsultaServico->ClientDataSet_ConsultaServico->isEmpty())
        return;
    EscolheServico();
}

// Puts the look-up's current service on the invoice. The checks come before the append, so a
// refused choice leaves no blank item behind.
void TForm_NotaFiscalServico::EscolheServico()
{
    ClientDataSet *s = Form_ConsultaServico->ClientDataSet_ConsultaServico;
    ClientDataSet *i = ClientDataSet_NFServicoItem;
    ClientDataSet *nota = ClientDataSet_NotaFiscalServico;
    const QString codigo = campoNfs(s, "CodigoDoServico").trimmed();
    // a service is on an invoice once
    const data::Field *cod = i->findField(QStringLiteral("CodigoDoServico"));
    for (int r = 0; cod && r < i->recordCount(); ++r) {
        // With record 3 in edit, row 2 is left out of the comparison. Otherwise the code the user
        // has just typed in that row could be taken for a service already on the invoice.
        if (i->isEditing() && r == i->recNo() - 1)
            continue;   // the row being typed takes the chosen service
        if (i->valueAt(r, cod).toString().trimmed().startsWith(codigo) && !codigo.isEmpty()) {
            ui::showMessage(u8Nfs("Este Serviço já existe nesta Nota Fiscal"));
            return;
        }
    }
    // Services are added just while the invoice still waits for printing. In any other situation
    // the choice is dropped without a message.
    if (campoNfs(nota, "SituacaoImpressao").trimmed() != QLatin1String(regra::SituacaoAguardandoImpressao))
        return;
    // An item in edit takes the service; with none in edit a new item is added. Choosing a service
    // while an item is merely selected therefore does not overwrite that item.
    if (!i->isEditing())
        i->append();
    defineNfs(i, "CodigoDoServico", codigo);
    for (const char *campo : {"DescricaoDoServico", "UnidadeDeMedida"}) {
        data::Field *f = i->fieldByName(QLatin1String(campo));
        // Description and unit are read-only for the user, so the flag is lifted for the write and
        // put back at once.
        f->setReadOnly(false);
        f->setValue(s->fieldByName(QLatin1String(campo))->value());
        f->setReadOnly(true);
    }
    defineNfs(i, "Unitario", s->fieldByName(QStringLiteral("Preco"))->value());
    defineNfs(i, "Preco", s->fieldByName(QStringLiteral("Preco"))->value());
    defineNfs(i, "Quantidade", 1);
    focoNaColunaDoItem(4);   // "Quantidade"
}

void TForm_NotaFiscalServico::aplicaSeMostrada()
{
    // a new or changed invoice sends its details with the save
    if (!ClientDataSet_NotaFiscalServico->isEditing())
        aplica();
}

// The empty test comes first, so no question is asked when there is nothing to remove. Removing
// and sending are two steps: with the invoice in edit the removal waits for its save.
void TForm_NotaFiscalServico::ExcluiItem()
{
    if (ClientDataSet_NFServicoItem->isEmpty() || !ui::askYesNo(u8Nfs("Confirma Exclusão deste Item?")))
        return;
    ClientDataSet_NFServicoItem->remove();
    aplicaSeMostrada();
}

void TForm_NotaFiscalServico::ExcluiComplemento()
{
    if (ClientDataSet_NFServicoItemCompto->isEmpty() || !ui::askYesNo(u8Nfs("Confirma Exclusão desta Linha de Complemento?")))
        return;
    ClientDataSet_NFServicoItemCompto->remove();
    aplicaSeMostrada();
}

// --- observations ------------------------------------------------------------------------------

void TForm_NotaFiscalServico::NovaObservacao()
{
    // Links an observation to the invoice shown. It needs an invoice, because the link takes its
    // key from it.
    if (!ClientDataSet_NotaFiscalServico->active() || ClientDataSet_NotaFiscalServico->isEmpty())
        return;
    QString observacao, codigo;
    // The search returns its choice through the two arguments. An empty code means that nothing
    // was chosen, and it is the code alone that the link stores.
    PesquisaObservacaoDeNotaFiscal(observacao, codigo);
    if (codigo.trimmed().isEmpty())
        return;
    ClientDataSet *o = ClientDataSet_NFSObs;
    const data::Field *cod = o->fieldByName(QStringLiteral("CodigoDaObservacao"));
    for (int r = 0; r < o->recordCount(); ++r)
        if (o->valueAt(r, cod).toString().trimmed() == codigo.trimmed())
            return;   // already linked
    ClientDataSet *n = ClientDataSet_NotaFiscalServico;
    // This data set has no onNewRecord of its own, so the key is written here by hand. The row is
    // posted at once, as the user has nothing to type in it.
    o->append();
    defineNfs(o, "FilialLancamento", n->fieldByName(QStringLiteral("FilialLancamento"))->value());
    defineNfs(o, "Controle", n->fieldByName(QStringLiteral("Controle"))->value());
    defineNfs(o, "CodigoDaObservacao", codigo);
    o->post();
    aplicaSeMostrada();
}

// Shows the lines of the current link's observation. The set is closed before the test, so an
// invoice without links shows an empty grid and not the lines of the one before it.
void TForm_NotaFiscalServico::reabreLinhasDaObs()
{
    ClientDataSet_Obs->close();
    if (!ClientDataSet_NFSObs->active() || ClientDataSet_NFSObs->isEmpty())
        return;
    ClientDataSet_Obs->setParam(QStringLiteral("CodigoDaObs"), campoNfs(ClientDataSet_NFSObs, "CodigoDaObservacao"));
    // This runs from data set signals, where no caller waits for an exception, so a failed read is
    // shown here and the lines stay empty.
    try {
        ClientDataSet_Obs->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// --- instalments -------------------------------------------------------------------------------

void TForm_NotaFiscalServico::LancamentoAutomatico()
{
    // Splits the invoice's total by its condition of payment. Without an invoice, without a
    // condition or with a code that is not in the list, nothing is done.
    ClientDataSet *nota = ClientDataSet_NotaFiscalServico;
    if (!nota->active() || nota->isEmpty())
        return;
    const QString codigo = campoNfs(nota, "CodigoDeFaturamento").trimmed();
    ClientDataSet *cond = ClientDataSet_CondicaoDeFaturamento;
    // Besides finding the condition, locate makes it the current row, and its nested terms are
    // then the ones read below. Reading the terms before it would give those of another condition.
    if (codigo.isEmpty() || !cond->locate(QStringLiteral("CodigoDeFaturamento"), codigo))
        return;
    QList<int> prazos;
    const data::Field *prazo = ClientDataSet_CondicaoPrazo->fieldByName(QStringLiteral("Prazo"));
    for (int r = 0; r < ClientDataSet_CondicaoPrazo->recordCount(); ++r)
        prazos << ClientDataSet_CondicaoPrazo->valueAt(r, prazo).toInt();
    // The split is reckoned from the sum of the items, the condition's number of instalments, its
    // terms in days as integers and the server's date. The rule returns the finished due dates and
    // values; the loop below just stores them.
    const QList<regra::Parcela> parcelas =
        regra::desdobraDuplicatas(TotalDosItens(), cond->fieldByName(QStringLiteral("Parcelas"))->asInteger(), prazos, DataDoServidor());
    ClientDataSet *dup = ClientDataSet_NotaFiscalDuplicatas;
    try {
        // Each instalment goes through the same events as a hand-typed one, so the checks in
        // beforeInsert and beforePost hold here too. The value written here replaces the one
        // onNewRecord proposed.
        for (const regra::Parcela &p : parcelas) {
            dup->append();
            defineNfs(dup, "Vencimento", QDateTime(p.vencimento, QTime(0, 0)));
            defineNfs(dup, "Valor", p.valor);
            dup->post();
        }
    } catch (const data::SilentAbort &) {
        // a cancelled instalment ends the split there
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
        // A row that failed in post is still in edit, so it is cancelled. Those posted before it
        // stay and are sent below.
        if (dup->isEditing())
            dup->cancel();
    }
    aplicaSeMostrada();
}

void TForm_NotaFiscalServico::ExcluiDesdobro()
{
    if (!ui::askYesNo(QStringLiteral("Deseja excluir todos os desdobros de duplicatas?")))
        return;
    ClientDataSet *dup = ClientDataSet_NotaFiscalDuplicatas;
    // The rows are removed one by one from the front until none is left. The open test is part of
    // the condition so that the loop also ends if the set gets closed.
    while (dup->active() && !dup->isEmpty()) {
        dup->first();
        dup->remove();
    }
    aplicaSeMostrada();
    // Called directly as well, so that the buttons match the empty list once the rows have been
    // sent.
    botoesDoDesdobro();
}

void TForm_NotaFiscalServico::ExcluiParcela()
{
    ClientDataSet *dup = ClientDataSet_NotaFiscalDuplicatas;
    if (!dup->active() || dup->isEmpty() || !ui::askYesNo(QStringLiteral("Deseja excluir este Item de desdobro?")))
        return;
    dup->remove();
    aplicaSeMostrada();
}

// The two buttons exclude each other: with rows there is a split to remove, without rows one can
// be made. So the automatic split is not offered on top of existing instalments. A closed set
// counts as having no rows.
void TForm_NotaFiscalServico::botoesDoDesdobro()
{
    const ClientDataSet *dup = ClientDataSet_NotaFiscalDuplicatas;
    const bool linhas = dup->active() && !dup->isEmpty();
    BitBtn_ExcluiDesdobro->setEnabled(linhas);
    BitBtn_LancAutomatico->setEnabled(!linhas);
}

// --- query ---------------------------------------------------------------------------------------

void TForm_NotaFiscalServico::Consulta()
{
    // The flag is set by Prepara once the series are loaded. Until then a query, which may also
    // start by merely leaving the search edit, does nothing.
    if (!SerieCadastrada)
        return;
    const auto tipo = regra::TipoDeConsulta(ComboBox_Consulta->currentIndex());
    if (tipo == regra::TipoDeConsulta::Numero) {
        try {
            // A search by number first brings the typed text into the form used for the query, and
            // the edit shows the result. This comes before the list is closed, so text that cannot
            // be converted leaves the present invoices on the screen.
            Edit_Consulta->setText(shell::IncrementaComZeros(Edit_Consulta->text(), 0, 8));
        } catch (const shell::ErroDeConversao &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
            return;   // the list stays as it was
        }
    }
    ClientDataSet *nota = ClientDataSet_NotaFiscalServico;
    nota->close();
    nota->setCommandText(QString());
    // The day set as P0 by Prepara belongs to the first list, so it is dropped before another
    // query.
    nota->params().clear();
    // The rule decides which of the inputs count for the chosen kind of query and in what order.
    // The texts are passed on to the server one by one in that same order.
    const QStringList args = regra::argumentosDaConsulta(tipo, Edit_Consulta->text(), DateEdit_Inicio->date(), DateEdit_Fim->date());
    remote::Args a;
    for (const QString &t : args)
        a.append(t);
    try {
        // The call tells the server what to search for, and its return value is not used: the rows
        // arrive when abre() opens the invoices. The call therefore has to come first, and after
        // an error the open is skipped.
        m_operacional->appServer().call(QStringLiteral("ConsultaNotaFiscalServico"), a);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    abre();
}

} // namespace cv::invoices
