/*
 * Lets warehouse users find a product and read its balances, packagings, pictures and positions
 * through queries sent to the logistics broker. The two look-up dialogs share a base: a subclass's
 * pesquisar turns the chosen kind and typed text into SQL parameters, and abre runs the query and
 * sets the OK button and the focus by the rows found. Free functions run a dialog modally and hand
 * back values of its current row; the basic look-up's dialog is kept between calls, so limpa must
 * reset it before a run. The balance window starts from that look-up and cuts the code out of the
 * fixed-width text it returns. The mismatch window needs a client picked before it searches, and
 * the ABC window loads its rows the first time it is shown.
 */
#include "warehouse/products/ConsultasDoProduto.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/PictureField.h"
#include "shell/DiversosTela.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"
#include "warehouse/Consultas.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QFormLayout>
#include <QKeyEvent>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::warehouse {

using data::ClientDataSet;

namespace {

// Literals with accents go through here because they are UTF-8; QLatin1String would read each byte
// as a character and garble them.
QString textoDaConsulta(const char *t) { return QString::fromUtf8(t); }
// Read only when the kept dialog is built, so a new value has no effect on a dialog that already
// exists.
remote::ConnectionBroker *g_brokerDaConsulta = nullptr;
// A QPointer turns null by itself when the dialog is deleted, which is how
// Form_ProdutoBasicoConsulta knows that it must build a new one.
QPointer<TForm_ProdutoBasicoConsulta> g_produtoBasico;

// Names values by position, so their order must follow the SQL text: three values become P0, P1
// and P2. All are sent as strings, whatever type the QVariant holds.
QList<data::Param> parametros(const QList<QVariant> &valores)
{
    QList<data::Param> p;
    for (int i = 0; i < valores.size(); ++i)
        p << data::Param{QStringLiteral("P%1").arg(i), valores[i], data::FieldType::String};
    return p;
}

} // namespace

// The order of porOnde matters: subclasses decide what to search by the index of the choice, not
// by its text.
ConsultaDeProdutos::ConsultaDeProdutos(remote::ConnectionBroker *logistica, const QStringList &porOnde, QWidget *parent)
    : QDialog(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    // Created without SQL, because the text and its parameters arrive with each call to abre.
    ClientDataSet_Produto = registers::novoDataSet(this, "ClientDataSet_Produto", m_logistica, QStringLiteral("DataSetProvider_Geral"));
    auto *l = new QVBoxLayout(this);
    auto *linha = m_linhaDaConsulta = new QHBoxLayout;
    m_rotuloDaConsulta = new QLabel(QStringLiteral("Consultar Por"), this);
    linha->addWidget(m_rotuloDaConsulta);
    ComboBox_ConsultarPor = new QComboBox(this);
    ComboBox_ConsultarPor->setObjectName(QStringLiteral("ComboBox_ConsultarPor"));
    ComboBox_ConsultarPor->addItems(porOnde);
    linha->addWidget(ComboBox_ConsultarPor);
    Edit_Consulta = new QLineEdit(this);
    Edit_Consulta->setObjectName(QStringLiteral("Edit_Consulta"));
    // Upper-cases while the user types. setText moves the cursor to the end, so the position is
    // saved and put back, or typing in the middle of the text would jump. setText does not emit
    // textEdited, so the handler does not call itself.
    connect(Edit_Consulta, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = Edit_Consulta->cursorPosition();
        Edit_Consulta->setText(t.toUpper());
        Edit_Consulta->setCursorPosition(pos);
    });
    // Fires on Enter and also when the box loses focus, so leaving it with text starts a search; a
    // blank box must not, or merely tabbing through would query the server.
    connect(Edit_Consulta, &QLineEdit::editingFinished, this, [this] {
        if (!Edit_Consulta->text().trimmed().isEmpty())
            pesquisar();
    });
    // activated comes only from the user's choice, not from setCurrentIndex, so code can change
    // the kind without wiping the text.
    connect(ComboBox_ConsultarPor, &QComboBox::activated, Edit_Consulta, &QLineEdit::clear);
    linha->addWidget(Edit_Consulta, 1);
    l->addLayout(linha);
    DBGrid_Produto = shell::CriaGradeConsulta(this, ClientDataSet_Produto, {}, QStringLiteral("DBGrid_Produto"));
    // A double click counts as OK, under the same condition as the button: without it, the dialog
    // could be accepted while no row is there to choose.
    connect(DBGrid_Produto, &QTableView::doubleClicked, this, [this] {
        if (BitBtn_Ok->isEnabled())
            accept();
    });
    l->addWidget(DBGrid_Produto);
    QPushButton *cancela = nullptr;
    // BitBtn_Ok gets its value here. The double click handler above uses it too, but reads the
    // member only when it runs, after construction.
    l->addLayout(shell::LinhaOkCancelar(this, BitBtn_Ok, cancela));
    resize(760, 420);
}

