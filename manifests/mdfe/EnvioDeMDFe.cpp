/*
 * Sends electronic manifests to SEFAZ and follows them through result, cancellation, closing and
 * import. One trip packet holds the trips, their manifests and each manifest's CT-e as nested
 * datasets; the current rows are the state that nearly every action reads, and
 * ManifestoSelecionado sets the buttons from them. With the certificate on the server, the server
 * sends and stores, and depoisDoServidor reads the result back. Otherwise the local component
 * signs and sends, the answer is put in the XML box, and CapturaValor parses that box and has the
 * server store it. The box and the three fields beside it must therefore be filled before
 * CapturaValor runs.
 */
#include "manifests/mdfe/EnvioDeMDFe.h"
#include "platform/ui/DateEdit.h"
#include "manifests/mdfe/ComponenteDoMDFe.h"
#include "shell/Conexao.h"

#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "fiscaldocs/cte_mdfe/ExcecoesMDFe.h"
#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "fiscaldocs/cte_mdfe/MDFeDatasetX.h"
#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "fiscaldocs/cte_mdfe/UtilitariosMDFe.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/mdfe/ConsultasDoMDFe.h"
#include "manifests/mdfe/ConteudoMDFe.h"
#include "manifests/mdfe/EnvioDeMDFeRegras.h"
#include "manifests/mdfe/RespostaDoMDFe.h"
#include "manifests/mdfe/UFCidadeMDFe.h"
#include "manifests/ControlesDaViagem.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Processa.h"
#include "shell/Validacao.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::manifests::mdfe {

using data::ClientDataSet;

