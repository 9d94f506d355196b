/*
 * Shows a branch's dock slots as a month calendar and a day table, and asks the server to create
 * new ones for a period. carregaMes reads the days with slots and limits the calendar to them, a
 * click on a day leads to abreDia, and voltaParaCalendario swaps back. novaAgenda runs the
 * creation dialog and then rereads the month. Each form sends its queries through its own m_geral,
 * copying out the rows and closing it before the next. m_mes and m_ano must be set before
 * carregaMes, which counts from them.
 */
#include "loads/docks/Agenda.h"

#include "loads/docks/ImpressaoEtiquetas.h"
#include "loads/docks/RegrasDasDocas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::loads::docas {

namespace {

// Captions carry accents and are read as UTF-8; the QLatin1String calls are for object names and
// SQL that hold only ASCII.
QString ag8(const char *t) { return QString::fromUtf8(t); }

// This order is also the order of the check list, whose own sorting is off.
constexpr auto DocasDaFilial = "Select Doca from Doca where Filial=:pFilial Order by Doca";
// %1 takes the joined dock numbers, because one parameter cannot stand for a whole IN list. The
// period is half open: with the midnight after the last day as pDataFim, a slot at 23:50 on that
// day still counts.
constexpr auto HorariosNoPeriodo =
    "Select Count(*) Quantos from Agenda where Filial=:pFilial and Data>=:pDataInicio and Data<:pDataFim and Doca in (%1)";
// the days of a month with slots, in the common dialect
constexpr auto DiasDoMes = "Select Distinct Day(Data) Dia from Agenda where Filial=:pFilial and Month(Data)=:pMes and "
                           "Year(Data)=:pAno Order by 1";
// Data leads the order because abreDia takes the first row as the start of the day and the last as
// its end.
constexpr auto HorariosDoDia = "Select Chave, Data, Hora, Disponivel, Doca from Agenda where Filial=:pFilial and "
                               "Data>=:pDataAgenda and Data<:pDiaSeguinte Order by Data, Doca";

QToolButton *botao(QToolBar *barra, const char *nome, const char *texto)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(ag8(texto));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

// The field shows hours and minutes only, the same precision that criarAgenda sends.
QTimeEdit *hora(QWidget *pai, const char *nome, const QTime &t)
{
    auto *e = new QTimeEdit(t, pai);
    e->setObjectName(QLatin1String(nome));
    e->setDisplayFormat(QStringLiteral("HH:mm"));
    return e;
}

QDateEdit *campoDeData(QWidget *pai, const char *nome, const QDate &d)
{
    auto *e = new ui::DateEdit(d, pai);
    e->setObjectName(QLatin1String(nome));
    return e;
}

// the dark dock colours take a white caption so the slot stays readable
QColor textoSobre(const QColor &fundo) { return qGray(fundo.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black); }

// Falls back to the workstation's day both when the call raises a RemoteError and when the answer
// is not a valid date and time.
QDate hojeNoServidor(remote::ConnectionBroker *b)
{
    try {
        const QDateTime agora = b->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
        if (agora.isValid())
            return agora.date();
    } catch (const data::RemoteError &) {
        // a server without its clock method still opens the dialog on the workstation's day
    }
    return QDate::currentDate();
}

// An hour takes 12 rows, and slots less than five minutes apart can fall in the same row.
constexpr int MinutosPorLinha = 5;
// the row of the view's start plus these many rows is selected when a day opens
constexpr int LinhasAteASelecao = 17;

} // namespace

