/*
 * Edits one customer record of the promotional server as a supplier or as a store, with contacts
 * and history nested in the same dataset. The mode picks the panel, the grid, the search options
 * and the first query, and each query goes through abreCom, which closes and reopens the one
 * shared dataset. Field-exit handlers check the number against both servers, fill addresses from
 * the postal code and work out the supplier's branch. Contact and history edits build up in nested
 * datasets of the main row, so that row must exist before they are added. After a successful save
 * in supplier mode, the server is asked once more about the supplier code.
 */
#include "warehouse/registers/FornecedorLoja.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/ConjuntosDoCliente.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/Validacao.h"
#include "warehouse/ConsultasDosCadastros.h"
#include "warehouse/RegrasDoPromocional.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::warehouse {

using data::ClientDataSet;
using registers::t;

namespace {

// Reads one byte as one character, so it suits plain ASCII names, SQL and labels; accented text
// goes through t or fromUtf8 instead.
QString lf(const char *s) { return QString::fromLatin1(s); }

// Builds the whole description the base screen needs before the derived constructor body runs. The
// controls named here by field are later found again with control("Cnpj"), control("CobCep") and
// so on, so renaming a field means changing those look-ups too.
cv::ui::RegisterConfig configuracaoPromocional(remote::ConnectionBroker *promocional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_FornecedorLoja");
    c.caption = QStringLiteral("Cadastro de Cliente");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_Cliente"));
    c.connection = promocional;
    c.provider = lf(sql::ProviderClienteCadastroProm);
    c.commandText = lf(sql::PromocionalVazio);
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando base de dados de Clientes");
    c.captions.consulta = QStringLiteral("Pesquisa");
    c.captions.cadastro = t("Manutenção");
    c.captions.anterior = QStringLiteral("F9 ");
    c.captions.proximo = QStringLiteral("F10 ");
    c.keys = cv::ui::NavigationKeys::F9F10;
    c.deleteQuestion = QStringLiteral("Deseja Excluir este Cliente?");
    // The base screen does not open the dataset on show; aplicaModo and pesquisar open it through
    // abreCom with the query that fits the mode.
    c.openOnShow = false;
    c.columns = {{QStringLiteral("Cnpj"), QStringLiteral("Cnpj - Cpf"), 150, {}}, {QStringLiteral("Fantasia"), QStringLiteral("Nome"), 260, {}}};
    using cv::ui::EditKind;
    // The billing fields repeat the address names with the prefix "Cob". saiDoCep and mesmo build
    // the names from that prefix, so the pairs must stay in step.
    c.fields = {registers::campo("Cnpj", "Cnpj - Cpf", EditKind::CnpjCpf), registers::campo("Inscricao", "I.E"),
                registers::campo("Fantasia", "Fantasia"), registers::campo("RazaoSocial", "Razão Social"), registers::campo("Cep", "Cep"),
                registers::campo("TipoDeEndereco", "Tipo"), registers::campo("Endereco", "Endereço"), registers::campo("Numero", "Número"),
                registers::campo("Bairro", "Bairro"), registers::campo("Cidade", "Cidade"), registers::campo("Uf", "Uf"),
                registers::campo("CobCep", "Cep de Cobrança"), registers::campo("CobTipoDeEndereco", "Tipo"),
                registers::campo("CobEndereco", "Endereço de Cobrança"), registers::campo("CobNumero", "Número"),
                registers::campo("CobBairro", "Bairro"), registers::campo("CobCidade", "Cidade"), registers::campo("CobUf", "Uf"),
                registers::campo("ClassificacaoFiscal", "Classificação Fiscal", EditKind::Combo)};
    return c;
}

// Runs a query and returns one column, counted from 0, as trimmed strings. The rows are added only
// after the query has answered, so a remote error gives an empty list rather than a partial one.
QStringList listaDe(remote::ConnectionBroker *c, const char *sqlTexto, int coluna = 0)
{
    QStringList out;
    try {
        for (const auto &r : registers::consulta(c, lf(sqlTexto)).rows)
            out << r.value(coluna).toString().trimmed();
    } catch (const data::RemoteError &) {
        // a list the server cannot read stays empty; the stored value still shows
    }
    return out;
}

// Creates a data-aware control, names it and binds it to a dataset field in one step. The name
// matters beyond looks: saiDoFornecedor finds its edit box by "DBEdit_Fornecedor".
template <class Controle> Controle *noCampo(QWidget *pai, const char *nome, ClientDataSet *ds, const char *campo)
{
    auto *c = new Controle(pai);
    c->setObjectName(lf(nome));
    c->setDataField(ds, lf(campo));
    return c;
}

} // namespace

