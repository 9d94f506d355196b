/*
 * Runs the screen where entry invoices are searched, typed, saved and booked. One client data set
 * holds the invoices and three nested ones hold the rows that belong to them, so edits gather
 * locally until salvar sends them with one applyUpdates. Hooks set in the constructor check the
 * header before a post or a delete, and the data sets' signals lead to mostraNota and
 * mostraTotais, which refresh names, locks and totals. The server actions and the printing pass
 * through enviaPendentes first, because they work on the stored invoice; geraRomaneio and
 * entradaNoEstoque then reload it with recarrega.
 */
#include "warehouse/entry/NotaFiscalDeEntrada.h"

#include "invoices/PesquisasDaNota.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"
#include "warehouse/RegrasDoArmazem.h"
#include "warehouse/entry/ImpressaoNotaDeEntrada.h"
#include "warehouse/products/ConsultasDoProduto.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace cv::warehouse {

using data::ClientDataSet;

namespace {

// Literals with accents need this; QLatin1String and QStringLiteral with plain ASCII are used for
// names and for texts without them.
QString emUtf8(const char *t) { return QString::fromUtf8(t); }
data::Param parametro(const char *nome, const QVariant &v, data::FieldType t = data::FieldType::String)
{
    return data::Param{QString::fromLatin1(nome), v, t};
}
QString filialDaTela() { return shell::Config().Filial.trimmed(); }
// A column missing from the open query reads as empty, the same as a blank one. poeValor goes
// through fieldByName instead, for columns expected to be there.
QString valorDoCampo(ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}
void poeValor(ClientDataSet *ds, const char *nome, const QVariant &v) { ds->fieldByName(QLatin1String(nome))->setValue(v); }
// Separates a blank from a typing error: an empty edit gives 0, while text that is not a number,
// such as "abc", gives -1.
double numeroDigitado(const QLineEdit *e) { return e->text().trimmed().isEmpty() ? 0 : text::parseNumber(e->text()).value_or(-1); }

QToolButton *botaoNaBarra(QToolBar *barra, const char *nome, const char *texto)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(emUtf8(texto));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

// The object name is built from the column, so "Emissao" becomes DBEdit_Emissao. The type matters
// as well: mostraNota finds the fields to lock by looking for DBEdit children.
cv::ui::DBEdit *editDoCampo(QWidget *pai, ClientDataSet *ds, const char *nome)
{
    auto *e = new cv::ui::DBEdit(pai);
    e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(nome));
    e->setDataField(ds, QLatin1String(nome));
    return e;
}

// These edits are not bound to a data set, so the read-only lock of mostraNota does not reach
// them.
QLineEdit *linhaDeTexto(QWidget *pai, const char *nome, bool somenteLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(somenteLeitura);
    return e;
}

const char *const SqlPorNota = "Select * From NOTAFISCALDEENTRADA Where FilialLancamento=:P0 and Notafiscal = :P1";
const char *const SqlPorNotaESerie =
    "Select * From NOTAFISCALDEENTRADA Where FilialLancamento=:P0 and Notafiscal = :P1 and SerieDaNotaFiscal = :P2";
const char *const SqlPorPeriodo = "Select * From NOTAFISCALDEENTRADA Where FilialLancamento=:P0 and Entrada >= :P1 and Entrada <= :P2";
// Filters on Filial, while the other searches filter on FilialLancamento. novo fills both with the
// screen's branch, so an invoice typed here is found either way.
const char *const SqlPorSituacao = "Select * From NOTAFISCALDEENTRADA Where Filial=:P0 and Situacao = :P1";
const char *const SqlAbertura = "Select * From NotaFiscalDeEntrada Where FilialLancamento=:P0 and Situacao = :P1";
// Falls back to Fantasia when RazaoSocial is null; an empty RazaoSocial is not null and stays.
// nomeDe reads the name at position 1.
const char *const SqlNomeDaParte = "Select Cnpj,Coalesce(RazaoSocial,Fantasia) as RazaoSocial From CLIENTE where Cnpj = :Cnpj";

} // namespace

