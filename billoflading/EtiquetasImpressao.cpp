/*
 * Finds bills by control number, by a range of bill numbers or by invoice, and prints their labels
 * through the replaceable function imprimeEtiquetas. The three searches end in abreLista, which
 * fills ClientDataSet_Etiquetas, the list that the grid shows and Imprimir reads. The invoice
 * search first asks the licence server which bills carry the invoice, then loads the one found or
 * chosen. The form layout is read once in the constructor, kept in m_layout and passed along with
 * each print. The closing function registers this window and four others by name.
 */
#include "billoflading/EtiquetasImpressao.h"

#include "billoflading/EtiquetaParaCarga.h"
#include "billoflading/RelatorioCtrcCancelado.h"
#include "billoflading/RelatorioFilialDestino.h"
#include "billoflading/RelatorioFreteInformado.h"

#include "billoflading/OperacoesCtrcVantorel.h"
#include "invoices/CtrcNf.h"
#include "invoices/EtiquetasDoConhecimento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Provider.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billoflading {

namespace {

// Selects by the branch of origin and the series, with both ends of the range included, so equal
// limits find a single number. The last condition keeps bills in one print status, and the join
// through the where clause drops a bill whose sender has no client row.
constexpr const char *SqlEtiquetasPorFaixa =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.Conhecimento, Cnh.SerieDoConhecimento, Cnh.Volumes, Cli.RazaoSocial "
    "From CONHECIMENTO Cnh, CLIENTE Cli where (FilialOrigem=:P0 and SerieDoConhecimento=:P1 and Conhecimento >=:P2 and "
    "Conhecimento <= :P3) and (Cnh.CnpjRemetente=Cli.Cnpj) and Cnh.SituacaoDaImpressaoDoCtrc=:P4 Order By Cnh.Conhecimento";
// Branch and control point at the bill directly, so neither series nor print status is asked for.
// The parameters are P0 and P1, as in the range select.
constexpr const char *SqlEtiquetasPorControle =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.Conhecimento,Cnh.SerieDoConhecimento, Cnh.Volumes, Cli.RazaoSocial "
    "From CONHECIMENTO Cnh, CLIENTE Cli where (FilialLancamento=:P0 and Controle=:P1) and (Cnh.CnpjRemetente=Cli.Cnpj)";
// Yields the same columns as the select by control but names its parameters after the fields, so
// carregaConhecimento has to pass them under those names.
constexpr const char *SqlEtiquetasDaNota =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.Conhecimento, Cnh.Volumes, Cnh.SerieDoConhecimento, Cli.RazaoSocial "
    "From CONHECIMENTO Cnh, CLIENTE Cli where (FilialLancamento=:FilialLancamento and Controle=:Controle) and "
    "(Cnh.CnpjRemetente=Cli.Cnpj)";

QString u8Etq(const char *t) { return QString::fromUtf8(t); }

// The set belongs to the object given as parent and is freed with it. It comes back closed and
// without a command; the caller supplies both where the provider needs them.
data::ClientDataSet *conjuntoDaEtiqueta(QObject *pai, const char *nome, remote::ConnectionBroker *b, const char *provider)
{
    auto *ds = new data::ClientDataSet(pai);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(b);
    ds->setProviderName(QLatin1String(provider));
    return ds;
}

QLineEdit *campoDaEtiqueta(const char *nome, int tamanho, const QString &texto = {})
{
    auto *e = new QLineEdit(texto);
    e->setObjectName(QLatin1String(nome));
    e->setMaxLength(tamanho);
    return e;
}

// Returns the panel and hands its layout back through linha. The layout belongs to the panel; the
// constructor uses one variable for three panels, so a panel's widgets must be added before the
// next call replaces the pointer.
QWidget *painelDaEtiqueta(const char *nome, QHBoxLayout *&linha)
{
    auto *p = new QWidget;
    p->setObjectName(QLatin1String(nome));
    linha = new QHBoxLayout(p);
    linha->setContentsMargins(0, 0, 0, 0);
    return p;
}

QString campoDoConjunto(data::ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString(); }

} // namespace

