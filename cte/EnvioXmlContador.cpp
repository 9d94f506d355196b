#include "cte/EnvioXmlContador.h"

#include "cte/AcoesDoDacte.h"
#include "cte/ConsultasDoEnvioXml.h"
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
#include "shell/DiversosTela.h"
#include "shell/Processa.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

const char16_t *const kSemEmailDoContador =
    u"Não há um e-mail cadastrado do seu escritório de contabilidade,\rpor isso não será possível enviar os arquivos XML do(s) CT-e(s).\r"
    u"Para resolver o problema, vá no modulo Operacional - Item de Menu \rConhecimneto - CT-e - Configurações do Emissor, clique na aba "
    u"email de Envio\re preencha o campo e-mail do contator.";
const char16_t *const kNadaSelecionadoContador = u"Não há Registro Selecionado para ser Enviado por e-mail...";
const char16_t *const kProblemaNoPdfContador = u"houve um problema na geração do arquivo PDF...";

QString pastaDoContador() { return QDir(os::installFolder()).filePath(QStringLiteral("Contador")); }
QString zipDoContador() { return QDir(pastaDoContador()).filePath(QStringLiteral("cte.zip")); }

bool gravaXmlDoContador(const QString &arquivo, const QString &texto)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray dados = (texto + QStringLiteral("\r\n")).toUtf8();
    return f.write(dados) == dados.size() && f.flush();
}