// The second broker is the one given, else the given logistica, else one of its own. A caller that
// passes a single broker therefore has it serve both roles.
TForm_NotaFiscaldeEntrada::TForm_NotaFiscaldeEntrada(remote::ConnectionBroker *logistica, QWidget *parent, remote::ConnectionBroker *operacional)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica"))),
      m_operacional(operacional ? operacional : logistica ? logistica : shell::brokerDaTela(nullptr, QStringLiteral("Operacional")))
{
    setObjectName(QStringLiteral("Form_NotaFiscaldeEntrada"));
    setWindowTitle(QStringLiteral("Entrada de Notas Fiscais "));
    // Closing destroys the screen, whether by the button, Escape or the window frame, so no
    // pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    // Created with the opening query but left closed; showEvent supplies the parameters and opens
    // it.
    ClientDataSet_NFDeEntrada = registers::novoDataSet(this, "ClientDataSet_NFDeEntrada", m_logistica,
                                                       QStringLiteral("DataSetProvider_NFDeEntrada"), emUtf8(SqlAbertura));
    // A nested set takes its rows from a field of the current invoice. It has no query of its own
    // and is not applied by itself: its changes go to the server with the invoice's applyUpdates.
    const auto aninhado = [this](const char *nome, const char *campoAninhado) {
        auto *ds = new ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setDataSetField(ClientDataSet_NFDeEntrada, QLatin1String(campoAninhado));
        // the key comes from the invoice; the server numbers the invoice's
        ds->afterOpen = [](ClientDataSet &d) {
            for (const char *c : {"FilialLancamento", "Controle", "ControleNotaFiscal"})
                if (data::Field *f = d.findField(QLatin1String(c)))
                    f->setRequired(false);
        };
        return ds;
    };
    ClientDataSet_NFDeEntradaItem = aninhado("ClientDataSet_NFDeEntradaItem", "SQLDataSet_NFDeEntradaItem");
    ClientDataSet_NFDeEntradaObs = aninhado("ClientDataSet_NFDeEntradaObs", "SQLDataSet_NFDeEntradaObs");
    ClientDataSet_PDNotaFiscalEntrada = aninhado("ClientDataSet_PDNotaFiscalEntrada", "SQLDataSet_PDNotaFiscalEntrada");

    // The same relaxation for the invoice itself: a post in memory must not be refused over key
    // columns that the server settles on saving.
    ClientDataSet_NFDeEntrada->afterOpen = [](ClientDataSet &d) {
        for (const char *c : {"FilialLancamento", "Controle", "Filial"})
            if (data::Field *f = d.findField(QLatin1String(c)))
                f->setRequired(false);
    };
    // Throwing is what stops the post. The message is shown here first, and salvar catches
    // DataSetError without a second one. The local header check comes before the server query,
    // which runs for a new record and not for an edited one.
    ClientDataSet_NFDeEntrada->beforePost = [this](ClientDataSet &ds) {
        // The pattern is anchored at both ends: a field holding nothing but mask marks, as in ". .
        // / -", becomes empty and counts as missing, while a partly typed CNPJ keeps its text.
        const QString falta = faltaNoCabecalhoDaNota([&ds](const char *coluna) {
            // an empty CNPJ mask is no party
            return valorDoCampo(&ds, coluna).remove(QRegularExpression(QStringLiteral("^[./_ -]+$")));
        });
        if (!falta.isEmpty()) {
            ui::showMessage(falta);
            throw data::DataSetError(falta);
        }
        // the server tests it again under a lock: this only spares the user a refused save
        if (ds.state() == data::DataSetState::Insert
            && !registers::consulta(m_logistica, QStringLiteral("Select Controle From NOTAFISCALDEENTRADA Where SerieDaNotaFiscal = :P0 and NotaFiscal = :P1"),
                                    {parametro("P0", valorDoCampo(&ds, "SerieDaNotaFiscal")), parametro("P1", valorDoCampo(&ds, "NotaFiscal"))})
                    .rows.isEmpty()) {
            ui::showMessage(emUtf8("Numero de nota fiscal já existe!"));
            throw data::DataSetError(emUtf8("Numero de nota fiscal já existe!"));
        }
    };
    // An empty reason means the delete may go on. Otherwise the throw keeps the row, and deletar
    // returns without repeating the message.
    ClientDataSet_NFDeEntrada->beforeDelete = [](ClientDataSet &ds) {
        const QString motivo = motivoParaNaoApagarANota(valorDoCampo(&ds, "Situacao"));
        if (!motivo.isEmpty()) {
            ui::showMessage(motivo);
            throw data::DataSetError(motivo);
        }
    };
    // Refused rows are explained here, which is why salvar and deletar merely look at the error
    // count that applyUpdates returns.
    ClientDataSet_NFDeEntrada->onReconcileError = [](data::ReconcileEvent &e) {
        ui::showMessage(e.error.message);
        return data::ReconcileAction::Cancel;
    };
    // the item's description and the code the user types, by the code mode
    ClientDataSet_NFDeEntradaItem->beforeOpen = [](ClientDataSet &ds) {
        // These two are not columns of the item table, so they must be added before the fields are
        // fixed by the open. The findField test keeps a reopened set from receiving them twice.
        for (const char *c : {"Descricao", "CodigoDoCliente"})
            if (!ds.findField(QLatin1String(c)))
                ds.addField(data::FieldDef{QLatin1String(c), data::FieldType::String, 100}, data::FieldKind::Calculated);
    };
    // Each calculation costs a query to the server. It needs the invoice's client as well as the
    // product, so items show no description until the client is filled.
    ClientDataSet_NFDeEntradaItem->onCalcFields = [this](ClientDataSet &ds) {
        const QString produto = valorDoCampo(&ds, "CodigoDoProduto"), cliente = valorDoCampo(ClientDataSet_NFDeEntrada, "Cliente");
        if (produto.isEmpty() || cliente.isEmpty())
            return;
        try {
            const data::DataPacket r = registers::consulta(
                m_logistica, QStringLiteral("Select Descricao, NossoCodigo, CodigoDoProdutoCliente From PRODUTO where CodigoDoProduto = :P0 and Cliente = :P1"),
                {parametro("P0", produto), parametro("P1", cliente)});
            // A product not found under this client clears the description. Otherwise the code
            // shown is column 2, the client's, or column 1, ours, matching what codigoSaiu expects
            // to be typed.
            poeValor(&ds, "Descricao", r.rows.isEmpty() ? QVariant() : r.rows.first().value(0));
            if (!r.rows.isEmpty())
                poeValor(&ds, "CodigoDoCliente", r.rows.first().value(m_codigoDoCliente ? 2 : 1));
        } catch (const std::exception &) {
            // a failed look-up leaves the display fields empty
        }
    };
    // The invoice is put in edit together with the removal, so enviaPendentes sees unsaved work
    // and the next save includes it.
    ClientDataSet_NFDeEntradaItem->afterDelete = [this](ClientDataSet &) { poeEmEdicao(); };
    // Numbers a new note from the sequences already in use, by the same rule as the items in
    // incluirItem.
    ClientDataSet_NFDeEntradaObs->onNewRecord = [this](ClientDataSet &ds) {
        QStringList usados;
        for (int i = 0; i < ds.recordCount(); ++i)
            usados << ds.valueAt(i, ds.fieldByName(QStringLiteral("Sequencia"))).toString();
        poeValor(&ds, "Sequencia", proximaSequenciaDaNota(usados));
    };

    // The three pickers are replaceable functions, so the screen can run without opening their
    // dialogs. Their callers also accept an unset one and treat it as nothing chosen.
    escolheCliente = [] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")); };
    escolheProduto = [](double &valor) {
        // The price is not part of the returned text: it is read from the selection form right
        // after the choice, and is zero when nothing was chosen. The first ten characters of the
        // text are taken as the product code.
        const QString r = SelecionaProdutoBasico();
        valor = r.isEmpty() ? 0 : Form_ProdutoBasicoConsulta().ValorUnitario;
        return r.left(10);
    };
    // cfop starts empty and is filled through the argument; consultaCfop takes an empty one as no
    // choice.
    escolheCfop = [](QString &descricao) {
        QString cfop;
        invoices::PesquisaCfop(descricao, QStringLiteral("ENTRADA"), cfop);
        return cfop;
    };

    auto *l = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar_NotaFiscal"));
    connect(botaoNaBarra(barra, "ToolButton_Novo", "&Novo F5"), &QToolButton::clicked, this, &TForm_NotaFiscaldeEntrada::novo);
    connect(botaoNaBarra(barra, "ToolButton_Salvar", "&Salvar F6"), &QToolButton::clicked, this, [this] { salvar(); });
    connect(botaoNaBarra(barra, "ToolButton_Cancelar", "&Cancelar F7"), &QToolButton::clicked, this, &TForm_NotaFiscaldeEntrada::cancelar);
    connect(botaoNaBarra(barra, "ToolButton_Deletar", "Deletar F8"), &QToolButton::clicked, this, &TForm_NotaFiscaldeEntrada::deletar);
    connect(botaoNaBarra(barra, "ToolButton_Anterior", "F10"), &QToolButton::clicked, this, [this] { ClientDataSet_NFDeEntrada->prior(); });
    connect(botaoNaBarra(barra, "ToolButton_Proximo", "F11"), &QToolButton::clicked, this, [this] { ClientDataSet_NFDeEntrada->next(); });
    barra->addSeparator();
    // the two server actions the workstation always had but never offered
    ToolButton_GeraRomaneio = botaoNaBarra(barra, "ToolButton_GeraRomaneio", "Gera Romaneio");
    connect(ToolButton_GeraRomaneio, &QToolButton::clicked, this, &TForm_NotaFiscaldeEntrada::geraRomaneio);
    ToolButton_EntradaNoEstoque = botaoNaBarra(barra, "ToolButton_EntradaNoEstoque", "Entrada no Estoque");
    connect(ToolButton_EntradaNoEstoque, &QToolButton::clicked, this, &TForm_NotaFiscaldeEntrada::entradaNoEstoque);
    // the mirror, printed alone or then mailed
    ToolButton_Imprimir = botaoNaBarra(barra, "ToolButton_Imprimir", "Imprimir");
    // A click opens the menu at once; the button has no action of its own.
    ToolButton_Imprimir->setPopupMode(QToolButton::InstantPopup);
    auto *menuDeImpressao = new QMenu(ToolButton_Imprimir);
    connect(menuDeImpressao->addAction(QStringLiteral("Espelho da Nota")), &QAction::triggered, this, [this] { imprimir(QStringLiteral("NAO")); });
    // Anything but "NAO" mails the mirror, so the empty text is enough here; it keeps the report's
    // wait text, which "SIM" would change.
    connect(menuDeImpressao->addAction(QStringLiteral("Espelho da Nota por E-mail")), &QAction::triggered, this, [this] { imprimir(QString()); });
    ToolButton_Imprimir->setMenu(menuDeImpressao);
    barra->addSeparator();
    connect(botaoNaBarra(barra, "ToolButton_Fechar", "&Fechar"), &QToolButton::clicked, this, &QWidget::close);
    l->addWidget(barra);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    l->addWidget(PageControl);
    // The order fixes the tab numbers: showEvent goes to 0, the search, and novo to 1, the
    // maintenance.
    montaConsulta();
    montaManutencao();
    montaObservacao();

    // Connected after the tabs are built, because mostraNota writes to their widgets. Item changes
    // are tied to mostraTotais alone, which spares the name look-ups on the server.
    connect(ClientDataSet_NFDeEntrada, &ClientDataSet::scrolled, this, &TForm_NotaFiscaldeEntrada::mostraNota);
    connect(ClientDataSet_NFDeEntrada, &ClientDataSet::dataSetChanged, this, &TForm_NotaFiscaldeEntrada::mostraNota);
    connect(ClientDataSet_NFDeEntradaItem, &ClientDataSet::dataSetChanged, this, &TForm_NotaFiscaldeEntrada::mostraTotais);
    resize(1000, 660);
}

