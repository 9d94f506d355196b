/*
 * Builds the common parts of the screens that list CT-e, mark some of them and send their XML and
 * PDF files by e-mail. TelaDosXml sets up the window, the bar, the fiscal component and
 * ClientDataSet_CTe; the other two classes add search, navigation, options and sending around
 * these. A concrete screen assembles itself by calling the building methods, and since each
 * appends to a bar or layout, the order of calls is the order on screen. Rows are marked in
 * Marcada through marcaTodas or alternaMarca, and enviaArquivos packs the files and hands them to
 * a server method that does the mailing.
 */
#include "cte/TelaDosXml.h"

#include "cte/AcoesDoDacte.h"
#include "cte/BoletoEmPdf.h"
#include "cte/ConsultasDoEnvioXml.h"
#include "cte/EnvioXmlContador.h"
#include "cte/TelaDeSefaz.h"
#include "fiscaldocs/cte_mdfe/CTe.h"
#include "fiscaldocs/cte_mdfe/DocumentoXml.h"
#include "platform/data/ClientDataSet.h"
#include "platform/office/Zip.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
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

namespace tela {

// Replaces an existing file and writes UTF-8 with one CR LF added at the end, so the text "a"
// becomes 3 bytes. True means that the file opened, the whole text was accepted and the flush
// worked; a failed write returns -1, which never equals the size.
bool gravaXml(const QString &arquivo, const QString &texto)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray dados = (texto + QStringLiteral("\r\n")).toUtf8();
    return f.write(dados) == dados.size() && f.flush();
}

// `fica` takes no argument, so it judges the dataset's current row, and it is asked only when
// marking. A row for which it returns true keeps the mark it had, whatever that was; unmarking
// writes NAO on all rows.
void marcaTodas(data::ClientDataSet &ds, bool marca, bool comEspera, const std::function<bool()> &fica)
{
    // Tested before the wait window opens, so the message is not shown behind it and there is
    // nothing to close on this return.
    if (!ds.active() || ds.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Registro Selecionado..."));
        return;
    }
    if (comEspera)
        shell::MostraProcessa(marca ? QStringLiteral("Aguarde! Marcando Todos CT-e(s) para Envio.")
                                    : QStringLiteral("Aguarde! Desmarcdando Todos CT-e(s)."));
    // The loop moves the current row, so its number is kept and restored: a user on row 7 is back
    // on row 7 afterwards. Controls stay disabled meanwhile, which spares the grid and the XML
    // memo an update per row; the position is restored before they are enabled again.
    const int atual = ds.recNo();
    ds.disableControls();
    for (ds.first(); !ds.eof(); ds.next()) {
        if (marca && fica && fica())
            continue;
        ds.edit();
        ds.fieldByName(QStringLiteral("Marcada"))->setValue(marca ? QStringLiteral("SIM") : QStringLiteral("NAO"));
        ds.post();
    }
    ds.setRecNo(atual);
    ds.enableControls();
    if (comEspera)
        shell::FechaProcessa();
}

void mostraXml(QPlainTextEdit *memo, data::ClientDataSet *ds, const char *campo)
{
    // The parameter `campo` hides the function of the same name, hence the tela:: prefix. With no
    // current row the function gives empty text, so the previous row's XML does not stay in the
    // memo.
    memo->setPlainText(fiscal::FormatarXml(tela::campo(ds, campo)));
}

// The button group, not the parent, decides which buttons exclude each other. The invoice options
// and the day intervals are all children of the same screen, and without separate groups choosing
// an interval would uncheck the invoice option.
QRadioButton *radioDoGrupo(QWidget *pai, QLayout *linha, QButtonGroup *grupo, const char *nome, const QString &texto)
{
    auto *r = new QRadioButton(texto, pai);
    r->setObjectName(QLatin1String(nome));
    linha->addWidget(r);
    grupo->addButton(r);
    return r;
}

} // namespace tela

