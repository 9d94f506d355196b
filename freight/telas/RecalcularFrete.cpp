/*
 * Loads freight documents for a branch, series, period and client, lets their percentage and total
 * be changed in a grid, and sends the result back in one call. localizar opens the dataset, and
 * each opening runs liga, which ties the two editable columns together so that writing one
 * recalculates the other. The bulk actions go through porLinha and write to the same fields, so
 * they set off the same recalculation. m_ligando is the shared switch that suspends it, and
 * m_cliente is used both by the search and by the rate lookup in calcular. Changes stay in memory
 * until gravar succeeds.
 */
#include "freight/telas/RecalcularFrete.h"
#include "platform/ui/DateEdit.h"

#include "platform/ui/DataControls.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::freight {

// Two decimals, ties going to the even digit: 12.5 percent of 200 gives 25.00, and 3.333 percent
// of 1000 gives 33.33. Used when a percentage is written to the grid; calcular keeps more decimals
// through totalCalculado.
double totalDoPercentual(double percentual, double valorDaNota)
{
    return cv::text::roundHalfEven(percentual / 100 * valorDaNota, 2);
}

// The inverse, to three decimals: a total of 1 on a note of 3 gives 33.333. A note worth zero has
// no percentage, so nothing is returned and the caller must leave the field as it is.
std::optional<double> percentualDoTotal(double total, double valorDaNota)
{
    if (valorDaNota == 0)
        return std::nullopt;
    return cv::text::roundHalfEven(total / valorDaNota * 100, 3);
}

double totalCalculado(double percentual, double valorDaNota)
{
    return cv::text::roundHalfEven(percentual * valorDaNota / 100, 4);
}

// Builds the destination key calcular looks up: "SP" and "CAMPINAS  " give "SP CAMPINAS". Only the
// city is trimmed, so the state must come without padding for the key to match.
QString chaveDoDestino(const QString &uf, const QString &cidade) { return uf + u' ' + cidade.trimmed(); }

namespace {
using cv::data::ClientDataSet;
using cv::data::Field;
double numeroDoCampo(ClientDataSet *ds, const char *c) { return ds->fieldByName(QLatin1String(c))->asFloat(); }
void gravaNoCampo(ClientDataSet *ds, const char *c, const QVariant &v) { ds->fieldByName(QLatin1String(c))->setValue(v); }
QString textoDoCampo(ClientDataSet *ds, const char *c) { return ds->fieldByName(QLatin1String(c))->asString(); }
} // namespace

