/*
 * Builds and runs the screen that lists CT-e, marks rows and prints, previews or e-mails them. The
 * panel's state becomes a filter, pesquisaDaImpressao turns that filter into SQL and parameters,
 * and Pesquisar loads the result into ClientDataSet_CTe, which the grid, the marks and the row
 * actions share. A mark is the text SIM or NAO in the row's Marcada field, and Imprimir walks the
 * list printing the rows that hold SIM. An empty search closes the dataset, so the actions on rows
 * test active() before they read a field.
 */
#include "cte/ImpressaoCTe.h"

#include "cte/AcoesDoDacte.h"
#include "cte/ConsultasDaImpressao.h"
#include "cte/EnvioCTeEmail.h"
#include "cte/Instalacao.h"
#include "cte/InutilizacaoRegras.h"
#include "cte/LoteRegras.h"
#include "cte/TelaDeSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/PainelDePesquisa.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

// The same text serves as a search parameter and as the value compared with each row's
// SituacaoDaImpressaoDoCtrc, so changing it alters both the search for waiting CT-e and the rule
// on who may mark them.
const QString kAguardandoDaImpressao = QStringLiteral("AGUARDANDO IMPRESSAO");

// The login and module are read from the session on each call and compared without outer spaces
// but with case, so a login typed as Master would not count.
bool ehMasterDaImpressao() { return shell::Config().Login.trimmed() == QLatin1String("MASTER"); }
bool noOperacionalDaImpressao() { return shell::Config().Modulo.trimmed() == QLatin1String("Operacional"); }

QString textoDoErroDaImpressao(const std::exception &e) { return QString::fromUtf8(e.what()); }

} // namespace

// The statement is assembled in a fixed order: base, situation, period or number, then ordering,
// which has to come last. For the session's own branch with CadastradosHoje and ordemPorNumero, it
// is ImpressaoBase, ImpressaoPorPeriodo and ImpressaoOrdemNumero, with the branch, the code 100
// and today's period as parameters. It reads only the filter, so the same filter gives the same
// search.
PesquisaDaImpressao pesquisaDaImpressao(const FiltroDaImpressao &f)
{
    PesquisaDaImpressao p;
    // Appends straight into p.params by reference. A name passed here has to match the parameter
    // in the SQL fragment added beside it, so fragment and parameter must be changed together.
    auto param = [&p](const char *nome, const QVariant &valor, data::FieldType tipo = data::FieldType::String) {
        p.params.append(data::Param{QLatin1String(nome), valor, tipo});
    };
    param("FilialLancamento", f.filial.trimmed());
    if (f.viaContabil) {
        p.sql = QString::fromUtf8(consulta::ImpressaoBaseViaContabil);
        param("CodigoDoErroCte", QStringLiteral("100"));
        // another branch's list keeps to authorised CT-e: the second code stays empty
        param("CodigoDoErroCte1", f.outraFilial ? QString() : QStringLiteral("101"));
    } else {
        p.sql = QString::fromUtf8(consulta::ImpressaoBase);
        param("CodigoDoErroCte", QStringLiteral("100"));
    }
    // For another branch this condition joins whichever search was chosen. The first two cases of
    // the switch therefore add nothing for another branch, which also keeps
    // SituacaoDaImpressaoDoCtrc from being added twice with different values.
    if (f.outraFilial) {
        p.sql += QString::fromUtf8(consulta::ImpressaoPorSituacao);
        param("SituacaoDaImpressaoDoCtrc", QStringLiteral("DOCUMENTO IMPRESSO"));
    }
    switch (f.tipo) {
    case FiltroDaImpressao::AguardandoImpressao:
        if (!f.outraFilial) {
            p.sql += QString::fromUtf8(consulta::ImpressaoPorSituacao);
            param("SituacaoDaImpressaoDoCtrc", kAguardandoDaImpressao);
        }
        break;
    case FiltroDaImpressao::CadastradosHoje:
        if (!f.outraFilial) {
            // the whole day: a CT-e numbered here carries its time, so equality with 00:00 found none
            p.sql += QString::fromUtf8(consulta::ImpressaoPorPeriodo);
            p.params += periodoDoCTe(f.hoje, f.hoje);
        }
        break;
    // The two typed dates go in as they stand, with no check that the first comes before the last.
    case FiltroDaImpressao::PorPeriodo:
        p.sql += QString::fromUtf8(consulta::ImpressaoPorPeriodo);
        p.params += periodoDoCTe(f.inicio, f.fim);
        break;
    case FiltroDaImpressao::PorCTe:
        p.sql += QString::fromUtf8(consulta::ImpressaoPorCTe);
        param("Conhecimento", f.conhecimento.trimmed());
        break;
    }
    p.sql += QString::fromUtf8(f.ordemPorNumero ? consulta::ImpressaoOrdemNumero : consulta::ImpressaoOrdemDigitacao);
    return p;
}

