/*
 * Offers a payables report with many optional filters, composes its SQL from the ones in use and
 * prepares the pages. On printing, selecao turns the widgets into a plain structure,
 * consultaDoFinanceiro turns that into a statement with parameters, and variaveis separately
 * renders the same widgets as heading text. A filter therefore lives in three places that must
 * change together: the widget, the condition and the heading. The first entry of each optional
 * combo means no filter, and the chart-of-accounts data set behind the tree is shared by the group
 * filter and the two account lists. The financial broker answers the queries, while the licence
 * broker supplies the server clock.
 */
#include "finance/reports/RelatorioFinanceiro.h"

#include "finance/accounts/Comum.h"
#include "finance/accounts/ConsultarConta.h"
#include "finance/reports/ConsultasDosRelatorios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/Report.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/DataTreeView.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "shell/ConsultaComum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "shell/PesquisaCliente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>

namespace cv::finance::relatorios {

using namespace cv::finance::contas::comum;

namespace {

const QString kMascaraCnpjRF = QStringLiteral("99.999.999/9999-99;1;_");
const QString kMascaraCpfRF = QStringLiteral("999.999.999-99;1;_");

data::Param textoDoFinanceiro(const char *nome, const QString &v) { return data::Param{QLatin1String(nome), v, data::FieldType::String}; }

// " and PC.Id in (:Considerar0 , :Considerar1 ) ": each Id a parameter, in list order.
void listaDeContasRF(ConsultaDoRelatorio &c, const char *inicio, const char *nome, const QStringList &ids)
{
    // Without this exit an empty list would leave " in ( ) " in the statement, which is not valid
    // SQL; no entries means no condition.
    if (ids.isEmpty())
        return;
    QStringList marcas;
    for (int i = 0; i < ids.size(); ++i) {
        // The index makes the names unique within a list and the prefix keeps the two lists apart,
        // so both can be present in one statement.
        const QString n = QLatin1String(nome) + QString::number(i);
        marcas << u':' + n;
        c.params << data::Param{n, ids[i], data::FieldType::String};
    }
    // The opening text brings the parenthesis that is closed here. Two Ids under Considerar append
    // ":Considerar0 , :Considerar1 ) " after it.
    c.sql += QLatin1String(inicio) + marcas.join(QStringLiteral(" , ")) + QStringLiteral(" ) \r");
}

void periodoRF(ConsultaDoRelatorio &c, const SelecaoDoFinanceiro::Periodo &p, const char *condicao, const char *inicio, const char *fim)
{
    // The dates are ignored when the box is not ticked; condition and parameters are added
    // together or not at all, so no parameter is left without its place in the SQL.
    if (!p.filtra)
        return;
    c.sql += QLatin1String(condicao);
    c.params += shell::parametrosDoPeriodo(p.inicio, p.fim, QLatin1String(inicio), QLatin1String(fim));
}

QString periodoDoTituloRF(const TForm_RelatorioFinanceiro::CaixaDeDatas &c)
{
    // Tests the same box that decides the SQL condition, so the heading shows dates just when the
    // query is limited by them.
    if (!c.filtra->isChecked())
        return QStringLiteral("TODOS");
    return text::dateToStr(c.inicio->date()) + QString::fromUtf8(" até: ") + text::dateToStr(c.fim->date());
}

} // namespace

// Starts from the base statement, which has the branch and situation parameters, and appends one
// condition per filter in use. User input goes in as parameters, while the text joined to the SQL
// comes from constants and generated parameter names. The order clause has to be the last piece,
// after the final condition.
ConsultaDoRelatorio consultaDoFinanceiro(const SelecaoDoFinanceiro &s)
{
    namespace q = consultas;
    ConsultaDoRelatorio c;
    c.sql = QLatin1String(q::RelatorioFinanceiro);
    // An empty situation becomes the wildcard "%", so this parameter is always supplied, unlike
    // the optional ones below.
    c.params << textoDoFinanceiro("filial", s.filial) << textoDoFinanceiro("situacao", s.situacao.isEmpty() ? QStringLiteral("%") : s.situacao);
    if (!s.cnpj.isEmpty()) {
        c.sql += QLatin1String(q::FinanceiroFornecedor);
        c.params << textoDoFinanceiro("Cnpj", s.cnpj);
    }
    if (s.porGrupo) {
        c.sql += QLatin1String(q::FinanceiroGrupoDoPlano);
        // The group is matched by prefix: account 1.02 gives the pattern 1.02%, which takes in
        // 1.02 itself and the accounts below it. The wildcard is added after escaping, otherwise
        // it would be escaped too.
        c.params << textoDoFinanceiro("ContaDoGrupo", shell::EscapaLike(s.contaDoGrupo) + u'%');
    }
    if (!s.usuario.isEmpty()) {
        c.sql += QLatin1String(q::FinanceiroUsuario);
        c.params << textoDoFinanceiro("Usuario", s.usuario);
    }
    listaDeContasRF(c, q::FinanceiroConsiderar, "Considerar", s.considerar);
    listaDeContasRF(c, q::FinanceiroDesconsiderar, "Desconsiderar", s.desconsiderar);
    if (!s.centroDeCusto.isEmpty()) {
        c.sql += QLatin1String(q::FinanceiroCentroDeCusto);
        c.params << textoDoFinanceiro("CentroDeCusto", s.centroDeCusto);
    }
    periodoRF(c, s.pagamento, q::FinanceiroPagamento, "dtinicial", "dtfinal");
    periodoRF(c, s.vencimento, q::FinanceiroVencimento, "dtvctoinicial", "dtvctofinal");
    periodoRF(c, s.emissao, q::FinanceiroEmissao, "dtemissaoinicial", "dtemissaofinal");
    periodoRF(c, s.cadastro, q::FinanceiroCadastro, "dtcadinicial", "dtcadfinal");
    // The remaining value of the choice adds no condition, so released and blocked entries both
    // come out.
    if (s.liberados == SelecaoDoFinanceiro::Liberados::Liberados)
        c.sql += QLatin1String(q::FinanceiroLiberados);
    else if (s.liberados == SelecaoDoFinanceiro::Liberados::Bloqueados)
        c.sql += QLatin1String(q::FinanceiroBloqueados);
    // Indexed by the value of s.ordem, which selecao takes from the position of the ticked radio
    // button; entries here must follow the order of those buttons. Each text ends in a comma
    // because FinanceiroOrdemFim continues the same list.
    static const char *const ordens[] = {" CP.DataDaCompra, ", " CPD.DataDaLiquidacao nulls first, ", " CPD.Vencimento, ",
                                         " CP.Diversos, CP.DataDaCompra, "};
    c.sql += QLatin1String(q::FinanceiroOrdem) + QLatin1String(ordens[int(s.ordem)]) + QLatin1String(q::FinanceiroOrdemFim);
    return c;
}

// Builds one date filter: a tick box and two date editors in a group box. The name becomes part of
// the object names, so "Pagamento" yields GroupBox_Pagamento, CheckBox_Pagamento,
// DateEdit_PagamentoInicio and DateEdit_PagamentoFim.
TForm_RelatorioFinanceiro::CaixaDeDatas TForm_RelatorioFinanceiro::caixaDeDatas(QWidget *pai, const char *nome, const char *titulo)
{
    CaixaDeDatas c;
    const QString n = QLatin1String(nome);
    c.caixa = new QGroupBox(pai);
    c.caixa->setObjectName(QStringLiteral("GroupBox_") + n);
    c.filtra = new QCheckBox(u8(titulo), c.caixa);
    c.filtra->setObjectName(QStringLiteral("CheckBox_") + n);
    c.inicio = seletorDeData(c.caixa, "");
    c.inicio->setObjectName(QStringLiteral("DateEdit_") + n + QStringLiteral("Inicio"));
    c.fim = seletorDeData(c.caixa, "");
    c.fim->setObjectName(QStringLiteral("DateEdit_") + n + QStringLiteral("Fim"));
    auto *g = new QGridLayout(c.caixa);
    g->addWidget(c.filtra, 0, 0, 1, 2);
    g->addWidget(new QLabel(u8("Início"), c.caixa), 1, 0);
    g->addWidget(c.inicio, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Fim"), c.caixa), 2, 0);
    g->addWidget(c.fim, 2, 1);
    // The structure is captured by copy because c is a local that ends with this method; the
    // widgets its pointers name live on with their parent.
    const auto habilita = [c](bool sim) {
        c.inicio->setEnabled(sim);
        c.fim->setEnabled(sim);
    };
    connect(c.filtra, &QCheckBox::toggled, this, habilita);
    // A new check box is unticked and emits no toggled signal for that state, so the editors are
    // disabled by hand once.
    habilita(false);
    return c;
}

// Lays out the screen top down, then sets the look-ups, connects the signals and fills the lists.
// The filling must stay last, since it writes to widgets from all the sections above it.
TForm_RelatorioFinanceiro::TForm_RelatorioFinanceiro(remote::ConnectionBroker *licenca, remote::ConnectionBroker *faturamento, QWidget *parent)
    : TelaDeRelatorio(QStringLiteral("Form_RelatorioFinanceiro"), u8("Relatório Financeiro do Contas a Pagar"),
                      shell::BarraDoRelatorio::doTopo(QStringLiteral("Imprimir"), true, u8("Imprimir Relatório"), true), parent),
      m_licenca(ou(licenca, shell::dmConexao().ConnectionBroker_Licenca)),
      m_faturamento(ou(faturamento, shell::dmConexao().ConnectionBroker_Faturamento))
{
    // These are other names for buttons the report frame has already created, not new widgets.
    ToolButton_Imprimir = BitBtn_Imprimir;
    ToolButton_Ajuda = BitBtn_Ajuda;
    ToolButton_Fechar = BitBtn_Fechar;
    resize(900, 560);
    QBoxLayout *lay = raiz();

    auto *g = new QGridLayout;
    int linha = 0;
    // Creates a labelled combo on the next grid row. The member pointer is taken by reference so
    // that it is set here, and linha advances with each call, which makes the order of the calls
    // the order on screen.
    const auto lista = [&](QComboBox *&c, const char *nome, const char *rotulo) {
        c = nomeado(new QComboBox(this), nome);
        g->addWidget(new QLabel(u8(rotulo), this), linha, 0);
        g->addWidget(c, linha++, 1, 1, 3);
    };
    lista(ComboBox_Filial, "ComboBox_Filial", "Filial");
    MaskEdit_Cnpj = nomeado(new ui::MaskEdit(this), "MaskEdit_Cnpj");
    MaskEdit_Cnpj->setEditMask(kMascaraCnpjRF);
    Edit_RazaoSocial = nomeado(new QLineEdit(this), "Edit_RazaoSocial");
    Edit_RazaoSocial->setReadOnly(true);
    SpeedButton_Fornecedor = nomeado(new QPushButton(QStringLiteral("..."), this), "SpeedButton_Fornecedor");
    SpeedButton_Fornecedor->setToolTip(u8("Pesquisa por Razão Social do Cliente"));
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), this), linha, 0);
    g->addWidget(MaskEdit_Cnpj, linha, 1);
    g->addWidget(Edit_RazaoSocial, linha, 2);
    g->addWidget(SpeedButton_Fornecedor, linha++, 3);
    lista(ComboBox_Situacao, "ComboBox_Situacao", "Situação");
    lista(ComboBox_CentroDeCusto, "ComboBox_CentroDeCusto", "Centro de Custo");
    lista(ComboBox_Usuario, "ComboBox_Usuario", "Usuário");
    lista(ComboBox_Liberados, "ComboBox_Liberados", "Liberados");
    g->setColumnStretch(2, 1);
    lay->addLayout(g);

    auto *escolhas = new QHBoxLayout;
    auto *modelo = nomeado(new QGroupBox(QStringLiteral("Modelo "), this), "RadioGroup_Modelo");
    auto *lm = new QVBoxLayout(modelo);
    RadioButton_Analitico = nomeado(new QRadioButton(u8("Analítico"), modelo), "RadioButton_Analitico");
    RadioButton_Analitico->setChecked(true);
    lm->addWidget(RadioButton_Analitico);
    escolhas->addWidget(modelo);
    auto *ordem = nomeado(new QGroupBox(QStringLiteral(" Ordenador por: "), this), "RadioGroup_Ordem");
    auto *lo = new QHBoxLayout(ordem);
    const char *const ordens[] = {"Data de Emissão", "Data de Pagamento", "Data de Vencimento", "Fornecedor"};
    // The position in the array is the sort choice itself: selecao stores the index and
    // consultaDoFinanceiro looks up the column with it. Moving a label means moving the matching
    // entry there.
    for (std::size_t i = 0; i < RadioGroup_Ordem.size(); ++i) {
        RadioGroup_Ordem[i] = new QRadioButton(u8(ordens[i]), ordem);
        RadioGroup_Ordem[i]->setObjectName(QStringLiteral("RadioButton_Ordem%1").arg(i));
        lo->addWidget(RadioGroup_Ordem[i]);
    }
    // The last button starts ticked, so selecao finds an order even if the user never touches the
    // group.
    RadioGroup_Ordem.back()->setChecked(true);
    escolhas->addWidget(ordem, 1);
    lay->addLayout(escolhas);

    PageControl = nomeado(new QTabWidget(this), "PageControl");
    auto *datas = new QWidget(PageControl);
    auto *ld = new QHBoxLayout(datas);
    Pagamento = caixaDeDatas(datas, "Pagamento", "Filtrar Pagamento");
    Vencimento = caixaDeDatas(datas, "Vencimento", "Filtrar Vencimento");
    Emissao = caixaDeDatas(datas, "Emissao", "Filtrar Emissão");
    Cadastro = caixaDeDatas(datas, "Cadastro", "Filtrar Cadastro");
    for (const CaixaDeDatas *c : {&Pagamento, &Vencimento, &Emissao, &Cadastro})
        ld->addWidget(c->caixa, 0, Qt::AlignTop);
    ld->addStretch(1);
    PageControl->addTab(datas, QStringLiteral("Filtro Datas"));

    auto *plano = new QWidget(PageControl);
    auto *lp = new QHBoxLayout(plano);
    // Just prepared at this point; preencheListas opens it and gives it to the tree.
    ClientDataSet_PlanoDeContas =
        novoConjunto(this, m_faturamento, "ClientDataSet_PlanoDeContas", "DataSetProvider_PlanoDeContas", consultas::FinanceiroArvore);
    DBTreeView_PlanoDeContas = nomeado(new ui::DataTreeView(plano), "DBTreeView_PlanoDeContas");
    DBTreeView_PlanoDeContas->setHeaderHidden(true);
    DBTreeView_PlanoDeContas->setTextFields({QStringLiteral("Conta"), QStringLiteral("Descricao")}, QStringLiteral(" - "));
    DBTreeView_PlanoDeContas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lp->addWidget(DBTreeView_PlanoDeContas, 2);
    auto *direita = new QVBoxLayout;
    CheckBox_FiltroPorGrupo = nomeado(new QCheckBox(QStringLiteral("Usar Filtro do Plano de Contas por grupo"), plano), "CheckBox_FiltroPorGrupo");
    direita->addWidget(CheckBox_FiltroPorGrupo);
    // Creates one account list with its add and remove buttons and stores the three pointers in
    // the members passed by reference.
    const auto listaDeContas = [&](QListWidget *&l, QPushButton *&mais, QPushButton *&menos, const char *nome, const char *rotulo,
                                   const char *nomeMais, const char *nomeMenos) {
        direita->addWidget(new QLabel(QLatin1String(rotulo), plano));
        auto *linhaDaLista = new QHBoxLayout;
        l = nomeado(new QListWidget(plano), nome);
        linhaDaLista->addWidget(l, 1);
        auto *botoes = new QVBoxLayout;
        mais = nomeado(new QPushButton(QStringLiteral("+"), plano), nomeMais);
        menos = nomeado(new QPushButton(QStringLiteral("-"), plano), nomeMenos);
        botoes->addWidget(mais);
        botoes->addWidget(menos);
        botoes->addStretch(1);
        linhaDaLista->addLayout(botoes);
        direita->addLayout(linhaDaLista, 1);
        // The pointer itself is copied into the handler, after l was assigned above; a reference
        // to the parameter would not outlive this call.
        connect(mais, &QPushButton::clicked, this, [this, l] { adiciona(l); });
        connect(menos, &QPushButton::clicked, this, [this, l] { remove(l); });
    };
    listaDeContas(ListBox_Considerar, SpeedButton_AdicionaConsiderar, SpeedButton_RemoveConsiderar, "ListBox_Considerar", "Considerar:",
                  "SpeedButton_AdicionaConsiderar", "SpeedButton_RemoveConsiderar");
    listaDeContas(ListBox_Desconsiderar, SpeedButton_AdicionaDesconsiderar, SpeedButton_RemoveDesconsiderar, "ListBox_Desconsiderar",
                  "Desconsiderar:", "SpeedButton_AdicionaDesconsiderar", "SpeedButton_RemoveDesconsiderar");
    auto *conta = new QHBoxLayout;
    conta->addWidget(new QLabel(QStringLiteral("Conta"), plano));
    ComboBox_Conta = nomeado(new QComboBox(plano), "ComboBox_Conta");
    conta->addWidget(ComboBox_Conta, 1);
    SpeedButton_Conta = nomeado(new QPushButton(QStringLiteral("..."), plano), "SpeedButton_Conta");
    SpeedButton_Conta->setToolTip(QStringLiteral("Pesquisar Contas"));
    conta->addWidget(SpeedButton_Conta);
    direita->addLayout(conta);
    lp->addLayout(direita, 1);
    PageControl->addTab(plano, QStringLiteral("Plano de Contas"));
    lay->addWidget(PageControl, 1);

    // Both look-ups are held as replaceable functions, and the methods that use them accept an
    // empty one. These are the defaults, which open the search screens.
    selecionaCliente = [](QString &razao, QString &cnpj) { shell::TForm_PesquisaCliente::SelecionaCliente(razao, cnpj); };
    selecionaConta = [this] { return contas::SelecionaPlanoDeContas(QString(), m_faturamento); };
    connect(MaskEdit_Cnpj, &QLineEdit::editingFinished, this, [this] { protegido([this] { saiDoCnpj(); }); });
    connect(SpeedButton_Fornecedor, &QPushButton::clicked, this, [this] { protegido([this] { pesquisaFornecedor(); }); });
    connect(SpeedButton_Conta, &QPushButton::clicked, this, [this] { protegido([this] { pesquisaConta(); }); });
    connect(ToolButton_Ajuda, &QPushButton::clicked, this, [this] { Ajuda(); });
    protegido([this] { preencheListas(); });
}

