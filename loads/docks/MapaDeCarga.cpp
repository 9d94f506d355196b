/*
 * Shows the drivers in two lists, active and available, with each one's loads, delivery lists and
 * settlements, plus the use of the loading docks, and lets the user act on them. The first show
 * reads both driver lists into memory; the grids are then drawn from those lists by row position,
 * while the month's documents and the docks have queries of their own. Actions that change a
 * driver go to the server first, then alter the copy in memory and redraw through mostraMotorista.
 * The two dialogs work on copies and hand their rows back when accepted. m_naDisponiveis says
 * which list the screen follows, and m_chaveDoMes whether the month must be read again.
 */
#include "loads/docks/MapaDeCarga.h"

#include "contracts/rpa/ImpressaoRPA.h"
#include "delivery/lists/BaixaRelacaoDeEntregaNovo.h"
#include "loads/assembly/RegrasDaCarga.h"
#include "loads/docks/RegrasDoMapa.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Despacho.h"
#include "shell/Menu.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::loads::mapa {

namespace {

QString u8(const char *t) { return QString::fromUtf8(t); }
// Rows are keyed by lower-case field names, as linhaDe stores them. Lowering the name here lets
// callers write it in any case: "NumeroDaCarga" and "numerodacarga" read the same value.
QString txt(const LinhaDoMapa &l, const char *campo) { return l.value(QString::fromLatin1(campo).toLower()).toString().trimmed(); }
QDate dataDe(const LinhaDoMapa &l, const char *campo)
{
    // A column can arrive as a date or as a date with time. Both come down to the date alone, so
    // comparisons by day ignore the hour; a value that is neither and does not convert gives an
    // invalid date, which callers test with isValid.
    const QVariant v = l.value(QString::fromLatin1(campo).toLower());
    return v.typeId() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
}

using Parametros = QList<std::pair<QString, QVariant>>;

// marcaDias reads the Dia alias and supplies Mes and Ano itself, so a query handed to it must have
// that column and those two parameters.
constexpr auto DiasDoMotorista =
    "Select Distinct Day(DataDeCarregamento) Dia from MapaDeCarga where Filial=:Filial and Motorista=:CnpjCpf and Veiculo=:Placa and "
    "Month(DataDeCarregamento)=:Mes and Year(DataDeCarregamento)=:Ano";
// the month of the calendar's year: the month alone would join every year's documents
constexpr auto DocumentosDoMes =
    "Select * from MapaDeCarga where Filial=:Filial and Veiculo=:Veiculo and Motorista=:Motorista and "
    "Month(DataDeCarregamento)=:Mes and Year(DataDeCarregamento)=:Ano Order by DataDeCarregamento, HorarioDeCarregamento, "
    "FilialCarga, NumeroDaCarga, FilialRE, RelacaoDeEntrega, Serie";
constexpr auto DocasDaFilial = "Select * from Doca where Disponivel='SIM' and Filial=:Filial Order by Doca";
// The left join keeps a load whose driver has no row in MotoristaProprietario; its name is then
// null. There is no date limit here: escolheDiaDaDoca narrows the result in memory.
constexpr auto CargasDaDoca =
    "Select MC.*, MP.Nome NomeMotorista from MapaDeCarga MC left join MotoristaProprietario MP on (MP.CnpjCpf=MC.Motorista) where "
    "MC.Filial=:Filial and MC.Doca=:Doca Order by MC.DataDeCarregamento, MC.HorarioDeCarregamento";
constexpr auto DiasDaDoca =
    "Select Distinct Day(DataDeCarregamento) Dia from MapaDeCarga where Filial=:Filial and Doca=:Doca and "
    "Month(DataDeCarregamento)=:Mes and Year(DataDeCarregamento)=:Ano";
// The filter on Situacao drops a load from the driver's list at the next releCargas once its state
// has moved on.
constexpr auto CargasDoVeiculo =
    "Select FilialLancamento, NumeroDaCarga, Data, Situacao, Tipo, Doca, HorarioDeCarregamento, DataDeCarregamento, PlacaDoVeiculo "
    "from Carga where FilialLancamento=:Filial and PlacaDoVeiculo=:Placa and Situacao='AGUARDANDO EXPORTACAO' Order by "
    "FilialLancamento, NumeroDaCarga";
constexpr auto PedidosDaCarga =
    "Select Numero from CargaItem where FilialLancamento=:Filial and NumeroDaCarga=:Numero and TipoDeDocumento=:Tipo";
constexpr auto ListasAbertasDaPlaca =
    "Select Count(RelacaoDeEntrega) Quantas from RelacaoDeEntrega where Placa=:Placa and (Situacao=:Situacao1 or Situacao=:Situacao2)";
// The last parenthesis is left open on purpose: leCargasDisponiveis may add an "or" condition
// before closing it. Without the parentheses that "or" would escape the state and branch filters.
// COALESCE makes a null plate count as an empty one.
constexpr auto CargasParaVincular = "Select FilialLancamento, NumeroDaCarga, PlacaDoVeiculo, Data, Situacao, Tipo, Doca, "
                                    "HorarioDeCarregamento, DataDeCarregamento from Carga where Situacao='AGUARDANDO EXPORTACAO' and "
                                    "FilialLancamento=:Filial and (COALESCE(PlacaDoVeiculo, '')=''";

// Copies the current record into a row of plain values, so the row stays usable after the cursor
// moves or the set closes. Nested detail sets are skipped, because leMotoristas copies those into
// lists of their own.
LinhaDoMapa linhaDe(const data::ClientDataSet &ds)
{
    LinhaDoMapa l;
    for (int i = 0; i < ds.fieldCount(); ++i)
        if (ds.field(i)->dataType() != data::FieldType::Nested)
            l.insert(ds.field(i)->fieldName().toLower(), ds.field(i)->value());
    return l;
}

// The set must be open; its cursor is left at the end. The order of the list is the order of the
// query, and the grids rely on it.
QList<LinhaDoMapa> linhasDe(data::ClientDataSet &ds)
{
    QList<LinhaDoMapa> out;
    for (ds.first(); !ds.eof(); ds.next())
        out << linhaDe(ds);
    return out;
}

// One grid column: its heading, the row field it shows and how the value is formatted. A column
// given without a format is shown as trimmed text.
struct Coluna {
    const char *titulo, *campo;
    enum Formato { Texto, Data, Valor } formato = Texto;
};

QString mostra(const LinhaDoMapa &l, const Coluna &c)
{
    switch (c.formato) {
    case Coluna::Data: return text::dateToStr(dataDe(l, c.campo));
    case Coluna::Valor: return text::formatFloat(u",#0.00", l.value(QString::fromLatin1(c.campo).toLower()).toDouble());
    default: return txt(l, c.campo);
    }
}

// The column definitions travel with the widget in its "campos" property, one "field|format" text
// per column: the field "emissao" with the format Data becomes "emissao|1". preenche splits them
// again, so a field name must not contain '|'. Handlers use a grid row as an index into the list
// that filled it, so sorting must not be enabled on these grids without changing those lookups.
QTableWidget *grade(QWidget *pai, const char *nome, std::initializer_list<Coluna> colunas)
{
    auto *g = new QTableWidget(pai);
    g->setObjectName(QLatin1String(nome));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    g->setWordWrap(false);
    g->setColumnCount(int(colunas.size()));
    QStringList titulos;
    QStringList campos;
    for (const Coluna &c : colunas) {
        titulos << u8(c.titulo);
        campos << QString::fromLatin1(c.campo) + u'|' + QString::number(c.formato);
    }
    g->setHorizontalHeaderLabels(titulos);
    g->setProperty("campos", campos);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Rebuilds the cells and keeps the current row number where it still exists: row 4 with 2 rows
// left becomes row 1, and no current row (-1) becomes row 0. An empty list leaves the grid without
// a current row. Setting the current cell can emit currentCellChanged, so a caller whose handler
// redraws the screen has to block the grid's signals first.
void preenche(QTableWidget *g, const QList<LinhaDoMapa> &linhas)
{
    const QStringList campos = g->property("campos").toStringList();
    // Read before setRowCount, because removing rows can move or clear the current cell.
    const int atual = g->currentRow();
    g->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < campos.size(); ++c) {
            // The byte array needs its own variable: col.campo points into its buffer, which must
            // live until mostra has returned.
            const QByteArray campo = campos[c].section(u'|', 0, 0).toLatin1();
            const Coluna col{"", campo.constData(), Coluna::Formato(campos[c].section(u'|', 1, 1).toInt())};
            auto *item = new QTableWidgetItem(mostra(linhas[r], col));
            if (col.formato == Coluna::Valor)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one that was in the cell.
            g->setItem(r, c, item);
        }
    if (!linhas.isEmpty())
        g->setCurrentCell(std::clamp(atual, 0, int(linhas.size()) - 1), 0);
    // the last column keeps the rest of the width
    for (int c = 0; c + 1 < g->columnCount(); ++c)
        g->resizeColumnToContents(c);
}

// The document a map row is: a load or a delivery list.
LinhaDoMapa comDocumento(LinhaDoMapa l)
{
    // A filled FilialCarga makes the row a load, numbered by NumeroDaCarga and without a series;
    // otherwise it is a delivery list, numbered by RelacaoDeEntrega and with its Serie. The
    // derived fields let one set of grid columns show both kinds.
    const bool carga = !txt(l, "FilialCarga").isEmpty();
    l.insert(QStringLiteral("tipodedocumento"), carga ? QStringLiteral("CARGA") : QStringLiteral("RE"));
    l.insert(QStringLiteral("filialdodocumento"), carga ? txt(l, "FilialCarga") : txt(l, "FilialRE"));
    l.insert(QStringLiteral("numerododocumento"), carga ? txt(l, "NumeroDaCarga") : txt(l, "RelacaoDeEntrega"));
    l.insert(QStringLiteral("seriedodocumento"), carga ? QString() : txt(l, "Serie"));
    return l;
}
QList<LinhaDoMapa> comDocumentos(const QList<LinhaDoMapa> &linhas)
{
    QList<LinhaDoMapa> out;
    for (const LinhaDoMapa &l : linhas)
        out << comDocumento(l);
    return out;
}

QLabel *valor(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(90);
    return l;
}

QCalendarWidget *calendario(QWidget *pai, const char *nome)
{
    auto *c = new QCalendarWidget(pai);
    c->setObjectName(QLatin1String(nome));
    c->setGridVisible(true);
    return c;
}

QToolButton *seta(QWidget *pai, const char *nome, const char *texto)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(QLatin1String(texto));
    b->setMinimumWidth(36);
    return b;
}