// The order of the steps matters: widgets and datasets first, then the connections, then the calls
// that fill them. The lambdas that use m_dacte are connected before it exists, which works because
// they read the pointer only when the user triggers them.
TForm_ImpressaoCTe::TForm_ImpressaoCTe(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(tela::brokerOperacional(operacional))
{
    setObjectName(QStringLiteral("Form_ImpressaoCTe"));
    setWindowTitle(QString::fromUtf8("Impressão de CT-e (Conhecimento de Transporte Eletrônico)"));
    // Closing the form also deletes it, so it has to be created with new, and no pointer to it may
    // be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1020, 660);
    shell::TeclaDeAjuda(this);

    // AcoesDoDacte receives this object by reference further down, so it must exist first. The
    // header declares it before m_dacte, and as members are destroyed in reverse order it also
    // outlives m_dacte.
    zazCTe1 = std::make_unique<fiscal::TfdCTe>();
    ClientDataSet_CTe = tela::conjunto(this, "ClientDataSet_CTe", m_operacional);
    ClientDataSet_Geral = tela::conjunto(this, "ClientDataSet_Geral", m_operacional);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    ToolBar_Impressao = tela::barra(this, "ToolBar_Impressao");
    Action_Imprimir = tela::acao(ToolBar_Impressao, "Action_Imprimir", QStringLiteral("Imprimir"));
    Action_Dacte = tela::acao(ToolBar_Impressao, "Action_Dacte", QStringLiteral("DACTE"));
    Action_Configuracao = tela::acao(ToolBar_Impressao, "Action_Configuracao", QString::fromUtf8("Configuração"));
    Action_SelecionarTudo = tela::acao(ToolBar_Impressao, "Action_SelecionarTudo", QStringLiteral("Selecionar Tudo"));
    Action_TirarSelecao = tela::acao(ToolBar_Impressao, "Action_TirarSelecao", QString::fromUtf8("Tirar Seleção"));
    Action_GerarPdf = tela::acao(ToolBar_Impressao, "Action_GerarPdf", QStringLiteral("Gerar PDF"));
    Action_Email = tela::acao(ToolBar_Impressao, "Action_Email", QStringLiteral("Enviar e-mail do CT-e"));
    Action_Ajuda = tela::acao(ToolBar_Impressao, "Action_Ajuda", QStringLiteral("Ajuda"));
    Action_ImportarXml = tela::acao(ToolBar_Impressao, "Action_ImportarXml", QStringLiteral("Importaro XML"));
    Action_AlterarXml = tela::acao(ToolBar_Impressao, "Action_AlterarXml", QStringLiteral("Alterar XML"));
    Action_MostraXml = tela::acao(ToolBar_Impressao, "Action_MostraXml", QStringLiteral("Mostra XML"));
    Action_Fechar = tela::acao(ToolBar_Impressao, "Action_Fechar", QStringLiteral("&Fechar"));
    raiz->addWidget(ToolBar_Impressao);

    auto *barra = new QHBoxLayout;
    ComboBox_TipoDePesquisa = new QComboBox(this);
    ComboBox_TipoDePesquisa->setObjectName(QStringLiteral("ComboBox_TipoDePesquisa"));
    barra->addWidget(ComboBox_TipoDePesquisa);
    m_pesquisa = new shell::PainelDePesquisa(this);
    Panel_Periodo = m_pesquisa->criaPeriodo("Panel_Periodo", "DateTimePicker_Inicial", "DateTimePicker_Final", QString::fromUtf8("até"));
    // The form's own pointers are aliases of the panel's date editors, so filtro and the panel
    // work on the same widgets.
    DateTimePicker_Inicial = m_pesquisa->inicio;
    DateTimePicker_Final = m_pesquisa->fim;
    barra->addWidget(Panel_Periodo);
    // the number as typed: the statement compares it as it stands
    Edit_CTe = m_pesquisa->criaNumero("Edit_CTe", 0);
    barra->addWidget(Edit_CTe);
    Button_Pesquisar = m_pesquisa->criaBotao("Button_Pesquisar", QStringLiteral("Pesquisar"), {}, {});
    barra->addWidget(Button_Pesquisar);
    CheckBox_OutraFilial = new QCheckBox(QStringLiteral("Outra Filial"), this);
    CheckBox_OutraFilial->setObjectName(QStringLiteral("CheckBox_OutraFilial"));
    barra->addWidget(CheckBox_OutraFilial);
    // every other branch whatever the user's rights, the first one chosen
    ComboBox_Filial = m_pesquisa->criaFiliais("ComboBox_Filial");
    m_pesquisa->regraDasFiliais({}, false, false);
    ComboBox_Filial->setEnabled(false);
    barra->addWidget(ComboBox_Filial);
    barra->addWidget(new QLabel(QStringLiteral("Ordem Imp.")));
    RadioButton_Digitacao = new QRadioButton(QString::fromUtf8("Digitação"), this);
    RadioButton_Digitacao->setObjectName(QStringLiteral("RadioButton_Digitacao"));
    RadioButton_Digitacao->setChecked(true);
    RadioButton_NumeroCTe = new QRadioButton(QString::fromUtf8("Nº CT-e"), this);
    RadioButton_NumeroCTe->setObjectName(QStringLiteral("RadioButton_NumeroCTe"));
    barra->addWidget(RadioButton_Digitacao);
    barra->addWidget(RadioButton_NumeroCTe);
    CheckBox_ViaContabil = new QCheckBox(QStringLiteral("Via Contabil"), this);
    CheckBox_ViaContabil->setObjectName(QStringLiteral("CheckBox_ViaContabil"));
    barra->addWidget(CheckBox_ViaContabil);
    barra->addStretch(1);
    raiz->addLayout(barra);

    // The grid is built over this model and ClientDataSet_CTe, and the position of each column in
    // the list below matters: clicaNaCelula takes column 0 to be the mark.
    modeloDaGrade = new data::DataSetModel(this);
    DBGrid_CTe = tela::grade(this, "DBGrid_CTe", modeloDaGrade, ClientDataSet_CTe,
                             {{QStringLiteral("Marcada"), QStringLiteral("X"), 24, {}},
                              {QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 90, {}},
                              {QStringLiteral("DataDeEmissao"), QString::fromUtf8("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                              {QStringLiteral("Remetente"), QStringLiteral("Remetente"), 260, {}},
                              {QStringLiteral("Destinatario"), QStringLiteral("Destinatario"), 260, {}},
                              {QStringLiteral("FreteTotal"), QStringLiteral("Frete"), 90, QStringLiteral("0.00")},
                              {QStringLiteral("FreteIcms"), QStringLiteral("ICMS"), 90, QStringLiteral("0.00")}});
    raiz->addWidget(DBGrid_CTe, 3);
    auto *abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("PageControl_Xml"));
    DBMemo_XmlCTe = tela::memo("DBMemo_XmlCTe");
    // The tab widget takes ownership of the memo here, since it was created without a parent.
    abas->addTab(DBMemo_XmlCTe, QStringLiteral("XML CT-e"));
    raiz->addWidget(abas, 2);
    mFmtOutput = tela::memo("mFmtOutput");
    mFmtOutput->setParent(this);
    raiz->addWidget(mFmtOutput, 1);
    // The memo stays hidden until MostraXml, yet linhaMudou keeps its text in step with the
    // current row, so showing it needs no reload.
    mFmtOutput->hide();
    Label_Impressora = new QLabel(this);
    Label_Impressora->setObjectName(QStringLiteral("Label_Impressora"));
    raiz->addWidget(Label_Impressora);

    // activated fires only when the user picks an entry. trocaOutraFilial can therefore clear and
    // refill the combo without starting a search, which currentIndexChanged would not allow.
    connect(ComboBox_TipoDePesquisa, &QComboBox::activated, this, &TForm_ImpressaoCTe::trocaTipoDePesquisa);
    connect(CheckBox_OutraFilial, &QCheckBox::clicked, this, &TForm_ImpressaoCTe::trocaOutraFilial);
    // editingFinished comes on Enter and also when the field loses focus, so leaving the field
    // with Tab checks the number too.
    connect(Edit_CTe, &QLineEdit::editingFinished, this, &TForm_ImpressaoCTe::saiDoNumero);
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_ImpressaoCTe::Pesquisar);
    connect(Action_Imprimir, &QAction::triggered, this, &TForm_ImpressaoCTe::Imprimir);
    connect(Action_Dacte, &QAction::triggered, this, [this] { m_dacte->visualizar(*ClientDataSet_CTe); });
    connect(DBGrid_CTe, &QTableView::doubleClicked, this, [this] { m_dacte->visualizar(*ClientDataSet_CTe); });
    connect(Action_GerarPdf, &QAction::triggered, this, [this] { m_dacte->gerarPdf(*ClientDataSet_CTe); });
    connect(Action_Configuracao, &QAction::triggered, this, &TForm_ImpressaoCTe::Configuracao);
    connect(Action_SelecionarTudo, &QAction::triggered, this, &TForm_ImpressaoCTe::SelecionarTudo);
    connect(Action_TirarSelecao, &QAction::triggered, this, &TForm_ImpressaoCTe::TirarSelecao);
    connect(Action_Email, &QAction::triggered, this, &TForm_ImpressaoCTe::EnviarEmail);
    connect(Action_Ajuda, &QAction::triggered, this, &TForm_ImpressaoCTe::Ajuda);
    connect(Action_ImportarXml, &QAction::triggered, this, &TForm_ImpressaoCTe::ImportarXml);
    connect(Action_AlterarXml, &QAction::triggered, this, &TForm_ImpressaoCTe::AlterarXml);
    connect(Action_MostraXml, &QAction::triggered, this, &TForm_ImpressaoCTe::MostraXml);
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);
    connect(DBGrid_CTe, &QTableView::clicked, this, [this](const QModelIndex &i) { clicaNaCelula(i.column()); });
    // The row number is ignored because linhaMudou reads the fields from the dataset's current
    // row.
    connect(modeloDaGrade, &data::DataSetModel::currentRowChanged, this, [this](int) { linhaMudou(); });

    const shell::TConfig &c = shell::Config();
    preparaDacte(*zazCTe1, TelaDoDacte::ImpressaoDoDacte);
    m_dacte = std::make_unique<AcoesDoDacte>(TelaDoDacte::ImpressaoDoDacte, *zazCTe1, m_operacional);
    // Fills the search combo, which is empty until this call. The box is unchecked at this point,
    // so the screen opens with the four searches of the session's branch.
    trocaOutraFilial();
    // Both ends start at today, so a period search with untouched dates covers the current day
    // alone.
    DateTimePicker_Inicial->setDate(QDate::currentDate());
    DateTimePicker_Final->setDate(QDate::currentDate());
    m_impressora = shell::ImpressoraPadrao();
    Label_Impressora->setText(QStringLiteral("Impressora -> ") + m_impressora);
    // A failure to load the branches is shown and the screen still opens, because the session's
    // own branch can be searched without the list. The dataset is closed in that case, as
    // ImportarXml uses it again for its own statement.
    try {
        m_pesquisa->carregaFiliais(ClientDataSet_Geral, QString::fromUtf8(consulta::FiliaisDaImpressao),
                                   {{QStringLiteral("Filial1"), QStringLiteral("FR")},
                                    {QStringLiteral("Filial2"), c.Filial.trimmed()}});
    } catch (const std::exception &e) {
        ClientDataSet_Geral->close();
        ui::showMessage(textoDoErroDaImpressao(e));
    }
    // Hiding the XML tools is only the visible half of the rule: ImportarXml and AlterarXml test
    // the login again themselves. For other users the memo can be read but not edited.
    const bool master = ehMasterDaImpressao();
    Action_ImportarXml->setVisible(master);
    Action_AlterarXml->setVisible(master);
    Action_MostraXml->setVisible(master);
    DBMemo_XmlCTe->setReadOnly(!master);
    // With the checkbox hidden it stays unchecked, so filtro keeps using the session's branch in
    // this module.
    if (noOperacionalDaImpressao()) {
        CheckBox_OutraFilial->hide();
        ComboBox_Filial->hide();
    }
    // Where the option is hidden it stays unchecked, and filtro then reports viaContabil as false.
    CheckBox_ViaContabil->setVisible(instalacao::viaContabilDoDacte(c.NomeFantasia));
}

