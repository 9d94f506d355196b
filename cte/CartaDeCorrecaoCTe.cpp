/*
 * Runs the screen on which a CT-e's correction letters are searched, written, saved, sent to SEFAZ
 * and printed. The letters dataset is the centre: its items are nested in it, and cartaMudou
 * copies its current row into the plain read-only boxes after each operation that may change it. A
 * letter goes through Novo, novoItem and Confirmar before EnviarCCe, which reads the corrections
 * back from the server, has them built and validated, sends them and records the answer.
 * ImprimirCCe accepts a letter only once its row carries the status of a registered event.
 * ClientDataSet_Geral is a scratch dataset shared by several methods, so each of them closes it
 * before setting a new statement.
 */
#include "cte/CartaDeCorrecaoCTe.h"

#include "cte/CartaDeCorrecao.h"
#include "cte/ChaveCCe.h"
#include "cte/ConfiguraCte.h"
#include "cte/ConsultasDaCartaDeCorrecao.h"
#include "cte/ImprimeCartaDeCorrecao.h"
#include "cte/InutilizacaoRegras.h"
#include "cte/PreparoSefaz.h"
#include "cte/RespostaDaSefaz.h"
#include "cte/TelaDeSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/CTeDataSet.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "fiscaldocs/cte_mdfe/UtilitariosCTe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "platform/text/NumberFormat.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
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

QLineEdit *somenteLeitura(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    return e;
}

// A column the open statement doesn't bring is skipped without an error, so callers can set fields
// without knowing which query filled the dataset.
void defineCampoDaCarta(data::ClientDataSet *ds, const char *campo, const QVariant &valor)
{
    if (data::Field *f = ds->findField(QLatin1String(campo)))
        f->setValue(valor);
}

} // namespace

