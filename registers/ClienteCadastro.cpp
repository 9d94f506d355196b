/*
 * Runs the client register: a search page, a maintenance page and pages for billing, contacts,
 * sellers, information by e-mail, credit checks and a map. Pickup address, contacts and credit
 * checks are nested in the client row and travel with its save; seller links and information rows
 * are separate sets that are reloaded when the client row changes and applied on their own. The
 * constructor builds the pages before it attaches handlers, because the nested sets are created
 * with them. Every post of a client passes through one hook that re-keys the nested rows and
 * applies the saving rules, which can stop it. Boxes report being left through the event filter,
 * which starts the look-ups and key checks.
 */
#include "registers/ClienteCadastro.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/ClienteRegras.h"
#include "registers/Comum.h"
#include "registers/FormularioDeCampos.h"
#include "shell/Config.h"
#include "shell/ConsultaCidade2.h"
#include "shell/ConsultaComum.h"
#include "shell/ConsultaRua.h"
#include "shell/Diversos.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <QToolBar>

namespace cv::registers {

using cv::data::ClientDataSet;
using cv::data::DataSetState;
using data::Param;

namespace {

// The seller page makes one list box for each of these columns, and vendedoresTodos writes to the
// same columns, so one added here is covered in both places. The order is the order on the screen.
const QStringList kFlagsVendedor = {
    QStringLiteral("PagaFretePeso"), QStringLiteral("PagaFreteValor"), QStringLiteral("PagaFretePercentual"),
    QStringLiteral("PagaFretePesoExcedente"), QStringLiteral("PagaFreteCat"), QStringLiteral("PagaFreteDespacho"),
    QStringLiteral("PagaFretePorNotaFiscal"), QStringLiteral("PagaFreteTaxas"), QStringLiteral("PagaFreteGris"),
    QStringLiteral("PagaFretePedagio"), QStringLiteral("PagaFreteSeguro"), QStringLiteral("PagaFreteColeta"),
    QStringLiteral("PagaFreteEntrega"), QStringLiteral("PagaFreteOutros"), QStringLiteral("PagaFreteAdeme"),
    QStringLiteral("PagaAcrescimo"), QStringLiteral("DeduzDesconto"), QStringLiteral("PagaFreteIcms"),
    QStringLiteral("PagaSomenteFatLiq")};

QString rotuloDoFlag(const QString &flag)
{
    // The two special names are tested first, since cutting off a fixed prefix would spoil them:
    // "DeduzDesconto" without its first four letters is "zDesconto". By the general rule
    // "PagaFreteGris" loses nine letters and becomes "Frete Gris", and "PagaAcrescimo" loses four
    // and becomes "Acrescimo".
    if (flag == u"DeduzDesconto")
        return QStringLiteral("Deduz Desconto Fat");
    if (flag == u"PagaSomenteFatLiq")
        return QStringLiteral("Somente Fat. Liq.");
    if (flag.startsWith(u"PagaFrete"))
        return QStringLiteral("Frete ") + flag.mid(9);
    return flag.mid(4);
}

// Look-up lists of other subsystems' tables: a missing table leaves the list empty.
QStringList valores(remote::ConnectionBroker *c, const QString &sql, int colunas = 1)
{
    QStringList r;
    try {
        // With colunas = 2 a row of "01" and "SP" gives "01 - SP". With the default of 1 just the
        // first column is used, even when the query selects more, so the list holds the bare value
        // that goes into the field.
        for (const auto &row : consulta(c, sql).rows) {
            QStringList partes;
            for (int i = 0; i < colunas; ++i)
                partes << row.value(i).toString().trimmed();
            r << partes.join(QStringLiteral(" - "));
        }
    } catch (const data::RemoteError &) {
    }
    return r;
}

QTableView *gradeComTeclas(QObject *filtro, QTableView *g)
{
    // Lets eventFilter see Delete and Insert before the grid does. The grid is handed back so that
    // the call can wrap novaGrade inside addWidget.
    g->installEventFilter(filtro);
    return g;
}

// Handles for the caller, which connects novo and grava itself because their work differs from
// page to page; cancela is already connected when this is returned. The row layout is given back
// so that a further button can be inserted.
struct NavegadorDoDetalhe {
    QHBoxLayout *linha;
    QPushButton *novo, *grava, *cancela;
};

// The insert, post and cancel of a detail page, under its grid and apart from its entry panel,
// which shows only while one of its rows is being inserted (the grid fills the page otherwise).
NavegadorDoDetalhe navegadorDoDetalhe(QWidget *pagina, QVBoxLayout *v, ClientDataSet *d, QWidget *entrada, const char *novo,
                                      const char *grava, const char *cancela)
{
    NavegadorDoDetalhe n{new QHBoxLayout, novoBotao(pagina, novo, QStringLiteral("Novo")), novoBotao(pagina, grava, QStringLiteral("Gravar")),
                         novoBotao(pagina, cancela, QStringLiteral("Cancelar"))};
    n.linha->addWidget(n.novo);
    n.linha->addWidget(n.grava);
    n.linha->addWidget(n.cancela);
    n.linha->addStretch();
    // The entry panel has to be in v already: its index decides where the buttons go, directly
    // above it.
    v->insertLayout(v->indexOf(entrada), n.linha);
    QObject::connect(n.cancela, &QPushButton::clicked, d, [d] { d->cancel(); });
    // Inserting shows the panel, and posting or cancelling hides it again through stateChanged.
    // The call below sets the first state, since no signal has been sent yet.
    const auto mostra = [d, entrada] { entrada->setVisible(d->state() == DataSetState::Insert); };
    QObject::connect(d, &ClientDataSet::stateChanged, entrada, mostra);
    mostra();
    return n;
}

cv::ui::RegisterConfig configuracaoClienteCadastro(remote::ConnectionBroker *comercial)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_ClienteCadastro");
    c.caption = QStringLiteral("Cadastro de Cliente");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Cliente"));
    c.connection = comercial;
    c.provider = QStringLiteral("DataSetProvider_ClienteCadastro");
    // Asks for clients without a key, so opening the screen does not load the whole table.
    // BitBtn_OkClick and mostraCliente replace this command before they open the set.
    c.commandText = QStringLiteral("Select * From CLIENTE where Cnpj is Null");
    c.keys = cv::ui::NavigationKeys::F9F10;
    c.captions.consulta = QStringLiteral("   Pesquisar  ");
    c.captions.cadastro = QStringLiteral("Manutenção");
    c.captions.anterior = QStringLiteral("F9 ");
    c.captions.proximo = QStringLiteral("F10 ");
    c.deleteQuestion = QStringLiteral("Deseja Excluir este Cliente?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando base de dados de Clientes");
    c.listPageAfterCancel = false;
    // The position of "Loja" matters: montaPesquisa hides that column by its index 1, so a column
    // put in front of it means changing the number there.
    c.columns = {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                 {QStringLiteral("NumeroDaLoja"), QStringLiteral("Loja"), 80, {}},
                 {QStringLiteral("Cnpj"), QStringLiteral("Cnpj-Cpf"), 130, {}},
                 {QStringLiteral("Fantasia"), QStringLiteral("Fantasia"), 180, {}},
                 {QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"), 260, {}},
                 {QStringLiteral("Endereco"), QStringLiteral("Endereço"), 220, {}}};
    return c;
}

} // namespace

TForm_ClienteCadastro::TForm_ClienteCadastro(remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca, QWidget *parent)
    : RegisterScreen(configuracaoClienteCadastro(conexao(comercial, Servidor::Comercial)), parent),
      m_comercial(conexao(comercial, Servidor::Comercial)),
      m_licenca(conexao(licenca, Servidor::Licenca))
{
    ClientDataSet_Cliente = dataSet();
    // the seller links' query is the server's own (it checks who may change them)
    ClientDataSet_CliVen = novoDataSet(this, "ClientDataSet_CliVen", m_comercial, QStringLiteral("DataSetProvider_CliVenCadastro"));
    // The parameter is the branch of the current client, set by recarregaDetalhes before each
    // opening.
    ClientDataSet_Vendedor = novoDataSet(this, "ClientDataSet_Vendedor", m_comercial, QStringLiteral("DataSetProvider_Geral"),
                                         QStringLiteral("Select Filial, Vendedor, Nome from VENDEDOR where Filial=:P0"));
    // Takes the client's key and a contact type. Both are set in recarregaDetalhes, so the list
    // follows the current client and the current contact.
    ClientDataSet_ContatoSistema = novoDataSet(this, "ClientDataSet_ContatoSistema", m_comercial,
                                               QStringLiteral("DataSetProvider__CliContatoSistema"),
                                               QStringLiteral("Select * from CLIENTECONTATOSISTEMA where Cnpj=:P0 and TipoDeContato=:P1"));
    consultaCidade = [](const QString &cidade, const QString &uf) { return shell::ConsultaCidade2(cidade, uf); };
    // Postcode or street is enough for a choice to count; both blank means the user chose nothing.
    consultaRua = [](QString &tipo, QString &rua, QString &bairro, QString &cidade, QString &uf, QString &cep) {
        shell::TForm_ConsultaRua::SelecionaLogradouro(tipo, rua, bairro, cidade, uf, cep);
        return !cep.trimmed().isEmpty() || !rua.trimmed().isEmpty();
    };
    abreUrl = [](const QString &url) { QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode)); };

    // Must run before the handlers below are attached: contatos, coleta and serasa find their sets
    // by name, and those sets, like the edit boxes looked up further down, exist only once the
    // pages are built.
    montaPesquisa();
    montaPaginas();

    ClientDataSet *ds = ClientDataSet_Cliente;
    // a new detail row takes the client's key
    for (ClientDataSet *d : {contatos(), coleta(), serasa()})
        if (d)
            d->onNewRecord = [ds](ClientDataSet &x) { x.fieldByName(QStringLiteral("Cnpj"))->setValue(ds->fieldByName(QStringLiteral("Cnpj"))->value()); };
    // Nested rows got their key when they were added, perhaps before the client's key was typed or
    // changed. They are brought into line first, and then antesDeGravar checks the client and may
    // abort the post. Rows that already carry the right key are not touched, so they do not count
    // as changed.
    ds->beforePost = [this](ClientDataSet &) {
        for (ClientDataSet *d : {contatos(), coleta(), serasa()})
            if (d && d->active())
                for (d->first(); !d->eof(); d->next())
                    if (d->fieldByName(QStringLiteral("Cnpj"))->asString() != ClientDataSet_Cliente->fieldByName(QStringLiteral("Cnpj"))->asString()) {
                        d->edit();
                        d->fieldByName(QStringLiteral("Cnpj"))->setValue(ClientDataSet_Cliente->fieldByName(QStringLiteral("Cnpj"))->value());
                        d->post();
                    }
        antesDeGravar();
    };
    // Each move to another client runs the detail queries again, which keeps the seller and
    // information pages from showing rows of the client left behind.
    ds->afterScroll = [this](ClientDataSet &) { recarregaDetalhes(); };
    // A new client's trade name is its legal name and its address the billing one until told otherwise.
    for (auto [de, para] : {std::pair{"Fantasia", "RazaoSocial"}, {"TipoDeEndereco", "CobTipoDeEndereco"}, {"Endereco", "CobEndereco"},
                            {"Numero", "CobNumero"}, {"Bairro", "CobBairro"}, {"Cidade", "CobCidade"}, {"Cep", "CobCep"}}) {
        // The search stays inside the maintenance page, because other pages show some of the same
        // fields.
        auto *e = editPage()->findChild<cv::ui::DBEdit *>(QStringLiteral("DBEdit_") + QLatin1String(de));
        if (!e)
            continue;
        // textEdited is sent for typing and not for values set by code, so an address filled in by
        // the postcode look-up does not pass here; BitBtn_MesmoClick copies it when the billing
        // page is opened. The capture para = para is needed because a structured binding cannot be
        // captured directly in C++17.
        connect(e, &QLineEdit::textEdited, this, [this, e, para = para] {
            if (ClientDataSet_Cliente->state() == DataSetState::Insert)
                poe(para, e->value());
        });
    }
    // activated reports choices made by the user, so showing another client in the list does not
    // write to the billing state.
    if (auto *uf = editPage()->findChild<QComboBox *>(QStringLiteral("DBComboBox_Uf")))
        connect(uf, &QComboBox::activated, this, [this, uf] {
            if (ClientDataSet_Cliente->state() == DataSetState::Insert)
                poe("CobUf", uf->currentText());
        });
    connect(this, &RegisterScreen::afterNew, this, [this] { valoresDeNovo(); });
    // These two sets are not nested in the client, so applying the client would not send their
    // rows. A plain post on either of them is therefore a complete save.
    for (auto *d : {ClientDataSet_CliVen, ClientDataSet_ContatoSistema})
        d->afterPost = [](ClientDataSet &x) { x.applyUpdates(0); };

    // The seller rows are read-only to users without the right.
    const shell::TConfig &cfg = shell::Config();
    // Disabling the panel is what the user sees; vendedoresTodos, novoVendedor and
    // BitBtn_DeletarVendedorClick test the same right again before they act.
    if (!PodeAlterarVendedoresDoCliente(cfg.Login, cfg.Nivel)) {
        if (auto *aviso = findChild<QLabel *>(QStringLiteral("Label_SemAutorizacao")))
            aviso->setVisible(true);
        for (auto *w : findChildren<QWidget *>(QStringLiteral("Vendedor_Edicao")))
            w->setEnabled(false);
    }
}

