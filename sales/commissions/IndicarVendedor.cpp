/*
 * Builds the screen that finds clients and links sellers to them, and carries its edits to the
 * server. A search reopens the client set; that opening, and later each move between clients, runs
 * `clienteMudou`, which reloads the branch's sellers and the client's links. Links are edited as
 * data set records: `NovoVinculo` or `Esquema` starts an edit, `GravaVinculo` posts it, and the
 * hooks after a post or a delete send it on. The address number has no save button, so it is sent
 * when the user scrolls, searches again or closes. The event hooks set in the constructor tie
 * these steps together, so their order matters more than that of the buttons.
 */
#include "sales/commissions/IndicarVendedor.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "registers/ClienteRegras.h"
#include "registers/Comum.h"
#include "registers/FormularioDeCampos.h"
#include "sales/Instalacao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Diversos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::sales {

namespace {

using data::ClientDataSet;
// Decodes the literal as UTF-8, which keeps accented captions such as "Próximo cliente" intact.
QString iv(const char *t) { return QString::fromUtf8(t); }

// True only for an open set with at least one row. `active()` is tested first, so `isEmpty()` is
// never asked of a closed set.
bool temLinha(const ClientDataSet *ds) { return ds->active() && !ds->isEmpty(); }

} // namespace

// Works in a fixed order: data sets, then the controls bound to them, then the hooks and signals.
// The client set is opened before its `afterOpen` hook exists, so this first opening does not load
// sellers or links; those two sets stay closed until a later opening of the client set calls
// `clienteMudou`.
TForm_IndicarVendedor::TForm_IndicarVendedor(remote::ConnectionBroker *comercial, QWidget *parent)
    : QWidget(parent), m_comercial(registers::conexao(comercial, registers::Servidor::Comercial))
{
    setObjectName(iv("Form_IndicarVendedor"));
    setWindowTitle(iv("Inclusão do Vendedor e Comissão no Cliente"));
    // Closing destroys the form and the data sets it owns, which is why `closeEvent` has to send
    // the pending number before the close goes through.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 640);
    const shell::TConfig &cfg = shell::Config();

    // This statement only serves the first opening. `Pesquisar` hands the set a new statement and
    // parameters for every search.
    ClientDataSet_Cliente = registers::novoDataSet(this, "ClientDataSet_Cliente", m_comercial, iv("DataSetProvider_ClienteCadastro"),
                                                   iv("Select * From CLIENTE where Cnpj is Null"));
    // the links' statement is the server's own, as is the check of who may change them
    ClientDataSet_CliVen = registers::novoDataSet(this, "ClientDataSet_CliVen", m_comercial, iv("DataSetProvider_CliVenCadastro"));
    // `:P0` is the branch. `clienteMudou` fills it before each opening, so the lookup list follows
    // the current client.
    ClientDataSet_Vendedor = registers::novoDataSet(this, "ClientDataSet_Vendedor", m_comercial, iv("DataSetProvider_Geral"),
                                                    iv("Select Filial, Vendedor, Nome from VENDEDOR where Filial=:P0 order by Nome"));
    // A remote failure here is only shown; the form is still built, with the client set left
    // closed. Code that uses the set therefore checks `active()` or `temLinha` first.
    try {
        ClientDataSet_Cliente->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    BitBtn_Anterior = registers::novoBotao(this, "BitBtn_Anterior", iv("F9 "), iv("Cliente anterior"));
    BitBtn_Proximo = registers::novoBotao(this, "BitBtn_Proximo", iv("F10 "), iv("Próximo cliente"));
    BitBtn_Ajuda = registers::novoBotao(this, "BitBtn_Ajuda", iv("Ajuda"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", iv("&Fechar"));
    for (QPushButton *b : {BitBtn_Anterior, BitBtn_Proximo, BitBtn_Ajuda})
        barra->addWidget(b);
    barra->addStretch();
    barra->addWidget(BitBtn_Fechar);
    raiz->addLayout(barra);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(iv("PageControl"));
    raiz->addWidget(PageControl, 1);

    // "   Pesquisar  "
    {
        auto *p = new QWidget;
        p->setObjectName(iv("TabSheet_Pesquisar"));
        auto *v = new QVBoxLayout(p);
        auto *h = new QHBoxLayout;
        ComboBox_TipoDePesquisa = new QComboBox(p);
        ComboBox_TipoDePesquisa->setObjectName(iv("ComboBox_TipoDePesquisa"));
        ComboBox_TipoDePesquisa->addItems({iv("CNPJ/CPF"), iv("Fantasia"), iv("Razão Social"), iv("Inscrição Estadual")});
        // The store number is offered as a search type only where the installation, told by its
        // trade name, uses it. It is added last, so the positions of the other types do not
        // change.
        if (instalacao::pesquisaPorNumeroDaLoja(cfg.NomeFantasia))
            ComboBox_TipoDePesquisa->addItem(iv("Número da Loja"));
        // Position 1 is "Fantasia". The change signal is not connected yet, so
        // `TipoDePesquisaChange` does not run here and is called explicitly at the end of the
        // constructor.
        ComboBox_TipoDePesquisa->setCurrentIndex(1);
        ComboBox_Filial = new QComboBox(p);
        ComboBox_Filial->setObjectName(iv("ComboBox_Filial"));
        // Position 0 stands for no branch filter; `Pesquisar` takes a branch only from positions
        // above 0.
        ComboBox_Filial->addItem(iv("Todas"));
        try {
            // Each item starts with the branch code, as in "01 - ABC", because `Pesquisar` cuts
            // the code back out as the first two characters of the text. Changing this layout
            // means changing that cut too. If the query fails, "Todas" remains as the only choice.
            for (const data::Row &r : registers::consulta(m_comercial, iv("Select Empresa,Filial,Sigla from FILIAL order by Filial")).rows)
                ComboBox_Filial->addItem(r.value(1).toString().trimmed() + iv(" - ") + r.value(2).toString().trimmed());
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
        Edit_Pesquisa = new QLineEdit(p);
        Edit_Pesquisa->setObjectName(iv("Edit_Pesquisa"));
        // `textEdited` fires for the user's typing and not for `setText`, so the upper-casing does
        // not call itself again. `setText` sends the cursor to the end, so its position is saved
        // and restored; otherwise a correction in the middle of the text would throw the user out
        // of place.
        connect(Edit_Pesquisa, &QLineEdit::textEdited, this, [this](const QString &t) {
            if (t != t.toUpper()) {
                const int c = Edit_Pesquisa->cursorPosition();
                Edit_Pesquisa->setText(t.toUpper());
                Edit_Pesquisa->setCursorPosition(c);
            }
        });
        CheckBox_Incremental = new QCheckBox(iv("Incremental"), p);
        CheckBox_Incremental->setObjectName(iv("CheckBox_Incremental"));
        BitBtn_Ok = registers::novoBotao(p, "BitBtn_Ok", iv("OK"));
        h->addWidget(ComboBox_TipoDePesquisa);
        h->addWidget(ComboBox_Filial);
        h->addWidget(Edit_Pesquisa, 1);
        h->addWidget(CheckBox_Incremental);
        h->addWidget(BitBtn_Ok);
        v->addLayout(h);
        DBGrid_Cliente = registers::novaGrade(p, "DBGrid_Cliente", ClientDataSet_Cliente,
                                              {{iv("Filial"), iv("Filial"), 45, {}},
                                               {iv("NumeroDaLoja"), iv("Loja"), 90, {}},
                                               {iv("Cnpj"), iv("Cnpj-Cpf"), 140, {}},
                                               {iv("Fantasia"), iv("Fantasia"), 180, {}},
                                               {iv("RazaoSocial"), iv("Razão Social"), 260, {}},
                                               {iv("Endereco"), iv("Endereço"), 220, {}}},
                                              registers::LinhaAtual::PelaSelecao);
        // Column 1 is "NumeroDaLoja" by its place in the list above, so moving that entry means
        // changing this index.
        DBGrid_Cliente->setColumnHidden(1, !instalacao::mostraColunaDaLoja(cfg.NomeFantasia));
        registers::ordenaPeloTitulo(DBGrid_Cliente);
        v->addWidget(DBGrid_Cliente, 1);
        PageControl->addTab(p, iv("   Pesquisar  "));
    }

    // "Cliente && Vendedor"
    {
        auto *p = new QWidget;
        p->setObjectName(iv("TabSheet_Vendedor"));
        auto *v = new QVBoxLayout(p);
        auto *dados = new QWidget(p);
        registers::FormularioDeCampos fc(dados, ClientDataSet_Cliente, 4, nullptr);
        for (auto [campo, rotulo] : {std::pair{"Cnpj", "Cnpj"}, {"Fantasia", "Fantasia"}, {"RazaoSocial", "Razão Social"},
                                     {"TipoDeEndereco", "Tipo"}, {"Endereco", "Endereço"}, {"Numero", "Número"}, {"Bairro", "Bairro"},
                                     {"Cidade", "Cidade"}, {"ComplementoEndereco", "Complemento"}, {"Uf", "UF"}}) {
            ui::DBEdit *e = fc.texto(iv(campo), iv(rotulo));
            // The address number is the only client field that can be typed here; the others are
            // shown read-only. Its edit is kept in `DBEdit_Numero`, and what is typed there is
            // sent by `gravaNumero`.
            if (QLatin1String(campo) == QLatin1String("Numero"))
                DBEdit_Numero = e;
            else
                e->setReadOnly(true);
        }
        v->addWidget(dados);
        auto *meio = new QHBoxLayout;
        auto *lista = new QGroupBox(iv("Vendedore(s) Cadastrado(s)"), p);
        auto *lv = new QVBoxLayout(lista);
        DBGrid_Vendedor = registers::novaGrade(lista, "DBGrid_Vendedor", ClientDataSet_CliVen,
                                               {{iv("Vendedor"), iv("Vendedor"), 60, {}},
                                                {iv("Nome"), iv("Nome"), 240, {}},
                                                {iv("Comissao"), iv("Comissão"), 80, iv("% 0.00")}},
                                               registers::LinhaAtual::PelaSelecao);
        lv->addWidget(DBGrid_Vendedor);
        meio->addWidget(lista, 1);
        auto *edicao = new QWidget(p);
        auto *ev = new QVBoxLayout(edicao);
        auto *campos = new QWidget(edicao);
        registers::FormularioDeCampos fv(campos, ClientDataSet_CliVen, 2, nullptr);
        DBLookupComboBox_Vendedor = new ui::DBLookupComboBox(campos);
        DBLookupComboBox_Vendedor->setObjectName(iv("DBLookupComboBox_Vendedor"));
        DBLookupComboBox_Vendedor->setDataField(ClientDataSet_CliVen, iv("Vendedor"));
        DBLookupComboBox_Vendedor->setListSource(ClientDataSet_Vendedor, iv("Vendedor"), iv("Nome"));
        fv.poe(iv("Vendedor"), DBLookupComboBox_Vendedor);
        fv.quebra();
        DBEdit_Comissao = fv.texto(iv("Comissao"), iv("Comissão"), false);
        ev->addWidget(campos);
        auto *nav = new QHBoxLayout;
        BitBtn_Novo = registers::novoBotao(edicao, "BitBtn_Novo", iv("+"), iv("Novo vínculo"));
        BitBtn_Gravar = registers::novoBotao(edicao, "BitBtn_Gravar", iv("Gravar"));
        BitBtn_Cancelar = registers::novoBotao(edicao, "BitBtn_Cancelar", iv("Cancelar"));
        BitBtn_Deletar = registers::novoBotao(edicao, "BitBtn_Deletar", iv("Deletar"));
        for (QPushButton *b : {BitBtn_Novo, BitBtn_Gravar, BitBtn_Cancelar, BitBtn_Deletar})
            nav->addWidget(b);
        nav->addStretch();
        ev->addLayout(nav);
        ev->addStretch();
        meio->addWidget(edicao, 1);
        v->addLayout(meio, 1);
        auto *esquema = new QGroupBox(iv("Esquema de Pagamento de Comissão de Vendedores por composição do Frete"), p);
        esquema->setObjectName(iv("GroupBox_Esquema"));
        auto *gv = new QVBoxLayout(esquema);
        auto *chaves = new QWidget(esquema);
        registers::FormularioDeCampos fe(chaves, ClientDataSet_CliVen, 6, nullptr);
        // A switch with an empty label gets no control on the form, yet `Esquema` still writes its
        // column. The table of switches drives both places, so a new labelled entry appears here
        // without further code.
        for (const registers::ChaveDoEsquema &k : registers::EsquemaDeComissao())
            if (*k.rotulo)
                fe.lista(QLatin1String(k.coluna), iv(k.rotulo), registers::simNao());
        gv->addWidget(chaves);
        auto *botoes = new QHBoxLayout;
        BitBtn_TodosSim = registers::novoBotao(esquema, "BitBtn_TodosSim", iv("Tudos SIM"));
        BitBtn_TodosNao = registers::novoBotao(esquema, "BitBtn_TodosNao", iv("Tudos NAO"));
        BitBtn_ConfigBasica = registers::novoBotao(esquema, "BitBtn_ConfigBasica", iv("Config. Básica"));
        for (QPushButton *b : {BitBtn_TodosSim, BitBtn_TodosNao, BitBtn_ConfigBasica})
            botoes->addWidget(b);
        botoes->addStretch();
        gv->addLayout(botoes);
        v->addWidget(esquema);
        PageControl->addTab(p, iv("Cliente && Vendedor"));
    }

    // Posting must happen before the move, while the edited client is still the current row; the
    // sending waits for `afterScroll`.
    ClientDataSet_Cliente->beforeScroll = [](ClientDataSet &c) {
        // the address number typed goes with the client it was typed for
        if (c.isEditing())
            c.post();
    };
    // The number of the client just left is sent first, and then the sellers and links of the new
    // current client are loaded.
    ClientDataSet_Cliente->afterScroll = [this](ClientDataSet &) {
        gravaNumero();
        clienteMudou();
    };
    // An opening needs its own hook so that the first client of a search result gets its sellers
    // and links without the user having to scroll.
    ClientDataSet_Cliente->afterOpen = [this](ClientDataSet &) { clienteMudou(); };
    // The format is set again at each opening, and the field is looked up with a null check in
    // case the result has no such column.
    ClientDataSet_CliVen->afterOpen = [](ClientDataSet &d) {
        if (data::Field *f = d.findField(iv("Comissao")))
            f->setDisplayFormat(iv("% 0.00"));
    };
    // Copies the seller's name into the link before it is stored, so that the grid shows the name
    // belonging to the chosen code. With the seller list closed, the name is set to a null value.
    ClientDataSet_CliVen->beforePost = [this](ClientDataSet &d) {
        const QVariant nome = ClientDataSet_Vendedor->active()
                                  ? ClientDataSet_Vendedor->lookup(iv("Vendedor"), d.fieldByName(iv("Vendedor"))->value(), iv("Nome"))
                                  : QVariant();
        d.fieldByName(iv("Nome"))->setValue(nome);
    };
    // A posted link goes to the server at once, and so does a deletion through the next hook;
    // there is no separate step for sending them.
    ClientDataSet_CliVen->afterPost = [this](ClientDataSet &) { aplicaVinculos(); };
    ClientDataSet_CliVen->afterDelete = [this](ClientDataSet &) { aplicaVinculos(); };
    // The sellers change with the client's branch, so the combo has to rebuild its list whenever
    // the set is reopened.
    ClientDataSet_Vendedor->afterOpen = [this](ClientDataSet &) { DBLookupComboBox_Vendedor->reloadList(); };
    // Deleting is unavailable while a link is being inserted or edited; `Deletar` makes the same
    // test itself.
    connect(ClientDataSet_CliVen, &ClientDataSet::stateChanged, this, [this] { BitBtn_Deletar->setEnabled(!ClientDataSet_CliVen->isEditing()); });

    connect(ComboBox_TipoDePesquisa, &QComboBox::currentIndexChanged, this, [this] { TipoDePesquisaChange(); });
    connect(BitBtn_Ok, &QPushButton::clicked, this, [this] { Pesquisar(); });
    connect(Edit_Pesquisa, &QLineEdit::returnPressed, this, [this] { Pesquisar(); });
    ui::onFieldExit(Edit_Pesquisa, [this] { BitBtn_Ok->setFocus(Qt::OtherFocusReason); }, {BitBtn_Ok});
    connect(BitBtn_Novo, &QPushButton::clicked, this, [this] { NovoVinculo(); });
    connect(BitBtn_Gravar, &QPushButton::clicked, this, [this] { GravaVinculo(); });
    connect(BitBtn_Cancelar, &QPushButton::clicked, this, [this] {
        if (ClientDataSet_CliVen->isEditing())
            ClientDataSet_CliVen->cancel();
    });
    connect(BitBtn_Deletar, &QPushButton::clicked, this, [this] { Deletar(); });
    connect(BitBtn_TodosSim, &QPushButton::clicked, this, [this] { Esquema(iv("SIM")); });
    connect(BitBtn_TodosNao, &QPushButton::clicked, this, [this] { Esquema(iv("NAO")); });
    // An empty value is the signal for the basic scheme, in which each switch takes its own
    // default.
    connect(BitBtn_ConfigBasica, &QPushButton::clicked, this, [this] { Esquema(QString()); });
    connect(BitBtn_Anterior, &QPushButton::clicked, this, [this] {
        if (temLinha(ClientDataSet_Cliente))
            ClientDataSet_Cliente->prior();
    });
    connect(BitBtn_Proximo, &QPushButton::clicked, this, [this] {
        if (temLinha(ClientDataSet_Cliente))
            ClientDataSet_Cliente->next();
    });
    connect(BitBtn_Ajuda, &QPushButton::clicked, this, [this] { Ajuda(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Sets up the mask and the branch box for the initial type, since the index was chosen before
    // the signal was connected.
    TipoDePesquisaChange();
    ComboBox_TipoDePesquisa->setCurrentIndex(1);
    Edit_Pesquisa->setFocus();
}

// The old text is cleared before the mask changes, because text typed for one search type means
// nothing for another. Only the CNPJ/CPF search uses a mask, and the branch box is disabled for
// it.
void TForm_IndicarVendedor::TipoDePesquisaChange()
{
    Edit_Pesquisa->clear();
    const bool cnpj = ComboBox_TipoDePesquisa->currentText() == u"CNPJ/CPF";
    ComboBox_Filial->setEnabled(!cnpj);
    Edit_Pesquisa->setInputMask(cnpj ? iv("99.999.999/9999-99;_") : QString());
}

// Checks the text, builds the statement, saves pending work and only then reopens the client set.
// Each early `false` before `gravaNumero` leaves the current result as it was.
bool TForm_IndicarVendedor::Pesquisar()
{
    // With a mask in force, `text()` drops the empty places, so `displayText()` is used to keep
    // every digit in its position. Eleven digits 12345678901 typed into the CNPJ mask display as
    // "12.345.678/901_-__", and the underscores then become blanks.
    QString texto = Edit_Pesquisa->text();
    // the input mask hands back its literals with blanks for the empty places
    if (!Edit_Pesquisa->inputMask().isEmpty())
        texto = Edit_Pesquisa->displayText().replace(u'_', u' ');
    if (registers::TextoDePesquisaVazio(texto))
        return false;
    const QString tipo = ComboBox_TipoDePesquisa->currentText();
    if ((tipo == u"Fantasia" || tipo == u"Razão Social" || tipo == u"Inscrição Estadual") && !shell::ValidaTextoDePesquisa(texto)) {
        Edit_Pesquisa->setFocus();
        return false;
    }
    // "01 - ABC" gives "01", while "Todas" at position 0 gives an empty branch.
    const QString filial = ComboBox_Filial->currentIndex() > 0 ? ComboBox_Filial->currentText().left(2) : QString();
    // The result carries the statement, its named values, an error text when the search cannot be
    // built, and the text as it is really searched, which may differ from what was typed.
    const registers::PesquisaDeCliente q = registers::MontaPesquisaDeCliente(tipo, texto, CheckBox_Incremental->isChecked(), filial);
    if (!q.erro.isEmpty()) {
        ui::showMessage(q.erro);
        Edit_Pesquisa->setFocus();
        return false;
    }
    if (q.texto != texto) {
        // a CPF typed into the CNPJ mask: the edit shows it as it was searched
        Edit_Pesquisa->setInputMask(iv("999.999.999-99;_"));
        Edit_Pesquisa->setText(q.texto);
    }
    // A number still being edited belongs to the rows about to be replaced, so it is sent before
    // the new statement reopens the set.
    gravaNumero();
    data::Params params;
    for (const auto &[nome, valor] : q.valores)
        params << data::Param{nome, valor};
    const bool aberto = shell::AbreConsulta(*ClientDataSet_Cliente, q.sql, params, iv("Aguarde! Pesquisando base de dados de Clientes"));
    if (!aberto)
        return false;
    // An opening that succeeds but finds nobody still counts as a failed search: the user is told
    // and returned to the search text.
    if (ClientDataSet_Cliente->isEmpty()) {
        ui::showMessage(iv(MsgNenhumCliente));
        Edit_Pesquisa->setFocus();
        return false;
    }
    DBGrid_Cliente->setFocus();
    return true;
}

// Reloads both dependent sets for the current client. Each is closed, given its parameter and
// opened again, because the parameter takes part in the query made at opening. Without a client
// row the parameters are empty strings, and the sets are reopened all the same. Sellers come
// first, so the names are at hand when the links arrive.
void TForm_IndicarVendedor::clienteMudou()
{
    const bool ha = temLinha(ClientDataSet_Cliente);
    const QString filial = ha ? ClientDataSet_Cliente->fieldByName(iv("Filial"))->asString().trimmed() : QString();
    const QString cnpj = ha ? ClientDataSet_Cliente->fieldByName(iv("Cnpj"))->asString() : QString();
    try {
        // only the sellers of the client's own branch can be chosen
        ClientDataSet_Vendedor->close();
        ClientDataSet_Vendedor->setParam(iv("P0"), filial);
        ClientDataSet_Vendedor->open();
        ClientDataSet_CliVen->close();
        ClientDataSet_CliVen->setParam(iv("Cnpj"), cnpj);
        ClientDataSet_CliVen->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Sends the address number typed for a client. It may be called at any time: a closed set is
// ignored, an open edit is posted first so that it counts as a change, and the server is only
// called when `changeCount()` is above zero. Scrolling through clients without typing thus costs
// no write.
void TForm_IndicarVendedor::gravaNumero()
{
    ClientDataSet *c = ClientDataSet_Cliente;
    if (!c->active())
        return;
    if (c->isEditing())
        c->post();
    if (c->changeCount() > 0)
        registers::gravaPendentes(c);
}

void TForm_IndicarVendedor::aplicaVinculos()
{
    registers::gravaPendentes(ClientDataSet_CliVen);
}

// Starts a link for the current client and leaves it in editing, unsaved. It does nothing without
// a client row or an open link set, and also when an edit is already under way, so a half-filled
// link is not disturbed.
void TForm_IndicarVendedor::NovoVinculo()
{
    ClientDataSet *cli = ClientDataSet_Cliente;
    ClientDataSet *d = ClientDataSet_CliVen;
    if (!temLinha(cli) || !d->active())
        return;
    if (d->isEditing())
        return;
    d->append();
    // Branch and CNPJ tie the link to the client and have no control among the link fields, so
    // they are filled here. The branch is trimmed just as `clienteMudou` trims it for the seller
    // list.
    d->fieldByName(iv("Filial"))->setValue(cli->fieldByName(iv("Filial"))->asString().trimmed());
    d->fieldByName(iv("Cnpj"))->setValue(cli->fieldByName(iv("Cnpj"))->value());
    DBLookupComboBox_Vendedor->setFocus();
}

void TForm_IndicarVendedor::GravaVinculo()
{
    ClientDataSet *d = ClientDataSet_CliVen;
    if (!d->isEditing())
        return;
    // A control may still hold typed text that has not reached its field. Those bound to the link
    // set are committed first, otherwise the post would store the older value.
    for (QWidget *w : findChildren<QWidget *>())
        if (ui::DataControl *c = ui::DataControl::of(w); c && c->dataSet() == d && c->holdsTypedValue())
            c->commit();
    // The post runs `beforePost`, which fills the name, and then `afterPost`, which sends the
    // link.
    try {
        d->post();
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
    }
}

// Fills all the switches of the current link but does not post, so the user can still adjust them
// before "Gravar" or drop them with "Cancelar". With no link yet, a new one is started.
void TForm_IndicarVendedor::Esquema(const QString &valor)
{
    ClientDataSet *d = ClientDataSet_CliVen;
    if (!d->active())
        return;
    if (!d->isEditing()) {
        if (d->isEmpty())
            NovoVinculo();
        else
            d->edit();
    }
    // `NovoVinculo` may return without starting a record, for instance when no client is selected.
    // Writing to the fields needs an open edit, so the state is tested again.
    if (!d->isEditing())
        return;
    // "SIM" puts "SIM" in every column of the table; an empty value puts each entry's `basico`
    // there instead.
    for (const registers::ChaveDoEsquema &k : registers::EsquemaDeComissao())
        d->fieldByName(QLatin1String(k.coluna))->setValue(valor.isEmpty() ? QLatin1String(k.basico) : valor);
}

void TForm_IndicarVendedor::Deletar()
{
    ClientDataSet *d = ClientDataSet_CliVen;
    if (d->isEditing())
        return;
    // Covers a closed link set as well as an empty one.
    if (!temLinha(d)) {
        ui::showMessage(iv(MsgSemVinculo));
        return;
    }
    if (!ui::askYesNo(iv(PerguntaExcluirVinculo)))
        return;
    // Removes the current link; the `afterDelete` hook then sends the deletion to the server.
    d->remove();
}

// For any login other than "MASTER" the button silently does nothing. A failed server call is
// shown and leaves the client list untouched.
void TForm_IndicarVendedor::Ajuda()
{
    if (shell::Config().Login.trimmed() != u"MASTER")
        return;
    try {
        m_comercial->appServer().call(iv("RenumeraCodigosDeClientes"));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (temLinha(ClientDataSet_Cliente)) {
        // The rows on screen were read before the renumbering, so the set is reopened with the
        // same search. The CNPJ is taken before closing, and the user is brought back to the same
        // client by it, not by the code that may just have changed.
        const QVariant onde = ClientDataSet_Cliente->fieldByName(iv("Cnpj"))->value();
        ClientDataSet_Cliente->close();
        ClientDataSet_Cliente->open();
        ClientDataSet_Cliente->locate(iv("Cnpj"), onde);
    }
}

// The shared handler goes first, and a key it takes goes no further. Plain F9 and F10 click the
// buttons rather than moving the cursor themselves, so they share the buttons' check for a row;
// with Shift, Ctrl or Alt they go to the base class.
void TForm_IndicarVendedor::keyPressEvent(QKeyEvent *e)
{
    if (registers::fechaOuCaptura(this, e, BitBtn_Fechar))
        return;
    if (e->modifiers() == Qt::NoModifier && (e->key() == Qt::Key_F9 || e->key() == Qt::Key_F10)) {
        (e->key() == Qt::Key_F9 ? BitBtn_Anterior : BitBtn_Proximo)->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The last chance to send a number typed for a client that was never scrolled away from; it runs
// before the base class handles the close.
void TForm_IndicarVendedor::closeEvent(QCloseEvent *e)
{
    gravaNumero();
    QWidget::closeEvent(e);
}

} // namespace cv::sales
