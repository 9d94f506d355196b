/*
 * Runs the warehouse's product register: a search page, a product page, packaging and kit pages,
 * and a modal picker for a client's product groups. One dataset holds the product, and four more,
 * bound to nested fields of it, hold its packaging, kit parts, photos and responsible persons, so
 * their changes reach the server when the product's updates are applied. The constructor wires the
 * datasets, rules and pages, and the first show opens the data. Searching and reloading point the
 * same product dataset at another query. Changes to the details first put the product in edit, and
 * saving checks, posts and applies the whole. ProdutoCorrente keeps the code to reload after a
 * cancel or a failed deletion.
 */
#include "warehouse/products/CadastroDeProdutos.h"

#include "invoices/PesquisasDaNota.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/text/NumberFormat.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RegisterScreen.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"
#include "warehouse/ArvoreDeGrupos.h"
#include "warehouse/Consultas.h"
#include "warehouse/products/ConsultasDoProduto.h"
#include "warehouse/RegrasDoArmazem.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace cv::warehouse {

using data::ClientDataSet;
using data::DataSetState;

namespace {

// The literals of this file hold accented text in UTF-8, so captions, messages and SQL go through
// here; read as Latin-1, an accented letter would turn into two wrong ones.
QString u8(const char *t) { return QString::fromUtf8(t); }
data::Param par(const char *nome, const QString &v) { return data::Param{QString::fromLatin1(nome), v, data::FieldType::String}; }
// The branch is read from the session at the moment of the call, and trimmed because it goes into
// query parameters and field values.
QString filialDaSessao() { return shell::Config().Filial.trimmed(); }

remote::ConnectionBroker *logisticaDe(remote::ConnectionBroker *dado) { return shell::brokerDaTela(dado, QStringLiteral("Logistica")); }

// The tool bar becomes the button's parent and owns it; the pointer is returned for connecting the
// click. The object name gives the button an identity that does not depend on its caption.
QToolButton *botao(QToolBar *barra, const char *nome, const char *texto)
{
    auto *b = new QToolButton(barra);
    b->setObjectName(QLatin1String(nome));
    b->setText(u8(texto));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

// Builds a line edit bound to one field. Its object name comes from the field, so Altura gives
// DBEdit_Altura, and a renamed field also renames the control for whoever looks it up by name.
cv::ui::DBEdit *edit(QWidget *pai, ClientDataSet *ds, const char *campo, bool somenteLeitura = false)
{
    auto *e = new cv::ui::DBEdit(pai);
    e->setObjectName(QStringLiteral("DBEdit_") + QLatin1String(campo));
    e->setDataField(ds, QLatin1String(campo));
    e->setReadOnly(somenteLeitura);
    return e;
}

cv::ui::DBCheckBox *marca(QWidget *pai, ClientDataSet *ds, const char *campo, const char *texto)
{
    auto *c = new cv::ui::DBCheckBox(u8(texto), pai);
    c->setObjectName(QStringLiteral("DBCheckBox_") + QLatin1String(campo));
    c->setDataField(ds, QLatin1String(campo));
    return c;
}

} // namespace

// --- the group picker ---------------------------------------------------------------------

TForm_SelecionarGrupo::TForm_SelecionarGrupo(remote::ConnectionBroker *logistica, const QString &filial, const QString &cnpj, QWidget *parent)
    : QDialog(parent)
{
    // The groups are read here in the constructor and not on show, so the caller can ask vazio()
    // and skip the dialog altogether when the client has none.
    setObjectName(QStringLiteral("Form_SelecionarGrupo"));
    setWindowTitle(u8("Selecionar Grupo de Produtos"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    auto *l = new QVBoxLayout(this);
    TreeView_Grupo = new QTreeWidget(this);
    TreeView_Grupo->setObjectName(QStringLiteral("TreeView_Grupo"));
    TreeView_Grupo->setHeaderHidden(true);
    l->addWidget(TreeView_Grupo);
    QPushButton *ok = nullptr, *cancela = nullptr;
    l->addLayout(shell::LinhaOkCancelar(this, ok, cancela));
    const data::DataPacket g = registers::consulta(logisticaDe(logistica), u8(sql::GruposDoCliente), {par("P0", filial), par("P1", cnpj)});
    // With no groups there is nothing to accept, so OK is disabled. This also covers a dialog that
    // is shown without asking vazio() first.
    m_vazio = g.rows.isEmpty();
    if (ok)
        ok->setEnabled(!m_vazio);
    preencheArvore(TreeView_Grupo, g, QStringLiteral("Codigo"), QStringLiteral("Parente"), QStringLiteral("Conteudo"));
}

// Reads the code from the user data of the first column, which is where the filled tree must keep
// it; the visible text is not the code. With no current item the result is empty.
QString TForm_SelecionarGrupo::codigoEscolhido() const
{
    const QTreeWidgetItem *i = TreeView_Grupo->currentItem();
    return i ? i->data(0, Qt::UserRole).toString() : QString();
}

// Gives an empty string in three cases: the client has no groups, the dialog was cancelled, or no
// item was current. consultaGrupo treats them alike and leaves the product's group as it was.
QString SelecionaGrupoDeProduto(const QString &Filial, const QString &Cnpj, remote::ConnectionBroker *logistica)
{
    TForm_SelecionarGrupo d(logistica, Filial, Cnpj);
    if (d.vazio()) {
        ui::showMessage(u8("Não existe grupos pra esse cliente!"));
        return {};
    }
    return ui::runModal(d) == QDialog::Accepted ? d.codigoEscolhido() : QString();
}

// --- the product register ----------------------------------------------------------------

TForm_CadastroDeProdutos::TForm_CadastroDeProdutos(remote::ConnectionBroker *logistica, QWidget *parent)
    : QWidget(parent), m_logistica(logisticaDe(logistica))
{
    setObjectName(QStringLiteral("Form_CadastroDeProdutos"));
    setWindowTitle(u8("Cadastro de Produtos"));
    // Closing the screen destroys it, whether by the Fechar button or by Esc, so a pointer to it
    // must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);

    ClientDataSet_Produto = registers::novoDataSet(this, "ClientDataSet_Produto", m_logistica, QStringLiteral("DataSetProvider_Produto"),
                                                   u8(sql::ProdutoVazio));
    // The four detail datasets have no provider of their own. Each is tied to a nested field of
    // the product, follows its current row and hands its changes over with the product's, which is
    // why the saving code applies updates on the product alone.
    ClientDataSet_ProdutoEmbalagem = new ClientDataSet(this);
    ClientDataSet_ProdutoEmbalagem->setObjectName(QStringLiteral("ClientDataSet_ProdutoEmbalagem"));
    ClientDataSet_ProdutoEmbalagem->setDataSetField(ClientDataSet_Produto, QStringLiteral("SQLDataSet_ProdutoEmbalagem"));
    ClientDataSet_ProdutoKit = new ClientDataSet(this);
    ClientDataSet_ProdutoKit->setObjectName(QStringLiteral("ClientDataSet_ProdutoKit"));
    ClientDataSet_ProdutoKit->setDataSetField(ClientDataSet_Produto, QStringLiteral("SQLDataSet_ProdutoKit"));
    ClientDataSet_ProdutoFoto = new ClientDataSet(this);
    ClientDataSet_ProdutoFoto->setObjectName(QStringLiteral("ClientDataSet_ProdutoFoto"));
    ClientDataSet_ProdutoFoto->setDataSetField(ClientDataSet_Produto, QStringLiteral("SQLDataSet_ProdutoFoto"));
    ClientDataSet_ClienteResp = new ClientDataSet(this);
    ClientDataSet_ClienteResp->setObjectName(QStringLiteral("ClientDataSet_ClienteResp"));
    ClientDataSet_ClienteResp->setDataSetField(ClientDataSet_Produto, QStringLiteral("SQLDataSet_ClienteResp"));
    m_unidades = registers::novoDataSet(this, "ClientDataSet_UnidadeMedida", m_logistica, QStringLiteral("DataSetProvider_Geral"),
                                        u8(sql::UnidadesDeVolume));
    m_materiais = registers::novoDataSet(this, "ClientDataSet_TipoDeMaterial", m_logistica, QStringLiteral("DataSetProvider_Geral"),
                                         u8(sql::TiposDeMaterial));
    m_pickings = registers::novoDataSet(this, "ClientDataSet_Picking", m_logistica, QStringLiteral("DataSetProvider_Geral"),
                                        u8(sql::PosicoesDePicking));
    // This list has no query behind it. mostraProduto fills it from the packaging rows of the
    // product being shown.
    m_paletes = new ClientDataSet(this);

    // the server fills the code, the photo's number and the branch
    ClientDataSet_Produto->afterOpen = [](ClientDataSet &ds) {
        // A required field left blank would stop a new row from being posted before the server
        // could number it. The flags are lifted after an open because pesquisar and reabre close
        // this dataset and open it again with another query.
        for (const char *c : {"CodigoDoProduto", "Filial"})
            if (data::Field *f = ds.findField(QLatin1String(c)))
                f->setRequired(false);
    };
    // One handler serves the four details, though they do not share the same columns; findField
    // lets it pass over a name that a dataset lacks.
    const auto livres = [](ClientDataSet &ds) {
        for (const char *c : {"CodigoDoProduto", "CodigoDoProdutoKit", "Sequencia", "Filial", "Cnpj"})
            if (data::Field *f = ds.findField(QLatin1String(c)))
                f->setRequired(false);
    };
    for (ClientDataSet *d : {ClientDataSet_ProdutoEmbalagem, ClientDataSet_ProdutoKit, ClientDataSet_ProdutoFoto, ClientDataSet_ClienteResp})
        d->afterOpen = livres;
    // A new packaging row starts as both smallest and largest unit, with factor 1 and content 1,
    // so a product with a single packaging needs little more than its unit.
    ClientDataSet_ProdutoEmbalagem->onNewRecord = [](ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("UnidadeMinima"))->setValue(QStringLiteral("SIM"));
        ds.fieldByName(QStringLiteral("UnidadeMaxima"))->setValue(QStringLiteral("SIM"));
        ds.fieldByName(QStringLiteral("Fator"))->setValue(1.0);
        ds.fieldByName(QStringLiteral("Conteudo"))->setValue(QStringLiteral("1"));
    };
    // the packaging row's checks before it is posted, as the server checks them again
    ClientDataSet_ProdutoEmbalagem->beforePost = [](ClientDataSet &ds) {
        // A blank barcode takes the unit's code, so a row with unit PC and no barcode is stored
        // with barcode PC. A barcode that was typed is left alone.
        data::Field *barras = ds.fieldByName(QStringLiteral("CodigoDeBarras"));
        if (barras->asString().trimmed().isEmpty())
            barras->setValue(ds.fieldByName(QStringLiteral("Unidade"))->asString());
        const QString erro = erroDaEmbalagem(ds.fieldByName(QStringLiteral("Unidade"))->asString(), ds.fieldByName(QStringLiteral("Fator"))->asFloat(),
                                             ds.fieldByName(QStringLiteral("UnidadeMinima"))->asString());
        // The exception is what stops the post; the message alone would let the row through.
        // salvaEmbalagem catches this type and stays quiet, because the text has already been
        // shown here.
        if (!erro.isEmpty()) {
            ui::showMessage(erro);
            throw data::DataSetError(erro);
        }
    };
    // Deleting a packaging row changes a detail, so the product is put in edit for the change to
    // be saved with it. The removals in deletar pass through here as well.
    ClientDataSet_ProdutoEmbalagem->afterDelete = [this](ClientDataSet &) { poeEmEdicao(); };
    // A row the server refuses shows the server's own message, and the answer for that row is
    // Cancel.
    ClientDataSet_Produto->onReconcileError = [](data::ReconcileEvent &e) {
        ui::showMessage(e.error.message);
        return data::ReconcileAction::Cancel;
    };

    // The four pickers are held in replaceable members, so another caller can answer without a
    // dialog opening. Their contract is that an empty string means nothing was chosen.
    escolheCliente = [] { return shell::ConsultaClienteBasica(QStringLiteral("FANTASIA"), QString(), QStringLiteral("Consulta de Clientes")); };
    escolheGrupo = [this](const QString &f, const QString &c) { return SelecionaGrupoDeProduto(f, c, m_logistica); };
    // The picker hands its choice back through the last argument; codigo starts empty and stays so
    // if nothing is written to it.
    escolheResponsavel = [](const QString &f, const QString &c) {
        QString codigo;
        invoices::EscolheResponsavel(f, c, QString(), codigo);
        return codigo;
    };
    // The two filters match the two suffixes adicionaFoto can read; a format added here needs a
    // branch there as well.
    escolheFoto = [this] {
        return QFileDialog::getOpenFileName(this, QString(), os::dialogStartPath(), u8("JPEG Image File (*.jpg);;Bitmaps (*.bmp)"));
    };

    auto *l = new QVBoxLayout(this);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar_Produto"));
    // The key names in these captions are plain text. The keys themselves are handled in
    // keyPressEvent, so a change to one of them has to be made in both places.
    connect(botao(barra, "ToolButton_Novo", "&Novo F5"), &QToolButton::clicked, this, &TForm_CadastroDeProdutos::novo);
    connect(botao(barra, "ToolButton_Salvar", "&Salvar F6"), &QToolButton::clicked, this, &TForm_CadastroDeProdutos::salvar);
    connect(botao(barra, "ToolButton_Cancelar", "&Cancelar F7"), &QToolButton::clicked, this, &TForm_CadastroDeProdutos::cancelar);
    connect(botao(barra, "ToolButton_Deletar", "Deletar"), &QToolButton::clicked, this, &TForm_CadastroDeProdutos::deletar);
    connect(botao(barra, "ToolButton_Anterior", "F10"), &QToolButton::clicked, this, [this] { ClientDataSet_Produto->prior(); });
    connect(botao(barra, "ToolButton_Proximo", "F11"), &QToolButton::clicked, this, [this] { ClientDataSet_Produto->next(); });
    botao(barra, "ToolButton_Ajuda", "Ajuda");
    connect(botao(barra, "ToolButton_Fechar", "&Fechar"), &QToolButton::clicked, this, &QWidget::close);
    l->addWidget(barra);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    l->addWidget(PageControl);
    // The order of these calls fixes the page numbers used across the class: 0 search, 1 product,
    // 2 packaging, 3 kit. Inserting a page in between would send setCurrentIndex and the tests on
    // the index to the wrong page.
    montaConsulta();
    montaCadastro();
    montaEmbalagem();
    montaKit();
    // the fifth page the screen never shows
    auto *oculta = new QWidget;
    oculta->setObjectName(QStringLiteral("TabSheet_Oculta"));
    PageControl->addTab(oculta, QString());
    PageControl->setTabVisible(4, false);

    // The client's name and the group's path sit in plain boxes that are not bound to a field, so
    // they must be refreshed both when the row changes and when its data does.
    connect(ClientDataSet_Produto, &ClientDataSet::scrolled, this, &TForm_CadastroDeProdutos::mostraProduto);
    connect(ClientDataSet_Produto, &ClientDataSet::dataSetChanged, this, &TForm_CadastroDeProdutos::mostraProduto);
    connect(ClientDataSet_ProdutoFoto, &ClientDataSet::scrolled, this, &TForm_CadastroDeProdutos::mostraFoto);
    connect(ClientDataSet_ProdutoFoto, &ClientDataSet::dataSetChanged, this, &TForm_CadastroDeProdutos::mostraFoto);
    // mostraProduto does nothing while another page is in front, so the product page is brought up
    // to date on arrival. The kit caption depends on the packaging rows, which may have changed
    // since that page was last seen.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            mostraProduto();
        if (i == 3)
            mostraCaptionDoKit();
    });
    resize(980, 640);
}

