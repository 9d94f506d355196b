/*
 * Lists the manifests of a period between two branches, has the server calculate their loading
 * sheet and prints the result. Listing fills the grid and keeps the raw rows, and these rows, not
 * the grid, feed the printout. Calculating is one server call followed by a new listing and the
 * print, so the paper shows the values read back. Plain queries go through the licence connection
 * and the calculation through the operational one. The buttons carry the order of steps: list
 * first, then calculate, then print.
 */
#include "manifests/PlanilhaDeCarregamento.h"
#include "platform/ui/DateEdit.h"

#include "manifests/CalculoDaPlanilha.h"
#include "manifests/ImpressaoDaPlanilha.h"
#include "platform/data/DataPacket.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cv::manifests {

namespace {

namespace pl = cv::manifests::planilha;

// Ties a grid column to a position in the listing's rows. The position depends on the order of the
// query's selected fields, so a change there has to be repeated here and in the print routine.
struct ColunaDaPlanilha {
    // UTF-8 text, which has to be decoded as such for the accents to show.
    const char *titulo;
    int campo;     // index in the listing
    // Zero or more is the number of decimals: with 3, a value of 12.5 shows as "12.500".
    int casas;     // -1: text; -2: date
};
// "Veículo", "Motorista", "Origem", "Destino", "Viagem", Serie, Manifesto, Emissao, Carreteiro, "Peso Cub"
constexpr ColunaDaPlanilha ColunasDaPlanilha[] = {
    {"Veículo", 2, -1}, {"Motorista", 16, -1}, {"Origem", 0, -1},    {"Destino", 7, -1},     {"Viagem", 1, -1},
    {"Serie", 5, -1},   {"Manifesto", 6, -1},  {"Emissao", 4, -2},   {"Carreteiro", 13, 2}, {"Peso Cub", 10, 3},
};

// A null number shows as zero, "0.00" with two decimals, while a null date or text gives an empty
// cell. Numbers come out with a decimal point and no thousands separator, whatever the system's
// locale.
QString celulaDaPlanilha(const QVariant &v, int casas)
{
    if (casas == -1)
        return v.toString().trimmed();
    if (casas == -2)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    return QString::number(v.isNull() ? 0.0 : v.toDouble(), 'f', casas);
}

} // namespace

