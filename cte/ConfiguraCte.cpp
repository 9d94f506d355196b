#include "cte/ConfiguraCte.h"

#include "cte/LoteRegras.h"
#include "cte/TelaDeSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "fiscaldocs/cte_mdfe/Excecoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Sessao.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

// The batch screen holds a component set up with the settings of its opening.
bool cfgTelaDoLoteAberta()
{
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName().compare(QLatin1String("Form_CTe"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

const QStringList kSimNao{QStringLiteral("SIM"), QStringLiteral("NAO")};

} // namespace

TfrmSelectCertificate::TfrmSelectCertificate(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectCertificate"));
    setWindowTitle(QStringLiteral("Selecione o certificado"));
    auto *v = new QVBoxLayout(this);
    lbList = new QListWidget(this);
    lbList->setObjectName(QStringLiteral("lbList"));
    v->addWidget(lbList);
    auto *h = new QHBoxLayout;
    Button_Selecionar = new QPushButton(QStringLiteral("Selecionar"), this);
    Button_Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    Button_Remover = new QPushButton(QStringLiteral("Remover"), this);
    h->addWidget(Button_Remover);
    h->addStretch(1);
    h->addWidget(Button_Selecionar);
    h->addWidget(Button_Cancelar);
    v->addLayout(h);
    connect(Button_Selecionar, &QPushButton::clicked, this, [this] { fecha(QDialog::Accepted); });
    connect(lbList, &QListWidget::itemDoubleClicked, this, [this] { fecha(QDialog::Accepted); });
    connect(Button_Remover, &QPushButton::clicked, this, [this] { fecha(mrRemover); });
    // Escape rejects the dialog: "Cancelar"
    connect(Button_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSelectCertificate::fecha(int resultado)
{
    QListWidgetItem *item = lbList->currentItem();
    FSelectedCertificateName = item && item->isSelected() ? item->text() : QString();
    done(resultado);
}

TForm_ConfiguraCte::TForm_ConfiguraCte(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(tela::brokerOperacional(operacional))
{
    setObjectName(QStringLiteral("Form_ConfiguraCte"));
    setWindowTitle(QString::fromUtf8("Configurações Gerais do CT-e"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 560);

    zazCTe1 = std::make_unique<fiscal::TfdCTe>();
    zazCTeDataSet1 = std::make_unique<fiscal::TfdCTeDataSet>();

    ClientDataSet_Filial = new data::ClientDataSet(this);
    ClientDataSet_Filial->setObjectName(QStringLiteral("ClientDataSet_Filial"));
    ClientDataSet_Filial->setRemoteServer(m_operacional);
    ClientDataSet_Filial->setProviderName(QStringLiteral("DataSetProvider_FilialCTe"));
    ClientDataSet_Filial->setCommandText(QStringLiteral(
        "Select F.*,E.RazaoSocial,E.NomeFantasia from Filial F left join Empresa E on (F.Empresa=E.Empresa) where F.Filial=:Filial"));

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    ToolBar_Config = new QToolBar(this);
    ToolBar_Config->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto acao = [this](const char *nome, const QString &texto) {
        QAction *a = ToolBar_Config->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        return a;
    };
    Action_Confirmar = acao("Action_Confirmar", QStringLiteral("&Confirmar F6 "));
    Action_Confirmar->setShortcut(Qt::Key_F6);
    Action_Cancelar = acao("Action_Cancelar", QStringLiteral("&Cancelar F7 "));
    Action_Cancelar->setShortcut(Qt::Key_F7);
    Action_Ajuda = acao("Action_Ajuda", QStringLiteral("Ajuda"));
    Action_Fechar = acao("Action_Fechar", QStringLiteral("&Fechar"));
    raiz->addWidget(ToolBar_Config);

    PageControl_Config = new QTabWidget(this);
    PageControl_Config->setObjectName(QStringLiteral("PageControl_Config"));
    raiz->addWidget(PageControl_Config, 1);

    auto pagina = [this](const char *nome, const QString &titulo) {
        auto *p = new QWidget;
        p->setObjectName(QLatin1String(nome));
        PageControl_Config->addTab(p, titulo);
        return p;
    };
    auto edit = [this](const char *campo, bool somenteLeitura = false) {
        auto *e = new ui::DBEdit;
        e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(campo));
        e->setDataField(ClientDataSet_Filial, QLatin1String(campo));
        e->setReadOnly(somenteLeitura);
        return e;
    };
    auto lista = [this](const char *nome, const char *campo, const QStringList &itens) {
        auto *c = new ui::DBComboBox;
        c->setObjectName(QLatin1String(nome));
        c->addItems(itens);
        c->setDataField(ClientDataSet_Filial, QLatin1String(campo));
        return c;
    };

    // Emitente
    {
        auto *f = new QFormLayout(pagina("TabSheet_Emitente", QStringLiteral("Emitente")));
        f->addRow(QStringLiteral("CNPJ"), edit("Cnpj", true));
        f->addRow(QString::fromUtf8("Inscrição"), edit("Inscricao", true));
        f->addRow(QString::fromUtf8("Razão Social"), edit("RazaoSocial", true));
        f->addRow(QStringLiteral("Nome Fantasia"), edit("NomeFantasia", true));
        f->addRow(QStringLiteral("Fone"), edit("Fone"));
        f->addRow(QStringLiteral("Cep"), edit("Cep"));
        f->addRow(QStringLiteral("Tipo"), edit("TipoDeEndereco"));
        f->addRow(QString::fromUtf8("Endereço"), edit("Endereco"));
        f->addRow(QString::fromUtf8("Número"), edit("Numero"));
        f->addRow(QStringLiteral("Bairro"), edit("Bairro"));
        f->addRow(QStringLiteral("Cidade"), edit("Cidade"));
        f->addRow(QStringLiteral("UF"), edit("Uf"));
    }
    // Geral
    {
        auto *p = pagina("TabSheet_Geral", QStringLiteral("Geral"));
        auto *v = new QVBoxLayout(p);
        auto *f = new QFormLayout;
        f->addRow(QStringLiteral("Tipo de Impressão"),
                  lista("DBComboBox_TipoDeImpressao", "TipoDeImpressao", {QStringLiteral("Retrato"), QStringLiteral("Paisagem")}));
        f->addRow(QString::fromUtf8("Forma de Emissão"),
                  lista("DBComboBox_FormaDeEmissao", "FormaDeEmissao",
                        {QStringLiteral("Normal"), QString::fromUtf8("Contingência"), QStringLiteral("SCAN"), QStringLiteral("DPEC"),
                         QStringLiteral("FSDA")}));
        auto *pasta = new QHBoxLayout;
        DBEdit_OndePasta = edit("OndePasta");
        Button_PastaDeLog = new QPushButton(QStringLiteral("..."));
        Button_PastaDeLog->setObjectName(QStringLiteral("Button_PastaDeLog"));
        pasta->addWidget(DBEdit_OndePasta, 1);
        pasta->addWidget(Button_PastaDeLog);
        f->addRow(QStringLiteral("Pasta de Log"), pasta);
        f->addRow(QStringLiteral("Salvar Envio/Resposta"), lista("DBComboBox_SalvarEnvioResposta", "SalvarEnvioResposta", kSimNao));
        v->addLayout(f);
        // two groups the layout keeps without items or use
        auto *grupos = new QHBoxLayout;
        for (const char *titulo : {"DACTe", "Forma de Emissão"}) {
            auto *g = new QGroupBox(QString::fromUtf8(titulo));
            g->setObjectName(QStringLiteral("RadioGroup_") + QString::fromUtf8(titulo).left(5));
            grupos->addWidget(g);
        }
        v->addLayout(grupos);
        auto *logo = new QGroupBox(QStringLiteral("Logo Marca Emitente"));
        auto *lv = new QHBoxLayout(logo);
        Image_LogoEmitente = new QLabel;
        Image_LogoEmitente->setObjectName(QStringLiteral("DBImage_LogoEmitente"));
        Image_LogoEmitente->setMinimumSize(160, 80);
        Image_LogoEmitente->setFrameShape(QFrame::Box);
        Button_Logo = new QPushButton(QStringLiteral("..."));
        Button_Logo->setObjectName(QStringLiteral("Button_Logo"));
        lv->addWidget(Image_LogoEmitente, 1);
        lv->addWidget(Button_Logo);
        v->addWidget(logo);
        v->addStretch(1);
    }
    // Ambiente
    {
        auto *p = pagina("TabSheet_Ambiente", QStringLiteral("Ambiente"));
        auto *v = new QVBoxLayout(p);
        auto *f = new QFormLayout;
        DBComboBox_Ambiente = lista("DBComboBox_Ambiente", "Ambiente", {QString::fromUtf8("Produção"), QString::fromUtf8("Homologação")});
        f->addRow(QStringLiteral("Ambiente"), DBComboBox_Ambiente);
        DBComboBox_VersaoManualCTe = lista("DBComboBox_VersaoManualCTe", "VersaoManualCTe",
                                           {QStringLiteral("vm103"), QStringLiteral("vm104"), QStringLiteral("vm200")});
        f->addRow(QString::fromUtf8("Versão do Manual"), DBComboBox_VersaoManualCTe);
        v->addLayout(f);
        auto *mensagem = new QGroupBox(QStringLiteral("Visualiza Mensagem"));
        auto *mf = new QFormLayout(mensagem);
        mf->addRow(QStringLiteral("Visualiza Mensagem"), lista("DBComboBox_VisualizaMensagem", "VisualizaMensagem", kSimNao));
        DBEdit_Ambiente = edit("Ambiente");
        mf->addRow(QStringLiteral("Ambiente"), DBEdit_Ambiente);
        v->addWidget(mensagem);
        auto *proxy = new QGroupBox(QStringLiteral("Proxy"));
        GroupBox_Proxy = proxy;
        proxy->setObjectName(QStringLiteral("GroupBox_Proxy"));
        auto *pf = new QFormLayout(proxy);
        for (const char *rotulo : {"Host", "Porta", "Usuário", "Senha"}) {
            auto *e = new QLineEdit;
            if (QLatin1String(rotulo) == QLatin1String("Senha"))
                e->setEchoMode(QLineEdit::Password);
            pf->addRow(QString::fromUtf8(rotulo), e);
        }
        proxy->setEnabled(false);
        v->addWidget(proxy);
        v->addStretch(1);
    }
    // Certificado
    {
        auto *p = pagina("TabSheet_Certificado", QStringLiteral("Certificado"));
        auto *v = new QVBoxLayout(p);
        auto *f = new QFormLayout;
        auto *caminho = new QHBoxLayout;
        DBEdit_CertificadoDigitalCaminho = edit("CertificadoDigitalCaminho");
        Button_Certificado = new QPushButton(QStringLiteral("..."));
        Button_Certificado->setObjectName(QStringLiteral("Button_Certificado"));
        caminho->addWidget(DBEdit_CertificadoDigitalCaminho, 1);
        caminho->addWidget(Button_Certificado);
        f->addRow(QStringLiteral("Caminho"), caminho);
        Edit_SenhaCertificado = new QLineEdit;
        Edit_SenhaCertificado->setObjectName(QStringLiteral("Edit_SenhaCertificado"));
        Edit_SenhaCertificado->setEchoMode(QLineEdit::Password);
        f->addRow(QStringLiteral("Senha"), Edit_SenhaCertificado);
        f->addRow(QString::fromUtf8("Número de Série"), edit("SerieDoCertificado"));
        auto *repositorio = new QHBoxLayout;
        DBMemo_CertificadoDigital = new ui::DBMemo;
        DBMemo_CertificadoDigital->setObjectName(QStringLiteral("DBMemo_CertificadoDigital"));
        DBMemo_CertificadoDigital->setDataField(ClientDataSet_Filial, QStringLiteral("CertificadoDigital"));
        DBMemo_CertificadoDigital->setReadOnly(true);
        DBMemo_CertificadoDigital->setMaximumHeight(60);
        Button_RepositorioDeCertificados = new QPushButton(QStringLiteral("..."));
        Button_RepositorioDeCertificados->setObjectName(QStringLiteral("Button_RepositorioDeCertificados"));
        repositorio->addWidget(DBMemo_CertificadoDigital, 1);
        repositorio->addWidget(Button_RepositorioDeCertificados);
        f->addRow(QStringLiteral("Certificado"), repositorio);
        v->addLayout(f);
        Label_VencimentoCertificado = new QLabel(QString::fromUtf8("Certificado Válido até "));
        Label_VencimentoCertificado->setObjectName(QStringLiteral("Label_VencimentoCertificado"));
        v->addWidget(Label_VencimentoCertificado);
        auto *grupo = new QGroupBox(QString::fromUtf8("Status do Serviço"));
        auto *gv = new QVBoxLayout(grupo);
        auto *cnpj = new QFormLayout;
        cnpj->addRow(QStringLiteral("CNPJ"), edit("Cnpj", true));
        gv->addLayout(cnpj);
        mStatus = new QPlainTextEdit;
        mStatus->setObjectName(QStringLiteral("mStatus"));
        mStatus->setReadOnly(true);
        mStatus->setMaximumHeight(50);
        mOutput = new QPlainTextEdit;
        mOutput->setObjectName(QStringLiteral("mOutput"));
        mOutput->setReadOnly(true);
        gv->addWidget(mStatus);
        gv->addWidget(mOutput, 1);
        Panel_StatusDoServico = new QPushButton(QString::fromUtf8("Clique aqui para ver o Status do Serviço"));
        Panel_StatusDoServico->setObjectName(QStringLiteral("Panel_StatusDoServico"));
        gv->addWidget(Panel_StatusDoServico);
        v->addWidget(grupo, 1);
    }
    // Email Envio
    {
        auto *f = new QFormLayout(pagina("TabSheet_EmailEnvio", QStringLiteral("Email Envio")));
        f->addRow(QStringLiteral("Servidor SMTP"), edit("Smtp"));
        f->addRow(QStringLiteral("Porta"), edit("Porta"));
        f->addRow(QString::fromUtf8("Usuário"), edit("Usuario"));
        Edit_SenhaSmtp = new QLineEdit;
        Edit_SenhaSmtp->setObjectName(QStringLiteral("Edit_Senha"));
        Edit_SenhaSmtp->setEchoMode(QLineEdit::Password);
        f->addRow(QStringLiteral("Senha"), Edit_SenhaSmtp);
        f->addRow(QStringLiteral("Assunto do email enviado"), edit("Assunto"));
        f->addRow(QString::fromUtf8("Exige Conexão Segura"), lista("DBComboBox_ExigeConexaoSegura", "ExigeConexaoSegura", kSimNao));
        auto *m = new ui::DBMemo;
        m->setObjectName(QStringLiteral("DBMemo_Mensagem"));
        m->setDataField(ClientDataSet_Filial, QStringLiteral("Mensagem"));
        f->addRow(QStringLiteral("Mensagem do Email"), m);
        f->addRow(QStringLiteral("e-mail Contador"), edit("EmailContador"));
        f->addRow(QStringLiteral("e-mail Envio"), edit("EMail"));
    }

    escolheArquivoDoCertificado = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Selecione o Certificado"), os::installFolder(),
                                            QStringLiteral("Arquivos PFX (*.pfx);;Todos os Arquivos (*.*)"));
    };
    escolhePasta = [this](const QString &inicio) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Pasta de Log"), inicio);
    };
    escolheLogo = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Selecione a Logo Marca"), os::installFolder(),
                                            QStringLiteral("Arquivos BMP (*.bmp);;Todos os Arquivos (*.*)"));
    };
    mostraSelecaoDeCertificado = [](TfrmSelectCertificate &d) { return d.exec(); };
    carregaSessao = [](const QString &login, const QString &filial) { return shell::CarregaSessao(login, filial); };

    connect(Action_Confirmar, &QAction::triggered, this, &TForm_ConfiguraCte::Confirmar);
    connect(Action_Cancelar, &QAction::triggered, this, &TForm_ConfiguraCte::Cancelar);
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);
    connect(Button_Certificado, &QPushButton::clicked, this, &TForm_ConfiguraCte::SelecionaArquivoDoCertificado);
    connect(Button_RepositorioDeCertificados, &QPushButton::clicked, this, &TForm_ConfiguraCte::RepositorioDeCertificados);
    connect(Button_PastaDeLog, &QPushButton::clicked, this, &TForm_ConfiguraCte::SelecionaPastaDeLog);
    connect(Button_Logo, &QPushButton::clicked, this, &TForm_ConfiguraCte::SelecionaLogo);
    connect(Panel_StatusDoServico, &QPushButton::clicked, this, &TForm_ConfiguraCte::VerificaStatusDoServico);

    abre();
}

