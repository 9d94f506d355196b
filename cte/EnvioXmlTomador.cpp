#include "cte/EnvioXmlTomador.h"

#include "cte/AcoesDoDacte.h"
#include "cte/ConsultasDoEnvioXml.h"
#include "cte/EnvioXmlContador.h"
#include "cte/InutilizacaoRegras.h"
#include "cte/TelaDeSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/office/Zip.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Processa.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

const char16_t *const kNadaSelecionadoTomador = u"Não há Registro Selecionado para ser Enviado por e-mail...";

QString pastaDoTomador() { return QDir(os::installFolder()).filePath(QStringLiteral("Tomador")); }
// the archive lies in the accountant's folder, created here when missing
QString zipDoTomador()
{
    const QString pasta = QDir(os::installFolder()).filePath(QStringLiteral("Contador"));
    QDir().mkpath(pasta);
    return QDir(pasta).filePath(QStringLiteral("cte.zip"));
}

bool gravaXmlDoTomador(const QString &arquivo, const QString &texto)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray dados = (texto + QStringLiteral("\r\n")).toUtf8();
    return f.write(dados) == dados.size() && f.flush();
}

} // namespace

TForm_EnvioXMLCTe::TForm_EnvioXMLCTe(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(tela::brokerOperacional(operacional))
{
    setObjectName(QStringLiteral("Form_EnvioXMLCTe"));
    setWindowTitle(QString::fromUtf8("Envio do CT-e (Conhecimento de Transporte Eletrônico) para a Tomador do Serviço"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1020, 700);

    zazCTe1 = std::make_unique<fiscal::TfdCTe>();
    ClientDataSet_Tomador = tela::conjunto(this, "ClientDataSet_Tomador", m_operacional);
    ClientDataSet_CTe = tela::conjunto(this, "ClientDataSet_CTe", m_operacional);
    ClientDataSet_Geral = tela::conjunto(this, "ClientDataSet_Geral", m_operacional);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    auto *barra = tela::barra(this, "ToolBar_Tomador");
    Action_Enviar = tela::acao(barra, "Action_Enviar", QStringLiteral("Enviar XML Tomador"));
    Action_SelecionarTudo = tela::acao(barra, "Action_SelecionarTudo", QStringLiteral("Selecionar Tudo"));
    Action_TirarSelecao = tela::acao(barra, "Action_TirarSelecao", QString::fromUtf8("Tirar Seleção"));
    Action_Dacte = tela::acao(barra, "Action_Dacte", QStringLiteral("DACTE"));
    Action_GerarPdf = tela::acao(barra, "Action_GerarPdf", QStringLiteral("Gerar PDF"));
    Action_Ajuda = tela::acao(barra, "Action_Ajuda", QStringLiteral("Ajuda"));
    Action_Fechar = tela::acao(barra, "Action_Fechar", QStringLiteral("&Fechar"));
    raiz->addWidget(barra);

    auto *pesquisa = new QHBoxLayout;
    ComboBox_TipoDePesquisa = new QComboBox(this);
    ComboBox_TipoDePesquisa->setObjectName(QStringLiteral("ComboBox_TipoDePesquisa"));
    ComboBox_TipoDePesquisa->addItems({QStringLiteral("Cadastrados Hoje"), QString::fromUtf8("Por Período")});
    pesquisa->addWidget(ComboBox_TipoDePesquisa);
    Panel_Periodo = tela::painelDoPeriodo(this, DateTimePicker_Inicial, DateTimePicker_Final);
    pesquisa->addWidget(Panel_Periodo);
    pesquisa->addWidget(new QLabel(QStringLiteral("CT-e Enviado"), this));
    ComboBox_Enviado = new QComboBox(this);
    ComboBox_Enviado->setObjectName(QStringLiteral("ComboBox_Enviado"));
    ComboBox_Enviado->addItems({QStringLiteral("Sim"), QString::fromUtf8("Não"), QStringLiteral("Todos")});
    pesquisa->addWidget(ComboBox_Enviado);
    pesquisa->addWidget(new QLabel(QStringLiteral("Filial"), this));
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    pesquisa->addWidget(ComboBox_Filial);
    pesquisa->addStretch(1);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    pesquisa->addWidget(Button_Pesquisar);
    raiz->addLayout(pesquisa);

    CheckBox_Compactar = new QCheckBox(QStringLiteral("Deseja Compactar os XML's antes de enviar?"), this);
    CheckBox_Compactar->setChecked(true);
    CheckBox_ManterCopia =
        new QCheckBox(QString::fromUtf8("Deseja Manter um cópia do XML nesta Máquina? (Pasta C:\\Carrovelox 3.0\\Tomador)"), this);
    CheckBox_EnviaPdf = new QCheckBox(QStringLiteral("Envia o PDF do CT-e?"), this);
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(CheckBox_Compactar);
    opcoes->addWidget(CheckBox_ManterCopia);
    opcoes->addWidget(CheckBox_EnviaPdf);
    opcoes->addStretch(1);
    raiz->addLayout(opcoes);

    modeloDosTomadores = new data::DataSetModel(this);
    DBGrid_Tomador = tela::grade(this, "DBGrid_Tomador", modeloDosTomadores, ClientDataSet_Tomador,
                                 {{QStringLiteral("Marcada"), QStringLiteral("X"), 24, {}},
                                  {QStringLiteral("CnpjResponsavelPeloFrete"), QStringLiteral("CNPJ/CPF Tomador"), 140, {}},
                                  {QStringLiteral("Tomador"), QString::fromUtf8("Tomador do Serviço"), 360, {}},
                                  {QStringLiteral("Contato"), QStringLiteral("e-mail"), 300, {}}});
    raiz->addWidget(DBGrid_Tomador, 2);
    modeloDosCTe = new data::DataSetModel(this);
    DBGrid_CTe = tela::grade(this, "DBGrid_CTe", modeloDosCTe, ClientDataSet_CTe,
                             {{QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 90, {}},
                              {QStringLiteral("DataDeEmissao"), QString::fromUtf8("Data de Emissão"), 110, QStringLiteral("dd/mm/yyyy")},
                              {QStringLiteral("RazaoSocial"), QString::fromUtf8("Destinatário da Mercadoria"), 360, {}},
                              {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 90, QStringLiteral("0.00")},
                              {QStringLiteral("XMLTomadorEnviado"), QStringLiteral("Enviado?"), 70, {}}});
    raiz->addWidget(DBGrid_CTe, 2);
    PageControl = new QTabWidget(this);
    Memo_Xml = tela::memo("Memo_Xml");
    Memo_Anexos = tela::memo("Memo_Anexos");
    PageControl->addTab(Memo_Xml, QStringLiteral("XML CT-e"));
    PageControl->addTab(Memo_Anexos, QStringLiteral("Anexos"));
    raiz->addWidget(PageControl, 2);

    connect(ComboBox_TipoDePesquisa, &QComboBox::activated, this, [this](int tipo) {
        Panel_Periodo->setVisible(tipo == PorPeriodo);
        if (tipo == CadastradosHoje)
            Pesquisar();
        else
            DateTimePicker_Inicial->setFocus();
    });
    connect(ComboBox_Enviado, &QComboBox::activated, this, [this] {
        Panel_Periodo->setVisible(ComboBox_TipoDePesquisa->currentIndex() == PorPeriodo);
        if (ComboBox_TipoDePesquisa->currentIndex() == CadastradosHoje)
            Pesquisar();
    });
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_EnvioXMLCTe::Pesquisar);
    connect(Action_Enviar, &QAction::triggered, this, &TForm_EnvioXMLCTe::Enviar);
    connect(Action_SelecionarTudo, &QAction::triggered, this, [this] { selecionaTudo(true); });
    connect(Action_TirarSelecao, &QAction::triggered, this, [this] { selecionaTudo(false); });
    connect(Action_Dacte, &QAction::triggered, this, [this] { m_dacte->visualizar(*ClientDataSet_CTe); });
    connect(Action_GerarPdf, &QAction::triggered, this, [this] { m_dacte->gerarPdf(*ClientDataSet_CTe); });
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);
    connect(DBGrid_Tomador, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            alternaTomador();
    });
    connect(modeloDosTomadores, &data::DataSetModel::currentRowChanged, this, [this](int) { carregaCTeDoTomador(); });
    connect(modeloDosCTe, &data::DataSetModel::currentRowChanged, this,
            [this](int) { Memo_Xml->setPlainText(fiscal::FormatarXml(tela::campo(ClientDataSet_CTe, "XML_CTe"))); });

    ComboBox_TipoDePesquisa->setCurrentIndex(CadastradosHoje);
    Panel_Periodo->hide();
    DateTimePicker_Inicial->setDate(QDate::currentDate());
    DateTimePicker_Final->setDate(QDate::currentDate());
    PageControl->setCurrentWidget(Memo_Xml);
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::FiliaisDoEnvioXml));
    ClientDataSet_Geral->setParam(QStringLiteral("Filial"), QStringLiteral("FR"));
    ClientDataSet_Geral->open();
    for (ClientDataSet_Geral->first(); !ClientDataSet_Geral->eof(); ClientDataSet_Geral->next())
        ComboBox_Filial->addItem(ClientDataSet_Geral->fieldByName(QStringLiteral("Filial"))->asString().trimmed() + u'-'
                                 + ClientDataSet_Geral->fieldByName(QStringLiteral("Sigla"))->asString().trimmed());
    ClientDataSet_Geral->close();
    ComboBox_Filial->setCurrentIndex(0);
    preparaDacte(*zazCTe1, TelaDoDacte::Tomador);
    m_dacte = std::make_unique<AcoesDoDacte>(TelaDoDacte::Tomador, *zazCTe1, m_operacional);
    ComboBox_Enviado->setCurrentIndex(1);
}