QString dataDoContador(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

QString linhaDoCancelado(const QString &numero, const QDate &emissao, const QString &remetente)
{
    return QStringLiteral("CT-e -> ") + numero.trimmed() + QStringLiteral(" - de ") + dataDoContador(emissao) + QStringLiteral(" - ")
           + remetente.trimmed();
}

QStringList corpoDoEmailAoContador(const QString &cnpj, const QString &razaoSocial, const QDate &inicio, const QDate &fim,
                                   bool comPdf, const QStringList &cancelados, const QStringList &inutilizados)
{
    QStringList corpo{(comPdf ? QStringLiteral("Segue Anexo os arquivos XML(s) e PDF(s) do(s) CT-e(s) emitidos na Empresa CNPJ/RAZAO ")
                              : QStringLiteral("Segue Anexo os arquivos XML(s) do(s) CT-e(s) emitidos na Empresa CNPJ/RAZAO "))
                      + cnpj.trimmed() + u'-' + razaoSocial.trimmed() + QStringLiteral(", no periodo de ") + dataDoContador(inicio)
                      + QStringLiteral(" a ") + dataDoContador(fim)};
    if (!cancelados.isEmpty())
        corpo << QString() << QString() << QStringLiteral("LISTAGEM DE CTe CANCELADO") << QString(25, u'=') << cancelados;
    if (!inutilizados.isEmpty())
        corpo << QString() << QString() << QStringLiteral("LISTAGEM DE CTe INUTILIZADO") << QString(27, u'=') << inutilizados;
    return corpo;
}

bool pacoteDeArquivosDoCTe(const QStringList &arquivos, data::DataPacket &pacote, QString *erro)
{
    data::FieldDef nome;
    nome.name = QStringLiteral("Arquivo");
    nome.type = data::FieldType::String;
    nome.size = 255;
    data::FieldDef conteudo;
    conteudo.name = QStringLiteral("Conteudo");
    conteudo.type = data::FieldType::Blob;
    pacote = {};
    pacote.fields = {nome, conteudo};
    for (const QString &a : arquivos) {
        QFile f(a);
        if (!f.open(QIODevice::ReadOnly)) {
            if (erro)
                *erro = QString::fromUtf8("Não foi possível ler ") + a;
            return false;
        }
        pacote.rows.append(data::Row{QFileInfo(a).fileName(), f.readAll()});
    }
    return true;
}

data::DataPacket pacoteDeEnviadosDoCTe(const QList<QPair<QString, QString>> &enviados)
{
    data::DataPacket lista;
    data::FieldDef fl;
    fl.name = QStringLiteral("FilialLancamento");
    fl.type = data::FieldType::String;
    fl.size = 2;
    data::FieldDef ct = fl;
    ct.name = QStringLiteral("Controle");
    ct.size = 12;
    lista.fields = {fl, ct};
    for (const auto &[filial, controle] : enviados)
        lista.rows.append(data::Row{filial, controle});
    return lista;
}

TForm_EnvioXMLCTeContador::TForm_EnvioXMLCTeContador(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(tela::brokerOperacional(operacional))
{
    setObjectName(QStringLiteral("Form_EnvioXMLCTeContador"));
    setWindowTitle(QString::fromUtf8("Envio do CT-e (Conhecimento de Transporte Eletrônico) para a Contabilidade"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1020, 680);

    zazCTe1 = std::make_unique<fiscal::TfdCTe>();
    ClientDataSet_CTe = tela::conjunto(this, "ClientDataSet_CTe", m_operacional);
    ClientDataSet_Inutilizados = tela::conjunto(this, "ClientDataSet_Inutilizados", m_operacional);
    ClientDataSet_Geral = tela::conjunto(this, "ClientDataSet_Geral", m_operacional);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    auto *barra = tela::barra(this, "ToolBar_Contador");
    Action_Enviar = tela::acao(barra, "Action_Enviar", QStringLiteral("Enviar XML Contabilidade"));
    Action_ApenasGerar = tela::acao(barra, "Action_ApenasGerar", QStringLiteral("Apenas Gerar XML"));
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
    ComboBox_TipoDePesquisa->addItems({QStringLiteral("Cadastrados Hoje"), QString::fromUtf8("Por Período"), QStringLiteral("Conhecimento")});
    pesquisa->addWidget(ComboBox_TipoDePesquisa);
    Panel_Periodo = tela::painelDoPeriodo(this, DateTimePicker_Inicial, DateTimePicker_Final);
    pesquisa->addWidget(Panel_Periodo);
    Edit_CTe = new QLineEdit(this);
    Edit_CTe->setObjectName(QStringLiteral("Edit_CTe"));
    pesquisa->addWidget(Edit_CTe);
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
    CheckBox_Compactar->setObjectName(QStringLiteral("CheckBox_Compactar"));
    CheckBox_Compactar->setChecked(true);
    CheckBox_ManterCopia = new QCheckBox(
        QString::fromUtf8("Deseja Manter um cópia do XML nesta Máquina? (Pasta C:\\Carrovelox 3.0\\Contador)"), this);
    CheckBox_ManterCopia->setObjectName(QStringLiteral("CheckBox_ManterCopia"));
    CheckBox_EnviaPdf = new QCheckBox(QStringLiteral("Envia o PDF do CT-e?"), this);
    CheckBox_EnviaPdf->setObjectName(QStringLiteral("CheckBox_EnviaPdf"));
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(CheckBox_Compactar);
    opcoes->addWidget(CheckBox_ManterCopia);
    opcoes->addWidget(CheckBox_EnviaPdf);
    opcoes->addStretch(1);
    raiz->addLayout(opcoes);

    modeloDaGrade = new data::DataSetModel(this);
    DBGrid_CTe = tela::grade(this, "DBGrid_CTe", modeloDaGrade, ClientDataSet_CTe,
                             {{QStringLiteral("Marcada"), QStringLiteral("X"), 24, {}},
                              {QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 80, {}},
                              {QStringLiteral("DataDeEmissao"), QString::fromUtf8("Emissão"), 80, QStringLiteral("dd/mm/yyyy")},
                              {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 220, {}},
                              {QStringLiteral("Destinatario"), QStringLiteral("Destinatario"), 220, {}},
                              {QStringLiteral("DescricaoDoErro"), QStringLiteral("Status do CT-e"), 200, {}},
                              {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 80, QStringLiteral("0.00")},
                              {QStringLiteral("XMLContadorEnviado"), QStringLiteral("Enviado?"), 60, {}}});
    raiz->addWidget(DBGrid_CTe, 3);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    Memo_Xml = tela::memo("Memo_Xml");
    Memo_Anexos = tela::memo("Memo_Anexos");
    PageControl->addTab(Memo_Xml, QStringLiteral("XML CT-e"));
    PageControl->addTab(Memo_Anexos, QStringLiteral("Anexos"));
    raiz->addWidget(PageControl, 2);
    StatusBar = new QLabel(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    raiz->addWidget(StatusBar);

    connect(ComboBox_TipoDePesquisa, &QComboBox::activated, this, [this](int tipo) {
        Panel_Periodo->setVisible(tipo == PorPeriodo);
        Edit_CTe->setVisible(tipo == PorConhecimento);
        if (tipo == CadastradosHoje)
            Pesquisar();
        else if (tipo == PorPeriodo)
            DateTimePicker_Inicial->setFocus();
        else
            Edit_CTe->setFocus();
    });
    connect(ComboBox_Enviado, &QComboBox::activated, this, [this] {
        const int tipo = ComboBox_TipoDePesquisa->currentIndex();
        Panel_Periodo->setVisible(tipo == PorPeriodo);
        Edit_CTe->setVisible(tipo == PorConhecimento);
        if (tipo == CadastradosHoje)
            Pesquisar();
    });
    connect(Edit_CTe, &QLineEdit::editingFinished, this, [this] {
        QString n;
        if (!normalizaNumero(Edit_CTe->text(), 8, &n)) {
            ui::showMessage(QStringLiteral("Utilize apenas numeros para este campo..."));
            Edit_CTe->setFocus();
            return;
        }
        if (!n.isEmpty())
            Edit_CTe->setText(n);
    });
    connect(ComboBox_Filial, &QComboBox::activated, this, &TForm_EnvioXMLCTeContador::trocaFilial);
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_EnvioXMLCTeContador::Pesquisar);
    connect(Action_Enviar, &QAction::triggered, this, &TForm_EnvioXMLCTeContador::Enviar);
    connect(Action_ApenasGerar, &QAction::triggered, this, &TForm_EnvioXMLCTeContador::ApenasGerarXml);
    connect(Action_SelecionarTudo, &QAction::triggered, this, [this] { selecionaTudo(true); });
    connect(Action_TirarSelecao, &QAction::triggered, this, [this] { selecionaTudo(false); });
    connect(Action_Dacte, &QAction::triggered, this, [this] { m_dacte->visualizar(*ClientDataSet_CTe); });
    connect(Action_GerarPdf, &QAction::triggered, this, [this] { m_dacte->gerarPdf(*ClientDataSet_CTe); });
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);
    connect(DBGrid_CTe, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0)
            tela::alternaMarca(*ClientDataSet_CTe);
    });
    connect(modeloDaGrade, &data::DataSetModel::currentRowChanged, this, [this](int) { linhaMudou(); });

    ComboBox_TipoDePesquisa->setCurrentIndex(CadastradosHoje);
    Panel_Periodo->hide();
    Edit_CTe->hide();
    DateTimePicker_Inicial->setDate(QDate::currentDate());
    DateTimePicker_Final->setDate(QDate::currentDate());

    const shell::TConfig &c = shell::Config();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::EmailDoContador));
    ClientDataSet_Geral->setParam(QStringLiteral("Filial"), c.Filial.trimmed());
    ClientDataSet_Geral->open();
    if (ClientDataSet_Geral->isEmpty() || ClientDataSet_Geral->fieldByName(QStringLiteral("EmailContador"))->asString().trimmed().isEmpty())
        ui::showMessage(QString::fromUtf16(kSemEmailDoContador));
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::FiliaisDoEnvioXml));
    ClientDataSet_Geral->setParam(QStringLiteral("Filial"), QStringLiteral("FR"));
    ClientDataSet_Geral->open();
    for (ClientDataSet_Geral->first(); !ClientDataSet_Geral->eof(); ClientDataSet_Geral->next())
        ComboBox_Filial->addItem(ClientDataSet_Geral->fieldByName(QStringLiteral("Filial"))->asString().trimmed() + u'-'
                                 + ClientDataSet_Geral->fieldByName(QStringLiteral("Sigla"))->asString().trimmed());
    ClientDataSet_Geral->close();
    ComboBox_Filial->setCurrentIndex(0);
    // the opening already told about a missing address of the session's branch
    trocaFilial();

    preparaDacte(*zazCTe1, TelaDoDacte::Contador);
    m_dacte = std::make_unique<AcoesDoDacte>(TelaDoDacte::Contador, *zazCTe1, m_operacional);
    ComboBox_Enviado->setCurrentIndex(1);
}

