/*
 * Loads one campaign as a tree of data sets (delivery lists, the stores on each list, all its
 * stores) and records or reverses a store's delivery date. Consultar opens the tree. Entering the
 * date field puts the current store row into edit, and Lancar goes on only from that state. Both
 * the launch and the reversal go to the server first and touch the local row only once it has
 * accepted, so the grid follows the server. A second window counts a campaign's stores and lists
 * those lacking a date, a proof of delivery or a departure. Two file-wide pointers keep that
 * window and the driver's card to one instance each.
 */
#include "sales/campaigns/DataDeEntrega.h"

#include "delivery/printouts/ImprimeRelacaoDeEntrega.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FichaMotorista.h"
#include "registers/PesquisasFrota.h"
#include "sales/campaigns/ApoioDasTelas.h"
#include "sales/campaigns/Consultas.h"
#include "sales/campaigns/Textos.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Diversos.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::sales {

using data::ClientDataSet;
using data::Param;
namespace sql = consultas;

namespace {

// Shared by ProtocolosNaoEntregue, which fills it, and TForm_ProtocoloFaltante::aberta, which
// hands it out. The window deletes itself on close, and QPointer then turns null by itself, so a
// null here means that none is open.
QPointer<TForm_ProtocoloFaltante> g_faltante;
// Filled on first use by AbreFichaDoMotorista and used again for later drivers, whichever instance
// of the delivery screen asks.
QPointer<registers::TForm_FichaMotorista> g_ficha;

// Every level of the copy is the screen's to edit locally: nothing of it is ever applied.
void soltaCampos(ClientDataSet &ds)
{
    // Lancar and Estornar write into these rows and Estornar sets fields to null, so neither a
    // required nor a read-only flag may stand in the way.
    for (int i = 0; i < ds.fieldCount(); ++i) {
        ds.field(i)->setRequired(false);
        ds.field(i)->setReadOnly(false);
        // A field that holds a nested data set leads one level down: from the campaign to its
        // lists, and from a list to its stores.
        if (ClientDataSet *d = ds.field(i)->nestedDataSet())
            soltaCampos(*d);
    }
}

} // namespace

