/*
 * Maintains toll routes and the plazas that belong to each one. The screen edits a route in its
 * main data set, while the plazas are rows of a data set nested in the current route. A modal
 * dialog lists the Pedagio table and copies the chosen plaza into that nested set. Screen and
 * dialog work on the same route data set, so moving to another route in the dialog also moves the
 * screen. Adding and removing a plaza both change the nested set first and then call aplica().
 */
#include "contracts/carriers/RotasDePedagio.h"

#include "contracts/carriers/ValoresDoPedagio.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::contracts::carriers {

using data::ClientDataSet;
using registers::t;

namespace {

// Describes the route screen for the base class. Only the code and the name are listed as edit
// fields here; origin and destination are edited through lookup combos that the constructor adds
// to the same form. The list shows the branches' SiglaOrigem and SiglaDestino, whereas the combos
// write FilialOrigem and FilialDestino.
ui::RegisterConfig configuracaoDaRota(remote::ConnectionBroker *cadastro)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_RotasDePedagio");
    c.caption = t("Cadastro de Rotas de Pedágios");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Rota"));
    c.connection = cadastro;
    c.provider = QLatin1String(ProviderRota);
    c.captions.cadastro = t("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Registro?");
    c.waitMessage = QLatin1String(AguardeKilometragens);
    c.columns = {{QStringLiteral("CodigoDaRota"), QStringLiteral("Codigo"), 50, {}},
                 {QStringLiteral("Rota"), QStringLiteral("Rota"), 300, {}},
                 {QStringLiteral("SiglaOrigem"), QStringLiteral("Ori"), 50, {}},
                 {QStringLiteral("SiglaDestino"), QStringLiteral("Des"), 50, {}}};
    c.fields = {registers::campo("CodigoDaRota", "Codigo"), registers::campo("Rota", "Rota")};
    return c;
}

struct ColunaDoDialogo { const char *campo, *titulo; };
// The order matters: the position of an entry is also the column number in the dialog's grid,
// which OrdenaPelaColuna uses to find the field to sort by. Each field name is put into an "Order
// by" on Pedagio, so it must be a column of that table as well as a field of the result.
const ColunaDoDialogo kColunasDoDialogo[] = {{"Rodovia", "Rodovia"}, {"Descricao", "Descrição"}, {"Cidade", "Cidade"},
                                            {"Uf", "Uf"}, {"Sentido", "Sentido"}, {"Concessionaria", "Concessionaria"},
                                            {"Km", "Km"}, {"Tipo", "Tipo"}};

} // namespace

// Field names alone, in grid order, so that an index from the grid's header can be used on the
// list directly.
QStringList colunasDoDialogoDePedagios()
{
    QStringList r;
    for (const auto &c : kColunasDoDialogo)
        r << QLatin1String(c.campo);
    return r;
}