TForm_EnvioXMLCTeContador::~TForm_EnvioXMLCTeContador() { modeloDaGrade->disconnect(this); }

QString TForm_EnvioXMLCTeContador::filialEscolhida() const { return ComboBox_Filial->currentText().left(2); }

void TForm_EnvioXMLCTeContador::trocaFilial()
{
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::EmailDoContador));
    ClientDataSet_Geral->setParam(QStringLiteral("Filial"), filialEscolhida());
    ClientDataSet_Geral->open();
    m_emailContador = ClientDataSet_Geral->isEmpty()
                          ? QString()
                          : ClientDataSet_Geral->fieldByName(QStringLiteral("EmailContador"))->asString().trimmed();
    ClientDataSet_Geral->close();
    const bool abrindo = !m_dacte;
    if (m_emailContador.isEmpty() && !abrindo)
        ui::showMessage(QString::fromUtf16(kSemEmailDoContador));
    StatusBar->setText(QStringLiteral("e-mail do contador destino do XML -> ") + m_emailContador);
}

void TForm_EnvioXMLCTeContador::linhaMudou()
{
    Memo_Xml->setPlainText(fiscal::FormatarXml(tela::campo(ClientDataSet_CTe, "XML_Cte")));
}

void TForm_EnvioXMLCTeContador::Pesquisar()
{
    static const char *const enviados[] = {"SIM", "NAO", "%"};
    QString sql = QString::fromUtf8(consulta::EnvioXmlContador);
    QList<data::Param> params{{QStringLiteral("Sped"), QStringLiteral("CT-e")},
                              {QStringLiteral("FilialLancamento"), filialEscolhida()},
                              {QStringLiteral("CodigoDoErroCte1"), QStringLiteral("100")},
                              {QStringLiteral("CodigoDoErroCte2"), QStringLiteral("101")},
                              {QStringLiteral("XMLContadorEnviado"), QLatin1String(enviados[qBound(0, ComboBox_Enviado->currentIndex(), 2)])},
                              {QStringLiteral("SituacaoDaImpressaoDoCtrc"), QStringLiteral("AGUARDANDO IMPRESSAO")}};
    switch (ComboBox_TipoDePesquisa->currentIndex()) {
    case CadastradosHoje:
        sql += QString::fromUtf8(consulta::EnvioXmlNoPeriodo);
        params.append({QStringLiteral("Inicio"), inicioDoDia(QDate::currentDate()), data::FieldType::DateTime});
        params.append({QStringLiteral("Fim"), fimDoDia(QDate::currentDate()), data::FieldType::DateTime});
        break;
    case PorPeriodo:
        sql += QString::fromUtf8(consulta::EnvioXmlNoPeriodo);
        params.append({QStringLiteral("Inicio"), inicioDoDia(DateTimePicker_Inicial->date()), data::FieldType::DateTime});
        params.append({QStringLiteral("Fim"), fimDoDia(DateTimePicker_Final->date()), data::FieldType::DateTime});
        break;
    default:
        sql += QString::fromUtf8(consulta::EnvioXmlPorConhecimento);
        params.append({QStringLiteral("Conhecimento"), Edit_CTe->text().trimmed()});
        break;
    }
    sql += QString::fromUtf8(consulta::OrdemDoEnvioXml);
    Memo_Xml->clear();
    Memo_Anexos->clear();
    if (!shell::AbreConsulta(*ClientDataSet_CTe, sql, params, QStringLiteral("Aguarde! Pesquisando CT-e")))
        return;
    if (ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há registros para os dados informado..."));
        return;
    }
    // the voided numbers of the branch chosen in the list, for the pickers' period
    shell::AbreConsulta(*ClientDataSet_Inutilizados, QString::fromUtf8(consulta::InutilizadosDoContador),
                        {{QStringLiteral("FilialLancamento"), filialEscolhida()},
                         {QStringLiteral("SerieDoConhecimento"), QStringLiteral("UNI")},
                         {QStringLiteral("Inicio"), inicioDoDia(DateTimePicker_Inicial->date()), data::FieldType::DateTime},
                         {QStringLiteral("Fim"), fimDoDia(DateTimePicker_Final->date()), data::FieldType::DateTime},
                         {QStringLiteral("CodigoDoErroCte"), QStringLiteral("102")}},
                        QStringLiteral("Aguarde! Pesquisando CT-e Inutilizado"));
    tela::desmarcaTudo(*ClientDataSet_CTe);
    ClientDataSet_CTe->first();
    linhaMudou();
}

