/*
 * Builds a three-tab screen that finds invoices by number, client, CT-e or bank number, loads one
 * by its key of company, number and series, and shows its instalments, entries and bills. Most
 * searches fill the result grid through abreResultado, and CarregaFatura turns the grid's current
 * row into a key; the CT-e search finds the key itself. Both ways end in carregaChave, which
 * reopens the invoice set, refreshes the displays and calls the hooks aposCarregar and
 * duplicataMudou. ClientDataSet_Geral is shared by the lookups, so each one copies what it needs
 * and closes it again. Tab changes made by the code go through selecionaAba, so that they are not
 * taken for the user's own.
 */
#include "billing/manutencao/ConsultaDeFaturaBase.h"
#include "platform/ui/DateEdit.h"

#include "billing/Consultas.h"
#include "billing/ImprimeFatura.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/WallTime.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataNavigator.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/text/NumberFormat.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::billing {

namespace sql = consultas;
using data::ClientDataSet;

namespace {

// Captions with accents are held as UTF-8 and must pass through here. QLatin1String would turn
// each byte of an accented letter into a character of its own, so it is kept for plain ASCII names
// of fields and objects.
QString u8(const char *s) { return QString::fromUtf8(s); }

// Hands back the pointer it was given, with its type, so a widget can be created, named and stored
// in one expression. The name is what findChild searches by.
template <class W> W *nomeado(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// A null, closed or empty set and an unknown field all give an empty string, so callers need no
// checks of their own. They also cannot tell those cases from a blank value; where that matters
// they test isEmpty() on the set as well. The trim keeps padding out of keys and comparisons.
QString campoDe(const ClientDataSet *ds, const char *nome)
{
    if (!ds || !ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

// Does nothing on a closed set or an unknown field, so it has to be called after the open, as
// carregaChave does.
void formata(ClientDataSet *ds, const char *campo, const char *formato)
{
    if (data::Field *f = ds->active() ? ds->findField(QLatin1String(campo)) : nullptr)
        f->setDisplayFormat(QLatin1String(formato));
}

// A read-only display of a field, with its caption above.
ui::DBEdit *mostrador(QGridLayout *g, int linha, int coluna, const char *rotulo, ClientDataSet *ds, const char *campo, int largura = 1)
{
    // Each logical row takes two grid rows, the caption on the even one and the field below it:
    // linha 3 uses rows 6 and 7. A widget added to the same grid by hand must count in grid rows.
    g->addWidget(new QLabel(u8(rotulo)), linha * 2, coluna, 1, largura);
    auto *e = new ui::DBEdit;
    // The name carries the field but not the set: Empresa of the invoice and Empresa of the
    // instalment both give DBEdit_Empresa.
    e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(campo));
    e->setDataField(ds, QLatin1String(campo));
    e->setReadOnly(true);
    // The Tab key passes over the displays, while a click still lets the user select and copy the
    // text.
    e->setFocusPolicy(Qt::ClickFocus);
    g->addWidget(e, linha * 2 + 1, coluna, 1, largura);
    return e;
}

// The due date of the query's rows: bold, on a column of its own colour.
class DestaqueDaColuna : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
protected:
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        // The base call fills the option from the model, so the bold font and the pale yellow
        // ground must be set after it or they could be overwritten.
        QStyledItemDelegate::initStyleOption(o, i);
        o->font.setBold(true);
        o->backgroundBrush = QColor(255, 255, 204);
    }
};

} // namespace