// The model is a child of the form and is destroyed later, by the base class. Without this
// disconnect, a row change signalled during that teardown would call linhaMudou on a form whose
// own members are already gone.
TForm_ImpressaoCTe::~TForm_ImpressaoCTe() { modeloDaGrade->disconnect(this); }

// The same index means different searches in the two lists: index 1 is CadastradosHoje for the
// session's branch but PorCTe for another one. For the session's branch the index is cast straight
// to the enum, so the entries added in trocaOutraFilial must keep the enum's order. qBound turns
// the -1 of an empty combo into 0, AguardandoImpressao.
FiltroDaImpressao::Tipo TForm_ImpressaoCTe::tipoEscolhido() const
{
    const int i = ComboBox_TipoDePesquisa->currentIndex();
    if (CheckBox_OutraFilial->isChecked())
        return i == 0 ? FiltroDaImpressao::PorPeriodo : FiltroDaImpressao::PorCTe;
    return FiltroDaImpressao::Tipo(qBound(0, i, 3));
}

// Takes a snapshot of the whole panel, hidden fields included. pesquisaDaImpressao decides which
// values count, so a number left in the hidden Edit_CTe does not narrow a period search.
FiltroDaImpressao TForm_ImpressaoCTe::filtro() const
{
    FiltroDaImpressao f;
    f.tipo = tipoEscolhido();
    f.outraFilial = CheckBox_OutraFilial->isChecked();
    f.viaContabil = CheckBox_ViaContabil->isChecked();
    f.ordemPorNumero = RadioButton_NumeroCTe->isChecked();
    // Relies on the branch entries starting with a code of two characters: an entry that begins
    // with 05 gives 05.
    f.filial = f.outraFilial ? ComboBox_Filial->currentText().left(2) : shell::Config().Filial.trimmed();
    f.hoje = QDate::currentDate();   // the workstation's date, as the search always used
    f.inicio = DateTimePicker_Inicial->date();
    f.fim = DateTimePicker_Final->date();
    f.conhecimento = Edit_CTe->text();
    return f;
}