TForm_CadastroDeProdutos::~TForm_CadastroDeProdutos() = default;

void TForm_CadastroDeProdutos::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The data is opened on the first show alone. The flag is set before the opens, so a later
    // show neither repeats them nor discards a product being edited.
    if (m_aberto)
        return;
    m_aberto = true;
    // The four datasets share one try: when one fails to open, its message is shown, those after
    // it stay closed, and the screen still comes up.
    try {
        ClientDataSet_Produto->open();
        m_unidades->setParam(QStringLiteral("P0"), QStringLiteral("VOLUME"));
        m_unidades->open();
        m_materiais->open();
        m_pickings->setParam(QStringLiteral("P0"), filialDaSessao());
        m_pickings->open();
    } catch (const std::exception &erro) {
        ui::showMessage(QString::fromUtf8(erro.what()));
    }
    // The lookup boxes were built in the constructor, before their lists were open, so they have
    // to read them again now.
    for (auto *c : findChildren<cv::ui::DBLookupComboBox *>())
        c->reloadList();
    PageControl->setCurrentIndex(0);
    Edit_Pesquisa->setFocus();
}

void TForm_CadastroDeProdutos::montaConsulta()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheet_Consulta"));
    auto *l = new QVBoxLayout(p);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(u8("Pesquisar por:"), p));
    ComboBox_PesquisarPor = new QComboBox(p);
    ComboBox_PesquisarPor->setObjectName(QStringLiteral("ComboBox_PesquisarPor"));
    // pesquisar compares the chosen text with the last two entries and takes anything else as a
    // search by description, so a changed caption must be changed there too.
    ComboBox_PesquisarPor->addItems({u8("DESCRIÇÃO"), QStringLiteral("NOSSO CODIGO"), QStringLiteral("CODIGO CLIENTE")});
    linha->addWidget(ComboBox_PesquisarPor);
    Edit_Pesquisa = new QLineEdit(p);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    // Puts what is typed in capitals. setText moves the cursor to the end, so the position is
    // saved and restored; without that, a letter typed in the middle of a word would throw the
    // cursor out of place. setText does not emit textEdited, so the handler does not call itself.
    connect(Edit_Pesquisa, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int pos = Edit_Pesquisa->cursorPosition();
        Edit_Pesquisa->setText(t.toUpper());
        Edit_Pesquisa->setCursorPosition(pos);
    });
    connect(Edit_Pesquisa, &QLineEdit::returnPressed, this, &TForm_CadastroDeProdutos::pesquisar);
    linha->addWidget(Edit_Pesquisa, 1);
    auto *pesquisa = new QPushButton(u8("&Pesquisar"), p);
    pesquisa->setObjectName(QStringLiteral("Button_Pesquisar"));
    connect(pesquisa, &QPushButton::clicked, this, &TForm_CadastroDeProdutos::pesquisar);
    linha->addWidget(pesquisa);
    l->addLayout(linha);
    l->addWidget(shell::CriaGradeConsulta(p, ClientDataSet_Produto,
                                          {{QStringLiteral("Cliente"), QStringLiteral("Cliente"), 140, {}},
                                           {QStringLiteral("NossoCodigo"), QStringLiteral("Codigo do Sistema"), 120, {}},
                                           {QStringLiteral("CodigoDoProdutoCliente"), QStringLiteral("Codigo do Cliente"), 120, {}},
                                           {QStringLiteral("Descricao"), u8("Descrição"), 320, {}},
                                           {QStringLiteral("Estoque"), QStringLiteral("Estoque"), 80, QStringLiteral("#,##0.##")},
                                           {QStringLiteral("Ativo"), QStringLiteral("Ativo"), 50, {}}},
                                          QStringLiteral("DBGrid_Consulta")));
    PageControl->addTab(p, QStringLiteral("Consulta"));
}