// The nested sets are kept by object name and not in members. These three return null until
// montaPaginas has created the sets, so callers test the pointer before using it.
ClientDataSet *TForm_ClienteCadastro::contatos() const { return findChild<ClientDataSet *>(QStringLiteral("ClientDataSet_Contato")); }
ClientDataSet *TForm_ClienteCadastro::coleta() const { return findChild<ClientDataSet *>(QStringLiteral("ClientDataSet_Coleta")); }
ClientDataSet *TForm_ClienteCadastro::serasa() const { return findChild<ClientDataSet *>(QStringLiteral("ClientDataSet_Serasa")); }

QString TForm_ClienteCadastro::valor(const char *campo) const
{
    const ClientDataSet *ds = ClientDataSet_Cliente;
    // A closed set reads as empty text, which lets the button and list updates run before any
    // search. To a caller, a closed set and a blank field look the same.
    return ds->active() ? ds->fieldByName(QString::fromLatin1(campo))->asString() : QString();
}

void TForm_ClienteCadastro::poe(const char *campo, const QVariant &v)
{
    // Has no guard of its own: the client set must be open and its row in insert or edit when this
    // is called.
    ClientDataSet_Cliente->fieldByName(QString::fromLatin1(campo))->setValue(v);
}

void TForm_ClienteCadastro::montaPesquisa()
{
    auto *barra = new QWidget(gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(4, 4, 4, 4);
    ComboBox_TipoDePesquisa = new QComboBox(barra);
    ComboBox_TipoDePesquisa->setObjectName(QStringLiteral("ComboBox_TipoDePesquisa"));
    ComboBox_TipoDePesquisa->addItems({QStringLiteral("Fantasia"), QStringLiteral("Razão Social"), QStringLiteral("CNPJ/CPF"),
                                       QStringLiteral("Inscrição Estadual")});
    const shell::TConfig &cfg = shell::Config();
    // The store number is offered as a search just to the companies that show that field on the
    // maintenance page, by the same test.
    if (ClienteMostraLojaERoteiro(cfg.NomeFantasia))
        ComboBox_TipoDePesquisa->addItem(QStringLiteral("Número da Loja"));
    ComboBox_Filial = new QComboBox(barra);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    // "Todas" is compared as text in BitBtn_OkClick, so the two have to be changed together. It is
    // also the one entry left when the branches cannot be read.
    ComboBox_Filial->addItem(QStringLiteral("Todas"));
    try {
        // The entry starts with the branch code, as in "01 - SP", because the search cuts its
        // first two characters off as the branch.
        for (const auto &row : consulta(m_comercial, QStringLiteral("Select Empresa,Filial,Sigla from FILIAL order by Filial")).rows)
            ComboBox_Filial->addItem(row.value(1).toString().trimmed() + QStringLiteral(" - ") + row.value(2).toString().trimmed());
    } catch (const data::RemoteError &) {
    }
    Edit_Pesquisa = new QLineEdit(barra);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    CheckBox_Incremental = new QCheckBox(QStringLiteral("Incremental"), barra);
    CheckBox_Incremental->setObjectName(QStringLiteral("CheckBox_Incremental"));
    auto *ok = novoBotao(barra, "BitBtn_Ok", QStringLiteral("OK"));
    h->addWidget(ComboBox_TipoDePesquisa);
    h->addWidget(ComboBox_Filial);
    h->addWidget(Edit_Pesquisa, 1);
    h->addWidget(CheckBox_Incremental);
    h->addWidget(ok);
    // In a vertical layout the search bar goes above the grid; any other layout just receives it
    // as its next item.
    if (auto *v = qobject_cast<QVBoxLayout *>(gridPage()->layout()))
        v->insertWidget(0, barra);
    else if (gridPage()->layout())
        gridPage()->layout()->addWidget(barra);
    connect(ok, &QPushButton::clicked, this, &TForm_ClienteCadastro::BitBtn_OkClick);
    ui::onFieldExit(Edit_Pesquisa, [ok] { ok->setFocus(Qt::OtherFocusReason); }, {ok});
    connect(Edit_Pesquisa, &QLineEdit::returnPressed, this, &TForm_ClienteCadastro::BitBtn_OkClick);
    // The old text is cleared before the mask changes, since it belongs to another kind of search.
    // A key identifies one client, so the branch choice is switched off for it.
    connect(ComboBox_TipoDePesquisa, &QComboBox::currentTextChanged, this, [this](const QString &tipo) {
        Edit_Pesquisa->clear();
        const bool cnpj = tipo == u"CNPJ/CPF";
        ComboBox_Filial->setEnabled(!cnpj);
        Edit_Pesquisa->setInputMask(cnpj ? QStringLiteral("99.999.999/9999-99;_") : QString());
    });
    if (auto *loja = grid()) {
        const int coluna = 1;   // "Loja"
        // The column is hidden and not removed, which keeps the indexes of the others the same for
        // every company.
        loja->setColumnHidden(coluna, !ClienteMostraLojaEBandeira(cfg.NomeFantasia));
    }
}

void TForm_ClienteCadastro::BitBtn_OkClick()
{
    QString texto = Edit_Pesquisa->text();
    // the input mask hands back its literals with blanks for the empty places
    if (!Edit_Pesquisa->inputMask().isEmpty())
        texto = Edit_Pesquisa->displayText().replace(u'_', u' ');
    // An untouched mask still shows its dots, slash and dash, so emptiness is judged by
    // TextoDePesquisaVazio and not by the length of the text.
    if (TextoDePesquisaVazio(texto))
        return;
    const QString tipo = ComboBox_TipoDePesquisa->currentText();
    // Keys and store numbers are spared the check on search text; names and state registrations
    // must pass it, or the focus goes back for another try.
    if (tipo != u"CNPJ/CPF" && tipo != u"Número da Loja" && !shell::ValidaTextoDePesquisa(texto)) {
        Edit_Pesquisa->setFocus();
        return;
    }
    // "01 - SP" gives "01" by its first two characters. An empty branch stands for a search over
    // all of them.
    const bool todas = ComboBox_Filial->currentText() == u"Todas";
    const PesquisaDeCliente q =
        MontaPesquisaDeCliente(tipo, texto, CheckBox_Incremental->isChecked(), todas ? QString() : ComboBox_Filial->currentText().left(2));
    if (!q.erro.isEmpty()) {
        ui::showMessage(q.erro);
        return;
    }
    ClientDataSet *ds = ClientDataSet_Cliente;
    // The set has to be closed before it gets another command, and the parameters belong to that
    // new command, so they are set after it and before abre.
    ds->close();
    ds->setCommandText(q.sql);
    for (const auto &[nome, valor] : q.valores)
        ds->setParam(nome, valor);
    abre();
    // abre may leave the set closed, so this is tested before isEmpty. Both cases give the same
    // message and return the focus to the text for a new search.
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(QStringLiteral("Nenhum Cliente foi Encontrado com esta Pesquisa"));
        Edit_Pesquisa->setFocus();
        return;
    }
    grid()->setFocus();
}