TForm_ConfiguraCte::~TForm_ConfiguraCte() = default;

void TForm_ConfiguraCte::abre()
{
    const shell::TConfig &c = shell::Config();
    // 1
    PageControl_Config->setCurrentIndex(0);
    ClientDataSet_Filial->close();
    ClientDataSet_Filial->setParam(QStringLiteral("Filial"), c.Filial);
    ClientDataSet_Filial->open();
    mostraLogo();
    // 2 to 4 and 6: the component as the batch screen sets it, with the company's CNPJ
    auto campo = [this](const char *nome) {
        const data::Field *f = ClientDataSet_Filial->findField(QLatin1String(nome));
        return f ? f->asString() : QString();
    };
    m_certificado = certificadoDaEstacao(*m_operacional, campo("CertificadoDigital"));
    preparaComponenteDaFilial(*zazCTe1, *zazCTeDataSet1, m_certificado.nome, campo("Ambiente"), m_certificado.senha);
    // 5
    try {
        const QDateTime validade = validadeDoCertificado(*zazCTe1, m_certificado);
        if (validade.isValid())
            Label_VencimentoCertificado->setText(QString::fromUtf8("Certificado Válido até ") +
                                                 validade.date().toString(QStringLiteral("dd/MM/yyyy")));
    } catch (const std::exception &) {
    }
    // 7
    DBComboBox_Ambiente->setEnabled(c.Login.trimmed() == QLatin1String("MASTER"));
}

