/*
 * Keeps the holiday table, with a search by year on the grid page and a calendar and UF list added
 * to the edit page. The user searches with Pesquisar; during an insert, the chosen type decides
 * through TipoEscolhido whether city and UF apply, the chosen UF starts VerificaCidade, and a
 * click on the calendar fills the date. These handlers work through the fields of one data set, so
 * they first commit what the controls still hold, and they depend on the data set's state to know
 * whether they may act.
 */
#include "registers/CadastroDeFeriado.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Config.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QTableView>

namespace cv::registers {

using cv::data::ClientDataSet;

namespace {

// The states as the UF list shows them ("SP   SAO PAULO"); the field keeps the two letters.
const char *const NomesDosEstados[][2] = {
    {"AC", "ACRE"}, {"AL", "ALAGOAS"}, {"AM", "AMAZONAS"}, {"AP", "AMAPA"}, {"BA", "BAHIA"}, {"CE", "CEARA"},
    {"DF", "DISTRITO FEDERAL"}, {"ES", "ESPIRITO SANTO"}, {"GO", "GOIAS"}, {"MA", "MARANHAO"}, {"MG", "MINAS GERAIS"},
    {"MS", "MATO GROSSO DO SUL"}, {"MT", "MATO GROSSO"}, {"PA", "PARA"}, {"PB", "PARAIBA"}, {"PE", "PERNAMBUCO"},
    {"PI", "PIAUI"}, {"PR", "PARANA"}, {"RJ", "RIO DE JANEIRO"}, {"RN", "RIO GRANDE DO NORTE"}, {"RO", "RONDONIA"},
    {"RR", "RORAIMA"}, {"RS", "RIO GRANDE DO SUL"}, {"SC", "SANTA CATARINA"}, {"SE", "SERGIPE"}, {"SP", "SAO PAULO"},
    {"TO", "TOCANTINS"}};

// The same 27 codes, in the same order, as the first column of NomesDosEstados. This list feeds
// the search bar and the table feeds the edit page, so a change must be made in both.
QStringList ufs()
{
    return {QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"), QStringLiteral("CE"),
            QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"),
            QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"),
            QStringLiteral("RJ"), QStringLiteral("RN"), QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
            QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO")};
}

cv::ui::RegisterConfig configuracaoCadastroDeFeriado(remote::ConnectionBroker *cadastro)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_CadastroDeFeriado");
    c.caption = QStringLiteral("Cadastro de Feriados");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Feriado"));
    c.connection = cadastro;
    c.provider = QStringLiteral("DataSetProvider_Feriados");
    // The server gives each stored holiday a key, so this condition matches none of them: the
    // register opens with its columns but no rows, and Pesquisar fills it.
    c.commandText = QStringLiteral("Select * from FERIADO where Chave is Null");
    c.captions.cadastro = t("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Feriado");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Feriados");
    c.columns = {{QStringLiteral("Chave"), QStringLiteral("Chave"), 60, {}},
                 {QStringLiteral("Tipo"), QStringLiteral("Tipo"), 90, {}},
                 {QStringLiteral("UF"), QStringLiteral("UF"), 40, {}},
                 {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 200, {}},
                 {QStringLiteral("Data"), QStringLiteral("Data"), 90, QStringLiteral("dd/mm/yyyy")},
                 {QStringLiteral("Descricao"), t("Descrição"), 260, {}}};
    // UF is a grid column but is left out of the fields here, because the constructor builds its
    // control by hand as a lookup list.
    c.fields = {campo("Chave", "Código"),
                campo("Tipo", "Tipo", cv::ui::EditKind::Combo, {QStringLiteral("NACIONAL"), QStringLiteral("ESTADUAL"), QStringLiteral("MUNICIPAL")}),
                campo("Cidade", "Cidade"), campo("Data", "Data", cv::ui::EditKind::Date),
                campo("Descricao", "Descrição")};
    return c;
}
} // namespace

// The connection is resolved twice because the base class is built before m_cadastro, which
// therefore can't be used in the base's argument.
TForm_CadastroDeFeriado::TForm_CadastroDeFeriado(remote::ConnectionBroker *cadastro, QWidget *parent)
    : RegisterScreen(configuracaoCadastroDeFeriado(conexao(cadastro, Servidor::OperacionalCadastro)), parent), m_cadastro(conexao(cadastro, Servidor::OperacionalCadastro))
{
    ClientDataSet_Feriado = dataSet();
    grid()->horizontalHeader()->setSectionsClickable(false);   // this register does not sort by title
    // Done after each open, not once, because Pesquisar closes and reopens the data set with
    // another query. While the key is required, a new holiday could not be posted without one.
    ClientDataSet_Feriado->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("Chave")))
            f->setRequired(false);   // the server gives the key when the holiday is stored
    };

    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    Edit_Ano = new QLineEdit(QStringLiteral("2011"), barra);
    Edit_Ano->setObjectName(QStringLiteral("Edit_Ano"));
    Edit_Ano->setMaximumWidth(60);
    RadioButton_Todos = new QRadioButton(QStringLiteral("Todos"), barra);
    RadioButton_Todos->setObjectName(QStringLiteral("RadioButton_Todos"));
    RadioButton_CidadeUf = new QRadioButton(QStringLiteral("Cidade + Uf"), barra);
    RadioButton_CidadeUf->setObjectName(QStringLiteral("RadioButton_CidadeUf"));
    // Checked before the toggled signal is connected below. That is harmless, since the city and
    // UF fields start out visible, as this option needs.
    RadioButton_CidadeUf->setChecked(true);
    Edit_CidadePesquisa = new QLineEdit(barra);
    Edit_CidadePesquisa->setObjectName(QStringLiteral("Edit_CidadePesquisa"));
    ComboBox_UfPesquisa = new QComboBox(barra);
    ComboBox_UfPesquisa->setObjectName(QStringLiteral("ComboBox_UfPesquisa"));
    ComboBox_UfPesquisa->addItems(ufs());
    auto *pesquisar = new QPushButton(QStringLiteral("Pesquisar"), barra);
    pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    h->addWidget(new QLabel(QStringLiteral("Ano"), barra));
    for (QWidget *w : std::initializer_list<QWidget *>{Edit_Ano, RadioButton_Todos, RadioButton_CidadeUf, Edit_CidadePesquisa, ComboBox_UfPesquisa, pesquisar})
        h->addWidget(w);
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    connect(pesquisar, &QPushButton::clicked, this, &TForm_CadastroDeFeriado::Pesquisar);
    // The two radio buttons share a parent and so exclude each other; watching one is enough.
    // toggled reports both directions, so going back to "Cidade + Uf" shows the two fields again.
    connect(RadioButton_Todos, &QRadioButton::toggled, this, [this](bool todos) {
        Edit_CidadePesquisa->setVisible(!todos);
        ComboBox_UfPesquisa->setVisible(!todos);
    });

    MonthCalendar = new QCalendarWidget(editPage());
    MonthCalendar->setObjectName(QStringLiteral("MonthCalendar"));
    MonthCalendar->setSelectedDate(QDate::currentDate());
    MonthCalendar->setMaximumSize(360, 240);
    // the calendar keeps its size; the rest of the page stays empty below it
    auto *quadro = new QWidget(editPage());
    auto *vq = new QVBoxLayout(quadro);
    vq->setContentsMargins(0, 0, 0, 0);
    vq->addWidget(MonthCalendar, 0, Qt::AlignLeft);
    vq->addStretch(1);
    quadro->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->addRow(QString(), quadro);
    connect(MonthCalendar, &QCalendarWidget::clicked, this, &TForm_CadastroDeFeriado::DiaEscolhido);

    // activated comes from a choice by the user only, not from the control being refreshed by the
    // data set, so moving between records does not start TipoEscolhido.
    if (auto *tipo = qobject_cast<QComboBox *>(control(QStringLiteral("Tipo"))))
        connect(tipo, &QComboBox::activated, this, &TForm_CadastroDeFeriado::TipoEscolhido);
    // An in-memory list for the UF lookup: the first column is the value stored in the holiday,
    // the second the text shown.
    auto *estados = new ClientDataSet(this);
    data::DataPacket lista;
    for (const char *nome : {"UF", "Nome"}) {
        data::FieldDef d;
        d.name = QString::fromLatin1(nome);
        // Wide enough for the longest label, "RN   RIO GRANDE DO NORTE", which takes 2 + 3 + 19 =
        // 24 characters.
        d.size = 30;
        lista.fields << d;
    }
    for (const auto &e : NomesDosEstados)
        lista.rows << data::Row{QString::fromLatin1(e[0]), QString::fromLatin1(e[0]) + QStringLiteral("   ") + QString::fromLatin1(e[1])};
    estados->setData(lista);
    DBLookupComboBox_UF = new ui::DBLookupComboBox(editPage());
    DBLookupComboBox_UF->setObjectName(QStringLiteral("DBLookupComboBox_UF"));
    DBLookupComboBox_UF->setDataField(dataSet(), QStringLiteral("UF"));
    DBLookupComboBox_UF->setListSource(estados, QStringLiteral("UF"), QStringLiteral("Nome"));
    // The list is filled and set as the source before this call, which is what puts the states in
    // the combo.
    DBLookupComboBox_UF->reloadList();
    // Rows count from 0: with Chave, Tipo and Cidade at 0 to 2, row 3 places UF right after the
    // city and before the date. Adding or moving a field in the configuration changes this number.
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
        form->insertRow(3, QStringLiteral("UF"), DBLookupComboBox_UF);
    connect(DBLookupComboBox_UF, &QComboBox::activated, this, [this] { VerificaCidade(); });

    // type, key, city and UF are set while inserting only
    auto estado = [this] {
        const bool inserindo = dataSet()->state() == data::DataSetState::Insert;
        // The first letter tells the two names apart: Tipo is open during an insert, while Chave
        // stays disabled in every state. A new name in this list would need its own case.
        for (const char *f : {"Tipo", "Chave"})
            if (QWidget *w = control(QString::fromLatin1(f)))
                w->setEnabled(f[0] == 'T' ? inserindo : false);
        if (QWidget *w = control(QStringLiteral("Chave")))
            if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout()))
                form->setRowVisible(w, inserindo);
    };
    // The signal reports later changes only, so the lambda is also called once directly to set up
    // the initial state.
    connect(dataSet(), &ClientDataSet::stateChanged, this, estado);
    estado();
}