// Builds the data sets before the grids that show them, then the fields, and connects the signals
// last, when every widget the handlers use exists.
TForm_DataDeEntregaVRK::TForm_DataDeEntregaVRK(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(shell::brokerDaTela(operacional, u8("Operacional")))
{
    setObjectName(u8("Form_DataDeEntregaVRK"));
    setWindowTitle(u8("Lançamento de Data de Entrega"));
    // Closing destroys the screen, so a caller that keeps a pointer to it needs one that notices
    // the deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    // The text given here is only the starting query; Consultar replaces it with CampanhaDaEntrega
    // and its two parameters.
    ClientDataSet_CampEntrega = registers::novoDataSet(this, "ClientDataSet_CampEntrega", m_operacional, QLatin1String(sql::ProviderCampEntrega),
                                                       QLatin1String(sql::CampanhaDaEntregaNenhuma));
    // The nesting follows the data: stores hang from a delivery list and lists from the campaign,
    // while ClientDataSet_TodasLojas hangs directly from the campaign and so does not depend on
    // the selected list.
    ClientDataSet_EntregaRE = data::conjuntoAninhado(ClientDataSet_CampEntrega, "ClientDataSet_EntregaRE", sql::NivelDasRelacoes);
    ClientDataSet_EntregaRELojas = data::conjuntoAninhado(ClientDataSet_EntregaRE, "ClientDataSet_EntregaRELojas", sql::NivelDasLojasDaRelacao);
    ClientDataSet_TodasLojas = data::conjuntoAninhado(ClientDataSet_CampEntrega, "ClientDataSet_TodasLojas", sql::NivelDeTodasAsLojas);
    // Hooked to the opening because the fields belong to the query just opened; each new search
    // needs its flags lifted again.
    ClientDataSet_CampEntrega->afterOpen = [](ClientDataSet &ds) { soltaCampos(ds); };
    ClientDataSet_EntregaRE->afterOpen = [](ClientDataSet &ds) { ds.setIndexFieldNames(u8("NomeMotorista")); };
    // Gives freshly opened stores the filter chosen in the combo box. FiltroMudou reads
    // ComboBox_Filtro once this set is active, and that widget is created further down, so nothing
    // before it may open the data set.
    ClientDataSet_EntregaRELojas->afterOpen = [this](ClientDataSet &) { FiltroMudou(); };
    // ImprimeRE calls through this member instead of calling the printout directly, so the target
    // can be exchanged without touching the method. The same holds for incluiObservacao and
    // IncluiObsDeVeiculo.
    imprimeRelacao = [](const QString &filial, const QString &serie, const QString &numero) {
        return delivery::ImprimeRelacaoDeEntrega(filial, serie, numero, true, u8("0008"), false);
    };
    incluiObservacao = [](const QString &placa, const QString &motorista, const QString &nome) {
        registers::IncluiObservacaoNoVeiculo(placa, motorista, nome);
    };

    auto *v = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    ToolButton_Estornar = botaoDaBarra(barra, "ToolButton_Estornar", "Estornar Data de Entrega", [this] { Estornar(); });
    ToolButton_Planilha = botaoDaBarra(barra, "ToolButton_Planilha", "Gerar Planilha Excel", [this] { GerarPlanilha(); });
    ToolButton_ObsVeiculo = botaoDaBarra(barra, "ToolButton_ObsVeiculo", "Incluir Obs de Veículo", [this] { IncluiObsDeVeiculo(); });
    ToolButton_Protocolos = botaoDaBarra(barra, "ToolButton_Protocolos", "Protocolos não Entregue", [this] { ProtocolosNaoEntregue(); });
    botaoDaBarra(barra, "ToolButton_Fechar", "Fechar", [this] { close(); });
    v->addWidget(barra);

    auto *cab = new QHBoxLayout;
    Label_Campanha = new QLabel(this);
    Label_Campanha->setObjectName(u8("Label_Campanha"));
    Label_Emissao = new QLabel(this);
    Label_Emissao->setObjectName(u8("Label_Emissao"));
    cab->addWidget(Label_Campanha, 1);
    cab->addWidget(new QLabel(u8("Emissão"), this));
    cab->addWidget(Label_Emissao);
    v->addLayout(cab);

    v->addWidget(new QLabel(u8("Listagem de RE's desta Campanha"), this));
    // The click handler below goes by column position: 0 is the list number and 3 the driver.
    // Inserting or moving a column here means changing those numbers too.
    DBGrid_Relacoes = registers::novaGrade(this, "DBGrid_Relacoes", ClientDataSet_EntregaRE,
                                           {{u8("RelacaoDeEntrega"), u8("R.E"), 90, {}},
                                            {u8("Placa"), u8("Placa"), 80, {}},
                                            {u8("Emissao"), u8("Emissão"), 90, u8("dd/mm/yyyy")},
                                            {u8("NomeMotorista"), u8("Motorista"), 240, {}},
                                            {u8("Celular"), u8("Celular"), 110, {}},
                                            {u8("Nextel"), u8("Nextel"), 90, {}},
                                            {u8("Telefone"), u8("Telefone"), 110, {}}});
    v->addWidget(DBGrid_Relacoes, 1);
    DBGrid_Lojas = registers::novaGrade(this, "DBGrid_Lojas", ClientDataSet_EntregaRELojas,
                                        {{u8("NumeroDaLoja"), u8("Número"), 90, {}},
                                         {u8("FAntasia"), u8("Loja"), 200, {}},
                                         {u8("Cidade"), u8("Cidade"), 130, {}},
                                         {u8("Uf"), u8("Uf"), 35, {}},
                                         {u8("DataDeEntrega"), u8("Entrega em"), 90, u8("dd/mm/yyyy")},
                                         {u8("HoraDeEntrega"), u8("Hora"), 50, {}},
                                         {u8("Recebedor"), u8("Recebedor"), 150, {}},
                                         {u8("Cargo"), u8("Cargo"), 110, {}},
                                         {u8("ComprovanteEntregue"), u8("Comp."), 50, {}}});
    DBGrid_Lojas->setToolTip(u8("Saídas não Entregue (OBS: Utilize a Tecla <F2> para fazer o Lançamento de Data de Entrega)"));
    registers::ordenaPeloTitulo(DBGrid_Lojas);
    v->addWidget(DBGrid_Lojas, 2);

    auto *caixa = new QGridLayout;
    // Starts on this computer's date; DataDeEntregaEntrou replaces it with the server's when the
    // field gets the focus.
    DateTimePicker_DataDeEntrega = new ui::DateEdit(QDate::currentDate(), this);
    DateTimePicker_DataDeEntrega->setObjectName(u8("DateTimePicker_DataDeEntrega"));
    MaskEdit_Hora = new ui::MaskEdit(this);
    MaskEdit_Hora->setObjectName(u8("MaskEdit_Hora"));
    // In Delphi mask notation: two digits, a colon and two digits, with 1 keeping the colon in the
    // text and _ shown for a blank. Typing 0830 thus reads back as 08:30, and Lancar sends that
    // text as it is.
    MaskEdit_Hora->setEditMask(u8("99:99;1;_"));
    MaskEdit_Hora->setMaximumWidth(60);
    Edit_Recebedor = new QLineEdit(this);
    Edit_Recebedor->setObjectName(u8("Edit_Recebedor"));
    Edit_Recebedor->setMaxLength(30);
    Edit_Cargo = new QLineEdit(this);
    Edit_Cargo->setObjectName(u8("Edit_Cargo"));
    Edit_Cargo->setMaxLength(30);
    ComboBox_Comprovante = new QComboBox(this);
    ComboBox_Comprovante->setObjectName(u8("ComboBox_Comprovante"));
    ComboBox_Comprovante->setEditable(true);
    ComboBox_Comprovante->addItems({u8("SIM"), u8("NAO")});
    // No initial choice: the operator has to state whether the proof came back, as Lancar refuses
    // an empty text.
    ComboBox_Comprovante->setCurrentIndex(-1);
    ComboBox_Filtro = new QComboBox(this);
    ComboBox_Filtro->setObjectName(u8("ComboBox_Filtro"));
    // FiltroMudou switches on these positions, not on the texts: 1 is delivered, 2 is not
    // delivered, and anything else shows all.
    ComboBox_Filtro->addItems({u8("TODAS"), u8("ENTREGUE"), u8("NÃO ENTREGUE")});
    Button_Lancar = new QPushButton(u8("Lançar"), this);
    Button_Lancar->setObjectName(u8("Button_Lancar"));
    Button_Lancar->setDefault(true);
    const QList<std::pair<const char *, QWidget *>> campos{{"Data de Entrega", DateTimePicker_DataDeEntrega}, {"Hora", MaskEdit_Hora},
                                                           {"Recebido por", Edit_Recebedor},           {"Cargo ", Edit_Cargo},
                                                           {"Comprovante Entregue", ComboBox_Comprovante}, {"Filtro", ComboBox_Filtro}};
    // Pair i takes grid column i, with its label in row 0 and its editor in row 1. The six pairs
    // fill columns 0 to 5, so the button lands in column 6, beside the editors.
    for (int i = 0; i < campos.size(); ++i) {
        caixa->addWidget(new QLabel(u8(campos[i].first), this), 0, i);
        caixa->addWidget(campos[i].second, 1, i);
    }
    caixa->addWidget(Button_Lancar, 1, int(campos.size()));
    v->addLayout(caixa);

    auto *pesquisa = new QHBoxLayout;
    auto *tipo = new QComboBox(this);
    tipo->addItem(u8("Campanha"));
    tipo->setEnabled(false);
    Edit_Pesquisa = new QLineEdit(this);
    Edit_Pesquisa->setObjectName(u8("Edit_Pesquisa"));
    Edit_Pesquisa->setMaxLength(10);
    Button_Consultar = new QPushButton(u8("Consultar"), this);
    Button_Consultar->setObjectName(u8("Button_Consultar"));
    pesquisa->addWidget(new QLabel(u8("Consultar por"), this));
    pesquisa->addWidget(tipo);
    pesquisa->addWidget(Edit_Pesquisa);
    pesquisa->addWidget(Button_Consultar);
    pesquisa->addStretch(1);
    v->addLayout(pesquisa);

    DateTimePicker_DataDeEntrega->installEventFilter(this);
    ui::onFieldExit(Edit_Pesquisa, [this] { PesquisaSaiu(); }, {Button_Consultar});
    // textEdited fires for typing but not for setText, so the correction does not call this
    // handler again. The comparison avoids a needless setText, which would send the cursor to the
    // end of the field.
    connect(Edit_Pesquisa, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper())
            Edit_Pesquisa->setText(t.toUpper());
    });
    // The click runs the number check itself and queries only when it passes.
    connect(Button_Consultar, &QPushButton::clicked, this, [this] {
        if (PesquisaSaiu())
            Consultar();
    });
    connect(Button_Lancar, &QPushButton::clicked, this, [this] { Lancar(); });
    connect(ComboBox_Filtro, &QComboBox::currentIndexChanged, this, [this] { FiltroMudou(); });
    connect(DBGrid_Relacoes, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            ImprimeRE();
        else if (i.column() == 3)
            AbreFichaDoMotorista();
    });
    // F2 does more than move the focus: the FocusIn it causes runs DataDeEntregaEntrou through the
    // event filter, which opens the current store row for editing. The shortcut works while the
    // focus is in this screen or one of its children.
    connect(new QShortcut(QKeySequence(Qt::Key_F2), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut), &QShortcut::activated, this,
            [this] { DateTimePicker_DataDeEntrega->setFocus(); });
    teclasDaTela(this, nullptr);
    setMinimumSize(980, 640);
    Edit_Pesquisa->setFocus();
}