// The base class is built before the members, so the promotional broker is resolved once for the
// configuration and again for m_promocional; the member cannot be used in the base initializer.
TForm_FornecedorLoja::TForm_FornecedorLoja(remote::ConnectionBroker *promocional, remote::ConnectionBroker *licenca, QWidget *parent)
    : RegisterScreen(configuracaoPromocional(shell::brokerDaTela(promocional, QStringLiteral("Promocional"))), parent),
      m_promocional(shell::brokerDaTela(promocional, QStringLiteral("Promocional"))),
      m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca")))
{
    ClientDataSet *ds = dataSet();
    // Contacts and history entries are nested datasets of the customer row, and the history text
    // is nested one level deeper, inside the entry. The provider's dataset field names must match
    // these strings exactly.
    ClientDataSet_Contato = new ClientDataSet(this);
    ClientDataSet_Contato->setObjectName(QStringLiteral("ClientDataSet_Contato"));
    ClientDataSet_Contato->setDataSetField(ds, QStringLiteral("SQLDataSet_ClienteContatoProm"));
    ClientDataSet_Andamento = new ClientDataSet(this);
    ClientDataSet_Andamento->setObjectName(QStringLiteral("ClientDataSet_Andamento"));
    ClientDataSet_Andamento->setDataSetField(ds, QStringLiteral("SQLDataSet_ClienteAndamento"));
    ClientDataSet_Historico = new ClientDataSet(this);
    ClientDataSet_Historico->setObjectName(QStringLiteral("ClientDataSet_Historico"));
    ClientDataSet_Historico->setDataSetField(ClientDataSet_Andamento, QStringLiteral("SQLDataSet_ClienteAndamentoHst"));
    // links and numbers are the provider's
    const auto livres = [](ClientDataSet &d) {
        for (const char *c : {"Cnpj", "Sequencia"})
            if (data::Field *f = d.findField(lf(c)))
                f->setRequired(false);
    };
    ClientDataSet_Contato->afterOpen = livres;
    ClientDataSet_Andamento->afterOpen = livres;
    ClientDataSet_Historico->afterOpen = livres;
    // Anything but exactly "NAO" after trimming counts as acceptance, an empty setting included.
    // The configuration is read again at each call, so no old answer is kept here.
    aceitaCnpjErrado = [] { return shell::Config().AceitaCnpjErrado.trimmed() != QLatin1String("NAO"); };
    escolheArquivo = [this] { return QFileDialog::getOpenFileName(this, QStringLiteral("Arquivo")); };

    // The blank first entry lets the user leave the classification unset. If the general server
    // cannot be read, that blank is the only entry added.
    if (auto *clas = qobject_cast<QComboBox *>(control(QStringLiteral("ClassificacaoFiscal"))))
        clas->addItems(QStringList{QString()} + listaDe(m_licenca, sql::ClassificacoesFiscais));
    for (const char *cep : {"Cep", "CobCep"})
        if (auto *e = qobject_cast<cv::ui::MaskEdit *>(control(lf(cep)))) {
            e->setEditMask(QStringLiteral("99999999;1;_"));
            // Tells the two boxes apart by their first two letters: "CobCep" starts with "Co" and
            // gives true, "Cep" starts with "Ce" and gives false. The result is captured by value,
            // so each handler keeps its own answer after the loop moves on.
            const bool cobranca = cep[0] == 'C' && cep[1] == 'o';
            ui::onFieldExit(e, [this, cobranca] { saiDoCep(cobranca); });
        }
    if (QWidget *cnpj = control(QStringLiteral("Cnpj")))
        ui::onFieldExit(cnpj, [this] { saiDoCnpj(); });
    // The extra rows and both panels are added through this pointer, so the base edit page must be
    // laid out with a QFormLayout.
    auto *form = qobject_cast<QFormLayout *>(editPage()->layout());
    auto *igual = registers::novoBotao(editPage(), "SpeedButton_Mesmo", QStringLiteral("Mesmo"), t("Endereço de Cobrança Igual ao do Cliente"));
    connect(igual, &QPushButton::clicked, this, &TForm_FornecedorLoja::mesmo);
    form->addRow(QString(), igual);
    // Keeps the copy button usable only while the record is open and being edited. mesmo repeats
    // the same test, so a direct call is covered as well.
    registers::aposCadaAtualizacao(this, [this, igual] { igual->setEnabled(dataSet()->active() && dataSet()->isEditing()); });

    // the supplier's and the store's panels
    Panel_Fornecedor = new QGroupBox(QStringLiteral("Fornecedor"), editPage());
    Panel_Fornecedor->setObjectName(QStringLiteral("Panel_Fornecedor"));
    auto *pf = new QFormLayout(Panel_Fornecedor);
    auto *codigo = noCampo<cv::ui::DBEdit>(Panel_Fornecedor, "DBEdit_Fornecedor", ds, "Fornecedor");
    // Leaving the supplier code triggers the branch calculation, so the Filial box below may be
    // filled in without typing.
    ui::onFieldExit(codigo, [this] { saiDoFornecedor(); });
    pf->addRow(QStringLiteral("Fornecedor"), codigo);
    pf->addRow(QStringLiteral("Filial"), noCampo<cv::ui::DBEdit>(Panel_Fornecedor, "DBEdit_FornecedorFilial", ds, "FornecedorFilial"));
    auto *recebe = noCampo<cv::ui::DBComboBox>(Panel_Fornecedor, "DBComboBox_RecebePedido", ds, "RecebePedido");
    recebe->addItems(registers::simNao());
    pf->addRow(QStringLiteral("Recebe Pedido"), recebe);
    auto *cif = noCampo<cv::ui::DBComboBox>(Panel_Fornecedor, "DBComboBox_CifFob", ds, "CifFob");
    cif->addItems({QStringLiteral("CIF"), QStringLiteral("FOB")});
    pf->addRow(QStringLiteral("Cif/Fob"), cif);
    form->addRow(Panel_Fornecedor);
    Panel_Loja = new QGroupBox(QStringLiteral("Loja"), editPage());
    Panel_Loja->setObjectName(QStringLiteral("Panel_Loja"));
    auto *pl = new QFormLayout(Panel_Loja);
    pl->addRow(QStringLiteral("EAN Loja"), noCampo<cv::ui::DBEdit>(Panel_Loja, "DBEdit_LojaTulvo", ds, "LojaTulvo"));
    auto *saida = new QHBoxLayout;
    saida->addWidget(noCampo<cv::ui::DBEdit>(Panel_Loja, "DBEdit_SaidaDeVeiculo", ds, "SaidaDeVeiculo"));
    saida->addWidget(new QLabel(QStringLiteral("DSTQQSS"), Panel_Loja));
    pl->addRow(QStringLiteral("Saida Veiculos"), saida);
    pl->addRow(QStringLiteral("Prazo de Entrega"), noCampo<cv::ui::DBEdit>(Panel_Loja, "DBEdit_PrazoDeEntrega", ds, "PrazoDeEntrega"));
    form->addRow(Panel_Loja);

    // the search tab: options, the masked box, OK and the two result grids
    grid()->hide();
    auto *busca = new QHBoxLayout;
    ComboBox_Pesquisa = new QComboBox(gridPage());
    ComboBox_Pesquisa->setObjectName(QStringLiteral("ComboBox_Pesquisa"));
    MaskEdit_Pesquisa = new cv::ui::MaskEdit(gridPage());
    MaskEdit_Pesquisa->setObjectName(QStringLiteral("MaskEdit_Pesquisa"));
    auto *ok = registers::novoBotao(gridPage(), "BitBtn_Ok", QStringLiteral("OK"));
    busca->addWidget(ComboBox_Pesquisa);
    busca->addWidget(MaskEdit_Pesquisa, 1);
    busca->addWidget(ok);
    auto *lg = qobject_cast<QVBoxLayout *>(gridPage()->layout());
    // Position 0 puts the search line above the grids; the two result grids are added after it and
    // share the remaining height equally.
    lg->insertLayout(0, busca);
    DBGrid_Fornecedor = registers::novaGrade(gridPage(), "DBGrid_Fornecedor", ds,
                                             {{QStringLiteral("Cnpj"), QStringLiteral("Cnpj - Cpf"), 150, {}},
                                              {QStringLiteral("Fantasia"), QStringLiteral("Nome"), 240, {}},
                                              {QStringLiteral("Fornecedor"), QStringLiteral("Fornecedor"), 80, {}},
                                              {QStringLiteral("FornecedorFilial"), QStringLiteral("Filial"), 60, {}},
                                              {QStringLiteral("RecebePedido"), QStringLiteral("Recebe Pedido"), 90, {}}});
    DBGrid_Loja = registers::novaGrade(gridPage(), "DBGrid_Loja", ds,
                                       {{QStringLiteral("Cnpj"), QStringLiteral("Cnpj - Cpf"), 150, {}},
                                        {QStringLiteral("Fantasia"), QStringLiteral("Nome"), 240, {}},
                                        {QStringLiteral("SaidaDeVeiculo"), QStringLiteral("DSTQQSS"), 80, {}},
                                        {QStringLiteral("PrazoDeEntrega"), QStringLiteral("Prazo Entrega"), 90, {}},
                                        {QStringLiteral("LojaTulvo"), QStringLiteral("Ean Loja"), 120, {}}});
    lg->addWidget(DBGrid_Fornecedor, 1);
    lg->addWidget(DBGrid_Loja, 1);
    connect(ComboBox_Pesquisa, &QComboBox::currentIndexChanged, this, &TForm_FornecedorLoja::opcaoDePesquisa);
    connect(ok, &QPushButton::clicked, this, &TForm_FornecedorLoja::pesquisar);

    // contacts
    auto *contatos = new QWidget;
    contatos->setObjectName(QStringLiteral("TabSheet_Contatos"));
    auto *lc = new QVBoxLayout(contatos);
    auto *barra = new QHBoxLayout;
    // The three handlers have the same signature, so the tuples share one type and a single loop
    // can build and connect the buttons. The button names and labels are plain ASCII, as lf
    // requires.
    for (const auto &[nome, texto, slot] : {std::tuple{"BitBtn_NovoContato", "Novo Contato", &TForm_FornecedorLoja::novoContato},
                                           std::tuple{"BitBtn_SalvaContato", "Gravar Contato", &TForm_FornecedorLoja::salvaContato},
                                           std::tuple{"BitBtn_DeletaContato", "Excluir Contato", &TForm_FornecedorLoja::deletaContato}}) {
        auto *b = registers::novoBotao(contatos, nome, lf(texto));
        connect(b, &QPushButton::clicked, this, slot);
        barra->addWidget(b);
    }
    barra->addStretch();
    lc->addLayout(barra);
    // Stays hidden until novoContato starts a row, and is hidden again by salvaContato once the
    // row has been posted.
    Panel_Contato = new QWidget(contatos);
    Panel_Contato->setObjectName(QStringLiteral("Panel_Contato"));
    auto *pc = new QFormLayout(Panel_Contato);
    auto *tipo = noCampo<cv::ui::DBComboBox>(Panel_Contato, "DBComboBox_TipoDeContato", ClientDataSet_Contato, "TipoDeContato");
    tipo->addItems(listaDe(m_promocional, sql::TiposDeContato));
    ComboBox_TipoDeContato = tipo;
    auto *contato = noCampo<cv::ui::DBEdit>(Panel_Contato, "DBEdit_Contato", ClientDataSet_Contato, "Contato");
    auto *nascimento = noCampo<cv::ui::DBDateEdit>(Panel_Contato, "DBDateEdit_Data", ClientDataSet_Contato, "Data");
    pc->addRow(QStringLiteral("Tipo de Contato"), tipo);
    pc->addRow(QStringLiteral("Nome"), noCampo<cv::ui::DBEdit>(Panel_Contato, "DBEdit_Nome", ClientDataSet_Contato, "Nome"));
    pc->addRow(QStringLiteral("Contato"), contato);
    pc->addRow(QStringLiteral("Data"), nascimento);
    // A birthday is entered in the date box and other kinds of contact in the text box, so one of
    // the two is shown at a time. The comparison is exact; the list entries were trimmed by
    // listaDe, which keeps stray blanks from defeating it.
    const auto porTipo = [contato, nascimento](const QString &t) {
        const bool data = t == QLatin1String("DATA DE NASCIMENTO");
        contato->setVisible(!data);
        nascimento->setVisible(data);
    };
    connect(tipo, &QComboBox::currentTextChanged, this, porTipo);
    // Sets the starting state by hand, because the signal comes only when the text changes: an
    // empty type shows the text box and hides the date.
    porTipo(QString());
    Panel_Contato->hide();
    lc->addWidget(Panel_Contato);
    lc->addWidget(registers::novaGrade(contatos, "DBGrid_Contatos", ClientDataSet_Contato,
                                       {{QStringLiteral("TipoDeContato"), QStringLiteral("Tipo de Contato"), 160, {}},
                                        {QStringLiteral("Nome"), QStringLiteral("Nome"), 220, {}},
                                        {QStringLiteral("Contato"), QStringLiteral("Contato Tel,Email,Site...etc"), 260, {}}}),
                  1);
    // The order of the tabs is part of the logic: novoContato jumps to index 2 and novoAndamento
    // to index 3, while index 1 is opened for a customer found by number. A tab inserted earlier
    // would shift these targets.
    pageControl()->addTab(contatos, QStringLiteral("Contatos"));
    // a birthday takes the person's name as its contact text
    ClientDataSet_Contato->beforePost = [](ClientDataSet &d) {
        if (d.fieldByName(QStringLiteral("TipoDeContato"))->asString().trimmed() == QLatin1String("DATA DE NASCIMENTO"))
            d.fieldByName(QStringLiteral("Contato"))->setValue(d.fieldByName(QStringLiteral("Nome"))->value());
    };

    // the contact history
    auto *historico = new QWidget;
    historico->setObjectName(QStringLiteral("TabSheet_Historico"));
    auto *lh = new QVBoxLayout(historico);
    auto *bh = new QHBoxLayout;
    auto *novo = registers::novoBotao(historico, "BitBtn_NovoAndamento", QStringLiteral("Novo"));
    connect(novo, &QPushButton::clicked, this, &TForm_FornecedorLoja::novoAndamento);
    auto *arquivo = registers::novoBotao(historico, "SpeedButton_Arquivo", QStringLiteral("Arquivo..."));
    connect(arquivo, &QPushButton::clicked, this, &TForm_FornecedorLoja::arquivoDoAndamento);
    bh->addWidget(novo);
    bh->addWidget(new QLabel(QStringLiteral("Pessoa"), historico));
    bh->addWidget(noCampo<cv::ui::DBEdit>(historico, "DBEdit_Pessoa", ClientDataSet_Andamento, "Pessoa"));
    bh->addWidget(new QLabel(QStringLiteral("Contato"), historico));
    bh->addWidget(noCampo<cv::ui::DBEdit>(historico, "DBEdit_ContatoAndamento", ClientDataSet_Andamento, "Contato"), 1);
    bh->addWidget(arquivo);
    lh->addLayout(bh);
    lh->addWidget(registers::novaGrade(historico, "DBGrid_Andamento", ClientDataSet_Andamento,
                                       {{QStringLiteral("Data"), QStringLiteral("Data"), 130, QStringLiteral("dd/mm/yyyy hh:nn")},
                                        {QStringLiteral("Usuario"), t("Usuário"), 110, {}},
                                        {QStringLiteral("Pessoa"), QStringLiteral("Pessoa"), 160, {}},
                                        {QStringLiteral("Contato"), QStringLiteral("Contato"), 260, {}}}),
                  1);
    // The memo edits the innermost dataset, so it shows the text belonging to the history entry
    // selected in the grid above.
    lh->addWidget(noCampo<cv::ui::DBMemo>(historico, "DBMemo_Historico", ClientDataSet_Historico, "Historico"), 1);
    pageControl()->addTab(historico, QStringLiteral("Historico do Cliente"));

    connect(this, &RegisterScreen::afterApply, this, &TForm_FornecedorLoja::salvou);
    // Must come last: it uses the panels, the grids and the search box, all created above. With no
    // mode set yet it hides both panels and opens the register with the PromocionalVazio query.
    aplicaModo();
}

