/*
 * Builds a read-only client screen of eight tabs around one client dataset and keeps the rest in
 * step with its current row. A search swaps that dataset's query and reopens it; its scrolled and
 * dataSetChanged signals both lead to aoMudarDeCliente, which reloads the dependent lists, the
 * branch button and the map address. Contacts, pickup address and credit history have no query of
 * their own, because they are read from dataset fields nested in the client row. Tab positions are
 * tested as plain numbers, so the order in which the constructor adds the tabs is part of the
 * logic.
 */
#include "shell/ClienteConsulta.h"
#include "shell/DireitosDoCliente.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace cv::shell {

namespace {

// The CNPJ mask is the starting one for a document search; MaskEdit_PesquisaExit changes to the
// CPF mask once the typed text turns out to be a CPF.
const QString MascaraCnpjConsulta = QStringLiteral("99.999.999/9999-99;1;_");
const QString MascaraCpfConsulta = QStringLiteral("999.999.999-99;1;_");

// The dataset belongs to dono through Qt parenting, so callers never delete it. It comes back
// closed and without a command text; where none is set afterwards, the provider's own query is
// used.
data::ClientDataSet *novoDataSet(QObject *dono, remote::ConnectionBroker &broker, const char *provider)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setRemoteServer(&broker);
    ds->setProviderName(QString::fromLatin1(provider));
    return ds;
}

// Lists that only decorate the screen: a table another install lacks must not stop it.
void abreQuieto(data::ClientDataSet &ds)
{
    // Closing first makes open run again with the parameters as they now stand. A failure is
    // swallowed, so callers that go on to read the rows have to test active() first.
    try {
        ds.close();
        ds.open();
    } catch (const std::exception &) {
    }
}


} // namespace

// Returns a reference to one function-local static shared by every instance of the screen.
// Assigning through it replaces the opener for the whole process until it is assigned again.
std::function<bool(const QUrl &)> &TForm_ClienteConsultaCompleta::AbridorDeUrl()
{
    static std::function<bool(const QUrl &)> abre = [](const QUrl &u) { return QDesktopServices::openUrl(u); };
    return abre;
}