void mostraErro(const data::RemoteError &e) { ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error); }

} // namespace

// Adds up the "valor" of the settlements: 120.50 and 79.50 give 200.00, and a driver without
// settlements gives 0.
double MotoristaDoMapa::totalDevido() const
{
    double total = 0;
    for (const LinhaDoMapa &a : acertos)
        total += a.value(QStringLiteral("valor")).toDouble();
    return total;
}

// ---------------------------------------------------------------------------------------------

TForm_VincularCargaAoMotorista::TForm_VincularCargaAoMotorista(remote::ConnectionBroker *cadastro, const QString &filial,
                                                               const QString &placa, QWidget *parent)
    : QDialog(parent), m_filial(filial.trimmed()), m_placa(placa.trimmed())
{
    setObjectName(QStringLiteral("Form_VincularCargaAoMotorista"));
    setWindowTitle(u8("Vincular carga ao motorista"));
    m_geral = registers::novoDataSet(this, "ClientDataSet_Disponiveis", cadastro, QStringLiteral("DataSetProvider_Geral"));
    // Both grids share these columns, since a load moves between them unchanged.
    const auto colunas = {Coluna{"Filial", "FilialLancamento"}, Coluna{"Carga", "NumeroDaCarga"}, Coluna{"Placa", "PlacaDoVeiculo"},
                          Coluna{"Data", "Data", Coluna::Data}, Coluna{"Tipo", "Tipo"}};
    DBGrid_Disponiveis = grade(this, "DBGrid_Disponiveis", colunas);
    DBGrid_Selecionadas = grade(this, "DBGrid_Selecionadas", colunas);
    CheckBox_MostraTodas = new QCheckBox(u8("Mostra todas as cargas"), this);
    CheckBox_MostraTodas->setObjectName(QStringLiteral("CheckBox_MostraTodas"));
    SpeedButton_Adiciona = seta(this, "SpeedButton_Adiciona", ">");
    SpeedButton_Remove = seta(this, "SpeedButton_Remove", "<");
    SpeedButton_AdicionaTodas = seta(this, "SpeedButton_AdicionaTodas", ">>");
    SpeedButton_RemoveTodas = seta(this, "SpeedButton_RemoveTodas", "<<");
    BitBtn_Aceitar = new QPushButton(u8("Aceitar"), this);
    BitBtn_Aceitar->setObjectName(QStringLiteral("BitBtn_Aceitar"));
    BitBtn_Cancelar = new QPushButton(u8("Cancelar"), this);
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));

    auto *g = new QGridLayout(this);
    auto *caixaDisp = new QGroupBox(u8(" Cargas Disponíveis "), this);
    (new QVBoxLayout(caixaDisp))->addWidget(DBGrid_Disponiveis);
    auto *caixaSel = new QGroupBox(u8(" Cargas Selecionadas "), this);
    (new QVBoxLayout(caixaSel))->addWidget(DBGrid_Selecionadas);
    auto *setas = new QVBoxLayout;
    setas->addStretch();
    for (QToolButton *b : {SpeedButton_Adiciona, SpeedButton_Remove, SpeedButton_AdicionaTodas, SpeedButton_RemoveTodas})
        setas->addWidget(b);
    setas->addStretch();
    g->addWidget(caixaDisp, 0, 0);
    g->addLayout(setas, 0, 1);
    g->addWidget(caixaSel, 0, 2);
    g->addWidget(CheckBox_MostraTodas, 1, 0);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn_Aceitar);
    botoes->addWidget(BitBtn_Cancelar);
    g->addLayout(botoes, 1, 2);
    resize(820, 420);

    connect(SpeedButton_Adiciona, &QToolButton::clicked, this, [this] { move(true, false); });
    connect(SpeedButton_Remove, &QToolButton::clicked, this, [this] { move(false, false); });
    connect(SpeedButton_AdicionaTodas, &QToolButton::clicked, this, [this] { move(true, true); });
    connect(SpeedButton_RemoveTodas, &QToolButton::clicked, this, [this] { move(false, true); });
    // The first press of a double click has already made the row current, so move takes the row
    // that was clicked.
    connect(DBGrid_Disponiveis, &QTableWidget::cellDoubleClicked, this, [this] { move(true, false); });
    connect(DBGrid_Selecionadas, &QTableWidget::cellDoubleClicked, this, [this] { move(false, false); });
    connect(CheckBox_MostraTodas, &QCheckBox::toggled, this, &TForm_VincularCargaAoMotorista::leCargasDisponiveis);
    connect(BitBtn_Aceitar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Has to come last: the read looks at the check box and fills both grids, so they must exist
    // by now.
    leCargasDisponiveis();
}

// Fills the available side. With the box unticked it offers the branch's waiting loads that have
// no plate; ticked, it adds those on any other plate. The loads already on this driver's own plate
// stay out in both cases.
void TForm_VincularCargaAoMotorista::leCargasDisponiveis()
{
    const bool todas = CheckBox_MostraTodas->isChecked();
    m_geral->close();
    m_geral->setCommandText(QLatin1String(CargasParaVincular) + (todas ? u8(" or PlacaDoVeiculo<>:Placa") : QString())
                            + u8(") Order by FilialLancamento, NumeroDaCarga"));
    m_geral->setParam(QStringLiteral("Filial"), m_filial);
    // The Placa parameter exists in the statement just when the box is ticked, so it is set under
    // the same condition.
    if (todas)
        m_geral->setParam(QStringLiteral("Placa"), m_placa);
    m_geral->open();
    m_disponiveis.clear();
    // a load already chosen stays on the selected side
    for (const LinhaDoMapa &l : linhasDe(*m_geral)) {
        // The load number is enough to match on, because both sides hold loads of the single
        // branch in m_filial.
        const bool escolhida = std::any_of(m_selecionadas.cbegin(), m_selecionadas.cend(), [&](const LinhaDoMapa &s) {
            return txt(s, "NumeroDaCarga") == txt(l, "NumeroDaCarga");
        });
        if (!escolhida)
            m_disponiveis << l;
    }
    m_geral->close();
    mostra();
}