void TForm_ConfiguraCte::mostraLogo()
{
    const data::Field *f = ClientDataSet_Filial->findField(QStringLiteral("LogoEmitente"));
    QPixmap p;
    if (f && !f->isNull())
        p.loadFromData(f->value().toByteArray());
    Image_LogoEmitente->setPixmap(p.isNull() ? QPixmap() : p.scaled(Image_LogoEmitente->size(), Qt::KeepAspectRatio));
}

void TForm_ConfiguraCte::status(const QString &texto, bool novaLinha)
{
    if (novaLinha) {
        mStatus->setPlainText(texto);
    } else {
        QStringList linhas = mStatus->toPlainText().split(u'\n');
        linhas.last() += texto;
        mStatus->setPlainText(linhas.join(u'\n'));
    }
    mStatus->repaint();
}

void TForm_ConfiguraCte::Confirmar()
{
    if (cfgTelaDoLoteAberta()) {
        ClientDataSet_Filial->cancel();
        Edit_SenhaCertificado->clear();
        Edit_SenhaSmtp->clear();
        ui::showMessage(QString::fromUtf8(
            "Você precisa fechar a tela de Emissão de CT-e para efetuar\rsalvar alterações, o sistema exige isso por segurança, isso "
            "garantirá \rque quando for emitido outro CT-e, o sistema estará com a última configuração."));
        return;
    }
    if (auto *dc = ui::DataControl::of(QApplication::focusWidget()))
        if (!dc->commitOrReport())
            return;
    if (ClientDataSet_Filial->state() != data::DataSetState::Browse)
        ClientDataSet_Filial->post();
    if (ClientDataSet_Filial->applyUpdates(0) > 0)
        return;
    // the passwords travel only when typed; the server keeps them encrypted
    if (!Edit_SenhaCertificado->text().isEmpty() || !Edit_SenhaSmtp->text().isEmpty())
        m_operacional->appServer().call(QStringLiteral("GravaSegredosDoCTe"), {Edit_SenhaCertificado->text(), Edit_SenhaSmtp->text()});
    const shell::TConfig &c = shell::Config();
    const QString caminho = ClientDataSet_Filial->fieldByName(QStringLiteral("CertificadoDigitalCaminho"))->asString().trimmed();
    if (c.EnvioRemotoCte.trimmed() == QLatin1String("SIM") && !caminho.isEmpty()) {
        QFile arquivo(caminho);
        if (arquivo.open(QIODevice::ReadOnly))
            m_operacional->appServer().call(QStringLiteral("GravaCertificadoDoCTe"), {caminho, QVariant(arquivo.readAll())});
    }
    Edit_SenhaCertificado->clear();
    Edit_SenhaSmtp->clear();
    carregaSessao(c.Login.trimmed(), c.Filial.trimmed());
}