void TForm_ClienteCadastro::montaPaginas()
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    // A typed null for the form builder's last argument, as no map of the created boxes is wanted
    // here.
    QHash<QString, QWidget *> *nada = nullptr;
    const shell::TConfig &cfg = shell::Config();
    const QStringList sn = simNao();

    // "Manutenção"
    {
        FormularioDeCampos f(editPage(), ds, 3, nada);
        auto *filial = f.lista(QStringLiteral("Filial"), QStringLiteral("Filial"), {QString()});
        // The query also reads Sigla, but with one column just the branch code enters the list,
        // which is what the field holds. The blank first entry lets a client have no branch.
        for (const QString &s : valores(m_comercial, QStringLiteral("Select Filial, Sigla from FILIAL order by Filial"), 1))
            filial->addItem(s);
        auto *cnpj = f.texto(QStringLiteral("Cnpj"), QStringLiteral("CNPJ/CPF"));
        cnpj->installEventFilter(this);
        f.texto(QStringLiteral("Inscricao"), QStringLiteral("I.E."))->installEventFilter(this);
        f.quebra();
        f.texto(QStringLiteral("Fantasia"), QStringLiteral("Fantasia"));
        f.texto(QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"));
        f.quebra();
        f.texto(QStringLiteral("Cep"), QStringLiteral("Cep"))->installEventFilter(this);
        f.texto(QStringLiteral("TipoDeEndereco"), QStringLiteral("Tipo"));
        f.texto(QStringLiteral("Endereco"), QStringLiteral("Endereço"));
        f.texto(QStringLiteral("Numero"), QStringLiteral("Número"));
        f.texto(QStringLiteral("ComplementoEndereco"), QStringLiteral("Complemento"));
        f.texto(QStringLiteral("Bairro"), QStringLiteral("Bairro"));
        f.texto(QStringLiteral("Cidade"), QStringLiteral("Cidade"));
        auto *uf = f.lista(QStringLiteral("Uf"), QStringLiteral("UF"), valores(m_licenca, QStringLiteral("Select * from ESTADO")));
        uf->installEventFilter(this);
        f.quebra();

        // pickup address: the nested row of ClienteColeta
        auto *col = new ClientDataSet(this);
        col->setObjectName(QStringLiteral("ClientDataSet_Coleta"));
        // The pickup row is part of the client row. It has no provider or save of its own and
        // reaches the server when the client is applied.
        col->setDataSetField(ds, QStringLiteral("SQLDataSet_ClienteColeta"));
        auto *grupo = new QGroupBox(QStringLiteral("Endereço de Coleta"), editPage());
        FormularioDeCampos fc(grupo, col, 3, nada);
        // The builder names a box after its field, which would give a second DBEdit_Cep. The new
        // names let eventFilter and findChild tell pickup boxes from those of the main address.
        fc.texto(QStringLiteral("Cep"), QStringLiteral("Cep"))->setObjectName(QStringLiteral("DBEdit_ColetaCep"));
        fc.texto(QStringLiteral("TipoDeEndereco"), QStringLiteral("Tipo"))->setObjectName(QStringLiteral("DBEdit_ColetaTipoDeEndereco"));
        fc.texto(QStringLiteral("Endereco"), QStringLiteral("Endereço"))->setObjectName(QStringLiteral("DBEdit_ColetaEndereco"));
        fc.texto(QStringLiteral("Numero"), QStringLiteral("Número"))->setObjectName(QStringLiteral("DBEdit_ColetaNumero"));
        fc.texto(QStringLiteral("Bairro"), QStringLiteral("Bairro"))->setObjectName(QStringLiteral("DBEdit_ColetaBairro"));
        fc.texto(QStringLiteral("Cidade"), QStringLiteral("Cidade"))->setObjectName(QStringLiteral("DBEdit_ColetaCidade"));
        fc.texto(QStringLiteral("Uf"), QStringLiteral("UF"))->setObjectName(QStringLiteral("DBEdit_ColetaUf"));
        if (auto *w = grupo->findChild<QWidget *>(QStringLiteral("DBEdit_ColetaCep")))
            w->installEventFilter(this);
        auto *excluir = novoBotao(grupo, "BitBtn_ExcluirEndereco", QStringLiteral("Excluir Endereço"), QStringLiteral("Excluir endereço de coleta"));
        auto *rua = novoBotao(grupo, "BitBtn_ConsultaEndereco", QStringLiteral("..."), QStringLiteral("Consulta de Endereço"));
        fc.poe(QString(), excluir);
        fc.poe(QString(), rua);
        connect(excluir, &QPushButton::clicked, this, &TForm_ClienteCadastro::BitBtn_ExcluirEnderecoClick);
        connect(rua, &QPushButton::clicked, this, [this] {
            // Works while the client is in edit, since the pickup row is stored as part of it.
            ClientDataSet *c = coleta();
            if (!ClientDataSet_Cliente->isEditing() || !c)
                return;
            QString tipo, r, bairro, cidade, uf, cep;
            if (!consultaRua(tipo, r, bairro, cidade, uf, cep))
                return;
            // One pickup row is kept per client here: the first choice creates it and later ones
            // edit it. Every value from the look-up replaces the old one, and the house number
            // stays.
            if (c->isEmpty())
                c->append();
            else if (!c->isEditing())
                c->edit();
            for (auto [campo, v] : {std::pair{"Cep", cep}, {"TipoDeEndereco", tipo}, {"Endereco", r}, {"Bairro", bairro}, {"Cidade", cidade},
                                    {"Uf", uf}})
                c->fieldByName(QString::fromLatin1(campo))->setValue(v);
            if (auto *w = findChild<QWidget *>(QStringLiteral("DBComboBox_ClassificacaoFiscal")))
                w->setFocus();
        });
        f.poe(QString(), grupo, 3);

        f.lista(QStringLiteral("SeguroProprio"), QStringLiteral("Seguro próprio"), sn);
        f.lista(QStringLiteral("ColetaAutomatica"), QStringLiteral("Coleta automática"), sn);
        f.lista(QStringLiteral("ClienteBloqueado"), QStringLiteral("Cliente Bloqueado"), sn);
        f.texto(QStringLiteral("TipoDeProduto"), QStringLiteral("Tipo de Prod. Fabricado"));
        f.texto(QStringLiteral("Embalagem"), QStringLiteral("Tipo de Embalagem"));
        f.lista(QStringLiteral("AgruparCtrc"), QStringLiteral("Agrupar CTRC"), sn);
        f.lista(QStringLiteral("DesmembraFaturPorCidade"), QStringLiteral("Desmembra Faturamento por Cidade"), sn);
        f.lista(QStringLiteral("CifFob"), QStringLiteral("Tipo de Frete"), naoSim());
        auto *cadastro = f.texto(QStringLiteral("Cadastro"), QStringLiteral("Data Cadastro"));
        cadastro->setReadOnly(true);
        auto *loja = f.texto(QStringLiteral("NumeroDaLoja"), QStringLiteral("Número da Loja"));
        auto *roteiro = f.texto(QStringLiteral("NumeroDoRoteiro"), QStringLiteral("Roteiro"));
        roteiro->setMaxLength(6);
        loja->installEventFilter(this);
        roteiro->installEventFilter(this);
        const bool lojaVisivel = ClienteMostraLojaERoteiro(cfg.NomeFantasia);
        for (QWidget *w : {static_cast<QWidget *>(loja), static_cast<QWidget *>(roteiro)}) {
            w->setVisible(lojaVisivel);
            // The caption is taken to be the grid item just before its box, so nothing may be
            // placed between the two. Without this step a hidden box would leave its caption
            // behind.
            if (auto *l = qobject_cast<QLabel *>(f.grade()->itemAt(f.grade()->indexOf(w) - 1)->widget()))
                l->setVisible(lojaVisivel);
        }
        loja->setReadOnly(ClienteLojaSomenteLeitura(cfg.NomeFantasia));
        auto *alternativa = f.lista(QStringLiteral("FilialRotaAlternativa"), QStringLiteral("Filial (Rota) Alternativa"), {QString()});
        alternativa->addItems(valores(m_comercial, QStringLiteral("Select Filial from FILIAL")));
        f.lista(QStringLiteral("RegimeDeApuracao"), QStringLiteral("Reg Apur.Fiscal"),
                {QString(), QStringLiteral("SIMPLES NACIONAL"), QStringLiteral("LUCRO REAL"), QStringLiteral("LUCRO PRESUMIDO")});
        QStringList percentuais;
        // Gives 5, 10, 15 and so on up to 100, twenty choices in all.
        for (int i = 5; i <= 100; i += 5)
            percentuais << QString::number(i);
        auto *icms = f.lista(QStringLiteral("PercentualICMS"), QStringLiteral("% IMCS"), percentuais);
        const bool icmsVisivel = ClienteMostraPercentualIcms(cfg.NomeFantasia);
        icms->setVisible(icmsVisivel);
        if (auto *l = qobject_cast<QLabel *>(f.grade()->itemAt(f.grade()->indexOf(icms) - 1)->widget()))
            l->setVisible(icmsVisivel);
        auto *branco = novoBotao(editPage(), "BitBtn_FilialBranco", QStringLiteral("Filial Branco"), QStringLiteral("Libera cliente para outra filial"));
        f.poe(QString(), branco);
        connect(branco, &QPushButton::clicked, this, &TForm_ClienteCadastro::BitBtn_FilialBrancoClick);
        // The empty last row takes the spare height, so the boxes stay together at the top. It has
        // to come after the last field, because it uses the row count reached by then.
        f.grade()->setRowStretch(f.grade()->rowCount(), 1);
    }

    // "Endereço de Cobrança"
    {
        m_paginaCobranca = new QWidget;
        m_paginaCobranca->setObjectName(QStringLiteral("TabSheet_Cobranca"));
        FormularioDeCampos f(m_paginaCobranca, ds, 3, nada);
        // These are read-only copies of fields from the maintenance page. The suffix keeps a
        // search for DBEdit_Fantasia or DBEdit_RazaoSocial from finding the copy.
        for (auto *e : {f.texto(QStringLiteral("Fantasia"), QStringLiteral("Fantasia")),
                        f.texto(QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"))}) {
            e->setReadOnly(true);
            e->setObjectName(e->objectName() + QStringLiteral("_Cobranca"));
        }
        auto *mesmo = novoBotao(m_paginaCobranca, "BitBtn_Mesmo", QStringLiteral("Mesmo"), QStringLiteral("Endereço de Cobrança Igual ao do Cliente"));
        f.poe(QString(), mesmo);
        connect(mesmo, &QPushButton::clicked, this, &TForm_ClienteCadastro::BitBtn_MesmoClick);
        // Copying writes to the client row, so the button is usable during an insert or edit. The
        // direct call sets the state before the first signal.
        const auto habilitaMesmo = [this, mesmo] { mesmo->setEnabled(ClientDataSet_Cliente->isEditing()); };
        connect(ds, &ClientDataSet::stateChanged, mesmo, habilitaMesmo);
        habilitaMesmo();
        auto *cep = f.texto(QStringLiteral("CobCep"), QStringLiteral("Cep"));
        cep->installEventFilter(this);
        f.texto(QStringLiteral("CobTipoDeEndereco"), QStringLiteral("Tipo"));
        f.texto(QStringLiteral("CobEndereco"), QStringLiteral("Endereço"));
        f.texto(QStringLiteral("CobNumero"), QStringLiteral("Número"));
        f.texto(QStringLiteral("CobBairro"), QStringLiteral("Bairro"));
        f.texto(QStringLiteral("CobCidade"), QStringLiteral("Cidade"));
        auto *cobUf = f.lista(QStringLiteral("CobUf"), QStringLiteral("UF"), valores(m_licenca, QStringLiteral("Select * from ESTADO")));
        cobUf->installEventFilter(this);
        f.texto(QStringLiteral("Prazo"), QStringLiteral("Prazo"));
        auto *condicao = f.lista(QStringLiteral("Condicao"), QStringLiteral("Condição"), {QStringLiteral("FATURADO"), QStringLiteral("A VISTA")});
        f.lista(QStringLiteral("Cobranca"), QStringLiteral("Cobrança"), {QStringLiteral("CARTEIRA"), QStringLiteral("BANCO")});
        // Group "001" is offered even when the table cannot be read, because new and cash clients
        // are given it. The loop skips a group already listed, so it does not appear twice.
        auto *grupos = f.lista(QStringLiteral("FaturamentoGrupo"), QStringLiteral("Tipo Fatur"), {QStringLiteral("001")});
        for (const QString &g : valores(m_comercial, QStringLiteral("Select Grupo from FATURAMENTOGRUPO order by Grupo")))
            if (grupos->findText(g) < 0)
                grupos->addItem(g);
        auto *clas = f.lista(QStringLiteral("ClassificacaoFiscal"), QStringLiteral("Clas. Fiscal"),
                             valores(m_comercial, QStringLiteral("Select ClassificaoFiscal from CLASSIFICACAOFISCAL order by ClassificaoFiscal")));
                // During an insert, leaving this box opens the contacts page with a new contact
                // row; eventFilter does that.
                clas->installEventFilter(this);
        auto *bloq = f.lista(QStringLiteral("ClienteBloqueado"), QStringLiteral("Bloq Financ."), sn);
        auto *ativo = f.lista(QStringLiteral("Ativo"), QStringLiteral("Ativo"), sn);
        f.texto(QStringLiteral("ObsFatura"), QStringLiteral("OBS Fatura"), false);
        f.texto(QStringLiteral("TaxaDeComprovante"), QStringLiteral("Taxa Compr"), false);
        f.lista(QStringLiteral("TaxaBancaria"), QStringLiteral("Taxa Bancária"), sn);
        f.lista(QStringLiteral("AvisoDeDebito"), QStringLiteral("Aviso Débito"), sn);
        f.lista(QStringLiteral("CodigoDaAtividade"), QStringLiteral("Atividade"),
                QStringList{QString()} + valores(m_comercial, QStringLiteral("Select CodigoDaAtividade from ATIVIDADE")));
        f.lista(QStringLiteral("AgruparPor"), QStringLiteral("Agrupar Fatura por"),
                {QStringLiteral("CONHECIMENTO"), QStringLiteral("FATURA"), QStringLiteral("CLIENTE")});
        f.lista(QStringLiteral("Portador"), QStringLiteral("Banco"),
                QStringList{QString()} + valores(m_comercial, QStringLiteral("Select CodigoDaConta from ContaBancaria")))
            ->installEventFilter(this);
        f.lista(QStringLiteral("Instrucao"), QStringLiteral("Instrução"), {QString()});
        f.lista(QStringLiteral("PrazoApartirDa"), QStringLiteral("A partir da"), {QStringLiteral("FATURA"), QStringLiteral("CONHECIMENTO")});
        f.lista(QStringLiteral("DataMeiorMenor"), QStringLiteral("Data Menor/Maior"), {QStringLiteral("MAIOR"), QStringLiteral("MENOR")});
        auto *individual = f.lista(QStringLiteral("BloqueioIndividual"), QStringLiteral("Bloqueio Financeiro Individual"), sn);
        auto *bandeira = new QGroupBox(QStringLiteral("Bandeira"), m_paginaCobranca);
        bandeira->setObjectName(QStringLiteral("Panel_Bandeira"));
        FormularioDeCampos fb(bandeira, ds, 2, nada);
        // Just the branch chosen by the condition is evaluated, so companies without store and
        // banner fields do not send this query at all.
        fb.lista(QStringLiteral("CodigoDaBandeira"), QStringLiteral("Bandeira"),
                 QStringList{QString()} + (ClienteMostraLojaEBandeira(cfg.NomeFantasia)
                                               ? valores(m_comercial, QStringLiteral("Select CodigoDaBandeira,Descricao from Bandeira"))
                                               : QStringList()));
        auto *excluirBandeira = novoBotao(bandeira, "BitBtn_ExcluirBandeira", QStringLiteral("Excluir Bandeira"));
        fb.poe(QString(), excluirBandeira);
        connect(excluirBandeira, &QPushButton::clicked, this, &TForm_ClienteCadastro::BitBtn_ExcluirBandeiraClick);
        bandeira->setVisible(ClienteMostraLojaEBandeira(cfg.NomeFantasia));
        f.poe(QString(), bandeira, 3);
        auto *xml = new QGroupBox(QStringLiteral("Configuração de Envio de XML Tomador do Serviço"), m_paginaCobranca);
        FormularioDeCampos fx(xml, ds, 2, nada);
        fx.lista(QStringLiteral("EnviaXMLTomador"), QStringLiteral("Envia XML do CT-e para este Cliente?"), sn);
        fx.lista(QStringLiteral("EnviaPDFTambem"), QStringLiteral("Envia PDF Também?"), sn);
        f.poe(QString(), xml, 3);
        f.memo(QStringLiteral("Observacao_Cobranca"), QStringLiteral("Observ"));
        f.grade()->setRowStretch(f.grade()->rowCount(), 1);
        // Each of these lists calls ajustaCobranca on a change of text, which also covers changes
        // caused by moving to another client.
        for (QComboBox *c : {static_cast<QComboBox *>(condicao), static_cast<QComboBox *>(bloq), static_cast<QComboBox *>(ativo),
                             static_cast<QComboBox *>(individual)})
            connect(c, &QComboBox::currentTextChanged, this, [this] { ajustaCobranca(); });
        pageControl()->addTab(m_paginaCobranca, QStringLiteral("Endereço de Cobrança"));
    }

    // "   Contatos   "
    {
        auto *p = new QWidget;
        p->setObjectName(QStringLiteral("TabSheet_Contatos"));
        auto *v = new QVBoxLayout(p);
        auto *cab = new QWidget(p);
        FormularioDeCampos fh(cab, ds, 3, nada);
        for (auto *e : {fh.texto(QStringLiteral("Cnpj"), QStringLiteral("CNPJ/CPF")), fh.texto(QStringLiteral("Fantasia"), QStringLiteral("Fantasia"))}) {
            e->setReadOnly(true);
            e->setObjectName(e->objectName() + QStringLiteral("_Contatos"));
        }
        fh.lista(QStringLiteral("EnviaXMLAutomatico"), QStringLiteral("Envia XML Automático"), sn);
        v->addWidget(cab);
        auto *con = new ClientDataSet(this);
        con->setObjectName(QStringLiteral("ClientDataSet_Contato"));
        // Contacts are nested in the client row, which is why the save below has to ask whether
        // the client itself is being edited.
        con->setDataSetField(ds, QStringLiteral("SQLDataSet_ClienteContato"));
        v->addWidget(gradeComTeclas(this, novaGrade(p, "DBGrid_Contato", con,
                               {{QStringLiteral("TipoDeContato"), QStringLiteral("Tipo de Contato"), 180, {}},
                                {QStringLiteral("Nome"), QStringLiteral("Nome"), 200, {}},
                                {QStringLiteral("Contato"), QStringLiteral("Contato Tel,Email,Site...etc"), 240, {}}}, LinhaAtual::PelaSelecao)), 1);
        auto *entrada = new QWidget(p);
        entrada->setObjectName(QStringLiteral("Panel_Contato"));
        FormularioDeCampos fe(entrada, con, 3, nada);
        auto *tipo = fe.lista(QStringLiteral("TipoDeContato"), QStringLiteral("Tipo de Contato"),
                              valores(m_comercial, QStringLiteral("Select TipoDeContato from CLIENTECONTATOTIPODECONTATO")));
        fe.texto(QStringLiteral("Nome"), QStringLiteral("Nome"));
        auto *contato = fe.texto(QStringLiteral("Contato"), QStringLiteral("E-Mail, Fone, etc..."), false);
        // a birth date is typed as a date, in place of the contact text
        auto *nascimento = new cv::ui::DBDateEdit(entrada);
        nascimento->setObjectName(QStringLiteral("DBDateEdit_Data"));
        nascimento->setDataField(con, QStringLiteral("Data"));
        fe.poe(QStringLiteral("Data Nascimento"), nascimento);
        // Hides a box together with its caption, found as the label whose buddy is that box.
        // Hiding the box alone would leave a caption without a field.
        const auto comRotulo = [entrada](QWidget *w, bool visivel) {
            w->setVisible(visivel);
            for (auto *l : entrada->findChildren<QLabel *>())
                if (l->buddy() == w)
                    l->setVisible(visivel);
        };
        connect(tipo, &QComboBox::currentTextChanged, contato, [contato, nascimento, comRotulo](const QString &t) {
            // The type decides whether the text gets a telephone mask. For "DATA DE NASCIMENTO"
            // the contact box makes way for the date box, and every other type swaps them back.
            contato->setEditMask(ContatoSemMascaraDeTelefone(t) ? QString() : QStringLiteral("(99)9999-9999;1;_"));
            const bool data = t.trimmed() == u"DATA DE NASCIMENTO";
            comRotulo(contato, !data);
            comRotulo(nascimento, data);
        });
        // No type change has been signalled yet, so the date box is hidden by hand for the first
        // display.
        comRotulo(nascimento, false);
        v->addWidget(entrada);
        // a stored contact shows its birth date, read-only, only when it has one
        auto *dataDoContato = new QWidget(p);
        dataDoContato->setObjectName(QStringLiteral("Panel_DataContato"));
        auto *hd = new QHBoxLayout(dataDoContato);
        hd->setContentsMargins(6, 0, 6, 0);
        auto *dataLida = new QLineEdit(dataDoContato);
        dataLida->setObjectName(QStringLiteral("Edit_DataContato"));
        dataLida->setReadOnly(true);
        dataLida->setMaximumWidth(110);
        hd->addWidget(new QLabel(QStringLiteral("Data Nascimento"), dataDoContato));
        hd->addWidget(dataLida);
        hd->addStretch();
        v->insertWidget(v->indexOf(entrada), dataDoContato);
        const auto mostraData = [con, dataDoContato, dataLida] {
            // The set may be closed, empty or without a Data column; in each case d is null and
            // the panel stays hidden. During an insert it is hidden too, as the entry panel has
            // its own date box then.
            const data::Field *d = con->active() && !con->isEmpty() ? con->findField(QStringLiteral("Data")) : nullptr;
            const bool tem = d && !d->isNull() && con->state() != DataSetState::Insert;
            dataLida->setText(tem ? d->asDate().toString(QStringLiteral("dd/MM/yyyy")) : QString());
            dataDoContato->setVisible(tem);
        };
        // Moving to another row, ending an edit and reloading the set are separate signals, and
        // each of them can change the date shown.
        for (auto sinal : {&ClientDataSet::scrolled, &ClientDataSet::stateChanged, &ClientDataSet::dataSetChanged})
            connect(con, sinal, dataDoContato, mostraData);
        mostraData();
        // The date panel was inserted above the entry panel first, so the order down the page is
        // grid, date, buttons and entry.
        auto nav = navegadorDoDetalhe(p, v, con, entrada, "BitBtn_NovoContato", "BitBtn_GravaContato", "BitBtn_CancelaContato");
        auto *grava = nav.grava;
        connect(nav.novo, &QPushButton::clicked, this, &TForm_ClienteCadastro::novoContato);
        connect(grava, &QPushButton::clicked, this, [this, con, entrada] {
            // Has to come before the isEditing test and the reading of fields, since the last box
            // may still hold text that has not reached the row.
            cv::ui::commitDataControls(entrada);
            if (!con->isEditing())
                return;
            // The contact box is hidden for a birth date, so its column takes the name as its
            // text, while the date itself is in Data.
            if (con->fieldByName(QStringLiteral("TipoDeContato"))->asString().trimmed() == u"DATA DE NASCIMENTO")
                con->fieldByName(QStringLiteral("Contato"))->setValue(con->fieldByName(QStringLiteral("Nome"))->asString());
            con->post();
            // contacts of a stored client go at once; a new client's travel with its save
            if (!ClientDataSet_Cliente->isEditing())
                aplica();
        });
        pageControl()->addTab(p, QStringLiteral("   Contatos   "));
    }

    // "Cliente && Vendedor"
    {
        auto *p = new QWidget;
        p->setObjectName(QStringLiteral("TabSheet_Vendedor"));
        auto *v = new QVBoxLayout(p);
        auto *aviso = new QLabel(QStringLiteral("O usuário atual não tem autorização para alterar esta tela."), p);
        aviso->setObjectName(QStringLiteral("Label_SemAutorizacao"));
        aviso->setVisible(false);
        v->addWidget(aviso);
        v->addWidget(novaGrade(p, "DBGrid_Vendedor", ClientDataSet_CliVen,
                               {{QStringLiteral("Vendedor"), QStringLiteral("Vendedor"), 60, {}},
                                {QStringLiteral("Nome"), QStringLiteral("Nome"), 240, {}},
                                {QStringLiteral("Comissao"), QStringLiteral("Comissão"), 80, QStringLiteral("0.00")}}, LinhaAtual::PelaSelecao), 1);
        auto *edicao = new QGroupBox(QStringLiteral("Esquema de Pagamento de Comissão de Vendedores por composição do Frete"), p);
        // The constructor finds the panel by this name to disable it for users without the right,
        // and gravaVendedor finds it to commit its boxes.
        edicao->setObjectName(QStringLiteral("Vendedor_Edicao"));
        auto *h = new QHBoxLayout;
        for (auto [nome, texto] : {std::pair{"BitBtn_TodosSim", "Tudos SIM"}, {"BitBtn_TodosNao", "Tudos NAO"}, {"BitBtn_ConfigBasica", "Config. Básica"}}) {
            auto *b = novoBotao(edicao, nome, QString::fromUtf8(texto));
            h->addWidget(b);
            const QString t = QString::fromUtf8(texto);
            connect(b, &QPushButton::clicked, this, [this, t] {
                // The button is told apart by its caption: "Config. Básica" loads the basic
                // scheme, a caption ending in "SIM" sets everything to "SIM", and any other means
                // "NAO". Changing these texts changes what the buttons do.
                if (t == u"Config. Básica")
                    vendedoresBasico();
                else
                    vendedoresTodos(t.endsWith(u"SIM") ? QStringLiteral("SIM") : QStringLiteral("NAO"));
            });
        }
        auto *vv = new QVBoxLayout(edicao);
        auto *busca = new QHBoxLayout;
        auto *pesquisa = new QLineEdit(edicao);
        pesquisa->setObjectName(QStringLiteral("Edit_PesquisaVendedor"));
        auto *okPesquisa = novoBotao(edicao, "BitBtn_PesquisaVendedor", QStringLiteral("OK"));
        auto *vendedor = new QComboBox(edicao);
        vendedor->setObjectName(QStringLiteral("ComboBox_Vendedor"));
        busca->addWidget(new QLabel(QStringLiteral("Pesquisa Vendedor"), edicao));
        busca->addWidget(pesquisa, 1);
        busca->addWidget(okPesquisa);
        busca->addWidget(vendedor, 1);
        vv->addLayout(busca);
        // The fields get a widget of their own because the form builder lays out the widget it is
        // given, and the group box already has the vertical layout above.
        auto *campos = new QWidget(edicao);
        FormularioDeCampos fv(campos, ClientDataSet_CliVen, 4, nada);
        fv.texto(QStringLiteral("Comissao"), QStringLiteral("Comissão"), false);
        fv.quebra();
        for (const QString &flag : kFlagsVendedor)
            fv.lista(flag, rotuloDoFlag(flag), sn);
        vv->addWidget(campos);
        vv->addLayout(h);
        auto *hb = new QHBoxLayout;
        for (auto [nome, texto] : {std::pair{"BitBtn_NovoVendedor", "Novo"}, {"BitBtn_GravaVendedor", "Gravar"},
                                   {"BitBtn_CancelaVendedor", "Cancelar"}, {"BitBtn_DeletarVendedor", "Deletar"}})
            hb->addWidget(novoBotao(edicao, nome, QString::fromUtf8(texto)));
        hb->addStretch();
        vv->addLayout(hb);
        v->addWidget(edicao);
        // Fills the list in the order of the seller rows. gravaVendedor turns the chosen index
        // into a record number, so no row may be left out and the list must not be sorted.
        const auto recarrega = [this, vendedor] {
            vendedor->clear();
            ClientDataSet *d = ClientDataSet_Vendedor;
            if (!d->active())
                return;
            for (d->first(); !d->eof(); d->next())
                vendedor->addItem(d->fieldByName(QStringLiteral("Vendedor"))->asString().trimmed() + QStringLiteral(" - ") +
                                  d->fieldByName(QStringLiteral("Nome"))->asString().trimmed());
        };
        // Covers both ways of opening the set, by recarregaDetalhes and by pesquisaVendedor, so
        // the list and the rows stay in step.
        ClientDataSet_Vendedor->afterOpen = [recarrega](ClientDataSet &) { recarrega(); };
        const auto procura = [this, pesquisa] { pesquisaVendedor(pesquisa->text()); };
        connect(okPesquisa, &QPushButton::clicked, this, procura);
        connect(pesquisa, &QLineEdit::returnPressed, this, procura);
        ui::onFieldExit(pesquisa, procura, {okPesquisa});
        connect(edicao->findChild<QPushButton *>(QStringLiteral("BitBtn_NovoVendedor")), &QPushButton::clicked, this, &TForm_ClienteCadastro::novoVendedor);
        connect(edicao->findChild<QPushButton *>(QStringLiteral("BitBtn_GravaVendedor")), &QPushButton::clicked, this, &TForm_ClienteCadastro::gravaVendedor);
        connect(edicao->findChild<QPushButton *>(QStringLiteral("BitBtn_CancelaVendedor")), &QPushButton::clicked, this, [this] { ClientDataSet_CliVen->cancel(); });
        connect(edicao->findChild<QPushButton *>(QStringLiteral("BitBtn_DeletarVendedor")), &QPushButton::clicked, this,
                &TForm_ClienteCadastro::BitBtn_DeletarVendedorClick);
        // A link in the middle of an insert or edit has to be saved or cancelled first; until then
        // it cannot be deleted.
        connect(ClientDataSet_CliVen, &ClientDataSet::stateChanged, this, [this] {
            if (auto *b = findChild<QWidget *>(QStringLiteral("BitBtn_DeletarVendedor")))
                b->setEnabled(!ClientDataSet_CliVen->isEditing());
        });
        pageControl()->addTab(p, QStringLiteral("Cliente && Vendedor"));
    }

    // "Inf. a Cliente"
    {
        auto *p = new QWidget;
        p->setObjectName(QStringLiteral("TabSheet_Informacao"));
        auto *v = new QVBoxLayout(p);
        v->addWidget(gradeComTeclas(this, novaGrade(p, "DBGrid_Informacao", ClientDataSet_ContatoSistema,
                               {{QStringLiteral("TipoDeContato"), QStringLiteral("Contato Via"), 100, {}},
                                {QStringLiteral("Sistema"), QStringLiteral("Tipo de Informação"), 200, {}},
                                {QStringLiteral("Contato"), QStringLiteral("E-Mail"), 260, {}}}, LinhaAtual::PelaSelecao)), 1);
        auto *entrada = new QWidget(p);
        entrada->setObjectName(QStringLiteral("Panel_Informacao"));
        FormularioDeCampos fi(entrada, ClientDataSet_ContatoSistema, 2, nada);
        fi.lista(QStringLiteral("Sistema"), QStringLiteral("Informação"), valores(m_comercial, QStringLiteral("Select TipoDeInformacao from TipoDeInformacao")));
        // The list starts empty and is filled by novaInformacao from the client's e-mail contacts.
        // It is given its own name so that it can be found there without being taken for another
        // contact box.
        fi.lista(QStringLiteral("Contato"), QStringLiteral("Para Qual E-Mail"), {})->setObjectName(QStringLiteral("DBComboBox_ParaQualEmail"));
        v->addWidget(entrada);
        auto nav = navegadorDoDetalhe(p, v, ClientDataSet_ContatoSistema, entrada, "BitBtn_NovaInformacao", "BitBtn_GravaInformacao",
                                      "BitBtn_CancelaInformacao");
        auto *grava = nav.grava;
        auto *exclui = novoBotao(p, "BitBtn_ExcluiInformacao", QStringLiteral("Excluir"));
        // Place 3 is after the new, save and cancel buttons and before the stretch that pushes
        // them to the left.
        nav.linha->insertWidget(3, exclui);
        connect(nav.novo, &QPushButton::clicked, this, &TForm_ClienteCadastro::novaInformacao);
        connect(grava, &QPushButton::clicked, this, [this, entrada] {
            cv::ui::commitDataControls(entrada);
            if (ClientDataSet_ContatoSistema->isEditing())
                ClientDataSet_ContatoSistema->post();   // applied at once by its afterPost
        });
        connect(exclui, &QPushButton::clicked, this, [this] {
            ClientDataSet *d = ClientDataSet_ContatoSistema;
            if (!d->active() || d->isEmpty() || !ui::askYesNo(QStringLiteral("Deseja Excluir Envio de Informação para este E-Mail?")))
                return;
            d->remove();
            // This set is separate from the client, so the removal is sent at once, even while the
            // client is being edited.
            d->applyUpdates(0);
        });
        pageControl()->addTab(p, QStringLiteral("Inf. a Cliente"));
    }

    // "Serasa"
    {
        auto *p = new QWidget;
        p->setObjectName(QStringLiteral("TabSheet_Serasa"));
        auto *v = new QVBoxLayout(p);
        auto *se = new ClientDataSet(this);
        se->setObjectName(QStringLiteral("ClientDataSet_Serasa"));
        // Credit checks are nested in the client row like the contacts, and they are saved by the
        // same rule.
        se->setDataSetField(ds, QStringLiteral("SQLDataSet_ClienteSerasa"));
        v->addWidget(novaGrade(p, "DBGrid_Serasa", se,
                               {{QStringLiteral("DataDaConsulta"), QStringLiteral("Data da Consulta"), 140, QStringLiteral("dd/mm/yyyy hh:nn")},
                                {QStringLiteral("Situacao"), QStringLiteral("Situação"), 160, {}},
                                {QStringLiteral("Usuario"), QStringLiteral("Usuário"), 120, {}}}, LinhaAtual::PelaSelecao), 1);
        auto *entrada = new QWidget(p);
        entrada->setObjectName(QStringLiteral("Panel_Serasa"));
        FormularioDeCampos fe(entrada, se, 2, nada);
        auto *situacao = fe.lista(QStringLiteral("Situacao"), QStringLiteral("Situação Serasa"),
                                  {QStringLiteral("NADA CONSTA"), QStringLiteral("SITUACAO IRREGULAR")});
        auto *historico = fe.memo(QStringLiteral("Historico"), QStringLiteral("Histórico"));
        ui::onFieldExit(situacao, [historico] { historico->setFocus(Qt::OtherFocusReason); });
        v->addWidget(entrada);
        auto nav = navegadorDoDetalhe(p, v, se, entrada, "BitBtn_NovoSerasa", "BitBtn_GravaSerasa", "BitBtn_CancelaSerasa");
        auto *grava = nav.grava;
        auto *exclui = novoBotao(p, "BitBtn_ExcluiSerasa", QStringLiteral("Excluir"));
        nav.linha->insertWidget(3, exclui);
        connect(nav.novo, &QPushButton::clicked, this, &TForm_ClienteCadastro::novoSerasa);
        connect(grava, &QPushButton::clicked, this, [this, se, entrada] {
            cv::ui::commitDataControls(entrada);
            if (!se->isEditing())
                return;
            se->post();
            // Applied right away for a client at rest. While the client is in edit the row waits
            // for its save, since applying now would get ahead of an unfinished client.
            if (!ClientDataSet_Cliente->isEditing())
                aplica();
        });
        connect(exclui, &QPushButton::clicked, this, [this, se] {
            if (se->isEmpty() || !ui::askYesNo(QStringLiteral("Deseja Excluir esta Informação de Serasa?")))
                return;
            se->remove();
            // A removal follows the rule for saving: sent now for a client at rest, otherwise
            // together with the client.
            if (!ClientDataSet_Cliente->isEditing())
                aplica();
        });
        pageControl()->addTab(p, QStringLiteral("Serasa"));
    }

    // "Google Maps": the address opens in the desktop's browser
    {
        m_paginaMapa = new QWidget;
        m_paginaMapa->setObjectName(QStringLiteral("TabSheet_Mapa"));
        FormularioDeCampos f(m_paginaMapa, ds, 2, nada);
        // Both boxes are read-only copies; the suffix keeps them apart from DBEdit_RazaoSocial and
        // DBEdit_Cnpj on the maintenance page.
        for (auto *e : {f.texto(QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social")), f.texto(QStringLiteral("Cnpj"), QStringLiteral("CNPJ/CPF"))}) {
            e->setReadOnly(true);
            e->setObjectName(e->objectName() + QStringLiteral("_Mapa"));
        }
        auto *abre = novoBotao(m_paginaMapa, "BitBtn_Mapa", QStringLiteral("Abrir o mapa"));
        f.poe(QString(), abre);
        f.grade()->setRowStretch(f.grade()->rowCount(), 1);
        connect(abre, &QPushButton::clicked, this, &TForm_ClienteCadastro::mostraMapa);
        pageControl()->addTab(m_paginaMapa, QStringLiteral("Google Maps"));
    }

    // During an insert the billing page receives the main address as it is shown, which includes
    // values set by a postcode look-up. The map page opens the browser each time it is chosen. The
    // information page is reloaded because its list depends on the contact that is current at that
    // moment.
    connect(pageControl(), &QTabWidget::currentChanged, this, [this](int i) {
        QWidget *w = pageControl()->widget(i);
        if (w == m_paginaCobranca && ClientDataSet_Cliente->state() == DataSetState::Insert)
            BitBtn_MesmoClick();
        else if (w == m_paginaMapa)
            mostraMapa();
        else if (w && w->objectName() == u"TabSheet_Informacao")
            recarregaDetalhes();
    });

    // "Primeiro" before "F9 " and "Ultimo" after "F10 "
    const auto poeAntesDe = [this](const char *nome, const QString &texto, const char *vizinho, int desvio, void (ClientDataSet::*vai)()) {
        auto *b = new QToolButton(toolBar());
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(texto);
        b->setFocusPolicy(Qt::TabFocus);
        const QList<QAction *> acoes = toolBar()->actions();
        QAction *antes = nullptr;
        // desvio 0 picks the neighbour itself, so the new button goes before it. With 1 the
        // following action is picked, which places the button after the neighbour. If the
        // neighbour is the last one, value() returns null and the button is added at the end.
        for (int i = 0; i < acoes.size(); ++i)
            if (toolBar()->widgetForAction(acoes[i]) == button(QString::fromLatin1(vizinho)))
                antes = acoes.value(i + desvio);
        if (antes)
            toolBar()->insertWidget(antes, b);
        else
            toolBar()->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, vai] {
            // Jumps are refused while the client is in edit, so the open entry stays on its own
            // row.
            if (ClientDataSet_Cliente->active() && !ClientDataSet_Cliente->isEditing())
                (ClientDataSet_Cliente->*vai)();
        });
    };
    poeAntesDe("ToolButton_Primeiro", QStringLiteral("Primeiro"), "ToolButton_Anterior", 0, &ClientDataSet::first);
    poeAntesDe("ToolButton_Ultimo", QStringLiteral("Ultimo"), "ToolButton_Proximo", 1, &ClientDataSet::last);

    auto *ajuda = addToolButton(QStringLiteral("ToolButton_Ajuda"), QStringLiteral("Ajuda"), QString());
    connect(ajuda, &QToolButton::clicked, this, &TForm_ClienteCadastro::BitBtn_AjudaClick);
    auto *registros = addToolButton(QStringLiteral("ToolButton_Registros"), QStringLiteral("Registros"), QStringLiteral("Busca mais registro"));
    connect(registros, &QToolButton::clicked, this, [this] {
        // Fetches one more packet of the same search for each click, and does nothing once all
        // rows have arrived.
        if (ClientDataSet_Cliente->active() && ClientDataSet_Cliente->hasMoreRows())
            ClientDataSet_Cliente->getNextPacket();
    });
}

bool TForm_ClienteCadastro::eventFilter(QObject *watched, QEvent *event)
{
    const QString nome = watched->objectName();
    // Delete is consumed in these two grids, even when there is no row or the user answers no, so
    // the grid does not act on the key as well.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete &&
        (nome == u"DBGrid_Contato" || nome == u"DBGrid_Informacao")) {
        excluiLinhaDaGrade(nome == u"DBGrid_Contato");
        return true;
    }
    // Insert in a detail grid while one of its rows is being inserted goes to the row's first box
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Insert &&
        (nome == u"DBGrid_Contato" || nome == u"DBGrid_Informacao")) {
        const bool contato = nome == u"DBGrid_Contato";
        // The information rows have a member of their own, while the contacts are looked up by
        // name and may be null.
        ClientDataSet *d = contato ? contatos() : ClientDataSet_ContatoSistema;
        if (d && d->state() == DataSetState::Insert)
            if (auto *w = findChild<QWidget *>(contato ? QStringLiteral("DBComboBox_TipoDeContato") : QStringLiteral("DBComboBox_Sistema")))
                w->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // The parent test limits this to the key box that sits directly on the maintenance page.
    if (event->type() == QEvent::FocusIn && nome == u"DBEdit_Cnpj" && watched->parent() == editPage())
        Edit_CnpjEnter();
    if (event->type() == QEvent::FocusOut) {
        if (nome == u"DBEdit_Cnpj" && watched->parent() == editPage())
            Edit_CnpjExit();
        else if (nome == u"DBEdit_Inscricao")
            Edit_InscricaoExit();
        else if (nome == u"DBEdit_Cep")
            Edit_CepExit(QString());
        else if (nome == u"DBEdit_CobCep")
            Edit_CepExit(QStringLiteral("Cob"));
        else if (nome == u"DBEdit_ColetaCep")
            Edit_CepExit(QStringLiteral("Coleta"));
        else if (nome == u"DBComboBox_Uf")
            ComboBox_UfExit(false);
        else if (nome == u"DBComboBox_CobUf")
            ComboBox_UfExit(true);
        else if (nome == u"DBComboBox_Portador" && ClientDataSet_Cliente->isEditing())
            recarregaInstrucoes();
        else if (nome == u"DBComboBox_ClassificacaoFiscal" && ClientDataSet_Cliente->state() == DataSetState::Insert) {
            // The page is shown before the contact is added, so the user lands where the new row
            // can be filled in.
            pageControl()->setCurrentWidget(findChild<QWidget *>(QStringLiteral("TabSheet_Contatos")));
            novoContato();
        } else if ((nome == u"DBEdit_NumeroDaLoja" || nome == u"DBEdit_NumeroDoRoteiro") && ClientDataSet_Cliente->isEditing()) {
            const bool loja = nome == u"DBEdit_NumeroDaLoja";
            // NumeroComZeros works on the field, so the text just typed has to be committed first.
            if (auto *c = cv::ui::DataControl::of(qobject_cast<QWidget *>(watched)))
                c->commit();
            bool ok = true;
            // The store number is handled with a width of 10 and the route with 3. ok turns false
            // for text that is not a number; the message is shown then, and the returned text is
            // written to the field in both cases.
            const QString v = NumeroComZeros(valor(loja ? "NumeroDaLoja" : "NumeroDoRoteiro"), loja ? 10 : 3, &ok);
            if (!ok)
                ui::showMessage(QStringLiteral("Utilize apenas números para este campo!"));
            poe(loja ? "NumeroDaLoja" : "NumeroDoRoteiro", v);
        }
    }
    return RegisterScreen::eventFilter(watched, event);
}

void TForm_ClienteCadastro::valoresDeNovo()
{
    const shell::TConfig &cfg = shell::Config();
    // Users whose branch is fixed get it filled in. The others start at the branch list, which is
    // why the same test decides the focus at the end.
    if (FilialDoClienteAutomatica(cfg.Login, cfg.Nivel))
        poe("Filial", cfg.Filial);
    for (const char *c : {"ClienteBloqueado", "SeguroProprio", "ColetaAutomatica"})
        poe(c, QStringLiteral("NAO"));
    poe("Ativo", QStringLiteral("SIM"));
    try {
        // The date comes from the server, so a wrong clock on a workstation does not matter, and
        // is stored as midnight of that day. If the call fails the message is shown and the
        // remaining defaults are still set.
        poe("Cadastro", m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate().startOfDay());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    poe("Inscricao", QStringLiteral("ISENTO"));
    poe("Condicao", QStringLiteral("FATURADO"));
    poe("FaturamentoGrupo", QStringLiteral("001"));
    poe("Cobranca", QStringLiteral("BANCO"));
    poe("ClassificacaoFiscal", QStringLiteral("353"));
    // A proposal left from an earlier insert must not make this row's key pass as an automatic one
    // in antesDeGravar.
    m_chaveProposta.clear();
    if (cfg.MinutaAutomatica.trimmed() == u"SIM") {
        // handed out by the server, so two workstations never propose the same key
        try {
            // The proposal is kept as well as written to the row: antesDeGravar compares the two
            // to find out whether the user kept it.
            m_chaveProposta = m_comercial->appServer().call(QStringLiteral("ProximaChaveCliente")).toString();
            poe("Cnpj", m_chaveProposta);
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    }
    QWidget *foco = FilialDoClienteAutomatica(cfg.Login, cfg.Nivel) ? findChild<QWidget *>(QStringLiteral("DBEdit_Cnpj"))
                                                                     : findChild<QWidget *>(QStringLiteral("DBComboBox_Filial"));
    if (foco)
        foco->setFocus();
}

void TForm_ClienteCadastro::Edit_CnpjEnter()
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    m_chaveAoEntrar = ds->active() ? ds->fieldByName(QStringLiteral("Cnpj"))->asString() : QString();
    auto *e = findChild<cv::ui::DBEdit *>(QStringLiteral("DBEdit_Cnpj"));
    // For a stored client the mask is removed, because its key may be a CPF or a CNPJ, and one
    // fixed mask would not fit both.
    if (ds->state() != DataSetState::Insert) {
        if (e)
            e->setEditMask(QString());
        return;
    }
    // Entering the key box of a new client withdraws the proposed key, so that the user types into
    // an empty box. With m_chaveProposta cleared, the key counts as typed when it is saved.
    if (!m_chaveProposta.isEmpty()) {
        poe("Cnpj", QVariant());
        m_chaveProposta.clear();
    }
    if (e)
        e->setEditMask(QString::fromLatin1(MascaraCnpj));
}

void TForm_ClienteCadastro::Edit_CnpjExit()
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    if (!ds->isEditing())
        return;
    auto *e = findChild<cv::ui::DBEdit *>(QStringLiteral("DBEdit_Cnpj"));
    // The key is read from the field below, so the box has to hand over its text first.
    if (e)
        e->commit();
    const bool inserindo = ds->state() == DataSetState::Insert;
    QString chave = ds->fieldByName(QStringLiteral("Cnpj"))->asString();
    // A new key is typed into the CNPJ mask, so a CPF arrives with the slash of that mask. It is
    // padded to the 18 places of a CNPJ before the test and the conversion, and the box then
    // changes to the CPF mask. A key without a slash is left as it is.
    if (ChaveEhCpf(chave.leftJustified(18)) && !chave.trimmed().isEmpty() && chave.contains(u'/')) {
        chave = shell::CpfDoTextoDoCnpj(chave.leftJustified(18));
        if (e)
            e->setEditMask(QString::fromLatin1(MascaraCpf));
        poe("Cnpj", chave);
    }
    if (!inserindo) {
        // Editing: the client itself is no conflict; another client's key is refused and the
        // edit in progress stays.
        const QString antes = ds->fieldByName(QStringLiteral("Cnpj"))->oldValue().toString();
        // Blanks at the ends are ignored, so an unchanged key needs no question to the server.
        if (chave.trimmed() == antes.trimmed())
            return;
        bool outro = false;
        try {
            // If the server cannot be asked, outro stays false and the new key is kept for the
            // time being.
            outro = m_licenca->appServer().call(QStringLiteral("ExisteCliente"), {chave}).toBool();
        } catch (const data::RemoteError &) {
        }
        if (outro) {
            ui::showMessage(QStringLiteral("Cliente já esta Cadastrado"));
            // Just the key goes back to its old value; everything else typed in this edit is kept.
            poe("Cnpj", antes);
        }
        return;
    }
    bool existe = false;
    try {
        // A failed call is reported and then treated as a key that is not on file, so the checks
        // below still run.
        existe = m_licenca->appServer().call(QStringLiteral("ExisteCliente"), {chave}).toBool();
    } catch (const data::RemoteError &ex) {
        ui::showMessage(ex.message());
    }
    if (existe) {
        ui::showMessage(QStringLiteral("Cliente já esta Cadastrado"));
        // The insert is given up and the stored client is shown in its place, so that a second row
        // with the same key is not created.
        mostraCliente(chave);
        return;
    }
    const shell::TConfig &cfg = shell::Config();
    // Any setting other than "NAO" ends here, without a test for an empty or wrong key.
    if (cfg.AceitaCnpjErrado.trimmed() != u"NAO")
        return;
    // A mask without digits counts as empty. With a yes the user goes on to the state registration
    // and can fill in the key later; with a no the focus returns to the key box.
    if (shell::SoNumeros(chave).isEmpty()) {
        if (ui::askYesNo(QStringLiteral("CNPJ ou CPF não pode ser branco, Deseja Coloca-lo somente mais Tarde?"))) {
            if (auto *w = findChild<QWidget *>(QStringLiteral("DBEdit_Inscricao")))
                w->setFocus();
        } else if (e) {
            e->setFocus();
        }
        return;
    }
    // The wrong key stays in the row and the focus goes back to it. This is a first warning, as
    // antesDeGravar applies the saving rules to the key again.
    if (!shell::ValidaCnpjCpf(chave.trimmed())) {
        ui::showMessage(QStringLiteral("CNPJ ou CPF Está Incorreto, favor Verificar"));
        if (e)
            e->setFocus();
    }
}

void TForm_ClienteCadastro::mostraCliente(const QString &cnpj)
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    // An open insert or edit is dropped here, so callers must be ready to lose it. The key is
    // matched exactly as it is stored.
    ds->cancel();
    ds->close();
    ds->setCommandText(QStringLiteral("Select * from CLIENTE where Cnpj=:P0"));
    ds->setParam(QStringLiteral("P0"), cnpj);
    abre();
    habilitaBotoes(true);
    pageControl()->setCurrentWidget(editTab());
}

