#include "cte/Inutilizacao.h"

#include "cte/ConfiguraCte.h"
#include "cte/ConsultasDaInutilizacao.h"
#include "cte/Instalacao.h"
#include "cte/InutilizacaoRegras.h"
#include "cte/PreparoSefaz.h"
#include "cte/RespostaDaSefaz.h"
#include "cte/TelaDeSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ConsultaComum.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"
#include "shell/Validacao.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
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

TForm_Initulizacao::TForm_Initulizacao(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(tela::brokerOperacional(operacional))
{
    auto *raiz = tela::janelaDeSefaz(this, "Form_Initulizacao", QString::fromUtf8("Inutilização de Numero de CT-e"), 980, 640);
    zazCTe1 = std::make_unique<fiscal::TfdCTe>();
    zazCTeDataSet1 = std::make_unique<fiscal::TfdCTeDataSet>();
    ClientDataSet_CTe = tela::conjunto(this, "ClientDataSet_CTe", m_operacional);
    ClientDataSet_Geral = tela::conjunto(this, "ClientDataSet_Geral", m_operacional);

    ToolBar_Inutilizacao = tela::barra(this, "ToolBar_Inutilizacao");
    Action_Inutilizar = tela::acao(ToolBar_Inutilizacao, "Action_Inutilizar", QStringLiteral("Inutilizar CT-e"));
    Action_Ajuda = tela::acao(ToolBar_Inutilizacao, "Action_Ajuda", QStringLiteral("Ajuda"));
    Action_Fechar = tela::acao(ToolBar_Inutilizacao, "Action_Fechar", QStringLiteral("&Fechar"));
    raiz->addWidget(ToolBar_Inutilizacao);

    modeloDaGrade = new data::DataSetModel(this);
    DBGrid_CTe = tela::grade(this, "DBGrid_CTe", modeloDaGrade, ClientDataSet_CTe,
                             {{QStringLiteral("Marcada"), QStringLiteral("X"), 24, {}},
                              {QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 90, {}},
                              {QStringLiteral("DataDeCadastro"), QStringLiteral("Cadastro"), 90, QStringLiteral("dd/mm/yyyy")},
                              {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 260, {}},
                              {QStringLiteral("CodigoDoErroCte"), QStringLiteral("Cod"), 40, {}},
                              {QStringLiteral("DescricaoDoErro"), QStringLiteral("Status"), 320, {}}});
    raiz->addWidget(DBGrid_CTe, 3);

    const tela::MemosDaSefaz memos = tela::memosDaSefaz(this, raiz, QString::fromUtf8("XML Inutilização"));
    mStatus = memos.status;
    mFmtOutput = memos.evento;
    DBMemo_XmlCTe = memos.cte;
    PageControl_Xml = memos.abas;
    TabSheet_XmlInutilizacao = mFmtOutput;
    TabSheet_XmlCTe = DBMemo_XmlCTe;
    mOutput = tela::memoOculto(this, "mOutput");
    mOutputRaw = tela::memoOculto(this, "mOutputRaw");

    auto *barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Pesquisar por")));
    ComboBox_TipoDePesquisa = new QComboBox(this);
    ComboBox_TipoDePesquisa->setObjectName(QStringLiteral("ComboBox_TipoDePesquisa"));
    ComboBox_TipoDePesquisa->addItem(QStringLiteral("Pereiodo"));
    barra->addWidget(ComboBox_TipoDePesquisa);
    DateTimePicker_Inicial = tela::data("DateTimePicker_Inicial");
    DateTimePicker_Final = tela::data("DateTimePicker_Final");
    barra->addWidget(DateTimePicker_Inicial);
    barra->addWidget(new QLabel(QString::fromUtf8("até")));
    barra->addWidget(DateTimePicker_Final);
    barra->addStretch(1);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    barra->addWidget(Button_Pesquisar);
    raiz->addLayout(barra);

    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_Initulizacao::Pesquisar);
    connect(Action_Inutilizar, &QAction::triggered, this, &TForm_Initulizacao::Inutilizar);
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);
    connect(DBGrid_CTe, &QTableView::clicked, this, [this](const QModelIndex &i) { clicaNaGrade(i.column()); });
    connect(modeloDaGrade, &data::DataSetModel::currentRowChanged, this, [this](int) { linhaMudou(); });

    // the component's preparation, then the page, the search kind and today's period
    tela::preparaDaSessao(*zazCTe1, *zazCTeDataSet1, *m_operacional, {true, true});
    PageControl_Xml->setCurrentWidget(DBMemo_XmlCTe);
    ComboBox_TipoDePesquisa->setCurrentIndex(0);
    DateTimePicker_Inicial->setDate(QDate::currentDate());
    DateTimePicker_Final->setDate(QDate::currentDate());
}