// This register is worked with the mouse: the keys of the other registers do nothing here.
bool TForm_CadastroDeFeriado::handleKey(int key, Qt::KeyboardModifiers modifiers) { return teclaDoNavegador(key, modifiers); }

// Replaces the listed holidays with those of the typed year, either all of them or those of one
// city and UF. The command text is set before the parameters it names.
void TForm_CadastroDeFeriado::Pesquisar()
{
    ClientDataSet *ds = dataSet();
    try {
        ds->close();
        if (RadioButton_Todos->isChecked()) {
            ds->setCommandText(QStringLiteral("select * from Feriado where year(Data)=:P0"));
        } else {
            ds->setCommandText(QStringLiteral("select * from Feriado where year(Data)=:P0 and Cidade=:P1 and Uf=:P2"));
            ds->setParam(QStringLiteral("P1"), Edit_CidadePesquisa->text().trimmed());
            ds->setParam(QStringLiteral("P2"), ComboBox_UfPesquisa->currentText().trimmed());
        }
        // Both queries use P0. Text that is not a number becomes 0, a year without holidays, so it
        // ends in the message below and not in an error.
        ds->setParam(QStringLiteral("P0"), Edit_Ano->text().trimmed().toInt());
        ds->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (ds->isEmpty())
        ui::showMessage(t("Feriado não Cadastrado para o Ano !") + Edit_Ano->text().trimmed());
}

// Prepares city and UF for the type just chosen: a national holiday has neither, so both are
// disabled and cleared; a state or municipal one starts from the city and UF of the configured
// branch. Outside an insert it does nothing, so stored holidays keep their place.
void TForm_CadastroDeFeriado::TipoEscolhido()
{
    ClientDataSet *ds = dataSet();
    if (ds->state() != data::DataSetState::Insert)
        return;
    // The choice may still be only in the combo; without this commit the next line could read the
    // previous type.
    ui::commitDataControls(editPage());
    const bool nacional = ds->fieldByName(QStringLiteral("Tipo"))->asString().trimmed() == u"NACIONAL";
    if (QWidget *w = control(QStringLiteral("Cidade")))
        w->setEnabled(!nacional);
    DBLookupComboBox_UF->setEnabled(!nacional);
    if (nacional) {
        ds->fieldByName(QStringLiteral("Cidade"))->clear();
        ds->fieldByName(QStringLiteral("UF"))->clear();
        return;
    }
    try {
        const data::DataPacket p = consulta(m_cadastro, QStringLiteral("Select Cidade,Uf from FILIAL where Filial=:P0"),
                                            {data::Param{QStringLiteral("P0"), shell::Config().Filial}});
        // The values follow the order of the Select, city then UF. A branch that is not found
        // leaves both fields as they were.
        if (!p.rows.isEmpty()) {
            ds->fieldByName(QStringLiteral("Cidade"))->setValue(p.rows.first().value(0).toString().trimmed());
            ds->fieldByName(QStringLiteral("UF"))->setValue(p.rows.first().value(1).toString().trimmed());
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Looks for the typed city and UF together in CIDADE, so a known city with the wrong UF is refused
// too. Outside an insert it answers true without asking the server.
bool TForm_CadastroDeFeriado::VerificaCidade()
{
    ClientDataSet *ds = dataSet();
    if (ds->state() != data::DataSetState::Insert)
        return true;
    // The query reads the fields, not the controls, so the UF just chosen has to reach its field
    // first.
    ui::commitDataControls(editPage());
    try {
        const data::DataPacket p = consulta(m_cadastro, QStringLiteral("Select CodigoDaCidade from CIDADE where Cidade=:P0 and Uf=:P1"),
                                            {data::Param{QStringLiteral("P0"), ds->fieldByName(QStringLiteral("Cidade"))->asString().trimmed()},
                                             data::Param{QStringLiteral("P1"), ds->fieldByName(QStringLiteral("UF"))->asString().trimmed()}});
        if (!p.rows.isEmpty())
            return true;
    } catch (const data::RemoteError &e) {
        // A failed query also answers false, but the focus stays where it is, since nothing is
        // known about the city.
        ui::showMessage(e.message());
        return false;
    }
    ui::showMessage(t("Cidade não Cadastrada...!"));
    if (QWidget *w = control(QStringLiteral("Cidade")))
        w->setFocus();
    return false;
}

// Copies the clicked day to the date field. In browse state the click is ignored, because the
// field can't be written then.
void TForm_CadastroDeFeriado::DiaEscolhido(QDate dia)
{
    ClientDataSet *ds = dataSet();
    if (!ds->isEditing())
        return;
    // The field takes a date with time, so the day is stored at midnight: a click on 25 December
    // 2011 gives 2011-12-25 00:00, which the search finds under year 2011.
    ds->fieldByName(QStringLiteral("Data"))->setValue(QDateTime(dia, QTime(0, 0)));
}

} // namespace cv::registers