void TForm_EnvioXMLCTeContador::selecionaTudo(bool marca)
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro Selecionado..."));
        return;
    }
    shell::MostraProcessa(marca ? QStringLiteral("Aguarde! Marcando Todos CT-e(s) para Envio.")
                                : QStringLiteral("Aguarde! Desmarcdando Todos CT-e(s)."));
    const int atual = ClientDataSet_CTe->recNo();
    ClientDataSet_CTe->disableControls();
    for (ClientDataSet_CTe->first(); !ClientDataSet_CTe->eof(); ClientDataSet_CTe->next()) {
        ClientDataSet_CTe->edit();
        ClientDataSet_CTe->fieldByName(QStringLiteral("Marcada"))->setValue(marca ? QStringLiteral("SIM") : QStringLiteral("NAO"));
        ClientDataSet_CTe->post();
    }
    ClientDataSet_CTe->setRecNo(atual);
    ClientDataSet_CTe->enableControls();
    shell::FechaProcessa();
}

bool TForm_EnvioXMLCTeContador::geraArquivos(const QString &pastaDoPdf, QStringList &anexos,
                                             QList<QPair<QString, QString>> &enviados, QStringList &cancelados)
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty())
        return false;
    const QDir contador(pastaDoContador());
    for (ClientDataSet_CTe->first(); !ClientDataSet_CTe->eof(); ClientDataSet_CTe->next()) {
        aplicaVersaoDaLinha(*zazCTe1, tela::campo(ClientDataSet_CTe, "VersaoManualCTe"));
        if (tela::campo(ClientDataSet_CTe, "Marcada") != QLatin1String("SIM"))
            continue;
        const QString chave = tela::campo(ClientDataSet_CTe, "DACTE");
        const QString numero = tela::campo(ClientDataSet_CTe, "Conhecimento");
        const bool cancelado = tela::campo(ClientDataSet_CTe, "CodigoDoErroCte") == QLatin1String("101");
        enviados.append({tela::campo(ClientDataSet_CTe, "FilialLancamento"), tela::campo(ClientDataSet_CTe, "Controle")});
        if (cancelado)
            cancelados << linhaDoCancelado(numero,
                                           ClientDataSet_CTe->fieldByName(QStringLiteral("DataDeEmissao"))->value().toDate(),
                                           tela::campo(ClientDataSet_CTe, "Remetente"));
        const QString xml = contador.filePath(chave + QStringLiteral("-cte.xml"));
        if (gravaXmlDoContador(xml, ClientDataSet_CTe->fieldByName(QStringLiteral("XML_Cte"))->asString()))
            anexos << xml;
        if (cancelado) {
            const QString xmlCancelado = contador.filePath(chave + QStringLiteral("_Cancelado-cte.xml"));
            if (gravaXmlDoContador(xmlCancelado, ClientDataSet_CTe->fieldByName(QStringLiteral("XML_CTeCancelada"))->asString()))
                anexos << xmlCancelado;
        }
        if (CheckBox_EnviaPdf->isChecked()) {
            // a PDF that was not written is named, and its name is not attached
            QString pdf = m_dacte->exportaPdf(*ClientDataSet_CTe);
            if (!pdf.isEmpty() && !pastaDoPdf.isEmpty() && QFileInfo(pdf).absolutePath() != QDir(pastaDoPdf).absolutePath()) {
                const QString destino = QDir(pastaDoPdf).filePath(QFileInfo(pdf).fileName());
                QFile::remove(destino);
                pdf = QFile::rename(pdf, destino) ? destino : QString();
            }
            if (pdf.isEmpty())
                ui::showMessage(QString::fromUtf16(kProblemaNoPdfContador) + QStringLiteral(" CT-e ") + numero);
            else
                anexos << pdf;
        }
    }
    Memo_Anexos->setPlainText(anexos.join(u'\n'));
    return true;
}