TForm_EnvioXMLCTe::~TForm_EnvioXMLCTe()
{
    modeloDosTomadores->disconnect(this);
    modeloDosCTe->disconnect(this);
}

QList<data::Param> TForm_EnvioXMLCTe::filtroDoPeriodo() const
{
    static const char *const enviados[] = {"SIM", "NAO", "%"};
    // "Cadastrados Hoje" is today's emissions, within the pickers' period as ever
    QDate inicio = DateTimePicker_Inicial->date(), fim = DateTimePicker_Final->date();
    if (ComboBox_TipoDePesquisa->currentIndex() == CadastradosHoje) {
        const QDate hoje = QDate::currentDate();
        inicio = qMax(inicio, hoje);
        fim = qMin(fim, hoje);
    }
    return {{QStringLiteral("CodigoDoErroCte"), QStringLiteral("100")},
            {QStringLiteral("Inicio"), inicioDoDia(inicio), data::FieldType::DateTime},
            {QStringLiteral("Fim"), fimDoDia(fim), data::FieldType::DateTime},
            {QStringLiteral("XMLTomadorEnviado"), QLatin1String(enviados[qBound(0, ComboBox_Enviado->currentIndex(), 2)])}};
}

void TForm_EnvioXMLCTe::Pesquisar()
{
    ClientDataSet_CTe->close();
    QList<data::Param> params = filtroDoPeriodo();
    params << data::Param{QStringLiteral("FilialLancamento"), ComboBox_Filial->currentText().left(2)}
           << data::Param{QStringLiteral("TipoDeContato"), QStringLiteral("E-MAIL CTE")};
    PageControl->setCurrentWidget(Memo_Xml);
    const bool abriu = shell::AbreConsulta(*ClientDataSet_Tomador, QString::fromUtf8(consulta::TomadoresDoEnvioXml), params,
                                           QStringLiteral("Aguarde! Pesquisando CT-e"));
    Memo_Xml->clear();
    Memo_Anexos->clear();
    if (!abriu)
        return;
    if (ClientDataSet_Tomador->isEmpty()) {
        ui::showMessage(QStringLiteral("Não Registros para esta Consulta..."));
        return;
    }
    tela::desmarcaTudo(*ClientDataSet_Tomador);
    ClientDataSet_Tomador->first();
    carregaCTeDoTomador();
}