void ConsultaDeProdutos::abre(const QString &sql, const QList<QVariant> &valores, const QString &semLinhas)
{
    abre(sql, parametros(valores), semLinhas);
}

// The common end of the searches. After a successful open, OK is enabled only if rows came back.
// The focus then goes to the likely next step: back to the search box when nothing was found, to
// OK for a single row, to the grid when there is a choice to make.
void ConsultaDeProdutos::abre(const QString &sql, const QList<data::Param> &params, const QString &semLinhas)
{
    if (!shell::AbreConsulta(*ClientDataSet_Produto, sql, params, QStringLiteral("Aguarde! Pesquisando Produtos")))
        return;
    BitBtn_Ok->setEnabled(!ClientDataSet_Produto->isEmpty());
    if (ClientDataSet_Produto->isEmpty()) {
        ui::showMessage(semLinhas);
        Edit_Consulta->setFocus();
    } else if (ClientDataSet_Produto->recordCount() == 1) {
        BitBtn_Ok->setFocus();
    } else {
        DBGrid_Produto->setFocus();
    }
}

TForm_ConsultaProdutoKit::TForm_ConsultaProdutoKit(remote::ConnectionBroker *logistica, QWidget *parent)
    : ConsultaDeProdutos(logistica, {textoDaConsulta("DESCRIÇÃO"), textoDaConsulta("CÓD PRODUTO"), textoDaConsulta("CÓD CLIENTE")}, parent)
{
    setObjectName(QStringLiteral("Form_ConsultaProdutoKit"));
    setWindowTitle(QStringLiteral("Consulta de Produto"));
}

// The query takes three patterns at once, and "%" in a position leaves that criterion open. Only
// the chosen one is narrowed: with DESCRIÇÃO and "CAIXA" the values are "CAIXA%", "%", "%", so the
// description is matched from its start.
void TForm_ConsultaProdutoKit::pesquisar()
{
    QString texto = Edit_Consulta->text().trimmed();
    QList<QVariant> v{QStringLiteral("%"), QStringLiteral("%"), QStringLiteral("%")};
    const int por = ComboBox_ConsultarPor->currentIndex();
    if (por == 0) {
        v[0] = shell::EscapaLike(texto) + u'%';
    } else if (por == 1) {
        // The product code is brought to ten positions before the comparison. Text that cannot be
        // converted cannot be a code, so the user gets the not-found message without a trip to the
        // server.
        try {
            texto = shell::IncrementaComZeros(texto, 0, 10);
        } catch (const shell::ErroDeConversao &) {
            ui::showMessage(textoDaConsulta("Produto não Cadastrado"));
            return;
        }
        // Shows the completed code, so the user sees what was really searched.
        Edit_Consulta->setText(texto);
        v[1] = texto;
    } else {
        // No "%" is added here, so the client's code has to match as a whole, unlike the
        // description.
        v[2] = shell::EscapaLike(texto);
    }
    abre(textoDaConsulta(sql::ProdutosDoKit), v, textoDaConsulta("Produto não Cadastrado"));
}

// The outputs are cleared first, so a cancelled dialog leaves no earlier values with the caller.
// The dialog lives on the stack, so its row is read before the function returns. The middle
// argument is ignored.
void SelecionaProdutoDoKit(QString &Descricao, const QString &, QString &CodigoDoProduto, remote::ConnectionBroker *logistica)
{
    Descricao.clear();
    CodigoDoProduto.clear();
    TForm_ConsultaProdutoKit d(logistica);
    if (ui::runModal(d) != QDialog::Accepted || d.ClientDataSet_Produto->isEmpty())
        return;
    Descricao = d.ClientDataSet_Produto->fieldByName(QStringLiteral("Descricao"))->asString().trimmed();
    CodigoDoProduto = d.ClientDataSet_Produto->fieldByName(QStringLiteral("CodigoDoProduto"))->asString().trimmed();
}

