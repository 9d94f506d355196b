/*
 * Builds a register screen for the occurrence codes of one series: a configuration handed to
 * RegisterScreen gives the grid and edit pages, and the constructor adds a series bar, a look-up,
 * a notice label and a report page. preencheSeries fills both series combos with texts of the form
 * code, dash, description, and the queries cut their series key back out of that text. Pesquisar
 * reopens the codes with the chosen series, and each opening runs MostraEntregaNormal, which looks
 * up the series' normal-delivery code and colours the notice. The report page has its own dataset;
 * habilitaImpressao ties the two print buttons to it, and Imprimir copies its rows into a text
 * job.
 */
#include "delivery/occurrences/Ocorrencia.h"

#include "delivery/lists/ConsultaSoMotorista.h"
#include "delivery/occurrences/ConsultasDeOcorrencias.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::delivery {

namespace {

// The accented captions are UTF-8 bytes in the source; read as Latin-1, each accented letter would
// come out as two characters.
QString t(const char *s) { return QString::fromUtf8(s); }

// A free function because its result is an argument of the base class constructor, when no member
// of the screen exists yet. For the same reason the dataset gets no parent here.
ui::RegisterConfig configuracaoOcorrencia(remote::ConnectionBroker *operacional)
{
    ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_Ocorrencia");
    c.caption = t("Cadastro de Ocorrência");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Ocorrencia"));
    c.connection = operacional;
    c.provider = QLatin1String(consulta::ProviderOcorrencia);
    // The starting query only; Pesquisar replaces this text with OcorrenciasDaSerie before it
    // opens the set for a chosen series.
    c.commandText = t(consulta::OcorrenciasVazias);
    c.captions.cadastro = t("Manutenção");
    c.deleteQuestion = t("Deseja excluir esta Ocorrência?");
    c.waitMessage = t("Aguarde! Pesquisando Ocorrência");
    c.columns = {{QStringLiteral("SerieDaOcorrencia"), t("Série"), 50, {}},
                 {QStringLiteral("DescricaoSerie"), t("Descrição Série"), 180, {}},
                 {QStringLiteral("CodigoDaOcorrencia"), t("Código"), 90, {}},
                 {QStringLiteral("Descricao"), t("Descriçao da Ocorrência"), 320, {}},
                 {QStringLiteral("Ambiente"), QStringLiteral("Ambiente"), 70, {}},
                 {QStringLiteral("PagarEntrega"), QStringLiteral("Pagar Entrega?"), 90, {}}};
    using ui::EditKind;
    // The values are written to the fields as they stand, without the accent, and the afterNew
    // handler sets the same "NAO".
    const QStringList simNao{QStringLiteral("SIM"), QStringLiteral("NAO")};
    // These field names are also the keys by which the constructor finds the controls again
    // through control(). The series has no entry here because it is added to the form as a
    // look-up.
    c.fields = {registers::campo("Descricao", "Descrição"),
                registers::campo("CodigoDaOcorrencia", "Código"),
                registers::campo("Ambiente", "Ambiente", EditKind::Combo,
                                 {QStringLiteral("AMBOS"), QStringLiteral("CTRC"), QStringLiteral("COLETA")}),
                registers::campo("PagarEntrega", "Paga Entrega?", EditKind::Combo, simNao),
                registers::campo("RestringirCarregamento", "Bloquear Carregamento", EditKind::Combo,
                                 {QStringLiteral("SIM"), QStringLiteral("NAO"), QStringLiteral("FIM")}),
                registers::campo("TipoDeOcorrencia", "Tipo de Ocorrência", EditKind::Combo,
                                 {QStringLiteral("ADMINISTRATIVA"), QStringLiteral("OPERACIONAL")}),
                registers::campo("Responsavel", "Responsável", EditKind::Combo, {QStringLiteral("CLIENTE"), QStringLiteral("TRANSPORTE")}),
                registers::campo("RegistraAgendamento", "Registra Agendamento", EditKind::Combo, simNao)};
    return c;
}

// Tells whether the current row is the normal delivery of its series. A closed or empty set, or
// one whose query brings no Sistema column, gives false; findField is tested first so that
// fieldByName is not asked for a column that is absent.
bool ehEntregaNormal(data::ClientDataSet *ds)
{
    return ds->active() && !ds->isEmpty() && ds->findField(QStringLiteral("Sistema"))
           && ds->fieldByName(QStringLiteral("Sistema"))->asString().trimmed() == QLatin1String(consulta::SistemaDataDeEntrega);
}

// Cuts the key out of an item made by preencheSeries: "001-ENTREGA" gives "001". It relies on
// three-character series codes; a combo with no selection gives an empty string.
QString serieDoCombo(const QComboBox *combo) { return combo->currentText().left(3); }

} // namespace

