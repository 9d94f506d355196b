/*
 * Searches printed freight contracts by one of five keys and previews the one selected in the
 * grid. The kind combo drives the screen: its index picks the field panel, the statement and the
 * parameters, so enum, names, panels and first fields must share one order. An OK button runs
 * Pesquisa, which fills ClientDataSet_Contrato; Impressao works on that dataset's current row. A
 * second dataset holds the form series of the session's branch, and without a series the screen
 * closes itself right after being shown.
 */
#include "contracts/carriers/ReimpressaoContratoDeFrete.h"
#include "platform/ui/DateEdit.h"

#include "contracts/printouts/ImprimeContratoDeFrete.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/PesquisasFrota.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/PainelDePesquisa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace cv::contracts::carriers {

using data::ClientDataSet;
using registers::t;

// One static function for all instances, returned by reference so that it can be replaced. By
// default it forwards its arguments unchanged to ImprimeContratoDeFreteNovo.
TForm_ReimpressaoContratoDeFrete::Impressora &TForm_ReimpressaoContratoDeFrete::impressora()
{
    static Impressora imprime = [](const QString &filial, const QString &controle, const QString &viagem, const QString &codigo,
                                   int copias, bool visualizar) {
        return printouts::ImprimeContratoDeFreteNovo(filial, controle, viagem, codigo, copias, visualizar);
    };
    return imprime;
}