void TForm_CadastroDeProdutos::montaCadastro()
{
    ClientDataSet *ds = ClientDataSet_Produto;
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheet_Cadastro"));
    auto *g = new QGridLayout(p);
    auto *f = new QFormLayout;
    // Read-only because this code is given by the server when the product is applied.
    DBEdit_NossoCodigo = edit(p, ds, "NossoCodigo", true);
    f->addRow(u8("Nosso Código"), DBEdit_NossoCodigo);
    DBEdit_CodigoDoProdutoCliente = edit(p, ds, "CodigoDoProdutoCliente");
    DBEdit_CodigoDoProdutoCliente->installEventFilter(this);
    connect(DBEdit_CodigoDoProdutoCliente, &QLineEdit::editingFinished, this, &TForm_CadastroDeProdutos::codigoClienteSaiu);
    f->addRow(QStringLiteral("Codigo Cliente"), DBEdit_CodigoDoProdutoCliente);
    DBEdit_Descricao = edit(p, ds, "Descricao");
    f->addRow(u8("Descrição"), DBEdit_Descricao);
    auto *cliente = new QHBoxLayout;
    // Shows the client's company name, while the product stores the client's CNPJ in the Cliente
    // field. The box is therefore not bound, and is filled by consultaCliente and mostraProduto.
    Edit_Cliente = new QLineEdit(p);
    Edit_Cliente->setObjectName(QStringLiteral("Edit_Cliente"));
    Edit_Cliente->setReadOnly(true);
    cliente->addWidget(Edit_Cliente, 1);
    auto *bc = new QPushButton(QStringLiteral("Consulta de Cliente"), p);
    bc->setObjectName(QStringLiteral("Button_ConsultaCliente"));
    connect(bc, &QPushButton::clicked, this, &TForm_CadastroDeProdutos::consultaCliente);
    cliente->addWidget(bc);
    f->addRow(QStringLiteral("Cliente"), cliente);
    auto *grupo = new QHBoxLayout;
    // Holds the path of the group as readable text. The stored group is a key of three fields,
    // which consultaGrupo writes together.
    Edit_Grupo = new QLineEdit(p);
    Edit_Grupo->setObjectName(QStringLiteral("Edit_Grupo"));
    Edit_Grupo->setReadOnly(true);
    grupo->addWidget(Edit_Grupo, 1);
    auto *bg = new QPushButton(QStringLiteral("Consulta Grupo"), p);
    bg->setObjectName(QStringLiteral("Button_ConsultaGrupo"));
    connect(bg, &QPushButton::clicked, this, &TForm_CadastroDeProdutos::consultaGrupo);
    grupo->addWidget(bg);
    f->addRow(QStringLiteral("Grupo"), grupo);
    auto *material = new cv::ui::DBLookupComboBox(p);
    material->setObjectName(QStringLiteral("DBLookupComboBox_TipoDeMaterial"));
    material->setDataField(ds, QStringLiteral("TipoDeMaterial"));
    material->setListSource(m_materiais, QStringLiteral("TipoDeMaterial"), QStringLiteral("Descricao"));
    f->addRow(QStringLiteral("Tipo de Material"), material);
    auto *mov = new cv::ui::DBComboBox(p);
    mov->setObjectName(QStringLiteral("DBComboBox_Movimentacao"));
    mov->addItems({QStringLiteral("PICKING"), QStringLiteral("ESTOQUE")});
    mov->setDataField(ds, QStringLiteral("Movimentacao"));
    // the picking position beside it, so a PICKING product can be saved at all
    auto *linhaMov = new QHBoxLayout;
    linhaMov->addWidget(mov);
    // Offers the picking positions read for the session's branch. It shows the description and
    // stores the location code in AreaDeColeta, one of the values salvar checks together with
    // Movimentacao.
    auto *area = new cv::ui::DBLookupComboBox(p);
    area->setObjectName(QStringLiteral("DBLookupComboBox_AreaDeColeta"));
    area->setDataField(ds, QStringLiteral("AreaDeColeta"));
    area->setListSource(m_pickings, QStringLiteral("CodigoDeLocalizacao"), QStringLiteral("Descricao"));
    linhaMov->addWidget(new QLabel(QStringLiteral("Picking"), p));
    linhaMov->addWidget(area, 1);
    f->addRow(u8("Movimentação"), linhaMov);
    // The choices are the units of the product's own packaging, so this list changes from product
    // to product and is read again in mostraProduto.
    auto *palete = new cv::ui::DBLookupComboBox(p);
    palete->setObjectName(QStringLiteral("DBLookupComboBox_UnidadePalete"));
    palete->setDataField(ds, QStringLiteral("UnidadePalete"));
    palete->setListSource(m_paletes, QStringLiteral("Unidade"), QStringLiteral("Unidade"));
    f->addRow(QStringLiteral("Unidade Palete"), palete);
    f->addRow(QStringLiteral("Lastro"), edit(p, ds, "Lastro"));
    f->addRow(QStringLiteral("Estoque Atual"), edit(p, ds, "Estoque", true));
    f->addRow(QStringLiteral("Saldo Minimo"), edit(p, ds, "SaldoMinimo"));
    f->addRow(QStringLiteral("Valor Unitario"), edit(p, ds, "ValorUnitario"));
    f->addRow(u8("Classificação Fiscal"), edit(p, ds, "ClassificacaoFiscal"));
    auto *marcas = new QHBoxLayout;
    marcas->addWidget(marca(p, ds, "ProdutoPerecivel", "Produto Perecivel"));
    marcas->addWidget(marca(p, ds, "SujeitoAValidade", "Sujeito a Validade"));
    marcas->addWidget(marca(p, ds, "ImprimeKitNaNf", "Imprime Kit na NF"));
    marcas->addWidget(marca(p, ds, "PossuiLoteProprio", "Lote Próprio"));
    f->addRow(QString(), marcas);
    g->addLayout(f, 0, 0, 2, 1);

    auto *foto = new QVBoxLayout;
    foto->addWidget(new QLabel(QStringLiteral("Foto"), p));
    Image_Foto = new QLabel(p);
    Image_Foto->setObjectName(QStringLiteral("Image_Foto"));
    Image_Foto->setFixedSize(220, 160);
    Image_Foto->setFrameShape(QFrame::Box);
    // The picture is stretched to the fixed 220 x 160 box whatever its proportions, so a large
    // photo cannot push the layout apart.
    Image_Foto->setScaledContents(true);
    foto->addWidget(Image_Foto);
    auto *nf = new QHBoxLayout;
    // The four photo buttons share one handler that picks its action from the end of the object
    // name, so renaming a button changes what it does. The name is copied into the lambda because
    // the loop variable is gone by the time of the click.
    for (const auto &[nome, texto] : {std::pair{"Button_FotoAnterior", "<"}, std::pair{"Button_FotoProxima", ">"},
                                      std::pair{"Button_FotoAdiciona", "+"}, std::pair{"Button_FotoExclui", "-"}}) {
        auto *b = new QPushButton(QLatin1String(texto), p);
        b->setObjectName(QLatin1String(nome));
        nf->addWidget(b);
        const QString n = QLatin1String(nome);
        connect(b, &QPushButton::clicked, this, [this, n] {
            if (n.endsWith(u"Anterior"))
                ClientDataSet_ProdutoFoto->prior();
            else if (n.endsWith(u"Proxima"))
                ClientDataSet_ProdutoFoto->next();
            else if (n.endsWith(u"Adiciona"))
                adicionaFoto();
            else if (!ClientDataSet_ProdutoFoto->isEmpty()) {
                ClientDataSet_ProdutoFoto->remove();
                // With the product not in edit, a photo removed from it is sent to the server at
                // once. During an edit it stays pending and goes with salvar, or is dropped by
                // cancelar.
                if (ClientDataSet_Produto->state() == DataSetState::Browse && ClientDataSet_Produto->changeCount() > 0)
                    ClientDataSet_Produto->applyUpdates(0);
            }
        });
    }
    foto->addLayout(nf);
    g->addLayout(foto, 0, 1);

    auto *resp = new QVBoxLayout;
    resp->addWidget(new QLabel(QStringLiteral("Responsaveis"), p));
    resp->addWidget(shell::CriaGradeConsulta(p, ClientDataSet_ClienteResp, {{QStringLiteral("Responsavel"), QStringLiteral("Responsavel"), 200, {}}},
                                             QStringLiteral("DBGrid_Responsaveis")));
    auto *nr = new QHBoxLayout;
    auto *ra = new QPushButton(QStringLiteral("+"), p);
    ra->setObjectName(QStringLiteral("Button_ResponsavelAdiciona"));
    connect(ra, &QPushButton::clicked, this, &TForm_CadastroDeProdutos::adicionaResponsavel);
    auto *re = new QPushButton(QStringLiteral("-"), p);
    re->setObjectName(QStringLiteral("Button_ResponsavelExclui"));
    connect(re, &QPushButton::clicked, this, &TForm_CadastroDeProdutos::excluiResponsavel);
    nr->addWidget(ra);
    nr->addWidget(re);
    resp->addLayout(nr);
    g->addLayout(resp, 1, 1);
    // the person's name shown in the grid
    ClientDataSet_ClienteResp->beforeOpen = [this](ClientDataSet &ds) {
        // The name is not a column of the persons' rows, so a calculated field is added before the
        // dataset opens. The test keeps a later opening from adding it twice.
        if (!ds.findField(QStringLiteral("Responsavel")))
            ds.addField(data::FieldDef{QStringLiteral("Responsavel"), data::FieldType::String, 60}, data::FieldKind::Calculated);
    };
    ClientDataSet_ClienteResp->onCalcFields = [this](ClientDataSet &ds) {
        // The name is queried whenever a row is calculated, so a long list costs one server query
        // per row. The person is identified by client, branch and code together, and an unknown
        // one shows as null.
        const data::DataPacket r = registers::consulta(m_logistica, u8(sql::NomeDoResponsavel),
                                                       {par("P0", ds.fieldByName(QStringLiteral("Cnpj"))->asString()),
                                                        par("P1", ds.fieldByName(QStringLiteral("Filial"))->asString()),
                                                        par("P2", ds.fieldByName(QStringLiteral("CodigoDoResponsavel"))->asString())});
        ds.fieldByName(QStringLiteral("Responsavel"))->setValue(r.rows.isEmpty() ? QVariant() : r.rows.first().value(0));
    };
    PageControl->addTab(p, QStringLiteral("Cadastro"));
}