// Normalises the text first, so " loja " becomes "LOJA" and matches the exact comparisons
// elsewhere. Setting the mode reruns the opening query, even when the value is the same as before.
void TForm_FornecedorLoja::setModo(const QString &modo)
{
    m_modo = modo.trimmed().toUpper();
    aplicaModo();
}

// Brings the panels, the grids, the search options and the open query into line with m_modo. A
// value other than the two known modes hides both panels and offers only the four common searches.
void TForm_FornecedorLoja::aplicaModo()
{
    const bool fornecedor = m_modo == QLatin1String("FORNECEDOR"), loja = m_modo == QLatin1String("LOJA");
    Panel_Fornecedor->setVisible(fornecedor);
    DBGrid_Fornecedor->setVisible(fornecedor);
    Panel_Loja->setVisible(loja);
    DBGrid_Loja->setVisible(loja);
    QStringList opcoes{QStringLiteral("FANTASIA"), t("RAZÃO SOCIAL"), QStringLiteral("CNPJ"), QStringLiteral("CPF")};
    if (fornecedor)
        opcoes << QStringLiteral("TODOS FORNECEDORES") << QStringLiteral("CODIGO DO FORNECEDOR");
    else if (loja)
        opcoes << QStringLiteral("LOJAS");
    {
        // Clearing and refilling the box would fire currentIndexChanged and run opcaoDePesquisa on
        // half-built content. The blocker lasts until the end of this block, and the handler is
        // then called once by hand.
        const QSignalBlocker b(ComboBox_Pesquisa);
        ComboBox_Pesquisa->clear();
        ComboBox_Pesquisa->addItems(opcoes);
        ComboBox_Pesquisa->setCurrentIndex(0);
    }
    opcaoDePesquisa();
    // The mode decides what is listed on opening: suppliers, stores, or the PromocionalVazio query
    // when there is no known mode.
    abreCom(fornecedor ? sql::PromocionalFornecedores : loja ? sql::PromocionalLojas : sql::PromocionalVazio);
}