// The broker is settled in the initializer list because conjunto needs it below; a null argument
// may connect the session's broker here. The bar goes into the layout first, so whatever the
// screens add to m_raiz later appears under it. Until configuraSelecao says otherwise, select all
// works on ClientDataSet_CTe.
TelaDosXml::TelaDosXml(remote::ConnectionBroker *operacional, QWidget *parent, const char *nome, const QString &titulo,
                       int largura, int altura, const char *nomeDaBarra)
    : QWidget(parent), m_operacional(tela::brokerOperacional(operacional))
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(largura, altura);

    zazCTe1 = std::make_unique<fiscal::TfdCTe>();
    ClientDataSet_CTe = tela::conjunto(this, "ClientDataSet_CTe", m_operacional);
    m_selecao = ClientDataSet_CTe;

    m_raiz = new QVBoxLayout(this);
    m_raiz->setContentsMargins(4, 4, 4, 4);
    m_barra = tela::barra(this, nomeDaBarra);
    m_raiz->addWidget(m_barra);
}

// Defined here, where TfdCTe and AcoesDoDacte are complete types, as unique_ptr requires in order
// to destroy them.
TelaDosXml::~TelaDosXml() = default;

// Replaces all three selection settings together, so leaving out `fica` also drops an earlier
// filter. `ds` must not be null, since selecionaTudo dereferences it, and what `fica` captures has
// to live as long as the screen.
void TelaDosXml::configuraSelecao(data::ClientDataSet *ds, bool comEspera, std::function<bool()> fica)
{
    m_selecao = ds;
    m_esperaNaSelecao = comEspera;
    m_ficaNaSelecao = std::move(fica);
}

void TelaDosXml::selecionaTudo(bool marca) { tela::marcaTodas(*m_selecao, marca, m_esperaNaSelecao, m_ficaNaSelecao); }

// The handlers go through selecionaTudo, which reads the settings at the moment of the click, so
// configuraSelecao may be called before or after this.
void TelaDosXml::acoesDeSelecao(const QString &textoDeSelecionar)
{
    Action_SelecionarTudo = tela::acao(m_barra, "Action_SelecionarTudo", textoDeSelecionar);
    Action_TirarSelecao = tela::acao(m_barra, "Action_TirarSelecao", QString::fromUtf8("Tirar Seleção"));
    connect(Action_SelecionarTudo, &QAction::triggered, this, [this] { selecionaTudo(true); });
    connect(Action_TirarSelecao, &QAction::triggered, this, [this] { selecionaTudo(false); });
}

// Buttons follow the order of creation, so this comes after the screen's other actions to leave
// these two at the end of the bar.
void TelaDosXml::acoesDoFim()
{
    Action_Ajuda = tela::acao(m_barra, "Action_Ajuda", QStringLiteral("Ajuda"));
    Action_Fechar = tela::acao(m_barra, "Action_Fechar", QStringLiteral("&Fechar"));
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);
}

// PageControl is created but not put in a layout; the screen places it. Memo_Xml is also what
// gradeDosCTe's row handler writes to, so it has to exist before rows are loaded. `anexos`
// receives the second memo.
void TelaDosXml::abasDoXmlEAnexos(QPlainTextEdit *&anexos)
{
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    Memo_Xml = tela::memo("Memo_Xml");
    anexos = tela::memo("Memo_Anexos");
    PageControl->addTab(Memo_Xml, QStringLiteral("XML CT-e"));
    PageControl->addTab(anexos, QStringLiteral("Anexos"));
}

// The component is prepared for the chosen DACTE before AcoesDoDacte receives it. m_dacte is null
// until this runs, so it must come before the DACTE and PDF actions or pdfDaLinha are used.
void TelaDosXml::preparaAcoesDoDacte(TelaDoDacte qual)
{
    preparaDacte(*zazCTe1, qual);
    m_dacte = std::make_unique<AcoesDoDacte>(qual, *zazCTe1, m_operacional);
}

void TelaDosXml::keyPressEvent(QKeyEvent *e)
{
    // Escape may already have asked for the window to close, so a key the screen took is not
    // passed on to QWidget.
    if (tela::teclaDaTela(this, e))
        return;
    QWidget::keyPressEvent(e);
}