void TForm_EnvioXMLCTe::carregaCTeDoTomador()
{
    ClientDataSet_CTe->close();
    if (!ClientDataSet_Tomador->active() || ClientDataSet_Tomador->isEmpty())
        return;
    QList<data::Param> params = filtroDoPeriodo();
    params << data::Param{QStringLiteral("FilialLancamento"), tela::campo(ClientDataSet_Tomador, "FilialLancamento")}
           << data::Param{QStringLiteral("CnpjResponsavelPeloFrete"), tela::campo(ClientDataSet_Tomador, "CnpjResponsavelPeloFrete")}
           << data::Param{QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("DOCUMENTO IMPRESSO")};
    shell::AbreConsulta(*ClientDataSet_CTe, QString::fromUtf8(consulta::CTeDoTomador), params);
    Memo_Xml->setPlainText(fiscal::FormatarXml(tela::campo(ClientDataSet_CTe, "XML_CTe")));
}

void TForm_EnvioXMLCTe::alternaTomador()
{
    if (!ClientDataSet_Tomador->active() || ClientDataSet_Tomador->isEmpty())
        return;
    if (tela::campo(ClientDataSet_Tomador, "Contato").isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há um e-mail cadastrado pra este Tomador de Serviço..."));
        return;
    }
    tela::alternaMarca(*ClientDataSet_Tomador);
}