// Fills the combos, puts the server date in the date filters and loads the account tree. The fixed
// entries go in first, because index 0 has to be the one that means no filter. If one of the reads
// throws, the steps after it do not run.
void TForm_RelatorioFinanceiro::preencheListas()
{
    ComboBox_Situacao->addItems({QStringLiteral("TODAS"), QStringLiteral("ABERTA"), QStringLiteral("LIQUIDADA")});
    ComboBox_Liberados->addItems({QStringLiteral("AMBOS"), QStringLiteral("LIBERADOS"), QStringLiteral("BLOQUEADOS")});
    ComboBox_CentroDeCusto->addItem(QStringLiteral("TODOS"));
    ComboBox_Usuario->addItem(QStringLiteral("TODOS"));
    ComboBox_Conta->addItem(QStringLiteral("TODAS"));
    // Runs one statement in a data set of its own and calls linha for each record; the data set is
    // gone when the call returns, so the handlers copy what they need.
    const auto le = [this](const char *sql, const data::Params &params, const std::function<void(data::ClientDataSet &, int)> &linha) {
        data::ClientDataSet ds;
        preparaConsulta(ds, m_faturamento, {QLatin1String(sql), params});
        ds.open();
        for (int i = 0; i < ds.recordCount(); ++i)
            linha(ds, i);
    };
    const auto campo = [](data::ClientDataSet &ds, int i, const char *nome) {
        return ds.valueAt(i, ds.fieldByName(QLatin1String(nome))).toString().trimmed();
    };
    le(consultas::FinanceiroFiliais, {textoDoFinanceiro("P0", QStringLiteral("FR"))}, [&](data::ClientDataSet &ds, int i) {
        // The branch code comes first, as in "01 SP", because selecao takes the first two
        // characters of this text.
        ComboBox_Filial->addItem(campo(ds, i, "Filial") + u' ' + campo(ds, i, "Sigla"));
    });
    le(consultas::FinanceiroCentrosDeCusto, {}, [&](data::ClientDataSet &ds, int i) {
        const QString reduzida = campo(ds, i, "ContaReduzida");
        // The reduced account is also kept as item data, so the filter does not depend on how the
        // visible text is put together.
        ComboBox_CentroDeCusto->addItem(reduzida + u' ' + campo(ds, i, "Conta") + u' ' + campo(ds, i, "Descricao"), reduzida);
    });
    // Names are compared after trimming, so "ANA" and "ANA " give a single entry, and blank names
    // are left out. Entries keep the order of the query.
    QSet<QString> usuarios;
    le(consultas::FinanceiroUsuarios, {}, [&](data::ClientDataSet &ds, int i) {
        const QString u = campo(ds, i, "Usuario");
        if (!u.isEmpty() && !usuarios.contains(u)) {
            usuarios.insert(u);
            ComboBox_Usuario->addItem(u);
        }
    });
    le(consultas::FinanceiroContas, {}, [&](data::ClientDataSet &ds, int i) {
        // The ID is stored as item data so that pesquisaConta can find the entry from what the
        // look-up returns.
        ComboBox_Conta->addItem(campo(ds, i, "ContaReduzida") + QStringLiteral(" - ") + campo(ds, i, "Descricao"), campo(ds, i, "ID"));
    });
    // The count matters for the branches, the one list here without a fixed first entry.
    for (QComboBox *c : {ComboBox_Filial, ComboBox_Situacao, ComboBox_CentroDeCusto, ComboBox_Usuario, ComboBox_Liberados, ComboBox_Conta})
        if (c->count() > 0)
            c->setCurrentIndex(0);
    const QDate hoje = m_licenca->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    for (const CaixaDeDatas *c : {&Pagamento, &Vencimento, &Emissao, &Cadastro}) {
        c->inicio->setDate(hoje);
        c->fim->setDate(hoje);
    }
    // Ticking the box fires its toggled handler, which enables the two editors. The report thus
    // starts limited to entries issued today, not open to the whole table.
    Emissao.filtra->setChecked(true);
    ClientDataSet_PlanoDeContas->open();
    // The tree receives the data set once it is open, with the records already there to show.
    DBTreeView_PlanoDeContas->setDataSet(ClientDataSet_PlanoDeContas);
}

