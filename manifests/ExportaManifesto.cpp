/*
 * Searches the configured branch's manifests, lists them in a grid, and writes the trip of the
 * current row to an XML file for the partner, or prints the manifest. Pesquisar composes the query
 * and opens ClientDataSet_Manifesto, and that dataset's current row is the state everything else
 * works from. Moving through the rows fires afterScroll, which has mostraLinha refresh the labels
 * and the Gerar button. Gerar and Imprimir take the manifest's keys from the same row through
 * campo, so they need a successful, non-empty search first. The constructor leaves the screen
 * ready with no search run yet.
 */
#include "manifests/ExportaManifesto.h"
#include "platform/ui/DateEdit.h"

#include "manifests/ArquivoDeManifesto.h"
#include "manifests/ConsultasDaTroca.h"
#include "manifests/ControlesDaViagem.h"
#include "manifests/DestinosPorDireito.h"
#include "manifests/PesquisaDeManifestos.h"
#include "manifests/RecebimentoManisfesto.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacketXml.h"
#include "platform/data/WallTime.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::manifests {

using data::ClientDataSet;

namespace {

// These texts are both the combo's items and the values the search type is compared with, so a
// change here changes both together. The accented one is UTF-8 and has to go through fromUtf8;
// read as Latin-1 its "í" would become two characters and the comparisons would fail.
constexpr auto TipoDestino = "Destino";
constexpr auto TipoManifesto = "Manifesto";
constexpr auto TipoPeriodo = "Período";
constexpr auto Todos = "TODOS";

// Adding a widget to the layout makes it a child of the panel, so showing or hiding the panel
// takes the label and its fields along.
QWidget *painel(QWidget *pai, const char *nome, std::initializer_list<QWidget *> filhos)
{
    auto *p = nomeado(new QWidget(pai), nome);
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget *w : filhos)
        l->addWidget(w);
    return p;
}

} // namespace