void TForm_ConfiguraCte::Cancelar()
{
    ClientDataSet_Filial->cancel();
    Edit_SenhaCertificado->clear();
    Edit_SenhaSmtp->clear();
    mostraLogo();
}

void TForm_ConfiguraCte::SelecionaArquivoDoCertificado()
{
    const QString arquivo = escolheArquivoDoCertificado();
    if (arquivo.isEmpty())
        return;
    ClientDataSet_Filial->edit();
    ClientDataSet_Filial->fieldByName(QStringLiteral("CertificadoDigitalCaminho"))->setValue(QDir::toNativeSeparators(arquivo));
}

void TForm_ConfiguraCte::RepositorioDeCertificados()
{
    TfrmSelectCertificate dialogo(this);
    QStringList nomes;
    zazCTe1->ListarCertificados(&nomes);
    dialogo.lbList->addItems(nomes);
    const int resultado = mostraSelecaoDeCertificado(dialogo);
    if (resultado == QDialog::Accepted) {
        certificadoEscolhido = dialogo.FSelectedCertificateName;
        ClientDataSet_Filial->edit();
        ClientDataSet_Filial->fieldByName(QStringLiteral("CertificadoDigital"))->setValue(certificadoEscolhido);
    } else if (resultado == TfrmSelectCertificate::mrRemover) {
        zazCTe1->DefinirCertificado(dialogo.FSelectedCertificateName);
        ClientDataSet_Filial->edit();
        ClientDataSet_Filial->fieldByName(QStringLiteral("CertificadoDigital"))->setValue(QString());
    }
    if (resultado == QDialog::Rejected)
        return;
    try {
        zazCTe1->NomeCertificado().SetText(certificadoEscolhido);
    } catch (const std::exception &) {
        // a certificate that cannot be opened here is still the branch's choice
    }
    if (!certificadoEscolhido.isEmpty())
        status(QStringLiteral("Certificado configurado: %1.").arg(certificadoEscolhido), true);
    ClientDataSet_Filial->edit();
}

