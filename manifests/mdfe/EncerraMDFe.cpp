/*
 * Lists authorised manifests that are still open and sends the closing event for the selected one.
 * The three searches share lista(), which fills one dataset whose current row is what closing,
 * viewing and the XML tab read. Encerrar checks that row, has either the server or the local
 * component send the event, reads the answer and changes the row in memory only after SEFAZ has
 * accepted it. Corrigir walks a second dataset of manifests without a protocol, hands SEFAZ's
 * answer for each to the server and ends in a new search by plate. The constructor decides once
 * which side sends.
 */
#include "manifests/mdfe/EncerraMDFe.h"
#include "registers/RegrasFrota.h"
#include "manifests/mdfe/ComponenteDoMDFe.h"
#include "shell/Conexao.h"

#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "fiscaldocs/cte_mdfe/ExcecoesMDFe.h"
#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/mdfe/EnvioDeMDFeRegras.h"
#include "manifests/mdfe/RespostaDoMDFe.h"
#include "manifests/ControlesDaViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/IniFile.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/HostIni.h"
#include "shell/Processa.h"
#include "shell/Validacao.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace cv::manifests::mdfe {

using data::ClientDataSet;

namespace {

// Value of the Sped column in SpedErros. Both the list's join and the status look-up in Encerrar
// bind it as :Sped, so that a code is described from the MDF-e rows and not from another
// document's rows with the same number.
const QString kSpedDoEncerramento = QStringLiteral("MDF-e");

// Returns the pointer with its own type, so a widget can be created, named and assigned to its
// member in one expression. The name is what QObject::findChild looks for.
template <class W> W *nomeadoNoEncerramento(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

void erroDoEncerramento(const QString &texto) { ui::messageBox(texto, {}, ui::MessageButtons::Ok, ui::MessageIcon::Error); }

// The typed exceptions are tried first because they carry their text as a QString; what() is the
// fallback and is read as UTF-8. The CT-e family is tested too, since this screen also calls a
// TfdCTe for the state code.
QString mensagemDoEncerramento(const std::exception &e)
{
    if (const auto *r = dynamic_cast<const data::RemoteError *>(&e))
        return r->message();
    if (const auto *f = dynamic_cast<const fiscal::mdfe::EfdMDFeBaseException *>(&e))
        return f->message();
    if (const auto *c = dynamic_cast<const fiscal::EfdCTeBaseException *>(&e))
        return c->message();
    return QString::fromUtf8(e.what());
}

// The lists' statement; the condition follows "where".
QString selecaoDoEncerramento(const QString &condicao)
{
    // The joins on driver, status, city and branch are left joins, so a manifest stays listed with
    // those columns null when the related row does not exist. Trips without a manifest still drop
    // out, because each condition used here tests VM.Serie. The condition is pasted into the text,
    // so it must be constant SQL with named parameters; user input goes in through setParam.
    return QStringLiteral(
               "Select V.Filial,V.NumeroDaViagem ,V.Placa ,V.Motorista ,V.Emissao,VM.Manifesto,VM.FilialDestino,VM.Situacao,"
               "VM.CidadeDestino,VM.UfDestino,VM.CodigoDoErroMDFe,VM.DAMDFE,VM.NumeroDoLote,VM.NumeroDoRecibo,"
               "VM.NumeroDoProtocolo,VM.XML_MDFe, MP.Nome, SE.DescricaoDoErro,C.CodigoIBGE, F.Sigla from Viagem V left join "
               "ViagemManifesto VM on (V.Filial=VM.Filial and V.NumeroDaViagem=VM.NumeroDaViagem) left join "
               "MotoristaProprietario MP on (V.Motorista=MP.CnpjCpf) left join SpedErros SE on "
               "(VM.CodigoDoErroMDFe=SE.CodigoDoErro and SE.Sped=:Sped) left join Cidade C on (VM.CidadeDestino=C.Cidade "
               "and VM.UfDestino=C.Uf) left join Filial F on (VM.FilialDestino=F.Filial) where ")
           + condicao + QStringLiteral(" order by  V.Filial,V.NumeroDaViagem ");
}

} // namespace

QString enderecoDoPortalDeMDFe()
{
    return os::IniFile(shell::caminhoDoHostIni())
        .readString(QStringLiteral("MDFe"), QStringLiteral("PortalNaoEncerrados"),
                    QStringLiteral("https://dfe-portal.svrs.rs.gov.br/Mdfe/ConsultaNaoEncerrados"));
}

// The brokers are resolved in the initialiser list, before the datasets that are bound to them.
// The replaceable functions are assigned near the end, and the component is prepared from the
// operational broker last, before the question of who holds the certificate is settled.
TForm_EncerraMDFe::TForm_EncerraMDFe(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca)), m_mdfe(std::make_unique<fiscal::mdfe::TfdMDFe>()),
      m_cte(std::make_unique<fiscal::TfdCTe>())
{
    setObjectName(QStringLiteral("Form_EncerraMDFe"));
    setWindowTitle(QStringLiteral("Encerramento de MDF-e"));
    // Closing the window deletes it, so it has to live on the heap and no pointer to it may be
    // kept past close().
    setAttribute(Qt::WA_DeleteOnClose);

    // Each dataset is a child of the form and is destroyed with it; only the broker differs
    // between them.
    auto novo = [this](const char *nome, remote::ConnectionBroker *broker) {
        auto *ds = new ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setRemoteServer(broker);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return ds;
    };
    // The list is read through the licence broker, the same one that receives the closing calls.
    // The status texts and the search for lost protocols go through the operational one.
    ClientDataSet_EncerrarMDFe = novo("ClientDataSet_EncerrarMDFe", m_licenca);
    ClientDataSet_Status = novo("ClientDataSet_Status", m_operacional);
    ClientDataSet_PesquisaMDFeErro = novo("ClientDataSet_PesquisaMDFeErro", m_operacional);
    ClientDataSet_Geral = novo("ClientDataSet_Geral", m_operacional);

    auto *raiz = new QVBoxLayout(this);
    dxBarManager = nomeadoNoEncerramento(new QToolBar(this), "dxBarManager");
    raiz->addWidget(dxBarManager);
    auto acao = [this](const char *nome, const QString &texto) {
        QAction *a = dxBarManager->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    dxBarButton_Enviar = acao("dxBarButton_Enviar", QStringLiteral("Encerrar de MDF-e"));
    dxBarButton_VisualizarMDFe = acao("dxBarButton_VisualizarMDFe", QStringLiteral("Visualizar MDF-e"));
    dxBarButton_Correcao = acao("dxBarButton_Correcao", QStringLiteral("Corrigir Encerramento de MDF-e"));
    dxBarButton_Fechar = acao("dxBarButton_Fechar", QStringLiteral("&Fechar"));

    auto *busca = new QHBoxLayout;
    raiz->addLayout(busca);
    busca->addWidget(new QLabel(QStringLiteral("Placa"), this));
    MaskEdit_Placa = nomeadoNoEncerramento(new QLineEdit(this), "MaskEdit_Placa");
    MaskEdit_Placa->setInputMask(QLatin1String(registers::MascaraQtDePlaca));
    MaskEdit_Placa->setMaximumWidth(110);
    busca->addWidget(MaskEdit_Placa);
    RzBitBtn_Enviar = nomeadoNoEncerramento(new QPushButton(QStringLiteral("Pesquisar"), this), "RzBitBtn_Enviar");
    RzBitBtn1 = nomeadoNoEncerramento(new QPushButton(QString::fromUtf8("Listar todos MDF-e's não Encerrados desta Filial"), this),
                                      "RzBitBtn1");
    RzBitBtn2 = nomeadoNoEncerramento(
        new QPushButton(QString::fromUtf8("Listar todos MDF-e's não Encerrados de todas as Filiais"), this), "RzBitBtn2");
    busca->addWidget(RzBitBtn_Enviar);
    busca->addWidget(RzBitBtn1);
    busca->addWidget(RzBitBtn2);
    busca->addStretch();
    Label_Portal = nomeadoNoEncerramento(new QLabel(this), "Label_Portal");
    // The address is escaped because it lands inside an HTML attribute: an & in a query string
    // becomes &amp; and a quote cannot end the href early. With an empty setting the label is
    // disabled, so there is no link to click.
    const QString portal = enderecoDoPortalDeMDFe();
    Label_Portal->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                              .arg(portal.toHtmlEscaped(), QString::fromUtf8("Consulta de MDF-e(s) não encerrado")));
    Label_Portal->setEnabled(!portal.isEmpty());
    busca->addWidget(Label_Portal);

    auto *divisao = new QSplitter(Qt::Vertical, this);
    raiz->addWidget(divisao, 1);
    DBGrid_MDFe = registers::novaGrade(divisao, "DBGrid_MDFe", ClientDataSet_EncerrarMDFe,
                                       {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                                        {QStringLiteral("NumeroDaViagem"), QStringLiteral("Viagem"), 80, {}},
                                        {QStringLiteral("Manifesto"), QStringLiteral("Manifesto"), 80, {}},
                                        {QStringLiteral("Emissao"), QString::fromUtf8("Emissão"), 90, {}},
                                        {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                        {QStringLiteral("Nome"), QStringLiteral("Motorista"), 200, {}},
                                        {QStringLiteral("Sigla"), QStringLiteral("Destino"), 60, {}},
                                        {QStringLiteral("CidadeDestino"), QStringLiteral("Cidade"), 140, {}},
                                        {QStringLiteral("UfDestino"), QStringLiteral("UF"), 30, {}},
                                        {QStringLiteral("DAMDFE"), QStringLiteral("DAMDFE"), 300, {}},
                                        {QStringLiteral("NumeroDoProtocolo"), QStringLiteral("Protocolo"), 120, {}},
                                        {QStringLiteral("DescricaoDoErro"), QStringLiteral("Status"), 240, {}}},
                                       registers::LinhaAtual::PelaSelecao);
    auto *abas = new QTabWidget(divisao);
    // The three text tabs are read-only for the user but not just for show: CapturaValor parses
    // what mmoLog holds at that moment.
    auto texto = [abas](const char *nome, const QString &titulo) {
        auto *t = nomeadoNoEncerramento(new QPlainTextEdit(abas), nome);
        t->setReadOnly(true);
        abas->addTab(t, titulo);
        return t;
    };
    mFmtOutput = texto("mFmtOutput", QStringLiteral("XML Retorno"));
    mmoLog = texto("mmoLog", QStringLiteral("Log"));
    DBMemo_XMLMDFe = texto("DBMemo_XMLMDFe", QStringLiteral("XML MDF-e"));
    auto *captura = new QHBoxLayout;
    raiz->addLayout(captura);
    btnCapturaValor = nomeadoNoEncerramento(new QPushButton(QStringLiteral("Capturar Valor"), this), "btnCapturaValor");
    edtProtocolo = nomeadoNoEncerramento(new QLineEdit(this), "edtProtocolo");
    edtProtocolo->setReadOnly(true);
    captura->addWidget(btnCapturaValor);
    captura->addWidget(edtProtocolo);
    captura->addStretch();

    connect(dxBarButton_Enviar, &QAction::triggered, this, &TForm_EncerraMDFe::Encerrar);
    connect(dxBarButton_VisualizarMDFe, &QAction::triggered, this, &TForm_EncerraMDFe::Visualizar);
    connect(dxBarButton_Correcao, &QAction::triggered, this, &TForm_EncerraMDFe::Corrigir);
    connect(dxBarButton_Fechar, &QAction::triggered, this, &QWidget::close);
    connect(RzBitBtn_Enviar, &QPushButton::clicked, this, &TForm_EncerraMDFe::Pesquisar);
    connect(RzBitBtn1, &QPushButton::clicked, this, &TForm_EncerraMDFe::ListarDestaFilial);
    connect(RzBitBtn2, &QPushButton::clicked, this, &TForm_EncerraMDFe::ListarTodasAsFiliais);
    connect(btnCapturaValor, &QPushButton::clicked, this, &TForm_EncerraMDFe::CapturaValor);
    // QLabel emits linkActivated instead of opening the link itself, as its own opening of
    // external links is off by default. The lambda looks abreEndereco up at the click, so it can
    // be connected before the member is assigned below, and a replacement put there later is used
    // as well.
    connect(Label_Portal, &QLabel::linkActivated, this, [this](const QString &endereco) { abreEndereco(endereco); });
    // Keeps the XML tab on the current row as the cursor moves. lista() fills it again after
    // opening, so the tab does not depend on a scroll signal for the first row.
    connect(ClientDataSet_EncerrarMDFe, &ClientDataSet::scrolled, this,
            [this] { DBMemo_XMLMDFe->setPlainText(campo("XML_MDFe")); });
    shell::TeclaDeAjuda(this);

    // The support files and the page renderer are installed before the component is asked to draw.
    // The lambda captures the form and its component, so it must not be called after the form is
    // gone.
    visualizaDamdfe = [this](const QString &xml) {
        fiscal::InstalarArquivosDoCTe();
        fiscal::InstalarRenderizadorDePaginas();
        m_mdfe->VisualizarMDFe(xml);
    };
    abreEndereco = [](const QString &endereco) { QDesktopServices::openUrl(QUrl(endereco)); };

    // the component as the sending screen sets it up, from the session
    preparaComponenteDoMDFe(*m_mdfe, m_operacional);
    // A valid expiry date from the server means the branch's certificate is kept there, and
    // Encerrar then leaves sending to the server. The answer is read once, at opening; a
    // certificate stored on the server later is noticed by the next window.
    m_noServidor = shell::validadeDoCertificadoNoServidor(m_licenca).isValid();
}

// Defined here and not in the header, where TfdMDFe and TfdCTe are only forward declared:
// unique_ptr needs the complete types to delete them.
TForm_EncerraMDFe::~TForm_EncerraMDFe() = default;

QString TForm_EncerraMDFe::campo(const char *nome) const { return textoDaLinha(ClientDataSet_EncerrarMDFe, nome); }

// Indentation is a convenience, so a text the formatter rejects is shown as it came. The answer
// reaches the screen even when it is not well-formed XML.
void TForm_EncerraMDFe::mostraXml(const QString &xml)
{
    QString formatado = xml;
    try {
        formatado = fiscal::FormatarXml(xml);
    } catch (const std::exception &) {
    }
    mFmtOutput->setPlainText(formatado);
}

// Builds the condition for the mode, runs the shared statement and remembers the mode so that
// Encerrar can repeat the same list after a rejection.
void TForm_EncerraMDFe::lista(Lista qual)
{
    QString condicao;
    // These three are bound in every mode, since the statement uses :Sped and all conditions use
    // the series and the code. Only "100" is asked for, so manifests that are closed, cancelled or
    // not yet authorised stay out. The plate and branch modes each append one more.
    data::Params params{{QStringLiteral("Sped"), kSpedDoEncerramento},
                        {QStringLiteral("Serie"), QLatin1String(SerieMDFe)},
                        {QStringLiteral("CodigoDoErroMDFe"), QStringLiteral("100")}};
    switch (qual) {
    case Lista::Placa:
        condicao = QStringLiteral("V.Placa=:Placa and VM.Serie=:Serie and CodigoDoErroMDFe=:CodigoDoErroMDFe");
        params.append({QStringLiteral("Placa"), MaskEdit_Placa->text().trimmed()});
        break;
    case Lista::Filial:
        condicao = QStringLiteral("V.Filial=:Filial and VM.Serie=:Serie and CodigoDoErroMDFe=:CodigoDoErroMDFe");
        params.append({QStringLiteral("Filial"), shell::Config().Filial.trimmed()});
        break;
    // Nenhuma is the value before the first search. It shares the widest list so that the switch
    // leaves no mode without a condition, which would end the statement in a bare "where".
    case Lista::Todas:
    case Lista::Nenhuma:
        condicao = QStringLiteral("VM.Serie=:Serie and CodigoDoErroMDFe=:CodigoDoErroMDFe");
        break;
    }
    // Stored before the query runs, so the mode counts as the current one even when the server
    // call fails.
    m_lista = qual;
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Base de Dados de MDF-e"));
    try {
        // The dataset is closed before its statement and parameters change; they take effect at
        // the open() that follows.
        ClientDataSet_EncerrarMDFe->close();
        ClientDataSet_EncerrarMDFe->setCommandText(selecaoDoEncerramento(condicao));
        for (const auto &p : params)
            ClientDataSet_EncerrarMDFe->setParam(p.name, p.value);
        ClientDataSet_EncerrarMDFe->open();
    } catch (const std::exception &e) {
        // The wait window goes down before the message box on every way out, otherwise it would
        // stay up behind or over a box waiting for an answer.
        shell::FechaProcessa();
        erroDoEncerramento(mensagemDoEncerramento(e));
        return;
    }
    shell::FechaProcessa();
    DBMemo_XMLMDFe->setPlainText(campo("XML_MDFe"));
    if (ClientDataSet_EncerrarMDFe->isEmpty())
        ui::showMessage(QString::fromUtf8("Não existe MDF-e para ser encerrado deste veículo..."));
}

void TForm_EncerraMDFe::Pesquisar() { lista(Lista::Placa); }
void TForm_EncerraMDFe::ListarDestaFilial() { lista(Lista::Filial); }
void TForm_EncerraMDFe::ListarTodasAsFiliais() { lista(Lista::Todas); }

void TForm_EncerraMDFe::poeNaLinha(const QString &codigo, const QString &descricao)
{
    // in memory only: the server's copy was written by its method
    ClientDataSet_EncerrarMDFe->edit();
    // A column the dataset does not have is skipped. One that is read-only, as a joined
    // description can be, is unlocked for this assignment and then gets its former state back, so
    // the user still cannot edit it.
    for (auto [nome, valor] : {std::pair{"CodigoDoErroMDFe", codigo}, {"DescricaoDoErro", descricao}})
        if (data::Field *f = ClientDataSet_EncerrarMDFe->findField(QLatin1String(nome))) {
            const bool soLeitura = f->readOnly();
            f->setReadOnly(false);
            f->setValue(valor);
            f->setReadOnly(soLeitura);
        }
    ClientDataSet_EncerrarMDFe->post();
    // Folds the edit into the original data. Without this the row would count as a pending change,
    // though the server already holds the new status.
    ClientDataSet_EncerrarMDFe->mergeChangeLog();
}

// The checks run from the most specific to the most general: already closed, wrong branch, any
// other status. After them the event is sent, its answer shown and tested, the result recorded and
// the row updated. A failure before the recording block leaves the row at "100".
void TForm_EncerraMDFe::Encerrar()
{
    if (!ClientDataSet_EncerrarMDFe->active() || ClientDataSet_EncerrarMDFe->isEmpty())
        return;
    const QString status = campo("CodigoDoErroMDFe");
    const QString filial = campo("Filial");
    // A row closed in this window stays in the list with "135" until the next search, so a second
    // click on it ends here and sends nothing.
    if (status == QLatin1String("135")) {
        ui::showMessage(QString::fromUtf8("Atenção...Este manifesto já foi encerrado!"));
        return;
    }
    // The list of all branches also shows other branches' manifests. They can be viewed here, but
    // the closing is left to the branch on the row.
    if (filial != shell::Config().Filial.trimmed()) {
        ui::showMessage(QString::fromUtf8("Atenção...Esta Viagem tem que ser encerrada pela filial ") + filial
                        + QStringLiteral("!\n")
                        + QString::fromUtf8("OBS: Deve ser encerrado por esta filial por ter sido ela quem emitiu este MDF-e."));
        return;
    }
    if (status != QLatin1String("100")) {
        ui::showMessage(QString::fromUtf8("Atenção...Este manifesto náo pode ser encerrado devido o Status dele ser ")
                        + campo("DescricaoDoErro"));
        return;
    }
    // Copied before the calls, so the same manifest is named when sending and when recording.
    const QString numeroDaViagem = campo("NumeroDaViagem"), manifesto = campo("Manifesto");
    shell::MostraProcessa(QStringLiteral("Aguarde! Atualizando dados no DataCenter..."));
    QString retorno;
    try {
        // The code may come with thousands separators, and the event needs the bare digits:
        // 3.550.308 becomes 3550308.
        const QString municipio = campo("CodigoIBGE").remove(QLatin1Char('.'));
        // "UF não encontrada" ends it here, before anything is sent
        const QString uf = QString::number(m_cte->CodigoUF(campo("UfDestino")));
        // The server is given only the manifest's key and sends the event itself. A workstation
        // needs everything else from the row: access key, protocol, state and city.
        if (m_noServidor) {
            retorno = m_licenca->appServer()
                          .call(QStringLiteral("EncerraMDFeNoServidor"), {filial, numeroDaViagem, QString::fromLatin1(SerieMDFe), manifesto})
                          .toString();
        } else {
            // the event time and the closing date both from the server's clock
            const QDateTime agora = m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
            // Time and date come from one reading, so they cannot fall on different days around
            // midnight. The date goes as year-month-day, such as 2024-03-05, and the offset passed
            // is fixed at three hours behind UTC.
            m_mdfe->EncerrarMDFe(campo("DAMDFE"), campo("NumeroDoProtocolo"), dataHoraDoEvento(agora), QStringLiteral("1"),
                                 agora.date().toString(QStringLiteral("yyyy-MM-dd")), uf, municipio, QStringLiteral("-03:00"),
                                 retorno);
        }
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        erroDoEncerramento(mensagemDoEncerramento(e));
        return;
    }
    // Shown before it is judged, so the full text of a rejection can be read in the tab as well.
    mostraXml(retorno);
    const RespostaDoMDFe r = respostaDoEventoMDFe(retorno);
    // "135" is SEFAZ's code for an event registered and linked to the document. An answer whose
    // status could not be read also enters this branch, and the message then says so instead of
    // printing an empty code.
    if (r.cStat != QLatin1String("135")) {
        // a rejection leaves the manifest open ("100"): it stays listed and can be closed again
        shell::FechaProcessa();
        erroDoEncerramento(QString::fromUtf8("O SEFAZ não encerrou o MDF-e: ")
                           + (r.lida ? r.cStat + QStringLiteral(" - ") + r.xMotivo : QString::fromUtf8("resposta sem status")));
        // Repeats the last search in its own mode, so the clerk gets the rows as the server has
        // them now.
        lista(m_lista);
        return;
    }
    // SEFAZ has already registered the event at this point. An error in here concerns the
    // recording or the row on screen, not the closing itself.
    try {
        // the server stored what SEFAZ answered it; a workstation's answer waits for its confirmation
        if (!m_noServidor)
            m_licenca->appServer().call(QStringLiteral("RegistraEncerramentoMDFe"),
                                        {filial, numeroDaViagem, QString::fromLatin1(SerieMDFe), manifesto, retorno});
        ClientDataSet_Status->close();
        ClientDataSet_Status->setCommandText(
            QStringLiteral("Select DescricaoDoErro from SpedErros where CodigoDoErro=:CodigoDoErro and Sped=:Sped"));
        ClientDataSet_Status->setParam(QStringLiteral("CodigoDoErro"), QStringLiteral("135"));
        ClientDataSet_Status->setParam(QStringLiteral("Sped"), kSpedDoEncerramento);
        ClientDataSet_Status->open();
        // The table's own wording is preferred, so the row reads like the others in the list;
        // SEFAZ's reason is used when the code has no entry there.
        const QString descricao =
            ClientDataSet_Status->isEmpty() ? r.xMotivo : ClientDataSet_Status->fieldByName("DescricaoDoErro")->asString().trimmed();
        ClientDataSet_Status->close();
        poeNaLinha(QStringLiteral("135"), descricao);
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        erroDoEncerramento(mensagemDoEncerramento(e));
        return;
    }
    shell::FechaProcessa();
    ui::showMessage(QStringLiteral("Manifesto Encerrado com Sucesso.!"));
}

void TForm_EncerraMDFe::Visualizar()
{
    const QString xml = campo("XML_MDFe");
    // Covers both an empty list and a row that has no XML stored; there is nothing to draw and no
    // message is given.
    if (xml.isEmpty())
        return;
    shell::MostraProcessa(QStringLiteral("Aguarde a Visualização do MDF-e"));
    try {
        visualizaDamdfe(xml);
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        erroDoEncerramento(mensagemDoEncerramento(e));
        return;
    }
    shell::FechaProcessa();
}

// Works in two stages: it finds the plate's manifests without a protocol, then asks SEFAZ about
// each by its access key and passes the raw answer to the server. The new search at the end shows
// those that came back to "100".
void TForm_EncerraMDFe::Corrigir()
{
    const QString placa = MaskEdit_Placa->text().trimmed();
    // The input mask keeps its separator in text() even when nothing was typed, so an untouched
    // field reads "-" and not the empty text.
    if (placa.isEmpty() || placa == QLatin1String("-")) {
        ui::showMessage(QString::fromUtf8("Você precisa indicar uma placa de veículo para efetuar a correção"));
        MaskEdit_Placa->setFocus();
        return;
    }
    shell::MostraProcessa(QStringLiteral("Aguarde! O Sistema esta Corrigindo o Encerramento de MDF-e"));
    try {
        ClientDataSet_PesquisaMDFeErro->close();
        // a lost protocol is stored as the empty text or as null, depending on the writer
        ClientDataSet_PesquisaMDFeErro->setCommandText(QStringLiteral(
            "Select VM.Filial, VM.NumeroDaViagem, VM.Serie, VM.Manifesto, VM.CodigoDoErroMDFe, VM.DAMDFE, VM.NumeroDoRecibo "
            "from ViagemManifesto VM join Viagem V on (V.Filial=VM.Filial and V.NumeroDaViagem=VM.NumeroDaViagem) where "
            "VM.Serie=:Serie and (VM.NumeroDoProtocolo=:NumeroDoProtocolo or VM.NumeroDoProtocolo is null) and "
            "VM.CodigoDoErroMDFe<>:Erro1 and VM.CodigoDoErroMDFe<>:Erro2 and V.Placa=:Placa"));
        ClientDataSet_PesquisaMDFeErro->setParam(QStringLiteral("Serie"), QLatin1String(SerieMDFe));
        ClientDataSet_PesquisaMDFeErro->setParam(QStringLiteral("NumeroDoProtocolo"), QString());
        // Manifests closed ("135") or authorised ("100") are left alone. In SQL a null status
        // satisfies neither <> test, so a manifest with no status at all is not picked either.
        ClientDataSet_PesquisaMDFeErro->setParam(QStringLiteral("Erro1"), QStringLiteral("135"));
        ClientDataSet_PesquisaMDFeErro->setParam(QStringLiteral("Erro2"), QStringLiteral("100"));
        ClientDataSet_PesquisaMDFeErro->setParam(QStringLiteral("Placa"), placa);
        ClientDataSet_PesquisaMDFeErro->open();
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        erroDoEncerramento(mensagemDoEncerramento(e));
        return;
    }
    if (ClientDataSet_PesquisaMDFeErro->isEmpty()) {
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8("Não MDF-e para ser Corrigido..."));
        return;
    }
    auto valor = [this](const char *nome) { return ClientDataSet_PesquisaMDFeErro->fieldByName(nome)->asString().trimmed(); };
    for (ClientDataSet_PesquisaMDFeErro->first(); !ClientDataSet_PesquisaMDFeErro->eof(); ClientDataSet_PesquisaMDFeErro->next()) {
        const QString chave = valor("DAMDFE");
        // SEFAZ is asked by access key, so a manifest without one has nothing to be looked up
        // with.
        if (chave.isEmpty())
            continue;
        // The try stands inside the loop so that one manifest's failure does not stop the rest.
        try {
            QString resposta;
            m_mdfe->ConsultarMDFe(chave, resposta);
            // Each answer replaces the one before, so after the loop the log holds the last answer
            // and the errors that followed it. CapturaValor reads the protocol from there.
            mmoLog->setPlainText(resposta);
            // the server reads the situation out of the answer and decides
            m_licenca->appServer().call(QStringLiteral("CorrigeEncerramentoMDFe"),
                                        {valor("Filial"), valor("NumeroDaViagem"), valor("Serie"), valor("Manifesto"), resposta});
        } catch (const std::exception &e) {
            mmoLog->appendPlainText(mensagemDoEncerramento(e));
        }
    }
    ClientDataSet_PesquisaMDFeErro->close();
    shell::FechaProcessa();
    Pesquisar();
}

// Takes the protocol out of whatever answer the log holds; it fills the field on screen and stores
// nothing.
void TForm_EncerraMDFe::CapturaValor() { edtProtocolo->setText(respostaDoMDFe(mmoLog->toPlainText()).nProt); }

void registraTelaDeEncerramentoDeMDFe()
{
    // The menu dispatch finds the screen by this text. The factory passes no brokers, so the
    // module's own are used, and no parent; the window frees itself on closing.
    ui::registerScreen(QStringLiteral("TForm_EncerraMDFe"), [] { return new TForm_EncerraMDFe; });
}

} // namespace cv::manifests::mdfe
