/*
 * Lists active invoices and has the server mark the selected one as uncollectible. Both searches
 * go through abre, which reopens a single dataset with the chosen SQL; the grid, the total, the
 * printed copy and the marking all work from that dataset, the last two from its current row.
 * After a successful marking the row is taken off the local list without querying again, and the
 * total is worked out anew.
 */
#include "billing/manutencao/Impagaveis.h"

#include "billing/ImprimeFatura.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::billing {

namespace {

QString u8i(const char *s) { return QString::fromUtf8(s); }

// "Listar Todas Abertas" lists the value less its discount, "Pesquisar" the stored value.
constexpr auto TodasAbertas =
    "Select CR.Empresa,CR.Fatura,CR.SerieDaFatura,CR.Cnpj,CR.Emissao,CR.ValorDaFatura-CR.Desconto ValorDaFatura,C.RazaoSocial from "
    "ContaReceber CR left join Cliente C on (CR.Cnpj=C.Cnpj) where CR.SituacaoDaFatura=:SituacaoDaFatura";
// An invoice of 1000.00 with a discount of 50.00 therefore shows 1000.00 here and 950.00 in the
// full list, and the footer total follows. Company and series are not filtered, so one number can
// return several rows.
constexpr auto PorNumero =
    "Select CR.Empresa,CR.Fatura,CR.SerieDaFatura,CR.Cnpj,CR.Emissao,CR.ValorDaFatura,C.RazaoSocial from ContaReceber CR left join "
    "Cliente C on (CR.Cnpj=C.Cnpj) where CR.SituacaoDaFatura=:SituacaoDaFatura and Fatura=:Fatura";

// pai owns the button through Qt's parent link; the layout only positions it.
QToolButton *botao(QWidget *pai, QHBoxLayout *barra, const char *nome, const QString &texto)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

} // namespace