TForm_NotaFiscaldeEntrada::~TForm_NotaFiscaldeEntrada() = default;

// The first load happens here and not in the constructor, so creating the screen does not query
// for invoices. Qt sends a show event again when a hidden window returns; m_aberto keeps that from
// reloading the list over the user's work.
void TForm_NotaFiscaldeEntrada::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_aberto)
        return;
    m_aberto = true;
    // the screen is tall: it opens 200 pixels above the centred place, never above the top
    if (QWidget *janela = qobject_cast<QMdiSubWindow *>(parentWidget()) ? parentWidget() : (isWindow() ? this : nullptr))
        janela->move(janela->x(), qMax(0, janela->y() - 200));
    // Read before the invoices are opened, because the calculated item code depends on
    // m_codigoDoCliente. A row "ENTRADA POR" with "CLIENTE" selects the client's code and any
    // other value selects ours; without the row the member keeps its initial value.
    try {
        const data::DataPacket modo = registers::consulta(
            m_logistica, QStringLiteral("Select Configuracao, Valor From LOGISTICACONFIGURACAO where Filial = :P0 and Usuario = :P1"),
            {parametro("P0", filialDaTela()), parametro("P1", shell::Config().Login.trimmed())});
        for (const auto &r : modo.rows)
            if (r.value(0).toString().trimmed() == u"ENTRADA POR")
                m_codigoDoCliente = r.value(1).toString().trimmed() == u"CLIENTE";
    } catch (const std::exception &) {
        // no setting row: the client's code
    }
    // Fills the two parameters of SqlAbertura, so the screen starts with the branch's invoices
    // that still await a romaneio.
    ClientDataSet_NFDeEntrada->setParam(QStringLiteral("P0"), filialDaTela());
    ClientDataSet_NFDeEntrada->setParam(QStringLiteral("P1"), QStringLiteral("AGUARDANDO ROMANEIO"));
    shell::AbreComEspera(*ClientDataSet_NFDeEntrada, emUtf8("Aguarde! Buscando Notas Ficais de Entrada"));
    PageControl->setCurrentIndex(0);
    mostraNota();
    Edit_NotaPesquisa->setFocus();
}

// Builds the search tab. The pages of Panel_Pesquisa must be added in the order of the combo box
// entries, since the chosen index selects the page directly: 0 number, 1 series and number, 2
// period, 3 situation.
void TForm_NotaFiscaldeEntrada::montaConsulta()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheet_Consulta"));
    auto *l = new QVBoxLayout(p);
    auto *linhaDaBusca = new QHBoxLayout;
    linhaDaBusca->addWidget(new QLabel(emUtf8("Pesquisar por:"), p));
    ComboBox_PesquisarPor = new QComboBox(p);
    ComboBox_PesquisarPor->setObjectName(QStringLiteral("ComboBox_PesquisarPor"));
    // These texts are more than labels: pesquisar compares them, and sends the last one to the
    // server as the value of Situacao. Changing a text here means changing the search too.
    ComboBox_PesquisarPor->addItems({QStringLiteral("NOTA FISCAL"), QStringLiteral("NOTA FISCAL + SERIE"), QStringLiteral("PERIODO"),
                                     QStringLiteral("AGUARDANDO ROMANEIO")});
    linhaDaBusca->addWidget(ComboBox_PesquisarPor);
    Panel_Pesquisa = new QStackedWidget(p);
    // Adds a page and hands its layout back through the reference, so h points to the newest page
    // each time.
    auto painel = [this](QHBoxLayout *&h) {
        auto *w = new QWidget(Panel_Pesquisa);
        h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        Panel_Pesquisa->addWidget(w);
    };
    QHBoxLayout *h = nullptr;
    painel(h);
    h->addWidget(new QLabel(QStringLiteral("Nota Fiscal"), p));
    Edit_NotaPesquisa = linhaDeTexto(p, "Edit_NotaPesquisa");
    // Leaving this field with text in it runs the search, through eventFilter; that is why the
    // first two pages have no button.
    Edit_NotaPesquisa->installEventFilter(this);
    h->addWidget(Edit_NotaPesquisa);
    painel(h);
    h->addWidget(new QLabel(emUtf8("Série"), p));
    Edit_SeriePesquisa = linhaDeTexto(p, "Edit_SeriePesquisa");
    h->addWidget(Edit_SeriePesquisa);
    h->addWidget(new QLabel(QStringLiteral("Nota Fiscal"), p));
    Edit_NotaComSerie = linhaDeTexto(p, "Edit_NotaComSerie");
    Edit_NotaComSerie->installEventFilter(this);
    h->addWidget(Edit_NotaComSerie);
    painel(h);
    DateEdit_Inicio = new cv::ui::DateEdit(QDate::currentDate(), p);
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    DateEdit_Fim = new cv::ui::DateEdit(QDate::currentDate(), p);
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    h->addWidget(DateEdit_Inicio);
    h->addWidget(new QLabel(QStringLiteral("a"), p));
    h->addWidget(DateEdit_Fim);
    auto *pesquisaPeriodo = new QPushButton(QStringLiteral("Pesquisar"), p);
    connect(pesquisaPeriodo, &QPushButton::clicked, this, &TForm_NotaFiscaldeEntrada::pesquisar);
    h->addWidget(pesquisaPeriodo);
    painel(h);
    auto *pesquisaSituacao = new QPushButton(QStringLiteral("&Pesquisar"), p);
    connect(pesquisaSituacao, &QPushButton::clicked, this, &TForm_NotaFiscaldeEntrada::pesquisar);
    h->addWidget(pesquisaSituacao);
    h->addStretch();
    connect(ComboBox_PesquisarPor, &QComboBox::currentIndexChanged, Panel_Pesquisa, &QStackedWidget::setCurrentIndex);
    linhaDaBusca->addWidget(Panel_Pesquisa, 1);
    l->addLayout(linhaDaBusca);
    l->addWidget(shell::CriaGradeConsulta(p, ClientDataSet_NFDeEntrada,
                                          {{QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 110, {}},
                                           {QStringLiteral("SerieDaNotaFiscal"), emUtf8("Série"), 60, {}},
                                           {QStringLiteral("Emissao"), emUtf8("Emissão"), 110, QStringLiteral("dd/mm/yyyy")},
                                           {QStringLiteral("Situacao"), emUtf8("Situação"), 220, {}}},
                                          QStringLiteral("DBGrid_Consulta")));
    PageControl->addTab(p, QStringLiteral("Consulta"));
}