void TForm_CadastroDeProdutos::montaEmbalagem()
{
    ClientDataSet *ds = ClientDataSet_ProdutoEmbalagem;
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheet_Embalagem"));
    auto *l = new QVBoxLayout(p);
    auto *barra = new QToolBar(p);
    barra->setObjectName(QStringLiteral("ToolBar_Embalagem"));
    barra->setWindowTitle(QStringLiteral("Embalagem"));
    connect(botao(barra, "ToolButton_EmbalagemNovo", "Novo"), &QToolButton::clicked, this, &TForm_CadastroDeProdutos::novaEmbalagem);
    connect(botao(barra, "ToolButton_EmbalagemDeletar", "Deletar"), &QToolButton::clicked, this, [this] {
        if (!ClientDataSet_ProdutoEmbalagem->isEmpty())
            ClientDataSet_ProdutoEmbalagem->remove();
    });
    connect(botao(barra, "ToolButton_EmbalagemSalvar", "Salvar"), &QToolButton::clicked, this, &TForm_CadastroDeProdutos::salvaEmbalagem);
    // This cancel is the screen's own, so it drops the pending changes of the product too, not
    // just the packaging row.
    connect(botao(barra, "ToolButton_EmbalagemCancelar", "Cancelar"), &QToolButton::clicked, this, &TForm_CadastroDeProdutos::cancelar);
    l->addWidget(barra);
    l->addWidget(shell::CriaGradeConsulta(p, ds,
                                          {{QStringLiteral("Unidade"), QStringLiteral("Unidade"), 80, {}},
                                           {QStringLiteral("Conteudo"), QStringLiteral("Conteudo"), 160, {}},
                                           {QStringLiteral("Cubagem"), QStringLiteral("Cubagem"), 90, QStringLiteral("#0.000")},
                                           {QStringLiteral("PesoCubadoRodoviario"), QStringLiteral("Cubagem Rodoviario"), 120, QStringLiteral("#0.000")},
                                           {QStringLiteral("PesoCubadoAereo"), QStringLiteral("Cubagem Aereo"), 110, QStringLiteral("#0.000")},
                                           {QStringLiteral("Fator"), QStringLiteral("Fator"), 70, QStringLiteral("#0.##")}},
                                          QStringLiteral("DBGrid_Embalagem")));
    auto *g = new QGridLayout;
    auto *unidade = new cv::ui::DBLookupComboBox(p);
    unidade->setObjectName(QStringLiteral("DBLookupComboBox_Unidade"));
    unidade->setDataField(ds, QStringLiteral("Unidade"));
    unidade->setListSource(m_unidades, QStringLiteral("UnidadeDeMedida"), QStringLiteral("Descricao"));
    int i = 0;
    // Places label and control pairs four to a row, counting in i. Altura is the seventh call, so
    // i = 6: row 6 / 4 = 1, label in column (6 % 4) * 2 = 4 and control in column 5. The order of
    // the calls is the order on the screen.
    const auto poe = [&](const QString &rotulo, QWidget *w) {
        g->addWidget(new QLabel(rotulo, p), i / 4, (i % 4) * 2);
        g->addWidget(w, i / 4, (i % 4) * 2 + 1);
        ++i;
    };
    poe(QStringLiteral("Unidade"), unidade);
    poe(QStringLiteral("Conteudo"), edit(p, ds, "Conteudo"));
    poe(QStringLiteral("Codigo de Barras"), edit(p, ds, "CodigoDeBarras"));
    poe(QStringLiteral("EAN 13"), edit(p, ds, "Ean13"));
    poe(QStringLiteral("Peso Bruto"), edit(p, ds, "PesoBruto"));
    poe(QStringLiteral("Peso Liquido"), edit(p, ds, "PesoLiquido"));
    DBEdit_Altura = edit(p, ds, "Altura");
    DBEdit_Largura = edit(p, ds, "Largura");
    DBEdit_Comprimento = edit(p, ds, "Comprimento");
    DBEdit_Cubagem = edit(p, ds, "Cubagem");
    // Leaving one of the three measures recomputes the volume and the weights derived from it. A
    // volume typed by hand recomputes the weights alone, so it is not overwritten by the measures.
    for (cv::ui::DBEdit *m : {DBEdit_Altura, DBEdit_Largura, DBEdit_Comprimento})
        connect(m, &QLineEdit::editingFinished, this, &TForm_CadastroDeProdutos::medidaSaiu);
    connect(DBEdit_Cubagem, &QLineEdit::editingFinished, this, &TForm_CadastroDeProdutos::calculaPesosCubados);
    poe(QStringLiteral("Altura"), DBEdit_Altura);
    poe(QStringLiteral("Largura"), DBEdit_Largura);
    poe(QStringLiteral("Comprimento"), DBEdit_Comprimento);
    poe(QStringLiteral("Cubagem"), DBEdit_Cubagem);
    poe(QStringLiteral("Cubagem Rodoviario"), edit(p, ds, "PesoCubadoRodoviario"));
    poe(QStringLiteral("Cubagem Aereo"), edit(p, ds, "PesoCubadoAereo"));
    poe(QStringLiteral("Fator"), edit(p, ds, "Fator"));
    poe(QStringLiteral("Fator Unidade"), edit(p, ds, "FatorUnidade"));
    auto *minima = new cv::ui::DBComboBox(p);
    minima->setObjectName(QStringLiteral("DBComboBox_UnidadeMinima"));
    minima->addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    minima->setDataField(ds, QStringLiteral("UnidadeMinima"));
    // activated comes from a user's choice and not from a value set by the program, so showing a
    // stored row does not rewrite its factor. Choosing SIM sets the unit factor to 1; choosing NAO
    // leaves it alone.
    connect(minima, &QComboBox::activated, this, [this, minima] {
        if (minima->currentText() == u"SIM" && ClientDataSet_ProdutoEmbalagem->isEditing())
            ClientDataSet_ProdutoEmbalagem->fieldByName(QStringLiteral("FatorUnidade"))->setValue(1.0);
    });
    poe(QStringLiteral("Unidade Minima"), minima);
    auto *maxima = new cv::ui::DBComboBox(p);
    maxima->setObjectName(QStringLiteral("DBComboBox_UnidadeMaxima"));
    maxima->addItems({QStringLiteral("SIM"), QStringLiteral("NAO")});
    maxima->setDataField(ds, QStringLiteral("UnidadeMaxima"));
    poe(QStringLiteral("Unidade Maxima"), maxima);
    l->addLayout(g);
    PageControl->addTab(p, QStringLiteral("Embalagem"));
}