// The common path for changing the query. The dataset is closed before its command text is
// replaced, and the parameter is set after the new text is in place. A query without a parameter
// leaves parametro empty and skips that step.
void TForm_FornecedorLoja::abreCom(const char *sqlTexto, const QString &parametro, const QVariant &valor)
{
    ClientDataSet *ds = dataSet();
    ds->close();
    ds->setCommandText(lf(sqlTexto));
    if (!parametro.isEmpty())
        ds->setParam(parametro, valor);
    abre();
}

// Matches the input mask to the chosen search: punctuated shapes for CNPJ and CPF, free text for
// the rest. The box is cleared afterwards so that text typed under one mask is not carried into
// another search.
void TForm_FornecedorLoja::opcaoDePesquisa()
{
    const QString opcao = ComboBox_Pesquisa->currentText();
    MaskEdit_Pesquisa->setEditMask(opcao == QLatin1String("CNPJ")  ? QStringLiteral("99.999.999/9999-99;1;_")
                                   : opcao == QLatin1String("CPF") ? QStringLiteral("999.999.999-99;1;_")
                                                                   : QString());
    MaskEdit_Pesquisa->clear();
}

// Picks a query from the text of the chosen option, so the strings here must stay equal to those
// aplicaModo puts in the box. The masked number is passed on as the box returns it.
void TForm_FornecedorLoja::pesquisar()
{
    const QString opcao = ComboBox_Pesquisa->currentText(), texto = MaskEdit_Pesquisa->text();
    const bool porTexto = opcao == QLatin1String("FANTASIA") || opcao == t("RAZÃO SOCIAL") || opcao == QLatin1String("CODIGO DO FORNECEDOR");
    // an empty text searches nothing and the register stays closed
    if (porTexto && texto.trimmed().isEmpty()) {
        dataSet()->close();
        return;
    }
    // The percent sign is added after EscapaLike has treated the typed text, so it keeps its
    // wildcard meaning: "MER" becomes "MER%" and finds names beginning that way.
    if (opcao == QLatin1String("FANTASIA"))
        abreCom(sql::PromocionalPorFantasia, QStringLiteral("Fantasia"), shell::EscapaLike(texto.trimmed()) + u'%');
    else if (opcao == t("RAZÃO SOCIAL"))
        abreCom(sql::PromocionalPorRazaoSocial, QStringLiteral("RazaoSocial"), shell::EscapaLike(texto.trimmed()) + u'%');
    else if (opcao == QLatin1String("CNPJ") || opcao == QLatin1String("CPF"))
        abreCom(sql::PromocionalPorCnpj, QStringLiteral("Cnpj"), texto);
    else if (opcao == QLatin1String("TODOS FORNECEDORES"))
        abreCom(sql::PromocionalTodosFornecedores);
    else if (opcao == QLatin1String("LOJAS"))
        abreCom(sql::PromocionalLojas);
    else {
        // What remains is the search by supplier code, which must be a whole number: "12" is
        // searched as 12, while "12A" fails the conversion and leaves the register closed.
        bool numero = false;
        const qint64 codigo = texto.trimmed().toLongLong(&numero);
        if (!numero) {
            dataSet()->close();
            return;
        }
        abreCom(sql::PromocionalPorFornecedor, QStringLiteral("Fornecedor"), codigo);
    }
    // Testing active first keeps this message for a query that opened and found nothing; a dataset
    // that did not open is not reported as an empty result.
    if (dataSet()->active() && dataSet()->isEmpty())
        ui::showMessage(QStringLiteral("Nenhum Cliente foi Encontrado com esta Pesquisa"));
}