// Rebuilds the list of searches for the chosen kind of branch and goes back to its first entry. No
// search runs here, and the rows already on the grid stay until the next Pesquisar.
void TForm_ImpressaoCTe::trocaOutraFilial()
{
    const bool outra = CheckBox_OutraFilial->isChecked();
    ComboBox_TipoDePesquisa->clear();
    if (outra)
        ComboBox_TipoDePesquisa->addItems({QString::fromUtf8("Por Período"), QStringLiteral("CT-e")});
    else
        ComboBox_TipoDePesquisa->addItems({QString::fromUtf8("CTe Aguardando Impressão"), QStringLiteral("Cadastrados Hoje"),
                                           QString::fromUtf8("Por Período"), QStringLiteral("CT-e")});
    ComboBox_TipoDePesquisa->setCurrentIndex(0);
    ComboBox_Filial->setEnabled(outra);
    Panel_Periodo->hide();
    Edit_CTe->hide();
    // The first entry for another branch is the period search, so its dates must be visible at
    // once. For the session's branch the first entry needs no input and both fields stay hidden.
    if (outra) {
        Panel_Periodo->show();
        DateTimePicker_Inicial->setFocus();
    }
}

// The index argument goes unused because its meaning depends on the checkbox, which tipoEscolhido
// takes into account. The two searches that need no typing run at once, while the others show
// their field and wait for the button.
void TForm_ImpressaoCTe::trocaTipoDePesquisa(int)
{
    const FiltroDaImpressao::Tipo tipo = tipoEscolhido();
    Panel_Periodo->setVisible(tipo == FiltroDaImpressao::PorPeriodo);
    Edit_CTe->setVisible(tipo == FiltroDaImpressao::PorCTe);
    switch (tipo) {
    case FiltroDaImpressao::AguardandoImpressao:
    case FiltroDaImpressao::CadastradosHoje:
        Pesquisar();
        break;
    case FiltroDaImpressao::PorPeriodo:
        DateTimePicker_Inicial->setFocus();
        break;
    case FiltroDaImpressao::PorCTe:
        Edit_CTe->setFocus();
        break;
    }
}

