/*
 * Runs the screen that searches romaneios, edits one header and keeps its bill rows in a dataset
 * nested in the header record, with totals under them. A search rebuilds the header query and
 * reopens it; each scroll or change of the header then points the rows grid at the nested dataset
 * again and sums the totals. A bill found by number goes through incluiConhecimento, where
 * incluiNoRomaneio decides, and acrescentaLinha writes the row, which waits for the user to save;
 * a removed row is sent at once. Searches and new romaneios use m_serie, so where the series comes
 * from lendoSerieDeViagem, that must run before the screen is shown.
 */
#include "manifests/BaseDoRomaneio.h"
#include "platform/ui/DateEdit.h"
#include "registers/RegrasFrota.h"

#include "manifests/ConsultasDoRomaneio.h"
#include "manifests/RegrasDaViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QShowEvent>
#include <QTableView>
#include <QTimer>
#include <QTime>
#include <QVBoxLayout>

namespace cv::manifests {

using data::ClientDataSet;
using data::Param;

namespace {

constexpr auto ProvedorDoRomaneio = "DataSetProvider_Romaneio";
// Name of the nested field inside the header record. Movimento() finds the rows by it, so it must
// match the field name in the packet; with another name the screen behaves as if the romaneio had
// no rows.
constexpr auto LinhasDoRomaneio = "SQLDataSet_RomaneioMovimento";

// A free function because the base class needs its whole configuration before any member of this
// class exists. The command set here is only the first one; each Pesquisa replaces it.
ui::RegisterConfig configuracaoDaBase(const ConfiguracaoDoRomaneio &cfg, remote::ConnectionBroker *operacional)
{
    ui::RegisterConfig c;
    c.objectName = cfg.nome;
    c.caption = cfg.titulo;
    c.dataSet = new ClientDataSet;
    c.connection = operacional;
    c.provider = QLatin1String(ProvedorDoRomaneio);
    c.commandText = romaneioVazio(cfg.tipo);
    c.columns = cfg.lista;
    c.captions.cadastro = QString::fromUtf8("Manutenção");
    c.deleteQuestion = QStringLiteral("Deseja excluir este Romaneio ?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Romaneio");
    return c;
}

// The minimum width keeps the row of totals from shifting as the figures grow and shrink.
QLabel *rotuloDoTotal(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    return l;
}

} // namespace

// The base is initialised before the members, so `config` is still whole when configuracaoDaBase
// reads it and is moved into m_cfg only afterwards. The body must use m_cfg, since `config` has
// been emptied by then.
BaseDoRomaneio::BaseDoRomaneio(ConfiguracaoDoRomaneio config, remote::ConnectionBroker *operacional, QWidget *parent)
    : ui::RegisterScreen(configuracaoDaBase(config, registers::conexao(operacional, registers::Servidor::Operacional)), parent),
      m_cfg(std::move(config)), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional))
{
    // Only a screen without a parent deletes itself on closing; one with a parent lives until the
    // parent destroys it.
    setAttribute(Qt::WA_DeleteOnClose, parent == nullptr);
    ClientDataSet_Romaneio = dataSet();
    ClientDataSet_Romaneio->setObjectName(QStringLiteral("ClientDataSet_Romaneio"));
    grid()->setObjectName(QStringLiteral("DBGrid_Consulta"));
    pageControl()->setTabText(AbaManutencao, QString::fromUtf8("Manutenção"));
    registers::BotoesDoCatalogo(this);

    // --- "Consulta": the search by number, period or open ones --------------------------------
    auto *barra = new QWidget(gridPage());
    auto *bh = new QHBoxLayout(barra);
    bh->setContentsMargins(0, 0, 0, 0);
    ComboBox_Pesquisa = new QComboBox(barra);
    ComboBox_Pesquisa->setObjectName(QStringLiteral("ComboBox_Pesquisa"));
    ComboBox_Pesquisa->addItems(m_cfg.modos);
    bh->addWidget(ComboBox_Pesquisa);
    Panel_Romaneio = new QWidget(barra);
    Panel_Romaneio->setObjectName(QStringLiteral("Panel_Romaneio"));
    auto *hn = new QHBoxLayout(Panel_Romaneio);
    hn->setContentsMargins(0, 0, 0, 0);
    hn->addWidget(new QLabel(QStringLiteral("Romaneio"), Panel_Romaneio));
    Edit_Romaneio = new QLineEdit(Panel_Romaneio);
    Edit_Romaneio->setObjectName(QStringLiteral("Edit_Romaneio"));
    Edit_Romaneio->setMaxLength(8);
    hn->addWidget(Edit_Romaneio);
    bh->addWidget(Panel_Romaneio);
    Panel_Periodo = new QWidget(barra);
    Panel_Periodo->setObjectName(QStringLiteral("Panel_Periodo"));
    auto *hp = new QHBoxLayout(Panel_Periodo);
    hp->setContentsMargins(0, 0, 0, 0);
    const QDate hoje = QDate::currentDate();
    DateEdit_Inicio = new cv::ui::DateEdit(hoje, Panel_Periodo);
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    DateEdit_Fim = new cv::ui::DateEdit(hoje, Panel_Periodo);
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    for (QDateEdit *d : {DateEdit_Inicio, DateEdit_Fim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    BitBtn_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), Panel_Periodo);
    BitBtn_Pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    hp->addWidget(new QLabel(QString::fromUtf8("Período"), Panel_Periodo));
    hp->addWidget(DateEdit_Inicio);
    hp->addWidget(new QLabel(QStringLiteral("a"), Panel_Periodo));
    hp->addWidget(DateEdit_Fim);
    hp->addWidget(BitBtn_Pesquisar);
    bh->addWidget(Panel_Periodo);
    bh->addStretch(1);
    // Index 0 puts the search bar above the list that the register has already laid on this page.
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        gl->insertWidget(0, barra);
    // `activated` fires only for the user's choice, even when the same entry is chosen again, so
    // picking the open romaneios a second time repeats their search.
    connect(ComboBox_Pesquisa, &QComboBox::activated, this, &BaseDoRomaneio::ModoDePesquisa);
    ui::onFieldExit(Edit_Romaneio, [this] { NumeroExit(); });
    connect(Edit_Romaneio, &QLineEdit::returnPressed, this, &BaseDoRomaneio::NumeroExit);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisa(ModoDeRomaneio::Periodo); });
    // The combo box starts on entry 0, the number search, so only the number panel is visible at
    // first.
    Panel_Periodo->hide();

    // --- "Manutenção": the header, the bill search and the rows -------------------------------
    ClientDataSet_Filial = registers::novoDataSet(this, "ClientDataSet_Filial", m_operacional, QStringLiteral("DataSetProvider_Geral"),
                                                  m_cfg.destinos);
    ClientDataSet_Filial->setParam(QStringLiteral("Filial"), shell::Config().Filial);
    // A failed read of the destinations is shown but does not stop the construction: the screen
    // still opens, with that list unfilled.
    try {
        ClientDataSet_Filial->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    auto *cabecalho = new QWidget(editPage());
    auto *g = new QGridLayout(cabecalho);
    g->setContentsMargins(0, 0, 0, 0);
    const auto edit = [&](const char *nome, const char *campo) {
        auto *e = new ui::DBEdit(cabecalho);
        e->setObjectName(QLatin1String(nome));
        e->setDataField(ClientDataSet_Romaneio, QLatin1String(campo));
        return e;
    };
    DBEdit_Romaneio = edit("DBEdit_Romaneio", "Romaneio");
    // Number and date are never typed: novoRomaneio fills them, and the number is provisional
    // until the save.
    DBEdit_Romaneio->setReadOnly(true);
    DBEdit_Data = edit("DBEdit_Data", "Data");
    DBEdit_Data->setReadOnly(true);
    DBEdit_Placa = edit("DBEdit_Placa", "Placa");
    DBEdit_Placa->setEditMask(QLatin1String(registers::MascaraDePlaca));
    DBLookupComboBox_FilialDestino = new ui::DBLookupComboBox(cabecalho);
    DBLookupComboBox_FilialDestino->setObjectName(QStringLiteral("DBLookupComboBox_FilialDestino"));
    DBLookupComboBox_FilialDestino->setListSource(ClientDataSet_Filial, QStringLiteral("Filial"), QStringLiteral("Sigla"));
    DBLookupComboBox_FilialDestino->setDataField(ClientDataSet_Romaneio, QStringLiteral("FilialDestino"));
    Label_Motorista = new QLabel(cabecalho);
    Label_Motorista->setObjectName(QStringLiteral("Label_Motorista"));
    Label_Motorista->setVisible(m_cfg.mostraMotorista);
    g->addWidget(new QLabel(QStringLiteral("Romaneio"), cabecalho), 0, 0);
    g->addWidget(DBEdit_Romaneio, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Data"), cabecalho), 0, 2);
    g->addWidget(DBEdit_Data, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Destino"), cabecalho), 1, 0);
    g->addWidget(DBLookupComboBox_FilialDestino, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Placa"), cabecalho), 1, 2);
    g->addWidget(DBEdit_Placa, 1, 3);
    g->addWidget(Label_Motorista, 1, 4);
    g->setColumnStretch(5, 1);
    ui::onFieldExit(DBEdit_Placa, [this] { PlacaExit(); });
    setFirstEdit(DBEdit_Placa);
    DBEdit_Data->setMinimumWidth(150);

    // Nothing is put in this panel here; it only holds the place of the bill search between the
    // header and the rows.
    Panel_Pesquisa = new QWidget(editPage());
    Panel_Pesquisa->setObjectName(QStringLiteral("Panel_Pesquisa"));

    DBGrid_Movimento = new QTableView(editPage());
    DBGrid_Movimento->setObjectName(QStringLiteral("DBGrid_Movimento"));
    m_modeloDasLinhas = new data::DataSetModel(DBGrid_Movimento);
    m_modeloDasLinhas->setColumns(m_cfg.linhas);
    DBGrid_Movimento->setModel(m_modeloDasLinhas);
    DBGrid_Movimento->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are not edited in place. They enter through acrescentaLinha and leave with the Delete
    // key, which the event filter installed below catches.
    DBGrid_Movimento->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_Movimento->setToolTip(m_cfg.dicaDasLinhas);
    DBGrid_Movimento->setMinimumHeight(220);
    DBGrid_Movimento->installEventFilter(this);
    registers::ordenaPeloTitulo(DBGrid_Movimento);

    auto *totais = new QWidget(editPage());
    auto *ht = new QHBoxLayout(totais);
    ht->setContentsMargins(0, 0, 0, 0);
    ht->addStretch(1);
    Label_Quantidade = rotuloDoTotal(totais, "Label_Quantidade");
    Label_Peso = rotuloDoTotal(totais, "Label_Peso");
    Label_PesoCubado = rotuloDoTotal(totais, "Label_PesoCubado");
    Label_ValorDaNota = rotuloDoTotal(totais, "Label_ValorDaNota");
    Label_Frete = rotuloDoTotal(totais, "Label_Frete");
    const std::pair<const char *, QLabel *> rotulos[] = {{"Qtde", Label_Quantidade},
                                                         {"Peso", Label_Peso},
                                                         {"Cubagem", Label_PesoCubado},
                                                         {"Valor NF", Label_ValorDaNota},
                                                         {"Frete", Label_Frete}};
    // Without a configured cubed weight field, the caption is not made and the value label is
    // hidden. The label still exists, so atualizaTotais can write to it without a test.
    for (const auto &[texto, rotulo] : rotulos) {
        if (rotulo == Label_PesoCubado && m_cfg.campoPesoCubado.isEmpty()) {
            rotulo->hide();
            continue;
        }
        ht->addWidget(new QLabel(QLatin1String(texto), totais));
        ht->addWidget(rotulo);
    }
    // the register declares no fields: the page is laid out here
    auto *pagina = new QVBoxLayout(editPage());
    pagina->addWidget(cabecalho);
    pagina->addWidget(Panel_Pesquisa);
    pagina->addWidget(DBGrid_Movimento, 1);
    pagina->addWidget(totais);
    resize(980, 620);

    // The rows belong to the current header record, so the grid's model must be given the nested
    // dataset anew whenever that record changes. Otherwise the grid would go on showing the rows
    // of the romaneio left behind. The same holds when the data itself changes, as after a new
    // search.
    connect(ClientDataSet_Romaneio, &ClientDataSet::scrolled, this, [this] {
        m_modeloDasLinhas->setDataSet(Movimento());
        atualizaTotais();
    });
    connect(ClientDataSet_Romaneio, &ClientDataSet::dataSetChanged, this, [this] {
        m_modeloDasLinhas->setDataSet(Movimento());
        atualizaTotais();
    });
    connect(this, &RegisterScreen::afterNew, this, &BaseDoRomaneio::novoRomaneio);
    // F7 drops every change not yet sent, the rows included
    connect(this, &RegisterScreen::afterCancel, this, [this] {
        if (ClientDataSet_Romaneio->changeCount() > 0)
            ClientDataSet_Romaneio->cancelUpdates();
        m_modeloDasLinhas->setDataSet(Movimento());
        atualizaTotais();
    });
    // The flag is not looked at: grid and totals are brought up to date whatever the outcome of
    // the save.
    connect(this, &RegisterScreen::afterApply, this, [this](bool) {
        m_modeloDasLinhas->setDataSet(Movimento());
        atualizaTotais();
    });
}

// Null when the header is closed or empty, or has no nested field; atualizaTotais and contem take
// that as "no rows". The nested dataset is opened on first use. Ask for it again after the header
// moves instead of keeping the pointer, because it goes with the current record.
ClientDataSet *BaseDoRomaneio::Movimento() const
{
    ClientDataSet *ds = ClientDataSet_Romaneio;
    if (!ds->active() || ds->isEmpty())
        return nullptr;
    data::Field *f = ds->findField(QLatin1String(LinhasDoRomaneio));
    ClientDataSet *m = f ? f->nestedDataSet() : nullptr;
    if (m && !m->active())
        m->open();
    return m;
}

// Takes the first column of the first row as the series. With no row it returns false, leaves
// m_serie as it was and sets m_semSerie, which makes showEvent close the screen. A query that
// throws is not caught here, so the caller has to deal with it.
bool BaseDoRomaneio::lendoSerieDeViagem()
{
    const data::DataPacket p = registers::consulta(m_operacional, QString::fromUtf8(consulta::SerieDoRomaneioDeViagem),
                                                   {Param{QStringLiteral("Filial"), shell::Config().Filial}});
    m_semSerie = p.rows.isEmpty();
    if (m_semSerie) {
        ui::showMessage(QString::fromUtf8("Serie de Romaneio não cadastrado para esta Filial"));
        return false;
    }
    m_serie = p.rows.first().value(0).toString().trimmed();
    return true;
}

void BaseDoRomaneio::showEvent(QShowEvent *event)
{
    if (m_semSerie) {
        // the branch numbers no trip romaneio: the screen does not stay open
        QWidget::showEvent(event);
        // The zero timer puts the close off until the event loop runs again, because closing
        // inside the show event would hide the widget while Qt is still showing it. The register's
        // own show handling is skipped on this path.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    ui::RegisterScreen::showEvent(event);
}

// Only a bill that was found goes on to incluiConhecimento. A failed query shows its error and an
// empty result shows `semLinhas`; both leave the romaneio untouched.
void BaseDoRomaneio::procuraConhecimento(const char *sql, const data::Params &params, const QString &semLinhas)
{
    data::DataPacket p;
    try {
        p = registers::consulta(m_operacional, QString::fromUtf8(sql), params);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (p.rows.isEmpty()) {
        ui::showMessage(semLinhas);
        return;
    }
    incluiConhecimento(embarqueDaLinha(p));
}

// Checks series, branch and number in that order and stops at the first blank one with its
// message, so the user sees one message at a time. When numeroDoConhecimento rejects the number,
// the result is also nullopt, but no message is given here.
std::optional<QString> BaseDoRomaneio::numeroPesquisado(QLineEdit *filial, QLineEdit *serie, QLineEdit *numero)
{
    if (serie->text().trimmed().isEmpty()) {
        ui::showMessage(QString::fromUtf8("Informe a Série do Conhecimento"));
        return std::nullopt;
    }
    if (filial->text().trimmed().isEmpty()) {
        ui::showMessage(QStringLiteral("Informe a Filial de Origem do Conhecimento"));
        return std::nullopt;
    }
    if (numero->text().trimmed().isEmpty()) {
        ui::showMessage(QString::fromUtf8("Informe o número do Conhecimento"));
        return std::nullopt;
    }
    const auto n = numeroDoConhecimento(numero->text(), serie->text());
    // The accepted form is written back, so the field shows the same number the caller will search
    // by.
    if (n)
        numero->setText(*n);
    return n;
}

// The order of m_cfg.modos is fixed by these indexes: 0 is the number, 1 the period and any other
// the open romaneios. The last needs no input, so both panels are hidden and the search runs at
// once.
void BaseDoRomaneio::ModoDePesquisa(int indice)
{
    Panel_Romaneio->setVisible(indice == 0);
    Panel_Periodo->setVisible(indice == 1);
    if (indice == 0)
        Edit_Romaneio->setFocus();
    else if (indice == 1)
        DateEdit_Inicio->setFocus();
    else
        Pesquisa(ModoDeRomaneio::Abertos);
}

void BaseDoRomaneio::NumeroExit()
{
    const QString numero = numeroDoRomaneio(Edit_Romaneio->text());
    if (numero.isEmpty())
        return;   // other characters than digits: no search
    // Pesquisa reads the number from the field, not from an argument, so the normalised text has
    // to be stored before the call.
    Edit_Romaneio->setText(numero);
    Pesquisa(ModoDeRomaneio::Numero);
}

// Gives up silently while an edit is open or changes are unsent, since reopening the dataset would
// lose them. The number and both dates are passed in every mode; pesquisaDeRomaneio picks the
// query, its parameters and the message for an empty result.
void BaseDoRomaneio::Pesquisa(ModoDeRomaneio modo)
{
    ClientDataSet *ds = ClientDataSet_Romaneio;
    if (ds->isEditing() || ds->changeCount() > 0)
        return;   // what is being edited is saved or cancelled first
    const PesquisaDeRomaneio p = pesquisaDeRomaneio(m_cfg.tipo, modo, shell::Config().Filial, m_serie, Edit_Romaneio->text().trimmed(),
                                                    DateEdit_Inicio->date(), DateEdit_Fim->date());
    // The dataset is closed before its command changes. The parameters are cleared because each
    // mode brings its own list, and one left from the previous search would stay beside the new
    // ones.
    ds->close();
    ds->params().clear();
    ds->setCommandText(p.sql);
    for (const Param &par : p.params)
        ds->setParam(par.name, par.value);
    abre();
    // `active()` is tested first so that a query that did not open is not reported as a search
    // without results.
    if (ds->active() && ds->isEmpty())
        ui::showMessage(p.semLinhas);
}

// Runs from afterNew, when the header record has already been inserted. Branch, series and number
// must be filled here, before any bill is added, because acrescentaLinha copies those three into
// each row. The destination starts as the branch itself and can be changed in the combo box.
void BaseDoRomaneio::novoRomaneio()
{
    ClientDataSet *ds = ClientDataSet_Romaneio;
    const QString filial = shell::Config().Filial;
    ds->fieldByName(QStringLiteral("Filial"))->setValue(filial);
    // a placeholder: the server numbers the romaneio in its series when it is saved
    ds->fieldByName(QStringLiteral("Romaneio"))
        ->setValue(shell::SoNumeros(QLocale().toString(QTime::currentTime(), QLocale::LongFormat)).left(8));
    ds->fieldByName(QStringLiteral("Serie"))->setValue(m_serie);
    ds->fieldByName(QStringLiteral("FilialDestino"))->setValue(filial);
    try {
        // The day comes from the server, not the workstation, with the time at midnight. If it
        // can't be read, the field is not written and the new romaneio goes on.
        ds->fieldByName(QStringLiteral("Data"))->setValue(QDateTime(registers::DataDoServidor(m_operacional), QTime(0, 0)));
    } catch (const std::exception &) {
        // the server stamps its own clock on save
    }
    ds->fieldByName(QStringLiteral("SituacaoDoRomaneio"))->setValue(QLatin1String(SituacaoRomaneioAberto));
    Label_Motorista->clear();
    m_modeloDasLinhas->setDataSet(Movimento());
    atualizaTotais();
    DBEdit_Placa->setFocus();
}

// Confirms that the vehicle is registered and, where the screen shows the driver, looks up the
// name. Its messages only warn: the typed plate stays in the record.
void BaseDoRomaneio::PlacaExit()
{
    ClientDataSet *ds = ClientDataSet_Romaneio;
    if (!ds->active() || ds->isEmpty())
        return;
    // the exit runs before the edit stores what was typed
    registers::gravaOCampo(DBEdit_Placa);
    const QString placa = ds->fieldByName(QStringLiteral("Placa"))->asString().trimmed();
    // A space left in the middle, as in "ABC 123", marks a plate not fully typed, so it is not
    // looked up.
    if (placa.isEmpty() || placa.contains(u' '))
        return;
    const data::DataPacket v = registers::consulta(m_operacional, QString::fromUtf8(consulta::MotoristaDoVeiculo),
                                                   {Param{QStringLiteral("Placa"), placa}});
    if (v.rows.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Veículo não cadastrado"));
        return;
    }
    if (!m_cfg.mostraMotorista)
        return;
    // Two steps: the first column of the vehicle's row is the driver's document number, which is
    // the key for reading the name.
    const data::DataPacket m = registers::consulta(m_operacional, QString::fromUtf8(consulta::NomeDoMotorista),
                                                   {Param{QStringLiteral("CnpjCpf"), v.rows.first().value(0).toString().trimmed()}});
    if (m.rows.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Veículo sem motorista"));
        return;
    }
    Label_Motorista->setText(m.rows.first().value(0).toString().trimmed());
}

// Asks first, then removes the current row, stores the header and sends the change. An exception
// while removing or storing is shown and ends the method before anything is sent.
void BaseDoRomaneio::RetiraConhecimento()
{
    ClientDataSet *l = Movimento();
    if (!l || l->isEmpty())
        return;
    if (!ui::askYesNo(m_cfg.perguntaDaRetirada))
        return;
    ClientDataSet *ds = ClientDataSet_Romaneio;
    try {
        // The rows are part of the header record, so the header has to be in edit before one is
        // taken out. A header already being edited or inserted is left in its state.
        if (ds->state() == data::DataSetState::Browse)
            ds->edit();
        l->remove();
        if (ds->isEditing())
            ds->post();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // a removal is sent at once
    aplica();
    // The buttons follow the state the header is really in after the sending, not an assumed
    // success.
    habilitaBotoes(!ds->isEditing());
    atualizaTotais();
}

// The decision is made in incluiNoRomaneio, which receives this screen to work on. The totals are
// refreshed whatever it decides, and the outcome is returned for the caller's next step.
InclusaoNoRomaneio BaseDoRomaneio::incluiConhecimento(const EmbarqueDoConhecimento &c)
{
    const InclusaoNoRomaneio r = incluiNoRomaneio(*this, m_cfg.tipo, c);
    atualizaTotais();
    return r;
}

// Adds one row to the current romaneio, or does nothing when there is none. No duplicate check is
// made here; contem answers that question beforehand.
void BaseDoRomaneio::acrescentaLinha(const QList<std::pair<QString, QVariant>> &valores)
{
    ClientDataSet *ds = ClientDataSet_Romaneio;
    if (!ds->active() || ds->isEmpty())
        return;
    // The header enters edit before its nested rows change, as in a removal.
    if (ds->state() == data::DataSetState::Browse)
        ds->edit();
    ClientDataSet *l = Movimento();
    l->append();
    // The row takes its key from the header, which ties it to this romaneio. On a new one this
    // copies the provisional number too.
    for (const char *k : {"Filial", "Serie", "Romaneio"})
        l->fieldByName(QLatin1String(k))->setValue(ds->fieldByName(QLatin1String(k))->value());
    // Values whose field the rows do not have are skipped, so the same list can serve screens with
    // different row fields.
    for (const auto &[campo, valor] : valores)
        if (data::Field *f = l->findField(campo))
            f->setValue(valor);
    l->post();
    m_modeloDasLinhas->setDataSet(l);
    // Unlike a removal, an added row is not sent here: the header stays in edit and the buttons
    // switch to the editing state until the user saves or cancels.
    habilitaBotoes(false);
}

// Each pair names a row field and the query column that feeds it, matched without regard to case,
// and only the first row is read. With the pair {"Peso", "PesoReal"} and a first row whose
// PESOREAL is 12.5, the result holds {"Peso", 12.5}. A column that is absent adds nothing, and a
// packet without rows gives an empty list, ready for acrescentaLinha.
QList<std::pair<QString, QVariant>> valoresDaLeitura(const data::DataPacket &p,
                                                     std::initializer_list<std::pair<const char *, const char *>> campos)
{
    QList<std::pair<QString, QVariant>> valores;
    if (!p.rows.isEmpty())
        for (const auto &[campo, coluna] : campos)
            for (int i = 0; i < p.fields.size(); ++i)
                if (p.fields[i].name.compare(QLatin1String(coluna), Qt::CaseInsensitive) == 0)
                    valores.append({QLatin1String(campo), p.rows.first().value(i)});
    return valores;
}

// Sums over the packet instead of stepping through the dataset, so the current row of the grid
// does not move. Without a rows dataset an empty packet is used, and the count and all sums show
// zero.
void BaseDoRomaneio::atualizaTotais()
{
    ClientDataSet *l = Movimento();
    const data::DataPacket p = l ? l->data() : data::DataPacket{};
    // Adds one column over all rows; a null counts as 0. Weights of 10.5 and 2.25 give 12.75,
    // shown with three decimals. A field name that is empty or not in the packet gives 0.
    const auto soma = [&p](const QString &campo) {
        double total = 0;
        for (int i = 0; i < p.fields.size(); ++i)
            if (!campo.isEmpty() && p.fields[i].name.compare(campo, Qt::CaseInsensitive) == 0)
                for (const auto &r : p.rows)
                    total += r.value(i).toDouble();
        return total;
    };
    Label_Quantidade->setText(QString::number(p.rows.size()));
    Label_Peso->setText(text::formatFloat(u"0.000", soma(m_cfg.campoPeso)));
    Label_PesoCubado->setText(text::formatFloat(u"0.000", soma(m_cfg.campoPesoCubado)));
    Label_ValorDaNota->setText(text::formatFloat(u"0.00", soma(m_cfg.campoValor)));
    Label_Frete->setText(text::formatFloat(u"0.00", soma(m_cfg.campoFrete)));
}

// A bill is identified by launching branch and control number together, both compared without
// outer spaces. If the rows hold branch 01 with control 500, asking for branch 02 with control 500
// returns false.
bool BaseDoRomaneio::contem(const QString &filialLancamento, const QString &controle) const
{
    ClientDataSet *l = Movimento();
    if (!l)
        return false;
    const data::DataPacket p = l->data();
    // The two columns are located once, before the rows are scanned, because the packet addresses
    // values by position.
    int fl = -1, ct = -1;
    for (int i = 0; i < p.fields.size(); ++i) {
        if (p.fields[i].name.compare(QLatin1String("FilialLancamento"), Qt::CaseInsensitive) == 0)
            fl = i;
        if (p.fields[i].name.compare(QLatin1String("Controle"), Qt::CaseInsensitive) == 0)
            ct = i;
    }
    for (const auto &r : p.rows)
        if (r.value(fl).toString().trimmed() == filialLancamento.trimmed() && r.value(ct).toString().trimmed() == controle.trimmed())
            return true;
    return false;
}

// Read from the record, not from the combo box; an empty string means that no romaneio is current.
QString BaseDoRomaneio::filialDestino() const
{
    ClientDataSet *ds = ClientDataSet_Romaneio;
    return ds->active() && !ds->isEmpty() ? ds->fieldByName(QStringLiteral("FilialDestino"))->asString().trimmed() : QString();
}

void BaseDoRomaneio::mostra(const QString &mensagem) { ui::showMessage(mensagem); }

bool BaseDoRomaneio::pergunta(const QString &questao) { return ui::askYesNo(questao); }

// Returning true keeps the Delete key from reaching the grid as well. RetiraConhecimento asks for
// confirmation, so the key alone removes nothing.
bool BaseDoRomaneio::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid_Movimento && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        RetiraConhecimento();
        return true;
    }
    return RegisterScreen::eventFilter(watched, event);
}

void BaseDoRomaneio::closeEvent(QCloseEvent *event)
{
    // what was not sent is dropped
    ClientDataSet *ds = ClientDataSet_Romaneio;
    // The order matters: cancel() ends the record still open, then cancelUpdates() drops the
    // changes already stored but not sent. Both come before the register's own handler, so it
    // finds nothing pending. The user is not asked here.
    if (ds->active()) {
        if (ds->isEditing())
            ds->cancel();
        if (ds->changeCount() > 0)
            ds->cancelUpdates();
    }
    RegisterScreen::closeEvent(event);
}

// Gives back the panel as the result and its layout through `h`, whose previous value is
// overwritten. The panel owns the layout, so the caller must not delete it.
QWidget *painelDaPesquisaDoRomaneio(QWidget *pai, const char *nome, QHBoxLayout *&h)
{
    auto *p = new QWidget(pai);
    p->setObjectName(QLatin1String(nome));
    h = new QHBoxLayout(p);
    h->setContentsMargins(0, 0, 0, 0);
    return p;
}

// Places the caption and then the edit at the end of the row, so the order of the calls is the
// order on screen. `largura` limits the number of characters typed; it is not a width in pixels.
QLineEdit *campoDaPesquisaDoRomaneio(QWidget *painel, QHBoxLayout *h, const char *rotulo, const char *nome, int largura)
{
    h->addWidget(new QLabel(QString::fromUtf8(rotulo), painel));
    auto *e = new QLineEdit(painel);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(largura);
    h->addWidget(e);
    return e;
}

} // namespace cv::manifests