// Either broker may be null, in which case the module's own connection for that server is used.
// Apart from the branch list, nothing is queried until the user presses OK.
TForm_PlanilhaDeCarregamento::TForm_PlanilhaDeCarregamento(remote::ConnectionBroker *operacional,
                                                           remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    setObjectName(QStringLiteral("Form_PlanilhaDeCarregamento"));
    setWindowTitle(QStringLiteral("Planilha de Carregamento "));
    setAttribute(Qt::WA_DeleteOnClose);

    auto *raiz = new QVBoxLayout(this);
    auto *campos = new QFormLayout;
    raiz->addLayout(campos);
    ComboBox_FilialOrigem = new QComboBox(this);
    ComboBox_FilialDestino = new QComboBox(this);
    ComboBox_FilialOrigem->setObjectName(QStringLiteral("ComboBox_FilialOrigem"));
    ComboBox_FilialDestino->setObjectName(QStringLiteral("ComboBox_FilialDestino"));
    ComboBox_FilialOrigem->setToolTip(QStringLiteral("informe a filial de origem a ser listada ou branco para todas"));
    ComboBox_FilialDestino->setToolTip(QStringLiteral("informe a filial destino a ser listada ou branco para todas"));
    QStringList filiais;
    // A failed query is reported and the form still opens. The branch fields can be typed into, so
    // the screen remains usable with empty lists.
    try {
        const data::DataPacket f =
            registers::consulta(m_licenca, QStringLiteral("Select Filial,Sigla from Filial where Filial<>'FR'"));
        for (const auto &r : f.rows) {
            // The lists show code and short name joined, such as "01-SPO", and the print routine
            // later takes the code back out of that text. The map keeps the short names by trimmed
            // code for the printed sheet.
            filiais << r.value(0).toString().trimmed() + QLatin1Char('-') + r.value(1).toString().trimmed();
            m_siglas.insert(r.value(0).toString().trimmed(), r.value(1).toString().trimmed());
        }
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    for (QComboBox *c : {ComboBox_FilialOrigem, ComboBox_FilialDestino}) {
        c->setEditable(true);
        c->addItems(filiais);
        // Filling an empty box selects its first entry. Clearing the index and the text brings
        // back the blank that stands for all branches.
        c->setCurrentIndex(-1);
        c->setEditText(QString());
        c->setMinimumWidth(160);
    }
    campos->addRow(QStringLiteral("Filial Origem"), ComboBox_FilialOrigem);
    campos->addRow(QStringLiteral("Filial Destino"), ComboBox_FilialDestino);
    DateTimePicker_DataInicial = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateTimePicker_DataFinal = new cv::ui::DateEdit(QDate::currentDate(), this);
    DateTimePicker_DataInicial->setObjectName(QStringLiteral("DateTimePicker_DataInicial"));
    DateTimePicker_DataFinal->setObjectName(QStringLiteral("DateTimePicker_DataFinal"));
    for (QDateEdit *d : {DateTimePicker_DataInicial, DateTimePicker_DataFinal}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    campos->addRow(QStringLiteral("Data Inicial"), DateTimePicker_DataInicial);
    campos->addRow(QStringLiteral("Data Final"), DateTimePicker_DataFinal);
    // This rate goes to the printed sheet alone; it is not among the arguments of the server's
    // calculation, so changing it needs just a new print. It is handed over as a percentage, 3.65
    // and not 0.0365.
    Edit_Pis = new QDoubleSpinBox(this);
    Edit_Pis->setObjectName(QStringLiteral("Edit_Pis"));
    Edit_Pis->setDecimals(2);
    Edit_Pis->setRange(0, 100);
    Edit_Pis->setSuffix(QStringLiteral(" %"));
    Edit_Pis->setValue(3.65);
    campos->addRow(QStringLiteral("Pis. Finsocial"), Edit_Pis);

    auto *botoes = new QHBoxLayout;
    raiz->addLayout(botoes);
    auto botao = [this, botoes](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b);
        return b;
    };
    Button_OK = botao("Button_OK", QStringLiteral("OK"));
    Button_Calcular = botao("Button_Calcular", QStringLiteral("Calcular"));
    Button_Impressao = botao("Button_Impressao", QString::fromUtf8("Impressão"));
    Button_Sair = botao("Button_Sair", QStringLiteral("&Sair"));
    botoes->addStretch();
    // Nothing is listed yet. A listing with rows enables the calculation, and the end of a
    // calculation enables the print.
    Button_Calcular->setEnabled(false);
    Button_Impressao->setEnabled(false);

    // The column count comes from the table above, so a column added there appears here without
    // further change.
    DBGrid_Movimento = new QTableWidget(0, int(std::size(ColunasDaPlanilha)), this);
    DBGrid_Movimento->setObjectName(QStringLiteral("DBGrid_Movimento"));
    QStringList titulos;
    for (const auto &c : ColunasDaPlanilha)
        titulos << QString::fromUtf8(c.titulo);
    DBGrid_Movimento->setHorizontalHeaderLabels(titulos);
    DBGrid_Movimento->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Movimento->verticalHeader()->hide();
    raiz->addWidget(DBGrid_Movimento, 1);
    ProgressBar_Manifestos = new QProgressBar(this);
    ProgressBar_Conhecimentos = new QProgressBar(this);
    ProgressBar_Manifestos->setObjectName(QStringLiteral("ProgressBar_Manifestos"));
    ProgressBar_Conhecimentos->setObjectName(QStringLiteral("ProgressBar_Conhecimentos"));
    raiz->addWidget(ProgressBar_Manifestos);
    raiz->addWidget(ProgressBar_Conhecimentos);

    connect(Button_OK, &QPushButton::clicked, this, &TForm_PlanilhaDeCarregamento::Listar);
    connect(Button_Calcular, &QPushButton::clicked, this, &TForm_PlanilhaDeCarregamento::Calcular);
    connect(Button_Impressao, &QPushButton::clicked, this, &TForm_PlanilhaDeCarregamento::Imprimir);
    connect(Button_Sair, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    // Ctrl+K captures the screen; the form itself is not involved.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this), &QShortcut::activated, this,
            [] { shell::CapturaTela(); });
    resize(900, 560);
}

// Counts the grid's rows, which a successful listing sets together with the stored ones.
int TForm_PlanilhaDeCarregamento::linhas() const { return DBGrid_Movimento->rowCount(); }

// Runs on OK and again from within the calculation. When the query fails it returns early, and the
// grid and the stored rows remain those of the former listing.
void TForm_PlanilhaDeCarregamento::Listar()
{
    // Switched off before the query, whatever its outcome; just the calculation's end switches it
    // on again.
    Button_Impressao->setEnabled(false);
    const pl::ListaDaPlanilhaMontada l =
        pl::montaListaDaPlanilha(DateTimePicker_DataInicial->date(), DateTimePicker_DataFinal->date(),
                                 ComboBox_FilialOrigem->currentText(), ComboBox_FilialDestino->currentText());
    data::DataPacket p;
    try {
        p = registers::consulta(m_licenca, l.sql, l.params);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Kept for the printout, which needs columns the grid does not show and numbers not yet
    // rounded to text.
    m_lista = p.rows;
    DBGrid_Movimento->setRowCount(int(p.rows.size()));
    // The grid takes ownership of the items and deletes the ones they replace.
    for (int i = 0; i < p.rows.size(); ++i)
        for (int c = 0; c < int(std::size(ColunasDaPlanilha)); ++c)
            DBGrid_Movimento->setItem(i, c, new QTableWidgetItem(celulaDaPlanilha(p.rows[i].value(ColunasDaPlanilha[c].campo),
                                                                                  ColunasDaPlanilha[c].casas)));
    DBGrid_Movimento->resizeColumnsToContents();
    if (p.rows.isEmpty()) {
        Button_Calcular->setEnabled(false);
        Button_Impressao->setEnabled(false);
        ui::showMessage(QString::fromUtf8("Sem Movimento neste Período"));
        return;
    }
    // Needs at least one row, so a period without movement cannot be calculated from the button.
    Button_Calcular->setEnabled(true);
}

// Sets the four buttons to the same state, which overrides whatever the listing chose for them one
// by one.
void TForm_PlanilhaDeCarregamento::habilita(bool sim)
{
    for (QPushButton *b : {Button_Calcular, Button_Impressao, Button_Sair, Button_OK})
        b->setEnabled(sim);
}

void TForm_PlanilhaDeCarregamento::Calcular()
{
    // Has to come before the events are processed below; otherwise a waiting click could start a
    // second calculation inside this one.
    habilita(false);
    // An empty range turns the bar into a busy indicator, as the length of the server's work is
    // not known here.
    ProgressBar_Manifestos->setRange(0, 0);
    // Lets the busy bar and the disabled buttons be painted before the server call holds up the
    // interface.
    QApplication::processEvents();
    // one call, one transaction on the server: the trip tables are written only there
    try {
        // Takes the same dates and branch texts as the listing, read from the fields at the moment
        // of the call, so the server selects by what the screen shows now.
        m_operacional->appServer().call(QStringLiteral("CalculaPlanilhaDeCarregamento"),
                                        {DateTimePicker_DataInicial->date(), DateTimePicker_DataFinal->date(),
                                         ComboBox_FilialOrigem->currentText(), ComboBox_FilialDestino->currentText()});
    } catch (const std::exception &e) {
        // A range that is not empty ends the busy state; the buttons come back before the message
        // so the user can try again.
        ProgressBar_Manifestos->setRange(0, 1);
        habilita(true);
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    ProgressBar_Manifestos->setRange(0, 1);
    ProgressBar_Manifestos->setValue(1);
    // The calculated values exist just on the server until this new listing brings them into the
    // stored rows that the print reads.
    Listar();
    ui::showMessage(QString::fromUtf8("Calculo Concluído..."));
    // Has to follow the listing, which turns the print button off.
    habilita(true);
    Imprimir();
}

// Builds the sheet from the stored rows and the heading from the fields on screen. The rows are
// not queried again; the server is asked just for the two states and the theft rate.
void TForm_PlanilhaDeCarregamento::Imprimir()
{
    // Null amounts count as zero, so they can be printed and summed.
    const auto numero = [](const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); };
    QList<LinhaDaPlanilha> linhas;
    for (const QList<QVariant> &r : m_lista)
        linhas.append({r.value(0).toString(), r.value(7).toString(), r.value(1).toString(), r.value(6).toString(),
                       r.value(4).toDateTime(), numero(r.value(11)), numero(r.value(12)), numero(r.value(10)),
                       numero(r.value(8)), numero(r.value(13)), numero(r.value(14)), numero(r.value(15))});
    CabecalhoDaPlanilha cab;
    cab.razaoSocial = shell::Config().RazaoSocial;
    cab.inicial = DateTimePicker_DataInicial->date();
    cab.final = DateTimePicker_DataFinal->date();
    cab.impressoEm = QDate::currentDate();
    cab.campoOrigem = ComboBox_FilialOrigem->currentText();
    cab.campoDestino = ComboBox_FilialDestino->currentText();
    cab.aliquotaPis = Edit_Pis->value();
    cab.siglas = m_siglas;
    // the theft rate of the two fields' states, as the server applied it
    try {
        // Finds the state of the branch named in a field. A blank field gives an empty state
        // without a query, and a code that returns no row gives an empty one too.
        const auto uf = [this](const QComboBox *campo) {
            const QString filial = planilha::filialDoCampo(campo->currentText());
            if (filial.isEmpty())
                return QString();
            const data::DataPacket p = registers::consulta(m_licenca, QString::fromUtf8(planilha::UfDaFilialDaPlanilha),
                                                           {data::Param{QStringLiteral("Filial"), filial}});
            return p.rows.isEmpty() ? QString() : p.rows.first().value(0).toString().trimmed();
        };
        // The two state lookups run while this argument list is built, inside the same try, so a
        // failure in one of the three queries is handled in one place.
        const data::DataPacket a = registers::consulta(
            m_licenca, QString::fromUtf8(planilha::AliquotasDaPlanilha),
            {data::Param{QStringLiteral("Origem"), uf(ComboBox_FilialOrigem)},
             data::Param{QStringLiteral("Destino"), uf(ComboBox_FilialDestino)}});
        // The rate is the second column of the first row; with no row for the pair of states it is
        // zero.
        cab.aliquotaRoubo = a.rows.isEmpty() ? 0.0 : numero(a.rows.first().value(1));
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        // Without the rate nothing is printed, so a sheet cannot go out with a zero that came from
        // a failed query.
        return;
    }
    // The rows are already in memory, so the bar goes straight to full: 40 rows give a range of 40
    // and a value of 40.
    ProgressBar_Manifestos->setRange(0, int(linhas.size()));
    ProgressBar_Manifestos->setValue(int(linhas.size()));
    imprimePlanilhaDeCarregamento(linhas, cab);
}

void registraTelaPlanilhaDeCarregamento()
{
    // The screen is created without brokers or parent, so it opens as a window of its own on the
    // module's connections.
    ui::registerScreen(QStringLiteral("TForm_PlanilhaDeCarregamento"), [] { return new TForm_PlanilhaDeCarregamento; });
}

} // namespace cv::manifests