// Builds the maintenance tab, which has two kinds of input. The header fields are bound to the
// invoice and write into it directly; the item line is plain edits that become a row when
// incluirItem accepts them.
void TForm_NotaFiscaldeEntrada::montaManutencao()
{
    ClientDataSet *ds = ClientDataSet_NFDeEntrada;
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheet_Manutencao"));
    auto *l = new QVBoxLayout(p);
    auto *g = new QGridLayout;
    DBEdit_NotaFiscal = editDoCampo(p, ds, "NotaFiscal");
    DBEdit_SerieDaNotaFiscal = editDoCampo(p, ds, "SerieDaNotaFiscal");
    g->addWidget(new QLabel(QStringLiteral("Nota Fiscal"), p), 0, 0);
    g->addWidget(DBEdit_NotaFiscal, 0, 1);
    g->addWidget(new QLabel(emUtf8("Série"), p), 0, 2);
    g->addWidget(DBEdit_SerieDaNotaFiscal, 0, 3);
    g->addWidget(new QLabel(emUtf8("Emissão"), p), 0, 4);
    g->addWidget(editDoCampo(p, ds, "Emissao"), 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Entrada"), p), 0, 6);
    g->addWidget(editDoCampo(p, ds, "Entrada"), 0, 7);
    // The three parties take rows 1 to 3, and the situation is placed on the fixed row 4 below; a
    // fourth party would need that row moved.
    int linhaDaParte = 1;
    for (const char *parte : {"Cliente", "Remetente", "Destinatario"}) {
        const QString nome = QLatin1String(parte);
        auto *e = editDoCampo(p, ds, parte);
        // The separators are part of the field's text even when nothing is typed, so code that
        // tests for an empty CNPJ has to strip them first, as beforePost and parteSaiu do.
        e->setInputMask(QStringLiteral("99.999.999/9999-99;_"));
        // nome is captured by value because the loop variable is gone by the time the signal
        // arrives.
        connect(e, &QLineEdit::editingFinished, this, [this, nome] { parteSaiu(nome); });
        auto *b = new QPushButton(QStringLiteral("Consulta de Cliente"), p);
        b->setObjectName(QStringLiteral("Button_Consulta") + nome);
        connect(b, &QPushButton::clicked, this, [this, nome] { consultaParte(nome); });
        // The temporary byte array lives to the end of this statement, long enough for
        // linhaDeTexto to copy the name out of it.
        QLineEdit *n = linhaDeTexto(p, (QStringLiteral("Edit_Nome") + nome).toLatin1().constData(), true);
        g->addWidget(new QLabel(nome == u"Destinatario" ? emUtf8("Destinatário") : nome, p), linhaDaParte, 0);
        g->addWidget(e, linhaDaParte, 1, 1, 2);
        g->addWidget(b, linhaDaParte, 3);
        g->addWidget(n, linhaDaParte, 4, 1, 4);
        (nome == u"Cliente" ? DBEdit_Cliente : nome == u"Remetente" ? DBEdit_Remetente : DBEdit_Destinatario) = e;
        (nome == u"Cliente" ? Edit_NomeCliente : nome == u"Remetente" ? Edit_NomeRemetente : Edit_NomeDestinatario) = n;
        ++linhaDaParte;
    }
    g->addWidget(new QLabel(emUtf8("Situação"), p), 4, 0);
    Label_Situacao = new QLabel(p);
    Label_Situacao->setObjectName(QStringLiteral("Label_Situacao"));
    g->addWidget(Label_Situacao, 4, 1, 1, 3);
    l->addLayout(g);

    // the item input line
    auto *item = new QGridLayout;
    // Six titles for columns 0 to 5. The seventh is a label kept as a member, because the product
    // look-ups turn it on and off.
    const char *titulos[] = {"Codigo", "Descrição", "Quant", "Unid", "Desconto %", "Valor Unitario"};
    for (int i = 0; i < 6; ++i)
        item->addWidget(new QLabel(emUtf8(titulos[i]), p), 0, i);
    Label_Lote = new QLabel(QStringLiteral("Lote"), p);
    item->addWidget(Label_Lote, 0, 6);
    Edit_Produto = linhaDeTexto(p, "Edit_Produto");
    Edit_Produto->installEventFilter(this);
    auto *codigo = new QHBoxLayout;
    codigo->addWidget(Edit_Produto);
    auto *bp = new QPushButton(QStringLiteral("..."), p);
    bp->setObjectName(QStringLiteral("Button_ConsultaProduto"));
    bp->setMaximumWidth(30);
    connect(bp, &QPushButton::clicked, this, &TForm_NotaFiscaldeEntrada::consultaProduto);
    codigo->addWidget(bp);
    item->addLayout(codigo, 1, 0);
    Edit_Descricao = linhaDeTexto(p, "Edit_Descricao", true);
    item->addWidget(Edit_Descricao, 1, 1);
    Edit_Quantidade = linhaDeTexto(p, "Edit_Quantidade");
    item->addWidget(Edit_Quantidade, 1, 2);
    ComboBox_Unidade = new QComboBox(p);
    ComboBox_Unidade->setObjectName(QStringLiteral("ComboBox_Unidade"));
    // activated fires when the user picks an entry and not when code fills the list, so
    // carregaUnidades cannot overwrite the remembered unit.
    connect(ComboBox_Unidade, &QComboBox::activated, this, [this] { m_unidadeLembrada = ComboBox_Unidade->currentText(); });
    item->addWidget(ComboBox_Unidade, 1, 3);
    Edit_Desconto = linhaDeTexto(p, "Edit_Desconto");
    item->addWidget(Edit_Desconto, 1, 4);
    Edit_Valor = linhaDeTexto(p, "Edit_Valor");
    item->addWidget(Edit_Valor, 1, 5);
    Edit_Lote = linhaDeTexto(p, "Edit_Lote");
    // Starts disabled; consultaProduto sets it by the product. incluirItem passes this state on to
    // the item check, so it matters beyond appearance.
    Edit_Lote->setEnabled(false);
    item->addWidget(Edit_Lote, 1, 6);
    auto *inclui = new QPushButton(QStringLiteral("Incluir"), p);
    inclui->setObjectName(QStringLiteral("Button_Incluir"));
    connect(inclui, &QPushButton::clicked, this, &TForm_NotaFiscaldeEntrada::incluirItem);
    item->addWidget(inclui, 1, 7);
    auto *exclui = new QPushButton(QStringLiteral("Excluir"), p);
    exclui->setObjectName(QStringLiteral("Button_Excluir"));
    connect(exclui, &QPushButton::clicked, this, &TForm_NotaFiscaldeEntrada::excluirItem);
    item->addWidget(exclui, 1, 8);
    item->setColumnStretch(1, 2);
    l->addLayout(item);
    QTableView *grade = shell::CriaGradeConsulta(p, ClientDataSet_NFDeEntradaItem,
                                                 {{QStringLiteral("CodigoDoCliente"), QStringLiteral("Codigo"), 100, {}},
                                                  {QStringLiteral("Descricao"), emUtf8("Descrição"), 260, {}},
                                                  {QStringLiteral("LoteDeOrigem"), QStringLiteral("Lote"), 100, {}},
                                                  {QStringLiteral("Quantidade"), QStringLiteral("Quant"), 70, QStringLiteral("#,##0.###")},
                                                  {QStringLiteral("Unidade"), QStringLiteral("Unid"), 50, {}},
                                                  {QStringLiteral("ValorUnitario"), QStringLiteral("Valor Unitario"), 90, QStringLiteral("#,##0.00")},
                                                  {QStringLiteral("Desconto"), QStringLiteral("Desconto"), 70, QStringLiteral("#,##0.00")},
                                                  {QStringLiteral("TotalDoItem"), QStringLiteral("Valor Total"), 90, QStringLiteral("#,##0.00")}},
                                                 QStringLiteral("DBGrid_Itens"));
    // Lets eventFilter turn the Delete key on the grid into excluirItem.
    grade->installEventFilter(this);
    l->addWidget(grade, 1);
    auto *totais = new QHBoxLayout;
    totais->addStretch();
    totais->addWidget(new QLabel(QStringLiteral("Total da Nota"), p));
    Label_TotalDaNota = new QLabel(p);
    Label_TotalDaNota->setObjectName(QStringLiteral("Label_TotalDaNota"));
    totais->addWidget(Label_TotalDaNota);
    totais->addSpacing(20);
    totais->addWidget(new QLabel(QStringLiteral("Total de Itens"), p));
    Label_TotalDeItens = new QLabel(p);
    Label_TotalDeItens->setObjectName(QStringLiteral("Label_TotalDeItens"));
    totais->addWidget(Label_TotalDeItens);
    l->addLayout(totais);
    PageControl->addTab(p, emUtf8("Manutenção"));
}

void TForm_NotaFiscaldeEntrada::montaObservacao()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheet_Observacao"));
    auto *l = new QVBoxLayout(p);
    auto *nav = new QHBoxLayout;
    auto *nova = new QPushButton(QStringLiteral("+"), p);
    nova->setObjectName(QStringLiteral("Button_NovaObservacao"));
    connect(nova, &QPushButton::clicked, this, &TForm_NotaFiscaldeEntrada::novaObservacao);
    auto *apaga = new QPushButton(QStringLiteral("-"), p);
    apaga->setObjectName(QStringLiteral("Button_ExcluiObservacao"));
    // This set has no afterDelete hook like that of the items, so the invoice is put in edit here,
    // after the removal.
    connect(apaga, &QPushButton::clicked, this, [this] {
        if (!ClientDataSet_NFDeEntradaObs->isEmpty()) {
            ClientDataSet_NFDeEntradaObs->remove();
            poeEmEdicao();
        }
    });
    nav->addWidget(nova);
    nav->addWidget(apaga);
    nav->addStretch();
    l->addLayout(nav);
    auto *grade = new QTableView(p);
    grade->setObjectName(QStringLiteral("DBGrid_Observacao"));
    auto *model = new data::DataSetModel(grade);
    model->setColumns({{QStringLiteral("Sequencia"), QStringLiteral("Seq"), 50, {}},
                       {QStringLiteral("Observacao"), emUtf8("Observação"), 700, {}}});
    model->setDataSet(ClientDataSet_NFDeEntradaObs);
    grade->setModel(model);
    l->addWidget(grade, 1);
    auto *cfop = new QHBoxLayout;
    cfop->addWidget(new QLabel(QStringLiteral("CFOP"), p));
    // Cfop is a column of the invoice and is saved with it. The description beside it is not
    // stored: mostraNota looks it up, or consultaCfop writes it after a choice.
    DBEdit_Cfop = editDoCampo(p, ClientDataSet_NFDeEntrada, "Cfop");
    cfop->addWidget(DBEdit_Cfop);
    auto *bc = new QPushButton(QStringLiteral("..."), p);
    bc->setObjectName(QStringLiteral("Button_ConsultaCfop"));
    connect(bc, &QPushButton::clicked, this, &TForm_NotaFiscaldeEntrada::consultaCfop);
    cfop->addWidget(bc);
    Edit_DescricaoCfop = linhaDeTexto(p, "Edit_DescricaoCfop", true);
    cfop->addWidget(Edit_DescricaoCfop, 1);
    l->addLayout(cfop);
    PageControl->addTab(p, emUtf8("Observação / CFOP"));
}