void TForm_ConfiguraCte::SelecionaPastaDeLog()
{
    QString inicio = ClientDataSet_Filial->fieldByName(QStringLiteral("OndePasta"))->asString().trimmed();
    if (inicio.isEmpty())
        inicio = os::installFolder();
    const QString pasta = escolhePasta(inicio);
    if (pasta.isEmpty())
        return;
    ClientDataSet_Filial->edit();
    ClientDataSet_Filial->fieldByName(QStringLiteral("OndePasta"))->setValue(pasta.trimmed());
}

void TForm_ConfiguraCte::SelecionaLogo()
{
    const QString arquivo = escolheLogo();
    if (arquivo.isEmpty()) {
        ClientDataSet_Filial->cancel();
        mostraLogo();
        return;
    }
    ClientDataSet_Filial->edit();
    const QString extensao = QLatin1Char('.') + QFileInfo(arquivo).suffix().toUpper();
    if (extensao != QLatin1String(".JPG") && extensao != QLatin1String(".BMP"))
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return;
    ClientDataSet_Filial->fieldByName(QStringLiteral("LogoEmitente"))->setValue(f.readAll());
    mostraLogo();
}

void TForm_ConfiguraCte::VerificaStatusDoServico()
{
    mOutput->clear();
    mStatus->clear();
    Panel_StatusDoServico->setEnabled(false);
    status(QStringLiteral("Verificando status..."), true);
    try {
        const QString retorno = statusDoServico(*zazCTe1, m_certificado, *m_operacional);
        mOutput->setPlainText(fiscal::FormatarXml(retorno));
        status(QString::fromUtf8("Status do Serviço OK."), true);
    } catch (const std::exception &e) {
        status(QStringLiteral(" falha"), false);
        Panel_StatusDoServico->setEnabled(true);
        ui::showMessage(QString::fromLocal8Bit(e.what()));
        return;
    }
    Panel_StatusDoServico->setEnabled(true);
}