// Extends the base dialog in place: the button and the counter join the existing search row, and
// the tabs go into the base layout. The final limpa needs these widgets and data sets to exist, so
// it has to stay last.
TForm_ProdutoBasicoConsulta::TForm_ProdutoBasicoConsulta(remote::ConnectionBroker *logistica, QWidget *parent)
    : ConsultaDeProdutos(logistica, {QStringLiteral("CODIGO DO CLIENTE"), QStringLiteral("CODIGO DE BARRAS"), QStringLiteral("DESCRICAO")}, parent)
{
    setObjectName(QStringLiteral("Form_ProdutoBasicoConsulta"));
    m_rotuloDaConsulta->setText(QStringLiteral("Consultar"));
    BitBtn_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    BitBtn_Pesquisar->setObjectName(QStringLiteral("BitBtn_Pesquisar"));
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { pesquisar(); });
    m_linhaDaConsulta->addWidget(BitBtn_Pesquisar);
    Label_Encontrado = new QLabel(this);
    Label_Encontrado->setObjectName(QStringLiteral("Label_Encontrado"));
    m_linhaDaConsulta->addWidget(Label_Encontrado);
    // Packagings and pictures have their own data sets, so browsing pictures does not move the
    // product row.
    ClientDataSet_Embalagem = registers::novoDataSet(this, "ClientDataSet_Embalagem", m_logistica, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Foto = registers::novoDataSet(this, "ClientDataSet_Foto", m_logistica, QStringLiteral("DataSetProvider_Geral"));

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto *produto = new QWidget(PageControl);
    auto *campos = new QFormLayout(produto);
    // The fields are plain read-only edits in spite of their names; no data set is bound to them,
    // and mostraProduto fills them by hand. Labels pass through QLatin1String, so they must stay
    // plain ASCII.
    const auto campo = [&](const char *nome, const char *rotulo) {
        auto *e = new QLineEdit(produto);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        campos->addRow(QLatin1String(rotulo), e);
        return e;
    };
    DBEdit_Codigo = campo("DBEdit_Codigo", "Codigo");
    DBEdit_Descricao = campo("DBEdit_Descricao", "Descricao");
    DBEdit_Cliente = campo("DBEdit_Cliente", "Cliente");
    DBEdit_Valor = campo("DBEdit_Valor", "Valor");
    DBEdit_CodigoDoCliente = campo("DBEdit_CodigoDoCliente", "Codigo do Cliente");
    PageControl->addTab(produto, QStringLiteral("Produto"));
    PageControl->addTab(shell::CriaGradeConsulta(PageControl, ClientDataSet_Embalagem, {}, QStringLiteral("DBGrid_Embalagem")),
                        QStringLiteral("Embalagem"));
    auto *fotos = new QWidget(PageControl);
    auto *vf = new QVBoxLayout(fotos);
    Image_Foto = new QLabel(fotos);
    Image_Foto->setObjectName(QStringLiteral("Image_Foto"));
    Image_Foto->setMinimumSize(240, 160);
    Image_Foto->setAlignment(Qt::AlignCenter);
    vf->addWidget(Image_Foto, 1);
    auto *nav = new QHBoxLayout;
    for (const auto &[nome, texto, passo] : {std::tuple{"BitBtn_FotoAnterior", "<", -1}, std::tuple{"BitBtn_FotoProxima", ">", 1}}) {
        auto *b = new QPushButton(QLatin1String(texto), fotos);
        b->setObjectName(QLatin1String(nome));
        // A plain copy for the handler: lambdas cannot capture structured bindings before C++20,
        // and the handler outlives the loop, so it needs its own value.
        const int p = passo;
        connect(b, &QPushButton::clicked, this, [this, p] {
            data::ClientDataSet &f = *ClientDataSet_Foto;
            if (!f.active() || f.isEmpty())
                return;
            // Moves first and reads afterwards, so the picture shown belongs to the row just
            // reached.
            p < 0 ? f.prior() : f.next();
            ui::showPicture(Image_Foto, f.fieldByName(QStringLiteral("Foto"))->asBytes());
        });
        nav->addWidget(b);
    }
    vf->addLayout(nav);
    PageControl->addTab(fotos, QStringLiteral("Foto"));
    // The base layout holds the search row at 0, the grid at 1 and the buttons at 2, so inserting
    // at 2 puts the tabs between grid and buttons. A change to the base layout must be followed
    // here.
    static_cast<QVBoxLayout *>(layout())->insertWidget(2, PageControl);
    // Keeps the details on the current product however the row changes, whether by a click in the
    // grid or by F9 and F10.
    connect(ClientDataSet_Produto, &data::ClientDataSet::scrolled, this, [this] { mostraProduto(); });
    resize(760, 560);
    limpa();
}