// A null broker falls back to the application's shared operational connection. The dataset belongs
// to the form and stays closed until localizar runs.
TForm_RecalcularFrete::TForm_RecalcularFrete(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(operacional ? operacional : shell::dmConexao().ConnectionBroker_Operacional)
{
    setObjectName(QStringLiteral("Form_RecalcularFrete"));
    setWindowTitle(QStringLiteral("Recalcular Frete"));
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Conhecimento = new ClientDataSet(this);
    ClientDataSet_Conhecimento->setObjectName(QStringLiteral("ClientDataSet_Conhecimento"));
    ClientDataSet_Conhecimento->setRemoteServer(m_operacional);
    ClientDataSet_Conhecimento->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Conhecimento->setCommandText(QLatin1String(kConsultaRecalculo));
    // The read-only flags and change handlers are put on the fields after each opening, so a new
    // search gets the same editing rules as the first.
    ClientDataSet_Conhecimento->afterOpen = [this](ClientDataSet &) { liga(); };

    auto *raiz = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    Edit_Filial = new QLineEdit(shell::Config().Filial, this);
    Edit_Filial->setObjectName(QStringLiteral("Edit_Filial"));
    Edit_Filial->setMaxLength(2);
    Edit_Serie = new QLineEdit(this);
    Edit_Serie->setObjectName(QStringLiteral("Edit_Serie"));
    Edit_Serie->setMaxLength(12);
    DateEdit_Inicial = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateEdit_Final = new cv::ui::DateEdit(QDate::currentDate(), this);
    for (QDateEdit *d : {DateEdit_Inicial, DateEdit_Final}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    DateEdit_Inicial->setObjectName(QStringLiteral("DateEdit_Inicial"));
    DateEdit_Final->setObjectName(QStringLiteral("DateEdit_Final"));
    auto *remetente = new QPushButton(QStringLiteral("Remetente"), this);
    remetente->setObjectName(QStringLiteral("BitBtn_Remetente"));
    connect(remetente, &QPushButton::clicked, this, [this] {
        // consultaCliente, when set, replaces the standard client search, so the choice can be
        // supplied without opening that dialog.
        const QString cnpj = consultaCliente ? consultaCliente()
                                             : shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(),
                                                                            QStringLiteral("Consulta de Clientes"));
        // Leaving the search without a choice keeps the client already set.
        if (!cnpj.trimmed().isEmpty())
            setCliente(cnpj);
    });
    Label_Cliente = new QLabel(this);
    Label_Cliente->setObjectName(QStringLiteral("Label_Cliente"));
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    ok->setToolTip(QStringLiteral("Localizar as Notas fiscais"));
    connect(ok, &QPushButton::clicked, this, [this] { localizar(); });
    g->addWidget(new QLabel(QStringLiteral("Filial"), this), 0, 0);
    g->addWidget(Edit_Filial, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Série"), this), 0, 2);
    g->addWidget(Edit_Serie, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Período"), this), 0, 4);
    g->addWidget(DateEdit_Inicial, 0, 5);
    g->addWidget(DateEdit_Final, 0, 6);
    g->addWidget(remetente, 1, 0);
    g->addWidget(Label_Cliente, 1, 1, 1, 5);
    g->addWidget(ok, 1, 6);
    raiz->addLayout(g);

    DBGrid_Conhecimento = shell::CriaGradeConsulta(
        this, ClientDataSet_Conhecimento,
        {{QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 110, {}},
         {QStringLiteral("Uf"), QStringLiteral("UF"), 40, {}},
         {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 200, {}},
         {QStringLiteral("ValorDaNota"), QStringLiteral("Valor da Nota"), 110, QStringLiteral("###,##0.00")},
         {QStringLiteral("FretePercentual"), QStringLiteral("Percentual"), 90, QStringLiteral("##0.0000")},
         {QStringLiteral("FreteTotal"), QStringLiteral("Frete Total"), 110, QStringLiteral("###,##0.0000")}},
        QStringLiteral("DBGrid_Conhecimento"));
    // Makes the grid as a whole editable. It is the read-only flags set in liga that limit typing
    // to the percentage and total columns.
    ui::makeGridEditable(DBGrid_Conhecimento);
    raiz->addWidget(DBGrid_Conhecimento, 1);

    auto *baixo = new QHBoxLayout;
    baixo->addWidget(new QLabel(QStringLiteral("Percentual"), this));
    Edit_Percentual = new QLineEdit(this);
    Edit_Percentual->setObjectName(QStringLiteral("Edit_Percentual"));
    Edit_Percentual->setMaximumWidth(90);
    baixo->addWidget(Edit_Percentual);
    struct B { const char *nome, *texto, *dica; std::function<void()> f; };
    const QList<B> botoes{
        {"BitBtn_AlterarTodos", "Alterar todos", "", [this] { alterarTodos(); }},
        {"BitBtn_Zerar", "Zerar Frete", "Zerar todos os Fretes", [this] { zerarFrete(); }},
        {"BitBtn_Calcular", "Calcular", "Calcular o Frete", [this] { calcular(); }},
        {"BitBtn_Gravar", "Gravar", "Gravar as Alterações", [this] { gravar(); }},
    };
    // connect keeps its own copy of each function, so the clicks go on working after this local
    // list is gone.
    for (const B &b : botoes) {
        auto *w = new QPushButton(QString::fromUtf8(b.texto), this);
        w->setObjectName(QLatin1String(b.nome));
        w->setToolTip(QString::fromUtf8(b.dica));
        connect(w, &QPushButton::clicked, this, b.f);
        baixo->addWidget(w);
    }
    baixo->addStretch();
    raiz->addLayout(baixo);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    raiz->addWidget(ProgressBar);
}

void TForm_RecalcularFrete::liga()
{
    ClientDataSet *ds = ClientDataSet_Conhecimento;
    Field *percentual = ds->fieldByName(QStringLiteral("FretePercentual"));
    Field *total = ds->fieldByName(QStringLiteral("FreteTotal"));
    // Everything is locked first and two fields are then released, so a column added to the query
    // is read-only unless it is opened here on purpose.
    for (int i = 0; i < ds->fieldCount(); ++i)
        ds->field(i)->setReadOnly(true);
    percentual->setReadOnly(false);
    total->setReadOnly(false);
    // Each column writes the other with its own reaction off, so the two never call each other.
    percentual->onChange = [this](Field &f) {
        if (m_ligando)
            return;
        m_ligando = true;
        // A typed percentage sets the total: 10 on a note of 150 writes 15.00. The write would set
        // off the total's handler, which would put a recalculated percentage, rounded to three
        // decimals, over the one just typed.
        gravaNoCampo(f.dataSet(), "FreteTotal", totalDoPercentual(f.asFloat(), numeroDoCampo(f.dataSet(), "ValorDaNota")));
        m_ligando = false;
    };
    total->onChange = [this](Field &f) {
        if (m_ligando)
            return;
        // A typed total sets the percentage: 30 on a note of 400 writes 7.5. With a note value of
        // zero the percentage keeps what it had.
        if (const auto p = percentualDoTotal(f.asFloat(), numeroDoCampo(f.dataSet(), "ValorDaNota"))) {
            m_ligando = true;
            gravaNoCampo(f.dataSet(), "FretePercentual", *p);
            m_ligando = false;
        }
    };
}

// The client is kept exactly as received, because localizar and calcular pass it on as a
// parameter. The query only finds the name for the label, so a CNPJ with no match is still set and
// is shown without a name.
void TForm_RecalcularFrete::setCliente(const QString &cnpj)
{
    m_cliente = cnpj;
    ClientDataSet q;
    q.setRemoteServer(m_operacional);
    q.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    q.setCommandText(QStringLiteral("Select Cnpj, RazaoSocial From CLIENTE where Cnpj=:P0"));
    q.setParam(QStringLiteral("P0"), cnpj);
    q.open();
    Label_Cliente->setText(cnpj.trimmed() + QStringLiteral("  ") + (q.isEmpty() ? QString() : textoDoCampo(&q, "RazaoSocial").trimmed()));
}

// Runs the search with the filters as they stand on screen. The dataset is closed before the
// parameters change, so earlier rows, including edits not yet saved, are dropped.
bool TForm_RecalcularFrete::localizar()
{
    ClientDataSet *ds = ClientDataSet_Conhecimento;
    ds->close();
    ds->setParam(QStringLiteral("Filial"), Edit_Filial->text().trimmed());
    ds->setParam(QStringLiteral("Serie"), Edit_Serie->text().trimmed());
    // Dates travel as dates; the last day counts whole.
    ds->setParam(QStringLiteral("DataIni"), QDateTime(DateEdit_Inicial->date(), QTime(0, 0)));
    ds->setParam(QStringLiteral("DataFim"), QDateTime(DateEdit_Final->date(), QTime(23, 59, 59, 999)));
    ds->setParam(QStringLiteral("Cliente"), m_cliente);
    const bool achou = shell::AbreComEspera(*ds, QString());
    // At least 1, because a QProgressBar whose minimum and maximum are both zero shows a busy
    // animation instead of an empty bar.
    ProgressBar->setMaximum(ds->active() ? std::max(1, ds->recordCount()) : 1);
    ProgressBar->setValue(0);
    return achou;
}

// Runs passo once for each row, with that row as the current record. passo may edit and post it
// but must not move the cursor, or rows would be skipped or visited twice. Nothing happens when
// the dataset is closed or empty.
void TForm_RecalcularFrete::porLinha(const std::function<void()> &passo)
{
    ClientDataSet *ds = ClientDataSet_Conhecimento;
    if (!ds->active() || ds->isEmpty())
        return;
    // Keeps the grid from following the cursor through every row. Each way out from here has to
    // enable the controls again, which is why the catch does so before rethrowing.
    ds->disableControls();
    ProgressBar->setValue(0);
    try {
        for (ds->first(); !ds->eof(); ds->next()) {
            passo();
            ProgressBar->setValue(ProgressBar->value() + 1);
            // Lets the bar repaint during the loop. User input is held back, so no click or key
            // can edit a row, start another action or close the form halfway through.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } catch (...) {
        ds->enableControls();
        throw;
    }
    ds->enableControls();
    ProgressBar->setValue(0);
    ds->first();
}

// Writes only the percentage; the handler from liga fills in each total, so 5 on a note of 1000
// also writes 50.00. An empty or unreadable entry counts as 0 and so clears the freight of the
// rows.
void TForm_RecalcularFrete::alterarTodos()
{
    const double p = cv::text::roundHalfEven(cv::text::parseNumber(Edit_Percentual->text().trimmed()).value_or(0), 4);
    porLinha([this, p] {
        ClientDataSet_Conhecimento->edit();
        gravaNoCampo(ClientDataSet_Conhecimento, "FretePercentual", p);
        ClientDataSet_Conhecimento->post();
    });
}

// Writes only the total and leaves the percentage to the handler, which works out 0 for any row
// whose note value is not zero.
void TForm_RecalcularFrete::zerarFrete()
{
    porLinha([this] {
        ClientDataSet_Conhecimento->edit();
        gravaNoCampo(ClientDataSet_Conhecimento, "FreteTotal", 0.0);
        ClientDataSet_Conhecimento->post();
    });
}

// Looks up the client's rate for each row's destination and applies it. One dataset serves the
// whole run, closed and reopened with new parameters, which means one query per row.
void TForm_RecalcularFrete::calcular()
{
    ClientDataSet tabela;
    tabela.setRemoteServer(m_operacional);
    tabela.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    tabela.setCommandText(QLatin1String(kPercentualDoRemetente));
    porLinha([this, &tabela] {
        ClientDataSet *ds = ClientDataSet_Conhecimento;
        const QString uf = textoDoCampo(ds, "Uf"), cidade = textoDoCampo(ds, "Cidade");
        tabela.close();
        tabela.setParam(QStringLiteral("P0"), m_cliente);
        tabela.setParam(QStringLiteral("P1"), chaveDoDestino(uf, cidade));
        tabela.open();
        // A city without a rate is reported and its row left unchanged. The return ends only this
        // step, so porLinha goes on to the next row.
        if (tabela.isEmpty()) {
            cv::ui::showMessage(QStringLiteral("Frete não cadastrado para esta cidade ") + chaveDoDestino(uf, cidade));
            return;
        }
        const double valor = tabela.fieldByName(QStringLiteral("Valor"))->asFloat();
        ds->edit();
        // This write already sets off the handler, which puts a two-decimal total in the row. The
        // four-decimal total must therefore be written after it, or it would be lost.
        gravaNoCampo(ds, "FretePercentual", valor);
        // With the handlers on, the next write would also recalculate the percentage. For a rate
        // of 3.3335 on a note of 12.34 the total is 0.4114, which would turn the rate into 3.334.
        m_ligando = true;   // the total of the table's percentage keeps its four decimals
        gravaNoCampo(ds, "FreteTotal", totalCalculado(valor, numeroDoCampo(ds, "ValorDaNota")));
        m_ligando = false;
        ds->post();
    });
}

// Gives true only when the server accepted the batch. A closed or empty grid, a refused
// confirmation and a remote error all give false and leave the rows as they are on screen.
bool TForm_RecalcularFrete::gravar()
{
    ClientDataSet *ds = ClientDataSet_Conhecimento;
    if (!ds->active() || ds->isEmpty())
        return false;
    if (cv::ui::messageBox(QStringLiteral("Deseja realmente gravar as alterações?"), cv::ui::applicationTitle(),
                           cv::ui::MessageButtons::YesNo, cv::ui::MessageIcon::Warning)
        != cv::ui::MessageResult::Yes)
        return false;
    // A row still being edited is settled first, so the values read below include the last one
    // typed.
    ds->checkBrowseMode();
    // Every row in grid order, sent as one batch the server writes whole or not at all.
    QStringList linhas;
    const Field *controle = ds->fieldByName(QStringLiteral("Controle"));
    const Field *percentual = ds->fieldByName(QStringLiteral("FretePercentual"));
    const Field *total = ds->fieldByName(QStringLiteral("FreteTotal"));
    // One line per row, changed or not: key, percentage and total separated by semicolons, such as
    // "123;12.5000;25.0000". QString::number uses a decimal point whatever the locale, so a comma
    // never gets into the text.
    for (int r = 0; r < ds->recordCount(); ++r)
        linhas.append(ds->valueAt(r, controle).toString().trimmed() + u';'
                      + QString::number(ds->valueAt(r, percentual).toDouble(), 'f', 4) + u';'
                      + QString::number(ds->valueAt(r, total).toDouble(), 'f', 4));
    ProgressBar->setMaximum(std::max(1, int(linhas.size())));
    ProgressBar->setValue(0);
    try {
        m_operacional->appServer().call(QStringLiteral("GravarRecalculoDeFrete"),
                                        {Edit_Filial->text().trimmed(), linhas.join(u'\n')});
    } catch (const data::RemoteError &e) {
        cv::ui::messageBox(e.message(), cv::ui::applicationTitle(), cv::ui::MessageButtons::Ok, cv::ui::MessageIcon::Error);
        return false;
    }
    ProgressBar->setValue(ProgressBar->maximum());
    // The values went out through the remote method and not through the dataset's own updates, so
    // its pending changes are merged by hand. This comes after the call, so a failed save keeps
    // them pending.
    ds->mergeChangeLog();
    ProgressBar->setValue(0);
    ds->first();
    return true;
}

// Moves to the first row, in grid order, whose number begins with the text given. An empty text or
// a closed dataset gets the same "not found" message as a search without a match.
bool TForm_RecalcularFrete::localizaConhecimento(const QString &inicio)
{
    ClientDataSet *ds = ClientDataSet_Conhecimento;
    // Only the first eight characters count: "123456789" looks for numbers starting with
    // "12345678".
    const QString alvo = inicio.left(8);
    if (ds->active() && !alvo.isEmpty())
        for (int r = 0; r < ds->recordCount(); ++r)
            if (ds->valueAt(r, ds->fieldByName(QStringLiteral("Conhecimento"))).toString().startsWith(alvo)) {
                // Record numbers start at 1 while the row index starts at 0, so a match at index 4
                // is record 5.
                ds->setRecNo(r + 1);
                return true;
            }
    cv::ui::showMessage(QStringLiteral("Conhecimento não encontrado"));
    return false;
}

// Ctrl+L asks for a document number and jumps to it. The key is consumed even when the dialog is
// cancelled; other keys go on to QWidget.
void TForm_RecalcularFrete::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_L && (e->modifiers() & Qt::ControlModifier)) {
        QInputDialog pergunta(this);
        pergunta.setWindowTitle(QStringLiteral("Conhecimento"));
        pergunta.setLabelText(QStringLiteral("Digite o número do conhecimento"));
        if (ui::runModal(pergunta) == QDialog::Accepted)
            localizaConhecimento(pergunta.textValue());
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace cv::freight