// Moves one load or all of them between the two lists and redraws both grids. The references
// choose source and target once, so both directions share the same code; an empty source changes
// nothing.
void TForm_VincularCargaAoMotorista::move(bool paraSelecionadas, bool todas)
{
    QList<LinhaDoMapa> &de = paraSelecionadas ? m_disponiveis : m_selecionadas;
    QList<LinhaDoMapa> &para = paraSelecionadas ? m_selecionadas : m_disponiveis;
    if (de.isEmpty())
        return;
    if (todas) {
        para += de;
        de.clear();
    } else {
        const QTableWidget *g = paraSelecionadas ? DBGrid_Disponiveis : DBGrid_Selecionadas;
        // The clamp covers a grid without a current row: -1 becomes 0 and the first load is taken.
        // The source was found not empty above, so the upper limit is at least 0.
        const int r = std::clamp(g->currentRow(), 0, int(de.size()) - 1);
        // The load goes to the end of the other list; the order by number comes back to the
        // available side with the next read.
        para << de.takeAt(r);
    }
    mostra();
}

void TForm_VincularCargaAoMotorista::mostra()
{
    preenche(DBGrid_Disponiveis, m_disponiveis);
    preenche(DBGrid_Selecionadas, m_selecionadas);
}

// ---------------------------------------------------------------------------------------------

TForm_EditaCarga::TForm_EditaCarga(remote::ConnectionBroker *cadastro, const LinhaDoMapa &carga, QWidget *parent)
    : QDialog(parent), m_cadastro(cadastro), m_carga(carga)
{
    setObjectName(QStringLiteral("Form_EditaCarga"));
    setWindowTitle(u8("Form_EditaCarga"));
    setMinimumWidth(440);
    const auto campo = [this](const char *nome, const QString &valor, bool leitura) {
        auto *e = new QLineEdit(valor, this);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(leitura);
        return e;
    };
    DBEdit_Filial = campo("DBEdit_Filial", txt(carga, "FilialLancamento"), true);
    DBEdit_NumeroDaCarga = campo("DBEdit_NumeroDaCarga", txt(carga, "NumeroDaCarga"), true);
    DBEdit_Situacao = campo("DBEdit_Situacao", txt(carga, "Situacao"), true);
    DBEdit_Emissao = campo("DBEdit_Emissao", text::dateToStr(dataDe(carga, "Data")), true);
    DBEdit_Tipo = campo("DBEdit_Tipo", txt(carga, "Tipo"), true);
    DBEdit_Doca = campo("DBEdit_Doca", txt(carga, "Doca"), false);
    DBEdit_Doca->setMaxLength(20);
    // setText does not emit textEdited, so the handler does not call itself. It does send the
    // cursor to the end, so the position is saved and restored; otherwise typing in the middle of
    // the text would jump after each letter.
    connect(DBEdit_Doca, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int cursor = DBEdit_Doca->cursorPosition();
        DBEdit_Doca->setText(t.toUpper());
        DBEdit_Doca->setCursorPosition(cursor);
    });
    DBEdit_Hora = campo("DBEdit_Hora", txt(carga, "HorarioDeCarregamento"), false);
    DBEdit_Hora->setMaxLength(5);
    const QDate carregamento = dataDe(carga, "DataDeCarregamento");
    // The date field has to show some date, so the check box carries the "no date" state. A load
    // without a date opens with today's date in a disabled field and the box ticked; aceitar
    // ignores the field while it is ticked.
    DBDateEdit_Carregamento = new ui::DateEdit(carregamento.isValid() ? carregamento : QDate::currentDate(), this);
    DBDateEdit_Carregamento->setObjectName(QStringLiteral("DBDateEdit_Carregamento"));
    CheckBox_SemData = new QCheckBox(u8("Sem data"), this);
    CheckBox_SemData->setObjectName(QStringLiteral("CheckBox_SemData"));
    CheckBox_SemData->setChecked(!carregamento.isValid());
    DBDateEdit_Carregamento->setEnabled(carregamento.isValid());
    connect(CheckBox_SemData, &QCheckBox::toggled, DBDateEdit_Carregamento, [this](bool sem) { DBDateEdit_Carregamento->setEnabled(!sem); });

    auto *f = new QFormLayout(this);
    f->addRow(u8("Filial"), DBEdit_Filial);
    f->addRow(u8("Número da carga"), DBEdit_NumeroDaCarga);
    f->addRow(u8("Situação"), DBEdit_Situacao);
    f->addRow(u8("Emissão"), DBEdit_Emissao);
    f->addRow(u8("Tipo"), DBEdit_Tipo);
    f->addRow(u8("Doca"), DBEdit_Doca);
    auto *carreg = new QGroupBox(u8(" Carregamento "), this);
    auto *fc = new QFormLayout(carreg);
    auto *linhaData = new QHBoxLayout;
    linhaData->addWidget(DBDateEdit_Carregamento);
    linhaData->addWidget(CheckBox_SemData);
    fc->addRow(u8("Data:"), linhaData);
    fc->addRow(u8("Hora"), DBEdit_Hora);
    f->addRow(carreg);
    BitBtn_Aceitar = new QPushButton(u8("Aceitar"), this);
    BitBtn_Aceitar->setObjectName(QStringLiteral("BitBtn_Aceitar"));
    BitBtn_Cancelar = new QPushButton(u8("Cancelar"), this);
    BitBtn_Cancelar->setObjectName(QStringLiteral("BitBtn_Cancelar"));
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BitBtn_Aceitar);
    botoes->addWidget(BitBtn_Cancelar);
    f->addRow(botoes);
    connect(BitBtn_Aceitar, &QPushButton::clicked, this, &TForm_EditaCarga::aceitar);
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Sends the values to the server before touching anything here. On an error the dialog stays open
// with what was typed and m_carga unchanged; on success m_carga takes the new values, the dialog
// closes as accepted, and editaCarga copies the row back into the driver.
bool TForm_EditaCarga::aceitar()
{
    // An invalid QDateTime stands for "no date". Otherwise the day goes at midnight and the hour
    // travels apart, as text.
    const QDateTime data = CheckBox_SemData->isChecked() ? QDateTime() : QDateTime(DBDateEdit_Carregamento->date(), QTime(0, 0));
    const QString hora = DBEdit_Hora->text().trimmed(), doca = DBEdit_Doca->text().trimmed().toUpper();
    try {
        m_cadastro->appServer().call(QStringLiteral("AlteraDadosDeCarregamento"),
                                     {txt(m_carga, "FilialLancamento"), txt(m_carga, "NumeroDaCarga"), data, hora, doca});
    } catch (const data::RemoteError &e) {
        mostraErro(e);
        return false;
    }
    // The keys must be lower case like those of linhaDe, or txt and dataDe would go on reading the
    // old values. A null variant reads back as an invalid date, which reopens the dialog with "Sem
    // data" ticked.
    m_carga.insert(QStringLiteral("datadecarregamento"), data.isValid() ? QVariant(data) : QVariant());
    m_carga.insert(QStringLiteral("horariodecarregamento"), hora);
    m_carga.insert(QStringLiteral("doca"), doca);
    accept();
    return true;
}

// ---------------------------------------------------------------------------------------------