// The list is closed before mostraProduto runs, so that call finds no row and blanks the fields,
// packagings and picture. Neither setCurrentIndex nor clear triggers the handlers of the base, so
// no search starts from here.
void TForm_ProdutoBasicoConsulta::limpa()
{
    setWindowTitle(QStringLiteral("Consulta de Produtos"));
    ComboBox_ConsultarPor->setCurrentIndex(0);
    Edit_Consulta->clear();
    ClientDataSet_Produto->close();
    BitBtn_Ok->setEnabled(false);
    Label_Encontrado->setText(QStringLiteral("Encontrado 0 Produtos"));
    // Since SelecionaProdutoBasico resets before it opens the dialog, a caller reads 0 after a
    // cancel, not the price of an earlier choice.
    ValorUnitario = 0;
    mostraProduto();
}

// With the bar code kind and "789", the query gets "789" for CodigoDeBarras and "%" for the two
// others. The trimmed copy only tests for an empty box; what is bound is the text as it stands in
// the box.
void TForm_ProdutoBasicoConsulta::pesquisar()
{
    const QString texto = Edit_Consulta->text().trimmed();
    if (texto.isEmpty())
        return;
    // the kind chosen binds the text; the others match anything
    QString cliente = QStringLiteral("%"), barras = QStringLiteral("%"), descricao = QStringLiteral("%");
    switch (ComboBox_ConsultarPor->currentIndex()) {
    case 0:
        cliente = Edit_Consulta->text();
        break;
    case 1:
        barras = Edit_Consulta->text();
        break;
    default:
        // Wrapped in "%" on both sides, so the text may stand anywhere in the description: "CAIXA"
        // becomes "%CAIXA%".
        descricao = u'%' + Edit_Consulta->text() + u'%';
        break;
    }
    // These parameters go by name, not by position, so they use the abre overload that takes them
    // ready-made.
    abre(textoDaConsulta(sql::ProdutoBasico),
         QList<data::Param>{data::Param{QStringLiteral("CodigoDoProdutoCliente"), cliente}, data::Param{QStringLiteral("Descricao"), descricao},
                            data::Param{QStringLiteral("CodigoDeBarras"), barras}},
         textoDaConsulta("Produto não encontrado"));
    // After a failed open the data set may be inactive, and the counter then shows 0.
    Label_Encontrado->setText(QStringLiteral("Encontrado %1 Produtos").arg(ClientDataSet_Produto->active() ? ClientDataSet_Produto->recordCount() : 0));
    // Called directly so that the details match the outcome of the search even if no scroll was
    // signalled, for instance when nothing was found.
    mostraProduto();
}

// Works for any state of the list: without a current row, valor gives empty strings and the method
// ends with blank fields. Each new row costs two queries, one for packagings and one for pictures.
void TForm_ProdutoBasicoConsulta::mostraProduto()
{
    data::ClientDataSet &p = *ClientDataSet_Produto;
    const bool tem = p.active() && !p.isEmpty();
    const auto valor = [&](const char *c) { return tem ? p.fieldByName(QLatin1String(c))->asString().trimmed() : QString(); };
    DBEdit_Codigo->setText(valor("CodigoDoProduto"));
    DBEdit_Descricao->setText(valor("Descricao"));
    DBEdit_Cliente->setText(valor("RazaoSocial"));
    DBEdit_Valor->setText(tem ? text::formatFloat(u"###,###,##0.00", p.fieldByName(QStringLiteral("ValorUnitario"))->asFloat()) : QString());
    DBEdit_CodigoDoCliente->setText(valor("CodigoDoProdutoCliente"));
    // Closed before the early return below, so that the details of the previous product do not
    // stay on screen when there is no row.
    ClientDataSet_Embalagem->close();
    ClientDataSet_Foto->close();
    Image_Foto->clear();
    if (!tem)
        return;
    const QList<data::Param> doProduto{data::Param{QStringLiteral("CodigoDoProduto"), valor("CodigoDoProduto")}};
    shell::AbreConsulta(*ClientDataSet_Embalagem, textoDaConsulta(sql::EmbalagensDoProduto), doProduto);
    // Runs whether or not the packagings opened, so one failure does not hide the other tab's
    // data. The picture shown is that of the row current after opening.
    if (shell::AbreConsulta(*ClientDataSet_Foto, textoDaConsulta(sql::FotosDoProduto), doProduto) && !ClientDataSet_Foto->isEmpty())
        ui::showPicture(Image_Foto, ClientDataSet_Foto->fieldByName(QStringLiteral("Foto"))->asBytes());
}