// Creation order matters here: datasets come before the grids and editors bound to them, signals
// are connected before the first list is opened, and the component is configured before any action
// can send.
TForm_CartaDeCorrecaoCTe::TForm_CartaDeCorrecaoCTe(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                                   QWidget *parent)
    : QWidget(parent), m_operacional(tela::brokerOperacional(operacional)), m_licenca(licenca)
{
    auto *raiz = tela::janelaDeSefaz(this, "Form_CartaDeCorrecaoCTe", QString::fromUtf8("Emissão CC-e (Carta de Correção do CT-e)"),
                                     1020, 680);
    zazCTe1 = std::make_unique<fiscal::TfdCTe>();
    zazCTeDataSet1 = std::make_unique<fiscal::TfdCTeDataSet>();
    ClientDataSet_CCe = tela::conjunto(this, "ClientDataSet_CCe", m_operacional);
    ClientDataSet_CCe->setProviderName(QLatin1String(ProviderCCe));
    // The items live in a field of the letter's row, so the two item grids show the current
    // letter's items, and Confirmar applies the letters dataset alone.
    ClientDataSet_CCeItens = data::conjuntoAninhado(ClientDataSet_CCe, "ClientDataSet_CCeItens", CampoDosItensDaCCe);
    ClientDataSet_Campos = tela::conjunto(this, "ClientDataSet_Campos", m_operacional);
    ClientDataSet_Geral = tela::conjunto(this, "ClientDataSet_Geral", m_operacional);

    ToolBar_CCe = tela::barra(this, "ToolBar_CCe");
    Action_Novo = tela::acao(ToolBar_CCe, "Action_Novo", QStringLiteral("&Novo F5"));
    Action_Confirmar = tela::acao(ToolBar_CCe, "Action_Confirmar", QStringLiteral("&Confirmar F6"));
    Action_Cancelar = tela::acao(ToolBar_CCe, "Action_Cancelar", QStringLiteral("&Cancelar F7"));
    Action_Deletar = tela::acao(ToolBar_CCe, "Action_Deletar", QStringLiteral("&Deletar  F8 "));
    Action_Enviar = tela::acao(ToolBar_CCe, "Action_Enviar", QStringLiteral("Enviar CC-e SEFAZ"));
    Action_Imprimir = tela::acao(ToolBar_CCe, "Action_Imprimir", QStringLiteral("Imprimir CC-e"));
    Action_Ajuda = tela::acao(ToolBar_CCe, "Action_Ajuda", QStringLiteral("Ajuda"));
    Action_Fechar = tela::acao(ToolBar_CCe, "Action_Fechar", QStringLiteral("&Fechar"));
    // With this context the keys work only while the focus is inside this screen, and addAction is
    // what ties them to the form rather than just to the toolbar.
    const std::pair<QAction *, Qt::Key> teclas[] = {
        {Action_Novo, Qt::Key_F5}, {Action_Confirmar, Qt::Key_F6}, {Action_Cancelar, Qt::Key_F7}, {Action_Deletar, Qt::Key_F8}};
    for (const auto &[acao, tecla] : teclas) {
        acao->setShortcut(QKeySequence(tecla));
        acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(acao);
    }
    raiz->addWidget(ToolBar_CCe);

    PageControl_CCe = new QTabWidget(this);
    PageControl_CCe->setObjectName(QStringLiteral("PageControl_CCe"));
    raiz->addWidget(PageControl_CCe, 1);

    // "Consulta CC-e": the letters, the current letter's items and the XML memos
    TabSheet_Consulta = new QWidget;
    TabSheet_Consulta->setObjectName(QStringLiteral("TabSheet_Consulta"));
    auto *consulta = new QVBoxLayout(TabSheet_Consulta);
    m_modeloCartas = new data::DataSetModel(this);
    DBGrid_CCe = tela::gradeDeLeitura(TabSheet_Consulta, "DBGrid_CCe", m_modeloCartas, ClientDataSet_CCe,
                              {{QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 80, {}},
                               {QStringLiteral("DataDeEmissao"), QString::fromUtf8("Emissão"), 80, QStringLiteral("dd/mm/yyyy")},
                               {QStringLiteral("RazaoSocialRem"), QStringLiteral("Remetente"), 220, {}},
                               {QString::fromUtf8("RazaoSocialDes"), QString::fromUtf8("Destinatário"), 220, {}},
                               {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 80, QStringLiteral("###,##0.00")},
                               {QStringLiteral("DescricaoDoErroCCe"), QString::fromUtf8("Status da Carta de Correção"), 280, {}}});
    consulta->addWidget(DBGrid_CCe, 3);
    m_modeloItens = new data::DataSetModel(this);
    DBGrid_Itens = tela::gradeDeLeitura(TabSheet_Consulta, "DBGrid_Itens", m_modeloItens, ClientDataSet_CCeItens,
                                {{QStringLiteral("OrdemDeAlteracao"), QStringLiteral("Ordem"), 50, {}},
                                 {QStringLiteral("Descricao"), QString::fromUtf8("Descrição do Campo Alterado"), 300, {}},
                                 {QStringLiteral("NovoValor"), QStringLiteral("Novo Valor do Campo"), 400, {}}});
    consulta->addWidget(DBGrid_Itens, 2);
    PageControl_Xml = new QTabWidget(TabSheet_Consulta);
    PageControl_Xml->setObjectName(QStringLiteral("PageControl_Xml"));
    mLog = tela::memo("mLog");
    mRetorno = tela::memo("mRetorno");
    DBMemo_XmlCCe = tela::memo("DBMemo_XmlCCe");
    PageControl_Xml->addTab(mLog, QStringLiteral("Log"));
    PageControl_Xml->addTab(mRetorno, QStringLiteral("XML Retorno"));
    PageControl_Xml->addTab(DBMemo_XmlCCe, QStringLiteral("XML CC-e"));
    consulta->addWidget(PageControl_Xml, 2);
    PageControl_CCe->addTab(TabSheet_Consulta, QStringLiteral("Consulta CC-e"));

    // "Cadastrar CC-e": the letter's CT-e, the field and value of each item, the items
    TabSheet_Cadastro = new QWidget;
    TabSheet_Cadastro->setObjectName(QStringLiteral("TabSheet_Cadastro"));
    auto *cadastro = new QVBoxLayout(TabSheet_Cadastro);
    auto *dados = new QFormLayout;
    DBEdit_CTe = somenteLeitura(TabSheet_Cadastro, "DBEdit_CTe");
    DBEdit_Emissao = somenteLeitura(TabSheet_Cadastro, "DBEdit_Emissao");
    DBEdit_Remetente = somenteLeitura(TabSheet_Cadastro, "DBEdit_Remetente");
    DBEdit_Destinatario = somenteLeitura(TabSheet_Cadastro, "DBEdit_Destinatario");
    DBEdit_Frete = somenteLeitura(TabSheet_Cadastro, "DBEdit_Frete");
    dados->addRow(QStringLiteral("CT-e"), DBEdit_CTe);
    dados->addRow(QString::fromUtf8("Emissão"), DBEdit_Emissao);
    dados->addRow(QStringLiteral("Remetente"), DBEdit_Remetente);
    dados->addRow(QString::fromUtf8("Destinatário"), DBEdit_Destinatario);
    dados->addRow(QStringLiteral("Frete"), DBEdit_Frete);
    DBLookupComboBox_Campo = new ui::DBLookupComboBox(TabSheet_Cadastro);
    DBLookupComboBox_Campo->setObjectName(QStringLiteral("DBLookupComboBox_Campo"));
    // The combo writes the chosen field's Codigo into the current item; its list is attached
    // further down, once the field query has been opened.
    DBLookupComboBox_Campo->setDataField(ClientDataSet_CCeItens, QStringLiteral("Codigo"));
    DBEdit_NovoValor = new ui::DBEdit(TabSheet_Cadastro);
    DBEdit_NovoValor->setObjectName(QStringLiteral("DBEdit_NovoValor"));
    DBEdit_NovoValor->setDataField(ClientDataSet_CCeItens, QStringLiteral("NovoValor"));
    dados->addRow(QStringLiteral("Corrigir o Campo"), DBLookupComboBox_Campo);
    dados->addRow(QStringLiteral("Valor Correto"), DBEdit_NovoValor);
    cadastro->addLayout(dados);
    DBNavigator_Itens = new ui::DataNavigator(ClientDataSet_CCeItens,
                                              ui::DataNavigator::Insert | ui::DataNavigator::Delete | ui::DataNavigator::Post |
                                                  ui::DataNavigator::Cancel,
                                              TabSheet_Cadastro);
    DBNavigator_Itens->setObjectName(QStringLiteral("DBNavigator_Itens"));
    // The navigator's own insert is replaced, because a new item must first have its letter posted
    // and then receive that letter's keys.
    DBNavigator_Itens->setAction(ui::DataNavigator::Insert, [this] { novoItem(); });
    cadastro->addWidget(DBNavigator_Itens);
    cadastro->addWidget(new QLabel(QStringLiteral("Lista de Itens Corrigidos"), TabSheet_Cadastro));
    m_modeloCorrigidos = new data::DataSetModel(this);
    DBGrid_ItensCorrigidos = tela::gradeDeLeitura(TabSheet_Cadastro, "DBGrid_ItensCorrigidos", m_modeloCorrigidos, ClientDataSet_CCeItens,
                                          {{QStringLiteral("Descricao"), QString::fromUtf8("Descrição"), 320, {}},
                                           {QStringLiteral("NovoValor"), QStringLiteral("Novo Valor"), 420, {}}});
    cadastro->addWidget(DBGrid_ItensCorrigidos, 1);
    PageControl_CCe->addTab(TabSheet_Cadastro, QString::fromUtf8("Cadastrar CC-e (Carta de Correção Eletrônica)"));

    auto *barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Pesquisar por"), this));
    ComboBox_TipoDePesquisa = new QComboBox(this);
    ComboBox_TipoDePesquisa->setObjectName(QStringLiteral("ComboBox_TipoDePesquisa"));
    ComboBox_TipoDePesquisa->addItems({QStringLiteral("CT-e"), QStringLiteral("DACTE")});
    barra->addWidget(ComboBox_TipoDePesquisa);
    Edit_Pesquisa = new QLineEdit(this);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    // 44 is the length of a CT-e access key, the longest text either search takes.
    Edit_Pesquisa->setMaxLength(44);
    barra->addWidget(Edit_Pesquisa, 1);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    barra->addWidget(Button_Pesquisar);
    raiz->addLayout(barra);

    // The activated signal fires on a user's choice and not on setCurrentIndex, so selecting
    // PorCTe at the end of the constructor doesn't pull the focus here.
    connect(ComboBox_TipoDePesquisa, &QComboBox::activated, this, [this] { Edit_Pesquisa->setFocus(); });
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_CartaDeCorrecaoCTe::Pesquisar);
    connect(Action_Novo, &QAction::triggered, this, &TForm_CartaDeCorrecaoCTe::Novo);
    connect(Action_Confirmar, &QAction::triggered, this, &TForm_CartaDeCorrecaoCTe::Confirmar);
    connect(Action_Cancelar, &QAction::triggered, this, &TForm_CartaDeCorrecaoCTe::Cancelar);
    connect(Action_Deletar, &QAction::triggered, this, &TForm_CartaDeCorrecaoCTe::Deletar);
    connect(Action_Enviar, &QAction::triggered, this, &TForm_CartaDeCorrecaoCTe::EnviarCCe);
    connect(Action_Imprimir, &QAction::triggered, this, &TForm_CartaDeCorrecaoCTe::ImprimirCCe);
    connect(Action_Ajuda, &QAction::triggered, this, &TForm_CartaDeCorrecaoCTe::Ajuda);
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);
    // The check keeps a double click on an empty or closed list from opening the entry tab with no
    // letter behind it.
    connect(DBGrid_CCe, &QTableView::doubleClicked, this, [this] {
        if (ClientDataSet_CCe->active() && !ClientDataSet_CCe->isEmpty())
            PageControl_CCe->setCurrentWidget(TabSheet_Cadastro);
    });
    // Moving in the grid refreshes the boxes through this signal; ~TForm_CartaDeCorrecaoCTe cuts
    // it again.
    connect(m_modeloCartas, &data::DataSetModel::currentRowChanged, this, [this](int) { cartaMudou(); });
    connect(DBLookupComboBox_Campo, &QComboBox::activated, this, [this] { campoEscolhido(); });

    // the component as the voiding screen prepares it, then the letter's own folders and layout
    tela::preparaDaSessao(*zazCTe1, *zazCTeDataSet1, *m_operacional, {true, true});
    zazCTe1->SetDiretorioLog(QStringLiteral("Log\\"));
    zazCTe1->SetDiretorioXmlTomadorServico(QStringLiteral("C:\\Carrovelox 3.0\\XmlTomadorServico"));
    zazCTe1->SetVersaoManual(fiscal::TVersaoManualCTe::vm200);
    zazCTe1->SetDiretorioTemplates(QStringLiteral("Templates\\"));
    zazCTe1->SetDiretorioEsquemas(QStringLiteral("C:\\Carrovelox 3.0\\Esquemas\\"));
    // The component's own schema check is off; EnviarCCe has montaCorrecoes validate the
    // corrections element before it calls the component.
    zazCTe1->SetValidarEsquemaAntesEnvio(false);

    // Opening the list without parameters gives the dataset its columns, so Novo can append a
    // letter before any search was made.
    abreCartas(QString::fromUtf8(consulta::CodigoDaCartaVazio), {});
    ClientDataSet_Campos->setCommandText(QString::fromUtf8(consulta::CamposCorrigiveis));
    // A failure here is shown but doesn't stop the screen from opening: letters can still be
    // searched, while the list of correctable fields stays without rows.
    try {
        ClientDataSet_Campos->open();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromLocal8Bit(e.what()));
    }
    DBLookupComboBox_Campo->setListSource(ClientDataSet_Campos, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    PageControl_CCe->setCurrentWidget(TabSheet_Consulta);
    ComboBox_TipoDePesquisa->setCurrentIndex(PorCTe);
}