void TForm_EnvioXMLCTe::selecionaTudo(bool marca)
{
    if (!ClientDataSet_Tomador->active() || ClientDataSet_Tomador->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro Selecionado..."));
        return;
    }
    const int atual = ClientDataSet_Tomador->recNo();
    ClientDataSet_Tomador->disableControls();
    for (ClientDataSet_Tomador->first(); !ClientDataSet_Tomador->eof(); ClientDataSet_Tomador->next()) {
        // a taker without an address is left as it is
        if (marca && tela::campo(ClientDataSet_Tomador, "Contato").isEmpty())
            continue;
        ClientDataSet_Tomador->edit();
        ClientDataSet_Tomador->fieldByName(QStringLiteral("Marcada"))->setValue(marca ? QStringLiteral("SIM") : QStringLiteral("NAO"));
        ClientDataSet_Tomador->post();
    }
    ClientDataSet_Tomador->setRecNo(atual);
    ClientDataSet_Tomador->enableControls();
}

bool TForm_EnvioXMLCTe::enviaAoTomador(const QStringList &anexos)
{
    QStringList arquivos = anexos;
    const QString zip = zipDoTomador();
    QFile::remove(zip);
    if (CheckBox_Compactar->isChecked()) {
        QString erro;
        if (!office::gravaZip(zip, anexos, &erro)) {
            ui::showMessage(erro);
            return false;
        }
        arquivos = {zip};
    }
    data::DataPacket pacote;
    QString erro;
    if (!pacoteDeArquivosDoCTe(arquivos, pacote, &erro)) {
        ui::showMessage(erro);
        return false;
    }
    const QString corpo = (CheckBox_EnviaPdf->isChecked()
                               ? QStringLiteral("Segue Anexo os arquivos XML(s) e PDF(s) do(s) CT-e(s) referente serviços prestados no período de ")
                               : QStringLiteral("Segue Anexo os arquivos XML(s) do(s) CT-e(s) referente serviços prestados no período de "))
                          + DateTimePicker_Inicial->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" a ")
                          + DateTimePicker_Final->date().toString(QStringLiteral("dd/MM/yyyy"));
    shell::MostraProcessa(QStringLiteral("Aguarde! Enviando o Email..."));
    try {
        m_operacional->appServer().call(QStringLiteral("EnviaXMLCTeTomador"),
                                        {tela::campo(ClientDataSet_Tomador, "CnpjResponsavelPeloFrete"),
                                         tela::campo(ClientDataSet_Tomador, "Contato"), shell::Config().Assunto.trimmed(), corpo,
                                         QVariant::fromValue(pacote)});
    } catch (const data::RemoteError &e) {
        shell::FechaProcessa();
        QFile::remove(zip);
        ui::showMessage(e.message());
        return false;
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        QFile::remove(zip);
        ui::showMessage(QString::fromUtf8(e.what()));
        return false;
    }
    QFile::remove(zip);
    if (!CheckBox_ManterCopia->isChecked())
        for (const QString &a : anexos)
            QFile::remove(a);
    Memo_Anexos->clear();
    shell::FechaProcessa();
    return true;
}