namespace {

constexpr auto kProviderGeral = "DataSetProvider_Geral";
// Put on the row by ObterXMLLocal, which accepts an authorised file without looking the status
// text up.
const QString kAutorizado = QStringLiteral("Autorizado o uso do MDF-e");

// Hands back the same pointer with its own type, so creating, naming and storing a widget fit in
// one expression.
template <class W> W *nomeadoNoEnvio(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

void erroDoEnvio(const QString &texto) { ui::messageBox(texto, {}, ui::MessageButtons::Ok, ui::MessageIcon::Error); }

// The typed exceptions hold their message as a QString and are tried first; any other one gives
// its what(), read as UTF-8.
QString mensagemDe(const std::exception &e)
{
    if (const auto *r = dynamic_cast<const data::RemoteError *>(&e))
        return r->message();
    if (const auto *f = dynamic_cast<const fiscal::mdfe::EfdMDFeBaseException *>(&e))
        return f->message();
    return QString::fromUtf8(e.what());
}

// The receipt number between "<nRec" + one character and "</nRec"; empty without the mark.
QString reciboDoTexto(const QString &texto)
{
    // The opening tag is taken as five characters plus the ">", hence the 6. In "<nRec>123</nRec>"
    // the mark is at 0, the number starts at 6 and the end mark is at 9, so three characters are
    // taken. A missing end mark gives -1, which is not beyond the start, and the result is empty.
    const int inicio = texto.indexOf(QStringLiteral("<nRec"));
    if (inicio < 0)
        return {};
    const int fim = texto.indexOf(QStringLiteral("</nRec"));
    const int de = inicio + 6;
    return fim > de ? texto.mid(de, fim - de) : QString();
}

} // namespace

// The order matters in several places: the trip dataset is opened before the nested ones are
// attached, the widgets exist before the first mode change, and the component is prepared before
// its certificate is read. The buttons are switched off last, as no manifest has been chosen yet.
TForm_EnvioDeMDFe::TForm_EnvioDeMDFe(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca)), m_mdfe(std::make_unique<fiscal::mdfe::TfdMDFe>())
{
    setObjectName(QStringLiteral("Form_EnvioDeMDFe"));
    setWindowTitle(QStringLiteral("Envio de MDF-e (Sefaz)"));
    // The window deletes itself on closing, so it must be created with new and not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    // All datasets here use the licence broker. Only the trip has a provider of its own, the one
    // that delivers and applies the nested packet.
    auto novo = [this](const char *nome, const char *provider = kProviderGeral) {
        auto *ds = new ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setRemoteServer(m_licenca);
        ds->setProviderName(QLatin1String(provider));
        return ds;
    };
    ClientDataSet_Viagem = novo("ClientDataSet_Viagem", "DataSetProvider_Viagem");
    ClientDataSet_ViagemManifesto = novo("ClientDataSet_ViagemManifesto");
    ClientDataSet_ViagemManifestoCTe = novo("ClientDataSet_ViagemManifestoCTe");
    ClientDataSet_ViagemOBS = novo("ClientDataSet_ViagemOBS");
    ClientDataSet_Geral = novo("ClientDataSet_Geral");
    // opened empty: the nested levels and their fields exist from the start
    const PesquisaDeEnvio vazia = pesquisaDeEnvio(ModoDeEnvio::PorManifesto, shell::Config().Filial, QStringLiteral("-"), {}, {});
    ClientDataSet_Viagem->setCommandText(vazia.sql);
    for (const auto &p : vazia.params)
        ClientDataSet_Viagem->setParam(p.name, p.value);
    ClientDataSet_Viagem->open();
    // The manifests and the notes hang on the trip, and the CT-e hang on the manifests. A level
    // can only be attached once the one above it has its fields, so this order has to stay.
    ClientDataSet_ViagemManifesto->setDataSetField(ClientDataSet_Viagem, QStringLiteral("SQLDataSet_ViagemManifesto"));
    ClientDataSet_ViagemOBS->setDataSetField(ClientDataSet_Viagem, QStringLiteral("SQLDataSet_ViagemOBS"));
    ClientDataSet_ViagemManifestoCTe->setDataSetField(ClientDataSet_ViagemManifesto, QStringLiteral("SQLDataSet_ViagemManifestoCTe"));
    // These columns can be empty on rows this screen posts. A required field would make post()
    // refuse such a row, so the flag is taken off where the column exists.
    for (auto [ds, campo] : {std::pair{ClientDataSet_Viagem, "Manifesto"}, {ClientDataSet_ViagemManifestoCTe, "SerieDoConhecimento"},
                             {ClientDataSet_ViagemOBS, "Linha"}})
        if (auto *f = ds->findField(QLatin1String(campo)))
            f->setRequired(false);

    auto *raiz = new QVBoxLayout(this);
    dxBarManager = nomeadoNoEnvio(new QToolBar(this), "dxBarManager");
    raiz->addWidget(dxBarManager);
    auto acao = [this](const char *nome, const QString &texto) {
        QAction *a = dxBarManager->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    dxBarButton_Enviar = acao("dxBarButton_Enviar", QStringLiteral("Enviar MDF-e SEFAZ"));
    dxBarButton_ObeterREsultadoDoMDFe = acao("dxBarButton_ObeterREsultadoDoMDFe", QStringLiteral("Obter Resultado do MDF-e"));
    dxBarButton_Cancelar = acao("dxBarButton_Cancelar", QStringLiteral("Cancelar MDF-e SEFAZ"));
    dxBarButton_EncerrarViagem = acao("dxBarButton_EncerrarViagem", QStringLiteral("Encerramento de MDF-e"));
    dxBarButton_Ajuda = acao("dxBarButton_Ajuda", QStringLiteral("Ajuda"));
    dxBarButton_ImportarMDFe = acao("dxBarButton_ImportarMDFe", QStringLiteral("Importar MDF-e"));
    dxBarButton_ObterXMLLocal = acao("dxBarButton_ObterXMLLocal", QStringLiteral("Obter XML Local"));
    dxBarButton_Fechar = acao("dxBarButton_Fechar", QStringLiteral("&Fechar"));

    // the search options, aligned right
    auto *opcoes = new QHBoxLayout;
    raiz->addLayout(opcoes);
    Label_Versao = nomeadoNoEnvio(new QLabel(this), "Label_Versao");
    Label_Ambiente = nomeadoNoEnvio(new QLabel(this), "Label_Ambiente");
    Label_VencimentoCertificado = nomeadoNoEnvio(new QLabel(this), "Label_VencimentoCertificado");
    opcoes->addWidget(Label_Versao);
    opcoes->addWidget(Label_Ambiente);
    opcoes->addWidget(Label_VencimentoCertificado);
    opcoes->addStretch();
    ComboBox_TipoDePesquisa = nomeadoNoEnvio(new QComboBox(this), "ComboBox_TipoDePesquisa");
    // The position in the combo is cast straight to ModoDeEnvio further on, so the texts must
    // stand in the order of the enumeration.
    ComboBox_TipoDePesquisa->addItems(modosDeEnvio());
    opcoes->addWidget(ComboBox_TipoDePesquisa);
    // The period and the number panels take turns: TipoDePesquisaChange shows the one the chosen
    // mode needs and hides the other.
    Panel_Periodo = nomeadoNoEnvio(new QWidget(this), "Panel_Periodo");
    auto *periodo = new QHBoxLayout(Panel_Periodo);
    periodo->setContentsMargins(0, 0, 0, 0);
    DateTimePicker_InicioEnvio = nomeadoNoEnvio(new cv::ui::DateEdit(QDate::currentDate(), Panel_Periodo), "DateTimePicker_InicioEnvio");
    DateTimePicker_FimEnvio = nomeadoNoEnvio(new cv::ui::DateEdit(QDate::currentDate(), Panel_Periodo), "DateTimePicker_FimEnvio");
    for (QDateEdit *d : {DateTimePicker_InicioEnvio, DateTimePicker_FimEnvio}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    periodo->addWidget(DateTimePicker_InicioEnvio);
    periodo->addWidget(new QLabel(QString::fromUtf8("até"), Panel_Periodo));
    periodo->addWidget(DateTimePicker_FimEnvio);
    opcoes->addWidget(Panel_Periodo);
    Panel_Numero = nomeadoNoEnvio(new QWidget(this), "Panel_Numero");
    auto *numero = new QHBoxLayout(Panel_Numero);
    numero->setContentsMargins(0, 0, 0, 0);
    numero->addWidget(new QLabel(QStringLiteral("Numero"), Panel_Numero));
    Edit_CTe = nomeadoNoEnvio(new QLineEdit(Panel_Numero), "Edit_CTe");
    numero->addWidget(Edit_CTe);
    opcoes->addWidget(Panel_Numero);
    BitBtn_Pesquisar = nomeadoNoEnvio(new QPushButton(QStringLiteral("Pesquisar"), this), "BitBtn_Pesquisar");
    opcoes->addWidget(BitBtn_Pesquisar);

    auto *divisao = new QSplitter(Qt::Vertical, this);
    raiz->addWidget(divisao, 1);
    DBGrid_Viagem = registers::novaGrade(divisao, "DBGrid_Viagem", ClientDataSet_Viagem, colunasDasViagensDoMDFe(),
                                         registers::LinhaAtual::PelaSelecao);
    DBGrid_Manifesto = registers::novaGrade(divisao, "DBGrid_Manifesto", ClientDataSet_ViagemManifesto,
                                            {{QStringLiteral("Manifesto"), QStringLiteral("Manifesto"), 80, {}},
                                             {QStringLiteral("FilialDestino"), QStringLiteral("Destino"), 60, {}},
                                             {QStringLiteral("CidadeDestino"), QStringLiteral("Cidade"), 160, {}},
                                             {QStringLiteral("UfDestino"), QStringLiteral("UF"), 30, {}},
                                             {QStringLiteral("CodigoDoErroMDFe"), QStringLiteral("Cód."), 40, {}},
                                             {QStringLiteral("DescricaoDoErro"), QStringLiteral("Status"), 260, {}},
                                             {QStringLiteral("DAMDFE"), QStringLiteral("DAMDFE"), 300, {}}},
                                            registers::LinhaAtual::PelaSelecao);
    PageControl_Envio = nomeadoNoEnvio(new QTabWidget(divisao), "PageControl_Envio");
    // Shows the innermost nested level, so its rows change with the current manifest without a
    // query of their own.
    DBGrid_CTe = registers::novaGrade(PageControl_Envio, "DBGrid_CTe", ClientDataSet_ViagemManifestoCTe,
                                      {{QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 40, {}},
                                       {QStringLiteral("Controle"), QStringLiteral("Controle"), 100, {}},
                                       {QStringLiteral("Peso"), QStringLiteral("Peso"), 80, QString::fromLatin1(MascaraDoPeso)},
                                       {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 60, {}},
                                       {QStringLiteral("ValorDaNota"), QStringLiteral("Valor da Nota"), 100, QString::fromLatin1(MascaraDoValor)},
                                       {QStringLiteral("DACTE"), QStringLiteral("DACTE"), 300, {}}});
    PageControl_Envio->addTab(DBGrid_CTe, QStringLiteral("CT-e"));
    auto *paginaXml = nomeadoNoEnvio(new QWidget, "TabSheet_XMLRetorno");
    auto *px = new QVBoxLayout(paginaXml);
    auto *campos = new QFormLayout;
    px->addLayout(campos);
    // These three are sources as well as displays: ObterResultado asks by the receipt shown here,
    // and CapturaValor stores the key, receipt and protocol as they stand in the fields.
    edtId = nomeadoNoEnvio(new QLineEdit(paginaXml), "edtId");
    edtRecibo = nomeadoNoEnvio(new QLineEdit(paginaXml), "edtRecibo");
    edtProtocolo = nomeadoNoEnvio(new QLineEdit(paginaXml), "edtProtocolo");
    campos->addRow(QStringLiteral("ID MDF-e"), edtId);
    campos->addRow(QString::fromUtf8("Nº Recibo"), edtRecibo);
    campos->addRow(QString::fromUtf8("Nº Protocolo"), edtProtocolo);
    btnCapturaValor = nomeadoNoEnvio(new QPushButton(QStringLiteral("Capturar Valor"), paginaXml), "btnCapturaValor");
    px->addWidget(btnCapturaValor, 0, Qt::AlignLeft);
    // CapturaValor parses the text of this box, so whatever was shown last is what gets stored.
    mFmtOutput = nomeadoNoEnvio(new QPlainTextEdit(paginaXml), "mFmtOutput");
    px->addWidget(mFmtOutput, 1);
    // This page has index 1, between the CT-e at 0 and the imported XML at 2. Cancelar brings it
    // to the front by that number, so a page inserted before it would break the jump.
    PageControl_Envio->addTab(paginaXml, QStringLiteral("XML Retorno"));
    Memo_Xml = nomeadoNoEnvio(new QPlainTextEdit, "Memo_Xml");
    Memo_Xml->setReadOnly(true);
    PageControl_Envio->addTab(Memo_Xml, QStringLiteral("XML Importado"));

    connect(dxBarButton_Enviar, &QAction::triggered, this, &TForm_EnvioDeMDFe::Enviar);
    connect(dxBarButton_ObeterREsultadoDoMDFe, &QAction::triggered, this, &TForm_EnvioDeMDFe::ObterResultado);
    connect(dxBarButton_Cancelar, &QAction::triggered, this, &TForm_EnvioDeMDFe::Cancelar);
    connect(dxBarButton_EncerrarViagem, &QAction::triggered, this, &TForm_EnvioDeMDFe::Encerrar);
    connect(dxBarButton_Ajuda, &QAction::triggered, this, &TForm_EnvioDeMDFe::Ajuda);
    connect(dxBarButton_ImportarMDFe, &QAction::triggered, this, &TForm_EnvioDeMDFe::ImportarMDFe);
    connect(dxBarButton_ObterXMLLocal, &QAction::triggered, this, &TForm_EnvioDeMDFe::ObterXMLLocal);
    connect(dxBarButton_Fechar, &QAction::triggered, this, &QWidget::close);
    connect(btnCapturaValor, &QPushButton::clicked, this, &TForm_EnvioDeMDFe::CapturaValor);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_EnvioDeMDFe::Pesquisar);
    connect(ComboBox_TipoDePesquisa, &QComboBox::currentIndexChanged, this, &TForm_EnvioDeMDFe::TipoDePesquisaChange);
    // The result is of no use here, since leaving the field only has to normalise or refuse the
    // number. Pesquisar calls the same check and does use the result.
    connect(Edit_CTe, &QLineEdit::editingFinished, this, [this] { SaidaDoNumero(); });
    // Both levels are watched: moving within the manifests and moving to another trip each change
    // which manifest the buttons act on.
    connect(ClientDataSet_ViagemManifesto, &ClientDataSet::scrolled, this, &TForm_EnvioDeMDFe::ManifestoSelecionado);
    connect(ClientDataSet_Viagem, &ClientDataSet::scrolled, this, &TForm_EnvioDeMDFe::ManifestoSelecionado);
    shell::TeclaDeAjuda(this);

    // No value means the box was cancelled, while an empty text means it was confirmed without
    // typing. The callers stop on the first and go on with the second, so the two must stay apart.
    pedeTexto = [this](const QString &titulo, const QString &rotulo, const QString &inicial) -> std::optional<QString> {
        QInputDialog caixa(this);
        caixa.setObjectName(QStringLiteral("InputBox"));
        caixa.setWindowTitle(titulo);
        caixa.setLabelText(rotulo);
        caixa.setTextValue(inicial);
        if (ui::runModal(caixa) != QDialog::Accepted)
            return std::nullopt;
        return caixa.textValue();
    };
    escolheArquivo = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("XML do MDF-e"), os::dialogStartPath(),
                                            QStringLiteral("XML (*.xml)"));
    };
    solicitaUfCidade = [] { return SolicitaUfCidade(); };
    // The support files and the renderer have to be installed before the component draws. As a
    // replaceable member it must be called through visualizaDamdfe, which the methods below do.
    visualizaDamdfe = [this](const QString &xml) {
        fiscal::InstalarArquivosDoCTe();
        fiscal::InstalarRenderizadorDePaginas();
        m_mdfe->VisualizarMDFe(xml);
    };

    // Opening.
    const shell::TConfig &c = shell::Config();
    // 1
    dxBarButton_ImportarMDFe->setVisible(c.Login.trimmed() == QLatin1String("MASTER")
                                         || c.NomeFantasia.trimmed() == QLatin1String("MASTER"));
    // 2
    ComboBox_TipoDePesquisa->setCurrentIndex(int(ModoDeEnvio::Aguardando));
    // Called explicitly because the combo only signals when its index changes; if the wanted mode
    // was already selected, the panels would otherwise not be set up.
    TipoDePesquisaChange();
    // 3
    Label_Versao->setText(QStringLiteral("Versão 1.0"));
    Label_Ambiente->setText(QStringLiteral("Ambiente ") + c.Ambiente);
    // 7 (before the expiry: it is the MDF-e component's certificate that is read)
    preparaComponenteDoMDFe(*m_mdfe, m_operacional);
    // Set after the preparation, so the value given here is the one that stays.
    m_mdfe->SetMaxSizeLoteEnvio(fiscal::mdfe::TfdMDFe::kTamanhoPadraoDoLote);
    // 4 (a certificate kept on the server is read there)
    const QDateTime noServidor = shell::validadeDoCertificadoNoServidor(m_licenca);
    // Decides for the life of the window whether the server or this workstation signs and sends.
    // Enviar, ObterResultado, Cancelar and Encerrar all branch on it.
    m_noServidor = noServidor.isValid();
    // Reading the local certificate can throw, for instance when none is installed. The screen
    // must still open, so the date is left invalid and the label stays empty.
    try {
        ValidadeDoCertificado = m_noServidor ? noServidor : m_mdfe->ObterAssinador().CertificateExpiry();
        if (ValidadeDoCertificado.isValid())
            Label_VencimentoCertificado->setText(QString::fromUtf8("Certificado Válido até ")
                                                 + ValidadeDoCertificado.date().toString(QStringLiteral("dd/MM/yyyy")));
    } catch (const std::exception &) {
        ValidadeDoCertificado = {};
    }
    // 5
    try {
        // Kept as the screen's notion of today: the certificate warning, the checks before sending
        // and the date of the batch all use it instead of the workstation's clock.
        DataDoServidor = m_operacional->appServer().call(QStringLiteral("DataDoServidor")).toDate();
        if (ValidadeDoCertificado.isValid()) {
            // Counts from the server's date to the expiry date. On 1 June, a certificate that
            // expires on 1 July is 30 days away and is announced; one that expires on 2 July is 31
            // days away and is not. Single digits are padded, so 5 appears as 05.
            const qint64 dias = DataDoServidor.daysTo(ValidadeDoCertificado.date());
            if (dias <= 30)
                ui::showMessage(QStringLiteral("Seu Certificado Digital vence em ")
                                + ValidadeDoCertificado.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(", daqui a ")
                                + QString::number(dias).rightJustified(2, u'0') + QStringLiteral(" dias!"));
        }
    } catch (const std::exception &) {
    }
    habilita(false, false, false);
}