// The connection is resolved twice because the base class is constructed before m_cadastro gets
// its value, so the configuration cannot read the member.
TForm_RotasDePedagio::TForm_RotasDePedagio(remote::ConnectionBroker *cadastro, QWidget *parent)
    : RegisterScreen(configuracaoDaRota(registers::conexao(cadastro, registers::Servidor::OperacionalCadastro)), parent),
      m_cadastro(registers::conexao(cadastro, registers::Servidor::OperacionalCadastro))
{
    // Closing the screen deletes it, so it has to be created with new, and pointers to it or to
    // its controls are invalid afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_Rota = dataSet();
    // Without this a new route left without a code would fail the required check before reaching
    // the server.
    ClientDataSet_Rota->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("CodigoDaRota")))
            f->setRequired(false);   // the server gives the code
    };
    registers::CodigoDoServidor(this, QStringLiteral("CodigoDaRota"));

    // One list of branches serves both combos, and its Uf column is there for ufDaOrigem(). Branch
    // 'FR' is left out, so it cannot be picked as origin or destination.
    ClientDataSet_Filial = registers::novoDataSet(this, "ClientDataSet_Filial", m_cadastro, QStringLiteral("DataSetProvider_Geral"),
                                                  QStringLiteral("Select Filial,Sigla, Uf from FILIAL where Filial<>'FR' "));
    auto *form = qobject_cast<QFormLayout *>(editPage()->layout());
    // Creates a combo bound to a field of the route. If the edit page has no form layout the combo
    // still exists, but gets no labelled row.
    auto combo = [&](const char *nome, const char *campo, const char *rotulo) {
        auto *cb = new ui::DBLookupComboBox(editPage());
        cb->setObjectName(QLatin1String(nome));
        cb->setDataField(dataSet(), QLatin1String(campo));
        if (form)
            form->addRow(QLatin1String(rotulo), cb);
        return cb;
    };
    DBLookupComboBox_Origem = combo("DBLookupComboBox_Origem", "FilialOrigem", "Origem");
    DBLookupComboBox_Destino = combo("DBLookupComboBox_Destino", "FilialDestino", "Destino");
    // A failure to load the branches is shown and the construction goes on. The combos then stay
    // without a list, and ufDaOrigem() gives an empty text because the branch set is not active.
    try {
        ClientDataSet_Filial->open();
        for (ui::DBLookupComboBox *cb : {DBLookupComboBox_Origem, DBLookupComboBox_Destino}) {
            // The route stores the branch code from Filial, while the user sees its Sigla.
            cb->setListSource(ClientDataSet_Filial, QStringLiteral("Filial"), QStringLiteral("Sigla"));
            cb->reloadList();
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }

    // the plazas of the current route, under the route list
    DBGrid_Pedagios = new QTableView(gridPage());
    DBGrid_Pedagios->setObjectName(QStringLiteral("DBGrid_Pedagios"));
    auto *modelo = new data::DataSetModel(DBGrid_Pedagios);
    // Two different directions are shown. SentidoPedagio is the plaza's own, copied from the
    // Pedagio table; Sentido is the number written by Adiciona, 1 for one way or 2 for there and
    // back.
    modelo->setColumns({{QStringLiteral("Rodovia"), QStringLiteral("Rodovia"), 150, {}},
                        {QStringLiteral("Descricao"), QStringLiteral("Descricao"), 220, {}},
                        {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 140, {}},
                        {QStringLiteral("Uf"), QStringLiteral("Uf"), 30, {}},
                        {QStringLiteral("SentidoPedagio"), QStringLiteral("Sentido"), 90, {}},
                        {QStringLiteral("Sentido"), QStringLiteral("$ X N"), 50, {}}});
    DBGrid_Pedagios->setModel(modelo);
    DBGrid_Pedagios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Pedagios->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *botoes = new QWidget(gridPage());
    auto *hb = new QHBoxLayout(botoes);
    hb->setContentsMargins(0, 0, 0, 0);
    Button_Adicionar = registers::novoBotao(botoes, "Button_Adicionar", QStringLiteral("Adicionar Pedagio a Rota"));
    Button_Remover = registers::novoBotao(botoes, "Button_Remover", QStringLiteral("Remover Pedagio da Rota"));
    hb->addWidget(Button_Adicionar);
    hb->addWidget(Button_Remover);
    hb->addStretch(1);
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout())) {
        gl->addWidget(botoes);
        gl->addWidget(DBGrid_Pedagios);
    }
    // The nested set can only be reached once the route set is open, and it may be a different
    // object later, so the model is attached from the signals and not once here. Comparing the
    // pointers avoids setting the same data set again at every scroll.
    auto ligaPracas = [this, modelo] {
        ClientDataSet *p = pracas();
        if (p && modelo->dataSet() != p)
            modelo->setDataSet(p);
    };
    connect(ClientDataSet_Rota, &ClientDataSet::dataSetChanged, this, ligaPracas);
    connect(ClientDataSet_Rota, &ClientDataSet::scrolled, this, ligaPracas);
    connect(Button_Adicionar, &QPushButton::clicked, this, &TForm_RotasDePedagio::AdicionarPedagio);
    connect(Button_Remover, &QPushButton::clicked, this, &TForm_RotasDePedagio::RemoverPedagio);
    // Typing starts at the name, since the code before it is not filled in by the user.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        if (QWidget *w = control(QStringLiteral("Rota")))
            w->setFocus();
    });
    setFirstEdit(control(QStringLiteral("Rota")));
}