// Text that normalizaNumero rejects brings the focus back to the field. An empty result leaves
// everything as it is, so the user can pass through the field without typing. Otherwise the
// normalised number replaces the typed one before filtro reads it.
void TForm_ImpressaoCTe::saiDoNumero()
{
    QString normalizado;
    if (!normalizaNumero(Edit_CTe->text(), 8, &normalizado)) {
        ui::showMessage(QStringLiteral("Utilize apenas numeros para este campo..."));
        Edit_CTe->setFocus();
        return;
    }
    if (normalizado.isEmpty())
        return;
    Edit_CTe->setText(normalizado);
    Button_Pesquisar->setFocus();
}

// Runs on each change of row and once after a search. It overwrites both memos, so XML edited in
// DBMemo_XmlCTe but not yet sent with AlterarXml is lost when the row changes.
void TForm_ImpressaoCTe::linhaMudou()
{
    DBMemo_XmlCTe->setPlainText(fiscal::FormatarXml(tela::campo(ClientDataSet_CTe, "XML_Cte")));
    mFmtOutput->setPlainText(fiscal::FormatarXml(tela::campo(ClientDataSet_CTe, "XMLFisco")));
}

void TForm_ImpressaoCTe::Pesquisar()
{
    const PesquisaDaImpressao p = pesquisaDaImpressao(filtro());
    // When the query does not open, the method ends without touching the memos or giving a message
    // of its own.
    if (!shell::AbreConsulta(*ClientDataSet_CTe, p.sql, p.params, QStringLiteral("Aguarde! Pesquisando CT-e")))
        return;
    if (ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registros Cadastrados para esta Consulta..."));
        DBMemo_XmlCTe->clear();
        mFmtOutput->clear();
        // Closing the empty result makes active() false, which the row actions treat in the same
        // way as having no list.
        ClientDataSet_CTe->close();
        return;
    }
    // Marks are reset after each search, so no row is printed because of a mark the user did not
    // make on this list. The memos are then filled for the row that is current.
    tela::desmarcaTudo(*ClientDataSet_CTe);
    linhaMudou();
}