TForm_EnvioDeMDFe::~TForm_EnvioDeMDFe() = default;

QString TForm_EnvioDeMDFe::texto(const ClientDataSet *ds, const char *campo) const { return textoDaLinha(ds, campo); }

// Covers the three actions that depend on the manifest's status; the other buttons are not
// touched.
void TForm_EnvioDeMDFe::habilita(bool enviar, bool resultado, bool cancelar)
{
    dxBarButton_Enviar->setEnabled(enviar);
    dxBarButton_ObeterREsultadoDoMDFe->setEnabled(resultado);
    dxBarButton_Cancelar->setEnabled(cancelar);
}

// Shows the input that belongs to the mode and moves the focus to the next thing to use: the
// number field where one must be typed, else the search button, as the period already has dates.
void TForm_EnvioDeMDFe::TipoDePesquisaChange()
{
    const bool numero = modoUsaNumero(ModoDeEnvio(ComboBox_TipoDePesquisa->currentIndex()));
    Panel_Periodo->setVisible(!numero);
    Panel_Numero->setVisible(numero);
    if (numero)
        Edit_CTe->setFocus();
    else
        BitBtn_Pesquisar->setFocus();
}

// Returns whether a search may go on. A mode without a number and an empty field both pass; a
// refused number is explained and the focus goes back to it.
bool TForm_EnvioDeMDFe::SaidaDoNumero()
{
    if (!modoUsaNumero(ModoDeEnvio(ComboBox_TipoDePesquisa->currentIndex())) || Edit_CTe->text().trimmed().isEmpty())
        return true;
    const NumeroDoCampo n = numeroDoCampo(Edit_CTe->text());
    if (!n.recusa.isEmpty()) {
        ui::showMessage(n.recusa);
        Edit_CTe->setFocus();
        return false;
    }
    // The accepted form replaces what was typed, so the search that follows uses the normalised
    // text.
    Edit_CTe->setText(n.texto);
    return true;
}

void TForm_EnvioDeMDFe::Pesquisar()
{
    // Checked again although leaving the field already does it, because a search can be started
    // without the field having been left and because only here does a refusal stop something.
    if (!SaidaDoNumero())
        return;
    // The builder gets both the number and the period, and returns a statement with its parameters
    // for the chosen mode.
    const PesquisaDeEnvio p = pesquisaDeEnvio(ModoDeEnvio(ComboBox_TipoDePesquisa->currentIndex()), shell::Config().Filial,
                                              Edit_CTe->text(), DateTimePicker_InicioEnvio->date(), DateTimePicker_FimEnvio->date());
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando..."));
    try {
        // The nested datasets belong to this one, so closing and opening it replaces the manifests
        // and CT-e along with the trips.
        ClientDataSet_Viagem->close();
        ClientDataSet_Viagem->setCommandText(p.sql);
        for (const auto &prm : p.params)
            ClientDataSet_Viagem->setParam(prm.name, prm.value);
        ClientDataSet_Viagem->open();
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        ui::showMessage(mensagemDe(e));
        return;
    }
    shell::FechaProcessa();
    if (ClientDataSet_Viagem->isEmpty())
        ui::showMessage(QString::fromUtf8("Não há Registros para os dados informado!"));
    // Called directly so that the buttons also fit a new list that caused no scroll signal, an
    // empty one included.
    ManifestoSelecionado();
}