// A focus change is acted on and then still passed to the base class, so the edit also does its
// own work on losing focus. The two search fields react when they hold text; codigoSaiu makes its
// own test for an empty code.
bool TForm_NotaFiscaldeEntrada::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut) {
        if (o == Edit_Produto)
            codigoSaiu();
        else if ((o == Edit_NotaPesquisa && !Edit_NotaPesquisa->text().trimmed().isEmpty())
                 || (o == Edit_NotaComSerie && !Edit_NotaComSerie->text().trimmed().isEmpty()))
            pesquisar();
    }
    // The event type is tested first, which makes the cast to QKeyEvent valid. Returning true
    // keeps the key from the grid.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete && qobject_cast<QTableView *>(o)
        && o->objectName() == u"DBGrid_Itens") {
        excluirItem();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// Gets the keys that the focused widget did not use. Escape closes the screen, and closing
// destroys it.
void TForm_NotaFiscaldeEntrada::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_F5: novo(); return;
    case Qt::Key_F6: salvar(); return;
    case Qt::Key_F7: cancelar(); return;
    case Qt::Key_F8: deletar(); return;
    case Qt::Key_F10: ClientDataSet_NFDeEntrada->prior(); return;
    case Qt::Key_F11: ClientDataSet_NFDeEntrada->next(); return;
    case Qt::Key_Escape: close(); return;
    default: QWidget::keyPressEvent(e);
    }
}

QString TForm_NotaFiscaldeEntrada::situacao() const { return valorDoCampo(ClientDataSet_NFDeEntrada, "Situacao"); }

// The name is just for display, so an unknown CNPJ and a failed query both give an empty text and
// no message. It asks m_operacional, unlike the product and CFOP look-ups, which use m_logistica.
QString TForm_NotaFiscaldeEntrada::nomeDe(const QString &cnpj)
{
    if (cnpj.trimmed().isEmpty())
        return {};
    try {
        const data::DataPacket r = registers::consulta(m_operacional, emUtf8(SqlNomeDaParte), {parametro("Cnpj", cnpj.trimmed())});
        return r.rows.isEmpty() ? QString() : r.rows.first().value(1).toString().trimmed();
    } catch (const std::exception &) {
        return {};
    }
}

// Brings everything that is not data bound in line with the current invoice. It runs on scrolling
// and on changes, and each run may cost three name queries and one for the CFOP. The guard covers
// calls made before the tabs exist or while a search has the set closed.
void TForm_NotaFiscaldeEntrada::mostraNota()
{
    if (!Label_Situacao || !ClientDataSet_NFDeEntrada->active())
        return;
    Label_Situacao->setText(situacao());
    Edit_NomeCliente->setText(nomeDe(valorDoCampo(ClientDataSet_NFDeEntrada, "Cliente")));
    Edit_NomeRemetente->setText(nomeDe(valorDoCampo(ClientDataSet_NFDeEntrada, "Remetente")));
    Edit_NomeDestinatario->setText(nomeDe(valorDoCampo(ClientDataSet_NFDeEntrada, "Destinatario")));
    // typing cannot start an edit of a booked invoice
    const bool fechada = notaFechada(situacao());
    // Reaches the bound fields of all tabs, the CFOP included. The item line is not among them;
    // there incluirItem and excluirItem do the checking.
    for (auto *e : findChildren<cv::ui::DBEdit *>())
        e->setReadOnly(fechada);
    // The romaneio button stays enabled for a booked invoice, and geraRomaneio explains the
    // refusal itself. The stock entry button is off in that case.
    ToolButton_GeraRomaneio->setEnabled(!ClientDataSet_NFDeEntrada->isEmpty());
    ToolButton_EntradaNoEstoque->setEnabled(!ClientDataSet_NFDeEntrada->isEmpty() && !fechada);
    const QString cfop = valorDoCampo(ClientDataSet_NFDeEntrada, "Cfop");
    QString descricao;
    if (!cfop.isEmpty()) {
        try {
            const data::DataPacket r = registers::consulta(
                m_logistica, QStringLiteral("Select Descricao from Cfop where TipoDeOperacao = 'ENTRADA' and Cfop = :P0"), {parametro("P0", cfop)});
            descricao = r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString().trimmed();
        } catch (const std::exception &) {
        }
    }
    Edit_DescricaoCfop->setText(descricao);
    // Another invoice brings other nested items, so the totals are refreshed here as well as on
    // item changes.
    mostraTotais();
}

// Adds the stored TotalDoItem of the rows in memory, unsaved ones included: items of 10.50 and
// 4.25 show 14.75 and a count of 2. Rows are read by index, which leaves the user's place in the
// grid alone. A closed set shows zero.
void TForm_NotaFiscaldeEntrada::mostraTotais()
{
    if (!Label_TotalDaNota)
        return;
    double total = 0;
    const int n = ClientDataSet_NFDeEntradaItem->active() ? ClientDataSet_NFDeEntradaItem->recordCount() : 0;
    if (n > 0) {
        const data::Field *f = ClientDataSet_NFDeEntradaItem->fieldByName(QStringLiteral("TotalDoItem"));
        for (int i = 0; i < n; ++i)
            total += ClientDataSet_NFDeEntradaItem->valueAt(i, f).toDouble();
    }
    Label_TotalDaNota->setText(text::formatFloat(QStringLiteral("#,##0.00"), total));
    Label_TotalDeItens->setText(QString::number(n));
}