// The model is a child object and is destroyed by the QWidget base, after this class's own part is
// gone. Without the disconnect, a row change signalled during that teardown would run cartaMudou
// on a half-destroyed form.
TForm_CartaDeCorrecaoCTe::~TForm_CartaDeCorrecaoCTe() { m_modeloCartas->disconnect(this); }

QString TForm_CartaDeCorrecaoCTe::esquemaDaCarta() const
{
    // laid into the installation by the CT-e component with the other schemas of the layout
    return QDir(os::installSubFolder(QStringLiteral("Esquemas"))).filePath(QStringLiteral("2.00/evCCeCTe_v2.00.xsd"));
}

// `filtro` follows the list's statement: the empty list's own join, or the status join and a search.
void TForm_CartaDeCorrecaoCTe::abreCartas(const QString &filtro, const QList<QPair<QString, QVariant>> &params)
{
    QString sql = QString::fromUtf8(consulta::CartasDeCorrecao);
    QList<data::Param> p;
    // An empty parameter list selects the first form of the statement, so a search must pass at
    // least one parameter to get the status join and the ordering.
    if (params.isEmpty()) {
        sql += filtro;
    } else {
        sql += QString::fromUtf8(consulta::CodigoDaCarta) + filtro + QString::fromUtf8(consulta::OrdemDasCartas);
        // The two Sped values belong to every search, so they are added here and callers pass only
        // what their own filter needs.
        p << data::Param{QStringLiteral("Sped1"), QStringLiteral("CT-e")} << data::Param{QStringLiteral("Sped2"), QStringLiteral("Ambos")};
        for (const auto &[nome, valor] : params)
            p << data::Param{nome, valor};
    }
    shell::AbreConsulta(*ClientDataSet_CCe, sql, p, QStringLiteral("Aguarde! Pesquisando CC-e"));
    // Called directly rather than left to the model's signal: going from the first row of one
    // result to the first row of the next need not count as a row change.
    cartaMudou();
}