TForm_MapaDeCarga::TForm_MapaDeCarga(remote::ConnectionBroker *cadastro, remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_cadastro(shell::brokerDaTela(cadastro, QStringLiteral("OperacionalCadastro"))),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(QStringLiteral("Form_MapaDeCarga"));
    setWindowTitle(u8("Mapa de Carga"));
    // The screen is deleted when it closes, so it has to be created with new, as
    // registraTelasDoMapa does.
    setAttribute(Qt::WA_DeleteOnClose);
    // The provider given here is just a starting value, since leMotoristas switches this set
    // between the two driver lists.
    m_motoristas = registers::novoDataSet(this, "ClientDataSet_Motoristas", m_cadastro, QLatin1String(ProviderMotoristasAtivos));
    // One set serves the free queries of the whole screen through consulta, which copies the rows
    // out before the next query reuses it.
    m_geral = registers::novoDataSet(this, "ClientDataSet_Geral", m_cadastro, QStringLiteral("DataSetProvider_Geral"));

    DBGrid_Ativos = grade(this, "DBGrid_Ativos", {{"Motorista", "Nome"}, {"Bairro", "Bairro"}});
    DBGrid_Disponiveis = grade(this, "DBGrid_Disponiveis", {{"Motorista", "Nome"}, {"Bairro", "Bairro"}});
    auto *esquerda = new QWidget(this);
    auto *le = new QVBoxLayout(esquerda);
    le->setContentsMargins(0, 0, 0, 0);
    for (const auto &[titulo, g] : {std::pair{" Ativos ", DBGrid_Ativos}, std::pair{" Disponíveis ", DBGrid_Disponiveis}}) {
        auto *caixa = new QGroupBox(u8(titulo), esquerda);
        (new QVBoxLayout(caixa))->addWidget(g);
        le->addWidget(caixa);
    }

    auto *gerais = new QGroupBox(u8(" Dados gerais "), this);
    auto *gg = new QGridLayout(gerais);
    DBText_Placa = valor(gerais, "DBText_Placa");
    DBText_Bairro = valor(gerais, "DBText_Bairro");
    DBText_Disponivel = valor(gerais, "DBText_Disponivel");
    DBText_Telefone = valor(gerais, "DBText_Telefone");
    DBText_Celular = valor(gerais, "DBText_Celular");
    DBText_Tipo = valor(gerais, "DBText_Tipo");
    DBText_Capacidade = valor(gerais, "DBText_Capacidade");
    int col = 0;
    // Places label and value in pairs, four to a line, each value in the grid row under its label.
    // "Tipo" has index 5, so its label goes to row 2, column 1 and its value to row 3, column 1.
    for (const auto &[rotulo, w] : std::initializer_list<std::pair<const char *, QLabel *>>{
             {"Placa", DBText_Placa}, {"Bairro", DBText_Bairro}, {"Disponível", DBText_Disponivel}, {"Tel. Residencial", DBText_Telefone},
             {"Celular", DBText_Celular}, {"Tipo", DBText_Tipo}, {"Capacidade (Kg)", DBText_Capacidade}}) {
        gg->addWidget(new QLabel(u8(rotulo), gerais), (col / 4) * 2, col % 4);
        gg->addWidget(w, (col / 4) * 2 + 1, col % 4);
        ++col;
    }

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Informações
    auto *info = new QWidget(PageControl);
    auto *li = new QVBoxLayout(info);
    DBGrid_Acertos = grade(info, "DBGrid_Acertos",
                           {{"Filial", "filial"}, {"RE", "relacaodeentrega"}, {"Série", "serie"}, {"Emissão", "emissao", Coluna::Data},
                            {"Valor", "valor", Coluna::Valor}, {"Situação", "situacaoma"}});
    Label_TotalDevido = new QLabel(info);
    Label_TotalDevido->setObjectName(QStringLiteral("Label_TotalDevido"));
    Label_TotalDevido->setAlignment(Qt::AlignRight);
    DBGrid_REsAberto = grade(info, "DBGrid_REsAberto",
                             {{"Filial", "filial"}, {"RE", "relacaodeentrega"}, {"Série", "serie"}, {"Emissão", "emissao", Coluna::Data},
                              {"Situação RE", "situacao"}});
    DBGrid_Cargas = grade(info, "DBGrid_Cargas",
                          {{"Filial", "FilialLancamento"}, {"Carga", "NumeroDaCarga"}, {"Emissão", "Data", Coluna::Data},
                           {"Situação", "Situacao"}, {"Carregamento", "DataDeCarregamento", Coluna::Data}, {"Às", "HorarioDeCarregamento"},
                           {"Doca", "Doca"}, {"Tipo", "Tipo"}, {"Placa", "PlacaDoVeiculo"}});
    {
        auto *c1 = new QGroupBox(u8(" Acertos a efetuar "), info);
        auto *l1 = new QVBoxLayout(c1);
        l1->addWidget(DBGrid_Acertos);
        l1->addWidget(Label_TotalDevido);
        auto *c2 = new QGroupBox(u8(" RE's em aberto "), info);
        (new QVBoxLayout(c2))->addWidget(DBGrid_REsAberto);
        auto *c3 = new QGroupBox(u8(" Cargas em aberto "), info);
        (new QVBoxLayout(c3))->addWidget(DBGrid_Cargas);
        li->addWidget(c1);
        li->addWidget(c2);
        li->addWidget(c3);
    }
    PageControl->addTab(info, u8("Informações"));
    // Mapa de Carga
    auto *mapa = new QWidget(PageControl);
    auto *lm = new QGridLayout(mapa);
    Calendar_Mapa = calendario(mapa, "Calendar_Mapa");
    Memo_Informacoes = new QPlainTextEdit(mapa);
    Memo_Informacoes->setObjectName(QStringLiteral("Memo_Informacoes"));
    Memo_Informacoes->setReadOnly(true);
    // TipoDeDocumento, FilialDoDocumento, NumeroDoDocumento and SerieDoDocumento are not read from
    // the table but made by comDocumento, so rows must pass through it before they reach these
    // grids.
    const std::initializer_list<Coluna> documentos = {{"Data", "DataDeCarregamento", Coluna::Data}, {"Horário", "HorarioDeCarregamento"},
                                                      {"Doca", "Doca"}, {"Documento", "TipoDeDocumento"}, {"Filial", "FilialDoDocumento"},
                                                      {"Número", "NumeroDoDocumento"}, {"Série", "SerieDoDocumento"}, {"Situação", "Situacao"}};
    DBGrid_DocumentosDoMes = grade(mapa, "DBGrid_DocumentosDoMes", documentos);
    DBGrid_DocumentosDoDia = grade(mapa, "DBGrid_DocumentosDoDia", documentos);
    PageControl_Documentos = new QTabWidget(mapa);
    PageControl_Documentos->setObjectName(QStringLiteral("PageControl_Documentos"));
    PageControl_Documentos->addTab(DBGrid_DocumentosDoMes, u8("Documentos Agrupados por Mês"));
    PageControl_Documentos->addTab(DBGrid_DocumentosDoDia, u8("Documentos Agrupados por Dia"));
    // the selected inner page's tab in its own colour
    PageControl_Documentos->setStyleSheet(QStringLiteral("QTabBar::tab:selected { background: #ffe8a0; }"));
    lm->addWidget(Calendar_Mapa, 0, 0);
    lm->addWidget(Memo_Informacoes, 0, 1);
    lm->addWidget(PageControl_Documentos, 1, 0, 1, 2);
    PageControl->addTab(mapa, u8("Mapa de Carga"));
    // Docas
    auto *docas = new QWidget(PageControl);
    auto *ld = new QGridLayout(docas);
    DBGrid_Docas = grade(docas, "DBGrid_Docas", {{"Doca", "Doca"}, {"Capacidade", "Capacidade"}});
    DBGrid_Docas->setMinimumWidth(190);
    Calendar_Docas = calendario(docas, "Calendar_Docas");
    Label_DadosDaDoca = new QLabel(docas);
    Label_DadosDaDoca->setObjectName(QStringLiteral("Label_DadosDaDoca"));
    Label_DadosDaDoca->setWordWrap(true);
    DBGrid_CargasDaDoca = grade(docas, "DBGrid_CargasDaDoca",
                                {{"Data", "DataDeCarregamento", Coluna::Data}, {"Horário", "HorarioDeCarregamento"}, {"Motorista", "NomeMotorista"},
                                 {"Veículo", "Veiculo"}, {"Documento", "TipoDeDocumento"}, {"Filial", "FilialDoDocumento"},
                                 {"Número", "NumeroDoDocumento"}, {"Série", "SerieDoDocumento"}, {"Situação", "Situacao"}});
    ld->addWidget(DBGrid_Docas, 0, 0);
    ld->addWidget(Calendar_Docas, 0, 1);
    ld->addWidget(Label_DadosDaDoca, 0, 2);
    ld->addWidget(DBGrid_CargasDaDoca, 1, 0, 1, 3);
    PageControl->addTab(docas, u8("Docas"));

    auto *direita = new QWidget(this);
    auto *lr = new QVBoxLayout(direita);
    lr->setContentsMargins(0, 0, 0, 0);
    lr->addWidget(gerais);
    lr->addWidget(PageControl, 1);
    auto *divisor = new QSplitter(this);
    divisor->addWidget(esquerda);
    divisor->addWidget(direita);
    divisor->setStretchFactor(1, 1);
    (new QVBoxLayout(this))->addWidget(divisor);
    resize(1100, 720);

    PopupMenu_Acertos = new QMenu(this);
    MenuItem_ImprimirRPA = PopupMenu_Acertos->addAction(u8("Imprimir RPA"), this, &TForm_MapaDeCarga::imprimirRPA);
    PopupMenu_REs = new QMenu(this);
    MenuItem_BaixarRE = PopupMenu_REs->addAction(u8("Baixar Relação de Entrega"), this, &TForm_MapaDeCarga::baixarRE);
    PopupMenu_Cargas = new QMenu(this);
    MenuItem_Vincular = PopupMenu_Cargas->addAction(u8("Vincular Carga a esse Motorista"), this, &TForm_MapaDeCarga::vincularCarga);
    MenuItem_Desvincular = PopupMenu_Cargas->addAction(u8("Desvincular a Carga desse Motorista"), this, &TForm_MapaDeCarga::desvincularCarga);
    MenuItem_GerarRE = PopupMenu_Cargas->addAction(u8("Gerar Relação de Entrega"), this, &TForm_MapaDeCarga::gerarRE);
    for (const auto &[g, menu] : {std::pair{DBGrid_Acertos, PopupMenu_Acertos}, std::pair{DBGrid_REsAberto, PopupMenu_REs},
                                  std::pair{DBGrid_Cargas, PopupMenu_Cargas}}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu items are refreshed just before the menu opens, because the driver's lists can
        // change while the current row stays the same. The point arrives in viewport coordinates,
        // so the viewport converts it to the screen.
        connect(g, &QWidget::customContextMenuRequested, this, [this, g = g, menu = menu](const QPoint &p) {
            atualizaMenus();
            menu->popup(g->viewport()->mapToGlobal(p));
        });
        connect(g, &QTableWidget::currentCellChanged, this, &TForm_MapaDeCarga::atualizaMenus);
    }

    // segueLista goes first because moveMotorista acts on the followed list and takes its
    // direction from it.
    connect(DBGrid_Ativos, &QTableWidget::cellDoubleClicked, this, [this] {
        segueLista(false);
        moveMotorista();
    });
    connect(DBGrid_Disponiveis, &QTableWidget::cellDoubleClicked, this, [this] {
        segueLista(true);
        moveMotorista();
    });
    for (auto *g : {DBGrid_Ativos, DBGrid_Disponiveis}) {
        g->installEventFilter(this);
        connect(g, &QTableWidget::cellClicked, this, [this, g](int r) {
            segueLista(g == DBGrid_Disponiveis);
            selecionaMotorista(r);
        });
        // The grid that is not followed may change its current row without redrawing the screen,
        // and r is -1 when a grid has lost its current cell. The mouse goes through cellClicked as
        // well, so that clicking the row already current in the other list still shows that
        // driver.
        connect(g, &QTableWidget::currentCellChanged, this, [this, g](int r) {
            if ((g == DBGrid_Disponiveis) == m_naDisponiveis && r >= 0)
                selecionaMotorista(r);
        });
    }
    connect(DBGrid_Cargas, &QTableWidget::cellDoubleClicked, this, &TForm_MapaDeCarga::editaCarga);
    connect(Calendar_Mapa, &QCalendarWidget::currentPageChanged, this, &TForm_MapaDeCarga::mostraMesDoMapa);
    connect(Calendar_Mapa, &QCalendarWidget::clicked, this, &TForm_MapaDeCarga::escolheDiaDoMapa);
    connect(DBGrid_DocumentosDoMes, &QTableWidget::cellClicked, this, [this](int r) {
        if (r < 0 || r >= m_documentosDoMes.size())
            return;
        // The date is copied out first, because selecting it can turn the calendar page and so
        // reload m_documentosDoMes. setSelectedDate does not emit clicked, which is why the day is
        // then chosen by a direct call. A row without a date does nothing.
        const QDate d = dataDe(m_documentosDoMes[r], "DataDeCarregamento");
        if (d.isValid()) {
            Calendar_Mapa->setSelectedDate(d);
            escolheDiaDoMapa(d);
        }
    });
    connect(DBGrid_Docas, &QTableWidget::cellClicked, this, &TForm_MapaDeCarga::escolheDoca);
    connect(Calendar_Docas, &QCalendarWidget::currentPageChanged, this, &TForm_MapaDeCarga::mostraMesDaDoca);
    connect(Calendar_Docas, &QCalendarWidget::clicked, this, &TForm_MapaDeCarga::escolheDiaDaDoca);

    PageControl->setCurrentIndex(0);
    PageControl_Documentos->setCurrentIndex(0);
    // The grid of the day starts on today and keeps the last day chosen, whichever driver is
    // shown.
    m_dia = QDate::currentDate();
}