// Opening the dialog already asks for the server's day and the branch's docks, so the list is
// filled before the form is shown.
TForm_Agenda_Nova::TForm_Agenda_Nova(remote::ConnectionBroker *logistica, QWidget *parent)
    : QDialog(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    setObjectName(QStringLiteral("Form_Agenda_Nova"));
    setWindowTitle(ag8("Nova Agenda para Docas"));
    m_geral = registers::novoDataSet(this, "ClientDataSet_Geral", m_logistica, QStringLiteral("DataSetProvider_Geral"));
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(ag8("Docas:"), this), 0, 0);
    CheckListBox_Docas = new QListWidget(this);
    CheckListBox_Docas->setObjectName(QStringLiteral("CheckListBox_Docas"));
    CheckListBox_Docas->setSortingEnabled(false);
    g->addWidget(CheckListBox_Docas, 1, 0, 8, 1);
    const QDate hoje = hojeNoServidor(m_logistica);
    DateTimePicker_DataInicial = campoDeData(this, "DateTimePicker_DataInicial", hoje);
    // The proposed period ends 90 days after the server's day: 1 March gives 30 May.
    DateTimePicker_DataFinal = campoDeData(this, "DateTimePicker_DataFinal", hoje.addDays(90));
    DateTimePicker_HoraInicial = hora(this, "DateTimePicker_HoraInicial", QTime(8, 0));
    DateTimePicker_HoraFinal = hora(this, "DateTimePicker_HoraFinal", QTime(18, 0));
    SpinEdit_Intervalo = new QSpinBox(this);
    SpinEdit_Intervalo->setObjectName(QStringLiteral("SpinEdit_Intervalo"));
    // The range goes before the value because a spin box clamps a value to the limits in force
    // when it is set.
    SpinEdit_Intervalo->setRange(IntervaloMinimo, IntervaloMaximo);
    SpinEdit_Intervalo->setValue(30);
    // The grid row runs on through the form: the five fields take rows 0 to 4, the pause group 5,
    // the weekend boxes 6 and the buttons 7.
    int linha = 0;
    for (const auto &[rotulo, w] : std::initializer_list<std::pair<const char *, QWidget *>>{
             {"Data Inicial", DateTimePicker_DataInicial}, {"Data Final:", DateTimePicker_DataFinal},
             {"Horário Inicial", DateTimePicker_HoraInicial}, {"Horário Final:", DateTimePicker_HoraFinal},
             {"Invervalo(mim.):", SpinEdit_Intervalo}}) {
        g->addWidget(new QLabel(ag8(rotulo), this), linha, 1);
        g->addWidget(w, linha, 2);
        ++linha;
    }
    GroupBox_Pausa = new QGroupBox(this);
    GroupBox_Pausa->setObjectName(QStringLiteral("GroupBox_Pausa"));
    auto *gp = new QGridLayout(GroupBox_Pausa);
    CheckBox_Pausa = new QCheckBox(ag8("Pausa para almoço"), GroupBox_Pausa);
    CheckBox_Pausa->setObjectName(QStringLiteral("CheckBox_Pausa"));
    DateTimePicker_PausaInicial = hora(GroupBox_Pausa, "DateTimePicker_PausaInicial", QTime(0, 0));
    DateTimePicker_PausaFinal = hora(GroupBox_Pausa, "DateTimePicker_PausaFinal", QTime(0, 0));
    gp->addWidget(CheckBox_Pausa, 0, 0, 1, 2);
    gp->addWidget(new QLabel(ag8("Horário Inicial"), GroupBox_Pausa), 1, 0);
    gp->addWidget(DateTimePicker_PausaInicial, 1, 1);
    gp->addWidget(new QLabel(ag8("Horário Final:"), GroupBox_Pausa), 2, 0);
    gp->addWidget(DateTimePicker_PausaFinal, 2, 1);
    g->addWidget(GroupBox_Pausa, linha++, 1, 1, 2);
    // Called by hand because the box starts unchecked, so no toggled signal would put the pause
    // fields in their disabled state.
    pausaMarcada(false);
    connect(CheckBox_Pausa, &QCheckBox::toggled, this, &TForm_Agenda_Nova::pausaMarcada);
    CheckBox_Sabado = new QCheckBox(ag8("Insere Sábados"), this);
    CheckBox_Sabado->setObjectName(QStringLiteral("CheckBox_Sabado"));
    CheckBox_Domingo = new QCheckBox(ag8("Insere Domingos"), this);
    CheckBox_Domingo->setObjectName(QStringLiteral("CheckBox_Domingo"));
    g->addWidget(CheckBox_Sabado, linha, 1);
    g->addWidget(CheckBox_Domingo, linha++, 2);
    auto *barra = new QToolBar(this);
    Button_CriarAgenda = botao(barra, "Button_CriarAgenda", "Criar Agenda");
    Button_Cancelar = botao(barra, "Button_Cancelar", "Cancelar");
    g->addWidget(barra, linha, 1, 1, 2);
    // The dialog closes only on success; after a warning, a refusal or a server error it stays
    // open with the values entered.
    connect(Button_CriarAgenda, &QToolButton::clicked, this, [this] {
        if (criarAgenda())
            accept();
    });
    connect(Button_Cancelar, &QToolButton::clicked, this, &QDialog::reject);

    m_geral->setCommandText(QLatin1String(DocasDaFilial));
    m_geral->setParam(QStringLiteral("pFilial"), shell::Config().Filial);
    m_geral->open();
    for (m_geral->first(); !m_geral->eof(); m_geral->next()) {
        // The text must stay the bare dock number, since criarAgenda converts it back with toInt.
        auto *item = new QListWidgetItem(m_geral->fieldByName(QStringLiteral("Doca"))->asString().trimmed(), CheckListBox_Docas);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A list item shows its check box only once it has a check state, so this line is what
        // makes the box appear.
        item->setCheckState(Qt::Unchecked);
    }
    m_geral->close();
}