// The boxes are plain line edits with no binding to the dataset, so they show old values until
// this runs. Any new operation that changes the letters or the current row has to end with a call
// to it.
void TForm_CartaDeCorrecaoCTe::cartaMudou()
{
    DBMemo_XmlCCe->setPlainText(fiscal::FormatarXml(tela::campo(ClientDataSet_CCe, "XMLCCe")));
    DBEdit_CTe->setText(tela::campo(ClientDataSet_CCe, "Conhecimento"));
    // The field is looked up only on an open dataset, and a null date leaves the box blank instead
    // of showing a made-up day. The freight below follows the same rule, so a missing value isn't
    // shown as 0.00.
    const data::Field *emissao = ClientDataSet_CCe->active() ? ClientDataSet_CCe->findField(QStringLiteral("DataDeEmissao")) : nullptr;
    DBEdit_Emissao->setText(emissao && !emissao->isNull() ? emissao->asDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString());
    DBEdit_Remetente->setText(tela::campo(ClientDataSet_CCe, "RazaoSocialRem"));
    DBEdit_Destinatario->setText(tela::campo(ClientDataSet_CCe, "RazaoSocialDes"));
    const data::Field *frete = ClientDataSet_CCe->active() ? ClientDataSet_CCe->findField(QStringLiteral("FreteTotal")) : nullptr;
    DBEdit_Frete->setText(frete && !frete->isNull() ? text::formatFloat(QStringLiteral("###,##0.00"), frete->asFloat()) : QString());
}