// F9 goes to the previous product and F10 to the next; the details follow through the scrolled
// signal. Both keys are consumed even with a closed list. Other keys, apart from Ctrl+K, must
// reach the base class, which gives the dialog its usual Enter and Escape.
void TForm_ProdutoBasicoConsulta::keyPressEvent(QKeyEvent *e)
{
    data::ClientDataSet &p = *ClientDataSet_Produto;
    if (e->key() == Qt::Key_F9 || e->key() == Qt::Key_F10) {
        if (p.active())
            e->key() == Qt::Key_F9 ? p.prior() : p.next();
        return;
    }
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        shell::CapturaTela(this);
        return;
    }
    ConsultaDeProdutos::keyPressEvent(e);
}

// The same dialog is shown again and again, so the focus is set at every show; otherwise it would
// stay where the last use left it.
void TForm_ProdutoBasicoConsulta::showEvent(QShowEvent *e)
{
    ConsultaDeProdutos::showEvent(e);
    Edit_Consulta->setFocus();
}

// The dialog receives its broker in the constructor, so the kept one is deleted and the next
// request builds another with the new broker. References obtained earlier from
// Form_ProdutoBasicoConsulta are no longer valid after this call; with no dialog yet, the delete
// does nothing.
void DefineBrokerDaConsultaDeProdutos(remote::ConnectionBroker *logistica)
{
    g_brokerDaConsulta = logistica;
    delete g_produtoBasico.data();
}

// Builds the dialog on first demand and returns the same one afterwards. It needs the application
// object to exist, both for the widget and for the connection below.
TForm_ProdutoBasicoConsulta &Form_ProdutoBasicoConsulta()
{
    if (!g_produtoBasico) {
        g_produtoBasico = new TForm_ProdutoBasicoConsulta(g_brokerDaConsulta);
        // The dialog has no parent to delete it, so the application's end takes that part.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, g_produtoBasico.data(), &QObject::deleteLater);
    }
    return *g_produtoBasico;
}

// The three arguments are ignored. The result has a fixed layout: the code is padded or cut to
// exactly ten characters, then the description follows. Code "4512" and "CAIXA" give "4512", six
// spaces, then "CAIXA"; callers split at position ten. Cancelling gives an empty string.
QString SelecionaProdutoBasico(const QString &, const QString &, const QString &)
{
    TForm_ProdutoBasicoConsulta &d = Form_ProdutoBasicoConsulta();
    d.limpa();
    if (ui::runModal(d) != QDialog::Accepted || !d.ClientDataSet_Produto->active() || d.ClientDataSet_Produto->isEmpty())
        return {};
    ClientDataSet *p = d.ClientDataSet_Produto;
    // The price does not fit in the returned text, so it stays in the kept dialog, where the
    // caller reads it until the next limpa.
    d.ValorUnitario = p->fieldByName(QStringLiteral("ValorUnitario"))->asFloat();
    return p->fieldByName(QStringLiteral("CodigoDoProduto"))->asString().trimmed().leftJustified(10, u' ', true)
           + p->fieldByName(QStringLiteral("Descricao"))->asString().trimmed();
}