// Watches the date field only to learn that it was entered. The event is passed on in every case,
// so the field still handles its own focus.
bool TForm_DataDeEntregaVRK::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == DateTimePicker_DataDeEntrega && evento->type() == QEvent::FocusIn)
        DataDeEntregaEntrou();
    return QWidget::eventFilter(objeto, evento);
}

bool TForm_DataDeEntregaVRK::PesquisaSaiu() { return numeroDaCampanha(Edit_Pesquisa, u8("Utilize apenas números para este Campo!")); }

// Opens the campaign typed in the search field, within the branch from the configuration, and
// shows its heading. The nested lists and stores come with the same query.
void TForm_DataDeEntregaVRK::Consultar()
{
    // Cleared before the query, so that a failed or empty search does not leave the previous
    // campaign's heading on the screen.
    Label_Campanha->clear();
    Label_Emissao->clear();
    if (!shell::AbreConsulta(*ClientDataSet_CampEntrega, QLatin1String(sql::CampanhaDaEntrega),
                             {Param{u8("Filial"), shell::Config().Filial.trimmed()}, Param{u8("CodigoDaCampanha"), Edit_Pesquisa->text().trimmed()}},
                             u8("Aguarde...Pesquisando Campanha!")))
        return;
    // The query itself succeeded but found no such campaign in this branch; the focus goes back
    // for another code.
    if (ClientDataSet_CampEntrega->isEmpty()) {
        ui::showMessage(u8("Campanha não Cadastrada!"));
        Edit_Pesquisa->setFocus();
        return;
    }
    Label_Campanha->setText(campanhaDoCampo(ClientDataSet_CampEntrega));
    Label_Emissao->setText(text::dateToStr(ClientDataSet_CampEntrega->fieldByName(u8("DataDeEmissao"))->value().toDate()));
    FiltroMudou();
    DBGrid_Relacoes->setFocus();
}