void TForm_EnvioDeMDFe::ManifestoSelecionado()
{
    // Everything goes off first, so each early exit leaves the three actions disabled and no
    // button survives from the previous row.
    habilita(false, false, false);
    if (!ClientDataSet_ViagemManifesto->active() || ClientDataSet_ViagemManifesto->isEmpty())
        return;
    // the trip row names its manifest: the nested row of that number is the one acted on
    const QString manifesto = texto(ClientDataSet_Viagem, "Manifesto");
    // Moving the nested cursor can signal a scroll and bring control back into this method. The
    // second pass finds equal numbers and does not move again, so it ends there.
    if (!manifesto.isEmpty() && texto(ClientDataSet_ViagemManifesto, "Manifesto") != manifesto)
        ClientDataSet_ViagemManifesto->locate(QStringLiteral("Manifesto"), manifesto);
    if (!texto(ClientDataSet_ViagemManifesto, "NumeroDoRecibo").isEmpty()) {
        edtRecibo->setText(texto(ClientDataSet_ViagemManifesto, "NumeroDoRecibo"));
        edtProtocolo->setText(texto(ClientDataSet_ViagemManifesto, "NumeroDoProtocolo"));
        edtId->setText(texto(ClientDataSet_ViagemManifesto, "DAMDFE"));
    }
    // The status code alone decides which actions are open, so any code that writes a new status
    // to the row must call this method afterwards. CapturaValor, Cancelar and depoisDoServidor do.
    const BotoesDoEnvio b = botoesDoEnvio(texto(ClientDataSet_ViagemManifesto, "CodigoDoErroMDFe"));
    habilita(b.enviar, b.obterResultado, b.cancelar);
}

// Asks the database how many CT-e the manifest has instead of counting the nested rows on screen.
// No result row counts as 0. ClientDataSet_Geral is shared by many methods here, hence the close
// before and after.
int TForm_EnvioDeMDFe::quantidadeDeCTe()
{
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::QuantidadeDeCTeDoManifesto));
    ClientDataSet_Geral->setParam(QStringLiteral("Filial"), texto(ClientDataSet_Viagem, "Filial"));
    ClientDataSet_Geral->setParam(QStringLiteral("NumeroDaViagem"), texto(ClientDataSet_Viagem, "NumeroDaViagem"));
    ClientDataSet_Geral->setParam(QStringLiteral("Serie"), QLatin1String(SerieMDFe));
    ClientDataSet_Geral->setParam(QStringLiteral("Manifesto"), texto(ClientDataSet_ViagemManifesto, "Manifesto"));
    ClientDataSet_Geral->open();
    const int n = ClientDataSet_Geral->isEmpty() ? 0 : ClientDataSet_Geral->fieldByName("Quantidade")->asInteger();
    ClientDataSet_Geral->close();
    return n;
}

// Steps 1 and 2: the vehicle's parties written on the trip through the trip packet; true when
// one was corrected (the trip list is then closed and nothing is sent).
bool TForm_EnvioDeMDFe::corrigeAsPartes()
{
    // Reads a vehicle's owner and driver and copies them out before the shared dataset is closed.
    // A plate that is not registered gives two empty texts.
    auto veiculo = [this](const QString &placa) {
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(QStringLiteral("Select Proprietario, Motorista from Veiculo where Placa=:Placa"));
        ClientDataSet_Geral->setParam(QStringLiteral("Placa"), placa);
        ClientDataSet_Geral->open();
        std::pair<QString, QString> r;
        if (!ClientDataSet_Geral->isEmpty())
            r = {ClientDataSet_Geral->fieldByName("Proprietario")->asString(), ClientDataSet_Geral->fieldByName("Motorista")->asString()};
        ClientDataSet_Geral->close();
        return r;
    };
    std::optional<CorrecaoDaViagem> correcao;
    const auto primeira = veiculo(texto(ClientDataSet_Viagem, "Placa"));
    // The first plate is compared in both owner and driver, the second in its owner only. The
    // second is looked up only when the first needs no correction and the trip has a second plate,
    // so one call corrects at most one column.
    correcao = correcaoDaPrimeiraPlaca(texto(ClientDataSet_Viagem, "Proprietario"), texto(ClientDataSet_Viagem, "Motorista"),
                                       primeira.first, primeira.second);
    if (!correcao && !semSegundaPlaca(texto(ClientDataSet_Viagem, "SegundaPlaca")))
        correcao = correcaoDaSegundaPlaca(texto(ClientDataSet_Viagem, "SegundoProprietario"),
                                          veiculo(texto(ClientDataSet_Viagem, "SegundaPlaca")).first);
    if (!correcao)
        return false;
    ClientDataSet_Viagem->edit();
    ClientDataSet_Viagem->fieldByName(correcao->coluna)->setValue(correcao->valor);
    ClientDataSet_Viagem->post();
    // Zero errors are tolerated, so a non-zero result means the correction was not stored. It also
    // returns true, because the caller must not send a trip whose data is in doubt.
    if (ClientDataSet_Viagem->applyUpdates(0) != 0)
        return true;   // the reconcile error was shown; nothing is sent either
    ui::showMessage(correcao->mensagem);
    // The search is closed so the clerk has to run it again and sees the corrected trip before
    // sending.
    ClientDataSet_Viagem->close();
    habilita(false, false, false);
    return true;
}

// Step 3: the unloading city asked for and written on the manifest when it has none; false
// when the prompt was left without one.
bool TForm_EnvioDeMDFe::defineDestino()
{
    if (!texto(ClientDataSet_ViagemManifesto, "CidadeDestino").isEmpty())
        return true;
    // The pair comes as state first, city second. Only the city is tested, because it is the sign
    // of a prompt left without a choice.
    const auto [uf, cidade] = solicitaUfCidade();
    if (cidade.trimmed().isEmpty())
        return false;
    ClientDataSet_ViagemManifesto->edit();
    ClientDataSet_ViagemManifesto->fieldByName("CidadeDestino")->setValue(cidade);
    ClientDataSet_ViagemManifesto->fieldByName("UfDestino")->setValue(uf);
    ClientDataSet_ViagemManifesto->post();
    // The manifest is nested, so its change travels in the trip's packet and is applied through
    // the outer dataset. If the server refuses it, the sending stops.
    if (ClientDataSet_Viagem->applyUpdates(0) != 0)
        return false;
    // the code of the city chosen, as the search would have read it
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QStringLiteral("Select CodigoIBGE from Cidade where Cidade=:Cidade and Uf=:Uf"));
    ClientDataSet_Geral->setParam(QStringLiteral("Cidade"), cidade);
    ClientDataSet_Geral->setParam(QStringLiteral("Uf"), uf);
    ClientDataSet_Geral->open();
    const QString ibge = ClientDataSet_Geral->isEmpty() ? QString() : ClientDataSet_Geral->fieldByName("CodigoIBGE")->asString();
    ClientDataSet_Geral->close();
    // The code is put on the row by hand, as the row was read before it had a city. Enviar takes
    // IBGEDestino from the manifest right after this.
    poeNoManifesto({QStringLiteral("IBGEDestino")}, {ibge});
    return true;
}

void TForm_EnvioDeMDFe::mostraXml(const QString &xml)
{
    // Text the formatter rejects is shown unchanged. That matters here beyond display, since
    // CapturaValor reads this box and must find the answer there in either case.
    QString formatado = xml;
    try {
        formatado = fiscal::FormatarXml(xml);
    } catch (const std::exception &) {
    }
    mFmtOutput->setPlainText(formatado);
}

QString TForm_EnvioDeMDFe::montaLote()
{
    // Gathers what the document needs from the current rows, the session and the licence server.
    // The date is the server's day at midnight, so the workstation's clock plays no part.
    const DadosDoMDFe dados = leDadosDoMDFe(m_licenca, *ClientDataSet_Viagem, *ClientDataSet_ViagemManifesto, shell::Config(),
                                            QDateTime(DataDoServidor, QTime(0, 0)));
    fiscal::mdfe::TfdMDFeDatasetX adaptador;
    // The folder is joined directly with "1.00/Mapping.txt", so DiretorioEsquemas() has to end in
    // a separator.
    return montaLoteDoMDFe(adaptador, m_mdfe->DiretorioEsquemas() + QStringLiteral("1.00/Mapping.txt"), dados);
}