// Searches by CT-e number or by access key, depending on the combo. A blank text does nothing, and
// the list shown stays as it is.
void TForm_CartaDeCorrecaoCTe::Pesquisar()
{
    QString texto = Edit_Pesquisa->text().trimmed();
    if (texto.isEmpty())
        return;
    if (ComboBox_TipoDePesquisa->currentIndex() == PorCTe) {
        // The converted number is thrown away; only the success flag is used. "12A" sets it to
        // false and ends the search before any query is made.
        bool numero = false;
        texto.toLongLong(&numero);
        if (!numero) {
            ui::showMessage(QStringLiteral("Campo deve conter apenas números!"));
            return;
        }
        // An increment of 0 just pads to eight digits: "1234" becomes "00001234". The padded text
        // also goes back into the box, so the user sees what was searched.
        texto = shell::IncrementaComZeros(texto, 0, 8);
        Edit_Pesquisa->setText(texto);
        // A CT-e number by itself doesn't identify one document, so the session's branch and the
        // series UNI narrow it. The access key in the other branch is unique and needs neither.
        abreCartas(QString::fromUtf8(consulta::CartasPorCTe), {{QStringLiteral("FilialLancamento"), shell::Config().Filial.trimmed()},
                                                               {QStringLiteral("SerieDoConhecimento"), QStringLiteral("UNI")},
                                                               {QStringLiteral("Conhecimento"), texto}});
    } else {
        abreCartas(QString::fromUtf8(consulta::CartasPorDacte), {{QStringLiteral("Dacte"), texto}});
    }
    // The active test comes first because the query may have left the dataset closed.
    if (!ClientDataSet_CCe->active() || ClientDataSet_CCe->isEmpty()) {
        ui::showMessage(QStringLiteral("Chave do CT-e nao localizada!"));
        Edit_Pesquisa->setFocus();
    }
    PageControl_CCe->setCurrentWidget(TabSheet_Consulta);
}