// Looks up the supplier name for the typed number. An unknown number clears the name, and a blank
// name makes selecao ignore the number, so this query decides whether the supplier filter applies.
void TForm_RelatorioFinanceiro::saiDoCnpj()
{
    data::ClientDataSet ds;
    preparaConsulta(ds, m_faturamento, {QLatin1String(consultas::FinanceiroNomeDoFornecedor), {textoDoFinanceiro("P0", MaskEdit_Cnpj->value())}});
    ds.open();
    Edit_RazaoSocial->setText(ds.isEmpty() ? QString() : ds.valueAt(0, ds.field(0)).toString());
}

// Copies the supplier chosen in the search into the two fields. The name arrives with the number,
// so no second query is needed.
void TForm_RelatorioFinanceiro::pesquisaFornecedor()
{
    QString razao, cnpj;
    if (selecionaCliente)
        selecionaCliente(razao, cnpj);
    // The length counts punctuation: 999.999.999-99 has 14 characters and 99.999.999/9999-99 has
    // 18, so anything under 15 takes the CPF mask. The mask is changed before the value is set, so
    // that the value meets the mask it belongs to.
    MaskEdit_Cnpj->setEditMask(cnpj.trimmed().size() < 15 ? kMascaraCpfRF : kMascaraCnpjRF);
    MaskEdit_Cnpj->setValue(cnpj);
    Edit_RazaoSocial->setText(razao);
}