// Runs the steps in a fixed order: correct the parties, make sure of a destination, check, build
// the batch, sign and send. Each step can stop the rest. The local way ends in CapturaValor, which
// stores the result; the server way ends in depoisDoServidor.
void TForm_EnvioDeMDFe::Enviar()
{
    if (!ClientDataSet_ViagemManifesto->active() || ClientDataSet_ViagemManifesto->isEmpty())
        return;
    // Turned off before the long calls so a second click cannot send the same manifest again.
    // ManifestoSelecionado turns it back on if the row's status allows sending.
    dxBarButton_Enviar->setEnabled(false);
    const QString manifesto = texto(ClientDataSet_ViagemManifesto, "Manifesto");
    try {
        // The order of the two matters: corrigeAsPartes may close the trip list, and defineDestino
        // needs its rows. The short circuit keeps the second from running in that case.
        if (corrigeAsPartes() || !defineDestino())
            return;
        // The data is collected into a plain structure, so the rules in recusaDoEnvio need neither
        // the datasets nor the window.
        ChecagemDoEnvio c;
        // the manifest's own city code (its nested row reads it), else the search row's
        c.IBGEDestino = texto(ClientDataSet_ViagemManifesto, "IBGEDestino");
        if (c.IBGEDestino.isEmpty())
            c.IBGEDestino = texto(ClientDataSet_Viagem, "IBGEDestino");
        c.CidadeDestino = texto(ClientDataSet_ViagemManifesto, "CidadeDestino");
        c.UfDestino = texto(ClientDataSet_ViagemManifesto, "UfDestino");
        c.quantidadeDeCTe = quantidadeDeCTe();
        c.validadeDoCertificado = ValidadeDoCertificado.date();
        c.dataDoServidor = DataDoServidor;
        c.ufDaFilial = shell::Config().Uf;
        // Each pair joins a trip column to the member that receives it. A new check on a trip
        // column needs just one more pair here, besides its member.
        for (auto [campo, destino] : {std::pair{"Placa", &c.Placa}, {"UfVeiculo", &c.UfVeiculo}, {"UfProprietario", &c.UfProprietario},
                                      {"Proprietario", &c.Proprietario}, {"SegundaPlaca", &c.SegundaPlaca},
                                      {"UfVeiculoReboque", &c.UfVeiculoReboque}, {"UfSegundoProprietario", &c.UfSegundoProprietario},
                                      {"SegundoProprietario", &c.SegundoProprietario}})
            *destino = texto(ClientDataSet_Viagem, campo);
        // A value here is the text of the refusal; no value means the manifest may go. This is the
        // last stop before anything is built or sent.
        if (const auto recusa = recusaDoEnvio(c)) {
            erroDoEnvio(*recusa);
            return;
        }
        // 10
        shell::MostraProcessa(QString::fromUtf8("Aguarde! Montando o Lote de MDF-e nº ") + manifesto);
        // Shown as built, before signing, so the contents can be read even if the signing or the
        // sending then fails.
        const QString lote = montaLote();
        mostraXml(lote);
        shell::FechaProcessa();
        // 11
        shell::MostraProcessa(QString::fromUtf8("Aguarde! Assinando e Enviando MDF-e nº ") + manifesto);
        // The batch goes unsigned to the server, which holds the certificate. It also stores the
        // outcome, so this way must not fall through to CapturaValor, which would store it a
        // second time.
        if (m_noServidor) {
            const QString retorno =
                m_licenca->appServer().call(QStringLiteral("EnviaMDFeNoServidor"), manifestoDaLinha(lote)).toString();
            shell::FechaProcessa();
            depoisDoServidor(retorno);
            return;
        }
        QString assinado, retorno;
        m_mdfe->AssinarMDFe(lote, assinado);
        mostraXml(assinado);
        m_mdfe->EnviarMDFe(QStringLiteral("0001"), assinado, retorno);
        // The receipt must be taken now: the query below asks by it and then overwrites retorno
        // with its own answer.
        edtRecibo->setText(reciboDoTexto(retorno));
        mostraXml(retorno);
        m_mdfe->ConsultarReciboMDFe(edtRecibo->text(), retorno);
        const RespostaDoMDFe r = respostaDoMDFe(retorno);
        edtId->setText(r.chave);
        edtProtocolo->setText(r.nProt);
        // The query's answer replaces the sending's in the box. It has to be there before
        // CapturaValor is called, as the status to be stored is parsed from this text.
        mostraXml(retorno);
        shell::FechaProcessa();
    } catch (const std::exception &e) {
        // Leaving here skips CapturaValor, so after an error no status is recorded for the
        // manifest.
        shell::FechaProcessa();
        erroDoEnvio(mensagemDe(e));
        return;
    }
    // 12
    CapturaValor();
}

// Asks for the outcome of a batch sent earlier. Locally it queries by receipt and lets
// CapturaValor store the answer; on the server it calls the same method as sending does, with an
// empty text in place of the batch.
void TForm_EnvioDeMDFe::ObterResultado()
{
    if (!ClientDataSet_ViagemManifesto->active() || ClientDataSet_ViagemManifesto->isEmpty())
        return;
    try {
        if (m_noServidor) {
            depoisDoServidor(
                m_licenca->appServer().call(QStringLiteral("EnviaMDFeNoServidor"), manifestoDaLinha(QString())).toString());
            return;
        }
        QString retorno;
        // Uses the receipt in the field, which ManifestoSelecionado fills from a row that has one.
        m_mdfe->ConsultarReciboMDFe(edtRecibo->text().trimmed(), retorno);
        const RespostaDoMDFe r = respostaDoMDFe(retorno);
        // a batch that answered "105" first has no key on the row yet: the answer's is taken
        const QString chave = texto(ClientDataSet_ViagemManifesto, "DAMDFE");
        edtId->setText(chave.isEmpty() ? r.chave : chave);
        // The protocol is looked for inside infProt, so an nProt elsewhere in the answer is not
        // taken by mistake.
        edtProtocolo->setText(fiscal::ValorDaTagInterna(QStringLiteral("infProt"), QStringLiteral("nProt"), retorno));
        mostraXml(retorno);
    } catch (const std::exception &e) {
        erroDoEnvio(mensagemDe(e));
        return;
    }
    CapturaValor();
}

// Builds the argument list of the server methods that send and cancel: the four columns that
// identify a manifest, then one argument of the method's own, the batch or the reason. The
// positions are the contract with the server.
remote::Args TForm_EnvioDeMDFe::manifestoDaLinha(const QString &argumento)
{
    return {texto(ClientDataSet_Viagem, "Filial"), texto(ClientDataSet_Viagem, "NumeroDaViagem"), QString::fromLatin1(SerieMDFe),
            texto(ClientDataSet_ViagemManifesto, "Manifesto"), argumento};
}

// Treats the database as the truth: the server has already stored the outcome, so the row is read
// back from there. The answer itself is used just for the box and for the wording of a refusal.
void TForm_EnvioDeMDFe::depoisDoServidor(const QString &retorno)
{
    mostraXml(retorno);
    // The positions are used below: 0 is the status, 2 the key, 4 the receipt, 5 the protocol and
    // 6 the XML. A column inserted before any of these shifts them.
    const QStringList campos{QStringLiteral("CodigoDoErroMDFe"), QStringLiteral("DescricaoDoErro"), QStringLiteral("DAMDFE"),
                             QStringLiteral("NumeroDoLote"),     QStringLiteral("NumeroDoRecibo"),  QStringLiteral("NumeroDoProtocolo"),
                             QStringLiteral("XML_MDFe")};
    const QStringList m{texto(ClientDataSet_Viagem, "Filial"), texto(ClientDataSet_Viagem, "NumeroDaViagem"), QString::fromLatin1(SerieMDFe),
                        texto(ClientDataSet_ViagemManifesto, "Manifesto")};
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QStringLiteral("Select %1 from ViagemManifesto where Filial=:Filial and NumeroDaViagem=:NumeroDaViagem "
                                                       "and Serie=:Serie and Manifesto=:Manifesto")
                                            .arg(campos.join(QStringLiteral(", "))));
    // Parameter names and the values in m are matched by position, so both must keep this order.
    for (auto [i, nome] : {std::pair{0, "Filial"}, {1, "NumeroDaViagem"}, {2, "Serie"}, {3, "Manifesto"}})
        ClientDataSet_Geral->setParam(QLatin1String(nome), m.value(i));
    ClientDataSet_Geral->open();
    QStringList valores;
    // Without a row, an empty text is added for each column, so the list keeps its length and the
    // positions hold.
    for (const QString &c : campos)
        valores << (ClientDataSet_Geral->isEmpty() ? QString() : ClientDataSet_Geral->fieldByName(c)->asString().trimmed());
    ClientDataSet_Geral->close();
    poeNoManifesto(campos, valores);
    edtId->setText(valores.value(2));
    edtRecibo->setText(valores.value(4));
    edtProtocolo->setText(valores.value(5));
    ManifestoSelecionado();
    // Codes "103" and "105" mean that the batch was received or is still being processed. They are
    // no refusal, so they pass without a message and the clerk asks for the result later. Any
    // other code that was read is reported with SEFAZ's reason.
    if (valores.value(0) != QLatin1String("100")) {
        const RespostaDoMDFe r = respostaDoMDFe(retorno);
        if (!r.lida)
            erroDoEnvio(QString::fromUtf8("A resposta do SEFAZ não tem status (cStat): o MDF-e aguarda \"Obter Resultado do MDF-e\"."));
        else if (r.lida && r.cStat != QLatin1String("103") && r.cStat != QLatin1String("105"))
            erroDoEnvio(QString::fromUtf8("O SEFAZ não autorizou o MDF-e: ") + r.cStat + QStringLiteral(" - ") + r.xMotivo);
        return;
    }
    shell::MostraProcessa(QStringLiteral("Aguarde a Visualização do MDF-e"));
    try {
        // Reached only with status "100", using the XML the server stored and not the answer just
        // shown.
        visualizaDamdfe(valores.value(6));
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        erroDoEnvio(mensagemDe(e));
        return;
    }
    shell::FechaProcessa();
}