TForm_EtiquetasImpressao::TForm_EtiquetasImpressao(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                   QWidget *parent)
    : QWidget(parent), m_licenca(brokerDaTela(licenca, QStringLiteral("Licenca"))),
      m_operacional(brokerDaTela(operacional, QStringLiteral("Operacional")))
{
    setObjectName(QStringLiteral("Form_EtiquetasImpressao"));
    setWindowTitle(u8Etq("Impressão de Etiquetas"));
    // The window deletes itself on closing, so it has to be created with new, as the registration
    // at the end does.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(720, 480);

    ClientDataSet_Etiquetas = conjuntoDaEtiqueta(this, "ClientDataSet_Etiquetas", m_operacional, "DataSetProvider_Geral");
    ClientDataSet_Formulario = conjuntoDaEtiqueta(this, "ClientDataSet_Formulario", m_operacional, "DataSetProvider_Geral");
    // This set reads from the licence broker, unlike the other two. Pesquisar makes its
    // NFMaisDeUma call on the same broker just before opening it.
    ClientDataSet_CNFMaisDeUma = conjuntoDaEtiqueta(this, "ClientDataSet_CNFMaisDeUma", m_licenca, "DataSetProvider_CNFMaisDeUma");
    // Printing goes through this member and not through a direct call, so another function with
    // the same parameters can be put in its place once the window exists.
    imprimeEtiquetas = &invoices::ImprimeEtiquetasDoConhecimento;

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    ToolButton_Imprimir = new QPushButton(QStringLiteral("Imprimir"));
    ToolButton_Imprimir->setObjectName(QStringLiteral("ToolButton_Imprimir"));
    ToolButton_Configurar = new QPushButton(QStringLiteral("Configurar"));
    ToolButton_Configurar->setObjectName(QStringLiteral("ToolButton_Configurar"));
    auto *ajuda = new QPushButton(QStringLiteral("Ajuda"));
    ajuda->setEnabled(false);
    auto *fechar = new QPushButton(QStringLiteral("Fechar"));
    fechar->setObjectName(QStringLiteral("ToolButton_Fechar"));
    for (QPushButton *b : {ToolButton_Imprimir, ToolButton_Configurar, ajuda, fechar})
        barra->addWidget(b);
    barra->addStretch(1);
    raiz->addLayout(barra);

    auto *busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Acessar por:")));
    ComboBox_Acesso = new QComboBox;
    ComboBox_Acesso->setObjectName(QStringLiteral("ComboBox_Acesso"));
    // The order of the entries must agree with the AcessoPor constants, which are compared with
    // the current index throughout the class.
    ComboBox_Acesso->addItems({QStringLiteral("Controle"), QStringLiteral("Conhecimento"), QStringLiteral("Nota Fiscal")});
    busca->addWidget(ComboBox_Acesso);

    const QString filial = shell::Config().Filial;
    QHBoxLayout *l = nullptr;
    Panel_Controle = painelDaEtiqueta("Panel_Controle", l);
    Edit_FilialControle = campoDaEtiqueta("Edit_FilialControle", 8, filial);
    Edit_Controle = campoDaEtiqueta("Edit_Controle", 12);
    l->addWidget(new QLabel(QStringLiteral("Filial")));
    l->addWidget(Edit_FilialControle);
    l->addWidget(new QLabel(QStringLiteral("Controle")));
    l->addWidget(Edit_Controle);
    busca->addWidget(Panel_Controle, 1);

    Panel_Conhecimento = painelDaEtiqueta("Panel_Conhecimento", l);
    Edit_Filial = campoDaEtiqueta("Edit_Filial", 8, filial);
    // UNI is a starting value that can be typed over; the range search sends whatever the field
    // holds, trimmed.
    Edit_Serie = campoDaEtiqueta("Edit_Serie", 8, QStringLiteral("UNI"));
    Edit_Inicial = campoDaEtiqueta("Edit_Inicial", 8);
    Edit_Final = campoDaEtiqueta("Edit_Final", 8);
    l->addWidget(new QLabel(QStringLiteral("Filial")));
    l->addWidget(Edit_Filial);
    l->addWidget(new QLabel(u8Etq("Série")));
    l->addWidget(Edit_Serie);
    l->addWidget(new QLabel(QStringLiteral("De")));
    l->addWidget(Edit_Inicial);
    l->addWidget(new QLabel(u8Etq("Até")));
    l->addWidget(Edit_Final);
    busca->addWidget(Panel_Conhecimento, 1);

    Panel_NotaFiscal = painelDaEtiqueta("Panel_NotaFiscal", l);
    Edit_NotaFiscal = campoDaEtiqueta("Edit_NotaFiscal", 12);
    l->addWidget(new QLabel(QStringLiteral("Nota Fiscal")));
    l->addWidget(Edit_NotaFiscal);
    busca->addWidget(Panel_NotaFiscal, 1);

    BitBtn_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"));
    BitBtn_Pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    busca->addWidget(BitBtn_Pesquisar);
    raiz->addLayout(busca);

    DBGrid_Etiquetas = shell::CriaGradeConsulta(this, ClientDataSet_Etiquetas,
                                                {{QStringLiteral("Controle"), QStringLiteral("Controle"), 110, {}},
                                                 {QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 110, {}},
                                                 {QStringLiteral("RazaoSocial"), QStringLiteral("Cliente"), 320, {}},
                                                 {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 70, {}}},
                                                QStringLiteral("DBGrid_Etiquetas"));
    // The rows are for reading and choosing: the current one decides what is printed in the
    // control and invoice modes.
    DBGrid_Etiquetas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    raiz->addWidget(DBGrid_Etiquetas, 1);

    connect(ComboBox_Acesso, &QComboBox::currentIndexChanged, this, &TForm_EtiquetasImpressao::AcessoChange);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_EtiquetasImpressao::Pesquisar);
    connect(ToolButton_Imprimir, &QPushButton::clicked, this, &TForm_EtiquetasImpressao::Imprimir);
    connect(ToolButton_Configurar, &QPushButton::clicked, this, [this] {
        shell::ConfiguraImpressora(this);
    });
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(Edit_Inicial, &QLineEdit::editingFinished, this, &TForm_EtiquetasImpressao::SaiDoInicial);
    // Leaving the last field of the range starts the search by itself, without the button.
    connect(Edit_Final, &QLineEdit::editingFinished, this, &TForm_EtiquetasImpressao::SaiDoFinal);
    connect(Edit_Controle, &QLineEdit::editingFinished, this, &TForm_EtiquetasImpressao::SaiDoControle);
    // textEdited reports typing and not setText, so writing the capitals back does not call this
    // handler again. The comparison avoids rewriting text that is already in capitals.
    connect(Edit_NotaFiscal, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper())
            Edit_NotaFiscal->setText(t.toUpper());
    });
    connect(Edit_NotaFiscal, &QLineEdit::editingFinished, BitBtn_Pesquisar, qOverload<>(&QWidget::setFocus));

    // The layout code is taken from the first row. With no row m_layout keeps its initial value,
    // which is then what the print function receives.
    ClientDataSet_Formulario->setCommandText(QString::fromUtf8(SqlLayoutDasEtiquetas));
    ClientDataSet_Formulario->open();
    if (!ClientDataSet_Formulario->isEmpty())
        m_layout = campoDoConjunto(ClientDataSet_Formulario, "CodigoDoFormulario").trimmed();

    ComboBox_Acesso->setCurrentIndex(AcessoPorConhecimento);
    // setCurrentIndex signals a change only when the index differs from the present one. Calling
    // the handler directly guarantees matching panels and focus in either case, and a second run
    // gives the same result.
    AcessoChange();
}