// Each choice sets the query, its parameters, the text for an empty result and the field to return
// to; the opening below is common to all. The branch is P0 in each query.
void TForm_NotaFiscaldeEntrada::pesquisar()
{
    ClientDataSet *ds = ClientDataSet_NFDeEntrada;
    const QString tipo = ComboBox_PesquisarPor->currentText();
    data::Params p{parametro("P0", filialDaTela())};
    QString sql, vazio = emUtf8("Nota Fiscal não encontrada.");
    QWidget *foco = nullptr;
    if (tipo == u"NOTA FISCAL") {
        sql = emUtf8(SqlPorNota);
        p << parametro("P1", Edit_NotaPesquisa->text().trimmed());
        foco = Edit_NotaPesquisa;
    } else if (tipo == u"NOTA FISCAL + SERIE") {
        // Both parts are needed. The search also runs on leaving the number field, when the series
        // may still be blank, so it gives up without a message.
        if (Edit_SeriePesquisa->text().trimmed().isEmpty() || Edit_NotaComSerie->text().trimmed().isEmpty())
            return;
        sql = emUtf8(SqlPorNotaESerie);
        p << parametro("P1", Edit_NotaComSerie->text().trimmed()) << parametro("P2", Edit_SeriePesquisa->text().trimmed());
        vazio = emUtf8("Nota Fiscal não encontrado.");
        foco = Edit_NotaComSerie;
    } else if (tipo == u"PERIODO") {
        sql = emUtf8(SqlPorPeriodo);
        // Both days count in full: from 00:00:00 of the first to 23:59:59 of the last, so an entry
        // stamped 14:30 on the final day is found.
        p << parametro("P1", QDateTime(DateEdit_Inicio->date(), QTime(0, 0)), data::FieldType::DateTime)
          << parametro("P2", QDateTime(DateEdit_Fim->date(), QTime(23, 59, 59)), data::FieldType::DateTime);
        foco = DateEdit_Fim;
    } else {
        // The text of the combo box is itself the situation searched for. There is no field to
        // return to, so foco stays null.
        sql = emUtf8(SqlPorSituacao);
        p << parametro("P1", tipo);
        vazio = emUtf8("Nota Fiscal não encontrado.");
    }
    // The command and the parameters are changed while the set is closed; the new query takes
    // effect when it opens again.
    ds->close();
    ds->setCommandText(sql);
    for (const data::Param &x : p)
        ds->setParam(x.name, x.value);
    // false also when nothing was found: only a search that failed (already shown) stops here
    if (!shell::AbreComEspera(*ds, emUtf8("Aguarde! Buscando Notas Ficais de Entrada")) && !ds->active())
        return;
    mostraNota();
    // Tested after mostraNota, so the names and totals of the earlier invoice are off the screen
    // when the message appears.
    if (ds->isEmpty()) {
        ui::showMessage(vazio);
        if (foco)
            foco->setFocus();
    }
}

// Starts an invoice in memory; nothing reaches the server until salvar. The record must exist
// before the defaults are set, hence append comes first. Controle takes the last 12 digits of the
// clock in milliseconds: 1700000000123 becomes 700000000123.
void TForm_NotaFiscaldeEntrada::novo()
{
    ClientDataSet *ds = ClientDataSet_NFDeEntrada;
    PageControl->setCurrentIndex(1);
    ds->append();
    poeValor(ds, "FilialLancamento", filialDaTela());
    poeValor(ds, "Filial", filialDaTela());
    // a provisional key only: the server numbers the invoice when it is saved
    poeValor(ds, "Controle", QString::number(QDateTime::currentMSecsSinceEpoch()).right(12));
    // The day comes from the server, so a wrong clock on the workstation does not date the
    // invoice; the time part is midnight.
    const QDateTime hoje(registers::DataDoServidor(m_logistica), QTime(0, 0));
    poeValor(ds, "Entrada", hoje);
    poeValor(ds, "Emissao", hoje);
    poeValor(ds, "Situacao", QStringLiteral("AGUARDANDO ROMANEIO"));
    poeValor(ds, "SerieDaNotaFiscal", QStringLiteral("UNI"));
    // The unit is remembered from item to item within an invoice. limpaLinhaDoItem leaves it
    // alone, so a new invoice has to forget it here.
    m_unidadeLembrada.clear();
    limpaLinhaDoItem();
    DBEdit_NotaFiscal->setFocus();
}

// True means that nothing is left to send, either because the save went through or because there
// was nothing to save. Callers such as enviaPendentes go on only then.
bool TForm_NotaFiscaldeEntrada::salvar()
{
    ClientDataSet *ds = ClientDataSet_NFDeEntrada;
    try {
        // Posting comes before the count, since an edit still open is not yet a change; it also
        // runs the header checks of beforePost.
        if (ds->isEditing())
            ds->post();
        if (ds->changeCount() == 0)
            return true;
        // Declared inside the try block, so the notice is already gone when a catch below shows
        // its message.
        shell::ProcessaNoEscopo espera(emUtf8("Aguarde! Gravando a Nota Fiscal de Entrada"));
        // Zero means that no error is tolerated. The return value is the number of errors, already
        // shown one by one by onReconcileError.
        if (ds->applyUpdates(0) != 0)
            return false;
    } catch (const data::DataSetError &) {
        return false;   // the check said why
    } catch (const std::exception &erro) {
        ui::showMessage(QString::fromUtf8(erro.what()));
        return false;
    }
    mostraNota();
    return true;
}

// Two steps: cancel drops the record being typed, and cancelUpdates drops changes posted in memory
// but not sent, such as items added with incluirItem.
void TForm_NotaFiscaldeEntrada::cancelar()
{
    ClientDataSet_NFDeEntrada->cancel();
    ClientDataSet_NFDeEntrada->cancelUpdates();
    mostraNota();
}

// The row is first removed in memory, where beforeDelete may refuse it, and then on the server. If
// the server refuses, cancelUpdates brings the row back, so the list does not hide an invoice that
// still exists.
void TForm_NotaFiscaldeEntrada::deletar()
{
    ClientDataSet *ds = ClientDataSet_NFDeEntrada;
    if (ds->isEmpty() || !ui::askYesNo(QStringLiteral("Deseja excluir essa nota fiscal?")))
        return;
    try {
        ds->remove();
        if (ds->applyUpdates(0) != 0)
            ds->cancelUpdates();
    } catch (const data::DataSetError &) {
        return;
    } catch (const std::exception &erro) {
        ui::showMessage(QString::fromUtf8(erro.what()));
    }
    mostraNota();
}

// Does nothing when an edit or an insert is already open or when there is no invoice, so it can be
// called before any change to the nested rows without a test.
void TForm_NotaFiscaldeEntrada::poeEmEdicao()
{
    if (ClientDataSet_NFDeEntrada->state() == data::DataSetState::Browse && !ClientDataSet_NFDeEntrada->isEmpty())
        ClientDataSet_NFDeEntrada->edit();
}

// nome is both the column name and the key to the matching edit, so it must be one of the three
// names used in montaManutencao.
void TForm_NotaFiscaldeEntrada::consultaParte(const QString &nome)
{
    const QString cnpj = escolheCliente ? escolheCliente() : QString();
    cv::ui::DBEdit *e = nome == u"Cliente" ? DBEdit_Cliente : nome == u"Remetente" ? DBEdit_Remetente : DBEdit_Destinatario;
    if (cnpj.trimmed().isEmpty()) {
        e->clear();
        return;
    }
    ClientDataSet *ds = ClientDataSet_NFDeEntrada;
    // A field can be set only in a record under edit or insert: an empty set gets a new record,
    // otherwise the current one is opened for editing.
    if (ds->state() == data::DataSetState::Browse) {
        if (ds->isEmpty())
            ds->append();
        else
            ds->edit();
    }
    ds->fieldByName(nome)->setValue(cnpj);
    mostraNota();
}