// entering a driver list by the keyboard as well as by a click: the screen follows it
bool TForm_MapaDeCarga::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn && (o == DBGrid_Ativos || o == DBGrid_Disponiveis))
        segueLista(o == DBGrid_Disponiveis);
    // The event is passed on, so the grid still handles its own focus.
    return QWidget::eventFilter(o, e);
}

// Reads the data on the first show. Hiding the screen and showing it again keeps what is in
// memory.
void TForm_MapaDeCarga::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!m_aberto)
        abre();
}

// Reads one of the two driver lists, choosing it by provider name while the set is closed. The
// nested sets follow the current driver record, so the details are copied inside the loop, before
// the cursor moves on. Nothing returned depends on the set once it is closed again.
QList<MotoristaDoMapa> TForm_MapaDeCarga::leMotoristas(const char *provider)
{
    m_motoristas->close();
    m_motoristas->setProviderName(QLatin1String(provider));
    m_motoristas->open();
    QList<MotoristaDoMapa> out;
    for (m_motoristas->first(); !m_motoristas->eof(); m_motoristas->next()) {
        MotoristaDoMapa m;
        m.dados = linhaDe(*m_motoristas);
        const auto aninhado = [this](const char *campo) {
            data::ClientDataSet *d = m_motoristas->fieldByName(QLatin1String(campo))->nestedDataSet();
            // A detail field without a nested set counts as an empty list.
            return d ? linhasDe(*d) : QList<LinhaDoMapa>{};
        };
        m.cargas = aninhado(DetalheCargas);
        m.res = aninhado(DetalheREsEmAberto);
        m.acertos = aninhado(DetalheAcertos);
        // The map rows get their document fields here once, so mostraDia can filter and show them
        // without further work.
        m.mapa = comDocumentos(aninhado(DetalheMapa));
        out << m;
    }
    m_motoristas->close();
    return out;
}

// First load of the screen: drivers, then docks, then the drawing. A remote error in the drivers'
// part is shown, and the docks are still read.
void TForm_MapaDeCarga::abre()
{
    // Set before the reads, so a show event that arrives while they run does not start them a
    // second time.
    m_aberto = true;
    shell::ProcessaNoEscopo espera(u8("Selecionando registros..."));
    try {
        // The preparation call comes before both reads; if it fails, neither list is read.
        m_cadastro->appServer().call(QStringLiteral("PreparaMotoristasDoMapa"));
        m_ativos = leMotoristas(ProviderMotoristasAtivos);
        m_disponiveis = leMotoristas(ProviderMotoristasDisponiveis);
    } catch (const data::RemoteError &e) {
        mostraErro(e);
    }
    m_docas = consulta(QLatin1String(DocasDaFilial), {{QStringLiteral("Filial"), shell::Config().Filial}});
    preenche(DBGrid_Docas, m_docas);
    mostraListas();
    // While m_chaveDoMes is null, segueLista does not take its early return, so this call draws
    // the first driver even if the active list is already the followed one.
    segueLista(false);
    if (!m_docas.isEmpty()) {
        DBGrid_Docas->setCurrentCell(0, 0);
        // setCurrentCell does not emit cellClicked, so the first dock is shown by a direct call.
        escolheDoca(0);
    }
}

// Runs one query on the shared m_geral: the text goes first, then its parameters by name, then
// open. The rows are copied before the set closes, so a caller may keep them across later queries.
QList<LinhaDoMapa> TForm_MapaDeCarga::consulta(const QString &sql, const Parametros &params)
{
    m_geral->close();
    m_geral->setCommandText(sql);
    for (const auto &[nome, valor] : params)
        m_geral->setParam(nome, valor);
    QList<LinhaDoMapa> out;
    try {
        m_geral->open();
        out = linhasDe(*m_geral);
    } catch (const data::RemoteError &) {
        // a read that fails leaves what the grids showed
    }
    m_geral->close();
    return out;
}

// Calls a method through m_cadastro and answers whether it went through. A remote error has
// already been shown when this returns false, so callers just stop or skip and leave the lists in
// memory alone.
bool TForm_MapaDeCarga::chama(const QString &metodo, const QList<remote::Arg> &args)
{
    try {
        m_cadastro->appServer().call(metodo, args);
        return true;
    } catch (const data::RemoteError &e) {
        mostraErro(e);
        return false;
    }
}