void TForm_ClienteCadastro::Edit_InscricaoExit()
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    if (!ds->isEditing() || shell::Config().AceitaIEErradaSim)
        return;
    // When this is called from antesDeGravar the box still has the focus and its text may not be
    // in the field yet, so it is committed before the test for blank.
    if (auto *c = cv::ui::DataControl::of(findChild<QWidget *>(QStringLiteral("DBEdit_Inscricao"))))
        c->commit();
    if (valor("Inscricao").trimmed().isEmpty())
        poe("Inscricao", QStringLiteral("ISENTO"));
}

void TForm_ClienteCadastro::Edit_CepExit(const QString &prefixo)
{
    // One routine serves three addresses. An empty prefix means the main address, "Cob" the
    // billing columns of the same row, and "Coleta" the nested pickup row, whose columns have no
    // prefix. With "Cob" the postcode is read from CobCep, with "Coleta" from Cep of the other
    // set.
    ClientDataSet *ds = prefixo == u"Coleta" ? coleta() : ClientDataSet_Cliente;
    if (!ds || !ds->isEditing())
        return;
    const QString pre = prefixo == u"Cob" ? prefixo : QString();
    const QString cep = ds->fieldByName(pre + QStringLiteral("Cep"))->asString().trimmed();
    if (cep.isEmpty())
        return;
    data::DataPacket r;
    try {
        data::OpenRequest req;
        req.provider = QStringLiteral("DataSetProvider_Logradouro");
        req.commandText = QStringLiteral(
            "Select SiglaDaUf,NomeOficialDaLocalidade,BairroInicialDoLogradouro,BairroFinalDoLogradouro,TipoOficialDoLogradouro,Preposicao,"
            "TituloPatenteOficialLogradouro,NomeOficialDoLogradouro, CepDoLogradouro from LOGRADOURO where CepDoLogradouro=:P0");
        req.params = {Param{QStringLiteral("P0"), cep}};
        r = m_licenca->open(req).packet;
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    // An unknown postcode leaves the address as typed, without a message.
    if (r.rows.isEmpty())
        return;
    // The first street found is used. Places follow the select list: 0 state, 1 city, 2 first
    // district, 4 street type and 7 street name; the last district, the preposition and the title
    // are not written.
    const auto &row = r.rows.first();
    ds->fieldByName(pre + QStringLiteral("TipoDeEndereco"))->setValue(row.value(4));
    ds->fieldByName(pre + QStringLiteral("Endereco"))->setValue(row.value(7));
    ds->fieldByName(pre + QStringLiteral("Bairro"))->setValue(row.value(2));
    ds->fieldByName(pre + QStringLiteral("Cidade"))->setValue(row.value(1));
    ds->fieldByName(pre + QStringLiteral("Uf"))->setValue(row.value(0));
    // For the other two addresses the focus moves on to the house number, the part the postcode
    // cannot supply. The pickup address leaves it where the user put it.
    if (prefixo == u"Coleta")
        return;
    if (auto *w = findChild<QWidget *>(QStringLiteral("DBEdit_") + pre + QStringLiteral("Numero")))
        w->setFocus();
}

void TForm_ClienteCadastro::ComboBox_UfExit(bool cobranca)
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    if (!ds->isEditing())
        return;
    const QString pre = cobranca ? QStringLiteral("Cob") : QString();
    const QString cidade = ds->fieldByName(pre + QStringLiteral("Cidade"))->asString();
    const QString uf = ds->fieldByName(pre + QStringLiteral("Uf"))->asString();
    // A pair of city and state that is in the table needs nothing more. Otherwise the user may
    // pick a similar name, and a no keeps the text as typed.
    if (!consulta(m_comercial, QStringLiteral("Select Cidade,Uf from Cidade where Cidade=:Cidade and Uf=:Uf"),
                  {Param{QStringLiteral("Cidade"), cidade}, Param{QStringLiteral("Uf"), uf}})
             .rows.isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Não foi possível localizar esta Cidade no sistema, Deseja Visualizar Cidades com nome parecido?")))
        return;
    // The added percent sign turns the typed text into the beginning of a name, so "CAMPIN" is
    // handed over as "CAMPIN%".
    const QString codigo = consultaCidade(cidade.trimmed() + u'%', uf);
    if (codigo.isEmpty())
        return;
    // The look-up returns a code, so name and state are read again by it. Both are written,
    // because the chosen city may lie in another state.
    const data::DataPacket e = consulta(m_comercial, QStringLiteral("Select Cidade,Uf from Cidade where CodigoDaCidade=:CodigoDaCidade"),
                                        {Param{QStringLiteral("CodigoDaCidade"), codigo}});
    if (e.rows.isEmpty())
        return;
    ds->fieldByName(pre + QStringLiteral("Cidade"))->setValue(e.rows.first().value(0));
    ds->fieldByName(pre + QStringLiteral("Uf"))->setValue(e.rows.first().value(1));
}

void TForm_ClienteCadastro::BitBtn_MesmoClick()
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    if (!ds->isEditing())
        return;
    // Each billing column is named after its source with "Cob" in front, for example Numero to
    // CobNumero. Values are copied as they are, so an empty main field also empties the billing
    // one.
    for (const char *c : {"TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf", "Cep"})
        poe(QByteArray("Cob").append(c).constData(), ds->fieldByName(QString::fromLatin1(c))->value());
    if (auto *w = findChild<QWidget *>(QStringLiteral("DBComboBox_Condicao")))
        w->setFocus();
}