// Fills in a blank client from the recipient and the sender, with the company's own CNPJ as the
// third input of the rule. A client already typed is kept. Leaving the other two fields just
// refreshes the names.
void TForm_NotaFiscaldeEntrada::parteSaiu(const QString &nome)
{
    ClientDataSet *ds = ClientDataSet_NFDeEntrada;
    if (!ds->isEditing())
        return;
    // This pattern has no anchors and takes out the marks anywhere in the text, leaving the
    // digits; no digits means no client.
    if (nome == u"Cliente" && valorDoCampo(ds, "Cliente").remove(QRegularExpression(QStringLiteral("[./_ -]"))).isEmpty())
        poeValor(ds, "Cliente", clienteDaNotaDeEntrada(valorDoCampo(ds, "Destinatario"), valorDoCampo(ds, "Remetente"), shell::Config().CnpjEmpresa));
    mostraNota();
}

// m_produto is cleared together with the visible fields. Otherwise the next item could be added
// under the previous product while its code looks empty.
void TForm_NotaFiscaldeEntrada::limpaLinhaDoItem()
{
    m_produto.clear();
    for (QLineEdit *e : {Edit_Produto, Edit_Descricao, Edit_Quantidade, Edit_Desconto, Edit_Valor, Edit_Lote})
        e->clear();
    ComboBox_Unidade->clear();
}

// Reads the product's units and picks one. The remembered unit wins if this product has it: with
// "CX" remembered and the list UN, CX, entry 1 is selected. With nothing remembered, or with the
// flag set, it falls back to the first entry, or to none when the list is empty.
void TForm_NotaFiscaldeEntrada::carregaUnidades(bool primeiraSeNaoLembrada)
{
    ComboBox_Unidade->clear();
    if (m_produto.isEmpty())
        return;
    const data::DataPacket r = registers::consulta(m_logistica, QStringLiteral("Select Unidade From PRODUTOEMBALAGEM Where CodigoDoProduto = :P0"),
                                                   {parametro("P0", m_produto)});
    for (const auto &row : r.rows)
        ComboBox_Unidade->addItem(row.value(0).toString().trimmed());
    const int lembrada = m_unidadeLembrada.isEmpty() ? -1 : ComboBox_Unidade->findText(m_unidadeLembrada);
    if (lembrada >= 0)
        ComboBox_Unidade->setCurrentIndex(lembrada);
    else if (primeiraSeNaoLembrada || m_unidadeLembrada.isEmpty())
        ComboBox_Unidade->setCurrentIndex(ComboBox_Unidade->count() > 0 ? 0 : -1);
}