void TForm_EnvioXMLCTeContador::Enviar()
{
    if (m_emailContador.isEmpty()) {
        ui::showMessage(QString::fromUtf8("O email do Contador (Destino) não foi configurado..."));
        return;
    }
    QDir().mkpath(pastaDoContador());
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro para ser Enviado por e-mail..."));
        return;
    }
    QFile::remove(zipDoContador());
    PageControl->setCurrentWidget(Memo_Anexos);
    Memo_Anexos->clear();
    QStringList anexos, cancelados;
    QList<QPair<QString, QString>> enviados;
    geraArquivos(QString(), anexos, enviados, cancelados);
    if (enviados.isEmpty() || anexos.isEmpty()) {
        ui::showMessage(QString::fromUtf16(kNadaSelecionadoContador));
        return;
    }
    QStringList inutilizados;
    if (ClientDataSet_Inutilizados->active())
        for (ClientDataSet_Inutilizados->first(); !ClientDataSet_Inutilizados->eof(); ClientDataSet_Inutilizados->next())
            inutilizados << QStringLiteral("CT-e -> ") + tela::campo(ClientDataSet_Inutilizados, "Conhecimento");
    const shell::TConfig &c = shell::Config();
    // the CNPJ of the branch whose CT-e these are, the one chosen in the list
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::CnpjDaFilialDoContador));
    ClientDataSet_Geral->setParam(QStringLiteral("Filial"), filialEscolhida());
    ClientDataSet_Geral->open();
    const QString cnpj = ClientDataSet_Geral->isEmpty() ? QString() : ClientDataSet_Geral->fieldByName(QStringLiteral("Cnpj"))->asString();
    ClientDataSet_Geral->close();
    const QStringList corpo = corpoDoEmailAoContador(cnpj, c.RazaoSocial, DateTimePicker_Inicial->date(),
                                                     DateTimePicker_Final->date(), CheckBox_EnviaPdf->isChecked(), cancelados,
                                                     inutilizados);
    QStringList arquivos = anexos;
    if (CheckBox_Compactar->isChecked()) {
        QString erro;
        if (!office::gravaZip(zipDoContador(), anexos, &erro)) {
            ui::showMessage(erro);
            return;
        }
        arquivos = {zipDoContador()};
    }
    data::DataPacket pacote;
    QString erroDoPacote;
    if (!pacoteDeArquivosDoCTe(arquivos, pacote, &erroDoPacote)) {
        ui::showMessage(erroDoPacote);
        return;
    }
    shell::MostraProcessa(QStringLiteral("Aguarde! Enviando o Email..."));
    try {
        m_operacional->appServer().call(QStringLiteral("EnviaXMLCTeContador"),
                                        {filialEscolhida(), c.Assunto.trimmed(), corpo.join(u'\n'), QVariant::fromValue(pacote)});
    } catch (const data::RemoteError &e) {
        shell::FechaProcessa();
        QFile::remove(zipDoContador());
        ui::showMessage(e.message());
        return;
    } catch (const std::exception &e) {
        shell::FechaProcessa();
        QFile::remove(zipDoContador());
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    QFile::remove(zipDoContador());
    if (!CheckBox_ManterCopia->isChecked())
        for (const QString &a : anexos)
            QFile::remove(a);
    const data::DataPacket lista = pacoteDeEnviadosDoCTe(enviados);
    try {
        m_operacional->appServer().call(QStringLiteral("AtualizaStatusEnvioContador"), {QVariant::fromValue(lista)});
    } catch (const data::RemoteError &e) {
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }
    shell::FechaProcessa();
    ui::showMessage(QStringLiteral("e-mail enviado com sucesso..."));
}