// Gives the plazas of the current route, or null when the route set is closed or has no nested
// set. The result may also be empty or not active, so callers check it before use. The required
// flag of Sequencia is cleared at each call, which lets Adiciona post a row without a number
// whichever nested set it receives.
ClientDataSet *TForm_RotasDePedagio::pracas() const
{
    data::Field *f = ClientDataSet_Rota->active() ? ClientDataSet_Rota->findField(QStringLiteral("SQLDataSet_RotaPedagio")) : nullptr;
    ClientDataSet *p = f ? f->nestedDataSet() : nullptr;
    if (p && p->active())
        if (data::Field *seq = p->findField(QStringLiteral("Sequencia")))
            seq->setRequired(false);   // the server numbers a route's plaza rows
    return p;
}

// Finds the state of the route's origin branch, or an empty text when there is no route, no
// origin, no open branch list or no matching branch. Both codes are trimmed before comparing, so
// "3 " in one set matches "3" in the other.
QString TForm_RotasDePedagio::ufDaOrigem() const
{
    const QString origem = ClientDataSet_Rota->active() && !ClientDataSet_Rota->isEmpty()
                               ? ClientDataSet_Rota->fieldByName(QStringLiteral("FilialOrigem"))->asString().trimmed()
                               : QString();
    if (origem.isEmpty() || !ClientDataSet_Filial->active())
        return {};
    // Rows are read by index, so the search does not move the current row of the set that feeds
    // the combos.
    for (int i = 0; i < ClientDataSet_Filial->recordCount(); ++i)
        if (ClientDataSet_Filial->valueAt(i, ClientDataSet_Filial->fieldByName(QStringLiteral("Filial"))).toString().trimmed() == origem)
            return ClientDataSet_Filial->valueAt(i, ClientDataSet_Filial->fieldByName(QStringLiteral("Uf"))).toString().trimmed();
    return {};
}

// Needs a current route, because the dialog adds to it. The dialog lives on the stack for the
// length of the modal run; its connections to the route set end when it is destroyed here.
void TForm_RotasDePedagio::AdicionarPedagio()
{
    if (!ClientDataSet_Rota->active() || ClientDataSet_Rota->isEmpty())
        return;
    TForm_PostosPedagioRotas_ADD dialogo(this);
    ui::runModal(dialogo);
}

// Removes the plaza selected in the lower grid from the route. The Pedagio table keeps it, so it
// can be added again. The question names both plaza and route, since the rows shown change with
// the route selected above.
void TForm_RotasDePedagio::RemoverPedagio()
{
    ClientDataSet *p = pracas();
    if (!p || p->isEmpty())
        return;
    const QString pergunta = QStringLiteral("Deseja Remover o Pedagio ") + u'"' + p->fieldByName(QStringLiteral("Descricao"))->asString().trimmed()
                             + u'"' + QStringLiteral(" da Rota  ") + ClientDataSet_Rota->fieldByName(QStringLiteral("Rota"))->asString().trimmed();
    if (!ui::askYesNo(pergunta))
        return;
    p->remove();
    aplica();
}