void TForm_ClienteCadastro::ajustaCobranca()
{
    auto *cobranca = findChild<QComboBox *>(QStringLiteral("DBComboBox_Cobranca"));
    auto *grupo = findChild<QWidget *>(QStringLiteral("DBComboBox_FaturamentoGrupo"));
    if (!cobranca || !grupo)
        return;
    // Reads the row and not the list box, so the payment condition must have reached the field for
    // the change to be seen.
    const bool vista = valor("Condicao").trimmed() == u"A VISTA";
    const QString atual = cobranca->currentText();
    // Clearing and refilling the list would send changes for texts that are there just for a
    // moment; with the signals blocked nothing reacts to them.
    QSignalBlocker b(cobranca);
    cobranca->clear();
    if (vista) {
        cobranca->addItem(QStringLiteral("CARTEIRA"));
        // Cash clients belong to group "001", and the group list is locked for them below. The
        // field is written during an edit and left alone when a stored client is merely shown.
        if (ClientDataSet_Cliente->isEditing())
            poe("FaturamentoGrupo", QStringLiteral("001"));
    } else {
        cobranca->addItems({QStringLiteral("CARTEIRA"), QStringLiteral("BANCO")});
    }
    // Keeps the former choice if it is still offered. "BANCO" is gone after a change to "A VISTA",
    // findText gives -1, and max turns that into index 0, "CARTEIRA".
    cobranca->setCurrentIndex(std::max(0, cobranca->findText(atual)));
    grupo->setEnabled(!vista);
}