void TForm_EnvioXMLCTe::Enviar()
{
    const QDir pasta(pastaDoTomador());
    QDir().mkpath(pasta.path());
    if (!ClientDataSet_Tomador->active() || ClientDataSet_Tomador->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro para ser Enviado por e-mail..."));
        return;
    }
    PageControl->setCurrentWidget(Memo_Anexos);
    QList<QPair<QString, QString>> enviados;
    int tomadores = 0;
    for (int linha = 1; linha <= ClientDataSet_Tomador->recordCount(); ++linha) {
        ClientDataSet_Tomador->setRecNo(linha);
        if (tela::campo(ClientDataSet_Tomador, "Marcada") != QLatin1String("SIM") || tela::campo(ClientDataSet_Tomador, "Contato").isEmpty())
            continue;
        carregaCTeDoTomador();
        QStringList anexos;
        QList<QPair<QString, QString>> doTomador;
        if (ClientDataSet_CTe->active())
            for (ClientDataSet_CTe->first(); !ClientDataSet_CTe->eof(); ClientDataSet_CTe->next()) {
                aplicaVersaoDaLinha(*zazCTe1, tela::campo(ClientDataSet_CTe, "VersaoManualCTe"));
                doTomador.append({tela::campo(ClientDataSet_CTe, "FilialLancamento"), tela::campo(ClientDataSet_CTe, "Controle")});
                const QString xml = pasta.filePath(tela::campo(ClientDataSet_CTe, "DACTE") + QStringLiteral("-cte.xml"));
                if (gravaXmlDoTomador(xml, ClientDataSet_CTe->fieldByName(QStringLiteral("XML_CTe"))->asString()))
                    anexos << xml;
                if (CheckBox_EnviaPdf->isChecked()) {
                    const QString pdf = m_dacte->exportaPdf(*ClientDataSet_CTe);
                    if (pdf.isEmpty())
                        ui::showMessage(QString::fromUtf8("houve um problema na geração do arquivo PDF... CT-e ")
                                        + tela::campo(ClientDataSet_CTe, "Conhecimento"));
                    else
                        anexos << pdf;
                }
            }
        if (anexos.isEmpty())
            continue;
        Memo_Anexos->setPlainText(anexos.join(u'\n'));
        // a failed message ends the send: what went before stays recorded
        if (!enviaAoTomador(anexos))
            return;
        enviados << doTomador;
        try {
            m_operacional->appServer().call(QStringLiteral("AtualizaStatusEnvioTomador"),
                                            {QVariant::fromValue(pacoteDeEnviadosDoCTe(enviados))});
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
            return;
        }
        ++tomadores;
    }
    ui::showMessage(tomadores > 0 ? QStringLiteral("e-mail enviado com sucesso...") : QString::fromUtf16(kNadaSelecionadoTomador));
}

void TForm_EnvioXMLCTe::keyPressEvent(QKeyEvent *e)
{
    if (tela::teclaDaTela(this, e))
        return;
    QWidget::keyPressEvent(e);
}

void registraTelaEnvioXmlTomador()
{
    ui::registerScreen(QStringLiteral("TForm_EnvioXMLCTe"), [] { return new TForm_EnvioXMLCTe; });
}

} // namespace cv::cte