TForm_Impagaveis::TForm_Impagaveis(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent), m_faturamento(shell::brokerDaTela(faturamento, QStringLiteral("Faturamento")))
{
    setObjectName(QStringLiteral("Form_Impagaveis"));
    setWindowTitle(u8i("Faturas (Impagáveis)"));
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    // Closing destroys the form, so it must be created with new, and a pointer to it must not be
    // used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 520);
    ClientDataSet_Fatura = registers::novoDataSet(this, "ClientDataSet_Fatura", m_faturamento, QStringLiteral("DataSetProvider_Geral"));
    // totaliza looks this aggregate up by the name Total. It sums ValorDaFatura, which is why
    // TodasAbertas gives its computed column that same alias.
    ClientDataSet_Fatura->addAggregate({QStringLiteral("Total"), QStringLiteral("Sum(ValorDaFatura)"), QStringLiteral("0.00")});

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    BitBtn_F10 = botao(this, barra, "BitBtn_F10", QStringLiteral("F10"));
    BitBtn_F11 = botao(this, barra, "BitBtn_F11", QStringLiteral("F11"));
    BitBtn_CopiaDeFatura = botao(this, barra, "BitBtn_CopiaDeFatura", u8i("Cópia de Fatura"));
    BitBtn_Adicionar = botao(this, barra, "BitBtn_Adicionar", u8i("Adicionar aos Impagáveis - F6"));
    BitBtn_ListarTodas = botao(this, barra, "BitBtn_ListarTodas", QStringLiteral("Listar Todas Abertas"));
    BitBtn_Ajuda = botao(this, barra, "BitBtn_Ajuda", QStringLiteral("Ajuda"));
    BitBtn_Fechar = botao(this, barra, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch();

    auto *busca = new QHBoxLayout;
    raiz->addLayout(busca);
    busca->addWidget(new QLabel(QStringLiteral("Fatura"), this));
    Edit_Fatura = new QLineEdit(this);
    Edit_Fatura->setObjectName(QStringLiteral("Edit_Fatura"));
    Edit_Fatura->setMaxLength(8);
    Edit_Fatura->setMaximumWidth(120);
    busca->addWidget(Edit_Fatura);
    Button_Pesquisar = registers::novoBotao(this, "Button_Pesquisar", QStringLiteral("Pesquisar"));
    busca->addWidget(Button_Pesquisar);
    busca->addStretch();

    raiz->addWidget(new QLabel(u8i("Faturas Disponíveis para Lançamento"), this));
    // One column layout serves both searches because the two statements return the same seven
    // field names. A column added here has to be added to both.
    DBGrid = registers::novaGrade(this, "DBGrid", ClientDataSet_Fatura,
                                  {{QStringLiteral("Empresa"), QStringLiteral("Empresa"), 60, {}},
                                   {QStringLiteral("Fatura"), QStringLiteral("Fatura"), 90, {}},
                                   {QStringLiteral("SerieDaFatura"), u8i("Série"), 50, {}},
                                   {QStringLiteral("Cnpj"), QStringLiteral("Cnpj"), 140, {}},
                                   {QStringLiteral("RazaoSocial"), u8i("Razão Social"), 260, {}},
                                   {QStringLiteral("Emissao"), u8i("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                   {QStringLiteral("ValorDaFatura"), QStringLiteral("Valor"), 100, QStringLiteral("0.00")}},
                                  registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid);
    raiz->addWidget(DBGrid, 1);
    auto *rodape = new QHBoxLayout;
    raiz->addLayout(rodape);
    rodape->addStretch();
    rodape->addWidget(new QLabel(QStringLiteral("Valor Total a Receber"), this));
    Label_Total = new QLabel(this);
    Label_Total->setObjectName(QStringLiteral("Label_Total"));
    Label_Total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label_Total->setMinimumWidth(120);
    rodape->addWidget(Label_Total);

    // editingFinished fires on Enter as well as on leaving the field, so the number is checked and
    // padded in both cases.
    connect(Edit_Fatura, &QLineEdit::editingFinished, this, [this] { Edit_FaturaExit(); });
    connect(Button_Pesquisar, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(BitBtn_ListarTodas, &QToolButton::clicked, this, [this] { ListarTodasAbertas(); });
    connect(BitBtn_Adicionar, &QToolButton::clicked, this, [this] { AdicionarAosImpagaveis(); });
    connect(BitBtn_CopiaDeFatura, &QToolButton::clicked, this, [this] { CopiaDeFatura(); });
    connect(BitBtn_Fechar, &QToolButton::clicked, this, [this] { close(); });
    // Keeps the footer in step with changes to the dataset that do not come through abre.
    connect(ClientDataSet_Fatura, &data::ClientDataSet::dataSetChanged, this, [this] { totaliza(); });
}

// Returns false only for text that is not a number, which stops Pesquisar before it queries. Empty
// text passes the check and goes on to the padding.
bool TForm_Impagaveis::Edit_FaturaExit()
{
    const QString s = Edit_Fatura->text().trimmed();
    bool numero = false;
    // Only the success flag matters; the converted value is dropped because the number is handled
    // as text, where leading zeros count.
    s.toLongLong(&numero);
    if (!s.isEmpty() && !numero) {
        ui::showMessage(u8i("Favor utilizar apenas números para este campo..."));
        Edit_Fatura->setFocus();
        return false;
    }
    // An increment of 0 with a width of 8 only pads: 123 becomes 00000123.
    Edit_Fatura->setText(shell::IncrementaComZeros(s, 0, 8));
    return true;
}

// porNumero must agree with the statement passed in: PorNumero has a :Fatura marker to bind,
// TodasAbertas has none.
void TForm_Impagaveis::abre(const char *sql, bool porNumero)
{
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Faturas"));
    // Closed first so that the new text and parameters apply to a fresh open instead of a result
    // already on screen.
    ClientDataSet_Fatura->close();
    ClientDataSet_Fatura->setCommandText(u8i(sql));
    ClientDataSet_Fatura->setParam(QStringLiteral("SituacaoDaFatura"), QStringLiteral("ATIVA"));
    if (porNumero)
        ClientDataSet_Fatura->setParam(QStringLiteral("Fatura"), Edit_Fatura->text().trimmed());
    // The waiting notice must be taken down on failure too, or it would stay up. The exception is
    // rethrown, so the callers' test for an empty result does not run after a failed open.
    try {
        ClientDataSet_Fatura->open();
    } catch (...) {
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
    totaliza();
}

void TForm_Impagaveis::totaliza()
{
    const QVariant total = ClientDataSet_Fatura->active() ? ClientDataSet_Fatura->aggregateValue(QStringLiteral("Total")) : QVariant();
    Label_Total->setText(text::formatFloat(u"###,##0.00", total.toDouble()));
}

void TForm_Impagaveis::Pesquisar()
{
    // Checked again here because abre reads the number straight from the field and needs it
    // already padded.
    if (!Edit_FaturaExit())
        return;
    abre(PorNumero, true);
    // The query accepts only ATIVA invoices, so an unknown number and an invoice in another
    // situation both come back empty; the message has to cover both.
    if (ClientDataSet_Fatura->isEmpty()) {
        ui::showMessage(u8i("Fatura não Encontrada ou já esta Liquidada..."));
        Edit_Fatura->setFocus();
    }
}

void TForm_Impagaveis::ListarTodasAbertas()
{
    // The number field plays no part here, whatever it contains.
    abre(TodasAbertas, false);
    if (ClientDataSet_Fatura->isEmpty())
        ui::showMessage(u8i("Náo há Faturas em Aberto..."));
}

bool TForm_Impagaveis::AdicionarAosImpagaveis()
{
    // F6 arrives here as well as the button, whatever the state of the list, so the method guards
    // itself before reading the current row.
    if (!ClientDataSet_Fatura->active() || ClientDataSet_Fatura->isEmpty()) {
        ui::showMessage(u8i("Náo há Faturas selecionada para lançamento..."));
        return false;
    }
    if (!ui::askYesNo(u8i("Deseja tornar esta Fatura impagável?")))
        return false;
    const auto campo = [this](const char *c) { return ClientDataSet_Fatura->fieldByName(QLatin1String(c))->asString().trimmed(); };
    // The server goes first and the list is touched only after it answers true. A false answer
    // ends without a message, while a RemoteError shows its own text; in both cases the row stays
    // listed. Other exceptions pass to the caller.
    try {
        if (!m_faturamento->appServer()
                 .call(QStringLiteral("FaturaImpagavel"), {campo("Empresa"), campo("Fatura"), campo("SerieDaFatura"), shell::Config().Login,
                                                           ClientDataSet_Fatura->fieldByName(QStringLiteral("ValorDaFatura"))->asFloat()})
                 .toBool())
            return false;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    // the row leaves the list in memory only
    ClientDataSet_Fatura->setLogChanges(false);
    // Change logging is off just for this removal, so the delete is not kept as a pending edit,
    // and it comes back on straight afterwards.
    ClientDataSet_Fatura->remove();
    ClientDataSet_Fatura->setLogChanges(true);
    totaliza();
    Edit_Fatura->setFocus();
    return true;
}

void TForm_Impagaveis::CopiaDeFatura()
{
    if (!ClientDataSet_Fatura->active() || ClientDataSet_Fatura->isEmpty()) {
        ui::showMessage(u8i("Náo há Faturas para ser Impressa..."));
        return;
    }
    const auto campo = [this](const char *c) { return ClientDataSet_Fatura->fieldByName(QLatin1String(c))->asString().trimmed(); };
    // The series comes before the number here, whereas FaturaImpagavel takes the number first.
    // Both are strings, so swapping them would still compile.
    ImprimeFatura(campo("Empresa"), campo("SerieDaFatura"), campo("Fatura"), QStringLiteral("0000"), true, false, false);
}

void TForm_Impagaveis::keyPressEvent(QKeyEvent *e)
{
    // Handled keys return without reaching the base class; the rest go on to QWidget. After close
    // the form is due for deletion, so nothing should follow it here.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (e->key() == Qt::Key_F6) {
        AdicionarAosImpagaveis();
        return;
    }
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        shell::CapturaTela(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace cv::billing