// brokerOperacional is asked twice because the base class is built before m_operacional has a
// value.
TForm_Ocorrencia::TForm_Ocorrencia(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent)
    : RegisterScreen(configuracaoOcorrencia(brokerOperacional(operacional)), parent), m_operacional(brokerOperacional(operacional)),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    // The same object that configuracaoOcorrencia created, kept under its own name; the base class
    // works on it too, so closing or filtering it here shows in the base's grid and controls.
    ClientDataSet_Ocorrencia = dataSet();
    ClientDataSet_OcorrenciaSerie =
        registers::novoDataSet(this, "ClientDataSet_OcorrenciaSerie", m_operacional, QLatin1String(consulta::ProviderOcorrenciaSerie));
    ClientDataSet_Relatorio = registers::novoDataSet(this, "ClientDataSet_Relatorio", m_operacional, QStringLiteral("DataSetProvider_Geral"),
                                                     t(consulta::RelatorioDeOcorrencias));

    // the search page: the series and its notice
    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(t("Série da Ocorrência"), barra));
    ComboBox_Serie = new QComboBox(barra);
    ComboBox_Serie->setObjectName(QStringLiteral("ComboBox_Serie"));
    ComboBox_Serie->setMinimumWidth(260);
    h->addWidget(ComboBox_Serie);
    BitBtn_Ok = registers::novoBotao(barra, "BitBtn_Ok", QStringLiteral("OK"));
    h->addWidget(BitBtn_Ok);
    h->addStretch(1);
    Panel_EntregaNormal = new QLabel(gridPage());
    Panel_EntregaNormal->setObjectName(QStringLiteral("Panel_EntregaNormal"));
    Panel_EntregaNormal->setFrameShape(QFrame::StyledPanel);
    Panel_EntregaNormal->setMinimumHeight(24);
    // The bar goes above the grid and the notice below it. With another kind of layout the widgets
    // would exist but have no place on the page.
    if (auto *gl = qobject_cast<QVBoxLayout *>(gridPage()->layout())) {
        gl->insertWidget(0, barra);
        gl->addWidget(Panel_EntregaNormal);
    }
    connect(BitBtn_Ok, &QPushButton::clicked, this, &TForm_Ocorrencia::Pesquisar);

    // the edit page: the series as a look-up over the series, the normal-delivery mark
    DBLookupComboBox_Serie = new ui::DBLookupComboBox(editPage());
    DBLookupComboBox_Serie->setObjectName(QStringLiteral("DBLookupComboBox_Serie"));
    DBLookupComboBox_Serie->setDataField(ClientDataSet_Ocorrencia, QStringLiteral("SerieDaOcorrencia"));
    CheckBox_EntregaNormal = new QCheckBox(QStringLiteral("Entrega Normal"), editPage());
    CheckBox_EntregaNormal->setObjectName(QStringLiteral("CheckBox_EntregaNormal"));
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout())) {
        form->insertRow(0, t("Série"), DBLookupComboBox_Serie);
        form->addRow(QString(), CheckBox_EntregaNormal);
    }
    // Only a row being inserted takes the description, so leaving the look-up while browsing or
    // editing changes nothing. The look-up displays Descricao, hence its current text is the
    // series description that the grid shows as DescricaoSerie.
    ui::onFieldExit(DBLookupComboBox_Serie, [this] {
        data::ClientDataSet *ds = ClientDataSet_Ocorrencia;
        if (ds->state() != data::DataSetState::Insert || DBLookupComboBox_Serie->currentIndex() < 0)
            return;
        const QString texto = DBLookupComboBox_Serie->currentText();
        ds->fieldByName(QStringLiteral("DescricaoSerie"))->setValue(texto);
    });
    // The empty code is caught on leaving the control, but only during an insert; the focus is
    // sent back after the message.
    if (QWidget *codigo = control(QStringLiteral("CodigoDaOcorrencia")))
        ui::onFieldExit(codigo, [this, codigo] {
            data::ClientDataSet *ds = ClientDataSet_Ocorrencia;
            if (ds->state() != data::DataSetState::Insert)
                return;
            // The test below reads the field and not the control, so the typed text has to reach
            // the field first.
            registers::gravaOCampo(codigo);
            if (ds->fieldByName(QStringLiteral("CodigoDaOcorrencia"))->asString().trimmed().isEmpty()) {
                ui::showMessage(t("Digite o Cógigo da Ocorrencia!"));
                codigo->setFocus();
            }
        });
    // the check box follows the row; ticked by hand it posts the row as it stands
    const auto marca = [this] {
        // setChecked emits toggled when the state changes; the blocker keeps this refresh silent.
        QSignalBlocker b(CheckBox_EntregaNormal);
        CheckBox_EntregaNormal->setChecked(ehEntregaNormal(ClientDataSet_Ocorrencia));
    };
    // Two signals are needed: scrolled covers a move to another row, dataSetChanged covers new
    // contents while the cursor stays where it is.
    connect(ClientDataSet_Ocorrencia, &data::ClientDataSet::scrolled, this, marca);
    connect(ClientDataSet_Ocorrencia, &data::ClientDataSet::dataSetChanged, this, marca);
    // clicked comes from the user and not from setChecked, so the refresh in marca can't post a
    // row. Unticking by hand does nothing.
    connect(CheckBox_EntregaNormal, &QCheckBox::clicked, this, [this](bool marcado) {
        if (!marcado)
            return;
        if (ClientDataSet_Ocorrencia->isEditing())
            confirmar();
        QSignalBlocker b(CheckBox_EntregaNormal);
        CheckBox_EntregaNormal->setChecked(false);
    });
    // the three controls a new code fills itself; the code typed only while inserting
    registers::aposCadaAtualizacao(this, [this] {
        // Evaluated again at each refresh, so the rows reappear and the key controls lock as soon
        // as the insert ends.
        const bool inserindo = ClientDataSet_Ocorrencia->state() == data::DataSetState::Insert;
        auto *form = qobject_cast<QFormLayout *>(editPage()->layout());
        // setRowVisible hides the label together with its control; hiding the control alone would
        // leave the label behind.
        for (const char *campo : {"Ambiente", "PagarEntrega", "RestringirCarregamento"})
            if (QWidget *w = control(QLatin1String(campo)); w && form)
                form->setRowVisible(w, !inserindo);
        // The code and the series identify the row, so both can be changed only until it is first
        // posted.
        if (QWidget *w = control(QStringLiteral("CodigoDaOcorrencia")))
            w->setEnabled(inserindo);
        DBLookupComboBox_Serie->setEnabled(inserindo);
    });
    connect(this, &RegisterScreen::afterNew, this, [this] {
        data::ClientDataSet *ds = ClientDataSet_Ocorrencia;
        // These three rows are hidden while inserting, so their values have to be set here; the
        // user can change them later by editing the row.
        ds->fieldByName(QStringLiteral("Ambiente"))->setValue(QStringLiteral("AMBOS"));
        ds->fieldByName(QStringLiteral("PagarEntrega"))->setValue(QStringLiteral("NAO"));
        ds->fieldByName(QStringLiteral("RestringirCarregamento"))->setValue(QStringLiteral("NAO"));
        // The new code starts in the series chosen on the search page. For "001-ENTREGA" the key
        // is "001", and mid(4) skips the dash and leaves "ENTREGA".
        if (!ComboBox_Serie->currentText().isEmpty()) {
            ds->fieldByName(QStringLiteral("SerieDaOcorrencia"))->setValue(serieDoCombo(ComboBox_Serie));
            ds->fieldByName(QStringLiteral("DescricaoSerie"))->setValue(ComboBox_Serie->currentText().mid(4));
        }
        if (QWidget *w = control(QStringLiteral("CodigoDaOcorrencia")))
            w->setFocus();
    });
    // Replaces the plain question of the base class. A normal-delivery row gets a refusal and the
    // answer false before the user is asked anything.
    m_config.confirm = [this](const QString &pergunta) {
        if (ehEntregaNormal(ClientDataSet_Ocorrencia)) {
            ui::showMessage(t("Ocorrência não pode ser Excluida!"));
            return false;
        }
        return ui::askYesNo(pergunta);
    };
    // Hooked to the opening itself, so the notice is renewed whoever opens the set, the base class
    // included.
    ClientDataSet_Ocorrencia->afterOpen = [this](data::ClientDataSet &) { MostraEntregaNormal(); };

    // the report page
    TabSheet_Relatorio = new QWidget;
    TabSheet_Relatorio->setObjectName(QStringLiteral("TabSheet_Relatorio"));
    auto *vr = new QVBoxLayout(TabSheet_Relatorio);
    auto *hr = new QHBoxLayout;
    hr->addWidget(new QLabel(t("Escolha a Série da Ocorrência"), TabSheet_Relatorio));
    ComboBox_SerieRelatorio = new QComboBox(TabSheet_Relatorio);
    ComboBox_SerieRelatorio->setObjectName(QStringLiteral("ComboBox_SerieRelatorio"));
    ComboBox_SerieRelatorio->setMinimumWidth(260);
    hr->addWidget(ComboBox_SerieRelatorio);
    BitBtn_Pesquisar = registers::novoBotao(TabSheet_Relatorio, "BitBtn_Pesquisar", QStringLiteral("Pesquisar"));
    hr->addWidget(BitBtn_Pesquisar);
    hr->addStretch(1);
    vr->addLayout(hr);
    DBGrid_Relatorio = shell::CriaGradeConsulta(TabSheet_Relatorio, ClientDataSet_Relatorio,
                                                {{QStringLiteral("CodigoDaOcorrencia"), t("Código"), 90, {}},
                                                 {QStringLiteral("Descricao"), t("Descrição"), 320, {}},
                                                 {QStringLiteral("Ambiente"), QStringLiteral("Ambiente"), 70, {}},
                                                 {QStringLiteral("PagarEntrega"), QStringLiteral("Pagar Entrega"), 90, {}},
                                                 {QStringLiteral("RestringirCarregamento"), QStringLiteral("Bloquear"), 70, {}},
                                                 {QStringLiteral("Responsavel"), t("Responsável"), 90, {}}},
                                                QStringLiteral("DBGrid_Relatorio"));
    vr->addWidget(DBGrid_Relatorio, 1);
    pageControl()->addTab(TabSheet_Relatorio, t("Relatório Descrições de Ocorrências"));
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_Ocorrencia::PesquisarRelatorio);
    ToolButton_Imprimir = addToolButton(QStringLiteral("ToolButton_Imprimir"), QStringLiteral("Imprimir"), QStringLiteral("Imprimir"));
    ToolButton_Configurar = addToolButton(QStringLiteral("ToolButton_Configurar"), QStringLiteral("Configurar"), QStringLiteral("Configurar"));
    connect(ToolButton_Imprimir, &QToolButton::clicked, this, [this] { Imprimir(); });
    connect(ToolButton_Configurar, &QToolButton::clicked, this, [this] {
        QPrinter impressora;
        QPrintDialog dlg(&impressora, this);
        ui::runModal(dlg);
    });
    // Printing depends on the page in front and on the report's rows, so either change has to
    // renew the buttons.
    connect(pageControl(), &QTabWidget::currentChanged, this, &TForm_Ocorrencia::habilitaImpressao);
    connect(ClientDataSet_Relatorio, &data::ClientDataSet::dataSetChanged, this, &TForm_Ocorrencia::habilitaImpressao);
    // The first call puts the buttons in their disabled state, since the report set is still
    // closed.
    habilitaImpressao();
    // Comes last because it fills the two combos and the look-up, which must all have been
    // created.
    preencheSeries();
}