void TForm_RelatorioFinanceiro::pesquisaConta()
{
    // A missing look-up and one that returns blank text end the same way: the current choice
    // stays.
    const QString id = selecionaConta ? selecionaConta().trimmed() : QString();
    if (id.isEmpty())
        return;
    // findData returns -1 for an account that is not in the combo, and the choice is then left
    // alone.
    const int i = ComboBox_Conta->findData(id);
    if (i >= 0)
        ComboBox_Conta->setCurrentIndex(i);
}

// Adds the record on which the chart-of-accounts data set stands to the given list. An account
// already listed is added again, which just repeats a value in the SQL list.
void TForm_RelatorioFinanceiro::adiciona(QListWidget *lista)
{
    const data::ClientDataSet *ds = ClientDataSet_PlanoDeContas;
    // An account without a reduced code is not accepted, and nothing is added when no such text
    // can be read.
    if (textoDoCampo(ds, "ContaReduzida").isEmpty())
        return;
    // The Id must lead the text: selecao cuts the parameter out of its first four characters, so
    // "0123 1.02 - ENERGIA" is sent as 0123.
    lista->addItem(textoDoCampo(ds, "Id") + u' ' + textoDoCampo(ds, "Conta") + QStringLiteral(" - ") + textoDoCampo(ds, "Descricao"));
}