void preparaComponenteDaFilial(fiscal::TfdCTe &cte, fiscal::TfdCTeDataSet &dataSet, const QString &certificado,
                               const QString &ambiente, const QString &senha)
{
    const shell::TConfig &c = shell::Config();
    preparaComponenteCTe(cte, dataSet, {certificado, c.CnpjEmpresa, c.Uf, ambiente, c.VersaoManualCTe, senha});
    try {
        const QString programa = fiscal::DiretorioDoPrograma();
        cte.DacteSettings().ModeloRetrato = programa + QStringLiteral("Templates\\Dacte\\Retrato.rtm");
        // the neutral logo the component lays in the installation's Templates/Dacte, named so this
        // system opens it (a name with "\\" inside is no path here)
        cte.DacteSettings().LogotipoEmitente =
            QDir::toNativeSeparators(QDir(programa).filePath(QStringLiteral("Templates/Dacte/") + QLatin1String(LogoPadraoDoDacte)));
    } catch (const std::exception &) {
        // without a program folder the DACTE keeps the version's files
    }
    cte.DacteSettings().FraseHomologacao = QStringLiteral("SEM VALOR FISCAL");
}

QString senhaDoCertificadoDaFilial(remote::ConnectionBroker &broker)
{
    shell::TConfig &c = shell::Config();
    if (c.SenhaCertificado.isEmpty()) {
        QString certificado, smtp, nome;
        try {
            broker.appServer().call(QStringLiteral("SegredosDoCTe"),
                                    {remote::Arg::ref(certificado), remote::Arg::ref(smtp), remote::Arg::ref(nome)});
        } catch (const std::exception &) {
            // a server without the method: the certificate opens without a password
        }
        c.SenhaCertificado = certificado;
    }
    return c.SenhaCertificado;
}

CertificadoDaEstacao certificadoDaEstacao(remote::ConnectionBroker &broker, const QString &nome)
{
    CertificadoDaEstacao c;
    c.validadeNoServidor = shell::validadeDoCertificadoNoServidor(&broker);
    if (!c.noServidor()) {
        c.nome = nome;
        c.senha = senhaDoCertificadoDaFilial(broker);
    }
    return c;
}

QDateTime validadeDoCertificado(fiscal::TfdCTe &cte, const CertificadoDaEstacao &certificado)
{
    return certificado.noServidor() ? certificado.validadeNoServidor : cte.ValidadeCertificado();
}

QString statusDoServico(fiscal::TfdCTe &cte, const CertificadoDaEstacao &certificado, remote::ConnectionBroker &broker)
{
    if (certificado.noServidor())
        return broker.appServer().call(QStringLiteral("StatusDoServicoNoServidor")).toString();
    QString retorno;
    cte.StatusDoServico(retorno);
    return retorno;
}

void registraTelaConfiguraCte()
{
    ui::registerScreen(QStringLiteral("TForm_ConfiguraCte"), [] { return new TForm_ConfiguraCte; });
}

} // namespace cv::cte