// Works in stages, each able to end the handler: normalise the number, ask the general server,
// look in the promotional register, then validate. The existence checks come before validation, so
// they run even when wrong numbers are accepted.
void TForm_FornecedorLoja::saiDoCnpj()
{
    ClientDataSet *ds = dataSet();
    // Only a new row is checked; leaving the box on an existing customer must not cancel or
    // replace the record.
    if (!ds->active() || ds->state() != data::DataSetState::Insert)
        return;
    QWidget *campo = control(QStringLiteral("Cnpj"));
    // The typed text has to reach the dataset before the field is read. The rebuilt number is then
    // written back, so the row and the checks below use the same value.
    registers::gravaOCampo(campo);
    const QString numero = shell::CpfDoTextoDoCnpj(ds->fieldByName(QStringLiteral("Cnpj"))->asString()).trimmed();
    ds->fieldByName(QStringLiteral("Cnpj"))->setValue(numero);
    // Works on a copy, leaving numero untouched. A mask holding only punctuation and blanks has no
    // digits left and therefore counts as empty, which skips both look-ups.
    const bool vazio = QString(numero).remove(QRegularExpression(QStringLiteral("[^0-9]"))).isEmpty();
    if (!vazio) {
        bool geral = false;
        try {
            // If the general server cannot answer, its message is shown and the handler stops; the
            // new row stays open with the number as typed.
            geral = m_licenca->appServer().call(QStringLiteral("ExisteCliente"), {remote::Arg(numero)}).toBool();
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
            return;
        }
        if (geral) {
            ui::showMessage(QStringLiteral("Cliente já esta Cadastrado"));
            // The insert is dropped before abreCom closes and reopens the same dataset, now
            // filtered by the number just typed.
            ds->cancel();
            abreCom(sql::PromocionalPorCnpj, QStringLiteral("Cnpj"), numero);
            return;
        }
        data::DataPacket aqui;
        try {
            aqui = registers::consulta(m_promocional, lf(sql::PromocionalExiste), {data::Param{QStringLiteral("Cnpj"), numero}});
        } catch (const data::RemoteError &) {
        }
        // The number is already in the promotional register, so the new row is abandoned and the
        // stored one is loaded on the edit tab. A failed look-up leaves no rows here, and the flow
        // goes on to the validation.
        if (!aqui.rows.isEmpty()) {
            ds->cancel();
            abreCom(sql::PromocionalPorCnpj, QStringLiteral("Cnpj"), numero);
            pageControl()->setCurrentIndex(1);
            return;
        }
    }
    // The setting waives only the two tests that follow, for a blank and for an incorrect number.
    if (aceitaCnpjErrado())
        return;
    if (vazio) {
        // Yes lets the user carry on at the state registration and fill in the number later; No
        // returns to the number box. The row stays in insert either way.
        if (ui::askYesNo(QString::fromUtf8("CNPJ ou CPF não pode ser branco, Deseja Coloca-lo somente mais Tarde?"))) {
            if (QWidget *ie = control(QStringLiteral("Inscricao")))
                ie->setFocus();
        } else if (campo) {
            campo->setFocus();
        }
        return;
    }
    if (!shell::ValidaCnpjCpf(numero)) {
        ui::showMessage(QString::fromUtf8("CNPJ ou CPF Está Incorreto, favor Verificar"));
        if (campo)
            campo->setFocus();
    }
}

