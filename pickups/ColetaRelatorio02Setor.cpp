/*
 * Builds a screen that selects an origin branch's pickup orders by state, period, destination
 * branch and client, and puts them on a printed text page or in a spreadsheet. The widgets hold
 * the choices: filtro() reads them into one structure, consulta() sends that to the pickup server
 * and fetches the rows, and both Imprimir() and GerarPlanilha() start from that result. The
 * client's CNPJ is typed or found by name, and both routes go through leNomeDoCliente() for the
 * name shown beside it. Remote errors caught here become a message and end the action, while the
 * screen stays usable.
 */
#include "pickups/ColetaRelatorio02Setor.h"
#include "platform/ui/DateEdit.h"

#include "pickups/ConsultaClienteColeta.h"
#include "pickups/Consultas.h"
#include "pickups/Instalacao.h"
#include "pickups/RelatoriosDeColeta.h"
#include "pickups/TelaDeRelatorioDeColeta.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/office/Spreadsheet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cv::pickups {

using namespace relatorio;

namespace {

constexpr auto kSemRegistro = "Não há Registro de Coletas para esta Consulta";

// The button is created without a parent and gets one from addWidget(), so the layout must already
// be set on a widget. The four state buttons exclude each other only because they end up under the
// same parent, the group box. The caption is read as UTF-8 because it may hold accents, as in "Não
// Efetuadas".
QRadioButton *radioDoSetor(QHBoxLayout *l, const char *nome, const char *texto)
{
    auto *r = new QRadioButton(QString::fromUtf8(texto));
    r->setObjectName(QLatin1String(nome));
    l->addWidget(r);
    return r;
}

} // namespace