// Builds the dialog over the screen's own route set and a separate list of plazas. `rotas` is used
// throughout the dialog's life, so it must be non-null and outlive it; being the parent, the
// screen does.
TForm_PostosPedagioRotas_ADD::TForm_PostosPedagioRotas_ADD(TForm_RotasDePedagio *rotas) : QDialog(rotas), m_rotas(rotas)
{
    setObjectName(QStringLiteral("Form_PostosPedagioRotas_ADD"));
    setWindowTitle(QStringLiteral("Adicionar pedagios a Rota:"));
    auto *v = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    DBEdit_Rota = new QLineEdit(this);
    DBEdit_Rota->setObjectName(QStringLiteral("DBEdit_Rota"));
    DBEdit_Rota->setReadOnly(true);
    // The navigator moves the screen's data set, not a copy. A plaza is therefore added to the
    // route current at the moment of the click, which need not be the one the dialog was opened
    // on.
    DBNavigator_Rota = new ui::DataNavigator(rotas->ClientDataSet_Rota,
                                             ui::DataNavigator::First | ui::DataNavigator::Prior | ui::DataNavigator::Next | ui::DataNavigator::Last, this);
    DBNavigator_Rota->setObjectName(QStringLiteral("DBNavigator_Rota"));
    topo->addWidget(new QLabel(QStringLiteral("Rota"), this));
    topo->addWidget(DBEdit_Rota, 1);
    topo->addWidget(DBNavigator_Rota);
    v->addLayout(topo);
    // The name is a plain read-only edit with no data binding, so it is refilled at every scroll.
    // The direct call below is needed because no scroll has happened yet when the dialog opens.
    auto mostraRota = [this] {
        ClientDataSet *r = m_rotas->ClientDataSet_Rota;
        DBEdit_Rota->setText(r->isEmpty() ? QString() : r->fieldByName(QStringLiteral("Rota"))->asString().trimmed());
    };
    connect(rotas->ClientDataSet_Rota, &ClientDataSet::scrolled, this, mostraRota);
    mostraRota();

    auto *localizar = new QHBoxLayout;
    Edit_LocalizaDescricao = new QLineEdit(this);
    Edit_LocalizaDescricao->setObjectName(QStringLiteral("Edit_LocalizaDescricao"));
    Edit_LocalizaRodovia = new QLineEdit(this);
    Edit_LocalizaRodovia->setObjectName(QStringLiteral("Edit_LocalizaRodovia"));
    localizar->addWidget(new QLabel(QStringLiteral("Localizar"), this));
    localizar->addWidget(new QLabel(t("Descrição"), this));
    localizar->addWidget(Edit_LocalizaDescricao, 2);
    localizar->addWidget(new QLabel(QStringLiteral("Rodovia"), this));
    localizar->addWidget(Edit_LocalizaRodovia, 1);
    v->addLayout(localizar);
    // textEdited is emitted only for what the user types, so a text set by code does not start a
    // search.
    connect(Edit_LocalizaDescricao, &QLineEdit::textEdited, this, [this](const QString &s) { Localiza(QStringLiteral("Descricao"), s); });
    connect(Edit_LocalizaRodovia, &QLineEdit::textEdited, this, [this](const QString &s) { Localiza(QStringLiteral("Rodovia"), s); });

    // Has no command yet: abre() sets it, once at the end of this constructor and again for each
    // new order.
    ClientDataSet_Pedagio = registers::novoDataSet(this, "ClientDataSet_Pedagio", rotas->cadastro(), QStringLiteral("DataSetProvider_Geral"));
    // Runs after every open, so the three decimals of Km are kept when the list is reopened in
    // another order.
    ClientDataSet_Pedagio->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("Km")))
            f->setDisplayFormat(QStringLiteral("0.000"));
    };
    QList<data::DataSetModel::Column> colunas;
    for (const auto &c : kColunasDoDialogo)
        colunas << data::DataSetModel::Column{QLatin1String(c.campo), t(c.titulo), 0, {}};
    DBGrid_Pedagio = registers::novaGrade(this, "DBGrid_Pedagio", ClientDataSet_Pedagio, colunas);
    // The header emits sectionClicked only while its sections are clickable, and sorting depends
    // on that signal.
    DBGrid_Pedagio->horizontalHeader()->setSectionsClickable(true);
    connect(DBGrid_Pedagio->horizontalHeader(), &QHeaderView::sectionClicked, this, &TForm_PostosPedagioRotas_ADD::OrdenaPelaColuna);
    v->addWidget(DBGrid_Pedagio, 1);

    auto *botoes = new QHBoxLayout;
    BitBtn_SentidoUnico = registers::novoBotao(this, "BitBtn_SentidoUnico", t("&Adicionar Sentido Único"));
    BitBtn_IdaEVolta = registers::novoBotao(this, "BitBtn_IdaEVolta", QStringLiteral("&Adicionar Ida e Volta"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    botoes->addWidget(BitBtn_SentidoUnico);
    botoes->addWidget(BitBtn_IdaEVolta);
    botoes->addStretch(1);
    botoes->addWidget(BitBtn_Fechar);
    v->addLayout(botoes);
    // The two buttons differ only in the number stored in the route row's Sentido: 1 for a single
    // direction, 2 for a round trip.
    connect(BitBtn_SentidoUnico, &QPushButton::clicked, this, [this] { Adiciona(1); });
    connect(BitBtn_IdaEVolta, &QPushButton::clicked, this, [this] { Adiciona(2); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    resize(820, 480);

    // With a known origin state the list is ordered by state and placed on the first plaza of that
    // state, so nearby candidates appear together: origin "SP" starts at the first "SP" row.
    // Otherwise it is ordered by description. The locate has to come after abre(), which loads the
    // rows.
    const QString uf = rotas->ufDaOrigem();
    abre(uf.isEmpty() ? QStringLiteral("Descricao") : QStringLiteral("UF"));
    if (!uf.isEmpty())
        ClientDataSet_Pedagio->locate(QStringLiteral("Uf"), uf, data::LocateOption::PartialKey);
}

// Reloads the whole list in the given order, so the sorting is done by the server. An error is
// shown here and not passed on; Localiza and Adiciona test active() before they use the list.
void TForm_PostosPedagioRotas_ADD::abre(const QString &ordem)
{
    // `ordem` is always one of the grid's own columns, never typed text
    try {
        ClientDataSet_Pedagio->close();
        ClientDataSet_Pedagio->setCommandText(QStringLiteral("SELECT *  FROM Pedagio Order by ") + ordem);
        ClientDataSet_Pedagio->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Searches as the user types, by the start of the field and ignoring case: "ped" stops at a
// description beginning with "PED". An empty text leaves the current row where it is, and so does
// a closed list.
void TForm_PostosPedagioRotas_ADD::Localiza(const QString &campo, const QString &texto)
{
    const QString procura = texto.trimmed();
    if (procura.isEmpty() || !ClientDataSet_Pedagio->active())
        return;
    ClientDataSet_Pedagio->locate(campo, procura, data::LocateOption::PartialKey | data::LocateOption::CaseInsensitive);
}

// The signal carries the logical column, which stays the same if columns are moved on screen.
// Clicking "Uf" gives 3, and entry 3 of the list yields "Order by Uf". Nothing is reloaded unless
// the user confirms.
void TForm_PostosPedagioRotas_ADD::OrdenaPelaColuna(int coluna)
{
    const QStringList campos = colunasDoDialogoDePedagios();
    if (coluna < 0 || coluna >= campos.size())
        return;
    if (!ui::askYesNo(QStringLiteral("Deseja ordenar pela coluna: ") + t(kColunasDoDialogo[coluna].titulo)))
        return;
    abre(campos.at(coluna));
}

// Adds the selected plaza to the current route, with `sentido` 1 or 2. Does nothing without a
// route, a nested set or a selected plaza.
void TForm_PostosPedagioRotas_ADD::Adiciona(int sentido)
{
    ClientDataSet *rota = m_rotas->ClientDataSet_Rota;
    ClientDataSet *pracas = m_rotas->pracas();
    if (!pracas || rota->isEmpty() || !ClientDataSet_Pedagio->active() || ClientDataSet_Pedagio->isEmpty())
        return;
    auto de = [this](const char *campo) { return ClientDataSet_Pedagio->fieldByName(QLatin1String(campo))->value(); };
    // Filling the row and posting it can fail locally as well as remotely, hence the wider
    // exception type. The return keeps aplica() from running after such a failure.
    try {
        pracas->append();
        pracas->fieldByName(QStringLiteral("CodigoDoPedagio"))->setValue(de("CodigoDoPedagio"));
        pracas->fieldByName(QStringLiteral("CodigoDaRota"))->setValue(rota->fieldByName(QStringLiteral("CodigoDaRota"))->value());
        pracas->fieldByName(QStringLiteral("Sentido"))->setValue(sentido);
        // These four fields have the same name on both sides. The plaza's direction does not: its
        // Sentido goes to SentidoPedagio, because Sentido in the route's row already holds the
        // number chosen by the button.
        for (const char *campo : {"Rodovia", "Descricao", "Cidade", "Uf"})
            pracas->fieldByName(QLatin1String(campo))->setValue(de(campo));
        pracas->fieldByName(QStringLiteral("SentidoPedagio"))->setValue(de("Sentido"));
        pracas->post();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // The refresh waits for a successful aplica() and brings in what the server filled in, such as
    // the row's sequence number. It has its own handler because by then the plaza has been
    // applied, and an error concerns only the reading back.
    if (m_rotas->aplica()) {
        try {
            rota->refresh();
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    }
}

} // namespace cv::contracts::carriers