// Serves both addresses: with cobranca true the prefix turns "Cep" into "CobCep" and "Cidade" into
// "CobCidade", otherwise the names are used bare.
void TForm_FornecedorLoja::saiDoCep(bool cobranca)
{
    ClientDataSet *ds = dataSet();
    if (!ds->active() || !ds->isEditing())
        return;
    const QString pre = cobranca ? QStringLiteral("Cob") : QString();
    registers::gravaOCampo(control(pre + QStringLiteral("Cep")));
    data::Row rua;
    // A postal code the directory does not give leaves the address as it was, so what the user
    // typed by hand is kept.
    if (!registers::logradouroDoCep(m_licenca, ds->fieldByName(pre + QStringLiteral("Cep"))->asString().trimmed(), rua))
        return;
    // The directory row is read by position: 0 state, 1 city, 2 district, 3 street type, 4 street.
    // A change in the column order of that query must be matched here.
    ds->fieldByName(pre + QStringLiteral("TipoDeEndereco"))->setValue(rua.value(3));
    ds->fieldByName(pre + QStringLiteral("Endereco"))->setValue(rua.value(4));
    ds->fieldByName(pre + QStringLiteral("Bairro"))->setValue(rua.value(2));
    ds->fieldByName(pre + QStringLiteral("Cidade"))->setValue(rua.value(1));
    ds->fieldByName(pre + QStringLiteral("Uf"))->setValue(rua.value(0));
    // The house number is the part the directory does not supply, so the cursor goes there next.
    if (QWidget *numero = control(pre + QStringLiteral("Numero")))
        numero->setFocus();
}