void TForm_ClienteCadastro::antesDeGravar()
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    const shell::TConfig &cfg = shell::Config();
    if (ds->state() == DataSetState::Insert) {
        // A new client without a pickup address gets its main address as one. The key of the new
        // row is filled in by the onNewRecord handler set in the constructor.
        if (ClientDataSet *c = coleta(); c && c->isEmpty()) {
            c->append();
            for (const char *campo : {"Cep", "TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf"})
                c->fieldByName(QString::fromLatin1(campo))->setValue(ds->fieldByName(QString::fromLatin1(campo))->value());
            c->post();
        }
    }
    // A pickup row still open would not be part of what the client post stores, so it is closed
    // first.
    if (ClientDataSet *c = coleta(); c && c->isEditing())
        c->post();
    // Saving by keyboard does not move the focus, so leaving this box has not been handled yet,
    // and a blank registration would reach the rules without becoming "ISENTO".
    if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == u"DBEdit_Inscricao")
        Edit_InscricaoExit();
    ClienteGravacao g{valor("Cnpj"), valor("Inscricao"), valor("Uf"), valor("Condicao"), valor("Cobranca"), valor("FaturamentoGrupo"),
                      valor("ClassificacaoFiscal"), valor("NumeroDoRoteiro")};
    // Tells the rules where the key comes from. On an insert it is automatic if it still equals
    // the proposal; on an edit it is unchanged if it equals the stored one. In every other case
    // the preset value of g stays.
    if (ds->state() == DataSetState::Insert) {
        if (!m_chaveProposta.isEmpty() && g.cnpj.trimmed() == m_chaveProposta.trimmed())
            g.origemDaChave = OrigemDaChave::Automatica;
    } else if (g.cnpj.trimmed() == ds->fieldByName(QStringLiteral("Cnpj"))->oldValue().toString().trimmed()) {
        g.origemDaChave = OrigemDaChave::Inalterada;
    }
    // The rules work on g and may change it; the corrected values are written to the row at the
    // end, after the save has been accepted.
    const ResultadoGravacao r = RegrasDeGravacaoDoCliente(g, cfg.AceitaCnpjErrado, ClientePadronizaRoteiro(cfg.NomeFantasia));
    // Notices are shown whether or not the save goes ahead.
    for (const QString &a : r.avisos)
        ui::showMessage(a);
    if (!r.gravar) {
        if (r.erro)
            ui::messageBox(r.mensagem, ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Error);
        else
            ui::showMessage(r.mensagem);
        // The page has to be shown before the focus can go to one of its boxes, since the save may
        // have been started from another page.
        pageControl()->setCurrentWidget(editTab());
        if (auto *w = findChild<QWidget *>(QStringLiteral("DBEdit_") + r.campo))
            w->setFocus();
        // Ends the post by an exception, so the writes below are not reached with refused values
        // and the row stays in edit for correction.
        data::abortOperation();
    }
    // Writes a field just when its text differs, so values the rules left alone are not marked as
    // changed.
    const auto muda = [&](const char *campo, const QString &v) {
        if (valor(campo) != v)
            poe(campo, v);
    };
    muda("Inscricao", g.inscricao);
    muda("ClassificacaoFiscal", g.classificacaoFiscal);
    muda("Cobranca", g.cobranca);
    muda("FaturamentoGrupo", g.faturamentoGrupo);
    if (ClientePadronizaRoteiro(cfg.NomeFantasia))
        muda("NumeroDoRoteiro", g.numeroDoRoteiro);
}