// Order matters here: the widgets are made first, the lists are filled next and the signals are
// connected last, so no handler runs while the screen is half built.
TForm_ColetaRelatorio02Setor::TForm_ColetaRelatorio02Setor(remote::ConnectionBroker *coleta, remote::ConnectionBroker *licenca,
                                                           QWidget *parent)
    : QWidget(parent), m_coleta(brokerDoRelatorioColeta(coleta)), m_licenca(brokerDoRelatorioLicenca(licenca))
{
    setObjectName(QStringLiteral("Form_ColetaRelatorio02Setor"));
    setWindowTitle(QString::fromUtf8("Relatório de Coletas não Efetuadas"));
    // Closing the form deletes it, so it has to be created with new, and a pointer kept elsewhere
    // is invalid after the close.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ToolButton_Imprimir = botaoDoRelatorio(barra, "ToolButton_Imprimir", QStringLiteral("Imprimir"));
    ToolButton_Excel = botaoDoRelatorio(barra, "ToolButton_Excel", QStringLiteral("Gerar Planilha Excel"));
    ToolButton_Ajuda = botaoDoRelatorio(barra, "ToolButton_Ajuda", QStringLiteral("Ajuda"));
    ToolButton_Fechar = botaoDoRelatorio(barra, "ToolButton_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch();
    raiz->addLayout(barra);

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Filial de Origem")), 0, 0);
    ComboBox_FilialOrigem = new QComboBox;
    ComboBox_FilialOrigem->setObjectName(QStringLiteral("ComboBox_FilialOrigem"));
    g->addWidget(ComboBox_FilialOrigem, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Filial Destino")), 0, 2);
    ComboBox_FilialDestino = new QComboBox;
    ComboBox_FilialDestino->setObjectName(QStringLiteral("ComboBox_FilialDestino"));
    g->addWidget(ComboBox_FilialDestino, 0, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Ordenar pôr:")), 1, 0);
    ComboBox_Ordem = new QComboBox;
    ComboBox_Ordem->setObjectName(QStringLiteral("ComboBox_Ordem"));
    // filtro() casts the index of the chosen entry straight to OrdemDoSetor, so these entries must
    // stay in the order of that enumeration. Adding or moving one here changes what the server is
    // asked for.
    ComboBox_Ordem->addItems({QStringLiteral("Coleta"), QStringLiteral("Remetente"), QString::fromUtf8("Destinatário"), QStringLiteral("Setor"),
                              QStringLiteral("Bairro")});
    g->addWidget(ComboBox_Ordem, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Tipo de Movimento")), 1, 2);
    ComboBox_TipoDeMovimento = new QComboBox;
    ComboBox_TipoDeMovimento->setObjectName(QStringLiteral("ComboBox_TipoDeMovimento"));
    ComboBox_TipoDeMovimento->addItems({QStringLiteral("Todos os Clientes"), QStringLiteral("Um Remetente"), QString::fromUtf8("Um Destinatário")});
    g->addWidget(ComboBox_TipoDeMovimento, 1, 3);
    raiz->addLayout(g);

    Panel_Cliente = new QWidget;
    Panel_Cliente->setObjectName(QStringLiteral("Panel_Cliente"));
    auto *pc = new QGridLayout(Panel_Cliente);
    pc->setContentsMargins(0, 0, 0, 0);
    pc->addWidget(new QLabel(QStringLiteral("Cnpj Remetente")), 0, 0);
    MaskEdit_Cnpj = new ui::MaskEdit;
    MaskEdit_Cnpj->setObjectName(QStringLiteral("MaskEdit_Cnpj"));
    MaskEdit_Cnpj->setEditMask(QLatin1String(ui::masks::Cnpj));
    MaskEdit_Cnpj->setCnpjCpf(true);
    pc->addWidget(MaskEdit_Cnpj, 0, 1);
    pc->addWidget(new QLabel(QString::fromUtf8("Razão Social")), 0, 2);
    Edit_RazaoSocial = new QLineEdit;
    Edit_RazaoSocial->setObjectName(QStringLiteral("Edit_RazaoSocial"));
    Edit_RazaoSocial->setReadOnly(true);
    // The name is only filled in by leNomeDoCliente(). Without a focus policy, Tab skips it.
    Edit_RazaoSocial->setFocusPolicy(Qt::NoFocus);
    pc->addWidget(Edit_RazaoSocial, 0, 3);
    // The "#" target leads nowhere; it only makes the text a link, so that the label emits
    // linkActivated, which is connected below.
    Label_Pesquisar = new QLabel(QStringLiteral("<a href=\"#\">Não lembro o Cnpj e quero pesquisar pelo Nome do Cliente</a>"));
    Label_Pesquisar->setObjectName(QStringLiteral("Label_Pesquisar"));
    pc->addWidget(Label_Pesquisar, 1, 1, 1, 3);
    pc->setColumnStretch(3, 1);
    Panel_Cliente->setVisible(false);
    raiz->addWidget(Panel_Cliente);

    auto *filtros = new QGroupBox;
    auto *fl = new QHBoxLayout(filtros);
    RadioButton_NaoEfetuadas = radioDoSetor(fl, "RadioButton_NaoEfetuadas", "Não Efetuadas");
    RadioButton_Canceladas = radioDoSetor(fl, "RadioButton_Canceladas", "Canceladas");
    RadioButton_Efetuadas = radioDoSetor(fl, "RadioButton_Efetuadas", "Efetuadas");
    RadioButton_Todas = radioDoSetor(fl, "RadioButton_Todas", "Todas as Situações");
    // setChecked() does not emit clicked, so this start value does not run filtroClicado(). It
    // agrees with the period panel, which starts hidden.
    RadioButton_NaoEfetuadas->setChecked(true);
    raiz->addWidget(filtros);

    Panel_Periodo = new QWidget;
    Panel_Periodo->setObjectName(QStringLiteral("Panel_Periodo"));
    auto *pp = new QHBoxLayout(Panel_Periodo);
    pp->setContentsMargins(0, 0, 0, 0);
    pp->addWidget(new QLabel(QString::fromUtf8("Período de")));
    // Both dates start at today, so the period covers a single day until the user changes it.
    DateEdit_Inicio = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    pp->addWidget(DateEdit_Inicio);
    pp->addWidget(new QLabel(QString::fromUtf8("até")));
    DateEdit_Fim = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    pp->addWidget(DateEdit_Fim);
    pp->addStretch();
    for (QDateEdit *d : {DateEdit_Inicio, DateEdit_Fim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    Panel_Periodo->setVisible(false);
    raiz->addWidget(Panel_Periodo);

    auto *modelo = new QHBoxLayout;
    Label_Modelo = new QLabel(QString::fromUtf8("Modelo do Relatório"));
    Label_Modelo->setObjectName(QStringLiteral("Label_Modelo"));
    CheckBox_CidadeUf = new QCheckBox(QStringLiteral("Imprimir a Cidade e Uf Destino?"));
    CheckBox_CidadeUf->setObjectName(QStringLiteral("CheckBox_CidadeUf"));
    modelo->addWidget(Label_Modelo);
    modelo->addWidget(CheckBox_CidadeUf);
    modelo->addStretch();
    raiz->addLayout(modelo);
    const QString nome = shell::Config().NomeFantasia;
    // The start value depends on the installation's trade name. It lasts until the first click on
    // a state button, since filtroClicado() clears the box.
    CheckBox_CidadeUf->setChecked(!instalacao::relatorioDeColetasSemCidadeDestinoNoInicio(nome));
    // With this layout the user gets no choice of model, so the label and the box are hidden. The
    // box keeps its value, and Imprimir() still hands it to layoutDoSetor() together with the same
    // installation test.
    if (instalacao::relatorioDeColetasComPlaca(nome)) {
        Label_Modelo->setVisible(false);
        CheckBox_CidadeUf->setVisible(false);
    }

    ProgressBar = new QProgressBar;
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    raiz->addWidget(ProgressBar);
    raiz->addStretch();

    // A failure to read the branches is reported, but the screen still opens. The list is fetched
    // once, before either box is filled, so on an error both stay empty.
    try {
        const bool todas = listaOutrasFiliaisNoSetor(shell::Config().Nivel);
        const QStringList filiais = filiaisDoRelatorio(*m_coleta, todas, QStringLiteral("-"));
        ComboBox_FilialOrigem->addItems(filiais);
        ComboBox_FilialDestino->addItems(filiais);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Added outside the try block so that it is present even when the branches could not be read.
    // It must remain the last entry, because filtro() recognises it by position and not by its
    // text.
    ComboBox_FilialDestino->addItem(QStringLiteral("Todas as Filiais"));
    // With no branches the origin has no current entry, and filtro() then sends an empty origin.
    // The destination can use index 0 in any case, as it holds at least the entry for all
    // branches.
    ComboBox_FilialOrigem->setCurrentIndex(ComboBox_FilialOrigem->count() > 0 ? 0 : -1);
    ComboBox_FilialDestino->setCurrentIndex(0);

    // The look-up is held in a replaceable function and called only on a click, so a test can put
    // in its own after construction.
    pesquisaCliente = [](const QString &campo, const QString &texto, const QString &titulo, const QString &edita, const QString &aguarda) {
        return PesquisaClienteDaColeta(campo, texto, titulo, edita, aguarda);
    };
    // clicked is used rather than toggled: toggled would also fire for the button that loses its
    // mark, and for changes made by code.
    for (QRadioButton *r : {RadioButton_NaoEfetuadas, RadioButton_Canceladas, RadioButton_Efetuadas, RadioButton_Todas})
        connect(r, &QRadioButton::clicked, this, [this, r] { filtroClicado(r); });
    connect(ComboBox_TipoDeMovimento, &QComboBox::currentIndexChanged, this, [this] { tipoDeMovimento(); });
    ui::onFieldExit(MaskEdit_Cnpj, [this] { MaskEdit_CnpjExit(); });
    connect(Label_Pesquisar, &QLabel::linkActivated, this, [this] { Label_PesquisarClick(); });
    connect(ToolButton_Imprimir, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(ToolButton_Excel, &QPushButton::clicked, this, [this] { GerarPlanilha(); });
    connect(ToolButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // One function serves both the help button and the help key, so they open the same topic.
    const auto ajuda = [] { shell::AbreAjuda(QStringLiteral("CarroveloxColeta"), QStringLiteral("RelColetasNaoEfetuadas")); };
    connect(ToolButton_Ajuda, &QPushButton::clicked, this, ajuda);
    shell::TeclaDeAjuda(this, ajuda);
    new TeclasDoRelatorio(this);
    resize(760, 320);
}

void TForm_ColetaRelatorio02Setor::filtroClicado(QRadioButton *r)
{
    // The period is offered for every state except the orders not yet carried out. The button is
    // compared by pointer, so the handler needs no text or index.
    const bool periodo = r != RadioButton_NaoEfetuadas;
    Panel_Periodo->setVisible(periodo);
    if (periodo)
        DateEdit_Inicio->setFocus();
    // Any click on a state button clears this box, the one for orders not carried out included. A
    // user who wants the city and state printed ticks it after choosing the state.
    CheckBox_CidadeUf->setChecked(false);
}

void TForm_ColetaRelatorio02Setor::tipoDeMovimento()
{
    // Going back to all clients hides the panel but leaves the CNPJ in its field. filtro() blanks
    // it for that choice, so the hidden value does not narrow the search.
    const bool cliente = ComboBox_TipoDeMovimento->currentIndex() > 0;
    Panel_Cliente->setVisible(cliente);
    if (cliente)
        MaskEdit_Cnpj->setFocus();
}

void TForm_ColetaRelatorio02Setor::MaskEdit_CnpjExit()
{
    // The edit mask decides what counts as empty, since a masked field may hold only its fixed
    // characters. An empty CNPJ sends the focus back and ends here, without asking the server.
    if (MaskEdit_Cnpj->editMask().isEmpty(MaskEdit_Cnpj->value())) {
        ui::showMessage(QStringLiteral("Informe o Cnpj do Cliente..."));
        MaskEdit_Cnpj->setFocus();
        return;
    }
    // Must come before the look-up, which reads the field again through value() and so searches
    // for the finished number, not the text as typed.
    MaskEdit_Cnpj->finishTyping();
    leNomeDoCliente();
}

void TForm_ColetaRelatorio02Setor::leNomeDoCliente()
{
    // Cleared before the query so that a failure or an unknown client cannot leave the previous
    // client's name beside the new CNPJ. Imprimir() copies this field into the page header.
    Edit_RazaoSocial->clear();
    try {
        // Here consulta is the namespace with the query texts, although the class has a method of
        // the same name: a name before :: is looked up only among namespaces and types.
        const auto r = m_coleta->open(data::OpenRequest{QStringLiteral("DataSetProvider_Geral"), QLatin1String(consulta::NomeDoCliente),
                                                        {data::Param{QStringLiteral("Cnpj"), MaskEdit_Cnpj->value()}}, -1});
        if (!r.packet.rows.isEmpty()) {
            Edit_RazaoSocial->setText(r.packet.rows.first().value(0).toString().trimmed());
            return;
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // Reached only when the query worked but returned no row. A remote error has already shown its
    // own message and returned, so the two cases are not mixed up.
    ui::showMessage(QString::fromUtf8("Cliente não Cadastrado"));
    MaskEdit_Cnpj->setFocus();
}

void TForm_ColetaRelatorio02Setor::Label_PesquisarClick()
{
    const QString cnpj = pesquisaCliente(QString::fromUtf8("RAZÃO SOCIAL"), MaskEdit_Cnpj->value().trimmed(),
                                         QStringLiteral("Consultando Remetente"), QStringLiteral("SIM"), QStringLiteral("SIM"))
                             .trimmed();
    // a CPF comes back in its own mask
    const bool cpf = cnpj.size() == 14 && cnpj.at(11) == u'-';
    // The mask is changed before the value is set, so that the number goes into a field of its own
    // format.
    MaskEdit_Cnpj->setEditMask(QLatin1String(cpf ? ui::masks::Cpf : ui::masks::Cnpj));
    MaskEdit_Cnpj->setValue(cnpj);
    leNomeDoCliente();
    RadioButton_NaoEfetuadas->setFocus();
}

FiltroDoSetor TForm_ColetaRelatorio02Setor::filtro() const
{
    FiltroDoSetor f;
    f.filialOrigem = ComboBox_FilialOrigem->currentText().left(2);
    // The last entry means all branches and is sent as an empty destination. With three branches
    // the count is 4 and index 3 is that entry; when no branch was read the count is 1 and index 0
    // is.
    const bool todas = ComboBox_FilialDestino->currentIndex() == ComboBox_FilialDestino->count() - 1;
    f.filialDestino = todas ? QString() : ComboBox_FilialDestino->currentText().left(2);
    // A box without a current entry gives -1, which qMax turns into 0, the first entry, so the
    // cast never gets a negative value.
    f.ordem = OrdemDoSetor(qMax(0, ComboBox_Ordem->currentIndex()));
    f.movimento = Movimento(qMax(0, ComboBox_TipoDeMovimento->currentIndex()));
    f.cnpj = f.movimento == Movimento::TodosOsClientes ? QString() : MaskEdit_Cnpj->value().trimmed();
    // When the button for orders not carried out is marked, no branch applies and the state keeps
    // the default of FiltroDoSetor.
    if (RadioButton_Canceladas->isChecked())
        f.situacao = Situacao::Canceladas;
    else if (RadioButton_Efetuadas->isChecked())
        f.situacao = Situacao::Efetuadas;
    else if (RadioButton_Todas->isChecked())
        f.situacao = Situacao::Todas;
    // The dates are filled in even while the period panel is hidden.
    f.inicio = DateEdit_Inicio->date();
    f.fim = DateEdit_Fim->date();
    return f;
}

// Runs the search for both the printout and the spreadsheet. An empty result has already been
// explained to the user, so the callers just return false.
std::optional<data::DataPacket> TForm_ColetaRelatorio02Setor::consulta()
{
    data::DataPacket linhas;
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Coleta..."));
    try {
        remote::Args a;
        for (const QVariant &v : filtro().argumentos())
            a << remote::Arg(v);
        // The filter travels only with this call. The data set opened below carries no parameters
        // of its own, so it must come after the call and use the same connection.
        m_coleta->appServer().call(QLatin1String(MetodoColetasDoSetor), a);
        data::ClientDataSet ds;
        ds.setRemoteServer(m_coleta);
        ds.setProviderName(QLatin1String(ProviderRelatorio));
        ds.setPacketRecords(-1);
        ds.open();
        linhas = ds.data();
    } catch (const data::RemoteError &e) {
        // The waiting notice is closed before the message on this path and again after the try
        // block on the normal one, so it does not stay up behind a message.
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return std::nullopt;
    }
    shell::FechaProcessa();
    // This runs before the empty check, hence the minimum of 1: a QProgressBar with both limits at
    // 0 shows a busy animation instead of an empty bar.
    ProgressBar->setMaximum(qMax(1, int(linhas.rows.size())));
    ProgressBar->setValue(0);
    if (linhas.rows.isEmpty()) {
        ui::showMessage(QString::fromUtf8(kSemRegistro));
        return std::nullopt;
    }
    return linhas;
}

bool TForm_ColetaRelatorio02Setor::Imprimir()
{
    const std::optional<data::DataPacket> linhas = consulta();
    if (!linhas)
        return false;
    QDate hoje;
    // The date comes from the license server and not from this computer. It is read before the job
    // is opened, so a failure here leaves no print job behind.
    try {
        hoje = dataDoServidorDoRelatorio(*m_licenca);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    print::TextJob job(configuracaoDoSetor());
    job.open();
    const shell::TConfig &config = shell::Config();
    const Layout layout = layoutDoSetor(instalacao::relatorioDeColetasComPlaca(config.NomeFantasia), CheckBox_CidadeUf->isChecked());
    CabecalhoDoSetor c;
    c.empresa = config.RazaoSocial;
    c.impressoEm = hoje;
    c.origem = ComboBox_FilialOrigem->currentText();
    c.destino = ComboBox_FilialDestino->currentText();
    c.movimento = ComboBox_TipoDeMovimento->currentText();
    c.cnpj = MaskEdit_Cnpj->value();
    c.razaoSocial = Edit_RazaoSocial->text();
    // isHidden() tells whether the panel itself was hidden, while isVisible() would also be false
    // when the form is not on screen.
    c.mostraPeriodo = !Panel_Periodo->isHidden();
    c.inicio = DateEdit_Inicio->date();
    c.fim = DateEdit_Fim->date();
    c.ordem = ComboBox_Ordem->currentText();
    c.situacao = filtro().situacao;
    // Only these two states put their caption in the header; for the other two the legend keeps
    // its default.
    for (QRadioButton *r : {RadioButton_Canceladas, RadioButton_Efetuadas})
        if (r->isChecked())
            c.legendaDaSituacao = r->text();
    // The callback moves the bar one step at a time towards the maximum set in consulta(). User
    // input is held back while events are processed, so the bar repaints but a click cannot change
    // the choices, start a second run or close the form during printing.
    imprimeColetasDoSetor(job, *linhas, c, layout, [this] {
        ProgressBar->setValue(ProgressBar->value() + 1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    return job.close();
}

bool TForm_ColetaRelatorio02Setor::GerarPlanilha()
{
    const std::optional<data::DataPacket> linhas = consulta();
    if (!linhas)
        return false;
    const QString pasta = os::installSubFolder(QStringLiteral("Planilhas/Coleta"));
    // Asked after the search, so the user is not asked about a file when there are no rows.
    // Declining also returns false, just as a failure does.
    if (!ui::askYesNo(QStringLiteral("Deseja gerar uma Planilha Excel destes Dados?")))
        return false;
    const QString arquivo = arquivoDaPlanilha(pasta);
    try {
        office::writeXlsx(arquivo, {planilhaDeColetas(*linhas)});
    } catch (const office::SpreadsheetError &) {
        ui::showMessage(mensagemDaPlanilhaAberta(pasta));
        return false;
    }
    office::openWithDesktop(arquivo);   // no program to open it with is no failure of the export
    return true;
}

} // namespace cv::pickups