TForm_ProdutoResponsavel::TForm_ProdutoResponsavel(remote::ConnectionBroker *logistica, QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    setObjectName(QStringLiteral("Form_ProdutoResponsavel"));
    setWindowTitle(QStringLiteral("Consulta de Responsaveis Por Produto"));
    // The window deletes itself when closed, so it must be created with new and not used after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    // A replacement function must return the same layout, with the code in the first ten
    // characters, because consultaProduto cuts it there.
    escolheProduto = [] { return SelecionaProdutoBasico(); };
    ClientDataSet_Saldo = registers::novoDataSet(this, "ClientDataSet_Saldo", m_logistica, QStringLiteral("DataSetProvider_Geral"));
    auto *l = new QVBoxLayout(this);
    auto *consulta = new QPushButton(QStringLiteral("Consultar Produto"), this);
    consulta->setObjectName(QStringLiteral("Button_ConsultarProduto"));
    connect(consulta, &QPushButton::clicked, this, &TForm_ProdutoResponsavel::consultaProduto);
    l->addWidget(consulta);
    l->addWidget(shell::CriaGradeConsulta(this, ClientDataSet_Saldo,
                                          {{QStringLiteral("Descricao"), QStringLiteral("Produto"), 280, {}},
                                           {QStringLiteral("Responsavel"), QStringLiteral("Responsavel"), 220, {}},
                                           {QStringLiteral("Saldo"), QStringLiteral("Saldo"), 90, QStringLiteral("#,##0.##")},
                                           {QStringLiteral("Unidade"), QStringLiteral("Unid"), 60, {}}},
                                          QStringLiteral("DBGrid_Saldo")));
    resize(720, 420);
}

// Takes the first ten characters and trims the padding: "4512      CAIXA" gives "4512". The old
// balances are closed before the test for an empty code, so a cancelled choice leaves an empty
// grid, not the previous product's figures.
void TForm_ProdutoResponsavel::consultaProduto()
{
    const QString codigo = escolheProduto().left(10).trimmed();
    ClientDataSet_Saldo->close();
    if (codigo.isEmpty())
        return;
    // The parameters are written out because parametros would name the second one P1, while this
    // query is given P0 and P2.
    shell::AbreConsulta(*ClientDataSet_Saldo, textoDaConsulta(sql::SaldoPorResponsavel),
                        {data::Param{QStringLiteral("P0"), QStringLiteral("SIM"), data::FieldType::String},
                         data::Param{QStringLiteral("P2"), codigo, data::FieldType::String}});
}

TForm_ProdutosDivergentes::TForm_ProdutosDivergentes(remote::ConnectionBroker *logistica, QWidget *parent)
    : QWidget(parent), m_logistica(shell::brokerDaTela(logistica, QStringLiteral("Logistica")))
{
    setObjectName(QStringLiteral("Form_ProdutosDivergentes"));
    setWindowTitle(QStringLiteral("Lista de Produtos"));
    setAttribute(Qt::WA_DeleteOnClose);
    consultaCliente = [] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")); };
    ClientDataSet_Divergentes = registers::novoDataSet(this, "ClientDataSet_Divergentes", m_logistica, QStringLiteral("DataSetProvider_Geral"));
    auto *l = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    Edit_Cliente = new QLineEdit(this);
    Edit_Cliente->setObjectName(QStringLiteral("Edit_Cliente"));
    Edit_Cliente->setReadOnly(true);
    auto *cliente = new QPushButton(QStringLiteral("Cliente"), this);
    cliente->setObjectName(QStringLiteral("Button_Cliente"));
    connect(cliente, &QPushButton::clicked, this, &TForm_ProdutosDivergentes::escolheCliente);
    CheckBox_Responsavel = new QCheckBox(QStringLiteral("Responsavel"), this);
    CheckBox_Responsavel->setObjectName(QStringLiteral("CheckBox_Responsavel"));
    auto *pesquisa = new QPushButton(QStringLiteral("Pesquisar"), this);
    pesquisa->setObjectName(QStringLiteral("Button_Pesquisar"));
    connect(pesquisa, &QPushButton::clicked, this, &TForm_ProdutosDivergentes::pesquisar);
    linha->addWidget(cliente);
    linha->addWidget(Edit_Cliente, 1);
    linha->addWidget(CheckBox_Responsavel);
    linha->addWidget(pesquisa);
    l->addLayout(linha);
    l->addWidget(shell::CriaGradeConsulta(this, ClientDataSet_Divergentes,
                                          {{QStringLiteral("CodigoDoProduto"), QStringLiteral("CodigoDoProduto"), 100, {}},
                                           {QStringLiteral("CodigoDoProdutoCliente"), QStringLiteral("CodigoDoProdutoCliente"), 140, {}},
                                           {QStringLiteral("SaldoDoProduto"), QStringLiteral("SaldoDoProduto"), 110, {}},
                                           {QStringLiteral("SaldoDoResponsavel"), QStringLiteral("SaldoDoResponsavel"), 120, {}},
                                           {QStringLiteral("SaldoDoDeposito"), QStringLiteral("SaldoDoDeposito"), 110, {}},
                                           {QStringLiteral("SaldoDoDepositoXfator"), QStringLiteral("SaldoDoDepositoXfator"), 140, {}}},
                                          QStringLiteral("DBGrid_Divergentes")));
    resize(860, 460);
}