TForm_ClienteConsultaCompleta::TForm_ClienteConsultaCompleta(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_ClienteConsultaCompleta"));
    setWindowTitle(QStringLiteral("Consulta Completa de Clientes"));
    remote::ConnectionBroker &com = BrokerComercial();
    ClientDataSet_Cliente = novoDataSet(this, com, "DataSetProvider_ClienteCadastro");
    // A condition meant to bring no clients: opening with it gives the dataset its fields, nested
    // ones included, before any search has been made.
    ClientDataSet_Cliente->setCommandText(QStringLiteral("Select * From CLIENTE where Cnpj is Null"));
    // These three get neither broker nor provider, because their rows arrive inside the client
    // record. They are tied to it further down, once the client dataset is open.
    ClientDataSet_Contato = new data::ClientDataSet(this);
    ClientDataSet_Coleta = new data::ClientDataSet(this);
    ClientDataSet_Serasa = new data::ClientDataSet(this);
    ClientDataSet_Filial = novoDataSet(this, com, "DataSetProvider_Geral");
    ClientDataSet_Filial->setCommandText(QStringLiteral("Select Empresa,Filial,Sigla from FILIAL order by Filial"));
    ClientDataSet_CliVen = novoDataSet(this, com, "DataSetProvider_CliVenCadastro");   // the server's own query
    ClientDataSet_ContatoSistema = novoDataSet(this, com, "DataSetProvider__CliContatoSistema");
    ClientDataSet_ContatoSistema->setCommandText(QStringLiteral("Select * from CLIENTECONTATOSISTEMA where Cnpj=:P0"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    // Creates a button and appends it to the bar at once, so the order of the calls below is the
    // order on screen.
    auto botao = [&](const QString &t, std::function<void()> f) {
        auto *b = new QPushButton(t);
        connect(b, &QPushButton::clicked, this, std::move(f));
        barra->addWidget(b);
        return b;
    };
    // The active() test is needed because the client dataset may have failed to open quietly, and
    // the buttons stay enabled in that case.
    botao(QStringLiteral("Primeiro"), [this] { if (ClientDataSet_Cliente->active()) ClientDataSet_Cliente->first(); });
    botao(QStringLiteral("F9 "), [this] { if (ClientDataSet_Cliente->active()) ClientDataSet_Cliente->prior(); });
    botao(QStringLiteral("F10 "), [this] { if (ClientDataSet_Cliente->active()) ClientDataSet_Cliente->next(); });
    botao(QStringLiteral("Último"), [this] { if (ClientDataSet_Cliente->active()) ClientDataSet_Cliente->last(); });
    barra->addStretch();
    botao(QStringLiteral("&Fechar"), [this] { close(); });
    raiz->addLayout(barra);

    PageControl_Clientes = new QTabWidget;
    raiz->addWidget(PageControl_Clientes, 1);

    // The object name comes from the field name alone, so a field shown on two tabs, such as
    // Fantasia, gives two edits with the same name. Use the member pointers where a particular
    // edit is meant.
    auto campo = [this](data::ClientDataSet *ds, const char *nome) {
        auto *e = new ui::DBEdit;
        e->setReadOnly(true);
        e->setDataField(ds, QString::fromLatin1(nome));
        e->setObjectName(QStringLiteral("DBEdit_") + QString::fromLatin1(nome));
        return e;
    };
    // Each pair is the visible label followed by the field name; labels are read as UTF-8 because
    // they carry accents, field names as Latin-1.
    auto formulario = [&](QWidget *pagina, std::initializer_list<std::pair<const char *, const char *>> campos,
                          data::ClientDataSet *ds) {
        auto *f = new QFormLayout(pagina);
        for (const auto &[rotulo, nome] : campos)
            f->addRow(QString::fromUtf8(rotulo), campo(ds, nome));
        return f;
    };

    // 0: search
    auto *pesquisa = new QWidget;
    auto *pl = new QVBoxLayout(pesquisa);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Pesquisar por")));
    ComboBox_PesquisarPor = new QComboBox;
    // The item order must match the PesquisaPor enum, since the current index is compared directly
    // with its values.
    ComboBox_PesquisarPor->addItems({QStringLiteral("CNPJ/CPF"), QStringLiteral("Fantasia"), QStringLiteral("Razão Social")});
    // No signal is connected yet, so this choice does not set the mask; the explicit
    // ComboBox_PesquisarPorChange call at the end of the constructor does.
    ComboBox_PesquisarPor->setCurrentIndex(PorFantasia);
    linha->addWidget(ComboBox_PesquisarPor);
    MaskEdit_Pesquisa = new ui::MaskEdit;
    MaskEdit_Pesquisa->setUpperCase(true);
    linha->addWidget(MaskEdit_Pesquisa, 1);
    linha->addWidget(new QLabel(QStringLiteral("Filial")));
    ComboBox_Filial = new QComboBox;
    linha->addWidget(ComboBox_Filial);
    pl->addLayout(linha);
    DBGrid_Clientes = CriaGradeConsulta(pesquisa, ClientDataSet_Cliente,
                                        {{QStringLiteral("Filial"), {}, 40, {}},
                                         {QStringLiteral("Cnpj"), QStringLiteral("Cnpj-Cpf"), 130, {}},
                                         {QStringLiteral("Fantasia"), {}, 170, {}},
                                         {QStringLiteral("RazaoSocial"), QStringLiteral("Razão Social"), 240, {}},
                                         {QStringLiteral("Cidade"), {}, 130, {}},
                                         {QStringLiteral("Endereco"), QStringLiteral("Endereço"), 220, {}}},
                                        QStringLiteral("DBGrid_Clientes"));
    pl->addWidget(DBGrid_Clientes, 1);
    PageControl_Clientes->addTab(pesquisa, QStringLiteral("   Pesquisar  "));

    // 1: maintenance
    auto *manut = new QWidget;
    auto *ml = new QGridLayout(manut);
    DBEdit_Cnpj = campo(ClientDataSet_Cliente, "Cnpj");
    DBEdit_Cnpj->setReadOnly(true);
    DBEdit_Filial = campo(ClientDataSet_Cliente, "Filial");
    Button_FilialEmBranco = new QPushButton(QStringLiteral("Filial em Branco"));
    // The current grid row. The helper par never advances it, so two calls can share a row and the
    // code between them moves on by hand.
    int r = 0;
    // Each logical column takes two grid cells, label then field: col 0 fills cells 0 and 1, col 1
    // fills cells 2 and 3.
    auto par = [&](const char *rotulo, QWidget *w, int col = 0) {
        ml->addWidget(new QLabel(QString::fromUtf8(rotulo)), r, col * 2);
        ml->addWidget(w, r, col * 2 + 1);
    };
    par("CNPJ/CPF", DBEdit_Cnpj);
    par("Filial", DBEdit_Filial, 1);
    // Cell 4 lies just past the two label and field pairs. The increment here closes the first
    // row.
    ml->addWidget(Button_FilialEmBranco, r++, 4);
    par("Cadastro", campo(ClientDataSet_Cliente, "Cadastro"));
    par("Inscrição", campo(ClientDataSet_Cliente, "Inscricao"), 1);
    ++r;
    par("Fantasia", campo(ClientDataSet_Cliente, "Fantasia"));
    par("Razão Social", campo(ClientDataSet_Cliente, "RazaoSocial"), 1);
    ++r;
    par("Tipo", campo(ClientDataSet_Cliente, "TipoDeEndereco"));
    par("Endereço", campo(ClientDataSet_Cliente, "Endereco"), 1);
    ++r;
    par("Número", campo(ClientDataSet_Cliente, "Numero"));
    par("Bairro", campo(ClientDataSet_Cliente, "Bairro"), 1);
    ++r;
    par("Cidade", campo(ClientDataSet_Cliente, "Cidade"));
    par("Uf", campo(ClientDataSet_Cliente, "Uf"), 1);
    ++r;
    par("Cep", campo(ClientDataSet_Cliente, "Cep"));
    ++r;
    // The heading spans the four cells of both pairs. The fields below it repeat names used above,
    // but they read the nested pickup dataset instead of the client row.
    ml->addWidget(new QLabel(QStringLiteral("Endereço de Coleta")), r++, 0, 1, 4);
    par("Tipo", campo(ClientDataSet_Coleta, "TipoDeEndereco"));
    par("Endereço", campo(ClientDataSet_Coleta, "Endereco"), 1);
    ++r;
    par("Número", campo(ClientDataSet_Coleta, "Numero"));
    par("Bairro", campo(ClientDataSet_Coleta, "Bairro"), 1);
    ++r;
    par("Cidade", campo(ClientDataSet_Coleta, "Cidade"));
    par("Uf", campo(ClientDataSet_Coleta, "Uf"), 1);
    ++r;
    par("Seguro Próprio", campo(ClientDataSet_Cliente, "SeguroProprio"));
    par("Coleta Automática", campo(ClientDataSet_Cliente, "ColetaAutomatica"), 1);
    ++r;
    par("Agrupar Ctrc", campo(ClientDataSet_Cliente, "AgruparCtrc"));
    par("Desmembra Fatura por Cidade", campo(ClientDataSet_Cliente, "DesmembraFaturPorCidade"), 1);
    ++r;
    par("Tipo de Frete", campo(ClientDataSet_Cliente, "CifFob"));
    par("Tipo de Produto", campo(ClientDataSet_Cliente, "TipoDeProduto"), 1);
    ++r;
    par("Embalagem", campo(ClientDataSet_Cliente, "Embalagem"));
    // The last pair leaves r at 14, its own row, so the stretch goes to the empty row 15. That row
    // takes the spare height and keeps the fields packed at the top.
    ml->setRowStretch(r + 1, 1);
    PageControl_Clientes->addTab(manut, QStringLiteral("Manutenção"));

    // 2: billing
    auto *cob = new QWidget;
    formulario(cob,
               {{"Fantasia", "Fantasia"}, {"Razão Social", "RazaoSocial"}, {"Tipo", "CobTipoDeEndereco"}, {"Endereço", "CobEndereco"},
                {"Número", "CobNumero"}, {"Bairro", "CobBairro"}, {"Cidade", "CobCidade"}, {"Uf", "CobUf"}, {"Cep", "CobCep"},
                {"Condição", "Condicao"}, {"Cobrança", "Cobranca"}, {"Grupo de Faturamento", "FaturamentoGrupo"}, {"Prazo", "Prazo"},
                {"Classificação Fiscal", "ClassificacaoFiscal"}, {"Bloqueado", "ClienteBloqueado"}, {"Ativo", "Ativo"},
                {"Obs. Fatura", "ObsFatura"}, {"Taxa de Comprovante", "TaxaDeComprovante"}, {"Taxa Bancária", "TaxaBancaria"},
                {"Aviso de Débito", "AvisoDeDebito"}, {"Atividade", "CodigoDaAtividade"}, {"Agrupar por", "AgruparPor"},
                {"Portador", "Portador"}, {"Instrução", "Instrucao"}},
               ClientDataSet_Cliente);
    PageControl_Clientes->addTab(cob, QStringLiteral("Endereço de Cobrança"));

    // Fills the grid pointer passed by reference, adds the tab, and returns the page's layout so
    // that the caller can put more widgets under the grid, as the credit history page does.
    auto pagina = [&](QTableView *&grade, data::ClientDataSet *ds, const QList<data::DataSetModel::Column> &cols,
                      const char *nome, const QString &titulo) {
        auto *p = new QWidget;
        auto *l = new QVBoxLayout(p);
        grade = CriaGradeConsulta(p, ds, cols, QString::fromLatin1(nome));
        l->addWidget(grade, 1);
        PageControl_Clientes->addTab(p, titulo);
        return l;
    };
    pagina(DBGrid_Contatos, ClientDataSet_Contato,
           {{QStringLiteral("TipoDeContato"), QStringLiteral("Tipo de Contato"), 170, {}},
            {QStringLiteral("Nome"), {}, 200, {}},
            {QStringLiteral("Contato"), QStringLiteral("Contato Tel,Email,Site...etc"), 240, {}},
            {QStringLiteral("Data"), QStringLiteral("Data de Nascimento"), 100, {}}},
           "DBGrid_Contatos", QStringLiteral("   Contatos   "));
    // The doubled ampersand in the title shows as a single one; Qt would take a lone one as the
    // mark of a shortcut key.
    pagina(DBGrid_Vendedores, ClientDataSet_CliVen,
           {{QStringLiteral("Vendedor"), {}, 70, {}}, {QStringLiteral("Nome"), {}, 240, {}},
            {QStringLiteral("Comissao"), QStringLiteral("Comissão"), 80, QStringLiteral("% 0.00")}},
           "DBGrid_Vendedores", QStringLiteral("Cliente && Vendedor"));
    // This becomes tab 5, the number aoMudarDeCliente tests before it loads this grid. A tab
    // inserted earlier means changing that number too.
    pagina(DBGrid_ContatoSistema, ClientDataSet_ContatoSistema,
           {{QStringLiteral("TipoDeContato"), QStringLiteral("Contato Via"), 100, {}},
            {QStringLiteral("Sistema"), QStringLiteral("Tipo de Informação"), 180, {}},
            {QStringLiteral("Contato"), QStringLiteral("E-Mail"), 260, {}}},
           "DBGrid_ContatoSistema", QStringLiteral("Inf. a Cliente"));
    auto *ls = pagina(DBGrid_Serasa, ClientDataSet_Serasa,
                      {{QStringLiteral("DataDaConsulta"), QStringLiteral("Data da Consulta"), 130, {}},
                       {QStringLiteral("Situacao"), QStringLiteral("Situação"), 180, {}},
                       {QStringLiteral("Usuario"), QStringLiteral("Usuário"), 120, {}}},
                      "DBGrid_Serasa", QStringLiteral("Serasa"));
    Memo_Historico = new QPlainTextEdit;
    Memo_Historico->setReadOnly(true);
    ls->addWidget(Memo_Historico);

    auto *mapa = new QWidget;
    auto *mpl = new QVBoxLayout(mapa);
    auto *mf = new QFormLayout;
    mf->addRow(QStringLiteral("Razão Social"), campo(ClientDataSet_Cliente, "RazaoSocial"));
    // Bound to the same field as DBEdit_Cnpj, so both edits show the same text and can share
    // DBEdit_CnpjExit, which reads only DBEdit_Cnpj.
    auto *cnpjMapa = campo(ClientDataSet_Cliente, "Cnpj");
    mf->addRow(QStringLiteral("CNPJ/CPF"), cnpjMapa);
    mpl->addLayout(mf);
    Label_Mapa = new QLabel;
    Label_Mapa->setWordWrap(true);
    Label_Mapa->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mpl->addWidget(Label_Mapa);
    Button_AbreMapa = new QPushButton(QStringLiteral("Abrir o mapa no navegador"));
    mpl->addWidget(Button_AbreMapa, 0, Qt::AlignLeft);
    mpl->addStretch();
    // This is tab 7, the number the currentChanged handler compares against in order to open the
    // browser.
    PageControl_Clientes->addTab(mapa, QStringLiteral("Google Maps"));

    // Opened before any signal is connected, so this first load does not run aoMudarDeCliente
    // while the screen is still being set up.
    abreQuieto(*ClientDataSet_Cliente);
    // The nested datasets hang on fields of the client dataset, which are reached only when it did
    // open. After a failed open they stay unbound and the screen still appears.
    if (ClientDataSet_Cliente->active()) {
        ClientDataSet_Contato->setDataSetField(ClientDataSet_Cliente, QStringLiteral("SQLDataSet_ClienteContato"));
        ClientDataSet_Coleta->setDataSetField(ClientDataSet_Cliente, QStringLiteral("SQLDataSet_ClienteColeta"));
        ClientDataSet_Serasa->setDataSetField(ClientDataSet_Cliente, QStringLiteral("SQLDataSet_ClienteSerasa"));
    }
    // Index 0 means no branch filter, and the search tests for an index above 0. If the branch
    // list cannot be read, this is the only entry.
    ComboBox_Filial->addItem(QStringLiteral("Todas"));
    abreQuieto(*ClientDataSet_Filial);
    if (ClientDataSet_Filial->active())
        for (ClientDataSet_Filial->first(); !ClientDataSet_Filial->eof(); ClientDataSet_Filial->next())
            ComboBox_Filial->addItem(ClientDataSet_Filial->fieldByName(QStringLiteral("Filial"))->asString().trimmed() + QStringLiteral(" - ")
                                     + ClientDataSet_Filial->fieldByName(QStringLiteral("Sigla"))->asString().trimmed());

    connect(ComboBox_PesquisarPor, &QComboBox::currentIndexChanged, this, [this] { ComboBox_PesquisarPorChange(); });
    connect(MaskEdit_Pesquisa, &QLineEdit::editingFinished, this, [this] { MaskEdit_PesquisaExit(); });
    connect(DBEdit_Cnpj, &QLineEdit::editingFinished, this, [this] { DBEdit_CnpjExit(); });
    connect(cnpjMapa, &QLineEdit::editingFinished, this, [this] { DBEdit_CnpjExit(); });
    connect(Button_FilialEmBranco, &QPushButton::clicked, this, [this] { Button_FilialEmBrancoClick(); });
    connect(Button_AbreMapa, &QPushButton::clicked, this, [this] { AbreMapa(); });
    // Both signals are needed: scrolled covers moving between rows, while dataSetChanged covers
    // the rows themselves being replaced, as a new search does.
    connect(ClientDataSet_Cliente, &data::ClientDataSet::scrolled, this, [this] { aoMudarDeCliente(); });
    connect(ClientDataSet_Cliente, &data::ClientDataSet::dataSetChanged, this, [this] { aoMudarDeCliente(); });
    // The history text is not bound to its field, so it is copied by hand whenever the credit row
    // changes, and blanked when there is no row.
    connect(ClientDataSet_Serasa, &data::ClientDataSet::scrolled, this, [this] {
        Memo_Historico->setPlainText(ClientDataSet_Serasa->active() && !ClientDataSet_Serasa->isEmpty()
                                         ? ClientDataSet_Serasa->fieldByName(QStringLiteral("Historico"))->asString()
                                         : QString());
    });
    // Changing tab reruns the refresh because the notification list is loaded only while its own
    // tab is showing. Without this, selecting that tab would leave the grid empty until the client
    // changed.
    connect(PageControl_Clientes, &QTabWidget::currentChanged, this, [this](int pagina) {
        aoMudarDeCliente();
        if (pagina == 7)
            AbreMapa();
    });
    // Both handlers are run once by hand, since the connections above were made after the first
    // selection and the first open. They set the initial mask and the state of the button and the
    // map text.
    ComboBox_PesquisarPorChange();
    aoMudarDeCliente();
    resize(900, 600);
}

void TForm_ClienteConsultaCompleta::ComboBox_PesquisarPorChange()
{
    // The branch filter takes part only in the name searches, so it is disabled for a document
    // number. The typed text is dropped on every change of type, because it was entered under
    // another mask.
    const bool cnpj = ComboBox_PesquisarPor->currentIndex() == PorCnpj;
    ComboBox_Filial->setEnabled(!cnpj);
    MaskEdit_Pesquisa->setEditMask(cnpj ? MascaraCnpjConsulta : QString());
    MaskEdit_Pesquisa->setValue(QString());
}

// Every search goes through here. The dataset is closed and its old parameters cleared before the
// new command is set, so a Filial value from a previous name search cannot linger in a query that
// has no such parameter.
void TForm_ClienteConsultaCompleta::mostraLista(const QString &sql, const QList<QPair<QString, QVariant>> &params)
{
    ClientDataSet_Cliente->close();
    ClientDataSet_Cliente->params().clear();
    ClientDataSet_Cliente->setCommandText(sql);
    for (const auto &[nome, valor] : params)
        ClientDataSet_Cliente->setParam(nome, valor);
    AbreComEspera(*ClientDataSet_Cliente, QStringLiteral("Aguarde! Pesquisando base de dados de Clientes"));
}

// Runs when the search edit finishes, by Enter or by losing focus. Blank input returns early and
// leaves the present list alone, so merely passing through the field does not clear a result.
void TForm_ClienteConsultaCompleta::MaskEdit_PesquisaExit()
{
    QString texto = MaskEdit_Pesquisa->value();
    const int tipo = ComboBox_PesquisarPor->currentIndex();
    if (tipo == PorCnpj) {
        if (MascaraCnpjVazia(texto))
            return;
        // A different result means that the text typed under the CNPJ mask was really a CPF. The
        // mask is changed before the value is set, so the shorter number is laid out by its own
        // mask, and the search uses that same form.
        const QString cpf = CpfDoTextoDoCnpj(texto);
        if (cpf != texto) {
            MaskEdit_Pesquisa->setEditMask(MascaraCpfConsulta);
            MaskEdit_Pesquisa->setValue(cpf);
            texto = cpf;
        }
        mostraLista(QStringLiteral("Select * from CLIENTE where Cnpj=:Cnpj"), {{QStringLiteral("Cnpj"), texto.trimmed()}});
    } else {
        texto = texto.trimmed();
        if (texto.isEmpty())
            return;
        // The column name is spliced into the SQL, which is possible because it comes from these
        // two literals and never from the typed text; the text itself travels as a parameter.
        const QString coluna = tipo == PorFantasia ? QStringLiteral("Fantasia") : QStringLiteral("RazaoSocial");
        // Both %1 marks are filled by the one arg call. For Fantasia this gives "where Fantasia
        // Like :Fantasia", followed by the escape clause that goes with EscapaLike.
        QString sql = QStringLiteral("Select * from CLIENTE where %1 Like :%1").arg(coluna) + QLatin1String(ClausulaEscape);
        // The wildcard is added after escaping, and only at the end, so the search matches
        // beginnings: ACME becomes ACME% and finds ACME LTDA but not NOVA ACME.
        QList<QPair<QString, QVariant>> params{{coluna, EscapaLike(texto) + u'%'}};
        if (ComboBox_Filial->currentIndex() > 0) {
            sql += QStringLiteral(" and Filial=:Filial");
            // Takes the code back out of the visible text, so it depends on branch codes being two
            // characters long: "01 - ABC" gives "01".
            params.append({QStringLiteral("Filial"), ComboBox_Filial->currentText().left(2)});
        }
        mostraLista(sql, params);
    }
    // The message needs a query that opened and returned no rows. A dataset that is not open takes
    // the other branch, without the message.
    if (ClientDataSet_Cliente->active() && ClientDataSet_Cliente->isEmpty()) {
        ui::showMessage(QStringLiteral("Nenhum Cliente foi Encontrado com esta Pesquisa"));
        MaskEdit_Pesquisa->setFocus();
    } else {
        DBGrid_Clientes->setFocus();
    }
}

// Asks the licence server, not the commercial one that feeds the screen, whether the number
// exists. If it does, the list is reduced to that client. A remote error is shown and ends the
// check, leaving the list as it was.
void TForm_ClienteConsultaCompleta::DBEdit_CnpjExit()
{
    if (!ClientDataSet_Cliente->active() || ClientDataSet_Cliente->isEmpty())
        return;
    // Kept as a copy because mostraLista closes the client dataset this edit is bound to before it
    // uses the number.
    const QString cnpj = DBEdit_Cnpj->text();
    if (MascaraCnpjVazia(cnpj))
        return;
    bool existe = false;
    try {
        existe = BrokerLicenca().appServer().call(QStringLiteral("ExisteCliente"), {cnpj}).toBool();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    if (!existe)
        return;
    ui::showMessage(QStringLiteral("Cliente já esta Cadastrado"));
    mostraLista(QStringLiteral("Select * from CLIENTE where Cnpj=:P0"), {{QStringLiteral("P0"), cnpj}});
}

// The one place that brings the dependent parts in line with the current client. It also has to
// work with no client at all, when the lists stay closed, the button is disabled and the map text
// is empty.
void TForm_ClienteConsultaCompleta::aoMudarDeCliente()
{
    const bool temCliente = ClientDataSet_Cliente->active() && !ClientDataSet_Cliente->isEmpty();
    const QString cnpj = temCliente ? ClientDataSet_Cliente->fieldByName(QStringLiteral("Cnpj"))->asString() : QString();
    const QString filial = temCliente ? ClientDataSet_Cliente->fieldByName(QStringLiteral("Filial"))->asString().trimmed() : QString();
    // Both are closed before anything else, so rows of the previous client cannot stay on screen
    // when there is no new client or a reopen fails.
    ClientDataSet_CliVen->close();
    ClientDataSet_ContatoSistema->close();
    if (temCliente) {
        ClientDataSet_CliVen->setParam(QStringLiteral("Cnpj"), cnpj);
        abreQuieto(*ClientDataSet_CliVen);
        // The sellers are fetched on every change of client, but this list only while its tab is
        // showing, which spares a server call for each row scrolled past.
        if (PageControl_Clientes->currentIndex() == 5) {
            ClientDataSet_ContatoSistema->setParam(QStringLiteral("P0"), cnpj);
            abreQuieto(*ClientDataSet_ContatoSistema);
        }
    }
    // The right depends on the user's login and branch and on the client's own branch, trimmed
    // above so that padding does not affect the comparison.
    Button_FilialEmBranco->setEnabled(temCliente && PodeLiberarFilialDoCliente(Config().Login, Config().Filial, filial));
    Label_Mapa->setText(temCliente ? EnderecoDoMapa().toString() : QString());
}

void TForm_ClienteConsultaCompleta::Button_FilialEmBrancoClick()
{
    if (!ClientDataSet_Cliente->active() || ClientDataSet_Cliente->isEmpty())
        return;
    // A local dataset, released on every way out of the method, so the check disturbs none of the
    // screen's own datasets.
    data::ClientDataSet tabela;
    tabela.setRemoteServer(&BrokerComercial());
    tabela.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    tabela.setCommandText(QStringLiteral("Select Tabela from TABELADEFRETE where Tabela=:P0"));
    // Freight tables are looked up under the client's number: a row whose Tabela equals the Cnpj
    // stops the operation here.
    tabela.setParam(QStringLiteral("P0"), ClientDataSet_Cliente->fieldByName(QStringLiteral("Cnpj"))->asString());
    if (AbreComEspera(tabela, QString())) {
        ui::showMessage(QStringLiteral("Este Cliente possui Tabela de Frete Cadastrada."));
        return;
    }
    // The screen only reads: the answer changes nothing.
    ui::askYesNo(QStringLiteral("Deseja deixar a Filial em Branco para este cliente?"));
}

// Joins city, state, street line and postcode with commas, giving for example "Santos,SP,Rua
// Brasil 10,11000-000". Missing parts leave their commas, and with no client the text is just
// ",,,", so both callers here check for a client first.
QUrl TForm_ClienteConsultaCompleta::EnderecoDoMapa() const
{
    auto v = [this](const char *f) {
        return ClientDataSet_Cliente->active() && !ClientDataSet_Cliente->isEmpty()
                   ? ClientDataSet_Cliente->fieldByName(QString::fromLatin1(f))->asString()
                   : QString();
    };
    const QString q = v("Cidade").trimmed() + u',' + v("Uf").trimmed() + u','
                      + (v("TipoDeEndereco") + u' ' + v("Endereco") + u' ' + v("Numero")).trimmed() + u',' + v("Cep").trimmed();
    QUrl url(QStringLiteral("https://www.google.com/maps"));
    QUrlQuery query;
    // Encoded by hand because QUrlQuery passes a plus sign through as it is, and a web server may
    // read that as a space. Strict mode below then takes the finished query without correcting it.
    query.addQueryItem(QStringLiteral("q"), QString::fromLatin1(QUrl::toPercentEncoding(q)));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

// Reached from the button and from selecting the map tab, so each visit to that tab opens the
// address again. With no current client nothing happens.
void TForm_ClienteConsultaCompleta::AbreMapa()
{
    if (ClientDataSet_Cliente->active() && !ClientDataSet_Cliente->isEmpty())
        AbridorDeUrl()(EnderecoDoMapa());
}

void TForm_ClienteConsultaCompleta::keyPressEvent(QKeyEvent *e)
{
    // While the dataset is closed, F9 and F10 fail their tests and fall through to the base class
    // like any other key.
    const bool ativo = ClientDataSet_Cliente->active();
    if (e->key() == Qt::Key_Escape) {
        close();
    } else if (e->key() == Qt::Key_F9 && ativo) {
        ClientDataSet_Cliente->prior();
    } else if (e->key() == Qt::Key_F10 && ativo) {
        ClientDataSet_Cliente->next();
    } else if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        // The exception is turned into a message here because Qt does not support exceptions
        // escaping from an event handler.
        try {
            CapturaTela();
        } catch (const std::exception &x) {
            ui::showMessage(QString::fromUtf8(x.what()));
        }
    } else {
        QWidget::keyPressEvent(e);
    }
}

} // namespace cv::shell