// The model and the field are children of the screen and are destroyed later, by the QWidget base.
// Cutting the links here keeps a late row change or focus event from calling into an object whose
// derived part is already gone. Both pointers are tested because a screen may not have built the
// grid or the CNPJ field.
TelaDeGerenciaDosXml::~TelaDeGerenciaDosXml()
{
    if (modeloDaGrade)
        modeloDaGrade->disconnect(this);
    if (m_campoCnpj)
        m_campoCnpj->removeEventFilter(this);
}

// Asks only whether the branch has a sending account for `tipo`. The server method returns the
// account through reference arguments, so variables are supplied in its order, but they are
// dropped on return and just the yes or no is used.
bool TelaDeGerenciaDosXml::leContaDeEnvio(const QString &tipo)
{
    QString email, nome, servidor, usuario, senha, assunto, seguro;
    int porta = 0;
    bool tem = false;
    // `tem` stays false when the server reports an error, so the user sees that error first and
    // then the configuration notice. Exceptions of other types go on to the caller.
    try {
        tem = m_operacional->appServer()
                  .call(QStringLiteral("ContaDeEmailDeEnvio"),
                        {tipo, remote::Arg::ref(email), remote::Arg::ref(nome), remote::Arg::ref(servidor), remote::Arg::ref(porta),
                         remote::Arg::ref(usuario), remote::Arg::ref(senha), remote::Arg::ref(assunto), remote::Arg::ref(seguro)})
                  .toBool();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    if (!tem)
        ui::showMessage(QString::fromUtf8(
            "Você precisa configurar o email que o Carrovelox 3.0 vai utilizar como remetente\rdestas informações, para isso, vá no "
            "modulo Comerical - Iten de Menu - Informação a Clientes -\rConfigura Informação via Email, e cadatre os dados da sua filial "
            "juntamente com o email a ser utilizado!"));
    return tem;
}

// Adds the controls to `coluna` from top to bottom and returns the extra field, which the screen
// keeps for reading. Sending just the invoice is the starting choice, and it remains available
// when boletos cannot be made as PDF.
QLineEdit *TelaDeGerenciaDosXml::opcoesDoEnvioDaFatura(QBoxLayout *coluna, const char *nomeDoExtra, const QString &rotuloDoExtra)
{
    auto *grupo = new QButtonGroup(this);
    RadioButton_FaturaEBoletos =
        tela::radioDoGrupo(this, coluna, grupo, "RadioButton_FaturaEBoletos", QString::fromUtf8("Enviar Fatura e Boletos Bancário"));
    RadioButton_ApenasFatura = tela::radioDoGrupo(this, coluna, grupo, "RadioButton_ApenasFatura", QStringLiteral("Enviar Apenas a Fatura"));
    RadioButton_ApenasFatura->setChecked(true);
    // boletos go as PDF only once collection's boleto print is there
    RadioButton_FaturaEBoletos->setEnabled(temBoletoEmPdf());
    const auto caixa = [&](const char *nome, const QString &texto) {
        auto *c = new QCheckBox(texto, this);
        c->setObjectName(QLatin1String(nome));
        c->setChecked(true);
        coluna->addWidget(c);
        return c;
    };
    CheckBox_EnviarXml = caixa("CheckBox_EnviarXml", QString::fromUtf8("Enviar os arquivos XML´s dos CT-e´s desta Fatura"));
    CheckBox_EnviarPdf = caixa("CheckBox_EnviarPdf", QString::fromUtf8("Enviar os arquivos PDF´s dos CT-e´s desta Fatura"));
    coluna->addWidget(new QLabel(rotuloDoExtra, this));
    auto *extra = new QLineEdit(this);
    extra->setObjectName(QLatin1String(nomeDoExtra));
    // Turns typed text into lower case as it is entered. textEdited is not emitted by setText, so
    // the handler does not trigger itself. setText moves the cursor to the end, so the position is
    // put back: a capital typed as the 3rd of 10 characters leaves the cursor at 3. Text set by
    // code keeps its case.
    connect(extra, &QLineEdit::textEdited, this, [extra](const QString &t) {
        if (t != t.toLower()) {
            const int cursor = extra->cursorPosition();
            extra->setText(t.toLower());
            extra->setCursorPosition(cursor);
        }
    });
    coluna->addWidget(extra);
    return extra;
}

// Handles one field per screen, as eventFilter compares against the last one registered. `cnpj`
// must not be null, because the filter reads its state on each focus.
void TelaDeGerenciaDosXml::reiniciaCnpjAoEntrar(ui::MaskEdit *campo, QRadioButton *cnpj)
{
    m_campoCnpj = campo;
    m_radioCnpj = cnpj;
    campo->installEventFilter(this);
}

bool TelaDeGerenciaDosXml::eventFilter(QObject *objeto, QEvent *evento)
{
    // Entering the field while the CNPJ option is chosen empties it and gives it the CNPJ mask.
    // setCnpjCpf is off while mask and value change and goes back on once the field is blank. The
    // event is not consumed, so the field still receives its focus.
    if (m_campoCnpj && objeto == m_campoCnpj && evento->type() == QEvent::FocusIn && m_radioCnpj->isChecked()) {
        m_campoCnpj->setCnpjCpf(false);
        m_campoCnpj->setEditMask(QString::fromLatin1(ui::masks::Cnpj));
        m_campoCnpj->setValue(QString());
        m_campoCnpj->setCnpjCpf(true);
    }
    return TelaDosXml::eventFilter(objeto, evento);
}

// Must run before keys reach the screen, since keyPressEvent triggers these two actions directly.
// Moving on a closed dataset is skipped.
void TelaDeGerenciaDosXml::acoesDeNavegacao()
{
    Action_Anterior = tela::acao(m_barra, "Action_Anterior", QStringLiteral("F9 "));
    Action_Proximo = tela::acao(m_barra, "Action_Proximo", QStringLiteral("F10 "));
    connect(Action_Anterior, &QAction::triggered, this, [this] {
        if (ClientDataSet_CTe->active())
            ClientDataSet_CTe->prior();
    });
    connect(Action_Proximo, &QAction::triggered, this, [this] {
        if (ClientDataSet_CTe->active())
            ClientDataSet_CTe->next();
    });
}

// `dados` is the widget that gets the focus after an interval is chosen and may be null. The
// buttons are named after their days, RadioButton_10Dias for the first.
void TelaDeGerenciaDosXml::linhaDosIntervalos(QBoxLayout *linha, QWidget *dados)
{
    static const int dias[] = {10, 20, 30, 60, 120};
    m_dados = dados;
    Label_Opcoes = new QLabel(QString::fromUtf8("Opções"), this);
    Label_Opcoes->setObjectName(QStringLiteral("Label_Opcoes"));
    linha->addWidget(Label_Opcoes);
    auto *grupo = new QButtonGroup(this);
    for (int d : dias) {
        auto *r = new QRadioButton(QString::fromUtf8("%1 dias atrás").arg(d), this);
        r->setObjectName(QStringLiteral("RadioButton_%1Dias").arg(d));
        grupo->addButton(r);
        linha->addWidget(r);
        intervalos << r;
        connect(r, &QRadioButton::clicked, this, [this, d] { intervaloRapido(d); });
    }
    // setChecked does not emit clicked, so intervaloRapido does not run here and the date field is
    // not touched. The checked button matches the 10 days that leDataDoServidor sets as the
    // starting period.
    intervalos.first()->setChecked(true);
}

// Counts back from the date read by leDataDoServidor, which therefore has to run first. Only the
// start moves: with a server date of 31 March, 30 days gives 1 March, and the end date stays as
// the user left it.
void TelaDeGerenciaDosXml::intervaloRapido(int dias)
{
    DateTimePicker_Inicial->setDate(m_dataDoServidor.addDays(-dias));
    if (m_dados)
        m_dados->setFocus();
}

void TelaDeGerenciaDosXml::gradeDosCTe(const QList<data::DataSetModel::Column> &colunas)
{
    modeloDaGrade = new data::DataSetModel(this);
    DBGrid_CTe = tela::grade(this, "DBGrid_CTe", modeloDaGrade, ClientDataSet_CTe, colunas);
    // The mouse press has already made the clicked row current in the dataset through
    // gradeDeLeitura, and clicked comes with the release, so alternaMarca changes the row under
    // the pointer. Clicks in other columns just select.
    connect(DBGrid_CTe, &QTableView::clicked, this, [this](const QModelIndex &i) {
        if (i.column() == 0 && ClientDataSet_CTe->active() && !ClientDataSet_CTe->isEmpty())
            tela::alternaMarca(*ClientDataSet_CTe);
    });
    // Keeps the XML tab on the current row, whether the move came from the grid or from the F9 and
    // F10 actions.
    connect(modeloDaGrade, &data::DataSetModel::currentRowChanged, this,
            [this](int) { tela::mostraXml(Memo_Xml, ClientDataSet_CTe, "XML_CTe"); });
}

// Needs both date fields to exist already. A failed call and an invalid answer end the same way,
// without a message: the workstation's date is used, so m_dataDoServidor is valid from here on. A
// date of 20 May gives a period from 10 to 20 May.
void TelaDeGerenciaDosXml::leDataDoServidor()
{
    try {
        m_dataDoServidor = m_operacional->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const std::exception &) {
        m_dataDoServidor = {};
    }
    if (!m_dataDoServidor.isValid())
        m_dataDoServidor = QDate::currentDate();
    DateTimePicker_Inicial->setDate(m_dataDoServidor.addDays(-10));
    DateTimePicker_Final->setDate(m_dataDoServidor);
}

void TelaDeGerenciaDosXml::keyPressEvent(QKeyEvent *e)
{
    // Goes through the actions and not straight to the dataset, so keys and buttons share the same
    // checks. The remaining keys go to TelaDosXml, which handles Escape and the capture.
    if (e->key() == Qt::Key_F9 || e->key() == Qt::Key_F10) {
        (e->key() == Qt::Key_F9 ? Action_Anterior : Action_Proximo)->trigger();
        return;
    }
    TelaDosXml::keyPressEvent(e);
}

// The handlers read m_dacte when clicked, so preparaAcoesDoDacte may be called later than this,
// but before the user can reach the buttons.
void TelaDeEnvioDosXml::acoesDoDacte()
{
    Action_Dacte = tela::acao(m_barra, "Action_Dacte", QStringLiteral("DACTE"));
    Action_GerarPdf = tela::acao(m_barra, "Action_GerarPdf", QStringLiteral("Gerar PDF"));
    connect(Action_Dacte, &QAction::triggered, this, [this] { m_dacte->visualizar(*ClientDataSet_CTe); });
    connect(Action_GerarPdf, &QAction::triggered, this, [this] { m_dacte->gerarPdf(*ClientDataSet_CTe); });
}

// Comes first among the search methods: carregaFiliais, iniciaPesquisa, ligaTiposDePesquisa and
// enviadosEscolhidos use the controls created here. `numero` is the screen's optional number field
// and may be null; it is placed between the period and the sent filter.
void TelaDeEnvioDosXml::linhaDaPesquisa(const QStringList &tipos, QWidget *numero)
{
    ClientDataSet_Geral = tela::conjunto(this, "ClientDataSet_Geral", m_operacional);
    auto *pesquisa = new QHBoxLayout;
    ComboBox_TipoDePesquisa = new QComboBox(this);
    ComboBox_TipoDePesquisa->setObjectName(QStringLiteral("ComboBox_TipoDePesquisa"));
    ComboBox_TipoDePesquisa->addItems(tipos);
    pesquisa->addWidget(ComboBox_TipoDePesquisa);
    m_pesquisa = new shell::PainelDePesquisa(this);
    Panel_Periodo = m_pesquisa->criaPeriodo("Panel_Periodo", "DateTimePicker_Inicial", "DateTimePicker_Final", QString::fromUtf8("até"));
    DateTimePicker_Inicial = m_pesquisa->inicio;
    DateTimePicker_Final = m_pesquisa->fim;
    pesquisa->addWidget(Panel_Periodo);
    if (numero)
        pesquisa->addWidget(numero);
    pesquisa->addWidget(new QLabel(QStringLiteral("CT-e Enviado"), this));
    ComboBox_Enviado = new QComboBox(this);
    ComboBox_Enviado->setObjectName(QStringLiteral("ComboBox_Enviado"));
    // The order is tied to the array in enviadosEscolhidos, which is read by index; a new or moved
    // item needs the same change there.
    ComboBox_Enviado->addItems({QStringLiteral("Sim"), QString::fromUtf8("Não"), QStringLiteral("Todos")});
    pesquisa->addWidget(ComboBox_Enviado);
    pesquisa->addWidget(new QLabel(QStringLiteral("Filial"), this));
    // every branch whatever the user's rights, the first one chosen, as these senders always listed them
    ComboBox_Filial = m_pesquisa->criaFiliais("ComboBox_Filial");
    m_pesquisa->regraDasFiliais({}, false, false);
    pesquisa->addWidget(ComboBox_Filial);
    pesquisa->addStretch(1);
    Button_Pesquisar = m_pesquisa->criaBotao("Button_Pesquisar", QStringLiteral("Pesquisar"), {}, [this] { Pesquisar(); });
    pesquisa->addWidget(Button_Pesquisar);
    m_raiz->addLayout(pesquisa);
}

// Takes the same `numero` that linhaDaPesquisa placed, or null. Both handlers listen to activated,
// which is emitted for a user's choice and not for setCurrentIndex, so iniciaPesquisa can reset
// the combo without starting a search.
void TelaDeEnvioDosXml::ligaTiposDePesquisa(QWidget *numero)
{
    // the kinds' order: today's, the period, then the screen's number
    connect(ComboBox_TipoDePesquisa, &QComboBox::activated, this, [this, numero](int tipo) {
        // Shows just the input that the chosen kind needs. Kind 0 needs none and searches at once;
        // the others put the focus on their field and wait for the search button.
        Panel_Periodo->setVisible(tipo == 1);
        if (numero)
            numero->setVisible(tipo == 2);
        if (tipo == 0)
            Pesquisar();
        else if (tipo == 1 || !numero)
            DateTimePicker_Inicial->setFocus();
        else
            numero->setFocus();
    });
    // Changing the sent filter repeats the search at once for kind 0 alone. With the period or the
    // number, the list stays as it was until the user searches again.
    connect(ComboBox_Enviado, &QComboBox::activated, this, [this, numero] {
        const int tipo = ComboBox_TipoDePesquisa->currentIndex();
        Panel_Periodo->setVisible(tipo == 1);
        if (numero)
            numero->setVisible(tipo == 2);
        if (tipo == 0)
            Pesquisar();
    });
}

// `pasta` serves only to complete the label with the folder's name; nothing is created or written
// here. Compressing starts on, while keeping the copies and sending the PDF start off.
// enviaArquivos reads the first two boxes when it sends.
void TelaDeEnvioDosXml::opcoesDoEnvio(const QString &pasta)
{
    CheckBox_Compactar = new QCheckBox(QStringLiteral("Deseja Compactar os XML's antes de enviar?"), this);
    CheckBox_Compactar->setObjectName(QStringLiteral("CheckBox_Compactar"));
    CheckBox_Compactar->setChecked(true);
    CheckBox_ManterCopia = new QCheckBox(
        QString::fromUtf8("Deseja Manter um cópia do XML nesta Máquina? (Pasta C:\\Carrovelox 3.0\\%1)").arg(pasta), this);
    CheckBox_ManterCopia->setObjectName(QStringLiteral("CheckBox_ManterCopia"));
    CheckBox_EnviaPdf = new QCheckBox(QStringLiteral("Envia o PDF do CT-e?"), this);
    CheckBox_EnviaPdf->setObjectName(QStringLiteral("CheckBox_EnviaPdf"));
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(CheckBox_Compactar);
    opcoes->addWidget(CheckBox_ManterCopia);
    opcoes->addWidget(CheckBox_EnviaPdf);
    opcoes->addStretch(1);
    m_raiz->addLayout(opcoes);
}

// ClientDataSet_Geral serves as the working dataset for this query, and both it and m_pesquisa
// come from linhaDaPesquisa, so that has to run before.
void TelaDeEnvioDosXml::carregaFiliais()
{
    m_pesquisa->carregaFiliais(ClientDataSet_Geral, QString::fromUtf8(consulta::FiliaisDoEnvioXml),
                               {{QStringLiteral("Filial"), QStringLiteral("FR")}});
}

// Puts the search back to kind 0 with today on both dates, taken from the workstation's clock. It
// does not run the search, and the optional number field is left for the screen to hide.
void TelaDeEnvioDosXml::iniciaPesquisa()
{
    ComboBox_TipoDePesquisa->setCurrentIndex(0);
    Panel_Periodo->hide();
    DateTimePicker_Inicial->setDate(QDate::currentDate());
    DateTimePicker_Final->setDate(QDate::currentDate());
}

QString TelaDeEnvioDosXml::enviadosEscolhidos() const
{
    static const char *const enviados[] = {"SIM", "NAO", "%"};
    // A combo with no choice has index -1, which the bound turns into 0, so the result is then
    // SIM. Index 1 gives NAO and index 2 gives %.
    return QLatin1String(enviados[qBound(0, ComboBox_Enviado->currentIndex(), 2)]);
}

// Returns the path of the current row's PDF, or empty text after telling the user which CT-e
// failed. An empty `pastaDoPdf` leaves the file where exportaPdf wrote it.
QString TelaDeEnvioDosXml::pdfDaLinha(const QString &pastaDoPdf)
{
    // a PDF that was not written is named, and its name is not attached
    QString pdf = m_dacte->exportaPdf(*ClientDataSet_CTe);
    // Compares absolute paths, so a relative folder or a trailing slash makes no difference. The
    // test also protects the file: if it were already in the folder, `destino` would be the PDF
    // itself and the remove below would delete it.
    if (!pdf.isEmpty() && !pastaDoPdf.isEmpty() && QFileInfo(pdf).absolutePath() != QDir(pastaDoPdf).absolutePath()) {
        const QString destino = QDir(pastaDoPdf).filePath(QFileInfo(pdf).fileName());
        // QFile::rename does not replace an existing file, so an earlier PDF with the same name is
        // removed first. If the move fails, the path is emptied and the row is reported as not
        // generated.
        QFile::remove(destino);
        pdf = QFile::rename(pdf, destino) ? destino : QString();
    }
    if (pdf.isEmpty())
        ui::showMessage(QString::fromUtf8("houve um problema na geração do arquivo PDF... CT-e ")
                        + tela::campo(ClientDataSet_CTe, "Conhecimento"));
    return pdf;
}

// Calls the server method `metodo` with `argumentos` followed by the packet of files, so that
// method must take the packet as its last parameter. Returns true when the call raised no
// exception; its return value is not looked at.
bool TelaDeEnvioDosXml::enviaArquivos(const QString &metodo, const QVariantList &argumentos, const QStringList &anexos, const QString &zip)
{
    // Clears a zip left by an earlier send, even when compression is off this time.
    QFile::remove(zip);
    QStringList arquivos = anexos;
    if (CheckBox_Compactar->isChecked()) {
        QString erro;
        if (!office::gravaZip(zip, anexos, &erro)) {
            ui::showMessage(erro);
            return false;
        }
        // With compression on, the zip takes the place of the files: three attachments become a
        // packet with one file. `anexos` itself stays unchanged, because the cleanup at the end
        // needs the original names.
        arquivos = {zip};
    }
    data::DataPacket pacote;
    QString erro;
    if (!pacoteDeArquivosDoCTe(arquivos, pacote, &erro)) {
        ui::showMessage(erro);
        return false;
    }
    remote::Args args(argumentos.begin(), argumentos.end());
    args << QVariant::fromValue(pacote);
    shell::MostraProcessa(QStringLiteral("Aguarde! Enviando o Email..."));
    try {
        // Both handlers close the wait window before showing their message, so it does not stay
        // open over the screen. They drop the zip but leave the files in `anexos` on disk,
        // whatever the copy option says, so the send can be tried again.
        m_operacional->appServer().call(metodo, args);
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
    // Reached only after a call that succeeded. The original files are deleted here unless the
    // user asked to keep a copy, so callers must not count on them after a true result.
    if (!CheckBox_ManterCopia->isChecked())
        for (const QString &a : anexos)
            QFile::remove(a);
    return true;
}

} // namespace cv::cte