// Prepares the current store row for a launch: puts it into edit and proposes today's date in both
// the row and the date field. Without an open, non-empty set of stores it does nothing, and Lancar
// then finds no row in edit and returns false.
void TForm_DataDeEntregaVRK::DataDeEntregaEntrou()
{
    ClientDataSet *lojas = ClientDataSet_EntregaRELojas;
    if (!lojas->active() || lojas->isEmpty())
        return;
    // The server's day is preferred, as the computer's clock may differ. If the call fails, this
    // local date remains and the launch can still go on.
    QDate hoje = QDate::currentDate();
    try {
        hoje = m_operacional->appServer().call(u8("DataDoServidor")).toDate();
    } catch (const data::RemoteError &) {
    }
    // On a second entry the row may still be in edit from the first; that edit is continued rather
    // than started anew.
    if (!lojas->isEditing())
        lojas->edit();
    // The field holds a date with time, so the day goes in at midnight; the hour of delivery has a
    // field of its own, HoraDeEntrega.
    lojas->fieldByName(u8("DataDeEntrega"))->setValue(QDateTime(hoje, QTime(0, 0)));
    DateTimePicker_DataDeEntrega->setDate(hoje);
}

// Sends the delivery data of the current store to the server and then repeats it in the local row.
// Returns true only when the server accepted and the row was posted; a wrong proof text or a
// refusal shows a message, a missing edit does not.
bool TForm_DataDeEntregaVRK::Lancar()
{
    ClientDataSet *lojas = ClientDataSet_EntregaRELojas;
    const QString comprovante = ComboBox_Comprovante->currentText().trimmed();
    // The combo box is editable, so any text can arrive here. Outer blanks are dropped, but the
    // comparison is exact: "sim" in small letters is refused.
    if (comprovante != u8("SIM") && comprovante != u8("NAO")) {
        ui::showMessage(u8("Utilize apenas SIM ou NAO para o campo (Comprovante Entregue?)!"));
        ComboBox_Comprovante->setFocus();
        return false;
    }
    // The edit state is the sign that the date field was entered for this row. Without it there is
    // nothing to launch, and the server is not called.
    if (!lojas->active() || !lojas->isEditing())
        return false;
    const QDate data = DateTimePicker_DataDeEntrega->date();
    try {
        // Lives inside the try block, so on an exception the wait notice is destroyed before the
        // handler shows its message.
        shell::ProcessaNoEscopo espera(u8("Aguarde! Lançando Data de Entrega..."));
        // The arguments go by position, so their order is a contract with the server method.
        // Branch, campaign, CnpjDestinatario, series and list number come from the row; date,
        // hour, receiver, position and proof come from the screen's fields.
        m_operacional->appServer().call(
            QLatin1String(sql::MetodoLancarDataEntrega),
            {remote::Arg(textoDoCampo(lojas, "Filial")), remote::Arg(textoDoCampo(lojas, "CodigoDaCampanha")),
             remote::Arg(textoDoCampo(lojas, "CodigoDaBandeira")), remote::Arg(textoDoCampo(lojas, "CnpjDestinatario")), remote::Arg(data),
             remote::Arg(MaskEdit_Hora->text()), remote::Arg(Edit_Recebedor->text()), remote::Arg(Edit_Cargo->text()),
             remote::Arg(textoDoCampo(lojas, "Serie")), remote::Arg(textoDoCampo(lojas, "RelacaoDeEntrega")),
             remote::Arg(shell::Config().Login.trimmed()), remote::Arg(comprovante)});
    } catch (const data::RemoteError &e) {
        // the old screen showed the launched values whatever the server did; a refusal now
        // leaves the row as it was, with the server's reason
        lojas->cancel();
        ui::showMessage(e.message());
        return false;
    }
    // The row takes the values just sent. The date may differ from the one DataDeEntregaEntrou
    // proposed, since the operator can change it in the field before launching.
    lojas->fieldByName(u8("DataDeEntrega"))->setValue(QDateTime(data, QTime(0, 0)));
    lojas->fieldByName(u8("HoraDeEntrega"))->setValue(MaskEdit_Hora->text());
    lojas->fieldByName(u8("Recebedor"))->setValue(Edit_Recebedor->text());
    lojas->fieldByName(u8("Cargo"))->setValue(Edit_Cargo->text());
    lojas->fieldByName(u8("ComprovanteEntregue"))->setValue(comprovante);
    // Ends the edit, so pressing the button again launches nothing until the date field has been
    // entered anew. With the "not delivered" filter on, the row no longer meets the condition, as
    // its date is now set.
    lojas->post();
    // From the grid the operator can pick the next store and press F2; the date field must have
    // lost the focus for that to raise a new FocusIn.
    DBGrid_Lojas->setFocus();
    return true;
}