// The comparisons exclude one another, so a single panel shows at a time. The focus goes to the
// field where typing starts; in the range mode that is the first number, as branch and series are
// already filled.
void TForm_EtiquetasImpressao::AcessoChange()
{
    const int i = ComboBox_Acesso->currentIndex();
    Panel_Controle->setVisible(i == AcessoPorControle);
    Panel_Conhecimento->setVisible(i == AcessoPorConhecimento);
    Panel_NotaFiscal->setVisible(i == AcessoPorNotaFiscal);
    QLineEdit *foco = i == AcessoPorControle ? Edit_Controle : i == AcessoPorConhecimento ? Edit_Inicial : Edit_NotaFiscal;
    foco->setFocus();
}

// Trims the entry and brings it to the given width with an increment of 0, so the number itself
// does not change. If the conversion fails, the text stays as typed, the focus returns to the
// field and false tells the caller to stop.
bool TForm_EtiquetasImpressao::completa(QLineEdit *campo, int largura)
{
    try {
        campo->setText(shell::IncrementaComZeros(campo->text().trimmed(), 0, largura));
        return true;
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(u8Etq("Digite apenas Números para este Item..."));
        campo->setFocus();
        return false;
    }
}

bool TForm_EtiquetasImpressao::SaiDoInicial()
{
    if (!completa(Edit_Inicial, 8))
        return false;
    // The end of the range follows its start, so one bill needs one number typed. For a wider
    // range the end is changed afterwards, since leaving the first field sets it again.
    Edit_Final->setText(Edit_Inicial->text());
    return true;
}