TForm_Initulizacao::~TForm_Initulizacao() { modeloDaGrade->disconnect(this); }

void TForm_Initulizacao::status(const QString &texto) { mStatus->setPlainText(texto); }

void TForm_Initulizacao::linhaMudou()
{
    DBMemo_XmlCTe->setPlainText(tela::campo(ClientDataSet_CTe, "XML_Cte"));
}

void TForm_Initulizacao::clicaNaGrade(int coluna)
{
    if (coluna == 0)
        tela::alternaMarca(*ClientDataSet_CTe);
}

void TForm_Initulizacao::Pesquisar()
{
    const shell::TConfig &c = shell::Config();
    const QString filial = c.Filial.trimmed();
    const QDate inicio = DateTimePicker_Inicial->date(), fim = DateTimePicker_Final->date();
    QVariant ultima;
    QString minimo, maximo;
    try {
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::UltimaEmissaoAutorizada));
        ClientDataSet_Geral->setParam(QStringLiteral("FilialLancamento"), filial);
        ClientDataSet_Geral->setParam(QStringLiteral("CodigoDoErroCte"), QStringLiteral("100"));
        ClientDataSet_Geral->open();
        if (!ClientDataSet_Geral->isEmpty())
            ultima = ClientDataSet_Geral->field(0)->value();
        ClientDataSet_Geral->close();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromLocal8Bit(e.what()));
        return;
    }
    if (const QString recusa = recusaDoPeriodo(ultima, fim); !recusa.isEmpty()) {
        ui::showMessage(recusa);
        DateTimePicker_Final->setFocus();
        return;
    }
    try {
        ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::FaixaDoPeriodo));
        ClientDataSet_Geral->setParam(QStringLiteral("FilialLancamento"), filial);
        ClientDataSet_Geral->setParam(QStringLiteral("SerieDoConhecimento"), QStringLiteral("UNI"));
        ClientDataSet_Geral->setParam(QStringLiteral("Inicio"), inicioDoDia(inicio));
        ClientDataSet_Geral->setParam(QStringLiteral("Fim"), fimDoDia(fim));
        ClientDataSet_Geral->setParam(QStringLiteral("CodigoDoErroCte"), QStringLiteral("000"));
        ClientDataSet_Geral->open();
        minimo = tela::campo(ClientDataSet_Geral, "Minimo");
        maximo = tela::campo(ClientDataSet_Geral, "Maximo");
        ClientDataSet_Geral->close();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromLocal8Bit(e.what()));
        return;
    }
    shell::MostraProcessa(QString::fromUtf8("Aguarde! Preparando numeração para ser inutilizada"));
    try {
        m_operacional->appServer().call(QStringLiteral("InutilizarCTeNovo"),
                                        {filial, minimo.trimmed(), maximo.trimmed(), c.Login.trimmed(), QVariant(fim)});
    } catch (const std::exception &) {
        // the list then shows whatever rows are prepared
    }
    shell::FechaProcessa();
    mFmtOutput->clear();
    mOutput->clear();
    mOutputRaw->clear();
    mStatus->clear();
    const bool abriu = shell::AbreConsulta(*ClientDataSet_CTe, QString::fromUtf8(consulta::ListaDaInutilizacao),
                                           data::Params{{QStringLiteral("FilialLancamento"), filial},
                                                        {QStringLiteral("SerieDoConhecimento"), QStringLiteral("UNI")},
                                                        {QStringLiteral("Sped"), QStringLiteral("CT-e")},
                                                        {QStringLiteral("CodigoDoErroCte"), QStringLiteral("997")}}
                                               + periodoDoCTe(inicio, fim),
                                           QStringLiteral("Aguarde! Pesquisando CT-e"));
    if (!abriu)
        return;
    if (ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registros para esta Consulta..."));
        ClientDataSet_CTe->close();
        return;
    }
    tela::desmarcaTudo(*ClientDataSet_CTe);
    linhaMudou();
}