// Redraws both driver grids from memory, keeping grid row r on driver r of its list, which
// linhaAtual and atual depend on. The signals are blocked because preenche sets the current cell,
// and the handler would otherwise reload a driver halfway through.
void TForm_MapaDeCarga::mostraListas()
{
    for (const auto &[g, l] : {std::pair{DBGrid_Ativos, &m_ativos}, std::pair{DBGrid_Disponiveis, &m_disponiveis}}) {
        QList<LinhaDoMapa> linhas;
        for (const MotoristaDoMapa &m : *l)
            linhas << m.dados;
        const QSignalBlocker bloqueio(g);
        preenche(g, linhas);
    }
}

// Turns the grid's current row into an index of its list. The result is -1 for an empty list;
// otherwise it is within range, and a grid without a current row counts as row 0, the first
// driver. Any grid other than DBGrid_Disponiveis is taken as the active one.
int TForm_MapaDeCarga::linhaAtual(const QTableWidget *grade) const
{
    const QList<MotoristaDoMapa> &l = grade == DBGrid_Disponiveis ? m_disponiveis : m_ativos;
    if (l.isEmpty())
        return -1;
    return std::clamp(grade->currentRow(), 0, int(l.size()) - 1);
}

// Returns a pointer into the followed list, or null when that list is empty. It is good until
// drivers are added to or taken from the list, so fetch it again after such a change.
MotoristaDoMapa *TForm_MapaDeCarga::atual()
{
    const int r = linhaAtual(gradeDaLista());
    return r < 0 ? nullptr : &lista()[r];
}

const MotoristaDoMapa *TForm_MapaDeCarga::motoristaAtual() const
{
    const int r = linhaAtual(gradeDaLista());
    return r < 0 ? nullptr : &lista()[r];
}

// Makes one of the two lists the followed one and shows its current driver. It returns early when
// that list is already followed and its month has been drawn, so repeated focus events and clicks
// cost no queries. Clearing m_chaveDoMes makes it null again, which forces the month's documents
// to be read.
void TForm_MapaDeCarga::segueLista(bool disponiveis)
{
    if (m_naDisponiveis == disponiveis && m_aberto && !m_chaveDoMes.isNull())
        return;
    m_naDisponiveis = disponiveis;
    m_chaveDoMes.clear();
    mostraMotorista();
}

// Shows the driver at the given row of the followed list and forces a fresh read of his month. A
// row outside the grid is not selected, and the grid's current driver is shown instead.
void TForm_MapaDeCarga::selecionaMotorista(int linha)
{
    QTableWidget *g = gradeDaLista();
    if (linha >= 0 && linha < g->rowCount() && g->currentRow() != linha) {
        // Without the blocker, currentCellChanged would call this method again for the same row.
        const QSignalBlocker bloqueio(g);
        g->setCurrentCell(linha, 0);
    }
    m_chaveDoMes.clear();
    mostraMotorista();
}

// Redraws all that depends on the followed driver: the general data, the three grids, the total,
// the month and the menus. Without a driver an empty row blanks the fields, the grids are emptied
// and the total shows zero.
void TForm_MapaDeCarga::mostraMotorista()
{
    const MotoristaDoMapa *m = motoristaAtual();
    const LinhaDoMapa d = m ? m->dados : LinhaDoMapa{};
    DBText_Placa->setText(txt(d, "Placa"));
    DBText_Bairro->setText(txt(d, "Bairro"));
    DBText_Disponivel->setText(txt(d, "Disponivel"));
    DBText_Telefone->setText(txt(d, "Telefone"));
    DBText_Celular->setText(txt(d, "Celular"));
    DBText_Tipo->setText(txt(d, "TipoDeVeiculo"));
    DBText_Capacidade->setText(m ? text::formatFloat(u",#0.00", d.value(QStringLiteral("capacidadeemkg")).toDouble()) : QString());
    preenche(DBGrid_Acertos, m ? m->acertos : QList<LinhaDoMapa>{});
    preenche(DBGrid_REsAberto, m ? m->res : QList<LinhaDoMapa>{});
    preenche(DBGrid_Cargas, m ? m->cargas : QList<LinhaDoMapa>{});
    Label_TotalDevido->setText(u8(" Total devido: ") + text::formatFloat(u",#0.00", m ? m->totalDevido() : 0.0));
    mostraMesDoMapa(Calendar_Mapa->yearShown(), Calendar_Mapa->monthShown());
    // Comes after the grids are filled, because the state of the menu items depends on their
    // current rows and on the driver's lists.
    atualizaMenus();
}

// Puts in bold the days of the month that the query returns. It adds Mes and Ano to the caller's
// parameters and builds each date from the "dia" column: 14 with year 2024 and month 3 marks 14
// March 2024.
void TForm_MapaDeCarga::marcaDias(QCalendarWidget *calendario, const QString &sql, const Parametros &params, int ano, int mes)
{
    // A null date clears the formats of all days, so marks from another driver, dock or month do
    // not stay behind.
    calendario->setDateTextFormat(QDate(), QTextCharFormat());
    Parametros p = params;
    p << std::pair{QStringLiteral("Mes"), QVariant(mes)} << std::pair{QStringLiteral("Ano"), QVariant(ano)};
    QTextCharFormat negrito;
    negrito.setFontWeight(QFont::Bold);
    for (const LinhaDoMapa &l : consulta(sql, p)) {
        const QDate d(ano, mes, l.value(QStringLiteral("dia")).toInt());
        // An invalid date must not reach setDateTextFormat, where a null date clears the marks
        // made so far.
        if (d.isValid())
            calendario->setDateTextFormat(d, negrito);
    }
}

// Reads the marks back from the calendar itself rather than from the query, so the answer is what
// the calendar is showing in bold.
QList<QDate> TForm_MapaDeCarga::diasEmNegrito(const QCalendarWidget *calendario) const
{
    QList<QDate> out;
    const auto formatos = calendario->dateTextFormat();
    for (auto it = formatos.cbegin(); it != formatos.cend(); ++it)
        if (it.value().fontWeight() == QFont::Bold)
            out << it.key();
    std::sort(out.begin(), out.end());
    return out;
}

// Draws the map page for one month of the followed driver: bold days, the month's documents, the
// information text and the chosen day. It runs when the calendar turns a page and at the end of
// mostraMotorista.
void TForm_MapaDeCarga::mostraMesDoMapa(int ano, int mes)
{
    const MotoristaDoMapa *m = motoristaAtual();
    const QString filial = shell::Config().Filial.trimmed();
    // Without a driver the page is emptied and m_chaveDoMes is left alone.
    if (!m) {
        Calendar_Mapa->setDateTextFormat(QDate(), QTextCharFormat());
        m_documentosDoMes.clear();
        preenche(DBGrid_DocumentosDoMes, {});
        preenche(DBGrid_DocumentosDoDia, {});
        Memo_Informacoes->clear();
        return;
    }
    marcaDias(Calendar_Mapa, QLatin1String(DiasDoMotorista),
              {{QStringLiteral("Filial"), filial}, {QStringLiteral("CnpjCpf"), txt(m->dados, "CnpjCpf")},
               {QStringLiteral("Placa"), txt(m->dados, "Placa")}},
              ano, mes);
    // The key joins plate, driver and month, the month as year * 100 + month: March 2024 gives
    // 202403. While it matches, the documents in m_documentosDoMes are reused, as when
    // mostraMotorista runs after a load was edited. Clear the key to force a new read.
    const QString chave = txt(m->dados, "Placa") + u'|' + txt(m->dados, "CnpjCpf") + u'|' + QString::number(ano * 100 + mes);
    if (chave != m_chaveDoMes) {
        m_chaveDoMes = chave;
        m_documentosDoMes = comDocumentos(consulta(QLatin1String(DocumentosDoMes),
                                                   {{QStringLiteral("Filial"), filial}, {QStringLiteral("Veiculo"), txt(m->dados, "Placa")},
                                                    {QStringLiteral("Motorista"), txt(m->dados, "CnpjCpf")},
                                                    {QStringLiteral("Mes"), mes}, {QStringLiteral("Ano"), ano}}));
        preenche(DBGrid_DocumentosDoMes, m_documentosDoMes);
    }
    InformacoesDoMotorista i;
    i.nome = txt(m->dados, "Nome");
    i.documentosDoMes = int(m_documentosDoMes.size());
    // The first day stands for the whole month.
    i.mes = QDate(ano, mes, 1);
    i.acertos = int(m->acertos.size());
    i.totalDevido = m->totalDevido();
    i.listasEmAberto = int(m->res.size());
    i.cargasEmAberto = int(m->cargas.size());
    // textoDeInformacoes may break its lines with '\r'; the memo gets '\n' in its place.
    Memo_Informacoes->setPlainText(textoDeInformacoes(i).replace(u'\r', u'\n'));
    mostraDia();
}