// The order of the body matters: the data sets come first because the pages bind grids and
// displays to them, then the toolbar, then the pages, and last the signals. The configuration is
// moved into m_config, so the body has to read m_config and not the emptied parameter.
ConsultaDeFaturaBase::ConsultaDeFaturaBase(const char *nome, const QString &titulo, ConfiguracaoDaConsulta config,
                                           remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_faturamento(shell::brokerDaTela(faturamento, QStringLiteral("Faturamento"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca"))), m_config(std::move(config))
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(titulo);
    // Closing the screen destroys it together with its children, so nobody may keep a pointer to
    // it past close().
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 640);

    // Created without a query: abreResultado gives it the text and the parameters of each search.
    ClientDataSet_ConsultaFatura = registers::novoDataSet(this, "ClientDataSet_ConsultaFatura", m_faturamento, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Fatura = registers::novoDataSet(this, "ClientDataSet_Fatura", m_faturamento, QLatin1String(sql::ProviderCR),
                                                  u8(sql::FaturaDaManutencao));
    // The nested sets are tied to their parent and are not opened by themselves: carregaChave
    // opens just ClientDataSet_Fatura. The entries hang from the instalment, not from the invoice,
    // so they follow the instalment that is current.
    ClientDataSet_Duplicata = data::conjuntoAninhado(ClientDataSet_Fatura, "ClientDataSet_Duplicata", "SQLDataSet_CRDuplicata");
    ClientDataSet_DuplicataCC = data::conjuntoAninhado(ClientDataSet_Duplicata, "ClientDataSet_DuplicataCC", "SQLDataSet_CRDuplicataCC");
    ClientDataSet_Conhecimento = data::conjuntoAninhado(ClientDataSet_Fatura, "ClientDataSet_Conhecimento", "SQLDataSet_CRConhecimento");
    ClientDataSet_Historico = data::conjuntoAninhado(ClientDataSet_Fatura, "ClientDataSet_Historico", "SQLDataSet_CRHistorico");
    // The balance is credits less debits: credits of 30.00 and 50.00 against a debit of 100.00
    // give -20.00. The labels fetch it by the name Saldo, so the name must stay the same here and
    // in aggregateText.
    ClientDataSet_DuplicataCC->addAggregate({QStringLiteral("Saldo"), QStringLiteral("Sum(Credito)-Sum(Debito)"), QStringLiteral("#,##0.00")});
    ClientDataSet_Desconto = registers::novoDataSet(this, "ClientDataSet_Desconto", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                                    u8(sql::DescontosDaFatura));
    ClientDataSet_Portador = registers::novoDataSet(this, "ClientDataSet_Portador", m_faturamento, QLatin1String(sql::ProviderContaBancaria),
                                                    u8(sql::PortadorDaDuplicata));
    // Scratch set for the lookups by CT-e and by bank number; it belongs to no grid.
    ClientDataSet_Geral = registers::novoDataSet(this, "ClientDataSet_Geral", m_faturamento, QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    m_barra = new QHBoxLayout;
    raiz->addLayout(m_barra);
    const auto botao = [this](const char *n, const QString &texto) {
        auto *b = nomeado(new QToolButton(this), n);
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Without a focus policy a click on the toolbar leaves the focus in the field being typed,
        // so the click by itself does not count as leaving that field.
        b->setFocusPolicy(Qt::NoFocus);
        m_barra->addWidget(b);
        return b;
    };
    BitBtn_Anterior = botao("BitBtn_Anterior", QStringLiteral("F10"));
    BitBtn_Proximo = botao("BitBtn_Proximo", QStringLiteral("F11"));
    BitBtn_Consulta = botao("BitBtn_Consulta", QStringLiteral("Consulta F2"));
    BitBtn_Consulta->setToolTip(QStringLiteral("Tecla F2 (Posiciona para Outra Consulta)"));
    BitBtn_CopiaDeFatura = botao("BitBtn_CopiaDeFatura", m_config.textoDaCopia);
    BitBtn_CartaDeInstrucao = botao("BitBtn_CartaDeInstrucao", m_config.textoDaCarta);
    // botaoNaBarra relies on this stretch standing directly before BitBtn_Ajuda; anything put
    // between the two changes where its buttons land.
    m_barra->addStretch();
    BitBtn_Ajuda = botao("BitBtn_Ajuda", QStringLiteral("Ajuda"));
    BitBtn_Fechar = botao("BitBtn_Fechar", QStringLiteral("&Fechar"));
    // the toolbar's F10 and F11 move the result as their keys do: the loaded invoice is one row
    connect(BitBtn_Anterior, &QToolButton::clicked, this, [this] { MoveResultado(-1); });
    connect(BitBtn_Proximo, &QToolButton::clicked, this, [this] { MoveResultado(1); });
    connect(BitBtn_Consulta, &QToolButton::clicked, this, [this] { ConsultaF2(); });
    connect(BitBtn_CopiaDeFatura, &QToolButton::clicked, this, [this] { CopiaDeFatura(); });
    connect(BitBtn_CartaDeInstrucao, &QToolButton::clicked, this, [this] { CartaDeInstrucao(); });
    connect(BitBtn_Fechar, &QToolButton::clicked, this, [this] { fechaTela(); });

    PageControl = nomeado(new QTabWidget(this), "PageControl");
    raiz->addWidget(PageControl, 1);
    TabSheet_Consulta = nomeado(new QWidget, "TabSheet_Consulta");
    TabSheet_DadosFatura = nomeado(new QWidget, "TabSheet_DadosFatura");
    TabSheet_Conhecimentos = nomeado(new QWidget, "TabSheet_Conhecimentos");
    PageControl->addTab(TabSheet_Consulta, QStringLiteral(" Consulta "));
    PageControl->addTab(TabSheet_DadosFatura, QStringLiteral("Dados Fatura"));
    PageControl->addTab(TabSheet_Conhecimentos, QStringLiteral("  Conhecimentos  "));
    // The pages need the sets created above and the tab widgets they fill, so these calls cannot
    // move up.
    montaConsulta();
    montaDadosDaFatura();
    montaConhecimentos();
    // Connected after the tabs were added, because adding the first tab already changes the
    // current index and would run abaMudou on a half-built screen.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) { abaMudou(i); });

    // Moving to another instalment changes the entries under it, so the balance is read again
    // before duplicataMudou runs. carregaChave repeats both steps itself at the end of a load.
    connect(ClientDataSet_Duplicata, &ClientDataSet::scrolled, this, [this] {
        Label_SaldoDosLancamentos->setText(ClientDataSet_DuplicataCC->active() ? ClientDataSet_DuplicataCC->aggregateText(QStringLiteral("Saldo"))
                                                                               : QString());
        duplicataMudou();
    });
}

// There is one panel for each kind of search, all in the same row, and tipoDePesquisaMudou shows
// the one that matches the combo box. It compares the item texts, so a text changed here must be
// changed there and in ConsultaF2 too.
void ConsultaDeFaturaBase::montaConsulta()
{
    auto *l = new QVBoxLayout(TabSheet_Consulta);
    auto *linha = new QHBoxLayout;
    l->addLayout(linha);
    linha->addWidget(new QLabel(u8("Consultar pôr:")));
    ComboBox_Pesquisar = nomeado(new QComboBox(TabSheet_Consulta), "ComboBox_Pesquisar");
    ComboBox_Pesquisar->addItems({QStringLiteral("Fatura"), QStringLiteral("Cliente")});
    if (m_config.nossoNumero)
        ComboBox_Pesquisar->addItem(u8("Nosso Número"));
    // The position of this item depends on the configuration, index 2 without the bank number and
    // 3 with it, which is why the choice is tested by text and not by index.
    ComboBox_Pesquisar->addItem(QStringLiteral("CT-e"));
    linha->addWidget(ComboBox_Pesquisar);

    // Returns the layout so that the caller can add to it directly; the panel itself is then
    // reached through parentWidget().
    const auto painel = [&](const char *nome) {
        auto *p = nomeado(new QWidget(TabSheet_Consulta), nome);
        auto *h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        linha->addWidget(p);
        return h;
    };
    const auto pesquisa = [this](QWidget *pai, const char *nome) {
        auto *b = nomeado(new QPushButton(QStringLiteral("..."), pai), nome);
        b->setMaximumWidth(32);
        return b;
    };
    QHBoxLayout *h = painel("Panel_Fatura");
    Panel_Fatura = h->parentWidget();
    h->addWidget(new QLabel(QStringLiteral("Fatura")));
    Edit_Fatura = nomeado(new QLineEdit(Panel_Fatura), "Edit_Fatura");
    // Eight characters, the same width to which completaComZeros pads the number.
    Edit_Fatura->setMaxLength(8);
    h->addWidget(Edit_Fatura);
    Button_PesquisaFatura = pesquisa(Panel_Fatura, "Button_PesquisaFatura");
    h->addWidget(Button_PesquisaFatura);

    h = painel("Panel_Cliente");
    Panel_Cliente = h->parentWidget();
    Button_Cliente = nomeado(new QPushButton(QStringLiteral("Cliente"), Panel_Cliente), "Button_Cliente");
    Button_Cliente->setToolTip(QStringLiteral("Pesquisar Cliente"));
    h->addWidget(Button_Cliente);
    Edit_Cliente = nomeado(new QLineEdit(Panel_Cliente), "Edit_Cliente");
    // Read-only for typing: ConsultaCliente writes the identifier picked in the client search, cut
    // to the same 20 characters.
    Edit_Cliente->setReadOnly(true);
    Edit_Cliente->setMaxLength(20);
    h->addWidget(Edit_Cliente);
    h->addWidget(new QLabel(u8("A partir de:")));
    DateTimePicker_Data = nomeado(new cv::ui::DateEdit(QDate::currentDate(), Panel_Cliente), "DateTimePicker_Data");
    DateTimePicker_Data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateTimePicker_Data->setCalendarPopup(true);
    h->addWidget(DateTimePicker_Data);
    Button_PesquisaCliente = pesquisa(Panel_Cliente, "Button_PesquisaCliente");
    h->addWidget(Button_PesquisaCliente);

    // Without this option the panel, its field and its button are not created, so code that
    // touches them has to test the pointer first.
    if (m_config.nossoNumero) {
        h = painel("Panel_NossoNumero");
        Panel_NossoNumero = h->parentWidget();
        h->addWidget(new QLabel(u8("Nosso Número")));
        Edit_NossoNumero = nomeado(new QLineEdit(Panel_NossoNumero), "Edit_NossoNumero");
        Edit_NossoNumero->setMaxLength(15);
        h->addWidget(Edit_NossoNumero);
        Button_PesquisaNossoNumero = pesquisa(Panel_NossoNumero, "Button_PesquisaNossoNumero");
        h->addWidget(Button_PesquisaNossoNumero);
        connect(Button_PesquisaNossoNumero, &QPushButton::clicked, this, [this] { PesquisaPorNossoNumero(); });
    }

    h = painel("Panel_CTe");
    Panel_CTe = h->parentWidget();
    h->addWidget(new QLabel(QStringLiteral("Filial")));
    Edit_Filial = nomeado(new QLineEdit(shell::Config().Filial, Panel_CTe), "Edit_Filial");
    Edit_Filial->setMaxLength(2);
    Edit_Filial->setMaximumWidth(40);
    h->addWidget(Edit_Filial);
    h->addWidget(new QLabel(u8("Série")));
    Edit_Serie = nomeado(new QLineEdit(QStringLiteral("UNI"), Panel_CTe), "Edit_Serie");
    Edit_Serie->setMaxLength(3);
    Edit_Serie->setMaximumWidth(50);
    // textEdited fires for the user's typing but not for setText, so the correction does not call
    // itself. The comparison avoids rewriting a text that is already in capitals, which would
    // throw the cursor to the end.
    connect(Edit_Serie, &QLineEdit::textEdited, this, [this](const QString &t) {
        if (t != t.toUpper())
            Edit_Serie->setText(t.toUpper());
    });
    h->addWidget(Edit_Serie);
    h->addWidget(new QLabel(QStringLiteral("CT-e")));
    Edit_CTe = nomeado(new QLineEdit(Panel_CTe), "Edit_CTe");
    Edit_CTe->setMaxLength(8);
    h->addWidget(Edit_CTe);
    Button_PesquisaCTe = pesquisa(Panel_CTe, "Button_PesquisaCTe");
    h->addWidget(Button_PesquisaCTe);
    linha->addStretch();

    // The two lists differ in the fifth column, the due date or the issue date. The same flag
    // picks the query in the searches, so grid and query must change together.
    const QList<data::DataSetModel::Column> colunas =
        m_config.umaLinhaPorDuplicata
            ? QList<data::DataSetModel::Column>{{QStringLiteral("RazaoSocial"), QStringLiteral("Cliente"), 300, {}},
                                                {QStringLiteral("Empresa"), QStringLiteral("Empresa"), 60, {}},
                                                {QStringLiteral("Fatura"), QStringLiteral("Fatura"), 80, {}},
                                                {QStringLiteral("SerieDaFatura"), u8("Série"), 50, {}},
                                                {QStringLiteral("Vencimento"), QStringLiteral("Vencimento"), 90, QStringLiteral("dd/mm/yyyy")},
                                                {QStringLiteral("ValorDaFatura"), QStringLiteral("Valor da Fatura"), 110, QStringLiteral("#,##0.00")}}
            : QList<data::DataSetModel::Column>{{QStringLiteral("RazaoSocial"), QStringLiteral("Cliente"), 300, {}},
                                                {QStringLiteral("Empresa"), QStringLiteral("Empresa"), 60, {}},
                                                {QStringLiteral("Fatura"), QStringLiteral("Fatura"), 80, {}},
                                                {QStringLiteral("SerieDaFatura"), u8("Série"), 50, {}},
                                                {QStringLiteral("Emissao"), u8("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                                {QStringLiteral("ValorDaFatura"), QStringLiteral("Valor da Fatura"), 110, QStringLiteral("#,##0.00")}};
    DBGrid = registers::novaGrade(TabSheet_Consulta, "DBGrid", ClientDataSet_ConsultaFatura, colunas);
    registers::ordenaPeloTitulo(DBGrid);
    // Column 4 counted from 0 is Vencimento: RazaoSocial 0, Empresa 1, Fatura 2, SerieDaFatura 3.
    // A column put before it moves the highlight. The view does not take ownership of a delegate,
    // so the grid is passed as its parent to have it freed.
    if (m_config.umaLinhaPorDuplicata)
        DBGrid->setItemDelegateForColumn(4, new DestaqueDaColuna(DBGrid));
    l->addWidget(DBGrid, 1);
    connect(DBGrid, &QTableView::doubleClicked, this, [this] { CarregaFatura(); });

    connect(ComboBox_Pesquisar, &QComboBox::currentIndexChanged, this, [this] { tipoDePesquisaMudou(); });
    connect(Button_PesquisaFatura, &QPushButton::clicked, this, [this] { PesquisaPorFatura(); });
    connect(Button_PesquisaCliente, &QPushButton::clicked, this, [this] { PesquisaPorCliente(); });
    connect(Button_PesquisaCTe, &QPushButton::clicked, this, [this] { PesquisaPorCTe(); });
    connect(Button_Cliente, &QPushButton::clicked, this, [this] { ConsultaCliente(); });
    // leaving the number (or the client field, which shares the handler) pads it and searches
    ui::onFieldExit(Edit_Fatura, [this] { Edit_FaturaExit(); }, {Button_PesquisaFatura});
    ui::onFieldExit(Edit_Cliente, [this] { Edit_FaturaExit(); }, {Button_PesquisaCliente});
    ui::onFieldExit(Edit_CTe, [this] { Edit_CTeExit(); }, {Button_PesquisaCTe});
    // No panel has been hidden up to here; this first call leaves visible just the one for the
    // item selected at the start.
    tipoDePesquisaMudou();
}

void ConsultaDeFaturaBase::montaDadosDaFatura()
{
    auto *l = new QVBoxLayout(TabSheet_DadosFatura);
    auto *g = new QGridLayout;
    l->addLayout(g);
    mostrador(g, 0, 0, "Empresa", ClientDataSet_Fatura, "Empresa");
    mostrador(g, 0, 1, "Fatura", ClientDataSet_Fatura, "Fatura");
    // mostrador takes a plain char pointer. The temporary byte array lives until the end of the
    // statement, and the caption is copied into the label before that, so the pointer must not be
    // stored for later use.
    mostrador(g, 0, 2, u8("Série").toUtf8().constData(), ClientDataSet_Fatura, "SerieDaFatura");
    mostrador(g, 0, 3, u8("Emissão").toUtf8().constData(), ClientDataSet_Fatura, "Emissao");
    mostrador(g, 0, 4, u8("Situação").toUtf8().constData(), ClientDataSet_Fatura, "SituacaoDaFatura");
    mostrador(g, 0, 5, "Valor da Fatura", ClientDataSet_Fatura, "ValorDaFatura");
    mostrador(g, 0, 6, "Desconto", ClientDataSet_Fatura, "Desconto");
    mostrador(g, 1, 0, "CNPJ", ClientDataSet_Fatura, "Cnpj", 2);
    mostrador(g, 1, 2, "Cliente", ClientDataSet_Fatura, "RazaoSocial", 5);
    mostrador(g, 2, 0, "Tipo", ClientDataSet_Fatura, "TipoDeEndereco");
    mostrador(g, 2, 1, u8("Endereço").toUtf8().constData(), ClientDataSet_Fatura, "Endereco", 3);
    mostrador(g, 2, 4, u8("Número").toUtf8().constData(), ClientDataSet_Fatura, "Numero");
    mostrador(g, 2, 5, "Bairro", ClientDataSet_Fatura, "Bairro", 2);
    mostrador(g, 3, 0, "Cidade", ClientDataSet_Fatura, "Cidade", 2);
    mostrador(g, 3, 2, "UF", ClientDataSet_Fatura, "Uf");
    mostrador(g, 3, 3, "CEP", ClientDataSet_Fatura, "Cep");
    mostrador(g, 3, 4, "Fone", ClientDataSet_Fatura, "Contato", 3);

    auto *dup = nomeado(new QGroupBox(QStringLiteral("Duplicata"), TabSheet_DadosFatura), "GroupBox_Duplicata");
    l->addWidget(dup);
    auto *gd = new QGridLayout(dup);
    // Only Prior and Next are offered: the navigator walks the instalments and gives no way to
    // insert or delete one.
    DBNavigator_Duplicata = nomeado(new ui::DataNavigator(ClientDataSet_Duplicata, ui::DataNavigator::Prior | ui::DataNavigator::Next, dup),
                                    "DBNavigator_Duplicata");
    // Grid row 1 is level with the fields of logical row 0, whose captions are on grid row 0.
    gd->addWidget(DBNavigator_Duplicata, 1, 0);
    mostrador(gd, 0, 1, "Empresa", ClientDataSet_Duplicata, "Empresa");
    mostrador(gd, 0, 2, "Duplicata", ClientDataSet_Duplicata, "Ordem");
    mostrador(gd, 0, 3, "Vencimento", ClientDataSet_Duplicata, "Vencimento");
    mostrador(gd, 0, 4, u8("Data Liquidação").toUtf8().constData(), ClientDataSet_Duplicata, "Liquidacao");
    mostrador(gd, 0, 5, "Valor da Duplicata", ClientDataSet_Duplicata, "ValorDaDuplicata");
    mostrador(gd, 0, 6, "Juros ao Dia", ClientDataSet_Duplicata, "ValorJurosAoDia");
    mostrador(gd, 0, 7, "Saldo", ClientDataSet_Duplicata, "Saldo");
    mostrador(gd, 0, 8, "Multa por Atraso", ClientDataSet_Duplicata, "ValorDaMulta");
    mostrador(gd, 1, 1, u8("Situação").toUtf8().constData(), ClientDataSet_Duplicata, "SituacaoDaDuplicata", 2);

    auto *port = new QHBoxLayout;
    l->addLayout(port);
    // These are plain labels and not bound displays: carregaChave writes them by hand, and they do
    // not follow the instalment set.
    const auto rotulo = [&](const char *nome, const char *titulo) {
        port->addWidget(new QLabel(u8(titulo)));
        auto *r = nomeado(new QLabel(TabSheet_DadosFatura), nome);
        r->setFrameShape(QFrame::StyledPanel);
        r->setMinimumWidth(60);
        port->addWidget(r);
        return r;
    };
    Label_Portador = rotulo("Label_Portador", "Portador");
    Label_Banco = rotulo("Label_Banco", "Banco");
    Label_Agencia = rotulo("Label_Agencia", "Agência");
    Label_Conta = rotulo("Label_Conta", "C/C");
    port->addStretch();

    // In these formats mm is the month, so the minutes of the processing time are written nn.
    DBGrid1 = registers::novaGrade(TabSheet_DadosFatura, "DBGrid1", ClientDataSet_DuplicataCC,
                                   {{QStringLiteral("DataDoProcessamento"), QStringLiteral("Processamento"), 130, QStringLiteral("dd/mm/yyyy hh:nn")},
                                    {QStringLiteral("CodigoDeLancamento"), u8("Código"), 50, {}},
                                    {QStringLiteral("Descricao"), u8("Descrição do Lançamento"), 260, {}},
                                    {QStringLiteral("DataDoLancamento"), u8("Lançamento"), 90, QStringLiteral("dd/mm/yyyy")},
                                    {QStringLiteral("Debito"), u8("Débito"), 90, QStringLiteral("#,##0.00")},
                                    {QStringLiteral("Credito"), u8("Crédito"), 90, QStringLiteral("#,##0.00")}});
    l->addWidget(DBGrid1, 1);
    auto *saldo = new QHBoxLayout;
    l->addLayout(saldo);
    saldo->addStretch();
    saldo->addWidget(new QLabel(QStringLiteral("Saldo")));
    Label_SaldoDosLancamentos = nomeado(new QLabel(TabSheet_DadosFatura), "Label_SaldoDosLancamentos");
    saldo->addWidget(Label_SaldoDosLancamentos);
    Panel_Rodape = nomeado(new QWidget(TabSheet_DadosFatura), "Panel_Rodape");
    // The layout installs itself on the panel, which then owns it. It has to exist before the next
    // line, where layout() would otherwise be null. The panel gets no widgets here.
    new QHBoxLayout(Panel_Rodape);
    Panel_Rodape->layout()->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Panel_Rodape);
}

// The bills and the history are nested in the invoice and arrive with it, while the discounts come
// from a query of their own that carregaChave opens with the same key.
void ConsultaDeFaturaBase::montaConhecimentos()
{
    auto *l = new QVBoxLayout(TabSheet_Conhecimentos);
    l->addWidget(new QLabel(u8("Conhecimentos que estão nesta Fatura")));
    DBGrid_Conhecimento = registers::novaGrade(TabSheet_Conhecimentos, "DBGrid_Conhecimento", ClientDataSet_Conhecimento,
                                               {{QStringLiteral("FilialLancamento"), QStringLiteral("Filial"), 45, {}},
                                                {QStringLiteral("Controle"), QStringLiteral("Controle"), 110, {}},
                                                {QStringLiteral("FilialOrigem"), QStringLiteral("Filial Origem"), 80, {}},
                                                {QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 100, {}},
                                                {QStringLiteral("DataDeEmissao"), u8("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                                {QStringLiteral("FreteTotal"), QStringLiteral("Total do Frete"), 100, QStringLiteral("0.00")}});
    // A fixed-pitch font keeps the digits of the numbers aligned from row to row.
    DBGrid_Conhecimento->setStyleSheet(QStringLiteral("QTableView { font-family: 'Courier New', monospace; }"));
    connect(DBGrid_Conhecimento, &QTableView::doubleClicked, this, [this] { AbreConhecimentoNoSAC(); });
    l->addWidget(DBGrid_Conhecimento, 2);
    auto *baixo = new QHBoxLayout;
    l->addLayout(baixo, 2);
    auto *descontos = new QVBoxLayout;
    baixo->addLayout(descontos, 1);
    descontos->addWidget(new QLabel(QStringLiteral("Conhecimentos com Desconto")));
    DBGrid_Desconto = registers::novaGrade(TabSheet_Conhecimentos, "DBGrid_Desconto", ClientDataSet_Desconto,
                                           {{QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento"), 100, {}},
                                            {QStringLiteral("DataDoLancamento"), QStringLiteral("Data"), 90, QStringLiteral("dd/mm/yyyy")},
                                            {QStringLiteral("ValorDoDesconto"), QStringLiteral("Desconto"), 90, QStringLiteral("#,##0.00")}});
    descontos->addWidget(DBGrid_Desconto);
    auto *hist = new QVBoxLayout;
    baixo->addLayout(hist, 2);
    auto *h = new QHBoxLayout;
    hist->addLayout(h);
    // Whether the history can be edited is the configuration's choice; the other grids of this
    // page do not pass that argument.
    DBGrid_Historico = registers::novaGrade(TabSheet_Conhecimentos, "DBGrid_Historico", ClientDataSet_Historico,
                                            {{QStringLiteral("Observacao"), u8("Histórico"), 600, {}}}, registers::LinhaAtual::PeloClique,
                                            m_config.historicoEditavel);
    h->addWidget(DBGrid_Historico, 1);
    BotoesDoHistorico = new QVBoxLayout;
    h->addLayout(BotoesDoHistorico);
}

// Adds a button to the toolbar, before `antes` or, when that is null, at the end of the left-hand
// group.
QToolButton *ConsultaDeFaturaBase::botaoNaBarra(const char *nome, const QString &texto, QToolButton *antes)
{
    auto *b = nomeado(new QToolButton(this), nome);
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFocusPolicy(Qt::NoFocus);
    // The layout counts the stretch as an item. With the bar as the constructor leaves it,
    // BitBtn_Ajuda is item 6 and the stretch 5, so a null `antes` gives 6 - 1 = 5 and the button
    // goes in before the stretch. With BitBtn_CartaDeInstrucao as `antes` the index is 4, and that
    // button moves to 5.
    m_barra->insertWidget(m_barra->indexOf(antes ? antes : BitBtn_Ajuda) - (antes ? 0 : 1), b);
    return b;
}

void ConsultaDeFaturaBase::tipoDePesquisaMudou()
{
    const QString tipo = ComboBox_Pesquisar->currentText();
    Panel_Fatura->setVisible(tipo == QLatin1String("Fatura"));
    Panel_Cliente->setVisible(tipo == QLatin1String("Cliente"));
    Panel_CTe->setVisible(tipo == QLatin1String("CT-e"));
    if (Panel_NossoNumero)
        Panel_NossoNumero->setVisible(tipo == u8("Nosso Número"));
    // While the screen is being built it is not visible and the focus is left alone; showEvent
    // calls this method again once it is shown.
    if (!isVisible())
        return;
    if (tipo == QLatin1String("Fatura"))
        Edit_Fatura->setFocus();
    else if (tipo == QLatin1String("Cliente"))
        Button_Cliente->setFocus();
    else if (tipo == QLatin1String("CT-e"))
        (m_config.nossoNumero ? Edit_CTe : Edit_Filial)->setFocus();
    else if (Edit_NossoNumero)
        Edit_NossoNumero->setFocus();
}

// Runs one search into the result grid. The set is closed before its text and parameters change,
// so the open uses the new ones. An empty result is not an error here: each caller gives its own
// message.
void ConsultaDeFaturaBase::abreResultado(const QString &texto, const QList<QPair<QString, QVariant>> &parametros)
{
    ClientDataSet_ConsultaFatura->close();
    ClientDataSet_ConsultaFatura->setCommandText(texto);
    for (const auto &[nome, valor] : parametros)
        ClientDataSet_ConsultaFatura->setParam(nome, valor);
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Faturas"));
    try {
        ClientDataSet_ConsultaFatura->open();
    } catch (...) {
        // The wait notice must come down on failure as well, or it would stay over the screen; the
        // exception then goes on to the caller.
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
}

// A typed number padded to eight digits; letters leave the field as it is (false: search nothing).
static bool completaComZeros(QLineEdit *e)
{
    // Passing through an empty field must not start a search or show a message.
    if (e->text().trimmed().isEmpty())
        return false;
    try {
        // The increment is 0, so the value stays and just the width changes: 1234 becomes
        // 00001234.
        e->setText(shell::IncrementaComZeros(e->text().trimmed(), 0, 8));
    } catch (const std::exception &) {
        // Text that is not a number comes back as an exception and ends here without a message.
        return false;
    }
    return true;
}

// Reached on leaving the field, so it must stay silent when there is nothing to search: only a
// padded number goes on to the query.
void ConsultaDeFaturaBase::Edit_FaturaExit()
{
    if (completaComZeros(Edit_Fatura))
        PesquisaPorFatura();
}

void ConsultaDeFaturaBase::Edit_CTeExit()
{
    if (completaComZeros(Edit_CTe))
        PesquisaPorCTe();
}

void ConsultaDeFaturaBase::PesquisaPorFatura()
{
    // The flag that chose the grid's columns chooses the query here, so that the rows have the
    // fields the columns ask for.
    abreResultado(u8(m_config.umaLinhaPorDuplicata ? sql::DuplicatasPorNumero : sql::FaturasPorNumero),
                  {{QStringLiteral("P0"), Edit_Fatura->text().trimmed()}});
    if (ClientDataSet_ConsultaFatura->isEmpty()) {
        ui::showMessage(m_config.faturaNaoEncontrada);
        Edit_Fatura->setFocus();
        return;
    }
    // A single row needs no choice and is loaded at once, which also takes the user to the invoice
    // tab. With two rows or more the grid waits for a double click, Enter or a change of tab.
    if (ClientDataSet_ConsultaFatura->recordCount() == 1)
        CarregaFatura();
}

void ConsultaDeFaturaBase::ConsultaCliente()
{
    const QString cnpj = shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consultar Cliente"));
    // A blank answer means that no client was picked, and the one already in the field stays.
    if (!cnpj.trimmed().isEmpty())
        Edit_Cliente->setText(cnpj.left(20));
}

// Searches from the chosen date on. Unlike the search by number, it leaves even a single row in
// the grid and loads nothing by itself.
void ConsultaDeFaturaBase::PesquisaPorCliente()
{
    abreResultado(u8(m_config.umaLinhaPorDuplicata ? sql::DuplicatasPorCliente : sql::FaturasPorCliente),
                  {{QStringLiteral("P0"), Edit_Cliente->text().trimmed()},
                   {QStringLiteral("P1"), data::wallDateTime(DateTimePicker_Data->date())}});
    if (ClientDataSet_ConsultaFatura->isEmpty())
        ui::showMessage(u8("Não há Movimento para este Cliente neste Período"));
}

// Finds the invoice that holds a bill and loads it by key, without filling the result grid. It
// tells two failures apart: a bill that is not registered and a bill that has not been invoiced
// yet.
void ConsultaDeFaturaBase::PesquisaPorCTe()
{
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(u8(sql::FaturaDoConhecimento));
    ClientDataSet_Geral->setParam(QStringLiteral("FilialLancamento"), Edit_Filial->text().trimmed());
    ClientDataSet_Geral->setParam(QStringLiteral("SerieDoConhecimento"), Edit_Serie->text().trimmed());
    ClientDataSet_Geral->setParam(QStringLiteral("Conhecimento"), Edit_CTe->text().trimmed());
    ClientDataSet_Geral->open();
    // No row and a row whose first column is null both count as an unregistered bill. This must be
    // read before the close below, as must the key.
    const bool semConhecimento = ClientDataSet_Geral->isEmpty() || ClientDataSet_Geral->field(0)->isNull();
    // the invoice's columns by name: the link table's own column order puts the bill first
    const QString empresa = campoDe(ClientDataSet_Geral, "Empresa");
    ChaveDaFatura k{empresa, campoDe(ClientDataSet_Geral, "Fatura"), campoDe(ClientDataSet_Geral, "SerieDaFatura")};
    ClientDataSet_Geral->close();
    if (semConhecimento) {
        ui::showMessage(u8("Conhecimento não Cadastrado para esta Filial!"));
        Edit_Filial->setFocus();
        return;
    }
    // The bill exists but is linked to no invoice. Both parts have to be blank; one of them filled
    // in is enough to try the load.
    if (k.empresa.isEmpty() && k.fatura.isEmpty()) {
        ui::showMessage(u8("Conhecimento ainda não foi Faturado!"));
        Edit_CTe->setFocus();
        return;
    }
    carregaChave(k);
}

// Works in two steps: the bank number gives the invoice number, and that number then runs the
// ordinary search into the grid.
void ConsultaDeFaturaBase::PesquisaPorNossoNumero()
{
    if (!Edit_NossoNumero)
        return;
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(u8(sql::FaturaPeloNossoNumero));
    ClientDataSet_Geral->setParam(QStringLiteral("P0"), Edit_NossoNumero->text());
    ClientDataSet_Geral->open();
    // Read while the set is open, since campoDe gives an empty string for a closed one. Whether a
    // row was found is kept apart, because a blank number alone would not tell.
    const QString fatura = campoDe(ClientDataSet_Geral, "Fatura");
    const bool nenhuma = ClientDataSet_Geral->isEmpty();
    ClientDataSet_Geral->close();
    if (nenhuma) {
        ui::showMessage(u8("Não Existe Nenhuma Fatura com o Nosso Número igual a ") + Edit_NossoNumero->text().trimmed());
        Edit_NossoNumero->setFocus();
        return;
    }
    // The number found is left in the invoice field too, where a later search by invoice can start
    // from it.
    Edit_Fatura->setText(fatura);
    abreResultado(u8(sql::DuplicatasPorNumero), {{QStringLiteral("P0"), fatura}});
    if (ClientDataSet_ConsultaFatura->isEmpty()) {
        ui::showMessage(u8("Fatura não Encontrada"));
        Edit_Fatura->setFocus();
        return;
    }
    if (ClientDataSet_ConsultaFatura->recordCount() == 1)
        CarregaFatura();
}

// Loads the invoice of the grid's current row. With no result it returns false and leaves the
// invoice already loaded untouched, so callers that need one go on to test faturaCarregada().
bool ConsultaDeFaturaBase::CarregaFatura()
{
    if (!ClientDataSet_ConsultaFatura->active() || ClientDataSet_ConsultaFatura->isEmpty())
        return false;
    return carregaChave({campoDe(ClientDataSet_ConsultaFatura, "Empresa"), campoDe(ClientDataSet_ConsultaFatura, "Fatura"),
                         campoDe(ClientDataSet_ConsultaFatura, "SerieDaFatura")});
}

// The single place where an invoice is loaded. The order counts: open the set, set the formats,
// refresh the displays, then open the sets that depend on the key or on the current instalment,
// and run the hooks last. The result is false when the key matches no invoice.
bool ConsultaDeFaturaBase::carregaChave(const ChaveDaFatura &k)
{
    ClientDataSet_Fatura->close();
    ClientDataSet_Fatura->setParam(QStringLiteral("P0"), k.empresa);
    ClientDataSet_Fatura->setParam(QStringLiteral("P1"), k.fatura);
    ClientDataSet_Fatura->setParam(QStringLiteral("P2"), k.serie);
    ClientDataSet_Fatura->open();
    // The formats are set again at each load, since formata needs an open set to find the fields.
    formata(ClientDataSet_Fatura, "Emissao", "dd/mm/yyyy");
    formata(ClientDataSet_Fatura, "ValorDaFatura", "#,##0.00");
    formata(ClientDataSet_Fatura, "Desconto", "#,##0.00");
    formata(ClientDataSet_Duplicata, "Vencimento", "dd/mm/yyyy");
    formata(ClientDataSet_Duplicata, "Liquidacao", "dd/mm/yyyy");
    formata(ClientDataSet_Duplicata, "ValorDaDuplicata", "0.00");
    formata(ClientDataSet_Duplicata, "Saldo", "R$ #,##0.00");
    formata(ClientDataSet_Duplicata, "ValorJurosAoDia", "#,##0.00");
    formata(ClientDataSet_Duplicata, "ValorDaMulta", "0.00");
    // The displays may have taken their text at the open, before the formats were set, so they are
    // refreshed now. The search covers each DBEdit under this widget, wherever it was added.
    for (ui::DataControl *c : findChildren<ui::DBEdit *>())
        c->refresh();

    ClientDataSet_Desconto->close();
    ClientDataSet_Desconto->setParam(QStringLiteral("P0"), k.empresa);
    ClientDataSet_Desconto->setParam(QStringLiteral("P1"), k.fatura);
    ClientDataSet_Desconto->setParam(QStringLiteral("P2"), k.serie);
    ClientDataSet_Desconto->open();
    // the bearer of the instalment current now, kept while the navigator moves
    ClientDataSet_Portador->close();
    // Needs the instalments already loaded, because the bearer's code is taken from the current
    // one. An invoice without instalments sends an empty code.
    ClientDataSet_Portador->setParam(QStringLiteral("P0"), campoDe(ClientDataSet_Duplicata, "Portador"));
    ClientDataSet_Portador->open();
    Label_Portador->setText(campoDe(ClientDataSet_Portador, "Descricao"));
    // A bank 123 with check digit 4 shows as 123-4. Without a bearer both parts are empty and the
    // dash stands alone.
    Label_Banco->setText(campoDe(ClientDataSet_Portador, "Banco") + u'-' + campoDe(ClientDataSet_Portador, "DigitoDoBanco"));
    Label_Agencia->setText(campoDe(ClientDataSet_Portador, "Agencia") + u'-' + campoDe(ClientDataSet_Portador, "DigitoDaAgencia"));
    Label_Conta->setText(campoDe(ClientDataSet_Portador, "ContaCorrente") + u'-' + campoDe(ClientDataSet_Portador, "DigitoDaContaCorrente"));
    Label_SaldoDosLancamentos->setText(ClientDataSet_DuplicataCC->active() ? ClientDataSet_DuplicataCC->aggregateText(QStringLiteral("Saldo"))
                                                                           : QString());
    // Only a load started from the query tab moves the user. A reload on another tab stays where
    // it is, which is what abaMudou needs when the user has just picked that tab.
    if (PageControl->currentWidget() == TabSheet_Consulta)
        selecionaAba(TabSheet_DadosFatura);
    // The hooks run when the sets and labels are complete, so they can read the new invoice, its
    // instalment and its bearer.
    aposCarregar();
    duplicataMudou();
    return faturaCarregada();
}

// Reads the same invoice again and returns to the instalment the user was on. Without a loaded
// invoice there is no key to use, and it returns false.
bool ConsultaDeFaturaBase::recarrega()
{
    if (!faturaCarregada())
        return false;
    // The key and the instalment number are copied first, because carregaChave closes the set they
    // come from.
    const ChaveDaFatura k = chaveCarregada();
    const QString ordem = daDuplicata("Ordem");
    const bool ok = carregaChave(k);
    // If that instalment is no longer there, the load still counts as successful; the result of
    // the search is not part of the answer.
    if (ok && !ordem.isEmpty())
        ClientDataSet_Duplicata->locate(QStringLiteral("Ordem"), ordem);
    return ok;
}

// An open set is not enough: a key that matched nothing leaves the set open with no rows.
bool ConsultaDeFaturaBase::faturaCarregada() const { return ClientDataSet_Fatura->active() && !ClientDataSet_Fatura->isEmpty(); }

// Returned by value, so the key outlives the closing of the set. Without an invoice its three
// parts are empty.
ChaveDaFatura ConsultaDeFaturaBase::chaveCarregada() const
{
    return {daFatura("Empresa"), daFatura("Fatura"), daFatura("SerieDaFatura")};
}

QString ConsultaDeFaturaBase::daDuplicata(const char *campo) const { return campoDe(ClientDataSet_Duplicata, campo); }
QString ConsultaDeFaturaBase::daFatura(const char *campo) const { return campoDe(ClientDataSet_Fatura, campo); }
QString ConsultaDeFaturaBase::doPortador(const char *campo) const { return campoDe(ClientDataSet_Portador, campo); }

// A closed or empty set and an unknown field give 0, the same as a stored zero; a caller that must
// tell them apart has to test the set.
double ConsultaDeFaturaBase::valorDaDuplicata(const char *campo) const
{
    if (!ClientDataSet_Duplicata->active() || ClientDataSet_Duplicata->isEmpty())
        return 0;
    const data::Field *f = ClientDataSet_Duplicata->findField(QLatin1String(campo));
    return f ? f->asFloat() : 0;
}

// Changes the tab on behalf of the code. The flag is up just while the tab widget sends its
// signal, so abaMudou records the move but loads nothing. Without it the change made inside
// carregaChave would start a second load.
void ConsultaDeFaturaBase::selecionaAba(QWidget *aba)
{
    m_abaDoPrograma = true;
    PageControl->setCurrentWidget(aba);
    m_abaDoPrograma = false;
    // Qt sends no signal when the tab is already the current one, so the index is recorded here as
    // well.
    m_abaAnterior = PageControl->currentIndex();
}

// The tab being left is saved before the new one replaces it, and this happens even for the code's
// own changes; otherwise the next choice by the user would be compared with the wrong tab.
void ConsultaDeFaturaBase::abaMudou(int indice)
{
    const int anterior = m_abaAnterior;
    m_abaAnterior = indice;
    if (m_abaDoPrograma)
        return;
    // every tab the user picks shows the invoice as stored
    const bool temResultado = ClientDataSet_ConsultaFatura->active() && !ClientDataSet_ConsultaFatura->isEmpty();
    // With this option, leaving the bills' tab reloads the invoice whatever tab comes next.
    // Without it, a move to the query tab loads nothing.
    const bool deixouConhecimentos = m_config.recarregaAoSairDosConhecimentos && PageControl->widget(anterior) == TabSheet_Conhecimentos;
    if (temResultado && (PageControl->widget(indice) != TabSheet_Consulta || deixouConhecimentos))
        CarregaFatura();
}

// Goes through selecionaAba so that the return to the query tab starts no load.
void ConsultaDeFaturaBase::ConsultaF2()
{
    selecionaAba(TabSheet_Consulta);
    if (ComboBox_Pesquisar->currentText() == QLatin1String("Fatura"))
        Edit_Fatura->setFocus();
    else if (ComboBox_Pesquisar->currentText() == QLatin1String("Cliente"))
        Edit_Cliente->setFocus();
}

void ConsultaDeFaturaBase::CopiaDeFatura()
{
    // On the query tab the user means the row marked in the grid, which may not be loaded yet. On
    // the other tabs the invoice on display is the one printed.
    if (PageControl->currentWidget() == TabSheet_Consulta)
        CarregaFatura();
    if (!faturaCarregada()) {
        ui::showMessage(u8("Náo há Faturas para ser Impressa..."));
        return;
    }
    // ImprimeFatura takes company, series, number, while ChaveDaFatura holds company, number,
    // series; the order must not be copied from one to the other.
    ImprimeFatura(daFatura("Empresa"), daFatura("SerieDaFatura"), daFatura("Fatura"), QStringLiteral("0000"), true, false, false);
}

// Loads the grid's row again before testing, so the occurrence is judged on the stored data. It
// shows the reason for a refusal itself, and a caller just has to stop on false.
bool ConsultaDeFaturaBase::cartaPermitida()
{
    CarregaFatura();
    if (!faturaCarregada()) {
        ui::showMessage(u8("Náo há Faturas para ser Impressa..."));
        return false;
    }
    // Only the current instalment is tested, not all those of the invoice. The value comes trimmed
    // from campoDe, so padding does not disturb the comparison, and a blank occurrence lets the
    // letter through.
    if (daDuplicata("IdentificacaoDaOcorrencia") == QLatin1String("01")) {
        ui::showMessage(u8("A Fatura esta no momento com uma Instrução de Remessa... \rVocê precisa Cadastrar uma nova Ocorrência para a "
                           "Impressão desta Carta."));
        return false;
    }
    return true;
}

void ConsultaDeFaturaBase::CartaDeInstrucao()
{
    if (cartaPermitida())
        ImprimeFatura(daFatura("Empresa"), daFatura("SerieDaFatura"), daFatura("Fatura"), QStringLiteral("0012"), true, false, false);
}

// Moves the mark in the result and loads nothing: the invoice on display stays until Enter, a
// double click or a change of tab loads the new row. The check covers the keys pressed before the
// first search.
void ConsultaDeFaturaBase::MoveResultado(int passo)
{
    if (!ClientDataSet_ConsultaFatura->active())
        return;
    if (passo < 0)
        ClientDataSet_ConsultaFatura->prior();
    else
        ClientDataSet_ConsultaFatura->next();
}

// Opens the bill's control number on the other screen by working its widgets as a user would: pick
// the search by control, fill in the number, press send. The widgets are found by object name, so
// a renamed one is skipped without an error.
void ConsultaDeFaturaBase::AbreConhecimentoNoSAC()
{
    const QString controle = campoDe(ClientDataSet_Conhecimento, "Controle");
    if (controle.isEmpty())
        return;
    QWidget *sac = ui::openScreenBeside(this, QStringLiteral("TForm_SAC"));
    if (!sac)
        return;
    if (auto *opcao = sac->findChild<QAbstractButton *>(QStringLiteral("RzRadioButton_Controle")))
        opcao->setChecked(true);
    if (auto *dados = sac->findChild<QLineEdit *>(QStringLiteral("RzMaskEdit_Dados")))
        dados->setText(controle);
    // The click comes last because the search it starts depends on the option and the number set
    // above.
    if (auto *enviar = sac->findChild<QAbstractButton *>(QStringLiteral("RzBitBtn_Enviar")))
        enviar->click();
}

// Both Escape and the Fechar button end here, so a condition on closing by either of them belongs
// in this method.
void ConsultaDeFaturaBase::fechaTela() { close(); }

void ConsultaDeFaturaBase::keyPressEvent(QKeyEvent *e)
{
    // The shared Ctrl+K handling goes first, and a key it has taken must not reach the shortcuts
    // below.
    if (registers::capturaNoCtrlK(this, e))
        return;
    switch (e->key()) {
    case Qt::Key_Escape: fechaTela(); return;
    case Qt::Key_F1: return;
    case Qt::Key_F2: ConsultaF2(); return;
    case Qt::Key_F4: CopiaDeFatura(); return;
    case Qt::Key_F10: MoveResultado(-1); return;
    case Qt::Key_F11: MoveResultado(1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter loads the row only when the grid has the focus. Anywhere else it falls through to
        // QWidget, so that the key keeps its usual handling.
        if (DBGrid->hasFocus()) {
            CarregaFatura();
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(e);
}

void ConsultaDeFaturaBase::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // A show event also comes when the window is restored or shown again. The flag keeps the
    // set-up to the first time, so the user's tab and fields are not reset.
    if (m_mostrada)
        return;
    m_mostrada = true;
    // Waits for the event loop, when the show is complete and isVisible() holds, so that the focus
    // can be set. With this as context the call is dropped if the screen is destroyed first.
    QTimer::singleShot(0, this, [this] {
        repaint();
        selecionaAba(TabSheet_Consulta);
        ComboBox_Pesquisar->setCurrentIndex(0);
        // Called directly because setCurrentIndex(0) sends no signal when the first item is
        // already selected.
        tipoDePesquisaMudou();
        Edit_Fatura->setFocus();
    });
}

} // namespace cv::billing