void TForm_Initulizacao::Inutilizar()
{
    const shell::TConfig &c = shell::Config();
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty())
        return;
    if (instalacao::trocaElementosPermitidos(c.NomeFantasia))
        tela::trocaElementosPermitidos();
    mFmtOutput->clear();
    mStatus->clear();
    const QString codigo = tela::campo(ClientDataSet_CTe, "CodigoDoErroCte");
    if (codigo != QLatin1String("997")) {
        ui::showMessage(QString::fromUtf8("Status do CT-e não permite a Inutilização...Status atual ") + codigo + u'-' +
                        tela::campo(ClientDataSet_CTe, "DescricaoDoErro"));
        return;
    }
    const QString justificativa = shell::RemoveAcentos(QLatin1String(JustificativaDaInutilizacao));
    PageControl_Xml->setCurrentWidget(mFmtOutput);
    const QString ano = anoDaInutilizacao(DateTimePicker_Inicial->date());
    for (ClientDataSet_CTe->first(); !ClientDataSet_CTe->eof(); ClientDataSet_CTe->next()) {
        try {
            status(QStringLiteral("Inutilizando CTe..."));
            const QString numeroDaLinha = tela::campo(ClientDataSet_CTe, "Conhecimento");
            shell::MostraProcessa(QString::fromUtf8("Aguarde! Inutilizando o CT-e nº ") + numeroDaLinha);
            // the server sends the voiding with the branch's certificate and stores what SEFAZ answered it
            const QString filialLancamento = tela::campo(ClientDataSet_CTe, "FilialLancamento");
            const QString controle = tela::campo(ClientDataSet_CTe, "Controle");
            const QString retorno = m_operacional->appServer()
                                        .call(QStringLiteral("InutilizaCTeNoServidor"), {filialLancamento, controle, ano, justificativa})
                                        .toString();
            mOutput->setPlainText(retorno);
            mOutputRaw->setPlainText(retorno);
            mFmtOutput->setPlainText(fiscal::FormatarXml(retorno));
            const RespostaDaSefaz r = respostaDaInutilizacao(retorno);
            const QString cStat = r.cStat.left(3);
            ClientDataSet_CTe->edit();
            ClientDataSet_CTe->fieldByName(QStringLiteral("CodigoDoErroCte"))->setAsString(cStat);
            ClientDataSet_CTe->fieldByName(QStringLiteral("DescricaoDoErro"))->setAsString(r.xMotivo.trimmed());
            ClientDataSet_CTe->post();
            shell::FechaProcessa();
            status(QString::fromUtf8("Inutilização ok."));
        } catch (const std::exception &e) {
            status(mStatus->toPlainText() + QStringLiteral(" falha"));
            shell::FechaProcessa();
            ui::showMessage(QString::fromLocal8Bit(e.what()));
            return;
        }
    }
}

void TForm_Initulizacao::keyPressEvent(QKeyEvent *event)
{
    if (tela::teclaDaTela(this, event))
        return;
    QWidget::keyPressEvent(event);
}

void registraTelaInutilizacao()
{
    ui::registerScreen(QStringLiteral("TForm_Initulizacao"), [] { return new TForm_Initulizacao; });
}

} // namespace cv::cte