// Asks for the access key, appends a letter and copies the CT-e's data into it. Nothing is saved
// here: the row stays in the dataset until Confirmar.
void TForm_CartaDeCorrecaoCTe::Novo()
{
    // The key dialog is made on first use and kept for the next letters; as its parent, the form
    // destroys it.
    if (!Form_ChaveCCe)
        Form_ChaveCCe = new TForm_ChaveCCe(this);
    const QString chave = Form_ChaveCCe->pedeChave().trimmed();
    try {
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::CTeDaCarta));
        ClientDataSet_Geral->setParam(QStringLiteral("DACTE"), chave);
        ClientDataSet_Geral->open();
        // Taken before the append, and the dataset stays open until the copy below is done,
        // because the same dataset then runs the second query.
        const bool achou = !ClientDataSet_Geral->isEmpty();
        // The registration date is the server's, so a wrong workstation clock doesn't get into the
        // letter.
        const QDate hoje = m_operacional->appServer().call(QStringLiteral("DataDoServidor")).toDate();
        if (!ClientDataSet_CCe->active())
            abreCartas(QString::fromUtf8(consulta::CodigoDaCartaVazio), {});
        ClientDataSet_CCe->append();
        if (achou) {
            for (const char *campo : {"FilialLancamento", "Controle", "XML_CTe", "RazaoSocialRem", "RazaoSocialDes", "FreteTotal",
                                      "Conhecimento", "DataDeEmissao"})
                defineCampoDaCarta(ClientDataSet_CCe, campo, ClientDataSet_Geral->fieldByName(QLatin1String(campo))->value());
        }
        // shown until the server gives the letter its number on saving
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(
            QStringLiteral("Select Max(Lote) Lote from ConhecimentoCartaDeCorrecao where FilialLancamento=:FilialLancamento and "
                           "Controle=:Controle"));
        // Branch and control are read from the new row, so this query has to come after the copy
        // from the CT-e.
        ClientDataSet_Geral->setParam(QStringLiteral("FilialLancamento"), tela::campo(ClientDataSet_CCe, "FilialLancamento"));
        ClientDataSet_Geral->setParam(QStringLiteral("Controle"), tela::campo(ClientDataSet_CCe, "Controle"));
        ClientDataSet_Geral->open();
        const QString maior = tela::campo(ClientDataSet_Geral, "Lote");
        ClientDataSet_Geral->close();
        // Max over no rows is null and reads as an empty text, which counts as "0", so a first
        // letter shows "001"; with "002" already stored the new one shows "003".
        defineCampoDaCarta(ClientDataSet_CCe, "Lote", shell::IncrementaComZeros(maior.isEmpty() ? QStringLiteral("0") : maior, 1, 3));
        defineCampoDaCarta(ClientDataSet_CCe, "DataCadastro", QDateTime(hoje, QTime(0, 0)));
        // A new letter starts with status 000, which ImprimirCCe refuses, and with ReEnvia at SIM,
        // which EnviarCCe lets through.
        defineCampoDaCarta(ClientDataSet_CCe, "CodigoDoErroCCe", QStringLiteral("000"));
        defineCampoDaCarta(ClientDataSet_CCe, "ReEnvia", QStringLiteral("SIM"));
        defineCampoDaCarta(ClientDataSet_CCe, "DACTE", chave);
    } catch (const std::exception &e) {
        // The error may come between open and close, so the scratch dataset is closed here before
        // the next method reuses it.
        ClientDataSet_Geral->close();
        ui::showMessage(QString::fromLocal8Bit(e.what()));
    }
    cartaMudou();
    PageControl_CCe->setCurrentWidget(TabSheet_Cadastro);
}

// Takes the place of the navigator's insert. Without a current letter it does nothing, since an
// item has no keys to take.
void TForm_CartaDeCorrecaoCTe::novoItem()
{
    if (!ClientDataSet_CCe->active() || ClientDataSet_CCe->isEmpty())
        return;
    try {
        // The letter is posted before its item is appended, so the item hangs from a row that is
        // already in the dataset. This post is local; the server sees it when Confirmar applies
        // the updates.
        if (ClientDataSet_CCe->isEditing())
            ClientDataSet_CCe->post();
        ClientDataSet_CCeItens->append();
        defineCampoDaCarta(ClientDataSet_CCeItens, "FilialLancamento", tela::campo(ClientDataSet_CCe, "FilialLancamento"));
        defineCampoDaCarta(ClientDataSet_CCeItens, "Controle", tela::campo(ClientDataSet_CCe, "Controle"));
        defineCampoDaCarta(ClientDataSet_CCeItens, "Lote", tela::campo(ClientDataSet_CCe, "Lote"));
        // the server numbers the item within its letter on saving
        defineCampoDaCarta(ClientDataSet_CCeItens, "OrdemDeAlteracao", QStringLiteral("001"));
        // A starting text taken from the current row of the field list; campoEscolhido replaces it
        // as soon as the user picks a field.
        defineCampoDaCarta(ClientDataSet_CCeItens, "Descricao", tela::campo(ClientDataSet_Campos, "Descricao"));
        DBLookupComboBox_Campo->setFocus();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromLocal8Bit(e.what()));
    }
}

// The item's description follows the field chosen, so the list never names a field other than
// the one the letter corrects.
void TForm_CartaDeCorrecaoCTe::campoEscolhido()
{
    // Choosing a field while no item is being inserted or edited must not write to the dataset, so
    // it ends here.
    if (!ClientDataSet_CCeItens->isEditing())
        return;
    // The index is -1 when nothing is selected, and the description then keeps its value.
    const int i = DBLookupComboBox_Campo->currentIndex();
    if (i >= 0)
        defineCampoDaCarta(ClientDataSet_CCeItens, "Descricao", DBLookupComboBox_Campo->itemText(i));
}