// MASTER marks anything; others may not touch a row awaiting print outside "Operacional".
bool TForm_ImpressaoCTe::podeMarcar() const
{
    return ehMasterDaImpressao() || noOperacionalDaImpressao()
           || tela::campo(ClientDataSet_CTe, "SituacaoDaImpressaoDoCtrc") != kAguardandoDaImpressao;
}

// The right to mark is tested before the column, so a click on any cell of a blocked row shows the
// message, while only column 0 changes the mark.
void TForm_ImpressaoCTe::clicaNaCelula(int coluna)
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty())
        return;
    if (!podeMarcar()) {
        ui::showMessage(QString::fromUtf8(
            "Você não pode imprimir este CT-e...\rMotivo! Este CT-e ainda não foi impresso pelo setor Operacional..."));
        return;
    }
    if (coluna == 0)
        tela::alternaMarca(*ClientDataSet_CTe);
}

// Writes every row, not just those that change: a blocked row gets NAO even when all are being
// selected. The block here depends on the module alone, so outside Operacional a row awaiting
// print is skipped for MASTER too, who can still mark it with a click.
void TForm_ImpressaoCTe::marcaTodas(bool sim)
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro Selecionado..."));
        return;
    }
    // The loop moves the dataset's cursor, so the position is kept and restored at the end to
    // leave the user on the same row.
    const int atual = ClientDataSet_CTe->recNo();
    const bool operacional = noOperacionalDaImpressao();
    for (ClientDataSet_CTe->first(); !ClientDataSet_CTe->eof(); ClientDataSet_CTe->next()) {
        const bool bloqueada = !operacional && tela::campo(ClientDataSet_CTe, "SituacaoDaImpressaoDoCtrc") == kAguardandoDaImpressao;
        ClientDataSet_CTe->edit();
        ClientDataSet_CTe->fieldByName(QStringLiteral("Marcada"))
            ->setAsString(sim && !bloqueada ? QStringLiteral("SIM") : QStringLiteral("NAO"));
        ClientDataSet_CTe->post();
    }
    ClientDataSet_CTe->setRecNo(atual);
}