// Copies the main address into the fields of the same name prefixed with "Cob". Empty source
// fields are copied too, so an earlier billing address is replaced as a whole, not merged.
void TForm_FornecedorLoja::mesmo()
{
    ClientDataSet *ds = dataSet();
    if (!ds->active() || !ds->isEditing())
        return;
    for (const char *c : {"TipoDeEndereco", "Endereco", "Numero", "Bairro", "Cidade", "Uf", "Cep"})
        ds->fieldByName(QStringLiteral("Cob") + lf(c))->setValue(ds->fieldByName(lf(c))->value());
}

void TForm_FornecedorLoja::saiDoFornecedor()
{
    ClientDataSet *ds = dataSet();
    if (!ds->active() || !ds->isEditing())
        return;
    registers::gravaOCampo(findChild<QWidget *>(QStringLiteral("DBEdit_Fornecedor")));
    // The branch is derived from the CNPJ and the supplier code together. A blank code is passed
    // as 0, and when no branch comes back the value already in the field stays.
    const std::optional<int> filial = FilialDoFornecedor(ds->fieldByName(QStringLiteral("Cnpj"))->asString(),
                                                         ds->fieldByName(QStringLiteral("Fornecedor"))->value().toLongLong());
    if (filial)
        ds->fieldByName(QStringLiteral("FornecedorFilial"))->setValue(*filial);
}