// Reads the series once and gives them to the search combo, the report combo and the edit page's
// look-up. If the read fails the message is shown and the combos keep what they had.
void TForm_Ocorrencia::preencheSeries()
{
    try {
        ClientDataSet_OcorrenciaSerie->close();
        ClientDataSet_OcorrenciaSerie->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    QStringList itens;
    // Each item is the trimmed code, a dash and the trimmed description; serieDoCombo and the
    // afterNew handler count characters in this format, so it can't change alone.
    for (ClientDataSet_OcorrenciaSerie->first(); !ClientDataSet_OcorrenciaSerie->eof(); ClientDataSet_OcorrenciaSerie->next())
        itens << ClientDataSet_OcorrenciaSerie->fieldByName(QStringLiteral("SerieDaOcorrencia"))->asString().trimmed() + u'-' +
                     ClientDataSet_OcorrenciaSerie->fieldByName(QStringLiteral("Descricao"))->asString().trimmed();
    // The first series is selected at once. With no series the index is -1 and the text empty,
    // which the two search methods answer with a request to choose one.
    for (QComboBox *c : {ComboBox_Serie, ComboBox_SerieRelatorio}) {
        c->clear();
        c->addItems(itens);
        c->setCurrentIndex(itens.isEmpty() ? -1 : 0);
    }
    // The look-up stores SerieDaOcorrencia and shows Descricao from this same set, which is
    // therefore left open.
    DBLookupComboBox_Serie->setListSource(ClientDataSet_OcorrenciaSerie, QStringLiteral("SerieDaOcorrencia"), QStringLiteral("Descricao"));
}

// Searches the codes of the chosen series. The notice is already renewed by afterOpen when the
// message about an empty result appears.
void TForm_Ocorrencia::Pesquisar()
{
    if (ComboBox_Serie->currentText().trimmed().isEmpty()) {
        ui::showMessage(t("Escolha uma Série para a Pesquisa!"));
        ComboBox_Serie->setFocus();
        return;
    }
    data::ClientDataSet *ds = ClientDataSet_Ocorrencia;
    // The set is closed and its old parameters dropped before the new text is put in, so that P0
    // is the only parameter the query receives.
    ds->close();
    ds->params().clear();
    ds->setCommandText(t(consulta::OcorrenciasDaSerie));
    ds->setParam(QStringLiteral("P0"), serieDoCombo(ComboBox_Serie));
    abre();
    // abre gives no result that is used here; whether the search worked is read from the state of
    // the set.
    if (!ds->active())
        return;
    if (ds->isEmpty())
        ui::showMessage(t("Nenhuma Ocorrência foi Encontrada"));
    else
        grid()->setFocus();
}

// Finds the series to look up, asks the server for its normal-delivery code and shows the outcome
// as text and colour.
void TForm_Ocorrencia::MostraEntregaNormal()
{
    data::ClientDataSet *ds = ClientDataSet_Ocorrencia;
    const bool linhas = ds->active() && !ds->isEmpty();
    // With rows, the series is that of the current row. After a search that found nothing it is
    // the combo's, for example "005"; before the first search there are no parameters, so the
    // series stays empty and no query is sent.
    const QString serie = linhas ? ds->fieldByName(QStringLiteral("SerieDaOcorrencia"))->asString().trimmed()
                                 : (ds->params().isEmpty() ? QString() : serieDoCombo(ComboBox_Serie));
    QString codigo, descricao;
    if (!serie.isEmpty()) {
        try {
            const data::DataPacket p =
                registers::consulta(m_operacional, t(consulta::EntregaNormalDaSerie),
                                    {{QStringLiteral("P0"), serie}, {QStringLiteral("P1"), QLatin1String(consulta::SistemaDataDeEntrega)}});
            // Columns are read by position: 1 is the code and 2 the description, so the order of
            // the select list in EntregaNormalDaSerie matters here.
            if (!p.rows.isEmpty()) {
                codigo = p.rows.first().value(1).toString().trimmed();
                descricao = p.rows.first().value(2).toString().trimmed();
            }
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    }
    // Also reached when the query failed or found nothing; the two texts are then empty and
    // avisoDeEntregaNormal decides what to say.
    m_aviso = avisoDeEntregaNormal(codigo, descricao, linhas);
    Panel_EntregaNormal->setText(m_aviso.texto);
    // A notice that is neither blue nor red clears the style sheet, so a former colour does not
    // linger.
    Panel_EntregaNormal->setStyleSheet(m_aviso.cor == CorDoAviso::Azul       ? QStringLiteral("color: blue;")
                                       : m_aviso.cor == CorDoAviso::Vermelho ? QStringLiteral("color: red;")
                                                                             : QString());
}

// Opens the report's own set, leaving the codes on the search page as they are.
void TForm_Ocorrencia::PesquisarRelatorio()
{
    if (ComboBox_SerieRelatorio->currentText().trimmed().isEmpty()) {
        ui::showMessage(t("Escolha uma Série de Ocorrência para Impressão!"));
        return;
    }
    const bool abriu = shell::AbreConsulta(*ClientDataSet_Relatorio, t(consulta::RelatorioDeOcorrencias),
                                           {{QStringLiteral("P0"), serieDoCombo(ComboBox_SerieRelatorio)}});
    // An opening that failed is kept apart from one that found nothing; the "no data" message
    // belongs to the second case alone.
    if (abriu && ClientDataSet_Relatorio->isEmpty())
        ui::showMessage(t("Série de Ocorrência não possui dados Cadastrado!"));
    habilitaImpressao();
}

void TForm_Ocorrencia::habilitaImpressao()
{
    // Activity is tested before emptiness, since a closed set has no rows to ask about.
    const bool pode = pageControl()->currentWidget() == TabSheet_Relatorio && ClientDataSet_Relatorio->active()
                      && !ClientDataSet_Relatorio->isEmpty();
    ToolButton_Imprimir->setEnabled(pode);
    ToolButton_Configurar->setEnabled(pode);
}

// Prints the rows already on the report page without searching again. The result is the page count
// from imprimeCatalogo, or 0 when there is nothing to print or the set-up is declined.
int TForm_Ocorrencia::Imprimir()
{
    data::ClientDataSet *ds = ClientDataSet_Relatorio;
    if (!ds->active() || ds->isEmpty())
        return 0;
    print::TextJob job(ajustesDoCatalogo());
    // The job is opened before its set-up is offered, so a refusal has to abandon it instead of
    // simply returning.
    job.open();
    if (!job.setup()) {
        job.abandon();
        return 0;
    }
    // The rows are copied first, so the printing routine works on a plain list and does not move
    // the dataset's cursor.
    QList<LinhaDoCatalogo> linhas;
    const auto texto = [ds](const char *c) { return ds->fieldByName(QLatin1String(c))->asString().trimmed(); };
    for (ds->first(); !ds->eof(); ds->next())
        linhas.append({texto("CodigoDaOcorrencia"), texto("Descricao"), texto("Ambiente"), texto("PagarEntrega"),
                       texto("RestringirCarregamento"), texto("Responsavel")});
    // The loop has left the cursor past the last row; the report grid goes back to the top.
    ds->first();
    const int paginas = imprimeCatalogo(
        job, {shell::Config().RazaoSocial, ComboBox_SerieRelatorio->currentText(), registers::DataDoServidor(m_licenca)},
        linhas);
    job.close();
    return paginas;
}

} // namespace cv::delivery