// Takes back the delivery data of the current store after a confirmation. The local row is emptied
// only when the server answers true; an exception shows its message, an answer of false ends
// without one.
bool TForm_DataDeEntregaVRK::Estornar()
{
    ClientDataSet *lojas = ClientDataSet_EntregaRELojas;
    if (!lojas->active() || lojas->isEmpty())
        return false;
    if (!ui::askYesNo(u8("Confirma o estorno desta data de entrega?")))
        return false;
    // Stays false unless the call returns a true value, so the local row is not emptied on a
    // doubtful answer.
    bool ok = false;
    try {
        shell::ProcessaNoEscopo espera(u8("Aguarde! Estornando Data de Entrega..."));
        ok = m_operacional->appServer()
                 .call(QLatin1String(sql::MetodoEstornoDataDeEntrega),
                       {remote::Arg(textoDoCampo(lojas, "Filial")), remote::Arg(textoDoCampo(lojas, "CodigoDaCampanha")),
                        remote::Arg(textoDoCampo(lojas, "CodigoDaBandeira")), remote::Arg(textoDoCampo(lojas, "CnpjDestinatario")),
                        remote::Arg(textoDoCampo(lojas, "Serie")), remote::Arg(textoDoCampo(lojas, "RelacaoDeEntrega"))})
                 .toBool();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    if (!ok)
        return false;
    // The row may already be in edit, when the date field was entered but nothing was launched.
    if (!lojas->isEditing())
        lojas->edit();
    // Null rather than an empty text or a zero date: the filter on DataDeEntrega tests for null,
    // so the store counts as not delivered again.
    for (const char *campo : {"DataDeEntrega", "HoraDeEntrega", "Recebedor", "Cargo"})
        lojas->fieldByName(QLatin1String(campo))->setValue(QVariant());
    lojas->post();
    ui::showMessage(u8("Data estornada com sucesoo!"));
    return true;
}

// Turns the choice in the combo box into a filter on the stores. It runs when the choice changes,
// when the stores open and at the end of a search; before the first opening it has nothing to
// filter and returns.
void TForm_DataDeEntregaVRK::FiltroMudou()
{
    ClientDataSet *lojas = ClientDataSet_EntregaRELojas;
    if (!lojas->active())
        return;
    switch (ComboBox_Filtro->currentIndex()) {
    case 1:
        // the old filter texts "<>Null" and "=Null" meant these; our filters compare as SQL does
        lojas->setFilter(u8("DataDeEntrega is not null"));
        lojas->setFiltered(true);
        break;
    case 2:
        lojas->setFilter(u8("DataDeEntrega is null"));
        lojas->setFiltered(true);
        break;
    // Covers position 0 and also -1, no selection. The old condition may stay in the data set,
    // since switching the filter off is enough to show all rows.
    default:
        lojas->setFiltered(false);
        break;
    }
}

// Prints the delivery list under the cursor and passes on the result of the printout. An empty
// list number means there is nothing to print, which is told to the operator before the wait
// notice appears.
bool TForm_DataDeEntregaVRK::ImprimeRE()
{
    const QString numero = textoDoCampo(ClientDataSet_EntregaRE, "RelacaoDeEntrega");
    if (numero.isEmpty()) {
        ui::showMessage(u8("Veículo não possui Relação de Entrega para ser Impressa!"));
        return false;
    }
    shell::ProcessaNoEscopo espera(u8("Aguarde! Imprimindo Relação de Entrega..."));
    return imprimeRelacao(textoDoCampo(ClientDataSet_EntregaRE, "Filial"), textoDoCampo(ClientDataSet_EntregaRE, "Serie"), numero);
}

void TForm_DataDeEntregaVRK::AbreFichaDoMotorista()
{
    if (!ClientDataSet_EntregaRE->active() || ClientDataSet_EntregaRE->isEmpty())
        return;
    // Created without a parent, so the card does not close together with this screen. If it was
    // deleted meanwhile, the pointer is null and a new one is made.
    if (!g_ficha)
        g_ficha = new registers::TForm_FichaMotorista(nullptr);
    g_ficha->show();
    // Clears only the minimized bit, so a card that was maximized comes back maximized.
    g_ficha->setWindowState(g_ficha->windowState() & ~Qt::WindowMinimized);
    g_ficha->raise();
    ClientDataSet *lista = g_ficha->ClientDataSet_MiniFicha;
    // Runs for a reused card as well, so it changes to the driver and vehicle of the list just
    // clicked.
    shell::AbreConsulta(*lista, QLatin1String(sql::ListaDoMotorista),
                        {Param{u8("CnpjCpf"), textoDoCampo(ClientDataSet_EntregaRE, "Motorista")},
                         Param{u8("Placa"), textoDoCampo(ClientDataSet_EntregaRE, "Placa")}});
}

void TForm_DataDeEntregaVRK::IncluiObsDeVeiculo()
{
    if (!ClientDataSet_EntregaRE->active() || ClientDataSet_EntregaRE->isEmpty())
        return;
    incluiObservacao(textoDoCampo(ClientDataSet_EntregaRE, "Placa"), textoDoCampo(ClientDataSet_EntregaRE, "Motorista"),
                     textoDoCampo(ClientDataSet_EntregaRE, "NomeMotorista"));
}

// Shows the window of missing deliveries, at most one at a time. An open one is brought forward
// with the campaign it already has; otherwise a new one takes the campaign loaded here. Returns
// null when there is neither an open window nor a loaded campaign.
TForm_ProtocoloFaltante *TForm_DataDeEntregaVRK::ProtocolosNaoEntregue()
{
    if (g_faltante) {
        g_faltante->show();
        g_faltante->setWindowState(g_faltante->windowState() & ~Qt::WindowMinimized);
        g_faltante->raise();
        return g_faltante;
    }
    if (!ClientDataSet_CampEntrega->active() || ClientDataSet_CampEntrega->isEmpty())
        return nullptr;
    // No parent is passed, so the window stays open when this screen closes.
    g_faltante = new TForm_ProtocoloFaltante(m_operacional);
    // Both keys are set before the window is shown, because its queries use them and its
    // activation handler refreshes as soon as the campaign code is filled.
    g_faltante->Filial = textoDoCampo(ClientDataSet_CampEntrega, "Filial");
    g_faltante->CodigoDaCampanha = textoDoCampo(ClientDataSet_CampEntrega, "CodigoDaCampanha");
    g_faltante->show();
    // Fills the window at once, without waiting for the window system to activate it.
    g_faltante->Atualiza();
    return g_faltante;
}

// Builds the full path of the workbook. The campaign comes from the current store row, or from the
// campaign itself when that row gives no code; code 0000012345 leads to Campanha_0000012345.xlsx.
QString TForm_DataDeEntregaVRK::arquivoDaPlanilha() const
{
    // only the campaign's digits make the name, so no typed text reaches the path
    const QString codigo = shell::SoNumeros(textoDoCampo(ClientDataSet_EntregaRELojas, "CodigoDaCampanha").isEmpty()
                                                ? textoDoCampo(ClientDataSet_CampEntrega, "CodigoDaCampanha")
                                                : textoDoCampo(ClientDataSet_EntregaRELojas, "CodigoDaCampanha"));
    // If no installation path comes back, the result is an empty string, which GerarPlanilha
    // treats as a failed write.
    return os::installationPath(u8("C:\\Carrovelox 3.0\\Campanha_") + os::fileNameComponent(codigo) + u8(".xlsx")).value_or(QString());
}

// Writes the campaign's stores into a workbook and opens it. The rows come from a query of their
// own by branch and campaign, so neither the filter nor the selected delivery list narrows them.
// Returns true once the file is written, whether or not it could be opened.
bool TForm_DataDeEntregaVRK::GerarPlanilha()
{
    if (!ClientDataSet_CampEntrega->active() || ClientDataSet_CampEntrega->isEmpty())
        return false;
    if (!ui::askYesNo(u8("Deseja Abrir os dados com o Microsoft Excel?")))
        return false;
    data::DataPacket p;
    try {
        p = registers::consulta(m_operacional, QLatin1String(sql::LojasDaPlanilha),
                                {Param{u8("Filial"), textoDoCampo(ClientDataSet_CampEntrega, "Filial")},
                                 Param{u8("CodigoDaCampanha"), textoDoCampo(ClientDataSet_CampEntrega, "CodigoDaCampanha")}});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    if (p.rows.isEmpty()) {
        ui::showMessage(u8("Não há Campanha monitorada no momento!"));
        return false;
    }
    office::Sheet folha;
    // The rows appended below carry their eight values in this same order; a new column has to be
    // added in both places.
    folha.columns = {{u8("Loja"), 12}, {u8("Nome"), 30}, {u8("Cidade"), 25}, {u8("Uf"), 4},
                     {u8("Entrega"), 12, u8("dd/mm/yyyy")}, {u8("Hora"), 7}, {u8("Recebido por"), 30}, {u8("Cargo"), 25}};
    for (const data::Row &r : p.rows) {
        // Trims texts but keeps a null as an empty value, so the cell stays blank.
        const auto texto = [&](const char *campo) {
            const QVariant v = r.value(p.indexOf(QLatin1String(campo)));
            return v.isNull() ? QVariant() : QVariant(v.toString().trimmed());
        };
        // Only the day goes into the sheet, as the hour has its own column; a store without a
        // delivery gets a blank cell.
        const QVariant entrega = r.value(p.indexOf(u8("DataDeEntrega")));
        folha.rows.append({texto("NumeroDaLoja"), texto("FAntasia"), texto("Cidade"), texto("Uf"),
                           entrega.isNull() ? QVariant() : QVariant(entrega.toDateTime().date()), texto("HoraDeEntrega"), texto("Recebedor"),
                           texto("Cargo")});
    }
    const QString arquivo = arquivoDaPlanilha();
    try {
        // Thrown here so that a missing path ends in the same handler as a failed write.
        if (arquivo.isEmpty())
            throw office::SpreadsheetError(QString());
        office::writeXlsx(arquivo, {folha});
    } catch (const office::SpreadsheetError &) {
        // Cut at the last dot, not the first, because the folder name can contain one too, as in
        // "3.0"; the message then adds the extension again.
        const QString semExtensao = arquivo.left(arquivo.lastIndexOf(u'.'));
        ui::showMessage(u8("A Planilha ") + semExtensao + u8(".xlsx pode esta aberta!\rVocê precisa primeiro fechar a Planilha para Salvar."));
        return false;
    }
    office::openWithDesktop(arquivo);   // a failure to open it is left to the desktop
    return true;
}

// ---- Protocolo sem Data de Entrega

TForm_ProtocoloFaltante::TForm_ProtocoloFaltante(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(shell::brokerDaTela(operacional, u8("Operacional")))
{
    setObjectName(u8("Form_ProtocoloFaltante"));
    setWindowTitle(u8("Protocolo sem Data de Entrega"));
    // Deletion on close is what empties g_faltante, so the next request builds a new window for
    // the campaign then loaded.
    setAttribute(Qt::WA_DeleteOnClose);
    // Only the provider is fixed here; Atualiza supplies the query text, which depends on the
    // radio button.
    ClientDataSet_Protocolos = registers::novoDataSet(this, "ClientDataSet_Protocolos", m_operacional, u8("DataSetProvider_Geral"));
    auto *v = new QVBoxLayout(this);
    Label_Campanha = new QLabel(this);
    Label_Campanha->setObjectName(u8("Label_Campanha"));
    v->addWidget(Label_Campanha);
    auto *contas = new QHBoxLayout;
    Label_Lojas = new QLabel(u8("0"), this);
    Label_ComData = new QLabel(u8("0"), this);
    Label_Percentual = new QLabel(u8("%0"), this);
    Label_Lojas->setObjectName(u8("Label_Lojas"));
    Label_ComData->setObjectName(u8("Label_ComData"));
    Label_Percentual->setObjectName(u8("Label_Percentual"));
    contas->addWidget(new QLabel(u8("Lojas"), this));
    contas->addWidget(Label_Lojas);
    contas->addSpacing(16);
    contas->addWidget(new QLabel(u8("Com Data de Entrega"), this));
    contas->addWidget(Label_ComData);
    contas->addSpacing(16);
    contas->addWidget(new QLabel(u8("Status da Campanha"), this));
    contas->addWidget(Label_Percentual);
    contas->addWidget(new QLabel(u8("Entregue!"), this));
    contas->addStretch(1);
    v->addLayout(contas);
    auto *escolhas = new QHBoxLayout;
    RadioButton_SemData = new QRadioButton(u8("Sem Data de Entrega"), this);
    RadioButton_SemComprovante = new QRadioButton(u8("Sem Comprovante"), this);
    RadioButton_SemSaida = new QRadioButton(u8("Lojas sem Saída"), this);
    RadioButton_SemData->setObjectName(u8("RadioButton_SemData"));
    RadioButton_SemComprovante->setObjectName(u8("RadioButton_SemComprovante"));
    RadioButton_SemSaida->setObjectName(u8("RadioButton_SemSaida"));
    auto *grupo = new QButtonGroup(this);
    // The group makes the three choices exclusive, and each of them refreshes the window when
    // picked.
    for (QRadioButton *r : {RadioButton_SemData, RadioButton_SemComprovante, RadioButton_SemSaida}) {
        grupo->addButton(r);
        escolhas->addWidget(r);
        // clicked comes only from the user, so setting the first button below starts no query
        // while the campaign is still unknown. toggled would also fire twice per change, once for
        // the button left and once for the one chosen.
        connect(r, &QRadioButton::clicked, this, [this] { Atualiza(); });
    }
    RadioButton_SemData->setChecked(true);
    escolhas->addStretch(1);
    v->addLayout(escolhas);
    DBGrid_Protocolos = registers::novaGrade(this, "DBGrid_Protocolos", ClientDataSet_Protocolos,
                                             {{u8("NumeroDaLoja"), u8("Loja"), 90, {}},
                                              {u8("Fantasia"), u8("Fantasia"), 220, {}},
                                              {u8("Cidade"), u8("Cidade"), 150, {}},
                                              {u8("Uf"), u8("Uf"), 35, {}},
                                              {u8("Usuario"), u8("Usuario"), 100, {}},
                                              {u8("ComprovanteEntregue"), u8("Comp."), 50, {}}});
    registers::ordenaPeloTitulo(DBGrid_Protocolos);
    v->addWidget(DBGrid_Protocolos, 1);
    // The heading follows the current row of the list, so it is refreshed whenever the cursor
    // moves.
    ClientDataSet_Protocolos->afterScroll = [this](ClientDataSet &ds) {
        Label_Campanha->setText(campanhaDoCampo(&ds));
    };
    teclasDaTela(this, nullptr);
    resize(720, 440);
}

// Null when the window was never opened or has been closed.
TForm_ProtocoloFaltante *TForm_ProtocoloFaltante::aberta() { return g_faltante; }

// Refreshes each time the window becomes active, so dates launched meanwhile on the other screen
// show up on return. Until a campaign code is set there is nothing to ask the server, and the
// event just takes its normal course.
bool TForm_ProtocoloFaltante::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate && !CodigoDaCampanha.isEmpty())
        Atualiza();
    return QWidget::event(e);
}

// Counts the stores and those with a delivery date, shows the percentage, then opens the list that
// the radio buttons ask for. The counts cover the whole campaign and do not change with the
// choice.
void TForm_ProtocoloFaltante::Atualiza()
{
    const data::Params chave{Param{u8("Filial"), Filial}, Param{u8("CodigoDaCampanha"), CodigoDaCampanha}};
    // Takes the first column of the first row. An empty answer gives 0, and so does a failed call,
    // so a count that cannot be had does not stop the list from loading.
    const auto conta = [&](const char *texto) {
        try {
            return registers::consulta(m_operacional, QLatin1String(texto), chave).rows.value(0).value(0).toInt();
        } catch (const data::RemoteError &) {
            return 0;
        }
    };
    m_lojas = conta(sql::LojasDaCampanhaContadas);
    m_comData = conta(sql::LojasComDataDeEntrega);
    Label_Lojas->setText(text::format(u"%d", {m_lojas}));
    Label_ComData->setText(text::format(u"%d", {m_comData}));
    // Whole-number division cuts the fraction: 7 of 9 stores give 700 / 9 = 77, and 199 of 200
    // give 99, so 100 does not appear while a store is missing. The test for zero stores avoids a
    // division by zero.
    Label_Percentual->setText(u8("%") + text::format(u"%d", {m_lojas > 0 ? m_comData * 100 / m_lojas : 0}));
    const char *texto = sql::FaltantesSemData;
    // A copy of the key, because only the query for missing proofs takes a third parameter.
    data::Params params = chave;
    QString titulo = u8("Protocolo sem Data de Entrega");
    // The first choice has no branch of its own: query, parameters and title already stand for the
    // stores without a date.
    if (RadioButton_SemComprovante->isChecked()) {
        texto = sql::FaltantesSemComprovante;
        params.append(Param{u8("ComprovanteEntregue"), u8("NAO")});
        titulo = u8("Protocolo sem Comprovante de Entrega");
    } else if (RadioButton_SemSaida->isChecked()) {
        texto = sql::FaltantesSemSaida;
        titulo = u8("Protocolo sem Saída");
    }
    setWindowTitle(titulo);
    shell::AbreConsulta(*ClientDataSet_Protocolos, QLatin1String(texto), params);
}

} // namespace cv::sales