void TForm_RelatorioFinanceiro::remove(QListWidget *lista)
{
    const int i = lista->currentRow();
    // currentRow is -1 when nothing is selected.
    if (i < 0)
        return;
    // takeItem hands ownership of the item to the caller, so it has to be deleted here.
    delete lista->takeItem(i);
    if (lista->count() > 0)
        lista->setCurrentRow(0);
}

// Reads the widgets into a plain structure and changes nothing on screen. An empty text means that
// consultaDoFinanceiro leaves the condition out or, for the situation, matches everything.
SelecaoDoFinanceiro TForm_RelatorioFinanceiro::selecao() const
{
    SelecaoDoFinanceiro s;
    s.filial = ComboBox_Filial->currentText().left(2);
    if (ComboBox_Situacao->currentIndex() > 0)
        s.situacao = ComboBox_Situacao->currentText();
    // The number counts only with a name beside it, which is there when saiDoCnpj or the search
    // found the supplier.
    if (!Edit_RazaoSocial->text().trimmed().isEmpty())
        s.cnpj = MaskEdit_Cnpj->value().trimmed();
    s.porGrupo = CheckBox_FiltroPorGrupo->isChecked();
    // Filled from the current tree record even when the group filter is off; the composition reads
    // it only when porGrupo is set.
    s.contaDoGrupo = textoDoCampo(ClientDataSet_PlanoDeContas, "Conta");
    if (ComboBox_Usuario->currentIndex() > 0)
        s.usuario = ComboBox_Usuario->currentText();
    for (int i = 0; i < ListBox_Considerar->count(); ++i)
        s.considerar << ListBox_Considerar->item(i)->text().left(4);
    for (int i = 0; i < ListBox_Desconsiderar->count(); ++i)
        s.desconsiderar << ListBox_Desconsiderar->item(i)->text().left(4);
    if (ComboBox_CentroDeCusto->currentIndex() > 0)
        s.centroDeCusto = ComboBox_CentroDeCusto->currentData().toString();
    const auto periodo = [](const CaixaDeDatas &c) { return SelecaoDoFinanceiro::Periodo{c.filtra->isChecked(), c.inicio->date(), c.fim->date()}; };
    s.pagamento = periodo(Pagamento);
    s.vencimento = periodo(Vencimento);
    s.emissao = periodo(Emissao);
    s.cadastro = periodo(Cadastro);
    // The combo index is converted straight to the enumeration, so the entries AMBOS, LIBERADOS
    // and BLOQUEADOS must keep its order. The bounds turn the -1 of an empty combo into 0.
    s.liberados = SelecaoDoFinanceiro::Liberados(qBound(0, ComboBox_Liberados->currentIndex(), 2));
    for (std::size_t i = 0; i < RadioGroup_Ordem.size(); ++i)
        if (RadioGroup_Ordem[i]->isChecked())
            s.ordem = SelecaoDoFinanceiro::Ordem(i);
    return s;
}

