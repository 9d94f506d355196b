/*
 * Runs the two windows that print invoices by sector: one class builds both, told apart by m_novo,
 * and a subclass adds the grouping levels of the newer one. Clients are looked up, then added with
 * their series to m_clientes and m_series; the two list boxes only show that state. Printing turns
 * the criteria into an EscolhaPorSetor, that into a query, and the answer into m_linhas, which
 * later prints reuse while the choice stays the same and which the spreadsheet export reads. A
 * client has to be looked up before it can be added, and a series ticked before anything prints.
 */
#include "loads/reports/RelatorioPorSetor.h"

#include "loads/reports/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace cv::loads::reports {

namespace {

// Decodes a UTF-8 literal; a Latin-1 conversion would turn each accented letter into two wrong
// characters.
QString u8(const char *t) { return QString::fromUtf8(t); }

// pai owns the button through Qt's parent chain, so nothing here deletes it; the object name lets
// findChild reach it.
QPushButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QListWidget *lista(QWidget *pai, const char *nome)
{
    auto *l = new QListWidget(pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}

} // namespace

TForm_RelatorioPorSetor::TForm_RelatorioPorSetor(remote::ConnectionBroker *operacional, QWidget *parent)
    : TForm_RelatorioPorSetor(false, operacional, parent)
{
}

// m_novo has to be set before monta() runs, because monta() leaves out the two date boxes when it
// is true. The form name and title given to the base class follow the same flag.
TForm_RelatorioPorSetor::TForm_RelatorioPorSetor(bool novo, remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeRelatorio(novo ? QStringLiteral("Form_RelatorioPorSetorNovo") : QStringLiteral("Form_RelatorioPorSetor"),
                      novo ? u8("Relatório de Notas Fiscais por Setor - Novo") : u8("Relatório de Notas Fiscais por Setor"), parent),
      m_novo(novo), m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional"))),
      m_painel(new shell::PainelDePesquisa(this))
{
    consultaCliente = [] { return shell::ConsultaClienteBasica(QStringLiteral("RAZAO SOCIAL"), QString(), u8("Consultar Cliente")); };
    ClientDataSet_Notas = new data::ClientDataSet(this);
    ClientDataSet_Notas->setObjectName(QStringLiteral("ClientDataSet_Notas"));
    ClientDataSet_Notas->setRemoteServer(m_operacional);
    ClientDataSet_Notas->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    monta();
}

// Builds the criteria rows in the order they appear and connects the signals last, once the
// widgets they use exist. The newer window counts on the export row being the final one when it
// inserts its own row.
void TForm_RelatorioPorSetor::monta()
{
    criterios()->addRow(QStringLiteral("Periodo"), m_painel->criaPeriodo("Panel_Periodo", "DateTimePicker_Inicial", "DateTimePicker_Final",
                                                                        QStringLiteral("a")));
    ComboBox_Filial = m_painel->criaFiliais("ComboBox_Filial");
    // "TODAS" only above level 3; who sees which branches is the panel's rule of the session
    const bool acimaDoTres = shell::Config().Nivel.trimmed().toInt() > 3;
    // A level that is not a number reads as 0 from toInt, so it gets no "TODAS" entry. Level "4"
    // gets it, level "3" does not.
    m_painel->regraDasFiliais(acimaDoTres ? QStringLiteral("TODAS") : QString(), false, true);
    // A failed read only shows its message: the window still opens, without branches in the list
    // and with m_siglas empty or partly filled.
    try {
        const data::DataPacket p = registers::consulta(m_operacional, QLatin1String(consulta::Filiais));
        QStringList entradas;
        for (const data::Row &r : p.rows) {
            const QString filial = r.value(0).toString().trimmed(), sigla = r.value(1).toString().trimmed();
            // Kept beyond the filling of the list because the printed header takes the whole map.
            m_siglas.insert(filial, sigla);
            entradas << shell::entradaDaFilial(filial, sigla);
        }
        m_painel->preencheFiliais(entradas);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    criterios()->addRow(QStringLiteral("Filial"), ComboBox_Filial);

    auto *cliente = new QWidget(this);
    auto *hc = new QHBoxLayout(cliente);
    hc->setContentsMargins(0, 0, 0, 0);
    Edit_Cliente = new QLineEdit(cliente);
    Edit_Cliente->setObjectName(QStringLiteral("Edit_Cliente"));
    // Read-only, since the text must stay the name of m_consultado; typing here would part the
    // two.
    Edit_Cliente->setReadOnly(true);
    Button_Cliente = botao(cliente, "Button_Cliente", QStringLiteral("..."));
    Button_Adicionar = botao(cliente, "Button_Adicionar", QStringLiteral("+"));
    hc->addWidget(Edit_Cliente, 1);
    hc->addWidget(Button_Cliente);
    hc->addWidget(Button_Adicionar);
    criterios()->addRow(QStringLiteral("Cliente"), cliente);

    auto *listas = new QWidget(this);
    auto *hl = new QHBoxLayout(listas);
    hl->setContentsMargins(0, 0, 0, 0);
    ListBox_Clientes = lista(listas, "ListBox_Clientes");
    // The Delete key on this list is caught in eventFilter.
    ListBox_Clientes->installEventFilter(this);
    CheckListBox_Series = lista(listas, "CheckListBox_Series");
    CheckListBox_Series->setMaximumWidth(160);
    hl->addWidget(ListBox_Clientes, 1);
    hl->addWidget(CheckListBox_Series);
    criterios()->addRow(QStringLiteral("Clientes / Séries"), listas);

    if (!m_novo) {
        CheckBox_AgruparPorData = new QCheckBox(QStringLiteral("Agrupar por data"), this);
        CheckBox_AgruparPorData->setObjectName(QStringLiteral("CheckBox_AgruparPorData"));
        CheckBox_DatasNoSetor = new QCheckBox(QStringLiteral("Agrupar as datas no setor"), this);
        CheckBox_DatasNoSetor->setObjectName(QStringLiteral("CheckBox_DatasNoSetor"));
        // Starts disabled to match the unticked box above it, as toggled fires only on a change.
        CheckBox_DatasNoSetor->setEnabled(false);
        // Unticking the first box also clears the second, so datasNoSetor is never true without
        // agruparPorData. The key built in Imprimir relies on that.
        connect(CheckBox_AgruparPorData, &QCheckBox::toggled, this, [this](bool marcado) {
            CheckBox_DatasNoSetor->setEnabled(marcado);
            if (!marcado)
                CheckBox_DatasNoSetor->setChecked(false);
        });
        auto *marcas = new QWidget(this);
        auto *hm = new QHBoxLayout(marcas);
        hm->setContentsMargins(0, 0, 0, 0);
        hm->addWidget(CheckBox_AgruparPorData);
        hm->addWidget(CheckBox_DatasNoSetor);
        hm->addStretch();
        criterios()->addRow(QString(), marcas);
    }
    Button_GerarExcel = botao(this, "Button_GerarExcel", QStringLiteral("   Gerar Excel   "));
    auto *exporta = new QHBoxLayout;
    exporta->addWidget(Button_GerarExcel);
    exporta->addStretch();
    criterios()->addRow(QString(), exporta);

    connect(Button_Cliente, &QPushButton::clicked, this, &TForm_RelatorioPorSetor::Button_ClienteClick);
    connect(Button_Adicionar, &QPushButton::clicked, this, &TForm_RelatorioPorSetor::Button_AdicionarClick);
    connect(Button_GerarExcel, &QPushButton::clicked, this, &TForm_RelatorioPorSetor::Button_GerarExcelClick);
    connect(ListBox_Clientes, &QListWidget::currentRowChanged, this, [this] { mostraSeries(); });
    // Writes a tick back to m_series, the only place where it outlives a change of client. The
    // client comes from the first 20 characters of the current row and the series from the item's
    // text, so both texts have to keep the form in which they were added.
    connect(CheckListBox_Series, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        const QString cnpj = ListBox_Clientes->currentItem() ? ListBox_Clientes->currentItem()->text().left(20).trimmed() : QString();
        for (SerieDoCliente &s : m_series)
            if (s.cnpj == cnpj && s.serie == item->text())
                s.selecionado = item->checkState() == Qt::Checked;
    });
}

// Looks up one client and holds it in m_consultado; nothing joins the report until
// Button_AdicionarClick. A cancelled look-up, an unknown CNPJ or a failed read leaves the client
// consulted before in place, together with its name in the edit.
void TForm_RelatorioPorSetor::Button_ClienteClick()
{
    const QString cnpj = consultaCliente ? consultaCliente().trimmed() : QString();
    if (cnpj.isEmpty())
        return;
    try {
        const data::DataPacket p =
            registers::consulta(m_operacional, QLatin1String(consulta::ClienteDoSetor), {{QStringLiteral("Cnpj"), cnpj}});
        if (p.rows.isEmpty())
            return;
        // The CNPJ is taken from the row the server returned, not from the look-up, so later
        // comparisons use the register's own spelling.
        m_consultado = {p.rows.first().value(p.indexOf(QStringLiteral("Cnpj"))).toString().trimmed(),
                        p.rows.first().value(p.indexOf(QStringLiteral("RazaoSocial"))).toString().trimmed()};
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    Edit_Cliente->setText(m_consultado.nome);
    Button_Adicionar->setFocus();
}

// Moves the consulted client into the report with its series. The series are read before either
// list is touched, so a failed read adds nothing.
void TForm_RelatorioPorSetor::Button_AdicionarClick()
{
    if (m_consultado.cnpj.isEmpty())
        return;
    // m_consultado is not cleared after an add, so a second press of "+" ends here instead of
    // doubling the client and its series.
    for (const ClienteDoSetor &c : m_clientes)
        if (c.cnpj == m_consultado.cnpj)
            return;
    QStringList series;
    try {
        const data::DataPacket p =
            registers::consulta(m_operacional, QLatin1String(consulta::SeriesDoCliente), {{QStringLiteral("P0"), m_consultado.cnpj}});
        for (const data::Row &r : p.rows)
            if (const QString s = r.value(0).toString().trimmed(); !series.contains(s))
                series << s;
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Without this entry a client that has no series would leave nothing to tick in the newer
    // window. In the older window such a client is added with an empty series list.
    if (series.isEmpty() && m_novo)
        series << QStringLiteral("UNI");
    m_clientes.append(m_consultado);
    // New series start unticked; the user has to choose them.
    for (const QString &s : series)
        m_series.append({m_consultado.cnpj, s, false});
    // The CNPJ is padded to 20 characters so that left(20).trimmed() gives it back wherever the
    // row is read. An 18-character CNPJ gets two blanks before the " | ". Changing this width
    // means changing each of those reads.
    ListBox_Clientes->addItem(m_consultado.cnpj.leftJustified(20) + QStringLiteral(" | ") + m_consultado.nome);
    ListBox_Clientes->setCurrentRow(ListBox_Clientes->count() - 1);
    mostraSeries();
}

// Rebuilds the series boxes from m_series for the current client. With no current row the CNPJ is
// empty and the list stays blank.
void TForm_RelatorioPorSetor::mostraSeries()
{
    // setCheckState emits itemChanged, and the handler would write to m_series during the filling;
    // the blocker keeps the redraw one-way.
    const QSignalBlocker bloqueio(CheckListBox_Series);
    CheckListBox_Series->clear();
    const QString cnpj = ListBox_Clientes->currentItem() ? ListBox_Clientes->currentItem()->text().left(20).trimmed() : QString();
    QList<SerieDoCliente> doCliente;
    for (const SerieDoCliente &s : m_series)
        if (s.cnpj == cnpj)
            doCliente << s;
    // Sorts as text, so "10" comes before "2". Only this copy is sorted; m_series keeps the order
    // in which series were added.
    std::sort(doCliente.begin(), doCliente.end(), [](const SerieDoCliente &a, const SerieDoCliente &b) { return a.serie < b.serie; });
    for (const SerieDoCliente &s : doCliente) {
        auto *item = new QListWidgetItem(s.serie, CheckListBox_Series);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(s.selecionado ? Qt::Checked : Qt::Unchecked);
    }
}

// Takes the current client out of m_clientes, m_series and the list box together. Series left
// behind would still reach the query through escolha() and would appear twice if the client were
// added again.
void TForm_RelatorioPorSetor::removeClienteEscolhido()
{
    QListWidgetItem *item = ListBox_Clientes->currentItem();
    if (!item)
        return;
    // Read before the item is deleted, as the text goes with it.
    const QString cnpj = item->text().left(20).trimmed();
    m_clientes.erase(std::remove_if(m_clientes.begin(), m_clientes.end(), [&](const ClienteDoSetor &c) { return c.cnpj == cnpj; }),
                     m_clientes.end());
    m_series.erase(std::remove_if(m_series.begin(), m_series.end(), [&](const SerieDoCliente &s) { return s.cnpj == cnpj; }),
                   m_series.end());
    {
        // Deleting the current item moves the current row, and each move would redraw the series.
        // With signals held back, the single call to mostraSeries below does it once. Row -1
        // stands for no choice when the list is empty.
        const QSignalBlocker bloqueio(ListBox_Clientes);
        delete item;
        ListBox_Clientes->setCurrentRow(ListBox_Clientes->count() ? 0 : -1);
    }
    mostraSeries();
}

bool TForm_RelatorioPorSetor::eventFilter(QObject *o, QEvent *e)
{
    if (o == ListBox_Clientes && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        // Only a plain Delete counts. With Shift, Ctrl or the keypad flag set, the key goes on to
        // the base class.
        if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) {
            removeClienteEscolhido();
            return true;
        }
    }
    return TelaDeRelatorio::eventFilter(o, e);
}

// Gathers the screen into one value, so that the query and the printing do not read widgets
// themselves. In the newer window this call can also change the screen, through niveis().
EscolhaPorSetor TForm_RelatorioPorSetor::escolha()
{
    EscolhaPorSetor e;
    e.novo = m_novo;
    e.inicio = m_painel->inicio->date();
    e.fim = m_painel->fim->date();
    const QString filial = m_painel->filialEscolhida();
    // The panel gives an empty text when no single branch is chosen; "%" takes its place, which
    // LIKE matches with any text.
    e.destino = filial.isEmpty() ? QStringLiteral("%") : filial;
    e.clienteConsultado = Edit_Cliente->text();
    e.filialDaSessao = shell::Config().Filial;
    e.series = m_series;
    // Null in the newer window, where monta() does not create the boxes; both flags then keep
    // their defaults.
    if (CheckBox_AgruparPorData) {
        e.agruparPorData = CheckBox_AgruparPorData->isChecked();
        e.datasNoSetor = CheckBox_DatasNoSetor->isChecked();
    }
    e.niveis = niveis();
    return e;
}

// Checks the ticks, asks the server for its time, queries only if the choice changed, then prints.
// Each early return comes before the print job is opened, except the one where the user leaves the
// setup.
void TForm_RelatorioPorSetor::Imprimir()
{
    bool algumaMarcada = false;
    for (int i = 0; i < CheckListBox_Series->count(); ++i)
        algumaMarcada = algumaMarcada || CheckListBox_Series->item(i)->checkState() == Qt::Checked;
    if (!algumaMarcada) {
        ui::showMessage(m_novo ? u8("Informe uma série para imprimir o Relatório") : u8("Informe uma serie para imprimir o relatorio"));
        return;
    }
    QString dataHora;
    // Asked for on every print, also when the rows are reused. If the server does not answer,
    // nothing is queried or printed.
    try {
        dataHora = text::dateTimeToStr(m_operacional->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    } catch (const std::exception &ex) {
        ui::showMessage(QString::fromUtf8(ex.what()));
        return;
    }
    const EscolhaPorSetor e = escolha();
    const shell::ConsultaDoRelatorio q = consultaPorSetor(e);
    // the choice as text: the statement and every parameter's value besides the screen's boxes
    QString chave = e.clienteConsultado + u'|' + q.sql;
    for (const data::Param &p : q.params)
        chave += u'|' + p.name + u'=' + p.value.toString();
    // The two suffixes make a change of the date boxes alone count as a new choice.
    if (e.agruparPorData)
        chave += e.datasNoSetor ? QStringLiteral("|DS") : QStringLiteral("|D");
    // The rows are read again if the key differs or none are held. If that query fails, m_linhas
    // and m_ultimaEscolha both keep their former values and so still belong together.
    if (chave != m_ultimaEscolha || m_linhas.isEmpty()) {
        if (m_novo)
            QApplication::clipboard()->setText(q.sql);
        if (!abre(ClientDataSet_Notas, q.sql, q.params, QStringLiteral("Aguarde! Pesquisando Notas Fiscais")))
            return;
        if (m_novo)
            QApplication::clipboard()->setText(q.sql);
        // The rows are copied out in printing order, after which the data set is no longer needed
        // and can be closed.
        m_linhas = ordenaPorSetor(e, linhasPorSetor(*ClientDataSet_Notas));
        ClientDataSet_Notas->close();
        m_ultimaEscolha = chave;
        if (m_linhas.isEmpty()) {
            m_ultimaEscolha.clear();
            semResultado(u8("Não há movimento para este período"));
            return;
        }
    }
    CabecaPorSetor cabeca{dataHora, text::dateToStr(e.inicio), text::dateToStr(e.fim), m_siglas};
    // The job is laid out for pages of 66 lines by 130 columns.
    print::TextJob job(print::previewedReport(print::Pitch::S17cpp, 66, 130, QStringLiteral("Notas por Setor")));
    job.open();
    // A refused setup abandons the job instead of closing it. The rows stay in m_linhas, so the
    // next print of the same choice needs no query.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    if (m_novo)
        imprimePorSetorNovo(job, e.niveis.isEmpty() ? QStringList{QStringLiteral("Filial")} : e.niveis, cabeca, m_linhas);
    else
        imprimePorSetor(job, e, cabeca, m_linhas);
    job.close();
}

// Writes the rows held from the last query. With none held, the click runs the report instead and
// ends there; a further click then writes the file.
void TForm_RelatorioPorSetor::Button_GerarExcelClick()
{
    if (m_linhas.isEmpty()) {
        Imprimir();
        return;
    }
    // The file name is built from the workstation's date, unlike the report's time, which comes
    // from the server.
    const QString arquivo = QDir(os::installFolder()).filePath(arquivoDoMovimento(QDate::currentDate()));
    try {
        office::writeXlsx(arquivo, {planilhaPorSetor(m_linhas)});
    } catch (const office::SpreadsheetError &e) {
        ui::showMessage(e.message());
        return;
    }
    ui::showMessage(u8("Exportação Realizada com Sucesso!"));
}

// The base constructor has already built the common rows, so the grouping is added to a finished
// form.
TForm_RelatorioPorSetorNovo::TForm_RelatorioPorSetorNovo(remote::ConnectionBroker *operacional, QWidget *parent)
    : TForm_RelatorioPorSetor(true, operacional, parent)
{
    auto *agrupamento = new QWidget(this);
    auto *h = new QHBoxLayout(agrupamento);
    h->setContentsMargins(0, 0, 0, 0);
    ListBox_Niveis = lista(agrupamento, "ListBox_Niveis");
    ListBox_Niveis->addItems(niveisPorSetor);
    ListBox_Agrupamento = lista(agrupamento, "ListBox_Agrupamento");
    Button_Incluir = botao(agrupamento, "Button_Incluir", QStringLiteral(">"));
    Button_Retirar = botao(agrupamento, "Button_Retirar", QStringLiteral("<"));
    auto *botoes = new QVBoxLayout;
    botoes->addWidget(Button_Incluir);
    botoes->addWidget(Button_Retirar);
    botoes->addStretch();
    for (QListWidget *l : {ListBox_Niveis, ListBox_Agrupamento})
        l->setMaximumHeight(110);
    h->addWidget(ListBox_Niveis, 1);
    h->addLayout(botoes);
    h->addWidget(ListBox_Agrupamento, 1);
    // Inserting at rowCount() - 1 places the row just above the last one, the export button.
    criterios()->insertRow(criterios()->rowCount() - 1, QStringLiteral("Agrupamento"), agrupamento);
    connect(Button_Incluir, &QPushButton::clicked, this, &TForm_RelatorioPorSetorNovo::Button_IncluirClick);
    connect(Button_Retirar, &QPushButton::clicked, this, &TForm_RelatorioPorSetorNovo::Button_RetirarClick);
    connect(ListBox_Niveis, &QListWidget::itemDoubleClicked, this, [this] { Button_IncluirClick(); });
    connect(ListBox_Agrupamento, &QListWidget::itemDoubleClicked, this, [this] { Button_RetirarClick(); });
}

// Moves the chosen level to the end of the grouping. A level is in one list or the other, never
// both, and its place on the right is its depth in the grouping.
void TForm_RelatorioPorSetorNovo::Button_IncluirClick()
{
    QListWidgetItem *item = ListBox_Niveis->currentItem();
    if (!item)
        return;
    ListBox_Agrupamento->addItem(item->text());
    delete item;
}

// With levels A, B, C grouped and B chosen, row 1 is taken twice, first B and then C, until only A
// is left.
void TForm_RelatorioPorSetorNovo::Button_RetirarClick()
{
    const int linha = ListBox_Agrupamento->currentRow();
    if (linha < 0)
        return;
    // the level and every level after it go back to the list
    while (ListBox_Agrupamento->count() > linha) {
        // takeItem hands the item over to the caller, hence the delete. Returned levels go to the
        // end of the list, not to their former place.
        QListWidgetItem *item = ListBox_Agrupamento->takeItem(linha);
        ListBox_Niveis->addItem(item->text());
        delete item;
    }
}

// Returns the levels from outermost to innermost and never an empty list.
QStringList TForm_RelatorioPorSetorNovo::niveis()
{
    // With nothing grouped, "Filial" is moved over on the screen too, so the user sees the
    // grouping that was used. Taking it from the left list first keeps it from being in both.
    if (ListBox_Agrupamento->count() == 0) {
        for (QListWidgetItem *item : ListBox_Niveis->findItems(QStringLiteral("Filial"), Qt::MatchExactly))
            delete item;
        ListBox_Agrupamento->addItem(QStringLiteral("Filial"));
    }
    QStringList out;
    for (int i = 0; i < ListBox_Agrupamento->count(); ++i)
        out << ListBox_Agrupamento->item(i)->text();
    return out;
}

} // namespace cv::loads::reports