// Saves the letter and its items with a single applyUpdates. The steps go from the inside out: the
// text being typed, then the item, then the letter, then the server.
void TForm_CartaDeCorrecaoCTe::Confirmar()
{
    if (!ClientDataSet_CCe->active())
        return;
    try {
        // F6 and a toolbar click don't take the focus from the editor, so a value still being
        // typed hasn't reached the dataset yet. Without this commit the last correction would be
        // saved without it.
        if (auto *controle = ui::DataControl::of(focusWidget()))
            controle->commit();
        // The item is posted before the letter because it is nested in the letter's row.
        if (ClientDataSet_CCeItens->active() && ClientDataSet_CCeItens->isEditing())
            ClientDataSet_CCeItens->post();
        if (ClientDataSet_CCe->isEditing())
            ClientDataSet_CCe->post();
        // The 0 is the number of errors tolerated, so the first row the server refuses stops the
        // update.
        ClientDataSet_CCe->applyUpdates(0);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromLocal8Bit(e.what()));
    }
    cartaMudou();
}

// Drops what is being edited, the item before the letter that holds it. Rows that were already
// posted are not in edit and stay as they are.
void TForm_CartaDeCorrecaoCTe::Cancelar()
{
    if (!ClientDataSet_CCe->active())
        return;
    if (ClientDataSet_CCeItens->active() && ClientDataSet_CCeItens->isEditing())
        ClientDataSet_CCeItens->cancel();
    if (ClientDataSet_CCe->isEditing())
        ClientDataSet_CCe->cancel();
    cartaMudou();
}

// Removes the current letter once the user agrees. No updates are applied here, so the deletion
// reaches the server with the next Confirmar.
void TForm_CartaDeCorrecaoCTe::Deletar()
{
    if (!ClientDataSet_CCe->active() || ClientDataSet_CCe->isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Deseja excluir esse registro?")))
        return;
    try {
        ClientDataSet_CCe->remove();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromLocal8Bit(e.what()));
    }
    cartaMudou();
}

// Sends the current letter in four stages: read the corrections, build and validate them, send the
// event, record the answer. A refusal at any stage returns before the next one, so the server's
// record changes only after SEFAZ has registered the event.
void TForm_CartaDeCorrecaoCTe::EnviarCCe()
{
    if (!ClientDataSet_CCe->active() || ClientDataSet_CCe->isEmpty())
        return;
    // Only the exact text NAO blocks the sending; a row with SIM or with no value goes on.
    if (tela::campo(ClientDataSet_CCe, "ReEnvia") == QLatin1String("NAO")) {
        ui::showMessage(QString::fromUtf8("Statu atual da Carta de Correção não permite envio para o SEFAZ!\rStatus -> ") +
                        tela::campo(ClientDataSet_CCe, "DescricaoDoErroCCe"));
        return;
    }
    const QString filialLancamento = tela::campo(ClientDataSet_CCe, "FilialLancamento");
    const QString controle = tela::campo(ClientDataSet_CCe, "Controle");
    const QString lote = tela::campo(ClientDataSet_CCe, "Lote");
    const QString chave = tela::campo(ClientDataSet_CCe, "DACTE");
    try {
        // every letter's corrections of the CT-e: the newest letter carries them all
        QList<CorrecaoDoCCe> correcoes;
        ClientDataSet_Geral->close();
        // The statement gets branch and control but no letter number, which is how earlier
        // letters' rows come along. It reads what the server has, so items not yet confirmed are
        // not sent.
        ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::CorrecoesDoCTe));
        ClientDataSet_Geral->setParam(QStringLiteral("FilialLancamento"), filialLancamento);
        ClientDataSet_Geral->setParam(QStringLiteral("Controle"), controle);
        ClientDataSet_Geral->open();
        for (ClientDataSet_Geral->first(); !ClientDataSet_Geral->eof(); ClientDataSet_Geral->next())
            correcoes << CorrecaoDoCCe{tela::campo(ClientDataSet_Geral, "Lote"), tela::campo(ClientDataSet_Geral, "OrdemDeAlteracao"),
                                         tela::campo(ClientDataSet_Geral, "GrupoXMLCTe"), tela::campo(ClientDataSet_Geral, "CampoAlterado"),
                                         tela::campo(ClientDataSet_Geral, "NovoValor")};
        ClientDataSet_Geral->close();
        // Building and validating come before any contact with SEFAZ, so a refused letter costs no
        // transmission.
        const CorrecoesMontadas montadas = montaCorrecoes(correcoes, esquemaDaCarta());
        if (!montadas.recusa.isEmpty()) {
            ui::showMessage(montadas.recusa);
            return;
        }
        // the event's time is the server's, whatever the workstation's clock says
        const QDateTime agora =
            tela::brokerDaLicenca(m_licenca)->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
        QString retorno;
        // The corrections come from several letters, but the sequence is the current letter's:
        // Lote "002" goes out as event sequence "02". The component writes its answer into
        // retorno.
        zazCTe1->EnviarCartaCorrecao(chave, dataHoraDoEvento(agora), montadas.xml, sequenciaDaCarta(lote), retorno);
        // Shown before the status is tested, so a rejected answer also stays on screen, where
        // Ajuda can read it.
        mRetorno->setPlainText(retorno);
        PageControl_Xml->setCurrentWidget(mRetorno);
        const RespostaDaSefaz r = respostaDoEvento(retorno);
        // 135 is SEFAZ's status for an event registered and linked to its CT-e. With any other
        // status the reason is shown and the record is left untouched.
        if (r.cStat != QLatin1String("135")) {
            ui::showMessage(QString::fromUtf8("Não foi possível enviar esta carta de correção pelo seguinte motivo -> ") + r.xMotivo);
            return;
        }
        // The answer alone isn't what gets stored: this takes the event's "-cce.xml" text for the
        // same access key and puts it in the memo in place of the raw answer.
        QString arquivo = tela::arquivoDoEvento(*zazCTe1, chave, QStringLiteral("-cce.xml")).trimmed();
        // Only the answer's xEvento loses its accents; descEvento, inside the event that was sent,
        // keeps them.
        arquivo.replace(QString::fromUtf8("<xEvento>Carta de Correção</xEvento>"), QStringLiteral("<xEvento>Carta de Correcao</xEvento>"));
        mRetorno->setPlainText(arquivo);
        // Arg::ref needs variables it can refer to, so the four values are copied into local
        // QVariants that live until the call returns.
        QVariant cStat = r.cStat, tipo = r.tipoDoEvento, protocolo = r.nProt, xml = arquivo;
        m_operacional->appServer().call(QStringLiteral("AtualizaRetornoCCe"),
                                        {filialLancamento, controle, lote, remote::Arg::ref(cStat), remote::Arg::ref(tipo),
                                         remote::Arg::ref(protocolo), remote::Arg::ref(xml)});
    } catch (const std::exception &e) {
        // The read loop may have failed halfway, so the scratch dataset is closed here too.
        ClientDataSet_Geral->close();
        ui::showMessage(QString::fromLocal8Bit(e.what()));
    }
}