VariaveisDoFinanceiro TForm_RelatorioFinanceiro::variaveis() const
{
    VariaveisDoFinanceiro v;
    v.emissao = periodoDoTituloRF(Emissao);
    v.vencimento = periodoDoTituloRF(Vencimento);
    v.pagamento = periodoDoTituloRF(Pagamento);
    v.cadastro = periodoDoTituloRF(Cadastro);
    // Uses the same test on the name as selecao, so the heading names a supplier exactly when the
    // query filters by one.
    v.fornecedor = Edit_RazaoSocial->text().trimmed().isEmpty() ? QStringLiteral("TODOS")
                                                                 : MaskEdit_Cnpj->value().trimmed() + QStringLiteral(" - ") + Edit_RazaoSocial->text().trimmed();
    v.usuario = ComboBox_Usuario->currentText();
    v.filial = ComboBox_Filial->currentText();
    v.centroDeCusto = ComboBox_CentroDeCusto->currentText();
    v.situacao = ComboBox_Situacao->currentText();
    v.liberados = ComboBox_Liberados->currentText();
    return v;
}

// Runs the query for the current choices and prepares the pages, or tells the user that nothing
// matched and returns no document.
std::optional<print::PageDocument> TForm_RelatorioFinanceiro::MontaRelatorio()
{
    // Moving the focus away from MaskEdit_Cnpj lets its editingFinished signal run saiDoCnpj,
    // which brings the name up to date before selecao reads it.
    ComboBox_Filial->setFocus();
    data::ClientDataSet ds;
    preparaConsulta(ds, m_faturamento, consultaDoFinanceiro(selecao()));
    ds.open();
    if (ds.isEmpty()) {
        ui::showMessage(u8("Não há movimento neste Período!"));
        return std::nullopt;
    }
    // The heading is taken from the widgets right after the query, in the same call, so it
    // describes the choices just used. Date and time come from the server and not from the
    // workstation.
    RelatorioFinanceiro r(ds.data(), variaveis(), m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    return r.report().prepare();
}

void TForm_RelatorioFinanceiro::Ajuda()
{
    // For other logins the button does nothing. The comparison is case-sensitive and ignores
    // surrounding blanks.
    if (shell::Config().Login.trimmed() != QLatin1String("MASTER"))
        return;
    // For MASTER the click runs a method on the financial server; its result is not used here.
    protegido([this] { m_faturamento->appServer().call(QLatin1String(consultas::MetodoCompletaContaContabil)); });
}

} // namespace cv::finance::relatorios