// The search starts only once the number has been accepted; a rejected one returns before reaching
// it.
bool TForm_EtiquetasImpressao::SaiDoFinal()
{
    if (!completa(Edit_Final, 8))
        return false;
    Pesquisar();
    return true;
}

bool TForm_EtiquetasImpressao::SaiDoControle() { return completa(Edit_Controle, 12); }

// The set is closed before its command and parameters change, so rows of the former search do not
// stay beside the new ones. The result of the opening is not passed on: callers look at active()
// and isEmpty() afterwards.
void TForm_EtiquetasImpressao::abreLista(const QString &sql, const QList<std::pair<QString, QString>> &params)
{
    ClientDataSet_Etiquetas->close();
    ClientDataSet_Etiquetas->setCommandText(sql);
    for (const auto &[nome, valor] : params)
        ClientDataSet_Etiquetas->setParam(nome, valor);
    shell::AbreComEspera(*ClientDataSet_Etiquetas, QStringLiteral("Pesquisando..."));
}

// Shared by both ways out of the invoice search, the single match and the choice among several.
void TForm_EtiquetasImpressao::carregaConhecimento(const QString &filial, const QString &controle)
{
    abreLista(QString::fromUtf8(SqlEtiquetasDaNota), {{QStringLiteral("FilialLancamento"), filial}, {QStringLiteral("Controle"), controle}});
    // The message is for a search that ran and found nothing. A set that did not open is not
    // active and passes without this message.
    if (ClientDataSet_Etiquetas->active() && ClientDataSet_Etiquetas->isEmpty()) {
        ui::showMessage(u8Etq("Registro não Encontrado"));
        ClientDataSet_Etiquetas->close();
    }
}