// The order of construction matters: fields and panels first, then the contract dataset and its
// grid, then the server data, and TipoEscolhido at the end, because it uses the panels, the first
// fields and the dataset.
TForm_ReimpressaoContratoDeFrete::TForm_ReimpressaoContratoDeFrete(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Form_ReimpressaoContratoDeFrete"));
    setWindowTitle(t("Re-Impressão do Contrato de Transporte Rodoviário de Bens"));
    auto *v = new QVBoxLayout(this);

    auto *barra = new QHBoxLayout;
    Button_Impressao = registers::novoBotao(this, "Button_Impressao", t("Impressão"));
    auto *ajuda = registers::novoBotao(this, "Button_Ajuda", QStringLiteral("Ajuda"));
    Button_Fechar = registers::novoBotao(this, "Button_Fechar", QStringLiteral("&Fechar"));
    barra->addWidget(Button_Impressao);
    barra->addWidget(ajuda);
    barra->addStretch(1);
    barra->addWidget(Button_Fechar);
    v->addLayout(barra);
    connect(Button_Impressao, &QPushButton::clicked, this, &TForm_ReimpressaoContratoDeFrete::Impressao);
    connect(Button_Fechar, &QPushButton::clicked, this, &QWidget::close);

    auto *topo = new QHBoxLayout;
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    ComboBox_TipoDePesquisa = new QComboBox(this);
    ComboBox_TipoDePesquisa->setObjectName(QStringLiteral("ComboBox_TipoDePesquisa"));
    // Filled before the index signal is connected further down. Adding to an empty combo changes
    // its index, and TipoEscolhido would then use a dataset that doesn't exist yet.
    ComboBox_TipoDePesquisa->addItems(nomesDasPesquisas());
    CheckBox_ImpComAcento = new QCheckBox(QStringLiteral("Imp c/ Acento"), this);
    CheckBox_ImpComAcento->setObjectName(QStringLiteral("CheckBox_ImpComAcento"));
    Edit_Serie = new QLineEdit(this);
    Edit_Serie->setObjectName(QStringLiteral("Edit_Serie"));
    Edit_CodigoDoFormulario = new QLineEdit(this);
    Edit_CodigoDoFormulario->setObjectName(QStringLiteral("Edit_CodigoDoFormulario"));
    // Both show the current row of ClientDataSet_Serie; the user changes them with the two arrow
    // buttons and not by typing.
    for (QLineEdit *e : {Edit_Serie, Edit_CodigoDoFormulario}) {
        e->setReadOnly(true);
        e->setMaximumWidth(90);
    }
    auto *anteriorSerie = registers::novoBotao(this, "Button_SerieAnterior", QStringLiteral("<"));
    auto *proximaSerie = registers::novoBotao(this, "Button_SerieProxima", QStringLiteral(">"));
    topo->addWidget(new QLabel(QStringLiteral("Filial"), this));
    topo->addWidget(ComboBox_Filial);
    topo->addWidget(new QLabel(QStringLiteral("Pesquisar por"), this));
    topo->addWidget(ComboBox_TipoDePesquisa);
    topo->addWidget(CheckBox_ImpComAcento);
    topo->addWidget(new QLabel(t("Série"), this));
    topo->addWidget(Edit_Serie);
    topo->addWidget(Edit_CodigoDoFormulario);
    topo->addWidget(anteriorSerie);
    topo->addWidget(proximaSerie);
    topo->addStretch(1);
    v->addLayout(topo);

    // one panel of fields per search kind
    Paineis = new QStackedWidget(this);
    Paineis->setObjectName(QStringLiteral("Paineis"));
    // Adds a page to the stack and returns its layout to be filled. The order of the calls fixes
    // the page index, which has to equal the value in PesquisaDoContrato.
    auto painel = [this](const char *nome) {
        auto *p = new QWidget(Paineis);
        p->setObjectName(QLatin1String(nome));
        auto *h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        Paineis->addWidget(p);
        return h;
    };
    auto linha = [this](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    auto data = [this](const char *nome) {
        auto *d = new cv::ui::DateEdit(QDate::currentDate(), this);
        d->setObjectName(QLatin1String(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    // The OK buttons of all the panels lead to the same slot; Pesquisa learns the kind from the
    // combo, not from the button pressed.
    auto ok = [this](const char *nome) {
        auto *b = registers::novoBotao(this, nome, QStringLiteral("OK"));
        connect(b, &QPushButton::clicked, this, &TForm_ReimpressaoContratoDeFrete::Pesquisa);
        return b;
    };
    Edit_Contrato = linha("Edit_Contrato");
    MaskEdit_Placa = linha("MaskEdit_Placa");
    Edit_Viagem = linha("Edit_Viagem");
    MaskEdit_PlacaPeriodo = linha("MaskEdit_PlacaPeriodo");
    // Three letters and four digits, with the hyphen supplied by the mask.
    for (QLineEdit *placa : {MaskEdit_Placa, MaskEdit_PlacaPeriodo})
        placa->setInputMask(QStringLiteral("AAA-9999;_"));
    DateEdit_Inicio = data("DateEdit_Inicio");
    DateEdit_Fim = data("DateEdit_Fim");
    DateEdit_InicioPlaca = data("DateEdit_InicioPlaca");
    DateEdit_FimPlaca = data("DateEdit_FimPlaca");
    Button_PesquisaPlaca = registers::novoBotao(this, "Button_PesquisaPlaca", QStringLiteral("..."));
    Button_PesquisaPlacaPeriodo = registers::novoBotao(this, "Button_PesquisaPlacaPeriodo", QStringLiteral("..."));

    // The pages follow the enum: 0 number, 1 plate, 2 trip, 3 period, 4 plate and period. A page
    // inserted elsewhere would show the wrong fields for the chosen kind.
    QHBoxLayout *h = painel("Panel_NumeroCfv");
    h->addWidget(new QLabel(t("Número CFV"), this));
    h->addWidget(Edit_Contrato);
    h->addWidget(ok("Button_OkContrato"));
    h = painel("Panel_Placa");
    h->addWidget(new QLabel(QStringLiteral("Placa"), this));
    h->addWidget(MaskEdit_Placa);
    h->addWidget(Button_PesquisaPlaca);
    h->addWidget(ok("Button_OkPlaca"));
    h = painel("Panel_Viagem");
    h->addWidget(new QLabel(t("Número da Viagem"), this));
    h->addWidget(Edit_Viagem);
    h->addWidget(ok("Button_OkViagem"));
    h = painel("Panel_Periodo");
    h->addWidget(new QLabel(t("Período"), this));
    h->addWidget(DateEdit_Inicio);
    h->addWidget(new QLabel(QStringLiteral("a"), this));
    h->addWidget(DateEdit_Fim);
    h->addWidget(ok("Button_OkPeriodo"));
    h = painel("Panel_PlacaPeriodo");
    h->addWidget(new QLabel(QStringLiteral("Placa"), this));
    h->addWidget(MaskEdit_PlacaPeriodo);
    h->addWidget(Button_PesquisaPlacaPeriodo);
    h->addWidget(DateEdit_InicioPlaca);
    h->addWidget(new QLabel(QStringLiteral("a"), this));
    h->addWidget(DateEdit_FimPlaca);
    h->addWidget(ok("Button_OkPlacaPeriodo"));
    // A stretch at the end of each page keeps its fields together on the left.
    for (int i = 0; i < Paineis->count(); ++i)
        if (auto *l = qobject_cast<QHBoxLayout *>(Paineis->widget(i)->layout()))
            l->addStretch(1);
    Paineis->setMaximumHeight(40);
    v->addWidget(Paineis);
    // the look-up beside the plate acts only on the plate and period panel
    connect(Button_PesquisaPlacaPeriodo, &QPushButton::clicked, this, [this] {
        QString nome, placa;
        registers::PesquisaVeiculoPorMotorista(nome, placa);
        if (!placa.isEmpty())
            MaskEdit_PlacaPeriodo->setText(placa);
    });
    // The lengths 12 and 8 are repeated in Pesquisa; change them in both places, or a number would
    // be treated differently on leaving the field and on searching.
    connect(Edit_Contrato, &QLineEdit::editingFinished, this, [this] { SaiuDoNumero(Edit_Contrato, 12); });
    connect(Edit_Viagem, &QLineEdit::editingFinished, this, [this] { SaiuDoNumero(Edit_Viagem, 8); });
    connect(ComboBox_TipoDePesquisa, &QComboBox::currentIndexChanged, this, &TForm_ReimpressaoContratoDeFrete::TipoEscolhido);

    // Created without a statement, because the SQL depends on the kind; Pesquisa sets it before
    // opening.
    ClientDataSet_Contrato = registers::novoDataSet(this, "ClientDataSet_Contrato", m_operacional, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Contrato->afterOpen = [](ClientDataSet &ds) {
        if (data::Field *f = ds.findField(QStringLiteral("Emissao")))
            f->setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    // These field names have to be among the columns chosen in kSelecao.
    DBGrid_Contratos = registers::novaGrade(this, "DBGrid_Contratos", ClientDataSet_Contrato,
                                            {{QStringLiteral("Filial"), QStringLiteral("Orig"), 40, {}},
                                             {QStringLiteral("FilialDestino"), QStringLiteral("Dest"), 40, {}},
                                             {QStringLiteral("Contrato"), QStringLiteral("Contrato"), 110, {}},
                                             {QStringLiteral("Serie"), t("Série"), 50, {}},
                                             {QStringLiteral("Emissao"), t("Emissão"), 90, {}},
                                             {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                             {QStringLiteral("Nome"), QStringLiteral("Motorista"), 260, {}},
                                             {QStringLiteral("Situacao"), t("Situação"), 150, {}}});
    registers::ordenaPeloTitulo(DBGrid_Contratos);
    v->addWidget(DBGrid_Contratos, 1);

    // the branches but the franchise rows, the session's first
    try {
        const data::DataPacket filiais = registers::consulta(m_operacional, QStringLiteral("Select Filial,Sigla from FILIAL where Filial<>:P0"),
                                                             {data::Param{QStringLiteral("P0"), QStringLiteral("FR")}});
        for (const data::Row &r : filiais.rows)
            ComboBox_Filial->addItem(shell::entradaDaFilial(r.value(0).toString(), r.value(1).toString()));
        // The hyphen is part of the match, so that branch "1" would find "1-..." and not "10-...".
        // When the session's branch isn't listed, the first entry is taken.
        const int propria = ComboBox_Filial->findText(shell::Config().Filial.trimmed() + u'-', Qt::MatchStartsWith);
        ComboBox_Filial->setCurrentIndex(propria >= 0 ? propria : 0);
        ClientDataSet_Serie = registers::novoDataSet(this, "ClientDataSet_Serie", m_operacional, QStringLiteral("DataSetProvider_Geral"),
                                                     QStringLiteral("Select Serie, CodigoDoFormulario From FORMULARIOSERIEFILIAL where Filial=:P0 "
                                                                    "and TipoDeFormulario='CONTRATO DE FRETE'"));
        // The series are those of the session's branch, and they don't follow a later change in
        // the branch combo.
        ClientDataSet_Serie->setParam(QStringLiteral("P0"), shell::Config().Filial);
        ClientDataSet_Serie->open();
        m_semSerie = ClientDataSet_Serie->isEmpty();
    } catch (const data::RemoteError &e) {
        // A failure in either query ends here. It counts as having no series, so showEvent closes
        // the screen, and the null pointer tells the code below to leave the series controls
        // alone.
        ui::showMessage(e.message());
        m_semSerie = true;
        ClientDataSet_Serie = nullptr;
    }
    // Copies the current series row to the two read-only fields; without an open dataset or a row
    // it leaves them untouched.
    auto mostraSerie = [this] {
        if (!ClientDataSet_Serie || !ClientDataSet_Serie->active() || ClientDataSet_Serie->isEmpty())
            return;
        Edit_Serie->setText(ClientDataSet_Serie->fieldByName(QStringLiteral("Serie"))->asString().trimmed());
        Edit_CodigoDoFormulario->setText(ClientDataSet_Serie->fieldByName(QStringLiteral("CodigoDoFormulario"))->asString().trimmed());
    };
    // Connected after the dataset was opened, so the first row needs the direct call to
    // mostraSerie below. Without a dataset the arrow buttons stay unconnected.
    if (ClientDataSet_Serie) {
        connect(ClientDataSet_Serie, &ClientDataSet::scrolled, this, mostraSerie);
        connect(anteriorSerie, &QPushButton::clicked, ClientDataSet_Serie, &ClientDataSet::prior);
        connect(proximaSerie, &QPushButton::clicked, ClientDataSet_Serie, &ClientDataSet::next);
    }
    mostraSerie();
    // After a server failure the dataset is null and a message has already been shown, so this one
    // is kept for a query that worked but found nothing.
    if (m_semSerie && ClientDataSet_Serie)
        ui::showMessage(mensagemSemSerie());
    // Called by hand because the combo already stands at index 0 and no signal will come for it.
    TipoEscolhido(0);
    resize(980, 520);
}

// The close waits for the event loop, so the window isn't closed in the middle of its own show
// event. With WA_DeleteOnClose set, closing also destroys the screen.
void TForm_ReimpressaoContratoDeFrete::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_semSerie)
        QTimer::singleShot(0, this, &QWidget::close);
}

// The cast relies on the combo listing the kinds in enum order. Clamping turns an index of -1,
// meaning no selection, into 0, the search by number.
PesquisaDoContrato TForm_ReimpressaoContratoDeFrete::tipo() const
{
    return static_cast<PesquisaDoContrato>(std::clamp(ComboBox_TipoDePesquisa->currentIndex(), 0, 4));
}

// Shows the panel of the kind and closes the contract dataset, so rows found with another kind
// can't be printed under the new one. Pesquisa also calls it after an empty result, to clear the
// grid and return to the first field.
void TForm_ReimpressaoContratoDeFrete::TipoEscolhido(int i)
{
    Paineis->setCurrentIndex(std::clamp(i, 0, 4));
    ClientDataSet_Contrato->close();
    // Indexed by kind, in the order of the panels.
    QWidget *primeiro[] = {Edit_Contrato, MaskEdit_Placa, Edit_Viagem, DateEdit_Inicio, MaskEdit_PlacaPeriodo};
    primeiro[std::clamp(i, 0, 4)]->setFocus();
}

// Rewrites the field with the result of numeroDaPesquisa for the given length. A conversion error
// becomes a message and false, which Pesquisa uses to stop before asking the server.
bool TForm_ReimpressaoContratoDeFrete::SaiuDoNumero(QLineEdit *campo, int digitos)
{
    try {
        campo->setText(shell::numeroDaPesquisa(campo->text(), digitos));
        return true;
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(t(MsgSomenteNumeros));   // the field keeps what was typed
        return false;
    }
}

// Checks the number if the kind has one, gathers the fields, then opens the dataset with the
// statement and parameters of that kind. The server's errors are shown and end the search.
void TForm_ReimpressaoContratoDeFrete::Pesquisa()
{
    const PesquisaDoContrato k = tipo();
    // Checked again although leaving the field has done so, because a refused text stays in the
    // field and the OK button can still be pressed.
    if (k == PesquisaDoContrato::NumeroCfv && !SaiuDoNumero(Edit_Contrato, 12))
        return;
    if (k == PesquisaDoContrato::Viagem && !SaiuDoNumero(Edit_Viagem, 8))
        return;
    CamposDaPesquisa c;
    // Combo entries begin with the branch, so "01-ABC" gives "01".
    c.filial = ComboBox_Filial->currentText().left(2);
    c.contrato = Edit_Contrato->text();
    c.viagem = Edit_Viagem->text();
    // Plate and dates exist twice, once in their own panel and once in the combined one, so the
    // kind decides which are read. Values the kind doesn't use may be filled in too;
    // parametrosDaReimpressao ignores them.
    c.placa = (k == PesquisaDoContrato::PlacaPeriodo ? MaskEdit_PlacaPeriodo : MaskEdit_Placa)->text();
    c.inicio = (k == PesquisaDoContrato::PlacaPeriodo ? DateEdit_InicioPlaca : DateEdit_Inicio)->date();
    c.fim = (k == PesquisaDoContrato::PlacaPeriodo ? DateEdit_FimPlaca : DateEdit_Fim)->date();
    ui::ScreenHooks &hooks = ui::screenHooks();
    try {
        // Closed first, then given the new statement and its parameters, then opened. Both come
        // from the same kind, so the parameter names fit the SQL.
        ClientDataSet_Contrato->close();
        ClientDataSet_Contrato->setCommandText(consultaDaReimpressao(k));
        ClientDataSet_Contrato->params() = parametrosDaReimpressao(k, c);
        // The wait hooks are optional and tested before use. The notice is taken down on success
        // and on a server error, in both cases before another message appears.
        if (hooks.showWait)
            hooks.showWait(QLatin1String(AguardePesquisandoContratos));
        ClientDataSet_Contrato->open();
        if (hooks.hideWait)
            hooks.hideWait();
    } catch (const data::RemoteError &e) {
        if (hooks.hideWait)
            hooks.hideWait();
        ui::showMessage(e.message());
        return;
    }
    // An empty result isn't an error: the text fits the kind, and TipoEscolhido closes the dataset
    // and puts the cursor back in the first field.
    if (ClientDataSet_Contrato->isEmpty()) {
        ui::showMessage(mensagemSemContrato(k));
        TipoEscolhido(int(k));
    }
}

// Acts on the grid's current row, and does nothing before a search or after one without results.
void TForm_ReimpressaoContratoDeFrete::Impressao()
{
    ClientDataSet *ds = ClientDataSet_Contrato;
    if (!ds->active() || ds->isEmpty())
        return;
    // Tested on the row as it was read, before anything goes to the printing function.
    if (ds->fieldByName(QStringLiteral("Situacao"))->asString().trimmed() == QLatin1String("CANCELADO")) {
        ui::showMessage(t(MsgContratoCancelado));
        return;
    }
    // Reads from the dataset and not from the grid, since Controle and NumeroDaViagem have no
    // column there.
    auto campo = [ds](const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString(); };
    // Goes through the replaceable function, asking for one copy with visualizar set. The branch
    // is the one in the contract's row, not the one in the combo.
    impressora()(campo("Filial"), campo("Controle"), campo("NumeroDaViagem"), QStringLiteral("9999"), 1, true);
}

// capturaNoCtrlK gets the key first and ends the handling if it takes it. Escape closes the
// screen; F10 and F11 step to the previous and next contract. These two are consumed even when no
// search is open, in which case nothing moves.
void TForm_ReimpressaoContratoDeFrete::keyPressEvent(QKeyEvent *e)
{
    if (registers::capturaNoCtrlK(this, e))
        return;
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F10: if (ClientDataSet_Contrato->active()) ClientDataSet_Contrato->prior(); return;
    case Qt::Key_F11: if (ClientDataSet_Contrato->active()) ClientDataSet_Contrato->next(); return;
    default: QWidget::keyPressEvent(e);
    }
}

// The name is the key under which the screen is opened. No broker is passed, so registers::conexao
// is given a null with Servidor::Operacional.
void registraTelaReimpressaoContratoDeFrete()
{
    ui::registerScreen(QStringLiteral("TForm_ReimpressaoContratoDeFrete"), [] { return new TForm_ReimpressaoContratoDeFrete; });
}

} // namespace cv::contracts::carriers