void TForm_EnvioXMLCTeContador::ApenasGerarXml()
{
    const QString pasta = pastaDoContador();
    QDir().mkpath(pasta);
    QFile::remove(zipDoContador());
    if (ui::askYesNo(QString::fromUtf8("Atenção! Esta operação vai apagar o conteúdo das pastas \rC:\\Carrovelox 3.0\\Contador, "
                                       "Deseja Continuar?"))) {
        const QDir d(pasta);
        for (const QString &nome : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (!QFile::remove(d.filePath(nome)))
                ui::showMessage(QString::fromUtf8("Não foi possível excluir C:\\Carrovelox 3.0\\Contador\\") + nome);
    }
    PageControl->setCurrentWidget(Memo_Anexos);
    Memo_Anexos->clear();
    QStringList anexos, cancelados;
    QList<QPair<QString, QString>> enviados;
    if (!geraArquivos(pasta, anexos, enviados, cancelados) || anexos.isEmpty()) {
        ui::showMessage(QString::fromUtf16(kNadaSelecionadoContador));
        return;
    }
    ui::showMessage(QStringLiteral("Os Arquivos foram gerados na pasta ") + QDir::toNativeSeparators(pasta));
}

void TForm_EnvioXMLCTeContador::keyPressEvent(QKeyEvent *e)
{
    if (tela::teclaDaTela(this, e))
        return;
    QWidget::keyPressEvent(e);
}

void registraTelaEnvioXmlContador()
{
    ui::registerScreen(QStringLiteral("TForm_EnvioXMLCTeContador"), [] { return new TForm_EnvioXMLCTeContador; });
}

} // namespace cv::cte