// The order matters: widgets are made first, signals are connected next, and the opening values
// are set last. A failure to read the destinations is shown to the user, but the screen still
// opens.
TForm_ExportaManifesto::TForm_ExportaManifesto(remote::ConnectionBroker *operacional, remote::ConnectionBroker *cadastro,
                                               QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_cadastro(registers::conexao(cadastro, registers::Servidor::OperacionalCadastro))
{
    setObjectName(QStringLiteral("Form_ExportaManifesto"));
    setWindowTitle(QString::fromUtf8("Exportação de Manifesto"));
    // Closing destroys the form, so it has to be created with new and no pointer to it may be used
    // after close.
    setAttribute(Qt::WA_DeleteOnClose);
    imprimeManifesto = [](const QString &f, const QString &v, const QString &s, const QString &m, const QString &vis,
                          const QString &codigo, bool frete) { return printouts::ImprimeManifesto(f, v, s, m, vis, codigo, frete); };

    const QString geral = QStringLiteral("DataSetProvider_Geral");
    ClientDataSet_Manifesto = registers::novoDataSet(this, "ClientDataSet_Manifesto", m_operacional, geral);
    ClientDataSet_Filial = registers::novoDataSet(this, "ClientDataSet_Filial", m_operacional, geral);
    ClientDataSet_Parceiro = registers::novoDataSet(this, "ClientDataSet_Parceiro", m_operacional, geral);
    ClientDataSet_VXML = registers::novoDataSet(this, "ClientDataSet_VXML", m_cadastro, QLatin1String(ProviderDoArquivoDeManifesto));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    BitBtn_Gerar = botaoDaBarra(barra, "BitBtn_Gerar", QStringLiteral("&Gerar o Manifesto em XML F6 "));
    BitBtn_Imprimir = botaoDaBarra(barra, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_Configurar = botaoDaBarra(barra, "BitBtn_Configurar", QStringLiteral("Configurar"));
    BitBtn_Fechar = botaoDaBarra(barra, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch();

    auto *filtro = new QHBoxLayout;
    raiz->addLayout(filtro);
    filtro->addWidget(new QLabel(QStringLiteral("Pesquisar por"), this));
    ComboBox_TipoDePesquisa = nomeado(new QComboBox(this), "ComboBox_TipoDePesquisa");
    // Filling the combo selects its first item at once. The change signal is connected further
    // down, so TipoDePesquisaChange does not run here, where the panels it touches do not exist
    // yet.
    ComboBox_TipoDePesquisa->addItems({QLatin1String(TipoDestino), QLatin1String(TipoManifesto), QString::fromUtf8(TipoPeriodo)});
    filtro->addWidget(ComboBox_TipoDePesquisa);
    ComboBox_Destino = nomeado(new QComboBox(this), "ComboBox_Destino");
    ComboBox_Destino->setMinimumWidth(140);
    Panel_Destino = painel(this, "Panel_Destino", {new QLabel(QStringLiteral("Destino"), this), ComboBox_Destino});
    Edit_Manifesto = nomeado(new QLineEdit(this), "Edit_Manifesto");
    Edit_Manifesto->setMaximumWidth(110);
    Panel_Manifesto = painel(this, "Panel_Manifesto", {new QLabel(QStringLiteral("Manifesto"), this), Edit_Manifesto});
    DateTimePicker_Inicial = nomeado(new cv::ui::DateEdit(this), "DateTimePicker_Inicial");
    DateTimePicker_Final = nomeado(new cv::ui::DateEdit(this), "DateTimePicker_Final");
    for (QDateEdit *d : {DateTimePicker_Inicial, DateTimePicker_Final}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    Panel_Periodo = painel(this, "Panel_Periodo", {new QLabel(QString::fromUtf8("Período"), this), DateTimePicker_Inicial,
                                                   new QLabel(QStringLiteral("a"), this), DateTimePicker_Final});
    for (QWidget *p : {Panel_Destino, Panel_Manifesto, Panel_Periodo})
        filtro->addWidget(p);
    CheckBox_NaoExportados = nomeado(new QCheckBox(QString::fromUtf8("Não Exportados"), this), "CheckBox_NaoExportados");
    filtro->addWidget(CheckBox_NaoExportados);
    BitBtn_Pesquisar = nomeado(new QPushButton(QStringLiteral("Pesquisar"), this), "BitBtn_Pesquisar");
    filtro->addWidget(BitBtn_Pesquisar);
    filtro->addStretch();

    auto *topo = new QHBoxLayout;
    raiz->addLayout(topo);
    // Makes a caption plus a framed value label in the top row and returns the value label, whose
    // text mostraLinha fills in later.
    auto rotulo = [&](const char *titulo, const char *nome) {
        topo->addWidget(new QLabel(QString::fromUtf8(titulo), this));
        auto *l = nomeado(new QLabel(this), nome);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(90);
        topo->addWidget(l);
        return l;
    };
    DBText_Filial = rotulo("Filial", "DBText_Filial");
    DBText_NumeroDaViagem = rotulo("Viagem", "DBText_NumeroDaViagem");
    DBText_Placa = rotulo("Placa", "DBText_Placa");
    DBText_Nome = rotulo("Motorista", "DBText_Nome");
    topo->addStretch();

    DBGrid_Manifesto = registers::novaGrade(this, "DBGrid_Manifesto", ClientDataSet_Manifesto,
                                            {{QStringLiteral("Manifesto"), QStringLiteral("Manifesto"), 90, {}},
                                             {QStringLiteral("FilialDestino"), QStringLiteral("Destino"), 60, {}},
                                             {QStringLiteral("Emissao"), QString::fromUtf8("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                             {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                             {QStringLiteral("Nome"), QStringLiteral("Nome"), 200, {}},
                                             {QStringLiteral("ManifestoExportado"), QStringLiteral("Exportado"), 70, {}}},
                                            registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Manifesto);
    raiz->addWidget(DBGrid_Manifesto, 1);

    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(BitBtn_Gerar, &QToolButton::clicked, this, &TForm_ExportaManifesto::Gerar);
    connect(BitBtn_Imprimir, &QToolButton::clicked, this, &TForm_ExportaManifesto::Imprimir);
    ligaConfiguracaoDaImpressora(BitBtn_Configurar, this);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_ExportaManifesto::Pesquisar);
    connect(ComboBox_TipoDePesquisa, &QComboBox::currentIndexChanged, this, &TForm_ExportaManifesto::TipoDePesquisaChange);
    ui::onFieldExit(Edit_Manifesto, [this] { ManifestoExit(); }, {ComboBox_TipoDePesquisa, BitBtn_Fechar});
    ui::onFieldExit(ComboBox_Destino, [this] { BitBtn_Pesquisar->setFocus(); });
    ui::onFieldExit(DateTimePicker_Final, [this] { BitBtn_Pesquisar->setFocus(); });
    // Keeps the labels above the grid in step with the current record, whichever way the record
    // was changed.
    ClientDataSet_Manifesto->afterScroll = [this](ClientDataSet &) { mostraLinha(); };

    auto *f6 = new QShortcut(QKeySequence(Qt::Key_F6), this);
    // The shortcut answers only while the focus is in this form or one of its children, so other
    // open screens can use F6 for themselves.
    f6->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f6, &QShortcut::activated, this, [this] {
        // F6 obeys the same condition as the button, which mostraLinha enables only when the list
        // has a row.
        if (BitBtn_Gerar->isEnabled())
            BitBtn_Gerar->click();
    });
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    // Opening.
    DateTimePicker_Inicial->setDate(QDate::currentDate());
    // With both ends set to today, a search by period covers the current day until the user
    // changes it.
    DateTimePicker_Final->setDate(QDate::currentDate());
    // Added before the query runs, so all destinations together can still be chosen when the
    // branch list cannot be read.
    ComboBox_Destino->addItem(QLatin1String(Todos));
    try {
        ClientDataSet_Filial->setCommandText(QString::fromUtf8(consulta::DestinosDaExportacao));
        ClientDataSet_Filial->setParam("P0", QStringLiteral("FR"));
        ClientDataSet_Filial->setParam("P1", QStringLiteral("FR"));
        ClientDataSet_Filial->open();
        // Each item is the branch code, a space and the Sigla, for example "05 ABC". Pesquisar
        // takes the first two characters back as the code, so the code has to stay at the front
        // and be two characters long.
        for (ClientDataSet_Filial->first(); !ClientDataSet_Filial->eof(); ClientDataSet_Filial->next())
            ComboBox_Destino->addItem(ClientDataSet_Filial->fieldByName(QStringLiteral("Filial"))->asString().trimmed() + u' '
                                      + ClientDataSet_Filial->fieldByName(QStringLiteral("Sigla"))->asString().trimmed());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    ComboBox_Destino->setCurrentIndex(-1);   // no destination chosen until the user picks one
    // Called by hand because the type's first selection happened before the signal was connected;
    // without it all three panels would show at once.
    TipoDePesquisaChange();
    mostraLinha();
    resize(900, 560);
}

TForm_ExportaManifesto::~TForm_ExportaManifesto() = default;

// Reads the list's current row. mostraLinha also calls it before any search and after a failed
// one, so textoDaLinha has to cope with a closed dataset.
QString TForm_ExportaManifesto::campo(const char *nome) const { return textoDaLinha(ClientDataSet_Manifesto, nome); }

// Runs on every scroll, once on opening, and after each search whether it worked or not, so that
// no label keeps the values of an earlier list.
void TForm_ExportaManifesto::mostraLinha()
{
    DBText_Filial->setText(campo("Filial"));
    DBText_NumeroDaViagem->setText(campo("NumeroDaViagem"));
    DBText_Placa->setText(campo("Placa"));
    DBText_Nome->setText(campo("Nome"));
    // Only Gerar is switched off without a row; Imprimir stays enabled and makes the same test
    // itself.
    BitBtn_Gerar->setEnabled(ClientDataSet_Manifesto->active() && !ClientDataSet_Manifesto->isEmpty());
}

// Puts the cursor in the first field of the chosen search type. Anything other than destination or
// number is taken as a period.
void TForm_ExportaManifesto::focaTipo()
{
    const QString tipo = ComboBox_TipoDePesquisa->currentText();
    if (tipo == QLatin1String(TipoDestino))
        ComboBox_Destino->setFocus();
    else if (tipo == QLatin1String(TipoManifesto))
        Edit_Manifesto->setFocus();
    else
        DateTimePicker_Inicial->setFocus();
}

// Shows the one panel that belongs to the chosen type. It also resets the Não Exportados box, so a
// tick the user changed by hand lasts only until the type changes again.
void TForm_ExportaManifesto::TipoDePesquisaChange()
{
    const QString tipo = ComboBox_TipoDePesquisa->currentText();
    Panel_Destino->setVisible(tipo == QLatin1String(TipoDestino));
    Panel_Manifesto->setVisible(tipo == QLatin1String(TipoManifesto));
    Panel_Periodo->setVisible(tipo == QString::fromUtf8(TipoPeriodo));
    // a manifest asked by number is found exported or not
    CheckBox_NaoExportados->setChecked(tipo != QLatin1String(TipoManifesto));
    // Comes last, once the panel holding the target field has been made visible.
    focaTipo();
}

// Puts the typed number into the form shell::IncrementaComZeros returns for it, since Pesquisar
// sends the field's text as it stands. An empty field is left alone. Text that cannot be converted
// stays as typed, and the cursor goes back to it after the message.
void TForm_ExportaManifesto::ManifestoExit()
{
    const QString n = Edit_Manifesto->text().trimmed();
    if (n.isEmpty())
        return;
    try {
        Edit_Manifesto->setText(shell::IncrementaComZeros(n, 0, 8));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(QString::fromUtf8("Digite apenas Números para este Campo..."));
        Edit_Manifesto->setFocus();
    }
}

// Builds the SQL from a base text, the fragments the filters ask for and a closing order clause.
// Each fragment is added together with its parameters, and the names given here must match those
// in the fragment.
void TForm_ExportaManifesto::Pesquisar()
{
    const QString tipo = ComboBox_TipoDePesquisa->currentText();
    if (tipo == QLatin1String(TipoDestino) && ComboBox_Destino->currentIndex() < 0) {
        ui::showMessage(QStringLiteral("Escolha a Filial de Destino"));
        ComboBox_Destino->setFocus();
        return;
    }
    // Done again here so that the number is put in order even if the search starts without the
    // field having been left.
    if (tipo == QLatin1String(TipoManifesto))
        ManifestoExit();
    QString sql = QString::fromUtf8(consulta::ManifestosParaExportar);
    // CANCELADO is bound as the situation to leave out, not the one to look for. The origin is the
    // configured branch, so manifests of other branches are not listed.
    data::Params params{{QStringLiteral("Origem"), shell::Config().Filial.trimmed()}, {QStringLiteral("Situacao"), QStringLiteral("CANCELADO")}};
    if (CheckBox_NaoExportados->isChecked()) {
        sql += QString::fromUtf8(consulta::FiltroNaoExportados);
        params.append({QStringLiteral("ManifestoExportado"), QStringLiteral("NAO")});
    }
    if (tipo == QLatin1String(TipoDestino) && ComboBox_Destino->currentText() != QLatin1String(Todos)) {
        sql += QString::fromUtf8(consulta::FiltroDestino);
        params.append({QStringLiteral("Destino"), ComboBox_Destino->currentText().left(2)});
    } else if (tipo == QLatin1String(TipoManifesto)) {
        sql += QString::fromUtf8(consulta::FiltroManifesto);
        params.append({QStringLiteral("Manifesto"), Edit_Manifesto->text().trimmed()});
    } else if (tipo == QString::fromUtf8(TipoPeriodo)) {
        sql += QString::fromUtf8(consulta::FiltroPeriodo);
        params.append({QStringLiteral("EmissaoDe"), data::wallDateTime(DateTimePicker_Inicial->date()), data::FieldType::DateTime});
        // The end is carried to the end of its day, so that with the same day in both fields the
        // manifests issued during that day are found.
        params.append({QStringLiteral("EmissaoAte"), data::toWall(shell::fimDoDia(DateTimePicker_Final->date())),
                       data::FieldType::DateTime});
    }
    // The order clause must come after every filter, as a condition added behind it would not be
    // valid SQL.
    sql += QString::fromUtf8(consulta::OrdemDosManifestos);
    ClientDataSet *m = ClientDataSet_Manifesto;
    // The dataset is closed before its command changes. The parameter list is replaced as a whole,
    // so a parameter of the previous search, such as Destino, cannot remain for a query that has
    // no place for it.
    m->close();
    m->setCommandText(sql);
    m->params() = params;
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Manifestos de Viagem..."));
    try {
        m->open();
    } catch (const std::exception &e) {
        // The wait window is closed before the message on this path and again on the normal one,
        // or it would stay up while the user reads.
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        mostraLinha();
        return;
    }
    shell::FechaProcessa();
    mostraLinha();
    if (m->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Manifesto Disponível para ser Exportado"));
        focaTipo();
    }
}

// Works in a fixed order: folder, partner look-up, file name, trip data, save, mark. A failure up
// to and including the save leaves the manifest unmarked, so it can be exported again.
void TForm_ExportaManifesto::Gerar()
{
    if (!ClientDataSet_Manifesto->active() || ClientDataSet_Manifesto->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Manifesto Selecionado para Exportação"));
        return;
    }
    QString pasta;
    try {
        pasta = os::installFolder();
        // mkpath also returns true when the folder already exists. A false result is turned into
        // an exception so that it shares the message with a failure to find the installation
        // folder.
        if (!QDir().mkpath(pasta))
            throw std::runtime_error("mkpath");
    } catch (const std::exception &) {
        // the save below then fails with its own reason
        ui::showMessage(QString::fromUtf8("Houve um Erro na Criação da Pasta de Armazenagem"));
    }
    // These four values identify the manifest and are read once, so that the partner look-up, the
    // trip query and the mark all speak of the same one.
    const QString filial = campo("Filial"), viagem = campo("NumeroDaViagem"), serie = campo("Serie"), manifesto = campo("Manifesto");
    QString parceiro;
    try {
        ClientDataSet_Parceiro->close();
        ClientDataSet_Parceiro->setCommandText(QString::fromUtf8(consulta::ParceiroDoManifesto));
        ClientDataSet_Parceiro->params() = {{QStringLiteral("Filial"), filial}, {QStringLiteral("NumeroDaViagem"), viagem},
                                            {QStringLiteral("Serie"), serie}, {QStringLiteral("Manifesto"), manifesto}};
        ClientDataSet_Parceiro->open();
        // No row and a blank partner code both leave parceiro empty, and the export stops there,
        // because the code is part of the file name.
        if (!ClientDataSet_Parceiro->isEmpty())
            parceiro = ClientDataSet_Parceiro->fieldByName(QStringLiteral("FilialDestinoParceiro"))->asString().trimmed();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (parceiro.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Nenhum Parceiro cadastrado no sistema para este Destino!"));
        return;
    }
    // Following the layout described in the header, branch 01, destination 05, partner 77 and
    // manifest 00000123 give MA010577-00000123.XML. Nothing in the name changes between runs, so a
    // repeated export aims at the same path.
    const QString arquivo = QDir(pasta).filePath(
        nomeDoArquivoDeManifesto(shell::Config().Filial, campo("FilialDestino"), parceiro, manifesto));
    shell::MostraProcessa(QString::fromUtf8("Aguarde! Gerando Arquivo de Transmissão..."));
    try {
        ClientDataSet *v = ClientDataSet_VXML;
        v->close();
        v->setCommandText(QLatin1String(ViagemDoArquivoDeManifesto));
        // Only the trip's keys are bound: the file carries the trip, while the mark further down
        // names the one manifest by all four keys.
        v->params() = {{QStringLiteral("Filial"), filial}, {QStringLiteral("NumeroDaViagem"), viagem}};
        v->open();
        if (v->isEmpty()) {
            // The wait window is closed by hand here, so each way out of this block, return or
            // exception, needs its own FechaProcessa before the message.
            shell::FechaProcessa();
            ui::showMessage(QString::fromUtf8("Nenhum Manifesto foi econtrado para Exportação!"));
            return;
        }
        data::saveDataPacketXml(v->data(), arquivo);
        // the mark only once the file is there
        m_cadastro->appServer().call(QStringLiteral("MarcaManifestoExportado"), {filial, viagem, serie, manifesto});
    } catch (const std::exception &e) {
        // Also reached when the file was saved but the mark failed. The file then stays in the
        // folder while the manifest remains unmarked, and generating it again is the way to repeat
        // the mark.
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    shell::FechaProcessa();
    ui::showMessage(QStringLiteral("Arquivo Gerado com Sucesso na Pasta ") + QDir::toNativeSeparators(arquivo));
    // A visible number panel means the search is by number, so the cursor goes back there for the
    // next manifest.
    if (Panel_Manifesto->isVisible())
        Edit_Manifesto->setFocus();
}

// Returns silently without a row. Prints the current row with "SIM" for Visualizar, the fixed
// layout code "0001" and the freight value included. The result is not used, and printing here
// marks nothing as exported.
void TForm_ExportaManifesto::Imprimir()
{
    if (!ClientDataSet_Manifesto->active() || ClientDataSet_Manifesto->isEmpty())
        return;
    try {
        imprimeManifesto(campo("Filial"), campo("NumeroDaViagem"), campo("Serie"), campo("Manifesto"), QStringLiteral("SIM"),
                         QStringLiteral("0001"), true);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Registers the screens under the names they are opened by, so it has to run before anyone asks
// for them. Each export screen is made without parent or brokers and deletes itself when closed.
void registraTelasDeTrocaComParceiros()
{
    ui::registerScreen(QStringLiteral("TForm_ExportaManifesto"), [] { return new TForm_ExportaManifesto; });
    ui::registerScreen(QStringLiteral("TForm_RecebimentoManisfesto"), [] { return new TForm_RecebimentoManisfesto; });
}

} // namespace cv::manifests