void TForm_ImpressaoCTe::SelecionarTudo() { marcaTodas(true); }
void TForm_ImpressaoCTe::TirarSelecao() { marcaTodas(false); }

// A row is marked printed only after its print went; the rows that failed stay awaiting print
// and are named once at the end.
void TForm_ImpressaoCTe::Imprimir()
{
    m_impressora = shell::ImpressoraPadrao();
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro para ser Impresso..."));
        return;
    }
    // The copies are asked once for the whole run, and a result below 1 ends it before any row is
    // visited.
    const int copias = pedeCopiasDoDacte(QString::fromUtf8("Atenção! Digite apenas números para este campo..."));
    if (copias < 1)
        return;
    QStringList falharam;
    for (ClientDataSet_CTe->first(); !ClientDataSet_CTe->eof(); ClientDataSet_CTe->next()) {
        // Lets the window repaint during a long run while holding back clicks and keys, which
        // could otherwise start a second print or a new search in the middle of the loop.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The one zazCTe1 prints all the rows, so the version has to be set from the current row
        // before its print, or the row would go out with the version of the one before.
        aplicaVersaoDaLinha(*zazCTe1, tela::campo(ClientDataSet_CTe, "VersaoManualCTe"));
        if (tela::campo(ClientDataSet_CTe, "Marcada") != QLatin1String("SIM"))
            continue;
        // A failure skips both the server mark and nothing else: with three marked rows where the
        // second fails, the first and third go on to marcaImpresso and the closing message names
        // only the second.
        if (!m_dacte->imprimir(*ClientDataSet_CTe, m_impressora, copias, false)) {
            falharam << tela::campo(ClientDataSet_CTe, "Conhecimento");
            continue;
        }
        try {
            m_dacte->marcaImpresso(*ClientDataSet_CTe);
        } catch (const std::exception &) {
            // as before, a mark that fails does not stop the printing of the next rows
        }
    }
    ClientDataSet_CTe->first();
    if (!falharam.isEmpty())
        ui::showMessage(QString::fromUtf8("Não foi possível imprimir o DACTE destes CT-e, que continuam aguardando impressão:\r")
                        + falharam.join(QStringLiteral(", ")));
}

void TForm_ImpressaoCTe::Configuracao()
{
    shell::ConfiguraImpressora(this, QStringLiteral("PrinterSetupDialog_Impressao"));
    m_impressora = shell::ImpressoraPadrao();
    Label_Impressora->setText(m_impressora.trimmed());
}

// Sends the row the cursor is on, whatever the marks say; a list with several marked rows still
// gives one e-mail.
void TForm_ImpressaoCTe::EnviarEmail()
{
    if (!ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há nenhum CT-e selecionado para envio de e-mail..."));
        return;
    }
    EnviaCTePorEmail(tela::campo(ClientDataSet_CTe, "FilialLancamento"), tela::campo(ClientDataSet_CTe, "Controle"), m_operacional);
}

// For MASTER this opens the DACTE template in the editor, fed with the XML now in the memo, edits
// included. For other users it does nothing. The page renderer is installed first because the
// editor call follows it.
void TForm_ImpressaoCTe::Ajuda()
{
    if (!ehMasterDaImpressao())
        return;
    try {
        fiscal::InstalarRenderizadorDePaginas();
        zazCTe1->EditarModeloDacte(DBMemo_XmlCTe->toPlainText(),
                                   caminhoNaInstalacao(QStringLiteral("C:\\Carrovelox 3.0\\Templates\\2.00\\Dacte\\Retrato.rtm")));
    } catch (const std::exception &e) {
        ui::showMessage(textoDoErroDaImpressao(e));
    }
}