void TForm_EnvioDeMDFe::poeNoManifesto(const QStringList &campos, const QStringList &valores)
{
    // in memory only: the server's copy was written by its method
    ClientDataSet_ViagemManifesto->edit();
    // The two lists run in parallel by index. value() gives an empty text past the end, so a
    // shorter list of values clears the remaining fields instead of failing. Unknown columns are
    // skipped.
    for (qsizetype i = 0; i < campos.size(); ++i)
        if (data::Field *f = ClientDataSet_ViagemManifesto->findField(campos[i])) {
            // read-only to the user (a column the server computes): the row in memory follows the server
            const bool soLeitura = f->readOnly();
            f->setReadOnly(false);
            f->setValue(valores.value(i));
            f->setReadOnly(soLeitura);
        }
    ClientDataSet_ViagemManifesto->post();
    // The nested changes are kept in the outer dataset's log, so the merge is done there. It makes
    // everything pending count as original data, so real edits must be applied before this method
    // is called, as defineDestino does.
    ClientDataSet_Viagem->mergeChangeLog();
}

// Sends the outcome to the server and reports a failure itself. On false the caller must leave the
// row as it is, so the screen does not show a status that was not stored.
bool TForm_EnvioDeMDFe::gravaRetorno(const QString &status, const QString &chave, const QString &recibo, const QString &protocolo,
                                     const QString &xml)
{
    const QString manifesto = texto(ClientDataSet_ViagemManifesto, "Manifesto");
    try {
        // The manifest number goes twice: first as part of the key, then after the access key as
        // the batch number. CapturaValor puts the same number in NumeroDoLote on the row.
        m_licenca->appServer().call(QStringLiteral("AtualizaRetornoXMLMDFe"),
                                    {texto(ClientDataSet_Viagem, "Filial"), texto(ClientDataSet_Viagem, "NumeroDaViagem"),
                                     QString::fromLatin1(SerieMDFe), manifesto, status, chave, manifesto, recibo, protocolo, xml});
    } catch (const std::exception &e) {
        erroDoEnvio(mensagemDe(e));
        return false;
    }
    return true;
}

// Stores the answer that is in the XML box. It runs after sending and after a result query, and
// also from its own button. The order is to parse, read the authorised file, store on the server,
// update the row and draw the document, so an early failure leaves the later parts undone.
void TForm_EnvioDeMDFe::CapturaValor()
{
    if (!ClientDataSet_ViagemManifesto->active() || ClientDataSet_ViagemManifesto->isEmpty())
        return;
    const CapturaDoMDFe captura = capturaDoMDFe(mFmtOutput->toPlainText());
    // An answer without a status says nothing about the manifest, so neither the server nor the
    // row is changed.
    if (!captura.lida) {
        erroDoEnvio(QString::fromUtf8("A resposta do SEFAZ não tem status (cStat): nada foi gravado."));
        return;
    }
    shell::MostraProcessa(QStringLiteral("Aguarde! Atualizando dados no DataCenter..."));
    QString xml;
    // Only an authorised manifest has a document to keep. It is read from the file named after the
    // access key, plus "-mdfe.xml", in the component's folder. If it cannot be read, nothing is
    // stored, since status "100" would then stand without its XML.
    if (captura.status == QLatin1String("100")) {
        try {
            xml = fiscal::LerArquivoLiberado(m_mdfe->DiretorioXmlDestinatario() + edtId->text().trimmed()
                                             + QStringLiteral("-mdfe.xml"));
        } catch (const std::exception &e) {
            shell::FechaProcessa();
            erroDoEnvio(mensagemDe(e));
            return;
        }
    }
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::StatusDoMDFe));
    ClientDataSet_Geral->setParam(QStringLiteral("CodigoDoErro"), captura.status);
    ClientDataSet_Geral->setParam(QStringLiteral("Sped"), QStringLiteral("MDF-e"));
    ClientDataSet_Geral->open();
    // A code that has no entry in the table leaves the description empty; the code itself is
    // stored all the same.
    const QString descricao = ClientDataSet_Geral->isEmpty() ? QString() : ClientDataSet_Geral->fieldByName("DescricaoDoErro")->asString();
    ClientDataSet_Geral->close();
    // The server goes first and the row in memory second, so the screen never runs ahead of the
    // database.
    if (!gravaRetorno(captura.status, edtId->text().trimmed(), edtRecibo->text().trimmed(), edtProtocolo->text().trimmed(), xml)) {
        shell::FechaProcessa();
        return;
    }
    const QString manifesto = texto(ClientDataSet_ViagemManifesto, "Manifesto");
    poeNoManifesto({QStringLiteral("CodigoDoErroMDFe"), QStringLiteral("DescricaoDoErro"), QStringLiteral("DAMDFE"),
                    QStringLiteral("NumeroDoLote"), QStringLiteral("NumeroDoRecibo"), QStringLiteral("NumeroDoProtocolo"),
                    QStringLiteral("XML_MDFe")},
                   {captura.status, descricao, edtId->text().trimmed(), manifesto, edtRecibo->text().trimmed(),
                    edtProtocolo->text().trimmed(), xml});
    shell::FechaProcessa();
    // Needed because the new status changes which actions are open: the button that led here may
    // no longer apply.
    ManifestoSelecionado();
    if (captura.status == QLatin1String("100")) {
        shell::MostraProcessa(QStringLiteral("Aguarde a Visualização do MDF-e"));
        try {
            visualizaDamdfe(xml);
        } catch (const std::exception &e) {
            shell::FechaProcessa();
            erroDoEnvio(mensagemDe(e));
            return;
        }
        shell::FechaProcessa();
    }
}

QDateTime TForm_EnvioDeMDFe::dataHoraDoServidor()
{
    return m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
}