void TForm_ClienteCadastro::recarregaDetalhes()
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    if (!ds->active())
        return;
    // With no client found the details are asked for with an empty key, which replaces the rows of
    // the client shown before.
    const QString cnpj = ds->isEmpty() ? QString() : valor("Cnpj");
    try {
        // Each set is closed, given its parameters and opened again. All three share one try
        // block, so the first failure skips the rest and gives a single message.
        ClientDataSet_Vendedor->close();
        ClientDataSet_Vendedor->setParam(QStringLiteral("P0"), valor("Filial"));
        ClientDataSet_Vendedor->open();
        ClientDataSet_CliVen->close();
        // The parameter is called Cnpj and not P0 because the query of this set belongs to the
        // server provider and names it so.
        ClientDataSet_CliVen->setParam(QStringLiteral("Cnpj"), cnpj);
        ClientDataSet_CliVen->open();
        // The information list is limited to the type of the current contact. Without contacts the
        // type stays empty.
        QString tipo;
        if (ClientDataSet *c = contatos(); c && c->active() && !c->isEmpty())
            tipo = c->fieldByName(QStringLiteral("TipoDeContato"))->asString();
        ClientDataSet_ContatoSistema->close();
        ClientDataSet_ContatoSistema->setParam(QStringLiteral("P0"), cnpj);
        ClientDataSet_ContatoSistema->setParam(QStringLiteral("P1"), tipo);
        ClientDataSet_ContatoSistema->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    recarregaInstrucoes();
    // These permissions depend on the branch of the client as well as on the user, so they are
    // worked out again for each row.
    if (auto *b = findChild<QWidget *>(QStringLiteral("BitBtn_FilialBranco")))
        b->setEnabled(PodeLiberarFilialDoCliente(shell::Config().Login, shell::Config().Filial, valor("Filial")));
    // A client without a branch may be given one by any user; changing an existing branch needs
    // the right.
    if (auto *f = findChild<QWidget *>(QStringLiteral("DBComboBox_Filial")))
        f->setEnabled(PodeTrocarFilialDoCliente(shell::Config().Login, shell::Config().Nivel) || valor("Filial").trimmed().isEmpty());
    if (auto *g = findChild<QWidget *>(QStringLiteral("DBComboBox_FaturamentoGrupo")))
        g->setEnabled(valor("Condicao").trimmed() != u"A VISTA");
}

// The instructions offered are those of the bank of the client's bearer account; tables of a
// subsystem not installed leave only the empty choice.
void TForm_ClienteCadastro::recarregaInstrucoes()
{
    auto *instrucao = findChild<cv::ui::DBComboBox *>(QStringLiteral("DBComboBox_Instrucao"));
    if (!instrucao)
        return;
    // The blank entry stays first in every case, so an instruction can be left out even when a
    // bank offers some.
    QStringList itens{QString()};
    const QString conta = valor("Portador").trimmed();
    if (!conta.isEmpty()) {
        try {
            // Goes in two steps, from the account to its bank in place 2 and from the bank to the
            // instructions. An account that is not found leaves just the blank entry.
            const data::DataPacket contas = consulta(m_comercial, QStringLiteral("Select CodigoDaConta,Descricao, Banco from ContaBancaria where CodigoDaConta=:P0"),
                                                     {Param{QStringLiteral("P0"), conta}});
            if (!contas.rows.isEmpty()) {
                const data::DataPacket r = consulta(m_comercial, QStringLiteral("Select * from BancoInstrucao where Banco=:P0"),
                                                    {Param{QStringLiteral("P0"), contas.rows.first().value(2).toString().trimmed()}});
                const int codigo = r.indexOf(QStringLiteral("Codigo"));
                for (const auto &row : r.rows)
                    itens << row.value(codigo).toString().trimmed();
            }
        } catch (const data::RemoteError &) {
        }
    }
    // Rebuilding the list must not pass for a choice by the user. Once it is filled, refresh lets
    // the box show the value of the field again.
    QSignalBlocker b(instrucao);
    instrucao->clear();
    instrucao->addItems(itens);
    instrucao->refresh();
}