// Turns the typed code into the internal one kept in m_produto, which is what the item stores. The
// product must belong to the branch and to the invoice's client, so the client has to be filled
// before any item is typed.
void TForm_NotaFiscaldeEntrada::codigoSaiu()
{
    const QString digitado = Edit_Produto->text().trimmed();
    if (digitado.isEmpty())
        return;
    // The code mode changes the column compared; the typed text itself travels as a parameter and
    // is not joined into the statement.
    const QString sql = QStringLiteral("Select CodigoDoProduto, Descricao, PossuiLoteProprio From PRODUTO Where Filial = :Filial and Cliente = :Cliente and ")
                        + (m_codigoDoCliente ? QStringLiteral("CodigoDoProdutoCliente = :Produto ") : QStringLiteral("NossoCodigo = :Produto "));
    const data::DataPacket r = registers::consulta(
        m_logistica, sql, {parametro("Filial", filialDaTela()), parametro("Cliente", valorDoCampo(ClientDataSet_NFDeEntrada, "Cliente")), parametro("Produto", digitado)});
    // Not found: m_produto and the units are cleared, so no item can be added with an earlier
    // product, and the focus returns to the code for another try.
    if (r.rows.isEmpty()) {
        ui::showMessage(emUtf8("Este produto não está disponível para o cliente selecionado! Verifique o cadastro do produto ou escolha um outro produto!"));
        Edit_Quantidade->setText(QStringLiteral("0"));
        Edit_Valor->setText(QStringLiteral("0"));
        m_produto.clear();
        ComboBox_Unidade->clear();
        for (QLineEdit *e : {Edit_Produto, Edit_Descricao, Edit_Lote})
            e->clear();
        Edit_Produto->setFocus();
        return;
    }
    m_produto = r.rows.first().value(0).toString().trimmed();
    Edit_Descricao->setText(r.rows.first().value(1).toString().trimmed());
    // the label follows the product; the field keeps its state, as the screen always did
    Label_Lote->setEnabled(r.rows.first().value(2).toString().trimmed() == u"SIM");
    // Proposes a lot from the typed code and the workstation's day: code A10 gives "A10_" followed
    // by year, month and day in eight digits.
    Edit_Lote->setText(digitado + u'_' + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    carregaUnidades(true);
}

void TForm_NotaFiscaldeEntrada::consultaProduto()
{
    double valor = 0;
    // The price comes back through the argument and is written to the line even when no product is
    // chosen, which then shows zero.
    const QString codigo = escolheProduto ? escolheProduto(valor).trimmed() : QString();
    Edit_Valor->setText(text::formatFloat(QStringLiteral("0.00"), valor));
    if (codigo.isEmpty()) {
        m_produto.clear();
        Edit_Produto->clear();
        Edit_Descricao->clear();
        return;
    }
    const data::DataPacket r = registers::consulta(
        m_logistica, QStringLiteral("Select CodigoDoProdutoCliente, NossoCodigo, Descricao, PossuiLoteProprio From PRODUTO Where CodigoDoProduto = :P0"),
        {parametro("P0", codigo)});
    if (r.rows.isEmpty())
        return;
    m_produto = codigo;
    Edit_Produto->setText(r.rows.first().value(m_codigoDoCliente ? 0 : 1).toString().trimmed());
    Edit_Descricao->setText(r.rows.first().value(2).toString().trimmed());
    // Here the label and the field follow the product together, so an enabled field tells
    // incluirItem that the product keeps lots of its own.
    const bool lote = r.rows.first().value(3).toString().trimmed() == u"SIM";
    Label_Lote->setEnabled(lote);
    Edit_Lote->setEnabled(lote);
    carregaUnidades(false);
}

// Checks the typed line, then adds it to the invoice in memory; salvar sends it later. The rules
// are in recusaDoItemDeEntrada, which gets the invoice's situation along with the values. An empty
// message means the item is accepted.
void TForm_NotaFiscaldeEntrada::incluirItem()
{
    ClientDataSet *nota = ClientDataSet_NFDeEntrada;
    ItemDigitado d;
    d.situacao = situacao();
    d.produto = m_produto;
    d.quantidade = numeroDigitado(Edit_Quantidade);
    d.valorUnitario = numeroDigitado(Edit_Valor);
    d.loteHabilitado = Edit_Lote->isEnabled();
    d.lote = Edit_Lote->text();
    const RecusaDoItem recusa = recusaDoItemDeEntrada(d);
    if (!recusa.mensagem.isEmpty()) {
        ui::showMessage(recusa.mensagem);
        // A refusal that concerns none of these four fields leaves the focus where it is.
        QWidget *foco = recusa.campo == CampoDoItem::Codigo       ? static_cast<QWidget *>(Edit_Produto)
                        : recusa.campo == CampoDoItem::Quantidade ? Edit_Quantidade
                        : recusa.campo == CampoDoItem::Valor      ? Edit_Valor
                        : recusa.campo == CampoDoItem::Lote       ? Edit_Lote
                                                                  : nullptr;
        if (foco)
            foco->setFocus();
        return;
    }
    if (nota->isEmpty())
        return;
    ClientDataSet *itens = ClientDataSet_NFDeEntradaItem;
    // Collected before the append, so the new row, which has no number yet, is not among them.
    QStringList usados;
    for (int i = 0; i < itens->recordCount(); ++i)
        usados << itens->valueAt(i, itens->fieldByName(QStringLiteral("Sequencia"))).toString();
    const double desconto = numeroDigitado(Edit_Desconto);
    // The invoice enters edit before the item is added, so it counts as pending together with its
    // new row.
    poeEmEdicao();
    itens->append();
    // For a new invoice this copies the provisional Controle; the final one is given by the server
    // on saving.
    poeValor(itens, "FilialLancamento", valorDoCampo(nota, "FilialLancamento"));
    poeValor(itens, "Controle", valorDoCampo(nota, "Controle"));
    poeValor(itens, "CodigoDoProduto", m_produto);
    poeValor(itens, "Sequencia", proximaSequenciaDaNota(usados));
    poeValor(itens, "CodigoDeLocalizacao", QStringLiteral("000000"));
    poeValor(itens, "Quantidade", d.quantidade);
    // Keeps four decimals: 1.23456 becomes 12345.6, rounds to 12346 and is stored as 1.2346. The
    // total on the next line is worked out from the price as typed.
    poeValor(itens, "ValorUnitario", std::round(d.valorUnitario * 10000) / 10000);
    poeValor(itens, "TotalDoItem", totalDoItemDeEntrada(d.quantidade, d.valorUnitario, desconto));
    poeValor(itens, "Unidade", ComboBox_Unidade->currentText());
    poeValor(itens, "Desconto", desconto);
    poeValor(itens, "LoteDeOrigem", Edit_Lote->text());
    itens->post();
    // Runs after the post, because the row was filled from these same edits; the remembered unit
    // survives for the next item.
    limpaLinhaDoItem();
    Edit_Produto->setFocus();
    mostraTotais();
}

// Serves the button and the Delete key. A booked invoice is refused here, since the grid is not
// covered by the read-only lock. The removal is local until the invoice is saved, and afterDelete
// puts the invoice in edit.
void TForm_NotaFiscaldeEntrada::excluirItem()
{
    if (notaFechada(situacao())) {
        ui::showMessage(emUtf8("Essa nota não pode ser alterada pois já foi efetuada a entrada da mesma!"));
        return;
    }
    if (ClientDataSet_NFDeEntradaItem->isEmpty() || !ui::askYesNo(QStringLiteral("Deseja excluir esse item?")))
        return;
    ClientDataSet_NFDeEntradaItem->remove();
    mostraTotais();
}

// The append triggers onNewRecord, which gives the note its sequence; the text is then typed in
// the grid.
void TForm_NotaFiscaldeEntrada::novaObservacao()
{
    if (ClientDataSet_NFDeEntrada->isEmpty())
        return;
    poeEmEdicao();
    ClientDataSet_NFDeEntradaObs->append();
}

void TForm_NotaFiscaldeEntrada::consultaCfop()
{
    QString descricao;
    const QString cfop = escolheCfop ? escolheCfop(descricao) : QString();
    if (cfop.trimmed().isEmpty()) {
        Edit_DescricaoCfop->clear();
        return;
    }
    // The invoice must be under edit before the column is set. The description comes from the
    // picker, so no query is needed to show it.
    if (!ClientDataSet_NFDeEntrada->isEditing())
        poeEmEdicao();
    poeValor(ClientDataSet_NFDeEntrada, "Cfop", cfop.trimmed());
    Edit_DescricaoCfop->setText(descricao);
}

// With nothing pending it gives true at once and salvar is not called; otherwise the answer is
// salvar's. A false tells the caller to stop, as the server does not have what the screen shows.
bool TForm_NotaFiscaldeEntrada::enviaPendentes()
{
    ClientDataSet *ds = ClientDataSet_NFDeEntrada;
    return !(ds->isEditing() || ds->changeCount() > 0) || salvar();
}

// Errors are caught here because the callers still have their own message to show, and use this
// after a failure as well as after a success.
void TForm_NotaFiscaldeEntrada::recarrega(const QString &controle)
{
    // the invoice alone, as the server left it: the list it came from may no longer hold it
    ClientDataSet *ds = ClientDataSet_NFDeEntrada;
    try {
        ds->close();
        ds->setCommandText(QStringLiteral("Select * From NOTAFISCALDEENTRADA Where FilialLancamento=:P0 and Controle = :P1"));
        ds->setParam(QStringLiteral("P0"), filialDaTela());
        ds->setParam(QStringLiteral("P1"), controle);
        ds->open();
    } catch (const std::exception &erro) {
        ui::showMessage(QString::fromUtf8(erro.what()));
    }
    mostraNota();
}

// The situation is tested before the question, so the user is not asked about something that will
// be refused, and the invoice is saved only after a yes.
void TForm_NotaFiscaldeEntrada::geraRomaneio()
{
    if (ClientDataSet_NFDeEntrada->isEmpty())
        return;
    if (!podeGerarRomaneio(situacao())) {
        ui::showMessage(QStringLiteral("Nota Adicionada em Outro Romaneio"));
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Deseja Gerar Romaneio com as notas selecionadas?")) || !enviaPendentes())
        return;
    // Read after enviaPendentes: before its first save an invoice carries just the provisional
    // key.
    const QString controle = valorDoCampo(ClientDataSet_NFDeEntrada, "Controle");
    try {
        {
            // The inner block ends the wait notice as soon as the call returns, before the reload
            // and the message.
            shell::ProcessaNoEscopo espera(QStringLiteral("Aguarde! Gerando Romaneio com as notas fiscais selecionadas."));
            m_logistica->appServer().call(QStringLiteral("EntradaSaldo"), {remote::Arg(filialDaTela()), remote::Arg(controle)});
        }
        recarrega(controle);
        ui::showMessage(QStringLiteral("Romaneio Gerado com sucesso"));
    } catch (const std::exception &erro) {
        // Reloads after a failure too, so that the screen shows the invoice as the server holds it
        // and not as it was before the call. It comes before the message, which the user then
        // reads over current data.
        recarrega(controle);
        ui::showMessage(QString::fromUtf8(erro.what()));
    }
}

// Unlike geraRomaneio it asks no question. Any pending edit is saved first, and a refused save
// ends the action, so stock is not moved for an invoice that differs from the screen.
void TForm_NotaFiscaldeEntrada::entradaNoEstoque()
{
    ClientDataSet *ds = ClientDataSet_NFDeEntrada;
    if (ds->isEmpty() || !enviaPendentes())
        return;
    const QString controle = valorDoCampo(ds, "Controle");
    try {
        {
            shell::ProcessaNoEscopo espera(QStringLiteral("Aguarde! Efetuando a entrada no estoque."));
            // The arguments go by position. The document key is the branch joined to Controle with
            // no separator, so "01" and "123" make "01123"; the next text is number and series
            // with a blank between, as in "4500 UNI".
            m_logistica->appServer().call(QStringLiteral("MovimentacaoDeEntradaESaida"),
                                          {remote::Arg(QVariant()), remote::Arg(QStringLiteral("ENTRADA")),
                                           remote::Arg(QStringLiteral("NOTA FISCAL DE ENTRADA")), remote::Arg(QStringLiteral("NOTA FISCAL DE ENTRADA")),
                                           remote::Arg(filialDaTela() + controle),
                                           remote::Arg(valorDoCampo(ds, "NotaFiscal") + u' ' + valorDoCampo(ds, "SerieDaNotaFiscal")),
                                           remote::Arg(shell::Config().Login.trimmed()), remote::Arg(valorDoCampo(ds, "Cliente"))});
        }
        recarrega(controle);
        ui::showMessage(QStringLiteral("Entrada Efetuada"));
    } catch (const std::exception &erro) {
        recarrega(controle);
        ui::showMessage(QString::fromUtf8(erro.what()));
    }
}

// The printing reads the invoice from the server by its key, so unsaved changes are sent first; if
// they are refused, nothing is printed.
void TForm_NotaFiscaldeEntrada::imprimir(const QString &enviaEmail)
{
    if (ClientDataSet_NFDeEntrada->isEmpty() || !enviaPendentes())
        return;
    ImprimeNotaDeEntrada(valorDoCampo(ClientDataSet_NFDeEntrada, "FilialLancamento"), valorDoCampo(ClientDataSet_NFDeEntrada, "Controle"), enviaEmail,
                         m_logistica);
}

} // namespace cv::warehouse