// Asks for the reason and a confirmation, sends the event and marks the row as cancelled once
// SEFAZ has registered it. The server stores the event it sent itself; an event sent from here is
// handed over to it in a second call.
void TForm_EnvioDeMDFe::Cancelar()
{
    if (!ClientDataSet_ViagemManifesto->active() || ClientDataSet_ViagemManifesto->isEmpty())
        return;
    const auto justificativa = pedeTexto(QStringLiteral("Motivo do Cancelamento "), QStringLiteral("Justificativa"), QString());
    if (!justificativa)
        return;
    // The reason is checked before the confirmation, so the clerk is not asked to confirm
    // something that would be refused anyway.
    if (const auto recusa = recusaDaJustificativa(*justificativa)) {
        ui::showMessage(*recusa);
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Deseja Cancelar este MDF-e no SEFAZ?")))
        return;
    const QString manifesto = texto(ClientDataSet_ViagemManifesto, "Manifesto");
    const QString chave = texto(ClientDataSet_ViagemManifesto, "DAMDFE");
    shell::MostraProcessa(QString::fromUtf8("Aguarde! Cancelando o MDF-e nº ") + manifesto);
    // Brings the answer's page to the front, where mostraXml writes the result.
    PageControl_Envio->setCurrentIndex(1);
    QString retorno;
    try {
        // the server sends it with the certificate it keeps and stores the event it registered
        if (m_noServidor)
            retorno = m_licenca->appServer()
                          .call(QStringLiteral("CancelaMDFeNoServidor"), manifestoDaLinha(justificativa->trimmed()))
                          .toString();
        else
            m_mdfe->CancelarMDFe(chave, texto(ClientDataSet_ViagemManifesto, "NumeroDoProtocolo"), justificativa->trimmed(),
                                 dataHoraDoEvento(dataHoraDoServidor()), QStringLiteral("1"), QStringLiteral("-03:00"), retorno);
        mostraXml(retorno);
        const RespostaDoMDFe r = respostaDoEventoMDFe(retorno);
        // The event's own code is "135", registered. The manifest's status becomes "101",
        // cancelled; the two numbers belong to different things and must not be swapped.
        if (r.cStat != QLatin1String("135")) {
            shell::FechaProcessa();
            erroDoEnvio(QString::fromUtf8("O SEFAZ não homologou o cancelamento: ") + r.cStat + QStringLiteral(" - ") + r.xMotivo);
            return;
        }
        if (!m_noServidor) {
            // the event and its answer as the component kept them, else the answer alone
            QString arquivo;
            // The event file is named after the access key with "-can.xml". When it does not
            // exist, arquivo stays empty and retorno still goes along in its own argument.
            const QString nome = m_mdfe->DiretorioXmlDestinatario() + chave + QStringLiteral("-can.xml");
            if (QFileInfo::exists(nome))
                arquivo = fiscal::LerArquivoLiberado(nome);
            m_licenca->appServer().call(QStringLiteral("CancelarMDFe"),
                                        {texto(ClientDataSet_Viagem, "Filial"), texto(ClientDataSet_Viagem, "NumeroDaViagem"),
                                         QString::fromLatin1(SerieMDFe), manifesto, justificativa->trimmed(), retorno,
                                         shell::Config().Login, QStringLiteral("101"), arquivo});
        }
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        erroDoEnvio(mensagemDe(e));
        return;
    }
    // Reached by both ways only after the event was accepted and the storing call raised no error.
    poeNoManifesto({QStringLiteral("CodigoDoErroMDFe"), QStringLiteral("DescricaoDoErro")},
                   {QStringLiteral("101"), QStringLiteral("Cancelamento de MDF-e homologado")});
    shell::FechaProcessa();
    ManifestoSelecionado();
}

void TForm_EnvioDeMDFe::Encerrar()
{
    // the manifest under the cursor offers its key and protocol, so the clerk types nothing
    // unless he closes another one
    const bool autorizado = texto(ClientDataSet_ViagemManifesto, "CodigoDoErroMDFe") == QLatin1String("100");
    const auto chave = pedeTexto(QStringLiteral("Número do DAMDFE do MDF-e"), QStringLiteral("Informe o Número do DAMDFE do MDF-e"),
                                 autorizado ? texto(ClientDataSet_ViagemManifesto, "DAMDFE") : QString());
    if (!chave)
        return;
    // True only if the authorised row's key was left as offered. If the clerk typed another key,
    // the row's protocol would belong to the wrong manifest, so it is not offered, and the row is
    // not marked as closed later on.
    const bool daLinha = autorizado && chave->trimmed() == texto(ClientDataSet_ViagemManifesto, "DAMDFE");
    const auto protocolo =
        pedeTexto(QStringLiteral("Número do Protoloco do MDF-e"), QStringLiteral("Informe o Número do Protoloco do MDF-e"),
                  daLinha ? texto(ClientDataSet_ViagemManifesto, "NumeroDoProtocolo") : QString());
    if (!protocolo)
        return;
    try {
        // the manifest of the key at this branch gives the unloading city; else the branch's own
        const shell::TConfig &c = shell::Config();
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(
            QStringLiteral("Select VM.Filial, VM.NumeroDaViagem, VM.Serie, VM.Manifesto, ID.CodigoIBGE from ViagemManifesto VM "
                           "left join Cidade ID on (VM.CidadeDestino=ID.Cidade and VM.UfDestino=ID.Uf) where VM.Filial=:Filial and "
                           "VM.Serie=:Serie and VM.DAMDFE=:DAMDFE"));
        // Searched by this branch and the key typed, not by the current row, because any
        // manifest's key may be entered.
        ClientDataSet_Geral->setParam(QStringLiteral("Filial"), c.Filial.trimmed());
        ClientDataSet_Geral->setParam(QStringLiteral("Serie"), QLatin1String(SerieMDFe));
        ClientDataSet_Geral->setParam(QStringLiteral("DAMDFE"), chave->trimmed());
        ClientDataSet_Geral->open();
        // Stays empty when the key is not this branch's manifest. Otherwise the positions are 0
        // branch, 1 trip, 2 series, 3 manifest and 4 the city code, which is empty if the city was
        // not found.
        QStringList doManifesto;
        if (!ClientDataSet_Geral->isEmpty())
            for (const char *campo : {"Filial", "NumeroDaViagem", "Serie", "Manifesto", "CodigoIBGE"})
                doManifesto << ClientDataSet_Geral->fieldByName(campo)->asString().trimmed();
        ClientDataSet_Geral->close();
        // value(4) also gives an empty text for an empty list, so an unknown key and a manifest
        // without a city code both lead to the branch's own city.
        QString ibge = doManifesto.value(4);
        if (ibge.isEmpty()) {
            ClientDataSet_Geral->setCommandText(QStringLiteral("Select C.CodigoIBGE from Filial F join Cidade C on (C.Cidade=F.Cidade "
                                                               "and C.Uf=F.Uf) where F.Filial=:Filial"));
            ClientDataSet_Geral->setParam(QStringLiteral("Filial"), c.Filial.trimmed());
            ClientDataSet_Geral->open();
            ibge = ClientDataSet_Geral->isEmpty() ? QString() : ClientDataSet_Geral->fieldByName("CodigoIBGE")->asString();
            ClientDataSet_Geral->close();
        }
        // The server needs the manifest's four identifying columns and takes no key or protocol
        // from the prompts, which is why an unknown key is turned away in this branch and not in
        // the local one.
        if (m_noServidor) {
            // the server closes only a manifest of this branch, at its destination city
            if (doManifesto.isEmpty()) {
                erroDoEnvio(QString::fromUtf8("O DAMDFE %1 não é de um Manifesto desta filial.").arg(chave->trimmed()));
                return;
            }
            const QString retorno =
                m_licenca->appServer()
                    .call(QStringLiteral("EncerraMDFeNoServidor"), {doManifesto[0], doManifesto[1], doManifesto[2], doManifesto[3]})
                    .toString();
            mostraXml(retorno);
            const RespostaDoMDFe r = respostaDoEventoMDFe(retorno);
            if (r.cStat != QLatin1String("135")) {
                erroDoEnvio(QString::fromUtf8("O SEFAZ não encerrou o MDF-e: ") + (r.lida ? r.cStat + QStringLiteral(" - ") + r.xMotivo
                                                                                         : QString::fromUtf8("resposta sem status")));
                return;
            }
            // the server stored the closing as the authority answered it; the row follows
            if (daLinha)
                poeNoManifesto({QStringLiteral("CodigoDoErroMDFe"), QStringLiteral("DescricaoDoErro")},
                               {QStringLiteral("135"), QStringLiteral("Encerramento de MDF-e homologado")});
            // The status may have changed on the row, so the buttons are set again before the
            // message waits for the clerk.
            ManifestoSelecionado();
            ui::showMessage(QString::fromUtf8("Encerramento do MDF-e nº %1 registrado pelo SEFAZ. Protocolo %2.")
                                .arg(doManifesto[3], r.nProt));
            return;
        }
        // Splits the city code into the state and city that the event takes as separate arguments.
        const LocalDoEncerramento local = localDoEncerramento(ibge);
        // Read once for both the event's time and the closing date, so the two agree even around
        // midnight.
        const QDateTime agora = dataHoraDoServidor();
        QString retorno;
        m_mdfe->EncerrarMDFe(chave->trimmed(), protocolo->trimmed(), dataHoraDoEvento(agora), QStringLiteral("1"),
                             agora.date().toString(QStringLiteral("yyyy-MM-dd")), local.uf, local.municipio, QStringLiteral("-03:00"),
                             retorno);
        mostraXml(retorno);
        const RespostaDoMDFe r = respostaDoEventoMDFe(retorno);
        // Anything but "135" means no closing was registered, so nothing is passed on for storing.
        // An unreadable answer gets its own wording instead of an empty code.
        if (r.cStat != QLatin1String("135")) {
            erroDoEnvio(QString::fromUtf8("O SEFAZ não encerrou o MDF-e: ") + (r.lida ? r.cStat + QStringLiteral(" - ") + r.xMotivo
                                                                                     : QString::fromUtf8("resposta sem status")));
            return;
        }
        // SEFAZ accepted the closing, but there is no manifest here to attach it to. The protocol
        // is shown because this message is the one place the clerk gets it in words.
        if (doManifesto.isEmpty()) {
            ui::showMessage(QString::fromUtf8("Encerramento registrado pelo SEFAZ. Protocolo %1. O DAMDFE não é de um Manifesto desta "
                                              "filial: nada foi gravado.")
                                .arg(r.nProt));
            return;
        }
        // a closing this workstation reports is stored once the server's own query confirms it
        m_licenca->appServer().call(QStringLiteral("RegistraEncerramentoMDFe"),
                                    {doManifesto[0], doManifesto[1], doManifesto[2], doManifesto[3], retorno});
        ui::showMessage(QString::fromUtf8("Encerramento do MDF-e nº %1 registrado pelo SEFAZ. Protocolo %2. O servidor o confirma junto "
                                          "ao SEFAZ antes de gravá-lo.")
                            .arg(doManifesto[3], r.nProt));
    } catch (const std::exception &e) {
        erroDoEnvio(mensagemDe(e));
    }
}

// Despite its name this is a query: it asks for an access key, has the component ask SEFAZ for the
// manifest's situation and shows the answer. It stores nothing itself, but the answer stays in the
// box that CapturaValor reads.
void TForm_EnvioDeMDFe::Ajuda()
{
    const auto chave =
        pedeTexto(QStringLiteral("Número do DAMDFE do MDF-e"), QStringLiteral("Informe o Número do DAMDFE do MDF-e"), QString());
    if (!chave)
        return;
    try {
        QString retorno;
        m_mdfe->ConsultarMDFe(chave->trimmed(), retorno);
        mostraXml(retorno);
    } catch (const std::exception &e) {
        erroDoEnvio(mensagemDe(e));
    }
}

// Key, protocol and file are asked for in turn, and cancelling any of them ends the import with
// nothing sent. The server receives the three together and does the storing.
void TForm_EnvioDeMDFe::ImportarMDFe()
{
    const auto chave = pedeTexto(QStringLiteral("DAMDFE"), QStringLiteral("Entre com o DAMDFE"), QString());
    if (!chave)
        return;
    const auto protocolo = pedeTexto(QStringLiteral("Protocolo"), QStringLiteral("Entre com o PROTOCOLO"), QString());
    if (!protocolo)
        return;
    const QString arquivo = escolheArquivo();
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        erroDoEnvio(QString::fromUtf8("Não foi possível ler o arquivo ") + arquivo);
        return;
    }
    // Shown before the call, so the file's text can still be read when the server refuses it.
    Memo_Xml->setPlainText(QString::fromUtf8(f.readAll()));
    try {
        m_licenca->appServer().call(QStringLiteral("ImportaXmlMDFe"), {chave->trimmed(), protocolo->trimmed(), Memo_Xml->toPlainText()});
    } catch (const std::exception &e) {
        erroDoEnvio(mensagemDe(e));
    }
}