// The key is replaced even when the look-up is cancelled; it is then empty, the name is blanked
// without asking the server, and pesquisar does nothing until a client is chosen.
void TForm_ProdutosDivergentes::escolheCliente()
{
    m_cnpj = consultaCliente().trimmed();
    const data::DataPacket c = m_cnpj.isEmpty() ? data::DataPacket()
                                                : registers::consulta(m_logistica, QStringLiteral("Select Cnpj, RazaoSocial From CLIENTE Where CNPJ = :P0"),
                                                                      {data::Param{QStringLiteral("P0"), m_cnpj, data::FieldType::String}});
    // Index 1 is RazaoSocial, the second column of the Select; changing the column order there
    // changes what is shown here.
    Edit_Cliente->setText(c.rows.isEmpty() ? QString() : c.rows.first().value(1).toString().trimmed());
}

// Without a client there is nothing to search. The check box only swaps the SQL text: both queries
// take the same Cliente parameter and feed the same grid, so their columns must fit it.
void TForm_ProdutosDivergentes::pesquisar()
{
    if (m_cnpj.isEmpty())
        return;
    const char *texto = CheckBox_Responsavel->isChecked() ? sql::DivergentesPeloResponsavel : sql::DivergentesPeloFator;
    if (!shell::AbreConsulta(*ClientDataSet_Divergentes, textoDaConsulta(texto),
                             {data::Param{QStringLiteral("Cliente"), m_cnpj, data::FieldType::String}}))
        return;
    // Reached only after a successful open, so the message means that no product matched and is
    // not shown for a failed query.
    if (ClientDataSet_Divergentes->isEmpty())
        ui::messageBox(QStringLiteral("Sem Movimento"), {}, ui::MessageButtons::Ok, ui::MessageIcon::None);
}

TForm_CadastroABCLocalizacao::TForm_CadastroABCLocalizacao(remote::ConnectionBroker *logistica, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_CadastroABCLocalizacao"));
    setWindowTitle(textoDaConsulta("Cadastro da Curva ABC das posições"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Unlike the other data sets here, this one gets its SQL at construction, since the query
    // needs no input; showEvent only has to open it.
    ClientDataSet_ABC = registers::novoDataSet(this, "ClientDataSet_ABC", shell::brokerDaTela(logistica, QStringLiteral("Logistica")),
                                               QStringLiteral("DataSetProvider_Geral"), textoDaConsulta(sql::PosicoesPorCurvaABC));
    auto *l = new QVBoxLayout(this);
    l->addWidget(shell::CriaGradeConsulta(this, ClientDataSet_ABC,
                                          {{QStringLiteral("Descricao"), textoDaConsulta("Posição"), 260, {}},
                                           {QStringLiteral("OrdemABC"), QStringLiteral("Curva ABC"), 90, {}}},
                                          QStringLiteral("DBGrid_ABC")));
    auto *linha = new QHBoxLayout;
    auto *proxima = new QPushButton(textoDaConsulta("Próxima"), this);
    proxima->setObjectName(QStringLiteral("Button_Proxima"));
    connect(proxima, &QPushButton::clicked, this, [this] { ClientDataSet_ABC->next(); });
    auto *fecha = new QPushButton(QStringLiteral("Fechar"), this);
    fecha->setObjectName(QStringLiteral("Button_Fechar"));
    connect(fecha, &QPushButton::clicked, this, &QWidget::close);
    linha->addStretch();
    linha->addWidget(proxima);
    linha->addWidget(fecha);
    l->addLayout(linha);
    resize(460, 420);
}

// Loading waits for the first show, so creating the window costs no query. A window can be shown
// more than once, and the flag keeps later shows from loading again and losing the current row. It
// is set before the open, so a show arriving during the wait does not start a second one.
void TForm_CadastroABCLocalizacao::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_aberto)
        return;
    m_aberto = true;
    shell::AbreComEspera(*ClientDataSet_ABC, QStringLiteral("Aguarde! Pesquisando Posições"));
}

} // namespace cv::warehouse