void TForm_ClienteCadastro::BitBtn_FilialBrancoClick()
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    if (!ds->active() || ds->isEmpty())
        return;
    // Freight tables are looked up under the client's key. A client that has one keeps its branch,
    // and this is checked before the user is asked.
    if (!consulta(m_comercial, QStringLiteral("Select Tabela from TABELADEFRETE where Tabela=:P0"), {Param{QStringLiteral("P0"), valor("Cnpj")}})
             .rows.isEmpty()) {
        ui::showMessage(QStringLiteral("Este Cliente possui Tabela de Frete Cadastrada."));
        return;
    }
    if (!ui::askYesNo(QStringLiteral("Deseja deixar a Filial em Branco para este cliente?")))
        return;
    if (!ds->isEditing())
        ds->edit();
    poe("Filial", QVariant());
    // The row is left in edit with the blank branch. The user still has to save it or cancel.
    habilitaBotoes(false);
}

void TForm_ClienteCadastro::BitBtn_ExcluirEnderecoClick()
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    ClientDataSet *c = coleta();
    if (!c || !ds->active() || ds->isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Deseja Excluir este Endereço de Coleta?")))
        return;
    // The pickup address is not removed but overwritten with the main address, house number
    // included, so the client keeps a pickup row. If there was none, one is created.
    if (c->isEmpty())
        c->append();
    else if (!c->isEditing())
        c->edit();
    for (const char *campo : {"TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf", "Cep"})
        c->fieldByName(QString::fromLatin1(campo))->setValue(ds->fieldByName(QString::fromLatin1(campo))->value());
    c->post();
    // For a client at rest the change is sent now; during an edit it goes with the client's save.
    if (!ds->isEditing())
        aplica();
}

void TForm_ClienteCadastro::BitBtn_ExcluirBandeiraClick()
{
    ClientDataSet *ds = ClientDataSet_Cliente;
    if (!ds->active() || ds->isEmpty())
        return;
    if (!ui::askYesNo(QStringLiteral("Deseja excluir esta bandeira do Cliente ") + valor("Fantasia").trimmed() + u'?'))
        return;
    if (!ds->isEditing())
        ds->edit();
    poe("CodigoDaBandeira", QVariant());
    // Saves at once through the normal confirmation, so the hooks of the client post run and other
    // open changes of this row are stored with it.
    confirmar();
}

void TForm_ClienteCadastro::BitBtn_AjudaClick()
{
    // Renumbering affects the codes of the clients on the server, so for any login other than
    // "MASTER" the button does nothing and gives no message.
    if (shell::Config().Login.trimmed() != u"MASTER")
        return;
    try {
        m_comercial->appServer().call(QStringLiteral("RenumerarCodigosClientes"));
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void TForm_ClienteCadastro::mostraMapa()
{
    // Also called when the map page is chosen, which can happen before any search has been made.
    if (!ClientDataSet_Cliente->active() || ClientDataSet_Cliente->isEmpty())
        return;
    abreUrl(EnderecoDoMapa(valor("Cidade"), valor("Uf"), valor("TipoDeEndereco"), valor("Endereco"), valor("Numero"), valor("Cep")));
}

void TForm_ClienteCadastro::vendedoresTodos(const QString &v)
{
    ClientDataSet *d = ClientDataSet_CliVen;
    // Needs a link to work on and the right to change it; without either nothing happens. The row
    // is left in edit, and the values are stored when gravaVendedor posts it.
    if (!d->active() || d->isEmpty() || !PodeAlterarVendedoresDoCliente(shell::Config().Login, shell::Config().Nivel))
        return;
    if (!d->isEditing())
        d->edit();
    for (const QString &f : kFlagsVendedor)
        d->fieldByName(f)->setValue(v);
}

void TForm_ClienteCadastro::vendedoresBasico()
{
    // Everything is set to "NAO" first, so columns the basic scheme does not name have a defined
    // value, and the scheme then overwrites its own.
    vendedoresTodos(QStringLiteral("NAO"));
    ClientDataSet *d = ClientDataSet_CliVen;
    // vendedoresTodos may have refused to start an edit, in which case there is no open row to
    // write to.
    if (!d->isEditing())
        return;
    for (const ChaveDoEsquema &k : EsquemaDeComissao())
        d->fieldByName(QLatin1String(k.coluna))->setValue(QLatin1String(k.basico));
}

void TForm_ClienteCadastro::novoContato()
{
    ClientDataSet *c = contatos();
    // A contact needs a client to belong to, and a client row still being inserted is enough. The
    // new row takes that client's key through onNewRecord.
    if (!c || !ClientDataSet_Cliente->active() || ClientDataSet_Cliente->isEmpty())
        return;
    c->append();
    c->fieldByName(QStringLiteral("TipoDeContato"))->setValue(QStringLiteral("TELEFONE COMERCIAL"));
}

void TForm_ClienteCadastro::novoSerasa()
{
    ClientDataSet *s = serasa();
    if (!s || !ClientDataSet_Cliente->active() || ClientDataSet_Cliente->isEmpty())
        return;
    s->append();
    s->fieldByName(QStringLiteral("Usuario"))->setValue(shell::Config().Login.trimmed());
    try {
        // The time comes from the server, so checks made on different workstations can be
        // compared. If it cannot be had, the message is shown and the row goes on without a time.
        s->fieldByName(QStringLiteral("DataDaConsulta"))->setValue(m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    s->fieldByName(QStringLiteral("Situacao"))->setValue(QStringLiteral("NADA CONSTA"));
}

} // namespace cv::registers

namespace cv::registers {

void TForm_ClienteCadastro::excluiLinhaDaGrade(bool contato)
{
    ClientDataSet *d = contato ? contatos() : ClientDataSet_ContatoSistema;
    if (!d || !d->active() || d->isEmpty())
        return;
    if (!ui::askYesNo(contato ? QStringLiteral("Deseja Excluir este Contato?")
                              : QStringLiteral("Deseja Excluir Envio de Informação para este E-Mail?")))
        return;
    d->remove();
    // Information rows are separate and are sent at once. A contact is part of the client, so its
    // removal is applied now just when the client is at rest and otherwise waits for its save.
    if (!contato)
        d->applyUpdates(0);
    else if (!ClientDataSet_Cliente->isEditing())
        aplica();
}

void TForm_ClienteCadastro::pesquisaVendedor(const QString &texto)
{
    ClientDataSet *d = ClientDataSet_Vendedor;
    d->close();
    // Searches by name in all branches, which is why the branch of the seller found is kept in the
    // list and copied to the link by gravaVendedor.
    d->setCommandText(QStringLiteral("Select Filial, Vendedor, Nome from VENDEDOR where Nome Like :P0") + QLatin1String(shell::ClausulaEscape));
    // Percent signs and underscores typed by the user are escaped to be matched literally; the one
    // percent sign added afterwards makes it a search by the beginning of the name.
    d->setParam(QStringLiteral("P0"), shell::EscapaLike(texto.trimmed()) + u'%');
    d->open();
    if (d->isEmpty()) {
        ui::showMessage(QStringLiteral("Vendedor não Cadastrado."));
        if (auto *w = findChild<QWidget *>(QStringLiteral("Edit_PesquisaVendedor")))
            w->setFocus();
    }
}

void TForm_ClienteCadastro::novoVendedor()
{
    ClientDataSet *cli = ClientDataSet_Cliente;
    // A link is sent as soon as it is posted, apart from the client. The client therefore has to
    // be stored and at rest, or the link could point to a key that is not saved.
    if (!cli->active() || cli->isEmpty() || cli->isEditing() || !PodeAlterarVendedoresDoCliente(shell::Config().Login, shell::Config().Nivel))
        return;
    ClientDataSet_CliVen->append();
    ClientDataSet_CliVen->fieldByName(QStringLiteral("Cnpj"))->setValue(valor("Cnpj"));
    ClientDataSet_CliVen->fieldByName(QStringLiteral("Comissao"))->setValue(0.0);
}

void TForm_ClienteCadastro::gravaVendedor()
{
    ClientDataSet *d = ClientDataSet_CliVen;
    ClientDataSet *lista = ClientDataSet_Vendedor;
    if (!d->isEditing())
        return;
    // Commission and flags may still be in their boxes, so they are committed before the post.
    if (auto *painel = findChild<QWidget *>(QStringLiteral("Vendedor_Edicao")))
        cv::ui::commitDataControls(painel);
    auto *escolha = findChild<QComboBox *>(QStringLiteral("ComboBox_Vendedor"));
    // The seller is taken from the list just for a new link; an existing link keeps its seller,
    // and an edit changes its commission and flags.
    if (d->state() == DataSetState::Insert && escolha && escolha->currentIndex() >= 0 && lista->active()) {
        // List indexes start at 0 and record numbers at 1, so the first entry is record 1. The
        // step relies on the list having been filled in row order.
        lista->setRecNo(escolha->currentIndex() + 1);
        d->fieldByName(QStringLiteral("Filial"))->setValue(lista->fieldByName(QStringLiteral("Filial"))->value());
        d->fieldByName(QStringLiteral("Vendedor"))->setValue(lista->fieldByName(QStringLiteral("Vendedor"))->value());
        d->fieldByName(QStringLiteral("Nome"))->setValue(lista->fieldByName(QStringLiteral("Nome"))->value());
    }
    try {
        // The afterPost handler applies the row within this call, so errors from the local checks
        // and from the server can both arrive here. They are shown, and the screen goes on.
        d->post();
    } catch (const data::DataSetError &e) {
        ui::showMessage(e.message());
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void TForm_ClienteCadastro::BitBtn_DeletarVendedorClick()
{
    ClientDataSet *d = ClientDataSet_CliVen;
    if (!d->active() || d->isEmpty()) {
        ui::showMessage(QStringLiteral("Não há Vinculo com Vendedor para ser Deletados"));
        return;
    }
    if (!PodeAlterarVendedoresDoCliente(shell::Config().Login, shell::Config().Nivel))
        return;
    if (!ui::askYesNo(QStringLiteral("Deseja Excluir o Vínculo do Vendedor com este Cliente?")))
        return;
    d->remove();
    // The link set is separate from the client, so its removal has to be sent here.
    d->applyUpdates(0);
}

void TForm_ClienteCadastro::novaInformacao()
{
    ClientDataSet *cli = ClientDataSet_Cliente;
    if (!cli->active() || cli->isEmpty())
        return;
    // the addresses offered are the client's e-mail contacts
    if (auto *para = findChild<QComboBox *>(QStringLiteral("DBComboBox_ParaQualEmail"))) {
        // The list is rebuilt for each new row, since contacts may have been added or removed
        // meanwhile. Contacts of other types are left out.
        para->clear();
        if (ClientDataSet *c = contatos(); c && c->active())
            for (c->first(); !c->eof(); c->next())
                if (c->fieldByName(QStringLiteral("TipoDeContato"))->asString().trimmed() == u"E-MAIL")
                    para->addItem(c->fieldByName(QStringLiteral("Contato"))->asString().trimmed());
    }
    ClientDataSet *d = ClientDataSet_ContatoSistema;
    d->append();
    // This set has no onNewRecord handler that supplies the key, so it is written here together
    // with the type, which matches the e-mail addresses offered above.
    d->fieldByName(QStringLiteral("Cnpj"))->setValue(valor("Cnpj"));
    d->fieldByName(QStringLiteral("TipoDeContato"))->setValue(QStringLiteral("E-MAIL"));
}

} // namespace cv::registers