// Recovers a manifest left at "105" from an XML file on this workstation. It collects candidate
// files and offers them to the server one by one; the first one accepted sets the row to
// authorised and is drawn, and the method ends there.
void TForm_EnvioDeMDFe::ObterXMLLocal()
{
    if (!ClientDataSet_ViagemManifesto->active() || ClientDataSet_ViagemManifesto->isEmpty())
        return;
    // "105" means the batch was still being processed at the last answer. In any other status the
    // outcome is already known or nothing was sent, so a local file must not override it.
    if (texto(ClientDataSet_ViagemManifesto, "CodigoDoErroMDFe") != QLatin1String("105")) {
        ui::showMessage(QString::fromUtf8("O Status do MDF-e não permite esta operação"));
        return;
    }
    const QString pasta = os::installFolder() + QStringLiteral("/xmldestinatario/");
    const QString chave = texto(ClientDataSet_ViagemManifesto, "DAMDFE");
    // With a key on the row and its file present there is exactly one candidate. Otherwise the
    // folder is searched by the branch's state code and the manifest number, which can give
    // several files or none.
    QStringList candidatos;
    if (!chave.isEmpty() && QFileInfo::exists(pasta + chave + QStringLiteral("-mdfe.xml")))
        candidatos << pasta + chave + QStringLiteral("-mdfe.xml");
    else
        candidatos = arquivosLocaisDoManifesto(pasta, fiscal::mdfe::CodigoDaUFMDFe(shell::Config().Uf.trimmed()),
                                               texto(ClientDataSet_ViagemManifesto, "Manifesto"));
    const QString recibo = texto(ClientDataSet_ViagemManifesto, "NumeroDoRecibo");
    // Collects the reason for each file that failed, so the final message can explain all of them
    // at once.
    QStringList recusas;
    for (const QString &arquivo : candidatos) {
        QString xml;
        try {
            xml = fiscal::LerArquivoLiberado(arquivo).trimmed();
        } catch (const std::exception &e) {
            recusas << mensagemDe(e);
            continue;
        }
        // An access key has 44 digits and the file name starts with it, so the first 44 characters
        // are the key and "-mdfe.xml" falls away.
        const QString daChave = QFileInfo(arquivo).fileName().left(44).trimmed();
        const QString protocolo = fiscal::ValorDaTagInterna(QStringLiteral("infProt"), QStringLiteral("nProt"), xml).trimmed();
        try {
            const QString manifesto = texto(ClientDataSet_ViagemManifesto, "Manifesto");
            // Sent with status "100" and the manifest number again as the batch number. Whether
            // the file really belongs to this manifest is for the server to decide; a refusal
            // arrives as an exception.
            m_licenca->appServer().call(QStringLiteral("AtualizaRetornoXMLMDFe"),
                                        {texto(ClientDataSet_Viagem, "Filial"), texto(ClientDataSet_Viagem, "NumeroDaViagem"),
                                         QString::fromLatin1(SerieMDFe), manifesto, QStringLiteral("100"), daChave, manifesto, recibo,
                                         protocolo, xml});
        } catch (const std::exception &e) {
            // a file the server does not take as this manifest's authorisation: the next one
            recusas << mensagemDe(e);
            continue;
        }
        // The receipt is not in the list because it came from this same row and has not changed.
        poeNoManifesto({QStringLiteral("CodigoDoErroMDFe"), QStringLiteral("DescricaoDoErro"), QStringLiteral("DAMDFE"),
                        QStringLiteral("NumeroDoProtocolo"), QStringLiteral("XML_MDFe")},
                       {QStringLiteral("100"), kAutorizado, daChave, protocolo, xml});
        ManifestoSelecionado();
        shell::MostraProcessa(QStringLiteral("Aguarde a Visualização do MDF-e"));
        try {
            visualizaDamdfe(xml);
        } catch (const std::exception &e) {
            // The status is already stored here, so a failed drawing ends the method and does not
            // try the next file.
            shell::FechaProcessa();
            erroDoEnvio(mensagemDe(e));
            return;
        }
        shell::FechaProcessa();
        return;
    }
    // Reached when there was no candidate or each one was refused; the reasons, if there are any,
    // follow one per line.
    erroDoEnvio(QString::fromUtf8("Nenhum XML autorizado deste MDF-e foi encontrado na pasta ") + pasta
                + (recusas.isEmpty() ? QString() : QStringLiteral("\n") + recusas.join(u'\n')));
}

void registraTelaDeEnvioDeMDFe()
{
    // The dispatch creates the screen by this text. Without arguments it takes the module's own
    // brokers and no parent, and it frees itself on closing.
    ui::registerScreen(QStringLiteral("TForm_EnvioDeMDFe"), [] { return new TForm_EnvioDeMDFe; });
}

} // namespace cv::manifests::mdfe