// The Fornecedor check's refusal is shown with its reason: a supplier left with a code another
// party holds cannot receive its orders, and nobody would know why.
void TForm_FornecedorLoja::salvou(bool ok)
{
    // Runs after the save has been applied, so a refusal is reported and does not undo it. The
    // empty test covers the case where the save leaves no row to ask about.
    if (!ok || m_modo != QLatin1String("FORNECEDOR") || !dataSet()->active() || dataSet()->isEmpty())
        return;
    // Passed by reference for the server to fill with its reason, and read only after the call
    // returns false.
    QString motivo;
    try {
        const bool certo = m_promocional->appServer()
                               .call(QStringLiteral("Fornecedor"), {remote::Arg(dataSet()->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed()),
                                                                    remote::Arg::ref(motivo)})
                               .toBool();
        if (!certo)
            ui::showMessage(motivo);
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

void TForm_FornecedorLoja::novoContato()
{
    // A contact hangs from a customer row, so one must exist or be in the middle of being typed;
    // an empty register with no edit in progress is turned away.
    if (!dataSet()->active() || (dataSet()->isEmpty() && !dataSet()->isEditing()))
        return;
    pageControl()->setCurrentIndex(2);
    ClientDataSet_Contato->append();
    Panel_Contato->show();
    ComboBox_TipoDeContato->setFocus();
}

void TForm_FornecedorLoja::salvaContato()
{
    if (!ClientDataSet_Contato->isEditing())
        return;
    // Moves what is still only in the controls into the row before it is posted, since clicking
    // the button may come straight after typing.
    cv::ui::commitDataControls(Panel_Contato);
    try {
        ClientDataSet_Contato->post();
        // Reached only if the post succeeds; on an error the panel stays open with the typed
        // contact. The posted row is still local, as nothing here sends it to the server.
        Panel_Contato->hide();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    habilitaBotoes(false);
}

// Unlike adding, deleting is saved at once. An edit in progress on the customer is posted first
// and goes along in the same save, so its other changes are stored too.
void TForm_FornecedorLoja::deletaContato()
{
    if (!ClientDataSet_Contato->active() || ClientDataSet_Contato->isEmpty())
        return;
    ClientDataSet_Contato->remove();
    if (dataSet()->isEditing())
        dataSet()->post();
    registers::gravaPendentes(dataSet());
    habilitaBotoes(!dataSet()->isEditing());
}

// Creates the entry in two levels: the header with user and time is posted at once, and its text
// row is left open for typing in the memo. The customer must already be a row in the register.
void TForm_FornecedorLoja::novoAndamento()
{
    if (!dataSet()->active() || dataSet()->isEmpty())
        return;
    pageControl()->setCurrentIndex(3);
    ClientDataSet_Andamento->append();
    // the server stamps the user and its clock again when the entry is stored
    ClientDataSet_Andamento->fieldByName(QStringLiteral("Usuario"))->setValue(shell::Config().Login);
    // The time is asked of the general server, not taken from the workstation. If that call fails,
    // the entry is still created, with Data left unset.
    try {
        ClientDataSet_Andamento->fieldByName(QStringLiteral("Data"))
            ->setValue(m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    } catch (const data::RemoteError &) {
    }
    // The header is posted before the text row is appended, because the text belongs to that entry
    // and needs it as its parent.
    ClientDataSet_Andamento->post();
    ClientDataSet_Historico->append();
    habilitaBotoes(false);
}

void TForm_FornecedorLoja::arquivoDoAndamento()
{
    if (!ClientDataSet_Andamento->active() || ClientDataSet_Andamento->isEmpty())
        return;
    // An empty path means the dialog was dismissed, and the entry is left untouched.
    const QString caminho = escolheArquivo();
    if (caminho.isEmpty())
        return;
    // The entry may still be in edit or already posted; edit is called only in the second case.
    if (!ClientDataSet_Andamento->isEditing())
        ClientDataSet_Andamento->edit();
    // Stores the path as UTF-8 bytes, which keeps accented folder names intact. The file's content
    // is not read here.
    ClientDataSet_Andamento->fieldByName(QStringLiteral("Arquivo"))->setValue(caminho.toUtf8());
    ClientDataSet_Andamento->post();
    habilitaBotoes(false);
}

} // namespace cv::warehouse