// Takes protocol, status and event type from whatever the return memo holds at the moment: the raw
// answer after a rejection, the event's file after a successful sending. With an empty memo there
// is no answer to report.
void TForm_CartaDeCorrecaoCTe::Ajuda()
{
    const RespostaDaSefaz r = respostaDoEvento(mRetorno->toPlainText());
    ui::showMessage(r.nProt + u'-' + r.cStat + u'-' + r.tipoDoEvento);
}

// Prints on the strength of the status in the letter's row, not of the text in the return memo, so
// a letter registered in an earlier session can be printed after a search.
void TForm_CartaDeCorrecaoCTe::ImprimirCCe()
{
    if (!ClientDataSet_CCe->active() || ClientDataSet_CCe->isEmpty())
        return;
    const QString codigo = tela::campo(ClientDataSet_CCe, "CodigoDoErroCCe");
    // The same 135 that EnviarCCe waits for. A new letter still at 000 is refused, and the message
    // gives its code and description.
    if (codigo != QLatin1String("135")) {
        ui::showMessage(QString::fromUtf8("Carta de Correção não pode ser impressa...Motivo ") + codigo + u'-' +
                        tela::campo(ClientDataSet_CCe, "DescricaoDoErroCCe"));
        return;
    }
    try {
        // The key, branch and control identify the CT-e; no letter number is passed.
        ImprimeCartaDeCorrecao(tela::campo(ClientDataSet_CCe, "DACTE"), QStringLiteral("Video"),
                               tela::campo(ClientDataSet_CCe, "FilialLancamento"), tela::campo(ClientDataSet_CCe, "Controle"),
                               m_licenca);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromLocal8Bit(e.what()));
    }
}

// The shared key handling goes first; a key it doesn't take continues to QWidget, which passes it
// on as usual.
void TForm_CartaDeCorrecaoCTe::keyPressEvent(QKeyEvent *event)
{
    if (tela::teclaDaTela(this, event))
        return;
    QWidget::keyPressEvent(event);
}

// Must run before the screen is asked for by name. Each request creates a new form with the
// default arguments, and the constructor then gets its operational broker through
// brokerOperacional.
void registraTelaCartaDeCorrecaoCTe()
{
    ui::registerScreen(QStringLiteral("TForm_CartaDeCorrecaoCTe"), [] { return new TForm_CartaDeCorrecaoCTe; });
}

} // namespace cv::cte