void TForm_CadastroDeProdutos::montaKit()
{
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabSheet_Kit"));
    auto *l = new QVBoxLayout(p);
    Label_Kit = new QLabel(u8("Produtos Utilizados para a Fabrição de 1"), p);
    Label_Kit->setObjectName(QStringLiteral("Label_Kit"));
    l->addWidget(Label_Kit);
    auto *linha = new QHBoxLayout;
    // Makes a labelled box that is not bound to a field. What is typed for a kit part stays in
    // these boxes until incluiNoKit turns it into a row, so nothing is pending before that.
    const auto caixa = [&](const char *nome, const char *rotulo) {
        linha->addWidget(new QLabel(u8(rotulo), p));
        auto *e = new QLineEdit(p);
        e->setObjectName(QLatin1String(nome));
        linha->addWidget(e);
        return e;
    };
    Edit_CodigoKit = caixa("Edit_CodigoKit", "Codigo");
    connect(Edit_CodigoKit, &QLineEdit::editingFinished, this, &TForm_CadastroDeProdutos::codigoDoComponenteMudou);
    auto *procura = new QPushButton(u8("Pesquisa Produto por Descrição"), p);
    procura->setObjectName(QStringLiteral("Button_PesquisaProduto"));
    connect(procura, &QPushButton::clicked, this, [this] {
        QString descricao, codigo;
        // An empty code after the picker returns means nothing was chosen, and the part already
        // typed stays.
        SelecionaProdutoDoKit(descricao, QString(), codigo, m_logistica);
        if (codigo.isEmpty())
            return;
        Edit_CodigoKit->setText(codigo);
        // Text set by the program does not emit editingFinished, so the lookup has to be started
        // by hand or the description and units would stay those of the former part.
        codigoDoComponenteMudou();
    });
    linha->addWidget(procura);
    Edit_DescricaoKit = caixa("Edit_DescricaoKit", "Descrição");
    Edit_DescricaoKit->setReadOnly(true);
    linha->addWidget(new QLabel(QStringLiteral("Unid"), p));
    ComboBox_UnidadeKit = new QComboBox(p);
    ComboBox_UnidadeKit->setObjectName(QStringLiteral("ComboBox_UnidadeKit"));
    linha->addWidget(ComboBox_UnidadeKit);
    Edit_QuantidadeKit = caixa("Edit_QuantidadeKit", "Qtde");
    Edit_NotaKit = caixa("Edit_NotaKit", "Nota Fiscal");
    auto *inclui = new QPushButton(QStringLiteral("Incluir"), p);
    inclui->setObjectName(QStringLiteral("Button_Incluir"));
    connect(inclui, &QPushButton::clicked, this, &TForm_CadastroDeProdutos::incluiNoKit);
    linha->addWidget(inclui);
    l->addLayout(linha);
    QTableView *grade = shell::CriaGradeConsulta(p, ClientDataSet_ProdutoKit,
                                                 {{QStringLiteral("CodigoDoProdutoUtilizado"), QStringLiteral("Codigo"), 100, {}},
                                                  {QStringLiteral("Descricao"), u8("Descrição"), 260, {}},
                                                  {QStringLiteral("Quantidade"), QStringLiteral("Qdade"), 70, QStringLiteral("#,##0.###")},
                                                  {QStringLiteral("Unidade"), QStringLiteral("Unid"), 50, {}},
                                                  {QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 90, {}},
                                                  {QStringLiteral("Emissao"), u8("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                                  {QStringLiteral("QuantidadeDaNota"), QStringLiteral("Qdade NF"), 70, {}},
                                                  {QStringLiteral("TotalDaNota"), QStringLiteral("Total NF"), 80, QStringLiteral("#,##0.00")}},
                                                 QStringLiteral("DBGrid_Kit"));
    grade->installEventFilter(this);
    l->addWidget(grade);
    PageControl->addTab(p, QStringLiteral("Montagem de Kit"));
}

// Looks at the product row alone; a packaging row being edited does not count, which is why salvar
// and cancelar ask that dataset separately.
bool TForm_CadastroDeProdutos::emEdicao() { return ClientDataSet_Produto->isEditing(); }

// The client and group buttons, a packaging change or a photo start an edit (a stored product)
// or an insert (no code yet) themselves.
void TForm_CadastroDeProdutos::poeEmEdicao()
{
    // Calling this twice is harmless: a product already in edit is left as it is, so a method can
    // call it before a change without knowing the state. The insert goes through novo, which also
    // brings the product page to the front, so a caller that wants another page must select it
    // afterwards.
    if (emEdicao())
        return;
    if (ClientDataSet_Produto->isEmpty() || ClientDataSet_Produto->fieldByName(QStringLiteral("CodigoDoProduto"))->asString().trimmed().isEmpty())
        novo();
    else
        ClientDataSet_Produto->edit();
}

void TForm_CadastroDeProdutos::novo()
{
    // The page is changed before the append so that the refreshes set off by the new row already
    // find the product page in front.
    PageControl->setCurrentIndex(1);
    ClientDataSet_Produto->append();
    ClientDataSet *ds = ClientDataSet_Produto;
    ds->fieldByName(QStringLiteral("Filial"))->setValue(filialDaSessao());
    // The stock shown starts at zero and the four marks at NAO, so a new product does not reach
    // the server with these fields null.
    ds->fieldByName(QStringLiteral("Estoque"))->setValue(0.0);
    for (const char *c : {"ProdutoPerecivel", "PossuiLoteProprio", "SujeitoAValidade", "ImprimeKitNaNf"})
        ds->fieldByName(QLatin1String(c))->setValue(QStringLiteral("NAO"));
    // These two boxes are not bound to the dataset and would go on showing the previous product's
    // client and group.
    Edit_Cliente->clear();
    Edit_Grupo->clear();
    DBEdit_NossoCodigo->setFocus();
}

void TForm_CadastroDeProdutos::salvar()
{
    // F6 and a click on the tool button need not take the focus from the box being typed in, so
    // its text may not be in the field yet. It is committed first, or the checks and the save
    // would work on the old value.
    for (auto *c : findChildren<QWidget *>())
        if (auto *d = cv::ui::DataControl::of(c); d && c->hasFocus())
            d->commitOrReport();
    if (DBEdit_CodigoDoProdutoCliente->text().trimmed().isEmpty()) {
        ui::showMessage(u8("Digite o código do cliente!"));
        PageControl->setCurrentIndex(1);
        DBEdit_CodigoDoProdutoCliente->setFocus();
        return;
    }
    if (DBEdit_Descricao->text().trimmed().isEmpty()) {
        ui::showMessage(u8("Digite a descrição do produto!"));
        PageControl->setCurrentIndex(1);
        DBEdit_Descricao->setFocus();
        return;
    }
    // An open packaging row is posted before the count, so a first packaging just typed is enough
    // for the product. Posting it also runs the barcode rule and the checks in beforePost.
    if (ClientDataSet_ProdutoEmbalagem->isEditing())
        ClientDataSet_ProdutoEmbalagem->post();
    if (ClientDataSet_ProdutoEmbalagem->isEmpty()) {
        ui::showMessage(u8("Adicione a embalagem do produto!"));
        PageControl->setCurrentIndex(2);
        return;
    }
    // The product may not be in edit, for example when nothing was changed, and post needs a row
    // being edited.
    poeEmEdicao();
    ClientDataSet *ds = ClientDataSet_Produto;
    const QStringList pendencias = pendenciasDoProduto(ds->fieldByName(QStringLiteral("Cliente"))->asString(),
                                                       ds->fieldByName(QStringLiteral("Descricao"))->asString(),
                                                       ds->fieldByName(QStringLiteral("Movimentacao"))->asString(),
                                                       ds->fieldByName(QStringLiteral("AreaDeColeta"))->asString());
    // The remaining rules are gathered in one list, so the user sees what is missing in a single
    // message. The product stays in edit with what was typed.
    if (!pendencias.isEmpty()) {
        ui::messageBox(mensagemCadastroNaoEfetuado(pendencias), QStringLiteral("Atenção"), ui::MessageButtons::Ok, ui::MessageIcon::Information);
        return;
    }
    ds->post();
    // NossoCodigo and the code come from the server with the applied row
    try {
        // Zero means no row was refused, and the row now carries the code the server gave. After a
        // refusal ProdutoCorrente keeps the former code, so cancelar can still go back to the last
        // stored product.
        if (ds->applyUpdates(0) == 0)
            ProdutoCorrente = ds->fieldByName(QStringLiteral("CodigoDoProduto"))->asString().trimmed();
    } catch (const std::exception &erro) {
        ui::showMessage(QString::fromUtf8(erro.what()));
    }
    mostraProduto();
}

// Points the product dataset at the query by code, so a list found by pesquisar gives way to this
// one product. The controls are held still while the dataset is closed; the catch lets the code
// reach enableControls even if the open fails, or the screen would stay frozen.
void TForm_CadastroDeProdutos::reabre(const QString &codigo)
{
    ClientDataSet *ds = ClientDataSet_Produto;
    ds->disableControls();
    ds->close();
    ds->setCommandText(u8(sql::ProdutoPorCodigo));
    ds->setParam(QStringLiteral("P0"), filialDaSessao());
    ds->setParam(QStringLiteral("P1"), codigo);
    try {
        ds->open();
    } catch (const std::exception &erro) {
        ui::showMessage(QString::fromUtf8(erro.what()));
    }
    ds->enableControls();
}

// Works from the inside out: the open packaging row, then the product row, then the changes
// already posted but not yet applied. Kit parts, photos and persons are posted as soon as they are
// added, so it is cancelUpdates that takes them back. The reload then shows what the server holds.
void TForm_CadastroDeProdutos::cancelar()
{
    if (ClientDataSet_ProdutoEmbalagem->isEditing())
        ClientDataSet_ProdutoEmbalagem->cancel();
    if (ClientDataSet_Produto->isEditing())
        ClientDataSet_Produto->cancel();
    ClientDataSet_Produto->cancelUpdates();
    reabre(ProdutoCorrente);
    mostraProduto();
}

void TForm_CadastroDeProdutos::deletar()
{
    if (!ClientDataSet_Produto->active() || ClientDataSet_Produto->isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Deseja Excluir este produto?")))
        return;
    // the packaging, kit, photos and persons go in the same delta as the product
    for (ClientDataSet *d : {ClientDataSet_ProdutoEmbalagem, ClientDataSet_ProdutoKit, ClientDataSet_ProdutoFoto, ClientDataSet_ClienteResp}) {
        // Each removal leaves a shorter dataset, so the loop ends when it is empty and needs no
        // step to the next row. The details are emptied while the product row is still there,
        // because they hang on it.
        d->first();
        while (!d->isEmpty())
            d->remove();
    }
    ClientDataSet_Produto->remove();
    try {
        // By now the rows are gone from the local data, so both a refused deletion and a failed
        // call read the product again; otherwise the screen would show as deleted what the server
        // still has.
        if (ClientDataSet_Produto->applyUpdates(0) != 0)
            reabre(ProdutoCorrente);
    } catch (const std::exception &erro) {
        ui::showMessage(QString::fromUtf8(erro.what()));
        reabre(ProdutoCorrente);
    }
}

void TForm_CadastroDeProdutos::pesquisar()
{
    const QString texto = Edit_Pesquisa->text().trimmed();
    if (texto.isEmpty())
        return;
    const QString por = ComboBox_PesquisarPor->currentText();
    // Chooses the query from the caption. The choice is kept as a pointer to the constant, and the
    // next statement compares that pointer and not the text.
    const char *sqlTexto = por == u"NOSSO CODIGO" ? sql::ProdutoPorNossoCodigo
                           : por == u"CODIGO CLIENTE" ? sql::ProdutoPorCodigoCliente : sql::ProdutoPorDescricao;
    // A description is matched by its beginning: PARAF becomes PARAF%. Wildcards typed by the user
    // are escaped first so that they count as ordinary characters. The two code searches pass the
    // text as it was typed.
    const QString p1 = sqlTexto == sql::ProdutoPorDescricao ? shell::EscapaLike(texto) + u'%' : texto;
    ClientDataSet *ds = ClientDataSet_Produto;
    ds->close();
    ds->setCommandText(u8(sqlTexto));
    ds->setParam(QStringLiteral("P0"), filialDaSessao());
    ds->setParam(QStringLiteral("P1"), p1);
    if (!shell::AbreConsulta(*ds, u8(sqlTexto), {par("P0", filialDaSessao()), par("P1", p1)}))
        return;
    if (ds->isEmpty()) {
        ui::showMessage(QStringLiteral("Produto não Encontrado."));
        Edit_Pesquisa->setFocus();
        return;
    }
    // The first product found becomes the one cancelar returns to, even before the product page is
    // opened.
    ProdutoCorrente = ds->fieldByName(QStringLiteral("CodigoDoProduto"))->asString().trimmed();
}

void TForm_CadastroDeProdutos::mostraProduto()
{
    ClientDataSet *ds = ClientDataSet_Produto;
    // The refresh below asks the server several things, so it is skipped while the product page is
    // not in front; moving through the search grid then costs no queries. An empty dataset still
    // clears the group box.
    if (!ds->active() || ds->isEmpty() || PageControl->currentIndex() != 1) {
        if (ds->active() && ds->isEmpty())
            Edit_Grupo->clear();
        return;
    }
    const QString cliente = ds->fieldByName(QStringLiteral("Cliente"))->asString().trimmed();
    const data::DataPacket r = cliente.isEmpty() ? data::DataPacket()
                                                 : registers::consulta(m_logistica, u8(sql::RazaoSocialDoCliente), {par("P0", cliente)});
    Edit_Cliente->setText(r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString().trimmed());
    const QString gf = ds->fieldByName(QStringLiteral("GrupoFilial"))->asString().trimmed();
    const QString gc = ds->fieldByName(QStringLiteral("GrupoCnpj"))->asString().trimmed();
    const QString gcod = ds->fieldByName(QStringLiteral("GrupoCodigo"))->asString().trimmed();
    // The group is identified by branch, client and code, and without one of the three there is no
    // path to look up.
    if (!gf.isEmpty() && !gc.isEmpty() && !gcod.isEmpty())
        Edit_Grupo->setText(caminhoDoGrupo(gcod, [&](const QString &codigo) -> std::optional<std::pair<QString, QString>> {
            // Answers the path builder for one group code at a time. Branch and client stay those
            // of the product, so the path cannot run into another client's groups. A missing row
            // is reported as nullopt.
            const data::DataPacket g = registers::consulta(m_logistica, u8(sql::GrupoDoProduto), {par("P0", gf), par("P1", gc), par("P2", codigo)});
            if (g.rows.isEmpty())
                return std::nullopt;
            return std::pair{g.rows.first().value(0).toString(), g.rows.first().value(1).toString()};
        }));
    else
        Edit_Grupo->clear();
    // the pallet unit offers the product's own packaging units, in row order
    data::DataPacket unidades;
    // The pallet list is built as a one-column packet under the name the lookup box expects. With
    // the packaging closed it stays empty, and setData then clears the units of the product shown
    // before.
    unidades.fields = {data::FieldDef{QStringLiteral("Unidade"), data::FieldType::String, 10}};
    ClientDataSet *e = ClientDataSet_ProdutoEmbalagem;
    if (e->active())
        for (int i = 0; i < e->recordCount(); ++i)
            unidades.rows.append({e->valueAt(i, e->fieldByName(QStringLiteral("Unidade")))});
    m_paletes->setData(unidades);
    for (auto *c : findChildren<cv::ui::DBLookupComboBox *>(QStringLiteral("DBLookupComboBox_UnidadePalete")))
        c->reloadList();
    // During an edit the remembered code must stay that of the stored product: a row just appended
    // has a blank code, and taking it would leave cancelar nothing to return to.
    if (!emEdicao())
        ProdutoCorrente = ds->fieldByName(QStringLiteral("CodigoDoProduto"))->asString().trimmed();
    mostraFoto();
}

void TForm_CadastroDeProdutos::mostraFoto()
{
    ClientDataSet *f = ClientDataSet_ProdutoFoto;
    if (!f->active() || f->isEmpty()) {
        Image_Foto->clear();
        return;
    }
    // The image format is not named, so Qt recognises it from the bytes. Data it cannot read gives
    // an empty picture and not the photo of the previous row.
    QPixmap p;
    p.loadFromData(f->fieldByName(QStringLiteral("Foto"))->asBytes());
    Image_Foto->setPixmap(p);
}

void TForm_CadastroDeProdutos::mostraCaptionDoKit()
{
    ClientDataSet *e = ClientDataSet_ProdutoEmbalagem;
    QString unidade;
    // If several packaging rows are marked as the smallest unit, the last of them names the
    // caption, since the loop does not stop at the first.
    if (e->active())
        for (int i = 0; i < e->recordCount(); ++i)
            if (e->valueAt(i, e->fieldByName(QStringLiteral("UnidadeMinima"))).toString().trimmed() == u"SIM")
                unidade = e->valueAt(i, e->fieldByName(QStringLiteral("Unidade"))).toString().trimmed();
    // Keeps the first letter and lowers the rest, so CAIXA is shown as Caixa. Without a smallest
    // unit the caption simply ends after the 1.
    const QString u = unidade.isEmpty() ? QString() : unidade.left(1) + unidade.mid(1).toLower();
    Label_Kit->setText(u8("Produtos Utilizados para a Fabrição de 1 ") + u);
}

void TForm_CadastroDeProdutos::consultaCliente()
{
    const QString cnpj = escolheCliente();
    if (cnpj.trimmed().isEmpty()) {
        Edit_Cliente->clear();
        return;
    }
    // The edit starts after the choice, so closing the picker without one does not put the product
    // in edit.
    poeEmEdicao();
    ClientDataSet_Produto->fieldByName(QStringLiteral("Cliente"))->setValue(cnpj.trimmed());
    const data::DataPacket r = registers::consulta(m_logistica, u8(sql::RazaoSocialDoCliente), {par("P0", cnpj.trimmed())});
    Edit_Cliente->setText(r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString().trimmed());
}

void TForm_CadastroDeProdutos::consultaGrupo()
{
    // Here the edit comes before the picker, because the picker needs the product's branch and
    // client, and on an empty screen it is novo that fills the branch.
    poeEmEdicao();
    ClientDataSet *ds = ClientDataSet_Produto;
    const QString filial = ds->fieldByName(QStringLiteral("Filial"))->asString().trimmed();
    const QString cliente = ds->fieldByName(QStringLiteral("Cliente"))->asString().trimmed();
    const QString codigo = escolheGrupo(filial, cliente);
    if (codigo.isEmpty())
        return;
    // The three key fields are written together, since mostraProduto needs them all to rebuild the
    // path shown in the box. The client stored here is the one whose groups were offered.
    ds->fieldByName(QStringLiteral("GrupoFilial"))->setValue(filial);
    ds->fieldByName(QStringLiteral("GrupoCnpj"))->setValue(cliente);
    ds->fieldByName(QStringLiteral("GrupoCodigo"))->setValue(codigo);
    mostraProduto();
}

void TForm_CadastroDeProdutos::codigoClienteSaiu()
{
    // Only a product being inserted is checked. For a stored one the query could find the product
    // itself and report it as a repetition.
    if (ClientDataSet_Produto->state() != DataSetState::Insert)
        return;
    const QString codigo = DBEdit_CodigoDoProdutoCliente->text().trimmed();
    if (codigo.isEmpty())
        return;
    const data::DataPacket r = registers::consulta(m_logistica, u8(sql::CodigoDoClienteRepetido),
                                                   {par("CodigoDoProdutoCliente", codigo), par("Filial", filialDaSessao())});
    if (r.rows.isEmpty())
        return;
    const data::Row &row = r.rows.first();
    ui::showMessage(u8("Já existe um Produto cadastrado com este Código de Cliente! Filial: ") + row.value(1).toString().trimmed()
                    + QStringLiteral(" Produto: ") + row.value(0).toString().trimmed() + QStringLiteral(" Cliente: ")
                    + row.value(2).toString().trimmed());
    // The focus goes back to the code so that it can be corrected; the typed text is kept.
    DBEdit_CodigoDoProdutoCliente->setFocus();
}

void TForm_CadastroDeProdutos::novaEmbalagem()
{
    // The order matters: poeEmEdicao may call novo, which selects the product page, so the
    // packaging page is chosen after it. The append comes last, when there is a product row for
    // the packaging to belong to.
    poeEmEdicao();
    PageControl->setCurrentIndex(2);
    ClientDataSet_ProdutoEmbalagem->append();
}

// Posts the row into the product's pending changes; it reaches the server when salvar applies
// them. The catch keeps a refused row from throwing out of a button's click handler.
void TForm_CadastroDeProdutos::salvaEmbalagem()
{
    if (!ClientDataSet_ProdutoEmbalagem->isEditing())
        return;
    try {
        ClientDataSet_ProdutoEmbalagem->post();
    } catch (const data::DataSetError &) {
        // the message was shown; the row stays in edit with what was typed
    }
}

void TForm_CadastroDeProdutos::medidaSaiu()
{
    ClientDataSet *e = ClientDataSet_ProdutoEmbalagem;
    if (!e->isEditing())
        return;
    // The handler runs when one box is left, but the volume needs the three measures, so they are
    // all written to their fields before being read.
    for (cv::ui::DBEdit *m : {DBEdit_Altura, DBEdit_Largura, DBEdit_Comprimento})
        cv::ui::DataControl::of(m)->commitOrReport();
    const std::optional<double> c = cubagemDe(e->fieldByName(QStringLiteral("Largura"))->asFloat(), e->fieldByName(QStringLiteral("Altura"))->asFloat(),
                                              e->fieldByName(QStringLiteral("Comprimento"))->asFloat());
    // Without a result from the measures the volume stays as it is, so a volume typed by hand
    // survives incomplete measures.
    if (!c)
        return;
    e->fieldByName(QStringLiteral("Cubagem"))->setValue(*c);
    // A value set in the field does not emit the box's editingFinished, so the weights must be
    // recomputed from here.
    calculaPesosCubados();
}

void TForm_CadastroDeProdutos::calculaPesosCubados()
{
    ClientDataSet *e = ClientDataSet_ProdutoEmbalagem;
    // A null volume is told apart from zero: null leaves the two weights alone, while zero is
    // passed on to the formulas.
    if (!e->isEditing() || e->fieldByName(QStringLiteral("Cubagem"))->isNull())
        return;
    const double c = e->fieldByName(QStringLiteral("Cubagem"))->asFloat();
    e->fieldByName(QStringLiteral("PesoCubadoRodoviario"))->setValue(pesoCubadoRodoviario(c));
    e->fieldByName(QStringLiteral("PesoCubadoAereo"))->setValue(pesoCubadoAereo(c));
}

void TForm_CadastroDeProdutos::codigoDoComponenteMudou()
{
    const QString codigo = Edit_CodigoKit->text().trimmed();
    // leaving the box again without changing the code reads nothing
    if (codigo.isEmpty() || codigo == m_componenteLido)
        return;
    // The code is remembered before the lookup, even if it is then refused. The refusals below put
    // the focus back in this box, and leaving it again unchanged would otherwise repeat the
    // message.
    m_componenteLido = codigo;
    ClientDataSet *ds = ClientDataSet_Produto;
    // The product's client goes into the query along with the code, so a part that exists but
    // belongs to another client comes back as no row and gets that message.
    const data::DataPacket r = registers::consulta(m_logistica, u8(sql::ComponenteDoKit),
                                                   {par("P0", codigo), par("P1", ds->fieldByName(QStringLiteral("Cliente"))->asString())});
    if (r.rows.isEmpty()) {
        Edit_DescricaoKit->clear();
        ui::showMessage(u8(MsgKitDeOutroCliente));
        Edit_CodigoKit->setFocus();
        return;
    }
    // A kit may not contain itself. A new product has no code yet, so this test cannot match
    // before the first save.
    if (codigo == ds->fieldByName(QStringLiteral("CodigoDoProduto"))->asString().trimmed()) {
        ui::showMessage(u8(MsgKitDeSiMesmo));
        Edit_QuantidadeKit->setText(QStringLiteral("0"));
        Edit_CodigoKit->setFocus();
        return;
    }
    if (ClientDataSet_ProdutoKit->locate(QStringLiteral("CodigoDoProdutoUtilizado"), codigo)) {
        ui::showMessage(u8("O Produto já foi escolhido"));
        // The zero also works as a lock: incluiNoKit refuses quantities that are not above zero,
        // so the repeated part is not added by simply pressing Incluir.
        Edit_QuantidadeKit->setText(QStringLiteral("0"));
        Edit_CodigoKit->setFocus();
        return;
    }
    Edit_DescricaoKit->setText(r.rows.first().value(2).toString().trimmed());
    // The units are emptied and read again for this part, so a unit belonging to the former one
    // cannot be chosen.
    ComboBox_UnidadeKit->clear();
    for (const auto &u : registers::consulta(m_logistica, u8(sql::UnidadesDoProduto), {par("P0", codigo)}).rows)
        ComboBox_UnidadeKit->addItem(u.value(0).toString().trimmed());
    Edit_QuantidadeKit->setFocus();
}

void TForm_CadastroDeProdutos::incluiNoKit()
{
    // Text that is not a number counts as 0 and is refused with the same message as zero or a
    // negative quantity. Writing the test as not greater than zero also turns away a NaN, which a
    // test for <= 0 would let through.
    const double quantidade = text::parseNumber(Edit_QuantidadeKit->text().trimmed()).value_or(0);
    if (!(quantidade > 0)) {
        ui::showMessage(u8(MsgQuantidadeInvalida));
        Edit_QuantidadeKit->setFocus();
        return;
    }
    // The product is in edit before the kit row is appended, so the new part is saved or cancelled
    // together with it.
    poeEmEdicao();
    ClientDataSet *k = ClientDataSet_ProdutoKit;
    k->append();
    // For a product not yet saved this code is blank. The row can still be posted because the
    // required flag of this field was lifted when the dataset opened.
    k->fieldByName(QStringLiteral("CodigoDoProdutoKit"))->setValue(ClientDataSet_Produto->fieldByName(QStringLiteral("CodigoDoProduto"))->asString());
    k->fieldByName(QStringLiteral("CodigoDoProdutoUtilizado"))->setValue(Edit_CodigoKit->text().trimmed());
    k->fieldByName(QStringLiteral("Quantidade"))->setValue(quantidade);
    k->fieldByName(QStringLiteral("Unidade"))->setValue(ComboBox_UnidadeKit->currentText());
    k->fieldByName(QStringLiteral("Descricao"))->setValue(Edit_DescricaoKit->text());
    // The date comes from this computer's clock, and is set whether or not an invoice number was
    // typed.
    k->fieldByName(QStringLiteral("Emissao"))->setValue(QDateTime::currentDateTime());
    // A blank number leaves the field null instead of storing empty text.
    if (!Edit_NotaKit->text().trimmed().isEmpty())
        k->fieldByName(QStringLiteral("NotaFiscal"))->setValue(Edit_NotaKit->text().trimmed());
    k->post();
    for (QLineEdit *e : {Edit_CodigoKit, Edit_DescricaoKit, Edit_QuantidadeKit, Edit_NotaKit})
        e->clear();
    // Forgetting the last code lets the same one be looked up again; otherwise typing it after an
    // inclusion would read nothing and leave the description and units empty.
    m_componenteLido.clear();
    ComboBox_UnidadeKit->clear();
    Edit_CodigoKit->setFocus();
}

void TForm_CadastroDeProdutos::adicionaFoto()
{
    const QString arquivo = escolheFoto();
    if (arquivo.isEmpty())
        return;
    // The suffix picks the decoder, in capitals or not: foto.jpg and FOTO.JPG are both read as
    // JPEG. Another suffix, .jpeg included, leaves the image null and ends in the message below,
    // as does a file whose content cannot be decoded.
    const QString ext = QFileInfo(arquivo).suffix().toUpper();
    QImage imagem;
    if (ext == u"JPG")
        imagem.load(arquivo, "JPEG");
    else if (ext == u"BMP")
        imagem.load(arquivo, "BMP");
    if (imagem.isNull()) {
        ui::showMessage(u8("Não foi possível ler a foto ") + arquivo);
        return;
    }
    // A photo is stored as BMP whatever it was read from, so a JPEG takes much more room in the
    // database than the file did.
    QByteArray bmp;
    QBuffer b(&bmp);
    b.open(QIODevice::WriteOnly);
    imagem.save(&b, "BMP");
    // The file has been read and converted by now, so an unreadable one does not leave the product
    // in edit.
    poeEmEdicao();
    ClientDataSet_ProdutoFoto->append();
    ClientDataSet_ProdutoFoto->fieldByName(QStringLiteral("Foto"))->setValue(bmp);
    ClientDataSet_ProdutoFoto->post();
    mostraFoto();
}

void TForm_CadastroDeProdutos::adicionaResponsavel()
{
    ClientDataSet *ds = ClientDataSet_Produto;
    const QString filial = ds->fieldByName(QStringLiteral("Filial"))->asString().trimmed();
    const QString cliente = ds->fieldByName(QStringLiteral("Cliente"))->asString().trimmed();
    const QString codigo = escolheResponsavel(filial, cliente);
    if (codigo.trimmed().isEmpty())
        return;
    // A person can be attached once. The test comes before poeEmEdicao, so a repeated choice
    // changes nothing on the screen.
    if (ClientDataSet_ClienteResp->locate(QStringLiteral("CodigoDoResponsavel"), codigo.trimmed())) {
        ui::showMessage(u8("Resposavel já atribuido a esse cliente!"));
        return;
    }
    poeEmEdicao();
    ClientDataSet *r = ClientDataSet_ClienteResp;
    r->append();
    r->fieldByName(QStringLiteral("CodigoDoProduto"))->setValue(ds->fieldByName(QStringLiteral("CodigoDoProduto"))->asString());
    // The row takes branch and client from the product, and these with the person's code are the
    // key used to find the name and the movements. The balance starts at zero.
    r->fieldByName(QStringLiteral("Cnpj"))->setValue(cliente);
    r->fieldByName(QStringLiteral("Filial"))->setValue(filial);
    r->fieldByName(QStringLiteral("CodigoDoResponsavel"))->setValue(codigo.trimmed());
    r->fieldByName(QStringLiteral("Saldo"))->setValue(0.0);
    r->post();
}

void TForm_CadastroDeProdutos::excluiResponsavel()
{
    ClientDataSet *r = ClientDataSet_ClienteResp;
    if (!r->active() || r->isEmpty())
        return;
    const data::DataPacket m = registers::consulta(m_logistica, u8(sql::MovimentoDoResponsavel),
                                                   {par("P0", r->fieldByName(QStringLiteral("Filial"))->asString()),
                                                    par("P1", r->fieldByName(QStringLiteral("Cnpj"))->asString()),
                                                    par("P2", r->fieldByName(QStringLiteral("CodigoDoResponsavel"))->asString())});
    // One movement is enough to keep the person, so the rows themselves are not looked at. The
    // question goes to the server at the moment of removal, and a refusal leaves the product out
    // of edit.
    if (!m.rows.isEmpty()) {
        ui::showMessage(u8("O Responsável não pode ser excluído pois existe movimento para ele."));
        return;
    }
    poeEmEdicao();
    r->remove();
}

// A key arrives here when the control in focus did not use it. The handled ones return without
// calling the base class, so they do not travel on to the parent window.
void TForm_CadastroDeProdutos::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F5: novo(); return;
    case Qt::Key_F6: salvar(); return;
    case Qt::Key_F7: cancelar(); return;
    case Qt::Key_F10: ClientDataSet_Produto->prior(); return;
    case Qt::Key_F11: ClientDataSet_Produto->next(); return;
    default: break;
    }
    // Ctrl+K hands the screen to the capture hook under its object name and title. With no hook
    // installed the key does nothing, but it is still taken and not passed on.
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        if (ui::screenHooks().capture)
            ui::screenHooks().capture(this, objectName() + QStringLiteral(" - ") + windowTitle());
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace cv::warehouse