// A message or wait window takes the focus from the field that started the search, which
// would start it again.
void TForm_EtiquetasImpressao::Pesquisar()
{
    if (m_pesquisando)
        return;
    // Restores the flag on whichever return is taken, and on an exception too; a flag left set
    // would block later searches.
    const QScopedValueRollback<bool> emCurso(m_pesquisando, true);
    // A list that failed to open counts as empty here, so active() is tested first.
    const auto vazia = [this] { return !ClientDataSet_Etiquetas->active() || ClientDataSet_Etiquetas->isEmpty(); };
    switch (ComboBox_Acesso->currentIndex()) {
    case AcessoPorConhecimento:
        // The status is fixed in the code and not offered in the window: the range lists bills
        // marked with exactly this text. The control search below has no such condition.
        abreLista(QString::fromUtf8(SqlEtiquetasPorFaixa),
                  {{QStringLiteral("P0"), Edit_Filial->text().trimmed()},
                   {QStringLiteral("P1"), Edit_Serie->text().trimmed()},
                   {QStringLiteral("P2"), Edit_Inicial->text().trimmed()},
                   {QStringLiteral("P3"), Edit_Final->text().trimmed()},
                   {QStringLiteral("P4"), QStringLiteral("DOCUMENTO IMPRESSO")}});
        if (vazia())
            ui::showMessage(u8Etq("Conhecimento não Encontrado"));
        return;
    case AcessoPorControle:
        abreLista(QString::fromUtf8(SqlEtiquetasPorControle),
                  {{QStringLiteral("P0"), Edit_FilialControle->text()}, {QStringLiteral("P1"), Edit_Controle->text().trimmed()}});
        if (vazia())
            ui::showMessage(u8Etq("Controle não Encontrado"));
        return;
    default:
        break;
    }
    // From here on the search is by invoice; the two other modes have already returned.
    const QString nota = Edit_NotaFiscal->text().trimmed();
    if (nota.isEmpty())
        return;
    try {
        // The call goes out before the set is opened, and the set is closed first so that it is
        // read anew for this invoice. A remote failure in any of the three steps shows the
        // server's message and ends the search.
        m_licenca->appServer().call(QStringLiteral("NFMaisDeUma"), {nota, QString()});
        ClientDataSet_CNFMaisDeUma->close();
        ClientDataSet_CNFMaisDeUma->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (ClientDataSet_CNFMaisDeUma->isEmpty()) {
        ui::showMessage(u8Etq("Nota Fiscal não Cadastrada"));
        Edit_NotaFiscal->setFocus();
        return;
    }
    // One match needs no choice and is loaded at once. The set holds just the keys used here,
    // branch and control, to reopen the bill with its client through the operational server.
    if (ClientDataSet_CNFMaisDeUma->recordCount() == 1) {
        carregaConhecimento(campoDoConjunto(ClientDataSet_CNFMaisDeUma, "FilialLancamento"),
                            campoDoConjunto(ClientDataSet_CNFMaisDeUma, "Controle"));
        return;
    }
    // Several bills carry this invoice, so one has to be picked. A function in escolheConhecimento
    // takes precedence over the standard selection. Either way the pair holds the branch first and
    // the control second; numero goes in as the invoice number and its value after the call is
    // used as the control.
    const auto escolha = escolheConhecimento ? escolheConhecimento(nota) : [&nota] {
        QString numero = nota, filial;
        invoices::PesquisaConhecimentoPelaNota(numero, QStringLiteral("COMUM"), filial);
        return std::pair<QString, QString>{filial, numero};
    }();
    // A blank branch means that nothing was picked; the user returns to the invoice field and no
    // bill is loaded.
    if (escolha.first.trimmed().isEmpty()) {
        Edit_NotaFiscal->setFocus();
        return;
    }
    carregaConhecimento(escolha.first, escolha.second);
}

// A range prints the bills the list shows, each on its own number: the routine selects by
// entering branch and ignores the print status, so the typed range could reach bills never listed.
void TForm_EtiquetasImpressao::Imprimir()
{
    if (!ClientDataSet_Etiquetas->active() || ClientDataSet_Etiquetas->isEmpty()) {
        ui::showMessage(u8Etq("Não há Etiquetas para serem Impressa..."));
        return;
    }
    data::ClientDataSet &ds = *ClientDataSet_Etiquetas;
    // Prints the row under the cursor. Its number is passed as both start and end, so bill
    // 00000125 asks for the range 00000125 to 00000125 in its own branch and series.
    const auto imprimeAtual = [&] {
        const QString numero = campoDoConjunto(&ds, "Conhecimento");
        imprimeEtiquetas(campoDoConjunto(&ds, "FilialLancamento"), numero, numero, campoDoConjunto(&ds, "SerieDoConhecimento").trimmed(),
                         m_layout);
    };
    // The control and invoice searches load a bill by its key, so the current row is enough and no
    // walk is needed.
    if (ComboBox_Acesso->currentIndex() != AcessoPorConhecimento) {
        imprimeAtual();
        return;
    }
    // The walk leaves the cursor past the last row; the record number is kept to bring the user
    // back to the row that was selected.
    const int marca = ds.recNo();
    for (ds.first(); !ds.eof(); ds.next())
        imprimeAtual();
    ds.setRecNo(marca);
}

// Escape closes the window and Ctrl+K, with no further modifier, captures the screen. Both arrive
// here when the focused field has not used the key itself.
void TForm_EtiquetasImpressao::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_K && e->modifiers() == Qt::ControlModifier) {
        shell::CapturaTela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

// Has to run before one of these windows is opened by its registered name. Each entry creates a
// new window with default arguments, so the two label windows start without a broker given and
// obtain theirs through brokerDaTela.
void registraTelasDeEtiquetasERelatorios()
{
    ui::registerScreen(QStringLiteral("TForm_EtiquetasImpressao"), [] { return new TForm_EtiquetasImpressao; });
    ui::registerScreen(QStringLiteral("TForm_EtiquetaParaCarga"), [] { return new TForm_EtiquetaParaCarga; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioCtrcCancelado"), [] { return new TForm_RelatorioCtrcCancelado; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioCnhEmitidosFreteInformado"), [] { return new TForm_RelatorioCnhEmitidosFreteInformado; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioConhecimentosEmitidosFilialDestino"),
                       [] { return new TForm_RelatorioConhecimentosEmitidosFilialDestino; });
}

} // namespace cv::billoflading