QString TForm_MapaDeCarga::informacoes() const { return Memo_Informacoes->toPlainText(); }

void TForm_MapaDeCarga::escolheDiaDoMapa(const QDate &dia)
{
    m_dia = dia;
    mostraDia();
}

// Filters the map rows that were read together with the driver, so choosing a day makes no query,
// unlike the month grid. Rows of other branches are dropped here. Turning the calendar page does
// not change m_dia, so the grid stays on the last day chosen.
void TForm_MapaDeCarga::mostraDia()
{
    const MotoristaDoMapa *m = motoristaAtual();
    QList<LinhaDoMapa> doDia;
    const QString filial = shell::Config().Filial.trimmed();
    if (m)
        for (const LinhaDoMapa &l : m->mapa)
            if (dataDe(l, "DataDeCarregamento") == m_dia && txt(l, "Filial") == filial)
                doDia << l;
    preenche(DBGrid_DocumentosDoDia, doDia);
}

// Shows one dock: its data, its loads and the marked days of the month. All loads of the dock are
// listed at first; clicking a day narrows them, and clicking the dock again reads them afresh and
// brings back the full list.
void TForm_MapaDeCarga::escolheDoca(int linha)
{
    if (linha < 0 || linha >= m_docas.size())
        return;
    const LinhaDoMapa &d = m_docas[linha];
    const auto sn = [&](const char *c) { return txt(d, c); };
    const auto m2 = [&](const char *c) { return text::formatFloat(u",#0.00", d.value(QString::fromLatin1(c).toLower()).toDouble()); };
    Label_DadosDaDoca->setText(u8("Capacidade: ") + sn("Capacidade") + u8("\nDistância do solo: ") + m2("DistanciaDoSolo") + u8(" m")
                               + u8("\nPossui plataforma: ") + sn("Plataforma") + u8("\nPlataforma móvel: ") + sn("PlataformaMovel")
                               + u8("\nLargura: ") + m2("Largura") + u8(" m") + u8("\nAltura: ") + m2("Altura") + u8(" m")
                               + u8("\nFunciona das ") + sn("HorarioInicial") + u8(" às ") + sn("HorarioFinal") + u8("\nObs.: ")
                               + sn("Observacao"));
    m_cargasDaDoca = comDocumentos(consulta(QLatin1String(CargasDaDoca),
                                            {{QStringLiteral("Filial"), txt(d, "Filial")}, {QStringLiteral("Doca"), txt(d, "Doca")}}));
    preenche(DBGrid_CargasDaDoca, m_cargasDaDoca);
    // mostraMesDaDoca takes the dock from the grid's current row, not from linha, so the caller
    // must have made that row current. A click does so, and abre sets it before calling.
    mostraMesDaDoca(Calendar_Docas->yearShown(), Calendar_Docas->monthShown());
}

void TForm_MapaDeCarga::mostraMesDaDoca(int ano, int mes)
{
    const int r = DBGrid_Docas->currentRow();
    if (r < 0 || r >= m_docas.size())
        return;
    marcaDias(Calendar_Docas, QLatin1String(DiasDaDoca),
              {{QStringLiteral("Filial"), shell::Config().Filial.trimmed()}, {QStringLiteral("Doca"), txt(m_docas[r], "Doca")}}, ano, mes);
}

// Narrows the loads kept from the last escolheDoca to one day, without a query. m_cargasDaDoca
// itself stays whole, so another day can be chosen next.
void TForm_MapaDeCarga::escolheDiaDaDoca(const QDate &dia)
{
    m_diaDaDoca = dia;
    QList<LinhaDoMapa> doDia;
    for (const LinhaDoMapa &l : std::as_const(m_cargasDaDoca))
        if (dataDe(l, "DataDeCarregamento") == dia)
            doDia << l;
    preenche(DBGrid_CargasDaDoca, doDia);
}

// Moves the current driver to the other list by changing the availability of his vehicle. It
// returns false, with both lists untouched, when there is no driver or the server refuses.
// Afterwards the screen follows the target list with the moved driver selected.
bool TForm_MapaDeCarga::moveMotorista()
{
    MotoristaDoMapa *m = atual();
    if (!m)
        return false;
    // The target is the list not being followed: from the active one the vehicle becomes
    // Disponivel, from the available one Ocupado.
    const bool paraDisponiveis = !m_naDisponiveis;
    const QString valor = QLatin1String(paraDisponiveis ? Disponivel : Ocupado);
    // the screen moves the driver only once his vehicle changed on the server
    if (!chama(QStringLiteral("AlteraDisponibilidadeDoVeiculo"), {txt(m->dados, "Placa"), valor}))
        return false;
    QList<MotoristaDoMapa> &de = lista();
    QList<MotoristaDoMapa> &para = paraDisponiveis ? m_disponiveis : m_ativos;
    // takeAt removes the element m points to, so m must not be used from here on; movido holds the
    // driver instead.
    MotoristaDoMapa movido = de.takeAt(linhaAtual(gradeDaLista()));
    movido.dados.insert(QStringLiteral("disponivel"), valor);
    // A plate appears once per list: if the target already has it, that entry is replaced in place
    // and keeps its position.
    const auto mesmaPlaca = std::find_if(para.begin(), para.end(), [&](const MotoristaDoMapa &o) {
        return txt(o.dados, "Placa") == txt(movido.dados, "Placa");
    });
    int destino;
    if (mesmaPlaca != para.end()) {
        *mesmaPlaca = movido;
        destino = int(mesmaPlaca - para.begin());
    } else {
        // by name, as both lists are ordered
        auto pos = std::find_if(para.begin(), para.end(),
                                [&](const MotoristaDoMapa &o) { return txt(o.dados, "Nome") > txt(movido.dados, "Nome"); });
        // The position is kept as a number before the insertion, which invalidates pos. With Ana
        // and Carlos in the list, Bruno stops at Carlos and goes in at 1; a name after all the
        // others goes at the end.
        destino = int(pos - para.begin());
        para.insert(pos, movido);
    }
    // The grids are rebuilt before the selection, because the row at destino exists only once the
    // target grid has been filled again.
    mostraListas();
    m_naDisponiveis = paraDisponiveis;
    {
        // The signals are blocked so the driver is drawn once, by mostraMotorista below, and not
        // also by the handler of the current cell.
        const QSignalBlocker bloqueio(gradeDaLista());
        gradeDaLista()->setCurrentCell(destino, 0);
    }
    m_chaveDoMes.clear();
    mostraMotorista();
    return true;
}

// Enables the context menu items for what is on screen. Printing a receipt depends on the selected
// settlement, whose situation text must name a receipt of the session's branch. The other items
// depend on the driver and his lists, so their actions check the selected row themselves.
void TForm_MapaDeCarga::atualizaMenus()
{
    const MotoristaDoMapa *m = motoristaAtual();
    const int ra = DBGrid_Acertos->currentRow();
    bool rpa = false;
    if (m && ra >= 0 && ra < m->acertos.size()) {
        const ReciboDoAcerto r = reciboDoAcerto(m->acertos[ra].value(QStringLiteral("situacaoma")).toString());
        rpa = r.consta && r.filial == shell::Config().Filial.trimmed();
    }
    MenuItem_ImprimirRPA->setEnabled(rpa);
    MenuItem_BaixarRE->setEnabled(m && !m->res.isEmpty());
    MenuItem_Vincular->setEnabled(m != nullptr);
    MenuItem_Desvincular->setEnabled(m && !m->cargas.isEmpty());
    MenuItem_GerarRE->setEnabled(m && !m->cargas.isEmpty());
}