// Both times are overwritten at each toggle, so hours typed earlier are lost. Unchecked leaves
// 00:00 in both fields, and criarAgenda sends those too, along with the "n" flag.
void TForm_Agenda_Nova::pausaMarcada(bool marcada)
{
    DateTimePicker_PausaInicial->setTime(marcada ? QTime(12, 0) : QTime(0, 0));
    DateTimePicker_PausaFinal->setTime(marcada ? QTime(13, 0) : QTime(0, 0));
    DateTimePicker_PausaInicial->setEnabled(marcada);
    DateTimePicker_PausaFinal->setEnabled(marcada);
}

// Checks the docks, the existing slots, the order of the dates and the user's confirmation in that
// order; each refusal returns before the server is asked to create anything.
bool TForm_Agenda_Nova::criarAgenda()
{
    QStringList docas;
    // Docks 1 and 3 checked give "1,3". The conversion turns "03" into 3 and a text that is not a
    // number into 0, so nothing but numbers reaches the SQL.
    for (int i = 0; i < CheckListBox_Docas->count(); ++i)
        if (CheckListBox_Docas->item(i)->checkState() == Qt::Checked)
            docas << QString::number(CheckListBox_Docas->item(i)->text().toInt());
    if (docas.isEmpty()) {
        ui::messageBox(ag8(MensagemSemDoca), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return false;
    }
    const QDate inicio = DateTimePicker_DataInicial->date(), fim = DateTimePicker_DataFinal->date();
    // the dock numbers were checked as whole numbers above, so the list is only digits
    m_geral->setCommandText(ag8(HorariosNoPeriodo).arg(docas.join(u',')));
    m_geral->setParam(QStringLiteral("pFilial"), shell::Config().Filial);
    m_geral->setParam(QStringLiteral("pDataInicio"), QDateTime(inicio, QTime(0, 0)));
    m_geral->setParam(QStringLiteral("pDataFim"), QDateTime(fim.addDays(1), QTime(0, 0)));
    m_geral->open();
    // Count(*) gives a row even when no slot matches, so the field is read without testing for an
    // empty result.
    const int existentes = m_geral->fieldByName(QStringLiteral("Quantos"))->asInteger();
    m_geral->close();
    // A single slot in one of the chosen docks blocks the whole request, including the docks and
    // days that are still free.
    if (existentes > 0) {
        ui::messageBox(ag8(MensagemAgendaExistente), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return false;
    }
    // A reversed period gets past the count above: from 10 May to 5 May the query asks for dates
    // from 10 May and before 6 May, finds none, and this comparison gives the message.
    if (inicio > fim) {
        ui::messageBox(ag8(MensagemDataInicialMaior), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return false;
    }
    if (ui::messageBox(ag8("Confirma a criação da Ajenda?"), {}, ui::MessageButtons::YesNo, ui::MessageIcon::Question)
        != ui::MessageResult::Yes)
        return false;
    // The call carries yes and no as "s" and "n", and the times as hh:mm text.
    const auto sn = [](bool b) { return b ? QStringLiteral("s") : QStringLiteral("n"); };
    const auto hm = [](const QTimeEdit *e) { return e->time().toString(QStringLiteral("hh:mm")); };
    try {
        // The arguments go by position, so their order is part of the contract with the server.
        // The end date goes as entered, without the extra day that the count used.
        m_logistica->appServer().call(QStringLiteral("CriarAgendaDeDocas"),
                                      {docas.join(u','), QDateTime(inicio, QTime(0, 0)), QDateTime(fim, QTime(0, 0)),
                                       hm(DateTimePicker_HoraInicial), hm(DateTimePicker_HoraFinal), SpinEdit_Intervalo->value(),
                                       sn(CheckBox_Pausa->isChecked()), hm(DateTimePicker_PausaInicial), hm(DateTimePicker_PausaFinal),
                                       sn(CheckBox_Sabado->isChecked()), sn(CheckBox_Domingo->isChecked())});
    } catch (const data::RemoteError &e) {
        // The server's own message is shown first, then the notice that the creation was not
        // completed.
        ui::messageBox(e.message() + ag8("\r\r") + ag8("A Criação da Agenda não foi concluída."), {}, ui::MessageButtons::Ok,
                       ui::MessageIcon::Error);
        return false;
    }
    ui::messageBox(ag8("Agenda Criada com sucesso!"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
    return true;
}

// Loading the month comes last, because carregaMes uses the dataset, the label, the calendar and
// the current month set up before it. If that month has no slots, its warning appears while the
// form is still being built.
TForm_Agenda::TForm_Agenda(remote::ConnectionBroker *logistica, QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    setObjectName(QStringLiteral("Form_Agenda"));
    setWindowTitle(ag8("Agenda"));
    // Closing the form deletes it, so it has to be created with new, as registraTelasDasDocas
    // does, and not used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    m_geral = registers::novoDataSet(this, "ClientDataSet_Geral", m_logistica, QStringLiteral("DataSetProvider_Geral"));
    auto *l = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    ToolButton_NovaAgenda = botao(barra, "ToolButton_NovaAgenda", "Nova Agenda");
    ToolButton_MesAnterior = botao(barra, "ToolButton_MesAnterior", "Mês Anterior");
    ToolButton_ProximoMes = botao(barra, "ToolButton_ProximoMes", "Próximo mês");
    ToolButton_Voltar = botao(barra, "ToolButton_Voltar", "&Voltar para Calendário");
    ToolButton_Fechar = botao(barra, "ToolButton_Fechar", "&Fechar");
    l->addWidget(barra);
    Label_Mes = new QLabel(this);
    Label_Mes->setObjectName(QStringLiteral("Label_Mes"));
    Label_Mes->setAlignment(Qt::AlignCenter);
    QFont negrito = Label_Mes->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.2);
    Label_Mes->setFont(negrito);
    l->addWidget(Label_Mes);
    rmCalendar = new QCalendarWidget(this);
    rmCalendar->setObjectName(QStringLiteral("rmCalendar"));
    rmCalendar->setGridVisible(true);
    // The calendar's own bar would turn pages without carregaMes, leaving Label_Mes, m_mes and the
    // marked days behind.
    rmCalendar->setNavigationBarVisible(false);
    rmDayView = new QTableWidget(this);
    rmDayView->setObjectName(QStringLiteral("rmDayView"));
    rmDayView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rmDayView->setSelectionBehavior(QAbstractItemView::SelectRows);
    rmDayView->setSelectionMode(QAbstractItemView::SingleSelection);
    rmDayView->horizontalHeader()->setVisible(false);
    rmDayView->setWordWrap(true);
    l->addWidget(rmCalendar);
    l->addWidget(rmDayView);
    rmDayView->hide();
    // until a day is loaded the view spans the working day
    m_inicio = QTime(8, 0);
    // Ten hours are 600 minutes, or 120 steps of five; the extra row makes 121, from 08:00 to
    // 18:00 inclusive.
    rmDayView->setRowCount((10 * 60) / MinutosPorLinha + 1);
    resize(720, 520);

    // The opening month follows the workstation's clock, unlike the creation dialog, which asks
    // the server first.
    const QDate hoje = QDate::currentDate();
    m_mes = hoje.month();
    m_ano = hoje.year();
    // The month buttons also work from the day table, so they bring the calendar back after
    // loading.
    connect(ToolButton_MesAnterior, &QToolButton::clicked, this, [this] {
        carregaMes(-1);
        voltaParaCalendario();
    });
    connect(ToolButton_ProximoMes, &QToolButton::clicked, this, [this] {
        carregaMes(+1);
        voltaParaCalendario();
    });
    connect(ToolButton_Voltar, &QToolButton::clicked, this, &TForm_Agenda::voltaParaCalendario);
    connect(ToolButton_NovaAgenda, &QToolButton::clicked, this, &TForm_Agenda::novaAgenda);
    connect(ToolButton_Fechar, &QToolButton::clicked, this, &QWidget::close);
    // The calendar emits clicked only for dates inside its limits. A day without slots between the
    // first and last ones can still be opened, and abreDia reports it as empty.
    connect(rmCalendar, &QCalendarWidget::clicked, this, &TForm_Agenda::abreDia);
    carregaMes(0);
}

void TForm_Agenda::carregaMes(int mudanca)
{
    // The wrap covers one step only: December 2026 plus 1 gives month 13, which becomes January
    // 2027, and January minus 1 gives 0, which becomes December of the year before. mudanca must
    // therefore stay between -1 and +1.
    int mes = m_mes + mudanca, ano = m_ano;
    if (mes > 12) {
        mes = 1;
        ++ano;
    } else if (mes < 1) {
        mes = 12;
        --ano;
    }
    // Stored before the query, so the position moves even when the month turns out to be empty.
    m_mes = mes;
    m_ano = ano;
    Label_Mes->setText(text::monthName(mes) + u'/' + QString::number(ano));
    m_geral->setCommandText(QLatin1String(DiasDoMes));
    m_geral->setParam(QStringLiteral("pFilial"), shell::Config().Filial);
    m_geral->setParam(QStringLiteral("pMes"), mes);
    m_geral->setParam(QStringLiteral("pAno"), ano);
    m_geral->open();
    QList<QDate> dias;
    for (m_geral->first(); !m_geral->eof(); m_geral->next())
        dias << QDate(ano, mes, m_geral->fieldByName(QStringLiteral("Dia"))->asInteger());
    m_geral->close();
    // For an empty month the label has already changed, while m_dias, the limits and the marks
    // stay those of the last month that had slots. The next step counts from the empty month, so
    // the user can move past a gap.
    if (dias.isEmpty()) {
        ui::messageBox(ag8("Não existem registros de Agenda para esse mês."), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    // pintaDias needs the days painted before, so they are copied before m_dias is replaced.
    const QList<QDate> antes = m_dias;
    // The query sorts the days and the list is not empty here, so first and last are the two
    // limits of the calendar.
    m_dias = dias;
    // moving back the lower bound goes first, so it never passes the upper one
    if (mudanca < 0) {
        rmCalendar->setMinimumDate(dias.first());
        rmCalendar->setMaximumDate(dias.last());
    } else {
        rmCalendar->setMaximumDate(dias.last());
        rmCalendar->setMinimumDate(dias.first());
    }
    rmCalendar->setCurrentPage(ano, mes);
    pintaDias(antes);
}

// Jumps straight to a month and rereads it with no step; an empty month is handled as in
// carregaMes.
void TForm_Agenda::mostraMes(int mes, int ano)
{
    m_mes = mes;
    m_ano = ano;
    carregaMes(0);
}

void TForm_Agenda::pintaDias(const QList<QDate> &antes)
{
    // The calendar keeps a date's format until it is replaced, so old marks would remain. Clearing
    // comes before marking because a reload of the same month has the same days in both lists, and
    // the reverse order would erase the new marks.
    for (const QDate &d : antes)
        rmCalendar->setDateTextFormat(d, QTextCharFormat());
    QTextCharFormat marcado;
    marcado.setBackground(palette().color(QPalette::ToolTipBase));
    marcado.setForeground(Qt::black);
    // A date's own format takes precedence over the weekday's, so the black text would hide the
    // weekend red unless it is copied over.
    for (const QDate &d : m_dias) {
        QTextCharFormat f = marcado;
        // the days the calendar draws in red (the weekend) stay red
        if (rmCalendar->weekdayTextFormat(Qt::DayOfWeek(d.dayOfWeek())).foreground().color() == Qt::red)
            f.setForeground(Qt::red);
        rmCalendar->setDateTextFormat(d, f);
    }
}

// Copies the day's slots into a list first, because the number of rows and columns depends on the
// whole set and must be known before items are placed.
void TForm_Agenda::abreDia(const QDate &dia)
{
    rmCalendar->hide();
    rmDayView->show();
    // Clears the items but keeps the rows and their labels, so a day without slots shows a blank
    // table with the previous times.
    rmDayView->clearContents();
    m_geral->setCommandText(QLatin1String(HorariosDoDia));
    m_geral->setParam(QStringLiteral("pFilial"), shell::Config().Filial);
    m_geral->setParam(QStringLiteral("pDataAgenda"), QDateTime(dia, QTime(0, 0)));
    m_geral->setParam(QStringLiteral("pDiaSeguinte"), QDateTime(dia.addDays(1), QTime(0, 0)));
    m_geral->open();
    struct Horario {
        int doca;
        QTime hora;
        QString texto;
    };
    QList<Horario> horarios;
    for (m_geral->first(); !m_geral->eof(); m_geral->next()) {
        const QString texto = m_geral->fieldByName(QStringLiteral("Hora"))->asString().trimmed();
        // A text that is not in hh:mm form falls back to the time part of Data for the position;
        // the slot still shows the text as stored.
        QTime h = QTime::fromString(texto, QStringLiteral("hh:mm"));
        if (!h.isValid())
            h = m_geral->fieldByName(QStringLiteral("Data"))->value().toDateTime().time();
        horarios.append({m_geral->fieldByName(QStringLiteral("Doca"))->asInteger(), h, texto});
    }
    m_geral->close();
    setWindowTitle(ag8("Agenda para: ") + text::dateToStr(dia));
    if (horarios.isEmpty()) {
        ui::messageBox(ag8("Não existem registros para esse Dia."), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    // from the first slot's hour to about half an hour after the last
    m_inicio = QTime(horarios.first().hora.hour(), horarios.first().hora.minute() / MinutosPorLinha * MinutosPorLinha);
    // From 08:00 to a last slot at 17:30 there are 570 minutes; with 30 more that is 600, which
    // gives 121 rows. The last slot lands in row 114.
    const int minutosAteOFim = m_inicio.secsTo(horarios.last().hora) / 60 + 30;
    const int linhas = std::max(1, minutosAteOFim / MinutosPorLinha + 1);
    QHash<int, int> ocupadas;   // row -> items placed in it
    // Whole-number division puts 08:10 and 08:13 both in row 2 when the table starts at 08:00. The
    // filling loop must use the same formula, or the column count would not match.
    for (const Horario &h : horarios)
        ++ocupadas[m_inicio.secsTo(h.hora) / 60 / MinutosPorLinha];
    int colunas = 1;
    // The fullest row decides the number of columns: three docks at 08:00 need three, even if the
    // other rows hold one.
    for (int n : std::as_const(ocupadas))
        colunas = std::max(colunas, n);
    rmDayView->setRowCount(linhas);
    rmDayView->setColumnCount(colunas);
    QStringList rotulos;
    for (int i = 0; i < linhas; ++i)
        rotulos << m_inicio.addSecs(i * MinutosPorLinha * 60).toString(QStringLiteral("hh:mm"));
    rmDayView->setVerticalHeaderLabels(rotulos);
    QHash<int, int> usadas;
    // Walks the slots backwards while filling columns from the left, so docks 1, 2 and 3 at the
    // same time appear as 3, 2, 1.
    for (auto it = horarios.crbegin(); it != horarios.crend(); ++it) {
        const int linha = m_inicio.secsTo(it->hora) / 60 / MinutosPorLinha;
        const QString texto = ag8("Doca:") + QString::number(it->doca) + u'\n' + it->texto;
        auto *item = new QTableWidgetItem(texto);
        item->setToolTip(texto);
        // The dock number is also kept as data, so it can be read from the item without parsing
        // its caption.
        item->setData(Qt::UserRole, it->doca);
        const QColor cor(corDaDoca(it->doca));
        item->setBackground(cor);
        item->setForeground(textoSobre(cor));
        // usadas starts at 0 for a new row and gives the next free column, so slots sharing a row
        // do not replace each other. The table owns the item from here on.
        rmDayView->setItem(linha, usadas[linha]++, item);
    }
    // Runs after the items are in place, because the row height follows their two-line captions.
    rmDayView->resizeRowsToContents();
    // Row 17 is 85 minutes after the start, 09:25 for a table from 08:00. A day with a single slot
    // on a five-minute mark has 7 rows, so the limit selects row 6 instead.
    rmDayView->selectRow(std::min(LinhasAteASelecao, linhas - 1));
}

// Only visibility and title change; the calendar keeps its month and marks, so no query is needed.
void TForm_Agenda::voltaParaCalendario()
{
    rmDayView->hide();
    rmCalendar->show();
    setWindowTitle(ag8("Agenda"));
}

// The dialog lives on the stack and is gone when this returns. The month is reread whatever the
// dialog's result, so a cancelled dialog also refreshes the calendar.
void TForm_Agenda::novaAgenda()
{
    TForm_Agenda_Nova dialogo(m_logistica, this);
    ui::runModal(dialogo);
    carregaMes(0);
    voltaParaCalendario();
}

// Registers functions that build a new form when called, so nothing is created here. TForm_Agenda
// gets no broker, and its constructor passes that null to brokerDaTela with the name "Logistica".
void registraTelasDasDocas()
{
    ui::registerScreen(QStringLiteral("TForm_Agenda"), [] { return new TForm_Agenda; });
    ui::registerScreen(QStringLiteral("TForm_ImpressaoEtiquetas"), [] { return new TForm_ImpressaoEtiquetas; });
}

} // namespace cv::loads::docas