// The server stores the file only with the proof that SEFAZ authorised that bill's CT-e.
void TForm_ImpressaoCTe::ImportarXml()
{
    if (!ehMasterDaImpressao())
        return;
    const auto filial = tela::pedeTexto(QString::fromUtf8("Filial Lançamento"), QStringLiteral("Entre com a Filial"));
    if (!filial)
        return;
    const auto controle = tela::pedeTexto(QStringLiteral("Controle "), QStringLiteral("Entre com o Controle"));
    if (!controle)
        return;
    // The bill is looked up before the file dialog opens, so a wrong branch or control number is
    // caught before the user chooses a file.
    try {
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(QString::fromUtf8(consulta::ConhecimentoDaImportacao));
        ClientDataSet_Geral->setParam(QStringLiteral("FilialLancamento"), filial->trimmed());
        ClientDataSet_Geral->setParam(QStringLiteral("Controle"), controle->trimmed());
        ClientDataSet_Geral->open();
        // The answer is taken while the dataset is open, since it is closed on the next line to be
        // free for other statements.
        const bool achou = !ClientDataSet_Geral->isEmpty();
        ClientDataSet_Geral->close();
        if (!achou) {
            ui::showMessage(QString::fromUtf8("CT-e não Localizado..."));
            return;
        }
        QFileDialog dialogo(this);
        dialogo.setObjectName(QStringLiteral("OpenDialog_Xml"));
        dialogo.setFileMode(QFileDialog::ExistingFile);
        if (ui::runModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
            return;
        QFile arquivo(dialogo.selectedFiles().first());
        if (!arquivo.open(QIODevice::ReadOnly)) {
            ui::showMessage(arquivo.errorString());
            return;
        }
        // The file is read as UTF-8 and the server receives the text back from the memo. If the
        // server refuses it, the file's text stays on view there, although the current row keeps
        // its own XML.
        DBMemo_XmlCTe->setPlainText(QString::fromUtf8(arquivo.readAll()));
        m_operacional->appServer().call(QStringLiteral("ImportaXmlAutorizadoCTe"),
                                        {filial->trimmed(), controle->trimmed(), DBMemo_XmlCTe->toPlainText()});
        ui::showMessage(QString::fromUtf8("XML importado: o CT-e está autorizado."));
    } catch (const std::exception &e) {
        ClientDataSet_Geral->close();
        ui::showMessage(textoDoErroDaImpressao(e));
    }
}

void TForm_ImpressaoCTe::AlterarXml()
{
    if (!ehMasterDaImpressao() || !ClientDataSet_CTe->active() || ClientDataSet_CTe->isEmpty())
        return;
    // The server goes first. If it refuses the change, the exception skips the local edit and the
    // row keeps its former XML; if it accepts, the row is updated so the grid's data matches
    // without a new search.
    try {
        m_operacional->appServer().call(QStringLiteral("AlteraXmlCTe"),
                                        {tela::campo(ClientDataSet_CTe, "FilialLancamento"), tela::campo(ClientDataSet_CTe, "Controle"),
                                         DBMemo_XmlCTe->toPlainText()});
        ClientDataSet_CTe->edit();
        ClientDataSet_CTe->fieldByName(QStringLiteral("XML_Cte"))->setAsString(DBMemo_XmlCTe->toPlainText());
        ClientDataSet_CTe->post();
    } catch (const std::exception &e) {
        ui::showMessage(textoDoErroDaImpressao(e));
    }
}

void TForm_ImpressaoCTe::MostraXml() { mFmtOutput->show(); }

void TForm_ImpressaoCTe::keyPressEvent(QKeyEvent *event)
{
    // The screen's shared keys get the first chance, and an event they handle is not passed on to
    // the base class.
    if (tela::teclaDaTela(this, event))
        return;
    QWidget::keyPressEvent(event);
}

void registraTelaImpressaoCTe()
{
    // The screen is created without parent or broker, so the constructor picks the operational
    // broker itself and WA_DeleteOnClose takes care of the deletion.
    ui::registerScreen(QStringLiteral("TForm_ImpressaoCTe"), [] { return new TForm_ImpressaoCTe; });
}

} // namespace cv::cte