// Prints the receipt named in the situation text of the selected settlement. A settlement without
// a receipt does nothing, and one from another branch gets a message with that branch.
void TForm_MapaDeCarga::imprimirRPA()
{
    const MotoristaDoMapa *m = motoristaAtual();
    const int r = DBGrid_Acertos->currentRow();
    if (!m || r < 0 || r >= m->acertos.size())
        return;
    const ReciboDoAcerto recibo = reciboDoAcerto(m->acertos[r].value(QStringLiteral("situacaoma")).toString());
    if (!recibo.consta)
        return;
    if (recibo.filial != shell::Config().Filial.trimmed()) {
        ui::messageBox(msgReciboDeOutraFilial(recibo.filial), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
        return;
    }
    contracts::rpa::ImprimeReciboRPA(recibo.filial, recibo.numero, QStringLiteral("SIM"));
}

// Opens the write-off screen with the selected delivery list already searched for. Three ways of
// getting the screen are tried in turn: the menu's dispatcher when there is a menu, a widget of
// that class that already exists, and a new one from the screen registry.
void TForm_MapaDeCarga::baixarRE()
{
    const MotoristaDoMapa *m = motoristaAtual();
    const int r = DBGrid_REsAberto->currentRow();
    if (!m || r < 0 || r >= m->res.size())
        return;
    const QString classe = QStringLiteral("TForm_BaixaRelacaoDeEntregaNovo");
    QWidget *tela = nullptr;
    // the write-off screen opens when it is not open yet, as from its own menu row
    if (shell::TFORM_MENU *menu = shell::FORM_MENU())
        tela = menu->despacho().abreTela(classe);
    if (!tela)
        for (QWidget *w : QApplication::allWidgets())
            if (ui::screenIsA(w, classe)) {
                tela = w;
                break;
            }
    if (!tela) {
        tela = ui::createScreen(classe);
        if (tela)
            tela->show();
    }
    // A screen of another type, or none at all, gives null here, and the action ends without
    // touching anything.
    auto *baixa = qobject_cast<delivery::TForm_BaixaRelacaoDeEntregaNovo *>(tela);
    if (!baixa)
        return;
    // Series and number are both filled in before Pesquisar runs the search.
    baixa->MaskEdit_Serie->setText(txt(m->res[r], "serie"));
    baixa->MaskEdit_Pesquisa->setText(txt(m->res[r], "relacaodeentrega"));
    baixa->Pesquisar();
    // When the screen sits inside a parent widget, it is the parent that has to come to the front;
    // the focus still goes to the screen.
    QWidget *janela = baixa->parentWidget() ? baixa->parentWidget() : baixa;
    janela->raise();
    janela->activateWindow();
    baixa->setFocus();
}

// Replaces the driver's loads with those now on his plate in the session's branch. The other
// details of the driver stay as they were read.
void TForm_MapaDeCarga::releCargas(MotoristaDoMapa &m)
{
    m.cargas = consulta(QLatin1String(CargasDoVeiculo),
                        {{QStringLiteral("Filial"), shell::Config().Filial.trimmed()}, {QStringLiteral("Placa"), txt(m.dados, "Placa")}});
}

// Lets the user choose loads in the dialog and links them one by one to the driver's vehicle. m
// points into the followed list and is used after the dialog closes, so nothing may add or remove
// drivers in between.
void TForm_MapaDeCarga::vincularCarga()
{
    MotoristaDoMapa *m = atual();
    if (!m)
        return;
    const QString filial = shell::Config().Filial.trimmed(), placa = txt(m->dados, "Placa");
    TForm_VincularCargaAoMotorista dialogo(m_cadastro, filial, placa, this);
    if (ui::runModal(dialogo) != QDialog::Accepted)
        return;
    int vinculadas = 0;
    for (const LinhaDoMapa &c : dialogo.selecionadas()) {
        // a refused load is shown and left out; the next one follows
        if (!chama(QStringLiteral("VinculaCargaAoVeiculo"), {filial, txt(c, "NumeroDaCarga"), placa}))
            continue;
        LinhaDoMapa nova = c;
        // The row came from the dialog with its former plate, or none, so branch and plate are set
        // to what was just linked.
        nova.insert(QStringLiteral("filiallancamento"), filial);
        nova.insert(QStringLiteral("placadoveiculo"), placa);
        m->cargas << nova;
        ++vinculadas;
    }
    if (vinculadas > 0)
        releCargas(*m);
    // Redraws even when no load was linked; the month's documents are then reused, because the key
    // has not changed.
    mostraMotorista();
}

// Takes the selected load off the driver after a confirmation. A load of another branch is refused
// with a message before the question is asked.
void TForm_MapaDeCarga::desvincularCarga()
{
    MotoristaDoMapa *m = atual();
    const int r = DBGrid_Cargas->currentRow();
    if (!m || r < 0 || r >= m->cargas.size())
        return;
    // c refers to the element itself, so its values must be read before removeAt takes it out of
    // the list.
    const LinhaDoMapa &c = m->cargas[r];
    const QString filial = txt(c, "FilialLancamento");
    if (filial != shell::Config().Filial.trimmed()) {
        ui::messageBox(msgDesvinculoDeOutraFilial(filial), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
        return;
    }
    if (ui::messageBox(u8(MsgConfirmaDesvinculo), {}, ui::MessageButtons::YesNo, ui::MessageIcon::Question) != ui::MessageResult::Yes)
        return;
    if (!chama(QStringLiteral("DesvinculaCarga"), {filial, txt(c, "NumeroDaCarga")}))
        return;
    m->cargas.removeAt(r);
    mostraMotorista();
}

// Creates a delivery list from the selected load. The facts the rules need are gathered in v,
// verificaCargaDoMapa decides, and CriarRE runs just when it has no objection.
void TForm_MapaDeCarga::gerarRE()
{
    const MotoristaDoMapa *m = motoristaAtual();
    const int r = DBGrid_Cargas->currentRow();
    if (!m || r < 0 || r >= m->cargas.size())
        return;
    const LinhaDoMapa c = m->cargas[r];
    CargaParaAListaDoMapa v;
    v.situacao = txt(c, "Situacao");
    v.filial = txt(c, "FilialLancamento");
    v.filialDaSessao = shell::Config().Filial.trimmed();
    // the reads only the checks past the branch's need
    if (v.situacao == QLatin1String(CargaAguardando) && v.filial == v.filialDaSessao) {
        v.temPedido = !consulta(QLatin1String(PedidosDaCarga), {{QStringLiteral("Filial"), v.filial},
                                                               {QStringLiteral("Numero"), txt(c, "NumeroDaCarga")},
                                                               {QStringLiteral("Tipo"), QStringLiteral("PEDIDO")}})
                           .isEmpty();
        // Both states are bound as parameters, so lists that are printed and lists still waiting
        // to be printed are counted together, by the plate of the load.
        const QList<LinhaDoMapa> n = consulta(QLatin1String(ListasAbertasDaPlaca),
                                              {{QStringLiteral("Placa"), txt(c, "PlacaDoVeiculo")},
                                               {QStringLiteral("Situacao1"), QLatin1String(REImpressa)},
                                               {QStringLiteral("Situacao2"), QLatin1String(REAguardandoImpressao)}});
        v.listasAbertasDaPlaca = n.isEmpty() ? 0 : n.first().value(QStringLiteral("quantas")).toInt();
    }
    // The check answers with the text of the refusal, and an empty text means the load may go
    // ahead.
    if (const QString recusa = verificaCargaDoMapa(v); !recusa.isEmpty()) {
        ui::messageBox(recusa, {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
        return;
    }
    try {
        // This call goes through m_operacional, while chama uses m_cadastro, so the error is
        // handled here.
        m_operacional->appServer().call(QStringLiteral("CriarRE"), {v.filial, txt(c, "NumeroDaCarga")});
    } catch (const data::RemoteError &e) {
        mostraErro(e);
        return;
    }
    ui::messageBox(u8(MsgREGerada), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
}

// Opens the selected load for editing. The dialog has saved it on the server by the time it is
// accepted, so all that is left is to put its copy of the row back and redraw; after a cancel the
// row in memory is untouched.
void TForm_MapaDeCarga::editaCarga()
{
    MotoristaDoMapa *m = atual();
    const int r = DBGrid_Cargas->currentRow();
    if (!m || r < 0 || r >= m->cargas.size())
        return;
    TForm_EditaCarga dialogo(m_cadastro, m->cargas[r], this);
    if (ui::runModal(dialogo) != QDialog::Accepted)
        return;
    m->cargas[r] = dialogo.carga();
    mostraMotorista();
}

// Registers the screen under its class name. This has to run before a screen is asked for by that
// name; each request then builds a new instance with the constructor's default arguments.
void registraTelasDoMapa()
{
    ui::registerScreen(QStringLiteral("TForm_MapaDeCarga"), [] { return new TForm_MapaDeCarga; });
}

} // namespace cv::loads::mapa
